// The thin-walled model as a general section: wall polygons in m, the fitted
// warping planes, the engine-section slots and their materials, and the
// plastic moduli found by the load-factor iteration against closed forms and
// the generated catalogue.
#include "orvantextr/plo_section.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstring>

#include "common/test_util.h"
#include "orvantextr/dwqb.h"
#include "orvantextr/dwqb_test_util.h"
#include "orvantextr/profil.h"
#include "orvantextr/qimport.h"
#include "orvantextr/querschnittswerte.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "zeklib/ptrarr.h"

namespace {

const double kPi = 3.14159265358979323846;

// Area moments of a polygon group about the origin (input coordinates):
// A, Sy, Sz, Syy, Syz, Szz from its boundary edges.
struct Polygon_Moments {
  double A = 0, Sy = 0, Sz = 0, Syy = 0, Syz = 0, Szz = 0;
};

Polygon_Moments Group_Moments(const Querschnittsgruppe *group) {
  Polygon_Moments m;
  int count = Get_PtrArr_Count(group->members);
  for (int i = 0; i < count; i++) {
    const Querschnittskante *edge =
        static_cast<const Querschnittskante *>(group->members->table[i]);
    double y1 = edge->anf->y, z1 = edge->anf->z, y2 = edge->end->y, z2 = edge->end->z;
    double a = (y1 * z2 - y2 * z1) / 2;
    m.A += a;
    m.Sy += a * (y1 + y2) / 3;
    m.Sz += a * (z1 + z2) / 3;
    m.Syy += a * (y1 * y1 + y1 * y2 + y2 * y2) / 6;
    m.Szz += a * (z1 * z1 + z1 * z2 + z2 * z2) / 6;
    m.Syz += a * (2 * y1 * z1 + y1 * z2 + y2 * z1 + 2 * y2 * z2) / 12;
  }
  return m;
}

// Integrals of h and h² of the group's initial strain plane over its polygon.
void Plane_Integrals(const Querschnittsgruppe *group, double *h, double *hy, double *hz,
                     double *h2) {
  Polygon_Moments m = Group_Moments(group);
  const Initial_Strain_Plane &p = group->initial;
  *h = p.e0 * m.A + p.ky * m.Sy + p.kz * m.Sz;
  *hy = p.e0 * m.Sy + p.ky * m.Syy + p.kz * m.Syz;
  *hz = p.e0 * m.Sz + p.ky * m.Syz + p.kz * m.Szz;
  *h2 = p.e0 * p.e0 * m.A + 2 * p.e0 * p.ky * m.Sy + 2 * p.e0 * p.kz * m.Sz + p.ky * p.ky * m.Syy +
        2 * p.ky * p.kz * m.Syz + p.kz * p.kz * m.Szz;
}

// Every node of a closed polygon starts one edge and ends one.
bool Polygon_Closed(const Querschnittsgruppe *group) {
  int count = Get_PtrArr_Count(group->members);
  for (int i = 0; i < count; i++) {
    const Querschnittskante *a = static_cast<const Querschnittskante *>(group->members->table[i]);
    const Querschnittskante *b =
        static_cast<const Querschnittskante *>(group->members->table[(i + 1) % count]);
    if (a->end != b->anf) return false;
  }
  return count > 0;
}

class PloSectionTest : public ::testing::Test {
protected:
  void SetUp() override {
    extended_ = DWQB_Model_State.extended_mode;
    exact_ = DWQB_Model_State.exact_rect_mode;
    Set_DWQB_Extended_Mode(1);
    Set_DWQB_Exact_Rect_Mode(1);
  }
  void TearDown() override {
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(extended_);
    Set_DWQB_Exact_Rect_Mode(exact_);
  }
  // Slot 1 built from a plain steel law.
  static Querschnitt *Build_Slot1() {
    double law[Law_Param_Count];
    Make_Bilinear_Law_Params(210000, 235, 150, 0, law);
    if (!Build_DWQB_Plastic_Querschnitt(law)) return nullptr;
    return DWQB_Model_State.plastic_sections[1];
  }
  int32_t extended_ = 0, exact_ = 0;
};

// ---------------------------------------------------------------- build

TEST_F(PloSectionTest, FlatBarBecomesOneRectangleInMetres) {
  Build_DWQB_Single_Wall(0, -10, 0, 10, 2); // 2 x 20 cm
  ASSERT_EQ(Calc_DWQB(), 0);
  Querschnitt *q = Build_Slot1();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(DWQB_Model_State.plastic_flags & DWQB_Plastic_Slot1_Failed, 0);
  EXPECT_EQ(q->header.id, 1);
  ASSERT_EQ(Get_Querschnittsgruppe_Count(q), 1);
  ASSERT_EQ(Get_Spannungsdehnungslinie_Count(q), 1);
  const Spannungsdehnungslinie *law = Get_Spannungsdehnungslinie(q, 0);
  EXPECT_EQ(law->header.id, 1);
  EXPECT_EQ(law->type, 2);
  EXPECT_STREQ(law->name, "DWQB");
  Querschnittsgruppe *group = Find_DWQB_Plastic_Group(q, 1);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->kind, Group_Area);
  EXPECT_EQ(group->line, law);
  EXPECT_TRUE(Polygon_Closed(group));
  // Counter-clockwise, 0.02 x 0.2 m about the origin.
  Polygon_Moments m = Group_Moments(group);
  EXPECT_NEAR(m.A, 0.02 * 0.2, 1e-12);
  EXPECT_NEAR(m.Sy, 0.0, 1e-12);
  EXPECT_NEAR(m.Sz, 0.0, 1e-12);
  EXPECT_NEAR(m.Szz, 0.02 * 0.008 / 12, 1e-12);
  EXPECT_NEAR(m.Syy, 0.2 * 0.02 * 0.02 * 0.02 / 12, 1e-14);
  EXPECT_EQ(Find_DWQB_Plastic_Group(nullptr, 1), nullptr);
  EXPECT_EQ(Find_DWQB_Plastic_Group(q, 2), nullptr);
}

