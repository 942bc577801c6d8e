// One-line checks of a verification: a value set against its limit with
// the comparison sign, the verdict marks at the right edge, tabbed lines
// and the right-aligned version line of a program.
#include <cctype>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "nad/nad_version.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/woliwrt.h"
#include "zeklib/zekgeom.h"

namespace {

// Turns comparisons of two values into text and prints them as one-line checks, along with tabbed
// lines and a program's version line. Signs and verdicts both come from the rounded difference of
// the values, so the two agree. A number format is first built as a pattern with the wanted
// decimals and then applied to the values. Print_Condition_Check joins comparison and verdict into
// one line and hands it to Print_Check_Line. Functions that move the left margin put it back
// before they return. Format_Comparison keeps its result in one shared buffer.
enum { TAB_TEXT_MAX = 255, FOLDER_MAX = 98, VERSION_FALLBACK_MAX = 100, COMPARISON_MAX = 512 };
enum { PATTERN_MAX = 160 };
// Width of one character of a small note, in cm.
const double SMALL_CHAR_WIDTH_CM = 0.13333;

// The comparison text of Format_Comparison, overwritten by each call.
char Comparison_Text[COMPARISON_MAX];

// A text that goes into a format pattern: its percent signs doubled, so
// that a unit such as "%" prints as it stands.
std::string Pattern_Text(const char *text) {
  std::string out;
  // A null text gives an empty string, so callers can pass an optional unit straight on.
  for (const char *c = text ? text : ""; *c; ++c) {
    out += *c;
    if (*c == '%') out += '%';
  }
  return out;
}

// Decimals that a "%.Nf" pattern can carry.
int Pattern_Decimals(int decimals) {
  // A negative precision would not form a valid conversion, and the upper limit keeps the printed
  // number short.
  if (decimals < 0) return 0;
  return decimals > 30 ? 30 : decimals;
}

double Rounded(double value, int decimals) {
  return Round_To_Decimals(value, decimals);
}

// "a sign b" with n decimals into out; the characters written.
size_t Write_Comparison(char *out, size_t size, double a, int sign, double b, int decimals) {
  char pattern[PATTERN_MAX];
  const int n = Pattern_Decimals(decimals);
  // The doubled percent signs come out of this first step as single ones: n = 2 gives "%.2f %c
  // %.2f", which turns 1.25 and 2 into "1.25 < 2.00".
  snprintf(pattern, sizeof pattern, "%%.%df %%c %%.%df", n, n);
  const int written = snprintf(out, size, pattern, a, sign, b);
  if (written < 0) {
    out[0] = '\0';
    return 0;
  }
  // snprintf returns the length of the uncut text, so a cut one is reported as size - 1, which is
  // what out really holds. The size must not be 0.
  return static_cast<size_t>(written) < size ? static_cast<size_t>(written) : size - 1;
}

// Appends "  ê  name = b" to out (held within size).
void Append_Limit(char *out, size_t size, const char *name, double b, int decimals) {
  char pattern[PATTERN_MAX];
  snprintf(pattern, sizeof pattern, "  ê  %%s = %%.%df", Pattern_Decimals(decimals));
  const size_t used = strlen(out);
  if (used + 1 >= size) return;
  // The name is an argument here and not part of the pattern, so its percent signs need no
  // doubling.
  snprintf(out + used, size - used, pattern, name ? name : "", b);
}

int Is_Relation(const char *relation, const char *one, const char *other) {
  // The second spelling is null for a relation that has just one.
  return strcmp(relation, one) == 0 || (other && strcmp(relation, other) == 0);
}

} // namespace

void Print_Text_With_Tab(FILE *document, double tab_position, const char *text) {
  if (!document) return;
  Set_OLI_Font_Size(Text_Font_Class);
  const double positions[1] = {tab_position};
  Set_OLI_Tabs(50, nullptr, positions, 1);
  Print_OLI_Text(document, "%s", text ? text : "");
  // Without this the tab stop would stay set for the text that follows.
  Clear_OLI_Tabs();
  End_OLI_Text(document);
}

void Print_Text_With_Tab_Format(FILE *document, double tab_position, const char *format, ...) {
  if (!document) return;
  char text[TAB_TEXT_MAX];
  text[0] = '\0';
  va_list args;
  va_start(args, format);
  if (format && vsnprintf(text, sizeof text, format, args) < 0) text[0] = '\0';
  va_end(args);
  Print_Text_With_Tab(document, tab_position, text);
}

