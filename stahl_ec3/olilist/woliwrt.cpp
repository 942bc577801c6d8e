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
