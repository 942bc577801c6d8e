// The shared state of the joint sketch: its palette, scratch points, units
// and arrangement switches, the frame of one call, the set-up of one
// connection side that every element of the elevation reads, and the
// element routines the passes call in their order. Coordinates are model mm
// in the plane of the page, x to the right, y downwards.
#ifndef STAHL_EC3_ANSCHLUSS_SKETCH_JOINT_SKETCH_STATE_H
#define STAHL_EC3_ANSCHLUSS_SKETCH_JOINT_SKETCH_STATE_H

#include <cstdint>
#include <cstdio>

#include "material/plate.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/profile/profile_record.h"

struct Joint_Model;
struct Joint_Geometry_Block;
struct Connection_Side;
struct Column_Part;

// Colours (sketch slots) and fills (fill indices) of the joint sketch, set at
// the start of every call from the colour roles; the detail drawings read
// them too.
struct Joint_Sketch_Palette_Record {
  int Joint_Web_Color, Joint_Web_Fill;       // webs and bodies of column and beams
  int Joint_Flange_Color, Joint_Flange_Fill; // flanges of column, beams and haunches
  int Joint_Plate_Color, Joint_Plate_Fill;   // stiffeners and end plates
  int Joint_Insert_Color, Joint_Insert_Fill; // further plates, the detail drawings
  int Joint_Bolt_Color, Joint_Bolt_Fill;     // bolts
  int Joint_Weld_Color;                      // weld triangles and fillet welds
  int Joint_Solid_Fill;                      // solid fills (fill index 64)
  int Joint_Accent_Color, Joint_Accent_Fill; // one plate element
};
extern Joint_Sketch_Palette_Record Joint_Sketch_Palette;

// Scratch corner points the elements build their polygons and lines in.
enum { JOINT_SKETCH_POINTS = 12 };
extern double Joint_Sketch_X[JOINT_SKETCH_POINTS];
extern double Joint_Sketch_Y[JOINT_SKETCH_POINTS];

// Paper cm per model mm, and model mm per paper cm (1 / Sketch_Scale).
extern double Sketch_Scale;
extern double Sketch_Cm;
// +1 on the right side, -1 on the left side.
extern double Side_Sign;

// Arrangement switches of the side being drawn (0 or 1).
extern int Corner_Joint_Horizontal;      // frame corner, variant 2
extern int Corner_Joint_Vertical_Welded; // frame corner, variant 1, welded with its second plate
extern int Corner_Joint_Diagonal;        // frame corner, variant 3
extern int T_Joint_Horizontal;           // T-joint, variant 2
extern int T_Joint_Vertical;             // T-joint, variant 1
extern int Cover_Plate_Splice;           // beam splice whose right side has cover plates
extern int Identical_Splice_Halves;      // both beams and all three bolt-group pairs equal

// Switches the joint model does not hold; the sketch reads them as 0.
enum {
  SKETCH_COLUMN_WEB_PLATE_SWITCH_1 = 0, // the column part's web-plate switches
  SKETCH_COLUMN_WEB_PLATE_SWITCH_2 = 0,
  SKETCH_SIDE_PLATE_SWITCH = 0 // the side's plate switch of the system lines
};

// The frame of one call: arguments, extents and the places of the views.
struct Joint_Sketch_Frame {
  Joint_Model *model;
  const Joint_Geometry_Block *geometry;
  FILE *document; // may be null: everything is computed, nothing written
  int side_selector;
  double scale_denominator;
  int reference_kind;
  int result_extent;
  int plot_file_open; // the plot-view file receives the entities

  double Sketch_Width;  // all views side by side
  double Sketch_Height; // the highest view; the lowest y of the views
  int Text_Columns;     // 4 or 6, each 0.6 cm
  int Text_Rows;        // 2 or 3, each 0.6 cm
  double Left_Reserve;  // room left of the first view
  double Drawing_Right; // right end of the views

