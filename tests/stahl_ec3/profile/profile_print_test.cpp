// Printed description of a profile: head lines, dimension lines of the
// short and long forms, making texts, section values and the material line,
// against golden documents (CP850) and hand-computed values.
#include "stahl_ec3/profile/profile_print.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "common/test_util.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"
#include "tests/stahl_ec3/common/profile_fixture.h"

namespace {

// The writer depends on globals that outlive one test: the line prefix, the indent and the
// catalogue state. The fixture clears them before the test and puts them back afterwards, so an
// expected text can be compared from its first character and no test depends on its neighbours.
class ProfilePrintTest : public Oli_Writer_Test {
protected:
  void SetUp() override {
    Oli_Writer_Test::SetUp();
    Set_OLI_Indent(0);
    // This copies the characters of the array, so it has to run before the next line cuts the
    // prefix to an empty string.
    saved_prefix = Line_Prefix;
    Line_Prefix[0] = 0;
    Reset_Profile_Catalogue_State();
  }
  void TearDown() override {
    Oli_Writer_Test::TearDown();
    // The "%s" format takes a percent sign in the saved prefix literally, and the size limit keeps
    // the write inside the array.
    snprintf(Line_Prefix, sizeof Line_Prefix, "%s", saved_prefix.c_str());
    Set_OLI_Indent(0);
    Reset_Profile_Catalogue_State();
  }

  std::string saved_prefix;
};

// Passes one flange size twice, so top and bottom flanges start out equal. A test that needs
// unequal flanges overwrites the lower fields afterwards.
Profile_Record Parametric(int type, double h, double t_w, double b_fo, double t_fo) {
  return Parametric_Profile(type, h, t_w, b_fo, t_fo, b_fo, t_fo);
}

// Builds a 400 mm deep section with a 10 mm web and flanges 15 mm thick. The upper flange stays
// 200 mm wide, so b_fu = 200 gives equal flanges and 250 unequal ones. The welds are set before
// the check, which therefore sees the finished record; its result is not tested here.
Profile_Record Welded_I(double b_fu, double a_o, double a_u) {
  Profile_Record p = Parametric(PROFILE_TYPE_I, 400, 10, 200, 15);
  p.b_fu = b_fu;
  p.rolled = 0;
  p.a_o = a_o;
  p.a_u = a_u;
  Check_Profile_Record(&p, nullptr, 0, "");
  return p;
}

} // namespace

