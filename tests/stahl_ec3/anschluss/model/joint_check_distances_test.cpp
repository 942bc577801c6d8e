// Bolt-distance phase of the data check: lateral distances to the beam and
// column flange edges, clear distance to the column web, T-stub rows in an
// overhang, distances to the welds, the side blocks and the cover plates.
#include <gtest/gtest.h>

#include <string>

#include "material/bolt.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const int M20 = 6, M24 = 8;

std::string Red() {
  return Verdict_Red_Mark();
}
std::string Violet() {
  return Verdict_Violet_Mark();
}

class BoltDistanceTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    T_Stub_Validity_Note = 0;
    Build_End_Plate_Joint(&model->Geometry);
  }
  void TearDown() override {
    T_Stub_Validity_Note = 0;
    JointTest::TearDown();
  }

  // End-plate beam-to-column joint: HE 300 B column, IPE 400 beam, end
  // plate 20 x 220 x 510 with h_p,o 90 and h_p,u 20, four rows of M24 at
  // e_o 45 and p 100/90/190, e_2 50, fillet welds a_f 8 and a_w 5.
  static void Build_End_Plate_Joint(Joint_Geometry_Block *g) {
    g->Configuration = JOINT_BEAM_TO_COLUMN;
    g->Sides = SIDES_RIGHT;
    g->Variant = VARIANT_VERTICAL;
    g->Check_Bolt_Spacing = BOLT_SPACING_WITH_T_STUB;
    g->T_Stub_Overhang_Row = 1;
    g->L_Stub_Reduction = 0.5;
    Set_I_Profile(&g->Column.Profile, 300, 300, 11, 19, 27);
    g->Column.Profile.type = PROFILE_TYPE_H;
    for (int k = 0; k < SIDE_COUNT; ++k) {
      Connection_Side &s = g->Side[k];
      Set_End_Plate_Side_IPE400(&s);
      s.Weld_Flange_Top.type = s.Weld_Flange_Bottom.type = WELD_FILLET;
      s.Weld_Flange_Top.a = s.Weld_Flange_Bottom.a = 8;
      s.Weld_Web.type = WELD_FILLET;
      s.Weld_Web.a = 5;
    }
  }

  Joint_Geometry_Block &G() { return model->Geometry; }
  Connection_Side &Right() { return model->Geometry.Side[SIDE_RIGHT]; }

  int Run(FILE *document, int detail, int messages = 0) {
    Joint_Check_Run run;
    Init_Joint_Check_Run(&run, &model->Geometry, 0, document, detail, messages);
    const int result = Check_Bolt_Distances(&run);
    EXPECT_EQ(run.Error, result);
    return result;
  }
  std::string Boxes() { return ZekGetMessageLog(); }
};

TEST_F(BoltDistanceTest, EndPlateJointChecksClean) {
  for (int detail = 0; detail <= 2; ++detail) {
    Restart();
    EXPECT_EQ(Run(stream, detail, 1), 0) << detail;
    EXPECT_EQ(Run(nullptr, detail, 1), 0) << detail;
    const std::string bytes = Bytes();
    EXPECT_EQ(bytes.find(Red()), std::string::npos) << Show_Bytes(bytes);
    EXPECT_EQ(bytes.find(Violet()), std::string::npos) << Show_Bytes(bytes);
    EXPECT_TRUE(Has("Schraubenabstände am Stirnblech\n"));
  }
  EXPECT_EQ(T_Stub_Validity_Note, 0);
  EXPECT_EQ(Boxes(), "");
}

