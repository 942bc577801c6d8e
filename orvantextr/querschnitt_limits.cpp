// Strain extents, limit factors, limit strain planes and the convex hull.
#include "orvantextr/querschnitt_limits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "orvantextr/querschnitt_integration.h"
#include "zeklib/ptrarr.h"
#include "zeklib/zekalloc.h"

namespace {

const double Extent_Big = 3.4028234663852886e38;
const double Two_Pi = 6.283185307179586476925;

// A placement with the cosine and sine of its angle: the current coordinates
// that Apply_Querschnitt_Placement would give the nodes, without moving them.
struct Turned_Frame {
  double ys, zs, angle;
  double c, s;
};

Turned_Frame Make_Frame(double ys, double zs, double angle) {
  return Turned_Frame{ys, zs, angle, cos(angle), sin(angle)};
}

// The node's current y in the frame, or the y it holds when frame is null.
inline double Frame_Y(const Turned_Frame *frame, const Querschnittsknoten *node) {
  if (!frame) return node->y_current;
  double dy = node->y - frame->ys, dz = node->z - frame->zs;
  return frame->c * dy + frame->s * dz;
}

// Calls visit with every node of a group of points, an area or lines, in
// member order (a boundary edge ends mostly where the next one starts: that
// node is visited once); 0 for the other kinds.
template <class Visit> int Visit_Group_Nodes(const Querschnittsgruppe *group, Visit visit) {
  int count = Get_PtrArr_Count(group->members);
  switch (group->kind) {
  case Group_Points:
    for (int i = 0; i < count; ++i) {
      const Querschnittspunkt *point =
          static_cast<const Querschnittspunkt *>(group->members->table[i]);
      if (point && point->node) visit(point->node);
    }
    return 1;
  case Group_Area:
    for (int i = 0; i < count; ++i) {
      const Querschnittskante *edge =
          static_cast<const Querschnittskante *>(group->members->table[i]);
      if (!edge) continue;
      if (edge->anf) visit(edge->anf);
      if (!edge->end) continue;
      const Querschnittskante *next =
          static_cast<const Querschnittskante *>(group->members->table[i + 1 < count ? i + 1 : 0]);
      if (!next || next->anf != edge->end) visit(edge->end);
    }
    return 1;
  case Group_Lines:
    for (int i = 0; i < count; ++i) {
      const Querschnittslinie *line =
          static_cast<const Querschnittslinie *>(group->members->table[i]);
      const Querschnittskante *edge = line ? line->edge : nullptr;
      if (!edge) continue;
      if (edge->anf) visit(edge->anf);
      if (edge->end) visit(edge->end);
    }
    return 1;
  default:
    return 0;
  }
}

// Smallest and largest y of the group's geometry in the frame; 0 when it has none.
int Group_Extent_In(const Querschnittsgruppe *group, const Turned_Frame *frame, double *ymin,
                    double *ymax) {
  if (!group) return 0;
  bool found = false;
  double lo = 0.0, hi = 0.0;
  auto take = [&](double y) {
    if (!found || y < lo) lo = y;
    if (!found || y > hi) hi = y;
    found = true;
  };
  if (group->kind == Group_Circle) {
    if (group->centre) {
      double y = Frame_Y(frame, group->centre);
      take(y - group->radius);
      take(y + group->radius);
    }
  } else if (!Visit_Group_Nodes(
                 group, [&](const Querschnittsknoten *node) { take(Frame_Y(frame, node)); })) {
    return 0;
  }
  if (!found) return 0;
  if (ymin) *ymin = lo;
  if (ymax) *ymax = hi;
  return 1;
}

Querschnittsgruppe *Group_At(const Querschnitt *section, int index) {
  return static_cast<Querschnittsgruppe *>(section->groups->table[index]);
}

// Side kind of a group's line: 1 one-sided, 2 two-sided, 0 no line.
int Group_Side(const Querschnittsgruppe *group) {
  if (!group || !group->line) return 0;
  return Is_Two_Sided_Law(group->line) ? 2 : 1;
}

// What the limit code keeps of one group for one frame while a solve scope
// runs: the group's initial strain plane in the frame (e0, slope k and its
// direction with cosine and sine), and the group's extents in the frame
// itself and turned on by the working plane's angle last asked for.
struct Group_Slot {
  int initial_made;
  double e0, k, angle, c, s;
  // The working plane's direction and curvature for a plane curvature and d
  // (without pre-strain they do not depend on the plane's eps0).
  int work_made;
  double work_curvature_in, work_d_in, work_angle, work_curvature;
  int turned_made, turned_ok;
  double turned_angle, turned_min, turned_max;
  int flat_made, flat_ok;
  double flat_min, flat_max;
};

const int Slot_Groups = 32;

// The section turned to a frame for one plane angle; kept while a solve
// scope runs (serial nonzero), with a slot for each of the first groups.
struct Frame_Data {
  Turned_Frame p;
  bool at_frame; // the nodes stand at p
  unsigned serial;
  const Querschnitt *section;
  int slots; // the first slots in use
  Group_Slot g[Slot_Groups];
};

const int Kept_Frame_Count = 6;
Frame_Data Kept_Frames[Kept_Frame_Count];
int Next_Kept_Frame = 0;

inline bool Same_Bits(double a, double b) {
  uint64_t x, y;
  memcpy(&x, &a, sizeof x);
  memcpy(&y, &b, sizeof y);
  return x == y;
}

// The nodes of a group's points, edges or lines in input coordinates, in
// the order Group_Extent_In takes them; kept while a solve scope runs.
const int Kept_Nodes_Max = 32;
struct Group_Nodes {
  int count;    // -1: not kept (a circle, or too many nodes)
  double reach; // largest |y| + |z|
  double y[Kept_Nodes_Max], z[Kept_Nodes_Max];
};

struct Kept_Geometry {
  unsigned serial;
  const Querschnitt *section;
  int made[Slot_Groups];
  Group_Nodes g[Slot_Groups];
};
Kept_Geometry Geometry;

void Add_Node(Group_Nodes *p, const Querschnittsknoten *node) {
  if (p->count < 0) return;
  if (p->count == Kept_Nodes_Max) {
    p->count = -1;
    return;
  }
  p->y[p->count] = node->y;
  p->z[p->count] = node->z;
  p->reach = std::max(p->reach, fabs(node->y) + fabs(node->z));
  p->count++;
}

void Collect_Nodes(const Querschnittsgruppe *group, Group_Nodes *p) {
  p->count = 0;
  p->reach = 0.0;
  if (!Visit_Group_Nodes(group, [p](const Querschnittsknoten *node) { Add_Node(p, node); }))
    p->count = -1;
}

// The kept nodes of group index of the section, or null.
inline const Group_Nodes *Nodes_Of(const Querschnitt *section, unsigned serial, int index,
                                   const Querschnittsgruppe *group) {
  if (serial == 0 || index >= Slot_Groups || !group) return nullptr;
  if (Geometry.serial != serial || Geometry.section != section) {
    Geometry.serial = serial;
    Geometry.section = section;
    memset(Geometry.made, 0, sizeof Geometry.made);
  }
  Group_Nodes &p = Geometry.g[index];
  if (!Geometry.made[index]) {
    Collect_Nodes(group, &p);
    Geometry.made[index] = 1;
  }
  return p.count >= 0 ? &p : nullptr;
}

// Group_Extent_In over kept nodes in a frame.
int Nodes_Extent_In(const Group_Nodes &p, const Turned_Frame &frame, double *ymin, double *ymax) {
  if (p.count == 0) return 0;
  double lo = 0.0, hi = 0.0;
  for (int k = 0; k < p.count; ++k) {
    double dy = p.y[k] - frame.ys, dz = p.z[k] - frame.zs;
    double y = frame.c * dy + frame.s * dz;
    if (k == 0 || y < lo) lo = y;
    if (k == 0 || y > hi) hi = y;
  }
  *ymin = lo;
  *ymax = hi;
  return 1;
}

// Combine_Strain_Planes(work, second, work) with the cosine and sine of the
// second plane's angle given.
void Combine_Known(Strain_Plane *work, const Strain_Plane &second, double c2, double s2) {
  const Strain_Plane first = *work;
  double ky = 0.0, kz = 0.0, eps0 = 0.0, d = 0.0;
  ky += first.curvature * (first.angle == 0.0 ? 1.0 : cos(first.angle));
  kz += first.curvature * (first.angle == 0.0 ? first.angle : sin(first.angle));
  eps0 += first.eps0;
  d += first.d;
  ky += second.curvature * c2;
  kz += second.curvature * s2;
  eps0 += second.eps0;
  d += second.d;
  work->eps0 = eps0;
  work->d = d;
  if (ky == 0.0 && kz == 0.0) {
    work->angle = 0.0;
    work->curvature = 0.0;
  } else {
    work->angle = atan2(kz, ky);
    work->curvature = sqrt(ky * ky + kz * kz);
  }
}

// The group's working plane for a plane given in the section turned to the
// frame p: the plane itself, the line's pre-strain when the section asks for
// it, and minus d times the group's initial strain plane when that takes part.
Strain_Plane Group_Working_Plane(const Querschnitt *section, const Strain_Plane *plane,
                                 const Querschnittsgruppe *group, const Turned_Frame &p,
                                 Group_Slot *slot) {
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
    double e0, k, angle = 0.0, c = 1.0, s = 0.0;
    if (slot && slot->initial_made) {
      e0 = slot->e0, k = slot->k, angle = slot->angle, c = slot->c, s = slot->s;
    } else {
      // Transform_Initial_Strain_Plane with the frame's cosine and sine.
      const Initial_Strain_Plane &h = group->initial;
      Initial_Strain_Plane current;
      current.e0 = h.e0 + p.ys * h.ky + p.zs * h.kz;
      current.ky = p.c * h.ky + p.s * h.kz;
      current.kz = p.c * h.kz - p.s * h.ky;
      e0 = current.e0;
      k = sqrt(current.ky * current.ky + current.kz * current.kz);
      if (k != 0.0) {
        angle = atan2(current.kz, current.ky);
        if (angle < 0.0) angle += Two_Pi;
        c = cos(angle);
        s = sin(angle);
      }
      if (slot) {
        slot->initial_made = 1;
        slot->e0 = e0, slot->k = k, slot->angle = angle, slot->c = c, slot->s = s;
      }
    }
    Strain_Plane initial = {0.0, -plane->d * e0, 0.0, 0.0};
    if (k != 0.0) {
      initial.angle = angle;
      initial.curvature = -plane->d * k;
    }
    const bool plain = !(section->flags & Querschnitt_Hull_Prestrain) || !group->line;
    if (plain && slot && slot->work_made && Same_Bits(slot->work_curvature_in, plane->curvature) &&
        Same_Bits(slot->work_d_in, plane->d)) {
      // Combine_Known's sums with only eps0 new.
      double eps0 = 0.0;
      eps0 += work.eps0;
      eps0 += initial.eps0;
      work = Strain_Plane{slot->work_angle, eps0, slot->work_curvature, 0.0};
    } else {
      Combine_Known(&work, initial, c, s);
      if (plain && slot) {
        slot->work_made = 1;
        slot->work_curvature_in = plane->curvature, slot->work_d_in = plane->d;
        slot->work_angle = work.angle, slot->work_curvature = work.curvature;
      }
    }
  }
  return work;
}

