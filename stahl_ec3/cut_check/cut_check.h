// stahl_ec3/cut_check/ (library cut_check): the checks of a member's cross-
// section at a cut. Check_Cross_Section_Plastic (cut_check_plastic) checks
// flats, I and hollow sections by hand formulas and refuses others with 2;
// Check_Cross_Section_By_Method (cut_check_method) sends stocky flats and
// round bars to the elastic hand check (cut_check_elastic) and everything
// else through the section library (cut_check_library) and the c/t check.
//
// What the two cross-section checks at a cut share: the order of the eight
// internal forces, the result flags and slots, the zeroing of small forces
// and the snapping of utilisations.
#ifndef STAHL_EC3_CUT_CHECK_CUT_CHECK_H
#define STAHL_EC3_CUT_CHECK_CUT_CHECK_H

// Index of each internal force in the arrays of eight; N is positive in
// tension.
enum {
  CUT_N = 0,  // normal force
  CUT_MY = 1, // moment about the strong axis
  CUT_MZ = 2, // moment about the weak axis
  CUT_VY = 3, // shear force along y
  CUT_VZ = 4, // shear force along z
  CUT_TT = 5, // St. Venant torsional moment
  CUT_TW = 6, // warping torsional moment
  CUT_B = 7,  // bimoment
  CUT_FORCE_COUNT = 8
};

// Result flags of Check_Cross_Section_By_Method (bits may combine).
enum {
  Cut_Check_Done = 0x100,
  Cut_Check_Plastic_Ok = 0x4000,
  Cut_Check_Failed = 0x8000,
  Cut_Check_Grade_Mismatch = 0x80000
};

// Result slots of Check_Cross_Section_By_Method, each may be null.
struct Cut_Check_Slots {
  double *U_max;
  double *U;
  double *U_ct;
  double *sigma_x_max;
  double *sigma_x_min;
  double *tau;
  double *sigma_v;
  double *M_pl_N_Q;
};

// Units of the force arrays: kN, kNm, kNm² (By_Method and the library
// checks) or N, Nmm, Nmm² (the plastic hand check).
enum { CUT_UNITS_KN = 0, CUT_UNITS_N = 1 };

// Sets every force whose magnitude lies strictly below its threshold to 0:
// 0.01 kN, 0.0001 kNm, 0.000001 kNm², or 10 N, 100 Nmm, 1000 Nmm².
void Clear_Small_Cut_Forces(double forces[CUT_FORCE_COUNT], int units);

// 1 when every force is below 0.001 in magnitude.
int Cut_Forces_Are_Zero(const double forces[CUT_FORCE_COUNT]);

// A utilisation above 1 and below 1.001 counts as exactly 1.
double Snap_Utilisation(double U);

#endif
