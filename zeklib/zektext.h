// Framed text fields of the record files, tag-line search, a line reader of
// integers, trimming and copying of texts.
#ifndef ZEKLIB_ZEKTEXT_H
#define ZEKLIB_ZEKTEXT_H

#include <cstddef>
#include <cstdio>

// Frame bytes of texts in record files: « and » in code page 850.
const char GUILLEMET_OPEN = '\xAE';
const char GUILLEMET_CLOSE = '\xAF';

// Reads «text» into a buffer of 100 characters; returns the count kept.
int Read_Guillemet_Text(FILE *file, char *buffer);
// Writes «text»; 0 on success, 1 on a write error or a null file.
int Write_Guillemet_Text(FILE *file, const char *text);
int Read_Framed_Text(FILE *file, char *buffer, int size, int opening, int closing);
int Find_Tag_Line(FILE *file, const char *tag, int from_start);
int Read_Int_Values_Line(FILE *file, int *values, int count);
// Reads one line of at most size - 1 characters, its line end kept when it
// fits; the rest of a longer line is consumed so that it never counts as a
// line of its own. 0 at the end of the file.
int Read_Bounded_Line(FILE *file, char *line, int size);

// Flags: 1 leading, 2 trailing white space; returns the new length.
int Trim_White_Space(char *text, int flags);
// Flags 1 and 2 trim as above, 4 pads with blanks to size-1 characters.
int Copy_Text_Trim_Pad(const char *source, char *buffer, int size, int flags);

// Keyed line search: rewinds, reads lines (511 characters at most) until
// one begins with the key; with number given, a "%d" right behind the key is
// stored there. 1 when found, 0 at the end of the file.
int Find_Key_Line(const char *key, FILE *file, int *number);
// Static buffers of 512 bytes, overwritten by the next call.
const char *Trim_Blanks_Static(const char *text);
const char *Pad_Blanks_Static(const char *text, int length);
// «token» of at most 255 characters into a buffer of 256; its length, or -1.
int Read_Framed_Token(FILE *file, char *buffer);
// New text of n + 1 zeroed bytes with at most n characters of the text (a
// single line end for a null text); null when memory is missing.
char *Alloc_String_Copy_N(const char *text, int n);
void Free_If_Set(void *pointer);

#endif
