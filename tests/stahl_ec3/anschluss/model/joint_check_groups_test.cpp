// EN 1993-1-8 distance groups of the data check: end plate and column edge,
// the beam flanges as stiffeners of the end plate, the tension strap and
// the flange angles, with their summaries under both spacing options.
#include <gtest/gtest.h>

#include <string>

#include "material/bolt.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const int M20 = 6, M24 = 8, M30 = 10;
const int WEATHERING_GRADE = 12;

std::string Red() {
  return Verdict_Red_Mark();
}
std::string Violet() {
  return Verdict_Violet_Mark();
}

class DistanceGroupTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    T_Stub_Validity_Note = 0;
    Build_End_Plate_Joint();
  }
  void TearDown() override {
    T_Stub_Validity_Note = 0;
    JointTest::TearDown();
  }

  // HE 300 B column, IPE 400 beam, end plate 20 x 220 x 510 (h_p,o 90,
  // h_p,u 20), four rows of M24 at e_o 45, p 100/90/190, e_u 85, e_2 50.
  void Build_End_Plate_Joint() {
    Joint_Geometry_Block &g = G();
    g = Joint_Geometry_Block{};
    g.Configuration = JOINT_BEAM_TO_COLUMN;
    g.Sides = SIDES_RIGHT;
    g.Variant = VARIANT_VERTICAL;
    g.Check_Bolt_Spacing = BOLT_SPACING_WITH_T_STUB;
    g.L_Stub_Reduction = 0.5;
    Set_I_Profile(&g.Column.Profile, 300, 300, 11, 19, 27);
    Connection_Side &s = Right();
    Set_End_Plate_Side_IPE400(&s);
  }

  // IPE 300 beam on flange angles L 150 x 90 x 12 of 180 mm length at a
  // HE 300 B column: M20 bolts, e_2 40, e_1 40 in leg 2, two rows at the
  // beam flange at e_t 40 and p_t 60.
  void Build_Flange_Angle_Joint() {
    Build_End_Plate_Joint();
    Connection_Side &s = Right();
    Set_I_Profile(&s.Beam, 300, 150, 7.1, 10.7, 15);
    s.Connection_Kind = CONNECTION_FLANGE_ANGLES;
    Init_Profile_Record(&s.Angle);
    s.Angle.type = PROFILE_TYPE_ANGLE;
    s.Angle.h = 150;
    s.Angle.t_w = 12;
    s.Angle.b_fo = 90;
    s.Angle.t_fo = 12;
    s.Angle_Length = 180;
    Set_Bolt(&s.Bolt, M20);
    Set_Bolt(&s.Flange_Bolt, M20);
    s.Edge_E2 = 40;
    s.Edge_Eo = 40;
    s.Flange_Rows = 2;
    s.Flange_Row_Edge = 40;
    s.Flange_Row_Spacing = 60;
  }

  Joint_Geometry_Block &G() { return model->Geometry; }
  Connection_Side &Right() { return model->Geometry.Side[SIDE_RIGHT]; }

  // Runs one group check on the right side; the run's error must agree.
  int Run(int (*check)(Joint_Check_Run *, int), FILE *document, int detail, int messages = 0) {
    Joint_Check_Run run;
    Init_Joint_Check_Run(&run, &model->Geometry, 0, document, detail, messages);
    const int result = check(&run, SIDE_RIGHT);
    EXPECT_EQ(run.Error, result);
    return result;
  }
  std::string Boxes() { return ZekGetMessageLog(); }
};

