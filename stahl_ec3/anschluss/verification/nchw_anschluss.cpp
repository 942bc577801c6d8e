// The verification driver: the edited joint copied, simplified and computed
// over all combinations and sides, the results copied back, and the list
// written around it.
#include "stahl_ec3/anschluss/verification/nchw_anschluss.h"

#include <cstring>
#include <initializer_list>

#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/verification/cover_plate_splice.h"
#include "stahl_ec3/anschluss/verification/final_result_table.h"
#include "stahl_ec3/anschluss/verification/side_model.h"
#include "stahl_ec3/anschluss/verification/utilisation_table.h"
#include "stahl_ec3/anschluss/verification/verification_driver.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"

// Reduces configuration, variant and connection kind to one driver type. Only the right side's
// connection is consulted, also for two-sided joints. DRIVER_VERTICAL_CORNER_SPLICE and
// DRIVER_DIAGONAL_CORNER are the two types for which Run_Joint_Verification also builds a splice
// model.
int Classify_Joint(const Joint_Model *model) {
  const Joint_Geometry_Block &g = model->Geometry;
  const Connection_Side &right = g.Right_Side();
  switch (g.Configuration) {
  case JOINT_BEAM_SPLICE:
    return right.Connection_Kind == CONNECTION_COVER_PLATES ? DRIVER_COVER_PLATE_SPLICE
                                                            : DRIVER_BEAM_SPLICE;
  case JOINT_FRAME_CORNER:
    if (g.Variant == VARIANT_HORIZONTAL) return DRIVER_HORIZONTAL_CORNER;
    if (g.Variant == VARIANT_DIAGONAL) return DRIVER_DIAGONAL_CORNER;
    // The splice type needs all three: a welded connection, the splice end plate and the
    // additional checks. If one is absent, the corner is handled as a plain vertical one.
    if (right.Connection_Kind == CONNECTION_WELDED && right.Splice_End_Plate &&
        model->Additional_Checks)
      return DRIVER_VERTICAL_CORNER_SPLICE;
    return DRIVER_VERTICAL_CORNER;
  case JOINT_T_JOINT:
    return g.Variant == VARIANT_HORIZONTAL ? DRIVER_T_JOINT_2 : DRIVER_T_JOINT_1;
  default:
    return DRIVER_BEAM_TO_COLUMN;
  }
}

// Tells whether side k takes part in the joint. An index other than the two sides gives 0, so a
// caller need not check the range.
int Side_Processed(const Joint_Model *model, int k) {
  const int sides = model->Geometry.Sides;
  if (k == SIDE_RIGHT) return sides == SIDES_RIGHT || sides == SIDES_BOTH;
  if (k == SIDE_LEFT) return sides == SIDES_LEFT || sides == SIDES_BOTH;
  return 0;
}

// Appends a zero-based index as a one-based number: indices 0 and 1 turn an empty list into " Lk
// 1, Lk 2". The list must be terminated and shorter than size, since the space left is computed as
// size - length.
void Append_Failed_Combination(char *list, size_t size, int index) {
  const size_t length = strlen(list);
  // With one-digit numbers the lengths run 5, 11, 17 and so on to 47 and 53. The ninth entry still
  // fits the rule, the tenth call adds " ...", and later calls find that ending and change
  // nothing.
  if (length <= 49) {
    snprintf(list + length, size - length, "%s Lk %d", length ? "," : "", index + 1);
  } else if (length < 4 || strcmp(list + length - 4, " ...") != 0) {
    // A list that stopped growing says so once, also when two-digit numbers
    // carried it past 54 characters.
    snprintf(list + length, size - length, " ...");
  }
}

