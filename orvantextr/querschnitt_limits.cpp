// Strain extents, limit factors, limit strain planes and the convex hull.
#include "orvantextr/querschnitt_limits.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "orvantextr/querschnitt_integration.h"
#include "zeklib/ptrarr.h"
#include "zeklib/zekalloc.h"

namespace {

const double Extent_Big = 3.4028234663852886e38;
const double Two_Pi = 6.283185307179586476925;

// Turns the section by angle on top of its placement and moves the nodes there.
void Turn_Section(Querschnitt *section, double angle, const Querschnitt_Placement &saved) {
  Set_Querschnitt_Placement(section, saved.ys, saved.zs, saved.angle + angle, 0);
  Prepare_Querschnitt(section, 0);
}

// Restores the saved placement and moves the nodes back.
void Restore_Section(Querschnitt *section, const Querschnitt_Placement &saved) {
  Set_Querschnitt_Placement_Record(section, &saved, 0);
  Prepare_Querschnitt(section, 0);
}

Querschnittsgruppe *Group_At(const Querschnitt *section, int index) {
  return static_cast<Querschnittsgruppe *>(section->groups->table[index]);
}

// Side kind of a group's line: 1 one-sided, 2 two-sided, 0 no line.
int Group_Side(const Querschnittsgruppe *group) {
  if (!group || !group->line) return 0;
  return Is_Two_Sided_Law(group->line) ? 2 : 1;
}

// The group's working plane for a plane given in the turned section: the
// plane itself, the line's pre-strain when the section asks for it, and
// minus d times the group's initial strain plane when that takes part.
Strain_Plane Group_Working_Plane(const Querschnitt *section, const Strain_Plane *plane,
                                 const Querschnittsgruppe *group) {
  Strain_Plane work = {0.0, plane->eps0, plane->curvature, 0.0};
  if ((section->flags & Querschnitt_Hull_Prestrain) && group->line) {
    Strain_Plane pre = group->line->prestrain_plane;
    if (Prestrain_Factor != 1.0) {
      pre.eps0 *= Prestrain_Factor;
      pre.curvature *= Prestrain_Factor;
    }
    Combine_Strain_Planes(&work, &pre, &work);
  }
  if ((section->law_options.flags & Law_Initial_Planes) &&
      (Get_Querschnitt_Calc_Mode() & Initial_Strain_Plane_Active) &&
      Has_Initial_Strain_Plane(&group->initial) && plane->d != 0.0) {
    Initial_Strain_Plane current;
    const Querschnitt_Placement &p = section->placement;
    Transform_Initial_Strain_Plane(&group->initial, p.ys, p.zs, p.angle, &current);
    Strain_Plane initial = {0.0, -plane->d * current.e0, 0.0, 0.0};
    double k = sqrt(current.ky * current.ky + current.kz * current.kz);
    if (k != 0.0) {
      double angle = atan2(current.kz, current.ky);
      if (angle < 0.0) angle += Two_Pi;
      initial.angle = angle;
      initial.curvature = -plane->d * k;
    }
    Combine_Strain_Planes(&work, &initial, &work);
  }
  return work;
}

// Smallest and largest strain of the group for a plane in the turned section.
int Group_Strain_Range(Querschnitt *section, const Strain_Plane *plane, Querschnittsgruppe *group,
                       double *lo, double *hi, double *y_lo, double *y_hi) {
  Strain_Plane work = Group_Working_Plane(section, plane, group);
  bool turned = false;
  Querschnitt_Placement saved = section->placement;
  if (work.curvature != 0.0 && fabs(work.angle) > 1e-10) {
    Turn_Section(section, work.angle, saved);
    turned = true;
  }
  double ymin = 0.0, ymax = 0.0;
  int ok = Calc_Group_Extent(group, &ymin, &ymax);
  if (turned) Restore_Section(section, saved);
  if (!ok) return 0;
  double e1 = work.eps0 + work.curvature * ymin;
  double e2 = work.eps0 + work.curvature * ymax;
  if (e1 <= e2) {
    *lo = e1, *hi = e2, *y_lo = ymin, *y_hi = ymax;
  } else {
    *lo = e2, *hi = e1, *y_lo = ymax, *y_hi = ymin;
  }
  return 1;
}

void Init_Extent(Strain_Extent *extent, double angle) {
  *extent =
      Strain_Extent{angle, Extent_Big, -Extent_Big, Extent_Big, -Extent_Big, 0.0, 0.0, 0.0, 0.0};
}

// Files a ratio of a fibre strain to its limit into the limit factors.
void File_Ratio(double q, double *out) {
  if (q > 0.0 && q > out[1]) out[1] = q;
  if (q < 0.0 && q < out[0]) out[0] = q;
}

} // namespace

