// The input protocol of a joint: the printed sides and configurations, the
// bolt layout and the use of the rows, the options printed or left out, the
// defaults filled in, the profile families and the cover plates.
// Dimensions of the catalogue profiles: HE 280 A h 270, b 280, t_w 8,
// t_f 13, r 24.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "material/bolt.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_protocol.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

int Count(const std::string &text, const std::string &part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

class JointProtocol : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_approvals_ = Thermal_Layer_Approvals;
  }
  void TearDown() override {
    Thermal_Layer_Approvals = saved_approvals_;
    JointTest::TearDown();
  }

  // A new joint of the product mode, derived as after the first edit (the
  // uniform steel and bolts are in effect).
  void New_Joint(int application) {
    Use_Application(application);
    Set_Thermal_Layer_Approvals(application);
    Reset_Joint_Model(model);
    Apply_Application_Defaults(model);
  }

  // The protocol on a fresh document; returns its text.
  std::string Protocol(int detail, int *result = nullptr) {
    Restart();
    const int r = Print_Input_Protocol(&G(), stream, detail);
    if (result) *result = r;
    return Text();
  }

  Joint_Geometry_Block &G() { return model->Geometry; }
  Connection_Side &Right() { return model->Geometry.Right_Side(); }
  Connection_Side &Left() { return model->Geometry.Left_Side(); }

private:
  int32_t saved_approvals_ = 0;
};

TEST_F(JointProtocol, NothingWithoutDocumentOrGeometry) {
  New_Joint(153);
  EXPECT_EQ(Print_Input_Protocol(nullptr, stream, 1), 0);
  EXPECT_EQ(Print_Input_Protocol(&G(), nullptr, 1), 0);
  Print_Column_Parameters(nullptr, stream, 1, 0, 0);
  Print_Column_Parameters(&G().Column, nullptr, 1, 0, 0);
  EXPECT_EQ(Bytes(), "");
}

// Sides 0 and 1 print one side without the two-sided heading, Sides 2 both
// sides, each after its heading, right first.
TEST_F(JointProtocol, SidesSelectThePrintedConnectionSides) {
  New_Joint(153);
  Copy_Connection_Side(&Right(), &Left());
  Right().Edge_E2 = 45;
  Left().Edge_E2 = 55;
  const std::string e2_right = "Stirnblechs e╬\\2╬r = 45.0 mm\n";
  const std::string e2_left = "Stirnblechs e╬\\2╬r = 55.0 mm\n";
  const std::string head = "╬HZweiseitiger Träger-Stützenanschluss, ";

  G().Sides = SIDES_RIGHT;
  std::string text = Protocol(0);
  EXPECT_EQ(Count(text, "╬HParameter des Trägers\n"), 1);
  EXPECT_EQ(Count(text, head), 0);
  EXPECT_EQ(Count(text, e2_right), 1);
  EXPECT_EQ(Count(text, e2_left), 0);

  G().Sides = SIDES_LEFT;
  text = Protocol(0);
  EXPECT_EQ(Count(text, "╬HParameter des Trägers\n"), 1);
  EXPECT_EQ(Count(text, head), 0);
  EXPECT_EQ(Count(text, e2_right), 0);
  EXPECT_EQ(Count(text, e2_left), 1);

  G().Sides = SIDES_BOTH;
  text = Protocol(0);
  EXPECT_EQ(Count(text, "╬HParameter des Trägers\n"), 2);
  const size_t right = text.find(head + "rechts\n"), left = text.find(head + "links\n");
  ASSERT_NE(right, std::string::npos);
  ASSERT_NE(left, std::string::npos);
  EXPECT_LT(right, text.find(e2_right));
  EXPECT_LT(text.find(e2_right), left);
  EXPECT_LT(left, text.find(e2_left));
}

// A beam splice has no column part, no intermediate stiffeners and no head
// plate; a beam-to-column joint prints its column first.
TEST_F(JointProtocol, BeamSplicePrintsNoColumnPart) {
  New_Joint(153);
  Right().Intermediate_Stiffeners = 1;
  Right().Intermediate_Stiffener_Distance = 120;
  G().Head_Plate_Thickness = 15;
  std::string text = Protocol(0);
  EXPECT_EQ(text.find("╬HParameter der Stütze\nProfil  HE280A\n"), 0u) << text;
  EXPECT_NE(
      text.find("Anordnung von Zwischensteifen : Achsabstand von oben d╬\\st,z╬r = 120.0 mm\n"),
      std::string::npos)
      << text;

  G().Configuration = JOINT_BEAM_SPLICE;
  text = Protocol(0);
  EXPECT_EQ(text.find("Stütze"), std::string::npos) << text;
  EXPECT_EQ(text.find("Zwischensteifen"), std::string::npos);
  EXPECT_EQ(text.find("Kopfplatte"), std::string::npos);
  EXPECT_EQ(text.find("╬HSchrauben\n"), 0u) << text;
}

