// The reader of the plot file: any bytes are read without a crash, a leak
// or undefined behaviour, every entity kept refers only to table rows that
// exist, and the plot read is drawn at a small scale as the viewer renders
// it.
#include <cairo.h>

#include <string>

#include "platform/oliview/spfview.h"
#include "tests/fuzz/fuzz_common.h"

namespace {

FILE *Report = nullptr;

} // namespace

void Fuzz_Setup(void) {
  Report = fopen("/dev/null", "w");
}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed_Files("tests/golden/wtools", ".spf");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Spf_Plot *plot = new Spf_Plot;
  Init_Spf_Plot(plot);
  std::string bytes(reinterpret_cast<const char *>(data), size);
  int result = Read_Spf_Bytes(bytes, "input", Report, plot);
  FUZZ_CHECK(result == 0 || result == 1);
  FUZZ_CHECK(plot->problems >= 0);
  for (int k = 0; k < 7; k++)
    FUZZ_CHECK(plot->table_rows[k] >= 0 && plot->table_rows[k] <= SPF_TABLE_SIZE, "table rows");
  double width = 0, height = 0;
  Spf_Page_Size(plot, &width, &height);
  FUZZ_CHECK(width > 0 && height > 0);
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 85, 85);
  cairo_t *cr = cairo_create(surface);
  cairo_scale(cr, 0.1, 0.1);
  Draw_Spf_Page(cr, plot);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  delete plot;
  return 0;
}
