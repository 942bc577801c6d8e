// Integration of the stresses of a general section over a strain plane.
//
// Every group is integrated in a local frame (u, v) turned so that the strain
// depends on u only: e = c0 + slope·u. Areas become boundary integrals over
// their edges (Green), circles are cut into bands across u, points and lines
// are summed directly. The sums are turned back to the current coordinates of
// the section before they are added.
#include "orvantextr/querschnitt_integration.h"

#include <cmath>
#include <cstring>

#include "orvantextr/spannungsdehnung.h"
#include "zeklib/ptrarr.h"

namespace {

const double Pi = 3.14159265358979323846;

const double Gauss3_Point[3] = {0.11270166537926, 0.5, 0.88729833462074};
const double Gauss3_Weight[3] = {0.2777777777777778, 0.4444444444444444, 0.2777777777777778};
const double Gauss5_Point[5] = {0.04691007703066802, 0.2307653449471585, 0.5, 0.7692346550528415,
                                0.9530899229693319};
const double Gauss5_Weight[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                                 0.239314335249683, 0.1184634425280945};

// Process-wide scale of the resultants.
double Result_Scale[4] = {1.0, 1.0, 1.0, 1.0};
int Result_Scale_Active = 0;

// A prepared line evaluated with explicit strain and stress factors, with
// its segment count and the segments' upper strains as unreduced strains.
struct Law_Eval {
  const Spannungsdehnungslinie *line;
  double strain_factor;
  double stress_factor;
  int count;
  double upper[Law_Segment_Max];
};

Law_Eval Make_Law_Eval(const Spannungsdehnungslinie *line, double strain_factor,
                       double stress_factor) {
  Law_Eval law;
  law.line = line;
  law.strain_factor = strain_factor;
  law.stress_factor = stress_factor;
  int count = line->segment_count;
  law.count = count < 0 ? 0 : (count > Law_Segment_Max ? Law_Segment_Max : count);
  for (int i = 0; i < law.count; ++i) {
    double upper = line->segments[i].upper;
    // upper / 1.0 is upper.
    law.upper[i] = upper >= Law_Open_End  ? Law_Open_End
                   : strain_factor == 1.0 ? upper
                                          : upper / strain_factor;
  }
  return law;
}

// First segment whose upper strain holds the strain e; -1 above the last.
inline int Find_Segment(const Law_Eval &law, double e) {
  double reduced = e * law.strain_factor;
  for (int i = 0; i < law.count; ++i)
    if (law.line->segments[i].upper >= reduced) return i;
  return -1;
}

// Stress and tangent (with respect to the unreduced strain) of segment i.
// Constant and linear segments are evaluated here with the arithmetic of
// Calc_Stress_Strain_Value (shape 0 or x, slope 0 or 1).
inline void Eval_Segment(const Law_Eval &law, int i, double e, double *stress, double *tangent) {
  const Law_Segment &seg = law.line->segments[i];
  const double a = law.stress_factor;
  if (seg.type == Law_Shape_Constant) {
    *stress = (seg.sigma0 + seg.dsigma * 0.0) * a;
    *tangent = 0.0 * seg.s * seg.dsigma * a;
  } else if (seg.type == Law_Shape_Linear) {
    double x = (e * law.strain_factor - seg.reference) * seg.s;
    *stress = (seg.sigma0 + seg.dsigma * x) * a;
    *tangent = 1.0 * seg.s * seg.dsigma * a;
  } else {
    Calc_Stress_Strain_Value(&seg, a, e * law.strain_factor, stress, tangent);
  }
  *tangent *= law.strain_factor;
}

// Sums in the local frame: stresses and tangent moduli times area.
struct Local_Sums {
  double n, su, sv;                 // sigma·(1, u, v)
  double k1, ku, kv, kuu, kuv, kvv; // S·(1, u, v, u², u·v, v²)
};

// Linear strain of a group in its local frame.
struct Local_Frame {
  double c, s;  // cos and sin of the turn from current to local coordinates
  double c0;    // strain at u = 0
  double slope; // strain per unit u
};

inline void To_Local(const Local_Frame &f, double y, double z, double *u, double *v) {
  *u = f.c * y + f.s * z;
  *v = f.c * z - f.s * y;
}

inline double Strain_At(const Local_Frame &f, double u) {
  return f.c0 + f.slope * u;
}

// The cut parameters of a walk from strain ea to eb over the law's segments.
inline int Cut_Walk(const Law_Eval &law, double ea, double eb, double *t) {
  return Law_Cut_Walk(
      law.count, [&law](int i) { return law.upper[i]; }, ea, eb, t);
}

// One edge of an area boundary from (ua, va) to (ub, vb) in the local frame:
// N = -∮σ·v du, Σσv = -½∮σ·v² du, Σσu = -∮σ·u·v du, and the same for the
// tangent moduli.
void Integrate_Area_Edge(const Law_Eval &law, const Local_Frame &f, double ua, double va, double ub,
                         double vb, double w, int mask, Local_Sums *out) {
  if (ua == ub) return;
  double t[Law_Segment_Max + 2];
  int n = Cut_Walk(law, Strain_At(f, ua), Strain_At(f, ub), t);
  for (int p = 0; p + 1 < n; ++p) {
    double ya = ua + t[p] * (ub - ua), za = va + t[p] * (vb - va);
    double yb = ua + t[p + 1] * (ub - ua), zb = va + t[p + 1] * (vb - va);
    double dy = yb - ya;
    if (dy == 0.0) continue;
    int seg = Find_Segment(law, Strain_At(f, 0.5 * (ya + yb)));
    if (seg < 0) continue;
    int type = law.line->segments[seg].type;
    if (type < 0) continue;
    if (type == 0) {
      double sigma, tangent;
      Eval_Segment(law, seg, Strain_At(f, 0.5 * (ya + yb)), &sigma, &tangent);
      double iz = dy * (za + zb) / 2.0;
      double izz = dy * (za * za + za * zb + zb * zb) / 3.0;
      double iyz = dy * ((ya + yb) * (za + zb) + ya * za + yb * zb) / 6.0;
      out->n -= w * sigma * iz;
      out->sv -= w * sigma * izz / 2.0;
      out->su -= w * sigma * iyz;
      continue;
    }
    for (int g = 0; g < 3; ++g) {
      double y = ya + Gauss3_Point[g] * dy, z = za + Gauss3_Point[g] * (zb - za);
      double sigma, tangent;
      Eval_Segment(law, seg, Strain_At(f, y), &sigma, &tangent);
      double a = w * Gauss3_Weight[g] * dy;
      out->n -= a * sigma * z;
      out->sv -= a * sigma * z * z / 2.0;
      out->su -= a * sigma * y * z;
      if (mask & Integrate_Stiffness) {
        double b = a * tangent;
        out->k1 -= b * z;
        out->ku -= b * y * z;
        out->kv -= b * z * z / 2.0;
        out->kuu -= b * y * y * z;
        out->kuv -= b * y * z * z / 2.0;
        out->kvv -= b * z * z * z / 3.0;
      }
    }
  }
}

// A straight strip of width w from (ua, va) to (ub, vb): L·σ·(1, u, v).
void Integrate_Strip(const Law_Eval &law, const Local_Frame &f, double ua, double va, double ub,
                     double vb, double w, int mask, Local_Sums *out) {
  double length = sqrt((ub - ua) * (ub - ua) + (vb - va) * (vb - va));
  if (length == 0.0) return;
  double t[Law_Segment_Max + 2];
  int n = Cut_Walk(law, Strain_At(f, ua), Strain_At(f, ub), t);
  for (int p = 0; p + 1 < n; ++p) {
    double ya = ua + t[p] * (ub - ua), za = va + t[p] * (vb - va);
    double yb = ua + t[p + 1] * (ub - ua), zb = va + t[p + 1] * (vb - va);
    double span = (t[p + 1] - t[p]) * length;
    if (span == 0.0) continue;
    int seg = Find_Segment(law, Strain_At(f, 0.5 * (ya + yb)));
    if (seg < 0) continue;
    int type = law.line->segments[seg].type;
    if (type < 0) continue;
    if (type == 0) {
      double sigma, tangent;
      Eval_Segment(law, seg, Strain_At(f, 0.5 * (ya + yb)), &sigma, &tangent);
      double a = w * span * sigma;
      out->n += a;
      out->su += a * 0.5 * (ya + yb);
      out->sv += a * 0.5 * (za + zb);
      continue;
    }
    for (int g = 0; g < 3; ++g) {
      double y = ya + Gauss3_Point[g] * (yb - ya), z = za + Gauss3_Point[g] * (zb - za);
      double sigma, tangent;
      Eval_Segment(law, seg, Strain_At(f, y), &sigma, &tangent);
      double a = w * Gauss3_Weight[g] * span;
      out->n += a * sigma;
      out->su += a * sigma * y;
      out->sv += a * sigma * z;
      if (mask & Integrate_Stiffness) {
        double b = a * tangent;
        out->k1 += b;
        out->ku += b * y;
        out->kv += b * z;
        out->kuu += b * y * y;
        out->kuv += b * y * z;
        out->kvv += b * z * z;
      }
    }
  }
}

// A point of area a at (u, v).
void Integrate_Point(const Law_Eval &law, const Local_Frame &f, double u, double v, double a,
                     int mask, Local_Sums *out) {
  double e = Strain_At(f, u);
  int seg = Find_Segment(law, e);
  if (seg < 0 || law.line->segments[seg].type < 0) return;
  double sigma, tangent;
  Eval_Segment(law, seg, e, &sigma, &tangent);
  out->n += a * sigma;
  out->su += a * sigma * u;
  out->sv += a * sigma * v;
  if ((mask & Integrate_Stiffness) && law.line->segments[seg].type != 0) {
    double b = a * tangent;
    out->k1 += b;
    out->ku += b * u;
    out->kv += b * v;
    out->kuu += b * u * u;
    out->kuv += b * u * v;
    out->kvv += b * v * v;
  }
}

// A disc of radius r centred at (uc, vc), parametrised by u = uc - r·cos θ,
// θ from 0 to π, with the area element 2·r²·sin²θ dθ.
void Integrate_Disc(const Law_Eval &law, const Local_Frame &f, double uc, double vc, double r,
                    double w, int mask, Local_Sums *out) {
  double theta[Law_Segment_Max + 2];
  int n = 0;
  theta[n++] = 0.0;
  if (f.slope != 0.0) {
    for (int i = 0; i < law.count; ++i) {
      double upper = law.upper[i];
      if (upper >= Law_Open_End) continue;
      double q = uc - (upper - f.c0) / f.slope;
      if (!(q > -r && q < r)) continue;
      double x = atan2(sqrt(r * r - q * q), q);
      int j = n;
      while (j > 1 && theta[j - 1] > x) {
        theta[j] = theta[j - 1];
        --j;
      }
      theta[j] = x;
      ++n;
    }
  }
  theta[n++] = Pi;
  double r2 = r * r, r3 = r2 * r, r4 = r2 * r2;
  for (int p = 0; p + 1 < n; ++p) {
    double t1 = theta[p], t2 = theta[p + 1], delta = t2 - t1;
    if (!(delta > 0.0)) continue;
    double mid = 0.5 * (t1 + t2);
    double e_mid = Strain_At(f, uc - r * cos(mid));
    int seg = Find_Segment(law, e_mid);
    if (seg < 0) continue;
    int type = law.line->segments[seg].type;
    if (type < 0) continue;
    if (type == 0 || f.slope == 0.0) {
      // Constant stress over the band: closed forms.
      double sigma, tangent;
      Eval_Segment(law, seg, e_mid, &sigma, &tangent);
      double s1 = sin(t1), s2 = sin(t2);
      double i0 = r2 * (delta - sin(delta) * cos(t1 + t2));
      double i1 = 2.0 * r3 / 3.0 * (s2 * s2 * s2 - s1 * s1 * s1);
      double i2 = r4 / 4.0 * (delta - (sin(4.0 * t2) - sin(4.0 * t1)) / 4.0);
      double area = i0, first = uc * i0 - i1;
      out->n += w * sigma * area;
      out->su += w * sigma * first;
      out->sv += w * sigma * vc * area;
      if ((mask & Integrate_Stiffness) && type != 0) {
        double second = uc * uc * i0 - 2.0 * uc * i1 + i2;
        double across = 2.0 * r4 / 3.0 *
                        (3.0 * delta / 8.0 - (sin(2.0 * t2) - sin(2.0 * t1)) / 4.0 +
                         (sin(4.0 * t2) - sin(4.0 * t1)) / 32.0);
        double b = w * tangent;
        out->k1 += b * area;
        out->ku += b * first;
        out->kv += b * vc * area;
        out->kuu += b * second;
        out->kuv += b * vc * first;
        out->kvv += b * (across + vc * vc * area);
      }
      continue;
    }
    // The five-point rule on spans of at most π/8: sin²θ is not a polynomial.
    int spans = static_cast<int>(ceil(delta / (Pi / 8.0)));
    if (spans < 1) spans = 1;
    double step = delta / spans;
    for (int g = 0; g < 5 * spans; ++g) {
      double th = t1 + (g / 5 + Gauss5_Point[g % 5]) * step;
      double sn = sin(th);
      double u = uc - r * cos(th);
      double sigma, tangent;
      Eval_Segment(law, seg, Strain_At(f, u), &sigma, &tangent);
      double a = w * Gauss5_Weight[g % 5] * step * 2.0 * r2 * sn * sn;
      out->n += a * sigma;
      out->su += a * sigma * u;
      out->sv += a * sigma * vc;
      if (mask & Integrate_Stiffness) {
        double b = a * tangent;
        double across = w * Gauss5_Weight[g % 5] * step * 2.0 / 3.0 * r4 * sn * sn * sn * sn;
        out->k1 += b;
        out->ku += b * u;
        out->kv += b * vc;
        out->kuu += b * u * u;
        out->kuv += b * u * vc;
        out->kvv += tangent * across + b * vc * vc;
      }
    }
  }
}

// A placement with the cosine and sine of its angle: the current
// coordinates of the nodes as Apply_Querschnitt_Placement would set them.
struct Node_Turn {
  double ys, zs;
  double c, s;
};

// The node in the local frame: from its current coordinates, or from its
// input coordinates turned to the placement when one is given.
inline void Node_To_Local(const Local_Frame &f, const Node_Turn *turn,
                          const Querschnittsknoten *node, double *u, double *v) {
  if (!turn) {
    To_Local(f, node->y_current, node->z_current, u, v);
    return;
  }
  double dy = node->y - turn->ys, dz = node->z - turn->zs;
  To_Local(f, turn->c * dy + turn->s * dz, turn->c * dz - turn->s * dy, u, v);
}

// Member i of a group, i below the member count.
inline void *Member_At(const Querschnittsgruppe *group, int i) {
  return group->members->table[i];
}

// Integrates one group in the local frame and turns the sums back into a
// record in current coordinates (N, My, Mz and, when the mask asks for it,
// the 3x3 stiffness block). turn: the nodes turned to a placement, or null
// for their current coordinates.
int Integrate_Group_In_Frame(const Querschnittsgruppe *group, const Law_Eval &law,
                             const Local_Frame &f, const Node_Turn *turn, double w, int mask,
                             Section_Resultants *out) {
  Local_Sums sums;
  memset(&sums, 0, sizeof sums);
  int ok = 1;
  int count = Get_PtrArr_Count(group->members);
  switch (group->kind) {
  case Group_Points:
    for (int i = 0; i < count; ++i) {
      const Querschnittspunkt *point = static_cast<const Querschnittspunkt *>(Member_At(group, i));
      if (!point || !point->node) continue;
      double u, v;
      Node_To_Local(f, turn, point->node, &u, &v);
      Integrate_Point(law, f, u, v, point->area * w, mask, &sums);
    }
    break;
  case Group_Area: {
    // The end of one boundary edge is mostly the start of the next.
    const Querschnittsknoten *last = nullptr;
    double ul = 0.0, vl = 0.0;
    for (int i = 0; i < count; ++i) {
      const Querschnittskante *edge = static_cast<const Querschnittskante *>(Member_At(group, i));
      if (!edge || !edge->anf || !edge->end) continue;
      double ua, va, ub, vb;
      if (edge->anf == last)
        ua = ul, va = vl;
      else
        Node_To_Local(f, turn, edge->anf, &ua, &va);
      Node_To_Local(f, turn, edge->end, &ub, &vb);
      last = edge->end, ul = ub, vl = vb;
      Integrate_Area_Edge(law, f, ua, va, ub, vb, w, mask, &sums);
    }
    break;
  }
  case Group_Circle: {
    if (!group->centre) return 0;
    double r = group->radius, ww = w;
    if (r < 0.0) {
      r = -r;
      ww = -w;
    }
    if (r == 0.0) break;
    double uc, vc;
    Node_To_Local(f, turn, group->centre, &uc, &vc);
    Integrate_Disc(law, f, uc, vc, r, ww, mask, &sums);
    break;
  }
  case Group_Lines:
    for (int i = 0; i < count; ++i) {
      const Querschnittslinie *member = static_cast<const Querschnittslinie *>(Member_At(group, i));
      if (!member || !member->edge || !member->edge->anf || !member->edge->end) continue;
      const Querschnittskante *edge = member->edge;
      double ua, va, ub, vb;
      Node_To_Local(f, turn, edge->anf, &ua, &va);
      Node_To_Local(f, turn, edge->end, &ub, &vb);
      Integrate_Strip(law, f, ua, va, ub, vb, w * member->thickness, mask, &sums);
    }
    break;
  default:
    ok = 0;
    break;
  }
  // Back to current coordinates: y = c·u - s·v, z = s·u + c·v.
  const double c = f.c, s = f.s;
  double sy = c * sums.su - s * sums.sv, sz = s * sums.su + c * sums.sv;
  out->N = sums.n;
  out->My = sz;
  out->Mz = -sy;
  if (!(mask & Integrate_Stiffness)) return ok;
  double ky = c * sums.ku - s * sums.kv, kz = s * sums.ku + c * sums.kv;
  double kyy = c * c * sums.kuu - 2.0 * c * s * sums.kuv + s * s * sums.kvv;
  double kzz = s * s * sums.kuu + 2.0 * c * s * sums.kuv + c * c * sums.kvv;
  double kyz = c * s * (sums.kuu - sums.kvv) + (c * c - s * s) * sums.kuv;
  out->K[0][0] = sums.k1;
  out->K[0][1] = kz;
  out->K[0][2] = -ky;
  out->K[1][0] = ky;
  out->K[1][1] = kyz;
  out->K[1][2] = -kyy;
  out->K[2][0] = kz;
  out->K[2][1] = kzz;
  out->K[2][2] = -kyz;
  return ok;
}

// The local frame of the strain c0 + cy·y + cz·z: turned by atan2(cz, cy).
Local_Frame Make_Local_Frame(double c0, double cy, double cz) {
  Local_Frame f;
  if (cz == 0.0) {
    f.c = 1.0;
    f.s = 0.0;
    f.slope = cy;
  } else {
    double angle = atan2(cz, cy);
    f.c = cos(angle);
    f.s = sin(angle);
    f.slope = sqrt(cy * cy + cz * cz);
  }
  f.c0 = c0;
  return f;
}

int Integrate_Group_Sums(const Querschnittsgruppe *group, const Law_Eval &law, double c0, double cy,
                         double cz, double w, int mask, Section_Resultants *out) {
  return Integrate_Group_In_Frame(group, law, Make_Local_Frame(c0, cy, cz), nullptr, w, mask, out);
}

void Add_Resultants(Section_Resultants *out, const Section_Resultants *add, int mask) {
  if (mask & Integrate_Resultants) {
    out->N += add->N;
    out->My += add->My;
    out->Mz += add->Mz;
    out->W += add->W;
  }
  if (mask & Integrate_Stiffness)
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) out->K[r][c] += add->K[r][c];
}

