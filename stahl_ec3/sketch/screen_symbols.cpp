// The smallest pieces of the screen drawings: rounding of model-derived
// coordinates to pixels, snapping of cosines and sines, and the symbols
// (regular polygon, ring, filled rectangle, label, arrows, dimension line).
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "platform/orvantwin/zekclip.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_record.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

const double PI = 3.14159265358979323846;

// The point buffers of the polygon and the ring hold this many corners.
enum { MAX_SYMBOL_CORNERS = 64 };

int Text_Length(const char *text) {
  const size_t n = strlen(text);
  return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

// Corner i of a regular polygon of count corners about (cx, cy); the angle
// is i times the corner angle, as the drawn pixels depend on that product.
void Polygon_Corner(int cx, int cy, int radius, int count, int i, int *x, int *y) {
  const double step = 2.0 * PI / count;
  const double phi = i * step;
  *x = Trunc_To_Pixel(cx + radius * std::cos(phi));
  *y = Trunc_To_Pixel(cy + radius * std::sin(phi));
}

// Edges i -> i + 1 of the point list and the closing edge in the current colour.
void Outline_Closed(int count, const int *xs, const int *ys, int width) {
  for (int i = 0; i < count; ++i) {
    const int j = (i + 1) % count;
    pxTkLn(xs[i], ys[i], xs[j], ys[j], width);
  }
}

// Screen angles run away from the 64 pi range only by mistake; such an angle
// is first taken into one turn, which keeps its direction and which end the
// head lies at.
double Tame_Angle(double angle) {
  if (angle > 64.0 * PI) angle = std::fmod(angle, 2.0 * PI);
  return angle;
}

} // namespace

int Trunc_To_Pixel(double x) {
  if (!(x == x)) return 0;
  if (x >= SCREEN_PIXEL_LIMIT) return SCREEN_PIXEL_LIMIT;
  if (x <= -SCREEN_PIXEL_LIMIT) return -SCREEN_PIXEL_LIMIT;
  return static_cast<int>(x);
}

int Round_To_Int(double x) {
  const double sign = x >= 0.0 ? 1.0 : -1.0;
  return Trunc_To_Pixel(sign * std::trunc(std::fabs(x) + 0.5555555555555556));
}

int Step_Pixel(int start, long long k, int step) {
  const long long v = start + k * static_cast<long long>(step);
  return v >= SCREEN_PIXEL_LIMIT    ? SCREEN_PIXEL_LIMIT
         : v <= -SCREEN_PIXEL_LIMIT ? -SCREEN_PIXEL_LIMIT
                                    : static_cast<int>(v);
}

double Snap_Unit_Value(double x) {
  if (std::fabs(x) < 0.001) return 0.0;
  if (std::fabs(x - 1.0) < 0.001) return 1.0;
  if (std::fabs(x + 1.0) < 0.001) return -1.0;
  return x;
}

void Draw_Screen_Regular_Polygon(int cx, int cy, int radius, int count, int fill, int width,
                                 int line_color) {
  if (count > MAX_SYMBOL_CORNERS || count < 1) return;
  int xs[MAX_SYMBOL_CORNERS], ys[MAX_SYMBOL_CORNERS];
  for (int i = 0; i < count; ++i) Polygon_Corner(cx, cy, radius, count, i, &xs[i], &ys[i]);
  Draw_Screen_Polygon(count, xs, ys, fill, width, line_color);
}

void Draw_Screen_Ring_Polygon(int cx, int cy, int outer_radius, int inner_radius, int count,
                              int fill, int width, int line_color) {
  if (count > MAX_SYMBOL_CORNERS || count < 1) return;
  const bool ring = (0 < inner_radius && inner_radius < outer_radius) ||
                    (outer_radius < inner_radius && inner_radius < 0);
  // The outer loop forwards, a seam along angle 0, the inner loop backwards.
  int xs[2 * MAX_SYMBOL_CORNERS + 2], ys[2 * MAX_SYMBOL_CORNERS + 2];
  for (int i = 0; i < count; ++i) Polygon_Corner(cx, cy, outer_radius, count, i, &xs[i], &ys[i]);
  int points = count;
  if (ring) {
    xs[count] = cx + outer_radius;
    ys[count] = cy;
    xs[count + 1] = cx + inner_radius;
    ys[count + 1] = cy;
    for (int i = count - 1; i >= 0; --i) {
      const int k = 2 * count + 1 - i;
      Polygon_Corner(cx, cy, inner_radius, count, i, &xs[k], &ys[k]);
    }
    points = 2 * count + 2;
  }
  int previous = 0;
  pxQFgc(&previous);
  if (fill >= 0) {
    pxFgc(fill);
    pxFill(points, xs, ys);
  }
  if (width >= 0 && line_color >= 0) {
    pxFgc(line_color);
    Outline_Closed(count, xs, ys, width);
    if (ring) {
      // The inner loop; its closing edge has length 0, the seam stays open.
      for (int k = count + 1; k < 2 * count + 1; ++k)
        pxTkLn(xs[k], ys[k], xs[k + 1], ys[k + 1], width);
      pxTkLn(xs[2 * count + 1], ys[2 * count + 1], xs[count + 1], ys[count + 1], width);
    }
  }
  pxFgc(previous);
}

