// The detail sections of a plate connection: the end plate's front and the
// sections at the plate.

#include "stahl_ec3/anschluss/joint_sketch.h"

double Draw_Detail_Sections(int plate_color, int plate_fill, const Joint_Geometry_Block *geometry,
                            double x0, double y0, double c, int side, FILE *document, int flags,
                            FILE *plot_file) {
  (void)plate_color, (void)plate_fill, (void)geometry, (void)x0, (void)y0, (void)c, (void)side;
  (void)document, (void)flags, (void)plot_file;
  // Under construction.
  return 0.0;
}
