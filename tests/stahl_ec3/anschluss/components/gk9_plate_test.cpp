// The plate strip in tension, compression and shear: resistances by hand
// (EN 1993-1-8 3.10, EN 1993-1-1 6.2.3 to 6.2.6), PREPARE findings, the
// detail levels and the silent run.
#include "stahl_ec3/anschluss/components/gk9_plate.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

// The record holds forces in N; dividing by this gives the kN of the hand calculations and of the
// printed listing.
const double KN = 1000.0;

// Each test starts from the same strip and changes only the fields it is about. Loops inside a
// test reuse that one record, and the preparation writes corrected values back into it, so a case
// must set again whatever an earlier pass may have altered.
class Gk9PlateTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    // Init clears the record, so it has to come before the field values below. Compression stays
    // off, which is why N_c_Rd is expected to be 0 unless a test switches it on.
    Init_Gk9_Plate_Tension_Compression_Shear(&plate);
    // 200 x 10 S235 with one hole row leaving 178 mm.
    plate.gamma_M0 = 1.0;
    plate.gamma_M2 = 1.25;
    plate.t = 10;
    plate.b = 200;
    plate.b_net = 178;
    plate.Hole_Deduction = 1;
    plate.Tension = 1;
    plate.Shear = 1;
  }
  // PREPARE and COMPUTE with the document (or none) at the level.
  int Run(FILE *document, int detail) {
    // The last argument, the message switch, is null here, so a finding would raise no box. Inputs
    // that are meant to give a finding cannot go through Run, because it expects status 0; those
    // tests call the preparation directly.
    const int prepared = Prepare_Gk9_Plate_Tension_Compression_Shear(&plate, document, 0, nullptr);
    EXPECT_EQ(prepared, 0);
    return Compute_Gk9_Plate_Tension_Compression_Shear(&plate, document, detail);
  }

  Gk9_Plate_Tension_Compression_Shear_Record plate;
};

TEST_F(Gk9PlateTest, InitSetsGenormtAndClearsEverythingElse) {
  // Dirty an input and a result first, so that the zeros below prove the clearing.
  plate.t = 5;
  plate.N_t_Rd = 7;
  Init_Gk9_Plate_Tension_Compression_Shear(&plate);
  EXPECT_EQ(plate.genormt, 1);
  EXPECT_EQ(plate.t, 0.0);
  EXPECT_EQ(plate.Tension, 0);
  EXPECT_EQ(plate.N_t_Rd, 0.0);
  EXPECT_EQ(plate.Material.grade, 0);
  EXPECT_EQ(plate.Material.E, 210000.0);
  // Both routines accept a null record; the preparation counts it as no finding.
  Init_Gk9_Plate_Tension_Compression_Shear(nullptr);
  EXPECT_EQ(Prepare_Gk9_Plate_Tension_Compression_Shear(nullptr, stream, 0, nullptr), 0);
}

// 2005 rules: N_pl = 2000·235 = 470.0 kN, N_u = 0.9·1780·360/1.25 =
// 461.38 kN; V_pl = 2000·235/√3 = 271.35 kN against V_u = 1780·360/(√3·1.25)
// = 295.97 kN. Every level and the silent run give the same numbers.
TEST_F(Gk9PlateTest, NetSectionGovernsTensionAtEveryLevel) {
  // -1 is not a detail level but marks the silent run: no document, with level 2 passed to show
  // that the level alone prints nothing.
  for (int detail : {-1, 0, 1, 2}) {
    SCOPED_TRACE(detail);
    Restart();
    EXPECT_EQ(Run(detail < 0 ? nullptr : stream, detail < 0 ? 2 : detail), 0);
    EXPECT_NEAR(plate.N_t_Rd / KN, 461.38, 0.01);
    EXPECT_NEAR(plate.V_Rd / KN, 271.35, 0.01);
    EXPECT_EQ(plate.N_c_Rd, 0.0);
    if (detail < 0) {
      EXPECT_TRUE(Bytes().empty());
      continue;
    }
    const std::string text = Text();
    EXPECT_NE(text.find("461.38 kN"), std::string::npos) << Show_Bytes(text);
    EXPECT_NE(text.find("271.35 kN"), std::string::npos) << Show_Bytes(text);
    // This word belongs to the zero-resistance line that a failed check prints, see the class 4
    // test below.
    EXPECT_EQ(text.find("Widerstand"), std::string::npos);
    const bool titled =
        text.find("Tragfähigkeit eines Blechs mit Zugbeanspruchung") != std::string::npos;
    // Level 0 prints only the governing results. The title and the plastic resistance of 470.00
    // kN, which does not govern, appear from level 1 on.
    EXPECT_EQ(titled, detail >= 1);
    EXPECT_EQ(text.find("470.00 kN") != std::string::npos, detail >= 1);
  }
  // The indent is shared by all listings, so the routines must leave it at 0.
  EXPECT_EQ(Get_OLI_Indent(), 0.0);
}

