// The handlers of the component runner, one per basic component, and the
// steps of the frame they share. One Component_Run carries the arguments of
// the runner and the switches formed from them.
#ifndef STAHL_EC3_ANSCHLUSS_RUNNER_COMPONENT_RUNNER_STEPS_H
#define STAHL_EC3_ANSCHLUSS_RUNNER_COMPONENT_RUNNER_STEPS_H

#include <cstdint>
#include <cstdio>

#include "material/plate.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"

struct Component_Run {
  int component; // 1 to 20
  const Joint_Model *model;
  const Joint_Geometry_Block *geometry; // &model->Geometry
  const Connection_Side *side_data;     // the side's Connection_Side
  const Column_Part *column;            // &geometry->Column
  int side;                             // 0 right, 1 left
  Combination_Result *results;
  Side_Result *result; // &results->Side[side]
  FILE *document;      // null: silent
  int detail;
  int sketch;           // the sketch switch of the caller
  int printing;         // a document and detail level > 0
  double sketch_margin; // vertical extra of the sketch: 0.6 for Gk 9 to 12, else 0
};

// Fills run with the runner's arguments and the switches formed from them
// (without results, no side block).
void Init_Component_Run(Component_Run *run, int component, const Joint_Model *model, int side,
                        Combination_Result *results, FILE *document, int detail, int sketch);

// One handler per component: preconditions, INIT, genormt 0 and the joint's
// partial factors, filling, PREPARE, sketch, data-check failure, COMPUTE and
// the copy-back with the bit in Computed_Components. The frame has written
// the heading and the preliminary values before and adds the final space
// after. The status of the component.
int Run_Gk1_Column_Web_Panel(Component_Run *run);
int Run_Gk2_Column_Web_Compression(Component_Run *run);
int Run_Gk3_Column_Web_Tension(Component_Run *run);
int Run_Gk4_Column_Flange(Component_Run *run);
int Run_Gk5_End_Plate(Component_Run *run);
int Run_Gk6_Flange_Cleat(Component_Run *run);
int Run_Gk7_Beam_Flange_Compression(Component_Run *run);
int Run_Gk8_Beam_Web_Tension(Component_Run *run);
int Run_Gk9_Plate(Component_Run *run);
int Run_Gk10_Bolts_Tension(Component_Run *run);
int Run_Gk11_Bolts_Shear(Component_Run *run);
int Run_Gk12_Plate_Bearing(Component_Run *run);
int Run_Gk15_Separating_Layer(Component_Run *run);
int Run_Gk19_Weld(Component_Run *run);
int Run_Gk20_Haunched_Beam(Component_Run *run);

// Departures of a component's sketch from the placement of its table row:
// the x origin moved right by x_shift times the scale, the first extent
// dropped, other margins for Open_Component_Sketch.
struct Runner_Sketch_Layout {
  double x_shift;      // in multiples of the scale (Gk 8: 1.2, Gk 12: 0.6)
  int drop_e1;         // the first extent taken as 0 (Gk 12)
  double margin_right; // Open_Component_Sketch's margins (0.6 each by default)
  double margin_top;
  double margin_right_extra; // 0 by default (Gk 19 of a welded splice: 9.0)
  double margin_bottom;      // the sketch margin of the run by default
};
// The default layout of run->component's sketch (margins 0.6, 0.6, 0 and
// run->sketch_margin, no shift).
Runner_Sketch_Layout Default_Runner_Sketch_Layout(const Component_Run *run);
// Step 8 for record, the component's record of run->component: ends the
// open text, takes the extents, opens the sketch with the placement of the
// component's table row (layout null: the default layout), draws and
// closes. Only with run->sketch and a document.
void Draw_Runner_Sketch(const Component_Run *run, void *record, const Runner_Sketch_Layout *layout);

// The data-check line ("Fehler beim Datencheck" with detail appended, ""
// for the plain line) with a document; returns status.
int Runner_Data_Check_Failed(const Component_Run *run, int status, const char *detail);
// A_vc of the column web: the profile's A_vz under the 2005 rules; under the
// newer rules t_w·h for a rolled column, t_w·(h - t_fo - t_fu) for a welded
// one.
double Runner_Column_Shear_Area(const Component_Run *run);
// The throat a of weld, 0 for a full-penetration butt weld (type 2, welded
// through).
double Runner_Weld_Throat(const Weld_Record *weld);
// The tension rows of the side: n_r with Rows_Individually, else n_t
// (held to 0 .. 20).
int Runner_Tension_Rows(const Component_Run *run);
// The supplementary web plates of the column (count > 0): the completed
// plate of Get_Web_Plate_Record, the weld throat a_s and, when a_s >
// 0.001, the joint's weld switches into welds_counted and weld_method.
void Runner_Column_Web_Plates(const Component_Run *run, int32_t *count, Plate_Record *plate,
                              double *a_s, int32_t *welds_counted, int32_t *weld_method);

// A plate of thickness t in material (the other dimensions 0), as the
// components take a column flange, an end plate or an angle leg.
Plate_Record Runner_Plate(double t, const Steel_Material_Record &material);

// The joint's filler metal into the three fields a record has for it, under
// the newer rules when the joint names one; otherwise they keep their INIT
// values.
template <class Record> void Runner_Set_Filler_Metal(const Component_Run *run, Record *record) {
  const double f_u_FM = Joint_Filler_Metal_fu(run->geometry);
  if (f_u_FM <= 0.0) return;
  record->Use_Filler_Metal = 1;
  record->Filler_Metal_User_Value = 1;
  record->f_u_FM = f_u_FM;
}

#endif
