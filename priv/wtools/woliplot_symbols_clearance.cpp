// Labels set clear of their drawing. While a placement runs, the records of
// the open graphic are held in memory; at its end every text written in
// between (not the numbers of dimension lines) that meets a line, a mark,
// another text or a fill that covers it, or stands on a fill of its own
// colour, is moved the least distance on paper that sets its glyphs clear,
// and the records go on to the graphic's stream. A label that finds no clear
// place near its own stays where it was.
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

// The viewer's texts: height record in force before any, the share of an
// index text, the height of capitals that top and middle alignment use.
const double DEFAULT_TEXT_HEIGHT = 0.25;
const double INDEX_TEXT_SHARE = 0.7;
const double CAP_HEIGHT_EM = 0.73;
enum { TEXT_STYLE_INDEX = 3, FILL_SOLID = 64 };
const double WIDTH_CLASS_CM[4] = {0.018, 0.035, 0.05, 0.07};
const double NODE_MASK_RADIUS = 0.06;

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

struct Record {
  size_t begin, end; // bytes of the line, its end included
  int code;
  std::vector<double> numbers;
  size_t text_begin; // the framing byte « of a text, or 0
  std::string text;
};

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
  size_t record;
  std::vector<Point> points;
  double r, g, b; // the colour it paints
};

struct Text_Item {
  size_t record;
  int group;
  std::string key; // code, numbers and text: the same text drawn twice prints once
  Text_Box box;
  double r, g, b;
  int movable;
  int in_sight;
  Point seen; // in sight of this point (paper)
};

struct Drawing {
  double su, sv;           // paper direction of the record axes (+1 or -1)
  std::vector<int> parent; // of each group, -1 for the block itself
  std::vector<Segment> segments;
  std::vector<Fill> fills;
  std::vector<Text_Item> texts;
};

// ---- Reading the held records ------------------------------------------

