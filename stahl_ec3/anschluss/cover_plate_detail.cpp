// Plan views of the cover-plate sets of a beam splice.

#include "stahl_ec3/anschluss/joint_sketch.h"

void Draw_Cover_Plate_Detail(int plate_color, int plate_fill, const Cover_Plate_Set *set, double c,
                             double W, double H, double gap, int position, FILE *document,
                             int flags) {
  (void)plate_color, (void)plate_fill, (void)set, (void)c, (void)W, (void)H, (void)gap;
  (void)position, (void)document, (void)flags;
  // Under construction.
}
