// Tables of the nationally determined EN 1993 parameters in the output list:
// which values of the active set the current program applies.
#include "nad/nad_tables.h"

#include <cstdio>

#include "nad/nad_app.h"
#include "nad/nad_ec2.h"
#include "nad/nad_ec3.h"
#include "nad/nad_sets.h"
#include "nad/nad_sheet.h"
#include "nad/nad_standards.h"
#include "platform/orvantgrft/orvantgrft.h"

enum {
  STANDARD_EC2_1_1 = 4,
  STANDARD_EC3_1_1 = 12,
  STANDARD_EC3_1_5 = 24,
  STANDARD_EC3_1_9 = 26,
  STANDARD_EC3_1_2 = 31
};

// One partial-factor row; label is the index or suffix behind gamma_M.
static void Print_Factor_Row(FILE *document, const char *label, double value, const char *meaning) {
  char symbol[32];
  snprintf(symbol, sizeof symbol, "└╬\\M%s╬r", label);
  Print_NAD_Factor_Row(document, symbol, 11, value, meaning);
}

static void Print_Bow_Imperfections(FILE *document, const NAD_EC3_1_Record *ec3_1, int newer) {
  static const char *const curves[5] = {"Knicklinie a0", "Knicklinie a", "Knicklinie b",
                                        "Knicklinie c", "Knicklinie d"};
  Print_NAD_Table_Text(document, newer ? " 7.3.3     " : " 5.3.2(3)b)");
  Print_NAD_Table_Text(document,
                       "   elastisch     plastisch       eingeprägte Vorkrümmung von Bauteilen\n");
  for (int i = 0; i < 5; i++)
    Print_NAD_Table_Text(document,
                         "              e╬\\0╬r/L = 1/%-3.0lf  e╬\\0╬r/L = 1/%-3.0lf    %-40s\n",
                         ec3_1->L_e0_elastic[i], ec3_1->L_e0_plastic[i], curves[i]);
}