void Free_Hull_Buffer(Hull_Buffer *hull) {
  Zek_Free(__FILE__, __LINE__, "Hull_Buffer", hull);
}

// ---------------------------------------------------------------- extents

int Calc_Group_Extent(Querschnittsgruppe *group, double *ymin, double *ymax) {
  if (!group) return 0;
  bool found = false;
  double lo = 0.0, hi = 0.0;
  auto take = [&](double y) {
    if (!found || y < lo) lo = y;
    if (!found || y > hi) hi = y;
    found = true;
  };
  int count = Get_PtrArr_Count(group->members);
  switch (group->kind) {
  case Group_Points:
    for (int i = 0; i < count; ++i) {
      const Querschnittspunkt *point =
          static_cast<const Querschnittspunkt *>(group->members->table[i]);
      if (point && point->node) take(point->node->y_current);
    }
    break;
  case Group_Area:
  case Group_Lines:
    for (int i = 0; i < count; ++i) {
      const Querschnittskante *edge;
      if (group->kind == Group_Area) {
        edge = static_cast<const Querschnittskante *>(group->members->table[i]);
      } else {
        const Querschnittslinie *line =
            static_cast<const Querschnittslinie *>(group->members->table[i]);
        edge = line ? line->edge : nullptr;
      }
      if (!edge) continue;
      if (edge->anf) take(edge->anf->y_current);
      if (edge->end) take(edge->end->y_current);
    }
    break;
  case Group_Circle:
    if (group->centre) {
      take(group->centre->y_current - group->radius);
      take(group->centre->y_current + group->radius);
    }
    break;
  default:
    return 0;
  }
  if (!found) return 0;
  if (ymin) *ymin = lo;
  if (ymax) *ymax = hi;
  return 1;
}

int Calc_Group_Strain_Extent(Querschnitt *section, const Strain_Plane *plane,
                             Querschnittsgruppe *group, Strain_Extent *extent) {
  if (!section || !plane || !group || !extent) return 0;
  int side = Group_Side(group);
  if (side == 0) return 1;
  double lo, hi, y_lo, y_hi;
  if (!Group_Strain_Range(section, plane, group, &lo, &hi, &y_lo, &y_hi)) return 0;
  double &min = side == 1 ? extent->one_sided_min : extent->two_sided_min;
  double &max = side == 1 ? extent->one_sided_max : extent->two_sided_max;
  double &y_min = side == 1 ? extent->y_one_sided_min : extent->y_two_sided_min;
  double &y_max = side == 1 ? extent->y_one_sided_max : extent->y_two_sided_max;
  if (lo < min) min = lo, y_min = y_lo;
  if (hi > max) max = hi, y_max = y_hi;
  return 1;
}

