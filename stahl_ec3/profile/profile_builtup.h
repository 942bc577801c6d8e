// Built-up sections: a member profile whose web and flanges carry rows of
// stiffeners and holes, with up to 49 stress points. Net-section values, the
// printed section values and the stresses at the points under member forces.
#ifndef STAHL_EC3_PROFILE_PROFILE_BUILTUP_H
#define STAHL_EC3_PROFILE_PROFILE_BUILTUP_H

#include <cstdint>
#include <cstdio>

#include "orvantextr/dwqb.h"
#include "stahl_ec3/profile/profile_record.h"

// Limits of a built-up section and the room of its arrays.
enum {
  BUILT_UP_MAX_POINTS = 49,
  BUILT_UP_POINT_SLOTS = 50,
  BUILT_UP_MAX_STIFFENERS = 199,
  BUILT_UP_STIFFENER_SLOTS = 200,
  BUILT_UP_BAY_SLOTS = 201
};

// Plate index of the three rows: the web (the flat itself), top and bottom flange.
enum { BUILT_UP_WEB = 0, BUILT_UP_TOP_FLANGE = 1, BUILT_UP_BOTTOM_FLANGE = 2 };

// Plate flags of a stress point.
enum { STRESS_POINT_TOP_FLANGE = 0x20, STRESS_POINT_BOTTOM_FLANGE = 0x40, STRESS_POINT_WEB = 0x80 };

// The stiffeners of one plate. Stiffener i stands at the plate's origin plus
// spacings 0 to i; a stiffener profile of type 0 only divides the plate.
struct Plate_Stiffening {
  int32_t count; // at most 199
  Profile_Record stiffener;
  double spacings[BUILT_UP_STIFFENER_SLOTS]; // mm
  int32_t numbers[BUILT_UP_STIFFENER_SLOTS]; // kept for the caller
  int32_t side; // web of an I shape: 0 +y, 1 -y, 2 both, other no stiffener lines
};

// One hole per bay of a plate (bay i lies before stiffener i); a width of
// 0.001 mm or less means no hole.
struct Hole_Row {
  double widths[BUILT_UP_BAY_SLOTS];    // mm
  double positions[BUILT_UP_BAY_SLOTS]; // centre from the plate's origin, mm
};

struct Section_Stress_Point {
  int32_t number;             // negative: takes no part
  int32_t plate_flags;        // STRESS_POINT_*
  int32_t line_id;            // model line carrying the point, 0 none
  double y, z;                // mm, model axes
  double sigma, tau, sigma_v; // N/mm²
};

struct Built_Up_Section {
  Profile_Record base_profile;
  Plate_Stiffening plates[3];
  Hole_Row holes[3];
  int32_t mode; // mirrors angles in the section model
  int32_t point_count;
  Section_Stress_Point points[BUILT_UP_POINT_SLOTS];
};

// Section forces in N and Nmm; the sixth value counts only in the test for
// an empty force set.
struct Section_Forces {
  double N, M_y, V_z, M_z, V_y, spare;
};

// Prepared stress points of the section prepared last, slot i for point i.
extern DWQB_Stress_Point Built_Up_Stress_Points[BUILT_UP_POINT_SLOTS];

void Init_Built_Up_Section(Built_Up_Section *section);
void Clear_Section_Forces(Section_Forces *forces);

// Net-section values of profile with the section's plates, holes and mode,
// computed into profile and printed at level 1 or more. 0, else non-zero.
int Print_Section_Values(const Built_Up_Section *section, Profile_Record *profile, FILE *document,
                         int level, int plastic);

// Without forces: checks the limits, computes the net section into the base
// profile and prepares the stress points. With forces: σ, τ and σ_v of every
// point. 0, or 1 on failure.
int Calc_Built_Up_Section_Stresses(Built_Up_Section *section, const Section_Forces *forces,
                                   FILE *document);

// (min(b_fo, b_fu) - t_w) / 2, never negative (mm).
double Calc_Flange_Outstand(const Profile_Record *profile);

#endif
