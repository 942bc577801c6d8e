// Parameter objects of the sibling exports: the input is read as a header,
// a value list whose counts are read from the file, a value list of fixed
// size and a TXB long text, without a crash, a leak or undefined behaviour.
// Each part read is written, reads back and writes the same bytes again.
#include <cstring>

#include "tests/fuzz/fuzz_common.h"
#include "zeklib/zekparam.h"

namespace {

std::string Header_Bytes(const ZekParam_Header &header) {
  FILE *out = Fuzz_Open_Output("written");
  FUZZ_CHECK(Write_ZekParam_Header(out, &header) == 1);
  return Fuzz_Close_Output(out, "written");
}

std::string Values_Bytes(const ZekParam_Values &values) {
  FILE *out = Fuzz_Open_Output("written");
  FUZZ_CHECK(Write_ZekParam_Values(out, &values) == 1);
  return Fuzz_Close_Output(out, "written");
}

std::string Text_Bytes(const char *text) {
  FILE *out = Fuzz_Open_Output("written");
  FUZZ_CHECK(Write_TXB_Text(out, text) == 1);
  return Fuzz_Close_Output(out, "written");
}

void Header_Round_Trip(const ZekParam_Header &header) {
  FUZZ_CHECK(header.name != nullptr && strlen(header.name) <= ZEKPARAM_NAME_MAX);
  std::string once = Header_Bytes(header);
  FILE *again = Fuzz_Open_Scratch("written");
  ZekParam_Header copy;
  Init_ZekParam_Header(&copy);
  FUZZ_CHECK(Read_ZekParam_Header(again, &copy) == 1, "the written header is not read back");
  fclose(again);
  // An empty text block is written as "TXB0", which reads back as no block.
  if (!header.text_block || header.text_block[0] != '\0')
    Fuzz_Check_Same(once, Header_Bytes(copy), "headers");
  Free_ZekParam_Header(&copy);
}

void Values_Round_Trip(const ZekParam_Values &values) {
  std::string once = Values_Bytes(values);
  FILE *again = Fuzz_Open_Scratch("written");
  ZekParam_Values copy;
  Init_ZekParam_Values(&copy);
  FUZZ_CHECK(Read_ZekParam_Values(again, 0, 0, 0, &copy, 1) == 1,
             "the written values are not read back");
  fclose(again);
  Fuzz_Check_Same(once, Values_Bytes(copy), "value lists");
  Free_ZekParam_Values(&copy);
}

} // namespace

void Fuzz_Setup(void) {}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed("plain", "12 -3 \xAEStab 1\xAF 4 0\n2 3 1\n 7 8\n 1.5 -2.0 3.25e+02\n\xAEHEB 200\xAF\n"
                     "1 2 1\n 4\n 0.5 0.25\n\xAEx\xAF\nTXB5\n\xAE"
                     "ab\x01"
                     "cd\xAF\n");
  Fuzz_Seed("text_block", "0x3 1 \xAES\xAF 0 1\nTXB3\n\xAE"
                          "abc\xAF\n#EOC\n0 0 0\n0 0 0\nTXB0\n");
  ZekParam_Header header;
  Init_ZekParam_Header(&header);
  header.type = 0x10;
  header.id = 7;
  header.name = strdup("Knoten \x81");
  header.text_block = strdup(std::string(300, 'y').c_str());
  std::string bytes = Header_Bytes(header);
  Free_ZekParam_Header(&header);
  ZekParam_Values values;
  Init_ZekParam_Values(&values);
  Resize_ZekParam_Values(&values, 3, 2, 2);
  values.ints[2] = -5;
  values.reals[0] = 1e-300;
  values.texts[0] = strdup("erste");
  bytes += Values_Bytes(values) + Values_Bytes(values) + Text_Bytes("zwei\nZeilen");
  Free_ZekParam_Values(&values);
  Fuzz_Seed("written", bytes);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  FILE *in = Fuzz_Open_Input(data, size);
  if (!in) return 0;
  ZekParam_Header header;
  Init_ZekParam_Header(&header);
  if (Read_ZekParam_Header(in, &header)) Header_Round_Trip(header);
  Free_ZekParam_Header(&header);

  ZekParam_Values values;
  Init_ZekParam_Values(&values);
  if (Read_ZekParam_Values(in, 0, 0, 0, &values, 1)) Values_Round_Trip(values);
  // Fixed counts: extra values are read and dropped, missing ones stay 0.
  if (Read_ZekParam_Values(in, 1, 2, 1, &values, 0)) {
    FUZZ_CHECK(values.int_count == 1 && values.real_count == 2 && values.text_count == 1,
               "the lists do not have the sizes asked for");
    Values_Round_Trip(values);
  }
  Free_ZekParam_Values(&values);

  char *text = Read_TXB_Text(in);
  if (text) {
    FUZZ_CHECK(strlen(text) <= size, "a text longer than the input");
    std::string once = Text_Bytes(text);
    FILE *again = Fuzz_Open_Scratch("written");
    char *copy = Read_TXB_Text(again);
    fclose(again);
    // An empty text (announced chunks missing) is written as "TXB0": no text.
    if (text[0] != '\0')
      FUZZ_CHECK(copy != nullptr && strcmp(copy, text) == 0, "the written text reads otherwise");
    free(copy);
    free(text);
  }
  fclose(in);
  return 0;
}
