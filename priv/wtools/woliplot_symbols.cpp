// Symbols of the sketches: axis cross, section cut and force arrows. Each is
// one group of records sized in paper units (divided by the larger scale),
// so that it looks the same at every drawing scale.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "zeklib/zekgeom.h"

namespace {

const double PI = 3.14159265358979323846;
const double RADIANS_PER_DEGREE = PI / 180.0;
const char MARKUP_LEAD = '\xCE';
const char MARKUP_SUBSCRIPT = '\\';

// A label "main╬\index" with at least two characters behind the markup
// letter is drawn as two texts; otherwise the index stays empty.
void Split_Axis_Label(const char *label, char (&main)[PLOT_TEXT_MAX],
                      char (&index)[PLOT_TEXT_MAX]) {
  snprintf(main, sizeof main, "%s", label);
  index[0] = '\0';
  char *lead = strchr(main, MARKUP_LEAD);
  if (!lead || lead[1] != MARKUP_SUBSCRIPT || strlen(lead + 2) < 2) return;
  snprintf(index, sizeof index, "%s", lead + 2);
  *lead = '\0';
}

// One axis arrow from (x, y) in the direction of the angle, with its label.
void Draw_Axis(double x, double y, const char *label, double length, double angle) {
  const double u = 0.18 / Plot_State.scale_max;
  const double c = length / Plot_State.scale_max;
  // Start, shaft end, tip and the two corners of the head.
  double px[5] = {0.0, 0.9 * c, c, 0.8 * c, 0.8 * c};
  double py[5] = {0.0, 0.0, 0.0, 0.1 * c, -0.1 * c};
  Transform_Points_To_Global(px, py, 5, x, y, angle, 1.0);
  Plot_Line(px[0], py[0], px[1], py[1]);
  double hx[3] = {px[2], px[3], px[4]};
  double hy[3] = {py[2], py[3], py[4]};
  Plot_Triangle(hx, hy);

  double dx = px[2] - px[0];
  double dy = py[2] - py[0];
  if (Round_To_Decimals(dx, 2) != 0.0) dx /= c;
  if (Round_To_Decimals(dy, 2) != 0.0) dy /= c;
  Plot_Set_Text_Style(0);
  if (!label) return;

  char main[PLOT_TEXT_MAX];
  char index[PLOT_TEXT_MAX];
  Split_Axis_Label(label, main, index);
  const double width = MT_String_Length(main) + 0.8 * MT_String_Length(index);
  const double lx = px[2] + u * dy + 0.5 * u * width * dx;
  const double ly = py[2] + u * dx + u * dy;
  if (index[0] == '\0') {
    Plot_Text_Aligned(lx, ly, PLOT_V_MIDDLE, PLOT_H_CENTRE, "%s", main);
  } else {
    // The letter and its index stay together.
    Plot_Hold_Labels(1);
    Plot_Text_Aligned(lx - 0.25 * u, ly, PLOT_V_MIDDLE, PLOT_H_RIGHT, "%s", main);
    Plot_Set_Text_Style(3);
    Plot_Text_Aligned(lx, ly - 0.25 * u, PLOT_V_MIDDLE, PLOT_H_LEFT, "%s", index);
    Plot_Hold_Labels(0);
  }
}

// Filled arrow head of a section cut at q, its corners in two directions.
void Draw_Cut_Head(double qx, double qy, double side, double angle1, double angle2) {
  double x[3] = {qx, qx + side * cos(angle1), qx + side * cos(angle2)};
  double y[3] = {qy, qy + side * sin(angle1), qy + side * sin(angle2)};
  Plot_Triangle(x, y);
}

// The label beside a head; beyond is how far the head's base reaches out on
// the label's side (0 when the label stands at the head's tip). Moved clear
// of the drawing, it stays in sight of the end (ex, ey) of the cut line.
void Draw_Cut_Label(double qx, double qy, double angle, double size, double beyond,
                    const char *label, double ex, double ey) {
  if (!label || label[0] == '\0') return;
  double d = (static_cast<double>(strlen(label)) + 0.5) * 2.5 / 27.0 / Plot_State.scale_x + beyond;
  if (size < 0.0) d = -d;
  Plot_Keep_Label_In_Sight(ex, ey);
  Plot_Text_Centered_Rotated(qx - d * sin(angle), qy + d * cos(angle), label);
}

} // namespace

void Plot_Axis_Cross(double x, double y, const char *label1, const char *label2, double length,
                     double angle) {
  if (!Plot_State.axis_cross_on) return;
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  Plot_Set_Line_Width_Class(4);
  Plot_Set_Dash(0);
  Plot_Set_Fill_Color(55);
  Draw_Axis(x, y, label1, length, angle);
  Draw_Axis(x, y, label2, length, angle + PI / 2.0);
  Plot_End_Own_Group(&save);
}

