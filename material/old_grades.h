// The older grade layer: DIN 1045 (7.88) grades with their permissible
// stresses, concrete and reinforcing-steel grade records in kN/m² with plain
// strains, their versioned data-file blocks and a cache of the partial
// factors of the active EN 1992 annex.
#ifndef MATERIAL_OLD_GRADES_H
#define MATERIAL_OLD_GRADES_H

enum {
  DIN1045_NAME_SIZE = 24,
  OLD_GRADE_NAME_SIZE = 50,
  OLD_CONCRETE_CLASS_COUNT = 15,
  EC2_FACTOR_SITUATIONS = 5,
  EC2_FACTOR_FURTHER = 9
};

struct DIN1045_Concrete_Record {
  char name[DIN1045_NAME_SIZE];
  double beta_WN, beta_R;
  double tau_011, tau_012, tau_02;
  double tau_1_good, tau_1_poor;
  double E_b;
};

struct DIN1045_Steel_Record {
  char name[DIN1045_NAME_SIZE];
  double beta_S, strain, factor, E_s;
};

struct Old_Concrete_Record {
  char name[OLD_GRADE_NAME_SIZE];
  double f_ck, alpha, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
  int lightweight;
  double density;   // kg/m³
  int auto_modulus; // E_cm follows from f_ck
  double E_cm;
};

struct Old_Reinforcing_Steel_Record {
  char name[OLD_GRADE_NAME_SIZE];
  double f_yk, f_tk, eps_uk, E_s;
};

// γc for situations 0-4 (0 persistent, 1 accidental, 2 earthquake, 3
// fatigue, 4 accidental again); further: γs 0-4, γc/γs of serviceability,
// α_cc and α_ct.
struct NAD_EC2_Record;
struct EC2_Factor_Cache {
  int word;
  double gamma_c[EC2_FACTOR_SITUATIONS];
  double further[EC2_FACTOR_FURTHER];
};

void Preset_DIN1045_Concrete_Grade(DIN1045_Concrete_Record *record, int grade);
int Preset_DIN1045_Free_Concrete(DIN1045_Concrete_Record *record);
int DIN1045_Concrete_Stub(void);
int DIN1045_Steel_Stub(void);
void Preset_DIN1045_Steel_Grade(DIN1045_Steel_Record *record, int grade);
int Preset_DIN1045_Free_Steel(DIN1045_Steel_Record *record);

void Preset_Old_Concrete_Grade(Old_Concrete_Record *record, int class_index, int lightweight,
                               double density);
void Preset_Old_Concrete_Grade_EN(Old_Concrete_Record *record, int class_index, int lightweight,
                                  double density);
void Preset_Old_Concrete_From_DIN1045(Old_Concrete_Record *record, int grade);
void Copy_Old_Concrete_Record(Old_Concrete_Record *destination, const Old_Concrete_Record *source);
void Interpolate_Old_Concrete_Strains(double *eps_c1, double *eps_c1u, double f_ck);

void Preset_Old_Reinforcing_Steel_Grade(Old_Reinforcing_Steel_Record *record, int index);
void Preset_Old_Reinforcing_Steel_Grade_EN(Old_Reinforcing_Steel_Record *record, int index);
void Preset_Old_Steel_From_DIN1045(Old_Reinforcing_Steel_Record *record, int grade);

// Versioned blocks of the open data file (widgets/data_version.h): 0, or 1
// on any failure.
int Read_Old_Concrete_Record(Old_Concrete_Record *record);
int Write_Old_Concrete_Record(const Old_Concrete_Record *record);
int Read_Old_Reinforcing_Steel_Record(Old_Reinforcing_Steel_Record *record);
int Write_Old_Reinforcing_Steel_Record(const Old_Reinforcing_Steel_Record *record);

double Calc_Lightweight_Eta1(double density);
double Calc_Old_Concrete_Ec0m(double f_ck);
double Calc_Old_Concrete_Ecm(double f_ck);
double Calc_Old_Concrete_Ecm_EN(double f_ck);
double Calc_Old_Concrete_fctm(double f_ck, double density);
double Calc_Old_Concrete_fctk(double f_ck, double density);
double Calc_Strength_Development_Factor(double age_days, int cement_class);
double Calc_Strain_From_Stress(double k, double f, double E);
double Get_Old_Concrete_Partial_Factor(double f_ck, int situation);
double Get_Old_Steel_Partial_Factor(int situation);

NAD_EC2_Record *Load_EC2_Factor_Cache(void);
EC2_Factor_Cache *Get_EC2_Factor_Cache(void);
int Get_EC2_Factor_Word(void);
// As last loaded; 0 outside 0-4 and 0-8.
double Get_Cached_Concrete_Factor(int situation);
double Get_Cached_Steel_Factor(int index);
double Calc_Cached_Design_Strength(double f, int situation);

#endif
