// The calculation model of frame corners and T-joints: a joint given on the
// left is mirrored to the right, the diagonal frame corner becomes a beam
// splice, and in the horizontal variants column and beam exchange their
// roles; the forces of every load combination are rewritten to act on the
// model in Working_Joint_Model.
#include <cmath>
#include <cstdlib>

#include "material/plate.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double DEG = 0.017453292519943295;
const double PI = 3.14159265358979323846;

// N, M, V of one member end.
struct End_Forces {
  double N, M, V;
};

End_Forces End_Of(const Load_Combination &c, int at) {
  return {c.Values[at], c.Values[at + 1], c.Values[at + 2]};
}

// The negated value; a zero stays +0 and prints without a sign.
double Neg(double x) {
  return 0.0 - x;
}

void Set_End(Load_Combination *c, int at, const End_Forces &f) {
  c->Values[at] = f.N;
  c->Values[at + 1] = f.M;
  c->Values[at + 2] = f.V;
}

// What is printed: the level L and the selected combination (index from
// 0, or -1 for none).
struct Print_Control {
  FILE *document;
  int level;
  int selected;
};

Print_Control Print_Control_Of(const Joint_Model &m, FILE *document) {
  const int extent = m.Output.result_extent;
  Print_Control p{document, extent, -1};
  if (extent == 3 || extent == 4) p.level = 1;
  if (extent == 5) p.level = 2;
  if (document && (extent == 3 || extent == 5) && m.Output.detailed_combination < 0)
    p.selected = -m.Output.detailed_combination - 1;
  return p;
}

// The formats of N, M and V of one member end; the leading %s takes the
// line prefix (full lines) or the separator (compact list).
struct End_Formats {
  const char *N, *M, *V;
};

#define END_FORMATS(sub)                                                                           \
  End_Formats {                                                                                    \
    "%sN╬\\" sub "╬r = %.2lf kN", "%sM╬\\" sub "╬r = %.2lf kNm", "%sV╬\\" sub "╬r = %.2lf kN"    \
  }

const End_Formats F_b_Ed = END_FORMATS("b,Ed");
const End_Formats F_b2_Ed = END_FORMATS("b2,Ed");
const End_Formats F_c_Ed = END_FORMATS("c,Ed");
const End_Formats F_c2_Ed = END_FORMATS("c2,Ed");
const End_Formats F_d = END_FORMATS("d");
const End_Formats F_d2 = END_FORMATS("d2");
const End_Formats F_c = END_FORMATS("c");
const End_Formats F_c2 = END_FORMATS("c2");
const End_Formats F_j_b = END_FORMATS("j,b,Ed");
const End_Formats F_j_b2 = END_FORMATS("j,b2,Ed");
const End_Formats F_j_c = END_FORMATS("j,c,Ed");
const End_Formats F_j_c2 = END_FORMATS("j,c2,Ed");

#undef END_FORMATS

// One full line per value, in kN and kNm.
void Print_End_Lines(FILE *d, const End_Formats &f, const End_Forces &e) {
  const double values[] = {e.N * 1e-3, e.M * 1e-6, e.V * 1e-3};
  const char *formats[] = {f.N, f.M, f.V};
  for (int i = 0; i < 3; i++) {
    Print_OLI_Text(d, formats[i], Line_Prefix, values[i]);
    Print_OLI_Text(d, "\n");
  }
}

// The values above 0.001 of several member ends, separated by ",  "; a
// member end that leaves two or more values on the line ends it, and the
// next value starts a new line. The last line is left open for the
// caller's line break.
void Print_Compact_List(FILE *d, const End_Formats *formats, const End_Forces *ends, int count) {
  Print_OLI_Text(d, "%s", Line_Prefix);
  int on_line = 0, break_pending = 0;
  for (int k = 0; k < count; k++) {
    const double raw[] = {ends[k].N, ends[k].M, ends[k].V};
    const double values[] = {raw[0] * 1e-3, raw[1] * 1e-6, raw[2] * 1e-3};
    const char *f[] = {formats[k].N, formats[k].M, formats[k].V};
    for (int i = 0; i < 3; i++) {
      if (fabs(raw[i]) <= 0.001) continue;
      if (break_pending) {
        Print_OLI_Text(d, "\n%s", Line_Prefix);
        break_pending = 0;
        on_line = 0;
      }
      Print_OLI_Text(d, f[i], on_line ? ",  " : "", values[i]);
      on_line++;
    }
    if (on_line >= 2) break_pending = 1;
  }
}

