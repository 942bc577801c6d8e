// The position's import log base_NN.EXP as the internal-forces page shows
// it: any bytes are counted and drawn into the info dialog's view area
// without a crash, a leak or undefined behaviour; every line drawn is a
// piece of the log without its line end, and the text takes one row of the
// dialog per piece counted (a piece that starts with a zero byte is not
// counted but still takes its row, so that holds for logs without one).
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/orvantwin/zekgui.h"
#include "shell/buttons/export_info.h"
#include "tests/fuzz/fuzz_common.h"
#include "widgets/viewarea.h"
#include "zeklib/basepath.h"

namespace {

int Area = -1;

// The dialog goes before the process ends, as the page closes it.
void Close_Dialog(void) {
  Remove_Scrollable_View_Area(Area);
  Undefine_Prop_Sheet();
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
}

} // namespace

void Fuzz_Setup(void) {
  snprintf(Input_File_Suffix, sizeof Input_File_Suffix, "_05.INP");
  Set_Base_Path(Fuzz_Path("TEMP/POS").c_str());
  FUZZ_CHECK(Init_Grafik_Mode() == 1, "no headless frame");
  Init_Prop_Sheets();
  FUZZ_CHECK(Define_Prop_Sheet(0, 0, 800, 600, 1, 0, "Log", 10, ZEK_SHEET_MODAL) > 0);
  Area = Create_Scrollable_View_Area(10, 40, 790, 590, 0, 1);
  FUZZ_CHECK(Area >= 0, "no view area");
  atexit(Close_Dialog);
}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed("log", "Zek-Export-Bauteil: Rahmen 3 (letzte Aktion: Berechnung)\n"
                   "Kontrollpunkt: Knoten 12\r\n\nDer Import war erfolgreich.\n");
  Fuzz_Seed("long_line", std::string(250, 'x') + "\n" + std::string(199, 'y'));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string bytes(reinterpret_cast<const char *>(data), size);
  Fuzz_Write_File(Fuzz_Path("TEMP/POS_05.EXP"), bytes);
  const bool zero_byte = bytes.find('\0') != std::string::npos;
  const int count = Count_Export_Info_Lines();
  FUZZ_CHECK(count >= 0 && size_t(count) <= size, "more lines than bytes");
  Clear_Scrollable_View_Area(Area);
  int y = 20;
  Draw_Export_Info_Text(Area, 20, &y, nullptr);
  const Scrollable_View_Item *item = Get_Scrollable_View_Area(Area)->first_item;
  FUZZ_CHECK(item != nullptr, "no heading");
  for (item = item->next; item; item = item->next) {
    FUZZ_CHECK(item->kind == SVI_TEXT && item->text != nullptr);
    const size_t length = strlen(item->text);
    FUZZ_CHECK(length > 0 && length < 200, "a line longer than a piece");
    FUZZ_CHECK(item->text[length - 1] != '\n' && item->text[length - 1] != '\r', "a line end");
    FUZZ_CHECK(bytes.find(item->text) != std::string::npos, "a line the log does not hold");
    if (!zero_byte) FUZZ_CHECK(item->y1 < 20 + 22 + 18 * count, "a line below the rows counted");
  }
  if (!zero_byte) FUZZ_CHECK(y <= 20 + 22 + 18 * count, "the text is taller than the rows counted");
  return 0;
}