TEST_F(PloSectionTest, ISectionWallsTileTheOutline) {
  Build_DWQB_I_Section(28.93, 15, 0.71, 1.07);
  ASSERT_EQ(Calc_DWQB(), 0);
  Querschnitt *q = Build_Slot1();
  ASSERT_NE(q, nullptr);
  ASSERT_EQ(Get_Querschnittsgruppe_Count(q), 5);
  double A = 0, Szz = 0;
  for (int id = 1; id <= 5; id++) {
    SCOPED_TRACE(id);
    const Querschnittsgruppe *group = Find_DWQB_Plastic_Group(q, id);
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(Polygon_Closed(group));
    Polygon_Moments m = Group_Moments(group);
    EXPECT_GT(m.A, 0.0);
    A += m.A;
    Szz += m.Szz;
  }
  // The exact I shape: flanges b x tf, web between the flanges' inner faces.
  const double h = 28.93 + 1.07, hw = 28.93 - 1.07;
  EXPECT_NEAR(A * 1e4, 2 * 15 * 1.07 + hw * 0.71, 1e-9);
  EXPECT_NEAR(Szz * 1e8, (15 * h * h * h - (15 - 0.71) * hw * hw * hw) / 12, 1e-6);
}

TEST_F(PloSectionTest, WarpingPlanesCarryTheWarpingConstantAndNoForces) {
  const double hs = 28.93, b = 15, tw = 0.71, tf = 1.07;
  Build_DWQB_I_Section(hs, b, tw, tf);
  ASSERT_EQ(Calc_DWQB(), 0);
  Querschnitt *q = Build_Slot1();
  ASSERT_NE(q, nullptr);
  EXPECT_NE(q->flags & Querschnitt_Has_Initial_Planes, 0);
  double H = 0, Hy = 0, Hz = 0, H2 = 0;
  for (int id = 1; id <= 5; id++) {
    double h, hy, hz, h2;
    Plane_Integrals(Find_DWQB_Plastic_Group(q, id), &h, &hy, &hz, &h2);
    H += h;
    Hy += hy;
    Hz += hz;
    H2 += h2;
  }
  // Thin-walled warping constant of the I section, cm⁶ = 1e-12 m⁶.
  const double Iw = tf * b * b * b * hs * hs / 24;
  EXPECT_NEAR(H2 * 1e12, Iw, 1e-6 * Iw);
  EXPECT_NEAR(H * 1e8, 0.0, 1e-6 * std::sqrt(Iw * 2 * b * tf));
  EXPECT_NEAR(Hy * 1e10, 0.0, 1e-6 * Iw);
  EXPECT_NEAR(Hz * 1e10, 0.0, 1e-6 * Iw);
  // The flanges warp along y with opposite signs; the web through the shear
  // centre does not warp.
  const Initial_Strain_Plane &top = Find_DWQB_Plastic_Group(q, 1)->initial;
  const Initial_Strain_Plane &bottom = Find_DWQB_Plastic_Group(q, 4)->initial;
  const Initial_Strain_Plane &web = Find_DWQB_Plastic_Group(q, 3)->initial;
  EXPECT_EQ(top.flags, Initial_Strain_Plane_Active);
  EXPECT_NEAR(std::fabs(top.ky), 0.01 * hs / 2, 0.02 * 0.01 * hs / 2);
  EXPECT_NEAR(top.ky, -bottom.ky, 1e-9);
  EXPECT_NEAR(top.ky, Find_DWQB_Plastic_Group(q, 2)->initial.ky, 1e-9);
  EXPECT_NEAR(web.e0, 0.0, 1e-9 * std::fabs(top.ky));
  EXPECT_NEAR(web.ky, 0.0, 1e-9 * std::fabs(top.ky));
  EXPECT_NEAR(web.kz, 0.0, 1e-9 * std::fabs(top.ky));
}

