// Values of the concrete strength classes: names, f_ck, E_cm and f_ctm from
// the class tables or from the formulas of the concrete type.
#include "material/concrete.h"

#include <cmath>
#include <cstdio>

namespace {

enum { B_CLASS_COUNT = 5 };

struct Concrete_Class_Row {
  const char *name;
  double f_ck;         // strength used in the calculation
  double f_ck_nominal; // nominal B strength (B classes only, else 0)
  double E_cm;
  double f_ctm; // table value (0 for the B classes: computed from the nominal strength)
};

const Concrete_Class_Row Concrete_Classes[CONCRETE_CLASS_COUNT] = {
    {" B15", 12, 15, 26000, 0},         {" B25", 20, 25, 30000, 0},
    {" B35", 28, 35, 34000, 0},         {" B45", 33, 45, 37000, 0},
    {" B55", 36, 55, 39000, 0},         {" C12/15", 12, 0, 21800, 1.6},
    {" C16/20", 16, 0, 23400, 1.9},     {" C20/25", 20, 0, 24900, 2.2},
    {" C25/30", 25, 0, 26700, 2.6},     {" C30/37", 30, 0, 28300, 2.9},
    {" C35/45", 35, 0, 29900, 3.2},     {" C40/50", 40, 0, 31400, 3.5},
    {" C45/55", 45, 0, 32800, 3.8},     {" C50/60", 50, 0, 34300, 4.1},
    {" C55/67", 55, 0, 35700, 4.2},     {" C60/75", 60, 0, 37000, 4.4},
    {" C70/85", 70, 0, 39700, 4.6},     {" C80/95", 80, 0, 42300, 4.8},
    {" C90/105", 90, 0, 43800, 5.0},    {" C100/115", 100, 0, 45200, 5.2},
    {" Ö-B15", 11.3, 0, 26000, 1.6},    {" Ö-B20", 15.0, 0, 27500, 1.9},
    {" Ö-B25", 18.8, 0, 29000, 2.2},    {" Ö-B30", 22.5, 0, 30500, 2.6},
    {" Ö-C30/37", 27.8, 0, 32000, 2.9}, {" Ö-B40", 30.0, 0, 32500, 3.0},
    {" Ö-C35/45", 33.8, 0, 34000, 3.3}, {" Ö-B50", 37.5, 0, 35000, 3.5},
    {" Ö-C45/55", 41.3, 0, 36000, 3.8}, {" Ö-B60", 45.0, 0, 37000, 4.1}};

bool Is_B_Class(int class_index) {
  return class_index >= 0 && class_index < B_CLASS_COUNT;
}

bool Is_Table_Class(int class_index) {
  return class_index >= 0 && class_index < CONCRETE_CLASS_COUNT;
}

// Mean compressive strength; the +8 applies from f_ck 12 on.
double Mean_Strength(double f_ck) {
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
  return 0.25 * pow(Concrete_Classes[class_index].f_ck_nominal, 2.0 / 3.0);
}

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

double Get_Concrete_fck(int table_switch, int class_index) {
  if (table_switch) return Is_Table_Class(class_index) ? Concrete_Classes[class_index].f_ck : 0.0;
  return Is_B_Class(class_index) ? Concrete_Classes[class_index].f_ck_nominal : 0.0;
}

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

// ---- Concrete records ------------------------------------------------------

#include <cstring>

#include "material/stbmat.h"

enum { DEFAULT_CONCRETE_CLASS = 7 };

void Init_Concrete_Record_Default(Steel_Material_Record *record) {
  if (!record) return;
  record->user_defined = 0;
  record->grade = DEFAULT_CONCRETE_CLASS;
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
