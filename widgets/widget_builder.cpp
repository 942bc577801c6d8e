// Builder state of the widget layer, the measuring of screen texts, the
// dialog page areas and the value bindings of number fields.
#include "widgets/widget_builder.h"

#include <cctype>
#include <cstring>
#include <map>
#include <string>
#include <utility>

#include "platform/orvantwin/zekgui.h"
#include "priv/wtools/tamo.h"
#include "widgets/viewarea.h"

namespace {

const char Markup_Escape = '\xCE';

Widget_Builder_State State = {
    -1, WIDGET_FONT_NORMAL, 0, 0, -1, -1, -1000, -1000, nullptr, nullptr, 0, 0, 0, 0, 0, 1, 0, 0,
    0};

// A stack: entries are added and removed at the end only, and slots from Context_Count upwards
// hold stale data.
Dialog_Context Contexts[DIALOG_CONTEXT_SIZE];
int Context_Count = 0;

int Width_Of(const std::string &text) {
  return text.empty() ? 0 : Get_Text_Width(text.c_str());
}

// One binding: the cell and two numbers (limits: lower, upper; int shadow:
// the shadow; scaled value: the factor).
struct Binding_Entry {
  void *cell;
  double a;
  double b;
};

// Entries sit in blocks that never move, so a shadow handed to a number
// field stays where it is while the list grows.
// The index finds a cell of a level without a search, so that building a
// page stays linear in its number of fields.
struct Binding_List {
  // The table of block pointers may move when it grows, but the blocks themselves do not, so only
  // pointers into blocks may be kept.
  Binding_Entry **blocks;
  int block_count;
  int count;
  // Entries lie grouped by level, level 0 first, so these counts alone give each level's range.
  // This holds because entries are appended only at Binding_Level, and End_Binding_Level empties a
  // level before stepping out of it.
  int level_count[WIDGET_MAX_DIALOG_LEVEL + 1];
  std::map<std::pair<const void *, int>, int> index; // (cell, level) -> entry
};

Binding_List Limit_List;
Binding_List Shadow_List;
Binding_List Scaled_List;
int Binding_Level = 0;

Binding_Entry *Entry_At(Binding_List *list, int index) {
  return &list->blocks[index / WIDGET_BINDING_INITIAL_SIZE][index % WIDGET_BINDING_INITIAL_SIZE];
}

// Sums the counts of the levels before this one. With counts 3, 2, 1, level 2 starts at entry 5.
int Level_Start(const Binding_List *list, int level) {
  int start = 0;
  for (int l = 0; l < level; ++l) start += list->level_count[l];
  return start;
}

// Index of the cell among the entries of the level (-1: all), or -1.
int Find_Binding(Binding_List *list, const void *cell, int level) {
  if (level >= 0) {
    const auto found = list->index.find({cell, level});
    return found == list->index.end() ? -1 : found->second;
  }
  for (int i = 0; i < list->count; ++i)
    if (Entry_At(list, i)->cell == cell) return i;
  return -1;
}

// Appends an entry to the current level, growing the list by a block when
// it is full.
Binding_Entry *Append_Binding(Binding_List *list, void *cell, double a, double b) {
  // This also holds for an empty list (0 == 0), so the first append allocates the first block.
  if (list->count == list->block_count * WIDGET_BINDING_INITIAL_SIZE) {
    list->blocks = static_cast<Binding_Entry **>(
        Realloc_Or_Exit(list->blocks, sizeof(Binding_Entry *) * (list->block_count + 1), 0));
    list->blocks[list->block_count++] = static_cast<Binding_Entry *>(
        Calloc_Or_Exit(sizeof(Binding_Entry) * WIDGET_BINDING_INITIAL_SIZE));
  }
  Binding_Entry *entry = Entry_At(list, list->count++);
  entry->cell = cell;
  entry->a = a;
  entry->b = b;
  // The index must get the same level as the count below, or Find_Binding and Level_Start would
  // disagree. emplace keeps an existing key, so callers check with Find_Binding first.
  list->index.emplace(std::make_pair(static_cast<const void *>(cell), Binding_Level),
                      list->count - 1);
  list->level_count[Binding_Level]++;
  return entry;
}

// Removes the level's entries; those of inner levels move down.
void Drop_Level(Binding_List *list, int level) {
  if (level < 0 || level > WIDGET_MAX_DIALOG_LEVEL) return;
  const int start = Level_Start(list, level);
  const int n = list->level_count[level];
  // Copying upwards from the lowest entry is sound because the target always lies n slots before
  // the source, so no entry is overwritten before it has been copied.
  for (int i = start + n; i < list->count; ++i) *Entry_At(list, i - n) = *Entry_At(list, i);
  list->count -= n;
  list->level_count[level] = 0;
  // Positions may have shifted, so the index is rebuilt from the level counts, which must already
  // be updated here.
  list->index.clear();
  for (int l = 0, i = 0; l <= WIDGET_MAX_DIALOG_LEVEL; ++l)
    for (int k = 0; k < list->level_count[l]; ++k, ++i)
      list->index.emplace(std::make_pair(static_cast<const void *>(Entry_At(list, i)->cell), l), i);
}

int Valid_Level(int level) {
  return level >= 0 && level <= WIDGET_MAX_DIALOG_LEVEL;
}

} // namespace

