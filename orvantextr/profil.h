// Closed-form section values of simple and parametric shapes: solid
// rectangles and circles, and the parametric thin-walled shapes, in cm.
#ifndef ORVANTEXTR_PROFIL_H
#define ORVANTEXTR_PROFIL_H

#include <cstdint>
#include <cstdio>

// Types of Calc_Simple_Section_Values.
enum { SIMPLE_SECTION_RECTANGLE = 1, SIMPLE_SECTION_CIRCLE = 4 };
enum { SIMPLE_SECTION_VALUE_COUNT = 17 };

// Shape codes of Calc_Parametric_Section_Values.
enum {
  PARAMETRIC_SHAPE_I = 1,
  PARAMETRIC_SHAPE_T = 2,
  PARAMETRIC_SHAPE_CHANNEL = 3,
  PARAMETRIC_SHAPE_RHS = 4,
  PARAMETRIC_SHAPE_ANGLE = 5,
  PARAMETRIC_SHAPE_Z = 6,
  PARAMETRIC_SHAPE_CHS = 7,
  PARAMETRIC_SHAPE_Q22 = 13
};

// Flags of the parametric record: what is wanted and what was set.
enum {
  PARAMETRIC_GEOMETRY = 2,
  PARAMETRIC_TORSION = 4,
  PARAMETRIC_WARPING = 8,
  PARAMETRIC_PLASTIC = 0x10
};

// [0] b, [1] h, [2] A, [3] yc, [4] zc, [5] It, [6] principal angle, [7] I1,
// [8] I2, [9]/[10] I1 over the largest positive/negative distance, [11]/[12]
// the same for I2, [13] to [15] unused. y points right, z points down.
struct Parametric_Section_Record {
  int32_t flags;
  double values[16];
};

// Torsion constant (through it, may be null) and torsion modulus Wt of a solid
// rectangle by its series; both 0 when a side is not positive.
double Calc_Rectangle_Torsion(double a, double b, double *it);

// Type 1: rectangle of width dims[0] and height dims[1]; type 4: circle of
// diameter dims[0] with a bore dims[1]. Writes the first `count` of the 17
// values (cleared first; other types leave them 0). Returns 0.
int Calc_Simple_Section_Values(int type, const float *dims, double *out, int count);

// Fills the record for the wanted flags; 1 when filled, 0 for a null record,
// null dimensions or a code without formula. The record is always cleared.
// Open shapes: dims h, b, tw, tf. The T has its flange on top, the channel its
// web at +y, the angle its long leg at -y with the other leg at the bottom,
// the Z its top flange towards -y.
int Calc_Parametric_Section_Values(int code, const float *dims, int32_t wanted,
                                   Parametric_Section_Record *record);

// ---- Rolled-section library --------------------------------------------

// Records of the rolled-section file PROFIL: 160 bytes each, no header.
enum {
  PROFIL_RECORD_BYTES = 160,
  PROFIL_MAX_RECORDS = 2364,
  PROFIL_VALUE_COUNT = 35,
  PROFIL_NAME_FIELD = 16, // the name counts up to its first blank, at most 15
  PROFIL_CODE_SIZE = 5,   // four characters and the terminating zero
  PROFIL_SEARCH_ROUNDS = 11
};

// Result of a profile found in the profile manager's catalogue.
const int32_t PROFIL_FROM_CATALOGUE = 65536;

// Shape families of a rolled profile (also the codes of parametric shapes).
enum {
  PROFIL_FAMILY_NONE = 0,
  PROFIL_FAMILY_I = 1,
  PROFIL_FAMILY_T = 2,
  PROFIL_FAMILY_U = 3,
  PROFIL_FAMILY_RHS = 4,
  PROFIL_FAMILY_L = 5,
  PROFIL_FAMILY_Z = 6,
  PROFIL_FAMILY_CHS = 7,
  PROFIL_FAMILY_FLAT = 11,
  PROFIL_FAMILY_ROUND = 12
};

// The 35 values and the code ("ERR" when not found) of a profile by name:
// 1 to 2364 the record number in PROFIL, 65536 found in the profile
// manager's catalogue, 0 not found or no source. The last answer is cached.
int32_t Get_Profil_Record(const char *name, float *values, char *code);

// Bisection over the first `records` records of the open file; cuts the name
// in its buffer at the first blank. The record number, or 0 (values 0, code
// "ERR").
int32_t Search_Profil_File(char *name, FILE *file, int32_t records, float *values, char *code);

// The shape family of a catalogue name, 0 for null or no family.
int32_t Get_Profil_Family(const char *name);

// Empties the cache of the last profile.
void Clear_Profil_Cache(void);

// ---- Cache of loaded rolled profiles ------------------------------------

// Ids of cached profiles: the k-th registered (from 1) has 0x20000 + k.
const int32_t CACHED_PROFILE_ID_BASE = 0x20000;
enum { CACHED_PROFILE_NAME_SIZE = 36, CACHED_PROFILE_GROWTH = 10 };

struct Cached_Profile {
  int32_t id;
  int32_t family; // Get_Profil_Family of the name
  char name[CACHED_PROFILE_NAME_SIZE];
  float values[PROFIL_VALUE_COUNT];
};

// Names are trimmed and cut to 35 characters, then compared exactly. The
// id of the cached name, else the profile is looked up (Get_Profil_Record)
// and appended; 0 when it is unknown (nothing is added) or memory runs out.
int32_t Register_Cached_Profile(const char *name);
// The id of a cached name, 0 when not cached. Copies the first min(n, 35)
// values, sets values n > 35 to 0 up to the n-th; values and family may be
// null.
int32_t Get_Cached_Profile_By_Name(const char *name, float *values, int32_t n, int32_t *family);
// As by name; name (may be null) receives the name cut to size - 1.
int32_t Get_Cached_Profile_By_Id(int32_t id, char *name, int32_t size, float *values, int32_t n,
                                 int32_t *family);
// 1 when Search_Profil_File does not find the name, 0 when it does.
int Profil_File_Lacks_Name(char *name, FILE *file, int32_t records, float *values, char *code);
// Empties the cache and frees its entries; ids start again at 0x20001.
void Clear_Cached_Profiles(void);
// Number of cached profiles and the entries' capacity.
int32_t Count_Cached_Profiles(void);
int32_t Cached_Profiles_Capacity(void);

// Variants whose every argument is an address; a name is a character field
// of the given length, not zero-terminated, of which at most 35 count.
// Without the profile manager the result is -1 and PROFIL is not read.
void Get_Profil_Record_F(int32_t *result, float *values, const char *field, const int32_t *length);
void Register_Cached_Profile_F(int32_t *result, const char *field, const int32_t *length);
void Get_Cached_Profile_By_Name_F(int32_t *result, float *values, const int32_t *n, int32_t *family,
                                  const char *field, const int32_t *length);
// The field receives the name padded with blanks to its length (cut when
// shorter).
void Get_Cached_Profile_By_Id_F(int32_t *result, const int32_t *id, float *values, const int32_t *n,
                                int32_t *family, char *field, const int32_t *length);

#endif
