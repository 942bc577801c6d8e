// The forces of one load combination at the cuts of one joint side. The
// row of the load table is read in its reference kind, a left side is
// mirrored into the right-side model, analysis signs are turned into those
// of EN 1993-1-8, node forces are moved to the connection cuts and rotated
// normal to the connection plane; the column cuts follow from equilibrium
// where the joint asks for it. Between the sign change and the end the
// shears of the other beam and of the lower column run reversed.
#include "stahl_ec3/anschluss/forces/cut_forces.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "stahl_ec3/anschluss/forces/cut_forces_protocol.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"

Cut_Forces_Record Cut_Forces;

void Clear_Cut_Forces(void) {
  Cut_Forces = Cut_Forces_Record();
}

namespace {

const double DEG = 0.017453292519943295;

// Positions of the four member ends in a row of forces.
enum { B = 0, B2 = 3, C = 6, C2 = 9 };
enum { N = 0, M = 1, V = 2 };

// Lever from a beam-splice side's centroid to the middle of its compression
// flange in the vertical cut, less the end plate's slope.
double Splice_Lever(const Connection_Side &s) {
  const double depth = Calc_Member_Vertical_Depth(&s);
  const double haunch = Calc_Haunch_Depth(s.Haunch_Length, s.Beam_Angle, s.Haunch_Angle);
  const double flange = s.Haunch_Present
                            ? s.Haunch_Flange_Thickness / std::cos(s.Haunch_Angle * DEG)
                            : s.Beam.t_fu / std::cos(s.Beam_Angle * DEG);
  double e_3 = depth + haunch - Get_Beam_Centroid_Depth(&s, 0) - flange / 2;
  if (s.Connection_Kind == CONNECTION_END_PLATE)
    e_3 -= s.End_Plate.t * std::tan(s.Axis_Angle * DEG);
  return e_3;
}

// Move of a haunched beam's node forces from the axis of the beam without
// haunch to the inclined system axis.
struct Axis_Move {
  double cd, sd;   // cos and sin of α - α_b
  double cb, sb;   // cos and sin of α_b
  double dz;       // centroid depth with haunch less the beam's own
  double dz_moved; // Δz at the node: dz plus the slope over the lever
};

Axis_Move Make_Axis_Move(const Connection_Side &s, double alpha, double alpha_b, double lever,
                         int beam_only) {
  Axis_Move m;
  m.cd = std::cos(alpha - alpha_b);
  m.sd = std::sin(alpha - alpha_b);
  m.cb = std::cos(alpha_b);
  m.sb = std::sin(alpha_b);
  m.dz = Get_Beam_Centroid_Depth(&s, beam_only) - s.Beam.z_s / m.cb;
  m.dz_moved = (std::tan(alpha) - std::tan(alpha_b)) * lever + m.dz;
  return m;
}

// The side computed, moved in the right-side model (mirrored: the triple
// of a left beam as the row holds it).
void Move_Own(const Axis_Move &m, double *f, int mirrored) {
  const double n = f[N], v = f[V];
  if (!mirrored) {
    f[N] = m.cd * n - m.sd * v;
    f[V] = m.cd * v + m.sd * n;
    f[M] -= (m.cb * n + m.sb * v) * m.dz_moved;
  } else {
    f[N] = m.cd * n + m.sd * v;
    f[V] = m.cd * v - m.sd * n;
    f[M] += (m.sb * v - m.cb * n) * m.dz_moved;
  }
}

// The other side; mirrored when it is the right beam of a left side.
void Move_Other(const Axis_Move &m, double *f, int mirrored) {
  const double n = f[N], v = f[V];
  if (!mirrored) {
    f[N] = m.cd * n + m.sd * v;
    f[V] = m.cd * v - m.sd * n;
    f[M] += (m.sd * f[V] - m.cd * f[N]) * m.dz_moved;
  } else {
    f[N] = m.cd * n - m.sd * v;
    f[V] = m.cd * v + m.sd * n;
    f[M] -= (m.sd * f[V] + m.cd * f[N]) * m.dz_moved;
  }
}

const Load_Combination *Row_Of_Kind(const Load_Table &table, int kind, int combination) {
  if (combination < 0 || combination >= table.Count) return nullptr;
  const Load_Combination *array = nullptr;
  switch (kind) {
  case LOAD_KIND_CUT_AXES:
  case LOAD_KIND_CUT_STATICS:
    array = table.Cut_Axes;
    break;
  case LOAD_KIND_NODE:
    array = table.Node;
    break;
  case LOAD_KIND_CUT_NORMAL:
    array = table.Cut_Normal;
    break;
  default:
    return nullptr;
  }
  return array ? &array[combination] : nullptr;
}

void Negate(double *value) {
  *value = -*value;
}

} // namespace

