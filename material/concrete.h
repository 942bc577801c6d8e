// Values of a concrete strength class: name, characteristic compressive
// strength f_ck, secant modulus E_cm and mean tensile strength f_ctm (N/mm²).
// The class list holds the old German B classes, the C classes and the
// Austrian classes; index 30 stands for the user's own values.
#ifndef MATERIAL_CONCRETE_H
#define MATERIAL_CONCRETE_H

#include <cstdio>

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

// Stress-strain rules of reinforced-concrete sections. Rule sets: 0 DIN 1045
// (7.88), 1 DIN 1045-1, 3 ÖNORM B 4700, 4 or negative EN 1992-1-1. Strengths
// and moduli in N/mm², strains in per mille (negative for compression).
struct NAD_EC2_Record;

enum {
  CONCRETE_LIGHTWEIGHT_COUNT = 13, // lightweight names of the classes 5-17
  CONCRETE_LOOKUP_NONE = 24,       // no table row fits the f_ck
  REINFORCING_STEEL_GFK = 5,       // glass-fibre reinforced plastic bar
  REINFORCING_STEEL_LATTICE = 6,   // lattice girder
  REINFORCING_STEEL_FREE = 13      // the user's own steel
};

// Lightweight name (" LC12/13" ...) of the classes 5-17, else "".
const char *Get_Lightweight_Concrete_Name(int class_index);
// Design strength β_R of the B classes 0-4, else 0.
double Get_Concrete_Beta_R(int class_index);
// Table f_ctm of the classes 0-29, else 0.
double Get_Concrete_Table_fctm(int class_index);
// Design shear stress τ_d of the Austrian classes 20-29, else 0.
double Get_Concrete_Tau_d(int class_index);

double Calc_Concrete_fcm(int rule_set, double f_ck, double density);
// ε_c2 of the parabola-rectangle law; *eps_c2u (may be null) its ultimate strain.
double Get_Concrete_Parabola_Strains(int rule_set, int class_index, double f_ck, double density,
                                     double *eps_c2u);
// ε_c3 of the bilinear law; *eps_c3u its ultimate strain.
double Get_Concrete_Bilinear_Strains(int rule_set, int class_index, double f_ck, double density,
                                     double *eps_c3u);
// ε_c1 of the non-linear law; *eps_c1u its ultimate strain.
double Get_Concrete_Nonlinear_Strains(int rule_set, int class_index, double f_ck, double density,
                                      double *eps_c1u);
double Get_Concrete_Exponent_n(int rule_set, int class_index, double f_ck);
// Tangent modulus of the non-linear law.
double Calc_Concrete_Ec0m(int rule_set, int class_index, double f_ck, double density);
double Get_Ecm_Reduction_Factor(int rule_set, double f_ck);
// Plasticity number k of the non-linear law, at least its lower bound.
double Calc_Concrete_Plasticity_k(int rule_set, double f_cm, double E_cm, double eps_c1);
double Calc_Concrete_Bond_Strength(int rule_set, int class_index, double f_ck, double density,
                                   double given);
// Situation 0 persistent and transient, 1 accidental, 2 rescale, others
// serviceability; nad may be null. Situation 2 keeps the EN outputs.
void Get_Stbmat_Partial_Factors(int rule_set, double f_ck, int situation, double *gamma_c,
                                double *gamma_s, const NAD_EC2_Record *nad);
double Get_Plain_Concrete_Factor(int kind, double f_ck, double value);
// Table row 0-23 (class index - 5) of a free class's f_ck, or CONCRETE_LOOKUP_NONE.
int Find_Concrete_Class_By_fck(double f_ck);
int Find_B_Class_By_Strength(double cube_strength);
// Weight density in kN/m³.
double Calc_Concrete_Weight_Density(int plain_switch, int density_switch, double density);
double Calc_Exponential_Saturation(double x);
double Select_Three_Way_Coefficient(int code, int switch_value);

// Reinforcing steels 0-12 of the catalogue; 13 is the user's own steel.
double Get_Steel_fyk(int index);
// f_tk for the given f_yk; writes *eps_uk (may be null) for the indices 0-12.
double Get_Steel_ftk(int index, double f_yk, double *eps_uk);
double Get_Steel_Es(int index);
// Ratio f_tk / f_yk and ε_uk of the catalogue (1 and 0 outside it).
double Get_Steel_k(int index);
double Get_Steel_Table_eps_uk(int index);
int Is_High_Ductility_Steel(int index);
// Catalogue name; 13 gives "Biegebemessung" with the bending switch, else
// "frei"; "" outside. One static buffer, overwritten by the next call.
const char *Get_Steel_Name(int index, int bending_switch);

// Concrete records (a Steel_Material_Record with the class in grade, f_ck in
// design_fy and E_cm in E): the default C20/25 and the print of a record
// that is only written when record and document are given.
struct Steel_Material_Record;
void Init_Concrete_Record_Default(Steel_Material_Record *record);
void Print_Concrete_Record_Checked(const Steel_Material_Record *record, FILE *document,
                                   int with_values);

#endif
