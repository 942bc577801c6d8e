#include "stahl_ec3/profile_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "common/test_util.h"
#include "material/stbmat.h"
#include "orvantextr/dwqb.h"
#include "orvantextr/stguete.h"
#include "stahl_ec3/profile_record.h"

namespace {

const double kPi = 3.14159265358979323846;

Profile_Record Make_Profile(int32_t type, double h, double t_w, double b_fo, double t_fo,
                            double b_fu, double t_fu) {
  Profile_Record p;
  memset(&p, 0, sizeof(p));
  Init_Profile_Record(&p);
  p.profile_class = 0;
  p.type = type;
  p.h = h, p.t_w = t_w, p.b_fo = b_fo, p.t_fo = t_fo, p.b_fu = b_fu, p.t_fu = t_fu;
  p.rolled = 0;
  return p;
}

struct ProfileModelTest : ::testing::Test {
  void SetUp() override { Set_Plastic_Moduli_Switch(0); }
  void TearDown() override { Set_Plastic_Moduli_Switch(0); }
};

int Count_Lines(void) {
  int n = 0;
  while (Find_DWQB_Line(n + 1) != nullptr && Find_DWQB_Line(n + 1)->start != nullptr) n++;
  return n;
}

TEST_F(ProfileModelTest, StockyFlatTakesClosedFormAndSlenderFlatTheModel) {
  Set_Plastic_Moduli_Switch(1);
  Profile_Record p = Make_Profile(1, 50, 10, 0, 0, 0, 0);
  p.rolled = 1;
  EXPECT_EQ(0, Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr));
  EXPECT_NEAR(p.A, 500, 1e-9);
  EXPECT_NEAR(p.z_s, 25, 1e-9);
  EXPECT_NEAR(p.y_s, -5, 1e-9);
  EXPECT_NEAR(p.I_y, 104166.67, 0.01);
  EXPECT_NEAR(p.I_z, 4166.67, 0.01);
  EXPECT_NEAR(p.W_pl_y, 6250, 1e-9);
  EXPECT_NEAR(p.W_pl_z, 1250, 1e-9);
  // Saint-Venant torsion of a 5:1 rectangle: beta = 0.291 (table), I_T = beta h t^3.
  EXPECT_NEAR(p.I_T, 0.291 * 50 * 1000, 0.005 * 14550);

  // 51 x 10 is beyond the stocky ratio: the values come from the line model.
  Profile_Record q = Make_Profile(1, 51, 10, 0, 0, 0, 0);
  q.rolled = 1;
  EXPECT_EQ(0, Calc_Profile_Section_Values(&q, nullptr, nullptr, 0, 0, nullptr));
  EXPECT_NEAR(q.A, 510, 0.01);
  EXPECT_NEAR(q.z_s, 25.5, 1e-6);
  EXPECT_NEAR(q.y_s, -5, 1e-6);
  EXPECT_NEAR(q.I_y, 10 * 51.0 * 51 * 51 / 12, 0.5);
  EXPECT_NEAR(q.W_pl_y, 51.0 * 51 * 10 / 4, 0.005 * 6502.5);
}

TEST_F(ProfileModelTest, RoundBarClosedForm) {
  Set_Plastic_Moduli_Switch(1);
  Profile_Record p = Make_Profile(2, 300, 0, 0, 0, 0, 0);
  p.rolled = 1;
  EXPECT_EQ(0, Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr));
  EXPECT_NEAR(p.A, 70685.83, 0.01);
  EXPECT_NEAR(p.y_s, -150, 1e-9);
  EXPECT_NEAR(p.z_s, 150, 1e-9);
  EXPECT_NEAR(p.I_y, 397607820.2, 0.1);
  EXPECT_NEAR(p.I_z, 397607820.2, 0.1);
  EXPECT_NEAR(p.I_T, 795215640.4, 0.1);
  EXPECT_NEAR(p.W_pl_y, 4500000, 1e-6);
  EXPECT_NEAR(p.W_pl_z, 4500000, 1e-6);
}