void Print_Heading(FILE *d, int combination) {
  Print_OLI_Text(d, "%s╬HTransformation der Schnittgrößen in das Berechnungsmodell für Lk %d\n",
                 Line_Prefix, combination + 1);
}

// A frame corner given on the left is computed as the right side: the
// forces of the statics kinds are mirrored (beam ends exchanged, shear
// forces negated); the EN 1993-1-8 kinds need no change.
void Mirror_Left_Side(Joint_Model *w, const Print_Control &p) {
  Load_Table &t = w->Loads;
  Load_Combination *array = Load_Table_Input_Array(&t);
  const bool statics =
      t.Reference_Kind == LOAD_KIND_NODE || t.Reference_Kind == LOAD_KIND_CUT_STATICS;
  for (int i = 0; array && i < t.Count; i++) {
    Load_Combination &c = array[i];
    if (statics) {
      const End_Forces b = End_Of(c, LOAD_N_B1), b2 = End_Of(c, LOAD_N_B2);
      Set_End(&c, LOAD_N_B1, {b2.N, b2.M, Neg(b2.V)});
      Set_End(&c, LOAD_N_B2, {b.N, b.M, Neg(b.V)});
    }
    if (i == p.selected && p.level == 2) {
      FILE *d = p.document;
      Print_Heading(d, i);
      Print_OLI_Text(d, "%sTransformation linker Anschluss -> rechter Anschluss (= Rechenmodell)\n",
                     Line_Prefix);
      const End_Formats formats[] = {F_b_Ed, F_b2_Ed, F_c_Ed};
      const End_Forces ends[] = {End_Of(c, LOAD_N_B1), End_Of(c, LOAD_N_B2), End_Of(c, LOAD_N_C1)};
      Print_Compact_List(d, formats, ends, 3);
      Print_OLI_Text(d, "\n");
      Add_OLI_Space_Before(0.3);
    }
  }
  w->Geometry.Sides = SIDES_RIGHT;
}

// The diagonal frame corner as a beam splice: the beam turned by the angle
// of the connection, the end plate (or the intermediate plate) shifted
// along the inclined cut.
void Build_Splice_Model(const Joint_Model *source, Joint_Model *w) {
  Joint_Geometry_Block &g = w->Geometry;
  Connection_Side &r = g.Right_Side();
  const Connection_Side &s = source->Geometry.Right_Side();
  r.Splice_End_Plate = 0;
  r.Transverse_Stiffeners = 0;
  r.Web_Plate_Count = 0;
  g.Column.Transverse_Stiffeners = 0;
  g.Column.Web_Plate_Count = 0;
  g.Configuration = JOINT_BEAM_SPLICE;
  const double A = s.Connection_Angle + s.Beam_Angle - 90;
  r.Beam_Angle = A;
  r.Haunch_Angle = A;
  const double T = tan(A * DEG - PI / 2);
  if (r.Connection_Kind == CONNECTION_END_PLATE) {
    const double shift = r.End_Plate.t / T;
    r.End_Plate_Overhang_Top += shift;
    r.End_Plate_Overhang_Bottom -= shift;
  } else if (g.Intermediate_Plate.t > 0.1) {
    const double shift = g.Intermediate_Plate.t / (2 * T);
    g.Intermediate_Overhang_Top += shift;
    g.Intermediate_Overhang_Bottom -= shift;
  }
}

