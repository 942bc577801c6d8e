// One fastener between two plates: the transient working record of the bolt
// components and the bolted-connection checks, with its initialisation, the
// input check and the engagement length of a bolt screwed into a tapped
// hole. The resistances live in bolt_shear, bolt_bearing, bolt_tension,
// bolt_slip and the pin check.
#ifndef MATERIAL_BOLTED_CONNECTION_H
#define MATERIAL_BOLTED_CONNECTION_H

#include <cstdint>
#include <cstdio>

#include "material/bolt.h"
#include "material/plate.h"
#include "material/safety.h"

// Shear categories (below 1: none) and tension categories.
enum {
  BOLT_CATEGORY_A = 1,
  BOLT_CATEGORY_B = 2,
  BOLT_CATEGORY_C = 3,
  BOLT_CATEGORY_D = 4,
  BOLT_CATEGORY_E = 5
};

// Option bits.
enum {
  BOLT_OPTION_THREAD_IN_SHEAR_PLANE = 0x8,
  BOLT_OPTION_SINGLE_LAP_ONE_ROW = 0x10,
  BOLT_OPTION_CENTRIC_GROUP = 0x40,
  BOLT_OPTION_PIN_0800 = 0x800,
  BOLT_OPTION_PIN_1000 = 0x1000,
  BOLT_OPTION_PIN_2000 = 0x2000,
  BOLT_OPTION_PIN_4000 = 0x4000,
  BOLT_OPTION_PIN_SEPARATING_LAYER = 0x8000,
  BOLT_OPTION_PIN_10000 = 0x10000
};

// Lengths in mm, forces in N, moments in Nmm, stresses in N/mm².
struct Bolted_Connection_Record {
  Bolt_Record fastener;     // the fastener
  Plate_Record plate_1;     // first plate; eye bar 1; steel plate of an anchor
  Plate_Record plate_2;     // second plate (thread side); eye bar 2; concrete of an anchor
  int32_t filler_present;   // a filler plate in the shear plane (pin 0x8000: separating layer)
  double t_p;               // filler thickness
  int32_t shear_category;   // 1 A, 2 B, 3 C, below 1 none
  int32_t tension_category; // 4 D, 5 E
  int32_t options;          // BOLT_OPTION_* bits
  double e1_1;              // end distance in the force direction, plate 1
  double e1_2;              // end distance in the force direction, plate 2
  double e2_1;              // edge distance across the force, plate 1
  double e2_2;              // edge distance across the force, plate 2
  double p1;                // spacing in the force direction
  double p2;                // spacing across the force
  int32_t no_distance_check;
  double net_area;        // net area of the connected plate (net-section check)
  int32_t shear_planes;   // n, also the number of friction surfaces
  int32_t slip_class;     // 0..4 for A..E
  double eye_bar_gap;     // c of a pin
  int32_t pin_geometry;   // pin geometry option
  int32_t check_punching; // full check switches (non-zero: perform): punching (anchors clear it),
  int32_t check_shear;    // shear,
  int32_t check_bearing;  // bearing
  int32_t limit_bearing_deformation;
  double alpha_M;              // restraint factor of an anchor with lever arm, 1..2
  int32_t check_slip;          // full check switches: slip (anchors clear it),
  int32_t check_net_section;   // net-section failure (anchors and rivets clear it),
  int32_t check_tension;       // tension
  int32_t angle_block_tearing; // block-tearing check; the angle check includes block tearing
  double A_nt, A_nv, A_gv;     // areas of the block-tearing check
  int32_t angle_one_leg;       // angle check: the plate is an angle connected by one leg
  int32_t bolts_per_row;
  double angle_net_area;        // A_net of the angle
  double L_j;                   // joint length between the end bolts
  double F_Ed;                  // design shear force per bolt
  double F_Ed_ser;              // serviceability shear force per bolt
  double sum_F_v_Ed;            // ΣF_v,Ed, shear force of the whole group (net section)
  double F_t_Ed;                // design tension force per bolt
  double F_t_Ed_ser;            // serviceability tension force per bolt
  double V_eff_Ed;              // design shear force of the block-tearing check
  double N_Ed;                  // design normal force of the angle check
  double M_Ed;                  // given bending moment of a pin
  double lever_arm;             // lever arm e of the shear load of an anchor bolt
  int32_t lever_arm_switch;     // the anchor's shear load acts with the lever arm
  int32_t design_load_switch;   // 0 resistances only, else checks against the forces
  int32_t summary_switch;       // full check: print U_max and the overall verdict
  int32_t single_material;      // one material for both plates (input print, pages)
  Safety_Factor_Record *safety; // partial factors, set by the caller
  int32_t k2_switch;            // k2 = 1.0 in the tension resistance
  int32_t result_flags;         // 0x1 failure; further bits of the pin and full checks
  double F_v_Rd;                // shear resistance per shear plane
  double F_b_Rd_1;              // bearing resistance, plate 1
  double F_b_Rd_ser_1;          // pin: serviceability bearing, plate 1
  double F_b_Rd_2;              // bearing resistance, plate 2
  double F_b_Rd_ser_2;          // pin: serviceability bearing, plate 2
  double F_t_Rd;                // tension resistance
  double B_p_Rd;                // punching resistance
  double U_interaction;         // utilisation of shear and tension (full check)
  double F_p_C;                 // preload of the slip checks
  double F_s_Rd;                // slip resistance
  double F_s_Rd_ser;            // serviceability slip resistance
  double N_net_Rd;              // net-section resistance (full check)
  double V_eff_Rd;              // block tearing resistance
  double N_u_Rd;                // resistance of an angle connected by one leg
  double F_b_Rd_resin;          // bearing resistance of the injection resin (full check)
  double M_Rd;                  // pin results
  double M_Rd_ser;
  double U_VM;
  double sigma_h_Ed_1;
  double f_h_Rd_1;
  double sigma_h_Ed_2;
  double f_h_Rd_2;
  double V_Rd_cp; // pry-out resistance of an anchor bolt (full check)
  double N_Rd_c;  // concrete-cone resistance of an anchor bolt (full check)
  double U_max;   // maximum utilisation
};

// Fastener, plates and every field to its initial value; null does nothing.
void Init_Bolted_Connection_Record(Bolted_Connection_Record *record);

// 0 when the resistances can be computed, 1 after an input error (written
// into the document, and as message boxes with message_box set). Corrects
// categories, counts, flags and the concrete plate of an anchor bolt.
int Check_Bolted_Connection_Input(Bolted_Connection_Record *record, FILE *document,
                                  int message_box);

// 1 when the engagement length of a bolt screwed into a tapped hole in the
// material of plate 2 is too short or the combination is not allowed.
int Check_Tapped_Hole_Engagement(const Steel_Material_Record *material,
                                 const Bolted_Connection_Record *record, FILE *document,
                                 int detail);

#endif