void Fill_Screen_Rectangle(int x1, int y1, int x2, int y2, int color) {
  if (color < 0) return;
  int xs[4] = {x1, x1, x2, x2}, ys[4] = {y1, y2, y2, y1};
  int previous = 0;
  pxQFgc(&previous);
  pxFgc(color);
  pxFill(4, xs, ys);
  pxFgc(previous);
}

void Draw_Screen_Label(int x, int y, const char *text, int right_aligned, int color,
                       int font_kind) {
  if (!text) return;
  int previous = 0;
  pxQFgc(&previous);
  if (color >= 0) pxFgc(color);
  const int n = Text_Length(text);
  int style = ZEK_FONT_NORMAL;
  double per_character = 6.5;
  if (font_kind == 1) {
    style = ZEK_FONT_SMALL;
    per_character = 4.5;
  } else if (font_kind == 2) {
    style = ZEK_FONT_LARGE;
    per_character = 8.0;
  }
  if (right_aligned == 1) x = Trunc_To_Pixel(x - per_character * n);
  Pop_RFont(style);
  pxBTxt(x, y, x, y, text, n, ZEK_TEXT_LABEL);
  Push_RFont();
  pxFgc(previous);
}

namespace {

// The shaft's ends, the head's apex and the head's base centre of a
// labelled arrow, with its angle and head end normalised.
struct Arrow_Figure {
  int ax, ay, bx, by, px, py, head_at_start;
  double qx, qy, c, s;
};

int Arrow_Figure_Of(int x, int y, int length, int head_at_start, double angle, Arrow_Figure *f) {
  if (!std::isfinite(angle)) return 0;
  angle = Tame_Angle(angle);
  while (angle > PI / 2.0 + 0.001) {
    angle -= PI;
    head_at_start = head_at_start ? 0 : 1;
  }
  const double c = Snap_Unit_Value(std::cos(angle)), s = Snap_Unit_Value(std::sin(angle));
  const int h = length / 2;
  f->c = c, f->s = s, f->head_at_start = head_at_start;
  f->ax = Trunc_To_Pixel(x - h * c), f->ay = Trunc_To_Pixel(y + h * s);
  f->bx = Trunc_To_Pixel(x + h * c), f->by = Trunc_To_Pixel(y - h * s);
  // Apex 5 px beyond the shaft end, base centre 15 px back toward the shaft.
  if (!head_at_start) {
    f->px = Trunc_To_Pixel(f->bx + 5.0 * c);
    f->py = Trunc_To_Pixel(f->by - 5.0 * s);
    f->qx = f->px - 15.0 * c;
    f->qy = f->py + 15.0 * s;
  } else {
    f->px = Trunc_To_Pixel(f->ax - 5.0 * c);
    f->py = Trunc_To_Pixel(f->ay + 5.0 * s);
    f->qx = f->px + 15.0 * c;
    f->qy = f->py - 15.0 * s;
  }
  return 1;
}

void Arrow_Label_Origin(const Arrow_Figure &f, int n, int *x, int *y) {
  *y = Trunc_To_Pixel(f.py + Trunc_To_Pixel(8.0 * f.c));
  *x = !f.head_at_start ? f.px + 2 : Trunc_To_Pixel(f.px - Trunc_To_Pixel(8.0 * n + 5.0 * f.s));
}

} // namespace

int Screen_Labelled_Arrow_Label_Origin(int x, int y, int length, int head_at_start,
                                       const char *text, double angle, int *lx, int *ly) {
  Arrow_Figure f;
  if (!text || !Arrow_Figure_Of(x, y, length, head_at_start, angle, &f)) return 0;
  Arrow_Label_Origin(f, Text_Length(text), lx, ly);
  return 1;
}

void Draw_Screen_Labelled_Arrow_Label_At(int x, int y, int length, int head_at_start,
                                         const char *text, double angle, const int *label_at) {
  Arrow_Figure f;
  if (!Arrow_Figure_Of(x, y, length, head_at_start, angle, &f)) return;
  pxTkLn(f.ax, f.ay, f.bx, f.by, 2);
  pxTri(f.px, f.py, Trunc_To_Pixel(f.qx + 5.0 * f.s), Trunc_To_Pixel(f.qy + 5.0 * f.c),
        Trunc_To_Pixel(f.qx - 5.0 * f.s), Trunc_To_Pixel(f.qy - 5.0 * f.c));
  if (!text) return;
  const int m = Text_Length(text);
  int tx = 0, ty = 0;
  if (label_at)
    tx = label_at[0], ty = label_at[1];
  else
    Arrow_Label_Origin(f, m, &tx, &ty);
  pxText(tx, ty, text, m);
}

void Draw_Screen_Labelled_Arrow(int x, int y, int length, int head_at_start, const char *text,
                                double angle) {
  Draw_Screen_Labelled_Arrow_Label_At(x, y, length, head_at_start, text, angle, nullptr);
}

