// The page side of the edited joint and the two directions between pages
// and model at the model's level: the uniform bolt, the geometry, the load
// table being edited and the component check boxes; the once-per-run
// decision on the beams of a cover-plate splice; the joint picture of a
// page, which redraws through a packing and an unpacking of the geometry.
#include "shell/transfer/page_transfer.h"

#include "material/bolt_input.h"
#include "shell/drawing/joint_screen.h"
#include "shell/transfer/page_transfer_int.h"
#include "stahl_ec3/anschluss/loads/edit_lasten.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/profile/profile_record.h"
#include "widgets/viewarea.h"

Joint_Page_State Page_State = {};
int Component_Selection_Flags[COMPONENT_CATALOGUE_SIZE] = {};
int Component_Preset_Request = 0;
int Import_Request = 0;
int Export_Request = 0;
int Copy_From_Left = 0;
int Copy_From_Right = 0;
int Same_Beam_Flag = 0;
int Show_Settings_Hints = 1;
int Joint_Picture_Height = 0;

namespace {

// The first unpacking of the run decides whether the beams of a cover-plate
// splice are the same.
int Same_Beam_Determined = 0;

// The page pictures show the elevation alone (mode 1) of the sides the
// joint has when its picture was added.
int Picture_Mode = 1;
int Picture_Sides = SIDES_RIGHT;

} // namespace

void Set_Settings_Hint_Flag(int value) {
  Show_Settings_Hints = value;
}

void Reset_Page_Markers(void) {
  Page_State = {};
  Same_Beam_Flag = 0;
  Same_Beam_Determined = 0;
  Reset_Cover_Plate_Markers();
}

void Joint_Model_To_Pages(Joint_Model *model) {
  if (!model) return;
  Prepare_Bolt_Record_For_Input(&model->Bolt);
  Geometry_To_Pages(&model->Geometry);
  for (int i = 0; i < COMPONENT_CATALOGUE_SIZE; i++)
    Component_Selection_Flags[i] =
        (model->Component_Set & Component_Bit(Component_Display_Order[i])) ? 1 : 0;
  if (!Same_Beam_Determined) {
    Same_Beam_Determined = 1;
    if (Is_Cover_Plate_Splice(&model->Geometry) &&
        Compare_Profile_Records(&model->Geometry.Side[SIDE_RIGHT].Beam,
                                &model->Geometry.Side[SIDE_LEFT].Beam))
      Same_Beam_Flag = 1;
  }
}

void Pages_To_Joint_Model(Joint_Model *model) {
  if (!model) return;
  Accept_Bolt_Record_Input(&model->Bolt);
  Pages_To_Geometry(&model->Geometry);
  Take_Over_Load_Table(&model->Loads);
  Purge_Empty_Load_Combinations(&model->Loads);
  uint32_t set = 0;
  for (int i = 0; i < COMPONENT_CATALOGUE_SIZE; i++)
    if (Component_Selection_Flags[i]) set |= Component_Bit(Component_Display_Order[i]);
  model->Component_Set = set;
}

void Add_Joint_Picture(int area, int x1, int y1, int x2, int y2, Joint_Geometry_Block *geometry) {
  if (!geometry) return;
  Picture_Mode = 1;
  Picture_Sides = geometry->Sides;
  Add_Draw_Function_to_Scrollable_View_Area(area, x1, y1, x2, y2, geometry, Draw_Joint_Picture);
}

void Draw_Joint_Picture(int x1, int y1, int x2, int y2, void *geometry) {
  Joint_Geometry_Block *g = static_cast<Joint_Geometry_Block *>(geometry);
  if (!g) return;
  // The drawing reads model units: the page values go in first and come
  // back out after it.
  Pages_To_Geometry(g);
  Set_Joint_Drawing_Mode(Picture_Mode, Picture_Sides);
  Joint_Picture_Height = Draw_Joint_Screen(x1, y1, x2, y2, 0.0, g);
  Geometry_To_Pages(g);
}
