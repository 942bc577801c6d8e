// Cross-sections at the cuts of one joint side: which cuts are checked, with
// which section, forces and method, the fallbacks from the plastic check to
// partial internal forces or elastic stresses, and the storing of U_σ and
// U_c/t with the sticky maxima.
#include "stahl_ec3/anschluss/checks/cut_sections.h"

#include <algorithm>
#include <cmath>

#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/cut_check/cut_check_method.h"
#include "stahl_ec3/cut_check/cut_check_plastic.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Word of the result extremes with the effective "Nachweise führen".
enum { EXTREMES_VERIFICATIONS_ON = 2 };

// Check types of the elastic-check loop.
enum { CHECK_ELASTIC = CUT_METHOD_ELASTIC, CHECK_PARTIAL_FORCES = CUT_METHOD_PLASTIC };

enum Cut_Kind { CUT_COLUMN_BELOW, CUT_COLUMN_ABOVE, CUT_BEAM, CUT_HAUNCH };

struct Cut_Run {
  Profile_Record profile; // a copy: the checks recompute section values
  double N, M, V;         // N positive in tension, as the checks take them
};

struct Cut_Context {
  double gamma_M0;
  int verify;
  int method;
  FILE *document;
  int level;       // output extent of the section
  int check_level; // the checks write at most the standard form
};

const char Not_Plastic_Text[] = "%sDer Querschnitt ist plastisch nicht nachweisbar %s\n";

bool Forces_Are_Zero(const Cut_Run &cut) {
  return fabs(cut.N) <= 0.001 && fabs(cut.M) <= 0.001 && fabs(cut.V) <= 0.001;
}

void Discard_Values(const Cut_Context &c, double *U_max, double *U, double *U_ct, Cut_Run *cut) {
  if (c.verify) return;
  *U_max = *U = *U_ct = 0;
  cut->N = cut->M = cut->V = 0;
}

void Print_Not_Plastic(const Cut_Context &c) {
  if (!c.document) return;
  Print_OLI_Text(c.document, Not_Plastic_Text, Line_Prefix, Verdict_Red_Mark());
  if (c.level > 1) Add_OLI_Space_Before(0.3);
}

// Runs the check of one cut by the method with its fallbacks. 0 with the
// check's values in U_max, U, U_ct; 1 when the cut cannot be verified, and
// then *not_done is set when no check was carried out.
int Verify_Cut(const Cut_Context &c, Cut_Kind kind, Cut_Run *cut, double *U_max, double *U,
               double *U_ct, bool *not_done) {
  *not_done = false;
  int type = CHECK_ELASTIC;
  if (c.method == CUT_METHOD_PLASTIC) {
    const int result =
        Check_Cross_Section_Plastic(&cut->profile, c.gamma_M0, c.verify, cut->N, cut->M, 0, 0,
                                    cut->V, 0, 0, 0, U_max, U, U_ct, c.document, c.check_level);
    Discard_Values(c, U_max, U, U_ct, cut);
    if (result == 0) return 0;
    if (result != 2) return 1;
    if (kind == CUT_COLUMN_BELOW) {
      if (c.document && c.level > 0)
        Print_OLI_Text(c.document, "%sNachweis mit TSV:\n", Line_Prefix);
      type = CHECK_PARTIAL_FORCES;
    } else {
      Print_Not_Plastic(c);
    }
  }
  for (;;) {
    double sigma_x_max = 0, sigma_x_min = 0, tau = 0, sigma_v = 0, M_pl = 0;
    const int flags = Check_Cross_Section_By_Method(
        &cut->profile, c.gamma_M0, c.verify, type, cut->N / 1000, cut->M / 1e6, 0, 0, cut->V / 1000,
        0, 0, 0, U_max, U, U_ct, &sigma_x_max, &sigma_x_min, &tau, &sigma_v, &M_pl, c.document,
        c.check_level);
    Discard_Values(c, U_max, U, U_ct, cut);
    if (!(flags & Cut_Check_Done)) {
      if (c.document)
        Print_OLI_Text(c.document,
                       flags & Cut_Check_Grade_Mismatch
                           ? "%sFür diese Stahlgüte kann der Nachweis nicht geführt werden %s\n"
                           : "%sDer Nachweis kann nicht geführt werden %s\n",
                       Line_Prefix, Verdict_Red_Mark());
      *not_done = true;
      return 1;
    }
    if (flags & Cut_Check_Failed) return 1;
    if (type == CHECK_PARTIAL_FORCES && !(flags & Cut_Check_Plastic_Ok)) {
      Print_Not_Plastic(c);
      type = CHECK_ELASTIC;
      continue;
    }
    return 0;
  }
}

// Stores the values of a verified cut in its pair (the column above merges
// into the column's pair). 1 when a stored value marks a failure.
int Take_Results(Cut_Kind kind, double U_max, double U, double U_ct, double *U_sigma_field,
                 double *U_ct_field) {
  if (kind == CUT_COLUMN_ABOVE) {
    if (U < -0.1 || U > *U_sigma_field) *U_sigma_field = U;
    if (U_ct < -0.1 || U_ct > *U_ct_field) *U_ct_field = U_ct;
  } else {
    *U_sigma_field = U;
    *U_ct_field = U_ct;
  }
  if (!(U_max < 1.001)) return 0;
  for (double *field : {U_sigma_field, U_ct_field})
    if (*field > 1 && *field < 1.001) *field = 1;
  return *U_sigma_field < -0.001 || *U_ct_field < -0.001 ? 1 : 0;
}

