// The geometry parts of an imported section's text (NODES, LINES, NEWLINES,
// POLYS, NEWPOLYS, PICTURE): every model, query, the mesh and the preview
// run without a crash, a leak or undefined behaviour, and what they build
// stays inside what the text holds.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "orvantextr/qimport_geometry.h"
#include "platform/orvantwin/zekframe.h"
#include "tests/fuzz/fuzz_common.h"

// The frame is made once, before the inputs run, and every input's preview is drawn with it in
// place.
void Fuzz_Setup(void) {
  Zek_Frame_Create(64, 48);
}

// Each seed's first byte is the selector, not text: \x01 gives kind 1 with a line section, \x02
// gives kind 2 with a polygon section.
void Fuzz_Write_Seeds(void) {
  Fuzz_Seed("lines", "\x01\nOBJECT 1 0 0 \xAE"
                     "Winkel                  \xAF\n\nNODES 3\n1 5 -2\n2 15 -2\n3 5 8\n"
                     "\nLINES 2\n1 1 2 1.0\n2 3 1 2.0\n"
                     "\nNEWLINES\n1 1 2 0 0 1.5 2.5 0 0 0 0 0 0 1 15 30 0\n"
                     "2 2 3 0 0 1 1 0 1 0 0 0 0 1 0 0 0\n3 3 1 0 0 2 2 0 0 0 0 0 0 1 0 0 0\n -1\n"
                     "PICTURE 1\n-0.4 0 0.4 0 0.1\n0 0 0 0.3 0.1\nVALUES\n.EY_5.0\n.EZ_-2.0\n");
  Fuzz_Seed("polys", "\x02\nOBJECT 2 0 0 \xAE"
                     "Rohr                    \xAF\n\nPOLYS 1\n4\n1 0 0 0.5\n2 2 0 0\n"
                     "3 2 2 -0.2\n4 0 2 0\n3\n1 0.5 0.5 0\n2 1 0.5 0\n3 1 1 0.001\n"
                     "\nNEWPOLYS\n1 4\n1 10 20 0.5\n2 14 20 0\n3 14 24 0\n4 10 24 0\n"
                     "0 3\n1 11 21 0\n2 13 21 0\n3 12 23 0\n -1\n"
                     "PICTURE 0\n4\n-0.4 -0.4\n0.4 -0.4\n0.4 0.4\n-0.4 0.4\nVALUES\n.EY_1\n");
}

// Only elements 1 and 2 are tested. The caller's v starts uninitialised, so element 0 must not be
// read here.
static int Finite(const double v[3]) {
  return std::isfinite(v[1]) && std::isfinite(v[2]);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // Two bytes are the least that leave one byte of text after the selector.
  if (size < 2 || size > 65536) return 0;
  // The first byte picks the kind and the arc mode; the rest is the text,
  // given its zero.
  QImport_Section *s = New_QImport_Section();
  FUZZ_CHECK(s != nullptr);
  s->kind = data[0] % 3;
  // The length counts the closing zero: 5 input bytes give 4 of text plus the zero, again 5.
  s->length = (int32_t)size;
  s->text = static_cast<char *>(malloc(size));
  memcpy(s->text, data + 1, size - 1);
  s->text[size - 1] = '\0';

  Section_Line_Network *net = Build_QImport_Line_Network(s);
  if (net != nullptr) {
    FUZZ_CHECK(net->node_count <= s->length && net->line_count <= s->length);
    // Each line has two ends, so the use counts must add up to twice the lines. In the seed
    // "lines", node 1 is used twice and nodes 2 and 3 once: 4 for 2 lines.
    int uses = 0;
    for (int i = 0; i < net->node_count; i++) uses += net->nodes[i]->use_count;
    FUZZ_CHECK(uses == 2 * net->line_count, "a line end outside the nodes");
    Free_Section_Line_Network(net);
  }

  int32_t lines = Load_QImport_Line_Model(s);
  FUZZ_CHECK(lines >= 0 && lines <= s->length);
  // Runs one index past both ends, where the side count must be 0; the cap of 200 bounds the time
  // per input.
  for (int32_t l = -1; l <= lines && l < 200; l++) {
    FUZZ_CHECK(Get_QImport_Line_Side_Count(s, l) == (l >= 0 && l < lines ? 4 : 0));
    for (int32_t side = -1; side <= 5; side++) {
      double p[3], v[3];
      int32_t flag = 0;
      // Two finite components can still overflow in hypot, so an infinite length is let through.
      if (Get_QImport_Line_Side_Normal(s, l, side, v) && Finite(v))
        FUZZ_CHECK(fabs(hypot(v[1], v[2]) - 1.0) < 1e-9 || !std::isfinite(hypot(v[1], v[2])),
                   "side normal not of unit length");
      if (Get_QImport_Line_Corner(s, l, side, &flag, p, v)) FUZZ_CHECK(flag == 1);
    }
  }

  int32_t polygons = Load_QImport_Polygon_Model(s);
  FUZZ_CHECK(polygons >= 0 && polygons <= 100);
  for (int32_t g = 0; g <= polygons; g++) {
    int32_t n = Get_QImport_Polygon_Point_Count(s, g);
    FUZZ_CHECK(n >= 0 && (g < polygons || n == 0));
    // Corner n is accepted as well as 0 to n - 1: with 4 points, 0 to 4 succeed while -1 and 5 are
    // refused. Without points even corner 0 is refused.
    for (int32_t k = -1; k <= n + 1 && k < 400; k++) {
      double p[3], v[3] = {0, 0, 0};
      // 2 lies outside the results -1 to 1, so it marks a side the call left untouched.
      int32_t side = 2;
      FUZZ_CHECK(Get_QImport_Polygon_Corner(s, g, k, &side, p, v) == (k >= 0 && k <= n && n > 0));
      FUZZ_CHECK((side >= -1 && side <= 1) || side == 2);
      Get_QImport_Polygon_Segment_Normal(s, g, k, v);
    }
  }

  const double start[3] = {0, 0, 0}, end[3] = {100, 0, 0};
  const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  FILE *out = Fuzz_Open_Output("mesh");
  // The remainder passed here is the one that set the kind, so kind and mode change together.
  Write_QImport_Section_Mesh(out, s, 7, data[0] % 3, start, end, axes);
  Fuzz_Close_Output(out, "mesh");
  Draw_QImport_Section_Picture(s, 2, 2, 61, 45, 3, 3);
  Delete_QImport_Section(s);
  return 0;
}
