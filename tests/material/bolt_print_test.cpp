// Printed description of a fastener, against golden documents (CP850) and
// the values that must appear in them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/test_util.h"
#include "material/bolt.h"
#include "material/bolt_resistance.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Prints fasteners into a temporary stream and compares the bytes with expected fragments and
// golden documents. SetUp clears the writer state, saves the globals that shape the text and fills
// one complete M20 10.9 record, which the tests then alter field by field. A test that prints
// several independent documents has to reset the writer and exchange the stream between them.
// TearDown closes the stream and puts the globals back.
class BoltPrintTest : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_OLI_Writer_State();
    Install_Zek_Stdio_Table();
    // Both globals are saved before the assertion below, because TearDown also runs after a fatal
    // failure in SetUp and would otherwise restore values that were never saved.
    saved_version = EC3_NAD_Version;
    saved_prefix = Line_Prefix;
    Line_Prefix[0] = 0;
    stream = tmpfile();
    ASSERT_NE(stream, nullptr);
    // The default fastener: M20 10.9, large key width, preloaded.
    memset(&bolt, 0, sizeof bolt);
    bolt.Kind = BOLT_KIND_BOLT;
    // Index 6 means M20 in the size table and, independently, 10.9 in the class table.
    bolt.Size_Index = 6;
    bolt.Class_Index = 6;
    bolt.Large_Key_Width = 1;
    bolt.Preloaded = 1;
    bolt.f_yb = 900;
    bolt.f_ub = 1000;
    bolt.Elongation = 9;
    bolt.d = 20;
    bolt.Delta_d = 2;
    bolt.A = 314.16;
    bolt.A_s = 244.8;
    bolt.s = 32;
    bolt.e = 35.03;
    bolt.t_p = 4;
    bolt.d_p = 37;
    bolt.t_k = 12.5;
    bolt.t_m = 18;
    bolt.Washers = 1;
    // The matched indices are kept apart from Size_Index and Class_Index. The test with a
    // non-standard size changes Size_Index but leaves Matched_Size on M20, whose 2 mm clearance is
    // then the one compared against.
    bolt.Matched_Class = 6;
    bolt.Matched_Size = 6;
    bolt.f_b_resin = 150;
  }
  void TearDown() override {
    // The stream is null when tmpfile failed, and fclose must not be given a null pointer.
    if (stream) fclose(stream);
    EC3_NAD_Version = saved_version;
    snprintf(Line_Prefix, sizeof Line_Prefix, "%s", saved_prefix.c_str());
  }
  std::string Bytes() { return Stream_Bytes(stream); }
  // Searches what the stream holds, including the output of earlier prints in the same test. An
  // expected text must therefore be unique to the print it is meant for, or the stream must be
  // exchanged first.
  bool Has(const std::string &text) { return Bytes().find(text) != std::string::npos; }

  FILE *stream = nullptr;
  Bolt_Record bolt;
  int saved_version = 0;
  std::string saved_prefix;
};

TEST_F(BoltPrintTest, DefaultBoltShortForm) {
  // The second argument selects the shear plane text: -1 prints none, 0 the shank and 1 the thread
  // in the shear plane.
  Print_Bolt_Record(&bolt, -1, 0, stream, 0);
  EXPECT_TRUE(Has("Schraube: Festigkeitsklasse 10.9, Schraubengröße M20\n")) << Show_Bytes(Bytes());
  // F_p,C* = 0.7 * 900 * 244.8 N = 154.2 kN
  std::string preload = std::string("große Schlüsselweite (HV-Schraube), vorgespannt (zur Info: "
                                    "Regelvorspannkraft F╬\\p,C╬r* = 0.7") +
                        Mult_Dot + "f╬\\yb╬r" + Mult_Dot + "A╬\\s╬r = 154.2 kN)\n";
  EXPECT_TRUE(Has(preload)) << Show_Bytes(Bytes());
  EXPECT_EQ(Bytes().find("Lochspiel"), std::string::npos);
  EXPECT_EQ(Bytes().find("Scherfuge"), std::string::npos);
  Expect_Golden(Bytes(), "bolt_print_default.txt");
}

