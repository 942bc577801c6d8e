// Graphic blocks of the output list and their drawing primitives. Each
// primitive writes its records into the graphic's stream and, when a plot
// file is open, the same element once more as a plot-file entity.
#include "priv/wtools/woliplot.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "priv/wtools/tamo.h"
#include "zeklib/zekgeom.h"
#include "zeklib/zektext.h"

namespace {

// The state of a fresh process: unit scales, ascending axes, extended
// records and filling on, the plot file's largest pen and filling.
Plot_State_Record Initial_Plot_State(void) {
  // Value initialisation zeroes every field that is not set below, among them rotation, text
  // angle, lightening and the window.
  Plot_State_Record state = Plot_State_Record{};
  state.scale_x = 1.0;
  state.scale_y = 1.0;
  state.scale_min = 1.0;
  state.scale_max = 1.0;
  state.x_ascending = 1;
  state.orientation = 1;
  state.extended_records = 1;
  state.filling_switch = 1;
  state.dimension_text_stagger = 1;
  state.axis_cross_on = 1;
  // The extent starts inside out, so that the first finite point widened into it becomes both
  // minimum and maximum.
  state.extent_x_min = state.extent_y_min = 1e100;
  state.extent_x_max = state.extent_y_max = -1e100;
  state.layout_version = 338;
  state.plot_scale = 1.0;
  state.plot_extra_colors = 5;
  state.plot_style.pen = PLOT_PEN_MAX;
  state.plot_style.filling = PLOT_FILL_MAX;
  state.next_object = 1;
  state.next_point = 1;
  // Gives the group slot a usable style, so that Plot_End_Group without an earlier begin restores
  // the largest pen and filling, not zeros.
  state.group_save.style = state.plot_style;
  return state;
}

} // namespace

Plot_State_Record Plot_State = Initial_Plot_State();
FILE *Oli_Graphic_File = nullptr;
FILE *Plot_View_File = nullptr;
FILE *Saved_Grafic_File = nullptr;

