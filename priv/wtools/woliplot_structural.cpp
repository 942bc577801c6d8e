// Symbols of structural drawings: axis arrow, level marks, supports, ground
// hatching, measure line and the annotation of a reinforcement layer. Sizes
// are centimetres of the list graphic; each symbol is one group.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "zeklib/zekgeom.h"

namespace {

// Draws each symbol from lines, triangles and texts between Plot_Begin_Own_Group and
// Plot_End_Own_Group, which take the same Plot_Style_Save. Sizes in centimetres are divided by the
// scales in Plot_State to get model coordinates. Shapes are either laid out around the origin and
// moved into place by Transform_Points_To_Global, or placed directly by sine and cosine of the
// line's angle. Filled triangles appear only while filling_switch is set. A routine that draws
// nothing has to return before its group is opened.
const double PI = 3.14159265358979323846;
const double RADIANS_PER_DEGREE = PI / 180.0;

// Indexed by the grade argument of Plot_Rebar_Layer, so the order is part of the interface.
const char *const REBAR_GRADES[] = {"BSt 220/340", "BSt 420S", "BSt 500S"};
const int REBAR_GRADE_COUNT = 3;
// Bar diameters in mm by index; the last two entries of the table are empty.
const int REBAR_DIAMETERS[] = {6, 8, 12, 14, 16, 18, 20, 22, 25, 28, 0, 0};
// Has to match the number of table entries, as does REBAR_GRADE_COUNT, because the index checks in
// Plot_Rebar_Layer rely on them.
const int REBAR_DIAMETER_COUNT = 12;

void Write_Record_16(double value) {
  Fprintf_Checked(Oli_Graphic_File, " 16 %lf\n", value);
}

// Signs that keep level marks and supports upright on paper in windows whose
// axes run the other way.
double X_Sign(void) {
  return Plot_State.x_ascending ? 1.0 : -1.0;
}

double Y_Sign(void) {
  return Plot_State.y_mirror ? -1.0 : 1.0;
}

// Triangle of a level mark, its apex on the level (x, y).
void Level_Triangle(double x, double y, double sx, double sy, double (&px)[3], double (&py)[3]) {
  // At size 1 and a scale of 0.01 the half width is 0.16 / 0.01 = 16 model units. sx and sy carry
  // size and sign but must not be divided by the scale beforehand.
  const double half = 0.16 * sx / Plot_State.scale_x;
  const double height = 0.22 * sy / Plot_State.scale_y;
  px[0] = x;
  py[0] = y;
  px[1] = x + half;
  py[1] = y + height;
  px[2] = x - half;
  py[2] = y + height;
}

// The level text above the mark, at an upright angle.
void Level_Text(double x, double y, double sx, double sy, double size, const char *text) {
  Plot_Set_Text_Height(0.24 * size);
  Plot_State.text_angle = 0.0;
  // The text starts a little left of the apex and, at size 1, 0.11 cm beyond the triangle's base,
  // which lies at 0.22.
  Plot_Text_Rotated(x - 0.14 * sx / Plot_State.scale_x, y + 0.33 * sy / Plot_State.scale_y, text);
}

// Converts a paper length to model units along the axis direction. At 0 and 180 degrees the x
// scale applies, at 90 and 270 the y scale; any other angle, a full turn included, uses scale_max.
// Comparing after rounding to 4 decimals tolerates small errors in a computed angle.
double Axis_Shaft_Length(double length, double angle) {
  const double quarter[4] = {0.0, PI / 2.0, PI, 3.0 * PI / 2.0};
  for (int i = 0; i < 4; ++i) {
    if (Round_To_Decimals(angle - quarter[i], 4) != 0.0) continue;
    return length / (i % 2 == 0 ? Plot_State.scale_x : Plot_State.scale_y);
  }
  return length / Plot_State.scale_max;
}

} // namespace

