// The plot file for the plan tool: a header with its tables (colours, pens,
// line types, fonts, fillings, coordinate system, layers), then the entities
// that the drawing primitives write beside the output-list records.
#include "priv/wtools/woliplot.h"

#include <cmath>
#include <cstdarg>
#include <cstring>
#include <string>

#include "priv/wtools/tamo.h"
#include "zeklib/zekgeom.h"
#include "zeklib/zeksave.h"

namespace {

// Highest layer number. It belongs with the five rows of LAYER_LINES and the count in "-layers 5";
// the three have to change together.
const int PLOT_LAYER_MAX = 4;

int Clamp(int value, int low, int high) {
  return value < low ? low : (value > high ? high : value);
}

// The plot file mirrors y within the window when the window's y axis descends.
double Plot_File_Y(double y) {
  // With y_sum 12, y = 3 becomes 9, and mirroring again gives 3. Callers pass unmirrored
  // coordinates, so each y may go through here only once.
  return Plot_State.y_mirror ? Plot_State.y_sum - y : y;
}

// Objects and points are numbered by separate counters, which Write_Header_Tail sets back to 1.
int Take_Object(void) {
  return Plot_State.next_object++;
}

int Take_Point(void) {
  return Plot_State.next_point++;
}

// The title stands on a line of its own: line ends inside it become blanks.
std::string Clean_Line(const char *text) {
  // A null title becomes an empty line. A "\r\n" pair turns into two blanks.
  std::string clean = text ? text : "";
  for (char &c : clean) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return clean;
}

// Rows 0 to 11 have to match the "-fonts 12" written before them. They come in pairs: an even
// number is upright, the next odd one is the same size with 15 in the slant column.
const char *const FONT_LINES =
    " 0 « 0.18  normal  » 0 0 1.800000 0.700000 3.000000 0.000000 1\n"
    " 1 « 0.18  kursiv  » 0 0 1.800000 0.700000 3.000000 15.000000 1\n"
    " 2 « 0.20  normal  » 0 0 2.000000 0.700000 3.000000 0.000000 1\n"
    " 3 « 0.20  kursiv  » 0 0 2.000000 0.700000 3.000000 15.000000 1\n"
    " 4 « 0.35  normal  » 0 1 3.500000 0.700000 3.000000 0.000000 1\n"
    " 5 « 0.35  kursiv  » 0 1 3.500000 0.700000 3.000000 15.000000 1\n"
    " 6 « 0.50  normal  » 0 0 5.000000 0.700000 3.000000 0.000000 1\n"
    " 7 « 0.50  kursiv  » 0 0 5.000000 0.700000 3.000000 15.000000 1\n"
    " 8 « 0.70  normal  » 0 1 7.000000 0.700000 3.000000 0.000000 1\n"
    " 9 « 0.70  kursiv  » 0 1 7.000000 0.700000 3.000000 15.000000 1\n"
    " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
    " 11 « 1.0   kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n";

// Write_Header_Tail states the count of these rows as a literal 5.
const char *const LAYER_LINES = " 0 «Folie 1» 1 1 «Schnitt»\n"
                                " 1 «Folie 2» 1 1 «Bewehrung»\n"
                                " 2 «Folie 3» 1 1 «Vermaßung»\n"
                                " 3 «Folie 4» 1 1 «Schraffur»\n"
                                " 4 «Folie 5» 1 1 «Texte»\n";

// Two arc edges of a circle, from its top point to its bottom point and back.
void Write_Circle_Edges(double x, double y, double radius) {
  // Both numbers are taken before anything is written, since the first edge already names the
  // bottom point as its end. With next_point at 5, the edges run from 5 to 6 and from 6 back to 5.
  int top = Take_Point(), bottom = Take_Point();
  int pen = Plot_State.plot_style.pen;
  // The leading 2 is the number of edges in the contour; the second edge therefore starts without
  // it.
  Fprintf_Checked(Plot_View_File, " 2 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", Take_Object(),
                  top, x, Plot_File_Y(y + radius), bottom, pen, radius);
  Fprintf_Checked(Plot_View_File, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 %lf )\n", Take_Object(),
                  bottom, x, Plot_File_Y(y - radius), top, pen, radius);
}

// The seven pens 7i to 7i + 6 of colour i.
void Write_Color_Pens(FILE *file, int i) {
  // Pen numbers follow from this layout: colour 2 owns pens 14 to 20, where 16 is the 0.35 pen and
  // 20 the 0.02 one. The filling tables compute their pens by the same rule.
  int p = 7 * i;
  Fprintf_Checked(file,
                  " %d  0.180000 %d\n %d  0.200000 %d\n %d  0.350000 %d\n %d  0.500000 %d\n"
                  " %d  0.750000 %d\n %d  1.000000 %d\n %d  0.020000 %d\n",
                  p, i, p + 1, i, p + 2, i, p + 3, i, p + 4, i, p + 5, i, p + 6, i);
}

