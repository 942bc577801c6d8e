// Compression limits by analogy with EN 1993-1-8, 6.2.7.2(7)
// Tension, bending and compression resistance of a welded side and of a
// side with flange angles: the single tension force (the welded flange, or
// the bolt row in the column flange of the tension angle) limited by the
// compression zone, M_j,Rd with the lever arm and the axial resistances.
#include <cstdint>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/resistance/joint_resistance_steps.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// One threshold serves forces in N, the ratio β_j and the lever arm z. A force at or below it
// counts as absent, and a β_j below it counts as 0.
const double ZERO_LIMIT = 0.001;

// Component numbers start at 1 and bit positions at 0, so Gk 1 sits in bit 0 and Gk 20 in bit 19.
// The result is exactly 0 or 1, which lets the callers combine several components with |=.
int Computed(const Side_Result *r, int component) {
  return (r->Computed_Components >> (component - 1)) & 1;
}

// Uses the same numbering as Computed. The mask is or-ed into run->governing, which can hold a
// tension and a compression component at the same time.
uint32_t Bit(int component) {
  return 1u << (component - 1);
}

// A tension candidate joins the minimum when its component was computed and
// it exceeds 0.001 N; a later one only when strictly smaller.
void Take_Tension(const Side_Result *r, int component, double value, double *F, int *governing) {
  // A value of 0 is passed over instead of becoming the minimum. With F = 250000 from Gk 3, a Gk 4
  // value of 250000 changes nothing and Gk 3 stays governing; 240000 would replace both the force
  // and the number.
  if (!Computed(r, component) || value <= ZERO_LIMIT || value >= *F) return;
  *F = value;
  *governing = component;
}

// The end of a minimum: nothing found, or anything above 1e9 N, is 0.
double Finish_Minimum(double F) {
  // The callers start from RESISTANCE_UNLIMITED, so a minimum that no candidate has lowered ends
  // as 0 and the later tests on F_t read it as "no tension force".
  return F > RESISTANCE_LIMIT_ZERO ? 0.0 : F;
}

void Space(const Joint_Resistance_Run *run) {
  if (run->document) Add_OLI_Space_Before(0.3);
}

void Set_Tab(double position) {
  const double tab[1] = {position};
  Set_OLI_Tabs(OLI_UNIT_WORD_DEFAULT, nullptr, tab, 1);
}

int Is_Beam_Splice(const Joint_Resistance_Run *run) {
  return run->geometry->Configuration == JOINT_BEAM_SPLICE;
}

// One compression limit of the tension force: the limit clamped to 0 is
// taken when it lies more than 0.001 N below the present value.
struct Compression_Limit {
  int component;
  // Apply_Limit cannot produce a negative value here. The callers write -1 themselves for "Gk 1
  // does not limit", and the printing loops recognise that entry by its sign.
  double limit; // clamped to >= 0
  double before, after;
};

// The step is returned even when the limit does not bite, so the printed chain shows each
// comparison. From F = 250000 a limit of 180000 gives after = 180000 and sets *last; a following
// limit of 200000 gives before = after = 180000 and leaves *last alone.
Compression_Limit Apply_Limit(int component, double limit, double *F, int *last) {
  Compression_Limit step = {component, limit > 0.0 ? limit : 0.0, *F, *F};
  // A limit that equals F within the tolerance is no reduction, so the component named earlier
  // stays the governing one. A negative resistance acts as 0 and takes the whole force away.
  if (step.limit + ZERO_LIMIT < *F) {
    *F = step.limit;
    step.after = step.limit;
    *last = component;
  }
  return step;
}

