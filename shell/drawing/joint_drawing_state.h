// The values of one joint drawing that the frame prepares and the drawing
// blocks read: scale, rectangle, mode flags, the per-side reference lines and
// angles, and what earlier blocks hand on to later ones. One call overwrites
// them all.
#ifndef SHELL_DRAWING_JOINT_DRAWING_STATE_H
#define SHELL_DRAWING_JOINT_DRAWING_STATE_H

#include "material/plate.h"
#include "shell/drawing/cover_plate_offsets.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/sketch/screen_sketch.h"

enum {
  DRAWING_POINT_COUNT = 11,
  REFUSED_NAMES_SIZE = 200,
  DRAWING_MARKS = 2048,
  DRAWING_LABELS = 160,
  DRAWING_LABEL_PLACES = 8
};

// How a text of the drawing is put: pxText in the current colour, the
// screen label (Draw_Screen_Label) or the rotated text pxRTxt of a style.
enum { DRAWING_TEXT_PLAIN = 0, DRAWING_TEXT_LABEL = 1, DRAWING_TEXT_ROTATED = 2 };

// A text of the drawing, set when everything else is drawn so that it keeps
// clear of all of it: a chain dimension's label (the dimension drawn then
// too), or a text with its places, the first its own.
struct Drawing_Label {
  int dimension; // a chain dimension from (x1, y1) to (x2, y2)
  char text[24];
  int x1, y1, x2, y2, placement, escape;
  Screen_Label_Bands rows; // the rows it keeps clear of (no marks)
  int place_count, place_x[DRAWING_LABEL_PLACES], place_y[DRAWING_LABEL_PLACES];
  // A text may move from its own place to the nearest clear one; a fixed
  // one takes the first clear of its places, else its own (or none with
  // leave_out).
  int fixed, leave_out, bounded;
  int premark;        // 1 + the index of the mark kept at its own place, 0 none
  int circle_mark[2]; // 1 + the indices of the marks of a dimension's end circles
  int draw, colour, right, font_kind, style;
  // The box it takes at a place, from the place: x + box_x1 .. x + box_x2
  // (a fixed text's the rows its places were laid out for: to the row above
  // the base line).
  int box_x1, box_y1, box_x2, box_y2;
};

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
  double centroid_depth; // beam centroid below the top edge at the connection [mm]
  double end_plate_rise; // tan α_b · t_p in variant-1 corners and T-joints
  int bolt_px[7];        // pixel sizes of the connection's bolts
  // Plates that stiffen the column at the beam's two flanges (cleared in
  // frame corners of variant 3 and without a column).
  int32_t tension_present, compression_present;
  double tension_weld_flange, tension_weld_web, compression_weld_flange;
  Plate_Record tension_plate, compression_plate;
  // Variant-2 corners with a haunch of another slope: the beam's own
  // centroid line at the connection face (the system lines' point G), where
  // the side's system point stands; face_point_set once it is left here.
  int face_point_set, face_point_x, face_point_y;
};

// One beam end of a side pass as the beam's web area leaves it for the
// blocks after it: a side's own end, or in a beam splice one of the two ends
// that the right side's pass draws (0 right of the splice, 1 left of it).
struct Joint_Drawing_Beam_End {
  int drawn;                   // the web area was drawn
  const Connection_Side *side; // the data the end is drawn from
  int d_x;                     // +1 drawn to the right, -1 to the left
  int x_R;                     // the reference line the end starts from
  int X_e;                     // pixel x of the beam end
  int Y_t, Y_b;                // beam top and bottom at the beam end
  double h_v;                  // vertical beam depth [mm]
  double h_h;                  // haunch depth at the connection [mm], 0 without
  int haunch_figure;           // a haunch is drawn
  double t_zw;                 // intermediate layer thickness [mm]
  int P_x[4], P_y[4];          // web area: beam-end top, bottom, far bottom, far top
  int end_replaced;            // variant-2 and diagonal corners: T and U end the web
  int T_x, T_y, U_x, U_y;      // upper and lower corner of that end
  int vertical_cut;            // that end is cut vertically
  int far_perpendicular;       // the far end is cut perpendicular to the beam axis
};

// What the column's web stiffeners hand on to its diagonal stiffener.
struct Joint_Drawing_Column_Stiffeners {
  int x_near, x_far; // ends of the transverse stiffeners
  int y_upper;       // centre line of the upper stiffener
  int y_lower;       // centre line of the lower stiffener
  int half_t;        // half the drawn stiffener thickness [px]
};

