// Editor page and output table of the EN 1999 parameters.
#include "nad/nad_ec9_page.h"

#include "nad/nad_sets.h"
#include "nad/nad_sheet.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "widgets/viewarea.h"

enum { STANDARD_EC9 = 29 };

int EC9_Rule_Groups[EC9_RULE_GROUP_COUNT];
static NAD_Sheet_State EC9_Sheet;

// One partial factor: the index behind gamma_M, the record's value and
// what it is for (page and table alike).
struct EC9_Factor {
  const char *index;
  double NAD_EC9_Record::*value;
  const char *meaning;
};
static const EC9_Factor EC9_Section_Factors[3] = {
    {"M0", &NAD_EC9_Record::gamma_M1, "Querschnittsversagen"},
    {"M1", &NAD_EC9_Record::gamma_M1_inst, "Stabilitätsversagen"},
    {"M2", &NAD_EC9_Record::gamma_M2, "Bruchversagen infolge Zug"}};
static const EC9_Factor EC9_Joint_Factors[6] = {
    {"Mp", &NAD_EC9_Record::gamma_Mp, "Bolzenverbindungen"},
    {"Mw", &NAD_EC9_Record::gamma_Mw, "Schweißverbindungen"},
    {"Ms,ser", &NAD_EC9_Record::gamma_Ms_ser, "Gleitwiderstand im GZ d. Gebrauchst."},
    {"Ms,ult", &NAD_EC9_Record::gamma_Ms_ult, "Gleitwiderstand im GZ d. Tragf."},
    {"Ma", &NAD_EC9_Record::gamma_Ma, "Geklebte Verbindungen"},
    {"Mp,ser", &NAD_EC9_Record::gamma_Mp_ser, "Bolzen im GZ d. Gebrauchst."}};

NAD_EC9_Record *Preset_EC9_NAD_Record(NAD_EC9_Record *record) {
  if (!record) return nullptr;
  Init_NAD_EC9_Standard(record);
  record->variant = 1;
  return record;
}

int Equal_EC9_NAD_Record(const NAD_EC9_Record *a, const NAD_EC9_Record *b) {
  return a && b && Compare_NAD_EC9_Record(a, b) == 0;
}

void Copy_EC9_NAD_Record(NAD_EC9_Record *destination, const NAD_EC9_Record *source) {
  if (!destination || !source) return;
  const int version = destination->version;
  *destination = *source;
  destination->version = version;
}

void Select_EC9_Rule_Groups(void) {
  if (Select_NAD_Rule_Switches(9, EC9_Rule_Groups, EC9_RULE_GROUP_COUNT)) return;
  for (int &group : EC9_Rule_Groups) group = 1;
}

// The factors shown: the first two, the third with its own rule.
static int EC9_Section_Factor_Count(void) {
  return EC9_Rule_Groups[EC9_GROUP_GAMMA_M2] ? 3 : 2;
}

static int Add_Factor_Row(int area, int y, const char *symbol, const char *index, double *value,
                          const char *meaning) {
  Add_NAD_Sheet_Row(&EC9_Sheet, area, y, 18, "", "", "", EC9_Sheet.normal_font);
  Add_NAD_Sheet_Fitted_Description(&EC9_Sheet, area, y, 18, &meaning, 1);
  Add_NAD_Sheet_Text(&EC9_Sheet, area, NAD_SHEET_SYMBOL_X, y, symbol, 0);
  Add_NAD_Sheet_Text(&EC9_Sheet, area, 75, y + 2, index, 1);
  Add_NAD_Sheet_Value(&EC9_Sheet, area, NAD_SHEET_VALUE_X, y, value, "%5.2f", nullptr);
  return y + 18;
}

// A clause row with its description in the small font.
static int Add_Clause_Row(int area, int y, int height, const char *clause, const char *first,
                          const char *second) {
  Add_NAD_Sheet_Row(&EC9_Sheet, area, y, height, clause, "", "", EC9_Sheet.normal_font);
  const char *lines[2] = {first, second};
  Add_NAD_Sheet_Fitted_Description(&EC9_Sheet, area, y, height, lines, 2);
  return y + height;
}

