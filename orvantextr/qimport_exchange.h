// Exchange of imported sections with the cross-section program Sektan: the
// start of Sektan on the exchange file XPRT.TMP, its reader, and writers of
// thin-walled sections into that file.
#ifndef ORVANTEXTR_QIMPORT_EXCHANGE_H
#define ORVANTEXTR_QIMPORT_EXCHANGE_H

#include <cstddef>
#include <cstdint>

#include "orvantextr/qimport.h"

// One node of an exported section (cm).
struct QImport_Export_Node {
  int32_t id;
  double y;
  double z;
};

// One line: d1, d2 the end thicknesses, d3 to d5 (d4, d5 angles in
// degrees) and d6 to d9 further values; k the line's kind word.
struct QImport_Export_Line {
  int32_t id;
  int32_t start;
  int32_t end;
  int32_t k;
  double d[9];
};

// The row of values behind the lines (at most 10 used).
enum { QIMPORT_EXPORT_VALUES_MAX = 10 };
struct QImport_Export_Values {
  int32_t count;
  double value[QIMPORT_EXPORT_VALUES_MAX];
};

typedef int (*QImport_Simple_Node_Fct)(int index, int *id, double *y, double *z, void *data);
typedef int (*QImport_Simple_Line_Fct)(int index, int *id, int *start, int *end, double *thickness,
                                       void *data);
struct QImport_Simple_Source {
  const char *name;
  int32_t id;
  int32_t node_count;
  int32_t line_count;
  QImport_Simple_Node_Fct node;
  QImport_Simple_Line_Fct line;
  void *data;
};

typedef int (*QImport_Export_Node_Fct)(int index, QImport_Export_Node *out, void *data);
typedef int (*QImport_Export_Line_Fct)(int index, QImport_Export_Line *out, void *data);
typedef int (*QImport_Export_Values_Fct)(QImport_Export_Values *out, void *data);
struct QImport_Export_Source {
  const char *name;
  int32_t id;
  int32_t node_count;
  int32_t line_count;
  QImport_Export_Node_Fct node;
  QImport_Export_Line_Fct line;
  QImport_Export_Values_Fct values; // may be null
  void *data;
};

struct QImport_Export_Data {
  const char *name;
  int32_t id;
  int32_t node_count;
  int32_t line_count;
  const QImport_Export_Node *nodes;
  const QImport_Export_Line *lines;
  const QImport_Export_Values *values; // may be null
};

// The exchange file: the base path's folder, the first four characters of
// its file name and "XPRT.TMP". Null when it does not fit into size.
char *Get_QImport_Exchange_File_Name(char *buffer, size_t size);
// 1 when a name may be handed to Sektan or used as a file name: not null,
// not empty and without control characters.
int32_t Is_QImport_Setting_Name_Safe(const char *name);

// Starts Sektan on the section (kind mask 1 thin-walled, 2 polygons, 3
// both) and waits. The section with Sektan's text; the section (or null)
// unchanged when Sektan leaves no file; a new section when none was given
// and a file is left; null when Sektan cannot be started.
QImport_Section *Run_Sektan_Exchange(int32_t kind_mask, QImport_Section *section);
// Replaces kind, name and text by those of the exchange file; a missing or
// malformed file empties the section. Null is ignored.
void Read_QImport_Exchange_File(QImport_Section *section);

// Writers of the exchange file; each takes the file as a new section, or
// returns null (and leaves no new section) on any failure.
QImport_Section *Export_QImport_Line_Section(const QImport_Simple_Source *source);
QImport_Section *Export_QImport_Section(const QImport_Export_Source *source);
QImport_Section *Export_QImport_Section_Data(const QImport_Export_Data *data);
// Callbacks of Export_QImport_Section_Data over its arrays (data is the
// QImport_Export_Data): 1 with the entry copied, 0 outside the arrays.
int Get_QImport_Export_Node(int index, QImport_Export_Node *out, void *data);
int Get_QImport_Export_Line(int index, QImport_Export_Line *out, void *data);
int Get_QImport_Export_Values(QImport_Export_Values *out, void *data);

#endif
