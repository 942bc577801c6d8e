// Section view of a side: the dimension chains and the bolt-row numbers.

#include <algorithm>
#include <cmath>

#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"
#include "stahl_ec3/sketch/sketch_colors.h"

static const double Dims_Degree = 3.14159265358979323846 / 180.0;

static void Dim(double x1, double y1, double x2, double y2, int code) {
  Sketch_Plot_Dimension(x1, y1, x2, y2, 0.1, code);
}

// A row holds bolts unless it is a two-bolt row of a four-bolt layout marked
// as having none; its spacing still counts, the bolts below keep their place.
static int Section_Row_Active(const Connection_Side *cs, int k) {
  return !(cs->Bolts_Per_Row == 4 && cs->Row_Bolts[k] == 2 && cs->Row_Kind[k] == ROW_KIND_NONE);
}

// Widths below the view: plate or angles against the column, the column.
static void Width_Chains(const Joint_Sketch_Section *sec, double b_c, double t_wc, double L1,
                         double L2) {
  const Joint_Sketch_Side *js = sec->setup;
  const Connection_Side *cs = js->side;
  const double x_c = sec->x_c;
  const int kind = sec->connection_kind;
  if (kind == CONNECTION_COVER_PLATES) return;
  double b_n = -1.0; // the narrower plate or angle width
  if (kind == CONNECTION_END_PLATE && cs->End_Plate.b < b_c) b_n = cs->End_Plate.b;
  if (kind == CONNECTION_FLANGE_ANGLES && cs->Angle_Length < b_c) b_n = cs->Angle_Length;
  if (b_n >= 0.0) {
    Dim(x_c - b_n / 2.0, L1, x_c - b_c / 2.0, L1, 2);
    Dim(x_c + b_n / 2.0, L1, x_c - b_n / 2.0, L1, 0);
    Dim(x_c + b_c / 2.0, L1, x_c + b_n / 2.0, L1, -2);
  } else {
    const double b_v = cs->Haunch_Flange_Width;
    if (Corner_Joint_Horizontal && kind == CONNECTION_WELDED && sec->haunch &&
        std::fabs(b_v - b_c) > 0.1)
      Dim(x_c + b_v / 2.0, L1, x_c - b_v / 2.0, L1, -2);
    else
      Dim(x_c + t_wc / 2.0, L1, x_c - t_wc / 2.0, L1, -2);
  }
  if (!Corner_Joint_Diagonal) Dim(x_c + b_c / 2.0, L2, x_c - b_c / 2.0, L2, -2);
}

// The chain down the end plate through its bolt rows (p[k] from row k to
// row k + 1, 0-based).
static void Row_Chain(const Joint_Sketch_Section *sec, double V, double e_o, double e_u, double e_1,
                      double e_n, int n, const double *p) {
  const double y0 = sec->y0, h_k = sec->h_k, y_h = y0 + h_k;
  const double t_fo = sec->t_fo_k, t_fu = sec->t_fu_k;
  double c;
  int k = 0, at = -1; // next spacing; row index c stands on (-1: not on a row)
  if (e_1 < e_o) {
    Dim(V, y0 - e_o, V, y0 - e_o + e_1, -2);
    Dim(V, y0 - e_o + e_1, V, y0, 0);
    Dim(V, y0, V, y0 + t_fo, 0);
    c = y0 + t_fo;
    if (n >= 2 && e_1 + p[0] < h_k + e_o) {
      Dim(V, c, V, y0 - e_o + e_1 + p[0], 0);
      c = y0 - e_o + e_1 + p[0];
      k = 1, at = 1;
    }
  } else {
    if (t_fo < e_1 - e_o) {
      Dim(V, y0, V, y0 + t_fo, -2);
      Dim(V, y0 + t_fo, V, y0 - e_o + e_1, 0);
    }
    c = y0 - e_o + e_1;
    at = 0;
  }
  for (; k <= n - 3; ++k) {
    Dim(V, c, V, c + p[k], 0);
    c += p[k];
    at = k + 1;
  }
  if (e_n < e_u) {
    Dim(V, c, V, y_h - t_fu, 0);
    Dim(V, y_h - t_fu, V, y_h, 0);
    Dim(V, y_h, V, y_h + e_u - e_n, 0);
    Dim(V, y_h + e_u - e_n, V, y_h + e_u, 2);
  } else {
    // The last spacing, unless the second row already ended the chain.
    if (n >= 2 && at < n - 1) {
      Dim(V, c, V, c + p[n - 2], 0);
      c += p[n - 2];
    }
    if (t_fu < e_n - e_u) {
      Dim(V, c, V, y_h - t_fu, 0);
      Dim(V, y_h - t_fu, V, y_h, 2);
    }
  }
}

// The end plate's extent against the beam; V moves when a second line is
// needed.
static void Plate_Extent(const Joint_Sketch_Section *sec, double *V, double s, double e_o,
                         double e_u, double l_p) {
  const double y0 = sec->y0, y_h = y0 + sec->h_k, c = y0 - e_o;
  if (std::fabs(e_o) <= 0.1 && std::fabs(e_u) <= 0.1) return;
  if (e_o > 0.1) Dim(*V, c, *V, y0, -2);
  if (e_u > 0.1) Dim(*V, y_h, *V, c + l_p, 2);
  if (e_o < -0.1 || e_u < -0.1) {
    *V += s;
    if (e_o < -0.1) Dim(*V, y0, *V, c, -2);
    Dim(*V, c, *V, c + l_p, 0);
    if (e_u < -0.1) Dim(*V, c + l_p, *V, y_h, 2);
  }
}