// Turns moments and stiffness from a frame turned by an angle of cosine c and
// sine s back to the axes before the turn; the initial-plane row and column
// only when asked.
void Turn_Back(Section_Resultants *res, double c, double s, int with_initial) {
  double my = res->My, mz = res->Mz;
  res->My = c * my - s * mz;
  res->Mz = c * mz + s * my;
  int last = with_initial ? 4 : 3;
  // Columns 1, 2 (moments) of every row.
  for (int r = 0; r < last; ++r) {
    double k1 = res->K[r][1], k2 = res->K[r][2];
    res->K[r][1] = c * k1 - s * k2;
    res->K[r][2] = c * k2 + s * k1;
  }
  // Rows 1, 2 (curvatures): ky = c·ky' - s·kz', kz = s·ky' + c·kz' in the
  // derivatives.
  for (int col = 0; col < last; ++col) {
    double k1 = res->K[1][col], k2 = res->K[2][col];
    res->K[1][col] = c * k1 - s * k2;
    res->K[2][col] = s * k1 + c * k2;
  }
}

// Unit laws for the elastic section values.
Spannungsdehnungslinie Unit_Law(int type) {
  Spannungsdehnungslinie line;
  memset(&line, 0, sizeof line);
  line.type = 2;
  line.segment_count = 1;
  Law_Segment &seg = line.segments[0];
  seg = Make_Law_Segment();
  seg.upper = Law_Open_End;
  seg.type = type;
  if (type == 0) {
    seg.sigma0 = 1.0;
  } else {
    seg.dsigma = 1.0;
    seg.k = 1.0;
  }
  return line;
}

} // namespace

