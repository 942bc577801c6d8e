// Values of the concrete strength classes: names, f_ck, E_cm and f_ctm from
// the class tables or from the formulas of the concrete type.
#include "material/concrete.h"
#include "material/stbmat.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "nad/nad_ec2.h"

namespace {

// Looks up or computes strengths, moduli and strain limits for a concrete class index, and holds a
// matching catalogue of reinforcing steels. Constant tables feed range-checked getters, while the
// rule functions choose between table rows and closed formulas by rule set. A free class reaches a
// table row through a search by its f_ck. Mean strength, E_cm and ε_c1 are worked out first,
// because the plasticity number is built from them. The only changing state is one static text
// buffer in each of the two name getters that copy their text.
enum { B_CLASS_COUNT = 5 };

// One row per class; its position in the table is the class index used by callers, so rows must
// not be reordered. Indices 0-4 are the B classes, 5-19 the C classes and 20-29 the Austrian ones.
// The initialisers are positional, so a new field has to be matched in each row.
struct Concrete_Class_Row {
  const char *name;
  double f_ck;         // strength used in the calculation
  double f_ck_nominal; // nominal B strength β_WN (B classes only, else 0)
  double beta_R;       // design strength of the B classes (else 0)
  double E_cm;
  double f_ctm; // table value (0 for the B classes: computed from the nominal strength)
  // Strains in per mille and the exponent of the parabola law.
  double eps_c1, eps_c1u, eps_c2, eps_c2u, n, eps_c3;
  double tau_d; // design shear stress of the Austrian classes (else 0)
};

// Both macros fill the last seven fields, from eps_c1 to tau_d, and must change together with
// them. The B rows share one set of strains; the Austrian rows differ only in the tau argument.
#define B_ROW -2.0, -3.5, -2.0, -3.5, 2.0, -1.35, 0.0
#define OE_ROW(tau) -2.0, -3.5, -2.0, -3.5, 2.0, -2.0, tau

// One table for the live modulus and tensile routines and the stress-strain rules.
const Concrete_Class_Row Concrete_Classes[CONCRETE_CLASS_COUNT] = {
    {" B15", 12, 15, 10.5, 26000, 0, B_ROW},
    {" B25", 20, 25, 17.5, 30000, 0, B_ROW},
    {" B35", 28, 35, 23.0, 34000, 0, B_ROW},
    {" B45", 33, 45, 27.0, 37000, 0, B_ROW},
    {" B55", 36, 55, 30.0, 39000, 0, B_ROW},
    {" C12/15", 12, 0, 0, 21800, 1.6, -1.8, -3.5, -2.0, -3.5, 2.0, -1.35, 0},
    {" C16/20", 16, 0, 0, 23400, 1.9, -1.9, -3.5, -2.0, -3.5, 2.0, -1.35, 0},
    {" C20/25", 20, 0, 0, 24900, 2.2, -2.1, -3.5, -2.0, -3.5, 2.0, -1.35, 0},
    {" C25/30", 25, 0, 0, 26700, 2.6, -2.2, -3.5, -2.0, -3.5, 2.0, -1.35, 0},
    {" C30/37", 30, 0, 0, 28300, 2.9, -2.3, -3.5, -2.0, -3.5, 2.0, -1.35, 0},
    {" C35/45", 35, 0, 0, 29900, 3.2, -2.4, -3.5, -2.0, -3.5, 2.0, -1.35, 0},
    {" C40/50", 40, 0, 0, 31400, 3.5, -2.5, -3.5, -2.0, -3.5, 2.0, -1.35, 0},
    {" C45/55", 45, 0, 0, 32800, 3.8, -2.55, -3.5, -2.0, -3.5, 2.0, -1.35, 0},
    {" C50/60", 50, 0, 0, 34300, 4.1, -2.6, -3.5, -2.0, -3.5, 2.0, -1.35, 0},
    {" C55/67", 55, 0, 0, 35700, 4.2, -2.65, -3.4, -2.03, -3.1, 2.0, -1.35, 0},
    {" C60/75", 60, 0, 0, 37000, 4.4, -2.7, -3.3, -2.06, -2.7, 1.9, -1.4, 0},
    {" C70/85", 70, 0, 0, 39700, 4.6, -2.8, -3.2, -2.1, -2.5, 1.8, -1.5, 0},
    {" C80/95", 80, 0, 0, 42300, 4.8, -2.9, -3.1, -2.14, -2.4, 1.7, -1.6, 0},
    {" C90/105", 90, 0, 0, 43800, 5.0, -2.95, -3.0, -2.17, -2.3, 1.6, -1.65, 0},
    {" C100/115", 100, 0, 0, 45200, 5.2, -3.0, -3.0, -2.2, -2.2, 1.55, -1.7, 0},
    {" Ö-B15", 11.3, 0, 0, 26000, 1.6, OE_ROW(0.18)},
    {" Ö-B20", 15.0, 0, 0, 27500, 1.9, OE_ROW(0.22)},
    {" Ö-B25", 18.8, 0, 0, 29000, 2.2, OE_ROW(0.24)},
    {" Ö-B30", 22.5, 0, 0, 30500, 2.6, OE_ROW(0.26)},
    {" Ö-C30/37", 27.8, 0, 0, 32000, 2.9, OE_ROW(0.27)},
    {" Ö-B40", 30.0, 0, 0, 32500, 3.0, OE_ROW(0.28)},
    {" Ö-C35/45", 33.8, 0, 0, 34000, 3.3, OE_ROW(0.30)},
    {" Ö-B50", 37.5, 0, 0, 35000, 3.5, OE_ROW(0.31)},
    {" Ö-C45/55", 41.3, 0, 0, 36000, 3.8, OE_ROW(0.32)},
    {" Ö-B60", 45.0, 0, 0, 37000, 4.1, OE_ROW(0.33)}};

#undef B_ROW
#undef OE_ROW

bool Is_B_Class(int class_index) {
  return class_index >= 0 && class_index < B_CLASS_COUNT;
}

// Index 30, the user's own class, fails this test, so callers fall through to a formula, a default
// or zero and do not read past the table.
bool Is_Table_Class(int class_index) {
  return class_index >= 0 && class_index < CONCRETE_CLASS_COUNT;
}

// Mean compressive strength; the +8 applies from f_ck 12 on.
double Mean_Strength(double f_ck) {
  // The value jumps at the limit: 11.3 stays 11.3, but 12 becomes 20.
  return f_ck >= 12.0 ? f_ck + 8.0 : f_ck;
}

// EN 1992 secant modulus 22000·(f_cm/10)^0.3; none for a non-positive f_cm.
double EN1992_Modulus(double f_cm) {
  return f_cm > 0.0 ? 22000.0 * pow(f_cm / 10.0, 0.3) : 0.0;
}

// 9500·f_cm^(1/3); none for a non-positive f_cm.
double Old_Modulus(double f_cm) {
  return f_cm > 0.0 ? 9500.0 * cbrt(f_cm) : 0.0;
}

// 0.25·β^(2/3) of the nominal B strength.
double B_Class_Tensile_Strength(int class_index) {
  // Reads the table without a range check, so callers must test Is_B_Class first. Class 1 (B25)
  // gives 0.25·25^(2/3) = 2.14, based on the nominal 25 and not on the f_ck of 20.
  return 0.25 * pow(Concrete_Classes[class_index].f_ck_nominal, 2.0 / 3.0);
}

// The limit just below 55 sends 55 itself to the logarithmic branch even with small rounding
// errors. f_ck 30 gives 2.90 by the power law, 60 gives 2.12·ln(7.8) = 4.35. The power branch
// returns 0 for a strength that is not positive.
double Tensile_Strength_Formula(double f_ck) {
  if (f_ck < 54.9) return f_ck > 0.0 ? 0.3 * pow(f_ck, 2.0 / 3.0) : 0.0;
  return 2.12 * log(1.0 + (f_ck + 8.0) / 10.0);
}

} // namespace

