// Plan views of the cover-plate sets of a beam splice.

#include "material/bolt.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/cover_plate_check.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// Lengths of one bolt group in the view: e11 and e22 as the cover-plate
// check derives them, the clear width between the group's two bolt lines
// of a flange (its bolts stand mirrored about the plate's middle).
struct Group_View {
  const Cover_Plate_Bolt_Group *g;
  double e11, e22, e22_inner, clear;
};

// A chain of dimensions along x = const from y, each length with its side
// code; lengths of 0.001 mm or less are left out.
struct Chain {
  double x, y;
  void Add(double length, int code) {
    if (length > 0.001) Sketch_Plot_Dimension(x, y, x, y + length, 0.1, code);
    y += length;
  }
  // n - 1 spacings p.
  void Spacings(int n, double p) {
    for (int i = 1; i < n; i++) Add(p, 0);
  }
};

// The rectangle x1..x2, y1..y2 filled with the plate colours and outlined.
void Plate(double x1, double y1, double x2, double y2, int color, int fill, int outline) {
  double x[4] = {x1, x2, x2, x1}, y[4] = {y1, y1, y2, y2};
  Set_Sketch_Color(color);
  Plot_Set_Fill_Color(fill);
  Plot_Filled_Polygon(4, x, y);
  for (int i = 0; i < 4; i++)
    Plot_Sketch_Line(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], outline, 2);
}

// The two lines of the beam ends across the plate from y1 to y2, dashed.
void Gap_Lines(double x0, double gap, double y1, double y2) {
  if (gap <= 0.001) return;
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 2, "0.1 0.1", 0);
  Plot_Sketch_Line(x0 - gap / 2.0, y1, x0 - gap / 2.0, y2, Sketch_Grey, 1);
  Plot_Sketch_Line(x0 + gap / 2.0, y1, x0 + gap / 2.0, y2, Sketch_Grey, 1);
  Fprintf_Checked(Oli_Graphic_File, " 38 %d %s %d\n", 0, " ", 0);
}

// The bolts of one group in plan: rows from x_first in steps of step·p1,
// bolt lines at y_top + e2 + j·p2 and, when y_bottom is given, mirrored
// at y_bottom - e2 - j·p2.
void Group_Bolts(const Cover_Plate_Bolt_Group &g, double x_first, double step, double y_top,
                 const double *y_bottom) {
  const Bolt_Record &b = g.Bolt;
  for (int i = 0; i < g.n_1; i++) {
    const double x = x_first + step * i * g.p1;
    for (int j = 0; j < g.n_2; j++) {
      const double dy = g.e2 + j * g.p2;
      Plot_Sketch_Bolt_Plan(x, y_top + dy, (b.d + b.Delta_d) / 2.0, b.e / 2.0, b.d_p / 2.0,
                            Joint_Sketch_Palette.Joint_Bolt_Color,
                            Joint_Sketch_Palette.Joint_Bolt_Fill, Sketch_Line_Color, 1);
      if (y_bottom)
        Plot_Sketch_Bolt_Plan(x, *y_bottom - dy, (b.d + b.Delta_d) / 2.0, b.e / 2.0, b.d_p / 2.0,
                              Joint_Sketch_Palette.Joint_Bolt_Color,
                              Joint_Sketch_Palette.Joint_Bolt_Fill, Sketch_Line_Color, 1);
    }
  }
}

// Height of one text row of the list graphic, in units of c.
const double TITLE_ROW = 0.6;

double Line_Reach(const Cover_Plate_Bolt_Group &g) {
  return g.e2 + (g.n_2 - 1) * g.p2;
}

} // namespace

