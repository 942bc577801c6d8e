// Values of a concrete strength class: name, characteristic compressive
// strength f_ck, secant modulus E_cm and mean tensile strength f_ctm (N/mm²).
// The class list holds the old German B classes, the C classes and the
// Austrian classes; index 30 stands for the user's own values.
#ifndef MATERIAL_CONCRETE_H
#define MATERIAL_CONCRETE_H

enum { CONCRETE_CLASS_COUNT = 30, CONCRETE_CLASS_USER = 30 };

// Concrete types of Calc_Concrete_Ecm and Calc_Concrete_Tensile_Strength:
// negative by formula only, 0 B classes by table, 3 class tables (formulas
// above index 29), 1 and 2 the 9500·f_cm^(1/3) modulus with and without α_i,
// 4 the EN 1992 modulus.
enum {
  CONCRETE_TYPE_FORMULA = -1,
  CONCRETE_TYPE_B_TABLE = 0,
  CONCRETE_TYPE_TABLES = 3,
  CONCRETE_TYPE_EN1992 = 4
};

// The name with its leading blank; "frei" for 30, empty for other indices.
// One static buffer, overwritten by the next call.
const char *Get_Concrete_Class_Name(int class_index);
// f_ck of the class; switch 0 gives the nominal B values for 0..4, else 0.
double Get_Concrete_fck(int table_switch, int class_index);
// E_cm; second (may be null) receives the second value of the type.
double Calc_Concrete_Ecm(int type, int class_index, double f_ck, double density, double *second);
// f_ctm; type 0 keeps a given value above zero for the classes 5 to 30.
double Calc_Concrete_Tensile_Strength(int type, int class_index, double f_ck, double density,
                                      double given);

// Concrete records (a Steel_Material_Record with the class in grade, f_ck in
// design_fy and E_cm in E): the default C20/25 and the print of a record
// that is only written when record and document are given.
#include <cstdio>

struct Steel_Material_Record;
void Init_Concrete_Record_Default(Steel_Material_Record *record);
void Print_Concrete_Record_Checked(const Steel_Material_Record *record, FILE *document,
                                   int with_values);

#endif
