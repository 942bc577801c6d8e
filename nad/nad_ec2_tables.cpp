// Tables of the nationally determined EN 1992 parameters in the output list:
// which concrete values of the active set the current program applies.
#include "nad/nad_ec2_tables.h"

#include <cstdio>

#include "nad/nad_app.h"
#include "nad/nad_ec2.h"
#include "nad/nad_sets.h"
#include "nad/nad_sheet.h"

// Turns the active EN 1992 record into table rows, one or more for each parameter a country may
// set. Write_EC2_NAD_Tables drives the run: it prints the head block, selects the rule groups and
// then writes the general table followed by the fire and bridge tables when their groups are on.
// The writers fetch the record themselves and read the shared flags in EC2_Rule_Groups, so the
// selection must come before the flags are tested. Rows that also have a bridge version pass
// through common helpers, which receive the clause text and the values as arguments.
enum { STANDARD_EC2_1_1 = 4, STANDARD_EC2_1_2 = 10, STANDARD_EC2_2 = 21 };

// Positions in EC2_Rule_Groups, which must agree with the order in which the selection fills that
// array. Other groups are addressed by plain number in the code below; fatigue is used both ways,
// as EC2_GROUP_FATIGUE for bridges and as g[17] in Print_EC2_Detailing, so a renumbering has to
// reach both.
enum {
  EC2_GROUP_ALPHA_CC = 2, // also the stress limits of bridges
  EC2_GROUP_ALPHA_CT = 3,
  EC2_GROUP_SHEAR = 10,
  EC2_GROUP_FATIGUE = 17,
  EC2_GROUP_COLUMNS = 25,
  EC2_GROUP_FIRE_SECTION = 28,
  EC2_GROUP_FIRE_MOMENT = 29
};

// The constant of a value-or-function choice (form 1) or its formula.
static const char *By_Form(int form, const char *constant, const char *formula) {
  // The result is used as a format string and both choices receive the same argument, so each text
  // must hold exactly one real conversion. A form other than 1 selects the formula.
  return form == 1 ? constant : formula;
}

// 2.4.2.4(1): gamma_c and gamma_s of the persistent situation and, with the
// further situations in use, of fatigue, earthquake and accidental.
static void Print_EC2_Design_Situations(FILE *d, const double *gamma_c, const double *gamma_s) {
  // The heading takes the clause number and the description, which leaves the rows below free to
  // name their design situation.
  Print_NAD_Table_Text(d, " 2.4.2.4(1)                                 Teilsicherheitsbeiwerte für "
                          "Beton und Betonstahl\n");
  static const char *const situations[4] = {
      "ständige und vorübergehende Bemessungssituation", "Bemessungssituation für Ermüdung",
      "Bemessungssituation für Erdbeben", "außergewöhnliche Bemessungssituation"};
  // Without the further situations only index 0, the persistent one, is printed. With them the
  // loop reads indexes 0 to 3, so both factor arrays need four entries in the order of the names
  // above.
  const int count = EC2_Rule_Groups[EC2_GROUP_FURTHER_SITUATIONS] ? 4 : 1;
  for (int i = 0; i < count; i++)
    Print_NAD_Table_Text(d, "              └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        %s\n",
                         gamma_c[i], gamma_s[i], situations[i]);
}

// 3.1.6: alpha_cc or alpha_ct ("cc"/"ct") behind its clause.
static void Print_EC2_Strength_Factor(FILE *d, const char *clause, const char *index, double alpha,
                                      const char *strength) {
  // The clause is passed through %s, not as the format itself, and brings its own padding. The
  // clause texts of the building and bridge tables have equal width, which keeps the symbols in
  // the same column.
  Print_NAD_Table_Text(d, "%s", clause);
  Print_NAD_Table_Text(d, "Ó╬\\%s╬r = %-5.2lf                   Abminderungsbeiwert für die %s\n",
                       index, alpha, strength);
}

// 6.8.7: k1 of the fatigue strength behind its clause.
static void Print_EC2_Fatigue_Strength(FILE *d, const char *clause, double k1) {
  Print_NAD_Table_Text(d, "%s", clause);
  Print_NAD_Table_Text(d,
                       "k╬\\1╬r = %-5.2lf                    Ermüdung: Beiwert zur Ermittlung der "
                       "Bemessungsfestigkeit des\n",
                       k1);
  // Second line of the description begun above; it is pure text and carries no value.
  Print_NAD_Table_Text(d, "                                                      Betons\n");
}

