// Simplified centreline models of profile shapes: a few nodes on the centre
// lines of the plates, one line of one thickness per plate, and the plate
// elements of the classification.
#include "orvantextr/centreline_models.h"

#include <cctype>
#include <cmath>
#include <cstring>

#include "orvantextr/dwqb.h"
#include "orvantextr/profil.h"
#include "orvantextr/querschnittswerte.h"

int Get_Centreline_Shape(int32_t catalogue, const char *name) {
  if (!name) return CENTRELINE_NONE;
  if (catalogue >= 1) {
    switch (Get_Profil_Family(name)) {
    case 0:
      break; // no family: the name decides
    case 1:
      return CENTRELINE_I;
    case 2:
      return CENTRELINE_T;
    case 3:
      return CENTRELINE_CHANNEL;
    case 4:
      return CENTRELINE_RHS;
    case 5:
      return CENTRELINE_ANGLE;
    case 6:
      return CENTRELINE_Z;
    case 7:
      return CENTRELINE_CHS;
    case 8:
      return CENTRELINE_Q31;
    case 9:
      return CENTRELINE_Q23;
    case 10:
      return CENTRELINE_Q24;
    case 13:
      return CENTRELINE_Q22;
    default:
      return CENTRELINE_NONE;
    }
  }
  // The four parametric shapes by their exact names first.
  if (strncmp(name, "Q23", 3) == 0) return CENTRELINE_Q23;
  if (strncmp(name, "Q24", 3) == 0) return CENTRELINE_Q24;
  if (strncmp(name, "Q31", 3) == 0) return CENTRELINE_Q31;
  if (strncmp(name, "Q22", 3) == 0) return CENTRELINE_Q22;
  if (strncmp(name, "DIL", 3) == 0) return CENTRELINE_I;
  if (strncmp(name, "1/2I", 4) == 0) return CENTRELINE_T;
  if (strncmp(name, "QR", 2) == 0 || strncmp(name, "RR", 2) == 0) return CENTRELINE_RHS;
  unsigned char first = (unsigned char)name[0];
  if (first == 0xAB) return CENTRELINE_T; // the half sign of code page 850
  switch (toupper(first)) {
  case 'H':
  case 'I':
  case 'S':
  case 'W':
    return CENTRELINE_I;
  case 'C':
  case 'U':
    return CENTRELINE_CHANNEL;
  case 'L':
    return CENTRELINE_ANGLE;
  case 'Z':
    return CENTRELINE_Z;
  case 'T':
    return CENTRELINE_T;
  case 'M':
    return CENTRELINE_RHS;
  case 'R':
    return CENTRELINE_CHS;
  default:
    return CENTRELINE_NONE;
  }
}

// Work record of one model: nodes and lines in order.
struct Centreline_Work {
  int nodes, lines;
};

static void Add_Node(Centreline_Work *w, double y, double z) {
  DWQB_Model_Table &t = DWQB_Model_State.section.table;
  int i = w->nodes++;
  Add_DWQB_Node(i + 1, y, z);
  if (i < DWQB_Table_Max) {
    t.node_y[i] = (float)y;
    t.node_z[i] = (float)z;
  }
}

// A line from node a to node b (ids from 1) with its element kind and c/t.
static void Add_Line(Centreline_Work *w, int a, int b, double thickness, int32_t kind, double ct) {
  DWQB_Model_Table &t = DWQB_Model_State.section.table;
  int i = w->lines++;
  Add_DWQB_Line_Uniform(i + 1, a, b, thickness);
  if (i < DWQB_Table_Max) {
    t.line_start[i] = a - 1;
    t.line_end[i] = b - 1;
    t.line_t[i] = (float)thickness;
  }
  if (i < Querschnittswerte_Max_Elements) {
    Querschnittswerte_Element &e = Querschnittswerte.elements[i];
    memset(&e, 0, sizeof(e));
    e.kind = kind;
    e.ct = ct;
  }
}

static double Min2(double a, double b) {
  return a < b ? a : b;
}
static double Max3(double a, double b, double c) {
  double m = a > b ? a : b;
  return m > c ? m : c;
}

