// The record routines of the plate in tension, compression or shear: the
// sample, the groups of each block version with the preparation after every
// read, the placeholder, the copy, the clear and the refresh, and the echo.
#include <gtest/gtest.h>

#include <string>

#include "component_records_table.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/components/gk9_plate.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

typedef Gk9_Plate_Tension_Compression_Shear_Record Gk9;

// The row's sample as a reader leaves it: every read ends with the
// preparation (b_net = b without holes, k of the 2005 rules).
void Sample(Gk9 *r) {
  Init_Gk9_Plate_Tension_Compression_Shear_Sample(r);
  Prepare_Gk9_Plate_Tension_Compression_Shear(r, nullptr, 0, nullptr);
}

const bool registered = Register_Component_Record_Row(Make_Component_Record_Row<Gk9>(
    "Gk9", 5, Init_Gk9_Plate_Tension_Compression_Shear, Sample,
    Copy_Gk9_Plate_Tension_Compression_Shear, Write_Gk9_Plate_Tension_Compression_Shear,
    Read_Gk9_Plate_Tension_Compression_Shear, [](Gk9 *r) {
      Prepare_Gk9_Plate_Tension_Compression_Shear(r, nullptr, 0, nullptr);
      Compute_Gk9_Plate_Tension_Compression_Shear(r, nullptr, 0);
      return r->N_t_Rd;
    }));

class Gk9RecordTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    Use_NAD("EC-Standardparameter");
  }
  std::string Block(Gk9 *r) {
    return Component_Block_Bytes(
        [&](FILE *f) { return Write_Gk9_Plate_Tension_Compression_Shear(f, r); });
  }
  int Read(const std::string &bytes, Gk9 *r) {
    return Read_Component_Block(
        bytes, [&](FILE *f) { return Read_Gk9_Plate_Tension_Compression_Shear(f, r); });
  }
  // A block of the version: compression only, class 3, b_net 200, b 250,
  // t 12, placeholder 77, γM0 1.05 (γM2 1.3 from version 2), S235; genormt
  // 0, b_eff 210, k source 3, k 0.8, category C, slotted hole, holes.
  std::string Old_Block(int version) {
    Steel_Material_Record m;
    Init_Steel_Material_Record(&m);
    std::string text = " " + std::to_string(version) + "\n 0 1 0 3\n 200.0 250.0 12.0 77.0 1.05";
    if (version >= 2) text += " 1.3";
    text +=
        "\n" + Component_Block_Bytes([&](FILE *f) { return Write_Steel_Material_Record(f, &m); });
    if (version >= 3) text += " 0";
    if (version >= 4) text += " 210.0";
    if (version >= 5) text += " 3 0.8 1 2 1\n";
    return text;
  }
};

TEST_F(Gk9RecordTest, SampleIsAPlateInTensionAndShear) {
  ASSERT_TRUE(registered);
  Gk9 g;
  Init_Gk9_Plate_Tension_Compression_Shear_Sample(&g);
  EXPECT_EQ(g.Tension, 1);
  EXPECT_EQ(g.Compression, 0);
  EXPECT_EQ(g.Shear, 1);
  EXPECT_DOUBLE_EQ(g.t, 8.0);
  EXPECT_DOUBLE_EQ(g.b, 280.0);
  EXPECT_DOUBLE_EQ(g.b_net, 236.0);
  EXPECT_DOUBLE_EQ(g.b_eff, 236.0);
  EXPECT_EQ(g.Section_Class, 1);
  EXPECT_EQ(g.Hole_Type, 1);
  EXPECT_EQ(g.Hole_Deduction, 0);
  EXPECT_DOUBLE_EQ(g.gamma_M0, 1.0);
  EXPECT_DOUBLE_EQ(g.gamma_M2, 1.25);
  // Without holes N_t,Rd = N_pl,Rd = 8·280·235/1.0 = 526.4 kN
  // (N_u,Rd = 0.9·2240·360/1.25 = 580.6 kN does not govern).
  Prepare_Gk9_Plate_Tension_Compression_Shear(&g, nullptr, 0, nullptr);
  Compute_Gk9_Plate_Tension_Compression_Shear(&g, nullptr, 0);
  EXPECT_NEAR(g.N_t_Rd * 0.001, 526.4, 1e-9);
}