// The horizontal variants: the former beam becomes the column of the model,
// the former column its beam, with their reinforcements.
void Build_Rotated_Model(const Joint_Model *source, Joint_Model *w) {
  const Joint_Geometry_Block &sg = source->Geometry;
  const Connection_Side &s = sg.Right_Side();
  Joint_Geometry_Block &g = w->Geometry;
  Column_Part &c = g.Column;
  Connection_Side &r = g.Right_Side();
  const bool t_joint = sg.Configuration == JOINT_T_JOINT;

  Init_Column_Part(&c);
  Copy_Profile_Record(&s.Beam, &c.Profile);
  c.Web_Plate_Count = s.Web_Plate_Count;
  Copy_Plate_Record(&s.Web_Plate, &c.Web_Plate);
  c.Web_Plate_Weld = s.Web_Plate_Weld;
  c.Transverse_Stiffeners = s.Transverse_Stiffeners;
  Copy_Plate_Record(&s.Transverse_Stiffener, &c.Transverse_Stiffener);
  c.Diagonal_Stiffener.t = s.Diagonal_Stiffener.t;

  if (t_joint) {
    c.Diagonal_Type = DIAGONAL_TYPE_1;
    c.Stiffener_Weld_Flange = s.Stiffener_Weld_Flange;
    c.Stiffener_Weld_Web = s.Stiffener_Weld_Web;
    c.Inclined_Stiffener_Terms = s.Strap_Mode != STRAP_MODE_HEAD_PLATE ? 1 : 0;
    c.Diagonal_Weld_Flange = c.Stiffener_Weld_Flange;
    c.Diagonal_Weld_Web = c.Stiffener_Weld_Web;
  } else {
    c.Diagonal_Weld_Flange = s.Diagonal_Weld_Flange;
    c.Diagonal_Type = s.Diagonal_Type;
    c.Diagonal_Weld_Web = s.Diagonal_Weld_Web;
    if (s.Transverse_Stiffeners) {
      const int follow = s.Strap_Mode >= STRAP_MODE_HEAD_PLATE ? 0 : 1;
      c.Inclined_Stiffener_Terms = follow;
      c.Stiffeners_Follow_Beam_Slope = follow;
    }
    c.Stiffener_Weld_Flange = s.Stiffener_Weld_Flange;
    c.Stiffener_Weld_Web = s.Stiffener_Weld_Web;
    if (s.Connection_Kind == CONNECTION_WELDED && s.Beam_Inclined)
      c.Stiffeners_Follow_Beam_Slope = 1;
  }
  c.Stiffener_Cut_Out = s.Stiffener_Cut_Out;
  r.Connection_Stiffeners = 0;
  if (s.Rib_Plate.b > 0.1) {
    r.Rib_Plate.b = s.Rib_Plate.l;
    r.Rib_Plate.l = s.Rib_Plate.b;
  }

  Copy_Side_Beam_Data(&s, &r);
  Copy_Profile_Record(&sg.Column.Profile, &r.Beam);
  r.Beam_Angle = s.Beam_Angle;
  r.Haunch_Angle = s.Beam_Angle;
  if (s.Haunch_Present && (!t_joint || s.Haunch_Both_Sides)) {
    const double alpha = s.Beam_Angle + 90 - s.Haunch_Angle;
    r.Haunch_Angle = alpha;
    r.Haunch_Length = cos(alpha * DEG) * s.Haunch_Length / cos(s.Haunch_Angle * DEG);
  }

  const Column_Part &sc = sg.Column;
  r.Web_Plate_Count = 0;
  r.Transverse_Stiffeners = sc.Transverse_Stiffeners;
  Copy_Plate_Record(&sc.Transverse_Stiffener, &r.Transverse_Stiffener);
  r.Stiffener_Weld_Flange = sc.Stiffener_Weld_Flange;
  r.Stiffener_Weld_Web = sc.Stiffener_Weld_Web;
  r.Stiffener_Cut_Out = sc.Stiffener_Cut_Out;
  r.Splice_End_Plate = 0;
}

// Lever arms of the rotated model between the flange centres of the new
// column and the cut of the new beam.
struct Rotated_Levers {
  double a, w_1, w_2, w_3, w_4;
};

Rotated_Levers Rotated_Levers_Of(const Joint_Geometry_Block &g) {
  const Connection_Side &r = g.Right_Side();
  const Profile_Record &c = g.Column.Profile;
  Rotated_Levers l;
  l.a = r.Axis_Angle * DEG;
  const double u = r.Beam.h - r.Beam.z_s;
  l.w_1 = (c.h - c.z_s) - (c.t_fu / 2 + u * sin(l.a));
  l.w_2 = (c.z_s - c.t_fo / 2) + u * sin(l.a);
  l.w_3 = l.w_1 * tan(l.a) + u * cos(l.a);
  l.w_4 = u * cos(l.a) - l.w_2 * tan(l.a);
  return l;
}

// The ends of one combination in the EN 1993-1-8 view of a statics kind:
// N and M negated, the shear of beam end 2 too.
End_Forces EC3_View(const End_Forces &f, int second_end) {
  return {Neg(f.N), Neg(f.M), second_end ? Neg(f.V) : f.V};
}