// Prints twelve exposure classes from three parallel arrays, so index i must mean the same class
// in the names, the minimum cover and the safety element. The single values for stainless steel,
// additional protection and the allowance follow as rows of their own.
static void Print_EC2_Cover(FILE *d, const NAD_EC2_Record *r) {
  Print_NAD_Table_Text(
      d, " 4.4.1.2(5)   Exp.Kl.  C╬\\min,dur╬r  úc╬\\dur,└╬r    Mindestbetondeckung in "
         "Abhängigkeit von der\n");
  // Classes 0 and 1 stand outside the loop because their rows also carry clause numbers or
  // description text. The text belongs to the table layout, not to the class printed beside it.
  Print_NAD_Table_Text(d,
                       "              %5s      %-5.2lf     %-5.2lf    Expositionsklasse "
                       "C╬\\min,dur╬r [cm]\n",
                       r->exposure_names[0], r->c_min_dur[0], r->dc_dur_gamma[0]);
  Print_NAD_Table_Text(d,
                       " 4.4.1.2(6)   %5s      %-5.2lf     %-5.2lf    Mindestbetondeckung: "
                       "additives Sicherheitselement úc╬\\dur,└╬r [cm]\n",
                       r->exposure_names[1], r->c_min_dur[1], r->dc_dur_gamma[1]);
  // Starts at 2 because the first two classes are already out; the rows up to index 11 have no
  // text of their own.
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

// Prints k1 to k6 from a zero-based array, so k[0] is k1 and k[5] is k6. Only k2 and k4 can be
// formulas: their value is then the factor in front of the bracket, and a k[1] of 1.25 appears as
// 1.25(0.6+0.0014/...) instead of the plain constant 1.25.
static void Print_EC2_Redistribution(FILE *d, const NAD_EC2_Record *r) {
  const double *k = r->k_redistribution;
  Print_NAD_Table_Text(
      d,
      " 5.5(4)       k╬\\1╬r = %-5.2lf                    Umlagerung: Beiwerte zur "
      "Ermittlung des erlaubten\n",
      k[0]);
  // Neither variant ends the line. The following call adds the rest of the description and the
  // line break, so the two calls must stay together.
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
  // Ends the k4 row, which has no description to add.
  Print_NAD_Table_Text(d, "            \n");
  Print_NAD_Table_Text(d, "              k╬\\5╬r = %-5.2lf                                \n",
                       k[4]);
  Print_NAD_Table_Text(d, "              k╬\\6╬r = %-5.2lf                                \n",
                       k[5]);
}

// Chooses among three ways to state the slenderness limit. A constant (form 1) wins over
// everything else; otherwise a nonzero variant prints a reference to the German annex without a
// number, and the remaining case prints the coefficient over the root of n. A coefficient of 20
// thus reads 20.00 in the first case and 20.00 / n to the power 1/2 in the last.
static void Print_EC2_Slenderness(FILE *d, const NAD_EC2_Record *r) {
  if (r->form_lambda_lim == 1)
    Print_NAD_Table_Text(d, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf                  ",
                         r->lambda_lim_coeff);
  else if (r->variant)
    Print_NAD_Table_Text(d, " 5.8.3.1(1)   ┼╬\\lim╬r s. NA-DE                 ");
  else
    Print_NAD_Table_Text(d, " 5.8.3.1(1)   ┼╬\\lim╬r = %-5.2lf / n╬/1/2╬r           ",
                         r->lambda_lim_coeff);
  // Shared end of the row: each branch above leaves the line open at the description column.
  Print_NAD_Table_Text(d, "Grenzwert der Schlankheit für Einzeldruckglieder\n");
}

// 6.2.2(1) or (101): C_Rd,c, v_min as constant or formula, and k1.
static void Print_EC2_Shear_Resistance(FILE *d, const char *clause, double C_Rdc, int form_v_min,
                                       double v_min, double k1) {
  Print_NAD_Table_Text(d, "%s", clause);
  // The value printed is the numerator only; the division by gamma_c is part of the text. For 0.18
  // the row shows 0.18 / gamma_c, not the quotient of about 0.12 that results with a gamma_c of
  // 1.5.
  Print_NAD_Table_Text(d,
                       "C╬\\Rd,c╬r = %5.2lf / └╬\\c╬r            Beiwerte zur Ermittlung des "
                       "Querkraftwiderstandes\n",
                       C_Rdc);
  // The constant is shown with three decimals and the formula coefficient with four, since a
  // coefficient such as 0.0525 would lose its last digit at three. Here too gamma_c stays in the
  // text and is not divided out.
  Print_NAD_Table_Text(d,
                       By_Form(form_v_min, "              Ã╬\\min╬r = %-5.3lf                  \n",
                               "              Ã╬\\min╬r = %6.4lf/└╬\\c╬r k╬/3/2╬r "
                               "f╬\\ck╬r╬/1/2╬r  \n"),
                       v_min);
  Print_NAD_Table_Text(d, "              k╬\\1╬r = %-5.2lf                    \n", k1);
}

// 6.2.3: the strut inclination limits, alpha_cw behind its clause and nu1.
static void Print_EC2_Strut_Rows(FILE *d, const char *alpha_cw_clause, double min_cot,
                                 double max_cot, double alpha_cw, int form_nu1, double nu1) {
  // Both inclination limits are given as cotangents, so the smaller number belongs to the steeper
  // strut. Their clause number is fixed, while the one of alpha_cw below comes from the caller
  // because the bridge part numbers it differently.
  Print_NAD_Table_Text(d,
                       " 6.2.3(2)     min cot ░ = %-5.2lf             untere Grenze der "
                       "Druckstrebenneigung\n",
                       min_cot);
  Print_NAD_Table_Text(d,
                       "              max cot ░ = %-5.2lf             obere Grenze der "
                       "Druckstrebenneigung\n",
                       max_cot);
  Print_NAD_Table_Text(d, "%s", alpha_cw_clause);
  Print_NAD_Table_Text(d,
                       "Ó╬\\cw╬r = %-5.2lf                   Beiwert zur Berücksichtigung des "
                       "Spannungszustands im Druckgurt\n",
                       alpha_cw);
  // As a formula, nu1 is the factor before (1 - f_ck/250). With a factor of 0.6 and an f_ck of 50
  // the stated rule gives 0.6 times 0.8, or 0.48, but the row shows only 0.600 and the bracket.
  // The line is closed by the next call.
  Print_NAD_Table_Text(d,
                       By_Form(form_nu1, "              Ã╬\\1╬r = %-5.3lf                    ",
                               "              Ã╬\\1╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "),
                       nu1);
  Print_NAD_Table_Text(d, "Beiwert zur Ermittlung der maximalen Querkrafttragfähigkeit\n");
}

// 9.5.2(2): A_s,min of columns as constant or formula, with its lower bound
// only when one is given.
static void Print_EC2_Column_Reinforcement(FILE *d, int form, double As_min, double lower_bound) {
  // A constant is an area in cm², while in the formula the same argument is the factor before
  // N_Ed/f_yd. The line stays open because a lower bound may still have to follow.
  Print_NAD_Table_Text(d,
                       By_Form(form, " 9.5.2(2)     A╬\\s,min╬r = %-5.2lf        ",
                               " 9.5.2(2)     A╬\\s,min╬r = %5.3lf N╬\\Ed╬r/f╬\\yd╬r"),
                       As_min);
  // The bound begins with a line break and moves the description to a second line. With 0.002 the
  // output is the A_s,min line, then the bound 0.002 A_c with the description behind it; with 0
  // the description follows directly on the first line. The threshold treats a stored zero as no
  // bound.
  if (lower_bound > 0.0001)
    Print_NAD_Table_Text(d, "\n                     ‗ %-5.3lf A╬\\c╬r     ", lower_bound);
  Print_NAD_Table_Text(d, "        Mindestbewehrung für Stützen [cm²]\n");
}

// 6.2.2 to 6.2.5 and 6.3.2: shear, torsion, flanges and interfaces.
static void Print_EC2_Shear(FILE *d, const NAD_EC2_Record *r) {
  const int *g = EC2_Rule_Groups;
  const int shear = g[EC2_GROUP_SHEAR];
  const int buildings = g[EC2_GROUP_BUILDINGS];
  // Needs the building group as well, because the bridge table prints its own version of this row
  // from the br_ values. The strut rows further down follow the same rule.
  if (shear && buildings)
    Print_EC2_Shear_Resistance(d, " 6.2.2(1)     ", r->C_Rdc_gamma_c, r->form_v_min, r->v_min_coeff,
                               r->k1_shear);
  // These rows have no counterpart in the bridge table, so they appear for shear in general,
  // whether or not buildings are in use.
  if (shear) {
    Print_NAD_Table_Text(d,
                         By_Form(r->form_nu, " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf                    ",
                                 " 6.2.2(6)     Ã╬\\V╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "),
                         r->nu_shear);
    Print_NAD_Table_Text(d, "Festigkeitsabminderungsbeiwert für Querkraft\n");
  }
  // Torsion has its own group and can appear without the shear rows. It shares form_nu with shear,
  // so constant or formula is one decision for both although the two values are separate.
  if (g[11]) {
    Print_NAD_Table_Text(d,
                         By_Form(r->form_nu, " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf                    ",
                                 " 6.3.2(4)     Ã╬\\T╬r = %-5.3lf(1 - f╬\\ck╬r/250)       "),
                         r->nu_torsion);
    Print_NAD_Table_Text(d, "Festigkeitsabminderungsbeiwert für Torsion\n");
  }
  if (shear && buildings)
    Print_EC2_Strut_Rows(d, " 6.2.3(3)     ", r->min_cot_theta, r->max_cot_theta, r->alpha_cw,
                         r->form_nu1, r->nu1);
  // Flange connections count only together with shear; the group flag alone prints nothing. The
  // two cotangents are for tension and compression flanges, in that order.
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
    // The first joint type is printed alone since its row holds the clause and the description.
    // The names are stems without an ending and the format appends an e: a stored "glatt" becomes
    // "glatte Fugen".
    Print_NAD_Table_Text(d,
                         " 6.2.5(1)     c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf  Fugen: "
                         "Rauhigkeitsbeiwerte für %se Fugen\n",
                         r->c_interface[0], r->mu_interface[0], r->nu_interface[0],
                         r->interface_names[0]);
    // Types 1 to 3 complete the four entries of the three coefficient arrays, each read at the
    // same index as its name.
    for (int i = 1; i < 4; i++)
      Print_NAD_Table_Text(
          d, "              c = %-4.2lf, ã = %-4.2lf, Ã = %-4.2lf         %se Fugen\n",
          r->c_interface[i], r->mu_interface[i], r->nu_interface[i], r->interface_names[i]);
  }
}