int Calc_Querschnitt_Extent(Querschnitt *section, const Strain_Plane *plane,
                            Strain_Extent *extent) {
  if (!section || !plane || !extent) return 0;
  Init_Extent(extent, plane->angle);
  Querschnitt_Placement saved = section->placement;
  bool turned = plane->angle != 0.0;
  if (turned)
    Turn_Section(section, plane->angle, saved);
  else
    Prepare_Querschnitt(section, 0);
  int ok = 1;
  int count = Get_PtrArr_Count(section->groups);
  for (int i = 0; i < count; ++i)
    if (!Calc_Group_Strain_Extent(section, plane, Group_At(section, i), extent)) ok = 0;
  bool one_found = extent->one_sided_min <= extent->one_sided_max;
  bool two_found = extent->two_sided_min <= extent->two_sided_max;
  if (!one_found) {
    if (two_found) {
      extent->one_sided_min = extent->two_sided_min;
      extent->one_sided_max = extent->two_sided_max;
      extent->y_one_sided_min = extent->y_two_sided_min;
      extent->y_one_sided_max = extent->y_two_sided_max;
    } else {
      extent->one_sided_min = extent->one_sided_max = 0.0;
      extent->two_sided_min = extent->two_sided_max = 0.0;
    }
  } else if (!two_found) {
    extent->two_sided_min = extent->one_sided_min;
    extent->two_sided_max = extent->one_sided_max;
    extent->y_two_sided_min = extent->y_one_sided_min;
    extent->y_two_sided_max = extent->y_one_sided_max;
  }
  if (turned) Restore_Section(section, saved);
  return ok;
}

// ---------------------------------------------------------------- limit factor

int Calc_Strain_Plane_Limit_Factor(Querschnitt *section, const Strain_Plane *plane, double *out) {
  if (!section || !plane || !out) return 0;
  Strain_Extent extent;
  if (!Calc_Querschnitt_Extent(section, plane, &extent)) return 0;
  const double M = extent.one_sided_max;
  out[0] = out[1] = out[2] = 0.0;
  Querschnitt_Placement saved = section->placement;
  bool turned = plane->angle != 0.0;
  if (turned)
    Turn_Section(section, plane->angle, saved);
  else
    Prepare_Querschnitt(section, 0);
  const double Lc = section->one_sided_min, Pc = section->one_sided_max;
  const double Ls = section->two_sided_min, Us = section->two_sided_max;
  int count = Get_PtrArr_Count(section->groups);
  for (int i = 0; i < count; ++i) {
    Querschnittsgruppe *group = Group_At(section, i);
    int side = Group_Side(group);
    if (side == 0) continue;
    double lo, hi, y_lo, y_hi;
    if (!Group_Strain_Range(section, plane, group, &lo, &hi, &y_lo, &y_hi)) continue;
    if (side == 1) {
      if (Pc < 0.0 && M <= 0.0 && hi <= 0.0) {
        // Compression only: the admissible edge strain moves between Pc and Lc.
        // The plane divided by v puts its near edge at Lc - O/v, so that the
        // fibre at the pivot distance just reaches Pc.
        double O = (Lc - Pc) * M / Pc;
        double v;
        if (O < 0.0) {
          v = (lo + O) / Lc;
          if (Pc * v < lo)
            v = lo / Pc;
          else if (lo < v * Lc)
            v = lo / Lc;
        } else {
          v = lo / Lc;
        }
        out[1] = std::max(out[1], v);
        continue;
      }
      if (Pc > 0.0) File_Ratio(lo / Pc, out), File_Ratio(hi / Pc, out);
      if (Lc < 0.0) File_Ratio(lo / Lc, out), File_Ratio(hi / Lc, out);
    } else {
      if (Us > 0.0) File_Ratio(lo / Us, out), File_Ratio(hi / Us, out);
      if (Ls < 0.0) File_Ratio(lo / Ls, out), File_Ratio(hi / Ls, out);
    }
  }
  out[2] = out[1];
  if (turned) Restore_Section(section, saved);
  return 1;
}

// ---------------------------------------------------------------- limit planes

