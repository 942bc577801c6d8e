// Draws the pictures of the list font, the symbol files <name>.ocm that the
// output list shows through the graphic record 27 (format in
// platform/oliview/olisymbol.h), with the program's own drawing layer:
// the sign-convention pictures beside the internal forces and the bracket
// loads ("kos_lasten*"), the pictures of the design forces
// ("schnittgroessen_*"), the logo of the user comments and the diameter
// glyph. Run by the build (target symbol_data):
//   gen_symbols <picture folder>            (the build's share/trelix/env/EXEC/FONT)
//
// Every member end shows the positive directions of the forces that act on
// it at its cut, N in red, V in blue and M in green:
// - EN 1993-1-8 (names ending in _0, the design forces): N is compression
//   (the arrow points away from the joint into the member); a beam on the
//   right and an upper column turn V counter-clockwise from the member's
//   direction and M counter-clockwise; a beam on the left and a lower
//   column are their mirror images.
// - Statics (names ending in _1, and the brackets' node forces _e): N is
//   tension (the arrow points towards the joint); with x to the right (up
//   for columns) and z downwards (to the right), positive V points along +z
//   and positive M stretches the +z side on a member's positive face; at
//   the right beam's end, its negative face, V points up and M turns
//   clockwise.
// These are the conventions of the load table: between the two, N and M
// change sign at every member end, V at the left beam and the lower column.
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "zeklib/zeksave.h"

