// The runner's set-up of the tension flange of a welded connection (Gk 9)
// and of the bolts of a row in tension (Gk 10) and in shear (Gk 11).
#include <algorithm>

#include "stahl_ec3/anschluss/components/gk10_bolts_tension.h"
#include "stahl_ec3/anschluss/components/gk11_bolts_shear.h"
#include "stahl_ec3/anschluss/components/gk9_plate.h"
#include "stahl_ec3/anschluss/runner/component_runner_steps.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double KN = 0.001;
const int THREAD_IN_SHEAR_PLANE = 4; // Gk11_Bolts_Shear_Record::Thread_In_Shear_Plane

void Set_Component_Bit(Component_Run *run) {
  run->result->Computed_Components |= 1 << (run->component - 1);
}

// The side's rows held to the room of the row arrays.
int Side_Rows(const Component_Run *run) {
  return std::clamp(static_cast<int>(run->side_data->Row_Count), 0, static_cast<int>(RESULT_ROWS));
}

// The last n_v rows of the side carry the shear: the index of the first.
int First_Shear_Row(const Component_Run *run) {
  const int rows = Side_Rows(run);
  return rows - std::clamp(static_cast<int>(run->result->n_v), 0, rows);
}

// Bolts of shear row i: an end plate has its own count per row unless the
// shear is simplified; every other row has Bolts_Per_Row.
int Shear_Bolts(const Component_Run *run, int i) {
  if (run->side_data->Connection_Kind == CONNECTION_END_PLATE && !run->geometry->Simplified_Shear)
    return run->result->Shear_Bolts_Row[i];
  return run->side_data->Bolts_Per_Row;
}

int Tension_Row_Count(const Component_Run *run) {
  return std::clamp(static_cast<int>(run->result->n_r), 0, static_cast<int>(RESULT_ROWS));
}

// 1 when a row among the shear rows (shear) or the first n_r rows has a
// bolt count other than 0 and Bolts_Per_Row.
int Rows_Differ(const Component_Run *run, int shear) {
  const int bolts = run->side_data->Bolts_Per_Row;
  const int first = shear ? First_Shear_Row(run) : 0;
  const int end = shear ? Side_Rows(run) : Tension_Row_Count(run);
  for (int i = first; i < end; i++) {
    const int k = shear ? Shear_Bolts(run, i) : run->result->Tension_Bolts_Row[i];
    if (k != 0 && k != bolts) return 1;
  }
  return 0;
}

// The items of a row list after its heading: every row with bolts, value
// k/Bolts_Per_Row times the row value (the first listed row takes first, the
// others rest), four to a line; a line end closes the list.
void Print_Row_Items(const Component_Run *run, int shear, const char *symbol, double first,
                     double rest) {
  FILE *document = run->document;
  const int bolts = run->side_data->Bolts_Per_Row;
  const int start = shear ? First_Shear_Row(run) : 0;
  const int end = shear ? Side_Rows(run) : Tension_Row_Count(run);
  int items = 0;
  for (int i = start; i < end; i++) {
    const int k = shear ? Shear_Bolts(run, i) : run->result->Tension_Bolts_Row[i];
    if (k <= 0) continue;
    const char *separator = items == 0 ? "" : ",";
    if (items > 0 && items % 4 == 0) {
      Print_OLI_Text(document, "\n%s", Line_Prefix);
      separator = "";
    }
    const double value = (i == start ? first : rest) * k / bolts;
    Print_OLI_Text(document, "%s  %s,%d╬r = %.1lf kN", separator, symbol, i + 1, value * KN);
    items++;
  }
  Print_OLI_Text(document, "\n");
}

// Bolts_Per_Row divides the row values: below 1 the data check fails.
int Bolt_Count_Missing(const Component_Run *run) {
  return run->side_data->Bolts_Per_Row < 1;
}

double Product_t_fu(const Plate_Record &plate) {
  return plate.t * plate.material.design_fu;
}

