// Drawing of the graphic blocks of the output list with cairo. The window
// maps paper centimetres to points (x1 at the left, y1 at the bottom, so a
// window whose y2 lies below y1 runs downwards); every record is drawn in
// order with a style state of its own that groups save and restore.
#include "platform/oliview/oligrafic.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/oliview/olisymbol.h"
#include "platform/oliview/olitextrun.h"

namespace {

const double PT_PER_MM = OLI_PT_PER_CM / 10.0;

// Captions: one line of 10 pt each, line height 1.25 times the size.
const double CAPTION_SIZE_PT = 10.0;
const double CAPTION_LINE_PT = 1.25 * CAPTION_SIZE_PT;
const double CAPTION_BASELINE_PT = 0.8 * CAPTION_LINE_PT;

// Texts before any height record; the index style's share of the height.
const double DEFAULT_TEXT_HEIGHT_CM = 0.25;
const double INDEX_STYLE_FACTOR = 0.7;
const double MAX_TEXT_HEIGHT_CM = 100.0;
enum { TEXT_STYLE_INDEX = 3 };
// Text boxes reach from the baseline to the height of capitals and digits
// (DejaVu Sans: 0.73 em), so that middle and top alignment look centred.
const double CAP_HEIGHT_EM = 0.73;

// A symbol without a picture: a thin frame with the name in small text.
const double SYMBOL_FRAME_PT = 0.3;
const double SYMBOL_NAME_PT = 6.0;
const double THINNEST_LINE_PT = 0.1 * PT_PER_MM;
const double NODE_MASK_RADIUS_PT = 0.6 * PT_PER_MM;
const double NODE_MASK_LINE_PT = 0.15 * PT_PER_MM;

enum { MAX_DASHES = 16, MAX_GROUP_DEPTH = 256 };

// Alignment code of the records 9 and 10: 200 + horizontal + vertical part,
// 256 more turns the text by 90 degrees.
enum { ALIGN_BASE = 200, ALIGN_TURNED = 256 };
enum { H_LEFT = 0, H_CENTRE = 1, H_RIGHT = 2 };
enum { V_BOTTOM = 0, V_MIDDLE = 1, V_TOP = 2 };

enum { PROBLEM_UNKNOWN = 1, PROBLEM_NUMBERS, PROBLEM_DEPTH, PROBLEM_NESTED };

struct Grafic_Style {
  double line_r, line_g, line_b; // lines, frames and outlines (record 50)
  double text_r, text_g, text_b; // texts (records 50 and 51)
  double line_width_pt;
  int dash_count;
  double dash_pt[MAX_DASHES];
  int fill_index; // record 20; 0 paints paper
  double text_height_cm;
  double text_angle_deg;
  int text_style;
  int font_selector;
  int text_background; // record 21: 1 lays texts on paper-white boxes
};

// The window on paper: point (x, y) of the window lies at
// (left + (x - x0) kx, top + (y - y0) ky) in points.
struct Grafic_Frame {
  double left, top, width, height;
  double x0, y0, kx, ky;
};

struct Grafic_Context {
  cairo_t *cr;
  Grafic_Frame frame;
  Grafic_Style style;
  std::vector<Grafic_Style> stack;
  int ignored_pushes;             // group begins beyond the depth limit
  int in_symbol;                  // drawing a symbol's picture: no symbols inside it
  const Oli_Grafic_Record *first; // the block's first record
  const std::vector<char> *inked; // by record: 0 sets the style and draws nothing
  FILE *report;
  std::vector<std::pair<int, int>> reported; // problem kind and record code
};

void Init_Grafic_Style(Grafic_Style *style) {
  memset(style, 0, sizeof *style);
  style->line_width_pt = 0.18 * PT_PER_MM;
  style->text_height_cm = DEFAULT_TEXT_HEIGHT_CM;
}

// Each kind of problem is told once per block, with the first line it occurs on.
void Report_Problem(Grafic_Context *ctx, int kind, const Oli_Grafic_Record &rec) {
  for (const auto &seen : ctx->reported) {
    if (seen.first == kind && seen.second == rec.code) return;
  }
  ctx->reported.push_back(std::make_pair(kind, rec.code));
  if (!ctx->report) return;
  const char *what = "unknown record code";
  if (kind == PROBLEM_NUMBERS)
    what = "missing or unusable numbers";
  else if (kind == PROBLEM_DEPTH)
    what = "groups nested too deep";
  else if (kind == PROBLEM_NESTED)
    what = "symbol inside a symbol";
  fprintf(ctx->report, "line %d: graphic record %d: %s, skipped\n", rec.line, rec.code, what);
}

// The record carries at least n numbers, all of them finite.
int Has_Numbers(const Oli_Grafic_Record &rec, size_t n) {
  if (rec.numbers.size() < n) return 0;
  for (size_t i = 0; i < n; ++i) {
    if (!std::isfinite(rec.numbers[i])) return 0;
  }
  return 1;
}

// Integer fields written as numbers; values far out of range stay in int.
int To_Int(double v) {
  if (v > 1e9) return 1000000000;
  if (v < -1e9) return -1000000000;
  return static_cast<int>(v);
}

double Clamp_Unit(double v) {
  return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v);
}

