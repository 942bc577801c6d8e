// Load symbols of the structural sketches: rows of arrows standing on a line
// with a line through their tails. The line loads draw filled arrows
// downwards with a label in a blank box; the member loads draw open arrows
// along a member whose lengths run linearly from one end to the other.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "zeklib/zekgeom.h"

namespace {

const double PI = 3.14159265358979323846;
const double DOWNWARDS = 4.71238898038469; // 3 pi / 2
// Beyond this many divisions a symbol would only blacken the paper; the
// bound also keeps huge or broken extents from overflowing the count.
const double LOAD_DIVISIONS_MAX = 10000.0;

// Whole divisions of a raw count, at least «least»; not finite gives «least».
int Load_Divisions(double raw, int least) {
  if (!(raw >= least)) return least;
  if (raw > LOAD_DIVISIONS_MAX) return static_cast<int>(LOAD_DIVISIONS_MAX);
  return static_cast<int>(raw);
}

// Filled arrow of the line loads, tip at the station, head 0.15 of its length.
void Line_Load_Arrow(double x, double y, double angle, double q) {
  Plot_Arrow_Styled(x, y, angle, q, 0.15 * q, 0.15 * q, 2);
}

void Line_Load_Style(double text_height) {
  Plot_Set_Line_Width_Class(2);
  Plot_Set_Dash(0);
  Plot_Write_Fill_Record(55);
  Plot_Set_Text_Height(text_height);
  Plot_Set_Font_Selector(6);
}

// The label centred on (x, y) in a blank box 1.3 text heights high.
void Line_Load_Label(double x, double y, double text_height, const char *label) {
  if (!label || label[0] == '\0') return;
  Plot_Write_Fill_Record(0);
  const double b = 1.3 * text_height / Plot_State.scale_max;
  const double c = static_cast<double>(strlen(label)) * text_height / Plot_State.scale_max * 0.75;
  Plot_Rectangle(x - c / 2.0, y - b / 2.0, x + c / 2.0, y + b / 2.0);
  Plot_State.text_angle = 0.0;
  Plot_Text_Centered_Rotated(x, y, label);
}

// The stations of a member: n + 1 points from the start, L / n apart.
struct Member_Stations {
  double x1, y1;
  double step_x, step_y; // one division
  double division;       // L / n
  double theta;
  int n;
};

Member_Stations Divide_Member(double x1, double y1, double x2, double y2, double per_length) {
  Member_Stations m;
  const double length = hypot(x2 - x1, y2 - y1);
  m.x1 = x1;
  m.y1 = y1;
  m.theta = Line_Angle(x1, y1, x2, y2);
  m.n = Load_Divisions(trunc(length * per_length), 1);
  m.division = length / m.n;
  m.step_x = m.division * cos(m.theta);
  m.step_y = m.division * sin(m.theta);
  return m;
}

double Station_X(const Member_Stations &m, int i) {
  return m.x1 + i * m.step_x;
}

double Station_Y(const Member_Stations &m, int i) {
  return m.y1 + i * m.step_y;
}

} // namespace

void Plot_Uniform_Line_Load(double x1, double y1, double x2, double y2, double arrow_length,
                            double text_height, const char *label) {
  const double dx = x2 - x1;
  if (!(fabs(dx) >= 0.00001)) return;
  // One arrow per 0.2 cm of paper.
  const int n = Load_Divisions(trunc(dx * Plot_State.scale_max * 5.0 + 0.0001), 2);
  Plot_Style_Save caller_slot;
  Plot_Begin_Own_Group(&caller_slot);
  Line_Load_Style(text_height);
  for (int i = 0; i <= n; ++i)
    Line_Load_Arrow(x1 + i * dx / n, y1 + i * (y2 - y1) / n, DOWNWARDS, arrow_length);
  Plot_Line(x1, y1, x2, y2);
  Plot_Line(x1, y1 + arrow_length, x2, y2 + arrow_length);
  Line_Load_Label((x1 + x2) / 2.0, (y1 + y2 + arrow_length) / 2.0, text_height, label);
  Plot_End_Own_Group(&caller_slot);
}

