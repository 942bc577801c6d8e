// The checks of a side after its basic components: the result and failure
// bits, the check with partial internal forces and its tolerance, the
// sticky maxima, the model without loads, silent and documented runs alike,
// and the chapter's bookmark and heading level.
#include "stahl_ec3/anschluss/runner/side_sequence.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "stahl_ec3/anschluss/checks/governing_resistance.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/runner/basic_components_section.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/check_test_util.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"
#include "zeklib/zekmode.h"

namespace {

// Fixture for one side's run: the checks read and write process-wide switches and heading state,
// so these are saved and put back around every test; otherwise a test would start with whatever
// the one before it left behind.
class SideSequenceTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    // Saved after the base set-up and restored before the base tear-down, so the two fixtures nest
    // and neither overwrites the other's state.
    saved_headings_ = OLI_Headings;
    saved_level_ = Heading_Level;
    saved_listed_ = Components_Listed;
    saved_tension_ = Tension_Components_Listed;
    saved_governs_ = Weld_Governs;
    saved_refresh_ = Refresh_Mode;
    // Expect_Chapter_Closed compares against this same 2; the two values have to change together.
    Heading_Level = 2;
    results.reset(new Combination_Result{});
  }
  void TearDown() override {
    OLI_Headings = saved_headings_;
    Heading_Level = saved_level_;
    Components_Listed = saved_listed_;
    Tension_Components_Listed = saved_tension_;
    Weld_Governs = saved_governs_;
    Refresh_Mode = saved_refresh_;
    JointTest::TearDown();
  }

  // The fixture's combination 1 on the right side up to the basic
  // components, as the driver leaves it; only the checks named by the test
  // are switched on afterwards.
  void Prepare(const char *name) {
    // A fatal assertion in here returns from Prepare alone, not from the test, which is why
    // callers wrap the call in ASSERT_NO_FATAL_FAILURE.
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(name, 153));
    Refresh_Mode = 0;
    model->Calculation_Scope = SCOPE_COMPLETE;
    model->Component_Method = 1;
    model->Partial_Forces_Method = 0;
    model->Column_Web_Panel = 1;
    model->Include_Shear = 1;
    *results = Combination_Result{};
    // Runs on a freshly blanked block, because the maxima are sticky: a test that calls Prepare in
    // a loop would otherwise carry a -1 or a high U from one pass into the next. The forces come
    // before the components, as in the driver.
    Prepare_Side_Result(model, 0, SIDE_RIGHT, R());
    ASSERT_EQ(Calc_Design_Forces(model, results.get(), 0, SIDE_RIGHT, nullptr, 0, 1, 1,
                                 model->Geometry.Variant),
              0);
    ASSERT_EQ(
        Compute_Basic_Components_Section(model, SIDE_RIGHT, results.get(), nullptr, 0, 0, 0, 0), 0);
    // Switched off after the components are computed. Component_Method stays 1, so the joint
    // resistance remains the check that runs unless a test changes it.
    model->Weld_Check = 0;
    model->Stiffener_Check = 0;
    model->Elastic_Shear_Panel = 0;
    model->Buckling_Check = 0;
    model->Rotational_Stiffness = 0;
  }

  // Points into the block owned by results. Prepare assigns that block in place and does not
  // reallocate it, so the pointer stays valid across calls.
  Side_Result *R() { return &results->Side[SIDE_RIGHT]; }
  // A null document makes the silent run. The return value speaks for the checks of this run: a
  // failure marker already standing in U does not make it non-zero.
  int Run(FILE *document, int level, int *bits = nullptr) {
    return Run_Side_Verification(model, SIDE_RIGHT, results.get(), 0, nullptr, document, level, 0,
                                 bits);
  }
  static int Count(const std::string &bytes, const std::string &what) {
    int n = 0;
    // Advances by one character, so overlapping hits count separately: "aa" is found twice in
    // "aaa".
    for (size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1)) n++;
    return n;
  }
  // The chapter opens with bookmark 0x10, ends with 0x11 and leaves the
  // heading level as it found it.
  void Expect_Chapter_Closed() {
    const std::string bytes = Bytes();
    EXPECT_EQ(Heading_Level, 2);
    // The records carry the numbers in decimal, 16 for 0x10 and 17 for 0x11. Equal counts would
    // also hold with none of either; the assertion on close below demands at least one pair.
    EXPECT_EQ(Count(bytes, "#BOOKMARK\n16 "), Count(bytes, "#BOOKMARK\n17 "));
    const size_t close = bytes.rfind("#BOOKMARK\n17 ");
    ASSERT_NE(close, std::string::npos);
    // A missing heading fails here too: find then returns npos, the largest size_t, which is not
    // below close.
    EXPECT_LT(bytes.find("Nachweise"), close);
    EXPECT_EQ(bytes.find("#BOOKMARK", close + 1), std::string::npos);
  }

  std::unique_ptr<Combination_Result> results;

