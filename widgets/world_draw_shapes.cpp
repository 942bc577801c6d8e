// Drawing in world units through the process-wide transformation: points,
// lines, bands, rectangles, circles, polygons, arrows, axes, dimensions, texts.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "priv/wtools/tamo.h"
#include "widgets/viewarea.h"
#include "widgets/world_draw.h"
#include "zeklib/zekgeom.h"

namespace {

// Origin, angle in radians and scales of the mapping. A scale may be negative to flip an axis, but
// zero would make Transform_Point_From_Screen divide by zero.
struct World_Transform {
  double x0, y0, a, sx, sy;
};
World_Transform Transform = {0.0, 0.0, 0.0, 1.0, 1.0};
// Shared by lines and points. Zero or less suppresses lines.
int Line_Width = 1;
// Kept beside the library's own setting because Draw_World_Line has to send it again for each
// parallel line.
int Line_Style = 0;

// 72 steps of this angle make the full turn used for circles and round points.
const double DEGREE_5 = 5.0 * M_PI / 180.0;

// Half away from zero.
int Round_Px(double v) {
  // The cast cuts toward zero, so negative values need the -0.5: -2.6 becomes -3, while adding 0.5
  // would give -2.
  return static_cast<int>(v >= 0.0 ? v + 0.5 : v - 0.5);
}

// The coordinates arrive as copies, so mapping them in place leaves the caller's values alone.
void Map(double x, double y, int *px, int *py) {
  Transform_Point_To_Screen(&x, &y);
  *px = Round_Px(x);
  *py = Round_Px(y);
}

// Maps n world points and fills the polygon they make.
void Fill_Mapped(int n, const double *x, const double *y) {
  // Without this test a negative n would turn into a huge size in the allocation below.
  if (n < 1) return;
  int *px = static_cast<int *>(Calloc_Or_Exit(sizeof(int) * static_cast<size_t>(n)));
  int *py = static_cast<int *>(Calloc_Or_Exit(sizeof(int) * static_cast<size_t>(n)));
  for (int i = 0; i < n; ++i) Map(x[i], y[i], &px[i], &py[i]);
  pxFill(n, px, py);
  Mem_Free_Null(reinterpret_cast<void **>(&px));
  Mem_Free_Null(reinterpret_cast<void **>(&py));
}

void Set_Pattern(const unsigned short rows[16]) {
  pxSUFA(rows);
}

// Point 72 would repeat point 0 and is left out; whoever draws the points closes the ring. The
// radius is in world units, so scales of different size turn the circle into an ellipse on the
// screen.
void Circle_Points(double xc, double yc, double r, double x[72], double y[72]) {
  for (int i = 0; i < 72; ++i) {
    x[i] = xc + r * cos(i * DEGREE_5);
    y[i] = yc + r * sin(i * DEGREE_5);
  }
}

// Shared body of the left-aligned world texts. The font chosen by Pop_RFont holds until
// Push_RFont, so the drawing must stay between the two calls.
void Text_At(double x, double y, const char *text, int font, int bold) {
  int px = 0, py = 0;
  Map(x, y, &px, &py);
  Pop_RFont(font);
  pxText(px, py, text, -1);
  // Bold is made by drawing the text a second time, one pixel to the right.
  if (bold) pxText(px + 1, py, text, -1);
  Push_RFont();
}

} // namespace

// ---- Transformation --------------------------------------------------------

void Set_World_Transform(double x0, double y0, double a, double sx, double sy) {
  Transform = {x0, y0, a, sx, sy};
}

double Get_World_Scale_X(void) {
  return Transform.sx;
}

double Get_World_Scale_Y(void) {
  return Transform.sy;
}

// Shift, then turn, then scale; Transform_Point_From_Screen depends on this order. With origin
// (10, 0), a quarter turn and scales 2 and -2, the point (10, 3) maps to (6, 0).
void Transform_Point_To_Screen(double *x, double *y) {
  // Both differences are taken before either result is stored, since the results overwrite the
  // inputs.
  const double dx = *x - Transform.x0, dy = *y - Transform.y0;
  const double c = cos(Transform.a), s = sin(Transform.a);
  *x = (dx * c + dy * s) * Transform.sx;
  *y = (dy * c - dx * s) * Transform.sy;
}

