/*
 * Checks the geometry helpers for exported members against results worked out by hand.
 * Export_Objects turns axes, angle, fraction and length into the flat list of reals that the
 * library reads, and the Expect helpers compare what comes back. The longest path runs through a
 * node: the node system is computed from the members, then handed with the same members to the
 * build step, whose matrices in turn carry forces over. That order matters, since a build needs
 * the node's axes. Other tests cover member pairs, single orientations, vector angles and
 * projection onto a plane, along with null, empty and zero-length input.
 */
#include "zeklib/zekexputil.h"

#include "zeklib/zekexport.h"
#include "zeklib/zekparam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const double Pi = 3.14159265358979323846;

struct Vec3 {
  double x, y, z;
};

// An exported member: origin, its local axes, rotation angle, fraction of
// the length before the origin, length. The real list holds the axes as the
// columns of the axis matrix, the way the siblings write them.
struct Member_Data {
  Vec3 origin, x, y, z;
  // The angle is in radians. The start lies fraction * length before the origin along x, so 0 puts
  // the origin at the start and 1 puts it at the end.
  double angle, fraction, length;
};

// Owns the objects it hands out: the pointers from Add and Member stay valid until this goes out
// of scope, so tests must not free them.
class Export_Objects {
public:
  ~Export_Objects() {
    for (ZekExportObject *object : objects) {
      // The value arrays go first, because the pointers to them are stored in the object that the
      // next line deletes.
      Free_ZekParam_Values(&object->values);
      delete object;
    }
  }
  // Stores the reals unchanged, so the caller must supply them in the layout that belongs to the
  // type. An empty list is allowed and gives an object without values.
  ZekExportObject *Add(int type, const std::vector<double> &reals) {
    ZekExportObject *object = new ZekExportObject();
    Init_ZekParam_Header(&object->header);
    Init_ZekParam_Values(&object->values);
    object->header.type = type;
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns a pointer. Only the count of reals is set; the other two counts stay
    // zero.
    EXPECT_EQ(Resize_ZekParam_Values(&object->values, 0, static_cast<int>(reals.size()), 0), 1);
    for (size_t i = 0; i < reals.size(); i++) object->values.reals[i] = reals[i];
    objects.push_back(object);
    return object;
  }
  // Lays out the sixteen reals of a type 3 object: index 0 is zero, 1 to 3 the origin, 4 to 12 the
  // axis matrix, 13 the angle, 14 the fraction and 15 the length. Tests that pass their own list
  // to Add for type 3 must keep these positions.
  ZekExportObject *Member(const Member_Data &m) {
    std::vector<double> r = {0.0, m.origin.x, m.origin.y, m.origin.z};
    // Transposes the axes into rows. For x = (0,1,0), y = (-1,0,0), z = (0,0,1) the rows are 0 -1
    // 0, 1 0 0 and 0 0 1, and reading them back as axes needs the last argument of
    // Get_ZekExportParam_Coord_System to be 1.
    const Vec3 rows[3] = {{m.x.x, m.y.x, m.z.x}, {m.x.y, m.y.y, m.z.y}, {m.x.z, m.y.z, m.z.z}};
    for (const Vec3 &v : rows) r.insert(r.end(), {v.x, v.y, v.z});
    r.insert(r.end(), {m.angle, m.fraction, m.length});
    return Add(3, r);
  }
  std::vector<ZekExportObject *> objects;
};

void Expect_Vec(const double *v, Vec3 e, const char *what) {
  // The tolerance is absolute, which suits the small coordinates used here; much larger values
  // would need a wider one.
  EXPECT_NEAR(v[0], e.x, 1e-12) << what;
  EXPECT_NEAR(v[1], e.y, 1e-12) << what;
  EXPECT_NEAR(v[2], e.z, 1e-12) << what;
}

void Expect_System(const Zek_Coord_System &s, Vec3 o, Vec3 x, Vec3 y, Vec3 z) {
  Expect_Vec(s.origin, o, "origin");
  Expect_Vec(s.x_axis, x, "x axis");
  Expect_Vec(s.y_axis, y, "y axis");
  Expect_Vec(s.z_axis, z, "z axis");
}

const Vec3 O = {0, 0, 0}, Ex = {1, 0, 0}, Ey = {0, 1, 0}, Ez = {0, 0, 1};

// Member from (0,0,0) to (4,0,0) and member from (0,0,0) to (0,3,0).
const Member_Data Along_X = {{2, 0, 0}, Ex, Ey, Ez, 0.0, 0.5, 4.0};
// The start is 1 - (1/3) * 3 = 0 along y and the end is 0 + 3 = 3. With x along global y, the y
// axis must be -x to keep the system right-handed.
const Member_Data Along_Y = {{0, 1, 0}, Ey, {-1, 0, 0}, Ez, 0.0, 1.0 / 3.0, 3.0};