TEST_F(Gk9PlateTest, FullDerivationGolden) {
  // With compression added, all three load kinds go into one listing.
  plate.Compression = 1;
  plate.Section_Class = 3;
  EXPECT_EQ(Run(stream, 2), 0);
  Expect_Golden(Bytes(), "anschluss/gk9_plate_detail2.txt");
}

TEST_F(Gk9PlateTest, WithoutHoleDeductionTheGrossSectionCounts) {
  plate.Hole_Deduction = 0;
  EXPECT_EQ(Run(stream, 1), 0);
  // The preparation overwrites the 178 with b. Then N_u = 0.9·2000·360/1.25 = 518.4 kN no longer
  // governs and N_pl = 470.0 kN does; shear was already governed by the gross section and keeps
  // its value.
  EXPECT_EQ(plate.b_net, 200.0);
  EXPECT_NEAR(plate.N_t_Rd / KN, 470.0, 0.01);
  EXPECT_NEAR(plate.V_Rd / KN, 271.35, 0.01);
}

// Newer rules: k by hole type, and oversized or slotted holes deducted in
// compression (N_c = 178·10·235 = 418.3 kN).
TEST_F(Gk9PlateTest, NewerRulesTakeKByHoleType) {
  Set_EC3_NAD_Version(1);
  struct Case {
    int hole_type;
    double k_given, k;
  };
  // Types 0 to 2 fix k and ignore the given 0.5. Type 3 takes the given k, limited to 1.0, and
  // falls back to 0.9 when it is 0.
  const Case cases[] = {{0, 0.5, 1.0}, {1, 0.5, 0.9}, {2, 0.5, 0.9},
                        {3, 1.2, 1.0}, {3, 0.0, 0.9}, {3, 0.8, 0.8}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.hole_type);
    plate.Hole_Type = c.hole_type;
    plate.k = c.k_given;
    EXPECT_EQ(Prepare_Gk9_Plate_Tension_Compression_Shear(&plate, nullptr, 0, nullptr), 0);
    EXPECT_DOUBLE_EQ(plate.k, c.k);
    EXPECT_EQ(Compute_Gk9_Plate_Tension_Compression_Shear(&plate, nullptr, 0), 0);
    // With k = 1.0 the net section gives 512.64 kN, so the gross 470 kN caps it; k = 0.8 gives
    // 410.11 kN and governs.
    EXPECT_NEAR(plate.N_t_Rd, std::min(470000.0, c.k * 1780 * 360 / 1.25), 0.01);
  }
}

TEST_F(Gk9PlateTest, CompressionByClassAndHole) {
  struct Case {
    int version, section_class, hole;
    double b_eff, N_c;
  };
  const Case cases[] = {
      {0, 3, 0, 0, 470.0},   // gross section
      {0, 1, 1, 0, 470.0},   // 2005 rules: holes are never deducted in compression
      {1, 2, 1, 0, 418.3},   // oversized hole deducted
      {1, 4, 0, 150, 352.5}, // A_eff = 150·10
      {1, 4, 0, 250, 470.0}, // b_eff limited to b
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.section_class * 10 + c.version);
    Set_EC3_NAD_Version(c.version);
    plate.Tension = plate.Shear = 0;
    plate.Compression = 1;
    plate.Section_Class = c.section_class;
    // Set anew for each case, since the preparation resets it under the 2005 rules and cuts b_eff
    // to b.
    plate.Compression_Hole = c.hole;
    plate.b_eff = c.b_eff;
    EXPECT_EQ(Run(nullptr, 0), 0);
    EXPECT_NEAR(plate.N_c_Rd / KN, c.N_c, 0.01);
  }
  // Hole kind 2 is deducted like kind 1, and the full listing must name the net area and width it
  // used.
  Set_EC3_NAD_Version(1);
  plate.Compression_Hole = 2;
  plate.Section_Class = 2;
  Restart();
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_NE(Text().find("(A╬\\net╬r"), std::string::npos) << Show_Bytes(Text());
  EXPECT_NE(Text().find("b╬\\net╬r = 178.0 mm"), std::string::npos);
}

TEST_F(Gk9PlateTest, ClassFourWithoutEffectiveWidthFails) {
  plate.Tension = plate.Shear = 0;
  plate.Compression = 1;
  // b_eff is still 0 from Init. The preparation lets this pass, and only the computation fails.
  plate.Section_Class = 4;
  // The cast gives both list entries the type FILE *, which the loop needs to deduce its element
  // type.
  for (FILE *document : {static_cast<FILE *>(nullptr), stream}) {
    EXPECT_EQ(Run(document, 1), 1);
    EXPECT_EQ(plate.N_c_Rd, 0.0);
  }
  const std::string text = Text();
  EXPECT_NE(text.find("Tragfähigkeit eines Blechs mit Druckbeanspruchung (Q-Klasse 4):\n"),
            std::string::npos)
      << Show_Bytes(text);
  EXPECT_NE(text.find("Druckbeanspruchbarkeit für Querschnittsklasse 4 nicht ermittelbar\n"),
            std::string::npos);
  EXPECT_NE(text.find(std::string("╬HWiderstand = 0 ") + Verdict_Violet_Mark()), std::string::npos);
}

