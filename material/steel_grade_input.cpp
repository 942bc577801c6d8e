// The steel grade input: the grade list of the program's table (or the
// catalogue grades, or the aluminium alloys), "Vorgabe", the identifier and
// the user's strengths, drawn into a scrollable view area and bound to one
// Steel_Material_Record.
#include "material/steel_grade_input.h"

#include <cstdio>
#include <cstring>

#include "orvantextr/alguete.h"
#include "orvantextr/stguete.h"
#include "shell/buttons/clamps.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

char Catalogue_Grade_List[CATALOGUE_GRADE_LIST_COUNT][17];

namespace {

enum {
  // Every grade of the table and one separator per further group.
  GRADE_LIST_MAX = STEEL_GRADE_COUNT + STEEL_GROUP_COUNT - 1,
  ALLOY_NAME_SIZE = 21, // 20 characters and the terminator
  ENTRY_MAX = AlGuete_Table_Rows
};

// Symbols of the screen fonts: beta and alpha.
const char Screen_Beta[] = "\xBB";
const char Screen_Alpha[] = "\xBA";
const char Separator_Text[] = "-----";

// Catalogue list entries: the kind-1 grade of each, -1 for a separator.
const int Catalogue_List_Grades[CATALOGUE_GRADE_LIST_COUNT] = {0, 1, 2, -1, 4, 5, 6, -1, 8, 9, 10};

// One input's list position and the entry table its choice field points to
// while the page is shown.
struct Grade_Input_Slot {
  int has_position;
  int position;
  Scrollable_View_Choice_Entry entries[ENTRY_MAX];
};

Grade_Input_Slot Slots[STEEL_GRADE_INPUT_SLOTS];
// Inputs whose slot lies outside the table share this one; it keeps no
// position from one build to the next.
Grade_Input_Slot Spare_Slot;
char Alloy_Names[AlGuete_Table_Rows][ALLOY_NAME_SIZE];

int Current_Slot = 0;
int Lists_Prepared = 0;
int Banded_Form = 0;
int Grade_List_Length = 0;

// The grade at a list position of kind 0; a separator gives the first grade
// of the group after it (*separator set), a position beyond the list -1.
int Grade_At_List_Position(int position, int *separator) {
  if (separator) *separator = 0;
  if (position < 0) return -1;
  const Steel_Grade_Group &g0 = Steel_Grade_Groups[STEEL_GROUP_STRUCTURAL];
  if (position < g0.count) return g0.first + position;
  int offset = g0.count;
  for (int group = STEEL_GROUP_STRUCTURAL + 1; group < STEEL_GROUP_COUNT; ++group) {
    const Steel_Grade_Group &g = Steel_Grade_Groups[group];
    if (g.count <= 0) continue;
    if (position == offset) {
      if (separator) *separator = 1;
      return g.first;
    }
    if (position <= offset + g.count) return g.first + position - offset - 1;
    offset += g.count + 1;
  }
  return -1;
}

int Grade_List_Count() {
  int count = Steel_Grade_Groups[STEEL_GROUP_STRUCTURAL].count;
  for (int group = STEEL_GROUP_STRUCTURAL + 1; group < STEEL_GROUP_COUNT; ++group)
    if (Steel_Grade_Groups[group].count > 0) count += Steel_Grade_Groups[group].count + 1;
  return count < GRADE_LIST_MAX ? count : GRADE_LIST_MAX;
}

int In_Runs(int index, const int (*runs)[2], int count) {
  for (int i = 0; i < count; ++i)
    if (index >= runs[i][0] && index <= runs[i][1]) return 1;
  return 0;
}

int Grade_Is_Brown(int grade) {
  static const int runs[][2] = {{4, 7}, {12, 14}, {18, 21}, {31, 34}, {44, 47}};
  if (In_Runs(grade, runs, 5)) return 1;
  // The stainless grades stand out while no high-strength group follows.
  return grade >= 26 && grade <= 30 && Steel_Grade_Groups[STEEL_GROUP_QUENCHED].count == 0 &&
         Steel_Grade_Groups[STEEL_GROUP_FLAT].count == 0;
}

int Alloy_Is_Brown(int index) {
  static const int runs[][2] = {{4, 7},   {12, 16}, {21, 23}, {30, 35}, {39, 44}, {47, 50},
                                {54, 54}, {57, 63}, {68, 74}, {80, 80}, {89, 91}, {93, 94}};
  return In_Runs(index, runs, 12);
}

void Fill_Catalogue_Grade_List() {
  for (int i = 0; i < CATALOGUE_GRADE_LIST_COUNT; ++i) {
    const int grade = Catalogue_List_Grades[i];
    const char *name = Separator_Text;
    if (grade >= 0) {
      name = Get_StGuete_Name(Map_Steel_Grade_To_Catalogue_Id(grade));
    }
    std::snprintf(Catalogue_Grade_List[i], sizeof Catalogue_Grade_List[i], "%.16s", name);
    Pad_With_Blanks(Catalogue_Grade_List[i], sizeof Catalogue_Grade_List[i]);
  }
}

// Entry tables of the three kinds; grey throughout when not editable.
void Fill_Grade_Entries(Grade_Input_Slot *slot, int editable) {
  for (int p = 0; p < Grade_List_Length; ++p) {
    int separator = 0;
    const int grade = Grade_At_List_Position(p, &separator);
    Scrollable_View_Choice_Entry &e = slot->entries[p];
    if (separator || grade < 0 || grade >= STEEL_GRADE_COUNT) {
      e.text = Separator_Text;
      e.colour = UI_Palette.UI_Silver;
      continue;
    }
    e.text = Steel_Grade_Table[grade].name;
    e.colour = !editable               ? UI_Palette.UI_Silver
               : Grade_Is_Brown(grade) ? UI_Palette.UI_Brown
                                       : UI_Palette.UI_Green;
  }
}

int Fill_Catalogue_Entries(Grade_Input_Slot *slot, int editable) {
  Fill_Catalogue_Grade_List();
  for (int i = 0; i < CATALOGUE_GRADE_LIST_COUNT; ++i) {
    Scrollable_View_Choice_Entry &e = slot->entries[i];
    e.text = Catalogue_Grade_List[i];
    if (!editable)
      e.colour = UI_Palette.UI_Silver;
    else if (Catalogue_List_Grades[i] < 0)
      e.colour = UI_Palette.UI_Red;
    else
      e.colour = i >= 4 && i <= 6 ? UI_Palette.UI_Brown : UI_Palette.UI_Green;
  }
  return CATALOGUE_GRADE_LIST_COUNT;
}

int Fill_Alloy_Entries(Grade_Input_Slot *slot, int editable) {
  for (int i = 0; i < AlGuete_Table_Rows; ++i) {
    std::snprintf(Alloy_Names[i], sizeof Alloy_Names[i], "%.20s", Get_AlGuete_Name(i));
    Scrollable_View_Choice_Entry &e = slot->entries[i];
    e.text = Alloy_Names[i];
    e.colour = !editable           ? UI_Palette.UI_Silver
               : Alloy_Is_Brown(i) ? UI_Palette.UI_Brown
                                   : UI_Palette.UI_Green;
  }
  return AlGuete_Table_Rows;
}

void Add_Text(int area, int x, int y, const char *text, int font, int colour) {
  Add_Text_to_Scrollable_View_Area(area, x, y, text, font, colour, 0);
}

// Colours of the lines below "Vorgabe".
struct Line_Colours {
  int text; // labels, symbols and fields; a flagged tensile field is red
  int unit; // "N/mm²"
};

// One strength line: label, symbol f with its subscript, the field with
// its clamp and the unit.
void Add_Strength_Line(int area, int x, int y, const char *label, const char *subscript,
                       double *value, int field_colour, const Line_Colours &c, int enabled) {
  const int normal = UI_Palette.UI_Font_Normal, small = UI_Palette.UI_Font_Small;
  Add_Text(area, x + 20, y, label, normal, c.text);
  Add_Text(area, x + 145, y, "f", normal, c.text);
  Add_Text(area, x + 151, y + 2, subscript, small, c.text);
  Add_Float_Field_to_Scrollable_View_Area(area, x + 180, y, value, "%6.1f", normal, field_colour,
                                          Take_Item_Color_Cell(enabled));
  Set_Item_Change_Function(area, Clamp_Not_Negative);
  Add_Text(area, x + 245, y, "N/mm²", normal, c.unit);
}

int Tensile_Colour(double fy, double fu, const Line_Colours &c) {
  return fy - fu > 0.001 ? UI_Palette.UI_Red : c.text;
}

// Band 1 holds the user's pair in the simple form: it stands for every band
// and for the current thickness.
void Copy_First_Band(Steel_Material_Record *m) {
  m->fy2 = m->fy3 = m->design_fy = m->fy1;
  m->fu2 = m->fu3 = m->design_fu = m->fu1;
}

void Add_Simple_Strengths(Steel_Material_Record *m, int area, int x, int *y, int line_step,
                          const char *fy_label, const char *fy_subscript, const Line_Colours &c,
                          int enabled) {
  Copy_First_Band(m);
  Add_Strength_Line(area, x, *y, fy_label, fy_subscript, &m->fy1, c.text, c, enabled);
  *y += line_step;
  Add_Strength_Line(area, x, *y, "char. Zugfestigkeit", "u", &m->fu1,
                    Tensile_Colour(m->design_fy, m->design_fu, c), c, enabled);
  *y += line_step;
}

void Add_Banded_Strengths(Steel_Material_Record *m, int area, int x, int *y, int line_step,
                          int row_step, int flat, const Line_Colours &c, int enabled) {
  static const char *const bands[2][3][3] = {
      {{"y,40", "u,40", "für Blechdicke max t ¾ 40 mm"},
       {"y,80", "u,80", "für Blechdicke 40 mm < max t ¾ 80 mm"},
       {"y,ý", "u,ý", "für Blechdicke max t > 80 mm"}},
      {{"y,8", "u,8", "für Blechdicke max t ¾ 8 mm"},
       {"y,20", "u,20", "für Blechdicke 8 mm < max t ¾ 20 mm"},
       {"y,ý", "u,ý", "für Blechdicke max t > 20 mm"}}};
  double *fy[3] = {&m->fy1, &m->fy2, &m->fy3};
  double *fu[3] = {&m->fu1, &m->fu2, &m->fu3};
  const int note_colour = enabled ? UI_Palette.UI_Blue : c.text;
  for (int band = 0; band < 3; ++band) {
    const char *const *b = bands[flat ? 1 : 0][band];
    Add_Strength_Line(area, x, *y, "char. Streckgrenze", b[0], fy[band], c.text, c, enabled);
    *y += line_step;
    Add_Strength_Line(area, x, *y, "char. Zugfestigkeit", b[1], fu[band],
                      Tensile_Colour(*fy[band], *fu[band], c), c, enabled);
    *y += 12;
    Add_Text(area, x + 20, *y, b[2], UI_Palette.UI_Font_Small, note_colour);
    *y += row_step;
  }
}

// The optional lines of E, beta_w and alpha_T.
void Add_Constant_Lines(Steel_Material_Record *m, int area, int x, int *y, int line_step, int flags,
                        const Line_Colours &c, int enabled) {
  const int normal = UI_Palette.UI_Font_Normal, small = UI_Palette.UI_Font_Small;
  if (flags & 0x4) {
    Add_Text(area, x + 20, *y, "E-Modul", normal, c.text);
    Add_Text(area, x + 145, *y, "E", normal, c.text);
    Add_Float_Field_to_Scrollable_View_Area(area, x + 164, *y, &m->E, "%8.1f", normal, c.text,
                                            Take_Item_Color_Cell(enabled));
    Set_Item_Change_Function(area, Clamp_Not_Negative);
    Add_Text(area, x + 245, *y, "N/mm²", normal, c.unit);
    *y += line_step;
  }
  if (flags & 0x2) {
    Add_Text(area, x + 20, *y, "Korrelationsbeiwert", normal, c.text);
    Add_Text(area, x + 145, *y, Screen_Beta, normal, c.text);
    Add_Text(area, x + 153, *y + 2, "w", small, c.text);
    Add_Float_Field_to_Scrollable_View_Area(area, x + 180, *y, &m->beta_w, "%6.2f", normal, c.text,
                                            Take_Item_Color_Cell(enabled));
    Set_Item_Change_Function(area, Clamp_Zero_To_One);
    *y += line_step;
  }
  if (flags & 0x80) {
    Add_Text(area, x + 20, *y, "Temperaturkoeffizient", normal, c.text);
    Add_Text(area, x + 155, *y, Screen_Alpha, normal, c.text);
    Add_Text(area, x + 163, *y + 2, "T", small, c.text);
    Add_Float_Field_to_Scrollable_View_Area(area, x + 180, *y, &m->alpha_T, "%6.2f", normal, c.text,
                                            Take_Item_Color_Cell(enabled));
    Set_Item_Change_Function(area, Clamp_Not_Negative);
    Add_Text(area, x + 245, *y, "10   1/K", normal, c.unit);
    Add_Text(area, x + 258, *y - 6, "-5", small, c.unit);
    *y += line_step;
  }
}

// The note beside the list of kinds 0 and 1 without "Vorgabe".
void Add_Grade_Note(int area, int x, int y, int grade) {
  const int group = Get_Steel_Grade_Group(grade);
  const int small = UI_Palette.UI_Font_Small, brown = UI_Palette.UI_Brown;
  if (group == STEEL_GROUP_QUENCHED ||
      (group != STEEL_GROUP_FLAT && group != STEEL_GROUP_STAINLESS && EC3_NAD_Version != 0 &&
       Is_Grade_S460(grade))) {
    Add_Text(area, x + 307, y - 5, "hochfester", small, brown);
    Add_Text(area, x + 307, y + 4, "Stahl", small, brown);
  } else if (group == STEEL_GROUP_FLAT) {
    Add_Text(area, x + 307, y, "Flacherzeugnis", small, brown);
  } else if (group == STEEL_GROUP_STAINLESS) {
    Add_Text(area, x + 307, y, "Edelstahl", small, brown);
  }
}

} // namespace

