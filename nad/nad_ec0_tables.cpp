// Tables of the EN 1990 load factors of the active set in the output list:
// partial factors side by side in two bands, then the combination factors,
// for buildings and for road, foot and railway bridges.
#include "nad/nad_ec0_page.h"

#include "nad/nad_app.h"
#include "nad/nad_catalogue.h"
#include "nad/nad_sets.h"
#include "nad/nad_sheet.h"
#include "platform/orvantgrft/orvantgrft.h"

// Turns the active set's record into text blocks for the output list, each opened by "#SHOWTABLE"
// and closed by "#END_OF_TEXT". Write_EC0_NAD_Tables fetches the record, asks which parts are in
// use and hands its flat array of reals to the building writer, then to the bridge writer. Both
// print a title, pass their gamma values to Print_EC0_Factor_Bands and then print their psi
// values. Tables stand side by side through one shared position slot, EC0_SLOT: it is stored
// before the left table and restored before the right one, so a new store discards the earlier
// position. Names and values are paired by index alone, so the label arrays must keep the record's
// order.
enum { EC0_BUILDING_KINDS = 7, EC0_BRIDGE_KINDS = 15, EC0_SLOT = 4, EC0_RIGHT_MODE = 65537 };

// The index is the kind's place in the record: kind k has the reals 2k and 2k+1 of its situation,
// so "Erdbeben", kind 6, has reals 12 and 13 of the 14 per situation.
static const char *const Building_Kinds[EC0_BUILDING_KINDS] = {
    "ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten",
    "Zwang",           "Vorspannung",          "außergewöhnliche Einwirkungen",
    "Erdbeben"};

// Indexed like Building_Kinds, but with 15 kinds and so 30 reals per situation. Kinds that are not
// printed keep their entry: without "Bauausführung" at index 11, "Temperatur" would no longer be
// found at 12 and would be paired with the wrong reals.
static const char *const Bridge_Kinds[EC0_BRIDGE_KINDS] = {"ständige Lasten",
                                                           "Vorspannung linear",
                                                           "Vorspannung nichtlinear",
                                                           "Vorspannung lokal",
                                                           "Setzung linear",
                                                           "Setzung nichtlinear",
                                                           "Straßenverkehr",
                                                           "Fußgängerverkehr",
                                                           "Schienenverkehr Lastgruppe 11 bis 31",
                                                           "Schienenverkehr Lastgr. 16, 17, SW/2",
                                                           "veränderliche Lasten",
                                                           "Bauausführung",
                                                           "Temperatur",
                                                           "außergwöhnliche Einwirkungen",
                                                           "Erdbeben"};

// The index is the situation, in the order of the record's pair blocks and of the kinds and counts
// arrays given to Print_EC0_Factor_Bands. Reordering one of them alone puts factors under the
// wrong heading.
static const char *const Situation_Headings[4] = {
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der ständigen und vorübergehenden "
    "Bemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der außergewöhnlichen Bemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Erdbebenbemessungssituation\n",
    " ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der Gebrauchstauglichkeits- und "
    "Ermüdungsnachweise\n"};

// One table of factor pairs: the situation's pairs of the listed kinds
// (count of them), labels width characters wide.
static void Print_EC0_Factor_Table(FILE *document, int situation, const char *columns, int width,
                                   const char *const *names, const double *pairs, const int *kinds,
                                   int count) {
  Print_NAD_Table_Text(document, "#SHOWTABLE\n0 1 1\n");
  Print_NAD_Table_Text(document, "%s", Situation_Headings[situation]);
  Print_NAD_Table_Text(document, "%s", columns);
  // The label width and the numbers in columns belong together. Counted from zero, a blank and 33
  // label characters fill positions 0 to 33, so the blanks before the two values are at 34 and 40,
  // the numbers the building part passes. With width 37 they are at 38 and 44.
  Print_NAD_Table_Text(document, " %-*s  └╬\\Fsup╬r └╬\\Finf╬r\n", width, "Einwirkungsart");
  for (int r = 0; r < count; r++) {
    // pairs already points at the situation's block, so only the kind is added here. The list may
    // skip kinds, which is why the kind and not the row number selects both name and pair; the
    // first real is the upper factor, the second the lower.
    const double *pair = &pairs[2 * kinds[r]];
    Print_NAD_Table_Text(document, " %-*s %5.2lf %5.2lf\n", width, names[kinds[r]], pair[0],
                         pair[1]);
  }
}

