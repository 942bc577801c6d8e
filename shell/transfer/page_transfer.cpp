// The page side of the edited joint and the two directions between pages
// and model. The joint input pages, whose members the geometry and side
// halves will move, come later: today these halves carry the data check
// that ends every packing, and the sides carry nothing yet.
#include "shell/transfer/page_transfer.h"

#include "material/bolt_input.h"
#include "stahl_ec3/anschluss/loads/edit_lasten.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/profile/profile_record.h"

Joint_Page_State Page_State = {};
int Component_Selection_Flags[COMPONENT_CATALOGUE_SIZE] = {};
int Component_Preset_Request = 0;
int Import_Request = 0;
int Export_Request = 0;
int Copy_From_Left = 0;
int Copy_From_Right = 0;
int Same_Beam_Flag = 0;
int Show_Settings_Hints = 1;

namespace {

// The first unpacking of the run decides whether the beams of a cover-plate
// splice are the same.
int Same_Beam_Determined = 0;

int Is_Cover_Plate_Beam_Splice(const Joint_Geometry_Block *geometry) {
  return geometry->Configuration == JOINT_BEAM_SPLICE &&
         geometry->Right_Side().Connection_Kind == CONNECTION_COVER_PLATES;
}

} // namespace

void Set_Settings_Hint_Flag(int value) {
  Show_Settings_Hints = value;
}

void Geometry_To_Pages(Joint_Geometry_Block *geometry) {
  if (!geometry) return;
  Side_To_Page(&geometry->Side[SIDE_RIGHT], SIDE_RIGHT);
  Side_To_Page(&geometry->Side[SIDE_LEFT], SIDE_LEFT);
}

void Pages_To_Geometry(Joint_Geometry_Block *geometry) {
  if (!geometry) return;
  Page_To_Side(&geometry->Side[SIDE_RIGHT], SIDE_RIGHT);
  Page_To_Side(&geometry->Side[SIDE_LEFT], SIDE_LEFT);
  // Every packing ends with the silent data check, the horizontal frame
  // corner flagged.
  const int horizontal =
      geometry->Configuration == JOINT_FRAME_CORNER && geometry->Variant == VARIANT_HORIZONTAL;
  Check_Joint_Data(geometry, horizontal, nullptr, 0, 0);
}

void Side_To_Page(Connection_Side *side, int s) {
  // No page binds a side's values yet.
  (void)side;
  (void)s;
}

void Page_To_Side(Connection_Side *side, int s) {
  (void)side;
  (void)s;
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
    if (Is_Cover_Plate_Beam_Splice(&model->Geometry) &&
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