void Plot_Axis_Arrow(double x, double y, double length, double angle, const char *label) {
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  Plot_Set_Line_Width_Class(4);
  Plot_Set_Dash(0);
  Plot_Write_Fill_Record(55);
  Plot_Set_Text_Height(0.25 * length);
  Plot_Set_Font_Selector(6);

  // Head length and width are both a fifth of the arrow's length, each converted with the scale of
  // its own axis.
  const double l = 0.2 * length / Plot_State.scale_x;
  const double h = 0.2 * length / Plot_State.scale_y;
  const double m = Axis_Shaft_Length(length, angle);
  // Shaft end, head tip and corners, label point.
  double px[5] = {m - l / 2.0, m, m - l, m - l, m + l};
  double py[5] = {0.0, 0.0, h / 2.0, -h / 2.0, 0.0};
  Transform_Points_To_Global(px, py, 5, x, y, angle, 1.0);
  // The shaft ends halfway inside the head, so its blunt end does not show at the tip. With length
  // 1 and all scales 1 it runs to 0.9, the head from 0.8 to 1, and the label sits at 1.2.
  Plot_Line(x, y, px[0], py[0]);
  if (Plot_State.filling_switch) {
    double hx[3] = {px[1], px[2], px[3]};
    double hy[3] = {py[1], py[2], py[3]};
    Plot_Triangle(hx, hy);
  }
  Plot_Text_Centered_Rotated(px[4], py[4], label);

  // A short stroke across the axis at its origin, as long as the head and centred on (x, y).
  double bx[2] = {-l / 2.0, l / 2.0};
  double by[2] = {0.0, 0.0};
  Transform_Points_To_Global(bx, by, 2, x, y, angle + PI / 2.0, 1.0);
  Plot_Line(bx[0], by[0], bx[1], by[1]);
  Plot_End_Own_Group(&save);
}

void Plot_Level_Mark(double x, double y, const char *text, int filled, double size) {
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  const double sx = size * X_Sign();
  const double sy = size * Y_Sign();
  double px[3], py[3];
  Level_Triangle(x, y, sx, sy, px, py);
  Plot_Write_Fill_Record(filled ? 64 : 0);
  // The filling goes first so that the outline remains visible on top of it.
  if (Plot_State.filling_switch) Plot_Triangle(px, py);
  Plot_Polyline(3, px, py);
  Level_Text(x, y, sx, sy, size, text);
  Plot_End_Own_Group(&save);
}

void Plot_Level_Mark_Underlined(double x, double y, const char *text, double size) {
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  // Plot_Level_Mark opens a group of its own inside this one, with its own save record.
  Plot_Level_Mark(x, y, text, 1, size);
  // Unlike in Plot_Level_Mark, these two are already divided by the scale. The strokes lie 0.08
  // and 0.16 below the level, the lower one shorter: 0.2 wide against 0.32.
  const double sx = size * X_Sign() / Plot_State.scale_x;
  const double sy = size * Y_Sign() / Plot_State.scale_y;
  Plot_Line(x - 0.16 * sx, y - 0.08 * sy, x + 0.16 * sx, y - 0.08 * sy);
  Plot_Line(x - 0.1 * sx, y - 0.16 * sy, x + 0.1 * sx, y - 0.16 * sy);
  Plot_End_Own_Group(&save);
}

void Plot_Level_Mark_Labelled(double x, double y, double line_factor, const char *text,
                              const char *second_text, int fill_color, double size) {
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  const double sx = size * X_Sign();
  const double sy = size * Y_Sign();
  Plot_Set_Line_Width(0.035 * size);
  Plot_Write_Fill_Record(fill_color);
  double px[3], py[3];
  Level_Triangle(x, y, sx, sy, px, py);
  Plot_Polyline(3, px, py);
  if (Plot_State.filling_switch) Plot_Triangle(px, py);
  // The level line starts just beyond the triangle's half width on one side and reaches
  // line_factor centimetres, times size, on the other.
  Plot_Line(x - 0.17 * sx / Plot_State.scale_x, y, x + line_factor * sx / Plot_State.scale_x, y);
  Level_Text(x, y, sx, sy, size, text);

  // Height, font and line width change only after the level text is written, since they are meant
  // for the second text, which stands beside the mark just above the level line.
  Plot_Set_Text_Height(0.2 * size);
  Plot_Set_Font_Selector(0);
  Plot_Set_Line_Width(0.02 * size);
  Write_Record_16(0.05 * size / Plot_State.scale_x);
  Plot_Text_Rotated(x + 0.25 * sx / Plot_State.scale_x, y + 0.1 * sy / Plot_State.scale_y,
                    second_text);
  Plot_End_Own_Group(&save);
}