void Print_Check_Line(FILE *document, const char *text, int ok) {
  if (!document) return;
  // Room for two lines of 0.38 cm, since the marks go back up by one line and need the text to
  // stand on the same page.
  OLI_reserveSpaceCM(document, 0.76f);
  Print_Formatted_Text(document, "%s", text ? text : "");
  if (ok) return;
  // The bold marks stand at the right edge, on the line of the text.
  OLI_setYPositionCM(document, 1, -0.38f);
  // The left margin moves to the page width for the marks. The call after them undoes this by
  // reading OLI_Left_Margin, so that variable must keep the margin of the text meanwhile.
  OLI_setMarginsCM(document, 1, static_cast<float>(OLI_Page_Width), OLI_Right_Margin);
  Print_Formatted_Text(document, "╬b!!");
  OLI_setMarginsCM(document, 1, OLI_Left_Margin, OLI_Right_Margin);
}

void Print_Version_Line(FILE *document, const char *folder) {
  if (!document || !folder) return;
  char name[FOLDER_MAX + 1];
  snprintf(name, sizeof name, "%s", folder);
  const char *version = Read_Version_Text(name);
  char fallback[VERSION_FALLBACK_MAX];
  if (!version) {
    // toupper takes values in the range of unsigned char; a negative char would be outside it.
    for (char *c = name; *c; ++c) *c = static_cast<char>(toupper(static_cast<unsigned char>(*c)));
    Copy_Text_Bounded(fallback, (std::string(name) + " Version: ???").c_str(), sizeof fallback);
    version = fallback;
  }
  const size_t length = strlen(version);
  if (length == 0) return;
  // The longer the text, the further left it starts, so that its end stays in place. With a margin
  // of 2, a page width of 17 and 30 characters it starts at about 2 - 4 + 17 + 1 = 16 cm.
  const double left =
      OLI_Left_Margin - static_cast<double>(length) * SMALL_CHAR_WIDTH_CM + OLI_Page_Width + 1.0;
  OLI_setMarginsCM(document, 1, static_cast<float>(left), OLI_Right_Margin);
  Print_Small_Note_Always(document, "%s", version);
  OLI_setMarginsCM(document, 1, OLI_Left_Margin, OLI_Right_Margin);
}

int Is_Subscript_Open(const char *text, int position) {
  return Is_Markup_Open(text, "╬\\", position);
}

int Is_Superscript_Open(const char *text, int position) {
  return Is_Markup_Open(text, "╬/", position);
}

int Is_Underline_Open(const char *text, int position) {
  return Is_Markup_Open(text, "╬_", position);
}

int Is_Bold_Open(const char *text, int position) {
  return Is_Markup_Open(text, "╬b", position);
}

int Is_Escape_S_Open(const char *text, int position) {
  return Is_Markup_Open(text, "╬s", position);
}

int Get_Compare_Sign(double a, double b, int decimals) {
  const double d = a - b;
  // The difference is rounded, not the two values: 1.004 and 1.006 at two decimals differ by
  // 0.002, which rounds to 0 and gives '=', although they print as 1.00 and 1.01.
  if (Rounded(fabs(d), decimals) == 0.0) return '=';
  if (Rounded(d, decimals) > 0.0) return '>';
  return '<';
}

int Get_Compare_Sign_Tolerant(double a, double b, int decimals, double tolerance) {
  const int sign = Get_Compare_Sign(a, b, decimals);
  if (sign != '<') return sign;
  // With b = 1.00, two decimals and a tolerance of 0.03, a = 0.98 gives 0.02 - 0.03 = -0.01 and is
  // within it, while a = 0.95 gives 0.02 and stays '<'.
  if (Rounded(fabs(a - b) - tolerance, decimals) <= 0.0) return COMPARE_SIGN_WITHIN_TOLERANCE;
  return sign;
}