TEST_F(PloSectionTest, WallWithoutNormalStressGetsAnEmptyGroup) {
  // A flange half and a web that carries no normal stresses.
  Reset_DWQB_Model();
  Add_DWQB_Node(1, -7.5, 10);
  Add_DWQB_Node(2, 0, 10);
  Add_DWQB_Node(3, 0, -10);
  Add_DWQB_Line_Uniform(1, 1, 2, 1);
  double props[9] = {0.5, 0.5, 0, 0, 0, 0, 0, 0, 0};
  Add_DWQB_Line(2, 1, 2, 3, props);
  ASSERT_EQ(Calc_DWQB(), 0);
  Querschnitt *q = Build_Slot1();
  ASSERT_NE(q, nullptr);
  ASSERT_EQ(Get_Spannungsdehnungslinie_Count(q), 2);
  const Querschnittsgruppe *empty = Find_DWQB_Plastic_Group(q, 2);
  ASSERT_NE(empty, nullptr);
  EXPECT_NE(empty->line, nullptr);
  EXPECT_EQ(Get_PtrArr_Count(empty->members), 0);
  EXPECT_EQ(empty->initial.flags, 0);
  EXPECT_NEAR(Group_Moments(Find_DWQB_Plastic_Group(q, 1)).A * 1e4, 7.5 * 1, 0.6);
}

TEST_F(PloSectionTest, NoSectionWithoutComputedGeneralResults) {
  // Not computed at all.
  Build_DWQB_Single_Wall(0, -10, 0, 10, 2);
  EXPECT_EQ(Build_Slot1(), nullptr);
  EXPECT_NE(DWQB_Model_State.plastic_flags & DWQB_Plastic_Slot1_Failed, 0);
  // The classic path leaves no result buffer of these lines.
  Set_DWQB_Extended_Mode(0);
  Build_DWQB_Single_Wall(0, -10, 0, 10, 2);
  Calc_DWQB();
  EXPECT_EQ(Build_Slot1(), nullptr);
  DWQB_Plastic_Limits limits;
  EXPECT_EQ(Calc_DWQB_Plastic_Limits(&limits), 0);
  for (const DWQB_Plastic_Limit &l : limits.limit) EXPECT_EQ(l.v[DWQB_PL_W], -1.0);
}

// ---------------------------------------------------------------- warping scale