// Rewrites one combination onto the rotated model; computed: the beam
// values follow from the equilibrium of the beam ends (C = 1).
void Transform_Combination(Load_Combination *comb, int kind, int computed, const Rotated_Levers &l,
                           double s, double c) {
  const End_Forces b = End_Of(*comb, LOAD_N_B1), b2 = End_Of(*comb, LOAD_N_B2);
  const End_Forces c1 = End_Of(*comb, LOAD_N_C1);
  End_Forces beam{}, lower{}, upper{};
  switch (kind) {
  case LOAD_KIND_CUT_AXES:
    beam.N = s * (b.N - b2.N) + c * (b.V + b2.V);
    beam.V = c * (b.N - b2.N) - s * (b.V + b2.V);
    beam.M = (b.M - b2.M) + l.w_1 * (c * b.V + s * b.N) + l.w_4 * (s * b2.V + c * b2.N) +
             l.w_3 * (s * b.V - c * b.N) + l.w_2 * (s * b2.N - c * b2.V);
    if (!computed) beam = c1;
    lower = b;
    upper = b2;
    break;
  case LOAD_KIND_CUT_NORMAL:
    beam.N = b.V + b2.V;
    beam.V = b.N - b2.N;
    beam.M = (b.M - b2.M) + l.w_1 * b.V + l.w_4 * b2.N - l.w_3 * b.N - l.w_2 * b2.V;
    if (!computed) beam = c1;
    lower = b;
    upper = b2;
    break;
  case LOAD_KIND_NODE:
  case LOAD_KIND_CUT_STATICS:
    beam.N = s * (b.N - b2.N) - c * (b.V - b2.V);
    beam.V = c * (b2.N - b.N) - s * (b.V - b2.V);
    beam.M = b.M - b2.M;
    if (kind == LOAD_KIND_CUT_STATICS)
      beam.M += l.w_4 * (c * b2.N + s * b2.V) + l.w_1 * (s * b.N - c * b.V) +
                l.w_2 * (s * b2.N - c * b2.V) - l.w_3 * (s * b.V + c * b.N);
    if (!computed) beam = {c1.N, c1.M, Neg(c1.V)};
    lower = {b.N, b.M, Neg(b.V)};
    upper = {b2.N, b2.M, Neg(b2.V)};
    break;
  default:
    return;
  }
  Set_End(comb, LOAD_N_B1, beam);
  Set_End(comb, LOAD_N_B2, {0, 0, 0});
  Set_End(comb, LOAD_N_C1, lower);
  Set_End(comb, LOAD_N_C2, upper);
}

// The derivation of the selected combination: input (before) and result
// (after the rewrite).
void Print_Transformation(const Print_Control &p, int kind, int computed,
                          const Load_Combination &before, const Load_Combination &after) {
  FILE *d = p.document;
  const End_Forces b = End_Of(before, LOAD_N_B1), b2 = End_Of(before, LOAD_N_B2);
  const End_Forces c1 = End_Of(before, LOAD_N_C1);
  const End_Forces nb = End_Of(after, LOAD_N_B1), nc = End_Of(after, LOAD_N_C1),
                   nc2 = End_Of(after, LOAD_N_C2);
  const char *computed_text = computed ? " (Trägergrößen berechnet)" : "";
  if (p.level == 2) {
    const End_Formats *f[3];
    switch (kind) {
    case LOAD_KIND_CUT_NORMAL:
      f[0] = &F_d, f[1] = &F_d2, f[2] = &F_c;
      break;
    case LOAD_KIND_NODE:
      f[0] = &F_j_b, f[1] = &F_j_b2, f[2] = &F_j_c;
      break;
    default:
      f[0] = &F_b_Ed, f[1] = &F_b2_Ed, f[2] = &F_c_Ed;
      break;
    }
    Print_OLI_Text(d, "%sEingabewerte:\n", Line_Prefix);
    Print_End_Lines(d, *f[0], b);
    Print_End_Lines(d, *f[1], b2);
    if (!computed) Print_End_Lines(d, *f[2], c1);
  }
  if (kind == LOAD_KIND_CUT_AXES || kind == LOAD_KIND_CUT_NORMAL) {
    if (p.level < 1) return;
    Print_OLI_Text(d, "%sTransformation: Stütze -> Träger%s\n", Line_Prefix, computed_text);
    const End_Formats formats[] = {F_d, F_c, F_c2};
    const End_Forces ends[] = {nb, nc, nc2};
    Print_Compact_List(d, formats, ends, 3);
    return;
  }
  const bool node = kind == LOAD_KIND_NODE;
  if (p.level == 2) {
    Print_OLI_Text(d, "%sTransformation: Statik-KoS -> EC3-KoS\n", Line_Prefix);
    Print_End_Lines(d, node ? F_j_b : F_b_Ed, EC3_View(b, 0));
    Print_End_Lines(d, node ? F_j_b2 : F_b2_Ed, EC3_View(b2, 1));
    if (computed) Print_OLI_Text(d, "%sberechnete Werte: Stütze\n", Line_Prefix);
    Print_End_Lines(d, node ? F_j_c : F_c_Ed, EC3_View(nb, 0));
    Print_OLI_Text(d, "%sTransformation: Stütze -> Träger\n", Line_Prefix);
    // The new column ends hold the former beam ends.
    Print_End_Lines(d, node ? F_j_b : F_d, EC3_View(nb, 0));
    Print_End_Lines(d, node ? F_j_c : F_c, EC3_View(b, 0));
    Print_End_Lines(d, node ? F_j_c2 : F_c2, EC3_View(b2, 1));
    if (node) {
      Print_OLI_Text(d, "%sTransformation: EC3-KoS -> Statik-KoS\n", Line_Prefix);
      const End_Formats formats[] = {F_j_b, F_j_c, F_j_c2};
      const End_Forces ends[] = {nb, nc, nc2};
      Print_Compact_List(d, formats, ends, 3);
    }
  }
  if (!node && p.level >= 1) {
    Print_OLI_Text(d, "%sTransformation: Stütze -> Träger%s\n", Line_Prefix, computed_text);
    const End_Formats formats[] = {F_b_Ed, F_c_Ed, F_c2_Ed};
    const End_Forces ends[] = {nb, nc, nc2};
    Print_Compact_List(d, formats, ends, 3);
  }
}

