// Further output-list routines: the "not determinable" verdict, the "ok"
// line, number cells of fixed widths with the underline of governing values,
// the plain document head, the error list shown as a table, the read, write
// and data error boxes, framed texts of record files, the picture panel,
// markup removal with the code-page conversion, the product-family codes and
// two small text and path routines. Returned texts are static buffers, one
// per function, overwritten by its next call.
#ifndef STAHL_EC3_OLILIST_OLICELLS_H
#define STAHL_EC3_OLILIST_OLICELLS_H

#include <cstdio>

#include "platform/orvantgrft/orvantgrft.h"

enum {
  FRAMED_ITEM_SIZE = 101,
  PICTURE_FOLDER_MAX = 260,
  SHOW_READ_ERROR = 101,
  SHOW_WRITE_ERROR = 102,
  SHOW_DATA_ERROR = 103
};

// The window record of the error list, filled on first use.
extern OLI_Table_Window Error_List_Window;
extern int Error_List_Window_Filled;
// Folder of the panel pictures (backslash form of the environment); empty:
// the pictures are looked for under their names as they stand.
extern char Picture_Folder[PICTURE_FOLDER_MAX];

const char *Verdict_Capacity_Not_Determinable(void);
int Set_Markup_Off(int flag);
// Line_Prefix, the text and the "ok" marker; the writer's result, 0 for a
// null file.
int Print_Text_Ok_Line(FILE *file, const char *text);
void Get_Fixed_Pair_18_24(int ignored, double *first, double *second);

// Number cells: 0, or -1 for a null file or a failed write.
int Print_Ratio_Value(FILE *file, double governing, double value);
int Print_Value_Underlined_8_2(FILE *file, double governing1, double governing2, double value);
int Print_Value_Underlined_8_3(FILE *file, double governing1, double governing2, double value);
int Print_Number_8_1(FILE *file, double value);
int Print_Number_7_1(FILE *file, double value);
int Print_Number_6_1(FILE *file, double value);
int Print_Number_4_1(FILE *file, double value);
int Print_Number_9_2(FILE *file, double value);

// The output list of the position without head graphic and version block
// (a save stream: end it with Close_OLI_Document); null when it cannot be
// opened.
FILE *Open_OLI_Document_Simple(const char *position, const char *title, int no_new_page);
// Error list: base path + suffix with the table head (a save stream: keep
// it with Commit_Save_Stream or drop it with Abandon_Save_Stream); null when
// not opened.
FILE *Open_Error_List_File(const char *suffix);
int Print_Error_List_Line(FILE *file, int code, const char *text);
// Ends the table and shows it; the file stays open. 0 when shown, -1 for a
// null file or no table.
int Show_Error_List(FILE *file);
int Append_Error_List(FILE *file, FILE *source);
int Print_Proof_Not_Possible(FILE *file, FILE *source);
int Init_OLI_Table_Colours(void);

int Show_Message_Text(const char *text);
int Show_Read_Error(void);
int Show_Write_Error(void);
int Show_Data_Error(void);
void Do_Nothing(void);

// buffer holds FRAMED_ITEM_SIZE bytes; 0 when a text was read, else 1.
int Read_Framed_Text_Item(FILE *file, char *buffer);
int Write_Framed_Text_Line(FILE *file, const char *text);

// 1 when the picture name.BMP was drawn, 0 when name.RPC was drawn instead.
int Draw_Picture_Panel(const char *name, int x, int y);
void Strip_OLI_Markup(char *text, int strip, int convert);
void Overwrite_Text(char *dst, const char *src, int size);
const char *Get_Full_Directory_Of_Path(const char *path);
// Two characters each, no terminator.
void Get_Application_Number_Code(char *out);
void Get_Sibling_Application_Code(char *out);
void Get_Sibling_Application_Index(char *out);

#endif