void Draw_Cover_Plate_Detail(int plate_color, int plate_fill, const Cover_Plate_Set *set, double c,
                             double W, double H, double gap, int position, FILE *document,
                             int flags) {
  if (!set) return;
  const int same = Compare_Cover_Plate_Bolt_Group(&set->Left_Bolts, &set->Right_Bolts);
  // A set that is not present holds no plates at all.
  const int outer = set->Present != 0, inner = set->Present && set->Inner_Plates;
  if (!document || !(c >= 0.001) || (!outer && !inner)) return;
  const int web = position == COVER_PLATE_WEB;
  const int inner_view = (flags & 4) && outer && inner && !web;

  // The derived distances of the check on a copy: the set stays the caller's.
  Cover_Plate_Set derived;
  Copy_Cover_Plate_Set(set, &derived);
  Check_Cover_Plate_Widths(&derived, nullptr, nullptr, 0.0, 0.0, gap, position, nullptr, 0, 0, "");
  const double b = set->Outer_Plate.b, L = set->Outer_Plate.l;
  // The inner plates are as long as the outer one (the check sets it so).
  const double b_i = set->Inner_Plate.b, L_i = derived.Inner_Plate.l;
  Group_View groups[2] = {{&set->Left_Bolts, derived.Left_Bolts.e11, 0, 0, 0},
                          {&set->Right_Bolts, derived.Right_Bolts.e11, 0, 0, 0}};
  for (Group_View &v : groups) {
    const int rows_ok = v.g->n_1 >= 1 && v.g->n_2 >= 1;
    v.e22 = rows_ok ? b - Line_Reach(*v.g) : 0.0;
    v.e22_inner = rows_ok ? b_i - Line_Reach(*v.g) : 0.0;
    v.clear = rows_ok ? b - 2.0 * Line_Reach(*v.g) : 0.0;
  }
  const Group_View &g1 = groups[0], &g2 = groups[1];
  const Cover_Plate_Bolt_Group &l1 = *g1.g, &l2 = *g2.g;

  Init_Joint_Sketch_Palette();
  const int outline = plate_color != 0 ? Sketch_Line_Color : Sketch_Grey;
  if (plate_color == 0) plate_fill = 0;

  // The title stands bottom-aligned on the window's upper margin at -c: the
  // window reaches one text row (0.6 c) higher so that the title is not cut.
  const double window_h = H + c + (inner_view ? 0.4 * c : 0.0);
  const double window_top = -c - TITLE_ROW * c;
  Plot_Open_Grafic(document, -c, window_h, W + c, window_top, 1.0 / c, 1.0 / c, 0.0, nullptr);
  // The labels are set clear of the drawing when it is complete.
  Plot_Begin_Label_Placement();
  Plot_Sketch_Begin();

  const double x0 = W / 2.0;
  Set_Sketch_Color(Sketch_Blue);
  const char *title = position == COVER_PLATE_TOP_FLANGE ? "Obergurt" : web ? "Steg" : "Untergurt";
  Plot_Text_Aligned(x0, -c, PLOT_V_BOTTOM, PLOT_H_CENTRE, "%s", title);

  Set_Sketch_Color(Sketch_Line_Color);
  Sketch_Plot_Dimension(x0 + L / 2.0, -0.4 * c, x0 - L / 2.0, -0.4 * c, 0.1, 2);

  // Across the plate, left: group 1 (or only the width for equal groups).
  Chain left = {x0 - L / 2.0 - 0.4 * c, 0.0};
  if (!same) {
    left.Add(l1.e2, -2);
    left.Spacings(l1.n_2, l1.p2);
    if (web) {
      left.Add(g1.e22, 2);
    } else {
      left.Add(g1.clear, 0);
      left.Spacings(l1.n_2, l1.p2);
      left.Add(l1.e2, 2);
    }
  } else {
    left.Add(b, 2);
  }

  // Along the beam: over the splice to the right plate end, or to the left
  // beam end when there is a gap; each piece drawn from right to left so
  // that its text stands upright.
  {
    const double y = b + 0.6 * c;
    double x = x0 - L / 2.0;
    if (l1.e1 > 0.001) Sketch_Plot_Dimension(x + l1.e1, y, x, y, 0.1, 2);
    x += l1.e1;
    auto along = [&](double length, int code) {
      if (length > 0.001) Sketch_Plot_Dimension(x + length, y, x, y, 0.1, code);
      x += length;
    };
    for (int i = 1; i < l1.n_1; i++) along(l1.p1, 0);
    if (gap <= 0.1) {
      along(derived.w1, 0);
      for (int i = 1; i < l2.n_1; i++) along(l2.p1, 0);
      along(l2.e1, -2);
    } else {
      along(g1.e11, -2);
    }
  }

  // Across the plate, right: group 2, always.
  Chain right = {x0 + L / 2.0 + 0.8 * c, 0.0};
  right.Add(l2.e2, -2);
  right.Spacings(l2.n_2, l2.p2);
  if (web) {
    right.Add(g2.e22, 2);
  } else {
    right.Add(g2.clear, 0);
    right.Spacings(l2.n_2, l2.p2);
    right.Add(l2.e2, 2);
  }

  const double x_g1 = x0 - L / 2.0 + l1.e1, x_g2 = x0 + L / 2.0 - l2.e1;
  if (outer) {
    Plate(x0 - L / 2.0, 0.0, x0 + L / 2.0, b, plate_color, plate_fill, outline);
    Gap_Lines(x0, gap, 0.0, b);
    const double *mirror = web ? nullptr : &b;
    Group_Bolts(l1, x_g1, 1.0, 0.0, mirror);
    Group_Bolts(l2, x_g2, -1.0, 0.0, mirror);
  }

  if (inner_view) {
    const double y_t = b + c, y_b = y_t + b;
    Plate(x0 - L_i / 2.0, y_t, x0 + L_i / 2.0, y_t + b_i, plate_color, plate_fill,
          Sketch_Line_Color);
    Gap_Lines(x0, gap, y_t, y_t + b_i);
    Plate(x0 - L_i / 2.0, y_b - b_i, x0 + L_i / 2.0, y_b, plate_color, plate_fill,
          Sketch_Line_Color);
    Gap_Lines(x0, gap, y_b - b_i, y_b);
    for (int k = 0; k < 2; k++) {
      const Cover_Plate_Bolt_Group &g = k ? l2 : l1;
      const double x_first = k ? x_g2 : x_g1, step = k ? -1.0 : 1.0;
      Group_Bolts(g, x_first, step, y_t, &y_b);
    }
    Set_Sketch_Color(Sketch_Line_Color);
    Chain inner_right = {x0 + L_i / 2.0 + 0.8 * c, y_t};
    inner_right.Add(l2.e2, -2);
    inner_right.Spacings(l2.n_2, l2.p2);
    inner_right.Add(g2.e22_inner, 2);
    const double x_left = x0 - L_i / 2.0 - 0.4 * c;
    if (b - 2.0 * b_i > 0.001) Sketch_Plot_Dimension(x_left, y_t + b_i, x_left, y_b - b_i, 0.1, 2);
    Chain inner_left = {x_left, y_t};
    if (!same) {
      inner_left.Add(l1.e2, -2);
      inner_left.Spacings(l1.n_2, l1.p2);
      inner_left.Add(g1.e22_inner, 0);
    } else {
      inner_left.Add(b_i, -2);
    }
  }

  Plot_End_Group();
  Plot_Place_Labels();
  Fprintf_Checked(Oli_Graphic_File, " -1\n");
}