void Map_Point(const Grafic_Frame &f, double x, double y, double *px, double *py) {
  *px = f.left + (x - f.x0) * f.kx;
  *py = f.top + (y - f.y0) * f.ky;
}

// The colour a fill index paints with the current colour (record 50): see
// the header. Returns 0 when the index fills nothing.
int Fill_Color(int index, double cr, double cg, double cb, double *r, double *g, double *b) {
  if (index < 0) return 0;
  if (index > OLI_FILL_SOLID) index = OLI_FILL_SOLID;
  const double share = static_cast<double>(index) / OLI_FILL_SOLID;
  *r = 1.0 - share * (1.0 - cr);
  *g = 1.0 - share * (1.0 - cg);
  *b = 1.0 - share * (1.0 - cb);
  return 1;
}

void Set_Stroke_Style(cairo_t *cr, const Grafic_Style &st) {
  cairo_set_source_rgb(cr, st.line_r, st.line_g, st.line_b);
  cairo_set_line_width(cr, st.line_width_pt);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_dash(cr, st.dash_pt, st.dash_count, 0.0);
}

void Draw_Line(Grafic_Context *ctx, const Oli_Grafic_Record &rec) {
  double ax, ay, bx, by;
  Map_Point(ctx->frame, rec.numbers[0], rec.numbers[1], &ax, &ay);
  Map_Point(ctx->frame, rec.numbers[2], rec.numbers[3], &bx, &by);
  cairo_new_path(ctx->cr);
  cairo_move_to(ctx->cr, ax, ay);
  cairo_line_to(ctx->cr, bx, by);
  Set_Stroke_Style(ctx->cr, ctx->style);
  cairo_stroke(ctx->cr);
}

// Fills the current path with the fill index over the current colour and
// outlines it when the index paints paper (0) or nothing (below 0).
void Fill_Or_Stroke(Grafic_Context *ctx) {
  cairo_t *cr = ctx->cr;
  const Grafic_Style &st = ctx->style;
  double r, g, b;
  if (Fill_Color(st.fill_index, st.line_r, st.line_g, st.line_b, &r, &g, &b)) {
    cairo_set_source_rgb(cr, r, g, b);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    if (st.fill_index > 0) {
      cairo_fill(cr);
      return;
    }
    cairo_fill_preserve(cr);
  }
  Set_Stroke_Style(cr, st);
  cairo_stroke(cr);
}

void Draw_Rectangle(Grafic_Context *ctx, const Oli_Grafic_Record &rec) {
  double ax, ay, bx, by;
  Map_Point(ctx->frame, rec.numbers[0], rec.numbers[1], &ax, &ay);
  Map_Point(ctx->frame, rec.numbers[2], rec.numbers[3], &bx, &by);
  cairo_new_path(ctx->cr);
  cairo_rectangle(ctx->cr, std::fmin(ax, bx), std::fmin(ay, by), std::fabs(bx - ax),
                  std::fabs(by - ay));
  Fill_Or_Stroke(ctx);
}