int Calc_Limit_Strain_Plane(Querschnitt *section, const double *param, Strain_Plane *out) {
  if (!section || !param || !out) return 0;
  if (section->flags & Querschnitt_Hull_Walk_Limits)
    return Calc_Hull_Limit_Strain_Plane(section, param, out);
  const double a = param[0];
  double t = param[1];
  Strain_Plane unit = {a, 0.0, 1.0, 0.0};
  Strain_Extent extent;
  if (!Calc_Querschnitt_Extent(section, &unit, &extent)) return 0;
  const double y1 = extent.one_sided_min, h1 = extent.one_sided_max, h2 = extent.two_sided_max;
  const double Lc = section->one_sided_min, Pc = section->one_sided_max;
  const double Us = section->two_sided_max;
  double h, f, g;
  if (t < 0.0) t = 0.0;
  if (t > 33.0) t = 33.0;
  if (t <= 5.0) {
    h = h1;
    f = Pc + (Lc - Pc) * 0.2 * t;
    g = Pc * 0.2 * (5.0 - t);
  } else if (t <= 6.0) {
    h = (6.0 - t) * h1 + (t - 5.0) * h2;
    f = Lc;
    g = 0.0;
  } else if (t <= 16.0) {
    h = h2;
    f = Lc;
    g = Us * 0.1 * (t - 6.0);
  } else {
    h = h2;
    g = Us;
    f = Lc + (t - 16.0) * (Us - Lc) * 0.058823529411764705;
  }
  *out = Strain_Plane{a, 0.0, 0.0, 0.0};
  if (h > y1) {
    out->eps0 = (g * y1 - h * f) / (y1 - h);
    out->curvature = (f - g) / (y1 - h);
  }
  return 1;
}

int Calc_Limit_Plane_Resultants(Querschnitt *section, const double *param, double steel_factor,
                                double *out) {
  if (!out) return 0;
  out[0] = out[1] = out[2] = out[3] = 0.0;
  Strain_Plane plane;
  if (!Calc_Limit_Strain_Plane(section, param, &plane)) return 0;
  return Calc_Querschnitt_Resultants(section, &plane, steel_factor, out);
}

int Add_Strain_Planes(const Strain_Plane *first, const Strain_Plane *second, Strain_Plane *out) {
  if (!out) return 0;
  return Combine_Strain_Planes(first, second, out);
}

// ---------------------------------------------------------------- convex hull

int Compare_Hull_Points(const void *first, const void *second) {
  const Hull_Point *p = static_cast<const Hull_Point *>(first);
  const Hull_Point *q = static_cast<const Hull_Point *>(second);
  if (p->y < q->y) return -1;
  if (p->y > q->y) return 1;
  if (p->strain < q->strain) return -1;
  if (p->strain > q->strain) return 1;
  return 0;
}

int Add_Convex_Hull_Point(Hull_Work *work, Querschnittsknoten *node, double y, double z) {
  if (!work || !work->hull) return 0;
  Hull_Buffer *hull = work->hull;
  double e = work->prestrain ? work->e0 + work->ey * y + work->ez * z : 0.0;
  if (hull->a_count >= hull->capacity) return 0;
  if (work->two_sided && hull->b_count >= hull->capacity) return 0;
  hull->a[hull->a_count++] = Hull_Point{y, work->lower - e, node, work->group};
  if (work->two_sided) {
    hull->b[hull->b_count++] = Hull_Point{y, work->upper - e, node, work->group};
  } else {
    if (work->one_sided_points == 0 || y < work->one_sided_ymin) work->one_sided_ymin = y;
    if (work->one_sided_points == 0 || y > work->one_sided_ymax) work->one_sided_ymax = y;
    ++work->one_sided_points;
  }
  return 1;
}

int Add_Convex_Hull_Node(Querschnittsknoten *node, Hull_Work *work) {
  if (!node || !work || !work->hull) return 0;
  const Hull_Buffer *hull = work->hull;
  for (int i = work->group_start_a; i < hull->a_count; ++i)
    if (hull->a[i].node == node) return 1;
  return Add_Convex_Hull_Point(work, node, node->y_current, node->z_current);
}

