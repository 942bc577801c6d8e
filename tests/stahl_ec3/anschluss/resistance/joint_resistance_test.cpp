// The joint resistances of a side: the order of the steps, the block
// headings with the distances, the note on the column web plate's length,
// the notes and the summary, and one end plate through all steps.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <ostream>
#include <string>

#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/resistance/joint_resistance.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/common/resistance_test_util.h"
#include "tests/stahl_ec3/anschluss/common/side_result_fixture.h"

namespace {

// Feeds Calc_Bolt_Row_Resistances with component results filled in by hand and checks both of its
// outputs: the numbers left in the side result and the text written to the document. A test reads
// an input file, overwrites the fields of model and result it needs, calls Run, then compares
// resistances and searches the text through Has, Text or Headings. Fields have to be set after
// Read and before Run, since both work on the same model. Forces are in N, lengths in mm and
// moments in Nmm, while the text shows kN and kNm.
const double kN = 1e3;

class JointResistanceTest : public ResistanceTest {
protected:
  // The two settings follow the reading of the side, so they hold whatever the input file brings
  // along.
  void Read(const char *name) {
    Read_Right_Side(name);
    model->Output.intermediate_results = 1;
    model->Calculation_Scope = SCOPE_COMPLETE;
  }
  // A null document gives a silent run that fills in the result without text. The return value is
  // passed on, and the tests expect 0 for a calculation that went through.
  int Run(FILE *document, int detail) {
    return Calc_Bolt_Row_Resistances(model, SIDE_RIGHT, result.get(), document, detail);
  }

  // The right end plate of endplate_153_01 (four rows of two M24, the last
  // two carrying shear) with three tension rows at 400, 300 and 210 mm and
  // the component results of an extended end plate.
  void Read_Filled_End_Plate() {
    // A fatal assertion leaves just the function it stands in. The wrapper passes a failed Read on
    // to the caller, so no test continues with a half-filled side.
    ASSERT_NO_FATAL_FAILURE(Read("endplate_153_01.INP"));
    ASSERT_EQ(Side().Connection_Kind, CONNECTION_END_PLATE);
    ASSERT_EQ(Side().Row_Count, 4);
    Side_Result *r = result.get();
    model->Component_Method = 1;
    model->Include_Shear = 1;
    model->Geometry.Limit_Bolt_Resistance = 0;
    model->Geometry.Interaction_Method = 0;
    r->Flange_Load_Case = LOAD_CASE_BENDING;
    r->N_d = 0;
    r->M_d = r->M_ref = 150e6;
    r->V_d = 120e3;
    r->n_t = r->n_r = 3;
    r->n_v = 2;
    // With β = 1 the web panel limits the compression zone to its full 600 kN; a larger value
    // would lower that limit and change the row forces expected below.
    r->beta_j = 1.0;
    const double h[] = {400, 300, 210};
    // The smallest value in a column governs the row: row 1 min(300, 280, 210) = 210, row 2
    // min(320, 260, 270, 400) = 260, row 3 min(320, 300, 290, 420) = 290 kN. The 0 for the beam
    // web in row 1 means no value, not a resistance of zero.
    const double wc[] = {300e3, 320e3, 320e3}, fc[] = {280e3, 260e3, 300e3};
    const double ep[] = {210e3, 270e3, 290e3}, wb[] = {0, 400e3, 420e3};
    Side_Component_Results &c = r->Components;
    for (int i = 0; i < 3; i++) {
      r->h_r[i] = h[i];
      c.F_t_wc_Rd_Row[i] = wc[i];
      c.F_t_fc_Rd_Row[i] = fc[i];
      c.F_t_ep_Rd_Row[i] = ep[i];
      c.F_t_wb_Rd_Row[i] = wb[i];
      c.Column_Group_Rows[i] = 1;
      // Row 1 stays out of the end plate group, in line with its missing beam web value; rows 2
      // and 3 form that group, while the column group spans the three rows.
      c.End_Plate_Group_Rows[i] = i > 0;
    }
    for (int i = 0; i < 4; i++) {
      r->Shear_Bolts_Row[i] = r->Tension_Bolts_Row[i] = 2;
      c.F_b_Rd_Row[i] = 300e3;
    }
    // Group resistances: the column side is governed by min(800, 650) = 650 kN, the end plate side
    // by min(480, 700) = 480 kN.
    c.F_t_wc_Rd = 800e3;
    c.F_t_fc_Rd = 650e3;
    c.F_t_ep_Rd = 480e3;
    c.F_t_wb_Rd = 700e3;
    // The lowest of the compression limits 600, 620 and 900 kN, so the web panel decides how much
    // tension the rows can reach together.
    c.V_wp_Rd = 600e3;
    c.F_c_wc_Rd_Lower = c.F_c_wc_Rd_Upper = 620e3;
    c.F_c_fb_Rd_Lower = c.F_c_fb_Rd_Upper = 900e3;
    c.F_t_Rd_Bolt_Row = 2 * 254e3;
    // 270 kN per row lies below the bearing value of 300 kN, so bolt shear governs the shear rows.
    c.F_v_Rd_Bolt_Row = 2 * 135e3;
    // The bits tell which components count as computed. A value filled in above needs its bit here
    // as well: the MNV interaction, for one, ignores values without it.
    r->Computed_Components = Component_Bits({1, 2, 3, 4, 5, 7, 8, 10, 11, 12});
  }