namespace {

const double PI = 3.14159265358979323846;

// Copy of an outside text with the closing frame byte and line ends blanked.
std::string Clean_Framed_Text(const char *text) {
  // A null text becomes an empty one, which is still written with its frame.
  std::string clean = text ? text : "";
  for (char &c : clean) {
    if (c == GUILLEMET_CLOSE || c == '\n' || c == '\r') c = ' ';
  }
  return clean;
}

// Caption lines are lines of the block head: at most 80 characters, no line ends.
std::string Clean_Caption(const char *line) {
  // strnlen stops after 80 characters, so a line without a closing zero is cut off there, not read
  // past its array.
  std::string clean(line, strnlen(line, GRAFIC_CAPTION_LENGTH));
  for (char &c : clean) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return clean;
}

int Caption_Present(const Grafic_Captions *captions, int i) {
  return captions->line[i][0] != '\0' ? 1 : 0;
}

// The three flags tell which lines follow, and only those are written: captions "A", "" and "B"
// give " 1 0 1" and then two text lines.
void Write_Caption_Group(const Grafic_Captions *captions, int first) {
  Fprintf_Checked(Oli_Graphic_File, " %d %d %d\n", Caption_Present(captions, first),
                  Caption_Present(captions, first + 1), Caption_Present(captions, first + 2));
  for (int i = first; i < first + 3; ++i) {
    if (Caption_Present(captions, i)) {
      Fprintf_Checked(Oli_Graphic_File, " %s\n", Clean_Caption(captions->line[i]).c_str());
    }
  }
}

// Normalises the angles of arcs and sectors: a0 into [0, 2pi) when negative,
// a1 raised by full turns until it is not below a0. The turns are counted
// rather than added one by one, so that a huge angle cannot stall the drawing;
// 0 for angles that are not finite.
int Normalise_Arc_Angles(double start, double sweep, double *a0, double *a1) {
  const double turn = 2.0 * PI;
  *a0 = start * PI / 180.0;
  *a1 = *a0 + sweep * PI / 180.0;
  // The test comes before the turns are counted. A bad start or sweep always shows in a1, which is
  // built from both.
  if (!std::isfinite(*a0) || !std::isfinite(*a1)) return 0;
  // Start -90 and sweep 90 give a0 = -pi/2 and a1 = 0. One turn lifts a0 to 3pi/2, and the next
  // line then lifts a1 to 2pi. A start of 360 degrees or more is not reduced.
  if (*a0 < 0.0) *a0 += turn * std::ceil(-*a0 / turn);
  // A negative sweep therefore becomes its complement: start 0 and sweep -90 run from 0 up to
  // 3pi/2.
  if (*a1 < *a0) *a1 += turn * std::ceil((*a0 - *a1) / turn);
  return 1;
}

// Angles of the fixed grid k*step that lie strictly between a0 and a1; the
// walk ends at 4pi or after max_steps grid steps.
std::vector<double> Arc_Grid_Angles(double a0, double a1, double step, int max_steps) {
  std::vector<double> angles;
  for (int k = 0; k <= max_steps; ++k) {
    // Each angle is computed from k, not summed up, so rounding errors do not build up along the
    // arc.
    double t = k * step;
    if (t >= 4.0 * PI) break;
    // Both comparisons are rounded to five decimals, so a grid angle that practically equals an
    // end is left out and makes no tiny extra segment. From 0 to pi/2 with step pi/32, k = 1 to 15
    // remain.
    if (Round_To_Decimals(t - a1, 5) >= 0.0) break;
    if (Round_To_Decimals(t - a0, 5) > 0.0) angles.push_back(t);
  }
  return angles;
}

// Scaling happens here, so callers pass model units; x and y may have different scales.
void Write_Polygon_Record(int n, const double *x, const double *y) {
  Fprintf_Checked(Oli_Graphic_File, " 18 %d", n);
  for (int i = 0; i < n; ++i) {
    Fprintf_Checked(Oli_Graphic_File, " %lf %lf", x[i] * Plot_State.scale_x,
                    y[i] * Plot_State.scale_y);
  }
  Fprintf_Checked(Oli_Graphic_File, " \n");
}

// A negative filling number means that none is selected; callers then leave out the filled entity
// in the plot file but still write the list record.
int Plot_Filling_Selected(void) {
  return Plot_View_File && Plot_State.plot_style.filling >= 0;
}

} // namespace

void Plot_Write_Framed_Text(FILE *file, const char *text) {
  Fprintf_Checked(file, "%c%s%c", GUILLEMET_OPEN, Clean_Framed_Text(text).c_str(), GUILLEMET_CLOSE);
}

void Plot_Turned_Extent(double x1, double y1, double x2, double y2, double angle, double *xmin,
                        double *xmax, double *ymin, double *ymax) {
  double cx[4] = {x1, x2, x2, x1};
  double cy[4] = {y1, y1, y2, y2};
  // This is the same turn about the origin as in Plot_Rotate_Point, so the widened window and the
  // points drawn later fit together.
  Transform_Points_To_Local(cx, cy, 4, 0.0, 0.0, angle, 1.0);
  *xmin = *xmax = cx[0];
  *ymin = *ymax = cy[0];
  for (int i = 1; i < 4; ++i) {
    *xmin = std::fmin(*xmin, cx[i]);
    *xmax = std::fmax(*xmax, cx[i]);
    *ymin = std::fmin(*ymin, cy[i]);
    *ymax = std::fmax(*ymax, cy[i]);
  }
}

void Reset_Plot_State(void) {
  Plot_Drop_Label_Placement();
  Plot_State = Initial_Plot_State();
  // The streams belong to the callers: they are forgotten, not closed.
  Oli_Graphic_File = nullptr;
  Plot_View_File = nullptr;
  Saved_Grafic_File = nullptr;
}

