// Names, order and selection of the basic components, and the lines all of
// them write: resistance checks, PREPARE findings, T-stub errors.
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"

#include <cstdarg>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"

// Keeps one table of the basic components and answers every lookup from it: whether a number
// exists, whether it is selected in a bit set, and what it is called. The second half writes the
// lines that components share, with the document as an optional target. Formatted findings are
// first built as text and then passed to the plain reporting routine, which alone decides between
// document line and message box. The three global flags are only defined and initialised here; no
// function below reads or changes them.
const int Component_Display_Order[COMPONENT_CATALOGUE_SIZE] = {1, 2,  3,  4,  5,  6,  7, 8,
                                                               9, 10, 11, 12, 19, 20, 15};

int Weld_Governs = 0;
int Components_Listed = 0;
// Starts at 1, so a joint counts as having tension components until other code clears the flag.
int Tension_Components_Listed = 1;

namespace {

// Resistances within this distance of 0 count as 0.
const double RESISTANCE_ZERO = 0.001;

struct Component_Names {
  int number;
  const char *short_name;
  const char *long_name; // null: the short name in both forms
};

// Found by number, not by position, so the order here is free and differs from the display order
// (15 stands before 19). A new component needs an entry in both arrays and a larger
// COMPONENT_CATALOGUE_SIZE; an entry left out would be zero-filled, with number 0 and a null short
// name.
const Component_Names Catalogue[COMPONENT_CATALOGUE_SIZE] = {
    {1, "Stützenstegfeld mit Schub", "Stützenstegfeld mit Schubbeanspruchung"},
    {2, "Stützensteg mit Querdruck", "Stützensteg mit Querdruckbeanspruchung"},
    {3, "Stützensteg mit Querzug", "Stützensteg mit Querzugbeanspruchung"},
    {4, "Stützenflansch mit Biegung", nullptr},
    {5, "Stirnblech mit Biegung", nullptr},
    {6, "Flanschwinkel mit Biegung", nullptr},
    {7, "Trägerflansch und -steg mit Druck", "Trägerflansch und -steg mit Druckbeanspruchung"},
    {8, "Trägersteg mit Zug", "Trägersteg mit Zugbeanspruchung"},
    {9, "Blech mit Zug, Druck oder Schub", "Blech mit Zug-, Druck- oder Schubbeanspruchung"},
    {10, "Schrauben mit Zug", "Schrauben mit Zugbeanspruchung"},
    {11, "Schrauben mit Abscheren", "Schrauben mit Abscherbeanspruchung"},
    {12, "Blech mit Lochleibung", "Blech mit Lochleibungsbeanspruchung"},
    {15, "Stirnblech mit Trennschicht", "Stirnblech mit thermischer Trennschicht"},
    {19, "Schweißnaht", nullptr},
    {20, "Gevouteter Träger mit Druck", "Gevouteter Träger mit Druckbeanspruchung"},
};

const Component_Names *Find_Component(int n) {
  for (const Component_Names &entry : Catalogue)
    if (entry.number == n) return &entry;
  return nullptr;
}

} // namespace

int Is_Basic_Component(int n) {
  return Find_Component(n) ? 1 : 0;
}

// The catalogue is asked first, so a stray bit does not count: with bit 12 set, n = 13 still gives
// 0 because no component 13 exists.
int Is_Component_Selected(uint32_t component_set, int n) {
  return Is_Basic_Component(n) && (component_set & Component_Bit(n)) ? 1 : 0;
}

const char *Get_Component_Name(int n, int short_form) {
  // Two calls within one print statement would show the same name twice; copy the first result
  // before asking for the second.
  static char name[80];
  const Component_Names *entry = Find_Component(n);
  if (!entry)
    snprintf(name, sizeof name, "Grundkomponente %d", n);
  else
    snprintf(name, sizeof name, "%s",
             short_form || !entry->long_name ? entry->short_name : entry->long_name);
  return name;
}

int Check_Component_Resistance(FILE *document, double R) {
  if (R < -RESISTANCE_ZERO) {
    if (document)
      Print_OLI_Text(document, "%s╬HWiderstand < 0 %s\n", Line_Prefix, Verdict_Red_Mark());
    return 1;
  }
  // NaN fails as well: it is no positive resistance.
  if (!(R >= RESISTANCE_ZERO)) {
    // Reached for R = -0.0005 or 0.0009, for example; R = 0.001 already passes.
    if (document)
      Print_OLI_Text(document, "%s╬HWiderstand = 0 %s\n", Line_Prefix, Verdict_Violet_Mark());
    return 1;
  }
  return 0;
}

void Report_Component_Finding(FILE *document, int *message_box, const char *sign,
                              const char *text) {
  if (!text) return;
  if (!sign) sign = "!";
  if (document) Print_OLI_Text(document, "%s%s %s\n", Line_Prefix, text, sign);
  // No boxes in refresh mode: nobody is there to answer them.
  if (message_box && *message_box && !Refresh_Mode) {
    // Text from the formatting variant is at most OLI_TEXT_BUFFER - 1 characters, so the 8 extra
    // bytes keep its sign from being cut off.
    char box[OLI_TEXT_BUFFER + 8]; // the text and its sign
    snprintf(box, sizeof box, "%s%s", text, sign);
    PrintMessage(box);
  }
}

void Report_Component_Finding_Format(FILE *document, int *message_box, const char *sign,
                                     const char *format, ...) {
  // Skips the formatting when neither target would receive the text. Refresh mode is not tested
  // here but in Report_Component_Finding.
  if (!format || (!document && !(message_box && *message_box))) return;
  char text[OLI_TEXT_BUFFER];
  va_list arguments;
  va_start(arguments, format);
  vsnprintf(text, sizeof text, format, arguments);
  va_end(arguments);
  Report_Component_Finding(document, message_box, sign, text);
}

void Print_T_Stub_Leff_Undetermined(FILE *document) {
  if (!document) return;
  Print_OLI_Text(document, "%s%swirksame Länge des äquivalenten T-Stummels nicht ermittelbar !%s\n",
                 Line_Prefix, Markup_Red_On(), Markup_Color_Off());
}

void Print_T_Stub_Resistance_Undetermined(FILE *document) {
  if (!document) return;
  Print_OLI_Text(document, "%s%sTragfähigkeit des äquivalenten T-Stummels nicht ermittelbar !%s\n",
                 Line_Prefix, Markup_Red_On(), Markup_Color_Off());
}
