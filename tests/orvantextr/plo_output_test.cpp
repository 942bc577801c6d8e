/*
 * Compares the printed block of a plastic limit state byte for byte with the expected list text,
 * and checks strains and stresses at single nodes. Render resets the writer's state and captures
 * one call in a memory stream. The plain tests feed a hand-filled result, while the fixture tests
 * first make the I-section the active plastic section, because the printing call is given no
 * section and takes it from global state. Units change on the way out, for instance from kN/cm² to
 * MN/m² by a factor of 10.
 */
#include "orvantextr/plo_output.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "dwqb_test_util.h"
#include "stahl_ec3/olilist/olitext.h"

namespace {

// CP850 bytes of the list: markup lead, symbols, degree sign and umlaut.
#define MK "\xCE"
// Kept as separate literals because a hex escape swallows every hex digit that follows it; for the
// same reason \xA3 is split from the B after it in the expected texts below.
#define SIGMA "\xCC"
#define TAU "\xD6"
#define EPS "\xBE"
#define PERMILLE "\x89"

// Expected once, ahead of the first text; when no text is due, the stream stays empty without it.
const char Head[] = "\n#SHOWPARA\n0x0\n4\n-1\n";

// Everything the block writes into a memory stream, the paragraph head
// included.
std::string Render(const char *prefix, const DWQB_PLO_Forces *F, const DWQB_PLO_Result *R,
                   const DWQB_PLO_Line_Results *V, int *rc = nullptr) {
  Reset_OLI_Writer_State();
  Install_Zek_Stdio_Table();
  char *buffer = nullptr;
  size_t size = 0;
  FILE *stream = open_memstream(&buffer, &size);
  int r = Print_DWQB_PLO_Result(stream, 0, prefix, F, R, V);
  if (rc) *rc = r;
  // Closing comes before the read: open_memstream guarantees buffer and size only after a flush or
  // close, and the buffer then belongs to the caller, who frees it.
  fclose(stream);
  std::string bytes(buffer, size);
  free(buffer);
  return bytes;
}

// The numbers are the same for every set of flags, so differences between the texts in
// TextsOfTheFlags come from the flags alone; f_sigma fits U as 1 / 0.8 = 1.25.
DWQB_PLO_Result Result(int32_t flags) {
  DWQB_PLO_Result R = {};
  R.flags = flags;
  R.f_tau = 2.5;
  R.f_sigma = 1.25;
  R.f_min = 1.25;
  R.U = 0.8;
  R.plane = {0.0, -1.0, 0.0, 25000.0};
  R.axis_angle = 0.5;
  R.y0 = 1.25;
  R.z0 = -3.5;
  R.B = 20000;
  return R;
}

// The angle is held in radians and printed in degrees: 0.5 x 180 / pi = 28.648.
const char Axis[] = " > Nulllinie der Grenzdehnungen (plast.):  y" MK "\\0" MK "r = 1.25 cm, z" MK
                    "\\0" MK "r = -3.50 cm, \xBA = 28.648 \xF8\n";
// plane.d is per square metre and the text per square centimetre: 25000 / 10000 = 2.500.
const char Twist[] = " > Verdrillungsableitung des Grenzzustands (plast.):  \xCA = 2.500 " PERMILLE
                     "/cm" MK "/2" MK "r\n";
const char Shear[] =
    " > Lastfaktor der Schubspannungen (plast.): f" MK "\\" TAU ",pl" MK "r = 2.500\n";
const char Normal[] =
    " > max. Lastfaktor der Normalspannungen (plast.): f" MK "\\" SIGMA ",pl" MK "r = 1.250\n";

} // namespace