// End plate 200 mm wide with e_2 40 mm: the beam flanges decide the lateral
// distance (the smallest one beyond 0.001 in magnitude); a negative one is
// a note that also skips the weld distances. The first row at e_o 60 lies
// 3.3 mm too close to the top flange weld.
TEST_F(BoltDistanceTest, LateralDistanceToBeamFlangeEdge) {
  struct Case {
    double b_fo, b_fu;
    int haunch;
    double b_fv;
    int bolts_per_row;
    const char *value; // printed e_2, or null for no finding
  } cases[] = {
      {100, 100, 0, 0, 2, "-10.0"},   {180, 180, 0, 0, 2, nullptr},
      {180, 180, 1, 100, 2, "-10.0"}, {180, 180, 0, 100, 2, nullptr},
      {180, 0.005, 0, 0, 2, nullptr}, {110, 180, 0, 0, 2, "-5.0"},
      {100, 100, 0, 0, 4, nullptr},
  };
  for (const Case &c : cases) {
    Restart();
    T_Stub_Validity_Note = 0;
    Build_End_Plate_Joint(&G());
    Connection_Side &s = Right();
    s.End_Plate.b = 200;
    s.Edge_E2 = 40;
    s.Edge_Eo = 60;
    s.Edge_Eu = 70;
    s.Beam.b_fo = c.b_fo;
    s.Beam.b_fu = c.b_fu;
    s.Haunch_Present = c.haunch;
    s.Haunch_Flange_Width = c.b_fv;
    s.Haunch_Flange_Thickness = 13.5;
    s.Haunch_Length = 500;
    s.Haunch_Angle = 10;
    s.Bolts_Per_Row = c.bolts_per_row;
    EXPECT_EQ(Run(stream, 0), 0) << c.b_fo << " " << c.b_fu << " " << c.b_fv;
    const std::string text = Text();
    const std::string weld = "Schraubenabstände zu den Schweißnähten überprüfen "
                             "(úe╬\\fl,o╬r = -3.3 mm ¾ 0) " +
                             Red() + "\n";
    if (c.value) {
      EXPECT_NE(text.find(std::string("Der seitliche Abstand der Schraubenachse zum Rand des "
                                      "Trägerflanschs beträgt úe╬\\2╬r = ") +
                          c.value + " mm < 0.\n" + Markup_Violet_On() +
                          "Die Gültigkeit des Verfahrens ist nicht gewährleistet !" +
                          Markup_Color_Off() + "\n"),
                std::string::npos)
          << Show_Bytes(text);
      EXPECT_EQ(T_Stub_Validity_Note, 1);
      EXPECT_EQ(text.find(weld), std::string::npos);
    } else {
      EXPECT_EQ(text.find("Der seitliche Abstand"), std::string::npos) << Show_Bytes(text);
      EXPECT_EQ(T_Stub_Validity_Note, 0);
      EXPECT_NE(text.find(weld), std::string::npos) << Show_Bytes(text);
    }
  }
}

// End plate 260 mm wide with e_2 30 mm on a column with 160 mm flanges:
// e'_2 = -20 mm, an error when lateral distances are checked, else a note.
TEST_F(BoltDistanceTest, LateralDistanceToColumnFlangeEdge) {
  for (int spacing : {BOLT_SPACING_WITH_T_STUB, BOLT_SPACING_ONLY}) {
    Restart();
    ZekClearMessageLog();
    Build_End_Plate_Joint(&G());
    G().Check_Bolt_Spacing = spacing;
    Set_I_Profile(&G().Column.Profile, 160, 160, 8, 13, 15);
    Connection_Side &s = Right();
    s.Beam.b_fo = s.Beam.b_fu = 240;
    s.End_Plate.b = 260;
    s.Edge_E2 = 30;
    Set_Bolt(&s.Bolt, M20);
    const int result = Run(stream, 0, 1);
    const std::string text = Text();
    if (spacing == BOLT_SPACING_WITH_T_STUB) {
      EXPECT_EQ(result, 1);
      EXPECT_NE(text.find("Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'╬\\2╬r = "
                          "-20.0 mm ¾ 0) " +
                          Red() + "\n"),
                std::string::npos)
          << Show_Bytes(text);
      EXPECT_EQ(Boxes(), "Seitl. Schraubenabstände zum Stützenflansch überprüfen (e'2 = -20.0 mm ¾ "
                         "0) !");
    } else {
      EXPECT_EQ(result, 0);
      EXPECT_NE(text.find("Seitl. Schraubenabstände zum Stützenflansch nicht ausführbar "
                          "(e'╬\\2╬r = -20.0 mm ¾ 0) " +
                          Red() + "\n"),
                std::string::npos)
          << Show_Bytes(text);
      EXPECT_EQ(Boxes(), "");
    }
  }
}

