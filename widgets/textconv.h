// Small text routines: widths and lengths, line reading, blank and
// question-mark swaps, German letters between the code pages, HTML
// entities, apostrophes, and the check of a file name.
#pragma once

#include <cstdio>

// Pixel width of the text in the font; 0 for null.
int Get_Text_Width_In_Font(const char *text, int font);
int Length_Without_Trailing_Blanks(const char *text);
// fgets without the final line feed; null for bad arguments or at the end.
char *Read_Line(char *buffer, int size, FILE *stream);
// The first character that is no tab, line feed or blank (consumed), or EOF.
int Skip_White_Space(FILE *stream);
int Sign_Of(double x);
// In place; the length of the text.
int Blank_To_Question_Mark(char *text);
int Question_Mark_To_Blank(char *text);

enum { TEXT_CONVERSION_BYTES = 512 };
// These return a static buffer of 512 bytes, valid until the next call of
// the same routine; null for a null text.
const char *Ansi_To_Oem_Umlauts(const char *text);
const char *Oem_To_Ansi_Umlauts(const char *text);
const char *Umlauts_To_Html_Entities(const char *text);
const char *Quote_To_Acute(const char *text);

// 1 when the name may name a file, else 0 (with a message box when
// show_message is non-zero).
int Check_File_Name(const char *name, int show_message);