private:
  Heading_State saved_headings_;
  int saved_level_ = 0, saved_listed_ = 0, saved_tension_ = 0, saved_governs_ = 0;
  int saved_refresh_ = 0;
};

// Every utilisation the side's checks produce is below or at the side's
// maximum, which the combination's maximum reaches.
void Expect_Maximum_Covers(const Combination_Result *c, const Side_Result *r) {
  // Meant for runs without a failure: with U at -1, a positive utilisation of a check that did
  // succeed would break the comparison.
  for (double u : {r->U_MNV, r->U_v, r->U_v2, r->U_wp, r->U_bw, r->U_ep, r->U_cf, r->U_Gk, r->U_w,
                   r->U_st, r->U_sp, r->U_sc})
    EXPECT_LE(u, r->U + 1e-12);
  EXPECT_GE(c->U, r->U);
}

TEST_F(SideSequenceTest, JointResistanceOfSoundJointsPassesAndReportsTheMaximum) {
  for (const char *name : {"endplate_153_01.INP", "welded_153_01.INP"}) {
    SCOPED_TRACE(name);
    ASSERT_NO_FATAL_FAILURE(Prepare(name));
    Restart();
    // Starts at -1 so that the 0 expected below proves the run wrote the bits, rather than left
    // them untouched.
    int bits = -1;
    EXPECT_EQ(Run(stream, 1, &bits), 0);
    EXPECT_EQ(bits, 0);
    // The block was blanked in Prepare, so a value above 0.001 shows that the interaction was
    // really evaluated.
    EXPECT_GT(R()->U_MNV, 0.001);
    EXPECT_GE(R()->U, R()->U_MNV);
    Expect_Maximum_Covers(results.get(), R());
    char line[64];
    std::snprintf(line, sizeof line, "Maximale Ausnutzung: max U = %.3f", R()->U);
    EXPECT_TRUE(Has(line)) << Text();
    EXPECT_TRUE(Has("Nachweisergebnis")) << Text();
    EXPECT_FALSE(Has("Fehler bei")) << Text();
    Expect_Chapter_Closed();
  }
}

TEST_F(SideSequenceTest, MissingJointResistanceSetsBitOneAndNamesTheFailure) {
  // The welded joint is verified without the MNV interaction: no bending
  // resistance under its moment is a missing capacity.
  ASSERT_NO_FATAL_FAILURE(Prepare("welded_153_01.INP"));
  // Zero resistance under a moment that is not zero. Set after Prepare, whose component run would
  // otherwise have the last word on it.
  R()->M_j_Rd = 0.0;
  // There is no new Prepare between the levels: the first pass takes U to -1, and the second
  // starts from that -1 and must end with the same results.
  for (int level : {0, 1}) {
    SCOPED_TRACE(level);
    Restart();
    int bits = 0;
    EXPECT_EQ(Run(stream, level, &bits), 1);
    EXPECT_EQ(bits, SIDE_FAILED_JOINT_RESISTANCE);
    EXPECT_EQ(R()->U_MNV, -1.0);
    EXPECT_EQ(R()->U, -1.0);
    EXPECT_EQ(results->U, -1.0);
    EXPECT_TRUE(Has("Fehler bei der Berechnung")) << Text();
    EXPECT_FALSE(Has("Maximale Ausnutzung")) << Text();
    // The cause is expected by name from level 1 on; at level 0 the test asks for the general
    // error line alone.
    if (level > 0) {
      EXPECT_TRUE(Has("Fehler bei Berechnung der Biegetragfähigkeit")) << Text();
    }
    Expect_Chapter_Closed();
  }
}

