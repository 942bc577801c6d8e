// The fastener input: kind, material, size, strength, resin, key width and
// preloading, fit bolt, hole type, countersink and tapped hole, drawn into a
// scrollable view area and bound to one Bolt_Record; the unit conversions
// around a page edit and the note on T-stubs with four bolts per row.
#include "material/bolt_input.h"

#include <cstdio>

#include "material/steel_grade_input.h"
#include "nad/nad_sets.h"
#include "shell/buttons/clamps.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

// Holds a length only between the two conversion calls: Prepare_Bolt_Record_For_Input fills it,
// the field in Add_Hole_Part edits it, and Accept_Bolt_Record_Input turns it back into a
// clearance. The record itself stores no slot length.
double Slotted_Hole_Length = 0;

namespace {

enum {
  KIND_COUNT = 5,
  MATERIAL_MAX = 4,
  CLASS_COUNT_STEEL = 7, // the classes without the stainless ones
  // Class indices 0 to 6 are the steel classes in list order and the stainless ones follow from 7,
  // so a test such as Class_Index <= CLASS_10_9 also means "not stainless". A class inserted in
  // between would shift these tests.
  CLASS_8_8 = 5,
  CLASS_10_9 = 6,
  CLASS_80 = 9,
  SIZE_M12 = 4,
  // M14 and M18 have the indices 12 and 13, behind the larger sizes, so an index does not rank by
  // diameter. Lists go through Size_To_Position and Position_To_Size for that reason.
  SIZE_M14 = 12,
  SIZE_M18 = 13,
  SIZE_M22 = 7,
  SIZE_M10 = 3,
  TEXT_SIZE = 32
};

// Symbols of the screen fonts: the clearance sign before d or e, the
// elongation sign, perpendicular and parallel.
#define SCREEN_DELTA "\xA3"
// The sign and the letter stay separate literals on purpose: written as one literal, the letter d
// or e would be read as a further hex digit of the escape.
const char Symbol_Clearance_d[] = SCREEN_DELTA "d";
const char Symbol_Clearance_e[] = SCREEN_DELTA "e";
const char Symbol_Elongation[] = "\xBE";
#define SCREEN_PERPENDICULAR "\x87"
#define SCREEN_PARALLEL "\x86"

// The choice field writes its list index straight into Bolt_Record::Kind, so the order here must
// match the BOLT_KIND_ values. The anchor bolt has to stay last, because the 2005 rules drop it by
// shortening the list by one.
const char *const Kind_Texts[KIND_COUNT] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen",
                                            "Ankerschraube"};

// One input's size-list position and the entry tables its choice fields
// point to while the page is shown.
struct Bolt_Input_Slot {
  // 0 makes the next build take the position from the record's Size_Index; after that the position
  // leads and the record follows.
  int has_position;
  int position;
  Scrollable_View_Choice_Entry kinds[KIND_COUNT];
  Scrollable_View_Choice_Entry sizes[BOLT_SIZE_COUNT];
  Scrollable_View_Choice_Entry classes[BOLT_CLASS_COUNT];
  Scrollable_View_Choice_Entry materials[MATERIAL_MAX];
};

// Static storage, because the view's fields hold pointers into the entry tables and to the
// position after the drawing call has returned.
Bolt_Input_Slot Slots[BOLT_INPUT_SLOTS];
// Inputs whose slot lies outside the table share this one; it keeps no
// position from one build to the next.
Bolt_Input_Slot Spare_Slot;

// The entries store pointers to these copies, so the texts must outlive the build. snprintf cuts a
// text after 31 characters and still terminates it.
char Size_Texts[BOLT_SIZE_COUNT][TEXT_SIZE];
char Class_Texts[BOLT_CLASS_COUNT][TEXT_SIZE];
// Material lists of rivets, pins and anchor bolts.
char Material_Texts[3][MATERIAL_MAX][TEXT_SIZE];
// Entries 0 and 1 are named materials and entry 2 opens the steel grade input. The anchor list
// alone has a fourth entry, which leads to the strength class.
const int Material_Counts[3] = {3, 3, 4};

// Number of the slot the next input takes. It moves on by one with every call of
// Add_Bolt_Input_to_PS, so a page has to set it before its first input to find the same slots
// again.
int Current_Slot = 0;
// 0 makes the next input copy the texts anew and drop the stored size positions.
int Lists_Prepared = 0;
int Size_List_Length = BOLT_SIZE_COUNT;

// Where and how one input draws.
struct Bolt_Page {
  int area;
  int x;
  int line_step;
  int row_step;
  int spare;
  int enabled; // 0 or 1
  int flags;
};

// Columns of a value line: label, symbol, subscript, field and unit,
// relative to x.
struct Value_Columns {
  // Offsets from Bolt_Page::x. In all the sets below the unit stands 65 behind the field, for
  // example 240 and 305.
  int label, symbol, subscript, field, unit;
  int label_align; // 1: the label ends at its column
};
const Value_Columns Size_Columns = {20, 205, 213, 240, 305, 0};
const Value_Columns Rivet_Columns = {20, 180, 188, 215, 280, 0};
// Stands to the right of Size_Columns, whose unit begins at 305, so that both countersink depths
// fit on one row. The label column is unused, as the line is drawn without a label.
const Value_Columns Nut_Countersink_Columns = {0, 345, 353, 380, 445, 0};
const Value_Columns Strength_Columns = {20, 145, 151, 180, 245, 0};
const Value_Columns Resin_Columns = {0, 205, 211, 260, 325, 0};
const Value_Columns Preload_Columns = {20, 190, 197, 225, 290, 0};
// The anchor plate's labels end just before its symbols.
const Value_Columns Anchor_Plate_Columns = {350, 355, 363, 390, 455, 1};

// Sizes in ascending order of the diameter: M14 after M12, M18 after M16.
int Size_To_Position(int size) {
  if (size >= 0 && size <= SIZE_M12) return size;
  if (size == SIZE_M14) return 5;
  if (size == 5) return 6;
  if (size == SIZE_M18) return 7;
  // Two sizes have been slotted in before these, hence the shift by 2: size index 7 (M22) comes to
  // position 9.
  if (size > 5 && size < SIZE_M14) return size + 2;
  return -1;
}

