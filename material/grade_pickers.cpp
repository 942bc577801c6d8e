// Grade lists, choice fields and parameter rows of the older concrete and
// reinforcing-steel records, and the dialogs of their user-defined grades.
#include "material/grade_pickers.h"

#include <cstdio>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "priv/wtools/tamo.h"
#include "widgets/dialogs.h"
#include "widgets/input_fields.h"
#include "widgets/labels.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"

namespace {

// Builds colour-coded grade lists and turns a list and the caller's current index into choice
// fields, parameter rows and dialogs. The choice holds a list index, not a grade number, so the
// pickers translate it through Get_Grade_List_Value before they decide which rows follow. A free
// grade leads to its parameter page in place or, in link mode, to a link whose target the picker
// tests at its next build to open the dialog. The dialogs pass their record to the page builders
// through Free_Concrete and Free_Steel. State cells are file-level, so pickers of the same group
// share one.
const char *const Old_Concrete_Texts[] = {"B15", "B25", "B35", "B45", "B55"};
const char *const Normal_Class_Texts[] = {"C12/15", "C16/20", "C20/25", "C25/30",  "C30/37",
                                          "C35/45", "C40/50", "C45/55", "C50/60",  "C55/67",
                                          "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
const char *const Lightweight_Class_Texts[] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28",
                                               "LC30/33", "LC35/38", "LC40/44", "LC45/50",
                                               "LC50/55", "LC55/60", "LC60/66"};
const char Separator_Text[] = "-------";
const char Free_Text[] = "frei";

// Screen-font bytes: α, ε, per mille, and the cube sign of "kg/m³".
const char Symbol_Alpha[] = "\xBA";
const char Symbol_Epsilon[] = "\xBE";
const char Per_Mille[] = "\x89";
const char Density_Unit[] = "kg/m\xFA";
const char Stress_Unit[] = "MN/m²";

enum {
  STATE_CONCRETE_CHOICE = 0,
  STATE_CONCRETE_PARAMETERS = 1,
  STATE_STEEL_CHOICE = 2,
  STATE_STEEL_PARAMETERS = 3,
  STATE_COUNT = 4,
  FIELD_COLUMN = 75,
  FIELD_WIDTH = 8,
  ROW_STEP = 23,
  LINK_MARKER = 1
};

int Picker_States[STATE_COUNT] = {1, 1, 1, 1};
// The modulus field has a cell of its own because it can be read-only while the other rows of the
// page follow the group state.
int Modulus_State = 1;
void *Link_Mode = nullptr;
// Compared with LINK_MARKER when the picker is next built; any other value means that no dialog is
// asked for.
int Concrete_Link_Target = 0;
int Steel_Link_Target = 0;

Old_Concrete_Record *Free_Concrete = nullptr;
Old_Reinforcing_Steel_Record *Free_Steel = nullptr;

int Black() {
  return Nearest_RGB_Color(0, 0, 0);
}
int Blue() {
  return Nearest_RGB_Color(0, 0, 255);
}

// Append_Entry counts up from the cleared count, so a new list is empty whatever its capacity.
Grade_List *New_Grade_List(int capacity, int text_length, int colour) {
  Grade_List *list = static_cast<Grade_List *>(Calloc_Or_Exit(sizeof(Grade_List)));
  list->text_length = text_length;
  list->texts = static_cast<char *>(Calloc_Or_Exit(static_cast<size_t>(capacity) * text_length));
  list->colours = static_cast<int *>(Calloc_Or_Exit(capacity * sizeof(int)));
  list->flags = static_cast<int *>(Calloc_Or_Exit(capacity * sizeof(int)));
  list->values = static_cast<int *>(Calloc_Or_Exit(capacity * sizeof(int)));
  for (int i = 0; i < capacity; ++i) {
    list->values[i] = -1;
    list->colours[i] = colour;
  }
  return list;
}

// Texts lie in one block at a fixed pitch: entry 2 of a steel list starts at byte 26. The capacity
// is not checked here, so the list maxima must cover the longest build: 5 + 1 + 15 + 1 + 11 + 1 +
// 1 = 35 for concrete and 3 + 1 + 2 + 1 + 1 = 8 for steel. Raise them with every added entry.
void Append_Entry(Grade_List *list, const char *text, int colour, int value, int flags) {
  const int i = list->count++;
  Copy_Text_Bounded(list->texts + i * list->text_length, text, list->text_length);
  list->colours[i] = colour;
  list->values[i] = value;
  list->flags[i] = flags;
}

void Append_Separator(Grade_List *list) {
  Append_Entry(list, Separator_Text, Nearest_RGB_Color(234, 164, 0), -1, GRADE_FLAG_SEPARATOR);
}

// The current entry moved back over separators, not below 0.
int Skip_Separators_Back(const Grade_List *list, int index) {
  while (index > 0 && index < list->count && (list->flags[index] & GRADE_FLAG_SEPARATOR)) --index;
  // An index outside the list comes back unchanged, so callers still have to check the range.
  return index;
}

void Select_Area(int area) {
  if (Get_Widget_View_Area() != area) Select_Widget_View_Area(area);
}

// A unit label three pixels after a field that used the given width.
void Add_Unit(int x, int y, const char *unit, int *state) {
  Add_Label(x + 3, y, unit, state);
}

// A stress or strain row: field at x + 75 with the factor, its unit after it.
int Add_Parameter_Field(int x, int y, double *value, double factor, int decimals, const char *unit,
                        int *state) {
  // The factor turns the stored value into the shown one: an f_ck of 25000 kN/m² with 0.001 reads
  // 25.00 MN/m². The returned width places the unit.
  const int used =
      Add_Scaled_Float_Field(x + FIELD_COLUMN, y, value, factor, FIELD_WIDTH, decimals, state);
  if (unit) Add_Unit(x + FIELD_COLUMN + used, y, unit, state);
  return used;
}

// The concrete record holds no free values of its own while its strength was
// never given (a cleared record).
int Concrete_Has_Free_Values(const Old_Concrete_Record *record) {
  return record->f_ck > 0.0;
}
int Steel_Has_Free_Values(const Old_Reinforcing_Steel_Record *record) {
  return record->f_yk > 0.0;
}

// Descriptors and pages are kept between runs; the ready flags make sure that they are initialised
// once only.
Dialog_Descriptor Concrete_Descriptor, Steel_Descriptor;
Dialog_Page Concrete_Page, Steel_Page;
int Concrete_Dialog_Ready = 0, Steel_Dialog_Ready = 0;

} // namespace

