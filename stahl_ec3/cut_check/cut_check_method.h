// Cross-section check at a cut by the method of the joint's options: the
// elastic stress check of stocky flats and round bars by hand formulas, the
// verification through the shared section library with its printed results,
// and the c/t check of the section's plate parts. Forces in kN, kNm, kNm² in
// the order of cut_check.h; stresses in N/mm².
#ifndef STAHL_EC3_CUT_CHECK_CUT_CHECK_METHOD_H
#define STAHL_EC3_CUT_CHECK_CUT_CHECK_METHOD_H

#include <cstdio>

#include "orvantextr/section_descriptor.h"
#include "stahl_ec3/cut_check/cut_check.h"
#include "stahl_ec3/profile/profile_record.h"

// Methods of the joint's options.
enum { CUT_METHOD_ELASTIC = 0, CUT_METHOD_PLASTIC = 1 };

// Option set of the library check: the method, then the stress-check, rule
// and c/t switches that build the option words of the check request.
enum { CUT_LIBRARY_OPTION_COUNT = 10 };

// Material codes of the library check.
enum { CUT_MATERIAL_STEEL = 1, CUT_MATERIAL_ALUMINIUM = 2 };

// Verifies the profile at a cut by the method (0 elastic, 1 plastic; 2 and
// 3 are routed like the plastic method with fewer refusals). The eight result
// slots may be null: U_max, U, U_c/t, sigma_x,max, sigma_x,min, tau, sigma_v
// (N/mm²), M_pl,N,Q (kNm). The profile's material may get recomputed design
// values; its user-defined flag is given back. Returns the result flags of
// cut_check.h, 0 for a refusal or nothing to verify.
int Check_Cross_Section_By_Method(Profile_Record *profile, double gamma_M, int verify, int method,
                                  double N, double My, double Mz, double Vy, double Vz, double Tt,
                                  double Tw, double B, double *U_max, double *U, double *U_ct,
                                  double *sigma_x_max, double *sigma_x_min, double *tau,
                                  double *sigma_v, double *M_pl_N_Q, FILE *document, int detail);

// Elastic stress check of a stocky flat (type 1) or a round bar (type 2) by
// hand formulas; forces already cleared of small values. Cut_Check_Done.
int Check_Bar_Cross_Section_Elastic(Profile_Record *profile, double gamma_M, int verify,
                                    const double forces[CUT_FORCE_COUNT], double *U_max, double *U,
                                    double *U_ct, double *sigma_x_max, double *sigma_x_min,
                                    double *tau, double *sigma_v, double *M_pl_N_Q, FILE *document,
                                    int detail);

// Verification of the descriptor's section by the shared section library,
// written in the program's layout. options: CUT_LIBRARY_OPTION_COUNT words
// (the method first); tube non-zero for a circular tube. Returns the
// library's flags (0 when it did not verify), with Cut_Check_Plastic_Ok
// added under a plastic method that another procedure verified.
int Run_Library_Cross_Section_Check(int material_code, const Section_Descriptor *descriptor,
                                    const int options[CUT_LIBRARY_OPTION_COUNT], double gamma_M,
                                    int verify, int tube, const double forces[CUT_FORCE_COUNT],
                                    double *U_max, double *U, double *U_ct, double *sigma_x_max,
                                    double *sigma_x_min, double *tau, double *sigma_v,
                                    double *M_pl_N_Q, FILE *document, int detail);

// c/t check of the profile's plate parts under the forces, against class 3
// (method 0) or class 2 (method >= 1). U_ct may be null. 0, or 1 when the
// stresses or the ratios cannot be computed.
int Check_CT_Ratios_Of_Section(Profile_Record *profile, double gamma_M, int method,
                               const double forces[CUT_FORCE_COUNT], double *U_ct, FILE *document,
                               int detail);

// Mode of the profile's section descriptor for the library check: 1 for the
// elastic method, 0 for the others; a slender flat under the elastic method
// takes the thin-walled model 2 (bending about y only) or 3 (about z only).
int Select_Cut_Check_Section_Mode(const Profile_Record *profile, int method,
                                  const double forces[CUT_FORCE_COUNT]);

#endif