const char *Get_Concrete_Class_Name(int class_index) {
  static char name[16];
  const char *text = "";
  if (Is_Table_Class(class_index))
    text = Concrete_Classes[class_index].name;
  else if (class_index == CONCRETE_CLASS_USER)
    text = "frei";
  snprintf(name, sizeof name, "%s", text);
  return name;
}

// For class 1 a non-zero switch gives the calculation strength 20, a zero switch the nominal 25.
// Classes from 5 on have no nominal value and give 0 with a zero switch.
double Get_Concrete_fck(int table_switch, int class_index) {
  if (table_switch) return Is_Table_Class(class_index) ? Concrete_Classes[class_index].f_ck : 0.0;
  return Is_B_Class(class_index) ? Concrete_Classes[class_index].f_ck_nominal : 0.0;
}

// Each branch sets the returned modulus and its companion. The EN branch returns the secant value
// with 1.05 times it as second; type 1 returns the reduced value with the unreduced one as second;
// the other types give the same number twice. Density scales the formula types by (density/2200)²,
// but types 0 and 3 ignore it, even where type 3 falls back to the formula.
double Calc_Concrete_Ecm(int type, int class_index, double f_ck, double density, double *second) {
  const double f_cm = Mean_Strength(f_ck);
  const double eta_E = (density / 2200.0) * (density / 2200.0);
  double E_cm = 0.0;
  double other = 0.0;
  if (type < 0 || type == CONCRETE_TYPE_EN1992) {
    E_cm = eta_E * EN1992_Modulus(f_cm);
    other = 1.05 * E_cm;
  } else if (type == CONCRETE_TYPE_B_TABLE) {
    E_cm = Is_B_Class(class_index) ? Concrete_Classes[class_index].E_cm : 0.0;
    other = E_cm;
  } else if (type == CONCRETE_TYPE_TABLES) {
    E_cm = Is_Table_Class(class_index) ? Concrete_Classes[class_index].E_cm : EN1992_Modulus(f_cm);
    other = E_cm;
  } else if (type == 1) {
    // The factor reaches 1 at f_cm 88, since 88/440 = 0.2. For f_ck 30, f_cm is 38, the factor
    // 0.886 and E_cm about 28300, which agrees with the C30/37 row.
    double alpha_i = f_cm > 88.0 ? 1.0 : 0.8 + f_cm / 440.0;
    if (f_cm < 0.0) alpha_i = 0.8;
    other = eta_E * Old_Modulus(f_cm);
    E_cm = alpha_i * other;
  } else {
    E_cm = other = eta_E * Old_Modulus(f_cm);
  }
  if (second) *second = other;
  return E_cm;
}

