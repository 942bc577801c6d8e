// The end-plate splice in the beam of a vertical frame corner.

#include "stahl_ec3/anschluss/joint_sketch.h"

void Draw_End_Plate_Splice_Detail(int plate_color, int plate_fill,
                                  const Joint_Geometry_Block *geometry, double x_off, double c,
                                  int side, FILE *document) {
  (void)plate_color, (void)plate_fill, (void)geometry, (void)x_off, (void)c, (void)side;
  (void)document;
  // Under construction.
}
