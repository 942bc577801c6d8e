// Record routines of the column web panel in shear: the sample by hand
// (HE 280 A column, IPE 200 beam, EN 1993-1-8 6.2.6.1), the blocks of older
// versions with what the reader derives, copies, the annex factors and the
// input echo of both rule editions.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "component_records_table.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/components/gk1_column_web_panel.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

using Record = Gk1_Column_Web_Panel_Shear_Record;

const bool registered = Register_Component_Record_Row(Make_Component_Record_Row<Record>(
    "Gk1", 5, Init_Gk1_Column_Web_Panel_Shear, Init_Gk1_Column_Web_Panel_Shear_Sample,
    Copy_Gk1_Column_Web_Panel_Shear,
    [](FILE *f, Record *r) { return Write_Gk1_Column_Web_Panel_Shear(f, r); },
    Read_Gk1_Column_Web_Panel_Shear,
    [](Record *r) {
      Prepare_Gk1_Column_Web_Panel_Shear(r, nullptr, 0, nullptr);
      Compute_Gk1_Column_Web_Panel_Shear(r, nullptr, 0);
      return r->V_wp_Rd;
    }));

std::string Block_Of(const Record &r) {
  return Component_Block_Bytes([&](FILE *f) { return Write_Gk1_Column_Web_Panel_Shear(f, &r); });
}

int Read_Into(const std::string &bytes, Record *r) {
  return Read_Component_Block(bytes,
                              [&](FILE *f) { return Read_Gk1_Column_Web_Panel_Shear(f, r); });
}

// The sub-blocks an old block is made of, written by their own writers.
std::string Material_Block(const Steel_Material_Record &m) {
  return Component_Block_Bytes([&](FILE *f) { return Write_Steel_Material_Record(f, &m); });
}
std::string Plate_Block(const Plate_Record &p) {
  return Component_Block_Bytes([&](FILE *f) { return Write_Plate_Record(f, &p); });
}
std::string Profile_Block(Profile_Record p) {
  return Component_Block_Bytes([&](FILE *f) { return Write_Profile_Record(f, &p); });
}

class Gk1RecordsTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Use_NAD("EC-Standardparameter");
    saved_refresh_ = Refresh_Mode;
    Refresh_Mode = 1;
    Set_EC3_NAD_Version(0);
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh_;
    JointTest::TearDown();
  }
  // A block of version v (1 to 3) with lines 2 and 3, the material, two
  // plates and, from v 2, the genormt flag, from v 3 the column profile.
  std::string Old_Block(int v, const Record &r) {
    char text[256];
    snprintf(text, sizeof text, " %d\n %lf %lf %lf %lf %lf %lf\n %d %d %lf %lf 7 8\n", v, r.d_c,
             r.t_wc, r.t_fc, r.b_fc, r.A_vc, r.gamma_M0, r.Stiffeners_Present, r.Web_Plate_Count,
             r.d_st, r.a_s);
    std::string block = text + Material_Block(r.Web_Material) + Plate_Block(r.Stiffener_Plate) +
                        Plate_Block(r.Web_Plate);
    if (v >= 2) block += " " + std::to_string(r.genormt);
    if (v >= 3)
      block += " " + std::to_string(r.Profiles_Given) + "\n" + Profile_Block(r.Column_Profile);
    return block;
  }
  // A record whose switches and γM2 an old block must reset.
  void Set_Switches(Record *r) {
    r->gamma_M2 = 1.5;
    r->Web_Plate_Welds_Counted = r->Bolted = r->Two_Sided = 1;
  }

private:
  int saved_refresh_ = 0;
};

