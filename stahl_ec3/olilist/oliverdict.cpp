// Verdicts, colour markup and the fixed error and note lines of the output
// list; the version test of stored blocks; the EN 1993 edition switch; small
// in-place utilities for names kept in data files.
#include "stahl_ec3/olilist/oliverdict.h"

#include <cctype>
#include <cstring>

#include "nad/nad_standards.h"
#include "nad/nad_version.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "zeklib/zekmode.h"

char Line_Prefix[64] = "";
const char *Mult_Dot = "╬/.╬r";
const char *Perpendicular_Mark = "s";
const char *Parallel_Mark = "p";
const char *Index_Text_P = "p";
int EC3_Condition_Pending = 0;
int EC3_NAD_Version = 0;
int Markup_Off = 0;

// ---- Colour markup -------------------------------------------------------

// Room for one colour markup, and for a verdict or relation sign: a text of
// up to VERDICT_TEXT_MAX bytes between two markups at their full size.
enum { MARKUP_SIZE = 32, VERDICT_TEXT_MAX = 40, VERDICT_SIZE = 2 * MARKUP_SIZE + VERDICT_TEXT_MAX };

const char *Markup_Grey_On(void) {
  static char text[MARKUP_SIZE];
  snprintf(text, sizeof text, "╬{C %d 110 110 110}", OLI_COLOR_SLOT);
  return text;
}

const char *Markup_Violet_On(void) {
  static char text[MARKUP_SIZE];
  snprintf(text, sizeof text, "╬{C %d 165 75 165}", OLI_COLOR_SLOT);
  return text;
}

const char *Markup_Blue_On(void) {
  static char text[MARKUP_SIZE];
  snprintf(text, sizeof text, "╬{C %d 40 140 255}", OLI_COLOR_SLOT);
  return text;
}

const char *Markup_Red_On(void) {
  static char text[MARKUP_SIZE];
  snprintf(text, sizeof text, "╬{C %d 230 0 0}", OLI_COLOR_SLOT);
  return text;
}

const char *Markup_Color_Off(void) {
  static char text[MARKUP_SIZE];
  snprintf(text, sizeof text, "╬{C %d}", OLI_COLOR_OFF);
  return text;
}

// ---- Verdict markers -----------------------------------------------------

// While Markup_Off is set the markers are empty texts.

const char *Verdict_Ok(void) {
  static char text[VERDICT_SIZE];
  if (Markup_Off) return "";
  snprintf(text, sizeof text, "%s╬Hok%s", Markup_Blue_On(), Markup_Color_Off());
  return text;
}

const char *Verdict_Not_Ok(void) {
  static char text[VERDICT_SIZE];
  if (Markup_Off) return "";
  snprintf(text, sizeof text, "%s╬Hnicht ok !!%s", Markup_Red_On(), Markup_Color_Off());
  return text;
}

const char *Verdict_EC3_Condition(void) {
  static char text[VERDICT_SIZE];
  if (Markup_Off) return "";
  snprintf(text, sizeof text, "%sEC 3-Bedingung !!%s", Markup_Violet_On(), Markup_Color_Off());
  return text;
}

const char *Verdict_Red_Mark(void) {
  static char text[VERDICT_SIZE];
  if (Markup_Off) return "";
  snprintf(text, sizeof text, "%s╬H!!%s", Markup_Red_On(), Markup_Color_Off());
  return text;
}

const char *Verdict_Violet_Mark(void) {
  static char text[VERDICT_SIZE];
  if (Markup_Off) return "";
  snprintf(text, sizeof text, "%s╬H!!%s", Markup_Violet_On(), Markup_Color_Off());
  return text;
}

const char *Verdict_Ok_Violet(void) {
  static char text[VERDICT_SIZE];
  if (Markup_Off) return "";
  snprintf(text, sizeof text, "%sok%s", Markup_Violet_On(), Markup_Color_Off());
  return text;
}

const char *Verdict_Proof_Ok(void) {
  static char text[VERDICT_SIZE];
  snprintf(text, sizeof text, "%sNachweis erbracht%s", Markup_Blue_On(), Markup_Color_Off());
  return text;
}