TEST_F(Gk9PlateTest, MissingPartialFactorGivesNoResistance) {
  // The resistances are divided by these factors, so a zero must end in status 1 and resistances
  // of 0, not in infinite values.
  plate.gamma_M0 = 0.0;
  plate.gamma_M2 = 0.0;
  plate.Compression = 1;
  plate.Section_Class = 3;
  EXPECT_EQ(Run(stream, 0), 1);
  EXPECT_EQ(plate.N_t_Rd, 0.0);
  EXPECT_EQ(plate.N_c_Rd, 0.0);
  EXPECT_EQ(plate.V_Rd, 0.0);
}

// Each finding as a line with " !" or " ?", as a box without the blank with
// the message switch, and no box in refresh mode.
TEST_F(Gk9PlateTest, PrepareReportsEveryFinding) {
  struct Case {
    int version, compression, hole, section_class;
    double b_net;
    const char *line, *box;
  };
  // Each row triggers exactly one finding. The last one shows that the net width counts as equal
  // to b = 200 within a tolerance: 199.995 is only 0.005 mm short.
  const Case cases[] = {
      {0, 1, 0, 5, 178, "Querschnittsklasse 5 nicht zulässig !\n",
       "Querschnittsklasse 5 nicht zulässig!"},
      {0, 0, 0, 3, 201, "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite !\n",
       "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite!"},
      {1, 1, 1, 3, 0, "Druck - übergroßes Loch: Netto-Blechbreite = 0 ?\n",
       "Druck - übergroßes Loch: Netto-Blechbreite = 0?"},
      {1, 1, 2, 3, 199.995, "Druck - Langloch: Netto-Blechbreite ‗ Brutto-Blechbreite !\n",
       "Druck - Langloch: Netto-Blechbreite ‗ Brutto-Blechbreite!"},
  };
  int boxes = 1;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.box);
    for (int refresh : {0, 1}) {
      Set_EC3_NAD_Version(c.version);
      Init_Gk9_Plate_Tension_Compression_Shear(&plate);
      plate.t = 10;
      plate.b = 200;
      plate.b_net = c.b_net;
      plate.Hole_Deduction = 1;
      plate.Tension = 1;
      plate.Compression = c.compression;
      plate.Compression_Hole = c.hole;
      plate.Section_Class = c.section_class;
      Restart();
      ZekClearMessageLog();
      // Refresh_Mode is global, so it is put back right after the call, before any expectation is
      // checked.
      const int saved_refresh = Refresh_Mode;
      Refresh_Mode = refresh;
      const int status = Prepare_Gk9_Plate_Tension_Compression_Shear(&plate, stream, 0, &boxes);
      Refresh_Mode = saved_refresh;
      EXPECT_EQ(status, 1);
      EXPECT_EQ(Text(), c.line);
      // Refresh mode suppresses only the box; the printed line and status 1 are the same in both
      // passes.
      EXPECT_EQ(std::string(ZekGetMessageLog()), refresh ? "" : c.box);
    }
    // Without document and switch nothing is reported, the status stays.
    ZekClearMessageLog();
    Restart();
    EXPECT_EQ(Prepare_Gk9_Plate_Tension_Compression_Shear(&plate, nullptr, 0, nullptr), 1);
    EXPECT_EQ(std::string(ZekGetMessageLog()), "");
  }
}

TEST_F(Gk9PlateTest, PrepareRefusesMissingDimensionsSilently) {
  for (double t : {0.0, 10.0}) {
    plate.t = t;
    // One dimension is missing per pass: first t = 0 with b = 200, then t = 10 with b = 0.
    plate.b = t > 0 ? 0.0 : 200.0;
    plate.b_net = 0.0;
    Restart();
    EXPECT_EQ(Prepare_Gk9_Plate_Tension_Compression_Shear(&plate, stream, 0, nullptr), 1);
    EXPECT_EQ(Text(), "");
  }
  // A class outside 1 to 4 only matters for compression.
  plate.t = 10;
  plate.b = 200;
  plate.Section_Class = 5;
  EXPECT_EQ(Prepare_Gk9_Plate_Tension_Compression_Shear(&plate, stream, 0, nullptr), 0);
}

TEST_F(Gk9PlateTest, RulesOf2005ResetTheNewerOptions) {
  // Values the 2005 rules do not allow. Had k stayed at 1.0, N_t_Rd would be 470.0 kN, so the
  // 461.38 below shows that the reset reaches the computation.
  plate.Hole_Type = 0;
  plate.k = 1.0;
  plate.Net_Yield = 1;
  plate.Compression_Hole = 2;
  EXPECT_EQ(Run(nullptr, 0), 0);
  EXPECT_EQ(plate.Hole_Type, 1);
  EXPECT_EQ(plate.k, 0.9);
  EXPECT_EQ(plate.Net_Yield, 0);
  EXPECT_EQ(plate.Compression_Hole, 0);
  EXPECT_NEAR(plate.N_t_Rd / KN, 461.38, 0.01);
}

} // namespace
