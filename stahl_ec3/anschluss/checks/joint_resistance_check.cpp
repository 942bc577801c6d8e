// Verification of the joint resistance of one side for one combination:
// bending with normal force (U_MNV), shear of the bolts (U_v) and the shear
// checks of the parts, folded into the maxima of the side and combination.
#include "stahl_ec3/anschluss/checks/joint_resistance_check.h"

#include <cmath>

#include "stahl_ec3/anschluss/checks/governing_resistance.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

// Takes the design forces of one side, turns them into the quantities that meet the joint
// resistances, and stores the resulting utilisations back in the side's result. The resistances
// and the utilisations of the parts are read from that same result, so they must be filled in
// before the check runs. Control splits early: an end plate with MNV interaction reports the
// stored U_MNV, while other joints go through the choice of moment, the test for missing
// capacities, the N+M sum and the bolt shear. Both paths end by folding the utilisations into the
// maxima. The two flags here decide whether a side in pure tension or compression still carries
// its moment.
int Compression_Connection_Components = 0;
int Tension_Connection_Components = 0;

namespace {

// Serves as zero for forces in N, moments in Nmm and utilisations alike; the printed values are
// scaled by 0.001 to kN and by 1e-6 to kNm.
const double TINY = 0.001;
const double SMALL = 0.01;
const double DEG = 0.017453292519943295;

// A utilisation: 0 without resistance or below 0.001, 1 just above 1.
double Ratio(double force, double resistance) {
  // A zero here does not mean verified. For bending and normal force the caller tests for a
  // missing capacity before it forms the ratio.
  if (resistance <= TINY) return 0.0;
  double u = force / resistance;
  if (u < TINY) return 0.0;
  // Rounding excess is snapped to the limit so that the verdict does not flip: 1.0005 becomes 1.0,
  // while 1.002 stays and fails.
  if (u > 1.0 && u < 1.0 + TINY) u = 1.0;
  return u;
}

const char *Verdict(double u) {
  return u <= 1.0 ? Verdict_Ok() : Verdict_Not_Ok();
}
const char *Sign(double u) {
  return Relation_Sign_LE((float)u, 1.0f);
}

// After this step a value is either exactly 0 or at least 0.01 in size, so the later comparisons
// with TINY act as plain tests for a load being present. It clears residues such as those left by
// the cos and sin terms of N_b.
double Drop_Small(double v) {
  return std::fabs(v) < SMALL ? 0.0 : v;
}

// Share r·|V_d| of one rib term; c_r below 0.1 mm takes the chamfer from the
// weld throat a.
double Rib_Term(const Connection_Side *s, double a, double A_w, double V_abs) {
  // The factor is 1.5 times the square root of 2, so a throat of 4 mm gives a chamfer of 8.49 mm.
  const double c = s->Rib_Cut_Out < 0.1 ? 2.121320343559643 * a : s->Rib_Cut_Out;
  const double A_r = (s->Rib_Plate.l - c) * s->Rib_Plate.t;
  // Without this guard a rib and a web that both have no area would divide by zero.
  if (std::fabs(A_r + A_w) < 1e-12) return 0.0;
  double r = A_r / (A_r + A_w);
  // The cap depends on the version set. With A_r = 1000 and A_w = 3000 mm² the share is 0.25;
  // version 0 lowers it to 0.2, so 100 kN of shear gives 20 kN instead of 25 kN.
  if (EC3_NAD_Version == 0 && r > 0.2) r = 0.2;
  return r * V_abs;
}

void Label(FILE *doc, int level, const char *label) {
  Print_OLI_Text(doc, "%s", Line_Prefix);
  if (level >= 1) Print_OLI_Text(doc, "%s", label);
}

void Explain(FILE *doc, int level, const char *text) {
  if (level >= 2) Print_OLI_Text(doc, "%s╬S%s\n", Line_Prefix, text);
}

void Print_Column_Web_Shear(const Joint_Model *model, int side, const Combination_Result *results,
                            double V_c_w_Ed, FILE *doc, int level) {
  // From level 1 the force routine is called for its printed derivation and its return value is
  // dropped; V_c_w_Ed was obtained earlier by the same call without a document.
  if (level >= 1)
    Calc_Column_Web_Shear_Force(&model->Geometry, side, results->Side, doc, 1);
  else
    Print_OLI_Text(doc, "V╬\\c,w,Ed╬r = %.2lf kN\n", V_c_w_Ed * 0.001);
}

// Runs at each exit that follows the load test, once the utilisations of the side are final. The
// maxima can only rise, so folding a provisional value would leave it in the side and in the
// combination.
void Fold_Maxima(Side_Result *r, Combination_Result *results, int *status) {
  const double values[] = {r->U_MNV,
                           r->U_wp,
                           r->U_pl,
                           r->U_bw,
                           r->U_ep,
                           r->U_cf,
                           r->U_v,
                           r->U_v2,
                           r->Components.Layer_Utilisation,
                           r->Components.Bolt_Utilisation};
  for (double u : values) {
    Raise_Utilisation(&r->U, u);
    // Picks up the failure marker -1 from any of the listed values, including those set by earlier
    // checks, so the status can be 1 even if bending and bolts pass here.
    if (u < -TINY) *status = 1;
  }
  Raise_Utilisation(&results->U, r->U);
}

} // namespace

