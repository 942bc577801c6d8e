// The joint geometry between page and model: the column's web plates and
// stiffeners, the spacing-check word, the cover plates of a splice (bolts,
// row counts, the equalities decided once, fillers, the even web spacing,
// the offsets of beams and web plates), head plate and tension strap, the
// intermediate plate of a welded splice.
#include <gtest/gtest.h>

#include <cmath>

#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "tests/shell/transfer/transfer_test_fixture.h"

namespace {

class GeometryTransferTest : public Transfer_Test {
protected:
  void Cycle() {
    Pages_To_Geometry(&Geometry());
    Geometry_To_Pages(&Geometry());
  }
};

TEST_F(GeometryTransferTest, ColumnWebPlatesAndStiffeners) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP"));
  Joint_Page_State &p = Page_State;
  Column_Part &column = Geometry().Column;
  const struct {
    int count, on;
    double number;
  } read[] = {{0, 0, 1.0}, {1, 1, 1.0}, {2, 1, 2.0}};
  for (const auto &c : read) {
    column.Web_Plate_Count = c.count;
    Geometry_To_Pages(&Geometry());
    EXPECT_EQ(p.Column_Web_Plates_On, c.on) << c.count;
    EXPECT_EQ(p.Column_Web_Plate_Count, c.number) << c.count;
    Pages_To_Geometry(&Geometry());
    EXPECT_EQ(column.Web_Plate_Count, c.count);
  }
  // Off stores none whatever the number; on, one or two.
  const struct {
    int on;
    double number;
    int count;
  } typed[] = {{0, 2.0, 0}, {1, 1.0, 1}, {1, 1.95, 2}, {1, 1e30, 2}, {1, 0.0, 1}};
  for (const auto &c : typed) {
    Geometry_To_Pages(&Geometry());
    p.Column_Web_Plates_On = c.on;
    p.Column_Web_Plate_Count = c.number;
    Pages_To_Geometry(&Geometry());
    EXPECT_EQ(column.Web_Plate_Count, c.count) << c.on << " " << c.number;
  }

  // Stiffeners of 1 mm become 2.5 mm, with diagonals the diagonal one too.
  Geometry_To_Pages(&Geometry());
  p.Column_Web_Plates_On = 0;
  p.Column_Stiffeners_On = 1;
  p.Column_Diagonals_On = 0;
  column.Transverse_Stiffener.t = 1.0;
  Pages_To_Geometry(&Geometry());
  EXPECT_EQ(column.Transverse_Stiffeners, 1);
  EXPECT_EQ(column.Transverse_Stiffener.t, 2.5);
  Geometry_To_Pages(&Geometry());
  EXPECT_EQ(p.Column_Stiffeners_On, 1);
  EXPECT_EQ(p.Column_Diagonals_On, 0);
  p.Column_Stiffeners_On = 0;
  column.Transverse_Stiffener.t = 0.0;
  Pages_To_Geometry(&Geometry());
  EXPECT_EQ(column.Transverse_Stiffeners, 0);
  EXPECT_EQ(column.Transverse_Stiffener.t, 0.0);
}

TEST_F(GeometryTransferTest, DiagonalColumnStiffenersOfAFrameCorner) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("framecorner_154_01.INP", 154));
  Joint_Page_State &p = Page_State;
  Column_Part &column = Geometry().Column;
  Geometry_To_Pages(&Geometry());
  p.Column_Web_Plates_On = 0;
  p.Column_Stiffeners_On = 1;
  p.Column_Diagonals_On = 1;
  column.Diagonal_Stiffener.t = 1.0;
  Pages_To_Geometry(&Geometry());
  EXPECT_EQ(column.Transverse_Stiffeners, 2);
  EXPECT_EQ(column.Diagonal_Stiffener.t, 2.5);
  Geometry_To_Pages(&Geometry());
  EXPECT_EQ(p.Column_Stiffeners_On, 1);
  EXPECT_EQ(p.Column_Diagonals_On, 1);
  Pages_To_Geometry(&Geometry());
}

