// One connection side of a joint: the beam with its haunch and stiffeners
// (the beam part, Beam to Diagonal_Angle), then the connection to the
// column: welds, end plate, flange angles, bolt rows and stiffeners.
// Lengths in mm, forces in N, angles in degrees.
#ifndef STAHL_EC3_ANSCHLUSS_MODEL_CONNECTION_SIDE_H
#define STAHL_EC3_ANSCHLUSS_MODEL_CONNECTION_SIDE_H

#include <cstdint>

#include "material/bolt.h"
#include "material/plate.h"
#include "material/weld.h"
#include "stahl_ec3/profile/profile_record.h"

// Room of the bolt-row arrays: a side has at most 20 rows.
enum { JOINT_MAX_ROWS = 20 };

// Values of Connection_Kind.
enum {
  CONNECTION_WELDED = 0,        // "geschweißter Anschluss"
  CONNECTION_END_PLATE = 1,     // "geschraubter Stirnblechanschluss"
  CONNECTION_FLANGE_ANGLES = 2, // "geschraubter Flanschwinkelanschluss"
  CONNECTION_COVER_PLATES = 3   // "geschraubter Laschenanschluss"
};

// Values of Haunch_Source.
enum {
  HAUNCH_FROM_INPUT = 0,    // "Eingabe der benötigten Parameter"
  HAUNCH_FROM_T_PROFILE = 1 // "Parameter aus T-Profil ermitteln"
};

// Values of Thermal_Layer.
enum {
  THERMAL_LAYER_NONE = 0,
  THERMAL_LAYER_APPROVAL_2016 = 1, // "Zulassung bis 2016"
  THERMAL_LAYER_APPROVAL_2029 = 2  // "Zulassung bis 2029"
};

// Values of Rib_Position; any other value means both (symmetric).
enum { RIB_BOTH = 0, RIB_TOP = 1, RIB_BOTTOM = 2 };

// Values of Row_Kind for a row with 2 bolts; any other value means the
// outer bolts ("Außens").
enum { ROW_KIND_OUTER = 0, ROW_KIND_INNER = 1, ROW_KIND_NONE = 2 };

// Slip_Class below 0: no friction-surface class.
enum { SLIP_CLASS_NONE = -1, SLIP_CLASS_COUNT = 5 };

// Values of Weld_Mode and Strap_Mode (set by the data check).
enum {
  WELD_MODE_NORMAL = 1,
  WELD_MODE_DIAGONAL = 2, // welded frame corners of variant 3, T-joints of variant 2
  STRAP_MODE_NORMAL = 0,
  STRAP_MODE_HORIZONTAL_STRAP = 1, // tension strap at a horizontal frame corner
  STRAP_MODE_HEAD_PLATE = 2        // haunched beam with an effective head plate
};

// Bits of Stiffener_At_Flanges.
enum {
  STIFFENER_AT_TOP_FLANGE = 0x1,   // at the level of the beam's top flange
  STIFFENER_AT_BOTTOM_FLANGE = 0x2 // at the level of its bottom flange
};

struct Connection_Side {
  // The beam part.
  Profile_Record Beam;
  double Beam_Angle;              // α_b against the horizontal, -45 to 60 on the page
  double Haunch_Angle;            // α_v against the horizontal
  double Haunch_Length;           // L_v; splice position L_p of a frame-corner beam splice
  double Haunch_Web_Thickness;    // t_w,v
  double Haunch_Flange_Width;     // b_f,v
  double Haunch_Flange_Thickness; // t_f,v
  double Haunch_Weld;             // a_v of a welded haunch
  double Haunch_Root_Radius;      // r_v of a rolled haunch
  int32_t Haunch_Rolled;          // 1 rolled (r_v applies), 0 welded (a_v applies)
  int32_t Haunch_Both_Sides;      // "Voute beidseitig"
  int32_t Web_Plate_Count;
  Plate_Record Web_Plate;
  double Web_Plate_Weld; // a_s
  int32_t Transverse_Stiffeners;
  Plate_Record Transverse_Stiffener;
  Plate_Record Diagonal_Stiffener;
  double Stiffener_Cut_Out;     // c
  double Stiffener_Weld_Flange; // a_st,f
  double Stiffener_Weld_Web;    // a_st,w
  int32_t Splice_End_Plate;     // welded frame corner: bolted end-plate splice at L_p
  Plate_Record Splice_Plate;
  double Splice_Edge_E2;              // e_2 of the splice bolts to the side edge
  double Splice_Edge_Eo;              // e_o of the first splice row to the upper edge
  double Splice_Spacing;              // p of the two splice rows
  double Splice_Weld_Top;             // splice plate to the top flange
  double Splice_Weld_Web;             // splice plate to the web
  double Splice_Weld_Bottom;          // "Schweißnaht Flansch unten"
  int32_t Haunch_Source;              // HAUNCH_FROM_*
  Profile_Record Haunch_Profile;      // T-profile the haunch is cut from
  double Diagonal_Weld_Flange;        // a_dg,f
  double Diagonal_Weld_Web;           // a_dg,w
  int32_t Diagonal_Type;              // printed + 1
  int32_t Beam_Stiffeners_Full_Depth; // not stored: set by the beam check
  int32_t Diagonal_Stiffeners;        // not stored
  int32_t Beam_Web_Plate_Contact;     // not stored: set by the beam check
  int32_t Beam_Inclined;              // not stored: α_b printed
  int32_t Haunch_Present;             // not stored
  double Axis_Angle;                  // not stored: α of the system axis at the connection
  Profile_Record Connection_Section;  // not stored: beam and haunch at the connection
  double Stiffener_Distance;          // not stored: d_st of the beam stiffeners
  double Diagonal_Angle;              // not stored: α_d of the beam's diagonal stiffener