// A lone coordinate is neither shifted nor turned, so it must be a length along that axis and not
// a position. With both pointers null nothing happens.
void Transform_Point_To_Screen_Partial(double *x, double *y) {
  if (x && y)
    Transform_Point_To_Screen(x, y);
  else if (x)
    *x *= Transform.sx;
  else if (y)
    *y *= Transform.sy;
}

// Undoes the mapping in reverse order: scale, turn, shift. With the origin, angle and scales of
// the example above, (6, 0) gives u = 3 and v = 0 and so returns to (10, 3).
void Transform_Point_From_Screen(double *x, double *y) {
  const double u = *x / Transform.sx, v = *y / Transform.sy;
  const double c = cos(Transform.a), s = sin(Transform.a);
  *x = Transform.x0 + u * c - v * s;
  *y = Transform.y0 + u * s + v * c;
}

// Both points go through the full mapping first, so with scales of different size the result
// depends on the direction of the segment as well as its length.
double Get_World_Pixel_Distance(double x1, double y1, double x2, double y2) {
  Transform_Point_To_Screen(&x1, &y1);
  Transform_Point_To_Screen(&x2, &y2);
  return hypot(x2 - x1, y2 - y1);
}

// ---- Settings --------------------------------------------------------------

void Set_World_Line_Width(int width) {
  Line_Width = width;
}

void Set_World_Line_Style(int style) {
  Line_Style = style;
  pxSLn(static_cast<unsigned int>(style));
}

int Get_World_Line_Style(void) {
  return Line_Style;
}

void Set_Fill_Pattern_Dots(void) {
  unsigned short rows[16];
  // Every second row is empty and the others set alternate bits, which leaves separate dots.
  for (int i = 0; i < 16; ++i) rows[i] = i % 2 == 0 ? 0x5555 : 0x0000;
  Set_Pattern(rows);
}

void Set_Fill_Pattern_Scales(void) {
  static const unsigned short quarter[4] = {0x0810, 0x0660, 0x9189, 0x6006};
  unsigned short rows[16];
  // The four rows repeat four times to fill the 16 the pattern needs.
  for (int i = 0; i < 16; ++i) rows[i] = quarter[i % 4];
  Set_Pattern(rows);
}

void Set_Fill_Pattern_Stripes(void) {
  unsigned short rows[16];
  // The same bits in each row, one in four, line up into vertical stripes.
  for (int i = 0; i < 16; ++i) rows[i] = 0x1111;
  Set_Pattern(rows);
}

int Init_Blank_Raster(Button_Raster *raster, int width, int height) {
  raster->width = width;
  raster->height = height;
  // A row step of 0 makes all rows read the same bytes, which is why one row is enough whatever
  // the height.
  raster->bytes_per_row = 0;
  // Bits are rounded up to whole bytes: width 10 takes 2. A width of zero or less still gets one
  // byte.
  const int row = width > 0 ? (width + 7) / 8 : 1;
  // The old pointer is overwritten, so a raster that is set up again must have its bits freed
  // beforehand.
  raster->bits = static_cast<unsigned char *>(Calloc_Or_Exit(static_cast<size_t>(row)));
  return 0;
}

int Get_Font_Text_Width(const char *text, int font) {
  int extra = 0;
  // The bold bit is taken off before the font is selected, and a fixed allowance stands in for it:
  // a text measuring 40 pixels gives 43, or 45 when bold.
  if (font & ZEK_STYLE_BOLD) {
    font &= ~ZEK_STYLE_BOLD;
    extra = 2;
  }
  Pop_RFont(font);
  const int width = Get_Text_Width(text);
  Push_RFont();
  return width + 3 + extra;
}

// ---- World primitives -------------------------------------------------------