// Every y is drawn negated. In a mirrored graphic the whole symbol is
// mirrored about the loaded line: the lengths run from -q1 to -q2 and the
// line through the tails follows them, so that the arrows keep pointing
// down on paper and still end on that line.
void Plot_Linear_Line_Load(double x1, double y1, double x2, double y2, double q1, double q2,
                           double text_height, const char *label) {
  const double dx = x2 - x1;
  if (!(fabs(dx) >= 0.00001)) return;
  // One arrow per 2 cm of paper.
  const int n = Load_Divisions(trunc(dx * Plot_State.scale_max * 0.5 + 0.0001), 2);
  if (Plot_State.y_mirror) {
    q1 = -q1;
    q2 = -q2;
  }
  Plot_Style_Save caller_slot;
  Plot_Begin_Own_Group(&caller_slot);
  double q = q1;
  Line_Load_Style(text_height);
  for (int i = 0; i <= n; ++i) {
    Line_Load_Arrow(x1 + i * dx / n, -y1 + i * (y1 - y2) / n, -PI / 2.0, q);
    q += (q2 - q1) / n;
  }
  Plot_Line(x1, -y1, x2, -y2);
  Plot_Line(x1, q1 - y1, x2, q2 - y2);
  Line_Load_Label((x1 + x2) / 2.0, (q - y1 - y2) / 2.0, text_height, label);
  Plot_End_Own_Group(&caller_slot);
}

void Plot_Member_Load_Tangential(double x1, double y1, double x2, double y2, double q1, double q2) {
  const Member_Stations m = Divide_Member(x1, y1, x2, y2, 0.0033333333333333335);
  const double head_length = fabs(0.35 * m.division);
  const double head_width = fabs(0.22 * m.division);
  Plot_Line(x1, y1, x2, y2);
  double q = q1;
  for (int i = 0; i <= m.n; ++i) {
    if (fabs(q) <= 0.000001 && q2 == 0.0) break;
    // Each arrow spans one division, pointing on along the member for q > 0.
    const int tip = q > 0.0 ? i + 1 : i;
    const int tail = q > 0.0 ? i : i + 1;
    Plot_Arrow_Open(Station_X(m, tip), Station_Y(m, tip), Station_X(m, tail), Station_Y(m, tail),
                    head_length, head_width);
    q -= (q1 - q2) / m.n;
  }
}

// The head is as long as 0.35 of the arrow on either sense of the load, so
// that it stays at the tip for negative loads too.
void Plot_Member_Load_Horizontal(double x1, double y1, double x2, double y2, double q1, double q2) {
  const Member_Stations m = Divide_Member(x1, y1, x2, y2, 0.005);
  Plot_Line(x1, y1, x2, y2);
  Plot_Line(x1 - q1, y1, x2 - q2, y2);
  double q = q1;
  for (int i = 0; i <= m.n; ++i) {
    const double cx = Station_X(m, i);
    const double cy = Station_Y(m, i);
    Plot_Arrow_Open(cx, cy, cx - q, cy, fabs(0.35 * q), 0.2 * m.division);
    q -= (q1 - q2) / m.n;
  }
}

void Plot_Member_Load_Vertical(double x1, double y1, double x2, double y2, double q1, double q2) {
  const Member_Stations m = Divide_Member(x1, y1, x2, y2, 0.005);
  Plot_Line(x1, y1, x2, y2);
  Plot_Line(x1, y1 + q1, x2, y2 + q2);
  double q = q1;
  for (int i = 0; i <= m.n; ++i) {
    const double cx = Station_X(m, i);
    const double cy = Station_Y(m, i);
    Plot_Arrow_Open(cx, cy, cx, cy + q, 0.35 * fabs(q), 0.2 * m.division);
    q -= (q1 - q2) / m.n;
  }
}

void Plot_Member_Load_Normal(double x1, double y1, double x2, double y2, double q1, double q2) {
  const Member_Stations m = Divide_Member(x1, y1, x2, y2, 0.005);
  const double nx = -sin(m.theta);
  const double ny = cos(m.theta);
  Plot_Line(x1, y1, x2, y2);
  Plot_Line(x1 + q1 * nx, y1 + q1 * ny, x2 + q2 * nx, y2 + q2 * ny);
  double q = q1;
  for (int i = 0; i <= m.n; ++i) {
    const double cx = Station_X(m, i);
    const double cy = Station_Y(m, i);
    Plot_Arrow_Open(cx, cy, cx + q * nx, cy + q * ny, fabs(0.35 * q), fabs(0.22 * m.division));
    q -= (q1 - q2) / m.n;
  }
}