TEST_F(BoltPrintTest, NewDefaultRecordPrintsTheSameShortForm) {
  Scoped_Env data("DATA", TRELIX_ENV_DIR "/DATA");
  Bolt_Record fresh;
  Set_Bolt_Record_Defaults(&fresh);
  Print_Bolt_Record(&fresh, -1, 0, stream, 0);
  // Shares the golden file with the record filled by hand in SetUp, so a changed default that
  // shows in the short form fails here while the test above still passes. Fields that the short
  // form leaves out, such as the number of washers, are not compared.
  Expect_Golden(Bytes(), "bolt_print_default.txt");
}

TEST_F(BoltPrintTest, ClassOnlyWithShearPlane) {
  // The class-only option drops the kind and the size but keeps the shear plane text.
  Print_Bolt_Record(&bolt, 0, BOLT_PRINT_CLASS_ONLY, stream, 0);
  EXPECT_TRUE(Has("Festigkeitsklasse 10.9Schaft in der Scherfuge\n")) << Show_Bytes(Bytes());
  EXPECT_EQ(Bytes().find("Schraube:"), std::string::npos);
  EXPECT_EQ(Bytes().find("M20"), std::string::npos);
  Expect_Golden(Bytes(), "bolt_print_class_only.txt");
}

TEST_F(BoltPrintTest, FrictionGripWithGivenPreloadAndDimensions) {
  bolt.Friction_Grip = 1;
  // The given preload is in N and is printed in kN. It takes the place of the standard preload, so
  // the printed line becomes a check against 0.7 f_ub A_s, no longer a note based on f_yb.
  bolt.F_pC_Given = 150000;
  bolt.Hole_Type = BOLT_HOLE_OVERSIZE;
  bolt.Hole_Allowance = 4;
  bolt.Washers = 2;
  Print_Bolt_Record(&bolt, 1, BOLT_PRINT_ELONGATION, stream, 2);
  EXPECT_TRUE(Has("char. Zugfestigkeit f╬\\ub╬r = 1000.0 N/mm²\n"));
  EXPECT_TRUE(Has("Bruchdehnung ¥╬\\ub╬r = 9.0 N/mm²\n"));
  // 150 kN against 0.7 * 1000 * 244.8 N = 171.4 kN: admissible.
  std::string preload = std::string("Vorspannkraft je Schraube F╬\\p,C╬r = 150.0 kN  ") +
                        Relation_Sign_LE(150000, 171360.1) + "  zul F╬\\p,C╬r = 0.7" + Mult_Dot +
                        "f╬\\ub╬r" + Mult_Dot + "A╬\\s╬r = 171.4 kN,  f╬\\ub╬r = 1000.0 N/mm²,  " +
                        "A╬\\s╬r = 244.8 mm²  " + Verdict_Ok_Violet() + "\n";
  EXPECT_TRUE(Has(preload)) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("übergroßes Loch (Lochspiel úd╬\\groß╬r = 4.0 mm)\n"));
  // The oversize allowance replaces Delta_d: 20 + 4 = 24 mm, not 20 + 2.
  EXPECT_TRUE(Has("Nennlochspiel úd = 4.0 mm  ê  Lochdurchmesser d╬\\0╬r = 24.0 mm\n"));
  // The area is stored in mm² and printed in cm² here: 244.8 / 100 = 2.448.
  EXPECT_TRUE(Has("Spannungsquerschnittsfläche A╬\\s╬r = 2.448 cm²\n"));
  EXPECT_TRUE(Has("Unterlegscheibe beidseitig\n"));
  EXPECT_TRUE(Has("Gewinde in der Scherfuge\n"));
  Expect_Golden(Bytes(), "bolt_print_friction_grip.txt");

  // A given preload above 0.7 f_ub A_s is refused.
  bolt.F_pC_Given = 180000;
  Print_Bolt_Record(&bolt, -1, 0, stream, 0);
  // The stream still holds the accepted check from the first print. There f_ub and A_s follow the
  // 171.4 kN, while here the verdict comes directly after it, so the older line cannot satisfy
  // this search.
  EXPECT_TRUE(Has(std::string("A╬\\s╬r = 171.4 kN  ") + Verdict_Not_Ok() + "\n"))
      << Show_Bytes(Bytes());
}