void Draw_Screen_Axis_Arrow(int x, int y, int length, const char *text, double angle) {
  if (!std::isfinite(angle)) return;
  const double c = Snap_Unit_Value(std::cos(angle)), s = Snap_Unit_Value(std::sin(angle));
  const int a = length / 3, b = length / 9;
  const int tx = Trunc_To_Pixel(x - static_cast<double>(length) * c);
  const int ty = Trunc_To_Pixel(y + static_cast<double>(length) * s);
  pxTkLn(tx, ty, x, y, 2);
  // A slim head of length a and half-width b, its apex b beyond the far end.
  const int px = Trunc_To_Pixel(tx - b * c), py = Trunc_To_Pixel(ty + b * s);
  pxTri(px, py, Trunc_To_Pixel(px + a * c + b * s), Trunc_To_Pixel(py - a * s + b * c),
        Trunc_To_Pixel(px + a * c - b * s), Trunc_To_Pixel(py - a * s - b * c));
  if (text)
    pxText(Trunc_To_Pixel(px - Trunc_To_Pixel(8.0 * c)),
           Trunc_To_Pixel(py + Trunc_To_Pixel(8.0 * s)), text, Text_Length(text));
}

namespace {

// Glyphs that reach below the base line in the screen font.
int Has_Descender(const char *text) {
  return std::strpbrk(text, "gjpqy,;()[]|") != nullptr;
}

// Rows the screen font inks above and below the base line (below only for
// texts with descenders), the clear pixels a label keeps from a tick, and
// half the length of the ticks across each end of a chain's dimension.
// A label keeps Band_Clear clear rows from the bands a chain names, and
// Mark_Clear clear pixels from its marks; the end circles have a radius of
// End_Radius.
const int Label_Ascent = 10, Label_Descent = 3, Label_Clear = 1, Tick_Reach = 10, Band_Clear = 2,
          Mark_Clear = 2, End_Radius = 2;

int Label_Width(const char *text) {
  int extent[2] = {0, 0};
  pxQTxX(text, Text_Length(text), 0, 0, extent, 0);
  return extent[1] - extent[0];
}

// The segment from (x1, y1) to (x2, y2) meets the box.
// A sloped line is rasterised to the nearest pixels: the box reckons half a
// pixel more on every side.
bool Segment_Meets_Box(double x1, double y1, double x2, double y2, const Screen_Label_Mark &b) {
  double t0, t1;
  return Zek_Clip_Segment(x1, y1, x2, y2, b.x1 - 0.5, b.y1 - 0.5, b.x2 + 0.5, b.y2 + 0.5, &t0, &t1);
}

// A line mark of the dimension's own figure: on its own line within its
// span, or a tick across one of its ends (at most 2 Tick_Reach + 2 long).
bool Own_Mark(const Screen_Label_Mark &m, const Screen_Label_Mark &own) {
  // A figure of no length (a text's own box test) owns no line.
  if (!m.line || (own.x1 == own.x2 && own.y1 == own.y2)) return false;
  const long dx = own.x2 - own.x1, dy = own.y2 - own.y1;
  const auto on_line = [&](int x, int y) { return dx * (y - own.y1) - dy * (x - own.x1) == 0; };
  // On its own line and within its own span: a chain's part beyond its
  // ends is another dimension's line.
  const auto within = [&](int x, int y) {
    return x >= std::min(own.x1, own.x2) && x <= std::max(own.x1, own.x2) &&
           y >= std::min(own.y1, own.y2) && y <= std::max(own.y1, own.y2);
  };
  if (on_line(m.x1, m.y1) && on_line(m.x2, m.y2)) return within(m.x1, m.y1) && within(m.x2, m.y2);
  const long mx = m.x2 - m.x1, my = m.y2 - m.y1;
  if (std::labs(mx) > 2 * Tick_Reach + 2 || std::labs(my) > 2 * Tick_Reach + 2) return false;
  if (dx * mx + dy * my != 0) return false;
  const int ends[2][2] = {{own.x1, own.y1}, {own.x2, own.y2}};
  for (const auto &e : ends)
    if (e[0] >= std::min(m.x1, m.x2) && e[0] <= std::max(m.x1, m.x2) &&
        e[1] >= std::min(m.y1, m.y2) && e[1] <= std::max(m.y1, m.y2))
      return true;
  return false;
}

// A box mark (a bolt, a number, another label) the label would stand on
// counts as this many lines.
const int Box_Weight = 100;

// How many of the bands the label's box comes nearer than Band_Clear rows
// (they reckon one row more below it); with stop set, 1 at the first.
int Band_Hits(const Screen_Label_Mark &box, const Screen_Label_Bands &keep_clear, bool stop) {
  int hits = 0;
  for (int i = 0; i < keep_clear.count && i < SCREEN_LABEL_BANDS; ++i)
    if (box.y1 <= keep_clear.to[i] + Band_Clear && keep_clear.from[i] - Band_Clear <= box.y2 + 1) {
      if (stop) return 1;
      ++hits;
    }
  return hits;
}

// How many of the bands and marks (but those of its own figure) the label's
// box comes nearer than Band_Clear rows and Mark_Clear pixels, a box mark
// counted Box_Weight times; with stop set, 1 at the first.
int Box_Hits(const Screen_Label_Mark &box, const Screen_Label_Bands *keep_clear,
             const Screen_Label_Mark &own, bool stop) {
  if (!keep_clear) return 0;
  int hits = Band_Hits(box, *keep_clear, stop);
  if (stop && hits) return 1;
  const Screen_Label_Mark grown = {box.x1 - Mark_Clear, box.y1 - Mark_Clear, box.x2 + Mark_Clear,
                                   box.y2 + Mark_Clear, 0};
  for (int i = 0; keep_clear->marks && i < keep_clear->mark_count; ++i) {
    const Screen_Label_Mark &m = keep_clear->marks[i];
    if (std::max(m.x1, m.x2) < grown.x1 || std::min(m.x1, m.x2) > grown.x2 ||
        std::max(m.y1, m.y2) < grown.y1 || std::min(m.y1, m.y2) > grown.y2)
      continue;
    // Its own line and ticks only where they would touch it.
    if (Own_Mark(m, own)) {
      const Screen_Label_Mark touch = {box.x1 - 1, box.y1 - 1, box.x2 + 1, box.y2 + 1, 0};
      if (Segment_Meets_Box(m.x1, m.y1, m.x2, m.y2, touch)) {
        if (stop) return 1;
        ++hits;
      }
      continue;
    }
    // Past the extents' test a box, and a level or upright line, meets it.
    const bool meets =
        !m.line || m.x1 == m.x2 || m.y1 == m.y2 || Segment_Meets_Box(m.x1, m.y1, m.x2, m.y2, grown);
    if (meets) {
      if (stop) return 1;
      hits += m.line ? 1 : Box_Weight;
    }
  }
  return hits;
}

// The box stays within the bounds where the keep-clear has them.
bool In_Bounds(const Screen_Label_Mark &box, const Screen_Label_Bands *keep_clear) {
  if (!keep_clear || !keep_clear->bounded) return true;
  const Screen_Label_Mark &b = keep_clear->bounds;
  return box.x1 >= b.x1 && box.y1 >= b.y1 && box.x2 <= b.x2 && box.y2 <= b.y2;
}

// Clear: within the bounds and off every band and mark.
bool Box_Clear(const Screen_Label_Mark &box, const Screen_Label_Bands *keep_clear,
               const Screen_Label_Mark &own) {
  return In_Bounds(box, keep_clear) && Box_Hits(box, keep_clear, own, true) == 0;
}

bool Has_Marks(const Screen_Label_Bands *keep_clear) {
  return keep_clear && keep_clear->marks && keep_clear->mark_count > 0;
}

// The label's box at the origin: its advance across and the column after it
// (where a last glyph's faint edge may ink), the rows it inks from
// Label_Ascent above the base line to the base line's row, where the edges
// of its glyphs ink faintly (or its descent below).
Screen_Label_Mark Box_At(int x, int y, int width, int descent) {
  return {x, y - Label_Ascent, x + width, y - 1 + std::max(descent, 1), 0};
}

// The hits of a label's box moved along x (or its base line along y) over
// the positions lo..hi, the other axis fixed, as Box_Hits counts them: a
// box mark, or a level or upright line, meets the box over an interval of
// positions, reckoned once; only a sloped line is tried at each position.
class Hits_Along {
public:
  // at_lo: the label's box at position lo.
  Hits_Along(const Screen_Label_Bands *keep_clear, const Screen_Label_Mark &own, bool along_x,
             const Screen_Label_Mark &at_lo, int lo, int hi)
      : keep_clear_(keep_clear), along_x_(along_x), at_lo_(at_lo), lo_(lo) {
    if (!Has_Marks(keep_clear) || hi < lo) return;
    weight_.assign(static_cast<size_t>(hi - lo) + 2, 0);
    // The box's grown extent across the move, and along it at position p:
    // p + a - Mark_Clear to p + b + Mark_Clear.
    const int f1 = (along_x ? at_lo.y1 : at_lo.x1) - Mark_Clear;
    const int f2 = (along_x ? at_lo.y2 : at_lo.x2) + Mark_Clear;
    const int a = (along_x ? at_lo.x1 : at_lo.y1) - lo, b = (along_x ? at_lo.x2 : at_lo.y2) - lo;
    for (int i = 0; i < keep_clear->mark_count; ++i) {
      const Screen_Label_Mark &m = keep_clear->marks[i];
      const int across_lo = along_x ? std::min(m.y1, m.y2) : std::min(m.x1, m.x2);
      const int across_hi = along_x ? std::max(m.y1, m.y2) : std::max(m.x1, m.x2);
      if (across_hi < f1 || across_lo > f2) continue;
      // Its own line and ticks are tried at each position, for touching.
      if (Own_Mark(m, own)) {
        own_.push_back(m);
        continue;
      }
      if (m.line && m.x1 != m.x2 && m.y1 != m.y2) {
        sloped_.push_back(m);
        continue;
      }
      const int m_lo = along_x ? std::min(m.x1, m.x2) : std::min(m.y1, m.y2);
      const int m_hi = along_x ? std::max(m.x1, m.x2) : std::max(m.y1, m.y2);
      const int from = std::max(lo, m_lo - b - Mark_Clear),
                to = std::min(hi, m_hi - a + Mark_Clear);
      if (from > to) continue;
      const int w = m.line ? 1 : Box_Weight;
      weight_[static_cast<size_t>(from - lo)] += w;
      weight_[static_cast<size_t>(to - lo) + 1] -= w;
    }
    for (size_t i = 1; i < weight_.size(); ++i) weight_[i] += weight_[i - 1];
  }
  // The hits at position p (lo..hi); with stop set, 1 at the first.
  int hits(int p, bool stop) const {
    if (!keep_clear_) return 0;
    const Screen_Label_Mark box = At(p);
    int hits = Band_Hits(box, *keep_clear_, stop);
    if ((stop && hits) || weight_.empty()) return hits;
    hits += weight_[static_cast<size_t>(p - lo_)];
    if (stop && hits) return 1;
    const Screen_Label_Mark grown = {box.x1 - Mark_Clear, box.y1 - Mark_Clear, box.x2 + Mark_Clear,
                                     box.y2 + Mark_Clear, 0};
    for (const Screen_Label_Mark &m : sloped_)
      if (Segment_Meets_Box(m.x1, m.y1, m.x2, m.y2, grown)) {
        if (stop) return 1;
        ++hits;
      }
    const Screen_Label_Mark touch = {box.x1 - 1, box.y1 - 1, box.x2 + 1, box.y2 + 1, 0};
    for (const Screen_Label_Mark &m : own_)
      if (Segment_Meets_Box(m.x1, m.y1, m.x2, m.y2, touch)) {
        if (stop) return 1;
        ++hits;
      }
    return hits;
  }
  bool clear(int p) const { return In_Bounds(At(p), keep_clear_) && hits(p, true) == 0; }

private:
  Screen_Label_Mark At(int p) const {
    const int d = p - lo_;
    return along_x_ ? Screen_Label_Mark{at_lo_.x1 + d, at_lo_.y1, at_lo_.x2 + d, at_lo_.y2, 0}
                    : Screen_Label_Mark{at_lo_.x1, at_lo_.y1 + d, at_lo_.x2, at_lo_.y2 + d, 0};
  }
  const Screen_Label_Bands *keep_clear_;
  bool along_x_;
  Screen_Label_Mark at_lo_;
  int lo_;
  std::vector<int> weight_;
  std::vector<Screen_Label_Mark> sloped_, own_;
};

// The least shift of x within [from, to] (from x outward) that leaves the
// label's box clear at base line y; false when none does.
bool Clear_Along_X(int *x, int y, int from, int to, int width, int descent,
                   const Screen_Label_Bands *keep_clear, const Screen_Label_Mark &own) {
  const Hits_Along along(keep_clear, own, true, Box_At(from, y, width, descent), from, to);
  for (int d = 0; d <= to - from; ++d)
    for (int sign : {-1, 1}) {
      const int at = *x + sign * d;
      if (at < from || at > to) continue;
      if (along.clear(at)) {
        *x = at;
        return true;
      }
      if (d == 0) break;
    }
  return false;
}

// The clear place nearest the label's own place (x, y) around a dimension
// from (x1, y1) to (x2, y2) of any slope: beside the line along its span
// (Near px off it, clear of the ticks at its ends) and past the ticks, on
// both sides, and beyond both ends on the line's run; beyond the span only
// the marks count. False when none is clear.
bool Nearest_Clear_Place(int x1, int y1, int x2, int y2, int width, int descent,
                         const Screen_Label_Bands *keep_clear, const Screen_Label_Mark &own, int *x,
                         int *y) {
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  if (len <= 0.0 || !keep_clear) return false;
  const double ux = dx / len, uy = dy / len, nx = -uy, ny = ux;
  const double W = width, H = Label_Ascent + descent;
  // Half the box across the line and along it.
  const double across = 0.5 * W * std::fabs(nx) + 0.5 * H * std::fabs(ny);
  const double along = 0.5 * W * std::fabs(ux) + 0.5 * H * std::fabs(uy);
  const int Near = Mark_Clear + 2, Past = Tick_Reach + Mark_Clear + 1;
  const int top = std::min(y1, y2), bottom = std::max(y1, y2);
  const int left = std::min(x1, x2), right = std::max(x1, x2);
  const Screen_Label_Bands marks_only = {0,
                                         {},
                                         {},
                                         keep_clear->marks,
                                         keep_clear->mark_count,
                                         keep_clear->bounded,
                                         keep_clear->bounds};
  struct Place {
    long cost;
    int x, y;
  };
  std::vector<Place> places;
  const auto add = [&](double t, double off) {
    // The box's centre at t along the line and off across it, as an origin.
    const double cx = x1 + ux * t + nx * off, cy = y1 + uy * t + ny * off;
    const int ox = static_cast<int>(std::lround(cx - 0.5 * (W - 1)));
    const int oy = static_cast<int>(std::lround(cy - 0.5 * (H - 1))) + Label_Ascent;
    places.push_back({std::labs(ox - *x) + std::labs(oy - *y), ox, oy});
  };
  const int reach = static_cast<int>(std::ceil(along)) + Mark_Clear + 2;
  const int t_end = static_cast<int>(std::floor(std::fmin(len, 1e7)));
  // Along a very long line only the stretch of a few hundred pixels about
  // the label's own place.
  const double t_own = (*x + 0.5 * W - x1) * ux + (*y - 0.5 * H - y1) * uy;
  const int Window = 400;
  const int t_lo = static_cast<int>(std::fmax(-reach - Tick_Reach, t_own - Window));
  const int t_hi = static_cast<int>(std::fmin(t_end + reach + Tick_Reach, t_own + Window));
  places.reserve(static_cast<size_t>(std::max(0, t_hi - t_lo + 1)) * 4 + 2 * Tick_Reach + 2);
  for (int side : {1, -1}) {
    const double near_off = side * (Near + across), past_off = side * (Past + across);
    for (int t = t_lo; t <= t_hi; ++t) {
      // Next to the line only between its ticks or wholly beyond them.
      if ((t >= reach && t <= t_end - reach) || t <= -reach || t >= t_end + reach) add(t, near_off);
      add(t, past_off);
    }
  }
  for (int d = 0; d <= Tick_Reach; ++d) {
    add(-reach - d, 0.0);
    add(t_end + reach + d, 0.0);
  }
  std::stable_sort(places.begin(), places.end(),
                   [](const Place &a, const Place &b) { return a.cost < b.cost; });
  for (const Place &p : places) {
    const Screen_Label_Mark box = Box_At(p.x, p.y, width, descent);
    // On the rows or columns the dimension spans the bands count too.
    const bool on_span =
        dx == 0.0   ? box.y2 >= top && box.y1 <= bottom
        : dy == 0.0 ? box.x2 >= left && box.x1 <= right
                    : box.y2 >= top && box.y1 <= bottom && box.x2 >= left && box.x1 <= right;
    if (Box_Clear(box, on_span ? keep_clear : &marks_only, own)) {
      *x = p.x, *y = p.y;
      return true;
    }
  }
  return false;
}

} // namespace

