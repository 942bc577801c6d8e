// Values of a connection side that the column, its plates at the beam's
// upper flange and its stiffeners share in the elevation.
#ifndef STAHL_EC3_ANSCHLUSS_SKETCH_JOINT_SKETCH_COLUMN_UTIL_H
#define STAHL_EC3_ANSCHLUSS_SKETCH_JOINT_SKETCH_COLUMN_UTIL_H

#include <cmath>

#include "stahl_ec3/anschluss/model/column_part.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch_state.h"

// The beam sits on the column head: frame corner of variant 1.
inline int Sketch_Vertical_Corner(const Joint_Sketch_Side *side) {
  const Joint_Geometry_Block *g = side->geometry;
  return Corner_Joint_Vertical_Welded ||
         (g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_VERTICAL);
}

// Slope angle of the plates across the column web at the beam's upper
// flange: the beams' offset over the column depth in a vertical T-joint, the
// beam angle in a vertical frame corner or when the stiffeners follow the
// beam's slope, else 0.
inline double Sketch_Plate_Angle(const Joint_Sketch_Side *side) {
  if (T_Joint_Vertical)
    return side->h_c > 0.001 ? std::atan2(side->s * side->geometry->Beam_Top_Offset, side->h_c)
                             : 0.0;
  if (Sketch_Vertical_Corner(side) || side->column->Stiffeners_Follow_Beam_Slope)
    return side->alpha_b;
  return 0.0;
}

// The part e_p of the connection above the beam's upper edge: the end
// plate's projection, the flange angle's leg; with welded_counts the
// projection counts for a welded side too.
inline double Sketch_Upper_Projection(const Joint_Sketch_Side *side, int welded_counts) {
  const Connection_Side *cs = side->side;
  const double e_o = cs->End_Plate_Overhang_Top;
  if (cs->Connection_Kind == CONNECTION_FLANGE_ANGLES) return cs->Angle.h;
  if (cs->Connection_Kind == CONNECTION_END_PLATE ||
      (welded_counts && cs->Connection_Kind == CONNECTION_WELDED))
    return e_o > 0.1 ? e_o : 0.0;
  return 0.0;
}

#endif
