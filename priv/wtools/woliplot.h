// The drawing layer of the output list: graphic blocks ("#SHOWGRAFIC") with
// their numbered records, and the plot file for the plan tool, which
// receives every element a second time as an entity in unscaled drawing
// coordinates. One graphic is open at a time; all state is process-wide.
#ifndef WTOOLS_WOLIPLOT_H
#define WTOOLS_WOLIPLOT_H

#include <cstdio>

enum { GRAFIC_CAPTION_LINES = 6, GRAFIC_CAPTION_LENGTH = 80, PLOT_TEXT_MAX = 255 };
enum { PLOT_PEN_MAX = 41, PLOT_FILL_MAX = 17, PLOT_LINETYPE_MAX = 3, PLOT_FONT_MAX = 11 };
// Style bits of dimension lines.
enum {
  DIMENSION_NO_FIRST_EXTENSION = 0x1,
  DIMENSION_NO_SECOND_EXTENSION = 0x2,
  DIMENSION_DOTS = 0x8
};

// Six caption lines in two groups of three; a line is present when not empty.
struct Grafic_Captions {
  char line[GRAFIC_CAPTION_LINES][GRAFIC_CAPTION_LENGTH + 1];
};

// Pen, filling, line type and font of the plot file.
struct Plot_File_Style {
  int pen;
  int filling;
  int linetype;
  int font;
};

// What groups and symbols save at their start and restore at their end.
struct Plot_Style_Save {
  Plot_File_Style style;
  double text_angle;
  double rotation;
};

// The drawing layer's state. Some fields go by other names elsewhere:
// x_ascending is X_Order, y_mirror is Y_Order (and y_descending Y_Reversed),
// y_sum is Mirror_Sum, orientation is Mirror_Sign, filling_switch is Fill_On,
// dimension_stagger is Dimension_Side_Flag, plot_extra_colors is
// Plot_Color_Count, next_object and next_point are Plot_Edge_Number and
// Plot_Point_Number.
struct Plot_State_Record {
  double scale_x;
  double scale_y;
  double scale_min; // the smaller of the two scales
  double scale_max; // the larger of the two scales
  double rotation;  // of the graphic
  double text_angle;
  int x_ascending;
  int y_mirror;    // window's y1 not below its y2: plot-file y mirrored
  double y_sum;    // y1 + y2 of the window
  int orientation; // -1 when exactly one axis descends, else +1
  int y_descending;
  int extended_records; // records 50 to 53 and 59 to 62
  int filling_switch;
  unsigned int dimension_style;
  int dimension_stagger;
  int dimension_text_stagger; // Plot_Dimension_Line may set texts off the line (1)
  int axis_cross_on;          // Plot_Axis_Cross draws (1)
  // Drawing extent in model units since the last reset (1e100 / -1e100).
  double extent_x_min, extent_y_min, extent_x_max, extent_y_max;
  int layout_version;               // of the output list (338)
  int pattern_number;               // of the last record 62
  double text_factor;               // 0.3 / scale_max, set by Plot_Open_Grafic
  int color_r, color_g, color_b;    // record 50 as given, before lightening
  double color_lightening;          // percent
  int second_r, second_g, second_b; // record 51 as given
  double second_lightening;         // percent
  Plot_Style_Save group_save;       // one level, used by Plot_Begin_Group
  // Window of the open graphic as its head gives it, in list centimetres.
  double window_x1, window_x2, window_y1, window_y2;
  // Plot file.
  double plot_scale;
  int plot_extra_colors; // colours beyond the five fixed ones (5)
  Plot_File_Style plot_style;
  int next_object;
  int next_point;
};

extern Plot_State_Record Plot_State;
// Output-list stream of the current graphic; null writes nothing there.
extern FILE *Oli_Graphic_File;
// Open plot file, or null.
extern FILE *Plot_View_File;
// The one stream kept by Plot_Redirect_Grafic_File.
extern FILE *Saved_Grafic_File;

// Back to the state of a fresh process (no graphic, no plot file).
void Reset_Plot_State(void);

// Writes «text» into a record; a closing frame byte or a line end inside the
// text is written as a blank so that outside text cannot break the record.
void Plot_Write_Framed_Text(FILE *file, const char *text);

