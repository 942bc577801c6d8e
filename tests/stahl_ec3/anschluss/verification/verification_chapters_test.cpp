// The chapters around the calculation: the input documentation (title,
// remarks, sketches, the note of two-sided joints, parameters, safety
// factors, notes) and the closing chapters with standards and literature.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "nad/nad_standards.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/verification/side_model.h"
#include "stahl_ec3/anschluss/verification/verification_driver.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_record.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// Tests read a fixture, change the model and let Run clone it into the global Working_Joint_Model;
// the print functions then write to the stream, which is read back through Bytes and Has. Changes
// to the model must come before Run, Input or Closing, since a later edit no longer reaches the
// working copy.
class VerificationChapters : public JointTest {
protected:
  // Every chapter switch off, so that each test turns on what it shows.
  void Quiet_Output() {
    // Call this after reading the fixture and before a test turns on its own switches, because it
    // would clear those again.
    Output_Properties &o = model->Output;
    o.graphics = o.additional_information = o.safety_factors = o.input_parameters = 0;
    o.nad_parameters = o.standards = o.design_values = o.intermediate_results = 0;
    o.explanatory_sketches = o.result_extent = o.detailed_combination = 0;
  }
  // The run as the driver sets it up, with the working copy cloned.
  Verification_Run Run() {
    // The target is one global, so each call clones over what an earlier run left there. Anything
    // a test writes into the working copy itself has to be written again after the next Run.
    Clone_Joint_Model(model, &Working_Joint_Model);
    Verification_Run run = {};
    run.model = model;
    run.working = &Working_Joint_Model;
    run.splice = &Column_Splice_Model;
    run.document = stream;
    // The type comes from the geometry as it stands now, so configuration, variant and connection
    // kind have to be set before this call.
    run.type = Classify_Joint(model);
    run.application = CurOb_Application_Number();
    run.start_level = 1;
    run.extent = model->Output.result_extent;
    run.first_failed = -1;
    return run;
  }
  // Gives back the code of Print_Verification_Input: 0 after a full run, 1 when the input protocol
  // reports an error. Heading_Level is a global, so it is set from the run first; the check
  // afterwards demands that the chapters leave it as they found it, on the error path too.
  int Input() {
    Verification_Run run = Run();
    Heading_Level = run.start_level;
    const int r = Print_Verification_Input(&run);
    EXPECT_EQ(Heading_Level, 1);
    return r;
  }
  // Holds the closing chapters to the same rule as Input: the heading level must be back at 1,
  // even when every chapter is switched off.
  void Closing() {
    Verification_Run run = Run();
    Heading_Level = run.start_level;
    Print_Closing_Chapters(&run);
    EXPECT_EQ(Heading_Level, 1);
  }
  // The model owns its remarks as a malloc string, so the old one is freed and the new one
  // duplicated. Freeing a null pointer does nothing, but a literal assigned directly would break
  // the next free.
  void Set_Remarks(const char *text) {
    free(model->Output.remarks);
    model->Output.remarks = strdup(text);
  }
};

// The short searches come before the golden comparison so that a failure names the part that
// changed. A one-sided joint must show neither a side title nor the note on two-sided joints.
TEST_F(VerificationChapters, OneSidedInputGolden) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP", 153));
  Quiet_Output();
  model->Output.input_parameters = 1;
  model->Output.safety_factors = 1;
  Set_Remarks("Stirnblechanschluss Achse B");
  EXPECT_EQ(Input(), 0);
  EXPECT_TRUE(Has("Biegesteifer Trägeranschluss  ╬S"));
  EXPECT_TRUE(Has("╬HVorbemerkungen\n"));
  EXPECT_TRUE(Has("Eingabeprotokoll"));
  EXPECT_FALSE(Has("Anschluss rechts"));
  EXPECT_FALSE(Has("zweiseitigen"));
  Expect_Golden(Bytes(), "anschluss/verification_input_endplate.oli");
}

// Only the safety factors are switched on, so this also shows that the note on two-sided joints
// doesn't depend on the input parameters being printed.
TEST_F(VerificationChapters, TwoSidedInputGolden) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("twosided_153_01.INP", 153));
  Quiet_Output();
  model->Output.safety_factors = 1;
  EXPECT_EQ(Input(), 0);
  EXPECT_TRUE(Has("von der anderen untersucht. "));
  Expect_Golden(Bytes(), "anschluss/verification_input_twosided.oli");
}