// The plate that punching shear is checked in: the one with the smaller
// t·f_u, the column flange on equal products; a beam splice takes the end
// plate, flange angles end with the beam flange or one of the angle's legs.
Plate_Record Gk10_Punching_Plate(const Component_Run *run) {
  const Connection_Side &s = *run->side_data;
  const Profile_Record &column = run->column->Profile;
  const Plate_Record flange = Runner_Plate(column.t_fu, column.material);
  if (s.Connection_Kind == CONNECTION_END_PLATE) {
    Plate_Record end_plate;
    Copy_Plate_Record(&s.End_Plate, &end_plate);
    if (run->geometry->Configuration == JOINT_BEAM_SPLICE) return end_plate;
    return Product_t_fu(flange) <= Product_t_fu(end_plate) ? flange : end_plate;
  }
  const Profile_Record &angle = s.Angle;
  const Plate_Record leg = Runner_Plate(angle.t_fo, angle.material);
  const Plate_Record plate = Product_t_fu(flange) <= Product_t_fu(leg) ? flange : leg;
  const Profile_Record &beam = run->result->Side_Copy.Beam;
  const Plate_Record beam_flange = Runner_Plate(std::min(beam.t_fo, beam.t_fu), beam.material);
  const Plate_Record chosen = Product_t_fu(plate) > Product_t_fu(beam_flange) ? beam_flange : leg;
  const Plate_Record other_leg = Runner_Plate(angle.t_w, angle.material);
  return Product_t_fu(chosen) > Product_t_fu(other_leg) ? other_leg : chosen;
}

// Sub-heading of a pass of flange angles: emphasised above level 0, with a
// colon at level 0.
void Print_Pass_Heading(const Component_Run *run, const char *text) {
  if (run->detail > 0)
    Print_OLI_Text(run->document, "%s╬H%s\n", Line_Prefix, text);
  else
    Print_OLI_Text(run->document, "%s%s:\n", Line_Prefix, text);
}

// The level-0 line of a shear pass; the bolt count follows when some row
// of the side has another count.
void Print_Shear_Row_Line(const Component_Run *run, double value) {
  const int bolts = run->side_data->Bolts_Per_Row;
  Print_OLI_Text(run->document,
                 "%sAbschertragfähigkeit einer Schraubenreihe:  ▓F╬\\v,Rd╬r = %.1lf kN",
                 Line_Prefix, value * KN);
  for (int i = 0; i < Side_Rows(run); i++) {
    if (Shear_Bolts(run, i) != bolts) {
      Print_OLI_Text(run->document, "  (%d Schrauben)", bolts);
      break;
    }
  }
  Print_OLI_Text(run->document, "\n");
}

} // namespace

int Run_Gk9_Plate(Component_Run *run) {
  FILE *document = run->document;
  if (run->side_data->Connection_Kind > CONNECTION_WELDED) {
    Print_Calculation_Not_Done(document, "kein geschweißter Anschluss");
    return 0;
  }
  Gk9_Plate_Tension_Compression_Shear_Record record;
  Init_Gk9_Plate_Tension_Compression_Shear(&record);
  record.genormt = 0;
  record.gamma_M0 = run->model->Safety_Factors.gamma_M0;
  record.gamma_M2 = run->model->Safety_Factors.gamma_M2;
  // The beam's tension flange in the connection plane, without holes.
  const Profile_Record &section = run->result->Side_Copy.Connection_Section;
  Copy_Steel_Material_Record(&section.material, &record.Material);
  record.t = section.t_fo;
  record.b = section.b_fo;
  record.l = 2.0 * section.b_fo;
  record.Tension = 1;
  record.Compression = 0;
  record.Shear = 0;
  record.b_net = section.b_fo;
  record.Hole_Deduction = 0;
  const int prepared = Prepare_Gk9_Plate_Tension_Compression_Shear(
      &record, document, run->model->Output.additional_information, nullptr);
  Draw_Runner_Sketch(run, &record, nullptr);
  if (prepared) return Runner_Data_Check_Failed(run, 1, "");
  // The runner writes the result line itself: COMPUTE lists at level 0.
  const int status =
      Compute_Gk9_Plate_Tension_Compression_Shear(&record, run->detail != 0 ? document : nullptr, 0)
          ? 1
          : 0;
  run->result->Components.F_t_Rd_Plate = record.N_t_Rd;
  Set_Component_Bit(run);
  if (document)
    Print_OLI_Text(document, "%sTragfähigkeit des Zugflanschs:  F╬\\t,Rd╬r = %.1lf kN\n",
                   Line_Prefix, record.N_t_Rd * KN);
  return status;
}

