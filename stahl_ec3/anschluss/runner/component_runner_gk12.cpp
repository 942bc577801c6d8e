// The runner's set-up of the plate in bearing (Gk 12): per shear row of an
// end plate the end-plate and the column-flange pass, with the block tearing
// of the 2005 rules; for flange angles the leg at the column flange and the
// leg at the beam flange.
#include <algorithm>

#include "material/bolt_slip.h"
#include "stahl_ec3/anschluss/components/gk12_plate_bearing.h"
#include "stahl_ec3/anschluss/runner/component_runner_steps.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double KN = 0.001;
const double FORCE_LIMIT = 0.001; // V_d within ±0.001 N counts as 0
const double ABSENT = 0.001;

void Set_Component_Bit(Component_Run *run) {
  run->result->Computed_Components |= 1 << (run->component - 1);
}

// The side's rows held to the room of the row arrays.
int Side_Rows(const Component_Run *run) {
  return std::clamp(static_cast<int>(run->side_data->Row_Count), 0, static_cast<int>(RESULT_ROWS));
}

int Shear_Row_Count(const Component_Run *run) {
  return std::clamp(static_cast<int>(run->result->n_v), 0, Side_Rows(run));
}

// Spacing between row i and row i + 1 of the side model; 0 where row i + 1
// does not exist.
double Spacing_Below(const Component_Run *run, int i) {
  if (i < 0 || i + 1 >= Side_Rows(run)) return 0.0;
  return run->result->p_rows[i];
}

double Product_t_fy(const Plate_Record &plate) {
  return plate.t * plate.material.design_fy;
}

Plate_Record Column_Flange(const Component_Run *run) {
  const Profile_Record &column = run->column->Profile;
  return Runner_Plate(column.t_fu, column.material);
}

// The plate in bearing of the filled record: the one with the smaller t·f_y,
// the column flange on equal products; a beam splice takes the end plate.
Plate_Record Bearing_Plate(const Component_Run *run) {
  const Connection_Side &s = *run->side_data;
  const Plate_Record flange = Column_Flange(run);
  if (s.Connection_Kind == CONNECTION_END_PLATE) {
    Plate_Record end_plate;
    Copy_Plate_Record(&s.End_Plate, &end_plate);
    if (run->geometry->Configuration == JOINT_BEAM_SPLICE) return end_plate;
    return Product_t_fy(flange) <= Product_t_fy(end_plate) ? flange : end_plate;
  }
  const Plate_Record leg = Runner_Plate(s.Angle.t_fo, s.Angle.material);
  return Product_t_fy(flange) <= Product_t_fy(leg) ? flange : leg;
}

// The V_d note of a pass heading at levels above 1, then the colon.
void Print_Pass_Heading(const Component_Run *run, const char *text) {
  Print_OLI_Text(run->document, "%s%s", Line_Prefix, text);
  if (run->detail > 1)
    Print_OLI_Text(run->document, " ╬S(für V╬\\b╬r╬S %s 0)╬r",
                   run->result->V_d < -FORCE_LIMIT ? "<" : "‗");
  Print_OLI_Text(run->document, ":\n");
}

// Sub-heading of a flange-angle leg: emphasised above level 0, with a colon
// at level 0.
void Print_Leg_Heading(const Component_Run *run, const char *text) {
  if (run->detail > 0)
    Print_OLI_Text(run->document, "%s╬H%s\n", Line_Prefix, text);
  else
    Print_OLI_Text(run->document, "%s%s:\n", Line_Prefix, text);
}