// The flange compression resistances from Gk 1 (both flanges, only with
// β >= 0.001) and the lower and upper values of the further components.
void Take_Flange_Candidates(Side_Result *r, const int *components, int count) {
  // Both callers set the two flange values to 0 first and pass the component list that also limits
  // the tension force. Unlike those limits, this step runs without a tension force too, so a side
  // in pure compression still gets its flange resistances.
  const Side_Component_Results &c = r->Components;
  for (int k = 0; k < count; ++k) {
    const int component = components[k];
    if (!Computed(r, component)) continue;
    switch (component) {
    case 1:
      // The guard keeps a β_j near 0 out of the division. With V_wp,Rd = 300000 N and β_j = 0.5
      // both flanges receive the candidate 600000 N, because the web panel has one shear value and
      // not one for each flange.
      if (r->beta_j >= ZERO_LIMIT) {
        Take_Flange_Compression(&r->F_c_Rd_Lower, c.V_wp_Rd / r->beta_j);
        Take_Flange_Compression(&r->F_c_Rd_Upper, c.V_wp_Rd / r->beta_j);
      }
      break;
    case 2:
      Take_Flange_Compression(&r->F_c_Rd_Lower, c.F_c_wc_Rd_Lower);
      Take_Flange_Compression(&r->F_c_Rd_Upper, c.F_c_wc_Rd_Upper);
      break;
    case 7:
      Take_Flange_Compression(&r->F_c_Rd_Lower, c.F_c_fb_Rd_Lower);
      Take_Flange_Compression(&r->F_c_Rd_Upper, c.F_c_fb_Rd_Upper);
      break;
    case 20:
      Take_Flange_Compression(&r->F_c_Rd_Lower, c.F_c_v_Rd_Lower);
      Take_Flange_Compression(&r->F_c_Rd_Upper, c.F_c_v_Rd_Upper);
      break;
    }
  }
}

// The limit of a compression component on the tension force (Gk 1 as
// V_wp,Rd/β, which the callers skip when β < 0.001).
double Compression_Value(const Side_Result *r, int component) {
  // For Gk 2, 7 and 20 the lower flange's value limits the tension force. The upper value enters
  // just the flange sum formed in Take_Flange_Candidates.
  const Side_Component_Results &c = r->Components;
  switch (component) {
  case 1:
    // The 0 for a small β_j must not reach Apply_Limit, which would take it as a real limit and
    // reduce the tension force to 0. The callers therefore test β_j before they ask for the value
    // of Gk 1.
    return r->beta_j >= ZERO_LIMIT ? c.V_wp_Rd / r->beta_j : 0.0;
  case 2:
    return c.F_c_wc_Rd_Lower;
  case 7:
    return c.F_c_fb_Rd_Lower;
  case 20:
    return c.F_c_v_Rd_Lower;
  }
  return 0.0;
}

void Print_Beta_Irrelevant(FILE *document) {
  Print_OLI_Text(document,
                 "%sÜbertragungsparameter ╗╬\\j╬r = 0  ê  Abminderung durch Gk 1 irrelevant\n",
                 Line_Prefix);
}

void Print_Bending_Heading(const Joint_Resistance_Run *run) {
  if (run->detail < 1) return;
  Print_OLI_Text(run->document, "%s%sBiegetragfähigkeit", Line_Prefix, "╬H");
  if (run->detail >= 2) Print_OLI_Text(run->document, " ╬r╬Sbezüglich des Druckpunkts");
  Print_OLI_Text(run->document, "\n");
}

// "Zugtragfähigkeit" and "Drucktragfähigkeit" with their values, each when
// above 0.001 N, then 0.3 cm of space.
void Print_Axial(const Joint_Resistance_Run *run, const char *tension_formula) {
  // Needs a document; both callers have returned by then when there is none. The formula text is
  // passed as an argument and not as the format string.
  FILE *document = run->document;
  const Side_Result *r = run->result;
  if (r->N_j_t_Rd > ZERO_LIMIT) {
    if (run->detail >= 1) Print_OLI_Text(document, "%s%sZugtragfähigkeit\n", Line_Prefix, "╬H");
    Print_OLI_Text(document, "%sN╬\\j,t,Rd╬r = %s = %.1lf kN\n", Line_Prefix, tension_formula,
                   r->N_j_t_Rd * 0.001);
  }
  if (r->N_j_c_Rd > ZERO_LIMIT) {
    if (run->detail >= 1) Print_OLI_Text(document, "%s%sDrucktragfähigkeit\n", Line_Prefix, "╬H");
    Print_OLI_Text(document, "%sN╬\\j,c,Rd╬r = ▓F╬\\c,Rd╬/*╬r = %.1lf kN\n", Line_Prefix,
                   r->N_j_c_Rd * 0.001);
  }
  Space(run);
}

const char *Emphasis(const Joint_Resistance_Run *run) {
  return run->detail >= 1 ? "╬H" : "";
}

// The axial resistances by the flange load case: bending forms both,
// a compression joint only N_j,c,Rd, a tension connection only N_j,t,Rd.
void Set_Axial(Side_Result *r, double N_t) {
  // Must follow Take_Flange_Candidates, since N_j,c,Rd is the sum of the flange values formed
  // there. The resistance that does not belong to the load case is left as it is and not set to 0.
  if (r->Flange_Load_Case != LOAD_CASE_COMPRESSION) r->N_j_t_Rd = N_t;
  if (r->Flange_Load_Case != LOAD_CASE_TENSION) r->N_j_c_Rd = r->F_c_Rd_Lower + r->F_c_Rd_Upper;
}

} // namespace