std::vector<Record> Read_Records(const char *data, size_t size) {
  std::vector<Record> records;
  size_t at = 0;
  while (at < size) {
    const char *line = data + at;
    const char *nl = static_cast<const char *>(memchr(line, '\n', size - at));
    const size_t end = nl ? static_cast<size_t>(nl - data) + 1 : size;
    Record rec;
    rec.begin = at;
    rec.end = end;
    rec.text_begin = 0;
    std::string body(line, end - at);
    const size_t open = body.find(GUILLEMET_OPEN);
    std::string head = open == std::string::npos ? body : body.substr(0, open);
    if (open != std::string::npos) {
      const size_t close = body.find(GUILLEMET_CLOSE, open + 1);
      rec.text_begin = at + open;
      rec.text =
          body.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    }
    char *p = &head[0];
    char *next = nullptr;
    rec.code = static_cast<int>(strtol(p, &next, 10));
    if (next == p) rec.code = -1000;
    p = next;
    while (p && *p) {
      const double value = strtod(p, &next);
      if (next == p) break;
      rec.numbers.push_back(value);
      p = next;
    }
    records.push_back(rec);
    at = end;
  }
  return records;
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
void Text_Extent(const std::string &text, double *width, double *top, double *bottom) {
  const double em = Font_Metric_Units_Per_Em();
  *width = 0.0;
  *top = 0.0;
  *bottom = 0.0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == MARKUP_LEAD) {
      if (i + 1 < text.size() && text[i + 1] == '{') {
        while (i < text.size() && text[i] != '}') ++i;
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

int Has_Visible_Text(const std::string &text) {
  for (char c : text)
    if (c != ' ') return 1;
  return 0;
}

// The box of a text record as the viewer sets it (records 2, 3, 9, 10).
int Text_Record_Box(const Record &rec, const Style &st, const Drawing &d, Text_Box *box) {
  const int point = rec.code == 2 || rec.code == 3;
  if (rec.numbers.size() < (point ? 2u : 5u) || !Has_Visible_Text(rec.text)) return 0;
  double size = st.text_height;
  if (st.text_style == TEXT_STYLE_INDEX) size *= INDEX_TEXT_SHARE;
  if (!(size > 0.0)) return 0;
  double width, top, bottom;
  Text_Extent(rec.text, &width, &top, &bottom);
  width *= size;
  double angle = rec.code == 3 || rec.code == 10 ? st.text_angle : 0.0;
  int h_align = 0, v_align = 0; // left, bottom
  Point anchor = {rec.numbers[0] * d.su, rec.numbers[1] * d.sv};
  if (!point) {
    int code = static_cast<int>(rec.numbers[4]) - 200;
    if (code >= 256) {
      code -= 256;
      angle += 90.0;
    }
    if (code > 0) {
      h_align = code & 4 ? 2 : (code & 2 ? 1 : 0);
      v_align = code & 16 ? 2 : (code & 8 ? 1 : 0);
    }
    const double u2 = rec.numbers[2] * d.su, v2 = rec.numbers[3] * d.sv;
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

std::string Number_Key(const std::vector<double> &v) {
  std::string key;
  char number[64];
  for (double x : v) {
    snprintf(number, sizeof number, "%.6f ", x);
    key += number;
  }
  return key;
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
  d->fills.push_back(fill);
}

void Set_Width_Class(Style *st, int width_class) {
  if (width_class < 1) width_class = 1;
  if (width_class > 4) width_class = 4;
  st->line_width = WIDTH_CLASS_CM[width_class - 1];
}

Drawing Read_Drawing(const std::vector<Record> &records, const std::vector<char> &movable,
                     const std::vector<char> &in_sight, const std::vector<Point> &seen) {
  Drawing d;
  d.su = Plot_State.window_x2 >= Plot_State.window_x1 ? 1.0 : -1.0;
  d.sv = Plot_State.window_y2 >= Plot_State.window_y1 ? 1.0 : -1.0;
  Style st = {DEFAULT_TEXT_HEIGHT, 0.0, 0, 0, WIDTH_CLASS_CM[0], 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  std::vector<Style> stack;
  std::vector<int> groups; // open groups, innermost last
  for (size_t i = 0; i < records.size(); ++i) {
    const int group = groups.empty() ? -1 : groups.back();
    const Record &rec = records[i];
    const std::vector<double> &v = rec.numbers;
    switch (rec.code) {
    case 1:
      if (v.size() >= 4)
        d.segments.push_back(
            {{v[0] * d.su, v[1] * d.sv}, {v[2] * d.su, v[3] * d.sv}, 0.5 * st.line_width, group});
      break;
    case 2:
    case 3:
    case 9:
    case 10: {
      Text_Item item;
      if (!Text_Record_Box(rec, st, d, &item.box)) break;
      item.record = i;
      item.group = group;
      item.key = std::to_string(rec.code) + " " + Number_Key(v) + rec.text;
      item.r = st.tr;
      item.g = st.tg;
      item.b = st.tb;
      item.movable = movable[i];
      item.in_sight = in_sight[i];
      item.seen = {seen[i].u * d.su, seen[i].v * d.sv};
      d.texts.push_back(item);
      break;
    }
    case 4:
      if (!v.empty()) Set_Width_Class(&st, static_cast<int>(v[0]));
      break;
    case 6:
      if (!v.empty()) st.line_width = std::fmax(v[0], 0.01);
      break;
    case 7:
      if (!v.empty()) st.text_style = static_cast<int>(v[0]);
      break;
    case 13:
      if (!v.empty() && v[0] >= 0.0) st.text_height = v[0];
      break;
    case 14:
      if (!v.empty()) st.text_angle = v[0];
      break;
    case 18: {
      const size_t n = v.empty() ? 0 : static_cast<size_t>(v[0]);
      if (n == 0 || v.size() < 1 + 2 * n) break;
      std::vector<Point> points;
      for (size_t k = 0; k < n; ++k) points.push_back({v[1 + 2 * k] * d.su, v[2 + 2 * k] * d.sv});
      Add_Shape(&d, i, st, points, group);
      break;
    }
    case 20:
      if (!v.empty()) st.fill_index = static_cast<int>(v[0]);
      break;
    case 24:
      if (v.size() >= 4) {
        const double u0 = v[0] * d.su, v0 = v[1] * d.sv, u1 = v[2] * d.su, v1 = v[3] * d.sv;
        Add_Shape(&d, i, st, {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}}, group);
      }
      break;
    case 34:
      if (v.size() >= 2) {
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
      if (v.size() >= 3) {
        st.tr = std::fmin(std::fmax(v[0] / 255.0, 0.0), 1.0);
        st.tg = std::fmin(std::fmax(v[1] / 255.0, 0.0), 1.0);
        st.tb = std::fmin(std::fmax(v[2] / 255.0, 0.0), 1.0);
        if (rec.code == 50) {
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
  return d;
}

// ---- Geometry in a label's own frame ----------------------------------------

// A point in the frame of the box: origin at its anchor, x along the text.
Point To_Frame(const Text_Box &box, Point p) {
  const double du = p.u - box.anchor.u, dv = p.v - box.anchor.v;
  const double c = std::cos(box.angle), s = std::sin(box.angle);
  return {du * c + dv * s, -du * s + dv * c};
}

struct Rect {
  double x0, x1, y0, y1;
};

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
    t0 = std::fmax(t0, ta);
    t1 = std::fmin(t1, tb);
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

std::vector<Point> Box_Corners(const Text_Box &b, double grow) {
  const double c = std::cos(b.angle), s = std::sin(b.angle);
  const double xs[4] = {b.x0 - grow, b.x1 + grow, b.x1 + grow, b.x0 - grow};
  const double ys[4] = {b.y0 - grow, b.y0 - grow, b.y1 + grow, b.y1 + grow};
  std::vector<Point> corners;
  for (int k = 0; k < 4; ++k)
    corners.push_back({b.anchor.u + xs[k] * c - ys[k] * s, b.anchor.v + xs[k] * s + ys[k] * c});
  return corners;
}

double Luminance(double r, double g, double b) {
  auto linear = [](double c) {
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
}

// A text cannot be read on a fill of nearly its own colour (a letter inside
// its arrow head) nor on one of about its brightness (blue on slate).
int Near_Colour(double r1, double g1, double b1, double r2, double g2, double b2) {
  const double paper = 3.0 - r2 - g2 - b2;
  const double difference = std::fabs(r1 - r2) + std::fabs(g1 - g2) + std::fabs(b1 - b2);
  return paper > 96.0 / 255.0 && difference < 96.0 / 255.0;
}

// Too little contrast in brightness to read well (blue or red on slate).
int Faint_On(double r1, double g1, double b1, double r2, double g2, double b2) {
  const double l1 = Luminance(r1, g1, b1), l2 = Luminance(r2, g2, b2);
  const double least_contrast = 3.0;
  return (std::fmax(l1, l2) + 0.05) / (std::fmin(l1, l2) + 0.05) < least_contrast;
}

// What a label must keep clear of, in its own frame at its first place.
struct Obstacles {
  std::vector<Segment> segments; // widened by the clearance
  std::vector<char> foreign;     // drawn outside the label's own symbol
  std::vector<std::vector<Point>> areas;
  std::vector<size_t> text_of_area;              // index into Drawing::texts, or -1 for a fill
  std::vector<std::vector<Point>> faint;         // fills it would be hard to read on
  std::vector<Rect> segment_extent, area_extent; // each one's extent, widened
};

Rect Extent_Of(const std::vector<Point> &points, double grow) {
  Rect r = {1e300, -1e300, 1e300, -1e300};
  for (const Point &p : points) {
    r.x0 = std::fmin(r.x0, p.u);
    r.x1 = std::fmax(r.x1, p.u);
    r.y0 = std::fmin(r.y0, p.v);
    r.y1 = std::fmax(r.y1, p.v);
  }
  return {r.x0 - grow, r.x1 + grow, r.y0 - grow, r.y1 + grow};
}

int Rects_Meet(const Rect &a, const Rect &b) {
  return a.x0 <= b.x1 && b.x0 <= a.x1 && a.y0 <= b.y1 && b.y0 <= a.y1;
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

Obstacles Obstacles_Of(const Drawing &d, size_t label) {
  const Text_Item &item = d.texts[label];
  const Text_Box &box = item.box;
  const double reach = Reach(box) + SEARCH_STEPS * SEARCH_STEP + 0.2;
  auto near = [&](Point p) {
    return std::fabs(p.u - box.anchor.u) < reach && std::fabs(p.v - box.anchor.v) < reach;
  };
  Obstacles o;
  for (const Segment &s : d.segments) {
    const Point a = To_Frame(box, s.a), b = To_Frame(box, s.b);
    if (!near(s.a) && !near(s.b) && !Segment_Meets(a, b, {-reach, reach, -reach, reach})) continue;
    o.segments.push_back({a, b, s.half_width + LINE_CLEARANCE, s.group});
    o.foreign.push_back(!Within(d, s.group, item.group));
  }
  for (const Fill &f : d.fills) {
    const int hard = f.record > item.record || Near_Colour(item.r, item.g, item.b, f.r, f.g, f.b);
    if (!hard && !Faint_On(item.r, item.g, item.b, f.r, f.g, f.b)) continue;
    std::vector<Point> poly;
    int close = 0;
    for (const Point &p : f.points) {
      poly.push_back(To_Frame(box, p));
      close |= near(p);
    }
    if (!close && !Polygon_Meets(poly, {-reach, reach, -reach, reach})) continue;
    if (!hard) {
      o.faint.push_back(poly);
      continue;
    }
    o.areas.push_back(poly);
    o.text_of_area.push_back(static_cast<size_t>(-1));
  }
  for (size_t t = 0; t < d.texts.size(); ++t) {
    const Text_Item &other = d.texts[t];
    if (t == label || other.key == item.key) continue;
    if (!near(other.box.anchor)) continue;
    std::vector<Point> poly;
    for (const Point &p : Box_Corners(other.box, FILL_CLEARANCE)) poly.push_back(To_Frame(box, p));
    o.areas.push_back(poly);
    o.text_of_area.push_back(t);
  }
  for (const Segment &s : o.segments)
    o.segment_extent.push_back(Extent_Of({s.a, s.b}, s.half_width));
  for (const std::vector<Point> &poly : o.areas)
    o.area_extent.push_back(Extent_Of(poly, TEXT_CLEARANCE));
  return o;
}

// Whether the label's box, moved by (dx, dy) in its own frame, is clear.
int Clear_At(const Text_Box &box, const Obstacles &o, double dx, double dy) {
  const Rect moved = {box.x0 + dx, box.x1 + dx, box.y0 + dy, box.y1 + dy};
  for (size_t k = 0; k < o.segments.size(); ++k) {
    if (!Rects_Meet(o.segment_extent[k], moved)) continue;
    const Segment &s = o.segments[k];
    const double w = s.half_width;
    const Rect r = {moved.x0 - w, moved.x1 + w, moved.y0 - w, moved.y1 + w};
    if (Segment_Meets(s.a, s.b, r)) return 0;
  }
  for (size_t k = 0; k < o.areas.size(); ++k) {
    if (!Rects_Meet(o.area_extent[k], moved)) continue;
    const double w = o.text_of_area[k] == static_cast<size_t>(-1) ? FILL_CLEARANCE
                                                                  : TEXT_CLEARANCE - FILL_CLEARANCE;
    const Rect r = {moved.x0 - w, moved.x1 + w, moved.y0 - w, moved.y1 + w};
    if (Polygon_Meets(o.areas[k], r)) return 0;
  }
  return 1;
}

// A label kept in sight of a point (a section letter of its arrow head):
// no line but those of its own symbol between that point and the label.
int In_Sight(const Text_Box &box, Point seen, const Obstacles &o, double dx, double dy) {
  const Point from = To_Frame(box, seen);
  const Point to = {0.5 * (box.x0 + box.x1) + dx, 0.5 * (box.y0 + box.y1) + dy};
  for (size_t k = 0; k < o.segments.size(); ++k) {
    if (!o.foreign[k]) continue;
    if (Segments_Cross(from, to, o.segments[k].a, o.segments[k].b)) return 0;
  }
  return 1;
}

// Offsets of the search on paper, nearest first.
struct Offset {
  double du, dv, distance;
};

const std::vector<Offset> &Search_Offsets(void) {
  static std::vector<Offset> offsets;
  if (!offsets.empty()) return offsets;
  for (int i = -SEARCH_STEPS; i <= SEARCH_STEPS; ++i) {
    for (int j = -SEARCH_STEPS; j <= SEARCH_STEPS; ++j) {
      if (i * i + j * j > SEARCH_STEPS * SEARCH_STEPS || (i == 0 && j == 0)) continue;
      offsets.push_back({i * SEARCH_STEP, j * SEARCH_STEP, std::hypot(i, j) * SEARCH_STEP});
    }
  }
  // Nearest first; at equal distance the smaller move across the page first.
  std::stable_sort(offsets.begin(), offsets.end(), [](const Offset &a, const Offset &b) {
    if (std::fabs(a.distance - b.distance) > 1e-9) return a.distance < b.distance;
    if (std::fabs(a.du) != std::fabs(b.du)) return std::fabs(a.du) < std::fabs(b.du);
    if (a.dv != b.dv) return a.dv < b.dv;
    return a.du < b.du;
  });
  return offsets;
}

// The window on paper, widened to hold the label's first place.
Rect Allowed_Area(const Drawing &d, const Text_Box &box) {
  const double u1 = Plot_State.window_x1 * d.su, u2 = Plot_State.window_x2 * d.su;
  const double v1 = Plot_State.window_y1 * d.sv, v2 = Plot_State.window_y2 * d.sv;
  Rect r = {std::fmin(u1, u2), std::fmax(u1, u2), std::fmin(v1, v2), std::fmax(v1, v2)};
  for (const Point &p : Box_Corners(box, 0.0)) {
    r.x0 = std::fmin(r.x0, p.u);
    r.x1 = std::fmax(r.x1, p.u);
    r.y0 = std::fmin(r.y0, p.v);
    r.y1 = std::fmax(r.y1, p.v);
  }
  return r;
}

int Inside(const Rect &area, const Text_Box &box, double du, double dv) {
  for (const Point &p : Box_Corners(box, 0.0)) {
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
  const Obstacles o = Obstacles_Of(*d, label);
  if (Clear_At(item.box, o, 0.0, 0.0) && Readable_At(item.box, o, 0.0, 0.0)) return 0;
  const Rect area = Allowed_Area(*d, item.box);
  const double c = std::cos(item.box.angle), s = std::sin(item.box.angle);
  const Offset *chosen[3] = {nullptr, nullptr, nullptr}; // clear, readable, in sight
  if (Clear_At(item.box, o, 0.0, 0.0)) {
    static const Offset stay = {0.0, 0.0, 0.0};
    chosen[0] = &stay;
  }
  // A better place is looked for up to 0.4 cm beyond the nearest clear one.
  const double further = 0.4;
  for (const Offset &off : Search_Offsets()) {
    if (chosen[0] && off.distance > chosen[0]->distance + further) break;
    if (!Inside(area, item.box, off.du, off.dv)) continue;
    const double dx = off.du * c + off.dv * s, dy = -off.du * s + off.dv * c;
    if (!Clear_At(item.box, o, dx, dy)) continue;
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
std::string Moved_Record(const char *data, const Record &rec, double dx, double dy) {
  char head[256];
  const std::vector<double> &v = rec.numbers;
  if (rec.code == 2 || rec.code == 3)
    snprintf(head, sizeof head, " %d %lf %lf ", rec.code, v[0] + dx, v[1] + dy);
  else
    snprintf(head, sizeof head, " %d %lf %lf %lf %lf %d ", rec.code, v[0] + dx, v[1] + dy,
             v[2] + dx, v[3] + dy, static_cast<int>(v[4]));
  return std::string(head) + std::string(data + rec.text_begin, rec.end - rec.text_begin);
}

} // namespace

void Plot_Begin_Label_Placement(void) {
  if (Placement.active || !Oli_Graphic_File) return;
  Placement.buffer = nullptr;
  Placement.size = 0;
  Placement.memory = open_memstream(&Placement.buffer, &Placement.size);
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
  fflush(Placement.memory);
  const char *data = Placement.buffer ? Placement.buffer : "";
  const size_t size = Placement.size;
  const std::vector<Record> records = Read_Records(data, size);
  std::vector<char> movable(records.size(), 0), in_sight(records.size(), 0);
  std::vector<Point> seen(records.size(), Point{0.0, 0.0});
  size_t m = 0;
  for (size_t i = 0; i < records.size() && m < Placement.movable.size(); ++i) {
    if (static_cast<long>(records[i].begin) < Placement.movable[m]) continue;
    movable[i] = static_cast<long>(records[i].begin) == Placement.movable[m];
    in_sight[i] = movable[i] && Placement.sight[m];
    seen[i] = Placement.seen[m];
    ++m;
  }
  Drawing drawing = Read_Drawing(records, movable, in_sight, seen);
  std::vector<double> move_u(records.size(), 0.0), move_v(records.size(), 0.0);
  std::vector<char> moved(records.size(), 0);
  int count = 0;
  for (size_t t = 0; t < drawing.texts.size(); ++t) {
    if (!drawing.texts[t].movable) continue;
    double du = 0.0, dv = 0.0;
    if (!Place_Label(&drawing, t, &du, &dv)) continue;
    const size_t r = drawing.texts[t].record;
    moved[r] = 1;
    move_u[r] = du;
    move_v[r] = dv;
    ++count;
  }
  FILE *out = Placement.target;
  for (size_t i = 0; i < records.size(); ++i) {
    const Record &rec = records[i];
    if (moved[i]) {
      const std::string line =
          Moved_Record(data, rec, move_u[i] * drawing.su, move_v[i] * drawing.sv);
      Fprintf_Checked(out, "%s", line.c_str());
    } else {
      Fprintf_Checked(out, "%.*s", static_cast<int>(rec.end - rec.begin), data + rec.begin);
    }
  }
  fclose(Placement.memory);
  free(Placement.buffer);
  Placement.memory = nullptr;
  Placement.buffer = nullptr;
  Placement.size = 0;
  Placement.movable.clear();
  Placement.sight.clear();
  Placement.seen.clear();
  Oli_Graphic_File = out;
  Placement.target = nullptr;
  return count;
}