// One failure form of the runner's block tearing (centric); the smaller
// result replaces the row value. A form without a net tension length does
// not exist and is passed over. thickness names t in the printed areas.
void Block_Tearing_Form(const Component_Run *run, FILE *document, int form, const char *thickness,
                        const Plate_Record &plate, double l_nt, double l_nv, double l_gv,
                        double *row_value) {
  if (l_nt <= ABSENT) return;
  const double t = plate.t;
  if (document) {
    Print_OLI_Text(document, "%sVersagensform %d: ", Line_Prefix, form);
    if (run->detail > 1) {
      Print_OLI_Text(document, "Zug: A╬\\nt╬r = t╬\\%s╬r%sb╬\\net╬r = %.2lf cm²", thickness,
                     Mult_Dot, t * l_nt * 0.01);
      if (l_nv > ABSENT || l_gv > ABSENT) {
        Print_OLI_Text(document, ", Schub: A╬\\nv╬r = t╬\\%s╬r%sh╬\\net╬r = %.2lf cm²", thickness,
                       Mult_Dot, t * l_nv * 0.01);
        if (EC3_NAD_Version != 0)
          Print_OLI_Text(document, ",  A╬\\gv╬r = t╬\\%s╬r%sh╬\\brut╬r = %.2lf cm²", thickness,
                         Mult_Dot, t * l_gv * 0.01);
      }
    }
    Print_OLI_Text(document, "\n");
  }
  const Safety_Factor_Record &gamma = run->model->Safety_Factors;
  const double V = Calc_Block_Tearing_Resistance(1, t, l_nt, l_nv, l_gv, plate.material.design_fy,
                                                 plate.material.design_fu, gamma.gamma_M0,
                                                 gamma.gamma_M2, document, run->detail);
  if (V < *row_value) *row_value = V;
}

void Print_Block_Tearing_Heading(FILE *document) {
  if (!document) return;
  Print_OLI_Text(document, "%sBlockversagen von Schraubengruppen:\n", Line_Prefix);
  Print_OLI_Text(document, "%s╬SSchubversagen in Kombination mit Zugversagen des Blechs\n",
                 Line_Prefix);
}

void Print_Block_Tearing_Result(FILE *document, double value) {
  if (!document) return;
  Print_OLI_Text(document,
                 "%sLochleibungstragfähigkeit einschl. Blockversagen:  "
                 "min(▓F╬\\b,Rd╬r,V╬\\eff,Rd╬r) = %.1lf kN\n",
                 Line_Prefix, value * KN);
}

// The runner's own block tearing: 2005 rules only, with an end distance,
// unless the joint switches it off.
int Runner_Block_Tearing(const Component_Run *run, double e1) {
  return EC3_NAD_Version == 0 && e1 > ABSENT && !run->geometry->No_Block_Tearing;
}

