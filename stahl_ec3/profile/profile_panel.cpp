// The profile input panel: class buttons, the catalogue profile with the
// profile manager's button and the name, or the parametric type with its
// dimension, radius and weld lines; the steel grade input and the closing
// profile check.
#include "stahl_ec3/profile/profile_panel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "material/steel_grade_input.h"
#include "platform/orvantwin/orvantwin.h"
#include "shell/buttons/clamps.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_catalogue_fill.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_manager.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace {

enum {
  MAX_ALLOWED = PROFILE_TYPE_COUNT,
  CHOICE_ENTRIES = 16,
  CHOICE_WIDTH = 10,
  PICTURE_HEIGHT = 48,
  BUTTON_WIDTH = 50,
  BUTTON_HEIGHT = 24,
  BUTTON_CURSOR = 18,
  GRADE_INPUT_FLAGS = 0x40,
  MESSAGE_LINE_CHARS = 2048
};

// What a panel keeps between builds.
struct Profile_Panel_Slot {
  Scrollable_View_Choice_Entry choices[PROFILE_TYPE_COUNT];
  // The button gets the address of this field, so it must stay in place between builds;
  // Act_On_Manager_Button sets it back to 0.
  int manager_button; // 1 after a click on the manager's button
  Catalogue_Profile_Lookup lookup;
};

Profile_Panel_Slot Panel_Slots[PROFILE_PANEL_SLOTS];
// Number of the panel being drawn. Draw_Profile_Input_Panel adds one at its end, so panels drawn
// in a fixed order find their own slot again once the index has been set back.
int Panel_Index = 0;
int Lookups_Opened = 0;
// Keeps the message about a catalogue name that does not fit from coming up again on each redraw;
// a click on the manager's button or a reset clears it.
int Type_Message_Shown = 0;

// Colour groups of the type choice.
enum { GROUP_BLUE, GROUP_GREEN, GROUP_BLACK, GROUP_A, GROUP_B };
// Indexed by type number, so the entries must stay in the order of the type constants, as must
// those of Type_Filter_Letter. GROUP_A and GROUP_B take their colour from the application number,
// the other groups have a fixed one.
const int Type_Colour_Group[PROFILE_TYPE_COUNT] = {
    GROUP_BLUE, GROUP_GREEN, GROUP_GREEN, GROUP_A, GROUP_BLACK, GROUP_BLACK,
    GROUP_A,    GROUP_BLACK, GROUP_B,     GROUP_B, GROUP_BLACK, GROUP_A,
    GROUP_A,    GROUP_BLACK, GROUP_B,     GROUP_A, GROUP_GREEN, GROUP_GREEN};

// The shape letter a type gives the manager's filter, 0 for none.
const char Type_Filter_Letter[PROFILE_TYPE_COUNT] = {0,   0,   0,   'L', 'D', 'D', 'U', 'D', 'R',
                                                     'K', 'D', 'T', 'U', 'D', 'Z', 'T', 0,   0};
// Holds once each letter that occurs in Type_Filter_Letter. Its size also sets the filter buffer
// in Act_On_Manager_Button, so a new letter has to be added here as well.
const char ALL_FILTER_LETTERS[] = "ZKULTDR";

// Items of the type message in the order they are tested; the flat and box
// types are lines of their own, and only for parametric profiles.
struct Type_Item {
  int type;
  const char *text;
};
const Type_Item Message_Items[] = {{PROFILE_TYPE_I, "I"},
                                   {PROFILE_TYPE_H, "H"},
                                   {PROFILE_TYPE_DIL, "D"},
                                   {PROFILE_TYPE_S, "S"},
                                   {PROFILE_TYPE_W, "W"},
                                   {PROFILE_TYPE_ANGLE, "L"},
                                   {PROFILE_TYPE_U, "U"},
                                   {PROFILE_TYPE_C, "C"},
                                   {PROFILE_TYPE_T, "T"},
                                   {PROFILE_TYPE_HALF_I, "I/2"},
                                   {PROFILE_TYPE_TUBE, "Kreisrohr"},
                                   {PROFILE_TYPE_RHS, "Rechteckrohr"},
                                   {PROFILE_TYPE_Z, "Z"}};
const Type_Item Message_Lines[] = {{PROFILE_TYPE_FLAT, " 'Flachstahl' "},
                                   {PROFILE_TYPE_ROUND, " 'Rundstahl' "},
                                   {PROFILE_TYPE_BOX, " 'Hohlkasten' "},
                                   {PROFILE_TYPE_TRAPEZOID, " 'Trapezprofil' "}};

// What every line of one panel is drawn with.
struct Panel_Draw {
  int area;
  int x;
  int line_step;
  int row_step;
  int enabled; // 1 editable, 0 inert
  int detailed;
  int text_colour;
  int unit_colour;
};

// The range is tested first because a shift by a negative or too large count is undefined. Bit n
// of the set stands for type n.
bool Is_I_Shape(int type) {
  return type >= 0 && type < PROFILE_TYPE_COUNT && ((PROFILE_I_SHAPE_SET >> type) & 1u) != 0;
}