// Opens the plot file with the header of «header»; the style starts at «pen»
// and «filling».
void Open_Plot_File(FILE *file, double x1, double y1, double x2, double y2, double scale,
                    double angle, const char *title, Plot_File_Header_Writer header, int pen,
                    int filling) {
  // Also set when file is null, which makes the entity routines return without writing.
  Plot_View_File = file;
  // Has to stand before the header call, because Write_Header_Tail divides by it.
  Plot_State.plot_scale = scale;
  if (!file) return;

  double xmin, xmax, ymin, ymax;
  // Extent of the window after turning it by angle.
  Plot_Turned_Extent(x1, y1, x2, y2, angle, &xmin, &xmax, &ymin, &ymax);
  // The origin is the negated lower corner, which moves that corner to 0, and the sheet size is
  // the extent times scale. An x extent of 2 to 12 at scale 2 gives x0 = -2 and a width of 20.
  if (header) header(file, title, -xmin, -ymin, (xmax - xmin) * scale, (ymax - ymin) * scale);
  Fprintf_Checked(file, "*ENTITIES\n");
  Fprintf_Checked(file, "-setcoorsys 0\n");
  Fprintf_Checked(file, "-setlayer %d\n", 0);
  // The setters write nothing to the file; they store the style that the next entities print.
  Plot_File_Set_Pen(pen);
  Plot_File_Set_Fill(filling);
  Plot_File_Set_Linetype(0);
  Plot_File_Set_Font(0);
}

// The coordinate system, the layers and the end of the tables, alike in
// both headers; the origin is given in drawing units.
void Write_Header_Tail(FILE *file, double x0, double y0) {
  double s = Plot_State.plot_scale;
  // Scale 1 stands for 1:100 and scale 2 for 1:50. A scale of 0 has no ratio, so it must not reach
  // this point.
  double ratio = 100.0 / s;
  Fprintf_Checked(file, "-coordinates 1\n");
  Fprintf_Checked(file, " 0 «1:%.0lf» %.0lf 0 %lf %lf 0 0.0 0.0 0 0.0 0.0\n", ratio, ratio, x0 * s,
                  y0 * s);
  Fprintf_Checked(file, "-layers 5\n%s", LAYER_LINES);
  Fprintf_Checked(file, "*EOT\n\n");
  // Numbering starts anew with each header. A header writer passed in by a caller gets this only
  // if it resets the counters itself.
  Plot_State.next_object = 1;
  Plot_State.next_point = 1;
}

// Holds the same fonts under the same numbers as FONT_LINES, so a font number means the same under
// either header. Only the spacing and the name in row 11 differ.
const char *const GREY_FONT_LINES =
    "  0 « 0.18  normal  » 0 0  1.800000 0.700000 3.000000 0.000000 1\n"
    "  1 « 0.18  kursiv  » 0 0  1.800000 0.700000 3.000000 15.000000 1\n"
    "  2 « 0.20  normal  » 0 0  2.000000 0.700000 3.000000 0.000000 1\n"
    "  3 « 0.20  kursiv  » 0 0  2.000000 0.700000 3.000000 15.000000 1\n"
    "  4 « 0.35  normal  » 0 1  3.500000 0.700000 3.000000 0.000000 1\n"
    "  5 « 0.35  kursiv  » 0 1  3.500000 0.700000 3.000000 15.000000 1\n"
    "  6 « 0.50  normal  » 0 0  5.000000 0.700000 3.000000 0.000000 1\n"
    "  7 « 0.50  kursiv  » 0 0  5.000000 0.700000 3.000000 15.000000 1\n"
    "  8 « 0.70  normal  » 0 1  7.000000 0.700000 3.000000 0.000000 1\n"
    "  9 « 0.70  kursiv  » 0 1  7.000000 0.700000 3.000000 15.000000 1\n"
    " 10 « 1.0   normal  » 0 1 10.000000 0.700000 3.000000 0.000000 1\n"
    " 11 « 1.00  kursiv  » 0 1 10.000000 0.700000 3.000000 15.000000 1\n";

// Cuts the title to PLOT_TEXT_MAX - 1 characters and gives an empty one for a null format. It uses
// up args, so the caller may only end the list afterwards.
std::string Format_Title(const char *format, va_list args) {
  char title[PLOT_TEXT_MAX] = "";
  if (format) vsnprintf(title, sizeof title, format, args);
  return title;
}
} // namespace