// Gauge c = 100 mm, M20 washers of 37 mm, column web 9.5 mm with roots of
// 15 mm: 11.75 mm clear to the web. Web plates add to the root or replace
// it when they bear on the flanges; the finding is a note.
TEST_F(BoltDistanceTest, ClearDistanceToColumnWeb) {
  struct Case {
    int rolled;
    double t_wc;
    int web_plates;
    double t_s;
    int contact;
    const char *line; // null for no finding
  } cases[] = {
      {1, 9.5, 0, 0, 0, nullptr},
      {1, 9.5, 1, 14, 1, nullptr},
      // Web 10 mm: 26.5 mm less the root of 15 + 14 mm.
      {1, 10, 1, 14, 0,
       "Schraubenabstände zum Stützensteg (Stegblech) überprüfen (úe╬\\wc╬r = -2.5 mm ¾ 0) "},
      {1, 10, 2, 30, 1,
       "Schraubenabstände zum Stützensteg (Stegblech) überprüfen (úe╬\\wc╬r = -3.5 mm ¾ 0) "},
      // Welded column: the weld leg 20·√2 = 28.3 mm is the root.
      {0, 9.5, 0, 0, 0, "Schraubenabstände zum Stützensteg überprüfen (úe╬\\wc╬r = -1.5 mm ¾ 0) "},
  };
  for (const Case &c : cases) {
    Restart();
    Build_End_Plate_Joint(&G());
    Profile_Record &column = G().Column.Profile;
    Set_I_Profile(&column, 300, 300, c.t_wc, 19, 15);
    column.rolled = c.rolled;
    column.a_o = column.a_u = 20;
    G().Column.Web_Plate_Count = c.web_plates;
    G().Column.Web_Plate.t = c.t_s;
    G().Column.Web_Plate_Contact = c.contact;
    Connection_Side &s = Right();
    s.End_Plate.b = 200;
    s.Edge_E2 = 50;
    Set_Bolt(&s.Bolt, M20);
    EXPECT_EQ(Run(stream, 0, 1), 0);
    const std::string text = Text();
    if (c.line)
      EXPECT_NE(text.find(c.line + Red() + "\n"), std::string::npos) << Show_Bytes(text);
    else
      EXPECT_EQ(text.find("Stützensteg"), std::string::npos) << Show_Bytes(text);
  }
  EXPECT_EQ(Boxes(), "");
}

// T-stub with the first row in the top overhang (h_p,o 80, e_o 40, beam
// flanges 10 mm): the second row 120 mm below keeps delta_2 = 70 mm within
// 40 mm of delta_1 = 40 mm; 150 mm below it is 100 mm, an L-stub.
TEST_F(BoltDistanceTest, TStubRowInOverhang) {
  struct Case {
    int overhang_check;
    int kind;
    int rows;
    double h_po, e_o, h_pu, e_u, p, t_fv, reduction;
    const char *lines; // expected lines without their markers, or null
  } cases[] = {
      {1, CONNECTION_END_PLATE, 2, 80, 40, 20, 100, 120, 0, 0.5, nullptr},
      {1, CONNECTION_END_PLATE, 2, 80, 40, 20, 100, 150, 0, 0.5,
       "T-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch 100.0 mm >> 40.0 mm.\n"
       " ê  bei Zug oben Berechnung als L-Stummel (50% der T-Stummel-Tragfähigkeit) "},
      {1, CONNECTION_END_PLATE, 2, 80, 40, 20, 100, 40, 0, 0.7,
       "T-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch -10.0 mm << 40.0 mm.\n"
       " ê  bei Zug oben Berechnung als L-Stummel (70% der T-Stummel-Tragfähigkeit) "},
      // A single row: delta_2 is the plate length 400 mm.
      {1, CONNECTION_END_PLATE, 1, 80, 40, 20, 100, 0, 0, 0.5,
       "T-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch 400.0 mm >> 40.0 mm.\n"},
      {1, CONNECTION_END_PLATE, 2, 20, 40, 80, 40, 150, 0, 0.5,
       "T-Stummel-Modell: Abstand der vorletzten Schraubenreihe zum Flansch 100.0 mm >> 40.0 mm.\n"
       " ê  bei Zug unten Berechnung als L-Stummel (50% der T-Stummel-Tragfähigkeit) "},
      // With a haunch the haunch flange (20 mm) bounds the bottom T-stub.
      {1, CONNECTION_END_PLATE, 2, 20, 40, 80, 40, 150, 20, 0.5,
       "T-Stummel-Modell: Abstand der vorletzten Schraubenreihe zum Flansch 90.0 mm >> 40.0 mm.\n"},
      {0, CONNECTION_END_PLATE, 2, 80, 40, 20, 100, 150, 0, 0.5, nullptr},
      {1, CONNECTION_FLANGE_ANGLES, 2, 80, 40, 20, 100, 150, 0, 0.5, nullptr},
  };
  for (const Case &c : cases) {
    Restart();
    Build_End_Plate_Joint(&G());
    G().T_Stub_Overhang_Row = c.overhang_check;
    G().L_Stub_Reduction = c.reduction;
    Connection_Side &s = Right();
    s.Connection_Kind = c.kind;
    s.Angle_Length = s.End_Plate.b;
    Set_I_Profile(&s.Beam, 300, 180, 7, 10, 15);
    s.End_Plate.l = 400;
    s.Row_Count = c.rows;
    s.End_Plate_Overhang_Top = c.h_po;
    s.Edge_Eo = c.e_o;
    s.End_Plate_Overhang_Bottom = c.h_pu;
    s.Edge_Eu = c.e_u;
    s.Row_Spacing[0] = c.p;
    s.Haunch_Present = c.t_fv > 0;
    s.Haunch_Flange_Thickness = c.t_fv;
    s.Haunch_Flange_Width = 180;
    Run(stream, 0);
    const std::string text = Text();
    if (c.lines)
      EXPECT_NE(text.find(c.lines), std::string::npos) << Show_Bytes(text);
    else
      EXPECT_EQ(text.find("T-Stummel"), std::string::npos) << Show_Bytes(text);
  }
}

