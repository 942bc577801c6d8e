// The concrete grade input: " B15" to " B55" (outdated, brown) and the C
// classes in one choice, "Vorgabe" and the characteristic strength line.
#include "material/concrete_grade_input.h"

#include <cstring>

#include "material/concrete.h"
#include "shell/buttons/clamps.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace {

// Puts the concrete grade rows on a scrollable input page and binds their fields straight to the
// caller's record. The class table is filled on the first call and then kept, as the fields are
// handed its address. The row builder takes its colours from the enabled argument, adds the class
// row and, while user_defined is set, a strength row, and moves *y below what it added. The number
// of rows is settled at build time, so a changed tick shows in the layout only after the page is
// built again.
enum { CLASS_NAME_SIZE = 12, B_CLASS_COUNT = 5 };

Scrollable_View_Choice_Entry Choice_Entries[CONCRETE_GRADE_CHOICE_COUNT];
char Choice_Names[CONCRETE_GRADE_CHOICE_COUNT][CLASS_NAME_SIZE];
int Choice_Count = 0;
// The state of a choice that is grey while "Vorgabe" is ticked.
int Inactive_State = 0;

void Build_Choice_Table() {
  for (int i = 0; i < CONCRETE_GRADE_CHOICE_COUNT; i++) {
    // strncpy leaves no terminator when the name fills all 11 characters, so the next line sets
    // one.
    strncpy(Choice_Names[i], Get_Concrete_Class_Name(i), CLASS_NAME_SIZE - 1);
    Choice_Names[i][CLASS_NAME_SIZE - 1] = '\0';
    Choice_Entries[i].text = Choice_Names[i];
    Choice_Entries[i].colour = i < B_CLASS_COUNT ? UI_Palette.UI_Brown : UI_Palette.UI_Black;
  }
  Choice_Count = CONCRETE_GRADE_CHOICE_COUNT;
}

} // namespace

void Add_Concrete_Grade_Input_to_PS(Steel_Material_Record *concrete, int area, int x, int *y,
                                    int column, int line_height, int, int, int enabled) {
  if (!concrete || !y) return;
  // Colours are copied from the palette here once, so the palette has to be set up before the
  // first call.
  if (Choice_Count == 0) Build_Choice_Table();
  const int on = UI_Palette.UI_On, off = UI_Palette.UI_Off;
  const int state = enabled ? on : off;
  const int font = UI_Palette.UI_Font_Normal;
  const bool normal_colours = enabled || on == off;
  const int label_colour = normal_colours ? UI_Palette.UI_Black : UI_Palette.UI_Silver;
  const int unit_colour = normal_colours ? UI_Palette.UI_Mid_Grey : UI_Palette.UI_Silver;
  int row_y = *y;

  int *row_cell = Take_Item_Color_Cell(state);
  Inactive_State = off;
  Add_Text_to_Scrollable_View_Area(area, x, row_y, "Betongüte", font, label_colour, 0);
  // The choice writes its index into grade, so the table order must stay that of
  // Get_Concrete_Class_Name. Ticking "Vorgabe" greys the choice alone; the check box keeps
  // row_cell.
  Add_Choice_Field_to_Scrollable_View_Area(area, x + column, row_y, Choice_Entries, font, 7,
                                           Choice_Count, &concrete->grade,
                                           concrete->user_defined ? &Inactive_State : row_cell);
  Add_Check_Box_to_Scrollable_View_Area(area, x + column + 130, row_y, "Vorgabe", font,
                                        label_colour, &concrete->user_defined, row_cell);
  row_y += line_height;

  const bool strength_row = concrete->user_defined != 0;
  if (strength_row) {
    int *cell = Take_Item_Color_Cell(state);
    const int colour = normal_colours ? label_colour : UI_Palette.UI_Dark_Grey;
    Add_Text_to_Scrollable_View_Area(area, x + 20, row_y, "char. Druckfestigkeit", font, colour, 0);
    Add_Text_to_Scrollable_View_Area(area, x + column - 30, row_y, "f", font, colour, 0);
    Add_Text_to_Scrollable_View_Area(area, x + column - 24, row_y + 2, "ck",
                                     UI_Palette.UI_Font_Small, colour, 0);
    Add_Float_Field_to_Scrollable_View_Area(area, x + column, row_y, &concrete->design_fy, "%6.1f",
                                            font, colour, cell);
    // The call names no item, so it stays directly behind the strength field.
    Set_Item_Change_Function(area, Clamp_Not_Negative);
    Add_Text_to_Scrollable_View_Area(area, x + column + 65, row_y, "N/mm²", font, unit_colour, 0);
    row_y += line_height;
  }
  // Fresh cells for the next builder.
  for (int i = 0; i < (strength_row ? 2 : 1); i++) Take_Item_Color_Cell(state);
  *y = row_y;
}
