// The drawing blocks of a side pass, in their painting order; each reads the
// frame values of Joint_Drawing for side k (0 right, 1 left).
#ifndef SHELL_DRAWING_JOINT_DRAWING_BLOCKS_H
#define SHELL_DRAWING_JOINT_DRAWING_BLOCKS_H

// The column in elevation: web area, flanges, outlines; its corners stay in
// Drawing_Points 0-3 and 4-7.
void Draw_Column_Elevation(int k);
// The column's supplementary web plate face-on inside its weld band.
void Draw_Column_Web_Plate(int k);
// The column's transverse web stiffeners edge-on with their welds; turns the
// current weld fill grey once a stiffener weld throat is given.
void Draw_Column_Web_Stiffeners(int k);
// The side's beam near the connection: haunches, web area, flange bands and
// closing lines; a beam splice draws both beam ends in the right side's pass.
void Draw_Beam_Elevation(int k);

#endif