TEST_F(Gk1RecordsTest, SampleIsTheHE280AColumnWithIPE200BoltedByHand) {
  Record s;
  Init_Gk1_Column_Web_Panel_Shear_Sample(&s);
  EXPECT_EQ(s.genormt, 1);
  EXPECT_EQ(s.Profiles_Given, 1);
  EXPECT_EQ(s.Bolted, 1);
  EXPECT_EQ(s.Two_Sided, 0);
  // HE 280 A: h 270, b 280, t_w 8, t_f 13, r 24; IPE 200: h 200, b 100, t_f 8.5.
  EXPECT_NEAR(s.h_c, 270.0, 1e-5);
  EXPECT_NEAR(s.d_c, 196.0, 1e-5);
  EXPECT_NEAR(s.t_wc, 8.0, 1e-5);
  EXPECT_NEAR(s.t_fc, 13.0, 1e-5);
  EXPECT_NEAR(s.b_fc, 280.0, 1e-5);
  EXPECT_NEAR(s.r_c, 24.0, 1e-5);
  EXPECT_NEAR(s.h_b, 200.0, 1e-5);
  EXPECT_NEAR(s.t_fb, 8.5, 1e-5);
  EXPECT_NEAR(s.b_fb, 100.0, 1e-5);
  EXPECT_NEAR(s.h_r, 140.0, 1e-5); // 0.7·h_b
  EXPECT_DOUBLE_EQ(s.gamma_M0, 1.0);
  EXPECT_DOUBLE_EQ(s.gamma_M2, 1.25);
  EXPECT_EQ(s.Web_Plate.material.grade, s.Web_Material.grade);
  EXPECT_DOUBLE_EQ(s.Web_Plate.material.design_fy, s.Web_Material.design_fy);
  // A_vz = A - 2·b·t_f + (t_w + 2r)·t_f = 9726 - 7280 + 728 of the table's A.
  EXPECT_NEAR(s.A_vc, 3174.0, 5.0);
  // V_wp,Rd = 0.9·f_y·A_vc/(√3·γM0), S235.
  Prepare_Gk1_Column_Web_Panel_Shear(&s, nullptr, 0, nullptr);
  ASSERT_EQ(Compute_Gk1_Column_Web_Panel_Shear(&s, nullptr, 0), 0);
  EXPECT_NEAR(s.V_wp_Rd, 0.9 * 235.0 * s.A_vc / std::sqrt(3.0), 1.0);
  EXPECT_NEAR(s.V_wp_Rd / 1000.0, 387.5, 1.0);
}

TEST_F(Gk1RecordsTest, BlockHoldsTheTableLinesWithReservedZeros) {
  Record s;
  Init_Gk1_Column_Web_Panel_Shear_Sample(&s);
  s.Stiffeners_Present = 1;
  s.Web_Plate_Count = 2;
  s.d_st = 190.0;
  s.a_s = 4.0;
  s.Use_Filler_Metal = 1;
  s.Filler_Metal_Index = 2;
  s.Filler_Metal_User_Value = 1;
  s.f_u_FM = 700.0;
  const std::string block = Block_Of(s);
  EXPECT_EQ(block.substr(0, 4), " 5\n ");
  EXPECT_TRUE(Contains(block, "\n 1 2 190.000000 4.000000 0.000000 0.000000\n")) << block;
  EXPECT_TRUE(Contains(block, " 270.000000 140.000000 ")) << block;
  const std::string tail = "\n 0 1.250000\n 1 2 1 700.000000\n"; // lines 12 and 13
  EXPECT_EQ(block.substr(block.size() - tail.size()), tail);
  // Into a fresh record the result, r_c and the unstored options stay as
  // initialised.
  Record r;
  Init_Gk1_Column_Web_Panel_Shear(&r);
  ASSERT_EQ(Read_Into(block, &r), 0);
  EXPECT_EQ(r.V_wp_Rd, 0.0);
  EXPECT_EQ(r.r_c, 0.0);
  EXPECT_EQ(r.Web_Plate_Weld_Method, 1);
  EXPECT_EQ(r.Stiffener_Zone, 0);
  EXPECT_DOUBLE_EQ(r.f_u_FM, 700.0);
  // Every real of the block and its sub-blocks is refused when not finite.
  const int reals = Expect_Non_Finite_Reals_Refused(
      Block_Words(block),
      [](const std::string &text) {
        Record fresh;
        Init_Gk1_Column_Web_Panel_Shear(&fresh);
        return Read_Into(text, &fresh);
      },
      1);
  EXPECT_GT(reals, 20);
  // No block for a missing argument.
  EXPECT_EQ(Write_Gk1_Column_Web_Panel_Shear(nullptr, &s), 1);
  FILE *f = tmpfile();
  ASSERT_NE(f, nullptr);
  EXPECT_EQ(Write_Gk1_Column_Web_Panel_Shear(f, nullptr), 1);
  EXPECT_EQ(Read_Gk1_Column_Web_Panel_Shear(f, nullptr), 1);
  fclose(f);
}