// Opens with the colour tables, whose size comes from Plot_State.plot_extra_colors; that value has
// to be set before this call.
void Plot_File_Open(FILE *file, double x1, double y1, double x2, double y2, double scale,
                    double angle, const char *title_format, ...) {
  char title[PLOT_TEXT_MAX + 1] = "";
  if (title_format) {
    va_list args;
    va_start(args, title_format);
    vsnprintf(title, sizeof title, title_format, args);
    va_end(args);
  }
  // Starts with the highest pen and filling numbers, where the other two openers start with 0.
  Open_Plot_File(file, x1, y1, x2, y2, scale, angle, title, Plot_File_Header_Colors, PLOT_PEN_MAX,
                 PLOT_FILL_MAX);
}

void Plot_File_Open_Grey(FILE *file, double x1, double y1, double x2, double y2, double scale,
                         double angle, const char *title_format, ...) {
  va_list args;
  va_start(args, title_format);
  // The title is formatted into a string of its own, so the argument list can be closed before the
  // file is opened.
  std::string title = Format_Title(title_format, args);
  va_end(args);
  Open_Plot_File(file, x1, y1, x2, y2, scale, angle, title.c_str(), Plot_File_Header_Grey, 0, 0);
}

// Takes the title as finished text, not as a format, so a percent sign in it stays as it is.
void Plot_File_Open_With_Header(FILE *file, double x1, double y1, double x2, double y2,
                                double scale, double angle, const char *title,
                                Plot_File_Header_Writer header) {
  Open_Plot_File(file, x1, y1, x2, y2, scale, angle, title, header, 0, 0);
}

void Plot_File_Header_Grey(FILE *file, const char *title, double x0, double y0, double width,
                           double height) {
  // This stays set after the file is closed, and a later Plot_File_Header_Colors reads it unless
  // it is changed in between.
  Plot_State.plot_extra_colors = 5;
  Fprintf_Checked(file, "orvant-Planvo (1.0)A\n%s\n%lf %lf\n0\n\n", Clean_Line(title).c_str(),
                  width, height);
  Fprintf_Checked(file, "*TABLES\n");
  Fprintf_Checked(file, "-colors 5\n");
  Fprintf_Checked(file, " 1 100 100 100\n 2 133 133 133\n 3 165 165 165\n 4  198 198 198\n"
                        " 5  230 230 230\n");
  // 43 pens: seven each for colours 0 to 5, which are numbers 0 to 41, and the extra pen 42
  // written after the loop.
  Fprintf_Checked(file, "-pens %d\n", 7 * 5 + 8);
  for (int i = 0; i <= 5; ++i) Write_Color_Pens(file, i);
  Fprintf_Checked(file, " %d  0.0001 %d\n\n", 42, 5);
  Fprintf_Checked(file, "-linetypes 5\n0 0 1\n1 1 0 2.0 1.0\n2 2 0 3.0 1.0 0.5 1.0\n"
                        "3 1 0 1.0 2.0\n4 1 0 0.1 20.0\n");
  Fprintf_Checked(file, "-fonts 12\n%s", GREY_FONT_LINES);
  // Eight fillings: 0 to 5 from the loop, then 6 and 7.
  Fprintf_Checked(file, "-fillings %d\n", 5 + 3);
  // 7 * j + 2 is the 0.35 pen of colour j, for example pen 23 for colour 3.
  for (int j = 0; j <= 5; ++j) Fprintf_Checked(file, " %d 00.0 1 0 0.20000 %d 0\n", j, 7 * j + 2);
  Fprintf_Checked(file, " %d 0.000000 1   0 1.000000 1 0\n", 6);
  Fprintf_Checked(file, " %d 0.000000 1   0 10000.000000 1 4\n", 7);
  Write_Header_Tail(file, x0, y0);
}