// Takes the smallest tension component, lowers it step by step to the compression limits and
// multiplies the rest by z. For example F_t = 250 kN with limits of 300 kN (Gk 1) and 220 kN (Gk
// 2) gives F_Rd = 220 kN, and z = 400 mm gives M_j,Rd = 88 kNm, while N_j,t,Rd stays at 250 kN. A
// null document switches off the text, not the calculation.
void Calc_Welded_Bending_Resistance(Joint_Resistance_Run *run) {
  if (!run || !run->result || !run->geometry) return;
  Side_Result *r = run->result;
  const Side_Component_Results &c = r->Components;
  FILE *document = run->document;
  // Used for the wording of the printed notes alone; the resistances depend on which components
  // were computed.
  const int splice = Is_Beam_Splice(run);
  const int haunch = r->Side_Copy.Haunch_Present != 0;
  const int flange_component = haunch ? 20 : 7;
  // The governing bits are or-ed in below, so those of an earlier run have to go first.
  run->governing = 0;
  r->F_c_Rd_Lower = r->F_c_Rd_Upper = 0.0;

  // The smallest tension component; Gk 3 counts only below the unlimited mark.
  double F_t = RESISTANCE_UNLIMITED;
  int tension_component = 0;
  if (c.F_t_wc_Rd < RESISTANCE_UNLIMITED) Take_Tension(r, 3, c.F_t_wc_Rd, &F_t, &tension_component);
  Take_Tension(r, 4, c.F_t_fc_Rd, &F_t, &tension_component);
  Take_Tension(r, 9, c.F_t_Rd_Plate, &F_t, &tension_component);
  F_t = Finish_Minimum(F_t);
  // Finish_Minimum can turn a very large value into 0 after its component has been noted. That
  // component must not be reported as governing.
  if (F_t <= 0.0) tension_component = 0;
  if (tension_component) run->governing |= Bit(tension_component);
  // F_t_Rd_Star keeps the tension force before the compression limits; F_Rd_Welded is overwritten
  // below once limits have been applied.
  r->F_t_Rd_Star = r->F_Rd_Welded = F_t;

  // The order fixes the sequence of the limits and of the printed lines, and with equal limits the
  // earlier component is the one named.
  static const int compression[4] = {1, 2, 7, 20};
  int any_compression = 0;
  for (int component : compression) any_compression |= Computed(r, component);

  // One place for each entry of the list above; a longer list needs a larger array.
  Compression_Limit steps[4];
  int step_count = 0;
  double F_Rd = F_t;
  // Without a computed compression component the tension force passes unlimited into the moment.
  if (F_t > ZERO_LIMIT && any_compression) {
    int last = 0;
    for (int component : compression) {
      if (!Computed(r, component)) continue;
      if (component == 1 && r->beta_j < ZERO_LIMIT) {
        steps[step_count++] = {1, -1.0, F_Rd, F_Rd}; // β = 0: Gk 1 does not limit
        continue;
      }
      steps[step_count++] = Apply_Limit(component, Compression_Value(r, component), &F_Rd, &last);
    }
    // Only the last component that lowered the force is marked, because its value is the final
    // one. With F_t = 250 kN and limits of 240, 200 and 210 kN for Gk 1, 2 and 7, Gk 2 is marked
    // beside the tension component.
    if (last) run->governing |= Bit(last);
    r->F_Rd_Welded = F_Rd;
  }
  Take_Flange_Candidates(r, compression, 4);
  // N times mm; the output multiplies by 1e-6 to get kNm.
  r->M_j_Rd = F_Rd > 0.0 ? F_Rd * run->z : 0.0;
  // The tension resistance takes F_t and not F_Rd, so the limits from the compression zone do not
  // reduce it.
  Set_Axial(r, F_t);
  const double F_c_sum = r->F_c_Rd_Lower + r->F_c_Rd_Upper;

  // All results are stored by now; what follows only writes text.
  if (!document) return;
  const int detail = run->detail;
  if (detail >= 1 && run->derivation && F_t > ZERO_LIMIT) {
    Set_Tab(5.0);
    Print_OLI_Text(document, "%s╬HTragfähigkeit\n", Line_Prefix);
    if (splice)
      Print_Governing_Note(run, "maßgebende Grundkomponente: 9\n");
    else
      Print_Governing_Note(run, "maßgebende Grundkomponenten: 3%s%s\n", Computed(r, 4) ? ", 4" : "",
                           Computed(r, 9) ? ", 9" : "");
    Print_OLI_Text(document, "%sF╬\\t,Rd╬r = %.1lf kN\n", Line_Prefix, F_t * 0.001);
    Space(run);
  }
  if (detail >= 1 && r->Flange_Load_Case != LOAD_CASE_COMPRESSION && F_t > ZERO_LIMIT) {
    Print_OLI_Text(document, "%s╬HTragfähigkeit╬r (Zug) ", Line_Prefix);
    if (detail >= 2 || run->derivation) Print_OLI_Text(document, "\n%s", Line_Prefix);
    Print_OLI_Text(document, "F╬\\t,Rd╬/*╬r = %.1lf kN\n", F_t * 0.001);
    Space(run);
  }
  if (step_count > 0 && run->derivation) {
    Print_OLI_Text(document, "%s╬HAbminderungen analog EC 3-1-8, %s\n", Line_Prefix,
                   Resistance_Clause("(7)"));
    if (splice)
      Print_Governing_Note(run, "maßgebende Grundkomponente: %s\n", haunch ? "20" : "7");
    else
      Print_Governing_Note(run, "maßgebende Grundkomponenten: 1, 2, %s\n", haunch ? "20" : "7");
    if (detail >= 2) {
      // Each "before" is the "after" of the preceding step, so the lines read as one continuous
      // reduction from F_t to F_Rd.
      for (int k = 0; k < step_count; ++k) {
        const Compression_Limit &s = steps[k];
        if (s.limit < 0.0) {
          Print_Beta_Irrelevant(document);
          continue;
        }
        const char *symbol = s.component == 1   ? "V╬\\wp,Rd╬r/╗╬\\j╬r"
                             : s.component == 2 ? "F╬\\c,w,Rd╬r"
                             : s.component == 7 ? "F╬\\c,f,Rd╬r"
                                                : "F╬\\c,v,Rd╬r";
        Print_OLI_Text(document, "%sGk %d: ", Line_Prefix, s.component);
        Print_OLI_Text(document, "╬tF╬\\Rd╬r = %.1lf kN  %s  %s = %.1lf kN  ê  F╬\\Rd╬r = %.1lf kN",
                       s.before * 0.001, Relation_Sign_Upper_Limit(s.before, s.limit), symbol,
                       s.limit * 0.001, s.after * 0.001);
        Print_OLI_Text(document, "\n");
      }
    } else {
      Print_OLI_Text(document, "%sF╬\\Rd╬r = %.1lf kN\n", Line_Prefix, F_Rd * 0.001);
    }
    Space(run);
  }
  if (F_t > ZERO_LIMIT && any_compression) {
    if (detail >= 1) {
      Print_OLI_Text(document, "%s╬HTragfähigkeit╬r %s", Line_Prefix,
                     run->derivation ? "(endgültig) " : "(Biegung) ");
      if (detail >= 2 || run->derivation) Print_OLI_Text(document, "\n%s", Line_Prefix);
      Print_OLI_Text(document, "F╬\\Rd╬r = %.1lf kN\n", F_Rd * 0.001);
      // Covers the numbers whose bits can be set above: 3, 4 and 9 from the tension side, 1, 2, 7
      // and 20 from the compression side.
      static const int order[7] = {1, 2, 3, 4, 7, 9, 20};
      if (run->governing) Print_Governing_Components(document, run->governing, order, 7);
      Space(run);
    }
    if (r->Flange_Load_Case != LOAD_CASE_TENSION) {
      Print_OLI_Text(document, "%s%sTragfähigkeit der Flansche╬r (Druck) ", Line_Prefix,
                     Emphasis(run));
      if (detail >= 2 || run->derivation) Print_OLI_Text(document, "\n%s", Line_Prefix);
      Print_OLI_Text(document, "▓F╬\\c,Rd╬/*╬r = %.1lf kN\n", F_c_sum * 0.001);
      if (detail >= 1) Space(run);
    }
  } else if (F_t <= ZERO_LIMIT && any_compression) {
    if (splice)
      Print_Governing_Note(run, "maßgebende Grundkomponente: %d\n", flange_component);
    else
      Print_Governing_Note(run, "maßgebende Grundkomponenten: 1, 2, %d\n", flange_component);
    Print_OLI_Text(document, "%s%sTragfähigkeit der Flansche\n", Line_Prefix, Emphasis(run));
    Print_OLI_Text(document, "%s▓F╬\\c,Rd╬/*╬r", Line_Prefix);
    Print_OLI_Text(document, " = %.1lf kN\n", F_c_sum * 0.001);
    if (detail >= 1) Space(run);
  }
  if (r->M_j_Rd > ZERO_LIMIT) {
    Print_Bending_Heading(run);
    Print_OLI_Text(document, "%sM╬\\j,Rd╬r = F╬\\Rd╬r%sz = %.1lf kNm\n", Line_Prefix, Mult_Dot,
                   r->M_j_Rd * 1e-6);
  }
  Print_Axial(run, "F╬\\t,Rd╬/*╬r");
}

