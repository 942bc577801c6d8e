// The detail section at the connection face of a side.

#include "stahl_ec3/anschluss/joint_sketch.h"

double Draw_Detail_Section_A(int face_color, int face_fill, const Joint_Geometry_Block *geometry,
                             double c, int side, FILE *document) {
  (void)face_color, (void)face_fill, (void)geometry, (void)c, (void)side, (void)document;
  // Under construction.
  return 0.0;
}