int Screen_Dimension_Has_Length(int x1, int y1, int x2, int y2) {
  return x1 != x2 || y1 != y2;
}

Screen_Label_Mark Screen_Label_Box(const char *text, int x, int y) {
  return Box_At(x, y, Label_Width(text), Has_Descender(text) ? Label_Descent : 0);
}

int Screen_Label_Clear(const char *text, int x, int y, const Screen_Label_Bands *keep_clear) {
  const Screen_Label_Mark none = {0, 0, 0, 0, 0};
  return Box_Clear(Screen_Label_Box(text, x, y), keep_clear, none) ? 1 : 0;
}

int Screen_Label_Box_Clear(const Screen_Label_Mark &box, const Screen_Label_Bands *keep_clear) {
  const Screen_Label_Mark none = {0, 0, 0, 0, 0};
  return Box_Clear(box, keep_clear, none) ? 1 : 0;
}

int Screen_Dimension_Label_Origin(int x1, int y1, int x2, int y2, const char *text, int placement,
                                  int escape, const Screen_Label_Bands *keep_clear, int *x,
                                  int *y) {
  // The text is reckoned at 6 px a character.
  const int n = Text_Length(text);
  const long mid_x = (static_cast<long>(x1) + x2) / 2, mid_y = (static_cast<long>(y1) + y2) / 2;
  const int descent = Has_Descender(text) ? Label_Descent : 0;
  switch (placement) {
  case 0:
    *x = static_cast<int>(mid_x - 3L * n), *y = y1 - 2;
    break;
  case 1:
    *x = x1 + 4, *y = static_cast<int>(mid_y + 3);
    break;
  case 2:
    *x = static_cast<int>(mid_x - 3L * n), *y = static_cast<int>(mid_y + 10);
    break;
  default:
    return 1;
  }
  if (escape < 0) return 1;
  const int width = Label_Width(text);
  const Screen_Label_Mark own = {x1, y1, x2, y2, 1};
  // Every place tried lies within a label's width and a tick's and a
  // label's height around the dimension: only the marks there can meet it.
  const bool with_marks = Has_Marks(keep_clear);
  std::vector<Screen_Label_Mark> in_region;
  Screen_Label_Bands near_keep_clear;
  if (with_marks) {
    const int reach = width + Tick_Reach + Label_Ascent + Label_Descent + 4 * Mark_Clear + 4;
    const Screen_Label_Mark region = {
        std::min({x1, x2, *x}) - reach, std::min({y1, y2, *y}) - reach,
        std::max({x1, x2, *x}) + reach, std::max({y1, y2, *y}) + reach, 0};
    in_region.reserve(static_cast<size_t>(keep_clear->mark_count));
    for (int i = 0; i < keep_clear->mark_count; ++i) {
      const Screen_Label_Mark &m = keep_clear->marks[i];
      if (std::min(m.x1, m.x2) <= region.x2 && region.x1 <= std::max(m.x1, m.x2) &&
          std::min(m.y1, m.y2) <= region.y2 && region.y1 <= std::max(m.y1, m.y2))
        in_region.push_back(m);
    }
    near_keep_clear = *keep_clear;
    near_keep_clear.marks = in_region.data();
    near_keep_clear.mark_count = static_cast<int>(in_region.size());
    keep_clear = &near_keep_clear;
  }
  const auto clear = [&](int at_x, int base) {
    return Box_Clear(Box_At(at_x, base, width, descent), keep_clear, own);
  };
  // Beyond its span a label is not on the rows its chain names: there only
  // the marks count.
  const Screen_Label_Bands marks_only = {0,
                                         {},
                                         {},
                                         keep_clear ? keep_clear->marks : nullptr,
                                         keep_clear ? keep_clear->mark_count : 0,
                                         keep_clear ? keep_clear->bounded : 0,
                                         keep_clear ? keep_clear->bounds
                                                    : Screen_Label_Mark{0, 0, 0, 0, 0}};
  const auto clear_of_marks = [&](int at_x, int base) {
    return Box_Clear(Box_At(at_x, base, width, descent), &marks_only, own);
  };
  // Between ticks: a descender stays off its own line above it, and a label
  // the room between the ticks cannot hold clear of the end circles goes
  // above them.
  if (placement == 0 && y1 == y2) {
    const int lo = std::min(x1, x2), hi = std::max(x1, x2);
    const int left = *x, right = *x + width;
    const int inside = left <= hi && right > lo;
    const int fits = left >= lo + End_Radius + 1 && right <= hi - End_Radius;
    const int above_ticks = inside && !fits;
    const int on_line = descent ? y1 - Label_Clear - descent : *y;
    *y = above_ticks ? y1 - Tick_Reach - Label_Clear - descent : on_line;
    if (!keep_clear || clear(*x, *y)) return 1;
    // Along the line: between the ticks clear of the end circles, or above
    // them with the label's middle over the dimension; then on the other
    // side of the line, below it (or below the ticks); then beyond either
    // end, 2 clear pixels off the tick.
    const int from = above_ticks ? lo - width / 2 : lo + End_Radius + 1;
    const int to = above_ticks ? hi - width / 2 : hi - End_Radius - width;
    const int below = above_ticks ? y1 + Tick_Reach + Label_Clear + 1 + Label_Ascent
                                  : y1 + End_Radius + Label_Clear + 1 + Label_Ascent;
    for (int base : {*y, below}) {
      int at = *x;
      if (Clear_Along_X(&at, base, from, to, width, descent, keep_clear, own)) {
        *x = at, *y = base;
        return 1;
      }
    }
    const int second_first = (escape & 3) == DIMENSION_LABEL_BEYOND_SECOND;
    const int before_first =
        (x1 <= x2) != second_first ? lo - Mark_Clear - width : hi + Mark_Clear + 1;
    const int after_second =
        (x1 <= x2) != second_first ? hi + Mark_Clear + 1 : lo - Mark_Clear - width;
    if (with_marks)
      for (int at : {before_first, after_second})
        if (clear_of_marks(at, on_line)) {
          *x = at, *y = on_line;
          return 1;
        }
    // Else the clear place nearest its own around the dimension; a label
    // that finds none is left out.
    return Nearest_Clear_Place(x1, y1, x2, y2, width, descent, keep_clear, own, x, y) ? 1 : 0;
  }
  if (placement == 1 && x1 == x2) {
    const int left = (escape & DIMENSION_LABEL_LEFT) != 0, end = escape & 3;
    if (left) *x = x1 - 4 - width;
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    const auto inside_span = [&](int base) {
      return base - Label_Ascent > top && base + descent < bottom;
    };
    const int rows_from = *y - Label_Ascent, rows_to = *y + descent;
    const int on_tick =
        (rows_from <= top && top <= rows_to) || (rows_from <= bottom && bottom <= rows_to);
    // Past the ticks on the label's side, and on the other side.
    const int past_x =
        left ? x1 - Tick_Reach - Label_Clear - 1 - width : x1 + Tick_Reach + Label_Clear + 1;
    const int other_past_x =
        left ? x1 + Tick_Reach + Label_Clear + 1 : x1 - Tick_Reach - Label_Clear - 1 - width;
    if (!on_tick) {
      // Along its own span, the least shift that clears the bands and marks;
      // with marks then on the other side of the line, or past the ticks.
      if (!keep_clear || clear(*x, *y)) return 1;
      const int sides[3] = {*x, left ? x1 + 4 : x1 - 4 - width, past_x};
      const int y_lo = *y - (bottom - top), y_hi = *y + (bottom - top);
      for (int k = 0; k < (with_marks ? 3 : 1); ++k) {
        const Hits_Along along(keep_clear, own, false, Box_At(sides[k], y_lo, width, descent), y_lo,
                               y_hi);
        for (int d = k ? 0 : 1; d <= bottom - top; ++d)
          for (int sign : {-1, 1})
            if (inside_span(*y + sign * d) && along.clear(*y + sign * d)) {
              *x = sides[k], *y += sign * d;
              return 1;
            }
      }
      // No clear place along the span: the clear place nearest its own
      // around the dimension, beyond its ends too; left out when there is
      // none.
      return Nearest_Clear_Place(x1, y1, x2, y2, width, descent, keep_clear, own, x, y) ? 1 : 0;
    }
    // Beyond the end the escape names, or past the ticks; with marks the
    // first of these places (then beyond the other end, past the ticks on
    // the other side) clear of them, none when neither is: the label cannot
    // fit its span.
    const int first_x = *x, first_y = *y;
    const auto beyond = [&](int at) {
      return at == top ? top - Label_Clear - descent - 1 : bottom + Label_Ascent + Label_Clear + 1;
    };
    int places[5][2], count = 0;
    if (end == DIMENSION_LABEL_BEYOND_FIRST || end == DIMENSION_LABEL_BEYOND_SECOND) {
      const int at = (end == DIMENSION_LABEL_BEYOND_FIRST) == (y1 <= y2) ? top : bottom;
      places[count][0] = first_x, places[count++][1] = beyond(at);
      places[count][0] = first_x, places[count++][1] = beyond(at == top ? bottom : top);
    }
    places[count][0] = past_x, places[count++][1] = first_y;
    places[count][0] = other_past_x, places[count++][1] = first_y;
    *x = places[0][0], *y = places[0][1];
    if (!with_marks) return 1;
    // Each place, or the least shift of it along the line by up to half the
    // label's height (past the ticks: not across them).
    for (int k = 0; k < count; ++k)
      for (int d = 0; d <= Label_Ascent / 2; ++d)
        for (int sign : {-1, 1}) {
          const int base = places[k][1] + sign * d;
          const int past = places[k][0] == past_x || places[k][0] == other_past_x;
          if (d && !past) break;
          if (clear_of_marks(places[k][0], base)) {
            *x = places[k][0], *y = base;
            return 1;
          }
          if (!d) break;
        }
    return Nearest_Clear_Place(x1, y1, x2, y2, width, descent, keep_clear, own, x, y) ? 1 : 0;
  }
  // A sloped dimension: its own place, else the clear place nearest it.
  if (!keep_clear || clear(*x, *y)) return 1;
  return Nearest_Clear_Place(x1, y1, x2, y2, width, descent, keep_clear, own, x, y) ? 1 : 0;
}

