/*
 * Works out the geometry of members that meet at a node and carries forces and moments between
 * axis systems. Get_ZekExportParam_Coord_System turns an object's real list into an origin and
 * three axes. Calc_ZekMembers_Node_System merges several members into one node system, and the
 * Build and Calc calls compare members with it and fill one matrix entry for each in a
 * ZekMember_System_Array. The transform calls then apply these entries, so the array has to be
 * built first. A second group describes how two members cross and projects systems onto a plane.
 * Stored axes are assumed to be unit vectors.
 */
#include "zeklib/zekexputil.h"

#include "zeklib/zekalloc.h"
#include "zeklib/zekexport.h"
#include "zeklib/zekparam.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

const char Source[] = "zekexputil.cpp";

// A member's real list: origin, axes, rotation angle, fraction before the
// origin, length. A plain system holds origin and axes from index 0.
const int MEMBER_ORIGIN = 1;
// Nine reals follow from here, 4 to 12, three for each axis, which is why the angle stands at 13.
const int MEMBER_AXES = 4;
const int MEMBER_ANGLE = 13;
const int MEMBER_FRACTION = 14;
const int MEMBER_LENGTH = 15;
const int SYSTEM_ORIGIN = 0;
const int SYSTEM_AXES = 3;

int Object_Type(const ZekExportObject *object) {
  return object->header.type;
}

double Object_Real(const ZekExportObject *object, int index) {
  return Get_ZekParam_Double(&object->values, index);
}

bool Is_Member(const ZekExportObject *object) {
  return object != nullptr && Object_Type(object) == ZEK_EXPORT_TYPE_MEMBER;
}

double Dot(const double a[3], const double b[3]) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

void Cross(const double a[3], const double b[3], double c[3]) {
  const double x = a[1] * b[2] - a[2] * b[1];
  const double y = a[2] * b[0] - a[0] * b[2];
  const double z = a[0] * b[1] - a[1] * b[0];
  c[0] = x;
  c[1] = y;
  c[2] = z;
}

void Copy3(const double a[3], double b[3]) {
  std::memcpy(b, a, 3 * sizeof(double));
}

void Negate3(double a[3]) {
  for (int i = 0; i < 3; i++) a[i] = -a[i];
}

double Distance2(const double a[3], const double b[3]) {
  double s = 0.0;
  for (int i = 0; i < 3; i++) s += (a[i] - b[i]) * (a[i] - b[i]);
  return s;
}

// Removes from v its component along the unit vector u and normalises it;
// false (v unchanged) when nothing is left.
bool Perpendicular_Unit(double v[3], const double u[3]) {
  const double orig2 = Dot(v, v);
  const double d = Dot(v, u);
  double w[3];
  for (int i = 0; i < 3; i++) w[i] = v[i] - d * u[i];
  const double len2 = Dot(w, w);
  // Relative to the squared length, 1e-12 means that v leaves the line of u by a millionth of its
  // length or less. A zero vector ends here too, before the division. The result holds only for a
  // u of length 1.
  if (len2 <= 1e-12 * orig2) return false;
  const double len = std::sqrt(len2);
  for (int i = 0; i < 3; i++) v[i] = w[i] / len;
  return true;
}

void Default_Entry(ZekMember_System_Entry *entry) {
  for (int i = 0; i < 9; i++) {
    entry->force[i] = (i % 4 == 0) ? 1.0 : 0.0;
    entry->moment[i] = entry->force[i];
  }
  for (int i = 0; i < 3; i++) entry->angles[i] = 0.0;
}

// A member's system (transposed as the members store it) with its two ends.
struct Member_Geometry {
  Zek_Coord_System system;
  double start[3];
  double end[3];
  double length;
  double fraction;
};

void Get_Member_Geometry(const ZekExportObject *member, int mode, Member_Geometry *g) {
  Get_ZekExportParam_Coord_System(member, &g->system, mode, 1);
  g->length = Object_Real(member, MEMBER_LENGTH);
  g->fraction = Object_Real(member, MEMBER_FRACTION);
  Calc_ZekMember_End_Points(&g->system, g->start, g->end, g->length, g->fraction);
}

} // namespace

