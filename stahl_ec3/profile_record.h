// The cross-section of one member of a joint. Only the fields that the
// catalogue fills are here so far; the rest of the record (class, type,
// overhangs, welds, derived values, material) comes with the profile family.
#ifndef STAHL_EC3_PROFILE_RECORD_H
#define STAHL_EC3_PROFILE_RECORD_H

#include <cstdint>

// Lengths in mm, areas mm², moduli mm³, second moments mm⁴, warping mm⁶.
struct Profile_Record {
  double h;       // overall height
  double t_w;     // web thickness
  double b_fo;    // top flange width
  double t_fo;    // top flange thickness
  double b_fu;    // bottom flange width
  double t_fu;    // bottom flange thickness
  int32_t rolled; // 1 rolled (root radii), 0 welded
  double r_o;     // root radius at the top flange
  double r_u;     // root radius at the bottom flange
  double r_2o;    // toe radius at the top flange
  double r_2u;    // toe radius at the bottom flange
  double A;       // area
  double y_s;     // centroid from the left edge, negative to the left
  double z_s;     // centroid below the top edge
  double y_M;     // shear centre from the centroid, horizontal
  double z_M;     // shear centre from the centroid, vertical
  double I_y;
  double I_z;
  double I_yz;  // product moment
  double I_T;   // torsion constant
  double I_w;   // warping constant
  double alpha; // principal-axis rotation in degrees
  double W_pl_y;
  double W_pl_z;
  char name[40]; // designation, blank-padded to 39 characters
};

#endif