void Plot_Section_Cut(double x1, double y1, double x2, double y2, double size, const char *label1,
                      const char *label2) {
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  Plot_Set_Line_Width(0.025);
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 4, "0.2 0.07 0.008 0.07", 0);

  const double a = Line_Angle(x1, y1, x2, y2);
  const double qx1 = x1 - 2.0 * size * sin(a) / Plot_State.scale_x;
  const double qy1 = y1 + 2.0 * size * cos(a) / Plot_State.scale_y;
  const double qx2 = x2 - 2.0 * size * sin(a) / Plot_State.scale_x;
  const double qy2 = y2 + 2.0 * size * cos(a) / Plot_State.scale_y;
  if (label1) Plot_Line(qx1, qy1, x1, y1);
  Plot_Line(x1, y1, x2, y2);
  if (label2) Plot_Line(x2, y2, qx2, qy2);

  Plot_Set_Fill_Color(64);
  Plot_Set_Dash(0);
  double f = 0.26 / Plot_State.scale_max;
  if (size > 0.0) f = -f;
  if (label1)
    Draw_Cut_Head(qx1, qy1, f, a + 120.0 * RADIANS_PER_DEGREE, a + 60.0 * RADIANS_PER_DEGREE);
  if (label2)
    Draw_Cut_Head(qx2, qy2, f, a - 60.0 * RADIANS_PER_DEGREE, a - 120.0 * RADIANS_PER_DEGREE);

  Plot_Set_Text_Height(0.25);
  Plot_Set_Font_Selector(6);
  // The second head's base lies on the labels' side: its label stands
  // beyond it, where it can be read, not inside the filled head.
  Draw_Cut_Label(qx1, qy1, a, size, 0.0, label1, x1, y1);
  Draw_Cut_Label(qx2, qy2, a, size, std::fabs(f) * sin(60.0 * RADIANS_PER_DEGREE), label2, x2, y2);
  Plot_End_Own_Group(&save);
}

void Plot_Force_Arrow_Vertical(double x, double y, double length, const char *label) {
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  // The arrow keeps its look on paper when the window's y axis descends.
  if (Plot_State.y_mirror) length = -length;
  const double o = 0.15 * length;
  Plot_Set_Line_Width_Class(2);
  Plot_Set_Dash(0);
  Plot_Set_Fill_Color(55);
  Plot_Line(x, y + o, x, y + length);
  double hx[3] = {x, x + o / 2.0, x - o / 2.0};
  double hy[3] = {y, y + o, y + o};
  Plot_Triangle(hx, hy);
  if (label && label[0] != '\0') {
    Plot_Set_Text_Height(0.22);
    Plot_Set_Font_Selector(6);
    Plot_Text_Aligned_Rotated(x, y + length + 1.5 * o, PLOT_V_MIDDLE, PLOT_H_CENTRE, "%s", label);
  }
  Plot_End_Own_Group(&save);
}

void Plot_Force_Arrow_Horizontal(double x, double y, double length, const char *label) {
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  // The arrow keeps its look on paper when the window's x axis descends.
  if (!Plot_State.x_ascending) length = -length;
  const double o = 0.15 * length;
  Plot_Set_Line_Width_Class(2);
  Plot_Set_Dash(0);
  Plot_Set_Fill_Color(55);
  Plot_Line(x + o, y, x + length, y);
  double hx[3] = {x, x + o, x + o};
  double hy[3] = {y, y + o / 2.0, y - o / 2.0};
  Plot_Triangle(hx, hy);
  if (label && label[0] != '\0') {
    Plot_Set_Text_Height(0.22);
    Plot_Set_Font_Selector(6);
    Plot_Text_Aligned_Rotated(x + length + 1.5 * o, y, PLOT_V_MIDDLE, PLOT_H_CENTRE, "%s", label);
  }
  Plot_End_Own_Group(&save);
}

void Plot_Force_Arrow_Angled(double x, double y, double angle, double length, double head_length,
                             double head_width, int type, double text_height, const char *label) {
  Plot_Style_Save save;
  Plot_Begin_Own_Group(&save);
  const double e = length;
  const double f = head_length;
  const double g = head_width;
  angle = fmod(angle, 2.0 * PI);
  if (angle < 0.0) angle += 2.0 * PI;
  if (angle >= 2.0 * PI) angle = 0.0;
  // Tip, head corners, head base, tail and label point along the x axis.
  double px[6] = {0.0, -f, -f, -f, -e, -e - g};
  double py[6] = {0.0, -g / 2.0, g / 2.0, 0.0, 0.0, 0.0};
  Transform_Points_To_Global(px, py, 6, x, y, angle, 1.0);
  double hx[3] = {px[0], px[1], px[2]};
  double hy[3] = {py[0], py[1], py[2]};
  if (type == 0) {
    Plot_Line(px[0], py[0], px[4], py[4]);
    Plot_Line(px[0], py[0], px[1], py[1]);
    Plot_Line(px[0], py[0], px[2], py[2]);
  } else if (type == 1) {
    Plot_Line(px[3], py[3], px[4], py[4]);
    Plot_Polyline(3, hx, hy);
  } else if (type == 2) {
    Plot_Set_Fill_Color(55);
    Plot_Line(px[3], py[3], px[4], py[4]);
    Plot_Triangle(hx, hy);
  }
  if (label && label[0] != '\0') {
    Plot_Set_Text_Height(text_height);
    Plot_Set_Font_Selector(6);
    Plot_State.text_angle = 0.0;
    // The text lies beyond the tail, away from the arrow.
    const double degrees = angle / RADIANS_PER_DEGREE;
    int vertical = PLOT_V_MIDDLE;
    int horizontal = PLOT_H_RIGHT;
    if (degrees < 45.0) {
      horizontal = PLOT_H_RIGHT;
    } else if (degrees < 135.0) {
      vertical = PLOT_V_TOP;
      horizontal = PLOT_H_CENTRE;
    } else if (degrees < 225.0) {
      horizontal = PLOT_H_LEFT;
    } else if (degrees < 315.0) {
      vertical = PLOT_V_BOTTOM;
      horizontal = PLOT_H_CENTRE;
    }
    Plot_Text_Aligned_Rotated(px[5], py[5], vertical, horizontal, "%s", label);
  }
  Plot_End_Own_Group(&save);
}