static void Print_Partial_Factors(FILE *document, const NAD_EC3_1_Record *ec3_1, int newer) {
  const int no_situation = EC3_Rule_Groups[EC3_GROUP_NO_SITUATION];
  const int gamma_M2_row = EC3_Rule_Groups[EC3_GROUP_GAMMA_M2];
  Print_NAD_Table_Text(document, newer ? " 8.1(1)" : " 6.1(1)");
  Print_NAD_Table_Text(
      document,
      no_situation ? "                                     Teilsicherheitsbeiwerte für Baustahl\n"
                   : "       ständige/vorüberg. Situation  Teilsicherheitsbeiwerte für Baustahl\n");
  Print_Factor_Row(document, "0", ec3_1->gamma_M0, "Querschnittsversagen");
  Print_Factor_Row(document, "1", ec3_1->gamma_M1, "Stabilitätsversagen");
  if (gamma_M2_row) {
    Print_Factor_Row(document, "2", ec3_1->gamma_M2, "Bruchversagen infolge Zug");
    if (no_situation) {
      Print_NAD_Table_Text(document, "                                            bzw. "
                                     "Beanspruchbarkeit von Schrauben,\n");
      Print_NAD_Table_Text(document, "                                            Schweißnähten, "
                                     "Blechen auf Lochleibung\n");
    }
  }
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
  if (newer) {
    Print_NAD_Table_Text(document,
                         " 8.3.2.3(1)   ┼╬\\LT,0╬r = %-5.2lf                 Biegedrillknicken, "
                         "bezogener Schlankheitsgrad\n",
                         ec3_1->lambda_LT0);
    return;
  }
  Print_NAD_Table_Text(document, " 6.3.2.2(2)   Faktor f zur Modifizierung    Biegedrillknicken\n");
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

void Print_NAD_EC3_1_Table(FILE *document) {
  const NAD_EC3_Record *record = Get_NAD_EC3_Record();
  Select_EC3_Rule_Groups();
  if (!document || !record) return;
  const NAD_EC3_1_Record *ec3_1 = &record->ec3_1;
  const int newer = EC3_New_Edition_Clauses;
  Begin_NAD_Output_Table(document, STANDARD_EC3_1_1, 1);
  if (EC3_Rule_Groups[EC3_GROUP_BOW_IMPERFECTIONS]) Print_Bow_Imperfections(document, ec3_1, newer);
  if (EC3_Rule_Groups[EC3_GROUP_PARTIAL_FACTORS]) Print_Partial_Factors(document, ec3_1, newer);
  if (EC3_Rule_Groups[EC3_GROUP_LT_BUCKLING]) Print_LT_Buckling(document, ec3_1, newer);
  End_NAD_Output_Table(document);
  if (!EC3_Rule_Groups[EC3_GROUP_FIRE]) return;
  Begin_NAD_Output_Table(document, STANDARD_EC3_1_2, 1);
  Print_NAD_Table_Text(document,
                       " 2.3(1)       Brandfall                     Teilsicherheitsbeiwert für\n");
  Print_Factor_Row(document, ",fi", ec3_1->gamma_M_fi, "mechanisches Versagen");
  End_NAD_Output_Table(document);
}

void Print_NAD_EC3_1_5_Table(FILE *document) {
  const NAD_EC3_Record *record = Get_NAD_EC3_Record();
  Select_EC3_Rule_Groups();
  if (!document || !record || !EC3_Rule_Groups[EC3_GROUP_PLATE_BUCKLING]) return;
  const NAD_EC3_8_Record *ec3_8 = &record->ec3_8;
  const int newer = EC3_New_Edition_Clauses;
  Begin_NAD_Output_Table(document, STANDARD_EC3_1_5, 1);
  Print_NAD_Table_Text(document, newer ? " 5.1(1)" : " 3.1(1)");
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
  Print_NAD_Table_Text(
      document, "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Schadenstoleranz\n",
      ec3_8->gamma_Mf_dt_low, ec3_8->gamma_Mf_dt_high);
  Print_NAD_Table_Text(document,
                       "              └╬\\Mf╬r = %-5.2lf    └╬\\Mf╬r = %-5.2lf    Versagen ohne "
                       "Vorankündigung\n",
                       ec3_8->gamma_Mf_sl_low, ec3_8->gamma_Mf_sl_high);
  End_NAD_Output_Table(document);
}

enum { STANDARD_EC3_1_8 = 13, STANDARD_EC3_6 = 27 };

void Write_EC3_Joints_NAD_Table(FILE *document) {
  const NAD_EC3_Record *record = Get_NAD_EC3_Record();
  Select_EC3_Rule_Groups();
  if (!document || !record || !EC3_Rule_Groups[EC3_GROUP_PARTIAL_FACTORS] ||
      !EC3_Rule_Groups[EC3_GROUP_JOINTS])
    return;
  const NAD_EC3_8_Record *ec3_8 = &record->ec3_8;
  Begin_NAD_Output_Table(document, STANDARD_EC3_1_8, 1);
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
  Print_NAD_Table_Text(
      document, " 7.5(1)       └╬\\M,ser╬r  = %-5.2lf               Teilsicherheitsbeiwert (GZG)\n",
      record->ec3_8.gamma_M_ser);
  End_NAD_Output_Table(document);
}

void Write_EC3_NAD_Tables(FILE *document) {
  if (!document || !Get_NAD_EC3_Record()) return;
  OLI_setMarginsCM(document, 1, 0.0f, 0.0f);
  Write_NAD_Output_Head(document);
  Print_NAD_EC3_1_Table(document);
  Write_EC3_Joints_NAD_Table(document);
  Print_NAD_EC3_1_5_Table(document);
  Write_EC3_Fatigue_NAD_Table(document);
  Write_EC3_Crane_NAD_Table(document);
}

// ---- EN 1992-1-1 ----------------------------------------------------------

// The constant of a value-or-function choice (form 1) or its formula.
static const char *By_Form(int form, const char *constant, const char *formula) {
  return form == 1 ? constant : formula;
}

static void Print_EC2_Partial_Factors(FILE *d, const NAD_EC2_Record *r) {
  const int *g = EC2_Rule_Groups;
  Print_NAD_Table_Text(d, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für "
                          "Beton und Betonstahl\n");
  Print_NAD_Table_Text(d,
                       "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        ständige und "
                       "vorübergehende Bemessungssituation\n",
                       r->gamma_c[0], r->gamma_s[0]);
  if (g[EC2_GROUP_FURTHER_SITUATIONS]) {
    static const char *const situations[3] = {"Bemessungssituation für Ermüdung",
                                              "Bemessungssituation für Erdbeben",
                                              "außergewöhnliche Bemessungssituation"};
    for (int i = 1; i < 4; i++)
      Print_NAD_Table_Text(d, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        %s\n",
                           r->gamma_c[i], r->gamma_s[i], situations[i - 1]);
  }
  Print_NAD_Table_Text(d,
                       " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand der "
                       "Gebrauchstauglichkeit\n",
                       r->gamma_c_ser, r->gamma_s_ser);
}

static void Print_EC2_Cover(FILE *d, const NAD_EC2_Record *r) {
  Print_NAD_Table_Text(
      d, " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in "
         "Abhängigkeit von der\n");
  Print_NAD_Table_Text(d,
                       "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse "
                       "C╬\\min,dur╬r [cm]\n",
                       r->exposure_names[0], r->c_min_dur[0], r->dc_dur_gamma[0]);
  Print_NAD_Table_Text(d,
                       " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: "
                       "additives Sicherheitselement úc╬\\dur,└╬r [cm]\n",
                       r->exposure_names[1], r->c_min_dur[1], r->dc_dur_gamma[1]);
  for (int i = 2; i < 12; i++)
    Print_NAD_Table_Text(d, "              %5s      %-5.2lf     %-5.2lf    \n",
                         r->exposure_names[i], r->c_min_dur[i], r->dc_dur_gamma[i]);
  Print_NAD_Table_Text(d,
                       " 4.4.1.2(7)   úc╬\\dur,st╬r  = %-5.2lf             Mindestbetondeckung: "
                       "Verwendung von rostfreiem Stahl [cm]\n",
                       r->dc_dur_st);
  Print_NAD_Table_Text(d,
                       " 4.4.1.2(8)   úc╬\\dur,add╬r = %-5.2lf             Mindestbetondeckung: "
                       "Beton mit zusätzlichem Schutz [cm]\n",
                       r->dc_dur_add);
  Print_NAD_Table_Text(d,
                       " 4.4.1.3(1)P  úc╬\\dev╬r     = %-5.2lf             Vorhaltemaß für die "
                       "Betondeckung [cm]\n",
                       r->dc_dev);
}

static void Print_EC2_Redistribution(FILE *d, const NAD_EC2_Record *r) {
  const double *k = r->k_redistribution;
  Print_NAD_Table_Text(
      d,
      " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur "
      "Ermittlung des erlaubten\n",
      k[0]);
  Print_NAD_Table_Text(d,
                       By_Form(r->form_k2, "              k╬\\2╬r = %-5.2lf                    ",
                               "              k╬\\2╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   "),
                       k[1]);
  Print_NAD_Table_Text(d, "            Umlagerungsverhältnisses\n");
  Print_NAD_Table_Text(d, "              k╬\\3╬r = %-5.2lf                                \n",
                       k[2]);
  Print_NAD_Table_Text(d,
                       By_Form(r->form_k4, "              k╬\\4╬r = %-5.2lf                    ",
                               "              k╬\\4╬r = %-5.2lf(0.6+0.0014/¥╬\\cu2╬r)   "),
                       k[3]);
  Print_NAD_Table_Text(d, "            \n");
  Print_NAD_Table_Text(d, "              k╬\\5╬r = %-5.2lf                                \n",
                       k[4]);
  Print_NAD_Table_Text(d, "              k╬\\6╬r = %-5.2lf                                \n",
                       k[5]);
}

static void Print_EC2_Slenderness(FILE *d, const NAD_EC2_Record *r) {
  if (r->form_lambda_lim == 1)
    Print_NAD_Table_Text(d, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  ",
                         r->lambda_lim_coeff);
  else if (r->variant)
    Print_NAD_Table_Text(d, " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 ");
  else
    Print_NAD_Table_Text(d, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           ",
                         r->lambda_lim_coeff);
  Print_NAD_Table_Text(d, "Grenzwert der Schlankheit für Einzeldruckglieder\n");
}

// 6.2.2 to 6.2.5 and 6.3.2: shear, torsion, flanges and interfaces.
static void Print_EC2_Shear(FILE *d, const NAD_EC2_Record *r) {
  const int *g = EC2_Rule_Groups;
  const int shear = g[10];
  const int buildings = g[EC2_GROUP_BUILDINGS];
  if (shear && buildings) {
    Print_NAD_Table_Text(d,
                         " 6.2.2(1)     C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur "
                         "Ermittlung des Querkraftwiderstandes\n",
                         r->C_Rdc_gamma_c);
    Print_NAD_Table_Text(d,
                         By_Form(r->form_v_min,
                                 "              Ã╬\\min╬r = %-5.3lf                  \n",
                                 "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r "
                                 "f╬\\ck╬r╬/1/2╬r  \n"),
                         r->v_min_coeff);
    Print_NAD_Table_Text(d, "              k╬\\1╬r = %-5.2lf                    \n", r->k1_shear);
  }
  if (shear) {
    Print_NAD_Table_Text(d,
                         By_Form(r->form_nu, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf                    ",
                                 " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "),
                         r->nu_shear);
    Print_NAD_Table_Text(d, "Festigkeitsabminderungsbeiwert für Querkraft\n");
  }
  if (g[11]) {
    Print_NAD_Table_Text(d,
                         By_Form(r->form_nu, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf                    ",
                                 " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "),
                         r->nu_torsion);
    Print_NAD_Table_Text(d, "Festigkeitsabminderungsbeiwert für Torsion\n");
  }
  if (shear && buildings) {
    Print_NAD_Table_Text(d,
                         " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der "
                         "Druckstrebenneigung\n",
                         r->min_cot_theta);
    Print_NAD_Table_Text(d,
                         "              max cot ░ = %-5.2lf             obere Grenze der "
                         "Druckstrebenneigung\n",
                         r->max_cot_theta);
    Print_NAD_Table_Text(d,
                         " 6.2.3(3)     Ó╬\\cw╬r = %-5.2lf                   Beiwert zur "
                         "Berücksichtigung des Spannungszustands im Druckgurt\n",
                         r->alpha_cw);
    Print_NAD_Table_Text(d,
                         By_Form(r->form_nu1, "              Ã╬\\1╬r = %-5.3lf                    ",
                                 "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "),
                         r->nu1);
    Print_NAD_Table_Text(d, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n");
  }
  if (shear && g[15]) {
    Print_NAD_Table_Text(d,
                         " 6.2.4(4)     cot ░╬\\fz╬r = %-5.2lf               Anschlüsse: "
                         "Druckstrebenneigung für Zuggurte\n",
                         r->cot_theta_f_tension);
    Print_NAD_Table_Text(d,
                         "              cot ░╬\\fd╬r = %-5.2lf               Anschlüsse: "
                         "Druckstrebenneigung für Druckgurte\n",
                         r->cot_theta_f_compression);
    Print_NAD_Table_Text(
        d,
        " 6.2.4(6)     k = %-5.2lf                     Anschlüsse: Beiwert für die "
        "aufnehmbare Zugspannung ohne\n",
        r->k_flanges);
    Print_NAD_Table_Text(d, "                                                        "
                            "Anschlussbewehrung\n");
  }
  if (shear && g[16]) {
    Print_NAD_Table_Text(d,
                         " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: "
                         "Rauhigkeitsbeiwerte für %se Fugen\n",
                         r->c_interface[0], r->mu_interface[0], r->nu_interface[0],
                         r->interface_names[0]);
    for (int i = 1; i < 4; i++)
      Print_NAD_Table_Text(
          d, "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n",
          r->c_interface[i], r->mu_interface[i], r->nu_interface[i], r->interface_names[i]);
  }
}

// 7.3.4 to 9.6.2: fatigue, cracks, deflections, spacing and reinforcement.
static void Print_EC2_Detailing(FILE *d, const NAD_EC2_Record *r) {
  const int *g = EC2_Rule_Groups;
  if (g[17]) {
    Print_NAD_Table_Text(d,
                         " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: "
                         "Sicherheitsbeiwert für die Einwirkungen\n",
                         r->gamma_F_fat);
    if (g[EC2_GROUP_BUILDINGS]) {
      Print_NAD_Table_Text(
          d,
          " 6.8.7(1)     k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur "
          "Ermittlung der Bemessungsfestigkeit des\n",
          r->k1_fatigue);
      Print_NAD_Table_Text(d, "                                                      Betons\n");
    }
  }
  if (g[18]) {
    Print_NAD_Table_Text(d,
                         " 7.3.4(3)     k╬\\3╬r = %-5.2lf                    Risse: Beiwert zur "
                         "Ermittlung des maximalen Rissabstands bei\n",
                         r->k3_crack);
    Print_NAD_Table_Text(d, "                                                   abgeschlossenem "
                            "Rissbild\n");
    Print_NAD_Table_Text(d,
                         "              k╬\\4╬r = %-5.3lf                    Risse: Beiwert zur "
                         "Ermittlung des maximalen Rissabstands bei\n",
                         r->k4_crack);
    Print_NAD_Table_Text(d, "                                                   abgeschlossenem "
                            "Rissbild\n");
  }
  if (g[19]) {
    Print_NAD_Table_Text(
        d,
        " 7.4.2(2)     K╬\\%-11.11s╬r = %-5.2lf          Verformungen ohne direkte "
        "Berechnung (Biegeschlankheit):\n",
        "Einfeld", r->K_system[0]);
    Print_NAD_Table_Text(d,
                         "              K╬\\%-11.11s╬r = %-5.2lf          Beiwert zur "
                         "Berücksichtigung des statischen Systems\n",
                         "Endfeld", r->K_system[1]);
    static const char *const systems[3] = {"Mittelfeld", "Flachdecke", "Kragträger"};
    for (int i = 0; i < 3; i++)
      Print_NAD_Table_Text(d, "              K╬\\%-11.11s╬r = %-5.2lf\n", systems[i],
                           r->K_system[i + 2]);
  }
  if (g[20]) {
    Print_NAD_Table_Text(d,
                         " 8.2(2)       k╬\\1╬r = %-5.2lf                    Stababstände: Beiwert "
                         "für den lichten Abstand zwischen\n",
                         r->k1_bar_spacing);
    Print_NAD_Table_Text(d, "                                                          parallelen "
                            "Betonstählen oder Stahllagen\n");
  }
  if (g[21]) {
    if (r->form_As_min_beams == 1) {
      Print_NAD_Table_Text(d, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            ",
                           r->As_min_beams);
    } else if (r->variant) {
      Print_NAD_Table_Text(d, " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               ");
    } else {
      Print_NAD_Table_Text(d, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n",
                           r->As_min_beams);
      Print_NAD_Table_Text(d, "                     ‗ 0.0013 b╬\\t╬r d          ");
    }
    Print_NAD_Table_Text(d, "Mindestbewehrung für Balken und Platten [cm²]\n");
  }
  if (g[22]) {
    Print_NAD_Table_Text(
        d,
        " 9.2.1.2(1)   ╗╬\\1╬r = %-5.2lf                    Mindeststützmomente an "
        "gelenkigen Endauflagern:\n",
        r->beta1);
    Print_NAD_Table_Text(d, "                                            Anteil des größten "
                            "Feldmoments am Stützmoment\n");
  }
  if (g[23]) {
    Print_NAD_Table_Text(d,
                         " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf                    Verankerung der "
                         "unteren Bewehrung an Endauflagern:\n",
                         r->beta2);
    Print_NAD_Table_Text(d, "                                            Mindestanteil der größten "
                            "Feldbewehrung an der unteren Bew.\n");
  }
  if (g[24]) {
    if (r->form_rho_w_min == 1)
      Print_NAD_Table_Text(d, " 9.2.2(5)     ╦╬\\w,min╬r = %-5.3lf                ",
                           r->rho_w_min_coeff);
    else if (r->variant)
      Print_NAD_Table_Text(d, " 9.2.2(5)     ╦╬\\w,min╬r s. NA-DE               ");
    else
      Print_NAD_Table_Text(d, " 9.2.2(5)     ╦╬\\w,min╬r = %5.3lf f╬\\ck╬r╬/1/2╬r / f╬\\yk╬r   ",
                           r->rho_w_min_coeff);
    Print_NAD_Table_Text(d, "Mindestbewehrungsgrad der Querkraftbewehrung\n");
  }
  if (g[25] && g[EC2_GROUP_BUILDINGS]) {
    Print_NAD_Table_Text(d,
                         By_Form(r->form_As_min_columns,
                                 " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        ",
                                 " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r"),
                         r->As_min_columns);
    if (r->rho_min_columns > 0.0001)
      Print_NAD_Table_Text(d, "\n                     ‗ %-5.3lf A╬\\c╬r     ", r->rho_min_columns);
    Print_NAD_Table_Text(d, "        Mindestbewehrung für Stützen [cm²]\n");
  }
  if (g[26]) {
    if (r->form_As_vmin_walls == 1)
      Print_NAD_Table_Text(d, " 9.6.2(1)     A╬\\s,vmin╬r = %-5.2lf               ",
                           r->As_vmin_walls);
    else if (r->variant)
      Print_NAD_Table_Text(d, " 9.6.2(1)     A╬\\s,vmin╬r s. NA-DE              ");
    else
      Print_NAD_Table_Text(d, " 9.6.2(1)     A╬\\s,vmin╬r = %5.3lf A╬\\c╬r            ",
                           r->As_vmin_walls);
    Print_NAD_Table_Text(d, "Vertikale Mindestbewehrung für Wände [cm²]\n");
  }
}

// Chapters 11 and 12: lightweight and plain concrete.
static void Print_EC2_Special_Concrete(FILE *d, const NAD_EC2_Record *r) {
  const int *g = EC2_Rule_Groups;
  if (g[4]) {
    Print_NAD_Table_Text(d,
                         " 11.3.5(1)    Ó╬\\lcc╬r = %-5.2lf                  Leichtbeton: "
                         "Abminderungsbeiwert für die Betondruckfestigkeit\n",
                         r->alpha_lcc);
    Print_NAD_Table_Text(d,
                         " 11.3.5(2)    Ó╬\\lct╬r = %-5.2lf                  Leichtbeton: "
                         "Abminderungsbeiwert für die Betonzugfestigkeit\n",
                         r->alpha_lct);
  }
  if (g[14]) {
    Print_NAD_Table_Text(d,
                         " 11.6.1(1)    C╬\\lRd,c╬r = %4.2lf / └╬\\c╬r            Leichtbeton: "
                         "Beiwerte zur Ermittlung des Querkraftwiderstandes\n",
                         r->C_lRdc_gamma_c);
    Print_NAD_Table_Text(d,
                         By_Form(r->form_vl_min,
                                 "              Ã╬\\l,min╬r = %-5.3lf                ",
                                 "              Ã╬\\l,min╬r = %6.4lf k╬/3/2╬r f╬\\lck╬r╬/1/2╬r  "),
                         r->vl_min_coeff);
    Print_NAD_Table_Text(d, "             \n");
    Print_NAD_Table_Text(d, "              k╬\\l1╬r = %4.2lf                                 \n",
                         r->kl1);
    Print_NAD_Table_Text(d,
                         By_Form(r->form_nul,
                                 " 11.6.1(2)    Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 ",
                                 " 11.6.1(2)    Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  "),
                         r->nul_shear);
    Print_NAD_Table_Text(d, "Leichtbeton: Festigkeitsabminderungsbeiwert für Querkraft\n");
  }
  if (g[12]) {
    Print_NAD_Table_Text(d,
                         By_Form(r->form_nul,
                                 "              Ã╬\\l╬r = %-5.3lf ┴╬\\1╬r                 ",
                                 "              Ã╬\\l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250)  "),
                         r->nul_torsion);
    Print_NAD_Table_Text(d, "Leichtbeton: Festigkeitsabminderungsbeiwert für Torsion\n");
  }
  if (g[14]) {
    Print_NAD_Table_Text(d,
                         By_Form(r->form_nu1l,
                                 " 11.6.2(1)    Ã╬\\1l╬r = %-5.3lf ┴╬\\1╬r                ",
                                 " 11.6.2(1)    Ã╬\\1l╬r = %5.3lf ┴╬\\1╬r (1 - f╬\\lck╬r/250) "),
                         r->nu1l);
    Print_NAD_Table_Text(d, "Leichtbeton: Beiwert zur Ermittlung der maximalen\n");
    Print_NAD_Table_Text(d, "                                                         "
                            "Querkrafttragfähigkeit\n");
  }
  if (g[5]) {
    Print_NAD_Table_Text(d,
                         " 12.3.1(1)    Ó╬\\cc,pl╬r = %-5.2lf                unbew.Beton: "
                         "Abminderungsbeiwert für die Betondruckfestigkeit\n",
                         r->alpha_cc_pl);
    Print_NAD_Table_Text(d,
                         "              Ó╬\\ct,pl╬r = %-5.2lf                unbew.Beton: "
                         "Abminderungsbeiwert für die Betonzugfestigkeit\n",
                         r->alpha_ct_pl);
  }
  if (g[13]) {
    if (r->variant)
      Print_NAD_Table_Text(d,
                           " 12.6.3(2)    k╬\\p╬r s. NA-DE                   unbew.Beton: Beiwert "
                           "zur Ermittlung der Bemessungsspannung\n");
    else
      Print_NAD_Table_Text(
          d,
          " 12.6.3(2)    k╬\\p╬r = %-5.2lf                    unbew.Beton: Beiwert "
          "zur Ermittlung der Bemessungsspannung\n",
          r->k_p);
    Print_NAD_Table_Text(d, "                                                         bei der "
                            "Querkraftbemessung\n");
  }
}

void Write_EC2_NAD_Table(FILE *document) {
  const NAD_EC2_Record *r = Get_NAD_EC2_Record();
  if (!document || !r) return;
  Select_EC2_Rule_Groups();
  const int *g = EC2_Rule_Groups;
  const int buildings = g[EC2_GROUP_BUILDINGS];
  FILE *d = document;
  Begin_NAD_Output_Table(d, STANDARD_EC2_1_1, 1);
  if (buildings && g[EC2_GROUP_PARTIAL_FACTORS]) Print_EC2_Partial_Factors(d, r);
  if (buildings && g[2])
    Print_NAD_Table_Text(d,
                         " 3.1.6(1)P    Ó╬\\cc╬r = %-5.2lf                   Abminderungsbeiwert "
                         "für die Betondruckfestigkeit\n",
                         r->alpha_cc);
  if (buildings && g[3])
    Print_NAD_Table_Text(d,
                         " 3.1.6(2)P    Ó╬\\ct╬r = %-5.2lf                   Abminderungsbeiwert "
                         "für die Betonzugfestigkeit\n",
                         r->alpha_ct);
  if (g[6]) Print_EC2_Cover(d, r);
  if (g[32])
    Print_NAD_Table_Text(d,
                         " 5.2(6)       ░╬\\0╬r = 1/%-5.0lf                  Imperfektion: "
                         "Grundwert der Schiefstellung\n",
                         r->theta0_denominator);
  if (g[7]) Print_EC2_Redistribution(d, r);
  if (g[8]) Print_EC2_Slenderness(d, r);
  if (g[9]) {
    Print_NAD_Table_Text(
        d,
        " 5.8.6(3)     └╬\\cE╬r = %-5.2lf                   Teilsicherheitsbeiwert "
        "für den E-Modul beim Nachweis\n",
        r->gamma_cE);
    Print_NAD_Table_Text(d,
                         "                                            der Knicksicherheit (Th. II. "
                         "O. im Zust. 2)\n");
  }
  Print_EC2_Shear(d, r);
  Print_EC2_Detailing(d, r);
  Print_EC2_Special_Concrete(d, r);
  End_NAD_Output_Table(d);
}
