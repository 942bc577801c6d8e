// Tables of the nationally determined EN 1993 parameters in the output list:
// which values of the active set the current program applies.
#include "nad/nad_tables.h"

#include <cstdio>

#include "nad/nad_app.h"
#include "nad/nad_ec3.h"
#include "nad/nad_sets.h"
#include "nad/nad_sheet.h"
#include "nad/nad_standards.h"
#include "platform/orvantgrft/orvantgrft.h"

// Prints the EN 1993 parameters of the active national record that apply to the current
// calculation. Each table function fetches the record and has the rule groups selected before it
// reads the group flags and the newer-edition flag, which decide the rows and the clause numbers.
// Rows go between a begin call, which takes the number from the list of standards, and an end
// call. Write_EC3_NAD_Tables writes the head once and runs the tables in a fixed order; all but
// the EN 1993-1-1 table drop out when their groups are off.
enum { STANDARD_EC3_1_1 = 12, STANDARD_EC3_1_5 = 24, STANDARD_EC3_1_9 = 26, STANDARD_EC3_1_2 = 31 };

// One partial-factor row; label is the index or suffix behind gamma_M.
static void Print_Factor_Row(FILE *document, const char *label, double value, const char *meaning) {
  // The longest label passed in this file is "3,ser", which fits with the surrounding markup;
  // snprintf would cut a longer one.
  char symbol[32];
  snprintf(symbol, sizeof symbol, "└╬\\M%s╬r", label);
  Print_NAD_Factor_Row(document, symbol, 11, value, meaning);
}

// The record holds the ratio of length to bow, and the rows print it as a denominator: a stored
// 350 appears as 1/350. The format rounds to whole numbers.
static void Print_Bow_Imperfections(FILE *document, const NAD_EC3_1_Record *ec3_1, int newer) {
  static const char *const curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b",
                                        "Knicklinie c", "Knicklinie d"};
  // Both clause texts are 11 characters wide and have no newline, so the heading continues on the
  // same line and its columns stay put in either edition.
  Print_NAD_Table_Text(document, newer ? " 7.3.3     " : " 5.3.2(3)b)");
  Print_NAD_Table_Text(document,
                       "   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n");
  // The curve names and both record arrays share this index, so their order must match: a0, a, b,
  // c, d.
  for (int i = 0; i < 5; i++)
    Print_NAD_Table_Text(document,
                         "              e╬\\0╬r/L = 1/%-3.0lf  e╬\\0╬r/L = 1/%-3.0lf    %-40s\n",
                         ec3_1->L_e0_elastic[i], ec3_1->L_e0_plastic[i], curves[i]);
}

static void Print_Partial_Factors(FILE *document, const NAD_EC3_1_Record *ec3_1, int newer) {
  const int no_situation = EC3_Rule_Groups[EC3_GROUP_NO_SITUATION];
  const int gamma_M2_row = EC3_Rule_Groups[EC3_GROUP_GAMMA_M2];
  Print_NAD_Table_Text(document, newer ? " 8.1(1)" : " 6.1(1)");
  // Without a design situation the heading leaves that column blank. The clause printed just
  // before belongs to the same output line.
  Print_NAD_Table_Text(
      document,
      no_situation ? "                                     Teilsicherheitsbeiwerte für Baustahl\n"
                   : "       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n");
  Print_Factor_Row(document, "0", ec3_1->gamma_M0, "Querschnittsversagen");
  Print_Factor_Row(document, "1", ec3_1->gamma_M1, "Stabilitätsversagen");
  // The two "bzw." lines extend the meaning of the M2 row, so they are nested here and cannot
  // appear without it.
  if (gamma_M2_row) {
    Print_Factor_Row(document, "2", ec3_1->gamma_M2, "Bruchversagen infolge Zug");
    if (no_situation) {
      Print_NAD_Table_Text(document, "                                            bzw. "
                                     "Beanspruchbarkeit von Schrauben,\n");
      Print_NAD_Table_Text(document, "                                            Schweißnähten, "
                                     "Blechen auf Lochleibung\n");
    }
  }
  // These rows reuse the labels 0, 1 and 2 with the accidental values; only this heading tells
  // them apart from the rows above.
  if (EC3_Rule_Groups[EC3_GROUP_ACCIDENTAL]) {
    Print_NAD_Table_Text(
        document,
        "              außergewöhnliche Situation    Teilsicherheitsbeiwerte für Baustahl\n");
    Print_Factor_Row(document, "0", ec3_1->gamma_M0_acc, "Querschnittsversagen");
    Print_Factor_Row(document, "1", ec3_1->gamma_M1_acc, "Stabilitätsversagen");
    if (gamma_M2_row)
      Print_Factor_Row(document, "2", ec3_1->gamma_M2_acc, "Bruchversagen infolge Zug");
  }
}