// Inverse of Size_To_Position: position 5 gives index 12 (M14), position 9 gives 7 (M22). A
// position outside the list gives size 0, so the result can be used as an index.
int Position_To_Size(int position) {
  if (position >= 0 && position <= 4) return position;
  if (position == 5) return SIZE_M14;
  if (position == 6) return 5;
  if (position == 7) return SIZE_M18;
  if (position > 7 && position < BOLT_SIZE_COUNT) return position - 2;
  return 0;
}

// Fills the text tables once per reset. The material lists share entry 2, and entry 3 exists for
// anchor bolts alone, matching Material_Counts.
void Prepare_Texts() {
  for (int i = 0; i < BOLT_SIZE_COUNT; ++i)
    std::snprintf(Size_Texts[i], TEXT_SIZE, "%s", Get_Bolt_Size_Text(i));
  for (int i = 0; i < BOLT_CLASS_COUNT; ++i)
    std::snprintf(Class_Texts[i], TEXT_SIZE, "%s", Get_Bolt_Class_Text(i));
  for (int i = 0; i < 2; ++i) {
    std::snprintf(Material_Texts[0][i], TEXT_SIZE, "%s", Get_Rivet_Material_Name(i));
    std::snprintf(Material_Texts[1][i], TEXT_SIZE, "%s", Get_Pin_Material_Name(i));
    std::snprintf(Material_Texts[2][i], TEXT_SIZE, "%s", Get_Anchor_Steel_Name(i));
  }
  for (int list = 0; list < 3; ++list)
    std::snprintf(Material_Texts[list][2], TEXT_SIZE, "%s", "Stahlsorte");
  std::snprintf(Material_Texts[2][3], TEXT_SIZE, "%s", "Schraubenfestigkeit");
}

int Is_Stainless_Class(int c) {
  return c >= 7 && c < BOLT_CLASS_COUNT;
}

// Marks by colour which classes suit the kind and the page; the record's index is not changed
// here. The order of the tests matters: the preloadable flag overrules the kind, and anchor and
// injection bolts are decided before the stainless and annex tests, so a stainless class is grey
// for them instead of brown.
int Class_Colour(int c, int kind, int flags) {
  const int black = UI_Palette.UI_Black, grey = UI_Palette.UI_Dark_Grey;
  const int preloadable = c == CLASS_8_8 || c == CLASS_10_9;
  if (flags & 0x8) return preloadable ? black : grey;
  if (kind == BOLT_KIND_ANCHOR) return c <= CLASS_8_8 ? black : grey;
  if (kind == BOLT_KIND_INJECTION) return preloadable ? black : grey;
  if (Is_Stainless_Class(c)) return UI_Palette.UI_Brown;
  // The German annex does not admit 4.8, 5.8 and 6.8.
  if (c == 1 || c == 3 || c == 4) {
    const NAD_EC3_Record *nad = Get_NAD_EC3_Record();
    if (nad && nad->variant != 0) return grey;
  }
  return black;
}

// Material list of the kind: 0 rivet, 1 pin, 2 anchor bolt, -1 none.
int Material_List(int kind) {
  return kind == BOLT_KIND_RIVET    ? 0
         : kind == BOLT_KIND_PIN    ? 1
         : kind == BOLT_KIND_ANCHOR ? 2
                                    : -1;
}

// Runs on every build, because the class colours depend on kind and flags and the material list on
// the kind. The kind must already be valid at this point. For kinds without a material list the
// last loop ends at once and the old material entries stay, unread by the other parts.
void Fill_Entries(Bolt_Input_Slot *s, const Bolt_Record *b, const Bolt_Page &p) {
  const int grey = UI_Palette.UI_Silver, black = UI_Palette.UI_Black;
  for (int i = 0; i < KIND_COUNT; ++i) {
    s->kinds[i].text = Kind_Texts[i];
    s->kinds[i].colour = p.enabled ? black : grey;
  }
  for (int position = 0; position < BOLT_SIZE_COUNT; ++position) {
    const int size = Position_To_Size(position);
    s->sizes[position].text = Size_Texts[size];
    const int rare = size == SIZE_M14 || size == SIZE_M18 || size == SIZE_M22;
    s->sizes[position].colour = !p.enabled ? grey : rare ? UI_Palette.UI_Dark_Grey : black;
  }
  for (int c = 0; c < BOLT_CLASS_COUNT; ++c) {
    s->classes[c].text = Class_Texts[c];
    s->classes[c].colour = p.enabled ? Class_Colour(c, b->Kind, p.flags) : grey;
  }
  const int list = Material_List(b->Kind);
  for (int i = 0; list >= 0 && i < Material_Counts[list]; ++i) {
    s->materials[i].text = Material_Texts[list][i];
    s->materials[i].colour = p.enabled ? black : grey;
  }
}

// The cell carries the editable state of a widget as a colour. Radio buttons of one group are
// handed the same cell, so they share one state.
int *Cell(int editable) {
  return Take_Item_Color_Cell(editable ? UI_Palette.UI_On : UI_Palette.UI_Off);
}

int Text_Colour(int editable) {
  return editable ? UI_Palette.UI_Black : UI_Palette.UI_Silver;
}

int Unit_Colour(int editable) {
  return editable ? UI_Palette.UI_Mid_Grey : UI_Palette.UI_Silver;
}

int Note_Blue(int editable) {
  return editable ? UI_Palette.UI_Blue : UI_Palette.UI_Silver;
}

void Add_Text(const Bolt_Page &p, int dx, int y, const char *text, int font, int colour,
              int align = 0) {
  Add_Text_to_Scrollable_View_Area(p.area, p.x + dx, y, text, font, colour, align);
}

void Add_Label(const Bolt_Page &p, int dx, int y, const char *text, int editable) {
  Add_Text(p, dx, y, text, UI_Palette.UI_Font_Normal, Text_Colour(editable));
}

void Add_Note(const Bolt_Page &p, int dx, int y, const char *text, int colour) {
  Add_Text(p, dx, y, text, UI_Palette.UI_Font_Small, colour);
}

