// Factor columns: layout, header and legend.
#include "widgets/factor_columns.h"

#include <algorithm>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "priv/wtools/tamo.h"
#include "widgets/labels.h"
#include "widgets/view_draw.h"
#include "widgets/widget_builder.h"

namespace {

// Lays out factor columns in an array of fixed capacity and adds their header and legend to the
// builder's view area. Set_Up allocates the array with defaults, Add_Factor_Column claims the next
// entry and derives its x from the widths before it, and the header functions turn these positions
// into centred labels above a rule. The set owns the array until Free_Factor_Column_Set. Font and
// text colour are shared builder state that drawing changes.
const int Header_Font = WIDGET_STYLE_BOLD | WIDGET_FONT_NORMAL;
// Vertical mode of the aligned labels that keeps the base line.
const int Keep_Base_Line = 2;

// A null source gives an empty text. strncpy writes no terminator when the source fills the space,
// so the last byte is set by hand: a 51-byte symbol keeps at most 50 bytes of text.
void Copy_Cut(char *to, const char *from, size_t size) {
  std::strncpy(to, from ? from : "", size - 1);
  to[size - 1] = 0;
}

void Set_Defaults(Factor_Column *column, int number) {
  std::memset(column, 0, sizeof *column);
  Copy_Cut(column->question, "Welcher Faktor ?", sizeof column->question);
  Copy_Cut(column->symbol, "???", sizeof column->symbol);
  Copy_Cut(column->value_text, "???", sizeof column->value_text);
  column->x = number * (FACTOR_DEFAULT_WIDTH + FACTOR_DEFAULT_GAP);
  column->format = FACTOR_DEFAULT_FORMAT;
  column->width = FACTOR_DEFAULT_WIDTH;
  column->gap = FACTOR_DEFAULT_GAP;
}

// Leaves first and offset_x untouched, so a caller of Init_Factor_Columns must have set offset_x
// before widths are computed. count starts at 0 although all entries already hold defaults.
void Set_Up(Factor_Column_Set *set, int capacity) {
  const int settings[FACTOR_SETTING_COUNT] = {0, 1, 1, 0, 0};
  std::memcpy(set->settings, settings, sizeof settings);
  set->count = 0;
  set->capacity = std::max(capacity, 0);
  set->min_right = -1;
  set->columns = nullptr;
  if (set->capacity > 0)
    set->columns = static_cast<Factor_Column *>(
        Calloc_Or_Exit(sizeof(Factor_Column) * static_cast<size_t>(set->capacity)));
  for (int i = 0; i < set->capacity; ++i) Set_Defaults(&set->columns[i], i);
}

// Half of an odd width is rounded: the default 63 gives 31.5, then 32, so a column with x 68 is
// centred at x + 100.
int Centre_Of(int x, const Factor_Column &column) {
  return x + column.x + Round_Half_Away(column.width / 2.0);
}

void Add_Symbol(int cx, int y, const Factor_Column &column) {
  if (column.index[0])
    Add_Aligned_Symbol_Label(cx, y, column.symbol, column.index, Keep_Base_Line, LABEL_ALIGN_CENTRE,
                             nullptr);
  else
    Add_Centered_Label(cx, y, column.symbol, nullptr);
}

// Symbols and value texts of the columns; symbols shifted by dx.
void Add_Column_Texts(int x, int y, int count, const Factor_Column columns[], int dx,
                      int symbol_rise, int with_values) {
  Set_Widget_Font(Header_Font);
  Set_Widget_Text_Color(Nearest_Color_Index(0, 0, 0));
  for (int i = 0; i < count; ++i)
    Add_Symbol(Centre_Of(x, columns[i]) + dx, y - symbol_rise, columns[i]);
  Set_Widget_Font(WIDGET_FONT_NORMAL);
  Set_Widget_Text_Color(Nearest_RGB_Color(160, 160, 164));
  if (with_values)
    for (int i = 0; i < count; ++i)
      Add_Centered_Label(Centre_Of(x, columns[i]), y - 15, columns[i].value_text, nullptr);
  Set_Widget_Text_Color(Nearest_Color_Index(0, 0, 0));
  Set_View_Line_Mode(1);
}

} // namespace

void Init_Factor_Column_Set(Factor_Column_Set *set, int capacity) {
  // An array the set already owns must be freed before this, since its pointer is overwritten.
  std::memset(set, 0, sizeof *set);
  Set_Up(set, capacity);
}

