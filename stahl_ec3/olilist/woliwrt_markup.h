// Graphic elements of the output list without a drawing: line and
// rectangle markup inside the current text line, and graphic blocks that
// show one symbol of the list's symbol font. Nothing without a document.
#ifndef STAHL_EC3_OLILIST_WOLIWRT_MARKUP_H
#define STAHL_EC3_OLILIST_WOLIWRT_MARKUP_H

#include <cstdio>

enum { SYMBOL_FOLDER_SIZE = 100, INLINE_BOX_COLOURS = 64, INLINE_BOX_FLAG = 3840 };

// Put in front of the symbol names of Print_Symbol_From_Folder.
extern char Symbol_Font_Folder[SYMBOL_FOLDER_SIZE];

// A line from a to b at the heights c and d (fractions of the line, 0..1).
void Write_Inline_Line(FILE *document, double a, double b, double c, double d);
// A rule over the full width at height h, and two rules 0.1 below and above.
void Write_Inline_Rule(FILE *document, double h);
void Write_Inline_Double_Rule(FILE *document, double h);
// A rectangle of the colour (0 above 64; the flag adds 3840) from a to b
// between the heights c and d, and one over the whole line.
void Write_Inline_Box(FILE *document, int flag, int colour, double a, double b, double c, double d);
void Write_Inline_Full_Box(FILE *document, int flag, int colour);

void Set_Symbol_Font_Folder(const char *folder);
// A graphic block of width × height cm with the symbol, and one with the
// symbol framed (its name without the folder).
void Print_Symbol_From_Folder(FILE *document, double width, double height, const char *name);
void Print_Symbol_Framed(FILE *document, double width, double height, const char *name);

#endif