void Plot_File_Header_Colors(FILE *file, const char *title, double x0, double y0, double width,
                             double height) {
  // The five fixed rows below are written whatever this value is, so the stated count fits the
  // table only from 5 upwards.
  int colors = Plot_State.plot_extra_colors;
  Fprintf_Checked(file, "orvant-Planvo (1.0)A\n%s\n%lf %lf\n0\n\n", Clean_Line(title).c_str(),
                  width, height);
  Fprintf_Checked(file, "*TABLES\n");

  Fprintf_Checked(file, "-colors %d\n", colors);
  Fprintf_Checked(file, " 1  0 0 194\n 2  255 0 0\n 3  68 255 0\n 4  255 101 255\n"
                        " 5  255 255 0\n");
  for (int i = 6; i <= colors; ++i) {
    // Colour 6 gets 20, colour 7 gets 40. The steps stay within 255 up to colour 17, which gets
    // 240.
    int grey = 20 * (i - 5);
    Fprintf_Checked(file, "%d  %d %d %d\n", i, grey, grey, grey);
  }

  // Equals seven pens for each colour from 0 to colors; 5 colours make 42 pens.
  Fprintf_Checked(file, "-pens %d\n", 7 * colors + 7);
  for (int i = 0; i <= colors; ++i) Write_Color_Pens(file, i);

  Fprintf_Checked(file, "-linetypes 4\n 0 0 1\n 1 1 0 2.0 1.0\n 2 2 0 3.0 1.0 1.0 1.0\n"
                        " 3 1 0 1.0 2.0\n");
  Fprintf_Checked(file, "-fonts 12\n%s", FONT_LINES);

  // Three fillings for each colour, again counting colour 0: 5 colours make 18.
  Fprintf_Checked(file, "-fillings %d\n", 3 * colors + 3);
  for (int i = 0; i <= colors; ++i) {
    // Colour 2 owns fillings 6, 7 and 8. The first two use its 0.02 pen, number 20, and the third
    // its 0.18 pen, number 14.
    int l = 3 * i, h = 7 * i + 6;
    Fprintf_Checked(file, " %d -45.000000 1   0 1.000000 %d 0\n", l, h);
    Fprintf_Checked(file, " %d 45.000000 2   0 1.000000 %d 0    1 1.000000 %d 1 \n", l + 1, h, h);
    Fprintf_Checked(file, " %d 0.000000 1   0 0.010000 %d 0\n", l + 2, 7 * i);
  }

  Write_Header_Tail(file, x0, y0);
}

void Plot_File_Set_Pen(int pen) {
  // A number outside the range takes the nearest limit, as with line types and fonts.
  Plot_State.plot_style.pen = Clamp(pen, 0, PLOT_PEN_MAX);
}

void Plot_File_Set_Fill(int filling) {
  // A negative number is kept as -1 and switches areas off: polygons, rectangles, circles and
  // rings then write nothing, while lines and texts still appear.
  Plot_State.plot_style.filling = filling < 0 ? -1 : Clamp(filling, 0, PLOT_FILL_MAX);
}

void Plot_File_Set_Linetype(int type) {
  Plot_State.plot_style.linetype = Clamp(type, 0, PLOT_LINETYPE_MAX);
}

void Plot_File_Set_Font(int font) {
  Plot_State.plot_style.font = Clamp(font, 0, PLOT_FONT_MAX);
}

void Plot_File_Set_Layer(int layer) {
  // Unlike pen, filling, line type and font, the layer is not kept in Plot_State but written at
  // once, and it holds for the entities that follow.
  Fprintf_Checked(Plot_View_File, "-setlayer %d\n", Clamp(layer, 0, PLOT_LAYER_MAX));
}

int Plot_File_Close(void) {
  // Closing without an open file counts as success, so a second call does no harm to the result.
  if (!Plot_View_File) return 0;
  // The end mark has to be in the stream before it is committed.
  Fprintf_Checked(Plot_View_File, "*EOI\n\n");
  // A save stream is put in place of the old file only when it was written
  // completely; any other stream is closed.
  const int failed = Commit_Save_Stream(Plot_View_File);
  // Cleared whether or not the commit succeeded, so later entities do not write to a finished
  // stream. The return value is nonzero on failure.
  Plot_View_File = nullptr;
  return failed;
}

void Plot_File_Line_Entity(double x1, double y1, double x2, double y2) {
  if (!Plot_View_File) return;
  int object = Take_Object();
  // Numbers are taken in separate statements, because the order in which C++ evaluates call
  // arguments is not fixed.
  int start = Take_Point(), end = Take_Point();
  Fprintf_Checked(Plot_View_File, "-line @%d ( @%d %lf %lf ) #%d %d %d 1 0.0\n", object, start, x1,
                  Plot_File_Y(y1), end, Plot_State.plot_style.pen, Plot_State.plot_style.linetype);
  // The line entity names its end point by number only; the coordinates follow here under that
  // number.
  Fprintf_Checked(Plot_View_File, "-point @%d %lf %lf\n", end, x2, Plot_File_Y(y2));
}