TEST_F(SideSequenceTest, NoLoadedCombinationWritesOnlyTheNoLoadLine) {
  ASSERT_NO_FATAL_FAILURE(Prepare("endplate_153_01.INP"));
  // Replaces the load table after Prepare, which needs the fixture's loads for its design forces.
  // The results therefore still hold forces although the model no longer has a loaded combination.
  Alloc_Load_Table(&model->Loads, 1, model->Loads.Reference_Kind);
  // Two further checks are switched on, so that the comparison below would notice if one of them
  // ran despite the missing loads.
  model->Partial_Forces_Method = 1;
  model->Stiffener_Check = 1;
  std::unique_ptr<Combination_Result> before(new Combination_Result(*results));
  Restart();
  EXPECT_EQ(Run(stream, 2), 0);
  // Compares the whole block, both sides and the combination's maximum, so a write to a field that
  // no expectation names is caught as well.
  EXPECT_EQ(std::memcmp(before.get(), results.get(), sizeof(Combination_Result)), 0);
  const std::string expected = std::string("keine Belastung vorhanden  ê  Nachweise werden nicht "
                                           "geführt ") +
                               Verdict_Violet_Mark() + "\n";
  EXPECT_TRUE(Has(expected)) << Text();
  EXPECT_FALSE(Has("Nachweisergebnis")) << Text();
  EXPECT_FALSE(Has("Anschlusstragfähigkeit")) << Text();
  Expect_Chapter_Closed();
  EXPECT_EQ(Run(nullptr, 2), 0);
}

TEST_F(SideSequenceTest, FailureMarkerStaysTheMaximumAndTurnsTheSummaryIntoAnError) {
  // -1 and exactly -0.1 both count as calculation errors in the summary.
  for (double marker : {-1.0, -0.1}) {
    SCOPED_TRACE(marker);
    ASSERT_NO_FATAL_FAILURE(Prepare("endplate_153_01.INP"));
    // The marker goes into the side and the combination alike, as a failed earlier step would
    // leave it. A plain maximum would lose it: max(-1, 0.4) is 0.4, whereas the marker has to
    // survive the positive U_MNV that this run adds.
    R()->U = marker;
    results->U = marker;
    Restart();
    EXPECT_EQ(Run(stream, 1), 0);
    EXPECT_EQ(R()->U, marker);
    EXPECT_EQ(results->U, marker);
    EXPECT_GT(R()->U_MNV, 0.001);
    EXPECT_TRUE(Has("Fehler bei der Berechnung")) << Text();
    EXPECT_FALSE(Has("Maximale Ausnutzung")) << Text();
    Restart();
    // Runs on the same results without a new Prepare; the marker is still in U, so the summary
    // without derivations must report the error as well.
    Run(stream, 0);
    EXPECT_TRUE(Has("Fehler bei der Berechnung")) << Text();
    EXPECT_FALSE(Has("Maximale Ausnutzung")) << Text();
  }
}