TEST_F(BoltDistanceTest, TStubLinesEndWithVioletMarker) {
  Right().Row_Spacing[0] = 150; // delta_2 = 150 - 13.5 - 45 = 91.5 mm
  Right().Row_Spacing[2] = 140;
  EXPECT_EQ(Run(stream, 0), 0);
  EXPECT_TRUE(Has("T-Stummel-Modell: Abstand der zweiten Schraubenreihe zum Flansch 91.5 mm >> "
                  "45.0 mm.\n"));
  EXPECT_TRUE(Has(" ê  bei Zug oben Berechnung als L-Stummel (50% der T-Stummel-Tragfähigkeit) " +
                  Violet() + "\n"));
}

// Rows at 60, 160, 250 and 450 mm on a 510 mm plate: the first row lies
// 3.3 mm too close to the top flange weld (a 8), the last 6.8 mm too close
// to the bottom one, and a web weld of a 25 leaves -1.7 mm. A butt weld is
// not examined. The finding is a note with its box.
TEST_F(BoltDistanceTest, DistancesToWelds) {
  struct Case {
    int top, web, bottom;
    const char *parts; // null for no line
  } cases[] = {
      {WELD_FILLET, WELD_FILLET, WELD_FILLET,
       "úe╬\\fl,o╬r = -3.3 mm ¾ 0, úe╬\\fl,u╬r = -6.8 mm ¾ 0, úe╬\\w╬r = -1.7 mm ¾ 0"},
      {WELD_BUTT, WELD_FILLET, WELD_BUTT, "úe╬\\w╬r = -1.7 mm ¾ 0"},
      {WELD_FILLET, WELD_BUTT, WELD_FILLET, "úe╬\\fl,o╬r = -3.3 mm ¾ 0, úe╬\\fl,u╬r = -6.8 mm ¾ 0"},
      {WELD_BUTT, WELD_FILLET, WELD_FILLET, "úe╬\\fl,u╬r = -6.8 mm ¾ 0, úe╬\\w╬r = -1.7 mm ¾ 0"},
      {WELD_BUTT, WELD_BUTT, WELD_BUTT, nullptr},
  };
  for (const Case &c : cases) {
    Restart();
    ZekClearMessageLog();
    Build_End_Plate_Joint(&G());
    Connection_Side &s = Right();
    s.Edge_Eo = 60;
    s.Row_Spacing[2] = 200;
    s.Edge_Eu = 60;
    s.Weld_Web.a = 25;
    s.Weld_Flange_Top.type = c.top;
    s.Weld_Web.type = c.web;
    s.Weld_Flange_Bottom.type = c.bottom;
    EXPECT_EQ(Run(stream, 0, 1), 0);
    const std::string text = Text();
    if (c.parts) {
      EXPECT_NE(text.find(std::string("Schraubenabstände zu den Schweißnähten überprüfen (") +
                          c.parts + ") " + Red() + "\n"),
                std::string::npos)
          << Show_Bytes(text);
      EXPECT_EQ(Boxes(), "Schraubenabstände zu den Schweißnähten überprüfen !");
    } else {
      EXPECT_EQ(text.find("Schweißnähten"), std::string::npos) << Show_Bytes(text);
      EXPECT_EQ(Boxes(), "");
    }
  }
}