TEST_F(BoltPrintTest, StainlessAndNormalKeyWidthOptions) {
  bolt.Class_Index = 8;
  // Without preload the key width line ends after the word itself, and the note on the standard
  // preload disappears with it.
  bolt.Preloaded = 0;
  bolt.f_yb = 450;
  bolt.f_ub = 700;
  Print_Bolt_Record(&bolt, -1, 0, stream, 0);
  EXPECT_TRUE(Has("Festigkeitsklasse 70 (Edelstahl), Schraubengröße M20\n")) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("große Schlüsselweite\n")) << Show_Bytes(Bytes());
  EXPECT_EQ(Bytes().find("zur Info"), std::string::npos);

  // Class 4.6 M12 in a 2 mm clearance hole, normal key width: loosening preload
  // is not offered without the large key width.
  Reset_OLI_Writer_State();
  fclose(stream);
  stream = tmpfile();
  bolt.Class_Index = 0;
  bolt.Size_Index = 4;
  bolt.Large_Key_Width = 0;
  bolt.Clearance_2mm = 1;
  Print_Bolt_Record(&bolt, 0, 0, stream, 0);
  EXPECT_TRUE(Has("Schraube: Festigkeitsklasse 4.6, Schraubengröße M12, 2 mm Lochspiel, normale "
                  "Schlüsselweite\n Schaft in der Scherfuge\n"))
      << Show_Bytes(Bytes());
}

TEST_F(BoltPrintTest, NonStandardSizeAndSlottedHoleNames) {
  bolt.Non_Standard_Size = 1;
  // Index 14 has no row in the size table, so d and Delta_d set below describe the bolt by
  // themselves.
  bolt.Size_Index = 14;
  bolt.d = 21;
  bolt.Delta_d = 3; // more than the 2 mm of the matched M20
  // Every line of the document carries a leading blank.
  Print_Bolt_Record(&bolt, -1, BOLT_PRINT_NO_KEY_WIDTH, stream, 0);
  EXPECT_TRUE(Has("Festigkeitsklasse 10.9, Schraubengröße nicht normiert\n"))
      << Show_Bytes(Bytes());
  EXPECT_TRUE(Has(std::string("normales Lochspiel (Nennlochspiel úd = 3.0 mm > 2.0 mm ") +
                  Verdict_Violet_Mark() + ")\n Abmessungen:\n"))
      << Show_Bytes(Bytes());
  // The newline limits the check to lines that end in this word.
  EXPECT_EQ(Bytes().find("Schlüsselweite\n"), std::string::npos);

  // The slot's name depends on more than the hole type. With the newer annex or with friction grip
  // it says whether the slot is short or long; with neither, the short slot is just called a slot
  // and the long slot across the force gets no name, only its length. The newer column goes into
  // EC3_NAD_Version.
  struct Hole_Case {
    int type, newer, friction;
    const char *text;
  } holes[] = {
      {BOLT_HOLE_LONG_SLOT_ALONG, 1, 0,
       "großes Langloch in Kraftrichtung (Lochlänge d╬\\L╬r = 50.0 mm)\n"},
      {BOLT_HOLE_SHORT_SLOT_ACROSS, 0, 0,
       "Langloch quer zur Kraftrichtung (Lochlänge d╬\\L╬r = 50.0 mm)\n"},
      {BOLT_HOLE_SHORT_SLOT_ALONG, 0, 1,
       "kurzes Langloch in Kraftrichtung (Lochlänge d╬\\L╬r = 50.0 mm)\n"},
      {BOLT_HOLE_LONG_SLOT_ACROSS, 0, 0, "\n  (Lochlänge d╬\\L╬r = 50.0 mm)\n"},
  };
  memset(&bolt.Non_Standard_Size, 0, sizeof bolt.Non_Standard_Size);
  bolt.Size_Index = 6;
  bolt.d = 20;
  // The slot length is the diameter plus the allowance: 20 + 30 = 50 mm.
  bolt.Hole_Allowance = 30;
  for (const Hole_Case &c : holes) {
    // Each case gets its own document, otherwise a text from an earlier case could satisfy the
    // search.
    Reset_OLI_Writer_State();
    fclose(stream);
    stream = tmpfile();
    bolt.Hole_Type = c.type;
    bolt.Friction_Grip = c.friction;
    EC3_NAD_Version = c.newer;
    Print_Bolt_Record(&bolt, -1, BOLT_PRINT_NO_KEY_WIDTH, stream, 0);
    EXPECT_TRUE(Has(c.text)) << c.type << "\n" << Show_Bytes(Bytes());
  }
}