TEST_F(SideSequenceTest, CrossSectionFailureInTheSummaryReplacesTheBitList) {
  ASSERT_NO_FATAL_FAILURE(Prepare("endplate_153_01.INP"));
  R()->U = -1.0;
  // U = -1 alone brings the general error line, as the test above shows; the -1 in the column's
  // cross-section utilisation is what selects this more specific message.
  R()->U_sigma_c = -1.0;
  Restart();
  Run(stream, 1);
  EXPECT_TRUE(Has("Fehler beim Querschnittsnachweis")) << Text();
}

TEST_F(SideSequenceTest, SummaryListsEveryUtilisationAboveOne) {
  ASSERT_NO_FATAL_FAILURE(Prepare("endplate_153_01.INP"));
  // Keeps the run from computing the joint resistance again, so the U_MNV of 1.5 entered below is
  // what reaches the summary.
  model->Component_Method = 0;
  R()->U_sigma_c = 1.25;
  // Below 1, yet expected in the output: the column line is triggered by U_sigma_c = 1.25 and
  // prints both values.
  R()->U_ct_c = 0.5;
  R()->U_MNV = 1.5;
  // U_v and U_v2 share one line, which shows the larger: of 0.9 and 1.1 it reports 1.100.
  R()->U_v = 0.9;
  R()->U_v2 = 1.1;
  R()->U_w = 1.2;
  R()->U = 1.5;
  Restart();
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_TRUE(
      Has("Versagen beim Nachweis des Stützenquerschnitts: U = 1.250,  U╬\\c/t╬r = 0.500\n"))
      << Text();
  EXPECT_TRUE(Has("Versagen beim Nachweis für Biegung: U = 1.500\n")) << Text();
  EXPECT_TRUE(Has("Versagen beim Nachweis für Abscheren/Lochleibung: U = 1.100\n")) << Text();
  EXPECT_TRUE(Has("Versagen beim Nachweis der Schweißnähte: U = 1.200\n")) << Text();
  EXPECT_FALSE(Has("Trägerquerschnitts")) << Text();
  std::string max_line = std::string("max U = 1.500  ") + Relation_Sign_LE(1.5f, 1.0f) + "  1  " +
                         Verdict_Not_Ok() + "\n";
  EXPECT_TRUE(Has(max_line)) << Text();
}

// Only component 1 keeps its resistance, set so that F_Ed/F_Rd is ratio.
// V_wp,Rd limits the row resistances of the lever arm that V_c,w,Ed
// depends on, so the pair is iterated to its fixed point.
class PartialForcesTest : public SideSequenceTest {
protected:
  // Sets V_wp_Rd so that the check finds the wanted ratio and returns the matching force in N. The
  // ratio must not be zero, and Prepare must have run, since the forces come from its results.
  double Only_Column_Web_Shear(double ratio) {
    R()->Computed_Components = Component_Bit(1);
    double F_Ed = 0.0;
    // Each pass takes the force for the current resistance and derives the next resistance from
    // it. With ratio 0.5 and a settled force of 200000, V_wp_Rd ends at 400000. There is no
    // convergence test; the 1e-9 tolerance on U_Gk relies on 50 passes being enough.
    for (int i = 0; i < 50; i++) {
      F_Ed =
          Print_Flange_Design_Forces(1, 0, &model->Geometry, SIDE_RIGHT, results->Side, nullptr, 0);
      R()->Components.V_wp_Rd = F_Ed / ratio;
    }
    model->Component_Method = 1;
    model->Partial_Forces_Method = 1;
    return F_Ed;
  }
};