// Grade numbers are 0 to 4 for the B grades, 5 to 19 for the C classes and 20 for "frei".
// Lightweight classes reuse 5 to 15, so a number alone does not identify an entry; the flags tell
// the two families apart.
Grade_List *Build_Concrete_Grade_List(int full, int options) {
  Grade_List *list = New_Grade_List(CONCRETE_GRADE_LIST_MAX, CONCRETE_GRADE_TEXT_LENGTH, Black());
  list->full = full;
  list->show_alpha = (options & 8) != 0;
  if (options & 1) {
    for (int i = 0; i < 5; ++i)
      Append_Entry(list, Old_Concrete_Texts[i], Nearest_RGB_Color(0, 164, 0), i,
                   GRADE_FLAG_OLD_CONCRETE);
    if (full) Append_Separator(list);
  }
  // The short list ends here: without full, options 2 and 4 add nothing, while the α option has
  // already been stored.
  if (!full) return list;
  // The class index of the presets is the value less 5: C25/30 has i = 3 and value 8.
  for (int i = 0; i < OLD_CONCRETE_CLASS_COUNT; ++i)
    Append_Entry(list, Normal_Class_Texts[i], Black(), 5 + i, 0);
  if (options & 2) {
    Append_Separator(list);
    // Same numbering as the normal classes, so LC25/28 also has value 8 and differs by its flag.
    for (int i = 0; i < 11; ++i)
      Append_Entry(list, Lightweight_Class_Texts[i], Nearest_RGB_Color(155, 126, 66), 5 + i,
                   GRADE_FLAG_LIGHTWEIGHT);
  }
  if (options & 4) {
    Append_Separator(list);
    Append_Entry(list, Free_Text, Blue(), CONCRETE_GRADE_FREE, GRADE_FLAG_FREE_CONCRETE);
  }
  return list;
}