// Welded I 300 x 150, web 7, flanges 10: the model's values against the
// formulas of three rectangles; the plastic switch decides the moduli.
TEST_F(ProfileModelTest, WeldedIProfileAgainstClosedFormsAndPlasticSwitch) {
  const double h = 300, b = 150, tw = 7, tf = 10, hw = h - 2 * tf;
  const double A = 2 * b * tf + hw * tw;
  const double Iy = (b * h * h * h - (b - tw) * hw * hw * hw) / 12;
  const double Iz = (2 * tf * b * b * b + hw * tw * tw * tw) / 12;
  const double Wply = b * tf * (h - tf) + tw * hw * hw / 4;
  const double Wplz = 2 * tf * b * b / 4 + hw * tw * tw / 4;
  Profile_Record p = Make_Profile(4, h, tw, b, tf, b, tf);
  p.a_o = p.a_u = 5;
  EXPECT_EQ(0, Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr));
  EXPECT_NEAR(p.A, A, 0.002 * A);
  EXPECT_NEAR(p.y_s, -75, 1e-6);
  EXPECT_NEAR(p.z_s, 150, 1e-6);
  EXPECT_NEAR(p.I_y, Iy, 0.005 * Iy);
  EXPECT_NEAR(p.I_z, Iz, 0.005 * Iz);
  EXPECT_NEAR(p.I_yz, 0, 1e-6);
  EXPECT_NEAR(p.y_M, 0, 1e-6);
  EXPECT_NEAR(p.z_M, 0, 1e-6);
  EXPECT_EQ(0.0, p.W_pl_y);
  EXPECT_EQ(0.0, p.W_pl_z);
  // Welded: no roots on any line, whatever the weld throats.
  for (int id = 1; id <= 5; id++) {
    const DWQB_Line *line = Find_DWQB_Line(id);
    ASSERT_NE(nullptr, line);
    for (int k = 0; k < 4; k++) EXPECT_EQ(0.0, line->fillet[k]) << id;
  }

  Set_Plastic_Moduli_Switch(1);
  EXPECT_EQ(0, Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr));
  EXPECT_NEAR(p.W_pl_y, Wply, 0.01 * Wply);
  EXPECT_NEAR(p.W_pl_z, Wplz, 0.01 * Wplz);
}

// Rolled I 300 x 150, web 10, flanges 13. The classic model has no fillets:
// its torsion constant is the plain sum of L t^3 / 3 (flanges b, web h - t_f),
// scaled by 1.3 for the fillets only when a root radius exceeds every plate.
TEST_F(ProfileModelTest, ClassicModelScalesTorsionForRootsAboveThickness) {
  const double plain = (2 * 150 * 13.0 * 13 * 13 + (300 - 13) * 10.0 * 10 * 10) / 3;
  struct Case {
    double r_o, r_u, factor;
  } cases[] = {{13, 13, 1.0}, {13.5, 13, 1.3}, {10, 13.5, 1.3}};
  const int32_t extended = DWQB_Model_State.extended_mode;
  for (const Case &c : cases) {
    Profile_Record p = Make_Profile(4, 300, 10, 150, 13, 150, 13);
    p.rolled = 1;
    p.r_o = c.r_o, p.r_u = c.r_u;
    // The first opening of the catalogue (record initialisation) sets the mode.
    Set_DWQB_Extended_Mode(0);
    ASSERT_EQ(0, Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr));
    EXPECT_EQ(0, Is_DWQB_General_Path());
    EXPECT_NEAR(p.I_T, c.factor * plain, 1e-6 * plain) << c.r_o << " " << c.r_u;
  }
  Set_DWQB_Extended_Mode(extended);
}