int Check_Joint_Resistance(const Joint_Model *model, int side, Combination_Result *results,
                           const char *member_word, FILE *document, int level) {
  // Invalid arguments return 0 as well, so a 0 does not prove that a verification took place.
  if (!model || !results || side < 0 || side >= RESULT_SIDE_COUNT) return 0;
  const Connection_Side *s = &model->Geometry.Side[side];
  const int kind = s->Connection_Kind;
  if (model->Calculation_Scope == SCOPE_NO_COMPONENTS) return 0;
  if (kind == CONNECTION_WELDED && model->Geometry.Configuration == JOINT_BEAM_SPLICE) return 0;
  const char *word = member_word ? member_word : "Träger";
  Side_Result *r = &results->Side[side];
  FILE *doc = document;
  const int interaction = model->Geometry.Interaction_Method;
  // The MNV path needs both the end plate and the chosen method; any other connection kind with
  // that method falls through to the N+M path below.
  const bool mnv = kind == CONNECTION_END_PLATE && interaction == INTERACTION_MNV_CERFONTAINE;
  const bool ec3 = interaction == INTERACTION_MN_EC3;
  const int state = r->Flange_Load_Case;

  // Design forces at the connection plane.
  Lever_Arm_Approximate = 0;
  double z_bu = 0.0;
  Calc_Inner_Lever_Arm(&model->Geometry, side, r, nullptr, &z_bu, nullptr, 0);
  const double alpha = r->Side_Copy.Beam_Angle;
  // An inclined beam meets the far face of the end plate at another height. With 10° and a 20 mm
  // plate the lever arm drops by tan(10°) * 20 = 3.5 mm.
  if (kind == CONNECTION_END_PLATE) z_bu -= std::tan(alpha * DEG) * s->End_Plate.t;
  // Projects the forces of the connection plane onto the beam axis; at an angle of 0 this is N_d
  // itself. N_b decides about the 5% threshold, while N_d is what the resistances are compared
  // with.
  double N_b = r->N_d * std::cos(alpha * DEG) + r->V_d * std::sin(alpha * DEG);
  double M_d = r->M_d;
  // Compression is positive, so it relieves the moment about the compression point: 100 kNm with
  // 200 kN and z_bu = 150 mm leaves 70 kNm. If the moments already refer to that point, the shift
  // would be counted twice.
  double M_Ed = model->Moments_At_Compression_Centre ? M_d : M_d - r->N_d * z_bu;
  // The flange force lets a side pass the load test and appears in the printed list; no ratio
  // formed in this function uses it.
  double N_fl = kind == CONNECTION_FLANGE_ANGLES ? std::fmax(r->N_b_t, r->N_b_c) : 0.0;

  const Profile_Record &beam = r->Side_Copy.Beam;
  const double A_w = (beam.h - beam.t_fo - beam.t_fu) * beam.t_w;
  const double V_abs = std::fabs(r->V_d);
  double dV_Rd = 0.0;
  if (r->Rib_Present_R && r->Rib_Kind != 1) {
    double stored = 0.0;
    // The tension state takes no stored rib value, so it goes on to the estimate by areas.
    if (state == LOAD_CASE_BENDING || state == LOAD_CASE_COMPRESSION) {
      stored = r->Components.Delta_V_Rd_Rib_Lower;
      if (state == LOAD_CASE_COMPRESSION) stored += r->Components.Delta_V_Rd_Rib_Upper;
    }
    // The value found by the component calculation takes precedence; the area share stands in when
    // that value is absent or negligible.
    if (stored > SMALL) {
      dV_Rd = stored;
    } else {
      double dV = Rib_Term(s, r->Web_Weld.a, A_w, V_abs);
      // In pure tension or compression a second rib term is added with the throat of the top
      // flange weld. Under version 0 each term is capped on its own, so both together reach at
      // most 0.4 |V_d|.
      if (state == LOAD_CASE_COMPRESSION || state == LOAD_CASE_TENSION)
        dV += Rib_Term(s, r->Flange_Weld_Top.a, A_w, V_abs);
      // A cut-out longer than the rib plate makes the rib area negative; the floor keeps that from
      // raising V_Ed above |V_d|.
      dV_Rd = dV > 0.0 ? dV : 0.0;
    }
  }
  // A rib share larger than |V_d| makes V_Ed negative, which the tests below and Ratio treat as no
  // shear.
  double V_Ed = model->Include_Shear ? V_abs - dV_Rd : 0.0;
  double V_c_w_Ed = 0.0, V_b_w_Ed = 0.0;
  // The web shear is worked out only if the column web has a resistance to compare it with; the
  // next condition does the same for the beam web force.
  if (r->V_wp_Rd_Joint > SMALL)
    V_c_w_Ed =
        std::fabs(Calc_Column_Web_Shear_Force(&model->Geometry, side, results->Side, nullptr, 0));
  if (r->V_cf_Rd > SMALL || r->V_ep_Rd > SMALL || r->V_bw_Rd > SMALL)
    V_b_w_Ed = std::fabs(r->V_b_w);
  N_b = Drop_Small(N_b);
  M_d = Drop_Small(M_d);
  M_Ed = Drop_Small(M_Ed);
  double N_d = Drop_Small(r->N_d);
  V_Ed = Drop_Small(V_Ed);
  N_fl = Drop_Small(N_fl);
  V_c_w_Ed = Drop_Small(V_c_w_Ed);
  V_b_w_Ed = Drop_Small(V_b_w_Ed);

  // An unloaded side leaves here before any heading is printed and before the maxima are touched,
  // so its stored values stay as they were.
  if (!(std::fabs(N_d) > TINY || std::fabs(M_Ed) > TINY || V_Ed > TINY || N_fl > TINY ||
        V_c_w_Ed > TINY || V_b_w_Ed > TINY))
    return 0;

  if (doc) {
    End_OLI_Text(doc);
    Print_Heading(doc, Heading_Level, "Nachweis der Anschlusstragfähigkeit%s",
                  level >= 1 ? " mit der Komponentenmethode" : "");
    if (level >= 1) Add_OLI_Space_Before(0.3);
    const double tab = 13.0;
    Set_OLI_Tabs(2, nullptr, &tab, 1);
  }

  int status = 0;
  // U_MNV and U_v are taken as stored on this path: no threshold for the normal force, no N+M sum
  // and no recalculated bolt shear.
  if (mnv) {
    if (doc) {
      if (V_c_w_Ed > TINY) {
        if (level == 0) {
          Print_OLI_Text(doc, "%sV╬\\c,w,Ed╬r = %.2lf kN\n", Line_Prefix, V_c_w_Ed * 0.001);
        } else {
          Print_OLI_Text(doc, "%sSchubkraft: ", Line_Prefix);
          Calc_Column_Web_Shear_Force(&model->Geometry, side, results->Side, doc, 1);
          if (level >= 2) Print_OLI_Text(doc, "%s╬Sim Stützensteg\n", Line_Prefix);
        }
      }
      if (level >= 2) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(doc, "%s╬HGesamttragfähigkeit╬r (MNV-Interaktion)\n", Line_Prefix);
      }
      Print_OLI_Text(doc, "%sU╬\\MNV╬r = %.3lf  %s  1  %s\n", Line_Prefix, r->U_MNV, Sign(r->U_MNV),
                     Verdict(r->U_MNV));
    }
    Print_Shear_Utilisations(r, word, doc, V_Ed, V_c_w_Ed, V_b_w_Ed, level);
    if (doc) Add_OLI_Space_Before(0.3);
    Fold_Maxima(r, results, &status);
    return status;
  }

  // Moment used and threshold of the normal force.
  double t_N = TINY, N5 = 0.0;
  // In a pure tension or compression state the moment counts only if the matching flag is raised;
  // otherwise the side is verified for its normal force alone.
  if (state == LOAD_CASE_TENSION) {
    M_Ed = Tension_Connection_Components ? M_d : 0.0;
  } else if (state == LOAD_CASE_COMPRESSION) {
    M_Ed = Compression_Connection_Components ? M_d : 0.0;
  } else if (std::fabs(N_b) > TINY) {
    // With the EC3 interaction any normal force along the beam is verified by its own ratio, so
    // the moment is used without the shift by N_d * z_bu.
    if (ec3) {
      M_Ed = M_d;
    } else {
      const double gamma_M0 = model->Safety_Factors.gamma_M0;
      // Example: A = 5380 mm², f_y = 235 N/mm² and gamma_M0 = 1.0 give N_pl = 1264 kN and a
      // threshold of 63.2 kN. At N_b = 50 kN the shifted moment stays in use; at 80 kN M_d is used
      // and the normal force gets a ratio of its own. A zero gamma_M0 leaves the threshold at
      // TINY.
      N5 = gamma_M0 > 0.0 ? 0.05 * beam.A * beam.material.design_fy / gamma_M0 : 0.0;
      t_N = N5 + TINY;
      if (std::fabs(N_b) > t_N) M_Ed = M_d;
    }
  }

  if (doc && (std::fabs(N_d) > TINY || V_Ed > TINY || N_fl > TINY || V_c_w_Ed > TINY ||
              V_b_w_Ed > TINY || std::fabs(M_Ed) > TINY)) {
    // N5 is set only where the 5% rule was applied, so this comparison is not printed for the EC3
    // interaction or for the pure tension and compression states.
    if (N5 > TINY && std::fabs(N_b) > TINY) {
      Label(doc, level, "Normalkraft: ╬t");
      Print_OLI_Text(doc, "N╬\\b,Ed╬r");
      if (level >= 1) {
        if (std::fabs(alpha) > 0.1)
          Print_OLI_Text(doc, " = |N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)|", Mult_Dot, Mult_Dot);
        else
          Print_OLI_Text(doc, " = |N╬\\d╬r|");
      }
      Print_OLI_Text(doc, " = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r", std::fabs(N_b) * 0.001,
                     Relation_Sign_LE((float)std::fabs(N_b), (float)N5), Mult_Dot);
      if (level >= 1) Print_OLI_Text(doc, " = %.2lf kN", N5 * 0.001);
      if (std::fabs(M_d) > TINY) {
        if (N_b > t_N)
          Print_OLI_Text(doc, "  ê  Biege-/Drucktragfähigkeit");
        else if (N_b < -t_N)
          Print_OLI_Text(doc, "  ê  Biege-/Zugtragfähigkeit");
        else if (level >= 1)
          Print_OLI_Text(doc, "  ê  Biegetragfähigkeit");
      }
      Print_OLI_Text(doc, "\n");
      if (level >= 2) {
        Print_OLI_Text(doc, "%s╬Sbzgl. der %sachse", Line_Prefix, word);
        Print_OLI_Text(doc, "╬r╬t  ");
        Print_OLI_Text(doc, "mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN", Mult_Dot,
                       N5 / 0.05 * 0.001);
        Print_OLI_Text(doc, "\n");
      }
    }
    if (std::fabs(N_b) > t_N && std::fabs(N_d) > TINY) {
      Label(doc, level, "Normalkraft: ╬t");
      Print_OLI_Text(doc, "N╬\\Ed╬r = |N╬\\d╬r| = %.2lf kN  %s\n", std::fabs(N_d) * 0.001,
                     level == 0    ? ""
                     : N_b < -TINY ? "(Zugkraft)"
                                   : "(Druckkraft)");
      Explain(doc, level, "senkr. z. Anschlussebene");
    }
    if (std::fabs(M_Ed) > TINY) {
      Label(doc, level, "Biegemoment: ╬t");
      // The printed formula is chosen by comparing the values, so a shift that comes out as zero
      // is shown as M_Ed = M_d.
      if (std::fabs(M_Ed - M_d) < TINY) {
        Print_OLI_Text(doc, "M╬\\Ed╬r = M╬\\d╬r = %.2lf kNm\n", M_Ed * 1e-6);
        Explain(doc, level, "senkr. z. Anschlussebene");
      } else {
        Print_OLI_Text(doc, "M╬\\Ed╬r = M╬\\d╬r - N╬\\d╬r%sz╬\\bu╬r = %.2lf kNm", Mult_Dot,
                       M_Ed * 1e-6);
        if (level >= 1) Print_OLI_Text(doc, ",  z╬\\bu╬r = %.1lf mm", z_bu);
        Print_OLI_Text(doc, "\n");
        Explain(doc, level, "bzgl. des Druckpunkts");
      }
    }
    if (V_Ed > TINY) {
      Label(doc, level, "Querkraft: ╬t");
      Print_OLI_Text(doc, "V╬\\Ed╬r = |V╬\\d╬r|");
      // 10 N is 0.01 kN, the smallest amount visible with two decimals; a smaller rib share is
      // still deducted but not mentioned.
      if (dV_Rd > 10.0) {
        Print_OLI_Text(doc, " - úV╬\\Rd╬r");
        Print_OLI_Text(doc, " = %.2lf kN", V_Ed * 0.001);
        Print_OLI_Text(doc, ", úV╬\\Rd╬r = %.2lf kN: Querkraftanteil der Dreieckrippe",
                       dV_Rd * 0.001);
      } else {
        Print_OLI_Text(doc, " = %.2lf kN", V_Ed * 0.001);
      }
      Print_OLI_Text(doc, "\n");
      Explain(doc, level, "paral. z. Anschlussebene");
    }
    if (N_fl > TINY) {
      Print_OLI_Text(doc, "%s", Line_Prefix);
      if (level >= 1) Print_OLI_Text(doc, "Normalkraft im %sflansch: ╬t", word);
      Print_OLI_Text(doc, "N╬\\b,Ed╬r = max(N╬\\b,t╬r,N╬\\b,c╬r) = %.2lf kN\n", N_fl * 0.001);
    }
    if (V_c_w_Ed > TINY) {
      Label(doc, level, "Schubkraft: ╬t");
      Print_Column_Web_Shear(model, side, results, V_c_w_Ed, doc, level);
      Explain(doc, level, "im Stützensteg");
    }
    if (V_b_w_Ed > TINY) {
      Label(doc, level, "Schubkraft: ╬t");
      Print_OLI_Text(doc, "V╬\\b,w,Ed╬r = %.2lf kN\n", V_b_w_Ed * 0.001);
      Explain(doc, level,
              kind == CONNECTION_END_PLATE ? "im Stirnblech/Trägersteg" : "im Trägersteg");
    }
    if (level >= 1) Add_OLI_Space_Before(0.3);
  }
  // The list above still shows the signed moment. From here on a negative one counts as zero: 20
  // kNm with 200 kN at 150 mm gives -10 kNm and therefore no bending ratio.
  if (M_Ed < TINY) M_Ed = 0.0;

  // Missing capacities.
  // A normal force not above the threshold acts only through the moment (the
  // same bound as for M_Ed above, so |N_b| = t_N is not verified twice).
  if (r->M_j_Rd >= TINY && std::fabs(N_b) <= t_N) N_d = 0.0;
  // At most two names can meet, since N_d cannot be tension and compression at once; the longest
  // text is "Biegung, Druck" with 14 characters.
  char missing[40] = "";
  const char *names[3] = {nullptr, nullptr, nullptr};
  int count = 0;
  if (r->M_j_Rd < TINY && M_Ed > TINY) names[count++] = "Biegung";
  if (r->N_j_t_Rd < TINY && N_d < -TINY) names[count++] = "Zug";
  if (r->N_j_c_Rd < TINY && N_d > TINY) names[count++] = "Druck";
  if (count > 0) {
    int used = 0;
    for (int i = 0; i < count; i++)
      used += snprintf(missing + used, sizeof missing - used, "%s%s", i ? ", " : "", names[i]);
    // The marker must be set before the fold, which carries it into the side and the combination.
    // Bolt shear is not evaluated after this, so U_v keeps the value it had on entry.
    r->U_MNV = -1.0;
    status = 1;
    if (doc) {
      char text[80];
      snprintf(text, sizeof text, "╬HTragfähigkeit nicht vorhanden (%s)", missing);
      Print_Failure_Message(doc, text);
      Add_OLI_Space_Before(0.3);
    }
    Fold_Maxima(r, results, &status);
    return status;
  }

  // Bending with normal force.
  const double U_M = Ratio(M_Ed, r->M_j_Rd);
  // The sign of N_d leaves at most one of the two ratios above zero, so the sum below has a single
  // normal force term.
  const double U_Nt = N_d < -TINY ? Ratio(std::fabs(N_d), r->N_j_t_Rd) : 0.0;
  const double U_Nc = N_d > TINY ? Ratio(std::fabs(N_d), r->N_j_c_Rd) : 0.0;
  const char *ec3_word = ec3 ? "╬r (EC3-Interaktion)" : "";
  if (U_M >= TINY && (U_Nt > TINY || U_Nc > TINY)) {
    const bool tension = U_Nt > TINY;
    const double U_N = tension ? U_Nt : U_Nc;
    // Linear interaction, for example 0.35 + 0.60 = 0.95. If none of the three branches applies,
    // U_MNV keeps its stored value.
    r->U_MNV = U_N + U_M;
    if (doc) {
      if (level >= 2)
        Print_OLI_Text(doc, "%s╬H%s%s\n", Line_Prefix,
                       tension ? "Biege-/Zugtragfähigkeit" : "Biege-/Drucktragfähigkeit", ec3_word);
      Print_OLI_Text(
          doc,
          "%sN╬\\Ed╬r/N╬\\j,%s,Rd╬r + M╬\\Ed╬r/M╬\\j,Rd╬r = %.3lf + %.3lf = %.3lf  %s  1  %s\n",
          Line_Prefix, tension ? "t" : "c", U_N, U_M, r->U_MNV, Sign(r->U_MNV), Verdict(r->U_MNV));
    }
  } else if (U_M >= TINY) {
    r->U_MNV = U_M;
    if (doc) {
      if (level >= 2) Print_OLI_Text(doc, "%s╬HBiegetragfähigkeit\n", Line_Prefix);
      Print_OLI_Text(doc, "%sM╬\\Ed╬r/M╬\\j,Rd╬r = %.3lf  %s  1  %s\n", Line_Prefix, U_M, Sign(U_M),
                     Verdict(U_M));
    }
  } else if (U_Nt > TINY || U_Nc > TINY) {
    const bool tension = U_Nt > TINY;
    const double U_N = tension ? U_Nt : U_Nc;
    r->U_MNV = U_N;
    if (doc) {
      if (level >= 2)
        Print_OLI_Text(doc, "%s╬H%s\n", Line_Prefix,
                       tension ? "Zugtragfähigkeit" : "Drucktragfähigkeit");
      Print_OLI_Text(doc, "%sN╬\\Ed╬r/N╬\\j,%s,Rd╬r = %.3lf  %s  1  %s\n", Line_Prefix,
                     tension ? "t" : "c", U_N, Sign(U_N), Verdict(U_N));
    }
  }

  // Shear of the bolts.
  const double U_m = r->U_MNV;
  // First comparison with the stored V_j_Rd, which belongs to full use of the bending capacity;
  // the recalculation below may replace it.
  const double U_v = Ratio(V_Ed, r->V_j_Rd);
  if (U_v > TINY) {
    r->U_v = U_v;
    // The clamps keep the row loops inside the result arrays even if the counts in the model are
    // negative or too large.
    const int n = s->Row_Count < 0 ? 0 : s->Row_Count > RESULT_ROWS ? RESULT_ROWS : s->Row_Count;
    const int m = r->n_v < 0 ? 0 : r->n_v > n ? n : r->n_v;
    // The last m rows are the shear rows: with n = 4 and n_v = 2 the loops run over indices 2 and
    // 3, printed as Reihe 3 and 4.
    const int k = n - m;
    double sum_v = 0.0, sum_tr = 0.0;
    for (int i = 0; i < n; i++) sum_v += r->F_vr_Rd_Copy[i];
    for (int i = k; i < n; i++) sum_tr += r->F_tr_Rd[i];
    double U_parts = std::fmax(r->U_pl, std::fmax(r->U_ep, r->U_bw));
    // Recalculating can help only while the bending capacity is not nearly used up (U_m below
    // about 0.9) and the bolts, not the end plate or beam web values, govern the shear.
    const bool partial = kind == CONNECTION_END_PLATE && !model->Geometry.Simplified_Shear &&
                         U_m < 0.9 + TINY && U_v > U_parts + TINY && n > 0 && sum_v > TINY &&
                         sum_tr > TINY;
    if (doc && (level >= 2 || !partial)) {
      if (level >= 2) {
        Print_OLI_Text(doc, "%s", Line_Prefix);
        if (kind == CONNECTION_FLANGE_ANGLES)
          Print_OLI_Text(doc, "╬HAbscher-/Lochleibungstragfähigkeit am Stützenflansch\n");
        else
          Print_OLI_Text(doc, "╬HAbscher-/Lochleibungstragfähigkeit "
                              "bei 100%%-iger Ausnutzung der Biegetragfähigkeit\n");
      }
      Print_OLI_Text(doc, "%sV╬\\Ed╬r/V╬\\j,Rd╬r = %.3lf  %s  1  %s\n", Line_Prefix, U_v, Sign(U_v),
                     Verdict(U_v));
    }
    if (partial) {
      if (doc) {
        Print_OLI_Text(doc, "%s", Line_Prefix);
        if (level >= 2) Print_OLI_Text(doc, "╬H");
        Print_OLI_Text(doc, "Abscher-/Lochleibungstragfähigkeit ");
        Print_OLI_Text(doc, "bei nur %.1lf%%-iger Ausnutzung der Biegetragfähigkeit", 100.0 * U_m);
        if (level >= 2) {
          Print_OLI_Text(doc, "\n");
          const double tabs[2] = {7.0, 32.0};
          Set_OLI_Tabs(2, nullptr, tabs, 2);
        }
      }
      // Starts from the unreduced row values, so a repeated run does not reduce a row twice.
      for (int i = 0; i < n; i++) r->F_vr_Rd[i] = r->F_vr_Rd_Copy[i];
      const double F_t = r->Components.F_t_Rd_Bolt_Row;
      double V_j_Rd = 0.0;
      for (int i = k; i < n; i++) {
        if (r->F_vr_Rd[i] > TINY && F_t > TINY) {
          // Tension in the bolts grows with U_m. With U_m = 0.6, F_tr,Rd = 200 kN and F_t,Rd = 250
          // kN the ratio is 120 / 350 = 0.343, so f_v = 0.657 and a row of 150 kN keeps 98.6 kN.
          const double ratio = U_m * r->F_tr_Rd[i] / (1.4 * F_t);
          const double f_v = ratio <= 1.0 ? 1.0 - ratio : 0.0;
          const double old = r->F_vr_Rd[i];
          r->F_vr_Rd[i] = f_v * old;
          if (doc && level >= 2) {
            Print_OLI_Text(doc, "%sReihe %d: ╬tF╬\\vr,Rd╬r = f╬\\v╬r %s %.1lf kN = %.1lf kN",
                           Line_Prefix, i + 1, Mult_Dot, old * 0.001, r->F_vr_Rd[i] * 0.001);
            Print_OLI_Text(doc,
                           "╬tmit  f╬\\v╬r = 1 - %.3lf%sF╬\\tr,Rd╬r / (1.4%s▓F╬\\t,Rd╬r) = %.3lf\n",
                           U_m, Mult_Dot, Mult_Dot, f_v);
          }
        }
        // A row that skipped the reduction, for want of a shear or bolt tension value, still adds
        // its unreduced resistance.
        V_j_Rd += r->F_vr_Rd[i];
      }
      // The stored joint resistance is replaced, so whatever reads it later gets the value that
      // belongs to the actual bending utilisation.
      r->V_j_Rd = V_j_Rd;
      if (doc) {
        if (level >= 2)
          Print_OLI_Text(doc, "%sV╬\\j,Rd╬r = ▓F╬\\vr,Rd╬r", Line_Prefix);
        else
          Print_OLI_Text(doc, " V╬\\j,Rd╬r");
        Print_OLI_Text(doc, " = %.1lf kN\n", V_j_Rd * 0.001);
      }
      // If no row has any resistance left, U_v keeps the value from the first comparison.
      if (V_j_Rd > TINY) {
        const double U_v_p = Ratio(V_Ed, V_j_Rd);
        if (U_v_p >= TINY) {
          r->U_v = U_v_p;
          if (doc)
            Print_OLI_Text(doc, "%sV╬\\Ed╬r/V╬\\j,Rd╬r = %.3lf  %s  1  %s\n", Line_Prefix, U_v_p,
                           Sign(U_v_p), Verdict(U_v_p));
        }
      }
    }
  }

  Print_Shear_Utilisations(r, word, doc, V_Ed, V_c_w_Ed, V_b_w_Ed, level);
  if (doc) Add_OLI_Space_Before(0.3);
  Fold_Maxima(r, results, &status);
  return status;
}