TEST(ZekExportParamCoordSystem, ReadsMembersAndPlainSystems) {
  Export_Objects objects;
  const double c = std::cos(Pi / 6), s = std::sin(Pi / 6);
  // Stored axis vectors (1,2,3), (4,5,6), (7,8,9) show which entry goes where.
  ZekExportObject *member =
      objects.Add(3, {99, 1, 2, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9, Pi / 6, 0.5, 10});
  Zek_Coord_System sys;
  // A last argument of 0 takes three successive reals as one axis. The 99 at index 0 must not turn
  // up in the origin, which begins at index 1.
  ASSERT_EQ(Get_ZekExportParam_Coord_System(member, &sys, 0, 0), 1);
  Expect_System(sys, {1, 2, 3}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9});
  // A last argument of 1 reads down the columns instead: the x axis comes from indices 4, 7 and
  // 10, which hold 1, 4 and 7.
  ASSERT_EQ(Get_ZekExportParam_Coord_System(member, &sys, 0, 1), 1);
  Expect_System(sys, {1, 2, 3}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9});
  // Mode 1 turns every stored vector about the global x direction.
  ASSERT_EQ(Get_ZekExportParam_Coord_System(member, &sys, 1, 0), 1);
  // With c = 0.866 and s = 0.5 the stored (1,2,3) becomes about (1, 0.232, 3.598); the x component
  // is untouched by a turn about x.
  Expect_System(sys, {1, 2, 3}, {1, 2 * c - 3 * s, 2 * s + 3 * c},
                {4, 5 * c - 6 * s, 5 * s + 6 * c}, {7, 8 * c - 9 * s, 8 * s + 9 * c});
  // Mode 2 builds the axes from the angle alone.
  ASSERT_EQ(Get_ZekExportParam_Coord_System(member, &sys, 2, 0), 1);
  Expect_System(sys, {1, 2, 3}, Ex, {0, c, s}, {0, -s, c});
  ASSERT_EQ(Get_ZekExportParam_Coord_System(member, &sys, 2, 1), 1);
  // The last argument also transposes the axes built from the angle, which amounts to turning the
  // other way: the sign of s changes in y and z.
  Expect_System(sys, {1, 2, 3}, Ex, {0, c, -s}, {0, s, c});

  // A type 4 object starts with the origin at index 0 and carries no angle, so asking for mode 1
  // leaves its axes as stored.
  ZekExportObject *plain = objects.Add(4, {1, 2, 3, 0, 1, 0, -1, 0, 0, 0, 0, 1});
  ASSERT_EQ(Get_ZekExportParam_Coord_System(plain, &sys, 1, 0), 1);
  Expect_System(sys, {1, 2, 3}, Ey, {-1, 0, 0}, Ez);

  // A type that is neither of the two still succeeds, but its twelve reals are ignored and the
  // unit system at zero is returned.
  ZekExportObject *other = objects.Add(5, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
  ASSERT_EQ(Get_ZekExportParam_Coord_System(other, &sys, 0, 0), 1);
  Expect_System(sys, O, Ex, Ey, Ez);
}

TEST(ZekExportParamCoordSystem, AngleZeroInModeOneKeepsTheStoredAxes) {
  Export_Objects objects;
  ZekExportObject *member = objects.Add(3, {0, 0, 0, 0, 0, 1, 0, -1, 0, 0, 0, 0, 1, 0.0, 0, 1});
  Zek_Coord_System sys;
  ASSERT_EQ(Get_ZekExportParam_Coord_System(member, &sys, 1, 0), 1);
  Expect_System(sys, O, Ey, {-1, 0, 0}, Ez);
}

TEST(ZekExportParamCoordSystem, AbsentArgumentsFail) {
  Export_Objects objects;
  ZekExportObject *member = objects.Member(Along_X);
  Zek_Coord_System sys;
  // A value left over from before shows that the failing call overwrites the system with the
  // default instead of leaving it alone.
  sys.origin[0] = 5.0;
  EXPECT_EQ(Get_ZekExportParam_Coord_System(nullptr, &sys, 0, 1), 0);
  Expect_System(sys, O, Ex, Ey, Ez);
  EXPECT_EQ(Get_ZekExportParam_Coord_System(member, nullptr, 0, 1), 0);
}

TEST(ZekExportParamCoordSystem, MemberReadFromItsExportTextWithoutKindData) {
  // A kind-0 member along global y, 6 long, its origin at a third.
  char text[] = "0x3 12 \xAEStab\xAF 0 0\n0\n0 16 0\n"
                " 0 1 2 3 0 -1 0 1 0 0 0 0 1 0 0.3333333333333333 6\n";
  // The length leaves out the terminating zero byte, so the stream ends after the last number. The
  // counts 0 16 0 in the text match the sixteen reals on its last line.
  FILE *file = fmemopen(text, sizeof(text) - 1, "r");
  ASSERT_NE(file, nullptr);
  ZekExportObject *member = Read_ZekExportObject(file);
  // Closing comes before the check on the object, so the stream is released even if reading failed
  // and the test stops there.
  std::fclose(file);
  ASSERT_NE(member, nullptr);
  Zek_Coord_System sys;
  // The text holds the axes as columns, hence the last argument of 1: the first column of 0 -1 0,
  // 1 0 0, 0 0 1 is (0,1,0).
  ASSERT_EQ(Get_ZekExportParam_Coord_System(member, &sys, 0, 1), 1);
  Expect_System(sys, {1, 2, 3}, Ey, {-1, 0, 0}, Ez);
  double start[3], end[3];
  Calc_ZekMember_End_Points(&sys, start, end, 6.0, 1.0 / 3.0);
  // The start is 2 - 6/3 = 0 along y, and the end lies 6 further on.
  Expect_Vec(start, {1, 0, 3}, "start");
  Expect_Vec(end, {1, 6, 3}, "end");
  // This object came from the reader and not from Export_Objects, so the test has to release it
  // itself.
  Free_ZekExportObject(member);
}

TEST(ZekMemberEndPoints, StartLiesTheFractionBeforeTheOrigin) {
  Zek_Coord_System sys;
  Init_Zek_Coord_System(&sys);
  sys.origin[0] = 1, sys.origin[1] = 2, sys.origin[2] = 3;
  // The y axis keeps its default and now equals the x axis. That does no harm, since the end
  // points follow from the origin, x axis, fraction and length: 2 - 0.3 * 10 = -1, and 10 further
  // gives 9.
  sys.x_axis[0] = 0, sys.x_axis[1] = 1;
  double start[3], end[3];
  Calc_ZekMember_End_Points(&sys, start, end, 10.0, 0.3);
  Expect_Vec(start, {1, -1, 3}, "start");
  Expect_Vec(end, {1, 9, 3}, "end");
}