void Init_Zek_Coord_System(Zek_Coord_System *system) {
  if (system == nullptr) return;
  std::memset(system, 0, sizeof(*system));
  system->x_axis[0] = 1.0;
  system->y_axis[1] = 1.0;
  system->z_axis[2] = 1.0;
}

// Mode 0 takes a member's stored axes, mode 1 also turns them by the stored angle, and mode 2
// ignores them and turns the identity axes. For a plain system the mode has no effect.
int Get_ZekExportParam_Coord_System(const ZekExportObject *object, Zek_Coord_System *system,
                                    int mode, int transpose) {
  if (system == nullptr) return 0;
  // Set before the object is looked at, so a null object or one of another type still leaves a
  // usable identity system.
  Init_Zek_Coord_System(system);
  if (object == nullptr) return 0;
  double *axes[3] = {system->x_axis, system->y_axis, system->z_axis};
  const int type = Object_Type(object);
  if (type == ZEK_EXPORT_TYPE_MEMBER) {
    for (int i = 0; i < 3; i++) system->origin[i] = Object_Real(object, MEMBER_ORIGIN + i);
    const double angle = Object_Real(object, MEMBER_ANGLE);
    const bool turned = std::fabs(angle) > 1e-10;
    const double c = std::cos(angle), s = std::sin(angle);
    if (mode == 2) {
      if (turned) {
        system->y_axis[1] = c;
        system->y_axis[2] = s;
        system->z_axis[1] = -s;
        system->z_axis[2] = c;
      }
    } else {
      for (int a = 0; a < 3; a++) {
        for (int i = 0; i < 3; i++) axes[a][i] = Object_Real(object, MEMBER_AXES + 3 * a + i);
        if (mode == 1 && turned) {
          // Places 1 and 2 of each stored triple change together, so both old values are kept
          // first. Place 0 stays, and after the transposition the three places 0 form x_axis: the
          // turn leaves the member's direction as it was.
          const double vy = axes[a][1], vz = axes[a][2];
          axes[a][1] = c * vy - s * vz;
          axes[a][2] = s * vy + c * vz;
        }
      }
    }
  } else if (type == ZEK_EXPORT_TYPE_SYSTEM) {
    for (int i = 0; i < 3; i++) system->origin[i] = Object_Real(object, SYSTEM_ORIGIN + i);
    for (int a = 0; a < 3; a++)
      for (int i = 0; i < 3; i++) axes[a][i] = Object_Real(object, SYSTEM_AXES + 3 * a + i);
  }
  if (transpose == 1) {
    for (int a = 0; a < 3; a++) {
      for (int b = a + 1; b < 3; b++) {
        const double t = axes[a][b];
        axes[a][b] = axes[b][a];
        axes[b][a] = t;
      }
    }
  }
  return 1;
}

void Calc_ZekMember_End_Points(const Zek_Coord_System *system, double start[3], double end[3],
                               double length, double fraction) {
  if (system == nullptr) return;
  double s[3];
  // The origin lies at the given fraction of the length. With length 4, fraction 0.25 and an
  // origin at 10 along x, the start is at 9 and the end at 13.
  for (int i = 0; i < 3; i++) s[i] = system->origin[i] - length * fraction * system->x_axis[i];
  if (start != nullptr) Copy3(s, start);
  if (end != nullptr)
    for (int i = 0; i < 3; i++) end[i] = s[i] + length * system->x_axis[i];
}

