// Export objects of the sibling programs: the input is read as a sequence
// of objects without a crash, a leak or undefined behaviour; every object
// read is written, reads back, and writes the same bytes again. The members
// and systems read give their coordinate systems and the node system of
// the members that meet, as the member links use them.
#include <cstring>

#include "tests/fuzz/fuzz_common.h"
#include "zeklib/zekexport.h"
#include "zeklib/zekexputil.h"

namespace {

const int MAX_OBJECTS = 16;

std::string Written(const ZekExportObject *object) {
  FILE *out = Fuzz_Open_Output("written");
  FUZZ_CHECK(Write_ZekExportObject(out, object) == 1, "write failed");
  return Fuzz_Close_Output(out, "written");
}

// The object of bytes the writer wrote, which must be read.
ZekExportObject *Read_Back(const std::string &bytes) {
  Fuzz_Write_File(Fuzz_Path("TEMP/written"), bytes);
  FILE *file = Fuzz_Open_Scratch("written");
  ZekExportObject *object = Read_ZekExportObject(file);
  fclose(file);
  if (!object) {
    fprintf(stderr, "written:\n%s\n", bytes.c_str());
    Fuzz_Fail(__FILE__, __LINE__, "object != nullptr", "the written object is not read back");
  }
  return object;
}

bool Empty_Text(const char *text) {
  return text && !*text;
}

void Check_Values(const ZekParam_Values &values) {
  FUZZ_CHECK(values.int_count >= 0 && values.real_count >= 0 && values.text_count >= 0);
  for (int i = 0; values.texts && i < values.text_count; i++)
    if (values.texts[i]) FUZZ_CHECK(strlen(values.texts[i]) <= ZEKPARAM_TEXT_MAX, "a long text");
}

} // namespace

void Fuzz_Setup(void) {}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed("member_and_system",
            "0x3 11 \xAESt\x81tze\xAF 0 0\n1\n1 16 1\n 42\n"
            " 0 1.0 2.0 3.0 0 0 1 1 0 0 0 1 0 0.5 2.5e-01 4.000000e+000\n\xAEHEB 200\xAF\n"
            "0\n#VMQ_OBJECT_EOD\n"
            "0x4 12 \xAESystem\xAF 0 0\n1\n0 12 0\n 5 6 7 1 0 0 0 -1 0 0 0 -1\n0\n"
            "#VMQ_OBJECT_EOD\n");
  Fuzz_Seed("texts", "0x3 11 \xAESt\x81tze\xAF 2 1\nTXB2\n\xAEhi\xAF\n#EOC\n"
                     "268435457\n1 2 1\n 42\n 1.5 -2.0\n\xAEHEB\xAF\n"
                     "TXB1\n\xAEx\xAF\n#VMQ_OBJECT_EOC\n"
                     "1\n0 1 0\n 3.25\n#VMQ_OBJECT_EOD\n");
  // Two members meeting at a node, written by the program's writer.
  std::string bytes;
  for (int k = 0; k < 2; k++) {
    ZekExportObject object;
    memset(&object, 0, sizeof object);
    Init_ZekParam_Header(&object.header);
    Init_ZekParam_Values(&object.values);
    object.header.type = ZEK_EXPORT_TYPE_MEMBER;
    object.header.id = k + 1;
    object.header.name = strdup(k ? "Riegel" : "St\x81tze");
    Resize_ZekParam_Values(&object.values, 1, 16, 1);
    const double reals[16] = {0, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 30.0 * k, 0, 5};
    for (int i = 0; i < 16; i++) object.values.reals[i] = reals[i];
    object.values.ints[0] = 7;
    object.values.texts[0] = strdup("IPE 300");
    object.kind_table = &ZekExport_Kind1_Table;
    object.kind_data = Create_ZekExport_Kind1_Data(&object);
    bytes += Written(&object);
    ZekExport_Kind1_Table.free(object.kind_data);
    Free_ZekParam_Values(&object.values);
    Free_ZekParam_Header(&object.header);
  }
  Fuzz_Seed("two_members", bytes);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FILE *in = Fuzz_Open_Input(data, size);
  if (!in) return 0;
  ZekExportObject *objects[MAX_OBJECTS];
  int count = 0;
  while (count < MAX_OBJECTS) {
    ZekExportObject *object = Read_ZekExportObject(in);
    if (!object) break;
    objects[count++] = object;
  }
  fclose(in);

  for (int i = 0; i < count; i++) {
    const ZekExportObject *object = objects[i];
    FUZZ_CHECK(object->header.name != nullptr, "an object without its name");
    FUZZ_CHECK(strlen(object->header.name) <= ZEKPARAM_NAME_MAX, "a long name");
    Check_Values(object->values);
    std::string once = Written(object);
    ZekExportObject *copy = Read_Back(once);
    // An empty text is written as "TXB0", which reads back as no text: the
    // object read back must then write what it reads.
    if (Empty_Text(object->header.text_block) || Empty_Text(object->object_text)) {
      once = Written(copy);
      Free_ZekExportObject(copy);
      copy = Read_Back(once);
    }
    Fuzz_Check_Same(once, Written(copy), "export objects");
    Free_ZekExportObject(copy);

    Zek_Coord_System system;
    for (int mode = 0; mode < 3; mode++) {
      Init_Zek_Coord_System(&system);
      Get_ZekExportParam_Coord_System(object, &system, mode, mode == 1);
    }
    double start[3], end[3];
    Calc_ZekMember_End_Points(&system, start, end, Get_ZekExportObject_Double(object, 3, 15),
                              Get_ZekExportObject_Double(object, 3, 14));
  }
  if (count > 0) {
    Zek_Coord_System node;
    double distance = 0;
    for (int mode = 0; mode < 2; mode++) {
      Init_Zek_Coord_System(&node);
      Calc_ZekMembers_Node_System(objects, count, mode, &node, &distance);
    }
    ZekMember_System_Array *array = nullptr;
    Zek_Coord_System member_systems[MAX_OBJECTS], node_systems[MAX_OBJECTS];
    Build_ZekMember_Systems(&node, objects, nullptr, count, 0, &array, member_systems,
                            node_systems);
    Free_ZekMember_System_Array(&array);
  }
  for (int i = 0; i < count; i++) Free_ZekExportObject(objects[i]);
  return 0;
}
