// The geometry block of a joint: configuration, the column, the two
// connection sides, the plates of the joint as a whole, the tension strap,
// the cover plates of a cover-plate splice and the detail options. The data
// check, the accessors, the input protocol and the force calculation work on
// a pointer to this block. Lengths in mm.
#ifndef STAHL_EC3_ANSCHLUSS_MODEL_JOINT_GEOMETRY_H
#define STAHL_EC3_ANSCHLUSS_MODEL_JOINT_GEOMETRY_H

#include <cstdint>

#include "material/bolt.h"
#include "material/plate.h"
#include "stahl_ec3/anschluss/model/column_part.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"

// Values of Configuration.
enum {
  JOINT_BEAM_TO_COLUMN = 0, // "Träger-Stützenanschluss"
  JOINT_BEAM_SPLICE = 1,    // "Trägerstoß"
  JOINT_FRAME_CORNER = 2,   // "Rahmenecke"
  JOINT_T_JOINT = 3         // "T-Anschluss"
};

// Values of Sides: which connection sides exist.
enum {
  SIDES_RIGHT = 0, // "rechtsseitig"
  SIDES_LEFT = 1,  // "linksseitig"
  SIDES_BOTH = 2   // "beidseitig"
};

// Index of a side in Joint_Geometry_Block::Side.
enum { SIDE_RIGHT = 0, SIDE_LEFT = 1, SIDE_COUNT = 2 };

// Values of Variant (frame corners and T-joints).
enum {
  VARIANT_VERTICAL = 1,   // "Variante 1: vertikale Träger-Stütze-Verbindung"
  VARIANT_HORIZONTAL = 2, // "Variante 2: horizontale Träger-Stütze-Verbindung"
  VARIANT_DIAGONAL = 3    // "Variante 3: diagonale Träger-Stütze-Verbindung"
};

// Room of the strap-row spacings.
enum { JOINT_MAX_STRAP_ROWS = 20 };

// Values of Web_Cover_Position.
enum {
  WEB_COVER_BY_OFFSET = 0,      // "Laschenabstand": Web_Cover_Offset applies
  WEB_COVER_ON_SYSTEM_LINE = 1, // "Laschen mittig bzgl. der Systemlinie"
  WEB_COVER_ON_BEAM = 2         // "Laschen mittig bzgl. des Trägers"
};

// Values of Check_Bolt_Spacing.
enum {
  BOLT_SPACING_OFF = 0,
  BOLT_SPACING_WITH_T_STUB = 1, // with "T-Stummel: seitl. Abstände kontrollieren"
  BOLT_SPACING_ONLY = 2
};

// Values of Four_Bolt_Method (end plates with 4 bolts per row).
enum { FOUR_BOLT_RESEARCH_REPORT = 0, FOUR_BOLT_DISSERTATION = 1, FOUR_BOLT_HANDBOOK = 2 };

// Values of Group_Reference; any value but 0 means all groups.
enum { GROUP_REFERENCE_GOVERNING = 0, GROUP_REFERENCE_ALL = 2 };

// Values of Interaction_Method.
enum {
  INTERACTION_MNV_CERFONTAINE = 1, // "MNV-Interaktion nach Cerfontaine"
  INTERACTION_MN_EC3 = 2           // "MN-Interaktion nach EC 3"
};

// Values of Calculation_State.
enum {
  CALCULATION_NO_INTERACTION = 0,
  CALCULATION_MNV_INTERACTION = 1,
  CALCULATION_EC3_INTERACTION = 2
};