// The web weld counts only when a row lies between the flanges; with four
// bolts per row the outer bolts come w_2 closer to it.
TEST_F(BoltDistanceTest, WebWeldDistanceNeedsRowBetweenFlanges) {
  Connection_Side &s = Right();
  s.Weld_Web.a = 25;
  s.Row_Count = 1;
  s.Edge_Eo = 45; // in the top overhang
  s.Edge_Eu = 465;
  EXPECT_EQ(Run(stream, 0), 0);
  EXPECT_FALSE(Has("Schweißnähten"));

  Restart();
  s.Weld_Web.a = 5;
  s.Row_Count = 4;
  s.Edge_Eu = 85;
  s.Bolts_Per_Row = 4;
  s.Bolt_Spacing_W2 = 30; // 26.6 - 30
  Run(stream, 0);
  EXPECT_TRUE(Has("Schraubenabstände zu den Schweißnähten überprüfen (úe╬\\w╬r = -3.4 mm ¾ 0) "));
}

// T-joints, frame corners of variant 2 and an unset option skip the phase;
// beam splices skip the column; frame corners of variant 1 and 3 run it.
TEST_F(BoltDistanceTest, WhenThePhaseRuns) {
  struct Case {
    int configuration, variant, spacing;
    int expected;
  } cases[] = {
      {JOINT_BEAM_TO_COLUMN, VARIANT_VERTICAL, BOLT_SPACING_WITH_T_STUB, 1},
      {JOINT_BEAM_TO_COLUMN, VARIANT_VERTICAL, BOLT_SPACING_OFF, 0},
      {JOINT_T_JOINT, VARIANT_VERTICAL, BOLT_SPACING_WITH_T_STUB, 0},
      {JOINT_FRAME_CORNER, VARIANT_HORIZONTAL, BOLT_SPACING_WITH_T_STUB, 0},
      {JOINT_FRAME_CORNER, VARIANT_VERTICAL, BOLT_SPACING_WITH_T_STUB, 1},
      {JOINT_FRAME_CORNER, VARIANT_DIAGONAL, BOLT_SPACING_WITH_T_STUB, 1},
      {JOINT_BEAM_SPLICE, VARIANT_VERTICAL, BOLT_SPACING_WITH_T_STUB, 0},
  };
  for (const Case &c : cases) {
    Restart();
    Build_End_Plate_Joint(&G());
    G().Configuration = c.configuration;
    G().Variant = c.variant;
    G().Check_Bolt_Spacing = c.spacing;
    G().Column.Profile.b_fu = 100; // e'_2 = -10 mm at the column flange
    Right().Connection_Angle = 90;
    EXPECT_EQ(Run(stream, 1), c.expected) << c.configuration << " " << c.variant;
    EXPECT_EQ(Has("Stützenflansch"), c.expected == 1) << Show_Bytes(Text());
    if (c.configuration == JOINT_BEAM_SPLICE) {
      EXPECT_TRUE(Has("Schraubenabstände am Stirnblech"));
    }
    if (c.configuration == JOINT_T_JOINT || c.spacing == BOLT_SPACING_OFF ||
        c.variant == VARIANT_HORIZONTAL) {
      EXPECT_EQ(Bytes(), "");
    }
  }
}

TEST_F(BoltDistanceTest, WeldedSidesAreNotChecked) {
  Right().Connection_Kind = CONNECTION_WELDED;
  G().Column.Profile.b_fu = 100;
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_EQ(Bytes(), "");
}