TEST(ZekMembersNodeSystem, SingleMemberGivesTheEndNextToItsOrigin) {
  Export_Objects objects;
  const Vec3 x = {0.6, 0.8, 0}, y = {-0.8, 0.6, 0};
  // The origin lies 7 from the start and 3 from the end, so the end is nearer and becomes the
  // node: 3 + 3 * 0.6 = 4.8 and 4 + 3 * 0.8 = 6.4.
  ZekExportObject *member = objects.Member({{3, 4, 1}, x, y, Ez, 0.0, 0.7, 10.0});
  Zek_Coord_System node;
  // Starting from -1 shows that the distance is really written, as zero is the expected result.
  double distance = -1.0;
  ASSERT_EQ(Calc_ZekMembers_Node_System(&member, 1, 0, &node, &distance), 1);
  // Start (-1.2, -1.6, 1), end (4.8, 6.4, 1): no plane, the member's axes stay.
  Expect_System(node, {4.8, 6.4, 1}, x, y, Ez);
  EXPECT_NEAR(distance, 0.0, 1e-12);

  ZekExportObject *before = objects.Member({{3, 4, 1}, x, y, Ez, 0.0, 0.3, 10.0});
  // Here the start is 3 away and the end 7, so the node is 3 - 3 * 0.6 = 1.2 and 4 - 3 * 0.8 =
  // 1.6. The distance may be null.
  ASSERT_EQ(Calc_ZekMembers_Node_System(&before, 1, 0, &node, nullptr), 1);
  // The start is the near end: the axes are turned to point at the node.
  Expect_System(node, {1.2, 1.6, 1}, {-0.6, -0.8, 0}, {0.8, -0.6, 0}, Ez);
}

TEST(ZekMembersNodeSystem, PerpendicularMembersInTheXYPlane) {
  Export_Objects objects;
  ZekExportObject *a = objects.Member(Along_X);
  ZekExportObject *b = objects.Member(Along_Y);
  Zek_Coord_System node;
  double distance = -1.0;
  ZekExportObject *ab[] = {a, b};
  ASSERT_EQ(Calc_ZekMembers_Node_System(ab, 2, 0, &node, &distance), 1);
  // The node is the shared end. Its x axis points along the first member towards the node, y is
  // the normal of the polygon (4,0,0), (0,3,0), (0,0,0), which is +z, and z is x cross y =
  // (0,1,0).
  Expect_System(node, O, {-1, 0, 0}, Ez, Ey);
  EXPECT_NEAR(distance, 0.0, 1e-12);

  // The other order runs the polygon the other way round.
  ZekExportObject *ba[] = {b, a};
  ASSERT_EQ(Calc_ZekMembers_Node_System(ba, 2, 0, &node, &distance), 1);
  // Now the second member leads, so x is (0,-1,0), the normal is -z and x cross y gives (1,0,0).
  // The order of the list therefore decides the axes.
  Expect_System(node, O, {0, -1, 0}, {0, 0, -1}, Ex);
}

TEST(ZekMembersNodeSystem, DownwardZIsTurnedUp) {
  Export_Objects objects;
  // A member from (0,0,0) down to (0,0,-3) beside the one along x.
  ZekExportObject *ab[] = {objects.Member(Along_X),
                           objects.Member({O, {0, 0, -1}, Ey, Ex, 0.0, 0.0, 3.0})};
  Zek_Coord_System node;
  ASSERT_EQ(Calc_ZekMembers_Node_System(ab, 2, 0, &node, nullptr), 1);
  // The normal (0,1,0) would give z = (0,0,-1): y and z are negated.
  Expect_System(node, O, {-1, 0, 0}, {0, -1, 0}, Ez);
}

TEST(ZekMembersNodeSystem, ThreeMembersLeavingThePlane) {
  Export_Objects objects;
  ZekExportObject *abc[] = {objects.Member(Along_X), objects.Member(Along_Y),
                            objects.Member({{0, 0, 1}, Ez, Ex, Ey, 0.0, 0.5, 2.0})};
  Zek_Coord_System node;
  double distance = -1.0;
  ASSERT_EQ(Calc_ZekMembers_Node_System(abc, 3, 0, &node, &distance), 1);
  // Newell over (4,0,0), (0,3,0), (0,0,2), (0,0,0) gives (6, 0, 12).
  const double r5 = std::sqrt(5.0);
  // The unit normal is (1,0,2)/r5. The first member's direction towards the node, (-1,0,0), is not
  // at right angles to it; taking out the part along the normal leaves (-0.8, 0, 0.4), which
  // scaled to length one is (-2,0,1)/r5.
  Expect_System(node, O, {-2 / r5, 0, 1 / r5}, {1 / r5, 0, 2 / r5}, Ey);
  // The far ends (4,0,0) and (0,0,2) both lie 4/r5 from the plane through the node and (0,3,0)
  // lies in it, so the result is not the sum of the distances.
  EXPECT_NEAR(distance, 4 / r5, 1e-12);
}