namespace {

const double PI = 3.14159265358979323846;
const char MARK = '\xCE';  // markup lead of the list font
const char ALPHA = '\xBA'; // α of the list font
const char DELTA = '\xA3'; // Δ of the list font

struct Pt {
  double x, y;
};

Pt Add(Pt a, Pt b) {
  return {a.x + b.x, a.y + b.y};
}
Pt Sub(Pt a, Pt b) {
  return {a.x - b.x, a.y - b.y};
}
Pt Mul(Pt a, double k) {
  return {a.x * k, a.y * k};
}
// The direction turned counter-clockwise by 90 degrees.
Pt Left_Of(Pt u) {
  return {-u.y, u.x};
}
Pt Dir(double degrees) {
  return {std::cos(degrees * PI / 180.0), std::sin(degrees * PI / 180.0)};
}
Pt At(Pt p, Pt u, double along, double across = 0.0) {
  return Add(p, Add(Mul(u, along), Mul(Left_Of(u), across)));
}

struct Rgb {
  int r, g, b;
};

const Rgb STEEL_FILL = {214, 220, 230};
const Rgb STEEL_EDGE = {80, 90, 110};
const Rgb GHOST_EDGE = {140, 140, 150};
const Rgb PLATE_FILL = {120, 130, 150};
const Rgb AXIS = {110, 110, 110};
const Rgb N_COLOUR = {200, 0, 0};
const Rgb V_COLOUR = {0, 60, 200};
const Rgb M_COLOUR = {0, 130, 0};
const Rgb DIM = {40, 40, 40};
const Rgb NOTE = {110, 110, 110};
const Rgb BLACK = {0, 0, 0};

enum { FILL_SOLID = 64, FILL_NONE = -1 };
enum { DASH_SOLID = 0, DASH_DOTTED = 2, DASH_AXIS = 3 };

const double EDGE_WIDTH = 0.012;
const double ARROW_WIDTH = 0.016;
const double THIN_WIDTH = 0.008;
const double LABEL_HEIGHT = 0.2;
const double NOTE_HEIGHT = 0.15;
const double DIM_HEIGHT = 0.17;
const double HEAD_LENGTH = 0.11, HEAD_HALF = 0.04;

// ---- The picture being drawn ----------------------------------------------

// Box of the picture and the placement of the drawing in it: every point p
// of the drawing stands at A p + t in the box. The left-hand pictures are
// the mirror images of the right-hand ones (x to w - x), and a joint drawn
// as its calculation model can be turned back into its real position.
struct Canvas {
  double w, h;
  double a, b, c, d; // A
  double tx, ty;
};
Canvas Cur = {1, 1, 1, 0, 0, 1, 0, 0};

void Place_Identity(void) {
  Cur.a = Cur.d = 1.0;
  Cur.b = Cur.c = 0.0;
  Cur.tx = Cur.ty = 0.0;
}

void Place_Mirrored(void) {
  Place_Identity();
  Cur.a = -1.0;
  Cur.tx = Cur.w;
}

Pt Map(Pt p) {
  return {Cur.a * p.x + Cur.b * p.y + Cur.tx, Cur.c * p.x + Cur.d * p.y + Cur.ty};
}
Pt Map_Direction(Pt u) {
  return {Cur.a * u.x + Cur.b * u.y, Cur.c * u.x + Cur.d * u.y};
}

void Colour(Rgb c) {
  Plot_Set_RGB_Color(c.r, c.g, c.b);
}

void Pen(Rgb c, double width, int dash = DASH_SOLID) {
  Colour(c);
  Plot_Set_Line_Width(width);
  Plot_Set_Dash(dash);
}

void Line(Pt a, Pt b) {
  a = Map(a);
  b = Map(b);
  Plot_Line(a.x, a.y, b.x, b.y);
}

void Chain(const std::vector<Pt> &points, int closed) {
  for (size_t i = 0; i + 1 < points.size(); ++i) Line(points[i], points[i + 1]);
  if (closed && points.size() > 2) Line(points.back(), points.front());
}

void Fill(const std::vector<Pt> &points, Rgb c) {
  std::vector<double> x, y;
  for (Pt p : points) {
    p = Map(p);
    x.push_back(p.x);
    y.push_back(p.y);
  }
  Colour(c);
  Plot_Set_Fill_Color(FILL_SOLID);
  Plot_Filled_Polygon(static_cast<int>(x.size()), x.data(), y.data());
}

// A text at a point of the box itself (not of the drawing). Vertical
// alignment: PLOT_V_*; horizontal -1 left, 0 centre, 1 right of the point.
void Box_Text(Pt p, const std::string &text, int vertical, int horizontal, Rgb c, double height) {
  const int h = horizontal < 0 ? PLOT_H_LEFT : (horizontal > 0 ? PLOT_H_RIGHT : PLOT_H_CENTRE);
  Colour(c);
  Plot_Set_Text_Height(height);
  Plot_Text_Aligned(p.x, p.y, vertical, h, "%s", text.c_str());
}

// Horizontal alignment of a text standing in direction d from its point.
int Align_Towards(Pt d) {
  if (d.x > 0.35) return -1;
  if (d.x < -0.35) return 1;
  return 0;
}
int Vertical_Towards(Pt d) {
  if (d.y > 0.35) return PLOT_V_BOTTOM;
  if (d.y < -0.35) return PLOT_V_TOP;
  return PLOT_V_MIDDLE;
}

// A label of the drawing at p, standing away from it in direction d.
void Label_At(Pt p, Pt d, const std::string &text, Rgb c, double height = LABEL_HEIGHT) {
  const Pt box_d = Map_Direction(d);
  Box_Text(Map(p), text, Vertical_Towards(box_d), Align_Towards(box_d), c, height);
}

// "main" with the index below it, in the list font's markup.
std::string Sub(const char *main, const std::string &index) {
  if (index.empty()) return main;
  return std::string(main) + MARK + '\\' + index + MARK + 'r';
}

// ---- Members -------------------------------------------------------------

// A member's side view between a and b on its axis: light steel with its
// flanges, or only a dashed outline where a joint may have the member or
// not. The ends named open are left without an edge (the member goes on,
// or meets another one there).
enum { MEMBER_SOLID = 0, MEMBER_GHOST = 1 };
void Member(Pt a, Pt b, double depth, int style, int open_a, int open_b) {
  Pt u = Sub(b, a);
  const double length = std::hypot(u.x, u.y);
  u = Mul(u, 1.0 / length);
  const double half = 0.5 * depth, flange = std::fmin(0.05, 0.16 * depth);
  const Pt a1 = At(a, u, 0, half), a2 = At(a, u, 0, -half);
  const Pt b1 = At(b, u, 0, half), b2 = At(b, u, 0, -half);
  if (style == MEMBER_SOLID) {
    Fill({a1, b1, b2, a2}, STEEL_FILL);
    Pen(STEEL_EDGE, THIN_WIDTH);
    Line(At(a, u, 0, half - flange), At(b, u, 0, half - flange));
    Line(At(a, u, 0, flange - half), At(b, u, 0, flange - half));
    Pen(STEEL_EDGE, EDGE_WIDTH);
  } else {
    Pen(GHOST_EDGE, EDGE_WIDTH, DASH_DOTTED);
  }
  Line(a1, b1);
  Line(a2, b2);
  if (!open_a) Line(a1, a2);
  if (!open_b) Line(b1, b2);
  Plot_Set_Dash(DASH_SOLID);
}

// The break line across a member that goes on beyond the picture.
void Break_Mark(Pt at, Pt u, double depth) {
  const double half = 0.5 * depth + 0.04;
  Pen(STEEL_EDGE, THIN_WIDTH);
  Chain({At(at, u, 0, half), At(at, u, 0, 0.25 * half), At(at, u, 0.05, 0.1 * half),
         At(at, u, -0.05, -0.1 * half), At(at, u, 0, -0.25 * half), At(at, u, 0, -half)},
        0);
}

void System_Axis(Pt a, Pt b) {
  Pen(AXIS, THIN_WIDTH, DASH_AXIS);
  Line(a, b);
  Plot_Set_Dash(DASH_SOLID);
}

void Node_Dot(Pt p) {
  Colour(BLACK);
  std::vector<Pt> ring;
  for (int k = 0; k < 16; ++k) ring.push_back(At(p, Dir(22.5 * k), 0.035));
  Fill(ring, BLACK);
}

// A plate seen from its edge: the end plate or the column flange of a
// connection, thickness t from a along the direction u, length across.
void Plate(Pt a, Pt u, double t, double length) {
  const double half = 0.5 * length;
  Fill({At(a, u, 0, half), At(a, u, t, half), At(a, u, t, -half), At(a, u, 0, -half)}, PLATE_FILL);
}

// ---- Forces ----------------------------------------------------------------

void Arrow_Head(Pt tip, Pt u, Rgb c) {
  Fill({tip, At(tip, u, -HEAD_LENGTH, HEAD_HALF), At(tip, u, -HEAD_LENGTH, -HEAD_HALF)}, c);
}

// A straight force arrow from tail to tip.
void Arrow(Pt tail, Pt tip, Rgb c) {
  Pt u = Sub(tip, tail);
  const double length = std::hypot(u.x, u.y);
  u = Mul(u, 1.0 / length);
  Pen(c, ARROW_WIDTH);
  Line(tail, At(tip, u, -0.6 * HEAD_LENGTH));
  Arrow_Head(tip, u, c);
}

// A moment arrow: three quarters of a circle round centre, open towards
// the direction gap, turning counter-clockwise (ccw 1) or clockwise.
void Moment_Arrow(Pt centre, double r, Pt gap, int ccw, Rgb c) {
  const double g = std::atan2(gap.y, gap.x);
  const double a0 = ccw ? g + 0.25 * PI : g - 0.25 * PI;
  const double sweep = ccw ? 1.5 * PI : -1.5 * PI;
  std::vector<Pt> arc;
  const int steps = 24;
  // The last piece is covered by the head.
  const double stop = 1.0 - 0.6 * HEAD_LENGTH / (r * 1.5 * PI);
  for (int i = 0; i <= steps; ++i) {
    const double t = a0 + sweep * stop * i / steps;
    arc.push_back(Add(centre, Mul(Dir(t * 180.0 / PI), r)));
  }
  Pen(c, ARROW_WIDTH);
  Chain(arc, 0);
  const double end = a0 + sweep;
  const Pt tip = Add(centre, Mul(Dir(end * 180.0 / PI), r));
  // The head follows the circle: aimed along the chord of its length.
  const double back = HEAD_LENGTH / r;
  const Pt base = Add(centre, Mul(Dir((end - (ccw ? back : -back)) * 180.0 / PI), r));
  Pt chord = Sub(tip, base);
  chord = Mul(chord, 1.0 / std::hypot(chord.x, chord.y));
  Arrow_Head(tip, chord, c);
}

// Signs of the positive directions at a member end: n +1 along the
// member's direction u (away from the joint), v +1 along u turned
// counter-clockwise, m +1 counter-clockwise.
struct Convention {
  int n, v, m;
};
// EN 1993-1-8: family A are the right beam and the upper column (and every
// member drawn as their turned image), family B the left beam and the lower
// column.
const Convention EC3_A = {1, 1, 1};
const Convention EC3_B = {1, -1, -1};
const Convention STATICS_A = {-1, 1, -1};
const Convention STATICS_B = {-1, 1, 1};

// Where the arrows of one member end stand, measured from the cut along
// the member's direction: N from n0 to n1, V crossing the axis at v_at with
// its tail v_length away, M round m_at with radius m_r. The labels stand on
// the side given (+1 left of u, -1 right of it), V's label at its tail.
struct Force_Layout {
  double n0 = 0.05, n1 = 0.5;
  double v_at = 0.72, v_length = 0.42;
  double m_at = 1.12, m_r = 0.16;
  int n_side = 1, m_side = 1; // 0: N's label on the axis behind the arrow
  double label_gap = 0.12;    // from the member's edge
  double half_depth = 0.15;
  int show_n = 1, show_v = 1, show_m = 1;
};

void Member_Forces(Pt cut, Pt u, Convention k, const std::string &tag, const Force_Layout &l) {
  const Pt across = Left_Of(u);
  if (l.show_n) {
    const Pt a = At(cut, u, l.n0), b = At(cut, u, l.n1);
    if (k.n > 0)
      Arrow(a, b, N_COLOUR);
    else
      Arrow(b, a, N_COLOUR);
    if (l.n_side == 0) {
      Label_At(At(cut, u, l.n1 + 0.04), u, Sub("N", tag), N_COLOUR);
    } else {
      const Pt side = Mul(across, l.n_side);
      const Pt p = Add(At(cut, u, 0.5 * (l.n0 + l.n1)), Mul(side, l.half_depth + l.label_gap));
      Label_At(p, side, Sub("N", tag), N_COLOUR);
    }
  }
  if (l.show_v) {
    const Pt tip = At(cut, u, l.v_at);
    const Pt v = Mul(across, k.v);
    const Pt tail = Sub(tip, Mul(v, l.v_length));
    Arrow(tail, tip, V_COLOUR);
    const Pt d = Mul(v, -1.0);
    Label_At(Add(tail, Mul(d, 0.05)), d, Sub("V", tag), V_COLOUR);
  }
  if (l.show_m) {
    const Pt centre = At(cut, u, l.m_at);
    const Pt side = Mul(across, l.m_side);
    // The arc opens towards the joint, so that it reads as acting at the cut.
    Moment_Arrow(centre, l.m_r, Mul(u, -1.0), k.m > 0, M_COLOUR);
    Label_At(Add(centre, Mul(side, l.m_r + 0.06)), side, Sub("M", tag), M_COLOUR);
  }
}

// A dimension line between a and b, offset across, with its text beside it.
void Dimension(Pt a, Pt b, double offset, const std::string &text, int text_side = 1) {
  Pt u = Sub(b, a);
  const double length = std::hypot(u.x, u.y);
  u = Mul(u, 1.0 / length);
  const Pt n = Left_Of(u);
  const Pt a1 = Add(a, Mul(n, offset)), b1 = Add(b, Mul(n, offset));
  Pen(DIM, THIN_WIDTH);
  const double over = offset > 0 ? 0.04 : -0.04;
  Line(Add(a, Mul(n, 0.5 * offset)), Add(a1, Mul(n, over)));
  Line(Add(b, Mul(n, 0.5 * offset)), Add(b1, Mul(n, over)));
  Line(a1, b1);
  // End marks: short slashes as on the joint sketches.
  const Pt slash = Mul(Add(u, n), 0.035);
  Line(Sub(a1, slash), Add(a1, slash));
  Line(Sub(b1, slash), Add(b1, slash));
  const Pt side = Mul(n, offset >= 0 ? text_side : -text_side);
  const Pt mid = Mul(Add(a1, b1), 0.5);
  Label_At(Add(mid, Mul(side, 0.05)), side, text, DIM, DIM_HEIGHT);
}

// The arc of an angle between two directions (degrees, counter-clockwise
// from the first) round centre, with its name beyond the arc.
void Angle_Mark(Pt centre, double r, double from, double to, const std::string &text) {
  Pen(DIM, THIN_WIDTH);
  std::vector<Pt> arc;
  for (int i = 0; i <= 12; ++i) arc.push_back(At(centre, Dir(from + (to - from) * i / 12.0), r));
  Chain(arc, 0);
  const Pt d = Dir(0.5 * (from + to));
  Label_At(At(centre, d, r + 0.05), d, text, DIM, DIM_HEIGHT);
}

// The convention the picture shows, in small grey text in a lower corner
// of the box.
void Note(int right, const std::string &text) {
  Box_Text({right ? Cur.w - 0.05 : 0.05, 0.05}, text, PLOT_V_BOTTOM, right ? 1 : -1, NOTE,
           NOTE_HEIGHT);
}

// ---- Writing one picture -------------------------------------------------

typedef void (*Draw_Fn)(void);

struct Picture {
  const char *name;
  double w, h;
  int mirror;
  Draw_Fn draw;
};

struct Write_Context {
  const Picture *picture;
};

int Write_Picture(FILE *file, void *context) {
  const Picture *p = static_cast<Write_Context *>(context)->picture;
  Reset_Plot_State();
  Cur.w = p->w;
  Cur.h = p->h;
  if (p->mirror)
    Place_Mirrored();
  else
    Place_Identity();
  Plot_Open_Grafic(file, 0.0, 0.0, p->w, p->h, 1.0, 1.0, 0.0, nullptr);
  Plot_Set_Extended_Records(1);
  p->draw();
  Fprintf_Checked(file, " -1\n");
  Oli_Graphic_File = nullptr;
  return ferror(file) ? 1 : 0;
}

// ---- Sign-convention pictures of the internal forces -----------------------
//
// They stand beside the heading of their table, which may run on under
// them: their top 0.45 cm stays empty.

double Kos_Top(void) {
  return Cur.h - 0.45;
}

const double BEAM_DEPTH = 0.3, COLUMN_DEPTH = 0.32;

// The beam-to-column joint in the window of the internal forces: the
// column's axis, the beam's axis and the extent of the members.
struct Joint_Frame {
  double column_x, beam_y;
  double left, right, bottom, top;
};

// Along a beam N's label stands on the axis behind the arrow, so that the
// corners at the node stay free for the column's shear arrows.
Force_Layout Beam_Layout(void) {
  Force_Layout l;
  l.half_depth = 0.5 * BEAM_DEPTH;
  l.n0 = 0.05;
  l.n1 = 0.42;
  l.n_side = 0;
  l.v_at = 0.92;
  l.m_at = 1.3;
  return l;
}

// Along a column V comes first: its label then stands clear of the beams'.
// A short column end gets shorter arrows.
Force_Layout Column_Layout(double room) {
  Force_Layout l;
  l.half_depth = 0.5 * COLUMN_DEPTH;
  l.v_length = 0.34;
  if (room < 0.95) {
    l.v_at = 0.12;
    l.n0 = 0.26;
    l.n1 = 0.5;
    l.m_r = 0.1;
  } else {
    l.v_at = 0.15;
    l.n0 = 0.32;
    l.n1 = 0.62;
    l.m_r = 0.12;
  }
  l.m_at = std::fmin(0.8, room - l.m_r - 0.04);
  return l;
}

enum { HAS_RIGHT = 1, HAS_LEFT = 2, HAS_UPPER = 4, LEFT_GHOST = 8 };

// Column through the joint (or ending at the beam's top without an upper
// column), beams on the sides the flags name.
void Draw_Beam_Column(const Joint_Frame &f, int members) {
  const double half_c = 0.5 * COLUMN_DEPTH, half_b = 0.5 * BEAM_DEPTH;
  const double column_top = (members & HAS_UPPER) ? f.top : f.beam_y + half_b;
  Member({f.column_x, f.bottom}, {f.column_x, column_top}, COLUMN_DEPTH, MEMBER_SOLID, 1,
         (members & HAS_UPPER) ? 1 : 0);
  Break_Mark({f.column_x, f.bottom}, {0, 1}, COLUMN_DEPTH);
  if (members & HAS_UPPER) Break_Mark({f.column_x, f.top}, {0, 1}, COLUMN_DEPTH);
  if (members & HAS_RIGHT) {
    Member({f.column_x + half_c, f.beam_y}, {f.right, f.beam_y}, BEAM_DEPTH, MEMBER_SOLID, 1, 1);
    Break_Mark({f.right, f.beam_y}, {1, 0}, BEAM_DEPTH);
  }
  if (members & HAS_LEFT) {
    const int ghost = (members & LEFT_GHOST) ? MEMBER_GHOST : MEMBER_SOLID;
    Member({f.column_x - half_c, f.beam_y}, {f.left, f.beam_y}, BEAM_DEPTH, ghost, 1, ghost);
    if (!ghost) Break_Mark({f.left, f.beam_y}, {1, 0}, BEAM_DEPTH);
  }
  System_Axis({f.column_x, f.bottom + 0.02}, {f.column_x, column_top - 0.02});
  System_Axis({(members & HAS_LEFT) ? f.left : f.column_x - half_c - 0.1, f.beam_y},
              {(members & HAS_RIGHT) ? f.right : f.column_x + half_c + 0.1, f.beam_y});
}

struct Joint_Forces {
  int right, left, lower, upper; // member ends that carry forces
  int statics;
  const char *tag_right, *tag_left;
};

// The column's N and M labels stand on the side without a beam, left of
// the column when both sides have one.
void Draw_Joint_Forces(const Joint_Frame &f, const Joint_Forces &jf) {
  const int column_labels = jf.left && !jf.right ? 1 : -1; // +1 right of the column
  const double half_c = 0.5 * COLUMN_DEPTH, half_b = 0.5 * BEAM_DEPTH, gap = 0.05;
  const Convention a = jf.statics ? STATICS_A : EC3_A;
  const Convention b = jf.statics ? STATICS_B : EC3_B;
  if (jf.right) {
    Force_Layout l = Beam_Layout();
    const double room = f.right - (f.column_x + half_c);
    l.m_at = std::fmin(l.m_at, room - 0.28);
    Member_Forces({f.column_x + half_c + gap, f.beam_y}, {1, 0}, a, jf.tag_right, l);
  }
  if (jf.left) {
    Force_Layout l = Beam_Layout();
    const double room = (f.column_x - half_c) - f.left;
    l.m_at = std::fmin(l.m_at, room - 0.28);
    // M's label above the beam: the left of u = (-1, 0) is below it.
    l.m_side = -1;
    Member_Forces({f.column_x - half_c - gap, f.beam_y}, {-1, 0}, b, jf.tag_left, l);
  }
  if (jf.lower) {
    const double room = f.beam_y - half_b - f.bottom;
    Force_Layout l = Column_Layout(room);
    l.n_side = column_labels; // the left of the downward direction is the right
    l.m_side = column_labels;
    Member_Forces({f.column_x, f.beam_y - half_b - gap}, {0, -1}, b, "c1", l);
  }
  if (jf.upper) {
    const double room = f.top - (f.beam_y + half_b);
    Force_Layout l = Column_Layout(room);
    l.n_side = -column_labels;
    l.m_side = -column_labels;
    Member_Forces({f.column_x, f.beam_y + half_b + gap}, {0, 1}, a, "c2", l);
  }
}

const char *Convention_Note(int statics) {
  return statics ? "Statik" : "EC 3-1-8";
}

// kos_lasten1_0/_1 (right), kos_lasten1a_* (left), kos_lasten1b_* (both).
void Draw_Beam_To_Column(int sides, int statics) {
  Joint_Frame f;
  f.bottom = 0.02;
  f.top = Kos_Top();
  f.beam_y = 1.12;
  f.left = 0.05;
  f.right = Cur.w - 0.05;
  if (sides == 0) f.column_x = 0.95;
  if (sides == 1) f.column_x = Cur.w - 0.95;
  if (sides == 2) f.column_x = 0.5 * Cur.w;
  int members = HAS_UPPER;
  if (sides != 1) members |= HAS_RIGHT;
  if (sides != 0) members |= HAS_LEFT;
  Draw_Beam_Column(f, members);
  Joint_Forces jf = {sides != 1, sides != 0, 1, 1, statics, "b", "b"};
  if (sides == 2) {
    jf.tag_right = "b1";
    jf.tag_left = "b2";
  }
  Draw_Joint_Forces(f, jf);
  Note(sides != 1, Convention_Note(statics));
}

// kos_lasten_0/_1: a beam splice; the forces of the right beam at the
// splice, plain N, V and M (one member carries them). The picture also
// stands, smaller, beside the loads of a thermal separating layer.
void Draw_Splice(int statics) {
  const double y = 1.3, depth = 0.4, x = 1.0, t = 0.05;
  Member({0.02, y}, {x - t, y}, depth, MEMBER_SOLID, 1, 0);
  Member({x + t, y}, {Cur.w - 0.02, y}, depth, MEMBER_SOLID, 0, 1);
  Break_Mark({0.02, y}, {1, 0}, depth);
  Break_Mark({Cur.w - 0.02, y}, {1, 0}, depth);
  Plate({x - t, y}, {1, 0}, t, depth + 0.24);
  Plate({x, y}, {1, 0}, t, depth + 0.24);
  System_Axis({0.04, y}, {Cur.w - 0.04, y});
  Force_Layout l = Beam_Layout();
  l.half_depth = 0.5 * depth;
  l.v_at = 0.85;
  l.m_at = 1.45;
  l.m_r = 0.2;
  l.v_length = 0.5;
  Member_Forces({x + t + 0.05, y}, {1, 0}, statics ? STATICS_A : EC3_A, "", l);
  Note(0, Convention_Note(statics));
}

void Kos_0(void) {
  Draw_Splice(0);
}
void Kos_1(void) {
  Draw_Splice(1);
}

// kos_lasten2_0/_1: the frame corner (column below, beam on the right) and
// the T-joint; the beam or cantilever on the left stands dashed, as some
// of these joints have it. kos_lasten2a_* are their mirror images, the frame
// corner connected on the left.
void Draw_Corner(int statics) {
  Joint_Frame f;
  f.bottom = 0.02;
  f.top = Kos_Top();
  f.beam_y = 1.75;
  f.left = 0.05;
  f.right = Cur.w - 0.02;
  f.column_x = 1.95;
  Draw_Beam_Column(f, HAS_RIGHT | HAS_LEFT | LEFT_GHOST);
  // The load table keeps the connected beam of a corner on the left as beam
  // end 2, the cantilever beyond the column as beam end 1.
  Joint_Forces jf = {1, 1, 1, 0, statics, "b1", "b2"};
  if (Cur.a < 0) {
    jf.tag_right = "b2";
    jf.tag_left = "b1";
  }
  Draw_Joint_Forces(f, jf);
  Note(Cur.a > 0, Convention_Note(statics));
}

void Kos_2_0(void) {
  Draw_Corner(0);
}
void Kos_2_1(void) {
  Draw_Corner(1);
}

// kos_lasten3_0/_1: the frame corner with its diagonal connection, the
// column below and the beam on the right meeting in the mitre; the forces
// of the beam at the connection, referred to its axis. kos_lasten3a_* are
// their mirror images.
void Draw_Diagonal_Corner(int statics) {
  const double cx = 0.8, by = 1.75, hc = 0.5 * COLUMN_DEPTH, hb = 0.5 * BEAM_DEPTH;
  const Pt outer = {cx - hc, by + hb}, inner = {cx + hc, by - hb};
  Fill({{cx - hc, 0.02}, {cx + hc, 0.02}, inner, outer}, STEEL_FILL);
  Fill({outer, {Cur.w - 0.02, by + hb}, {Cur.w - 0.02, by - hb}, inner}, STEEL_FILL);
  Pen(STEEL_EDGE, EDGE_WIDTH);
  Chain({{cx - hc, 0.02}, outer, {Cur.w - 0.02, by + hb}}, 0);
  Chain({{cx + hc, 0.02}, inner, {Cur.w - 0.02, by - hb}}, 0);
  Break_Mark({cx, 0.02}, {0, 1}, COLUMN_DEPTH);
  Break_Mark({Cur.w - 0.02, by}, {1, 0}, BEAM_DEPTH);
  // The end plates along the mitre.
  Pt d = Sub(inner, outer);
  const double length = std::hypot(d.x, d.y);
  d = Mul(d, 1.0 / length);
  const Pt n = Left_Of(d);
  const Pt mid = Mul(Add(outer, inner), 0.5);
  Fill({At(Add(mid, Mul(n, -0.03)), d, -0.5 * length - 0.04),
        At(Add(mid, Mul(n, -0.03)), d, 0.5 * length + 0.04),
        At(Add(mid, Mul(n, 0.03)), d, 0.5 * length + 0.04),
        At(Add(mid, Mul(n, 0.03)), d, -0.5 * length - 0.04)},
       PLATE_FILL);
  System_Axis({cx, 0.04}, {cx, by});
  System_Axis({cx, by}, {Cur.w - 0.04, by});
  Force_Layout l = Beam_Layout();
  l.v_at = 0.95;
  l.m_at = 1.4;
  l.v_length = 0.45;
  Member_Forces({cx + hc + 0.08, by}, {1, 0}, statics ? STATICS_A : EC3_A, "", l);
  Note(Cur.a > 0, Convention_Note(statics));
}

void Kos_3_0(void) {
  Draw_Diagonal_Corner(0);
}
void Kos_3_1(void) {
  Draw_Diagonal_Corner(1);
}

// ---- Brackets --------------------------------------------------------------

// A bracket on a column flange: its top at the height of the system axis
// plus half its depth at the root, its underside rising to the tip.
const double BRACKET_ROOT = 0.5, BRACKET_TIP = 0.26, BRACKET_LENGTH = 1.55;

struct Bracket_Frame {
  double column_x, axis_y;
};

// Draws the bracket of one hand (+1 right, -1 left of the column).
void Draw_Bracket(const Bracket_Frame &f, int hand) {
  const double face = f.column_x + hand * 0.5 * COLUMN_DEPTH;
  const double top = f.axis_y + 0.5 * BRACKET_ROOT;
  const double tip = face + hand * BRACKET_LENGTH;
  Fill({{face, top}, {tip, top}, {tip, top - BRACKET_TIP}, {face, top - BRACKET_ROOT}}, STEEL_FILL);
  Pen(STEEL_EDGE, EDGE_WIDTH);
  Chain({{face, top}, {tip, top}, {tip, top - BRACKET_TIP}, {face, top - BRACKET_ROOT}}, 0);
  Pen(STEEL_EDGE, THIN_WIDTH);
  Line({face, top - 0.05}, {tip, top - 0.05});
  System_Axis({f.column_x, f.axis_y}, {tip + hand * 0.12, f.axis_y});
}

void Draw_Bracket_Column(const Bracket_Frame &f, int hands) {
  Member({f.column_x, 0.02}, {f.column_x, Kos_Top()}, COLUMN_DEPTH, MEMBER_SOLID, 1, 1);
  Break_Mark({f.column_x, 0.02}, {0, 1}, COLUMN_DEPTH);
  Break_Mark({f.column_x, Kos_Top()}, {0, 1}, COLUMN_DEPTH);
  System_Axis({f.column_x, 0.04}, {f.column_x, Kos_Top() - 0.02});
  if (hands & 1) Draw_Bracket(f, 1);
  if (hands & 2) Draw_Bracket(f, -1);
  Node_Dot({f.column_x, f.axis_y});
}

double Bracket_Column_X(int hands) {
  if (hands == 3) return 0.5 * Cur.w;
  return hands == 1 ? 0.85 : Cur.w - 0.85;
}

// kos_lasten1_e, 1a_e, 1b_e: the node forces of the brackets in the
// convention of statics (the fatigue table has no column forces).
void Draw_Bracket_Node_Forces(int hands) {
  Bracket_Frame f = {Bracket_Column_X(hands), 1.1};
  Draw_Bracket_Column(f, hands);
  for (int hand = 1; hand >= -1; hand -= 2) {
    if (!(hands & (hand > 0 ? 1 : 2))) continue;
    Force_Layout l = Beam_Layout();
    l.half_depth = 0.5 * BRACKET_ROOT;
    l.v_at = 0.95;
    l.v_length = 0.5;
    l.m_at = 1.35;
    l.m_r = 0.14;
    l.m_side = hand;
    const Pt cut = {f.column_x + hand * (0.5 * COLUMN_DEPTH + 0.05), f.axis_y};
    Member_Forces(cut, {static_cast<double>(hand), 0}, hand > 0 ? STATICS_A : STATICS_B,
                  hand > 0 ? "b1" : "b2", l);
  }
  Note(hands != 2, Convention_Note(1));
}

void Kos_1_e(void) {
  Draw_Bracket_Node_Forces(1);
}
void Kos_1a_e(void) {
  Draw_Bracket_Node_Forces(2);
}
void Kos_1b_e(void) {
  Draw_Bracket_Node_Forces(3);
}

// kos_lasten2_e, 2a_e, 2b_e: the loads of the brackets, F downwards and H
// towards the column at the load point, with its distances Δa from the
// column face and Δh above the bracket's axis. 2a_e is the mirror image of
// 2_e: the loads of the left bracket have the same directions seen from
// the column.
void Draw_Bracket_Loads(int hands) {
  Bracket_Frame f = {Bracket_Column_X(hands), 0.75};
  Draw_Bracket_Column(f, hands);
  const double top = f.axis_y + 0.5 * BRACKET_ROOT;
  for (int hand = 1; hand >= -1; hand -= 2) {
    if (!(hands & (hand > 0 ? 1 : 2))) continue;
    const std::string index = (hand > 0) == (Cur.a > 0) ? "1" : "2";
    const Pt out = {static_cast<double>(hand), 0};
    const double face = f.column_x + hand * 0.5 * COLUMN_DEPTH;
    const Pt load = {face + hand * 0.75, top};
    Arrow({load.x, top + 0.55}, load, N_COLOUR);
    Label_At({load.x - hand * 0.06, top + 0.36}, Mul(out, -1), Sub("F", index), N_COLOUR);
    const Pt h_at = {load.x + hand * 0.06, top + 0.08};
    Arrow({h_at.x + hand * 0.5, h_at.y}, h_at, V_COLOUR);
    Label_At({h_at.x + hand * 0.3, h_at.y + 0.06}, {0, 1}, Sub("H", index), V_COLOUR);
    const std::string da = std::string(1, DELTA) + "a", dh = std::string(1, DELTA) + "h";
    Dimension({face, top + 0.72}, {load.x, top + 0.72}, 0.0, da, hand > 0 ? 1 : -1);
    const double dim_x = load.x + hand * 0.66;
    Dimension({dim_x, f.axis_y}, {dim_x, h_at.y}, 0.0, dh, hand > 0 ? -1 : 1);
    Pen(DIM, THIN_WIDTH, DASH_DOTTED);
    Line({load.x, top + 0.57}, {load.x, top + 0.72});
    Line({h_at.x + hand * 0.52, h_at.y}, {dim_x + hand * 0.04, h_at.y});
    Plot_Set_Dash(DASH_SOLID);
  }
}

void Kos_2_e(void) {
  Draw_Bracket_Loads(1);
}
void Kos_2b_e(void) {
  Draw_Bracket_Loads(3);
}

void Kos_1_0(void) {
  Draw_Beam_To_Column(0, 0);
}
void Kos_1_1(void) {
  Draw_Beam_To_Column(0, 1);
}
void Kos_1a_0(void) {
  Draw_Beam_To_Column(1, 0);
}
void Kos_1a_1(void) {
  Draw_Beam_To_Column(1, 1);
}
void Kos_1b_0(void) {
  Draw_Beam_To_Column(2, 0);
}
void Kos_1b_1(void) {
  Draw_Beam_To_Column(2, 1);
}

// ---- Pictures of the design forces -----------------------------------------
//
// The chapter of the design forces shows a row of pictures, each 3.5 cm high;
// the text below moves up into their lowest half centimetre, which stays
// empty. They show the forces of the side's beam in the order the chapter
// computes them, in the convention of EN 1993-1-8: at the node (1), at the
// connection cut along the system axes (2), perpendicular to the connection
// plane with the other cuts (3), split into the flanges (4), at the end of
// a haunch (5). The side's beam leaves the connection to the right, as in
// the calculation model.

const double DESIGN_BOTTOM = 0.55; // free below, for the text
const double D_COLUMN = 0.4, D_BEAM = 0.42, PLATE_T = 0.06;
const double BEAM_SLOPE = 10.0; // degrees: the system axis of an inclined beam

enum Design_Scene {
  SCENE_JOINT,      // beam-to-column joint: column through, beam right
  SCENE_TEE_BEAMS,  // T-joint with two beams on the column's top
  SCENE_TEE_COLUMN, // T-joint of a column under a continuous beam (turned model)
  SCENE_CORNER,     // frame corner with a cantilever or an upper column
  SCENE_CORNER_ONLY,
  SCENE_SPLICE,
  SCENE_DIAGONAL
};

// Where the scene's members stand, in the drawing's coordinates.
struct Design_Frame {
  double w, h;      // the drawing's room (turned scenes: the box turned)
  double column_x;  // column axis
  double plane_x;   // connection plane (column flange face)
  double beam_y;    // beam axis at the connection plane
  double slope;     // beam axis, degrees
  double top;       // upper end of the drawing's members
  double bottom;    // lower end of the column
  int upper_column; // the column goes on above the beams
  int left_beam;    // 0 none, 1 dashed (some joints), 2 drawn
};

Pt Beam_Axis_At(const Design_Frame &f, double x) {
  return {x, f.beam_y + (x - f.plane_x) * std::tan(f.slope * PI / 180.0)};
}

Pt Node_Of(const Design_Frame &f) {
  return Beam_Axis_At(f, f.column_x);
}

Design_Frame Frame_Of(Design_Scene scene, double w, double h) {
  Design_Frame f;
  f.w = w;
  f.h = h;
  f.column_x = 0.85;
  f.plane_x = f.column_x + 0.5 * D_COLUMN;
  f.beam_y = 2.2;
  f.slope = BEAM_SLOPE;
  f.top = h - 0.05;
  f.bottom = DESIGN_BOTTOM;
  f.upper_column = 1;
  f.left_beam = 0;
  switch (scene) {
  case SCENE_TEE_BEAMS:
    f.upper_column = 0;
    f.left_beam = 2;
    f.slope = 0.0;
    break;
  case SCENE_TEE_COLUMN:
    // Drawn turned down: the model's beam is the column under the continuous
    // beam, the model's column that beam. The model's right end is the
    // box's bottom, which stays free.
    f.slope = 0.0;
    f.w = w - DESIGN_BOTTOM;
    f.beam_y = 0.5 * h;
    f.column_x = 0.75;
    f.plane_x = f.column_x + 0.5 * D_COLUMN;
    f.bottom = 0.05;
    break;
  case SCENE_CORNER:
    f.upper_column = 0;
    f.left_beam = 1;
    f.beam_y = 2.45;
    f.column_x = 1.0;
    f.plane_x = f.column_x + 0.5 * D_COLUMN;
    break;
  case SCENE_CORNER_ONLY:
    f.upper_column = 0;
    f.beam_y = 2.45;
    break;
  case SCENE_SPLICE:
    f.column_x = 0.9; // the splice plane
    f.plane_x = f.column_x + PLATE_T;
    f.slope = -BEAM_SLOPE;
    f.beam_y = 2.3;
    break;
  case SCENE_DIAGONAL:
    f.upper_column = 0;
    f.slope = 0.0;
    f.beam_y = 2.3;
    f.column_x = 0.9;
    break;
  default:
    break;
  }
  return f;
}

// The beam of the side from the end plate to the right end of the room.
void Draw_Side_Beam(const Design_Frame &f, double from_x) {
  const Pt a = Beam_Axis_At(f, from_x), b = Beam_Axis_At(f, f.w - 0.03);
  // An inclined beam is cut vertically at its end plate: its edges are
  // lengthened to the plane.
  Pt u = Sub(b, a);
  u = Mul(u, 1.0 / std::hypot(u.x, u.y));
  const double half = 0.5 * D_BEAM / u.x; // vertical half depth
  const double flange = 0.05;
  Fill({{a.x, a.y + half}, {b.x, b.y + half}, {b.x, b.y - half}, {a.x, a.y - half}}, STEEL_FILL);
  Pen(STEEL_EDGE, THIN_WIDTH);
  Line({a.x, a.y + half - flange}, {b.x, b.y + half - flange});
  Line({a.x, a.y - half + flange}, {b.x, b.y - half + flange});
  Pen(STEEL_EDGE, EDGE_WIDTH);
  Line({a.x, a.y + half}, {b.x, b.y + half});
  Line({a.x, a.y - half}, {b.x, b.y - half});
  Line({a.x, a.y + half}, {a.x, a.y - half});
  Break_Mark(b, u, D_BEAM);
}

// Column, plates, beams and system axes of a scene; the side's beam begins
// behind the end plate.
void Draw_Design_Scene(Design_Scene scene, const Design_Frame &f) {
  const double half_c = 0.5 * D_COLUMN;
  const Pt at_plane = Beam_Axis_At(f, f.plane_x);
  const double beam_top = at_plane.y + 0.5 * D_BEAM / std::cos(f.slope * PI / 180.0);
  if (scene == SCENE_SPLICE) {
    // The left beam rises to the splice as the right one falls from it.
    const double xs = f.column_x;
    const Pt left_end = {0.03, f.beam_y + (xs - 0.03) * std::tan(f.slope * PI / 180.0)};
    const Pt left_at = {xs - PLATE_T, f.beam_y};
    Pt u = Sub(left_at, left_end);
    u = Mul(u, 1.0 / std::hypot(u.x, u.y));
    const double half = 0.5 * D_BEAM / u.x;
    Fill({{left_end.x, left_end.y + half},
          {left_at.x, left_at.y + half},
          {left_at.x, left_at.y - half},
          {left_end.x, left_end.y - half}},
         STEEL_FILL);
    Pen(STEEL_EDGE, EDGE_WIDTH);
    Line({left_end.x, left_end.y + half}, {left_at.x, left_at.y + half});
    Line({left_end.x, left_end.y - half}, {left_at.x, left_at.y - half});
    Break_Mark(left_end, u, D_BEAM);
    Plate({xs - PLATE_T, f.beam_y}, {1, 0}, PLATE_T, D_BEAM + 0.3);
    Plate({xs, f.beam_y}, {1, 0}, PLATE_T, D_BEAM + 0.3);
    Draw_Side_Beam(f, f.plane_x + PLATE_T);
    System_Axis(left_end, {xs, f.beam_y});
    System_Axis({xs, f.beam_y}, Beam_Axis_At(f, f.w - 0.05));
    return;
  }
  if (scene == SCENE_DIAGONAL) {
    const double cx = f.column_x, by = f.beam_y, hb = 0.5 * D_BEAM;
    const Pt outer = {cx - half_c, by + hb}, inner = {cx + half_c, by - hb};
    Fill({{cx - half_c, DESIGN_BOTTOM}, {cx + half_c, DESIGN_BOTTOM}, inner, outer}, STEEL_FILL);
    Fill({outer, {f.w - 0.03, by + hb}, {f.w - 0.03, by - hb}, inner}, STEEL_FILL);
    Pen(STEEL_EDGE, EDGE_WIDTH);
    Chain({{cx - half_c, DESIGN_BOTTOM}, outer, {f.w - 0.03, by + hb}}, 0);
    Chain({{cx + half_c, DESIGN_BOTTOM}, inner, {f.w - 0.03, by - hb}}, 0);
    Break_Mark({cx, DESIGN_BOTTOM}, {0, 1}, D_COLUMN);
    Break_Mark({f.w - 0.03, by}, {1, 0}, D_BEAM);
    Pt d = Sub(inner, outer);
    const double length = std::hypot(d.x, d.y);
    d = Mul(d, 1.0 / length);
    const Pt mid = Mul(Add(outer, inner), 0.5);
    const Pt n = Left_Of(d);
    Fill({At(Add(mid, Mul(n, -0.035)), d, -0.5 * length - 0.05),
          At(Add(mid, Mul(n, -0.035)), d, 0.5 * length + 0.05),
          At(Add(mid, Mul(n, 0.035)), d, 0.5 * length + 0.05),
          At(Add(mid, Mul(n, 0.035)), d, -0.5 * length - 0.05)},
         PLATE_FILL);
    System_Axis({cx, DESIGN_BOTTOM + 0.02}, {cx, by});
    System_Axis({cx, by}, {f.w - 0.05, by});
    return;
  }
  const double column_top = f.upper_column ? f.top : beam_top;
  Member({f.column_x, f.bottom}, {f.column_x, column_top}, D_COLUMN, MEMBER_SOLID, 1,
         f.upper_column ? 1 : 0);
  Break_Mark({f.column_x, f.bottom}, {0, 1}, D_COLUMN);
  if (f.upper_column) Break_Mark({f.column_x, f.top}, {0, 1}, D_COLUMN);
  Plate({f.plane_x, at_plane.y}, {1, 0}, PLATE_T, D_BEAM / std::cos(f.slope * PI / 180.0) + 0.3);
  Draw_Side_Beam(f, f.plane_x + PLATE_T);
  if (f.left_beam) {
    const Pt a = {f.column_x - half_c, f.beam_y}, b = {0.03, f.beam_y};
    Member(a, b, D_BEAM, f.left_beam == 1 ? MEMBER_GHOST : MEMBER_SOLID, 1,
           f.left_beam == 1 ? 0 : 1);
    if (f.left_beam == 2) Break_Mark(b, {1, 0}, D_BEAM);
    System_Axis(b, {f.column_x, f.beam_y});
  }
  System_Axis({f.column_x, f.bottom + 0.02}, {f.column_x, column_top - 0.02});
  System_Axis(Node_Of(f), Beam_Axis_At(f, f.w - 0.05));
}

// The room of the drawing: the box, or the box turned for a turned scene.
double Room_W(void) {
  return Cur.b != 0.0 ? Cur.h : Cur.w;
}
double Room_H(void) {
  return Cur.b != 0.0 ? Cur.w : Cur.h;
}

// Forces of the side's beam in the direction u at the point cut, with the
// subscript of the list ("j,b", "b", "d", ...).
void Design_Beam_Forces(Pt cut, Pt u, const std::string &tag, double room) {
  Force_Layout l = Beam_Layout();
  l.half_depth = 0.5 * D_BEAM;
  l.n0 = 0.04;
  l.n1 = 0.4;
  l.v_at = std::fmin(0.95, room - 0.75);
  l.v_length = 0.55;
  l.m_at = std::fmin(1.45, room - 0.3);
  l.m_r = 0.19;
  Member_Forces(cut, u, EC3_A, tag, l);
}

// Picture 1: the node forces at the crossing of the system axes, with the
// distance e1 of the connection face from the column's axis.
void Draw_Design_Node(Design_Scene scene) {
  const Design_Frame f = Frame_Of(scene, Room_W(), Room_H());
  Draw_Design_Scene(scene, f);
  Pt node = Node_Of(f), u = Dir(f.slope);
  if (scene == SCENE_SPLICE) node = {f.column_x, f.beam_y};
  if (scene == SCENE_DIAGONAL) node = {f.column_x, f.beam_y};
  Node_Dot(node);
  const double room = (f.w - 0.05 - node.x) / u.x;
  Design_Beam_Forces(node, u, "j,b", room);
  if (scene != SCENE_SPLICE && scene != SCENE_DIAGONAL) {
    const double y = Beam_Axis_At(f, f.plane_x).y + 0.5 * D_BEAM + 0.25;
    Pen(DIM, THIN_WIDTH, DASH_DOTTED);
    Line({f.column_x, Node_Of(f).y}, {f.column_x, y + 0.04});
    Plot_Set_Dash(DASH_SOLID);
    Dimension({f.column_x, y}, {f.plane_x, y}, 0.0, Sub("e", "1"), 1);
  }
  Note(1, Convention_Note(0));
}

// Picture 2: the forces at the connection cut along the beam's system axis.
void Draw_Design_Cut_Axes(Design_Scene scene) {
  const Design_Frame f = Frame_Of(scene, Room_W(), Room_H());
  Draw_Design_Scene(scene, f);
  const Pt u = Dir(f.slope);
  const Pt cut = Beam_Axis_At(f, f.plane_x + PLATE_T + 0.03);
  const double room = (f.w - 0.05 - cut.x) / u.x;
  Design_Beam_Forces(cut, u, "b", room);
  if (std::fabs(f.slope) > 1e-9) {
    const Pt c = Beam_Axis_At(f, f.plane_x + PLATE_T + 1.2);
    Pen(DIM, THIN_WIDTH);
    Line(c, At(c, {1, 0}, 0.55));
    const double from = f.slope > 0 ? 0.0 : f.slope, to = f.slope > 0 ? f.slope : 0.0;
    Angle_Mark(c, 0.5, from, to, std::string(1, ALPHA));
  }
}

// Picture 3: the design forces perpendicular to the connection plane; in
// the wide pictures (beam-to-column joints, T-joints) the forces at the
// other cuts of the chapter's table as well.
void Draw_Design_Perpendicular(Design_Scene scene) {
  const Design_Frame f = Frame_Of(scene, Room_W(), Room_H());
  const int wide = Cur.w > 4.0;
  Design_Frame g = f;
  if (wide && scene == SCENE_JOINT) g.left_beam = 1;
  if (wide && scene != SCENE_TEE_COLUMN) {
    g.column_x = 0.5 * g.w - 0.2;
    g.plane_x = g.column_x + 0.5 * D_COLUMN;
  }
  Draw_Design_Scene(scene, g);
  Pt u = {1, 0};
  Pt cut = {g.plane_x + PLATE_T + 0.03, g.beam_y};
  if (scene == SCENE_SPLICE) cut = {g.plane_x + PLATE_T + 0.03, g.beam_y};
  if (scene == SCENE_DIAGONAL) {
    // Perpendicular to the mitre, which runs from the outer corner above
    // to the inner one below.
    u = Dir(45.0);
    cut = At({g.column_x, g.beam_y}, u, 0.06);
    Force_Layout l = Beam_Layout();
    l.half_depth = 0.0;
    l.n0 = 0.04;
    l.n1 = 0.42;
    l.n_side = 1;
    l.v_at = 0.72;
    l.v_length = 0.5;
    l.m_at = 1.12;
    l.m_r = 0.17;
    l.m_side = -1;
    System_Axis(cut, At(cut, u, 1.35));
    Member_Forces(cut, u, EC3_A, "d", l);
    return;
  }
  const double room = (g.w - 0.05 - cut.x) / u.x;
  Design_Beam_Forces(cut, u, "d", room);
  const int corner = scene == SCENE_CORNER || scene == SCENE_CORNER_ONLY;
  if (!wide && !corner) return;
  // The other cuts: the lower and upper column cut, the other beam. The
  // continuous beam of a turned T-joint has the room of a beam for them.
  const double half_b = 0.5 * D_BEAM;
  const int turned = scene == SCENE_TEE_COLUMN;
  Force_Layout c = Column_Layout(g.beam_y - half_b - g.bottom);
  if (turned) {
    c.v_at = 0.2;
    c.n0 = 0.55;
    c.n1 = 0.95;
    c.m_at = 1.45;
    c.m_r = 0.15;
  }
  c.half_depth = 0.5 * D_COLUMN;
  c.n_side = 1;
  c.m_side = 1;
  Member_Forces({g.column_x, g.beam_y - half_b - 0.05}, {0, -1}, EC3_B, "c", c);
  if (g.upper_column) {
    Force_Layout c2 = Column_Layout(g.top - (g.beam_y + half_b));
    if (turned) {
      c2.v_at = 0.2;
      c2.n0 = 0.55;
      c2.n1 = 0.95;
      c2.m_at = 1.45;
      c2.m_r = 0.15;
    }
    c2.half_depth = 0.5 * D_COLUMN;
    c2.n_side = -1;
    c2.m_side = -1;
    Member_Forces({g.column_x, g.beam_y + half_b + 0.05}, {0, 1}, EC3_A, "c2", c2);
  }
  if (g.left_beam) {
    Force_Layout b2 = Beam_Layout();
    b2.half_depth = half_b;
    const double left_room = g.column_x - 0.5 * D_COLUMN - 0.05;
    b2.v_at = std::fmin(0.9, left_room - 0.7);
    b2.m_at = std::fmin(1.3, left_room - 0.25);
    b2.m_side = -1;
    if (corner) {
      // The cantilever of a frame corner carries M and V.
      b2.show_n = 0;
      b2.v_at = 0.15;
      b2.m_at = left_room - 0.2;
      b2.m_r = 0.13;
    }
    Member_Forces({g.column_x - 0.5 * D_COLUMN - 0.05, g.beam_y}, {-1, 0}, EC3_B, "d2", b2);
  }
}

enum Beam_End_Context {
  END_COLUMN, // end plate on a column flange, the column going on
  END_TEE,    // the column ends; the other beam's end plate behind it
  END_CORNER, // the column ends at the beam
  END_SPLICE, // the other beam's end plate
  END_MITRE   // the diagonal connection of a frame corner
};

// Picture 4: the partial internal forces of the beam end: the flange forces
// N_b,t (tension flange above) and N_b,c (compression flange below) and
// the web shear V_b,w from N_d and M'_d, with the lever arms z_b, z_bo,
// z_bu and the end plate's thickness t_p.
void Draw_Design_Flanges(Beam_End_Context context) {
  const double depth = 1.2, t_f = 0.1, y = 2.25, end_t = 0.1;
  const double top = y + 0.5 * depth, bottom = y - 0.5 * depth;
  const double xe = 1.45; // the beam's end at its axis
  const double right = Cur.w - 0.03;
  const double yt = top - 0.5 * t_f, yc = bottom + 0.5 * t_f;
  // The beam's end: vertical, or the mitre from the outer corner above to
  // the inner one below.
  const double lean = context == END_MITRE ? 0.5 * depth : 0.0;
  const Pt end_top = {xe - lean, top}, end_bottom = {xe + lean, bottom};
  Fill({end_top, {right, top}, {right, bottom}, end_bottom}, STEEL_FILL);
  Pen(STEEL_EDGE, EDGE_WIDTH);
  Line(end_top, {right, top});
  Line(end_bottom, {right, bottom});
  Line(end_top, end_bottom);
  Pen(STEEL_EDGE, THIN_WIDTH);
  Line({end_top.x + lean * t_f / depth * 2.0, top - t_f}, {right, top - t_f});
  Line({end_bottom.x - lean * t_f / depth * 2.0, bottom + t_f}, {right, bottom + t_f});
  Break_Mark({right, y}, {1, 0}, depth);
  if (context == END_MITRE) {
    Pt d = Sub(end_bottom, end_top);
    const double length = std::hypot(d.x, d.y);
    d = Mul(d, 1.0 / length);
    const Pt n = Mul(Left_Of(d), -1.0); // towards the column
    Fill({At(end_top, d, -0.06), At(end_top, d, length + 0.06),
          Add(At(end_top, d, length + 0.06), Mul(n, end_t)),
          Add(At(end_top, d, -0.06), Mul(n, end_t))},
         PLATE_FILL);
    // The column below the mitre, as deep as the beam.
    const Pt c_top = Add(end_top, Mul(n, end_t)), c_inner = Add(end_bottom, Mul(n, end_t));
    Fill({{c_top.x, DESIGN_BOTTOM}, {c_inner.x, DESIGN_BOTTOM}, c_inner, c_top}, STEEL_FILL);
    Pen(STEEL_EDGE, EDGE_WIDTH);
    Line({c_top.x, DESIGN_BOTTOM}, c_top);
    Line({c_inner.x, DESIGN_BOTTOM}, c_inner);
    Break_Mark({0.5 * (c_top.x + c_inner.x), DESIGN_BOTTOM}, {0, 1}, c_inner.x - c_top.x);
  } else {
    Plate({xe - end_t, y}, {1, 0}, end_t, depth + 0.4);
    Pen(DIM, THIN_WIDTH);
    Dimension({xe - end_t, bottom - 0.45}, {xe, bottom - 0.45}, 0.0, Sub("t", "p"), -1);
    const double flange_x = xe - end_t - 0.22;
    if (context == END_SPLICE) {
      Plate({xe - 2 * end_t, y}, {1, 0}, end_t, depth + 0.4);
      Fill({{0.03, top}, {xe - 2 * end_t, top}, {xe - 2 * end_t, bottom}, {0.03, bottom}},
           STEEL_FILL);
      Pen(STEEL_EDGE, EDGE_WIDTH);
      Line({0.03, top}, {xe - 2 * end_t, top});
      Line({0.03, bottom}, {xe - 2 * end_t, bottom});
      Break_Mark({0.03, y}, {1, 0}, depth);
    } else {
      const double column_top = context == END_COLUMN ? Cur.h - 0.03 : top + 0.1;
      Fill({{flange_x, DESIGN_BOTTOM},
            {xe - end_t, DESIGN_BOTTOM},
            {xe - end_t, column_top},
            {flange_x, column_top}},
           STEEL_FILL);
      Pen(STEEL_EDGE, EDGE_WIDTH);
      Chain({{flange_x, DESIGN_BOTTOM},
             {flange_x, column_top},
             {xe - end_t, column_top},
             {xe - end_t, DESIGN_BOTTOM}},
            0);
      Break_Mark({0.5 * (flange_x + xe - end_t), DESIGN_BOTTOM}, {0, 1}, 0.22);
      if (context == END_COLUMN)
        Break_Mark({0.5 * (flange_x + xe - end_t), column_top}, {0, 1}, 0.22);
      if (context == END_TEE) Plate({flange_x - end_t, y}, {1, 0}, end_t, depth + 0.4);
    }
  }
  System_Axis({0.1, y}, {right - 0.02, y});
  // Lever arms on the left, from the axis to the flanges' middle lines.
  Pen(DIM, THIN_WIDTH, DASH_DOTTED);
  Line({0.56, yt}, {end_top.x - 0.02, yt});
  Line({0.56, yc}, {std::fmin(end_bottom.x, xe) - 0.25, yc});
  Plot_Set_Dash(DASH_SOLID);
  Dimension({0.88, yc}, {0.88, yt}, 0.0, Sub("z", "b"), -1);
  Dimension({0.6, y}, {0.6, yt}, 0.0, Sub("z", "bo"), 1);
  Dimension({0.6, yc}, {0.6, y}, 0.0, Sub("z", "bu"), 1);
  // Flange forces: the tension flange pulled, the compression flange pushed.
  const double tx = end_top.x + 0.12, cx = end_bottom.x + 0.12;
  Arrow({tx + 0.6, yt}, {tx, yt}, N_COLOUR);
  Label_At({tx + 0.3, top + 0.08}, {0, 1}, Sub("N", "b,t"), N_COLOUR);
  Arrow({cx, yc}, {cx + 0.6, yc}, N_COLOUR);
  Label_At({cx + 0.3, bottom - 0.08}, {0, -1}, Sub("N", "b,c"), N_COLOUR);
  // The beam's forces at its end: N_d on the axis and M'_d.
  Arrow({xe + 0.2, y}, {xe + 0.55, y}, N_COLOUR);
  Label_At({xe + 0.58, y}, {1, 0}, Sub("N", "d"), N_COLOUR);
  const double vx = xe + 1.1;
  Arrow({vx, y - 0.35}, {vx, y + 0.35}, V_COLOUR);
  Label_At({vx + 0.06, y - 0.25}, {1, 0}, Sub("V", "b,w"), V_COLOUR);
  const Pt mc = {right - 0.35, y + 0.12};
  Moment_Arrow(mc, 0.2, {-1, 0}, 1, M_COLOUR);
  Label_At({mc.x, mc.y + 0.25}, {0, 1}, "M'" + std::string(1, MARK) + "\\d" + MARK + "r", M_COLOUR);
}

// Picture 5: the haunch: its cut at the distance e4 from the connection
// face, where N_v,d, V_v,d and M_v,d act along the beam's axis, and the
// inclination α_v of its flange.
void Draw_Design_Haunch(int corner) {
  const double depth = 0.36, hv = 0.55, y = 2.55;
  const double column_x = 0.4, plane = column_x + 0.5 * D_COLUMN, xb = plane + PLATE_T;
  const double cut = xb + 0.95, right = Cur.w - 0.03;
  const double top = y + 0.5 * depth, bottom = y - 0.5 * depth;
  const double column_top = corner ? top : Cur.h - 0.03;
  Member({column_x, DESIGN_BOTTOM}, {column_x, column_top}, D_COLUMN, MEMBER_SOLID, 1,
         corner ? 0 : 1);
  Break_Mark({column_x, DESIGN_BOTTOM}, {0, 1}, D_COLUMN);
  if (!corner) Break_Mark({column_x, column_top}, {0, 1}, D_COLUMN);
  Plate({plane, y - 0.5 * hv}, {1, 0}, PLATE_T, depth + hv + 0.2);
  // The beam and the haunch under it, ending at the cut.
  Fill({{xb, top}, {right, top}, {right, bottom}, {cut, bottom}, {xb, bottom - hv}}, STEEL_FILL);
  Pen(STEEL_EDGE, EDGE_WIDTH);
  Line({xb, top}, {right, top});
  Line({xb, bottom - hv}, {cut, bottom});
  Line({cut, bottom}, {right, bottom});
  Line({xb, top}, {xb, bottom - hv});
  Pen(STEEL_EDGE, THIN_WIDTH);
  Line({xb, top - 0.05}, {right, top - 0.05});
  Line({xb, bottom}, {cut, bottom});
  Break_Mark({right, y}, {1, 0}, depth);
  System_Axis({column_x, DESIGN_BOTTOM + 0.02}, {column_x, column_top - 0.02});
  System_Axis({column_x, y}, {right - 0.02, y});
  // The cut across the beam at the haunch's end.
  Pen(DIM, THIN_WIDTH, DASH_DOTTED);
  Line({cut, bottom - 0.15}, {cut, top + 0.45});
  Plot_Set_Dash(DASH_SOLID);
  Dimension({plane, top + 0.35}, {cut, top + 0.35}, 0.0, Sub("e", "4"), 1);
  // Haunch flange angle.
  const double slope = std::atan2(hv, cut - xb) * 180.0 / PI;
  Angle_Mark({cut, bottom}, 0.45, 180.0, 180.0 + slope,
             std::string(1, ALPHA) + MARK + "\\v" + MARK + "r");
  Force_Layout l = Beam_Layout();
  l.half_depth = 0.5 * depth;
  l.n0 = 0.04;
  l.n1 = 0.38;
  l.n_side = -1;
  l.v_at = 0.62;
  l.v_length = 0.5;
  l.m_at = std::fmin(1.25, right - cut - 0.25);
  l.m_r = 0.17;
  Member_Forces({cut + 0.03, y}, {1, 0}, EC3_A, "v,d", l);
}

// The turned scenes are drawn in the model's position and turned down.
void Turn_Down(void) {
  Cur.a = 0.0;
  Cur.b = -1.0;
  Cur.c = -1.0;
  Cur.d = 0.0;
  Cur.tx = Cur.w;
  Cur.ty = Cur.h;
}

void S_1d(void) {
  Draw_Design_Node(SCENE_DIAGONAL);
}
void S_2d(void) {
  Draw_Design_Cut_Axes(SCENE_DIAGONAL);
}
void S_3d(void) {
  Draw_Design_Perpendicular(SCENE_DIAGONAL);
}
void S_4d(void) {
  Draw_Design_Flanges(END_MITRE);
}
void S_1k(void) {
  Draw_Design_Node(SCENE_CORNER);
}
void S_2k(void) {
  Draw_Design_Cut_Axes(SCENE_CORNER);
}
void S_3k(void) {
  Draw_Design_Perpendicular(SCENE_CORNER);
}
void S_1r(void) {
  Draw_Design_Node(SCENE_CORNER_ONLY);
}
void S_2r(void) {
  Draw_Design_Cut_Axes(SCENE_CORNER_ONLY);
}
void S_3r(void) {
  Draw_Design_Perpendicular(SCENE_CORNER_ONLY);
}
void S_4r(void) {
  Draw_Design_Flanges(END_CORNER);
}
void S_1s(void) {
  Draw_Design_Node(SCENE_SPLICE);
}
void S_2s(void) {
  Draw_Design_Cut_Axes(SCENE_SPLICE);
}
void S_3s(void) {
  Draw_Design_Perpendicular(SCENE_SPLICE);
}
void S_4s(void) {
  Draw_Design_Flanges(END_SPLICE);
}
void S_1a1(void) {
  Draw_Design_Node(SCENE_TEE_BEAMS);
}
void S_2a1(void) {
  Draw_Design_Cut_Axes(SCENE_TEE_BEAMS);
}
void S_3a1(void) {
  Draw_Design_Perpendicular(SCENE_TEE_BEAMS);
}
void S_4a(void) {
  Draw_Design_Flanges(END_TEE);
}
void S_1a2(void) {
  Turn_Down();
  Draw_Design_Node(SCENE_TEE_COLUMN);
}
void S_2a2(void) {
  Turn_Down();
  Draw_Design_Cut_Axes(SCENE_TEE_COLUMN);
}
void S_3a2(void) {
  Turn_Down();
  Draw_Design_Perpendicular(SCENE_TEE_COLUMN);
}
void S_12(void) {
  Draw_Design_Node(SCENE_JOINT);
}
void S_22(void) {
  Draw_Design_Cut_Axes(SCENE_JOINT);
}
void S_32(void) {
  Draw_Design_Perpendicular(SCENE_JOINT);
}
void S_42(void) {
  Draw_Design_Flanges(END_COLUMN);
}
void S_5r(void) {
  Draw_Design_Haunch(1);
}
void S_52(void) {
  Draw_Design_Haunch(0);
}

// ---- Other symbols ---------------------------------------------------------

// UserCommentLogo: the sign beside a user's comment in the list, a note
// sheet with its corner folded and a pencil.
void Comment_Logo(void) {
  const Rgb paper = {255, 246, 200}, edge = {150, 120, 40}, ink = {120, 120, 120};
  const std::vector<Pt> sheet = {
      {0.12, 0.08}, {0.86, 0.08}, {0.86, 0.86}, {0.64, 1.08}, {0.12, 1.08}};
  Fill(sheet, paper);
  Fill({{0.64, 1.08}, {0.64, 0.86}, {0.86, 0.86}}, {230, 205, 120});
  Pen(edge, 0.03);
  Chain(sheet, 1);
  Chain({{0.64, 1.08}, {0.64, 0.86}, {0.86, 0.86}}, 0);
  Pen(ink, 0.035);
  for (int i = 0; i < 4; ++i) {
    const double y = 0.78 - 0.16 * i;
    Line({0.22, y}, {i == 0 ? 0.54 : 0.76, y});
  }
  // The pencil across the lower right corner.
  const Pt tip = {0.62, 0.2}, u = Dir(40.0);
  const double half = 0.055;
  Fill({At(tip, u, 0.12, half), At(tip, u, 0.5, half), At(tip, u, 0.5, -half),
        At(tip, u, 0.12, -half)},
       {230, 170, 0});
  Fill({At(tip, u, 0.5, half), At(tip, u, 0.58, half), At(tip, u, 0.58, -half),
        At(tip, u, 0.5, -half)},
       {220, 80, 80});
  Fill({tip, At(tip, u, 0.12, half), At(tip, u, 0.12, -half)}, {90, 70, 40});
}

// DURCHM.OCM: the diameter sign Ø, drawn as high as the text beside it.
// Strokes this thick are filled shapes, so that their joins stay closed.
void Diameter_Sign(void) {
  std::vector<Pt> ring;
  for (int pass = 0; pass < 2; ++pass) {
    const double r = pass == 0 ? 0.345 : 0.255;
    for (int k = 0; k <= 32; ++k) ring.push_back(At({0.5, 0.5}, Dir(11.25 * k), r));
  }
  Fill(ring, BLACK);
  const Pt a = {0.16, 0.1}, b = {0.84, 0.9};
  Pt u = Sub(b, a);
  u = Mul(u, 1.0 / std::hypot(u.x, u.y));
  Fill({At(a, u, 0, 0.045), At(b, u, 0, 0.045), At(b, u, 0, -0.045), At(a, u, 0, -0.045)}, BLACK);
}

const Picture Pictures[] = {
    {"kos_lasten1_0", 3.0, 2.5, 0, Kos_1_0},        {"kos_lasten1_1", 3.0, 2.5, 0, Kos_1_1},
    {"kos_lasten1a_0", 3.0, 2.5, 0, Kos_1a_0},      {"kos_lasten1a_1", 3.0, 2.5, 0, Kos_1a_1},
    {"kos_lasten1b_0", 4.0, 2.5, 0, Kos_1b_0},      {"kos_lasten1b_1", 4.0, 2.5, 0, Kos_1b_1},
    {"kos_lasten_0", 3.0, 2.5, 0, Kos_0},           {"kos_lasten_1", 3.0, 2.5, 0, Kos_1},
    {"kos_lasten2_0", 4.0, 2.5, 0, Kos_2_0},        {"kos_lasten2_1", 4.0, 2.5, 0, Kos_2_1},
    {"kos_lasten2a_0", 4.0, 2.5, 1, Kos_2_0},       {"kos_lasten2a_1", 4.0, 2.5, 1, Kos_2_1},
    {"kos_lasten3_0", 3.0, 2.5, 0, Kos_3_0},        {"kos_lasten3_1", 3.0, 2.5, 0, Kos_3_1},
    {"kos_lasten3a_0", 3.0, 2.5, 1, Kos_3_0},       {"kos_lasten3a_1", 3.0, 2.5, 1, Kos_3_1},
    {"kos_lasten1_e", 3.0, 2.5, 0, Kos_1_e},        {"kos_lasten1a_e", 3.0, 2.5, 0, Kos_1a_e},
    {"kos_lasten1b_e", 4.0, 2.5, 0, Kos_1b_e},      {"kos_lasten2_e", 3.0, 2.5, 0, Kos_2_e},
    {"kos_lasten2a_e", 3.0, 2.5, 1, Kos_2_e},       {"kos_lasten2b_e", 4.0, 2.5, 0, Kos_2b_e},
    {"schnittgroessen_1d", 3.5, 3.5, 0, S_1d},      {"schnittgroessen_2d", 3.5, 3.5, 0, S_2d},
    {"schnittgroessen_3d", 3.5, 3.5, 0, S_3d},      {"schnittgroessen_4d", 3.5, 3.5, 0, S_4d},
    {"schnittgroessen_1k", 3.5, 3.5, 0, S_1k},      {"schnittgroessen_2k", 3.5, 3.5, 0, S_2k},
    {"schnittgroessen_3k", 3.5, 3.5, 0, S_3k},      {"schnittgroessen_1r", 3.5, 3.5, 0, S_1r},
    {"schnittgroessen_2r", 3.5, 3.5, 0, S_2r},      {"schnittgroessen_3r", 3.5, 3.5, 0, S_3r},
    {"schnittgroessen_4r", 3.5, 3.5, 0, S_4r},      {"schnittgroessen_1s", 3.5, 3.5, 0, S_1s},
    {"schnittgroessen_2s", 3.5, 3.5, 0, S_2s},      {"schnittgroessen_3s", 3.5, 3.5, 0, S_3s},
    {"schnittgroessen_4s", 3.5, 3.5, 0, S_4s},      {"schnittgroessen_1a1", 3.5, 3.5, 0, S_1a1},
    {"schnittgroessen_2a1", 3.5, 3.5, 0, S_2a1},    {"schnittgroessen_3a1", 4.5, 3.5, 0, S_3a1},
    {"schnittgroessen_4a", 3.5, 3.5, 0, S_4a},      {"schnittgroessen_1a2", 3.5, 3.5, 0, S_1a2},
    {"schnittgroessen_2a2", 3.5, 3.5, 0, S_2a2},    {"schnittgroessen_3a2", 4.5, 3.5, 0, S_3a2},
    {"schnittgroessen_12", 3.5, 3.5, 0, S_12},      {"schnittgroessen_22", 3.5, 3.5, 0, S_22},
    {"schnittgroessen_32", 4.5, 3.5, 0, S_32},      {"schnittgroessen_42", 3.5, 3.5, 0, S_42},
    {"schnittgroessen_5r", 3.5, 3.5, 0, S_5r},      {"schnittgroessen_52", 3.0, 3.5, 0, S_52},
    {"UserCommentLogo", 1.2, 1.2, 0, Comment_Logo}, {"DURCHM.OCM", 1.0, 1.0, 0, Diameter_Sign},
};

} // namespace

int main(int argc, char **argv) {
  if (argc != 2) {
    fprintf(stderr, "usage: %s <picture folder>\n", argv[0]);
    return 2;
  }
  const std::string folder = argv[1];
  mkdir(folder.c_str(), 0755);
  int failed = 0;
  for (const Picture &p : Pictures) {
    Write_Context context = {&p};
    // A name that carries its suffix is the file's name as the list writes it.
    const std::string path = folder + "/" + p.name + (strchr(p.name, '.') ? "" : ".ocm");
    if (Save_Data_File(path.c_str(), Write_Picture, &context) != 0) {
      fprintf(stderr, "%s: %s not written\n", argv[0], path.c_str());
      failed = 1;
    }
  }
  return failed;
}
