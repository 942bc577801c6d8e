// The calculation model of frame corners and T-joints: the left frame corner
// mirrored to the right, the horizontal variants rotated (column and beam
// exchanged) with their forces rewritten, the diagonal corner as a beam
// splice, and the derivation printed for the selected combination. The
// joints come from tests/fixtures/joints; the working model is a copy of
// the source as the verification driver makes it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

struct End {
  double N, M, V; // kN, kNm
};

End End_At(const Load_Combination &c, int at) {
  return {c.Values[at] * 1e-3, c.Values[at + 1] * 1e-6, c.Values[at + 2] * 1e-3};
}

void Set_End(Load_Combination *c, int at, const End &e) {
  c->Values[at] = e.N * 1e3;
  c->Values[at + 1] = e.M * 1e6;
  c->Values[at + 2] = e.V * 1e3;
}

void Expect_End(const Load_Combination &c, int at, const End &expected, const char *what) {
  const End e = End_At(c, at);
  EXPECT_NEAR(e.N, expected.N, 1e-6) << what;
  EXPECT_NEAR(e.M, expected.M, 1e-6) << what;
  EXPECT_NEAR(e.V, expected.V, 1e-6) << what;
}

Load_Combination *Array_Of_Kind(Load_Table &t) {
  switch (t.Reference_Kind) {
  case LOAD_KIND_NODE:
    return t.Node;
  case LOAD_KIND_CUT_NORMAL:
    return t.Cut_Normal;
  default:
    return t.Cut_Axes;
  }
}

class ForceTransformationTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_refresh_ = Refresh_Mode;
    Refresh_Mode = 1;
  }
  void TearDown() override {
    Free_Joint_Model(&Working_Joint_Model);
    Refresh_Mode = saved_refresh_;
    JointTest::TearDown();
  }

  // The working copy of the source, as the driver prepares it, transformed.
  int Transform(FILE *document = nullptr) {
    Free_Joint_Model(&Working_Joint_Model);
    Copy_Joint_Model(model, &Working_Joint_Model);
    return Transform_Forces_To_Model(model, document, 0);
  }

  // The source's table as the other kind: the same numbers in the array of
  // the kind.
  void Use_Kind(int kind) {
    Load_Table &t = model->Loads;
    Load_Combination *from = Array_Of_Kind(t);
    t.Reference_Kind = kind;
    Load_Combination *to = Array_Of_Kind(t);
    for (int i = 0; i < t.Count && to != from; i++) to[i] = from[i];
  }

  Load_Combination &Working(int i) { return Array_Of_Kind(Working_Joint_Model.Loads)[i]; }
  Load_Combination &Source(int i) { return Array_Of_Kind(model->Loads)[i]; }

private:
  int saved_refresh_ = 0;
};

// The left frame corner of variant 2: HE 300 A column (h 290, z_s 145),
// IPE 360 beam (h 360, z_s 180, t_f 12.7), horizontal. Kind 4, LK1: beam end
// 2 N -40, M -250, V 120; LK2: M -140, V 70.
TEST_F(ForceTransformationTest, LeftHorizontalFrameCornerIsMirroredThenRotated) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("framecorner_left_154_01.INP", 154));
  ASSERT_EQ(model->Geometry.Sides, SIDES_LEFT);
  ASSERT_EQ(model->Loads.Reference_Kind, LOAD_KIND_CUT_STATICS);
  EXPECT_EQ(Transform(), 0);

  const Joint_Geometry_Block &w = Working_Joint_Model.Geometry;
  EXPECT_EQ(w.Sides, SIDES_RIGHT);
  EXPECT_EQ(w.Configuration, JOINT_FRAME_CORNER);
  EXPECT_EQ(w.Variant, VARIANT_VERTICAL);
  // Column and beam exchanged.
  EXPECT_EQ(std::string(w.Column.Profile.name).rfind("IPE360", 0), 0u);
  EXPECT_EQ(std::string(w.Right_Side().Beam.name).rfind("HE300A", 0), 0u);
  EXPECT_NEAR(w.Right_Side().Axis_Angle, 0, 1e-9);

  // Mirrored: beam end 1 N -40, M -250, V -120, beam end 2 empty. Rotated
  // with a = 0: w_1 = w_2 = 180 - 12.7/2 = 173.65, w_3 = w_4 = u = 290 - 145.
  // N = -(V_b - V_b2) = 120, V = N_b2 - N_b = 40,
  // M = -250 + 173.65 * 0.120 + 145 * 0.040 = -223.362.
  Expect_End(Working(0), LOAD_N_B1, {120, -223.362, 40}, "LK1 beam");
  Expect_End(Working(0), LOAD_N_C1, {-40, -250, 120}, "LK1 column lower");
  Expect_End(Working(0), LOAD_N_C2, {0, 0, 0}, "LK1 column upper");
  // LK2: mirrored M -140, V -70; N = 70, V 0, M = -140 + 173.65 * 0.070.
  Expect_End(Working(1), LOAD_N_B1, {70, -127.8445, 0}, "LK2 beam");
  Expect_End(Working(1), LOAD_N_C1, {0, -140, 70}, "LK2 column lower");
  for (int i = 0; i < 2; i++) {
    SCOPED_TRACE(i);
    for (int k = LOAD_N_B2; k <= LOAD_V_B2; k++) EXPECT_EQ(Working(i).Values[k], 0.0);
  }
  // The source keeps what was entered.
  Expect_End(Source(0), LOAD_N_B2, {-40, -250, 120}, "source");
  EXPECT_EQ(model->Geometry.Sides, SIDES_LEFT);
}

