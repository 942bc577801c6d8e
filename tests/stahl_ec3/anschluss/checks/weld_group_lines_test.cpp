// The weld lines around a member end, their cut back to the faces, one weld
// line checked as a welded connection and the HE400A sample group; every
// routine gives back what it allocates.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "material/plate.h"
#include "material/stbmat.h"
#include "priv/wtools/tamo.h"
#include "stahl_ec3/anschluss/checks/weld_group.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

class WeldGroupLinesTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Init_Profile_Record(&p);
    allocations_ = Get_Alloc_Count();
  }
  void TearDown() override {
    EXPECT_EQ(Get_Alloc_Count(), allocations_);
    JointTest::TearDown();
  }
  // The table of the profile p; the number of slots used.
  int Lines() { return Calc_Member_End_Weld_Lines(&p, L, C); }
  Profile_Record p;
  double L[WELD_GROUP_SLOTS];
  int C[WELD_GROUP_SLOTS];

private:
  int allocations_ = 0;
};

// A rolled I shape with unequal flanges: tips R3 = 5 at the top, R4 = 6 at
// the bottom; the flat web and outstand widths as the profile check stores
// them.
void Set_Unequal_I(Profile_Record *p) {
  p->type = 4;
  p->rolled = 1;
  p->h = 200;
  p->t_w = 8;
  p->b_fo = 110;
  p->t_fo = 13;
  p->b_fu = 150;
  p->t_fu = 17;
  p->r_2o = 5;
  p->r_2u = 6;
  p->d_w = 131;
  p->c_fo = 41;
  p->c_fu = 61;
}

TEST_F(WeldGroupLinesTest, IShapeGivesTwelveFacesWithTheirCodes) {
  Set_Unequal_I(&p);
  for (int k = 0; k < WELD_GROUP_SLOTS; k++) L[k] = 99.0, C[k] = 99;
  ASSERT_EQ(Lines(), 12);
  const double length[12] = {110, 41, 131, 150, 61, 41, 131, 61, 8, 11, 8, 11};
  const int code[12] = {1, 2, 4, 8, 6, 3, 5, 7, 9, 11, 10, 12};
  for (int k = 0; k < 12; k++) {
    EXPECT_DOUBLE_EQ(L[k], length[k]) << "slot " << k;
    EXPECT_EQ(C[k], code[k]) << "slot " << k;
  }
  // The slots beyond the table are cleared.
  for (int k = 12; k < WELD_GROUP_SLOTS; k++) {
    EXPECT_DOUBLE_EQ(L[k], 0.0);
    EXPECT_EQ(C[k], 0);
  }
}

struct Shape_Case {
  const char *name;
  int type;
  double h, t_w, b_fo, t_fo, r_o, r_2o, d_w, c_fo;
  int count;
  std::vector<double> lengths; // slots 0 .. count-1
  std::vector<int> codes;
};

// By hand from the faces of each shape.
const Shape_Case Shapes[] = {
    {"flat 100 x 10", 1, 100, 10, 0, 0, 0, 0, 0, 0, 4, {10, 100, 100, 10}, {1, 2, 3, 4}},
    {"round bar 30", 2, 30, 0, 0, 0, 0, 0, 0, 0, 1, {30 * M_PI}, {1}},
    {"tube 200", 9, 200, 8, 0, 0, 0, 0, 0, 0, 1, {628.3185307}, {1}},
    {"RHS 200 x 110, R1 19", 8, 200, 8, 110, 8, 19, 0, 0, 0, 4, {72, 162, 162, 72}, {1, 2, 3, 4}},
    {"angle 120 x 80, tip 6",
     3,
     120,
     10,
     80,
     10,
     12,
     6,
     98,
     58,
     10,
     {80, 58, 120, 0, 0, 0, 98, 0, 4, 4},
     {4, 3, 1, 0, 0, 0, 2, 0, 5, 6}},
    {"channel 200 x 75, tip 6",
     6,
     200,
     8.5,
     75,
     11.5,
     11.5,
     6,
     154,
     55,
     10,
     {75, 55, 200, 75, 55, 0, 154, 0, 5.5, 5.5},
     {1, 2, 3, 6, 5, 0, 4, 0, 7, 8}},
    {"T 100 x 100, tip 5",
     11,
     100,
     11,
     100,
     11,
     11,
     5,
     78,
     33,
     11,
     {100, 33, 78, 0, 0, 33, 78, 0, 6, 11, 6},
     {1, 2, 4, 0, 0, 3, 5, 0, 6, 8, 7}},
    {"Z 200 x 80, root 11",
     14,
     200,
     10,
     80,
     12,
     11,
     5,
     0,
     50,
     10,
     {45, 50, 177, 45, 50, 0, 177, 0, 7, 7},
     {1, 2, 3, 6, 5, 0, 4, 0, 7, 8}},
};