// The frame corner's cut and stiffener direction are its side's one code:
// 1 the beam cut vertically, 0 stiffeners parallel to the column flange, 2
// perpendicular to the beam flange; the left corner keeps it on its side.
TEST_F(GeometryTransferTest, FrameCornerCutAndStiffenerDirectionAreOneCode) {
  const struct {
    const char *fixture;
    int side;
  } corners[] = {{"framecorner_154_01.INP", SIDE_RIGHT},
                 {"framecorner_left_154_01.INP", SIDE_LEFT}};
  for (const auto &corner : corners) {
    SCOPED_TRACE(corner.fixture);
    ASSERT_NO_FATAL_FAILURE(Read_Fixture(corner.fixture, 154));
    Joint_Page_State &p = Page_State;
    Connection_Side &side = Geometry().Side[corner.side];
    const struct { int code, cut, orientation; } cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 0, 2}};
    for (const auto &c : cases) {
      side.Strap_Mode = c.code;
      Geometry_To_Pages(&Geometry());
      EXPECT_EQ(p.Corner_Beam_Cut_Vertical, c.cut) << c.code;
      EXPECT_EQ(p.Corner_Stiffener_Orientation, c.orientation) << c.code;
      Pages_To_Geometry(&Geometry());
      EXPECT_EQ(side.Strap_Mode, c.code);
    }
    // The page's check box and radio buttons go back into the code.
    Geometry_To_Pages(&Geometry());
    p.Corner_Beam_Cut_Vertical = 1;
    p.Corner_Stiffener_Orientation = 2;
    Pages_To_Geometry(&Geometry());
    EXPECT_EQ(side.Strap_Mode, 1);
    Geometry_To_Pages(&Geometry());
    p.Corner_Beam_Cut_Vertical = 0;
    p.Corner_Stiffener_Orientation = 2;
    Pages_To_Geometry(&Geometry());
    EXPECT_EQ(side.Strap_Mode, 2);
  }
}

// One model word for both switches: 0 off, 1 with and 2 without the
// T-stub's edge distances.
TEST_F(GeometryTransferTest, SpacingChecksAreOneWord) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("endplate_153_01.INP"));
  Joint_Page_State &p = Page_State;
  const struct { int word, spacing, t_stub; } cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 1, 0}};
  for (const auto &c : cases) {
    Geometry().Check_Bolt_Spacing = c.word;
    Geometry_To_Pages(&Geometry());
    EXPECT_EQ(p.Check_Bolt_Spacing, c.spacing) << c.word;
    EXPECT_EQ(p.Check_TStub_Edge_Distances, c.t_stub) << c.word;
    Pages_To_Geometry(&Geometry());
    EXPECT_EQ(Geometry().Check_Bolt_Spacing, c.word);
  }
  // The T-stub switch alone does not switch the check on.
  Geometry_To_Pages(&Geometry());
  p.Check_Bolt_Spacing = 0;
  p.Check_TStub_Edge_Distances = 1;
  Pages_To_Geometry(&Geometry());
  EXPECT_EQ(Geometry().Check_Bolt_Spacing, 0);
}

TEST_F(GeometryTransferTest, CoverPlateBoltsAndCounts) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("coverplate_165_01.INP", 165));
  Joint_Page_State &p = Page_State;
  Cover_Plate_Set &web = Geometry().Cover_Web;
  const double a_s = web.Right_Bolts.Bolt.A_s;
  ASSERT_GT(a_s, 100.0);
  Geometry_To_Pages(&Geometry());
  EXPECT_DOUBLE_EQ(Geometry().Cover_Top.Left_Bolts.Bolt.A_s, a_s * 0.01);
  EXPECT_DOUBLE_EQ(web.Right_Bolts.Bolt.A_s, a_s * 0.01);
  EXPECT_EQ(p.Cover_Row_Count_1[COVER_PLATE_WEB][PAGE_GROUP_RIGHT], web.Right_Bolts.n_1);
  EXPECT_EQ(p.Cover_Row_Count_2[COVER_PLATE_WEB][PAGE_GROUP_LEFT], web.Left_Bolts.n_2);
  // The counts as the web's right group has them, held to what a group can
  // hold; each group of its own.
  p.Cover_Right_Equals_Left[COVER_PLATE_WEB] = 0;
  const struct {
    double typed;
    int stored;
  } cases[] = {{2.95, 3}, {2.85, 2}, {-1.0, 0}, {1e30, COVER_PLATE_MAX_GROUP_BOLTS}};
  for (const auto &c : cases) {
    p.Cover_Row_Count_1[COVER_PLATE_WEB][PAGE_GROUP_RIGHT] = c.typed;
    p.Cover_Row_Count_2[COVER_PLATE_WEB][PAGE_GROUP_RIGHT] = c.typed;
    Cycle();
    EXPECT_EQ(web.Right_Bolts.n_1, c.stored) << c.typed;
    EXPECT_EQ(web.Right_Bolts.n_2, c.stored) << c.typed;
  }
  Pages_To_Geometry(&Geometry());
  EXPECT_NEAR(web.Right_Bolts.Bolt.A_s, a_s, 1e-9);
}

