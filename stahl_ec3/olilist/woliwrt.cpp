// Formatted paragraphs of the output-list writer and the markup helpers
// they use: a paragraph goes out as running text in the current layout of
// the list, or as the one-line table of the older layout.
#include "stahl_ec3/olilist/woliwrt.h"

#include <cctype>
#include <cstdarg>
#include <cstring>
#include <string>

#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/orvantwin.h"
#include "priv/wtools/tamo.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"

int Text_Font_Class = 7;
int Strip_Trailing_Zeros = 0;

namespace {

enum { FORMATTED_TEXT_MAX = 255, FORMATTED_TEXT_RESERVE = 20 };
// A raised digit "╬/2╬r" takes four bytes more than its sign, and each of
// the six escapes reopened behind it two.
enum { RAISED_DIGIT_GROWTH = 4 + 6 * 2 };
// The layouts up to this version write paragraphs as one-line tables.
enum { OLD_LAYOUT_VERSION = 334 };

const char SQUARED_SIGN = '\xFD';
const char CUBED_SIGN = '\xFA';
const char RAISED_TWO[] = "╬/2╬r";
const char RAISED_THREE[] = "╬/3╬r";
const char MARKUP_RESET[] = "╬r";
const char MARKUP_UNDERLINE[] = "╬_";
// The markup that a replacement reopens, in this order.
const char *const KEPT_MARKUP[] = {"╬\\", "╬/", "╬_", "╬u", "╬b", "╬s"};

// The writer's one working text, kept between calls.
char *Working_Text = nullptr;

int Is_Digit(char c) {
  return isdigit(static_cast<unsigned char>(c)) != 0;
}

// Numbers lose the trailing zeros of their fraction, and the point too
// when no digit is left; a point without digits behind it is no fraction.
void Drop_Trailing_Zeros(const char *text, char *out) {
  size_t length = strlen(text), used = 0;
  for (size_t i = 0; i < length;) {
    if (text[i] == '.' && i > 0 && i + 1 < length && Is_Digit(text[i - 1]) &&
        Is_Digit(text[i + 1])) {
      size_t end = i + 1;
      while (end < length && Is_Digit(text[end])) ++end;
      size_t kept = end;
      while (kept > i + 1 && text[kept - 1] == '0') --kept;
      if (kept > i + 1) {
        memcpy(out + used, text + i, kept - i);
        used += kept - i;
      }
      i = end;
    } else {
      out[used++] = text[i++];
    }
  }
  out[used] = '\0';
}

int Count_Byte(const char *text, char byte) {
  int count = 0;
  for (; *text; ++text) count += *text == byte;
  return count;
}

} // namespace

int Set_OLI_Text_Font_Class(int font_class) {
  return Text_Font_Class = font_class;
}

int Get_OLI_Text_Font_Class(void) {
  return Text_Font_Class;
}

int Set_Strip_Trailing_Zeros(int on) {
  return Strip_Trailing_Zeros = on;
}

int Get_Strip_Trailing_Zeros(void) {
  return Strip_Trailing_Zeros;
}

int Is_Markup_Open(const char *text, const char *escape, int position) {
  if (!text || !escape || !*escape || position <= 0) return 0;
  const size_t end = strnlen(text, static_cast<size_t>(position));
  const std::string before(text, end);
  const size_t last = before.rfind(escape);
  if (last == std::string::npos) return 0;
  return before.find(MARKUP_RESET, last + strlen(escape)) == std::string::npos ? 1 : 0;
}

char *Replace_Keeping_Markup(char *text, const char *pattern, const char *replacement, int size) {
  if (!text || !pattern || !*pattern || size < 1) return text;
  if (!replacement) replacement = "";
  const size_t pattern_length = strlen(pattern);
  std::string work;
  const char *from = text;
  for (const char *at = strstr(from, pattern); at; at = strstr(from, pattern)) {
    work.append(from, at);
    work += replacement;
    for (const char *escape : KEPT_MARKUP)
      if (Is_Markup_Open(text, escape, static_cast<int>(at - text))) work += escape;
    from = at + pattern_length;
  }
  work += from;
  if (size >= 2)
    Copy_Text_Bounded(text, work.c_str(), static_cast<size_t>(size - 1));
  else
    text[0] = '\0';
  return text;
}

