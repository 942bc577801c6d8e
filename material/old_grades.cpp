// The older grade layer in kN/m² with plain strains: DIN 1045 (7.88) grades,
// concrete and reinforcing-steel grade records, their data-file blocks and
// the EN 1992 partial-factor cache.
#include "material/old_grades.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "nad/nad_ec2.h"
#include "nad/nad_sets.h"
#include "priv/wtools/tamo.h"
#include "widgets/data_version.h"
#include "zeklib/zekgeom.h"

namespace {

// Fills concrete and reinforcing-steel records from fixed tables, derives moduli, strains and
// tensile strengths, and reads and writes the records as versioned blocks. The presets copy a
// table row and add what follows from f_ck and density; the formulas take f_ck in kN/m² and change
// to N/mm² inside. Reader and writer of a record must keep the same item order. Partial factors
// sit in one shared cache filled by Load_EC2_Factor_Cache; the two Get_Cached functions read it
// without loading, so a load has to come first.
const DIN1045_Concrete_Record DIN1045_Concretes[5] = {
    {"B15", 15000, 10500, 250, 350, 1200, 1400, 700, 26000000},
    {"B25", 25000, 17500, 350, 500, 1800, 1800, 900, 30000000},
    {"B35", 35000, 23000, 400, 600, 2400, 2200, 1100, 34000000},
    {"B45", 45000, 27000, 500, 700, 2700, 2600, 1300, 37000000},
    {"B55", 55000, 30000, 550, 800, 3000, 3000, 1500, 39000000},
};

const DIN1045_Steel_Record DIN1045_Steels[3] = {
    {"BSt 220/340", 220000, 0.005, 1.01, 210000000},
    {"BSt 420 S", 420000, 0.005, 1.3, 210000000},
    {"BSt 500 S", 500000, 0.005, 1.4, 210000000},
};

// Tensile strengths in the order of DIN1045_Steels; both are read with the same index.
const double DIN1045_Steel_ftk[3] = {340000, 420000, 500000};

// The C classes C12/15 to C100/115: f_ck in kN/m², strains plain.
struct Old_Class_Row {
  const char *name;
  const char *lightweight_name;
  double f_ck, eps_c1, eps_c1u, eps_c2, eps_c2u, n;
};

// Rows must stay in rising order of f_ck, because Interpolate_Old_Concrete_Strains searches them
// upwards and divides by the difference of neighbours.
const Old_Class_Row Old_Classes[OLD_CONCRETE_CLASS_COUNT] = {
    {"C12/15", "LC12/13", 12000, -0.0018, -0.0035, -0.002, -0.0035, 2.0},
    {"C16/20", "LC16/18", 16000, -0.0019, -0.0035, -0.002, -0.0035, 2.0},
    {"C20/25", "LC20/22", 20000, -0.0021, -0.0035, -0.002, -0.0035, 2.0},
    {"C25/30", "LC25/28", 25000, -0.0022, -0.0035, -0.002, -0.0035, 2.0},
    {"C30/37", "LC30/33", 30000, -0.0023, -0.0035, -0.002, -0.0035, 2.0},
    {"C35/45", "LC35/38", 35000, -0.0024, -0.0035, -0.002, -0.0035, 2.0},
    {"C40/50", "LC40/44", 40000, -0.0025, -0.0035, -0.002, -0.0035, 2.0},
    {"C45/55", "LC45/50", 45000, -0.00255, -0.0035, -0.002, -0.0035, 2.0},
    {"C50/60", "LC50/55", 50000, -0.0026, -0.0035, -0.002, -0.0035, 2.0},
    {"C55/67", "LC55/60", 55000, -0.00265, -0.0034, -0.00203, -0.0031, 2.0},
    {"C60/75", "LC60/66", 60000, -0.0027, -0.0033, -0.00206, -0.0027, 1.9},
    {"C70/85", "", 70000, -0.0028, -0.0032, -0.0021, -0.0025, 1.8},
    {"C80/95", "", 80000, -0.0029, -0.0031, -0.00214, -0.0024, 1.7},
    {"C90/105", "", 90000, -0.00295, -0.003, -0.00217, -0.0023, 1.6},
    {"C100/115", "", 100000, -0.003, -0.003, -0.0022, -0.0022, 1.55},
};

const char Old_Grade_Suffix[] = " (nicht mehr genormt!)";
const char DIN1045_Rule_Name[] = "DIN 1045 (7.88)";

EC2_Factor_Cache Factor_Cache;

// Takes kN/m² and returns N/mm²: 25000 gives 25 + 8 = 33.
double Mean_Strength(double f_ck) {
  return f_ck / 1000.0 + 8.0;
}

// The slope is 0.2 / 88, so the factor reaches 1.0 just at f_ck = 80000, where the mean strength
// is 88, and has no jump there. For 25000 it is 0.8 + 0.075 = 0.875.
double Ecm_Alpha_i(double f_ck) {
  return f_ck < 79999.99999999997 ? 0.8 + 0.002272727272727273 * Mean_Strength(f_ck) : 1.0;
}

// The constant is 1 / 2200², so the factor is (density / 2200)²: 1 at 2200 and about 0.53 at 1600.
double Density_Factor(double density) {
  return density * density * 2.0661157024793388e-7;
}

// Steps shared by both presets: flag, density, α, name and the class values.
// False when the class is outside the table.
bool Preset_Class_Values(Old_Concrete_Record *record, int class_index, int lightweight,
                         double density) {
  record->lightweight = lightweight;
  if (lightweight) {
    record->density = density;
  } else {
    record->density = 2200.0;
  }
  // Flag and density are already set when a bad class ends the preset; the other values of the
  // record stay as they were.
  if (class_index < 0 || class_index >= OLD_CONCRETE_CLASS_COUNT) return false;
  const Old_Class_Row &row = Old_Classes[class_index];
  record->alpha = lightweight ? 0.8 : 0.85;
  Copy_Text_Bounded(record->name, lightweight ? row.lightweight_name : row.name,
                    sizeof record->name);
  record->f_ck = row.f_ck;
  // The table strains eps_c1 and eps_c1u hold for normal concrete; for lightweight concrete both
  // callers work them out from strength and modulus afterwards.
  if (!lightweight) {
    record->eps_c1 = row.eps_c1;
    record->eps_c1u = row.eps_c1u;
  }
  record->eps_c2 = row.eps_c2;
  record->eps_c2u = row.eps_c2u;
  record->n = row.n;
  record->auto_modulus = 1;
  return true;
}

int Clamp_Index(int index, int last) {
  return index < 0 ? 0 : (index > last ? last : index);
}

} // namespace