TEST_F(WeldGroupLinesTest, OtherShapesByTheirFaces) {
  for (const Shape_Case &s : Shapes) {
    SCOPED_TRACE(s.name);
    Init_Profile_Record(&p);
    p.type = s.type;
    p.rolled = 1;
    p.h = s.h;
    p.t_w = s.t_w;
    p.b_fo = p.b_fu = s.b_fo;
    p.t_fo = p.t_fu = s.t_fo;
    p.r_o = s.r_o;
    p.r_2o = s.r_2o;
    p.d_w = s.d_w;
    p.c_fo = s.c_fo;
    ASSERT_EQ(Lines(), s.count);
    for (int k = 0; k < s.count; k++) {
      EXPECT_NEAR(L[k], s.lengths[k], 1e-6) << "slot " << k;
      EXPECT_EQ(C[k], s.codes[k]) << "slot " << k;
    }
  }
}

TEST_F(WeldGroupLinesTest, ShapesWithoutLinesAndMissingTables) {
  for (int type : {0, 16, 17, 18}) {
    SCOPED_TRACE(type);
    p.type = type;
    p.h = 300;
    p.b_fo = 200;
    for (int k = 0; k < WELD_GROUP_SLOTS; k++) L[k] = 5.0, C[k] = 5;
    EXPECT_EQ(Lines(), -1);
    for (int k = 0; k < WELD_GROUP_SLOTS; k++) {
      EXPECT_DOUBLE_EQ(L[k], 0.0);
      EXPECT_EQ(C[k], 0);
    }
  }
  EXPECT_EQ(Calc_Member_End_Weld_Lines(&p, nullptr, C), 0);
  EXPECT_EQ(Calc_Member_End_Weld_Lines(&p, L, nullptr), 0);
  Clamp_Member_End_Weld_Lines(&p, nullptr);
  Clamp_Member_End_Weld_Lines(nullptr, L);
}

TEST_F(WeldGroupLinesTest, ClampCutsLongLinesBackToTheirFaces) {
  Set_Unequal_I(&p);
  double l[WELD_GROUP_SLOTS];
  for (double &v : l) v = 200.0;
  l[0] = 50.0;  // shorter than the 110 mm flange face: stays
  l[3] = 150.0; // exactly the bottom face
  l[14] = 500;  // a slot the shape does not name
  Clamp_Member_End_Weld_Lines(&p, l);
  const double expected[12] = {50, 41, 131, 150, 61, 41, 131, 61, 8, 11, 8, 11};
  for (int k = 0; k < 12; k++) EXPECT_DOUBLE_EQ(l[k], expected[k]) << "slot " << k;
  EXPECT_DOUBLE_EQ(l[14], 500.0);

  // Round sections and shapes without lines keep what they are given.
  for (int type : {2, 9, 16, 17}) {
    SCOPED_TRACE(type);
    Init_Profile_Record(&p);
    p.type = type;
    p.h = 100;
    for (double &v : l) v = 1000.0;
    Clamp_Member_End_Weld_Lines(&p, l);
    for (double v : l) EXPECT_DOUBLE_EQ(v, 1000.0);
  }
}

// An S235 group on a 20 mm S235 plate with two-sided fillet welds, γM2 1.25;
// f_vw,d = 360 / (√3 · 0.8 · 1.25) = 207.85 N/mm².
class WeldGroupLineWeldTest : public WeldGroupLinesTest {
protected:
  void SetUp() override {
    WeldGroupLinesTest::SetUp();
    Init_Weld_Group_Record(&g);
    g.gamma_M2 = 1.25;
    g.weld_type = WELD_FILLET;
    g.plate.t = 20;
    g.plate.b = 200;
    g.plate.l = 300;
    g.plate.material.grade = 0;
    Calc_Steel_Material_Design_Values(&g.plate.material, 20, nullptr, 0, "");
    Init_Steel_Material_Record(&m);
    m.grade = 0;
    Calc_Steel_Material_Design_Values(&m, 10, nullptr, 0, "");
  }
  Weld_Group_Record g;
  Steel_Material_Record m;
};

const double f_vw_d = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);

TEST_F(WeldGroupLineWeldTest, GivenStressWithoutForces) {
  // The value l is the weld stress: 100 / 207.85.
  EXPECT_EQ(Check_Weld_Group_Line_Weld(&g, 5.0, 10.0, 100.0, &m, nullptr, 0), 0);
  EXPECT_NEAR(g.U_w, 100.0 / f_vw_d, 1e-4);
  // A smaller utilisation leaves the group's maximum as it is.
  EXPECT_EQ(Check_Weld_Group_Line_Weld(&g, 5.0, 10.0, 50.0, &m, nullptr, 0), 0);
  EXPECT_NEAR(g.U_w, 100.0 / f_vw_d, 1e-4);
  // An overloaded weld is no failure of the check.
  EXPECT_EQ(Check_Weld_Group_Line_Weld(&g, 5.0, 10.0, 300.0, &m, nullptr, 0), 0);
  EXPECT_NEAR(g.U_w, 300.0 / f_vw_d, 1e-4);
}