int Draw_EC9_NAD_Sheet(int area, NAD_EC9_Record *record, int editable) {
  Select_EC9_Rule_Groups();
  Prepare_NAD_Sheet_State(&EC9_Sheet, editable, NAD_SHEET_ROW_RGB, NAD_SHEET_TITLE_RGB,
                          NAD_SHEET_SEPARATOR_RGB);
  Clear_Scrollable_View_Area(area);
  // Column heads without a section title above them.
  Add_NAD_Column_Heads(&EC9_Sheet, area, 24, 6, 5);
  int c = Add_Clause_Row(area, 60, 23, "6.1.3", "Teilsicherheitsbeiwerte", nullptr);
  if (record) {
    const int sections = EC9_Rule_Groups[EC9_GROUP_SECTIONS];
    if (sections) {
      Add_Clause_Row(area, c, 18, "(1)", "Teilsicherheitsbeiwerte für", "Querschnitte / Bauteile");
      int y = c + 22;
      for (int i = 0; i < EC9_Section_Factor_Count(); i++) {
        const EC9_Factor &f = EC9_Section_Factors[i];
        y = Add_Factor_Row(area, y, "└", f.index, &(record->*f.value), f.meaning);
      }
      c = y + 3;
    }
    Add_Clause_Row(area, c, 23, "6.2", "Beanspruchbarkeit der Querschnitte", nullptr);
    Add_Clause_Row(area, c + 23, 18, "(5)", "Konstante C, Gleichnung 6.15", nullptr);
    Add_NAD_Sheet_Text(&EC9_Sheet, area, NAD_SHEET_SYMBOL_X, c + 23, "C", 0);
    Add_NAD_Sheet_Value(&EC9_Sheet, area, NAD_SHEET_VALUE_X, c + 23, &record->C, "%5.2f", nullptr);
    if (sections && EC9_Rule_Groups[EC9_GROUP_JOINTS]) {
      Add_Clause_Row(area, c + 41, 23, "8", "Bemessung von Anschlüssen", nullptr);
      Add_Clause_Row(area, c + 64, 23, "8.1.1", "Einführung", nullptr);
      Add_Clause_Row(area, c + 87, 18, "(2)", "Teilsicherheitsbeiwerte für", "Anschlüsse");
      int y = c + 109;
      for (const EC9_Factor &f : EC9_Joint_Factors)
        y = Add_Factor_Row(area, y, "└", f.index, &(record->*f.value), f.meaning);
    }
  }
  Finish_Scrollable_View_Area(area);
  return 0;
}

static void Print_EC9_Factor(FILE *document, const NAD_EC9_Record *record, const EC9_Factor &f) {
  char symbol[32];
  snprintf(symbol, sizeof symbol, "└╬\\%s╬r", f.index);
  Print_NAD_Factor_Row(document, symbol, 11, record->*f.value, f.meaning);
}

void Write_EC9_NAD_Tables(FILE *document) {
  if (!document) return;
  const NAD_EC9_Record *record = Get_NAD_EC9_Record();
  if (!record) return;
  Select_EC9_Rule_Groups();
  OLI_setFlags(document, 896);
  OLI_reserveSpaceCM(document, 6.0f);
  Write_NAD_Table_Title(document, STANDARD_EC9, 0);
  OLI_setYPositionCM(document, 1, -0.5f);
  Write_NAD_Table_Columns(document);
  const int sections = EC9_Rule_Groups[EC9_GROUP_SECTIONS];
  if (sections) {
    Print_NAD_Table_Text(document,
                         " 6.1.3(1)     Teilsicherheitsbeiwerte für   Querschnitte / Bauteile \n");
    for (int i = 0; i < EC9_Section_Factor_Count(); i++)
      Print_EC9_Factor(document, record, EC9_Section_Factors[i]);
  }
  Print_NAD_Table_Text(document, " 6.2.1(5)     Beanspruchbark. d. Querschn.\n");
  Print_NAD_Factor_Row(document, "C", 7, record->C, "Konstante, ANMERKUNG 2");
  if (sections && EC9_Rule_Groups[EC9_GROUP_JOINTS]) {
    Print_NAD_Table_Text(document, " 8.1.1(2)     Teilsicherheitsbeiwerte für   Anschlüsse\n");
    for (const EC9_Factor &f : EC9_Joint_Factors) Print_EC9_Factor(document, record, f);
  }
  Print_NAD_Table_Text(document, "\n");
  End_NAD_Output_Table(document);
}