// A grade outside the table takes the nearest end: -1 gives B15 and 7 gives B55.
void Preset_DIN1045_Concrete_Grade(DIN1045_Concrete_Record *record, int grade) {
  if (record) *record = DIN1045_Concretes[Clamp_Index(grade, 4)];
}

// There is no free definition for these grades: the call prints a notice and presets B25. The
// index in the message and the one in the preset have to stay the same.
int Preset_DIN1045_Free_Concrete(DIN1045_Concrete_Record *record) {
  printf("Freie Betondef. für %s nicht möglich!\nIntialiesierung mit %s.", DIN1045_Rule_Name,
         DIN1045_Concretes[1].name);
  Preset_DIN1045_Concrete_Grade(record, 1);
  return 1;
}

int DIN1045_Concrete_Stub(void) {
  return 1;
}
int DIN1045_Steel_Stub(void) {
  return 1;
}

void Preset_DIN1045_Steel_Grade(DIN1045_Steel_Record *record, int grade) {
  if (record) *record = DIN1045_Steels[Clamp_Index(grade, 2)];
}

// Same as for concrete, with BSt 500 S as the substitute.
int Preset_DIN1045_Free_Steel(DIN1045_Steel_Record *record) {
  printf("Freie Stahldef. für %s nicht möglich!\nIntialiesierung mit %s.", DIN1045_Rule_Name,
         DIN1045_Steels[2].name);
  Preset_DIN1045_Steel_Grade(record, 2);
  return 1;
}