// Strain range of one group: its side, whether it could be computed, the
// smallest and largest strain and the turned y at which each occurs.
struct Group_Range {
  int side;
  int ok;
  double lo, hi, y_lo, y_hi;
};

// Smallest and largest strain of the group for a plane in the section turned
// to the frame F.p.
int Group_Strain_Range(const Querschnitt *section, const Strain_Plane *plane,
                       const Querschnittsgruppe *group, const Frame_Data &F, Group_Slot *slot,
                       const Group_Nodes *nodes, double *lo, double *hi, double *y_lo,
                       double *y_hi) {
  const Turned_Frame &p = F.p;
  Strain_Plane work = Group_Working_Plane(section, plane, group, p, slot);
  double ymin = 0.0, ymax = 0.0;
  int ok;
  if (work.curvature != 0.0 && fabs(work.angle) > 1e-10) {
    // The group turned on by the working plane's angle.
    const double angle = p.angle + work.angle;
    if (slot && slot->turned_made && Same_Bits(slot->turned_angle, angle)) {
      ok = slot->turned_ok, ymin = slot->turned_min, ymax = slot->turned_max;
    } else {
      const Turned_Frame turned = Make_Frame(p.ys, p.zs, angle);
      ok = nodes ? Nodes_Extent_In(*nodes, turned, &ymin, &ymax)
                 : Group_Extent_In(group, &turned, &ymin, &ymax);
      if (slot) {
        slot->turned_made = 1, slot->turned_ok = ok, slot->turned_angle = angle;
        slot->turned_min = ymin, slot->turned_max = ymax;
      }
    }
  } else if (slot && slot->flat_made) {
    ok = slot->flat_ok, ymin = slot->flat_min, ymax = slot->flat_max;
  } else {
    ok = Group_Extent_In(group, F.at_frame ? nullptr : &p, &ymin, &ymax);
    if (slot) slot->flat_made = 1, slot->flat_ok = ok, slot->flat_min = ymin, slot->flat_max = ymax;
  }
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

// Adds a group's range to the extent of its side.
void File_Range(const Group_Range &r, Strain_Extent *extent) {
  double &min = r.side == 1 ? extent->one_sided_min : extent->two_sided_min;
  double &max = r.side == 1 ? extent->one_sided_max : extent->two_sided_max;
  double &y_min = r.side == 1 ? extent->y_one_sided_min : extent->y_two_sided_min;
  double &y_max = r.side == 1 ? extent->y_one_sided_max : extent->y_two_sided_max;
  if (r.lo < min) min = r.lo, y_min = r.y_lo;
  if (r.hi > max) max = r.hi, y_max = r.y_hi;
}

Group_Range Calc_Group_Range(const Querschnitt *section, const Strain_Plane *plane,
                             const Querschnittsgruppe *group, Frame_Data &F, int index) {
  // A missing group fails the extent.
  Group_Range r = {Group_Side(group), group != nullptr, 0.0, 0.0, 0.0, 0.0};
  if (r.side == 0) return r;
  Group_Slot *slot = nullptr;
  const Group_Nodes *nodes = nullptr;
  if (F.serial != 0 && index >= 0 && index < F.slots) {
    slot = &F.g[index];
    nodes = Nodes_Of(section, F.serial, index, group);
  }
  r.ok = Group_Strain_Range(section, plane, group, F, slot, nodes, &r.lo, &r.hi, &r.y_lo, &r.y_hi);
  return r;
}

// Ranges of the groups kept for a second pass over them.
const int Kept_Ranges = 64;

// The extent of the section for a plane turned by its angle, without moving
// the nodes (they stay at the section's placement); the first ranges go to
// kept when given. 1 when every group's range was found.
int Section_Extent(Querschnitt *section, const Strain_Plane *plane, Frame_Data &F,
                   Strain_Extent *extent, Group_Range *kept) {
  Init_Extent(extent, plane->angle);
  int ok = 1;
  int count = Get_PtrArr_Count(section->groups);
  for (int i = 0; i < count; ++i) {
    const Group_Range r = Calc_Group_Range(section, plane, Group_At(section, i), F, i);
    if (kept && i < Kept_Ranges) kept[i] = r;
    if (!r.ok) {
      ok = 0;
      continue;
    }
    if (r.side != 0) File_Range(r, extent);
  }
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
  return ok;
}

// The section's placement turned on by the plane's angle (as
// Set_Querschnitt_Placement would set it): a kept frame while a solve scope
// runs on the section, else local.
Frame_Data *Plane_Frame(const Querschnitt *section, const Strain_Plane *plane, Frame_Data *local) {
  const Querschnitt_Placement &saved = section->placement;
  const bool at_frame = plane->angle == 0.0;
  const double angle = at_frame ? saved.angle : saved.angle + plane->angle;
  const unsigned serial = Get_Querschnitt_Solve_Serial(section);
  if (serial == 0) {
    local->p = Make_Frame(saved.ys, saved.zs, angle);
    local->at_frame = at_frame;
    local->serial = 0;
    local->slots = 0;
    local->section = section;
    return local;
  }
  for (Frame_Data &F : Kept_Frames)
    if (F.serial == serial && F.section == section && F.at_frame == at_frame &&
        Same_Bits(F.p.angle, angle) && Same_Bits(F.p.ys, saved.ys) && Same_Bits(F.p.zs, saved.zs))
      return &F;
  Frame_Data &F = Kept_Frames[Next_Kept_Frame];
  Next_Kept_Frame = (Next_Kept_Frame + 1) % Kept_Frame_Count;
  F.p = Make_Frame(saved.ys, saved.zs, angle);
  F.at_frame = at_frame;
  F.serial = serial;
  F.section = section;
  // Only the slots of the section's groups are cleared and used.
  F.slots = std::min(Get_PtrArr_Count(section->groups), Slot_Groups);
  for (int i = 0; i < F.slots; ++i)
    F.g[i].initial_made = F.g[i].work_made = F.g[i].turned_made = F.g[i].flat_made = 0;
  return &F;
}

// Strain range of a group over its kept nodes, straight from the plane and
// the group's initial strain plane (no polar form of the working plane). It
// differs from Group_Strain_Range by rounding and by the direction that one
// neglects below 1e-10; *bound is far above both.
bool Approx_Group_Range(const Strain_Plane *plane, const Querschnittsgruppe *group, bool initial,
                        const Turned_Frame &p, const Group_Nodes &nodes, double *lo, double *hi,
                        double *bound) {
  if (nodes.count <= 0) return false;
  double e0 = plane->eps0, ky = plane->curvature, kz = 0.0;
  double size = fabs(plane->eps0), slope = fabs(plane->curvature);
  const Initial_Strain_Plane &h = group->initial;
  if (initial && (h.flags & Initial_Strain_Plane_Active) &&
      (h.e0 != 0.0 || h.ky != 0.0 || h.kz != 0.0)) {
    const double ie0 = h.e0 + p.ys * h.ky + p.zs * h.kz;
    const double iky = p.c * h.ky + p.s * h.kz, ikz = p.c * h.kz - p.s * h.ky;
    e0 -= plane->d * ie0;
    ky -= plane->d * iky;
    kz -= plane->d * ikz;
    size += fabs(plane->d * ie0);
    slope += fabs(plane->d) * (fabs(iky) + fabs(ikz));
  }
  // The gradient in input coordinates about the frame's origin.
  const double a = ky * p.c - kz * p.s, b = ky * p.s + kz * p.c;
  const double *y = nodes.y, *z = nodes.z;
  double l = e0 + a * (y[0] - p.ys) + b * (z[0] - p.zs), u = l;
  for (int k = 1; k < nodes.count; ++k) {
    const double e = e0 + a * (y[k] - p.ys) + b * (z[k] - p.zs);
    l = e < l ? e : l;
    u = e > u ? e : u;
  }
  *lo = l, *hi = u;
  *bound = 1e-8 * (size + 2.0 * slope * (nodes.reach + fabs(p.ys) + fabs(p.zs)));
  return std::isfinite(l) && std::isfinite(u) && std::isfinite(*bound);
}

// The groups of a section whose lines are all two-sided, ranged roughly:
// the overall smallest and largest strain and for each group whether it can
// hold them. 0 when the shortcut does not apply (a one-sided line, a missing
// group, a circle, a pre-strain taken into the hull or too many groups).
const int Rough_Groups_Max = 16;
struct Rough_Ranges {
  int count;
  bool any;
  double L, H;  // smallest and largest rough strain over the groups
  double bound; // the exact extremes lie within it of L and H
  bool low[Rough_Groups_Max], high[Rough_Groups_Max];
};

int Rough_Two_Sided_Ranges(Querschnitt *section, const Strain_Plane *plane, Frame_Data &F,
                           Rough_Ranges *R) {
  int count = Get_PtrArr_Count(section->groups);
  if (F.serial == 0 || count > Rough_Groups_Max || (section->flags & Querschnitt_Hull_Prestrain))
    return 0;
  double lo[Rough_Groups_Max], hi[Rough_Groups_Max], bound[Rough_Groups_Max];
  bool used[Rough_Groups_Max];
  double bmax = 0.0;
  // The groups' initial strain planes take part as in Group_Working_Plane.
  const bool initial = (section->law_options.flags & Law_Initial_Planes) &&
                       (Querschnitt_Calc_Mode & Initial_Strain_Plane_Active) && plane->d != 0.0;
  R->count = count;
  R->any = false;
  R->L = R->H = 0.0;
  for (int i = 0; i < count; ++i) {
    const Querschnittsgruppe *group = Group_At(section, i);
    if (!group) return 0;
    int side = Group_Side(group);
    used[i] = side != 0;
    if (side == 0) continue;
    if (side != 2) return 0;
    const Group_Nodes *nodes = Nodes_Of(section, F.serial, i, group);
    if (!nodes ||
        !Approx_Group_Range(plane, group, initial, F.p, *nodes, &lo[i], &hi[i], &bound[i]))
      return 0;
    if (!R->any || lo[i] < R->L) R->L = lo[i];
    if (!R->any || hi[i] > R->H) R->H = hi[i];
    bmax = std::max(bmax, bound[i]);
    R->any = true;
  }
  // A group whose rough extreme lies further than twice the bound from the
  // overall one cannot hold the exact extreme.
  for (int i = 0; i < count; ++i) {
    R->low[i] = used[i] && lo[i] <= R->L + 2.0 * bmax;
    R->high[i] = used[i] && hi[i] >= R->H - 2.0 * bmax;
  }
  R->bound = bmax;
  return 1;
}

// The exact smallest (side 0) or largest (side 1) strain over the groups
// that can hold it; 0 when a group cannot be ranged.
int Exact_Extreme(Querschnitt *section, const Strain_Plane *plane, Frame_Data &F,
                  const Rough_Ranges &R, int side, double *value) {
  bool have = false;
  for (int i = 0; i < R.count; ++i) {
    if (!(side == 0 ? R.low[i] : R.high[i])) continue;
    const Group_Range r = Calc_Group_Range(section, plane, Group_At(section, i), F, i);
    if (!r.ok) return 0;
    const double v = side == 0 ? r.lo : r.hi;
    if (!have || (side == 0 ? v < *value : v > *value)) *value = v;
    have = true;
  }
  return have;
}

// The limit factors of two-sided groups follow from the overall smallest
// strain L and largest strain H alone (lo <= hi in every group, and the
// ratios to a limit are monotonic), so only the groups that can hold them
// are ranged exactly. 0 when the shortcut does not apply.
int Two_Sided_Limit_Factor(Querschnitt *section, const Strain_Plane *plane, Frame_Data &F,
                           double *out) {
  Rough_Ranges R;
  if (!Rough_Two_Sided_Ranges(section, plane, F, &R)) return 0;
  double f[3] = {0.0, 0.0, 0.0};
  if (R.any) {
    double L, H;
    if (!Exact_Extreme(section, plane, F, R, 0, &L) || !Exact_Extreme(section, plane, F, R, 1, &H))
      return 0;
    const double Ls = section->two_sided_min, Us = section->two_sided_max;
    if (Us > 0.0) File_Ratio(L / Us, f), File_Ratio(H / Us, f);
    if (Ls < 0.0) File_Ratio(L / Ls, f), File_Ratio(H / Ls, f);
  }
  out[0] = f[0], out[1] = out[2] = f[1];
  return 1;
}

// The largest positive ratio alone: of H/Us and L/Ls only the one that can
// be the larger is made exact.
int Two_Sided_Utilisation(Querschnitt *section, const Strain_Plane *plane, Frame_Data &F,
                          double *mu) {
  Rough_Ranges R;
  if (!Rough_Two_Sided_Ranges(section, plane, F, &R)) return 0;
  if (!R.any) {
    *mu = 0.0;
    return 1;
  }
  const double Ls = section->two_sided_min, Us = section->two_sided_max;
  const bool with_H = Us > 0.0, with_L = Ls < 0.0;
  const double b = 2.0 * R.bound;
  const double H_lo = (R.H - b) / Us, H_hi = (R.H + b) / Us;
  const double L_lo = (R.L + b) / Ls, L_hi = (R.L - b) / Ls;
  const bool need_H = with_H && H_hi > 0.0 && (!with_L || H_hi >= L_lo);
  const bool need_L = with_L && L_hi > 0.0 && (!with_H || L_hi >= H_lo);
  double out[3] = {0.0, 0.0, 0.0}, v;
  if (need_H) {
    if (!Exact_Extreme(section, plane, F, R, 1, &v)) return 0;
    File_Ratio(v / Us, out);
  }
  if (need_L) {
    if (!Exact_Extreme(section, plane, F, R, 0, &v)) return 0;
    File_Ratio(v / Ls, out);
  }
  *mu = out[1];
  return 1;
}

} // namespace

