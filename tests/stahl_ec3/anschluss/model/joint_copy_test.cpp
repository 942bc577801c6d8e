// Deep copies of the joint model and its parts, and the re-derivation of
// materials, bolts and the rule edition.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekalloc.h"

namespace {

// Covers the copies of a joint at three levels (connection side, geometry block, whole model) and
// the derivation that rewrites dependent data after an edit. The inherited model is the source and
// a second heap model the target. Each test builds a joint through New_Joint, changes single
// fields, runs a copy or Derive_Joint_Model, and compares fields. Pointers and contents are
// compared separately, because a model owns its load arrays, remarks and results, so a copy must
// hold equal data at different addresses.
class JointCopyTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    // The braces value-initialise the target. Several tests rely on what they did not copy still
    // being zero there.
    other = new Joint_Model{};
  }
  // What a model holds is released before the struct that points to it. The results of the
  // inherited model go before the base class tears down. Free_Combination_Results must cope with
  // null results here, since most tests allocate none and one has already freed the model.
  void TearDown() override {
    Free_Joint_Model(other);
    delete other;
    Free_Combination_Results(model);
    JointTest::TearDown();
  }

  // A new beam-to-column joint, derived as after the first edit.
  void New_Joint() {
    // The application is selected first, as neither of the two calls below receives its number.
    Use_Application(153);
    Reset_Joint_Model(model);
    Apply_Application_Defaults(model);
  }

  Joint_Geometry_Block &G() { return model->Geometry; }
  Connection_Side &Right() { return model->Geometry.Right_Side(); }
  Connection_Side &Left() { return model->Geometry.Left_Side(); }

  Joint_Model *other = nullptr;
};

TEST_F(JointCopyTest, CopiedSideCarriesWholeRowArrays) {
  New_Joint();
  Connection_Side &source = Right();
  // Only three rows count as used, yet the loop fills all JOINT_MAX_ROWS entries. A copy that
  // stopped at Row_Count would fail for i = 3 and beyond.
  source.Row_Count = 3;
  for (int i = 0; i < JOINT_MAX_ROWS; i++) {
    source.Row_Spacing[i] = 10.0 + i;
    // Neighbouring rows differ: row 0 gets 2 bolts, row 1 gets 4, row 2 gets 2 again, while the
    // kinds run 0, 1, 2. A shifted or repeated entry therefore shows.
    source.Row_Bolts[i] = i % 2 ? 4 : 2;
    source.Row_Kind[i] = i % 3;
  }
  source.End_Plate.t = 25;
  source.Bolt.Size_Index = 8;
  source.Haunch_Length = 700;
  source.Axis_Angle = 4.5;
  source.Edge_Eu = 33;
  source.Stiffener_At_Flanges = STIFFENER_AT_BOTTOM_FLANGE;

  // The right side is copied onto the left side of another model, so the record must not depend on
  // its position or its owner.
  Connection_Side &target = other->Geometry.Left_Side();
  Copy_Connection_Side(&source, &target);
  EXPECT_EQ(target.Row_Count, 3);
  for (int i = 0; i < JOINT_MAX_ROWS; i++) {
    EXPECT_DOUBLE_EQ(target.Row_Spacing[i], 10.0 + i) << i;
    EXPECT_EQ(target.Row_Bolts[i], i % 2 ? 4 : 2) << i;
    EXPECT_EQ(target.Row_Kind[i], i % 3) << i;
  }
  EXPECT_EQ(std::string(target.Beam.name), "HE280A");
  EXPECT_TRUE(Compare_Profile_Records(&target.Beam, &source.Beam));
  EXPECT_TRUE(Compare_Profile_Records(&target.Angle, &source.Angle));
  EXPECT_TRUE(Compare_Plate_Record(&target.End_Plate, &source.End_Plate));
  EXPECT_EQ(target.Bolt.Size_Index, 8);
  EXPECT_DOUBLE_EQ(target.Weld_Flange_Top.a, 4);
  EXPECT_DOUBLE_EQ(target.Haunch_Length, 700);
  EXPECT_DOUBLE_EQ(target.Axis_Angle, 4.5);
  EXPECT_DOUBLE_EQ(target.Edge_Eu, 33);
  EXPECT_EQ(target.Stiffener_At_Flanges, STIFFENER_AT_BOTTOM_FLANGE);
  // This field is not set above, so it is compared with the source instead of a literal.
  EXPECT_DOUBLE_EQ(target.Thermal_Layer_Edge, source.Thermal_Layer_Edge);
}

