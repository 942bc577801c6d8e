// The ruler. Its settings are recorded like px calls; the bands and ticks
// it draws are recorded as the px calls they are.
#include "platform/orvantwin/zeklineal.h"

#include <cmath>

#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_int.h"

namespace {

// Draws ruler bands and their ticks from one shared set of settings that lasts between calls. The
// setters overwrite their part of it and record the call; Draw_Lineal reads it, so it must come
// after a viewport and a complete transform have been set. It fills the bands first, then
// Draw_Ticks walks one axis at a time, turning pixels into section values, choosing a round step
// and turning each multiple back into a pixel.
struct Lineal_State {
  int type = 15;
  int band_colour = ZEK_COLOR_RGB(237, 228, 203);
  int tick_colour = ZEK_COLOR_RGB(0, 0, 0);
  int tick_length = 4;
  int band_width = 17;
  // An empty viewport to begin with (x2 < x1), so Draw_Lineal draws nothing until one is set.
  int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  Zek_Lineal_To_Screen to_x = nullptr;
  Zek_Lineal_To_Screen to_y = nullptr;
  Zek_Lineal_From_Screen from_x = nullptr;
  Zek_Lineal_From_Screen from_y = nullptr;
};
Lineal_State Lineal;

const int Lineal_Min_Tick_Gap = 40;
// Bounds the ticks of one band, whatever the transform answers.
const int Lineal_Max_Ticks = 1000;

// The smallest 1, 2 or 5 times a power of ten not below the value.
double Tick_Step(double value) {
  // The power of ten at or below value: 13 gives 10, and the factors then try 10 and 20 and return
  // 20. A value of 0 gives power 0 and so step 0, which Draw_Ticks refuses.
  const double power = std::pow(10.0, std::floor(std::log10(value)));
  for (double factor : {1.0, 2.0, 5.0, 10.0})
    if (factor * power >= value) return factor * power;
  return 10.0 * power;
}

// Ticks of one band: the section values of the pixels p1 .. p2 through from,
// back to pixels through to; draw(pixel) draws one tick.
template <class Draw>
void Draw_Ticks(int p1, int p2, Zek_Lineal_From_Screen from, Zek_Lineal_To_Screen to, Draw draw) {
  const double a = from(p1), b = from(p2);
  // The section may run against the pixels, so the ends are sorted. If just one end is NaN, fmin
  // and fmax both return the other, and hi <= lo catches it.
  const double lo = std::fmin(a, b), hi = std::fmax(a, b);
  if (!std::isfinite(lo) || !std::isfinite(hi) || hi <= lo || p2 <= p1) return;
  // The section length that 40 pixels cover, rounded up: 130 units on 400 pixels give 13, so step
  // 20.
  const double step = Tick_Step((hi - lo) * Lineal_Min_Tick_Gap / (p2 - p1));
  if (!std::isfinite(step) || step <= 0.0) return;
  const double first = std::ceil(lo / step);
  for (int k = 0; k < Lineal_Max_Ticks; k++) {
    // Multiplied afresh for each tick, not summed up, so rounding errors do not grow along the
    // band.
    const double value = (first + k) * step;
    if (value > hi) break;
    const int pixel = to((float)value);
    if (pixel >= p1 && pixel <= p2) draw(pixel);
  }
}

} // namespace

void Set_Lineal_Type(int type) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("Set_Lineal_Type %d", type);
  Lineal.type = type;
}

void Set_Lineal_Color(int band_colour, int tick_colour, int tick_length) {
  const Zek_Px_Call call;
  if (call.record)
    Zek_Px_Record("Set_Lineal_Color %d %d %d", band_colour, tick_colour, tick_length);
  Lineal.band_colour = band_colour;
  Lineal.tick_colour = tick_colour;
  Lineal.tick_length = tick_length;
}

void Set_Lineal_Viewport(int band_width, int x1, int y1, int x2, int y2) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("Set_Lineal_Viewport %d %d %d %d %d", band_width, x1, y1, x2, y2);
  Lineal.band_width = band_width;
  Lineal.x1 = x1;
  Lineal.y1 = y1;
  Lineal.x2 = x2;
  Lineal.y2 = y2;
}

void Set_Lineal_Transform(Zek_Lineal_To_Screen to_x, Zek_Lineal_To_Screen to_y,
                          Zek_Lineal_From_Screen from_x, Zek_Lineal_From_Screen from_y) {
  const Zek_Px_Call call;
  if (call.record)
    Zek_Px_Record("Set_Lineal_Transform %s", to_x && to_y && from_x && from_y ? "set" : "null");
  Lineal.to_x = to_x;
  Lineal.to_y = to_y;
  Lineal.from_x = from_x;
  Lineal.from_y = from_y;
}

void Draw_Lineal(void) {
  const Lineal_State &s = Lineal;
  if (Zek_Px_Record_On && Zek_Px_Call_Depth == 0)
    Zek_Px_Record("Draw_Lineal %d %d %d %d", s.x1, s.y1, s.x2, s.y2);
  if (!s.to_x || !s.to_y || !s.from_x || !s.from_y || s.x2 <= s.x1 || s.y2 <= s.y1) return;
  int kept = 0;
  pxQFgc(&kept);
  const int w = s.band_width, n = s.tick_length;
  pxFgc(s.band_colour);
  if (s.type & ZEK_LINEAL_TOP) pxRect(s.x1, s.y1, s.x2, s.y1 + w - 1);
  if (s.type & ZEK_LINEAL_BOTTOM) pxRect(s.x1, s.y2 - w + 1, s.x2, s.y2);
  if (s.type & ZEK_LINEAL_LEFT) pxRect(s.x1, s.y1, s.x1 + w - 1, s.y2);
  if (s.type & ZEK_LINEAL_RIGHT) pxRect(s.x2 - w + 1, s.y1, s.x2, s.y2);
  // The bands overlap in the viewport's corners; a band filled after the ticks would paint over
  // those there.
  pxFgc(s.tick_colour);
  if (s.type & (ZEK_LINEAL_TOP | ZEK_LINEAL_BOTTOM))
    Draw_Ticks(s.x1, s.x2, s.from_x, s.to_x, [&](int x) {
      // Ticks start at the band's inner edge: width 17 and length 4 give the rows y1 + 16 to y1 +
      // 13.
      if (s.type & ZEK_LINEAL_TOP) pxLine(x, s.y1 + w - 1, x, s.y1 + w - n);
      if (s.type & ZEK_LINEAL_BOTTOM) pxLine(x, s.y2 - w + 1, x, s.y2 - w + n);
    });
  if (s.type & (ZEK_LINEAL_LEFT | ZEK_LINEAL_RIGHT))
    Draw_Ticks(s.y1, s.y2, s.from_y, s.to_y, [&](int y) {
      if (s.type & ZEK_LINEAL_LEFT) pxLine(s.x1 + w - 1, y, s.x1 + w - n, y);
      if (s.type & ZEK_LINEAL_RIGHT) pxLine(s.x2 - w + 1, y, s.x2 - w + n, y);
    });
  pxFgc(kept);
}
