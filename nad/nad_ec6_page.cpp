// Editor page and output table of the EN 1996 parameters.
#include "nad/nad_ec6_page.h"

#include "nad/nad_app.h"
#include "nad/nad_catalogue.h"
#include "nad/nad_sets.h"
#include "nad/nad_sheet.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "widgets/viewarea.h"

enum { STANDARD_EC6 = 22, EC6_FIELD_X = 106 };
enum { EC6_RULE_ULTIMATE = 0, EC6_RULE_FURTHER_SITUATIONS = 1, EC6_RULE_COUNT = 2 };

int EC6_NAD_Section_Expanded = 1;
static NAD_Sheet_State EC6_Sheet;

NAD_EC6_Record *Preset_EC6_NAD_Record(NAD_EC6_Record *record) {
  if (!record) return nullptr;
  record->variant = 1;
  record->gamma_M_persistent = 1.5;
  record->gamma_M_accidental = 1.3;
  record->gamma_M_earthquake = 1.2;
  record->gamma_M_ser = 1.0;
  return record;
}

int Equal_EC6_NAD_Record(const NAD_EC6_Record *a, const NAD_EC6_Record *b) {
  return a && b && Compare_NAD_EC6_Record(a, b) == 0;
}

void Copy_EC6_NAD_Record(NAD_EC6_Record *destination, const NAD_EC6_Record *source) {
  if (!destination || !source) return;
  *destination = *source;
}

// Switch 0: the ultimate-limit-state factors; switch 1: the accidental and
// earthquake factors. A definition without rule strings shows the first
// always and the second only for the programs 100 and 94.
static void Select_EC6_Rule_Switches(int switches[EC6_RULE_COUNT]) {
  if (Select_NAD_Rule_Switches(6, switches, EC6_RULE_COUNT)) return;
  const int program = Find_Application_Definition();
  switches[EC6_RULE_ULTIMATE] = 1;
  switches[EC6_RULE_FURTHER_SITUATIONS] = program == 100 || program == 94;
}

// One design situation: the shaded row, its name and the factor's field.
static int Add_Situation_Row(int area, int y, const char *situation, double *value) {
  Add_NAD_Sheet_Row(&EC6_Sheet, area, y, 18, "", "", "", EC6_Sheet.normal_font);
  Add_NAD_Sheet_Description(&EC6_Sheet, area, y, situation, nullptr);
  Add_NAD_Sheet_Value(&EC6_Sheet, area, EC6_FIELD_X, y, value, "%5.2f", nullptr);
  return y + 18;
}

static void Add_EC6_Factors(int area, int y, NAD_EC6_Record *record, const int *rules) {
  const int normal = EC6_Sheet.normal_font;
  Add_NAD_Sheet_Row(&EC6_Sheet, area, y, 23, "2.4.3", "", "", normal);
  Add_NAD_Sheet_Description(&EC6_Sheet, area, y, "Materialsicherheitsbeiwerte",
                            "im Grenzzustand der Tragfähigkeit");
  y += 23;
  Add_NAD_Sheet_Row(&EC6_Sheet, area, y, 24, "(1)", "", "", normal);
  Add_NAD_Sheet_Text(&EC6_Sheet, area, 127, y, "└", 0);
  Add_NAD_Sheet_Text(&EC6_Sheet, area, 135, y + 2, "M", 1);
  Add_NAD_Sheet_Text(&EC6_Sheet, area, NAD_SHEET_TEXT_X, y + 6, "Bemessungssituation:", 1);
  Add_Line_to_Scrollable_View_Area(area, NAD_SHEET_SYMBOL_X, y + 7, 186, y + 7,
                                   EC6_Sheet.separator_colour);
  y += 24;
  y = Add_Situation_Row(area, y, "ständig und vorübergehend", &record->gamma_M_persistent);
  if (rules[EC6_RULE_FURTHER_SITUATIONS]) {
    y = Add_Situation_Row(area, y, "außergewöhnlich", &record->gamma_M_accidental);
    y = Add_Situation_Row(area, y, "Erdbeben", &record->gamma_M_earthquake);
  }
  y = Add_NAD_Sheet_Row(&EC6_Sheet, area, y, 7, "", "", "", normal);
  Add_NAD_Sheet_Row(&EC6_Sheet, area, y, 23, "2.4.4", "", "", normal);
  static const char *const serviceability[2] = {"Materialsicherheitsbeiwert",
                                                "im Grenzzustand der Gebrauchstaugl."};
  Add_NAD_Sheet_Fitted_Description(&EC6_Sheet, area, y, 23, serviceability, 2);
  Add_NAD_Sheet_Value(&EC6_Sheet, area, EC6_FIELD_X, y, &record->gamma_M_ser, "%5.2f", nullptr);
  Add_NAD_Sheet_Row(&EC6_Sheet, area, y + 18, 7, "", "", "", normal);
}

int Draw_EC6_NAD_Sheet(int area, NAD_EC6_Record *record, int editable) {
  int rules[EC6_RULE_COUNT];
  Select_EC6_Rule_Switches(rules);
  Prepare_NAD_Sheet_State(&EC6_Sheet, editable, NAD_SHEET_ROW_RGB, NAD_SHEET_TITLE_RGB,
                          NAD_SHEET_SEPARATOR_RGB);
  Clear_Scrollable_View_Area(area);
  const int y = Add_NAD_Sheet_Part(&EC6_Sheet, area, NAD_SHEET_FIRST_PART_B,
                                   "EN 1996-1-1 (Eurocode 6)", &EC6_NAD_Section_Expanded);
  if (EC6_NAD_Section_Expanded && record && rules[EC6_RULE_ULTIMATE])
    Add_EC6_Factors(area, y, record, rules);
  Finish_Scrollable_View_Area(area);
  return 0;
}

void Write_EC6_NAD_Tables(FILE *document) {
  if (!document) return;
  const NAD_EC6_Record *record = Get_NAD_EC6_Record();
  if (!record) return;
  int rules[EC6_RULE_COUNT];
  Select_EC6_Rule_Switches(rules);
  Write_NAD_Output_Head(document);
  Write_NAD_Table_Title(document, STANDARD_EC6, 0);
  OLI_setYPositionCM(document, 1, -0.5f);
  OLI_setMarginsCM(document, 1, 0.0f, 0.0f);
  Write_NAD_Table_Columns(document);
  if (rules[EC6_RULE_ULTIMATE]) {
    Print_NAD_Table_Text(document, " 2.4.3                                      "
                                   "Teilsicherheitsbeiwerte für Mauerwerk\n");
    Print_NAD_Table_Text(document, "                                            "
                                   "im Grenzzustand der Tragfähigkeit für die\n");
    Print_NAD_Table_Text(document,
                         "              └╬\\M╬r = %-5.2lf                    "
                         "- ständige und vorübergehende Bemessungssituation\n",
                         record->gamma_M_persistent);
    if (rules[EC6_RULE_FURTHER_SITUATIONS]) {
      Print_NAD_Table_Text(document,
                           "              └╬\\M╬r = %-5.2lf                    "
                           "- außergewöhnliche Bemessungssituation\n",
                           record->gamma_M_accidental);
      Print_NAD_Table_Text(document,
                           "              └╬\\M╬r = %-5.2lf                    "
                           "- Erdbeben-Bemessungssituation\n",
                           record->gamma_M_earthquake);
    }
    Print_NAD_Table_Text(document,
                         " 2.4.4        └╬\\M╬r = %-5.2lf                    "
                         "im Grenzzustand der Gebrauchstauglichkeit\n",
                         record->gamma_M_ser);
  }
  End_NAD_Output_Table(document);
}
