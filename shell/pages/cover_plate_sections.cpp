// The cover-plate sections of a beam splice's connection page: per plate
// set the outer plates (the plates on both sides of the web), the inner
// plates of a flange, the read-only filler thicknesses, the bolt groups of
// the left and the right beam and the explanatory pictures.
#include "shell/pages/cover_plate_sections.h"

#include <cstdio>

#include "material/bolt_input.h"
#include "material/plate_input.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/buttons/actbutton.h"
#include "shell/buttons/clamps.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/cover_plate_check.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace {

// Where one section or bolt group draws, and its colours.
struct Cover_Page {
  int area;
  int x;
  int line_step, paragraph_step;
  int page_width;
  int *enabled; // the group's cell
  int text;     // black, or grey 130 while disabled
  int unit;     // grey 160, or grey 130 while disabled
};

Cover_Page Page_Of(int area, int x, int line_step, int paragraph_step, int page_width,
                   int enabled) {
  Cover_Page p = {area, x, line_step, paragraph_step, page_width, Take_Item_Color_Cell(enabled),
                  0,    0};
  p.text = enabled ? UI_Palette.UI_Black : UI_Palette.UI_Dark_Grey;
  p.unit = enabled ? UI_Palette.UI_Mid_Grey : UI_Palette.UI_Dark_Grey;
  return p;
}

void Text(const Cover_Page &p, int dx, int y, const char *text, int font, int colour) {
  Add_Text_to_Scrollable_View_Area(p.area, p.x + dx, y, text, font, colour, 0);
}

// A symbol with its subscript two pixels lower just after it.
void Symbol(const Cover_Page &p, int dx, int y, const char *symbol, const char *subscript) {
  Text(p, dx, y, symbol, UI_Palette.UI_Font_Normal, p.text);
  const int width = symbol[0] == 't' ? 6 : symbol[0] == 'w' ? 9 : 8;
  if (subscript && *subscript)
    Text(p, dx + width, y + 2, subscript, UI_Palette.UI_Font_Small, p.text);
}

// A length field "%6.1f" with its unit: editable with the clamp to 0, or
// read-only (a derived value).
void Length_Field(const Cover_Page &p, int dx, int y, double *value, int editable) {
  int *enabled = editable ? p.enabled : &UI_Palette.UI_Off;
  Add_Float_Field_to_Scrollable_View_Area(p.area, p.x + dx, y, value, "%6.1f",
                                          UI_Palette.UI_Font_Normal, p.text, enabled);
  if (editable) Set_Item_Change_Function(p.area, Clamp_Not_Negative);
  Text(p, dx + 65, y, "mm", UI_Palette.UI_Font_Normal, p.unit);
}

// The splice whose groups the sections edit, and the most rows each count
// field takes ([n_1 or n_2][set][group]) as of the last build of its group;
// 0 before the first (limits are never below 1).
double Splice_Gap = 0.0;
int Splice_Spacing_Checked = 1;
int Row_Count_Limit[2][PAGE_COVER_SETS][PAGE_COVER_GROUPS];

// A count field "%6.0f" held within 0 and the most bolt rows its group's
// plates hold: a typed count beyond them, or one that is not whole, is
// refused with a message that names the field.
void Count_Field(const Cover_Page &p, int dx, int y, double *value, const char *name, int most) {
  Add_Float_Field_to_Scrollable_View_Area(p.area, p.x + dx, y, value, "%6.0f",
                                          UI_Palette.UI_Font_Normal, p.text, p.enabled);
  Set_Item_Change_Function(p.area, Clamp_Cover_Row_Count);
  Set_Item_Count_Bounds(p.area, name, 0, most);
}

// "Gurtlasche oben: linker Träger: Anzahl der Schraubenreihen nr2", as the
// data check names the count.
void Count_Name(char *name, size_t size, int index, int group, int across) {
  const char *set = index == COVER_PLATE_TOP_FLANGE ? "Gurtlasche oben"
                    : index == COVER_PLATE_WEB      ? "Steglasche"
                                                    : "Gurtlasche unten";
  snprintf(name, size, "%s: %s Träger: Anzahl der Schraubenreihen nr%d", set,
           group == PAGE_GROUP_LEFT ? "linker" : "rechter", across ? 2 : 1);
}