void Preset_Old_Concrete_Grade(Old_Concrete_Record *record, int class_index, int lightweight,
                               double density) {
  if (!record || !Preset_Class_Values(record, class_index, lightweight, density)) return;
  const double f_cm = Mean_Strength(record->f_ck);
  const double root = cbrt(f_cm);
  // For C25/30: 0.875 · 9500000 · cbrt(33), about 26.7 million kN/m².
  record->E_cm = Ecm_Alpha_i(record->f_ck) * 9500000.0 * root;
  if (lightweight) {
    // The limit on the root is 1e-5 / 9500000, the same guard against a zero modulus as in
    // Calc_Strain_From_Stress. LC25/28 gives -1.2 · 33000 / 30.47 million, about -0.0013; the
    // density does not enter here.
    const double strain = fabs(root) <= 1.0526315789473685e-12
                              ? 0.0
                              : -1.2 * (record->f_ck + 8000.0) / (9500000.0 * root);
    record->eps_c1 = record->eps_c1u = strain;
    record->E_cm *= Density_Factor(record->density);
  }
}

void Preset_Old_Concrete_Grade_EN(Old_Concrete_Record *record, int class_index, int lightweight,
                                  double density) {
  if (!record || !Preset_Class_Values(record, class_index, lightweight, density)) return;
  record->E_cm = Calc_Old_Concrete_Ecm_EN(record->f_ck);
  if (lightweight) {
    record->eps_c1 = record->eps_c1u =
        Calc_Strain_From_Stress(1.2, record->f_ck + 8000.0, Calc_Old_Concrete_Ec0m(record->f_ck));
    record->E_cm *= Density_Factor(record->density);
  }
}

void Preset_Old_Concrete_From_DIN1045(Old_Concrete_Record *record, int grade) {
  if (!record) return;
  const DIN1045_Concrete_Record &old = DIN1045_Concretes[Clamp_Index(grade, 4)];
  snprintf(record->name, sizeof record->name, "%s%s", old.name, Old_Grade_Suffix);
  // Turns the old strength into an f_ck: B25 gives 0.78125 · 25000 = 19531.25, which lies between
  // two C classes, so the strains below are interpolated.
  record->f_ck = 0.78125 * old.beta_WN;
  record->alpha = 0.85;
  Interpolate_Old_Concrete_Strains(&record->eps_c1, &record->eps_c1u, record->f_ck);
  record->eps_c2 = -0.002;
  record->eps_c2u = -0.0035;
  record->n = 2.0;
  record->lightweight = 0;
  record->density = 2200.0;
  record->auto_modulus = 1;
  // The modulus is the tabulated one of the old grade, not one calculated from the converted f_ck.
  record->E_cm = old.E_b;
}

// Copying a record onto itself or with a null pointer does nothing. The name is copied with its
// length bound and then laid over the raw bytes that the assignment brought.
void Copy_Old_Concrete_Record(Old_Concrete_Record *destination, const Old_Concrete_Record *source) {
  if (!destination || !source || destination == source) return;
  char name[OLD_GRADE_NAME_SIZE];
  Copy_Text_Bounded(name, source->name, sizeof name);
  *destination = *source;
  memcpy(destination->name, name, sizeof name);
}

// Below C12/15 and above C100/115 the end values hold. Either output may be null when only one
// strain is wanted.
void Interpolate_Old_Concrete_Strains(double *eps_c1, double *eps_c1u, double f_ck) {
  double a, b;
  if (f_ck <= 12000.0) {
    a = -0.0018;
    b = -0.0035;
  } else if (f_ck > 100000.0) {
    a = b = -0.003;
  } else {
    // f_ck is above the first row here, so starting at 1 leaves a lower neighbour in every case;
    // the search stops at the last row.
    int upper = 1;
    while (upper < OLD_CONCRETE_CLASS_COUNT - 1 && Old_Classes[upper].f_ck < f_ck) upper++;
    const Old_Class_Row &lo = Old_Classes[upper - 1];
    const Old_Class_Row &hi = Old_Classes[upper];
    // For 27500 the neighbours are 25000 and 30000, t is 0.5 and eps_c1 becomes -0.00225.
    const double t = (f_ck - lo.f_ck) / (hi.f_ck - lo.f_ck);
    a = lo.eps_c1 + t * (hi.eps_c1 - lo.eps_c1);
    b = lo.eps_c1u + t * (hi.eps_c1u - lo.eps_c1u);
  }
  if (eps_c1) *eps_c1 = a;
  if (eps_c1u) *eps_c1u = b;
}

