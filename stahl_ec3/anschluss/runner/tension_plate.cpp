// Tension plate of a joint side against its components 9, 11 and 12.
#include "stahl_ec3/anschluss/runner/tension_plate.h"

#include <cmath>

#include "stahl_ec3/anschluss/components/gk11_bolts_shear.h"
#include "stahl_ec3/anschluss/components/gk12_plate_bearing.h"
#include "stahl_ec3/anschluss/components/gk9_plate.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/runner/component_runner_steps.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Verifies the tension plate of a joint side in three stages: the plate on its net section, the
// bolts at the beam flange, and, for an end plate with bolt rows, the bolts at the end plate. The
// first two take the force N_b_t, the last takes V_b_w. A Plate_Run goes through all stages and
// keeps the largest utilisation in U_tp, which turns to -1 for good once a stage cannot be
// computed. Check_Tension_Plate_Of_Model then stores U_tp in the side's result, raises the
// combination's maximum with it and prints the closing line.
const double KN = 0.001;
const int THREAD_IN_SHEAR_PLANE = 4;

struct Plate_Run {
  Joint_Model *model;
  int side;
  Side_Result *result;
  FILE *document;
  int level;
  double U_tp;
};

// A utilisation above 1 by no more than 0.001 counts as 1.
double Rounded_Utilisation(double u) {
  // 1.0008 becomes 1.0 and passes, 1.002 stays and fails. Without this, a value printed as 1.000
  // could carry a negative verdict.
  return u > 1.0 && u <= 1.001 ? 1.0 : u;
}

void Mark_Failed(Plate_Run *run) {
  run->U_tp = -1.0;
}

void Raise(Plate_Run *run, double u) {
  // A failure is final: after 0.4, a failed stage and then 0.9, U_tp stays at -1. Otherwise a
  // later successful stage would hide that an earlier one gave no result.
  if (run->U_tp > -0.001 && u > run->U_tp) run->U_tp = u;
}

void Print_Check_Start(FILE *document) {
  const double tab = 9.0;
  Set_OLI_Tabs(2, nullptr, &tab, 1);
  Print_OLI_Text(document, "%sNachweis: ╬t", Line_Prefix);
}

// May leave the indent raised by 0.3 (level 2 and above). Callers therefore read the indent before
// this call and hand it to End_Sub_Block on each way out.
void Print_Sub_Heading(const Plate_Run *run, const char *gk, const char *text) {
  if (!run->document) return;
  // The title or result before it may leave its paragraph open: the
  // heading's records follow it, at the indent the block had.
  const double indent = Get_OLI_Indent();
  End_OLI_Text(run->document);
  Set_OLI_Indent(indent);
  Add_OLI_Space_Before(0.3);
  // The component number is put in front of the title only when the model works with the component
  // method.
  const int show_gk = run->model->Component_Method;
  Print_Heading(run->document, Heading_Level, "%s%s", show_gk ? gk : "", text);
  if (run->level >= 2) Set_OLI_Indent(Get_OLI_Indent() + 0.3);
}

void End_Sub_Block(const Plate_Run *run, double indent) {
  if (run->document) Set_OLI_Indent(indent);
}

// Component 9: the plate on its net section b - 2·d0.
// The sketch of a component of the plate beside its check: with the
// explanatory sketches and a document, in a frame with 0.3 cm margins.
void Draw_Plate_Sketch(const Plate_Run *run, int component, void *record) {
  if (!run->document || !run->model->Output.explanatory_sketches) return;
  Component_Run sketch;
  // The run is set up without results, so its side block is not available; the sketch takes its
  // data from record. The sketch switch is passed as 1 because the model's own switch has been
  // tested above.
  Init_Component_Run(&sketch, component, run->model, run->side, nullptr, run->document, run->level,
                     1);
  Runner_Sketch_Layout layout = Default_Runner_Sketch_Layout(&sketch);
  layout.margin_right = layout.margin_top = 0.3;
  Draw_Runner_Sketch(&sketch, record, &layout);
}

