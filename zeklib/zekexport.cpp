// Export objects: reading one object with its kind data and object text,
// writing it back, and the kind-1 table.
#include "zekexport.h"

#include <cstdio>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"

#include "zekalloc.h"
#include "zekexputil.h"
#include "zektext.h"

// The object is only tested for null, not stored, so the record keeps no link back to it. The
// empty value list lets Free_ZekExport_Kind1_Data run on a record whose reading stopped half way.
void *Create_ZekExport_Kind1_Data(ZekExportObject *object) {
  if (!object) return nullptr;
  ZekExport_Kind1_Data *data = static_cast<ZekExport_Kind1_Data *>(
      Zek_Calloc(__FILE__, __LINE__, "ZekExport_Kind1_Data", 1, sizeof(ZekExport_Kind1_Data)));
  if (!data) return nullptr;
  data->flags = 0;
  Init_ZekParam_Values(&data->values);
  return data;
}

// Takes a void pointer because it is called through the kind table. The value list is emptied
// first, since it lives inside the record that is released next.
void Free_ZekExport_Kind1_Data(void *data) {
  if (!data) return;
  Free_ZekParam_Values(&static_cast<ZekExport_Kind1_Data *>(data)->values);
  Zek_Free(__FILE__, __LINE__, "ZekExport_Kind1_Data", data);
}

void *Read_ZekExport_Kind1_Data(FILE *file, ZekExportObject *object) {
  if (!file) return nullptr;
  ZekExport_Kind1_Data *data =
      static_cast<ZekExport_Kind1_Data *>(Create_ZekExport_Kind1_Data(object));
  if (!data) return nullptr;
  // The blank before %d skips the line break left by the preceding data. Flags 3 have bit 0 set
  // and a list is read; flags 2 do not, and the record keeps its empty list.
  if (fscanf(file, " %d", &data->flags) != 1 ||
      ((data->flags & 1) && !Read_ZekParam_Values(file, 0, 0, 0, &data->values, 1))) {
    Free_ZekExport_Kind1_Data(data);
    return nullptr;
  }
  return data;
}

// The value list follows only with flags bit 0, as the reader expects it.
int Write_ZekExport_Kind1_Data(FILE *file, const void *data) {
  if (!file || !data) return 0;
  const ZekExport_Kind1_Data *kind1 = static_cast<const ZekExport_Kind1_Data *>(data);
  if (fprintf(file, "%d\n", kind1->flags) < 0) return 0;
  if ((kind1->flags & 1) && !Write_ZekParam_Values(file, &kind1->values)) return 0;
  return !ferror(file);
}

// The entries follow the order of the struct: kind, create, free, read, write. The address of this
// table is also the mark by which Kind1_Data recognises kind-1 objects, so there must be just one.
const ZekExportObject_Kind_Table ZekExport_Kind1_Table = {
    1, Create_ZekExport_Kind1_Data, Free_ZekExport_Kind1_Data, Read_ZekExport_Kind1_Data,
    Write_ZekExport_Kind1_Data};

void Free_ZekExportObject(ZekExportObject *object) {
  if (!object) return;
  // Kind data is released only through a kind table. Data given to New_ZekExportObject under a
  // kind without one stays with the caller and is left alone here.
  if (object->kind_table && object->kind_table->free && object->kind_data)
    object->kind_table->free(object->kind_data);
  Free_ZekParam_Header(&object->header);
  Free_ZekParam_Values(&object->values);
  Zek_Free(__FILE__, __LINE__, "ZekExportObject", object->object_text);
  Zek_Free(__FILE__, __LINE__, "ZekExportObject", object);
}

