// Outlines of catalogue profiles, built from the catalogue record by its
// shape letter.
#include "stahl_ec3/catalogue/profile_outline.h"

#include <cmath>
#include <cstring>

#include "zeklib/zekalloc.h"

Outline_View_Coordinates Outline_View = {0.0f, 0.0f, 0.0f, 0, 0};

static const double Outline_Deg_Per_Rad = 57.29577951308232;
// The secant iteration has no bound of its own; it converges in a handful
// of steps, the bound only guards against a value that never settles.
static const int Ellipse_Max_Iterations = 100;

// --------------------------------------------------------------- allocation

void Free_Catalogue_Profile_Outline(Catalogue_Profile_Outline *outline) {
  if (!outline) return;
  if (outline->nodes) {
    for (int i = 0; i < outline->node_count; i++)
      Zek_Free(__FILE__, __LINE__, "Outline_Node", outline->nodes[i]);
    Zek_Free(__FILE__, __LINE__, "Outline_Node table", outline->nodes);
  }
  if (outline->lines) {
    for (int i = 0; i < outline->line_count; i++)
      Zek_Free(__FILE__, __LINE__, "Outline_Line", outline->lines[i]);
    Zek_Free(__FILE__, __LINE__, "Outline_Line table", outline->lines);
  }
  Zek_Free(__FILE__, __LINE__, "Catalogue_Profile_Outline", outline);
}

// A new outline with cleared nodes and lines, or null when any allocation fails.
static Catalogue_Profile_Outline *New_Outline(int node_count, int line_count) {
  Catalogue_Profile_Outline *outline = (Catalogue_Profile_Outline *)Zek_Calloc(
      __FILE__, __LINE__, "Catalogue_Profile_Outline", 1, sizeof(Catalogue_Profile_Outline));
  if (!outline) return nullptr;
  outline->nodes = (Outline_Node **)Zek_Calloc(__FILE__, __LINE__, "Outline_Node table",
                                               (size_t)node_count, sizeof(Outline_Node *));
  outline->lines = (Outline_Line **)Zek_Calloc(__FILE__, __LINE__, "Outline_Line table",
                                               (size_t)line_count, sizeof(Outline_Line *));
  if (!outline->nodes || !outline->lines) {
    Free_Catalogue_Profile_Outline(outline);
    return nullptr;
  }
  // The counts grow with the allocated records so that a partial outline frees cleanly.
  for (int i = 0; i < node_count; i++) {
    outline->nodes[i] =
        (Outline_Node *)Zek_Calloc(__FILE__, __LINE__, "Outline_Node", 1, sizeof(Outline_Node));
    if (!outline->nodes[i]) {
      Free_Catalogue_Profile_Outline(outline);
      return nullptr;
    }
    outline->node_count = i + 1;
  }
  for (int i = 0; i < line_count; i++) {
    outline->lines[i] =
        (Outline_Line *)Zek_Calloc(__FILE__, __LINE__, "Outline_Line", 1, sizeof(Outline_Line));
    if (!outline->lines[i]) {
      Free_Catalogue_Profile_Outline(outline);
      return nullptr;
    }
    outline->line_count = i + 1;
  }
  return outline;
}

static void Set_Node(Catalogue_Profile_Outline *outline, int index, int kind, double y, double z) {
  Outline_Node *node = outline->nodes[index];
  node->kind = kind;
  node->y = y;
  node->z = z;
}

// A line with its end thicknesses; tapers, radii and sagitta are set by the caller.
static Outline_Line *Set_Line(Catalogue_Profile_Outline *outline, int index, int start, int end,
                              double t_start, double t_end) {
  Outline_Line *line = outline->lines[index];
  line->start = start;
  line->end = end;
  line->t_start = t_start;
  line->t_end = t_end;
  return line;
}

static void Set_Radii(Outline_Line *line, double r1_start, double r1_end, double r2_start,
                      double r2_end) {
  line->radius_1_start = r1_start;
  line->radius_1_end = r1_end;
  line->radius_2_start = r2_start;
  line->radius_2_end = r2_end;
}

// ----------------------------------------------------------------- flanges

// Centre-line heights and thicknesses of a tapered flange at its tip and its
// root; the nominal thickness t_f lies at the fraction k of the outstand
// length from the tip.
struct Tapered_Flange {
  double z_tip, z_root;
  double t_tip, t_root;
  double taper; // degrees
};