void Check_Plate_Tension(Plate_Run *run, double N_b_t) {
  const Joint_Geometry_Block &g = run->model->Geometry;
  FILE *document = run->document;
  const double indent = Get_OLI_Indent();
  Print_Sub_Heading(run, "Gk 9: ", "Blech mit Zug (Netto)");
  // The hole is the bolt diameter plus its clearance: d = 20 and Delta_d = 2 give d0 = 22.
  const double d0 = g.Strap_Bolt.d + g.Strap_Bolt.Delta_d;
  Gk9_Plate_Tension_Compression_Shear_Record record;
  Init_Gk9_Plate_Tension_Compression_Shear(&record);
  record.gamma_M0 = run->model->Safety_Factors.gamma_M0;
  record.gamma_M2 = run->model->Safety_Factors.gamma_M2;
  // The plate is verified with the steel of the beam, taken from the side's copy in the result
  // block and not from the model.
  Copy_Steel_Material_Record(&run->result->Side_Copy.Beam.material, &record.Material);
  record.t = g.Head_Plate_Thickness;
  record.b = g.Strap_Width;
  record.l = g.Strap_Length;
  record.Tension = 1;
  record.Hole_Deduction = 1;
  // Two holes lie side by side in a row, one on each side of the beam web. A width of 200 with d0
  // = 22 leaves 200 - 44 = 156.
  record.b_net = g.Strap_Width - 2.0 * d0;
  if (Prepare_Gk9_Plate_Tension_Compression_Shear(&record, document, 0, nullptr)) {
    Print_Data_Check_Error(document, "");
    Mark_Failed(run);
    End_Sub_Block(run, indent);
    return;
  }
  Draw_Plate_Sketch(run, 9, &record);
  if (document && run->level >= 2 && record.b_net > 0.1)
    Print_OLI_Text(document,
                   "%sNettoquerschnitt b╬\\net╬r = b - 2%sd╬\\0╬r = %.1lf mm, t╬\\net╬r = %.1lf "
                   "mm  mit  d╬\\0╬r = d+úd = %.1lf mm\n",
                   Line_Prefix, Mult_Dot, record.b_net, record.t, d0);
  // A resistance of practically zero is handled like a failed computation, because F_Ed is divided
  // by it below.
  if (Compute_Gk9_Plate_Tension_Compression_Shear(&record, document, run->level) ||
      record.N_t_Rd <= 0.001) {
    Print_Calculation_Error(document, "");
    Mark_Failed(run);
    End_Sub_Block(run, indent);
    return;
  }
  // Only the magnitude counts, so the sign convention of N_b_t has no influence on the
  // utilisation.
  const double F_Ed = fabs(N_b_t);
  const double u = Rounded_Utilisation(F_Ed / record.N_t_Rd);
  if (document && run->level >= 1) {
    Print_Check_Start(document);
    Print_OLI_Text(
        document,
        "F╬\\Ed╬r = N╬\\b,t╬r = %.2lf kN  %s  F╬\\t,Rd╬r = N╬\\t,Rd╬r = %.2lf kN  ê  U = "
        "%.3lf  %s  1  %s\n",
        F_Ed * KN, Relation_Sign_LE(F_Ed, record.N_t_Rd), record.N_t_Rd * KN, u,
        Relation_Sign_LE(u, 1.0), u > 1.0 ? Verdict_Not_Ok() : Verdict_Ok());
  }
  Raise(run, u);
  End_Sub_Block(run, indent);
}

