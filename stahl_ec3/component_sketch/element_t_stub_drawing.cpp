/*
 * Draws T-stubs of steel joints: the tension stub as a section or a plan, the compression stub as
 * a section. For tension, a layout is first derived from the record, then a scale is chosen, a
 * block opened, the view plotted in model coordinates with y running downwards, and the block
 * closed. The length ms, the inverse of the scale, turns paper distances into model lengths, so
 * margins and dimension offsets keep their size on paper. Line width, dash style and colour are
 * plotter state shared by all helpers, so each step sets what it needs and fills come before the
 * lines and bolts that lie on them.
 */
#include "stahl_ec3/component_sketch/element_t_stub_drawing.h"

#include <cmath>

#include "material/bolt.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub_compression.h"
#include "stahl_ec3/sketch/element_drawing_frame.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "stahl_ec3/sketch/sketch_shapes.h"
#include "zeklib/zekgeom.h"

namespace {

const double Pi = 3.14159265358979323846;

// The corners go round the rectangle in order, so the polygon does not cross itself. No outline is
// drawn, which lets callers leave single edges open.
void Fill_Rectangle(double x1, double y1, double x2, double y2, int slot, int fill) {
  double x[4] = {x1, x1, x2, x2};
  double y[4] = {y1, y2, y2, y1};
  Fill_Element_Polygon(4, x, y, slot, fill);
}

// A filled rectangle outlined all round.
void Plate_Box(double x1, double y1, double x2, double y2, int slot) {
  Fill_Rectangle(x1, y1, x2, y2, slot, Sketch_Fill_Washer);
  Plot_Rectangle_Lines(x1, y1, x2, y2);
}

// This is the clearance on one side of the bolt; the layout adds it twice, so d = 20 with 1 gives
// a hole of 22.
double Clearance(const Bolt_Record &b) {
  return b.Hole_Type == 1 ? b.Hole_Allowance : b.Delta_d;
}

// Keeps the row count between 1 and the maximum, so (rows - 1) * p is never negative through the
// count and a record with no rows still shows one. Layout and plan must both use it.
int Rows(const T_Stub_Tension_Record *s) {
  return s->n_b < 1 ? 1 : (s->n_b > T_STUB_MAX_ROWS ? T_STUB_MAX_ROWS : s->n_b);
}

// Opens the graphic block with the set-up records of every T-stub drawing.
void Open_Block(FILE *document, double x1, double y1, double x2, double y2, double s) {
  Open_Element_Drawing(document, x1, y1, x2, y2, s, 0.0);
}

void Close_Block(FILE *document) {
  Element_Line_Width(1);
  Close_Element_Drawing(document);
}

// The flange lies at the bottom between yt and yb, the web stands on it around xc. For an L-stub
// the right half is left out and the web face ends the flange.
void Draw_Section(T_Stub_Tension_Record *st, const T_Stub_Drawing_Layout &l, FILE *document,
                  double ms) {
  const int kind = st->Stub_Kind;
  const bool four = st->n_sr == 4, lstub = Is_L_Stub_Model_Active(st) != 0;
  const double tf = st->Flange_Plate.t, r = l.r, h0 = l.hole, twd = l.tw_drawn;
  const double xc = l.w1 / 2.0, yb = l.h1, yt = l.h1 - tf;
  // The section of an extension is cut across the other direction, so e_1 and m_1 take the place
  // of e and m.
  const double edge = kind == T_STUB_EXTENSION ? l.e1 : l.e;
  const double inner_m = kind == T_STUB_EXTENSION ? st->m_1 : l.m;
  const double outer = kind == T_STUB_EXTENSION ? l.e1 : l.ee;
  // m ends 0.8 r before the web face, so that piece is added back. With e = 30, m = 40, r = 5 and
  // a web of 10, hw is 30 + 40 + 4 + 5 = 79 and the bolt axis lies 49 from the centre. Four bolts
  // with w_2 = 50 give 129, 99 and 49.
  const double hw = outer + inner_m + 0.8 * r + twd / 2.0;
  const double w = four ? st->w_2 : 0.0;
  const double xo = hw - edge; // outer axis from the centre
  const double xi = xo - w;    // inner axis from the centre
  Element_Line_Width(2);
  // Flange pieces between the holes; the L-stub ends at the web.
  Plate_Box(xc - hw, yt, xc - xo - h0 / 2.0, yb, Sketch_Blue);
  if (!lstub) Plate_Box(xc + xo + h0 / 2.0, yt, xc + hw, yb, Sketch_Blue);
  if (four) {
    Plate_Box(xc - xo + h0 / 2.0, yt, xc - xi - h0 / 2.0, yb, Sketch_Blue);
    if (!lstub) Plate_Box(xc + xi + h0 / 2.0, yt, xc + xo - h0 / 2.0, yb, Sketch_Blue);
  }
  const double inner_left = xc - (four ? xi : xo) + h0 / 2.0;
  const double inner_right = lstub ? xc + twd / 2.0 : xc + (four ? xi : xo) - h0 / 2.0;
  // Filled without an outline because the web and the fillets interrupt its upper edge; the
  // visible edges are drawn one by one further down.
  Fill_Rectangle(inner_left, yt, inner_right, yb, Sketch_Blue, Sketch_Fill_Washer);
  // The web or the adjoining plate.
  const double ytop = yt - 3.0 * (st->Bolt.t_p + st->Bolt.t_k + l.tb);
  const int web_slot = kind == T_STUB_COLUMN_FLANGE ? Sketch_Blue : Sketch_Light_Blue;
  Fill_Rectangle(xc - twd / 2.0, ytop, xc + twd / 2.0, yt, web_slot, Sketch_Fill_Washer);
  // A column flange gets a rounded root, the other kinds a triangular weld with legs r.
  if (kind == T_STUB_COLUMN_FLANGE) {
    Plot_Root_Fillet(1, Sketch_Fill_Washer, Sketch_Blue, xc - twd / 2.0, yt, r);
    if (!lstub) Plot_Root_Fillet(0, Sketch_Fill_Washer, Sketch_Blue, xc + twd / 2.0, yt, r);
  } else {
    // For an L-stub the upper bound is -1, so the loop runs once, for the left side only.
    for (int side = -1; side <= (lstub ? -1 : 1); side += 2) {
      const double xf = xc + side * twd / 2.0;
      double x[3] = {xf, xf + side * r, xf};
      double y[3] = {yt, yt, yt - r};
      Fill_Element_Polygon(3, x, y, Sketch_Blue, Sketch_Fill_Washer);
      Plot_Polyline(3, x, y);
    }
  }
  // Outline of the middle piece and the web.
  Plot_Line(inner_left, yt, xc - twd / 2.0, yt);
  Plot_Line(xc - twd / 2.0, yt, xc - twd / 2.0, ytop);
  Plot_Line(xc - twd / 2.0, ytop, xc + twd / 2.0, ytop);
  // In an L-stub the web's right face is also the end of the flange, so the line runs on to the
  // lower edge.
  Plot_Line(xc + twd / 2.0, ytop, xc + twd / 2.0, lstub ? yb : yt);
  if (!lstub) Plot_Line(xc + twd / 2.0, yt, inner_right, yt);
  Plot_Line(inner_left, yb, inner_right, yb);
  Plot_Line(inner_left, yt, inner_left, yb);
  if (!lstub) Plot_Line(inner_right, yt, inner_right, yb);
  // Where m is measured: 0.8 r from the web faces.
  Element_Line_Width(1);
  Element_Line_Dashed();
  const double xm = twd / 2.0 + 0.8 * r;
  Plot_Line(xc - xm, yt, xc - xm, ytop);
  if (!lstub) Plot_Line(xc + xm, yt, xc + xm, ytop);
  Element_Line_Width(2);
  Element_Line_Solid();
  // Dimensions.
  const double yd = 0.25 * ms;
  Plot_Dimension(-0.6 * ms, yt, -0.6 * ms, yb, 0.1, 2);
  Plot_Dimension(xc - xo, yd, xc - hw, yd, 0.1, 2);
  if (w > 0.001) Plot_Dimension(xc - xi, yd, xc - xo, yd, 0.1, 2);
  // Shows m itself: in the example above the axis at 49 less the dashed line at 5 + 4 = 9 leaves
  // 40.
  Plot_Dimension(xc - xm, yd, xc - (four ? xi : xo), yd, 0.1, 2);
  if (four) Plot_Dimension(xc + twd / 2.0, yd, xc - twd / 2.0, yd, 0.1, -2);
  // Fasteners and backing plates at every drawn hole.
  double axes[4];
  const int n = T_Stub_Bolt_Axes(xc, xo, xi, four, lstub, axes);
  // The head bears on the backing plates, which lie on the flange.
  Element_Line_Width(1);
  for (int i = 0; i < n; ++i)
    Plot_Fastener(document, ms, axes[i], yb, &st->Bolt, tf + l.tb, 0.0, 0.0, 0.0, 1);
  for (int i = 0; i < n; ++i) {
    const bool left = axes[i] < xc;
    // Lengths from the hole edge to the flange end and to the root. With e = 30, hole 22, r = 5
    // and the axis at 49, these are 19 and 28.
    const double to_end = left ? axes[i] - h0 / 2.0 - (xc - hw) : (xc + hw) - axes[i] - h0 / 2.0;
    const double to_web = left ? (xc - twd / 2.0 - r) - (axes[i] + h0 / 2.0)
                               : (axes[i] - h0 / 2.0) - (xc + twd / 2.0 + r);
    // The callee takes the length left of the hole first, then the one on the right, so the two
    // swap on the right-hand side of the web.
    if (left)
      Plot_Backing_Plate_Section(axes[i], yt, h0, l.tb, to_end, to_web, -0.6 * ms);
    else
      Plot_Backing_Plate_Section(axes[i], yt, h0, l.tb, to_web, to_end, -0.6 * ms);
  }
}

// A band of a beam flange or stiffener with its face at yf; dashed at 0.8 r
// and solid at r from the face towards the rows. The rows lie above the
// face of a stiffener (variant 0) and of the flange at the lower edge of an
// extension (variant 2), below the tension flange (variant 1).
void Plot_Flange_Band(int variant, double xc, double yf, double band_half, double r, double x1,
                      double x2, double thickness, int slot) {
  // dir points from the face towards the rows, and the thickness goes the other way. For variant 1
  // with yf = 100, r = 10 and thickness 12 the dashed line is at 108, the solid one at 110 and the
  // far face at 88.
  const double dir = variant == 1 ? 1.0 : -1.0;
  const double yd = yf + dir * 0.8 * r, ys = yf + dir * r;
  const double yo = yf - dir * thickness;
  Element_Line_Width(1);
  Element_Line_Dashed();
  // An extension has no web crossing the band, so lines and plate run through and band_half plays
  // no part.
  if (variant == 2) {
    Plot_Line(x1, yd, xc, yd);
    Plot_Line(xc, yd, x2, yd);
  } else {
    Plot_Line(x1, yd, xc - band_half, yd);
    Plot_Line(xc + band_half, yd, x2, yd);
  }
  Element_Line_Solid();
  Element_Line_Width(2);
  if (variant == 2) {
    Plot_Line(x1, ys, xc, ys);
    Plot_Line(xc, ys, x2, ys);
    // The far face may lie above or below yf depending on dir, hence the sorting.
    Plate_Box(x1, std::fmin(yf, yo), x2, std::fmax(yf, yo), slot);
    return;
  }
  Plot_Line(x1, ys, xc - band_half - r, ys);
  // At the web the solid line turns to the face at 45 degrees, r across and r down or up. Its
  // outer end meets the solid line beside the web in the plan.
  Plot_Line(xc - band_half - r, ys, xc - band_half, yf);
  Plot_Line(xc + band_half + r, ys, xc + band_half, yf);
  Plot_Line(xc + band_half + r, ys, x2, ys);
  Plate_Box(x1, std::fmin(yf, yo), xc - band_half, std::fmax(yf, yo), slot);
  Plate_Box(xc + band_half, std::fmin(yf, yo), x2, std::fmax(yf, yo), slot);
}

// The plate is built upwards from ylow, the layout's height, and the rows are then placed
// downwards from yup. The terms that make up yup must match those used for the first and last row,
// or bands and edges no longer meet.
void Draw_Plan(T_Stub_Tension_Record *st, const T_Stub_Drawing_Layout &l, FILE *document,
               double ms) {
  const int kind = st->Stub_Kind, rows = Rows(st);
  const bool four = st->n_sr == 4;
  const double rv = l.r, twd = l.tw_drawn, p = st->p;
  const double xc = l.w0 / 2.0, ylow = l.h0;
  // The same fallback as in the layout: without a flange or stiffener nearby, two hole diameters
  // stand in for m_2.
  const double q = st->Next_To_Stiffener ? st->m_2 : 2.0 * l.hole;
  const double e1p = l.e1 > 0.1 ? l.e1 : q;
  double x1, x2, yup;
  if (kind == T_STUB_EXTENSION) {
    x1 = 0.0;
    x2 = st->Flange_Plate.l;
    yup = ylow - (l.e1 + st->m_1 + 2.0 * rv);
  } else {
    const double half = l.ee + l.m + rv + twd / 2.0;
    // The plan puts a full r between m and the web, the section 0.8 r, because the web band below
    // is 0.2 r wider on each side.
    x1 = xc - half;
    x2 = xc + half;
    yup = kind == T_STUB_COLUMN_FLANGE ? ylow - (l.e1 + (rows - 1) * p + l.e1b + rv)
                                       : ylow - (e1p + (rows - 1) * p + q + 2.0 * rv);
  }
  Element_Line_Width(2);
  Fill_Rectangle(x1, yup, x2, ylow, Sketch_Blue, Sketch_Fill_Washer);
  // Half the web plus 0.2 r. The dashed and solid lines at r and 1.2 r from the web therefore lie
  // 0.8 r and r outside the band, the same spacing that Plot_Flange_Band uses.
  const double band = (twd + 0.4 * rv) / 2.0;
  if (kind != T_STUB_EXTENSION) {
    Set_Sketch_Color(Sketch_Light_Blue);
    Plot_Set_Fill_Color(Sketch_Fill_Washer);
    Plot_Rectangle(xc - band, yup, xc + band, ylow);
    // Switches the fill off again so that it does not carry over to later shapes.
    Plot_Set_Fill_Color(0);
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Line(xc - band, yup, xc - band, ylow);
    Plot_Line(xc + band, yup, xc + band, ylow);
    if (kind == T_STUB_COLUMN_FLANGE) Plot_Line(xc - band, yup, xc + band, yup);
    Element_Line_Width(1);
    Element_Line_Dashed();
    Plot_Line(xc - twd / 2.0 - rv, yup, xc - twd / 2.0 - rv, ylow);
    Plot_Line(xc + twd / 2.0 + rv, yup, xc + twd / 2.0 + rv, ylow);
    Element_Line_Solid();
    Plot_Line(xc - twd / 2.0 - 1.2 * rv, yup, xc - twd / 2.0 - 1.2 * rv, ylow);
    Plot_Line(xc + twd / 2.0 + 1.2 * rv, yup, xc + twd / 2.0 + 1.2 * rv, ylow);
    Element_Line_Width(2);
  }
  // Row positions.
  double first = kind == T_STUB_END_PLATE ? yup + q + 2.0 * rv : yup + l.e1;
  const double last = first + (rows - 1) * p;
  // m_2 is measured to the dashed line, so the stiffener face is 0.8 r further on. What remains
  // down to ylow is 0.2 r.
  if (kind == T_STUB_COLUMN_FLANGE && st->Next_To_Stiffener)
    Plot_Flange_Band(0, xc, last + st->m_2 + 0.8 * rv, band, rv, x1, x2,
                     ylow - (last + st->m_2 + 0.8 * rv), Sketch_Light_Red);
  if (kind == T_STUB_END_PLATE && st->Next_To_Stiffener)
    Plot_Flange_Band(1, xc, first - q - 0.8 * rv, band, rv, x1, x2, 1.2 * rv, Sketch_Light_Blue);
  if (kind == T_STUB_END_PLATE) {
    Element_Line_Width(3);
    Plot_Line(x1, ylow, x2, ylow);
    Element_Line_Width(2);
  }
  if (kind == T_STUB_EXTENSION) {
    Plot_Dimension(x2, -1.2 * ms, x1, -1.2 * ms, 0.1, 2);
    Plot_Flange_Band(2, xc, first + st->m_1 + 0.8 * rv, 0.0, rv, x1, x2, 1.2 * rv,
                     Sketch_Light_Blue);
    Plot_Dimension(l.e, -0.6 * ms, 0.0, -0.6 * ms, 0.1, 2);
  }
  // Bolts row by row, numbered.
  double bx[4];
  int nb = 0;
  if (kind == T_STUB_EXTENSION) {
    bx[nb++] = x1 + l.e;
    bx[nb++] = x2 - l.e;
  } else {
    // Outer axes keep the distance e from the plate edges; the inner ones are w_2 further in.
    const double off = (x2 - x1) / 2.0 - l.e;
    bx[nb++] = xc - off;
    bx[nb++] = xc + off;
    if (four) {
      bx[nb++] = xc - off + st->w_2;
      bx[nb++] = xc + off - st->w_2;
    }
  }
  // Backing plates beside the rows of a column flange, under the bolts.
  if (kind == T_STUB_COLUMN_FLANGE && l.tb > 0.0) {
    for (int i = 0; i < rows; ++i) {
      const double y = first + i * p;
      // Neighbouring plates meet halfway between rows with a gap of 3: for p = 70 a middle plate
      // reaches 33.5 to each side of its row. The first starts at the plate edge, and the last
      // ends e1b below its row.
      const double ya = i == 0 ? yup : y - p / 2.0 + 1.5;
      const double yb2 = i == rows - 1 ? y + l.e1b : y + p / 2.0 - 1.5;
      Plot_Backing_Plate_Plan(x1, ya, xc - twd / 2.0 - 1.2 * rv, yb2);
      Plot_Backing_Plate_Plan(xc + twd / 2.0 + 1.2 * rv, ya, x2, yb2);
    }
  }
  for (int i = 0; i < rows; ++i) {
    const double y = first + i * p;
    for (int k = 0; k < nb; ++k) Plot_Fastener_Plan_View(document, ms, bx[k], y, &st->Bolt, 0);
    char text[16];
    snprintf(text, sizeof text, "%d", i + 1);
    // Numbers come after all the bolts of the row, so that no head covers them; each bolt carries
    // its row number, counted from 1.
    for (int k = 0; k < nb; ++k) {
      // A single row gets the heavy line through it below: its numbers stand
      // 1.6 mm beside that line (above a line along the row, right of one
      // through the left bolt) instead of under it.
      double tx = bx[k], ty = y;
      if (rows == 1 && kind == T_STUB_EXTENSION && k == 0)
        tx += 0.16 * ms;
      else if (rows == 1 && kind != T_STUB_EXTENSION)
        ty -= 0.16 * ms;
      Plot_Text_Centered_Rotated(tx, ty, text);
    }
  }
  // Dimensions on the left line.
  const double xd = -0.6 * ms;
  if (kind == T_STUB_COLUMN_FLANGE) {
    Plot_Dimension(xd, yup, xd, first, 0.1, 2);
    // Does nothing for a single row, which has no pitch to show.
    for (int i = 1; i < rows; ++i)
      Plot_Dimension(xd, first + (i - 1) * p, xd, first + i * p, 0.1, 2);
    if (st->Next_To_Stiffener) Plot_Dimension(xd, last, xd, last + st->m_2, 0.1, 2);
  } else if (kind == T_STUB_END_PLATE) {
    if (st->Next_To_Stiffener) Plot_Dimension(xd, first - q, xd, first, 0.1, 2);
    for (int i = 1; i < rows; ++i)
      Plot_Dimension(xd, first + (i - 1) * p, xd, first + i * p, 0.1, 2);
    Plot_Dimension(xd, last, xd, ylow, 0.1, 2);
  } else {
    Plot_Dimension(xd, yup, xd, first, 0.1, 2);
    Plot_Dimension(xd, first, xd, first + st->m_1, 0.1, 2);
  }
  // The plate outline once more; a single row gets the heavy grey line.
  Element_Line_Width(1);
  Element_Line_Dash_Dotted();
  // Drawn again because bands and backing plates have been filled over parts of the edge.
  Plot_Rectangle_Lines(x1, yup, x2, ylow);
  Element_Line_Width(3);
  Set_Sketch_Color(Sketch_Grey);
  if (rows == 1) {
    if (kind == T_STUB_EXTENSION)
      Plot_Line(bx[0], yup - 0.3 * rv, bx[0], ylow + 0.3 * rv);
    else
      Plot_Line(x1 - 0.3 * rv, first, x2 + 0.3 * rv, first);
  }
  // Colour and dash style have to be put back here, since Close_Block resets only the line width.
  Set_Sketch_Color(Sketch_Line_Color);
  Element_Line_Width(1);
  Element_Line_Solid();
}

} // namespace