// Each version holds its groups; the rest keeps its value, and every read
// ends with the preparation (here: b_eff limited to b, the design strengths
// for t, the 2005 rules' k and hole kind).
TEST_F(Gk9RecordTest, VersionsReadTheirGroupsAndPrepare) {
  for (int version = 0; version <= 5; ++version) {
    SCOPED_TRACE(version);
    Gk9 r;
    Init_Gk9_Plate_Tension_Compression_Shear(&r);
    r.gamma_M2 = 9.0;
    r.b_eff = 999.0;
    r.Hole_Deduction = 0;
    ASSERT_EQ(Read(Old_Block(version), &r), 0);
    EXPECT_EQ(r.Compression, version >= 1 ? 1 : 0);
    EXPECT_EQ(r.Section_Class, version >= 1 ? 3 : 0);
    EXPECT_DOUBLE_EQ(r.t, version >= 1 ? 12.0 : 0.0);
    EXPECT_DOUBLE_EQ(r.gamma_M0, version >= 1 ? 1.05 : 0.0);
    EXPECT_DOUBLE_EQ(r.gamma_M2, version >= 2 ? 1.3 : 9.0);
    EXPECT_EQ(r.genormt, version >= 3 ? 0 : 1);
    // b_eff read from version 4, else the 999 left is cut to b.
    EXPECT_DOUBLE_EQ(r.b_eff, version >= 4 ? 210.0 : version >= 1 ? 250.0 : 0.0);
    EXPECT_EQ(r.Hole_Deduction, version >= 5 ? 1 : 0);
    // b_net is the stored 200 with holes, else the preparation sets b.
    EXPECT_DOUBLE_EQ(r.b_net, version >= 5 ? 200.0 : r.b);
    EXPECT_DOUBLE_EQ(r.k, 0.9);
    EXPECT_EQ(r.Compression_Hole, 0);
    if (version >= 1) {
      EXPECT_DOUBLE_EQ(r.Material.design_fy, 235.0);
    }
  }
}

TEST_F(Gk9RecordTest, PlaceholderIsWrittenAsZeroAndIgnored) {
  Gk9 g;
  Init_Gk9_Plate_Tension_Compression_Shear_Sample(&g);
  const std::vector<std::string> words = Block_Words(Block(&g));
  // version, 4 switches, b_net, b, t, placeholder.
  EXPECT_EQ(words.at(8), "0.000000");
  Gk9 r;
  Init_Gk9_Plate_Tension_Compression_Shear(&r);
  ASSERT_EQ(Read(Old_Block(5), &r), 0);
  EXPECT_DOUBLE_EQ(r.b_net, 200.0);
  EXPECT_DOUBLE_EQ(r.b, 250.0);
  EXPECT_DOUBLE_EQ(r.t, 12.0);
  EXPECT_EQ(Block_Words(Block(&r)).at(8), "0.000000");
}

TEST_F(Gk9RecordTest, ShortOrMissingInputIsRefused) {
  Gk9 r;
  Init_Gk9_Plate_Tension_Compression_Shear(&r);
  EXPECT_EQ(Read(" 5\n 1 0 1\n", &r), 1);
  EXPECT_EQ(Read(" 5\n 1 0 1 1\n 236 280 8 0 1.0\n", &r), 1); // γM2 missing
  EXPECT_EQ(Read(" 1\n 1 0 1 1\n 236 nan 8 0 1.0\n", &r), 1);
  const std::string block = Old_Block(5);
  EXPECT_EQ(Read(block.substr(0, block.size() - 4), &r), 1);
  EXPECT_EQ(Read_Gk9_Plate_Tension_Compression_Shear(nullptr, &r), 1);
  EXPECT_EQ(Write_Gk9_Plate_Tension_Compression_Shear(stream, nullptr), 1);
  // A stream that takes no text fails the writer.
  Gk9 w;
  Init_Gk9_Plate_Tension_Compression_Shear_Sample(&w);
  FILE *read_only = fopen("/dev/null", "r");
  ASSERT_NE(read_only, nullptr);
  EXPECT_EQ(Write_Gk9_Plate_Tension_Compression_Shear(read_only, &w), 1);
  fclose(read_only);
  EXPECT_EQ(Print_Gk9_Plate_Tension_Compression_Shear_Input(&w, nullptr, 1), 0);
  EXPECT_EQ(Print_Gk9_Plate_Tension_Compression_Shear_Input(nullptr, stream, 1), 0);
}