// The axis-parallel extent of the window (x1, y1)-(x2, y2) once its corners
// are turned by «angle» degrees about the origin.
void Plot_Turned_Extent(double x1, double y1, double x2, double y2, double angle, double *xmin,
                        double *xmax, double *ymin, double *ymax);

// ---- Graphic blocks and primitives ------------------------------------
void Plot_Open_Grafic(FILE *stream, double x1, double y1, double x2, double y2, double scale_x,
                      double scale_y, double rotation, const Grafic_Captions *captions);
// Turns a drawing point by the graphic's rotation about the origin.
void Plot_Rotate_Point(double *x, double *y);
void Plot_Line(double x1, double y1, double x2, double y2);
void Plot_Rectangle(double x1, double y1, double x2, double y2);
// The points are turned in place while writing and turned back afterwards.
void Plot_Polygon(int n, double *x, double *y);
void Plot_Triangle(double *x, double *y);
void Plot_Filled_Polygon(int n, double *x, double *y);
// n < 0: open chain of |n| points; n > 0: closed.
void Plot_Polyline(int n, const double *x, const double *y);
// Angles in degrees.
void Plot_Arc(double x, double y, double diameter, double start, double sweep);
void Plot_Filled_Sector(double x, double y, double diameter, double start, double sweep);
void Plot_Filled_Circle(double x, double y, double diameter);
void Plot_Filled_Ring(double x, double y, double outer_diameter, double inner_diameter);
void Plot_Begin_Group(void);
void Plot_End_Group(void);
// A group with a save record of its own: symbols drawn inside a caller's
// group leave Plot_Begin_Group's one slot to the caller.
void Plot_Begin_Own_Group(Plot_Style_Save *save);
void Plot_End_Own_Group(const Plot_Style_Save *save);
// Record " 20  %d": the colour, or 0 while filling is off.
void Plot_Write_Fill_Record(int color);
void Plot_Save_Style(Plot_Style_Save *save);
void Plot_Restore_Style(const Plot_Style_Save *save);
void Plot_Set_Fill_Color(int index);
void Plot_Set_RGB_Color(int r, int g, int b);
void Plot_Set_Dash(int style);
void Plot_Set_Extended_Records(int on);
// Record " 4 %d": line width class.
void Plot_Set_Line_Width_Class(int width_class);
// Record " 6 %lf": line width value.
void Plot_Set_Line_Width(double width);
// Record " 7 %d": text style.
void Plot_Set_Text_Style(int style);
// Record " 8 %d": font selector.
void Plot_Set_Font_Selector(int font);
// Record " 13 %lf": text height.
void Plot_Set_Text_Height(double height);

// ---- State, switches and conversions ----------------------------------
int Plot_Set_Fill_Switch(int on);
int Plot_Get_Extended_Records(void);
int Set_OLI_Layout_Version(int version);
int Plot_Set_Axis_Cross_Switch(int on);
void Plot_Set_Dimension_Text_Stagger(void);
void Plot_Clear_Dimension_Text_Stagger(void);
void Plot_Reset_Extent(void);
// Widens the drawing extent by a point in model units, as given.
void Plot_Widen_Extent(double x, double y);
// Any output may be null.
void Plot_Get_Extent(double *x_min, double *y_min, double *x_max, double *y_max);
double Plot_Get_Text_Angle(void);
// Radians; turned by the window's orientation, whole turns above 2 pi taken off.
void Plot_Set_Text_Angle(double angle);
FILE *Plot_Redirect_Grafic_File(FILE *stream);
void Plot_Restore_Grafic_File(void);
void Plot_Open_Grafic_Uniform(FILE *stream, double x1, double y1, double x2, double y2,
                              double scale, double rotation, const Grafic_Captions *captions);
void Plot_Length_To_Model(double length, double *model_x, double *model_y);
// List centimetres of a model point; writes nothing, leaves the extent.
void Plot_Model_To_List(double x, double y, double *list_x, double *list_y);
// Shows a message of the drawing layer in a message box; installed by the
// screen layer, null shows nothing.
typedef void (*Plot_Message_Hook)(const char *message);
extern Plot_Message_Hook Plot_Message_Box;
// Index of the first denominator whose scale 1/d lies strictly below the
// largest fitting factor; -1 with a message when none fits.
int Find_Fitting_Scale(double width, double height, double model_width, double model_height,
                       int count, const double *denominators);