Cover_Plate_Bolt_Group *Group_Of(Cover_Plate_Set *set, int group) {
  return group == PAGE_GROUP_LEFT ? &set->Left_Bolts : &set->Right_Bolts;
}

// The columns of a bolt group: the symbols and fields along the force and
// across it, right of labels of up to eleven characters.
enum { SYMBOL_ALONG = 95, FIELD_ALONG = 125, SYMBOL_ACROSS = 235, FIELD_ACROSS = 265 };

int Valid_Index(int index) {
  return index >= 0 && index < PAGE_COVER_SETS;
}

} // namespace

void Set_Cover_Plate_Page_Splice(double gap, int spacing_checked) {
  Splice_Gap = gap;
  Splice_Spacing_Checked = spacing_checked;
}

void Clamp_Cover_Row_Count(int, double *number) {
  if (!number) return;
  int limit = 0;
  for (int k = 0; k < PAGE_COVER_SETS; k++)
    for (int group = 0; group < PAGE_COVER_GROUPS; group++) {
      if (number == &Page_State.Cover_Row_Count_1[k][group]) limit = Row_Count_Limit[0][k][group];
      if (number == &Page_State.Cover_Row_Count_2[k][group]) limit = Row_Count_Limit[1][k][group];
    }
  if (limit < 1) limit = COVER_PLATE_MAX_BOLT_ROWS;
  if (!(*number >= 0.0)) *number = 0.0;
  if (*number > limit) *number = limit;
}