// a is the model length of one paper unit and only places the dimensions. The order is washer,
// head, then the dashed shank circle, each over the one before.
void Plot_Fastener_Plan_View(FILE *document, double a, double x, double y, Bolt_Record *bolt,
                             int with_dimensions) {
  (void)document;
  if (!bolt) return;
  Element_Line_Width(Fastener_Detail ? 2 : 1);
  const double de = bolt->e, dp = bolt->d_p;
  if (bolt->Washers == 2 && bolt->t_p > 0.001) {
    Set_Sketch_Color(Sketch_Brown);
    Plot_Set_Fill_Color(Sketch_Fill_Marked);
    // The circle gets the whole diameter, in line with the dimension spanning dp / 2 to either
    // side.
    Plot_Filled_Circle(x, y, dp);
    Plot_Set_Fill_Color(0);
    Set_Sketch_Color(Sketch_Line_Color);
    Plot_Arc(x, y, dp, 0.0, 360.0);
    if (with_dimensions)
      Plot_Dimension(x + a + de / 2.0, y - dp / 2.0, x + a + de / 2.0, y + dp / 2.0, 0.1, 2);
  }
  double hx[6], hy[6];
  for (int i = 0; i < 6; ++i) {
    // Corners lie e / 2 from the centre, starting at 180 degrees, so two of them fall on the
    // horizontal axis and the dimension over x - e / 2 to x + e / 2 touches both. With e = 30 the
    // others are at x ± 7.5 and y ± 13.
    const double angle = (180.0 - 60.0 * i) * Pi / 180.0;
    hx[i] = x + de / 2.0 * std::cos(angle);
    hy[i] = y + de / 2.0 * std::sin(angle);
  }
  Fill_Element_Polygon(6, hx, hy, Sketch_Green, Sketch_Fill_Section);
  Plot_Polyline(6, hx, hy);
  if (with_dimensions)
    Plot_Dimension(x + de / 2.0, y + a / 2.0 + de / 2.0, x - de / 2.0, y + a / 2.0 + de / 2.0, 0.1,
                   2);
  Element_Line_Width(1);
  Element_Line_Dashed();
  Plot_Arc(x, y, bolt->d, 0.0, 360.0);
  Element_Line_Solid();
}