// The joint's sketch, then one sketch per side under its own title.
TEST_F(VerificationChapters, TwoSidedSketches) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("twosided_153_01.INP", 153));
  Quiet_Output();
  model->Output.graphics = 1;
  // The run is built here instead of through Input because the sketch scale is read from it after
  // printing.
  Verification_Run run = Run();
  Heading_Level = 1;
  EXPECT_EQ(Print_Verification_Input(&run), 0);
  EXPECT_EQ(Heading_Level, 1);
  const std::string b = Bytes();
  const size_t right = b.find("╬HAnschluss rechts\n"), left = b.find("╬HAnschluss links\n");
  // Both titles must exist before their order means anything: npos is the largest size_t and would
  // distort the comparisons below.
  ASSERT_NE(right, std::string::npos);
  ASSERT_NE(left, std::string::npos);
  EXPECT_LT(right, left);
  EXPECT_LT(left, b.find("zweiseitigen"));
  // A sketch returns model mm per paper cm; the scale is a tenth of the
  // larger side's whole value.
  EXPECT_GT(run.sketch_scale, 0.0);
  // Ten times the scale must be a whole number. A scale of 2.3 gives 23 and floor(23.5) = 23,
  // which passes; 2.35 gives 23.5 against floor(24.0) = 24 and fails. The tolerance only takes up
  // the binary rounding of tenths.
  EXPECT_NEAR(run.sketch_scale * 10, std::floor(run.sketch_scale * 10 + 0.5), 1e-9);
}

TEST_F(VerificationChapters, ClauseByRuleEdition) {
  // The rule edition is global, so it is kept here and put back after the loop; otherwise later
  // tests would run under the edition of the last case.
  const int saved = EC3_NAD_Version;
  const struct {
    int version;
    const char *text;
  } cases[] = {{0, "Nach EC 3-1-8, 5.3 wird bei zweiseitigen"},
               {1, "Nach EC 3-1-8, 7.2.1 wird bei zweiseitigen"}};
  for (const auto &c : cases) {
    // Each case needs an output of its own, since the search covers everything written and must
    // not find the sentence of the case before.
    Restart();
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("twosided_153_01.INP", 153));
    Quiet_Output();
    Set_EC3_NAD_Version(c.version);
    Input();
    EXPECT_TRUE(Has(c.text)) << c.version;
  }
  Set_EC3_NAD_Version(saved);
}

// The title follows from product, configuration and connection kind together: a beam splice is
// titled differently under 153 with end plates, under 165 with cover plates and under 161.
TEST_F(VerificationChapters, TitlePerJointAndProduct) {
  struct Case {
    int application, configuration, variant, kind;
    const char *title; // null: no title line
  } cases[] = {
      {153, JOINT_BEAM_TO_COLUMN, 0, CONNECTION_END_PLATE, "Biegesteifer Trägeranschluss"},
      {153, JOINT_BEAM_SPLICE, 0, CONNECTION_END_PLATE, "Biegesteifer Trägerstoß"},
      {165, JOINT_BEAM_SPLICE, 0, CONNECTION_COVER_PLATES, "Biegesteifer Laschenstoß"},
      {154, JOINT_FRAME_CORNER, VARIANT_VERTICAL, CONNECTION_END_PLATE, "Rahmenecke"},
      {154, JOINT_T_JOINT, VARIANT_VERTICAL, CONNECTION_END_PLATE, "T-Verbindung"},
      {161, JOINT_BEAM_SPLICE, 0, CONNECTION_END_PLATE, "Biegestoß mit thermischer Trennschicht"},
      {167, JOINT_BEAM_SPLICE, 0, CONNECTION_COVER_PLATES, nullptr},
  };
  for (const Case &c : cases) {
    // One number names the case: 153 gives 1530 plus the value of the configuration.
    SCOPED_TRACE(c.application * 10 + c.configuration);
    Restart();
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP", 153));
    // One end-plate fixture serves all products. The application is switched after reading it and
    // before Input, because Run takes the number from CurOb_Application_Number.
    Use_Application(c.application);
    Quiet_Output();
    model->Geometry.Configuration = c.configuration;
    model->Geometry.Variant = c.variant;
    model->Geometry.Right_Side().Connection_Kind = c.kind;
    model->Checks_Enabled = 1;
    model->Result_Extremes.Words[EXTREME_VERIFICATIONS] = 1;
    Input();
    const std::string b = Bytes();
    // Without a title the annex name that would follow it on the line must be missing as well.
    if (!c.title) {
      EXPECT_EQ(b.find("NA: "), std::string::npos) << b;
      continue;
    }
    const std::string line = std::string(c.title) + "  ╬S";
    EXPECT_NE(b.find(line), std::string::npos) << b;
    EXPECT_NE(b.find(", NA: "), std::string::npos) << b;
  }
}

