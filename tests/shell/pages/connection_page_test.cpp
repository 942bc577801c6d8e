// The connection page of registers 3 and 6: which blocks, fields and hints
// it shows by mode, configuration, sides and further settings and what it
// resets at every build (one table), the three linked haunch fields, the
// clearing of the haunch, the row count of a tension strap and the place of
// the picture.
#include "shell/pages/connection_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "tests/shell/pages/connection_page_fixture.h"

namespace {

using Model_Check = std::function<void(Joint_Model *)>;

// One page: the fixture in its mode, the side, the further-settings switch,
// what is set before the build (a user's earlier edits), the labels shown
// and not shown, and the values the build leaves.
struct Page_Case {
  const char *name;
  const char *fixture;
  int application;
  int side;
  int further;
  Model_Check before;
  std::vector<std::string> shown;
  std::vector<std::string> absent;
  Model_Check after;
};

const std::string Hint = "Für weitere Einstellungen Button (s. Register 1) aktivieren";

TEST_F(ConnectionPageTest, BlocksFieldsHintsAndResetsByModeConfigurationSidesAndFurtherSettings) {
  const Page_Case cases[] = {
      {"end plate of mode 153, one side, no further settings",
       "endplate_153_01.INP",
       153,
       SIDE_RIGHT,
       0,
       nullptr,
       {"Anschluss rechts", "[Längen in mm]", "Trägerneigung", "Voute", "geschweißter Anschluss",
        "geschraubter Stirnblechanschluss", "geschraubter Flanschwinkelanschluss", "Stirnblech",
        "Überstandshöhe oben", "Überstandshöhe unten", "Länge des Stirnblechs", "Schweißnähte",
        "Trägerflansch oben", "Trägersteg", "Trägerflansch unten",
        "% der Druckspannung über Kontakt abtragen",
        "lokale Schweißnahttragfähigkeit berücksichtigen", "Stützenstegfeld",
        "Übertragungsparameter"},
       {"Anschlussparameter", "wie links", "Versatz OK Träger rechts - links",
        "Variante 1: vertikale Träger-Stütze-Verbindung", "Kopfplatte", "thermische Trennschicht",
        "Abstand der Trägeroberkante", "Schubtragfähigkeit des Stützenflanschs/Trägerstegs",
        "Spalt zwischen den Trägern"},
       nullptr},
      {"two-sided end plates, the left page",
       "twosided_153_01.INP",
       153,
       SIDE_LEFT,
       1,
       nullptr,
       {"Anschluss links", "wie rechts", "Versatz OK Träger rechts - links", "Stützenstegfeld"},
       {"Anschluss rechts", "wie links", "Variante 1: vertikale Träger-Stütze-Verbindung"},
       nullptr},
      {"two-sided end plates, the right page",
       "twosided_153_01.INP",
       153,
       SIDE_RIGHT,
       1,
       nullptr,
       {"Anschluss rechts", "wie links", "Versatz OK Träger rechts - links"},
       {"wie rechts"},
       nullptr},
      {"welded, further settings: free column edge and shear check",
       "welded_153_01.INP",
       153,
       SIDE_RIGHT,
       1,
       [](Joint_Model *m) { m->Geometry.Shear_Check_Plate_Web = 0; },
       {"geschweißter Anschluss", "Abstand der Trägeroberkante", "zum freien Rand der Stütze",
        "Schubtragfähigkeit des Stützenflanschs/Trägerstegs", "Trägerflansch oben"},
       {"Stirnblech", "Zugblech:", "durchgeschweißte Stumpfnaht"},
       [](Joint_Model *m) { EXPECT_EQ(m->Geometry.Shear_Check_Plate_Web, 0); }},
      {"welded, no further settings: the shear check is on",
       "welded_153_01.INP",
       153,
       SIDE_RIGHT,
       0,
       [](Joint_Model *m) { m->Geometry.Shear_Check_Plate_Web = 0; },
       {"geschweißter Anschluss", "Trägerflansch oben"},
       {"Abstand der Trägeroberkante", "Schubtragfähigkeit des Stützenflanschs/Trägerstegs"},
       [](Joint_Model *m) { EXPECT_EQ(m->Geometry.Shear_Check_Plate_Web, 1); }},
      {"frame corner of variant 1 with an end plate",
       "framecorner_154_01.INP",
       154,
       SIDE_RIGHT,
       0,
       [](Joint_Model *) { Page_State.Head_Plate_On = 0; },
       {"Anschlussparameter", "[Längen in mm]", "Variante 1: vertikale Träger-Stütze-Verbindung",
        "Variante 2: horizontale Träger-Stütze-Verbindung",
        "Variante 3: diagonale Träger-Stütze-Verbindung", "Kopfplatte",
        "geschraubter Stirnblechanschluss"},
       {"Anschluss rechts", "geschraubter Flanschwinkelanschluss", "Stützenstegfeld",
        "als Zuglasche", "Zugblech:", "Träger vertikal abgeschnitten"},
       nullptr},
      {"frame corner: the head plate",
       "framecorner_154_01.INP",
       154,
       SIDE_RIGHT,
       0,
       [](Joint_Model *m) {
         Page_State.Head_Plate_On = 1;
         m->Geometry.Tension_Strap = 0;
       },
       {"als Zuglasche", "statisch wirksam (Kopfplatte als Zugsteife)", "Schweißnahtdicke",
        "am Flansch", "am Steg", "ak,f = 0: kein Nachweis, sonst Doppelkehlnaht",
        "ak,w = 0: kein Nachweis, ak,w = tk: durchgeschweißt"},
       {"Breite wie Trägerflanschbreite", "zum seitl. Rand der Zuglasche",
        "az,f = 0: kein Nachweis, sonst Doppelkehlnaht"},
       nullptr},
      {"frame corner: the head plate as tension strap of three rows",
       "framecorner_154_01.INP",
       154,
       SIDE_RIGHT,
       0,
       [](Joint_Model *m) {
         Page_State.Head_Plate_On = 1;
         Page_State.Tension_Plate_Rows = 3;
         m->Geometry.Tension_Strap = 1;
         m->Geometry.Uniform_Bolts_In_Effect = 0;
       },
       {"als Zuglasche", "Breite wie Trägerflanschbreite", "Länge", "Schrauben", "Gewinde ........",
        "Schaft liegt in der Scherfuge", "Anzahl der Schraubenreihen",
        "zum seitl. Rand der Zuglasche", "Schraubenabstand (Endreihe)", "Abstand von rechts",
        "der Schraubenreihen voneinander", "z,1-2", "z,2-3",
        "az,f = 0: kein Nachweis, sonst Doppelkehlnaht",
        "az,w = 0: kein Nachweis, az,w = tz: durchgeschweißt"},
       {"statisch wirksam (Kopfplatte als Zugsteife)", "z,3-4"},
       nullptr},
      {"welded vertical frame corner, no further settings: the tension sheet follows the flange",
       "sketch_corner_splice_154_01.INP",
       154,
       SIDE_RIGHT,
       0,
       [](Joint_Model *m) {
         m->Geometry.Tension_Plate.t = 12;
         m->Geometry.Tension_Plate.b = 200;
         Page_State.End_Plate_Splice_On[SIDE_RIGHT] = 0;
       },
       {"Zugblech:", Hint, "Schweißnähte am Flansch", "Schweißnähte am Steg",
        "az,f = 0: kein Nachweis, sonst Doppelkehlnaht", "Stirnblechstoß", "Trägersteg",
        "Trägerflansch unten"},
       {"Trägerflansch oben", "Blechdicke", "= 0:  Flanschdicke des Trägers",
        "Schweißnaht Flansch oben", "Kopfplatte"},
       [](Joint_Model *m) {
         EXPECT_EQ(m->Geometry.Tension_Plate.t, 0.0);
         EXPECT_EQ(m->Geometry.Tension_Plate.b, 0.0);
       }},
      {"welded vertical frame corner, further settings: the tension sheet is given",
       "sketch_corner_splice_154_01.INP",
       154,
       SIDE_RIGHT,
       1,
       [](Joint_Model *m) {
         m->Geometry.Tension_Plate.t = 12;
         m->Geometry.Tension_Plate.b = 200;
       },
       {"Zugblech:", "Blechdicke", "Blechbreite", "= 0:  Flanschdicke des Trägers",
        "= 0:  Flanschbreite des Trägers"},
       {Hint},
       [](Joint_Model *m) {
         EXPECT_EQ(m->Geometry.Tension_Plate.t, 12.0);
         EXPECT_EQ(m->Geometry.Tension_Plate.b, 200.0);
       }},
      {"welded frame corner with the end-plate splice, no further settings",
       "sketch_corner_splice_154_01.INP",
       154,
       SIDE_RIGHT,
       0,
       [](Joint_Model *m) {
         Page_State.End_Plate_Splice_On[SIDE_RIGHT] = 1;
         Page_State.Check_Bolt_Spacing = 1;
         Page_State.Check_TStub_Edge_Distances = 0;
         m->Geometry.T_Stub_Welds = 0;
         m->Geometry.T_Stub_Alternative = 0;
       },
       {"Stirnblechstoß", "bei", "zum seitl. Rand des Stirnblechs",
        "zum oberen Rand des Stirnblechs (Trägers)", "der Schraubenreihen voneinander",
        "Schraubenabstände überprüfen", "Schweißnaht Flansch oben", "Schweißnaht Steg",
        "Schweißnaht Flansch unten"},
       {"T-Stummel: Schweißnähte berücksichtigen", "T-Stummel: seitl. Abstände kontrollieren"},
       [](Joint_Model *m) {
         EXPECT_EQ(Page_State.Check_TStub_Edge_Distances, 1);
         EXPECT_EQ(m->Geometry.T_Stub_Welds, 1);
         EXPECT_EQ(m->Geometry.T_Stub_Alternative, 1);
       }},
      {"welded frame corner with the end-plate splice, further settings",
       "sketch_corner_splice_154_01.INP",
       154,
       SIDE_RIGHT,
       1,
       [](Joint_Model *m) {
         Page_State.End_Plate_Splice_On[SIDE_RIGHT] = 1;
         Page_State.Check_Bolt_Spacing = 0;
         Page_State.Check_TStub_Edge_Distances = 1;
         m->Geometry.T_Stub_Welds = 0;
       },
       {"Schraubenabstände überprüfen", "T-Stummel: Schweißnähte berücksichtigen",
        "T-Stummel: alternatives Verfahren"},
       {"T-Stummel: seitl. Abstände kontrollieren"},
       [](Joint_Model *m) {
         EXPECT_EQ(Page_State.Check_TStub_Edge_Distances, 0);
         EXPECT_EQ(m->Geometry.T_Stub_Welds, 0);
       }},
      {"horizontal frame corner on the left",
       "framecorner_left_154_01.INP",
       154,
       SIDE_LEFT,
       0,
       [](Joint_Model *) { Page_State.Corner_Beam_Cut_Vertical = 0; },
       {"Im Folgenden bezieht sich 'o'ben auf rechts und 'u'nten auf links",
        "Träger vertikal abgeschnitten", "Stegsteifen parallel zum Stützenflansch",
        "Stegsteifen senkrecht zum Trägerflansch", "Stützenflansch oben", "Stützensteg",
        "Stützenflansch unten"},
       {"Trägerflansch oben", "Trägersteg",
        "Im Folgenden bezieht sich 'o'ben auf links und 'u'nten auf rechts"},
       nullptr},
      {"horizontal frame corner, the beam cut vertically",
       "framecorner_left_154_01.INP",
       154,
       SIDE_LEFT,
       0,
       [](Joint_Model *) { Page_State.Corner_Beam_Cut_Vertical = 1; },
       {"Träger vertikal abgeschnitten"},
       {"Stegsteifen parallel zum Stützenflansch", "Stegsteifen senkrecht zum Trägerflansch"},
       nullptr},
      {"welded diagonal frame corner: intermediate plate, no haunch",
       "sketch_diagonal_corner_154_01.INP",
       154,
       SIDE_RIGHT,
       0,
       [](Joint_Model *) {
         Page_State.Haunch_On[SIDE_RIGHT] = 1;
         Page_State.Splice_Weld_Form[SIDE_RIGHT] = 0;
       },
       {"Variante 3: diagonale Träger-Stütze-Verbindung", "Zwischenblech:", "Blechdicke",
        "Überstandshöhe oben", "Überstandshöhe unten", "Trägerneigung"},
       {"Voute", "durchgeschweißte Stumpfnaht", "Zwischenblech", "Zugblech:"},
       [](Joint_Model *) {
         EXPECT_EQ(Page_State.Haunch_On[SIDE_RIGHT], 0);
         EXPECT_EQ(Page_State.Splice_Weld_Form[SIDE_RIGHT], 2);
       }},
      {"end-plate splice with thermal layer of mode 161",
       "splice_layer_161_01.INP",
       161,
       SIDE_RIGHT,
       0,
       [](Joint_Model *m) {
         Page_State.Thermal_Layer_On[SIDE_RIGHT] = 0;
         m->Geometry.Right_Side().Thermal_Layer_Plate.material.E = 500;
         m->Geometry.Right_Side().Thermal_Layer_Safety = 1.3;
       },
       {"Anschlussparameter", "Stirnblech", "thermische Trennschicht",
        "Modell eines unbewehrten Elastomerlagers", "Zulassung bis 2016", "zurückgezogen",
        "Zulassung bis 2029", "Schichtdicke", "allseitiger Randabstand", "Schichtlänge",
        "Schichtbreite", "Schweißnähte", "Trägerflansch oben"},
       {"geschweißter Anschluss", "geschraubter Stirnblechanschluss", "[Längen in mm]",
        "% der Druckspannung über Kontakt abtragen", "Stützenstegfeld",
        "Schweißnähte a = 0: kein Nachweis, a = tf bzw. tw: durchgeschweißt"},
       [](Joint_Model *m) {
         const Connection_Side &s = m->Geometry.Right_Side();
         EXPECT_EQ(Page_State.Thermal_Layer_On[SIDE_RIGHT], 1);
         EXPECT_EQ(s.Connection_Kind, CONNECTION_END_PLATE);
         EXPECT_EQ(s.Thermal_Layer_Plate.material.E, 0.0);
         EXPECT_EQ(s.Thermal_Layer_Safety, 1.0);
       }},
      {"cover-plate splice of mode 165",
       "coverplate_165_01.INP",
       165,
       SIDE_RIGHT,
       0,
       [](Joint_Model *m) { m->Geometry.Right_Side().Connection_Kind = CONNECTION_END_PLATE; },
       {"Spalt zwischen den Trägern", "Druckkraftübertragung über Kontakt",
        "Träger mittig bzgl. der Systemlinie", "Gurtlaschen oben", "= unten", "Steglaschen"},
       {"Anschlussparameter", "Anschluss rechts", "geschweißter Anschluss", "Schweißnähte",
        "Trägerneigung", "Voute", "Stützenstegfeld"},
       [](Joint_Model *m) {
         EXPECT_EQ(m->Geometry.Right_Side().Connection_Kind, CONNECTION_COVER_PLATES);
       }},
  };
  for (const Page_Case &k : cases) {
    SCOPED_TRACE(k.name);
    ASSERT_NO_FATAL_FAILURE(Open(k.fixture, k.application));
    model->Further_Settings = k.further;
    if (k.before) k.before(model);
    Build(k.side);
    for (const std::string &label : k.shown) EXPECT_TRUE(Shows(label)) << label;
    for (const std::string &label : k.absent) EXPECT_FALSE(Shows(label)) << label;
    if (k.after) k.after(model);
  }
}

// A welded beam splice (configuration "Trägerstoß", "geschweißter Anschluss"
// as the settings page and this page set them) by its weld form.
TEST_F(ConnectionPageTest, WeldedBeamSpliceByWeldForm) {
  ASSERT_NO_FATAL_FAILURE(Open("endplate_153_01.INP", 153));
  model->Geometry.Configuration = JOINT_BEAM_SPLICE;
  model->Geometry.Right_Side().Connection_Kind = CONNECTION_WELDED;
  const std::string weld_hint =
      "Schweißnähte a = 0: kein Nachweis, a = tf bzw. tw: durchgeschweißt";
  const struct {
    int form;
    bool one_sided, plate, welds, hint;
  } forms[] = {
      {1, false, false, false, false}, // full penetration: no welds to give
      {0, true, false, true, false},   // partial penetration: welds without the hint
      {2, false, true, true, true},    // intermediate plate
  };
  for (const auto &f : forms) {
    SCOPED_TRACE(f.form);
    Page_State.Splice_Weld_Form[SIDE_RIGHT] = f.form;
    Build(SIDE_RIGHT);
    EXPECT_TRUE(Shows("durchgeschweißte Stumpfnaht"));
    EXPECT_TRUE(Shows("nicht durchgeschweißte Stumpfnaht"));
    EXPECT_TRUE(Shows("Zwischenblech"));
    EXPECT_EQ(Shows("an den Flanschen einseitig"), f.one_sided);
    EXPECT_EQ(Field(&model->Geometry.Intermediate_Overhang_Top) != nullptr, f.plate);
    EXPECT_EQ(Field(&model->Geometry.Intermediate_Plate.t) != nullptr, f.plate);
    EXPECT_EQ(Shows("Trägerflansch oben"), f.welds);
    EXPECT_EQ(Shows("Schweißnähte"), f.welds);
    EXPECT_EQ(Shows(weld_hint), f.hint);
    EXPECT_FALSE(Shows("Stützenstegfeld"));
  }
}

// With the joint in the separate window the inputs start 20 pixels further
// right and no picture is added; otherwise the picture stands right of the
// inputs up to the page's right edge.
TEST_F(ConnectionPageTest, PictureBesideTheInputsUnlessTheSeparateWindowShowsTheJoint) {
  ASSERT_NO_FATAL_FAILURE(Open("endplate_153_01.INP", 153));
  separate_graphics = 0;
  Build(SIDE_RIGHT);
  ASSERT_EQ(Items(SVI_DRAW_FUNCTION).size(), 1u);
  const Scrollable_View_Item *picture = Items(SVI_DRAW_FUNCTION)[0];
  EXPECT_EQ(picture->x1, PAGE_X + 460);
  EXPECT_EQ(picture->x2, PAGE_WIDTH - PAGE_X);
  EXPECT_EQ(picture->y1, PAGE_Y);
  EXPECT_EQ(picture->user_data, &model->Geometry);
  EXPECT_GE(bottom, picture->y2);
  EXPECT_EQ(Labelled("Anschluss rechts")->x1, PAGE_X);
  // Check boxes and radio buttons stand with their box at the input start.
  EXPECT_EQ(Labelled("Trägerneigung")->x1, PAGE_X + 20);

  separate_graphics = 1;
  Build(SIDE_RIGHT);
  EXPECT_TRUE(Items(SVI_DRAW_FUNCTION).empty());
  EXPECT_EQ(Labelled("Trägerneigung")->x1, PAGE_X + 40);
  EXPECT_EQ(Labelled("Anschluss rechts")->x1, PAGE_X + 20);
}

// The cover-plate blocks: in one column (top, bottom, web) while the joint
// is in the separate window, otherwise the web and the bottom flange in a
// second column below the picture; "= unten" leaves the bottom block out.
TEST_F(ConnectionPageTest, CoverPlateBlocksInOneOrTwoColumns) {
  ASSERT_NO_FATAL_FAILURE(Open("coverplate_165_01.INP", 165));
  separate_graphics = 1;
  Page_State.Cover_Top_Equals_Bottom = 0;
  Build(SIDE_RIGHT);
  const Scrollable_View_Item *top = Labelled("Gurtlaschen oben");
  const Scrollable_View_Item *bottom_block = Labelled("Gurtlaschen unten");
  const Scrollable_View_Item *web = Labelled("Steglaschen");
  ASSERT_TRUE(top && bottom_block && web);
  EXPECT_EQ(bottom_block->x1, top->x1);
  EXPECT_EQ(web->x1, top->x1);
  EXPECT_LT(top->y1, bottom_block->y1);
  EXPECT_LT(bottom_block->y1, web->y1);

  separate_graphics = 0;
  Build(SIDE_RIGHT);
  ASSERT_EQ(Items(SVI_DRAW_FUNCTION).size(), 1u);
  const Scrollable_View_Item *picture = Items(SVI_DRAW_FUNCTION)[0];
  top = Labelled("Gurtlaschen oben");
  bottom_block = Labelled("Gurtlaschen unten");
  web = Labelled("Steglaschen");
  ASSERT_TRUE(top && bottom_block && web);
  EXPECT_EQ(top->x1, PAGE_X);
  EXPECT_EQ(web->x1, picture->x1);
  EXPECT_EQ(bottom_block->x1, picture->x1);
  EXPECT_GT(web->y1, picture->y2);
  EXPECT_LT(web->y1, bottom_block->y1);
  EXPECT_GE(bottom, bottom_block->y1);

  Page_State.Cover_Top_Equals_Bottom = 1;
  Build(SIDE_RIGHT);
  EXPECT_FALSE(Shows("Gurtlaschen unten"));
  EXPECT_TRUE(Shows("Steglaschen"));
}

// The web plates' position: the field z_lw only for "Laschenabstand".
TEST_F(ConnectionPageTest, WebPlatePositionAndItsDistance) {
  ASSERT_NO_FATAL_FAILURE(Open("coverplate_165_01.INP", 165));
  ASSERT_EQ(model->Geometry.Cover_Web.Present, 1);
  model->Geometry.Web_Cover_Position = WEB_COVER_ON_SYSTEM_LINE;
  Build(SIDE_RIGHT);
  EXPECT_TRUE(Shows("Laschen mittig bzgl. der Systemlinie"));
  // The fixture's two beams are the same HE 280 A.
  EXPECT_TRUE(Shows("Laschen mittig bzgl. des Trägers"));
  EXPECT_TRUE(Shows("Laschenabstand"));
  EXPECT_FALSE(Editable(&Page_State.Web_Plate_Offset));
  model->Geometry.Web_Cover_Position = WEB_COVER_BY_OFFSET;
  Build(SIDE_RIGHT);
  EXPECT_TRUE(Editable(&Page_State.Web_Plate_Offset));
  model->Geometry.Cover_Web.Present = 0;
  Build(SIDE_RIGHT);
  EXPECT_FALSE(Shows("Laschenabstand"));
}

// The haunch of a horizontal beam: the length gives the depth at the angle,
// the depth gives the angle at the length, the angle the depth again.
TEST_F(ConnectionPageTest, HaunchLengthDepthAndAngleFollowEachOther) {
  ASSERT_NO_FATAL_FAILURE(Open("endplate_153_01.INP", 153));
  Page_State.Haunch_On[SIDE_RIGHT] = 1;
  Page_State.Haunch_Angle[SIDE_RIGHT] = 10.0;
  Build(SIDE_RIGHT);
  ASSERT_TRUE(Shows("Länge der Voute"));
  EXPECT_TRUE(Shows("beidseitig"));
  EXPECT_TRUE(Shows("der Voute"));

  Type_Into(&Page_State.Haunch_Length[SIDE_RIGHT], "500");
  EXPECT_DOUBLE_EQ(Page_State.Haunch_Length[SIDE_RIGHT], 500.0);
  EXPECT_NEAR(Page_State.Haunch_Depth[SIDE_RIGHT], 88.16, 0.005);
  EXPECT_DOUBLE_EQ(Page_State.Haunch_Angle[SIDE_RIGHT], 10.0);

  Type_Into(&Page_State.Haunch_Depth[SIDE_RIGHT], "100");
  EXPECT_NEAR(Page_State.Haunch_Angle[SIDE_RIGHT], 11.31, 0.005);
  EXPECT_DOUBLE_EQ(Page_State.Haunch_Length[SIDE_RIGHT], 500.0);

  // An angle of 90 is held at 85: h_v = 500 tan 85°.
  Type_Into(&Page_State.Haunch_Angle[SIDE_RIGHT], "90");
  EXPECT_DOUBLE_EQ(Page_State.Haunch_Angle[SIDE_RIGHT], 85.0);
  EXPECT_NEAR(Page_State.Haunch_Depth[SIDE_RIGHT], 500.0 * std::tan(85.0 * M_PI / 180.0), 1e-6);
  // Lengths below 0 become 0, and the depth with them.
  Type_Into(&Page_State.Haunch_Length[SIDE_RIGHT], "-3");
  EXPECT_EQ(Page_State.Haunch_Length[SIDE_RIGHT], 0.0);
  EXPECT_EQ(Page_State.Haunch_Depth[SIDE_RIGHT], 0.0);
}

// On an inclined beam the haunch counts from the beam: h_v = L_v (tan α_v -
// tan α_b); the label names the difference of the angles.
TEST_F(ConnectionPageTest, HaunchOfAnInclinedBeamCountsFromTheBeam) {
  ASSERT_NO_FATAL_FAILURE(Open("endplate_153_01.INP", 153));
  Page_State.Beam_Inclined_On[SIDE_RIGHT] = 1;
  Page_State.Beam_Angle[SIDE_RIGHT] = 5.0;
  Page_State.Haunch_On[SIDE_RIGHT] = 1;
  Page_State.Haunch_Angle[SIDE_RIGHT] = 15.0;
  Build(SIDE_RIGHT);
  EXPECT_TRUE(Shows("(║  ‗ ║  )"));
  EXPECT_FALSE(Shows("beidseitig"));
  Type_Into(&Page_State.Haunch_Length[SIDE_RIGHT], "400");
  const double rad = M_PI / 180.0;
  EXPECT_NEAR(Page_State.Haunch_Depth[SIDE_RIGHT],
              400.0 * (std::tan(15.0 * rad) - std::tan(5.0 * rad)), 1e-9);
}

// A diagonal frame corner has no haunch: choosing variant 3 clears it, and
// the model's haunch angle becomes the beam's; so does a horizontal T-joint
// with an inclined beam.
TEST_F(ConnectionPageTest, DiagonalCornerAndInclinedHorizontalTJointClearTheHaunch) {
  ASSERT_NO_FATAL_FAILURE(Open("framecorner_154_01.INP", 154));
  // The fixture's beam has a haunch of 1000 mm at 10 degrees.
  ASSERT_EQ(Page_State.Haunch_On[SIDE_RIGHT], 1);
  ASSERT_NEAR(Page_State.Haunch_Angle[SIDE_RIGHT], 10.0, 1e-9);
  Build(SIDE_RIGHT);
  ASSERT_TRUE(Shows("Voute"));
  ASSERT_TRUE(Shows("Länge der Voute"));
  Click("Variante 3: diagonale Träger-Stütze-Verbindung");
  EXPECT_EQ(model->Geometry.Variant, VARIANT_DIAGONAL);
  EXPECT_EQ(Page_State.Haunch_On[SIDE_RIGHT], 0);
  EXPECT_FALSE(Shows("Voute"));
  EXPECT_FALSE(Shows("Kopfplatte"));
  Pages_To_Joint_Model(model);
  EXPECT_EQ(model->Geometry.Right_Side().Haunch_Angle, model->Geometry.Right_Side().Beam_Angle);
  Joint_Model_To_Pages(model);
  EXPECT_EQ(Page_State.Haunch_On[SIDE_RIGHT], 0);

  model->Geometry.Configuration = JOINT_T_JOINT;
  model->Geometry.Variant = VARIANT_HORIZONTAL;
  Page_State.Haunch_On[SIDE_RIGHT] = 1;
  Page_State.Beam_Inclined_On[SIDE_RIGHT] = 1;
  Page_State.Beam_Angle[SIDE_RIGHT] = 0.005;
  Build_With(SIDE_RIGHT, 1, CONNECTION_PAGE_ORDINARY, 1);
  EXPECT_TRUE(Shows("Voute"));
  Page_State.Beam_Angle[SIDE_RIGHT] = -3.0;
  Build_With(SIDE_RIGHT, 1, CONNECTION_PAGE_ORDINARY, 1);
  EXPECT_FALSE(Shows("Voute"));
  EXPECT_EQ(Page_State.Haunch_On[SIDE_RIGHT], 0);
}

// The beam angle of a frame corner: the field holds it within -85 to 85
// degrees and the data check of the edit cycle within the range the page
// shows beside it, -45 to 60 degrees for variant 2; "-100", which the field
// "%6.2f" cannot show, is refused and the angle stays.
TEST_F(ConnectionPageTest, BeamAngleOfAFrameCorner) {
  ASSERT_NO_FATAL_FAILURE(Open("framecorner_left_154_01.INP", 154));
  Page_State.Beam_Inclined_On[SIDE_LEFT] = 1;
  Build(SIDE_LEFT);
  EXPECT_TRUE(Shows("-45° ¾ ║b ¾ 60°"));
  const Scrollable_View_Item *field = Field(&Page_State.Beam_Angle[SIDE_LEFT]);
  ASSERT_NE(field, nullptr);
  double typed = -100.0;
  field->change_function(0, &typed);
  EXPECT_EQ(typed, -85.0);
  const struct {
    const char *typed;
    double angle;
  } angles[] = {{"-90", -45.0}, {"100", 60.0}, {"12.5", 12.5}, {"-100", 12.5}};
  for (const auto &a : angles) {
    SCOPED_TRACE(a.typed);
    Type_Into(&Page_State.Beam_Angle[SIDE_LEFT], a.typed);
    EXPECT_DOUBLE_EQ(Page_State.Beam_Angle[SIDE_LEFT], a.angle);
    EXPECT_DOUBLE_EQ(model->Geometry.Left_Side().Beam_Angle, a.angle);
  }
}

// The rows of a tension strap: held within 1 and the 20 rows of the
// spacings, one spacing field per neighbouring pair.
TEST_F(ConnectionPageTest, TensionStrapRowsHeldWithinTheRoomOfTheSpacings) {
  ASSERT_NO_FATAL_FAILURE(Open("framecorner_154_01.INP", 154));
  Page_State.Head_Plate_On = 1;
  model->Geometry.Tension_Strap = 1;
  Page_State.Tension_Plate_Rows = 2;
  Build(SIDE_RIGHT);
  // A count beyond 1 .. 20 is refused with a message; the old one stays.
  const struct {
    const char *typed;
    double rows;
    const char *refused;
  } counts[] = {
      {"25", 2, "Anzahl der Schraubenreihen nz = 25 > max 20\nDer bisherige Wert 2 bleibt."},
      {"0", 2, "Anzahl der Schraubenreihen nz = 0 < min 1\nDer bisherige Wert 2 bleibt."},
      {"20", 20, ""},
      {"1e10", 20, "Anzahl der Schraubenreihen nz = 1e+10 > max 20\nDer bisherige Wert 20 bleibt."},
      {"4", 4, ""}};
  for (const auto &n : counts) {
    SCOPED_TRACE(n.typed);
    ZekClearMessageLog();
    Type_Into(&Page_State.Tension_Plate_Rows, n.typed);
    EXPECT_STREQ(ZekGetMessageLog(), n.refused);
    EXPECT_EQ(Page_State.Tension_Plate_Rows, n.rows);
    // One spacing per pair of neighbouring rows, the last at the room's end.
    int spacings = 0;
    for (int i = 0; i < JOINT_MAX_STRAP_ROWS; i++)
      if (Field(&model->Geometry.Strap_Row_Spacing[i])) spacings++;
    EXPECT_EQ(spacings, static_cast<int>(n.rows) - 1);
  }
}

// The thickness of a head plate that acts as tension stiffener of a
// stiffened member is not an input.
TEST_F(ConnectionPageTest, HeadPlateThicknessFixedByTheStiffenedMember) {
  ASSERT_NO_FATAL_FAILURE(Open("framecorner_154_01.INP", 154));
  Page_State.Head_Plate_On = 1;
  model->Geometry.Tension_Strap = 0;
  model->Geometry.Head_Plate_Effective = 1;
  Page_State.Column_Stiffeners_On = 1;
  Build(SIDE_RIGHT);
  EXPECT_FALSE(Editable(&model->Geometry.Head_Plate_Thickness));
  Page_State.Column_Stiffeners_On = 0;
  Build(SIDE_RIGHT);
  EXPECT_TRUE(Editable(&model->Geometry.Head_Plate_Thickness));
  model->Geometry.Tension_Strap = 1;
  Page_State.Column_Stiffeners_On = 1;
  Build(SIDE_RIGHT);
  EXPECT_TRUE(Editable(&model->Geometry.Head_Plate_Thickness));
}

// "wie rechts" on the left page of a two-sided joint makes the left side
// the right one, copied in model units: the preload per bolt is the right
// side's in N, not scaled by the page's kN.
TEST_F(ConnectionPageTest, LeftPageTakesTheRightSide) {
  ASSERT_NO_FATAL_FAILURE(Open("twosided_153_01.INP", 153));
  // Preloadable bolts (the large key-width series) for every part.
  model->Bolt.Large_Key_Width = 1;
  model->Bolt.Friction_Grip = 0;
  Cycle();
  Connection_Side &right = model->Geometry.Right_Side(), &left = model->Geometry.Left_Side();
  ASSERT_EQ(right.Bolt.Preloaded, 1);
  right.Bolt_Preload = 123.4; // kN on the pages
  left.Bolt_Preload = 50.0;
  left.End_Plate.t = 30.0;
  left.Edge_E2 = 70.0;
  Build(SIDE_LEFT);
  ASSERT_TRUE(Shows("wie rechts"));
  Click("wie rechts");
  EXPECT_EQ(Copy_From_Right, 0);
  EXPECT_DOUBLE_EQ(left.Bolt_Preload, 123.4);
  Pages_To_Joint_Model(model);
  EXPECT_DOUBLE_EQ(right.Bolt_Preload, 123400.0);
  EXPECT_DOUBLE_EQ(left.Bolt_Preload, 123400.0);
  EXPECT_EQ(left.End_Plate.t, right.End_Plate.t);
  EXPECT_EQ(left.Edge_E2, right.Edge_E2);
  EXPECT_EQ(left.Row_Count, right.Row_Count);
  EXPECT_TRUE(Compare_Profile_Records(&left.Beam, &right.Beam));
}

// The preload per bolt of an end-plate splice with thermal layer is given
// in kN and kept in N.
TEST_F(ConnectionPageTest, PreloadPerBoltInKilonewtons) {
  ASSERT_NO_FATAL_FAILURE(Open("splice_layer_161_01.INP", 161));
  Build(SIDE_RIGHT);
  Connection_Side &s = model->Geometry.Right_Side();
  ASSERT_TRUE(Shows("Vorspannkraft je Schraube"));
  ASSERT_TRUE(Shows("kN"));
  ASSERT_TRUE(Editable(&s.Bolt_Preload));
  Type_Into(&s.Bolt_Preload, "80");
  EXPECT_DOUBLE_EQ(s.Bolt_Preload, 80.0);
  EXPECT_EQ(s.Preload_Given, 1);
  Pages_To_Joint_Model(model);
  EXPECT_DOUBLE_EQ(s.Bolt_Preload, 80000.0);
}

} // namespace