namespace {

// Opens a top chapter at the start level (heading flag 0).
void Open_Top_Chapter(Verification_Run *run, const char *title) {
  // The level is a global that earlier chapters may have deepened, so it is set back before the
  // heading is opened.
  Heading_Level = run->start_level;
  Open_Verification_Chapter(run->document, 0, title, 1, 1);
}

// The input checks: the force transformation or the data check, the input
// protocol's error, and application 161 without any load. 1 on an input
// error.
int Validate_Input(Verification_Run *run, int protocol_error) {
  Joint_Model *w = run->working;
  FILE *document = run->document;
  const int configuration = run->model->Geometry.Configuration;
  int error;
  // The frame corner cases transform the forces on the edited model, while the other joints have
  // the geometry of the working copy checked. Each call reports its own errors to the document or
  // the user.
  if (run->application == APPLICATION_FRAME_CORNER ||
      (run->application == APPLICATION_BEAM_COLUMN &&
       (configuration == JOINT_FRAME_CORNER || configuration == JOINT_T_JOINT)))
    error = Transform_Forces_To_Model(run->model, document, run->interactive);
  else
    error = Check_Joint_Data(&w->Geometry, 0, document, w->Output.result_extent, run->interactive);
  if (!error && document) Add_OLI_Space_Before(0.3);
  // The protocol's error is considered only now, so that the check above has run and written its
  // messages in either case.
  if (error || protocol_error) return 1;

  // Without loads the separating layer can still be verified through the bolt preload, so this is
  // an error only if the preload is absent too.
  if (run->application == APPLICATION_THERMAL_LAYER &&
      !w->Result_Extremes.Words[EXTREME_NON_EMPTY] &&
      w->Geometry.Right_Side().Bolt_Preload < 0.001) {
    // The message box and the list are served independently: an interactive run without a document
    // still informs the user, and a silent run with a document still records the reason.
    if (run->interactive)
      PrintMessage(
          "keine Belastung vorhanden  ê  Tragfähigkeit der Trennschicht nicht ermittelbar!");
    if (document) {
      Print_OLI_Text(document,
                     "%skeine Belastung vorhanden  ê  Tragfähigkeit der Trennschicht nicht "
                     "ermittelbar %s\n",
                     Line_Prefix, Verdict_Red_Mark());
      Print_OLI_Text(document, "%s╬H%sFehler in den Eingabedaten !!%s\n", Line_Prefix,
                     Markup_Red_On(), Markup_Color_Off());
      Add_OLI_Space_Before(0.3);
    }
    return 1;
  }
  return 0;
}

// The values of a side that the governing scan reads, in its order.
void Scan_Side(const Combination_Result &c, int k, int number, double *m, int *g, int *stop) {
  const Side_Result &s = c.Side[k];
  const double values[] = {s.U, s.U_splice, s.U_zp, s.U_max, s.U_tp};
  // A negative value marks a failed calculation and replaces a larger one already found, which an
  // ordinary maximum would not do. The values 0.6, 0.9 and -1 leave -1 in m and set stop. Among
  // positive values the strict comparison keeps the first on a tie.
  for (double u : values) {
    if (u < -0.001) {
      *m = u;
      *g = number;
      *stop = 1;
      return;
    }
    if (u > *m) {
      *m = u;
      *g = number;
    }
  }
}

// The governing combination (extremes U and index) and Weld_Governs.
void Find_Governing_Combination(Verification_Run *run) {
  Joint_Model *w = run->working;
  double m = 0.0;
  // The index stays -1 with a maximum of 0 when the calculation failed or no utilisation is above
  // zero. Readers must therefore test for a positive index before using it.
  int g = -1;
  if (!w->Result_Extremes.Words[EXTREME_FAILED]) {
    for (int i = 0; i < w->Loads.Count; i++) {
      const Combination_Result &c = w->Results[i];
      int stop = 0;
      for (int k = SIDE_RIGHT; k <= SIDE_LEFT && !stop; k++) {
        Scan_Side(c, k, i + 1, &m, &g, &stop);
        // The weld counts as governing when its utilisation comes within 0.001 of the
        // combination's: 0.7995 against 0.800 sets the flag.
        if (c.Side[k].U_w > c.U - 0.001) Weld_Governs = 1;
      }
    }
  }
  w->Result_Extremes.Values[EXTREME_U_MAX] = m;
  w->Result_Extremes.Words[EXTREME_GOVERNING] = g;
}

// The stiffness extremes of each side over all combinations.
void Find_Stiffness_Extremes(Joint_Model *w) {
  double *x = w->Result_Extremes.Values;
  for (int k = SIDE_RIGHT; k <= SIDE_LEFT; k++) {
    // The initial stiffness and the rotation "at" the minimum belong to the combination with the
    // smallest S_j and are not minima themselves. For S_j of 20, 15, 18 and initial values of 40,
    // 35, 30, the results are 15 with 35, and 30 as the separate minimum.
    double min_S_j = 0.0, S_j_ini_at = 0.0, phi_at = 0.0, min_S_j_ini = 0.0;
    // The have flags let the first combination in unconditionally; compared with the starting 0,
    // no positive stiffness would ever be smaller. The stop flags freeze the first negative value,
    // so that an error is not replaced later.
    int have_S_j = 0, have_ini = 0, stop_S_j = 0, stop_ini = 0;
    for (int i = 0; i < w->Loads.Count; i++) {
      const Side_Result &s = w->Results[i].Side[k];
      if (!stop_S_j && (!have_S_j || s.S_j < min_S_j)) {
        min_S_j = s.S_j;
        S_j_ini_at = s.S_j_ini;
        phi_at = s.phi_j_Ed;
        have_S_j = 1;
        if (s.S_j < -0.001) stop_S_j = 1;
      }
      if (!stop_ini && (!have_ini || s.S_j_ini < min_S_j_ini)) {
        min_S_j_ini = s.S_j_ini;
        have_ini = 1;
        if (s.S_j_ini < -0.001) stop_ini = 1;
      }
    }
    x[EXTREME_MIN_S_J + k] = min_S_j;
    x[EXTREME_S_J_INI_AT_MIN + k] = S_j_ini_at;
    x[EXTREME_PHI_AT_MIN + k] = phi_at;
    x[EXTREME_MIN_S_J_INI + k] = min_S_j_ini;
  }
}

// The result tables of the tabular extent.
void Print_Result_Tables(Verification_Run *run) {
  Open_Top_Chapter(run, "Ergebnistabelle");
  const int welded = run->working->Geometry.Right_Side().Connection_Kind == CONNECTION_WELDED;
  // The captions stay null for joints with a single table. They are needed where the splice model
  // adds a second table that has to be told apart from the first.
  const char *own = nullptr, *splice = nullptr;
  if (run->type == DRIVER_VERTICAL_CORNER_SPLICE) {
    own = "Anschluss Träger-Stütze";
    splice = "Stirnblechstoß";
  } else if (run->type == DRIVER_DIAGONAL_CORNER) {
    own = welded ? "Trägerstoß" : "Stirnblechstoß (Träger)";
    splice = run->splice->Geometry.Right_Side().Connection_Kind == CONNECTION_END_PLATE
                 ? "Stirnblechstoß (Stütze)"
                 : "Stützenstoß";
  }
  if (run->type == DRIVER_COVER_PLATE_SPLICE)
    Print_Cover_Plate_Utilisation_Table(run->working, run->document);
  else
    Print_Utilisation_Table(run->working, run->document, own);
  if (run->has_splice_model) Print_Utilisation_Table(run->splice, run->document, splice);
}

// The diagonal frame corner takes the column cut and a smaller stiffness
// from its column splice.
void Merge_Column_Splice(Verification_Run *run) {
  Joint_Model *w = run->working;
  // Without splice results the working values stay as they are.
  if (!run->splice->Results) return;
  // The two models own separate result arrays, so the loop is bounded by the shorter one.
  for (int i = 0; i < w->Loads.Count && i < run->splice->Loads.Count; i++) {
    Side_Result &r = w->Results[i].Side[SIDE_RIGHT];
    const Side_Result &s = run->splice->Results[i].Side[SIDE_RIGHT];
    // The column cut is taken over unconditionally, unlike the stiffness below, which is replaced
    // only by a smaller value.
    r.U_sigma_c = s.U_sigma_c;
    r.U_ct_c = s.U_ct_c;
    // The three values move together so that initial stiffness and rotation still belong to the
    // S_j they were computed with. If S_j is 30 here and 40 in the splice, but the initial values
    // are 90 and 80, only the 80 is taken over. A stiffness of 0 on this side is not replaced.
    if (r.S_j > 0.001 && s.S_j < r.S_j) {
      r.S_j = s.S_j;
      r.S_j_ini = s.S_j_ini;
      r.phi_j_Ed = s.phi_j_Ed;
    } else if (r.S_j_ini > 0.001 && s.S_j_ini < r.S_j_ini) {
      r.S_j_ini = s.S_j_ini;
    }
  }
}

// After the loop: the failure flag, the result tables, the governing
// combination, the extremes and the final result.
void Finish_Results(Verification_Run *run) {
  Joint_Model *w = run->working;
  FILE *document = run->document;
  if (run->any_failed) w->Result_Extremes.Words[EXTREME_FAILED] = 1;
  // The tables come before the merge, so each model is shown with its own values. The merge in
  // turn has to precede the search for the extremes, which should see the smaller stiffness.
  if (document && run->extent == 3) Print_Result_Tables(run);
  if (run->type == DRIVER_DIAGONAL_CORNER) Merge_Column_Splice(run);
  if (!w->Result_Extremes.Words[EXTREME_VERIFICATIONS]) return;
  // Without loads there is nothing to compare. The governing index is set to 1 because
  // Detailed_Combination rejects every choice while the index is below 1.
  if (!w->Result_Extremes.Words[EXTREME_NON_EMPTY]) {
    w->Result_Extremes.Words[EXTREME_GOVERNING] = 1;
    return;
  }
  if (document) Open_Top_Chapter(run, "Endergebnis");
  // Both searches must finish before the final result is printed, since it reads the extremes they
  // store.
  Find_Governing_Combination(run);
  Find_Stiffness_Extremes(w);
  Print_Final_Result_Table(document, w->Output.result_extent);
  if (w->Result_Extremes.Words[EXTREME_FAILED]) {
    if (document) {
      Add_OLI_Space_Before(0.3);
      Print_Proof_Failed(document, run->failed_list);
    }
    // After a failure the search above leaves the index at -1. The first failed combination takes
    // its place here, also without a document, so that the detailed pass can show it.
    if (run->first_failed >= 0) w->Result_Extremes.Words[EXTREME_GOVERNING] = run->first_failed + 1;
  }
}

// The fields of a side that the results page reads.
void Copy_Side_Back(const Side_Result &s, Side_Result *t) {
  // Copies field by field instead of assigning the whole structure, so fields outside this list
  // keep what the edited model holds. A new value for the results page has to be added here.
  t->U_sigma_b = s.U_sigma_b;
  t->U_ct_b = s.U_ct_b;
  t->M_pl_b = s.M_pl_b;
  t->U_sigma_c = s.U_sigma_c;
  t->U_ct_c = s.U_ct_c;
  t->M_pl_c = s.M_pl_c;
  t->U_sigma_v = s.U_sigma_v;
  t->U_ct_v = s.U_ct_v;
  t->M_pl_v = s.M_pl_v;
  t->U_MNV = s.U_MNV;
  t->U_v = s.U_v;
  t->U_v2 = s.U_v2;
  t->U_wp = s.U_wp;
  t->U_pl = s.U_pl;
  t->U_ep = s.U_ep;
  t->U_cf = s.U_cf;
  t->U_bw = s.U_bw;
  t->U_w = s.U_w;
  t->U_st = s.U_st;
  t->U_Gk = s.U_Gk;
  t->U_sc = s.U_sc;
  t->U_sp = s.U_sp;
  t->U_tp = s.U_tp;
  t->U = s.U;
  t->U_splice = s.U_splice;
  t->U_zp = s.U_zp;
  t->Components.Layer_Utilisation = s.Components.Layer_Utilisation;
  t->Components.Bolt_Utilisation = s.Components.Bolt_Utilisation;
  t->U_sigma_cut = s.U_sigma_cut;
  t->U_ct_cut = s.U_ct_cut;
  t->U_max = s.U_max;
  for (int j = 0; j < 5; j++) {
    t->U_top[j] = s.U_top[j];
    t->U_bottom[j] = s.U_bottom[j];
  }
  t->U_top_Max = s.U_top_Max;
  t->U_bottom_Max = s.U_bottom_Max;
  t->U_stress_web = s.U_stress_web;
  t->U_web_Plates = s.U_web_Plates;
  t->U_web_Further = s.U_web_Further;
  t->U_web_Bolt_Shear = s.U_web_Bolt_Shear;
  t->U_web_Bolt_Bearing = s.U_web_Bolt_Bearing;
  t->U_web_Max = s.U_web_Max;
  t->S_j = s.S_j;
  t->S_j_ini = s.S_j_ini;
  t->phi_j_Ed = s.phi_j_Ed;
  t->Computed_Components = s.Computed_Components;
  t->M_j_Rd = s.M_j_Rd;
  t->N_j_t_Rd = s.N_j_t_Rd;
  t->N_j_c_Rd = s.N_j_c_Rd;
  t->V_pl_Rd_Joint = s.V_pl_Rd_Joint;
  // The shear resistance shown is the smallest of the joint's and the
  // plate shears that were computed.
  double V = s.V_j_Rd;
  for (double v : {s.V_bw_Rd, s.V_ep_Rd, s.V_cf_Rd})
    if (v > 0.001 && v < V) V = v;
  t->V_j_Rd = V;
}

// The results page's share of the working copy's results, into the edited
// model.
void Copy_Results_Back(Verification_Run *run) {
  Joint_Model *w = run->working, *m = run->model;
  // The extremes are copied before the result arrays are tested, so a failure reaches the edited
  // model even if there are no results per combination.
  m->Result_Extremes.Words[EXTREME_FAILED] = w->Result_Extremes.Words[EXTREME_FAILED];
  m->Result_Extremes.Words[EXTREME_GOVERNING] = w->Result_Extremes.Words[EXTREME_GOVERNING];
  for (int j = 0; j < 9; j++) m->Result_Extremes.Values[j] = w->Result_Extremes.Values[j];
  if (!m->Results || !w->Results) return;
  // The smaller count keeps the loop inside both arrays if the two models differ in their number
  // of combinations.
  const int count = m->Loads.Count < w->Loads.Count ? m->Loads.Count : w->Loads.Count;
  for (int i = 0; i < count; i++) {
    m->Results[i].U = w->Results[i].U;
    for (int k = SIDE_RIGHT; k <= SIDE_LEFT; k++)
      Copy_Side_Back(w->Results[i].Side[k], &m->Results[i].Side[k]);
  }
}

// The combination written in full after the closing chapters, or -1.
int Detailed_Combination(const Verification_Run *run) {
  // Turns the extent and the user's setting into a zero-based index. A negative setting names a
  // combination directly: at extent 3, -3 gives index 2 if at least three combinations exist.
  const int governing = run->working->Result_Extremes.Words[EXTREME_GOVERNING];
  const int setting = run->model->Output.detailed_combination;
  int n = 0;
  // At extent 3 a setting of 0 asks for no detailed output. Extent 4 always takes the governing
  // combination, and extent 5 needs an explicit number.
  if (run->extent == 3) {
    if (setting >= 1)
      n = governing;
    else if (setting < 0)
      n = -setting;
  } else if (run->extent == 4) {
    n = governing;
  } else if (run->extent == 5 && setting < 0) {
    n = -setting;
  }
  // A governing index below 1 rejects even a combination named by the user, as does a number
  // beyond the loads.
  if (governing < 1 || n < 1 || n > run->working->Loads.Count) return -1;
  return n - 1;
}

// Clears the values of a combination that the detailed pass computes anew,
// so that its check reads what the main pass read.
void Clear_For_Detailed_Pass(Joint_Model *model, int index) {
  // The bounds are checked against this model's own loads, because the splice model receives the
  // index chosen for the working model.
  if (!model->Results || index >= model->Loads.Count) return;
  for (Side_Result &s : model->Results[index].Side) {
    Clear_Side_Component_Results(&s.Components);
    s.U_pl = s.U_ep = s.U_bw = 0.0;
  }
}

// The detailed pass over one combination.
void Run_Detailed_Pass(Verification_Run *run) {
  const int index = Detailed_Combination(run);
  if (index < 0) return;
  FILE *document = run->document;
  const int governing = run->working->Result_Extremes.Words[EXTREME_GOVERNING];
  // The addition in the title depends on how the combination was chosen. Naming the governing one
  // by its number through a negative setting does not produce it.
  const int shown_governing =
      index + 1 == governing &&
      ((run->extent == 3 && run->model->Output.detailed_combination >= 1) || run->extent == 4);
  char title[32];
  snprintf(title, sizeof title, "Lk %d%s", index + 1, shown_governing ? " (maßgebend)" : "");
  Heading_Level = run->start_level;
  Open_Combination_Chapter(document, title);
  // The loop and the checks below it work on the models, so the extent is set there, equally in
  // both. run->extent keeps the user's value.
  run->working->Output.result_extent = run->extent == 5 ? 2 : 1;
  if (run->has_splice_model) run->splice->Output.result_extent = run->working->Output.result_extent;
  Clear_For_Detailed_Pass(run->working, index);
  if (run->has_splice_model) Clear_For_Detailed_Pass(run->splice, index);
  Run_Combination_Loop(run, index, document, 1);
  // The pass's chapters close with it.
  Close_Verification_Chapters(document, run->start_level);
}

// Ends the list and sets the heading level back.
void Finish_List(Verification_Run *run) {
  if (run->document) {
    End_OLI_Text(run->document);
    Reset_OLI_Para_Props();
  }
  Heading_Level = run->start_level;
}

} // namespace