// Values run from 0 to 5 in list order without the separators. Modes 1 and 2 give the same entries
// and differ in the two names of values 3 and 4, so a stored value keeps its meaning when the mode
// changes.
Grade_List *Build_Reinforcing_Steel_List(int mode) {
  Grade_List *list = New_Grade_List(STEEL_GRADE_LIST_MAX, STEEL_GRADE_TEXT_LENGTH, Black());
  list->full = mode;
  const char *const old_texts[] = {"BSt 220/340", "BSt 420 S", "BSt 500 S"};
  for (int i = 0; i < 3; ++i)
    Append_Entry(list, old_texts[i], Nearest_RGB_Color(0, 164, 0), i, GRADE_FLAG_OLD_STEEL);
  if (!mode) return list;
  Append_Separator(list);
  Append_Entry(list, mode == 2 ? "B500A" : "BSt 500 (A)", Black(), 3, 0);
  Append_Entry(list, mode == 2 ? "B500B" : "BSt 500 (B)", Black(), 4, 0);
  Append_Separator(list);
  Append_Entry(list, Free_Text, Blue(), STEEL_GRADE_FREE, GRADE_FLAG_FREE_STEEL);
  return list;
}

// The last call clears only the local copy of the pointer; the caller's own pointer must not be
// used afterwards.
void Free_Grade_List(Grade_List *list) {
  if (!list) return;
  Mem_Free_Null(reinterpret_cast<void **>(&list->texts));
  Mem_Free_Null(reinterpret_cast<void **>(&list->colours));
  Mem_Free_Null(reinterpret_cast<void **>(&list->flags));
  Mem_Free_Null(reinterpret_cast<void **>(&list->values));
  Mem_Free_Null(reinterpret_cast<void **>(&list));
}

// For value 8 a mask of 0 finds C25/30, which stands first, and GRADE_FLAG_LIGHTWEIGHT finds
// LC25/28. The result 0 is also a valid index, so a caller that must know of a miss has to compare
// the value itself.
int Find_Grade_List_Entry(const Grade_List *list, int value, int mask) {
  if (!list) return 0;
  for (int i = 0; i < list->count; ++i)
    if (list->values[i] == value && (mask == 0 || (list->flags[i] & mask))) return i;
  return 0;
}

void Get_Grade_List_Value(const Grade_List *list, int index, int *value, int *flags) {
  // Both outputs get their defaults before any check, so they are defined even for a null list or
  // a bad index.
  if (value) *value = -1;
  if (flags) *flags = 0;
  if (!list || index < 0 || index >= list->count) return;
  index = Skip_Separators_Back(list, index);
  if (value) *value = list->values[index];
  if (flags) *flags = list->flags[index];
}

// Corrects *current in place before the field is added, so a separator picked by the user turns
// into the entry above it at the next build.
int Add_Grade_Choice_Field(int x, int y, Grade_List *list, int *current, int *state) {
  if (!list || !current) return 0;
  *current = Skip_Separators_Back(list, *current);
  return Add_Choice_Field(x, y, list->texts, list->colours, list->text_length, list->count, current,
                          state);
}

namespace {
int Add_Headed_Choice(int x, int y, const char *heading, Grade_List *list, int *current,
                      int *state) {
  Set_Widget_Text_Color(Black());
  const int font = Get_Widget_Font();
  // The heading style is added to the current font for the label only; the old font is set again
  // before the choice field.
  Set_Widget_Font(font | WIDGET_STYLE_HEADING);
  Add_Label(x, y, heading, state);
  Set_Widget_Font(font);
  Add_Grade_Choice_Field(x + FIELD_COLUMN, y, list, current, state);
  return 0;
}
} // namespace

int Add_Concrete_Grade_Choice(int, int x, int y, int, Grade_List *list, int *current) {
  return Add_Headed_Choice(x, y, "Betongüte", list, current, &Picker_States[STATE_CONCRETE_CHOICE]);
}

int Add_Steel_Grade_Choice(int, int x, int y, int, Grade_List *list, int *current) {
  return Add_Headed_Choice(x, y, "Stahlgüte", list, current, &Picker_States[STATE_STEEL_CHOICE]);
}

// Here x is the label column; Add_Concrete_Picker takes the field column, 75 pixels further right.
int Add_Labelled_Concrete_Picker(int area, int x, int y, Old_Concrete_Record *record,
                                 Grade_List *list, int *current) {
  Select_Area(area);
  Set_Widget_Text_Color(Black());
  Add_Heading_Label(x, y, "Betongüte", &Picker_States[STATE_CONCRETE_CHOICE]);
  return Add_Concrete_Picker(area, x + FIELD_COLUMN, y, record, list, current);
}