// One bolt group: shear per row (component 11) and bearing row by row
// (component 12) in the connected plate; F_Ed = force / rows per row.
void Check_Bolt_Group(Plate_Run *run, const char *title, const Plate_Record &plate, int rows,
                      double force, const char *force_text) {
  const Joint_Geometry_Block &g = run->model->Geometry;
  FILE *document = run->document;
  if (document) {
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(document, "%s╬H%s╬r\n", Line_Prefix, title);
  }
  // The force is shared equally by the rows: 300 kN on 3 rows gives 100 kN each. rows must be at
  // least 1, which Check_Tension_Plate_Of_Model ensures before both calls.
  const double F_Ed = fabs(force) / rows;
  const double indent = Get_OLI_Indent();

  Print_Sub_Heading(run, "Gk 11: ", "Schrauben mit Abscherbeanspruchung");
  Gk11_Bolts_Shear_Record shear;
  Init_Gk11_Bolts_Shear(&shear);
  shear.gamma_M2 = run->model->Safety_Factors.gamma_M2;
  shear.gamma_M3 = run->model->Safety_Factors.gamma_M3;
  Copy_Bolt_Record(&g.Strap_Bolt, &shear.Bolt);
  shear.Thread_In_Shear_Plane = g.Strap_Bolt_Thread ? THREAD_IN_SHEAR_PLANE : 0;
  shear.n = 2; // one bolt on each side of the beam web
  if (Prepare_Gk11_Bolts_Shear(&shear, document, 0, nullptr)) {
    Print_Data_Check_Error(document, "");
    // A failure in shear does not end the function. The bearing check still runs and is printed,
    // while U_tp remains at the failure marker.
    Mark_Failed(run);
  } else {
    Draw_Plate_Sketch(run, 11, &shear);
    if (document && run->level >= 1)
      Print_OLI_Text(document, "%sAbschertragfähigkeit je Reihe ", Line_Prefix);
    if (Compute_Gk11_Bolts_Shear(&shear, document, run->level) || shear.F_v_Rd_Sum <= 0.001) {
      Print_Calculation_Error(document, "");
      Mark_Failed(run);
    } else {
      // F_v_Rd_Sum covers the two bolts of one row, which is why it is compared with the force per
      // row and not with the total.
      const double u = Rounded_Utilisation(F_Ed / shear.F_v_Rd_Sum);
      if (document && run->level >= 1) {
        Print_Check_Start(document);
        Print_OLI_Text(
            document,
            "F╬\\Ed╬r = %s/%d = %.2lf kN  %s  F╬\\v,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  1  "
            "%s\n",
            force_text, rows, F_Ed * KN, Relation_Sign_LE(F_Ed, shear.F_v_Rd_Sum),
            shear.F_v_Rd_Sum * KN, u, Relation_Sign_LE(u, 1.0),
            u > 1.0 ? Verdict_Not_Ok() : Verdict_Ok());
      }
      Raise(run, u);
    }
  }
  End_Sub_Block(run, indent);

  Print_Sub_Heading(run, "Gk 12: ", "Blech mit Lochleibungsbeanspruchung");
  double min_F_b_Rd = 0.0;
  int failed = 0;
  // Each row gets a freshly initialised record, because its distance in the direction of force
  // differs and nothing from the row before may carry over.
  for (int i = 0; i < rows; i++) {
    Gk12_Plate_Bearing_Record bearing;
    Init_Gk12_Plate_Bearing(&bearing);
    bearing.gamma_M2 = run->model->Safety_Factors.gamma_M2;
    Copy_Bolt_Record(&g.Strap_Bolt, &bearing.Bolt);
    Copy_Plate_Record(&plate, &bearing.Plate);
    bearing.n_s1 = 1;
    bearing.n_s2 = 2;
    bearing.Shear_Planes = 1;
    bearing.e2 = g.Strap_Edge_E2;
    // The distance between the two bolts of a row is what remains of the width after both edge
    // distances: 200 - 2·50 = 100.
    bearing.p2 = g.Strap_Width - 2.0 * g.Strap_Edge_E2;
    // The first row is measured to the plate's end, each further row to the row before it. With 3
    // rows at the beam flange, row 2 takes Strap_Row_Spacing[0] and row 3 takes
    // Strap_Row_Spacing[1].
    bearing.e1 = i == 0 ? g.Strap_Edge_E1 : g.Strap_Row_Spacing[i - 1];
    bearing.Row_Label = i + 1;
    if (Prepare_Gk12_Plate_Bearing(&bearing, document, 0, nullptr)) {
      Print_Data_Check_Error(document, "");
      // The loop goes on so that the remaining rows still appear in the output; the flag makes the
      // whole group fail afterwards.
      failed = 1;
      continue;
    }
    if (i == 0) Draw_Plate_Sketch(run, 12, &bearing);
    if (document && run->level >= 1)
      Print_OLI_Text(document, "%sLochleibungstragfähigkeit Reihe %d ", Line_Prefix, i + 1);
    if (Compute_Gk12_Plate_Bearing(&bearing, document, run->level) || bearing.F_b_Rd_Sum <= 0.001) {
      Print_Calculation_Error(document, "");
      failed = 1;
      continue;
    }
    // 0 stands for no row so far, so the first valid row sets the minimum. Rows with 120, 95 and
    // 110 kN give 95 kN.
    if (min_F_b_Rd <= 0.0 || bearing.F_b_Rd_Sum < min_F_b_Rd) min_F_b_Rd = bearing.F_b_Rd_Sum;
  }
  // One failed row discards the minimum of the others, since the missing row could have been the
  // weakest.
  if (failed || min_F_b_Rd <= 0.001) {
    Mark_Failed(run);
  } else {
    if (document && run->level >= 2)
      Print_OLI_Text(document, "%sMinimale Lochleibungstragfähigkeit:  min F╬\\b,Rd╬r = %.2lf kN\n",
                     Line_Prefix, min_F_b_Rd * KN);
    // All rows carry the same share of the force, so the row with the smallest bearing resistance
    // governs.
    const double u = Rounded_Utilisation(F_Ed / min_F_b_Rd);
    if (document && run->level >= 1) {
      Print_Check_Start(document);
      Print_OLI_Text(
          document,
          "F╬\\Ed╬r = %s/%d = %.2lf kN  %s  min F╬\\b,Rd╬r = %.2lf kN  ê  U = %.3lf  %s  "
          "1  %s\n",
          force_text, rows, F_Ed * KN, Relation_Sign_LE(F_Ed, min_F_b_Rd), min_F_b_Rd * KN, u,
          Relation_Sign_LE(u, 1.0), u > 1.0 ? Verdict_Not_Ok() : Verdict_Ok());
    }
    Raise(run, u);
  }
  End_Sub_Block(run, indent);
}

} // namespace