// "= unten" and "= rechts" are decided on the first unpacking: while set,
// the bottom set and the right groups follow the top set and the left
// groups; what they show later does not decide again.
TEST_F(GeometryTransferTest, CoverPlateEqualitiesDecidedOnceAndFollowed) {
  ASSERT_NO_FATAL_FAILURE(Read_Unpacked("coverplate_165_01.INP", 165));
  Joint_Page_State &p = Page_State;
  Joint_Geometry_Block &g = Geometry();
  EXPECT_EQ(p.Cover_Top_Equals_Bottom, 1);
  for (int k = 0; k < PAGE_COVER_SETS; k++) EXPECT_EQ(p.Cover_Right_Equals_Left[k], 1) << k;
  g.Cover_Top.Outer_Plate.t = 14.0;
  g.Cover_Top.Left_Bolts.e1 = 44.0;
  p.Cover_Row_Count_1[COVER_PLATE_TOP_FLANGE][PAGE_GROUP_LEFT] = 4.0;
  g.Cover_Web.Left_Bolts.e2 = 33.0;
  g.Cover_Web.Right_Bolts.e2 = 60.0;
  Pages_To_Joint_Model(model);
  EXPECT_EQ(g.Cover_Bottom.Outer_Plate.t, 14.0);
  EXPECT_EQ(g.Cover_Top.Right_Bolts.e1, 44.0);
  EXPECT_EQ(g.Cover_Bottom.Right_Bolts.e1, 44.0);
  EXPECT_EQ(g.Cover_Bottom.Left_Bolts.n_1, 4);
  EXPECT_EQ(g.Cover_Web.Right_Bolts.e2, 33.0);
  // Cleared, each set and group keeps its own values.
  Joint_Model_To_Pages(model);
  p.Cover_Top_Equals_Bottom = 0;
  p.Cover_Right_Equals_Left[COVER_PLATE_WEB] = 0;
  g.Cover_Bottom.Outer_Plate.t = 10.0;
  g.Cover_Web.Right_Bolts.e2 = 60.0;
  Pages_To_Joint_Model(model);
  EXPECT_EQ(g.Cover_Top.Outer_Plate.t, 14.0);
  EXPECT_EQ(g.Cover_Bottom.Outer_Plate.t, 10.0);
  EXPECT_EQ(g.Cover_Web.Right_Bolts.e2, 60.0);
  // Equal again, the switches stay as the page set them.
  g.Cover_Bottom.Outer_Plate.t = 14.0;
  Joint_Model_To_Pages(model);
  EXPECT_EQ(p.Cover_Top_Equals_Bottom, 0);
  EXPECT_EQ(p.Cover_Right_Equals_Left[COVER_PLATE_WEB], 0);
  Pages_To_Joint_Model(model);

  // Unequal sets at the first unpacking: no switch, nothing copied.
  Reset_Page_Markers();
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("coverplate_165_01.INP", 165));
  g.Cover_Bottom.Outer_Plate.t = 12.0;
  g.Cover_Web.Right_Bolts.e1 = 45.0;
  Joint_Model_To_Pages(model);
  EXPECT_EQ(p.Cover_Top_Equals_Bottom, 0);
  EXPECT_EQ(p.Cover_Right_Equals_Left[COVER_PLATE_WEB], 0);
  EXPECT_EQ(p.Cover_Right_Equals_Left[COVER_PLATE_TOP_FLANGE], 1);
  Pages_To_Joint_Model(model);
  EXPECT_EQ(g.Cover_Bottom.Outer_Plate.t, 12.0);
  EXPECT_EQ(g.Cover_Web.Right_Bolts.e1, 45.0);
}