// Finishing with a root whose outline moments are zero: no common plane,
// only the scaling to the section's warping constant.
TEST(PloSectionWarpingTest, PlanesScaledOnlyWhenTheirConstantDiffers) {
  struct Case {
    double wM2, f2, factor;
  } cases[] = {{4.0, 1.0, 2.0}, {1.0, 1.0, 1.0}, {1.0 + 5e-9, 1.0, 1.0}, {1.0, 1e-10, 1.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.wM2);
    DWQB_Querschnitt_Build build;
    memset(&build, 0, sizeof(build));
    build.section = New_Querschnitt(1, 0);
    double law[Law_Param_Count];
    Make_Bilinear_Law_Params(210000, 235, 150, 0, law);
    Spannungsdehnungslinie *line = New_Spannungsdehnungslinie(1, 2, "DWQB", law);
    Add_Spannungsdehnungslinie(build.section, line);
    Querschnittsgruppe *group = New_Querschnittsflaeche(1, line);
    Add_Querschnittsgruppe(build.section, group);
    group->initial = Initial_Strain_Plane{1e-4, 2e-3, -3e-3, Initial_Strain_Plane_Active};
    build.sum_wM2 = c.wM2;
    build.sum_f2 = c.f2;
    DWQB_Result_Record root;
    memset(&root, 0, sizeof(root));
    root.kind = DWQB_Result_Group;
    EXPECT_EQ(Finish_DWQB_Warping_Planes(&root, &build), 1);
    EXPECT_DOUBLE_EQ(group->initial.e0, 1e-4 * c.factor);
    EXPECT_DOUBLE_EQ(group->initial.ky, 2e-3 * c.factor);
    EXPECT_DOUBLE_EQ(group->initial.kz, -3e-3 * c.factor);
    EXPECT_EQ(group->initial.flags, Initial_Strain_Plane_Active);
    Delete_Querschnitt(build.section);
  }
}

// ---------------------------------------------------------------- slots

TEST_F(PloSectionTest, MaterialSectionIsReusedUntilTheMaterialChanges) {
  Build_DWQB_I_Section(28.93, 15, 0.71, 1.07);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Plastic_Material m = {23.5, 21000, 0, 0.5, 0};
  Querschnitt *q = Get_DWQB_Material_Querschnitt(&m);
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(Get_DWQB_Plastic_Querschnitt(), q);
  // Limit strain 0 means 150 per mille; the largest stress is fy in kN/m².
  const double *p = Get_Spannungsdehnungslinie(q, 0)->params;
  EXPECT_EQ(p[Law_Epsu], 150.0);
  EXPECT_NEAR(p[Law_BetaZ] + p[Law_Steigung] * (p[Law_Epsu] - p[Law_EpsZ]), 235000.0, 1e-6);
  EXPECT_NEAR(p[Law_Steigung], 0.5 * 235000.0 / 150, 1e-9);
  EXPECT_EQ(q->law_options.flags & Law_Residual_Stiffness, 0);

  // The same values give the same section, with what was done to it.
  q->law_options.second = 77;
  EXPECT_EQ(Get_DWQB_Material_Querschnitt(&m), q);
  EXPECT_EQ(q->law_options.second, 77);

  // 2e-8 more in fy rebuilds; the extra stiffness reaches the law options.
  DWQB_Plastic_Material m2 = m;
  m2.fy += 2e-8;
  m2.extra_stiffness = 0.01;
  m2.eps_limit = 50;
  Querschnitt *q2 = Get_DWQB_Material_Querschnitt(&m2);
  ASSERT_NE(q2, nullptr);
  EXPECT_EQ(q2->law_options.second, 0);
  EXPECT_NE(q2->law_options.flags & Law_Residual_Stiffness, 0);
  EXPECT_EQ(q2->law_options.factor, 0.01);
  EXPECT_EQ(Get_Spannungsdehnungslinie(q2, 0)->params[Law_Epsu], 50.0);

  // Off without the extended analysis (switch and model bit 12).
  Set_DWQB_Extended_Mode(0);
  EXPECT_EQ(Get_DWQB_Plastic_Querschnitt(), nullptr);
  EXPECT_EQ(Get_DWQB_Material_Querschnitt(&m2), nullptr);
  DWQB_Model_State.section.table.flags |= DWQB_Flag_General;
  EXPECT_EQ(Get_DWQB_Plastic_Querschnitt(), q2);
  EXPECT_EQ(Get_DWQB_Material_Querschnitt(nullptr), nullptr);
}