namespace {

// Sorts the points and keeps one per y: the highest strain for an upper
// chain, the lowest for a lower chain; then the monotone convex chain.
int Build_Hull_Chain(Hull_Point *points, int count, bool upper) {
  if (count <= 0) return 0;
  qsort(points, count, sizeof(Hull_Point), Compare_Hull_Points);
  int n = 0;
  for (int i = 0; i < count; ++i) {
    if (n > 0 && points[n - 1].y == points[i].y) {
      if (upper) points[n - 1] = points[i];
      continue;
    }
    points[n++] = points[i];
  }
  int m = 0;
  for (int i = 0; i < n; ++i) {
    Hull_Point p = points[i];
    while (m >= 2) {
      const Hull_Point &o = points[m - 2], &q = points[m - 1];
      double cross = (q.y - o.y) * (p.strain - o.strain) - (q.strain - o.strain) * (p.y - o.y);
      // An upper chain turns clockwise, a lower one counter-clockwise.
      if (upper ? cross >= 0.0 : cross <= 0.0)
        --m;
      else
        break;
    }
    points[m++] = p;
  }
  return m;
}

// Slopes between the chain's vertices, framed by the two open ends.
void Hull_Breakpoints(const Hull_Point *points, int count, double *breaks, double first) {
  breaks[0] = first;
  for (int k = 1; k < count; ++k) {
    double dy = points[k].y - points[k - 1].y;
    breaks[k] = dy != 0.0 ? (points[k].strain - points[k - 1].strain) / dy : breaks[k - 1];
  }
  breaks[count] = -first;
}

// Vertex i of chain A supports a line of slope s from above.
bool Supports_A(const Hull_Buffer *hull, int i, double s) {
  return hull->a_breaks[i] >= s && s >= hull->a_breaks[i + 1];
}

// Vertex j of chain B supports a line of slope s from below.
bool Supports_B(const Hull_Buffer *hull, int j, double s) {
  return hull->b_breaks[j] <= s && s <= hull->b_breaks[j + 1];
}

// The common tangent of both chains: first with the A vertex below the B
// vertex in y (compression at the small y, as the walk runs), else the other.
bool Find_Hull_Diagonal(Hull_Buffer *hull) {
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i < hull->a_count; ++i) {
      for (int j = 0; j < hull->b_count; ++j) {
        double dy = hull->b[j].y - hull->a[i].y;
        if (pass == 0 ? !(dy > 0.0) : !(dy < 0.0)) continue;
        double s = (hull->b[j].strain - hull->a[i].strain) / dy;
        if (Supports_A(hull, i, s) && Supports_B(hull, j, s)) {
          hull->a_diagonal = i;
          hull->b_diagonal = j;
          return true;
        }
      }
    }
  }
  return false;
}

} // namespace

