// The sketch of the flange cleat in bending: the column flange from the
// side, the angle with leg 1 bolted to it and leg 2 under the beam flange,
// the bolt through leg 1, the dimensions of the legs and of the gap, and the
// tension forces.
#include <cmath>
#include <cstdio>
#include <cstring>

#include "material/bolt.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/components/gk6_flange_cleat.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/component_sketch/component_sketch_arrows.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/draw_profil.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// The sizes of the sketch derived from the record.
struct Gk6_Sizes {
  double S; // leg 1 thickness plus the angle width
  double c; // drawn column (and beam) flange thickness
  double A; // drawn length of leg 2 and of the beam
  double e; // width across corners of the bolt
};

Gk6_Sizes Gk6_Sketch_Sizes(const Gk6_Flange_Cleat_Bending_Record *r) {
  Gk6_Sizes s;
  s.e = r->Bolt.e;
  s.S = r->t_1a + r->b_a;
  s.c = r->t_fc > 0.1 ? r->t_fc : 0.05 * s.S;
  s.A = fmax(1.5 * r->l_1a, r->g_a + s.e);
  return s;
}

} // namespace

void Calc_Gk6_Flange_Cleat_Bending_Sketch_Extent(Gk6_Flange_Cleat_Bending_Record *record,
                                                 double *e1, double *e2, double *e3, double *e4) {
  if (!record) return;
  const Gk6_Sizes s = Gk6_Sketch_Sizes(record);
  const double height = s.e + record->l_1a + record->b_a / 2.0;
  if (e1) *e1 = s.c + s.A + 0.5 * s.S + record->g_a + s.e;
  if (e2) *e2 = s.S;
  if (e3) *e3 = height;
  if (e4) *e4 = height;
}

