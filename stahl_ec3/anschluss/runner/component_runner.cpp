// The component runner: the frame that every basic component of a side
// goes through (heading, preliminary values, dispatch to its handler, final
// space), the sketch step with its placement table, and the steps the
// handlers share.
#include "stahl_ec3/anschluss/runner/component_runner.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/components/gk10_bolts_tension.h"
#include "stahl_ec3/anschluss/components/gk11_bolts_shear.h"
#include "stahl_ec3/anschluss/components/gk12_plate_bearing.h"
#include "stahl_ec3/anschluss/components/gk15_separating_layer.h"
#include "stahl_ec3/anschluss/components/gk19_weld.h"
#include "stahl_ec3/anschluss/components/gk1_column_web_panel.h"
#include "stahl_ec3/anschluss/components/gk20_haunched_beam.h"
#include "stahl_ec3/anschluss/components/gk2_column_web_compression.h"
#include "stahl_ec3/anschluss/components/gk3_column_web_tension.h"
#include "stahl_ec3/anschluss/components/gk4_column_flange.h"
#include "stahl_ec3/anschluss/components/gk5_end_plate.h"
#include "stahl_ec3/anschluss/components/gk6_flange_cleat.h"
#include "stahl_ec3/anschluss/components/gk7_beam_flange_compression.h"
#include "stahl_ec3/anschluss/components/gk8_beam_web_tension.h"
#include "stahl_ec3/anschluss/components/gk9_plate.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/forces/preliminary_values.h"
#include "stahl_ec3/anschluss/runner/component_runner_steps.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/component_sketch/component_sketch_frame.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// A handler gets the filled run and returns a status that Compute_Basic_Component passes on
// unchanged, so 0 must mean success here as well.
typedef int (*Component_Handler)(Component_Run *run);

// The handler of each component number; numbers without a component have
// none and end after their heading.
struct Handler_Entry {
  int component;
  Component_Handler run;
};

// The table is searched by number, so the order of the entries has no effect and gaps such as 13,
// 14 and 16 to 18 need no placeholder. A component added here also needs an entry in Sketches if
// it is to be drawn; without one Draw_Runner_Sketch returns without drawing.
const Handler_Entry Handlers[] = {
    {1, Run_Gk1_Column_Web_Panel},
    {2, Run_Gk2_Column_Web_Compression},
    {3, Run_Gk3_Column_Web_Tension},
    {4, Run_Gk4_Column_Flange},
    {5, Run_Gk5_End_Plate},
    {6, Run_Gk6_Flange_Cleat},
    {7, Run_Gk7_Beam_Flange_Compression},
    {8, Run_Gk8_Beam_Web_Tension},
    {9, Run_Gk9_Plate},
    {10, Run_Gk10_Bolts_Tension},
    {11, Run_Gk11_Bolts_Shear},
    {12, Run_Gk12_Plate_Bearing},
    {15, Run_Gk15_Separating_Layer},
    {19, Run_Gk19_Weld},
    {20, Run_Gk20_Haunched_Beam},
};

// Linear search over the table. The result is nullptr for a number without an entry, for example
// 13, so the caller must test it before the call.
Component_Handler Find_Handler(int component) {
  for (const Handler_Entry &h : Handlers)
    if (h.component == component) return h.run;
  return nullptr;
}

// The extent and drawing routines of a component's sketch, called through
// the component's own record type.
template <class Record, void (*Extent)(Record *, double *, double *, double *, double *)>
void Sketch_Extent(void *record, double *e1, double *e2, double *e3, double *e4) {
  // The cast is unchecked: the record handed to Draw_Runner_Sketch must be of the type that the
  // table names for run->component. The typed routine is a template argument, so each instance is
  // a plain function with the common void pointer signature that the table can store.
  Extent(static_cast<Record *>(record), e1, e2, e3, e4);
}
template <class Record, void (*Draw)(Record *, FILE *, double, double, double, double, double, int)>
void Sketch_Draw(void *record, FILE *document, double scale, double x, double y, double margin_x,
                 double margin_y, int mode) {
  // The same unchecked cast as in Sketch_Extent applies to the drawing routine.
  Draw(static_cast<Record *>(record), document, scale, x, y, margin_x, margin_y, mode);
}

// Where the sketch's reference point lies: the right end of view 2 (e2),
// the same moved right by 1.2 times the scale, or the middle of view 1.
enum { ORIGIN_AT_E2 = 0, ORIGIN_AT_E2_SHIFTED = 1, ORIGIN_AT_HALF_E1 = 2 };