// Reads in file order: header, kind word, value list, then the text if announced, then the kind's
// own data up to the end tag. Write_ZekExportObject produces the same order, so the two must
// change together.
ZekExportObject *Read_ZekExportObject(FILE *file) {
  if (!file) return nullptr;
  ZekExportObject *object = static_cast<ZekExportObject *>(
      Zek_Calloc(__FILE__, __LINE__, "ZekExportObject", 1, sizeof(ZekExportObject)));
  if (!object) return nullptr;
  // Both lists are set up before the first read because each failure below hands the half-filled
  // object to Free_ZekExportObject.
  Init_ZekParam_Header(&object->header);
  Init_ZekParam_Values(&object->values);
  int kind = 0;
  if (!Read_ZekParam_Header(file, &object->header) || fscanf(file, " %d", &kind) != 1 ||
      !Read_ZekParam_Values(file, 0, 0, 0, &object->values, 1)) {
    Free_ZekExportObject(object);
    return nullptr;
  }
  // The text bit shares the word with the kind and has to go before the comparison below:
  // 268435457 is 0x10000001, which means a text and kind 1.
  if (kind & ZEKEXPORT_OBJECT_TEXT_BIT) {
    kind &= ~ZEKEXPORT_OBJECT_TEXT_BIT;
    object->object_text = Read_TXB_Text(file);
    // Moves past the end tag of the text, so that the kind data comes next.
    Find_Tag_Line(file, "#VMQ_OBJECT_EOC", 0);
  }
  if (kind == ZekExport_Kind1_Table.kind) {
    object->kind_table = &ZekExport_Kind1_Table;
    object->kind_data = object->kind_table->read(file, object);
    if (!object->kind_data) {
      Free_ZekExportObject(object);
      return nullptr;
    }
  }
  // A kind without a table gets no kind data, and this search passes over whatever its data holds.
  // Kind 0 is written without the tag, so a search there would run on into the following objects.
  if (kind != 0) Find_Tag_Line(file, "#VMQ_OBJECT_EOD", 0);
  return object;
}

int Write_ZekExportObject(FILE *file, const ZekExportObject *object) {
  if (!file || !object) return 0;
  int kind = object->kind_table ? object->kind_table->kind : 0;
  if (fputc('\n', file) == EOF || !Write_ZekParam_Header(file, &object->header)) return 0;
  if (fprintf(file, "%d\n", kind | (object->object_text ? ZEKEXPORT_OBJECT_TEXT_BIT : 0)) < 0)
    return 0;
  if (!Write_ZekParam_Values(file, &object->values)) return 0;
  if (object->object_text &&
      (!Write_TXB_Text(file, object->object_text) || fputs("#VMQ_OBJECT_EOC\n", file) < 0))
    return 0;
  if (object->kind_table && object->kind_table->write &&
      !object->kind_table->write(file, object->kind_data))
    return 0;
  if (kind != 0 && fputs("\n#VMQ_OBJECT_EOD\n", file) < 0) return 0;
  return !ferror(file);
}

// The number comes from the object's own values, not from the kind data, which only has to exist.
// The type test keeps an index meant for one type's layout from being used on another.
double Get_ZekExportObject_Double(const ZekExportObject *object, int type, int index) {
  if (!object || !object->kind_data || object->header.type != type) return 0;
  return Get_ZekParam_Double(&object->values, index);
}

namespace {

const char *const Section_Tags[] = {"#VMQ_??????", "#VMQ_HEADER", "#VMQ_EINWNCHW", "#VMQ_OBJECTS",
                                    "#VMQ_PARAM"};

// A new object with empty head and lists, no kind table, no extra text.
ZekExportObject *Alloc_Object() {
  ZekExportObject *object = static_cast<ZekExportObject *>(
      Zek_Calloc(__FILE__, __LINE__, "ZekExportObject", 1, sizeof(ZekExportObject)));
  if (!object) return nullptr;
  Init_ZekParam_Header(&object->header);
  Init_ZekParam_Values(&object->values);
  return object;
}

// The kind-1 data of an object, null for any other kind.
ZekExport_Kind1_Data *Kind1_Data(const ZekExportObject *object) {
  // Compares the table's address because the kind_data of an object without this table may be of a
  // foreign type and must not be cast.
  if (!object || object->kind_table != &ZekExport_Kind1_Table) return nullptr;
  return static_cast<ZekExport_Kind1_Data *>(object->kind_data);
}

int Match_Object_Entry(const void *entry, const void *key) {
  return Match_ZekExportObject_Key(static_cast<const ZekExportObject *>(entry),
                                   static_cast<const int *>(key));
}

// Made by the first block end and kept for the life of the process.
ZekExportObject *End_Object = nullptr;

} // namespace