void Check_Tension_Plate_Of_Model(Joint_Model *model, int side, Combination_Result *result,
                                  FILE *document, int level) {
  // With invalid arguments nothing is written, neither a result nor text, and the caller gets no
  // message about it.
  if (!model || !result || side < 0 || side >= RESULT_SIDE_COUNT) return;
  Side_Result *side_result = &result->Side[side];
  const Joint_Geometry_Block &g = model->Geometry;
  const Connection_Side &connection = side_result->Side_Copy;
  Plate_Run run = {model, side, side_result, document, level, 0.0};
  if (document) {
    Print_Heading(document, Heading_Level, "Zuglasche");
    Heading_Level++;
  }
  const int n = g.Strap_Row_Count;
  if (n < 1 || n > JOINT_MAX_STRAP_ROWS) {
    // The plate's bolts divide the flange force: without rows nothing is verified.
    Print_Data_Check_Error(document, "(Anzahl Schraubenreihen der Zuglasche)");
    Mark_Failed(&run);
  } else {
    Check_Plate_Tension(&run, side_result->N_b_t);
    Plate_Record strap;
    Init_Plate_Record(&strap);
    strap.t = g.Head_Plate_Thickness;
    strap.b = g.Strap_Width;
    // The thickness has to be set before this call, which takes the steel of the beam for the
    // plate's own thickness.
    Copy_Steel_Material_For_Thickness(&connection.Beam.material, &strap.material, strap.t);
    Check_Bolt_Group(&run, "Schrauben am Trägerflansch", strap, n, side_result->N_b_t, "N╬\\b,t╬r");
    const int n_2 = connection.Row_Count;
    // The second group exists only for an end plate with bolt rows. Its row count is held to
    // JOINT_MAX_ROWS, and the force is divided by this limited number.
    if (n_2 >= 1 && connection.Connection_Kind == CONNECTION_END_PLATE)
      Check_Bolt_Group(&run, "Schrauben am Stirnblech", connection.End_Plate,
                       n_2 < JOINT_MAX_ROWS ? n_2 : JOINT_MAX_ROWS, side_result->V_b_w,
                       "V╬\\b,w╬r");
  }
  // The failure marker is stored as well, so -1 in the side's U_tp tells a reader of the result
  // that the plate could not be verified.
  side_result->U_tp = run.U_tp;
  Raise_Utilisation(&result->U, run.U_tp);
  if (document) {
    End_OLI_Text(document);
    // The level goes back before the result heading, which places it on the same level as the
    // heading of the plate.
    Heading_Level--;
    Print_Heading(document, Heading_Level, "Nachweisergebnis");
    if (level >= 1) Add_OLI_Space_Before(0.3);
    // After a failure no maximum is printed; the error message already stands at the stage where
    // it arose.
    if (run.U_tp > -0.1)
      Print_OLI_Text(document, "%sMaximale Ausnutzung: max U = %.3lf  %s  1  %s\n", Line_Prefix,
                     run.U_tp, Relation_Sign_LE(run.U_tp, 1.0),
                     run.U_tp > 1.0 ? Verdict_Not_Ok() : Verdict_Ok());
    Add_OLI_Space_Before(0.3);
  }
}

// Works on the global Working_Joint_Model, so that model has to be filled before the call. Callers
// with a model of their own use Check_Tension_Plate_Of_Model.
void Check_Tension_Plate(int side, Combination_Result *result, FILE *document, int level) {
  Check_Tension_Plate_Of_Model(&Working_Joint_Model, side, result, document, level);
}