// Index 0 or 1 only; any other leaves the record untouched instead of being clamped as the DIN
// 1045 grades are.
void Preset_Old_Reinforcing_Steel_Grade(Old_Reinforcing_Steel_Record *record, int index) {
  if (!record || index < 0 || index > 1) return;
  Copy_Text_Bounded(record->name, index == 0 ? "BSt 500 (A)" : "BSt 500 (B)", sizeof record->name);
  record->f_yk = 500000.0;
  record->f_tk = 1.05 * record->f_yk;
  record->eps_uk = 0.025;
  record->E_s = 200000000.0;
}

// The values are those of the preset above, so the name has to be replaced after that call. The
// index is checked again so that a refused preset does not get a new name.
void Preset_Old_Reinforcing_Steel_Grade_EN(Old_Reinforcing_Steel_Record *record, int index) {
  Preset_Old_Reinforcing_Steel_Grade(record, index);
  if (!record || index < 0 || index > 1) return;
  Copy_Text_Bounded(record->name, index == 0 ? "B500A" : "B500B", sizeof record->name);
}

void Preset_Old_Steel_From_DIN1045(Old_Reinforcing_Steel_Record *record, int grade) {
  if (!record) return;
  const int g = Clamp_Index(grade, 2);
  snprintf(record->name, sizeof record->name, "%s%s", DIN1045_Steels[g].name, Old_Grade_Suffix);
  record->f_yk = DIN1045_Steels[g].beta_S;
  record->f_tk = DIN1045_Steel_ftk[g];
  record->eps_uk = 0.005;
  record->E_s = 210000000.0;
}

namespace {

// Enters the block: a first word that is no number is the name of a block
// written before structure versions, read as version 0.
int Enter_Versioned_Block(char *name, size_t capacity, double program_version) {
  // The position is kept because the first word can only be judged after it has been read.
  const long position = Get_Data_Input_Position();
  if (Read_Versioned_Item(name, 't', 0.0, 0.0, capacity)) return 1;
  // A name in a block without a version must therefore not begin with a digit, as it would be
  // taken for a version number.
  if (!isdigit((unsigned char)name[0])) return Push_Struct_Version(0.0);
  // The word was the version: go back, read it as such and then read the name behind it.
  Set_Data_Input_Position(position);
  if (Read_Struct_Version(program_version) != 0) return 1;
  return Read_Versioned_Item(name, 't', 0.0, 0.0, capacity);
}

int Read_Double(double *target, double since, double default_value) {
  return Read_Versioned_Item(target, 'd', since, default_value, 0);
}

} // namespace

int Read_Old_Concrete_Record(Old_Concrete_Record *record) {
  if (!record) return 1;
  if (Enter_Versioned_Block(record->name, sizeof record->name, 1.2)) return 1;
  if (Read_Double(&record->f_ck, 0.0, 0.0) || Read_Double(&record->alpha, 0.0, 0.0) ||
      Read_Double(&record->eps_c2, 0.0, 0.0) || Read_Double(&record->eps_c2u, 0.0, 0.0) ||
      Read_Double(&record->n, 0.0, 0.0) ||
      Read_Versioned_Item(&record->lightweight, 'i', 0.0, 0.0, 0) ||
      Read_Double(&record->density, 0.0, 0.0))
    return 1;
  // A density in the file counts for lightweight concrete only; a normal one gets the fixed 2200
  // whatever was read.
  if (!record->lightweight) record->density = 2200.0;
  // The value is read to keep the place in the item order and is then dropped; the writer puts a
  // zero there.
  double reserved = 0.0;
  if (Read_Double(&reserved, 0.0, 0.0) ||
      Read_Versioned_Item(&record->auto_modulus, 'i', 1.2, 1.0, 0))
    return 1;
  // The default for blocks older than version 1.1, worked out only now because it needs f_ck, the
  // lightweight flag and the density read above.
  double E_cm = Ecm_Alpha_i(record->f_ck) * 9500000.0 * cbrt(Mean_Strength(record->f_ck));
  if (record->lightweight) E_cm *= Density_Factor(record->density);
  if (Read_Double(&record->E_cm, 1.1, E_cm)) return 1;
  // Takes off the version that Enter_Versioned_Block put in force for this block.
  Pop_Struct_Version();
  return 0;
}

