// Cross-sections at the cuts on the end-plate fixture (column HE 300 B,
// beam IPE 400, S355, γ_M0 1.0). Expected utilisations come from the
// published section values: HE 300 B W_pl,y 1869 cm³, W_el,y 1678 cm³;
// IPE 400 W_pl,y 1307 cm³, W_el,y 1156 cm³.
#include "stahl_ec3/anschluss/checks/cut_sections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

const double KN = 1e3;
const double KNM = 1e6;
const double FY = 355.0;
const double M_PL_HEB300 = 1869e3 * FY; // Nmm
const double M_PL_IPE400 = 1307e3 * FY;
const double M_EL_IPE400 = 1156e3 * FY;
const double TOL = 0.002; // published moduli against the computed ones

class CutSectionsTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_headings_ = OLI_Headings;
    Reset_Heading_Numbers();
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP"));
    Fresh();
    model->Section_Method = SECTION_METHOD_PLASTIC;
    model->Include_Member_Check = 1;
    model->Additional_Checks = 1;
    Verifications(1);
  }
  void TearDown() override {
    OLI_Headings = saved_headings_;
    JointTest::TearDown();
  }
  // The heading numbers and bookmark groups of a fresh list.
  void Reset_Heading_Numbers() {
    std::memset(OLI_Headings.counter, 0, sizeof OLI_Headings.counter);
    OLI_Headings.last_group_level = -1;
  }
  Side_Result *R() { return &combination->Side[SIDE_RIGHT]; }
  // A new result record with the side prepared and no forces at the cuts.
  void Fresh() {
    combination.reset(new Combination_Result{});
    Prepare_Side_Result(model, 0, SIDE_RIGHT, R(), 0);
    Side_Result *r = R();
    r->N_d = r->M_d = r->V_d = r->M_d_Cut = 0;
    r->N_c = r->M_c = r->V_c = r->N_c2 = r->M_c2 = r->V_c2 = 0;
    r->N_v_d = r->M_v_d = r->V_v_d = 0;
  }
  void Verifications(int on) { model->Result_Extremes.Words[2] = on; }

  // Runs the check without a document on a copy and with the document on
  // the record; both must leave the same bytes and return the same.
  int Run(int level = 2) {
    std::unique_ptr<Combination_Result> silent(new Combination_Result);
    std::memcpy(silent.get(), combination.get(), sizeof(Combination_Result));
    const int quiet = Check_Cross_Sections_At_Cuts(model, SIDE_RIGHT, silent.get(), nullptr, level);
    const int result =
        Check_Cross_Sections_At_Cuts(model, SIDE_RIGHT, combination.get(), stream, level);
    EXPECT_EQ(quiet, result);
    EXPECT_EQ(std::memcmp(silent.get(), combination.get(), sizeof(Combination_Result)), 0)
        << "the document changed the results";
    return result;
  }
  // Position of text in the printed lines, npos when absent.
  size_t At(const std::string &text) { return Text().find(text); }

  std::unique_ptr<Combination_Result> combination;

private:
  Heading_State saved_headings_;
};

// U_c/t of HE 300 B in S355 under bending (class 2 limit of the flange):
// c = 150 - 11/2 - 27 = 117.5, c/t = 6.184, 10ε = 8.136.
const double U_CT_HEB300 = 117.5 / 19 / (10 * std::sqrt(235 / FY));

TEST_F(CutSectionsTest, ColumnCutsKeepTheLargerOfBelowAndAbove) {
  struct Case {
    double below, above, expected; // utilisations M/M_pl
  } cases[] = {
      {0.62, 0.71, 0.71},
      {0.71, 0.62, 0.71},
      {0.62, 0.0, 0.62}, // no forces above: that cut is skipped
      {0.0, 0.71, 0.71},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.below << " / " << c.above);
    Fresh();
    R()->M_c = -c.below * M_PL_HEB300;
    R()->M_c2 = c.above * M_PL_HEB300;
    Restart();
    EXPECT_EQ(Run(), 0);
    EXPECT_NEAR(R()->U_sigma_c, c.expected, TOL);
    EXPECT_NEAR(R()->U_ct_c, U_CT_HEB300, TOL);
    EXPECT_NEAR(R()->U, c.expected, TOL);
    EXPECT_NEAR(combination->U, c.expected, TOL);
    EXPECT_EQ(R()->U_sigma_b, 0.0);
    EXPECT_EQ(At("Stütze unten") != std::string::npos, c.below > 0);
    EXPECT_EQ(At("Stütze oben") != std::string::npos, c.above > 0);
  }
}