  // Per side (0 right, 1 left), from the extents pass.
  int Drawn[2];            // the side is drawn by this call
  double Face_X[2];        // x_F: the column face (joint line of a beam splice)
  double Top_Y[2];         // y_O: the beam's upper edge at the face
  double Shown_Length[2];  // l_s: the beam piece shown beside the column
  double Section_X[2];     // S_r (right: where the view begins), S_l (left: where it ends)
  double View_Width[2];    // W_v of the side's section view
  double Column_Top_Y[2];  // upper end of the drawn column of the side
  double Column_Foot_Y[2]; // lower end of the drawn column of the side

  // The cut profiles the section pass replaced (diagonal frame corner),
  // restored before the call returns.
  Profile_Record Saved_Cut_Profile[2];
  int Cut_Profile_Replaced[2];
};

// The values of a cover-plate splice that elevation, system lines,
// dimensions and reference marks share (names as the drawings use them).
struct Sketch_Cover_Values {
  double t_o_top, t_o_bot;                   // outer plate thicknesses (0 without the plate)
  double t_i_top, t_i_bot;                   // inner plate thicknesses (0 without the plates)
  double d1_top, d2_top;                     // signed fillers of the top-flange set
  double d1_bot, d2_bot;                     // signed fillers of the bottom-flange set
  double lambda_top, lambda_web, lambda_bot; // half lengths of the outer plates
  double beta_web;                           // half width (height) of the web plate
  double y_W0;     // reference offset of the web plate below the left beam's top
  double y_W;      // centre height of the web plate on the current side
  double delta_p;  // level offset of the two profiles
  double h_R, h_L; // depths of the right and left beam
  double t_fo_R, t_fu_R, t_fo_L, t_fu_L;
  double z_L; // centroid depth of the left beam's profile
};

// The set-up of one connection side for the elevation (recomputed at the
// start of every side of every pass).
struct Joint_Sketch_Side {
  Joint_Sketch_Frame *frame;
  Joint_Model *model;
  const Joint_Geometry_Block *geometry;
  const Connection_Side *side; // the side's record
  const Column_Part *column;   // null for a beam splice
  FILE *document;
  int index;      // i: 0 right, 1 left
  int selector;   // side selector of the call
  int drawn;      // the side is drawn (else only set up)
  double c;       // Sketch_Cm
  double s;       // Side_Sign
  int has_column; // configurations 0, 2, 3
  int horizontal; // Corner_Joint_Horizontal or T_Joint_Horizontal
  int connection_kind;

  // Switches of the side.
  int haunch;      // off for T_Joint_Horizontal (its haunches are the triangles of the beam)
  int haunch_both; // haunch on both flanges
  int beam_angle;  // the beam is inclined
  int rib;
  int rib_position; // 1 top flange, 2 bottom flange, otherwise both

  // Angles (radians) and their functions.
  double alpha_b, cos_b, sin_b, tan_b;
  double alpha_v, cos_v, sin_v, tan_v;

  // The beam in the connection cut (the side's cut profile).
  double h_ges, t_w, b_fo, b_fu, t_fo, t_fu;

  // Positions.
  double x_F;   // column face of the side (joint line of a beam splice)
  double y_O;   // the beam's upper edge at x_F
  double y_U;   // y_O + h_ges
  double H;     // Sketch_Height
  double y_1;   // H + 0.6 c, first dimension row
  double y_2;   // H + 1.2 c, second dimension row
  double y_cap; // H + 1.8 c, caption row
  double l_s;   // beam piece shown beside the column

  // Column (0 without one).
  double h_c;              // depth
  double t_fo_c, t_fu_c;   // flange at the smaller x, flange at the larger x
  double t_w_c;            // web
  double b_fo_c, b_fu_c;   // flange widths
  double z_s_c;            // centroid from the face of the flange at the smaller x
  double column_end_shift; // vertical T-joint: the left column end moves up by this

  // Long haunch and its limit.
  int long_haunch;
  double x_lim;

  // Column plates at the beam's flange levels.
  int32_t tension_plate_present;
  double t_1;                   // thickness of the tension-level plate (0 absent)
  double a_1f, a_1w;            // its flange-weld and web-weld throats
  double tension_plate_cut_out; // thickness data of the finder
  Plate_Record tension_plate;
  int32_t compression_plate_present;
  double t_d;
  double a_df, a_dw;
  double compression_plate_cut_out;
  Plate_Record compression_plate;

