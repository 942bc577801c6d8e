// stahl_ec3/anschluss/sketch/ (library joint_sketch): this sketch; its frame
// and state (joint_sketch_frame, joint_sketch_state.h), the elevation
// (joint_sketch_column*, _beam*, _plates, _bolts, _marks, _dimensions, ...),
// the section views (joint_sketch_section*) and the detail drawings
// (detail_section*, end_plate_splice_detail, cover_plate_detail).
//
// The dimensioned sketch of a whole joint in the output list: per drawn
// connection side an elevation and a section view in one graphic block,
// optionally a second time into the plot-view file, then the detail drawings
// of each drawn side. The sketch only reads the model (the cut profile of a
// diagonal frame corner is replaced for the time of a call and restored).
#ifndef STAHL_EC3_ANSCHLUSS_SKETCH_JOINT_SKETCH_H
#define STAHL_EC3_ANSCHLUSS_SKETCH_JOINT_SKETCH_H

#include <cstdio>

struct Joint_Model;
struct Joint_Geometry_Block;
struct Cover_Plate_Set;

// side_selector 0 right, 1 left, 2 both (consulted only for a two-sided
// model); scale_denominator n of a fixed scale 1:n, 0.001 or less automatic;
// reference_kind of the load table (0-4) or -1 for no reference marks;
// result_extent of the output properties (2 detailed); plot_file_flag
// non-zero writes the plot-view file Plot_File_Name. Returns Sketch_Cm (model
// mm per paper cm), 0 for empty extents, or the value of the profile-only
// sketch when a profile cannot be drawn.
double Draw_Joint_Sketch(Joint_Model *model, int side_selector, double scale_denominator,
                         int reference_kind, FILE *document, int result_extent, int plot_file_flag);

// 1 when the last sketch asked for the plot-view file and it could not be
// created or written completely (the plot run must not show a stale file;
// the old file stays as it was); 0 otherwise.
extern int Joint_Sketch_Plot_File_Failed;

// Flag bits of Draw_Flange_Angle_Detail.
enum {
  FLANGE_ANGLE_VIEW_1 = 2,      // side elevation of the angle
  FLANGE_ANGLE_VIEW_2 = 4,      // front view along the beam
  FLANGE_ANGLE_LOWER_FLANGE = 8 // the angle at the beam's lower flange
};

// The flange-angle connection of a side in up to two views. With a document
// the views are graphics of their own under "Details"; without one a view is
// drawn into the open graphic with the angle's heel at (x0, y0). c: model mm
// per list-graphic unit, 0 for an own scale (only with a document). Returns
// the page width of view 1 in cm (drawn width times scale plus 2 cm), or 0.
double Draw_Flange_Angle_Detail(int plate_color, int plate_fill,
                                const Joint_Geometry_Block *geometry, double x0, double y0,
                                double c, int side, FILE *document, int flags);

// The detail drawings of a side, each a graphic of its own in the output
// list beside the previous ones (or, without a document, into the open
// graphic). c (or u): model mm per list-graphic unit, 0 for an own scale.
// plate_color 0 makes the fill index 0.

// Plan view of one cover-plate set in a window W x H (model mm); position 0
// top flange, 1 web, 2 bottom flange; flags 4 adds the inner-plate view.
void Draw_Cover_Plate_Detail(int plate_color, int plate_fill, const Cover_Plate_Set *set, double c,
                             double W, double H, double gap, int position, FILE *document,
                             int flags);
// The end-plate splice in the beam of a vertical frame corner ("Stirnblechstoß");
// x_off: the left margin in cm with a document, else the beam's centre line.
void Draw_End_Plate_Splice_Detail(int plate_color, int plate_fill,
                                  const Joint_Geometry_Block *geometry, double x_off, double c,
                                  int side, FILE *document);
// The detail section at the connection face; the page width in cm (drawn
// width times scale plus 2), 0 when nothing is drawn or without a document.
double Draw_Detail_Section_A(int face_color, int face_fill, const Joint_Geometry_Block *geometry,
                             double c, int side, FILE *document);
// Flag bits of Draw_Detail_Sections.
enum {
  DETAIL_VIEW_1 = 2, // the end plate's front
  DETAIL_VIEW_2 = 4,
  DETAIL_VIEW_3 = 8,
  DETAIL_VIEW_4 = 16
};
// The detail sections of a plate connection (views 1-4 by flags); the page
// width in cm of the views drawn with a document (0 when none). plot_file
// is only tested for presence: the joint sketch's plot file, or null.
double Draw_Detail_Sections(int plate_color, int plate_fill, const Joint_Geometry_Block *geometry,
                            double x0, double y0, double c, int side, FILE *document, int flags,
                            FILE *plot_file);

#endif