// Slot of the current panel number; numbers beyond the table use its ends.
Profile_Panel_Slot &Current_Slot(void) {
  // Panels numbered past the end share the last slot, and with it one lookup and one button state.
  return Panel_Slots[std::min(std::max(Panel_Index, 0), PROFILE_PANEL_SLOTS - 1)];
}

int Count_Allowed(const int *allowed) {
  int count = 0;
  // A list ends at its first negative entry or after 18 entries, and a null list counts as empty.
  // The entries that callers read below the count are therefore 0 or more.
  if (allowed)
    while (count < MAX_ALLOWED && allowed[count] >= 0) ++count;
  return count;
}

bool Lists_Type(const int *allowed, int count, int type) {
  for (int i = 0; i < count; ++i)
    if (allowed[i] == type) return true;
  return false;
}

// The type a listed entry stands for: an entry above 17 is no type (0).
int Listed_Type(int entry) {
  return entry >= 0 && entry < PROFILE_TYPE_COUNT ? entry : PROFILE_TYPE_NONE;
}

void Fill_Type_Choices(Profile_Panel_Slot &slot, int enabled, const int *allowed, int count,
                       int application) {
  const UI_Palette_Record &ui = UI_Palette;
  // A 0 anywhere in the list admits all types. Entries start in silver and keep it when the panel
  // is inert, the list is empty or the type is not listed. The colour is a hint here; the chosen
  // type is checked in Draw_Parametric_Class.
  const bool every_type = Lists_Type(allowed, count, 0);
  for (int type = 0; type < PROFILE_TYPE_COUNT; ++type) {
    Scrollable_View_Choice_Entry &entry = slot.choices[type];
    entry.text = Profile_Type_Names[type];
    entry.colour = ui.UI_Silver;
    if (!enabled || count == 0) continue;
    // Entry 0 turns blue in an editable panel with a non-empty list, even one that holds no 0.
    if (type == 0) {
      entry.colour = ui.UI_Blue;
      continue;
    }
    if (!every_type && !Lists_Type(allowed, count, type)) continue;
    switch (Type_Colour_Group[type]) {
    case GROUP_GREEN:
      entry.colour = ui.UI_Green;
      break;
    case GROUP_BLACK:
      entry.colour = ui.UI_Black;
      break;
    case GROUP_A:
      // The applications treat the two groups differently: in 160 a GROUP_A type such as the angle
      // is black while a GROUP_B type such as the tube stays brown; in 156 both are black.
      entry.colour = application == 156 || application == 160 ? ui.UI_Black : ui.UI_Brown;
      break;
    default:
      entry.colour = application == 156 ? ui.UI_Black : ui.UI_Brown;
      break;
    }
  }
}

int Choice_Entry_Count(int application) {
  const bool all =
      application == 160 || application == 162 || application == 163 || application == 180;
  return all ? int(PROFILE_TYPE_COUNT) : int(CHOICE_ENTRIES);
}

void Text(const Panel_Draw &d, int dx, int y, const char *text) {
  Add_Text_to_Scrollable_View_Area(d.area, d.x + dx, y, text, UI_Palette.UI_Font_Normal,
                                   d.text_colour, 0);
}

void Small_Text(const Panel_Draw &d, int dx, int y, const char *text) {
  Add_Text_to_Scrollable_View_Area(d.area, d.x + dx, y, text, UI_Palette.UI_Font_Small,
                                   d.text_colour, 0);
}

// Label (when given), symbol with its subscript, number field and unit on
// the line *y, which then grows by step (the line step when 0). Subscripts
// stand after t, l and r at x + 171, after the wider letters at x + 173.
void Number_Line(const Panel_Draw &d, int *y, int label_dx, const char *label, const char *symbol,
                 const char *subscript, double *value, int step = 0, int subscript_dx = 0) {
  if (label) Text(d, label_dx, *y, label);
  Text(d, 165, *y, symbol);
  if (subscript) {
    const char letter = symbol[0];
    const int narrow = letter == 't' || letter == 'l' || letter == 'r';
    Small_Text(d, subscript_dx ? subscript_dx : narrow ? 171 : 173, *y + 2, subscript);
  }
  Add_Float_Field_to_Scrollable_View_Area(d.area, d.x + 200, *y, value, "%6.1f",
                                          UI_Palette.UI_Font_Normal, d.text_colour,
                                          Take_Item_Color_Cell(d.enabled));
  // The call names just the area and no item, so it has to follow its own field directly, before
  // another item is added.
  Set_Item_Change_Function(d.area, Clamp_Not_Negative);
  Add_Text_to_Scrollable_View_Area(d.area, d.x + 265, *y, "mm", UI_Palette.UI_Font_Normal,
                                   d.unit_colour, 0);
  *y += step ? step : d.line_step;
}

// A dimension line with the label at x + 20.
void Line(const Panel_Draw &d, int *y, const char *label, const char *symbol, const char *subscript,
          double *value) {
  Number_Line(d, y, 20, label, symbol, subscript, value);
}