// Title block of a part and the position where its first band starts.
static void Print_EC0_Part_Title(FILE *document, const char *title) {
  Print_NAD_Table_Text(document, "#SHOWTABLE\n1 1 0\n");
  Print_NAD_Table_Text(document, "%s", title);
  // The set's name goes in as an argument and not as the format, so a percent sign in it is
  // printed as it is.
  Print_NAD_Table_Text(document, " %s\n", Get_NAD_Name());
  Print_NAD_Table_Text(document, "0 0 -1 -1\n");
  Print_NAD_Table_Text(document, "#END_OF_TEXT\n");
  OLI_setYPositionCM(document, 1, -0.5f);
  // Top of the first band. The second table of Print_EC0_Factor_Bands returns to it, so this
  // function has to run before the bands are printed.
  OLI_storeYPosition(document, EC0_SLOT);
  OLI_setMarginsCM(document, 1, 0.0f, 0.0f);
}

// The four situations in two bands of two tables side by side.
static void Print_EC0_Factor_Bands(FILE *document, float right_margin, const char *columns,
                                   int width, const char *const *names, const double *pairs,
                                   int kinds_per_situation, const int *const kinds[4],
                                   const int counts[4]) {
  // Situations 0 and 2 stand on the left, 1 and 3 on the right. Print_EC0_Factor_Table leaves its
  // text block open; the next pass closes it before it moves the position, and the last one is
  // closed behind the loop.
  for (int s = 0; s < 4; s++) {
    // The second band needs a stored top of its own, else table 3 would go back to the top of the
    // first band. The left margin is also set back, because table 1 had moved it to the right
    // half.
    if (s == 2) {
      Print_NAD_Table_Text(document, "#END_OF_TEXT\n");
      OLI_setYPositionCM(document, 4, 0.0f);
      OLI_setMarginsCM(document, 1, 0.0f, 0.0f);
      OLI_reserveSpaceCM(document, 5.0f);
      OLI_storeYPosition(document, EC0_SLOT);
    }
    // The right table starts at the height stored for its left neighbour, with the margin moved by
    // right_margin centimetres.
    if (s % 2) {
      Print_NAD_Table_Text(document, "#END_OF_TEXT\n");
      OLI_restoreYPosition(document, EC0_SLOT);
      OLI_setMarginsCM(document, EC0_RIGHT_MODE, right_margin, 0.0f);
    }
    // Each situation takes 2 * kinds_per_situation reals. For buildings, situation 2 starts at 2 *
    // 7 * 2 = 28, so its "Erdbeben" pair is at 28 + 12 = 40 and 41 from the start of the gammas.
    Print_EC0_Factor_Table(document, s, columns, width, names, &pairs[2 * kinds_per_situation * s],
                           kinds[s], counts[s]);
  }
  Print_NAD_Table_Text(document, "#END_OF_TEXT\n");
  OLI_setYPositionCM(document, 4, 0.0f);
  OLI_setMarginsCM(document, 1, 0.0f, 0.0f);
}