namespace {

// The placement a section is integrated in: the section's own, or turned on
// by the plane's angle. Its cosine and sine are made when first needed.
struct Placement_Turn {
  double ys, zs, angle;
  int made;
  double c, s;
};

void Make_Turn(Placement_Turn *turn) {
  if (turn->made) return;
  turn->c = cos(turn->angle);
  turn->s = sin(turn->angle);
  turn->made = 1;
}

// nodes: the nodes turned to the placement, or null for their current
// coordinates.
int Integrate_Group(Querschnitt *section, Querschnittsgruppe *group, Spannungsdehnungslinie *line,
                    const Strain_Plane *plane, double w, Section_Resultants *out, int mask,
                    Placement_Turn *turn, const Node_Turn *nodes) {
  if (w == 0.0) return 1;
  // Working plane: the plane along the current y, plus the line's pre-strain.
  Strain_Plane working = {0.0, plane->eps0, plane->curvature, 0.0};
  Strain_Plane pre = line->prestrain_plane;
  if (Prestrain_Factor != 1.0) {
    pre.eps0 *= Prestrain_Factor;
    pre.curvature *= Prestrain_Factor;
  }
  double c0 = working.eps0, cy = working.curvature, cz = 0.0;
  if (pre.eps0 != 0.0 || pre.curvature != 0.0) {
    c0 += pre.eps0;
    // The pre-strain stays with the section: its direction is given in the
    // placed section, which is turned by the plane's angle here.
    cy += pre.curvature * cos(pre.angle - plane->angle);
    cz += pre.curvature * sin(pre.angle - plane->angle);
  }
  // The group's initial strain plane in current coordinates
  // (Transform_Initial_Strain_Plane with the placement's turn).
  Initial_Strain_Plane initial = {0.0, 0.0, 0.0, 0};
  int with_initial = (section->law_options.flags & Law_Initial_Planes) &&
                     (Get_Querschnitt_Calc_Mode() & 0x10000) &&
                     Has_Initial_Strain_Plane(&group->initial);
  if (with_initial) {
    Make_Turn(turn);
    const Initial_Strain_Plane &h = group->initial;
    initial.e0 = h.e0 + turn->ys * h.ky + turn->zs * h.kz;
    initial.ky = turn->c * h.ky + turn->s * h.kz;
    initial.kz = turn->c * h.kz - turn->s * h.ky;
    initial.flags = h.flags;
    if (plane->d != 0.0) {
      c0 -= plane->d * initial.e0;
      cy -= plane->d * initial.ky;
      cz -= plane->d * initial.kz;
    }
  }
  // The working plane of the line and the group's local frame share the
  // direction atan2(cz, cy) and the slope.
  Local_Frame f;
  if (cz == 0.0) {
    Strain_Plane_From_Cartesian(c0, cy, cz, 0.0, &line->working_plane);
    f = Make_Local_Frame(c0, cy, cz);
  } else {
    double angle = atan2(cz, cy);
    f.c = cos(angle);
    f.s = sin(angle);
    f.slope = sqrt(cy * cy + cz * cz);
    f.c0 = c0;
    if (angle < 0.0) angle += 2.0 * Pi;
    if (angle >= 2.0 * Pi) angle = 0.0;
    line->working_plane = Strain_Plane{angle, c0, f.slope, 0.0};
  }

  const Law_Eval law = Make_Law_Eval(line, Law_Reduction_Settings.strain_factor,
                                     Law_Reduction_Settings.stress_factor);
  Section_Resultants temp;
  memset(&temp, 0, sizeof temp);
  int ok = Integrate_Group_In_Frame(group, law, f, nodes, w, mask, &temp);
  if (with_initial) {
    const double e0 = initial.e0, ky = initial.ky, kz = initial.kz;
    temp.W = e0 * temp.N + kz * temp.My - ky * temp.Mz;
    if (mask & Integrate_Stiffness) {
      for (int r = 0; r < 3; ++r)
        temp.K[r][3] = e0 * temp.K[r][0] + kz * temp.K[r][1] - ky * temp.K[r][2];
      temp.K[3][0] = -temp.K[0][3];
      temp.K[3][1] = -temp.K[2][3];
      temp.K[3][2] = temp.K[1][3];
      temp.K[3][3] = e0 * temp.K[3][0] + kz * temp.K[3][1] - ky * temp.K[3][2];
    }
  }
  Add_Resultants(out, &temp, mask);
  return ok;
}

} // namespace

