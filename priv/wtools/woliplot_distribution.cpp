// Value distribution diagrams: values over a vertical extent, the way a
// stress distribution is drawn beside a cross-section, with a filled area,
// a zero axis, a value scale along the top, a vertical title and a caption.
#include <cmath>
#include <cstdio>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "zeklib/zekgeom.h"

double Distribution_Work_X[DISTRIBUTION_WORK_POINTS];
double Distribution_Work_Y[DISTRIBUTION_WORK_POINTS];

namespace {

const double PI = 3.14159265358979323846;
const double TOLERANCE = 0.00001;
enum { STATIONS_MIN = 2, STATIONS_MAX = 100 };

// Where the values lie against 0: decides the side of the zero axis.
enum Value_Signs { SIGNS_NOT_NEGATIVE, SIGNS_NOT_POSITIVE, SIGNS_MIXED };

// The box after the room for the caption, and the horizontal layout.
struct Distribution_Box {
  double x1, y1, x2, y2;
  double h;    // text height
  double left; // left edge of the value axis
  double width;
};

const char *Text_Or_Empty(const char *text) {
  return text ? text : "";
}

// Raises the box for a caption; 0 when too little room is left.
int Layout_Box(double x1, double y1, double x2, double y2, const char *caption, double h,
               Distribution_Box *box) {
  if (Text_Or_Empty(caption)[0] != '\0') y1 += 1.3 * h;
  box->x1 = x1;
  box->y1 = y1;
  box->x2 = x2;
  box->y2 = y2;
  box->h = h;
  box->left = x1 + h - 0.04;
  box->width = (x2 + 0.04) - (x1 + h);
  return box->width >= 0.1 && y2 - y1 >= 0.1;
}

// Tick step and label format from the value range: a step of about half
// the range, cut to one significant digit.
double Tick_Step(double range, char (&format)[16]) {
  double e = range / 2.0;
  int n = 0;
  snprintf(format, sizeof format, "%%.0lf");
  if (range > 0.0000002 && range < 2.0) {
    double before;
    do {
      before = e;
      e *= 10.0;
      ++n;
    } while (before < 0.1 && n < 999);
    snprintf(format, sizeof format, "%%.%dlf", n);
  } else if (range > 20.0) {
    double before;
    do {
      before = e;
      e *= 0.1;
      --n;
    } while (before > 100.0 && n > -9999);
  }
  return pow(10.0, -n) * trunc(e + 0.0001);
}

// One tick of the value scale: its line, then its label above.
void Plot_Tick(double x, double line_y, double label_y, const char *format, double value) {
  char label[64];
  snprintf(label, sizeof label, format, value);
  Plot_Line(x, line_y - 0.06, x, line_y + 0.06);
  Plot_Text_Centered_Rotated(x, label_y, label);
}

// Draws the diagram of count stations whose heights stand in py[1..count];
// px and py hold count + 2 points. Both routines share everything but where
// the axes, ticks, title and caption go (equidistant: by the box, else by
// the outline's extent).
void Plot_Distribution(const Distribution_Box &box, double *px, double *py, double *values,
                       int count, const char *title, const char *caption, int equidistant) {
  const double h = box.h, left = box.left;
  Plot_Begin_Group();

  double vmin = values[Find_MinMax_Index(count, values, 0)];
  double vmax = values[Find_MinMax_Index(count, values, 1)];
  if (fabs(vmax - vmin) <= TOLERANCE) {
    // A constant run is drawn as a block from 0 to its value.
    values[0] = 0.0;
    values[count - 1] = 0.0;
    if (vmin > 0.0) vmin = 0.0;
    if (vmax < 0.0) vmax = 0.0;
  }
  const double r = vmax - vmin;
  const double s = r >= TOLERANCE ? box.width / r : 1.0;
  Value_Signs signs = SIGNS_MIXED;
  if (vmin >= 0.0)
    signs = SIGNS_NOT_NEGATIVE;
  else if (vmax <= 0.0)
    signs = SIGNS_NOT_POSITIVE;

  Plot_Write_Fill_Record(11);
  Plot_Set_Line_Width(0.015);

  for (int i = 0; i < count; ++i) px[i + 1] = left + (values[i] - vmin) * s;
  double zero = left;
  if (vmax <= 0.0)
    zero = box.x2;
  else if (vmin < 0.0)
    zero = left - s * vmin;
  px[0] = zero;
  py[0] = py[1];
  px[count + 1] = zero;
  py[count + 1] = py[count];

  double bx1 = px[0], bx2 = px[0], by1 = py[0], by2 = py[0];
  for (int i = 1; i < count + 2; ++i) {
    bx1 = fmin(bx1, px[i]);
    bx2 = fmax(bx2, px[i]);
    by1 = fmin(by1, py[i]);
    by2 = fmax(by2, py[i]);
  }

  if (r > TOLERANCE) {
    if (Plot_State.filling_switch) Plot_Polygon(count + 2, px, py);
    Plot_Polyline(count + 2, px, py);
  }

  // Zero axis and the value axis along the top.
  Plot_Set_Line_Width(0.04);
  const double bottom = equidistant ? box.y1 : by1;
  const double top = equidistant ? box.y2 : by2;
  if (equidistant) {
    double axis_x = left;
    if (signs == SIGNS_NOT_POSITIVE)
      axis_x = box.x2;
    else if (signs == SIGNS_MIXED)
      axis_x = left - s * vmin;
    Plot_Line(axis_x, bottom, axis_x, top);
    Plot_Line(left, top, left + r * s, top);
  } else {
    if (signs == SIGNS_NOT_NEGATIVE)
      Plot_Line(bx1, by1, bx1, by2);
    else if (signs == SIGNS_NOT_POSITIVE)
      Plot_Line(bx2, by1, bx2, by2);
    else
      Plot_Line(bx1 - s * vmin, by1, left - s * vmin, by2);
    Plot_Line(bx1, by2, bx1 + r * s, by2);
  }
  Plot_Set_Line_Width(0.01);

  char format[16];
  const double step = Tick_Step(r, format);
  Plot_State.text_angle = 0.0;
  Plot_Set_Font_Selector(6);
  Plot_Set_Text_Height(0.8 * h);

  // Ticks; a step that is not a positive number would never reach the end.
  const double label_y = top + 0.08 + 0.4 * h;
  if (r > TOLERANCE && step > 0.0 && std::isfinite(step)) {
    // Values far from 0: the walk starts next to the range, not at 0, and
    // negative ticks beyond the largest value (outside the scale) are left out.
    if (signs == SIGNS_NOT_NEGATIVE) {
      if (vmax >= step) {
        for (double k = fmax(1.0, floor(vmin / step)); k * step <= vmax; ++k) {
          const double v = k * step;
          if (v > vmin) Plot_Tick(bx1 + s * (v - vmin), top, label_y, format, v);
        }
      }
    } else if (signs == SIGNS_NOT_POSITIVE) {
      for (double k = fmax(1.0, floor(-vmax / step)); - k * step >= vmin; ++k) {
        if (-k * step <= vmax)
          Plot_Tick((bx2 - s * vmax) - k * step * s, top, label_y, format, -k * step);
      }
    } else {
      const double zero_x = bx1 - s * vmin;
      Plot_Text_Centered_Rotated(zero_x, label_y, "0");
      for (int k = 1; - k * step >= vmin; ++k)
        Plot_Tick(zero_x - k * step * s, top, label_y, format, -k * step);
      for (int k = 1; k * step <= vmax; ++k)
        Plot_Tick(zero_x + s * k * step, top, label_y, format, k * step);
    }
  }

  // Title upright beside the zero axis, caption below.
  Plot_Set_Text_Style(7);
  Plot_Write_Fill_Record(0);
  Fprintf_Checked(Oli_Graphic_File, " 23 %d %d\n", 1, 0);
  const double axis_left = equidistant ? left : bx1;
  double title_x = axis_left - 0.04 - 0.8 * h;
  if (signs == SIGNS_NOT_POSITIVE)
    title_x = (equidistant ? box.x2 : bx2) + 0.04 + 0.8 * h;
  else if (signs == SIGNS_MIXED)
    title_x = axis_left - s * vmin - 0.04 - 0.8 * h;
  const double title_y = (bottom + top) / 2.0;
  if (equidistant) {
    Plot_Text_Vertical(title_x, title_y, Text_Or_Empty(title));
    if (Text_Or_Empty(caption)[0] != '\0')
      Plot_Text_Centered((left + box.x2) / 2.0, box.y1 - 0.95 * h, caption);
  } else {
    Plot_Set_Text_Height(h);
    Plot_Set_Text_Angle(PI / 2.0);
    Plot_Text_Centered_Rotated(title_x, title_y, Text_Or_Empty(title));
    Plot_State.text_angle = 0.0;
    if (Text_Or_Empty(caption)[0] != '\0')
      Plot_Text_Centered_Rotated((bx1 + bx2) / 2.0, by1 - 0.95 * h, caption);
  }

  Plot_End_Group();
}

} // namespace