// Type 0 returns the given value for a class outside 0-4, whatever its sign. Type 3 uses the
// nominal B strength, the table or the formula, in that order, and the remaining types use the
// formula. The lightweight reduction comes last and therefore also scales given and table values:
// at density 1600 the factor is 0.836.
double Calc_Concrete_Tensile_Strength(int type, int class_index, double f_ck, double density,
                                      double given) {
  double f_ctm = given;
  if (type == CONCRETE_TYPE_B_TABLE) {
    if (Is_B_Class(class_index)) f_ctm = B_Class_Tensile_Strength(class_index);
  } else if (type == CONCRETE_TYPE_TABLES) {
    if (Is_B_Class(class_index))
      f_ctm = B_Class_Tensile_Strength(class_index);
    else if (Is_Table_Class(class_index))
      f_ctm = Concrete_Classes[class_index].f_ctm;
    else
      f_ctm = Tensile_Strength_Formula(f_ck);
  } else {
    f_ctm = Tensile_Strength_Formula(f_ck);
  }
  // Lightweight concrete.
  if (density < 2001.0) f_ctm *= 0.4 + 0.6 * density / 2200.0;
  return f_ctm;
}

// ---------------------------------------------------------------------------
// Stress-strain rules of the reinforced-concrete materials and the
// reinforcing-steel catalogue. Rule sets: 0 DIN 1045 (7.88), 1 DIN 1045-1,
// 3 ÖNORM B 4700, 4 or negative EN 1992-1-1.

