// The beam flange and web in compression: F_c,fb,Rd = M_c,Rd/(h - t_f) by
// hand (EN 1993-1-8 6.2.6.7, EN 1993-1-1 6.2.5, 6.2.8), the shear reduction,
// the moduli from a profile, the flange welds, the detail levels and the
// silent run.
#include "stahl_ec3/anschluss/components/gk7_beam_flange_compression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double KN = 1000.0;
// f_vw,d of S235: 360/(√3·0.8·1.25) N/mm².
const double F_VW_D_S235 = 360.0 / (std::sqrt(3.0) * 0.8 * 1.25);

class Gk7Test : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    Use_NAD("EC-Standardparameter");
    Weld_Governs = 0;
    Init_Gk7_Beam_Flange_Web_Compression(&g);
    // Class 1, W_pl = 1000 cm³, h = 400, t_f = 20, S235: M_c,Rd = 235 kNm,
    // F_c,fb,Rd = 235e6/380 = 618.42 kN; A_v = 40 cm²: V_pl,Rd = 542.71 kN.
    g.gamma_M0 = 1.0;
    g.gamma_M2 = 1.25;
    g.Section_Class = 1;
    g.h_b = 400;
    g.t_fb = 20;
    g.b_fb = 200;
    g.W_y = 1.0e6;
    g.A_v = 4000;
  }
  void TearDown() override {
    Weld_Governs = 0;
    JointTest::TearDown();
  }
  int Run(FILE *document, int detail, int additional_info = 0) {
    const int prepared =
        Prepare_Gk7_Beam_Flange_Web_Compression(&g, document, additional_info, nullptr);
    EXPECT_EQ(prepared, 0);
    return Compute_Gk7_Beam_Flange_Web_Compression(&g, document, detail);
  }
  // The welds: double fillet welds a = 5 along b_f = 200 carry
  // 2·f_vw,d·a·l = 415.69 kN in compression.
  void Weld(double a) {
    g.Welds_Present = 1;
    g.a_f = a;
  }
  double V_pl() const { return 4000 * 235 / std::sqrt(3.0); }

  Gk7_Beam_Flange_Web_Compression_Record g;
};

const double F0 = 235e6 / 380;

TEST_F(Gk7Test, InitDefaults) {
  g.h_b = 5;
  g.F_c_fb_Rd = 3;
  Init_Gk7_Beam_Flange_Web_Compression(&g);
  EXPECT_EQ(g.genormt, 1);
  EXPECT_EQ(g.Weld_Method, 1);
  EXPECT_EQ(g.h_b, 0.0);
  EXPECT_EQ(g.F_c_fb_Rd, 0.0);
  EXPECT_EQ(g.Beam_Profile.profile_class, PROFILE_CLASS_CATALOGUE);
  EXPECT_EQ(g.Beam_Material.E, 210000.0);
  Init_Gk7_Beam_Flange_Web_Compression(nullptr);
  EXPECT_EQ(Prepare_Gk7_Beam_Flange_Web_Compression(nullptr, stream, 0, nullptr), 0);
  EXPECT_EQ(Compute_Gk7_Beam_Flange_Web_Compression(nullptr, stream, 2), 1);
}

// f = V_Ed/(0.5·V_pl,Rd): up to 1.001 no reduction; f = 1.2 gives
// ρ = 0.04 and f_y,red = 0.96·f_y; f = 2 leaves nothing.
TEST_F(Gk7Test, ShearReducesTheYieldStrength) {
  struct Case {
    double f, factor;
    int status;
  } cases[] = {{0.0, 1.0, 0}, {1.0, 1.0, 0}, {1.0009, 1.0, 0}, {1.2, 0.96, 0}, {2.0, 0.0, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.f);
    g.V_Ed = -c.f * 0.5 * V_pl(); // the sign does not count
    EXPECT_EQ(Run(nullptr, 2), c.status);
    EXPECT_NEAR(g.F_c_fb_Rd / KN, c.factor * F0 / KN, 0.01);
    EXPECT_NEAR(g.V_pl_Rd / KN, c.f > 0 ? 542.71 : 0.0, 0.01);
  }
}

TEST_F(Gk7Test, EveryLevelAndTheSilentRunAgree) {
  g.V_Ed = 1.2 * 0.5 * V_pl();
  Weld(5);
  for (int detail : {-1, 0, 1, 2}) {
    SCOPED_TRACE(detail);
    Restart();
    Weld_Governs = 0;
    EXPECT_EQ(Run(detail < 0 ? nullptr : stream, detail < 0 ? 2 : detail), 0);
    // 0.96·618.42 = 593.68 kN against the welds' 415.69 kN.
    EXPECT_NEAR(g.F_c_fb_Rd / KN, 2 * F_VW_D_S235 * 5 * 200 / KN, 0.01);
    EXPECT_EQ(Weld_Governs, 1);
    if (detail < 0) {
      EXPECT_TRUE(Bytes().empty());
      continue;
    }
    const std::string text = Text();
    EXPECT_NE(text.find("415.69 kN"), std::string::npos) << Show_Bytes(text);
    EXPECT_NE(text.find("593.68 kN"), std::string::npos) << Show_Bytes(text);
    EXPECT_EQ(text.find("Widerstand"), std::string::npos);
  }
}