void Set_Steel_Grade_Input_Slot(int slot) {
  Current_Slot = slot;
}

void Reset_Steel_Grade_Input_Lists(void) {
  Lists_Prepared = 0;
}

int Map_Steel_Grade_To_List_Position(int grade) {
  const Steel_Grade_Group &g0 = Steel_Grade_Groups[STEEL_GROUP_STRUCTURAL];
  if (grade >= g0.first && grade < g0.first + g0.count) return grade - g0.first;
  int offset = g0.count;
  for (int group = STEEL_GROUP_STRUCTURAL + 1; group < STEEL_GROUP_COUNT; ++group) {
    const Steel_Grade_Group &g = Steel_Grade_Groups[group];
    if (g.count <= 0) continue;
    if (grade >= g.first && grade < g.first + g.count) return offset + 1 + grade - g.first;
    offset += g.count + 1;
  }
  return -1;
}

void Add_Steel_Grade_Input_to_PS(Steel_Material_Record *material, int area, int x, int *y,
                                 int line_step, int row_step, int, int enabled, int colour,
                                 int flags) {
  const int slot_number = Current_Slot++;
  if (!material || !y) return;
  if (!Lists_Prepared) {
    Grade_List_Length = Grade_List_Count();
    Fill_Catalogue_Grade_List();
    for (Grade_Input_Slot &s : Slots) s.has_position = 0;
    Lists_Prepared = 1;
  }
  // A slot outside the table keeps no position: it is taken from the record
  // at every build instead of being written past the table.
  const int in_table = slot_number >= 0 && slot_number < STEEL_GRADE_INPUT_SLOTS;
  Grade_Input_Slot *slot = in_table ? &Slots[slot_number] : &Spare_Slot;
  if (!in_table) Spare_Slot.has_position = 0;

  const int editable = enabled != 0;
  const int on = UI_Palette.UI_On, off = UI_Palette.UI_Off;
  const int normal = UI_Palette.UI_Font_Normal;
  const int label_colour = editable ? colour : UI_Palette.UI_Silver;
  const int kind = material->kind;
  const int list_editable = editable && !material->user_defined;

  Add_Text(area, x, *y, kind == STEEL_KIND_ALUMINIUM ? "Legierung" : "Stahlsorte", normal,
           label_colour);
  int *list_cell = Take_Item_Color_Cell(list_editable ? on : off);
  if (kind == STEEL_KIND_CATALOGUE) {
    const int count = Fill_Catalogue_Entries(slot, editable);
    Add_Choice_Field_to_Scrollable_View_Area(area, x + 80, *y, slot->entries, normal, 12, count,
                                             &material->grade, list_cell);
  } else if (kind == STEEL_KIND_ALUMINIUM) {
    const int count = Fill_Alloy_Entries(slot, editable);
    Add_Choice_Field_to_Scrollable_View_Area(area, x + 80, *y, slot->entries, normal, 16, count,
                                             &material->grade, list_cell);
  } else {
    if (!slot->has_position) {
      slot->position = Map_Steel_Grade_To_List_Position(material->grade);
      slot->has_position = 1;
    }
    Fill_Grade_Entries(slot, editable);
    const int count =
        EC3_NAD_Version == 0 ? Steel_Grade_Groups[STEEL_GROUP_STRUCTURAL].count : Grade_List_Length;
    // A position the list does not offer becomes its first entry, as the
    // choice field does, also when the area cannot take the field.
    if (slot->position < 0 || slot->position >= count) slot->position = 0;
    Add_Choice_Field_to_Scrollable_View_Area(area, x + 80, *y, slot->entries, normal, 12, count,
                                             &slot->position, list_cell);
    // The position is the master while the page is edited: it gives the
    // grade, and the grade gives the position again.
    material->grade = Grade_At_List_Position(slot->position, nullptr);
    slot->position = Map_Steel_Grade_To_List_Position(material->grade);
  }

  Add_Check_Box_to_Scrollable_View_Area(area, x + (kind == STEEL_KIND_ALUMINIUM ? 265 : 242), *y,
                                        "Vorgabe", normal, label_colour, &material->user_defined,
                                        Take_Item_Color_Cell(editable ? on : off));
  if (kind != STEEL_KIND_ALUMINIUM && !material->user_defined)
    Add_Grade_Note(area, x, *y, material->grade);
  *y += line_step;

  Add_Text(area, x, *y, "Kennung", normal, label_colour);
  // The field edits the name in place over its length: keep it 25 wide.
  Pad_With_Blanks(material->name, STEEL_MATERIAL_NAME_SIZE);
  Add_Text_Field_to_Scrollable_View_Area(area, x + 80, *y, material->name, normal, label_colour,
                                         Take_Item_Color_Cell(editable ? on : off));
  Set_Text_Field_Shown_Length(area, STEEL_MATERIAL_NAME_SIZE - 1);
  *y += line_step;

  if (material->user_defined) {
    Line_Colours c;
    c.text = editable ? colour : UI_Palette.UI_Dark_Grey;
    c.unit = editable ? UI_Palette.UI_Mid_Grey : UI_Palette.UI_Silver;
    const int fields = editable ? on : off;
    const int group = Get_Steel_Grade_Group(material->grade);
    if (kind == STEEL_KIND_ALUMINIUM)
      Add_Simple_Strengths(material, area, x, y, line_step, "0,2%-Dehngrenze", "o", c, fields);
    else if (Banded_Form && (group == STEEL_GROUP_STRUCTURAL || group == STEEL_GROUP_QUENCHED ||
                             group == STEEL_GROUP_FLAT))
      Add_Banded_Strengths(material, area, x, y, line_step, row_step, group == STEEL_GROUP_FLAT, c,
                           fields);
    else
      Add_Simple_Strengths(material, area, x, y, line_step, "char. Streckgrenze", "y", c, fields);
    Add_Constant_Lines(material, area, x, y, line_step, flags, c, fields);
  }
}

void Add_Steel_Grade_Input_Banded_to_PS(Steel_Material_Record *material, int area, int x, int *y,
                                        int line_step, int row_step, int spare, int enabled,
                                        int colour, int flags) {
  const int previous = Banded_Form;
  Banded_Form = 1;
  Add_Steel_Grade_Input_to_PS(material, area, x, y, line_step, row_step, spare, enabled, colour,
                              flags);
  Banded_Form = previous;
}