const char *Get_ZekExport_Section_Tag(int index) {
  return Section_Tags[index >= 1 && index <= 4 ? index : 0];
}

int Write_ZekExport_Section_Tag(FILE *file, int index) {
  if (!file) return 0;
  if (fprintf(file, "\n%s\n", Get_ZekExport_Section_Tag(index)) < 0) return 0;
  return !ferror(file);
}

int Find_ZekExport_Section(FILE *file, int index, int from_start) {
  if (!file) return 0;
  return Find_Tag_Line(file, Get_ZekExport_Section_Tag(index), from_start);
}

ZekExportObject *New_ZekExportObject(int type, int number, int id, const char *name, int kind,
                                     void *data) {
  ZekExportObject *object = Alloc_Object();
  if (!object) return nullptr;
  // Data passed for kind 1 belongs to the object from here on and is released with it, also when
  // setting the header fails below. Without data the create callback makes a record with flags 0.
  if (kind == ZekExport_Kind1_Table.kind) {
    object->kind_table = &ZekExport_Kind1_Table;
    object->kind_data = data ? data : object->kind_table->create(object);
  } else {
    object->kind_data = data;
  }
  if (!Set_ZekParam_Header(type, number, id, name, &object->header)) {
    Free_ZekExportObject(object);
    return nullptr;
  }
  return object;
}

ZekExportObject *New_ZekExport_Header_Object(void) {
  ZekExportObject *object = Alloc_Object();
  if (!object) return nullptr;
  // The lists are sized before the direct writes to ints and texts below, which do no bounds check
  // of their own.
  if (!Set_ZekParam_Header(2, 1, 0, "ZekExportObject_Header", &object->header) ||
      !Resize_ZekParam_Values(&object->values, 3, 0, 6)) {
    Free_ZekExportObject(object);
    return nullptr;
  }
  object->values.ints[0] = 1;
  object->values.ints[1] = CurOb_Application_Number();
  object->values.ints[2] = CurOb_Object_Id();
  const char *texts[6] = {CurOb_Filername(),   CurOb_Basicname(),     CurOb_Suffixname(),
                          CurOb_Programname(), CurOb_Programstring(), CurOb_Versionstring()};
  for (int i = 0; i < 6; ++i) {
    // An identity text that is null leaves its slot as the resize made it. The others are copied,
    // so the object does not depend on the program's own strings.
    if (!texts[i]) continue;
    object->values.texts[i] = Zek_Strdup(__FILE__, __LINE__, "ZekExportObject", texts[i]);
    if (!object->values.texts[i]) {
      Free_ZekExportObject(object);
      return nullptr;
    }
  }
  return object;
}

int Write_ZekExport_Header(FILE *file, const ZekExportObject *header) {
  if (header) return Write_ZekExportObject(file, header);
  ZekExportObject *made = New_ZekExport_Header_Object();
  if (!made) return 0;
  int ok = Write_ZekExportObject(file, made);
  Free_ZekExportObject(made);
  return ok;
}

ZekExportObject *Read_ZekExport_Header_Object(FILE *file) {
  ZekExportObject *object = Read_ZekExportObject(file);
  if (!object) return nullptr;
  // Sizing the lists to the fixed layout gives callers their three integers and six texts even
  // when the file held fewer.
  if (object->header.type != 2 || !Resize_ZekParam_Values(&object->values, 3, 0, 6)) {
    Free_ZekExportObject(object);
    return nullptr;
  }
  return object;
}