// Load data of one side of a bracket drawing.
struct Bracket_Side_Values {
  double a;                     // load point from the side's reference face
  double b;                     // horizontal load above the bracket's top edge
  const Profile_Record *member; // member resting on the bracket, or none
  const Plate_Record *plate;    // its bearing plate, or none
  double e;                     // bearing length
};
struct Bracket_Drawing_Values {
  Bracket_Side_Values side[SIDE_COUNT];
  int option; // labels and horizontal load left out
};
extern Bracket_Drawing_Values Bracket_Side_Drawing;

struct Joint_Drawing_State {
  Joint_Geometry_Block *geometry;
  double s;      // pixels per mm
  double half_s; // s / 2
  int x0, y0, x1, y1;
  int y1_given; // the rectangle's lower edge as given, before the fit
  int fitted;   // the drawing was fitted into the rectangle (no scale given)
  // Mode flags from configuration and variant.
  int corner_1, corner_2, corner_3, t_joint_1, t_joint_2, cover_splice;
  int has_column; // every configuration but the beam splice
  // Centre element: the column, or the right end plate in a beam splice.
  double h_c, b_o, b_u, t_o, t_u;
  // Plates and offsets of a cover-plate splice (zero otherwise).
  Cover_Splice_Values cover;
  int weld_fill; // current weld fill: black at the start, grey after a plate weld
  Joint_Drawing_Side_Values side[SIDE_COUNT];
  Joint_Drawing_Beam_End end[SIDE_COUNT];
  Joint_Drawing_Column_Stiffeners column_stiffeners[SIDE_COUNT];
  // Face views of scenex: the left view's width and where the right view's
  // region starts [mm] (mode 1: no left view, the whole width).
  double face_left_width, face_right_start;
  // Handed on: the column was drawn in the right side's pass.
  int column_drawn;
  // What the drawing has drawn so far that the labels of its dimensions
  // keep clear of: its lines, the boxes of bolts, row numbers and labels.
  // Beyond DRAWING_MARKS no more are kept.
  int mark_count;
  Screen_Label_Mark marks[DRAWING_MARKS];
  // The texts set at the end of the drawing, in the order they came, while
  // labels_deferred (a drawing block run on its own sets its texts at once).
  int labels_deferred;
  int label_count;
  Drawing_Label labels[DRAWING_LABELS];
};

extern Joint_Drawing_State Joint_Drawing;

// Pixel length of a model length at the current scale.
int Drawing_Px(double length);
// A polygon filled in a palette colour (its edges kept as marks for the
// labels), and a black line of width 1 (kept as a mark).
void Drawing_Fill(int n, int *x, int *y, int colour);
void Drawing_Line(int x1, int y1, int x2, int y2);
// Keeps a line or a box (corners in any order) as a mark for the labels,
// or the edges of a rectangle or polygon (what stands inside stands on it).
void Drawing_Mark_Line(int x1, int y1, int x2, int y2);
void Drawing_Mark_Box(int x1, int y1, int x2, int y2);
void Drawing_Mark_Rect(int x1, int y1, int x2, int y2);
void Drawing_Mark_Outline(int n, const int *x, const int *y);
// The marks kept so far as the keep-clear of a label, with the rows given.
Screen_Label_Bands Drawing_Marks(const Screen_Label_Bands *rows = nullptr);
// A chain's dimension (Draw_Screen_Chain_Dimension_Clear_Of) whose label
// keeps clear of the rows given and of the marks kept so far; then its line
// and label are kept as marks too. 1 when the label stands.
int Drawing_Chain_Dimension(int x1, int y1, int x2, int y2, const char *label, int placement,
                            int escape, const Screen_Label_Bands *rows = nullptr);
// A text in the current colour and font with pxText at (x, y), set when
// the drawing is done (Drawing_Place_Labels): there, or where that meets what is drawn, at the
// nearest clear place up to 24 px across and 16 px up or down (within the
// drawing's rectangle when bounded); left out where none is clear. The
// same for a screen label (Draw_Screen_Label's arguments).
void Drawing_Text(int x, int y, const char *text, int bounded = 1, int premark = 0);
// Keeps the box of a text at its own place as a mark before the text is
// set, so that labels set before it keep clear of its place; the number to
// hand Drawing_Text as premark (its place is then not held against it).
int Drawing_Premark_Text(int x, int y, const char *text);
void Drawing_Screen_Label(int x, int y, const char *text, int right_aligned, int colour,
                          int font_kind, int bounded = 1);
