// Further records of the output-list stream: the head and end of a graphic
// block, the picture record (linked or embedded), the picture-information
// record with its writer, reader and the tool verlook that produces it,
// single paragraph records (properties with head, space records, end marks,
// tab width) and further paragraph properties of the writer.
#ifndef STAHL_EC3_OLILIST_OLISTREAM_H
#define STAHL_EC3_OLILIST_OLISTREAM_H

#include <cstdio>

#include "stahl_ec3/olilist/olitext.h"

enum { OLI_GRAFIC_SECOND_RECT = 0x10000, OLI_PICTURE_EMBED = 0x1000, OLI_PICTURE_INFO_TEXT = 20 };

// A header line writer returns non-zero on success.
typedef int (*OLI_Grafic_Line_Writer)(FILE *stream, void *user_data);

struct OLI_Grafic_Props {
  int flags;
  OLI_Grafic_Line_Writer first_line_writer;
  OLI_Grafic_Line_Writer second_line_writer;
  int kind;
  double rectangle[4];
  double value;
  double second_rectangle[4];
  void *user_data;
};

struct OLI_Picture_Options {
  int flags;
  int extra;
  double first_pair[2];
  double second_pair[2];
};

struct OLI_Picture_Info {
  char text[OLI_PICTURE_INFO_TEXT];
  int first;
  int second;
  int third;
  double first_real;
  double second_real;
};

struct OLI_Space_Record {
  int flags;
  double value;
  int space_unit;
};

// 0, or -1 for a null stream or a failed write.
int Write_OLI_Grafic_Header(FILE *stream, const OLI_Grafic_Props *props);
int End_OLI_Grafic_Block(FILE *stream);
// 0, or -1 for a null stream or path, a failed write or an unreadable
// embedded file.
int Write_OLI_Picture_Record(FILE *stream, double x, double y, const char *path,
                             const OLI_Picture_Options *options);

// 1 on success, else 0.
int Write_OLI_Picture_Info(FILE *stream, const OLI_Picture_Info *info);
int Read_OLI_Picture_Info(FILE *stream, OLI_Picture_Info *out);
// Runs EXEC\verlook.exe on the picture with an answer file of its own in
// TEMP and reads the answer; 1 when out holds it, else 0 (out: defaults).
int Get_Picture_Info(const char *picture_path, OLI_Picture_Info *out);

int Write_OLI_Para_Header(FILE *stream, const OLI_Para_Props *props);
int Write_OLI_Space_And_Para(FILE *stream, const OLI_Space_Record *space,
                             const OLI_Para_Props *props);
int Write_OLI_Space_Record(FILE *stream, const OLI_Space_Record *space);
int Write_OLI_Para_End_Mark(FILE *stream);
int Write_OLI_End_Of_Text(FILE *stream);
// 1 on success, else 0.
int Write_OLI_Tab_Width_Record(FILE *stream, int unit, double width);

// Setters return 1 when the writer had started before, 0 when this call
// started it.
int Force_OLI_Para_Change(void);
int Set_OLI_Second_Space(double x);
int Set_OLI_Second_Indent(double x);
int Set_OLI_Scale(double x);
double Get_OLI_Second_Space(void);
double Get_OLI_Second_Indent(void);
double Get_OLI_Scale(void);
// Bits 0x8, 0x80 and 0x100 of the flag word from bits; the new flag word.
unsigned int Set_OLI_Para_Style_Bits(unsigned int bits);

// The start-up step Init_Stdio_And_Mouse_Wheel.
void Init_Stdio_And_Mouse_Wheel_2(void);

#endif
