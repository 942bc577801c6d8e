// The member picker's result file TEMP/Partlix.tmp: any bytes are read
// without a crash, a leak or undefined behaviour, and every text of the
// record read fits its field.
#include <cstring>

#include "tests/fuzz/fuzz_common.h"
#include "widgets/zekpicker.h"

namespace {

// The bytes 0xAE and 0xAF enclose the text. The opening one is a literal of its own, so a text
// that starts with a hex digit such as "A" cannot become part of the escape.
std::string Framed(const std::string &text) {
  return "\xAE" + text + "\xAF\n";
}

} // namespace

void Fuzz_Setup(void) {}

void Fuzz_Write_Seeds(void) {
  // The first framed text has 60 characters, the longest in the two seeds; the final 0 has no
  // archive path after it.
  Fuzz_Seed("plain", "12 34\n" +
                         Framed("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz01234567") +
                         Framed("Stuetze") + Framed("bearbeitet") + Framed("/daten/pos1/BAUTEIL") +
                         Framed("fuenf") + Framed("sechs") + "0\n");
  Fuzz_Seed("packed", "1 2\n" + Framed("St\x81tze") + Framed("") + Framed("neu") +
                          Framed("C:\\Daten\\Pos 1\\BAUTEIL") + Framed("") + Framed("") + "1\n" +
                          Framed("C:\\Daten\\Pos 1\\Archiv.7z"));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string path = Fuzz_Path("TEMP/Partlix.tmp");
  Fuzz_Write_File(path, data, size);
  Zek_Bauteil_Record record;
  // 0x55 is not a zero byte, so a text field left unwritten by a successful read holds no
  // terminator by chance.
  memset(&record, 0x55, sizeof record);
  if (!Read_Zek_Bauteil_File(path.c_str(), &record)) return 0;
  FUZZ_CHECK(Fuzz_Terminated(record.member_name, sizeof record.member_name));
  FUZZ_CHECK(Fuzz_Terminated(record.second_text, sizeof record.second_text));
  FUZZ_CHECK(Fuzz_Terminated(record.last_action, sizeof record.last_action));
  FUZZ_CHECK(Fuzz_Terminated(record.file_base, sizeof record.file_base));
  FUZZ_CHECK(Fuzz_Terminated(record.fifth_text, sizeof record.fifth_text));
  FUZZ_CHECK(Fuzz_Terminated(record.sixth_text, sizeof record.sixth_text));
  FUZZ_CHECK(Fuzz_Terminated(record.archive_path, sizeof record.archive_path));
  // A record with packed 0 must have an empty archive path; a non-zero value allows one.
  FUZZ_CHECK(record.packed != 0 || record.archive_path[0] == '\0');
  return 0;
}