int Add_Concrete_Picker(int area, int x, int y, Old_Concrete_Record *record, Grade_List *list,
                        int *current) {
  // The dialog runs before any row is added, so the rows show the edited values. The target is
  // reset first, so a build of this picker during the dialog does not open it a second time.
  if (Concrete_Link_Target == LINK_MARKER) {
    Concrete_Link_Target = 0;
    if (record) Edit_Free_Concrete_Parameters(record);
  }
  Select_Area(area);
  int *state = &Picker_States[STATE_CONCRETE_CHOICE];
  Add_Grade_Choice_Field(x, y, list, current, state);
  // The choice field already stands at this point; without a record or with an index out of range
  // nothing follows it and the added height is 0.
  if (!list || !current || *current < 0 || *current >= list->count || !record) return 0;
  int value = -1, flags = 0;
  Get_Grade_List_Value(list, *current, &value, &flags);
  if (value == CONCRETE_GRADE_FREE) {
    // The first row of the parameter page lies 57 below its origin, so an origin of y - 34 puts it
    // at y + 23, one row step below the choice.
    if (!Link_Mode) return Add_Concrete_Parameter_Page(area, x - FIELD_COLUMN, y - 34, record);
    Set_Widget_Text_Color(Blue());
    Add_Link_Label(x - FIELD_COLUMN, y + ROW_STEP, "-> Betonparameter definieren", LINK_MARKER,
                   &Concrete_Link_Target, state);
    Set_Widget_Text_Color(Black());
    return ROW_STEP;
  }
  int height = 0;
  // Each optional row first moves height on and then uses it, so density and α together stand at y
  // + 23 and y + 46 and 46 is returned.
  if (flags & GRADE_FLAG_LIGHTWEIGHT) {
    height += ROW_STEP;
    Add_Label(x - FIELD_COLUMN, y + height, "Rohdichte", state);
    const int used = Add_Density_Field(x, y + height, &record->density, state);
    Add_Unit(x + used, y + height, Density_Unit, state);
  }
  if (list->show_alpha) {
    height += ROW_STEP;
    Add_Symbol_Label(x - FIELD_COLUMN, y + height, Symbol_Alpha, "c", state);
    Add_Scaled_Float_Field(x, y + height, &record->alpha, 1.0, FIELD_WIDTH, 3, state);
  }
  return height;
}

// Unlike Add_Concrete_Picker this one adds its own heading, so x is the label column. The result
// is the height below the choice row, 0 unless the free grade is chosen.
int Add_Reinforcing_Steel_Picker(int area, int x, int y, Old_Reinforcing_Steel_Record *record,
                                 Grade_List *list, int *current) {
  // As with concrete, the request is cleared and the dialog run before the rows are built.
  if (Steel_Link_Target == LINK_MARKER) {
    Steel_Link_Target = 0;
    if (record) Edit_Free_Steel_Parameters(record);
  }
  Select_Area(area);
  int *state = &Picker_States[STATE_STEEL_CHOICE];
  Add_Heading_Label(x, y, "Stahlgüte", state);
  Add_Grade_Choice_Field(x + FIELD_COLUMN, y, list, current, state);
  if (!list || !current || *current < 0 || *current >= list->count || !record) return 0;
  int value = -1;
  Get_Grade_List_Value(list, *current, &value, nullptr);
  if (value != STEEL_GRADE_FREE) return 0;
  // The steel page has its first row at y + 23, so it takes y as it is, with no shift as for
  // concrete.
  if (!Link_Mode) return Add_Steel_Parameter_Page(area, x, y, record);
  Set_Widget_Text_Color(Blue());
  Add_Link_Label(x, y + ROW_STEP, "-> Stahlparameter definieren", LINK_MARKER, &Steel_Link_Target,
                 state);
  Set_Widget_Text_Color(Black());
  return ROW_STEP;
}

