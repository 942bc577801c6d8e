// Labels put into the builders' view area; each returns the width it used
// so that a row can be laid out from left to right. y is the base line.
// All return 0 and add nothing while no view area is selected, except those
// marked "no check", which are called by builders that checked already.
#ifndef WIDGETS_LABELS_H
#define WIDGETS_LABELS_H

// Alignment modes of the aligned labels.
enum {
  LABEL_ALIGN_RIGHT = 1,  // horizontal: the text ends at x
  LABEL_ALIGN_CENTRE = 4, // horizontal: centred on x; vertical: y + 5
  LABEL_ALIGN_TOP = 0     // vertical: y + 9
};

// The text in the font word, in the text colour when state is non-zero,
// else grey. No check.
int Add_Text_Label(int x, int y, const char *text, int state);
int Add_Label(int x, int y, const char *text, const int *state);
int Add_Aligned_Label(int x, int y, const char *text, int vertical_mode, int horizontal_mode,
                      const int *state);
// The formatted text (at most 255 characters) in the text colour.
int Add_Formatted_Label(int x, int y, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
// Centred on x. No check.
int Add_Centered_Label(int x, int y, const char *text, const int *state);
// Centred on the page area of the selected view area.
int Add_Area_Centered_Label(int y, const char *text, const int *state);
int Add_Area_Centered_Label_Keep_Font(int y, const char *text, const int *state);
// The text with the heading style added; text width + 5, 2 when empty.
int Add_Heading_Label(int x, int y, const char *text, const int *state);
int Add_Formatted_Heading_Label(int x, int y, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
int Add_Small_Label(int x, int y, const char *text, const int *state);
int Add_Small_Bold_Label(int x, int y, const char *text, const int *state);
// While the state is non-zero a click on the label stores value in target.
int Add_Link_Label(int x, int y, const char *text, int value, int *target, const int *state);
int Add_Link_Label_Unchecked(int x, int y, const char *text, int value, int *target,
                             const int *state);
// A formula symbol with its index in the small font below the line.
int Add_Symbol_Label(int x, int y, const char *symbol, const char *index, const int *state);
int Add_Symbol_Label_Unchecked(int x, int y, const char *symbol, const char *index,
                               const int *state);
int Add_Bold_Symbol_Label(int x, int y, const char *symbol, const char *index, const int *state);
int Add_Symbol_Label_With_Exponent(int x, int y, const char *symbol, const char *index,
                                   const char *exponent, const int *state);
int Add_Aligned_Symbol_Label(int x, int y, const char *symbol, const char *index, int vertical_mode,
                             int horizontal_mode, const int *state);
int Add_Aligned_Symbol_Label_Unchecked(int x, int y, const char *symbol, const char *index,
                                       int vertical_mode, int horizontal_mode, const int *state);
// Underlined: label width + 4.
int Add_Underlined_Label(int x, int y, const char *text, const int *state);
// On a box in the fill colour: label width + 6.
int Add_Boxed_Label(int x, int y, const char *text, const int *state);
int Add_Boxed_Heading_Label(int x, int y, const char *text, const int *state);
// Width of a choice field for the widest of count texts stride bytes apart.
int Measure_Choice_Width(const char *texts, int stride, int count, int font);

#endif
