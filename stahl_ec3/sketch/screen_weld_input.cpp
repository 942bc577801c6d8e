// The welded plates and weld seams of the welded-connection input page.
// Real intermediates become pixels by truncation toward zero.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/sketch/screen_input_sketch.h"
#include "stahl_ec3/sketch/screen_sketch.h"
#include "widgets/uipalette.h"

namespace {

const double PI = 3.14159265358979323846;

// cot, 0 where tan is 0.
double Cot_Or_Zero(double angle) {
  // Only an exact zero is caught, as at angle 0. At a right angle tan is a huge finite double, so
  // the result is about 6e-17 and vanishes in pixel sums.
  const double t = std::tan(angle);
  return t == 0.0 ? 0.0 : 1.0 / t;
}

// A length over a trigonometric value, 0 where the value is 0.
double Over_Or_Zero(double length, double v) {
  return v == 0.0 ? 0.0 : length / v;
}

// Dashed 1 px extension lines, the style set back to solid after them.
void Draw_Extension_Lines(int count, const int (*lines)[4]) {
  // The line style is state of the drawing layer, not an argument of Draw_Screen_Line, so whatever
  // is drawn next would come out dashed without the reset after the loop.
  pxSLn(ZEK_LINE_CENTRE);
  for (int i = 0; i < count; ++i)
    Draw_Screen_Line(lines[i][0], lines[i][1], lines[i][2], lines[i][3], UI_Palette.UI_Black, 1);
  pxSLn(ZEK_LINE_SOLID);
}

// The penetration depth of a fillet weld between the root and the face.
void Draw_Penetration_Dimension(int root, int face, int y0) {
  // The extension lines run 5 px past the dimension line, which lies 20 px below y0.
  const int lines[2][4] = {{root, y0, root, y0 + 25}, {face, y0, face, y0 + 25}};
  Draw_Extension_Lines(2, lines);
  Draw_Screen_Dimension_Line(root, y0 + 20, face, y0 + 20, "e", 0);
}

// Seams for plates in one line: the joint face is vertical at x0, so the triangles are drawn
// turned, the left one opening upward at the top face and the right one downward at the bottom
// face.
void Draw_Square_Butt_Seams(int x0, int y0, int E, int T2, int full_pen, int sides, int width,
                            int dims) {
  const int left = sides == SKETCH_WELD_BOTH_SIDES || sides == SKETCH_WELD_LEFT_SIDE;
  const int right = sides == SKETCH_WELD_BOTH_SIDES || sides == SKETCH_WELD_RIGHT_SIDE;
  // Two seams share the thickness, one alone may use all of it.
  const int avail = sides == SKETCH_WELD_BOTH_SIDES ? T2 / 2 : T2;
  if (full_pen) {
    if (left)
      Draw_Weld_Triangle(x0, y0 + avail, avail, avail, 0, 0, 0, 1, SKETCH_WELD_BUTT, full_pen,
                         width, 1, dims);
    if (right)
      Draw_Weld_Triangle(x0, y0 + T2 - avail, avail, avail, 0, 0, 0, 0, SKETCH_WELD_BUTT, full_pen,
                         width, 1, dims);
    return;
  }
  // c pulls the far corner back to the plate's face when the seam is larger than the room for it.
  // For the left seam with T2 = 10, both sides and E = 8, avail is 5 and c is 3: the apex lies at
  // y0 + 5, one corner at (x0 + 8, y0) and the other at (x0, y0 - 3), 3 px proud of the plate.
  const int c = avail >= E ? 0 : E - avail;
  const int depth = avail < E ? avail : E;
  if (left)
    Draw_Weld_Triangle(x0, y0 + depth, E, E, c, 0, 0, 1, SKETCH_WELD_BUTT, full_pen, width, 1,
                       dims);
  if (right)
    Draw_Weld_Triangle(x0, y0 + T2 - E, E, E, c, 0, 0, 0, SKETCH_WELD_BUTT, full_pen, width, 1,
                       dims);
}

} // namespace