// The end object is built once and shared by later calls, so calls must not run at the same time.
int Write_ZekExportBlock_End(FILE *file, int number) {
  if (!End_Object) {
    End_Object = Alloc_Object();
    if (!End_Object) return 0;
    if (!Set_ZekParam_Header(1, number, -1, "End_Of_ZekExportBlock", &End_Object->header)) {
      Free_ZekExportObject(End_Object);
      // Null again, so the next call starts over instead of using the released object.
      End_Object = nullptr;
      return 0;
    }
  }
  // Set_ZekParam_Header ran only on the first call. After a block 3, a call with 7 would still
  // write 3 without this line.
  End_Object->header.id = number;
  return Write_ZekExportObject(file, End_Object);
}

int Set_ZekExportObject_Extra_Text(ZekExportObject *object, const char *text) {
  if (!object) return 0;
  // The old text goes before the new one is copied, so text must not point into the object's
  // present text. If the copy fails, the object is left with no text.
  Zek_Free(__FILE__, __LINE__, "ZekExportObject", object->object_text);
  object->object_text = nullptr;
  if (!text) return 1;
  object->object_text = Alloc_String_Copy_N(text, static_cast<int>(strlen(text)));
  return object->object_text ? 1 : 0;
}

const char *Get_ZekExportObject_Extra_Text(const ZekExportObject *object) {
  return object ? object->object_text : nullptr;
}

int Match_ZekExportObject_Key(const ZekExportObject *object, const int *key) {
  if (!object || !key) return 0;
  // Only the first two key values are read; the others take no part in the match.
  return object->header.extra == key[0] && object->header.type == key[1];
}

ZekExportObject *Find_ZekExportParam_Obj(const int *key, const ZekExportBlock *block) {
  if (!key || !block) return nullptr;
  void *found = Find_PtrArr_Item(block->objects, key, Match_Object_Entry, nullptr);
  if (!found) printf("Find_ZekExportParam_Obj: (type=%d, ID=%d) nicht gefunden\n", key[1], key[0]);
  return static_cast<ZekExportObject *>(found);
}

ZekExportObject *Find_ZekExportObject(int type, int id, const ZekExportBlock *block) {
  if (!block) return nullptr;
  const int key[7] = {id, type, -1, -1, -1, -1, -1};
  return static_cast<ZekExportObject *>(
      Find_PtrArr_Item(block->objects, key, Match_Object_Entry, nullptr));
}

int Get_ZekExportObject_Int(const ZekExportObject *object, int type, int index) {
  if (!object || !object->kind_data || object->header.type != type) return 0;
  return Get_ZekParam_Int(&object->values, index);
}

const char *Get_ZekExportObject_Text(const ZekExportObject *object, int type, int index) {
  if (!object || !object->kind_data || object->header.type != type) return ZekParam_Empty_Text;
  return Get_ZekParam_Text(&object->values, index);
}

int Get_ZekExportObject_Int2(const ZekExportObject *object) {
  if (!object || (object->header.type != ZEK_EXPORT_TYPE_MEMBER &&
                  object->header.type != ZEK_EXPORT_TYPE_SYSTEM))
    return 0;
  return Get_ZekParam_Int(&object->values, 2);
}