// The same corner with its beam at 8°: the left side is computed as the
// mirrored right side, whatever the angle.
TEST_F(ForceTransformationTest, LeftSideGivesTheMirroredRightSide) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("framecorner_left_154_01.INP", 154));
  model->Geometry.Left_Side().Beam_Angle = 8;
  ASSERT_EQ(Check_Joint_Data(&model->Geometry, 1, nullptr, 0, 0), 0);
  ASSERT_NEAR(model->Geometry.Right_Side().Axis_Angle, 8, 1e-9);
  Transform();
  Load_Table left{};
  Copy_Load_Table(&Working_Joint_Model.Loads, &left);

  model->Geometry.Sides = SIDES_RIGHT;
  for (int i = 0; i < model->Loads.Count; i++) {
    Load_Combination &c = Source(i);
    const End b = End_At(c, LOAD_N_B1), b2 = End_At(c, LOAD_N_B2);
    Set_End(&c, LOAD_N_B1, {b2.N, b2.M, -b2.V});
    Set_End(&c, LOAD_N_B2, {b.N, b.M, -b.V});
  }
  Transform();
  ASSERT_EQ(Working_Joint_Model.Loads.Count, 2);
  for (int i = 0; i < 2; i++) {
    SCOPED_TRACE(i);
    for (int k = 0; k < LOAD_VALUE_COUNT; k++)
      EXPECT_NEAR(Working(i).Values[k], left.Cut_Axes[i].Values[k], 1e-6) << k;
  }
  // With the angle the lever arms enter the normal force: not the values of
  // the horizontal corner.
  EXPECT_GT(std::fabs(End_At(Working(0), LOAD_N_B1).N - 120), 1);
  Free_Load_Table(&left);
}

// Kind 0 holds the forces of kind 4 in the convention of EN 1993-1-8: N and
// M of the beam ends negated, V of beam end 2 negated. The beam of the model
// then has N and M negated too, its V the same.
TEST_F(ForceTransformationTest, KindsZeroAndFourWithOppositeSignsAgree) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("framecorner_left_154_01.INP", 154));
  model->Geometry.Left_Side().Beam_Angle = -6;
  ASSERT_EQ(Check_Joint_Data(&model->Geometry, 1, nullptr, 0, 0), 0);
  model->Geometry.Sides = SIDES_RIGHT;
  const End b[] = {{-60, 180, 95}, {25, -140, -70}};
  const End b2[] = {{30, 40, -20}, {0, 0, 10}};
  for (int i = 0; i < 2; i++) {
    Set_End(&Source(i), LOAD_N_B1, b[i]);
    Set_End(&Source(i), LOAD_N_B2, b2[i]);
  }
  Transform();
  End statics[2];
  for (int i = 0; i < 2; i++) statics[i] = End_At(Working(i), LOAD_N_B1);

  Use_Kind(LOAD_KIND_CUT_AXES);
  for (int i = 0; i < 2; i++) {
    Set_End(&Source(i), LOAD_N_B1, {-b[i].N, -b[i].M, b[i].V});
    Set_End(&Source(i), LOAD_N_B2, {-b2[i].N, -b2[i].M, -b2[i].V});
  }
  Transform();
  for (int i = 0; i < 2; i++) {
    SCOPED_TRACE(i);
    Expect_End(Working(i), LOAD_N_B1, {-statics[i].N, -statics[i].M, statics[i].V}, "beam");
    // The column ends are the beam ends as given.
    Expect_End(Working(i), LOAD_N_C1, {-b[i].N, -b[i].M, b[i].V}, "column lower");
    Expect_End(Working(i), LOAD_N_C2, {-b2[i].N, -b2[i].M, -b2[i].V}, "column upper");
  }
}