TEST(PloOutputPrint, TextsOfTheFlags) {
  // Without Found the load factors and the utilisation are missing. Of the bits added below,
  // 0x1000 drops the axis and makes the shear factor the maximum one, 0x2000 replaces the shear
  // factor by a note, 0x10000 swaps the twist for the warping imbalance, and 0x20000 adds the
  // missing iteration to the utilisation text.
  const int32_t Ran = 0x10, Found = 0x1000001;
  struct Case {
    const char *what;
    int32_t flags;
    std::string body;
  } cases[] = {
      {"normal and shear stresses", Ran | Found,
       std::string(Axis) + Twist + Shear + Normal +
           " > Ausnutzung:  U" MK "\\" SIGMA ",pl" MK "r = 0.800\n"},
      {"no normal stresses", Ran | Found | 0x1000,
       std::string(Twist) + " > max. Lastfaktor der Schubspannungen (plast.): f" MK "\\" TAU
                            ",pl" MK
                            "r = 2.500\n > Keine Normalspannungen vorhanden.\n > Ausnutzung:  U" MK
                            "\\" SIGMA ",pl" MK "r = 0.800\n"},
      {"no shear stresses", Ran | Found | 0x2000,
       std::string(Axis) + Twist + " > Keine Schubspannungen vorhanden.\n" + Normal +
           " > Ausnutzung:  U" MK "\\" SIGMA ",pl" MK "r = 0.800\n"},
      {"neither", Ran | Found | 0x3000,
       std::string(Twist) + " > Keine Schubspannungen vorhanden.\n" +
           " > Keine Normalspannungen vorhanden.\n > Ausnutzung:  U" MK "\\" SIGMA ",pl" MK
           "r = 0.800\n"},
      {"without warping equilibrium, single step", Ran | Found | 0x30000,
       std::string(Axis) + Shear + Normal +
           " > Verw\x94lbungsungleichgewicht:  \xA3"
           "B = 1.750 kNm" MK "/2" MK "r\n"
           " > Ausnutzung (ohne Verw\x94lbungsgleichgewicht, ohne Iteration der "
           "Schubausnutzung):  U" MK "\\" SIGMA ",pl" MK "r = 0.800\n"},
      {"single step", Ran | Found | 0x20000,
       std::string(Axis) + Twist + Shear + Normal +
           " > Ausnutzung (ohne Iteration der Schubausnutzung):  U" MK "\\" SIGMA ",pl" MK
           "r = 0.800\n"},
      {"no limit state found", Ran, std::string(Axis) + Twist},
      {"analysis did not run", 0, ""},
  };
  DWQB_PLO_Forces F = {};
  F.B = 30000; // kNcm²: imbalance (30000 x 1.25 - 20000) x 0.0001 kNm²
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    DWQB_PLO_Result R = Result(c.flags);
    int rc = 0;
    std::string bytes = Render("> ", &F, &R, nullptr, &rc);
    EXPECT_EQ(1, rc);
    EXPECT_EQ(c.body.empty() ? std::string() : Head + c.body, bytes);
  }
}

TEST(PloOutputPrint, PrefixAndMissingArguments) {
  DWQB_PLO_Result R = Result(0x1000011 | 0x1000);
  R.U = 0.25;
  R.f_tau = 4;
  // Each line starts with a blank of its own and the prefix follows it, so a null prefix leaves
  // just the blank. F can be null here: its B enters the warping imbalance, which these flags do
  // not request.
  std::string bytes = Render(nullptr, nullptr, &R, nullptr);
  EXPECT_EQ(std::string(Head) +
                " Verdrillungsableitung des Grenzzustands (plast.):  \xCA = 2.500 " PERMILLE
                "/cm" MK "/2" MK "r\n"
                " max. Lastfaktor der Schubspannungen (plast.): f" MK "\\" TAU ",pl" MK
                "r = 4.000\n Keine Normalspannungen vorhanden.\n Ausnutzung:  U" MK "\\" SIGMA
                ",pl" MK "r = 0.250\n",
            bytes);
  int rc = -1;
  // rc starts at -1 so that the 0 must come from the call; a missing result writes nothing, not
  // even the paragraph head.
  EXPECT_EQ("", Render("> ", nullptr, nullptr, nullptr, &rc));
  EXPECT_EQ(0, rc);
  EXPECT_EQ(0, Print_DWQB_PLO_Result(nullptr, 0, "", nullptr, &R, nullptr));
}