void Draw_World_Point(double x, double y) {
  // Half the line width, rounded: widths 1 and 2 give radius 1 and end as a single dot, width 3
  // gives 2 and becomes a filled disc.
  const int r = Round_Px(Line_Width / 2.0);
  double px = x, py = y;
  Transform_Point_To_Screen(&px, &py);
  if (r < 2) {
    pxDot(static_cast<int>(px), static_cast<int>(py));
    return;
  }
  int vx[72], vy[72];
  // The radius is in pixels and is applied after the mapping, so the disc stays round and keeps
  // its size at any world scale.
  for (int i = 0; i < 72; ++i) {
    vx[i] = Round_Px(px + r * cos(i * DEGREE_5));
    vy[i] = Round_Px(py + r * sin(i * DEGREE_5));
  }
  pxFill(72, vx, vy);
}

void Draw_World_Line(double x1, double y1, double x2, double y2) {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  Map(x1, y1, &X1, &Y1);
  Map(x2, y2, &X2, &Y2);
  if (Line_Width <= 0) return;
  if (Line_Width == 1) {
    pxLine(X1, Y1, X2, Y2);
    return;
  }
  // Widths 2 and 3 with a style other than 0 are the only ones to get past this test; they are
  // built from single lines below.
  if (Line_Width > 3 || Line_Style == 0) {
    pxTkLn(X1, Y1, X2, Y2, Line_Width);
    return;
  }
  // Parallel one-pixel lines, each starting its dash pattern afresh.
  const int along_x = Y2 - Y1 < X2 - X1;
  // Runs over 1, 0 for width 2 and over 1, 0, -1 for width 3, one line per pixel of width.
  for (int k = 1; k >= 2 - Line_Width; --k) {
    pxSLn(static_cast<unsigned int>(Line_Style));
    if (along_x)
      pxLine(X1, Y1 + k, X2, Y2 + k);
    else
      pxLine(X1 + k, Y1, X2 + k, Y2);
  }
}

void Fill_World_Band(double x1, double y1, double x2, double y2, double w,
                     const unsigned short *pattern) {
  // Sine and cosine of a right angle, kept for segments that are vertical or nearly so, where the
  // slope below would divide by almost zero.
  double s = 1.0, c = 6.123233995736766e-17;
  if (fabs(x2 - x1) > 1e-5) {
    const double phi = atan((y2 - y1) / (x2 - x1));
    s = sin(phi);
    c = cos(phi);
  }
  // Half the width, split along the normal of the segment. For (0, 0) to (10, 0) and w = 2 this is
  // (0, 1), giving the corners (0, 1), (10, 1), (10, -1), (0, -1), in order around the band so
  // that its outline does not cross itself.
  const double ox = s * w / 2.0, oy = c * w / 2.0;
  const double x[4] = {x1 - ox, x2 - ox, x2 + ox, x1 + ox};
  const double y[4] = {y1 + oy, y2 + oy, y2 - oy, y1 - oy};
  // The given pattern replaces one chosen earlier with a Set_Fill_Pattern function, and that one
  // is not put back afterwards.
  if (pattern) pxSUFA(pattern);
  Fill_Mapped(4, x, y);
  if (pattern) pxSFA(0);
}

// Each side is mapped as a world line, so the outline turns with the frame and follows the current
// line width and style.
void Draw_World_Rectangle(double x1, double y1, double x2, double y2) {
  Draw_World_Line(x1, y1, x2, y1);
  Draw_World_Line(x2, y1, x2, y2);
  Draw_World_Line(x2, y2, x1, y2);
  Draw_World_Line(x1, y2, x1, y1);
}

void Draw_World_Rectangle_Centred(double xc, double yc, double w, double h) {
  const double x1 = xc - w / 2.0, y1 = yc - h / 2.0;
  Draw_World_Rectangle(x1, y1, x1 + w, y1 + h);
}

// Only two opposite corners are mapped and the area between them is parallel to the screen axes.
// It matches the outline of Draw_World_Rectangle while the angle is 0; for a turned frame
// Fill_World_Polygon maps every corner.
void Fill_World_Rectangle(double x1, double y1, double x2, double y2) {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  Map(x1, y1, &X1, &Y1);
  Map(x2, y2, &X2, &Y2);
  pxRect(X1, Y1, X2, Y2);
}