// Class 3 from a section with its own values (z_s 120, h 300, I_y 8.0e7):
// W = 8.0e7/180 = 444 444 mm³, F = 444444·235/(300 - 15) = 366.47 kN.
TEST_F(Gk7Test, ElasticModulusFromTheFartherEdge) {
  Profile_Record &p = g.Beam_Profile;
  p.profile_class = PROFILE_CLASS_IMPORTED;
  p.type = PROFILE_TYPE_I;
  p.h = 300;
  p.t_w = 8;
  p.b_fo = p.b_fu = 150;
  p.t_fo = p.t_fu = 15;
  p.z_s = 120;
  p.I_y = 8.0e7;
  p.A_vz = 3000;
  g.Profile_Given = 1;
  g.Section_Class = 3;
  g.W_y = 0;
  EXPECT_EQ(Run(stream, 2, 1), 0);
  EXPECT_NEAR(g.W_y, 444444.4, 0.1);
  EXPECT_NEAR(g.F_c_fb_Rd / KN, 366.47, 0.01);
  EXPECT_EQ(g.b_fb, 150.0);
  EXPECT_EQ(g.A_v, 3000.0);
  EXPECT_TRUE(Has("elastisches Widerstandsmoment W╬\\el,min╬r = 444.444 cm·"))
      << Show_Bytes(Text());
  // Mirrored (z_s 180) the same edge governs.
  p.z_s = 180;
  g.W_y = 0;
  EXPECT_EQ(Run(nullptr, 0), 0);
  EXPECT_NEAR(g.W_y, 444444.4, 0.1);
}