static void Write_EC0_Building_Tables(FILE *document, const double *v) {
  OLI_setFlags(document, 896);
  OLI_reserveSpaceCM(document, 6.0f);
  Print_EC0_Part_Title(document, " Lastfaktoren (Hochbau) des nationalen Anhangs\n");
  // The accidental action (5) is listed only in the accidental situation and the seismic one (6)
  // only in the seismic situation. The record has pairs for them in the other situations too, but
  // these are not printed.
  static const int five[] = {0, 1, 2, 3, 4};
  static const int six[] = {0, 1, 2, 3, 4, 5};
  static const int seismic[] = {0, 1, 2, 3, 4, 6};
  static const int *const kinds[4] = {five, six, seismic, five};
  // Lengths of the lists in kinds, which are passed as bare pointers; a count larger than its list
  // would read behind its end.
  static const int counts[4] = {5, 6, 6, 5};
  Print_EC0_Factor_Bands(document, 9.5f, "1 0 -1 -1 2\n 34 40\n", 33, Building_Kinds,
                         &v[NAD_EC0_BUILDING_GAMMA], EC0_BUILDING_KINDS, kinds, counts);

  OLI_reserveSpaceCM(document, 8.0f);
  // Row c belongs to the four reals from 4 * c in the psi block, and letters runs parallel to it.
  // A new row therefore needs an entry in both arrays, the loop's limit raised and a matching
  // place in the record.
  static const char *const categories[12] = {"Wohn-, Büroräume",
                                             "Versammlungs-, Verkaufsräume",
                                             "Lagerräume",
                                             "Fahrzeuge bis 30 kN",
                                             "Fahrzeuge bis 160 kN",
                                             "Dächer",
                                             "Schnee/Eis bis 1000 m ü.NN",
                                             "Schnee/Eis über 1000 m ü.NN",
                                             "Wind",
                                             "Temperatur",
                                             "Baugrundsetzungen",
                                             "sonstige Einwirkungen"};
  static const char *const letters[12] = {"A, B", "C, D", "  E ", "  F ", "  G ", "  H ",
                                          "",     "",     "",     "",     "",     ""};
  Print_NAD_Table_Text(document, "#SHOWTABLE\n0 1 1\n");
  Print_NAD_Table_Text(document, " ╬HKombinationsbeiwerte\n");
  Print_NAD_Table_Text(document, " Die Werte in der ©╬\\2E╬r-Spalte sind die ©╬\\2╬r-Werte für "
                                 "die Erdbebenbemessungssituation\n");
  Print_NAD_Table_Text(document, "1 0 -1 -1 4\n 30 41 47 53\n");
  Print_NAD_Table_Text(document, " %-30s %-10s  ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r    ©╬\\2E╬r \n",
                       "Einwirkung", "Kategorie");
  for (int c = 0; c < 12; c++) {
    // "Wind", row 8, reads reals 32 to 35 of the block. The fourth value is the psi2 for the
    // seismic design situation, which the sentence above the table explains.
    const double *psi = &v[NAD_EC0_BUILDING_PSI + 4 * c];
    Print_NAD_Table_Text(document, " %-30s   %-5s   %5.2lf %5.2lf %5.2lf %5.2lf\n", categories[c],
                         letters[c], psi[0], psi[1], psi[2], psi[3]);
  }
  Print_NAD_Table_Text(document, "#END_OF_TEXT\n");

  Print_NAD_Table_Text(document, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  Print_NAD_Table_Text(document, " ╬HAnmerkung:╬r Flüssigkeitsdruck/Maschinenlasten, Zwang sowie "
                                 "Baugrundsetzungen, sonstige Einwirkungen\n");
  Print_NAD_Table_Text(document, "            sind nicht Teil der EN 1990 (Eurocode).\n");
  Print_NAD_Table_Text(document, "#END_OF_TEXT\n");
  OLI_resetMaxMargin(document);
}

// Rows of the railway table and how each is printed.
enum {
  RAIL_THREE, // psi0, psi1, psi2
  RAIL_A,     // psi0, the factor a in the psi1 column, psi2
  RAIL_WIDE,  // three values, label with markup
  RAIL_WIDEST // three values, label with more markup
};
// The position in the array selects the values, form selects how they are printed, and next_line
// continues a long label without taking values of its own.
struct EC0_Rail_Row {
  const char *label;
  int form;
  const char *next_line; // a further label line, or null
};

// The caller supplies the format because markup in a label changes the field width it needs. It
// must take one string and three reals, in that order. Row g reads from 3 * g, so labels needs
// count entries and triples 3 * count reals.
static void Print_EC0_Triple_Rows(FILE *document, const char *format, const char *const *labels,
                                  const double *triples, int count) {
  for (int g = 0; g < count; g++) {
    const double *t = &triples[3 * g];
    Print_NAD_Table_Text(document, format, labels[g], t[0], t[1], t[2]);
  }
}

static void Write_EC0_Bridge_Tables(FILE *document, const double *v) {
  OLI_setFlags(document, 896);
  OLI_reserveSpaceCM(document, 6.0f);
  // The general heading comes before the part title and is printed only when an application
  // definition is found.
  if (Find_Application_Definition() != 0) {
    Print_NAD_Table_Text(document, "#SHOWTABLE\n1 0 0\n");
    Print_NAD_Table_Text(document, " Nationale Anhänge zu den Eurocodes\n");
    Print_NAD_Table_Text(document, "0 0 -1 -1\n");
    Print_NAD_Table_Text(document, "#END_OF_TEXT\n");
  }
  Print_EC0_Part_Title(document, " Lastfaktoren (Brückenbau) des nationalen Anhangs\n");
  // Kinds 1 to 11 and "Temperatur"; "Bauausführung", the accidental and
  // the seismic actions are not printed.
  static const int kinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
  // All four situations list the same twelve kinds, unlike the building part. In situation 1
  // "Temperatur", kind 12, is read from 2 * 15 * 1 + 2 * 12 = 54.
  static const int *const situation_kinds[4] = {kinds, kinds, kinds, kinds};
  static const int counts[4] = {12, 12, 12, 12};
  Print_EC0_Factor_Bands(document, 9.0f, "1 0 -1 -1 2\n 38 44\n", 37, Bridge_Kinds,
                         &v[NAD_EC0_BRIDGE_GAMMA], EC0_BRIDGE_KINDS, situation_kinds, counts);

  // The bands are finished with the slot, so it is used again: it now holds the height to which
  // the railway table returns after the road and footbridge tables.
  OLI_storeYPosition(document, EC0_SLOT);
  OLI_reserveSpaceCM(document, 11.0f);
  static const char *const road[14] = {"gr1a Doppelachse",
                                       "gr1a Gleichmäßig verteilte Last",
                                       "gr1a Geh- und Radwegbelastung",
                                       "gr1b (Einzelachse)",
                                       "gr2 (Horizontalkräfte",
                                       "gr3 (Gehwegbelastung)",
                                       "gr4 (LM4 - Menschengedränge)",
                                       "gr5 (LM5 - Spezialfahrzeuge)",
                                       "Wind ständige Bemessungssituation",
                                       "Temperatur",
                                       "Baugrundsetzungen",
                                       "Temperaturlasten",
                                       "Schneelasten (Bauzeit)",
                                       "Lasten aus Bauausführung"};
  // Every label carries four markup characters, counting ╬ as one, which take up field width. The
  // rows are therefore printed with width 37 instead of 33. "gr1" and "gr2" contain a marked-up
  // blank just to have the same four, so that one format fits all seven rows.
  static const char *const foot[7] = {"gr1╬\\ ╬r", "Q╬\\fwk╬r",  "gr2╬\\ ╬r", "F╬\\wk╬r",
                                      "T╬\\k╬r",   "Q╬\\Sn,k╬r", "Q╬\\c╬r"};
  // Used as a format with one argument, for both tables. The footbridge table can share it
  // although its rows use width 37, since "Einwirkung" has no markup.
  static const char *const road_head = "1 0 -1 -1 3\n 34 40 46\n"
                                       " %-33s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n";
  Print_NAD_Table_Text(document, "#SHOWTABLE\n0 1 0\n");
  Print_NAD_Table_Text(document, " ╬HKombinationsbeiwerte Straßenbrücken\n");
  Print_NAD_Table_Text(document, road_head, "Einwirkung");
  Print_EC0_Triple_Rows(document, " %-33s %5.2lf %5.2lf %5.2lf\n", road, &v[NAD_EC0_ROAD_PSI], 14);
  Print_NAD_Table_Text(document, "#END_OF_TEXT\n");
  Print_NAD_Table_Text(document, "#SHOWTABLE\n0 1 0\n");
  Print_NAD_Table_Text(document, " ╬HKombinationsbeiwerte Fußgängerbrücken\n");
  Print_NAD_Table_Text(document, road_head, "Einwirkung");
  Print_EC0_Triple_Rows(document, " %-37s %5.2lf %5.2lf %5.2lf\n", foot, &v[NAD_EC0_FOOT_PSI], 7);
  Print_NAD_Table_Text(document, "#END_OF_TEXT\n");

  // The railway table stands beside the road and footbridge tables.
  OLI_restoreYPosition(document, EC0_SLOT);
  OLI_setMarginsCM(document, EC0_RIGHT_MODE, 9.0f, 0.0f);
  OLI_reserveSpaceCM(document, 12.0f);
  // Row g takes the triple at 3 * g, so the order is fixed. "Aerodynamische Einwirkungen" appears
  // twice on purpose of that order: row 9 reads reals 27 to 29, row 24 reads 72 to 74.
  static const EC0_Rail_Row rail[31] = {
      {"LM 71", RAIL_A, nullptr},
      {"SW/0", RAIL_A, nullptr},
      {"SW/2", RAIL_THREE, nullptr},
      {"Unbeladener Zug", RAIL_THREE, nullptr},
      {"HSLM", RAIL_THREE, nullptr},
      {"Seitenstoä", RAIL_THREE, nullptr},
      {"Lasten auf Dienstwege", RAIL_THREE, nullptr},
      {"Betriebslastenzug", RAIL_THREE, nullptr},
      {"Horizontaler Erddruck infolge", RAIL_A, "Überschreitung der Verkehrslasten"},
      {"Aerodynamische Einwirkungen", RAIL_THREE, nullptr},
      {"gr11 (LM 71 + SW/0)", RAIL_THREE, nullptr},
      {"gr12 (LM 71 + SW/0)", RAIL_THREE, nullptr},
      {"gr13 (Bremsen/Anfahren)", RAIL_THREE, nullptr},
      {"gr14 (Zentrifugalkraft/Seitenstoß)", RAIL_THREE, nullptr},
      {"gr15 (unbeladener Zug)", RAIL_THREE, nullptr},
      {"gr16 (SW/2)", RAIL_THREE, nullptr},
      {"gr17 (SW/2)", RAIL_THREE, nullptr},
      {"gr21 (LM 71 +SW/0)", RAIL_THREE, nullptr},
      {"gr22 (LM 71 +SW/0)", RAIL_THREE, nullptr},
      {"gr23 (Bremsen/Anfahren)", RAIL_THREE, nullptr},
      {"gr24 (Zentrifugalkraft/Seitenstoß)", RAIL_THREE, nullptr},
      {"gr26 (SW/2)", RAIL_THREE, nullptr},
      {"gr27 (SW/2)", RAIL_THREE, nullptr},
      {"gr31 (LM 71 +SW/0)", RAIL_THREE, nullptr},
      {"Aerodynamische Einwirkungen", RAIL_THREE, nullptr},
      {"Allgemeine Lasten aus", RAIL_THREE, "Instandhaltung für Dienstgehwege"},
      {"F╬\\wk╬r   ", RAIL_WIDE, nullptr},
      {"F╬\\W╬/**   ╬r", RAIL_WIDEST, nullptr},
      {"T╬\\k╬r   ", RAIL_WIDE, nullptr},
      {"Q╬\\Sn,k╬r (Bauausführung)   ", RAIL_WIDE, nullptr},
      {"Q╬\\c╬r   ", RAIL_WIDE, nullptr}};
  Print_NAD_Table_Text(document, "#SHOWTABLE\n0 1 0\n");
  Print_NAD_Table_Text(document, " ╬HKombinationsbeiwerte Eisenbahnbrücken\n");
  Print_NAD_Table_Text(document, "1 0 -1 -1 3\n 35 41 47\n");
  Print_NAD_Table_Text(document, " %-34s   ©╬\\0╬r    ©╬\\1╬r    ©╬\\2╬r \n", "Einwirkung");
  for (int g = 0; g < 31; g++) {
    const double *t = &v[NAD_EC0_RAIL_PSI + 3 * g];
    switch (rail[g].form) {
    case RAIL_A:
      // The psi1 value of the record is not printed here. The letter with three blanks on each
      // side takes seven characters, as a blank, a five-character value and a blank would, so psi2
      // stays in its column.
      Print_NAD_Table_Text(document, " %-34s %5.2lf   a   %5.2lf\n", rail[g].label, t[0], t[2]);
      break;
    case RAIL_WIDE:
      // Width 34 plus the four markup characters of these labels.
      Print_NAD_Table_Text(document, " %-38s %5.2lf %5.2lf %5.2lf\n", rail[g].label, t[0], t[1],
                           t[2]);
      break;
    case RAIL_WIDEST:
      // This label has three markup codes of two characters each, hence 34 + 6 = 40.
      Print_NAD_Table_Text(document, " %-40s %5.2lf %5.2lf %5.2lf\n", rail[g].label, t[0], t[1],
                           t[2]);
      break;
    default:
      Print_NAD_Table_Text(document, " %-34s %5.2lf %5.2lf %5.2lf\n", rail[g].label, t[0], t[1],
                           t[2]);
    }
    // The values already stand beside the first label line, so the continuation follows as a line
    // with text only.
    if (rail[g].next_line) Print_NAD_Table_Text(document, " %-34s\n", rail[g].next_line);
  }
  Print_NAD_Table_Text(document, "#END_OF_TEXT\n");

  // Values for the "a" printed in the psi1 column, by the number of loaded tracks: one, two, three
  // or more.
  const double *alpha = &v[NAD_EC0_RAIL_ALPHA];
  Print_NAD_Table_Text(document, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n");
  Print_NAD_Table_Text(document, " ╬Ha ╬r %4.2lf wenn nur 1 Gleis belastet wird\n", alpha[0]);
  Print_NAD_Table_Text(document, "    %4.2lf wenn 2 Gleise gleichzeitg belastet werden\n",
                       alpha[1]);
  Print_NAD_Table_Text(document, "    %4.2lf wenn 3 oder mehrere Gleise gleichzeitig\n", alpha[2]);
  Print_NAD_Table_Text(document, "    belastet werden\n");
  Print_NAD_Table_Text(document, "#END_OF_TEXT\n");
  // The railway table and its note were set in the right half, so the margin is put back before
  // the part ends.
  OLI_setMarginsCM(document, 1, 0.0f, 0.0f);
  OLI_resetMaxMargin(document);
}

// All checks come before the first output, so a return of 0 leaves the document untouched. The 1
// says that a part was in use and its writer ran; write errors on the document are not reported.
int Write_EC0_NAD_Tables(FILE *document) {
  if (!document) return 0;
  const NAD_EC0_Record *record = Get_NAD_EC0_Record();
  if (!record) return 0;
  // The second argument selects the part: 0 for buildings, 1 for bridges. Both can be in use, and
  // then the building tables come first.
  const int buildings = Is_NAD_Rule_Used(0, 0);
  const int bridges = Is_NAD_Rule_Used(0, 1);
  if (!buildings && !bridges) return 0;
  if (buildings) Write_EC0_Building_Tables(document, record->value);
  if (bridges) Write_EC0_Bridge_Tables(document, record->value);
  return 1;
}
