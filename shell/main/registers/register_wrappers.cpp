// The wrappers of registers 2, 3 and 6: the column page and the two
// connection pages where the joint has them, the notice of the register
// otherwise.
#include "shell/main/registers/register_wrappers.h"

#include "material/bolt_input.h"
#include "material/steel_grade_input.h"
#include "platform/orvantwin/orvantwin.h"
#include "shell/main/registers/register_pages.h"
#include "shell/pages/column_page.h"
#include "shell/pages/connection_page.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/profile/profile_panel.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace {

// Shared by both planners: the column register shows it for cover-plate splices, the left
// connection register for joint kinds without a left page.
const char Not_Needed[] = "Parameter nicht erforderlich";

// The plan keeps only the pointer, so the text must outlive it; the callers here pass string
// constants. All other fields stay zero.
Register_Wrapper_Plan Notice(const char *text) {
  Register_Wrapper_Plan plan = {};
  plan.shows = REGISTER_SHOWS_NOTICE;
  plan.notice = text;
  return plan;
}

// Seven ints in a row: two swapped arguments still compile, so check the order against the struct
// at each call.
Register_Wrapper_Plan Connection_Page(int side, int first, int second, int profile_panel,
                                      int steel_slot, int bolt_slot) {
  Register_Wrapper_Plan plan = {};
  plan.shows = REGISTER_SHOWS_CONNECTION_PAGE;
  plan.side = side;
  plan.first = first;
  plan.second = second;
  plan.profile_panel = profile_panel;
  plan.steel_slot = steel_slot;
  plan.bolt_slot = bolt_slot;
  return plan;
}

// Only the right side's connection kind decides; the left side's is not looked at.
int Is_Cover_Plate_Splice(const Joint_Geometry_Block *g) {
  return g->Configuration == JOINT_BEAM_SPLICE &&
         g->Right_Side().Connection_Kind == CONNECTION_COVER_PLATES;
}

// The 0 or 1 returned also serves directly as a page argument, so it must stay a plain flag.
int Is_Corner_Or_T_Joint(const Joint_Geometry_Block *g) {
  return g->Configuration == JOINT_FRAME_CORNER || g->Configuration == JOINT_T_JOINT;
}

// The register's content 20 px below the displacement: the notice, or the
// page with its counters reset, at x 10 and X - 40 wide (X the sheet's
// right edge from the displacement).
int Build_Wrapped_Register(const Register_Wrapper_Plan &plan, int area, int dx, int dy, int x_max) {
  if (plan.shows == REGISTER_SHOWS_NOTICE) {
    Add_Text_to_Scrollable_View_Area(area, dx + 40, dy + 50, plan.notice, UI_Palette.UI_Font_Bold,
                                     UI_Palette.UI_Black, 0);
    return dy + 50 + 22;
  }
  // An empty plan adds no item and leaves the global counters as they were.
  if (plan.shows != REGISTER_SHOWS_COLUMN_PAGE && plan.shows != REGISTER_SHOWS_CONNECTION_PAGE)
    return dy + 20;
  // The counters are global state, so they are set before the page is filled. A column plan leaves
  // its three at zero.
  Reset_Item_Color_Cells();
  Set_Profile_Panel_Index(plan.profile_panel);
  Set_Steel_Grade_Input_Slot(plan.steel_slot);
  Set_Bolt_Input_Slot(plan.bolt_slot);
  Joint_Model *m = &Current_Joint_Model;
  // The right end stays at x_max - 30 whatever dx is: with x_max 999 and dx 5 the page starts at
  // 15, is 954 wide and ends at 969.
  const int width = x_max - dx - 40;
  int y = dy + 20;
  if (plan.shows == REGISTER_SHOWS_COLUMN_PAGE)
    return Fill_Column_Page(&m->Geometry, area, dx + 10, &y, 22, 18, width, 1, plan.first, 0,
                            m->Further_Settings);
  return Fill_Connection_Page(&m->Geometry, plan.side, area, dx + 10, &y, 22, 18, width, 1,
                              plan.first, plan.second, m->Further_Settings, m->Show_Graphics);
}

} // namespace