// A width of a trapezoid: its subscript at x + 171.
void Trapezoid_Width(const Panel_Draw &d, int *y, const char *label, const char *subscript,
                     double *value) {
  Number_Line(d, y, 20, label, "b", subscript, value, 0, 171);
}

// The dimension lines of the parametric types; a twin that the normal form
// does not show takes the value the record holds now.
void Draw_Dimension_Lines(const Panel_Draw &d, Profile_Record *p, int *y) {
  // In the normal form one field can drive two record values. The copy is made on each draw, so
  // values entered separately in the detailed form are lost once the normal form is drawn: flange
  // thicknesses of 20 above and 30 below become 20 and 20.
  const int detailed = d.detailed;
  switch (p->type) {
  case PROFILE_TYPE_FLAT:
    Line(d, y, "Höhe", "h", nullptr, &p->h);
    Line(d, y, "Dicke", "t", nullptr, &p->t_w);
    break;
  case PROFILE_TYPE_ROUND:
    Line(d, y, "Durchmesser", "d", nullptr, &p->h);
    break;
  case PROFILE_TYPE_ANGLE:
    Line(d, y, "Schenkellänge 1", "l", "1", &p->h);
    if (detailed) {
      Line(d, y, "Schenkeldicke 1", "t", "1", &p->t_w);
      Line(d, y, "Schenkellänge 2", "l", "2", &p->b_fo);
      Line(d, y, "Schenkeldicke 2", "t", "2", &p->t_fo);
    } else {
      Line(d, y, "Schenkeldicke", "t", nullptr, &p->t_w);
      Line(d, y, "Schenkellänge 2", "l", "2", &p->b_fo);
      // Here t_w leads and t_fo follows; channels, rectangular hollow sections and trapezoids
      // below do the reverse, the sheet thickness being edited in t_fo and copied to t_w.
      p->t_fo = p->t_w;
    }
    break;
  case PROFILE_TYPE_I:
  case PROFILE_TYPE_H:
  case PROFILE_TYPE_DIL:
  case PROFILE_TYPE_S:
  case PROFILE_TYPE_W:
    Line(d, y, "Profilhöhe", "h", nullptr, &p->h);
    Line(d, y, "Stegdicke", "t", "w", &p->t_w);
    if (detailed) {
      Line(d, y, "Flanschbreite oben", "b", "fo", &p->b_fo);
      Line(d, y, "Flanschdicke oben", "t", "fo", &p->t_fo);
      Line(d, y, "Flanschbreite unten", "b", "fu", &p->b_fu);
      Line(d, y, "Flanschdicke unten", "t", "fu", &p->t_fu);
    } else {
      Line(d, y, "Flanschbreite", "b", "f", &p->b_fo);
      p->b_fu = p->b_fo;
      Line(d, y, "Flanschdicke", "t", "f", &p->t_fo);
      p->t_fu = p->t_fo;
    }
    break;
  case PROFILE_TYPE_C:
  case PROFILE_TYPE_U:
    Line(d, y, "Steghöhe", "h", nullptr, &p->h);
    if (detailed) {
      Line(d, y, "Stegdicke", "t", "w", &p->t_w);
      Line(d, y, "Schenkellängen", "l", nullptr, &p->b_fo);
      Line(d, y, "Schenkeldicken", "t", "f", &p->t_fo);
    } else {
      Line(d, y, "Schenkellängen", "l", nullptr, &p->b_fo);
      Line(d, y, "Blechdicke", "t", nullptr, &p->t_fo);
      p->t_w = p->t_fo;
    }
    break;
  case PROFILE_TYPE_RHS:
    Line(d, y, "Profilhöhe", "h", nullptr, &p->h);
    Line(d, y, "Profilbreite", "b", nullptr, &p->b_fo);
    if (detailed) {
      Line(d, y, "Flanschdicke", "t", "f", &p->t_fo);
      Line(d, y, "Stegdicke", "t", "w", &p->t_w);
    } else {
      Line(d, y, "Blechdicke", "t", nullptr, &p->t_fo);
      p->t_w = p->t_fo;
    }
    break;
  case PROFILE_TYPE_TUBE:
    Line(d, y, "Durchmesser", "d", nullptr, &p->h);
    Line(d, y, "Wanddicke", "t", nullptr, &p->t_w);
    break;
  case PROFILE_TYPE_T:
  case PROFILE_TYPE_HALF_I:
    Line(d, y, "Profilhöhe", "h", nullptr, &p->h);
    Line(d, y, "Stegdicke", "t", "w", &p->t_w);
    Line(d, y, "Flanschbreite", "b", "f", &p->b_fo);
    Line(d, y, "Flanschdicke", "t", "f", &p->t_fo);
    break;
  case PROFILE_TYPE_Z:
    Line(d, y, "Steghöhe", "h", nullptr, &p->h);
    Line(d, y, "Stegdicke", "t", "w", &p->t_w);
    Line(d, y, "Flanschbreite", "b", nullptr, &p->b_fo);
    Line(d, y, "Flanschdicken", "t", "f", &p->t_fo);
    break;
  case PROFILE_TYPE_BOX:
    Line(d, y, "Profilhöhe", "h", nullptr, &p->h);
    Line(d, y, "Stegdicke", "t", "w", &p->t_w);
    // Separate overhangs and flange thicknesses can be entered in application 180 alone, and there
    // in the detailed form; otherwise the lower values follow the upper ones. The two flange
    // widths stay separate in either case.
    if (detailed && CurOb_Application_Number() == 180) {
      Line(d, y, "Flanschbreite oben", "b", "fo", &p->b_fo);
      Line(d, y, "Überstand oben", "b", "üo", &p->overhang_o);
      Line(d, y, "Flanschdicke oben", "t", "fo", &p->t_fo);
      Line(d, y, "Flanschbreite unten", "b", "fu", &p->b_fu);
      Line(d, y, "Überstand unten", "b", "üu", &p->overhang_u);
      Line(d, y, "Flanschdicke unten", "t", "fu", &p->t_fu);
    } else {
      Line(d, y, "Flanschbreite oben", "b", "fo", &p->b_fo);
      Line(d, y, "Flanschbreite unten", "b", "fu", &p->b_fu);
      Line(d, y, "Überstand", "b", "ü", &p->overhang_o);
      p->overhang_u = p->overhang_o;
      Line(d, y, "Flanschdicke", "t", "f", &p->t_fo);
      p->t_fu = p->t_fo;
    }
    break;
  case PROFILE_TYPE_TRAPEZOID:
    Line(d, y, "Profilhöhe", "h", nullptr, &p->h);
    if (detailed) {
      Line(d, y, "Stegdicke", "t", "w", &p->t_w);
      // For a trapezoid b_fo is the flange width and b_fu the foot width, so b_fu is no twin here
      // and is not copied in the normal form.
      Trapezoid_Width(d, y, "Flanschbreite", "f", &p->b_fo);
      Trapezoid_Width(d, y, "Fußbreite", nullptr, &p->b_fu);
      Line(d, y, "Flanschdicke", "t", "f", &p->t_fo);
    } else {
      Trapezoid_Width(d, y, "Flanschbreite", "f", &p->b_fo);
      Trapezoid_Width(d, y, "Fußbreite", nullptr, &p->b_fu);
      Line(d, y, "Blechdicke", "t", nullptr, &p->t_fo);
      p->t_w = p->t_fo;
    }
    break;
  default: // no profile: no dimensions
    break;
  }
}