TEST(ZekMembersNodeSystem, MembersInOneLineKeepTheFirstMembersAxes) {
  Export_Objects objects;
  ZekExportObject *ab[] = {
      objects.Member(Along_X),
      objects.Member({{-1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, Ez, 0.0, 1.0 / 3.0, 3.0})};
  Zek_Coord_System node;
  ASSERT_EQ(Calc_ZekMembers_Node_System(ab, 2, 0, &node, nullptr), 1);
  // Both members start at the origin and run opposite ways, so the polygon has no area and no
  // normal. The first member's own axes are used, with x and y reversed to make x point at the
  // node.
  Expect_System(node, O, {-1, 0, 0}, {0, -1, 0}, Ez);
}

TEST(ZekMembersNodeSystem, DegenerateInput) {
  Export_Objects objects;
  Zek_Coord_System node;
  double distance = -1.0;
  EXPECT_EQ(Calc_ZekMembers_Node_System(nullptr, 0, 0, nullptr, nullptr), 0);
  // No members is a valid request and gives the unit system and zero distance; it is the missing
  // result in the call before that fails.
  ASSERT_EQ(Calc_ZekMembers_Node_System(nullptr, 0, 0, &node, &distance), 1);
  Expect_System(node, O, Ex, Ey, Ez);
  EXPECT_EQ(distance, 0.0);

  // A zero-length member: both ends at its origin, its axes kept.
  ZekExportObject *point = objects.Member({{1, 2, 3}, Ey, {-1, 0, 0}, Ez, 0.0, 0.7, 0.0});
  ASSERT_EQ(Calc_ZekMembers_Node_System(&point, 1, 0, &node, &distance), 1);
  Expect_System(node, {1, 2, 3}, Ey, {-1, 0, 0}, Ez);
  EXPECT_EQ(distance, 0.0);

  // Two zero-length members at one point: no plane, nothing undefined.
  ZekExportObject *two[] = {point, point};
  ASSERT_EQ(Calc_ZekMembers_Node_System(two, 2, 0, &node, &distance), 1);
  Expect_System(node, {1, 2, 3}, Ey, {-1, 0, 0}, Ez);

  // Objects that are not members take no part.
  ZekExportObject *mixed[] = {objects.Add(4, {9, 9, 9}), nullptr, objects.Member(Along_X),
                              objects.Member(Along_Y)};
  // The count covers all four list positions. The type 4 object and the null are passed over, so
  // Along_X still counts as the first member and the result equals that of the two members alone.
  ASSERT_EQ(Calc_ZekMembers_Node_System(mixed, 4, 0, &node, &distance), 1);
  Expect_System(node, O, {-1, 0, 0}, Ez, Ey);
}

TEST(TurnCoordSystemAboutX, NegatesYAndZ) {
  Zek_Coord_System sys;
  Init_Zek_Coord_System(&sys);
  Turn_Coord_System_About_X(&sys);
  Expect_System(sys, O, Ex, {0, -1, 0}, {0, 0, -1});
  // Passes as long as the call returns, which shows that null is accepted.
  Turn_Coord_System_About_X(nullptr);
}

TEST(ZekMemberSystemArray, GrowsShrinksAndResetsNewEntries) {
  ZekMember_System_Array *array = nullptr;
  // A negative count is treated as zero, and the null pointer is replaced by a newly created
  // array.
  ASSERT_EQ(Resize_ZekMember_System_Array(&array, -3), 1);
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array->count, 0);
  ASSERT_EQ(Resize_ZekMember_System_Array(&array, 3), 1);
  EXPECT_EQ(array->count, 3);
  EXPECT_EQ(array->capacity, 3);
  // These values mark entries on both sides of the coming cut: entry 0 must keep its mark, entry 2
  // must lose it once it is dropped and taken in again.
  array->entries[2].force[0] = 7.0;
  array->entries[2].angles[1] = 1.0;
  array->entries[0].moment[4] = 5.0;
  ASSERT_EQ(Resize_ZekMember_System_Array(&array, 1), 1);
  EXPECT_EQ(array->count, 1);
  // Shrinking lowers the count but keeps the storage, so entry 2 still lies within capacity with
  // its old values, and growing again has to reset it.
  EXPECT_EQ(array->capacity, 3);
  ASSERT_EQ(Resize_ZekMember_System_Array(&array, 4), 1);
  EXPECT_EQ(array->capacity, 4);
  // The kept entry keeps its values; the others are unit matrices again.
  EXPECT_EQ(array->entries[0].moment[4], 5.0);
  for (int k = 1; k < 4; k++) {
    for (int i = 0; i < 9; i++) {
      // Indices 0, 4 and 8 form the diagonal of the 3 by 3 matrix stored row by row.
      EXPECT_EQ(array->entries[k].force[i], i % 4 == 0 ? 1.0 : 0.0);
      EXPECT_EQ(array->entries[k].moment[i], i % 4 == 0 ? 1.0 : 0.0);
    }
    for (int i = 0; i < 3; i++) EXPECT_EQ(array->entries[k].angles[i], 0.0);
  }
  EXPECT_EQ(Resize_ZekMember_System_Array(nullptr, 2), 0);
  Free_ZekMember_System_Array(&array);
  EXPECT_EQ(array, nullptr);
}

void Expect_Matrix(const double *m, const std::vector<double> &e) {
  for (int i = 0; i < 9; i++) EXPECT_NEAR(m[i], e[i], 1e-12) << "element " << i;
}