struct Joint_Geometry_Block {
  int32_t Configuration;          // JOINT_*
  int32_t Reserved_Geometry_Word; // always 0
  int32_t Sides;                  // SIDES_*
  double Beam_Top_Offset;         // T-joint: top edges of right and left beam
  int32_t Variant;                // VARIANT_*
  Column_Part Column;
  // Side k of the joint: 0 right of the column (the only side of a beam
  // splice; the left beam of a cover-plate splice), 1 left.
  Connection_Side Side[SIDE_COUNT];
  Plate_Record Intermediate_Plate;     // "Zwischenblech", present with t > 0.1
  double Intermediate_Overhang_Top;    // h_zw,o
  double Intermediate_Overhang_Bottom; // h_zw,u
  Plate_Record Tension_Plate;          // "Zugblech" at the beam's tension flange
  double Tension_Plate_Weld_Flange;    // a_z,f (head plate a_k,f); 0 no check
  double Tension_Plate_Weld_Web;       // a_z,w (head plate a_k,w); t = full penetration
  double Head_Plate_Thickness;         // t_k of the head plate; t_z of the tension strap
  int32_t Head_Plate_Effective;        // "statisch wirksam (Kopfplatte als Zugsteife)"
  int32_t Tension_Strap;               // "als Zuglasche"
  int32_t Strap_Row_Count;             // strap rows of 2 bolts, 0 to JOINT_MAX_STRAP_ROWS
  double Strap_Width;                  // b_z
  double Strap_Length;                 // l_z
  double Strap_Edge_E2;                // e_z2 to the side edge
  double Strap_Edge_E1;                // e_z1 end row to the free edge
  double Strap_Row_Spacing[JOINT_MAX_STRAP_ROWS]; // the first Strap_Row_Count - 1 are used
  Bolt_Record Strap_Bolt;
  int32_t Strap_Bolt_Thread; // 1 thread in the shear plane, 0 shank
  Cover_Plate_Set Cover_Top;
  Cover_Plate_Set Cover_Web;
  Cover_Plate_Set Cover_Bottom;
  double Beam_Gap;          // s between the beams of a cover-plate splice
  double Splice_Top_Offset; // Δz_Tr, top edges left - right
  double Web_Cover_Offset;  // Δz_Lw, top of the web plates below the left beam's top
  int32_t Rows_Individually;
  int32_t Elastic_Bolt_Forces;
  int32_t Auto_Bolt_Groups;
  int32_t Beam_Centred;
  int32_t Web_Cover_Position; // WEB_COVER_*
  int32_t Contact_Compression;
  int32_t Check_Bolt_Spacing; // BOLT_SPACING_*
  int32_t Local_Weld_Resistance;
  int32_t Four_Bolt_Method; // FOUR_BOLT_*
  int32_t Limit_Bolt_Resistance;
  int32_t Angle_Leg_Bending;
  int32_t Check_Dimensions;
  int32_t T_Stub_Welds;
  int32_t T_Stub_Alternative;
  int32_t T_Stub_Overhang_Row;
  int32_t Group_Reference; // GROUP_REFERENCE_*
  int32_t Simplified_Shear;
  int32_t Interaction_Method; // INTERACTION_*
  int32_t Always_MN;
  int32_t No_Block_Tearing;
  int32_t Shear_Check_Plate_Web;
  int32_t Ignore_Normal_In_Bending;
  int32_t Filler_Metal_Option; // offered under the newer rules only
  int32_t Filler_Metal;        // 0 to 3: "G42", "G46", "G69", "G89"
  int32_t Filler_Strength_Given;
  double Filler_Strength;          // f_u,FM [N/mm²] when given
  double L_Stub_Reduction;         // factor on the T-stub resistance
  int32_t Uniform_Steel_In_Effect; // not stored: copies made by every derivation
  int32_t Uniform_Bolts_In_Effect;
  int32_t Variant_Applied;   // not stored: 1 after every product variant
  int32_t Calculation_State; // not stored: CALCULATION_*

  Connection_Side &Right_Side() { return Side[SIDE_RIGHT]; }
  const Connection_Side &Right_Side() const { return Side[SIDE_RIGHT]; }
  Connection_Side &Left_Side() { return Side[SIDE_LEFT]; }
  const Connection_Side &Left_Side() const { return Side[SIDE_LEFT]; }
};

// Side k (SIDE_RIGHT, SIDE_LEFT) of a block; null for no block or an index
// outside 0 to 1.
inline Connection_Side *Get_Connection_Side(Joint_Geometry_Block *block, int k) {
  return block && k >= 0 && k < SIDE_COUNT ? &block->Side[k] : nullptr;
}
inline const Connection_Side *Get_Connection_Side(const Joint_Geometry_Block *block, int k) {
  return block && k >= 0 && k < SIDE_COUNT ? &block->Side[k] : nullptr;
}

// 1 when side k exists by the block's Sides (0 right only, 1 left only, 2
// both), else 0.
inline int Is_Side_Present(const Joint_Geometry_Block *block, int k) {
  if (!block || k < 0 || k >= SIDE_COUNT) return 0;
  return block->Sides == SIDES_BOTH || block->Sides == k;
}

#endif