// Title of the strip above the lines of a single admissible type, or null.
const char *Parametric_Title(int type) {
  switch (type) {
  case PROFILE_TYPE_FLAT:
    return "Flachstahl";
  case PROFILE_TYPE_ROUND:
    return "Rundeisen";
  case PROFILE_TYPE_ANGLE:
    return "L-Profil";
  case PROFILE_TYPE_C:
    return "C-Profil";
  case PROFILE_TYPE_U:
    return "U-Profil";
  case PROFILE_TYPE_RHS:
    return "Rechteckhohlprofil";
  case PROFILE_TYPE_TUBE:
    return "Rohrprofil";
  case PROFILE_TYPE_T:
  case PROFILE_TYPE_HALF_I:
    return "T-Profil";
  case PROFILE_TYPE_Z:
    return "Z-Profil";
  case PROFILE_TYPE_BOX:
    return "Hohlkasten";
  case PROFILE_TYPE_TRAPEZOID:
    return "Trapezprofil";
  default:
    return Is_I_Shape(type) ? "I-Profil" : nullptr;
  }
}

// Title above the manager's picture when only this type is admissible.
const char *Catalogue_Title(int type) {
  switch (type) {
  case PROFILE_TYPE_ANGLE:
    return "L-Profil";
  case PROFILE_TYPE_I:
    return "I-Profil";
  case PROFILE_TYPE_RHS:
    return "Rechteckrohr";
  case PROFILE_TYPE_TUBE:
    return "Kreisrohr";
  case PROFILE_TYPE_T:
    return "T-Profil";
  default:
    return nullptr;
  }
}

// The distinct shape letters of the listed types in list order, all of
// them when the list holds a 0.
void Build_Manager_Filter(const int *allowed, int count, char *filter, size_t size) {
  if (Lists_Type(allowed, count, 0)) {
    snprintf(filter, size, "%s", ALL_FILTER_LETTERS);
    return;
  }
  size_t length = 0;
  filter[0] = '\0';
  for (int i = 0; i < count; ++i) {
    const int entry = allowed[i];
    // The index is 0 or more, since Count_Allowed stops at the first negative entry. Entries past
    // the table give D, types without a letter are skipped, and repeats are dropped: types 3, 4, 5
    // and 12 give L, D, D, U and so the filter LDU.
    const char letter = entry >= PROFILE_TYPE_COUNT ? 'D' : Type_Filter_Letter[entry];
    if (!letter || strchr(filter, letter) || length + 1 >= size) continue;
    filter[length++] = letter;
    filter[length] = '\0';
  }
}

