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
  double angle, fraction, length;
};

class Export_Objects {
public:
  ~Export_Objects() {
    for (ZekExportObject *object : objects) {
      Free_ZekParam_Values(&object->values);
      delete object;
    }
  }
  ZekExportObject *Add(int type, const std::vector<double> &reals) {
    ZekExportObject *object = new ZekExportObject();
    Init_ZekParam_Header(&object->header);
    Init_ZekParam_Values(&object->values);
    object->header.type = type;
    EXPECT_EQ(Resize_ZekParam_Values(&object->values, 0, static_cast<int>(reals.size()), 0), 1);
    for (size_t i = 0; i < reals.size(); i++) object->values.reals[i] = reals[i];
    objects.push_back(object);
    return object;
  }
  ZekExportObject *Member(const Member_Data &m) {
    std::vector<double> r = {0.0, m.origin.x, m.origin.y, m.origin.z};
    const Vec3 rows[3] = {{m.x.x, m.y.x, m.z.x}, {m.x.y, m.y.y, m.z.y}, {m.x.z, m.y.z, m.z.z}};
    for (const Vec3 &v : rows) r.insert(r.end(), {v.x, v.y, v.z});
    r.insert(r.end(), {m.angle, m.fraction, m.length});
    return Add(3, r);
  }
  std::vector<ZekExportObject *> objects;
};

