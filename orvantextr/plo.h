// Plastic limit state of a computed thin-walled section under N, V_y, V_z,
// T, M_y, M_z, T_w and B: shear stresses of the partial sections reduce the
// yield strength of every wall (von Mises), and a root search finds the common
// load factor of shear and normal stresses.
// Units of the records: kN, kNcm, kNcm², cm, kN/cm².
#ifndef ORVANTEXTR_PLO_H
#define ORVANTEXTR_PLO_H

#include <cstdint>

#include "orvantextr/dwqb.h"
#include "orvantextr/plo_section.h"
#include "orvantextr/querschnitt.h"
#include "orvantextr/tsg.h"
#include "orvantextr/tsv.h"

struct Iteration_Options;
struct Load_Factor_Result;

// Material of the limit state, seven doubles in this order.
struct DWQB_PLO_Material {
  double fyk; // not read here (the check passes its characteristic strength)
  DWQB_Plastic_Material plastic;
  double target_utilisation; // handed to the load-factor iteration
};

// Bit of the model's plastic flags: the last create of a hook handle failed.
const int32_t DWQB_Plastic_Hook_Failed = 0x40000000;

// Option bits.
const int32_t DWQB_PLO_No_Warping = 0x1;    // without warping equilibrium
const int32_t DWQB_PLO_Single_Step = 0x2;   // shear factor without iteration
const int32_t DWQB_PLO_Force_Warping = 0x4; // warping equilibrium even when negligible

struct DWQB_PLO_Options {
  int32_t flags;
  int32_t reserved;
  double alpha;        // rad, axes of the given forces from the input axes
  double y_ref, z_ref; // cm, point about which the given moments act
  double y_M, z_M;     // cm, shear centre; not read here
  double tolerance;    // below 1e-6 counts as 1e-6
  double length;       // cm, member length of the warping criterion
  double last;         // not read
};

// Flags word of the result.
const int32_t DWQB_PLO_Flag_Normal_Bit = 0x1;
const int32_t DWQB_PLO_Flag_Ran = 0x10;
const int32_t DWQB_PLO_Flag_No_Normal = 0x1000;
const int32_t DWQB_PLO_Flag_No_Shear = 0x2000;
const int32_t DWQB_PLO_Flag_No_Warping = 0x10000;
const int32_t DWQB_PLO_Flag_Single_Step = 0x20000;
const int32_t DWQB_PLO_Flag_Normal_State = 0x1000000;

struct DWQB_PLO_Result {
  int32_t flags;
  double f_tau;   // load factor of the shear stresses
  double f_sigma; // load factor of the normal stresses
  double f_min;
  double U; // -1.0 until the analysis succeeds
  Strain_Plane plane;
  double axis_angle; // rad
  double y0, z0;     // cm, point of the neutral axis (input axes)
  double N;
  double Vy, Vz, T;
  double My, Mz; // about (y_ref, z_ref), in the axes of the given forces
  double Tw;
  double B;
};

// One top-level partial section, ascending line id.
struct DWQB_PLO_Line_Result {
  int32_t id;
  int32_t kind; // 1: weld-seam line
  TSG_Shear_Stress shear;
  double A; // cm²
};

struct DWQB_PLO_Line_Results {
  DWQB_PLO_Line_Result *items;
  int32_t count;
  int32_t capacity;
};

// Options referred to the current section: its principal angle, centroid and
// shear centre, tolerance 0.001, length 100, with the given flags.
DWQB_PLO_Options Current_Section_PLO_Options(int32_t flags);

// 1 when the limit state was computed, 0 otherwise. options null: defaults
// from the last analysis. lines null: no line results; otherwise the record
// there is reused (or allocated) and handed back.
int Calc_DWQB_PLO(const DWQB_PLO_Forces *forces, const DWQB_PLO_Material *material,
                  const DWQB_PLO_Options *options, DWQB_PLO_Result *result,
                  DWQB_PLO_Line_Results **lines);

void Free_DWQB_PLO_Line_Results(DWQB_PLO_Line_Results *lines);

// The slot-1 section with every wall's law reduced for shear_factor times its
// shear ratio, or null.
Querschnitt *Get_DWQB_PLO_TSG_Querschnitt(const DWQB_Plastic_Material *material,
                                          const TSG_Shear_Result *shear, double shear_factor);

// Normal-stress load factor at one shear factor; forces are the turned ones.
// 0 when the iteration fails or finds no positive load factor.
int Calc_DWQB_PLO_Load_Factor(const DWQB_PLO_Forces *forces, const DWQB_Plastic_Material *material,
                              const Iteration_Options *iteration, double shear_factor, int warping,
                              const TSG_Shear_Result *shear, double target_utilisation,
                              Load_Factor_Result *result, int iteration_flags, int32_t *flags);

// Extension point of an outside analysis.
void *Get_DWQB_PLO_Handle(const DWQB_Plastic_Material *material);
int Call_DWQB_PLO_Solve(void *handle, const DWQB_PLO_Options *options,
                        const DWQB_PLO_Forces *forces, const DWQB_PLO_Material *material,
                        DWQB_PLO_Result *result, DWQB_PLO_Line_Results **lines);
// Registers a table process-wide (null for none); the table registered before.
DWQB_PLO_Hooks *Register_DWQB_PLO_Hooks(DWQB_PLO_Hooks *hooks);
// Releases the current handle through the table and clears the hook state.
void Clear_DWQB_PLO_Hooks(void);

#endif