// r + 256 g + 65536 b, each part clamped to 0-255.
int Pack_RGB_Color(int r, int g, int b);
void Unpack_RGB_Color(int packed, int *r, int *g, int *b);
void Plot_Write_Record_59(void);
void Plot_Write_Record_60(void);
void Plot_Write_Record_61(void);
// Pattern block: records 61, 62 (pattern), 59, 20 (fill colour) and 60.
void Plot_Set_Pattern_Fill(int pattern, int fill_color);

// ---- Lightened colours ------------------------------------------------
// Colours are lightened (percent > 0) or darkened (< 0) in their HSL
// lightness; parts come out clamped to 0-255.
void Plot_Lighten_RGB(int r, int g, int b, double factor, int *out_r, int *out_g, int *out_b);
void Plot_Set_Packed_Color(int packed);
void Plot_Set_Color_Lightening(double percent);
void Plot_Set_Second_Packed_Color(int packed);
void Plot_Set_Second_RGB_Color(int r, int g, int b);
void Plot_Use_Second_Color(double percent);
// Screen colours (the GUI library's exact RGB value) of a packed colour
// lightened or darkened by «percent».
int Lighten_Packed_Color(int packed, double percent);
int Darken_Packed_Color(int packed, double percent);

// ---- Graphic texts and dimension lines --------------------------------
// Caller's alignment codes: vertical 0 bottom, 4 middle, 2 top; horizontal
// 3 left, 4 centre, 1 right.
enum {
  PLOT_V_BOTTOM = 0,
  PLOT_V_TOP = 2,
  PLOT_V_MIDDLE = 4,
  PLOT_H_RIGHT = 1,
  PLOT_H_LEFT = 3,
  PLOT_H_CENTRE = 4
};
int Plot_Record_Alignment(int vertical, int horizontal);
int Plot_File_Alignment(int vertical, int horizontal);
void Plot_Text(double x, double y, const char *text);
void Plot_Text_Rotated(double x, double y, const char *text);
void Plot_Text_Centered_Rotated(double x, double y, const char *text);
void Plot_Text_Aligned_Rotated(double x, double y, int vertical, int horizontal, const char *format,
                               ...) __attribute__((format(printf, 5, 6)));
void Plot_Text_Aligned(double x, double y, int vertical, int horizontal, const char *format, ...)
    __attribute__((format(printf, 5, 6)));
void Plot_Text_Right_Middle(double x, double y, const char *text);
void Plot_Text_Vertical(double x, double y, const char *text);
void Plot_Set_Dimension_Style(unsigned int bits);
// Results 0, or 2.0 and 3.2 for the two staggered text positions.
double Plot_Dimension(double x1, double y1, double x2, double y2, double text_height, int side);
double Plot_Dimension_Line(double x1, double y1, double x2, double y2, double text_height,
                           const char *text, const char *raised, double text_width, int side);

// ---- Symbols ----------------------------------------------------------
void Plot_Axis_Cross(double x, double y, const char *label1, const char *label2, double length,
                     double angle);
// A null label is not given (no end line, no arrow head); an empty one is.
void Plot_Section_Cut(double x1, double y1, double x2, double y2, double size, const char *label1,
                      const char *label2);
void Plot_Force_Arrow_Vertical(double x, double y, double length, const char *label);
void Plot_Force_Arrow_Horizontal(double x, double y, double length, const char *label);
void Plot_Force_Arrow_Angled(double x, double y, double angle, double length, double head_length,
                             double head_width, int type, double text_height, const char *label);

// ---- Labels clear of their drawing -------------------------------------
// Between the two calls the records of the open graphic are held back; then
// every text written in between meets no line, mark, other text or fill that
// covers it, and stands on no fill of its own colour, or is moved the least
// distance on paper (up to 0.8 cm) that sets it clear, and the records go to
// the graphic's stream. The numbers of dimension lines keep their place, and
// so does a text that finds no clear place near its own. Nothing is held
// without a graphic stream. The placement starts right after
// Plot_Open_Grafic: it reads the style (heights, widths, colours) from the
// records it holds. Plot_Place_Labels returns how many texts moved.
void Plot_Begin_Label_Placement(void);
int Plot_Place_Labels(void);
// Called by the text writers before each text record.
void Plot_Note_Label_Record(void);
// 1 while records are held.
int Plot_Label_Placement_Active(void);
// Forgets what is held, writing nothing (Reset_Plot_State).
void Plot_Drop_Label_Placement(void);
// Texts written while held (1 holds, 0 releases; holds nest) keep their place.
void Plot_Hold_Labels(int hold);
// The next text moves only where no line but those of its own group lies
// between it and the point (x, y) of the drawing it belongs to.
void Plot_Keep_Label_In_Sight(double x, double y);