  // Column web plates (Get_Web_Plate_Record, column flag 0).
  int column_web_plates;
  Plate_Record column_web_plate;

  double z_b; // the beam's centroid depth at the face (Get_Beam_Centroid_Depth)
  double t_j; // the plate at the joint line (intermediate plate, splice layer), else 0

  // Bolt sizes of the side for the bolt primitives, in this order.
  double bolt_r, bolt_head_half, bolt_head_height, bolt_nut_height;
  double bolt_head_washer, bolt_nut_washer, bolt_washer_radius;

  // Handed on between the elements of one side.
  double Beam_X[4], Beam_Y[4]; // the beam's web-area corners P0..P3 (beam)
  double y_col;                // column length shown below the joint (column)
  double y_top_c;              // upper end of the drawn column (column)
  int column_web_plate_drawn;  // the column web plate was drawn (column)
  Sketch_Cover_Values cover;   // cover-plate splice values (cover plates)
};

// Init_Sketch_Colors, then the palette from the colour roles.
void Init_Joint_Sketch_Palette(void);

// The set at position (COVER_PLATE_*) as the sketches draw it: a copy whose
// groups keep no bolts where the plates cannot hold their pattern (the data
// check refuses it), so that no view draws more bolts than the plates hold.
Cover_Plate_Set Sketch_Cover_Plate_Set(const Joint_Geometry_Block &g, const Cover_Plate_Set &set,
                                       int position);

// The section view of one side: the per-side values of the section pass
// (names as the section drawings use them; _k the cut profile).
struct Joint_Sketch_Section {
  Joint_Sketch_Side *setup;                          // the side's set-up of the elevation
  int index;                                         // 0 right, 1 left
  double h_k, b_fo_k, b_fu_k, t_fo_k, t_fu_k, t_w_k; // the cut profile
  double h, b_fo, b_fu, t_w, t_fo, t_fu;             // the beam profile, uncut
  int profile_type;
  double alpha_b, cos_b, tan_b; // radians
  double alpha_v, cos_v, tan_v;
  double cut_angle; // degrees
  int connection_kind;
  int haunch;            // off for T_Joint_Horizontal
  int end_plate_in_beam; // vertical frame corner, welded, Splice_End_Plate
  // Row positions of the side's two bolt groups, copied at the start.
  int row_count[2];
  double row_spacing[2][20];
  double y0;              // top of the side's view
  double lower_reduction; // t_d / tan(α + φ) of a diagonal corner, else 0
  double W_v;             // width of the view
  double x_c;             // centre of the view
};

// The section views of the drawn sides, right of the elevation.
void Draw_Sketch_Section_Pass(Joint_Sketch_Frame *frame);
// The per-side values of the section view from the side's set-up.
void Setup_Sketch_Section(Joint_Sketch_Side *side, Joint_Sketch_Section *section);
// The cross-sections of a cover-plate splice (one or two views).
void Draw_Sketch_Cover_Plate_Sections(Joint_Sketch_Section *section);
// The column and its plates in the section view.
void Draw_Section_Column_Plates(Joint_Sketch_Section *section);
// The beam's cross-section in the section view.
void Draw_Section_Beam(Joint_Sketch_Section *section);
// The dimensions of the section view.
void Draw_Section_Dimensions(Joint_Sketch_Section *section);
// Copies the saved cut profiles back into the model's sides.
void Restore_Joint_Sketch_Cut_Profiles(Joint_Sketch_Frame *frame);

// The frame: configuration, extents, scale (Sketch_Scale, Sketch_Cm) and the
// window of the views. Returns 0 when the extents are empty (nothing to
// draw).
int Measure_Joint_Sketch(Joint_Sketch_Frame *frame);
// Fills the set-up of side index (0, 1) from the frame and the model, with
// Side_Sign and the arrangement switches of the side.
void Setup_Joint_Sketch_Side(Joint_Sketch_Frame *frame, int index, Joint_Sketch_Side *side);
// The cover-plate values of a cover-plate splice (zeros otherwise).
void Calc_Sketch_Cover_Values(Joint_Sketch_Side *side);