// The first failing item ends the chain with 1, and what was written before it stays in the
// output. A new item needs a higher version here and in the reader, at the same place in both.
int Write_Old_Concrete_Record(const Old_Concrete_Record *record) {
  if (!record) return 1;
  const double reserved = 0.0;
  if (Write_Struct_Version(1.2) || Write_Versioned_Item(record->name, 't') ||
      Write_Versioned_Item(&record->f_ck, 'd') || Write_Versioned_Item(&record->alpha, 'd') ||
      Write_Versioned_Item(&record->eps_c2, 'd') || Write_Versioned_Item(&record->eps_c2u, 'd') ||
      Write_Versioned_Item(&record->n, 'd') || Write_Versioned_Item(&record->lightweight, 'i') ||
      Write_Versioned_Item(&record->density, 'd') || Write_Versioned_Item(&reserved, 'd') ||
      Write_Versioned_Item(&record->auto_modulus, 'i') || Write_Versioned_Item(&record->E_cm, 'd'))
    return 1;
  return Write_Data_Line_End();
}

// Every item here has existed since version 0.0, so no default comes into play; the last value
// only keeps its place.
int Read_Old_Reinforcing_Steel_Record(Old_Reinforcing_Steel_Record *record) {
  if (!record) return 1;
  if (Enter_Versioned_Block(record->name, sizeof record->name, 1.0)) return 1;
  double reserved = 0.0;
  if (Read_Double(&record->f_yk, 0.0, 0.0) || Read_Double(&record->f_tk, 0.0, 0.0) ||
      Read_Double(&record->eps_uk, 0.0, 0.0) || Read_Double(&record->E_s, 0.0, 0.0) ||
      Read_Double(&reserved, 0.0, 0.0))
    return 1;
  Pop_Struct_Version();
  return 0;
}

int Write_Old_Reinforcing_Steel_Record(const Old_Reinforcing_Steel_Record *record) {
  if (!record) return 1;
  const double reserved = 0.0;
  if (Write_Struct_Version(1.0) || Write_Versioned_Item(record->name, 't') ||
      Write_Versioned_Item(&record->f_yk, 'd') || Write_Versioned_Item(&record->f_tk, 'd') ||
      Write_Versioned_Item(&record->eps_uk, 'd') || Write_Versioned_Item(&record->E_s, 'd') ||
      Write_Versioned_Item(&reserved, 'd'))
    return 1;
  return Write_Data_Line_End();
}

// The slope is 0.6 / 2200, so normal concrete at 2200 gets 1.0 and a density of 1650 gets 0.85.
double Calc_Lightweight_Eta1(double density) {
  return 0.4 + 0.00027272727272727274 * density;
}

double Calc_Old_Concrete_Ec0m(double f_ck) {
  return 9500000.0 * cbrt(Mean_Strength(f_ck));
}

// The same formula as in Preset_Old_Concrete_Grade, without the density factor, which lightweight
// callers have to apply themselves.
double Calc_Old_Concrete_Ecm(double f_ck) {
  return Ecm_Alpha_i(f_ck) * 9500000.0 * cbrt(Mean_Strength(f_ck));
}

double Calc_Old_Concrete_Ecm_EN(double f_ck) {
  return 22000000.0 * pow(Mean_Strength(f_ck) / 10.0, 0.3);
}

namespace {

// The strength is rounded to one decimal in N/mm² before density and scale are applied. For 25000
// and 2200: 0.3 · 25^(2/3) = 2.56, rounded 2.6, times 1000 gives 2600 kN/m². Rounding f_ck first
// keeps a value a hair below 55000 in the upper branch.
double Old_Tensile_Strength(double f_ck, double density, double scale) {
  const double t = Round_To_Decimals(f_ck, 0) < 55000.0
                       ? 0.3 * pow(f_ck / 1000.0, 2.0 / 3.0)
                       : 2.12 * log(1.0 + Mean_Strength(f_ck) / 10.0);
  return Round_To_Decimals(t, 1) * Calc_Lightweight_Eta1(density) * scale;
}

} // namespace

double Calc_Old_Concrete_fctm(double f_ck, double density) {
  return Old_Tensile_Strength(f_ck, density, 1000.0);
}

