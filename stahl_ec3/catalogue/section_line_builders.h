// Line networks of standard thin-walled cross-sections from their
// dimensions: wall lines on the plates' middle planes, y across from 0 to the
// width, z upwards from 0 at the bottom edge. The caller frees the network
// with Free_Section_Line_Network; null when memory runs out.
#ifndef CATALOGUE_SECTION_LINE_BUILDERS_H
#define CATALOGUE_SECTION_LINE_BUILDERS_H

#include "stahl_ec3/catalogue/section_line_network.h"

// e: web offset from the flange edges.
Section_Line_Network *New_Box_Girder_Line_Network(double h, double b, double tf, double tw,
                                                  double e);
// e: web offset from the bottom plate edges; bo: outer part of the top
// flange from the web axis; bt: top flange width.
Section_Line_Network *New_Trough_Line_Network(double h, double b, double tb, double tt, double tw,
                                              double e, double bo, double bt);
// d: depth of the top plate below the top edge.
Section_Line_Network *New_Box_Trough_Line_Network(double h, double b, double tb, double tt,
                                                  double tw, double e, double d);
Section_Line_Network *New_I_Section_Line_Network(double h, double bu, double bo, double tu,
                                                 double to, double tw);
Section_Line_Network *New_Rectangular_Tube_Line_Network(double h, double b, double tf, double tw);
Section_Line_Network *New_Channel_Line_Network(double h, double b, double tf, double tw);
Section_Line_Network *New_T_Section_Line_Network(double h, double b, double tf, double tw);
// th: thickness of the horizontal leg, tv of the vertical leg.
Section_Line_Network *New_Angle_Line_Network(double h, double b, double th, double tv);
Section_Line_Network *New_Z_Section_Line_Network(double h, double b, double tf, double tw);
// A circle for h = b, else an ellipse drawn as four circular arcs.
Section_Line_Network *New_Oval_Tube_Line_Network(double h, double b, double t);
Section_Line_Network *New_Flat_Bar_Line_Network(double h, double t);

#endif