// Draws one seam as a triangle with its root at (x, y). Point 1 is the end of the leg L along the
// plate, point 0 lies b above the root line and c back from that end, point 2 is the root. e and f
// place the throat's foot on the face: e above the root line, f inward from the leg's end.
void Draw_Weld_Triangle(int x, int y, int L, int b, int c, int e, int f, int left, int kind,
                        int label_off, int width, int turned, int dims) {
  if (kind == SKETCH_WELD_FILLET) turned = 0;
  if (kind != SKETCH_WELD_FILLET && kind != SKETCH_WELD_BUTT) return;
  // Screen y grows downward, so only x is mirrored for a left seam; dy is negative for both sides.
  const int sign = left ? -1 : 1;
  int dx[3] = {sign * (L - c), sign * L, 0};
  int dy[3] = {-b, 0, 0};
  int xs[3], ys[3];
  for (int i = 0; i < 3; ++i) {
    // The quarter turn takes (dx, dy) to (-dy, dx) about the corner.
    xs[i] = turned ? x - dy[i] : x + dx[i];
    // A turned left seam thus reaches right and up from the root, a turned right seam right and
    // down.
    ys[i] = turned ? y + dx[i] : y + dy[i];
  }
  Draw_Screen_Polygon(3, xs, ys, UI_Palette.UI_Pale_Green, width, UI_Palette.UI_Black);
  if (!dims) return;
  if (turned) {
    // The callers pass full_pen as label_off, so a full penetration butt seam shows no size.
    if (label_off) return;
    const int lines[2][4] = {{x + 5, y, x - 25, y}, {x + 5, ys[1], x - 25, ys[1]}};
    Draw_Extension_Lines(2, lines);
    Draw_Screen_Dimension_Line(x - 20, y, x - 20, ys[1], "a", 1);
  } else if (kind == SKETCH_WELD_BUTT) {
    if (label_off) return;
    const int lines[2][4] = {{x, y, x, y + 25}, {xs[1], ys[1], xs[1], y + 25}};
    Draw_Extension_Lines(2, lines);
    Draw_Screen_Dimension_Line(x, y + 20, xs[1], y + 20, "a", 0);
  } else {
    // The throat from the root to the face: below its middle the label would
    // lie on the seam and the plate, so it stands just outside the face,
    // beyond the line's end (its lower corner 3 px off it both ways).
    const int ex = e > 0 && f > 0 ? (left ? xs[1] + f : xs[1] - f) : (xs[0] + xs[1]) / 2;
    const int ey = e > 0 && f > 0 ? y - e : (ys[0] + ys[1]) / 2;
    int lx = 0, ly = 0;
    // Asks where the label would stand by default; the difference from the wanted place is then
    // handed over as the shift.
    Screen_Dimension_Label_Origin(x, y, ex, ey, "a", 2, -1, nullptr, &lx, &ly);
    const int ox = left ? ex - 3 - 6 : ex + 3; // 6 px a character
    Draw_Screen_Dimension_Line_Moved(x, y, ex, ey, "a", 2, ox - lx, ey - 3 - ly);
  }
}

