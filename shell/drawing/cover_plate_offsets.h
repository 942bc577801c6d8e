// The plate sizes and vertical offsets of a cover-plate splice that the
// elevation and the face view of the joint drawing share: beam A is the beam
// of side 0, beam B that of side 1. Lengths in mm; an absent set (and the
// inner plates of a set without them) counts 0.
#ifndef SHELL_DRAWING_COVER_PLATE_OFFSETS_H
#define SHELL_DRAWING_COVER_PLATE_OFFSETS_H

struct Joint_Geometry_Block;

struct Cover_Splice_Values {
  double t_1, t_1i, u_1o, u_1i, l_1; // top set: outer, inner thickness, packings, length
  double t_w, b_w, l_w, f_w;         // web set: thickness, width, length, outer packing
  double t_2, t_2i, u_2o, u_2i, l_2; // bottom set
  double v_1;                        // beam B's top edge below beam A's (Calc_Splice_Top_Edge_Step)
  double v_2;                        // web plates' centre below beam B's top edge
  int contact;                       // compression through a contact plate
  double a_z;                        // its thickness (the gap between the beams)
  // How far the flange bolts stand out: heads above the top plate, nuts
  // and bolt ends below the bottom plate (0 without drawn bolts there).
  double bolt_above, bolt_below;
  // Widths of the flange sets' outer and inner plates (the face view).
  double b_1, b_1i, b_2, b_2i;
};

struct Cover_Plate_Bolt_Group;

// 1 when the drawing shows a group's bolts: a pattern the splice check takes
// (position 0 top flange, 1 web, 2 bottom flange), and neither count beyond
// the most bolts a group can hold, so that a line of a flange pattern
// without bolts across it cannot run on from a damaged file either.
int Cover_Bolts_Drawable(const Cover_Plate_Bolt_Group *group, int position);

// All values of the splice; packings signed as the splice check derives
// them (positive: at beam B, negative: at beam A). Zeroes without geometry.
void Get_Cover_Splice_Values(const Joint_Geometry_Block *geometry, Cover_Splice_Values *values);

#endif
