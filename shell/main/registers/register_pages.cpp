// The builders of the six register pages; any other number has none.
#include "shell/main/registers/register_pages.h"

#include "shell/main/main_window.h"

Register_Page_Builder Register_Page_Builder_Of(int register_number) {
  switch (register_number) {
  case REGISTER_SETTINGS:
    return Build_Page_Settings;
  case REGISTER_COLUMN:
    return Build_Page_Column;
  case REGISTER_CONNECTION_RIGHT:
    return Build_Page_Connection_Right;
  case REGISTER_INTERNAL_FORCES:
    return Build_Page_Internal_Forces;
  case REGISTER_RESULTS:
    return Build_Page_Results;
  case REGISTER_CONNECTION_LEFT:
    return Build_Page_Connection_Left;
  default:
    return nullptr;
  }
}
