// Graphic text: DejaVu Sans glyphs scaled by the character height and the
// expansion factor, spaced by the character spacing and turned by the
// orientation; measured from the fixed metric table like the screen text.
#include <cairo.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <vector>

#include "platform/orvantwin/font_metrics.h"
#include "platform/orvantwin/zekfont.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_int.h"
#include "platform/orvantwin/zekpx_record.h"

namespace {

// Ascent, descent and capital height of DejaVu Sans in em, as the screen text.
const double ASCENT_EM = 0.928, DESCENT_EM = 0.236, CAP_EM = 0.729;

// Kept across calls: the setters store any value unchecked, and pxGBTt and the width functions
// read whatever was set last.
double Char_Height = 12.0;
double Expansion = 1.0;
double Spacing = 0.0;
// The base line runs along (-cos, -sin) of this angle with y downwards, so pi gives (1, 0), plain
// left to right, and pi / 2 gives (0, -1), upwards.
double Orientation = M_PI;

size_t Length(const char *text) {
  return text ? strlen(text) : 0;
}

// Advance of the byte under the state, without the spacing.
double Advance(unsigned char byte) {
  // Multiplying by the double height first keeps the division from truncating: an advance of 1000
  // in an em of 2000 units at height 12 and expansion 1.5 gives 9 px.
  return Font_Metric_Width(FONT_METRIC_REGULAR, byte) * Char_Height * Expansion /
         Font_Metric_Units_Per_Em();
}

double Text_Width(const char *text, size_t n) {
  double w = 0.0;
  for (size_t i = 0; i < n; ++i) w += Advance(static_cast<unsigned char>(text[i]));
  // Spacing is a fraction of the character height and counts only between characters: three of
  // them at height 20 and spacing 0.1 add 2 * 0.1 * 20 = 4 px.
  if (n > 1) w += static_cast<double>(n - 1) * Spacing * Char_Height;
  return w;
}

} // namespace

void pxChH(double height) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxChH %g", height);
  Char_Height = height;
}

void pxExpF(double factor) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxExpF %g", factor);
  Expansion = factor;
}

void pxSpac(double spacing) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxSpac %g", spacing);
  Spacing = spacing;
}

void pxOrnt(double angle, double second) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxOrnt %g %g", angle, second);
  Orientation = angle;
}

// The width is measured along the base line, so the orientation does not change it; a null text
// gives 0.
void pxQGTX(const char *text, double extent[2]) {
  if (!extent) return;
  extent[0] = 0.0;
  extent[1] = Text_Width(text, Length(text));
}