// On the general path the walls carry their root fillets: a rolled I entered
// with the dimensions of a rolled section gets the section tables' I_T (no
// factor on top), and a welded one the plain sum of its plates.
TEST_F(ProfileModelTest, GeneralPathTorsionOfRolledAndWeldedI) {
  struct Case {
    const char *name;
    double h, b, t_w, t_f, r, I_T; // mm, cm^4 of the section tables
  } cases[] = {
      {"IPE 300", 300, 150, 7.1, 10.7, 15, 20.12},
      {"HE 300 B", 300, 300, 11, 19, 27, 185.0},
      {"HE 200 M", 220, 206, 15, 25, 18, 259.4},
  };
  for (const Case &c : cases) {
    Profile_Record p = Make_Profile(5, c.h, c.t_w, c.b, c.t_f, c.b, c.t_f);
    p.rolled = 1;
    p.r_o = p.r_u = c.r;
    ASSERT_EQ(0, Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr)) << c.name;
    EXPECT_EQ(1, Is_DWQB_General_Path());
    EXPECT_NEAR(p.I_T / 1e4, c.I_T, 0.04 * c.I_T) << c.name;
  }
  Profile_Record w = Make_Profile(4, 300, 10, 150, 13, 150, 13);
  ASSERT_EQ(0, Calc_Profile_Section_Values(&w, nullptr, nullptr, 0, 0, nullptr));
  const double plain = (2 * 150 * 13.0 * 13 * 13 + (300 - 13) * 10.0 * 10 * 10) / 3;
  EXPECT_NEAR(w.I_T, plain, 1e-6 * plain);
}

// A slender flat computed by the model gets Saint-Venant's value of the
// rectangle, I_T = h t^3 / 3 (1 - 0.63 t / h), continuous with the closed form.
TEST_F(ProfileModelTest, SlenderFlatTorsionWithFreeEnds) {
  for (double h : {51.0, 100.0, 200.0}) {
    Profile_Record p = Make_Profile(1, h, 10, 0, 0, 0, 0);
    p.rolled = 1;
    ASSERT_EQ(0, Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr));
    const double expected = h * 1000 / 3 * (1 - 0.63 * 10 / h);
    EXPECT_NEAR(p.I_T, expected, 0.005 * expected) << h;
  }
}

// Warping constants of the thin-walled model: a doubly symmetric I gets
// I_z,flanges (h - t_f)^2 / 4 = t_f b^3 (h - t_f)^2 / 24; a flat, an angle and
// a tube have none.
TEST_F(ProfileModelTest, WarpingConstantOfParametricProfiles) {
  Profile_Record i = Make_Profile(4, 300, 7, 150, 10, 150, 10);
  ASSERT_EQ(0, Calc_Profile_Section_Values(&i, nullptr, nullptr, 0, 0, nullptr));
  const double Iw = 10 * 150.0 * 150 * 150 * (300 - 10) * (300 - 10) / 24;
  EXPECT_NEAR(i.I_w, Iw, 0.005 * Iw);

  Profile_Record flat = Make_Profile(1, 50, 10, 0, 0, 0, 0);
  Profile_Record angle = Make_Profile(3, 100, 10, 80, 8, 0, 0);
  Profile_Record tube = Make_Profile(9, 100, 5, 0, 0, 0, 0);
  for (Profile_Record *p : {&flat, &angle, &tube}) {
    p->I_w = 1.0;
    ASSERT_EQ(0, Calc_Profile_Section_Values(p, nullptr, nullptr, 0, 0, nullptr)) << p->type;
    EXPECT_NEAR(p->I_w, 0.0, 1e-6) << p->type;
  }
}

TEST_F(ProfileModelTest, AngleStoresSameCentroidInBothOrientations) {
  Profile_Record p = Make_Profile(3, 100, 10, 80, 8, 0, 0);
  ASSERT_EQ(0, Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr));
  Profile_Record q = p;
  ASSERT_EQ(0, Calc_Profile_Section_Values(&q, nullptr, nullptr, 1, 0, nullptr));
  EXPECT_NEAR(p.y_s, q.y_s, 1e-9);
  EXPECT_NEAR(p.A, q.A, 1e-9);
  EXPECT_NEAR(p.I_yz, -q.I_yz, 1e-6 * fabs(p.I_yz) + 1e-9);
  EXPECT_GT(fabs(p.I_yz), 1.0);
  // Mirrored model: the leg runs to the right.
  const DWQB_Line *leg = Find_DWQB_Line(1);
  ASSERT_NE(nullptr, leg);
  EXPECT_NEAR(leg->start->y, 4.0, 1e-12);
}