int Integrate_Querschnittsgruppe(Querschnitt *section, Querschnittsgruppe *group,
                                 Spannungsdehnungslinie *line, const Strain_Plane *plane, double w,
                                 Section_Resultants *out, int mask) {
  if (!section || !group || !line || !plane || !out) return 0;
  const Querschnitt_Placement &p = section->placement;
  Placement_Turn turn = {p.ys, p.zs, p.angle, 0, 0.0, 0.0};
  return Integrate_Group(section, group, line, plane, w, out, mask, &turn, nullptr);
}

namespace {

// The resultants of all groups into total (zeroed here), turned back and
// scaled; 1 when every group succeeded. The section must be prepared.
int Integrate_Section(Querschnitt *section, const Strain_Plane *plane, Section_Resultants *total,
                      double steel_factor, int mask) {
  int ok = 1;
  // The section is integrated turned by the plane's angle on top of its
  // placement; the nodes are turned on the fly and stay where they are.
  const Querschnitt_Placement saved = section->placement;
  const double a = plane->angle;
  Placement_Turn turn = {saved.ys, saved.zs, a != 0.0 ? saved.angle + a : saved.angle, 0, 0.0, 0.0};
  Node_Turn nodes;
  if (a != 0.0) {
    Make_Turn(&turn);
    nodes = Node_Turn{turn.ys, turn.zs, turn.c, turn.s};
  }

  // Only what the mask asks for is integrated.
  memset(total, 0, sizeof *total);
  int count = Get_Querschnittsgruppe_Count(section);
  for (int i = 0; i < count; ++i) {
    Querschnittsgruppe *group = Get_Querschnittsgruppe(section, i);
    if (!group || !group->line) {
      ok = 0;
      continue;
    }
    Spannungsdehnungslinie *line = group->line;
    double weight = group->options.factor;
    if (Get_Law_Typ(line->type) == 2 && group->options.flags != 0) weight *= steel_factor;
    if (!Integrate_Group(section, group, line, plane, weight, total, mask, &turn,
                         a != 0.0 ? &nodes : nullptr)) {
      ok = 0;
      continue;
    }
    Spannungsdehnungslinie *linked = line->linked;
    if (linked && linked != line && line->linked_factor != 0.0) {
      Section_Resultants temp;
      memset(&temp, 0, sizeof temp);
      if (!Integrate_Group(section, group, linked, plane, weight * line->linked_factor, &temp, mask,
                           &turn, a != 0.0 ? &nodes : nullptr))
        ok = 0;
      else
        Add_Resultants(total, &temp, mask);
    }
  }

  if (a != 0.0) {
    // With the section unturned the turn is the plane's own angle.
    double c = turn.c, s = turn.s;
    if (saved.angle != 0.0) c = cos(a), s = sin(a);
    Turn_Back(total, c, s, section->law_options.flags & Law_Initial_Planes);
  }
  if (Result_Scale_Active) {
    const double *sc = Result_Scale;
    total->N *= sc[0];
    total->My *= sc[1];
    total->Mz *= sc[2];
    total->W *= sc[3];
    const double t[4] = {sc[0], sc[2], sc[1], sc[3]};
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) {
        double factor = t[r] * sc[c];
        int diagonal =
            (r == 0 && c == 0) || (r == 1 && c == 2) || (r == 2 && c == 1) || (r == 3 && c == 3);
        if (diagonal && factor == 0.0)
          total->K[r][c] = 1e-6;
        else
          total->K[r][c] *= factor;
      }
  }
  return ok;
}

