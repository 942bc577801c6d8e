// The force-set picker's result file TEMP/Kraftor.res in its single-member
// form and in its cut form ("MULTICUT", the cut count of the request taken
// from the file). The picker does not exist here and its start waits for
// its window, so the readers of the link are compiled into the harness and
// called on the file as the link opens it. Any bytes are read without a
// crash, a leak or undefined behaviour; an import leaves sets whose values
// can be fetched and texts that fit their frames.
#include "widgets/kraftor.cpp"

#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/fuzz/fuzz_common.h"

namespace {

void Check_Import(int count) {
  FUZZ_CHECK(count == Get_BeamCutResult_Count(), "count differs from the import");
  int value_count = Get_BeamCutResult_Value_Count();
  FUZZ_CHECK(count == 0 || (value_count > 0 && value_count <= BEAMCUT_MAX_VALUES));
  static float values[BEAMCUT_MAX_VALUES];
  for (int i = 0; i < count; i++) {
    FUZZ_CHECK(Get_BeamCutResult_Values(i, values, BEAMCUT_MAX_VALUES) == 1);
    const BeamCut_Result_Set *set = Get_BeamCutResult_Set(i);
    FUZZ_CHECK(set != nullptr && set->values != nullptr);
    if (set->text_1) FUZZ_CHECK(strlen(set->text_1) <= BEAMCUT_TEXT_CHARS);
    if (set->text_2) FUZZ_CHECK(strlen(set->text_2) <= BEAMCUT_TEXT_CHARS);
    for (int t = 0; t < BEAMCUT_INFO_TEXTS; t++)
      if (set->info[t]) FUZZ_CHECK(strlen(set->info[t]) <= BEAMCUT_TEXT_CHARS);
    Get_BeamCutResult_Checkpoint(i);
  }
  FUZZ_CHECK(Get_BeamCutResult_Set(count) == nullptr);
}

std::string Framed(const std::string &text) {
  return "\xAE" + text + "\xAF";
}

} // namespace

void Fuzz_Setup(void) {}

void Fuzz_Write_Seeds(void) {
  std::string sets = "V:3\n2 3\n1.5 -2.25 3\n7 0.5 " + Framed("LF 1") + " " + Framed("") +
                     "\n-4 5 6.125\n8 1.25 " + Framed("LF 2") + " " + Framed("Feld b") + "\n";
  Fuzz_Seed("single", sets);
  std::string info = "2 Info\n";
  for (int set = 1; set <= 2; ++set) {
    for (int t = 1; t <= 5; ++t) info += Framed(t == 1 ? "Punkt " + std::to_string(set) : "") + " ";
    info += "\n";
  }
  Fuzz_Seed("info", sets + info);
  // Two cuts with one set each, the cut objects written by the program's writer.
  std::string cuts = "V:3\nMULTICUT\n2\n";
  for (int i = 1; i <= 2; i++) {
    ZekExportObject object;
    memset(&object, 0, sizeof object);
    Init_ZekParam_Header(&object.header);
    Init_ZekParam_Values(&object.values);
    object.header.type = 0x200 + i;
    object.header.id = i;
    object.header.name = strdup(("Schnitt " + std::to_string(i)).c_str());
    Resize_ZekParam_Values(&object.values, 1, 1, 0);
    object.values.ints[0] = i;
    object.values.reals[0] = 0.5 * i;
    FILE *out = Fuzz_Open_Output("seed");
    Write_ZekExportObject(out, &object);
    cuts += Fuzz_Close_Output(out, "seed");
    Free_ZekParam_Values(&object.values);
    Free_ZekParam_Header(&object.header);
  }
  cuts += "RESULTS 1 1\n";
  for (int s = 0; s < 2; ++s) {
    for (int k = 0; k < 12; ++k) cuts += std::to_string(100 * s + k) + " ";
    cuts += std::to_string(s + 1) + " 0.25 " + Framed("Satz " + std::to_string(s + 1)) + " " +
            Framed("") + "\n";
  }
  Fuzz_Seed("multicut", cuts);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string path = Fuzz_Path("TEMP/Kraftor.res");
  Fuzz_Write_File(path, data, size);

  Free_BeamCut_Results();
  FILE *file = Open_Result_File(path.c_str());
  FUZZ_CHECK(file != nullptr);
  int count = Read_Member_Result(file);
  fclose(file);
  if (!Import.imported) Free_BeamCut_Results();
  Check_Import(count);
  Free_BeamCut_Results();

  std::string bytes(reinterpret_cast<const char *>(data), size);
  size_t multicut = bytes.find("MULTICUT");
  if (multicut != std::string::npos) {
    int n = atoi(bytes.c_str() + multicut + 8);
    if (n >= 1 && n <= BEAMCUT_MAX_CUTS) {
      file = Open_Result_File(path.c_str());
      FUZZ_CHECK(file != nullptr);
      count = Read_Cut_Result(file, n);
      fclose(file);
      if (!Import.imported) Free_BeamCut_Results();
      Check_Import(count);
      for (int i = 0; i < n; i++) Get_BeamCutMulti_Object(i);
      Free_BeamCut_Results();
    }
  }
  return 0;
}