void Plot_File_Area_Entity(int n, const double *x, const double *y, int polygon_edges) {
  // A filling of -1 stops the area before any number is taken.
  if (!Plot_View_File || Plot_State.plot_style.filling < 0 || n < 1 || !x || !y) return;
  const char *edge_form = polygon_edges ? "0 1 0.0" : "0 0 0.0";
  Fprintf_Checked(Plot_View_File, "-area / 0 %d\n %d", Plot_State.plot_style.filling, n);
  // Remembered before the loop, since the last edge has to lead back to this point.
  int first = Plot_State.next_point;
  for (int i = 0; i < n; ++i) {
    int object = Take_Object(), point = Take_Point();
    // Each edge ends at the point the next round will take, so no other point may be numbered in
    // between. With three corners and next_point at 10, the edges run 10 to 11, 11 to 12 and 12 to
    // 10.
    int end = i + 1 < n ? point + 1 : first;
    Fprintf_Checked(Plot_View_File, " 0 ( @%d ( @%d %lf %lf ) #%d %d %s )\n", object, point, x[i],
                    Plot_File_Y(y[i]), end, Plot_State.plot_style.pen, edge_form);
  }
}

void Plot_File_Rectangle_Entity(double x1, double y1, double x2, double y2) {
  if (!Plot_View_File || Plot_State.plot_style.filling < 0) return;
  // The corners go round the outline, so that neighbouring entries share a side and the edges do
  // not cross.
  double cx[4] = {x1, x1, x2, x2};
  double cy[4] = {y1, y2, y2, y1};
  int pen = Plot_State.plot_style.pen;
  Fprintf_Checked(Plot_View_File, "-area / 0 %d\n %d", Plot_State.plot_style.filling, 4);
  int first = Plot_State.next_point;
  for (int i = 0; i < 3; ++i) {
    int object = Take_Object(), point = Take_Point();
    Fprintf_Checked(Plot_View_File, " 0 ( @%d ( @%d %lf %lf ) #%d %d 0 0 0.0 )\n", object, point,
                    cx[i], Plot_File_Y(cy[i]), point + 1, pen);
  }
  // The closing edge leads back to the first corner. It stands outside the loop also because its
  // coordinates are written with four decimals, not six.
  int object = Take_Object(), point = Take_Point();
  Fprintf_Checked(Plot_View_File, " 0 ( @%d ( @%d %.4f %.4f ) #%d %d 0 0 0.0 )\n", object, point,
                  cx[3], Plot_File_Y(cy[3]), first, pen);
}

void Plot_File_Circle_Entity(double x, double y, double radius) {
  if (!Plot_View_File || Plot_State.plot_style.filling < 0) return;
  // No edge count here, as Write_Circle_Edges writes it in front of its first edge.
  Fprintf_Checked(Plot_View_File, "-area / 0 %d\n", Plot_State.plot_style.filling);
  Write_Circle_Edges(x, y, radius);
}

void Plot_File_Ring_Entity(double x, double y, double outer_radius, double inner_radius) {
  if (!Plot_View_File || Plot_State.plot_style.filling < 0) return;
  // The 1 where a circle has 0 goes with the second contour. The outer circle is written first,
  // and each one brings its own edge count.
  Fprintf_Checked(Plot_View_File, "-area / 1 %d\n", Plot_State.plot_style.filling);
  Write_Circle_Edges(x, y, outer_radius);
  Write_Circle_Edges(x, y, inner_radius);
}

void Plot_File_Text_Entity(double x, double y, int alignment, double angle,
                           const char *angle_literal, const char *text) {
  if (!Plot_View_File) return;
  // Counts bytes plus one, so "abc" gives 4 and a null text gives 1.
  int length = static_cast<int>(strlen(text ? text : "")) + 1;
  // A literal angle is copied into the file as it stands and the numeric angle is then ignored.
  if (angle_literal) {
    Fprintf_Checked(Plot_View_File, "-text / 1 %d %d 2 1 %d %lf %lf %s 1.2 0. 0.\n", length,
                    Plot_State.plot_style.font, alignment, x, Plot_File_Y(y), angle_literal);
  } else {
    Fprintf_Checked(Plot_View_File, "-text / 1 %d %d 2 1 %d %lf %lf %lf 1.2 0. 0.\n", length,
                    Plot_State.plot_style.font, alignment, x, Plot_File_Y(y), angle);
  }
  Fprintf_Checked(Plot_View_File, "    ");
  Plot_Write_Framed_Text(Plot_View_File, text);
  Fprintf_Checked(Plot_View_File, "\n");
}

// Needs a matching Plot_File_Close_Group, since nothing here keeps track of open groups.
void Plot_File_Open_Group(void) {
  Fprintf_Checked(Plot_View_File, "-opengroup\n");
}

void Plot_File_Close_Group(void) {
  Fprintf_Checked(Plot_View_File, "-closegroup\n");
}