void Expect_Vec(const double *v, Vec3 e, const char *what) {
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
const Member_Data Along_Y = {{0, 1, 0}, Ey, {-1, 0, 0}, Ez, 0.0, 1.0 / 3.0, 3.0};

TEST(ZekExportParamCoordSystem, ReadsMembersAndPlainSystems) {
  Export_Objects objects;
  const double c = std::cos(Pi / 6), s = std::sin(Pi / 6);
  // Stored axis vectors (1,2,3), (4,5,6), (7,8,9) show which entry goes where.
  ZekExportObject *member =
      objects.Add(3, {99, 1, 2, 3, 1, 2, 3, 4, 5, 6, 7, 8, 9, Pi / 6, 0.5, 10});
  Zek_Coord_System sys;
  ASSERT_EQ(Get_ZekExportParam_Coord_System(member, &sys, 0, 0), 1);
  Expect_System(sys, {1, 2, 3}, {1, 2, 3}, {4, 5, 6}, {7, 8, 9});
  ASSERT_EQ(Get_ZekExportParam_Coord_System(member, &sys, 0, 1), 1);
  Expect_System(sys, {1, 2, 3}, {1, 4, 7}, {2, 5, 8}, {3, 6, 9});
  // Mode 1 turns every stored vector about the global x direction.
  ASSERT_EQ(Get_ZekExportParam_Coord_System(member, &sys, 1, 0), 1);
  Expect_System(sys, {1, 2, 3}, {1, 2 * c - 3 * s, 2 * s + 3 * c},
                {4, 5 * c - 6 * s, 5 * s + 6 * c}, {7, 8 * c - 9 * s, 8 * s + 9 * c});
  // Mode 2 builds the axes from the angle alone.
  ASSERT_EQ(Get_ZekExportParam_Coord_System(member, &sys, 2, 0), 1);
  Expect_System(sys, {1, 2, 3}, Ex, {0, c, s}, {0, -s, c});
  ASSERT_EQ(Get_ZekExportParam_Coord_System(member, &sys, 2, 1), 1);
  Expect_System(sys, {1, 2, 3}, Ex, {0, c, -s}, {0, s, c});

  ZekExportObject *plain = objects.Add(4, {1, 2, 3, 0, 1, 0, -1, 0, 0, 0, 0, 1});
  ASSERT_EQ(Get_ZekExportParam_Coord_System(plain, &sys, 1, 0), 1);
  Expect_System(sys, {1, 2, 3}, Ey, {-1, 0, 0}, Ez);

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
  sys.origin[0] = 5.0;
  EXPECT_EQ(Get_ZekExportParam_Coord_System(nullptr, &sys, 0, 1), 0);
  Expect_System(sys, O, Ex, Ey, Ez);
  EXPECT_EQ(Get_ZekExportParam_Coord_System(member, nullptr, 0, 1), 0);
}

TEST(ZekExportParamCoordSystem, MemberReadFromItsExportTextWithoutKindData) {
  // A kind-0 member along global y, 6 long, its origin at a third.
  char text[] = "0x3 12 \xAEStab\xAF 0 0\n0\n0 16 0\n"
                " 0 1 2 3 0 -1 0 1 0 0 0 0 1 0 0.3333333333333333 6\n";
  FILE *file = fmemopen(text, sizeof(text) - 1, "r");
  ASSERT_NE(file, nullptr);
  ZekExportObject *member = Read_ZekExportObject(file);
  std::fclose(file);
  ASSERT_NE(member, nullptr);
  Zek_Coord_System sys;
  ASSERT_EQ(Get_ZekExportParam_Coord_System(member, &sys, 0, 1), 1);
  Expect_System(sys, {1, 2, 3}, Ey, {-1, 0, 0}, Ez);
  double start[3], end[3];
  Calc_ZekMember_End_Points(&sys, start, end, 6.0, 1.0 / 3.0);
  Expect_Vec(start, {1, 0, 3}, "start");
  Expect_Vec(end, {1, 6, 3}, "end");
  Free_ZekExportObject(member);
}

TEST(ZekMemberEndPoints, StartLiesTheFractionBeforeTheOrigin) {
  Zek_Coord_System sys;
  Init_Zek_Coord_System(&sys);
  sys.origin[0] = 1, sys.origin[1] = 2, sys.origin[2] = 3;
  sys.x_axis[0] = 0, sys.x_axis[1] = 1;
  double start[3], end[3];
  Calc_ZekMember_End_Points(&sys, start, end, 10.0, 0.3);
  Expect_Vec(start, {1, -1, 3}, "start");
  Expect_Vec(end, {1, 9, 3}, "end");
}

TEST(ZekMembersNodeSystem, SingleMemberGivesTheEndNextToItsOrigin) {
  Export_Objects objects;
  const Vec3 x = {0.6, 0.8, 0}, y = {-0.8, 0.6, 0};
  ZekExportObject *member = objects.Member({{3, 4, 1}, x, y, Ez, 0.0, 0.7, 10.0});
  Zek_Coord_System node;
  double distance = -1.0;
  ASSERT_EQ(Calc_ZekMembers_Node_System(&member, 1, 0, &node, &distance), 1);
  // Start (-1.2, -1.6, 1), end (4.8, 6.4, 1): no plane, the member's axes stay.
  Expect_System(node, {4.8, 6.4, 1}, x, y, Ez);
  EXPECT_NEAR(distance, 0.0, 1e-12);

  ZekExportObject *before = objects.Member({{3, 4, 1}, x, y, Ez, 0.0, 0.3, 10.0});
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
  Expect_System(node, O, {-1, 0, 0}, Ez, Ey);
  EXPECT_NEAR(distance, 0.0, 1e-12);

  // The other order runs the polygon the other way round.
  ZekExportObject *ba[] = {b, a};
  ASSERT_EQ(Calc_ZekMembers_Node_System(ba, 2, 0, &node, &distance), 1);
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
  Expect_System(node, O, {-2 / r5, 0, 1 / r5}, {1 / r5, 0, 2 / r5}, Ey);
  EXPECT_NEAR(distance, 4 / r5, 1e-12);
}

TEST(ZekMembersNodeSystem, MembersInOneLineKeepTheFirstMembersAxes) {
  Export_Objects objects;
  ZekExportObject *ab[] = {
      objects.Member(Along_X),
      objects.Member({{-1, 0, 0}, {-1, 0, 0}, {0, -1, 0}, Ez, 0.0, 1.0 / 3.0, 3.0})};
  Zek_Coord_System node;
  ASSERT_EQ(Calc_ZekMembers_Node_System(ab, 2, 0, &node, nullptr), 1);
  Expect_System(node, O, {-1, 0, 0}, {0, -1, 0}, Ez);
}

TEST(ZekMembersNodeSystem, DegenerateInput) {
  Export_Objects objects;
  Zek_Coord_System node;
  double distance = -1.0;
  EXPECT_EQ(Calc_ZekMembers_Node_System(nullptr, 0, 0, nullptr, nullptr), 0);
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
  ASSERT_EQ(Calc_ZekMembers_Node_System(mixed, 4, 0, &node, &distance), 1);
  Expect_System(node, O, {-1, 0, 0}, Ez, Ey);
}

TEST(TurnCoordSystemAboutX, NegatesYAndZ) {
  Zek_Coord_System sys;
  Init_Zek_Coord_System(&sys);
  Turn_Coord_System_About_X(&sys);
  Expect_System(sys, O, Ex, {0, -1, 0}, {0, 0, -1});
  Turn_Coord_System_About_X(nullptr);
}

TEST(ZekMemberSystemArray, GrowsShrinksAndResetsNewEntries) {
  ZekMember_System_Array *array = nullptr;
  ASSERT_EQ(Resize_ZekMember_System_Array(&array, -3), 1);
  ASSERT_NE(array, nullptr);
  EXPECT_EQ(array->count, 0);
  ASSERT_EQ(Resize_ZekMember_System_Array(&array, 3), 1);
  EXPECT_EQ(array->count, 3);
  EXPECT_EQ(array->capacity, 3);
  array->entries[2].force[0] = 7.0;
  array->entries[2].angles[1] = 1.0;
  array->entries[0].moment[4] = 5.0;
  ASSERT_EQ(Resize_ZekMember_System_Array(&array, 1), 1);
  EXPECT_EQ(array->count, 1);
  EXPECT_EQ(array->capacity, 3);
  ASSERT_EQ(Resize_ZekMember_System_Array(&array, 4), 1);
  EXPECT_EQ(array->capacity, 4);
  // The kept entry keeps its values; the others are unit matrices again.
  EXPECT_EQ(array->entries[0].moment[4], 5.0);
  for (int k = 1; k < 4; k++) {
    for (int i = 0; i < 9; i++) {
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
  ASSERT_EQ(Calc_ZekMembers_Node_System(members, 2, 0, &node, nullptr), 1);
  ZekMember_System_Array *array = nullptr;
  Zek_Coord_System own[4], at_node[4];
  const int flags[] = {1, 1, 1, 1};
  ASSERT_EQ(Build_ZekMember_Systems(&node, members, flags, 4, 0, &array, own, at_node), 1);
  ASSERT_EQ(array->count, 4);

  Expect_System(own[1], {0, 1, 0}, Ey, {-1, 0, 0}, Ez);
  // Both starts lie at the node: the x axes are turned to point at it.
  Expect_System(at_node[0], {2, 0, 0}, {-1, 0, 0}, Ez, Ey);
  Expect_System(at_node[1], {0, 1, 0}, {0, -1, 0}, Ez, {-1, 0, 0});
  Expect_System(at_node[2], {0, 0, 1}, Ex, Ez, {0, -1, 0});
  Expect_System(at_node[3], O, Ex, Ey, Ez);

  // Rows a_i . r_j, all negated so that the first element is not negative.
  const std::vector<double> t = {1, 0, 0, 0, 0, -1, 0, -1, 0};
  for (int k = 0; k < 2; k++) {
    Expect_Matrix(array->entries[k].force, t);
    Expect_Matrix(array->entries[k].moment, t);
    EXPECT_NEAR(array->entries[k].angles[0], Pi, 1e-12);
    EXPECT_NEAR(array->entries[k].angles[1], Pi / 2, 1e-12);
    EXPECT_NEAR(array->entries[k].angles[2], Pi / 2, 1e-12);
  }
  Expect_Matrix(array->entries[3].force, {1, 0, 0, 0, 1, 0, 0, 0, 1});

  double forces[24] = {10, 2, 3, 4, 5, 6, 1, 0, 0, 0, 0, 1};
  ASSERT_EQ(Transform_ZekMember_Forces(array, forces, forces), 1);
  const double expected[12] = {10, -3, -2, 4, -6, -5, 1, 0, 0, 0, -1, 0};
  for (int i = 0; i < 12; i++) EXPECT_NEAR(forces[i], expected[i], 1e-12) << i;

  // Without end flags every x axis is turned away from the node.
  ASSERT_EQ(Build_ZekMember_Systems(&node, members, nullptr, 2, 0, &array, nullptr, at_node), 1);
  EXPECT_EQ(array->count, 2);
  Expect_System(at_node[0], {2, 0, 0}, Ex, Ez, {0, -1, 0});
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
  Expect_System(node, O, Ex, {0, c, -s}, {0, s, c});
  ZekMember_System_Array *array = nullptr;
  const int flag = 1;
  ASSERT_EQ(Build_ZekMember_Systems(&node, &member, &flag, 1, 1, &array, nullptr, nullptr), 1);
  const ZekMember_System_Entry &e = array->entries[0];
  Expect_Matrix(e.force, {1, 0, 0, 0, c, s, 0, -s, c});
  EXPECT_NEAR(e.angles[0], 0.0, 1e-7);
  EXPECT_NEAR(e.angles[1], a, 1e-12);
  EXPECT_NEAR(e.angles[2], a, 1e-12);
  // A force along global y has the components y . F and z . F there.
  const double in[6] = {5, 1, 0, 0, 0, 2};
  double out[6];
  ASSERT_EQ(Transform_ZekMember_Forces(array, in, out), 1);
  const double expected[6] = {5, c, s, 0, -2 * s, 2 * c};
  for (int i = 0; i < 6; i++) EXPECT_NEAR(out[i], expected[i], 1e-12) << i;
  Free_ZekMember_System_Array(&array);
}

TEST(BuildZekMemberSystems, ZeroLengthAndAxisFreeMembersStayFinite) {
  Export_Objects objects;
  ZekExportObject *members[] = {objects.Member(Along_X), objects.Member(Along_Y),
                                objects.Member({{0, 0, 0}, O, O, O, 0.0, 0.5, 0.0})};
  Zek_Coord_System node;
  ASSERT_EQ(Calc_ZekMembers_Node_System(members, 3, 0, &node, nullptr), 1);
  Expect_System(node, O, {-1, 0, 0}, Ez, Ey);
  ZekMember_System_Array *array = nullptr;
  Zek_Coord_System at_node[3];
  const int flags[] = {1, 1, 1};
  ASSERT_EQ(Build_ZekMember_Systems(&node, members, flags, 3, 0, &array, nullptr, at_node), 1);
  // No direction of its own: the node's x axis; its own axes are all zero.
  Expect_System(at_node[2], O, {-1, 0, 0}, Ez, Ey);
  Expect_Matrix(array->entries[2].force, {0, 0, 0, 0, 0, 0, 0, 0, 0});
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
  for (int i = 0; i < 12; i++) EXPECT_EQ(out[i], in[i]);

  // Second member: forces turned by 30 degrees about z, moments by 90 about x.
  const double c = std::cos(Pi / 6), s = std::sin(Pi / 6);
  const double f[9] = {c, s, 0, -s, c, 0, 0, 0, 1};
  const double m[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
  for (int i = 0; i < 9; i++) array->entries[1].force[i] = f[i], array->entries[1].moment[i] = m[i];
  ASSERT_EQ(Transform_ZekMember_Forces(array, in, out), 1);
  const double expected[6] = {c, s, 0, 0, 0, 1};
  for (int i = 0; i < 6; i++) EXPECT_NEAR(out[6 + i], expected[i], 1e-12) << i;

  ASSERT_EQ(Transform_ZekMember_Forces(array, nullptr, out), 1);
  for (int i = 0; i < 12; i++) EXPECT_EQ(out[i], 0.0);
  Free_ZekMember_System_Array(&array);
}

} // namespace