// Computes on a working copy and returns to the edited model only what the results page needs. The
// order is fixed: adjust, copy, simplify, check the input, compute, copy back, then write the
// closing chapters. Without a model it does nothing; without a document it still computes but ends
// after copying back.
void Run_Joint_Verification(Joint_Model *model, FILE *document) {
  if (!model) return;
  Verification_Run run = {};
  run.model = model;
  // Both models are shared globals, and Print_Final_Result_Table reads Working_Joint_Model
  // directly. One run must therefore end before another begins.
  run.working = &Working_Joint_Model;
  run.splice = &Column_Splice_Model;
  run.document = document;
  run.application = CurOb_Application_Number();
  run.start_level = 1;
  Heading_Level = run.start_level;
  run.extent = model->Output.result_extent;
  // In refresh mode the checks show no messages to the user.
  run.interactive = !Refresh_Mode;
  run.first_failed = -1;

  // The edited model's adjustments, its results and the working copy.
  Adjust_Edited_Model(&run);
  Alloc_Combination_Results(model);
  Clone_Joint_Model(model, run.working);
  run.has_splice_model =
      run.type == DRIVER_VERTICAL_CORNER_SPLICE || run.type == DRIVER_DIAGONAL_CORNER;
  Simplify_Working_Model(&run);
  Set_Working_Options(&run);
  Joint_Model *w = run.working;
  const int verifications = w->Result_Extremes.Words[EXTREME_VERIFICATIONS];

  // The input: documented, or for application 167 checked silently.
  int protocol_error = 0, input_error = 0, checked = 0;
  if (!document) {
    if (run.application == APPLICATION_COVER_PLATES_2) {
      // This return comes before Copy_Results_Back, so the edited model does not receive results
      // here.
      if (!verifications) return;
      input_error = Check_Joint_Data(&w->Geometry, 0, nullptr, 0, 0) != 0;
      // Only a failed silent check replaces Validate_Input. After a passed one the regular check
      // still runs.
      checked = input_error;
    }
  } else {
    const int r = Print_Verification_Input(&run);
    // A result of 2 ends the list after the input without any calculation, while 1 is an error
    // that is carried on into Validate_Input.
    if (r == 2) {
      Finish_List(&run);
      return;
    }
    protocol_error = r == 1;
  }
  if (!checked) input_error = Validate_Input(&run, protocol_error);

  if (input_error) {
    if (document) {
      Print_Input_Error_Line(document);
      // The list never ends without its verdict.
      Print_OLI_Text(document, "%s╬B%s\n", Line_Prefix, Verdict_Capacity_Not_Assured());
      Add_OLI_Space_Before(0.3);
    }
    // An input error counts as a failed verification, and Copy_Results_Back passes the flag on to
    // the edited model.
    w->Result_Extremes.Words[EXTREME_FAILED] = 1;
  } else {
    // The calculation: side models, the splice model, every combination.
    Prepare_Side_Model(w);
    // From extent 3 on the loop computes without writing. Tables and the detailed pass then take
    // the place of the output for each combination.
    FILE *loop_document = run.extent <= 2 ? document : nullptr;
    // The splice model has to exist before the loop and relies on the working model being prepared
    // first.
    if (run.has_splice_model) Build_Splice_Model(&run);
    Heading_Level = run.start_level;
    Run_Combination_Loop(&run, 0, loop_document, 0);
    Heading_Level = run.start_level;
    Finish_Results(&run);
  }
  // Must happen before the detailed pass, which clears and recomputes values of one combination in
  // the working model. Copying later would hand those to the results page.
  Copy_Results_Back(&run);
  if (!document) {
    Heading_Level = run.start_level;
    return;
  }
  Print_Closing_Chapters(&run);
  Run_Detailed_Pass(&run);
  Finish_List(&run);
}
