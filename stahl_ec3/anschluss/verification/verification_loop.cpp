// The combination loop of the verification driver: per combination and
// processed side the design forces, the cuts, the basic components, the
// side's verification and rotational stiffness, the splice model and the
// tension plate.
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>

#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/anschluss/checks/cut_sections.h"
#include "stahl_ec3/anschluss/checks/intermediate_plate.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/runner/basic_components_section.h"
#include "stahl_ec3/anschluss/runner/side_sequence.h"
#include "stahl_ec3/anschluss/runner/tension_plate.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch.h"
#include "stahl_ec3/anschluss/stiffness/rotational_stiffness.h"
#include "stahl_ec3/anschluss/verification/cover_plate_splice.h"
#include "stahl_ec3/anschluss/verification/side_model.h"
#include "stahl_ec3/anschluss/verification/verification_driver.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_record.h"

namespace {

// Runs the verification chain for one load combination after another and for the processed sides
// of the joint, storing results in the combination's record and, with a document, printing them in
// nested chapters. Run_Combination_Loop opens the chapters, calls Run_Side per side and collects
// the failures; Run_Side passes joints with a splice model on to Run_Splice_Side, which takes the
// side's design forces as its loads. The steps share the working model, which some of them change
// for a while, and the global Heading_Level, which is saved before chapters open and brought back
// afterwards. A check without result leaves a negative utilisation, which the side turns into a
// failure.
const double DEG = 3.14159265358979323846 / 180.0;

// "Lk n", with ": " and the combination's name in grey when it has one.
void Combination_Title(const Load_Table &loads, int index, char *title, size_t size) {
  // The return value is the length of the number part and so the place where the name is appended:
  // index 11 gives "Lk 12", n is 5 and the name starts at title + 5.
  int n = snprintf(title, size, "Lk %d", index + 1);
  const Load_Combination *array = Load_Table_Input_Array(&loads);
  // Without an input array, or when the number alone fills the buffer, the title stays as it is.
  // The last test also keeps size - n above zero for the second snprintf.
  if (!array || n < 0 || static_cast<size_t>(n) >= size) return;
  char name[LOAD_NAME_SIZE];
  // The name is trimmed in a local copy, so the load table keeps its text; a name of blanks
  // becomes empty and adds no colon.
  snprintf(name, sizeof name, "%s", array[index].Name);
  Trim_Blanks(name);
  if (name[0]) snprintf(title + n, size - n, ": %s", Mark_Text_Grey(name));
}

// The tension plate's welded part follows the design forces, whose last
// paragraph is still open: the heading's records never stand inside it.
void Open_Tension_Plate_Weld_Chapter(FILE *document) {
  // The text is ended here because the chapter is opened with reserve 0, and in that case
  // Open_Verification_Chapter does not end it.
  End_OLI_Text(document);
  Open_Verification_Chapter(document, 0x10, "Zuglasche - Schweißverbindung", 0, 1);
}

// The variant field also serves other configurations, such as T-joints, so they report 0 here and
// cannot be taken for a frame corner variant by the side verification.
int Frame_Corner_Variant(const Joint_Model *model) {
  return model->Geometry.Configuration == JOINT_FRAME_CORNER ? model->Geometry.Variant : 0;
}

// The inclination text of a calculation model: " mit einer Neigung von
// ...° gegen die Horizontale" above 0.1°.
void Print_Inclination(FILE *document, double angle) {
  // The absolute value lets a beam inclined downwards print its negative angle, while 0.05° prints
  // nothing.
  if (std::fabs(angle) > 0.1)
    Print_OLI_Text(document, " mit einer Neigung von %.2lf° gegen die Horizontale", angle);
}

// The calculation-model headings and the substitute model's caption.
void Print_Model_Headings(Verification_Run *run, FILE *document) {
  Joint_Model *w = run->working;
  const Output_Properties &out = w->Output;
  const int extent = out.result_extent;
  // These returns come before any chapter is opened, so Heading_Level stays unchanged and the
  // caller can read the level after this call in either case.
  if (!document || w->Calculation_Scope == SCOPE_NO_COMPONENTS ||
      run->application == APPLICATION_COVER_PLATES_2)
    return;
  // A chapter heading needs just one kind of output to be on. The caption further down asks for
  // more, a result extent above 0.
  if (!(out.input_parameters || out.design_values || out.safety_factors || extent > 0)) return;
  const int welded = w->Geometry.Right_Side().Connection_Kind == CONNECTION_WELDED;
  if (run->type == DRIVER_VERTICAL_CORNER_SPLICE)
    Open_Verification_Chapter(document, 0x10, "Anschluss Träger-Stütze", 0, 0);
  else if (run->type == DRIVER_DIAGONAL_CORNER)
    Open_Verification_Chapter(document, 0x10, welded ? "Trägerstoß" : "Stirnblechstoß (Träger)", 0,
                              0);
  const int substitute = run->type == DRIVER_HORIZONTAL_CORNER ||
                         run->type == DRIVER_DIAGONAL_CORNER || run->type == DRIVER_T_JOINT_2;
  // The end-plate splice of the vertical corner has its heading by now and leaves here, as it is
  // not among the substitute models that get a caption and a sketch.
  if (!substitute || extent <= 0) return;
  Print_OLI_Text(document, "%s", Line_Prefix);
  if (out.graphics && extent > 1) Print_OLI_Text(document, "╬_");
  Print_OLI_Text(document, "Berechnungsmodell");
  if (run->type == DRIVER_HORIZONTAL_CORNER) {
    Print_OLI_Text(document, ":╬r vertikale Rahmenecke");
  } else if (run->type == DRIVER_T_JOINT_2) {
    Print_OLI_Text(document, ":╬r vertikaler Träger-Stütze-Anschluss");
  } else {
    Print_OLI_Text(document, ":╬r Trägerstoß");
    Print_Inclination(document, w->Geometry.Right_Side().Beam_Angle);
  }
  Print_OLI_Text(document, "\n");
  if (out.graphics && out.explanatory_sketches &&
      (run->type == DRIVER_DIAGONAL_CORNER || extent > 1)) {
    // With an output scale of 0.1 or less the sketch is given 0 instead of the scale remembered in
    // the run.
    const double scale = out.scale > 0.1 ? run->sketch_scale : 0.0;
    Draw_Joint_Sketch(w, w->Geometry.Sides, scale, -1, document, 0, 0);
  } else {
    Add_OLI_Space_Before(0.3);
  }
}

// The column of the working copy afresh from the edited model; the left
// side sees it mirrored (upper and lower flange exchanged).
void Refresh_Column(Verification_Run *run, int k) {
  Profile_Record *column = &run->working->Geometry.Column.Profile;
  // The copy has to come first on either side. The working column lasts through the loop, and a
  // second exchange would undo the first: flanges of 200 and 180 become 180 and 200 for the left
  // side, and without a new copy the right side of the next combination would start from 180 and
  // 200.
  Copy_Profile_Record(&run->model->Geometry.Column.Profile, column);
  if (k != SIDE_LEFT) return;
  std::swap(column->b_fo, column->b_fu);
  std::swap(column->t_fo, column->t_fu);
  std::swap(column->a_o, column->a_u);
  Check_Profile_Record(column, nullptr, 0, nullptr);
}

// The stiffener shift of the tension-plate variant: d_st and the value
// after it move by the inclination terms (sign +1 there, -1 back).
void Shift_Tension_Plate_Stiffeners(Joint_Model *w, int k, int sign) {
  const Connection_Side &s = w->Geometry.Side[k];
  Column_Part &column = w->Geometry.Column;
  // With l = 200 and an inclination of 10° the term is 200 * tan 10° = 35.3, so shift is +35.3 and
  // after is -35.3. A haunch of 30° takes another 115.5 off shift alone, which leaves -80.2, and
  // after stays at -35.3.
  const double l = s.End_Plate.l;
  double shift = 0.0, after = 0.0;
  if (s.Beam_Inclined) {
    shift += l * std::tan(s.Beam_Angle * DEG);
    after -= l * std::tan(s.Beam_Angle * DEG);
  }
  if (s.Haunch_Present) shift -= l * std::tan(s.Haunch_Angle * DEG);
  // The amounts are derived anew in both calls, so the call with -1 cancels the one with +1 only
  // if l, the angles and the two presence flags have not changed in between. An unpaired call
  // would move the stiffeners further with the next combination.
  column.Stiffener_Distance += sign * shift;
  column.Upper_Stiffener_Line += sign * after;
}

// The rotational stiffness of side k when the model asks for it (not for a
// welded beam-splice side), under its heading. 1 after a calculation error.
int Run_Rotational_Stiffness(Joint_Model *model, int k, Combination_Result *R, int index,
                             FILE *document, int extent) {
  const int welded_splice = model->Geometry.Configuration == JOINT_BEAM_SPLICE &&
                            model->Geometry.Side[k].Connection_Kind == CONNECTION_WELDED;
  // The scope is compared by its order, so the scopes numbered above SCOPE_SELECTED skip the
  // stiffness. Return value 0 means not asked for as well as computed without error.
  if (!model->Rotational_Stiffness || model->Calculation_Scope > SCOPE_SELECTED || welded_splice)
    return 0;
  if (document) {
    Print_Heading(document, Heading_Level, "Rotationssteifigkeit");
    Add_OLI_Space_Before(0.3);
  }
  const int failed = Calc_Rotational_Stiffness(model, k, R->Side, index, document, extent);
  if (document) Add_OLI_Space_Before(0.3);
  return failed ? 1 : 0;
}

// The side block of one combination: steps 6 to 12 of a side. Returns 1
// when the side failed.
int Run_Side(Verification_Run *run, int index, int k, FILE *document) {
  Joint_Model *w = run->working;
  Combination_Result *R = &w->Results[index];
  Side_Result *side = &R->Side[k];
  const Output_Properties &out = w->Output;
  const int extent = out.result_extent;
  const int verifications = w->Result_Extremes.Words[EXTREME_VERIFICATIONS];
  // This counts loaded combinations of the whole model, not of this index. An empty combination
  // therefore still gets its design forces as long as another one carries load.
  const int non_empty = w->Result_Extremes.Words[EXTREME_NON_EMPTY];
  int failed = 0;

  // 2. The column as the side sees it.
  if (run->type != DRIVER_BEAM_SPLICE && run->type != DRIVER_COVER_PLATE_SPLICE &&
      (w->Geometry.Sides == SIDES_LEFT || w->Geometry.Sides == SIDES_BOTH))
    Refresh_Column(run, k);

  // 3. The remembered options and the interaction selector.
  w->Partial_Forces_Method = run->partial_forces;
  w->Component_Method = run->component_method;
  // The tension-plate step below clears this option and the next one in the same working copy.
  // Without restoring them here, the following side or combination would run without weld check
  // and stiffness.
  w->Weld_Check = run->weld_check;
  w->Rotational_Stiffness = run->rotational_stiffness;
  Connection_Side &s = w->Geometry.Side[k];
  // The selector is chosen before a tension plate turns the side into a welded one. An end-plate
  // side with a tension plate thus keeps the interaction method of the input, where the welded
  // kind would select the EC 3 interaction.
  w->Geometry.Calculation_State = CALCULATION_NO_INTERACTION;
  if (w->Geometry.Always_MN)
    w->Geometry.Calculation_State = s.Connection_Kind == CONNECTION_END_PLATE
                                        ? w->Geometry.Interaction_Method
                                        : CALCULATION_EC3_INTERACTION;

  // 4. A tension plate is computed as a welded connection first.
  const int tension_plate = w->Geometry.Tension_Strap && !side->Mirrored;
  // From here to step 12 the side counts as welded, so code placed in between must not rely on
  // Connection_Kind to recognise the end plate.
  if (tension_plate) {
    s.Connection_Kind = CONNECTION_WELDED;
    Shift_Tension_Plate_Stiffeners(w, k, 1);
    w->Weld_Check = 0;
    w->Rotational_Stiffness = 0;
  }

  // 5. A cover-plate splice has a check of its own.
  if (run->type == DRIVER_COVER_PLATE_SPLICE) {
    if (non_empty && Calc_Design_Forces(w, R, index, k, document, extent, out.explanatory_sketches,
                                        out.intermediate_results, run->model->Geometry.Variant)) {
      if (document) {
        Print_Calculation_Error(document, "der Bemessungsgrößen");
        Add_OLI_Space_Before(0.3);
      }
      // The components computed so far are recorded before the early return too, so the
      // combination's flags do not depend on whether the forces succeeded.
      R->Flags |= side->Computed_Components;
      return 1;
    }
    int failed_plates = 0;
    if (verifications && s.Connection_Kind == CONNECTION_COVER_PLATES) {
      // Without loads the check still runs when there is no document, but with one only the remark
      // is printed. At result extent 3 of the edited model the check gets -1 in place of the
      // combination index.
      if (non_empty || !document)
        failed_plates = Check_Cover_Plates(w, run->extent == 3 ? -1 : index, R,
                                           non_empty ? document : nullptr, run->interactive);
      else
        Print_OLI_Text(document,
                       "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n",
                       Line_Prefix, Verdict_Violet_Mark());
    }
    R->Flags |= side->Computed_Components;
    // The left side's maximum is tested whichever side k is. The limit of -0.001 separates the
    // marker -1 from a zero with rounding noise such as -0.00001.
    for (double u : {side->U, side->U_max, R->Side[SIDE_LEFT].U_max})
      if (u < -0.001) failed_plates = 1;
    return failed_plates;
  }

  // 6. The components that apply to the side.
  Get_Selected_Components(w, k, R, document, 0);

  // 7. Design forces.
  int forces_ok = 1;
  if (non_empty && Calc_Design_Forces(w, R, index, k, document, extent, out.explanatory_sketches,
                                      out.intermediate_results, run->model->Geometry.Variant)) {
    if (document) {
      Print_Calculation_Error(document, "der Bemessungsgrößen");
      Add_OLI_Space_Before(0.3);
      // The weld chapter is opened after an error too, because step 12 lowers the level by one
      // without asking whether it was opened.
      if (tension_plate) Open_Tension_Plate_Weld_Chapter(document);
    }
    R->Flags |= side->Computed_Components;
    failed = 1;
    // A force error skips steps 8 to 10 but does not return. Step 12 still has to set the
    // connection kind and the stiffener distances back, or the next side would begin with altered
    // geometry.
    forces_ok = 0;
  } else if (tension_plate && document) {
    Open_Tension_Plate_Weld_Chapter(document);
  }

  if (forces_ok) {
    // 8. Cross-sections at the cuts.
    int cut_failed = 0;
    // A failure at the cuts is only remembered, so the basic components and the verification still
    // produce their results.
    if (non_empty && w->Cut_Section_Check)
      cut_failed = Check_Cross_Sections_At_Cuts(w, k, R, document, extent);
    // 9. Basic components.
    if (Compute_Basic_Components_Section(w, k, R, document, extent, out.explanatory_sketches,
                                         out.intermediate_results, run->interactive)) {
      // The marker -1 goes to the combination and to the side when verifications are on. With
      // verifications off the utilisations are left alone and the return value alone reports the
      // error.
      if (verifications) {
        R->U = -1.0;
        side->U = -1.0;
      }
      failed = 1;
    } else if (verifications) {
      // 10. The side's verification and its rotational stiffness.
      if (Run_Side_Verification(w, k, R, Frame_Corner_Variant(w), nullptr, document, extent,
                                out.explanatory_sketches))
        failed = 1;
      // The stiffness is computed even when the verification before it has failed, and either
      // failure is enough to fail the side.
      if (Run_Rotational_Stiffness(w, k, R, index, document, extent)) failed = 1;
    }
    if (cut_failed) failed = 1;
    R->Flags |= side->Computed_Components;
  }

  // 11. The splice model of the side.
  if (run->has_splice_model) Run_Splice_Side(run, index, k, document, &failed);

  // 12. The tension plate's bolted connection.
  if (tension_plate) {
    if (document) {
      Close_Verification_Chapters(document, Heading_Level - 1);
      Open_Verification_Chapter(document, 0x10, "Zuglasche - Schraubenverbindungen", 0, 1);
    }
    Check_Tension_Plate(k, R, document, extent);
    // The kind is set to a fixed value and not to a saved one, so a tension strap presupposes an
    // end-plate side.
    s.Connection_Kind = CONNECTION_END_PLATE;
    Shift_Tension_Plate_Stiffeners(w, k, -1);
  }
  // A side with a check without result has failed, whichever check left the
  // marker (the tension plate and the cover plates mark only their own value).
  for (double u : {side->U, side->U_splice, side->U_zp, side->U_max, side->U_tp})
    if (u < -0.001) failed = 1;
  return failed;
}

} // namespace