// The welded I-section of the shared fixture (centre line 29 x 15, web 0.7,
// flanges 1.0) as the plastic section of f_y 23.5 and E 21000 kN/cm².
class PloOutputSection : public ::testing::Test {
protected:
  void SetUp() override {
    saved_mode = DWQB_Model_State.extended_mode;
    Set_DWQB_Extended_Mode(1);
    Build_DWQB_I_Section(29, 15, 0.7, 1.0);
    ASSERT_EQ(0, Calc_DWQB());
    DWQB_Plastic_Material m = {23.5, 21000, 0, 0, 0};
    section = Get_DWQB_Material_Querschnitt(&m);
    ASSERT_NE(nullptr, section);
    ASSERT_EQ(section, Get_DWQB_Plastic_Querschnitt());
    for (int i = 0; i < 5; i++) {
      items[i] = {};
      items[i].id = i + 1;
    }
    // Five entries in use out of seven; ExtremesOfTheMeshAndTheLines fills the last two and raises
    // the count.
    V = {items, 5, 7};
  }
  void TearDown() override { Set_DWQB_Extended_Mode(saved_mode); }
  DWQB_Tri_Node Node(int32_t line, double y, double z) {
    DWQB_Tri_Node n = {};
    n.line_id = line;
    n.y = y, n.z = z;
    return n;
  }
  int32_t saved_mode = 0;
  Querschnitt *section = nullptr;
  DWQB_PLO_Line_Result items[7];
  DWQB_PLO_Line_Results V;
};

TEST_F(PloOutputSection, NodeStrainsAndStresses) {
  DWQB_PLO_Result R = {};
  R.f_tau = 1.5;
  items[2].shear.tau = 2.0; // the web
  double e = 0, s[3] = {0, 0, 0};
  // Bending about y: 0.1 per mille per metre at z = 15 cm, elastic.
  R.plane = {std::acos(-1.0) / 2, 0.0, 0.1, 0.0};
  DWQB_Tri_Node top = Node(1, -7.5, 15);
  const Querschnittsgruppe *flange = Find_DWQB_Plastic_Group(section, 1);
  ASSERT_EQ(1,
            Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&top, section, flange, &R, &V, &e, s));
  EXPECT_NEAR(0.015, e, 1e-12);
  EXPECT_NEAR(21000 * 0.015e-3, s[0], 1e-9);
  EXPECT_EQ(0.0, s[1]);
  EXPECT_NEAR(std::fabs(s[0]), s[2], 1e-12);
  // Yielded web under compression, with the web's shear stress times f_tau.
  R.plane = {0.0, -5.0, 0.0, 0.0};
  DWQB_Tri_Node web = Node(3, 0, 3);
  const Querschnittsgruppe *g = Find_DWQB_Plastic_Group(section, 3);
  ASSERT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&web, section, g, &R, &V, &e, s));
  EXPECT_NEAR(-5.0, e, 1e-12);
  // 5 per mille would be 105 kN/cm² elastically, so f_y limits the stress while the sign of the
  // strain is kept.
  EXPECT_NEAR(-23.5, s[0], 1e-9);
  EXPECT_NEAR(3.0, s[1], 1e-12);
  // The equivalent stress is sqrt(sigma² + 3 tau²) with tau = 2.0 x 1.5 = 3.0: 552.25 + 27 gives
  // about 24.07.
  EXPECT_NEAR(std::sqrt(23.5 * 23.5 + 27), s[2], 1e-9);
  // Without warping equilibrium the twist part d of the plane drops out.
  R.plane.d = 50.0;
  double e_d = 0;
  // Taken with the flag still clear: e_d has to differ from -5, or the check of the flag would
  // also pass at a node where d has no effect.
  Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&top, section, flange, &R, &V, &e_d, nullptr);
  R.flags = 0x10000;
  ASSERT_EQ(1, Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&top, section, flange, &R, &V, &e,
                                                               nullptr));
  EXPECT_NEAR(-5.0, e, 1e-12);
  EXPECT_GT(std::fabs(e_d - e), 1e-6);
  // Missing arguments zero the outputs.
  EXPECT_EQ(0,
            Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&top, section, nullptr, &R, &V, &e, s));
  EXPECT_EQ(0.0, e);
  EXPECT_EQ(0.0, s[0] + s[1] + s[2]);
  EXPECT_EQ(0, Calc_DWQB_OUTLINE_TRIANGULATION_NODE_PLO_Result(&top, section, flange, &R, nullptr,
                                                               &e, s));
}