int Calc_ZekMembers_Node_System(ZekExportObject *const *members, int count, int mode,
                                Zek_Coord_System *node, double *distance) {
  if (node == nullptr) return 0;
  // Defaults first: with no list, no count or no member among the objects the call returns 1 with
  // the identity system and distance 0.
  Init_Zek_Coord_System(node);
  if (distance != nullptr) *distance = 0.0;
  if (members == nullptr || count <= 0) return 1;

  // Only member objects take part: the others are left out of every sum.
  std::vector<Member_Geometry> geo;
  for (int i = 0; i < count; i++) {
    if (!Is_Member(members[i])) continue;
    Member_Geometry g;
    Get_Member_Geometry(members[i], mode, &g);
    geo.push_back(g);
  }
  const size_t n = geo.size();
  if (n == 0) return 1;

  // The node point: the single member's end next to its origin, or the end
  // of the first member that lies nearer to the second.
  double point[3];
  if (n == 1) {
    Copy3(geo[0].fraction > 0.5 ? geo[0].end : geo[0].start, point);
  } else {
    const Member_Geometry &a = geo[0], &b = geo[1];
    // Each end of the first member is rated by its distance to the closer end of the second.
    // Squares are enough for comparing. On a tie the start wins.
    const double d_start = std::fmin(Distance2(a.start, b.start), Distance2(a.start, b.end));
    const double d_end = std::fmin(Distance2(a.end, b.start), Distance2(a.end, b.end));
    Copy3(d_start <= d_end ? a.start : a.end, point);
  }

  // Near ends meet in the node's origin; the first member's axes, turned to
  // point at the node, are the provisional axes.
  std::vector<const double *> far_end(n);
  double origin[3] = {0.0, 0.0, 0.0};
  double sum_length2 = 0.0;
  for (size_t k = 0; k < n; k++) {
    const Member_Geometry &g = geo[k];
    const bool start_near = Distance2(g.start, point) < Distance2(g.end, point);
    const double *near_end = start_near ? g.start : g.end;
    // These pointers lead into geo, which must not grow any more while they are in use.
    far_end[k] = start_near ? g.end : g.start;
    for (int i = 0; i < 3; i++) origin[i] += near_end[i];
    sum_length2 += g.length * g.length;
    if (k == 0) {
      Copy3(g.system.x_axis, node->x_axis);
      Copy3(g.system.y_axis, node->y_axis);
      // A member's x axis runs from start to end, so it points at the node only when the end is
      // near. Turning y along with x leaves their cross product, the z axis, as it was.
      if (start_near) {
        Negate3(node->x_axis);
        Negate3(node->y_axis);
      }
    }
  }
  for (int i = 0; i < 3; i++) node->origin[i] = origin[i] / static_cast<double>(n);

  // Plane normal by Newell's rule over the far ends and the origin.
  std::vector<const double *> polygon(far_end);
  polygon.push_back(node->origin);
  double normal[3] = {0.0, 0.0, 0.0};
  for (size_t k = 0; k < polygon.size(); k++) {
    const double *p = polygon[k];
    // The modulo closes the outline. Far ends 1, 0, 0 and 0, 1, 0 with the origin at zero sum up
    // to 0, 0, 1. With a single member the outline has two points, whose terms cancel.
    const double *q = polygon[(k + 1) % polygon.size()];
    normal[0] += (p[1] - q[1]) * (p[2] + q[2]);
    normal[1] += (p[2] - q[2]) * (p[0] + q[0]);
    normal[2] += (p[0] - q[0]) * (p[1] + q[1]);
  }
  const double normal2 = Dot(normal, normal);
  // For members in one line, or a single one, the normal vanishes and the provisional axes stay.
  // Otherwise y becomes the normal of the members' plane.
  if (normal2 > 1e-6 * sum_length2) {
    const double len = std::sqrt(normal2);
    double *y = node->y_axis;
    for (int i = 0; i < 3; i++) y[i] = normal[i] / len;
    // The first member's direction is pressed into the plane. If it runs along the normal nothing
    // is left of it, and a vector built square to y takes its place.
    if (!Perpendicular_Unit(node->x_axis, y)) {
      if (y[0] != 0.0) {
        const double h = std::sqrt(y[0] * y[0] + y[1] * y[1]);
        node->x_axis[0] = y[1] / h;
        node->x_axis[1] = -y[0] / h;
        node->x_axis[2] = 0.0;
      } else {
        // With y[0] at 0 the two other places already have length 1 together, so swapping them
        // with one sign change needs no division.
        node->x_axis[0] = 0.0;
        node->x_axis[1] = y[2];
        node->x_axis[2] = -y[1];
      }
    }
  }
  Cross(node->x_axis, node->y_axis, node->z_axis);
  // Half a turn about x: z no longer points down, and because y turns too the system stays
  // right-handed.
  if (node->z_axis[2] < 0.0) {
    Negate3(node->y_axis);
    Negate3(node->z_axis);
  }

  if (distance != nullptr) {
    double largest = 0.0;
    for (const Member_Geometry &g : geo) {
      for (const double *p : {g.start, g.end}) {
        double d[3];
        for (int i = 0; i < 3; i++) d[i] = p[i] - node->origin[i];
        largest = std::fmax(largest, std::fabs(Dot(d, node->y_axis)));
      }
    }
    *distance = largest;
  }
  return 1;
}