static Tapered_Flange Calc_Tapered_Flange(double t_f, double slope, double length, double k) {
  Tapered_Flange flange;
  if (slope > 0.0) {
    double theta = atan(slope / 100.0) / 2.0;
    double m = 1.0 - k;
    flange.z_tip = t_f / 2.0 - k * tan(theta) * length;
    flange.z_root = t_f / 2.0 + m * tan(theta) * length;
    flange.t_tip = 2.0 * flange.z_tip / cos(theta);
    flange.t_root = 2.0 * flange.z_root / cos(theta);
    flange.taper = theta * Outline_Deg_Per_Rad;
  } else {
    flange.z_tip = flange.z_root = t_f / 2.0;
    flange.t_tip = flange.t_root = t_f;
    flange.taper = 0.0;
  }
  return flange;
}

static double Radius_Value(float value) {
  return value < 0.0f ? 0.0 : (double)value;
}

// ---------------------------------------------------------------- ellipse

// f(c) of the tangency condition, with y, d_b and d_a of the trial c.
static double Ellipse_Condition(double c, double a, double b, double *y, double *d_b, double *d_a) {
  double q = b * b - c * c;
  *y = (a / b) * sqrt(q > 0.0 ? q : 0.0);
  *d_b = b - c;
  *d_a = a - *y;
  double r_b = (*y * *y + *d_b * *d_b) / (2.0 * *d_b);
  double r_a = (c * c + *d_a * *d_a) / (2.0 * *d_a);
  return (r_b - *d_b) * (r_a - *d_a) - c * *y;
}

void Approximate_Ellipse_By_Arcs(double *c, double *y, double *d_b, double a, double b,
                                 double *d_a) {
  // Degenerate ellipses: the joining point is the vertex on the remaining axis.
  if (b <= 0.0 || a <= 0.0) {
    double cb = b > 0.0 ? b : 0.0;
    double ya = (b <= 0.0 && a > 0.0) ? a : 0.0;
    *c = cb;
    *y = ya;
    *d_b = b - cb;
    *d_a = a - ya;
    return;
  }
  double c_slot[2] = {0.8 * b, 0.7 * b};
  double f_slot[2];
  double yy, db, da;
  f_slot[0] = Ellipse_Condition(c_slot[0], a, b, &yy, &db, &da);
  f_slot[1] = Ellipse_Condition(c_slot[1], a, b, &yy, &db, &da);
  double c_new = c_slot[1];
  // A circle (a = b) meets the condition everywhere: stay at 0.7 b.
  if (a != b && f_slot[0] != f_slot[1]) {
    for (int iteration = 0; iteration < Ellipse_Max_Iterations; iteration++) {
      double trial = c_slot[1] - f_slot[1] * (c_slot[1] - c_slot[0]) / (f_slot[1] - f_slot[0]);
      // Keep the trial strictly inside the quarter, where both radii exist.
      if (!std::isfinite(trial)) break;
      if (trial <= 0.0) trial = 1e-9 * b;
      if (trial >= b) trial = b * (1.0 - 1e-9);
      double y_t, db_t, da_t;
      double f_new = Ellipse_Condition(trial, a, b, &y_t, &db_t, &da_t);
      c_new = trial;
      if (!std::isfinite(f_new)) break;
      int replace = fabs(f_slot[0] - f_new) >= fabs(f_slot[1] - f_new) ? 0 : 1;
      if (f_new == f_slot[1 - replace]) break;
      c_slot[replace] = trial;
      f_slot[replace] = f_new;
    }
  }
  Ellipse_Condition(c_new, a, b, &yy, &db, &da);
  *c = c_new;
  *y = yy;
  *d_b = db;
  *d_a = da;
}

// ---------------------------------------------------------------- outlines