void Print_Formatted_Text(FILE *document, const char *format, ...) {
  if (!document) return;
  char formatted[FORMATTED_TEXT_MAX];
  formatted[0] = '\0';
  if (format) {
    va_list args;
    va_start(args, format);
    if (vsnprintf(formatted, sizeof formatted, format, args) < 0) formatted[0] = '\0';
    va_end(args);
  }
  // Room for every raised digit with the markup it reopens, so that the
  // replacements never cut the end of the text.
  const int raised = Count_Byte(formatted, SQUARED_SIGN) + Count_Byte(formatted, CUBED_SIGN);
  const int size =
      static_cast<int>(strlen(formatted)) + FORMATTED_TEXT_RESERVE + raised * RAISED_DIGIT_GROWTH;
  Working_Text = static_cast<char *>(Realloc_Or_Exit(Working_Text, static_cast<size_t>(size), 1));
  char *text = Working_Text;
  if (Strip_Trailing_Zeros)
    Drop_Trailing_Zeros(formatted, text);
  else
    strcpy(text, formatted);
  const char squared[2] = {SQUARED_SIGN, '\0'};
  const char cubed[2] = {CUBED_SIGN, '\0'};
  Replace_Keeping_Markup(text, squared, RAISED_TWO, size);
  Replace_Keeping_Markup(text, cubed, RAISED_THREE, size);

  const size_t length = strlen(text);
  const int line_open = length == 0 || text[length - 1] != '\n';
  if (Get_OLI_Layout_Version() > OLD_LAYOUT_VERSION) {
    Set_OLI_Font_Size(Text_Font_Class);
    Print_OLI_Text(document, "%s", text);
    if (line_open) Print_OLI_Text(document, "\n");
    End_OLI_Text(document);
    return;
  }
  const int underlined = strstr(text, MARKUP_UNDERLINE) != nullptr;
  Zek_STDIO_FCT->fprintf_fct(document, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
  Zek_STDIO_FCT->fprintf_fct(document, " %s%s", text, line_open ? "\n" : "");
  if (underlined) Zek_STDIO_FCT->fprintf_fct(document, " \n");
  Zek_STDIO_FCT->fprintf_fct(document, "#END_OF_TEXT\n");
  if (underlined) OLI_setYPositionCM(document, 1, -0.38f);
  OLI_setYPositionCM(document, 1, -0.6011333f);
}

// ---- Writer state, page geometry and positioning indices --------------

double OLI_Page_Width = 17.0;
float OLI_Left_Margin = 0.0f;
float OLI_Right_Margin = 0.0f;
int Position_Index_Used[OLI_POSITION_INDICES] = {0};
int Tab_Font_Class = 7;
int Long_Table_Rows = 100;

namespace {

enum { NOTE_TEXT_MAX = 255, HEADING_PLAIN_MAX = 255 };
// One line of running text, and the smaller line of small notes, in cm.
const double LINE_STEP_CM = 0.38;
const double SMALL_LINE_STEP_CM = 0.286;
// Characters on the full page width per font class 0 to 10.
const int CHARS_ON_FULL_WIDTH[] = {106, 106, 165, 125, 96, 73, 106, 106, 132, 132, 165};
const int CHARS_OTHER_CLASS = 96;

int Valid_Index(int index) {
  return index >= 0 && index < OLI_POSITION_INDICES;
}

int Clamped_Level(int level) {
  if (level < 1) return 1;
  if (level > OLI_HEADING_LEVELS) return OLI_HEADING_LEVELS;
  return level;
}

// A one-line paragraph of a note: running text of the font class in the
// current layout, a single-text table with its own step in the older one.
void Write_Note(FILE *document, const char *text, int font_class, const char *table_head,
                float step) {
  const size_t length = strlen(text);
  const int line_open = length == 0 || text[length - 1] != '\n';
  if (Get_OLI_Layout_Version() > OLD_LAYOUT_VERSION) {
    Set_OLI_Font_Size(font_class);
    Print_OLI_Text(document, "%s", text);
    if (line_open) Print_OLI_Text(document, "\n");
    End_OLI_Text(document);
    return;
  }
  Zek_STDIO_FCT->fprintf_fct(document, "%s", table_head);
  Zek_STDIO_FCT->fprintf_fct(document, " %s%s", text, line_open ? "\n" : "");
  Zek_STDIO_FCT->fprintf_fct(document, " 0 0 0 0\n");
  OLI_setYPositionCM(document, 1, step);
}

void Format_Into(char *text, size_t size, const char *format, va_list args) {
  text[0] = '\0';
  if (format && vsnprintf(text, size, format, args) < 0) text[0] = '\0';
}

} // namespace

double Get_OLI_Page_Width(void) {
  return OLI_Page_Width;
}

double Set_OLI_Page_Width(double width) {
  return OLI_Page_Width = width;
}

int Set_OLI_Left_Margin(FILE *document, double cm) {
  if (!document) return -1;
  OLI_Left_Margin = static_cast<float>(cm);
  return OLI_setMarginsCM(document, 1, OLI_Left_Margin, OLI_Right_Margin);
}

int Set_OLI_Right_Margin(FILE *document, double cm) {
  if (!document) return -1;
  OLI_Right_Margin = static_cast<float>(cm);
  return OLI_setMarginsCM(document, 1, OLI_Left_Margin, OLI_Right_Margin);
}

double Get_OLI_Left_Margin(void) {
  return OLI_Left_Margin;
}

double Get_OLI_Right_Margin(void) {
  return OLI_Right_Margin;
}

int Move_OLI_Lines(FILE *document, double lines) {
  return OLI_setYPositionCM(document, 1, static_cast<float>(lines * LINE_STEP_CM));
}

int Move_OLI_Y(FILE *document, double cm) {
  return OLI_setYPositionCM(document, 1, static_cast<float>(cm));
}

int Set_OLI_Y_Mode_Four(FILE *document) {
  return OLI_setYPositionCM(document, 4, 0.0f);
}

int Reserve_OLI_Lines(FILE *document, double lines) {
  return OLI_reserveSpaceCM(document, static_cast<float>(lines * LINE_STEP_CM));
}

int Reserve_OLI_Small_Lines(FILE *document, double lines) {
  return OLI_reserveSpaceCM(document, static_cast<float>(lines * SMALL_LINE_STEP_CM));
}

int Get_Chars_Per_Line(int font_class) {
  const int full =
      font_class >= 0 && font_class <= 10 ? CHARS_ON_FULL_WIDTH[font_class] : CHARS_OTHER_CLASS;
  // A page without width holds no characters (and no division by zero).
  if (!(OLI_Page_Width > 0.0)) return 0;
  const double chars = full * (OLI_Page_Width - OLI_Left_Margin) / OLI_Page_Width;
  return static_cast<int>(chars < 0 ? chars - 0.5 : chars + 0.5);
}

int Get_Chars_Per_Line_Text(void) {
  return Get_Chars_Per_Line(Text_Font_Class);
}

int Get_Trimmed_Length(const char *text) {
  if (!text) return 0;
  size_t length = strlen(text);
  while (length > 0 && text[length - 1] == ' ') --length;
  return static_cast<int>(length);
}

int Alloc_Position_Index(FILE *document) {
  if (!document) return -1;
  for (int index = 0; index < OLI_POSITION_INDICES; ++index) {
    if (Position_Index_Used[index]) continue;
    Position_Index_Used[index] = 1;
    OLI_storeYPosition(document, index);
    return index;
  }
  Trace_Printf("Fehler in 'woliwrt': Kein Positionierungsindex mehr frei!\n");
  fflush(nullptr);
  return -1;
}

void Restore_Position_Index(FILE *document, int index) {
  if (!document || !Valid_Index(index)) return;
  if (Position_Index_Used[index]) OLI_restoreYPosition(document, index);
  Position_Index_Used[index] = 0;
}

void Restore_Position_Index_Keep(FILE *document, int index) {
  if (!document || !Valid_Index(index)) return;
  if (Position_Index_Used[index]) OLI_restoreYPosition(document, index);
}

void Free_Position_Index(int index) {
  if (Valid_Index(index)) Position_Index_Used[index] = 0;
}

void Clear_Position_Indices(void) {
  for (int &used : Position_Index_Used) used = 0;
}

int Get_Heading_Counter(int level) {
  return OLI_Headings.counter[Clamped_Level(level) - 1];
}

int Set_Heading_Counter(int level, int value) {
  return OLI_Headings.counter[Clamped_Level(level) - 1] = value;
}

int Increment_Heading_Counter(int level) {
  return ++OLI_Headings.counter[Clamped_Level(level) - 1];
}

void Set_Heading_Level_Modes(const int *modes) {
  const int count =
      Heading_Levels_Used < OLI_HEADING_LEVELS ? Heading_Levels_Used : OLI_HEADING_LEVELS;
  for (int i = 0; modes && i < count; ++i) Heading_Level_Modes[i] = modes[i];
  for (int i = 0; i < OLI_HEADING_LEVELS; ++i)
    Heading_Level_Indents[i] = Heading_Level_Modes[i] == 1 ? 0.28 : 0.48;
}

int Set_Heading_Numbering_Off(void) {
  return OLI_Headings.no_numbers = 1;
}

int Set_Heading_Numbering_On(void) {
  return OLI_Headings.no_numbers = 0;
}

const char *Get_Last_Heading_Number(void) {
  return OLI_Headings.no_numbers ? nullptr : Last_Heading_Number;
}

void Advance_Heading(FILE *document, int level, const char *format, ...) {
  if (!document) return;
  char text[HEADING_PLAIN_MAX];
  va_list args;
  va_start(args, format);
  Format_Into(text, sizeof text, format, args);
  va_end(args);
  Heading_Text_On = 0;
  Print_Heading(document, level, "%s", text);
  Heading_Text_On = 1;
}

void Print_Heading_Plain(FILE *document, int level, const char *format, ...) {
  if (!document || level < 0) return;
  char text[HEADING_PLAIN_MAX];
  va_list args;
  va_start(args, format);
  Format_Into(text, sizeof text, format, args);
  va_end(args);
  if (level == 0) {
    // The unnumbered heading, which sets no bookmark.
    Print_Heading_Flags(document, 0, 0, "%s", text);
    return;
  }
  // The older heading layout has no writer of its own here: both layouts
  // take the current heading line.
  Print_Heading_Text(document, level, text, 0, 0);
  if (level == 1) OLI_setYPositionCM(document, 1, -0.19f);
}

void Close_Heading_Bookmarks(FILE *document) {
  if (!document) return;
  for (int i = 0; i < OLI_Headings.last_group_level; ++i) OLI_setBookmark(document, 17, nullptr);
}

int Set_Tab_Font_Class(int font_class) {
  return Tab_Font_Class = font_class;
}

int Get_Tab_Font_Class(void) {
  return Tab_Font_Class;
}

int Set_Long_Table_Rows(int rows) {
  return Long_Table_Rows = rows;
}

namespace {
// Formats a note and writes it in the given class with its old-layout head.
void Write_Formatted_Note(FILE *document, int font_class, const char *table_head, float step,
                          const char *format, va_list args) {
  char text[NOTE_TEXT_MAX];
  Format_Into(text, sizeof text, format, args);
  Write_Note(document, text, font_class, table_head, step);
}
} // namespace

void Print_Small_Note(FILE *document, const char *format, ...) {
  if (!document) return;
  va_list args;
  va_start(args, format);
  Write_Formatted_Note(document, 3, "#SHOWTABLE\n 0 0 1\n", -0.85f, format, args);
  va_end(args);
}

void Print_Small_Note_Always(FILE *document, const char *format, ...) {
  if (!document) return;
  va_list args;
  va_start(args, format);
  Write_Formatted_Note(document, 3, "#SHOWTABLE\n 0 0 1\n", -0.85f, format, args);
  va_end(args);
}

void Print_Large_Line(FILE *document, const char *format, ...) {
  if (!document) return;
  va_list args;
  va_start(args, format);
  Write_Formatted_Note(document, 5, "#SHOWTABLE\n 1 0 0\n", -0.9f, format, args);
  va_end(args);
}
