// stahl_ec3/sketch/ (library sketch): sketches of profiles, bolts, fasteners
// and welds, in the list (sketch_shapes.h, sketch_figures, draw_profil,
// element_*_drawing) and on screen (this header, screen_profil,
// screen_input_sketch.h), the sketch colours (sketch_colors), and the input
// pages of a stand-alone bolted and welded connection with their live
// sketches (bolted_connection_page, welded_connection_page).
//
// Screen drawing primitives in pixels (x right, y down; angles in radians
// counter-clockwise as seen on the screen) through the GUI library's px
// calls. A negative colour leaves its element out, a negative line width the
// outline; every primitive leaves the foreground colour as it found it,
// except the dimension line, which leaves UI_Black set.
#ifndef STAHL_EC3_SKETCH_SCREEN_SKETCH_H
#define STAHL_EC3_SKETCH_SCREEN_SKETCH_H

// Every pixel value that the screen drawings round or cut from a model
// value lies within +-SCREEN_PIXEL_LIMIT (NaN gives 0): far beyond any
// screen, and so far inside int that the drawings' sums of such values,
// runs of the largest bolt groups included, cannot overflow.
enum { SCREEN_PIXEL_LIMIT = 1 << 20 };
// sign(x)·floor(|x| + 5/9) within the limit.
int Round_To_Int(double x);
// Truncation toward zero within the limit.
int Trunc_To_Pixel(double x);
// start + k·step, the k-th place of a run of equal steps, within the limit.
int Step_Pixel(int start, long long k, int step);
double Snap_Unit_Value(double x);

void Draw_Screen_Regular_Polygon(int cx, int cy, int radius, int count, int fill, int width,
                                 int line_color);
void Draw_Screen_Ring_Polygon(int cx, int cy, int outer_radius, int inner_radius, int count,
                              int fill, int width, int line_color);
void Fill_Screen_Rectangle(int x1, int y1, int x2, int y2, int color);
void Draw_Screen_Label(int x, int y, const char *text, int right_aligned, int color, int font_kind);
void Draw_Screen_Labelled_Arrow(int x, int y, int length, int head_at_start, const char *text,
                                double angle);
// The base-line origin of the label the arrow above would write: 0 when it
// writes none. The variant below writes it at label_at (x, y) instead when
// given.
int Screen_Labelled_Arrow_Label_Origin(int x, int y, int length, int head_at_start,
                                       const char *text, double angle, int *lx, int *ly);
void Draw_Screen_Labelled_Arrow_Label_At(int x, int y, int length, int head_at_start,
                                         const char *text, double angle, const int *label_at);
void Draw_Screen_Axis_Arrow(int x, int y, int length, const char *text, double angle);
void Draw_Screen_Dimension_Line(int x1, int y1, int x2, int y2, const char *text, int placement);
// A dimension of no length draws nothing.
int Screen_Dimension_Has_Length(int x1, int y1, int x2, int y2);
// The dimensions of the joint drawing stand between ticks of 20 px across
// both ends. There a label keeps its descenders off its own line above it
// (placement 0) and goes above the ticks when it is wider than the room
// between them clear of the end circles (placement 0). Beside a vertical
// line (placement 1) the label stands right of it, or left with
// DIMENSION_LABEL_LEFT; when the ticks would cross it, it goes beyond the
// end the escape names, or past the ticks without one; else it keeps clear
// of the rows a chain names (flanges, system lines) by the least shift
// along its own span. With marks given (the boxes and lines drawn where it
// may stand) a label keeps 2 clear pixels from them too: along its span, a
// level one also on the other side of its line, then beyond its first end
// (x1, y1) or its second (the second first with the escape naming it); a
// label that finds no clear place on a dimension
// too short for it (shorter than twice its own size) is left out, as a
// dimension of no length is.
enum {
  DIMENSION_LABEL_BESIDE = 0,        // past the ticks
  DIMENSION_LABEL_BEYOND_FIRST = 1,  // beyond the end (x1, y1)
  DIMENSION_LABEL_BEYOND_SECOND = 2, // beyond the end (x2, y2)
  DIMENSION_LABEL_LEFT = 4           // flag: placement 1 left of the line
};
enum { SCREEN_LABEL_BANDS = 4 };
// Something drawn that a label keeps clear of where it would stand: the box
// from (x1, y1) to (x2, y2), both corners inside, or with line 1 the line
// between the two points.
struct Screen_Label_Mark {
  int x1, y1, x2, y2, line;
};
// Rows from[i] to to[i] (both inside) that a label keeps clear of across the
// drawing, and the marks (mark_count of them, none when null); with bounded
// set a label moved off its place stays within the box bounds.
struct Screen_Label_Bands {
  int count;
  int from[SCREEN_LABEL_BANDS], to[SCREEN_LABEL_BANDS];
  const Screen_Label_Mark *marks;
  int mark_count;
  int bounded;
  Screen_Label_Mark bounds;
};
void Draw_Screen_Chain_Dimension(int x1, int y1, int x2, int y2, const char *text, int placement,
                                 int escape);