const char *Verdict_Capacity_Not_Assured(void) {
  static char text[VERDICT_SIZE];
  snprintf(text, sizeof text, "%sTragfähigkeit nicht gewährleistet !!%s", Markup_Red_On(),
           Markup_Color_Off());
  return text;
}

// ---- Marked texts --------------------------------------------------------

// Room for a text of MARK_TEXT_MAX characters between colour on and off,
// or for the verdict that stands in for a longer one.
enum { MARKED_TEXT_SIZE = MARK_TEXT_MAX + VERDICT_SIZE };

static int Mark_Text_Too_Long(const char *text) {
  return strlen(text) > static_cast<size_t>(MARK_TEXT_MAX);
}

const char *Mark_Text_Red(const char *text) {
  static char marked[MARKED_TEXT_SIZE];
  if (!text) text = "";
  if (Mark_Text_Too_Long(text))
    snprintf(marked, sizeof marked, "%s", Verdict_Not_Ok());
  else
    snprintf(marked, sizeof marked, "%s╬H%s !!%s", Markup_Red_On(), text, Markup_Color_Off());
  return marked;
}

const char *Mark_Text_Violet(const char *text) {
  static char marked[MARKED_TEXT_SIZE];
  if (!text) text = "";
  if (Mark_Text_Too_Long(text))
    snprintf(marked, sizeof marked, "%s", Verdict_Not_Ok());
  else
    snprintf(marked, sizeof marked, "%s%s%s", Markup_Violet_On(), text, Markup_Color_Off());
  return marked;
}

const char *Mark_Text_Grey(const char *text) {
  static char marked[MARKED_TEXT_SIZE];
  if (!text) text = "";
  if (Mark_Text_Too_Long(text))
    snprintf(marked, sizeof marked, "%s", Verdict_Not_Ok());
  else
    snprintf(marked, sizeof marked, "%s%s%s", Markup_Grey_On(), text, Markup_Color_Off());
  return marked;
}

// ---- Relation signs of limit checks --------------------------------------

// Values within a thousandth of the limit count as equal to it.
static const double LIMIT_TOLERANCE = 0.001;

const char *Relation_Sign_Upper_Limit(double value, double limit) {
  static char sign[VERDICT_SIZE];
  if (value < limit - LIMIT_TOLERANCE)
    snprintf(sign, sizeof sign, "<");
  else if (value <= limit + LIMIT_TOLERANCE)
    snprintf(sign, sizeof sign, "=");
  else
    snprintf(sign, sizeof sign, "%s╬H>╬r%s", Markup_Red_On(), Markup_Color_Off());
  return sign;
}

const char *Relation_Sign_Lower_Limit(double value, double limit) {
  static char sign[VERDICT_SIZE];
  if (value > limit + LIMIT_TOLERANCE)
    snprintf(sign, sizeof sign, ">");
  else if (value >= limit - LIMIT_TOLERANCE)
    snprintf(sign, sizeof sign, "=");
  else
    snprintf(sign, sizeof sign, "%s╬H<╬r%s", Markup_Red_On(), Markup_Color_Off());
  return sign;
}

// ---- Error and note lines ------------------------------------------------

static int Has_Text(const char *text) {
  return text && *text;
}

int Print_Proof_Failed(FILE *stream, const char *reference) {
  if (!stream) return 0;
  Print_OLI_Text(stream, "%s╬HDer Nachweis konnte nicht erbracht werden", Line_Prefix);
  if (Has_Text(reference)) Print_OLI_Text(stream, ", s. %s", reference);
  return Print_OLI_Text(stream, " %s\n", Verdict_Red_Mark());
}

// Common form of the calculation and data-check error lines.
static int Print_Error_Line(FILE *stream, const char *what, const char *detail) {
  if (!stream) return 0;
  Print_OLI_Text(stream, "%s╬H%s%s", Line_Prefix, Markup_Red_On(), what);
  if (Has_Text(detail)) Print_OLI_Text(stream, " %s", detail);
  return Print_OLI_Text(stream, "%s %s\n", Markup_Color_Off(), Verdict_Red_Mark());
}