// With a horizontal axis kind 2 (cut normal) is kind 0; kind 1 (node) moves
// no moment.
TEST_F(ForceTransformationTest, KindTwoAtZeroAngleIsKindZeroAndKindOneUsesNoLevers) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("framecorner_left_154_01.INP", 154));
  model->Geometry.Sides = SIDES_RIGHT;
  Set_End(&Source(0), LOAD_N_B1, {-40, 200, 130});
  Set_End(&Source(0), LOAD_N_B2, {20, 50, -30});
  Use_Kind(LOAD_KIND_CUT_AXES);
  Transform();
  Load_Combination kind_0 = Working(0);
  // N = V_b + V_b2, V = N_b - N_b2; M = (M_b - M_b2) + w_1 V_b + w_4 N_b2 -
  // w_3 N_b - w_2 V_b2 with w_1 = w_2 = 173.65, w_3 = w_4 = 145.
  const double M = 150 + 0.17365 * 130 + 0.145 * 20 + 0.145 * 40 + 0.17365 * 30;
  Expect_End(kind_0, LOAD_N_B1, {100, M, -60}, "kind 0");

  Use_Kind(LOAD_KIND_CUT_NORMAL);
  Transform();
  for (int k = 0; k < LOAD_VALUE_COUNT; k++)
    EXPECT_NEAR(Working(0).Values[k], kind_0.Values[k], 1e-6) << k;

  Use_Kind(LOAD_KIND_NODE);
  Transform();
  // N = -(V_b - V_b2), V = N_b2 - N_b, M = M_b - M_b2; the column ends
  // with V negated.
  Expect_End(Working(0), LOAD_N_B1, {-160, 150, 60}, "kind 1");
  Expect_End(Working(0), LOAD_N_C1, {-40, 200, -130}, "kind 1 column lower");
  Expect_End(Working(0), LOAD_N_C2, {20, 50, 30}, "kind 1 column upper");
}

// A horizontal T-joint: the column equilibrium decides whether the beam of
// the model comes from the column end given or from the two beams.
// HE 300 B column (h 300, z_s 150), IPE 400 beams (h 400, z_s 200, t_f
// 13.5); LK1 of kind 0: b1 0, 180, 150; b2 0, 160, 140; c1 900, 20, 10.
TEST_F(ForceTransformationTest, HorizontalTJointTakesTheColumnEndOrTheEquilibrium) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("twosided_153_01.INP", 153));
  Use_Application(154);
  Joint_Geometry_Block &g = model->Geometry;
  g.Configuration = JOINT_T_JOINT;
  g.Variant = VARIANT_HORIZONTAL;
  g.Right_Side().Edge_E1_Column = 60;
  g.Head_Plate_Thickness = 15;
  model->Column_Equilibrium = 0;
  Transform();
  const Joint_Geometry_Block &w = Working_Joint_Model.Geometry;
  EXPECT_EQ(w.Configuration, JOINT_BEAM_TO_COLUMN);
  EXPECT_EQ(w.Right_Side().Edge_E1_Column, 0);
  EXPECT_EQ(w.Head_Plate_Thickness, 0);
  EXPECT_EQ(std::string(w.Column.Profile.name).rfind("IPE400", 0), 0u);
  EXPECT_EQ(std::string(w.Right_Side().Beam.name).rfind("HE300B", 0), 0u);
  Expect_End(Working(0), LOAD_N_B1, {900, 20, 10}, "C = 0");
  Expect_End(Working(0), LOAD_N_C1, {0, 180, 150}, "column lower");
  Expect_End(Working(0), LOAD_N_C2, {0, 160, 140}, "column upper");
  Expect_End(Working(0), LOAD_N_B2, {0, 0, 0}, "beam end 2");

  // Kinds 1 and 4 negate the shear of the column end.
  Use_Kind(LOAD_KIND_NODE);
  Transform();
  Expect_End(Working(0), LOAD_N_B1, {900, 20, -10}, "C = 0, kind 1");

  // From the beams: N = V_b + V_b2 = 290, V = N_b - N_b2 = 0, M = (180 -
  // 160) + w_1 V_b - w_2 V_b2 with w_1 = w_2 = 200 - 13.5/2 = 193.25.
  Use_Kind(LOAD_KIND_CUT_AXES);
  model->Column_Equilibrium = 1;
  Transform();
  Expect_End(Working(0), LOAD_N_B1, {290, 20 + 0.19325 * 10, 0}, "C = 1");
}