TEST_F(ProfilePrintTest, NullArgumentsWriteNothing) {
  Profile_Record p = Parametric(PROFILE_TYPE_FLAT, 100, 10, 0, 0);
  // All three switches are on, so the empty output is due to the null argument and not to a block
  // that was switched off.
  Print_Profile_Description(nullptr, stream, 1, 1, 1);
  Print_Profile_Description(&p, nullptr, 1, 1, 1);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(ProfilePrintTest, CatalogueHeadWithoutValuesIsOneLine) {
  Scoped_Env data("DATA", TRELIX_ENV_DIR "/DATA");
  Profile_Record p;
  Init_Profile_HE280A(&p);
  // The switches after the stream select, in order, the long form, the section values and the
  // material line. With all three off, a catalogue profile is reduced to its name.
  Print_Profile_Description(&p, stream, 0, 0, 0);
  EXPECT_EQ(Text(), "Profil  HE280A\n");
}

TEST_F(ProfilePrintTest, FlatShortFormContinuesWithMaterialLine) {
  Profile_Record p;
  Init_Profile_Flat_100x10(&p);
  Print_Profile_Description(&p, stream, 0, 0, 1);
  const std::string text = Text();
  // The lead ends in a comma and a blank instead of a line break, because the material text
  // continues the dimension line.
  const std::string lead = "Profilparameter (Flachstahl):\nh = 100.0 mm, t = 10.0 mm, ";
  ASSERT_EQ(text.substr(0, lead.size()), lead) << Show_Bytes(text);
  // The material line follows on the same line: the grade S 235 of the default.
  EXPECT_NE(text.find("235", lead.size()), std::string::npos) << Show_Bytes(text);
  // The search starts at the last blank of the lead, behind the break of the head line. The first
  // break found must be the last character of the text, which proves that exactly one line
  // follows.
  EXPECT_EQ(text.find('\n', lead.size() - 1), text.size() - 1) << Show_Bytes(text);
}

TEST_F(ProfilePrintTest, ImpossibleTypeGivesRedLineWithoutMaterial) {
  Profile_Record p = Parametric(PROFILE_TYPE_NONE, 100, 10, 0, 0);
  // The material switch is on, yet the expected text ends after the red line: an impossible type
  // stops the description early.
  Print_Profile_Description(&p, stream, 1, 0, 1);
  EXPECT_EQ(Text(), std::string("Profilparameter (") + Get_Profile_Type_Name(0) +
                        "):\n╬HProfil nicht möglich " + Verdict_Red_Mark() + "\n");
  // The indent of the block is given back.
  EXPECT_DOUBLE_EQ(Get_OLI_Indent(), 0.0);
}

TEST_F(ProfilePrintTest, ImportedSectionPrintsOnlyTheMaterial) {
  Profile_Record p = Parametric(PROFILE_TYPE_I, 300, 10, 150, 12);
  p.profile_class = PROFILE_CLASS_IMPORTED;
  Print_Profile_Description(&p, stream, 1, 1, 0);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(ProfilePrintTest, RolledIShapeRootRadius) {
  Profile_Record p = Parametric(PROFILE_TYPE_I, 300, 7.1, 150, 10.7);
  p.rolled = 1;
  // Both root radii are equal, so the text gives a single r without an index.
  p.r_o = p.r_u = 15;
  Check_Profile_Record(&p, nullptr, 0, "");
  Print_Profile_Description(&p, stream, 0, 0, 0);
  EXPECT_EQ(Text(), "Profilparameter (I-Profil):\nh = 300.0 mm, t╬\\w╬r = 7.1 mm, b╬\\f╬r = "
                    "150.0 mm, t╬\\f╬r = 10.7 mm, gewalzt mit r = 15.0 mm\n");
  // Without the restart Text() would still hold the short form in front of the long one, and the
  // exact comparison would fail.
  Restart();
  Print_Profile_Description(&p, stream, 1, 0, 0);
  // The long form names the radius twice, once at the end of the flange line and once in the
  // closing line on how the profile is made.
  EXPECT_EQ(Text(), "Profilparameter (I-Profil):\n"
                    "Gesamthöhe h = 300.0 mm, Stegdicke t╬\\w╬r = 7.1 mm\n"
                    "Flanschbreite b╬\\f╬r = 150.0 mm, Flanschdicke t╬\\f╬r = 10.7 mm, gewalzt "
                    "mit r = 15.0 mm\n"
                    "gewalztes Profil, Ausrundungsradius r = 15.0 mm\n");
}

TEST_F(ProfilePrintTest, WeldedIShapeWeldTexts) {
  // Equal flanges: the weld texts start a new line; different flanges
  // continue the dimension line.
  Profile_Record equal = Welded_I(200, 5, 6);
  Print_Profile_Description(&equal, stream, 0, 0, 0);
  EXPECT_EQ(Text(), "Profilparameter (I-Profil):\nh = 400.0 mm, t╬\\w╬r = 10.0 mm, b╬\\f╬r = "
                    "200.0 mm, t╬\\f╬r = 15.0 mm\noben Kehlnaht a╬\\o╬r = 5.0 mm, unten "
                    "Kehlnaht a╬\\u╬r = 6.0 mm\n");
  Restart();
  // Only the lower width changes, 250 against 200. That is enough to print both flanges in full,
  // including the two equal thicknesses.
  Profile_Record unequal = Welded_I(250, 5, 6);
  Print_Profile_Description(&unequal, stream, 1, 0, 0);
  EXPECT_EQ(Text(), "Profilparameter (I-Profil):\n"
                    "Gesamthöhe h = 400.0 mm, Stegdicke t╬\\w╬r = 10.0 mm\n"
                    "Flanschbreite oben b╬\\fo╬r = 200.0 mm, Flanschdicke oben t╬\\fo╬r = 15.0 "
                    "mm\n"
                    "Flanschbreite unten b╬\\fu╬r = 250.0 mm, Flanschdicke unten t╬\\fu╬r = "
                    "15.0 mm, oben Kehlnaht a╬\\o╬r = 5.0 mm, unten Kehlnaht a╬\\u╬r = 6.0 mm\n"
                    "geschweißtes Profil: oben Kehlnaht a╬\\o╬r = 5.0 mm, unten Kehlnaht "
                    "a╬\\u╬r = 6.0 mm\n");
  Restart();
  Profile_Record same = Welded_I(200, 5, 5);
  Print_Profile_Description(&same, stream, 1, 0, 0);
  // Equal throats shrink to one "a" without index. The search covers just the end of the text,
  // since the lines before it match the first section.
  EXPECT_NE(Text().find("Flanschdicke t╬\\f╬r = 15.0 mm\nKehlnaht a = 5.0 mm\n"
                        "geschweißtes Profil, Kehlnahtdicke a = 5.0 mm\n"),
            std::string::npos)
      << Show_Bytes(Bytes());
}

TEST_F(ProfilePrintTest, DimensionLinesOfTheTypes) {
  struct Case {
    Profile_Record p;
    int long_form;
    const char *text; // after the head line
  };
  // For an angle, h and b_fo are the two legs, printed as 120 and 80.
  Profile_Record angle = Parametric(PROFILE_TYPE_ANGLE, 120, 10, 80, 10);
  angle.rolled = 1;
  angle.r_o = 12;
  // For a tube, h is printed as the diameter and t_w as the wall thickness; the flange fields stay
  // zero.
  Profile_Record tube = Parametric(PROFILE_TYPE_TUBE, 168.3, 5, 0, 0);
  tube.hot_formed = 1;
  Profile_Record rhs = Parametric(PROFILE_TYPE_RHS, 200, 6, 100, 6);
  rhs.rolled = 1;
  rhs.r_o = 15;
  rhs.r_2o = 9;
  // Zero is printed as "kaltgefertigt", so the field yields a text in both states.
  rhs.hot_formed = 0;
  Profile_Record channel = Parametric(PROFILE_TYPE_U, 200, 8.5, 75, 11.5);
  channel.rolled = 1;
  channel.r_o = 11.5;
  channel.r_2o = 6;
  // The width of 80 spans both flanges, which share the 4 mm web. One flange is therefore (80 + 4)
  // / 2 = 42 mm, the value expected in brackets.
  Profile_Record z = Parametric(PROFILE_TYPE_Z, 200, 4, 80, 4);
  z.rolled = 0;
  Profile_Record box = Parametric(PROFILE_TYPE_BOX, 600, 10, 400, 20);
  box.overhang_o = 30;
  box.overhang_u = 20;
  Profile_Record trapezoid = Parametric(PROFILE_TYPE_TRAPEZOID, 100, 10, 60, 10);
  // The lower width is the foot of the trapezoid, printed as b = 120, while b_fo = 60 is printed
  // as the flange width.
  trapezoid.b_fu = 120;
  Profile_Record tee = Parametric(PROFILE_TYPE_T, 150, 8, 150, 12);
  tee.rolled = 0;
  // A tee has one flange and one weld, so a_o alone supplies the "a" of the text.
  tee.a_o = 5;
  const Case cases[] = {
      {angle, 1,
       "Schenkellängen l╬\\1╬r = 120.0 mm, l╬\\2╬r = 80.0 mm, Schenkeldicke t = 10.0 mm\n"
       "gewalztes Profil, Ausrundungsradius r = 12.0 mm\n"},
      {angle, 0, "l╬\\1╬r = 120.0 mm, l╬\\2╬r = 80.0 mm, t = 10.0 mm\n"},
      {tube, 0, "d = 168.3 mm, t = 5.0 mm, warmgefertigt\n"},
      {tube, 1, "Durchmesser d = 168.3 mm, Wanddicke t = 5.0 mm, warmgefertigt\n"},
      {rhs, 0,
       "h = 200.0 mm, t╬\\w╬r = 6.0 mm, b = 100.0 mm, t╬\\f╬r = 6.0 mm, gewalzt mit r = 15.0 "
       "mm, r╬\\2╬r = 9.0 mm\nkaltgefertigt\n"},
      {channel, 0,
       "h = 200.0 mm, t╬\\w╬r = 8.5 mm, l = 75.0 mm, t╬\\f╬r = 11.5 mm, gewalzt mit r = 11.5 "
       "mm, r╬\\2╬r = 6.0 mm\n"},
      {channel, 1,
       "Profilhöhe h = 200.0 mm, Stegdicke t╬\\w╬r = 8.5 mm\nSchenkellängen l = 75.0 mm, "
       "Schenkeldicken t╬\\f╬r = 11.5 mm, gewalzt mit r = 11.5 mm, r╬\\2╬r = 6.0 mm\n"
       "gewalztes Profil, Ausrundungsradien r = 11.5 mm, r╬\\2╬r = 6.0 mm\n"},
      {z, 0, "h = 200.0 mm, b = 80.0 mm (b╬\\f╬r = 42.0 mm), t = 4.0 mm, durchgeschweißt\n"},
      {box, 0,
       "h = 600.0 mm, t╬\\w╬r = 10.0 mm (2x), b╬\\f╬r = 400.0 mm\nb╬\\üo╬r = 30.0 mm, t╬\\fo╬r = "
       "20.0 mm, b╬\\üu╬r = 20.0 mm, t╬\\fu╬r = 20.0 mm\n"},
      {box, 1,
       "Gesamthöhe h = 600.0 mm, Stegdicke t╬\\w╬r = 10.0 mm, Flanschbreite b╬\\f╬r = 400.0 mm\n"
       "Flanschdicken t╬\\fo╬r = 20.0 mm, t╬\\fu╬r = 20.0 mm, Überstande b╬\\üo╬r = 30.0 mm, "
       "b╬\\üu╬r = 20.0 mm\n"},
      {trapezoid, 0, "h = 100.0 mm, b╬\\f╬r = 60.0 mm, t = 10.0 mm, b = 120.0 mm\n"},
      {trapezoid, 1,
       "Profilhöhe h = 100.0 mm, Flanschbreite b╬\\f╬r = 60.0 mm, Profildicke t = 10.0 mm, "
       "Fußbreite b = 120.0 mm\n"},
      {tee, 1,
       "Gesamthöhe h = 150.0 mm, Stegdicke t╬\\w╬r = 8.0 mm\nFlanschbreite b╬\\f╬r = 150.0 mm, "
       "Flanschdicke t╬\\f╬r = 12.0 mm, Kehlnaht a = 5.0 mm\n"
       "geschweißtes Profil, Kehlnahtdicke a = 5.0 mm\n"},
  };
  for (const Case &c : cases) {
    // The cases are const and the check takes a pointer it may write through, so each pass works
    // on its own copy.
    Profile_Record p = c.p;
    // A rejected record ends the whole test here, since its printed dimensions would prove
    // nothing.
    ASSERT_EQ(Check_Profile_Record(&p, nullptr, 0, ""), 0) << c.text;
    Restart();
    Print_Profile_Description(&p, stream, c.long_form, 0, 0);
    // The type name is put in at run time, which lets the table hold just the text after the head
    // line.
    const std::string head =
        std::string("Profilparameter (") + Get_Profile_Type_Name(p.type) + "):\n";
    EXPECT_EQ(Text(), head + c.text);
  }
}

TEST_F(ProfilePrintTest, CatalogueProfileGolden) {
  Scoped_Env data("DATA", TRELIX_ENV_DIR "/DATA");
  Temp_Dir exec;
  // Locals are destroyed in reverse order, so the directory outlives the variable that names its
  // path.
  Scoped_Env exec_env("EXEC", exec.path().c_str());
  Profile_Record p;
  Init_Profile_IPE200(&p);
  // This guards the search for 220.6 below: the record has no plastic modulus, so the printed
  // value must have been worked out while printing.
  ASSERT_LT(p.W_pl_y, 1.0); // completed without the plastic moduli
  Print_Profile_Description(&p, stream, 1, 1, 1);
  // There is no restart between the two calls, so the text and the golden document hold the long
  // form followed by the short one.
  Print_Profile_Description(&p, stream, 0, 1, 1);
  const std::string text = Text();
  // IPE 200: A = 28.48 cm², I_y = 1943 cm⁴, W_pl,y = 220.6 cm³, A_vz = 14.00 cm²
  // (EN 1993-1-1 6.2.6(3)a with r = 12), d_w = 200 - 2*8.5 - 2*12 = 159 mm.
  EXPECT_NE(text.find("Querschnittsfläche A = 28.48 cm²"), std::string::npos) << text;
  EXPECT_NE(text.find("I╬\\y╬r = 1943."), std::string::npos) << text;
  EXPECT_NE(text.find("W╬\\pl,y╬r = 220.6"), std::string::npos) << text;
  EXPECT_NE(text.find("A╬\\vz╬r = 14.00 cm²"), std::string::npos) << text;
  EXPECT_NE(text.find("d╬\\w╬r = 159.0 mm"), std::string::npos) << text;
  // I_T of the section tables: 6.98 cm⁴, in both forms.
  for (const char *label : {"Torsionsträgheitsmoment I╬\\T╬r = ", "cm╬/4╬r, I╬\\T╬r = "}) {
    const size_t at = text.find(label);
    // Must stop the test on failure, because the next line uses the position as an offset into the
    // text.
    ASSERT_NE(at, std::string::npos) << label;
    // atof stops at the first character that is not part of the number, so the unit behind it does
    // no harm. The tolerance of 4 % accepts about 6.70 to 7.26.
    EXPECT_NEAR(atof(text.c_str() + at + strlen(label)), 6.98, 0.04 * 6.98) << label;
  }
  // The stored record is left as it was.
  EXPECT_LT(p.W_pl_y, 1.0);
  Expect_Golden(Bytes(), "stahl_ec3/profile_print_ipe200.oli");
}

TEST_F(ProfilePrintTest, AnglePrincipalMoments) {
  Scoped_Env data("DATA", TRELIX_ENV_DIR "/DATA");
  Temp_Dir exec;
  Scoped_Env exec_env("EXEC", exec.path().c_str());
  Profile_Record p;
  Init_Profile_L120x10(&p);
  Print_Profile_Description(&p, stream, 1, 1, 0);
  // L 120 x 10: I_u = 497 cm⁴, I_v = 129 cm⁴ about the axes turned by 45°.
  const std::string text = Text();
  // The search strings end after two digits, so 497 and 129 may vary in the last places; the
  // golden document fixes them exactly.
  EXPECT_NE(text.find("Hauptträgheitsmomente I╬\\┴╬r = 49"), std::string::npos) << text;
  EXPECT_NE(text.find("I╬\\Ë╬r = 12"), std::string::npos) << text;
  EXPECT_NE(text.find("Hauptachsendrehwinkel ║ = "), std::string::npos) << text;
  EXPECT_NE(text.find("Schwerpunktabstand von links oben"), std::string::npos) << text;
  Expect_Golden(Bytes(), "stahl_ec3/profile_print_l120x10.oli");

  // A flat has no rotated axes: no principal moments.
  Restart();
  Profile_Record flat;
  Init_Profile_Flat_100x10(&flat);
  // The switches are the same as for the angle, so the missing moments are due to the profile
  // itself.
  Print_Profile_Description(&flat, stream, 1, 1, 0);
  EXPECT_EQ(Text().find("Hauptträgheitsmomente"), std::string::npos);
}

TEST_F(ProfilePrintTest, ParametricProfileGolden) {
  // Unequal flanges make the section unsymmetric about its horizontal axis, so the area sum needs
  // a separate term for each flange. The web term uses 400 - 2 * 15 = 370.
  Profile_Record p = Welded_I(250, 5, 6);
  Print_Profile_Description(&p, stream, 1, 1, 1);
  Print_Profile_Description(&p, stream, 0, 1, 1);
  // Welded I 400 x 10 with flanges 200 x 15 and 250 x 15:
  // A = 370*10 + 200*15 + 250*15 = 10450 mm².
  EXPECT_NE(Text().find("Querschnittsfläche A = 104.50 cm²"), std::string::npos) << Text();
  EXPECT_NE(Text().find("A = 104.50 cm², I╬\\y╬r = "), std::string::npos) << Text();
  Expect_Golden(Bytes(), "stahl_ec3/profile_print_welded_i.oli");
}
