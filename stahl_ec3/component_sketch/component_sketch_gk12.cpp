// The sketch of the plate in bearing: the connected plate from above with
// its bolt group, the end and edge distances, the spacings and the bearing
// force of each bolt row.
#include <cmath>
#include <cstdio>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/components/gk12_plate_bearing.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/component_sketch/component_sketch_arrows.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// The drawn layout of the bolt group with the defaults of missing values.
struct Gk12_Layout {
  double p1, e2, p2; // spacings and edge distance, defaults where not given
  int n1, n2;        // drawn columns along and rows across the force
  double B;          // plate width across the force
  double L1;         // length of the bolt group along the force
};

Gk12_Layout Gk12_Sketch_Layout(const Gk12_Plate_Bearing_Record *r) {
  const double d = r->Bolt.d;
  Gk12_Layout g;
  g.p1 = r->p1 > 0.1 ? r->p1 : 5.0 * d;
  g.e2 = r->e2 > 0.1 ? r->e2 : 3.0 * d;
  g.p2 = r->p2 > 0.1 ? r->p2 : 3.0 * d;
  // A second bolt that is not there shows a given spacing.
  g.n1 = r->n_s1 >= 2 ? r->n_s1 : (r->p1 > 0.1 ? 2 : 1);
  g.n2 = r->n_s2 >= 2 ? r->n_s2 : (r->p2 > 0.1 ? 2 : 1);
  g.B = 2.0 * g.e2 + (g.n2 - 1) * g.p2;
  if (r->Angle_Connection) {
    g.B = r->Connected_Leg == 2 ? r->Angle_Profile.b_fo : r->Angle_Profile.h;
  }
  if (r->n_s1 >= 2)
    g.L1 = r->n_s1 * g.p1;
  else if (r->p1 > 0.1)
    g.L1 = 2.0 * r->p1;
  else
    g.L1 = 5.0 * d;
  return g;
}

} // namespace

void Calc_Gk12_Plate_Bearing_Sketch_Extent(Gk12_Plate_Bearing_Record *record, double *e1,
                                           double *e2, double *e3, double *e4) {
  if (!record) return;
  const Gk12_Layout g = Gk12_Sketch_Layout(record);
  const Bolt_Record &b = record->Bolt;
  const double t = record->Plate.t;
  double height = 1.5 * b.t_k + record->t_p + 2.0 * t + 0.15 * b.d + 2.0 * b.t_p + b.t_m;
  if (record->Shear_Planes > 1) height += t;
  if (e1) *e1 = g.L1 + record->e1;
  if (e2) *e2 = g.L1 + record->e1;
  if (e3) *e3 = height;
  if (e4) *e4 = g.B;
}