TEST_F(PloOutputSection, ExtremesOfTheMeshAndTheLines) {
  // Uniform strain -1 per mille: sigma -21 kN/cm² at every node; the web
  // carries tau 5 kN/cm², a weld seam (no mesh nodes) tau 2, and an entry
  // without nodes prints zeros.
  DWQB_PLO_Result R = Result(0x1000011);
  R.plane = {0.0, -1.0, 0.0, 0.0};
  R.f_tau = 1.0;
  items[2].shear.tau = 5.0;
  items[5] = {};
  // Ids 9 and 12 belong to no line of the section. Kind 1 selects the weld text, which prints tau
  // alone.
  items[5].id = 9;
  items[5].kind = 1;
  items[5].shear.tau = 2.0;
  items[6] = {};
  items[6].id = 12;
  V.count = 7;
  std::string bytes = Render("", nullptr, &R, &V);
  // The text shared by the four lines without shear; substr(1) cuts its leading blank where it
  // follows a line number.
  std::string plain =
      " " SIGMA MK "\\min" MK "r = -210.00,  " SIGMA MK "\\max" MK "r = -210.00,  " TAU
      " = 0.00,  " SIGMA MK "\\V,min" MK "r = 210.00,  " SIGMA MK "\\V,max" MK "r = 210.00\n";
  // The web sets the largest equivalent stress: sqrt(21² + 3 x 5²) = 22.716 kN/cm², printed as
  // 227.16. The entry of zeros leaves the section's limits alone, as the largest sigma stays at
  // -210 instead of 0. Line numbers are right-aligned to four places.
  std::string expected =
      std::string(Head) +
      " Nulllinie der Grenzdehnungen (plast.):  y" MK "\\0" MK "r = 1.25 cm, z" MK "\\0" MK
      "r = -3.50 cm, \xBA = 28.648 \xF8\n"
      " Verdrillungsableitung des Grenzzustands (plast.):  \xCA = 0.000 " PERMILLE "/cm" MK "/2" MK
      "r\n"
      " Grenzdehnungen des Querschnitts (plast.):  " EPS MK "\\min" MK "r = -1.00 " PERMILLE
      ", " EPS MK "\\max" MK "r = -1.00 " PERMILLE "\n"
      " Grenznormalspannungen des Querschnitts (plast.):  " SIGMA MK "\\min" MK
      "r = -210.00 MN/m" MK "/2" MK "r, " SIGMA MK "\\max" MK "r = -210.00 MN/m" MK "/2" MK "r\n"
      " Grenzschubspannungen des Querschnitts (plast.):  " TAU MK "\\min" MK "r = 0.00 MN/m" MK
      "/2" MK "r, " TAU MK "\\max" MK "r = 50.00 MN/m" MK "/2" MK "r\n"
      " Grenzvergleichsspannungen des Querschnitts (plast.):  " SIGMA MK "\\V,min" MK
      "r = 210.00 MN/m" MK "/2" MK "r, " SIGMA MK "\\V,max" MK "r = 227.16 MN/m" MK "/2" MK "r\n"
      " Grenzspannungen der Linien des Querschnitts (plast.) in MN/m" MK "/2" MK "r:\n"
      "   1:  " +
      plain.substr(1) + "   2:  " + plain.substr(1) +
      "   3:  " SIGMA MK "\\min" MK "r = -210.00,  " SIGMA MK "\\max" MK "r = -210.00,  " TAU
      " = 50.00,  " SIGMA MK "\\V,min" MK "r = 227.16,  " SIGMA MK "\\V,max" MK "r = 227.16\n"
      "   4:  " +
      plain.substr(1) + "   5:  " + plain.substr(1) +
      "   9:  Schweissnaht:  " TAU " = 20.00\n"
      "  12:  " SIGMA MK "\\min" MK "r = 0.00,  " SIGMA MK "\\max" MK "r = 0.00,  " TAU
      " = 0.00,  " SIGMA MK "\\V,min" MK "r = 0.00,  " SIGMA MK "\\V,max" MK "r = 0.00\n"
      " Lastfaktor der Schubspannungen (plast.): f" MK "\\" TAU ",pl" MK "r = 1.000\n"
      " max. Lastfaktor der Normalspannungen (plast.): f" MK "\\" SIGMA ",pl" MK "r = 1.250\n"
      " Ausnutzung:  U" MK "\\" SIGMA ",pl" MK "r = 0.800\n";
  EXPECT_EQ(expected, bytes);
}
