// The true plane outline of a line network as regions of the section
// polygon store: every wall line's outline is sampled into one chain per
// side, and the chains are joined at the nodes into closed contours about
// the section's centroid.
#ifndef CATALOGUE_SECTION_OUTLINE_REGIONS_H
#define CATALOGUE_SECTION_OUTLINE_REGIONS_H

#include "stahl_ec3/catalogue/section_line_network.h"

// Arc modes: 0 coarse chords, 1 fine chords, 2 arcs kept as bulges.
// Resets the store and builds the regions; the region count, 0 for a null
// network or when no outline could be built.
int Build_Section_Outline_Regions(Section_Line_Network *net, int arc_mode);
// Computes the network in the thin-walled model and samples the two sides
// of every line into work lists 2j (right side) and 2j + 1 (left side);
// the number of lists used, 0 on failure.
int Build_Section_Line_Polygons(Section_Line_Network *net, int arc_mode);
// Joins the work lists at the nodes into closed contours and sorts them into
// regions; the region count.
int Link_Section_Line_Polygons(Section_Line_Network *net, int arc_mode);

#endif