namespace {

int Draw_Dimension(int x1, int y1, int x2, int y2, const char *text, int placement, int escape,
                   const Screen_Label_Bands *keep_clear, Screen_Label_Mark *placed = nullptr,
                   int dx = 0, int dy = 0) {
  if (!Screen_Dimension_Has_Length(x1, y1, x2, y2)) return 0;
  // A small disc under each end circle.
  static const unsigned char Disc[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
  // The line, its end marks and its label are one figure for the layout
  // check of the screen.
  const struct Group {
    Group() { Zek_Layout_Group_Begin(); }
    ~Group() { Zek_Layout_Group_End(); }
  } group;
  pxFgc(UI_Palette.UI_Black);
  pxSFnt(ZEK_FONT_NORMAL);
  pxTkLn(x1, y1, x2, y2, 1);
  const int ends[2][2] = {{x1, y1}, {x2, y2}};
  for (const auto &e : ends) {
    if (UI_Palette.UI_White >= 0) {
      pxFgc(UI_Palette.UI_White);
      pxMask(e[0] - 2, e[1] - 2, e[0] + 2, e[1] + 2, Disc, 1);
      pxFgc(UI_Palette.UI_Black);
    }
    pxCrcl(e[0], e[1], 2);
  }
  if (!text || placement < 0 || placement > 2) return 0;
  int x = 0, y = 0;
  if (!Screen_Dimension_Label_Origin(x1, y1, x2, y2, text, placement, escape, keep_clear, &x, &y))
    return 0;
  pxText(x + dx, y + dy, text, Text_Length(text));
  if (placed) *placed = Screen_Label_Box(text, x + dx, y + dy);
  return 1;
}

} // namespace

void Draw_Screen_Dimension_Line(int x1, int y1, int x2, int y2, const char *text, int placement) {
  Draw_Dimension(x1, y1, x2, y2, text, placement, -1, nullptr);
}

void Draw_Screen_Dimension_Line_Moved(int x1, int y1, int x2, int y2, const char *text,
                                      int placement, int dx, int dy) {
  Draw_Dimension(x1, y1, x2, y2, text, placement, -1, nullptr, nullptr, dx, dy);
}

void Draw_Screen_Chain_Dimension(int x1, int y1, int x2, int y2, const char *text, int placement,
                                 int escape) {
  Draw_Dimension(x1, y1, x2, y2, text, placement, escape < 0 ? 0 : escape, nullptr);
}

int Draw_Screen_Chain_Dimension_Clear_Of(int x1, int y1, int x2, int y2, const char *text,
                                         int placement, int escape,
                                         const Screen_Label_Bands *keep_clear,
                                         Screen_Label_Mark *placed) {
  return Draw_Dimension(x1, y1, x2, y2, text, placement, escape < 0 ? 0 : escape, keep_clear,
                        placed);
}
