// The verification of a beam splice with cover plates for one combination:
// per beam the load split over flanges and web, the flange and web splices,
// the cross-section at the cut and the governing check with its name.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/anschluss/checks/cut_sections.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/verification/cover_plate_splice.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_record.h"

namespace {

// Room for the longest label, "Obergurt - Schrauben (Lochleibung)".
enum { LABEL_SIZE = 64 };

// Settings of one Check_Cover_Plates call, filled there once and then handed to Check_Beam for the
// right and the left beam. Check_Beam changes nothing in it but label, which a second beam
// overwrites.
struct Splice_Run {
  Joint_Model *model;
  Combination_Result *result;
  FILE *document;
  // details and intermediate are set only with a document, so code behind them prints without
  // testing the pointer again. sketches depends on the extent and the model's setting alone and
  // says nothing about the document.
  int extent, details, intermediate, sketches;
  int two_beams;
  double dz_s;
  char label[LABEL_SIZE];
};

// Takes value u with its label when it exceeds the maximum; a value below
// -0.1 (not determinable) makes the maximum -1 for good.
void Take(double *maximum, char *label, double u, const char *text) {
  if (*maximum < -0.1) return;
  // The label is left as it was when the maximum turns to -1. With 0.8, then -1, then 0.9 the
  // maximum ends at -1 and the text is still that of the 0.8.
  if (u < -0.1) {
    *maximum = -1.0;
    return;
  }
  // The strict comparison keeps the earlier label on a tie, so the order of the calls decides
  // which check is named. Starting from 0, a utilisation of 0 leaves the label empty.
  if (u > *maximum) {
    *maximum = u;
    snprintf(label, LABEL_SIZE, "%s", text);
  }
}

// The web's forces above 0.001 kN or kNm, separated by ", ".
void Print_Web_Forces(FILE *d, const Side_Result &s) {
  // Stays empty until a force has been printed, so the first one shown has no comma before it,
  // whichever of the three it is. The line end is left to the caller.
  const char *sep = "";
  if (std::fabs(s.N_web) * 1e-3 > 0.001) {
    Print_OLI_Text(d, "%sN╬\\w╬r = %.2lf kN", sep, s.N_web * 1e-3);
    sep = ", ";
  }
  if (std::fabs(s.M_web) * 1e-6 > 0.001) {
    Print_OLI_Text(d, "%sM╬\\y,w╬r = %.2lf kNm", sep, s.M_web * 1e-6);
    sep = ", ";
  }
  if (std::fabs(s.V_web) * 1e-3 > 0.001)
    Print_OLI_Text(d, "%sV╬\\z,w╬r = %.2lf kN", sep, s.V_web * 1e-3);
}

void Print_Distribution(const Splice_Run &run, int top, int web, int bottom, int flat,
                        const Side_Result &s) {
  FILE *d = run.document;
  const double tab = run.extent == 1 ? 8.0 : 10.0;
  Set_OLI_Tabs(OLI_UNIT_WORD_DEFAULT, nullptr, &tab, 1);
  if (run.extent >= 2) {
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(d, "%s╬HSchnittgrößenverteilung:\n", Line_Prefix);
    // Raised here and lowered by the same 0.3 at the end under the same condition; the two must
    // stay paired or later text is printed shifted.
    Set_OLI_Indent(Get_OLI_Indent() + 0.3);
  }
  if (top) {
    Print_OLI_Text(d, "%sObergurt: ╬t", Line_Prefix);
    // The part's name is printed even when its force is too small to show, so a row may hold the
    // name alone.
    if (std::fabs(s.N_top) * 1e-3 > 0.001) Print_OLI_Text(d, "N╬\\fo╬r = %.2lf kN", s.N_top * 1e-3);
    Print_OLI_Text(d, "\n");
  }
  if (web) {
    Print_OLI_Text(d, flat ? "%sTräger: ╬t" : "%sSteg: ╬t", Line_Prefix);
    Print_Web_Forces(d, s);
    Print_OLI_Text(d, "\n");
  }
  if (bottom) {
    Print_OLI_Text(d, "%sUntergurt: ╬t", Line_Prefix);
    if (std::fabs(s.N_bottom) * 1e-3 > 0.001)
      Print_OLI_Text(d, "N╬\\fu╬r = %.2lf kN", s.N_bottom * 1e-3);
    Print_OLI_Text(d, "\n");
  }
  if (run.extent >= 2) Set_OLI_Indent(Get_OLI_Indent() - 0.3);
  Clear_OLI_Tabs();
}

// Needs a document: its callers test the pointer or a flag that implies it. The title takes the
// current Heading_Level, which Check_Beam raises while it verifies one of two beams, so these
// blocks sit below that beam's heading.
void Print_Heading_Block(FILE *d, const char *title) {
  End_OLI_Text(d);
  OLI_reserveSpaceCM(d, 3.0f);
  Print_Heading(d, Heading_Level, "%s", title);
  Add_OLI_Space_Before(0.3);
}

// Checks one beam: right (1) with the forces of block 0 into block 1, left
// (0) with the forces of block 1 into block 0. 0 done, 1 failed.
int Check_Beam(Splice_Run &run, int right) {
  Joint_Model &m = *run.model;
  Joint_Geometry_Block &g = m.Geometry;
  FILE *d = run.document;
  // Forces come from the opposite block, results go to the beam's own. The assignments in this
  // function leave N_d, M_d and V_d of both blocks alone, so the second beam still finds its input
  // after the first has stored its results.
  const Side_Result &forces = run.result->Side[right ? 0 : 1];
  Side_Result &s = run.result->Side[right ? 1 : 0];
  const Profile_Record &beam = g.Side[right ? 1 : 0].Beam;
  const char *side_name = right ? "rechts" : "links";
  // The left beam's profile type decides for both beams whether the splice is treated as a flat
  // one without flanges.
  const int flat = g.Side[0].Beam.type == PROFILE_TYPE_FLAT;
  const Safety_Factor_Record &sf = m.Safety_Factors;
  run.label[0] = '\0';

  if (run.two_beams && d) {
    End_OLI_Text(d);
    OLI_reserveSpaceCM(d, 3.0f);
    Print_Heading_Flags(d, Heading_Level, 0x10, "Träger %s", side_name);
    // Lowered again at the end of the function. Failures are therefore collected in failed instead
    // of returning early, which would leave the level raised for the headings that follow.
    ++Heading_Level;
    Add_OLI_Space_Before(0.3);
  }

  // The normal force and the moment change sign on the way from the opposite block, the shear
  // force does not.
  double N = -forces.N_d, M = -forces.M_d, V = forces.V_d;
  // Remainders below 10 N (0.01 kN) and 10000 Nmm (0.01 kNm) become exact zeros; V is passed on as
  // it is.
  if (std::fabs(N) < 10.0) N = 0.0;
  if (std::fabs(M) < 10000.0) M = 0.0;
  // Distance of the web's mid-height from the centroid, positive downwards, with z_s measured from
  // the top edge. For h = 300, t_fo = 10, t_fu = 20 and z_s = 160 it is 10 + 135 - 160 = -15 mm;
  // for a doubly symmetric beam it is 0.
  double e_w = beam.t_fo + (beam.h - beam.t_fo - beam.t_fu) / 2.0 - beam.z_s;
  if (right) e_w += run.dz_s;

  bool failed = false;
  double stresses[POINT_STRESSES] = {0.0, 0.0, 0.0};
  if (run.intermediate) {
    Print_Heading_Block(d, "Elastische Spannungen am Nettoquerschnitt");
    Print_OLI_Text(d, "%sN╬\\Ed╬r = %.2lf kN", Line_Prefix, N * 1e-3);
    if (std::fabs(M) > 0.001) Print_OLI_Text(d, ",  M╬\\y,Ed╬r = %.2lf kNm", M * 1e-6);
    Print_OLI_Text(d, "\n");
  }
  // Has to run before top and bottom are decided, because the contact test reads these stresses.
  // They stay 0 when the call fails or when N and M are negligible, and then contact brings in no
  // flange.
  if (Calc_Cover_Plate_Point_Stresses(&g, right, stresses, N, M, 0, d, run.extent,
                                      m.Output.intermediate_results)) {
    if (d)
      Print_OLI_Text(d, "%sQuerschnittsspannungen nicht ermittelbar %s\n", Line_Prefix,
                     Verdict_Red_Mark());
    failed = true;
  }

  // A flange takes load through plates or, with contact allowed, through compression. Without top
  // plates a stress of -80 N/mm² makes top 1, while +80 N/mm² leaves it 0 and the flange out of
  // the split.
  const int top = g.Cover_Top.Present || (g.Contact_Compression && stresses[POINT_TOP] < -0.001);
  const int bottom =
      g.Cover_Bottom.Present || (g.Contact_Compression && stresses[POINT_BOTTOM] < -0.001);
  const double c = Calc_Web_Cover_Offset(&g);
  // A flat beam has no flanges to share with: the web plates take everything, and N acting at the
  // offset c adds to the moment. N = 100000 N at c = 10 mm adds 1000000 Nmm, that is 1 kNm.
  if (!failed && flat) {
    s.N_top = s.N_bottom = 0.0;
    s.N_web = N;
    s.M_web = M + N * c;
    s.V_web = V;
    if (run.details && std::fabs(c) > 0.001) {
      if (run.extent >= 2) Print_OLI_Text(d, "%s╬HSchnittgrößenverteilung\n", Line_Prefix);
      Print_OLI_Text(d, "%sTräger: ", Line_Prefix);
      Print_Web_Forces(d, s);
      Print_OLI_Text(d, "\n");
      if (run.extent >= 2) Add_OLI_Space_Before(0.3);
    }
  } else if (!failed) {
    const int by_plates = m.Load_Sharing != LOAD_SHARING_PROFILES;
    if (run.details)
      Print_Heading_Block(d, by_plates ? "Lastaufteilung (Laschen) am Bruttoquerschnitt"
                                       : "Lastaufteilung (Profil) am Bruttoquerschnitt");
    double split[SPLIT_FORCES] = {0.0, 0.0, 0.0, 0.0, 0.0};
    FILE *out = run.details ? d : nullptr;
    // Plates go before contact: the flag is set only for a flange that carries load without having
    // plates, so the split never gets both for the same flange.
    const int top_contact = !g.Cover_Top.Present && top;
    const int bottom_contact = !g.Cover_Bottom.Present && bottom;
    int rc;
    if (by_plates)
      rc = Split_Loads_By_Plate_Stiffness(&beam, &g.Cover_Top, &g.Cover_Web, &g.Cover_Bottom,
                                          top_contact, bottom_contact, N, M, V, split, out,
                                          run.extent, run.sketches);
    else
      rc = Split_Loads_By_Profile_Stiffness(&beam, top, g.Cover_Web.Present, bottom, N, M, V, split,
                                            out, run.extent, run.sketches);
    // On failure the partial forces in s keep their previous values; failed then skips the
    // component checks that would use them.
    if (rc) {
      if (d)
        Print_OLI_Text(d, "%sFehler: Lastaufteilung nicht ermittelbar %s\n", Line_Prefix,
                       Verdict_Red_Mark());
      failed = true;
    } else {
      s.N_top = split[SPLIT_N_TOP];
      s.N_web = split[SPLIT_N_WEB];
      s.M_web = split[SPLIT_M_WEB];
      s.V_web = split[SPLIT_V_WEB];
      s.N_bottom = split[SPLIT_N_BOTTOM];
    }
  }
  if (!failed && run.details)
    Print_Distribution(run, top && !flat, g.Cover_Web.Present, bottom && !flat, flat, s);

  const int additional = m.Output.additional_information;
  const int inter = m.Output.intermediate_results;
  // The component checks run in the order top flange (1), bottom flange (3), web. The first one
  // that fails sets failed and the later ones are skipped, since the beam's utilisation becomes -1
  // anyway.
  if (!failed && top && !flat &&
      Check_Cover_Plate(&g, stresses, run.result, sf.gamma_M0, sf.gamma_M2, sf.gamma_M3, right, 1,
                        d, run.extent, run.sketches, additional, inter))
    failed = true;
  if (!failed && bottom && !flat &&
      Check_Cover_Plate(&g, stresses, run.result, sf.gamma_M0, sf.gamma_M2, sf.gamma_M3, right, 3,
                        d, run.extent, run.sketches, additional, inter))
    failed = true;
  // The web splice is skipped when its three partial forces are all below 0.001 N or Nmm.
  if (!failed && g.Cover_Web.Present &&
      (std::fabs(s.N_web) >= 0.001 || std::fabs(s.M_web) >= 0.001 || std::fabs(s.V_web) >= 0.001) &&
      Check_Cover_Plate_Web_Splice(&g, run.result, sf.gamma_M0, sf.gamma_M2, right, s.N_web,
                                   s.M_web, s.V_web, e_w, d, run.extent, run.details,
                                   run.intermediate, run.sketches))
    failed = true;

  if (!failed && m.Result_Extremes.Words[EXTREME_NON_EMPTY] > 0 && m.Cut_Section_Check) {
    // The shear force acting over half the gap between the beams changes the moment at the cut: V
    // = 50000 N with a gap of 10 mm adds 250000 Nmm, or 0.25 kNm.
    double M_cut = forces.M_d + forces.V_d * g.Beam_Gap / 2.0;
    s.M_d_Cut = std::fabs(M_cut) < 0.001 ? 0.0 : M_cut;
    if (run.extent == 0 && d) Add_OLI_Space_Before(0.3);
    const int rc = Check_Cross_Sections_At_Cuts(&m, right, run.result, d, run.extent);
    // The values found in U_sigma_b and U_ct_b after the call move to the cut fields and the
    // sources are cleared, as is the temporary M_d_Cut. This happens before rc is looked at, so it
    // also holds after a failure.
    s.U_sigma_cut = s.U_sigma_b;
    s.U_ct_cut = s.U_ct_b;
    s.U_sigma_b = s.U_ct_b = 0.0;
    s.M_d_Cut = 0.0;
    if (rc) failed = true;
  }

  // The governing check of the beam.
  char label[LABEL_SIZE] = "";
  s.U_top_Max = 0.0;
  if (top && !flat) {
    static const char *const names[5] = {
        "Obergurt - Spannungen", "Obergurt - Außenlasche", "Obergurt - Innenlaschen",
        "Obergurt - Schrauben (Abscheren)", "Obergurt - Schrauben (Lochleibung)"};
    char top_label[LABEL_SIZE] = "";
    // The stresses, index 0, come last and must be strictly larger to be named: at 0.90 for both
    // the outer plate and the stresses, the label stays with the plate.
    for (int k : {1, 2, 3, 4, 0}) Take(&s.U_top_Max, top_label, s.U_top[k], names[k]);
    // U starts below from U_top_Max, so label must start with the matching text. Without a loaded
    // top flange both begin empty, at 0 and "".
    snprintf(label, sizeof label, "%s", top_label);
  }
  s.U_bottom_Max = 0.0;
  char bottom_label[LABEL_SIZE] = "";
  if (bottom && !flat) {
    static const char *const names[5] = {
        "Untergurt - Spannungen", "Untergurt - Außenlasche", "Untergurt - Innenlaschen",
        "Untergurt - Schrauben (Abscheren)", "Untergurt - Schrauben (Lochleibung)"};
    for (int k : {1, 2, 3, 4, 0}) Take(&s.U_bottom_Max, bottom_label, s.U_bottom[k], names[k]);
  }
  s.U_web_Max = 0.0;
  char web_label[LABEL_SIZE] = "";
  Take(&s.U_web_Max, web_label, s.U_web_Plates, flat ? "Laschen" : "Steg - Laschen");
  // The shear in the middle of the bolt pattern counts with the plates.
  Take(&s.U_web_Max, web_label, s.U_web_Further, flat ? "Laschen" : "Steg - Laschen");
  Take(&s.U_web_Max, web_label, s.U_web_Bolt_Shear,
       flat ? "Schrauben (Abscheren)" : "Steg - Schrauben (Abscheren)");
  Take(&s.U_web_Max, web_label, s.U_web_Bolt_Bearing,
       flat ? "Schrauben (Lochleibung)" : "Steg - Schrauben (Lochleibung)");
  Take(&s.U_web_Max, web_label, s.U_stress_web, flat ? "Spannungen" : "Steg - Spannungen");

  // The part maxima are merged with the same rule, so a -1 from one part survives and a tie goes
  // to the earlier part. Top 0.72, bottom 0.85 and web 0.85 give 0.85 with the bottom flange's
  // label.
  double U = s.U_top_Max;
  Take(&U, label, s.U_bottom_Max, bottom_label);
  Take(&U, label, s.U_web_Max, web_label);
  Take(&U, label, s.U_sigma_cut, "Querschnitt - Spannungen");
  Take(&U, label, s.U_ct_cut, "Querschnitt - c/t-Wert");
  if (failed) U = -1.0;
  s.U_max = U;
  Raise_Utilisation(&run.result->U, U);
  Raise_Utilisation(&run.result->U, s.U_sigma_cut);
  Raise_Utilisation(&run.result->U, s.U_ct_cut);
  // Closes the circle between the two error signs: failed has set U to -1 above, and here a -1
  // that came from a component value sets failed and the result of the whole combination.
  if (U < -0.1) {
    run.result->U = -1.0;
    failed = true;
  }
  snprintf(run.label, sizeof run.label, "%s", label);

  if (d) {
    if (run.details) Print_Heading_Block(d, "Nachweisergebnis");
    if (!failed) {
      Print_OLI_Text(d, "%s", Line_Prefix);
      if (run.extent == 0) Print_OLI_Text(d, "╬_╬H");
      Print_OLI_Text(d, "Maximale Ausnutzung╬r:  max U╬\\%s╬r = %.3lf",
                     run.two_beams ? side_name : "", U);
      // The verdict uses the unrounded U: 1.0004 is printed as 1.000 but gets Verdict_Not_Ok,
      // while exactly 1.0 still passes.
      Print_OLI_Text(d, "  %s  1  %s\n", Relation_Sign_LE((float)U, 1.0f),
                     U > 1.0 ? Verdict_Not_Ok() : Verdict_Ok());
      if (run.extent > 0 && label[0])
        Print_OLI_Text(d, "%s╬S%s\n", Line_Prefix, Mark_Text_Violet(label));
    } else {
      Print_Calculation_Error(d, "");
    }
    if (run.two_beams) {
      End_OLI_Text(d);
      OLI_setBookmark(d, 0x11, nullptr);
      --Heading_Level;
    }
  }
  return failed ? 1 : 0;
}

} // namespace