// The scale 700 is 0.7 · 1000, so this is 0.7 times the rounded mean value: 1820 kN/m² for 25000
// at normal density.
double Calc_Old_Concrete_fctk(double f_ck, double density) {
  return Old_Tensile_Strength(f_ck, density, 700.0);
}

double Calc_Strength_Development_Factor(double age_days, int cement_class) {
  if (age_days <= 1.0) return 1.0;
  const double s =
      cement_class == 1 ? 0.38 : (cement_class == 2 ? 0.25 : (cement_class == 3 ? 0.2 : 0.21));
  // At 28 days the exponent is zero and the factor 1. At 7 days the root is 2, so cement class 2
  // gives exp(-0.25), about 0.78.
  return exp(s * (1.0 - sqrt(28.0 / age_days)));
}

// The minus sign makes a positive stress a compressive strain, the sign used in the class table; a
// modulus near zero gives 0 instead of a division.
double Calc_Strain_From_Stress(double k, double f, double E) {
  return fabs(E) < 1e-5 ? 0.0 : -k * f / E;
}

double Get_Old_Concrete_Partial_Factor(double f_ck, int situation) {
  const double a = situation == 1 ? 1.3 : (situation == 4 ? 1.0 : 1.5);
  // Reaches 1 at 50000 kN/m² and works only above that: at 100000 it is 1 / 0.9, so a basic 1.5
  // becomes about 1.67.
  const double high = 1.0 / (1.1 - 0.000002 * f_ck);
  return a * (high > 1.0 ? high : 1.0);
}

double Get_Old_Steel_Partial_Factor(int situation) {
  return situation == 1 ? 1.0 : 1.15;
}

// Without a national record the result is null and the cache keeps its former contents, which are
// zeros before the first load.
NAD_EC2_Record *Load_EC2_Factor_Cache(void) {
  NAD_EC2_Record *nad = Get_NAD_EC2_Record();
  if (!nad) return nullptr;
  // Cache order: persistent, accidental, earthquake, fatigue, accidental.
  static const int from[EC2_FACTOR_SITUATIONS] = {NAD_EC2_PERSISTENT, NAD_EC2_ACCIDENTAL,
                                                  NAD_EC2_EARTHQUAKE, NAD_EC2_FATIGUE,
                                                  NAD_EC2_ACCIDENTAL};
  Factor_Cache.word = nad->variant;
  for (int i = 0; i < EC2_FACTOR_SITUATIONS; i++) {
    Factor_Cache.gamma_c[i] = nad->gamma_c[from[i]];
    // further starts with the steel factors in the same situation order; places 5 to 8 hold the
    // single values set below.
    Factor_Cache.further[i] = nad->gamma_s[from[i]];
  }
  Factor_Cache.further[5] = nad->gamma_c_ser;
  Factor_Cache.further[6] = nad->gamma_s_ser;
  Factor_Cache.further[7] = nad->alpha_cc;
  Factor_Cache.further[8] = nad->alpha_ct;
  return nad;
}

// Gives a pointer to the shared cache, so a later load changes what the caller sees through it.
EC2_Factor_Cache *Get_EC2_Factor_Cache(void) {
  Load_EC2_Factor_Cache();
  return &Factor_Cache;
}

int Get_EC2_Factor_Word(void) {
  Load_EC2_Factor_Cache();
  return Factor_Cache.word;
}

// An index out of range gives 0.0, which callers must not divide by; Calc_Cached_Design_Strength
// tests for it.
double Get_Cached_Concrete_Factor(int situation) {
  if (situation < 0 || situation >= EC2_FACTOR_SITUATIONS) return 0.0;
  return Factor_Cache.gamma_c[situation];
}

double Get_Cached_Steel_Factor(int index) {
  if (index < 0 || index >= EC2_FACTOR_FURTHER) return 0.0;
  return Factor_Cache.further[index];
}

// Loads first, so it follows the current national record. Place 7 is alpha_cc: with 0.85 and a
// factor of 1.5, 25000 gives about 14167. A bad situation yields 0.
double Calc_Cached_Design_Strength(double f, int situation) {
  Load_EC2_Factor_Cache();
  const double gamma_c = Get_Cached_Concrete_Factor(situation);
  return gamma_c != 0.0 ? f * Factor_Cache.further[7] / gamma_c : 0.0;
}