void pxGBTt(int x1, int y1, int x2, int y2, const char *text, int flags) {
  const Zek_Px_Call call;
  if (call.record)
    Zek_Px_Record("pxGBTt %d %d %d %d %s %d", x1, y1, x2, y2, Zek_Px_Quoted(text, -1).c_str(),
                  flags);
  const size_t len = Length(text);
  // Written as !(x > 0) so that NaN is turned away along with zero and negative values. The call
  // has been recorded by then, even if it draws nothing.
  if (len == 0 || !(Char_Height > 0.0) || !(Expansion > 0.0) || !std::isfinite(Orientation)) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  const int code =
      flags >= ZEK_ALIGN_CODE ? flags - ZEK_ALIGN_CODE : ZEK_ALIGN_LEFT + ZEK_ALIGN_BASELINE;
  // The low three bits hold the horizontal alignment, the remaining bits the vertical one.
  const int h = code & 7, v = code & ~7;
  const double width = Text_Width(text, len);
  // Base line direction d and the normal n towards the descenders.
  const double dx = -cos(Orientation), dy = -sin(Orientation);
  const double nx = -dy, ny = dx;
  // (rx, ry) is the reference point in the rectangle; along and across then shift the text on its
  // own turned axes, so it pivots about that point. Positive across moves the base line towards
  // the descenders: centring at height 20 moves it 0.729 * 20 / 2 = 7.29 px, which puts the middle
  // of the capitals on the point.
  double rx = x1, ry = y2, along = 0.0, across = 0.0;
  if (h == ZEK_ALIGN_HCENTRE) {
    rx = (x1 + x2) / 2.0;
    along = -width / 2.0;
  } else if (h == ZEK_ALIGN_RIGHT) {
    rx = x2;
    along = -width;
  }
  if (v == ZEK_ALIGN_BOTTOM)
    across = -DESCENT_EM * Char_Height;
  else if (v == ZEK_ALIGN_VCENTRE) {
    ry = (y1 + y2) / 2.0;
    across = CAP_EM * Char_Height / 2.0;
  } else if (v == ZEK_ALIGN_TOP) {
    ry = y1;
    across = ASCENT_EM * Char_Height;
  }
  const double sx = rx + along * dx + across * nx, sy = ry + along * dy + across * ny;

  // Opened before anything is plotted, so that the blended pixels are credited to this text item.
  Zek_Layout_Scope layout(ZEK_LAYOUT_TEXT, Zek_Foreground_RGB(), "pxGBTt");
  layout.Join_Same_Text(text, len, x1, y2, -1, x1);
  Zek_Canvas c;
  if (!Zek_Canvas_Open(&c)) return;
  cairo_font_face_t *face = Zek_Font_Face(0, 0);
  if (!face) {
    Zek_Canvas_Close(&c);
    return;
  }
  // Pixels the text can cover: its advance box widened by an em.
  double bx1 = sx, by1 = sy, bx2 = sx, by2 = sy;
  const double ts[2] = {-Char_Height, width + Char_Height};
  const double us[2] = {-1.25 * Char_Height, 0.5 * Char_Height};
  for (double t : ts)
    for (double u : us) {
      const double px = sx + t * dx + u * nx, py = sy + t * dy + u * ny;
      bx1 = std::min(bx1, px);
      bx2 = std::max(bx2, px);
      by1 = std::min(by1, py);
      by2 = std::max(by2, py);
    }
  // The box is cut to the inclusive clip, so the mask is never larger than the part that can show.
  const long mx1 = std::max<long>(static_cast<long>(std::max(floor(bx1), -1e9)), c.cx1);
  const long my1 = std::max<long>(static_cast<long>(std::max(floor(by1), -1e9)), c.cy1);
  const long mx2 = std::min<long>(static_cast<long>(std::min(ceil(bx2), 1e9)), c.cx2);
  const long my2 = std::min<long>(static_cast<long>(std::min(ceil(by2), 1e9)), c.cy2);
  if (mx1 > mx2 || my1 > my2) {
    Zek_Canvas_Close(&c);
    return;
  }
  std::vector<cairo_glyph_t> glyphs;
  double pen = 0.0;
  for (size_t i = 0; i < len; ++i) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    const unsigned int index = Zek_Font_Glyph(0, 0, b);
    // A byte without a glyph draws nothing but still moves the pen, keeping the drawn text in step
    // with Text_Width, which the alignment used.
    if (index != 0) {
      cairo_glyph_t g;
      g.index = index;
      // Glyph positions are relative to the mask, whose top left pixel is (mx1, my1) on the
      // target.
      g.x = sx + pen * dx - mx1;
      g.y = sy + pen * dy - my1;
      glyphs.push_back(g);
    }
    pen += Advance(b) + Spacing * Char_Height;
  }
  const int mw = static_cast<int>(mx2 - mx1 + 1), mh = static_cast<int>(my2 - my1 + 1);
  cairo_surface_t *mask = cairo_image_surface_create(CAIRO_FORMAT_A8, mw, mh);
  if (glyphs.empty() || cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(mask);
    Zek_Canvas_Close(&c);
    return;
  }
  cairo_t *cr = Zek_Glyph_Mask_Context(mask);
  cairo_set_font_face(cr, face);
  cairo_matrix_t m;
  const double gw = Char_Height * Expansion;
  // The font's x axis maps to d and its y axis to n; the expansion stretches only the first, so
  // glyphs widen without growing taller.
  cairo_matrix_init(&m, dx * gw, dy * gw, nx * Char_Height, ny * Char_Height, 0.0, 0.0);
  cairo_set_font_matrix(cr, &m);
  cairo_show_glyphs(cr, glyphs.data(), static_cast<int>(glyphs.size()));
  // Needs the context with its font still set and the glyphs already drawn in the mask, hence
  // after cairo_show_glyphs and before cairo_destroy.
  Zek_Layout_Add_Glyphs(layout, cr, mask, glyphs.data(), static_cast<int>(glyphs.size()), mx1, my1);
  cairo_destroy(cr);
  Zek_Canvas_Blend_Mask(&c, mask, mx1, my1);
  cairo_surface_destroy(mask);
  Zek_Canvas_Close(&c);
}