// One shear row r of an end plate: the end-plate pass with its block
// tearing, then in joints at a column the column-flange pass with its block
// tearing. record carries the row's n_s2 and e2. 1 when a COMPUTE failed.
int Run_End_Plate_Row(Component_Run *run, Gk12_Plate_Bearing_Record *record, int r, double e_u) {
  const Connection_Side &s = *run->side_data;
  const Side_Result &R = *run->result;
  const int rows = Side_Rows(run);
  const int at_column = run->geometry->Configuration == JOINT_BEAM_TO_COLUMN ||
                        run->geometry->Configuration == JOINT_FRAME_CORNER;
  FILE *document = run->detail != 0 ? run->document : nullptr;
  const double V_d = R.V_d;
  const double indent = Get_OLI_Indent();
  int failed = 0;
  double *row_value = &run->result->Components.F_b_Rd_Row[r];

  if (document) {
    Print_OLI_Text(document, "%s%sReihe %d\n", Line_Prefix, run->detail == 1 ? "" : "╬H", r + 1);
    Set_OLI_Indent(indent + 0.3);
  }

  // End-plate pass: the end distance and spacing in the direction of V_d.
  if (at_column) Copy_Plate_Record(&s.End_Plate, &record->Plate);
  record->e1 = 0.0;
  if (r == 0 && V_d > FORCE_LIMIT && R.e_o < R.h_po) record->e1 = R.e_o;
  if (r == rows - 1 && V_d < -FORCE_LIMIT && R.h_pu > e_u) record->e1 = e_u;
  record->p1 = 0.0;
  if (V_d > FORCE_LIMIT) record->p1 = Spacing_Below(run, r - 1);
  if (V_d < -FORCE_LIMIT) record->p1 = Spacing_Below(run, r);
  if (document && at_column) {
    Print_Pass_Heading(run, "Stirnblech");
    Set_OLI_Indent(indent + 0.6);
  }
  if (Compute_Gk12_Plate_Bearing(record, document, run->detail)) failed = 1;
  *row_value = record->F_b_Rd_Sum;
  Set_Component_Bit(run);

  const double d0 = record->Bolt.d + record->Bolt.Delta_d;
  if (Runner_Block_Tearing(run, record->e1)) {
    const double e1 = record->e1;
    const double l_nv = 2.0 * (e1 - d0 / 2.0), l_gv = 2.0 * e1;
    const Plate_Record &p = s.End_Plate;
    Print_Block_Tearing_Heading(document);
    Block_Tearing_Form(run, document, 1, "p", p, p.b - 2.0 * s.Edge_E2 - d0, l_nv, l_gv, row_value);
    Block_Tearing_Form(run, document, 2, "p", p, 2.0 * (record->e2 - d0 / 2.0), l_nv, l_gv,
                       row_value);
    Block_Tearing_Form(run, document, 3, "p", p, p.b - 2.0 * d0, 0.0, 0.0, row_value);
    Print_Block_Tearing_Result(document, *row_value);
  }

  if (at_column) {
    // Column-flange pass: the flange is loaded against the end plate, its
    // end distance lies above the first row.
    if (document) Set_OLI_Indent(indent + 0.3);
    const Profile_Record &column = run->column->Profile;
    record->Plate = Column_Flange(run);
    record->e1 = 0.0;
    if (r == 0 && V_d < -FORCE_LIMIT && R.Column_End_Distance > ABSENT &&
        (run->column->Transverse_Stiffeners == 0 ||
         R.e_o < R.Side_Copy.Connection_Section.t_fo / 2.0 + R.h_po))
      record->e1 = R.Column_End_Distance;
    record->p1 = 0.0;
    if (V_d > FORCE_LIMIT && r > 0) record->p1 = Spacing_Below(run, r);
    // The spacing of rows r + 1 and r + 2, only where row r + 2 exists.
    if (V_d < -FORCE_LIMIT) record->p1 = Spacing_Below(run, r + 1);
    if (document) {
      Print_Pass_Heading(run, "Stützenflansch");
      Set_OLI_Indent(indent + 0.6);
    }
    if (Compute_Gk12_Plate_Bearing(record, document, run->detail)) failed = 1;
    *row_value = std::min(*row_value, record->F_b_Rd_Sum);

    if (Runner_Block_Tearing(run, record->e1)) {
      const double e1 = record->e1;
      const double l_nt = 2.0 * ((column.b_fu - s.End_Plate.b) / 2.0 + s.Edge_E2 - d0 / 2.0);
      Print_Block_Tearing_Heading(document);
      Block_Tearing_Form(run, document, 1, "f", record->Plate, l_nt, 2.0 * (e1 - d0 / 2.0),
                         2.0 * e1, row_value);
      Print_Block_Tearing_Result(document, *row_value);
    }
  }
  if (document) Set_OLI_Indent(indent);
  return failed;
}

// The line of one row's bearing value.
void Print_Row_Lines(const Component_Run *run, const int *computed) {
  const Side_Component_Results &c = run->result->Components;
  for (int r = 0; r < Side_Rows(run); r++)
    if (computed[r])
      Print_OLI_Text(run->document, "%s▓F╬\\b,Rd,%d╬r = %.2lf kN\n", Line_Prefix, r + 1,
                     c.F_b_Rd_Row[r] * KN);
}