// "Schrauben gleichmäßig": p1 = ((l - g) / 2 - 2 e1) / (r - 1) and
// p2 = (b - 2 e2) / (c - 1); once, then the request is cleared.
TEST_F(GeometryTransferTest, EvenWebBoltSpacing) {
  ASSERT_NO_FATAL_FAILURE(Read_Unpacked("coverplate_165_01.INP", 165));
  Joint_Page_State &p = Page_State;
  Joint_Geometry_Block &g = Geometry();
  Cover_Plate_Bolt_Group &left = g.Cover_Web.Left_Bolts;
  g.Cover_Web.Outer_Plate.l = 500.0;
  g.Cover_Web.Outer_Plate.b = 200.0;
  g.Beam_Gap = 10.0;
  left.e1 = 40.0;
  left.e2 = 35.0;
  p.Cover_Row_Count_1[COVER_PLATE_WEB][PAGE_GROUP_LEFT] = 3.0;
  p.Cover_Row_Count_2[COVER_PLATE_WEB][PAGE_GROUP_LEFT] = 2.0;
  p.Even_Web_Bolt_Spacing[PAGE_GROUP_LEFT] = 1;
  Pages_To_Geometry(&g);
  EXPECT_EQ(p.Even_Web_Bolt_Spacing[PAGE_GROUP_LEFT], 0);
  EXPECT_DOUBLE_EQ(left.p1, 82.5);
  EXPECT_DOUBLE_EQ(left.p2, 130.0);
  // "= rechts": the right group takes them along.
  EXPECT_DOUBLE_EQ(g.Cover_Web.Right_Bolts.p1, 82.5);
  EXPECT_DOUBLE_EQ(g.Cover_Web.Right_Bolts.p2, 130.0);

  // One row, one line: no spacing to even out; no request, no change.
  Geometry_To_Pages(&g);
  p.Cover_Right_Equals_Left[COVER_PLATE_WEB] = 0;
  Cover_Plate_Bolt_Group &right = g.Cover_Web.Right_Bolts;
  right.p1 = 70.0;
  right.p2 = 90.0;
  p.Cover_Row_Count_1[COVER_PLATE_WEB][PAGE_GROUP_RIGHT] = 1.0;
  p.Cover_Row_Count_2[COVER_PLATE_WEB][PAGE_GROUP_RIGHT] = 1.0;
  p.Even_Web_Bolt_Spacing[PAGE_GROUP_RIGHT] = 1;
  left.p1 = 50.0;
  Pages_To_Geometry(&g);
  EXPECT_EQ(p.Even_Web_Bolt_Spacing[PAGE_GROUP_RIGHT], 0);
  EXPECT_EQ(right.p1, 70.0);
  EXPECT_EQ(right.p2, 90.0);
  EXPECT_EQ(left.p1, 50.0);
}

// The page shows the top edges' offset and the web plates' top edge below
// the left beam's; the model keeps the axes' offset and the plates' centre
// below the left beam's axis.
TEST_F(GeometryTransferTest, SpliceOffsetsAsTheirTopEdges) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("sketch_coverplate_unequal_165_01.INP", 165));
  Joint_Page_State &p = Page_State;
  Joint_Geometry_Block &g = Geometry();
  const double z_left = g.Side[0].Beam.z_s, z_right = g.Side[1].Beam.z_s;
  ASSERT_GT(z_right - z_left, 5.0); // HE 300 A beside HE 280 A
  g.Beam_Centred = 0;
  g.Splice_Top_Offset = 30.0;
  g.Web_Cover_Position = WEB_COVER_BY_OFFSET;
  g.Web_Cover_Offset = 20.0;
  const double b = g.Cover_Web.Outer_Plate.b;
  Geometry_To_Pages(&g);
  EXPECT_NEAR(p.Beam_Offset_Left_Right, 30.0 + z_left - z_right, 1e-9);
  EXPECT_NEAR(p.Web_Plate_Offset, z_left + 20.0 - b / 2.0, 1e-9);
  p.Beam_Offset_Left_Right = 12.0;
  p.Web_Plate_Offset = 40.0;
  Pages_To_Geometry(&g);
  EXPECT_NEAR(g.Splice_Top_Offset, 12.0 + z_right - z_left, 1e-9);
  EXPECT_NEAR(g.Web_Cover_Offset, 40.0 + b / 2.0 - z_left, 1e-9);

  // Web plates centred on the system line: half the axes' offset.
  Geometry_To_Pages(&g);
  g.Web_Cover_Position = WEB_COVER_ON_SYSTEM_LINE;
  Pages_To_Geometry(&g);
  EXPECT_NEAR(g.Web_Cover_Offset, (12.0 + z_right - z_left) / 2.0, 1e-9);
  // Centred beams: no offset.
  Geometry_To_Pages(&g);
  g.Beam_Centred = 1;
  Pages_To_Geometry(&g);
  EXPECT_EQ(g.Splice_Top_Offset, 0.0);
  EXPECT_EQ(g.Web_Cover_Offset, 0.0);
}

TEST_F(GeometryTransferTest, FillerThicknessesShownAsTheirSize) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("sketch_coverplate_unequal_165_01.INP", 165));
  Joint_Geometry_Block &g = Geometry();
  ASSERT_GT(std::fabs(g.Cover_Top.Outer_Face_Step), 1.0);
  Geometry_To_Pages(&g);
  for (int k = 0; k < PAGE_COVER_SETS; k++) {
    const Cover_Plate_Set &set = k == 0 ? g.Cover_Top : k == 1 ? g.Cover_Web : g.Cover_Bottom;
    EXPECT_EQ(Page_State.Filler_Thickness[k][0], std::fabs(set.Outer_Face_Step)) << k;
    EXPECT_EQ(Page_State.Filler_Thickness[k][1], std::fabs(set.Inner_Face_Step)) << k;
  }
  Pages_To_Geometry(&g);
}