void Free_Hull_Buffer(Hull_Buffer *hull) {
  Zek_Free(__FILE__, __LINE__, "Hull_Buffer", hull);
}

// ---------------------------------------------------------------- extents

int Calc_Group_Extent(Querschnittsgruppe *group, double *ymin, double *ymax) {
  return Group_Extent_In(group, nullptr, ymin, ymax);
}

int Calc_Group_Strain_Extent(Querschnitt *section, const Strain_Plane *plane,
                             Querschnittsgruppe *group, Strain_Extent *extent) {
  if (!section || !plane || !group || !extent) return 0;
  // The section stands turned as the caller left it.
  const Querschnitt_Placement &at = section->placement;
  Frame_Data F;
  F.p = Make_Frame(at.ys, at.zs, at.angle);
  F.at_frame = true;
  F.serial = 0;
  F.slots = 0;
  F.section = section;
  const Group_Range r = Calc_Group_Range(section, plane, group, F, -1);
  if (r.side == 0) return 1;
  if (!r.ok) return 0;
  File_Range(r, extent);
  return 1;
}

int Calc_Querschnitt_Extent(Querschnitt *section, const Strain_Plane *plane,
                            Strain_Extent *extent) {
  if (!section || !plane || !extent) return 0;
  // The nodes stay at (or are moved back to) the section's own placement.
  Prepare_Querschnitt(section, 0);
  Frame_Data local;
  Frame_Data *F = Plane_Frame(section, plane, &local);
  return Section_Extent(section, plane, *F, extent, nullptr);
}