int Get_ZekMember_Extra_Data(const ZekExportObject *object, ZekMember_Extra_Data *record) {
  if (!record) return 0;
  // Cleared before the object is tested, so each return below leaves zeros and a null text where
  // nothing was found.
  memset(record, 0, sizeof *record);
  if (!object || !object->kind_data) return 0;
  const ZekExport_Kind1_Data *data = Kind1_Data(object);
  if (data && object->header.type == ZEK_EXPORT_TYPE_MEMBER && (data->flags & 1)) {
    for (int i = 0; i < 5; ++i) record->ints[i] = Get_ZekParam_Int(&data->values, i);
    Get_ZekParam_Values(&data->values, nullptr, nullptr, 0, record->reals, nullptr, 8, nullptr,
                        nullptr, 0);
    const char *text = Get_ZekParam_Text(&data->values, 0);
    // Turns the shared empty text back into null, so a member without a text looks the same as a
    // cleared record.
    record->text = text == ZekParam_Empty_Text ? nullptr : text;
  }
  // Also reached by an object of another type or with flags bit 0 clear: 1 says that kind data
  // exists, not that the record was filled.
  return 1;
}

int Set_ZekMember_Extra_Data(ZekExportObject *object, const ZekMember_Extra_Data *record) {
  ZekExport_Kind1_Data *data = Kind1_Data(object);
  if (!data || object->header.type != ZEK_EXPORT_TYPE_MEMBER) return 0;
  const ZekMember_Extra_Data none = {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}, nullptr};
  if (record) {
    data->flags |= 1;
  } else {
    data->flags &= ~1;
    // A null record is replaced by zeros and a null text, and the same store call below then
    // overwrites the old values.
    record = &none;
  }
  const char *texts[1] = {record->text};
  return Set_ZekParam_Values_Mapped(&data->values, record->ints, nullptr, 5, nullptr, record->reals,
                                    nullptr, 8, nullptr, texts, nullptr, 1, nullptr);
}

// ---- Keyed records ---------------------------------------------------------

namespace {

const int KEY_VALUES = 7;
const int KIND_KEY = 6;
// Position of kmod in both name tables, not its code, which is 24.
const int KMOD_INDEX = 12;

// 0x89, 0xC1 and 0xD3 are signs of the list font.
const ZekResult_Name_Entry Member_Names[] = {
    {"ul", "mm", 0},    {"um", "mm", 1},   {"un", "mm", 2},       {"vl", "\x89", 3},
    {"vm", "\x89", 4},  {"vn", "\x89", 5}, {"N", "kN", 6},        {"V\xC1", "kN", 7},
    {"V\xD3", "kN", 8}, {"T", "kN/m", 9},  {"M\xC1", "kN/m", 10}, {"M\xD3", "kN/m", 11},
    {"kmod", "-", 24}};
// Codes run on from the member table, 12 to 23, so a code names a quantity of one table; only kmod
// has 24 in both. A record's reals must stand in the order of these rows.
const ZekResult_Name_Entry Node_Names[] = {
    {"ur", "mm", 12},   {"us", "mm", 13},    {"ut", "mm", 14},    {"vr", "\x89", 15},
    {"vs", "\x89", 16}, {"vt", "\x89", 17},  {"APr", "kN", 18},   {"APs", "kN", 19},
    {"APt", "kN", 20},  {"AMr", "kN/m", 21}, {"AMs", "kN/m", 22}, {"AMt", "kN/m", 23},
    {"kmod", "-", 24}};
const ZekResult_Name_Table Member_Table = {13, Member_Names};
const ZekResult_Name_Table Node_Table = {13, Node_Names};

void Unset_Key(ZekExport_Key *key) {
  for (int i = 0; i < KEY_VALUES; ++i) key->values[i] = -1;
}

int Result_Kind(const ZekResult_Record *record) {
  return record->keyed.key.values[KIND_KEY];
}

void Zero(double *out, int count) {
  for (int i = 0; i < count; ++i) out[i] = 0.0;
}

} // namespace