static void Print_LT_Buckling(FILE *document, const NAD_EC3_1_Record *ec3_1, int newer) {
  // The newer clauses need one row. The factor f, the correction factor and k_c below are printed
  // with the older clause numbers only.
  if (newer) {
    Print_NAD_Table_Text(document,
                         " 8.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Biegedrillknicken, "
                         "bezogener Schlankheitsgrad\n",
                         ec3_1->lambda_LT0);
    return;
  }
  Print_NAD_Table_Text(document, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
  // The chosen text is itself the format argument, so a literal percent sign added to either
  // version would have to be doubled.
  Print_NAD_Table_Text(document,
                       ec3_1->f_modifies_chi_LT
                           ? "              von ╝╬\\LT╬r ansetzen              Allgemeiner Fall\n"
                           : "              von ╝╬\\LT╬r nicht ansetzen        Allgemeiner Fall\n");
  Print_NAD_Table_Text(
      document, " 6.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Schlankheitsgrad Gl. (6.57)\n",
      ec3_1->lambda_LT0);
  Print_NAD_Table_Text(document,
                       "              ╗ = %-5.2lf                     Korrekturfaktor Gl. (6.57)\n",
                       ec3_1->beta_LT);
  // The three cases exclude each other in this order: a given f wins, then the table reference,
  // then the k_c number. With f given, the k_c fields are not looked at. k_c is shown with three
  // decimals, so 0.94 prints as 0.940.
  if (ec3_1->f_given)
    Print_NAD_Table_Text(document,
                         " 6.3.2.3(2)   Faktor f = %-5.2lf              Berechnung des "
                         "Abminderungsfaktors ╝╬\\LT╬r\n",
                         ec3_1->f_value);
  else if (ec3_1->kc_from_table)
    Print_NAD_Table_Text(document,
                         " 6.3.2.3(2)   Beiwert k╬\\c╬r aus Tabelle 6.6    Berechnung des "
                         "Abminderungsfaktors ╝╬\\LT╬r\n");
  else
    Print_NAD_Table_Text(document,
                         " 6.3.2.3(2)   Beiwert k╬\\c╬r = %-5.3lf            Berechnung des "
                         "Abminderungsfaktor ╝╬\\LT╬r\n",
                         ec3_1->kc_value);
}

// Writes up to two tables, because the fire factor sits in the EN 1993-1-1 record but is listed
// under its own standard, number 31.
void Print_NAD_EC3_1_Table(FILE *document) {
  const NAD_EC3_Record *record = Get_NAD_EC3_Record();
  Select_EC3_Rule_Groups();
  // Tested after the selection call, so the rule groups are brought up to date even when nothing
  // can be printed.
  if (!document || !record) return;
  const NAD_EC3_1_Record *ec3_1 = &record->ec3_1;
  // Read after Select_EC3_Rule_Groups, like the group flags; reading it earlier could pick up the
  // edition of a previous selection.
  const int newer = EC3_New_Edition_Clauses;
  Begin_NAD_Output_Table(document, STANDARD_EC3_1_1, 1);
  if (EC3_Rule_Groups[EC3_GROUP_BOW_IMPERFECTIONS]) Print_Bow_Imperfections(document, ec3_1, newer);
  if (EC3_Rule_Groups[EC3_GROUP_PARTIAL_FACTORS]) Print_Partial_Factors(document, ec3_1, newer);
  if (EC3_Rule_Groups[EC3_GROUP_LT_BUCKLING]) Print_LT_Buckling(document, ec3_1, newer);
  End_NAD_Output_Table(document);
  // The first table is already closed here, so returning leaves no open table behind.
  if (!EC3_Rule_Groups[EC3_GROUP_FIRE]) return;
  Begin_NAD_Output_Table(document, STANDARD_EC3_1_2, 1);
  Print_NAD_Table_Text(document,
                       " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n");
  // The label starts with the comma because there is no index digit; the symbol then reads M,fi.
  Print_Factor_Row(document, ",fi", ec3_1->gamma_M_fi, "mechanisches Versagen");
  End_NAD_Output_Table(document);
}

void Print_NAD_EC3_1_5_Table(FILE *document) {
  const NAD_EC3_Record *record = Get_NAD_EC3_Record();
  Select_EC3_Rule_Groups();
  if (!document || !record || !EC3_Rule_Groups[EC3_GROUP_PLATE_BUCKLING]) return;
  // The plate buckling values are stored in the ec3_8 record, not in one of their own. The fatigue
  // and crane tables read the same record.
  const NAD_EC3_8_Record *ec3_8 = &record->ec3_8;
  const int newer = EC3_New_Edition_Clauses;
  Begin_NAD_Output_Table(document, STANDARD_EC3_1_5, 1);
  Print_NAD_Table_Text(document, newer ? " 5.1(1)" : " 3.1(1)");
  // The record stores the number of the applicable note, and only this number is printed, not the
  // rule behind it.
  Print_NAD_Table_Text(
      document,
      "       Anmerkung %d                   zur Berücksichtigung der Schubverzerrungen\n",
      ec3_8->shear_lag_note);
  Print_NAD_Table_Text(document, newer ? " 7.1(2)" : " 5.1(2)");
  Print_NAD_Table_Text(
      document, "       ┴ = %-5.2lf                     Beiwert zur Berechnung des Schubbeulens\n",
      ec3_8->eta);
  End_NAD_Output_Table(document);
}

void Write_EC3_Fatigue_NAD_Table(FILE *document) {
  const NAD_EC3_Record *record = Get_NAD_EC3_Record();
  Select_EC3_Rule_Groups();
  if (!document || !record || !EC3_Rule_Groups[EC3_GROUP_FATIGUE]) return;
  const NAD_EC3_8_Record *ec3_8 = &record->ec3_8;
  Begin_NAD_Output_Table(document, STANDARD_EC3_1_9, 1);
  Print_NAD_Table_Text(document,
                       " 3(7)         Schadensfolgen                Teilsicherheitsbeiwert für "
                       "Ermüdung\n");
  Print_NAD_Table_Text(document, "              niedrig        hoch           \n");
  // Columns are low and high consequence. The dt pair fills the damage tolerance row and the sl
  // pair the row for failure without warning, so swapping arguments would mislabel a factor
  // without any error.
  Print_NAD_Table_Text(
      document, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n",
      ec3_8->gamma_Mf_dt_low, ec3_8->gamma_Mf_dt_high);
  Print_NAD_Table_Text(document,
                       "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Versagen ohne "
                       "Vorankündigung\n",
                       ec3_8->gamma_Mf_sl_low, ec3_8->gamma_Mf_sl_high);
  End_NAD_Output_Table(document);
}

// Numbers in the list of standards, like the constants at the top; they must follow that list if
// it is renumbered.
enum { STANDARD_EC3_1_8 = 13, STANDARD_EC3_6 = 27 };

// Needs two groups at once: the joint factors are left out when partial factors are off, even if
// the joints group is on.
void Write_EC3_Joints_NAD_Table(FILE *document) {
  const NAD_EC3_Record *record = Get_NAD_EC3_Record();
  Select_EC3_Rule_Groups();
  if (!document || !record || !EC3_Rule_Groups[EC3_GROUP_PARTIAL_FACTORS] ||
      !EC3_Rule_Groups[EC3_GROUP_JOINTS])
    return;
  const NAD_EC3_8_Record *ec3_8 = &record->ec3_8;
  Begin_NAD_Output_Table(document, STANDARD_EC3_1_8, 1);
  // Both clause texts are seven characters wide, the older one filling the place of the newer
  // one's trailing blank.
  Print_NAD_Table_Text(document, EC3_New_Edition_Clauses ? " 4.3.2 " : " 2.2(2)");
  Print_NAD_Table_Text(
      document, "                                     Teilsicherheitsbeiwerte für Anschlüsse\n");
  // gamma_Mu of the anchorage is not printed.
  Print_Factor_Row(document, "3", ec3_8->gamma_M3, "Gleitfestigkeit (Kat.C, GZT)");
  Print_Factor_Row(document, "3,ser", ec3_8->gamma_M3_ser, "Gleitfestigkeit (Kat.B, GZG)");
  Print_Factor_Row(document, "4", ec3_8->gamma_M4, "Injektionsschrauben");
  Print_Factor_Row(document, "6,ser", ec3_8->gamma_M6_ser, "Bolzen (GZG)");
  Print_Factor_Row(document, "7", ec3_8->gamma_M7, "Vorspannung hochfester Schrauben");
  Print_Factor_Row(document, "5", ec3_8->gamma_M5, "Hohlprofile in Fachwerken");
  End_NAD_Output_Table(document);
}

void Write_EC3_Crane_NAD_Table(FILE *document) {
  const NAD_EC3_Record *record = Get_NAD_EC3_Record();
  Select_EC3_Rule_Groups();
  if (!document || !record || !EC3_Rule_Groups[EC3_GROUP_CRANE_RUNWAYS]) return;
  Begin_NAD_Output_Table(document, STANDARD_EC3_6, 1);
  // The single value is formatted directly, without Print_Factor_Row, because the clause number
  // stands on the same line as the symbol.
  Print_NAD_Table_Text(
      document, " 7.5(1)       └╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
      record->ec3_8.gamma_M_ser);
  End_NAD_Output_Table(document);
}

void Write_EC3_NAD_Tables(FILE *document) {
  // Checked before any output, so a missing record leaves no head without tables. The table
  // functions repeat the check because they can also be called on their own.
  if (!document || !Get_NAD_EC3_Record()) return;
  OLI_setMarginsCM(document, 1, 0.0f, 0.0f);
  Write_NAD_Output_Head(document);
  // This order fixes the sequence in the output: standards 12 and 31, then 13, 24, 26 and 27.
  Print_NAD_EC3_1_Table(document);
  Write_EC3_Joints_NAD_Table(document);
  Print_NAD_EC3_1_5_Table(document);
  Write_EC3_Fatigue_NAD_Table(document);
  Write_EC3_Crane_NAD_Table(document);
}