// The splice test comes first, so a cover-plate splice gets the notice even in beam-column mode,
// which otherwise shows the column page.
Register_Wrapper_Plan Plan_Column_Register(void) {
  const Joint_Geometry_Block *g = &Current_Joint_Model.Geometry;
  const int application = CurOb_Application_Number();
  if (application == APPLICATION_COVER_PLATES || Is_Cover_Plate_Splice(g))
    return Notice(Not_Needed);
  // Zeroed means REGISTER_SHOWS_NOTHING, which is what a mode matching neither branch returns,
  // such as the thermal layer.
  Register_Wrapper_Plan plan = {};
  if (application == APPLICATION_FRAME_CORNER) {
    plan.shows = REGISTER_SHOWS_COLUMN_PAGE;
    plan.first = 1;
  } else if (application == APPLICATION_BEAM_COLUMN) {
    plan.shows = REGISTER_SHOWS_COLUMN_PAGE;
    plan.first = Is_Corner_Or_T_Joint(g);
  }
  return plan;
}

Register_Wrapper_Plan Plan_Connection_Register(int side) {
  const Joint_Geometry_Block *g = &Current_Joint_Model.Geometry;
  const int application = CurOb_Application_Number();
  if (side == 0) {
    // Tested before the product mode, so a joint with only a left side gets this notice in every
    // mode.
    if (g->Sides == SIDES_LEFT) return Notice("Anschluss rechts nicht vorhanden");
    if (application == APPLICATION_FRAME_CORNER ||
        (application == APPLICATION_BEAM_COLUMN && Is_Corner_Or_T_Joint(g)))
      return Connection_Page(0, 1, 0, 3, 8, 0);
    // The second argument varies with the case: 3 for cover plates, 2 for the thermal layer,
    // otherwise 0.
    if (application == APPLICATION_BEAM_COLUMN && Is_Cover_Plate_Splice(g))
      return Connection_Page(0, 0, 3, 3, 8, 0);
    if (application == APPLICATION_THERMAL_LAYER) return Connection_Page(0, 0, 2, 3, 8, 0);
    if (application == APPLICATION_COVER_PLATES) return Connection_Page(0, 0, 3, 2, 2, 0);
    return Connection_Page(0, 0, 0, 3, 8, 0);
  }
  // Other modes leave the left register empty, without a notice.
  if (application != APPLICATION_BEAM_COLUMN && application != APPLICATION_FRAME_CORNER)
    return Register_Wrapper_Plan{};
  // A T-joint counts only in its vertical variant. This is tested before Sides, so a beam splice
  // gets the general notice even when it has only a right side.
  const int two_sided_kind = g->Configuration == JOINT_BEAM_TO_COLUMN ||
                             g->Configuration == JOINT_FRAME_CORNER ||
                             (g->Configuration == JOINT_T_JOINT && g->Variant == VARIANT_VERTICAL);
  if (!two_sided_kind) return Notice(Not_Needed);
  if (g->Sides == SIDES_RIGHT) return Notice("Anschluss links nicht vorhanden");
  const int flag = application == APPLICATION_FRAME_CORNER || Is_Corner_Or_T_Joint(g);
  // The left page starts its counters at 4, 10 and 2, apart from the right page's 3, 8 and 0.
  return Connection_Page(1, flag, 0, 4, 10, 2);
}

// The plan is made afresh on each build, so it follows the current joint and mode.
int Build_Page_Column(int area, int dx, int dy, int x_max, int y_max) {
  (void)y_max;
  return Build_Wrapped_Register(Plan_Column_Register(), area, dx, dy, x_max);
}

int Build_Page_Connection_Right(int area, int dx, int dy, int x_max, int y_max) {
  (void)y_max;
  return Build_Wrapped_Register(Plan_Connection_Register(0), area, dx, dy, x_max);
}

int Build_Page_Connection_Left(int area, int dx, int dy, int x_max, int y_max) {
  (void)y_max;
  return Build_Wrapped_Register(Plan_Connection_Register(1), area, dx, dy, x_max);
}