// A choice field; a current entry outside the list becomes the first one,
// as the field does, also when the area cannot take the field.
void Add_Choice(const Bolt_Page &p, int dx, int y, const Scrollable_View_Choice_Entry *entries,
                int width, int count, int *current, int editable) {
  // Corrects the bound variable itself, so a record can change merely by being drawn: index 3 in a
  // list of three becomes 0. Callers read the index after this call to decide which lines follow.
  if (*current < 0 || *current >= count) *current = 0;
  Add_Choice_Field_to_Scrollable_View_Area(p.area, p.x + dx, y, entries, UI_Palette.UI_Font_Normal,
                                           width, count, current, Cell(editable));
}

void Add_Check_Box(const Bolt_Page &p, int dx, int y, const char *label, int *variable,
                   int editable) {
  Add_Check_Box_to_Scrollable_View_Area(p.area, p.x + dx, y, label, UI_Palette.UI_Font_Normal,
                                        Text_Colour(editable), variable, Cell(editable));
}

// Takes the state from the shared cell instead of a separate argument: a cell value of 0 gives the
// grey text.
void Add_Radio(const Bolt_Page &p, int dx, int y, const char *label, int value, int *variable,
               int *cell) {
  Add_Radio_Button_to_Scrollable_View_Area(p.area, p.x + dx, y, label, UI_Palette.UI_Font_Normal,
                                           Text_Colour(*cell != 0), value, variable, cell);
}

// One value line: label (none: the line's widget stands there already),
// symbol with its subscript, the number field with its clamp and the unit.
void Add_Value_Line(const Bolt_Page &p, const Value_Columns &c, int y, const char *label,
                    const char *symbol, const char *subscript, double *value, const char *format,
                    const char *unit, Scrollable_View_Change_Function clamp, int editable) {
  const int normal = UI_Palette.UI_Font_Normal, colour = Text_Colour(editable);
  if (label) Add_Text(p, c.label, y, label, normal, colour, c.label_align);
  if (symbol) Add_Text(p, c.symbol, y, symbol, normal, colour);
  // The subscript sits 2 px lower and in the small font; its column has to leave room for the
  // symbol before it.
  if (subscript) Add_Text(p, c.subscript, y + 2, subscript, UI_Palette.UI_Font_Small, colour);
  Add_Float_Field_to_Scrollable_View_Area(p.area, p.x + c.field, y, value, format, normal, colour,
                                          Cell(editable));
  // The call names just the area and no item, so it must follow directly after the field it is
  // meant for.
  Set_Item_Change_Function(p.area, clamp);
  if (unit) Add_Text(p, c.unit, y, unit, normal, Unit_Colour(editable));
}

void Add_Length_Line(const Bolt_Page &p, const Value_Columns &c, int y, const char *label,
                     const char *symbol, const char *subscript, double *value, const char *format,
                     int editable) {
  Add_Value_Line(p, c, y, label, symbol, subscript, value, format, "mm", Clamp_Not_Negative,
                 editable);
}

// The steel grade input of a rivet, pin or anchor material, black text, no
// flag bits.
void Add_Embedded_Grade(Bolt_Record *b, const Bolt_Page &p, int *y) {
  Add_Steel_Grade_Input_to_PS(&b->Material, p.area, p.x + 135, y, p.line_step, p.row_step, p.spare,
                              p.enabled, UI_Palette.UI_Black, 0);
}

// Needs a kind that has a material list; for a bolt Material_List gives -1, which is no valid
// index into Material_Counts. The callers are the rivet, pin and anchor parts.
void Add_Material_Choice(Bolt_Record *b, Bolt_Input_Slot *s, const Bolt_Page &p, int y,
                         const char *label, int width) {
  Add_Text(p, 0, y, label, UI_Palette.UI_Font_Normal, Text_Colour(p.enabled));
  Add_Choice(p, 135, y, s->materials, width, Material_Counts[Material_List(b->Kind)],
             &b->Material_Index, p.enabled);
}

void Add_Rivet_Part(Bolt_Record *b, Bolt_Input_Slot *s, const Bolt_Page &p, int *y) {
  Add_Material_Choice(b, s, p, *y, "Nietwerkstoff", 7);
  if (b->Material_Index < 2) Add_Note(p, 225, *y, "s. NA-DE", UI_Palette.UI_Brown);
  *y += p.line_step;
  // The grade input moves *y on by its own height, so the next line needs no knowledge of how many
  // rows it took.
  if (b->Material_Index == 2) Add_Embedded_Grade(b, p, y);
  Add_Length_Line(p, Rivet_Columns, *y, "Nietlochdurchmesser", "d", "0", &b->d0, "%6.1f",
                  p.enabled);
  *y += p.line_step;
  if (EC3_NAD_Version != 0) {
    Add_Check_Box(p, 20, *y, "Senkniet", &b->Countersunk, p.enabled);
    if (b->Countersunk) {
      Add_Length_Line(p, Rivet_Columns, *y, nullptr, "t", "k,s", &b->t_ks, "%5.1f", p.enabled);
      Add_Note(p, Rivet_Columns.symbol, *y + 14, "Senkung der Köpfe", UI_Palette.UI_Brown);
    }
    *y += p.line_step;
  }
}

void Add_Pin_Part(Bolt_Record *b, Bolt_Input_Slot *s, const Bolt_Page &p, int *y) {
  Add_Material_Choice(b, s, p, *y, "Bolzenwerkstoff", 22);
  if (b->Material_Index < 2) Add_Note(p, 355, *y, "s. NA-DE", UI_Palette.UI_Brown);
  *y += p.line_step;
  if (b->Material_Index == 2) Add_Embedded_Grade(b, p, y);
  Add_Length_Line(p, Rivet_Columns, *y, "Bolzendurchmesser", "d", nullptr, &b->Pin_Diameter,
                  "%6.1f", p.enabled);
  *y += p.line_step;
  Add_Length_Line(p, Rivet_Columns, *y, "Bolzenlochdurchmesser", "d", "0", &b->d0, "%6.1f",
                  p.enabled);
  *y += p.line_step;
  Add_Check_Box(p, 20, *y, "Bolzen austauschbar", &b->Replaceable, p.enabled);
  *y += p.line_step;
}