// The shape is the corner point followed by nine arc points in steps of 11.25 degrees, a quarter
// circle in all. Side 0 lies right of the web, any other value left of it.
void Plot_Root_Fillet(int side, int fill_index, int color_slot, double x, double y, double r) {
  double px[10], py[10];
  px[0] = x;
  py[0] = y;
  const double cx = side == 0 ? x + r : x - r, cy = y - r;
  for (int i = 0; i < 9; ++i) {
    // Side 0: from (x + r, y) to (x, y - r); else from (x, y - r) to (x - r, y).
    const double deg = side == 0 ? 90.0 + 11.25 * i : 11.25 * i;
    const double rad = deg * Pi / 180.0;
    px[i + 1] = cx + r * std::cos(rad) * (side == 0 ? 1.0 : 1.0);
    py[i + 1] = cy + r * std::sin(rad);
  }
  Fill_Element_Polygon(10, px, py, color_slot, fill_index);
  // Starts at 1 to draw the arc alone; the two straight legs border on web and flange and get no
  // line.
  for (int i = 1; i < 9; ++i) Plot_Line(px[i], py[i], px[i + 1], py[i + 1]);
}

void Plot_Backing_Plate_Plan(double x1, double y1, double x2, double y2) {
  Element_Line_Width(2);
  Fill_Rectangle(x1, y1, x2, y2, Sketch_Olive, Sketch_Fill_Washer);
  double x[5] = {x1, x2, x2, x1, x1};
  double y[5] = {y1, y1, y2, y2, y1};
  Plot_Polyline(5, x, y);
  // The width is 1 on return, whatever it was before, so a caller that needs a heavier line sets
  // it again.
  Element_Line_Width(1);
}