static void Build_I(Centreline_Work *w, int32_t catalogue, const float *p) {
  double h = p[0], b = p[1], tw = p[2], tf = p[3];
  double r = catalogue >= 1 ? p[25] : 0.0;
  double rr = r > 0.01 ? r : Min2(tw, tf);
  Add_Node(w, 0.0, tf / 2 - h);
  Add_Node(w, -b / 2, tf / 2 - h);
  Add_Node(w, -b, tf / 2 - h);
  Add_Node(w, 0.0, -tf / 2);
  Add_Node(w, -b / 2, -tf / 2);
  Add_Node(w, -b, -tf / 2);
  double flange = (b / 2 - tw / 2 - rr) / tf;
  double web = (h - 2 * tf - 2 * rr) / tw;
  Add_Line(w, 1, 2, tf, 0, flange);
  Add_Line(w, 3, 2, tf, 0, flange);
  Add_Line(w, 2, 5, tw, 2, web);
  Add_Line(w, 4, 5, tf, 0, flange);
  Add_Line(w, 6, 5, tf, 0, flange);
}

static void Build_Q22(Centreline_Work *w, const float *p) {
  double h = p[0], t1 = p[1], t2 = p[2], tw = p[3], b1 = p[4], b2 = p[5];
  Add_Node(w, b1 / 2, t1 / 2 - h);
  Add_Node(w, 0.0, t1 / 2 - h);
  Add_Node(w, -b1 / 2, t1 / 2 - h);
  Add_Node(w, b2 / 2, -t2 / 2);
  Add_Node(w, 0.0, -t2 / 2);
  Add_Node(w, -b2 / 2, -t2 / 2);
  double top = (b1 / 2 - tw / 2 - Min2(t1, tw)) / t1;
  double web = (h - t1 - t2 - 2 * Min2(Min2(t1, t2), tw)) / tw;
  double bottom = (b2 / 2 - tw / 2 - Min2(tw, t2)) / t2;
  Add_Line(w, 1, 2, t1, 0, top);
  Add_Line(w, 3, 2, t1, 0, top);
  Add_Line(w, 2, 5, tw, 2, web);
  Add_Line(w, 4, 5, t2, 0, bottom);
  Add_Line(w, 6, 5, t2, 0, bottom);
}

static void Build_T(Centreline_Work *w, const float *p) {
  double h = p[0], b = p[1], tw = p[2], tf = p[3];
  double rr = Min2(tw, tf);
  Add_Node(w, 0.0, tf / 2 - h);
  Add_Node(w, -b / 2, tf / 2 - h);
  Add_Node(w, -b, tf / 2 - h);
  Add_Node(w, -b / 2, 0.0);
  double flange = ((b - tw) / 2 - rr) / tf;
  Add_Line(w, 1, 2, tf, 0, flange);
  Add_Line(w, 3, 2, tf, 0, flange);
  Add_Line(w, 4, 2, tw, 0, (h - tf - rr) / tw);
}

static void Build_Channel(Centreline_Work *w, const float *p) {
  double h = p[0], b = p[1], tw = p[2], tf = p[3];
  double rr = Min2(tw, tf);
  Add_Node(w, -b, tf / 2 - h);
  Add_Node(w, -tw / 2, tf / 2 - h);
  Add_Node(w, -tw / 2, -tf / 2);
  Add_Node(w, -b, -tf / 2);
  double flange = (b - tw / 2 - rr) / tf;
  Add_Line(w, 1, 2, tf, 0, flange);
  Add_Line(w, 2, 3, tw, 2, (h - 2 * tf - 2 * rr) / tw);
  Add_Line(w, 3, 4, tf, 1, flange);
}

static void Build_Angle(Centreline_Work *w, const float *p) {
  double h = p[0], b = p[1], t1 = p[2];
  bool one = std::fabs(p[3]) < 0.01;
  double t2 = one ? t1 : p[3];
  double rr = one ? t1 : Min2(t1, t2);
  Add_Node(w, -t1 / 2, -h);
  Add_Node(w, -t1 / 2, -t2 / 2);
  Add_Node(w, -b, -t2 / 2);
  Add_Line(w, 1, 2, t1, 0, (h - rr - t2 / 2) / t1);
  Add_Line(w, 3, 2, t2, 0, (b - t1 / 2 - rr) / t2);
}

