// Labels set clear of their drawing. While a placement runs, the records of
// the open graphic are held in memory; at its end every text written in
// between (not the numbers of dimension lines) that meets a line, a mark,
// another text or a fill that covers it, or stands on a fill of its own
// colour, is moved the least distance on paper that sets its glyphs clear,
// and the records go on to the graphic's stream. A label that finds no clear
// place near its own stays where it was.
//
// The records are read once, line by line (the plain numbers the writers
// print quickly, to the values strtod gives). A label looks only at the parts
// of the drawing near it, filed by their paper extents in a grid: first at
// those its box meets where it stands; one that must move files its
// obstacles by extent in its own frame, and each place it tries looks at the
// cells its moved box covers, the obstacles that stopped the places before
// first. The memory stream and the drawing's arrays are kept from one
// placement to the next.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/orvantwin/font_metrics.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "zeklib/zekgeom.h"
#include "zeklib/zektext.h"

namespace {

const double PI = 3.14159265358979323846;
const char MARKUP_LEAD = '\xCE';

// Distances on paper in cm: what a label keeps from lines (beyond half their
// width), texts and fills; the grid and the reach of the search.
const double LINE_CLEARANCE = 0.02;
const double TEXT_CLEARANCE = 0.025;
const double FILL_CLEARANCE = 0.01;
const double SEARCH_STEP = 0.02;
const int SEARCH_STEPS = 40; // 0.8 cm
// How far the search moves a label's box in its own frame, at most.
const double SEARCH_REACH = SEARCH_STEPS * SEARCH_STEP + 0.01;

// The viewer's texts: height record in force before any, the share of an
// index text, the height of capitals that top and middle alignment use.
const double DEFAULT_TEXT_HEIGHT = 0.25;
const double INDEX_TEXT_SHARE = 0.7;
const double CAP_HEIGHT_EM = 0.73;
enum { TEXT_STYLE_INDEX = 3, FILL_SOLID = 64 };
const double WIDTH_CLASS_CM[4] = {0.018, 0.035, 0.05, 0.07};
const double NODE_MASK_RADIUS = 0.06;

// Coordinates (cm) beyond which extents are not trusted to pass over a part:
// there the rounding of a label's frame could exceed the margin of the test.
const double JUDGED_EXTENT = 1e6;

struct Point {
  double u, v; // paper cm, v upwards
};

struct Label_Placement {
  int active;
  FILE *target; // the graphic's stream
  FILE *memory;
  char *buffer;
  size_t size;
  int held;                  // texts written while above 0 keep their place
  int in_sight;              // the next text keeps in sight of a point
  double sight_x, sight_y;   // that point in the record's axes
  std::vector<long> movable; // offsets of the text records that may move
  std::vector<char> sight;   // by movable text: it keeps in sight
  std::vector<Point> seen;   // the point it keeps in sight of
};

Label_Placement Placement = {0, nullptr, nullptr, nullptr, 0, 0, 0, 0.0, 0.0, {}, {}, {}};

// The style of the viewer that decides where a record inks.
struct Style {
  double text_height;
  double text_angle; // degrees
  int text_style;
  int fill_index;
  double line_width;
  double r, g, b;    // lines and fills (record 50)
  double tr, tg, tb; // texts (records 50 and 51)
};

struct Segment {
  Point a, b;
  double half_width;
  int group; // innermost group it is drawn in
};

// A text's glyphs: a box in its own frame, turned by angle about the anchor.
struct Text_Box {
  Point anchor;
  double angle; // radians, counter-clockwise on paper
  double x0, x1, y0, y1;
};

struct Fill {
  size_t record; // where its record begins
  std::vector<Point> points;
  double r, g, b;   // the colour it paints
  double luminance; // of that colour
};

struct Text_Item {
  size_t record, end; // the bytes of its record, the line's end included
  size_t framing;     // where its text begins, at the byte «
  int group;
  // Code, numbers and text of the record: the same text drawn twice prints once.
  int code;
  size_t first, count; // its numbers in Drawing::numbers
  const char *text;
  size_t text_size;
  Text_Box box;
  double r, g, b;
  double luminance; // of its colour
  int movable;
  int in_sight;
  Point seen; // in sight of this point (paper)
  int moved;
  double du, dv; // its move on paper
};

struct Rect {
  double x0, x1, y0, y1;
};

// Items filed by their extents in the cells of a uniform grid, so that a
// query looks only at the items of the cells its rectangle covers. Items of
// an extent too large to judge by are in every query.
struct Grid {
  double x0, y0, cell_w, cell_h;
  double per_w, per_h; // cells per unit along each axis
  int nx, ny;
  std::vector<size_t> start; // the items of cell c: items[start[c]] to items[start[c + 1] - 1]
  std::vector<size_t> items;
  std::vector<size_t> everywhere;
};

struct Drawing {
  double su, sv;           // paper direction of the record axes (+1 or -1)
  std::vector<int> parent; // of each group, -1 for the block itself
  std::vector<Segment> segments;
  std::vector<Fill> fills;
  std::vector<Text_Item> texts;
  std::vector<double> numbers; // of the texts
  // The segments (0 to segments.size() - 1) and after them the fills by
  // their paper extents, so that a label looks only at those near it.
  std::vector<Rect> bounds;
  Grid parts;
  std::vector<unsigned> found; // by part, the query that last found it
  unsigned stamp;              // of the last query
  double widest;               // half width of the widest line
};

// The drawing of the placement, kept from one to the next so that its
// arrays keep their room (a sketch's records fill a few hundred kB).
Drawing Held_Drawing;

// ---- Reading the held records ------------------------------------------

// The code and numbers of a record's head (the bytes before its text) as
// strtol and strtod read them.
int Read_Head_Exactly(const char *head, size_t size, std::vector<double> *numbers) {
  std::string copy(head, size);
  char *p = &copy[0];
  char *next = nullptr;
  int code = static_cast<int>(strtol(p, &next, 10));
  if (next == p) code = -1000;
  p = next;
  while (p && *p) {
    const double value = strtod(p, &next);
    if (next == p) break;
    numbers->push_back(value);
    p = next;
  }
  return code;
}

// The blanks strtod passes over, but the line's end (all below '!').
int Is_Blank(char c) {
  return static_cast<unsigned char>(c) <= ' ' &&
         (c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r');
}

int Is_Digit(char c) {
  return static_cast<unsigned char>(c - '0') <= 9;
}

// Powers of ten a double holds exactly.
const double EXACT_TENS[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                             1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// The six digits from p on as a whole number, or -1 when one of them is no
// digit. The bytes p - 2 to p + 5 are read as one word (the lowest byte
// first); the two before the digits (a number's last whole digit and its
// point) count as zeros.
long long Six_Places(const char *p) {
  static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the lowest byte of a word first");
  unsigned long long w;
  memcpy(&w, p - 2, sizeof w);
  w = (w & 0xFFFFFFFFFFFF0000ull) | 0x3030ull;
  // Each byte a digit: its high half 3, and so with 6 added.
  const unsigned long long high = 0xF0F0F0F0F0F0F0F0ull;
  if (((w & high) | (((w + 0x0606060606060606ull) & high) >> 4)) != 0x3333333333333333ull)
    return -1;
  // The digits to pairs, fours and all eight.
  w -= 0x3030303030303030ull;
  w = (w * 10 + (w >> 8)) & 0x00FF00FF00FF00FFull;
  w = (w * 100 + (w >> 16)) & 0x0000FFFF0000FFFFull;
  return static_cast<long long>((w * 10000 + (w >> 32)) & 0xFFFFFFFFull);
}

// A plain decimal number ([sign] digits [. digits], as the writers print
// them) at p, in the held bytes before end. Its digits as a whole number and
// a power of ten, both held exactly, give in one division the correctly
// rounded value strtod gives. 0 for any other form (an exponent, a
// hexadecimal one, many digits).
int Read_Plain_Number(const char *p, const char *end, double *value, const char **next) {
  const int negative = *p == '-';
  if (negative || *p == '+') ++p;
  unsigned long long digits = 0;
  const char *whole = p;
  for (; Is_Digit(*p); ++p) digits = digits * 10 + (*p - '0');
  const long places_before = p - whole;
  long places = 0;
  if (*p == '.') {
    const char *fraction = ++p;
    // The six places of "%lf" at once.
    const long long six = end - p >= 6 ? Six_Places(p) : -1;
    if (six >= 0 && !Is_Digit(p[6])) {
      digits = digits * 1000000 + static_cast<unsigned long long>(six);
      p += 6;
    } else {
      for (; Is_Digit(*p); ++p) digits = digits * 10 + (*p - '0');
    }
    places = p - fraction;
  }
  // At most 15 digits: their whole number is held exactly.
  if (places_before + places == 0 || places_before + places > 15) return 0;
  if (*p == 'e' || *p == 'E' || *p == 'x' || *p == 'X') return 0;
  const double magnitude = static_cast<double>(digits) / EXACT_TENS[places];
  *value = negative ? -magnitude : magnitude;
  *next = p;
  return 1;
}

// The code and numbers of the record at p as Read_Head_Exactly reads its
// head (the bytes before its text), quickly for the usual records. The held
// bytes (up to end) hold no byte 0 but the one at end, which ends every run
// of digits and blanks. *stop is left at the byte that ends the numbers: the
// line's end, or one that no number starts with (as the text's «). 0 (and no
// numbers added) when the head needs the exact reading.
int Read_Head_Quickly(const char *p, const char *end, int *code, std::vector<double> *numbers,
                      const char **stop) {
  while (Is_Blank(*p)) ++p;
  const int negative = *p == '-';
  if (negative || *p == '+') ++p;
  long value = 0;
  int digits = 0;
  for (; Is_Digit(*p) && digits < 10; ++p, ++digits) value = value * 10 + (*p - '0');
  if (digits == 0 || digits == 10) return 0;
  *code = static_cast<int>(negative ? -value : value);
  const size_t read = numbers->size();
  for (;;) {
    while (Is_Blank(*p)) ++p;
    if (*p == '\n' || *p == '\0') break;
    double number;
    if (Read_Plain_Number(p, end, &number, &p)) {
      numbers->push_back(number);
      continue;
    }
    // A byte no number starts with ends the numbers, as for strtod.
    if (!strchr("+-.0123456789iInN", *p)) break;
    numbers->resize(read);
    return 0;
  }
  *stop = p;
  return 1;
}

// ---- Filing by extent -----------------------------------------------------

int Judged(const Rect &r) {
  return std::fabs(r.x0) < JUDGED_EXTENT && std::fabs(r.x1) < JUDGED_EXTENT &&
         std::fabs(r.y0) < JUDGED_EXTENT && std::fabs(r.y1) < JUDGED_EXTENT;
}

// Whether all coordinates are finite and small enough to judge by.
int Plain_Points(const Point *points, size_t count) {
  for (size_t k = 0; k < count; ++k)
    if (!(std::fabs(points[k].u) < JUDGED_EXTENT && std::fabs(points[k].v) < JUDGED_EXTENT))
      return 0;
  return 1;
}

int Rects_Meet(const Rect &a, const Rect &b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
}

// The cell of coordinate x along an axis, held within the grid. It never
// falls as x grows, so that extents that meet have a cell in common.
int Cell_Of(double x, double origin, double per, int count) {
  const double c = (x - origin) * per;
  if (!(c > 0.0)) return 0;
  return c >= count - 1 ? count - 1 : static_cast<int>(c);
}

// At most this many cells along an axis.
const int GRID_CELLS = 256;

int Cells_Along(double length, double *size) {
  const double wanted = std::ceil(length / *size);
  if (!(wanted > 1.0)) return 1;
  if (wanted <= GRID_CELLS) return static_cast<int>(wanted);
  *size = length / GRID_CELLS;
  return GRID_CELLS;
}

// The cells the rectangle (judged) covers.
void Cells_Of(const Grid &g, const Rect &r, int *cx0, int *cx1, int *cy0, int *cy1) {
  *cx0 = Cell_Of(r.x0, g.x0, g.per_w, g.nx);
  *cx1 = Cell_Of(r.x1, g.x0, g.per_w, g.nx);
  *cy0 = Cell_Of(r.y0, g.y0, g.per_h, g.ny);
  *cy1 = Cell_Of(r.y1, g.y0, g.per_h, g.ny);
}

// A grid over the area (judged) with cells of about the given size for the
// items of the extents; an item whose extent misses the area is left out.
void Build_Grid(const std::vector<Rect> &extents, const Rect &area, double cell_w, double cell_h,
                Grid *grid) {
  Grid &g = *grid;
  g.everywhere.clear();
  g.x0 = area.x0;
  g.y0 = area.y0;
  g.cell_w = cell_w;
  g.cell_h = cell_h;
  g.nx = Cells_Along(area.x1 - area.x0, &g.cell_w);
  g.ny = Cells_Along(area.y1 - area.y0, &g.cell_h);
  g.per_w = 1.0 / g.cell_w;
  g.per_h = 1.0 / g.cell_h;
  g.start.assign(static_cast<size_t>(g.nx) * g.ny + 1, 0);
  struct Span {
    size_t item;
    int cx0, cx1, cy0, cy1;
  };
  std::vector<Span> spans;
  spans.reserve(extents.size());
  size_t *start = g.start.data();
  const size_t nx = static_cast<size_t>(g.nx);
  for (size_t k = 0; k < extents.size(); ++k) {
    const Rect &e = extents[k];
    if (!Judged(e)) {
      g.everywhere.push_back(k);
      continue;
    }
    if (!Rects_Meet(e, area)) continue;
    Span span = {k, 0, 0, 0, 0};
    Cells_Of(g, e, &span.cx0, &span.cx1, &span.cy0, &span.cy1);
    for (int cy = span.cy0; cy <= span.cy1; ++cy)
      for (int cx = span.cx0; cx <= span.cx1; ++cx) ++start[cy * nx + cx + 1];
    spans.push_back(span);
  }
  const size_t cells = g.start.size();
  for (size_t c = 1; c < cells; ++c) start[c] += start[c - 1];
  g.items.resize(start[cells - 1]);
  size_t *items = g.items.data();
  // Filling moves each cell's start on to the next cell's; then back by one.
  for (const Span &span : spans)
    for (int cy = span.cy0; cy <= span.cy1; ++cy)
      for (int cx = span.cx0; cx <= span.cx1; ++cx) items[start[cy * nx + cx]++] = span.item;
  for (size_t c = cells - 1; c > 0; --c) start[c] = start[c - 1];
  start[0] = 0;
}

// Visits the items that may meet the rectangle (judged), each once, until
// visit (called with an item) returns 1; 1 when it did. A visited item is
// marked (in *mark, by item) with the stamp, which differs from that of
// every visit before: items marked with it already are passed over.
template <class Visit>
int Visit_Grid(const Grid &g, const Rect &r, std::vector<unsigned> *mark, unsigned stamp,
               Visit visit) {
  std::vector<unsigned> &marked = *mark;
  for (size_t k : g.everywhere) {
    if (marked[k] == stamp) continue;
    marked[k] = stamp;
    if (visit(k)) return 1;
  }
  int cx0, cx1, cy0, cy1;
  Cells_Of(g, r, &cx0, &cx1, &cy0, &cy1);
  for (int cy = cy0; cy <= cy1; ++cy) {
    for (int cx = cx0; cx <= cx1; ++cx) {
      const size_t cell = static_cast<size_t>(cy) * g.nx + cx;
      for (size_t i = g.start[cell]; i < g.start[cell + 1]; ++i) {
        const size_t k = g.items[i];
        if (marked[k] == stamp) continue;
        marked[k] = stamp;
        if (visit(k)) return 1;
      }
    }
  }
  return 0;
}

// ---- Glyph extents ------------------------------------------------------

// Height of a byte's ink above the base line and depth below it, in ems of
// DejaVu Sans (code page 850).
void Glyph_Extent(unsigned char c, double *top, double *bottom) {
  *top = 0.76;
  *bottom = 0.015;
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) *top = 0.745;
  if (strchr("acemnorsuvwxz", c) && c) *top = 0.56;
  if (c == 't') *top = 0.71;
  if (c == 0x8E || c == 0x99 || c == 0x9A || c == 0x90 || c == 0x8F || c == 0x80) *top = 0.93;
  if (c == ' ') *top = *bottom = 0.0;
  if (c && strchr("gjpqy", c)) *bottom = 0.24;
  if (c && strchr("()[]{}|_", c)) *bottom = 0.2;
  if (c == ',' || c == ';') *bottom = 0.15;
}

// Advance and vertical extent of a text in ems; markup escapes take no room.
void Text_Extent(const char *text, size_t size, double *width, double *top, double *bottom) {
  const double em = Font_Metric_Units_Per_Em();
  *width = 0.0;
  *top = 0.0;
  *bottom = 0.0;
  for (size_t i = 0; i < size; ++i) {
    if (text[i] == MARKUP_LEAD) {
      if (i + 1 < size && text[i + 1] == '{') {
        while (i < size && text[i] != '}') ++i;
      } else {
        ++i;
      }
      continue;
    }
    const unsigned char c = static_cast<unsigned char>(text[i]);
    *width += Font_Metric_Width(FONT_METRIC_REGULAR, c) / em;
    double t, b;
    Glyph_Extent(c, &t, &b);
    *top = std::fmax(*top, t);
    *bottom = std::fmax(*bottom, b);
  }
}

int Has_Visible_Text(const char *text, size_t size) {
  for (size_t i = 0; i < size; ++i)
    if (text[i] != ' ') return 1;
  return 0;
}

// The box of a text record as the viewer sets it (records 2, 3, 9, 10).
int Text_Record_Box(int record_code, const double *v, size_t n, const char *text, size_t text_size,
                    const Style &st, const Drawing &d, Text_Box *box) {
  const int point = record_code == 2 || record_code == 3;
  if (n < (point ? 2u : 5u) || !Has_Visible_Text(text, text_size)) return 0;
  double size = st.text_height;
  if (st.text_style == TEXT_STYLE_INDEX) size *= INDEX_TEXT_SHARE;
  if (!(size > 0.0)) return 0;
  double width, top, bottom;
  Text_Extent(text, text_size, &width, &top, &bottom);
  width *= size;
  double angle = record_code == 3 || record_code == 10 ? st.text_angle : 0.0;
  int h_align = 0, v_align = 0; // left, bottom
  Point anchor = {v[0] * d.su, v[1] * d.sv};
  if (!point) {
    int code = static_cast<int>(v[4]) - 200;
    if (code >= 256) {
      code -= 256;
      angle += 90.0;
    }
    if (code > 0) {
      h_align = code & 4 ? 2 : (code & 2 ? 1 : 0);
      v_align = code & 16 ? 2 : (code & 8 ? 1 : 0);
    }
    const double u2 = v[2] * d.su, v2 = v[3] * d.sv;
    const double left = std::fmin(anchor.u, u2), right = std::fmax(anchor.u, u2);
    const double high = std::fmax(anchor.v, v2), low = std::fmin(anchor.v, v2);
    anchor.u = h_align == 0 ? left : (h_align == 2 ? right : 0.5 * (left + right));
    anchor.v = v_align == 0 ? low : (v_align == 2 ? high : 0.5 * (low + high));
  }
  double base = 0.0;
  if (v_align == 1) base = -0.5 * CAP_HEIGHT_EM * size;
  if (v_align == 2) base = -CAP_HEIGHT_EM * size;
  box->anchor = anchor;
  box->angle = angle * PI / 180.0;
  box->x0 = h_align == 0 ? 0.0 : (h_align == 1 ? -0.5 * width : -width);
  box->x1 = box->x0 + width;
  box->y0 = base - bottom * size;
  box->y1 = base + top * size;
  return 1;
}

// ---- The drawing ----------------------------------------------------------

// The numbers of a text as its print key holds them, six places each.
std::string Number_Key(const double *v, size_t count) {
  std::string key;
  char number[64];
  for (size_t k = 0; k < count; ++k) {
    snprintf(number, sizeof number, "%.6f ", v[k]);
    key += number;
  }
  return key;
}

std::string Print_Key(const Drawing &d, const Text_Item &t) {
  return std::to_string(t.code) + " " + Number_Key(d.numbers.data() + t.first, t.count) +
         std::string(t.text, t.text_size);
}

// Whether two texts have the same print key (code, numbers to six places,
// text). Its code and numbers are words ended by a space, so texts with as
// many numbers compare word by word; equal numbers print alike.
int Same_Print(const Drawing &d, const Text_Item &a, const Text_Item &b) {
  if (a.code != b.code) return 0;
  if (a.count != b.count) return Print_Key(d, a) == Print_Key(d, b);
  if (a.text_size != b.text_size || memcmp(a.text, b.text, a.text_size) != 0) return 0;
  const double *x = d.numbers.data() + a.first, *y = d.numbers.data() + b.first;
  for (size_t k = 0; k < a.count; ++k) {
    if (memcmp(&x[k], &y[k], sizeof(double)) == 0) continue;
    // Six places round by half a millionth at most: numbers further apart
    // than a millionth print differently.
    if (std::fabs(x[k] - y[k]) > 2e-6) return 0;
    char one[64], other[64];
    snprintf(one, sizeof one, "%.6f", x[k]);
    snprintf(other, sizeof other, "%.6f", y[k]);
    if (strcmp(one, other) != 0) return 0;
  }
  return 1;
}

void Add_Outline(Drawing *d, const std::vector<Point> &points, int closed, double half_width,
                 int group) {
  const size_t n = points.size();
  for (size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i)
    d->segments.push_back({points[i], points[(i + 1) % n], half_width, group});
}

// The colour a fill index paints with the current colour, as the viewer does.
void Fill_Colour(const Style &st, double *r, double *g, double *b) {
  const double share =
      static_cast<double>(st.fill_index > FILL_SOLID ? FILL_SOLID : st.fill_index) / FILL_SOLID;
  *r = 1.0 - share * (1.0 - st.r);
  *g = 1.0 - share * (1.0 - st.g);
  *b = 1.0 - share * (1.0 - st.b);
}

double Luminance(double r, double g, double b) {
  auto linear = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// A filled shape (or a white one with its outline, fill index 0), or an
// outline alone (fill index below 0).
void Add_Shape(Drawing *d, size_t index, const Style &st, const std::vector<Point> &points,
               int group) {
  if (st.fill_index <= 0) Add_Outline(d, points, 1, 0.5 * st.line_width, group);
  if (st.fill_index < 0) return;
  Fill fill;
  fill.record = index;
  fill.points = points;
  Fill_Colour(st, &fill.r, &fill.g, &fill.b);
  fill.luminance = Luminance(fill.r, fill.g, fill.b);
  d->fills.push_back(fill);
}

void Set_Width_Class(Style *st, int width_class) {
  if (width_class < 1) width_class = 1;
  if (width_class > 4) width_class = 4;
  st->line_width = WIDTH_CLASS_CM[width_class - 1];
}

// The side of the cells (cm) in which the drawing's parts are filed.
const double PARTS_CELL = 0.5;

// The paper extent of the points, or an unbounded one when a coordinate is
// not finite or too large to judge by.
Rect Bounds_Of(const Point *points, size_t count) {
  if (count == 0 || !Plain_Points(points, count)) return {-HUGE_VAL, HUGE_VAL, -HUGE_VAL, HUGE_VAL};
  Rect r = {points[0].u, points[0].u, points[0].v, points[0].v};
  for (size_t k = 1; k < count; ++k) {
    const Point &p = points[k];
    r.x0 = std::min(r.x0, p.u);
    r.x1 = std::max(r.x1, p.u);
    r.y0 = std::min(r.y0, p.v);
    r.y1 = std::max(r.y1, p.v);
  }
  return r;
}

// The drawing of the held records, read once, line by line: the texts among
// them noted at the offsets movable (with sight and seen) may move.
void Read_Drawing(const char *data, size_t size, const std::vector<long> &movable,
                  const std::vector<char> &sight, const std::vector<Point> &seen,
                  Drawing *drawing) {
  Drawing &d = *drawing;
  d.parent.clear();
  d.segments.clear();
  d.fills.clear();
  d.texts.clear();
  d.numbers.clear();
  d.su = Plot_State.window_x2 >= Plot_State.window_x1 ? 1.0 : -1.0;
  d.sv = Plot_State.window_y2 >= Plot_State.window_y1 ? 1.0 : -1.0;
  Style st = {DEFAULT_TEXT_HEIGHT, 0.0, 0, 0, WIDTH_CLASS_CM[0], 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  std::vector<Style> stack;
  std::vector<int> groups; // open groups, innermost last
  std::vector<Point> points;
  std::vector<double> numbers; // of the record read
  // A byte 0 ends a head for strtod: records with one are all read exactly.
  // The quick reading needs the one after them (which the memory stream
  // keeps there).
  const int quickly = memchr(data, '\0', size) == nullptr && data[size] == '\0';
  size_t noted = 0; // the next noted offset
  for (size_t at = 0, end = 0; at < size; at = end) {
    const char *line = data + at;
    numbers.clear();
    int code = 0;
    const char *stop = line;
    const int read = quickly && Read_Head_Quickly(line, data + size, &code, &numbers, &stop);
    const char *nl = read && stop < data + size && *stop == '\n'
                         ? stop
                         : static_cast<const char *>(memchr(stop, '\n', data + size - stop));
    end = nl ? static_cast<size_t>(nl - data) + 1 : size;
    // Its head, and its text between « and » (or the line's end).
    const char *open = nullptr;
    if (!read || code == 2 || code == 3 || code == 9 || code == 10)
      open = static_cast<const char *>(memchr(line, GUILLEMET_OPEN, end - at));
    const size_t head = open ? static_cast<size_t>(open - line) : end - at;
    if (!read) code = Read_Head_Exactly(line, head, &numbers);
    // A noted offset at or before this record is used up by it.
    int is_movable = 0, is_in_sight = 0;
    Point seen_at = {0.0, 0.0};
    if (noted < movable.size() && static_cast<long>(at) >= movable[noted]) {
      is_movable = static_cast<long>(at) == movable[noted];
      is_in_sight = is_movable && sight[noted];
      seen_at = seen[noted];
      ++noted;
    }
    const int group = groups.empty() ? -1 : groups.back();
    const double *v = numbers.data();
    const size_t n = numbers.size();
    switch (code) {
    case 1:
      if (n >= 4)
        d.segments.push_back(
            {{v[0] * d.su, v[1] * d.sv}, {v[2] * d.su, v[3] * d.sv}, 0.5 * st.line_width, group});
      break;
    case 2:
    case 3:
    case 9:
    case 10: {
      const char *text = data + end, *text_end = data + end;
      if (open) {
        const char *close = static_cast<const char *>(
            memchr(open + 1, GUILLEMET_CLOSE, static_cast<size_t>(data + end - (open + 1))));
        text = open + 1;
        text_end = close ? close : data + end;
      }
      Text_Item item;
      const size_t text_size = static_cast<size_t>(text_end - text);
      if (!Text_Record_Box(code, v, n, text, text_size, st, d, &item.box)) break;
      item.record = at;
      item.end = end;
      item.framing = at + head;
      item.group = group;
      item.code = code;
      item.first = d.numbers.size();
      item.count = n;
      d.numbers.insert(d.numbers.end(), numbers.begin(), numbers.end());
      item.text = text;
      item.text_size = text_size;
      item.r = st.tr;
      item.g = st.tg;
      item.b = st.tb;
      item.luminance = Luminance(item.r, item.g, item.b);
      item.movable = is_movable;
      item.in_sight = is_in_sight;
      item.seen = {seen_at.u * d.su, seen_at.v * d.sv};
      item.moved = 0;
      item.du = item.dv = 0.0;
      d.texts.push_back(item);
      break;
    }
    case 4:
      if (n > 0) Set_Width_Class(&st, static_cast<int>(v[0]));
      break;
    case 6:
      if (n > 0) st.line_width = std::fmax(v[0], 0.01);
      break;
    case 7:
      if (n > 0) st.text_style = static_cast<int>(v[0]);
      break;
    case 13:
      if (n > 0 && v[0] >= 0.0) st.text_height = v[0];
      break;
    case 14:
      if (n > 0) st.text_angle = v[0];
      break;
    case 18: {
      const size_t corners = n == 0 ? 0 : static_cast<size_t>(v[0]);
      if (corners == 0 || n < 1 + 2 * corners) break;
      points.clear();
      for (size_t k = 0; k < corners; ++k)
        points.push_back({v[1 + 2 * k] * d.su, v[2 + 2 * k] * d.sv});
      Add_Shape(&d, at, st, points, group);
      break;
    }
    case 20:
      if (n > 0) st.fill_index = static_cast<int>(v[0]);
      break;
    case 24:
      if (n >= 4) {
        const double u0 = v[0] * d.su, v0 = v[1] * d.sv, u1 = v[2] * d.su, v1 = v[3] * d.sv;
        Add_Shape(&d, at, st, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, group);
      }
      break;
    case 34:
      if (n >= 2) {
        std::vector<Point> ring;
        for (int k = 0; k < 12; ++k)
          ring.push_back({v[0] * d.su + NODE_MASK_RADIUS * std::cos(k * PI / 6.0),
                          v[1] * d.sv + NODE_MASK_RADIUS * std::sin(k * PI / 6.0)});
        Add_Outline(&d, ring, 1, 0.01, group);
      }
      break;
    case 30:
    case 52:
      stack.push_back(st);
      d.parent.push_back(group);
      groups.push_back(static_cast<int>(d.parent.size()) - 1);
      break;
    case 31:
    case 53:
      if (!stack.empty()) {
        st = stack.back();
        stack.pop_back();
        groups.pop_back();
      }
      break;
    case 50:
    case 51:
      if (n >= 3) {
        st.tr = std::fmin(std::fmax(v[0] / 255.0, 0.0), 1.0);
        st.tg = std::fmin(std::fmax(v[1] / 255.0, 0.0), 1.0);
        st.tb = std::fmin(std::fmax(v[2] / 255.0, 0.0), 1.0);
        if (code == 50) {
          st.r = st.tr;
          st.g = st.tg;
          st.b = st.tb;
        }
      }
      break;
    default:
      break;
    }
  }
  d.bounds.clear();
  d.widest = 0.0;
  for (const Segment &s : d.segments) {
    const Point ends[2] = {s.a, s.b};
    d.bounds.push_back(Bounds_Of(ends, 2));
    d.widest = std::max(d.widest, s.half_width);
  }
  for (const Fill &f : d.fills) d.bounds.push_back(Bounds_Of(f.points.data(), f.points.size()));
  Rect area = {0.0, 0.0, 0.0, 0.0};
  int first = 1;
  for (const Rect &b : d.bounds) {
    if (!Judged(b)) continue;
    area = first ? b
                 : Rect{std::min(area.x0, b.x0), std::max(area.x1, b.x1), std::min(area.y0, b.y0),
                        std::max(area.y1, b.y1)};
    first = 0;
  }
  Build_Grid(d.bounds, area, PARTS_CELL, PARTS_CELL, &d.parts);
  d.found.assign(d.bounds.size(), 0);
  d.stamp = 0;
}

// ---- Geometry in a label's own frame ----------------------------------------

// The frame of a text box: origin at its anchor, x along the text.
struct Frame {
  Point anchor;
  double c, s; // cosine and sine of the box's angle
};

Frame Frame_Of(const Text_Box &box) {
  return {box.anchor, std::cos(box.angle), std::sin(box.angle)};
}

// A point in the frame of the box.
Point To_Frame(const Frame &f, Point p) {
  const double du = p.u - f.anchor.u, dv = p.v - f.anchor.v;
  return {du * f.c + dv * f.s, -du * f.s + dv * f.c};
}

// Whether the segment meets the rectangle (slab clipping).
int Segment_Meets(Point a, Point b, const Rect &r) {
  double t0 = 0.0, t1 = 1.0;
  const double d[2] = {b.u - a.u, b.v - a.v};
  const double p[2] = {a.u, a.v};
  const double lo[2] = {r.x0, r.y0}, hi[2] = {r.x1, r.y1};
  for (int k = 0; k < 2; ++k) {
    if (std::fabs(d[k]) < 1e-12) {
      if (p[k] < lo[k] || p[k] > hi[k]) return 0;
      continue;
    }
    double ta = (lo[k] - p[k]) / d[k], tb = (hi[k] - p[k]) / d[k];
    if (ta > tb) std::swap(ta, tb);
    // As fmax and fmin (a NaN is passed over); the sign of a zero bears on
    // no comparison.
    if (ta > t0) t0 = ta;
    if (tb < t1) t1 = tb;
    if (t0 > t1) return 0;
  }
  return 1;
}

double Cross(Point o, Point a, Point b) {
  return (a.u - o.u) * (b.v - o.v) - (a.v - o.v) * (b.u - o.u);
}

// Whether two segments cross (touching ends count).
int Segments_Cross(Point a, Point b, Point c, Point d) {
  const double d1 = Cross(c, d, a), d2 = Cross(c, d, b);
  const double d3 = Cross(a, b, c), d4 = Cross(a, b, d);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
    return 1;
  return 0;
}

int Point_In_Polygon(Point p, const std::vector<Point> &poly) {
  int inside = 0;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
    if ((poly[i].v > p.v) != (poly[j].v > p.v) &&
        p.u < (poly[j].u - poly[i].u) * (p.v - poly[i].v) / (poly[j].v - poly[i].v) + poly[i].u)
      inside = !inside;
  }
  return inside;
}

// Whether a polygon given in the frame of the box meets the rectangle.
int Polygon_Meets(const std::vector<Point> &poly, const Rect &r) {
  if (poly.empty()) return 0;
  for (size_t i = 0; i < poly.size(); ++i)
    if (Segment_Meets(poly[i], poly[(i + 1) % poly.size()], r)) return 1;
  return Point_In_Polygon({0.5 * (r.x0 + r.x1), 0.5 * (r.y0 + r.y1)}, poly);
}

struct Corners {
  Point p[4];
};

Corners Box_Corners(const Text_Box &b, double grow) {
  const double c = std::cos(b.angle), s = std::sin(b.angle);
  const double xs[4] = {b.x0 - grow, b.x1 + grow, b.x1 + grow, b.x0 - grow};
  const double ys[4] = {b.y0 - grow, b.y0 - grow, b.y1 + grow, b.y1 + grow};
  Corners corners;
  for (int k = 0; k < 4; ++k)
    corners.p[k] = {b.anchor.u + xs[k] * c - ys[k] * s, b.anchor.v + xs[k] * s + ys[k] * c};
  return corners;
}

// A text cannot be read on a fill of nearly its own colour (a letter inside
// its arrow head) nor on one of about its brightness (blue on slate).
int Near_Colour(double r1, double g1, double b1, double r2, double g2, double b2) {
  const double paper = 3.0 - r2 - g2 - b2;
  const double difference = std::fabs(r1 - r2) + std::fabs(g1 - g2) + std::fabs(b1 - b2);
  return paper > 96.0 / 255.0 && difference < 96.0 / 255.0;
}

// Too little contrast in brightness (luminances l1, l2) to read well (blue
// or red on slate).
int Faint_On(double l1, double l2) {
  const double least_contrast = 3.0;
  return (std::fmax(l1, l2) + 0.05) / (std::fmin(l1, l2) + 0.05) < least_contrast;
}

// What a label must keep clear of, in its own frame at its first place: of
// what lies near it, what its box meets somewhere in the search.
struct Obstacles {
  std::vector<Segment> segments;    // widened by the clearance
  std::vector<Segment> sight_lines; // near lines outside the label's own symbol (kept in sight)
  std::vector<std::vector<Point>> areas;
  std::vector<size_t> text_of_area;              // index into Drawing::texts, or -1 for a fill
  std::vector<std::vector<Point>> faint;         // fills it would be hard to read on
  std::vector<Rect> segment_extent, area_extent; // each one's extent, widened
};

// The extent of the points, widened; a NaN coordinate is passed over (as by
// fmin and fmax).
Rect Extent_Of(const Point *points, size_t count, double grow) {
  Rect r = {1e300, -1e300, 1e300, -1e300};
  for (size_t k = 0; k < count; ++k) {
    const Point &p = points[k];
    if (p.u < r.x0) r.x0 = p.u;
    if (p.u > r.x1) r.x1 = p.u;
    if (p.v < r.y0) r.y0 = p.v;
    if (p.v > r.y1) r.y1 = p.v;
  }
  return {r.x0 - grow, r.x1 + grow, r.y0 - grow, r.y1 + grow};
}

// Whether the group lies within the outer one (or is it).
int Within(const Drawing &d, int group, int outer) {
  if (outer < 0) return 1;
  for (int g = group; g >= 0; g = d.parent[static_cast<size_t>(g)])
    if (g == outer) return 1;
  return 0;
}

double Reach(const Text_Box &b) {
  return std::fmax(std::fabs(b.x0), std::fabs(b.x1)) + std::fmax(std::fabs(b.y0), std::fabs(b.y1));
}

// The obstacles of the label that meet its box somewhere within the region
// of its frame (the box where it stands, or the reach of the search), and
// with sight_lines the lines it must see past.
Obstacles Obstacles_Of(Drawing *drawing, size_t label, const Rect &region, int sight_lines) {
  const Drawing &d = *drawing;
  const Text_Item &item = d.texts[label];
  const Text_Box &box = item.box;
  const Frame frame = Frame_Of(box);
  const double reach = Reach(box) + SEARCH_STEPS * SEARCH_STEP + 0.2;
  auto near = [&](Point p) {
    return std::fabs(p.u - box.anchor.u) < reach && std::fabs(p.v - box.anchor.v) < reach;
  };
  const Rect square = {-reach, reach, -reach, reach};
  // The parts to look at on paper: for a label upright (its frame a mere
  // shift) and no lines to see past, those whose extents, widened as the
  // obstacles are, meet the region; else all that may meet the square in the
  // label's frame or hold its anchor (an extent beyond the square turned any
  // way meets neither).
  Rect around;
  if (frame.c == 1.0 && frame.s == 0.0 && !sight_lines) {
    const double grow = std::fmax(d.widest + LINE_CLEARANCE, TEXT_CLEARANCE) + 1e-6;
    around = {box.anchor.u + region.x0 - grow, box.anchor.u + region.x1 + grow,
              box.anchor.v + region.y0 - grow, box.anchor.v + region.y1 + grow};
  } else {
    const double beyond = reach * (std::fabs(frame.c) + std::fabs(frame.s)) + 1e-6;
    around = {box.anchor.u - beyond, box.anchor.u + beyond, box.anchor.v - beyond,
              box.anchor.v + beyond};
  }
  std::vector<size_t> candidates;
  if (Judged(around) && Judged(region)) {
    Visit_Grid(d.parts, around, &drawing->found, ++drawing->stamp, [&](size_t k) {
      candidates.push_back(k);
      return 0;
    });
  } else {
    for (size_t k = 0; k < d.segments.size() + d.fills.size(); ++k) candidates.push_back(k);
  }
  // Which obstacle stops a place first bears on nothing: they are taken in
  // the order found.
  Obstacles o;
  o.segments.reserve(candidates.size());
  o.segment_extent.reserve(candidates.size());
  for (size_t k : candidates) {
    if (k >= d.segments.size()) continue;
    const Segment &s = d.segments[k];
    const Point a = To_Frame(frame, s.a), b = To_Frame(frame, s.b);
    if (!near(s.a) && !near(s.b) && !Segment_Meets(a, b, square)) continue;
    const Segment widened = {a, b, s.half_width + LINE_CLEARANCE, s.group};
    if (sight_lines && !Within(d, s.group, item.group)) o.sight_lines.push_back(widened);
    const Point ends[2] = {a, b};
    const Rect extent = Extent_Of(ends, 2, widened.half_width);
    if (!Rects_Meet(extent, region)) continue;
    o.segments.push_back(widened);
    o.segment_extent.push_back(extent);
  }
  for (size_t k : candidates) {
    if (k < d.segments.size()) continue;
    const Fill &f = d.fills[k - d.segments.size()];
    const int hard = f.record > item.record || Near_Colour(item.r, item.g, item.b, f.r, f.g, f.b);
    if (!hard && !Faint_On(item.luminance, f.luminance)) continue;
    std::vector<Point> poly;
    int close = 0;
    for (const Point &p : f.points) {
      poly.push_back(To_Frame(frame, p));
      close |= near(p);
    }
    if (!close && !Polygon_Meets(poly, square)) continue;
    if (!hard) {
      // A fill of plain corners that boxes of plain corners stay off (by
      // more than rounding) never counts.
      if (Rects_Meet(Extent_Of(poly.data(), poly.size(), 1e-6), region) || !Judged(region) ||
          !Plain_Points(poly.data(), poly.size()))
        o.faint.push_back(poly);
      continue;
    }
    const Rect extent = Extent_Of(poly.data(), poly.size(), TEXT_CLEARANCE);
    if (!Rects_Meet(extent, region)) continue;
    o.areas.push_back(poly);
    o.text_of_area.push_back(static_cast<size_t>(-1));
    o.area_extent.push_back(extent);
  }
  for (size_t t = 0; t < d.texts.size(); ++t) {
    const Text_Item &other = d.texts[t];
    if (t == label || !near(other.box.anchor) || Same_Print(d, other, item)) continue;
    const Corners corners = Box_Corners(other.box, FILL_CLEARANCE);
    std::vector<Point> poly;
    for (const Point &p : corners.p) poly.push_back(To_Frame(frame, p));
    const Rect extent = Extent_Of(poly.data(), poly.size(), TEXT_CLEARANCE);
    if (!Rects_Meet(extent, region)) continue;
    o.areas.push_back(poly);
    o.text_of_area.push_back(t);
    o.area_extent.push_back(extent);
  }
  return o;
}

// Whether obstacle k (the segments first, then the areas) meets the moved box.
int Blocks(const Obstacles &o, size_t k, const Rect &moved) {
  if (k < o.segments.size()) {
    if (!Rects_Meet(o.segment_extent[k], moved)) return 0;
    const Segment &s = o.segments[k];
    const double w = s.half_width;
    const Rect r = {moved.x0 - w, moved.x1 + w, moved.y0 - w, moved.y1 + w};
    return Segment_Meets(s.a, s.b, r);
  }
  k -= o.segments.size();
  if (!Rects_Meet(o.area_extent[k], moved)) return 0;
  const double w = o.text_of_area[k] == static_cast<size_t>(-1) ? FILL_CLEARANCE
                                                                : TEXT_CLEARANCE - FILL_CLEARANCE;
  const Rect r = {moved.x0 - w, moved.x1 + w, moved.y0 - w, moved.y1 + w};
  return Polygon_Meets(o.areas[k], r);
}

// How many of the obstacles that stopped the places tried last are kept.
enum { RECENT_OBSTACLES = 4 };

// The obstacles of a label as its search tries them: those that stopped the
// places tried last first (near places mostly meet the same few), then, once
// filed, only those filed in the cells the moved box covers.
struct Search_Index {
  size_t recent[RECENT_OBSTACLES]; // the latest first; -1 for none
  int filed;                       // 0 while every obstacle is tried
  Grid grid;                       // the obstacles in the label's frame
  std::vector<unsigned> tried;     // by obstacle, the place that last tried it
  unsigned place;
};

const double SEARCH_CELL = 0.05; // least side of the cells of a label's obstacles

// Files the obstacles of a label for its search: those whose extents meet
// the box moved anywhere within the reach of the search, in cells of about
// the box's size, so that a place looks at a few cells.
void File_Obstacles(const Text_Box &box, const Obstacles &o, Search_Index *index) {
  const Rect reach = {box.x0 - SEARCH_REACH, box.x1 + SEARCH_REACH, box.y0 - SEARCH_REACH,
                      box.y1 + SEARCH_REACH};
  if (!Judged(reach)) return;
  std::vector<Rect> extents = o.segment_extent;
  extents.insert(extents.end(), o.area_extent.begin(), o.area_extent.end());
  Build_Grid(extents, reach, std::fmax(box.x1 - box.x0, SEARCH_CELL),
             std::fmax(box.y1 - box.y0, SEARCH_CELL), &index->grid);
  index->tried.assign(extents.size(), 0);
  index->place = 0;
  index->filed = 1;
}

void Forget_Recent(Search_Index *index) {
  for (size_t &k : index->recent) k = static_cast<size_t>(-1);
}

// Notes obstacle k as the latest that stopped a place.
void Note_Recent(Search_Index *index, size_t k) {
  for (int i = RECENT_OBSTACLES - 1; i > 0; --i) index->recent[i] = index->recent[i - 1];
  index->recent[0] = k;
}

// Whether the label's box, moved by (dx, dy) in its own frame, is clear.
int Clear_At(const Text_Box &box, const Obstacles &o, double dx, double dy, Search_Index *index) {
  const Rect moved = {box.x0 + dx, box.x1 + dx, box.y0 + dy, box.y1 + dy};
  const size_t count = o.segments.size() + o.areas.size();
  for (int i = 0; i < RECENT_OBSTACLES; ++i) {
    const size_t k = index->recent[i];
    if (k >= count || !Blocks(o, k, moved)) continue;
    // The latest first.
    for (; i > 0; --i) index->recent[i] = index->recent[i - 1];
    index->recent[0] = k;
    return 0;
  }
  if (!index->filed) {
    for (size_t k = 0; k < count; ++k) {
      if (!Blocks(o, k, moved)) continue;
      Note_Recent(index, k);
      return 0;
    }
    return 1;
  }
  // The recent ones are tried.
  const unsigned place = ++index->place;
  for (size_t k : index->recent)
    if (k < count) index->tried[k] = place;
  return !Visit_Grid(index->grid, moved, &index->tried, place, [&](size_t k) {
    if (!Blocks(o, k, moved)) return 0;
    Note_Recent(index, k);
    return 1;
  });
}

// A label kept in sight of a point (a section letter of its arrow head):
// no line but those of its own symbol between that point and the label.
int In_Sight(const Text_Box &box, Point seen, const Obstacles &o, double dx, double dy) {
  const Point from = To_Frame(Frame_Of(box), seen);
  const Point to = {0.5 * (box.x0 + box.x1) + dx, 0.5 * (box.y0 + box.y1) + dy};
  for (const Segment &s : o.sight_lines)
    if (Segments_Cross(from, to, s.a, s.b)) return 0;
  return 1;
}

// Offsets of the search on paper, nearest first.
struct Offset {
  double du, dv, distance;
};

const std::vector<Offset> &Search_Offsets(void) {
  static std::vector<Offset> offsets;
  if (!offsets.empty()) return offsets;
  // Nearest first (by the square of the distance in steps); at equal
  // distance the smaller move across the page first, then the lower one,
  // then the one to the left: the offsets are filed by that square in this
  // order.
  const int most = SEARCH_STEPS * SEARCH_STEPS;
  std::vector<size_t> start(most + 2, 0);
  for (int pass = 0; pass < 2; ++pass) {
    for (int across = 0; across <= SEARCH_STEPS; ++across) {
      for (int j = -SEARCH_STEPS; j <= SEARCH_STEPS; ++j) {
        for (int side = across == 0 ? 1 : 0; side < 2; ++side) {
          const int i = side == 0 ? -across : across;
          const int square = i * i + j * j;
          if (square == 0 || square > most) continue;
          if (pass == 0)
            ++start[square + 1];
          else
            offsets[start[square]++] = {i * SEARCH_STEP, j * SEARCH_STEP,
                                        std::hypot(i, j) * SEARCH_STEP};
        }
      }
    }
    if (pass == 0) {
      for (size_t k = 1; k < start.size(); ++k) start[k] += start[k - 1];
      offsets.resize(start.back());
    }
  }
  return offsets;
}

// The window on paper, widened to hold the label's first place.
Rect Allowed_Area(const Drawing &d, const Corners &corners) {
  const double u1 = Plot_State.window_x1 * d.su, u2 = Plot_State.window_x2 * d.su;
  const double v1 = Plot_State.window_y1 * d.sv, v2 = Plot_State.window_y2 * d.sv;
  Rect r = {std::fmin(u1, u2), std::fmax(u1, u2), std::fmin(v1, v2), std::fmax(v1, v2)};
  for (const Point &p : corners.p) {
    r.x0 = std::fmin(r.x0, p.u);
    r.x1 = std::fmax(r.x1, p.u);
    r.y0 = std::fmin(r.y0, p.v);
    r.y1 = std::fmax(r.y1, p.v);
  }
  return r;
}

// Whether the box with these corners, moved by (du, dv) on paper, lies in the area.
int Inside(const Rect &area, const Corners &corners, double du, double dv) {
  for (const Point &p : corners.p) {
    const double u = p.u + du, v = p.v + dv;
    if (u < area.x0 - 1e-9 || u > area.x1 + 1e-9 || v < area.y0 - 1e-9 || v > area.y1 + 1e-9)
      return 0;
  }
  return 1;
}

// Whether the label's box, moved by (dx, dy) in its own frame, stands on
// none of the fills it would be hard to read on.
int Readable_At(const Text_Box &box, const Obstacles &o, double dx, double dy) {
  const Rect r = {box.x0 + dx, box.x1 + dx, box.y0 + dy, box.y1 + dy};
  for (const std::vector<Point> &poly : o.faint)
    if (Polygon_Meets(poly, r)) return 0;
  return 1;
}

// Finds the least move on paper that clears the label. Of the clear places
// near it (up to 0.4 cm beyond the nearest) the nearest readable one in
// sight of its point is taken (any readable one for a label without such a
// point), else the nearest readable one, else the nearest; 0 when it is
// clear where it stands or no place near it is.
int Place_Label(Drawing *d, size_t label, double *du, double *dv) {
  Text_Item &item = d->texts[label];
  Search_Index index;
  Forget_Recent(&index);
  index.filed = 0;
  // Where it stands only what meets its box counts.
  const Rect here = {item.box.x0, item.box.x1, item.box.y0, item.box.y1};
  const Obstacles at_place = Obstacles_Of(d, label, here, 0);
  const int clear_here = Clear_At(item.box, at_place, 0.0, 0.0, &index);
  if (clear_here && Readable_At(item.box, at_place, 0.0, 0.0)) return 0;
  // Where it may go, what its box meets moved anywhere within the search.
  const Rect searched = {item.box.x0 - SEARCH_REACH, item.box.x1 + SEARCH_REACH,
                         item.box.y0 - SEARCH_REACH, item.box.y1 + SEARCH_REACH};
  const Obstacles o = Obstacles_Of(d, label, searched, item.in_sight);
  Forget_Recent(&index);
  File_Obstacles(item.box, o, &index);
  const Corners corners = Box_Corners(item.box, 0.0);
  const Rect area = Allowed_Area(*d, corners);
  const double c = std::cos(item.box.angle), s = std::sin(item.box.angle);
  const Offset *chosen[3] = {nullptr, nullptr, nullptr}; // clear, readable, in sight
  if (clear_here) {
    static const Offset stay = {0.0, 0.0, 0.0};
    chosen[0] = &stay;
  }
  // A better place is looked for up to 0.4 cm beyond the nearest clear one.
  const double further = 0.4;
  for (const Offset &off : Search_Offsets()) {
    if (chosen[0] && off.distance > chosen[0]->distance + further) break;
    if (!Inside(area, corners, off.du, off.dv)) continue;
    const double dx = off.du * c + off.dv * s, dy = -off.du * s + off.dv * c;
    if (!Clear_At(item.box, o, dx, dy, &index)) continue;
    if (!chosen[0]) chosen[0] = &off;
    if (!Readable_At(item.box, o, dx, dy)) continue;
    if (!chosen[1]) chosen[1] = &off;
    if (item.in_sight && !In_Sight(item.box, item.seen, o, dx, dy)) continue;
    chosen[2] = &off;
    break;
  }
  const Offset *best = chosen[2] ? chosen[2] : (chosen[1] ? chosen[1] : chosen[0]);
  if (!best || best->distance == 0.0) return 0;
  *du = best->du;
  *dv = best->dv;
  item.box.anchor.u += best->du;
  item.box.anchor.v += best->dv;
  return 1;
}

// The text record with its points moved by (dx, dy) in the record's axes.
std::string Moved_Record(const char *data, const Drawing &d, const Text_Item &t, double dx,
                         double dy) {
  char head[256];
  const double *v = d.numbers.data() + t.first;
  if (t.code == 2 || t.code == 3)
    snprintf(head, sizeof head, " %d %lf %lf ", t.code, v[0] + dx, v[1] + dy);
  else
    snprintf(head, sizeof head, " %d %lf %lf %lf %lf %d ", t.code, v[0] + dx, v[1] + dy, v[2] + dx,
             v[3] + dy, static_cast<int>(v[4]));
  return std::string(head) + std::string(data + t.framing, t.end - t.framing);
}

// Writes the records from byte from to byte to as they are: in one piece, or
// (whole 0: the records hold a byte 0, which ends a piece for the writer)
// record by record.
void Write_Records(FILE *out, const char *data, size_t from, size_t to, int whole) {
  while (from < to) {
    size_t end = to;
    if (!whole) {
      const char *nl = static_cast<const char *>(memchr(data + from, '\n', to - from));
      if (nl) end = static_cast<size_t>(nl - data) + 1;
    }
    Fprintf_Checked(out, "%.*s", static_cast<int>(end - from), data + from);
    from = end;
  }
}

} // namespace

void Plot_Begin_Label_Placement(void) {
  if (Placement.active || !Oli_Graphic_File) return;
  // The stream of the placement before is written anew from its start: its
  // buffer need not grow again.
  if (Placement.memory && fseek(Placement.memory, 0, SEEK_SET) != 0) {
    fclose(Placement.memory);
    free(Placement.buffer);
    Placement.memory = nullptr;
  }
  if (!Placement.memory) {
    Placement.buffer = nullptr;
    Placement.size = 0;
    Placement.memory = open_memstream(&Placement.buffer, &Placement.size);
  }
  if (!Placement.memory) return; // without memory the labels stay where they are
  Placement.active = 1;
  Placement.held = 0;
  Placement.in_sight = 0;
  Placement.movable.clear();
  Placement.sight.clear();
  Placement.seen.clear();
  Placement.target = Oli_Graphic_File;
  Oli_Graphic_File = Placement.memory;
}

void Plot_Drop_Label_Placement(void) {
  if (Placement.memory) fclose(Placement.memory);
  free(Placement.buffer);
  Placement.active = 0;
  Placement.memory = nullptr;
  Placement.buffer = nullptr;
  Placement.size = 0;
  Placement.target = nullptr;
  Placement.held = 0;
  Placement.in_sight = 0;
  Placement.movable.clear();
  Placement.sight.clear();
  Placement.seen.clear();
}

int Plot_Label_Placement_Active(void) {
  return Placement.active;
}

void Plot_Note_Label_Record(void) {
  const int in_sight = Placement.in_sight;
  Placement.in_sight = 0;
  if (!Placement.active || Placement.held > 0 || Oli_Graphic_File != Placement.memory) return;
  Placement.movable.push_back(ftell(Placement.memory));
  Placement.sight.push_back(static_cast<char>(in_sight));
  Placement.seen.push_back({Placement.sight_x, Placement.sight_y});
}

void Plot_Keep_Label_In_Sight(double x, double y) {
  if (!Placement.active) return;
  Transform_Points_To_Local(&x, &y, 1, 0.0, 0.0, Plot_State.rotation, 1.0);
  Placement.in_sight = 1;
  Placement.sight_x = x * Plot_State.scale_x;
  Placement.sight_y = y * Plot_State.scale_y;
}

void Plot_Hold_Labels(int hold) {
  Placement.held += hold ? 1 : -1;
  if (Placement.held < 0) Placement.held = 0;
}

int Plot_Place_Labels(void) {
  if (!Placement.active) return 0;
  Placement.active = 0;
  // A byte 0 ends the records for the quick reading: a stream written anew
  // holds bytes of the placement before behind them.
  const int ended = fputc('\0', Placement.memory) == 0;
  fflush(Placement.memory);
  const char *data = Placement.buffer ? Placement.buffer : "";
  const size_t size = ended && Placement.size > 0 ? Placement.size - 1 : Placement.size;
  Drawing &drawing = Held_Drawing;
  Read_Drawing(data, size, Placement.movable, Placement.sight, Placement.seen, &drawing);
  int count = 0;
  for (size_t t = 0; t < drawing.texts.size(); ++t) {
    Text_Item &item = drawing.texts[t];
    if (!item.movable) continue;
    double du = 0.0, dv = 0.0;
    if (!Place_Label(&drawing, t, &du, &dv)) continue;
    item.moved = 1;
    item.du = du;
    item.dv = dv;
    ++count;
  }
  // The records between moved texts go on as they are.
  FILE *out = Placement.target;
  const int whole = memchr(data, '\0', size) == nullptr;
  size_t from = 0; // the first record not yet written
  for (const Text_Item &item : drawing.texts) {
    if (!item.moved) continue;
    Write_Records(out, data, from, item.record, whole);
    const std::string line =
        Moved_Record(data, drawing, item, item.du * drawing.su, item.dv * drawing.sv);
    Fprintf_Checked(out, "%s", line.c_str());
    from = item.end;
  }
  Write_Records(out, data, from, size, whole);
  // The stream stays open for the next placement (Plot_Drop_Label_Placement closes it).
  Placement.movable.clear();
  Placement.sight.clear();
  Placement.seen.clear();
  Oli_Graphic_File = out;
  Placement.target = nullptr;
  return count;
}