// Rings come as the outer circle followed by the inner one in the same
// direction: the even-odd rule leaves the inner circle open.
void Draw_Polygon(Grafic_Context *ctx, const Oli_Grafic_Record &rec) {
  const double count = rec.numbers[0];
  if (count < 0.0 || count > static_cast<double>(rec.numbers.size()) ||
      count != std::floor(count) || !Has_Numbers(rec, 1 + 2 * static_cast<size_t>(count))) {
    Report_Problem(ctx, PROBLEM_NUMBERS, rec);
    return;
  }
  const int n = static_cast<int>(count);
  if (n == 0) return;
  cairo_t *cr = ctx->cr;
  cairo_new_path(cr);
  for (int i = 0; i < n; ++i) {
    double px, py;
    Map_Point(ctx->frame, rec.numbers[1 + 2 * i], rec.numbers[2 + 2 * i], &px, &py);
    if (i == 0)
      cairo_move_to(cr, px, py);
    else
      cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
  Fill_Or_Stroke(ctx);
}

// Parses a marked-up text into its runs with tab stops every four ems of
// size_pt, ready for Oli_Draw_Runs; returns its width on paper.
double Set_Markup(const std::string &text, double size_pt, std::vector<Oli_Run> *runs,
                  Oli_Tabs_Pt *tabs) {
  Oli_Markup_State markup;
  Init_Oli_Markup_State(&markup);
  Oli_Parse_Markup(text.data(), text.size(), &markup, runs);
  memset(tabs, 0, sizeof *tabs);
  tabs->width = 4.0 * size_pt;
  return Oli_Measure_Runs(*runs, size_pt, tabs, 0.0);
}

// Draws a marked-up text in the text colour: the anchor on paper, the angle
// counter-clockwise on paper, the alignment in the text's own direction.
void Draw_Text_At(cairo_t *cr, const Grafic_Style &st, double size_pt, double ax, double ay,
                  double angle_deg, int h_align, int v_align, const std::string &text) {
  if (!(size_pt > 0.0) || !std::isfinite(size_pt) || text.empty()) return;
  std::vector<Oli_Run> runs;
  Oli_Tabs_Pt tabs;
  const double width = Set_Markup(text, size_pt, &runs, &tabs);
  double dx = 0.0;
  if (h_align == H_CENTRE)
    dx = -0.5 * width;
  else if (h_align == H_RIGHT)
    dx = -width;
  double baseline = 0.0;
  if (v_align == V_MIDDLE)
    baseline = 0.5 * CAP_HEIGHT_EM * size_pt;
  else if (v_align == V_TOP)
    baseline = CAP_HEIGHT_EM * size_pt;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_translate(cr, ax, ay);
  if (std::isfinite(angle_deg)) cairo_rotate(cr, -angle_deg * OLI_PI / 180.0);
  if (st.text_background) {
    const double pad = 0.1 * size_pt;
    cairo_rectangle(cr, dx - pad, baseline - CAP_HEIGHT_EM * size_pt - pad, width + 2.0 * pad,
                    CAP_HEIGHT_EM * size_pt + 2.0 * pad);
    cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
    cairo_fill(cr);
  }
  cairo_set_source_rgb(cr, st.text_r, st.text_g, st.text_b);
  Oli_Draw_Runs(cr, runs, size_pt, &tabs, dx, baseline);
  cairo_restore(cr);
}

double Text_Size_Pt(const Grafic_Style &st) {
  double size = st.text_height_cm * OLI_PT_PER_CM;
  if (st.text_style == TEXT_STYLE_INDEX) size *= INDEX_STYLE_FACTOR;
  return size;
}

// Records 2 and 3: the point is the left end of the text's baseline.
void Draw_Point_Text(Grafic_Context *ctx, const Oli_Grafic_Record &rec, int turned) {
  double px, py;
  Map_Point(ctx->frame, rec.numbers[0], rec.numbers[1], &px, &py);
  Draw_Text_At(ctx->cr, ctx->style, Text_Size_Pt(ctx->style), px, py,
               turned ? ctx->style.text_angle_deg : 0.0, H_LEFT, V_BOTTOM, rec.text);
}

// Records 9 and 10: aligned in the box of the two points.
void Draw_Box_Text(Grafic_Context *ctx, const Oli_Grafic_Record &rec, int turned) {
  double ax, ay, bx, by;
  Map_Point(ctx->frame, rec.numbers[0], rec.numbers[1], &ax, &ay);
  Map_Point(ctx->frame, rec.numbers[2], rec.numbers[3], &bx, &by);
  int code = To_Int(rec.numbers[4]) - ALIGN_BASE;
  double angle = turned ? ctx->style.text_angle_deg : 0.0;
  if (code >= ALIGN_TURNED) {
    code -= ALIGN_TURNED;
    angle += 90.0;
  }
  int h_align = H_LEFT, v_align = V_BOTTOM;
  if (code > 0) {
    if (code & 4)
      h_align = H_RIGHT;
    else if (code & 2)
      h_align = H_CENTRE;
    if (code & 16)
      v_align = V_TOP;
    else if (code & 8)
      v_align = V_MIDDLE;
  }
  const double left = std::fmin(ax, bx), right = std::fmax(ax, bx);
  const double top = std::fmin(ay, by), bottom = std::fmax(ay, by);
  const double x = h_align == H_LEFT ? left : (h_align == H_RIGHT ? right : 0.5 * (left + right));
  const double y = v_align == V_BOTTOM ? bottom : (v_align == V_TOP ? top : 0.5 * (top + bottom));
  Draw_Text_At(ctx->cr, ctx->style, Text_Size_Pt(ctx->style), x, y, angle, h_align, v_align,
               rec.text);
}

void Set_Dash(Grafic_Context *ctx, const Oli_Grafic_Record &rec) {
  const double count = rec.numbers[0];
  if (count < 0.0 || count > MAX_DASHES || count != std::floor(count) ||
      !Has_Numbers(rec, 1 + static_cast<size_t>(count))) {
    Report_Problem(ctx, PROBLEM_NUMBERS, rec);
    return;
  }
  const int n = static_cast<int>(count);
  double sum = 0.0;
  for (int i = 0; i < n; ++i) {
    if (rec.numbers[1 + i] < 0.0) {
      Report_Problem(ctx, PROBLEM_NUMBERS, rec);
      return;
    }
    sum += rec.numbers[1 + i];
  }
  // cairo refuses a pattern without length; such a pattern draws solid.
  ctx->style.dash_count = sum > 0.0 ? n : 0;
  for (int i = 0; i < ctx->style.dash_count; ++i) {
    ctx->style.dash_pt[i] = rec.numbers[1 + i] * OLI_PT_PER_CM;
  }
}

void Set_Width_Class(Grafic_Style *st, int width_class) {
  static const double width_mm[4] = {0.18, 0.35, 0.5, 0.7};
  if (width_class < 1) width_class = 1;
  if (width_class > 4) width_class = 4;
  st->line_width_pt = width_mm[width_class - 1] * PT_PER_MM;
}

// The name of a symbol record without the font folder and the file suffix.
std::string Symbol_Name(const std::string &text) {
  std::string name = text;
  size_t slash = name.find_last_of("\\/");
  if (slash != std::string::npos) name.erase(0, slash + 1);
  if (name.size() > 4) {
    std::string suffix = name.substr(name.size() - 4);
    for (char &c : suffix) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    if (suffix == ".ocm") name.erase(name.size() - 4);
  }
  return name;
}

double Drawing_Width_Pt(const Oli_Block *block);
double Drawing_Height_Pt(const Oli_Block *block);

// The named box of a symbol without a picture, w x h points at (px, py).
void Draw_Named_Box(Grafic_Context *ctx, const Oli_Grafic_Record &rec, double px, double py,
                    double w, double h) {
  cairo_t *cr = ctx->cr;
  cairo_save(cr);
  cairo_new_path(cr);
  const double inset = 0.5 * SYMBOL_FRAME_PT;
  cairo_rectangle(cr, px + inset, py + inset, std::fmax(w - SYMBOL_FRAME_PT, 0.0),
                  std::fmax(h - SYMBOL_FRAME_PT, 0.0));
  cairo_set_source_rgb(cr, ctx->style.line_r, ctx->style.line_g, ctx->style.line_b);
  cairo_set_line_width(cr, SYMBOL_FRAME_PT);
  cairo_set_dash(cr, nullptr, 0, 0.0);
  cairo_stroke_preserve(cr);
  cairo_clip(cr);
  Draw_Text_At(cr, ctx->style, SYMBOL_NAME_PT, px + 0.5 * w, py + 0.5 * h, 0.0, H_CENTRE, V_MIDDLE,
               Symbol_Name(rec.text));
  cairo_restore(cr);
}

void Draw_Block_Records(cairo_t *cr, const Oli_Block *block, double x, double y, FILE *report,
                        int in_symbol);

// Record 27: the symbol's top left corner. A symbol at the window's top left
// corner fills the window (a block of its own); one placed inside a drawing
// is as high as the current text. Its picture (olisymbol.h) is scaled
// uniformly into that room and centred; without one the named box stands
// there.
void Draw_Symbol(Grafic_Context *ctx, const Oli_Grafic_Record &rec) {
  if (ctx->in_symbol) {
    Report_Problem(ctx, PROBLEM_NESTED, rec);
    return;
  }
  const Grafic_Frame &f = ctx->frame;
  double px, py;
  Map_Point(f, rec.numbers[0], rec.numbers[1], &px, &py);
  const Oli_Block *picture = Oli_Find_Symbol(rec.text, ctx->report);
  double pw = 0.0, ph = 0.0; // the picture's own size
  if (picture) {
    pw = Drawing_Width_Pt(picture);
    ph = Drawing_Height_Pt(picture);
  }
  double w, h;
  const double tolerance = 0.01 * OLI_PT_PER_CM;
  if (std::fabs(px - f.left) < tolerance && std::fabs(py - f.top) < tolerance) {
    w = f.width;
    h = f.height;
  } else {
    h = ctx->style.text_height_cm * OLI_PT_PER_CM;
    w = picture ? h * pw / ph : h;
  }
  if (!(w > 0.0) || !(h > 0.0)) return;
  if (!picture) {
    Draw_Named_Box(ctx, rec, px, py, w, h);
    return;
  }
  const double k = std::fmin(w / pw, h / ph);
  cairo_t *cr = ctx->cr;
  cairo_save(cr);
  cairo_translate(cr, px + 0.5 * (w - k * pw), py + 0.5 * (h - k * ph));
  cairo_scale(cr, k, k);
  // Its problems were told when it was read.
  Draw_Block_Records(cr, picture, 0.0, 0.0, nullptr, 1);
  cairo_restore(cr);
}

// Record 34: the node mask, a small paper-white circle outlined in the line
// colour, centred on the point whatever the window's scale.
void Draw_Node_Mask(Grafic_Context *ctx, const Oli_Grafic_Record &rec) {
  double px, py;
  Map_Point(ctx->frame, rec.numbers[0], rec.numbers[1], &px, &py);
  cairo_t *cr = ctx->cr;
  cairo_new_path(cr);
  cairo_arc(cr, px, py, NODE_MASK_RADIUS_PT, 0.0, 2.0 * OLI_PI);
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, ctx->style.line_r, ctx->style.line_g, ctx->style.line_b);
  cairo_set_line_width(cr, NODE_MASK_LINE_PT);
  cairo_set_dash(cr, nullptr, 0, 0.0);
  cairo_stroke(cr);
}