// Despite the names, outward is the length to the left of the hole and inward the one to the
// right. Without a backing plate nothing is plotted, but the line width still ends at 1.
void Plot_Backing_Plate_Section(double x, double y, double hole, double tb, double outward,
                                double inward, double dimension_x) {
  Element_Line_Width(2);
  if (tb > 0.001) {
    Plate_Box(x + hole / 2.0, y - tb, x + hole / 2.0 + inward, y, Sketch_Olive);
    Plate_Box(x - hole / 2.0 - outward, y - tb, x - hole / 2.0, y, Sketch_Olive);
    Plot_Dimension(dimension_x, y - tb, dimension_x, y, 0.1, -2);
  }
  Element_Line_Width(1);
}

// Returns 1 without touching the layout if a pointer is null, otherwise 0. The fields build on
// each other: hole is needed for e1, e1 for e1b, and these for the overall sizes.
int Calc_T_Stub_Tension_Layout(const T_Stub_Tension_Record *st, T_Stub_Drawing_Layout *l) {
  if (!st || !l) return 1;
  const int kind = st->Stub_Kind, rows = Rows(st);
  const bool four = st->n_sr == 4;
  const double tf = st->Flange_Plate.t, m = st->m;
  // rs goes into the overall sizes, r into the drawn shapes. With m = 60 and tf = 15 they are 5
  // and 10; for small m both are m / 6.
  l->rs = std::fmin(m / 6.0, tf / 3.0);
  l->r = std::fmin(m / 6.0, 2.0 * tf / 3.0);
  l->hole = st->Bolt.d + 2.0 * Clearance(st->Bolt);
  l->e = st->e;
  l->m = m;
  l->e1 = st->e_1;
  // A missing edge distance becomes two hole diameters, 44 for a hole of 22; an extension keeps
  // its own value.
  if (l->e1 < 0.01 && kind != T_STUB_EXTENSION) l->e1 = 2.0 * l->hole;
  // Zero also stands for no backing plates, as with four bolts per row, and the drawing code tests
  // only this value.
  l->tb = (st->n_sr == 2 && st->Backing_Plates) ? st->t_bp : 0.0;
  const double tw = kind == T_STUB_EXTENSION ? st->Stiffener_Plate.t : st->t_w;
  if (four && tw > 0.1) {
    l->tw_size = tw + 2.0 * l->rs;
    l->tw_drawn = tw;
  } else {
    // Without a usable web thickness the width follows from the flange: tf = 15 and r = 10 give 30
    // overall and 10 drawn. As r is at most 2/3 tf, the drawn web keeps a positive width.
    l->tw_size = 2.0 * tf;
    l->tw_drawn = 2.0 * (tf - l->r);
  }
  l->ee = four ? st->e + st->w_2 : st->e;
  const Bolt_Record &b = st->Bolt;
  l->w1 = kind == T_STUB_EXTENSION ? 2.0 * (st->e_1 + st->m_1) + l->tw_size
                                   : 2.0 * (l->ee + m) + l->tw_size;
  l->h1 = 3.0 * (b.t_p + b.t_k) + tf + (kind == T_STUB_COLUMN_FLANGE ? 3.0 * l->tb : 0.0);
  l->e1b = st->Next_To_Stiffener ? st->m_2 : l->e1;
  if (kind == T_STUB_COLUMN_FLANGE) {
    l->w0 = l->w1;
    l->h0 = (rows - 1) * st->p + l->rs + l->e1 + l->e1b;
  } else if (kind == T_STUB_END_PLATE) {
    const double q = st->Next_To_Stiffener ? st->m_2 : 2.0 * l->hole;
    const double e1p = l->e1 > 0.1 ? l->e1 : q;
    l->w0 = l->w1;
    l->h0 = (rows - 1) * st->p + 2.0 * l->rs + e1p + q;
  } else {
    l->w0 = st->Flange_Plate.l;
    l->h0 = st->e_1 + st->m_1 + 2.0 * l->rs;
  }
  // With a given effective length there is no plan to size, so the section alone decides the
  // scale.
  if (st->Leff_Given) l->w0 = l->h0 = 0.0;
  return 0;
}