int Read_ZekExport_Key(FILE *file, ZekExport_Key *key) {
  if (!file || !key) return 0;
  Unset_Key(key);
  for (int i = 0; i < KEY_VALUES; ++i) {
    int value;
    char behind;
    // The character behind each number decides: a line break ends the key, a bar asks for another
    // value, anything else makes the line malformed. A last number directly at the end of the file
    // has no such character and fails too.
    if (fscanf(file, "%d%c", &value, &behind) != 2) return 0;
    key->values[i] = value;
    if (behind == '\n') return 1;
    if (behind != '|') return 0;
  }
  // Reached only when a bar follows the seventh value; the rest of the line is dropped so that the
  // value list is read from the next line.
  Skip_Line(file);
  return 1;
}

int Write_ZekExport_Key(FILE *file, const ZekExport_Key *key) {
  if (!file || !key) return 0;
  for (int i = 0; i < KEY_VALUES; ++i)
    if (fprintf(file, "%s%d", i == 0 ? "" : "|", key->values[i]) < 0) return 0;
  if (fputc('\n', file) == EOF) return 0;
  return !ferror(file);
}

int Write_ZekKeyed_Tag(FILE *file) {
  if (!file || fputs("\n<VMQ\n", file) < 0) return 0;
  return !ferror(file);
}

int Find_ZekKeyed_Tag(FILE *file, int from_start) {
  return Find_Tag_Line(file, "<VMQ", from_start);
}

int Get_ZekExport_Key_Value(const ZekExport_Key *key, int index) {
  if (!key || index < 0 || index >= KEY_VALUES) return 0;
  return key->values[index];
}

int Match_ZekExport_Key(const ZekExport_Key *key, const ZekExport_Key *filter) {
  if (!key) return 0;
  if (!filter) return 1;
  // The -1 is a wildcard only in the filter. A filter value 5 does not match a key whose place is
  // unset.
  for (int i = 0; i < KEY_VALUES; ++i)
    if (filter->values[i] != -1 && filter->values[i] != key->values[i]) return 0;
  return 1;
}

int Init_ZekKeyed_Values(ZekKeyed_Values *record) {
  if (!record) return 0;
  Unset_Key(&record->key);
  return Init_ZekParam_Values(&record->values);
}

int Resize_ZekKeyed_Values(ZekKeyed_Values *record, int int_count, int real_count, int text_count) {
  if (!record) return 0;
  return Resize_ZekParam_Values(&record->values, int_count, real_count, text_count);
}

void Clear_ZekKeyed_Lists(ZekKeyed_Values *record) {
  if (record) Free_ZekParam_Values(&record->values);
}

int Read_ZekKeyed_Values(FILE *file, const ZekExport_Key *filter, ZekKeyed_Values *record) {
  if (!file || !record) return 0;
  // The search runs on from the present file position. A record that does not match is not parsed:
  // the next search passes over its lists. The key in record is overwritten on the way, so after a
  // 0 it may hold the last key seen.
  while (Find_ZekKeyed_Tag(file, 0)) {
    if (!Read_ZekExport_Key(file, &record->key)) return 0;
    if (!Match_ZekExport_Key(&record->key, filter)) continue;
    // Lists left over from an earlier read go first, so nothing is lost.
    Free_ZekParam_Values(&record->values);
    return Read_ZekParam_Values(file, 0, 0, 0, &record->values, 1);
  }
  return 0;
}

int Write_ZekKeyed_Values(FILE *file, const ZekKeyed_Values *record) {
  if (!file || !record) return 0;
  return Write_ZekKeyed_Tag(file) && Write_ZekExport_Key(file, &record->key) &&
         Write_ZekParam_Values(file, &record->values);
}

int Get_ZekKeyed_Int(const ZekKeyed_Values *record, int index) {
  return record ? Get_ZekParam_Int(&record->values, index) : 0;
}

double Get_ZekKeyed_Double(const ZekKeyed_Values *record, int index) {
  return record ? Get_ZekParam_Double(&record->values, index) : 0.0;
}

const char *Get_ZekKeyed_Text(const ZekKeyed_Values *record, int index) {
  return record ? Get_ZekParam_Text(&record->values, index) : ZekParam_Empty_Text;
}