void Fill_World_Rectangle_Centred(double xc, double yc, double w, double h) {
  const double x1 = xc - w / 2.0, y1 = yc - h / 2.0;
  Fill_World_Rectangle(x1, y1, x1 + w, y1 + h);
}

void Clear_World_Rectangle(double x1, double y1, double x2, double y2) {
  const int saved = pxQFgc(nullptr);
  pxFgc(ZEK_ENV_WINDOW);
  Fill_World_Rectangle(x1, y1, x2, y2);
  pxFgc(saved);
}

void Draw_World_Circle(double xc, double yc, double r) {
  double x[72], y[72];
  Circle_Points(xc, yc, r, x, y);
  Draw_World_Polygon(72, x, y);
}

void Fill_World_Circle(double xc, double yc, double r) {
  double x[72], y[72];
  Circle_Points(xc, yc, r, x, y);
  Fill_Mapped(72, x, y);
}

void Draw_World_Polygon(int n, const double *x, const double *y) {
  for (int i = 0; i < n; ++i) {
    // The last point joins back to the first, so callers do not repeat it: three points give the
    // sides 0-1, 1-2 and 2-0.
    const int j = i + 1 < n ? i + 1 : 0;
    Draw_World_Line(x[i], y[i], x[j], y[j]);
  }
}

void Fill_World_Polygon(int n, const double *x, const double *y) {
  Fill_Mapped(n, x, y);
}

void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length,
                      double head_width, int filled) {
  const double length = hypot(x2 - x1, y2 - y1);
  // The head is never longer than the shaft nor wider than its own length: a shaft of 3 with a
  // head of 5 by 8 gets one of 3 by 3. A shaft of length 0 shrinks the head to the tip.
  const double hl = fmin(length, head_length), hw = fmin(hl, head_width);
  double x[4] = {x1, x2, x2, x2}, y[4] = {y1, y2, y2, y2};
  const double angle = Line_Angle(x1, y1, x2, y2);
  // Turned so that the arrow lies along the local x axis, the back corners of the head are plain
  // offsets from the tip, which is element 1.
  Transform_Points_To_Local(x, y, 4, 0.0, 0.0, angle, 1.0);
  x[2] = x[1] - hl;
  y[2] = y[1] - hw / 2.0;
  x[3] = x[1] - hl;
  y[3] = y[1] + hw / 2.0;
  // Turning by the opposite angle undoes the first turn only because both use origin 0 and scale
  // 1.
  Transform_Points_To_Local(x, y, 4, 0.0, 0.0, -angle, 1.0);
  Draw_World_Line(x1, y1, x2, y2);
  // Any value other than 1 gives an open head of two strokes.
  if (filled == 1) {
    const double hx[3] = {x2, x[2], x[3]}, hy[3] = {y2, y[2], y[3]};
    Fill_Mapped(3, hx, hy);
  } else {
    Draw_World_Line(x[2], y[2], x2, y2);
    Draw_World_Line(x[3], y[3], x2, y2);
  }
}

void Draw_World_Axis_Pair(double x0, double y0, const char *label_x, const char *label_y, double a,
                          double b, double angle, double scale) {
  // Head length in world units, smaller as the scale grows: at scale 50 it is 0.2, with a head
  // width of 0.16.
  const double l = 10.0 / scale;
  double x[2] = {0.0, a / scale}, y[2] = {0.0, b / scale};
  Transform_Points_To_Global(x, y, 2, x0, y0, angle, 1.0 / scale);
  // After the call above, element 0 is the origin of the pair and element 1 the far point. Each
  // arrow changes one coordinate only and so runs parallel to a world axis.
  Draw_World_Arrow(x[0], y[0], x[1], y[0], l, 0.8 * l, 1);
  Draw_World_Arrow(x[0], y[0], x[0], y[1], l, 0.8 * l, 1);
  if (label_x) Draw_World_Text(x[1], y[0] - 0.6 * l, label_x, ZEK_FONT_NORMAL);
  if (label_y) Draw_World_Text(x[0] + 0.6 * l, y[1], label_y, ZEK_FONT_NORMAL);
}