namespace {

// Lookup positions are class index minus 5, so 24 rows cover the classes 5-28. LOOKUP_ROWS is also
// the "no match" result and must stay equal to CONCRETE_LOOKUP_NONE in the header.
enum { CLASS_FIRST_C = 5, CLASS_LAST_TABLE = 29, LOOKUP_ROWS = 24 };

// Indexed by class minus 5. The order follows the f_ck of the classes 5-17, so a lightweight name
// and its normal-weight row share the same strength.
const char *const Lightweight_Names[CONCRETE_LIGHTWEIGHT_COUNT] = {
    " LC12/13", " LC16/18", " LC20/22", " LC25/28", " LC30/33", " LC35/38", " LC40/44",
    " LC45/50", " LC50/55", " LC55/60", " LC60/66", " LC70/77", " LC80/88"};

// Strains are in per mille, strengths and moduli in N/mm². The row position is the public steel
// index, and the header fixes 5 and 6 for the glass-fibre bar and the lattice girder.
struct Reinforcing_Steel_Row {
  const char *name;
  double f_yk;
  double k; // f_tk / f_yk
  double eps_uk;
  double E_s;
  int high_ductility;
};

const Reinforcing_Steel_Row Reinforcing_Steels[REINFORCING_STEEL_FREE] = {
    {" BSt 220/340", 220, 1.0, 5, 210000, 0},   {" BSt 420", 420, 1.0, 5, 210000, 0},
    {" BSt 500", 500, 1.0, 5, 210000, 0},       {" B500A    ", 500, 1.05, 25, 200000, 0},
    {" B500B    ", 500, 1.08, 50, 200000, 1},   {" Vitra GFK ", 580, 1.0, 6.1, 60000, 0},
    {" Gitterträger", 420, 1.0, 25, 200000, 0}, {" B550A    ", 550, 1.05, 25, 200000, 0},
    {" B550B    ", 550, 1.08, 50, 200000, 1},   {" B600A    ", 600, 1.05, 25, 200000, 0},
    {" B600B    ", 600, 1.08, 50, 200000, 1},   {" Ö-BSt 550", 550, 1.0, 20, 200000, 0},
    {" Ö-BSt 600", 600, 1.0, 20, 200000, 0}};

bool Is_EN_Rules(int rule_set) {
  return rule_set == 4 || rule_set < 0;
}

bool Is_Middle_Rules(int rule_set) {
  return rule_set >= 1 && rule_set <= 3;
}

bool Is_Lightweight(double density) {
  return density < 2001.0;
}

// The slope is 0.6/2200, so the factor is 1 at density 2200. It is the same reduction that
// Calc_Concrete_Tensile_Strength writes out.
double Eta1(double density) {
  return 0.4 + 0.00027272727272727274 * density;
}

// Table row of a class 5-29, or of the free class found by its f_ck; null
// when the free class matches no row.
const Concrete_Class_Row *Row_Of_Class(int class_index, double f_ck) {
  // Any index outside 5-29 goes to the search by f_ck, B classes included, so callers handle those
  // beforehand. The result points into the constant table.
  if (class_index >= CLASS_FIRST_C && class_index <= CLASS_LAST_TABLE)
    return &Concrete_Classes[class_index];
  int p = Find_Concrete_Class_By_fck(f_ck);
  return p < LOOKUP_ROWS ? &Concrete_Classes[p + CLASS_FIRST_C] : nullptr;
}

// Strength ratio of the high-strength classes for the partial factors.
double High_Strength_Ratio(double f_ck) {
  // Continuous at 50, where 1.1 - 0.1 = 1, and 0.94 at 80. It reaches zero at 550, which is why
  // callers that divide by it first turn away f_ck above 549.5.
  return f_ck < 50.0 ? 1.0 : 1.1 - 0.002 * f_ck;
}

bool Is_Catalogue_Steel(int index) {
  return index >= 0 && index < REINFORCING_STEEL_FREE;
}

} // namespace

const char *Get_Lightweight_Concrete_Name(int class_index) {
  if (class_index < CLASS_FIRST_C || class_index >= CLASS_FIRST_C + CONCRETE_LIGHTWEIGHT_COUNT)
    return "";
  return Lightweight_Names[class_index - CLASS_FIRST_C];
}

double Get_Concrete_Beta_R(int class_index) {
  return Is_B_Class(class_index) ? Concrete_Classes[class_index].beta_R : 0.0;
}

double Get_Concrete_Table_fctm(int class_index) {
  return Is_Table_Class(class_index) ? Concrete_Classes[class_index].f_ctm : 0.0;
}

double Get_Concrete_Tau_d(int class_index) {
  return Is_Table_Class(class_index) ? Concrete_Classes[class_index].tau_d : 0.0;
}

// For EN lightweight concrete the surcharge grows from 5 at f_ck 12 to 8 at 20, where it meets the
// general rule. At 16, d is 4 and the surcharge is 5 + 0.5 + 0.5 = 6, so f_cm is 22.
double Calc_Concrete_fcm(int rule_set, double f_ck, double density) {
  if (f_ck < 12.0) return f_ck;
  if (rule_set == 0) return f_ck + 5.0;
  if (Is_EN_Rules(rule_set) && Is_Lightweight(density) && f_ck < 20.0) {
    const double d = f_ck - 12.0;
    return f_ck + 5.0 + 0.125 * d + 0.03125 * d * d;
  }
  return f_ck + 8.0;
}