// ---------------------------------------------------------------- limit factor

namespace {

// Multiplies the limit strains of the limit-factor test; 1.0 outside the
// restarted limit-plane solve.
double Limit_Strain_Scale = 1.0;

int Unscaled_Limit_Factor(Querschnitt *section, const Strain_Plane *plane, double *out) {
  Prepare_Querschnitt(section, 0);
  Frame_Data local;
  Frame_Data *F = Plane_Frame(section, plane, &local);
  if (Two_Sided_Limit_Factor(section, plane, *F, out)) return 1;
  Strain_Extent extent;
  Group_Range kept[Kept_Ranges];
  if (!Section_Extent(section, plane, *F, &extent, kept)) return 0;
  const double M = extent.one_sided_max;
  out[0] = out[1] = out[2] = 0.0;
  const double Lc = section->one_sided_min, Pc = section->one_sided_max;
  const double Ls = section->two_sided_min, Us = section->two_sided_max;
  int count = Get_PtrArr_Count(section->groups);
  for (int i = 0; i < count; ++i) {
    const Group_Range r =
        i < Kept_Ranges ? kept[i] : Calc_Group_Range(section, plane, Group_At(section, i), *F, i);
    if (r.side == 0 || !r.ok) continue;
    const double lo = r.lo, hi = r.hi;
    if (r.side == 1) {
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
  return 1;
}

} // namespace

void Set_Limit_Strain_Scale(double scale) {
  Limit_Strain_Scale = scale > 0.0 && std::isfinite(scale) ? scale : 1.0;
}

double Get_Limit_Strain_Scale(void) {
  return Limit_Strain_Scale;
}

int Calc_Strain_Plane_Limit_Factor(Querschnitt *section, const Strain_Plane *plane, double *out) {
  if (!section || !plane || !out) return 0;
  if (!Unscaled_Limit_Factor(section, plane, out)) return 0;
  // Ratios of strain to limit strain: limits times the scale divide them.
  if (Limit_Strain_Scale != 1.0)
    for (int i = 0; i < 3; ++i) out[i] /= Limit_Strain_Scale;
  return 1;
}

int Calc_Strain_Plane_Utilisation(Querschnitt *section, const Strain_Plane *plane, double *mu) {
  if (!section || !plane || !mu) return 0;
  Prepare_Querschnitt(section, 0);
  Frame_Data local;
  Frame_Data *F = Plane_Frame(section, plane, &local);
  if (Two_Sided_Utilisation(section, plane, *F, mu)) {
    *mu /= Limit_Strain_Scale;
    return 1;
  }
  double out[3];
  if (!Calc_Strain_Plane_Limit_Factor(section, plane, out)) return 0;
  *mu = out[2];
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