void Set_Color(const Oli_Grafic_Record &rec, double *r, double *g, double *b) {
  *r = Clamp_Unit(rec.numbers[0] / 255.0);
  *g = Clamp_Unit(rec.numbers[1] / 255.0);
  *b = Clamp_Unit(rec.numbers[2] / 255.0);
}

// Numbers each record needs before it can be drawn.
int Needed_Numbers(int code) {
  switch (code) {
  case 1:
  case 24:
    return 4;
  case 2:
  case 3:
  case 27:
  case 34:
    return 2;
  case 9:
  case 10:
    return 5;
  case 4:
  case 6:
  case 7:
  case 8:
  case 13:
  case 14:
  case 18:
  case 20:
  case 21:
  case 38:
  case 62:
    return 1;
  case 50:
  case 51:
    return 3;
  case 16:
  case 23:
  case 30:
  case 31:
  case 52:
  case 53:
  case 59:
  case 60:
  case 61:
  case -1:
    return 0;
  default:
    return -1;
  }
}

// Records that put ink on the paper.
int Is_Drawing_Record(int code) {
  return code == 1 || code == 2 || code == 3 || code == 9 || code == 10 || code == 18 ||
         code == 24 || code == 27 || code == 34;
}

void Draw_Record(Grafic_Context *ctx, const Oli_Grafic_Record &rec) {
  const int needed = Needed_Numbers(rec.code);
  if (needed < 0) {
    Report_Problem(ctx, PROBLEM_UNKNOWN, rec);
    return;
  }
  if (!Has_Numbers(rec, static_cast<size_t>(needed))) {
    Report_Problem(ctx, PROBLEM_NUMBERS, rec);
    return;
  }
  if (ctx->inked && Is_Drawing_Record(rec.code)) {
    const size_t index = static_cast<size_t>(&rec - ctx->first);
    if (index >= ctx->inked->size() || !(*ctx->inked)[index]) return;
  }
  Grafic_Style &st = ctx->style;
  const std::vector<double> &v = rec.numbers;
  switch (rec.code) {
  case 1:
    Draw_Line(ctx, rec);
    break;
  case 2:
  case 3:
    Draw_Point_Text(ctx, rec, rec.code == 3);
    break;
  case 4:
    Set_Width_Class(&st, To_Int(v[0]));
    break;
  case 6:
    st.line_width_pt = std::fmax(v[0] * OLI_PT_PER_CM, THINNEST_LINE_PT);
    break;
  case 7:
    st.text_style = To_Int(v[0]);
    break;
  case 8:
    st.font_selector = To_Int(v[0]);
    break;
  case 9:
  case 10:
    Draw_Box_Text(ctx, rec, rec.code == 10);
    break;
  case 13:
    // Heights beyond a page would make the glyph cache explode; 0 hides texts.
    if (v[0] < 0.0 || v[0] > MAX_TEXT_HEIGHT_CM)
      Report_Problem(ctx, PROBLEM_NUMBERS, rec);
    else
      st.text_height_cm = v[0];
    break;
  case 14:
    st.text_angle_deg = v[0];
    break;
  case 18:
    Draw_Polygon(ctx, rec);
    break;
  case 20:
    st.fill_index = To_Int(v[0]);
    break;
  case 21:
    st.text_background = To_Int(v[0]) == 1;
    break;
  case 24:
    Draw_Rectangle(ctx, rec);
    break;
  case 27:
    Draw_Symbol(ctx, rec);
    break;
  case 34:
    Draw_Node_Mask(ctx, rec);
    break;
  case 30:
  case 52:
    if (ctx->stack.size() >= MAX_GROUP_DEPTH) {
      Report_Problem(ctx, PROBLEM_DEPTH, rec);
      ++ctx->ignored_pushes;
    } else {
      ctx->stack.push_back(st);
    }
    break;
  case 31:
  case 53:
    if (ctx->ignored_pushes > 0) {
      --ctx->ignored_pushes;
    } else if (!ctx->stack.empty()) {
      st = ctx->stack.back();
      ctx->stack.pop_back();
    }
    break;
  case 38:
    Set_Dash(ctx, rec);
    break;
  case 50:
    Set_Color(rec, &st.line_r, &st.line_g, &st.line_b);
    st.text_r = st.line_r;
    st.text_g = st.line_g;
    st.text_b = st.line_b;
    break;
  case 51:
    Set_Color(rec, &st.text_r, &st.text_g, &st.text_b);
    break;
  default: // 16, 23, the pattern block (59 to 62: its fill record paints
           // plainly) and the end mark are read and draw nothing
    break;
  }
}