const char *Format_Comparison(double a, double b, int decimals, double tolerance, int kind,
                              const char *name, const char *unit) {
  int sign = Get_Compare_Sign_Tolerant(a, b, decimals, tolerance);
  // The marker is a negative number and no character, so it is replaced by the byte to print; 0xF7
  // is 247, which is -9 + 256.
  if (sign == COMPARE_SIGN_WITHIN_TOLERANCE) sign = COMPARE_SIGN_BYTE;
  const int n = Pattern_Decimals(decimals);
  char pattern[PATTERN_MAX];
  if (unit) {
    const std::string u = Pattern_Text(unit);
    snprintf(pattern, sizeof pattern, "%%.%df %s %%c %%.%df %s", n, u.c_str(), n, u.c_str());
  } else {
    snprintf(pattern, sizeof pattern, "%%.%df %%c %%.%df", n, n);
  }
  if (snprintf(Comparison_Text, sizeof Comparison_Text, pattern, a, sign, b) < 0)
    Comparison_Text[0] = '\0';
  if (!name) return Comparison_Text;

  // The kind picks the side that calls for the addition and the value it names: 2 and 4 add it
  // when a is above b, the others when a is below; 3 and 4 name b, the others a. With a = 12.5, b
  // = 10, one decimal, kind 4, name "max" and unit "cm" the text is "12.5 cm > 10.0 cm  ê max =
  // 10.0 cm". Values equal after rounding add nothing, and the tolerance plays no part.
  const double d = Rounded(a - b, decimals);
  int shown;
  double value;
  switch (kind) {
  case 2:
    shown = d > 0.0, value = a;
    break;
  case 3:
    shown = d < 0.0, value = b;
    break;
  case 4:
    shown = d > 0.0, value = b;
    break;
  default:
    shown = d < 0.0, value = a;
    break;
  }
  if (!shown) return Comparison_Text;
  const std::string name_part = Pattern_Text(name), unit_part = Pattern_Text(unit);
  char name_pattern[COMPARISON_MAX];
  snprintf(name_pattern, sizeof name_pattern, "  ê %s = %%.%df %s", name_part.c_str(), n,
           unit_part.c_str());
  const size_t used = strlen(Comparison_Text);
  if (used + 1 < sizeof Comparison_Text)
    snprintf(Comparison_Text + used, sizeof Comparison_Text - used, name_pattern, value);
  return Comparison_Text;
}

char *Format_Condition(const char *name, double a, const char *relation, double b, int decimals,
                       char *out, size_t out_size) {
  if (!out || out_size == 0) return out;
  Write_Comparison(out, out_size, a, Get_Compare_Sign(a, b, decimals), b, decimals);
  if (!relation) return out;
  const double d = Rounded(a - b, decimals);
  // Stays 0 for an unknown relation, so such a call yields the comparison alone.
  int violated = 0;
  if (Is_Relation(relation, "<=", "=<"))
    violated = d > 0.0;
  else if (Is_Relation(relation, ">=", "=>"))
    violated = d < 0.0;
  else if (Is_Relation(relation, "<", nullptr))
    violated = d >= 0.0;
  else if (Is_Relation(relation, ">", nullptr))
    violated = d <= 0.0;
  if (violated) Append_Limit(out, out_size, name, b, decimals);
  return out;
}

int Print_Condition_Check(FILE *document, const char *label, double a, const char *relation,
                          double b, int decimals, const char *label2, const char *ok_text,
                          const char *fail_text) {
  const double d = Rounded(a - b, decimals);
  // A null or unknown relation counts as not fulfilled here, whereas Format_Condition adds nothing
  // for it.
  int holds = 0;
  if (relation) {
    if (Is_Relation(relation, "<=", "=<"))
      holds = d <= 0.0;
    else if (Is_Relation(relation, ">=", "=>"))
      holds = d >= 0.0;
    else if (Is_Relation(relation, "<", nullptr))
      holds = d < 0.0;
    else if (Is_Relation(relation, ">", nullptr))
      holds = d > 0.0;
  }
  // The verdict is worked out before this test, so the caller gets it without a document too.
  if (!document) return holds;
  char comparison[COMPARISON_MAX];
  Write_Comparison(comparison, sizeof comparison, a, Get_Compare_Sign(a, b, decimals), b, decimals);
  const char *emphasis = holds ? "" : "╬b";
  // The reset behind the comparison ends the bold type before label2, so the emphasis is opened
  // afresh for the verdict.
  const std::string line = std::string(label ? label : "") + " " + emphasis + comparison + "╬r " +
                           (label2 ? label2 : "") + " " + emphasis +
                           ((holds ? ok_text : fail_text) ? (holds ? ok_text : fail_text) : "");
  // Without a fail text the line is printed as if the check held: the marks at the edge stay away,
  // while the returned result is still 0.
  Print_Check_Line(document, line.c_str(), holds || !fail_text);
  return holds;
}