void Plot_Open_Grafic(FILE *stream, double x1, double y1, double x2, double y2, double scale_x,
                      double scale_y, double rotation, const Grafic_Captions *captions) {
  // A graphic left with its records held gets them written before the next.
  if (Plot_Label_Placement_Active()) Plot_Place_Labels();
  // The stream may change only after the flush above, because the held records belong to the
  // previous graphic.
  Oli_Graphic_File = stream;
  Plot_State.scale_x = scale_x;
  Plot_State.scale_y = scale_y;
  Plot_State.scale_max = scale_x > scale_y ? scale_x : scale_y;
  Plot_State.scale_min = scale_x < scale_y ? scale_x : scale_y;
  // A length of text_factor model units measures 0.3 at the larger scale: scales 2 and 5 give
  // 0.06, and 0.06 * 5 = 0.3.
  Plot_State.text_factor = 0.3 / Plot_State.scale_max;
  Plot_State.rotation = rotation;
  // Only the text angle and the dimension stagger start afresh with each graphic. Extent,
  // switches, colours and plot-file style carry over from the one before.
  Plot_State.text_angle = 0.0;
  Plot_State.dimension_stagger = 0;

  if (Round_To_Decimals(rotation, 3) != 0.0) {
    // The window becomes the extent of its turned corners, keeping its orientation.
    double xmin, xmax, ymin, ymax;
    Plot_Turned_Extent(x1, y1, x2, y2, rotation, &xmin, &xmax, &ymin, &ymax);
    // The directions must be read before the corners are overwritten. With y1 = 10 and y2 = 0,
    // y_up is 0, so y1 receives ymax and y2 receives ymin.
    int x_up = x2 > x1, y_up = y2 > y1;
    x1 = x_up ? xmin : xmax;
    x2 = x_up ? xmax : xmin;
    y1 = y_up ? ymin : ymax;
    y2 = y_up ? ymax : ymin;
  }

  // Directions are taken from the window after turning. Equal ends count as descending on both
  // axes.
  Plot_State.x_ascending = x2 > x1 ? 1 : 0;
  Plot_State.y_mirror = y1 >= y2 ? 1 : 0;
  // Subtracting a y from this sum mirrors it about the middle of the window: for a window from 10
  // to 0, y = 3 becomes 7.
  Plot_State.y_sum = y1 + y2;
  Plot_State.y_descending = y1 >= y2 ? 1 : 0;
  // One descending axis reverses the sense of rotation; two cancel each other out and give +1
  // again.
  Plot_State.orientation = (!Plot_State.x_ascending) != (Plot_State.y_descending != 0) ? -1 : 1;

  Plot_State.window_x1 = x1 * scale_x;
  Plot_State.window_x2 = x2 * scale_x;
  Plot_State.window_y1 = y1 * scale_y;
  Plot_State.window_y2 = y2 * scale_y;

  Fprintf_Checked(Oli_Graphic_File, "#SHOWGRAFIC\n");
  if (captions) {
    Write_Caption_Group(captions, 0);
    Write_Caption_Group(captions, 3);
  } else {
    // The same bytes as six empty captions would give, so the head keeps its layout.
    Fprintf_Checked(Oli_Graphic_File, " 0 0 0\n 0 0 0\n");
  }
  Fprintf_Checked(Oli_Graphic_File, "%d\n", -1);
  // The head lists both x values before both y values, unlike the line and rectangle records,
  // which go point by point.
  Fprintf_Checked(Oli_Graphic_File, "%lf %lf %lf %lf\n", x1 * scale_x, x2 * scale_x, y1 * scale_y,
                  y2 * scale_y);
}

void Plot_Rotate_Point(double *x, double *y) {
  // The extent takes the point before it is turned and so stays in unturned model units. Passing
  // the same variables twice would turn them twice.
  Plot_Widen_Extent(*x, *y);
  Transform_Points_To_Local(x, y, 1, 0.0, 0.0, Plot_State.rotation, 1.0);
}

// The parameters are local copies, so turning them does not touch the caller. The list record is
// scaled, while the plot file gets the turned points unscaled.
void Plot_Line(double x1, double y1, double x2, double y2) {
  Plot_Rotate_Point(&x1, &y1);
  Plot_Rotate_Point(&x2, &y2);
  Fprintf_Checked(Oli_Graphic_File, " 1  %lf %lf %lf %lf\n", x1 * Plot_State.scale_x,
                  y1 * Plot_State.scale_y, x2 * Plot_State.scale_x, y2 * Plot_State.scale_y);
  Plot_File_Line_Entity(x1, y1, x2, y2);
}