void Draw_T_Stub_Tension(T_Stub_Tension_Record *st, FILE *document, double scale, int view) {
  if (!st) return;
  if (st->Leff_Given && view == 0) return;
  // All refusals come before the block is opened, so a rejected record leaves no empty drawing
  // behind.
  if (Check_T_Stub_Flange_Length(st, nullptr, 0)) return;
  T_Stub_Drawing_Layout l;
  Calc_T_Stub_Tension_Layout(st, &l);
  Init_Sketch_Colors();
  const bool extension_plan = view == 0 && st->Stub_Kind == T_STUB_EXTENSION;
  const double k = extension_plan ? 1.2 : 0.0;
  // A given scale of 5 makes s = 0.02 and ms = 50, so an offset of 0.6 ms is 30 in the model.
  // Otherwise the larger of section and plan is fitted, not just the view being drawn.
  const double s = scale > 0.001 ? 0.1 / scale
                                 : Calc_Drawing_Scale(std::fmax(l.w0, l.w1), std::fmax(l.h0, l.h1),
                                                      14.0, 21.2 - k, 1);
  const double ms = 1.0 / s;
  const double w = view == 1 ? l.w1 : l.w0, h = view == 1 ? l.h1 : l.h0;
  // The extension plan carries two dimension lines above the plate, at 0.6 and 1.2 ms, and needs
  // the taller margin.
  const double kt = extension_plan ? 1.6 : 0.4;
  // The section's nut hangs below the flange: the window reaches below it
  // even when a fitted scale leaves a margin smaller than the nut.
  double below = 0.4 * ms;
  if (view == 1) {
    const Bolt_Record &b = st->Bolt;
    // With t_m = 18, t_p = 3, two washers and ms = 10 this is 25, well over the usual margin of 4.
    const double nut = b.t_m + b.t_p + (b.Washers == 2 ? b.t_p : 0.0) + 0.1 * ms;
    if (nut > below) below = nut;
  }
  Open_Block(document, -ms, h + below, w + ms, -kt * ms, s);
  if (view == 1 && scale > 0.001) Plot_Element_Scale_Label(-ms, -kt * ms, s, scale);
  if (view == 1)
    Draw_Section(st, l, document, ms);
  else
    Draw_Plan(st, l, document, ms);
  Close_Block(document);
}