// Rule set 0 keeps -2.0 and -3.5 at any density. Rule sets 1-3 read the table row, and B classes
// or an f_ck without a row keep the defaults. The remaining rule sets use formulas that change
// above f_ck 50.
double Get_Concrete_Parabola_Strains(int rule_set, int class_index, double f_ck, double density,
                                     double *eps_c2u) {
  double eps_c2 = -2.0;
  double eps_u = -3.5;
  if (Is_Middle_Rules(rule_set)) {
    if (!Is_B_Class(class_index)) {
      const Concrete_Class_Row *row = Row_Of_Class(class_index, f_ck);
      if (row) {
        eps_c2 = row->eps_c2;
        eps_u = row->eps_c2u;
      }
    }
    // Strains are negative, so fmax picks the smaller compression. At density 1600 the limit is
    // -3.5·0.836 = -2.93.
    if (Is_Lightweight(density)) eps_u = fmax(eps_u, -3.5 * Eta1(density));
  } else if (rule_set != 0) {
    if (f_ck <= 50.0) {
      const double m = Is_Lightweight(density) ? 3.5 * Eta1(density) : 3.5;
      // The lower bound of 2.0 is the size of ε_c2, so that the ultimate strain never comes before
      // the end of the parabola.
      eps_u = -fmax(m, 2.0);
    } else {
      const double p = pow(f_ck - 50.0, 0.53);
      // The bound on p is 0.6/0.085, where the formula reaches -2.6, so the strain stays there for
      // higher strengths. f_ck 70 gives p = 4.89 and ε_c2 = -2.42.
      eps_c2 = p > 7.058823529411765 ? -2.6 : -(2.0 + 0.085 * p);
      const double q = (90.0 - f_ck) / 100.0;
      double m = 2.6 + 35.0 * q * q * q * q;
      if (Is_Lightweight(density)) m *= Eta1(density);
      eps_u = -fmax(m, fabs(eps_c2));
    }
  }
  if (eps_c2u) *eps_c2u = eps_u;
  return eps_c2;
}

double Get_Concrete_Bilinear_Strains(int rule_set, int class_index, double f_ck, double density,
                                     double *eps_c3u) {
  double eps_c3 = -1.35;
  double eps_u = -3.5;
  if (rule_set != 0 && !Is_Middle_Rules(rule_set)) {
    double m = 3.5;
    eps_c3 = -1.75;
    if (f_ck > 50.0) {
      // The formula reaches -2.4 at the limit of 97.27 and is held there. f_ck 70 gives -(1.75 +
      // 0.275) = -2.025.
      eps_c3 = f_ck > 97.27272727272725 ? -2.4 : -(1.75 + 0.01375 * (f_ck - 50.0));
      m = 2.6;
    }
    if (Is_Lightweight(density)) m *= Eta1(density);
    eps_u = -fmax(fabs(eps_c3), m);
  } else if (Is_Middle_Rules(rule_set)) {
    if (!Is_B_Class(class_index)) {
      const Concrete_Class_Row *row = Row_Of_Class(class_index, f_ck);
      if (row) {
        eps_c3 = row->eps_c3;
        // The table has no separate ultimate strain for the bilinear law, so it takes that of the
        // parabola law.
        eps_u = row->eps_c2u;
      } else {
        eps_c3 = -2.0;
      }
    }
    if (Is_Lightweight(density)) eps_u = fmax(eps_u, -3.5 * Eta1(density));
  }
  if (eps_c3u) *eps_c3u = eps_u;
  return eps_c3;
}