// The apex stands at (x, y) and everything turns about it. The angle is in degrees and is negated,
// so it turns the opposite way to the radians given to Plot_Axis_Arrow.
void Plot_Support_Symbol(double x, double y, double angle, int fill_color, int hinge, int base_line,
                         double size) {
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  const double gx = X_Sign() * size / Plot_State.scale_x;
  const double gy = Y_Sign() * size / Plot_State.scale_y;
  // Apex, the two base corners, the two ends of the base line.
  double px[5] = {0.0, 0.08 * gx, -0.08 * gx, 0.08 * gx, -0.08 * gx};
  double py[5] = {0.0, -0.15 * gy, -0.15 * gy, -0.19 * gy, -0.19 * gy};
  Transform_Points_To_Global(px, py, 5, x, y, -angle * RADIANS_PER_DEGREE, 1.0);

  Plot_Write_Fill_Record(fill_color);
  if (Plot_State.filling_switch) Plot_Triangle(px, py);
  Plot_Set_Line_Width(0.015 * size);
  Plot_Polyline(3, px, py);
  if (base_line) Plot_Line(px[3], py[3], px[4], py[4]);
  // The hinge comes last because it is centred on the apex and has to lie over the triangle drawn
  // there.
  if (hinge) {
    const double diameter = 0.065 * size / Plot_State.scale_x;
    Plot_Write_Fill_Record(0);
    Plot_Arc(x, y, diameter, 0.0, 360.0);
    Plot_Filled_Circle(x, y, diameter);
  }
  Plot_End_Own_Group(&save);
}

void Plot_Ground_Hatching(double x, double y, double angle, double size) {
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  const double u = 0.15 * size / Plot_State.scale_x;
  const double v = 0.1 * size / Plot_State.scale_y;
  // Order of the points: right end of the ground line, the two upper corners from right to left,
  // left end of the ground line. The strokes below depend on it.
  double px[4] = {u, u, -u, -u};
  double py[4] = {0.0, v, v, 0.0};
  Transform_Points_To_Global(px, py, 4, x, y, -angle * RADIANS_PER_DEGREE, 1.0);

  Plot_Set_Line_Width(0.015 * size);
  Plot_Line(px[0], py[0], px[3], py[3]);
  Plot_Set_Line_Width_Class(1);
  // Six oblique strokes from the ground line up to the parallel above it.
  const double dx = (px[0] - px[3]) / 6.0;
  const double dy = (py[0] - py[3]) / 6.0;
  for (int k = 0; k < 6; ++k) {
    // Each stroke starts one step further along than it ends. At size 1 and scale 1 the step is
    // 0.3 / 6 = 0.05, so the first runs from -0.10 on the ground line to -0.15 above. Using the
    // transformed corners makes the strokes turn with the symbol.
    Plot_Line(px[3] + (k + 1) * dx, py[3] + (k + 1) * dy, px[2] + k * dx, py[2] + k * dy);
  }
  Plot_End_Own_Group(&save);
}

void Plot_Measure_Line(double x1, double y1, double x2, double y2, const char *text_above,
                       const char *text_below) {
  const bool above = text_above && text_above[0] != '\0';
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  Plot_Set_Line_Width(0.017);
  const double a = Line_Angle(x1, y1, x2, y2);
  const double c = cos(a);
  const double s = sin(a);
  const double k = 0.35 / Plot_State.scale_max;

  // Without a text above, the text below stands in a gap of the line.
  const double g = above ? 0.0
                         : static_cast<double>(strlen(text_below ? text_below : "")) * 0.0625 /
                               Plot_State.scale_max;
  // The gap reaches g to each side of the middle. It grows with the text: 8 characters give 0.5 cm
  // per side, 1 cm in all. With a text above, or none at all, g is 0 and the two halves meet.
  const double mx = (x1 + x2) / 2.0;
  const double my = (y1 + y2) / 2.0;
  Plot_Line(x1, y1, mx - g * c, my - g * s);
  Plot_Line(mx + g * c, my + g * s, x2, y2);

  // Each arrow head is two strokes of 0.35 cm, 18 degrees to either side of the line, with the tip
  // on the end point.
  const double spread[2] = {PI / 10.0, -PI / 10.0};
  for (double t : spread) {
    Plot_Line(x1 + k * cos(a + t), y1 + k * sin(a + t), x1, y1);
  }
  for (double t : spread) {
    Plot_Line(x2 - k * cos(a + t), y2 - k * sin(a + t), x2, y2);
  }

  Plot_Set_Text_Angle(a);
  Plot_Set_Text_Height(0.25);
  const double d = 0.2 / Plot_State.scale_y;
  // The offset is perpendicular to the line, to the left when looking from the first point to the
  // second. For a horizontal line drawn left to right that is towards larger y.
  Plot_Text_Centered_Rotated(mx - d * s, my + d * c, text_above);
  if (above)
    Plot_Text_Centered_Rotated(mx + d * s, my - d * c, text_below);
  else
    Plot_Text_Centered_Rotated(mx, my, text_below);
  Plot_End_Own_Group(&save);
}

