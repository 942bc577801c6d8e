// The flange-angle detail: side elevation and front view of the angle.

#include "stahl_ec3/anschluss/joint_sketch.h"
#include "stahl_ec3/anschluss/joint_sketch_state.h"

double Draw_Flange_Angle_Detail(int plate_color, int plate_fill,
                                const Joint_Geometry_Block *geometry, double x0, double y0,
                                double c, int side, FILE *document, int flags) {
  (void)plate_color, (void)plate_fill, (void)geometry, (void)x0, (void)y0, (void)c, (void)side;
  (void)document, (void)flags;
  // Under construction.
  return 0.0;
}