TEST_F(PartialForcesTest, RatioJustAboveOneCountsAsOneAndOnePointOneThousandthFails) {
  struct Case {
    double ratio, U_Gk;
    bool ok;
  } cases[] = {{0.5, 0.5, true}, {1.0005, 1.0, true}, {1.001, 1.001, false}};
  // Traces the tolerance: F_Ed/F_Rd = 1.0005 is reported as exactly 1.0 and passes, while 1.001 is
  // kept as it is and fails. The ratio 0.5 shows that values below 1 are not altered.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.ratio);
    ASSERT_NO_FATAL_FAILURE(Prepare("endplate_153_01.INP"));
    const double F_Ed = Only_Column_Web_Shear(c.ratio);
    ASSERT_GT(F_Ed, 1000.0);
    // Undoes the helper's setting: the check with partial forces has to run without the joint
    // resistance check too.
    model->Component_Method = 0;
    Restart();
    int bits = -1;
    EXPECT_EQ(Run(stream, 0, &bits), 0);
    EXPECT_EQ(bits, 0);
    EXPECT_NEAR(R()->U_Gk, c.U_Gk, 1e-9);
    EXPECT_GE(R()->U, R()->U_Gk);
    EXPECT_TRUE(Has("Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen")) << Text();
    char line[200];
    // The first sign compares the forces themselves, the second the reported utilisation. At ratio
    // 1.0005 F_Ed is above F_Rd, but U is 1.000 and the verdict is still positive.
    std::snprintf(line, sizeof line,
                  "Gk 1╬r: ╬tF╬\\Ed╬r = %.1f kN  %s  F╬\\Rd╬r = %.1f kN  ê  U = %.3f  %s  1  %s\n",
                  F_Ed * 0.001, Relation_Sign_LE((float)F_Ed, (float)(F_Ed / c.ratio)),
                  F_Ed / c.ratio * 0.001, c.U_Gk, Relation_Sign_LE((float)c.U_Gk, 1.0f),
                  c.ok ? Verdict_Ok() : Verdict_Not_Ok());
    EXPECT_TRUE(Has(line)) << Text();
    std::snprintf(line, sizeof line, "Ausnutzung Teilschnittgrößen U╬\\Gk╬r = %.3f  %s  1  %s\n",
                  c.U_Gk, Relation_Sign_LE((float)c.U_Gk, 1.0f),
                  c.ok ? Verdict_Ok() : Verdict_Not_Ok());
    EXPECT_TRUE(Has(line)) << Text();
    // Only one part of one component has a resistance.
    EXPECT_EQ(Count(Bytes(), "Gk "), 1) << Text();
    Expect_Chapter_Closed();

    // With the derivations the comparison follows on a line of its own.
    Restart();
    Run(stream, 1);
    std::snprintf(line, sizeof line, "Gk 1╬r: ╬tF╬\\Rd╬r = V╬\\wp,Rd╬r = %.1f kN,  ",
                  F_Ed / c.ratio * 0.001);
    EXPECT_TRUE(Has(line)) << Text();
    std::snprintf(line, sizeof line, " kN\n╬tF╬\\Ed╬r = %.1f kN  ", F_Ed * 0.001);
    EXPECT_NE(Text().find(line), std::string::npos) << Text();
    EXPECT_NEAR(R()->U_Gk, c.U_Gk, 1e-9);
  }
}

TEST_F(PartialForcesTest, NoResistanceSkipsTheCheckAndNoForceSaysKeinNachweis) {
  ASSERT_NO_FATAL_FAILURE(Prepare("endplate_153_01.INP"));
  Only_Column_Web_Shear(0.5);
  // A resistance of 0.001 N counts as none, so the component is passed over, no heading appears
  // and U_Gk keeps the zero from Prepare.
  R()->Components.V_wp_Rd = 0.001;
  Restart();
  Run(stream, 0);
  EXPECT_FALSE(Has("Teilschnittgrößen")) << Text();
  EXPECT_EQ(R()->U_Gk, 0.0);

  ASSERT_NO_FATAL_FAILURE(Prepare("endplate_153_01.INP"));
  Only_Column_Web_Shear(0.5);
  // Without column shear the column web panel carries no force.
  R()->Computed_Components = Component_Bit(1);
  // Far above the limit for a missing resistance, so the line "kein Nachweis" can only be due to
  // the missing force.
  R()->Components.V_wp_Rd = 1.0e5;
  // Cleared after the helper, which needs a real force to settle its resistance. The assertion
  // below confirms that what is left is at most 0.001.
  R()->N_d = R()->M_d = R()->V_d = 0.0;
  R()->N_c = R()->M_c = R()->V_c = R()->N_c2 = R()->M_c2 = R()->V_c2 = 0.0;
  R()->N_b_t = R()->N_b_c = R()->V_b_t = R()->V_b_c = R()->V_b_w = 0.0;
  ASSERT_LE(
      Print_Flange_Design_Forces(1, 0, &model->Geometry, SIDE_RIGHT, results->Side, nullptr, 0),
      0.001);
  Restart();
  Run(stream, 0);
  EXPECT_TRUE(Has("Gk 1╬r: ╬tF╬\\Ed╬r  ¾  0   ╬Hkein Nachweis\n")) << Text();
  EXPECT_FALSE(Has("Ausnutzung Teilschnittgrößen")) << Text();
}

