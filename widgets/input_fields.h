// Builders of editable items in the builders' view area: number fields
// (plain, integer, scaled, limited, labelled), text fields, radio buttons,
// check boxes and choice fields. State cells hold 1 (active), 0 (inactive,
// grey) or -1 (read-only); a null state counts as 1. Each builder records
// its rectangle as the last item and returns the width it used; without a
// view area it adds nothing and returns 0.
#ifndef WIDGETS_INPUT_FIELDS_H
#define WIDGETS_INPUT_FIELDS_H

enum {
  // Longest text a padded text field is cut or padded to.
  INPUT_TEXT_FIELD_MAX_LENGTH = 266,
  // Width of a density field (eight characters).
  INPUT_DENSITY_FIELD_WIDTH = 79
};

// Number fields of width characters: width x 8 + 15 pixels, 0 for a width
// of 0 or less.
int Add_Float_Field(int x, int y, double *value, int width, int decimals, int *state);
int Add_Colored_Float_Field(int x, int y, double *value, int width, int decimals, int colour,
                            int *state);
// A factor other than 1 binds the value in the current dialog level and
// multiplies it once; the level's commit divides it back.
int Add_Scaled_Float_Field(int x, int y, double *value, double factor, int width, int decimals,
                           int *state);
// As the scaled field; with a name, a value beyond a limit (at the shown
// decimals) is reported and the value is clamped to the limits.
int Add_Checked_Float_Field(int x, int y, double *value, double factor, int width, int decimals,
                            double lower, double upper, const char *name, int *state);
int Add_Labelled_Float_Field(int x, int y, const char *label, double *value, int width,
                             int decimals, const char *unit, int *state);
int Add_Symbol_Float_Field(int x, int y, const char *symbol, const char *index, double *value,
                           double factor, int width, int decimals, const char *unit, int *state);
// A density in kg/m³, held to 500 .. 2200 after each edit.
int Add_Density_Field(int x, int y, double *value, int *state);
// Integers are edited through their shadow double; the level's commit
// writes it back rounded.
int Add_Int_Field(int x, int y, int *value, int width, int *state);
int Add_Limited_Int_Field(int x, int y, int *value, int width, int lower, int upper, int *state);

// Text fields on the caller's buffer.
int Add_Text_Field(int x, int y, char *buffer, int unused, int *state);
// Pads or cuts the buffer to exactly length characters (at most 266; the
// buffer must hold length + 1 bytes) before adding it.
int Add_Padded_Text_Field(int x, int y, char *buffer, int length, int *state);
// A padded field of length characters of which shown are on screen.
int Add_Text_Field_Shown(int x, int y, char *buffer, int length, int shown, int *state);

int Add_Radio_Button(int x, int y, const char *label, int value, int *variable, int *state);
int Add_Check_Box(int x, int y, const char *label, int *value, int *state);
// count texts stride bytes apart; colours (one per entry) may be null.
int Add_Choice_Field(int x, int y, const char *texts, const int colours[], int stride, int count,
                     int *current, int *state);
// Frees the entry tables of choice fields that are gone from their view
// areas; the number still in use.
int Release_Unused_Choice_Tables(void);

#endif
