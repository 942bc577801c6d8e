// One flange splice of a cover-plate splice (cover_plate_splice.h): beam
// flange, outer and inner plates, bolts in shear and in bearing.
#include <algorithm>
#include <cmath>
#include <vector>

#include "material/bolt.h"
#include "material/plate.h"
#include "material/stbmat.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/anschluss/checks/bolt_group_shear.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/verification/cover_plate_splice.h"
#include "stahl_ec3/component_sketch/component_sketch_frame.h"

#include "stahl_ec3/anschluss/components/gk11_bolts_shear.h"
#include "stahl_ec3/anschluss/components/gk12_plate_bearing.h"
#include "stahl_ec3/anschluss/components/gk9_plate.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/verification/cover_plate_lines.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_class.h"
#include "stahl_ec3/profile/profile_record.h"

namespace {

// Checks one flange of a cover-plate splice on one side of the joint and writes the utilisations
// into the slots of that side's result. Check_Cover_Plate fills a Flange_Check that the helpers
// share, then runs the flange stress, the plates, the bolt forces, bolt shear and bearing in that
// order, since shear and bearing need the bolt forces. The slots behind the stress slot are only
// ever raised, so each ends at the largest value it has met. A component that cannot be prepared
// or computed sets the shared result to 1, and the remaining components still run. Forces are in N
// and lengths in mm; KN converts forces for the printed text only.
const double KN = 0.001;
const int THREAD_IN_SHEAR_PLANE = 4;

// Slots of Side_Result::U_top and U_bottom.
enum { SLOT_STRESSES = 0, SLOT_OUTER = 1, SLOT_INNER = 2, SLOT_SHEAR = 3, SLOT_BEARING = 4 };

// Keeps the larger of the stored and the new value, so several parts can report into one slot. A
// NaN compares false and leaves the slot as it was.
void Raise(double *slot, double u) {
  if (u > *slot) *slot = u;
}

void Print_Title(FILE *document, int extent, const char *text) {
  if (!document) return;
  if (extent > 1) Add_OLI_Space_Before(0.3);
  Print_OLI_Text(document, "%s╬H%s\n", Line_Prefix, text);
}

void Print_Sub_Title(FILE *document, const char *text) {
  if (document) Print_OLI_Text(document, "%s╬_%s\n", Line_Prefix, text);
}

// Packing of a face step: for the right beam a step above 0.001 mm, for the
// left beam the magnitude of a step below -0.001 mm; else 0.
double Step_Packing(double step, int right_beam) {
  // One face step gives packing to one beam only: a step of 2.0 yields 2.0 for the right beam and
  // 0 for the left, a step of -2.0 yields 0 and 2.0. Steps within 0.001 mm count as flush.
  if (right_beam) return step > 0.001 ? step : 0.0;
  return step < -0.001 ? -step : 0.0;
}

// State of one call of Check_Cover_Plate, passed to all helpers. The pointers refer to the
// caller's geometry and result, so the struct must not outlive the call; slots points straight
// into U_top or U_bottom of the side. result is only ever set to 1, never cleared, so one failure
// survives later successes.
struct Flange_Check {
  const Cover_Plate_Set *set;
  const Cover_Plate_Bolt_Group *bolts;
  const Profile_Record *beam;
  // A copy, because the design values depend on the flange thickness and the geometry is const.
  Steel_Material_Record steel; // the beam's, design values for t_f
  double b_f, t_f, d_0, N_f;
  double gamma_M0, gamma_M2, gamma_M3;
  int right_beam, tension;
  FILE *document;
  int extent, sketches, additional, intermediate;
  double *slots;
  int result;
};

// Needs a record that has already passed Prepare, as the sketch is sized from it. The open text is
// ended first so that the sketch starts below it.
void Draw_Gk9_Sketch(const Flange_Check &c, Gk9_Plate_Tension_Compression_Shear_Record *record) {
  if (!c.document || !c.sketches) return;
  End_OLI_Text(c.document);
  double e1 = 0, e2 = 0, e3 = 0, e4 = 0;
  Calc_Gk9_Plate_Tension_Compression_Shear_Sketch_Extent(record, &e1, &e2, &e3, &e4);
  const double scale =
      Open_Component_Sketch(e1, 0.0, std::max(e3, e4), 0.6, 0.6, 0.0, 0.0, 0.0, c.document);
  Draw_Gk9_Plate_Tension_Compression_Shear_Sketch(record, c.document, scale, e1 / 2.0, 0.0, 0.6,
                                                  0.6, 1);
  Close_Component_Sketch(c.document);
}

// Component 9 on one plate: t x b of the material, the net width in tension
// (below 0.01 the gross section), the class in compression; share f divides
// the resistance. Raises slot by U.
void Check_Plate(Flange_Check *c, const char *title, double t, double b, double l,
                 const Steel_Material_Record *material, double b_net, int net_holes,
                 int section_class, double share, const char *share_text, int slot) {
  FILE *document = c->document;
  Print_Title(document, c->extent, title);
  if (document && c->extent > 1) Print_Sub_Title(document, c->tension ? "Zug" : "Druck");
  Gk9_Plate_Tension_Compression_Shear_Record record;
  Init_Gk9_Plate_Tension_Compression_Shear(&record);
  record.genormt = 0;
  record.gamma_M0 = c->gamma_M0;
  record.gamma_M2 = c->gamma_M2;
  record.t = t;
  record.b = b;
  record.l = l;
  Copy_Steel_Material_Record(material, &record.Material);
  if (c->tension) {
    record.Tension = 1;
    record.b_net = b_net;
    // With the deduction off the gross section is used; the beam flange relies on this by passing
    // a net width of 0.
    record.Hole_Deduction = b_net > 0.01 ? 1 : 0;
  } else {
    record.Compression = 1;
    record.Section_Class = section_class;
    if (section_class == 4) record.b_eff = b;
  }
  // Holes that take the whole width leave no net section.
  const int no_net_width = c->tension && net_holes > 0 && b_net <= 0.1;
  // The left operand is tested first, so a plate without net width never reaches Prepare. Example:
  // b = 80, two bolts per row and half, d_0 = 22 give b_net = 80 - 88 = -8, and the check ends
  // with result 1. The test needs net_holes above 0, otherwise the beam flange with its b_net of 0
  // would be refused too.
  if (no_net_width ||
      Prepare_Gk9_Plate_Tension_Compression_Shear(&record, document, c->additional, nullptr)) {
    Print_Data_Check_Error(document, "");
    c->result = 1;
    return;
  }
  Draw_Gk9_Sketch(*c, &record);
  if (document && c->extent > 1 && c->tension && record.b_net > 0.1 && net_holes > 0) {
    if (net_holes == 2)
      Print_OLI_Text(
          document,
          "%sNettoquerschnitt b╬\\net╬r = b - úb = %.1lf mm,  t╬\\net╬r = %.1lf mm  mit  "
          "úb = 2%sn╬\\2╬r%sd╬\\0╬r = %.1lf mm,  d╬\\0╬r = d+úd\n",
          Line_Prefix, record.b_net, record.t, Mult_Dot, Mult_Dot, b - record.b_net);
    else
      Print_OLI_Text(
          document,
          "%sNettoquerschnitt b╬\\net╬r = b - úb = %.1lf mm,  t╬\\net╬r = %.1lf mm  mit  "
          "úb = n╬\\2╬r%sd╬\\0╬r = %.1lf mm,  d╬\\0╬r = d+úd\n",
          Line_Prefix, record.b_net, record.t, Mult_Dot, b - record.b_net);
  }
  // At extent 0 the component gets no document and computes silently, while the check line further
  // down is still printed.
  if (Compute_Gk9_Plate_Tension_Compression_Shear(&record, c->extent ? document : nullptr,
                                                  c->extent > 1 ? 1 : 0)) {
    c->result = 1;
    return;
  }
  // Dividing the resistance by the share equals multiplying the force by it, but lets the check
  // line show the full flange force. Example: a plate resistance of 600 kN with share 0.6 gives R
  // = 1000 kN, to be compared with the whole N_f.
  const double R = (c->tension ? record.N_t_Rd : record.N_c_Rd) / share;
  // N_f is negative in compression; the sign is turned so that F_Ed and U come out positive in
  // both cases.
  const double F_Ed = c->tension ? c->N_f : -c->N_f;
  const double u = Cover_Plate_Rounded(F_Ed / R);
  if (document) {
    Print_Cover_Plate_Check_Start(document);
    Print_OLI_Text(document,
                   "╬tF╬\\Ed╬r = %.2lf kN  %s  F╬\\%s,Rd╬r%s = %.2lf kN  ê  U = %.3lf  %s  1  %s\n",
                   F_Ed * KN, Relation_Sign_LE(F_Ed, R), c->tension ? "t" : "c", share_text, R * KN,
                   u, Relation_Sign_LE(u, 1.0), Cover_Plate_Verdict(u));
  }
  Raise(&c->slots[slot], u);
}

// Packing of the shear check and of the flange in bearing.
double Shear_Packing(const Flange_Check &c) {
  double t_p = Step_Packing(c.set->Outer_Face_Step, c.right_beam);
  // The inner step counts only when inner plates exist; the larger of the two packings is taken,
  // not their sum.
  if (c.set->Inner_Plates) t_p = std::max(t_p, Step_Packing(c.set->Inner_Face_Step, c.right_beam));
  return t_p;
}

// Unlike the sketch of component 9 this one does not test for a document or the sketch option; the
// caller has to.
void Draw_Gk12_Sketch(const Flange_Check &c, Gk12_Plate_Bearing_Record *record) {
  End_OLI_Text(c.document);
  double e1 = 0, e2 = 0, e3 = 0, e4 = 0;
  Calc_Gk12_Plate_Bearing_Sketch_Extent(record, &e1, &e2, &e3, &e4);
  const double scale =
      Open_Component_Sketch(0.0, e2, std::max(e3, e4), 0.6, 0.6, 0.0, 0.0, 0.0, c.document);
  Draw_Gk12_Plate_Bearing_Sketch(record, c.document, scale, e2, 0.0, 0.6, 0.6, 2);
  Close_Component_Sketch(c.document);
}

// Bearing of bolt k (row r, position m) in flange, outer and inner plates:
// the bolt's minimum resistance, 0 when none was formed. With output the
// parts write their derivation.
double Bolt_Bearing(Flange_Check *c, Gk12_Plate_Bearing_Record *record, int k, int output,
                    int *failed_part) {
  *failed_part = 0;
  const Cover_Plate_Set &set = *c->set;
  const Cover_Plate_Bolt_Group &g = *c->bolts;
  const int n_1 = g.n_1, n_2 = g.n_2;
  // Bolts are numbered row by row: with n_2 = 2, bolt k = 5 is row 2, position 1. Position 0 is
  // the one at the outer edge of the flange.
  const int r = k / n_2, m = k % n_2;
  FILE *document = output ? c->document : nullptr;
  // The innermost bolt of a row also has a neighbour at w2 in the other flange half, so the
  // smaller spacing counts for it. Example: p2 = 60 and w2 = 50 give 60 for the outer bolts and 50
  // for the innermost. A single bolt per row has only the neighbour at w2.
  const double p2 = n_2 == 1 ? set.w2 : (m == n_2 - 1 ? std::min(g.p2, set.w2) : g.p2);
  const double plate_p1 = n_1 == 1 ? set.w1 : (r == n_1 - 1 ? std::min(g.p1, set.w1) : g.p1);
  const int parts = set.Inner_Plates ? 3 : 2;
  const char *labels[3] = {"Flansch", "Außenlasche", "Innenlaschen"};
  double F[3] = {0.0, 0.0, 0.0};
  for (int part = 0; part < parts; part++) {
    // The same record serves all parts and bolts. The bolt, gamma_M2 and the bolt counts stay as
    // Check_Bearing set them, while everything that depends on the plate or position must be
    // assigned in both branches below, or the value of the previous part would carry over.
    Gk12_Plate_Bearing_Record &b = *record;
    if (part == 0) {
      Init_Plate_Record(&b.Plate);
      Copy_Steel_Material_Record(&c->steel, &b.Plate.material);
      b.Plate.t = c->t_f;
      b.Plate.b = c->b_f;
      // With inner plates the flange is sheared on both faces; each plate itself touches only one
      // shear plane.
      b.Shear_Planes = set.Inner_Plates ? 2 : 1;
      b.t_p = Shear_Packing(*c);
      b.e1 = r == n_1 - 1 ? g.e11 : 0.0;
      // g.e2 is measured from the edge of the outer plate, so half the width difference is added
      // for the flange. Example: b_f = 300, plate 280 and e2 = 40 give 50. Bolts further in get 0.
      b.e2 = m == 0 ? (c->b_f - set.Outer_Plate.b) / 2.0 + g.e2 : 0.0;
      b.p1 = n_1 > 1 ? g.p1 : 0.0;
    } else {
      const int outer = part == 1;
      Copy_Plate_Record(outer ? &set.Outer_Plate : &set.Inner_Plate, &b.Plate);
      b.Shear_Planes = 1;
      // A plate without its own face step carries no packing.
      b.t_p = Step_Packing(outer ? set.Outer_Face_Step : set.Inner_Face_Step, c->right_beam);
      b.e1 = r == 0 ? g.e1 : 0.0;
      // An inner plate has two long edges, e2 on the outside and e22 towards the web. A single
      // bolt per row lies next to both and takes the smaller; otherwise the first bolt takes e2,
      // the last e22 and those between 0. The outer plate runs across both halves and has only the
      // edge at e2.
      if (outer)
        b.e2 = m == 0 ? g.e2 : 0.0;
      else if (m == 0)
        b.e2 = n_2 == 1 ? std::min(g.e2, g.e22) : g.e2;
      else
        b.e2 = m == n_2 - 1 ? g.e22 : 0.0;
      b.p1 = plate_p1;
    }
    b.p2 = p2;
    if (document) {
      Print_OLI_Text(document, "\n%s%s", Line_Prefix, labels[part]);
      if (c->extent > 1 || c->sketches)
        Print_OLI_Text(document, "\n");
      else
        Print_OLI_Text(document, ":  ");
    }
    if (document && c->sketches) Draw_Gk12_Sketch(*c, &b);
    if (Prepare_Gk12_Plate_Bearing(&b, document, c->additional, nullptr)) {
      Print_Data_Check_Error(document, "");
      c->result = 1;
      *failed_part = 1;
      // The other parts are still computed, so their derivation appears; this part keeps F = 0.
      continue;
    }
    const double indent = Get_OLI_Indent();
    if (document && c->extent > 1) Set_OLI_Indent(indent + 0.3);
    if (document && c->extent == 1)
      Print_OLI_Text(document, "%sLochleibungstragfähigkeit ", Line_Prefix);
    // The indent is changed only around the computation and put back before the failure test, so
    // that a failed part does not shift the text after it.
    const int failed =
        Compute_Gk12_Plate_Bearing(&b, c->extent ? document : nullptr, c->extent > 1 ? 1 : 0);
    if (document && c->extent > 1) Set_OLI_Indent(indent);
    if (failed) {
      c->result = 1;
      *failed_part = 1;
    } else {
      F[part] = b.F_b_Rd_Sum;
    }
  }
  const double F_fl = F[0];
  double F_pl = F[1];
  // Outer and inner plate carry the bolt force together, so their resistances add up; without
  // inner plates F[2] is still 0.
  if (F[1] > -0.1 && F[2] > 0.001) F_pl += F[2];
  double minimum = 0.0;
  // The flange and the plates as a group act in series, so the smaller value governs. Example:
  // flange 300, outer 180, inner 140 give min(300, 320) = 300. A minimum near 0 counts as not yet
  // set, so with a flange value of 0 the plates' 320 is returned; the failure itself is carried by
  // failed_part and result.
  for (double value : {F_fl, F_pl})
    if (fabs(minimum) < 0.001 || (minimum > -0.1 && minimum > value)) minimum = value;
  return minimum;
}

// The bolts of one flange half in bearing; T the bolt forces of step 8.
void Check_Bearing(Flange_Check *c, const std::vector<double> &T, int n) {
  FILE *document = c->document;
  const double indent = Get_OLI_Indent();
  if (document && c->extent > 0) {
    if (c->sketches) Add_OLI_Space_Before(0.3);
    Print_OLI_Text(document, "%s╬_Lochleibung\n", Line_Prefix);
  }
  if (document && c->extent > 1) Set_OLI_Indent(indent + 0.3);
  Gk12_Plate_Bearing_Record record;
  Init_Gk12_Plate_Bearing(&record);
  record.genormt = 0;
  record.gamma_M2 = c->gamma_M2;
  Copy_Bolt_Record(&c->bolts->Bolt, &record.Bolt);
  // One bolt in each direction, so the summed resistance of the record is that of a single bolt
  // and can be compared with its force T[k].
  record.n_s1 = 1;
  record.n_s2 = 1;
  record.Single_Lap_Check = 0;

  // Bolt k: minimum resistance, U, check line with output; 1 when the slot
  // was raised or the bolt failed.
  auto one_bolt = [&](int k, int output) {
    int marked = 0;
    if (output && c->extent > 1) Print_OLI_Text(document, "%sSchraube %d:  ", Line_Prefix, k + 1);
    const double F_b = Bolt_Bearing(c, &record, k, output && c->extent > 0, &marked);
    // No resistance was formed, so the division below is skipped; the bolt counts as marked and
    // gets no check line.
    if (fabs(F_b) < 0.001) {
      c->result = 1;
      return 1;
    }
    const double u = Cover_Plate_Rounded(T[k] / F_b);
    // A negative utilisation has no meaning as a check; it is reported as a failure and cannot
    // raise the slot.
    if (u < -0.001) {
      c->result = 1;
      marked = 1;
    }
    // Must come before Raise: afterwards the slot is at least u and no bolt would be marked.
    if (u > c->slots[SLOT_BEARING]) marked = 1;
    Raise(&c->slots[SLOT_BEARING], u);
    if (output) {
      if (c->extent > 0)
        Print_OLI_Text(document,
                       "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,Rd╬r = %.2lf kN\n",
                       Line_Prefix, F_b * KN);
      Print_Cover_Plate_Check_Start(document);
      Print_OLI_Text(document, "╬tF╬\\Ed╬r");
      if (c->intermediate && c->extent > 0) Print_OLI_Text(document, " = T╬\\%d╬r", k + 1);
      Print_OLI_Text(document,
                     " = %.2lf kN  %s  F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n\n",
                     T[k] * KN, Relation_Sign_LE(T[k], F_b), F_b * KN, u, Relation_Sign_LE(u, 1.0),
                     Cover_Plate_Verdict(u));
    }
    return marked;
  };

  // Without a document all bolts run silently, and at extent 2 and above each bolt is printed. The
  // lower extents print one bolt only.
  if (!document || c->extent > 1) {
    for (int k = 0; k < n; k++) one_bolt(k, document != nullptr);
  } else {
    // The governing bolt is found without output and then shown alone.
    int governing = -1;
    // The slot only grows, so the last marked bolt is the one with the largest U, unless a bolt
    // failed after it. Example: with an empty slot, U = 0.62, 0.71, 0.70 marks bolts 0 and 1, and
    // bolt 1 is shown.
    for (int k = 0; k < n; k++)
      if (one_bolt(k, 0)) governing = k;
    // If the slot already held a larger value from before, no bolt is marked and the first one is
    // shown. The second pass repeats the same U, so it does not change the slot.
    if (n > 0) one_bolt(governing < 0 ? 0 : governing, 1);
  }
  if (document && c->extent > 1) Set_OLI_Indent(indent);
}

} // namespace