// The heading is printed at the current level and the level is raised afterwards: at level 2 the
// title stands at 2 and its contents at 3. A silent run leaves the level untouched, so closing to
// a saved level then does nothing.
void Open_Verification_Chapter(FILE *document, int flag, const char *title, int reserve,
                               int space) {
  if (!document) return;
  if (reserve) {
    End_OLI_Text(document);
    OLI_reserveSpaceCM(document, 3.0f);
  }
  Print_Heading_Flags(document, Heading_Level, flag, "%s", title);
  Heading_Level++;
  if (space) Add_OLI_Space_Before(0.3);
}

void Open_Combination_Chapter(FILE *document, const char *title) {
  if (!document) return;
  End_OLI_Text(document);
  OLI_reserveSpaceCM(document, 3.0f);
  // This mark goes before the heading; Run_Combination_Loop sets 0x14 once the chapters of the
  // combination are closed.
  OLI_setBookmark(document, 0x13, nullptr);
  Print_Heading_Flags(document, Heading_Level, 0x10, "%s", title);
  Heading_Level++;
  Add_OLI_Space_Before(0.3);
}

// Going from level 5 to 3 sets two bookmarks, one per chapter, and leaves the level at 3. A level
// that is already reached changes nothing, so calling it twice does no harm.
void Close_Verification_Chapters(FILE *document, int level) {
  // A bookmark never stands inside a paragraph.
  if (document && Heading_Level > level) End_OLI_Text(document);
  while (Heading_Level > level) {
    if (document) OLI_setBookmark(document, 0x11, nullptr);
    Heading_Level--;
  }
}

