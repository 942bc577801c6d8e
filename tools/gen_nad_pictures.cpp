// Pictures of the national-annex pages: the functions of the EN 1992 page
// (formula and a small curve), the row labels of the EN 1990 factor tables
// and the nine labelled pieces of the EN 1995 page. The number fields of the
// pages stand on these pictures, so every label sits on its field's row.
// Text is drawn with cairo; the literals are UTF-8 (u8) because the rest of
// the build compiles strings to code page 850.
#include "tools/gen_nad_pictures.h"

#include <cairo.h>
#include <cmath>
#include <fontconfig/fontconfig.h>
#include <functional>

namespace {

// A white picture (white is the pages' transparent colour) with a pen.
struct Picture {
  // Begin_Picture creates both handles and End_Picture frees both. Copying the struct copies only
  // the pointers, so just one copy may be ended, and a picture that is never ended leaks.
  cairo_surface_t *surface;
  cairo_t *cr;
};

Picture Begin_Picture(int width, int height) {
  Picture p;
  p.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  p.cr = cairo_create(p.surface);
  // A new RGB24 surface starts out black, so the white must be painted before anything else.
  cairo_set_source_rgb(p.cr, 1, 1, 1);
  cairo_paint(p.cr);
  cairo_font_options_t *options = cairo_font_options_create();
  // Grey smoothing keeps the edges of black text neutral; subpixel smoothing would tint them. The
  // context copies the options, so they can be destroyed at once.
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_set_font_options(p.cr, options);
  cairo_font_options_destroy(options);
  return p;
}

// Writes the picture as BMP and frees it.
int End_Picture(Picture *p, const std::string &path) {
  // The pixels are read directly from memory below, so cairo must first finish any pending
  // drawing.
  cairo_surface_flush(p->surface);
  Canvas c;
  c.width = cairo_image_surface_get_width(p->surface);
  c.height = cairo_image_surface_get_height(p->surface);
  c.pixels.resize(static_cast<size_t>(c.width) * c.height);
  const unsigned char *data = cairo_image_surface_get_data(p->surface);
  // The stride is the length of a row in bytes and may exceed 4 * width, so rows are found by the
  // stride and not by the width.
  const int stride = cairo_image_surface_get_stride(p->surface);
  for (int y = 0; y < c.height; y++)
    for (int x = 0; x < c.width; x++) {
      // An RGB24 pixel is a 32-bit word in the machine's byte order with its top byte unused.
      // Shifting the word therefore works on either byte order: 0x00FF8000 gives red 255, green
      // 128, blue 0.
      const unsigned v = *reinterpret_cast<const unsigned *>(data + y * stride + 4 * x);
      c.pixels[static_cast<size_t>(y) * c.width + x] = {static_cast<int>((v >> 16) & 255),
                                                        static_cast<int>((v >> 8) & 255),
                                                        static_cast<int>(v & 255)};
    }
  // The canvas holds its own copy of the pixels by now, so cairo's objects are gone before the
  // file is written, and a failed write leaks nothing.
  cairo_destroy(p->cr);
  cairo_surface_destroy(p->surface);
  return Write_Bmp(path, &c);
}

// BOLD and GREY are separate bits and may be combined; PLAIN is neither.
enum Style { PLAIN = 0, BOLD = 1, GREY = 2 };

// Text with its baseline at (x, y).
void Text(Picture *p, double x, double y, const char *text, double size = 11, int style = PLAIN) {
  // Font, size and colour are set anew at each call and stay set on the context afterwards, so
  // code that strokes or fills after a text must choose its own colour.
  cairo_select_font_face(p->cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         (style & BOLD) ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(p->cr, size);
  const double shade = (style & GREY) ? 0.45 : 0.0;
  cairo_set_source_rgb(p->cr, shade, shade, shade);
  cairo_move_to(p->cr, x, y);
  // cairo expects UTF-8 here. Literals with letters outside ASCII therefore need the u8 prefix;
  // plain literals are fine only while they are pure ASCII.
  cairo_show_text(p->cr, text);
}

// The stroke is centred on the coordinates. A line of width 1 at a whole y is thus spread over the
// two pixel rows beside it and looks softer than one placed at y + 0.5.
void Line(Picture *p, double x1, double y1, double x2, double y2, double grey = 0.0,
          double width = 1.0) {
  cairo_set_source_rgb(p->cr, grey, grey, grey);
  cairo_set_line_width(p->cr, width);
  cairo_move_to(p->cr, x1, y1);
  cairo_line_to(p->cr, x2, y2);
  cairo_stroke(p->cr);
}

// Takes two corners, while cairo wants a corner and a size. The far sides are exclusive: x 4 to
// 369 fills columns 4 to 368.
void Band(Picture *p, double x1, double y1, double x2, double y2, double r, double g, double b) {
  cairo_set_source_rgb(p->cr, r, g, b);
  cairo_rectangle(p->cr, x1, y1, x2 - x1, y2 - y1);
  cairo_fill(p->cr);
}

// ---- EN 1992 functions -----------------------------------------------------

struct Function_Picture {
  const char *file;
  int height;
  // A null ends the list early, and slots left out of an initialiser are null as well. A picture
  // using all four lines has no end mark, so the count must stop at four by itself.
  const char *lines[4]; // the formula, then what x stands for
  const char *x_name;   // axis label
  // Both ends are sampled, so f must be finite there too. NAD_Func8 divides by the root of x and
  // therefore starts at 0.05 instead of 0.
  double x_from, x_to;
  // The curve in the unit of the x axis: NAD_Func1 counts x in per mille, so 0,0014/x of its
  // formula becomes 1.4 / x. Other symbols are held at fixed values, such as 2.0 for k in
  // NAD_Func2a and 500 for fyk in NAD_Func6.
  std::function<double(double)> f;
};

// Formula at the left, the curve over x in a small frame at the right.
int Write_Function_Picture(const std::string &nad, const Function_Picture *fp) {
  Picture p = Begin_Picture(177, fp->height);
  // Pictures lower than 40 pixels get smaller text, a tighter line step and no axis label, which
  // leaves their curve more height.
  const double size = fp->height < 40 ? 9 : 10;
  int n = 0;
  while (n < 4 && fp->lines[n]) n++;
  const double step = fp->height < 40 ? 11 : 13;
  // Centres the block of lines and gives the first baseline. Height 41 with two lines gives (41 -
  // 26) / 2 + 13 - 3 = 17.5, and the second line follows at 30.5.
  const double top = (fp->height - step * n) / 2 + step - 3;
  for (int i = 0; i < n; i++) {
    // Shrink a line that would run into the curve.
    const int style = i == 0 || (n == 4 && i == 1) ? BOLD : PLAIN;
    // The extents are measured with the font currently set, so weight and size must be chosen
    // before measuring; bold text runs wider than plain.
    cairo_select_font_face(p.cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                           style ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(p.cr, size);
    cairo_text_extents_t extents;
    cairo_text_extents(p.cr, fp->lines[i], &extents);
    const double room = 116;
    const double fitted = extents.x_advance > room ? size * room / extents.x_advance : size;
    Text(&p, 3, top + step * i, fp->lines[i], fitted, style);
  }
  // Curve frame: x 128..172, from 4 to the bottom less the axis label.
  const double fx1 = 130, fx2 = 172, fy1 = 4, fy2 = fp->height - (fp->height < 40 ? 4 : 12);
  Line(&p, fx1, fy1, fx1, fy2, 0.3);
  Line(&p, fx1, fy2, fx2, fy2, 0.3);
  double lo = 1e30, hi = -1e30;
  // Uses the same 41 points as the drawing loop below, so no drawn point can lie outside the range
  // found here.
  for (int i = 0; i <= 40; i++) {
    const double v = fp->f(fp->x_from + (fp->x_to - fp->x_from) * i / 40.0);
    lo = std::fmin(lo, v);
    hi = std::fmax(hi, v);
  }
  // A constant curve would make the scaling below divide by zero. A constant 5 gets the range 4 to
  // 6 and is drawn across the middle part of the frame.
  if (hi - lo < 1e-9) {
    lo -= 1;
    hi += 1;
  }
  // Lowers the bottom by a tenth of the span, so the lowest point stays clear of the x axis. A
  // range of 0 to 1 becomes -0.1 to 1.
  lo -= 0.1 * (hi - lo);
  // The axes left their grey on the context, so the curve needs its colour and width set again.
  cairo_set_source_rgb(p.cr, 0.0, 0.25, 0.7);
  cairo_set_line_width(p.cr, 1.3);
  for (int i = 0; i <= 40; i++) {
    const double x = fp->x_from + (fp->x_to - fp->x_from) * i / 40.0;
    const double px = fx1 + 1 + (fx2 - fx1 - 2) * i / 40.0;
    // Picture rows count downwards, so larger values are subtracted. At height 41 the frame runs
    // from 4 to 29: the highest value lands on row 6 and the lowest, after the margin, on row 26.
    const double py = fy2 - 1 - (fy2 - fy1 - 3) * (fp->f(x) - lo) / (hi - lo);
    if (i == 0)
      cairo_move_to(p.cr, px, py);
    else
      cairo_line_to(p.cr, px, py);
  }
  // The whole curve is one path stroked once, which joins its segments without gaps.
  cairo_stroke(p.cr);
  // The frame of a taller picture ends 12 pixels above the bottom to make room for this label.
  if (fp->height >= 40) Text(&p, fx2 - 24, fp->height - 2, fp->x_name, 8, GREY);
  return End_Picture(&p, nad + "/" + fp->file);
}

int Write_Function_Pictures(const std::string &nad) {
  // Slope of the NAD_Func3b curve, which its lambda captures by value.
  const double e = 1.0;
  const Function_Picture pictures[] = {
      {"NAD_Func1.bmp",
       91,
       {u8"k₂ = k₄ = 1,25·(0,6", u8"       + 0,0014/x)", u8"δ ≥ k₁ + k₂·xu/d", u8"x = εcu2 [‰]"},
       u8"εcu2",
       2.6,
       3.5,
       [](double x) { return 1.25 * (0.6 + 1.4 / x); }},
      {"NAD_Func8.bmp",
       41,
       {u8"λlim = 20·A·B·C / √n", u8"x = n = NEd / (Ac·fcd)", nullptr},
       "n",
       0.05,
       1.0,
       [](double x) { return 20 * 0.7 * 1.1 * 0.7 / std::sqrt(x); }},
      {"NAD_Func2a.bmp",
       41,
       {u8"νmin = 0,035·k^1,5·√fck", u8"x = fck [N/mm²]", nullptr},
       "fck",
       12,
       90,
       [](double x) { return 0.035 * std::pow(2.0, 1.5) * std::sqrt(x); }},
      {"NAD_Func2b.bmp",
       41,
       {u8"ν = 0,6·(1 − fck/250)", u8"x = fck [N/mm²]", nullptr},
       "fck",
       12,
       90,
       [](double x) { return 0.6 * (1 - x / 250); }},
      {"NAD_Func2c.bmp",
       41,
       {u8"νl,min = 0,028·k^1,5·√flck", u8"x = flck [N/mm²]", nullptr},
       "flck",
       12,
       80,
       [](double x) { return 0.028 * std::pow(2.0, 1.5) * std::sqrt(x); }},
      {"NAD_Func2d.bmp",
       41,
       {u8"νl = 0,5·η₁·(1 − flck/250)", u8"x = flck [N/mm²]", nullptr},
       "flck",
       12,
       80,
       [](double x) { return 0.5 * (1 - x / 250); }},
      {"NAD_Func7a.bmp",
       47,
       {u8"ν₁ = 0,6·(1 − fck/250)", u8"x = fck [N/mm²]", nullptr},
       "fck",
       12,
       90,
       [](double x) { return 0.6 * (1 - x / 250); }},
      {"NAD_Func7b.bmp",
       38,
       {u8"ν₁l = 0,5·η₁·(1 − flck/250)", u8"x = flck [N/mm²]", nullptr},
       "flck",
       12,
       80,
       [](double x) { return 0.5 * (1 - x / 250); }},
      {"NAD_Func5.bmp",
       41,
       {u8"As,min = 0,26·fctm/fyk·bt·d", u8"≥ 0,0013·bt·d;  x = fctm/fyk", nullptr},
       "x",
       0.0,
       0.012,
       [](double x) { return std::fmax(0.26 * x, 0.0013); }},
      {"NAD_Func6.bmp",
       41,
       {u8"ρw,min = 0,08·√fck / fyk", u8"x = fck [N/mm²]", nullptr},
       "fck",
       12,
       90,
       [](double x) { return 0.08 * std::sqrt(x) / 500; }},
      {"NAD_Func3a.bmp",
       31,
       {u8"As,min = 0,10·NEd/fyd ≥ x·Ac", u8"x = 0,002", nullptr},
       "NEd",
       0,
       1,
       [](double x) { return std::fmax(0.1 * x, 0.02); }},
      {"NAD_Func3b.bmp",
       21,
       {u8"As,vmin = x·Ac,  x = 0,002", nullptr, nullptr},
       "Ac",
       0,
       1,
       [e](double x) { return e * x; }},
      {"NAD_Func4.bmp",
       41,
       {u8"λc = 2 − 0,2451·(θ/100)", u8"+ 0,0107·(θ/100)²; x = θ [°C]", nullptr},
       u8"θ",
       20,
       1200,
       [](double x) { return 2 - 0.2451 * x / 100 + 0.0107 * (x / 100) * (x / 100); }},
  };
  int ok = 1;
  // The result is gathered with &= and not &&, so a picture that fails does not keep the later
  // ones from being written.
  for (const Function_Picture &fp : pictures) ok &= Write_Function_Picture(nad, &fp);
  return ok;
}

// ---- EN 1990 factor tables -------------------------------------------------

const double HEAD_R = 0.86, HEAD_G = 0.93, HEAD_B = 0.96;

// A table heading over the rows whose first text line is at first_y, with
// the column titles above the fields at the given x.
void Table_Head(Picture *p, double first_y, const char *title, const char *second,
                const char *const *columns, const double *column_x, int column_count) {
  // The column titles stand one row of 22 above the first row. For first_y 94 they sit at 72, the
  // band covers 60 to 77, and two heading lines sit at 40 and 54. A single heading line takes the
  // lower place.
  const double y = first_y - 22;
  if (title) Text(p, 8, y - (second ? 32 : 18), title, 11, BOLD);
  if (second) Text(p, 8, y - 18, second, 11, BOLD);
  // The band ends 48 past the start of the last column, so column_count must be at least 1. Two
  // factor columns end it at 369, three psi columns at 379 and four at 429, about where the
  // callers end their row rules.
  Band(p, 4, y - 12, column_x[column_count - 1] + 48, y + 5, HEAD_R, HEAD_G, HEAD_B);
  for (int i = 0; i < column_count; i++) Text(p, column_x[i] + 6, y, columns[i], 11, BOLD);
}

// Row labels with their text lines at y0 + 22·i (fields stand at the same y).
void Row_Labels(Picture *p, double y0, const char *const *labels, int count, double width) {
  // A null label keeps its row and its rule but gets no text, so the rows after it stay level with
  // their fields.
  for (int i = 0; i < count; i++) {
    const double y = y0 + 22 * i;
    Line(p, 4, y + 6, width, y + 6, 0.8);
    if (labels[i]) Text(p, 10, y, labels[i], 11);
  }
}

// The order matters: callers take the first 5 or 6 entries, so the accidental and seismic kinds
// must stay last.
const char *const BUILDING_KINDS[] = {
    u8"ständige Lasten", u8"veränderliche Lasten", u8"Flüssigkeitsdruck/Maschinenlasten",
    u8"Zwang",           u8"Vorspannung",          u8"außergewöhnliche Einwirkungen",
    u8"Erdbeben"};
// Titles and x positions are paired by index, so both lists need at least as many entries as the
// count given to Table_Head.
const char *const GAMMA_COLUMNS[] = {u8"γF,sup", u8"γF,inf"};
const double GAMMA_X[] = {262, 321};
// The bridge pictures use only the first three columns; the ψ2E column belongs to the building
// table and must stay last.
const char *const PSI_COLUMNS[] = {u8"ψ0", u8"ψ1", u8"ψ2", u8"ψ2E"};
const double PSI_X[] = {231, 281, 331, 381};

// The building tables, drawn at (0, 30) of the page: page rows minus 30.
int Write_Building_Factors(const std::string &nad) {
  Picture p = Begin_Picture(519, 1500);
  // Added to a page row it gives the picture row: the first table row, 124 on the page, is drawn
  // at 94.
  const double o = -30;
  const char *const head = u8"Teilsicherheitsfaktoren für Einwirkungen";
  Table_Head(&p, 124 + o, head, u8"der ständigen und vorübergehenden Bemessungssituation",
             GAMMA_COLUMNS, GAMMA_X, 2);
  Row_Labels(&p, 124 + o, BUILDING_KINDS, 5, 370);
  Table_Head(&p, 369 + o, head, u8"der außergewöhnlichen Bemessungssituation", GAMMA_COLUMNS,
             GAMMA_X, 2);
  Row_Labels(&p, 369 + o, BUILDING_KINDS, 6, 370);
  Table_Head(&p, 613 + o, head, u8"der Erdbebenbemessungssituation", GAMMA_COLUMNS, GAMMA_X, 2);
  // The accidental kind has no text in this table, but its row stays. Erdbeben therefore remains
  // on the seventh row, page row 613 + 6 * 22 = 745.
  const char *const seismic[] = {BUILDING_KINDS[0], BUILDING_KINDS[1], BUILDING_KINDS[2],
                                 BUILDING_KINDS[3], BUILDING_KINDS[4], nullptr,
                                 BUILDING_KINDS[6]};
  Row_Labels(&p, 613 + o, seismic, 7, 370);
  Table_Head(&p, 861 + o, head, u8"der Gebrauchstauglichkeits- und Ermüdungsnachweise",
             GAMMA_COLUMNS, GAMMA_X, 2);
  Row_Labels(&p, 861 + o, BUILDING_KINDS, 5, 370);
  // The heading is placed by hand because a grey remark stands between it and the column titles.
  // Table_Head below gets no titles, and its band starts 34 above the first row, under the remark
  // at 44 above.
  Text(&p, 8, 1113 + o - 62, u8"Kombinationsbeiwerte", 11, BOLD);
  Text(&p, 8, 1113 + o - 44,
       u8"Die Werte der ψ2E-Spalte sind die ψ2-Werte für die Erdbebensituation", 10, GREY);
  Table_Head(&p, 1113 + o, nullptr, nullptr, PSI_COLUMNS, PSI_X, 4);
  // Shares the baseline of the column titles, which Table_Head puts 22 above the first row.
  Text(&p, 192, 1113 + o - 22, "Kat.", 11, BOLD);
  const char *const categories[] = {u8"Wohn-, Büroräume",
                                    u8"Versammlungs-, Verkaufsräume",
                                    u8"Lagerräume",
                                    nullptr,
                                    u8"Fahrzeuge bis 30 kN",
                                    u8"Fahrzeuge bis 160 kN",
                                    u8"Dächer",
                                    nullptr,
                                    u8"Schnee/Eis bis 1000 m ü.NN",
                                    u8"Schnee/Eis über 1000 m ü.NN",
                                    u8"Wind",
                                    u8"Temperatur",
                                    u8"Baugrundsetzungen",
                                    u8"sonstige Einwirkungen"};
  // The count must match the list, nulls included: fourteen rows run from page row 1113 to 1113 +
  // 13 * 22 = 1399.
  Row_Labels(&p, 1113 + o, categories, 14, 430);
  // Runs parallel to the first seven categories, with the null on the same row as theirs.
  const char *const letters[] = {"A, B", "C, D", "E", nullptr, "F", "G", "H"};
  for (int i = 0; i < 7; i++)
    if (letters[i]) Text(&p, 198, 1113 + o + 22 * i, letters[i], 9); // clear of the ψ0 field
  // Row 1399 is the last row of the table above, so this remark has to move along when rows are
  // added or removed.
  Text(&p, 8, 1399 + o + 40, u8"Anmerkung: Flüssigkeitsdruck/Maschinenlasten, Zwang sowie", 10,
       GREY);
  Text(&p, 8, 1399 + o + 54,
       u8"Baugrundsetzungen, sonstige Einwirkungen sind nicht Teil der EN 1990.", 10, GREY);
  return End_Picture(&p, nad + "/NAD-Kbws.bmp");
}

// Callers take the first 13 or 14 entries, so the accidental kind must stay second to last and the
// seismic one last.
const char *const BRIDGE_KINDS[] = {u8"ständige Lasten",
                                    u8"Vorspannung linear",
                                    u8"Vorspannung nichtlinear",
                                    u8"Vorspannung lokal",
                                    u8"Setzung linear",
                                    u8"Setzung nichtlinear",
                                    u8"Straßenverkehr",
                                    u8"Fußgängerverkehr",
                                    u8"Schienenverkehr Lastgr. 11 bis 31",
                                    u8"Schienenverkehr Lastgr. 16, 17, SW/2",
                                    u8"veränderliche Lasten",
                                    u8"Bauausführung",
                                    u8"Temperatur",
                                    u8"außergewöhnliche Einwirkungen",
                                    u8"Erdbeben"};

// One bridge picture spanning page rows top..bottom; its rows start at
// first (page y) and the picture draws labels for count kinds.
int Write_Bridge_Gamma(const std::string &nad, const char *file, int top, int bottom, int first,
                       const char *second, int count) {
  // Both page rows are inclusive, hence the + 1: rows 29 to 404 make a picture 376 high.
  Picture p = Begin_Picture(382, bottom - top + 1);
  // The four bridge factor pictures all come to 94 here, for example 123 - 29, which leaves room
  // for two heading lines above the column titles.
  const double y0 = first - top;
  Table_Head(&p, y0, u8"Teilsicherheitsfaktoren für Einwirkungen", second, GAMMA_COLUMNS, GAMMA_X,
             2);
  Row_Labels(&p, y0, BRIDGE_KINDS, count, 378);
  return End_Picture(&p, nad + "/" + file);
}

int Write_Bridge_Psi(const std::string &nad, const char *file, int top, int bottom, int first,
                     const char *title, const char *const *labels, int count) {
  Picture p = Begin_Picture(382, bottom - top + 1);
  // The bridge psi pictures come to 75, for example 1692 - 1617; with only one heading line they
  // need less room at the top than the factor pictures.
  const double y0 = first - top;
  Table_Head(&p, y0, title, nullptr, PSI_COLUMNS, PSI_X, 3);
  Row_Labels(&p, y0, labels, count, 378);
  return End_Picture(&p, nad + "/" + file);
}

int Write_Bridge_Factors(const std::string &nad) {
  int ok = 1;
  ok &= Write_Bridge_Gamma(nad, "NAD_bridge_str_b.bmp", 29, 404, 123,
                           u8"der ständigen und vorübergehenden Situation", 13);
  ok &= Write_Bridge_Gamma(nad, "NAD_bridge_ausser.bmp", 415, 815, 509,
                           u8"der außergewöhnlichen Bemessungssituation", 14);
  {
    // The seismic picture skips "außergewöhnliche Einwirkungen".
    Picture p = Begin_Picture(382, 1223 - 823 + 1);
    const double y0 = 917 - 823;
    Table_Head(&p, y0, u8"Teilsicherheitsfaktoren für Einwirkungen",
               u8"der Erdbebenbemessungssituation", GAMMA_COLUMNS, GAMMA_X, 2);
    // Unlike the building table, this one closes the gap: the first 13 kinds are followed directly
    // by Erdbeben on the fourteenth row. Only pointers are copied; the texts stay in BRIDGE_KINDS.
    const char *labels[14];
    for (int i = 0; i < 13; i++) labels[i] = BRIDGE_KINDS[i];
    labels[13] = BRIDGE_KINDS[14];
    Row_Labels(&p, y0, labels, 14, 378);
    ok &= End_Picture(&p, nad + "/NAD_bridge_erdbeben.bmp");
  }
  ok &= Write_Bridge_Gamma(nad, "NAD_bridge_gebrauch.bmp", 1231, 1606, 1325,
                           u8"der Gebrauchstauglichkeits- und Ermüdungsnachweise", 13);
  const char *const road[] = {u8"gr1a Doppelachse",
                              u8"gr1a Gleichmäßig verteilte Last",
                              u8"gr1a Geh- und Radwegbelastung",
                              u8"gr1b (Einzelachse)",
                              u8"gr2 (Horizontalkräfte)",
                              u8"gr3 (Gehwegbelastung)",
                              u8"gr4 (LM4 - Menschengedränge)",
                              u8"gr5 (LM5 - Spezialfahrzeuge)",
                              u8"Wind ständige Bemessungssit.",
                              u8"Temperatur",
                              u8"Baugrundsetzungen",
                              u8"Temperaturlasten",
                              u8"Schneelasten (Bauzeit)",
                              u8"Lasten aus Bauausführung"};
  // The count passed has to equal the length of the label list, since Row_Labels reads that many
  // pointers without an end mark.
  ok &= Write_Bridge_Psi(nad, "NAD_bridge_str_psi.bmp", 1617, 2017, 1692,
                         u8"Kombinationsbeiwerte Straßenbrücken", road, 14);
  const char *const foot[] = {"gr1", "Qfwk", "gr2", "Fwk", "Tk", "QSn,k", "Qc"};
  ok &= Write_Bridge_Psi(nad, "NAD_bridge_fuss_psi.bmp", 2005, 2246, 2080,
                         u8"Kombinationsbeiwerte Fußgängerbrücken", foot, 7);
  {
    // Drawn without Write_Bridge_Psi because this picture holds three groups of rows, each with
    // its own start.
    Picture p = Begin_Picture(382, 3103 - 2239 + 1);
    // Page row of the picture's top edge; subtracting it turns page rows into picture rows.
    const double t = 2239;
    Table_Head(&p, 2314 - t, u8"Kombinationsbeiwerte Eisenbahnbrücken", nullptr, PSI_COLUMNS, PSI_X,
               3);
    const char *const first[] = {"LM 71",
                                 "SW/0",
                                 "SW/2",
                                 "Unbeladener Zug",
                                 "HSLM",
                                 u8"Seitenstoß",
                                 "Lasten auf Dienstwege",
                                 "Betriebslastenzug",
                                 "Horizontaler Erddruck infolge"};
    Row_Labels(&p, 2314 - t, first, 9, 378);
    // Continues the ninth label, whose row is 2314 + 8 * 22 = 2490, about one row further down.
    Text(&p, 10, 2512 - t + 1, u8"Überschreitung der Verkehrslasten", 10, GREY);
    // The letter stands in the ψ1 column, on the first, second and ninth rows of the group above.
    for (double y : {2314.0, 2336.0, 2490.0}) Text(&p, 289, y - t, "a", 11);
    const char *const second[] = {u8"Aerodynamische Einwirkungen",
                                  "gr11 (LM 71 + SW/0)",
                                  "gr12 (LM 71 + SW/0)",
                                  "gr13 (Bremsen/Anfahren)",
                                  u8"gr14 (Zentrifugalkraft/Seitenstoß)",
                                  "gr15 (unbeladener Zug)",
                                  "gr16 (SW/2)",
                                  "gr17 (SW/2)",
                                  "gr21 (LM 71 + SW/0)",
                                  "gr22 (LM 71 + SW/0)",
                                  "gr23 (Bremsen/Anfahren)",
                                  u8"gr24 (Zentrifugalkraft/Seitenstoß)",
                                  "gr26 (SW/2)",
                                  "gr27 (SW/2)",
                                  "gr31 (LM 71 + SW/0)",
                                  u8"Aerodynamische Einwirkungen",
                                  u8"Allg. Lasten aus Instandhaltung",
                                  "Fwk",
                                  "FW**",
                                  "Tk",
                                  u8"QSn,k (Bauausführung)",
                                  "Qc"};
    // This group starts at 2530, off the 22-pixel grid of the first group, which would give 2534.
    // It therefore needs its own call and cannot be joined to the first list.
    Row_Labels(&p, 2530 - t, second, 22, 378);
    // Stands where column titles would be, one row above the first label; this group has no
    // columns and so no Table_Head.
    Text(&p, 8, 3044 - t - 22, u8"Gleisfaktoren α", 11, BOLD);
    const char *const tracks[] = {u8"α: nur 1 Gleis belastet", u8"α: 2 Gleise gleichzeitig",
                                  u8"α: 3 oder mehr Gleise"};
    Row_Labels(&p, 3044 - t, tracks, 3, 378);
    // The α fields stand at x 281: the labels end before it.
    ok &= End_Picture(&p, nad + "/NAD_bridge_bahn_psi.bmp");
  }
  return ok;
}

// ---- EN 1995 pieces --------------------------------------------------------

// Pieces of EC5OrvantNads.bmp; labels are placed at the field rows that the
// page puts on each piece (field position minus the piece's origin).
int Write_EC5_Pieces(const std::string &nad) {
  // One picture holds all nine pieces. The last frame starts at 944 and is 105 high, so it ends
  // exactly at the bottom, 1049.
  Picture p = Begin_Picture(376, 1049);
  // The half-pixel shift puts the thin line on whole pixels, and the size less 1 keeps it inside
  // the piece: width 368 draws on columns 0 to 367. The colour it leaves does not matter to the
  // texts, as Text sets its own.
  auto frame = [&](double top, double width, double height) {
    cairo_set_source_rgb(p.cr, 0.6, 0.6, 0.6);
    cairo_set_line_width(p.cr, 1);
    cairo_rectangle(p.cr, 0.5, top + 0.5, width - 1, height - 1);
    cairo_stroke(p.cr);
  };
  const char *const load_classes[] = {u8"ständig", "lang", "mittel", "kurz", "sehr kurz"};
  // Piece 1 (top 0): kmod, fields x 78/132/186, rows 51 + 18 i.
  frame(0, 368, 130);
  Text(&p, 8, 16, u8"kmod", 11, BOLD);
  Text(&p, 78, 16, "Nutzungsklasse", 10);
  Text(&p, 8, 33, "KLED", 10, BOLD);
  for (int k = 0; k < 3; k++)
    Text(&p, 90 + 54 * k, 33, k == 0 ? "1" : k == 1 ? "2" : "3", 10, BOLD);
  // The five load classes take the field rows 51, 69, 87, 105 and 123, the last one just inside
  // the frame of 130.
  for (int i = 0; i < 5; i++) Text(&p, 8, 51 + 18 * i, load_classes[i], 10);
  // Piece 2 (top 142): NA.1 index (b), check box at (22, 13).
  frame(142, 368, 95);
  // The text starts at x 40 to leave the check box at x 22 free.
  Text(&p, 40, 142 + 17, u8"Index (b) anwenden: ständige und lange", 10);
  Text(&p, 40, 142 + 33, u8"Einwirkungen der Klasse kurz zuordnen", 10);
  Text(&p, 8, 142 + 60, u8"Tab. NA.1: Zuordnung von Einwirkungen", 10, GREY);
  Text(&p, 8, 142 + 76, u8"zu den Klassen der Lasteinwirkungsdauer", 10, GREY);
  // Piece 3 (top 244): kdef, fields x 76/130/184, y 52.
  frame(244, 368, 60);
  Text(&p, 8, 244 + 18, "Nutzungsklasse", 10);
  // As in piece 1, the digits stand 12 right of the left edge of their fields: 88, 142 and 196
  // over 76, 130 and 184.
  for (int k = 0; k < 3; k++)
    Text(&p, 88 + 54 * k, 244 + 34, k == 0 ? "1" : k == 1 ? "2" : "3", 10, BOLD);
  Text(&p, 8, 244 + 52, u8"kdef", 11, BOLD);
  // Piece 4 (top 310): limits, fields x 90 and 154, rows 55, 76, 97.
  frame(310, 368, 105);
  Text(&p, 8, 310 + 34, "Nachweis", 10, BOLD);
  Text(&p, 82, 310 + 34, "normal", 10, BOLD);
  Text(&p, 146, 310 + 34, "Kragarm", 10, BOLD);
  const char *const limits[] = {"winst", "wnet,fin", "wfin"};
  // The l/ is drawn 14 left of the fields at 90 and 154, so that the number in the field reads as
  // its divisor.
  for (int i = 0; i < 3; i++) {
    Text(&p, 8, 310 + 55 + 21 * i, limits[i], 10);
    Text(&p, 76, 310 + 55 + 21 * i, "l/", 10);
    Text(&p, 140, 310 + 55 + 21 * i, "l/", 10);
  }
  // Piece 5 (top 418): gamma_M, fields x 185, rows 36, 58, 112.
  frame(418, 368, 123);
  Text(&p, 8, 418 + 16, "Bemessungssituation", 10, BOLD);
  Text(&p, 185, 418 + 16, u8"γM", 10, BOLD);
  // The baselines 36, 58 and 112 are the field rows, so these texts must move together with the
  // fields and not be spaced evenly.
  Text(&p, 8, 418 + 36, u8"ständig/vorübergehend: Vollholz", 10);
  Text(&p, 8, 418 + 58, "Brettschichtholz", 10);
  Text(&p, 8, 418 + 112, u8"außergewöhnlich", 10);
  // Piece 6 (top 540): crack factor, radios at (98, 63) and (98, 106),
  // kcr fields at (171, 62) and (171, 80).
  frame(540, 376, 157);
  Text(&p, 8, 540 + 18, u8"Rissfaktor kcr (wirksame Breite bei Schub)", 10, BOLD);
  Text(&p, 171, 540 + 46, "kcr", 10, BOLD);
  Text(&p, 8, 540 + 62, "nach EC 5", 10);
  // The rule names start 14 right of the radio buttons at x 98.
  Text(&p, 112, 540 + 62, "Regel 1", 10);
  // These notes start at x 222 because the kcr fields stand at 171 on the same rows. The notes of
  // rule 2 below have no field beside them and start at 171 themselves.
  Text(&p, 222, 540 + 62, "Voll-/Brettschichtholz", 9);
  Text(&p, 222, 540 + 80, "sonst", 9);
  Text(&p, 8, 540 + 106, "nach NA-DE", 10);
  Text(&p, 112, 540 + 106, "Regel 2", 10);
  Text(&p, 171, 540 + 106, u8"2,0/fv,k Nadelholz", 9);
  Text(&p, 171, 540 + 120, u8"0,67 Laubholz", 9);
  Text(&p, 171, 540 + 134, u8"2,5/fv,k Brettschichtholz", 9);
  // Piece 7 (top 700): net final deflection, radios at (144, 84), (144, 105)
  // with blank labels over the texts at x 160.
  frame(700, 376, 129);
  Text(&p, 8, 700 + 20, u8"wnet,fin = winst + wcreep − wc", 10, BOLD);
  Text(&p, 8, 700 + 60, u8"winst aus", 10);
  Text(&p, 8, 700 + 84, u8"EC 5 (7.2)", 10);
  Text(&p, 162, 700 + 84, u8"charakteristischer Kombination", 9);
  Text(&p, 8, 700 + 105, u8"NA-DE (NA.A1)", 10);
  Text(&p, 162, 700 + 105, u8"quasiständiger Kombination", 9);
  // Piece 8 (top 832): fire, field at (184, 35). Its frame ends above the
  // page's next heading and clear of piece 9, as wide as piece 5 above it.
  frame(832, 368, 96);
  Text(&p, 8, 832 + 16, "Brandschutz (EN 1995-1-2)", 10, BOLD);
  // The run of spaces pushes γM,fi towards the field at x 184, so its place depends on the font
  // and size used here.
  Text(&p, 8, 832 + 35, u8"alle Holzarten          γM,fi", 10);
  // Piece 9 (top 940): torsion, fields at (274, 80) and (274, 98).
  // Its frame begins below row 943, the last row the page shows of piece 8.
  frame(944, 376, 105);
  // The texts count from the piece's origin 940 and not from its frame at 944, because the field
  // rows 80 and 98 are measured from that origin.
  Text(&p, 8, 940 + 20, u8"Nachweis der Torsionsspannungen", 10, BOLD);
  Text(&p, 8, 940 + 40, u8"τtor,d ≤ kshape · fv,d", 10);
  Text(&p, 8, 940 + 80, u8"kshape = 1 + Beiwert · h/b", 10);
  Text(&p, 8, 940 + 98, u8"jedoch höchstens", 10);
  return End_Picture(&p, nad + "/EC5OrvantNads.bmp");
}

} // namespace

// Returns 1 only when all pictures were written; a failing group does not stop the next. The
// folder must exist already, since Write_Bmp only opens the file and creates no folder.
int Write_NAD_Page_Pictures(const std::string &nad) {
  int ok = Write_Function_Pictures(nad);
  ok &= Write_Building_Factors(nad);
  ok &= Write_Bridge_Factors(nad);
  ok &= Write_EC5_Pieces(nad);
  // Hand back the font caches, so the sanitised build's leak check stays quiet.
  cairo_debug_reset_static_data();
  // Runs after cairo has dropped its cached fonts, which hold fontconfig objects. Both calls must
  // come after the last End_Picture, as no cairo object may be alive when the caches go.
  FcFini();
  return ok;
}