TEST_F(JointCopyTest, BeamDataCopyWithoutSourceOnlyInitialises) {
  New_Joint();
  Connection_Side &side = Right();
  side.End_Plate.t = 25;
  // A null source is a request to reset: the beam and haunch profiles become PROFILE_TYPE_NONE and
  // the haunch length 0.
  Copy_Side_Beam_Data(nullptr, &side);
  EXPECT_EQ(side.Beam.type, PROFILE_TYPE_NONE);
  EXPECT_EQ(side.Haunch_Profile.type, PROFILE_TYPE_NONE);
  EXPECT_DOUBLE_EQ(side.Haunch_Length, 0);
  // The connection part is not the beam part's.
  EXPECT_DOUBLE_EQ(side.End_Plate.t, 25);
  EXPECT_EQ(side.Connection_Kind, CONNECTION_END_PLATE);

  Copy_Side_Beam_Data(&Left(), &side);
  EXPECT_EQ(std::string(side.Beam.name), "HE280A");
  EXPECT_EQ(std::string(side.Haunch_Profile.name), std::string(Left().Haunch_Profile.name));
  // A null target is ignored. In the next call a null source leaves the target as it is, unlike
  // Copy_Side_Beam_Data, which resets it. The beam name checked last would be lost if either call
  // wrote to the side.
  Copy_Side_Beam_Data(&side, nullptr);
  Copy_Connection_Side(nullptr, &side);
  EXPECT_EQ(std::string(side.Beam.name), "HE280A");
}

TEST_F(JointCopyTest, StrapSpacingsFollowTheStrapRowCountWithinTheArray) {
  New_Joint();
  Joint_Geometry_Block &source = G();
  for (int i = 0; i < JOINT_MAX_STRAP_ROWS; i++) source.Strap_Row_Spacing[i] = 60.0 + i;
  struct Case {
    int count;
    // Number of spacings expected to arrive, which is the count limited to 0 through 20: -2 gives
    // 0 and 25 gives 20. The counts do not fall below an earlier positive one, so the zeros
    // expected past the limit do not depend on the copy clearing old entries.
    int copied;
  } cases[] = {{0, 0}, {-2, 0}, {3, 3}, {20, 20}, {25, 20}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "count " << c.count);
    source.Strap_Row_Count = c.count;
    Copy_Joint_Geometry(&source, &other->Geometry);
    const Joint_Geometry_Block &target = other->Geometry;
    // The count itself is copied unlimited. With 25 the target also says 25, though only 20
    // spacings were transferred, so code that walks the array needs its own limit.
    EXPECT_EQ(target.Strap_Row_Count, c.count);
    for (int i = 0; i < JOINT_MAX_STRAP_ROWS; i++)
      EXPECT_DOUBLE_EQ(target.Strap_Row_Spacing[i], i < c.copied ? 60.0 + i : 0.0) << i;
    EXPECT_TRUE(Compare_Bolt_Record(&target.Strap_Bolt, &source.Strap_Bolt));
  }
}