void Plot_Rebar_Layer(double x1, double y1, double x2, double y2, double size, int grade,
                      int diameter, double spacing, double area, double c_value, double v_value,
                      int number) {
  // Segments shorter than 5 model units are left out entirely, as the squared length is compared
  // with 25.
  if (Square(x2 - x1) + Square(y2 - y1) < 25.0) return;
  const double D = size;
  const double sx = Plot_State.scale_x;
  const double sy = Plot_State.scale_y;
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  Plot_Set_Line_Width_Class(1);
  Plot_Set_Dash(0);
  const double a = Line_Angle(x1, y1, x2, y2);
  const double c = cos(a);
  const double s = sin(a);

  // The bar line runs on by one size beyond both end points.
  Plot_Line(x1 - c * D / sx, y1 - s * D / sy, x2 + c * D / sx, y2 + s * D / sy);
  const double ex[2] = {x1, x2};
  const double ey[2] = {y1, y2};
  const double tick = 0.5656854249492381 * 1.5 * D;
  // The oblique tick stands at 45 degrees to the line. On a horizontal line its half length of
  // about 0.85 D gives 0.6 D along and 0.6 D across.
  const double tx = cos(a + PI / 4.0) * tick / sx;
  const double ty = sin(a + PI / 4.0) * tick / sy;
  for (int i = 0; i < 2; ++i) {
    // The cross strokes reach 6.0 D to the left and 4.4 D to the right, past the centres of the
    // outermost text rows at 4.8 D and 4.0 D.
    Plot_Line(ex[i] - s * 6.0 * D / sx, ey[i] + c * 6.0 * D / sy, ex[i] + s * 4.4 * D / sx,
              ey[i] - c * 4.4 * D / sy);
    Plot_Line(ex[i] - tx, ey[i] - ty, ex[i] + tx, ey[i] + ty);
  }

  Plot_Set_Text_Angle(a);
  Plot_Set_Text_Height(2.1 * D);
  Plot_Set_Font_Selector(6);
  const double mx = (x1 + x2) / 2.0;
  const double my = (y1 + y2) / 2.0;
  // Text positions beside the segment's middle, k bar sizes to the left.
  auto text_x = [&](double k) { return mx - s * k * D / sy; };
  auto text_y = [&](double k) { return my + c * k * D / sy; };

  Plot_Text_Aligned_Rotated(text_x(1.6), text_y(1.6), PLOT_V_MIDDLE, PLOT_H_CENTRE, "%5.2f cm²",
                            area);

  // An index outside the table gives diameter 0.
  const int bar = diameter >= 0 && diameter < REBAR_DIAMETER_COUNT ? REBAR_DIAMETERS[diameter] : 0;
  double gx, gy;
  // Record 27 is written straight to the stream and so needs list coordinates. The offsets are
  // added after the conversion and therefore do not turn with the line.
  Plot_Model_To_List(text_x(4.8), text_y(4.8), &gx, &gy);
  Fprintf_Checked(Oli_Graphic_File, " 27 %.1f %.1f %%FONT%%\\%s\n", gx - 8.48 * D, gy + 1.3 * D,
                  "DURCHM.OCM");
  // Diameter index 2 with spacing 15 gives \"12/15.0\" after the leading blanks.
  Plot_Text_Aligned_Rotated(text_x(4.8), text_y(4.8), PLOT_V_MIDDLE, PLOT_H_CENTRE, "   %d/%4.1f",
                            bar, spacing);

  Plot_Set_Text_Height(1.8 * D);
  // c_value is taken in metres and printed in centimetres: 0.03 appears as \"C=3cm\".
  Plot_Text_Aligned_Rotated(text_x(-1.6), text_y(-1.6), PLOT_V_MIDDLE, PLOT_H_CENTRE,
                            "C=%.0fcm V=%.0f", c_value * 100.0, v_value);
  // An index outside the table gives no grade text.
  if (grade >= 0 && grade < REBAR_GRADE_COUNT) {
    // Numbers below 1 mean no number: grade 2 gives \"BSt 500S\", and with number 3 \"BSt 500S Nr.
    // 3\".
    if (number >= 1)
      Plot_Text_Aligned_Rotated(text_x(-4.0), text_y(-4.0), PLOT_V_MIDDLE, PLOT_H_CENTRE,
                                "%s Nr. %i", REBAR_GRADES[grade], number);
    else
      Plot_Text_Aligned_Rotated(text_x(-4.0), text_y(-4.0), PLOT_V_MIDDLE, PLOT_H_CENTRE, "%s",
                                REBAR_GRADES[grade]);
  }
  Plot_End_Own_Group(&save);
}