// A flat 100 x 10 as the column (S235, M_pl = 10·100²/4·235 = 5.875 kNm,
// V_pl,Rd = 1000·235/√3): the full plastic shear resistance with a normal
// force above leaves no normal-force resistance, and the -1 of that cut
// replaces the 0.62 of the cut below.
TEST_F(CutSectionsTest, FailureAboveReplacesTheValueBelowAndStaysInTheMaxima) {
  Init_Profile_Flat_100x10(&model->Geometry.Column.Profile);
  const double M_pl = 10 * 100 * 100 / 4.0 * 235;
  R()->M_c = -0.62 * M_pl;
  R()->N_c2 = 10 * KN;
  R()->V_c2 = 1000 * 235 / std::sqrt(3.0);
  combination->U = 0.5;
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(R()->U_sigma_c, -1.0);
  EXPECT_EQ(R()->U, -1.0);
  EXPECT_EQ(combination->U, -1.0);

  // A later verified run never raises the failure markers again.
  R()->N_c2 = R()->V_c2 = 0;
  R()->M_c2 = 0.71 * M_pl;
  EXPECT_EQ(Run(), 0);
  EXPECT_NEAR(R()->U_sigma_c, 0.71, TOL);
  EXPECT_EQ(R()->U, -1.0);
  EXPECT_EQ(combination->U, -1.0);
}

// A welded I with unequal flanges (300 x 300, t_w 11, flanges 19 and 15)
// is refused by the plastic check: the column below goes on with partial
// internal forces, the column above elastically.
TEST_F(CutSectionsTest, PlasticRefusalUsesPartialForcesOnlyBelow) {
  Profile_Record &q = model->Geometry.Column.Profile;
  q.profile_class = PROFILE_CLASS_PARAMETRIC;
  q.rolled = 0;
  q.t_fu = 15;
  q.a_o = q.a_u = q.r_o = q.r_u = 0;
  ASSERT_EQ(Check_Profile_Record(&q, nullptr, 0, ""), 0);
  R()->M_c = 10 * KNM;
  R()->N_c2 = -100 * KN; // tension of 100 kN at the check
  R()->M_c2 = 300 * KNM;
  EXPECT_EQ(Run(), 0);

  const std::string text = Text();
  const size_t below = At("Stütze unten"), above = At("Stütze oben"),
               tsv = At("Nachweis mit TSV:\n");
  ASSERT_NE(below, std::string::npos);
  ASSERT_NE(above, std::string::npos);
  EXPECT_TRUE(below < tsv && tsv < above) << text;
  EXPECT_EQ(text.find("Nachweis mit TSV:", tsv + 1), std::string::npos) << text;
  const std::string not_plastic =
      std::string("Der Querschnitt ist plastisch nicht nachweisbar ") + Verdict_Red_Mark() + "\n";
  EXPECT_GT(text.find(not_plastic), above) << text;
  EXPECT_EQ(text.find(not_plastic), text.rfind(not_plastic)) << text;

  // Elastic stress at the compressed lower flange by hand: A = 13126 mm²,
  // centroid 138.29 mm below the top, I_y = 219.62e6 mm⁴.
  const double A = 300 * 19 + 300 * 15 + 11 * 266.0;
  const double z_s = (300 * 19 * 9.5 + 11 * 266.0 * 152 + 300 * 15 * 292.5) / A;
  const double I = 300 * 19 * 19 * 19 / 12.0 + 300 * 19 * (z_s - 9.5) * (z_s - 9.5) +
                   11 * 266.0 * 266 * 266 / 12 + 11 * 266.0 * (152 - z_s) * (152 - z_s) +
                   300 * 15 * 15 * 15 / 12.0 + 300 * 15 * (292.5 - z_s) * (292.5 - z_s);
  const double sigma = 300 * KNM * (300 - z_s) / I - 100 * KN / A;
  EXPECT_NEAR(R()->U_sigma_c, sigma / FY, 0.001);
  EXPECT_NEAR(R()->U, sigma / FY, 0.001);

  // The short form names no fallback.
  Restart();
  combination.reset(new Combination_Result{});
  R()->M_c = 10 * KNM;
  EXPECT_EQ(Run(0), 0);
  EXPECT_EQ(At("Nachweis mit TSV"), std::string::npos) << Text();
  EXPECT_NE(At("Stütze unten:\n"), std::string::npos) << Text();
}