// With the plate chosen, its diameter shares the row of the second radio button and the thickness
// takes a further line, so the block is one line_step higher than for the threaded rod.
void Add_Anchorage_Part(Bolt_Record *b, const Bolt_Page &p, int *y) {
  Add_Label(p, 0, *y, "Verankerung mit", p.enabled);
  int *cell = Cell(p.enabled);
  Add_Radio(p, 135, *y, "Gewindestange/Rippenstahl", 0, &b->Anchor_Plate, cell);
  if (b->Anchor_Plate == 0)
    Add_Check_Box(p, 335, *y, "mit Eignungsprüfungen", &b->Suitability_Tests, p.enabled);
  *y += p.row_step;
  Add_Radio(p, 135, *y, "Ankerplatte/Kopfbolzen", 1, &b->Anchor_Plate, cell);
  if (b->Anchor_Plate == 1) {
    Add_Length_Line(p, Anchor_Plate_Columns, *y, "Durchmesser", "d", "h", &b->d_h, "%6.1f",
                    p.enabled);
    *y += p.line_step;
    Add_Length_Line(p, Anchor_Plate_Columns, *y, "Dicke", "t", "h", &b->t_h, "%6.1f", p.enabled);
  }
  *y += p.line_step + 5;
}

// Kind choice and the parts of rivets, pins and anchorage; 1 when the
// input goes on with the size.
int Add_Kind_Part(Bolt_Record *b, Bolt_Input_Slot *s, const Bolt_Page &p, int *y, int kind_count) {
  Add_Text(p, 0, *y, "Verbindungsmittel", UI_Palette.UI_Font_Bold, Text_Colour(p.enabled));
  Add_Choice(p, 135, *y, s->kinds, 14, kind_count, &b->Kind, p.enabled);
  *y += p.line_step;
  switch (b->Kind) {
  case BOLT_KIND_RIVET:
    Add_Rivet_Part(b, s, p, y);
    return 0;
  case BOLT_KIND_PIN:
    Add_Pin_Part(b, s, p, y);
    return 0;
  case BOLT_KIND_ANCHOR:
    Add_Anchorage_Part(b, p, y);
    return 1;
  case BOLT_KIND_BOLT:
  case BOLT_KIND_INJECTION:
    return 1;
  default:
    return 0;
  }
}

// Moves *y on before each line instead of after it, so on return *y still stands on the last line
// drawn. Add_Size_Part adds the closing step for both the list and the user's sizes.
void Add_User_Size_Lines(Bolt_Record *b, const Bolt_Page &p, int *y) {
  const int anchor = b->Kind == BOLT_KIND_ANCHOR, e = p.enabled;
  const Value_Columns &c = Size_Columns;
  *y += p.line_step;
  Add_Length_Line(p, c, *y, "Schaftdurchmesser", "d", nullptr, &b->d, "%6.1f", e);
  *y += p.line_step;
  // Locked for an oversize hole, whose clearance is entered in Add_Hole_Part as Hole_Allowance.
  Add_Length_Line(p, c, *y, "Nennlochspiel", Symbol_Clearance_d, nullptr, &b->Delta_d, "%6.1f",
                  e && b->Hole_Type != BOLT_HOLE_OVERSIZE);
  *y += p.line_step;
  // The areas are in cm² here because Prepare_Bolt_Record_For_Input has scaled them;
  // Accept_Bolt_Record_Input scales them back.
  Add_Value_Line(p, c, *y, "Bruttofläche (Schaft)", "A", nullptr, &b->A, "%6.3f", "cm²",
                 Clamp_Not_Negative, e);
  *y += p.line_step;
  Add_Value_Line(p, c, *y, "Spannungsfläche", "A", "s", &b->A_s, "%6.3f", "cm²", Clamp_Not_Negative,
                 e);
  *y += p.line_step;
  Add_Length_Line(p, c, *y,
                  anchor ? "Schraubenmutter-Schlüsselweite" : "Schraubenkopf-Schlüsselweite", "d",
                  "s", &b->s, "%6.2f", e);
  *y += p.line_step;
  Add_Length_Line(p, c, *y, anchor ? "Schraubenmutter-Eckenmaß" : "Schraubenkopf-Eckenmaß", "d",
                  "e", &b->e, "%6.2f", e);
  if (!anchor) {
    *y += p.line_step;
    Add_Length_Line(p, c, *y, "Schraubenkopfhöhe", "t", "k", &b->t_k, "%6.1f", e);
  }
  *y += p.line_step;
  Add_Length_Line(p, c, *y, "Höhe der Mutter", "t", "m", &b->t_m, "%6.1f", e);
  *y += p.line_step;
  Add_Length_Line(p, c, *y, "Unterlegscheibe-Durchmesser", "d", "p", &b->d_p, "%6.1f", e);
  *y += p.line_step;
  Add_Length_Line(p, c, *y, "Unterlegscheibe-Blechdicke", "t", "p", &b->t_p, "%6.1f", e);
  if (!anchor) {
    *y += p.line_step;
    Add_Label(p, 20, *y, "Unterlegscheibe", e);
    int *cell = Cell(e);
    Add_Radio(p, 190, *y, "einseitig", 1, &b->Washers, cell);
    Add_Radio(p, 270, *y, "beidseitig", 2, &b->Washers, cell);
  }
}