void Draw_T_Stub_Compression(T_Stub_Compression_Record *st, FILE *document, double scale) {
  if (!st) return;
  if (Check_T_Stub_Compression(st, nullptr, 0, 0)) return;
  const double t = st->Plate.t, c1 = st->c_1, ts = st->t_s;
  const bool base = Is_T_Stub_Compression_Base_Plate(st);
  // A base plate is drawn over its full length and c2 is what c1 and the web leave: 300 - (80 +
  // 20) = 200. Otherwise the effective width is drawn with the record's own c_2.
  const double lp = base ? st->Plate.l : st->b_eff;
  const double c2 = base ? st->Plate.l - (c1 + ts) : st->c_2;
  // The height is 1.2 t of column part above the plate of thickness t.
  const double W = base ? st->Plate.l : c1 + st->c_2 + ts, H = 2.2 * t;
  Init_Sketch_Colors();
  const bool label = scale > 0.001;
  const double s = label ? 0.1 / scale : Calc_Drawing_Scale(W, H, 14.0, 20.6, 1);
  const double ms = 1.0 / s;
  Open_Block(document, -ms, H + 0.4 * ms, W + ms, -ms, s);
  if (label) Plot_Element_Scale_Label(-ms, -ms, s, scale);
  const double xl = W / 2.0 - lp / 2.0, xr = W / 2.0 + lp / 2.0;
  // The column part takes what c1 and c2 leave of the drawn plate; in the base plate example it
  // runs from 80 to 100.
  const double xa = xl + c1, xb = xr - c2;
  Element_Line_Width(2);
  // The bearing surface.
  Fill_Rectangle(-0.6 * ms, H, W + 0.6 * ms, H, Sketch_Grey, Sketch_Fill_Marked);
  Plot_Line(-0.6 * ms, H, W + 0.6 * ms, H);
  // The column part with its welds, and the plate.
  Fill_Rectangle(xa, 0.0, xb, 1.2 * t, Sketch_Light_Blue, Sketch_Fill_Washer);
  Plot_Line(xa, 0.0, xa, 1.2 * t);
  Plot_Line(xb, 0.0, xb, 1.2 * t);
  const double leg = t / 4.0;
  // One weld on each outer face of the column part, its triangle pointing away from it.
  for (int side = -1; side <= 1; side += 2) {
    const double xf = side < 0 ? xa : xb;
    double x[3] = {xf, xf + side * leg, xf};
    double y[3] = {1.2 * t - leg, 1.2 * t, 1.2 * t};
    Fill_Element_Polygon(3, x, y, Sketch_Blue, Sketch_Fill_Washer);
    Plot_Polyline(3, x, y);
  }
  Plate_Box(xl, 1.2 * t, xr, 2.2 * t, Sketch_Blue);
  Plot_Dimension(-0.6 * ms, 1.2 * t, -0.6 * ms, 2.2 * t, 0.1, 2);
  Plot_Dimension(xa, 0.0, xl, 0.0, 0.1, 2);
  Plot_Dimension(xr, 0.0, xb, 0.0, 0.1, 2);
  Plot_Dimension(xb, 0.0, xa, 0.0, 0.1, 2);
  Plot_Dimension(xr, -0.6 * ms, xl, -0.6 * ms, 0.1, 2);
  Close_Block(document);
}

// Returns the number of axes written: 2 or 4, for an L-stub 1 or 2, as only the left ones exist.
// Outer axes come before inner ones, and entries past the count stay unset. With xc = 79 and outer
// = 49 the first two are 30 and 128.
int T_Stub_Bolt_Axes(double xc, double outer, double inner, int four, int lstub, double axes[4]) {
  int n = 0;
  axes[n++] = xc - outer;
  if (!lstub) axes[n++] = xc + outer;
  if (four) {
    axes[n++] = xc - inner;
    if (!lstub) axes[n++] = xc + inner;
  }
  return n;
}
