// The items that the column page and the beam sections build alike: texts
// that grey with the page, symbols with their subscripts, length fields with
// their clamp, hint lines under the line before them, the weld-throat lines
// and the plate inputs with the hints beside their fields.
#ifndef SHELL_PAGES_REINFORCEMENT_ITEMS_H
#define SHELL_PAGES_REINFORCEMENT_ITEMS_H

struct Plate_Record;
struct Profile_Record;
struct Profile_Screen_Params;

// One page being built: its view area, whether its inputs are enabled, its
// row steps and width, and the baseline of the last line placed (hint lines
// go 12 pixels below it).
struct Reinforcement_Page {
  int area;
  int enabled;
  int line_step;      // 22
  int paragraph_step; // 18
  int page_width;
  int last_line;
  int text_right; // right end of the texts placed so far
};

extern const char Further_Settings_Hint[];

// The dimensions a stiffener's plate input shows (PLATE_SHOWS_*): its
// thickness, with further settings its width and, when with_length, its
// length. What is not shown is reset: the length without with_length, the
// width, length and cut-out without further settings.
int Stiffener_Dimensions(Plate_Record *stiffener, double *cut_out, int further_settings,
                         int with_length);

// How far the texts of the middle column (from x + 320) reach past its
// separator at x + 680, 6 px of room kept: the separator and the picture
// column move right by it, so that a long hint stays clear of them.
int Middle_Column_Overflow(const Reinforcement_Page *p, int x);

// Draws a section picture placed by params in pale blue with its web plates
// and their weld (a throat of the plate's thickness or more is a
// full-penetration weld and draws none) and its stiffeners.
void Draw_Reinforced_Section(Profile_Screen_Params *params, Profile_Record *profile,
                             int web_plate_count, Plate_Record *web_plate, double web_plate_weld,
                             int stiffeners, Plate_Record *stiffener, double cut_out);

// A text in black (grey 130 while the page is disabled) in the font.
void Add_Page_Text(Reinforcement_Page *p, int x, int y, const char *text, int font);
// A text in its own colour (hints), grey 130 while the page is disabled.
void Add_Page_Text_Coloured(Reinforcement_Page *p, int x, int y, const char *text, int font,
                            int colour);
// The small subscript two pixels below the baseline y at x.
void Add_Subscript(Reinforcement_Page *p, int x, int y, const char *subscript, int colour);
// A bold heading at (x, y); the line it stands on becomes the last line.
void Add_Heading(Reinforcement_Page *p, int x, int y, const char *text);
// A check box bound to the int, bold or in the normal font; its line becomes
// the last line.
void Add_Page_Check_Box(Reinforcement_Page *p, int x, int y, const char *label, int bold,
                        int *variable);
void Add_Page_Radio_Button(Reinforcement_Page *p, int x, int y, const char *label, int value,
                           int *variable);
// A length field "%6.1f" that holds no negative value.
void Add_Length_Field(Reinforcement_Page *p, int x, int y, double *value);
// "mm" in grey 160.
void Add_Unit(Reinforcement_Page *p, int x, int y);

// The width in pixels of a text in the small font.
int Small_Text_Width(const char *text);

// A hint line in the small font, 12 pixels below the last line; the next
// line comes one line step below it (*y never moves up).
void Add_Hint_Line(Reinforcement_Page *p, int x, int *y, const char *text, int colour);
// The further-settings hint, while further settings are off and the hints
// are shown.
void Add_Further_Settings_Hint(Reinforcement_Page *p, int x, int *y, int further_settings);

// A brown hint beside a field at (x, y): the text with the subscript after
// its first letter (sub_x), both in the small font.
void Add_Value_Hint(Reinforcement_Page *p, int x, int y, const char *text, int sub_x,
                    const char *subscript);

// One weld-throat line from x: "Schweißnahtdicke", "a" at a_x with the
// subscript 8 pixels right of it, the field at field_x and "mm" 65 pixels
// right of that, and under it the small label (null for none) 12 pixels
// lower; returns the baseline of that label (or of the line).
int Add_Weld_Throat_Line(Reinforcement_Page *p, int x, int y, int a_x, const char *subscript,
                         int field_x, double *throat, const char *below);

// Bits of the dimensions that a plate input shows.
enum { PLATE_SHOWS_T = 0x1, PLATE_SHOWS_B = 0x2, PLATE_SHOWS_L = 0x4 };

// The plate input (long labels) of the dimensions from x at *y, with the
// plate's steel grade when grade is set; returns in *y the line below it.
// The baselines of the thickness, width and length lines go to line_y[0..2]
// (0 where a line is not shown).
void Add_Reinforcement_Plate(Reinforcement_Page *p, Plate_Record *plate, int x, int *y,
                             int dimensions, int grade, const char *subscript, int line_y[3]);

#endif
