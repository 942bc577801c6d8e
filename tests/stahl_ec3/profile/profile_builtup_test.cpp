// Built-up sections: the limits of points and stiffeners, the printed
// net-section values against hand-computed ones and golden documents, and
// the stresses at the points of a flat against N/A + M z/I by hand.
#include "stahl_ec3/profile/profile_builtup.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "common/test_util.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_model.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"
#include "tests/stahl_ec3/common/profile_fixture.h"

namespace {

class BuiltUpTest : public Oli_Writer_Test {
protected:
  void SetUp() override {
    Oli_Writer_Test::SetUp();
    Set_OLI_Indent(0);
    saved_prefix = Line_Prefix;
    Line_Prefix[0] = 0;
    Set_Plastic_Moduli_Switch(0);
    section.reset(new Built_Up_Section);
    memset(section.get(), 0x5A, sizeof(Built_Up_Section));
    Init_Built_Up_Section(section.get());
  }
  void TearDown() override {
    Oli_Writer_Test::TearDown();
    snprintf(Line_Prefix, sizeof Line_Prefix, "%s", saved_prefix.c_str());
    Set_Plastic_Moduli_Switch(0);
  }
  void Add_Point(int32_t number, int32_t flags, double y, double z) {
    Section_Stress_Point &p = section->points[section->point_count++];
    p.number = number;
    p.plate_flags = flags;
    p.y = y;
    p.z = z;
  }
  std::string Red_Line(const char *text) {
    return std::string(text) + " " + Verdict_Red_Mark() + "\n";
  }