// Minima are always tested, maxima only above detail level 0; with the
// option 2 only violated minima are noted (no heading, no error).
TEST_F(DistanceGroupTest, SummaryByOptionAndLevel) {
  const std::string max_note =
      "╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion sowie zur "
      "Verhinderung lokalen Beulens eingehalten werden.\n";
  const std::string min_lines =
      "╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden " + Red() +
      "\nSchraubenabstände am Stirnblech überprüfen " + Red() + "\n";
  const std::string ec3_note = std::string(Markup_Red_On()) +
                               "Nach EC 3-1-8 sind die Grenzwerte der minimalen Rand- und "
                               "Lochabstände von Schrauben einzuhalten !!" +
                               Markup_Color_Off() + "\n";
  struct Case {
    int spacing, detail;
    double e_2, e_o; // e_2 30 < 1.2·26 mm; e_o 200 > 4·19 + 40 = 116 mm
    int result, heading, max, min, note;
  } cases[] = {
      {BOLT_SPACING_WITH_T_STUB, 0, 50, 45, 0, 1, 0, 0, 0},
      {BOLT_SPACING_WITH_T_STUB, 0, 50, 200, 0, 1, 0, 0, 0},
      {BOLT_SPACING_WITH_T_STUB, 1, 50, 200, 0, 1, 1, 0, 0},
      {BOLT_SPACING_WITH_T_STUB, 0, 30, 45, 1, 1, 0, 1, 0},
      {BOLT_SPACING_WITH_T_STUB, 1, 30, 200, 1, 1, 1, 1, 0},
      {BOLT_SPACING_ONLY, 1, 50, 200, 0, 0, 0, 0, 0},
      {BOLT_SPACING_ONLY, 1, 30, 200, 0, 0, 0, 0, 1},
  };
  for (const Case &c : cases) {
    Restart();
    ZekClearMessageLog();
    G().Check_Bolt_Spacing = c.spacing;
    Right().Edge_E2 = c.e_2;
    Right().Edge_Eo = c.e_o;
    EXPECT_EQ(Run(Check_End_Plate_Distance_Groups, stream, c.detail, 1), c.result)
        << c.spacing << " " << c.detail << " " << c.e_2 << " " << c.e_o;
    const std::string text = Text();
    EXPECT_EQ(Has("╬_Schraubenabstände am Stirnblech\n"), c.heading == 1) << Show_Bytes(text);
    EXPECT_EQ(text.find(max_note) != std::string::npos, c.max == 1) << Show_Bytes(text);
    EXPECT_EQ(text.find(min_lines) != std::string::npos, c.min == 1) << Show_Bytes(text);
    EXPECT_EQ(text.find(ec3_note) != std::string::npos, c.note == 1) << Show_Bytes(text);
    EXPECT_EQ(Boxes(), c.min ? "Schraubenabstände am Stirnblech überprüfen !" : "");
    if (c.spacing == BOLT_SPACING_ONLY && !c.note) {
      EXPECT_EQ(text, "");
    }
    // The numbers do not depend on the document.
    EXPECT_EQ(Run(Check_End_Plate_Distance_Groups, nullptr, c.detail), c.result);
  }
}