  // The headings written so far, in order, without their numbers.
  std::vector<std::string> Headings() {
    std::vector<std::string> out;
    const std::string text = Text();
    size_t at = 0;
    // The search resumes at the end of the heading just read, so the same marker is not found
    // twice.
    while ((at = text.find("╬H╬@", at)) != std::string::npos) {
      // The number stands between the marker and the first blank; starting behind that blank drops
      // it.
      const size_t start = text.find(' ', at) + 1;
      // A heading on the last line without a line break gives npos: substr then takes the rest of
      // the text and the next find ends the loop.
      size_t end = text.find_first_of("\n", start);
      std::string heading = text.substr(start, end - start);
      const std::string off = "╬r";
      // The length is compared first because the subtraction is unsigned: for a heading shorter
      // than the suffix it would wrap round and compare would throw.
      if (heading.size() >= off.size() &&
          heading.compare(heading.size() - off.size(), off.size(), off) == 0)
        heading.resize(heading.size() - off.size());
      out.push_back(heading);
      at = end;
    }
    return out;
  }
};

TEST_F(JointResistanceTest, EndPlateThroughAllStepsGivesRowsMomentAndShear) {
  ASSERT_NO_FATAL_FAILURE(Read_Filled_End_Plate());
  EXPECT_EQ(Run(stream, 2), 0);
  // Rows alone 210 / 260 / 290 (the fixture takes every row individually);
  // the compression zone of V_wp,Rd/β = 600 leaves row 3 with 130.
  EXPECT_NEAR(result->F_tr_Rd[0], 210 * kN, 0.1 * kN);
  EXPECT_NEAR(result->F_tr_Rd[1], 260 * kN, 0.1 * kN);
  EXPECT_NEAR(result->F_tr_Rd[2], 130 * kN, 0.1 * kN);
  // 210 * 0.4 + 260 * 0.3 + 130 * 0.21.
  EXPECT_NEAR(result->M_j_Rd, 189.3e6, 0.1e6);
  // Rows 3 and 4 carry shear: 270 kN, row 3 reduced by f_vt = 1 - 130 / (1.4 * 508).
  EXPECT_NEAR(result->F_vr_Rd[2], 270 * kN * (1 - 130.0 / (1.4 * 508.0)), 0.1 * kN);
  EXPECT_NEAR(result->F_vr_Rd[3], 270 * kN, 0.1 * kN);
  // n_v = 2 counts from the lowest of the four rows, so row 1 carries no shear although its bolts
  // have shear and bearing values.
  EXPECT_EQ(result->F_vr_Rd[0], 0.0);
  // Row 3 gives 270 * (1 - 130 / 711.2) = 220.6 kN, and row 4, without tension, adds its full 270
  // kN.
  EXPECT_NEAR(result->V_j_Rd, 490.6 * kN, 0.1 * kN);
  EXPECT_NEAR(result->V_wp_Rd_Joint, 600 * kN, 0.1 * kN);

  const std::vector<std::string> expected = {
      "Biegetragfähigkeit", "Abscher-/Lochleibungstragfähigkeit", "Schubtragfähigkeit", "Gesamt"};
  // Comparing the whole list also catches an additional heading or a changed order, which separate
  // text searches would miss.
  EXPECT_EQ(Headings(), expected) << Text();
  // The bending heading ends with a new line of its own.
  EXPECT_TRUE(Has("Biegetragfähigkeit\n ╬r\n"));
  EXPECT_TRUE(Has("Abstand der Zug-Schraubenreihen vom Druckpunkt: h╬\\1╬r = 400.0 mm,  "
                  "h╬\\2╬r = 300.0 mm,  h╬\\3╬r = 210.0 mm\n"));
  EXPECT_TRUE(Has(" M╬\\j,Rd╬r = 189.3 kNm  "));
  EXPECT_FALSE(Has("MNV-Interaktion"));
}

TEST_F(JointResistanceTest, EndPlateWithRowGroupsReachesTheSameRows) {
  ASSERT_NO_FATAL_FAILURE(Read_Filled_End_Plate());
  // Switches from single rows to groups. The end plate group does not bite, as 260 + 180 = 440 kN
  // stays below 480, and the compression limit of 600 lies below the column group's 650, so both
  // ways end in the same forces.
  model->Geometry.Rows_Individually = 0;
  EXPECT_EQ(Run(nullptr, 0), 0);
  // The column group of 650 cuts row 3 to 180 first, the compression zone
  // of 600 then to 130.
  EXPECT_NEAR(result->F_tr_Rd[0], 210 * kN, 0.1 * kN);
  EXPECT_NEAR(result->F_tr_Rd[1], 260 * kN, 0.1 * kN);
  EXPECT_NEAR(result->F_tr_Rd[2], 130 * kN, 0.1 * kN);
  EXPECT_NEAR(result->M_j_Rd, 189.3e6, 0.1e6);
  EXPECT_NEAR(result->V_j_Rd, 490.6 * kN, 0.1 * kN);
}

TEST_F(JointResistanceTest, SilentAndDocumentedRunsLeaveTheSameResult) {
  ASSERT_NO_FATAL_FAILURE(Read_Filled_End_Plate());
  // A web plate with a length is needed for the length note, whose output must not alter the
  // result either.
  model->Geometry.Column.Web_Plate_Count = 1;
  model->Geometry.Column.Web_Plate.l = 500;
  Expect_Same_Result_With_And_Without_Document(
      [this](FILE *document, int detail) { return Run(document, detail); });
  // Guards against two runs that agree merely because neither calculated anything.
  EXPECT_GT(result->M_j_Rd, 0.0);
}

TEST_F(JointResistanceTest, WithoutComponentMethodTheSideStartsWithTheRowShear) {
  ASSERT_NO_FATAL_FAILURE(Read_Filled_End_Plate());
  model->Component_Method = 0;
  EXPECT_EQ(Run(stream, 2), 0);
  const std::vector<std::string> headings = Headings();
  ASSERT_FALSE(headings.empty());
  EXPECT_EQ(headings[0], "Abscher-/Lochleibungstragfähigkeit");
  EXPECT_FALSE(Has("Abstand der Zug-Schraubenreihe"));
  // No bending block: the rows carry no tension and keep their full shear.
  EXPECT_EQ(result->M_j_Rd, 0.0);
  EXPECT_EQ(result->F_tr_Rd[2], 0.0);
  // Two shear rows at 2 * 135 kN; without tension in row 3 the reduction seen in the full run
  // drops out.
  EXPECT_NEAR(result->V_j_Rd, 540 * kN, 1e-6);
}

TEST_F(JointResistanceTest, EndPlateWithoutTensionRowsSkipsTheBendingBlock) {
  ASSERT_NO_FATAL_FAILURE(Read_Filled_End_Plate());
  // The component method stays on here, so it is the missing tension rows alone that suppress the
  // bending block.
  result->n_t = result->n_r = 0;
  EXPECT_EQ(Run(stream, 2), 0);
  const std::vector<std::string> headings = Headings();
  ASSERT_FALSE(headings.empty());
  EXPECT_EQ(headings[0], "Abscher-/Lochleibungstragfähigkeit");
  EXPECT_EQ(result->M_j_Rd, 0.0);
}

TEST_F(JointResistanceTest, WeldedBeamSpliceFormsOnlyTheShearOfPlatesAndWebs) {
  ASSERT_NO_FATAL_FAILURE(Read("welded_153_01.INP"));
  model->Geometry.Configuration = JOINT_BEAM_SPLICE;
  model->Component_Method = 1;
  model->Include_Shear = 1;
  Side_Component_Results &c = result->Components;
  // Flange tension and compression get real values so that the zeros expected below show they are
  // left unused for a splice, not that they were absent.
  c.F_t_fc_Rd = 300 * kN;
  c.F_c_wc_Rd_Lower = c.F_c_wc_Rd_Upper = 400 * kN;
  c.V_pl_Rd_Beam = 500 * kN;
  result->Computed_Components = Component_Bits({2, 4, 7, 11});
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_EQ(result->F_t_Rd_Star, 0.0);
  EXPECT_EQ(result->F_Rd_Welded, 0.0);
  EXPECT_EQ(result->M_j_Rd, 0.0);
  EXPECT_EQ(result->N_j_t_Rd, 0.0);
  EXPECT_NEAR(result->V_pl_Rd_Joint, 500 * kN, 1e-6);
  const std::vector<std::string> expected = {"Schubtragfähigkeit"};
  EXPECT_EQ(Headings(), expected) << Text();
  EXPECT_FALSE(Has("Abstand der Zugkraft"));
}

// Headings of the bending block of a welded side (IPE 500, z = 484 mm).
struct Heading_Case {
  const char *what;
  int load_case;
  // Goes into Tension_Components_Listed. With 0, the compression load case is treated as a pure
  // compression joint and loses the bending part of its heading.
  int tension_listed;
  int no_lever_arm; // flanges that meet: z = 0
  const char *heading;
  bool distances;
};

// Names the case in the test list.
void PrintTo(const Heading_Case &c, std::ostream *os) {
  *os << c.what;
}

const Heading_Case Heading_Cases[] = {
    {"bending", LOAD_CASE_BENDING, 1, 0, "Biegetragfähigkeit", true},
    {"bending with compression", LOAD_CASE_COMPRESSION, 1, 0, "Biege-/Drucktragfähigkeit", true},
    {"bending with tension", LOAD_CASE_TENSION, 1, 0, "Biege-/Zugtragfähigkeit", true},
    {"tension without lever arm", LOAD_CASE_TENSION, 1, 1, "Zugtragfähigkeit", false},
    {"compression joint", LOAD_CASE_COMPRESSION, 0, 0, "Drucktragfähigkeit", false},
};

class JointResistanceHeadingTest : public JointResistanceTest,
                                   public ::testing::WithParamInterface<Heading_Case> {};

TEST_P(JointResistanceHeadingTest, LoadCaseAndLeverArmChooseTheHeading) {
  const Heading_Case &k = GetParam();
  ASSERT_NO_FATAL_FAILURE(Read("welded_153_01.INP"));
  ASSERT_EQ(Side().Connection_Kind, CONNECTION_WELDED);
  model->Component_Method = 1;
  Tension_Components_Listed = k.tension_listed;
  result->Flange_Load_Case = k.load_case;
  if (k.no_lever_arm) {
    Profile_Record &section = result->Side_Copy.Connection_Section;
    // The lever arm runs between the flange centres: 20 - 20/2 - 20/2 = 0.
    section.h = section.t_fo = section.t_fu = 20;
  }
  Run(stream, 1);
  const std::vector<std::string> headings = Headings();
  ASSERT_FALSE(headings.empty()) << k.what;
  EXPECT_EQ(headings[0], k.heading) << k.what;
  // Comparing with the flag checks both directions: the line must appear where a lever arm counts
  // and be absent otherwise.
  EXPECT_EQ(Has("Abstand der Zugkraft vom Druckpunkt:  z = 484.0 mm\n"), k.distances) << k.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, JointResistanceHeadingTest, ::testing::ValuesIn(Heading_Cases));

// Lever arms of the tension rows: up to three on the title line, more on
// the next lines with seven to a line.
TEST_F(JointResistanceTest, LeverArmsPrintSevenToALine) {
  ASSERT_NO_FATAL_FAILURE(Read_Filled_End_Plate());
  // Nine tension rows and one shear row need ten rows on the side.
  Side().Row_Count = 10;
  result->n_t = result->n_r = 9;
  result->n_v = 1;
  for (int i = 0; i < 9; i++) {
    result->h_r[i] = 900 - 100 * i;
    result->Tension_Bolts_Row[i] = 2;
  }
  // Kept to show that the continuation lines leave the indent as they found it.
  const double indent = Get_OLI_Indent();
  Run(stream, 1);
  EXPECT_DOUBLE_EQ(Get_OLI_Indent(), indent);
  EXPECT_NE(Text().find("Abstand der Zug-Schraubenreihen vom Druckpunkt:\n"
                        "h╬\\1╬r = 900.0 mm,  h╬\\2╬r = 800.0 mm,  h╬\\3╬r = 700.0 mm,  h╬\\4╬r = "
                        "600.0 mm,  h╬\\5╬r = 500.0 mm,  h╬\\6╬r = 400.0 mm,  h╬\\7╬r = 300.0 mm\n"
                        "h╬\\8╬r = 200.0 mm,  h╬\\9╬r = 100.0 mm\n"),
            std::string::npos)
      << Text();

  // The second run has a single row: the title changes to the singular and the value stays on the
  // title line.
  Restart();
  result->n_t = result->n_r = 1;
  Run(stream, 1);
  EXPECT_TRUE(Has(" Abstand der Zug-Schraubenreihe vom Druckpunkt: h╬\\1╬r = 900.0 mm\n"));
}

// Required length of the column web plate: welded h_b - t_f + (b_eff,4 +
// b_eff,2)/2, bolted h_1 + (l_eff,1 + b_eff,2)/2.
struct Web_Plate_Case {
  const char *what;
  const char *fixture;
  double l_s;
  const char *line;
  const char *values;
  bool ok;
};

// Names the case in the test list.
void PrintTo(const Web_Plate_Case &c, std::ostream *os) {
  *os << c.what;
}

const Web_Plate_Case Web_Plate_Cases[] = {
    // IPE 500 welded: 500 - 16 + 0.5 (150 + 250) = 684 against 680.
    {"welded too short", "welded_153_01.INP", 680.0,
     "erf l╬\\s╬r = h╬\\b╬r-t╬\\fb╬r+0.5╬/.╬r(b╬\\eff,Gk4╬r+b╬\\eff,Gk2╬r) = 684.0 mm  >  "
     "680.0 mm  ",
     "  b╬\\eff,Gk4╬r = 150.0 mm,  b╬\\eff,Gk2╬r = 250.0 mm\n", false},
    // End plate: 400 + 0.5 (200 + 250) = 625 within 0.01 of 625.009.
    {"bolted within 0.01 mm", "endplate_153_01.INP", 625.009,
     "erf l╬\\s╬r = h╬\\1╬r+0.5╬/.╬r(l╬\\eff,1,Gk4╬r+b╬\\eff,Gk2╬r) = 625.0 mm  \xF3  625.0 mm  ",
     "  l╬\\eff,1,Gk4╬r = 200.0 mm,  b╬\\eff,Gk2╬r = 250.0 mm\n", true},
};

class WebPlateLengthTest : public JointResistanceTest,
                           public ::testing::WithParamInterface<Web_Plate_Case> {};

TEST_P(WebPlateLengthTest, RequiredLengthIsANoteAgainstTheGivenOne) {
  const Web_Plate_Case &k = GetParam();
  ASSERT_NO_FATAL_FAILURE(Read(k.fixture));
  // With bending and shear both switched off, the note must still appear; it depends on the web
  // plate, the stiffeners and the detail level.
  model->Component_Method = 0;
  model->Include_Shear = 0;
  Column_Part &column = model->Geometry.Column;
  column.Transverse_Stiffeners = 0;
  column.Web_Plate_Count = 1;
  column.Web_Plate.l = k.l_s;
  // Both connection kinds get the same four inputs, with different widths for component 4, so a
  // mixed-up formula shows: the bolted case with 150 instead of 200 would give 600 mm, not 625.
  result->h_r[0] = 400;
  result->Components.l_eff_Row[0] = 200;
  result->Components.b_eff_Gk4 = 150;
  result->Components.b_eff_c_wc = 250;
  // A plate that is too short still returns 0, because the length is a note and not a failed
  // calculation.
  EXPECT_EQ(Run(stream, 2), 0);
  const std::string ok = k.ok ? Verdict_Ok_Violet() : Verdict_EC3_Condition();
  EXPECT_TRUE(Has(std::string(" erforderliche Länge des Stützenstegblechs ") + k.line + ok + "\n"))
      << Text();
  EXPECT_TRUE(Has(k.values));
  // A condition not kept is left for the closing note.
  EXPECT_EQ(EC3_Condition_Pending, k.ok ? 0 : 1);

  // Not at detail level 0, not with transverse stiffeners.
  Restart();
  Run(stream, 0);
  EXPECT_FALSE(Has("Stützenstegblech"));
  // The level goes back to 2 for the next run, so the stiffeners alone have to suppress the note.
  column.Transverse_Stiffeners = 1;
  Run(stream, 2);
  EXPECT_FALSE(Has("Stützenstegblech"));
}

INSTANTIATE_TEST_SUITE_P(Cases, WebPlateLengthTest, ::testing::ValuesIn(Web_Plate_Cases));

TEST_F(JointResistanceTest, SummaryPutsSixValuesOnTheFirstLine) {
  ASSERT_NO_FATAL_FAILURE(Read_Filled_End_Plate());
  // With the plate shear check V_ep,Rd and V_bw,Rd join M_j,Rd, N_j,t,Rd,
  // N_j,c,Rd, V_j,Rd and V_wp,Rd: seven values.
  model->Geometry.Shear_Check_Plate_Web = 1;
  EXPECT_EQ(Run(stream, 1), 0);
  // The four values without a hand-calculated figure must be present, or fewer than seven would be
  // left to split into six and one.
  ASSERT_GT(result->N_j_t_Rd, 0.001);
  ASSERT_GT(result->N_j_c_Rd, 0.001);
  ASSERT_GT(result->V_ep_Rd, 0.001);
  ASSERT_GT(result->V_bw_Rd, 0.001);
  const std::string text = Text();
  // Starting at the summary heading keeps an earlier mention of M_j,Rd from being taken for the
  // summary line.
  const size_t at = text.find("Gesamt╬r\n");
  ASSERT_NE(at, std::string::npos) << text;
  const size_t first = text.find("M╬\\j,Rd╬r = ", at);
  ASSERT_NE(first, std::string::npos);
  const size_t end = text.find('\n', first);
  const std::string line_1 = text.substr(first, end - first);
  const std::string line_2 = text.substr(end + 1, text.find('\n', end + 1) - end - 1);
  char wanted[400];
  // The values known by hand are written out; the others are formatted from the result, so for
  // them the test checks place and format, not size.
  snprintf(wanted, sizeof wanted,
           "M╬\\j,Rd╬r = 189.3 kNm  N╬\\j,t,Rd╬r = %.1lf kN  N╬\\j,c,Rd╬r = %.1lf kN  "
           "V╬\\j,Rd╬r = 490.6 kN  V╬\\wp,Rd╬r = 600.0 kN  V╬\\ep,Rd╬r = %.1lf kN  ",
           result->N_j_t_Rd / kN, result->N_j_c_Rd / kN, result->V_ep_Rd / kN);
  EXPECT_EQ(line_1, wanted);
  snprintf(wanted, sizeof wanted, "V╬\\bw,Rd╬r = %.1lf kN  ", result->V_bw_Rd / kN);
  EXPECT_EQ(line_2, wanted);
}

TEST_F(JointResistanceTest, InteractionWithoutFailureWritesNotesButNoSummary) {
  ASSERT_NO_FATAL_FAILURE(Read_Filled_End_Plate());
  // The interaction takes the place of the separate bending and shear steps: it yields a
  // utilisation in U_MNV, while M_j_Rd and V_j_Rd stay 0 and the summary is left out.
  model->Geometry.Interaction_Method = INTERACTION_MNV_CERFONTAINE;
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_GT(result->U_MNV, 0.0);
  EXPECT_EQ(result->M_j_Rd, 0.0);
  EXPECT_TRUE(Has("Die MNV-Interaktion berechnet die optimale Verteilung der Kräfte auf die "
                  "Traganteile der Verbindung.\n"));
  EXPECT_TRUE(Has("Maximal aufnehmbare Größen (M╬\\j,Rd╬r, V╬\\j,Rd╬r etc.) werden nicht "
                  "ermittelt.\n"));
  // The distances stand in place of the bending heading.
  EXPECT_TRUE(Has("Abstand der Zug-Schraubenreihen vom Druckpunkt: h╬\\1╬r = 400.0 mm"));
  const std::vector<std::string> headings = Headings();
  for (const std::string &heading : headings) {
    EXPECT_NE(heading, "Gesamt");
    EXPECT_NE(heading, "Biegetragfähigkeit");
    EXPECT_NE(heading, "Abscher-/Lochleibungstragfähigkeit");
  }
  EXPECT_TRUE(Has("Scherkraft je Schraubenreihe╬r (MNV-Interaktion)\n"));
  EXPECT_EQ(result->V_j_Rd, 0.0);
}

} // namespace