void Print_Input_Error_Line(FILE *document) {
  if (!document) return;
  Print_OLI_Text(document,
                 "%s╬H%sFehler in den Eingabedaten  ê  Nachweise werden nicht geführt !!%s\n",
                 Line_Prefix, Markup_Red_On(), Markup_Color_Off());
  Add_OLI_Space_Before(0.3);
}

// Run_Side must have computed the side first, since its design forces in the result record become
// the loads of the splice. The splice model then goes through the same chain as a side, and its
// result is merged into the combination. The failure flag is set but never cleared here, so an
// earlier failure of the side survives.
void Run_Splice_Side(Verification_Run *run, int index, int k, FILE *document, int *side_failed) {
  Joint_Model *w = run->working;
  Joint_Model *S = run->splice;
  // Both models are addressed with the same combination index, so a splice without results or with
  // a shorter load table is left out.
  if (!S->Results || index >= S->Loads.Count) return;
  Combination_Result *R = &w->Results[index];
  Combination_Result *SR = &S->Results[index];
  const Side_Result &own = R->Side[k];
  const Output_Properties &out = w->Output;
  const int extent = out.result_extent;
  const int diagonal = run->type == DRIVER_DIAGONAL_CORNER;
  const Connection_Side &splice_side = S->Geometry.Side[k];

  // 1. The splice's chapter beside the side's.
  if (document) {
    // Going back to the combination's level also closes the chapter from Print_Model_Headings, not
    // just the side's own.
    Close_Verification_Chapters(document, run->combination_level);
    const char *title = "Stirnblechstoß";
    if (diagonal)
      title = splice_side.Connection_Kind == CONNECTION_END_PLATE ? "Stirnblechstoß (Stütze)"
                                                                  : "Stützenstoß";
    Open_Verification_Chapter(document, 0x10, title, 1, 1);
  }

  // 2. The splice's forces: at the end-plate splice in the beam, or the
  // side's design forces turned with its mirrored model.
  Load_Combination &c = S->Loads.Cut_Normal[index];
  // The entry of the load table is overwritten for each side. Turning a mirrored side reverses
  // moment and shear but not the axial force: N = -100 and M = 50 become N = -100 and M = -50.
  if (diagonal) {
    const double sign = own.Mirrored ? -1.0 : 1.0;
    c.Values[LOAD_N_B1] = own.N_d;
    c.Values[LOAD_M_B1] = sign * own.M_d;
    c.Values[LOAD_V_B1] = sign * own.V_d;
  } else {
    c.Values[LOAD_N_B1] = own.N_v_d;
    c.Values[LOAD_M_B1] = own.M_v_d;
    c.Values[LOAD_V_B1] = own.V_v_d;
  }

  // 3. The column splice's calculation model.
  if (diagonal && document && extent > 0) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    if (out.graphics && extent > 1) Print_OLI_Text(document, "╬_");
    Print_OLI_Text(document, "Berechnungsmodell:╬r Stützenstoß");
    Print_Inclination(document, splice_side.Beam_Angle);
    Print_OLI_Text(document, "\n");
    if (out.graphics && out.explanatory_sketches) {
      const double scale = out.scale > 0.1 ? run->sketch_scale : 0.0;
      // The scale returned by the sketch, times 0.1, replaces the one in the run, so later
      // sketches follow this drawing.
      run->sketch_scale = 0.1 * Draw_Joint_Sketch(S, k, scale, -1, document, 0, 0);
    } else {
      Add_OLI_Space_Before(0.3);
    }
  }

  // 4. The splice's data.
  if (Check_Joint_Data(&S->Geometry, 0, document, extent, run->interactive)) {
    Print_Input_Error_Line(document);
    // Invalid splice data ends the function before any force is computed. The mark goes into the
    // extremes of the working model, not into those of the splice model.
    w->Result_Extremes.Words[EXTREME_FAILED] = 1;
    return;
  }

  // 5. The splice computed as a beam splice.
  Prepare_Side_Model(S);
  // The splice model has its own options, load count and output settings, and these decide here,
  // not the ones of the working model.
  const int verifications = S->Result_Extremes.Words[EXTREME_VERIFICATIONS];
  const Output_Properties &sout = S->Output;
  int computed = 1;
  if (S->Result_Extremes.Words[EXTREME_NON_EMPTY] &&
      Calc_Design_Forces(S, SR, index, k, document, extent, sout.explanatory_sketches,
                         sout.intermediate_results, 0)) {
    SR->Flags |= SR->Side[k].Computed_Components;
    *side_failed = 1;
    // After a force error the remaining checks are skipped, but the merge below still runs.
    computed = 0;
  }
  if (computed) {
    if (S->Cut_Section_Check && Check_Cross_Sections_At_Cuts(S, k, SR, document, extent))
      *side_failed = 1;
    if (Compute_Basic_Components_Section(S, k, SR, document, extent, sout.explanatory_sketches,
                                         sout.intermediate_results, run->interactive)) {
      if (verifications) {
        SR->U = -1.0;
        SR->Side[k].U = -1.0;
      }
      *side_failed = 1;
    } else if (verifications) {
      if (Run_Side_Verification(S, k, SR, 0, diagonal ? "Stützen" : nullptr, document, extent,
                                sout.explanatory_sketches))
        *side_failed = 1;
      if (Run_Rotational_Stiffness(S, k, SR, index, document, extent)) *side_failed = 1;
    }
    SR->Flags |= SR->Side[k].Computed_Components;
  }

  // 6. The splice's maximum joins the combination's.
  if (SR->U < -0.001)
    R->U = SR->U;
  else if (SR->U > R->U && R->U >= -0.001)
    R->U = SR->U;
  // In the merge above a splice marker replaces any value, while a larger splice value counts only
  // if the combination has no marker itself: 0.8 with 0.9 gives 0.9, 0.8 with -1 gives -1, and -1
  // with 0.9 stays -1.
  R->Flags |= SR->Flags;
  R->Side[k].U_splice = SR->Side[k].U;

  // 7. The column splice's cut utilisations belong to the column cut.
  if (diagonal) {
    // As a beam splice the model leaves its cut values in the _b fields. They are copied before
    // being cleared, so one utilisation does not appear at both cuts.
    Side_Result &b = SR->Side[k];
    b.U_sigma_c = b.U_sigma_b;
    b.U_ct_c = b.U_ct_b;
    b.U_sigma_b = 0.0;
    b.U_ct_b = 0.0;
    if (Check_Intermediate_Plate(w, R, SR, document, extent)) *side_failed = 1;
  }
}