// With flag 0x20 nothing is drawn and Size_Index stays as the record has it. Otherwise Size_Index
// is rewritten from the slot's position on every build, so a size changed from outside shows up
// only after Reset_Bolt_Input_Lists.
void Add_Size_Part(Bolt_Record *b, Bolt_Input_Slot *s, const Bolt_Page &p, int *y) {
  if (p.flags & 0x20) return;
  const int user = b->Non_Standard_Size != 0;
  Add_Label(p, 0, *y, "Schraubengröße", p.enabled);
  // A position of -1 for an unknown size becomes 0 in this call, before it is converted back into
  // a size index.
  Add_Choice(p, 135, *y, s->sizes, 3, Size_List_Length, &s->position, p.enabled && !user);
  // The position is the master while the page is edited.
  b->Size_Index = Position_To_Size(s->position);
  Add_Check_Box(p, 225, *y, "Vorgabe", &b->Non_Standard_Size, p.enabled);
  if (user) {
    Add_User_Size_Lines(b, p, y);
  } else if (EC3_NAD_Version != 0 && b->Kind == BOLT_KIND_BOLT && !b->Fitted && !b->Threaded_Hole &&
             b->Hole_Type == BOLT_HOLE_NORMAL &&
             (b->Size_Index == SIZE_M12 || b->Size_Index == SIZE_M14)) {
    Add_Check_Box(p, 305, *y, "Lochspiel 2 mm", &b->Clearance_2mm, p.enabled);
  }
  *y += p.line_step;
}

void Add_Strength_Line(const Bolt_Page &p, int y, const char *label, const char *symbol,
                       const char *subscript, double *value, const char *unit,
                       Scrollable_View_Change_Function clamp) {
  Add_Value_Line(p, Strength_Columns, y, label, symbol, subscript, value, "%6.1f", unit, clamp,
                 p.enabled);
}

// Draws the class list or, with Own_Strengths set, the list locked and the strength fields below
// it. The index is first brought into the range of the shortened or full list, since it is used
// for the tests that follow.
void Add_Class_Part(Bolt_Record *b, Bolt_Input_Slot *s, const Bolt_Page &p, int *y) {
  const int user = b->Own_Strengths != 0;
  const int count = p.flags & 0x200 ? int(CLASS_COUNT_STEEL) : int(BOLT_CLASS_COUNT);
  if (b->Class_Index < 0 || b->Class_Index >= count) b->Class_Index = 0;
  // A high-strength preloadable bolt takes 8.8 or 10.9.
  if (!user && (p.flags & 0x8)) {
    // Moves the index to the nearer end of the pair: index 2 becomes 5 (8.8), index 9 becomes 6
    // (10.9).
    if (b->Class_Index < CLASS_8_8) b->Class_Index = CLASS_8_8;
    if (b->Class_Index > CLASS_10_9) b->Class_Index = CLASS_10_9;
  }
  Add_Label(p, 0, *y, "Festigkeitsklasse", p.enabled);
  Add_Choice(p, 135, *y, s->classes, 3, count, &b->Class_Index, p.enabled && !user);
  Add_Check_Box(p, 225, *y, "Vorgabe", &b->Own_Strengths, p.enabled);
  if (Is_Stainless_Class(b->Class_Index)) Add_Note(p, 295, *y, "Edelstahl", UI_Palette.UI_Brown);
  *y += p.line_step;
  if (!user) return;
  if (p.flags & 0x8) {
    // Keeps the user's strengths at a high-strength level on each build: 540 is replaced by 640,
    // while 541 stays. The extra 0.1 makes the round values 540 and 700 themselves fall below the
    // limit.
    if (b->f_yb < 540.1) b->f_yb = 640;
    if (b->f_ub < 700.1) b->f_ub = 800;
  }
  Add_Strength_Line(p, *y, "char. Streckgrenze", "f", "yb", &b->f_yb, "N/mm²",
                    Clamp_Absolute_Value);
  *y += p.line_step;
  Add_Strength_Line(p, *y, "char. Zugfestigkeit", "f", "ub", &b->f_ub, "N/mm²",
                    Clamp_Absolute_Value);
  *y += p.line_step;
  if (b->Kind == BOLT_KIND_BOLT && (p.flags & 0x40)) {
    Add_Strength_Line(p, *y, "Bruchdehnung", Symbol_Elongation, "ub", &b->Elongation, "%",
                      Clamp_Not_Negative);
    *y += p.line_step;
  }
}

// An anchor bolt reaches the strength class only through material entry 3; with a named material
// or a steel grade the part ends before it. Other kinds go straight to the class.
void Add_Strength_Part(Bolt_Record *b, Bolt_Input_Slot *s, const Bolt_Page &p, int *y) {
  if (b->Kind == BOLT_KIND_ANCHOR) {
    Add_Material_Choice(b, s, p, *y, "Ankerwerkstoff", 14);
    *y += p.line_step;
    if (b->Material_Index == 2) Add_Embedded_Grade(b, p, y);
    if (b->Material_Index != 3) return;
  }
  Add_Class_Part(b, s, p, y);
}

void Add_Resin_Line(Bolt_Record *b, const Bolt_Page &p, int *y) {
  Add_Value_Line(p, Resin_Columns, *y, "Festigkeit des Injektionsharzes", "f", "b,resin",
                 &b->f_b_resin, "%6.1f", "N/mm²", Clamp_Absolute_Value, p.enabled);
  *y += p.line_step;
}

// HV notes of the classes that count as high-strength structural bolting.
enum { HV_NONE, HV_CLASS, HV_STAINLESS, HV_USER };

// The user's strengths take precedence over the list class, which is then ignored. The limit is
// exclusive: f_ub of 700 gives HV_NONE, 800 gives HV_USER.
int HV_Kind(const Bolt_Record *b) {
  if (b->Own_Strengths) return b->f_ub > 700.1 ? HV_USER : HV_NONE;
  if (b->Class_Index == CLASS_8_8 || b->Class_Index == CLASS_10_9) return HV_CLASS;
  if (b->Class_Index == CLASS_80) return HV_STAINLESS;
  return HV_NONE;
}

// 8.8 or 10.9 from the list, or the user's f_ub above 700: a slip-resistant
// connection is possible.
int Is_Slip_Class(const Bolt_Record *b) {
  const int hv = HV_Kind(b);
  return hv == HV_CLASS || hv == HV_USER;
}

