// The equivalent T-stub in compression on concrete or grout: a plate as the
// flange of a T-stub under a web or stiffener, or as a base plate under a
// column plate. Its record, the input check, the design compression
// resistance F_c,Rd = f_jd · b_eff · l_eff, copy, text block and echo.
// Lengths in mm, forces in N, stresses in N/mm².
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_T_STUB_T_STUB_COMPRESSION_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_T_STUB_T_STUB_COMPRESSION_H

#include <cstdio>

#include "material/plate.h"
#include "material/safety.h"
#include "material/stbmat.h"

enum {
  T_STUB_COMPRESSION_BLOCK_VERSION = 2,
  // Bit of T_Stub_Compression_Record::Status.
  T_STUB_COMPRESSION_NOT_VERIFIED = 0x2 // input error, F_c,Rd < 0 or U > 1.001
};

// c_2 from which on the plate is a T-stub flange; below it a base plate.
const double T_STUB_COMPRESSION_FLANGE_C_2 = 0.1;

struct T_Stub_Compression_Record {
  Plate_Record Plate;                         // flange or base plate: t_p, b_p, l_p, material
  double beta_j;                              // joint coefficient, default 2/3
  double Ratio_Given;                         // A_c1/A_c0 given; <= 0.001 = by iteration
  Steel_Material_Record Concrete;             // concrete or grout, default C20/25
  double f_ck;                                // characteristic strength used
  double c_1;                                 // spread on the first side of the web
  double c_2;                                 // second side; < 0.1 = base plate (bounded by l_p)
  double t_s;                                 // thickness of the web or column plate
  double b_s;                                 // width of the column plate
  double F_c_Ed;                              // design compression force
  int Link_Setting;                           // taken from the check data
  int Loads_Given;                            // F_c,Ed is given and verified
  int Print_Verdict;                          // linked: the final verdict is written
  const Safety_Factor_Record *Safety_Factors; // the caller's, source of gamma_M0
  // Results, overwritten by Compute_T_Stub_Compression.
  double l_eff;
  double b_eff;
  int Status; // T_STUB_COMPRESSION_NOT_VERIFIED
  double F_c_Rd;
  double c_max;
  double U_max; // -1 after an input error
};

// 1 for a base plate (c_2 < 0.1), 0 for a T-stub flange or null: the one
// boundary of the check, the link, the computation and the echo.
int Is_T_Stub_Compression_Base_Plate(const T_Stub_Compression_Record *stub);
// Plate initialised, beta_j 2/3, concrete C20/25 with its f_ck, all else 0.
void Init_T_Stub_Compression(T_Stub_Compression_Record *stub);
// Input check; 1 on an input error, 0 otherwise (also for null). prefix
// puts the component's name before the plate's messages.
int Check_T_Stub_Compression(T_Stub_Compression_Record *stub, FILE *document, int messages,
                             int prefix);
// Destination initialised, then the inputs of the source copied (link
// fields and results stay at their defaults); nothing without destination.
void Copy_T_Stub_Compression(const T_Stub_Compression_Record *source,
                             T_Stub_Compression_Record *destination);
// 0 written / read, 1 on a missing file or record, a failed write, a newer
// version, a short group, a value that is not finite or a failing
// sub-record.
int Write_T_Stub_Compression(FILE *file, const T_Stub_Compression_Record *stub);
int Read_T_Stub_Compression(FILE *file, T_Stub_Compression_Record *stub);
// F_c,Rd into the record; 1 when not verified (status bit set), else 0.
// An iteration of the spread factor that does not settle, or a resistance
// that is not a number, leaves F_c,Rd -1 and the T-stub not verified.
int Compute_T_Stub_Compression(T_Stub_Compression_Record *stub, FILE *document, int level);
// Echo of the inputs; nothing when record or document is missing.
void Print_T_Stub_Compression_Input(const T_Stub_Compression_Record *stub, FILE *document,
                                    int with_values);

#endif