// Places the seams at the foot of plate 2, whose middle is x0. The left seam fills the angle r,
// the right one its supplement q. The geometry must stay in step with Draw_Welded_Plates_Sketch,
// which computes the plate corners separately.
void Draw_Weld_Input_Sketch(int x0, int y0, int E, int g, int T2, int TP, int J, int kind,
                            int full_pen, int sides, double r, int width, int dims) {
  const int left = sides == SKETCH_WELD_BOTH_SIDES || sides == SKETCH_WELD_LEFT_SIDE;
  const int right = sides == SKETCH_WELD_BOTH_SIDES || sides == SKETCH_WELD_RIGHT_SIDE;
  // Written as a negation so that a NaN angle also takes the in-line branch. Fillets have no
  // in-line form and draw nothing there.
  if (!(r >= 0.001)) {
    if (kind == SKETCH_WELD_BUTT)
      Draw_Square_Butt_Seams(x0, y0, E, T2, full_pen, sides, width, dims);
    return;
  }
  // Width of plate 2 cut along plate 1: T2 = 20 at 60 degrees gives 23.
  const int A = Trunc_To_Pixel(Over_Or_Zero(T2, std::sin(r)));
  int x = x0 - A / 2;
  const double q = PI - r;
  if (kind == SKETCH_WELD_FILLET) {
    // A filler plate rules out penetration, so the "e" dimensions below are skipped too.
    if (TP > 0) g = 0;
    // E is the throat, L the leg that gives it. At 90 degrees with E = 10, L is 14, and the
    // throat's foot is at e = 7, f = 6.
    const int L = Trunc_To_Pixel(Over_Or_Zero(E, std::cos(r / 2.0)));
    // The root lies g inside plate 2, but the leg on its face starts at the plate's corner, so
    // only L - g is left. With L = 14, g = 4 and a right angle, b and c are 10 and the top point
    // falls exactly on the face at x.
    const int b = Trunc_To_Pixel((L - g) * std::sin(q));
    const int c = Trunc_To_Pixel((L - g) * (1.0 + std::cos(q)));
    const int e = Trunc_To_Pixel(E * std::sin(r / 2.0));
    const int f = Trunc_To_Pixel(L - E * std::cos(r / 2.0));
    const int L2 = Trunc_To_Pixel(Over_Or_Zero(E, std::cos(q / 2.0)));
    const int b2 = Trunc_To_Pixel((L2 - g) * std::sin(r));
    const int c2 = Trunc_To_Pixel((L2 - g) * (1.0 + std::cos(r)));
    const int e2 = Trunc_To_Pixel(E * std::sin(q / 2.0));
    const int f2 = Trunc_To_Pixel(L2 - E * std::cos(q / 2.0));
    const int on_filler = TP > J;
    int Y = y0;
    if (on_filler) {
      // Plate 2 stands on the filler, so its corner rises by TP and slides along its own slope.
      x = Trunc_To_Pixel(x + TP * Cot_Or_Zero(q));
      Y = y0 - TP;
    }
    // Leg of the right-angled seams at the filler's vertical ends. They sit 2 * E outside plate 2,
    // so they meet the filler only if the plates are drawn with H equal to 2 * E.
    const int s = Trunc_To_Pixel(E * std::sqrt(2.0));
    if (left) {
      Draw_Weld_Triangle(x + g, Y, L, b, c, e, f, 1, kind, full_pen, width, 0, dims);
      if (on_filler)
        Draw_Weld_Triangle(x - 2 * E, y0, s, s, s, 0, 0, 1, kind, full_pen, width, 0, dims);
      if (g > 0) Draw_Penetration_Dimension(x + g, x, y0);
    }
    if (right) {
      Draw_Weld_Triangle(x + A - g, Y, L2, b2, c2, e2, f2, 0, kind, full_pen, width, 0, dims);
      if (on_filler)
        Draw_Weld_Triangle(x + A + 2 * E, y0, s, s, s, 0, 0, 0, kind, full_pen, width, 0, dims);
      if (g > 0) Draw_Penetration_Dimension(x + A - g, x + A, y0);
    }
    return;
  }
  if (kind != SKETCH_WELD_BUTT) return;
  // Every seam's apex lies on plate 2's face at the seam's depth.
  const double cot_q = Cot_Or_Zero(q), cot_r = Cot_Or_Zero(r);
  if (full_pen) {
    // Each seam is as deep as it is high, and c puts its top point on the sloping face at height
    // D.
    const int D = sides == SKETCH_WELD_BOTH_SIDES ? A / 2 : A;
    if (left)
      Draw_Weld_Triangle(x + D, y0, D, D, Trunc_To_Pixel(D * cot_q), 0, 0, 1, kind, full_pen, width,
                         0, dims);
    if (right)
      Draw_Weld_Triangle(x + A - D, y0, D, D, Trunc_To_Pixel(D * cot_r), 0, 0, 0, kind, full_pen,
                         width, 0, dims);
    return;
  }
  // Root face left between two partial seams, at least 3 px: A = 30 gives G = 6 and 12 px of depth
  // for each side.
  const int G = A <= 19 ? 3 : A / 5;
  const int avail = sides == SKETCH_WELD_BOTH_SIDES ? (A - G) / 2 : A;
  // A seam larger than its room keeps size E and sticks out by E - m. With E = 15 and m = 12 at a
  // right angle, the left leg ends 3 px outside plate 2 while the top point stays on its face.
  const int m = avail < E ? avail : E;
  if (left)
    Draw_Weld_Triangle(x + m, y0, E, E, Trunc_To_Pixel(E * cot_q) + E - m, 0, 0, 1, kind, full_pen,
                       width, 0, dims);
  if (right)
    Draw_Weld_Triangle(x + A - m, y0, E, E, Trunc_To_Pixel(E * cot_r) + E - m, 0, 0, 0, kind,
                       full_pen, width, 0, dims);
}