// Entry and node of the lookup's own name, found afresh: the catalogue
// entry is one static record that the next lookup of any panel overwrites.
void Refresh_Lookup(Catalogue_Profile_Lookup *lookup) {
  // The catalogue is asked with a trimmed copy, while the stored name is padded out again at the
  // end. An empty name gives two null pointers without a search.
  char name[sizeof lookup->name];
  snprintf(name, sizeof name, "%s", lookup->name);
  Trim_Blanks(name);
  lookup->entry = name[0] ? Get_Catalogue_Entry(name) : nullptr;
  lookup->node = name[0] ? Find_Catalogue_Profile(name) : nullptr;
  Pad_With_Blanks(lookup->name, sizeof lookup->name);
}

// The first admissible type that the lookup's name belongs to becomes the
// profile's type, and the profile is filled from the catalogue; 0 when
// none fits.
int Take_Fitting_Type(Catalogue_Profile_Lookup *lookup, Profile_Record *p, const int *allowed,
                      int count) {
  // List order decides when a name fits more than one type. The match receives the type by
  // address, so the value it leaves there is stored, not the listed one. When nothing fits, the
  // record stays as it was.
  for (int i = 0; i < count; ++i) {
    int32_t type = allowed[i];
    if (!Match_Profile_Type_To_Name(lookup, &type)) continue;
    p->type = type;
    Fill_Profile_From_Catalogue(lookup, p);
    return 1;
  }
  return 0;
}

// The manager's button was clicked: the manager with the slot's name and
// the filter of the admissible types, and the name chosen there.
void Act_On_Manager_Button(Profile_Panel_Slot &slot, Profile_Record *p, const int *allowed,
                           int count, const char *prefix) {
  Type_Message_Shown = 0;
  // Default name and filter must be set before the manager is called. They are skipped when it is
  // not installed, but the call itself is made either way.
  if (Is_Profile_Manager_Installed()) {
    char name[sizeof slot.lookup.name];
    snprintf(name, sizeof name, "%s", slot.lookup.name);
    Trim_Blanks(name);
    Set_Profile_Manager_Default(name);
    char filter[sizeof ALL_FILTER_LETTERS];
    Build_Manager_Filter(allowed, count, filter, sizeof filter);
    Set_Profile_Manager_Filter(filter);
  }
  const char *chosen = Call_Profile_Manager(1);
  // A null result keeps the former name, which is then looked up again.
  if (chosen) snprintf(slot.lookup.name, sizeof slot.lookup.name, "%s", chosen);
  Refresh_Lookup(&slot.lookup);
  // Without this the next draw would call the manager again.
  slot.manager_button = 0;
  if (!Take_Fitting_Type(&slot.lookup, p, allowed, count)) {
    Show_Profile_Type_Message(count, allowed, 1, prefix);
    slot.lookup.name[0] = '\0';
  }
}

void Draw_Catalogue_Class(const Panel_Draw &d, Profile_Panel_Slot &slot, Profile_Record *p,
                          int first_line, int *y, const int *allowed, int count, int name_length,
                          int compact, const char *prefix) {
  int picture_x1 = d.x + 20, picture_x2 = d.x + 75, button_x = d.x + 80;
  int picture_y = *y;
  // In the compact layout the picture stands to the right of the class buttons. With first_line
  // 100, line step 20 and row step 16 it starts at 80 and ends at 128, so without a title the name
  // line goes to 144 rather than 136, the larger of the two.
  if (compact == 1) {
    picture_y = first_line - d.line_step;
    const int narrow = name_length == 26;
    picture_x1 = d.x + (narrow ? 185 : 220);
    picture_x2 = d.x + (narrow ? 240 : 275);
    button_x = d.x + (narrow ? 245 : 280);
  }
  const char *title = count == 1 ? Catalogue_Title(allowed[0]) : nullptr;
  if (title) {
    Add_Text_to_Scrollable_View_Area(d.area, picture_x1, picture_y, title, UI_Palette.UI_Font_Small,
                                     d.text_colour, 0);
    picture_y += 5;
  }
  Add_Picture_to_Scrollable_View_Area(d.area, "bmp_t\\Prof_ManagerS.bmp", picture_x1, picture_y,
                                      picture_x2, picture_y + PICTURE_HEIGHT,
                                      Get_Scrollable_View_Area_Background(d.area));
  Add_Picture_Button_to_Scrollable_View_Area(
      d.area, button_x, picture_y + 12, BUTTON_WIDTH, BUTTON_HEIGHT, "bmp_t\\but_options.bmp", 0,
      UI_Palette.UI_White, BUTTON_CURSOR, "Profilmanager aufrufen", 1, &slot.manager_button,
      Take_Item_Color_Cell(d.enabled));

  // A click takes precedence over the name in the record. Without one, that name is looked up on
  // each draw and the record is filled from the catalogue again, which also checks its type
  // against the current list.
  if (slot.manager_button) {
    Act_On_Manager_Button(slot, p, allowed, count, prefix);
  } else if (p->name[0] != '\0') {
    Lookup_Catalogue_Profile(&slot.lookup, p->name);
    if (!Take_Fitting_Type(&slot.lookup, p, allowed, count)) {
      if (!Type_Message_Shown) Show_Profile_Type_Message(count, allowed, 1, prefix);
      slot.lookup.name[0] = '\0';
      // The rejected name stays in the record, rid of its blanks and padded to the field size,
      // while the slot forgets it.
      Remove_Blanks(p->name);
      Pad_With_Blanks(p->name, PROFILE_NAME_SIZE);
    }
  }

  *y = std::max(picture_y + PICTURE_HEIGHT + (compact == 1 ? d.row_step : d.line_step), *y);
  Text(d, 0, *y, "Profilname");
  Pad_With_Blanks(p->name, PROFILE_NAME_SIZE);
  // With the manager installed the name is chosen there.
  Add_Text_Field_to_Scrollable_View_Area(d.area, d.x + 80, *y, p->name, UI_Palette.UI_Font_Normal,
                                         d.text_colour,
                                         Take_Item_Color_Cell(d.enabled && p->manager == 0));
  if (name_length >= 1 && name_length < PROFILE_NAME_SIZE)
    Set_Text_Field_Shown_Length(d.area, name_length);
  *y += d.line_step;
}