TEST_F(ForceTransformationTest, OtherConfigurationsOnlyCheckOrNothing) {
  struct Case {
    const char *file;
    int application, configuration, variant;
    bool checked;
  };
  const Case cases[] = {
      {"framecorner_154_01.INP", 154, JOINT_FRAME_CORNER, VARIANT_VERTICAL, true},
      {"twosided_153_01.INP", 154, JOINT_T_JOINT, VARIANT_VERTICAL, true},
      {"twosided_153_01.INP", 154, JOINT_T_JOINT, VARIANT_DIAGONAL, false},
      {"framecorner_154_01.INP", 154, JOINT_FRAME_CORNER, 0, false},
      {"welded_153_01.INP", 153, JOINT_BEAM_TO_COLUMN, 0, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.file << " " << c.configuration << " " << c.variant);
    Free_Load_Table(&model->Loads);
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(c.file, c.application));
    model->Geometry.Configuration = c.configuration;
    model->Geometry.Variant = c.variant;
    model->Output.result_extent = 5;
    Restart();
    EXPECT_EQ(Transform(stream), 0);
    // The data check's heading shows whether it ran.
    EXPECT_EQ(Has("Datencheck"), c.checked) << Text();
    for (int k = 0; k < LOAD_VALUE_COUNT; k++)
      EXPECT_EQ(Working(0).Values[k], Source(0).Values[k]) << k;
  }
}

// The diagonal corner is a beam splice turned by A = connection angle +
// beam angle - 90; at 45° T = tan(-45°) = -1 moves the end plate of 20 mm
// up by 20 mm against the inclined cut.
TEST_F(ForceTransformationTest, DiagonalCornerIsASpliceWithTheEndPlateShifted) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("framecorner_154_01.INP", 154));
  Joint_Geometry_Block &g = model->Geometry;
  Connection_Side &r = g.Right_Side();
  g.Variant = VARIANT_DIAGONAL;
  r.Connection_Angle = 135;
  r.End_Plate.t = 20;
  r.End_Plate_Overhang_Top = 30;
  r.End_Plate_Overhang_Bottom = 30;
  Transform();
  const Joint_Geometry_Block &w = Working_Joint_Model.Geometry;
  const Connection_Side &wr = w.Right_Side();
  EXPECT_EQ(w.Configuration, JOINT_BEAM_SPLICE);
  EXPECT_NEAR(wr.Beam_Angle, 45, 1e-9);
  EXPECT_NEAR(wr.Haunch_Angle, 45, 1e-9);
  EXPECT_NEAR(wr.End_Plate_Overhang_Top, 10, 1e-9);
  EXPECT_NEAR(wr.End_Plate_Overhang_Bottom, 50, 1e-9);
  EXPECT_EQ(wr.Transverse_Stiffeners, 0);
  EXPECT_EQ(w.Column.Transverse_Stiffeners, 0);
  // The forces stay as they are.
  for (int k = 0; k < LOAD_VALUE_COUNT; k++)
    EXPECT_EQ(Working(0).Values[k], Source(0).Values[k]) << k;
}