namespace {

// The plate label inside its rectangle.
void Write_Plate_Label(int left, int top, int right, int bottom, const char *text) {
  int previous = 0;
  pxQFgc(&previous);
  pxFgc(UI_Palette.UI_Black);
  pxText((left + right) / 2, (top + bottom) / 2 + 3, text, static_cast<int>(std::strlen(text)));
  pxFgc(previous);
}

// Both plates hang from the common top edge y0 and meet at x0; their outer ends get no line, as
// the plates go on.
void Draw_Inline_Plates(int x0, int y0, int C, int T1, int T2, int i1, int i2, const char *label1,
                        const char *label2, int width, int dims) {
  const int black = UI_Palette.UI_Black;
  Fill_Screen_Rectangle(x0 - C, y0, x0, y0 + T1, UI_Palette.UI_Light_Blue);
  Draw_Screen_Line(x0 - C, y0, x0, y0, black, width);
  Draw_Screen_Line(x0 - C, y0 + T1, x0, y0 + T1, black, width);
  Draw_Screen_Line(x0, y0, x0, y0 + T1, black, width);
  Fill_Screen_Rectangle(x0, y0, x0 + C, y0 + T2, UI_Palette.UI_Pale_Blue);
  Draw_Screen_Line(x0, y0, x0 + C, y0, black, width);
  Draw_Screen_Line(x0, y0 + T2, x0 + C, y0 + T2, black, width);
  // Repeated after the second fill, which starts at x0 too. With the first joint line it makes the
  // edge as deep as the thicker plate.
  Draw_Screen_Line(x0, y0, x0, y0 + T2, black, width);
  if (dims) {
    Draw_Screen_Dimension_Line(x0 - C + 20, y0, x0 - C + 20, y0 + T1, label1, 1);
    Draw_Screen_Dimension_Line(x0 + C - 20, y0, x0 + C - 20, y0 + T2, label2, 1);
    return;
  }
  // Plate numbers below 1 get no label here, whereas the dimension lines above carry theirs
  // regardless.
  if (i1 >= 1) Write_Plate_Label(x0 - C, y0, x0, y0 + T1, label1);
  if (i2 >= 1) Write_Plate_Label(x0, y0, x0 + C, y0 + T2, label2);
}

} // namespace