// 7.3.4 to 9.6.2: fatigue, cracks, deflections, spacing and reinforcement.
static void Print_EC2_Detailing(FILE *d, const NAD_EC2_Record *r) {
  const int *g = EC2_Rule_Groups;
  // The load factor is printed for any program with fatigue checks, the concrete strength factor
  // only for buildings. Bridges get the latter from br_k1_fatigue in their own table.
  if (g[17]) {
    Print_NAD_Table_Text(d,
                         " 6.8.4(1)     └╬\\F,fat╬r = %-5.2lf                Ermüdung: "
                         "Sicherheitsbeiwert für die Einwirkungen\n",
                         r->gamma_F_fat);
    if (g[EC2_GROUP_BUILDINGS]) Print_EC2_Fatigue_Strength(d, " 6.8.7(1)     ", r->k1_fatigue);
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
    // The name is padded and cut to 11 characters, which keeps the equals signs aligned: "Einfeld"
    // with 7 letters gets 4 blanks. The first two systems are written out because their rows also
    // carry the two lines of description.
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
    // The names start at the third system, hence the offset: systems[0] belongs to K_system[2] and
    // systems[2] to K_system[4]. A new system needs both arrays extended.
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
    // A constant is an area in cm² and is labelled so. In the formula case the same field is the
    // factor before f_ctm/f_yk b_t d, for example 0.26, so the form decides what the number means.
    if (r->form_As_min_beams == 1) {
      Print_NAD_Table_Text(d, " 9.2.1.1(1)   A╬\\s,min╬r = %-5.2lf cm²            ",
                           r->As_min_beams);
    } else if (r->variant) {
      Print_NAD_Table_Text(d, " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               ");
    } else {
      Print_NAD_Table_Text(d, " 9.2.1.1(1)   A╬\\s,min╬r = %5.2lf f╬\\ctm╬r/f╬\\yk╬r b╬\\t╬r d\n",
                           r->As_min_beams);
      // The second line gives the lower bound of the formula. Its 0.0013 is part of the text and
      // does not come from the record.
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
    // With the formula the field is the factor before the root of f_ck over f_yk: a factor of
    // 0.08, an f_ck of 25 and an f_yk of 500 stand for 0.08 times 5 / 500, or 0.0008. Only the
    // factor is printed, with three decimals, so it reads 0.080.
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
  // The bridge table prints the same clause from its br_ values, so this row is kept to buildings.
  if (g[EC2_GROUP_COLUMNS] && g[EC2_GROUP_BUILDINGS])
    Print_EC2_Column_Reinforcement(d, r->form_As_min_columns, r->As_min_columns,
                                   r->rho_min_columns);
  if (g[26]) {
    // The formula case states a share of the concrete area: 0.002 means 0.2 percent of A_c. The
    // constant case reads the same field as an area.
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
  // Lightweight concrete comes first, then plain concrete. Its shear group is tested twice because
  // the torsion row has to stand between the clauses 11.6.1 and 11.6.2.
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
    // Closes the v_l,min row, which both of its variants leave open.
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
  // Carries no clause number of its own, as it continues 11.6.1(2) from the shear block above. It
  // shares form_nul with the shear value, so both are constants or both are formulas.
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
    // Here the variant alone decides, as k_p has no form field. With a nonzero variant the
    // reference to the German annex replaces the number and k_p is not read.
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

// Writes the EN 1992-1-1 table. Values that also exist in a bridge version are printed only when
// the building group is on; the others depend on their own group alone. The calls follow the
// clause order of the standard, which is the order the rows have in the list.
void Write_EC2_NAD_Table(FILE *document) {
  const NAD_EC2_Record *r = Get_NAD_EC2_Record();
  // Leaves before the table is opened, so a missing record produces neither a heading nor an
  // unfinished table.
  if (!document || !r) return;
  // Refreshes the flags here because this function can also be called on its own. The flags are
  // shared, so the helpers below and later calls of the fire and bridge writers see the same
  // selection.
  Select_EC2_Rule_Groups();
  const int *g = EC2_Rule_Groups;
  const int buildings = g[EC2_GROUP_BUILDINGS];
  FILE *d = document;
  Begin_NAD_Output_Table(d, STANDARD_EC2_1_1, 1);
  if (buildings && g[EC2_GROUP_PARTIAL_FACTORS]) {
    Print_EC2_Design_Situations(d, r->gamma_c, r->gamma_s);
    // The serviceability factors are not part of the situation arrays and do not depend on the
    // further situations; they follow whenever the partial factors are shown.
    Print_NAD_Table_Text(d,
                         " 2.4.2.4(2)   └╬\\c╬r = %-5.2lf  └╬\\s╬r = %-5.2lf        Grenzzustand "
                         "der Gebrauchstauglichkeit\n",
                         r->gamma_c_ser, r->gamma_s_ser);
  }
  if (buildings && g[EC2_GROUP_ALPHA_CC])
    Print_EC2_Strength_Factor(d, " 3.1.6(1)P    ", "cc", r->alpha_cc, "Betondruckfestigkeit");
  if (buildings && g[EC2_GROUP_ALPHA_CT])
    Print_EC2_Strength_Factor(d, " 3.1.6(2)P    ", "ct", r->alpha_ct, "Betonzugfestigkeit");
  if (g[6]) Print_EC2_Cover(d, r);
  // The record holds the denominator of the inclination, printed without decimals: 200 gives
  // 1/200.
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

// Unlike the EN 1992-1-1 writer it does not select the groups itself, so a direct call works with
// whatever the last selection left. All three conditions are tested before the table is opened.
void Write_EC2_Fire_NAD_Table(FILE *document) {
  const NAD_EC2_Record *r = Get_NAD_EC2_Record();
  const int *g = EC2_Rule_Groups;
  if (!document || !r || !g[EC2_GROUP_FIRE]) return;
  FILE *d = document;
  Begin_NAD_Output_Table(d, STANDARD_EC2_1_2, 0);
  Print_NAD_Table_Text(d,
                       " 2.3(2)       └╬\\M,fi╬r = %-5.2lf                 "
                       "Materialsicherheitsbeiwert\n",
                       r->gamma_M_fi);
  // A class of 1 prints X and any other value prints N. Both texts are exactly 16 characters long,
  // matching the field width, so the description keeps its column.
  Print_NAD_Table_Text(d,
                       " 3.2.3(5)     Klasse %16s       Betonstahl-Klasse zur Beschreibung der "
                       "Spannungs-Dehnungs-\n",
                       r->fire_steel_class == 1 ? "X (Tabelle 3.2b)" : "N (Tabelle 3.2a)");
  Print_NAD_Table_Text(d, "                                            beziehung bei erhöhten "
                          "Temperaturen\n");
  // Choice 1 leaves the conductivity to the design options and prints no number. Otherwise the row
  // states an interpolation between the lower and upper limit: a factor of 0 gives the lower
  // limit, 1 the upper and 0.5 the middle.
  if (r->lambda_c_choice == 1) {
    Print_NAD_Table_Text(d, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\co╬r oder ┼╬\\cu╬r             ");
    Print_NAD_Table_Text(d, "thermische Leitfähigkeit des Betons\n");
    Print_NAD_Table_Text(d, "              s. Bemessungsoptionen         ┼╬\\co╬r oberer "
                            "Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n");
  } else {
    Print_NAD_Table_Text(d, " 3.3.3(1)     ┼╬\\c╬r = ┼╬\\cu╬r + %5.3lf (┼╬\\co╬r-┼╬\\cu╬r)    ",
                         r->lambda_c_factor);
    Print_NAD_Table_Text(d, "thermische Leitfähigkeit des Betons\n");
    Print_NAD_Table_Text(d, "                                            ┼╬\\co╬r oberer "
                            "Grenzwert, ┼╬\\cu╬r unterer Grenzwert n. 3.3.3(2)\n");
  }
  Print_NAD_Table_Text(d,
                       " 6.1(5)       Klasse %1d (Tabelle 6.1N)       hochfester Beton: "
                       "Beton-Klasse zur Beschreibung der\n",
                       r->hsc_class);
  Print_NAD_Table_Text(d, "                                                              "
                          "Festigkeitsreduktion\n");
  // The two high-strength concrete values have separate groups, so either row can appear without
  // the other; the rows above are common to the whole fire part.
  if (g[EC2_GROUP_FIRE_SECTION])
    Print_NAD_Table_Text(d,
                         " 6.4.2.1(3)   k = %-5.3lf                     hochfester Beton: Beiwert "
                         "für die Querschnittsreduktion\n",
                         r->k_hsc);
  if (g[EC2_GROUP_FIRE_MOMENT]) {
    Print_NAD_Table_Text(d,
                         " 6.4.2.2(2)   k╬\\m╬r = %-5.3lf                    hochfester Beton: "
                         "Beiwert für die Momententragfähigkeit\n",
                         r->k_m_hsc);
    Print_NAD_Table_Text(d, "                                                              "
                            "bei Brandbeanspruchung in der Zugzone\n");
  }
  End_NAD_Output_Table(d);
}

// 5.10.9(1)P: scatter of the prestressing force, pre- and post-tensioned.
static void Print_EC2_Prestress_Scatter(FILE *d, const NAD_EC2_Record *r) {
  // Each row pairs the upper and lower factor on the characteristic prestressing force. The first
  // is for pretensioned or unbonded tendons, the second for tendons bonded afterwards.
  Print_NAD_Table_Text(d, " 5.10.9(1)P                                 Streuung der "
                          "Vorspannkraft\n");
  Print_NAD_Table_Text(d,
                       "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Sofortiger oder "
                       "ohne Verbund\n",
                       r->r_sup_pre, r->r_inf_pre);
  Print_NAD_Table_Text(d,
                       "              P╬\\sup╬r = %-5.2lf  P╬\\inf╬r = %-5.2lf    Nachträglicher "
                       "Verbund\n",
                       r->r_sup_post, r->r_inf_post);
}

// 7.2: the stress limits k1 to k5 of bridges.
static void Print_EC2_Stress_Limits(FILE *d, const double *k) {
  // Expects five values with k[0] as k1. Only the concrete stress limit has a bridge clause
  // number; the other four keep the number of the general part.
  Print_NAD_Table_Text(d,
                       " 7.2(102)     k╬\\1╬r = %-5.2lf                    Beiwert zur Ermittlung "
                       "der zul. Betondruckspannung\n",
                       k[0]);
  Print_NAD_Table_Text(d,
                       " 7.2(3)       k╬\\2╬r = %-5.2lf                    Beiwert zur Ermittlung "
                       "der Betondruckspannung für\n",
                       k[1]);
  Print_NAD_Table_Text(d, "                                                        lineares "
                          "Kriechen\n");
  Print_NAD_Table_Text(d,
                       " 7.2(3)       k╬\\3╬r = %-5.2lf                    Beiwert zur Ermittlung "
                       "der Stahlspannung\n",
                       k[2]);
  Print_NAD_Table_Text(d,
                       " 7.2(3)       k╬\\4╬r = %-5.2lf                    Beiwert zur Ermittlung "
                       "der Stahlspannung für\n",
                       k[3]);
  Print_NAD_Table_Text(d, "                                                        indirekte "
                          "Einwirkungen\n");
  Print_NAD_Table_Text(d,
                       " 7.2(3)       k╬\\5╬r = %-5.2lf                    Beiwert zur Ermittlung "
                       "der Spannstahlspannung\n",
                       k[4]);
}

// Prints the bridge counterparts of the building rows through the same helpers, fed with the br_
// fields. Like the fire writer it relies on an earlier selection of the groups and returns before
// opening the table when there is nothing to print.
void Write_EC2_Bridge_NAD_Table(FILE *document) {
  const NAD_EC2_Record *r = Get_NAD_EC2_Record();
  const int *g = EC2_Rule_Groups;
  if (!document || !r || !g[EC2_GROUP_BRIDGES]) return;
  FILE *d = document;
  Begin_NAD_Output_Table(d, STANDARD_EC2_2, 0);
  if (g[EC2_GROUP_PARTIAL_FACTORS]) {
    // Reuses the building layout including its clause number, and with it the switch between one
    // and four situations. The scatter of the prestressing force hangs on the same group and
    // appears in this table only.
    Print_EC2_Design_Situations(d, r->br_gamma_c, r->br_gamma_s);
    Print_EC2_Prestress_Scatter(d, r);
  }
  if (g[EC2_GROUP_ALPHA_CC])
    Print_EC2_Strength_Factor(d, " 3.1.6(101)P  ", "cc", r->br_alpha_cc, "Betondruckfestigkeit");
  if (g[EC2_GROUP_ALPHA_CT])
    Print_EC2_Strength_Factor(d, " 3.1.6(102)P  ", "ct", r->br_alpha_ct, "Betonzugfestigkeit");
  if (g[EC2_GROUP_SHEAR]) {
    Print_EC2_Shear_Resistance(d, " 6.2.2(101)   ", r->br_C_Rdc_gamma_c, r->br_form_v_min,
                               r->br_v_min_coeff, r->br_k1_shear);
    Print_EC2_Strut_Rows(d, " 6.2.3(103)   ", r->br_min_cot_theta, r->br_max_cot_theta,
                         r->br_alpha_cw, r->br_form_nu1, r->br_nu1);
  }
  if (g[EC2_GROUP_FATIGUE]) Print_EC2_Fatigue_Strength(d, " 6.8.7(101)   ", r->br_k1_fatigue);
  // Uses the alpha_cc group a second time: the stress limits have no flag of their own, but must
  // follow the shear and fatigue rows to stay in clause order.
  if (g[EC2_GROUP_ALPHA_CC]) Print_EC2_Stress_Limits(d, r->br_k_stress);
  if (g[EC2_GROUP_COLUMNS])
    Print_EC2_Column_Reinforcement(d, r->br_form_As_min_columns, r->br_As_min_columns,
                                   r->br_rho_min_columns);
  End_NAD_Output_Table(d);
}

void Write_EC2_NAD_Tables(FILE *document) {
  if (!document) return;
  Write_NAD_Output_Head(document);
  // Selected here as well as in the next call, since that call returns before its own selection
  // when there is no record. The two tests below would otherwise read flags from an earlier run.
  Select_EC2_Rule_Groups();
  Write_EC2_NAD_Table(document);
  if (EC2_Rule_Groups[EC2_GROUP_FIRE]) Write_EC2_Fire_NAD_Table(document);
  if (EC2_Rule_Groups[EC2_GROUP_BRIDGES]) Write_EC2_Bridge_NAD_Table(document);
}