TEST_F(JointCopyTest, GeometryCopyIsCompleteAndKeepsTheSourceVariant) {
  New_Joint();
  Joint_Geometry_Block &s = G();
  // A T-joint is not a joint of this mode: the copy keeps it all the same.
  s.Configuration = JOINT_T_JOINT;
  s.Sides = SIDES_BOTH;
  s.Variant = VARIANT_HORIZONTAL;
  s.Beam_Top_Offset = -15;
  s.Column.Stiffener_Option = 1;
  s.Column.Upper_Stiffener_Line = 7.5;
  s.Column.Stiffeners_Follow_Beam_Slope = 0;
  s.Column.Web_Plate.t = 6;
  Left().Haunch_Angle = 12;
  Left().Bolt.Class_Index = 4;
  s.Intermediate_Plate.t = 3;
  s.Intermediate_Overhang_Bottom = 9;
  s.Tension_Plate.b = 111;
  s.Head_Plate_Effective = 1;
  s.Strap_Bolt_Thread = 1;
  s.Cover_Web.Left_Bolts.n_2 = 5;
  s.Cover_Bottom.Chamfered = 1;
  s.Beam_Gap = 12;
  s.Web_Cover_Offset = 40;
  s.Four_Bolt_Method = FOUR_BOLT_RESEARCH_REPORT;
  s.Filler_Strength = 560;
  s.L_Stub_Reduction = 0.7;
  s.Uniform_Steel_In_Effect = 0;
  s.Calculation_State = CALCULATION_EC3_INTERACTION;

  Copy_Joint_Geometry(&s, &other->Geometry);
  const Joint_Geometry_Block &t = other->Geometry;
  EXPECT_EQ(t.Configuration, JOINT_T_JOINT);
  EXPECT_EQ(t.Sides, SIDES_BOTH);
  EXPECT_EQ(t.Variant, VARIANT_HORIZONTAL);
  EXPECT_DOUBLE_EQ(t.Beam_Top_Offset, -15);
  EXPECT_TRUE(Compare_Profile_Records(&t.Column.Profile, &s.Column.Profile));
  EXPECT_EQ(t.Column.Stiffener_Option, 1);
  EXPECT_DOUBLE_EQ(t.Column.Upper_Stiffener_Line, 7.5);
  EXPECT_EQ(t.Column.Stiffeners_Follow_Beam_Slope, 0);
  EXPECT_DOUBLE_EQ(t.Column.Web_Plate.t, 6);
  EXPECT_DOUBLE_EQ(t.Left_Side().Haunch_Angle, 12);
  EXPECT_EQ(t.Left_Side().Bolt.Class_Index, 4);
  // This spacing comes from the new joint and is not set in this test, like the web cover position
  // and the uniform bolt flag below.
  EXPECT_DOUBLE_EQ(t.Right_Side().Row_Spacing[1], 170);
  EXPECT_DOUBLE_EQ(t.Intermediate_Plate.t, 3);
  EXPECT_DOUBLE_EQ(t.Intermediate_Overhang_Bottom, 9);
  EXPECT_DOUBLE_EQ(t.Tension_Plate.b, 111);
  EXPECT_EQ(t.Head_Plate_Effective, 1);
  EXPECT_DOUBLE_EQ(t.Strap_Length, s.Strap_Length);
  EXPECT_EQ(t.Strap_Bolt_Thread, 1);
  // The cover plate sets are compared as wholes, which also covers members that have no
  // expectation of their own.
  for (const auto &pair :
       {std::make_pair(&t.Cover_Top, &s.Cover_Top), std::make_pair(&t.Cover_Web, &s.Cover_Web),
        std::make_pair(&t.Cover_Bottom, &s.Cover_Bottom)})
    EXPECT_TRUE(Compare_Cover_Plate_Set(pair.first, pair.second));
  EXPECT_EQ(t.Cover_Web.Left_Bolts.n_2, 5);
  EXPECT_DOUBLE_EQ(t.Beam_Gap, 12);
  EXPECT_DOUBLE_EQ(t.Web_Cover_Offset, 40);
  EXPECT_EQ(t.Web_Cover_Position, WEB_COVER_ON_SYSTEM_LINE);
  EXPECT_EQ(t.Four_Bolt_Method, FOUR_BOLT_RESEARCH_REPORT);
  EXPECT_DOUBLE_EQ(t.Filler_Strength, 560);
  EXPECT_DOUBLE_EQ(t.L_Stub_Reduction, 0.7);
  EXPECT_EQ(t.Uniform_Steel_In_Effect, 0);
  EXPECT_EQ(t.Uniform_Bolts_In_Effect, 1);
  EXPECT_EQ(t.Calculation_State, CALCULATION_EC3_INTERACTION);

  // Copying onto itself keeps everything.
  Copy_Joint_Geometry(&s, &s);
  // Source and target were the same block. A copy that cleared its target first would have wiped
  // its own source, and these two values would be gone.
  EXPECT_EQ(s.Configuration, JOINT_T_JOINT);
  EXPECT_EQ(std::string(s.Right_Side().Beam.name), "HE280A");
}