void Print_Cut_Heading(const Cut_Context &c, const char *name, bool indent) {
  if (!c.document) return;
  if (c.level <= 0) {
    Print_OLI_Text(c.document, "%s%s:\n", Line_Prefix, name);
    return;
  }
  Print_OLI_Text(c.document, "%s%s%s\n", Line_Prefix, c.level >= 2 ? "╬H" : "", name);
  if (indent) Set_OLI_Indent(Get_OLI_Indent() + 0.3);
}

void Close_Cut(const Cut_Context &c, bool outdent) {
  if (c.document && c.level >= 1 && outdent) Set_OLI_Indent(Get_OLI_Indent() - 0.3);
}

// One cut with its sub-heading (when heading), its check and the storing of
// its values in U_sigma_field, U_ct_field; outdent closes its indent. 1 when
// the cut failed.
int Check_Cut(const Cut_Context &c, Cut_Kind kind, const char *name, Cut_Run *cut, bool heading,
              bool indent, bool outdent, double *U_sigma_field, double *U_ct_field) {
  if (heading) Print_Cut_Heading(c, name, indent);
  double U_max = 0, U = 0, U_ct = 0;
  bool not_done = false;
  int fail = Verify_Cut(c, kind, cut, &U_max, &U, &U_ct, &not_done);
  if (fail && not_done) *U_sigma_field = -1;
  if (!fail) fail = Take_Results(kind, U_max, U, U_ct, U_sigma_field, U_ct_field);
  Close_Cut(c, outdent);
  return fail;
}

} // namespace

int Check_Cross_Sections_At_Cuts(Joint_Model *model, int side, Combination_Result *combination,
                                 FILE *document, int level) {
  if (!model || !combination || side < 0 || side >= RESULT_SIDE_COUNT) return 1;
  Side_Result *r = &combination->Side[side];
  const Joint_Geometry_Block &g = model->Geometry;
  const Connection_Side &s = g.Side[side];

  Cut_Context c;
  c.gamma_M0 = model->Safety_Factors.gamma_M0;
  c.verify = model->Result_Extremes.Words[EXTREMES_VERIFICATIONS_ON];
  c.method =
      model->Section_Method == SECTION_METHOD_PLASTIC ? CUT_METHOD_PLASTIC : CUT_METHOD_ELASTIC;
  c.document = document;
  c.level = level;
  c.check_level = std::min(level, 1);

  if (document) {
    const double tab = 8.0;
    Set_OLI_Tabs(OLI_UNIT_WORD_DEFAULT, nullptr, &tab, 1);
    End_OLI_Text(document);
    OLI_reserveSpaceCM(document, 3.0f);
    Print_Heading(document, Heading_Level, "Querschnittstragfähigkeit im Anschnitt");
    Add_OLI_Space_Before(0.3);
  }

  const bool columns = model->Include_Member_Check && g.Configuration != JOINT_BEAM_SPLICE;
  // A welded vertical frame corner whose beam has an end-plate splice has
  // no haunch cut of its own.
  const bool haunch_excluded =
      g.Configuration == JOINT_FRAME_CORNER && g.Variant == VARIANT_VERTICAL &&
      s.Connection_Kind == CONNECTION_WELDED && r->Side_Copy.Splice_End_Plate;
  const bool haunch = s.Haunch_Present && model->Additional_Checks && !haunch_excluded;

  bool failed = false, column_done = false;
  if (columns) {
    Cut_Run below = {g.Column.Profile, -r->N_c, -r->M_c, -r->V_c};
    Cut_Run above = {g.Column.Profile, -r->N_c2, -r->M_c2, r->V_c2};
    bool below_failed = false;
    if (!Forces_Are_Zero(below)) {
      column_done = true;
      below_failed = Check_Cut(c, CUT_COLUMN_BELOW, "Stütze unten", &below, true, true, true,
                               &r->U_sigma_c, &r->U_ct_c) != 0;
      failed = below_failed;
    }
    // A failed cut below leaves the column's result to that cut.
    if (!below_failed && !Forces_Are_Zero(above)) {
      column_done = true;
      if (Check_Cut(c, CUT_COLUMN_ABOVE, "Stütze oben", &above, true, true, true, &r->U_sigma_c,
                    &r->U_ct_c))
        failed = true;
    }
  }
  Cut_Run beam = {r->Side_Copy.Connection_Section, -r->N_d, -r->M_d_Cut, r->V_d};
  if (!Forces_Are_Zero(beam) && Check_Cut(c, CUT_BEAM, "Träger", &beam, column_done || haunch, true,
                                          column_done, &r->U_sigma_b, &r->U_ct_b))
    failed = true;
  Cut_Run haunch_cut = {r->Side_Copy.Beam, -r->N_v_d, -r->M_v_d, r->V_v_d};
  if (haunch && !Forces_Are_Zero(haunch_cut) &&
      Check_Cut(c, CUT_HAUNCH, "Träger am Anschnitt Voute-Träger", &haunch_cut, true, column_done,
                column_done, &r->U_sigma_v, &r->U_ct_v))
    failed = true;

  if (document) Add_OLI_Space_Before(0.3);
  if (failed) {
    r->U = -1;
    combination->U = -1;
    return 1;
  }
  for (double u : {r->U_sigma_b, r->U_sigma_c, r->U_sigma_v}) Raise_Utilisation(&r->U, u);
  for (double u : {r->U_sigma_b, r->U_sigma_c, r->U_sigma_v}) Raise_Utilisation(&combination->U, u);
  return 0;
}