void Add_HV_Note(const Bolt_Page &p, int dx, int y, int hv, int colour) {
  if (hv == HV_CLASS) {
    Add_Note(p, dx, y, "FK 8.8 oder 10.9: HV-Schraube", colour);
  } else if (hv == HV_STAINLESS) {
    Add_Note(p, dx, y, "Edelstahl A80: HV-Schraube", colour);
  } else if (hv == HV_USER) {
    Add_Note(p, dx, y, "f     > 700 N/mm²: HV-Schraube", colour);
    // The gap in the text above leaves room for this subscript, which is drawn as a second note
    // slightly lower.
    Add_Note(p, dx + 5, y + 2, "ub", colour);
  }
}

// Key width with the preloading notes, for bolts with the preload part.
void Add_Key_Width_Row(Bolt_Record *b, const Bolt_Page &p, int *y) {
  // Works on the index, not the diameter: 0 to 3 are the sizes up to M10, and M14 and M18 with 12
  // and 13 pass as larger ones. Such small bolts and pages without preloading lose the large key
  // width, which in turn keeps Add_Slip_Part from offering the slip-resistant connection.
  if (b->Size_Index <= SIZE_M10 || (p.flags & 0x10)) {
    b->Large_Key_Width = 0;
    return;
  }
  const int second_x = (p.flags & 0x3) ? 190 : 225;
  const int blue = Note_Blue(p.enabled);
  // 15 px: the small capitals stand two clear pixels below the field box
  // of the line (it ends 5 px below the line).
  int note_dy = 15;
  // The flag leaves no choice, so the large width is set and no radio buttons are drawn. The note
  // then moves up onto the free line itself.
  if (p.flags & 0x8) {
    b->Large_Key_Width = 1;
    note_dy = 0;
  } else {
    int *cell = Cell(p.enabled);
    Add_Radio(p, 20, *y, "normale Schlüsselweite", 0, &b->Large_Key_Width, cell);
    Add_Radio(p, second_x, *y, "große Schlüsselweite", 1, &b->Large_Key_Width, cell);
    if (!b->Large_Key_Width) Add_Note(p, 20, *y + 14, "nicht vorgespannt", blue);
  }
  if (b->Large_Key_Width) {
    const int hv = HV_Kind(b);
    const int note_x = second_x - 20;
    if (hv != HV_NONE) {
      Add_HV_Note(p, note_x, *y + note_dy, hv, blue);
      // The degree of preloading is named for normal, not countersunk holes; otherwise the class
      // note stands alone.
      if (b->Hole_Type == BOLT_HOLE_NORMAL && !b->Countersunk)
        Add_Note(p, note_x, *y + note_dy + 12,
                 b->Friction_Grip && !(p.flags & 0x4) ? "kontrolliert voll vorgespannt"
                                                      : "planmäßig vorgespannt",
                 blue);
    } else if (!(p.flags & 0x8)) {
      Add_Note(p, note_x, *y + note_dy, "vorgespannt", blue);
    }
  }
  *y += p.line_step;
}

// Relies on Large_Key_Width being settled by the step before. When one of the conditions fails,
// Friction_Grip is cleared as well as hidden, because Add_Hole_Part reads it afterwards to choose
// the slot types.
void Add_Slip_Part(Bolt_Record *b, const Bolt_Page &p, int *y) {
  if (!b->Large_Key_Width || !Is_Slip_Class(b) || (p.flags & 0x4)) {
    b->Friction_Grip = 0;
    return;
  }
  Add_Check_Box(p, 20, *y, "gleitfeste Verbindung", &b->Friction_Grip, p.enabled);
  *y += p.line_step;
  if (!b->Friction_Grip) return;
  Add_Value_Line(p, Preload_Columns, *y, "Vorspannkraft je Schraube", "F", "p,C", &b->F_pC_Given,
                 "%6.1f", "kN", Clamp_Not_Negative, p.enabled);
  Add_Note(p, Preload_Columns.field, *y + 14, "= 0: volle Vorspannung", Note_Blue(p.enabled));
  *y += p.line_step;
}

// Settles Large_Key_Width, Friction_Grip and Fitted for the parts that follow, with or without
// drawing them. For injection and anchor bolts with preload_part set, Large_Key_Width stays as the
// record has it, since no key width row is drawn for them.
void Add_Preload_Part(Bolt_Record *b, const Bolt_Page &p, int *y, int preload_part) {
  if (b->Size_Index < 0 || b->Size_Index >= BOLT_SIZE_COUNT) return;
  // Without the preload rows the key width follows from the class: a bolt of class 8.8 gets the
  // large width, one of a lower class the normal width. This also decides whether
  // Add_Countersink_Part draws anything.
  if (!preload_part) {
    const int hv = b->Kind == BOLT_KIND_ANCHOR || (p.flags & 0x10) ? HV_NONE : HV_Kind(b);
    if (hv != HV_NONE) {
      // Below the strength field of the line above.
      Add_HV_Note(p, b->Own_Strengths ? 175 : 130, *y - p.line_step + 15, hv, Note_Blue(p.enabled));
      b->Large_Key_Width = 1;
    } else {
      b->Large_Key_Width = 0;
    }
    b->Friction_Grip = 0;
    b->Fitted = 0;
    return;
  }
  if (b->Kind == BOLT_KIND_BOLT) {
    Add_Key_Width_Row(b, p, y);
    const int stainless = !b->Own_Strengths && Is_Stainless_Class(b->Class_Index);
    // A fit bolt needs a size from the list and no stainless list class. In the other cases the
    // flag is cleared, as it would otherwise still force the normal hole and lock the tapped hole
    // row.
    if (!(p.flags & 0x80) && !stainless && !b->Non_Standard_Size) {
      Add_Check_Box(p, 20, *y, "Passschraube", &b->Fitted, p.enabled);
      *y += p.line_step;
    } else {
      b->Fitted = 0;
    }
  } else {
    b->Fitted = 0;
  }
  Add_Slip_Part(b, p, y);
}