// The system lines of the two beams: an offset below 0.1·h is stated, one
// of 0.1·h or more is marked red and leaves the EC 3 condition pending.
TEST_F(VerificationChapters, AxisOffsetNote) {
  struct Case {
    double top_offset_share; // of the larger beam depth
    bool red;
  } cases[] = {{0.05, false}, {0.2, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.top_offset_share);
    Restart();
    ASSERT_NO_FATAL_FAILURE(Read_Fixture("twosided_153_01.INP", 153));
    Quiet_Output();
    Joint_Geometry_Block *g = &model->Geometry;
    const double h = Calc_Member_Vertical_Depth(&g->Right_Side());
    ASSERT_GT(h, 100.0);
    // With the tops level, the axis offset is the part that comes from the depths alone.
    // Subtracting it aims the axis offset, not the top offset, at the wanted share: for h = 400, a
    // share of 0.05 and a base of 10, the top offset becomes 10 and the axis offset 20, below the
    // limit of 40.
    g->Beam_Top_Offset = 0.0;
    const double base = Calc_Beam_Axis_Offset(g);
    g->Beam_Top_Offset = c.top_offset_share * h - base;
    const double d = Calc_Beam_Axis_Offset(g);
    // The flag is global, so a red case would otherwise leave it set for the next one; it is
    // cleared once more after the loop for the tests that follow.
    EC3_Condition_Pending = 0;
    Input();
    char top[128], line[160];
    snprintf(top, sizeof top,
             "Der Versatz der Trägeroberkanten (rechts-links) beträgt úv = %.1lf mm.",
             g->Beam_Top_Offset);
    // This checks both directions: the line on the top edges must appear for more than 0.1 mm and
    // must be missing otherwise.
    EXPECT_EQ(Has(top), std::fabs(g->Beam_Top_Offset) > 0.1);
    if (c.red) {
      snprintf(line, sizeof line, "ú = %.1lf mm != 0", d);
      // The expected sentence is put together with the same marking and verdict functions as the
      // output, so the test fixes wording and order but not the markup itself.
      std::string red = "Die Systemlinien der Träger treffen sich nicht in einem Punkt (";
      red += Mark_Text_Red(line);
      red += ").  ";
      red += Verdict_EC3_Condition();
      EXPECT_TRUE(Has(red)) << Show_Bytes(Bytes());
      EXPECT_EQ(EC3_Condition_Pending, 1);
    } else {
      snprintf(line, sizeof line,
               "Der Versatz der Systemlinien der Träger (rechts-links) beträgt úv = %.1lf mm.", d);
      EXPECT_TRUE(Has(line)) << Show_Bytes(Bytes());
      EXPECT_FALSE(Has("treffen sich nicht"));
      EXPECT_EQ(EC3_Condition_Pending, 0);
    }
  }
  EC3_Condition_Pending = 0;
}