TEST_F(ProfileModelTest, ModelTopologyOfPartialShapes) {
  // I with no top flange: one top node, the bottom flange halves and the web.
  Profile_Record i = Make_Profile(4, 300, 7, 0, 10, 150, 10);
  Build_Profile_Section_Model(&i, nullptr, nullptr, 0, 0, nullptr);
  EXPECT_EQ(3, Count_Lines());
  const DWQB_Line *web = Find_DWQB_Line(3);
  ASSERT_NE(nullptr, web);
  EXPECT_EQ(1, web->start->id);
  EXPECT_NEAR(web->start->y, 0.0, 1e-12);
  EXPECT_NEAR(web->start->z, 0.5, 1e-12);
  EXPECT_EQ(3, web->end->id);

  // Box girder without top overhang: one top line, three bottom, two webs.
  Profile_Record box = Make_Profile(16, 500, 10, 300, 20, 300, 20);
  box.overhang_u = 50;
  Build_Profile_Section_Model(&box, nullptr, nullptr, 0, 0, nullptr);
  EXPECT_EQ(6, Count_Lines());

  // Trapezoid with equal widths: vertical webs at +-(b_fu - t_w)/2.
  Profile_Record trap = Make_Profile(17, 200, 10, 300, 12, 300, 0);
  Build_Profile_Section_Model(&trap, nullptr, nullptr, 0, 0, nullptr);
  EXPECT_EQ(3, Count_Lines());
  for (int id : {1, 3}) {
    const DWQB_Line *w = Find_DWQB_Line(id);
    ASSERT_NE(nullptr, w);
    EXPECT_NEAR(fabs(w->start->y), 14.5, 1e-9);
    EXPECT_NEAR(w->start->y, w->end->y, 1e-9);
  }
}

