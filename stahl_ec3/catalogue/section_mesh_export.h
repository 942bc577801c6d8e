// The surface of a straight member as a text list of faces: the section's
// regions swept from the start to the end section, one side face per
// contour edge and a start and an end cap per region.
#ifndef CATALOGUE_SECTION_MESH_EXPORT_H
#define CATALOGUE_SECTION_MESH_EXPORT_H

#include <cstdio>

#include "stahl_ec3/catalogue/section_line_network.h"

// With a network the regions are built from it in the arc mode; without one
// the store's regions are used. axes holds Ex (member axis), Ey and Ez.
// Writes to the open stream and leaves it open; the store is empty after.
void Write_Section_Mesh_Export(Section_Line_Network *net, FILE *file, int face_code, int arc_mode,
                               const double start[3], const double end[3], const double axes[9]);

#endif