static void Build_Z(Centreline_Work *w, const float *p) {
  double h = p[0], b = p[1], tw = p[2], tf = p[3];
  double rr = Min2(tw, tf);
  Add_Node(w, 0.0, tf / 2 - h);
  Add_Node(w, -b / 2, tf / 2 - h);
  Add_Node(w, -b / 2, -tf / 2);
  Add_Node(w, -b, -tf / 2);
  double flange = ((b - tw) / 2 - rr) / tf;
  Add_Line(w, 1, 2, tf, 0, flange);
  Add_Line(w, 2, 3, tw, 2, (h - 2 * tf - 2 * rr) / tw);
  Add_Line(w, 4, 3, tf, 0, flange);
}

static void Build_RHS(Centreline_Work *w, const float *p) {
  double h = p[0], b = p[1], tw = p[2], tf = p[3];
  double rr = Min2(tw, tf);
  Add_Node(w, -tw / 2, -tf / 2);
  Add_Node(w, tw / 2 - b, -tf / 2);
  Add_Node(w, -tw / 2, tf / 2 - h);
  Add_Node(w, tw / 2 - b, tf / 2 - h);
  double across = (b - 2 * tw - 2 * rr) / tf;
  double along = (h - 2 * tf - 2 * rr) / tw;
  Add_Line(w, 1, 2, tf, 2, across);
  Add_Line(w, 2, 4, tw, 2, along);
  Add_Line(w, 4, 3, tf, 2, across);
  Add_Line(w, 3, 1, tw, 2, along);
}

static void Build_CHS(Centreline_Work *w, const float *p) {
  double D = p[0], t = p[2];
  double rc = (D - t) / 2;
  for (int k = 1; k <= 16; k++) {
    double phi = (k - 1) * 22.5 * M_PI / 180.0;
    Add_Node(w, -D / 2 - rc * std::sin(phi), -D / 2 - rc * std::cos(phi));
  }
  double ct = D / t;
  for (int j = 1; j <= 8; j++) Add_Line(w, 10 - j, 9 - j, t, -1, ct);
  for (int j = 9; j <= 15; j++) Add_Line(w, j, j + 1, t, -1, ct);
  Add_Line(w, 16, 1, t, -1, ct);
}

static void Build_Q31(Centreline_Work *w, const float *p) {
  double tt = p[1], tb = p[5], width = p[4], tweb = p[6] / 2, height = p[7];
  double o = Max3(p[2], 0.001, p[6] / 4);
  Add_Node(w, width / 2, tb / 2 - height);
  Add_Node(w, width / 2 - o, tb / 2 - height);
  Add_Node(w, o - width / 2, tb / 2 - height);
  Add_Node(w, -width / 2, tb / 2 - height);
  Add_Node(w, width / 2, -tt / 2);
  Add_Node(w, width / 2 - o, -tt / 2);
  Add_Node(w, o - width / 2, -tt / 2);
  Add_Node(w, -width / 2, -tt / 2);
  double inner = std::fabs(width - 2 * o) - p[6] / 2;
  double web = (height - tt - tb) / tweb;
  Add_Line(w, 5, 6, tt, 0, (o - p[6] / 4) / tt);
  Add_Line(w, 6, 7, tt, 2, inner / tt);
  Add_Line(w, 6, 2, tweb, 2, web);
  Add_Line(w, 1, 2, tb, 0, (o - p[6] / 4) / tb);
  Add_Line(w, 2, 3, tb, 2, inner / tb);
  Add_Line(w, 8, 7, tt, 0, (o - p[6] / 4) / tt);
  Add_Line(w, 7, 3, tweb, 2, web);
  Add_Line(w, 4, 3, tb, 0, (o - p[6] / 4) / tb);
}