Widget_Builder_State *Get_Widget_Builder_State(void) {
  return &State;
}

void Select_Widget_View_Area(int area) {
  State.view_area = area;
  State.hover_help_count = 0;
  State.text_button_count = 0;
  State.font = WIDGET_FONT_NORMAL;
  State.text_colour = Nearest_Color_Index(0, 0, 0);
  State.fill_colour = Nearest_Color_Index(255, 255, 255);
  State.origin_x1 = -1000;
  State.origin_y1 = -1000;
  // A dialog context overrides the default origin and supplies the escape area and scroll
  // pointers. Without one, those last three keep their previous values.
  if (const Dialog_Context *context = Find_Dialog_Context(area)) {
    State.escape_area = context->escape_area;
    State.origin_x1 = context->x1;
    State.origin_y1 = context->y1;
    State.scroll_x = context->dx;
    State.scroll_y = context->dy;
  }
}

int Get_Widget_View_Area(void) {
  return State.view_area;
}

void Set_Widget_Font(int font) {
  State.font = font;
}

int Get_Widget_Font(void) {
  return State.font;
}

int Set_Widget_Text_Color(int colour) {
  State.text_colour = colour;
  return colour;
}

int Get_Widget_Text_Color(void) {
  return State.text_colour;
}

void Set_Widget_Fill_Color(int colour) {
  State.fill_colour = colour;
}

int Get_Widget_Fill_Color(void) {
  return State.fill_colour;
}

int Set_Widget_Read_Only_Color(int colour) {
  State.read_only_colour = colour;
  return colour;
}

int Get_Widget_Read_Only_Color(void) {
  // -1 means no colour has been chosen yet; the default is looked up on first use and then kept.
  if (State.read_only_colour == -1) State.read_only_colour = Nearest_RGB_Color(220, 220, 220);
  return State.read_only_colour;
}

int Get_Widget_Grey_Color(void) {
  return Nearest_RGB_Color(198, 195, 198);
}

int Get_Widget_State_Color(int state) {
  return state == WIDGET_STATE_INACTIVE ? Get_Widget_Grey_Color() : State.text_colour;
}

// Hands out the address of one of two cells shared by all callers, so writing through it would
// change every item that uses it.
int *Get_Widget_Enabled_Cell(int state) {
  return state == WIDGET_STATE_ACTIVE ? &State.always_active : &State.never_active;
}

void Set_Widget_Last_Item(int x1, int x2, int y1, int y2, int state) {
  State.last_x1 = x1;
  State.last_x2 = x2;
  State.last_y1 = y1;
  State.last_y2 = y2;
  State.last_state = state;
}