TEST_F(JointCopyTest, ModelCopyOwnsItsArraysAndResults) {
  New_Joint();
  // Three combinations are allocated, and the test marks the one at index 2, so a copy that misses
  // the last entry is noticed.
  Alloc_Load_Table(&model->Loads, 3, LOAD_KIND_CUT_AXES);
  model->Loads.Further_Cut = 1;
  snprintf(model->Loads.Cut_Axes[2].Name, LOAD_NAME_SIZE, "LK 3");
  model->Loads.Cut_Axes[2].Values[LOAD_M_B1] = 25e6;
  // The text must be an allocated string, because Free_Joint_Model releases it with the model
  // further down.
  model->Output.remarks = Zek_Strdup(__FILE__, __LINE__, "remarks", "Vorbemerkung");
  Alloc_Combination_Results(model);
  model->Results[1].U = 0.8;
  model->Show_Graphics = 1;
  model->Rule_Edition = 0;
  model->Weld_Method = WELD_METHOD_SIMPLIFIED;
  model->Component_Set = 0x7;

  Copy_Joint_Model(model, other);
  EXPECT_EQ(other->Rule_Edition, 0);
  EXPECT_EQ(other->Show_Graphics, 1);
  EXPECT_EQ(other->Weld_Method, WELD_METHOD_SIMPLIFIED);
  EXPECT_EQ(other->Component_Set, 0x7u);
  EXPECT_EQ(std::string(other->Geometry.Right_Side().Beam.name), "HE280A");
  ASSERT_EQ(other->Loads.Count, 3);
  EXPECT_EQ(other->Loads.Reference_Kind, LOAD_KIND_CUT_AXES);
  EXPECT_EQ(other->Loads.Further_Cut, 1);
  for (Load_Combination *array :
       {other->Loads.Cut_Axes, other->Loads.Node, other->Loads.Cut_Normal})
    ASSERT_NE(array, nullptr);
  // Different addresses prove that each array was duplicated. Shared ones would be released twice
  // when both models are freed.
  EXPECT_NE(other->Loads.Cut_Axes, model->Loads.Cut_Axes);
  EXPECT_NE(other->Loads.Node, model->Loads.Node);
  EXPECT_NE(other->Loads.Cut_Normal, model->Loads.Cut_Normal);
  EXPECT_STREQ(other->Loads.Cut_Axes[2].Name, "LK 3");
  EXPECT_DOUBLE_EQ(other->Loads.Cut_Axes[2].Values[LOAD_M_B1], 25e6);
  ASSERT_NE(other->Output.remarks, nullptr);
  EXPECT_NE(other->Output.remarks, model->Output.remarks);
  EXPECT_STREQ(other->Output.remarks, "Vorbemerkung");
  // The results of the source's calculation stay with the source.
  ASSERT_NE(other->Results, nullptr);
  EXPECT_NE(other->Results, model->Results);
  // The copy gets a result array of its own in its initial state: U is 0 although the source holds
  // 0.8, and the first word of the extremes is -1.
  EXPECT_DOUBLE_EQ(other->Results[1].U, 0);
  EXPECT_EQ(other->Result_Extremes.Words[0], -1);

  // Writing through the copy must not reach the source. The zero also prepares the next copy,
  // which has to bring 25e6 back.
  other->Loads.Cut_Axes[2].Values[LOAD_M_B1] = 0;
  EXPECT_DOUBLE_EQ(model->Loads.Cut_Axes[2].Values[LOAD_M_B1], 25e6);

  // A second copy over the first releases what the first one held.
  Copy_Joint_Model(model, other);
  EXPECT_DOUBLE_EQ(other->Loads.Cut_Axes[2].Values[LOAD_M_B1], 25e6);
  // The source is freed while the copy is still in use. If the copy had kept a pointer into the
  // source, the reads below would hit released memory.
  Free_Joint_Model(model);
  EXPECT_EQ(model->Results, nullptr);
  EXPECT_EQ(model->Output.remarks, nullptr);
  EXPECT_STREQ(other->Output.remarks, "Vorbemerkung");
  // No test line sets this name. The single blank is what the load table held for the node loads,
  // and it is still readable after the source is gone.
  EXPECT_STREQ(other->Loads.Node[0].Name, " ");
}

TEST_F(JointCopyTest, ModelWithoutResultsCopiesWithoutResults) {
  New_Joint();
  Copy_Joint_Model(model, other);
  // Null results stay null; the copy allocates a result array only if the source has one.
  EXPECT_EQ(other->Results, nullptr);
  // Copying a model onto itself must not free its own data first, and a null source must be
  // tolerated.
  Copy_Joint_Model(model, model);
  Copy_Joint_Model(nullptr, other);
  EXPECT_EQ(std::string(model->Geometry.Right_Side().Beam.name), "HE280A");
}

