// Plastic hand check of a cross-section at a cut: resistances, torsion,
// shear, shear and normal-force reductions and the bending interaction,
// against EN 1993-1-1 values worked by hand and golden documents (CP850).
#include "stahl_ec3/cut_check/cut_check_plastic.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/test_util.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_model.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"
#include "tests/stahl_ec3/common/profile_fixture.h"

namespace {

const double kN = 1e3, kNm = 1e6;
// f_y/(√3·γ_M0) of S 235 with γ_M0 = 1.0, N/mm².
const double TAU_RD_S235 = 235.0 / sqrt(3.0);

class CutCheckPlasticTest : public Oli_Writer_Test {
protected:
  void SetUp() override {
    Oli_Writer_Test::SetUp();
    saved_prefix = Line_Prefix;
    Line_Prefix[0] = 0;
    saved_version = EC3_NAD_Version;
    EC3_NAD_Version = 0;
    Reset_Profile_Catalogue_State();
  }
  void TearDown() override {
    Oli_Writer_Test::TearDown();
    snprintf(Line_Prefix, sizeof Line_Prefix, "%s", saved_prefix.c_str());
    EC3_NAD_Version = saved_version;
    Reset_Profile_Catalogue_State();
  }

  std::string saved_prefix;
  int saved_version = 0;
};

// The outputs of one check.
struct Outcome {
  int result;
  double U_max, U, U_ct;
};

// Forces in kN and kNm, converted to N and Nmm; B in Nmm².
struct Forces {
  double N, M_y, M_z, V_y, V_z, T_t, T_omega, B;
};

Outcome Check(Profile_Record *p, const Forces &f, FILE *doc, int detail, int verify = 1) {
  Outcome o = {-9, -9, -9, -9};
  o.result = Check_Cross_Section_Plastic(p, 1.0, verify, f.N * kN, f.M_y * kNm, f.M_z * kNm,
                                         f.V_y * kN, f.V_z * kN, f.T_t * kNm, f.T_omega * kNm, f.B,
                                         &o.U_max, &o.U, &o.U_ct, doc, detail);
  return o;
}

// A parametric profile of S 235, completed by the profile check.
Profile_Record Parametric(int type, double h, double t_w, double b = 0, double t_f = 0) {
  return Checked_Parametric_Profile(type, h, t_w, b, t_f);
}

Profile_Record Flat_100x10() {
  Profile_Record p;
  Init_Profile_Flat_100x10(&p);
  return p;
}

// A catalogue profile of S 235 (needs DATA).
Profile_Record Catalogue(int type, const char *name) {
  Profile_Record p;
  Init_Catalogue_Profile(&p, type, name);
  return p;
}

// The number that follows label in text; NAN when the label is missing.
double Value_After(const std::string &text, const std::string &label) {
  const size_t at = text.find(label);
  if (at == std::string::npos) return NAN;
  return atof(text.c_str() + at + label.size());
}

bool Has(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

// A catalogue environment for the rolled sections.
class CutCheckPlasticCatalogueTest : public CutCheckPlasticTest {
protected:
  void SetUp() override {
    CutCheckPlasticTest::SetUp();
    data = new Scoped_Env("DATA", TRELIX_ENV_DIR "/DATA");
    exec_env = new Scoped_Env("EXEC", exec.path().c_str());
    Reset_Profile_Catalogue_State();
  }
  void TearDown() override {
    delete exec_env;
    delete data;
    CutCheckPlasticTest::TearDown();
  }
  Temp_Dir exec;
  Scoped_Env *data = nullptr;
  Scoped_Env *exec_env = nullptr;
};

// HE 300 B of the section tables: A = 149.1 cm², W_pl,y = 1869 cm³,
// W_pl,z = 870.1 cm³, A_vz = 47.43 cm², h_w·t_w = 262·11 mm².
const double HEB300_A = 14910, HEB300_W_PL_Y = 1869e3;

} // namespace

// Flat 100 x 10, S 235, γ_M0 = 1.0: N_pl,Rd = 1000·235 = 235.00 kN,
// V_pl,z,Rd = 1000·235/√3 = 135.68 kN. With V_z = 100 kN and N = 100 kN:
// ρ_z = (100/67.84 - 1)² = 0.225, A_red = (1 - 0.225)·1000 (h ≥ 5 t, all
// web), N_V,Rd = 182.18 kN, U_N = 0.549, U_Vz = 100/135.68 = 0.737.
TEST_F(CutCheckPlasticTest, FlatShearReducesNormalForceResistance) {
  Profile_Record p = Flat_100x10();
  const Outcome o = Check(&p, {100, 0, 0, 0, 100, 0, 0, 0}, stream, 2);
  EXPECT_EQ(o.result, 0);
  EXPECT_NEAR(o.U, 0.737, 0.001);
  EXPECT_NEAR(o.U_max, 0.737, 0.001);
  EXPECT_EQ(o.U_ct, 0.0); // a flat needs no c/t check
  const std::string text = Text();
  EXPECT_EQ(Value_After(text, "N╬\\pl,Rd╬r = A╬/.╬rf╬\\y╬r/└╬\\M0╬r = "), 235.00) << text;
  EXPECT_NEAR(Value_After(text, "V╬\\pl,z,Rd╬r = A╬\\vz╬r╬/.╬rf╬\\y╬r/(3╬/1/2╬r╬/.╬r└╬\\M0╬r) = "),
              135.68, 0.005)
      << text;
  EXPECT_NEAR(Value_After(text, "- 1)² = "), 0.225, 0.0005) << text;
  EXPECT_NEAR(Value_After(text, "N╬\\pl,V,Rd╬r = A╬\\red╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r = "), 182.18, 0.01)
      << text;
  EXPECT_NEAR(Value_After(text, "|N╬\\Ed╬r|/N╬\\pl,V,Rd╬r = "), 0.549, 0.0005) << text;
  EXPECT_NEAR(Value_After(text, "|V╬\\z,Ed╬r|/V╬\\pl,z,Rd╬r = "), 0.737, 0.0005) << text;
  // No moment: nothing about bending.
  EXPECT_FALSE(Has(text, "Biegung")) << text;
}

// Flat 100 x 10: W_pl,y = 100²·10/4 = 25 cm³, M_pl,y,Rd = 5.875 kNm;
// W_pl,z = 100·10²/4 = 2.5 cm³, M_pl,z,Rd = 0.5875 kNm; biaxial bending of a
// flat is linear (α = β = 1). The section model's W_pl comes from its plastic
// limit and may lie a few mm³ below the closed form.
TEST_F(CutCheckPlasticTest, FlatBendingResistances) {
  struct Case {
    double M_y, M_z, U;
  } cases[] = {{4.7, 0, 0.8}, {0, 0.47, 0.8}, {2.35, 0.235, 0.8}, {5.875, 0, 1.0}};
  for (const Case &c : cases) {
    Profile_Record p = Flat_100x10();
    const Outcome o = Check(&p, {0, c.M_y, c.M_z, 0, 0, 0, 0, 0}, nullptr, 0);
    EXPECT_EQ(o.result, 0);
    EXPECT_NEAR(o.U, c.U, 0.0005) << c.M_y << " " << c.M_z;
  }
  Profile_Record p = Flat_100x10();
  Check(&p, {0, 2.35, 0.235, 0, 0, 0, 0, 0}, stream, 1);
  EXPECT_TRUE(Has(Text(), "Nachweis: |M╬\\y,Ed╬r|/M╬\\pl,y,Rd╬r + |M╬\\z,Ed╬r|/M╬\\pl,z,Rd╬r = "
                          "0.400 + 0.400 = 0.800  <  1  "))
      << Text();
}

// The checked profile is kept between the checks of one profile: a record
// changed between checks, and checks of two profiles in turn, each get the
// resistances of their own dimensions (W_pl,y = h²·t/4).
TEST_F(CutCheckPlasticTest, KeptCheckedProfileFollowsTheRecord) {
  const Forces M = {0, 2.35, 0, 0, 0, 0, 0, 0};
  Profile_Record a = Flat_100x10();
  Profile_Record b = Flat_100x10();
  b.h = 200;
  for (int pass = 0; pass < 3; ++pass) {
    EXPECT_NEAR(Check(&a, M, nullptr, 0).U, 0.4, 0.0005) << pass; // 2.35 / (25 cm³ · 235)
    EXPECT_NEAR(Check(&b, M, nullptr, 0).U, 0.1, 0.0005) << pass; // 2.35 / (100 cm³ · 235)
  }
  a.h = 200;
  EXPECT_NEAR(Check(&a, M, nullptr, 0).U, 0.1, 0.0005);
  a.t_w = 20;
  EXPECT_NEAR(Check(&a, M, nullptr, 0).U, 0.05, 0.0005);
  a.material.grade = 2; // S 355
  Calc_Steel_Material_Design_Values(&a.material, 20, nullptr, 0, "");
  EXPECT_NEAR(Check(&a, M, nullptr, 0).U, 2.35e6 / (200000.0 * 355.0), 0.0005);
}

// HE 300 B with N = 0.08·N_pl,Rd: N_c,lim = min(0.25·N_pl,Rd = 876 kN,
// 0.5·262·11·235 = 338.6 kN) is not exceeded, so M_y,Rd stays M_pl,y,Rd =
// 1869·0.235 = 439.2 kNm.
TEST_F(CutCheckPlasticCatalogueTest, HEB300SmallNormalForceLeavesMomentResistance) {
  Profile_Record p = Catalogue(PROFILE_TYPE_H, "HE300B");
  const double N = -0.08 * HEB300_A * 235.0 / kN;
  const Outcome o = Check(&p, {N, 100, 0, 0, 0, 0, 0, 0}, stream, 2);
  EXPECT_EQ(o.result, 0);
  EXPECT_NEAR(o.U, 100e6 / (HEB300_W_PL_Y * 235.0), 0.002);
  const std::string text = Text();
  EXPECT_TRUE(Has(text, "\nN╬\\Ed╬r ¾ N╬\\c,lim╬r:  f╬\\N,y╬r = 1  ê  M╬\\pl,y,Rd╬r = "
                        "M╬\\pl,y,Rd╬r╬/.╬rf╬\\N,y╬r = "))
      << text;
  EXPECT_NEAR(Value_After(text, "0.5╬/.╬rA╬\\w╬r╬/.╬rf╬\\y╬r/└╬\\M0╬r) = "), 338.64, 0.01) << text;
  EXPECT_TRUE(Has(text, "|M╬\\y,Ed╬r|/M╬\\pl,y,Rd╬r = ")) << text;
}

// A CHS takes the resultants: V = (30² + 40²)^½ = 50 kN against V_pl,Rd
// with A_v = 2A/π (219.1 x 8: A = π·211.1·8 = 5305.5 mm², V_pl,Rd =
// 3377.6·235/√3 = 458.26 kN).
TEST_F(CutCheckPlasticTest, TubeTakesResultantShear) {
  Profile_Record p = Parametric(PROFILE_TYPE_TUBE, 219.1, 8);
  const Outcome o = Check(&p, {0, 0, 0, 30, 40, 0, 0, 0}, stream, 1);
  EXPECT_EQ(o.result, 0);
  EXPECT_NEAR(o.U, 50.0 / 458.26, 0.0005);
  const std::string text = Text();
  EXPECT_TRUE(Has(text, "Kreis-Hohlprofil:  V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = 50.00 kN\n")) << text;
  EXPECT_TRUE(Has(text, "plastischer Spannungsnachweis für  V╬\\Ed╬r = 50.00 kN\n")) << text;
  EXPECT_TRUE(Has(text, "Nachweis: V╬\\Ed╬r/V╬\\pl,Rd╬r = 0.109  <  1  ")) << text;
  // Shear only: the shear check is the last line.
  EXPECT_EQ(text.substr(text.rfind("\n", text.size() - 2) + 1, 10), "Nachweis: ") << text;
}

// Flanges differing by more than a tenth of the larger one are refused,
// with the clause of the rule edition.
TEST_F(CutCheckPlasticTest, UnequalFlangesRefused) {
  struct Case {
    double b_fu, t_fu;
    int version, result;
    const char *clause;
  } cases[] = {{260, 20, 0, 2, "6.2"},
               {260, 20, 1, 2, "8.2"},
               {300, 17, 0, 2, "6.2"},
               {280, 20, 0, 0, nullptr},
               {300, 18, 1, 0, nullptr}};
  for (const Case &c : cases) {
    Restart();
    EC3_NAD_Version = c.version;
    Profile_Record p = Parametric(PROFILE_TYPE_I, 400, 10, 300, 20);
    p.b_fu = c.b_fu;
    p.t_fu = c.t_fu;
    Check_Profile_Record(&p, nullptr, 0, "");
    const Outcome o = Check(&p, {0, 100, 0, 0, 0, 0, 0, 0}, stream, 1);
    EXPECT_EQ(o.result, c.result) << c.b_fu << " " << c.t_fu;
    const std::string refusal =
        c.clause ? std::string("I-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, ") +
                       c.clause + " nicht möglich " + Verdict_Red_Mark() + "\n"
                 : std::string("");
    if (c.clause)
      EXPECT_EQ(Text(), refusal);
    else
      EXPECT_FALSE(Has(Text(), "ungleichen")) << Text();
  }
}

// Only flats, I shapes and hollow sections: every other one is refused.
TEST_F(CutCheckPlasticTest, OtherShapesRefused) {
  const int types[] = {PROFILE_TYPE_ROUND,  PROFILE_TYPE_ANGLE, PROFILE_TYPE_C,
                       PROFILE_TYPE_T,      PROFILE_TYPE_U,     PROFILE_TYPE_Z,
                       PROFILE_TYPE_HALF_I, PROFILE_TYPE_BOX};
  for (int type : types) {
    Restart();
    Profile_Record p = Parametric(type, 200, 10, 100, 10);
    const Outcome o = Check(&p, {-10, 5, 0, 0, 10, 0, 0, 0}, stream, 1);
    EXPECT_EQ(o.result, 2) << type;
    EXPECT_EQ(Text(),
              std::string("Berechnung nach EC 3-1-1, 6.2 für dieses Profil nicht möglich ") +
                  Verdict_Red_Mark() + "\n")
        << type;
    EXPECT_EQ(o.U, 0.0);
    EXPECT_EQ(o.U_max, 0.0);
  }
  Restart();
  Profile_Record p = Flat_100x10();
  p.profile_class = PROFILE_CLASS_IMPORTED;
  EXPECT_EQ(Check(&p, {10, 0, 0, 0, 0, 0, 0, 0}, stream, 1).result, 2);
  EXPECT_EQ(Text(),
            std::string("Sektan-Profil: Berechnung nicht möglich ") + Verdict_Red_Mark() + "\n");
}

// Warping: an I shape with a bimoment is refused; 999 Nmm² is below the
// threshold and counts as none; a flat or tube goes on without it.
TEST_F(CutCheckPlasticTest, WarpingTorsion) {
  Profile_Record i = Parametric(PROFILE_TYPE_I, 400, 10, 300, 20);
  EXPECT_EQ(Check(&i, {0, 100, 0, 0, 0, 0, 0, 2000}, stream, 1).result, 2);
  EXPECT_TRUE(Has(Text(), std::string("Wölbkrafttorsion: Nachweis nach EC 3-1-1, 6.2.7(7) nicht "
                                      "möglich ") +
                              Verdict_Red_Mark() + "\n"))
      << Text();
  EXPECT_EQ(Check(&i, {0, 100, 0, 0, 0, 0, 0, 999}, nullptr, 1).result, 0);

  Restart();
  Profile_Record flat = Flat_100x10();
  const Outcome o = Check(&flat, {0, 4.7, 0, 0, 0, 0, 0.001, 2000}, stream, 1);
  EXPECT_EQ(o.result, 0);
  EXPECT_NEAR(o.U, 0.8, 0.0005);
  EXPECT_TRUE(Has(Text(), "Flachstahl: Wölbkrafttorsion wird nach EC 3-1-1, 6.2.7(7) nicht "
                          "berücksichtigt.\n"))
      << Text();
  // Without the warping forces the header lists them still.
  EXPECT_TRUE(Has(Text(), "M╬\\ð,Ed╬r = 0.00 kNm, B╬\\Ed╬r = 0.00 kNm²\n")) << Text();
}

// verify = 0: the resistances of the non-zero forces and nothing else;
// HE 300 A: A = 112.5 cm², N_pl,Rd = 2644 kN.
TEST_F(CutCheckPlasticCatalogueTest, WithoutVerificationOnlyResistances) {
  Profile_Record p = Catalogue(PROFILE_TYPE_H, "HE300A");
  const Outcome o = Check(&p, {-500, 100, 20, 30, 200, 5, 0, 0}, stream, 2, 0);
  EXPECT_EQ(o.result, 0);
  EXPECT_EQ(o.U, 0.0);
  EXPECT_EQ(o.U_max, 0.0);
  EXPECT_EQ(o.U_ct, 0.0);
  const std::string text = Text();
  ASSERT_EQ(text.substr(0, 23), "plastische Kenngrößen: ") << text;
  EXPECT_NEAR(Value_After(text, "N╬\\pl,Rd╬r = A╬/.╬rf╬\\y╬r/└╬\\M0╬r = "), 2644.4, 1.5) << text;
  // N and M_pl,y on the first line; V_z, M_z and V_y on the second.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2) << text;
  EXPECT_TRUE(Has(text, " kNm\n  V╬\\pl,z,Rd╬r = ")) << text;
  EXPECT_TRUE(Has(text, ", M╬\\pl,z,Rd╬r = ")) << text;
  EXPECT_TRUE(Has(text, ", V╬\\pl,y,Rd╬r = ")) << text;
  EXPECT_FALSE(Has(text, "Nachweis")) << text;
  // The profile now carries its plastic moduli; the switch is off again.
  EXPECT_NEAR(p.W_pl_y, 1383e3, 0.005 * 1383e3);
  EXPECT_EQ(Plastic_Moduli_Switch, 0);
}

TEST_F(CutCheckPlasticTest, NothingToVerify) {
  Profile_Record p = Flat_100x10();
  const Outcome o = Check(&p, {0.009, 0.00009, 0, 0, 0.009, 0, 0, 999}, stream, 1);
  EXPECT_EQ(o.result, 0);
  EXPECT_EQ(o.U, 0.0);
  EXPECT_EQ(Text(), std::string("Schnittgrößen = 0: Nachweis nicht erforderlich ") +
                        Verdict_Violet_Mark() + "\n");
}

// ρ at its edges on the flat 100 x 10 (V_pl,z,Rd = 1000·235/√3 N): just
// above half the resistance still gives 0; the full resistance gives 1.
TEST_F(CutCheckPlasticTest, ShearReductionAtItsEdges) {
  const double V_Rd = 1000 * TAU_RD_S235; // N
  Profile_Record p = Flat_100x10();
  EXPECT_EQ(Check_Cross_Section_Plastic(&p, 1.0, 1, 10e3, 0, 0, 0, 0.5 * V_Rd + 0.0005, 0, 0, 0,
                                        nullptr, nullptr, nullptr, stream, 1),
            0);
  std::string text = Text();
  EXPECT_TRUE(Has(text, ":  ╦╬\\z╬r = 0  (keine Abminderung)\n")) << text;
  EXPECT_TRUE(Has(text, "|N╬\\Ed╬r|/N╬\\pl,Rd╬r = ")) << text;

  // ρ_z = 1 takes the whole web: the bending resistance vanishes.
  Restart();
  double U = 0, U_max = 0;
  EXPECT_EQ(Check_Cross_Section_Plastic(&p, 1.0, 1, 0, 1e6, 0, 0, V_Rd, 0, 0, 0, &U_max, &U,
                                        nullptr, stream, 1),
            0);
  text = Text();
  EXPECT_TRUE(Has(text, "- 1)² = 1.000\n")) << text;
  EXPECT_TRUE(Has(text, "W╬\\V,y╬r = (1-╦╬\\z╬r)╬/.╬rW╬\\pl,y╬r = 0.00 cm·\n")) << text;
  EXPECT_EQ(U, 1000.0);
  EXPECT_EQ(U_max, 1000.0);
  EXPECT_FALSE(Has(text, "inf")) << text;

  // With a normal force the reduced area vanishes: the check cannot be made
  // and both outputs say so.
  Restart();
  EXPECT_EQ(Check_Cross_Section_Plastic(&p, 1.0, 1, 10e3, 0, 0, 0, V_Rd, 0, 0, 0, &U_max, &U,
                                        nullptr, stream, 1),
            0);
  EXPECT_EQ(U, -1.0);
  EXPECT_EQ(U_max, -1.0);
  text = Text();
  EXPECT_TRUE(Has(text, std::string("\nN╬\\pl,V,Rd╬r = 0: Nachweis nicht möglich ") +
                            Verdict_Red_Mark() + "\n"))
      << text;
  EXPECT_FALSE(Has(text, "╬_Normalkraft\n")) << text;
  // Without a document the outputs are the same.
  EXPECT_EQ(Check_Cross_Section_Plastic(&p, 1.0, 1, 10e3, 0, 0, 0, V_Rd, 0, 0, 0, &U_max, &U,
                                        nullptr, nullptr, 0),
            0);
  EXPECT_EQ(U, -1.0);
  EXPECT_EQ(U_max, -1.0);
}

// Exponents of (6.41) for an RHS: 1.66/(1 - 1.13 n²) within 1 and 6; past
// n = 0.94 the denominator is negative and the interaction turns linear.
TEST_F(CutCheckPlasticTest, HollowSectionBiaxialExponents) {
  struct Case {
    double n;
    const char *exponents;
  } cases[] = {{0.5, "mit ║ = 2.31,  ╗ = 2.31\n"},
               {0.9, "mit ║ = 6.00,  ╗ = 6.00\n"},
               {0.95, "mit ║ = 1.00,  ╗ = 1.00\n"}};
  for (const Case &c : cases) {
    Restart();
    Profile_Record p = Parametric(PROFILE_TYPE_RHS, 200, 8, 100, 8);
    const double N = -c.n * p.A * 235.0 / kN;
    const Outcome o = Check(&p, {N, 1, 0.5, 0, 0, 0, 0, 0}, stream, 1);
    EXPECT_EQ(o.result, 0);
    EXPECT_TRUE(Has(Text(), c.exponents)) << c.n << "\n" << Text();
  }
}

// Exponents of (6.41) for an I: α = 2, β = 5n but at least 1.
TEST_F(CutCheckPlasticCatalogueTest, IShapeBiaxialExponents) {
  struct Case {
    double n;
    const char *exponents;
  } cases[] = {{0.1, "mit ║ = 2.00,  ╗ = 1.00 = 5╬/.╬rn ‗ 1\n"},
               {0.4, "mit ║ = 2.00,  ╗ = 2.00 = 5╬/.╬rn ‗ 1\n"}};
  for (const Case &c : cases) {
    Restart();
    Profile_Record p = Catalogue(PROFILE_TYPE_H, "HE300B");
    const double N = -c.n * p.A * 235.0 / kN;
    const Outcome o = Check(&p, {N, 50, 20, 0, 0, 0, 0, 0}, stream, 1);
    EXPECT_EQ(o.result, 0);
    EXPECT_TRUE(Has(Text(), c.exponents)) << c.n << "\n" << Text();
  }
}

// |N|/N_Rd = 1.0008 counts as 1 and the bending follows (a flat at n > 1
// has no bending resistance left); 1.2 ends after the normal-force line.
TEST_F(CutCheckPlasticTest, NormalForceUtilisationNearOne) {
  Profile_Record p = Flat_100x10();
  Outcome o = Check(&p, {1.0008 * 235, 1, 0, 0, 0, 0, 0, 0}, stream, 1);
  EXPECT_EQ(o.result, 0);
  EXPECT_EQ(o.U, 1000.0);
  std::string text = Text();
  EXPECT_TRUE(Has(text, "|N╬\\Ed╬r|/N╬\\pl,Rd╬r = 1.000  ¾  1  ")) << text;
  EXPECT_TRUE(Has(text, "M╬\\pl,N,y,Rd╬r = M╬\\pl,y,Rd╬r╬/.╬rf╬\\N,y╬r = 0.00 kNm,  "
                        "f╬\\N,y╬r = 0.000\n"))
      << text;
  EXPECT_TRUE(Has(text, "|M╬\\y,Ed╬r|/M╬\\pl,N,y,Rd╬r = 1000.000  >  1  ")) << text;

  Restart();
  o = Check(&p, {1.2 * 235, 1, 0, 0, 0, 0, 0, 0}, stream, 1);
  EXPECT_NEAR(o.U, 1.2, 1e-9);
  text = Text();
  EXPECT_TRUE(Has(text, "|N╬\\Ed╬r|/N╬\\pl,Rd╬r = 1.200  >  1  ")) << text;
  EXPECT_EQ(text.substr(text.size() - 1), "\n");
  EXPECT_FALSE(Has(text, "Biegung")) << text;
}

// St. Venant torsion of the flat 100 x 10 (W_t = 0.313·100·10² = 3130 mm³,
// b/t = 10) and of a welded RHS 200 x 100 x 8 (W_t = 2·192·92·8 =
// 282624 mm³). Used up by torsion, the shear resistance of a flat or hollow
// section vanishes: the shear check fails with 1000 instead of dividing by 0.
TEST_F(CutCheckPlasticTest, TorsionUsesUpShearResistance) {
  struct Case {
    int type;
    double h, t_w, b, W_t;
  } cases[] = {{PROFILE_TYPE_FLAT, 100, 10, 0, 3130}, {PROFILE_TYPE_RHS, 200, 8, 100, 282624}};
  for (const Case &c : cases) {
    Restart();
    Profile_Record p = Parametric(c.type, c.h, c.t_w, c.b, c.t_w);
    const double T = TAU_RD_S235 * c.W_t / kNm; // τ_t,Ed = τ_Rd
    const Outcome o = Check(&p, {0, 0, 0, 0, 10, T, 0, 0}, stream, 2);
    EXPECT_EQ(o.result, 0);
    EXPECT_EQ(o.U, 1000.0) << c.type;
    const std::string text = Text();
    EXPECT_TRUE(Has(text, "Í╬\\t,Ed╬r/Í╬\\Rd╬r = 1.000  ¾  1  ")) << text;
    EXPECT_TRUE(Has(text, "= 0.000  ê  V╬\\pl,T,z,Rd╬r = V╬\\pl,z,Rd╬r╬/.╬rf╬\\T,z╬r = 0.00 kN\n"))
        << text;
    EXPECT_TRUE(Has(text, "|V╬\\z,Ed╬r|/V╬\\pl,T,z,Rd╬r = 1000.000  >  1  " +
                              std::string(Verdict_Not_Ok())))
        << text;
    EXPECT_FALSE(Has(text, "inf")) << text;
  }
}

// U_T = 1.0005 counts as 1 and the check goes on; 1.2 ends after the
// torsion line.
TEST_F(CutCheckPlasticTest, TorsionUtilisationNearOne) {
  Profile_Record p = Flat_100x10();
  const double T = TAU_RD_S235 * 3130 / kNm;
  Outcome o = Check(&p, {0, 1, 0, 0, 0, 1.0005 * T, 0, 0}, stream, 1);
  std::string text = Text();
  EXPECT_TRUE(Has(text, "Í╬\\t,Ed╬r/Í╬\\Rd╬r = 1.000  ¾  1  ")) << text;
  // ρ = 1 - (1 - 1²)^½ = 1 takes the whole section: M_V,y,Rd = 0.
  EXPECT_TRUE(Has(text, "Abminderungsfaktoren:  ╦╬\\y╬r = ╦╬\\z╬r = 1 - "
                        "(1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = 1.000\n"))
      << text;
  EXPECT_EQ(o.U, 1000.0);

  Restart();
  o = Check(&p, {0, 1, 0, 0, 0, 1.2 * T, 0, 0}, stream, 1);
  EXPECT_NEAR(o.U, 1.2, 1e-6);
  text = Text();
  EXPECT_EQ(text.substr(text.rfind("Nachweis: ")),
            std::string("Nachweis: Í╬\\t,Ed╬r/Í╬\\Rd╬r = 1.200  >  1  ") + Verdict_Not_Ok() +
                "╬r\n");
}

// A tube whose wall fills it (r_m = 0) has no torsion resistance: the
// torsion check fails instead of passing unverified.
TEST_F(CutCheckPlasticTest, VanishedTorsionResistanceFails) {
  Profile_Record p = Parametric(PROFILE_TYPE_TUBE, 20, 20);
  const Outcome o = Check(&p, {0, 0, 0, 0, 0, 1, 0, 0}, stream, 1);
  EXPECT_EQ(o.result, 0);
  EXPECT_EQ(o.U, 1000.0);
  EXPECT_TRUE(Has(Text(), "Nachweis: Í╬\\t,Ed╬r/Í╬\\Rd╬r = 1000.000  >  1  ")) << Text();
}

// A full check of an HE 300 B under N = -800 kN, M_y = 200 kNm, M_z = 40 kNm,
// V_z = 400 kN and T_t = 1 kNm. By hand with the table values: V_pl,z,Rd =
// 643.5 kN, f_T,z = (1 - 0.8·5.95/135.7)^½ = 0.983, ρ_z = (800/632.3 - 1)² =
// 0.070, N_V,Rd = (14910 - 0.070·3510)·235 = 3446 kN, n = 0.232, a = 0.222,
// M_V,y,Rd = 434.7 kNm, f_N,y = 0.768/0.889 = 0.864, β = 5n = 1.16:
// bending (200/375.5)² + (40/204.4)^1.16 = 0.284 + 0.151 = 0.434; the shear
// check governs with U = 400/632.3 = 0.633.
TEST_F(CutCheckPlasticCatalogueTest, FullCheckGoldens) {
  const Forces forces = {-800, 200, 40, 0, 400, 1, 0, 0};
  const char *goldens[] = {"stahl_ec3/cut_plastic_heb300_detail0.oli",
                           "stahl_ec3/cut_plastic_heb300_detail1.oli",
                           "stahl_ec3/cut_plastic_heb300_detail2.oli"};
  for (int detail = 0; detail <= 2; detail++) {
    Restart();
    Profile_Record p = Catalogue(PROFILE_TYPE_H, "HE300B");
    const Outcome o = Check(&p, forces, stream, detail);
    EXPECT_EQ(o.result, 0);
    EXPECT_NEAR(o.U, 0.633, 0.002) << detail;
    EXPECT_NEAR(Value_After(Text(), "╬/╗╬r = "), detail >= 1 ? 0.284 : 0.434, 0.002) << detail;
    // HE 300 B flange: c/t = (150 - 5.5 - 27)/19 = 6.18 against 10ε for class 2.
    EXPECT_NEAR(o.U_ct, 0.618, 0.001) << detail;
    EXPECT_EQ(o.U_max, std::max(o.U, o.U_ct));
    Expect_Golden(Bytes(), goldens[detail]);

    Profile_Record q = Catalogue(PROFILE_TYPE_H, "HE300B");
    const Outcome silent = Check(&q, forces, nullptr, detail);
    EXPECT_EQ(silent.result, o.result);
    EXPECT_EQ(silent.U, o.U);
    EXPECT_EQ(silent.U_max, o.U_max);
    EXPECT_EQ(silent.U_ct, o.U_ct);
  }
}
