// Section values of a request: parametric shapes, flat and round bars and
// given values against closed forms, catalogue profiles from a small PROFIL
// file, imported sections from a small "Sektan.EIN", the cache, mirroring
// and placement, the stress-point extremes and the element accessor.
#include "orvantextr/querschnittswerte.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "orvantextr/dwqb.h"
#include "orvantextr/profil.h"
#include "orvantextr/qimport.h"
#include "orvantextr/qimport_list.h"
#include "orvantextr/section_descriptor.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "zeklib/basepath.h"

namespace {

const double kPi = 3.14159265358979323846;

// Clears the whole request first, so the fields a test does not name are zero rather than
// leftovers of the stack. A catalogue of 0 means that no PROFIL record is referred to; the
// catalogue fixtures pass the number they got from Get_Profil_Record instead.
Section_Request Request(int32_t code, int32_t catalogue = 0) {
  Section_Request r;
  memset(&r, 0, sizeof(r));
  r.code = code;
  r.catalogue = catalogue;
  return r;
}

// Takes at most eight numbers and drops the rest. A shorter list leaves zeros behind it: {10, 2}
// becomes 10, 2, 0, 0, 0, 0, 0, 0, which is how a flat bar is given.
Section_Request_Dimensions Dims(std::vector<float> f) {
  Section_Request_Dimensions d;
  memset(&d, 0, sizeof(d));
  for (size_t i = 0; i < f.size() && i < 8; i++) d.f[i] = f[i];
  return d;
}

// The 40-character section text: mirror character, three blanks, the name.
std::string Text(const char *name, char mirror = ' ') {
  // Starting from 40 blanks keeps the length fixed whatever the name. The name begins at index 4
  // and is cut after 36 characters, so "IPE200" fills indices 4 to 9 and index 0 stays free for
  // the mirror character.
  std::string t(40, ' ');
  t[0] = mirror;
  for (size_t i = 0; name[i] && i < 36; i++) t[4 + i] = name[i];
  return t;
}

// Points into the global model, not at a copy. The next calculation changes what it shows, so a
// test that compares two sections has to store the first one's numbers in its own variables before
// it asks for the second.
const double *Values() {
  return DWQB_Model_State.section.values.v;
}

// The state after start-up: general analysis path and exact rectangles.
class QuerschnittswerteTest : public ::testing::Test {
protected:
  // Both modes are saved before they are overwritten, since TearDown puts them back. The cache is
  // invalidated last because it outlives a single test: a request equal to one of the previous
  // test would otherwise be answered without a calculation, under whatever modes and settings
  // applied then.
  void SetUp() override {
    extended_ = DWQB_Model_State.extended_mode;
    exact_ = DWQB_Model_State.exact_rect_mode;
    Set_DWQB_Extended_Mode(1);
    Set_DWQB_Exact_Rect_Mode(1);
    Set_Querschnittswerte_Settings(0);
    Invalidate_Querschnittswerte_Cache();
  }
  // Leaves the global record without a section, points or elements, so that later tests do not see
  // those of this one. The two modes get back the values SetUp found, not fixed defaults.
  void TearDown() override {
    Set_Querschnittswerte_Settings(0);
    Invalidate_Querschnittswerte_Cache();
    Reset_DWQB_Model();
    Querschnittswerte.section_kind = 0;
    Querschnittswerte.point_count = 0;
    Querschnittswerte.element_count = 0;
    Set_DWQB_Extended_Mode(extended_);
    Set_DWQB_Exact_Rect_Mode(exact_);
  }
  // Goes the full way through Calc_Querschnittswerte with a request that has no catalogue number
  // and no exchange file. By default the text is 40 blanks and the placement is null, which leaves
  // the section unmoved. The text only has to live until the call returns.
  int Calc(int32_t code, std::vector<float> f, uint32_t kind = SECTION_KIND_PRINCIPAL,
           const char *name = "", char mirror = ' ', const double *placement = nullptr) {
    Section_Request r = Request(code);
    Section_Request_Dimensions d = Dims(f);
    std::string text = Text(name, mirror);
    return Calc_Querschnittswerte(placement, &r, text.c_str(), &d, kind, nullptr);
  }
  int32_t extended_ = 0, exact_ = 0;
};

// ---------------------------------------------------------------- shapes

TEST_F(QuerschnittswerteTest, ParametricShapesMatchClosedForms) {
  struct Shape {
    const char *label;
    int32_t code;
    std::vector<float> f;
    double A, Iy, Iz;
    uint32_t kind; // section kind after the request of kind 2
  };
  const double h = 20, b = 10, tw = 0.56, tf = 0.85, hw = h - 2 * tf;
  const double H = 20, B = 10, ts = 0.5, tt = 0.8, Hi = H - 2 * tt, Bi = B - 2 * ts;
  const Shape shapes[] = {
      {"I",
       1,
       {20, 10, 0.56f, 0.85f},
       2 * b * tf + hw * tw,
       (b * h * h * h - (b - tw) * hw * hw * hw) / 12,
       (2 * tf * b * b * b + hw * tw * tw * tw) / 12,
       SECTION_KIND_PRINCIPAL},
      {"tube",
       4,
       {20, 10, 0.5f, 0.8f},
       H * B - Hi * Bi,
       (B * H * H * H - Bi * Hi * Hi * Hi) / 12,
       (H * B * B * B - Hi * Bi * Bi * Bi) / 12,
       SECTION_KIND_PRINCIPAL},
      // Flat bar: height F0 10, width F1 2.
      {"flat bar", 11, {10, 2}, 20, 2 * 1000 / 12.0, 10 * 8 / 12.0, SECTION_KIND_RESULTANT_P},
      {"round bar", 12, {6}, kPi * 9, kPi * 1296 / 64, kPi * 1296 / 64, SECTION_KIND_RESULTANT_P},
  };
  for (const Shape &s : shapes) {
    SCOPED_TRACE(s.label);
    ASSERT_EQ(Calc(s.code, s.f), 0);
    // The tolerance is relative, as the expected values run from about 20 to about 1800, and it
    // leaves room for the float dimensions. The centroid is compared absolutely because its
    // expected value is zero.
    EXPECT_NEAR(Values()[DWQB_V_A], s.A, 1e-4 * s.A);
    EXPECT_NEAR(Values()[DWQB_V_IY], s.Iy, 1e-4 * s.Iy);
    EXPECT_NEAR(Values()[DWQB_V_IZ], s.Iz, 1e-4 * s.Iz);
    EXPECT_NEAR(Values()[DWQB_V_YC], 0.0, 1e-9);
    EXPECT_NEAR(Values()[DWQB_V_ZC], 0.0, 1e-9);
    EXPECT_EQ(Get_Querschnittswerte_Section_Kind(), s.kind);
  }
}

TEST_F(QuerschnittswerteTest, IShapeHasFivePlateElementsWithTheirEdgeStresses) {
  ASSERT_EQ(Calc(1, {20, 10, 0.56f, 0.85f}), 0);
  ASSERT_EQ(Get_Querschnittswerte_Element_Count(), 5);
  // Each of the five lines of the model carries 33 stress points. The elements follow the lines:
  // two upper flange halves, the web as number 2, then two lower flange halves.
  ASSERT_EQ(Get_Querschnittswerte_Stress_Point_Count(), 5 * 33);
  const double Iy = Values()[DWQB_V_IY];
  // M_y = 1000 kNcm: the flange centre lines at z = -+9.575 (cm, times 10).
  double forces[8] = {0, 0, 0, 0, 1000, 0, 0, 0};
  ASSERT_EQ(Calc_Stress_Point_Extremes(forces), 0);
  // With Iy about 1845.6 the top gets 1000·(-9.575)/1845.6·10, about -51.9. The factor 10 turns
  // kN/cm² into N/mm²; the element accessor applies it, while the sigma stored at the points does
  // not have it.
  const double s_top = 1000 * -9.575 / Iy * 10, s_bottom = -s_top;
  const int kinds[5] = {0, 0, 2, 0, 0};
  // From each half flange half the web and another 0.56 are taken off: 4.16/0.85 = 4.89. The web
  // loses both flanges and 0.56 at each end: 17.18/0.56 = 30.68. A catalogue profile has its root
  // radius in the place of that 0.56.
  const double ct_flange = (5 - 0.28 - 0.56) / 0.85, ct_web = (20 - 1.7 - 1.12) / 0.56;
  const double ends[5][2] = {{s_top, s_top},
                             {s_top, s_top},
                             {s_top, s_bottom},
                             {s_bottom, s_bottom},
                             {s_bottom, s_bottom}};
  for (int i = 0; i < 5; i++) {
    double ct = 0, s1 = 0, s2 = 0;
    EXPECT_EQ(Get_Querschnittswerte_Element(i, &ct, &s1, &s2), kinds[i]) << i;
    EXPECT_NEAR(ct, i == 2 ? ct_web : ct_flange, 1e-6) << i;
    EXPECT_NEAR(s1, ends[i][0], 1e-3) << i;
    EXPECT_NEAR(s2, ends[i][1], 1e-3) << i;
  }
  // Starting from 5 shows that the accessor writes zeros for an index out of range instead of
  // leaving the outputs alone. Index 5 equals the count and is the first one refused; negative
  // indices get the same -2.
  double ct = 5, s1 = 5, s2 = 5;
  EXPECT_EQ(Get_Querschnittswerte_Element(5, &ct, &s1, &s2), -2);
  EXPECT_EQ(ct, 0.0);
  EXPECT_EQ(s1, 0.0);
  EXPECT_EQ(s2, 0.0);
  EXPECT_EQ(Get_Querschnittswerte_Element(-1, &ct, &s1, &s2), -2);
}

TEST_F(QuerschnittswerteTest, NameWithoutShapeFailsWithTheEmptyModelStatus) {
  // Shape code 0 leaves the shape to the catalogue, and with catalogue number 0 there is none. The
  // dimensions alone do not make a section, so the call returns 1, the kind is 0 and the model has
  // no nodes.
  EXPECT_EQ(Calc(0, {10, 10, 1, 1}, SECTION_KIND_PRINCIPAL, "P100"), 1);
  EXPECT_EQ(Get_Querschnittswerte_Section_Kind(), 0u);
  EXPECT_EQ(DWQB_Model_State.first_node, nullptr);
}

// ---------------------------------------------------------------- cache

TEST_F(QuerschnittswerteTest, RepeatedRequestIsServedFromTheCache) {
  ASSERT_EQ(Calc(1, {20, 10, 0.56f, 0.85f}, SECTION_KIND_PRINCIPAL), 0);
  // The run counter is compared with its own earlier value because it goes on counting from test
  // to test.
  int runs = Querschnittswerte.analysis_runs;
  // A marker in the model shows that nothing is rebuilt.
  DWQB_Model_State.section.values.v[DWQB_V_A] = -7.0;
  // The second request differs in its kind alone and is still a hit, so the kind is not part of
  // the key. It is nevertheless taken over: the record reports SECTION_KIND_PLAIN although the
  // values were not touched, as the -7 still in place shows.
  EXPECT_EQ(Calc(1, {20, 10, 0.56f, 0.85f}, SECTION_KIND_PLAIN), 0);
  EXPECT_EQ(Querschnittswerte.analysis_runs, runs);
  EXPECT_EQ(Values()[DWQB_V_A], -7.0);
  EXPECT_EQ(Get_Querschnittswerte_Section_Kind(), (uint32_t)SECTION_KIND_PLAIN);

  Invalidate_Querschnittswerte_Cache();
  EXPECT_EQ(Calc(1, {20, 10, 0.56f, 0.85f}), 0);
  EXPECT_EQ(Querschnittswerte.analysis_runs, runs + 1);
  EXPECT_NEAR(Values()[DWQB_V_A], 27.248, 1e-3);

  // Another dimension is another section.
  EXPECT_EQ(Calc(1, {20, 10, 0.56f, 0.9f}), 0);
  EXPECT_EQ(Querschnittswerte.analysis_runs, runs + 2);
}

TEST_F(QuerschnittswerteTest, FailedRequestRepeatedGivesOneWithoutComputing) {
  // A failure occupies the cache like a success. The first call tries to build the section and
  // finds nothing; the repeated one matches the key, sees the empty record and returns 1 with the
  // run counter unchanged.
  ASSERT_EQ(Calc(0, {10, 10, 1, 1}, SECTION_KIND_PRINCIPAL, "P100"), 1);
  int runs = Querschnittswerte.analysis_runs;
  EXPECT_EQ(Calc(0, {10, 10, 1, 1}, SECTION_KIND_PRINCIPAL, "P100"), 1);
  EXPECT_EQ(Querschnittswerte.analysis_runs, runs);
  EXPECT_EQ(Get_Querschnittswerte_Section_Kind(), 0u);
}

// ---------------------------------------------------------------- mirror, placement

TEST_F(QuerschnittswerteTest, MirroredShapeSwapsItsAxes) {
  ASSERT_EQ(Calc(1, {20, 10, 0.56f, 0.85f}), 0);
  // Copied out of the live model, because the mirrored requests below overwrite it. Both inertias
  // are later compared with a tolerance taken from Iy, the larger of the two.
  const double Iy = Values()[DWQB_V_IY], Iz = Values()[DWQB_V_IZ], A = Values()[DWQB_V_A];
  // Code 14 is the mirrored I section; a '-' in the text mirrors any shape.
  ASSERT_EQ(Calc(14, {20, 10, 0.56f, 0.85f}), 0);
  EXPECT_NEAR(Values()[DWQB_V_A], A, 1e-9);
  EXPECT_NEAR(Values()[DWQB_V_IY], Iz, 1e-6 * Iy);
  EXPECT_NEAR(Values()[DWQB_V_IZ], Iy, 1e-6 * Iy);
  ASSERT_EQ(Calc(1, {20, 10, 0.56f, 0.85f}, SECTION_KIND_PRINCIPAL, "", '-'), 0);
  EXPECT_NEAR(Values()[DWQB_V_IY], Iz, 1e-6 * Iy);
  EXPECT_NEAR(Values()[DWQB_V_IZ], Iy, 1e-6 * Iy);
  // The web now runs along y: the extents in y are the height.
  EXPECT_NEAR(Values()[DWQB_V_YMAX] - Values()[DWQB_V_YMIN], 20.0, 1e-6);
  EXPECT_NEAR(Values()[DWQB_V_ZMAX] - Values()[DWQB_V_ZMIN], 10.0, 1e-6);
}

TEST_F(QuerschnittswerteTest, PlacementMovesTheCentredSection) {
  // The placement is the shift in y, the shift in z and the angle in radians. The tube reaches
  // from -5 to 5 in y and from -10 to 10 in z, so after the shift its least y is -2 and its
  // greatest z is 8.
  const double placement[3] = {3.0, -2.0, 0.0};
  ASSERT_EQ(Calc(4, {20, 10, 0.5f, 0.8f}, SECTION_KIND_PRINCIPAL, "", ' ', placement), 0);
  EXPECT_NEAR(Values()[DWQB_V_YC], 3.0, 1e-9);
  EXPECT_NEAR(Values()[DWQB_V_ZC], -2.0, 1e-9);
  EXPECT_NEAR(Values()[DWQB_V_YMIN], 3.0 - 5.0, 1e-9);
  EXPECT_NEAR(Values()[DWQB_V_ZMAX], -2.0 + 10.0, 1e-9);
  // Turned by a quarter about the origin after the shift.
  const double turned[3] = {0.0, 0.0, kPi / 2};
  ASSERT_EQ(Calc(4, {20, 10, 0.5f, 0.8f}, SECTION_KIND_PRINCIPAL, "", ' ', turned), 0);
  EXPECT_NEAR(Values()[DWQB_V_YMAX] - Values()[DWQB_V_YMIN], 20.0, 1e-6);
  EXPECT_NEAR(Values()[DWQB_V_ZMAX] - Values()[DWQB_V_ZMIN], 10.0, 1e-6);
}

// ---------------------------------------------------------------- given values

TEST_F(QuerschnittswerteTest, GivenValuesMakeFourCornerPoints) {
  // A 25 cm², Iy 2000 cm⁴, moduli 250 cm³ (F3) and 200 cm³ (F2), in metres.
  ASSERT_EQ(Calc(-1, {0.0025f, 2e-5f, 2e-4f, 2.5e-4f}, SECTION_KIND_PLAIN), 0);
  EXPECT_EQ(Get_Querschnittswerte_Section_Kind(), (uint32_t)SECTION_KIND_PLAIN);
  // The input is in metres and the values are in centimetres: 0.0025 m² · 10⁴ = 25, 2e-5 m⁴ · 10⁸
  // = 2000, 2.5e-4 m³ · 10⁶ = 250. A modulus carries the sign of its side, hence -200 at the lower
  // edge.
  EXPECT_NEAR(Values()[DWQB_V_A], 25.0, 1e-4);
  EXPECT_NEAR(Values()[DWQB_V_IY], 2000.0, 1e-2);
  EXPECT_NEAR(Values()[DWQB_V_IU], 2000.0, 1e-2);
  EXPECT_NEAR(Values()[DWQB_V_WU_VMAX], 250.0, 1e-3);
  EXPECT_NEAR(Values()[DWQB_V_WU_VMIN], -200.0, 1e-3);
  // Given values belong to no profile, so all three identification numbers are -1. A catalogue
  // profile has 0 in the first one, and an imported section the numbers of its block.
  for (int i = 0; i < 3; i++) EXPECT_EQ(DWQB_Model_State.section.table.ident[i], -1);
  EXPECT_EQ(Get_Querschnittswerte_Element_Count(), 0);
  ASSERT_EQ(Get_Querschnittswerte_Stress_Point_Count(), 4);
  // Points at (ymax, zmax), (ymin, zmax), (ymax, zmin), (ymin, zmin).
  const double cMy[4] = {1 / 250.0, 1 / 250.0, -1 / 200.0, -1 / 200.0};
  // The coefficients are stresses per unit force: c_N = 1/A and c_My = 1/W with the signed
  // modulus. Where an input is missing the coefficient is 0, so that Mz and Vz add no stress here
  // instead of causing a division by zero.
  for (int i = 0; i < 4; i++) {
    const Querschnittswerte_Stress_Point *p = Get_Querschnittswerte_Stress_Point(i);
    EXPECT_NEAR(p->c_N, 1 / 25.0, 1e-8);
    EXPECT_NEAR(p->c_My, cMy[i], 1e-8);
    EXPECT_EQ(p->c_Mz, 0.0); // no Iz given
    EXPECT_EQ(p->c_Vz, 0.0); // no shear area given
  }
  // N 10, M_y 1000: 0.4 + 4 at zmax, 0.4 - 5 at zmin; the first of equal
  // values keeps its index.
  double forces[8] = {10, 0, 0, 0, 1000, 0, 0, 0};
  Calc_Stress_Point_Extremes(forces);
  const Querschnittswerte_Extremes *x = Get_Querschnittswerte_Extremes();
  EXPECT_NEAR(x->max[STRESS_SIGMA], 4.4, 1e-6);
  EXPECT_EQ(x->i_max[STRESS_SIGMA], 0);
  EXPECT_NEAR(x->min[STRESS_SIGMA], -4.6, 1e-6);
  EXPECT_EQ(x->i_min[STRESS_SIGMA], 2);
  EXPECT_NEAR(x->abs_max[STRESS_SIGMA], 4.6, 1e-6);
  EXPECT_EQ(x->i_abs[STRESS_SIGMA], 2);
  // The comparison stress has no sign. Without shear it is the magnitude of sigma, so its maximum
  // 4.6 comes from the point with -4.6 and not from the one with the greatest sigma, 4.4.
  EXPECT_NEAR(x->max[STRESS_COMPARISON], 4.6, 1e-6);
  EXPECT_EQ(x->abs_max[STRESS_TAU], 0.0);
}

TEST_F(QuerschnittswerteTest, GivenValuesOfOtherKindsMakeTwoPoints) {
  ASSERT_EQ(Calc(-1, {0.0025f, 2e-5f, 2e-4f, 2.5e-4f}, SECTION_KIND_PLAIN_3), 0);
  // The same four numbers under SECTION_KIND_PLAIN give four corners; this kind keeps one point
  // for the upper and one for the lower edge. Both carry the signed modulus of their edge.
  ASSERT_EQ(Get_Querschnittswerte_Stress_Point_Count(), 2);
  EXPECT_NEAR(Get_Querschnittswerte_Stress_Point(0)->c_My, 1 / 250.0, 1e-8);
  EXPECT_NEAR(Get_Querschnittswerte_Stress_Point(1)->c_My, -1 / 200.0, 1e-8);
  EXPECT_EQ(Get_Querschnittswerte_Stress_Point(0)->c_T, 0.0);
}

TEST_F(QuerschnittswerteTest, FlatBarGivesCornerPointsWithMeanShear) {
  // Height 10, width 2: Iy/zmax = 166.67/5, Iz/ymax = 6.667/1, 1.5/A.
  ASSERT_EQ(Calc(11, {10, 2}, SECTION_KIND_PLAIN), 0);
  // A flat bar turns SECTION_KIND_PLAIN into SECTION_KIND_RESULTANT, just as it turns the
  // principal kind into its resultant counterpart. Under these kinds the two shear forces act as
  // one resultant.
  EXPECT_EQ(Get_Querschnittswerte_Section_Kind(), (uint32_t)SECTION_KIND_RESULTANT);
  ASSERT_EQ(Get_Querschnittswerte_Stress_Point_Count(), 4);
  const double y[4] = {1, -1, 1, -1}, z[4] = {5, 5, -5, -5};
  for (int i = 0; i < 4; i++) {
    const Querschnittswerte_Stress_Point *p = Get_Querschnittswerte_Stress_Point(i);
    EXPECT_NEAR(p->y, y[i], 1e-6);
    EXPECT_NEAR(p->z, z[i], 1e-6);
    EXPECT_NEAR(p->c_My, z[i] / (2 * 1000 / 12.0), 1e-6);
    EXPECT_NEAR(p->c_Mz, y[i] / (10 * 8 / 12.0), 1e-6);
    // The shear coefficient is 1.5/A = 0.075 at every corner and for both directions. The stress
    // is not counted twice, because the resultant kinds put the whole shear force on Vz and set Vy
    // to 0.
    EXPECT_NEAR(p->c_Vz, 1.5 / 20, 1e-8);
    EXPECT_NEAR(p->c_Vy, 1.5 / 20, 1e-8);
  }
  EXPECT_NEAR(Values()[DWQB_V_TMAX], 2.0, 1e-6);
  // A placement moves the points and the extents.
  const double placement[3] = {1.0, 2.0, 0.0};
  // The shift 1, 2 takes the first corner from (1, 5) to (2, 7) and the least z from -5 to -3.
  // This call has to be computed anew although shape and dimensions repeat, so the placement
  // counts as a difference for the cache.
  ASSERT_EQ(Calc(11, {10, 2}, SECTION_KIND_PLAIN, "", ' ', placement), 0);
  EXPECT_NEAR(Get_Querschnittswerte_Stress_Point(0)->y, 2.0, 1e-6);
  EXPECT_NEAR(Get_Querschnittswerte_Stress_Point(0)->z, 7.0, 1e-6);
  EXPECT_NEAR(Values()[DWQB_V_ZMIN], -3.0, 1e-6);
  EXPECT_NEAR(Values()[DWQB_V_YC], 1.0, 1e-9);
}

TEST_F(QuerschnittswerteTest, FormulaValuesOfParametricShapesUnderTheSettingsWord) {
  ASSERT_EQ(Calc(1, {20, 10, 0.56f, 0.85f}), 0);
  const double It_model = Values()[DWQB_V_IT];
  // Torsion constant of the I section by its formula.
  const double h = 20, b = 10, tw = 0.56, tf = 0.85;
  // D is about 0.942 and alpha about 0.0955, so the junctions of web and flanges add 2·alpha·D⁴ =
  // 0.151. The plates give (11.625 + 3.214)/3 = 4.946, together about 5.097.
  const double alpha = 0.145 * tw / tf, D = (tw * tw / 4 + tf * tf) / tf;
  const double It = 2 * alpha * D * D * D * D +
                    (2 * (b - 0.63 * tf) * tf * tf * tf + (h - 2 * tf) * tw * tw * tw) / 3;
  // A guard for the comparison below: if model and formula gave nearly the same number, the last
  // check could pass without the setting having had any effect.
  ASSERT_GT(std::fabs(It - It_model), 0.1); // the two differ
  // The settings word is changed before the cache is invalidated and the section requested again.
  // Without the invalidation the repeated dimensions could be answered with the torsion constant
  // of the model computed above.
  Set_Querschnittswerte_Settings(0x4000);
  Invalidate_Querschnittswerte_Cache();
  ASSERT_EQ(Calc(1, {20, 10, 0.56f, 0.85f}), 0);
  EXPECT_NEAR(Values()[DWQB_V_IT], It, 1e-6);
  // The flag marks the torsion constant in the table as given, to tell it from one that the
  // analysis found.
  EXPECT_TRUE(DWQB_Model_State.section.table.flags & DWQB_Flag_Given_IT);
}

// ---------------------------------------------------------------- texts

TEST(QuerschnittswerteTextTest, ParametricSectionTexts) {
  struct Case {
    int32_t code;
    const char *text;
    int count;
  } cases[] = {
      {1, "I-Querschnitt  ", 4},
      {14, "I-Querschnitt  ", 4},
      {2, "T-Querschnitt  ", 4},
      {3, "U-Querschnitt  ", 4},
      {4, "M-Querschnitt  ", 4},
      {5, "L-Querschnitt  ", 4},
      {6, "Z-Querschnitt  ", 4},
      {7, "R-Querschnitt  ", 4},
      {8, "Q31", 8},
      {9, "Q23", 8},
      {10, "Q24", 8},
      {13, "Q22", 6},
      {11, "", 4},
      {0, "", 4},
      {99, "", 4},
  };
  const float dims[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  for (const Case &c : cases) {
    // The -1 in every place shows how far the function writes: the value just behind the reported
    // count must still be -1. In the same way the "x" in the text shows that codes without a name
    // set it to an empty string.
    float values[36];
    for (float &v : values) v = -1;
    char text[40] = "x";
    EXPECT_EQ(Get_Parametric_Section_Text(c.code, values, dims, text), c.count) << c.code;
    EXPECT_STREQ(text, c.text) << c.code;
    // Code 6 is the exception: its second value is 2·dims[1] - dims[2] = 2·2 - 3 = 1. For the
    // other codes the dimensions are passed through unchanged.
    for (int i = 0; i < c.count; i++)
      EXPECT_EQ(values[i], c.code == 6 && i == 1 ? 2 * 2 - 3 : dims[i]) << c.code << " " << i;
    EXPECT_EQ(values[c.count], -1) << c.code;
  }
}

// ---------------------------------------------------------------- extremes

// Stress points set by hand: one point per coefficient.
class QuerschnittswerteExtremesTest : public ::testing::Test {
protected:
  // With a single coefficient of 1, the stress at a point is exactly the force that reaches it
  // after the transformation. Only the four points in use are cleared, and the point count keeps
  // the evaluation from looking beyond them.
  void SetUp() override {
    saved_ = Querschnittswerte.section_kind;
    memset(Querschnittswerte.points, 0, 4 * sizeof(Querschnittswerte_Stress_Point));
    Querschnittswerte.point_count = 4;
    Querschnittswerte.points[0].c_My = 1; // sigma = M_y'
    Querschnittswerte.points[1].c_Mz = 1; // sigma = M_z'
    Querschnittswerte.points[2].c_Vy = 1; // tau = V_y'
    Querschnittswerte.points[3].c_Vz = 1; // tau = V_z' + T'
    Querschnittswerte.points[3].c_T = 1;
  }
  // The direction goes back to cos 1 and sin 0, no rotation. Left turned, it would also rotate the
  // forces of later evaluations that use a principal kind.
  void TearDown() override {
    Querschnittswerte.point_count = 0;
    Querschnittswerte.section_kind = saved_;
    Querschnittswerte.cos_alpha = 1;
    Querschnittswerte.sin_alpha = 0;
  }
  // Writes kind and direction straight into the record, so the evaluation runs without a section
  // having been computed. Both parts of the angle have to be set together, since the evaluation
  // reads the stored cosine and sine.
  void Run(uint32_t kind, double alpha, const double *forces) {
    Querschnittswerte.section_kind = kind;
    Querschnittswerte.cos_alpha = std::cos(alpha);
    Querschnittswerte.sin_alpha = std::sin(alpha);
    Calc_Stress_Point_Extremes(forces);
  }
  double Sigma(int i) { return Querschnittswerte.points[i].sigma; }
  double Tau(int i) { return Querschnittswerte.points[i].tau; }
  uint32_t saved_ = 0;
};

TEST_F(QuerschnittswerteExtremesTest, SectionKindsTurnTheForces) {
  // N, Vy, Vz, T, My, Mz, Tw, B
  const double f[8] = {0, 3, 4, -2, 6, 8, 0, 0};
  // The forces are chosen for whole resultants: (3, 4) gives 5 and (6, 8) gives 10. The angle 0.5
  // is set for every kind, so kinds that do not rotate show it by returning the plain numbers.
  const double a = 0.5, c = std::cos(a), s = std::sin(a);
  struct Case {
    uint32_t kind;
    double My, Mz, Vy, tau3;
  } cases[] = {
      {SECTION_KIND_PLAIN, 6, 8, 3, 4 - 2},
      {SECTION_KIND_PRINCIPAL, 6 * c + 8 * s, 8 * c - 6 * s, 3 * c + 4 * s, 4 * c - 3 * s - 2},
      {SECTION_KIND_RESULTANT, 6, 8, 0, 5 + 2},
      {SECTION_KIND_RESULTANT_P, 6 * c + 8 * s, 8 * c - 6 * s, 0, 5 + 2},
      {SECTION_KIND_ROUND, 10, 0, 0, 5 + 2},
      {9, 0, 0, 0, 0},
      {SECTION_KIND_NONE, 0, 0, 0, 0},
  };
  // Point 3 adds shear and torsion. The plain kind keeps the signs, 4 - 2 = 2, while the resultant
  // kinds add magnitudes, 5 + |-2| = 7. The round kind also joins the moments to 10 on My. The
  // unknown kind 9 and the kind none give no stress.
  for (const Case &k : cases) {
    SCOPED_TRACE(k.kind);
    Run(k.kind, a, f);
    EXPECT_NEAR(Sigma(0), k.My, 1e-12);
    EXPECT_NEAR(Sigma(1), k.Mz, 1e-12);
    EXPECT_NEAR(Tau(2), k.Vy, 1e-12);
    EXPECT_NEAR(Tau(3), k.tau3, 1e-12);
  }
}

TEST_F(QuerschnittswerteExtremesTest, PlaneKindReplacesTheOutOfPlaneForces) {
  // These are entries of the live model, so they are saved and put back at the end. The checks
  // between are of the EXPECT kind, which go on after a failure, so the values are restored in
  // that case too.
  double *v = DWQB_Model_State.section.values.v;
  double saved_iy = v[DWQB_V_IY], saved_iyz = v[DWQB_V_IYZ];
  v[DWQB_V_IY] = 100;
  v[DWQB_V_IYZ] = 20; // k = 0.2
  const double f[8] = {0, 3, 4, 0, 6, 8, 0, 0};
  // With the angle 0 the plane kind replaces nothing: Mz stays 8 and Vy stays 3, although Iyz is
  // not zero. The ratio 20/100 only comes in once the principal axes are turned.
  Run(SECTION_KIND_PLANE, 0.0, f);
  EXPECT_DOUBLE_EQ(Sigma(0), 6);
  EXPECT_DOUBLE_EQ(Sigma(1), 8);
  EXPECT_DOUBLE_EQ(Tau(2), 3);
  // alpha 0.3: M_z = -0.2 M_y, V_y = 0.2 V_z, then both pairs turned.
  const double a = 0.3, c = std::cos(a), s = std::sin(a);
  // The given Mz = 8 and Vy = 3 drop out completely; -1.2 and 0.8 follow from My and Vz. These
  // pairs are then rotated like those of the principal kind.
  const double Mz = -0.2 * 6, Vy = 0.2 * 4;
  Run(SECTION_KIND_PLANE, a, f);
  EXPECT_NEAR(Sigma(0), 6 * c + Mz * s, 1e-12);
  EXPECT_NEAR(Sigma(1), Mz * c - 6 * s, 1e-12);
  EXPECT_NEAR(Tau(2), Vy * c + 4 * s, 1e-12);
  EXPECT_NEAR(Tau(3), 4 * c - Vy * s, 1e-12);
  v[DWQB_V_IY] = saved_iy;
  v[DWQB_V_IYZ] = saved_iyz;
  // Transform_Section_Forces itself leaves kind 4 alone.
  double g[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  // The return value 1 says that the forces were left as they are. The replacement tested above is
  // therefore part of the stress evaluation, and calling this function alone does not give the
  // forces of a plane section.
  EXPECT_EQ(Transform_Section_Forces(0.3, g, SECTION_KIND_PLANE), 1);
  for (int i = 0; i < 8; i++) EXPECT_EQ(g[i], i + 1.0);
}

TEST_F(QuerschnittswerteExtremesTest, ExtremesKeepTheFirstIndexAndPreferTheLargestOnATie) {
  // sigma: 5, -5, 0, 0; tau: 0, 0, 0, 0
  Querschnittswerte.points[0].c_My = 1;
  // Point 1 keeps its unit coefficient for Mz from SetUp, but Mz is 0 here, so its sigma is just
  // -1·5.
  Querschnittswerte.points[1].c_My = -1;
  const double f[8] = {0, 0, 0, 0, 5, 0, 0, 0};
  Run(SECTION_KIND_PLAIN, 0, f);
  // The pointer refers to the record that the evaluation fills, so it stays valid and shows the
  // results of the second run below without being fetched again.
  const Querschnittswerte_Extremes *x = Get_Querschnittswerte_Extremes();
  EXPECT_EQ(x->max[STRESS_SIGMA], 5);
  EXPECT_EQ(x->i_max[STRESS_SIGMA], 0);
  EXPECT_EQ(x->min[STRESS_SIGMA], -5);
  EXPECT_EQ(x->i_min[STRESS_SIGMA], 1);
  EXPECT_EQ(x->abs_max[STRESS_SIGMA], 5);
  EXPECT_EQ(x->i_abs[STRESS_SIGMA], 0); // tie: the largest value's point
  EXPECT_EQ(x->max[STRESS_COMPARISON], 5);
  EXPECT_EQ(x->i_max[STRESS_COMPARISON], 0); // equal values: the first point
  EXPECT_EQ(x->min[STRESS_TAU], 0);
  EXPECT_EQ(x->i_min[STRESS_TAU], 0);
  // Without points everything is 0.
  Querschnittswerte.point_count = 0;
  // The extremes still hold 5 and -5 from the run before. An evaluation with no points has to
  // overwrite them with zeros instead of returning early with the old values.
  Run(SECTION_KIND_PLAIN, 0, f);
  EXPECT_EQ(x->max[STRESS_SIGMA], 0);
  EXPECT_EQ(x->abs_max[STRESS_COMPARISON], 0);
}

TEST_F(QuerschnittswerteExtremesTest, ElementEndStressesAreInterpolatedByTheirFractions) {
  // The element list is global and the fixture does not restore it, so this test saves the three
  // entries it overwrites, together with the count.
  int32_t saved_count = Querschnittswerte.element_count;
  Querschnittswerte_Element saved[3];
  memcpy(saved, Querschnittswerte.elements, sizeof(saved));
  const double f[8] = {0, 0, 0, 0, 2, 4, 0, 0}; // sigma 2 at point 0, 4 at point 1
  Run(SECTION_KIND_PLAIN, 0, f);
  // An entry holds the kind, c/t, the point index for each end and the fraction by which each end
  // moves towards the other one. A fraction of 0 takes the stress of the end point itself.
  Querschnittswerte_Element e[3] = {
      {2, 40.0, {0, 1}, {0, 0}}, {0, 0.5, {0, 1}, {0.25, 0.5}}, {-2, 9.0, {0, 1}, {0, 0}}};
  memcpy(Querschnittswerte.elements, e, sizeof(e));
  Querschnittswerte.element_count = 3;
  double ct, s1, s2;
  EXPECT_EQ(Get_Querschnittswerte_Element(0, &ct, &s1, &s2), 2);
  EXPECT_EQ(ct, 40.0);
  EXPECT_NEAR(s1, 20, 1e-12);
  EXPECT_NEAR(s2, 40, 1e-12);
  // Raised to 1; end 1 = 20*0.75 + 40*0.25, end 2 = 40*0.5 + 20*0.5.
  EXPECT_EQ(Get_Querschnittswerte_Element(1, &ct, &s1, &s2), 0);
  EXPECT_EQ(ct, 1.0);
  EXPECT_NEAR(s1, 25, 1e-12);
  EXPECT_NEAR(s2, 30, 1e-12);
  // An entry of kind -2 is treated like an index out of range: its stored c/t of 9 is not passed
  // on and all three outputs become 0.
  EXPECT_EQ(Get_Querschnittswerte_Element(2, &ct, &s1, &s2), -2);
  EXPECT_EQ(ct, 0.0);
  EXPECT_EQ(s1, 0.0);
  EXPECT_EQ(s2, 0.0);
  // An element of a line beyond the grid (33 * 100 + 30) reads no point.
  Querschnittswerte.elements[0].point[1] = 3330;
  // Only the end with the index outside the point grid loses its stress and gets 0; the other end
  // and the kind are still reported.
  EXPECT_EQ(Get_Querschnittswerte_Element(0, &ct, &s1, &s2), 2);
  EXPECT_NEAR(s1, 20, 1e-12);
  EXPECT_EQ(s2, 0.0);
  memcpy(Querschnittswerte.elements, saved, sizeof(saved));
  Querschnittswerte.element_count = saved_count;
}

// ---------------------------------------------------------------- catalogue

// One 160-byte PROFIL record: blank-padded name, 35 little-endian floats, code.
std::string Profil_Record(const char *name, const std::vector<std::pair<int, float>> &values) {
  // The layout adds up to 16 bytes for the name, 35·4 = 140 for the values and 4 for the code. A
  // name may have at most 16 characters, because the values are written from offset 16 on
  // afterwards.
  std::string record(160, ' ');
  memcpy(&record[0], name, strlen(name));
  // Values that are not listed are written as 0.0 and not left as the blanks of the record, which
  // would be read as meaningless floats.
  float v[35] = {};
  for (const auto &p : values) v[p.first] = p.second;
  for (int i = 0; i < 35; i++) {
    uint32_t bits;
    memcpy(&bits, &v[i], 4);
    // Taking the bytes out by shifts, lowest first, makes the file little-endian on any host.
    for (int b = 0; b < 4; b++) record[16 + 4 * i + b] = (char)((bits >> (8 * b)) & 0xFF);
  }
  memcpy(&record[156], "0   ", 4);
  return record;
}

// IPE 200 with its published values, and a flat bar 100 x 10.
class QuerschnittswerteCatalogueTest : public QuerschnittswerteTest {
protected:
  void SetUp() override {
    QuerschnittswerteTest::SetUp();
    std::string bytes =
        Profil_Record("FL100X10", {{0, 1}, {1, 10}}) + Profil_Record("IPE200", {{0, 20},
                                                                                {1, 10},
                                                                                {2, 0.56f},
                                                                                {3, 0.85f},
                                                                                {4, 28.5f},
                                                                                {6, 10},
                                                                                {7, 5},
                                                                                {13, 1943},
                                                                                {14, 194.3f},
                                                                                {15, 194.3f},
                                                                                {17, 220.6f},
                                                                                {18, 142.4f},
                                                                                {19, 28.47f},
                                                                                {20, 28.47f},
                                                                                {22, 44.61f},
                                                                                {23, 6.98f},
                                                                                {24, 12990},
                                                                                {25, 1.2f}});
    ASSERT_TRUE(Write_File_Bytes(dir_.file("PROFIL"), bytes));
    // Cleared after the file is written, so the next lookup reads this PROFIL and not records kept
    // from another data directory.
    Clear_Profil_Cache();
  }
  // The cache is cleared again because its records come from a directory that disappears with the
  // fixture. DATA still points there at this moment: the members are destroyed only after
  // TearDown.
  void TearDown() override {
    Clear_Profil_Cache();
    QuerschnittswerteTest::TearDown();
  }
  // The name is looked up first and its result becomes the catalogue number of a request with
  // shape code 0. No dimensions are passed, so everything about the shape has to come from the
  // record.
  int Named(const char *name, char mirror = ' ', uint32_t kind = SECTION_KIND_PRINCIPAL) {
    float values[35];
    char code[8];
    int32_t found = Get_Profil_Record(name, values, code);
    Section_Request r = Request(0, found);
    std::string text = Text(name, mirror);
    return Calc_Querschnittswerte_Plain(&r, text.c_str(), nullptr, kind, nullptr);
  }
  // The order of these two members matters. They are built in the order of declaration and DATA
  // needs the finished path; on destruction the variable is put back before the directory is
  // removed.
  Temp_Dir dir_;
  Scoped_Env data_{"DATA", dir_.path().c_str()};
};

TEST_F(QuerschnittswerteCatalogueTest, RolledProfileFromItsCentrelineModel) {
  ASSERT_EQ(Named("IPE200"), 0);
  // The centreline model: flanges 10 x 0.85, web 0.56 x 18.3.
  EXPECT_NEAR(Values()[DWQB_V_A], 2 * 10 * 0.85 + 18.3 * 0.56, 1e-4);
  // Inside the flanges, 10 - 0.56 = 9.44 of the width is empty over a height of 18.3. The fillets
  // are not modelled, which is why the area is 27.248 and not the 28.5 of the record.
  EXPECT_NEAR(Values()[DWQB_V_IY], (10 * 8000 - 9.44 * 18.3 * 18.3 * 18.3) / 12, 1e-2);
  EXPECT_EQ(DWQB_Model_State.section.table.ident[0], 0);
  EXPECT_EQ(DWQB_Model_State.section.table.ident[1], -1);
  // c/t with the catalogue's root radius.
  double ct, s1, s2;
  EXPECT_EQ(Get_Querschnittswerte_Element(2, &ct, &s1, &s2), 2);
  // The record's radius 1.2 is taken off at both ends of the web, 15.9/0.56 = 28.39, and once from
  // the flange half, 3.52/0.85 = 4.14.
  EXPECT_NEAR(ct, (20 - 1.7 - 2.4) / 0.56, 1e-5);
  EXPECT_EQ(Get_Querschnittswerte_Element(0, &ct, &s1, &s2), 0);
  EXPECT_NEAR(ct, (5 - 0.28 - 1.2) / 0.85, 1e-5);
}

TEST_F(QuerschnittswerteCatalogueTest, CatalogueValuesUnderTheSettingsWord) {
  // Set before the first request of the test, so no further invalidation is needed after the one
  // in SetUp. With these bits the record's figures take the place of those computed from the
  // centreline model.
  Set_Querschnittswerte_Settings(0x2 | 0x4 | 0x8 | 0x10);
  ASSERT_EQ(Named("IPE200"), 0);
  EXPECT_NEAR(Values()[DWQB_V_A], 28.5, 1e-4);
  EXPECT_NEAR(Values()[DWQB_V_IU], 1943, 1e-2);
  EXPECT_NEAR(Values()[DWQB_V_IV], 142.4, 1e-3);
  EXPECT_NEAR(Values()[DWQB_V_YC], 0.0, 1e-6);
  EXPECT_NEAR(Values()[DWQB_V_ZC], 0.0, 1e-6);
  EXPECT_NEAR(Values()[DWQB_V_IT], 6.98, 1e-5);
  EXPECT_NEAR(Values()[DWQB_V_IW], 12990, 1e-2);
  EXPECT_NEAR(Values()[DWQB_V_WPL_Y], 220.6, 1e-3);
  EXPECT_NEAR(Values()[DWQB_V_WPL_Z], 44.61, 1e-4);
  EXPECT_NEAR(Values()[DWQB_V_WU_VMAX], 194.3, 1e-3);
  EXPECT_NEAR(Values()[DWQB_V_WU_VMIN], -194.3, 1e-3);

  // Mirrored: the axes change places.
  ASSERT_EQ(Named("IPE200", '-'), 0);
  // The mirrored request is a different one for the cache, so it is computed without invalidating.
  // The given values are exchanged along with the geometry, moduli included: 28.47 now belongs to
  // the first principal axis and 194.3 to the second.
  EXPECT_NEAR(Values()[DWQB_V_A], 28.5, 1e-4);
  EXPECT_NEAR(Values()[DWQB_V_IU], 142.4, 1e-3);
  EXPECT_NEAR(Values()[DWQB_V_IV], 1943, 1e-2);
  EXPECT_NEAR(Values()[DWQB_V_WPL_Y], 44.61, 1e-4);
  EXPECT_NEAR(Values()[DWQB_V_WPL_Z], 220.6, 1e-3);
  EXPECT_NEAR(Values()[DWQB_V_WU_VMAX], 28.47, 1e-4);
  EXPECT_NEAR(Values()[DWQB_V_WV_UMAX], 194.3, 1e-3);
}

TEST_F(QuerschnittswerteCatalogueTest, MirroredProfileSwapsItsAxes) {
  ASSERT_EQ(Named("IPE200"), 0);
  const double Iy = Values()[DWQB_V_IY], Iz = Values()[DWQB_V_IZ];
  ASSERT_EQ(Named("IPE200", '-'), 0);
  EXPECT_NEAR(Values()[DWQB_V_IY], Iz, 1e-6 * Iy);
  EXPECT_NEAR(Values()[DWQB_V_IZ], Iy, 1e-6 * Iy);
  // Back to the first: the cached profile values are taken over.
  int runs = Querschnittswerte.analysis_runs;
  // This request equals the first of the test and still costs a run, because the mirrored one has
  // taken its place: the cache of section results answers only a repetition of the latest request.
  ASSERT_EQ(Named("IPE200"), 0);
  EXPECT_EQ(Querschnittswerte.analysis_runs, runs + 1);
  EXPECT_NEAR(Values()[DWQB_V_IY], Iy, 1e-6 * Iy);
}

TEST_F(QuerschnittswerteCatalogueTest, FlatBarFromTheFileIsGivenValues) {
  // Height 1 (value 0), width 10 (value 1): Iy = 10/12, Iz = 1000/12.
  ASSERT_EQ(Named("FL100X10", ' ', SECTION_KIND_PLAIN), 0);
  // A flat bar from the file is handled like one given by code 11, with the same change from the
  // plain to the resultant kind.
  EXPECT_EQ(Get_Querschnittswerte_Section_Kind(), (uint32_t)SECTION_KIND_RESULTANT);
  EXPECT_NEAR(Values()[DWQB_V_A], 10, 1e-5);
  EXPECT_NEAR(Values()[DWQB_V_IY], 10 / 12.0, 1e-5);
  EXPECT_NEAR(Values()[DWQB_V_IZ], 1000 / 12.0, 1e-4);
  // Mirrored: width and height exchanged.
  ASSERT_EQ(Named("FL100X10", '-', SECTION_KIND_PLAIN), 0);
  EXPECT_NEAR(Values()[DWQB_V_IY], 1000 / 12.0, 1e-4);
  EXPECT_NEAR(Values()[DWQB_V_IZ], 10 / 12.0, 1e-5);
}

// ---------------------------------------------------------------- imported sections

// "Sektan.EIN" beside the position's files.
class QuerschnittswerteImportTest : public QuerschnittswerteTest {
protected:
  // The base path is kept as a string of its own, since the next call replaces it. From then on
  // the file that Import writes into the temporary directory is the one Open_Sektan_EIN_File
  // finds.
  void SetUp() override {
    QuerschnittswerteTest::SetUp();
    saved_base_ = Get_Base_Path();
    Set_Base_Path((dir_.path() + "/").c_str());
  }
  void TearDown() override {
    Set_Base_Path(saved_base_.c_str());
    QuerschnittswerteTest::TearDown();
  }
  // The key of an imported section is its number: every new file content
  // needs a fresh computation.
  int Import(const std::string &content, int number) {
    // Writes the content, opens it through the program's own function and requests the section. A
    // failed write gives -1 and a failed opening -2, so trouble with the files cannot be taken for
    // a result of the calculation such as 0 or 99.
    Invalidate_Querschnittswerte_Cache();
    if (!Write_File_Bytes(dir_.file("Sektan.EIN"), content)) return -1;
    FILE *file = Open_Sektan_EIN_File("r");
    if (!file) return -2;
    // Four blanks, "#Q", six digits and 28 blanks make the usual 40 characters, and the 41st byte
    // is for the terminator. The number has to have leading zeros to match the tag in the file: 2
    // becomes #Q000002.
    char text[41];
    snprintf(text, sizeof(text), "    #Q%06d%-28s", number, "");
    Section_Request r = Request(99);
    int result = Calc_Querschnittswerte_Plain(&r, text, nullptr, SECTION_KIND_PRINCIPAL, file);
    fclose(file);
    return result;
  }
  // A straight chain of nodes 1 cm apart along y, walls 1 cm thick.
  static std::string Chain(int number, int nodes, int lines) {
    // Adding 1000000 and cutting off the first digit pads the number with zeros: 5 gives 1000005
    // and then 000005. Line i runs from node i to node i + 1, so a complete chain has one line
    // fewer than nodes.
    std::string s = "    #Q" + std::to_string(1000000 + number).substr(1) + "\n 7\n'Kette'\n";
    s += " " + std::to_string(nodes) + "\n";
    for (int i = 0; i < nodes; i++)
      s += " " + std::to_string(i + 1) + " " + std::to_string(i) + " 0\n";
    s += " " + std::to_string(lines) + "\n";
    for (int i = 0; i < lines; i++)
      s += " " + std::to_string(i + 1) + " " + std::to_string(i + 1) + " " + std::to_string(i + 2) +
           " 1.0\n";
    return s;
  }
  Temp_Dir dir_;
  std::string saved_base_;
};

// The first block is a decoy: reading it in place of the second would give a wall of length 5
// along z. The second uses node numbers 11 and 12 and line number 7, so that numbers cannot be
// confused with positions in the list.
const char *kSektan = "    #Q000001\n"
                      " 1\n"
                      "'Anderer'\n"
                      " 2\n"
                      " 1 0 0\n"
                      " 2 0 5\n"
                      " 1\n"
                      " 1 1 2 1\n"
                      "    #Q000002\n"
                      " 4 0\n"
                      "'Blech 100x10'\n"
                      " 2\n"
                      " 11 0.0 0.0\n"
                      " 12 10.0 0.0\n"
                      " 1\n"
                      " 7 11 12 1.0\n";

TEST_F(QuerschnittswerteImportTest, BlockIsReadBehindItsTagAndNotCentred) {
  ASSERT_EQ(Import(kSektan, 2), 0);
  const DWQB_Model_Table &t = DWQB_Model_State.section.table;
  EXPECT_STREQ(t.name, "Blech 100x10");
  // The first two identification numbers are those of the line behind the tag, "4 0".
  EXPECT_EQ(t.ident[0], 4);
  EXPECT_EQ(t.ident[1], 0);
  EXPECT_EQ(t.ident[2], 0);
  // A wall 10 x 1 from (0, 0) to (10, 0), where the file puts it.
  EXPECT_NEAR(Values()[DWQB_V_A], 10.0, 1e-9);
  // The centroid stays at y = 5, the middle between the nodes at 0 and 10. Parametric and
  // catalogue sections would be moved to the origin instead.
  EXPECT_NEAR(Values()[DWQB_V_YC], 5.0, 1e-9);
  EXPECT_NEAR(Values()[DWQB_V_ZC], 0.0, 1e-9);
  EXPECT_NEAR(Values()[DWQB_V_IZ], 1000 / 12.0, 1e-6);
  EXPECT_NEAR(Values()[DWQB_V_IY], 10 / 12.0, 1e-6);
  ASSERT_NE(Find_DWQB_Line(7), nullptr);
  EXPECT_EQ(Find_DWQB_Line(7)->start->id, 11);
  EXPECT_EQ(Get_Querschnittswerte_Section_Kind(), (uint32_t)SECTION_KIND_PRINCIPAL);
}

TEST_F(QuerschnittswerteImportTest, HundredNodesAreReadAndOneMoreIsRefused) {
  // 99 walls of 1 x 1 make an area of 99, which shows that the chain was read to its last node.
  ASSERT_EQ(Import(Chain(5, 100, 99), 5), 0);
  EXPECT_NEAR(Values()[DWQB_V_A], 99.0, 1e-9);

  testing::internal::CaptureStdout();
  int result = Import(Chain(5, 101, 100), 5);
  fflush(stdout);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(result, 99);
  EXPECT_EQ(Get_Querschnittswerte_Section_Kind(), 0u);
  EXPECT_NE(out.find("Knoten"), std::string::npos) << out;

  testing::internal::CaptureStdout();
  // 101 lines on just three nodes: the message names the lines, so the count is refused before the
  // missing nodes become the reason.
  result = Import(Chain(6, 3, 101), 6);
  fflush(stdout);
  out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(result, 99);
  EXPECT_NE(out.find("Linien"), std::string::npos) << out;
}

TEST_F(QuerschnittswerteImportTest, UnreadableBlocksAreRefused) {
  // A line to node 9, which the block does not have.
  std::string missing = "    #Q000003\n 1\n'x'\n 2\n 1 0 0\n 2 5 0\n 1\n 1 1 9 1.0\n";
  EXPECT_EQ(Import(missing, 3), 99);
  EXPECT_EQ(Get_Querschnittswerte_Section_Kind(), 0u);
  // A node line without its coordinates.
  std::string broken = "    #Q000003\n 1\n'x'\n 2\n 1 0 0\n 2\n 1\n 1 1 2 1.0\n";
  // The reader must not fetch the missing coordinates from the following lines. If it did, " 1"
  // and the next number would pass as a position and the rest of the block would shift.
  EXPECT_EQ(Import(broken, 3), 99);
  // No such section in the file.
  EXPECT_EQ(Import(kSektan, 8), 99);
  // No exchange file.
  Section_Request r = Request(99);
  std::string text = "    #Q000002" + std::string(28, ' ');
  EXPECT_EQ(
      Calc_Querschnittswerte_Plain(&r, text.c_str(), nullptr, SECTION_KIND_PRINCIPAL, nullptr), 99);
  EXPECT_EQ(Get_Querschnittswerte_Section_Kind(), 0u);
}

TEST_F(QuerschnittswerteImportTest, DetailedRecordsAndGivenValuesNeedSektan) {
  // Wall thicknesses 1 and 2 at the ends, given IT 3.5 and Iw 40.
  const std::string block = "    #Q000004\n 4 1\n'Keil'\n 2\n 1 0 0\n 2 10 0\n 1\n 1 1 2 1.0\n"
                            " 1\n 0 0 0 0 1.0 2.0 0 0 0 0 0 0 0\n 12 3.5 40.0\n";
  int32_t was_enabled = Is_QImport_Enabled();
  Temp_Dir exec;
  Scoped_Env exec_env("EXEC", exec.path().c_str());
  // Forgets what was found out about the installation before EXEC was changed. With the empty
  // directory in its place the first import has to do without Sektan.
  Reset_QImport_Switches();
  // Without Sektan installed the block ends after the lines.
  ASSERT_EQ(Import(block, 4), 0);
  // Only the line's own thickness of 1 counts here: A = 10·1 and IT = 10·1³/3. The detailed row
  // and the given values further down in the block are ignored without an error.
  EXPECT_NEAR(Values()[DWQB_V_A], 10.0, 1e-9);
  EXPECT_NEAR(Values()[DWQB_V_IT], 10.0 / 3, 1e-6);

  ASSERT_EQ(mkdir((exec.path() + "/Sektan").c_str(), 0755), 0);
  // For the availability check it is enough that both files exist in the Sektan directory; their
  // content is a single letter.
  ASSERT_TRUE(Write_File_Bytes(exec.file("Sektan/Vexa.EXE"), "x"));
  ASSERT_TRUE(Write_File_Bytes(exec.file("Sektan/Fasrin.exe"), "x"));
  Enable_QImport();
  Set_DWQB_Extended_Mode(1);
  ASSERT_EQ(Is_Sektan_Available(), 1);
  ASSERT_EQ(Import(block, 4), 0);
  // The thickness now grows from 1 to 2, so A = 10·1.5 = 15. IT and Iw are the numbers of the last
  // row and no longer follow from the geometry.
  EXPECT_NEAR(Values()[DWQB_V_A], 15.0, 1e-6);
  EXPECT_NEAR(Values()[DWQB_V_IT], 3.5, 1e-9);
  EXPECT_NEAR(Values()[DWQB_V_IW], 40.0, 1e-9);
  const DWQB_Line *line = Find_DWQB_Line(1);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->t1, 1.0);
  EXPECT_EQ(line->t2, 2.0);

  Reset_QImport_Switches();
  if (was_enabled) Enable_QImport();
}

// The list's texts written by the exchange-file writer under a settable name
// and read back by a descriptor of an imported section: one wall from
// (0, -10) to (0, 10), 2 thick: A = 20 * 2, I_y = 2 * 20^3 / 12, I_z = 20 * 2^3 / 12.
TEST_F(QuerschnittswerteImportTest, WrittenExchangeFileIsReadUnderItsSettableName) {
  Scoped_Env exec_env("EXEC", nullptr);
  auto add = [](int kind, const char *name, const char *text) {
    // The text gets a buffer of its own, which is handed over with the section and not freed here.
    // The length counts the terminator, hence the + 1, and the name is padded or cut to exactly 24
    // characters.
    QImport_Section *s = New_QImport_Section();
    s->kind = kind;
    snprintf(s->name, sizeof s->name, "%-24.24s", name);
    s->length = (int32_t)strlen(text) + 1;
    s->text = static_cast<char *>(malloc(s->length));
    memcpy(s->text, text, s->length);
    return s;
  };
  // A block cut short by a row without its z ends with " -1".
  QImport_Section *cut = add(1, "Kurz", "\nNODES 2\n 1 0 0\n 2 10\nLINES 1\n 1 1 2 1.0\n");
  QImport_Section *wall =
      add(1, "Wand", "\nNODES 2\n 1 0 -10\n 2 0 10\nLINES 1\n 1 1 2 2.0\nVALUES\n.A__40\n");
  ASSERT_NE(Set_Sektan_EIN_Name("Wand.EIN"), nullptr);
  ASSERT_EQ(Write_Sektan_EIN_File(), 0);
  // The writer numbers the blocks by their place in the list. "Kurz" was added first and takes
  // number 1, so "Wand" has to appear as #Q000002.
  std::string written = Read_File_Bytes(dir_.file("Wand.EIN"));
  EXPECT_NE(written.find("\n#Q000002\n 1 0 /\n 'Wand                    ' /\n"), std::string::npos)
      << written;

  Section_Descriptor d;
  Init_Section_Descriptor(&d);
  d.type = SECTION_TYPE_IMPORTED;
  d.section = wall;
  Invalidate_Querschnittswerte_Cache();
  // The descriptor function reports success as 1 and failure as 0, the reverse of
  // Calc_Querschnittswerte, where 0 means success.
  ASSERT_EQ(Calc_Section_Descriptor_Values(&d, 0.0, nullptr, SECTION_KIND_PLAIN), 1);
  EXPECT_NEAR(Values()[DWQB_V_A], 40.0, 1e-9);
  EXPECT_NEAR(Values()[DWQB_V_IY], 1333.3333, 1e-3);
  EXPECT_NEAR(Values()[DWQB_V_IZ], 13.3333, 1e-3);
  EXPECT_NEAR(Values()[DWQB_V_YC], 0.0, 1e-9);
  EXPECT_NEAR(Values()[DWQB_V_ZC], 0.0, 1e-9);
  EXPECT_STREQ(DWQB_Model_State.section.table.name, "Wand                    ");
  EXPECT_EQ(Get_Querschnittswerte_Section_Kind(), (uint32_t)SECTION_KIND_PLAIN);

  // The block cut short cannot be read.
  d.section = cut;
  // Needed because the requests in this test concern the same file; each result below must come
  // from reading it again.
  Invalidate_Querschnittswerte_Cache();
  EXPECT_EQ(Calc_Section_Descriptor_Values(&d, 0.0, nullptr, SECTION_KIND_PLAIN), 0);
  EXPECT_EQ(Get_Querschnittswerte_Section_Kind(), 0u);

  // Under the old name there is no file.
  Set_Sektan_EIN_Name("Sektan.EIN");
  d.section = wall;
  Invalidate_Querschnittswerte_Cache();
  EXPECT_EQ(Calc_Section_Descriptor_Values(&d, 0.0, nullptr, SECTION_KIND_PLAIN), 0);
  while (QImport_First != nullptr) Delete_QImport_Section(QImport_First);
}

// With Sektan installed the writer adds the detailed line rows and the given
// values, and the section values take them: a wall 10 long growing from 1 to
// 3 thick (A = 20), the torsion constant 5.5 and the warping constant 7.25.
TEST_F(QuerschnittswerteImportTest, WrittenDetailedRowsAndGivenValuesAreRead) {
  int32_t was_enabled = Is_QImport_Enabled();
  Temp_Dir exec;
  // The installation has to be complete before the switches are reset and the import enabled, and
  // all of that before the file is written: the writer itself decides by it whether the detailed
  // rows go in.
  ASSERT_EQ(mkdir((exec.path() + "/Sektan").c_str(), 0755), 0);
  ASSERT_TRUE(Write_File_Bytes(exec.file("Sektan/Vexa.EXE"), "x"));
  ASSERT_TRUE(Write_File_Bytes(exec.file("Sektan/Fasrin.exe"), "x"));
  Scoped_Env exec_env("EXEC", exec.path().c_str());
  Reset_QImport_Switches();
  Enable_QImport();
  const char text[] = "\nNODES 2\n 1 0 0\n 2 10 0\nLINES 1\n 1 1 2 2.0\nNEWLINES\n"
                      " 1 1 2 0 0 1 3 0 0 0 0 0 0 0 0 0 0\nFEMVALUES\n 2 5.5 7.25\n";
  QImport_Section *s = New_QImport_Section();
  s->kind = 1;
  snprintf(s->name, sizeof s->name, "%-24.24s", "Keil");
  s->length = (int32_t)sizeof(text);
  s->text = static_cast<char *>(malloc(s->length));
  memcpy(s->text, text, s->length);
  ASSERT_EQ(Write_Sektan_EIN_File(), 0);

  Section_Descriptor d;
  Init_Section_Descriptor(&d);
  d.type = SECTION_TYPE_IMPORTED;
  d.section = s;
  Invalidate_Querschnittswerte_Cache();
  ASSERT_EQ(Calc_Section_Descriptor_Values(&d, 0.0, nullptr, SECTION_KIND_PLAIN), 1)
      << Read_File_Bytes(dir_.file("Sektan.EIN"));
  EXPECT_NEAR(Values()[DWQB_V_A], 20.0, 1e-6);
  EXPECT_NEAR(Values()[DWQB_V_IT], 5.5, 1e-9);
  EXPECT_NEAR(Values()[DWQB_V_IW], 7.25, 1e-9);
  // The area alone does not prove that the detailed row was used: the plain thickness 2 gives 10·2
  // = 20 just like the mean of 1 and 3. The two end thicknesses tell them apart.
  const DWQB_Line *line = Find_DWQB_Line(1);
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->t1, 1.0);
  EXPECT_EQ(line->t2, 3.0);

  while (QImport_First != nullptr) Delete_QImport_Section(QImport_First);
  Reset_QImport_Switches();
  if (was_enabled) Enable_QImport();
}

// A number that is not finite (or beyond the range of its field) makes its
// line unreadable: the block is refused before the model sees it.
TEST_F(QuerschnittswerteImportTest, NonFiniteNumbersAreRefused) {
  const std::string head = "    #Q000009\n 1\n'x'\n 2\n";
  const std::string lines[] = {
      head + " 1 nan 0\n 2 5 0\n 1\n 1 1 2 1.0\n",
      head + " 1 0 0\n 2 5 -inf\n 1\n 1 1 2 1.0\n",
      head + " 1 1e39 0\n 2 5 0\n 1\n 1 1 2 1.0\n", // beyond a float
      head + " 1 0 0\n 2 5 0\n 1\n 1 1 2 nan\n",
  };
  for (const std::string &block : lines) {
    EXPECT_EQ(Import(block, 9), 99) << block;
    EXPECT_EQ(Get_Querschnittswerte_Section_Kind(), 0u) << block;
  }
  // The counterpart to the refused blocks: the same head with ordinary numbers is accepted and
  // gives 5·1 = 5. So the refusals above come from the number and not from the form of the block.
  EXPECT_EQ(Import(head + " 1 0 0\n 2 5 0\n 1\n 1 1 2 1.0\n", 9), 0);
  EXPECT_NEAR(Values()[DWQB_V_A], 5.0, 1e-9);

  // The detailed records and the given values, read when Sektan is there.
  int32_t was_enabled = Is_QImport_Enabled();
  Temp_Dir exec;
  Scoped_Env exec_env("EXEC", exec.path().c_str());
  ASSERT_EQ(mkdir((exec.path() + "/Sektan").c_str(), 0755), 0);
  ASSERT_TRUE(Write_File_Bytes(exec.file("Sektan/Vexa.EXE"), "x"));
  ASSERT_TRUE(Write_File_Bytes(exec.file("Sektan/Fasrin.exe"), "x"));
  Reset_QImport_Switches();
  Enable_QImport();
  Set_DWQB_Extended_Mode(1);
  const std::string detailed =
      "    #Q000010\n 4 1\n'Keil'\n 2\n 1 0 0\n 2 10 0\n 1\n 1 1 2 1.0\n 1\n";
  // The first block has the bad number in the detailed row, the second in the given values; the
  // third is the same block with finite numbers throughout and passes.
  EXPECT_EQ(Import(detailed + " 0 0 0 0 1.0 2.0 nan 0 0 0 0 0 0\n 0\n", 10), 99);
  EXPECT_EQ(Import(detailed + " 0 0 0 0 1.0 2.0 0 0 0 0 0 0 0\n 12 inf 40.0\n", 10), 99);
  EXPECT_EQ(Import(detailed + " 0 0 0 0 1.0 2.0 0 0 0 0 0 0 0\n 12 3.5 40.0\n", 10), 0);
  EXPECT_NEAR(Values()[DWQB_V_IT], 3.5, 1e-9);
  Reset_QImport_Switches();
  if (was_enabled) Enable_QImport();
}

// With the profile manager in use the catalogue's own outline is the model;
// its section values agree with those the catalogue publishes.
class QuerschnittswerteManagerTest : public QuerschnittswerteTest {
protected:
  void SetUp() override {
    QuerschnittswerteTest::SetUp();
    qimport_ = Is_QImport_Enabled();
    ASSERT_TRUE(Write_File_Bytes(exec_.file("Kurlo.exe"), "x"));
    chmod(exec_.file("Kurlo.exe").c_str(), 0755);
    Reset_Profile_Catalogue_State();
    Clear_Profil_Cache();
    Open_Profile_Catalogue(nullptr);
  }
  void TearDown() override {
    Reset_Profile_Catalogue_State();
    Clear_Profil_Cache();
    // The switches are reset only if the import was off at the start, so a test run that had it
    // enabled keeps it.
    if (!qimport_) Reset_QImport_Switches();
    QuerschnittswerteTest::TearDown();
  }
  // The request of a named profile; the catalogue's values into p.
  int Named(const char *name, float *p, char mirror = ' ') {
    // The array p needs room for 35 floats. It stays filled after the call, so the tests can
    // compare the computed section with the figures of the very record it was requested by.
    char code[8];
    int32_t found = Get_Profil_Record(name, p, code);
    Section_Request r = Request(0, found);
    std::string text = Text(name, mirror);
    return Calc_Querschnittswerte_Plain(&r, text.c_str(), nullptr, SECTION_KIND_PRINCIPAL, nullptr);
  }
  Scoped_Env data_{"DATA", TRELIX_ENV_DIR "/DATA"};
  Temp_Dir exec_;
  Scoped_Env exec_env_{"EXEC", exec_.path().c_str()};
  int32_t qimport_ = 0;
};

TEST_F(QuerschnittswerteManagerTest, CatalogueOutlinesGiveThePublishedValues) {
  ASSERT_EQ(Is_Profile_Manager_Installed(), 1);
  struct Case {
    const char *name;
    int nodes, lines;
  } cases[] = {{"IPE200", 6, 5},      {"HE200A", 6, 5},      {"UPE200", 4, 3},
               {"1/2HE200A", 4, 3},   {"RRO100X50X5", 4, 4}, {"QRO100X100X10", 4, 4},
               {"L200X100X10", 3, 2}, {"L100X10", 3, 2}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    float p[35] = {};
    Invalidate_Querschnittswerte_Cache();
    ASSERT_EQ(Named(c.name, p), 0);
    // Without this check a record full of zeros would make the relative tolerances below zero as
    // well and say little about the outline.
    ASSERT_GT(p[4], 0.0f);
    const DWQB_Model_Table &t = DWQB_Model_State.section.table;
    EXPECT_EQ(t.node_count, c.nodes);
    EXPECT_EQ(t.line_count, c.lines);
    EXPECT_STREQ(t.name, c.name);
    EXPECT_EQ(Querschnittswerte.simplified_model, 0);
    // Area and the principal second moments (value 13 and 18).
    EXPECT_NEAR(Values()[DWQB_V_A], p[4], 1e-4 * p[4]);
    EXPECT_NEAR(Values()[DWQB_V_IU], p[13], 1e-4 * p[13]);
    EXPECT_NEAR(Values()[DWQB_V_IV], p[18], 1e-4 * p[18]);
    // Centred on the middle of the extents.
    EXPECT_NEAR(Values()[DWQB_V_YMIN] + Values()[DWQB_V_YMAX], 0.0, 1e-6);
    EXPECT_NEAR(Values()[DWQB_V_ZMIN] + Values()[DWQB_V_ZMAX], 0.0, 1e-6);
  }
}

TEST_F(QuerschnittswerteManagerTest, ShapesWithoutOutlineUseTheCentrelineModel) {
  float p[35] = {};
  ASSERT_EQ(Named("RO101.6X5", p), 0);
  // A round tube has no outline of straight plates in the catalogue, so the centreline model steps
  // in and approximates the circle by 16 lines. Its elements are of kind -1, and their ratio is
  // diameter to wall thickness: 10.16/0.5 = 20.32.
  EXPECT_EQ(Querschnittswerte.simplified_model, 1);
  EXPECT_EQ(DWQB_Model_State.section.table.line_count, 16);
  double ct, s1, s2;
  EXPECT_EQ(Get_Querschnittswerte_Element(0, &ct, &s1, &s2), -1);
  EXPECT_NEAR(ct, 10.16 / 0.5, 1e-5);
}

TEST_F(QuerschnittswerteManagerTest, MirroredCatalogueProfileSwapsItsAxes) {
  float p[35] = {};
  ASSERT_EQ(Named("UPE200", p), 0);
  const double Iy = Values()[DWQB_V_IY], Iz = Values()[DWQB_V_IZ], yc = Values()[DWQB_V_YC];
  // With a centroid close to the middle, the comparison of its position after mirroring would hold
  // for any direction of the rotation. The offset makes the sign of the mapping visible: (yc, 0)
  // must become (0, yc).
  ASSERT_GT(std::fabs(yc), 0.1); // the channel's centroid is off the middle
  ASSERT_EQ(Named("UPE200", p, '-'), 0);
  EXPECT_NEAR(Values()[DWQB_V_IY], Iz, 1e-6 * Iy);
  EXPECT_NEAR(Values()[DWQB_V_IZ], Iy, 1e-6 * Iy);
  // y' = -z, z' = y about the centre of the extents.
  EXPECT_NEAR(Values()[DWQB_V_ZC], yc, 1e-6);
  EXPECT_NEAR(Values()[DWQB_V_YC], 0.0, 1e-6);
}

} // namespace