  std::unique_ptr<Built_Up_Section> section;
  std::string saved_prefix;
};

Profile_Record Parametric(int type, double h, double t_w, double b_fo, double t_fo) {
  return Parametric_Profile(type, h, t_w, b_fo, t_fo, b_fo, t_fo);
}

TEST(FlangeOutstand, HalfTheNarrowerFlangeLessTheWeb) {
  struct Case {
    double b_fo, b_fu, t_w, outstand;
  } cases[] = {{150, 170, 7, 71.5}, {180, 170, 7, 81.5}, {150, 0, 8, 0.0}, {5, 5, 7, 0.0}};
  for (const Case &c : cases) {
    Profile_Record p = Parametric(PROFILE_TYPE_I, 300, c.t_w, c.b_fo, 10);
    p.b_fu = c.b_fu;
    EXPECT_DOUBLE_EQ(c.outstand, Calc_Flange_Outstand(&p)) << c.b_fo << " " << c.b_fu;
  }
  EXPECT_EQ(0.0, Calc_Flange_Outstand(nullptr));
}

// 49 points are prepared, the 50th is refused before anything is computed.
TEST_F(BuiltUpTest, PointLimit) {
  section->base_profile = Parametric(PROFILE_TYPE_FLAT, 300, 7, 0, 0);
  for (int k = 0; k < 49; k++) Add_Point(k + 1, STRESS_POINT_WEB, 0, 6.0 * k);
  ASSERT_EQ(0, Calc_Built_Up_Section_Stresses(section.get(), nullptr, stream));
  EXPECT_EQ("", Text());
  EXPECT_EQ(1, section->points[48].line_id);
  EXPECT_EQ(1, Built_Up_Stress_Points[48].line_id);
  EXPECT_NEAR(28.8, Built_Up_Stress_Points[48].z, 1e-12);

  Add_Point(50, STRESS_POINT_WEB, 0, 294);
  section->base_profile.A = 1.0;
  EXPECT_EQ(1, Calc_Built_Up_Section_Stresses(section.get(), nullptr, stream));
  EXPECT_EQ(Red_Line("max. Anzahl Spannungspunkte überschritten"), Text());
  EXPECT_EQ(1.0, section->base_profile.A);
}

// 199 stiffeners on a plate are prepared, 200 on any plate are refused.
TEST_F(BuiltUpTest, StiffenerLimit) {
  section->base_profile = Parametric(PROFILE_TYPE_I, 2200, 10, 200, 20);
  for (int plate = 0; plate < 3; plate++)
    for (int k = 0; k < 200; k++) section->plates[plate].spacings[k] = plate == 0 ? 10 : 0.4;
  section->plates[0].count = 199;
  section->plates[1].count = 199;
  ASSERT_EQ(0, Calc_Built_Up_Section_Stresses(section.get(), nullptr, stream));
  EXPECT_EQ("", Text());
  for (int plate = 0; plate < 3; plate++) {
    Restart();
    section->plates[plate].count = 200;
    EXPECT_EQ(1, Calc_Built_Up_Section_Stresses(section.get(), nullptr, stream)) << plate;
    EXPECT_EQ(Red_Line("max. Anzahl Steifen überschritten"), Text()) << plate;
    section->plates[plate].count = 0;
  }
}

// The printed values take the same model: counts beyond the arrays build no
// model, so the print fails instead of reading past them.
TEST_F(BuiltUpTest, PrintRefusesCountsBeyondTheArrays) {
  Profile_Record profile = Parametric(PROFILE_TYPE_I, 300, 7, 150, 10);
  for (int32_t count : {200, 1000, -1}) {
    Restart();
    section->plates[2].count = count;
    EXPECT_EQ(1, Print_Section_Values(section.get(), &profile, stream, 1, 0)) << count;
    EXPECT_EQ(Red_Line("Querschnittswerte nicht ermittelbar"), Text()) << count;
    EXPECT_EQ(0.0, profile.A);
  }
  // Without a document the failure is silent.
  EXPECT_EQ(1, Print_Section_Values(section.get(), &profile, nullptr, 1, 0));
}

// A point in a hole lies on no line: the net section cannot be prepared.
TEST_F(BuiltUpTest, PointInHoleFailsThePreparation) {
  section->base_profile = Parametric(PROFILE_TYPE_FLAT, 300, 7, 0, 0);
  section->plates[0].count = 2;
  section->plates[0].spacings[0] = 60;
  section->plates[0].spacings[1] = 100;
  section->holes[0].widths[0] = 20;
  section->holes[0].positions[0] = 40;
  Add_Point(1, STRESS_POINT_WEB, 0, 20);
  Add_Point(2, STRESS_POINT_WEB, 0, 35);
  EXPECT_EQ(1, Calc_Built_Up_Section_Stresses(section.get(), nullptr, stream));
  EXPECT_EQ(Red_Line("Querschnittswerte nicht ermittelbar"), Text());
  // Taking no part, the point is no obstacle.
  Restart();
  section->points[1].number = -1;
  EXPECT_EQ(0, Calc_Built_Up_Section_Stresses(section.get(), nullptr, stream));
  EXPECT_EQ("", Text());
  EXPECT_NEAR(280 * 7, section->base_profile.A, 1e-6);
}

// Flat 300 x 7: A = 2100 mm², I_y = 7 * 300³ / 12, z_s = 150. Under N and
// M_y the normal stress is N/A + M_y (z - z_s) / I_y; V_z gives 1.5 V/A at
// mid-depth and nothing at the edges.
TEST_F(BuiltUpTest, StressesOfFlatByHand) {
  section->base_profile = Parametric(PROFILE_TYPE_FLAT, 300, 7, 0, 0);
  Add_Point(1, STRESS_POINT_WEB, 0, 0);
  Add_Point(2, STRESS_POINT_WEB, 0, 150);
  Add_Point(3, STRESS_POINT_WEB, 0, 300);
  Add_Point(-1, STRESS_POINT_WEB, 0, 100);
  section->points[3].sigma = 99;
  ASSERT_EQ(0, Calc_Built_Up_Section_Stresses(section.get(), nullptr, stream));
  // The preparation clears every point's stresses; the force calls then
  // leave a point that takes no part alone.
  EXPECT_EQ(0.0, section->points[3].sigma);
  section->points[3].sigma = 99;
  EXPECT_NEAR(2100, section->base_profile.A, 1e-6);
  EXPECT_NEAR(150, section->base_profile.z_s, 1e-9);
  // The slots stand alone: another section may be computed in between.
  Profile_Record other = Parametric(PROFILE_TYPE_I, 500, 10, 200, 16);
  ASSERT_EQ(0, Calc_Profile_Section_Values(&other, nullptr, nullptr, 0, 0, nullptr));

  Section_Forces f;
  Clear_Section_Forces(&f);
  f.N = 100000;  // 100 kN
  f.M_y = 1.0e7; // 10 kNm
  f.V_z = 50000; // 50 kN
  ASSERT_EQ(0, Calc_Built_Up_Section_Stresses(section.get(), &f, stream));
  const double A = 2100, I = 7 * 300.0 * 300 * 300 / 12;
  const double z[3] = {0, 150, 300}, tau[3] = {0, 1.5 * 50000 / A, 0};
  for (int i = 0; i < 3; i++) {
    const Section_Stress_Point &p = section->points[i];
    const double sigma = f.N / A + f.M_y * (z[i] - 150) / I;
    EXPECT_NEAR(sigma, p.sigma, 1e-6 * fabs(sigma) + 1e-9) << i;
    EXPECT_NEAR(tau[i], fabs(p.tau), 0.01 * tau[1]) << i;
    EXPECT_NEAR(sqrt(p.sigma * p.sigma + 3 * p.tau * p.tau), p.sigma_v, 1e-9) << i;
  }
  EXPECT_EQ(99.0, section->points[3].sigma);
  EXPECT_EQ("", Text());

  // Forces below 0.001 compute nothing: the stresses stay.
  const double kept = section->points[0].sigma;
  Clear_Section_Forces(&f);
  f.N = 0.0005;
  EXPECT_EQ(0, Calc_Built_Up_Section_Stresses(section.get(), &f, nullptr));
  EXPECT_EQ(kept, section->points[0].sigma);
  // The sixth value counts in that test only.
  f.spare = 1.0;
  EXPECT_EQ(0, Calc_Built_Up_Section_Stresses(section.get(), &f, nullptr));
  EXPECT_NEAR(0.0005 / A, section->points[0].sigma, 1e-9);
}

// Welded I 300 x 150 x 7 x 10 with a 22 mm hole 40 mm from the edge of each
// bottom flange half. By hand: A = 4960 - 440 = 4520 mm², z_s = (4960 * 150 -
// 440 * 295) / 4520 = 135.88 mm, I_y = 6575.01 cm⁴, I_z = 507.63 cm⁴; the
// holes lie symmetric about the web, so the centroid does not move across.
class BuiltUpPrintTest : public BuiltUpTest {
protected:
  void SetUp() override {
    BuiltUpTest::SetUp();
    profile = Parametric(PROFILE_TYPE_I, 300, 7, 150, 10);
    section->holes[BUILT_UP_BOTTOM_FLANGE].widths[0] = 22;
    section->holes[BUILT_UP_BOTTOM_FLANGE].positions[0] = 40;
  }
  Profile_Record profile;
};

TEST_F(BuiltUpPrintTest, NetValuesByHand) {
  ASSERT_EQ(0, Print_Section_Values(section.get(), &profile, nullptr, 1, 0));
  EXPECT_NEAR(4520, profile.A, 0.002 * 4520);
  EXPECT_NEAR(135.885, profile.z_s, 0.05);
  EXPECT_NEAR(6575.01e4, profile.I_y, 0.005 * 6575.01e4);
  EXPECT_NEAR(507.63e4, profile.I_z, 0.005 * 507.63e4);
  EXPECT_NEAR(-75, profile.y_s, 1e-9);
  // The section's own base profile takes no part.
  EXPECT_EQ(0.0, section->base_profile.A);
}

TEST_F(BuiltUpPrintTest, LevelOneOnOneLine) {
  ASSERT_EQ(0, Print_Section_Values(section.get(), &profile, stream, 1, 1));
  const std::string text = Text();
  EXPECT_EQ(0u, text.find("Querschnittswerte: A = 45.20 cm²,  z╬\\s╬r = 135.9 mm")) << text;
  EXPECT_NE(std::string::npos, text.find("y╬\\s╬r = 0.0 mm")) << text;
  // The plastic moduli are 0 with the switch off: no second line.
  EXPECT_EQ(text.size() - 1, text.find('\n')) << text;
  Expect_Golden(Bytes(), "stahl_ec3/builtup_values_level1.oli");
  // Level 0 and no document print nothing but compute alike.
  Restart();
  ASSERT_EQ(0, Print_Section_Values(section.get(), &profile, stream, 0, 1));
  EXPECT_EQ("", Bytes());
}

// Holes placed alike in both halves of both flanges and one in the web leave
// the centroid on the web: the printed shift is 0.0 whatever the width.
TEST_F(BuiltUpPrintTest, SymmetricHolesPrintNoShiftAcross) {
  section->holes[BUILT_UP_TOP_FLANGE].widths[0] = 22;
  section->holes[BUILT_UP_TOP_FLANGE].positions[0] = 33.3;
  section->holes[BUILT_UP_WEB].widths[0] = 17;
  section->holes[BUILT_UP_WEB].positions[0] = 100;
  for (double b : {150.0, 153.3, 217.7, 300.0}) {
    Restart();
    Profile_Record p = Parametric(PROFILE_TYPE_I, 300, 7.3, b, 10.7);
    ASSERT_EQ(0, Print_Section_Values(section.get(), &p, stream, 1, 0)) << b;
    EXPECT_NE(std::string::npos, Text().find(",  y╬\\s╬r = 0.0 mm,")) << b << Text();
    EXPECT_NEAR(-b / 2, p.y_s, 1e-9) << b;
  }
}

// Level 2: the underlined heading on a line of its own, the values after
// the prefix; with the plastic switch on, W_pl of the net section by hand:
// W_pl,z = 2 * 10 * 150² / 4 + 280 * 7² / 4 - 2 * 220 * 35 = 100.53 cm³,
// W_pl,y about the equal-area axis at z = 10 + 760 / 7: 501.49 cm³.
TEST_F(BuiltUpPrintTest, LevelTwoWithPlasticModuli) {
  snprintf(Line_Prefix, sizeof Line_Prefix, "%s", "> ");
  Set_Plastic_Moduli_Switch(1);
  ASSERT_EQ(0, Print_Section_Values(section.get(), &profile, stream, 2, 1));
  EXPECT_NEAR(100.53e3, profile.W_pl_z, 0.01 * 100.53e3);
  EXPECT_NEAR(501.49e3, profile.W_pl_y, 0.01 * 501.49e3);
  const std::string text = Text();
  EXPECT_EQ(0u, text.find("> ╬_Querschnittswerte\n> A = 45.20 cm²,")) << text;
  EXPECT_NE(std::string::npos, text.find("\n> W╬\\pl,y╬r = ")) << text;
  Expect_Golden(Bytes(), "stahl_ec3/builtup_values_level2.oli");
}

} // namespace