static void Build_Q24(Centreline_Work *w, const float *p) {
  double tt = p[1], tb = p[5], width = p[4], tweb = p[6] / 2, height = p[7];
  double o = Max3(p[2], 0.001, p[6] / 4);
  double s = Max3(p[3], 0.001, tt / 2);
  Add_Node(w, width / 2, tb / 2 - height);
  Add_Node(w, width / 2 - o, tb / 2 - height);
  Add_Node(w, o - width / 2, tb / 2 - height);
  Add_Node(w, -width / 2, tb / 2 - height);
  Add_Node(w, width / 2 - o, -s);
  Add_Node(w, o - width / 2, -s);
  Add_Node(w, width / 2 - o, 0.0);
  Add_Node(w, o - width / 2, 0.0);
  double top = (s - tt / 2) / tweb;
  double web = (height - tb - tt / 2 - s) / tweb;
  Add_Line(w, 7, 5, tweb, 0, top);
  Add_Line(w, 6, 5, tt, 2, (p[0] - p[6] / 2) / tt);
  Add_Line(w, 5, 2, tweb, 2, web);
  Add_Line(w, 1, 2, tb, 0, (o - p[6] / 4) / tb);
  Add_Line(w, 2, 3, tb, 2, (p[0] - p[6] / 2) / tb);
  Add_Line(w, 8, 6, tweb, 0, top);
  Add_Line(w, 6, 3, tweb, 2, web);
  Add_Line(w, 4, 3, tb, 0, (o - p[6] / 4) / tb);
}

static void Build_Q23(Centreline_Work *w, const float *p) {
  double tt = p[1], tb = p[5], width = p[4], tweb = p[6] / 2, height = p[7];
  double m = Max3(p[2], 0.001, p[6] / 4);
  double a = Max3(p[3], 0.001, p[6] / 4);
  double wf = a + Max3(p[0] - a, p[6] / 4, 0.001);
  double e = width / 2 - m;
  Add_Node(w, width / 2, tb / 2 - height);
  Add_Node(w, e, tb / 2 - height);
  Add_Node(w, -e, tb / 2 - height);
  Add_Node(w, -width / 2, tb / 2 - height);
  Add_Node(w, e + a, -tt / 2);
  Add_Node(w, e, -tt / 2);
  Add_Node(w, e + a - wf, -tt / 2);
  Add_Node(w, wf - e - a, -tt / 2);
  Add_Node(w, -e, -tt / 2);
  Add_Node(w, -e - a, -tt / 2);
  // Outstands measured from the web face: the outer part a, the inner part
  // w - a of each top flange, the overhang m of the bottom plate.
  double outer = (a - p[6] / 4) / tt;
  double inner = (wf - a - p[6] / 4) / tt;
  double overhang = (m - p[6] / 4) / tb;
  double web = (height - tt - tb) / tweb;
  Add_Line(w, 5, 6, tt, 0, outer);
  Add_Line(w, 7, 6, tt, 0, inner);
  Add_Line(w, 6, 2, tweb, 0, web);
  Add_Line(w, 1, 2, tb, 0, overhang);
  Add_Line(w, 2, 3, tb, 2, (std::fabs(width - 2 * m) - p[6] / 2) / tb);
  Add_Line(w, 10, 9, tt, 0, outer);
  Add_Line(w, 8, 9, tt, 0, inner);
  Add_Line(w, 9, 3, tweb, 0, web);
  Add_Line(w, 4, 3, tb, 0, overhang);
}

int Build_Profile_Line_Model(int32_t catalogue, const char *name, const float *values) {
  DWQB_Model_Table &t = DWQB_Model_State.section.table;
  Centreline_Work w = {0, 0};
  static const float zero[36] = {0};
  const float *p = values ? values : zero;
  switch (Get_Centreline_Shape(catalogue, name)) {
  case CENTRELINE_I:
    Build_I(&w, catalogue, p);
    break;
  case CENTRELINE_Q22:
    Build_Q22(&w, p);
    break;
  case CENTRELINE_T:
    Build_T(&w, p);
    break;
  case CENTRELINE_CHANNEL:
    Build_Channel(&w, p);
    break;
  case CENTRELINE_ANGLE:
    Build_Angle(&w, p);
    break;
  case CENTRELINE_Z:
    Build_Z(&w, p);
    break;
  case CENTRELINE_RHS:
    Build_RHS(&w, p);
    break;
  case CENTRELINE_CHS:
    Build_CHS(&w, p);
    break;
  case CENTRELINE_Q31:
    Build_Q31(&w, p);
    break;
  case CENTRELINE_Q24:
    Build_Q24(&w, p);
    break;
  case CENTRELINE_Q23:
    Build_Q23(&w, p);
    break;
  default:
    break;
  }
  t.node_count = w.nodes;
  t.line_count = w.lines;
  Querschnittswerte.element_count = w.lines;
  Querschnittswerte.simplified_model = 1;
  return 0;
}
