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

#endif