// Adds up the plain pieces between escapes and the visible part of C and B segments; other
// segments add nothing. In a segment "C4 red" only "red" counts, in "Bold" only "old".
int Measure_Markup_Text_Width(const char *text) {
  if (!text) return 0;
  const std::string all(text);
  int width = 0;
  size_t at = 0;
  while (at <= all.size()) {
    size_t open = all.find(Markup_Escape, at);
    if (open == std::string::npos) {
      width += Width_Of(all.substr(at));
      break;
    }
    width += Width_Of(all.substr(at, open - at));
    size_t close = all.find(Markup_Escape, open + 1);
    // A segment without a closing escape runs to the end of the text.
    std::string segment =
        all.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    const int code = segment.empty() ? 0 : toupper(static_cast<unsigned char>(segment[0]));
    if (code == 'C') {
      size_t blank = segment.find(' ');
      if (blank != std::string::npos && segment.size() - blank > 2)
        width += Width_Of(segment.substr(blank + 1));
    } else if (code == 'B' && segment.size() > 2) {
      width += Width_Of(segment.substr(1));
    }
    // Scanning resumes behind the closing escape and its letter.
    if (close == std::string::npos || all.size() - close <= 2) break;
    at = close + 2;
  }
  return width;
}

// The style bits are removed before the font is passed on, and Push_RFont must follow each
// Pop_RFont. A text 40 wide gives 43, or 45 with a style; a text of no width gives 0 or 2.
int Measure_Label_Width(const char *text, int font) {
  const int styled = (font & WIDGET_STYLE_MASK) != 0;
  Pop_RFont(font & ~WIDGET_STYLE_MASK);
  const int width = Measure_Markup_Text_Width(text);
  Push_RFont();
  if (width > 0) return width + 3 + (styled ? 2 : 0);
  return styled ? 2 : 0;
}

// Returns the new entry's index, or -1 when the stack is full. The dx and dy pointers are stored
// as they are, so the integers behind them must outlive the entry.
int Add_Dialog_Context_Entry(int escape_area, int view_area, int x1, int y1, int x2, int y2,
                             int *dx, int *dy) {
  if (Context_Count >= DIALOG_CONTEXT_SIZE) return -1;
  Contexts[Context_Count] = {escape_area, view_area, x1, y1, x2, y2, dx, dy};
  return Context_Count++;
}

int Remove_Last_Dialog_Context_Entry(void) {
  if (Context_Count > 0) --Context_Count;
  return Context_Count;
}

int Get_Dialog_Context_Count(void) {
  return Context_Count;
}

Dialog_Context *Get_Dialog_Context(int index) {
  return index >= 0 && index < Context_Count ? &Contexts[index] : nullptr;
}

// Searches from the newest entry back, so the innermost dialog wins when a view area occurs twice.
Dialog_Context *Find_Dialog_Context(int view_area) {
  for (int i = Context_Count - 1; i >= 0; --i)
    if (Contexts[i].view_area == view_area) return &Contexts[i];
  return nullptr;
}

void Clear_Dialog_Contexts(void) {
  Context_Count = 0;
}

int Begin_Binding_Level(void) {
  if (Binding_Level >= WIDGET_MAX_DIALOG_LEVEL) return -1;
  return ++Binding_Level;
}

// Writes the values back before discarding, since the discard drops entries without touching their
// cells. Level 0 is committed and emptied too, but the level never goes below 0.
int End_Binding_Level(void) {
  Commit_Scaled_Bindings(Binding_Level);
  Commit_Int_Shadow_Bindings(Binding_Level, 0);
  Discard_Binding_Level(Binding_Level);
  if (Binding_Level > 0) --Binding_Level;
  return Binding_Level;
}

int Get_Binding_Level(void) {
  return Binding_Level;
}

// Undoes the multiplication of Bind_Scaled_Value. A cell of 0.25 with factor 100 is edited as 25;
// if 30 is entered, it ends as 0.3. The entries must go afterwards, as a second commit would
// divide again.
void Commit_Scaled_Bindings(int level) {
  if (!Valid_Level(level)) return;
  const int start = Level_Start(&Scaled_List, level);
  for (int i = start; i < start + Scaled_List.level_count[level]; ++i) {
    Binding_Entry *entry = Entry_At(&Scaled_List, i);
    *static_cast<double *>(entry->cell) /= entry->a;
  }
  Drop_Level(&Scaled_List, level);
}