int Convex_Hull(Querschnitt *section) {
  if (!section) return 0;
  Prepare_Querschnitt(section, 0);
  int capacity = 1;
  int node_count = Get_PtrArr_Count(section->nodes);
  for (int i = 0; i < node_count; ++i)
    capacity +=
        Get_Element_Refcount(static_cast<const Querschnitt_Element *>(section->nodes->table[i]));
  // Groups that share edges add the same node more than once; room for that.
  int member_bound = 1;
  int group_total = Get_PtrArr_Count(section->groups);
  for (int g = 0; g < group_total; ++g) {
    const Querschnittsgruppe *group = Group_At(section, g);
    if (group && group->line && group->kind != Group_Circle)
      member_bound += (group->kind == Group_Points ? 1 : 2) * Get_PtrArr_Count(group->members);
  }
  capacity = std::max(capacity, member_bound);
  Hull_Buffer *hull = section->hull;
  if (!hull || hull->capacity < capacity) {
    size_t size = sizeof(Hull_Buffer) + 2 * capacity * sizeof(Hull_Point) +
                  2 * (capacity + 1) * sizeof(double);
    Hull_Buffer *grown =
        static_cast<Hull_Buffer *>(Zek_Realloc(__FILE__, __LINE__, "Hull_Buffer", hull, size));
    if (!grown) {
      Free_Hull_Buffer(hull);
      section->hull = nullptr;
      section->flags &= ~Querschnitt_Hull_Valid;
      return 0;
    }
    hull = grown;
    hull->capacity = capacity;
    section->hull = hull;
  }
  // The lists and tables follow the record inside the block.
  hull->a = reinterpret_cast<Hull_Point *>(hull + 1);
  hull->b = hull->a + hull->capacity;
  hull->a_breaks = reinterpret_cast<double *>(hull->b + hull->capacity);
  hull->b_breaks = hull->a_breaks + hull->capacity + 1;
  hull->angle = section->placement.angle;
  hull->a_count = hull->b_count = 0;
  hull->a_top = hull->a_diagonal = hull->b_diagonal = hull->b_top = -1;
  hull->start_curvature = hull->diagonal_curvature = hull->end_curvature = 0.0;
  section->flags &= ~Querschnitt_Hull_Valid;

  Hull_Work work = {};
  work.hull = hull;
  bool pivot = false;
  double Pmax = 0.0, Lmax = 0.0;
  bool one_sided_seen = false;
  int group_count = Get_PtrArr_Count(section->groups);
  for (int g = 0; g < group_count; ++g) {
    Querschnittsgruppe *group = Group_At(section, g);
    if (!group || !group->line) continue;
    const Spannungsdehnungslinie *line = group->line;
    const double epsu = line->params[Law_Epsu];
    work.group = group;
    work.two_sided = Is_Two_Sided_Law(line);
    work.lower = -fabs(epsu);
    work.upper = fabs(epsu);
    if (!work.two_sided) {
      if (!one_sided_seen || work.lower > Lmax) Lmax = work.lower;
      one_sided_seen = true;
      double epsD = line->params[Law_EpsD];
      if (epsD > work.lower) {
        if (!pivot || epsD > Pmax) Pmax = epsD;
        pivot = true;
      }
    }
    work.prestrain = (section->flags & Querschnitt_Hull_Prestrain) != 0;
    if (work.prestrain) {
      const Strain_Plane &pre = line->prestrain_plane;
      double k = pre.curvature, e0 = pre.eps0;
      if (Prestrain_Factor != 1.0) k *= Prestrain_Factor, e0 *= Prestrain_Factor;
      work.e0 = e0;
      work.ey = k * cos(pre.angle - hull->angle);
      work.ez = k * sin(pre.angle - hull->angle);
    }
    work.group_start_a = hull->a_count;
    int ok = 1;
    int count = Get_PtrArr_Count(group->members);
    for (int i = 0; i < count && ok; ++i) {
      void *member = group->members->table[i];
      if (!member) continue;
      if (group->kind == Group_Points) {
        Querschnittsknoten *node = static_cast<Querschnittspunkt *>(member)->node;
        if (node && !Add_Convex_Hull_Node(node, &work)) ok = 0;
      } else if (group->kind == Group_Area || group->kind == Group_Lines) {
        const Querschnittskante *edge = group->kind == Group_Area
                                            ? static_cast<const Querschnittskante *>(member)
                                            : static_cast<const Querschnittslinie *>(member)->edge;
        if (!edge) continue;
        if (edge->anf && !Add_Convex_Hull_Node(edge->anf, &work)) ok = 0;
        if (ok && edge->end && !Add_Convex_Hull_Node(edge->end, &work)) ok = 0;
      }
    }
    if (!ok) return 0;
  }
  if (pivot && work.one_sided_points > 0 && Lmax < Pmax && Lmax < 0.0) {
    if (hull->a_count >= hull->capacity) return 0;
    double r = (Lmax - Pmax) / Lmax;
    double y = work.one_sided_ymax * r + work.one_sided_ymin * (1.0 - r);
    hull->a[hull->a_count++] = Hull_Point{y, Pmax, nullptr, nullptr};
  }

  hull->a_count = Build_Hull_Chain(hull->a, hull->a_count, true);
  hull->b_count = Build_Hull_Chain(hull->b, hull->b_count, false);
  if (hull->a_count > 0) {
    Hull_Breakpoints(hull->a, hull->a_count, hull->a_breaks, Extent_Big);
    hull->a_top = 0;
    for (int i = 1; i < hull->a_count; ++i)
      if (hull->a[i].strain > hull->a[hull->a_top].strain) hull->a_top = i;
  }
  if (hull->b_count > 0) {
    Hull_Breakpoints(hull->b, hull->b_count, hull->b_breaks, -Extent_Big);
    // The vertex a line of slope 0 touches: the smallest upper limit.
    hull->b_top = 0;
    for (int j = 1; j < hull->b_count; ++j)
      if (hull->b[j].strain < hull->b[hull->b_top].strain) hull->b_top = j;
  }
  if (hull->a_count > 0 && hull->b_count > 0) {
    if (hull->b[hull->b_top].strain < hull->a[hull->a_top].strain)
      printf("Convex_Hull: Druck > Zug !!!\n");
    if (!Find_Hull_Diagonal(hull)) {
      printf("Convex_Hull: Keine Diagonale gefunden !!!\n");
      hull->a_diagonal = std::min(std::max(hull->a_diagonal, 0), hull->a_count - 1);
      hull->b_diagonal = std::min(std::max(hull->b_diagonal, 0), hull->b_count - 1);
    }
    const Hull_Point &p = hull->a[hull->a_diagonal], &q = hull->b[hull->b_diagonal];
    hull->diagonal_curvature = q.y != p.y ? (q.strain - p.strain) / (q.y - p.y) : 1.0;
  }
  section->flags |= Querschnitt_Hull_Valid;
  return 1;
}

