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

#include "ptrarr.h"

// An export block as read: its objects.
struct ZekExportBlock {
  PtrArr *objects;
};

// What a member object may keep in its kind-1 data (integers 0-4, reals
// 0-7, text 0; flags bit 0 says they are there). The text is borrowed on
// reading.
struct ZekMember_Extra_Data {
  int ints[5];
  double reals[8];
  const char *text;
};

// Section tags 1-4; "#VMQ_??????" for any other index.
const char *Get_ZekExport_Section_Tag(int index);
// An empty line and the tag line; 1, or 0 for a null file or a failed write.
int Write_ZekExport_Section_Tag(FILE *file, int index);
// 1 when the tag line was found; the file then stands behind it.
int Find_ZekExport_Section(FILE *file, int index, int from_start);

// id is the object's number, extra its ID. Kind 1 gets the kind-1 table
// with data, or, without, the table's new data; other kinds keep data as the
// caller's. Null when memory is missing.
ZekExportObject *New_ZekExportObject(int type, int id, int extra, const char *name, int kind,
                                     void *data);
// Type 2, number 1, ID 0, integers 1, application number and object id,
// texts the six identity texts of the running program.
ZekExportObject *New_ZekExport_Header_Object(void);
// A null header writes a new header object and frees it.
int Write_ZekExport_Header(FILE *file, const ZekExportObject *header);
// The next object when it is of type 2 (lists sized 3, 0, 6), else null.
ZekExportObject *Read_ZekExport_Header_Object(FILE *file);
// The block's end object (type 1, ID -1) with the given number; one object
// for the whole process.
int Write_ZekExportBlock_End(FILE *file, int number);

// A copy of text (null removes it); 0 for a null object or without memory.
int Set_ZekExportObject_Extra_Text(ZekExportObject *object, const char *text);
const char *Get_ZekExportObject_Extra_Text(const ZekExportObject *object);
// key[0] is the ID, key[1] the type.
int Match_ZekExportObject_Key(const ZekExportObject *object, const int *key);
// The first object that matches; null with a line on the standard output.
ZekExportObject *Find_ZekExportParam_Obj(const int *key, const ZekExportBlock *block);
// As above with a key of ID and type, silently.
ZekExportObject *Find_ZekExportObject(int type, int id, const ZekExportBlock *block);
// Integer / text of the object's values when it has kind data and is of
// that type; else 0 / the empty text.
int Get_ZekExportObject_Int(const ZekExportObject *object, int type, int index);
const char *Get_ZekExportObject_Text(const ZekExportObject *object, int type, int index);
// Integer 2 of a member or system object, else 0.
int Get_ZekExportObject_Int2(const ZekExportObject *object);
// Clears the record and fills it from a member's kind-1 data when flags bit
// 0 is set; 1 when the object has kind data.
int Get_ZekMember_Extra_Data(const ZekExportObject *object, ZekMember_Extra_Data *record);
// Stores the record (a null one clears flags bit 0 and the values) into a
// member's kind-1 data; 0 for any other object.
int Set_ZekMember_Extra_Data(ZekExportObject *object, const ZekMember_Extra_Data *record);

// ---- Keyed records "<VMQ" ------------------------------------------------
// Seven key values; -1 is unset and, in a filter, matches anything. Value
// 6 of a result record is its kind: 0 or 2 member, 1 or 3 node results.
struct ZekExport_Key {
  int values[7];
};

struct ZekKeyed_Values {
  ZekExport_Key key;
  ZekParam_Values values;
};

// code: the number a caller asks by; the entry's position is the index of
// the real in the record.
struct ZekResult_Name_Entry {
  const char *name;
  const char *unit;
  int code;
};

struct ZekResult_Name_Table {
  int count;
  const ZekResult_Name_Entry *entries;
};

// names null: the table of the result kind.
struct ZekResult_Record {
  ZekKeyed_Values keyed;
  const ZekResult_Name_Table *names;
};

// "a|b|...\n": unread values stay -1; more than seven are skipped. 1 when a
// key line was read.
int Read_ZekExport_Key(FILE *file, ZekExport_Key *key);
int Write_ZekExport_Key(FILE *file, const ZekExport_Key *key);
int Write_ZekKeyed_Tag(FILE *file);
int Find_ZekKeyed_Tag(FILE *file, int from_start);
int Get_ZekExport_Key_Value(const ZekExport_Key *key, int index);
// 1 when every filter value is -1 or equal; 1 for a null filter.
int Match_ZekExport_Key(const ZekExport_Key *key, const ZekExport_Key *filter);

int Init_ZekKeyed_Values(ZekKeyed_Values *record);
int Resize_ZekKeyed_Values(ZekKeyed_Values *record, int int_count, int real_count, int text_count);
void Clear_ZekKeyed_Lists(ZekKeyed_Values *record);
// The next record whose key matches the filter (null: any); 0 at the end
// or at a malformed key line. The record's lists are replaced.
int Read_ZekKeyed_Values(FILE *file, const ZekExport_Key *filter, ZekKeyed_Values *record);
int Write_ZekKeyed_Values(FILE *file, const ZekKeyed_Values *record);
int Get_ZekKeyed_Int(const ZekKeyed_Values *record, int index);
double Get_ZekKeyed_Double(const ZekKeyed_Values *record, int index);
const char *Get_ZekKeyed_Text(const ZekKeyed_Values *record, int index);

ZekResult_Record *New_ZekResult_Record(void);
int Init_ZekResult_Record(ZekResult_Record *record);
int Resize_ZekResult_Values(ZekResult_Record *record, int int_count, int real_count,
                            int text_count);
void Clear_ZekResult_Lists(ZekResult_Record *record);
void Delete_ZekResult_Record(ZekResult_Record *record);
// Member table for kinds 0 and 2, node table for 1 and 3, else null.
const ZekResult_Name_Table *Get_ZekResult_Name_Table(int kind);
const ZekResult_Name_Table *Get_ZekResult_Record_Name_Table(const ZekResult_Record *record);
int Find_ZekResult_Code_Index(const ZekResult_Name_Table *table, int code);
const ZekResult_Name_Entry *Find_ZekResult_Code_Entry(const ZekResult_Name_Table *table, int code);
// out[i]: the real named by codes[i] (0 for an unknown code), or real i
// without codes. 0 (outputs 0) without record or table.
int Get_ZekResult_Values_By_Code(const ZekResult_Record *record, const int *codes, int count,
                                 double *out);
// kmod (real 12) and integer 0 of result kinds 2 and 3, else 0.
double Get_ZekResult_kmod(const ZekResult_Record *record);
int Get_ZekResult_Int0(const ZekResult_Record *record);

#endif