void Init_Factor_Columns(Factor_Column_Set *set, int capacity, Factor_Column **array) {
  Set_Up(set, capacity);
  if (array) *array = set->columns;
}

void Free_Factor_Column_Set(Factor_Column_Set *set) {
  set->count = 0;
  set->capacity = 0;
  Mem_Free_Null(reinterpret_cast<void **>(&set->columns));
}

int Get_Factor_Columns_Width(const Factor_Column_Set *set) {
  int width = set->offset_x + 8;
  for (int i = 0; i < set->count; ++i) width += set->columns[i].width + set->columns[i].gap;
  return width;
}

Factor_Column *Add_Factor_Column(Factor_Column_Set *set, const char *question, const char *symbol,
                                 const char *index, const char *value_text, int format, int width,
                                 int gap) {
  // A full set takes no more columns: they would lie beyond its array.
  if (set->count >= set->capacity || !set->columns) return nullptr;
  Factor_Column *column = &set->columns[set->count];
  Copy_Cut(column->question, question, sizeof column->question);
  Copy_Cut(column->symbol, symbol, sizeof column->symbol);
  Copy_Cut(column->index, index, sizeof column->index);
  Copy_Cut(column->value_text, value_text, sizeof column->value_text);
  // count is not raised yet, so this is the width of the columns before the new one. With offset_x
  // 0 the first column lands at 8 and, after a width of 63 and a gap of 5, the second at 76.
  column->x = Get_Factor_Columns_Width(set);
  column->format = format;
  column->width = width;
  column->gap = gap;
  set->count++;
  return column;
}

int Add_Factor_Columns_Header(int x, int y, int, int count, const Factor_Column columns[]) {
  if (Get_Widget_View_Area() < 0 || count < 1 || !columns) return 0;
  Add_Column_Texts(x, y, count, columns, 0, 31, 1);
  const Factor_Column &last = columns[count - 1];
  // Only the last entry sets the end, so the array must run from left to right. Two default
  // columns give 68 + 63 + 5 = 136.
  const int end = x + last.x + last.width + last.gap;
  Draw_View_Line(x, y - 9, end, y - 9);
  return end - x;
}

int Add_Factor_Column_Set_Header(int x, int y, const Factor_Column_Set *set) {
  if (Get_Widget_View_Area() < 0 || set->count < 1) return 0;
  // Saved because Add_Column_Texts changes both; Add_Factor_Columns_Header leaves them changed.
  const int font = Get_Widget_Font();
  const int colour = Get_Widget_Text_Color();
  int with_values = 0;
  // A single value text is enough to lift all symbols from 16 to 31 above y, which frees the row
  // at y - 15.
  for (int i = 0; i < set->count; ++i)
    if (set->columns[i].value_text[0]) with_values = 1;
  Add_Column_Texts(x, y, set->count, set->columns, -4, with_values ? 31 : 16, with_values);
  int length = Get_Factor_Columns_Width(set);
  if (set->min_right > 0 && set->min_right > length) length = set->min_right;
  Draw_View_Line(x, y - 9, x + length, y - 9);
  Set_Widget_Font(font);
  Set_Widget_Text_Color(colour);
  return length;
}

int Add_Factor_Column_Legend(int x, int y, int count, const Factor_Column columns[]) {
  if (Get_Widget_View_Area() < 0 || !columns) return 0;
  Set_Widget_Text_Color(Nearest_RGB_Color(128, 128, 128));
  Set_Widget_Font(WIDGET_FONT_NORMAL);
  int offset = 50;
  for (int i = 0; i < count; ++i) {
    const Factor_Column &c = columns[i];
    if (!c.question[0]) continue;
    // Estimates 8 pixels per symbol character and 6 per index character: 5 and 3 characters need
    // 40 + 18 + 5 = 63, which moves all questions from 50 to 63.
    const int e = static_cast<int>(std::strlen(c.symbol)) * 8 +
                  static_cast<int>(std::strlen(c.index)) * 6 + 5;
    offset = std::max(offset, e);
  }
  int lines = 0;
  for (int i = 0; i < count; ++i) {
    const Factor_Column &c = columns[i];
    if (!c.question[0]) continue;
    // lines grows only for columns that are listed, so a skipped column leaves no blank line.
    const int ly = y + 18 * lines++;
    if (c.index[0])
      Add_Symbol_Label(x, ly, c.symbol, c.index, nullptr);
    else
      Add_Label(x, ly, c.symbol, nullptr);
    Add_Label(x + offset, ly, c.question, nullptr);
  }
  return lines;
}