void Draw_Parametric_Class(const Panel_Draw &d, Profile_Panel_Slot &slot, Profile_Record *p, int *y,
                           const int *allowed, int count, const char *prefix) {
  // A choice appears for several types or for a single 0. A single real type is set without
  // asking, and an empty list leaves the record's type as it is.
  if (count > 1 || (count == 1 && allowed[0] == 0)) {
    Text(d, 20, *y, "Profilklasse");
    Add_Choice_Field_to_Scrollable_View_Area(
        d.area, d.x + 165, *y, slot.choices, UI_Palette.UI_Font_Normal, CHOICE_WIDTH,
        Choice_Entry_Count(CurOb_Application_Number()), &p->type, Take_Item_Color_Cell(d.enabled));
    // A list that begins with 0 admits any type. Otherwise a type that is not listed is reported
    // and replaced by the first entry: with 3 and 9 listed, type 12 becomes 3. A first entry above
    // 17 gives type 0.
    if (allowed[0] != 0 && !Lists_Type(allowed, count, p->type)) {
      Type_Message_Shown = 0;
      Show_Profile_Type_Message(count, allowed, 0, prefix);
      p->type = Listed_Type(allowed[0]);
    }
    *y += d.line_step;
  } else if (count == 1) {
    p->type = Listed_Type(allowed[0]);
  }
  // A parametric profile carries no catalogue name. Since this runs on each draw, a name chosen
  // earlier is gone once the class has been changed.
  memset(p->name, ' ', PROFILE_NAME_SIZE - 1);
  p->name[PROFILE_NAME_SIZE - 1] = '\0';

  // The title strip moves up to stand 14 below the second class button instead of a full line
  // step: a step of 20 takes 6 off y.
  if (count == 1 && allowed[0] > 0) {
    *y -= d.line_step - 14;
    Add_Box_to_Scrollable_View_Area(d.area, d.x + 20, *y - 8, d.x + 175, *y + 2,
                                    UI_Palette.UI_Pale_Green);
    const char *title = Parametric_Title(p->type);
    if (title) {
      Small_Text(d, 25, *y, title);
      *y += d.row_step;
    } else {
      *y += d.line_step;
    }
  }
  // Follows the choice and the correction above, because the type picks the lines.
  Draw_Dimension_Lines(d, p, y);

  if (p->type == PROFILE_TYPE_RHS || p->type == PROFILE_TYPE_TUBE) {
    int *cell = Take_Item_Color_Cell(d.enabled);
    Add_Radio_Button_to_Scrollable_View_Area(d.area, d.x + 40, *y, "kaltgefertigt",
                                             UI_Palette.UI_Font_Normal, d.text_colour, 0,
                                             &p->hot_formed, cell);
    Add_Radio_Button_to_Scrollable_View_Area(d.area, d.x + 160, *y, "warmgefertigt",
                                             UI_Palette.UI_Font_Normal, d.text_colour, 1,
                                             &p->hot_formed, cell);
    *y += d.line_step;
  }
}

void Draw_Radii(const Panel_Draw &d, Profile_Record *p, int *y) {
  const int type = p->type;
  const bool i_shape = Is_I_Shape(type);
  // Types 3 to 8 and 10 to 14 have toe radii.
  const bool toe =
      type >= PROFILE_TYPE_ANGLE && type <= PROFILE_TYPE_Z && type != PROFILE_TYPE_TUBE;
  const char *label = "Ausrundungsradius";
  // The normal form has one root radius and, where the type has toes, one toe radius. The lower
  // values are overwritten on each draw, so r_o = 12 and r_u = 15 become 12 and 12.
  if (!d.detailed) {
    Number_Line(d, y, 40, label, "r", nullptr, &p->r_o);
    p->r_u = p->r_o;
    if (toe) {
      Number_Line(d, y, 40, nullptr, "r", "2", &p->r_2o);
      p->r_2u = p->r_2o;
    }
  } else {
    if (i_shape) {
      Number_Line(d, y, 40, label, "r", "o", &p->r_o);
      Number_Line(d, y, 40, nullptr, "r", "u", &p->r_u);
    } else {
      Number_Line(d, y, 40, label, "r", nullptr, &p->r_o);
    }
    if (toe && i_shape) {
      Number_Line(d, y, 40, nullptr, "r", "2o", &p->r_2o);
      Number_Line(d, y, 40, nullptr, "r", "2u", &p->r_2u);
    } else if (toe && type == PROFILE_TYPE_ANGLE) {
      Number_Line(d, y, 40, nullptr, "r", "2,1", &p->r_2o);
      Number_Line(d, y, 40, nullptr, "r", "2,2", &p->r_2u);
    } else if (toe) {
      Number_Line(d, y, 40, nullptr, "r", "2", &p->r_2o);
      p->r_2u = p->r_2o;
    }
  }
  // Clears toe radii left over from another type, which would otherwise stay in the record with no
  // field to change them. Of the types that reach this point it concerns 0 and 15.
  if (!toe) p->r_2o = p->r_2u = 0;
}

