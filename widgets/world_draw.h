// Screen drawing in world units mapped to pixels through one process-wide
// transformation (points, lines of a width and style, bands, rectangles,
// circles, polygons, arrows, axis pairs, dimension lines, texts), fill
// patterns, and helpers in pixel coordinates: text-field boxes and texts in a
// colour or an element state.
#ifndef WIDGETS_WORLD_DRAW_H
#define WIDGETS_WORLD_DRAW_H

struct Button_Raster;

// ---- Transformation (initially origin 0, angle 0, scales 1) ----------------
// x' = ((x - x0) cos a + (y - y0) sin a) Sx, y' = ((y - y0) cos a - (x - x0) sin a) Sy.
void Set_World_Transform(double x0, double y0, double a, double sx, double sy);
double Get_World_Scale_X(void);
double Get_World_Scale_Y(void);
void Transform_Point_To_Screen(double *x, double *y);
// Both given: the full mapping; only x: x Sx; only y: y Sy.
void Transform_Point_To_Screen_Partial(double *x, double *y);
void Transform_Point_From_Screen(double *x, double *y);
// Distance in pixels (unrounded) of the two mapped points.
double Get_World_Pixel_Distance(double x1, double y1, double x2, double y2);

// ---- Settings ---------------------------------------------------------------
// Line width in pixels (initially 1), also the size of points.
void Set_World_Line_Width(int width);
// Stores the line style and hands it to pxSLn.
void Set_World_Line_Style(int style);
int Get_World_Line_Style(void);
void Set_Fill_Pattern_Dots(void);
void Set_Fill_Pattern_Scales(void);
void Set_Fill_Pattern_Stripes(void);
// A raster of width x height whose every row is one zeroed row (invisible
// buttons over a drawn picture); the caller frees raster->bits. 0.
int Init_Blank_Raster(Button_Raster *raster, int width, int height);
// Width of the text in the font plus 3, plus 2 more with the bold bit.
int Get_Font_Text_Width(const char *text, int font);

// ---- World primitives -------------------------------------------------------
void Draw_World_Point(double x, double y);
void Draw_World_Line(double x1, double y1, double x2, double y2);
// Band of width w about the segment, filled (with the 16-row pattern if given).
void Fill_World_Band(double x1, double y1, double x2, double y2, double w,
                     const unsigned short *pattern);
void Draw_World_Rectangle(double x1, double y1, double x2, double y2);
void Draw_World_Rectangle_Centred(double xc, double yc, double w, double h);
void Fill_World_Rectangle(double x1, double y1, double x2, double y2);
void Fill_World_Rectangle_Centred(double xc, double yc, double w, double h);
// Fills in the window colour; the foreground colour is restored.
void Clear_World_Rectangle(double x1, double y1, double x2, double y2);
// Circles as 72-gons.
void Draw_World_Circle(double xc, double yc, double r);
void Fill_World_Circle(double xc, double yc, double r);
void Draw_World_Polygon(int n, const double *x, const double *y);
void Fill_World_Polygon(int n, const double *x, const double *y);
// Shaft from point 1 to the tip at point 2 and a head (filled when filled = 1).
void Draw_World_Arrow(double x1, double y1, double x2, double y2, double head_length,
                      double head_width, int filled);
// Two filled arrows from (x0, y0) along the axes to the point (a, b) of the
// frame turned by angle, labelled; scale is the drawing's scale.
void Draw_World_Axis_Pair(double x0, double y0, const char *label_x, const char *label_y, double a,
                          double b, double angle, double scale);
// The same; unused is ignored.
void Draw_World_Axis_Pair_Ext(double x0, double y0, const char *label_x, const char *label_y,
                              double unused, double a, double b, double angle, double scale);
// Dimension line between the points, offset pixels to the side, with the
// text and the raised text after its end (null or empty: none). Mode 0: y1, y2 are pixels;
// mode 1: x1, x2 are pixels; other modes: all world values.
void Draw_World_Dimension_Line(int mode, double x1, double y1, double x2, double y2,
                               const char *text, const char *raised, double offset);
// Dimension line with the segment's length in construction-drawing form:
// below 1 in hundredths ("12" raised "5" for 0.125), else "%.2f".
void Draw_World_Length_Dimension(int mode, double x1, double y1, double x2, double y2,
                                 double offset);
// The texts of a length: 0 and both filled, 1 below 0.01 (nothing shown).
int Format_World_Length(double length, char text[32], char raised[4]);

// ---- World texts (font selected around the call) -------------------------------
void Draw_World_Text(double x, double y, const char *text, int font);
void Draw_World_Text_Bold(double x, double y, const char *text, int font);
void Draw_World_Text_Opt_Bold(double x, double y, const char *text, int font, int bold);
// Ends at the point.
void Draw_World_Text_Right(double x, double y, const char *text, int font);
// pxBTxt in the 10-pixel box about the point; vertical 0, 4 or other,
// horizontal 1, 4 or other pick the alignment code.
void Draw_World_Text_Aligned(double x, double y, const char *text, int font, int vertical,
                             int horizontal);

// Box of a text field of n characters of 8 pixels whose base line is y:
// (x - 1, y + 3) to (x + n·8, y - 10), filled in the colour, which stays set.
void Fill_Text_Field_Box(int x, int y, double n, int colour);
// The same box in the background colour; the foreground colour is restored.
void Clear_Text_Field_Box(int x, int y, double n);
// Text in the font and colour; font and foreground colour are restored.
void Draw_Coloured_Text(int x, int y, const char *text, int font, int colour);
// State -1 inactive, 0 background, any other active text colour.
void Draw_State_Text(int x, int y, const char *text, int font, int state);

// Scales the colour's lightness (HLS) by 1 + p/100, in place; channels above
// 255 are passed on as they come out.
void Lighten_RGB(int *r, int *g, int *b, double p);
// The nearest colour of the colour lightened by p percent.
int Lighten_Colour(int colour, double p);

#endif
