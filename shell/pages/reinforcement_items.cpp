// The items that the column page and the beam sections build alike.
#include "shell/pages/reinforcement_items.h"

#include "material/plate.h"
#include "material/plate_input.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/buttons/clamps.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/profile/profile_record.h"
#include "stahl_ec3/sketch/screen_profil.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

// The header's extern declaration gives this const array external linkage; without it C++ would
// keep the name local to this file.
const char Further_Settings_Hint[] = "Für weitere Einstellungen Button (s. Register 1) aktivieren";

namespace {

// The colour is settled when an item is added, so a later change of enabled shows only once the
// page is built again.
int Text_Colour(const Reinforcement_Page *p, int colour) {
  return p->enabled ? colour : UI_Palette.UI_Dark_Grey;
}

int *Enabled_Cell(const Reinforcement_Page *p) {
  return Take_Item_Color_Cell(p->enabled ? UI_Palette.UI_On : UI_Palette.UI_Off);
}

} // namespace

// Measures each text it places and keeps the furthest right end in text_right, which
// Middle_Column_Overflow reads later. Subscripts, hints and units come through here and count too;
// check box and radio button labels do not.
void Add_Page_Text_Coloured(Reinforcement_Page *p, int x, int y, const char *text, int font,
                            int colour) {
  Add_Text_to_Scrollable_View_Area(p->area, x, y, text, font, Text_Colour(p, colour), 0);
  // A null text has no width to measure, so text_right stays as it is.
  if (!text) return;
  // The font has to be selected before Get_Text_Width, and Push_RFont must follow on every path to
  // keep the pair balanced.
  Pop_RFont(font);
  const int right = x + Get_Text_Width(text);
  Push_RFont();
  if (right > p->text_right) p->text_right = right;
}

void Add_Page_Text(Reinforcement_Page *p, int x, int y, const char *text, int font) {
  Add_Page_Text_Coloured(p, x, y, text, font, UI_Palette.UI_Black);
}

void Add_Subscript(Reinforcement_Page *p, int x, int y, const char *subscript, int colour) {
  if (subscript && *subscript)
    Add_Page_Text_Coloured(p, x, y + 2, subscript, UI_Palette.UI_Font_Small, colour);
}

// Recording the baseline lets a hint added next sit directly under the heading.
void Add_Heading(Reinforcement_Page *p, int x, int y, const char *text) {
  Add_Page_Text(p, x, y, text, UI_Palette.UI_Font_Bold);
  p->last_line = y;
}

void Add_Page_Check_Box(Reinforcement_Page *p, int x, int y, const char *label, int bold,
                        int *variable) {
  Add_Check_Box_to_Scrollable_View_Area(
      p->area, x, y, label, bold ? UI_Palette.UI_Font_Bold : UI_Palette.UI_Font_Normal,
      Text_Colour(p, UI_Palette.UI_Black), variable, Enabled_Cell(p));
  p->last_line = y;
}

void Add_Page_Radio_Button(Reinforcement_Page *p, int x, int y, const char *label, int value,
                           int *variable) {
  Add_Radio_Button_to_Scrollable_View_Area(p->area, x, y, label, UI_Palette.UI_Font_Normal,
                                           Text_Colour(p, UI_Palette.UI_Black), value, variable,
                                           Enabled_Cell(p));
  p->last_line = y;
}

// Leaves last_line alone, since a field shares its line with a label; callers such as
// Add_Weld_Throat_Line set it themselves.
void Add_Length_Field(Reinforcement_Page *p, int x, int y, double *value) {
  Add_Float_Field_to_Scrollable_View_Area(p->area, x, y, value, "%6.1f", UI_Palette.UI_Font_Normal,
                                          Text_Colour(p, UI_Palette.UI_Black), Enabled_Cell(p));
  // The call names the area but no item, so it has to come straight after the field it is meant
  // for.
  Set_Item_Change_Function(p->area, Clamp_Not_Negative);
}

void Add_Unit(Reinforcement_Page *p, int x, int y) {
  Add_Page_Text_Coloured(p, x, y, "mm", UI_Palette.UI_Font_Normal, UI_Palette.UI_Mid_Grey);
}

int Small_Text_Width(const char *text) {
  Pop_RFont(UI_Palette.UI_Font_Small);
  const int width = Get_Text_Width(text);
  Push_RFont();
  return width;
}

// Hints can be stacked, as each becomes the last line for the next. With last_line 100, line_step
// 22 and *y 122, the hint stands at 112 and *y moves to 134; a second one stands at 124 and moves
// *y to 146.
void Add_Hint_Line(Reinforcement_Page *p, int x, int *y, const char *text, int colour) {
  const int hint_y = p->last_line + 12;
  Add_Page_Text_Coloured(p, x, hint_y, text, UI_Palette.UI_Font_Small, colour);
  p->last_line = hint_y;
  if (*y < hint_y + p->line_step) *y = hint_y + p->line_step;
}

void Add_Further_Settings_Hint(Reinforcement_Page *p, int x, int *y, int further_settings) {
  if (further_settings || !Show_Settings_Hints) return;
  Add_Hint_Line(p, x, y, Further_Settings_Hint, UI_Palette.UI_Dark_Grey);
}

