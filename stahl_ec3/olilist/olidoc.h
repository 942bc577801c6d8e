// The output-list document: head and close, the utilisation number cell,
// separated list items, a symbol graphic, the position text file and the
// product code of the application number.
#ifndef STAHL_EC3_OLILIST_OLIDOC_H
#define STAHL_EC3_OLILIST_OLIDOC_H

#include <cstdio>

// The suffixes of the position's files come from shell/main/startup.h.

struct Position_Text_Record {
  char number[7];
  char title[51];
};

extern Position_Text_Record Position_Text;

// The list is written to a new temporary beside base_NN.OLI (a save stream
// of zeklib/zeksave.h); null when it cannot be made.
FILE *Open_OLI_Document(const char *position_number, const char *title, int no_new_page,
                        double head_height, int no_numbers);
// Ends the text and puts the list in place of the old one: 0 when it is in
// place; 1 when it could not be written completely (the old list then stays
// as it was) or for a null stream.
int Close_OLI_Document(FILE *stream);
int Print_Utilisation_Value(FILE *stream, double governing, double value);
int Print_List_Item(FILE *stream, int index, int per_line, const char *text);
int Print_Font_Symbol_Grafic(FILE *stream, const char *symbol, double width, double height);
// Two characters, no terminator.
void Get_Application_Code(char *out);
// Program folder under EXEC of the current application number ("Trelix"
// and its two-character folder code); static buffer.
const char *Get_Program_Folder_Name(void);
// Copies source to target through a temporary beside it: 0 when the copy is
// in place; 1 when the source is no regular file or cannot be read, or the
// copy cannot be written (the target then stays as it was).
int Copy_File(const char *source, const char *target);
int Read_Position_Text_File(const char *path);
int Read_Position_Text(const char *component_id);

#endif