void Turn_Coord_System_About_X(Zek_Coord_System *system) {
  if (system == nullptr) return;
  Negate3(system->y_axis);
  Negate3(system->z_axis);
}

int Resize_ZekMember_System_Array(ZekMember_System_Array **array, int count) {
  if (array == nullptr) return 0;
  if (count < 0) count = 0;
  if (*array == nullptr) {
    *array = static_cast<ZekMember_System_Array *>(
        Zek_Calloc(Source, __LINE__, "ZekMember_System_Array", 1, sizeof(ZekMember_System_Array)));
    if (*array == nullptr) return 0;
  }
  ZekMember_System_Array *a = *array;
  if (a->capacity < count) {
    void *grown = Zek_Realloc(Source, __LINE__, "ZekMember_System_Entry", a->entries,
                              static_cast<size_t>(count) * sizeof(ZekMember_System_Entry));
    if (grown == nullptr) return 0;
    a->entries = static_cast<ZekMember_System_Entry *>(grown);
    a->capacity = count;
  }
  // Only places beyond the old count are reset. Going from 5 to 2 and then to 4 keeps entries 0
  // and 1 and gives defaults to 2 and 3.
  for (int k = a->count; k < count; k++) Default_Entry(&a->entries[k]);
  a->count = count;
  return 1;
}

void Free_ZekMember_System_Array(ZekMember_System_Array **array) {
  if (array == nullptr || *array == nullptr) return;
  Zek_Free(Source, __LINE__, "ZekMember_System_Entry", (*array)->entries);
  Zek_Free(Source, __LINE__, "ZekMember_System_Array", *array);
  *array = nullptr;
}

int Build_ZekMember_Systems(const Zek_Coord_System *node, ZekExportObject *const *members,
                            const int *end_flags, int count, int mode,
                            ZekMember_System_Array **array, Zek_Coord_System *member_systems,
                            Zek_Coord_System *node_member_systems) {
  // Must come first: Calc_ZekMember_Systems works only up to the count the array already has.
  if (!Resize_ZekMember_System_Array(array, count)) return 0;
  Calc_ZekMember_Systems(node, members, end_flags, count, mode, *array, member_systems,
                         node_member_systems);
  return 1;
}

