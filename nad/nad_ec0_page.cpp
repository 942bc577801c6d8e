// Editor page of the EN 1990 load factors: number fields over the pictures
// of the factor tables, one collapsible section for buildings and one for
// bridges; and the copy of the record.
#include "nad/nad_ec0_page.h"

#include "nad/nad_app.h"
#include "nad/nad_sheet.h"
#include "widgets/viewarea.h"

enum {
  EC0_RULE_BUILDINGS = 0,
  EC0_RULE_BRIDGES = 1,
  EC0_HEADING_RGB = 0x53D9BE,
  EC0_ROW_STEP = 22,
  EC0_BUILDING_KINDS = 7,
  EC0_BRIDGE_KINDS = 15,
  EC0_BRIDGE_TEMPERATURE = 12,
  EC0_BRIDGE_ACCIDENTAL = 13,
  EC0_BRIDGE_SEISMIC = 14,
  // Offset of the bridge section below a building section that is shown
  // closed or open.
  EC0_BRIDGE_BELOW_CLOSED = 30,
  EC0_BRIDGE_BELOW_OPEN = 1541
};

// Columns of the fields: the factor pair, the combination factors.
enum { EC0_X_SUP = 262, EC0_X_INF = 321, EC0_X_PSI0 = 231, EC0_X_PSI1 = 281 };
enum { EC0_X_PSI2 = 331, EC0_X_PSI2E = 381 };

int EC0_Building_Expanded = 1;
int EC0_Bridge_Expanded = 1;
static NAD_Sheet_State EC0_Sheet;

void Copy_EC0_NAD_Record(NAD_EC0_Record *destination, const NAD_EC0_Record *source) {
  if (!destination || !source) return;
  for (int i = 0; i < NAD_EC0_REALS; i++) destination->value[i] = source->value[i];
}

// Heading of a section: the box, the check box of blanks under the title
// text, so that a click on the heading opens or closes the section.
static void Add_EC0_Heading(int area, int offset, const char *title, int *expanded) {
  Add_Box_to_Scrollable_View_Area(area, 10, 14 + offset, 350, 33 + offset, EC0_Sheet.title_colour);
  Add_Check_Box_to_Scrollable_View_Area(area, 35, 28 + offset, "                         ", 0,
                                        EC0_Sheet.text_colour, expanded, &EC0_Sheet.always_one);
  Add_Text_to_Scrollable_View_Area(area, 35, 29 + offset, title, 0x11004, EC0_Sheet.text_colour, 0);
}

static void Add_EC0_Picture(int area, const char *bitmap, int x2, int y1, int y2) {
  Add_Picture_to_Scrollable_View_Area(area, bitmap, 0, y1, x2, y2, EC0_Sheet.white_key);
}

static void Add_EC0_Pair(int area, int y, double *pair) {
  Add_NAD_Sheet_Value(&EC0_Sheet, area, EC0_X_SUP, y, &pair[0], "%5.2f", nullptr);
  Add_NAD_Sheet_Value(&EC0_Sheet, area, EC0_X_INF, y, &pair[1], "%5.2f", nullptr);
}

// Combination factors psi0, psi1, psi2 (psi1 only when with_psi1).
static void Add_EC0_Triple(int area, int y, double *psi, int with_psi1) {
  Add_NAD_Sheet_Value(&EC0_Sheet, area, EC0_X_PSI0, y, &psi[0], "%4.2f", nullptr);
  if (with_psi1) Add_NAD_Sheet_Value(&EC0_Sheet, area, EC0_X_PSI1, y, &psi[1], "%4.2f", nullptr);
  Add_NAD_Sheet_Value(&EC0_Sheet, area, EC0_X_PSI2, y, &psi[2], "%4.2f", nullptr);
}

static void Add_EC0_Building_Fields(int area, double *v) {
  // Per situation the kinds of action that have fields and the y of each.
  static const struct {
    int count;
    int kind[6];
    int y[6];
  } situations[4] = {{5, {0, 1, 2, 3, 4}, {124, 146, 168, 190, 212}},
                     {6, {0, 1, 2, 3, 4, 5}, {369, 391, 413, 435, 457, 479}},
                     {6, {0, 1, 2, 3, 4, 6}, {613, 635, 657, 679, 701, 745}},
                     {5, {0, 1, 2, 3, 4}, {861, 883, 905, 927, 949}}};
  for (int s = 0; s < 4; s++)
    for (int r = 0; r < situations[s].count; r++)
      Add_EC0_Pair(
          area, situations[s].y[r],
          &v[NAD_EC0_BUILDING_GAMMA + 2 * (EC0_BUILDING_KINDS * s + situations[s].kind[r])]);
  // One picture row stays empty after the third and the sixth category.
  static const int psi_y[12] = {1113, 1135, 1157, 1201, 1223, 1245,
                                1289, 1311, 1333, 1355, 1377, 1399};
  static const int psi_x[4] = {EC0_X_PSI0, EC0_X_PSI1, EC0_X_PSI2, EC0_X_PSI2E};
  for (int c = 0; c < 12; c++)
    for (int j = 0; j < 4; j++)
      Add_NAD_Sheet_Value(&EC0_Sheet, area, psi_x[j], psi_y[c],
                          &v[NAD_EC0_BUILDING_PSI + 4 * c + j], "%4.2f", nullptr);
}