Catalogue_Profile_Outline *Build_Catalogue_Profile_Outline(const Catalogue_Profile_Node *node) {
  if (!node) return nullptr;
  const float *v = node->values;
  double h = v[0], b = v[1], t_w = v[2], t_f = v[3];
  double r_1 = Radius_Value(v[26]), r_2 = Radius_Value(v[27]), r_3 = Radius_Value(v[28]);
  double s_f = v[37], s_w = v[38];
  int attribute = node->attribute;
  Catalogue_Profile_Outline *o = nullptr;
  Outline_Line *line;

  switch (node->shape) {
  case 'D': {
    o = New_Outline(6, 5);
    if (!o) return nullptr;
    Tapered_Flange f = Calc_Tapered_Flange(t_f, s_f, b / 2.0, 0.5);
    Set_Node(o, 0, 1, b, f.z_tip);
    Set_Node(o, 1, 3, b / 2.0, f.z_root);
    Set_Node(o, 2, 1, 0.0, f.z_tip);
    Set_Node(o, 3, 1, b, h - f.z_tip);
    Set_Node(o, 4, 3, b / 2.0, h - f.z_root);
    Set_Node(o, 5, 1, 0.0, h - f.z_tip);
    line = Set_Line(o, 0, 0, 1, f.t_tip, f.t_root);
    line->taper_1 = f.taper;
    Set_Radii(line, 0.0, 0.0, r_2, r_1);
    line = Set_Line(o, 1, 2, 1, f.t_tip, f.t_root);
    line->taper_1 = -f.taper;
    Set_Radii(line, r_2, r_1, 0.0, 0.0);
    line = Set_Line(o, 2, 1, 4, t_w, t_w);
    Set_Radii(line, r_1, r_1, r_1, r_1);
    line = Set_Line(o, 3, 3, 4, f.t_tip, f.t_root);
    line->taper_1 = -f.taper;
    Set_Radii(line, r_2, r_1, 0.0, 0.0);
    line = Set_Line(o, 4, 5, 4, f.t_tip, f.t_root);
    line->taper_1 = f.taper;
    Set_Radii(line, 0.0, 0.0, r_2, r_1);
    break;
  }
  case 'E': {
    o = New_Outline(4, 4);
    if (!o) return nullptr;
    double c, y, d_b, d_a;
    Approximate_Ellipse_By_Arcs(&c, &y, &d_b, (h - t_f) / 2.0, (b - t_f) / 2.0, &d_a);
    Set_Node(o, 0, 2, b / 2.0 + c, h / 2.0 + y);
    Set_Node(o, 1, 2, b / 2.0 - c, h / 2.0 + y);
    Set_Node(o, 2, 2, b / 2.0 - c, h / 2.0 - y);
    Set_Node(o, 3, 2, b / 2.0 + c, h / 2.0 - y);
    Set_Line(o, 0, 0, 1, t_f, t_f)->sagitta = -d_a;
    Set_Line(o, 1, 1, 2, t_f, t_f)->sagitta = -d_b;
    Set_Line(o, 2, 2, 3, t_f, t_f)->sagitta = -d_a;
    Set_Line(o, 3, 3, 0, t_f, t_f)->sagitta = -d_b;
    break;
  }
  case 'F':
    o = New_Outline(2, 1);
    if (!o) return nullptr;
    Set_Node(o, 0, 1, 0.0, h / 2.0);
    Set_Node(o, 1, 1, b, h / 2.0);
    Set_Line(o, 0, 0, 1, h, h);
    break;
  case 'K':
    o = New_Outline(2, 2);
    if (!o) return nullptr;
    Set_Node(o, 0, 2, h - t_w / 2.0, h / 2.0);
    Set_Node(o, 1, 2, t_w / 2.0, h / 2.0);
    Set_Line(o, 0, 0, 1, t_w, t_w)->sagitta = -(h - t_w) / 2.0;
    Set_Line(o, 1, 1, 0, t_w, t_w)->sagitta = -(h - t_w) / 2.0;
    break;
  case 'L': {
    o = New_Outline(3, 2);
    if (!o) return nullptr;
    // Rounded outer corner and toes only for the catalogue's attribute 60.
    double q_2 = attribute == 60 ? r_2 : 0.0;
    double q_3 = attribute == 60 ? r_3 : 0.0;
    Set_Node(o, 0, 1, b - t_w / 2.0, 0.0);
    Set_Node(o, 1, 2, b - t_w / 2.0, h - t_w / 2.0);
    Set_Node(o, 2, 1, 0.0, h - t_w / 2.0);
    line = Set_Line(o, 0, 0, 1, t_w, t_w);
    Set_Radii(line, r_2, r_1, q_2, q_3);
    line = Set_Line(o, 1, 1, 2, t_w, t_w);
    Set_Radii(line, r_1, r_2, q_3, q_2);
    break;
  }
  case 'R':
    o = New_Outline(4, 4);
    if (!o) return nullptr;
    Set_Node(o, 0, 2, b - t_w / 2.0, t_w / 2.0);
    Set_Node(o, 1, 2, t_w / 2.0, t_w / 2.0);
    Set_Node(o, 2, 2, b - t_w / 2.0, h - t_w / 2.0);
    Set_Node(o, 3, 2, t_w / 2.0, h - t_w / 2.0);
    // r_2 on the inside of the tube, r_1 on the outside.
    Set_Radii(Set_Line(o, 0, 1, 0, t_w, t_w), r_2, r_2, r_1, r_1);
    Set_Radii(Set_Line(o, 1, 0, 2, t_w, t_w), r_2, r_2, r_1, r_1);
    Set_Radii(Set_Line(o, 2, 1, 3, t_w, t_w), r_1, r_1, r_2, r_2);
    Set_Radii(Set_Line(o, 3, 3, 2, t_w, t_w), r_1, r_1, r_2, r_2);
    break;
  case 'T': {
    o = New_Outline(4, 3);
    if (!o) return nullptr;
    Tapered_Flange f = Calc_Tapered_Flange(t_f, s_f, b / 2.0, 0.5);
    double t_stem_start = t_w, t_stem_end = t_w;
    if (s_w > 0.0) {
      double d = (h - f.z_root) * 0.01 * s_w;
      t_stem_start = t_w + d;
      t_stem_end = t_w - d;
    }
    Set_Node(o, 0, 1, b, f.z_tip);
    Set_Node(o, 1, 3, b / 2.0, f.z_root);
    Set_Node(o, 2, 1, 0.0, f.z_tip);
    Set_Node(o, 3, 1, b / 2.0, h);
    line = Set_Line(o, 0, 0, 1, f.t_tip, f.t_root);
    line->taper_1 = f.taper;
    Set_Radii(line, 0.0, 0.0, r_2, r_1);
    line = Set_Line(o, 1, 2, 1, f.t_tip, f.t_root);
    line->taper_1 = -f.taper;
    Set_Radii(line, r_2, r_1, 0.0, 0.0);
    line = Set_Line(o, 2, 1, 3, t_stem_start, t_stem_end);
    Set_Radii(line, r_1, r_3, r_1, r_3);
    break;
  }
  case 'U': {
    o = New_Outline(4, 3);
    if (!o) return nullptr;
    double length = b - t_w / 2.0;
    double k = 0.5;
    int nominal_at_middle = attribute == 16 || ((attribute == 15 || attribute == 54) && h > 300.0);
    if (length != 0.0 && !nominal_at_middle) k = (b / 2.0) / length;
    Tapered_Flange f = Calc_Tapered_Flange(t_f, s_f, length, k);
    Set_Node(o, 0, 1, 0.0, f.z_tip);
    Set_Node(o, 1, 2, b - t_w / 2.0, f.z_root);
    Set_Node(o, 2, 2, b - t_w / 2.0, h - f.z_root);
    Set_Node(o, 3, 1, 0.0, h - f.z_tip);
    line = Set_Line(o, 0, 0, 1, f.t_tip, f.t_root);
    line->taper_1 = -f.taper;
    Set_Radii(line, r_2, r_1, 0.0, 0.0);
    line = Set_Line(o, 1, 1, 2, t_w, t_w);
    Set_Radii(line, r_1, r_1, 0.0, 0.0);
    line = Set_Line(o, 2, 2, 3, f.t_root, f.t_tip);
    line->taper_2 = f.taper;
    Set_Radii(line, r_1, r_2, 0.0, 0.0);
    break;
  }
  case 'Z':
    o = New_Outline(4, 3);
    if (!o) return nullptr;
    Set_Node(o, 0, 1, b, t_f / 2.0);
    Set_Node(o, 1, 2, b / 2.0, t_f / 2.0);
    Set_Node(o, 2, 2, b / 2.0, h - t_f / 2.0);
    Set_Node(o, 3, 1, 0.0, h - t_f / 2.0);
    Set_Radii(Set_Line(o, 0, 0, 1, t_f, t_f), 0.0, 0.0, r_2, r_1);
    Set_Radii(Set_Line(o, 1, 1, 2, t_w, t_w), 0.0, r_1, r_1, 0.0);
    Set_Radii(Set_Line(o, 2, 2, 3, t_f, t_f), r_1, r_2, 0.0, 0.0);
    break;
  default:
    return nullptr;
  }
  return o;
}

// ------------------------------------------------------------ view values

int Outline_View_Pixel_X(double x) {
  return (int)((x - Outline_View.x0) * Outline_View.scale + Outline_View.px0);
}
int Outline_View_Pixel_Y(double y) {
  return (int)((Outline_View.y0 - y) * Outline_View.scale + Outline_View.py0);
}
double Outline_View_Drawing_X(int px) {
  return (px - Outline_View.px0) / Outline_View.scale + Outline_View.x0;
}
double Outline_View_Drawing_Y(int py) {
  return Outline_View.y0 - (py - Outline_View.py0) / Outline_View.scale;
}