int Run_Gk10_Bolts_Tension(Component_Run *run) {
  FILE *document = run->document;
  const Connection_Side &s = *run->side_data;
  if (s.Connection_Kind == CONNECTION_END_PLATE && Runner_Tension_Rows(run) <= 0) {
    Print_Calculation_Not_Done(document, "keine Schrauben zur Zugkraftübertragung vorhanden");
    return 0;
  }
  if (Bolt_Count_Missing(run))
    return Runner_Data_Check_Failed(run, 1, "(Anzahl Schrauben je Reihe)");
  Gk10_Bolts_Tension_Record record;
  Init_Gk10_Bolts_Tension(&record);
  record.genormt = 0;
  record.gamma_M2 = run->model->Safety_Factors.gamma_M2;
  record.gamma_M7 = run->model->Safety_Factors.gamma_M7;
  Copy_Bolt_Record(&s.Bolt, &record.Bolt);
  record.n = s.Bolts_Per_Row;
  record.Tension = 1;
  record.Punching = 1;
  const Plate_Record plate = Gk10_Punching_Plate(run);
  Copy_Plate_Record(&plate, &record.Plate);
  const int prepared = Prepare_Gk10_Bolts_Tension(
      &record, document, run->model->Output.additional_information, nullptr);
  Draw_Runner_Sketch(run, &record, nullptr);
  if (prepared) return Runner_Data_Check_Failed(run, prepared, "");
  const int status = run->detail == 0 ? Compute_Gk10_Bolts_Tension(&record, nullptr, 0)
                                      : Compute_Gk10_Bolts_Tension(&record, document, run->detail);
  const double F_row = record.F_t_Rd_Sum;
  run->result->Components.F_t_Rd_Bolt_Row = F_row;
  Set_Component_Bit(run);
  if (!document) return status;

  if (run->detail == 0) {
    // COMPUTE wrote nothing: the row values of the shear and the bending rows.
    if (run->result->n_v <= 0 || !Rows_Differ(run, 1)) {
      Print_OLI_Text(document,
                     "%sZugtragfähigkeit einer Schraubenreihe (Schub):  ▓F╬\\tp,Rd╬r = %.1lf kN\n",
                     Line_Prefix, F_row * KN);
    } else {
      Print_OLI_Text(document, "%sZugtragfähigkeiten je Reihe (Schub):", Line_Prefix);
      Print_Row_Items(run, 1, "▓F╬\\tp,Rd", F_row, F_row);
    }
    if (!Rows_Differ(run, 0)) {
      Print_OLI_Text(
          document, "%sZugtragfähigkeit einer Schraubenreihe (Biegung):  ▓F╬\\tp,Rd╬r = %.1lf kN\n",
          Line_Prefix, F_row * KN);
    } else {
      Print_OLI_Text(document, "%sZugtragfähigkeiten je Reihe (Biegung):", Line_Prefix);
      Print_Row_Items(run, 0, "▓F╬\\tp,Rd", F_row, F_row);
    }
  } else if (s.Bolts_Per_Row == 4) {
    // COMPUTE wrote the value of four bolts: the rows of fewer bolts.
    if (run->result->n_v > 0 && Rows_Differ(run, 1)) {
      Print_OLI_Text(document, "%sje Reihe (Schub):", Line_Prefix);
      Print_Row_Items(run, 1, "▓F╬\\tp,Rd", F_row, F_row);
    }
    if (Rows_Differ(run, 0)) {
      Print_OLI_Text(document, "%sje Reihe (Biegung):", Line_Prefix);
      Print_Row_Items(run, 0, "▓F╬\\tp,Rd", F_row, F_row);
    }
  }
  return status;
}