static void Add_EC0_Bridge_Fields(int area, int offset, double *v) {
  // Each situation: kinds 1 to 11 row by row, then the further kinds with
  // their own rows; "Bauausführung" has a picture row without fields.
  static const struct {
    const char *bitmap;
    int y1, y2, first_y;
    int extras;
    int kind[2];
    int y[2];
  } situations[4] = {
      {"NAD\\NAD_bridge_str_b.bmp", 29, 404, 123, 1, {EC0_BRIDGE_TEMPERATURE}, {387}},
      {"NAD\\NAD_bridge_ausser.bmp",
       415,
       815,
       509,
       2,
       {EC0_BRIDGE_TEMPERATURE, EC0_BRIDGE_ACCIDENTAL},
       {773, 795}},
      {"NAD\\NAD_bridge_erdbeben.bmp",
       823,
       1223,
       917,
       2,
       {EC0_BRIDGE_TEMPERATURE, EC0_BRIDGE_SEISMIC},
       {1181, 1203}},
      {"NAD\\NAD_bridge_gebrauch.bmp", 1231, 1606, 1325, 1, {EC0_BRIDGE_TEMPERATURE}, {1589}}};
  for (int s = 0; s < 4; s++) {
    Add_EC0_Picture(area, situations[s].bitmap, 381, situations[s].y1 + offset,
                    situations[s].y2 + offset);
    double *group = &v[NAD_EC0_BRIDGE_GAMMA + 2 * EC0_BRIDGE_KINDS * s];
    for (int k = 0; k < 11; k++)
      Add_EC0_Pair(area, situations[s].first_y + EC0_ROW_STEP * k + offset, &group[2 * k]);
    for (int e = 0; e < situations[s].extras; e++)
      Add_EC0_Pair(area, situations[s].y[e] + offset, &group[2 * situations[s].kind[e]]);
  }

  Add_EC0_Picture(area, "NAD\\NAD_bridge_str_psi.bmp", 381, 1617 + offset, 2017 + offset);
  for (int g = 0; g < 14; g++)
    Add_EC0_Triple(area, 1692 + EC0_ROW_STEP * g + offset, &v[NAD_EC0_ROAD_PSI + 3 * g], 1);
  Add_EC0_Picture(area, "NAD\\NAD_bridge_fuss_psi.bmp", 381, 2005 + offset, 2246 + offset);
  for (int g = 0; g < 7; g++)
    Add_EC0_Triple(area, 2080 + EC0_ROW_STEP * g + offset, &v[NAD_EC0_FOOT_PSI + 3 * g], 1);

  // Railway bridges: "LM 71", "SW/0" and "Horizontaler Erddruck infolge"
  // have the factor a in place of psi1, and so no psi1 field.
  Add_EC0_Picture(area, "NAD\\NAD_bridge_bahn_psi.bmp", 381, 2239 + offset, 3103 + offset);
  double *rail = &v[NAD_EC0_RAIL_PSI];
  Add_EC0_Triple(area, 2314 + offset, &rail[0], 0);
  Add_EC0_Triple(area, 2336 + offset, &rail[3], 0);
  for (int g = 2; g < 8; g++)
    Add_EC0_Triple(area, 2358 + EC0_ROW_STEP * (g - 2) + offset, &rail[3 * g], 1);
  Add_EC0_Triple(area, 2490 + offset, &rail[3 * 8], 0);
  for (int g = 9; g < 31; g++)
    Add_EC0_Triple(area, 2530 + EC0_ROW_STEP * (g - 9) + offset, &rail[3 * g], 1);
  for (int j = 0; j < 3; j++)
    Add_NAD_Sheet_Value(&EC0_Sheet, area, EC0_X_PSI1, 3044 + EC0_ROW_STEP * j + offset,
                        &v[NAD_EC0_RAIL_ALPHA + j], "%4.2f", nullptr);
}

int Draw_EC0_NAD_Sheet(int area, NAD_EC0_Record *record, int editable) {
  Prepare_NAD_Sheet_State(&EC0_Sheet, editable, NAD_SHEET_ROW_RGB, EC0_HEADING_RGB,
                          NAD_SHEET_SEPARATOR_RGB);
  Clear_Scrollable_View_Area(area);
  Scan_Application_Definitions();
  double *v = record ? record->value : nullptr;
  int offset = 0;
  if (v && Is_NAD_Rule_Used(0, EC0_RULE_BUILDINGS)) {
    Add_EC0_Heading(area, 0, "Faktoren für den Hochbau", &EC0_Building_Expanded);
    offset = EC0_BRIDGE_BELOW_CLOSED;
    if (EC0_Building_Expanded) {
      Add_EC0_Picture(area, "NAD\\NAD-Kbws.bmp", 519, 30, 1530);
      Add_EC0_Building_Fields(area, v);
      offset = EC0_BRIDGE_BELOW_OPEN;
    }
  }
  if (v && Is_NAD_Rule_Used(0, EC0_RULE_BRIDGES)) {
    Add_EC0_Heading(area, offset, "Faktoren für den Brückenbau", &EC0_Bridge_Expanded);
    if (EC0_Bridge_Expanded) Add_EC0_Bridge_Fields(area, offset, v);
  }
  Finish_Scrollable_View_Area(area);
  return 0;
}