// Sets scratch point k.
inline void Set_Sketch_Point(int k, double x, double y) {
  Joint_Sketch_X[k] = x;
  Joint_Sketch_Y[k] = y;
}
// A weld of throat a is drawn only when it stays 0.001 mm below the
// thickness t of the part it welds.
inline int Sketch_Weld_Fits(double a, double t) {
  return a <= t - 0.001;
}

// Plot_Dimension for the views, whose y runs downwards: a horizontal
// dimension is drawn from right to left so that its text stands upright.
double Sketch_Plot_Dimension(double x1, double y1, double x2, double y2, double text_height,
                             int side);

// Plot-file state switches, made only while the plot file is open.
void Sketch_Plot_Layer_Pen(const Joint_Sketch_Side *side, int layer, int pen);
void Sketch_Plot_Pen_Linetype(const Joint_Sketch_Side *side, int pen, int linetype);

// The elevation of one side, in the order the pass calls them (the column
// draws the plates at the upper flange and the column stiffeners itself, the
// beam stiffeners choose the stiffeners over the column of horizontal
// connections and draw the haunches of a horizontal T-joint).
void Draw_Sketch_Column(Joint_Sketch_Side *side);                      // column
void Draw_Sketch_Upper_Flange_Plates(Joint_Sketch_Side *side);         // plates at the upper flange
void Draw_Sketch_Column_Stiffeners(Joint_Sketch_Side *side);           // column stiffeners
void Draw_Sketch_Beam(Joint_Sketch_Side *side);                        // beam with haunch, flanges
void Draw_Sketch_Head_Plate(Joint_Sketch_Side *side);                  // head plate
void Draw_Sketch_Beam_Stiffeners(Joint_Sketch_Side *side);             // beam stiffeners
void Draw_Sketch_Beam_Stiffeners_Over_Column(Joint_Sketch_Side *side); // horizontal connections
void Draw_Sketch_T_Joint_Haunches(Joint_Sketch_Side *side);        // horizontal T-joint haunches
void Draw_Sketch_Ribs(Joint_Sketch_Side *side);                    // triangular ribs
void Draw_Sketch_Beam_End_Plates(Joint_Sketch_Side *side);         // end plates in the beam
void Draw_Sketch_Beam_Web_Plate(Joint_Sketch_Side *side);          // beam web plate
void Draw_Sketch_Welded_End(Joint_Sketch_Side *side);              // welded beam end
void Draw_Sketch_Cover_Plates_And_Angles(Joint_Sketch_Side *side); // cover plates, angles
void Draw_Sketch_Connection_Plates(Joint_Sketch_Side *side);       // end plate, mitre, layer
void Draw_Sketch_Bolts(Joint_Sketch_Side *side);                   // bolts and row numbers
void Draw_Sketch_Caption(Joint_Sketch_Side *side);                 // material and bolt caption
void Draw_Sketch_System_Lines(Joint_Sketch_Side *side);            // system lines
void Draw_Sketch_Section_Marks(Joint_Sketch_Side *side);           // section marks
void Draw_Sketch_Dimensions(Joint_Sketch_Side *side);              // dimensions and labels
void Draw_Sketch_Reference_Marks(Joint_Sketch_Side *side);         // force reference points

// A member drawn beside the joint at side 0 or 1; the frame widens the
// side's reach by the profile's height. Empty at the start.
struct Joint_Sketch_Side_Member {
  const Profile_Record *profile; // none: no member
  int kind;                      // how the member is shown; 0 without a profile
  double value;                  // a dimension of the member; 0 for kind 0
  double position_a, position_b;
};
extern Joint_Sketch_Side_Member Joint_Sketch_Side_Members[2];

// Replaces the entry of the index (0 or 1; others are ignored): without a
// profile the kind becomes 0, with a profile of kind 0 the value 0.
void Set_Joint_Sketch_Side_Member(int index, double position_a, double position_b,
                                  const Profile_Record *profile, int kind, double value);

#endif