ZekResult_Record *New_ZekResult_Record(void) {
  ZekResult_Record *record = static_cast<ZekResult_Record *>(
      Zek_Malloc(__FILE__, __LINE__, "ZekResult_Record", sizeof(ZekResult_Record)));
  // The memory comes from Zek_Malloc, not Zek_Calloc, so the key, the lists and the names pointer
  // are set here before anything reads them.
  if (record) Init_ZekResult_Record(record);
  return record;
}

int Init_ZekResult_Record(ZekResult_Record *record) {
  if (!record) return 0;
  Init_ZekKeyed_Values(&record->keyed);
  record->names = nullptr;
  return 1;
}

int Resize_ZekResult_Values(ZekResult_Record *record, int int_count, int real_count,
                            int text_count) {
  return record ? Resize_ZekKeyed_Values(&record->keyed, int_count, real_count, text_count) : 0;
}

void Clear_ZekResult_Lists(ZekResult_Record *record) {
  if (record) Clear_ZekKeyed_Lists(&record->keyed);
}

void Delete_ZekResult_Record(ZekResult_Record *record) {
  if (!record) return;
  Clear_ZekResult_Lists(record);
  Zek_Free(__FILE__, __LINE__, "ZekResult_Record", record);
}

const ZekResult_Name_Table *Get_ZekResult_Name_Table(int kind) {
  if (kind == 0 || kind == 2) return &Member_Table;
  if (kind == 1 || kind == 3) return &Node_Table;
  return nullptr;
}

const ZekResult_Name_Table *Get_ZekResult_Record_Name_Table(const ZekResult_Record *record) {
  return record ? Get_ZekResult_Name_Table(Result_Kind(record)) : nullptr;
}

int Find_ZekResult_Code_Index(const ZekResult_Name_Table *table, int code) {
  if (!table || !table->entries) return -1;
  for (int i = 0; i < table->count; ++i)
    if (table->entries[i].code == code) return i;
  return -1;
}

const ZekResult_Name_Entry *Find_ZekResult_Code_Entry(const ZekResult_Name_Table *table, int code) {
  int index = Find_ZekResult_Code_Index(table, code);
  return index < 0 ? nullptr : &table->entries[index];
}

int Get_ZekResult_Values_By_Code(const ZekResult_Record *record, const int *codes, int count,
                                 double *out) {
  if (!out) return 0;
  if (!record) {
    Zero(out, count);
    return 0;
  }
  // A table set in the record takes precedence over the one its kind selects.
  const ZekResult_Name_Table *table =
      record->names ? record->names : Get_ZekResult_Record_Name_Table(record);
  // Without codes the reals are taken by position and need no table, so a missing one matters only
  // here.
  if (!table && codes) {
    Zero(out, count);
    return 0;
  }
  for (int i = 0; i < count; ++i) {
    if (!codes) {
      out[i] = Get_ZekParam_Double(&record->keyed.values, i);
      continue;
    }
    int index = Find_ZekResult_Code_Index(table, codes[i]);
    // An unknown code yields 0 and the call still returns 1. For a member record the codes 24 and
    // 6 fetch reals 12 and 6.
    out[i] = index < 0 ? 0.0 : Get_ZekParam_Double(&record->keyed.values, index);
  }
  return 1;
}

double Get_ZekResult_kmod(const ZekResult_Record *record) {
  // Narrower than the lookup by code, which fetches code 24 for kinds 0 and 1 too.
  if (!record || (Result_Kind(record) != 2 && Result_Kind(record) != 3)) return 0.0;
  return Get_ZekParam_Double(&record->keyed.values, KMOD_INDEX);
}

int Get_ZekResult_Int0(const ZekResult_Record *record) {
  if (!record || (Result_Kind(record) != 2 && Result_Kind(record) != 3)) return 0;
  return Get_ZekParam_Int(&record->keyed.values, 0);
}
