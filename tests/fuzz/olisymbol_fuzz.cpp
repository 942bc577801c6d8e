// The reader of the list font's symbol files: any bytes in a picture of the
// picture folder are read without a crash, a leak or undefined behaviour;
// a picture kept has a usable box and at most the records allowed, and a
// list block showing it is drawn at a small scale as the viewer renders it.
#include <cairo.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/oliview/oligrafic.h"
#include "platform/oliview/olimodel.h"
#include "platform/oliview/olisymbol.h"
#include "tests/fuzz/fuzz_common.h"

namespace {

FILE *Report = nullptr;
std::string Folder;

} // namespace

void Fuzz_Setup(void) {
  Report = fopen("/dev/null", "w");
  Folder = Fuzz_Path("EXEC/FONT");
  Oli_Set_Symbol_Folder(Folder.c_str());
}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed_Files(Fuzz_Bundled_Path("EXEC/FONT"), "");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Fuzz_Write_File(Folder + "/fuzz.ocm", data, size);
  Oli_Reset_Symbols();
  const Oli_Block *picture = Oli_Find_Symbol("fuzz", Report);
  if (picture) {
    FUZZ_CHECK(picture->kind == OLI_BLOCK_GRAFIC);
    FUZZ_CHECK(picture->records.size() <= OLI_SYMBOL_MAX_RECORDS, "too many records kept");
    const double w = std::fabs(picture->window[1] - picture->window[0]);
    const double h = std::fabs(picture->window[3] - picture->window[2]);
    FUZZ_CHECK(w > 0 && h > 0 && w <= OLI_SYMBOL_MAX_CM && h <= OLI_SYMBOL_MAX_CM, "box");
  }
  // Found once, the name is known for the rest of the list.
  FUZZ_CHECK(Oli_Find_Symbol("fuzz", Report) == picture, "second lookup differs");

  Oli_Block block{};
  block.kind = OLI_BLOCK_GRAFIC;
  block.window[1] = 3.0;
  block.window[3] = 2.5;
  Oli_Grafic_Record rec;
  rec.code = 27;
  rec.line = 1;
  rec.numbers = {0.0, 2.5};
  rec.text = "fuzz";
  block.records.push_back(rec);
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 30, 25);
  cairo_t *cr = cairo_create(surface);
  cairo_scale(cr, 0.35, 0.35);
  Oli_Draw_Grafic(cr, &block, 0, 0, Report);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return 0;
}