// The same keeping clear of the bands and marks given; 1 when the label
// stands, then its box in placed (when given), 0 when it is left out.
int Draw_Screen_Chain_Dimension_Clear_Of(int x1, int y1, int x2, int y2, const char *text,
                                         int placement, int escape,
                                         const Screen_Label_Bands *keep_clear,
                                         Screen_Label_Mark *placed = nullptr);
// The box a label of the current font takes at the base-line origin (x, y),
// as the dimensions reckon it: its advance across, the rows from 10 above
// the base line to the one above it, 2 below it with descenders.
Screen_Label_Mark Screen_Label_Box(const char *text, int x, int y);
// 1 when that box keeps clear of the bands and marks as a chain's label does.
int Screen_Label_Clear(const char *text, int x, int y, const Screen_Label_Bands *keep_clear);
// 1 when the box keeps clear of the bands and marks as a label's box does.
int Screen_Label_Box_Clear(const Screen_Label_Mark &box, const Screen_Label_Bands *keep_clear);
// A dimension line whose label stands dx, dy pixels off its plain place,
// drawn as one figure with its line.
void Draw_Screen_Dimension_Line_Moved(int x1, int y1, int x2, int y2, const char *text,
                                      int placement, int dx, int dy);
// The base-line origin of a dimension's label: the plain places of
// Draw_Screen_Dimension_Line with escape -1, else those of a chain (in the
// current font); keep_clear may be null. 0 when a chain's label is left
// out, else 1.
int Screen_Dimension_Label_Origin(int x1, int y1, int x2, int y2, const char *text, int placement,
                                  int escape, const Screen_Label_Bands *keep_clear, int *x, int *y);

// While set, the line, rectangle, polygon and weld primitives hand every
// edge they draw (a line from (x1, y1) to (x2, y2)) to it, so that a drawing
// keeps them as marks its labels keep clear of; null by default.
extern void (*Screen_Mark_Sink)(int x1, int y1, int x2, int y2);
void Draw_Screen_Line(int x1, int y1, int x2, int y2, int color, int width);
void Draw_Screen_Rectangle(int x1, int y1, int x2, int y2, int fill, int width, int line_color);
void Draw_Screen_Polygon(int count, int *xs, int *ys, int fill, int width, int line_color);
void Draw_Screen_Quad(int *xs, int *ys, int fill, int width, int line_color);
void Draw_Screen_Rotated_Rectangle(int cx, int cy, int width, int height, double angle, int fill,
                                   int line_width, int line_color);
void Draw_Screen_Weld_Triangle(int x, int y, int leg, double start_angle, double opening, int fill,
                               int width, int line_color);
void Draw_Screen_Fillet_Weld(int x, int y, int leg, int quadrant, int fill, int width,
                             int line_color);
