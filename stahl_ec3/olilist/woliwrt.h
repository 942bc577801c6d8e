// The output-list writer for running text and checks: formatted paragraphs
// in the current layout of the list, and the markup that a text keeps open
// at a point.
#ifndef STAHL_EC3_OLILIST_WOLIWRT_H
#define STAHL_EC3_OLILIST_WOLIWRT_H

#include <cstdio>

// Font class of formatted text (7).
extern int Text_Font_Class;
// Formatted text drops trailing zeros of numbers while set (0).
extern int Strip_Trailing_Zeros;

int Set_OLI_Text_Font_Class(int font_class);
int Get_OLI_Text_Font_Class(void);
int Set_Strip_Trailing_Zeros(int on);
int Get_Strip_Trailing_Zeros(void);

// One paragraph of formatted text (at most 254 characters); squared and
// cubed signs become raised digits. Nothing without a document.
void Print_Formatted_Text(FILE *document, const char *format, ...)
    __attribute__((format(printf, 2, 3)));

// 1 when the markup escape (lead byte and letter) occurs before the
// position and no reset "╬r" follows its last occurrence there, else 0.
int Is_Markup_Open(const char *text, const char *escape, int position);

// Replaces every occurrence of the pattern in place and reopens the markup
// that was open at it behind the replacement; the result holds at most
// size - 2 characters. Returns the text.
char *Replace_Keeping_Markup(char *text, const char *pattern, const char *replacement, int size);

// ---- Writer state, page geometry and positioning indices --------------
// Process-wide variables of the writer (there is no handle).
enum { OLI_POSITION_INDICES = 10, OLI_HEADING_LEVELS = 6 };
extern double OLI_Page_Width;   // cm, 17
extern float OLI_Left_Margin;   // cm, as last handed to OLI_setMarginsCM
extern float OLI_Right_Margin;  // cm
extern int Position_Index_Used[OLI_POSITION_INDICES];
extern int Tab_Font_Class;  // 7
extern int Long_Table_Rows; // 100

double Get_OLI_Page_Width(void);
double Set_OLI_Page_Width(double width);
// The result of OLI_setMarginsCM; -1 (nothing) without a document.
int Set_OLI_Left_Margin(FILE *document, double cm);
int Set_OLI_Right_Margin(FILE *document, double cm);
double Get_OLI_Left_Margin(void);
double Get_OLI_Right_Margin(void);
int Move_OLI_Lines(FILE *document, double lines);
int Move_OLI_Y(FILE *document, double cm);
int Set_OLI_Y_Mode_Four(FILE *document);
int Reserve_OLI_Lines(FILE *document, double lines);
int Reserve_OLI_Small_Lines(FILE *document, double lines);
int Get_Chars_Per_Line(int font_class);
int Get_Chars_Per_Line_Text(void);
int Get_Trimmed_Length(const char *text);

// -1 without a document or when all ten are used.
int Alloc_Position_Index(FILE *document);
void Restore_Position_Index(FILE *document, int index);
void Restore_Position_Index_Keep(FILE *document, int index);
void Free_Position_Index(int index);
void Clear_Position_Indices(void);

int Get_Heading_Counter(int level);
int Set_Heading_Counter(int level, int value);
int Increment_Heading_Counter(int level);
void Set_Heading_Level_Modes(const int *modes);
int Set_Heading_Numbering_Off(void);
int Set_Heading_Numbering_On(void);
// Null while numbering is off.
const char *Get_Last_Heading_Number(void);
void Advance_Heading(FILE *document, int level, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
void Print_Heading_Plain(FILE *document, int level, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
void Close_Heading_Bookmarks(FILE *document);
int Set_Tab_Font_Class(int font_class);
int Get_Tab_Font_Class(void);
int Set_Long_Table_Rows(int rows);

// One paragraph of small text (class 3) or of font class 5; the text is
// written as it stands, never as a format.
void Print_Small_Note(FILE *document, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
void Print_Small_Note_Always(FILE *document, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
void Print_Large_Line(FILE *document, const char *format, ...)
    __attribute__((format(printf, 2, 3)));

// ---- Checks and comparisons ---------------------------------------------
enum { COMPARE_SIGN_WITHIN_TOLERANCE = -9, COMPARE_SIGN_BYTE = 0xF7 };
void Print_Text_With_Tab(FILE *document, double tab_position, const char *text);
void Print_Text_With_Tab_Format(FILE *document, double tab_position, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
void Print_Check_Line(FILE *document, const char *text, int ok);
void Print_Version_Line(FILE *document, const char *folder);
int Is_Subscript_Open(const char *text, int position);
int Is_Superscript_Open(const char *text, int position);
int Is_Underline_Open(const char *text, int position);
int Is_Bold_Open(const char *text, int position);
int Is_Escape_S_Open(const char *text, int position);
// '=', '>' or '<'.
int Get_Compare_Sign(double a, double b, int decimals);
// As Get_Compare_Sign, or COMPARE_SIGN_WITHIN_TOLERANCE for a below b within the tolerance.
int Get_Compare_Sign_Tolerant(double a, double b, int decimals, double tolerance);
// The comparison text in one static text, overwritten by the next call.
const char *Format_Comparison(double a, double b, int decimals, double tolerance, int kind,
                              const char *name, const char *unit);
// Fills out (out_size bytes) and returns it.
char *Format_Condition(const char *name, double a, const char *relation, double b, int decimals,
                       char *out, size_t out_size);
int Print_Condition_Check(FILE *document, const char *label, double a, const char *relation,
                          double b, int decimals, const char *label2, const char *ok_text,
                          const char *fail_text);

#endif