TEST(BuildZekMemberSystems, PerpendicularMembersAtTheirNode) {
  Export_Objects objects;
  // The third member runs along the node's y axis and gets its x axis.
  ZekExportObject *members[] = {objects.Member(Along_X), objects.Member(Along_Y),
                                objects.Member({{0, 0, 1}, Ez, Ex, Ey, 0.0, 0.5, 2.0}),
                                objects.Add(4, {})};
  Zek_Coord_System node;
  // Only the first two members shape the node, giving x = (-1,0,0), y = (0,0,1), z = (0,1,0). The
  // build below then takes all four.
  ASSERT_EQ(Calc_ZekMembers_Node_System(members, 2, 0, &node, nullptr), 1);
  ZekMember_System_Array *array = nullptr;
  Zek_Coord_System own[4], at_node[4];
  const int flags[] = {1, 1, 1, 1};
  ASSERT_EQ(Build_ZekMember_Systems(&node, members, flags, 4, 0, &array, own, at_node), 1);
  ASSERT_EQ(array->count, 4);

  Expect_System(own[1], {0, 1, 0}, Ey, {-1, 0, 0}, Ez);
  // Both starts lie at the node: the x axes are turned to point at it.
  Expect_System(at_node[0], {2, 0, 0}, {-1, 0, 0}, Ez, Ey);
  // The y axis is the node's y and z is x cross y: (0,-1,0) cross (0,0,1) = (-1,0,0).
  Expect_System(at_node[1], {0, 1, 0}, {0, -1, 0}, Ez, {-1, 0, 0});
  Expect_System(at_node[2], {0, 0, 1}, Ex, Ez, {0, -1, 0});
  Expect_System(at_node[3], O, Ex, Ey, Ez);

  // Rows a_i . r_j, all negated so that the first element is not negative.
  const std::vector<double> t = {1, 0, 0, 0, 0, -1, 0, -1, 0};
  for (int k = 0; k < 2; k++) {
    Expect_Matrix(array->entries[k].force, t);
    Expect_Matrix(array->entries[k].moment, t);
    // The angles lie between like axes and are taken before the sign change: x against x gives
    // acos(-1) = Pi, although the matrix holds +1 there. The y and z pairs are perpendicular.
    EXPECT_NEAR(array->entries[k].angles[0], Pi, 1e-12);
    EXPECT_NEAR(array->entries[k].angles[1], Pi / 2, 1e-12);
    EXPECT_NEAR(array->entries[k].angles[2], Pi / 2, 1e-12);
  }
  Expect_Matrix(array->entries[3].force, {1, 0, 0, 0, 1, 0, 0, 0, 1});

  // Six values per member, force then moment, for four members; those not listed are zero. Input
  // and output are the same array, so the transform must read a vector fully before writing it.
  double forces[24] = {10, 2, 3, 4, 5, 6, 1, 0, 0, 0, 0, 1};
  ASSERT_EQ(Transform_ZekMember_Forces(array, forces, forces), 1);
  // The force (10,2,3) times the transposed matrix gives (10, -3, -2), and the moment (4,5,6)
  // gives (4, -6, -5).
  const double expected[12] = {10, -3, -2, 4, -6, -5, 1, 0, 0, 0, -1, 0};
  for (int i = 0; i < 12; i++) EXPECT_NEAR(forces[i], expected[i], 1e-12) << i;

  // Without end flags every x axis is turned away from the node.
  ASSERT_EQ(Build_ZekMember_Systems(&node, members, nullptr, 2, 0, &array, nullptr, at_node), 1);
  // The array from the first build is passed in again and resized from four entries to two.
  EXPECT_EQ(array->count, 2);
  Expect_System(at_node[0], {2, 0, 0}, Ex, Ez, {0, -1, 0});
  // With x turned away from the node the first element is already +1, so no sign change takes
  // place.
  Expect_Matrix(array->entries[0].force, {1, 0, 0, 0, 0, -1, 0, 1, 0});
  Free_ZekMember_System_Array(&array);
}

TEST(BuildZekMemberSystems, TurnedMemberCarriesItsForcesIntoTheTurnedSystem) {
  Export_Objects objects;
  const double a = Pi / 6, c = std::cos(a), s = std::sin(a);
  // From (-2,0,0) to the node at (0,0,0); the section is turned by 30 degrees.
  ZekExportObject *member = objects.Member({O, Ex, Ey, Ez, a, 1.0, 2.0});
  Zek_Coord_System node;
  ASSERT_EQ(Calc_ZekMembers_Node_System(&member, 1, 1, &node, nullptr), 1);
  // Mode 1 brings in the section angle: the node takes over the member's turned y and z axes.
  Expect_System(node, O, Ex, {0, c, -s}, {0, s, c});
  ZekMember_System_Array *array = nullptr;
  const int flag = 1;
  ASSERT_EQ(Build_ZekMember_Systems(&node, &member, &flag, 1, 1, &array, nullptr, nullptr), 1);
  const ZekMember_System_Entry &e = array->entries[0];
  // The member's stored, unturned axes are set against the turned ones at the node, so the matrix
  // holds the 30 degree turn.
  Expect_Matrix(e.force, {1, 0, 0, 0, c, s, 0, -s, c});
  // The tolerance is wider because acos is steep near 1: a rounding error of 1e-16 in the cosine
  // already shifts the angle by about 1e-8.
  EXPECT_NEAR(e.angles[0], 0.0, 1e-7);
  EXPECT_NEAR(e.angles[1], a, 1e-12);
  EXPECT_NEAR(e.angles[2], a, 1e-12);
  // A force along global y has the components y . F and z . F there.
  const double in[6] = {5, 1, 0, 0, 0, 2};
  double out[6];
  ASSERT_EQ(Transform_ZekMember_Forces(array, in, out), 1);
  // The moment (0,0,2) meets the matrix's last row (0, -s, c), which gives (0, -2s, 2c).
  const double expected[6] = {5, c, s, 0, -2 * s, 2 * c};
  for (int i = 0; i < 6; i++) EXPECT_NEAR(out[i], expected[i], 1e-12) << i;
  Free_ZekMember_System_Array(&array);
}

TEST(BuildZekMemberSystems, ZeroLengthAndAxisFreeMembersStayFinite) {
  Export_Objects objects;
  ZekExportObject *members[] = {objects.Member(Along_X), objects.Member(Along_Y),
                                objects.Member({{0, 0, 0}, O, O, O, 0.0, 0.5, 0.0})};
  Zek_Coord_System node;
  // The zero-length member adds the corner (0,0,0) once more. A repeated corner contributes
  // nothing to the polygon's normal, so the node equals that of the first two members.
  ASSERT_EQ(Calc_ZekMembers_Node_System(members, 3, 0, &node, nullptr), 1);
  Expect_System(node, O, {-1, 0, 0}, Ez, Ey);
  ZekMember_System_Array *array = nullptr;
  Zek_Coord_System at_node[3];
  const int flags[] = {1, 1, 1};
  ASSERT_EQ(Build_ZekMember_Systems(&node, members, flags, 3, 0, &array, nullptr, at_node), 1);
  // No direction of its own: the node's x axis; its own axes are all zero.
  Expect_System(at_node[2], O, {-1, 0, 0}, Ez, Ey);
  Expect_Matrix(array->entries[2].force, {0, 0, 0, 0, 0, 0, 0, 0, 0});
  // Products with zero axes are zero, and acos(0) is Pi / 2, so the angles are finite as well.
  for (int i = 0; i < 3; i++) EXPECT_NEAR(array->entries[2].angles[i], Pi / 2, 1e-12);
  Free_ZekMember_System_Array(&array);
}

