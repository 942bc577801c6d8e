// Plate (shell element) stresses from forces per unit length, principal
// stresses on both faces, the largest comparison stress through the thickness,
// and the check against the design strengths of the plate's grade.
#ifndef ORVANTEXTR_PLATE_CHECK_H
#define ORVANTEXTR_PLATE_CHECK_H

#include <cstdint>

#include "orvantextr/stguete.h"

// Membrane forces and transverse shear [kN/m], moments [kNm/m].
struct Plate_Forces {
  double n_x, n_y, n_xy;
  double v_x, v_y;
  double m_x, m_y, m_xy;
};

// Slots of Plate_Stresses (MN/m² unless stated).
enum Plate_Stress_Slot {
  PS_BOTTOM_SX = 0,
  PS_BOTTOM_SY,
  PS_BOTTOM_TXY,
  PS_BOTTOM_S1,
  PS_BOTTOM_S2,
  PS_BOTTOM_R,
  PS_BOTTOM_PHI, // degrees
  PS_TOP_SX,
  PS_TOP_SY,
  PS_TOP_TXY,
  PS_TOP_S1,
  PS_TOP_S2,
  PS_TOP_R,
  PS_TOP_PHI,
  PS_TXZ,
  PS_TYZ,           // transverse shear at mid-plane
  PS_MAX_S1,        // largest σ_1 of both faces
  PS_MIN_S2,        // smallest σ_2 of both faces
  PS_MAX_SHEAR,     // largest of mid-plane shear and both R
  PS_MAX_SV,        // largest comparison stress through the thickness
  PS_MAX_ABS,       // larger magnitude of PS_MAX_S1 and PS_MIN_S2
  PS_POS_MAX_S1,    // +1 top, -1 bottom
  PS_POS_MIN_S2,    // +1 top, -1 bottom
  PS_POS_MAX_SHEAR, // 0 mid-plane, +1 top, -1 bottom
  PS_POS_MAX_SV,    // position zeta = 2z/t in [-1, 1]
  PS_POS_MAX_ABS,   // face flag of the slot PS_MAX_ABS came from
  PS_SLOTS
};

struct Plate_Stresses {
  double slot[PS_SLOTS];
};

// Slots of Plate_Utilisation.
enum Plate_Utilisation_Slot {
  PU_COMPRESSION = 0,
  PU_TENSION,
  PU_SHEAR,
  PU_COMPARISON,
  PU_MAX,
  PU_MAX_NORMAL,
  PU_POS_MAX,
  PU_SLOTS
};

struct Plate_Utilisation {
  double slot[PU_SLOTS];
};

// Check flags of Plate_Check_Input.
const int32_t Plate_Check_Principal = 4;
const int32_t Plate_Check_Compression = 0x100;
const int32_t Plate_Check_Tension = 0x200;
const int32_t Plate_Check_Shear = 8;
const int32_t Plate_Check_Comparison = 0x10;

struct Plate_Check_Input {
  char reserved[8]; // not read here
  double t;         // thickness, cm
  int32_t flags;
  uint32_t grade; // steel-grade id
  double gamma_M;
};

// Stresses of a plate of thickness t [cm]; returns 1.
int Calc_Plate_Stresses(const Plate_Forces *forces, Plate_Stresses *stresses, double t);
// As above with the plate's thickness; 0 when an argument is missing.
int Calc_Plate_Stresses_For(const Plate_Check_Input *plate, const Plate_Forces *forces,
                            Plate_Stresses *stresses);
// Utilisations of the kinds the flags switch on; 0 when an argument is missing.
int Calc_Plate_Utilisation(int32_t flags, const Plate_Design_Strengths *limits,
                           const Plate_Stresses *stresses, Plate_Utilisation *utilisation);
// Stresses, design strengths of the grade at the plate thickness, utilisations:
// 1 when all succeed, else 0.
int Check_Plate_Stresses(const Plate_Check_Input *input, const Plate_Forces *forces,
                         Plate_Stresses *stresses, Plate_Utilisation *utilisation);

#endif
