// The conversion of the frame for a screen of 16 bits a pixel (r5g6b5, as
// VNC and remote desktops run), the part of showing the frame that a 24-bit
// screen does without:
// - BM_Frame_To_16_Bits/width:1280/height:1024: the whole frame, as after a
//   new size or the first show of a page;
// - BM_Frame_To_16_Bits/width:200/height:20: a field's rectangle, as after a
//   key typed into it.
// The frame holds the main window's colours in stripes, so that the
// conversion meets varying pixels.
#include <benchmark/benchmark.h>

#include <cairo.h>
#include <pixman.h>

#include <cstdint>
#include <vector>

#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekx11.h"

namespace {

enum { FRAME_WIDTH = 1280, FRAME_HEIGHT = 1024 };

void BM_Frame_To_16_Bits(benchmark::State &state) {
  const int width = int(state.range(0)), height = int(state.range(1));
  if (!Zek_Frame_Create(FRAME_WIDTH, FRAME_HEIGHT)) {
    state.SkipWithError("no frame");
    return;
  }
  cairo_t *cr = cairo_create(Zek_Frame_Surface());
  const double colours[3][3] = {{212, 208, 200}, {255, 251, 240}, {0, 0, 160}};
  for (int y = 0; y < FRAME_HEIGHT; y += 7) {
    const double *c = colours[(y / 7) % 3];
    cairo_set_source_rgb(cr, c[0] / 255, c[1] / 255, c[2] / 255);
    cairo_rectangle(cr, 0, y, FRAME_WIDTH, 7);
    cairo_fill(cr);
  }
  cairo_destroy(cr);
  const int stride = FRAME_WIDTH * 2;
  std::vector<uint16_t> pixels(size_t(FRAME_WIDTH) * FRAME_HEIGHT);
  for (auto _ : state) {
    if (!Zek_Convert_Frame_Rect(PIXMAN_r5g6b5, pixels.data(), stride, 0, 0, width, height)) {
      state.SkipWithError("no conversion");
      break;
    }
    benchmark::DoNotOptimize(pixels.data());
  }
  state.SetItemsProcessed(state.iterations() * int64_t(width) * height);
  Zek_Frame_Destroy();
}
BENCHMARK(BM_Frame_To_16_Bits)
    ->ArgNames({"width", "height"})
    ->Args({FRAME_WIDTH, FRAME_HEIGHT})
    ->Args({200, 20})
    ->Unit(benchmark::kMicrosecond);

} // namespace
