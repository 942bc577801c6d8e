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

// Record routines (gk9_plate_records.cpp). Clear sets the three results to
// 0 and returns the record; the refresh takes γM0, γM2 from the annex when
// genormt is set; the sample is a plate 8 x 280 in tension and shear.
Gk9_Plate_Tension_Compression_Shear_Record *Clear_Gk9_Plate_Tension_Compression_Shear_Result(
    Gk9_Plate_Tension_Compression_Shear_Record *record);
void Update_Gk9_Plate_Tension_Compression_Shear_NAD_Factors(
    Gk9_Plate_Tension_Compression_Shear_Record *record);
void Init_Gk9_Plate_Tension_Compression_Shear_Sample(
    Gk9_Plate_Tension_Compression_Shear_Record *record);
// Destination to the defaults, then every input of the source (no results).
void Copy_Gk9_Plate_Tension_Compression_Shear(
    const Gk9_Plate_Tension_Compression_Shear_Record *source,
    Gk9_Plate_Tension_Compression_Shear_Record *destination);
// The text block; 0 written or read, 1 on a missing argument, a failed
// write, a refused version or a group that cannot be read. A successful
// read ends with PREPARE (no document, no boxes), whatever it reports.
int Write_Gk9_Plate_Tension_Compression_Shear(
    FILE *file, const Gk9_Plate_Tension_Compression_Shear_Record *record);
int Read_Gk9_Plate_Tension_Compression_Shear(FILE *file,
                                             Gk9_Plate_Tension_Compression_Shear_Record *record);
// Echo of the inputs; 0 without record or document, else the status of the
// last text written.
int Print_Gk9_Plate_Tension_Compression_Shear_Input(
    const Gk9_Plate_Tension_Compression_Shear_Record *record, FILE *document, int values);

#endif