double Get_Concrete_Nonlinear_Strains(int rule_set, int class_index, double f_ck, double density,
                                      double *eps_c1u) {
  // Negative rule sets are folded into 4 because the test further down compares with 4 directly.
  if (rule_set < 0) rule_set = 4;
  double eps_c1 = -2.0;
  double eps_u = -3.5;
  if (rule_set == 0) {
    // the DIN 1045 (7.88) values above
  } else if (Is_Lightweight(density)) {
    const double f_cm = Calc_Concrete_fcm(rule_set, f_ck, density);
    const double E_cm = Calc_Concrete_Ecm(rule_set, class_index, f_ck, density, nullptr);
    // Lightweight concrete follows a straight line up to failure, so peak and ultimate strain are
    // the same. The rule set also serves as the concrete type for E_cm, as their numbers agree.
    // With rule set 4, f_ck 20 and density 1600, 28/15848·1000 gives -1.77 per mille. A zero
    // modulus gives zero strain instead of a division by zero.
    eps_c1 = eps_u = E_cm > 0.0 ? -f_cm / E_cm * 1000.0 : 0.0;
  } else if (rule_set == 4) {
    const double f_cm = f_ck < 12.0 ? f_ck : f_ck + 8.0;
    const double m = pow(f_cm, 0.31);
    // The cap at m = 4 is where 0.7·m reaches 2.8. For f_cm 38, m is 3.09 and ε_c1 is -2.16.
    eps_c1 = m > 4.0 ? -2.8 : -0.7 * m;
    if (f_ck > 50.0) {
      const double q = (98.0 - f_cm) / 100.0;
      eps_u = -2.8 - 27.0 * q * q * q * q;
    }
  } else if (!Is_B_Class(class_index)) {
    const Concrete_Class_Row *row = Row_Of_Class(class_index, f_ck);
    if (row) {
      eps_c1 = row->eps_c1;
      eps_u = row->eps_c1u;
    }
  }
  if (eps_c1u) *eps_c1u = eps_u;
  return eps_c1;
}

// The EN formula falls from 2.0 at f_ck 50 to 1.4 at 90; 70 gives 1.4 + 23.4·0.0016 = 1.44. Under
// rule sets 1-3 an f_ck without a table row gets 2.0, as the B classes do.
double Get_Concrete_Exponent_n(int rule_set, int class_index, double f_ck) {
  if (rule_set != 0 && !Is_Middle_Rules(rule_set)) {
    if (f_ck <= 50.0) return 2.0;
    const double q = (90.0 - f_ck) / 100.0;
    return 1.4 + 23.4 * q * q * q * q;
  }
  if (!Is_Middle_Rules(rule_set) || Is_B_Class(class_index)) return 2.0;
  const Concrete_Class_Row *row = Row_Of_Class(class_index, f_ck);
  return row ? row->n : 2.0;
}

double Calc_Concrete_Ec0m(int rule_set, int class_index, double f_ck, double density) {
  const double f = f_ck >= 12.0 ? f_ck + 8.0 : f_ck;
  const double r = 0.00045454545454545455 * density;
  const double eta_E = r * r;
  if (rule_set == 0) return Is_B_Class(class_index) ? Concrete_Classes[class_index].E_cm : 0.0;
  if (rule_set == 3) {
    if (Is_Table_Class(class_index)) return Concrete_Classes[class_index].E_cm;
    return f > 0.0 ? 22000.0 * pow(f / 10.0, 0.3) : 0.0;
  }
  // 23100 is 1.05·22000, so this equals the second value of Calc_Concrete_Ecm for the EN type. The
  // last return is likewise the unreduced modulus of type 1.
  if (Is_EN_Rules(rule_set)) return f > 0.0 ? eta_E * 23100.0 * pow(f / 10.0, 0.3) : 0.0;
  return f > 0.0 ? eta_E * 9500.0 * cbrt(f) : 0.0;
}

// Calc_Concrete_Plasticity_k passes the mean strength here, which gives the same α_i as in
// Calc_Concrete_Ecm: 0.8 + 38/440 = 0.886. The EN value is 1/1.05.
double Get_Ecm_Reduction_Factor(int rule_set, double f_ck) {
  if (rule_set == 1) {
    const double product = 0.002272727272727273 * f_ck;
    if (product < 0.0) return 0.8;
    if (f_ck > 88.0) return 1.0;
    return 0.8 + product;
  }
  if (Is_EN_Rules(rule_set)) return 0.9523809523809523;
  return 1.0;
}

// Takes the secant modulus and first turns it back into the tangent modulus, so a caller must not
// pass the result of Calc_Concrete_Ec0m under rule set 1 or EN. The factor 0.001 undoes the per
// mille of ε_c1. EN with f_cm 38, E_cm 32837 and ε_c1 -2.16 gives k = 1.96. The lower bound is the
// ratio of the two moduli and is also the answer for f_cm = 0.
double Calc_Concrete_Plasticity_k(int rule_set, double f_cm, double E_cm, double eps_c1) {
  double lower = 1.0;
  if (rule_set == 1) {
    const double alpha_i = Get_Ecm_Reduction_Factor(1, f_cm);
    lower = 1.0 / alpha_i;
    E_cm /= alpha_i;
  } else if (Is_EN_Rules(rule_set)) {
    lower = 1.05;
    E_cm *= 1.05;
  }
  if (f_cm == 0.0) return lower;
  const double k = -eps_c1 * E_cm / f_cm * 0.001;
  return fmax(lower, k);
}

