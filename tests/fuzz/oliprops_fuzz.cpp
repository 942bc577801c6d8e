// The output properties block with its remarks text: read without a crash,
// a leak or undefined behaviour; read-write-read gives the same block; the
// remarks read are re-wrapped and printed as the print-control page does.
#include <cstring>

#include "stahl_ec3/olilist/oliprops.h"
#include "stahl_ec3/olilist/olitext.h"
#include "tests/fuzz/fuzz_common.h"

namespace {

void Init(Output_Properties *props) {
  memset(props, 0, sizeof *props);
  Init_Output_Properties(props);
}

void Release(Output_Properties *props) {
  Init_Output_Properties(props); // frees the remarks
}

std::string Written(const Output_Properties *props) {
  FILE *out = Fuzz_Open_Output("written");
  FUZZ_CHECK(Write_Output_Properties(out, props) == 0, "write failed");
  return Fuzz_Close_Output(out, "written");
}

} // namespace

void Fuzz_Setup(void) {
  Install_Zek_Stdio_Table();
}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed_Files("tests/fixtures/oliprops", ".blk");
  Output_Properties props;
  Init(&props);
  Fuzz_Seed("default", Written(&props));
  props.remarks = strdup("Erste Zeile\nZweite Zeile mit «Rahmen» und ~Tilde\n");
  props.tolerance = 2.5;
  props.detailed_combination = -3;
  Fuzz_Seed("remarks", Written(&props));
  Release(&props);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FILE *in = Fuzz_Open_Input(data, size);
  if (!in) return 0;
  Output_Properties first;
  Init(&first);
  int result = Read_Output_Properties(in, &first);
  fclose(in);
  if (result != 0) {
    Release(&first);
    return 0;
  }
  FUZZ_CHECK(first.remarks == nullptr || strlen(first.remarks) <= OUTPUT_REMARKS_MAX);
  std::string once = Written(&first);
  Output_Properties second;
  Init(&second);
  FILE *again = Fuzz_Open_Scratch("written");
  FUZZ_CHECK(Read_Output_Properties(again, &second) == 0, "the written block is not read back");
  fclose(again);
  Fuzz_Check_Same(once, Written(&second), "output properties blocks");
  // Remarks are kept up to their first zero byte; empty ones are none.
  FUZZ_CHECK(strcmp(first.remarks ? first.remarks : "", second.remarks ? second.remarks : "") == 0,
             "remarks differ");

  Rewrap_Vorbemerkungen(&second.remarks);
  FILE *document = Fuzz_Open_Output("document");
  Print_Vorbemerkungen(document, second.remarks);
  fclose(document);
  Release(&first);
  Release(&second);
  return 0;
}