int Fill_Bolt_Row_Section(Cover_Plate_Set *set, int index, int group, int area, int x, int *y,
                          int line_step, int paragraph_step, int page_width, int enabled,
                          int uniform_bolts, int further_settings) {
  if (!y) return 0;
  if (!set || !Valid_Index(index) || (group != PAGE_GROUP_LEFT && group != PAGE_GROUP_RIGHT))
    return *y;
  const Cover_Page p =
      Page_Of(area, x, line_step, paragraph_step, page_width, enabled && set->Present);
  const int normal = UI_Palette.UI_Font_Normal, small = UI_Palette.UI_Font_Small;
  const int web = index == COVER_PLATE_WEB;
  Cover_Plate_Bolt_Group *g = Group_Of(set, group);
  double *n_1 = &Page_State.Cover_Row_Count_1[index][group];
  double *n_2 = &Page_State.Cover_Row_Count_2[index][group];
  // What the plates hold with the group's bolt, for the count fields.
  const Cover_Plate_Row_Limits limits =
      Get_Cover_Plate_Row_Limits(set, g, index, Splice_Gap, Splice_Spacing_Checked);
  Row_Count_Limit[0][index][group] = limits.n_1;
  Row_Count_Limit[1][index][group] = limits.n_2;

  // Where the thread or the shank lies in the shear plane.
  Add_Radio_Button_to_Scrollable_View_Area(area, x + 20, *y, "Gewinde ........", normal, p.text, 1,
                                           &g->Bolt_Thread, p.enabled);
  Add_Radio_Button_to_Scrollable_View_Area(area, x + 170, *y, "Schaft liegt in der Scherfuge",
                                           normal, p.text, 0, &g->Bolt_Thread, p.enabled);
  *y += line_step;

  // The group's own bolt unless one bolt set serves every part.
  if (!uniform_bolts) {
    Add_Bolt_Input_to_PS(&g->Bolt, area, x, y, line_step, paragraph_step, page_width, *p.enabled, 6,
                         further_settings);
    Add_Line_to_Scrollable_View_Area(area, x + 10, *y - 8, x + 320, *y - 8, UI_Palette.UI_Green);
    *y += line_step;
  }

  // Two columns from the count line on: along the force (n_1, e_1, p_1,
  // w_1, e_11) and across it (n_2, e_2, p_2, w_2, e_22).
  const int first = *y;
  Text(p, 0, first, "Anzahl", normal, p.text);
  Symbol(p, SYMBOL_ALONG, first, "n", "r1");
  char name[160];
  Count_Name(name, sizeof name, index, group, 0);
  Count_Field(p, FIELD_ALONG, first, n_1, name, limits.n_1);
  Symbol(p, SYMBOL_ACROSS, first, "n", "r2");
  Count_Name(name, sizeof name, index, group, 1);
  Count_Field(p, FIELD_ACROSS, first, n_2, name, limits.n_2);
  if (web) {
    // One px below the usual 14: two clear pixels under the count field box.
    Text(p, 0, first + 15, "Schraubenreihen", small, p.text);
    Text(p, FIELD_ALONG, first + 15, "horizontal", small, UI_Palette.UI_Green);
    Text(p, FIELD_ACROSS, first + 15, "vertikal", small, UI_Palette.UI_Green);
  } else {
    Text(p, 0, first + 15, "Schraubenreihen je Träger und Flanschseite", small, p.text);
  }
  const int edge = first + 14 + line_step, between = edge + line_step, middle = between + line_step,
            beam_edge = middle + line_step;

  Text(p, 0, edge, "Randabstand", normal, p.text);
  Symbol(p, SYMBOL_ALONG, edge, "e", "1");
  Length_Field(p, FIELD_ALONG, edge, &g->e1, 1);
  Symbol(p, SYMBOL_ACROSS, edge, "e", "2");
  Length_Field(p, FIELD_ACROSS, edge, &g->e2, 1);

  Text(p, 0, between, "Zwischen-", normal, p.text);
  if (*n_1 > 1.0) {
    Symbol(p, SYMBOL_ALONG, between, "p", "1");
    Length_Field(p, FIELD_ALONG, between, &g->p1, 1);
  }
  if (*n_2 > 1.0) {
    Symbol(p, SYMBOL_ACROSS, between, "p", "2");
    Length_Field(p, FIELD_ACROSS, between, &g->p2, 1);
  }

  Text(p, 0, middle, "Mitte", normal, p.text);
  Symbol(p, SYMBOL_ALONG, middle, "w", "1");
  Length_Field(p, FIELD_ALONG, middle, &set->w1, 0);
  if (!web) {
    Symbol(p, SYMBOL_ACROSS, middle, "w", "2");
    Length_Field(p, FIELD_ACROSS, middle, &set->w2, 0);
  }

  Text(p, 0, beam_edge, "Trägerrand", normal, p.text);
  Symbol(p, SYMBOL_ALONG, beam_edge, "e", "11");
  Length_Field(p, FIELD_ALONG, beam_edge, &g->e11, 0);
  // Across the force a flange without inner plates has no e_22.
  if (web || set->Inner_Plates) {
    Symbol(p, SYMBOL_ACROSS, beam_edge, "e", "22");
    Length_Field(p, FIELD_ACROSS, beam_edge, &g->e22, 0);
  }
  *y = beam_edge + line_step;

  // The web's rows spaced evenly over the plate by the transfer.
  if (web) {
    Add_Act_Button(area, x + 40, *y, &Page_State.Even_Web_Bolt_Spacing[group],
                   "Schrauben gleichmäßig", 0);
    *y += paragraph_step;
  }
  return *y;
}