TEST_F(PloSectionTest, FailedBuildIsRememberedUntilTheMaterialChanges) {
  Build_DWQB_Single_Wall(0, -10, 0, 10, 2); // not computed
  DWQB_Plastic_Material m = {23.5, 21000, 150, 0, 0};
  EXPECT_EQ(Get_DWQB_Material_Querschnitt(&m), nullptr);
  ASSERT_EQ(Calc_DWQB(), 0);
  // Computed now, but the failure of these values stands.
  EXPECT_EQ(Get_DWQB_Material_Querschnitt(&m), nullptr);
  EXPECT_EQ(Get_DWQB_Plastic_Querschnitt(), nullptr);
  m.E += 1;
  EXPECT_NE(Get_DWQB_Material_Querschnitt(&m), nullptr);
  // Clearing the model deletes both slots and forgets the failure.
  Clear_DWQB_Model();
  EXPECT_EQ(DWQB_Model_State.plastic_sections[1], nullptr);
  EXPECT_EQ(DWQB_Model_State.plastic_flags, 0);
}

// ---------------------------------------------------------------- plastic moduli

// W_pl of a section from the engine's load factor, within rel of the expected.
void Expect_Moduli(const DWQB_Plastic_Limits &l, double Wy, double Wz, double rel) {
  for (int k = 0; k < 8; k += 4) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(l.limit[k].v[DWQB_PL_W], Wy, rel * Wy);
    EXPECT_NEAR(l.limit[k + 1].v[DWQB_PL_W], Wz, rel * Wz);
  }
}

TEST_F(PloSectionTest, FlatBarGivesBhSquaredOverFourAboutBothAxes) {
  // 2 x 20 cm, centred at (3, 5): the limits refer to the centroid.
  Build_DWQB_Single_Wall(3, -5, 3, 15, 2);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Plastic_Limits l;
  ASSERT_EQ(Calc_DWQB_Plastic_Limits(&l), 1);
  Expect_Moduli(l, 2 * 20 * 20 / 4.0, 20 * 2 * 2 / 4.0, 0.002);
  const double angles[8] = {0, kPi / 2, 0, kPi / 2, 0, kPi / 2, 0, kPi / 2};
  for (int i = 0; i < 8; i++) {
    SCOPED_TRACE(i);
    const double *v = l.limit[i].v;
    EXPECT_NEAR(v[DWQB_PL_Y], 3.0, 1e-9);
    EXPECT_NEAR(v[DWQB_PL_Z], 5.0, 1e-9);
    EXPECT_NEAR(v[DWQB_PL_ANGLE], angles[i], 1e-12);
    // The neutral axis runs through the centroid, along the bending axis.
    EXPECT_NEAR(v[DWQB_PL_AXIS_Y], 3.0, 1e-4);
    EXPECT_NEAR(v[DWQB_PL_AXIS_Z], 5.0, 1e-4);
    EXPECT_NEAR(std::fabs(std::sin(v[DWQB_PL_PHI])), 0.0, 1e-6);
    EXPECT_NEAR(v[DWQB_PL_W_OTHER], 0.0, 1e-4 * v[DWQB_PL_W]);
    EXPECT_GT(v[DWQB_PL_CURVATURE], 0.0);
    EXPECT_NEAR(v[DWQB_PL_D], 0.0, 1e-12);
  }
  // A second call reuses slot 0.
  Querschnitt *slot0 = DWQB_Model_State.plastic_sections[0];
  ASSERT_NE(slot0, nullptr);
  ASSERT_EQ(Calc_DWQB_Plastic_Limits(&l), 1);
  EXPECT_EQ(DWQB_Model_State.plastic_sections[0], slot0);
  EXPECT_EQ(slot0->placement.ys, 0.0);
  EXPECT_EQ(slot0->placement.angle, 0.0);
}