void Draw_World_Axis_Pair_Ext(double x0, double y0, const char *label_x, const char *label_y,
                              double unused, double a, double b, double angle, double scale) {
  (void)unused;
  Draw_World_Axis_Pair(x0, y0, label_x, label_y, a, b, angle, scale);
}

void Draw_World_Dimension_Line(int mode, double x1, double y1, double x2, double y2,
                               const char *text, const char *raised, double offset) {
  const int have_text = text && *text, have_raised = raised && *raised;
  // The character settings come before the measuring, so that the widths belong to the text as it
  // is drawn. Orientation 0 is for measuring; the direction of the line is set before drawing.
  pxExpF(0.7);
  pxSpac(0.1);
  pxOrnt(0.0, 0.0);
  double w = 0.0, w_raised = 0.0;
  if (have_text) {
    double extent[2] = {0.0, 0.0};
    pxChH(12.0);
    pxQGTX(text, extent);
    w = extent[0] + extent[1];
  }
  if (have_raised) {
    double extent[2] = {0.0, 0.0};
    pxChH(8.4);
    pxQGTX(raised, extent);
    w_raised = extent[0] + extent[1];
  }
  // The pixel coordinates are brought back to world units first, since everything after this works
  // in world units.
  if (mode == 0) {
    double x = 0.0, y = y1;
    Transform_Point_From_Screen(&x, &y);
    y1 = y;
    y = y2;
    Transform_Point_From_Screen(&x, &y);
    y2 = y;
  } else if (mode == 1) {
    double x = x1, y = 0.0;
    Transform_Point_From_Screen(&x, &y);
    x1 = x;
    x = x2;
    Transform_Point_From_Screen(&x, &y);
    x2 = x;
  }
  // In a frame turned by this angle the line is level, so end marks, overhangs and texts become
  // simple offsets in x and y.
  const double phi = Line_Angle(x1, y1, x2, y2);
  double ends_x[2] = {x1, x2}, ends_y[2] = {y1, y2};
  Transform_Points_To_Local(ends_x, ends_y, 2, 0.0, 0.0, phi, 1.0);
  const double ax = ends_x[0], ay = ends_y[0], bx = ends_x[1], by = ends_y[1];
  // Pixel distances turned into world lengths; the absolute value keeps a flipped axis from
  // reversing them. An offset of 20 at a scale of -50 gives 0.4.
  const double d = offset / fabs(Transform.sy), e = 5.0 / fabs(Transform.sx);
  const double s = bx - ax >= 0.0 ? 1.0 : -1.0;
  const double mx = (ax + bx) / 2.0, my = ay + 10.0 / fabs(Transform.sy);
  // The raised text follows the text's right end (its width measured above),
  // so that it reads as the figure after the last digit.
  const double raised_x = mx + s * (w + w_raised) / (2.0 * fabs(Transform.sx));
  // Entries 3 and 6 are the line with its overhangs, 2 and 4 the mark at the first end, 5 and 7
  // the mark at the second, 8 the text and 9 the raised text. Both arrays must keep the same
  // order. Text widths of 20 and 4 pixels put the two centres 12 pixels apart, so the texts just
  // touch.
  double px[10] = {ax, bx, ax, ax - s * e, ax, bx, bx + s * e, bx, mx, raised_x};
  double py[10] = {ay, by, ay - e, ay, ay + d, by - e, by, by + d, my, my + s * d / 2.0};
  Transform_Points_To_Global(px, py, 10, 0.0, 0.0, phi, 1.0);
  int X[10], Y[10];
  for (int i = 0; i < 10; ++i) Map(px[i], py[i], &X[i], &Y[i]);
  pxLine(X[3], Y[3], X[6], Y[6]);
  pxLine(X[2], Y[2], X[4], Y[4]);
  pxLine(X[5], Y[5], X[7], Y[7]);
  pxOrnt(M_PI - phi, 0.0);
  if (have_text) {
    // The height is set again because measuring the raised text may have left the smaller one in
    // force.
    pxChH(12.0);
    pxGBTt(X[8], Y[8], X[8], Y[8], text, ZEK_ALIGN_CENTRED);
  }
  if (have_raised) {
    pxChH(8.4);
    pxGBTt(X[9], Y[9], X[9], Y[9], raised, ZEK_ALIGN_CENTRED);
  }
}