// Picks a tensile strength and multiplies it by 1.575. Rule set 0 trusts the given value from
// class 5 on, including the user's class; rule set 3 uses the table up to 29 and the formula for
// 30. Rule set 0 with B25 gives 2.14·1.575 = 3.37.
double Calc_Concrete_Bond_Strength(int rule_set, int class_index, double f_ck, double density,
                                   double given) {
  double t;
  if (rule_set == 0 && class_index >= CLASS_FIRST_C)
    t = given;
  else if ((rule_set == 0 || rule_set == 3) && Is_B_Class(class_index))
    t = B_Class_Tensile_Strength(class_index);
  else if (rule_set == 3 && class_index >= CLASS_FIRST_C && class_index <= CLASS_LAST_TABLE)
    t = Concrete_Classes[class_index].f_ctm;
  else
    t = Tensile_Strength_Formula(f_ck);
  if (Is_Lightweight(density)) t *= Eta1(density);
  return 1.575 * t;
}

// Both factors are read before they are written, so the caller must initialise them. Null pointers
// are accepted and count as 1.0 on input.
void Get_Stbmat_Partial_Factors(int rule_set, double f_ck, int situation, double *gamma_c,
                                double *gamma_s, const NAD_EC2_Record *nad) {
  double gc = gamma_c ? *gamma_c : 1.0;
  double gs = gamma_s ? *gamma_s : 1.0;
  // Rule set 21 takes the EN factors here, although Is_EN_Rules does not include it.
  if (Is_EN_Rules(rule_set) || rule_set == 21) {
    if (situation == 2) return;
    if (nad) {
      if (situation == 0) {
        gc = nad->gamma_c[NAD_EC2_PERSISTENT];
        gs = nad->gamma_s[NAD_EC2_PERSISTENT];
      } else if (situation == 1) {
        gc = nad->gamma_c[NAD_EC2_ACCIDENTAL];
        gs = nad->gamma_s[NAD_EC2_ACCIDENTAL];
      } else {
        gc = nad->gamma_c_ser;
        gs = nad->gamma_s_ser;
      }
    } else if (situation == 0) {
      gc = 1.5, gs = 1.15;
    } else if (situation == 1) {
      gc = 1.3, gs = 1.0;
    } else {
      gc = gs = 1.0;
    }
  } else if (rule_set == 0 || f_ck > 549.5) {
    gc = gs = 1.0;
  } else {
    const double r = High_Strength_Ratio(f_ck);
    if (situation == 0) {
      gc = 1.5 / r, gs = 1.15;
    } else if (situation == 1) {
      gc = 1.3 / r, gs = 1.0;
    } else if (situation == 2) {
      // Rescales the factor passed in and leaves gamma_s as it was. A second call divides again,
      // so it must be applied once: 1.5 at f_ck 80 becomes 1.5/0.94 = 1.60.
      gc = gc / r;
    } else {
      gc = gs = 1.0;
    }
  }
  if (gamma_c) *gamma_c = gc;
  if (gamma_s) *gamma_s = gs;
}

double Get_Plain_Concrete_Factor(int kind, double f_ck, double value) {
  if (f_ck > 549.5) return value;
  const double r = High_Strength_Ratio(f_ck);
  if (kind == 0) return 1.8 / r;
  if (kind == 1) return 1.55 / r;
  if (kind == 2) return 1.2 * value;
  return 1.0;
}

// The first pass wants an exact match over all 24 rows, so 27.8 finds its Austrian row. The second
// takes the first row that is not weaker, and since the C rows come first and rise to 100, it ends
// among them: 28 gives position 4, C30/37. Values below 12 without an exact match give position 0,
// values from 100.1 on give 24.
int Find_Concrete_Class_By_fck(double f_ck) {
  for (int p = 0; p < LOOKUP_ROWS; ++p)
    if (fabs(Concrete_Classes[p + CLASS_FIRST_C].f_ck - f_ck) < 0.001) return p;
  for (int p = 0; p < LOOKUP_ROWS; ++p)
    if (f_ck < Concrete_Classes[p + CLASS_FIRST_C].f_ck + 0.1) return p;
  return LOOKUP_ROWS;
}