TEST_F(CutSectionsTest, VerificationsOffStoreZeroButWriteTheChecks) {
  Verifications(0);
  R()->M_c = -0.62 * M_PL_HEB300;
  R()->M_c2 = 0.71 * M_PL_HEB300;
  R()->M_d_Cut = -0.5 * M_PL_IPE400;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(R()->U_sigma_c, 0.0);
  EXPECT_EQ(R()->U_ct_c, 0.0);
  EXPECT_EQ(R()->U_sigma_b, 0.0);
  EXPECT_EQ(R()->U_ct_b, 0.0);
  EXPECT_EQ(R()->U, 0.0);
  EXPECT_EQ(combination->U, 0.0);
  const std::string text = Text();
  EXPECT_NE(At("Stütze unten"), std::string::npos) << text;
  EXPECT_NE(At("Stütze oben"), std::string::npos) << text;
  EXPECT_NE(At("Träger"), std::string::npos) << text;
  EXPECT_NE(At("M╬\\pl,y,Rd╬r"), std::string::npos) << text;
}

// A yield strength that is not the grade's catalogue value cannot be
// verified by the elastic check: U_σ -1, both maxima -1; the column above
// is skipped, the beam is still verified.
TEST_F(CutSectionsTest, UnsupportedSteelGradeFails) {
  model->Section_Method = SECTION_METHOD_ELASTIC;
  model->Geometry.Column.Profile.material.design_fy = 300;
  R()->M_c = -300 * KNM;
  R()->M_c2 = 300 * KNM;
  R()->M_d_Cut = -0.5 * M_EL_IPE400;
  EXPECT_EQ(Run(), 1);
  EXPECT_EQ(R()->U_sigma_c, -1.0);
  EXPECT_EQ(R()->U, -1.0);
  EXPECT_EQ(combination->U, -1.0);
  EXPECT_NEAR(R()->U_sigma_b, 0.5, TOL);
  const std::string text = Text();
  EXPECT_NE(At(std::string("Für diese Stahlgüte kann der Nachweis nicht geführt werden ") +
               Verdict_Red_Mark() + "\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(At("Stütze oben"), std::string::npos) << text;
  EXPECT_NE(At("Träger\n"), std::string::npos) << text;
}

// A utilisation just above 1 counts as 1 when the check's maximum is below
// 1.001 as well; 1.002 stays and does not fail.
TEST_F(CutSectionsTest, BeamUtilisationJustAboveOneIsStoredAsOne) {
  model->Include_Member_Check = 0;
  R()->M_d_Cut = -100 * KNM;
  ASSERT_EQ(Run(), 0);
  const double per_Nmm = R()->U_sigma_b / (100 * KNM);
  EXPECT_NEAR(per_Nmm * M_PL_IPE400, 1.0, TOL);

  R()->M_d_Cut = -1.0005 / per_Nmm;
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(R()->U_sigma_b, 1.0);

  Fresh();
  R()->M_d_Cut = -1.002 / per_Nmm;
  EXPECT_EQ(Run(), 0);
  EXPECT_NEAR(R()->U_sigma_b, 1.002, 1e-9);
  EXPECT_NEAR(combination->U, 1.002, 1e-9);
}

// Which cuts are checked and which sub-headings they get.
TEST_F(CutSectionsTest, CutsAndSubHeadingsFollowTheJoint) {
  struct Case {
    const char *what;
    int configuration, variant, include_columns, haunch, welded_splice;
    bool column, beam_heading, haunch_cut;
  } cases[] = {
      {"beam-to-column", JOINT_BEAM_TO_COLUMN, 0, 1, 0, 0, true, true, false},
      {"beam splice", JOINT_BEAM_SPLICE, 0, 1, 0, 0, false, false, false},
      {"columns off", JOINT_BEAM_TO_COLUMN, 0, 0, 0, 0, false, false, false},
      {"haunch only", JOINT_BEAM_TO_COLUMN, 0, 0, 1, 0, false, true, true},
      {"haunch and columns", JOINT_FRAME_CORNER, VARIANT_VERTICAL, 1, 1, 0, true, true, true},
      {"welded splice", JOINT_FRAME_CORNER, VARIANT_VERTICAL, 1, 1, 1, true, true, false},
      {"end plate splice in variant 2", JOINT_FRAME_CORNER, VARIANT_HORIZONTAL, 1, 1, 1, true, true,
       true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Fresh();
    Restart();
    model->Geometry.Configuration = c.configuration;
    model->Geometry.Variant = c.variant;
    model->Include_Member_Check = c.include_columns;
    model->Geometry.Side[SIDE_RIGHT].Haunch_Present = c.haunch;
    model->Geometry.Side[SIDE_RIGHT].Connection_Kind =
        c.welded_splice ? CONNECTION_WELDED : CONNECTION_END_PLATE;
    R()->Side_Copy.Splice_End_Plate = c.welded_splice;
    R()->M_c = -0.62 * M_PL_HEB300;
    R()->M_d_Cut = -0.5 * M_PL_IPE400;
    R()->M_v_d = -0.4 * M_PL_IPE400; // the beam profile without haunch
    EXPECT_EQ(Run(), 0);
    const std::string text = Text();
    const std::string heading = ". Querschnittstragfähigkeit im Anschnitt\n";
    EXPECT_EQ(text.find(heading) + heading.size(), text.find('\n') + 1) << text; // first line
    EXPECT_EQ(At("Stütze unten\n") != std::string::npos, c.column) << text;
    EXPECT_EQ(At("╬HTräger\n") != std::string::npos, c.beam_heading) << text;
    EXPECT_EQ(At("╬HTräger am Anschnitt Voute-Träger\n") != std::string::npos, c.haunch_cut)
        << text;
    EXPECT_NEAR(R()->U_sigma_b, 0.5, TOL);
    EXPECT_NEAR(R()->U_sigma_c, c.column ? 0.62 : 0.0, TOL);
    EXPECT_NEAR(R()->U_sigma_v, c.haunch_cut ? 0.4 : 0.0, TOL);
    EXPECT_NEAR(R()->U, c.column ? 0.62 : 0.5, TOL);
  }
}

TEST_F(CutSectionsTest, NoForcesWriteOnlyTheHeading) {
  R()->U_sigma_b = 0.3;
  R()->U = 0.3;
  combination->U = 0.4;
  EXPECT_EQ(Run(), 0);
  const std::string text = Text(), heading = ". Querschnittstragfähigkeit im Anschnitt\n";
  EXPECT_EQ(text.find(heading) + heading.size(), text.size()) << text; // the heading line only
  EXPECT_EQ(text.find('\n') + 1, text.size()) << text;
  EXPECT_EQ(R()->U_sigma_b, 0.3);
  EXPECT_EQ(R()->U, 0.3);
  EXPECT_EQ(combination->U, 0.4);
}

} // namespace

// Layout of a frame corner with column and haunch cuts at detail 2, and of
// the haunch without column cuts at detail 1, where the haunch cut stays at
// the beam's indent.
TEST_F(CutSectionsTest, DetailedLayoutWithHaunch) {
  model->Geometry.Configuration = JOINT_FRAME_CORNER;
  model->Geometry.Variant = VARIANT_VERTICAL;
  model->Geometry.Side[SIDE_RIGHT].Haunch_Present = 1;
  R()->M_c = -0.62 * M_PL_HEB300;
  R()->M_c2 = 0.3 * M_PL_HEB300;
  R()->M_d_Cut = -0.5 * M_PL_IPE400;
  R()->M_v_d = -0.4 * M_PL_IPE400;
  EXPECT_EQ(Run(2), 0);
  Expect_Golden(Bytes(), "anschluss/cut_sections_columns_haunch.oli");

  Restart();
  Reset_Heading_Numbers();
  Fresh();
  model->Include_Member_Check = 0;
  R()->M_d_Cut = -0.5 * M_PL_IPE400;
  R()->M_v_d = -0.4 * M_PL_IPE400;
  EXPECT_EQ(Run(1), 0);
  Expect_Golden(Bytes(), "anschluss/cut_sections_haunch_level1.oli");
}