int Window_Usable(const Oli_Block *block) {
  for (int i = 0; i < 4; ++i) {
    if (!std::isfinite(block->window[i])) return 0;
  }
  return 1;
}

// Paper centimetres per unit of the window: 1, or for a head with a size
// the factor that gives the window that area (1 for a window without area).
double Window_Scale(const Oli_Block *block) {
  if (!(block->grafic_size > 0.0)) return 1.0;
  const double area = std::fabs(block->window[1] - block->window[0]) *
                      std::fabs(block->window[3] - block->window[2]);
  if (!(area > 0.0)) return 1.0;
  return std::sqrt(block->grafic_size / OLI_GRAFIC_SIZE_PER_CM2 / area);
}

double Drawing_Width_Pt(const Oli_Block *block) {
  if (!block || !Window_Usable(block)) return 0.0;
  return std::fabs(block->window[1] - block->window[0]) * Window_Scale(block) * OLI_PT_PER_CM;
}

double Drawing_Height_Pt(const Oli_Block *block) {
  if (!block || !Window_Usable(block)) return 0.0;
  return std::fabs(block->window[3] - block->window[2]) * Window_Scale(block) * OLI_PT_PER_CM;
}

// Caption lines centred over the drawing; one wider than the drawing starts
// at its left edge.
void Draw_Captions(cairo_t *cr, const Oli_Block *block, int first, double x, double y,
                   double width) {
  Grafic_Style black;
  Init_Grafic_Style(&black);
  double line_top = y;
  for (int i = first; i < first + 3; ++i) {
    if (!block->caption_flag[i]) continue;
    const std::string &text = block->caption[i];
    std::vector<Oli_Run> runs;
    Oli_Tabs_Pt tabs;
    const double text_width = Set_Markup(text, CAPTION_SIZE_PT, &runs, &tabs);
    const double left = text_width < width ? x + 0.5 * (width - text_width) : x;
    cairo_save(cr);
    cairo_new_path(cr);
    cairo_set_source_rgb(cr, black.text_r, black.text_g, black.text_b);
    Oli_Draw_Runs(cr, runs, CAPTION_SIZE_PT, &tabs, left, line_top + CAPTION_BASELINE_PT);
    cairo_restore(cr);
    line_top += CAPTION_LINE_PT;
  }
}