// γM0 and γM2 always; γM1 for the joints of 153/154; γM7 only when no
// processed side is welded and the joint is no cover-plate splice.
TEST_F(VerificationChapters, SafetyFactorSelection) {
  struct Case {
    const char *fixture;
    int application;
    // The two flags vary independently: the welded joint of 153 keeps γM1 but loses γM7, so
    // neither can be derived from the other.
    bool m1, m7;
  } cases[] = {
      {"endplate_153_01.INP", 153, true, true},
      {"welded_153_01.INP", 153, true, false},
      {"coverplate_165_01.INP", 165, false, false},
      {"splice_layer_161_01.INP", 161, false, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.fixture);
    Restart();
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(c.fixture, c.application));
    Quiet_Output();
    model->Output.safety_factors = 1;
    Input();
    EXPECT_TRUE(Has("╬HMaterialsicherheitsbeiwerte\n"));
    EXPECT_TRUE(Has("└╬\\M0╬r = "));
    EXPECT_TRUE(Has("└╬\\M2╬r = "));
    EXPECT_EQ(Has("└╬\\M1╬r = "), c.m1);
    EXPECT_EQ(Has("└╬\\M7╬r = "), c.m7);
    EXPECT_FALSE(Has("└╬\\M3╬r = "));
  }
}

TEST_F(VerificationChapters, CoverPlateProductEndsWithoutVerifications) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("coverplate_165_01.INP", 165));
  Use_Application(167);
  Quiet_Output();
  model->Output.safety_factors = 1;
  model->Output.result_extent = 1;
  Verification_Run run = Run();
  // This is set after Run because cloning resets the extremes. With no verifications, product 167
  // stops after the input chapters and returns 2, yet the safety factors are still written.
  run.working->Result_Extremes.Words[EXTREME_VERIFICATIONS] = 0;
  Heading_Level = 1;
  EXPECT_EQ(Print_Verification_Input(&run), 2);
  EXPECT_EQ(Heading_Level, 1);
  EXPECT_TRUE(Has("└╬\\M0╬r = "));
  Restart();
  // The second Run clones again and so drops the value set above; with 1 in its place the same
  // input returns 0.
  run = Run();
  run.working->Result_Extremes.Words[EXTREME_VERIFICATIONS] = 1;
  EXPECT_EQ(Print_Verification_Input(&run), 0);
  EXPECT_EQ(Heading_Level, 1);
}

TEST_F(VerificationChapters, ProtocolErrorIsReturned) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP", 153));
  Quiet_Output();
  model->Output.input_parameters = 1;
  Profile_Record rhs;
  Init_Profile_Record(&rhs);
  // The hollow section has full dimensions, so the error comes from its type and not from missing
  // values. The protocol has to be switched on, as it is the part that rejects the column.
  rhs.type = PROFILE_TYPE_RHS;
  rhs.h = 200;
  rhs.t_w = 8;
  rhs.b_fo = 100;
  rhs.t_fo = 8;
  Check_Profile_Record(&rhs, nullptr, 0, nullptr);
  Copy_Profile_Record(&rhs, &model->Geometry.Column.Profile);
  EXPECT_EQ(Input(), 1);
  EXPECT_TRUE(Has("Es sind nur Doppel-T-Profile zugelassen!"));
}

// Outside texts are written as text, never read as formats.
TEST_F(VerificationChapters, RemarksAndNamesAreText) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP", 153));
  Quiet_Output();
  model->Output.input_parameters = 1;
  // Read as a format, %s and %n would reach for arguments that don't exist, and %n would even
  // write through one. The text must come out character by character.
  Set_Remarks("Achse %s%n 100%");
  Profile_Record &beam = model->Geometry.Right_Side().Beam;
  // The name is passed as an argument, so its percent signs survive this call too. It is padded
  // with blanks to 39 characters, and snprintf cuts at the size of the field.
  snprintf(beam.name, sizeof beam.name, "%-39s", "IPE%n%s");
  EXPECT_EQ(Input(), 0);
  EXPECT_TRUE(Has("Achse %s%n 100%"));
  EXPECT_TRUE(Has("IPE%n%s"));
}

TEST_F(VerificationChapters, NoChaptersWhenSwitchedOff) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP", 153));
  Quiet_Output();
  Closing();
  // Comparing with the empty string rules out even a lone heading without a chapter below it.
  EXPECT_EQ(Bytes(), "");
}