TEST_F(SideSequenceTest, SeparatingLayerIsCheckedOnTheRightSideOnly) {
  // Does not use Prepare, which reads the fixture as type 153 and computes the basic components;
  // here the design forces are enough.
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("splice_layer_161_01.INP", 161));
  Refresh_Mode = 0;
  model->Component_Method = 0;
  model->Partial_Forces_Method = 0;
  model->Weld_Check = model->Stiffener_Check = model->Elastic_Shear_Panel = 0;
  model->Buckling_Check = 0;
  model->Output.intermediate_results = 0;
  ASSERT_NE(model->Geometry.Side[SIDE_RIGHT].Thermal_Layer, THERMAL_LAYER_NONE);
  *results = Combination_Result{};
  Prepare_Side_Result(model, 0, SIDE_RIGHT, R());
  ASSERT_EQ(Calc_Design_Forces(model, results.get(), 0, SIDE_RIGHT, nullptr, 0, 1, 1,
                               model->Geometry.Variant),
            0);
  Restart();
  Run(stream, 1);
  EXPECT_TRUE(Has("Gk 15")) << Text();
  EXPECT_TRUE((R()->Computed_Components & Component_Bit(15)) != 0);

  // The same side data offered as the left side gets no layer check.
  results->Side[SIDE_LEFT] = *R();
  // The copy brings along bit 15 from the right side's run. Without clearing it, the last
  // expectation would fail even though no layer was checked.
  results->Side[SIDE_LEFT].Computed_Components = 0;
  // Gives the left side the same layer, so that its side, and not a missing layer, is the reason
  // why nothing is written.
  model->Geometry.Side[SIDE_LEFT].Thermal_Layer = model->Geometry.Side[SIDE_RIGHT].Thermal_Layer;
  Restart();
  Run_Side_Verification(model, SIDE_LEFT, results.get(), 0, nullptr, stream, 1, 0);
  EXPECT_FALSE(Has("Gk 15")) << Text();
  EXPECT_EQ(results->Side[SIDE_LEFT].Computed_Components & Component_Bit(15), 0u);
}

TEST_F(SideSequenceTest, SilentRunEqualsDocumentedRun) {
  for (const char *name : {"endplate_153_01.INP", "welded_153_01.INP"}) {
    SCOPED_TRACE(name);
    ASSERT_NO_FATAL_FAILURE(Prepare(name));
    // All optional checks are on, so the comparison of silent and documented results reaches their
    // fields as well.
    model->Partial_Forces_Method = 1;
    model->Weld_Check = 1;
    model->Stiffener_Check = 1;
    model->Elastic_Shear_Panel = 1;
    model->Buckling_Check = 1;
    for (int level = 0; level <= 2; level++) {
      Restart();
      Expect_Silent_Equals_Documented(results.get(), stream, level,
                                      [&](FILE *document, int l) { return Run(document, l); });
      EXPECT_EQ(Heading_Level, 2);
      Expect_Chapter_Closed();
    }
  }
}

} // namespace
