// The position text file and the program's VERSION text, as the document
// head uses them. The position text (first part of the input) is read as
// base path plus "_01.TXT" and the VERSION text (second part, after a line
// "%%") as EXEC\<program folder>\VERSION, without a crash, a leak or
// undefined behaviour; the texts read fit their fields, and the output
// list head written from them is a list the viewer reads without a
// problem.
#include <cstring>

#include "platform/oliview/olimodel.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/olitext.h"
#include "tests/fuzz/fuzz_common.h"
#include "zeklib/basepath.h"

namespace {

FILE *Report = nullptr;

} // namespace

void Fuzz_Setup(void) {
  Install_Zek_Stdio_Table();
  Set_Base_Path((Fuzz_Path("TEMP") + "/POS1").c_str());
  snprintf(Output_List_Suffix, sizeof Output_List_Suffix, "_01.OLI");
  snprintf(Position_Text_Suffix, sizeof Position_Text_Suffix, "_01.TXT");
  Report = fopen("/dev/null", "w");
}

void Fuzz_Write_Seeds(void) {
  std::string version = Fuzz_Read_File(Fuzz_Bundled_Path("EXEC/Trelix53/VERSION"));
  std::string parts[2] = {"12a:Stirnplattenanschlu\xE1 Riegel\n", version};
  Fuzz_Seed("one_line", Fuzz_Join(parts, 2));
  parts[0] = "\n4711\nTr\x84gersto\xE1 mit einer langen \xDC"
             "berschrift, die nicht mehr in das Feld pa\xE1t\r\n";
  parts[1] = Fuzz_Read_File(Fuzz_Source_Path("tests/fixtures/olidoc/exec/Trelix53/VERSION"));
  Fuzz_Seed("three_lines", Fuzz_Join(parts, 2));
  parts[1] = "TrelixVX Version 26.12.a\n<b7\nx<cd\n";
  Fuzz_Seed("marks", Fuzz_Join(parts, 2));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string parts[2];
  Fuzz_Split(data, size, parts, 2);
  Fuzz_Write_File(Fuzz_Path("TEMP/POS1_01.TXT"), parts[0]);
  Fuzz_Write_File(Fuzz_Path("EXEC/" + std::string(Get_Program_Folder_Name()) + "/VERSION"),
                  parts[1]);

  Read_Position_Text("POS1");
  FUZZ_CHECK(Fuzz_Terminated(Position_Text.number, sizeof Position_Text.number));
  FUZZ_CHECK(Fuzz_Terminated(Position_Text.title, sizeof Position_Text.title));

  FILE *stream = Open_OLI_Document(Position_Text.number, Position_Text.title, 0, 2.5, 0);
  FUZZ_CHECK(stream != nullptr, "the list cannot be opened");
  Print_OLI_Text(stream, "Text\n");
  Close_OLI_Document(stream);
  std::string list = Fuzz_Read_File(Fuzz_Path("TEMP/POS1_01.OLI"));
  Oli_Document doc;
  int problems = Parse_OLI_Document(list.data(), list.size(), &doc, nullptr);
  if (problems != 0) {
    fprintf(stderr, "list:\n%s\n", list.c_str());
    Fuzz_Fail(__FILE__, __LINE__, "problems == 0", "the list head does not read back");
  }
  return 0;
}