void Calc_ZekMember_Systems(const Zek_Coord_System *node, ZekExportObject *const *members,
                            const int *end_flags, int count, int mode,
                            ZekMember_System_Array *array, Zek_Coord_System *member_systems,
                            Zek_Coord_System *node_member_systems) {
  if (array == nullptr) return;
  Zek_Coord_System default_node;
  if (node == nullptr) {
    Init_Zek_Coord_System(&default_node);
    node = &default_node;
  }
  if (count > array->count) count = array->count;
  for (int i = 0; i < count; i++) {
    ZekMember_System_Entry *entry = &array->entries[i];
    Default_Entry(entry);
    const ZekExportObject *member = members != nullptr ? members[i] : nullptr;
    if (!Is_Member(member)) {
      if (member_systems != nullptr) Init_Zek_Coord_System(&member_systems[i]);
      if (node_member_systems != nullptr) Init_Zek_Coord_System(&node_member_systems[i]);
      continue;
    }
    Member_Geometry g;
    Get_Member_Geometry(member, mode, &g);
    if (member_systems != nullptr) member_systems[i] = g.system;

    // In the node's plane, pointing at the node (the flags may turn it back).
    Zek_Coord_System at_node;
    Copy3(g.system.origin, at_node.origin);
    Copy3(g.system.x_axis, at_node.x_axis);
    if (!Perpendicular_Unit(at_node.x_axis, node->y_axis)) Copy3(node->x_axis, at_node.x_axis);
    if (Distance2(g.start, node->origin) < Distance2(g.end, node->origin)) Negate3(at_node.x_axis);
    // Without flags, or with a flag of 0, the axis ends up pointing away from the node; a non-zero
    // flag leaves it pointing at the node.
    if (end_flags == nullptr || end_flags[i] == 0) Negate3(at_node.x_axis);
    Copy3(node->y_axis, at_node.y_axis);
    Cross(at_node.x_axis, at_node.y_axis, at_node.z_axis);
    if (node_member_systems != nullptr) node_member_systems[i] = at_node;

    Calc_ZekMember_Orientation(&at_node, member, entry);
  }
}

void Calc_ZekMember_Orientation(const Zek_Coord_System *reference, const ZekExportObject *member,
                                ZekMember_System_Entry *entry) {
  if (reference == nullptr || entry == nullptr) return;
  Zek_Coord_System own;
  // Mode 0 is fixed here, so the rotation angle does not enter the matrix, whatever mode the
  // caller used for its systems.
  Get_ZekExportParam_Coord_System(member, &own, 0, 1);
  const double *a[3] = {own.x_axis, own.y_axis, own.z_axis};
  const double *r[3] = {reference->x_axis, reference->y_axis, reference->z_axis};
  // A member that runs against the reference x axis gets its whole matrix negated. The angles
  // below use the plain products, so for such a member angles[0] is above 90 degrees.
  const double s = Dot(a[0], r[0]) < 0.0 ? -1.0 : 1.0;
  for (int i = 0; i < 3; i++) {
    for (int j = 0; j < 3; j++) {
      entry->force[3 * i + j] = s * Dot(a[i], r[j]);
      entry->moment[3 * i + j] = entry->force[3 * i + j];
    }
    // Rounding can push the product of two unit vectors slightly past 1, where acos returns not a
    // number.
    entry->angles[i] = std::acos(std::fmax(-1.0, std::fmin(1.0, Dot(a[i], r[i]))));
  }
}

