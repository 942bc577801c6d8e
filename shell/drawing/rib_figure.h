// The triangular rib as the beam-end block and the column-top block draw it:
// the cut-out at its corner and the figure of its four corners.
#ifndef SHELL_DRAWING_RIB_FIGURE_H
#define SHELL_DRAWING_RIB_FIGURE_H

// Cut-out at the rib's corner [mm]: the given c_R from 0.1 mm on, else
// 1.5·√2 times the throat a of the flange weld the rib stands on, and none
// when that weld is a full-penetration weld (a > t_f - 0.001).
double Rib_Corner_Cut_Out(double c_R, double a, double t_f);

// Fills the corners R0..R3 light grey and outlines R0-R1-R2-R3-R0 in black.
void Draw_Rib_Figure(const int *x, const int *y);

#endif
