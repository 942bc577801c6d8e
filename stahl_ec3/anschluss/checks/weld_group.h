// The welds of a member end (or the plates of a cover-plate group) as a line
// cross-section: the input and result record of one check, its section
// values, the stresses at the end points of the lines and the weld
// resistance there.
#ifndef STAHL_EC3_ANSCHLUSS_CHECKS_WELD_GROUP_H
#define STAHL_EC3_ANSCHLUSS_CHECKS_WELD_GROUP_H

#include <cstdint>
#include <cstdio>

#include "material/plate.h"
#include "stahl_ec3/profile/profile_record.h"

enum { WELD_GROUP_SLOTS = 20, WELD_GROUP_NUMBERS = 12 };

// Values of the governing end point, in the order of Weld_Group_Record::governing.
enum {
  WELD_GOV_SIGMA_PERP = 0,
  WELD_GOV_TAU_PERP = 1,
  WELD_GOV_TAU_PAR = 2,
  WELD_GOV_SIGMA_1 = 3,
  WELD_GOV_F_1W_D = 4,
  WELD_GOV_SIGMA_2 = 5,
  WELD_GOV_F_2W_D = 6,
  WELD_GOV_SIGMA_X = 7,
  WELD_GOV_TAU_Y = 8,
  WELD_GOV_TAU_Z = 9,
  WELD_GOV_F_W_ED = 10, // N/m
  WELD_GOV_F_W_RD = 11, // N/m
  WELD_GOV_COUNT = 12
};

// Stress extremes of one line in plate-line mode.
enum {
  WELD_EXT_SIGMA_MAX = 0,
  WELD_EXT_SIGMA_MIN = 1,
  WELD_EXT_TAU_Y_MAX = 2,
  WELD_EXT_TAU_Z_MAX = 3,
  WELD_EXT_COUNT = 4
};

// Input and result of one check. Forces in N and Nmm, lengths in mm,
// stresses in N/mm².
struct Weld_Group_Record {
  double gamma_M2;
  Plate_Record plate;               // the plate the member end is welded to
  double opening_angle;             // degrees, 90 by default
  int32_t weld_type;                // WELD_FILLET, WELD_SLOT, WELD_BUTT
  int32_t full_penetration;         // the butt weld is fully penetrated
  int32_t end_crater;               // non-zero: fillet lengths less 2a
  int32_t penetration_switch;       // working switch of the check, 0 on entry
  Profile_Record profile;           // the member end whose faces carry the lines
  double a[WELD_GROUP_SLOTS];       // throat; 0.1 or less: no line
  double l[WELD_GROUP_SLOTS];       // given length; 0.1 or less: face length
  int32_t number[WELD_GROUP_SLOTS]; // printed number 1-12
  int32_t butt[WELD_GROUP_SLOTS];   // fully penetrated line on the mid-plane
  int32_t no_effective_length;      // skips the effective-length check
  int32_t skip_weld_checks;         // skips the weld dimension checks
  double contact_share;             // compression by contact, limited to 0.75
  int32_t mode;                     // < 0 plate lines, 0 stresses only, >= 1 with the resistance
  int32_t method;                   // 0 simplified, else directional
  double N_Ed;
  double M_y_Ed;
  double M_z_Ed;
  double V_y_Ed;
  double V_z_Ed;
  double M_x_Ed;
  // Results.
  double U_w; // largest utilisation; -1 after a failure
  double U_line[WELD_GROUP_SLOTS];
  double governing[WELD_GOV_COUNT];
  int32_t governing_slot; // slot and end point of the governing values
  int32_t governing_point;
  double extremes[WELD_EXT_COUNT][WELD_GROUP_SLOTS]; // plate-line mode
  // Read by the single-line check and set by the sample group only.
  int32_t one_throat;   // every weld line takes a[0]
  int32_t forces_given; // the forces above are given
  double fu_FM;         // filler-metal strength, N/mm²; 0.01 or less: none
};

// Every field 0 except the opening angle 90; profile and plate initialised.
int Init_Weld_Group_Record(Weld_Group_Record *group);

// Checks the group; a null document computes silently. 0 when the check ran
// to its end (the utilisation may exceed 1), 1 when it failed (U_w -1). The
// record's switches are as on entry afterwards.
int Check_Weld_Group_Line_Section(Weld_Group_Record *group, FILE *document, int level,
                                  int weld_checks, int sketch, int distribution);

// The weld lines around a member end: per slot its face length (mm) and
// the face's position code (0 no line). The number of slots used, -1 for
// profiles without weld lines; a null table gives 0.
int Calc_Member_End_Weld_Lines(const Profile_Record *profile, double lengths[WELD_GROUP_SLOTS],
                               int codes[WELD_GROUP_SLOTS]);
// Cuts given weld lengths back to their faces' lengths.
void Clamp_Member_End_Weld_Lines(const Profile_Record *profile, double lengths[WELD_GROUP_SLOTS]);
// One weld line of the group as a welded connection to a plate of
// thickness t2 in the given material; with forces l is the weld length,
// without it is the given stress. 1 when the check failed or t2 is
// missing, else 0; a larger utilisation is kept in the group.
int Check_Weld_Group_Line_Weld(Weld_Group_Record *group, double a, double t2, double l,
                               const Steel_Material_Record *material, FILE *document, int level);
// A complete group: HE400A on a 24 mm plate with five welds and forces;
// the result of the plate check.
int Init_Weld_Group_Sample_HE400A(Weld_Group_Record *group);

#endif