// The versions before 4 lack line 10, the beam profile and line 12; the
// reader derives them from the column.
TEST_F(Gk1RecordsTest, OldBlocksDeriveTheBeamAndLeverArm) {
  struct Case {
    const char *name;
    int version;
    int profile; // 0 parametric, 1 HE 280 A, 2 welded I
    double h_c;  // expected column height
    double A_vc; // expected shear area (0: as stored)
    double t_fb; // = t_fc
    double h_b;  // t_fc + d_st
    double t_wc; // stored web thickness of a parametric column
    double f_yb; // S235 at the web thickness
  };
  const Case cases[] = {
      {"v3 parametric", 3, 0, 260.0, 0.0, 10.0, 200.0, 9.0, 235.0},
      {"v1 parametric", 1, 0, 260.0, 0.0, 10.0, 200.0, 9.0, 235.0},
      {"v2 parametric thick web", 2, 0, 260.0, 0.0, 10.0, 200.0, 45.0, 215.0},
      {"v3 rolled profile", 3, 1, 270.0, 8.0 * 270.0, 13.0, 203.0, 9.0, 235.0},
      {"v3 welded profile", 3, 2, 300.0, 10.0 * (300.0 - 12.0 - 12.0), 12.0, 202.0, 9.0, 235.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Record stored;
    Init_Gk1_Column_Web_Panel_Shear(&stored);
    stored.d_c = 200.0;
    stored.t_wc = c.t_wc;
    stored.t_fc = 10.0;
    stored.b_fc = 220.0;
    stored.A_vc = 1500.0;
    stored.gamma_M0 = 1.1;
    stored.d_st = 190.0;
    stored.genormt = 0;
    if (c.profile == 1) {
      stored.Profiles_Given = 1;
      Init_Profile_HE280A(&stored.Column_Profile);
    } else if (c.profile == 2) {
      stored.Profiles_Given = 1;
      Set_I_Profile(&stored.Column_Profile, 300, 250, 10, 12, 0);
      stored.Column_Profile.rolled = 0;
      stored.Column_Profile.a_o = stored.Column_Profile.a_u = 5;
    }
    Record r;
    Init_Gk1_Column_Web_Panel_Shear(&r);
    Set_Switches(&r);
    r.Profiles_Given = stored.Profiles_Given; // v1 does not store the switch
    if (c.version < 3) Copy_Profile_Record(&stored.Column_Profile, &r.Column_Profile);
    ASSERT_EQ(Read_Into(Old_Block(c.version, stored), &r), 0);
    EXPECT_DOUBLE_EQ(r.gamma_M2, 1.25);
    EXPECT_EQ(r.Web_Plate_Welds_Counted, 0);
    EXPECT_EQ(r.Bolted, 0);
    EXPECT_EQ(r.Two_Sided, 0);
    EXPECT_EQ(r.genormt, c.version >= 2 ? 0 : 1);
    EXPECT_NEAR(r.h_c, c.h_c, 1e-9);
    EXPECT_NEAR(r.A_vc, c.A_vc > 0 ? c.A_vc : 1500.0, 1e-9);
    EXPECT_NEAR(r.t_fb, c.t_fb, 1e-9);
    EXPECT_NEAR(r.b_fb, r.b_fc, 1e-9);
    EXPECT_NEAR(r.h_b, c.h_b, 1e-9);
    EXPECT_NEAR(r.h_r, 0.7 * c.h_b, 1e-9);
    EXPECT_NEAR(r.f_y_fb, c.f_yb, 1e-9);
    EXPECT_STREQ(std::string(r.Beam_Profile.name).substr(0, 6).c_str(), "IPE200");
    EXPECT_NEAR(r.Beam_Profile.h, 200.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.gamma_M0, 1.1);
  }
}

TEST_F(Gk1RecordsTest, VersionZeroChangesOnlyTheDerivedValues) {
  Record r;
  Init_Gk1_Column_Web_Panel_Shear_Sample(&r);
  Set_Switches(&r);
  r.d_st = 150.0;
  const Record before = r;
  ASSERT_EQ(Read_Into(" 0\n", &r), 0);
  EXPECT_DOUBLE_EQ(r.gamma_M0, before.gamma_M0);
  EXPECT_DOUBLE_EQ(r.d_c, before.d_c);
  EXPECT_NEAR(r.A_vc, 8.0 * 270.0, 1e-4); // rolled column: t_wc·h_c
  EXPECT_DOUBLE_EQ(r.gamma_M2, 1.25);
  EXPECT_EQ(r.Bolted, 0);
  EXPECT_NEAR(r.h_b, 13.0 + 150.0, 1e-5);
  EXPECT_NEAR(r.h_r, 0.7 * 163.0, 1e-5);
  EXPECT_EQ(r.Use_Filler_Metal, before.Use_Filler_Metal);
  EXPECT_EQ(r.Profiles_Given, 1);
}

TEST_F(Gk1RecordsTest, VersionFourKeepsTheFillerAndBrokenBlocksFail) {
  Record s;
  Init_Gk1_Column_Web_Panel_Shear_Sample(&s);
  std::string block = Block_Of(s);
  // Version 4: the same block without line 13.
  std::string v4 = " 4" + block.substr(2, block.rfind("\n", block.size() - 2) + 1 - 2);
  Record r;
  Init_Gk1_Column_Web_Panel_Shear(&r);
  r.Use_Filler_Metal = 1;
  r.Filler_Metal_Index = 3;
  r.Filler_Metal_User_Value = 1;
  r.f_u_FM = 777.0;
  ASSERT_EQ(Read_Into(v4, &r), 0) << v4;
  EXPECT_EQ(r.Use_Filler_Metal, 1);
  EXPECT_EQ(r.Filler_Metal_Index, 3);
  EXPECT_EQ(r.Filler_Metal_User_Value, 1);
  EXPECT_DOUBLE_EQ(r.f_u_FM, 777.0);
  EXPECT_DOUBLE_EQ(r.h_r, s.h_r); // stored from version 4 on, not derived
  // Every cut of the block inside a group or a sub-block fails.
  for (size_t cut : {size_t(6), block.size() / 3, block.size() / 2, block.size() - 12}) {
    SCOPED_TRACE(cut);
    Init_Gk1_Column_Web_Panel_Shear(&r);
    EXPECT_EQ(Read_Into(block.substr(0, cut), &r), 1);
  }
  EXPECT_EQ(Read_Into("", &r), 1);
  EXPECT_EQ(Read_Into(" x", &r), 1);
}

TEST_F(Gk1RecordsTest, CopyCarriesTheDerivedRootNotTheResult) {
  Record s;
  Init_Gk1_Column_Web_Panel_Shear_Sample(&s);
  s.V_wp_Rd = 123.0;
  s.Web_Plate_Weld_Method = 0; // unstored options go with the copy
  s.Stiffener_Zone = -1;
  Record d;
  Init_Gk1_Column_Web_Panel_Shear_Sample(&d);
  d.V_wp_Rd = 55.0;
  Copy_Gk1_Column_Web_Panel_Shear(&s, &d);
  EXPECT_DOUBLE_EQ(d.V_wp_Rd, 0.0);
  EXPECT_NEAR(d.r_c, 24.0, 1e-5);
  EXPECT_EQ(d.Web_Plate_Weld_Method, 0);
  EXPECT_EQ(d.Stiffener_Zone, -1);
  EXPECT_EQ(Block_Of(d), Block_Of(s));
  // Onto itself the record keeps its stored fields.
  const std::string before = Block_Of(s);
  Copy_Gk1_Column_Web_Panel_Shear(&s, &s);
  EXPECT_EQ(Block_Of(s), before);
  EXPECT_DOUBLE_EQ(s.V_wp_Rd, 0.0);
  Copy_Gk1_Column_Web_Panel_Shear(&s, nullptr); // nothing happens
}

TEST_F(Gk1RecordsTest, ClearAndFactorRefresh) {
  Record r;
  Init_Gk1_Column_Web_Panel_Shear_Sample(&r);
  r.V_wp_Rd = 1.0;
  EXPECT_EQ(Clear_Gk1_Column_Web_Panel_Shear_Result(&r), &r);
  EXPECT_EQ(r.V_wp_Rd, 0.0);
  EXPECT_EQ(Clear_Gk1_Column_Web_Panel_Shear_Result(nullptr), nullptr);

  // genormt: the annex's γM0 1.00 and γM2 1.25; user factors stay; the web
  // plate takes the column-web material either way.
  for (int genormt : {1, 0}) {
    SCOPED_TRACE(genormt);
    r.genormt = genormt;
    r.gamma_M0 = 1.1;
    r.gamma_M2 = 1.5;
    r.Web_Material.design_fy = 321.0;
    r.Web_Plate.material.design_fy = 0.0;
    Update_Gk1_Column_Web_Panel_Shear_NAD_Factors(&r);
    EXPECT_DOUBLE_EQ(r.gamma_M0, genormt ? 1.0 : 1.1);
    EXPECT_DOUBLE_EQ(r.gamma_M2, genormt ? 1.25 : 1.5);
    EXPECT_DOUBLE_EQ(r.Web_Plate.material.design_fy, 321.0);
  }
  Update_Gk1_Column_Web_Panel_Shear_NAD_Factors(nullptr);
}

class Gk1EchoTest : public Gk1RecordsTest {
protected:
  std::string Echo(const Record &r, int values, int flange) {
    Restart();
    EXPECT_EQ(Print_Gk1_Column_Web_Panel_Shear_Input(&r, stream, values, flange), 0);
    return Text();
  }
  // A parametric column (HE 260 A like) and the beam's values.
  Record Parametric() {
    Record r;
    Init_Gk1_Column_Web_Panel_Shear(&r);
    Reset_Steel_Material_Record(&r.Web_Material);
    r.d_c = 200.0;
    r.t_wc = 9.0;
    r.t_fc = 10.0;
    r.b_fc = 220.0;
    r.h_c = 260.0;
    r.A_vc = 2340.0;
    r.gamma_M0 = 1.0;
    r.gamma_M2 = 1.25;
    r.h_b = 300.0;
    r.t_fb = 10.7;
    r.b_fb = 150.0;
    r.f_y_fb = 235.0;
    return r;
  }
};

TEST_F(Gk1EchoTest, SampleEchoOfBothEditions) {
  Record s;
  Init_Gk1_Column_Web_Panel_Shear_Sample(&s);
  ASSERT_EQ(Print_Gk1_Column_Web_Panel_Shear_Input(&s, stream, 1, 0), 0);
  Expect_Golden(Bytes(), "components/gk1_column_web_panel_echo_2005.oli");
  EXPECT_FALSE(Contains(Text(), "Hebelarm"));
  Restart();
  Set_EC3_NAD_Version(1);
  ASSERT_EQ(Print_Gk1_Column_Web_Panel_Shear_Input(&s, stream, 1, 0), 0);
  Expect_Golden(Bytes(), "components/gk1_column_web_panel_echo_new.oli");
  EXPECT_TRUE(Contains(Text(), "geschraubte Verbindung: Hebelarm h\xCE\\r\xCEr = 140.0 mm\n"));
  EXPECT_EQ(Print_Gk1_Column_Web_Panel_Shear_Input(nullptr, stream, 1, 0), 0);
  EXPECT_EQ(Print_Gk1_Column_Web_Panel_Shear_Input(&s, nullptr, 1, 0), 0);
}

TEST_F(Gk1EchoTest, ParametricColumnFlangeBeamAndLeverArmLines) {
  Record r = Parametric();
  // 2005 rules: the flange line only with the switch (no web plates), no
  // beam and no lever arm even with stiffeners.
  r.Stiffeners_Present = 1;
  r.d_st = 190.0;
  std::string text = Echo(r, 0, 1);
  EXPECT_TRUE(Contains(text, "Flanschdicke t\xCE\\fc\xCEr = 10.0 mm, Flanschbreite "
                             "b\xCE\\fc\xCEr = 220.0 mm\n"))
      << text;
  EXPECT_TRUE(Contains(text, "Schubfläche A\xCE\\vc\xCEr = 2340.0 mm\xFD\n")) << text;
  EXPECT_TRUE(Contains(text, "Abstand der Stegsteifen d\xCE\\st\xCEr = 190.0 mm\n"));
  EXPECT_FALSE(Contains(text, "Träger:"));
  EXPECT_FALSE(Contains(text, "Hebelarm"));
  EXPECT_FALSE(Contains(Echo(r, 0, 0), "Flanschdicke"));
  EXPECT_TRUE(Contains(text, "(genormt)\n"));
  // Newer rules: web area, the beam by its values, welded lever arm z_wp = d_st.
  Set_EC3_NAD_Version(1);
  r.Two_Sided = 1;
  r.genormt = 0;
  text = Echo(r, 0, 0);
  EXPECT_TRUE(Contains(text, "Stegfläche A\xCE\\wp\xCEr = 2340.0 mm\xFD\n")) << text;
  EXPECT_TRUE(Contains(text, "Träger:\n"));
  EXPECT_TRUE(Contains(text, "Profilhöhe h\xCE\\b\xCEr = 300.0 mm, Flanschdicke t\xCE\\fb\xCEr = "
                             "10.7 mm, Flanschbreite b\xCE\\fb\xCEr = 150.0 mm, char. Streckgrenze "
                             "f\xCE\\yb\xCEr = 235.0 N/mm\xFD\n"))
      << text;
  EXPECT_TRUE(Contains(text, "geschweißte Verbindung: Hebelarm z\xCE\\wp\xCEr = 190.0 mm\n"));
  EXPECT_TRUE(Contains(text, "zweiseitige Anschlusskonfiguration\n"));
  EXPECT_TRUE(Contains(text, "(benutzerdefiniert)\n"));
}

// γM2 belongs to the web-plate welds: newer rules, a plate, its resistance
// counted and a weld throat above 0.01 mm.
TEST_F(Gk1EchoTest, GammaM2OnlyWithCountedWeldedWebPlates) {
  struct Case {
    int newer, plates, counted;
    double a_s;
    bool shown;
  };
  const Case cases[] = {
      {1, 1, 1, 4.0, true},  {0, 1, 1, 4.0, false},   {1, 0, 1, 4.0, false},
      {1, 1, 0, 4.0, false}, {1, 1, 1, 0.005, false}, {1, 2, 1, 0.05, true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.newer << c.plates << c.counted << " " << c.a_s);
    Set_EC3_NAD_Version(c.newer);
    Record r = Parametric();
    r.Web_Plate_Count = c.plates;
    r.Web_Plate_Welds_Counted = c.counted;
    r.a_s = c.a_s;
    r.Web_Plate.t = 8.0;
    r.Web_Plate.b = 200.0;
    const std::string text = Echo(r, 0, 0);
    EXPECT_EQ(Contains(text, ",  \xC0\xCE\\M2\xCEr = 1.25  (genormt)\n"), c.shown) << text;
  }
}

TEST_F(Gk1EchoTest, WebPlateWeldLines) {
  Set_EC3_NAD_Version(1);
  Record r = Parametric();
  r.Web_Plate_Count = 2;
  r.Web_Plate.t = 8.0;
  r.Web_Plate.b = 200.0;
  r.a_s = 4.0;
  std::string text = Echo(r, 0, 0);
  EXPECT_TRUE(Contains(text, "Verstärkung des Stützenstegs durch 2 Stegbleche:\n"));
  EXPECT_TRUE(Contains(text, "Stegfläche (ohne Verstärkung) A"));
  EXPECT_TRUE(Contains(text, "umlaufende Kehlnaht, Nahtdicke a\xCE\\s\xCEr = 4.0 mm, "
                             "Tragfähigkeit wird nicht berücksichtigt\n"))
      << text;
  EXPECT_TRUE(Contains(text, "Flanschdicke")) << "web plates show the flange";
  r.Web_Plate_Count = 1;
  r.a_s = 8.0;
  r.Web_Plate_Welds_Counted = 1;
  r.Use_Filler_Metal = 1;
  r.Filler_Metal_Index = 1;
  text = Echo(r, 0, 0);
  EXPECT_TRUE(Contains(text, "durch 1 Stegblech:\n"));
  EXPECT_TRUE(Contains(text, "durchgeschweißte Stumpfnaht, Tragfähigkeit wird berücksichtigt\n"));
  EXPECT_TRUE(Contains(text, "Schweißzusatzwerkstoff bei hochfesten Blechen G46\n")) << text;
}

// After a user filler strength the rest of the echo keeps the caller's
// values switch: the stiffener's material reads as without the filler.
TEST_F(Gk1EchoTest, UserFillerStrengthKeepsTheValuesSwitch) {
  Set_EC3_NAD_Version(1);
  Record r = Parametric();
  r.Web_Plate_Count = 1;
  r.Web_Plate.t = 8.0;
  r.Web_Plate.b = 200.0;
  r.a_s = 4.0;
  r.Web_Plate_Welds_Counted = 1;
  r.Use_Filler_Metal = 1;
  r.Filler_Metal_User_Value = 1;
  r.f_u_FM = 700.0;
  r.Stiffeners_Present = 1;
  r.Stiffener_Plate.t = 10.0;
  r.Stiffener_Plate.b = 100.0;
  Reset_Steel_Material_Record(&r.Stiffener_Plate.material);
  r.d_st = 190.0;
  auto stiffener_part = [](const std::string &text) {
    return text.substr(text.find("Stegsteifen:"));
  };
  const std::string with_user = Echo(r, 0, 0);
  Expect_Golden(Bytes(), "components/gk1_column_web_panel_echo_plates_new.oli");
  EXPECT_TRUE(Contains(with_user, ": Zugfestigkeit f\xCE\\u,FM\xCEr = 700.0 N/mm\xFD\n"));
  const std::string with_values = stiffener_part(Echo(r, 1, 0));
  r.Use_Filler_Metal = 0;
  const std::string without_filler = stiffener_part(Echo(r, 0, 0));
  EXPECT_EQ(stiffener_part(with_user), without_filler);
  EXPECT_NE(with_values, without_filler);
}

} // namespace