int Run_End_Plate(Component_Run *run, Gk12_Plate_Bearing_Record *record, double e_u) {
  const Connection_Side &s = *run->side_data;
  const Side_Result &R = *run->result;
  FILE *document = run->document;
  const int rows = Side_Rows(run), n_v = Shear_Row_Count(run);
  const double indent = Get_OLI_Indent();
  if (document && run->detail == 0) {
    Print_OLI_Text(document, "%sLochleibungstragfähigkeit (je Schraubenreihe)\n", Line_Prefix);
    Set_OLI_Indent(indent + 0.3);
  }
  int status = 0;
  int computed[RESULT_ROWS] = {};
  for (int r = rows - n_v; r < rows; r++) {
    const int k = run->geometry->Simplified_Shear ? s.Bolts_Per_Row : R.Shear_Bolts_Row[r];
    if (k == 0) continue;
    if (s.Bolts_Per_Row == 4) {
      record->n_s2 = k;
      record->e2 = k == 2 && R.Row_Inner_Pair[r] ? s.Edge_E2 + s.Bolt_Spacing_W2 : s.Edge_E2;
    }
    record->Row_Label = r + 1;
    if (Run_End_Plate_Row(run, record, r, e_u)) status = 1;
    computed[r] = 1;
  }
  if (document && run->detail == 0) {
    if (n_v >= 2) Print_Row_Lines(run, computed);
    Set_OLI_Indent(indent);
  } else if (document && n_v >= 2) {
    Print_OLI_Text(document, "%s╬HLochleibungstragfähigkeiten (%d Reihen)\n", Line_Prefix, n_v);
    Set_OLI_Indent(indent + 0.3);
    Print_Row_Lines(run, computed);
    Set_OLI_Indent(indent);
  }
  return status;
}

// The two legs of flange angles; prepared is the status of the record's
// PREPARE, which the leg at the column flange shares.
int Run_Flange_Angles(Component_Run *run, Gk12_Plate_Bearing_Record *record, int prepared) {
  const Connection_Side &s = *run->side_data;
  FILE *document = run->document;
  FILE *compute_document = run->detail != 0 ? document : nullptr;
  const int beam_leg = s.Flange_Rows >= 1;
  int status = 0;
  if (document) {
    Print_Leg_Heading(run, "Schenkel am Stützenflansch");
    if (run->detail > 0 && beam_leg) Set_OLI_Indent(Get_OLI_Indent() + 0.3);
  }
  if (prepared) {
    status = Runner_Data_Check_Failed(run, prepared, "");
  } else {
    if (Compute_Gk12_Plate_Bearing(record, compute_document, run->detail)) status = 1;
    run->result->Components.F_b_Rd_Column = record->F_b_Rd_Sum;
    Set_Component_Bit(run);
    if (document && run->detail == 0)
      Print_OLI_Text(document,
                     "%sLochleibungstragfähigkeit einer Schraubenreihe:  ▓F╬\\b,Rd╬r = %.1lf kN\n",
                     Line_Prefix, record->F_b_Rd_Sum * KN);
  }
  if (!beam_leg) return status;

  if (document) {
    if (run->detail > 0) {
      Set_OLI_Indent(Get_OLI_Indent() - 0.3);
      Print_Leg_Heading(run, "Schenkel am Trägerflansch");
      Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    } else {
      Print_Leg_Heading(run, "Schenkel am Trägerflansch");
    }
  }
  record->e1 = s.Flange_Row_Edge;
  record->p1 = s.Flange_Rows > 1 ? s.Flange_Row_Spacing : 0.0;
  Copy_Bolt_Record(&s.Flange_Bolt, &record->Bolt);
  if (Prepare_Gk12_Plate_Bearing(record, compute_document,
                                 run->model->Output.additional_information, nullptr)) {
    status = Runner_Data_Check_Failed(run, 1, "");
  } else {
    if (Compute_Gk12_Plate_Bearing(record, compute_document, run->detail)) status = 1;
    run->result->Components.F_b_Rd_Beam = record->F_b_Rd_Sum;
    Set_Component_Bit(run);
    if (document && run->detail == 0)
      Print_OLI_Text(document,
                     "%sLochleibungstragfähigkeit einer Schraubenreihe:  ▓F╬\\b,Rd╬r = %.1lf kN\n",
                     Line_Prefix, record->F_b_Rd_Sum * KN);
  }
  if (document && run->detail > 0) Set_OLI_Indent(Get_OLI_Indent() - 0.3);
  return status;
}

} // namespace