// The derivation of the selected combination (extent 5, combination -n)
// of the left corner: mirroring, input, the two conventions and the model.
TEST_F(ForceTransformationTest, PrintsTheSelectedCombinationOnly) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("framecorner_left_154_01.INP", 154));
  model->Output.result_extent = 5;
  model->Output.detailed_combination = -1;
  Transform(stream);
  Load_Table printed{};
  Copy_Load_Table(&Working_Joint_Model.Loads, &printed);
  const std::string text = Text();
  const char *lines[] = {
      "╬HTransformation der Schnittgrößen in das Berechnungsmodell für Lk 1\n"
      "Transformation linker Anschluss -> rechter Anschluss (= Rechenmodell)\n"
      "N╬\\b,Ed╬r = -40.00 kN,  M╬\\b,Ed╬r = -250.00 kNm,  V╬\\b,Ed╬r = -120.00 kN\n"
      "N╬\\c,Ed╬r = -120.00 kN,  M╬\\c,Ed╬r = -250.00 kNm,  V╬\\c,Ed╬r = 40.00 kN\n",
      "Eingabewerte:\nN╬\\b,Ed╬r = -40.00 kN\nM╬\\b,Ed╬r = -250.00 kNm\n"
      "V╬\\b,Ed╬r = -120.00 kN\nN╬\\b2,Ed╬r = 0.00 kN\n",
      "Transformation: Statik-KoS -> EC3-KoS\nN╬\\b,Ed╬r = 40.00 kN\n",
      "berechnete Werte: Stütze\nN╬\\c,Ed╬r = -120.00 kN\nM╬\\c,Ed╬r = 223.36 kNm\n"
      "V╬\\c,Ed╬r = 40.00 kN\nTransformation: Stütze -> Träger\nN╬\\d╬r = -120.00 kN\n",
      "Transformation: Stütze -> Träger (Trägergrößen berechnet)\n"
      "N╬\\b,Ed╬r = 120.00 kN,  M╬\\b,Ed╬r = -223.36 kNm,  V╬\\b,Ed╬r = 40.00 kN\n"
      "N╬\\c,Ed╬r = -40.00 kN,  M╬\\c,Ed╬r = -250.00 kNm,  V╬\\c,Ed╬r = 120.00 kN\n",
  };
  for (const char *line : lines) EXPECT_NE(text.find(line), std::string::npos) << line << text;
  // Only Lk 1.
  EXPECT_EQ(text.find("Lk 2"), std::string::npos);

  // Without a document, or at an extent that selects nothing, nothing is
  // printed and the numbers are the same.
  struct Case {
    bool document;
    int extent, detailed;
  };
  for (const Case &c : {Case{false, 5, -1}, Case{true, 4, -1}, Case{true, 5, 1}}) {
    SCOPED_TRACE(testing::Message() << c.extent << " " << c.detailed);
    Restart();
    model->Output.result_extent = c.extent;
    model->Output.detailed_combination = c.detailed;
    Transform(c.document ? stream : nullptr);
    EXPECT_EQ(Text().find("Transformation"), std::string::npos);
    for (int i = 0; i < 2; i++)
      for (int k = 0; k < LOAD_VALUE_COUNT; k++)
        EXPECT_EQ(Working(i).Values[k], printed.Cut_Axes[i].Values[k]);
  }
  Free_Load_Table(&printed);
}

// The compact list: a member end with one value leaves it on the line, the
// next values follow after ",  "; two or more end the line.
TEST_F(ForceTransformationTest, CompactListKeepsASingleValueOnTheLine) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("framecorner_left_154_01.INP", 154));
  model->Output.result_extent = 5;
  model->Output.detailed_combination = -2;
  Set_End(&Source(1), LOAD_N_B2, {0, -100, 0});
  Set_End(&Source(1), LOAD_N_C1, {-50, 0, 0});
  Transform(stream);
  const std::string text = Text();
  EXPECT_NE(text.find("Rechenmodell)\nM╬\\b,Ed╬r = -100.00 kNm,  N╬\\c,Ed╬r = -50.00 kN\n"),
            std::string::npos)
      << text;
  // The model's beam: N 0 and V 0 left out, M = -100 from the beam ends.
  EXPECT_NE(text.find("(Trägergrößen berechnet)\nM╬\\b,Ed╬r = -100.00 kNm,  M╬\\c,Ed╬r = "
                      "-100.00 kNm\n"),
            std::string::npos)
      << text;
}

} // namespace