// Integrations kept while a solve scope runs: the solver asks again for a
// plane it has evaluated (for the Jacobian and the closing resultants). An
// entry holds resultants and stiffness; the key holds every setting that a
// scope does not watch.
struct Kept_Integration {
  unsigned serial;
  const Querschnitt *section;
  double key[8]; // plane, steel factor, pre-strain and reduction factors
  int ok;
  Section_Resultants total;
};

const int Kept_Integration_Count = 8;
Kept_Integration Kept_Integrations[Kept_Integration_Count];
int Next_Kept_Integration = 0;

void Integration_Key(const Strain_Plane *plane, double steel_factor, double *key) {
  const double k[8] = {plane->angle,
                       plane->eps0,
                       plane->curvature,
                       plane->d,
                       steel_factor,
                       Prestrain_Factor,
                       Law_Reduction_Settings.strain_factor,
                       Law_Reduction_Settings.stress_factor};
  memcpy(key, k, sizeof k);
}

} // namespace

int Integrate_Querschnitt(Querschnitt *section, const Strain_Plane *plane, Section_Resultants *out,
                          double steel_factor, int mask) {
  if (!section || !plane || !out) return 0;
  int prepared = Prepare_Querschnitt(section, 0);
  const unsigned serial = Get_Querschnitt_Solve_Serial(section);
  Section_Resultants total;
  if (serial == 0) {
    int ok = Integrate_Section(section, plane, &total, steel_factor, mask);
    Add_Resultants(out, &total, mask);
    return ok && prepared;
  }
  double key[8];
  Integration_Key(plane, steel_factor, key);
  for (const Kept_Integration &k : Kept_Integrations) {
    if (k.serial == serial && k.section == section && memcmp(k.key, key, sizeof key) == 0) {
      Add_Resultants(out, &k.total, mask);
      return k.ok && prepared;
    }
  }
  Kept_Integration &k = Kept_Integrations[Next_Kept_Integration];
  Next_Kept_Integration = (Next_Kept_Integration + 1) % Kept_Integration_Count;
  k.ok = Integrate_Section(section, plane, &k.total, steel_factor,
                           Integrate_Resultants | Integrate_Stiffness);
  k.serial = serial;
  k.section = section;
  memcpy(k.key, key, sizeof key);
  Add_Resultants(out, &k.total, mask);
  return k.ok && prepared;
}