// A 650 mm beam under the 2005 rules without annex variant takes W_pl with
// 0.2·t_w: 200·20·630 + 2·610²/4 = 2706.05 cm³ (full web 3450.25 cm³); the
// newer rules keep t_w; the profile keeps its web either way.
TEST_F(Gk7Test, DeepBeamWebCountsWithAFifth) {
  struct Case {
    int version;
    double W;
  } cases[] = {{0, 2706050.0}, {1, 3450250.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    Set_EC3_NAD_Version(c.version);
    Restart();
    Set_I_Profile(&g.Beam_Profile, 650, 200, 10, 20, 0);
    g.Profile_Given = 1;
    EXPECT_EQ(Run(stream, 2), 0);
    EXPECT_NEAR(g.W_y / c.W, 1.0, 0.002);
    EXPECT_EQ(g.Beam_Profile.t_w, 10.0);
    EXPECT_EQ(Has("> 600 mm"), c.version == 0);
    EXPECT_NEAR(g.F_c_fb_Rd, g.W_y * 235 / 630, 1.0);
  }
}

// A throat as thick as the flange makes a full-penetration butt weld; a
// contact share of 0.4 loads the welds with 60 %; a weld that carries
// nearly nothing (all by contact) leaves the resistance.
TEST_F(Gk7Test, WeldLoadAndButtWeld) {
  Weld(20);
  g.Contact_Share = 0.4;
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_NEAR(g.F_c_fb_Rd / KN, F0 / KN, 0.01);
  EXPECT_TRUE(Has("durchgeschweißte Stumpfnaht")) << Show_Bytes(Text());
  // 0.6·618.42 = 371.05 kN
  EXPECT_TRUE(Has("N╬\\c,Ed╬r = 371.1 kN (40% Druckkontakt)")) << Show_Bytes(Text());
  EXPECT_EQ(Weld_Governs, 0);

  Restart();
  Weld(3);
  g.Contact_Share = 1.0;
  EXPECT_EQ(Run(stream, 2), 0);
  EXPECT_NEAR(g.F_c_fb_Rd / KN, F0 / KN, 0.01);
  EXPECT_EQ(Weld_Governs, 0);
}

// Utilisations 0.0005 and 1.0005 leave F, above 1.001 the welds govern:
// F/U is the welds' resistance over the share they carry.
TEST_F(Gk7Test, WeldUtilisationLimits) {
  const double F_w = 2 * F_VW_D_S235 * 5 * 200;
  Weld(5);
  for (double U : {0.0005, 1.0005}) {
    SCOPED_TRACE(U);
    g.Contact_Share = 1.0 - U * F_w / F0;
    EXPECT_EQ(Run(nullptr, 2), 0);
    EXPECT_NEAR(g.F_c_fb_Rd / KN, F0 / KN, 0.01);
    EXPECT_EQ(Weld_Governs, 0);
  }

  g.Contact_Share = 0.2;
  EXPECT_EQ(Run(stream, 1), 0);
  EXPECT_NEAR(g.F_c_fb_Rd / KN, F_w / 0.8 / KN, 0.01);
  EXPECT_EQ(Weld_Governs, 1);
  EXPECT_TRUE(Has(" ê  F╬\\c,f,Rd╬r / max U = 519.62 kN")) << Show_Bytes(Text());
}

// A weld the check cannot verify (no weld length) is no success.
TEST_F(Gk7Test, WeldInputErrorFails) {
  Weld(5);
  g.b_fb = 0;
  EXPECT_EQ(Run(stream, 2), 1);
  EXPECT_NEAR(g.F_c_fb_Rd / KN, -F0 / KN, 0.01);
  EXPECT_TRUE(Has("Widerstand < 0")) << Show_Bytes(Text());
  EXPECT_EQ(Weld_Governs, 0);
}

// PREPARE's errors: missing h, t_f, γM0, W, a class outside 1 to 4, shear
// without shear area; corrections of the throat and the contact share.
TEST_F(Gk7Test, PrepareFindings) {
  struct Case {
    const char *name;
    void (*change)(Gk7_Beam_Flange_Web_Compression_Record *);
  } cases[] = {
      {"h", [](Gk7_Beam_Flange_Web_Compression_Record *r) { r->h_b = 0.005; }},
      {"t_f", [](Gk7_Beam_Flange_Web_Compression_Record *r) { r->t_fb = 0; }},
      {"gamma", [](Gk7_Beam_Flange_Web_Compression_Record *r) { r->gamma_M0 = 0; }},
      {"class", [](Gk7_Beam_Flange_Web_Compression_Record *r) { r->Section_Class = 5; }},
      {"W", [](Gk7_Beam_Flange_Web_Compression_Record *r) { r->W_y = 0.005; }},
      {"A_v",
       [](Gk7_Beam_Flange_Web_Compression_Record *r) {
         r->A_v = 0;
         r->V_Ed = 1;
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Init_Gk7_Beam_Flange_Web_Compression(&g);
    g.gamma_M0 = 1.0;
    g.Section_Class = 1;
    g.h_b = 400;
    g.t_fb = 20;
    g.W_y = 1.0e6;
    c.change(&g);
    EXPECT_EQ(Prepare_Gk7_Beam_Flange_Web_Compression(&g, stream, 0, nullptr), 1);
  }
  // A shear force without area leaves no yield strength in COMPUTE.
  EXPECT_EQ(Compute_Gk7_Beam_Flange_Web_Compression(&g, nullptr, 0), 1);
  EXPECT_EQ(g.F_c_fb_Rd, 0.0);

  Init_Gk7_Beam_Flange_Web_Compression(&g);
  g.gamma_M0 = 1.0;
  g.Section_Class = 1;
  g.h_b = 400;
  g.t_fb = 20;
  g.W_y = 1.0e6;
  g.a_f = 19.995;
  g.Contact_Share = -0.3;
  EXPECT_EQ(Prepare_Gk7_Beam_Flange_Web_Compression(&g, stream, 0, nullptr), 0);
  EXPECT_EQ(g.a_f, 20.0);
  EXPECT_EQ(g.Contact_Share, 0.0);
  g.Contact_Share = 1.5;
  g.Filler_Metal_Index = 2;
  EXPECT_EQ(Prepare_Gk7_Beam_Flange_Web_Compression(&g, stream, 0, nullptr), 0);
  EXPECT_EQ(g.Contact_Share, 1.0);
  EXPECT_EQ(g.f_u_FM, 770.0);
}

// The newer rules with the German annex cap the contact share at 0.9.
TEST_F(Gk7Test, ContactShareCapWithAnnexVariant) {
  Use_NAD("Deutschland");
  Set_EC3_NAD_Version(1);
  g.Contact_Share = 1.0;
  EXPECT_EQ(Prepare_Gk7_Beam_Flange_Web_Compression(&g, stream, 0, nullptr), 0);
  EXPECT_EQ(g.Contact_Share, 0.9);
}

// A class outside 1 to 4 skipped past PREPARE finds no resistance.
TEST_F(Gk7Test, UnknownClassGivesZero) {
  EXPECT_EQ(Prepare_Gk7_Beam_Flange_Web_Compression(&g, stream, 0, nullptr), 0);
  g.Section_Class = 0;
  EXPECT_EQ(Compute_Gk7_Beam_Flange_Web_Compression(&g, stream, 2), 1);
  EXPECT_EQ(g.F_c_fb_Rd, 0.0);
  EXPECT_TRUE(Has("Widerstand = 0"));
}

TEST_F(Gk7Test, FullDerivationGolden) {
  g.V_Ed = 1.2 * 0.5 * V_pl();
  Weld(5);
  g.Contact_Share = 0.2;
  EXPECT_EQ(Run(stream, 2), 0);
  Expect_Golden(Bytes(), "anschluss/gk7_beam_flange_compression_detail2.txt");
}

} // namespace