// A text whose places the drawing fixes, set when the drawing is done at
// the first of them clear of what is drawn, else at the first (left out with
// leave_out); label holds the text, its places, how it is drawn and its box.
void Drawing_Fixed_Text(const Drawing_Label &label);
// A fixed row number: the box of its digits from each place is box_*.
Drawing_Label Drawing_Fixed_Label(const char *text, int draw, int colour);
// Sets the texts kept so far, the fixed ones first, each kept as a mark for
// those after it; those moved off their place stay within the drawing's
// rectangle, before the face views (face_views 0) within the elevation's.
void Drawing_Place_Labels(int face_views);
// Keeps a text's box as a mark, grown across by the gap of a space that a
// text keeps from another.
void Drawing_Mark_Text(const Screen_Label_Mark &box);
// The label of an angle mark (a short line from (x, y) 20 px towards d_x):
// 22 px out on its base line 2 px above the line, or where that meets a
// mark, the first clear of: below the line, then each 10 px further out
// above and below it (the first place when none is); kept as a mark.
void Drawing_Angle_Label(int x, int y, int d_x, const char *text);
// What a bolt drawn with the seven pixel sizes b reaches beyond the faces
// it joins, as the bolt primitives draw it: the head with its washer, the
// nut with its washer, then the shank's end beyond the nut; and its widest
// half across.
int Drawing_Bolt_Head_Reach(const int *b);
int Drawing_Bolt_Nut_Reach(const int *b);
int Drawing_Bolt_End_Reach(const int *b);
int Drawing_Bolt_Half(const int *b);
// Keeps the box of a bolt that Draw_Screen_Bolt_Elevation draws level or
// upright between (x1, y1) and (x2, y2) with the seven bolt sizes b: its
// head or nut and shank's end beyond either point, its widest half across.
void Drawing_Mark_Bolt(int x1, int y1, int x2, int y2, const int *b);
// Keeps the box of a bolt that Draw_Screen_Bolt_Elevation_Inclined draws
// from (x, y) at the angle with L and the seven bolt sizes b.
void Drawing_Mark_Inclined_Bolt(int x, int y, int L, const int *b, double angle);

// The seven pixel sizes of a bolt that the bolt primitives take, in their
// order: px(d/2), px(e/2), px(k), px(m), the head-side washer (px(h) with two
// washers, else 0), px(h), px(d_w/2).
void Bolt_Pixel_Sizes(const Bolt_Record &b, int *px);
// The plate between two end plates (a beam splice's separating layer, else
// the intermediate plate) across the side's reference line, when thicker
// than 0.1 mm.
void Draw_Separating_Plate(int k);

// Pixel x of a side's end plate faces as its dimensions place them: the
// inner face half a splice's separating layer off x_R, the outer face the
// plate's thickness beyond it.
int End_Plate_Inner_Face(int k);
int End_Plate_Outer_Face(int k);

// The elevation's weld rule: a fillet weld of throat a between two faces
// leaving P = (x, y) in the directions theta and theta + phi (radians,
// anticlockwise from +x, y up), filled grey and outlined black, with the leg
// px(a / cos(phi / 2)); a left side (d_x -1) draws the mirror image about the
// vertical through P. Nothing when cos(phi / 2) vanishes.
void Draw_Drawing_Weld(int d_x, int x, int y, double a, double theta, double phi);
// A throat not smaller than the joined plate's thickness less 0.001 mm is a
// full-penetration weld, which the elevation does not show.
inline int Drawing_Fillet(double a, double t) {
  return a <= t - 0.001;
}
// The same with a leg given in pixels.
void Draw_Drawing_Weld_Leg(int d_x, int x, int y, int leg, double theta, double phi);

constexpr double Drawing_Deg = 3.14159265358979323846 / 180.0;
constexpr double Drawing_Sqrt2 = 1.41421356237309504880;
// A figure whose divisor is smaller than this is left out instead of running
// to infinity.
constexpr double Drawing_Smallest_Divisor = 1e-6;

#endif