// ---- Offset lines, quadrilaterals, rectangles, open arrows, centred texts
// One line record from the shifted points; nothing in the plot file.
void Plot_Line_Offset(double x1, double y1, double x2, double y2, double dx, double dy);
// Four points, turned in place while writing and turned back afterwards.
void Plot_Quadrilateral(double *x, double *y);
void Plot_Rectangle_Lines(double x1, double y1, double x2, double y2);
void Plot_Rectangle_Lines_Centered(double x, double y, double width, double height);
void Plot_Rectangle_Centered(double x, double y, double width, double height);
// Outer rectangle (x1, y1)-(x2, y2) with the hole (x3, y3)-(x4, y4), painted
// in fill colour 0 when it lies strictly inside.
void Plot_Rectangle_With_Hole(double x1, double y1, double x2, double y2, double x3, double y3,
                              double x4, double y4);
// Tip (x1, y1), tail (x2, y2).
void Plot_Arrow_Open(double x1, double y1, double x2, double y2, double head_length,
                     double head_width);
void Plot_Text_Centered(double x, double y, const char *text);
void Plot_Text_Top_Centered(double x, double y, const char *text);
void Plot_Text_Bottom_Centered(double x, double y, const char *text);

// ---- Boxed and circled labels -----------------------------------------
// Heights in cm of the list graphic; scale in cm per model unit.
void Plot_Boxed_Label(const char *text, double x, double y, double text_height, double scale);
void Plot_Boxed_Label_Thick(double x, double y, double text_height, double scale, const char *text);
void Plot_Boxed_Label_Thick_Format(double x, double y, double text_height, double scale,
                                   const char *format, ...) __attribute__((format(printf, 5, 6)));
void Plot_Boxed_Label_Sized(double x, double y, double text_height, const char *text);
void Plot_Boxed_Number_Sized(double x, double y, double text_height, int number);
void Plot_Circled_Label(double x, double y, double text_height, double scale, const char *text);
void Plot_Circled_Label_Format(double x, double y, double text_height, double scale,
                               const char *format, ...) __attribute__((format(printf, 5, 6)));
void Plot_Circled_Number(double x, double y, double text_height, double scale, int number);

// ---- Offset arcs, slots, round circles, polygons with holes, thick lines
// Angles in degrees.
void Plot_Arc_Offset(double x, double y, double diameter, double start, double sweep);
void Plot_Slot_Outline(double x, double y, double width, double height);
void Plot_Slot_Filled(double x, double y, double width, double height);
void Plot_Filled_Circle_Round(double x, double y, double diameter);
// The holes' points follow one another in hole_x/hole_y; circular holes are
// given by centre and area.
void Plot_Polygon_With_Holes(int n, double *x, double *y, int hole_count, const int *hole_sizes,
                             double *hole_x, double *hole_y, int circle_count,
                             const double *circle_x, const double *circle_y,
                             const double *circle_areas);
void Plot_Thick_Line(double x1, double y1, double x2, double y2, double width, int outline);

// ---- Dimension texts in units and dimension chains --------------------
struct PtrArr;
double Plot_Dimension_Scaled(int side, double x1, double y1, double x2, double y2,
                             double text_height, double divisor);
double Plot_Dimension_Scaled_Checked(double x1, double y1, double x2, double y2, double text_height,
                                     double divisor, int side);
double Plot_Dimension_Metres(double x1, double y1, double x2, double y2, double text_height);
double Plot_Dimension_Offset(double x1, double y1, double x2, double y2, double offset,
                             double text_height, int side);
void Plot_Dimension_Points_Along(int count, const double *x, const double *y, double x1, double y1,
                                 double x2, double y2, double text_height);
// Points are blocks of two doubles (x, y). A chain of two points or more
// frees them and empties the list; a shorter list is left as it is.
int Add_Dimension_Point(PtrArr *list, double x, double y);
double Plot_Dimension_Chain(PtrArr *list, const char *unit, double x, double y, double angle,
                            double text_height, double divisor, int side);