// Adds the rows at fixed offsets from y and binds the fields to the record itself, so edits take
// effect there directly; undoing them is left to the dialog functions. The record has to outlive
// the page.
int Add_Concrete_Parameter_Page(int area, int x, int y, Old_Concrete_Record *record) {
  if (!record) return 0;
  Select_Area(area);
  int *state = &Picker_States[STATE_CONCRETE_PARAMETERS];
  Add_Picture_to_Scrollable_View_Area(area, "tools\\bemop_fcd.bmp", x + 200, y, x + 420, y + 192,
                                      Nearest_RGB_Color(239, 253, 238));
  const int fx = x + FIELD_COLUMN;
  Add_Label(x, y + 57, "Rohdichte", state);
  // The field is added while the argument is worked out, so its width is known when the unit is
  // placed behind it.
  Add_Unit(fx + Add_Density_Field(fx, y + 57, &record->density, state), y + 57, Density_Unit,
           state);
  Add_Symbol_Label(x, y + 80, Symbol_Alpha, "c", state);
  Add_Parameter_Field(x, y + 80, &record->alpha, 1.0, 3, nullptr, state);
  Add_Symbol_Label(x, y + 103, "f", "ck", state);
  Add_Parameter_Field(x, y + 103, &record->f_ck, 0.001, 2, Stress_Unit, state);
  // The strains are stored negative and shown as positive per mille behind
  // a minus sign.
  Add_Symbol_Label(x, y + 126, Symbol_Epsilon, "c2", state);
  Add_Label(x + 65, y + 126, "-", state);
  Add_Label(x + 68, y + 126, "-", state);
  Add_Parameter_Field(x, y + 126, &record->eps_c2, -1000.0, 3, Per_Mille, state);
  Add_Symbol_Label(x, y + 149, Symbol_Epsilon, "c2u", state);
  Add_Label(x + 65, y + 149, "-", state);
  Add_Label(x + 68, y + 149, "-", state);
  Add_Parameter_Field(x, y + 149, &record->eps_c2u, -1000.0, 3, Per_Mille, state);
  Add_Symbol_Label(x, y + 172, "n", "c", state);
  Add_Parameter_Field(x, y + 172, &record->n, 1.0, 2, nullptr, state);
  // Chosen anew at each build: with auto_modulus set the field only shows the value, otherwise it
  // follows the state of the other rows.
  Modulus_State = record->auto_modulus ? WIDGET_STATE_READ_ONLY : *state;
  Add_Symbol_Label(x, y + 207, "E", "cm", state);
  const int used =
      Add_Scaled_Float_Field(fx, y + 207, &record->E_cm, 0.001, FIELD_WIDTH, 1, &Modulus_State);
  const int unit_x = fx + used + 3;
  const int unit_width = Add_Label(unit_x, y + 207, Stress_Unit, state);
  // The check box stands ten pixels behind the unit, so it moves along with the widths of field
  // and unit.
  Add_Check_Box(unit_x + unit_width + 10, y + 207, "E-Modul automatisch ermitteln",
                &record->auto_modulus, state);
  // Both fields show MN/m²: the modulus follows the strength as shown.
  if (record->auto_modulus) record->E_cm = Calc_Old_Concrete_Ecm(record->f_ck * 1000.0) * 0.001;
  return CONCRETE_PARAMETER_PAGE_HEIGHT;
}

// Same scheme as the concrete page, but the strain is stored positive: an eps_uk of 0.025 with
// factor 1000 shows 25.000 per mille.
int Add_Steel_Parameter_Page(int area, int x, int y, Old_Reinforcing_Steel_Record *record) {
  if (!record) return 0;
  Select_Area(area);
  int *state = &Picker_States[STATE_STEEL_PARAMETERS];
  Add_Picture_to_Scrollable_View_Area(area, "tools\\bemop_fyk.bmp", x + 220, y, x + 436, y + 141,
                                      Nearest_RGB_Color(239, 253, 238));
  Add_Symbol_Label(x, y + 23, "f", "yk", state);
  Add_Parameter_Field(x, y + 23, &record->f_yk, 0.001, 2, Stress_Unit, state);
  Add_Symbol_Label(x, y + 46, "f", "tk", state);
  Add_Parameter_Field(x, y + 46, &record->f_tk, 0.001, 2, Stress_Unit, state);
  Add_Symbol_Label(x, y + 69, Symbol_Epsilon, "su", state);
  Add_Parameter_Field(x, y + 69, &record->eps_uk, 1000.0, 3, Per_Mille, state);
  Add_Symbol_Label(x, y + 92, "E", "s", state);
  Add_Parameter_Field(x, y + 92, &record->E_s, 0.001, 1, Stress_Unit, state);
  return STEEL_PARAMETER_PAGE_HEIGHT;
}