TEST(TransformZekMemberForces, AppliesTheTransposedMatrices) {
  ZekMember_System_Array *array = nullptr;
  EXPECT_EQ(Transform_ZekMember_Forces(nullptr, nullptr, nullptr), 0);
  ASSERT_EQ(Resize_ZekMember_System_Array(&array, 2), 1);
  const double in[12] = {1, 2, 3, 4, 5, 6, 1, 0, 0, 0, 1, 0};
  double out[12];
  ASSERT_EQ(Transform_ZekMember_Forces(array, in, out), 1);
  // New entries are unit matrices, so the values pass through unchanged and can be compared
  // exactly.
  for (int i = 0; i < 12; i++) EXPECT_EQ(out[i], in[i]);

  // Second member: forces turned by 30 degrees about z, moments by 90 about x.
  const double c = std::cos(Pi / 6), s = std::sin(Pi / 6);
  const double f[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
  const double m[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
  for (int i = 0; i < 9; i++) array->entries[1].force[i] = f[i], array->entries[1].moment[i] = m[i];
  ASSERT_EQ(Transform_ZekMember_Forces(array, in, out), 1);
  // The transposed product picks out rows: force (1,0,0) gives f's first row (c,s,0), and moment
  // (0,1,0) gives m's second row (0,0,1). Without transposing, the results would be (c,-s,0) and
  // (0,0,-1).
  const double expected[6] = {c, s, 0, 0, 0, 1};
  for (int i = 0; i < 6; i++) EXPECT_NEAR(out[6 + i], expected[i], 1e-12) << i;

  // A missing input counts as zero forces and still succeeds.
  ASSERT_EQ(Transform_ZekMember_Forces(array, nullptr, out), 1);
  for (int i = 0; i < 12; i++) EXPECT_EQ(out[i], 0.0);
  Free_ZekMember_System_Array(&array);
}

// Member B along x at the origin, member A crossing it along y at x = 200,
// 50 above it: the normal is xA x xB = -z.
TEST(ZekMemberPair, CrossingMembers) {
  Export_Objects objects;
  ZekExportObject *a = objects.Member({{200, 0, 50}, Ey, {-1, 0, 0}, Ez, 0.0, 0.0, 400.0});
  ZekExportObject *b = objects.Member({O, Ex, Ey, Ez, 0.0, 0.0, 1000.0});
  ZekMember_Pair_Geometry g;
  ASSERT_EQ(Calc_ZekMember_Pair(a, b, &g, 0), 1);
  // System 1 belongs to b, the second argument, and system 2 to a. Both take the common normal as
  // y and complete z as x cross y.
  Expect_System(g.system_1, O, Ex, {0, 0, -1}, Ey);
  Expect_System(g.system_2, {200, 0, 50}, Ey, {0, 0, -1}, {-1, 0, 0});
  Expect_Vec(g.foot, {200, 0, 0}, "foot");
  // The foot is a's origin dropped onto b's axis, and from there to b's origin it is -200 along x.
  EXPECT_NEAR(g.offset_along, -200.0, 1e-12);
  EXPECT_EQ(g.zero, 0.0);
  EXPECT_NEAR(g.offset_term, 0.0, 1e-12);
  EXPECT_NEAR(g.normal_offset, 0.0, 1e-12);
  // From b up to a it is +50 in z, but the normal points down, so the gap is negative.
  EXPECT_NEAR(g.gap, -50.0, 1e-12);
  // The crossing angle is measured from the perpendicular: zero here, and Pi / 2 in size for
  // parallel members.
  EXPECT_NEAR(g.crossing_angle, 0.0, 1e-12);

  // Mode 1 turns both systems and the signs of the offsets across.
  ASSERT_EQ(Calc_ZekMember_Pair(a, b, &g, 1), 1);
  // System 1 makes a half turn about its x axis and system 2 one about its z axis. That reverses
  // the shared normal, and with it the sign of the gap.
  Expect_System(g.system_1, O, Ex, Ez, {0, -1, 0});
  Expect_System(g.system_2, {200, 0, 50}, {0, -1, 0}, Ez, {-1, 0, 0});
  EXPECT_NEAR(g.gap, 50.0, 1e-12);
  EXPECT_NEAR(g.offset_along, -200.0, 1e-12);
}

TEST(ZekMemberPair, ParallelMembersTakeTheYAxisOfB) {
  Export_Objects objects;
  ZekExportObject *a = objects.Member({{0, 0, 100}, Ex, Ey, Ez, 0.0, 0.5, 400.0});
  // B's origin in its middle: its axes stay.
  ZekExportObject *b = objects.Member({O, Ex, Ey, Ez, 0.0, 0.5, 1000.0});
  ZekMember_Pair_Geometry g;
  ASSERT_EQ(Calc_ZekMember_Pair_Default(a, b, &g), 1);
  Expect_System(g.system_1, O, Ex, Ey, Ez);
  Expect_System(g.system_2, {0, 0, 100}, Ex, Ey, Ez);
  // Parallel directions have no cross product to serve as normal, so b's y axis stands in. The 100
  // between the axes runs along z, across that normal, so it appears here and not in the gap.
  EXPECT_NEAR(g.normal_offset, 100.0, 1e-12);
  EXPECT_NEAR(g.gap, 0.0, 1e-12);
  EXPECT_NEAR(g.crossing_angle, Pi / 2, 1e-12);

  // B starting at its origin: x and the normal of system 1 are reversed.
  ZekExportObject *b0 = objects.Member({O, Ex, Ey, Ez, 0.0, 0.0, 1000.0});
  // The crossing test also has b's origin at its start yet keeps x, so this reversal belongs to
  // the parallel case.
  ASSERT_EQ(Calc_ZekMember_Pair(a, b0, &g, 0), 1);
  Expect_System(g.system_1, O, {-1, 0, 0}, {0, -1, 0}, Ez);
  Expect_System(g.system_2, {0, 0, 100}, Ex, {0, -1, 0}, {0, 0, -1});
  EXPECT_NEAR(g.crossing_angle, -Pi / 2, 1e-12);
}

TEST(ZekMemberPair, NotAMemberLeavesTheDefault) {
  Export_Objects objects;
  ZekExportObject *a = objects.Member(Along_X);
  ZekExportObject *system = objects.Add(ZEK_EXPORT_TYPE_SYSTEM, std::vector<double>(12, 0.0));
  ZekMember_Pair_Geometry g;
  // Old values in the gap and in an axis show that a failing call still resets the geometry.
  g.gap = 7.0;
  g.system_1.x_axis[0] = 3.0;
  EXPECT_EQ(Calc_ZekMember_Pair(a, system, &g, 0), 0);
  Expect_System(g.system_1, O, Ex, Ey, Ez);
  Expect_System(g.system_2, O, Ex, Ey, Ez);
  EXPECT_EQ(g.gap, 0.0);
  EXPECT_EQ(Calc_ZekMember_Pair(nullptr, a, &g, 0), 0);
  EXPECT_EQ(Calc_ZekMember_Pair(a, a, nullptr, 0), 0);
}

// Array references of fixed size let callers pass braced lists directly.
void Expect_Entry(const ZekMember_System_Entry &e, const double (&force)[9],
                  const double (&angles)[3]) {
  for (int i = 0; i < 9; i++) {
    EXPECT_NEAR(e.force[i], force[i], 1e-12) << i;
    // Compared exactly, because force and moment are expected to hold the same matrix, not merely
    // close ones.
    EXPECT_EQ(e.moment[i], e.force[i]) << i;
  }
  for (int i = 0; i < 3; i++) EXPECT_NEAR(e.angles[i], angles[i], 1e-12) << i;
}

const double Unit_Matrix[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
const double No_Angles[3] = {0, 0, 0};

TEST(ZekMemberOrientation, AgainstTheReferenceXAxisTheSignTurns) {
  Export_Objects objects;
  const ZekExportObject *member =
      objects.Member({O, {-0.6, 0.8, 0}, {-0.8, -0.6, 0}, Ez, 0.0, 0.0, 1.0});
  Zek_Coord_System unit;
  Init_Zek_Coord_System(&unit);
  ZekMember_System_Entry e;
  ASSERT_EQ(Calc_ZekMember_Orientation_Checked(&unit, member, &e), 1);
  const double a = std::acos(-0.6);
  // The products with the unit axes have -0.6 in front, so the whole matrix changes sign,
  // including the last element. The angles keep the original cosines: -0.6 for x and y, 1 for z.
  Expect_Entry(e, {0.6, -0.8, 0, 0.8, 0.6, 0, 0, 0, -1}, {a, a, 0});

  // The force in through the matrix; a missing moment gives zero.
  const double force[3] = {1, 2, 3};
  double f[3], m[3] = {9, 9, 9};
  ASSERT_EQ(Transform_ZekMember_Vectors(&e, force, nullptr, f, m), 1);
  // First component 0.6 * 1 + 0.8 * 2 = 2.2, second -0.8 * 1 + 0.6 * 2 = 0.4, third -1 * 3 = -3.
  Expect_Vec(f, {2.2, 0.4, -3}, "force");
  Expect_Vec(m, O, "moment");

  EXPECT_EQ(Calc_ZekMember_Orientation_Checked(nullptr, member, &e), 0);
  Expect_Entry(e, Unit_Matrix, No_Angles);
  EXPECT_EQ(Calc_ZekMember_Orientation_Checked(&unit, nullptr, &e), 0);
  EXPECT_EQ(Calc_ZekMember_Orientation_Checked(&unit, member, nullptr), 0);
}

TEST(ZekMemberOrientation, TransformVectorsDefaultAndMissingRecord) {
  ZekMember_System_Array *array = nullptr;
  ASSERT_EQ(Resize_ZekMember_System_Array(&array, 1), 1);
  double v[3] = {1, -2, 5}, w[3] = {4, 0, -1};
  ASSERT_EQ(Transform_ZekMember_Vectors(&array->entries[0], v, w, v, w), 1);
  Expect_Vec(v, {1, -2, 5}, "force");
  Expect_Vec(w, {4, 0, -1}, "moment");
  // A missing record fails and clears both outputs, which wipes the inputs here because they share
  // the same storage.
  EXPECT_EQ(Transform_ZekMember_Vectors(nullptr, v, w, v, w), 0);
  Expect_Vec(v, O, "force");
  Expect_Vec(w, O, "moment");
  Free_ZekMember_System_Array(&array);
  EXPECT_EQ(array, nullptr);
}

TEST(ZekMemberOrientation, ListSystemsChooseTheReferenceBySelector) {
  Export_Objects objects;
  ZekExportObject *member = objects.Member(Along_Y);
  Zek_Coord_System references[2];
  Init_Zek_Coord_System(&references[0]);
  references[1] = {{0, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, 0, 1}};
  ZekExportObject *members[3] = {member, member, nullptr};
  const int selectors[3] = {1, 0, 1};
  ZekMember_System_Array *array = nullptr;
  ASSERT_EQ(Build_ZekMember_List_Systems(references, members, selectors, 3, &array), 1);
  ASSERT_EQ(array->count, 3);
  // Selector 1 picks the reference whose axes equal the member's own, so nothing is left to turn.
  // The next entry measures the same member against the unit system.
  Expect_Entry(array->entries[0], Unit_Matrix, No_Angles);
  Expect_Entry(array->entries[1], {0, 1, 0, -1, 0, 0, 0, 0, 1}, {Pi / 2, Pi / 2, 0});
  // The null member leaves a default entry without making the whole build fail.
  Expect_Entry(array->entries[2], Unit_Matrix, No_Angles);

  // Without references every entry keeps the default.
  ASSERT_EQ(Build_ZekMember_List_Systems(nullptr, members, selectors, 2, &array), 1);
  Expect_Entry(array->entries[1], Unit_Matrix, No_Angles);
  ZekMember_System_Entry e;
  EXPECT_EQ(Calc_ZekMember_Orientation_Default(references, member, &e, 0), 1);
  Expect_Entry(e, {0, 1, 0, -1, 0, 0, 0, 0, 1}, {Pi / 2, Pi / 2, 0});
  // A single orientation without a reference reports failure, whereas the list build above reports
  // success; both leave the unit matrix.
  EXPECT_EQ(Calc_ZekMember_Orientation_Default(nullptr, member, &e, 0), 0);
  Expect_Entry(e, Unit_Matrix, No_Angles);
  Free_ZekMember_System_Array(&array);
}

TEST(ZekMemberOrientation, PlainSystemsMatchTheFlaggedBuild) {
  Export_Objects objects;
  ZekExportObject *members[2] = {objects.Member(Along_X), objects.Member(Along_Y)};
  Zek_Coord_System node = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}};
  ZekMember_System_Array *plain = nullptr, *flagged = nullptr;
  const int no_flags[2] = {0, 0};
  ASSERT_EQ(Build_ZekMember_Systems_Plain(&node, members, 2, 0, &plain, nullptr, nullptr), 1);
  ASSERT_EQ(Build_ZekMember_Systems(&node, members, no_flags, 2, 0, &flagged, nullptr, nullptr), 1);
  ASSERT_EQ(plain->count, 2);
  for (int k = 0; k < 2; k++)
    for (int i = 0; i < 9; i++) EXPECT_EQ(plain->entries[k].force[i], flagged->entries[k].force[i]);
  Free_ZekMember_System_Array(&plain);
  Free_ZekMember_System_Array(&flagged);
}

TEST(VectorAngles, AngleBetweenVectorsOfAnyLength) {
  struct {
    Vec3 u, v;
    double angle;
  } cases[] = {{{1, 1, 0}, {1, 0, 0}, Pi / 4}, {{2, 0, 0}, {0, 3, 0}, Pi / 2},
               {{1, 0, 0}, {-2, 0, 0}, Pi},    {{0, 0, 5}, {0, 0, 0.5}, 0.0},
               {{0, 0, 0}, {1, 2, 3}, 0.0},    {{1, 2, 2}, {2, -1, 0}, Pi / 2}};
  // The table covers vectors of unequal length, opposite and equal directions, and a zero vector,
  // for which the angle is defined as 0.
  for (const auto &c : cases) {
    const double u[3] = {c.u.x, c.u.y, c.u.z}, v[3] = {c.v.x, c.v.y, c.v.z};
    EXPECT_NEAR(Calc_Vector_Angle(u, v), c.angle, 1e-12) << c.u.x << " " << c.u.y;
  }
  const double y[3] = {0, 4, 0};
  // A missing first vector gives a right angle to y, so it is replaced by some direction
  // perpendicular to y and not treated as a zero vector, which would give 0.
  EXPECT_NEAR(Calc_Vector_Angle(nullptr, y), Pi / 2, 1e-12);
  EXPECT_EQ(Calc_Vector_Angle(nullptr, nullptr), 0.0);
}

TEST(VectorAngles, AngleInSystem) {
  Zek_Coord_System unit;
  Init_Zek_Coord_System(&unit);
  const double down[3] = {0, 0, -1}, up_y[3] = {0, 1, 0}, diagonal[3] = {1, 0, 1};
  EXPECT_NEAR(Calc_Angle_In_System(&unit, down), Pi / 2, 1e-12);
  // The angle turns about the system's y axis and goes from x towards -z, so (1,0,1) gives -Pi /
  // 4. A null system acts as the unit system.
  EXPECT_NEAR(Calc_Angle_In_System(nullptr, diagonal), -Pi / 4, 1e-12);
  // A vector along y has no part in the x-z plane and hence no direction there; the result is 0.
  EXPECT_EQ(Calc_Angle_In_System(&unit, up_y), 0.0);
  EXPECT_EQ(Calc_Angle_In_System(&unit, nullptr), 0.0);
}

TEST(ProjectSystemsToPlane, OriginsIntoTheTurnedPlane) {
  Zek_Coord_System systems[2];
  Init_Zek_Coord_System(&systems[0]);
  Init_Zek_Coord_System(&systems[1]);
  systems[0].origin[0] = 3, systems[0].origin[1] = 5, systems[0].origin[2] = 7;
  double points[6];
  Zek_Coord_System plane;
  ASSERT_EQ(Project_Systems_To_Plane(nullptr, nullptr, systems, 1, points, &plane), 1);
  EXPECT_NEAR(points[0], 3.0, 1e-12);
  // Three values are written per system: x, z and an angle. The origin's y of 5 is dropped.
  EXPECT_NEAR(points[1], 7.0, 1e-12);
  EXPECT_NEAR(points[2], 0.0, 1e-12);

  // Turned by 90 degrees about y: x' = -z, z' = x.
  const double placement[3] = {10, 20, Pi / 2};
  ASSERT_EQ(Project_Systems_To_Plane(nullptr, placement, systems, 2, points, &plane), 1);
  // The shift of 10 and 20 goes into the points, while the plane's own origin stays at zero.
  Expect_System(plane, O, {0, 0, -1}, Ey, Ex);
  EXPECT_NEAR(points[0], 3.0, 1e-12);
  // In the turned plane the origin (3,5,7) has x' = -7 and z' = 3; adding the shift gives 3 and
  // 23.
  EXPECT_NEAR(points[1], 23.0, 1e-12);
  // The system's x axis points along z' here, which by the same sense of turning as
  // Calc_Angle_In_System is -Pi / 2.
  EXPECT_NEAR(points[2], -Pi / 2, 1e-12);
  EXPECT_NEAR(points[3], 10.0, 1e-12);
  EXPECT_NEAR(points[4], 20.0, 1e-12);

  // The changed origin shows that the failing call resets the plane to the unit system.
  plane.origin[0] = 9;
  EXPECT_EQ(Project_Systems_To_Plane(nullptr, placement, nullptr, 2, points, &plane), 0);
  Expect_System(plane, O, Ex, Ey, Ez);
}

} // namespace