// The rotated model, its data check and the forces of every combination
// rewritten onto it.
int Transform_To_Rotated_Model(const Joint_Model *source, Joint_Model *w, int computed,
                               int horizontal_switch, const Print_Control &p, int message_switch) {
  Build_Rotated_Model(source, w);
  const int result =
      Check_Joint_Data(&w->Geometry, horizontal_switch, p.document, p.level, message_switch);
  Load_Table &t = w->Loads;
  Load_Combination *array = Load_Table_Input_Array(&t);
  if (!array || t.Count < 1) return result;

  const Rotated_Levers l = Rotated_Levers_Of(w->Geometry);
  double a = l.a;
  if (t.Reference_Kind == LOAD_KIND_NODE && t.Unhaunched_Axis)
    a = w->Geometry.Right_Side().Beam_Angle * DEG;
  const double s = sin(a), c = cos(a);
  const int selected = p.selected < t.Count ? p.selected : -1;
  if (selected >= 0) {
    Add_OLI_Space_Before(0.3);
    Print_Heading(p.document, selected);
  }
  for (int i = 0; i < t.Count; i++) {
    const Load_Combination before = array[i];
    Transform_Combination(&array[i], t.Reference_Kind, computed, l, s, c);
    if (i != selected) continue;
    Print_Transformation(p, t.Reference_Kind, computed, before, array[i]);
    Print_OLI_Text(p.document, "\n");
    Add_OLI_Space_Before(0.3);
  }
  return result;
}

} // namespace

int Transform_Forces_To_Model(Joint_Model *source, FILE *document, int message_switch) {
  if (!source) return 0;
  Joint_Model *w = &Working_Joint_Model;
  const Print_Control p = Print_Control_Of(*source, document);
  const int configuration = source->Geometry.Configuration;
  const int variant = source->Geometry.Variant;

  if (configuration == JOINT_FRAME_CORNER) {
    if (variant < VARIANT_VERTICAL || variant > VARIANT_DIAGONAL) return 0;
    if (w->Geometry.Sides == SIDES_LEFT) Mirror_Left_Side(w, p);
    switch (variant) {
    case VARIANT_VERTICAL:
      return Check_Joint_Data(&w->Geometry, 0, document, p.level, message_switch);
    case VARIANT_DIAGONAL:
      Build_Splice_Model(source, w);
      return Check_Joint_Data(&w->Geometry, 0, document, p.level, message_switch);
    default:
      w->Geometry.Variant = VARIANT_VERTICAL;
      return Transform_To_Rotated_Model(source, w, 1, 1, p, message_switch);
    }
  }
  if (configuration == JOINT_T_JOINT) {
    if (variant == VARIANT_VERTICAL)
      return Check_Joint_Data(&w->Geometry, 0, document, p.level, message_switch);
    if (variant != VARIANT_HORIZONTAL) return 0;
    w->Geometry.Configuration = JOINT_BEAM_TO_COLUMN;
    w->Geometry.Right_Side().Edge_E1_Column = 0;
    w->Geometry.Head_Plate_Thickness = 0;
    return Transform_To_Rotated_Model(source, w, source->Column_Equilibrium ? 1 : 0, 0, p,
                                      message_switch);
  }
  return 0;
}