void Draw_Gk12_Plate_Bearing_Sketch(Gk12_Plate_Bearing_Record *record, FILE *document, double scale,
                                    double x, double y, double margin_x, double margin_y,
                                    int mode) {
  (void)document;
  if (!record || mode != 2) return;
  Init_Sketch_Colors();
  Refresh_Component_Sketch_Colors();
  double w1, w2, h1, h2;
  Calc_Gk12_Plate_Bearing_Sketch_Extent(record, &w1, &w2, &h1, &h2);
  if (!(w2 > 0.1)) return;

  const Gk12_Layout g = Gk12_Sketch_Layout(record);
  const Bolt_Record &b = record->Bolt;
  const double d = b.d, e_1 = record->e1, B = g.B;
  const double x_1 = x - g.p1 / 2.0 - (g.n1 - 1) * g.p1;
  const double x_e = x_1 - e_1;
  const double y_b = y + B;

  // The plate, and left of its end the member it is connected to.
  if (e_1 <= 0.1) {
    Plot_Sketch_Rectangle(x - w2, y, x, y_b, Sketch_Blue, Sketch_Fill_Section, -1,
                          Sketch_Line_Color);
    Plot_Sketch_Line(x - w2, y, x, y, Sketch_Line_Color, 1);
    Plot_Sketch_Line(x - w2, y_b, x, y_b, Sketch_Line_Color, 1);
  } else {
    Plot_Sketch_Rectangle(x - w2, y, x_e, y_b, Sketch_Light_Blue, Sketch_Fill_Weld, -1,
                          Sketch_Line_Color);
    Plot_Sketch_Rectangle(x_e, y, x, y_b, Sketch_Blue, Sketch_Fill_Section, -1, Sketch_Line_Color);
    Plot_Sketch_Line(x - w2, y, x_e, y, Sketch_Line_Color, 1);
    Plot_Sketch_Line(x - w2, y_b, x_e, y_b, Sketch_Line_Color, 1);
    Plot_Sketch_Line(x_e, y, x, y, Sketch_Line_Color, 1);
    Plot_Sketch_Line(x_e, y_b, x, y_b, Sketch_Line_Color, 1);
    Plot_Sketch_Line(x_e, y, x_e, y_b, Sketch_Line_Color, 1);
    if (record->Angle_Connection) {
      // The edge of the other leg seen through the connected one.
      const Profile_Record &a = record->Angle_Profile;
      const double t_a = record->Connected_Leg == 2 ? a.t_w : a.t_fo;
      Plot_Sketch_Line(x_e, y_b - t_a, x, y_b - t_a, Sketch_Line_Color, 1);
    }
  }

  // The bolts; those that only show a spacing are drawn thin.
  const bool countersunk = b.Countersunk && b.t_ks > 0.1;
  for (int j = 0; j < g.n2; ++j) {
    const double y_j = y + g.e2 + j * g.p2;
    for (int i = 0; i < g.n1; ++i) {
      const bool exists = j < record->n_s2 && (i == 0 || i < record->n_s1);
      const int width = exists ? 2 : 1;
      const double x_i = x_1 + i * g.p1;
      if (countersunk) {
        Plot_Sketch_Bolt_Plan(x_i, y_j, 0.0, d / 2.0, b.s / 2.0, Sketch_Green, Sketch_Fill_Washer,
                              Sketch_Slate, width);
      } else {
        const double washer = Component_Sketch_Head_Washer(&b) ? floor(b.d_p / 2.0 + 0.5) : 0.0;
        Plot_Sketch_Bolt_Plan(x_i, y_j, d / 2.0, b.e / 2.0, washer, Sketch_Green,
                              Sketch_Fill_Washer, Sketch_Brown, width);
      }
    }
  }

  // Distances along the force below the drawing, across it to the right.
  Set_Sketch_Color(Sketch_Line_Color);
  const double y_d = y + fmax(h1, h2) + margin_y * scale;
  if (e_1 > 0.1) Plot_Dimension(x_1, y_d, x_e, y_d, 0.1, 2);
  if (g.n1 > 1 && record->p1 > 0.1) {
    for (int i = 0; i + 1 < g.n1; ++i) {
      Plot_Dimension(x_1 + i * g.p1, y_d, x_1 + (i + 1) * g.p1, y_d, 0.1, 0);
    }
  }
  const double x_d = x + margin_x * scale;
  const double y_0 = y + g.e2, y_last = y + g.e2 + (g.n2 - 1) * g.p2;
  if (record->e2 > 0.1) Plot_Dimension(x_d, y, x_d, y_0, 0.1, -2);
  if (record->p2 > 0.1) {
    for (int j = 0; j + 1 < g.n2; ++j) {
      Plot_Dimension(x_d, y_0 + j * g.p2, x_d, y_0 + (j + 1) * g.p2, 0.1, 0);
    }
  }
  if (!record->Angle_Connection) {
    if (record->e2 > 0.1) Plot_Dimension(x_d, y_last, x_d, y_b, 0.1, 2);
  } else {
    const double x_B = x + 2.0 * margin_x * scale;
    Plot_Dimension(x_B, y, x_B, y_b, 0.1, 2);
  }

  // The bearing force of each bolt row, shared by the bolts of the group.
  Set_Sketch_Color(Sketch_Red);
  Plot_Set_Line_Width_Class(3);
  const double L = fmax(0.8 * e_1, 0.6 * scale);
  const int bolts = record->n_s1 * record->n_s2;
  char label[24];
  if (bolts < 2)
    snprintf(label, sizeof label, "Fb");
  else
    snprintf(label, sizeof label, "Fb/%d", bolts);
  for (int j = 0; j < record->n_s2 && j < g.n2; ++j) {
    const double y_j = y + g.e2 + j * g.p2;
    Component_Sketch_Arrow_Horizontal(x_1 - L, x_1, y_j, "");
    Component_Sketch_Arrow_Label(x_1 - 1.5 * L, y_j, label);
  }
}