// "Kehlnaht" with the throat while it is a fillet weld, then "Stumpfnaht"
// with its note while it is a butt weld.
void Weld_Pair(const Panel_Draw &d, int *y, int32_t *kind, double *throat, const char *subscript,
               const char *note) {
  int *cell = Take_Item_Color_Cell(d.enabled);
  Add_Radio_Button_to_Scrollable_View_Area(d.area, d.x + 60, *y, "Kehlnaht",
                                           UI_Palette.UI_Font_Normal, d.text_colour, 0, kind, cell);
  // The throat field appears while the kind is 0, but y grows by the row step in both cases, so
  // the second button keeps its place.
  if (*kind == 0)
    Number_Line(d, y, 111, ": Dicke", "a", subscript, throat, d.row_step);
  else
    *y += d.row_step;
  Add_Radio_Button_to_Scrollable_View_Area(d.area, d.x + 60, *y, "Stumpfnaht",
                                           UI_Palette.UI_Font_Normal, d.text_colour, 2, kind, cell);
  // The button writes 2, yet any kind other than 0 gets the note of a butt weld.
  if (*kind != 0) Text(d, 126, *y, note);
  *y += d.line_step;
}

void Draw_Welds(const Panel_Draw &d, Profile_Record *p, int *y) {
  const int type = p->type;
  if (type == PROFILE_TYPE_NONE) {
    Number_Line(d, y, 40, "Schweißnahtdicke", "a", nullptr, &p->a_o);
    return;
  }
  const bool i_shape = Is_I_Shape(type);
  if (!i_shape && type != PROFILE_TYPE_T && type != PROFILE_TYPE_HALF_I) return;
  const bool apart = i_shape && d.detailed;
  Weld_Pair(d, y, &p->weld_kind_o, &p->a_o, apart ? "o" : nullptr,
            apart ? " (oben durchgeschweißt)" : " (durchgeschweißt)");
  if (apart) {
    Weld_Pair(d, y, &p->weld_kind_u, &p->a_u, "u", " (unten durchgeschweißt)");
  } else if (i_shape) {
    p->a_u = p->a_o;
    p->weld_kind_u = p->weld_kind_o;
  }
}

// Rolled with its radii or welded with its welds: types 0, 3 to 8 and 10
// to 15 of the parametric class.
void Draw_Rolled_Or_Welded(const Panel_Draw &d, Profile_Record *p, int *y) {
  const int type = p->type;
  // Flats, round bars, tubes, boxes and trapezoids leave here and show no choice between rolled
  // and welded.
  if (type != PROFILE_TYPE_NONE &&
      (type < PROFILE_TYPE_ANGLE || type > PROFILE_TYPE_HALF_I || type == PROFILE_TYPE_TUBE))
    return;
  int *cell = Take_Item_Color_Cell(d.enabled);
  Add_Radio_Button_to_Scrollable_View_Area(d.area, d.x + 40, *y, "gewalztes Profil",
                                           UI_Palette.UI_Font_Normal, d.text_colour, 1, &p->rolled,
                                           cell);
  *y += d.row_step;
  // The radii stand between the two buttons, the welds below the second one. The flag is read
  // while drawing, so a change of button alters the lines on the next draw.
  if (p->rolled) Draw_Radii(d, p, y);
  Add_Radio_Button_to_Scrollable_View_Area(d.area, d.x + 40, *y, "geschweißtes Profil",
                                           UI_Palette.UI_Font_Normal, d.text_colour, 0, &p->rolled,
                                           cell);
  *y += d.row_step;
  if (!p->rolled) Draw_Welds(d, p, y);
}

// Appends text to a line of size bytes; what does not fit is left out.
void Append(char *line, size_t size, const char *text) {
  // One byte is kept for the terminator: a full line is left alone, and snprintf cuts a text that
  // fits only in part.
  const size_t length = strlen(line);
  if (length + 1 < size) snprintf(line + length, size - length, "%s", text);
}

} // namespace

// Has to be called with the number of the first panel before each build, since a completed draw
// raises the index by one.
void Set_Profile_Panel_Index(int index) {
  Panel_Index = index;
}