// One row of the placement table: how to measure a component's sketch, how to draw it, and where
// its reference point lies. In the table view 1 goes with the origin at half of e1, and view 2
// with one of the two origins at e2.
struct Sketch_Entry {
  int component;
  // Fills e1 and e2 with the widths of the two views; of e3 and e4 only the larger one is used
  // when the sketch is opened.
  void (*extent)(void *, double *, double *, double *, double *);
  void (*draw)(void *, FILE *, double, double, double, double, double, int);
  int origin; // ORIGIN_*
  int mode;   // view 1 (width e1) or view 2 (width e2)
};

// Record is named once and used for both wrappers, so the extent and the drawing routine of an
// entry cannot be given different record types.
#define SKETCH_ENTRY(n, Record, Extent, Draw, origin, mode)                                        \
  { n, Sketch_Extent<Record, Extent>, Sketch_Draw<Record, Draw>, origin, mode }

// Holds the same component numbers as Handlers; the two tables have to be kept in step by hand.
const Sketch_Entry Sketches[] = {
    SKETCH_ENTRY(1, Gk1_Column_Web_Panel_Shear_Record,
                 Calc_Gk1_Column_Web_Panel_Shear_Sketch_Extent,
                 Draw_Gk1_Column_Web_Panel_Shear_Sketch, ORIGIN_AT_E2, 2),
    SKETCH_ENTRY(2, Gk2_Column_Web_Compression_Record,
                 Calc_Gk2_Column_Web_Compression_Sketch_Extent,
                 Draw_Gk2_Column_Web_Compression_Sketch, ORIGIN_AT_E2, 2),
    SKETCH_ENTRY(3, Gk3_Column_Web_Tension_Record, Calc_Gk3_Column_Web_Tension_Sketch_Extent,
                 Draw_Gk3_Column_Web_Tension_Sketch, ORIGIN_AT_E2, 2),
    SKETCH_ENTRY(4, Gk4_Column_Flange_Bending_Record, Calc_Gk4_Column_Flange_Bending_Sketch_Extent,
                 Draw_Gk4_Column_Flange_Bending_Sketch, ORIGIN_AT_HALF_E1, 1),
    SKETCH_ENTRY(5, Gk5_End_Plate_Bending_Record, Calc_Gk5_End_Plate_Bending_Sketch_Extent,
                 Draw_Gk5_End_Plate_Bending_Sketch, ORIGIN_AT_HALF_E1, 1),
    SKETCH_ENTRY(6, Gk6_Flange_Cleat_Bending_Record, Calc_Gk6_Flange_Cleat_Bending_Sketch_Extent,
                 Draw_Gk6_Flange_Cleat_Bending_Sketch, ORIGIN_AT_HALF_E1, 1),
    SKETCH_ENTRY(7, Gk7_Beam_Flange_Web_Compression_Record,
                 Calc_Gk7_Beam_Flange_Web_Compression_Sketch_Extent,
                 Draw_Gk7_Beam_Flange_Web_Compression_Sketch, ORIGIN_AT_HALF_E1, 1),
    SKETCH_ENTRY(8, Gk8_Beam_Web_Tension_Record, Calc_Gk8_Beam_Web_Tension_Sketch_Extent,
                 Draw_Gk8_Beam_Web_Tension_Sketch, ORIGIN_AT_E2_SHIFTED, 2),
    SKETCH_ENTRY(9, Gk9_Plate_Tension_Compression_Shear_Record,
                 Calc_Gk9_Plate_Tension_Compression_Shear_Sketch_Extent,
                 Draw_Gk9_Plate_Tension_Compression_Shear_Sketch, ORIGIN_AT_HALF_E1, 1),
    SKETCH_ENTRY(10, Gk10_Bolts_Tension_Record, Calc_Gk10_Bolts_Tension_Sketch_Extent,
                 Draw_Gk10_Bolts_Tension_Sketch, ORIGIN_AT_HALF_E1, 1),
    SKETCH_ENTRY(11, Gk11_Bolts_Shear_Record, Calc_Gk11_Bolts_Shear_Sketch_Extent,
                 Draw_Gk11_Bolts_Shear_Sketch, ORIGIN_AT_HALF_E1, 1),
    SKETCH_ENTRY(12, Gk12_Plate_Bearing_Record, Calc_Gk12_Plate_Bearing_Sketch_Extent,
                 Draw_Gk12_Plate_Bearing_Sketch, ORIGIN_AT_E2, 2),
    SKETCH_ENTRY(15, Gk15_End_Plate_Separating_Layer_Record,
                 Calc_Gk15_End_Plate_Separating_Layer_Sketch_Extent,
                 Draw_Gk15_End_Plate_Separating_Layer_Sketch, ORIGIN_AT_HALF_E1, 1),
    SKETCH_ENTRY(19, Gk19_Weld_Record, Calc_Gk19_Weld_Sketch_Extent, Draw_Gk19_Weld_Sketch,
                 ORIGIN_AT_HALF_E1, 1),
    SKETCH_ENTRY(20, Gk20_Haunched_Beam_Compression_Record,
                 Calc_Gk20_Haunched_Beam_Compression_Sketch_Extent,
                 Draw_Gk20_Haunched_Beam_Compression_Sketch, ORIGIN_AT_HALF_E1, 1),
};

