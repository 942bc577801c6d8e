// The values of one joint drawing that the frame prepares and the drawing
// blocks read: scale, rectangle, mode flags, the per-side reference lines and
// angles, and what earlier blocks hand on to later ones. One call overwrites
// them all.
#ifndef SHELL_DRAWING_JOINT_DRAWING_STATE_H
#define SHELL_DRAWING_JOINT_DRAWING_STATE_H

#include "stahl_ec3/anschluss/model/joint_geometry.h"

enum { DRAWING_POINT_COUNT = 11, REFUSED_NAMES_SIZE = 200 };

// Corner points handed to the polygon and line primitives; blocks keep the
// column's four corners here and in points 4-7 for the blocks after them.
extern int Drawing_Points_X[DRAWING_POINT_COUNT];
extern int Drawing_Points_Y[DRAWING_POINT_COUNT];
// Catalogue names of the profiles the drawing cannot show, ", "-separated.
extern char Refused_Profile_Names[REFUSED_NAMES_SIZE];

struct Joint_Drawing_Side_Values {
  int drawn;         // the side pass runs for it
  int d_x;           // +1 right, -1 left: x = x_R + d_x * px(L)
  int x_R;           // pixel x of the side's reference line
  int y_T;           // pixel y of the side's top reference
  double reach;      // r: room beside the column [mm]
  double outer;      // o: share of r behind the reference line
  double gap;        // g: gap to the face view
  double top;        // T: band above the beam's top edge
  double depth;      // D: counted section depth
  double bottom;     // B: band below
  double L_d;        // drawn beam length
  double band;       // L_d / 2, 0 in a bracket drawing
  int rib;           // triangular ribs on
  int rib_position;  // RIB_*
  int inclined;      // beam-inclined switch
  int haunch;        // haunch switch (never in a T-joint of variant 2)
  double beam_angle; // α_b [rad], 0 when not inclined
  double cos_b, sin_b, tan_b;
  double haunch_angle; // α_v [rad], else α_b
  double cos_v, tan_v;
  double tan_axis;       // tangent of the third angle
  double end_plate_rise; // tan α_b · t_p in variant-1 corners and T-joints
  int bolt_px[7];        // pixel sizes of the connection's bolts
};

struct Joint_Drawing_State {
  Joint_Geometry_Block *geometry;
  double s;      // pixels per mm
  double half_s; // s / 2
  int x0, y0, x1, y1;
  // Mode flags from configuration and variant.
  int corner_1, corner_2, corner_3, t_joint_1, t_joint_2, cover_splice;
  int has_column; // every configuration but the beam splice
  // Centre element: the column, or the right end plate in a beam splice.
  double h_c, b_o, b_u, t_o, t_u;
  int weld_fill; // current weld fill: black at the start, grey after a plate weld
  Joint_Drawing_Side_Values side[SIDE_COUNT];
  // Handed on: the column was drawn in the right side's pass.
  int column_drawn;
};

extern Joint_Drawing_State Joint_Drawing;

// Pixel length of a model length at the current scale.
int Drawing_Px(double length);

#endif