void Plot_Rectangle(double x1, double y1, double x2, double y2) {
  Plot_Rotate_Point(&x1, &y1);
  Plot_Rotate_Point(&x2, &y2);
  double xlow = std::fmin(x1, x2), xhigh = std::fmax(x1, x2);
  double ylow = std::fmin(y1, y2), yhigh = std::fmax(y1, y2);
  // The corners are put in the order of the window's axes, whatever order the caller used. With x
  // ascending and y running from 10 to 0, the points (4, 2) and (1, 6) are written as (1, 6) and
  // (4, 2) when there is no rotation.
  double xa = Plot_State.x_ascending ? xlow : xhigh;
  double xb = Plot_State.x_ascending ? xhigh : xlow;
  double ya = Plot_State.y_mirror ? yhigh : ylow;
  double yb = Plot_State.y_mirror ? ylow : yhigh;
  Fprintf_Checked(Oli_Graphic_File, " 24  %lf %lf %lf %lf\n", xa * Plot_State.scale_x,
                  ya * Plot_State.scale_y, xb * Plot_State.scale_x, yb * Plot_State.scale_y);
  if (Plot_Filling_Selected()) Plot_File_Rectangle_Entity(xa, ya, xb, yb);
}

void Plot_Polygon(int n, double *x, double *y) {
  if (n < 1 || !x || !y) return;
  // Turned copies: the caller's points stay exactly as they were.
  std::vector<double> tx(x, x + n), ty(y, y + n);
  // The extent is widened from the caller's points, not the turned copies, to match what
  // Plot_Rotate_Point does for lines.
  for (int i = 0; i < n; ++i) Plot_Widen_Extent(x[i], y[i]);
  Transform_Points_To_Local(tx.data(), ty.data(), n, 0.0, 0.0, Plot_State.rotation, 1.0);
  Write_Polygon_Record(n, tx.data(), ty.data());
  if (Plot_Filling_Selected()) Plot_File_Area_Entity(n, tx.data(), ty.data(), 1);
}

void Plot_Triangle(double *x, double *y) {
  Plot_Polygon(3, x, y);
}

// Plot_Polygon itself ignores the filling switch; with filling off this variant writes neither
// record nor entity.
void Plot_Filled_Polygon(int n, double *x, double *y) {
  if (Plot_State.filling_switch) Plot_Polygon(n, x, y);
}

// The sign of n only decides about the closing line: -4 draws three lines, 4 draws a fourth
// between the first and last point. Fewer than two points draw nothing.
void Plot_Polyline(int n, const double *x, const double *y) {
  int count = std::abs(n);
  if (count < 2 || !x || !y) return;
  for (int i = 0; i + 1 < count; ++i) Plot_Line(x[i], y[i], x[i + 1], y[i + 1]);
  if (n > 0) Plot_Line(x[0], y[0], x[count - 1], y[count - 1]);
}

void Plot_Arc(double x, double y, double diameter, double start, double sweep) {
  double a0, a1;
  if (!Normalise_Arc_Angles(start, sweep, &a0, &a1)) return;
  double r = diameter / 2.0;
  // Sweeps up to 180 degrees, negative ones included, use steps of 5.625 degrees; larger ones use
  // 11.25.
  double step = sweep <= 180.0 ? PI / 32.0 : PI / 16.0;
  // The fine grid reaches 4pi after 128 steps, so the walk ends there long before this step limit.
  std::vector<double> grid = Arc_Grid_Angles(a0, a1, step, 1 << 20);

  Plot_File_Open_Group();
  double px = x + r * std::cos(a0), py = y + r * std::sin(a0);
  // The exact end angle closes the list, so the arc ends where asked and not at the last grid
  // point. An arc from 0 to 90 degrees has 15 grid angles and thus 16 lines.
  grid.push_back(a1);
  for (double t : grid) {
    double qx = x + r * std::cos(t), qy = y + r * std::sin(t);
    // px and py stay unturned, because Plot_Line turns its own copies; turning them here as well
    // would apply the rotation twice.
    Plot_Line(px, py, qx, qy);
    px = qx;
    py = qy;
  }
  Plot_File_Close_Group();
}