int Calc_Querschnitt_Resultants_Full(Querschnitt *section, const Strain_Plane *plane,
                                     double steel_factor, Section_Resultants *out) {
  if (!out) return 0;
  memset(out, 0, sizeof *out);
  if (!section || !plane) return 0;
  return Integrate_Querschnitt(section, plane, out, steel_factor, 255);
}

int Calc_Querschnitt_Resultants(Querschnitt *section, const Strain_Plane *plane,
                                double steel_factor, double *out) {
  if (!out) return 0;
  memset(out, 0, 4 * sizeof(double));
  if (!section || !plane) return 0;
  Section_Resultants res;
  memset(&res, 0, sizeof res);
  int ok = Integrate_Querschnitt(section, plane, &res, steel_factor, Integrate_Resultants);
  out[0] = res.N;
  out[1] = res.My;
  out[2] = res.Mz;
  out[3] = res.W;
  return ok;
}

int Calc_Querschnitt_Stiffness(Querschnitt *section, int flags, int level,
                               Querschnitt_Section_Values *out) {
  if (!out) return 0;
  memset(out, 0, sizeof *out);
  if (!section) return 0;
  if (level < 1) level = 1000;
  int ok = Prepare_Querschnitt(section, 0);
  static Spannungsdehnungslinie constant_law = Unit_Law(0);
  static Spannungsdehnungslinie linear_law = Unit_Law(1);
  const Law_Eval unit_constant = Make_Law_Eval(&constant_law, 1.0, 1.0);
  const Law_Eval unit_linear = Make_Law_Eval(&linear_law, 1.0, 1.0);

  int count = Get_Querschnittsgruppe_Count(section);
  for (int i = 0; i < count; ++i) {
    const Querschnittsgruppe *group = Get_Querschnittsgruppe(section, i);
    if (!group || !group->line) continue;
    int typ = Get_Law_Typ(group->line->type);
    int take;
    if (typ == 1)
      take = 1;
    else if (typ == 2)
      take = (flags & 2) ? ((flags & 4) || group->options.flags != 0)
                         : ((flags & 4) && group->options.flags == 0);
    else
      take = (flags & 0x10000) != 0;
    if (!take) continue;
    const double w = group->options.factor;
    if (w == 0.0) continue;

    Section_Resultants first;
    memset(&first, 0, sizeof first);
    if (!Integrate_Group_Sums(group, unit_constant, 1.0, 0.0, 0.0, 1.0, Integrate_Resultants,
                              &first))
      ok = 0;
    double area = first.N, sum_y = -first.Mz, sum_z = first.My;
    out->A += w * area;
    out->yc += w * sum_y;
    out->zc += w * sum_z;
    if (level != 1) {
      // With a unit tangent at zero strain the stiffness sums are the second moments.
      Section_Resultants second;
      memset(&second, 0, sizeof second);
      if (!Integrate_Group_Sums(group, unit_linear, 0.0, 0.0, 0.0, 1.0, Integrate_Stiffness,
                                &second))
        ok = 0;
      out->Azz += w * second.K[2][1];
      out->Ayy -= w * second.K[1][2];
      out->Ayz += w * second.K[1][1];
    }
    if (level > 2 && (Get_Querschnitt_Calc_Mode() & 0x10000) &&
        Has_Initial_Strain_Plane(&group->initial)) {
      Initial_Strain_Plane h;
      Transform_Initial_Strain_Plane(&group->initial, section->placement.ys, section->placement.zs,
                                     section->placement.angle, &h);
      out->Ah += w * (h.e0 * area + h.ky * sum_y + h.kz * sum_z);
    }
  }
  if (out->A != 0.0) {
    out->yc /= out->A;
    out->zc /= out->A;
  }
  if (level == 1) return ok;

  const double A = out->A, yc = out->yc, zc = out->zc;
  double Iy = out->Azz - A * zc * zc;
  double Iz = out->Ayy - A * yc * yc;
  double Iyz = out->Ayz - A * yc * zc;
  if (fabs(Iyz) <= 1e-10 * (fabs(Iy) + fabs(Iz))) {
    out->I1 = Iy;
    out->I2 = Iz;
    out->angle = 0.0;
    return ok;
  }
  double x = Iy - Iz;
  double F = atan2(-2.0 * Iyz, x);
  double G = sqrt(4.0 * Iyz * Iyz + x * x);
  double I1 = (Iy + Iz + G) / 2.0, I2 = (Iy + Iz - G) / 2.0;
  if (F == Pi || F == -Pi) {
    F += F > 0.0 ? -Pi : Pi;
    out->I1 = I1;
    out->I2 = I2;
    out->angle = F / 2.0;
    return ok;
  }
  double angle = F / 2.0;
  if (angle > Pi / 4.0) {
    angle -= Pi / 2.0;
    out->I1 = I2;
    out->I2 = I1;
  } else if (angle < -Pi / 4.0) {
    angle += Pi / 2.0;
    out->I1 = I2;
    out->I2 = I1;
  } else {
    out->I1 = I1;
    out->I2 = I2;
  }
  out->angle = angle;
  return ok;
}