// Returns 1 when a component failed or the bolt pattern was refused, else 0. A 0 also covers the
// cases with nothing to check: a flange id other than 1 (top) or 3 (bottom), a null argument, no
// plate and no contact, or no flange force. The slots are then left untouched, and a utilisation
// above 1 does not change the return value either; callers read it from the slots.
int Check_Cover_Plate(const Joint_Geometry_Block *geometry, const double stresses[POINT_STRESSES],
                      Combination_Result *result, double gamma_M0, double gamma_M2, double gamma_M3,
                      int right_beam, int flange, FILE *document, int extent, int sketches,
                      int additional, int intermediate) {
  if (flange != 1 && flange != 3) return 0;
  if (!geometry || !stresses || !result) return 0;
  const int top = flange == 1;
  const Cover_Plate_Set &set = top ? geometry->Cover_Top : geometry->Cover_Bottom;
  Side_Result &side = result->Side[right_beam ? 1 : 0];
  const Profile_Record &beam = geometry->Side[right_beam ? 1 : 0].Beam;
  const double sigma_f = top ? stresses[POINT_TOP] : stresses[POINT_BOTTOM];
  const double N_f = top ? side.N_top : side.N_bottom;
  // Without a plate, a flange in compression (negative stress) may pass its force by contact; then
  // only the flange stress is checked.
  const int contact_only = !set.Present && geometry->Contact_Compression && sigma_f < -0.001;
  if (!set.Present && !contact_only) return 0;
  if (fabs(N_f) < 0.001) return 0;
  // Lets later code test extent alone: above 0 it implies a document, and the silent run takes the
  // short way through the bolt forces.
  if (!document) extent = 0;

  Flange_Check c{};
  c.set = &set;
  c.bolts = right_beam ? &set.Right_Bolts : &set.Left_Bolts;
  c.beam = &beam;
  c.b_f = top ? beam.b_fo : beam.b_fu;
  c.t_f = top ? beam.t_fo : beam.t_fu;
  Copy_Steel_Material_Record(&beam.material, &c.steel);
  Calc_Steel_Material_Design_Values(&c.steel, c.t_f, nullptr, 0, "");
  c.d_0 = c.bolts->Bolt.d + c.bolts->Bolt.Delta_d;
  c.N_f = N_f;
  c.gamma_M0 = gamma_M0;
  c.gamma_M2 = gamma_M2;
  c.gamma_M3 = gamma_M3;
  c.right_beam = right_beam ? 1 : 0;
  c.tension = N_f > 0.001;
  c.document = document;
  c.extent = extent;
  c.sketches = sketches;
  c.additional = additional;
  c.intermediate = intermediate;
  c.slots = top ? side.U_top : side.U_bottom;
  const char *name = top ? "Obergurt" : "Untergurt";
  const Cover_Plate_Bolt_Group &g = *c.bolts;
  const double b_a = set.Outer_Plate.b;

  // 2. Head.
  if (document) {
    if (extent > 0) {
      Add_OLI_Space_Before(0.3);
      End_OLI_Text(document);
      OLI_reserveSpaceCM(document, 3.0f);
      Print_Heading(document, Heading_Level, "%s", name);
      Add_OLI_Space_Before(0.3);
      Print_OLI_Text(document, "%sSchnittgrößen im Flansch: N = N╬\\%s╬r = %.2lf kN\n", Line_Prefix,
                     top ? "fo" : "fu", N_f * KN);
      if (contact_only)
        Print_OLI_Text(document, "%sDruckkraftübertragung über Kontakt\n", Line_Prefix);
    } else {
      End_OLI_Text(document);
      OLI_reserveSpaceCM(document, 3.0f);
      Print_OLI_Text(document, "%s╬H╬_%s\n", Line_Prefix, name);
    }
  }

  // 3. Load shares of the plates.
  const int inner = set.Present && set.Inner_Plates;
  // Each plate takes load by its area, and there are two inner plates. Example: outer 10 x 200 =
  // 2000 and inner 10 x 80 = 800 give A = 3600, f_a = 0.556 and f_i = 0.222, with f_a + 2 f_i = 1.
  // Without inner plates the outer one takes everything.
  double f_a = 1.0, f_i = 0.0;
  if (inner) {
    const double A_a = set.Outer_Plate.t * set.Outer_Plate.b;
    const double A_i = set.Inner_Plate.t * set.Inner_Plate.b;
    const double A = A_a + 2.0 * A_i;
    f_a = A > 0.001 ? A_a / A : 1.0;
    f_i = A > 0.001 ? A_i / A : 0.0;
    if (document && extent > 0)
      Print_OLI_Text(document,
                     "%sLastanteile: Außenlasche f╬\\a╬r = %.1lf%%,  je Innenlasche f╬\\i╬r = "
                     "%.1lf%%\n",
                     Line_Prefix, f_a * 100.0, f_i * 100.0);
  }
  if (document && extent > 1) Add_OLI_Space_Before(0.3);

  // 4. Stresses in the beam flange.
  Print_Title(document, extent, "Träger");
  if (document && extent > 1) Print_Sub_Title(document, c.tension ? "Zug" : "Druck");
  const double f_y = c.steel.design_fy, f_u = c.steel.design_fu;
  const double A_f = c.b_f * c.t_f;
  const double M_w = side.M_web;
  // The web moment counts when its eccentricity M_w / N_f exceeds a tenth of the plate width.
  // Example: 10 kNm on 400 kN is 25 mm, above the 20 mm of a 200 mm plate. N_f cannot be near 0
  // here because of the early return.
  const int significant =
      c.tension && set.Present && fabs(M_w) > 0.001 && fabs(M_w / N_f) > 0.1 * b_a;
  int deduct = 0;
  if (significant) {
    // Holes of both flange halves are taken off. Example: b_f = 200, t_f = 15, n_2 = 1, d_0 = 22
    // give A_net = 3000 - 660 = 2340 mm². With f_u = 360 and gamma_M2 = 1.25, R_u is 606.5 kN,
    // below R_y = 705 kN for f_y = 235 and gamma_M0 = 1.0, so deduct becomes 1.
    const double A_net = A_f - 2.0 * g.n_2 * c.d_0 * c.t_f;
    const double R_u = gamma_M2 > 0.0 ? 0.9 * A_net * f_u / gamma_M2 : 0.0;
    const double R_y = gamma_M0 > 0.0 ? A_f * f_y / gamma_M0 : 0.0;
    deduct = R_u < R_y - 0.001;
    if (document && extent > 0) {
      Print_OLI_Text(document,
                     "%sA╬\\f,net╬r%s0.9%sf╬\\u╬r/└╬\\M2╬r = %.2lf kN  %s  "
                     "A╬\\f╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN",
                     Line_Prefix, Mult_Dot, Mult_Dot, R_u * KN, Relation_Sign_LE(R_u, R_y),
                     Mult_Dot, R_y * KN);
      if (extent > 1)
        Print_OLI_Text(document, ",  A╬\\f,net╬r = %.2lf cm²,  A╬\\f╬r = %.2lf cm²", A_net * 0.01,
                       A_f * 0.01);
      Print_OLI_Text(document, "%s\n",
                     deduct ? "  ê  Lochabzug berücksichtigen" : "  ê  kein Lochabzug");
    }
  }
  const int from_force = significant && !deduct && A_f > 0.001;
  // The mean stress N/A is used only with a significant web moment and no hole deduction; all
  // other cases take the magnitude of the stress passed in by the caller.
  const double sigma = from_force ? fabs(N_f) / A_f : fabs(sigma_f);
  const double sigma_Rd = Calc_Design_Strength(f_y, gamma_M0);
  const double U_sigma_x = sigma_Rd > 0.001 ? sigma / sigma_Rd : 0.0;
  const double U_stress = Cover_Plate_Rounded(std::max(U_sigma_x, 0.0));
  // Assigned, not raised: this slot holds the value of the current call, whatever it held before.
  c.slots[SLOT_STRESSES] = U_stress;
  if (document && extent > 0) {
    Print_OLI_Text(document, "%smaximale Normal", Line_Prefix);
    Print_OLI_Text(document, "spannung:  ╠╬\\x╬r");
    if (from_force)
      Print_OLI_Text(document, " = N/A = %.2lf N/mm²\n", sigma);
    else
      Print_OLI_Text(document, " = %.2lf N/mm² (s.o.)\n", sigma);
    if (extent > 1 && U_sigma_x > 0.001) {
      Print_OLI_Text(document, "%szulässige Normal", Line_Prefix);
      Print_OLI_Text(document, "spannung: ╠╬\\Rd╬r = %.2lf N/mm²\n", sigma_Rd);
    }
    if (U_sigma_x > 0.001) {
      Print_Cover_Plate_Check_Start(document);
      Print_OLI_Text(
          document,
          "╬t╠╬\\x╬r = %.2lf N/mm²  %s  ╠╬\\Rd╬r = %.2lf N/mm²  ê  U╬\\╠x╬r = %.3lf  %s  "
          "1  %s\n",
          sigma, Relation_Sign_LE(sigma, sigma_Rd), sigma_Rd, U_sigma_x,
          Relation_Sign_LE(U_sigma_x, 1.0), Cover_Plate_Verdict(U_sigma_x));
    }
  } else if (document) {
    Print_Cover_Plate_Check_Start(document);
    Print_OLI_Text(document, "╬tGesamt: max U = %.3lf  %s  1  %s\n", U_stress,
                   Relation_Sign_LE(U_stress, 1.0), Cover_Plate_Verdict(U_stress));
  }
  // Contact has no plates or bolts, so the other slots stay as they are.
  if (contact_only) return 0;

  // The counts come from the data file: the pattern is refused before any
  // plate net width or bolt table is formed from it.
  if (!Cover_Plate_Pattern_Taken(&g, COVER_PLATE_TOP_FLANGE)) {
    Print_Failure_Message(document, "Max. Anzahl Schrauben überschritten");
    return 1;
  }
  // Bolts of one flange half on this side of the joint; the full pattern has 2n.
  const int n = g.n_1 * g.n_2;

  // 5. to 7. Outer plate, inner plates, beam flange as a plate.
  Check_Plate(&c, inner ? "Außenlasche" : "Lasche", set.Outer_Plate.t, b_a, set.Outer_Plate.l,
              &set.Outer_Plate.material, b_a - 2.0 * g.n_2 * c.d_0, 2 * g.n_2, 1, f_a, "/f╬\\a╬r",
              SLOT_OUTER);
  if (inner)
    Check_Plate(&c, "Innenlaschen\n", set.Inner_Plate.t, set.Inner_Plate.b, set.Inner_Plate.l,
                &set.Inner_Plate.material, set.Inner_Plate.b - g.n_2 * c.d_0, g.n_2, 1, f_i,
                "/f╬\\i╬r", SLOT_INNER);
  int flange_class = 1;
  // The class matters in compression only; in tension Check_Plate does not read it. The force is
  // handed over with compression positive.
  if (!c.tension)
    flange_class =
        Classify_Plate_Part(CT_PART_OUTSTAND, b_a, c.t_f, &c.steel, -N_f, gamma_M0, nullptr, 0);
  // The flange is taken with the width of the outer plate and without holes, and shares the slot
  // of the outer plate, so the larger of the two utilisations remains there.
  Check_Plate(&c, "Trägerflansch", c.t_f, b_a, set.Outer_Plate.l, &c.steel, 0.0, 0, flange_class,
              1.0, "", SLOT_OUTER);
  if (document) Print_OLI_Text(document, "\n");

  // 8. Bolt forces of the full pattern, both flange halves.
  Print_Title(document, extent, "Schrauben");
  // Mirrors the bolt positions and the force together, so both beams are computed in the same way.
  const double s = right_beam ? -1.0 : 1.0;
  std::vector<double> y(2 * n), z(2 * n), T(2 * n);
  for (int r = 0; r < g.n_1; r++)
    for (int m = 0; m < g.n_2; m++) {
      const int i = r * g.n_2 + m;
      y[i] = s * (set.w1 / 2.0 + r * g.p1);
      z[i] = g.e2 + m * g.p2;
      // The mirrored bolt of the other half is stored from the end: with n = 4, bolt 0 pairs with
      // 7 and bolt 3 with 4. The first n entries are therefore one complete half in the row and
      // position order that Check_Bearing relies on.
      y[2 * n - 1 - i] = y[i];
      z[2 * n - 1 - i] = b_a - z[i];
    }
  const double V_y = -s * N_f;
  if (n > 0) {
    if (extent <= 1) {
      FILE *derivation = extent == 1 && intermediate ? document : nullptr;
      const double T_max =
          Check_Bolt_Group_Eccentric_Shear(2 * n, y.data(), z.data(), V_y, 0.0, 0.0, 0.0, b_a / 2.0,
                                           -1, nullptr, nullptr, nullptr, derivation, 0);
      // At the lower extents one force stands for all bolts, so shear and bearing rate every bolt
      // with it. Above that each bolt gets its own force.
      std::fill(T.begin(), T.end(), T_max);
    } else {
      const double indent = Get_OLI_Indent();
      if (document) {
        const double tabs[5] = {12.0, 25.0, 38.0, 53.0, 68.0};
        Set_OLI_Tabs(2, nullptr, tabs, 5);
        if (intermediate) {
          Print_OLI_Text(document, "%s╬_Punktequerschnitt\n", Line_Prefix);
          Set_OLI_Indent(indent + 0.3);
        }
      }
      // The last argument is 1 for the first bolt only.
      for (int i = 0; i < 2 * n; i++) {
        double T_y = 0.0, T_z = 0.0;
        T[i] = Check_Bolt_Group_Eccentric_Shear(2 * n, y.data(), z.data(), V_y, 0.0, 0.0, 0.0,
                                                b_a / 2.0, i, &T_y, &T_z, nullptr,
                                                intermediate ? document : nullptr, i == 0 ? 1 : 0);
      }
      if (document) Set_OLI_Indent(indent);
    }
  }

  // 9. Bolts in shear.
  {
    const double indent = Get_OLI_Indent();
    if (document && extent > 0) {
      if (sketches && intermediate) Add_OLI_Space_Before(0.3);
      Print_OLI_Text(document, "%s╬_Abscheren\n", Line_Prefix);
    }
    if (document && extent > 1) Set_OLI_Indent(indent + 0.3);
    Gk11_Bolts_Shear_Record shear;
    Init_Gk11_Bolts_Shear(&shear);
    shear.genormt = 0;
    shear.gamma_M2 = gamma_M2;
    shear.gamma_M3 = gamma_M3;
    shear.Thread_In_Shear_Plane = g.Bolt_Thread ? THREAD_IN_SHEAR_PLANE : 0;
    Copy_Bolt_Record(&g.Bolt, &shear.Bolt);
    shear.m = inner ? 2 : 1;
    // A single bolt, so F_v_Rd_Sum is the resistance per bolt and matches the force of one bolt
    // below.
    shear.n = 1;
    // Distance between the first and last bolt row of this side. Example: l = 500, gap 10, e1 = 40
    // and e11 = 45 give 245 - 85 = 160 mm, as for three rows at 80 mm.
    shear.L_j = (set.Outer_Plate.l - geometry->Beam_Gap) / 2.0 - (g.e1 + g.e11);
    shear.t_p = Shear_Packing(c);
    if (Prepare_Gk11_Bolts_Shear(&shear, document, additional, nullptr)) {
      Print_Data_Check_Error(document, "");
      c.result = 1;
    } else {
      if (document && sketches) {
        End_OLI_Text(document);
        double e1 = 0, e2 = 0, e3 = 0, e4 = 0;
        Calc_Gk11_Bolts_Shear_Sketch_Extent(&shear, &e1, &e2, &e3, &e4);
        const double scale =
            Open_Component_Sketch(e1, 0.0, std::max(e3, e4), 0.6, 0.6, 0.0, 0.0, 0.0, document);
        Draw_Gk11_Bolts_Shear_Sketch(&shear, document, scale, e1 / 2.0, 0.0, 0.6, 0.6, 1);
        Close_Component_Sketch(document);
      }
      if (document && extent == 1) Print_OLI_Text(document, "%sAbschertragfähigkeit ", Line_Prefix);
      if (Compute_Gk11_Bolts_Shear(&shear, extent ? document : nullptr, extent > 1 ? 1 : 0)) {
        c.result = 1;
      } else {
        int j = 0;
        double F_Ed = 0.0;
        // The strict comparison keeps the lowest index among equal forces, so when all bolts carry
        // the same force the line names bolt 1.
        for (int i = 0; i < 2 * n; i++)
          if (fabs(T[i]) > F_Ed) {
            F_Ed = fabs(T[i]);
            j = i;
          }
        const double u = n > 0 ? Cover_Plate_Rounded(F_Ed / shear.F_v_Rd_Sum) : 0.0;
        if (document) {
          Print_Cover_Plate_Check_Start(document);
          Print_OLI_Text(document, "╬tF╬\\Ed╬r");
          if (intermediate && extent > 0) Print_OLI_Text(document, " = T╬\\%d╬r", j + 1);
          Print_OLI_Text(document,
                         " = %.2lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  %s\n\n",
                         F_Ed * KN, Relation_Sign_LE(F_Ed, shear.F_v_Rd_Sum), shear.F_v_Rd_Sum * KN,
                         u, Relation_Sign_LE(u, 1.0), Cover_Plate_Verdict(u));
        }
        Raise(&c.slots[SLOT_SHEAR], u);
      }
    }
    if (document && extent > 1) Set_OLI_Indent(indent);
  }

  // 10. Bolts in bearing, one flange half.
  Check_Bearing(&c, T, n);
  // Reports failures of any step since the plates; the utilisations formed up to then remain in
  // the slots.
  return c.result;
}
