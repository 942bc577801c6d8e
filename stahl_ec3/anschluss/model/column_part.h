// The column of a joint with its reinforcements: supplementary web plates,
// transverse and diagonal stiffeners, and the stiffener positions that the
// data check derives. Lengths in mm, angles in degrees.
#ifndef STAHL_EC3_ANSCHLUSS_MODEL_COLUMN_PART_H
#define STAHL_EC3_ANSCHLUSS_MODEL_COLUMN_PART_H

#include <cstdint>

#include "material/plate.h"
#include "stahl_ec3/profile/profile_record.h"

// Values of Web_Plate_Count.
enum {
  COLUMN_WEB_PLATES_NONE = 0,
  COLUMN_WEB_PLATES_ONE = 1, // "ein Stegblech"
  COLUMN_WEB_PLATES_TWO = 2  // "zwei Stegbleche"
};

// Values of Diagonal_Type (printed as "Typ %d" with the value + 1).
enum { DIAGONAL_TYPE_1 = 0, DIAGONAL_TYPE_2 = 1 };

struct Column_Part {
  Profile_Record Profile;
  int32_t Web_Plate_Count; // COLUMN_WEB_PLATES_*
  // t below 0.1 means the column web thickness t_w, b below 0.1 the clear
  // web depth between the roots.
  Plate_Record Web_Plate;
  double Web_Plate_Weld;         // a_s
  int32_t Transverse_Stiffeners; // "Verstärkung des Profils durch Quersteifen" (0, 1, 2)
  // Stored with the stiffeners; cleared with them for columns that are not
  // double-T sections.
  int32_t Stiffener_Option;
  // b below 0.1 means the flange outstand, l below 0.1 the depth between the
  // flanges h - t_fo - t_fu.
  Plate_Record Transverse_Stiffener;
  Plate_Record Diagonal_Stiffener; // "st,diag"
  double Stiffener_Weld_Flange;    // a_st,f
  double Stiffener_Weld_Web;       // a_st,w
  // c_st, "Aussparung an den Steifen"; below 0.1 it is 1.5·r (rolled) or
  // 1.5·√2·a (welded).
  double Stiffener_Cut_Out;
  double Diagonal_Weld_Flange; // a_dg,f
  double Diagonal_Weld_Web;    // a_dg,w
  int32_t Diagonal_Type;       // DIAGONAL_TYPE_*

  // Not stored: set by the column check, the force transformation and the
  // data check.
  int32_t Stiffeners_Full_Depth;        // transverse stiffeners span the clear web depth
  int32_t Diagonal_Stiffeners;          // "Verstärkung des Profils durch Diagonalsteifen"
  int32_t Web_Plate_Contact;            // web plate bears on the flanges; 0 " (ohne Kontakt)"
  int32_t Inclined_Stiffener_Terms;     // inclined-beam terms apply (frame corners, variant 1)
  int32_t Stiffeners_Follow_Beam_Slope; // stiffener positions follow the beam slope (1)
  double Stiffener_Distance;            // d_st at the beam tension and compression flange
  double Upper_Stiffener_Line;          // upper stiffener line below the beams' top edge
  double Diagonal_Angle;                // α_d against the horizontal [°]
  double Stiffener_Distance_Top;        // d_sto of two-sided joints
  double Stiffener_Distance_Bottom;     // d_stu of two-sided joints
  double Stiffener_Offset_Right;        // upper stiffener below the right beam's top-flange line
  double Stiffener_Offset_Left;         // upper stiffener below the left beam's top-flange line
};

#endif