TEST_F(JointCopyTest, DerivationSpreadsTheUniformGradeByThicknessBand) {
  New_Joint();
  // The strengths expected below hold for S235 only, so another default grade stops the test here.
  ASSERT_TRUE(Is_Grade_S235(model->Material.grade));
  // 45 mm lies above the 40 mm limit, where the yield strength of S235 falls from 235 to 215 N/mm²
  // while the tensile strength stays 360.
  Right().End_Plate.t = 45;
  Right().Rib_Plate.t = 80.0005; // still the middle band
  // With inner plates present, their 45 mm also decides the band of the outer plate. The bottom
  // cover has the same 45 mm but no inner plates, so both of its materials stay at 235.
  G().Cover_Top.Inner_Plates = 1;
  G().Cover_Top.Inner_Plate.t = 45;
  G().Cover_Bottom.Inner_Plates = 0;
  G().Cover_Bottom.Inner_Plate.t = 45;
  G().Cover_Web.Outer_Plate.t = 41;
  Derive_Joint_Model(model);
  // The entries hold pointers into the model, so they show the state after the derivation above.
  struct Case {
    const char *what;
    const Steel_Material_Record *material;
    double fy, fu;
  } cases[] = {
      {"end plate 45", &Right().End_Plate.material, 215, 360},
      {"rib 80.0005", &Right().Rib_Plate.material, 215, 360},
      {"HE 280 A column", &G().Column.Profile.material, 235, 360},
      {"HE 280 A beam", &Right().Beam.material, 235, 360},
      {"column web plate of t_w", &G().Column.Web_Plate.material, 235, 360},
      {"tension plate of t_fo 13", &G().Tension_Plate.material, 235, 360},
      {"top cover outer by the inner 45", &G().Cover_Top.Outer_Plate.material, 215, 360},
      {"top cover inner 45", &G().Cover_Top.Inner_Plate.material, 215, 360},
      {"bottom cover without inner plates", &G().Cover_Bottom.Outer_Plate.material, 235, 360},
      {"bottom cover inner plate", &G().Cover_Bottom.Inner_Plate.material, 235, 360},
      {"web cover 41", &G().Cover_Web.Outer_Plate.material, 215, 360},
  };
  for (const Case &c : cases) {
    EXPECT_NEAR(c.material->design_fy, c.fy, 0.01) << c.what;
    EXPECT_NEAR(c.material->design_fu, c.fu, 0.01) << c.what;
    EXPECT_EQ(c.material->grade, model->Material.grade) << c.what;
  }

  // An open tension plate takes the band of the right beam's top flange,
  // an open column web plate that of the column web.
  Right().Beam.t_fo = 45;
  G().Column.Profile.t_w = 50;
  Derive_Joint_Model(model);
  EXPECT_NEAR(G().Tension_Plate.material.design_fy, 215, 0.01);
  EXPECT_NEAR(G().Column.Web_Plate.material.design_fy, 215, 0.01);
  // A thickness of its own takes precedence: 12 mm puts the tension plate back at 235 although the
  // beam flange is still 45 mm.
  G().Tension_Plate.t = 12;
  Derive_Joint_Model(model);
  EXPECT_NEAR(G().Tension_Plate.material.design_fy, 235, 0.01);
}

TEST_F(JointCopyTest, DerivationLeavesAbsentSidesAndOwnMaterialsAlone) {
  New_Joint();
  G().Sides = SIDES_LEFT;
  // The values 994 to 999 are markers that no steel band yields. One that survives shows that the
  // derivation did not write that material.
  Right().End_Plate.material.design_fy = 999;
  Right().Beam.material.design_fy = 998;
  Left().End_Plate.material.design_fy = 997;
  Right().Bolt.Size_Index = 9;
  Left().Bolt.Size_Index = 9;
  // These three keep their markers although the left side is present: the uniform grade does not
  // reach the thermal layer, this haunch profile or the inner plate of the web cover.
  Left().Thermal_Layer_Plate.material.design_fy = 996;
  Left().Haunch_Profile.material.design_fy = 995;
  G().Cover_Web.Inner_Plate.material.design_fy = 994;
  Derive_Joint_Model(model);
  EXPECT_DOUBLE_EQ(Right().End_Plate.material.design_fy, 999);
  EXPECT_DOUBLE_EQ(Right().Beam.material.design_fy, 998);
  EXPECT_EQ(Right().Bolt.Size_Index, 9);
  EXPECT_NEAR(Left().End_Plate.material.design_fy, 235, 0.01);
  // The present left side takes the model's bolt, whereas the absent right side keeps index 9.
  EXPECT_EQ(Left().Bolt.Size_Index, model->Bolt.Size_Index);
  EXPECT_DOUBLE_EQ(Left().Thermal_Layer_Plate.material.design_fy, 996);
  EXPECT_DOUBLE_EQ(Left().Haunch_Profile.material.design_fy, 995);
  EXPECT_DOUBLE_EQ(G().Cover_Web.Inner_Plate.material.design_fy, 994);

  // Without the uniform grade every part keeps its own material.
  model->Uniform_Steel_Grade = 0;
  Left().End_Plate.material.design_fy = 997;
  Derive_Joint_Model(model);
  EXPECT_DOUBLE_EQ(Left().End_Plate.material.design_fy, 997);
  EXPECT_EQ(G().Uniform_Steel_In_Effect, 0);
}