// Rows of 4 bolts: four entries on the first line, three on the next; the
// spacings three to a line.
TEST_F(JointProtocol, FourBoltRowsAndSpacingsBreakIntoLines) {
  New_Joint(153);
  Connection_Side &s = Right();
  s.Bolts_Per_Row = 4;
  s.Row_Count = 7;
  for (int i = 0; i < 7; ++i) {
    s.Row_Bolts[i] = 4;
    s.Row_Kind[i] = ROW_KIND_OUTER;
    s.Row_Spacing[i] = 80 + i;
  }
  s.Row_Bolts[2] = 2, s.Row_Kind[2] = ROW_KIND_INNER;
  s.Row_Bolts[4] = 2, s.Row_Kind[4] = ROW_KIND_OUTER;
  s.Row_Bolts[5] = 2, s.Row_Kind[5] = ROW_KIND_NONE;
  s.Row_Kind[6] = ROW_KIND_NONE;
  s.Bolt_Spacing_W2 = 60;
  std::string text = Protocol(0);
  EXPECT_NE(text.find("7 Schraubenreihen mit je 4 Schrauben (maximal):\n"
                      "Reihe 1: 4 Schrauben,  Reihe 2: 4 Schrauben,  Reihe 3: 2 Innenschrauben,  "
                      "Reihe 4: 4 Schrauben\n"
                      "Reihe 5: 2 Außenschrauben,  Reihe 6: 0 Schrauben,  Reihe 7: 0 Schrauben\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Achsabstand der Schraubenreihen voneinander  p╬\\1-2╬r = 80.0 mm,  "
                      "p╬\\2-3╬r = 81.0 mm,  p╬\\3-4╬r = 82.0 mm,\n"
                      "  p╬\\4-5╬r = 83.0 mm,  p╬\\5-6╬r = 84.0 mm,  p╬\\6-7╬r = 85.0 mm\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Achsabstand zwischen Außen- und Innenschraube w╬\\2╬r = 60.0 mm\n"),
            std::string::npos);
  EXPECT_EQ(text.find("Berechnungsmethode"), std::string::npos);

  // All rows full: no "(maximal):"; an eighth row puts p7-8 on a third line.
  for (int i = 0; i < 8; ++i) s.Row_Bolts[i] = 4, s.Row_Kind[i] = ROW_KIND_OUTER;
  s.Row_Count = 8;
  s.Row_Spacing[6] = 90;
  text = Protocol(0);
  EXPECT_NE(text.find("8 Schraubenreihen mit je 4 Schrauben\n"
                      "Reihe 1: 4 Schrauben,  Reihe 2: 4 Schrauben,  Reihe 3: 4 Schrauben,  "
                      "Reihe 4: 4 Schrauben\n"
                      "Reihe 5: 4 Schrauben,  Reihe 6: 4 Schrauben,  Reihe 7: 4 Schrauben\n"
                      "Reihe 8: 4 Schrauben\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("p╬\\6-7╬r = 85.0 mm,\n  p╬\\7-8╬r = 90.0 mm\n"), std::string::npos);

  // A beam splice names the method of its 4-bolt rows.
  G().Configuration = JOINT_BEAM_SPLICE;
  G().Four_Bolt_Method = FOUR_BOLT_HANDBOOK;
  text = Protocol(0);
  EXPECT_NE(text.find("Berechnungsmethode (4 Schrauben je Reihe) nach einem Bemessungshandbuch\n"
                      "Achsabstand zwischen Außen- und Innenschraube"),
            std::string::npos)
      << text;
}

TEST_F(JointProtocol, RowCountsOfOneAndTwoBoltsPerRow) {
  New_Joint(153);
  Right().Bolts_Per_Row = 2;
  Right().Row_Count = 1;
  std::string text = Protocol(0);
  EXPECT_NE(text.find("\n1 Schraubenreihe mit je 2 Schrauben\n"), std::string::npos) << text;
  EXPECT_EQ(text.find("voneinander"), std::string::npos);
  Right().Row_Count = 2;
  Right().Row_Spacing[0] = 170;
  text = Protocol(0);
  EXPECT_NE(text.find("\n2 Schraubenreihen mit je 2 Schrauben\n"), std::string::npos);
  EXPECT_NE(text.find("voneinander  p╬\\1-2╬r = 170.0 mm\n"), std::string::npos);
}

// The rows in tension and shear at the top and bottom edge; a horizontal
// joint names the edges left (top) and right (bottom). The shear rows of
// the bottom edge lie at the top.
TEST_F(JointProtocol, UseOfTheRowsByEdge) {
  New_Joint(154);
  G().Configuration = JOINT_FRAME_CORNER;
  G().Variant = VARIANT_VERTICAL;
  G().Rows_Individually = 0;
  G().Auto_Bolt_Groups = 0;
  Connection_Side &s = Right();
  s.Connection_Kind = CONNECTION_END_PLATE;
  s.Row_Count = 4;
  s.Tension_Rows_Top = 2, s.Shear_Rows_Top = 1;
  s.Tension_Rows_Bottom = 1, s.Shear_Rows_Bottom = 2;
  std::string text = Protocol(0);
  EXPECT_NE(text.find("davon 2 Schraubenreihen oben unter Zugbelastung (Reihen 1-2)\n"
                      "  und 1 Schraubenreihe zur Querkraftübertragung oben (Reihe 4)\n"
                      "davon 1 Schraubenreihe unten unter Zugbelastung (Reihe 4)\n"
                      "  und 2 Schraubenreihen zur Querkraftübertragung unten (Reihen 1-2)\n"),
            std::string::npos)
      << text;

  s.Tension_Rows_Top = 1, s.Shear_Rows_Top = 3;
  s.Tension_Rows_Bottom = 3, s.Shear_Rows_Bottom = 1;
  G().Variant = VARIANT_HORIZONTAL;
  text = Protocol(0);
  EXPECT_NE(text.find("davon 1 Schraubenreihe links (oben) unter Zugbelastung (Reihe 1)\n"
                      "  und 3 Schraubenreihen zur Querkraftübertragung links (oben) (Reihen 2-4)\n"
                      "davon 3 Schraubenreihen rechts (unten) unter Zugbelastung (Reihen 2-4)\n"
                      "  und 1 Schraubenreihe zur Querkraftübertragung rechts (unten) (Reihe 1)\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("zum linken (oberen) Rand des Stirnblechs (Endreihe)"), std::string::npos);
  EXPECT_NE(text.find("zum rechten (unteren) Rand des Stirnblechs (Endreihe)"), std::string::npos);
}

TEST_F(JointProtocol, RowsConsideredIndividually) {
  New_Joint(153);
  G().Rows_Individually = 1;
  G().Auto_Bolt_Groups = 0;
  Connection_Side &s = Right();
  s.Row_Count = 4;
  s.Tension_Rows_Top = 2;
  s.Tension_Rows_Bottom = 1;
  std::string text = Protocol(0);
  EXPECT_NE(text.find("alle Schraubenreihen einzeln betrachtet\n"
                      "Zugrand oben: Schraubengruppe mit 2 Reihen (1-2)\n"
                      "Zugrand unten: keine Schraubengruppe\n"
                      "alle Schraubenreihen zur Querkraftübertragung (Reihen 1-4)\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("automatisch"), std::string::npos);

  s.Tension_Rows_Bottom = 3;
  text = Protocol(0);
  EXPECT_NE(text.find("Zugrand unten: Schraubengruppe mit 3 Reihen (2-4)\n"), std::string::npos);

  // Automatic groups leave out the edges; their line needs 2 bolts per row.
  G().Auto_Bolt_Groups = 1;
  G().Group_Reference = GROUP_REFERENCE_GOVERNING;
  text = Protocol(0);
  EXPECT_NE(text.find("alle Schraubenreihen einzeln betrachtet\n"
                      "alle Schraubenreihen zur Querkraftübertragung (Reihen 1-4)\n"
                      "Schraubengruppen automatisch bilden, Berücks. der maßgebenden Gruppe\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Zugrand"), std::string::npos);
  G().Group_Reference = GROUP_REFERENCE_ALL;
  EXPECT_NE(Protocol(0).find("Berücks. aller Gruppen bzgl. Reihe 1\n"), std::string::npos);
  s.Bolts_Per_Row = 4;
  for (int i = 0; i < 4; ++i) s.Row_Bolts[i] = 4;
  EXPECT_EQ(Protocol(0).find("automatisch"), std::string::npos);
}

// The filler metal is printed under the newer rules only; a given strength
// prints the rest of the protocol at detail level 1.
TEST_F(JointProtocol, FillerMetalAndGivenStrength) {
  New_Joint(153);
  G().Filler_Metal_Option = 1;
  G().Filler_Metal = 2;
  const std::string bolt_values = "Rechenparameter:";
  Set_EC3_NAD_Version(0);
  EXPECT_EQ(Protocol(1).find("Schweißzusatzwerkstoff"), std::string::npos);

  Set_EC3_NAD_Version(1);
  std::string text = Protocol(0);
  EXPECT_EQ(text.find("╬HSchweißnähte\nSchweißzusatzwerkstoff bei hochfesten Blechen G69\n"), 0u)
      << text;
  EXPECT_EQ(text.find(bolt_values), std::string::npos);
  text = Protocol(1);
  EXPECT_EQ(text.find("╬HSchweißnähte\nSchweißzusatzwerkstoff bei hochfesten Blechen G69: "
                      "Zugfestigkeit f╬\\u,FM╬r = 770.0 N/mm²\n"),
            0u)
      << text;

  G().Filler_Strength_Given = 1;
  G().Filler_Strength = 700;
  text = Protocol(0);
  EXPECT_EQ(text.find("╬HSchweißnähte\nSchweißzusatzwerkstoff bei hochfesten Blechen: "
                      "Zugfestigkeit f╬\\u,FM╬r = 700.0 N/mm²\n"),
            0u)
      << text;
  EXPECT_NE(text.find(bolt_values), std::string::npos);

  G().Filler_Metal_Option = 0;
  EXPECT_EQ(Protocol(0).find("Schweißzusatzwerkstoff"), std::string::npos);
}

// Separate bolts print the sub-headings and the strap and flange-angle bolts;
// uniform bolts only the connection's own bolt.
TEST_F(JointProtocol, UniformBoltsLeaveOutStrapAndAngleBolts) {
  New_Joint(153);
  G().Tension_Strap = 1;
  G().Strap_Row_Count = 2;
  Init_Bolt_Record(&G().Strap_Bolt);
  Set_Bolt_Record_Defaults(&G().Strap_Bolt);
  G().Strap_Bolt.Size_Index = 2;
  const std::string strap_bolt_size = std::string("Schraubengröße ") + Get_Bolt_Size_Text(2);
  ASSERT_NE(Get_Bolt_Size_Text(2), std::string(Get_Bolt_Size_Text(Right().Bolt.Size_Index)));

  G().Uniform_Bolts_In_Effect = 0;
  std::string text = Protocol(0);
  EXPECT_NE(text.find("╬HSchrauben\nSchrauben im Anschluss Stütze-Stirnblech:\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(Count(text, "Schrauben im Anschluss Träger-Zuglasche:\n"), 2);
  EXPECT_EQ(Count(text, strap_bolt_size), 1);

  G().Uniform_Bolts_In_Effect = 1;
  text = Protocol(0);
  EXPECT_NE(text.find("╬HSchrauben\nFestigkeitsklasse"), std::string::npos) << text;
  EXPECT_EQ(Count(text, "Schrauben im Anschluss Träger-Zuglasche:\n"), 1);
  EXPECT_EQ(Count(text, strap_bolt_size), 0);

  // Flange angles: the bolts at the column and at the beam flange.
  G().Tension_Strap = 0;
  Right().Connection_Kind = CONNECTION_FLANGE_ANGLES;
  Right().Flange_Rows = 2;
  Copy_Bolt_Record(&G().Strap_Bolt, &Right().Flange_Bolt);
  G().Uniform_Bolts_In_Effect = 0;
  text = Protocol(0);
  EXPECT_NE(text.find("╬HSchrauben\nSchrauben im Anschluss Stütze-Winkel:\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Schrauben im Anschluss Träger-Winkel:\n"), std::string::npos);
  EXPECT_EQ(Count(text, strap_bolt_size), 1);
  G().Uniform_Bolts_In_Effect = 1;
  text = Protocol(0);
  EXPECT_EQ(text.find("-Winkel:"), std::string::npos);
  EXPECT_EQ(Count(text, strap_bolt_size), 0);
}

// Friction-surface classes of a friction-grip bolt: letter and μ by index;
// none below 0 or past the table.
TEST_F(JointProtocol, SlipClassOfFrictionGripBolts) {
  New_Joint(153);
  Right().Bolt.Friction_Grip = 1;
  const struct {
    int slip_class;
    const char *line;
  } cases[] = {{0, "Gleitflächenklasse A (Reibungszahl ã = 0.50)\n"},
               {1, "Gleitflächenklasse B (Reibungszahl ã = 0.40)\n"},
               {2, "Gleitflächenklasse C (Reibungszahl ã = 0.30)\n"},
               {3, "Gleitflächenklasse D (Reibungszahl ã = 0.20)\n"},
               {4, "Gleitflächenklasse C (Reibungszahl ã = 0.35)\n"},
               {-1, nullptr},
               {5, nullptr},
               {1000, nullptr}};
  for (const auto &c : cases) {
    Right().Slip_Class = c.slip_class;
    const std::string text = Protocol(0);
    if (c.line)
      EXPECT_EQ(Count(text, c.line), 1) << c.slip_class;
    else
      EXPECT_EQ(text.find("Gleitflächenklasse"), std::string::npos) << c.slip_class;
  }
  Right().Slip_Class = 1;
  Right().Bolt.Friction_Grip = 0;
  EXPECT_EQ(Protocol(0).find("Gleitflächenklasse"), std::string::npos);
}

// Transverse stiffeners with their defaults: width (280 - 8)/2 = 136, length
// 270 - 2·13 = 244, cut-out 1.5·24 = 36; a throat of the plate thickness is
// fully penetrated.
TEST_F(JointProtocol, ColumnStiffenersWithTheirDefaults) {
  New_Joint(153);
  Column_Part &c = G().Column;
  c.Transverse_Stiffeners = 1;
  Init_Plate_Record(&c.Transverse_Stiffener);
  c.Transverse_Stiffener.t = 10;
  c.Stiffener_Cut_Out = 0;
  c.Stiffener_Weld_Flange = 9.9995;
  c.Stiffener_Weld_Web = 5;
  c.Stiffener_Distance = 250;
  std::string text = Protocol(0);
  EXPECT_NE(text.find("Verstärkung des Profils durch Quersteifen (Stegsteifen in Höhe von "
                      "Trägerzug- und -druckflansch, d╬\\st╬r = 250.0 mm):\n"
                      "Dicke t╬\\st╬r = 10.0 mm,  Breite b╬\\st╬r = 136.0 mm,  "
                      "Länge l╬\\st╬r = 244.0 mm\n"
                      "Aussparung an den Steifen c╬\\st╬r = 36.0 mm\n"
                      "Schweißnähte a╬\\st,f╬r = 10.0 mm (durchgeschweißt), a╬\\st,w╬r = 5.0 mm\n"),
            std::string::npos)
      << text;
  // The stiffeners stay as they are in the model.
  EXPECT_EQ(c.Transverse_Stiffener.b, 0.0);
  EXPECT_EQ(c.Transverse_Stiffener.l, 0.0);

  // Two sides: the inner flanges' stiffeners; diagonal stiffeners without
  // welds of their own refer to the transverse stiffeners.
  G().Sides = SIDES_BOTH;
  Copy_Connection_Side(&Right(), &Left());
  c.Stiffener_Distance_Top = 30;
  c.Diagonal_Stiffeners = 1;
  c.Diagonal_Type = DIAGONAL_TYPE_2;
  c.Diagonal_Angle = 42.5;
  c.Diagonal_Stiffener.t = 12;
  c.Diagonal_Stiffener.l = 500;
  c.Diagonal_Weld_Flange = c.Diagonal_Weld_Web = 0;
  text = Protocol(0);
  EXPECT_NE(text.find("Verstärkung des Profils durch Quersteifen (Stegsteifen in Höhe des max. "
                      "Trägerzug- und -druckflanschs, d╬\\st╬r = 250.0 mm,\n"
                      "zusätzliche Stegsteifen in Höhe der inneren Trägerflansche, "
                      "d╬\\sto╬r = 30.0 mm):\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Verstärkung des Profils durch Diagonalsteifen Typ 2 (Neigung gegen die "
                      "Horizontale ║╬\\d╬r = 42.50°):\n"
                      "Dicke t╬\\st,diag╬r = 12.0 mm\n"
                      "Schweißnähte, Breite, Aussparung an den Steifen s. Quersteifen\n"),
            std::string::npos)
      << text;
  // With welds of their own and the length at a positive detail level.
  c.Diagonal_Weld_Flange = 12;
  c.Diagonal_Weld_Web = 6;
  text = Protocol(1);
  EXPECT_NE(text.find("Dicke t╬\\st,diag╬r = 12.0 mm,  Länge l╬\\st,diag╬r = 500.0 mm\n"
                      "Schweißnähte a╬\\dg,f╬r = 12.0 mm (durchgeschweißt), "
                      "a╬\\dg,w╬r = 6.0 mm\n"
                      "Breite, Aussparung an den Steifen s. Quersteifen\n"),
            std::string::npos)
      << text;

  // Without transverse stiffeners no diagonal stiffeners are printed.
  c.Transverse_Stiffeners = 0;
  EXPECT_EQ(Protocol(0).find("Diagonalsteifen"), std::string::npos);
}

// A beam-to-column joint gives the column's web plates the free length
// between their end stiffeners and keeps it in the model.
TEST_F(JointProtocol, ColumnWebPlateTakesItsDefaultLength) {
  New_Joint(153);
  Column_Part &c = G().Column;
  c.Web_Plate_Count = 2;
  Init_Plate_Record(&c.Web_Plate);
  c.Web_Plate_Weld = 6;
  c.Web_Plate_Contact = 0;
  const double length = Calc_Side_Plate_Length(&G(), 0, 0, 0);
  ASSERT_GT(length, 0.1);
  // Missing thickness: the web's 8 mm; missing width: the clear web depth.
  const double width = Calc_Web_Clear_Depth(&c.Profile, 6, 0);
  const std::string text = Protocol(0);
  EXPECT_DOUBLE_EQ(c.Web_Plate.l, length);
  EXPECT_EQ(c.Web_Plate.t, 0.0);
  char expected[256];
  snprintf(expected, sizeof expected,
           "Verstärkung des Profils durch 2 Stegbleche (ohne Kontakt):\n"
           "Dicke t╬\\s╬r = 8.0 mm,  Breite b╬\\s╬r = %.1lf mm,  Länge l╬\\s╬r = %.1lf mm\n"
           "Schweißnaht a╬\\s╬r = 6.0 mm\n",
           width, length);
  EXPECT_NE(text.find(expected), std::string::npos) << text;

  // Other configurations keep a missing length.
  New_Joint(154);
  G().Column.Web_Plate_Count = 1;
  G().Column.Web_Plate.l = 0;
  G().Column.Web_Plate_Contact = 1;
  const std::string corner = Protocol(0);
  EXPECT_EQ(G().Column.Web_Plate.l, 0.0);
  EXPECT_NE(corner.find("Verstärkung des Profils durch 1 Stegblech:\n"), std::string::npos);
}

// Haunch of a side: the depth h_v = L_v·(tan α_v - tan α_b) and the total
// depth h_b + h_v (2·h_v on both sides).
TEST_F(JointProtocol, HaunchDepthAndTotalDepth) {
  New_Joint(153);
  Connection_Side &s = Right();
  s.Haunch_Present = 1;
  s.Haunch_Length = 1000;
  s.Haunch_Angle = 10;
  s.Haunch_Web_Thickness = 8;
  s.Haunch_Flange_Width = 280;
  s.Haunch_Flange_Thickness = 13;
  s.Haunch_Rolled = 0;
  s.Haunch_Weld = 5;
  // 1000·tan 10° = 176.33; 270 + 176.33 = 446.33.
  std::string text = Protocol(0);
  EXPECT_NE(text.find("Neigungswinkel der Voute gegen die Horizontale ║╬\\v╬r = 10.00°\n"
                      "Länge der Voute L╬\\v╬r = 1000.0 mm,  Voutenhöhe im Anschluss h╬\\v╬r = "
                      "L╬\\v╬r╬/.╬r(tan(║╬\\v╬r) - tan(║╬\\b╬r)) = 176.3 mm\n"
                      "Stegdicke t╬\\w,v╬r = 8.0 mm,  Flanschbreite, -dicke b╬\\f,v╬r = 280.0 mm, "
                      "t╬\\f,v╬r = 13.0 mm,  Schweißnahtdicke a╬\\v╬r = 5.0 mm\n"
                      "Gesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + h╬\\v╬r = 446.3 mm\n"),
            std::string::npos)
      << text;

  // Both sides: 270 + 2·176.33 = 622.65.
  s.Haunch_Both_Sides = 1;
  text = Protocol(0);
  EXPECT_NE(text.find("Voute beidseitig,  Neigungswinkel der Voute"), std::string::npos);
  EXPECT_NE(text.find("h╬\\ges╬r = h╬\\b╬r + 2╬/.╬rh╬\\v╬r = 622.7 mm\n"), std::string::npos);

  // An inclined beam in a frame corner of variant 1: h_b = 270/cos 5° =
  // 271.03, h_v = 1000·(tan 10° - tan 5°) = 88.84, together 359.87.
  New_Joint(154);
  Connection_Side &c = Right();
  c.Haunch_Present = 1;
  c.Haunch_Both_Sides = 0;
  c.Beam_Inclined = 1;
  c.Beam_Angle = 5;
  c.Haunch_Angle = 10;
  c.Haunch_Length = 1000;
  G().Configuration = JOINT_FRAME_CORNER;
  G().Variant = VARIANT_VERTICAL;
  text = Protocol(0);
  EXPECT_NE(text.find("Neigungswinkel des Profils gegen die Horizontale ║╬\\b╬r = 5.00°  ê  "
                      "Profilhöhe im Anschluss h╬\\b╬r = h/cos(║╬\\b╬r) = 271.0 mm\n"
                      "Neigungswinkel der Voute gegen die Horizontale ║╬\\v╬r = 10.00°  ê  "
                      "Voutenwinkel gegen den Träger ú║╬\\v╬r = 5.00°\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("= 88.8 mm\n"), std::string::npos);
  EXPECT_NE(text.find("h╬\\ges╬r = h╬\\b╬r + h╬\\v╬r = 359.9 mm\n"), std::string::npos);
  // A rolled beam at detail level 0 prints the haunch's dimension line only
  // when the haunch is not cut from a T-profile.
  ASSERT_EQ(c.Beam.rolled, 1);
  EXPECT_NE(text.find("Stegdicke t╬\\w,v╬r"), std::string::npos);
  c.Haunch_Source = HAUNCH_FROM_T_PROFILE;
  Init_Profile_Half_IPE200(&c.Haunch_Profile);
  text = Protocol(0);
  EXPECT_NE(text.find("Voute: Profil  1/2IPE200"), std::string::npos) << text;
  EXPECT_EQ(text.find("Stegdicke t╬\\w,v╬r"), std::string::npos);
  text = Protocol(1);
  EXPECT_NE(text.find("Stegdicke t╬\\w,v╬r"), std::string::npos);
  EXPECT_NE(text.find("Im Anschluss:  "), std::string::npos);
}

// Head plate of a frame corner: in the column part for variant 1 without a
// tension strap, after the beam for variant 2.
TEST_F(JointProtocol, HeadPlateOfFrameCorners) {
  New_Joint(154);
  G().Configuration = JOINT_FRAME_CORNER;
  G().Variant = VARIANT_VERTICAL;
  G().Tension_Strap = 0;
  G().Head_Plate_Thickness = 15;
  G().Head_Plate_Effective = 1;
  G().Tension_Plate_Weld_Flange = 6;
  G().Tension_Plate_Weld_Web = 8;
  const std::string line = "Kopfplatte t╬\\k╬r = 15.0 mm (statisch wirksam),  Schweißnähte "
                           "a╬\\k,f╬r = 6.0 mm, a╬\\k,w╬r = 8.0 mm\n";
  std::string text = Protocol(0);
  ASSERT_EQ(Count(text, line), 1) << text;
  EXPECT_LT(text.find(line), text.find("╬HParameter des Trägers"));

  G().Head_Plate_Effective = 0;
  EXPECT_EQ(Count(Protocol(0), "Kopfplatte t╬\\k╬r = 15.0 mm (statisch nicht wirksam)\n"), 1);
  G().Tension_Strap = 1;
  EXPECT_EQ(Protocol(0).find("Kopfplatte"), std::string::npos);

  G().Variant = VARIANT_HORIZONTAL;
  text = Protocol(0);
  const size_t at = text.find("Kopfplatte t╬\\k╬r = 15.0 mm (statisch nicht wirksam)\n");
  ASSERT_NE(at, std::string::npos) << text;
  EXPECT_GT(at, text.find("╬HParameter des Trägers"));
  EXPECT_LT(at, text.find("╬HNachweisparameter"));
  EXPECT_NE(text.find("╬_geschraubter Stirnblechanschluss (liegend) mit Zuglasche\n"),
            std::string::npos);
  EXPECT_NE(text.find(" (links),  h╬\\p,u╬r = "), std::string::npos);
}

// The thermal separating layer names its approval when both are offered.
TEST_F(JointProtocol, ThermalLayerCaption) {
  New_Joint(161);
  Connection_Side &s = Right();
  s.Connection_Kind = CONNECTION_END_PLATE;
  s.Thermal_Layer = THERMAL_LAYER_APPROVAL_2029;
  s.Thermal_Layer_Plate.t = 10;
  s.Thermal_Layer_Plate.b = 200;
  s.Thermal_Layer_Plate.l = 400;
  s.Thermal_Layer_Plate.material.E = 0;
  s.Thermal_Layer_Edge = 10;
  s.Thermal_Layer_Safety = 1.3;
  s.Preload_Given = 0;
  Thermal_Layer_Approvals = 1;
  std::string text = Protocol(0);
  EXPECT_NE(text.find("Stirnblech:  Dicke t╬\\p╬r"), std::string::npos) << text;
  EXPECT_NE(text.find(", Zulassung bis 2029):\n"
                      "Dicke t╬\\e╬r = 10.0 mm,  Breite b╬\\e╬r = 200.0 mm,  "
                      "Länge l╬\\e╬r = 400.0 mm\n"
                      "Randabstand ü╬\\e╬r = 10.0 mm,  Materialsicherheit └╬\\e╬r = 1.30,  "
                      "Schraubenkräfte aus Biegetragfähigkeit\n"),
            std::string::npos)
      << text;

  s.Thermal_Layer = THERMAL_LAYER_APPROVAL_2016;
  s.Thermal_Layer_Plate.material.E = 500;
  s.Preload_Given = 1;
  s.Bolt_Preload = 123456;
  s.Bolt.Large_Key_Width = 1;
  s.Bolt.Friction_Grip = 0;
  text = Protocol(0);
  EXPECT_NE(text.find(", Zulassung bis 2016):\n"), std::string::npos);
  EXPECT_NE(text.find("└╬\\e╬r = 1.30,  Elastizitätsmodul E╬\\e╬r = 500.0 N/mm²,  "
                      "Vorspannkraft je Schraube F╬\\p,C╬r = 123.5 kN\n"),
            std::string::npos)
      << text;
  Thermal_Layer_Approvals = 0;
  text = Protocol(0);
  EXPECT_NE(text.find("thermische Trennschicht ("), std::string::npos);
  EXPECT_EQ(text.find("Zulassung"), std::string::npos);
}

// Every weld that is described carries its label, one of throat 0 too; a
// weld the filter leaves out has neither. The contact share follows the
// welds when one of them has a throat.
TEST_F(JointProtocol, WeldLabelsAndContactShare) {
  New_Joint(153);
  Connection_Side &s = Right();
  s.Weld_Web.a = 0.0;
  s.Contact_Share = 0.25;
  std::string text = Protocol(0);
  EXPECT_NE(text.find("Trägerflansch oben:  Kehlnaht"), std::string::npos) << text;
  EXPECT_NE(text.find("Trägersteg:  Kehlnaht, Nahtdicke a = 0.0 mm"), std::string::npos) << text;
  EXPECT_NE(text.find("Trägerflansch unten:  Kehlnaht"), std::string::npos);
  EXPECT_EQ(Count(text, "Kehlnaht"), 3);
  EXPECT_NE(text.find("25% der Druckspannung wird über Kontakt abgetragen\n"), std::string::npos);

  // A butt weld is described with its label, a slot weld is not printed.
  s.Weld_Web.type = WELD_BUTT;
  s.Weld_Web.a = 10.2;
  s.Weld_Flange_Bottom.type = WELD_SLOT;
  text = Protocol(0);
  EXPECT_NE(text.find("Trägersteg:  Stumpfnaht ("), std::string::npos) << text;
  EXPECT_EQ(text.find("Trägerflansch unten:  "), std::string::npos) << text;
  EXPECT_EQ(text.find("Schlitznaht"), std::string::npos);

  // No throat at all: the welds are described, the contact share is not.
  s.Weld_Flange_Top.a = s.Weld_Web.a = s.Weld_Flange_Bottom.a = 0.0;
  text = Protocol(0);
  EXPECT_NE(text.find("Trägerflansch oben:  Kehlnaht"), std::string::npos) << text;
  EXPECT_EQ(text.find("% der Druckspannung"), std::string::npos);

  // Horizontal joints weld to the column.
  New_Joint(154);
  G().Configuration = JOINT_FRAME_CORNER;
  G().Variant = VARIANT_HORIZONTAL;
  Right().Weld_Flange_Top.a = 5;
  text = Protocol(0);
  EXPECT_NE(text.find("Stützenflansch links (oben):  "), std::string::npos) << text;
  EXPECT_NE(text.find("Stützensteg:  "), std::string::npos);
  EXPECT_NE(text.find("Stützenflansch rechts (unten):  "), std::string::npos);
  EXPECT_EQ(text.find("% der Druckspannung"), std::string::npos);
}

// The interaction line: the method of a bolted connection (none for an
// unknown code), MN for welded ones, no lead-in with Always_MN.
TEST_F(JointProtocol, InteractionMethodLine) {
  New_Joint(153);
  const std::string lead = "Nachweis mit der Komponentenmethode: \n"
                           "Bei überwiegender Normalkraftbeanspruchung erfolgt die ";
  G().Always_MN = 0;
  G().Interaction_Method = 0;
  std::string text = Protocol(0);
  EXPECT_NE(text.find(lead + "\n"), std::string::npos) << text;
  G().Interaction_Method = INTERACTION_MN_EC3;
  EXPECT_NE(Protocol(0).find(lead + "MN-Interaktion nach EC 3-1-8\n"), std::string::npos);
  G().Interaction_Method = INTERACTION_MNV_CERFONTAINE;
  EXPECT_NE(Protocol(0).find(lead + "MNV-Interaktion nach Cerfontaine ("), std::string::npos);
  Right().Connection_Kind = CONNECTION_WELDED;
  EXPECT_NE(Protocol(0).find(lead + "MN-Interaktion nach EC 3-1-8\n"), std::string::npos);

  G().Always_MN = 1;
  G().Ignore_Normal_In_Bending = 1;
  text = Protocol(0);
  EXPECT_NE(text.find("Nachweis mit der Komponentenmethode: MN-Interaktion nach EC 3-1-8\n"
                      "Nachweis mit der Komponentenmethode: Normalkraftanteil im Biegemoment "
                      "wird nicht berücksichtigt\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("überwiegender"), std::string::npos);
}

// Only double-T columns and beams are allowed (a cover-plate splice also
// takes flat bars); the remark goes into the list and the result is 1.
TEST_F(JointProtocol, ProfileFamiliesDecideTheResult) {
  New_Joint(153);
  int result = -1;
  std::string text = Protocol(0, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(text.find("zugelassen"), std::string::npos);

  Profile_Record rhs;
  Init_Profile_Record(&rhs);
  rhs.type = PROFILE_TYPE_RHS;
  rhs.h = 200;
  rhs.t_w = 8;
  rhs.b_fo = 100;
  rhs.t_fo = 8;
  Check_Profile_Record(&rhs, nullptr, 0, nullptr);
  Copy_Profile_Record(&rhs, &G().Column.Profile);
  text = Protocol(0, &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Count(text, "Es sind nur Doppel-T-Profile zugelassen!"), 1) << text;
  // The protocol goes on after the remark.
  EXPECT_NE(text.find("╬HNachweisparameter"), std::string::npos);

  New_Joint(153);
  Profile_Record flat;
  Init_Profile_Record(&flat);
  flat.type = PROFILE_TYPE_FLAT;
  flat.h = 200;
  flat.t_w = 20;
  Check_Profile_Record(&flat, nullptr, 0, nullptr);
  Copy_Profile_Record(&flat, &Right().Beam);
  Protocol(0, &result);
  EXPECT_EQ(result, 1);
}

// Cover-plate splice: equal beams are printed once, equal flange sets at
// level 0 under one heading, equal bolt groups without "links" and "rechts".
TEST_F(JointProtocol, CoverPlateSplice) {
  New_Joint(165);
  ASSERT_EQ(G().Configuration, JOINT_BEAM_SPLICE);
  ASSERT_EQ(Right().Connection_Kind, CONNECTION_COVER_PLATES);
  Copy_Profile_Record(&Right().Beam, &Left().Beam);
  Copy_Cover_Plate_Set(&G().Cover_Top, &G().Cover_Bottom);
  Cover_Plate_Set &top = G().Cover_Top;
  ASSERT_TRUE(top.Present);
  Copy_Cover_Plate_Bolt_Group(&top.Left_Bolts, &top.Right_Bolts);
  Copy_Cover_Plate_Set(&top, &G().Cover_Bottom);
  G().Beam_Gap = 10;
  int result = -1;
  std::string text = Protocol(0, &result);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(text.find("Parameter der Stütze"), std::string::npos);
  EXPECT_NE(text.find("╬HTräger\nProfil  HE280A\n╬HNachweisparameter\n"
                      "╬_geschraubter Laschenanschluss\n"
                      "Spalt zwischen den Trägern ús = 10.0 mm\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Laschen am Ober- und Untergurt:\nAußenlasche: "), std::string::npos);
  EXPECT_EQ(text.find("Laschen am Untergurt:"), std::string::npos);
  EXPECT_NE(text.find("Schrauben im Ober- und Untergurt:\n"), std::string::npos);
  EXPECT_EQ(text.find("links: "), std::string::npos);
  char counts[64];
  snprintf(counts, sizeof counts, "\n%d x %d Schrauben je Gurthälfte\n", top.Left_Bolts.n_1,
           top.Left_Bolts.n_2);
  EXPECT_EQ(Count(text, counts), 1);
  EXPECT_EQ(text.find("Schweißnähte im Anschluss"), std::string::npos);
  EXPECT_NE(text.find("Nachweis mit der Komponentenmethode: "), std::string::npos);

  // A positive level prints both flanges; different groups and beams get
  // their labels.
  text = Protocol(1);
  EXPECT_NE(text.find("Laschen am Obergurt:\n"), std::string::npos);
  EXPECT_NE(text.find("Laschen am Untergurt:\n"), std::string::npos);
  top.Right_Bolts.n_1 = top.Left_Bolts.n_1 + 1;
  Init_Catalogue_Profile(&Left().Beam, PROFILE_TYPE_H, "HE300B");
  text = Protocol(0, &result);
  EXPECT_EQ(result, 0);
  EXPECT_NE(text.find("╬HTräger\nlinks: Profil  HE280A\nrechts: Profil  HE300B\n"),
            std::string::npos)
      << text;
  snprintf(counts, sizeof counts, "\nlinks: %d x %d Schrauben je Gurthälfte\n", top.Left_Bolts.n_1,
           top.Left_Bolts.n_2);
  EXPECT_NE(text.find(counts), std::string::npos) << text;
  snprintf(counts, sizeof counts, "\nrechts: %d x %d Schrauben je Gurthälfte\n",
           top.Right_Bolts.n_1, top.Right_Bolts.n_2);
  EXPECT_NE(text.find(counts), std::string::npos);
  EXPECT_NE(text.find("Laschen am Untergurt:\n"), std::string::npos);
}

// Counts past the room of the row arrays print no more than the arrays hold.
TEST_F(JointProtocol, RowCountsBeyondTheArraysStayInside) {
  New_Joint(153);
  G().Tension_Strap = 1;
  G().Strap_Row_Count = 1000;
  Right().Row_Count = 1000;
  Right().Bolts_Per_Row = 4;
  const std::string text = Protocol(0);
  EXPECT_EQ(Count(text, "Reihe 20: "), 1) << text;
  EXPECT_EQ(text.find("Reihe 21"), std::string::npos);
  EXPECT_EQ(text.find("p╬\\20-21╬r"), std::string::npos);
  EXPECT_NE(text.find("p╬\\19-20╬r"), std::string::npos);
  EXPECT_NE(text.find("p╬\\z,19-20╬r"), std::string::npos);
  EXPECT_EQ(text.find("p╬\\z,20-21╬r"), std::string::npos);
}

// Intermediate stiffeners of both sides under one heading; what the side does
// not give itself is referred to the column's transverse stiffeners (width
// 136, length 244, cut-out 36 with their defaults).
TEST_F(JointProtocol, IntermediateStiffenersOfBothSides) {
  New_Joint(153);
  G().Sides = SIDES_BOTH;
  Copy_Connection_Side(&Right(), &Left());
  Column_Part &c = G().Column;
  Init_Plate_Record(&c.Transverse_Stiffener);
  c.Transverse_Stiffener.t = 12;
  c.Stiffener_Cut_Out = 0;
  Right().Intermediate_Stiffeners = 1;
  Right().Intermediate_Stiffener_Distance = 100;
  Right().Intermediate_Stiffener_Thickness = 0;
  Right().Intermediate_Stiffener_Length = 0;
  Left().Intermediate_Stiffeners = 1;
  Left().Intermediate_Stiffener_Distance = 150;
  Left().Intermediate_Stiffener_Thickness = 10;
  Left().Intermediate_Stiffener_Length = 200;
  std::string text = Protocol(0);
  EXPECT_NE(text.find("Anordnung von Zwischensteifen\n"
                      "rechts: Achsabstand von oben d╬\\st,z╬r = 100.0 mm\n"
                      "Schweißnähte, Breite, Dicke, Länge, Aussparung an den Steifen "
                      "s. Quersteifen\n"
                      "links: Achsabstand von oben d╬\\st,z╬r = 150.0 mm\n"
                      "Schweißnähte, Breite, Aussparung an den Steifen s. Quersteifen, "
                      "Dicke t╬\\st,z╬r = 10.0 mm, Länge l╬\\st,z╬r = 200.0 mm\n"),
            std::string::npos)
      << text;

  // One stiffened side of two: on the heading's line, with its name.
  Right().Intermediate_Stiffeners = 0;
  text = Protocol(0);
  EXPECT_NE(text.find("Anordnung von Zwischensteifen links: Achsabstand von oben"),
            std::string::npos)
      << text;
  // A side that is not present does not count.
  G().Sides = SIDES_RIGHT;
  EXPECT_EQ(Protocol(0).find("Zwischensteifen"), std::string::npos);
}

// Flange angles: the angle, the row at the column flange and the rows at the
// beam flange; no welds of the connection.
TEST_F(JointProtocol, FlangeAngleConnection) {
  New_Joint(153);
  Connection_Side &s = Right();
  s.Connection_Kind = CONNECTION_FLANGE_ANGLES;
  Init_Catalogue_Profile(&s.Angle, PROFILE_TYPE_ANGLE, "L150X90X12");
  s.Angle_Length = 200;
  s.Angle_Gap = 10;
  s.Bolts_Per_Row = 2;
  s.Edge_E2 = 50;
  s.Edge_Eo = 40;
  s.Flange_Rows = 2;
  s.Flange_Row_Edge = 35;
  s.Flange_Row_Spacing = 70;
  s.Edge_E1_Column = 0;
  const std::string text = Protocol(0);
  EXPECT_NE(text.find("╬_geschraubter Anschluss mit Flanschwinkeln\nProfil  "), std::string::npos)
      << text;
  EXPECT_NE(text.find("Länge der Flanschwinkel b╬\\a╬r = 200.0 mm\n"
                      "Spalt zwischen Stützenflansch und Träger g╬\\a╬r = 10.0 mm\n"
                      "Schrauben im Anschluss:\n"
                      "1 Schraubenreihe mit 2 Schrauben am Stützenflansch\n"
                      "Achsabstand der Schrauben zum seitlichen Rand des Winkelprofils "
                      "e╬\\2╬r = 50.0 mm\n"
                      "Achsabstand der Schraubenreihe im Schenkel am Stützenflansch zum freien "
                      "Rand des Winkelprofils e╬\\1╬r = 40.0 mm\n"
                      "2 Schraubenreihen mit je 2 Schrauben am Trägerflansch\n"
                      "Achsabstand der ersten Schraubenreihe am Trägerflansch vom Rand des "
                      "Winkels e╬\\t╬r = 35.0 mm\n"
                      "Achsabstand der Schraubenreihen am Trägerflansch voneinander "
                      "p╬\\t╬r = 70.0 mm\n"
                      "Nachweis mit der Komponentenmethode: "),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("Schweißnähte im Anschluss"), std::string::npos);
  EXPECT_EQ(text.find("Reihen 1-"), std::string::npos);
}

// Rib and tension strap of a side.
TEST_F(JointProtocol, RibAndTensionStrap) {
  New_Joint(153);
  Connection_Side &s = Right();
  s.Rib = 1;
  s.Rib_Position = RIB_BOTH;
  Init_Plate_Record(&s.Rib_Plate);
  s.Rib_Plate.t = 10;
  s.Rib_Plate.l = 150;
  s.Rib_Cut_Out = 20;
  s.Rib_Weld = 5;
  G().Tension_Strap = 1;
  G().Head_Plate_Thickness = 12;
  G().Strap_Width = 150;
  G().Strap_Length = 300;
  G().Strap_Row_Count = 3;
  G().Strap_Edge_E2 = 40;
  G().Strap_Edge_E1 = 45;
  G().Strap_Row_Spacing[0] = 60;
  G().Strap_Row_Spacing[1] = 70;
  G().Tension_Plate_Weld_Flange = 6;
  G().Tension_Plate_Weld_Web = 5;
  s.Beam_Inclined = 1;
  s.Beam_Angle = 5;
  std::string text = Protocol(0);
  EXPECT_NE(text.find("Dreieckrippen (symmetrisch):\n"
                      "Dicke t╬\\R╬r = 10.0 mm,  Länge l╬\\R╬r = 150.0 mm\n"
                      "Aussparung an der Rippe c╬\\R╬r = 20.0 mm\n"
                      "Schweißnahtdicke a╬\\R╬r = 5.0 mm\n"
                      "Zuglasche:  Dicke t╬\\z╬r = 12.0 mm,  Breite b╬\\z╬r = 150.0 mm,  "
                      "Länge l╬\\z╬r = 300.0 mm\n"
                      "Schrauben im Anschluss Träger-Zuglasche:\n"
                      "3 Schraubenreihen mit je 2 Schrauben am Trägerflansch\n"
                      "Achsabstand der Schrauben zum seitlichen Rand der Zuglasche "
                      "e╬\\z2╬r = 40.0 mm\n"
                      "Achsabstand der ersten Schraubenreihe zum freien Rand der Zuglasche "
                      "(Endreihe) e╬\\z1╬r = 45.0 mm\n"
                      "Achsabstand der Schraubenreihen voneinander  p╬\\z,1-2╬r = 60.0 mm,  "
                      "p╬\\z,2-3╬r = 70.0 mm\n"
                      "Schweißnähte im Anschluss Stütze-Zuglasche:\n"
                      "Stützenflansche:  Schweißnähte a╬\\z,f╬r = 6.0 mm, "
                      "Öffnungswinkel ┌ = 95.0° / 85.0°\n"
                      "Stützensteg:  Schweißnaht a╬\\z,w╬r = 5.0 mm\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Schweißnähte im Anschluss Träger-Stirnblech:\n"), std::string::npos);

  s.Rib_Position = RIB_TOP;
  s.Rib_Plate.b = 80;
  G().Strap_Row_Count = 1;
  G().Tension_Plate_Weld_Flange = G().Tension_Plate_Weld_Web = 0;
  text = Protocol(0);
  EXPECT_NE(text.find("Dreieckrippe (oben):\nDicke t╬\\R╬r = 10.0 mm,  Breite b╬\\R╬r = 80.0 mm,  "
                      "Länge l╬\\R╬r = 150.0 mm\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("1 Schraubenreihe mit je 2 Schrauben am Trägerflansch\n"), std::string::npos);
  EXPECT_EQ(text.find("p╬\\z,"), std::string::npos);
  EXPECT_EQ(text.find("Stütze-Zuglasche"), std::string::npos);
  s.Rib_Position = RIB_BOTTOM;
  EXPECT_NE(Protocol(0).find("Dreieckrippe (unten):\n"), std::string::npos);
}

// A welded frame corner of variant 1 with an end-plate splice in the beam:
// the splice's bolts, the tension plate at the column and the splice block.
TEST_F(JointProtocol, WeldedFrameCornerWithBeamSplice) {
  New_Joint(154);
  G().Configuration = JOINT_FRAME_CORNER;
  G().Variant = VARIANT_VERTICAL;
  G().Sides = SIDES_RIGHT;
  Connection_Side &s = Right();
  s.Connection_Kind = CONNECTION_WELDED;
  s.Splice_End_Plate = 1;
  s.Haunch_Length = 800;
  Init_Plate_Record(&s.Splice_Plate);
  s.Splice_Plate.t = 20;
  s.Splice_Plate.b = 200;
  s.Splice_Plate.l = 400;
  s.Splice_Edge_E2 = 45;
  s.Splice_Edge_Eo = 50;
  s.Splice_Spacing = 180;
  std::string text = Protocol(0);
  EXPECT_NE(text.find("╬HSchrauben\nFestigkeitsklasse"), std::string::npos) << text;
  EXPECT_NE(text.find("╬HNachweisparameter\n╬_geschweißter Anschluss\n"), std::string::npos);
  EXPECT_NE(text.find("geschraubter Stirnblechstoß im Träger bei L╬\\p╬r = 800.0 mm:\n"
                      "Dicke t╬\\p╬r = 20.0 mm,  Breite b╬\\p╬r = 200.0 mm,  "
                      "Länge l╬\\p╬r = 400.0 mm\n"
                      "2 Schraubenreihen mit je 2 Schrauben:\n"
                      "Achsabstand der Schrauben zum seitlichen Rand des Stirnblechs "
                      "e╬\\2╬r = 45.0 mm\n"
                      "Achsabstand der ersten Schraubenreihe zum oberen Rand des Stirnblechs "
                      "e╬\\o╬r = 50.0 mm\n"
                      "Achsabstand der Schraubenreihen voneinander p = 180.0 mm\n"),
            std::string::npos)
      << text;
  // Welded: the interaction is always MN.
  EXPECT_NE(text.find("erfolgt die MN-Interaktion nach EC 3-1-8\n"), std::string::npos);
  int32_t present = 0;
  Plate_Record plate;
  Find_Tension_Flange_Plate(&G(), 0, 0, &present, nullptr, nullptr, nullptr, &plate);
  EXPECT_EQ(text.find("Zugblech: ") != std::string::npos, present != 0);

  // Without the splice no bolts are printed for a welded side.
  s.Splice_End_Plate = 0;
  text = Protocol(0);
  EXPECT_EQ(text.find("╬HSchrauben"), std::string::npos);
  EXPECT_EQ(text.find("Stirnblechstoß"), std::string::npos);
}

// A welded beam splice prints its intermediate plate; a welded beam-to-column
// joint the free end of the column.
TEST_F(JointProtocol, WeldedSpliceAndFreeColumnEnd) {
  New_Joint(153);
  Connection_Side &s = Right();
  s.Connection_Kind = CONNECTION_WELDED;
  s.Edge_E1_Column = 60;
  std::string text = Protocol(0);
  EXPECT_NE(text.find("╬_geschweißter Anschluss\n"
                      "Abstand der Trägeroberkante zum freien Rand der Stütze (Endreihe) "
                      "e╬\\1╬r' = 60.0 mm\n"
                      "Schweißnähte im Anschluss:\n"),
            std::string::npos)
      << text;

  G().Configuration = JOINT_BEAM_SPLICE;
  Init_Plate_Record(&G().Intermediate_Plate);
  G().Intermediate_Plate.t = 15;
  G().Intermediate_Plate.b = 280;
  G().Intermediate_Plate.l = 330;
  G().Intermediate_Overhang_Top = 30;
  G().Intermediate_Overhang_Bottom = 30;
  text = Protocol(0);
  EXPECT_NE(text.find("╬_geschweißter Anschluss\n"
                      "Zwischenblech: Dicke t╬\\zw╬r = 15.0 mm,  Breite b╬\\zw╬r = 280.0 mm,  "
                      "Länge l╬\\zw╬r = 330.0 mm\n"
                      "Überstände h╬\\zw,o╬r = 30.0 mm,  h╬\\zw,u╬r = 30.0 mm\n"
                      "Schweißnähte im Anschluss:\n"),
            std::string::npos)
      << text;
  EXPECT_EQ(text.find("e╬\\1╬r'"), std::string::npos);
}

// The three joints of the fixture files, read as the program reads them and
// derived as the verification does before the protocol, at both levels.
TEST_F(JointProtocol, FixtureJointsMatchTheirGoldenLists) {
  const struct {
    const char *file;
    int application;
    const char *golden;
  } fixtures[] = {{"endplate_153_01.INP", 153, "endplate"},
                  {"coverplate_165_01.INP", 165, "coverplate"},
                  {"framecorner_154_01.INP", 154, "framecorner"}};
  Use_NAD("Deutschland");
  for (const auto &f : fixtures) {
    SCOPED_TRACE(f.file);
    Use_Application(f.application);
    Set_Thermal_Layer_Approvals(f.application);
    const std::string path = std::string(TRELIX_SOURCE_DIR "/tests/fixtures/joints/") + f.file;
    FILE *file = fopen(path.c_str(), "r");
    ASSERT_NE(file, nullptr) << path;
    const int read = Read_Joint_Data(file, model);
    fclose(file);
    ASSERT_EQ(read, JOINT_READ_OK);
    Apply_Application_Defaults(model);
    for (int detail : {0, 1}) {
      int result = -1;
      Protocol(detail, &result);
      EXPECT_EQ(result, 0) << detail;
      Expect_Golden(Bytes(), std::string("anschluss/protocol_") + f.golden + "_" +
                                 std::to_string(detail) + ".txt");
    }
  }
}

TEST_F(JointProtocol, PenetrationRemark) {
  EXPECT_STREQ(Weld_Penetration_Remark(10.0, 10.0), " (durchgeschweißt)");
  EXPECT_STREQ(Weld_Penetration_Remark(9.9995, 10.0), " (durchgeschweißt)");
  EXPECT_STREQ(Weld_Penetration_Remark(9.998, 10.0), "");
}

} // namespace
