// Export objects of the sibling analysis programs: a parameter object, an
// optional kind-specific data record and an optional object text.
#ifndef ZEKLIB_ZEKEXPORT_H
#define ZEKLIB_ZEKEXPORT_H

#include <cstdio>

#include "zekparam.h"

// Bit of the kind word that announces an object text.
const int ZEKEXPORT_OBJECT_TEXT_BIT = 0x10000000;

struct ZekExportObject;

// How a kind creates, reads, writes and frees its own data.
struct ZekExportObject_Kind_Table {
  int kind;
  void *(*create)(ZekExportObject *object);
  void (*free)(void *data);
  // The data read, or null on failure.
  void *(*read)(FILE *file, ZekExportObject *object);
  // Non-zero on success.
  int (*write)(FILE *file, const void *data);
};

struct ZekExportObject {
  ZekParam_Header header;
  ZekParam_Values values;
  const ZekExportObject_Kind_Table *kind_table; // null when the kind has none
  void *kind_data;                              // owned through the kind table
  char *object_text;                            // owned, may be null
};

// Kind data of kind 1: the value list is present only with flags bit 0.
struct ZekExport_Kind1_Data {
  int flags;
  ZekParam_Values values;
};

extern const ZekExportObject_Kind_Table ZekExport_Kind1_Table;

// Kind-1 callbacks; create needs an object and gives flags 0, empty values.
void *Create_ZekExport_Kind1_Data(ZekExportObject *object);
void Free_ZekExport_Kind1_Data(void *data);
void *Read_ZekExport_Kind1_Data(FILE *file, ZekExportObject *object);
int Write_ZekExport_Kind1_Data(FILE *file, const void *data);

// One object from the file, or null when it cannot be read (nothing stays
// allocated then).
ZekExportObject *Read_ZekExportObject(FILE *file);
// Writes the object in the format that Read_ZekExportObject reads; the kind
// word is the kind table's. 1 on success, 0 on a write error.
int Write_ZekExportObject(FILE *file, const ZekExportObject *object);
void Free_ZekExportObject(ZekExportObject *object);
// Real number index of the object's values when the object has kind data
// and its header type equals type; otherwise 0.
double Get_ZekExportObject_Double(const ZekExportObject *object, int type, int index);

#endif