void Plot_Filled_Sector(double x, double y, double diameter, double start, double sweep) {
  if (!Plot_State.filling_switch) return;
  double a0, a1;
  if (!Normalise_Arc_Angles(start, sweep, &a0, &a1)) return;
  double r = diameter / 2.0;
  // 64 steps of pi/16 are exactly 4pi, so the step limit and the angle limit coincide.
  std::vector<double> grid = Arc_Grid_Angles(a0, a1, PI / 16.0, 64);

  std::vector<double> px, py;
  // The outline starts at the centre, then follows the arc. A quarter from 0 to 90 degrees has ten
  // points: centre, start, seven grid angles and end.
  px.push_back(x);
  py.push_back(y);
  px.push_back(x + r * std::cos(a0));
  py.push_back(y + r * std::sin(a0));
  grid.push_back(a1);
  for (double t : grid) {
    px.push_back(x + r * std::cos(t));
    py.push_back(y + r * std::sin(t));
  }
  Write_Polygon_Record(static_cast<int>(px.size()), px.data(), py.data());
  Plot_File_Open_Group();
  Plot_File_Close_Group();
}

void Plot_Filled_Circle(double x, double y, double diameter) {
  if (!Plot_State.filling_switch) return;
  // Turning the centre is enough, as the rotation does not change a circle's shape. The list gets
  // a polygon of 32 corners, the plot file a circle entity with the radius.
  Plot_Rotate_Point(&x, &y);
  double r = diameter / 2.0;
  double px[32], py[32];
  for (int k = 0; k < 32; ++k) {
    px[k] = x + r * std::cos(k * PI / 16.0);
    py[k] = y + r * std::sin(k * PI / 16.0);
  }
  Write_Polygon_Record(32, px, py);
  if (Plot_Filling_Selected()) {
    Plot_File_Open_Group();
    Plot_File_Circle_Entity(x, y, r);
    Plot_File_Close_Group();
  }
}

void Plot_Filled_Ring(double x, double y, double outer_diameter, double inner_diameter) {
  if (!Plot_State.filling_switch) return;
  Plot_Rotate_Point(&x, &y);
  double radius[2] = {outer_diameter / 2.0, inner_diameter / 2.0};
  // Two loops of 33 points share one record, the outer one first. Each repeats its first point, so
  // that it closes before the outline passes to the other loop; both start at angle 0, which puts
  // the connecting seam on a single ray.
  double px[66], py[66];
  for (int c = 0; c < 2; ++c) {
    double *cx = px + 33 * c, *cy = py + 33 * c;
    for (int k = 0; k < 32; ++k) {
      cx[k] = x + radius[c] * std::cos(k * PI / 16.0);
      cy[k] = y + radius[c] * std::sin(k * PI / 16.0);
    }
    cx[32] = cx[0];
    cy[32] = cy[0];
  }
  Write_Polygon_Record(66, px, py);
  if (Plot_Filling_Selected()) {
    Plot_File_Open_Group();
    Plot_File_Ring_Entity(x, y, radius[0], radius[1]);
    Plot_File_Close_Group();
  }
}

void Plot_Save_Style(Plot_Style_Save *save) {
  if (!save) return;
  // Only plot-file style, text angle and rotation are kept. Colours and switches changed inside a
  // group stay changed in Plot_State after it ends.
  save->style = Plot_State.plot_style;
  save->text_angle = Plot_State.text_angle;
  save->rotation = Plot_State.rotation;
}

void Plot_Restore_Style(const Plot_Style_Save *save) {
  if (!save) return;
  Plot_State.plot_style = save->style;
  Plot_State.text_angle = save->text_angle;
  Plot_State.rotation = save->rotation;
}