// A four-bolt end plate cites the literature of its method.
TEST_F(VerificationChapters, ClosingChaptersGolden) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP", 153));
  Quiet_Output();
  model->Output.nad_parameters = 1;
  model->Output.standards = 1;
  // Four bolts per row are what bring the method into play; with two, the same method cites no
  // research report, as the next test shows.
  model->Geometry.Right_Side().Bolts_Per_Row = 4;
  model->Geometry.Four_Bolt_Method = FOUR_BOLT_RESEARCH_REPORT;
  model->Geometry.Interaction_Method = INTERACTION_MN_EC3;
  Closing();
  EXPECT_TRUE(Has("Ausgewählte Bemessungsparameter des nationalen Anhangs"));
  EXPECT_TRUE(Has("Vorschriften"));
  EXPECT_TRUE(Has("Forschungsbericht: "));
  EXPECT_FALSE(Has("Dissertation"));
  EXPECT_FALSE(Has("Bemessungshandbuch"));
  Expect_Golden(Bytes(), "anschluss/verification_closing_four_bolts.oli");
}

TEST_F(VerificationChapters, LiteratureByMethodAndJoint) {
  // The first two rows vary the four-bolt method. The third has two bolts per row, so its method
  // cites nothing and the interaction method alone brings the manual; in the fourth the brochure
  // comes with joint 161.
  struct Case {
    const char *fixture;
    int application, bolts, method, interaction;
    bool report, dissertation, textbook, brochure, manual;
  } cases[] = {
      {"endplate_153_01.INP", 153, 4, FOUR_BOLT_DISSERTATION, INTERACTION_MN_EC3, false, true,
       false, false, false},
      {"endplate_153_01.INP", 153, 4, FOUR_BOLT_HANDBOOK, INTERACTION_MN_EC3, false, false, true,
       false, false},
      {"endplate_153_01.INP", 153, 2, FOUR_BOLT_RESEARCH_REPORT, INTERACTION_MNV_CERFONTAINE, false,
       false, false, false, true},
      {"splice_layer_161_01.INP", 161, 2, FOUR_BOLT_RESEARCH_REPORT, INTERACTION_MN_EC3, false,
       false, false, true, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.method));
    Restart();
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(c.fixture, c.application));
    Quiet_Output();
    model->Output.standards = 1;
    model->Geometry.Right_Side().Bolts_Per_Row = c.bolts;
    model->Geometry.Four_Bolt_Method = c.method;
    model->Geometry.Interaction_Method = c.interaction;
    Closing();
    EXPECT_EQ(Has("Forschungsbericht: "), c.report);
    EXPECT_EQ(Has("Dissertation: "), c.dissertation);
    EXPECT_EQ(Has("Lehrbuch Stahlbau nach Eurocode 3"), c.textbook);
    EXPECT_EQ(Has("Herstellerbroschüre: "), c.brochure);
    EXPECT_EQ(Has("Bemessungshandbuch: "), c.manual);
  }
}

// Frame corners other than the diagonal one add EN 1993-1-5.
TEST_F(VerificationChapters, FrameCornerCitesPlateBuckling) {
  std::string out[2];
  const char *fixtures[] = {"endplate_153_01.INP", "framecorner_154_01.INP"};
  const int applications[] = {153, 154};
  for (int i = 0; i < 2; i++) {
    Restart();
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(fixtures[i], applications[i]));
    Quiet_Output();
    model->Output.nad_parameters = 1;
    model->Output.standards = 1;
    Closing();
    out[i] = Bytes();
  }
  const char *lines[NAD_CITATION_LINES];
  // The citations are fetched instead of spelt out here. The array starts uninitialised, so the
  // count is checked before the first line is read, and that line is copied into a string because
  // the next call fills the same array.
  ASSERT_GT(Get_Standard_Citation(24, lines), 0);
  const std::string buckling = lines[0];
  ASSERT_GT(Get_Standard_Citation(13, lines), 0);
  const std::string joints = lines[0];
  EXPECT_EQ(out[0].find(buckling), std::string::npos);
  EXPECT_NE(out[1].find(buckling), std::string::npos);
  // The citation expected in both outputs serves as a control: it shows that the standards chapter
  // was written, so the missing plate buckling line of the first joint is a real choice.
  EXPECT_NE(out[0].find(joints), std::string::npos);
  EXPECT_NE(out[1].find(joints), std::string::npos);
}

} // namespace
