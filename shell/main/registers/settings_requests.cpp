// The requests that the buttons of the settings and connection pages latch,
// acted on after every edit of those pages; each request is cleared before
// its action runs.
#include "shell/main/registers/settings_requests.h"

#include "material/bolt_input.h"
#include "material/steel_grade_input.h"
#include "shell/main/files/joint_exchange.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"

namespace {

// The components that "alle an" leaves off.
int Stays_Off_In_Preset(int component) {
  return component == 9 || component == 15 || component == 19;
}

void Apply_Component_Preset(int preset) {
  for (int i = 0; i < COMPONENT_CATALOGUE_SIZE; i++)
    Component_Selection_Flags[i] =
        preset == 1 && !Stays_Off_In_Preset(Component_Display_Order[i]) ? 1 : 0;
}

// Copies one connection side onto the other in model units: both pages are
// packed first and unpacked after.
void Copy_Side(Joint_Geometry_Block *geometry, int from, int to) {
  Page_To_Side(&geometry->Side[SIDE_RIGHT], SIDE_RIGHT);
  Page_To_Side(&geometry->Side[SIDE_LEFT], SIDE_LEFT);
  Copy_Connection_Side(&geometry->Side[from], &geometry->Side[to]);
  Side_To_Page(&geometry->Side[SIDE_RIGHT], SIDE_RIGHT);
  Side_To_Page(&geometry->Side[SIDE_LEFT], SIDE_LEFT);
}

} // namespace

void Apply_Settings_Page_Requests(Joint_Model *model) {
  if (!model) return;
  const int preset = Component_Preset_Request;
  Component_Preset_Request = 0;
  if (preset == 1 || preset == 2) Apply_Component_Preset(preset);
  if (Import_Request) {
    Import_Request = 0;
    Import_Joint_Data();
    // The inputs' list positions belong to records that were replaced.
    Reset_Bolt_Input_Lists();
    Reset_Steel_Grade_Input_Lists();
  }
  Pages_To_Joint_Model(model);
  Apply_Application_Defaults(model);
  Joint_Model_To_Pages(model);
  if (Export_Request) {
    Export_Request = 0;
    Export_Joint_Data();
  }
  Joint_Geometry_Block *geometry = &model->Geometry;
  if (Same_Beam_Flag)
    Copy_Profile_Record(&geometry->Side[SIDE_RIGHT].Beam, &geometry->Side[SIDE_LEFT].Beam);
  if (Copy_From_Left) {
    Copy_From_Left = 0;
    Copy_Side(geometry, SIDE_LEFT, SIDE_RIGHT);
  }
  if (Copy_From_Right) {
    Copy_From_Right = 0;
    Copy_Side(geometry, SIDE_RIGHT, SIDE_LEFT);
  }
}