// Runs after Add_Preload_Part, whose Fitted and Friction_Grip it reads. Fit, countersunk and
// tapped bolts, and fixed bolts without flag 0x100, are put back to the normal hole and get no
// rows.
void Add_Hole_Part(Bolt_Record *b, const Bolt_Page &p, int *y) {
  const int fixed = p.flags & 0x3;
  // An anchor bolt's Threaded_Hole is ignored, because its embedment row has no check box to
  // change it.
  const int tapped = b->Kind != BOLT_KIND_ANCHOR && b->Threaded_Hole;
  if ((fixed && !(p.flags & 0x100)) || b->Fitted || b->Countersunk || tapped) {
    b->Hole_Type = BOLT_HOLE_NORMAL;
    return;
  }
  int *cell = Cell(p.enabled);
  Add_Radio(p, 20, *y, "normales Lochspiel", BOLT_HOLE_NORMAL, &b->Hole_Type, cell);
  Add_Radio(p, b->Kind == BOLT_KIND_ANCHOR ? 240 : 225, *y, "übergroßes Loch", BOLT_HOLE_OVERSIZE,
            &b->Hole_Type, cell);
  if (b->Kind == BOLT_KIND_BOLT) {
    *y += p.row_step;
    // The 2005 rules without slip resistance distinguish slots by direction alone, with the values
    // 2 and 3. Otherwise there are four choices, 2 and 3 for short slots and 4 and 5 for long
    // ones, the even values being perpendicular to the force.
    if (EC3_NAD_Version == 0 && !b->Friction_Grip) {
      Add_Radio(p, 20, *y, "Langloch horizontal", 2, &b->Hole_Type, cell);
      Add_Radio(p, 225, *y, "Langloch vertikal", 3, &b->Hole_Type, cell);
    } else {
      Add_Radio(p, 20, *y, "kurzes Langloch " SCREEN_PERPENDICULAR " Kraftrichtg.", 2,
                &b->Hole_Type, cell);
      Add_Radio(p, 225, *y, "kurzes Langloch " SCREEN_PARALLEL " Kraftrichtg.", 3, &b->Hole_Type,
                cell);
      *y += p.row_step;
      Add_Radio(p, 20, *y, "großes Langloch " SCREEN_PERPENDICULAR " Kraftrichtg.", 4,
                &b->Hole_Type, cell);
      Add_Radio(p, 225, *y, "großes Langloch " SCREEN_PARALLEL " Kraftrichtg.", 5, &b->Hole_Type,
                cell);
    }
  }
  *y += p.line_step;
  if (b->Hole_Type == BOLT_HOLE_OVERSIZE) {
    Value_Columns c = Size_Columns;
    c.subscript = 219; // behind the two glyphs of the symbol
    Add_Length_Line(p, c, *y, "großes Lochspiel", Symbol_Clearance_d, "groß", &b->Hole_Allowance,
                    "%6.1f", p.enabled);
    *y += p.line_step;
  } else if (b->Hole_Type > BOLT_HOLE_OVERSIZE) {
    // Edits the shared length instead of the record; the clearance reaches Hole_Allowance when the
    // edit is accepted.
    Add_Length_Line(p, Size_Columns, *y, "Lochlänge", "d", "lang", &Slotted_Hole_Length, "%6.1f",
                    p.enabled);
    *y += p.line_step;
  }
  *y += 5;
}

// Needs Large_Key_Width from Add_Preload_Part: with the large key width no countersink row is
// drawn. Under the newer rules stainless bolts see the check box, but locked.
void Add_Countersink_Part(Bolt_Record *b, const Bolt_Page &p, int *y) {
  if (b->Large_Key_Width) return;
  if (p.flags & 0x2) {
    b->Countersunk = 0;
    return;
  }
  const int older = EC3_NAD_Version == 0;
  Add_Check_Box(p, 20, *y, "Senkschraube", &b->Countersunk,
                p.enabled && b->Class_Index <= CLASS_10_9);
  if (b->Countersunk) {
    const Value_Columns &c = Size_Columns;
    Add_Length_Line(p, c, *y, nullptr, "t", "k,s", &b->t_ks, older ? "%5.1f" : "%6.1f", p.enabled);
    Add_Note(p, c.symbol, *y + 14, "Senkung des Kopfes", UI_Palette.UI_Brown);
    // The depth at the nut belongs to the 2005 rules and to a bolt with a nut, so not to a tapped
    // hole. Where the field is not offered the value is set to 0, leaving no hidden depth in the
    // record.
    if (older && !(p.flags & 0x1) && !b->Threaded_Hole) {
      const Value_Columns &n = Nut_Countersink_Columns;
      Add_Length_Line(p, n, *y, nullptr, "t", "m,s", &b->t_ms, "%5.1f", p.enabled);
      Add_Note(p, n.symbol, *y + 14, "Senkung der Mutter", UI_Palette.UI_Brown);
    } else {
      b->t_ms = 0;
    }
  }
  *y += p.line_step;
}

void Add_Tapped_Hole_Part(Bolt_Record *b, const Bolt_Page &p, int *y) {
  const int anchor = b->Kind == BOLT_KIND_ANCHOR;
  if (!anchor && (p.flags & 0x3)) {
    b->Threaded_Hole = 0;
    return;
  }
  // For a fit bolt the row stays visible but locked, and its values are kept.
  const int editable = p.enabled && !b->Fitted;
  if (anchor)
    Add_Label(p, 20, *y, "Einbindetiefe", editable);
  else
    Add_Check_Box(p, 20, *y, "Bohrloch mit Gewinde", &b->Threaded_Hole, editable);
  // An anchor bolt always has its embedment depth.
  if (b->Threaded_Hole || anchor) {
    Add_Length_Line(p, Size_Columns, *y, nullptr, Symbol_Clearance_e, nullptr,
                    &b->Engagement_Length, "%6.1f", editable);
    if (!anchor) Add_Note(p, Size_Columns.symbol, *y + 14, "Einschraubtiefe", UI_Palette.UI_Brown);
  }
  *y += p.line_step;
}

} // namespace