#undef SKETCH_ENTRY

// Returns a pointer into the constant table, which stays valid for the whole program run, or
// nullptr for a number without a sketch.
const Sketch_Entry *Find_Sketch(int component) {
  for (const Sketch_Entry &s : Sketches)
    if (s.component == component) return &s;
  return nullptr;
}

// Step 1: end the open text, reserve room for the sketch or the text, and
// the heading: a chapter heading from detail level 1, else the underlined
// short line.
void Print_Component_Heading(const Component_Run *run) {
  FILE *document = run->document;
  End_OLI_Text(document);
  // The space is requested before the heading is printed, so that the heading and what follows it
  // are counted together: 8 cm with a sketch, 3 cm without.
  OLI_reserveSpaceCM(document, run->sketch ? 8.0f : 3.0f);
  // Longer names are cut by snprintf at 159 characters plus the terminator.
  char heading[160];
  if (run->detail >= 1) {
    snprintf(heading, sizeof heading, "Gk %d: %s", run->component,
             Get_Component_Name(run->component, 0));
    // The text goes through "%s" so that a percent sign in a component name is not taken as a
    // format.
    Print_Heading(document, Heading_Level, "%s", heading);
    Add_OLI_Space_Before(0.3);
  } else {
    snprintf(heading, sizeof heading, "Gk %d: %s", run->component,
             Get_Component_Name(run->component, 1));
    Print_OLI_Text(document, "%s╬_%s\n", Line_Prefix, heading);
  }
}

} // namespace

// Fills the run with pointers into model and results; it owns neither, so both must outlive the
// run. model must not be null and side must be a valid index, because neither is checked here.
// results may be null, and result is then null too.
void Init_Component_Run(Component_Run *run, int component, const Joint_Model *model, int side,
                        Combination_Result *results, FILE *document, int detail, int sketch) {
  run->component = component;
  run->model = model;
  run->geometry = &model->Geometry;
  run->side_data = &model->Geometry.Side[side];
  run->column = &model->Geometry.Column;
  run->side = side;
  run->results = results;
  run->result = results ? &results->Side[side] : nullptr;
  run->document = document;
  run->detail = detail;
  run->sketch = sketch;
  // False at detail level 0 even with a document, although the short heading line is still printed
  // in that case.
  run->printing = document && detail > 0;
  // Components 9 to 12 get 0.6, the others 0. Default_Runner_Sketch_Layout takes the value over as
  // the bottom margin.
  run->sketch_margin = component >= 9 && component <= 12 ? 0.6 : 0.0;
}

int Compute_Basic_Component(int component, const Joint_Model *model, int side,
                            Combination_Result *results, FILE *document, int detail, int sketch) {
  // Rejected before Init_Component_Run, which dereferences model and indexes with side; nothing
  // has been printed at this point.
  if (!model || !results || side < SIDE_RIGHT || side >= SIDE_COUNT) return 1;
  Component_Run run;
  Init_Component_Run(&run, component, model, side, results, document, detail, sketch);

  if (document) Print_Component_Heading(&run);
  // Runs after the heading so that its output stands below it, and before the handler is looked
  // up, so it also runs for a number that has none.
  Calc_Joint_Preliminary_Values(run.geometry, side, component, results,
                                model->Verify_Haunch_Connection, model->Safety_Factors.gamma_M0,
                                document, detail);
  const Component_Handler handler = Find_Handler(component);
  // A number without a handler counts as done and gives 0.
  const int status = handler ? handler(&run) : 0;
  // The closing space does not depend on status, so it also follows a failed component.
  if (document && detail > 0) Add_OLI_Space_Before(0.3);
  return status;
}

// Starting values that a handler can alter before passing the layout to Draw_Runner_Sketch. A null
// run is allowed and gives a bottom margin of 0; component 10 gives 0.6, component 4 gives 0.
Runner_Sketch_Layout Default_Runner_Sketch_Layout(const Component_Run *run) {
  Runner_Sketch_Layout layout;
  layout.x_shift = 0.0;
  layout.drop_e1 = 0;
  layout.margin_right = 0.6;
  layout.margin_top = 0.6;
  layout.margin_right_extra = 0.0;
  layout.margin_bottom = run ? run->sketch_margin : 0.0;
  return layout;
}