// Rounds each shadow into its int. With keep set, the entries and the shadow pointers handed out
// stay usable, and a later commit may repeat the step.
void Commit_Int_Shadow_Bindings(int level, int keep) {
  if (!Valid_Level(level)) return;
  const int start = Level_Start(&Shadow_List, level);
  for (int i = start; i < start + Shadow_List.level_count[level]; ++i) {
    Binding_Entry *entry = Entry_At(&Shadow_List, i);
    *static_cast<int *>(entry->cell) = Round_Half_Away(entry->a);
  }
  if (!keep) Drop_Level(&Shadow_List, level);
}

void Discard_Float_Limit_Bindings(int level) {
  Drop_Level(&Limit_List, level);
}

void Discard_Binding_Level(int level) {
  Drop_Level(&Limit_List, level);
  Drop_Level(&Shadow_List, level);
  Drop_Level(&Scaled_List, level);
}

namespace {
int Count_In(const Binding_List *list, int level) {
  if (level < 0) return list->count;
  return Valid_Level(level) ? list->level_count[level] : 0;
}
} // namespace

int Count_Float_Limit_Bindings(int level) {
  return Count_In(&Limit_List, level);
}

int Count_Int_Shadow_Bindings(int level) {
  return Count_In(&Shadow_List, level);
}

int Count_Scaled_Bindings(int level) {
  return Count_In(&Scaled_List, level);
}

// The first binding of a cell on a level wins: a repeat returns 0 and leaves the limits unchanged.
int Bind_Float_Limits(double *cell, double lower, double upper) {
  if (!cell || Find_Binding(&Limit_List, cell, Binding_Level) >= 0) return 0;
  Append_Binding(&Limit_List, cell, lower, upper);
  return 1;
}

int Bind_Scaled_Value(double *cell, double factor) {
  // A zero factor is refused because the commit divides by it. A repeat on the same level is
  // refused too, so the cell is not multiplied twice.
  if (!cell || factor == 0.0 || Find_Binding(&Scaled_List, cell, Binding_Level) >= 0) return 0;
  Append_Binding(&Scaled_List, cell, factor, 0.0);
  *cell *= factor;
  return 1;
}

void Clamp_Bound_Float_Value(double *cell) {
  const int at = Find_Binding(&Limit_List, cell, Binding_Level);
  // A null cell also ends here, because Bind_Float_Limits never stores one.
  if (at < 0) return;
  const Binding_Entry *entry = Entry_At(&Limit_List, at);
  if (*cell < entry->a)
    *cell = entry->a;
  else if (*cell > entry->b)
    *cell = entry->b;
}

// Returns the double that a number field edits in place of the int. A repeated call on the same
// level returns the same address, after taking over what was typed so far.
double *Bind_Int_Shadow(int *cell) {
  if (!cell) return nullptr;
  const int at = Find_Binding(&Shadow_List, cell, Binding_Level);
  if (at >= 0) {
    Binding_Entry *entry = Entry_At(&Shadow_List, at);
    // The shadow shows the int it stands for: 2.5 typed is shown and kept as 3.
    *cell = Round_Half_Away(entry->a);
    entry->a = *cell;
    return &entry->a;
  }
  return &Append_Binding(&Shadow_List, cell, *cell, 0.0)->a;
}

// Updates the shadows on all levels, since an outer one left at its old value would overwrite the
// cell at its own commit. An unbound cell is left alone.
void Set_Bound_Int_Value(int *cell, int value) {
  int found = 0;
  for (int i = 0; i < Shadow_List.count; ++i) {
    Binding_Entry *entry = Entry_At(&Shadow_List, i);
    if (entry->cell != cell) continue;
    entry->a = value;
    found = 1;
  }
  if (found) *cell = value;
}

// Reads the cell itself, not the shadow, so an edit not yet committed does not show.
int Get_Bound_Int_Value(const int *cell) {
  return Find_Binding(&Shadow_List, cell, -1) >= 0 ? *cell : WIDGET_UNBOUND_INT;
}

// The cast cuts towards zero, so half is added away from zero first: 2.5 becomes 3, -2.5 becomes
// -3, and 2.4 becomes 2. The result must fit an int.
int Round_Half_Away(double value) {
  return static_cast<int>(value + (value < 0 ? -0.5 : 0.5));
}