// Rounds up to the next class with a tolerance of 0.1, so 30 gives index 2 (B35). Anything from
// 45.1 on gives 4, however high it is.
int Find_B_Class_By_Strength(double cube_strength) {
  const double exact[4] = {15.0, 25.0, 35.0, 45.0};
  for (int i = 0; i < 4; ++i)
    if (fabs(cube_strength - exact[i]) < 0.001) return i;
  if (cube_strength < 15.1) return 0;
  if (cube_strength < 25.1) return 1;
  if (cube_strength < 35.1) return 2;
  if (cube_strength < 45.1) return 3;
  return 4;
}

// With the density switch, 2400 becomes 24; without it the density is ignored and 24 is used. One
// more is added unless the plain switch is set, which gives 25.
double Calc_Concrete_Weight_Density(int plain_switch, int density_switch, double density) {
  double gamma = density_switch ? density * 0.01 : 24.0;
  if (!plain_switch) gamma += 1.0;
  return gamma;
}

// Starts at 0, reaches about 25285 at x = 2.7 and approaches 40000 for large x.
double Calc_Exponential_Saturation(double x) {
  return 40000.0 * (1.0 - exp(-x / 2.7));
}

double Select_Three_Way_Coefficient(int code, int switch_value) {
  if (code == 0) return 2.6749687014126984;
  return switch_value ? 2.5 : 3.0;
}

double Get_Steel_fyk(int index) {
  return Is_Catalogue_Steel(index) ? Reinforcing_Steels[index].f_yk : 0.0;
}

// Scales the f_yk passed in, not the catalogue value: index 4 with 500 gives 540 and ε_uk 50.
// Outside the catalogue f_yk comes back unchanged and *eps_uk is not written, so the caller's own
// strain survives.
double Get_Steel_ftk(int index, double f_yk, double *eps_uk) {
  if (index >= 0 && index <= 2) {
    if (eps_uk) *eps_uk = 5.0;
    return f_yk;
  }
  if (!Is_Catalogue_Steel(index)) return f_yk;
  if (eps_uk) *eps_uk = Reinforcing_Steels[index].eps_uk;
  return Reinforcing_Steels[index].k * f_yk;
}

double Get_Steel_Es(int index) {
  return Is_Catalogue_Steel(index) ? Reinforcing_Steels[index].E_s : 0.0;
}

double Get_Steel_k(int index) {
  return Is_Catalogue_Steel(index) ? Reinforcing_Steels[index].k : 1.0;
}

double Get_Steel_Table_eps_uk(int index) {
  return Is_Catalogue_Steel(index) ? Reinforcing_Steels[index].eps_uk : 0.0;
}

int Is_High_Ductility_Steel(int index) {
  return Is_Catalogue_Steel(index) ? Reinforcing_Steels[index].high_ductility : 0;
}

const char *Get_Steel_Name(int index, int bending_switch) {
  static char name[24];
  const char *text = "";
  if (Is_Catalogue_Steel(index))
    text = Reinforcing_Steels[index].name;
  else if (index == REINFORCING_STEEL_FREE)
    text = bending_switch ? "Biegebemessung" : "frei";
  snprintf(name, sizeof name, "%s", text);
  return name;
}

// ---- Concrete records ------------------------------------------------------

enum { DEFAULT_CONCRETE_CLASS = 7 };

// Sets C20/25 with f_ck 20. The modulus comes from the EN formula at density 2200, about 29960,
// and not from the 24900 of the table row.
void Init_Concrete_Record_Default(Steel_Material_Record *record) {
  if (!record) return;
  record->user_defined = 0;
  record->grade = DEFAULT_CONCRETE_CLASS;
  // Any non-zero switch selects the table strength; with 0 this class would give 0.
  record->design_fy = Get_Concrete_fck(4, DEFAULT_CONCRETE_CLASS);
  record->E = Calc_Concrete_Ecm(CONCRETE_TYPE_EN1992, DEFAULT_CONCRETE_CLASS, record->design_fy,
                                2200.0, nullptr);
  snprintf(record->name, sizeof record->name, "%s",
           Get_Concrete_Class_Name(DEFAULT_CONCRETE_CLASS));
}

void Print_Concrete_Record_Checked(const Steel_Material_Record *record, FILE *document,
                                   int with_values) {
  if (record && document) Print_Concrete_Record(record, document, with_values);
}