// Measures the record, opens the graphic, places the reference point and draws. It does nothing if
// the run, record, sketch switch, document or table entry is missing. A null layout means the
// default one.
void Draw_Runner_Sketch(const Component_Run *run, void *record,
                        const Runner_Sketch_Layout *layout) {
  if (!run || !record || !run->sketch || !run->document) return;
  const Sketch_Entry *entry = Find_Sketch(run->component);
  if (!entry) return;
  const Runner_Sketch_Layout own = layout ? *layout : Default_Runner_Sketch_Layout(run);
  FILE *document = run->document;
  End_OLI_Text(document);
  double e1 = 0.0, e2 = 0.0, e3 = 0.0, e4 = 0.0;
  entry->extent(record, &e1, &e2, &e3, &e4);
  // Must come before the width and the origin are derived, as both use e1: a dropped e1 also moves
  // an origin at half of e1 to 0.
  if (own.drop_e1) e1 = 0.0;
  // View 1 is e1 wide, view 2 e2; the extent not drawn counts 0.
  const double left = entry->mode == 1 ? e1 : 0.0;
  const double right = entry->mode == 1 ? 0.0 : e2;
  const double scale =
      Open_Component_Sketch(left, right, std::max(e3, e4), own.margin_right, own.margin_top,
                            own.margin_right_extra, own.margin_bottom, 0.0, document);
  // With e1 = 10 the middle of view 1 gives x = 5. With e2 = 8 and scale 2 the plain origin gives
  // 8 and the shifted one 8 + 1.2 * 2 = 10.4.
  double x = entry->origin == ORIGIN_AT_HALF_E1 ? e1 / 2.0 : e2;
  if (entry->origin == ORIGIN_AT_E2_SHIFTED) x += 1.2 * scale;
  // x_shift is multiplied by the scale like the 1.2 above, so it can only be applied once the
  // sketch has been opened.
  x += own.x_shift * scale;
  // No graphic is open without a size: nothing to draw into.
  if (scale > 0.0) entry->draw(record, document, scale, x, 0.0, 0.6, 0.6, entry->mode);
  // Called for a scale of 0 too, so each opening call is paired with a closing one.
  Close_Component_Sketch(document);
}

// Prints the message and hands status back unchanged, so a handler can report and leave in one
// return statement. The caller must pass a non-zero status for the failure to be seen.
int Runner_Data_Check_Failed(const Component_Run *run, int status, const char *detail) {
  Print_Data_Check_Error(run->document, detail ? detail : "");
  return status;
}

// With t_w = 1, h = 30 and both flanges 2 thick, a rolled section gives 1 * 30 = 30 and any other
// 1 * (30 - 2 - 2) = 26. For EC3_NAD_Version 0 the area stored in the profile is used instead.
double Runner_Column_Shear_Area(const Component_Run *run) {
  const Profile_Record &c = run->column->Profile;
  if (EC3_NAD_Version == 0) return c.A_vz;
  return c.rolled ? c.t_w * c.h : c.t_w * (c.h - c.t_fo - c.t_fu);
}

// A missing weld and a butt weld with full penetration both give 0; a butt weld without full
// penetration still returns its a.
double Runner_Weld_Throat(const Weld_Record *weld) {
  if (!weld || (weld->type == WELD_BUTT && weld->full_penetration)) return 0.0;
  return weld->a;
}

// The count is held between 0 and RESULT_ROWS, so it can serve as a loop bound for that many rows.
// run->result must be set.
int Runner_Tension_Rows(const Component_Run *run) {
  const Side_Result *r = run->result;
  const int n = run->geometry->Rows_Individually ? r->n_r : r->n_t;
  return n < 0 ? 0 : n > RESULT_ROWS ? RESULT_ROWS : n;
}

// Without web plates the function returns before writing any output, so the caller must give all
// of them starting values.
void Runner_Column_Web_Plates(const Component_Run *run, int32_t *count, Plate_Record *plate,
                              double *a_s, int32_t *welds_counted, int32_t *weld_method) {
  const Column_Part &column = *run->column;
  if (column.Web_Plate_Count <= 0) return;
  int n = 0;
  Get_Web_Plate_Record(run->geometry, run->side, run->result->Mirrored, &n, column.Web_Plate_Weld,
                       plate, 0);
  *count = n;
  *a_s = column.Web_Plate_Weld;
  // A weld of 0.001 or less counts as none: plate, count and a_s are set, but welds_counted and
  // weld_method keep the caller's values.
  if (column.Web_Plate_Weld > 0.001) {
    *welds_counted = run->geometry->Local_Weld_Resistance;
    *weld_method = run->model->Weld_Method;
  }
}

// Only the thickness and the material come from the arguments; the other fields stay as
// Init_Plate_Record leaves them, which is why it is called first.
Plate_Record Runner_Plate(double t, const Steel_Material_Record &material) {
  Plate_Record plate;
  Init_Plate_Record(&plate);
  plate.t = t;
  Copy_Steel_Material_Record(&material, &plate.material);
  return plate;
}