void Run_Combination_Loop(Verification_Run *run, int start, FILE *document, int detailed) {
  Joint_Model *w = run->working;
  const int count = w->Loads.Count;
  const int both = w->Geometry.Sides == SIDES_BOTH;
  for (int i = start; i < count; i++) {
    // The start combination is computed even when it is empty, so a model without loads still gets
    // one pass; empty ones after it are skipped. With start 0 and Lk 2 empty out of three, Lk 1
    // and Lk 3 run.
    if (i > start && count > 1 && !Load_Combination_Has_Values(&w->Loads, i)) continue;
    Combination_Result *R = &w->Results[i];
    const int outer_level = Heading_Level;
    if (document && !detailed) {
      char title[160];
      Combination_Title(w->Loads, i, title, sizeof title);
      Open_Combination_Chapter(document, title);
    }
    run->combination_level = Heading_Level;
    Print_Model_Headings(run, document);
    // Three levels are kept. Starting from 1, the combination's chapter leads to 2, a model
    // heading may lead to 3, and a side chapter then stands inside that. Sides close to this
    // level, so the model heading spans both of them.
    const int model_level = Heading_Level;

    int any_side_failed = 0;
    for (int k = SIDE_RIGHT; k <= SIDE_LEFT; k++) {
      if (!Side_Processed(w, k)) continue;
      if (document && both)
        Open_Verification_Chapter(document, 0x10,
                                  k == SIDE_RIGHT ? "Anschluss rechts" : "Anschluss links", 0, 1);
      if (Run_Side(run, i, k, document)) any_side_failed = 1;
      Close_Verification_Chapters(document, model_level);
    }

    // A combination whose flags say that the method is not applicable stays out of the failed
    // list, even if a side has failed.
    if (any_side_failed && !(R->Flags & RESULT_METHOD_NOT_APPLICABLE)) {
      Append_Failed_Combination(run->failed_list, sizeof run->failed_list, i);
      if (run->first_failed < 0) run->first_failed = i;
      run->any_failed = 1;
      // Message boxes stop with the first failed combination, so a long table of failing
      // combinations does not raise one after the other.
      run->interactive = 0;
    }
    // A detailed run opens no combination chapter and does not close back to the outer level, so a
    // model heading can still be open when the loop returns.
    if (!detailed) Close_Verification_Chapters(document, outer_level);
    if (document && !detailed) {
      End_OLI_Text(document);
      OLI_setBookmark(document, 0x14, nullptr);
    }
    if (detailed) {
      if (document) {
        Add_OLI_Space_Before(0.3);
        Print_EC3_Condition_Note(document);
      }
      break;
    }
  }
}
