// Export objects: reading one object with its kind data and object text,
// writing it back, and the kind-1 table.
#include "zekexport.h"

#include <cstring>

#include "zekalloc.h"
#include "zektext.h"

void *Create_ZekExport_Kind1_Data(ZekExportObject *object) {
  if (!object) return nullptr;
  ZekExport_Kind1_Data *data = static_cast<ZekExport_Kind1_Data *>(
      Zek_Calloc(__FILE__, __LINE__, "ZekExport_Kind1_Data", 1, sizeof(ZekExport_Kind1_Data)));
  if (!data) return nullptr;
  data->flags = 0;
  Init_ZekParam_Values(&data->values);
  return data;
}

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

const ZekExportObject_Kind_Table ZekExport_Kind1_Table = {
    1, Create_ZekExport_Kind1_Data, Free_ZekExport_Kind1_Data, Read_ZekExport_Kind1_Data,
    Write_ZekExport_Kind1_Data};

void Free_ZekExportObject(ZekExportObject *object) {
  if (!object) return;
  if (object->kind_table && object->kind_table->free && object->kind_data)
    object->kind_table->free(object->kind_data);
  Free_ZekParam_Header(&object->header);
  Free_ZekParam_Values(&object->values);
  Zek_Free(__FILE__, __LINE__, "ZekExportObject", object->object_text);
  Zek_Free(__FILE__, __LINE__, "ZekExportObject", object);
}

ZekExportObject *Read_ZekExportObject(FILE *file) {
  if (!file) return nullptr;
  ZekExportObject *object = static_cast<ZekExportObject *>(
      Zek_Calloc(__FILE__, __LINE__, "ZekExportObject", 1, sizeof(ZekExportObject)));
  if (!object) return nullptr;
  Init_ZekParam_Header(&object->header);
  Init_ZekParam_Values(&object->values);
  int kind = 0;
  if (!Read_ZekParam_Header(file, &object->header) || fscanf(file, " %d", &kind) != 1 ||
      !Read_ZekParam_Values(file, 0, 0, 0, &object->values, 1)) {
    Free_ZekExportObject(object);
    return nullptr;
  }
  if (kind & ZEKEXPORT_OBJECT_TEXT_BIT) {
    kind &= ~ZEKEXPORT_OBJECT_TEXT_BIT;
    object->object_text = Read_TXB_Text(file);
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
  if (kind != 0) Find_Tag_Line(file, "#VMQ_OBJECT_EOD", 0);
  return object;
}

int Write_ZekExportObject(FILE *file, const ZekExportObject *object) {
  if (!file || !object) return 0;
  int kind = object->kind_table ? object->kind_table->kind : 0;
  if (!Write_ZekParam_Header(file, &object->header)) return 0;
  if (fprintf(file, "%d\n", kind | (object->object_text ? ZEKEXPORT_OBJECT_TEXT_BIT : 0)) < 0)
    return 0;
  if (!Write_ZekParam_Values(file, &object->values)) return 0;
  if (object->object_text &&
      (!Write_TXB_Text(file, object->object_text) || fputs("#VMQ_OBJECT_EOC\n", file) < 0))
    return 0;
  if (object->kind_table && object->kind_table->write &&
      !object->kind_table->write(file, object->kind_data))
    return 0;
  if (kind != 0 && fputs("#VMQ_OBJECT_EOD\n", file) < 0) return 0;
  return !ferror(file);
}

double Get_ZekExportObject_Double(const ZekExportObject *object, int type, int index) {
  if (!object || !object->kind_data || object->header.type != type) return 0;
  return Get_ZekParam_Double(&object->values, index);
}