  // The connection.
  int32_t Connection_Kind; // CONNECTION_*
  Weld_Record Weld_Flange_Top;
  Weld_Record Weld_Web;
  Weld_Record Weld_Flange_Bottom;
  double Contact_Share;         // share of the compression by contact, 0 to 1
  Bolt_Record Bolt;             // end plate, angles at the column
  int32_t Bolt_Thread;          // 1 thread in the shear plane, 0 shank
  int32_t Slip_Class;           // 0 to 4, SLIP_CLASS_NONE
  int32_t Filler_Plate_Present; // "Futterblech (Flanschverstärkung)"
  Plate_Record Filler_Plate;
  Plate_Record End_Plate;           // "Stirnblech"
  double End_Plate_Overhang_Top;    // h_p,o
  double End_Plate_Overhang_Bottom; // h_p,u
  int32_t Thermal_Layer;            // THERMAL_LAYER_*
  // Thickness, width and length of the layer; its material's E is E_e.
  Plate_Record Thermal_Layer_Plate;
  double Thermal_Layer_Safety; // γ_e
  double Bolt_Preload;         // F_p,C per bolt [N]
  int32_t Preload_Given;       // 1 given preload, 0 from the bending resistance
  double Thermal_Layer_Edge;   // ü_e, edge distance all round
  Profile_Record Angle;        // flange angle
  double Angle_Length;         // b_a
  double Angle_Gap;            // g_a, column flange to beam
  int32_t Rib;                 // "Dreieckrippe"
  int32_t Rib_Position;        // RIB_*
  Plate_Record Rib_Plate;
  double Rib_Weld;             // a_R
  double Rib_Cut_Out;          // c_R
  int32_t Bolts_Per_Row;       // 2 or 4; angles: bolts of the row at the column flange
  int32_t Row_Count;           // 1 to JOINT_MAX_ROWS
  int32_t Tension_Rows_Top;    // rows from the top in tension under positive moments
  int32_t Tension_Rows_Bottom; // rows from the bottom under negative moments
  int32_t Shear_Rows_Top;
  int32_t Shear_Rows_Bottom;
  double Edge_E2;         // e_2 to the side edge
  double Bolt_Spacing_W2; // w_2, outer to inner bolt (4 bolts per row)
  double Edge_E1_Column;  // e_1' to the free column end; 0 no free end
  double Edge_Eo;         // e_o first row to the upper edge; angles: e_1 at the column flange
  double Row_Spacing[JOINT_MAX_ROWS]; // p_i-(i+1); the first Row_Count - 1 are used
  int32_t Flange_Rows;                // angles: rows at the beam flange
  double Flange_Row_Edge;             // e_t
  double Flange_Row_Spacing;          // p_t
  int32_t Row_Bolts[JOINT_MAX_ROWS];  // 4 or 2 bolts per row (4-bolt layouts)
  int32_t Row_Kind[JOINT_MAX_ROWS];   // ROW_KIND_* of a row with 2 bolts
  Bolt_Record Flange_Bolt;            // angles: bolts at the beam flange
  int32_t Flange_Bolt_Thread;
  int32_t Connection_Stiffeners;           // intermediate column stiffeners of this side
  double Intermediate_Stiffener_Distance;  // d_st,z from the top
  double Intermediate_Stiffener_Length;    // l_st,z
  double Intermediate_Stiffener_Thickness; // t_st,z
  double Transfer_Parameter;               // β_j, 0 automatic
  int32_t Weld_Mode;                       // WELD_MODE_*
  int32_t Strap_Mode;                      // STRAP_MODE_*

  // Not stored: derived by the data check and the design forces.
  double Edge_Eu;                  // e_u last row to the lower edge
  double Bolt_Gauge_W;             // w of the inner bolts
  double Connection_Angle;         // diagonal connection of variant 3
  int32_t Effective_Bolts_Per_Row; // 2 or 4
  int32_t Intermediate_Stiffeners; // intermediate stiffeners in effect
  int32_t Stiffener_At_Flanges;    // STIFFENER_AT_* bits
};

#endif