int Print_Calculation_Error(FILE *stream, const char *detail) {
  return Print_Error_Line(stream, "Fehler bei der Berechnung", detail);
}

int Print_Data_Check_Error(FILE *stream, const char *detail) {
  return Print_Error_Line(stream, "Fehler beim Datencheck", detail);
}

int Print_Failure_Message(FILE *stream, const char *text) {
  if (!stream) return 0;
  Print_OLI_Text(stream, "%s%s%s%s", Line_Prefix, Markup_Red_On(), text ? text : "",
                 Markup_Color_Off());
  return Print_OLI_Text(stream, " %s\n", Verdict_Red_Mark());
}

int Print_Calculation_Not_Done(FILE *stream, const char *name) {
  if (!stream) return 0;
  Print_OLI_Text(stream, "%s", Line_Prefix);
  if (Has_Text(name)) Print_OLI_Text(stream, "%s: ", name);
  return Print_OLI_Text(stream, "Berechnung nicht durchgeführt %s\n", Verdict_Violet_Mark());
}

int Print_Note_Message(FILE *stream, const char *text) {
  if (!stream) return 0;
  return Print_OLI_Text(stream, "%s%s%s !%s\n", Line_Prefix, Markup_Violet_On(), text ? text : "",
                        Markup_Color_Off());
}

int Print_EC3_Condition_Note(FILE *stream) {
  if (!stream || !EC3_Condition_Pending) return 0;
  int result = Print_OLI_Text(stream, "%s%sBedingung nach EC 3-1-8 sollte eingehalten werden%s\n",
                              Line_Prefix, Markup_Violet_On(), Markup_Color_Off());
  EC3_Condition_Pending = 0;
  return result;
}

// ---- Data version and edition switch -------------------------------------

// Stored versions above this mark a block without version (" 9999").
enum { UNVERSIONED_BLOCK = 9998 };

int Check_Data_Version(int stored_version, int program_version, int is_import) {
  if (stored_version <= program_version || stored_version > UNVERSIONED_BLOCK) return 1;
  if (!Refresh_Mode) {
    if (is_import)
      PrintMessage("!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\n"
                   "Bitte fordern Sie eine neue Programmversion an.");
    else
      PrintMessage("!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                   "Bitte aktualisieren Sie das Programm.");
  }
  return 0;
}

void Set_EC3_NAD_Version(int version) {
  EC3_NAD_Version = version;
  Set_EC3_Edition_Switch(version);
  // Negative versions become large unsigned numbers and are not published.
  Set_NAD_Version_Env(3, static_cast<unsigned int>(version));
}

// ---- Text utilities for names in data files ------------------------------

int Blank_To_Tilde(char *text) {
  if (!text) return 1;
  for (char *p = text; *p; ++p)
    if (*p == ' ') *p = '~';
  return 1;
}

int Tilde_To_Blank(char *text) {
  if (!text) return 0;
  int other = 0;
  for (char *p = text; *p; ++p) {
    if (*p == '~')
      *p = ' ';
    else
      other = 1;
  }
  return other;
}

int Trim_Blanks(char *text) {
  if (!text || !*text) return 0;
  size_t length = strlen(text);
  while (length > 0 && text[length - 1] == ' ') text[--length] = '\0';
  size_t start = 0;
  while (text[start] == ' ') ++start;
  if (start > 0) memmove(text, text + start, length - start + 1);
  return 1;
}

int Remove_Blanks(char *text) {
  Trim_Blanks(text);
  if (!text || !*text) return 0;
  char *out = text;
  for (const char *p = text; *p; ++p)
    if (*p != ' ') *out++ = *p;
  *out = '\0';
  return 1;
}

void Pad_With_Blanks(char *text, int size) {
  // A size below 1 leaves no room even for the terminator.
  if (!text || size < 1) return;
  size_t limit = static_cast<size_t>(size - 1);
  size_t length = strnlen(text, limit);
  while (length < limit) text[length++] = ' ';
  text[limit] = '\0';
}

void String_To_Upper(char *text) {
  if (!text) return;
  for (char *p = text; *p; ++p) *p = static_cast<char>(toupper(static_cast<unsigned char>(*p)));
}