void Draw_Section_Dimensions(Joint_Sketch_Section *section) {
  if (!section || !section->setup || !section->setup->side) return;
  const Joint_Sketch_Side *js = section->setup;
  const Connection_Side *cs = js->side;
  const double c_m = js->c, s = 0.6 * c_m;
  const double x_c = section->x_c, y0 = section->y0, h_k = section->h_k, y_h = y0 + h_k;
  const int kind = section->connection_kind;
  const int horizontal = Corner_Joint_Horizontal || T_Joint_Horizontal;

  Set_Sketch_Color(Sketch_Line_Color);
  Sketch_Plot_Layer_Pen(js, 2, 0);

  const double B = std::max(section->b_fo_k, section->b_fu_k);
  // The flange the beam meets: at the larger x for the right side. Without a
  // column the beam's own width and web stand in.
  double b_c = B, t_wc = section->t_w_k;
  if (js->has_column && js->column) {
    b_c = js->index == 0 ? js->b_fu_c : js->b_fo_c;
    t_wc = js->t_w_c;
  }
  const double H = js->frame ? js->frame->Sketch_Height : js->H;
  Width_Chains(section, b_c, t_wc, H + s, H + 2.0 * s);

  // End-plate values in the cut; a diagonal corner loses the lower reduction.
  const double e_o = cs->End_Plate_Overhang_Top;
  const double e_u = cs->End_Plate_Overhang_Bottom - section->lower_reduction;
  const double l_p = Corner_Joint_Diagonal ? e_o + h_k + e_u : cs->End_Plate.l;
  const double e_1 = cs->Edge_Eo;
  int n = section->row_count[0];
  n = n < 0 ? 0 : (n > JOINT_MAX_ROWS ? JOINT_MAX_ROWS : n);
  const double *p = section->row_spacing[0];
  double sum_p = 0.0;
  for (int k = 0; k + 1 < n; ++k) sum_p += p[k];
  const double e_n = l_p - e_1 - sum_p;
  const int plate_chain = kind == CONNECTION_END_PLATE && !horizontal;

  double V = x_c + std::max(B, b_c) / 2.0 + s;
  const int rolled_haunch = cs->Beam.rolled && section->haunch;
  if (rolled_haunch) {
    const double h_v = Calc_Haunch_Depth(cs->Haunch_Length, section->alpha_b / Dims_Degree,
                                         section->alpha_v / Dims_Degree);
    if (cs->Haunch_Both_Sides) {
      Dim(V, y0, V, y0 + h_v, 2);
      Dim(V, y0 + h_v, V, y0 + h_k - h_v, 0);
      Dim(V, y0 + h_k - h_v, V, y0 + h_k, 2);
    } else {
      const double D = Calc_Member_Vertical_Depth(cs);
      Dim(V, y0, V, y0 + D, 2);
      Dim(V, y0 + D, V, y0 + h_k, 2);
    }
    V += s;
  }
  if (plate_chain && n >= 1) {
    Row_Chain(section, V, e_o, e_u, e_1, e_n, n, p);
    V += s;
  }
  if (kind != CONNECTION_COVER_PLATES && !Corner_Joint_Diagonal && !rolled_haunch)
    Dim(V, y0, V, y_h, -2);
  if (kind == CONNECTION_FLANGE_ANGLES) {
    const double g_a = cs->Angle.b_fo, e1p = cs->Edge_E1_Column;
    Dim(V, y0 - g_a, V, y0, -2);
    Dim(V, y_h, V, y_h + g_a, 2);
    if (e1p > 0.1) Dim(V + s, y0 - g_a + e_1 - e1p, V + s, y0 - g_a + e_1, -2);
  }
  if (plate_chain) Plate_Extent(section, &V, s, e_o, e_u, l_p);

  // Row numbers beside the plate: every row at its own place, a switched-off
  // row left without its number.
  if (plate_chain && n >= 1) {
    const double x = x_c - cs->End_Plate.b / 2.0 - 0.2 * c_m;
    double y = y0 - e_o + e_1;
    for (int i = 1; i <= n; ++i) {
      if (Section_Row_Active(cs, i - 1))
        Plot_Text_Aligned(x, y, PLOT_V_MIDDLE, PLOT_H_CENTRE, "%d", i);
      if (i == n) break;
      if (p[i - 1] < 0.001) break;
      y += p[i - 1];
    }
  }

  if (Corner_Joint_Horizontal && kind == CONNECTION_WELDED) {
    if (std::fabs(B - b_c) > 0.1) Dim(x_c + B / 2.0, y_h - s, x_c - B / 2.0, y_h - s, -2);
    const double t_z = js->t_1, b_z = js->tension_plate.b;
    if (t_z > 0.1 && (std::fabs(b_z - B) > 0.1 || std::fabs(b_z - b_c) > 0.1))
      Dim(x_c + b_z / 2.0, y_h - 2.0 * s, x_c - b_z / 2.0, y_h - 2.0 * s, -2);
  }
}