// Only null or non-null matters; the pointer is never followed here. The mode holds for both the
// concrete and the steel picker until it is set again.
void *Set_Grade_Parameter_Link_Mode(void *pointer) {
  Link_Mode = pointer;
  return pointer;
}

// Gives the live cell, so a write through it changes the state for every picker of the group; a
// group outside 0 to 3 gives null.
int *Get_Grade_Picker_State(int group) {
  return group >= 0 && group < STATE_COUNT ? &Picker_States[group] : nullptr;
}

// The builder signature has no place for a record, so it comes from Free_Concrete; outside a
// running dialog that is null and the page stays empty.
void Build_Free_Concrete_Page(int view_area, int) {
  if (Free_Concrete) Add_Concrete_Parameter_Page(view_area, 20, 0, Free_Concrete);
}

void Build_Free_Steel_Page(int view_area, int) {
  if (Free_Steel) Add_Steel_Parameter_Page(view_area, 20, 15, Free_Steel);
}

namespace {

// Runs a one-page dialog of free parameters (kind 0, the page of the given
// size), set up on its first use; 1 when it was confirmed.
int Run_Free_Parameter_Dialog(Dialog_Descriptor *d, Dialog_Page *page, int *ready,
                              Dialog_Page_Builder builder, const char *tab_label, const char *title,
                              int page_width, int page_height) {
  // Initialisation comes before the fields below are filled, and those are set on every run.
  if (!*ready) {
    Init_Dialog_Descriptor(d);
    Init_Dialog_Pages(1, page);
    *ready = 1;
  }
  page->builder = builder;
  std::snprintf(page->tab_label, sizeof page->tab_label, "%s", tab_label);
  std::snprintf(d->title, sizeof d->title, "%s", title);
  d->page_height = page_height;
  d->page_width = page_width;
  d->kind = 0;
  return Run_Page_Dialog(d, page);
}

} // namespace

int Edit_Free_Concrete_Parameters(Old_Concrete_Record *record) {
  if (!record) return 0;
  // The backup is the record as it came, so that a cancel gives back its own
  // free values; only a record without any is preset to C25/30.
  Old_Concrete_Record backup;
  Copy_Old_Concrete_Record(&backup, record);
  // The preset comes after the backup, so a cancelled first edit leaves the record without free
  // values again. Class index 3 is C25/30 of normal weight.
  if (!Concrete_Has_Free_Values(record)) Preset_Old_Concrete_Grade(record, 3, 0, 2200.0);
  // The former pointer is put back after the dialog, so a dialog opened from within another one
  // leaves the outer page its record.
  Old_Concrete_Record *outer = Free_Concrete;
  Free_Concrete = record;
  const int confirmed = Run_Free_Parameter_Dialog(
      &Concrete_Descriptor, &Concrete_Page, &Concrete_Dialog_Ready, Build_Free_Concrete_Page,
      "Betonparameter", "Freie Definition des Betons", 440, 220);
  Free_Concrete = outer;
  if (confirmed) return 1;
  Copy_Old_Concrete_Record(record, &backup);
  return 0;
}

// Works like the concrete dialog; a record whose f_yk is not above zero is preset to index 0, BSt
// 500 (A), after the backup was taken.
int Edit_Free_Steel_Parameters(Old_Reinforcing_Steel_Record *record) {
  if (!record) return 0;
  const Old_Reinforcing_Steel_Record backup = *record;
  if (!Steel_Has_Free_Values(record)) Preset_Old_Reinforcing_Steel_Grade(record, 0);
  Old_Reinforcing_Steel_Record *outer = Free_Steel;
  Free_Steel = record;
  const int confirmed = Run_Free_Parameter_Dialog(
      &Steel_Descriptor, &Steel_Page, &Steel_Dialog_Ready, Build_Free_Steel_Page, "Stahlparameter",
      "Freie Definition des Stahls", 470, 170);
  Free_Steel = outer;
  if (confirmed) return 1;
  *record = backup;
  return 0;
}