int Calc_Neutral_Axis_Of_Strain_Plane(const Querschnitt *section, const Strain_Plane *plane,
                                      Neutral_Axis *out) {
  if (!section || !plane || !out) return 0;
  out->angle = plane->angle + (plane->angle < -Pi / 2.0 ? 2.5 * Pi : Pi / 2.0);
  double p;
  // A plane without curvature has its axis far away (also for eps0 = 0).
  if (plane->curvature != 0.0 && fabs(plane->eps0) <= 1e10 * fabs(plane->curvature))
    p = -plane->eps0 / plane->curvature;
  else
    p = plane->eps0 * plane->curvature > 0.0 ? -1e10 : 1e10;
  out->y = p * cos(plane->angle);
  out->z = p * sin(plane->angle);
  return 1;
}

void Set_Querschnitt_Result_Scale(const double *factors) {
  Touch_Querschnitt_Solve(nullptr);
  for (int i = 0; i < 4; ++i) Result_Scale[i] = factors ? factors[i] : 1.0;
  Result_Scale_Active = factors != nullptr;
}

double *Get_Querschnitt_Result_Scale(double *out) {
  if (out)
    for (int i = 0; i < 4; ++i) out[i] = Result_Scale[i];
  return Result_Scale_Active ? out : nullptr;
}