int Calc_Hull_Limit_Strain_Plane(Querschnitt *section, const double *param, Strain_Plane *out) {
  if (!section || !param || !out) return 0;
  const double a = param[0];
  double t = param[1];
  *out = Strain_Plane{a, 0.0, 0.0, 0.0};
  Querschnitt_Placement saved = section->placement;
  if (a != 0.0) Set_Querschnitt_Placement(section, saved.ys, saved.zs, saved.angle + a, 0);
  Prepare_Querschnitt(section, 0);
  int ok = 1;
  const Hull_Buffer *hull = section->hull;
  if (!(section->flags & Querschnitt_Hull_Valid) || !hull ||
      hull->angle != section->placement.angle) {
    ok = Convex_Hull(section);
    hull = section->hull;
  }
  if (ok && hull) {
    if (t < 0.0) t = 0.0;
    if (t > 33.0) t = 33.0;
    const Hull_Point *points = nullptr;
    int vertex = -1;
    double f = 0.0;
    if (hull->a_diagonal < 0 || hull->b_diagonal < 0) {
      // No diagonal (one list empty): uniform strain through the top of the
      // chain that has points.
      if (hull->a_count > 0 && (t <= 16.0 || hull->b_count == 0))
        points = hull->a, vertex = hull->a_top;
      else if (hull->b_count > 0)
        points = hull->b, vertex = hull->b_top;
    } else if (t <= 16.0) {
      f = hull->start_curvature + t * 0.0625 * (hull->diagonal_curvature - hull->start_curvature);
      int step = hull->a_top >= hull->a_diagonal ? 1 : -1;
      for (int i = hull->a_diagonal;; i += step) {
        if (Supports_A(hull, i, f)) {
          points = hull->a, vertex = i;
          break;
        }
        if (i == hull->a_top) break;
      }
    } else {
      f = hull->diagonal_curvature +
          (t - 16.0) * 0.058823529411764705 * (hull->end_curvature - hull->diagonal_curvature);
      int step = hull->b_top >= hull->b_diagonal ? 1 : -1;
      for (int j = hull->b_diagonal;; j += step) {
        if (Supports_B(hull, j, f)) {
          points = hull->b, vertex = j;
          break;
        }
        if (j == hull->b_top) break;
      }
    }
    out->curvature = f;
    if (points && vertex >= 0) out->eps0 = points[vertex].strain - f * points[vertex].y;
  }
  Set_Querschnitt_Placement_Record(section, &saved, 0);
  return ok;
}