TEST_F(GeometryTransferTest, HeadPlateAndTensionStrap) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("framecorner_154_01.INP", 154));
  Joint_Page_State &p = Page_State;
  Joint_Geometry_Block &g = Geometry();
  g.Head_Plate_Thickness = 20.0;
  g.Tension_Strap = 1;
  g.Strap_Row_Count = 3;
  Set_Bolt(&g.Strap_Bolt, 3);
  const double a_s = g.Strap_Bolt.A_s;
  Geometry_To_Pages(&g);
  EXPECT_EQ(p.Head_Plate_On, 1);
  EXPECT_EQ(p.Tension_Plate_Rows, 3.0);
  EXPECT_DOUBLE_EQ(g.Strap_Bolt.A_s, a_s * 0.01);
  // The strap rows rounded and held to the strap's row array.
  p.Tension_Plate_Rows = 1e30;
  Pages_To_Geometry(&g);
  EXPECT_EQ(g.Strap_Row_Count, JOINT_MAX_STRAP_ROWS);
  EXPECT_NEAR(g.Strap_Bolt.A_s, a_s, 1e-9);
  Geometry_To_Pages(&g);
  p.Tension_Plate_Rows = 2.95;
  Pages_To_Geometry(&g);
  EXPECT_EQ(g.Strap_Row_Count, 3);
  // Switched off: no head plate and no strap.
  Geometry_To_Pages(&g);
  p.Head_Plate_On = 0;
  Pages_To_Geometry(&g);
  EXPECT_EQ(g.Head_Plate_Thickness, 0.0);
  EXPECT_EQ(g.Tension_Strap, 0);
  // The unpacking sets the switch for a plate, and never clears it.
  Geometry_To_Pages(&g);
  EXPECT_EQ(p.Head_Plate_On, 0);
  p.Head_Plate_On = 1;
  Pages_To_Geometry(&g);
  Geometry_To_Pages(&g);
  EXPECT_EQ(p.Head_Plate_On, 1);
  Pages_To_Geometry(&g);
}

// A welded beam splice: butt welds or an intermediate plate, which needs a
// thickness (the web's by default) and goes with any other form.
TEST_F(GeometryTransferTest, IntermediatePlateOfAWeldedSplice) {
  ASSERT_NO_FATAL_FAILURE(Read_Fixture("welded_153_01.INP"));
  Joint_Page_State &p = Page_State;
  Joint_Geometry_Block &g = Geometry();
  g.Configuration = JOINT_BEAM_SPLICE;
  g.Sides = SIDES_RIGHT;
  Check_Joint_Data(&g, 0, nullptr, 0, 0);
  Connection_Side &right = g.Right_Side();
  ASSERT_EQ(right.Connection_Kind, CONNECTION_WELDED);
  const double t_w = right.Beam.t_w;
  const struct {
    int weld_code;
    double t_i;
    int form;
  } read[] = {{2, 12.0, 2}, {2, 0.0, 0}, {1, 12.0, 1}, {0, 12.0, 0}};
  for (const auto &c : read) {
    right.Weld_Mode = c.weld_code;
    g.Intermediate_Plate.t = c.t_i;
    Geometry_To_Pages(&g);
    EXPECT_EQ(p.Splice_Weld_Form[SIDE_RIGHT], c.form) << c.weld_code << " " << c.t_i;
    Pages_To_Geometry(&g);
  }
  const struct {
    int form;
    double t_i, stored_t_i;
    int weld_code;
  } typed[] = {{2, 12.0, 12.0, 2}, {2, 0.0, t_w, 2}, {1, 12.0, 0.0, 1}, {0, 12.0, 0.0, 2}};
  for (const auto &c : typed) {
    Geometry_To_Pages(&g);
    p.Splice_Weld_Form[SIDE_RIGHT] = c.form;
    p.Splice_Weld_One_Sided[SIDE_RIGHT] = 0;
    g.Intermediate_Plate.t = c.t_i;
    Pages_To_Geometry(&g);
    EXPECT_EQ(g.Intermediate_Plate.t, c.stored_t_i) << c.form << " " << c.t_i;
    EXPECT_EQ(right.Weld_Mode, c.weld_code) << c.form;
  }
}

} // namespace
