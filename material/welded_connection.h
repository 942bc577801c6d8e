// One weld between two plates: the working record with which the basic
// components and the supplementary checks verify a weld, its input check,
// the forces and stresses on the throat, the resistances of the connection's
// weld and the check of the connection with its verdict.
#ifndef MATERIAL_WELDED_CONNECTION_H
#define MATERIAL_WELDED_CONNECTION_H

#include <cstdint>
#include <cstdio>

#include "material/plate.h"
#include "material/safety.h"
#include "material/weld.h"

// Sides of the weld.
enum {
  WELD_BOTH_SIDES = 0, // two welds, "beidseitig"
  WELD_SIDE_LEFT = 1,  // one side, "links"
  WELD_SIDE_RIGHT = 2  // one side, "rechts"
};

// Option bits.
enum {
  WELD_OPTION_NO_RECORD_CHECK = 0x04, // weld and plates checked by the caller
  WELD_OPTION_DIRECTIONAL = 0x08,     // directional method, else the simplified one
  WELD_OPTION_VERDICT_ONLY = 0x10,    // no resistance check, only the final verdict
  WELD_OPTION_ECCENTRIC = 0x20,       // one-sided weld with the moment of the eccentricity
  WELD_OPTION_NO_MARKERS = 0x40       // no verdict markers in the utilisation lines
};

// Load input.
enum {
  WELD_LOAD_SECTION_FORCES = 0, // section forces in plate 2
  WELD_LOAD_FORCES = 1,         // design forces per unit length on the weld
  WELD_LOAD_STRESSES = 2        // design stresses in the weld
};

// Status bits of the result.
enum { WELD_STATUS_FAILED = 0x1, WELD_STATUS_CALCULATION = 0x2 };

// Forces in N, moments in N·m, forces per length in N/m, stresses in N/mm²,
// lengths in mm. Index p: parallel to the weld axis, s: perpendicular to it.
struct Welded_Connection_Record {
  Weld_Record weld;
  int32_t sides; // WELD_BOTH_SIDES, WELD_SIDE_LEFT, WELD_SIDE_RIGHT
  Plate_Record plate_1;
  Plate_Record plate_2;   // the section forces are those of plate 2
  int32_t filler_plate;   // a filler plate between the parts (fillet welds)
  double t_p;             // filler plate thickness
  int32_t options;        // WELD_OPTION_* bits
  int32_t load_input;     // WELD_LOAD_*
  double N_Ed;            // normal force
  double M_p_Ed;          // moment about an axis parallel to the weld axis
  double M_s_Ed;          // moment about the axis perpendicular to the weld axis
  double V_p_Ed;          // shear parallel to the weld axis
  double V_s_Ed;          // shear perpendicular to the weld axis
  double F_Ed_sigma_perp; // force per length perpendicular to the throat plane
  double F_Ed_tau_perp;   // in the throat plane, perpendicular to the weld axis
  double F_Ed_tau_par;    // parallel to the weld axis
  double sigma_perp_Ed;   // stress perpendicular to the throat plane
  double tau_perp_Ed;     // shear stress perpendicular to the weld axis
  double tau_par_Ed;      // shear stress parallel to the weld axis
  double F_w_Ed_given;    // resultant force per length (load input 1)
  double sigma_w_Ed;      // resultant stress (load input 2)
  int32_t kept_int_1;     // kept with the record, not used by the checks
  double kept_real_1;     // kept with the record, not used by the checks
  int32_t kept_int_2;     // kept with the record, not used by the checks
  int32_t verify;         // the loads are verified; 0: resistances only
  int32_t print_verdict;  // the check ends with the final verdict
  // One material for both plates (input print, pages); set by the element checks.
  int32_t single_material;
  int32_t skip_input_check;
  Safety_Factor_Record *safety; // γM2 and its source, owned by the caller
  double l_eff;                 // effective weld length, set by the input check
  // Result block.
  int32_t status;      // WELD_STATUS_* bits
  double sigma_1_w_Ed; // equivalent stress of condition 1
  double sigma_2_w_Ed; // |σ⊥| of condition 2
  double f1w_d;        // strength of condition 1
  double f2w_d;        // strength of condition 2
  double F_w_Ed;       // resultant design force per length
  double F_w_Rd;       // design resistance per length
  double fvw_d;        // design shear strength
  double A_w;          // effective area of a plug weld, mm²
  double a_erf;        // required throat with a filler plate
  double U;            // maximum utilisation; -1 after an input error
};

// Weld and plates initialised, every other field 0, no partial factors.
void Init_Welded_Connection_Record(Welded_Connection_Record *connection);
// 0 when the connection can be verified, 1 otherwise. Corrects the slot and
// plug rules and the penetration depth and sets l_eff; the throat is kept.
int Check_Welded_Connection_Input(Welded_Connection_Record *connection, FILE *document,
                                  int message_box, int print_all);

// Forces per length on the throat from the section forces, stresses on the
// throat (directional method) and the resultant force per length
// (simplified method); 1 when they cannot be determined.
int Calc_Weld_Throat_Forces(Welded_Connection_Record *connection, FILE *document, int detail);
int Calc_Weld_Throat_Stresses(Welded_Connection_Record *connection, FILE *document, int detail);
int Calc_Weld_Resultant_Force(Welded_Connection_Record *connection, FILE *document, int detail);

// f_vw,d of the connection's weld into the result block; 1 when the partial
// factor or the correlation factor is missing (no strength, f_vw,d 0).
int Calc_Connection_Weld_Shear_Strength(Welded_Connection_Record *connection, FILE *document);
// F_w,Rd of the simplified method into the result block; 1 when it came out
// negative or cannot be given.
int Calc_Fillet_Weld_Resistance_Simplified(Welded_Connection_Record *connection, FILE *document,
                                           int detail);
int Calc_Butt_Weld_Resistance_Simplified(Welded_Connection_Record *connection, FILE *document,
                                         int detail);
// Clears the result block and computes F_w,Rd by the weld type.
int Calc_Weld_Resistance_Simplified(Welded_Connection_Record *connection, FILE *document,
                                    int detail);

// Verifies the connection; 1 after an input or calculation error, else 0
// (also for an overloaded weld: read U and status). The subscript is
// printed in the utilisation "U╬\\%s╬r".
int Check_Welded_Connection(Welded_Connection_Record *connection, FILE *document, int detail,
                            int message_box, const char *subscript);
// 1 on a calculation error; raise U to their utilisations.
int Check_Fillet_Weld_Resistance(Welded_Connection_Record *connection, FILE *document, int detail,
                                 const char *subscript);
int Check_Butt_Weld_Resistance(Welded_Connection_Record *connection, FILE *document, int detail,
                               const char *subscript);

#endif

// The input of a connection (weld, plates, sides, filler plate, options,
// loads and the two kept values) into a freshly initialised destination;
// without a source the destination is only initialised.
void Copy_Welded_Connection_Record(const Welded_Connection_Record *source,
                                   Welded_Connection_Record *destination);
// The connection's block of a data file (version 7). 0 on success, 1 for a
// null argument, a failed write, a refused version or a short read; older
// blocks are upgraded and option bit 0x20 is set after every read.
int Write_Welded_Connection_Record(FILE *file, const Welded_Connection_Record *connection);
int Read_Welded_Connection_Record(FILE *file, Welded_Connection_Record *connection);
// The input of the connection into the output list: weld, plates, with the
// check switch the method and the design loads.
void Print_Welded_Connection_Input(const Welded_Connection_Record *connection, FILE *document,
                                   int detail);