TEST_F(Gk9RecordTest, CopyClearAndRefresh) {
  Gk9 g, d;
  Init_Gk9_Plate_Tension_Compression_Shear_Sample(&g);
  g.l = 500.0;
  g.N_t_Rd = g.N_c_Rd = g.V_Rd = 1.0;
  Copy_Gk9_Plate_Tension_Compression_Shear(&g, &d);
  EXPECT_EQ(Block(&d), Block(&g));
  EXPECT_DOUBLE_EQ(d.l, 500.0);
  EXPECT_DOUBLE_EQ(d.N_t_Rd + d.N_c_Rd + d.V_Rd, 0.0);
  EXPECT_EQ(Clear_Gk9_Plate_Tension_Compression_Shear_Result(&g), &g);
  EXPECT_DOUBLE_EQ(g.N_t_Rd + g.N_c_Rd + g.V_Rd, 0.0);
  EXPECT_EQ(Clear_Gk9_Plate_Tension_Compression_Shear_Result(nullptr), nullptr);
  d.gamma_M0 = 1.1;
  d.gamma_M2 = 1.5;
  d.genormt = 0;
  Update_Gk9_Plate_Tension_Compression_Shear_NAD_Factors(&d);
  EXPECT_DOUBLE_EQ(d.gamma_M0, 1.1);
  EXPECT_DOUBLE_EQ(d.gamma_M2, 1.5);
  d.genormt = 1;
  Update_Gk9_Plate_Tension_Compression_Shear_NAD_Factors(&d);
  EXPECT_DOUBLE_EQ(d.gamma_M0, 1.0);
  EXPECT_DOUBLE_EQ(d.gamma_M2, 1.25);
}

TEST_F(Gk9RecordTest, SampleEchoUnderBothEditions) {
  for (int edition : {0, 1}) {
    Restart();
    Set_EC3_NAD_Version(edition);
    Gk9 g;
    Init_Gk9_Plate_Tension_Compression_Shear_Sample(&g);
    EXPECT_EQ(Print_Gk9_Plate_Tension_Compression_Shear_Input(&g, stream, 1), 0);
    const std::string text = Text();
    // No holes deducted: no net width and no k line.
    EXPECT_FALSE(Contains(text, "Netto-Breite"));
    EXPECT_FALSE(Contains(text, "Abminderungsbeiwert"));
    EXPECT_TRUE(Contains(text, "Blechdicke t = 8.0 mm,  Blechbreite b = 280.0 mm,  "));
    EXPECT_TRUE(Contains(text, "Materialsicherheitsbeiwerte:  └╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25"));
    Expect_Golden(Bytes(), edition ? "components/gk9_plate_echo_new.oli"
                                   : "components/gk9_plate_echo_2005.oli");
  }
}

// The net width, the k line and the hole kind by load kind, holes and rules.
TEST_F(Gk9RecordTest, EchoOfHolesAndLoadKinds) {
  struct Case {
    int edition, tension, compression, holes, hole_type, section_class;
    double b_net;
    const char *present;
    const char *absent;
  };
  const Case cases[] = {
      {0, 0, 1, 0, 0, 2, 236, "Druck: Querschnittsklasse 2\n", "Materialsicherheitsbeiwerte"},
      {0, 0, 1, 0, 0, 2, 236, "Materialsicherheitsbeiwert:  └╬\\M0╬r = 1.00  (genormt)\n",
       "Netto-Breite"},
      {1, 1, 0, 1, 2, 1, 236, "Zug: Abminderungsbeiwert k = 0.90 ╬S(Ermüdung)╬r\n", "Druck"},
      {1, 1, 0, 1, 0, 1, 280, "Blechbreite b = 280.0 mm,  ", "Abminderungsbeiwert"},
      {1, 0, 1, 1, 0, 4, 236, "Druck: Querschnittsklasse 4,  normales Lochspiel\n",
       "Abminderungsbeiwert"},
      {1, 0, 1, 1, 0, 4, 236, ",  wirksame Breite b╬\\eff╬r = 200.0 mm", "Netto-Breite"},
      {0, 1, 0, 1, 9, 1, 236, ",  Netto-Breite b╬\\net╬r = 236.0 mm", "Abminderungsbeiwert"},
      {1, 1, 0, 1, 9, 1, 236, "Abminderungsbeiwert k = 0.90\n", "╬S("},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.present);
    Restart();
    Set_EC3_NAD_Version(c.edition);
    Gk9 g;
    Init_Gk9_Plate_Tension_Compression_Shear(&g);
    g.t = 8;
    g.b = 280;
    g.Tension = c.tension;
    g.Compression = c.compression;
    g.Hole_Deduction = c.holes;
    g.Hole_Type = c.hole_type;
    g.Section_Class = c.section_class;
    g.b_net = c.b_net;
    g.b_eff = 200;
    g.k = 0.9;
    g.gamma_M0 = 1.0;
    g.gamma_M2 = 1.25;
    Print_Gk9_Plate_Tension_Compression_Shear_Input(&g, stream, 0);
    const std::string text = Text();
    EXPECT_TRUE(Contains(text, c.present)) << Show_Bytes(text);
    EXPECT_FALSE(Contains(text, c.absent)) << Show_Bytes(text);
  }
}

} // namespace