void Add_Value_Hint(Reinforcement_Page *p, int x, int y, const char *text, int sub_x,
                    const char *subscript) {
  Add_Page_Text_Coloured(p, x, y, text, UI_Palette.UI_Font_Small, UI_Palette.UI_Brown);
  Add_Subscript(p, sub_x, y, subscript, UI_Palette.UI_Brown);
}

// The result is a baseline already in use, not the next free line, so the caller adds its own
// step. With y 200 and a label below, it returns 212, and a following hint goes to 224.
int Add_Weld_Throat_Line(Reinforcement_Page *p, int x, int y, int a_x, const char *subscript,
                         int field_x, double *throat, const char *below) {
  const int normal = UI_Palette.UI_Font_Normal;
  Add_Page_Text(p, x, y, "Schweißnahtdicke", normal);
  Add_Page_Text(p, a_x, y, "a", normal);
  Add_Subscript(p, a_x + 8, y, subscript, UI_Palette.UI_Black);
  Add_Length_Field(p, field_x, y, throat);
  Add_Unit(p, field_x + 65, y);
  p->last_line = y;
  if (!below) return y;
  Add_Page_Text(p, x, y + 12, below, UI_Palette.UI_Font_Small);
  p->last_line = y + 12;
  return y + 12;
}

// The line_y values are worked out here, apart from the plate input itself, so they hold only
// while that input places thickness, width and length in this order, one line_step each. Thickness
// and length from *y 100 with step 22 give 100, 0 and 122.
void Add_Reinforcement_Plate(Reinforcement_Page *p, Plate_Record *plate, int x, int *y,
                             int dimensions, int grade, const char *subscript, int line_y[3]) {
  int flags = 0;
  int next = *y;
  for (int i = 0; i < 3; i++) line_y[i] = 0;
  if (dimensions & PLATE_SHOWS_T) {
    flags |= PLATE_THICKNESS;
    line_y[0] = next;
    next += p->line_step;
  }
  if (dimensions & PLATE_SHOWS_B) {
    flags |= PLATE_WIDTH;
    line_y[1] = next;
    next += p->line_step;
  }
  if (dimensions & PLATE_SHOWS_L) {
    flags |= PLATE_LENGTH;
    line_y[2] = next;
    next += p->line_step;
  }
  if (grade) flags |= PLATE_MATERIAL;
  Set_Plate_Input_Label_Style(PLATE_LABELS_LONG);
  // The plate input moves *y on, so the start is kept to tell whether any line was added; if none
  // was, last_line stays.
  const int first = *y;
  Add_Plate_Input_to_PS(plate, p->area, x, y, p->line_step, p->paragraph_step, p->page_width,
                        p->enabled, UI_Palette.UI_Black, flags, subscript);
  if (*y > first) p->last_line = *y - p->line_step;
}

void Draw_Reinforced_Section(Profile_Screen_Params *params, Profile_Record *profile,
                             int web_plate_count, Plate_Record *web_plate, double web_plate_weld,
                             int stiffeners, Plate_Record *stiffener, double cut_out) {
  params->fill_color = UI_Palette.UI_Pale_Blue;
  params->line_width = 1;
  params->line_color = UI_Palette.UI_Black;
  params->profile = profile;
  params->web_plate_count = web_plate_count;
  params->web_plate = web_plate;
  // A plate thickness below 0.01 counts as not entered and the profile's web thickness stands in.
  // web_plate is read even when the plate count is 0, so it must not be null.
  const double plate = web_plate->t < 0.01 ? profile->t_w : web_plate->t;
  // With a plate of 8, a weld of 5 is passed on, while one of 8 exceeds 7.999 and becomes 0.
  params->web_plate_weld = web_plate_weld <= plate - 0.001 ? web_plate_weld : 0.0;
  params->stiffener_flag = stiffeners;
  params->stiffener = stiffener;
  params->stiffener_cope = cut_out;
  params->stiffener_at_top = 0;
  Draw_Screen_Profile_Section(params, 1);
}

// Call it after the column's texts are placed, as text_right only grows while they are added. With
// x 10 the separator is at 690; a text ending at 700 gives 16, one ending at 684 gives 0.
int Middle_Column_Overflow(const Reinforcement_Page *p, int x) {
  const int overflow = p->text_right + 6 - (x + 680);
  return overflow > 0 ? overflow : 0;
}

// Building the page changes the plate data here: once further settings are off, a width, length or
// cut-out entered earlier is lost, not merely hidden.
int Stiffener_Dimensions(Plate_Record *stiffener, double *cut_out, int further_settings,
                         int with_length) {
  int dimensions = PLATE_SHOWS_T;
  if (further_settings) {
    dimensions |= PLATE_SHOWS_B;
    if (with_length)
      dimensions |= PLATE_SHOWS_L;
    else
      stiffener->l = 0.0;
  } else {
    // Without further settings the defaults apply.
    stiffener->b = 0.0;
    stiffener->l = 0.0;
    *cut_out = 0.0;
  }
  return dimensions;
}