TEST_F(BoltPrintTest, RivetPinAndAnchorBolt) {
  Bolt_Record rivet;
  memset(&rivet, 0, sizeof rivet);
  rivet.Kind = BOLT_KIND_RIVET;
  // Material_Index is read against a different list for each kind: 1 is RSt 38 for this rivet but
  // B500B for the anchor bolt below, and 0 is class 4.8 for the pin.
  rivet.Material_Index = 1;
  rivet.Material.design_fy = 330;
  // The printed strength of a rivet comes from its material. f_ub stays 0 in this record, so
  // reading the bolt field would print 0.0 and not 370.0.
  rivet.Material.design_fu = 370;
  rivet.d0 = 21;
  rivet.Countersunk = 1;
  rivet.t_ks = 3;
  // Shear plane 0 is passed on purpose: a bolt would print the shank text, a rivet must not.
  Print_Bolt_Record(&rivet, 0, 0, stream, 1);
  EXPECT_TRUE(Has("Niet: \n Nietwerkstoff: RSt 38\n Rechenparameter:\n")) << Show_Bytes(Bytes());
  EXPECT_TRUE(Has("char. Zugfestigkeit f╬\\ur╬r = 370.0 N/mm²\n"));
  EXPECT_TRUE(Has("Durchmesser des Nietlochs d╬\\0╬r = 21.0 mm, Senkniet (t╬\\k,s╬r = 3.0 mm)\n"));
  EXPECT_EQ(Bytes().find("Scherfuge"), std::string::npos);
  Expect_Golden(Bytes(), "bolt_print_rivet.txt");

  Reset_OLI_Writer_State();
  fclose(stream);
  stream = tmpfile();
  Bolt_Record pin = rivet;
  pin.Kind = BOLT_KIND_PIN;
  pin.Replaceable = 1;
  pin.Material_Index = 0;
  // A pin has its own diameter field beside the hole d0; d stays 0 here.
  pin.Pin_Diameter = 30;
  pin.d0 = 31;
  Print_Bolt_Record(&pin, 0, 0, stream, 0);
  EXPECT_TRUE(Has("Bolzen, austauschbar: Bolzenwerkstoff: Festigkeitsklasse 4.8\n Durchmesser des "
                  "Bolzens d = 30.0 mm\n Durchmesser des Bolzenlochs d╬\\0╬r = 31.0 mm\n"))
      << Show_Bytes(Bytes());

  Reset_OLI_Writer_State();
  fclose(stream);
  stream = tmpfile();
  // The anchor bolt starts from the fixture's M20 record, so the fields not set below keep their
  // bolt values. Its size still comes from Size_Index 6, while the steel is named through
  // Material_Index and no longer through the strength class.
  bolt.Kind = BOLT_KIND_ANCHOR;
  bolt.Material_Index = 1;
  bolt.Large_Key_Width = 0;
  bolt.Preloaded = 0;
  bolt.Threaded_Hole = 1;
  bolt.Engagement_Length = 400;
  bolt.f_yb = 500;
  bolt.f_ub = 525;
  bolt.Suitability_Tests = 1;
  Print_Bolt_Record(&bolt, 0, 0, stream, 0);
  EXPECT_TRUE(Has("Ankerschraube: Ausführung als Rippenstahl/Gewindestange mit Eignungsprüfungen\n"
                  " Bewehrungsstahl B500B, Schraubengröße M20, Einbindetiefe úe = 400.0 mm\n"
                  " normale Schlüsselweite\n"))
      << Show_Bytes(Bytes());
  Expect_Golden(Bytes(), "bolt_print_anchor.txt");
}

} // namespace