// Draws plate 1 lying, plate 2 rising from it at beta, and between them a filler plate if TP is
// positive. Later shapes cover earlier ones.
void Draw_Welded_Plates_Sketch(int x0, int y0, int H, int C, int B, int TP, int T1, int T2, int i1,
                               int i2, double beta, int width, int in_line, int dims) {
  char label1[16], label2[16];
  std::snprintf(label1, sizeof label1, "t%d", i1);
  std::snprintf(label2, sizeof label2, "t%d", i2);
  if (in_line) {
    Draw_Inline_Plates(x0, y0, C, T1, T2, i1, i2, label1, label2, width, dims);
    return;
  }
  const int black = UI_Palette.UI_Black;
  const int square = std::fabs(beta - PI / 2.0) <= 0.001;
  // Within 0.001 rad of square the slope is dropped, as it could shift the top of a tall plate by
  // a pixel against its foot.
  const double k = square ? 1e-20 : Cot_Or_Zero(beta);
  // Kept as a double and cut only in the final coordinates, so rounding does not add up.
  const double A = Over_Or_Zero(T2, std::sin(beta));
  const int x1 = Trunc_To_Pixel(x0 - A / 2.0);
  const int yT = y0 - TP;
  // Plate 1, open at both ends.
  const int x1e = Trunc_To_Pixel(x1 + A + C);
  Fill_Screen_Rectangle(x1 - C, y0, x1e, y0 + T1, UI_Palette.UI_Light_Blue);
  Draw_Screen_Line(x1 - C, y0, x1e, y0, black, width);
  Draw_Screen_Line(x1 - C, y0 + T1, x1e, y0 + T1, black, width);
  if (dims) Draw_Screen_Dimension_Line(x1 - C + 20, y0 + T1, x1 - C + 20, y0, label1, 1);
  // Plate 2, open at its top.
  const int xa = Trunc_To_Pixel(x1 + TP * k), xd = Trunc_To_Pixel(xa + A);
  // A beta below 90 degrees leans right: at 60 degrees and B = 100, xb is about 57 px right of xa.
  const int xb = Trunc_To_Pixel(xa + B * k), xc = Trunc_To_Pixel(xb + A);
  int xs[4] = {xa, xb, xc, xd}, ys[4] = {yT, yT - B, yT - B, yT};
  Draw_Screen_Polygon(4, xs, ys, UI_Palette.UI_Pale_Blue, -1, -1);
  // Three single edges instead of a polygon outline, which would close the top.
  Draw_Screen_Line(xa, yT, xd, yT, black, width);
  Draw_Screen_Line(xa, yT, xb, yT - B, black, width);
  Draw_Screen_Line(xc, yT - B, xd, yT, black, width);
  if (dims) {
    if (square) {
      const int ym = Trunc_To_Pixel((2.0 * yT - B) / 2.0);
      Draw_Screen_Dimension_Line(xa, ym, xd, ym, label2, 0);
    } else if (beta < PI / 2.0) {
      // The thickness is measured square to the faces, from the top corner whose perpendicular
      // falls inside the plate: the left one here, the right one for an obtuse beta.
      Draw_Screen_Dimension_Line(xb, yT - B, Trunc_To_Pixel(xb + T2 * std::sin(beta)),
                                 Trunc_To_Pixel(yT - B + T2 * std::cos(beta)), label2, 2);
    } else {
      Draw_Screen_Dimension_Line(xc, yT - B, Trunc_To_Pixel(xc - T2 * std::sin(beta)),
                                 Trunc_To_Pixel(yT - B - T2 * std::cos(beta)), label2, 2);
    }
  }
  if (TP <= 0) return;
  // With a positive H the filler is a rectangle projecting H on both sides of plate 2; otherwise
  // it is a slanted piece continuing plate 2's faces down to plate 1.
  if (H > 0) {
    const int x3 = Trunc_To_Pixel(x1 - H + TP * k);
    Draw_Screen_Rectangle(x3, yT, Trunc_To_Pixel(x3 + 2.0 * H + A), y0, UI_Palette.UI_Beige, width,
                          black);
  } else {
    int fx[4] = {x1, xa, xd, Trunc_To_Pixel(x1 + A)}, fy[4] = {y0, yT, yT, y0};
    Draw_Screen_Polygon(4, fx, fy, UI_Palette.UI_Beige, width, black);
  }
  if (dims) Draw_Screen_Dimension_Line(x1 + T2 / 2, y0, x1 + T2 / 2, yT, "tp", 1);
}
