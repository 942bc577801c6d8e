// The face-view pass of scenex's joint drawing (drawing mode 0): each drawn
// connection seen along the beam axis beside the elevation. The pass fills
// Face_View for one side, then runs the blocks below in their painting order.
#ifndef SHELL_DRAWING_FACE_VIEW_H
#define SHELL_DRAWING_FACE_VIEW_H

#include <cstdint>

#include "material/plate.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"

// The values of the side whose face view is being drawn (lengths in mm,
// angles in radians). The section is the pass's own copy: a diagonal corner
// replaces it by the oblique section, never the model's record.
struct Face_View_Side_Values {
  int k;                               // side index, 0 right, 1 left
  const Connection_Side *side;         // the side record
  Profile_Record section;              // the side's section with haunch (or its copy)
  double h, t_w, b_o, t_fo, b_u, t_fu; // of that section
  int ribs, rib_position;              // triangular ribs and RIB_*
  int inclined, haunch;                // haunch off in a T-joint of variant 2
  double alpha_b;                      // beam angle when inclined, else 0
  double alpha_v, cos_v;               // haunch angle with a haunch, else α_b
  double h_v;                          // haunch depth at the connection, 0 without
  int intermediate_plate;              // welded side with an intermediate plate
  double t_p;             // end-plate thickness (diagonal: half the intermediate plate)
  double h_po, h_pu;      // projections above and below the beam
  double a_fo, a_w, a_fu; // throats of the flange and web welds
  int bolt_px[7];         // bolt pixel sizes (0 for a welded side)
  int column_section;     // the column is drawn in section
  Plate_Record tension_plate, compression_plate; // flange-level plates (column in section)
  double t_k;                                    // head plate thickness when above 0.1 mm, else 0
  int tension_plate_used;                        // the tension flange plate is drawn
  double w;                                      // width of the view
  int x_C, y_F;                                  // centre line and top line [px]
  // Added for the pass itself: the column's web plates seen in section, and
  // a diagonal corner at θ = 90°, whose oblique section is left out.
  int web_plate_count;
  Plate_Record web_plate;
  int section_left_out;
};
extern Face_View_Side_Values Face_View;

// Width of the side's face view [mm]: the widest of the centre element's
// flanges, the section's flanges and what the connection kind adds. The
// extent pass reserves it, the face-view pass centres the view in it.
double Face_View_Width(const Joint_Geometry_Block *g, int k);

// The whole pass over both sides; runs after the elevation in mode 0 only.
void Draw_Face_View_Pass();

// Blocks of one face view, in their painting order around the pass's own
// steps: the weld bands with a variant-2 joint's column pieces (before the
// section); the tension-plate bolts of a variant-1 corner (after the
// section); the view's dimensions; a cover-plate splice's plate packages,
// section and bolts (instead of the connection's face), and its captions
// and plans below the rectangle (after the dimensions).
void Draw_Face_View_Welds();
void Draw_Face_View_Tension_Plate_Bolts();
void Draw_Face_View_Dimensions();
void Draw_Cover_Plate_Face_View();
void Draw_Cover_Plate_Captions();

#endif