double Plot_Dimension_Chain_Sorted(PtrArr *list, const char *unit, double x, double y, double angle,
                                   double text_height, double divisor, int side, int sort_code);
double Plot_Dimension_Chain_Axis(PtrArr *list, const char *unit, int direction, double position,
                                 double text_height, double divisor, int side);
int Compare_Points_X_Descending(const void *a, const void *b);
int Compare_Points_X_Ascending(const void *a, const void *b);
int Compare_Points_Y_Descending(const void *a, const void *b);
int Compare_Points_Y_Ascending(const void *a, const void *b);

// ---- Structural symbols -----------------------------------------------
// Sizes in cm of the list graphic; angles as named.
void Plot_Axis_Arrow(double x, double y, double length, double angle, const char *label);
void Plot_Level_Mark(double x, double y, const char *text, int filled, double size);
void Plot_Level_Mark_Underlined(double x, double y, const char *text, double size);
void Plot_Level_Mark_Labelled(double x, double y, double line_factor, const char *text,
                              const char *second_text, int fill_color, double size);
void Plot_Support_Symbol(double x, double y, double angle, int fill_color, int hinge, int base_line,
                         double size);
void Plot_Ground_Hatching(double x, double y, double angle, double size);
void Plot_Measure_Line(double x1, double y1, double x2, double y2, const char *text_above,
                       const char *text_below);
void Plot_Rebar_Layer(double x1, double y1, double x2, double y2, double size, int grade,
                      int diameter, double spacing, double area, double c_value, double v_value,
                      int number);

// ---- Member diagram ---------------------------------------------------
struct Member_Diagram {
  char Name[12];
  int Fill_Color; // negative: no fill record
  double X1, Y1, X2, Y2;
  int Fibre_Line;
  int Option; // kept and copied, not drawn
  int Count;
  double *Positions; // owned, Count doubles
  double *Values;    // owned, Count doubles
  double Value_Scale;
  double Label_Offset; // cm
  int Decimals;
  int Flip;
};
void Init_Member_Diagram(Member_Diagram *diagram, int count);
void Copy_Member_Diagram(Member_Diagram *destination, const Member_Diagram *source);
void Free_Member_Diagram(Member_Diagram *diagram);
void Plot_Member_Diagram(const Member_Diagram *diagram);

// ---- Chart frame and quick curve --------------------------------------
enum { DIAGRAM_TITLE_LENGTH = 100 };
struct Diagram_Frame {
  double Width, Height; // cm
  double Margin_Top, Margin_Right, Margin_Bottom, Margin_Left;
  double X_Min, X_Max;
  double Y_Min, Y_Max;
  int X_Direction;
  int Y_Direction;
  double X_Step, Y_Step;
  int Grid;
  char X_Title[DIAGRAM_TITLE_LENGTH];
  char Y_Title[DIAGRAM_TITLE_LENGTH];
};
extern int Diagram_Frame_Valid;
Diagram_Frame *Init_Diagram_Frame(Diagram_Frame *frame);
// 0 drawn (the block stays open), 1 for an empty range.
int Plot_Diagram_Frame(FILE *stream, const Diagram_Frame *frame);
void Close_Diagram_Frame(void);
void Plot_Simple_Curve(FILE *stream, int count, const double *x, const double *y, int x_direction,
                       int y_direction, double width, double height);

// ---- Value distributions ----------------------------------------------
enum { DISTRIBUTION_WORK_POINTS = 108 };
extern double Distribution_Work_X[DISTRIBUTION_WORK_POINTS];
extern double Distribution_Work_Y[DISTRIBUTION_WORK_POINTS];
// 1 drawn, 0 refused.
int Plot_Value_Distribution(double x1, double y1, double x2, double y2, const double *positions,
                            double *values, int count, const char *title, const char *caption,
                            double text_height);
int Plot_Value_Distribution_Equidistant(double x1, double y1, double x2, double y2,
                                        double position_from, double position_to, double *values,
                                        int count, const char *title, const char *caption,
                                        double text_height);

// ---- Styled arrows and moment arcs ------------------------------------
// Head styles: 0 open, 1 closed outline, 2 filled; others no arrow.
void Plot_Arrow_Styled(double x, double y, double angle, double length, double head_length,
                       double head_width, int style);
