// Keyword text files: tables of numbers in blocks that a "#" line with its
// key letter starts. Column reader and block writer beside the keyword
// reader of the load import, an example file of a ring cross-section, a line
// reader and the notice that reading is not possible.
#ifndef STAHL_EC3_ANSCHLUSS_LOADS_KEYWORD_TEXT_FILES_H
#define STAHL_EC3_ANSCHLUSS_LOADS_KEYWORD_TEXT_FILES_H

#include <cstdio>

// Values the work buffers of the column reader and the block writer hold:
// columns x rows beyond it are cut to whole rows (reader) or refused
// (writer).
enum { KEYWORD_WORK_VALUES = 30000, TEXT_LINE_MAX = 255 };

// Reads the block of the key letter from the file's current position, that
// many values a row and at most max_rows rows, into column 1 to 3 (null
// columns are skipped, columns beyond the third too); rows read into *rows.
// The result is Read_Keyword_Values'.
int Read_Keyword_Columns(FILE *file, double *column1, double *column2, double *column3, int columns,
                         int *rows, int max_rows, char key);
// Writes "#word", the rows of the one to three columns as " %f" values a
// line and an empty line; 1 on success, 0 when nothing could be written or a
// write failed. No rows: only the control line and the empty line (1 with
// a stream and columns non-zero, else 0).
int Write_Keyword_Block(FILE *stream, const double *column1, const double *column2,
                        const double *column3, int columns, int rows, const char *word);
// The example file of a circular ring section, its name from the file
// dialog: 1 when it was written, 0 without a file or when it failed.
int Write_Circular_Section_File(double outer_radius, double hole_radius, double outer_cover,
                                double inner_cover, int line_reinforcement, int segments);
// One line of at most min(max_length, 255) characters without its line end
// and trailing blanks, in a static buffer that the next call overwrites.
// The end of the file ends the line; null when the file ended before any
// character was read (or there is no file).
const char *Read_Text_Line(FILE *file, int max_length);
// The notice "Lesen z.Zt. nicht möglich".
void Show_Reading_Not_Possible(void);

#endif