void Plot_Begin_Own_Group(Plot_Style_Save *save) {
  Fprintf_Checked(Oli_Graphic_File, " 30\n");
  // The switch is read again at the end of the group, so it must not change in between, or records
  // 52 and 53 no longer pair up.
  if (Plot_State.extended_records) Fprintf_Checked(Oli_Graphic_File, " 52\n");
  Plot_Save_Style(save);
}

void Plot_End_Own_Group(const Plot_Style_Save *save) {
  Fprintf_Checked(Oli_Graphic_File, " 31\n");
  if (Plot_State.extended_records) Fprintf_Checked(Oli_Graphic_File, " 53\n");
  Plot_Restore_Style(save);
}

void Plot_Begin_Group(void) {
  // A nested call overwrites the single slot. If pen 5 is set inside a group begun with pen 3, a
  // second begin saves 5, and the outer end then restores 5.
  Plot_Begin_Own_Group(&Plot_State.group_save);
}

void Plot_End_Group(void) {
  Plot_End_Own_Group(&Plot_State.group_save);
}

void Plot_Write_Fill_Record(int color) {
  // A record is written in either case, whereas Plot_Set_Fill_Color writes nothing while filling
  // is off and leaves the earlier record standing.
  Fprintf_Checked(Oli_Graphic_File, " 20  %d\n", Plot_State.filling_switch ? color : 0);
}

void Plot_Set_Fill_Color(int index) {
  if (Plot_State.filling_switch) Fprintf_Checked(Oli_Graphic_File, " 20  %d\n", index);
}

void Plot_Set_RGB_Color(int r, int g, int b) {
  // The colour is stored as given, even when no record is written, so a later change of lightening
  // can start from the original. A lightening of 20 percent gives the factor 1.2, one of -25 gives
  // 0.75.
  Plot_State.color_r = r;
  Plot_State.color_g = g;
  Plot_State.color_b = b;
  // Without lightening the colour goes out exactly as given.
  if (Plot_State.color_lightening != 0.0)
    Plot_Lighten_RGB(r, g, b, 1.0 + Plot_State.color_lightening / 100.0, &r, &g, &b);
  if (Plot_State.extended_records) Fprintf_Checked(Oli_Graphic_File, "50 %d %d %d\n", r, g, b);
}

void Plot_Set_Dash(int style) {
  // The count must equal the number of lengths in the pattern. Style 1 writes " 38 2 0.1 0.1 0";
  // an unknown style keeps count 0 and a blank pattern.
  int count = 0;
  const char *pattern = " ";
  switch (style) {
  case 1:
    count = 2;
    pattern = "0.1 0.1";
    break;
  case 2:
    count = 2;
    pattern = "0.03 0.05";
    break;
  case 3:
    count = 4;
    pattern = "0.28 0.05 0.04 0.05";
    break;
  case 4:
    count = 2;
    pattern = "0.01 0.28";
    break;
  default:
    break;
  }
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", count, pattern, 0);
}

void Plot_Set_Extended_Records(int on) {
  Plot_State.extended_records = on;
}

// This setter and those after it only write their record to the list: Plot_State keeps no copy,
// and the plot file does not receive the value.
void Plot_Set_Line_Width_Class(int width_class) {
  Fprintf_Checked(Oli_Graphic_File, " 4 %d\n", width_class);
}

void Plot_Set_Line_Width(double width) {
  Fprintf_Checked(Oli_Graphic_File, " 6 %lf\n", width);
}

void Plot_Set_Text_Style(int style) {
  Fprintf_Checked(Oli_Graphic_File, " 7 %d\n", style);
}

void Plot_Set_Font_Selector(int font) {
  Fprintf_Checked(Oli_Graphic_File, " 8 %d\n", font);
}

void Plot_Set_Text_Height(double height) {
  // Like the line width, the height goes out as given, not multiplied by the graphic's scales as
  // coordinates are.
  Fprintf_Checked(Oli_Graphic_File, " 13 %lf\n", height);
}