namespace {

// The section's values and points after a preparation by the section model
// itself.
std::unique_ptr<Built_Up_Section> Prepared_By_The_Model(const Built_Up_Section &given) {
  std::unique_ptr<Built_Up_Section> s(new Built_Up_Section(given));
  EXPECT_EQ(0, Calc_Profile_Section_Values(&s->base_profile, s->plates, s->holes, s->mode,
                                           s->point_count, s->points));
  return s;
}

} // namespace

// A section prepared again takes the values, points and slots of its first
// preparation, which are the section model's; the net section with the holes
// and the gross one without them do not mix, in any order, and another
// plastic moduli switch prepares anew. Gross: A = 4960 mm², W_pl,y =
// 2 * 150 * 10 * 145 + 7 * 280² / 4 = 572.2 cm³.
TEST_F(BuiltUpPrintTest, PreparedSectionsMetAgainAreThoseOfTheSectionModel) {
  section->base_profile = profile;
  Add_Point(1, STRESS_POINT_WEB, 0, 100);
  Add_Point(2, STRESS_POINT_WEB, 0, 200);
  std::unique_ptr<Built_Up_Section> variants[2] = {
      std::unique_ptr<Built_Up_Section>(new Built_Up_Section(*section)),
      std::unique_ptr<Built_Up_Section>(new Built_Up_Section(*section))};
  variants[1]->holes[BUILT_UP_BOTTOM_FLANGE].widths[0] = 0;
  const double area[2] = {4520, 4960};
  std::unique_ptr<Built_Up_Section> expected[2] = {Prepared_By_The_Model(*variants[0]),
                                                   Prepared_By_The_Model(*variants[1])};
  const size_t slots = 2 * sizeof(DWQB_Stress_Point);
  std::string first_slots[2];
  for (int round = 0; round < 3; round++) {
    for (int v : {0, 1}) {
      std::unique_ptr<Built_Up_Section> s(new Built_Up_Section(*variants[v]));
      ASSERT_EQ(0, Calc_Built_Up_Section_Stresses(s.get(), nullptr, stream));
      EXPECT_NEAR(area[v], s->base_profile.A, 0.002 * area[v]) << v;
      EXPECT_EQ(0, memcmp(&s->base_profile, &expected[v]->base_profile, sizeof s->base_profile))
          << "round " << round << " variant " << v;
      EXPECT_EQ(0, memcmp(s->points, expected[v]->points, sizeof s->points)) << v;
      const std::string now(reinterpret_cast<const char *>(Built_Up_Stress_Points), slots);
      if (round == 0)
        first_slots[v] = now;
      else
        EXPECT_EQ(first_slots[v], now) << "round " << round << " variant " << v;
    }
  }
  EXPECT_NE(first_slots[0], first_slots[1]);
  for (int plastic : {1, 0, 1}) {
    Set_Plastic_Moduli_Switch(plastic);
    std::unique_ptr<Built_Up_Section> s(new Built_Up_Section(*variants[1]));
    ASSERT_EQ(0, Calc_Built_Up_Section_Stresses(s.get(), nullptr, stream));
    if (plastic)
      EXPECT_NEAR(572.2e3, s->base_profile.W_pl_y, 0.01 * 572.2e3);
    else
      EXPECT_EQ(0.0, s->base_profile.W_pl_y);
  }
  EXPECT_EQ("", Text());
}