int Run_Gk12_Plate_Bearing(Component_Run *run) {
  const Connection_Side &s = *run->side_data;
  const Side_Result &R = *run->result;
  const int kind = s.Connection_Kind;
  const int end_plate = kind == CONNECTION_END_PLATE;
  if (end_plate && R.n_v <= 0) {
    Print_Calculation_Not_Done(run->document, "keine Schrauben zur Querkraftübertragung vorhanden");
    return 0;
  }
  if (s.Bolts_Per_Row < 1) return Runner_Data_Check_Failed(run, 1, "(Anzahl Schrauben je Reihe)");

  Gk12_Plate_Bearing_Record record;
  Init_Gk12_Plate_Bearing(&record);
  record.genormt = 0;
  record.gamma_M2 = run->model->Safety_Factors.gamma_M2;
  Copy_Bolt_Record(&s.Bolt, &record.Bolt);
  record.n_s1 = 1;
  record.Shear_Planes = 1;
  record.n_s2 = s.Bolts_Per_Row;
  record.Single_Lap_Check = 0;
  record.t_p = 0.0;
  record.Limit_Bearing_Deformation = 0;
  record.Long_Joint = 0;
  record.e2 = s.Edge_E2;
  // Across the force: the width of the end plate or of the angle.
  const double width = end_plate ? s.End_Plate.b : s.Angle_Length;
  if (s.Bolts_Per_Row == 4)
    record.p2 = std::min(s.Bolt_Spacing_W2, width - 2.0 * (s.Edge_E2 + s.Bolt_Spacing_W2));
  else
    record.p2 = width - 2.0 * s.Edge_E2;
  record.Plate = Bearing_Plate(run);

  // The end plate below the last row: e_u' (never negative).
  double e_u = 0.0;
  if (end_plate) {
    const int rows = Side_Rows(run);
    double r = s.End_Plate.l - R.e_o;
    for (int i = 0; i + 1 < rows; i++) r -= R.p_rows[i];
    e_u = std::max(r, 0.0);
    record.e1 = r >= 0.0 && r < R.h_pu ? r : 0.0;
    if (Shear_Row_Count(run) == rows && R.e_o < R.h_po && record.e1 > R.e_o) record.e1 = R.e_o;
    record.p1 = 0.0;
    for (int i = std::max(1, rows - Shear_Row_Count(run)); i < rows; i++)
      if (i == std::max(1, rows - Shear_Row_Count(run)) || R.p_rows[i - 1] < record.p1)
        record.p1 = R.p_rows[i - 1];
  } else {
    record.e1 = R.e_o;
    record.p1 = 0.0;
  }
  record.Block_Tearing =
      end_plate && EC3_NAD_Version != 0 && !run->geometry->No_Block_Tearing ? 1 : 0;

  const int prepared = Prepare_Gk12_Plate_Bearing(
      &record, run->document, run->model->Output.additional_information, nullptr);
  if (!prepared) {
    Runner_Sketch_Layout layout = Default_Runner_Sketch_Layout(run);
    layout.drop_e1 = 1;
    layout.x_shift = 0.6;
    Draw_Runner_Sketch(run, &record, &layout);
  }
  if (end_plate) {
    if (prepared) return Runner_Data_Check_Failed(run, 1, "");
    return Run_End_Plate(run, &record, e_u);
  }
  if (kind == CONNECTION_FLANGE_ANGLES) return Run_Flange_Angles(run, &record, prepared);
  return 0;
}