void Init_Grafic_Context(Grafic_Context *ctx, cairo_t *cr, const Oli_Block *block, double x,
                         double y, FILE *report, int in_symbol) {
  ctx->cr = cr;
  ctx->report = report;
  ctx->ignored_pushes = 0;
  ctx->in_symbol = in_symbol;
  ctx->first = block->records.empty() ? nullptr : &block->records[0];
  ctx->inked = nullptr;
  Init_Grafic_Style(&ctx->style);
  Grafic_Frame &f = ctx->frame;
  f.left = x;
  f.top = y;
  f.width = Drawing_Width_Pt(block);
  f.height = Drawing_Height_Pt(block);
  f.x0 = block->window[0];
  f.y0 = block->window[3];
  const double k = Window_Scale(block) * OLI_PT_PER_CM;
  f.kx = block->window[1] >= block->window[0] ? k : -k;
  f.ky = block->window[3] >= block->window[2] ? -k : k;
}

// Ink above and below the window, in points: a label may stand on the
// window's edge outside it (a scale label on the top edge), a chain of
// dimensions above the drawing, and the block's room on the page holds them.
// Half the thickest line along an edge (a frame of width class 4) does not
// count, nor does a symbol, which stays in its box; a record far beyond the
// window gets 2 cm at the most and is cut off there.
void Overhang_Pt(const Oli_Block *block, double *above, double *below) {
  *above = *below = 0.0;
  if (!block || !Window_Usable(block)) return;
  const double sliver_pt = 1.5, most_pt = 2.0 * OLI_PT_PER_CM;
  std::vector<char> inked(block->records.size(), 1);
  for (size_t i = 0; i < inked.size(); ++i) inked[i] = block->records[i].code != 27;
  double x1, top, x2, bottom;
  if (!Oli_Grafic_Records_Ink(block, inked, 8.0, 1, &x1, &top, &x2, &bottom)) return;
  const double height = Drawing_Height_Pt(block);
  if (-top > sliver_pt) *above = std::fmin(-top, most_pt);
  if (bottom - height > sliver_pt) *below = std::fmin(bottom - height, most_pt);
}