TEST_F(DistanceGroupTest, GroupLinesAtLevelZero) {
  EXPECT_EQ(Run(Check_End_Plate_Distance_Groups, stream, 0), 0);
  const std::string text = Text();
  for (const char *line : {"horizontal: ╬te╬\\2╬r = 50.0 mm", "horizontal: ╬tp╬\\2╬r = 120.0 mm",
                           "oben-unten: ╬te╬\\1╬r = 45.0 mm", "oben-unten: ╬tp╬\\1╬r = 100.0 mm",
                           "oben-unten: ╬tp╬\\1╬r = 90.0 mm", "oben-unten: ╬tp╬\\1╬r = 190.0 mm",
                           "oben-unten: ╬te╬\\1╬r = 85.0 mm", "horizontal: ╬te╬\\2╬r = 90.0 mm"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << Show_Bytes(text);
  EXPECT_EQ(text.find("40 mm ="), std::string::npos); // no maximum at level 0
}

// The thickness of the maxima is the thinner of end plate and column
// flange (the plate alone in a beam splice); weathering steel in either
// part switches to max(8·t, 125 mm).
TEST_F(DistanceGroupTest, ThicknessAndWeatheringOfEndPlateGroups) {
  struct Case {
    int configuration, plate_grade, column_grade;
    const char *maximum;
  } cases[] = {
      {JOINT_BEAM_TO_COLUMN, 0, 0, "t + 40 mm = 116.0 mm"},
      {JOINT_BEAM_SPLICE, 0, 0, "t + 40 mm = 120.0 mm"},
      {JOINT_BEAM_TO_COLUMN, WEATHERING_GRADE, 0, "t, 125 mm) = 152.0 mm"},
      {JOINT_BEAM_TO_COLUMN, 0, WEATHERING_GRADE, "t, 125 mm) = 152.0 mm"},
      {JOINT_BEAM_SPLICE, 0, WEATHERING_GRADE, "t + 40 mm = 120.0 mm"},
  };
  for (const Case &c : cases) {
    Restart();
    G().Configuration = c.configuration;
    Right().End_Plate.material.grade = c.plate_grade;
    G().Column.Profile.material.grade = c.column_grade;
    Run(Check_End_Plate_Distance_Groups, stream, 1);
    EXPECT_TRUE(Has("oben-unten: ╬te╬\\1╬r = 45.0 mm")) << Show_Bytes(Text());
    EXPECT_TRUE(Has(c.maximum)) << c.maximum << "\n" << Show_Bytes(Text());
  }
}

// End plate 200 mm wide with e_2 40 mm on a column with 300 mm flanges:
// e' = 90 mm to the column edge; none in a beam splice or when the plate is
// wider than the column flange.
TEST_F(DistanceGroupTest, ColumnEdgeDistance) {
  const std::string heading = "╬_Schraubenabstand vom Stützenrand\n";
  Right().End_Plate.b = 200;
  Right().Edge_E2 = 40;
  Run(Check_End_Plate_Distance_Groups, stream, 0);
  const std::string text = Text();
  const size_t at = text.find(heading);
  ASSERT_NE(at, std::string::npos) << Show_Bytes(text);
  EXPECT_EQ(text.find("horizontal: ╬te╬\\2╬r = 90.0 mm", at), at + heading.size());

  Restart();
  G().Configuration = JOINT_BEAM_SPLICE;
  Run(Check_End_Plate_Distance_Groups, stream, 0);
  EXPECT_FALSE(Has("Stützenrand"));

  Restart();
  G().Configuration = JOINT_BEAM_TO_COLUMN;
  G().Column.Profile.b_fo = G().Column.Profile.b_fu = 160;
  Right().End_Plate.b = 260;
  Right().Edge_E2 = 30;
  Run(Check_End_Plate_Distance_Groups, stream, 0);
  EXPECT_FALSE(Has("Stützenrand"));
}

TEST_F(DistanceGroupTest, FourBoltsPerRowSplitTheGauge) {
  Right().Bolts_Per_Row = 4;
  Right().Bolt_Spacing_W2 = 70;
  Right().End_Plate.b = 340;
  Run(Check_End_Plate_Distance_Groups, stream, 0);
  EXPECT_TRUE(Has("horizontal: ╬te╬\\2╬r = 50.0 mm"));
  EXPECT_TRUE(Has("horizontal: ╬tp╬\\2╬r = 70.0 mm"));
  EXPECT_TRUE(Has("horizontal: ╬tp╬\\2╬r = 100.0 mm")); // 340 - 2·(50 + 70)
}

// The beam flanges that cross the end plate are its stiffeners: each
// distance d_k must exceed the thickness t_k of the flange above it.
TEST_F(DistanceGroupTest, FlangesAsStiffenersOfTheEndPlate) {
  struct Case {
    double t_f, beam_angle;
    int haunch, both, rolled;
    double t_fv;
    const char *lines; // the expected findings, or null for none
  } cases[] = {
      // IPE 300-like beam with 10.7 mm flanges: 289.3 mm, far above.
      {10.7, 0, 0, 0, 1, 0, nullptr},
      {160, 0, 0, 0, 1, 0, "p╬\\st,1-2╬r = 140.0 mm ¾ t╬\\st╬r = 160.0 mm "},
      // Inclined by 60°: both along the plate over cos 60° = 0.5.
      {160, 60, 0, 0, 1, 0, "p╬\\st,1-2╬r = 280.0 mm ¾ t╬\\st╬r = 320.0 mm "},
      // Haunch H = 10 mm below a rolled beam: (10.7 - 14.7)/2 + 10.
      {10.7, 0, 1, 0, 1, 14.7, "p╬\\st,2-3╬r = 8.0 mm ¾ t╬\\st╬r = 10.7 mm "},
      {10.7, 0, 1, 0, 0, 14.7, nullptr},
      // Welded beam: 289.3 + 5.35 + 10 - 700/2 is below 0 and counts as 0.
      {10.7, 0, 1, 0, 0, 700, "p╬\\st,1-2╬r = 0.0 mm ¾ t╬\\st╬r = 10.7 mm "},
      {10.7, 0, 1, 1, 1, 14.7,
       "p╬\\st,1-2╬r = 8.0 mm ¾ t╬\\st╬r = 14.7 mm |p╬\\st,3-4╬r = 8.0 mm ¾ t╬\\st╬r = 10.7 mm "},
      {10.7, 0, 1, 1, 0, 200, "p╬\\st,1-2╬r = 120.0 mm ¾ t╬\\st╬r = 200.0 mm "},
  };
  for (const Case &c : cases) {
    Restart();
    ZekClearMessageLog();
    Connection_Side &s = Right();
    Set_I_Profile(&s.Beam, 300, 150, 7.1, c.t_f, 15);
    s.Beam.rolled = c.rolled;
    s.Beam_Angle = c.beam_angle;
    s.Haunch_Present = c.haunch;
    s.Haunch_Both_Sides = c.both;
    s.Haunch_Flange_Thickness = c.t_fv;
    s.Haunch_Length = 10;
    s.Haunch_Angle = c.haunch ? 45 : 0;
    Set_Bolt(&s.Bolt, M20);
    s.End_Plate_Overhang_Top = 20;
    s.End_Plate_Overhang_Bottom = 20;
    s.Row_Count = 2;
    s.Edge_Eo = 60;
    s.Row_Spacing[0] = 180;
    s.Edge_Eu = 100;
    const int result = Run(Check_End_Plate_Flange_Stiffeners, stream, 0, 1);
    const std::string text = Text();
    if (!c.lines) {
      EXPECT_EQ(result, 0) << c.t_f << " " << c.t_fv << "\n" << Show_Bytes(text);
      EXPECT_EQ(text, "");
      continue;
    }
    EXPECT_EQ(result, 1);
    std::string lines = c.lines;
    for (size_t at = 0; at < lines.size();) {
      size_t end = lines.find('|', at);
      if (end == std::string::npos) end = lines.size();
      const std::string line =
          "Abstand zwischen den Steifen (Flansche) " + lines.substr(at, end - at) + Red() + "\n";
      EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << Show_Bytes(text);
      at = end + 1;
    }
  }
}

TEST_F(DistanceGroupTest, FlangeStiffenerBox) {
  Connection_Side &s = Right();
  s.Beam.t_fo = s.Beam.t_fu = 250; // d = 400 - 250 = 150 mm below t = 250 mm
  s.Edge_Eo = 400;
  s.Edge_Eu = 400;
  EXPECT_EQ(Run(Check_End_Plate_Flange_Stiffeners, nullptr, 0, 1), 1);
  EXPECT_EQ(Boxes().find("Abstand zwischen den Steifen (Flansche) pst,1-2 = 150.0 mm ¾ 250.0 mm"),
            0u)
      << Boxes();
}

// The offset of the top flange's centre line from the first row places the
// rows against the flanges: a first row 95 mm below the top of a plate with
// h_p,o 90 lies in the 13.5 mm flange; rows only in the overhang are not
// checked at all.
TEST_F(DistanceGroupTest, RowsAtTheHeightOfAFlange) {
  EXPECT_EQ(Run(Check_End_Plate_Flange_Stiffeners, stream, 0), 0);
  EXPECT_EQ(Text(), "");

  Restart();
  Right().Edge_Eo = 95;
  Right().Edge_Eu = 35;
  EXPECT_EQ(Run(Check_End_Plate_Flange_Stiffeners, stream, 0), 1);
  EXPECT_TRUE(Has("Die erste Schraubenreihe befindet sich in Höhe einer Steife (eines Flanschs)"))
      << Show_Bytes(Text());

  Restart();
  Connection_Side &s = Right();
  s.Beam.t_fo = s.Beam.t_fu = 250; // the flange distance would fail
  s.Row_Count = 1;
  s.Edge_Eo = 40;
  s.Edge_Eu = 470;
  EXPECT_EQ(Run(Check_End_Plate_Flange_Stiffeners, stream, 0), 0);
  EXPECT_EQ(Text(), "");
}

// Strap of 15 mm on a beam flange of 10.7 mm: the spacing across the strap
// takes the strap alone, every other distance the thinner of the two.
TEST_F(DistanceGroupTest, TensionStrap) {
  Joint_Geometry_Block &g = G();
  g.Configuration = JOINT_FRAME_CORNER;
  g.Tension_Strap = 1;
  g.Head_Plate_Thickness = 15;
  g.Strap_Width = 200;
  g.Strap_Edge_E2 = 50;
  g.Strap_Edge_E1 = 40;
  g.Strap_Row_Count = 2;
  g.Strap_Row_Spacing[0] = 80;
  Set_Bolt(&g.Strap_Bolt, M20);
  Set_I_Profile(&Right().Beam, 300, 150, 7.1, 10.7, 15);
  EXPECT_EQ(Run(Check_Tension_Strap_Distances, stream, 1), 0);
  const std::string text = Text();
  const std::string heading = "╬_Schraubenabstände an der Zuglasche\n";
  ASSERT_EQ(text.find(heading), 0u) << Show_Bytes(text);
  for (const char *part :
       {"seitlich: ╬te╬\\2╬r = 50.0 mm", "t + 40 mm = 82.8 mm", "seitlich: ╬tp╬\\2╬r = 100.0 mm",
        "t, 200 mm) = 200.0 mm", "längs: ╬te╬\\1╬r = 40.0 mm", "längs: ╬tp╬\\1╬r = 80.0 mm",
        "t, 200 mm) = 149.8 mm"})
    EXPECT_NE(text.find(part), std::string::npos) << part << "\n" << Show_Bytes(text);

  // A strap row spacing below 2.2·d0 = 48.4 mm is an error of the end plate.
  Restart();
  ZekClearMessageLog();
  g.Strap_Row_Spacing[0] = 40;
  EXPECT_EQ(Run(Check_Tension_Strap_Distances, stream, 0, 1), 1);
  EXPECT_TRUE(Has("Schraubenabstände am Stirnblech überprüfen " + Red()));
  EXPECT_EQ(Boxes(), "Schraubenabstände am Stirnblech überprüfen !");

  // Without a strap, or for a welded side, nothing.
  Restart();
  g.Tension_Strap = 0;
  EXPECT_EQ(Run(Check_Side_Distance_Groups, stream, 0), 0);
  EXPECT_FALSE(Has("Zuglasche"));
  Restart();
  g.Tension_Strap = 1;
  Right().Connection_Kind = CONNECTION_WELDED;
  EXPECT_EQ(Run(Check_Tension_Strap_Distances, stream, 0), 0);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(DistanceGroupTest, StrapRowCountOutsideTheArraysIsBounded) {
  G().Tension_Strap = 1;
  G().Head_Plate_Thickness = 15;
  G().Strap_Row_Count = 1000;
  Set_Bolt(&G().Strap_Bolt, M20);
  for (double &p : G().Strap_Row_Spacing) p = 80;
  Run(Check_Tension_Strap_Distances, stream, 0);
  const std::string text = Text();
  size_t count = 0;
  for (size_t at = text.find("längs: ╬tp"); at != std::string::npos;
       at = text.find("längs: ╬tp", at + 1))
    ++count;
  EXPECT_EQ(count, 19u);
}

// Lateral room of the flange angles with M20 bolts (D = 37 mm): to the
// column flange, the beam flange and the angle edges.
TEST_F(DistanceGroupTest, FlangeAngleLateralDistances) {
  struct Case {
    double b_fc, b_fo, e_2, e_o;
    int flange_bolt;
    const char *part; // null for no finding
  } cases[] = {
      {300, 150, 40, 40, M20, nullptr},
      {120, 150, 40, 40, M20, "Stützenflansch"}, // (120 + 80 - 180)/2 = 10 < 18.5
      {300, 100, 40, 40, M20, "Trägerflansch"},  // (100 + 80 - 180)/2 = 0
      {300, 150, 40, 15, M20, "Flanschwinkel"},  // e_o 15 < 18.5
      {300, 200, 25, 40, M30, "Flanschwinkel"},  // e_2 25 < 56/2 of the flange bolts
  };
  for (int spacing : {BOLT_SPACING_WITH_T_STUB, BOLT_SPACING_ONLY}) {
    for (const Case &c : cases) {
      Restart();
      ZekClearMessageLog();
      Build_Flange_Angle_Joint();
      G().Check_Bolt_Spacing = spacing;
      G().Column.Profile.b_fu = c.b_fc;
      Right().Beam.b_fo = c.b_fo;
      Right().Edge_E2 = c.e_2;
      Right().Edge_Eo = c.e_o;
      Set_Bolt(&Right().Flange_Bolt, c.flange_bolt);
      Right().Flange_Rows = 0; // no groups
      const int result = Run(Check_Flange_Angle_Distances, stream, 0, 1);
      const std::string text = Text();
      if (!c.part) {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(text, "");
        EXPECT_EQ(Boxes(), "");
      } else if (spacing == BOLT_SPACING_ONLY) {
        EXPECT_EQ(result, 0);
        EXPECT_EQ(text, std::string(c.part) + ": Abstände nicht ausführbar " + Red() + "\n");
        EXPECT_EQ(Boxes(), "");
      } else {
        EXPECT_EQ(result, 1);
        EXPECT_EQ(text, std::string(c.part) + ": Abstände überprüfen " + Red() + "\n");
        EXPECT_EQ(Boxes(), std::string(c.part) + ": Abstände überprüfen !" +
                               (std::string(c.part) == "Flanschwinkel" ? "\n" : ""));
      }
    }
  }
}

// With rows at the beam flange both legs get their groups: leg 2 on the
// column with the rows of the upper and lower angle 2·(90 - 40) + 300 mm
// apart, leg 1 on the beam flange.
TEST_F(DistanceGroupTest, FlangeAngleGroups) {
  Build_Flange_Angle_Joint();
  EXPECT_EQ(Run(Check_Flange_Angle_Distances, stream, 0), 0);
  const std::string text = Text();
  const size_t leg_2 = text.find("╬_Schraubenabstände am Winkelschenkel 2 (Stütze)\n");
  const size_t leg_1 = text.find("╬_Schraubenabstände am Winkelschenkel 1 (Trägerflansch)\n");
  ASSERT_NE(leg_2, std::string::npos) << Show_Bytes(text);
  ASSERT_NE(leg_1, std::string::npos) << Show_Bytes(text);
  EXPECT_LT(leg_2, leg_1);
  for (const char *part : {"horizontal: ╬te╬\\2╬r = 40.0 mm", "horizontal: ╬tp╬\\2╬r = 100.0 mm",
                           "oben-unten: ╬te╬\\1╬r = 40.0 mm", "oben-unten: ╬tp╬\\1╬r = 400.0 mm"})
    EXPECT_NE(text.find(part, leg_2), std::string::npos) << part << "\n" << Show_Bytes(text);
  for (const char *part :
       {"quer zur Kraftrichtung: ╬te╬\\2╬r = 40.0 mm",
        "quer zur Kraftrichtung: ╬tp╬\\2╬r = 100.0 mm", "in Kraftrichtung: ╬te╬\\1╬r = 40.0 mm",
        "in Kraftrichtung: ╬tp╬\\1╬r = 60.0 mm"})
    EXPECT_NE(text.find(part, leg_1), std::string::npos) << part << "\n" << Show_Bytes(text);
  EXPECT_FALSE(Has("Stirnblech"));

  // Thickness min(12, 10.7) for both legs; a free column end adds e_1'.
  Restart();
  Right().Edge_E1_Column = 60;
  Run(Check_Flange_Angle_Distances, stream, 1);
  EXPECT_TRUE(Has("t + 40 mm = 82.8 mm"));
  EXPECT_TRUE(Has("oben-unten: ╬te╬\\1╬r = 60.0 mm"));
  EXPECT_TRUE(Has("t, 200 mm) = 149.8 mm  " + Violet())); // 400 mm: above the maximum

  Restart();
  ZekClearMessageLog();
  Right().Flange_Row_Spacing = 40; // below 2.2·22 = 48.4 mm
  EXPECT_EQ(Run(Check_Flange_Angle_Distances, stream, 0, 1), 1);
  EXPECT_TRUE(Has("Schraubenabstände an den Winkelschenkeln überprüfen " + Red()));
  EXPECT_EQ(Boxes(), "Schraubenabstände an den Winkelschenkeln überprüfen !");
}

TEST_F(DistanceGroupTest, EachCheckKeepsToItsConnectionKind) {
  Build_Flange_Angle_Joint();
  EXPECT_EQ(Run(Check_End_Plate_Distance_Groups, stream, 1), 0);
  EXPECT_EQ(Run(Check_End_Plate_Flange_Stiffeners, stream, 1), 0);
  EXPECT_EQ(Bytes(), "");
  Build_End_Plate_Joint();
  EXPECT_EQ(Run(Check_Flange_Angle_Distances, stream, 1), 0);
  EXPECT_EQ(Bytes(), "");
  Right().Connection_Kind = CONNECTION_WELDED;
  EXPECT_EQ(Run(Check_Side_Distance_Groups, stream, 1), 0);
  EXPECT_EQ(Bytes(), "");
}

} // namespace