void Show_Profile_Type_Message(int count, const int *allowed, int class_kind, const char *prefix) {
  count = std::min(count, Count_Allowed(allowed));
  Init_Message();
  if (prefix && *prefix) Fill_Message(prefix);
  Fill_Message(class_kind ? "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden."
                          : "Gewählter Profiltyp kann nicht berechnet werden");
  Fill_Message("Bitte wählen Sie ein Profil des Typs");
  // The short items are gathered in one line that is added last, after the separate lines for
  // flats, boxes and the like. Angle and tube give 'L' and 'Kreisrohr'; an entry 0 lists all
  // items, an entry above 17 none.
  char items[MESSAGE_LINE_CHARS] = "";
  for (int i = 0; i < count; ++i) {
    const int entry = allowed[i];
    for (const Type_Item &item : Message_Items) {
      if (entry != 0 && entry != item.type) continue;
      char text[32];
      snprintf(text, sizeof text, " '%s' ", item.text);
      Append(items, sizeof items, text);
    }
    if (class_kind) continue;
    for (const Type_Item &line : Message_Lines)
      if (entry == 0 || entry == line.type) Fill_Message(line.text);
  }
  Fill_Message(items);
  Draw_Message();
  Type_Message_Shown = 1;
}

void Draw_Profile_Input_Panel(Profile_Record *profile, int area, int x, int *y, int line_step,
                              int row_step, int spare, int enabled, const int *allowed, int flags,
                              int spare2, int detailed, int name_length, int compact,
                              const char *prefix) {
  (void)spare2;
  // Leaves without raising Panel_Index, so the next panel drawn takes this slot.
  if (!profile || !y) return;
  // The first draw opens the lookups of all slots at once and clears their button states;
  // Reset_Profile_Panel_State makes the next draw do so again.
  if (!Lookups_Opened) {
    int installed = 0;
    for (Profile_Panel_Slot &slot : Panel_Slots) {
      installed = Open_Profile_Catalogue(&slot.lookup);
      slot.manager_button = 0;
    }
    profile->manager = installed;
    Lookups_Opened = 1;
  }
  Profile_Panel_Slot &slot = Current_Slot();
  const int count = Count_Allowed(allowed);
  const int editable = enabled ? 1 : 0;
  Fill_Type_Choices(slot, editable, allowed, count, CurOb_Application_Number());

  const UI_Palette_Record &ui = UI_Palette;
  Panel_Draw d;
  d.area = area;
  d.x = x;
  d.line_step = line_step;
  d.row_step = row_step;
  d.enabled = editable;
  d.detailed = detailed;
  d.text_colour = editable ? ui.UI_Black : ui.UI_Silver;
  d.unit_colour = editable ? ui.UI_Mid_Grey : ui.UI_Silver;

  // Kept because the class buttons move y on, while the compact catalogue layout needs the line of
  // the first button.
  const int first_line = *y;
  int *cell = Take_Item_Color_Cell(editable);
  Add_Radio_Button_to_Scrollable_View_Area(area, x + 20, *y, "Profil aus Profilmanager",
                                           ui.UI_Font_Normal, d.text_colour, 1,
                                           &profile->profile_class, cell);
  *y += row_step;
  Add_Radio_Button_to_Scrollable_View_Area(area, x + 20, *y, "parametrisiertes Stahlprofil",
                                           ui.UI_Font_Normal, d.text_colour, 0,
                                           &profile->profile_class, cell);
  *y += line_step;

  // A class other than these two draws no profile lines; the grade input and the check still
  // follow.
  if (profile->profile_class == PROFILE_CLASS_CATALOGUE) {
    Draw_Catalogue_Class(d, slot, profile, first_line, y, allowed, count, name_length, compact,
                         prefix);
  } else if (profile->profile_class == PROFILE_CLASS_PARAMETRIC) {
    Draw_Parametric_Class(d, slot, profile, y, allowed, count, prefix);
    Draw_Rolled_Or_Welded(d, profile, y);
  }

  if (flags & PROFILE_PANEL_GRADE_INPUT) {
    // The lines above may have ended with the shorter row step; this adds the difference to a full
    // line step, 4 for steps of 20 and 16.
    if (profile->profile_class == PROFILE_CLASS_PARAMETRIC) *y += line_step - row_step;
    Add_Steel_Grade_Input_to_PS(&profile->material, area, x, y, line_step, row_step, spare,
                                editable, d.text_colour,
                                GRADE_INPUT_FLAGS | (flags & PROFILE_PANEL_GRADE_FLAGS));
  }
  // Comes after the copies to the twin values, so the check gets the record as it was drawn.
  Check_Profile_Record(profile, nullptr, 0, "");
  ++Panel_Index;
}

void Reset_Profile_Panel_State(void) {
  // Zeroing wipes the lookups too, so Lookups_Opened must go back to 0 with it, or the next draw
  // would work with lookups that were not opened again.
  memset(Panel_Slots, 0, sizeof Panel_Slots);
  Panel_Index = 0;
  Lookups_Opened = 0;
  Type_Message_Shown = 0;
}
