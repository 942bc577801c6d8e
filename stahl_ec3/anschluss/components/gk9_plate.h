// Basic component 9, plate in tension, compression or shear: the design
// resistances of a flat plate strip b x t with or without bolt holes.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_GK9_PLATE_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_GK9_PLATE_H

#include <cstdint>
#include <cstdio>

#include "material/stbmat.h"

// Lengths in mm, forces in N.
struct Gk9_Plate_Tension_Compression_Shear_Record {
  int32_t genormt;
  double gamma_M0, gamma_M2;
  double t;                       // plate thickness
  double b;                       // gross width
  double l;                       // plate length, for the sketch only (below 0.01: 2·b)
  Steel_Material_Record Material; // design f_y, f_u for t set by PREPARE
  int32_t Tension, Compression, Shear;
  double b_net;                // net width after the hole deduction
  int32_t Section_Class;       // 1 to 4, for compression
  double b_eff;                // effective width of class 4
  int32_t Hole_Deduction;      // without it PREPARE sets b_net = b
  int32_t Net_Yield;           // newer rules: N_net,Rd = A_net·f_y/γM0 instead of N_u,Rd
  int32_t Hole_Type;           // 0 to 3, chooses k
  double k;                    // factor of N_u,Rd = k·A_net·f_u/γM2
  int32_t Compression_Hole;    // 0 none, 1 oversized hole, 2 slotted hole
  double N_t_Rd, N_c_Rd, V_Rd; // results
};

// genormt 1, everything else 0; null does nothing.
void Init_Gk9_Plate_Tension_Compression_Shear(Gk9_Plate_Tension_Compression_Shear_Record *record);
// 0 when the inputs are usable; the additional-information switch is not used.
int Prepare_Gk9_Plate_Tension_Compression_Shear(Gk9_Plate_Tension_Compression_Shear_Record *record,
                                                FILE *document, int additional_info,
                                                int *message_box);
// 0 when every computed resistance is positive, 1 otherwise.
int Compute_Gk9_Plate_Tension_Compression_Shear(Gk9_Plate_Tension_Compression_Shear_Record *record,
                                                FILE *document, int detail);

#endif
