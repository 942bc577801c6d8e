// Basic component 15, end plate with a thermal separating layer: the
// record of the layer, the bolts, the characteristic forces and the
// results, with its initialisation.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_GK15_SEPARATING_LAYER_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_GK15_SEPARATING_LAYER_H

#include <cstdint>
#include <cstdio>

#include "material/bolt.h"
#include "material/plate.h"

enum { GK15_MAX_ROWS = 20 };

// Lengths in mm, forces in N, moments in Nmm, stresses in N/mm².
struct Gk15_End_Plate_Separating_Layer_Record {
  int32_t Approval_Edition; // 0 valid until 2016, 1 until 2029, 2 and above: no calculation
  double gamma_Me;          // partial factor of the layer
  Plate_Record Layer;       // t_e, b_e, h_e (along the beam depth)
  double h_b;               // beam depth
  double t_fb;              // beam flange thickness
  double z_b;               // beam's upper edge above the system axis
  double z_se;              // layer's upper edge above the system axis
  int32_t n_s;              // bolt rows (at most 20)
  int32_t n_sr;             // bolts per row (2 or 4)
  int32_t Uniform_Bolt_Forces;
  double F_r[GK15_MAX_ROWS]; // given bolt force per row
  double z_r[GK15_MAX_ROWS]; // row position from the system axis, negative above
  Bolt_Record Bolt;
  double F_p_C; // preload per bolt taken into account, 0 none
  double N_k;   // characteristic normal force, compression negative
  double M_k;   // characteristic bending moment
  int32_t genormt;
  double gamma_M0; // bolts
  double gamma_M2; // bolts
  double t_p;      // end-plate thickness
  double a_p;      // throat of the beam-flange weld, 0 none
  double V_Ed;     // design shear force at the end plate
  double u_e;      // edge distance of the layer beyond the end plate
  double A_eff;    // result: b_e·b_eff
  double sigma_m_zul;
  double F_c_e_Rd;
  double Layer_Utilisation;
  double Bolt_Utilisation;
  int32_t Layer_Check_Only; // COMPUTE ends after the layer and bolt checks
};

// The defaults; null does nothing.
void Init_Gk15_End_Plate_Separating_Layer(Gk15_End_Plate_Separating_Layer_Record *record);
// 0 when the inputs are usable, 1 otherwise (all checks run); u_e is
// limited to [0, t_e]. The additional-information switch adds the
// derivation of the allowable preload.
int Prepare_Gk15_End_Plate_Separating_Layer(Gk15_End_Plate_Separating_Layer_Record *record,
                                            FILE *document, int additional_info, int *message_box);
// The layer verification: the effective length h_m (> 0 the layer carries
// compression), 0 without compression, -1 when a check fails. Writes
// sigma_m_zul, Layer_Utilisation and Bolt_Utilisation.
double Calc_Gk15_Separating_Layer(Gk15_End_Plate_Separating_Layer_Record *record, FILE *document,
                                  int detail);
// 0 or 1; writes A_eff and F_c_e_Rd (and the layer results).
int Compute_Gk15_End_Plate_Separating_Layer(Gk15_End_Plate_Separating_Layer_Record *record,
                                            FILE *document, int detail);

// The record as a text block, and its other record routines.
const int GK15_BLOCK_VERSION = 2;

// The five results to 0; the record (null for null).
Gk15_End_Plate_Separating_Layer_Record *
Clear_Gk15_End_Plate_Separating_Layer_Result(Gk15_End_Plate_Separating_Layer_Record *record);
// With the genormt flag, γM0 and γM2 from the active annex.
void Update_Gk15_End_Plate_Separating_Layer_NAD_Factors(
    Gk15_End_Plate_Separating_Layer_Record *record);
// Two rows of default bolts under an elastomer layer 10 x 130 x 320.
void Init_Gk15_End_Plate_Separating_Layer_Sample(Gk15_End_Plate_Separating_Layer_Record *record);
// The defaults, then every stored field of the source (none without one).
void Copy_Gk15_End_Plate_Separating_Layer(const Gk15_End_Plate_Separating_Layer_Record *source,
                                          Gk15_End_Plate_Separating_Layer_Record *destination);
// 0 written; 1 on a missing file or record, a row count outside the table
// or a failed write.
int Write_Gk15_End_Plate_Separating_Layer(FILE *file,
                                          const Gk15_End_Plate_Separating_Layer_Record *record);
// 0 read; 1 on a missing file or record, a newer version, a short group, a
// row count outside the table or a failing sub-block.
int Read_Gk15_End_Plate_Separating_Layer(FILE *file,
                                         Gk15_End_Plate_Separating_Layer_Record *record);
// The inputs in the output list, the loads beside their sign convention;
// 0 without record or document, else the status of the last text.
int Print_Gk15_End_Plate_Separating_Layer_Input(
    const Gk15_End_Plate_Separating_Layer_Record *record, FILE *document, int with_values);

#endif