TEST_F(JointCopyTest, UniformBoltsReachEveryBoltOnlyWhenSet) {
  New_Joint();
  model->Bolt.Size_Index = 5;
  model->Uniform_Bolts = 0;
  // Both flags start opposite to the model's settings, so the derivation has to write each of
  // them: bolts from 1 to 0, steel from 0 to 1.
  G().Uniform_Bolts_In_Effect = 1;
  G().Uniform_Steel_In_Effect = 0;
  G().Sides = SIDES_BOTH;
  struct Snapshot {
    Bolt_Record bolts[9];
  };
  auto take = [&]() {
    Snapshot s;
    const Bolt_Record *all[9] = {&Right().Bolt,
                                 &Right().Flange_Bolt,
                                 &Left().Bolt,
                                 &Left().Flange_Bolt,
                                 &G().Cover_Top.Left_Bolts.Bolt,
                                 &G().Cover_Web.Right_Bolts.Bolt,
                                 &G().Cover_Bottom.Left_Bolts.Bolt,
                                 &G().Cover_Bottom.Right_Bolts.Bolt,
                                 &G().Strap_Bolt};
    // Whole records are copied byte by byte, so the memcmp below detects a change in any member,
    // not just in size and diameter.
    for (int i = 0; i < 9; i++) memcpy(&s.bolts[i], all[i], sizeof(Bolt_Record));
    return s;
  };
  const Snapshot before = take();
  // The return value tells whether uniform bolts were spread: 0 here with the setting off, 1 after
  // it is switched on.
  EXPECT_EQ(Derive_Joint_Model(model), 0);
  const Snapshot after = take();
  EXPECT_EQ(memcmp(&before, &after, sizeof before), 0);
  EXPECT_EQ(G().Uniform_Bolts_In_Effect, 0);
  EXPECT_EQ(G().Uniform_Steel_In_Effect, 1);

  model->Uniform_Bolts = 1;
  EXPECT_EQ(Derive_Joint_Model(model), 1);
  EXPECT_DOUBLE_EQ(model->Bolt.d, 16); // refilled from the size table
  const Snapshot spread = take();
  for (const Bolt_Record &bolt : spread.bolts) {
    // Only the size index was set on the model's bolt. The diameter of 16 must be looked up before
    // the record is spread, or the parts would receive a stale one.
    EXPECT_EQ(bolt.Size_Index, 5);
    EXPECT_DOUBLE_EQ(bolt.d, 16);
  }
  EXPECT_EQ(G().Uniform_Bolts_In_Effect, 1);
}

TEST_F(JointCopyTest, DerivationPublishesTheRuleEdition) {
  New_Joint();
  // Going back to 0 after 1 shows that the global edition follows the model on each derivation and
  // does not stick at the newer one.
  for (int edition : {0, 1, 0}) {
    model->Rule_Edition = edition;
    Derive_Joint_Model(model);
    EXPECT_EQ(EC3_NAD_Version, edition);
  }
  // A null model is accepted and reported as 0, the same value as for no uniform bolts.
  EXPECT_EQ(Derive_Joint_Model(nullptr), 0);
}

TEST_F(JointCopyTest, DerivationRefreshesStandardisedSafetyFactors) {
  // The annex is chosen before the joint is built; the 1.25 expected below belongs to it.
  Use_NAD("Deutschland");
  New_Joint();
  // 2.5 is deliberately off the standard value. While the factors are standardised the derivation
  // replaces it, so a manual entry does not last.
  model->Safety_Factors.gamma_M2 = 2.5;
  Derive_Joint_Model(model);
  EXPECT_NEAR(model->Safety_Factors.gamma_M2, 1.25, 1e-9);
  // With the flag cleared the factors belong to the user, and the same 2.5 survives the
  // derivation.
  model->Safety_Factors.Standardised = 0;
  model->Safety_Factors.gamma_M2 = 2.5;
  Derive_Joint_Model(model);
  EXPECT_DOUBLE_EQ(model->Safety_Factors.gamma_M2, 2.5);
}

} // namespace