// Must be paired with one Accept_Bolt_Record_Input, since it scales the record in place: an area
// of 157 mm² becomes 1.57 cm², and a second call would shrink it again. A null record is left
// alone and also gives 0.
int Prepare_Bolt_Record_For_Input(Bolt_Record *bolt) {
  if (!bolt) return 0;
  // Has to come before the first drawing, because an input without a stored position takes it from
  // Size_Index.
  if (bolt->Non_Standard_Size) bolt->Size_Index = bolt->Matched_Size;
  if (bolt->Own_Strengths) bolt->Class_Index = bolt->Matched_Class;
  bolt->A *= 0.01;
  bolt->A_s *= 0.01;
  bolt->F_pC_Given *= 0.001;
  // For a slotted hole Hole_Allowance is the slot length less d: with d = 20 and an allowance of 6
  // the page shows 26. A later call for another slotted record overwrites the value.
  if (bolt->Hole_Type > BOLT_HOLE_OVERSIZE) Slotted_Hole_Length = bolt->Hole_Allowance + bolt->d;
  return 0;
}

int Accept_Bolt_Record_Input(Bolt_Record *bolt) {
  if (!bolt) return 1;
  bolt->A *= 100;
  bolt->A_s *= 100;
  bolt->F_pC_Given *= 1000;
  // Uses the diameter as it stands after the edit: a length of 26 gives 6 with d = 20, but 4 if d
  // was changed to 22.
  if (bolt->Hole_Type > BOLT_HOLE_OVERSIZE) bolt->Hole_Allowance = Slotted_Hole_Length - bolt->d;
  // Comes last because the values are derived from the record in its own units again.
  return Calc_Bolt_Record_Values(bolt, nullptr, 0);
}

void Set_Bolt_Input_Slot(int slot) {
  Current_Slot = slot;
}

// Takes effect at the next Add_Bolt_Input_to_PS, which then reads the positions of all table slots
// from the records.
void Reset_Bolt_Input_Lists(void) {
  Lists_Prepared = 0;
}

// Draws the parts from top to bottom, and the order is also one of data: each part may correct
// fields that later ones read, such as Kind, then size and class, then key width and fit bolt,
// then the hole type. Parts that are not offered often reset their fields, so drawing changes the
// record.
void Add_Bolt_Input_to_PS(Bolt_Record *bolt, int area, int x, int *y, int line_step, int row_step,
                          int spare, int enabled, int flags, int preload_part) {
  // Counts on before the null test, so an input left out for a missing record does not shift the
  // slots of those after it.
  const int slot_number = Current_Slot++;
  if (!bolt || !y) return;
  const int entry_y = *y;
  if (!Lists_Prepared) {
    Size_List_Length = BOLT_SIZE_COUNT;
    Prepare_Texts();
    for (Bolt_Input_Slot &s : Slots) s.has_position = 0;
    Lists_Prepared = 1;
  }
  // A slot outside the table keeps no position: it is taken from the record
  // at every build instead of being written past the table.
  const int in_table = slot_number >= 0 && slot_number < BOLT_INPUT_SLOTS;
  Bolt_Input_Slot *slot = in_table ? &Slots[slot_number] : &Spare_Slot;
  if (!in_table) Spare_Slot.has_position = 0;
  if (!slot->has_position) {
    slot->position = Size_To_Position(bolt->Size_Index);
    slot->has_position = 1;
  }

  const Bolt_Page p = {area, x, line_step, row_step, spare, enabled != 0, flags};
  // The kinds the list offers; another kind becomes a bolt, as the choice
  // field would make it.
  const int kind_count = EC3_NAD_Version == 0 ? KIND_COUNT - 1 : KIND_COUNT;
  const int fixed = flags & 0x3;
  // A fixed bolt gets no kind choice; its kind is set here, and Add_Kind_Part is skipped further
  // down by the short-circuit.
  if (fixed) {
    bolt->Kind = BOLT_KIND_BOLT;
    if (flags & 0x2) bolt->Countersunk = 0;
  } else if (bolt->Kind < 0 || bolt->Kind >= kind_count) {
    bolt->Kind = BOLT_KIND_BOLT;
  }
  // Comes after the correction of Kind, on which the material list and the class colours depend.
  Fill_Entries(slot, bolt, p);
  const int goes_on = fixed || Add_Kind_Part(bolt, slot, p, y, kind_count);
  if (goes_on) {
    Add_Size_Part(bolt, slot, p, y);
    Add_Strength_Part(bolt, slot, p, y);
    if (bolt->Kind == BOLT_KIND_INJECTION) Add_Resin_Line(bolt, p, y);
    Add_Preload_Part(bolt, p, y, preload_part);
    Add_Hole_Part(bolt, p, y);
    if (bolt->Kind == BOLT_KIND_BOLT) {
      // Stainless bolts under the 2005 rules end here.
      if (!(EC3_NAD_Version == 0 && bolt->Class_Index > CLASS_10_9)) {
        Add_Countersink_Part(bolt, p, y);
        // Under the newer rules a stainless bolt gets the countersink row but not the tapped hole
        // row.
        if (bolt->Class_Index <= CLASS_10_9) Add_Tapped_Hole_Part(bolt, p, y);
      }
    } else if (bolt->Kind == BOLT_KIND_ANCHOR) {
      Add_Tapped_Hole_Part(bolt, p, y);
    }
  }
  // Keeps the promise that the next item does not start above this input.
  if (*y < entry_y) *y = entry_y;
}

void Add_TStub_Four_Bolt_Note_to_PS(int area, int x, int *y, int line_step, int colour) {
  if (!y) return;
  const int font = UI_Palette.UI_Font_Normal;
  // The offsets mix a fixed 18 px within a sentence with one line_step between the two sentences.
  // With line_step 20 the lines stand at 0, 18, 38, 56 and 74, and *y grows by 94, one line_step
  // below the last line.
  const struct {
    int dy;
    const char *text;
  } lines[] = {
      {0, "Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit"},
      {18, "zwei Schrauben je Schraubenreihe beschrieben."},
      {18 + line_step, "Die Erweiterung auf vier Schrauben je Reihe basiert auf verschiedenen"},
      {36 + line_step, "Veröffentlichungen und wird unter Beachtung der jeweiligen"},
      {54 + line_step, "Randbedingungen durchgeführt."}};
  for (const auto &line : lines)
    Add_Text_to_Scrollable_View_Area(area, x, *y + line.dy, line.text, font, colour, 0);
  *y += 2 * line_step + 54;
}