// The drawing of a block (without its captions) with its window's top left
// corner at (x, y), clipped to the window widened by the room given above
// and below it.
void Draw_Block_Records(cairo_t *cr, const Oli_Block *block, double x, double y, FILE *report,
                        int in_symbol, double above, double below) {
  if (!Window_Usable(block)) {
    if (report) fprintf(report, "line %d: graphic window unusable, drawing skipped\n", block->line);
    return;
  }
  Grafic_Context ctx;
  Init_Grafic_Context(&ctx, cr, block, x, y, report, in_symbol);
  const Grafic_Frame &f = ctx.frame;
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, f.left, f.top - above, f.width, f.height + above + below);
  cairo_clip(cr);
  for (const Oli_Grafic_Record &rec : block->records) {
    Draw_Record(&ctx, rec);
  }
  cairo_new_path(cr);
  cairo_restore(cr);
}

void Draw_Block_Records(cairo_t *cr, const Oli_Block *block, double x, double y, FILE *report,
                        int in_symbol) {
  Draw_Block_Records(cr, block, x, y, report, in_symbol, 0.0, 0.0);
}

} // namespace

double Oli_Grafic_Caption_Height_Pt(const Oli_Block *block, int below) {
  if (!block) return 0.0;
  const int first = below ? 3 : 0;
  int lines = 0;
  for (int i = first; i < first + 3; ++i) {
    if (block->caption_flag[i]) ++lines;
  }
  return lines * CAPTION_LINE_PT;
}