int Run_Gk11_Bolts_Shear(Component_Run *run) {
  FILE *document = run->document;
  const Connection_Side &s = *run->side_data;
  const int kind = s.Connection_Kind;
  if (kind == CONNECTION_END_PLATE && run->result->n_v <= 0) {
    Print_Calculation_Not_Done(document, "keine Schrauben zur Querkraftübertragung vorhanden");
    return 0;
  }
  if (Bolt_Count_Missing(run))
    return Runner_Data_Check_Failed(run, 1, "(Anzahl Schrauben je Reihe)");
  Gk11_Bolts_Shear_Record record;
  Init_Gk11_Bolts_Shear(&record);
  record.genormt = 0;
  record.gamma_M2 = run->model->Safety_Factors.gamma_M2;
  record.gamma_M3 = run->model->Safety_Factors.gamma_M3;
  record.Thread_In_Shear_Plane = s.Bolt_Thread ? THREAD_IN_SHEAR_PLANE : 0;
  Copy_Bolt_Record(&s.Bolt, &record.Bolt);
  record.m = 1;
  record.t_p = 0.0;
  record.n = s.Bolts_Per_Row;
  record.Tension_Check = 0;
  record.L_j = 0.0;
  if (s.Bolt.Preloaded && s.Bolt.Friction_Grip) record.Slip_Class = s.Slip_Class;

  const int angles = kind == CONNECTION_FLANGE_ANGLES;
  const int beam_pass = angles && s.Flange_Rows > 0;
  if (document && angles) {
    Print_Pass_Heading(run, "Schrauben am Stützenflansch");
    if (run->detail > 0 && beam_pass) Set_OLI_Indent(Get_OLI_Indent() + 0.3);
  }
  int status = Prepare_Gk11_Bolts_Shear(&record, document,
                                        run->model->Output.additional_information, nullptr);
  Draw_Runner_Sketch(run, &record, nullptr);
  if (status) {
    Runner_Data_Check_Failed(run, status, "");
    if (!beam_pass) return status;
  } else {
    status = run->detail == 0 ? Compute_Gk11_Bolts_Shear(&record, nullptr, 0)
                              : Compute_Gk11_Bolts_Shear(&record, document, run->detail);
    run->result->Components.F_v_Rd_Bolt_Row = record.F_v_Rd_Sum;
    Set_Component_Bit(run);
    if (document && run->detail == 0) Print_Shear_Row_Line(run, record.F_v_Rd_Sum);
  }

  if (beam_pass) {
    if (document) {
      if (run->detail > 0) {
        Set_OLI_Indent(Get_OLI_Indent() - 0.3);
        Print_Pass_Heading(run, "Schrauben am Trägerflansch");
        Set_OLI_Indent(Get_OLI_Indent() + 0.3);
      } else {
        Print_Pass_Heading(run, "Schrauben am Trägerflansch");
      }
    }
    Copy_Bolt_Record(&s.Flange_Bolt, &record.Bolt);
    if (Prepare_Gk11_Bolts_Shear(&record, run->detail > 0 ? document : nullptr,
                                 run->model->Output.additional_information, nullptr)) {
      status = Runner_Data_Check_Failed(run, 1, "");
    } else {
      const int computed = run->detail == 0
                               ? Compute_Gk11_Bolts_Shear(&record, nullptr, 0)
                               : Compute_Gk11_Bolts_Shear(&record, document, run->detail);
      if (computed) status = 1;
      run->result->Components.F_v_Rd_Bolt_Row_Beam = record.F_v_Rd_Sum;
      Set_Component_Bit(run);
      if (document && run->detail == 0) Print_Shear_Row_Line(run, record.F_v_Rd_Sum);
    }
    if (document && run->detail > 0) Set_OLI_Indent(Get_OLI_Indent() - 0.3);
  }

  // Four bolts per row: the shear rows of fewer bolts.
  if (document && run->detail >= 1 && status == 0 && s.Bolts_Per_Row == 4 && Rows_Differ(run, 1)) {
    const Side_Component_Results &c = run->result->Components;
    Print_OLI_Text(document, "%sje Reihe:", Line_Prefix);
    Print_Row_Items(run, 1, "▓F╬\\v,Rd", c.F_v_Rd_Bolt_Row,
                    angles ? c.F_v_Rd_Bolt_Row_Beam : c.F_v_Rd_Bolt_Row);
  }
  return status;
}