int Plot_Value_Distribution(double x1, double y1, double x2, double y2, const double *positions,
                            double *values, int count, const char *title, const char *caption,
                            double text_height) {
  if (count < 1 || !positions || !values) return 0;
  const double pmin = positions[Find_MinMax_Index(count, positions, 0)];
  const double pmax = positions[Find_MinMax_Index(count, positions, 1)];
  Distribution_Box box;
  if (!Layout_Box(x1, y1, x2, y2, caption, text_height, &box)) return 0;
  if (pmax - pmin < 0.1 || count < STATIONS_MIN || count > STATIONS_MAX) return 0;

  // Heights count from position 0, not from the smallest position.
  double px[STATIONS_MAX + 2], py[STATIONS_MAX + 2];
  const double q = (box.y2 - box.y1) / (pmax - pmin);
  for (int i = 0; i < count; ++i) py[i + 1] = positions[i] * q + box.y1;
  Plot_Distribution(box, px, py, values, count, title, caption, 0);
  return 1;
}

int Plot_Value_Distribution_Equidistant(double x1, double y1, double x2, double y2,
                                        double position_from, double position_to, double *values,
                                        int count, const char *title, const char *caption,
                                        double text_height) {
  if (!values) return 0;
  const double span = position_to - position_from;
  Distribution_Box box;
  if (span < 0.1 || !Layout_Box(x1, y1, x2, y2, caption, text_height, &box)) return 0;
  if (count < STATIONS_MIN || count > STATIONS_MAX) return 0;

  const double spacing = ((box.y2 - box.y1) / span) * (span / (count - 1));
  for (int i = 0; i < count; ++i) Distribution_Work_Y[i + 1] = box.y1 + i * spacing;
  Plot_Distribution(box, Distribution_Work_X, Distribution_Work_Y, values, count, title, caption,
                    1);
  return 1;
}