double Oli_Grafic_Width_Pt(const Oli_Block *block) {
  return Drawing_Width_Pt(block);
}

double Oli_Grafic_Height_Pt(const Oli_Block *block) {
  if (!block) return 0.0;
  double above = 0.0, below = 0.0;
  Overhang_Pt(block, &above, &below);
  return Oli_Grafic_Caption_Height_Pt(block, 0) + above + Drawing_Height_Pt(block) + below +
         Oli_Grafic_Caption_Height_Pt(block, 1);
}

double Oli_Grafic_Window_Top_Pt(const Oli_Block *block) {
  if (!block) return 0.0;
  double above = 0.0, below = 0.0;
  Overhang_Pt(block, &above, &below);
  return Oli_Grafic_Caption_Height_Pt(block, 0) + above;
}

double Oli_Grafic_Drawing_Height_Pt(const Oli_Block *block) {
  return Drawing_Height_Pt(block);
}

void Oli_Draw_Grafic(cairo_t *cr, const Oli_Block *block, double x, double y, FILE *report) {
  if (!cr || !block || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return;
  if (!std::isfinite(x) || !std::isfinite(y)) return;
  const double width = Drawing_Width_Pt(block);
  double above = 0.0, below = 0.0;
  Overhang_Pt(block, &above, &below);
  cairo_save(cr);
  Draw_Captions(cr, block, 0, x, y, width);
  const double top = y + Oli_Grafic_Caption_Height_Pt(block, 0) + above;
  Draw_Captions(cr, block, 3, x, top + Drawing_Height_Pt(block) + below, width);
  Draw_Block_Records(cr, block, x, top, report, 0, above, below);
  cairo_restore(cr);
}

void Oli_Draw_Grafic_Records(cairo_t *cr, const Oli_Block *block, double x, double y,
                             const std::vector<char> &inked) {
  if (!cr || !block || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return;
  if (!std::isfinite(x) || !std::isfinite(y) || !Window_Usable(block)) return;
  Grafic_Context ctx;
  Init_Grafic_Context(&ctx, cr, block, x, y, nullptr, 0);
  ctx.inked = &inked;
  cairo_save(cr);
  for (const Oli_Grafic_Record &rec : block->records) Draw_Record(&ctx, rec);
  cairo_new_path(cr);
  cairo_restore(cr);
}

int Oli_Grafic_Records_Ink(const Oli_Block *block, const std::vector<char> &inked,
                           double units_per_pt, int clip_across, double *x1, double *y1, double *x2,
                           double *y2) {
  if (!block || !Window_Usable(block)) return 0;
  cairo_surface_t *surface = cairo_recording_surface_create(CAIRO_CONTENT_ALPHA, nullptr);
  cairo_t *cr = cairo_create(surface);
  cairo_scale(cr, units_per_pt, units_per_pt);
  if (clip_across) {
    cairo_rectangle(cr, 0.0, -1e6, Drawing_Width_Pt(block), 2e6);
    cairo_clip(cr);
  }
  Oli_Draw_Grafic_Records(cr, block, 0.0, 0.0, inked);
  cairo_destroy(cr);
  double x = 0, y = 0, w = 0, h = 0;
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS)
    cairo_recording_surface_ink_extents(surface, &x, &y, &w, &h);
  cairo_surface_destroy(surface);
  if (!(w > 0.0) || !(h > 0.0)) return 0;
  *x1 = x / units_per_pt;
  *y1 = y / units_per_pt;
  *x2 = (x + w) / units_per_pt;
  *y2 = (y + h) / units_per_pt;
  return 1;
}

void Oli_Draw_Symbol_Picture(cairo_t *cr, const Oli_Block *picture, FILE *report) {
  if (!cr || !picture || cairo_status(cr) != CAIRO_STATUS_SUCCESS) return;
  Draw_Block_Records(cr, picture, 0.0, 0.0, report, 1);
}
