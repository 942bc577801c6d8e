// The reader of the output list: any bytes must parse without a crash, a
// leak or undefined behaviour, and every block kept must be consistent for
// the drawing (counts match the numbers kept). The document read is then
// laid out and its first two pages drawn at a small scale, as the viewer
// renders a list, and, for a small one, the labels of its drawings are
// checked.
#include <cairo.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/oliview/olilabels.h"
#include "platform/oliview/olilayout.h"
#include "platform/oliview/olimodel.h"
#include "tests/fuzz/fuzz_common.h"

namespace {

FILE *Report = nullptr;

} // namespace

void Fuzz_Setup(void) {
  Report = fopen("/dev/null", "w");
}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed_Files("tests/golden/stahl_ec3", ".oli");
  Fuzz_Seed_Files("tests/golden/wtools", ".oli");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  Oli_Document doc;
  int problems = Parse_OLI_Document(reinterpret_cast<const char *>(data), size, &doc, Report);
  FUZZ_CHECK(problems == doc.problems && problems >= 0, "problems miscounted");
  for (const Oli_Block &block : doc.blocks) {
    FUZZ_CHECK(block.style.tabs.count >= 0 && block.style.tabs.count <= OLI_MODEL_MAX_TABS);
    for (const Oli_Grafic_Record &record : block.records) {
      const std::vector<double> &v = record.numbers;
      if (record.code == 18)
        FUZZ_CHECK(!v.empty() && v.size() >= 1 + 2 * static_cast<size_t>(v[0]), "polygon short");
      if (record.code == 38)
        FUZZ_CHECK(!v.empty() && v.size() >= 2 + static_cast<size_t>(v[0]), "record 38 short");
    }
  }

  Oli_Layout layout;
  int pages = Oli_Layout_Document(&doc, &layout, Report);
  FUZZ_CHECK(pages >= 1 && static_cast<size_t>(pages) == layout.pages.size(), "page count");
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 60, 85);
  cairo_t *cr = cairo_create(surface);
  cairo_scale(cr, 0.1, 0.1);
  for (int page = 1; page <= pages && page <= 2; page++)
    Oli_Draw_Layout_Page(cr, &doc, &layout, page, Report);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);

  // The label check draws a block once for each of its texts.
  size_t records = 0;
  for (const Oli_Block &block : doc.blocks) records += block.records.size();
  if (records <= 300) {
    std::vector<Oli_Label_Collision> found;
    const int count = Oli_Document_Label_Collisions(&doc, &found);
    FUZZ_CHECK(count >= 0 && static_cast<size_t>(count) == found.size(), "collisions miscounted");
  }
  return 0;
}
