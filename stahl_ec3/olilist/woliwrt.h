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

#endif