int Calc_Group_Point_Strain(const Querschnittsgruppe *group, const Strain_Plane *plane, double y,
                            double z, double *strain, double *stress) {
  if (!plane) return 0;
  double e = plane->eps0 + plane->curvature * (y * cos(plane->angle) + z * sin(plane->angle));
  double sigma = 0.0;
  if (group) {
    const Spannungsdehnungslinie *line = group->line;
    if (line) {
      const Strain_Plane &pre = line->prestrain_plane;
      if (pre.eps0 != 0.0 || pre.curvature != 0.0)
        e += pre.eps0 + pre.curvature * (y * cos(pre.angle) + z * sin(pre.angle));
    }
    const Initial_Strain_Plane &h = group->initial;
    e -= plane->d * (h.e0 + h.ky * y + h.kz * z);
    if (line && line->segment_count > 0) {
      double tangent;
      Calc_Law_Stress(line, e, &sigma, &tangent);
    }
  }
  if (strain) *strain = e;
  if (stress) *stress = sigma;
  return 1;
}

int Strain_Plane_From_Cartesian(double e0, double ky, double kz, double d, Strain_Plane *out) {
  if (!out) return 0;
  if (ky == 0.0 && kz == 0.0) {
    out->angle = 0.0;
    out->curvature = 0.0;
  } else {
    double angle = atan2(kz, ky);
    if (angle < 0.0) angle += 2.0 * Pi;
    if (angle >= 2.0 * Pi) angle = 0.0;
    out->angle = angle;
    out->curvature = sqrt(ky * ky + kz * kz);
  }
  out->eps0 = e0;
  out->d = d;
  return 1;
}

int Strain_Plane_To_Cartesian(const Strain_Plane *plane, double *e0, double *ky, double *kz,
                              double *d) {
  if (!plane) return 0;
  if (e0) *e0 = plane->eps0;
  if (ky) *ky = plane->curvature * cos(plane->angle);
  if (kz) *kz = plane->curvature * sin(plane->angle);
  if (d) *d = plane->d;
  return 1;
}