TEST_F(ProfileModelTest, FailuresReportTheAnalysisStatus) {
  Profile_Record none = Make_Profile(0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(1, Calc_Profile_Section_Values(&none, nullptr, nullptr, 0, 0, nullptr));
  Profile_Record rhs = Make_Profile(8, 200, 8, 100, 0, 100, 0);
  EXPECT_EQ(3, Calc_Profile_Section_Values(&rhs, nullptr, nullptr, 0, 0, nullptr));
  EXPECT_EQ(0.0, rhs.A);
}

TEST_F(ProfileModelTest, InclinedWebGeometry) {
  Profile_Record p = Make_Profile(17, 200, 10, 300, 12, 500, 0);
  double alpha = 0, T = 0, a = 0, b = 0;
  Calc_Inclined_Web_Geometry(&p, &alpha, &T, 20, &a, &b);
  EXPECT_NEAR(alpha, atan2(100.0, 200.0), 1e-12);
  EXPECT_NEAR(T, 10 / cos(alpha), 1e-12);
  EXPECT_NEAR(a, (200 + 10 - 6) * 0.5, 1e-9);
  EXPECT_NEAR(b, (500 + 20 * 0.5 - T) / 2, 1e-9);
}

// ---------------------------------------------------------------- descriptor

TEST_F(ProfileModelTest, DescriptorOfParametricIShapes) {
  Profile_Record p = Make_Profile(4, 300, 7, 200.0, 10, 200.0, 12);
  Section_Descriptor *d = Build_Profile_Section_Descriptor(&p, 0);
  ASSERT_NE(nullptr, d);
  EXPECT_EQ(12, d->type);
  double d1[10], d2[10];
  Get_Section_Descriptor_Dimensions(d, d1, d2);
  EXPECT_NEAR(d1[0], 30.0, 1e-12);
  EXPECT_NEAR(d1[4], 20.0, 1e-12);
  EXPECT_NEAR(d1[5], 20.0, 1e-12);
  EXPECT_NEAR(d1[8], 1.0, 1e-12);
  EXPECT_NEAR(d1[9], 1.2, 1e-12);
  p.t_fu = 10;
  d = Build_Profile_Section_Descriptor(&p, 0);
  ASSERT_NE(nullptr, d);
  EXPECT_EQ(0, d->type);
  Get_Section_Descriptor_Dimensions(d, d1, d2);
  EXPECT_NEAR(d1[0], 30.0, 1e-12);
  EXPECT_NEAR(d1[1], 20.0, 1e-12);
  EXPECT_NEAR(d1[3], 1.0, 1e-12);
}

TEST_F(ProfileModelTest, DescriptorOfCatalogueProfileByName) {
  Scoped_Env data("DATA", TRELIX_SOURCE_DIR "/data/env/DATA");
  Profile_Record p = Make_Profile(4, 0, 0, 0, 0, 0, 0);
  p.profile_class = 1;
  memset(p.name, ' ', 39);
  p.name[39] = '\0';
  memcpy(p.name, "  IPE360", 8);
  Section_Descriptor *d = Build_Profile_Section_Descriptor(&p, 0);
  ASSERT_NE(nullptr, d);
  EXPECT_STREQ("IPE360", d->name);
  // IPE 360 of the rolled-section tables: A = 72.7 cm2, I_y = 16270 cm4.
  const double *v = DWQB_Model_State.section.values.v;
  EXPECT_NEAR(v[DWQB_V_A], 72.7, 0.5);
  EXPECT_NEAR(v[DWQB_V_IY], 16270, 150);
  memcpy(p.name, "NOSUCH 999", 10);
  EXPECT_EQ(nullptr, Build_Profile_Section_Descriptor(&p, 0));
}

TEST_F(ProfileModelTest, UserMaterialRegistersOneGradeAndUpdatesIt) {
  Profile_Record p = Make_Profile(1, 100, 10, 0, 0, 0, 0);
  p.material.kind = STEEL_KIND_LIST;
  p.material.user_defined = 1;
  p.material.design_fy = 300;
  p.material.design_fu = 450;
  p.material.E = 210000;
  p.material.G = 81000;
  p.material.beta_w = 0.85;
  ASSERT_NE(nullptr, Build_Profile_Section_Descriptor(&p, 0));
  const int32_t id = Get_Profile_Grade_Catalogue_Id(&p.material);
  EXPECT_EQ(101 | 0x18000, id);
  const StGuete_Record *g = Get_StGuete_Record(id);
  EXPECT_EQ(300.0, g->fy_low);
  EXPECT_EQ(300.0, g->fy_high);
  EXPECT_EQ(40.0, g->t_limit);
  EXPECT_EQ(80.0, g->t_max);
  EXPECT_STREQ("frei", g->name);
  p.material.design_fy = 320;
  ASSERT_NE(nullptr, Build_Profile_Section_Descriptor(&p, 0));
  EXPECT_EQ(id, Get_Profile_Grade_Catalogue_Id(&p.material));
  EXPECT_EQ(320.0, Get_StGuete_Record(id)->fy_low);
}

TEST_F(ProfileModelTest, StressExtremes) {
  // Below the threshold nothing is built: even no profile gives 0.
  Profile_Record none = Make_Profile(0, 0, 0, 0, 0, 0, 0);
  double q[8];
  for (double &v : q) v = 0.0005;
  double smax = 7, smin = 7, tmax = 7, fourth = 7;
  EXPECT_EQ(0, Calc_Profile_Stress_Extremes(&none, q, &smax, &smin, &tmax, &fourth));
  EXPECT_EQ(0.0, smax);
  EXPECT_EQ(0.0, smin);
  EXPECT_EQ(0.0, tmax);
  EXPECT_EQ(0.0, fourth);
  q[0] = 1;
  EXPECT_EQ(1, Calc_Profile_Stress_Extremes(&none, q, &smax, &smin, &tmax, &fourth));
}

} // namespace