void Transform_Node_Forces(Joint_Model *model, int combination, int side, FILE *document,
                           int detail, int geometry_switch, int protocol_switch, int mode) {
  if (!model || side < SIDE_RIGHT || side > SIDE_LEFT) return;
  Joint_Geometry_Block *g = &model->Geometry;
  const Connection_Side &s = g->Side[side];
  const Connection_Side &o = g->Side[1 - side];
  const int configuration = g->Configuration;
  const int two_sides = g->Sides == SIDES_BOTH;
  const int kind = model->Loads.Reference_Kind;
  const int lists = document && protocol_switch && detail >= 2;

  // 1. Angles and switches of the side.
  double alpha_b = s.Beam_Inclined ? s.Beam_Angle * DEG : 0.0;
  const double alpha_v = s.Haunch_Present ? s.Haunch_Angle * DEG : alpha_b;
  const double alpha = s.Axis_Angle * DEG;
  int haunch_switch = 0;
  if (model->Stiffener_Check)
    haunch_switch = s.Haunch_Present && s.Transverse_Stiffeners && s.Beam_Stiffeners_Full_Depth;
  const int double_haunch =
      s.Haunch_Present && s.Haunch_Both_Sides && (!model->Stiffener_Check || haunch_switch);
  if (double_haunch) alpha_b = -alpha_v;
  const int splice = configuration == JOINT_FRAME_CORNER && mode == 1 &&
                     s.Connection_Kind == CONNECTION_WELDED && s.Splice_End_Plate;
  const int corner_cantilever = configuration == JOINT_FRAME_CORNER && mode == 1;
  const int corner_upper_column = configuration == JOINT_FRAME_CORNER && mode == 2;
  const int t_two_beams = configuration == JOINT_T_JOINT && mode == 1;

  double alpha_2 = -alpha, alpha_b2 = 0.0, alpha_v2 = 0.0;
  if (two_sides) {
    alpha_2 = o.Axis_Angle * DEG;
    alpha_b2 = o.Beam_Inclined ? o.Beam_Angle * DEG : 0.0;
    alpha_v2 = o.Haunch_Present ? o.Haunch_Angle * DEG : alpha_b2;
    if (o.Haunch_Present && o.Haunch_Both_Sides) alpha_b2 = -alpha_v2;
  }
  Cut_Forces.alpha_2 = alpha_2;

  double e_1, e_2, e_2l, e_3, e_5, e_6, e_7;
  Calc_Joint_Geometry_Values(g, &e_1, &e_2, &e_2l, &e_3, &e_5, &e_6, &e_7);
  const int beam_only = configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_HORIZONTAL;
  const int end_plate = s.Connection_Kind == CONNECTION_END_PLATE;
  if (configuration != JOINT_BEAM_SPLICE) {
    const Profile_Record &column = g->Column.Profile;
    e_1 = column.h - column.z_s;
    e_3 = g->Column.Stiffener_Distance + g->Column.Upper_Stiffener_Line -
          Get_Beam_Centroid_Depth(&s, beam_only);
    if (side == SIDE_LEFT) e_3 -= g->Beam_Top_Offset;
    if (end_plate) e_3 -= s.End_Plate.t * std::tan(alpha);
    e_2 = e_3 - e_1 * std::tan(alpha);
    const double offset = Calc_Beam_Axis_Offset(g);
    e_2l = side == SIDE_RIGHT ? e_2 - offset : e_2 + offset;
    e_5 = column.z_s;
    e_6 = g->Column.Stiffener_Distance;
    e_7 = column.z_s * std::tan(alpha_2) + e_2l;
  } else {
    e_1 = 0.0;
    e_3 = Splice_Lever(s);
  }
  if (end_plate && s.Thermal_Layer > THERMAL_LAYER_NONE)
    e_1 = s.Thermal_Layer_Plate.t / 2;
  else if (configuration == JOINT_BEAM_SPLICE && s.Connection_Kind == CONNECTION_WELDED &&
           g->Intermediate_Plate.t > 0.1)
    e_1 = g->Intermediate_Plate.t / 2;

  const int e_4_present = splice || haunch_switch || s.Haunch_Present;
  double e_4 = 0.0;
  if (e_4_present) {
    const double sd = std::sin(alpha - alpha_b);
    if (splice)
      e_4 = std::cos(alpha_b) * s.Splice_Plate.t + s.Haunch_Length;
    else if (s.Haunch_Present && std::fabs(sd) > 1e-12)
      e_4 = s.Haunch_Length - s.Haunch_Flange_Thickness * std::cos(alpha_b) / (2 * sd);
    else
      e_4 = s.Haunch_Length;
    if (end_plate) e_4 += s.End_Plate.t;
  }

  Cut_Forces_Setup setup;
  setup.kind = kind;
  setup.configuration = configuration;
  setup.two_sides = two_sides;
  setup.side = side;
  setup.connection_kind = s.Connection_Kind;
  setup.additional_checks = model->Additional_Checks;
  setup.alpha_b = alpha_b;
  setup.alpha_v = alpha_v;
  setup.alpha = alpha;
  setup.alpha_b2 = alpha_b2;
  setup.alpha_v2 = alpha_v2;
  setup.alpha_2 = alpha_2;
  setup.e_1 = e_1;
  setup.e_2 = e_2;
  setup.e_2l = e_2l;
  setup.e_3 = e_3;
  setup.e_4 = e_4;
  setup.e_5 = e_5;
  setup.e_6 = e_6;
  setup.e_7 = e_7;
  setup.e_4_present = e_4_present;
  setup.splice = splice;
  if (document) Print_Cut_Forces_Header(document, detail, geometry_switch, &setup);

  // 2. The row of the reference kind; another kind reads nothing.
  double f[LOAD_VALUE_COUNT] = {};
  const Load_Combination *row = Row_Of_Kind(model->Loads, kind, combination);
  double d[3] = {}, d2[3] = {}, vd[3] = {};
  double dx = 0.0, dz = 0.0;
  int haunch_cut = 0;
  if (row) {
    memcpy(f, row->Values, sizeof f);
    if (lists && kind == LOAD_KIND_NODE)
      Print_Cut_Forces_List(document, "Schnittgrößen im Schnittpunkt der Systemachsen",
                            CUT_FAMILY_NODE, f, 0);

    // 3. Node forces of haunched beams referred to the beam without haunch.
    if (kind == LOAD_KIND_NODE && model->Loads.Unhaunched_Axis) {
      int headed = 0;
      if (s.Haunch_Present && !double_haunch) {
        // A left side alone holds its beam in the row's second triple; in a
        // two-sided joint the left beam is always there.
        const int in_b2 =
            side == SIDE_LEFT && (two_sides || ((configuration == JOINT_BEAM_TO_COLUMN ||
                                                 configuration == JOINT_FRAME_CORNER) &&
                                                g->Sides == SIDES_LEFT));
        const Axis_Move m = Make_Axis_Move(s, alpha, alpha_b, e_1, beam_only);
        double *t = f + (in_b2 ? B2 : B);
        Move_Own(m, t, in_b2);
        if (lists) {
          Print_Beam_Axis_Heading(document);
          headed = 1;
          Print_Beam_Axis_List(document, in_b2, t, m.dz_moved, m.dz);
        }
      }
      if (two_sides && o.Haunch_Present && !o.Haunch_Both_Sides) {
        const Axis_Move m = Make_Axis_Move(o, alpha_2, alpha_b2, e_5, beam_only);
        const int in_b = side == SIDE_LEFT;
        double *t = f + (in_b ? B : B2);
        Move_Other(m, t, in_b);
        if (lists) {
          if (!headed) Print_Beam_Axis_Heading(document);
          Print_Beam_Axis_List(document, !in_b, t, m.dz_moved, m.dz);
        }
      }
    }

    // 4. A left side becomes the right side of the model.
    const int statics = kind == LOAD_KIND_NODE || kind == LOAD_KIND_CUT_STATICS;
    if (side == SIDE_LEFT) {
      for (int i = 0; i < 3; ++i) std::swap(f[B + i], f[B2 + i]);
      Negate(&f[C + M]);
      Negate(&f[C + V]);
      Negate(&f[C2 + M]);
      Negate(&f[C2 + V]);
      if (statics) {
        Negate(&f[B + V]);
        Negate(&f[B2 + V]);
      }
      if (lists)
        Print_Cut_Forces_List(
            document, "Transformation linker Anschluss -> rechter Anschluss (= Rechenmodell)",
            kind == LOAD_KIND_NODE         ? CUT_FAMILY_NODE
            : kind == LOAD_KIND_CUT_NORMAL ? CUT_FAMILY_DESIGN
                                           : CUT_FAMILY_CONNECTION,
            f, 0);
    }

    // 5. Signs of EN 1993-1-8, the other beam's and the lower column's
    // shear reversed.
    if (statics) {
      for (int k = B; k <= C2; k += 3) {
        Negate(&f[k + N]);
        Negate(&f[k + M]);
      }
      if (lists)
        Print_Cut_Forces_List(document, "Transformation Statik-KoS -> EC3-KoS",
                              kind == LOAD_KIND_NODE ? CUT_FAMILY_NODE : CUT_FAMILY_CONNECTION, f,
                              1);
    } else {
      Negate(&f[B2 + V]);
      Negate(&f[C + V]);
    }
    Cut_Forces.M_ref = f[B + M];
    Cut_Forces.M_ref2 = f[B2 + M];

    // 6. Node forces to the connection cuts.
    const double c = std::cos(alpha), sn = std::sin(alpha);
    if (kind == LOAD_KIND_NODE) {
      f[B + M] -= e_1 * f[B + V] / c;
      f[B2 + M] += e_5 * f[B2 + V] / c;
      f[C + M] += e_2 * f[C + V];
      f[C2 + M] -= (e_6 - e_2l) * f[C2 + V];
      if (lists)
        Print_Cut_Forces_List(document, "Transformation Knotengrößen -> Anschlussgrößen",
                              CUT_FAMILY_CONNECTION, f, 1);
    }

    // 7. Normal to the connection planes.
    if (kind == LOAD_KIND_CUT_NORMAL) {
      for (int i = 0; i < 3; ++i) {
        d[i] = f[B + i];
        d2[i] = f[B2 + i];
      }
    } else {
      const double c2 = std::cos(alpha_2), s2 = std::sin(alpha_2);
      d[N] = c * f[B + N] - sn * f[B + V];
      d[V] = sn * f[B + N] + c * f[B + V];
      d[M] = f[B + M];
      d2[N] = c2 * f[B2 + N] + s2 * f[B2 + V];
      d2[V] = c2 * f[B2 + V] - s2 * f[B2 + N];
      d2[M] = f[B2 + M];
      if (lists) {
        double shown[LOAD_VALUE_COUNT];
        memcpy(shown, f, sizeof shown);
        for (int i = 0; i < 3; ++i) {
          shown[B + i] = d[i];
          shown[B2 + i] = d2[i];
        }
        Print_Cut_Forces_List(document, "Transformation Anschlussgrößen -> Bemessungsgrößen",
                              CUT_FAMILY_DESIGN, shown, 1);
      }
    }

    // 8. The haunch cut or the end-plate splice in the beam.
    if (model->Additional_Checks && e_4_present) {
      haunch_cut = 1;
      double w = 0.0;
      if (double_haunch) {
        vd[N] = d[N];
        vd[V] = d[V];
        vd[M] = d[M] - e_4 * d[V];
      } else {
        const double cb = std::cos(alpha_b), sb = std::sin(alpha_b), tb = std::tan(alpha_b);
        e_4 += (s.Beam.z_s - s.Beam.h) * sb;
        vd[N] = cb * d[N] + sb * d[V];
        vd[V] = cb * d[V] - sb * d[N];
        vd[M] = d[M];
        if (splice) {
          w = cb * s.Splice_Plate.t;
          vd[M] += (tb * d[N] - d[V]) * w;
          e_4 -= w;
        }
        vd[M] += (std::tan(alpha) * d[N] - d[V]) * e_4;
      }
      dx = e_4 + w;
      dz = std::tan(alpha_b) * w + std::tan(alpha) * e_4;
      if (lists) Print_Haunch_Cut_List(document, splice, vd, dx, dz);
    }
  }

  // 9. The column cuts.
  double *lower = f + C, *upper = f + C2;
  const int lower_computed = configuration == JOINT_FRAME_CORNER ||
                             (configuration == JOINT_T_JOINT && model->Column_Equilibrium);
  const int upper_computed =
      configuration == JOINT_BEAM_TO_COLUMN && !two_sides && model->Column_Equilibrium;
  if (lower_computed) lower[N] = lower[M] = lower[V] = 0.0;
  if (upper_computed) upper[N] = upper[M] = upper[V] = 0.0;
  if (document) Print_Cut_Forces_Table(document, detail, &setup, d, vd, d2, lower, upper);
  if (lower_computed && (configuration == JOINT_FRAME_CORNER || t_two_beams)) {
    lower[N] = d[V];
    lower[V] = -d[N];
    lower[M] = e_1 * d[V] + d[M] - e_3 * d[N];
    if (corner_cantilever || t_two_beams) {
      lower[N] = d[V] - d2[V];
      lower[V] = d2[N] - d[N];
      lower[M] += -d2[M] + e_5 * d2[V] + e_7 * d2[N];
    } else if (corner_upper_column) {
      lower[N] = d[V] + upper[N];
      lower[V] = upper[V] - d[N];
      lower[M] += e_6 * upper[V] + upper[M];
    }
    if (document) Print_Computed_Lower_Column(document, detail, lower);
  }
  if (upper_computed) {
    upper[N] = lower[N] + d2[V] - d[V];
    upper[V] = d[N] + lower[V] - d2[N];
    upper[M] = (e_6 - e_7) * d2[N] + (e_3 - e_6) * d[N] + lower[M] + d2[M] - e_6 * lower[V] -
               e_1 * d[V] - e_5 * d2[V] - d[M];
    if (document) Print_Computed_Upper_Column(document, detail, upper, d2);
  }

  // 10. Every field in the signs of EN 1993-1-8.
  if (!row) return;
  Cut_Forces.N_d = d[N];
  Cut_Forces.M_d = d[M];
  Cut_Forces.V_d = d[V];
  Cut_Forces.N_d2 = d2[N];
  Cut_Forces.M_d2 = d2[M];
  Cut_Forces.V_d2 = -d2[V];
  Cut_Forces.N_c = lower[N];
  Cut_Forces.M_c = lower[M];
  Cut_Forces.V_c = -lower[V];
  Cut_Forces.N_c2 = upper[N];
  Cut_Forces.M_c2 = upper[M];
  Cut_Forces.V_c2 = upper[V];
  if (haunch_cut) {
    Cut_Forces.N_v_d = vd[N];
    Cut_Forces.M_v_d = vd[M];
    Cut_Forces.V_v_d = vd[V];
  }
}