// Fills the Splice_Run, decides between one and two beams and runs Check_Beam for them. Without a
// model, a result or plates it returns 1 before a beam is checked, and result is not touched.
int Check_Cover_Plates(Joint_Model *model, int combination, Combination_Result *result,
                       FILE *document, int interactive) {
  (void)interactive; // this check shows no message box itself
  if (!model || !result) return 1;
  Joint_Geometry_Block &g = model->Geometry;
  Splice_Run run;
  memset(&run, 0, sizeof run);
  run.model = model;
  run.result = result;
  run.document = document;
  run.extent = model->Output.result_extent;
  run.details = run.extent > 0 && document;
  run.intermediate = run.details && model->Output.intermediate_results;
  run.sketches = run.extent >= 1 && model->Output.explanatory_sketches;
  run.dz_s = Calc_Splice_Axis_Offset(&g);

  const Cover_Plate_Set *sets[3] = {&g.Cover_Top, &g.Cover_Web, &g.Cover_Bottom};
  // Symmetric means equal beam profiles and, in all three plate sets, equal bolt groups left and
  // right. One difference is enough to have both beams verified.
  int symmetric = Compare_Profile_Records(&g.Side[0].Beam, &g.Side[1].Beam);
  for (const Cover_Plate_Set *s : sets)
    if (!Compare_Cover_Plate_Bolt_Group(&s->Left_Bolts, &s->Right_Bolts)) symmetric = 0;
  const int flat = g.Side[0].Beam.type == PROFILE_TYPE_FLAT;
  const Side_Result &left_block = result->Side[0], &right_block = result->Side[1];

  if (!flat && document)
    Print_OLI_Text(document, "%sLastaufteilung auf die Laschen über die %ssteifigkeiten\n",
                   Line_Prefix,
                   model->Load_Sharing != LOAD_SHARING_PROFILES ? "Laschen" : "Profil");
  // An axis offset goes before symmetry: the beams then carry different moments, so both are
  // verified even if profiles and bolts agree.
  if (std::fabs(run.dz_s) > 0.001) {
    if (run.details) {
      // The offset moment is taken as the difference of the two blocks' moments, so it is already
      // contained in them: 62 kNm left and 60 kNm right print 2.00 kNm.
      Print_OLI_Text(document,
                     "%sDas Versatzmoment beträgt  úM╬\\y,Ed╬r = N╬\\Ed╬r%súz╬\\s╬r = %.2lf kNm"
                     "  (úz╬\\s╬r = %.1lf mm)\n",
                     Line_Prefix, Mult_Dot, (left_block.M_d - right_block.M_d) * 1e-6, run.dz_s);
      Print_OLI_Text(document, "%sDie Laschen werden für%s links und rechts bemessen %s\n",
                     Line_Prefix,
                     flat ? " die Schnittgrößen in den Trägern"
                          : " die Teilschnittgrößen im Flansch/Steg der Träger",
                     Verdict_Violet_Mark());
    }
    run.two_beams = 1;
  } else if (symmetric) {
    if (run.details)
      Print_OLI_Text(document, "%sEs wird nur eine Trägerseite betrachtet.\n", Line_Prefix);
  } else {
    run.two_beams = 1;
  }

  if (!g.Cover_Top.Present && !g.Cover_Web.Present && !g.Cover_Bottom.Present) {
    if (document)
      Print_OLI_Text(document, "%skeine Laschen vorhanden  ê  kein Nachweis %s\n", Line_Prefix,
                     Verdict_Red_Mark());
    return 1;
  }

  int failed = 0;
  if (run.two_beams) {
    // The |= evaluates both calls, so the left beam is verified and printed even when the right
    // one has failed.
    failed |= Check_Beam(run, 1);
    failed |= Check_Beam(run, 0);
  } else {
    const double mv_first = left_block.M_d * left_block.V_d;
    const double mv_second = right_block.M_d * right_block.V_d;
    // One beam is always verified: with M·V of the first block positive and
    // of the second negative neither condition below would pick a beam.
    const int right = mv_first <= 0.0 || mv_second < 0.0;
    if (right) {
      if (run.details) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(document, "%s╬_Träger %s\n", Line_Prefix, "rechts");
      }
      failed |= Check_Beam(run, 1);
    }
    if (mv_second < 0.0) return failed;
    if (run.details) {
      Add_OLI_Space_Before(0.3);
      Print_OLI_Text(document, "%s╬_Träger %s\n", Line_Prefix, "links");
    }
    failed |= Check_Beam(run, 0);
    return failed;
  }

  // Reached only with two beams, because the branch for a symmetric splice returns itself. The
  // combination is 0-based and printed plus one, so a negative number gets no summary.
  if (!failed && document && run.extent > 0 && combination >= 0) {
    double U = 0.0;
    for (const Side_Result *s : {&left_block, &right_block})
      for (double u : {s->U_max, s->U_sigma_cut, s->U_ct_cut}) {
        // Same rule as in Take: once U is -1, the test against -0.5 turns away the values that
        // follow.
        if (u < -0.1) U = -1.0;
        if (U > -0.5 && u > U) U = u;
      }
    Print_Heading_Block(document, "Nachweisergebnis gesamt");
    if (U > 0.001) {
      Print_OLI_Text(document, "%sMaximale Ausnutzung:  max U╬\\Lf%d╬r = %.3lf", Line_Prefix,
                     combination + 1, U);
      Print_OLI_Text(document, "  %s  1  %s\n", Relation_Sign_LE((float)U, 1.0f),
                     U > 1.0 ? Verdict_Not_Ok() : Verdict_Ok());
    } else if (U < -0.1) {
      Print_Calculation_Error(document, "");
    }
  }
  return failed;
}