// Same scheme as for the welded side, but the force belongs to bolt row 0 and is kept in
// F_tr_Rd[0]. The tension candidates are Gk 3, 4 and 6, and just Gk 1 and 2 limit the force.
void Calc_Angle_Bending_Resistance(Joint_Resistance_Run *run) {
  if (!run || !run->result || !run->geometry) return;
  Side_Result *r = run->result;
  const Side_Component_Results &c = r->Components;
  FILE *document = run->document;
  run->governing = 0;
  r->F_c_Rd_Lower = r->F_c_Rd_Upper = 0.0;

  // The column-flange row of the tension angle is row 0; the tension copy
  // keeps the top angle in [0] and the bottom angle in [1].
  double F_t = RESISTANCE_UNLIMITED;
  int tension_component = 0;
  if (c.F_t_wc_Rd < RESISTANCE_UNLIMITED) Take_Tension(r, 3, c.F_t_wc_Rd, &F_t, &tension_component);
  Take_Tension(r, 4, c.F_t_fc_Rd_Row[0], &F_t, &tension_component);
  Take_Tension(r, 6, c.F_t_Rd_Cleat, &F_t, &tension_component);
  F_t = Finish_Minimum(F_t);
  if (F_t <= 0.0) tension_component = 0;
  if (tension_component) run->governing |= Bit(tension_component);
  r->F_tr_Rd[0] = F_t;

  // The copy is taken before the compression limits act on F_tr_Rd[0]. Both angles get the full
  // value, so F_t = 90 kN leads to N_j,t,Rd = 180 kN.
  const int tension_copy = F_t > ZERO_LIMIT && r->Flange_Load_Case != LOAD_CASE_COMPRESSION;
  if (tension_copy) r->F_tr_Rd_Tension[0] = r->F_tr_Rd_Tension[1] = F_t;

  static const int compression[2] = {1, 2};
  Compression_Limit steps[2];
  int step_count = 0;
  double F = F_t;
  // No test for computed compression components is needed here: if there are none, the loop adds
  // no step and "last" stays 0.
  if (F_t > ZERO_LIMIT) {
    int last = 0;
    for (int component : compression) {
      if (!Computed(r, component)) continue;
      if (component == 1 && r->beta_j < ZERO_LIMIT) {
        steps[step_count++] = {1, -1.0, F, F};
        continue;
      }
      steps[step_count++] = Apply_Limit(component, Compression_Value(r, component), &F, &last);
    }
    if (last) run->governing |= Bit(last);
    r->F_tr_Rd[0] = F;
  }
  Take_Flange_Candidates(r, compression, 2);
  // z merely decides whether a moment is formed; the factor itself is the row's lever arm h_r[0].
  r->M_j_Rd = run->z > ZERO_LIMIT ? r->F_tr_Rd[0] * r->h_r[0] : 0.0;
  Set_Axial(r, r->F_tr_Rd_Tension[0] + r->F_tr_Rd_Tension[1]);
  const double F_c_sum = r->F_c_Rd_Lower + r->F_c_Rd_Upper;

  if (!document) return;
  const int detail = run->detail;
  if (detail >= 1 && run->derivation) {
    Set_Tab(7.0);
    Print_OLI_Text(document, "%s╬HTragfähigkeit der Zug-Schraubenreihe am Stützenflansch\n",
                   Line_Prefix);
    Print_Governing_Note(run, "maßgebende Grundkomponenten: 3, 4, 6\n");
    Print_OLI_Text(document, "%sReihe 1: ╬tF╬\\t,Rd╬r = %.1lf kN\n", Line_Prefix, F_t * 0.001);
    Space(run);
  }
  if (detail >= 1 && tension_copy) {
    Print_OLI_Text(document, "%s%sTragfähigkeit je Schraubenreihe am Stützenflansch╬r (Zug)\n",
                   Line_Prefix, "╬H");
    const double sum = r->F_tr_Rd_Tension[0] + r->F_tr_Rd_Tension[1];
    if (run->derivation) {
      Print_OLI_Text(document, "%s%s: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", Line_Prefix, "oben",
                     r->F_tr_Rd_Tension[0] * 0.001);
      Print_OLI_Text(document, "%s%s: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", Line_Prefix, "unten",
                     r->F_tr_Rd_Tension[1] * 0.001);
      Print_OLI_Text(document, "%s%s▓F╬\\tr,Rd╬/*╬r = %.1lf kN\n", Line_Prefix, "╬t", sum * 0.001);
      Clear_OLI_Tabs();
    } else {
      Print_OLI_Text(document, "%s%s▓F╬\\tr,Rd╬/*╬r = %.1lf kN\n", Line_Prefix, "", sum * 0.001);
    }
    Space(run);
  }
  if (step_count > 0 && run->derivation) {
    Print_OLI_Text(document, "%s╬HAbminderungen analog EC 3-1-8, %s\n", Line_Prefix,
                   Resistance_Clause("(7)"));
    Print_Governing_Note(run, "maßgebende Grundkomponenten: 1, 2\n");
    if (detail >= 2) {
      // There is a single row, so the sum of the rows before it is 0 and the limits below are
      // printed without any deduction.
      Print_OLI_Text(document, "%sReihe %d: ╬t▓F╬\\tr,Rd╬r = %.1lf kN\n", Line_Prefix, 1, 0.0);
      for (int k = 0; k < step_count; ++k) {
        const Compression_Limit &s = steps[k];
        if (s.limit < 0.0) {
          Print_Beta_Irrelevant(document);
          continue;
        }
        if (s.component == 1)
          Print_OLI_Text(document,
                         "%s╬tGk 1:╬túF╬\\tr,Rd╬r = V╬\\wp,Rd╬r/╗╬\\j╬r - ▓F╬\\tr,Rd╬r = %.1lf kN",
                         Line_Prefix, s.limit * 0.001);
        else
          Print_OLI_Text(document,
                         "%s╬tGk 2:╬túF╬\\tr,Rd╬r = F╬\\c,w,Rd╬r - ▓F╬\\tr,Rd╬r = %.1lf kN",
                         Line_Prefix, s.limit * 0.001);
        Print_Row_Limit_Comparison(document, s.before, s.limit, s.after);
      }
    } else {
      Print_OLI_Text(document, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", Line_Prefix, 1,
                     r->F_tr_Rd[0] * 0.001);
    }
    Space(run);
  }
  if (detail >= 1) {
    Print_OLI_Text(document, "%s╬HTragfähigkeit der Zug-Schraubenreihe am Stützenflansch╬r %s\n",
                   Line_Prefix, run->derivation ? "(endgültig)" : "(Biegung)");
    Print_OLI_Text(document, "%sReihe %d: ╬tF╬\\tr,Rd╬r = %.1lf kN\n", Line_Prefix, 1,
                   r->F_tr_Rd[0] * 0.001);
    static const int order[5] = {1, 2, 3, 4, 6};
    if (run->governing) Print_Governing_Components(document, run->governing, order, 5);
    Space(run);
  }
  if (r->Flange_Load_Case != LOAD_CASE_TENSION) {
    Print_OLI_Text(document, "%s%sTragfähigkeit der Flansche╬r (Druck)\n", Line_Prefix,
                   Emphasis(run));
    Print_OLI_Text(document, "%s▓F╬\\c,Rd╬/*╬r", Line_Prefix);
    Print_OLI_Text(document, " = %.1lf kN\n", F_c_sum * 0.001);
  }
  if (r->M_j_Rd > ZERO_LIMIT) {
    Print_Bending_Heading(run);
    Print_OLI_Text(document, "%sM╬\\j,Rd╬r = F╬\\t,Rd╬r%sz = %.1lf kNm\n", Line_Prefix, Mult_Dot,
                   r->M_j_Rd * 1e-6);
  }
  Print_Axial(run, "▓F╬\\tr,Rd╬/*╬r");
}
