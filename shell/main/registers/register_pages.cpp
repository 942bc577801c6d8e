// The builders of the register pages. Each page comes with its own builder;
// until it is there, its register shows an empty page.
#include "shell/main/registers/register_pages.h"

Register_Page_Builder Register_Page_Builder_Of(int register_number) {
  (void)register_number;
  return nullptr;
}