TEST_F(WeldGroupLineWeldTest, ForcesOnALineOfGivenLength) {
  // N = 100 kN on 100 mm of two welds a = 5: 500 N/mm on each against
  // 5 · 207.85 = 1039.2 N/mm; M_z is not passed on.
  g.forces_given = 1;
  g.N_Ed = 100e3;
  g.M_z_Ed = 5e9;
  EXPECT_EQ(Check_Weld_Group_Line_Weld(&g, 5.0, 10.0, 100.0, &m, stream, 1), 0);
  EXPECT_NEAR(g.U_w, 500.0 / (5.0 * f_vw_d), 1e-4);
  // Kept per metre, as the connection gives them.
  EXPECT_NEAR(g.governing[WELD_GOV_F_W_ED], 500e3, 1.0);
  EXPECT_NEAR(g.governing[WELD_GOV_F_W_RD], 5e3 * f_vw_d, 1.0);
  EXPECT_FALSE(Bytes().empty());
  // The same force as shear along the member (V_z).
  Weld_Group_Record shear = g;
  shear.U_w = 0.0;
  shear.N_Ed = 0.0;
  shear.V_z_Ed = 100e3;
  EXPECT_EQ(Check_Weld_Group_Line_Weld(&shear, 5.0, 10.0, 100.0, &m, nullptr, 0), 0);
  EXPECT_NEAR(shear.U_w, 500.0 / (5.0 * f_vw_d), 1e-4);
}

TEST_F(WeldGroupLineWeldTest, MissingValues) {
  EXPECT_EQ(Check_Weld_Group_Line_Weld(nullptr, 5.0, 10.0, 100.0, &m, nullptr, 0), 0);
  // No length or no throat: nothing to check.
  EXPECT_EQ(Check_Weld_Group_Line_Weld(&g, 5.0, 10.0, 0.0005, &m, nullptr, 0), 0);
  EXPECT_EQ(Check_Weld_Group_Line_Weld(&g, 0.0005, 10.0, 100.0, &m, nullptr, 0), 0);
  EXPECT_DOUBLE_EQ(g.U_w, 0.0);
  // No plate thickness: a failure.
  EXPECT_EQ(Check_Weld_Group_Line_Weld(&g, 5.0, 0.0005, 100.0, &m, nullptr, 0), 1);
  EXPECT_DOUBLE_EQ(g.U_w, 0.0);
}

TEST_F(WeldGroupLinesTest, SampleGroupHE400A) {
  Use_NAD("EC-Standard");
  Weld_Group_Record g;
  EXPECT_EQ(Init_Weld_Group_Sample_HE400A(&g), 0);
  EXPECT_DOUBLE_EQ(g.gamma_M2, 1.25);
  EXPECT_EQ(g.mode, 1);
  EXPECT_EQ(g.forces_given, 1);
  EXPECT_EQ(g.one_throat, 1);
  EXPECT_EQ(g.profile.profile_class, 1);
  EXPECT_EQ(g.profile.type, 5);
  // HE 400 A: 390 x 300, t_w 11, t_f 19, r 27.
  // (the catalogue holds single-precision values)
  EXPECT_NEAR(g.profile.h, 390.0, 1e-4);
  EXPECT_NEAR(g.profile.b_fo, 300.0, 1e-4);
  EXPECT_NEAR(g.profile.t_fo, 19.0, 1e-4);
  EXPECT_DOUBLE_EQ(g.plate.t, 24.0);
  const double a[5] = {10, 10, 5, 10, 10};
  for (int k = 0; k < 5; k++) EXPECT_DOUBLE_EQ(g.a[k], a[k]);
  EXPECT_DOUBLE_EQ(g.N_Ed, -1190e3);
  EXPECT_DOUBLE_EQ(g.M_y_Ed, 225e6);
  EXPECT_DOUBLE_EQ(g.M_z_Ed, -26e6);
  EXPECT_DOUBLE_EQ(g.V_y_Ed, -180e3);
  EXPECT_DOUBLE_EQ(g.V_z_Ed, 370e3);
  // Its faces: web 390 - 2·19 - 2·27 = 298, outstand (300 - 11 - 54)/2.
  p = g.profile;
  ASSERT_EQ(Lines(), 12);
  EXPECT_NEAR(L[0], 300.0, 1e-4);
  EXPECT_NEAR(L[1], 117.5, 1e-4);
  EXPECT_NEAR(L[2], 298.0, 1e-4);
}

} // namespace