int Transform_ZekMember_Forces(const ZekMember_System_Array *array, const double *input,
                               double *output) {
  if (array == nullptr) return 0;
  if (output == nullptr) return 1;
  for (int k = 0; k < array->count; k++) {
    const ZekMember_System_Entry *e = &array->entries[k];
    // Six numbers per entry, three forces and then three moments. Working on a copy allows output
    // to be the same array as input, and a missing input counts as zeros.
    double in[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    if (input != nullptr) std::memcpy(in, input + 6 * k, sizeof(in));
    double *out = output + 6 * k;
    for (int i = 0; i < 3; i++) {
      double f = 0.0, m = 0.0;
      for (int j = 0; j < 3; j++) {
        // Summing down a column leads from member axes to reference axes. A force 5, 0, 0 with a
        // first matrix row 0, 0, 1 becomes 0, 0, 5.
        f += in[j] * e->force[3 * j + i];
        m += in[3 + j] * e->moment[3 * j + i];
      }
      out[i] = f;
      out[3 + i] = m;
    }
  }
  return 1;
}

namespace {

void Default_Pair(ZekMember_Pair_Geometry *out) {
  Init_Zek_Coord_System(&out->system_1);
  Init_Zek_Coord_System(&out->system_2);
  out->offset_along = 0.0;
  out->zero = 0.0;
  out->offset_term = 0.0;
  out->normal_offset = 0.0;
  out->gap = 0.0;
  out->crossing_angle = 0.0;
}

const double Unit_X[3] = {1.0, 0.0, 0.0};

} // namespace

// Describes where member A meets the axis of member B. system_1 belongs to B and system_2 to A,
// and both take the common normal as their y axis.
int Calc_ZekMember_Pair(const ZekExportObject *member_a, const ZekExportObject *member_b,
                        ZekMember_Pair_Geometry *out, int mode) {
  if (out == nullptr) return 0;
  Default_Pair(out);
  if (!Is_Member(member_a) || !Is_Member(member_b)) return 0;
  Zek_Coord_System a, b;
  Get_ZekExportParam_Coord_System(member_a, &a, 0, 1);
  Get_ZekExportParam_Coord_System(member_b, &b, 0, 1);
  const double fraction_a = Object_Real(member_a, MEMBER_FRACTION);
  const double length_a = Object_Real(member_a, MEMBER_LENGTH);
  const double fraction_b = Object_Real(member_b, MEMBER_FRACTION);
  const double length_b = Object_Real(member_b, MEMBER_LENGTH);

  Zek_Coord_System *s1 = &out->system_1;
  Copy3(b.origin, s1->origin);
  Copy3(a.origin, out->system_2.origin);
  Copy3(b.x_axis, s1->x_axis);
  double n[3];
  Cross(a.x_axis, b.x_axis, n);
  const double n2 = Dot(n, n);
  // For unit axes n2 is the squared sine of the angle between them, so below a sine of 1e-5 they
  // count as parallel. The normal is then undefined and B's own y axis takes its place.
  if (n2 < 1e-10) {
    Copy3(b.y_axis, n);
  } else {
    const double len = std::sqrt(n2);
    for (int i = 0; i < 3; i++) n[i] /= len;
  }
  Copy3(n, s1->y_axis);
  Cross(s1->x_axis, n, s1->z_axis);

  const double p_b = Dot(s1->x_axis, b.origin), q_b = Dot(s1->z_axis, b.origin);
  const double p_a = Dot(s1->x_axis, a.origin), q_a = Dot(s1->z_axis, a.origin);
  double c = Dot(s1->x_axis, a.x_axis), d = Dot(s1->z_axis, a.x_axis);
  // m: where the axis of A crosses the plane of B's axis and the normal.
  double e = 0.0, m = p_a;
  // Going (q_b - q_a) / d along A reaches B's line, which shifts p by c times that. For axes
  // nearly parallel the division is skipped and A's origin itself gives m.
  if (std::fabs(d) >= 1e-5) {
    e = c * (q_b - q_a) / d;
    m = p_a + e;
  }
  const double t = m - p_b;
  for (int i = 0; i < 3; i++) out->foot[i] = b.origin[i] + t * s1->x_axis[i];
  double w = p_b - m;
  // x is to run from B's origin towards the foot. With p_b 2, m 0.5 and length 4, w is 1.5, so x
  // turns round and w becomes -1.5. When the foot falls on the origin, fraction_b decides instead.
  if (w > -1e-5 * length_b) {
    if (fraction_b < 1e-5 || w > 1e-5 * length_b) {
      Negate3(s1->x_axis);
      Negate3(s1->y_axis);
      Negate3(n);
      c = -c;
      w = t;
    } else {
      e = p_a - m;
    }
  } else {
    e = p_a - m;
  }
  double g = q_a - q_b;
  // z is to point to the side of A's origin. With q_a 1 and q_b 3, g is -2, and turning z makes it
  // 2. x stays, so only d changes sign. Near zero, a fraction_a close to 1 causes the turn.
  if (g < 1e-5 * length_a && (g < -1e-5 * length_a || fraction_a > 0.99999)) {
    Negate3(s1->y_axis);
    Negate3(s1->z_axis);
    Negate3(n);
    d = -d;
    g = q_b - q_a;
  }
  const bool reversed = d < 0.0;
  // Reversing A's direction changes both parts. With d not negative the angle below stays between
  // -90 and 90 degrees, and 0 means that the two directions are at right angles.
  if (reversed) {
    d = -d;
    c = -c;
  }

  out->crossing_angle = std::atan2(c, d);
  out->offset_along = w;
  out->zero = 0.0;
  out->offset_term = e;
  out->normal_offset = g;
  double to_a[3];
  for (int i = 0; i < 3; i++) to_a[i] = a.origin[i] - out->foot[i];
  out->gap = Dot(to_a, n);
  Zek_Coord_System *s2 = &out->system_2;
  Copy3(a.x_axis, s2->x_axis);
  if (reversed) Negate3(s2->x_axis);
  Copy3(n, s2->y_axis);
  Cross(s2->x_axis, n, s2->z_axis);

  // system_1 makes half a turn about its x axis and system_2 about its z axis, so their y axes
  // still agree. The two offsets measured along turned axes change sign with them.
  if (mode == 1) {
    Negate3(s1->y_axis);
    Negate3(s1->z_axis);
    Negate3(s2->x_axis);
    Negate3(s2->y_axis);
    out->normal_offset = -out->normal_offset;
    out->gap = -out->gap;
  }
  return 1;
}

int Calc_ZekMember_Pair_Default(const ZekExportObject *member_a, const ZekExportObject *member_b,
                                ZekMember_Pair_Geometry *out) {
  return Calc_ZekMember_Pair(member_a, member_b, out, 0);
}

int Calc_ZekMember_Orientation_Checked(const Zek_Coord_System *reference,
                                       const ZekExportObject *member,
                                       ZekMember_System_Entry *entry) {
  if (entry == nullptr) return 0;
  Default_Entry(entry);
  if (reference == nullptr || !Is_Member(member)) return 0;
  Calc_ZekMember_Orientation(reference, member, entry);
  return 1;
}

int Calc_ZekMember_Orientation_Default(const Zek_Coord_System *references,
                                       const ZekExportObject *member, ZekMember_System_Entry *entry,
                                       int selector) {
  if (entry == nullptr) return 0;
  Default_Entry(entry);
  if (references == nullptr || !Is_Member(member)) return 0;
  // references must hold two systems when selector is 1; any other selector takes the first.
  return Calc_ZekMember_Orientation_Checked(&references[selector == 1 ? 1 : 0], member, entry);
}

int Transform_ZekMember_Vectors(const ZekMember_System_Entry *entry, const double *force_in,
                                const double *moment_in, double *force_out, double *moment_out) {
  const double *ins[2] = {force_in, moment_in};
  double *outs[2] = {force_out, moment_out};
  for (int k = 0; k < 2; k++) {
    if (outs[k] == nullptr) continue;
    // Into a copy first: the output may be the input.
    double result[3] = {0.0, 0.0, 0.0};
    // A missing entry or input writes zeros to the output; the return value reports only whether
    // there was an entry.
    if (entry != nullptr && ins[k] != nullptr) {
      const double *matrix = k == 0 ? entry->force : entry->moment;
      for (int i = 0; i < 3; i++)
        for (int j = 0; j < 3; j++) result[i] += ins[k][j] * matrix[3 * j + i];
    }
    Copy3(result, outs[k]);
  }
  return entry != nullptr ? 1 : 0;
}

int Build_ZekMember_List_Systems(const Zek_Coord_System *references,
                                 ZekExportObject *const *members, const int *selectors, int count,
                                 ZekMember_System_Array **array) {
  if (!Resize_ZekMember_System_Array(array, count)) return 0;
  ZekMember_System_Array *a = *array;
  for (int i = 0; i < a->count; i++) {
    const ZekExportObject *member = members != nullptr ? members[i] : nullptr;
    const int selector = selectors != nullptr ? selectors[i] : 0;
    Calc_ZekMember_Orientation_Default(references, member, &a->entries[i], selector);
  }
  return 1;
}

int Build_ZekMember_Systems_Plain(const Zek_Coord_System *node, ZekExportObject *const *members,
                                  int count, int mode, ZekMember_System_Array **array,
                                  Zek_Coord_System *member_systems,
                                  Zek_Coord_System *node_member_systems) {
  // The null flags make the member axes point away from the node.
  return Build_ZekMember_Systems(node, members, nullptr, count, mode, array, member_systems,
                                 node_member_systems);
}

double Calc_Vector_Angle(const double *u, const double *v) {
  if (u == nullptr) u = Unit_X;
  if (v == nullptr) v = Unit_X;
  // |u x v|^2 = |u|^2 |v|^2 - (u.v)^2 holds for any lengths.
  const double e = Dot(u, v);
  // Rounding can make a slightly negative for vectors in one line, hence the fabs below. For 2, 0,
  // 0 and 0, 3, 0 e is 0 and a is 36, which gives 90 degrees.
  const double a = Dot(u, u) * Dot(v, v) - e * e;
  if (a == 0.0 && e == 0.0) return 0.0;
  return std::atan2(std::sqrt(std::fabs(a)), e);
}

double Calc_Angle_In_System(const Zek_Coord_System *system, const double *direction) {
  Zek_Coord_System unit;
  if (system == nullptr) {
    Init_Zek_Coord_System(&unit);
    system = &unit;
  }
  if (direction == nullptr) direction = Unit_X;
  // Only the parts in the x-z plane count. The minus sign below makes a direction along +z give
  // -90 degrees; one along y has no angle here and gives 0.
  const double a = Dot(direction, system->x_axis);
  const double b = Dot(direction, system->z_axis);
  if (a == 0.0 && b == 0.0) return 0.0;
  return std::atan2(-b, a);
}

int Project_Systems_To_Plane(const Zek_Coord_System *base, const double *placement,
                             const Zek_Coord_System *systems, int count, double *points,
                             Zek_Coord_System *plane) {
  Zek_Coord_System turned;
  Init_Zek_Coord_System(&turned);
  if (systems == nullptr) {
    if (plane != nullptr) *plane = turned;
    return 0;
  }
  Zek_Coord_System unit;
  Init_Zek_Coord_System(&unit);
  if (base == nullptr) base = &unit;
  const double origin_place[3] = {0.0, 0.0, 0.0};
  if (placement == nullptr) placement = origin_place;
  if (count > 0) {
    const double ca = std::cos(placement[2]), sa = std::sin(placement[2]);
    // Turns base about its y axis by placement[2]; y and the origin stay as copied.
    turned = *base;
    for (int i = 0; i < 3; i++) {
      turned.x_axis[i] = ca * base->x_axis[i] - sa * base->z_axis[i];
      turned.z_axis[i] = sa * base->x_axis[i] + ca * base->z_axis[i];
    }
    if (points != nullptr) {
      for (int k = 0; k < count; k++) {
        double rel[3];
        for (int i = 0; i < 3; i++) rel[i] = systems[k].origin[i] - base->origin[i];
        // Each system yields three numbers: its position along turned x and z, and the angle of
        // its x axis. With base at zero, no turn and placement 10, 20, an origin 3, 1, 2 lands at
        // 13, 22; the distance along y is dropped.
        points[3 * k] = placement[0] + Dot(turned.x_axis, rel);
        points[3 * k + 1] = placement[1] + Dot(turned.z_axis, rel);
        points[3 * k + 2] = Calc_Angle_In_System(&turned, systems[k].x_axis);
      }
    }
  }
  if (plane != nullptr) *plane = turned;
  return 1;
}