void Plot_Arrow_Between_Points(double tip_x, double tip_y, double tail_x, double tail_y,
                               double head_length, double head_width, int style);
void Plot_Moment_Arc(double x, double y, double radius, double start_angle, double end_angle,
                     double head_size, double head_width, int style, double text_height,
                     const char *label);

// ---- Line-load and member-load symbols --------------------------------
void Plot_Uniform_Line_Load(double x1, double y1, double x2, double y2, double arrow_length,
                            double text_height, const char *label);
void Plot_Linear_Line_Load(double x1, double y1, double x2, double y2, double q1, double q2,
                           double text_height, const char *label);
void Plot_Member_Load_Tangential(double x1, double y1, double x2, double y2, double q1, double q2);
void Plot_Member_Load_Horizontal(double x1, double y1, double x2, double y2, double q1, double q2);
void Plot_Member_Load_Vertical(double x1, double y1, double x2, double y2, double q1, double q2);
void Plot_Member_Load_Normal(double x1, double y1, double x2, double y2, double q1, double q2);

// ---- Fasteners, hatched strips ----------------------------------------
void Plot_Fastener_Symbol(unsigned int type, double d, double x, double y, double length);
void Plot_Hatched_Strip(double x1, double y1, double x2, double y2, double s, int side);

// ---- Bold text and leader labels --------------------------------------
void Plot_Text_Bold(double x, double y, const char *text);
void Plot_Leader_Text(double x1, double y1, double x2, double y2, double text_height,
                      const char *format, ...) __attribute__((format(printf, 6, 7)));
void Plot_Leader_Text_Marked(double x1, double y1, double x2, double y2, int no_marker,
                             double text_height, const char *format, ...)
    __attribute__((format(printf, 7, 8)));

// ---- Plot file --------------------------------------------------------
void Plot_File_Open(FILE *file, double x1, double y1, double x2, double y2, double scale,
                    double angle, const char *title_format, ...)
    __attribute__((format(printf, 8, 9)));
// A header writer receives the origin in drawing units (minus the turned
// window's minimum; the writer scales it) and the extent in plot units.
typedef void (*Plot_File_Header_Writer)(FILE *file, const char *title, double x0, double y0,
                                        double width, double height);
void Plot_File_Header_Colors(FILE *file, const char *title, double x0, double y0, double width,
                             double height);
// Five grey colours, 43 pens with a hairline pen, one filling per colour.
void Plot_File_Header_Grey(FILE *file, const char *title, double x0, double y0, double width,
                           double height);
void Plot_File_Open_Grey(FILE *file, double x1, double y1, double x2, double y2, double scale,
                         double angle, const char *title_format, ...)
    __attribute__((format(printf, 8, 9)));
// The title is taken as it stands; the caller's writer writes the header.
void Plot_File_Open_With_Header(FILE *file, double x1, double y1, double x2, double y2,
                                double scale, double angle, const char *title,
                                Plot_File_Header_Writer header);
void Plot_File_Set_Pen(int pen);
void Plot_File_Set_Fill(int filling);
void Plot_File_Set_Linetype(int type);
void Plot_File_Set_Font(int font);
void Plot_File_Set_Layer(int layer);
// Writes the end and closes the plot file: a save stream of zeklib/zeksave.h
// goes in place of the old file. 0 when there was none or it is in place, 1
// when it could not be written completely.
int Plot_File_Close(void);

// Entities; coordinates are turned but unscaled drawing coordinates, the y
// mirror of the window is applied here. Nothing without an open plot file.
void Plot_File_Line_Entity(double x1, double y1, double x2, double y2);
// Edges through the points, the last one back to the first; polygon_edges
// selects the "0 1 0.0" edge form of polygons and triangles.
void Plot_File_Area_Entity(int n, const double *x, const double *y, int polygon_edges);
void Plot_File_Rectangle_Entity(double x1, double y1, double x2, double y2);
void Plot_File_Circle_Entity(double x, double y, double radius);
void Plot_File_Ring_Entity(double x, double y, double outer_radius, double inner_radius);
// angle_literal, when given, stands in place of the angle ("0." or "90.").
void Plot_File_Text_Entity(double x, double y, int alignment, double angle,
                           const char *angle_literal, const char *text);
void Plot_File_Open_Group(void);
void Plot_File_Close_Group(void);

#endif