// A bar inclined at 30 degrees: its principal axes turn with it, so the
// records at alpha and alpha + pi/2 give the bar's own moduli.
TEST_F(PloSectionTest, InclinedBarGivesItsModuliAboutThePrincipalAxes) {
  const double c = std::cos(kPi / 6), s = std::sin(kPi / 6);
  Build_DWQB_Single_Wall(0, 0, 20 * c, 20 * s, 2);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Plastic_Limits l;
  ASSERT_EQ(Calc_DWQB_Plastic_Limits(&l), 1);
  for (int k : {2, 6}) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(l.limit[k].v[DWQB_PL_ANGLE], kPi / 6, 1e-9);
    EXPECT_NEAR(l.limit[k].v[DWQB_PL_W], 20.0, 0.002 * 20.0);
    EXPECT_NEAR(l.limit[k + 1].v[DWQB_PL_W], 200.0, 0.002 * 200.0);
    EXPECT_NEAR(l.limit[k].v[DWQB_PL_Y], 10 * c, 1e-9);
    EXPECT_NEAR(l.limit[k].v[DWQB_PL_Z], 10 * s, 1e-9);
  }
  // A moment about y is carried almost wholly by the weak axis at 30 degrees
  // from it: 20 / cos 30, less the little that the strong axis' share takes.
  EXPECT_NEAR(l.limit[0].v[DWQB_PL_W], 20.0 / c, 0.01 * 20.0 / c);
  EXPECT_LT(l.limit[0].v[DWQB_PL_W], 20.0 / c);
}

TEST_F(PloSectionTest, ISectionModuliMatchTheClosedForm) {
  const double hs = 28.93, b = 15, tw = 0.71, tf = 1.07, hw = hs - tf;
  Build_DWQB_I_Section(hs, b, tw, tf);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Plastic_Limits l;
  ASSERT_EQ(Calc_DWQB_Plastic_Limits(&l), 1);
  Expect_Moduli(l, b * tf * hs + tw * hw * hw / 4, 2 * tf * b * b / 4 + hw * tw * tw / 4, 0.002);
  // Symmetric: the principal axes are y and z, and bending leaves no bimoment.
  EXPECT_NEAR(l.limit[2].v[DWQB_PL_W], l.limit[0].v[DWQB_PL_W], 1e-3 * l.limit[0].v[DWQB_PL_W]);
  EXPECT_NEAR(l.limit[0].v[DWQB_PL_BIMOMENT], 0.0, 1e-6 * l.limit[0].v[DWQB_PL_W] * hs);
}

// The channel bends about y with its neutral axis on the symmetry axis; the
// stress blocks ±fy then carry the bimoment fy times the integral of
// sign(z)·w over the walls, b² tf hs² tw / (4 (6 b tf + hs tw)) in cm⁴.
TEST_F(PloSectionTest, ChannelBimomentAtTheLimitInCentimetres) {
  const double hs = 20, b = 8, tw = 0.6, tf = 1.0;
  Build_DWQB_Channel(hs, b, tw, tf);
  ASSERT_EQ(Calc_DWQB(), 0);
  DWQB_Plastic_Limits l;
  ASSERT_EQ(Calc_DWQB_Plastic_Limits(&l), 1);
  const double B = b * b * tf * hs * hs * tw / (4 * (6 * b * tf + hs * tw));
  EXPECT_NEAR(std::fabs(l.limit[0].v[DWQB_PL_BIMOMENT]), B, 0.02 * B);
  EXPECT_NEAR(l.limit[0].v[DWQB_PL_AXIS_Z], 0.0, 1e-4);
}

TEST_F(PloSectionTest, NoLimitsWithoutTheExtendedAnalysis) {
  Build_DWQB_Single_Wall(0, -10, 0, 10, 2);
  ASSERT_EQ(Calc_DWQB(), 0);
  Set_DWQB_Extended_Mode(0);
  DWQB_Plastic_Limits l;
  EXPECT_EQ(Calc_DWQB_Plastic_Limits(&l), 0);
  for (const DWQB_Plastic_Limit &r : l.limit) EXPECT_EQ(r.v[DWQB_PL_W], -1.0);
  EXPECT_EQ(DWQB_Model_State.plastic_sections[0], nullptr);
}