// A right triangle with its right angle at (x, y) and legs of leg pixels
// upwards and to the left (orientation 1) or to the right (0), filled and
// edged in the fill colour, its hypotenuse black.
void Draw_Screen_Weld_Triangle(int x, int y, int leg, int orientation, int fill);
// Two flanges of the height below y beside a web of the thickness centred at
// x: x - left_width to x - thickness/2 and x + thickness/2 to x + right_width,
// filled and outlined black; nothing for a height of 0 or less.
void Draw_Screen_Flange_Pair(int x, int y, int thickness, int left_width, int right_width,
                             int height, int fill);
void Draw_Screen_Lower_Fillet_Weld(int x, int y, int leg, int quadrant, int fill, int width,
                                   int line_color);
void Draw_Screen_Circle_Polygon(int cx, int cy, int radius, int fill, int width, int line_color);
void Draw_Screen_Hexagon(int cx, int cy, int radius, int fill, int width, int line_color);
void Draw_Screen_Bolt_Plan(int x, int y, int hole_radius, int hexagon_radius, int washer_radius,
                           int fill, int hole_color);
void Draw_Screen_Bolt_Elevation(int x1, int y1, int x2, int y2, int r, int w, int k, int m, int t1,
                                int t2, int s, int direction, int fill, int width, int line_color);
void Draw_Screen_Bolt_Elevation_Inclined(int x, int y, int L, int r, int w, int k, int m, int t1,
                                         int t2, int s, double angle, int fill, int width,
                                         int line_color);

// Pieces the screen profile shares.
void Rotate_Screen_Points(int *xs, int *ys, int count, int cx, int cy, double angle);
void Rotate_Screen_Quad_Points(int *xs, int *ys, int cx, int cy, double angle);
void Rotate_Screen_Point(int *x, int *y, int cx, int cy, double angle);
void Draw_Screen_Rotated_Triangle(int x, int y, int a, int b, double angle, int corner_flag,
                                  int fill, int line_color);
void Draw_Screen_Hexagon_Points(int *xs, int *ys, int fill, int width, int line_color);
void Draw_Screen_Octagon_Points(int *xs, int *ys, int fill, int line_color);

// Curved moment arrow: a half ellipse about (x, y) whose chord runs along
// angle (radians), its head at the chord's far end for sense non-zero, else
// at the near end, the text (or none) beside the head.
void Draw_Screen_Moment_Arrow(int x, int y, int size, int sense, const char *text, double angle);
// A filled head 15 px long and 10 px wide, its tip at (x, y), its base
// towards angle (radians).
void Draw_Screen_Arrow_Head(int x, int y, int unused, double angle);
// The fillet between the corner (x, y), two edges of length r and a concave
// quarter circle; orientation 0-3 (others draw nothing) turns it by quarter
// turns: 0 towards +x and -y, 1 -y and -x, 2 -x and +y, 3 +y and +x.
void Draw_Screen_Quarter_Disc(int x, int y, int r, int orientation, int fill, int width);
// A circular segment (arc and chord) in 11.25 degree steps measured from -x;
// angles in degrees, sweeps beyond 360 draw the full turn.
void Draw_Screen_Sector(int x, int y, int r, double start, double sweep, int fill, int line_color,
                        int width);

// Screen forms of list-sketch figures.
// The segment widened by (dx, dy) to both sides.
void Draw_Screen_Strip(int x1, int y1, int x2, int y2, int dx, int dy, int fill, int width,
                       int line_color);
void Draw_Screen_Bolt_Outline_Plan(int x, int y, int inner_radius, int hexagon_radius,
                                   int outer_radius, int width, int line_color);
// Half circles of radius r about (x ± L/2, y), turned by angle degrees.
void Draw_Screen_Slot(int x, int y, int r, int L, double angle, int fill, int width,
                      int line_color);
void Draw_Screen_Circle_Polygon_Guarded(int x, int y, int radius, int fill, int width,
                                        int line_color);
// Calc_Quarter_Ellipse_Points rounded to pixels.
void Calc_Screen_Quarter_Ellipse_Points(int cx, int cy, int rx, int ry, int *x, int *y, int m,
                                        int n, int reverse);

#endif