int Format_World_Length(double length, char text[32], char raised[4]) {
  // Both texts are emptied first, so they are valid even when 1 is returned.
  text[0] = raised[0] = '\0';
  const double m = Round_To_Decimals(length, 3);
  // Written as a negated comparison so that a NaN is turned away too.
  if (!(m >= 0.01) || m > 1e12) return 1;
  const double h = 100.0 * m;
  // The small addition keeps a product just under a whole number from losing a unit: 0.29 times
  // 100 can come out as 28.999999999999996 and must give 29.
  const int r = static_cast<int>(h + 0.0001);
  const double f = Round_To_Decimals(h - r, 2);
  // The rest is in tenths of a hundredth. From 0.3 to 0.7 it shows as a raised 5; less is dropped
  // and more rounds up, so 0.122 reads "12" and 0.128 reads "13".
  const int half = f >= 0.25 && f < 0.74999;
  if (m < 1.0) {
    if (half)
      snprintf(text, 32, "%d", r);
    else
      snprintf(text, 32, "%.0f", h);
  } else {
    // Not negative when the rest is 0.8 or 0.9, which moves to the next hundredth: 1.238 gives
    // "1.24", while 1.234 gives "1.23" with a raised 5.
    const double u = Round_To_Decimals(h - 0.75 - r, 2);
    snprintf(text, 32, "%.2f", (u >= 0.0 ? r + 1 : r) * 0.01);
  }
  if (half) strcpy(raised, "5");
  return 0;
}

void Draw_World_Length_Dimension(int mode, double x1, double y1, double x2, double y2,
                                 double offset) {
  char text[32], raised[4];
  // Lengths the formatter rejects draw nothing at all, not even the line.
  if (Format_World_Length(hypot(x2 - x1, y2 - y1), text, raised) != 0) return;
  Draw_World_Dimension_Line(mode, x1, y1, x2, y2, text, raised, offset);
}

// ---- World texts ------------------------------------------------------------

void Draw_World_Text(double x, double y, const char *text, int font) {
  Text_At(x, y, text, font, 0);
}

void Draw_World_Text_Bold(double x, double y, const char *text, int font) {
  Text_At(x, y, text, font, 1);
}

void Draw_World_Text_Opt_Bold(double x, double y, const char *text, int font, int bold) {
  Text_At(x, y, text, font, bold != 0);
}

void Draw_World_Text_Right(double x, double y, const char *text, int font) {
  int px = 0, py = 0;
  Map(x, y, &px, &py);
  const int e = font & ZEK_STYLE_BOLD ? 2 : 0;
  Pop_RFont(font);
  // The library measures the font without its style bits.
  const int width = Get_Text_Width(text);
  // A text 40 pixels wide that belongs at 100 starts at 62, or at 60 when bold. The width has to
  // be measured while the font is still selected.
  pxText(px - (width + e - 2), py, text, -1);
  Push_RFont();
}

void Draw_World_Text_Aligned(double x, double y, const char *text, int font, int vertical,
                             int horizontal) {
  static const int codes[3][3] = {{204, 202, 201}, {212, 210, 209}, {228, 226, 225}};
  // Values other than those listed fall into the last row or column; vertical 4 with horizontal 1
  // picks 212.
  const int row = vertical == 0 ? 0 : (vertical == 4 ? 1 : 2);
  const int column = horizontal == 1 ? 0 : (horizontal == 4 ? 1 : 2);
  int px = 0, py = 0;
  Map(x, y, &px, &py);
  Pop_RFont(font);
  pxBTxt(px - 5, py - 5, px + 5, py + 5, text, -1, codes[row][column]);
  Push_RFont();
}