// A two-sided joint frames every side's findings with "Schrauben rechts:"
// or "links:" and closes a side without lines or errors with "ok".
TEST_F(BoltDistanceTest, SideBlocksOfTwoSidedJoint) {
  G().Sides = SIDES_BOTH;
  G().Check_Bolt_Spacing = BOLT_SPACING_ONLY;
  const double indent = Get_OLI_Indent();
  const std::string ok = std::string(Verdict_Ok_Violet()) + "\n";
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_EQ(Text(), "Schrauben rechts:\n" + ok + "Schrauben links:\n" + ok);
  EXPECT_DOUBLE_EQ(Get_OLI_Indent(), indent);

  Restart();
  G().Side[SIDE_LEFT].Edge_E2 = 30; // below 1.2·d0 = 31.2 mm: noted only
  EXPECT_EQ(Run(stream, 1), 0);
  const std::string text = Text();
  EXPECT_EQ(text.find("Schrauben rechts:\n" + ok +
                      "Schrauben links:\nhorizontal: ╬te╬\\2╬r = "
                      "30.0 mm"),
            0u)
      << Show_Bytes(text);
  EXPECT_EQ(text.find(ok, 20), std::string::npos);

  Restart();
  EXPECT_EQ(Run(stream, 0), 0); // no headings at detail level 0
  EXPECT_FALSE(Has("Schrauben rechts"));
  EXPECT_FALSE(Has("Schrauben links"));

  Restart();
  G().Sides = SIDES_LEFT; // one side: no side block heading
  G().Side[SIDE_LEFT].End_Plate.b = 180;
  G().Side[SIDE_LEFT].Beam.b_fo = 100;
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_TRUE(Has("Trägerflanschs beträgt úe╬\\2╬r = -10.0 mm < 0."));
  EXPECT_FALSE(Has("Schrauben links:"));
}

// The distance phase of a two-sided joint at detail level 1: the right side
// with every group line, the left side with e_o 60, p 150/90/140 and e_2 30:
// T-stub rows, the top flange weld and the violated minimum edge distance.
TEST_F(BoltDistanceTest, TwoSidedJointWithFindings) {
  G().Sides = SIDES_BOTH;
  Connection_Side &left = G().Side[SIDE_LEFT];
  left.Edge_Eo = 60;
  left.Row_Spacing[0] = 150;
  left.Row_Spacing[2] = 140;
  left.Edge_Eu = 70;
  left.Edge_E2 = 30;
  EXPECT_EQ(Run(stream, 1), 1);
  Expect_Golden(Bytes(), "anschluss/bolt_distances_two_sided.txt");
}

// A cover-plate splice checks the bolt spacing of the top flange and the
// web plates, and of the bottom flange plates only when they differ.
TEST_F(BoltDistanceTest, CoverPlateSpliceSpacing) {
  Joint_Geometry_Block &g = G();
  g.Configuration = JOINT_BEAM_SPLICE;
  g.Sides = SIDES_RIGHT;
  Right().Connection_Kind = CONNECTION_COVER_PLATES;
  Set_I_Profile(&g.Side[SIDE_RIGHT].Beam, 270, 280, 8, 13, 24);
  Set_I_Profile(&g.Side[SIDE_LEFT].Beam, 270, 280, 8, 13, 24);
  Set_Cover_Plate_Defaults(&g.Cover_Top, COVER_PLATE_TOP_FLANGE);
  Set_Cover_Plate_Defaults(&g.Cover_Web, COVER_PLATE_WEB);
  Set_Cover_Plate_Defaults(&g.Cover_Bottom, COVER_PLATE_BOTTOM_FLANGE);
  ASSERT_NE(Compare_Cover_Plate_Set(&g.Cover_Top, &g.Cover_Bottom), 0);
  Run(stream, 1);
  EXPECT_TRUE(Has("Schraubenabstände am Obergurt"));
  EXPECT_TRUE(Has("Schraubenabstände am Steg"));
  EXPECT_FALSE(Has("Schraubenabstände am Untergurt"));
  EXPECT_FALSE(Has("Schraubenabstände am Stirnblech"));

  Restart();
  g.Cover_Bottom.Left_Bolts.e1 = 0; // a zero end distance is an error
  g.Cover_Bottom.Right_Bolts.e1 = 0;
  EXPECT_EQ(Run(stream, 1), 1);
  EXPECT_TRUE(Has("Schraubenabstände am Untergurt"));
}

} // namespace