// Rolled profiles of the generated catalogue: its W_pl,y (value 17) and
// W_pl,z (value 22) come from the real outline with its four root fillets
// (radius r, value 25), while the walls of the centre-line model meet without
// them. Each fillet adds (1 - pi/4) r² at 0.2234 r from both faces it joins.
class PloSectionCatalogueTest : public PloSectionTest {
protected:
  void SetUp() override {
    PloSectionTest::SetUp();
    Set_Querschnittswerte_Settings(0);
    Invalidate_Querschnittswerte_Cache();
    Clear_Profil_Cache();
  }
  void TearDown() override {
    Clear_Profil_Cache();
    Invalidate_Querschnittswerte_Cache();
    PloSectionTest::TearDown();
  }
  int Named(const char *name, float *p) {
    char code[8];
    Section_Request r;
    memset(&r, 0, sizeof(r));
    r.catalogue = Get_Profil_Record(name, p, code);
    std::string text(40, ' ');
    for (size_t i = 0; name[i]; i++) text[4 + i] = name[i];
    return Calc_Querschnittswerte_Plain(&r, text.c_str(), nullptr, SECTION_KIND_PRINCIPAL, nullptr);
  }
  Scoped_Env data_{"DATA", TRELIX_ENV_DIR "/DATA"};
};

TEST_F(PloSectionCatalogueTest, RolledProfilesMatchTheCatalogue) {
  for (const char *name : {"IPE300", "HE300B"}) {
    SCOPED_TRACE(name);
    float p[35] = {};
    ASSERT_EQ(Named(name, p), 0);
    ASSERT_GT(p[17], 0.0f);
    DWQB_Plastic_Limits l;
    ASSERT_EQ(Calc_DWQB_Plastic_Limits(&l), 1);
    const double h = p[0], tw = p[2], tf = p[3], r = p[25];
    const double Af = (1 - kPi / 4) * r * r, c = (10 - 3 * kPi) / (12 - 3 * kPi) * r;
    const double Wy = p[17] - 4 * Af * (h / 2 - tf - c), Wz = p[22] - 4 * Af * (tw / 2 + c);
    EXPECT_NEAR(l.limit[0].v[DWQB_PL_W], Wy, 0.005 * Wy);
    EXPECT_NEAR(l.limit[1].v[DWQB_PL_W], Wz, 0.005 * Wz);
    // The walls alone, as a plain I section.
    const double hw = h - 2 * tf;
    EXPECT_NEAR(Wy, p[1] * tf * (h - tf) + tw * hw * hw / 4, 0.002 * Wy);
  }
}

// With the profile manager installed the model is the catalogue's outline with
// its root fillets, so the plastic moduli are the catalogue's own.
TEST_F(PloSectionCatalogueTest, ManagerOutlinesGiveTheCataloguePlasticModuli) {
  Temp_Dir exec;
  Scoped_Env exec_env("EXEC", exec.path().c_str());
  // Forgets the catalogue switches again however the test ends; the model and
  // its modes are reset by the fixture.
  struct Catalogue_Reset {
    int32_t qimport = Is_QImport_Enabled();
    ~Catalogue_Reset() {
      Reset_Profile_Catalogue_State();
      Clear_Profil_Cache();
      Invalidate_Querschnittswerte_Cache();
      if (!qimport) Reset_QImport_Switches();
    }
  } reset;
  ASSERT_TRUE(Write_File_Bytes(exec.file("Kurlo.exe"), "x"));
  ASSERT_EQ(chmod(exec.file("Kurlo.exe").c_str(), 0755), 0);
  Reset_Profile_Catalogue_State();
  Clear_Profil_Cache();
  Open_Profile_Catalogue(nullptr);
  EXPECT_EQ(Is_Profile_Manager_Installed(), 1);
  struct Case {
    const char *name;
    double Wy, Wz; // published values, cm³
  } cases[] = {{"IPE300", 628.4, 125.2}, {"HE300B", 1869, 870.1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    float p[35] = {};
    Invalidate_Querschnittswerte_Cache();
    ASSERT_EQ(Named(c.name, p), 0);
    EXPECT_EQ(Querschnittswerte.simplified_model, 0);
    // The catalogue holds the published moduli.
    EXPECT_NEAR(p[17], c.Wy, 0.001 * c.Wy);
    EXPECT_NEAR(p[22], c.Wz, 0.001 * c.Wz);
    DWQB_Plastic_Limits l;
    ASSERT_EQ(Calc_DWQB_Plastic_Limits(&l), 1);
    EXPECT_NEAR(l.limit[0].v[DWQB_PL_W], p[17], 0.005 * p[17]);
    EXPECT_NEAR(l.limit[1].v[DWQB_PL_W], p[22], 0.005 * p[22]);
  }
}

} // namespace