void Draw_Gk6_Flange_Cleat_Bending_Sketch(Gk6_Flange_Cleat_Bending_Record *record, FILE *document,
                                          double scale, double x, double y, double margin_x,
                                          double margin_y, int mode) {
  if (!record || mode != 1) return;
  Init_Sketch_Colors();
  Refresh_Component_Sketch_Colors();
  double e1;
  Calc_Gk6_Flange_Cleat_Bending_Sketch_Extent(record, &e1, nullptr, nullptr, nullptr);
  if (!(e1 > 0.1)) return;

  const Gk6_Sizes s = Gk6_Sketch_Sizes(record);
  const Bolt_Record &b = record->Bolt;
  const double t_1a = record->t_1a, t_2a = record->t_2a, r_a = record->r_a;
  const double l_1a = record->l_1a, b_a = record->b_a, g_a = record->g_a, e_1 = record->e_1;
  const double x0 = x - e1 / 2.0;
  const double x_f = x0 + 0.6 * s.S + s.c; // column flange face towards the beam
  const double x_c = x_f - s.c;            // its inner face
  const double H1 = s.e + l_1a + b_a / 2.0;
  const double y_b = y + s.e + e_1;  // bolt axis
  const double y_4 = y + s.e + l_1a; // underside of leg 2, top of the beam flange
  const double x_root = x_c - 0.1 * s.S;

  // The column flange and the web zone behind it.
  Plot_Sketch_Rectangle(x_f, y, x_c, y + H1, Sketch_Blue, Sketch_Fill_Section, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Rectangle(x_c, y, x0, y + H1, Sketch_Light_Blue, Sketch_Fill_Weld, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Line(x_f, y, x_f, y + H1, Sketch_Line_Color, 1);
  Plot_Sketch_Line(x_c, y, x_c, y + H1, Sketch_Line_Color, 1);
  Plot_Set_Dash(1);
  Plot_Sketch_Line(x_root, y, x_root, y + H1, Sketch_Blue, 1);
  Plot_Set_Dash(0);

  // The beam: its flange on the level of leg 2, the web below it.
  const double x_g = x_f + g_a, x_end = x_g + s.e + s.A;
  const double y_web = y_4 + b_a / 2.0;
  Plot_Sketch_Rectangle(x_g, y_4, x_end, y_4 + s.c, Sketch_Blue, Sketch_Fill_Section, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Line(x_g, y_4, x_end, y_4, Sketch_Line_Color, 1);
  Plot_Sketch_Rectangle(x_g, y_4 + s.c, x_end, y_web, Sketch_Light_Blue, Sketch_Fill_Weld, -1,
                        Sketch_Line_Color);
  Plot_Sketch_Line(x_g, y_4 + s.c, x_end, y_4 + s.c, Sketch_Line_Color, 1);
  Plot_Sketch_Line(x_g, y_4, x_g, y_web, Sketch_Line_Color, 1);

  Set_Sketch_Color(Sketch_Line_Color);
  const double y_gap = y + H1 + margin_y * scale;
  Plot_Dimension(x_f + g_a, y_gap, x_f, y_gap, 0.1, -2);

  // The angle with its corner on the column flange face at the beam flange.
  Profile_Record angle;
  const Profile_Record *shown = &record->Angle_Profile;
  if (record->Profile_Given != 1) {
    Init_Profile_Record(&angle);
    angle.profile_class = PROFILE_CLASS_PARAMETRIC;
    angle.type = PROFILE_TYPE_ANGLE;
    angle.rolled = 1;
    angle.h = s.A;
    angle.t_w = t_2a;
    angle.b_fo = l_1a;
    angle.t_fo = t_1a;
    angle.r_o = r_a;
    shown = &angle;
  }
  Profile_Record drawn = *shown;
  Profile_Sketch_Params params;
  Clear_Profile_Sketch_Params(&params);
  params.origin_x = x_f;
  params.origin_y = y_4;
  params.scale = scale;
  params.fill_slot = Sketch_Slate;
  params.outline_width = 1;
  params.outline_slot = Sketch_Line_Color;
  params.profile = &drawn;
  Plot_Sketch_Profile_Section(&params, document, 0, 0, 0);
  if (drawn.rolled) {
    Plot_Sketch_Radius_Label(x_f + t_1a + r_a / 4.0, y_4 - t_2a - r_a / 4.0, r_a, 0, scale, 0, 0,
                             Sketch_Grey);
  }

  // The leg thicknesses, the column flange and the bolt's edge distance.
  const double x_dim = x0 + e1 + margin_x * scale, y_top = y - margin_y * scale;
  Plot_Dimension(x_dim, y_4 - t_2a, x_dim, y_4, 0.1, -2);
  Plot_Dimension(x_f + t_1a, y_top, x_f, y_top, 0.1, -2);
  if (record->t_fc > 0.1) Plot_Dimension(x_f, y_top, x_c, y_top, 0.1, 2);
  if (e_1 > 0.1) Plot_Dimension(x_dim, y_b - e_1, x_dim, y_b, 0.1, -2);

  // The bolt from leg 1 through the column flange, head on the angle.
  const double head_washer = Component_Sketch_Head_Washer(&b) ? b.t_p : 0.0;
  Plot_Sketch_Bolt_Elevation(x_f + t_1a, y_b, x_c, y_b, b.d / 2.0, s.e / 2.0, b.t_k, b.t_m,
                             head_washer, b.t_p, b.d_p / 2.0, 0, Sketch_Green, Sketch_Fill_Washer,
                             0);
  if (!Component_Sketch_Bolt_Label_Hidden(&b)) {
    Plot_Text_Aligned(x_f + t_1a + b.t_p + b.t_k + 0.1 * scale, y_b, PLOT_V_MIDDLE, PLOT_H_LEFT,
                      "%s", Get_Bolt_Size_Text(b.Size_Index));
  }

  // The tension in the column flange and in leg 2.
  Set_Sketch_Color(Sketch_Red);
  Plot_Set_Line_Width_Class(3);
  const double L = fmax(0.6 * scale, s.e);
  Component_Sketch_Arrow_Horizontal(x_root - L, x_root, y_b, "");
  Component_Sketch_Arrow_Label(x_root - L - 0.2 * scale, y_b, "Fa");
  const double x_leg = x_f + s.A;
  Component_Sketch_Arrow_Horizontal(x_leg + L, x_leg, y_4 - t_2a / 2.0, "");
}