int Fill_Cover_Plate_Section(Cover_Plate_Set *set, int index, int area, int x, int *y,
                             int line_step, int paragraph_step, int page_width, int enabled,
                             int uniform_steel, int uniform_bolts, int further_settings,
                             int *spare_y) {
  if (!y) return 0;
  if (!set || !Valid_Index(index)) return *y;
  const int bold = UI_Palette.UI_Font_Bold, normal = UI_Palette.UI_Font_Normal;
  const int green = UI_Palette.UI_Green;
  const int web = index == COVER_PLATE_WEB;
  const int first = *y;

  // The outer plates, and a flange's inner plates beside them.
  const Cover_Page switches = Page_Of(area, x, line_step, paragraph_step, page_width, enabled);
  Add_Check_Box_to_Scrollable_View_Area(area, x + 20, first,
                                        web ? "Laschen beidseitig" : "Außenlasche", bold, green,
                                        &set->Present, switches.enabled);
  *y += paragraph_step;
  if (!set->Present) {
    if (spare_y && *spare_y < *y) *spare_y = *y;
    return *y;
  }
  const Cover_Page p = Page_Of(area, x, line_step, paragraph_step, page_width, enabled);
  if (!web)
    Add_Check_Box_to_Scrollable_View_Area(area, x + 220, first, "Innenlasche", bold, green,
                                          &set->Inner_Plates, p.enabled);
  const int material = uniform_steel ? 0 : PLATE_MATERIAL;
  const int plate_top = *y;

  Set_Plate_Input_Label_Style(PLATE_LABELS_SHORT);
  Add_Plate_Input_to_PS(&set->Outer_Plate, area, x + 20, y, line_step, paragraph_step, page_width,
                        enabled, UI_Palette.UI_Black,
                        PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH | material, web ? "lw" : "la");
  if (Page_State.Filler_Thickness[index][0] > 0.1) {
    Text(p, 20, *y, "Futter", normal, p.text);
    Symbol(p, 70, *y, "t", web ? "flw" : "fla");
    Length_Field(p, 100, *y, &Page_State.Filler_Thickness[index][0], 0);
    *y += line_step;
  }

  if (web) {
    Add_Check_Box_to_Scrollable_View_Area(area, x + 20, *y,
                                          "Laschenkanten ggf. profilfolgend abgefast", normal,
                                          p.text, &set->Chamfered, p.enabled);
    *y += line_step;
  } else {
    // Only the web plates follow the profile.
    set->Chamfered = 0;
    if (set->Inner_Plates) {
      int inner_y = plate_top;
      Set_Plate_Input_Label_Style(PLATE_LABELS_NONE);
      Add_Plate_Input_to_PS(&set->Inner_Plate, area, x + 200, &inner_y, line_step, paragraph_step,
                            page_width, enabled, UI_Palette.UI_Black, PLATE_THICKNESS | PLATE_WIDTH,
                            "li");
      if (Page_State.Filler_Thickness[index][1] > 0.1) {
        Symbol(p, 200, inner_y, "t", "fli");
        Length_Field(p, 230, inner_y, &Page_State.Filler_Thickness[index][1], 0);
        inner_y += line_step;
      }
      if (*y < inner_y) *y = inner_y;
    }
  }
  Set_Plate_Input_Label_Style(PLATE_LABELS_LONG);

  // The bolt groups: the left one, and the right one unless it is the left
  // one's copy.
  int *equal = &Page_State.Cover_Right_Equals_Left[index];
  Text(p, 20, *y, "Schrauben links", bold, green);
  Add_Check_Box_to_Scrollable_View_Area(area, x + 170, *y, "= rechts", *equal ? bold : normal,
                                        p.text, equal, p.enabled);
  *y += line_step;
  Fill_Bolt_Row_Section(set, index, PAGE_GROUP_LEFT, area, x, y, line_step, paragraph_step,
                        page_width, enabled, uniform_bolts, further_settings);
  if (!*equal) {
    Text(p, 20, *y, "Schrauben  rechts", bold, green);
    *y += line_step;
    Fill_Bolt_Row_Section(set, index, PAGE_GROUP_RIGHT, area, x, y, line_step, paragraph_step,
                          page_width, enabled, uniform_bolts, further_settings);
  }

  // The pictures of the distances, white transparent, from 10 pixels above
  // the line on.
  const int white = Nearest_RGB_Color(255, 255, 255);
  const int top = *y - 10;
  const int height = web ? COVER_PICTURE_WEB_HEIGHT : COVER_PICTURE_FLANGE_HEIGHT;
  if (web)
    Add_Picture_to_Scrollable_View_Area(area, "lasche3.bmp", x + 20, top,
                                        x + 20 + COVER_PICTURE_WEB_WIDTH - 1, top + height - 1,
                                        white);
  else
    Add_Picture_to_Scrollable_View_Area(area, "lasche1.bmp", x + 20, top,
                                        x + 20 + COVER_PICTURE_FLANGE_WIDTH - 1, top + height - 1,
                                        white);
  if (set->Inner_Plates)
    Add_Picture_to_Scrollable_View_Area(area, "lasche2.bmp", x + 195, top,
                                        x + 195 + COVER_PICTURE_INNER_WIDTH - 1,
                                        top + COVER_PICTURE_INNER_HEIGHT - 1, white);
  *y += height + 15;
  if (spare_y && *spare_y < *y) *spare_y = *y;
  return *y;
}
