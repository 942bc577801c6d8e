// Plates: the record family and the shear and tension resistance of a plate
// section with their printed derivations.
#include <cmath>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "material/plate.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"

namespace {

// This run of bytes can stand in front of the first text written into a fresh document. Printed()
// strips it, so the tests compare the printed lines alone.
const char BLOCK_HEAD[] = "\n#SHOWPARA\n0x0\n4\n-1\n";

// The calculation and print functions read process-wide state: Refresh_Mode, EC3_NAD_Version,
// Line_Prefix, the message log and the state of the document writer. The fixture brings all of it
// to a known start before a test and puts the two saved modes back afterwards, so a test body may
// switch EC3_NAD_Version without restoring it. Printed() turns the output of a print call into a
// string, and Plate() builds the record under test.
class PlateTest : public ::testing::Test {
protected:
  void SetUp() override {
    saved_refresh = Refresh_Mode;
    saved_version = EC3_NAD_Version;
    Refresh_Mode = 0;
    EC3_NAD_Version = 0;
    // A prefix left over from another test would lead the printed lines and break the exact
    // comparisons.
    Line_Prefix[0] = '\0';
    ZekClearMessageLog();
    Reset_OLI_Writer_State();
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh;
    EC3_NAD_Version = saved_version;
    ZekClearMessageLog();
    Reset_OLI_Writer_State();
  }
  // Text written into a fresh document, without the block head; the writer
  // begins every line with a blank.
  static std::string Printed(const std::function<void(FILE *)> &write) {
    // Without this reset a second call within one test would go on from the writer state of the
    // previous document, which is already closed.
    Reset_OLI_Writer_State();
    FILE *doc = tmpfile();
    write(doc);
    // The bytes have to be fetched before fclose, because a tmpfile is deleted as soon as it is
    // closed.
    std::string bytes = Stream_Bytes(doc);
    fclose(doc);
    // The head is removed if it is there and not demanded, so a call that prints nothing gives an
    // empty string instead of an error.
    if (bytes.compare(0, strlen(BLOCK_HEAD), BLOCK_HEAD) == 0) bytes.erase(0, strlen(BLOCK_HEAD));
    return Show_Bytes(bytes);
  }
  static Plate_Record Plate(double t, double b, double l) {
    Plate_Record p;
    // The initialisation comes first because it also fills the material part with its default
    // grade; the three dimensions in mm then overwrite what it set.
    Init_Plate_Record(&p);
    p.t = t;
    p.b = b;
    p.l = l;
    return p;
  }
  int saved_refresh = 0;
  int saved_version = 0;
  const std::string dot = Mult_Dot;
};

// f_y 235, f_u 360, t 10, h 200, γM0 1.0, γM2 1.25.
TEST_F(PlateTest, ShearResistanceValues) {
  // A row fixes the rule set, the net height and γM0; the other arguments are the same for the
  // whole table. An h_net equal to the full height of 200 means there are no holes.
  struct Case {
    int newer;
    double h_net, gamma_M0;
    double expected;
  };
  // Gross section: 10·200·235/(√3·1.0) = 271354.6 N. Net section with h_net 150:
  // 10·150·360/(√3·1.25) = 249415.3 N, and the smaller value counts. Under the newer rules the
  // gross value drops to 271354.6/1.27 = 213665.1 N, which is below the net value, so holes no
  // longer change the result.
  const Case cases[] = {
      {0, 200.0, 1.0, 271354.6266}, // no holes: gross section
      {0, 150.0, 1.0, 249415.3163}, // net section is weaker
      {1, 200.0, 1.0, 213665.0603}, // newer rules divide the gross value by 1.27
      {1, 150.0, 1.0, 213665.0603}, {0, 150.0, 0.0, 249415.3163}, // no γM0: net value only
      {0, 200.0, 0.0, 0.0}, // no γM0, net section does not count
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.newer << " " << c.h_net << " " << c.gamma_M0);
    EC3_NAD_Version = c.newer;
    EXPECT_NEAR(Calc_Plate_Shear_Resistance(235, 360, 10, 200, c.h_net, c.gamma_M0, 1.25, nullptr,
                                            2, nullptr),
                c.expected, 1e-3);
  }
  // With both factors zero neither the gross nor the net resistance can be formed, and the result
  // is 0 instead of a division by zero.
  EXPECT_EQ(Calc_Plate_Shear_Resistance(235, 360, 10, 200, 150, 0.0, 0.0, nullptr, 0, nullptr),
            0.0);
}

TEST_F(PlateTest, ShearResistancePrint) {
  // The gross formula is shared by the short line, where it follows V_Rd directly, and the long
  // form, where it belongs to V_pl,Rd.
  const std::string gross =
      " = (A\xCE\\v\xCEr" + dot + "f\xCE\\y\xCEr) / (3\xCE/1/2\xCEr" + dot + "\xC0\xCE\\M0\xCEr)";
  // Detail 1 without holes gives a single line with formula and result. The areas and lengths
  // behind it are left out.
  EXPECT_EQ(Printed([](FILE *d) {
              Calc_Plate_Shear_Resistance(235, 360, 10, 200, 200, 1.0, 1.25, d, 1, "h");
            }),
            Show_Bytes(" Schubtragf\x84higkeit V\xCE\\Rd\xCEr" + gross + " = 271.35 kN\n"));

  // With holes and detail 2 both partial resistances get their own line with area and length, and
  // a third line takes the minimum: min(271.35, 249.42) = 249.42 kN. The last argument "s"
  // replaces h as the symbol for the height, also in the net length.
  const std::string both =
      " V\xCE\\pl,Rd\xCEr" + gross + " = 271.35 kN,  A\xCE\\v\xCEr = s" + dot +
      "t = 20.00 cm\xFD,  s = 200.0 mm\n V\xCE\\u,Rd\xCEr = (A\xCE\\v,net\xCEr" + dot +
      "f\xCE\\u\xCEr) / (3\xCE/1/2\xCEr" + dot +
      "\xC0\xCE\\M2\xCEr) = 249.42 kN,  A\xCE\\v,net\xCEr = s\xCE\\net\xCEr" + dot +
      "t = 15.00 cm\xFD,  s\xCE\\net\xCEr = 150.0 mm\n Schubtragf\x84higkeit V\xCE\\Rd\xCEr = "
      "min(V\xCE\\pl,Rd\xCEr, V\xCE\\u,Rd\xCEr) = 249.42 kN\n";
  EXPECT_EQ(Printed([](FILE *d) {
              Calc_Plate_Shear_Resistance(235, 360, 10, 200, 150, 1.0, 1.25, d, 2, "s");
            }),
            Show_Bytes(both));

  // Newer rules name the factor 1.27; a symbol of two characters falls back to h.
  EC3_NAD_Version = 1;
  // There are no holes here, so even detail 2 stays on one line without the min() form:
  // 271.35/1.27 = 213.67 kN.
  EXPECT_EQ(Printed([](FILE *d) {
              Calc_Plate_Shear_Resistance(235, 360, 10, 200, 200, 1.0, 1.25, d, 2, "ab");
            }),
            Show_Bytes(" Schubtragf\x84higkeit V\xCE\\Rd\xCEr = (A\xCE\\v\xCEr" + dot +
                       "f\xCE\\y\xCEr) / (1.27" + dot + "3\xCE/1/2\xCEr" + dot +
                       "\xC0\xCE\\M0\xCEr) = 213.67 kN,  A\xCE\\v\xCEr = h" + dot +
                       "t = 20.00 cm\xFD,  h = 200.0 mm\n"));
}

TEST_F(PlateTest, TensionResistanceValues) {
  // b 200, t 10, f_y 235, f_u 360, γM0 1.0, γM2 1.25: N_pl,Rd = 470000 N.
  struct Case {
    // net_yield selects the formula of the net section: 0 takes the ultimate strength with k and
    // γM2, 1 takes the yield strength with γM0.
    int newer;
    double b_net, k;
    int net_yield;
    double gamma_M0;
    double expected;
  };
  // Net area 10·160 = 1600 mm². Ultimate: 0.9·1600·360/1.25 = 414720 N, with k = 0.8 it is 368640
  // N and with k = 0.95 it is 437760 N. Net yield: 1600·235/1.0 = 376000 N. All of these lie below
  // the gross 470000 N and therefore govern. Net yield depends on γM0 as well, so a zero γM0
  // leaves nothing to calculate.
  const Case cases[] = {
      {0, 200.0, 0.8, 0, 1.0, 470000.0}, // no holes
      {0, 160.0, 0.8, 0, 1.0, 414720.0}, // 2005 rules: k = 0.9 whatever is passed
      {1, 160.0, 0.8, 0, 1.0, 368640.0}, // newer rules keep k
      {1, 160.0, 0.95, 0, 1.0, 437760.0}, {0, 160.0, 0.9, 1, 1.0, 376000.0}, // net section yields
      {0, 160.0, 0.9, 0, 0.0, 414720.0}, // no γM0: ultimate net value only
      {0, 160.0, 0.9, 1, 0.0, 0.0},      // no γM0 and net yield
      {0, 200.0, 0.9, 0, 0.0, 0.0},      // no γM0, no net section
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.newer << " " << c.b_net << " " << c.k << " " << c.net_yield
                                    << " " << c.gamma_M0);
    EC3_NAD_Version = c.newer;
    EXPECT_NEAR(Calc_Plate_Tension_Resistance(235, 360, 10, 200, c.b_net, c.k, c.net_yield,
                                              c.gamma_M0, 1.25, nullptr, 2),
                c.expected, 1e-6);
  }
}

TEST_F(PlateTest, TensionResistancePrint) {
  // These pieces are put together in different ways below, since the same formula stands alone,
  // after the title or inside a min() line depending on the case.
  const std::string title = " Zugtragf\x84higkeit N\xCE\\t,Rd\xCEr";
  const std::string gross = "N\xCE\\pl,Rd\xCEr = (A" + dot + "f\xCE\\y\xCEr) / \xC0\xCE\\M0\xCEr";
  const std::string area = ",  A = b" + dot + "t = 20.00 cm\xFD,  b = 200.0 mm";
  const std::string net_area = ",  A\xCE\\net\xCEr = b\xCE\\net\xCEr" + dot +
                               "t = 16.00 cm\xFD,  b\xCE\\net\xCEr = 160.0 mm";
  const std::string ultimate =
      "N\xCE\\u,Rd\xCEr = (k" + dot + "A\xCE\\net\xCEr" + dot + "f\xCE\\u\xCEr) / ";
  struct Case {
    double b_net, gamma_M0;
    // detail 0 prints the result alone, 1 adds the formulas and 2 also the values that go into
    // them.
    int net_yield, detail;
    std::string expected;
  };
  // The min() line appears when gross and net resistance both exist and detail is above 0. If just
  // one of them exists, its formula follows the title directly. Without γM0 the factor of the net
  // formula is printed as γMu instead of γM2, though its value is still the 1.25 passed in.
  const Case cases[] = {
      {160, 1.0, 0, 0, title + " = 414.72 kN\n"},
      {160, 1.0, 0, 1,
       " " + gross + " = 470.00 kN\n " + ultimate + "\xC0\xCE\\M2\xCEr = 414.72 kN\n" + title +
           " = min(N\xCE\\pl,Rd\xCEr, N\xCE\\u,Rd\xCEr) = 414.72 kN\n"},
      {160, 1.0, 0, 2,
       " " + gross + " = 470.00 kN" + area + "\n " + ultimate +
           "\xC0\xCE\\M2\xCEr = 414.72 kN,  k = 0.90" + net_area + "\n" + title +
           " = min(N\xCE\\pl,Rd\xCEr, N\xCE\\u,Rd\xCEr) = 414.72 kN\n"},
      {160, 1.0, 1, 2,
       " " + gross + " = 470.00 kN" + area + "\n N\xCE\\net,Rd\xCEr = (A\xCE\\net\xCEr" + dot +
           "f\xCE\\y\xCEr) / \xC0\xCE\\M0\xCEr = 376.00 kN" + net_area + "\n" + title +
           " = min(N\xCE\\pl,Rd\xCEr, N\xCE\\u,Rd\xCEr) = 376.00 kN\n"},
      {200, 1.0, 0, 0, title + " = 470.00 kN\n"},
      {200, 1.0, 0, 1, title + " = " + gross + " = 470.00 kN\n"},
      {200, 1.0, 0, 2, title + " = " + gross + " = 470.00 kN" + area + "\n"},
      {160, 0.0, 0, 1, title + " = " + ultimate + "\xC0\xCE\\Mu\xCEr = 414.72 kN\n"},
      {160, 0.0, 0, 2,
       title + " = " + ultimate + "\xC0\xCE\\Mu\xCEr = 414.72 kN,  k = 0.90" + net_area +
           ",  \xC0\xCE\\Mu\xCEr = 1.25\n"},
      {160, 0.0, 1, 2, ""}, // no resistance, nothing printed
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.b_net << " " << c.gamma_M0 << " " << c.net_yield << " " << c.detail);
    EXPECT_EQ(Printed([&](FILE *d) {
                // The k of 0.7 passed here must not show up: under the older rules the calculation
                // uses 0.9, and the printed k = 0.90 proves that the line shows the value used,
                // not the argument.
                Calc_Plate_Tension_Resistance(235, 360, 10, 200, c.b_net, 0.7, c.net_yield,
                                              c.gamma_M0, 1.25, d, c.detail);
              }),
              Show_Bytes(c.expected));
  }
}

TEST_F(PlateTest, CheckRefusesSmallDimensions) {
  // 0.04 shows as 0.0 with one decimal, which is already below the limit, so no further digits are
  // needed.
  Plate_Record p = Plate(0.04, 200, 300);
  std::string doc =
      Printed([&](FILE *d) { EXPECT_EQ(Check_Plate_Record(&p, d, 1, 0x70, "Kopfplatte: "), 1); });
  // The limit of 0.1 mm as it is, never rounded to "0 mm".
  EXPECT_EQ(doc, Show_Bytes(std::string(" Kopfplatte: Blechdicke t = 0.0 mm < 0.1 mm  ") +
                            Verdict_Not_Ok() + "\n"));
  // With the third argument set to 1 the complaint also goes to the message log, there without the
  // leading blank and the verdict.
  EXPECT_EQ(std::string(ZekGetMessageLog()), "Kopfplatte: Blechdicke t = 0.0 mm < 0.1 mm");

  struct Case {
    double t, b, l;
    // The mask selects what is checked: 0x40 thickness, 0x20 width, 0x10 length. With 0x100 the
    // plate is circular and b is its diameter. The result is 1 when a selected value is refused.
    int mask, result;
    const char *line;
  };
  // 0.0999 would read 0.1, 0.10 and 0.100 with one to three decimals, so four are printed. The
  // last row has only zero dimensions but an empty mask, hence no complaint.
  const Case cases[] = {
      // A value that one decimal would round up to the limit shows the
      // digits that put it below.
      {10, 200, 0.05, 0x70, 1, "Blechl\x84nge l = 0.05 mm < 0.1 mm"},
      {10, 0, 300, 0x70, 1, "Blechbreite b = 0.0 mm < 0.1 mm"},
      {10, 0, 300, 0x50, 0, nullptr}, // width not selected
      {10, 0.09, 0, 0x120, 1, "Blechdurchmesser \x8C = 0.09 mm < 0.1 mm"},
      {10, 0.0999, 0, 0x120, 1, "Blechdurchmesser \x8C = 0.0999 mm < 0.1 mm"},
      {10, 200, 300, 0x70, 0, nullptr},
      {0, 0, 0, 0, 0, nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mask);
    ZekClearMessageLog();
    p = Plate(c.t, c.b, c.l);
    std::string expected = c.line ? std::string(" ") + c.line + "  " + Verdict_Not_Ok() + "\n" : "";
    EXPECT_EQ(Printed([&](FILE *d) {
                EXPECT_EQ(Check_Plate_Record(&p, d, 0, c.mask, nullptr), c.result);
              }),
              Show_Bytes(expected));
    // The third argument is 0 in this table, so a refusal is printed in the document while the log
    // stays empty.
    EXPECT_STREQ(ZekGetMessageLog(), "");
  }
  // A missing record counts as nothing to complain about, not as an error.
  EXPECT_EQ(Check_Plate_Record(nullptr, nullptr, 0, 0x70, nullptr), 0);
}

TEST_F(PlateTest, CircularPlateTakesDiameterAsLength) {
  // The length starts at 0 on purpose: the check has to write the diameter of 120 into it, so it
  // changes the record and is not a pure query.
  Plate_Record p = Plate(10, 120, 0);
  EXPECT_EQ(Check_Plate_Record(&p, nullptr, 0, 0x100 | 0x20, nullptr), 0);
  EXPECT_DOUBLE_EQ(p.l, 120.0);
  p = Plate(10, 120, 0);
  Check_Plate_Record(&p, nullptr, 0, 0x40, nullptr); // no circular bit: length stays
  EXPECT_DOUBLE_EQ(p.l, 0.0);
}

TEST_F(PlateTest, PrintDimensions) {
  const Plate_Record p = Plate(10, 200, 300);
  EXPECT_EQ(Printed([&](FILE *d) { Print_Plate_Record(&p, d, 0x70, 0, "p"); }),
            Show_Bytes(" Dicke t\xCE\\p\xCEr = 10.0 mm,  Breite b\xCE\\p\xCEr = 200.0 mm,  "
                       "L\x84nge l\xCE\\p\xCEr = "
                       "300.0 mm\n"));
  // The circular bit turns the width into a diameter and suppresses the length although 0x10 is
  // set. Without a suffix the index after the symbol stays empty, but its surrounding marks are
  // still printed.
  EXPECT_EQ(Printed([&](FILE *d) { Print_Plate_Record(&p, d, 0x130, 0, nullptr); }),
            Show_Bytes(" Durchmesser \x8C\xCE\\\xCEr = 200.0 mm\n"));
  EXPECT_EQ(Printed([&](FILE *d) { Print_Plate_Record(&p, d, 0, 0, "p"); }), "");
}

TEST_F(PlateTest, CopyAndCompare) {
  Plate_Record a = Plate(10, 200, 300);
  Plate_Record b;
  Copy_Plate_Record(&a, &b);
  EXPECT_DOUBLE_EQ(b.t, 10.0);
  EXPECT_DOUBLE_EQ(b.b, 200.0);
  EXPECT_DOUBLE_EQ(b.l, 300.0);
  EXPECT_EQ(Compare_Plate_Record(&a, &b), 1);
  // Dimensions are compared with a tolerance: a difference of 0.009 mm still counts as equal, 0.02
  // mm does not. The result is 1 for equal, the reverse of strcmp.
  b.l = 300.009;
  EXPECT_EQ(Compare_Plate_Record(&a, &b), 1);
  b.l = 300.02;
  EXPECT_EQ(Compare_Plate_Record(&a, &b), 0);
  b.l = 300.0;
  // The dimensions are equal again, so the difference found here can come from the material alone.
  b.material.grade = a.material.grade + 1;
  EXPECT_EQ(Compare_Plate_Record(&a, &b), 0);
  EXPECT_EQ(Compare_Plate_Record(&a, nullptr), 0);

  // A null source clears the target's dimensions instead of leaving the old ones in place.
  Copy_Plate_Record(nullptr, &b);
  EXPECT_EQ(b.t, 0.0);
  EXPECT_EQ(b.b, 0.0);
  EXPECT_EQ(b.l, 0.0);
  Copy_Plate_Record(&a, nullptr); // ignored
}

TEST_F(PlateTest, BlockRoundTripAndNewerVersion) {
  Temp_Dir dir;
  const std::string path = dir.file("plate.blk");
  Plate_Record written = Plate(12.5, 200, 300);
  FILE *out = fopen(path.c_str(), "w");
  EXPECT_EQ(Write_Plate_Record(out, &written), 0);
  fclose(out);
  const std::string bytes = Read_File_Bytes(path);
  // The block starts with its version 0, then the dimensions t, b and l in this order; the
  // material block follows and is not compared byte by byte here.
  const std::string head = " 0\n 12.500000 200.000000 300.000000\n";
  EXPECT_EQ(bytes.substr(0, head.size()), head);

  FILE *in = fopen(path.c_str(), "r");
  // The target starts with other dimensions, so equality after reading cannot come from its
  // initial values.
  Plate_Record read = Plate(1, 1, 1);
  EXPECT_EQ(Read_Plate_Record(in, &read), 0);
  fclose(in);
  EXPECT_EQ(Compare_Plate_Record(&written, &read), 1);

  // The first two bytes " 0" are replaced by " 1", so the file differs from a valid one in the
  // version alone.
  Write_File_Bytes(path, " 1" + bytes.substr(2));
  in = fopen(path.c_str(), "r");
  EXPECT_EQ(Read_Plate_Record(in, &read), 1);
  fclose(in);
  EXPECT_STREQ(ZekGetMessageLog(),
               "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
               "Bitte aktualisieren Sie das Programm.");

  // The block breaks off after two of the three dimensions and has to be refused although its
  // version is right.
  Write_File_Bytes(path, " 0\n 10 20\n");
  in = fopen(path.c_str(), "r");
  EXPECT_EQ(Read_Plate_Record(in, &read), 1);
  fclose(in);
  EXPECT_EQ(Write_Plate_Record(nullptr, &written), 1);
  EXPECT_EQ(Read_Plate_Record(nullptr, &read), 1);
}

// Every real of the block, those of the material block included, is refused
// when it is not a finite number.
TEST_F(PlateTest, NonFiniteRealsAreRefused) {
  Plate_Record written = Plate(12.5, 200, 300);
  FILE *out = tmpfile();
  ASSERT_EQ(Write_Plate_Record(out, &written), 0);
  const std::vector<std::string> words = Block_Words(Stream_Bytes(out));
  fclose(out);
  // The helper feeds altered copies of the block to the reader passed in and returns how many
  // reals it tried. Checking that number makes a field added to the block visible here.
  const int reals = Expect_Non_Finite_Reals_Refused(
      words,
      [](const std::string &text) {
        FILE *in = Text_Stream(text);
        Plate_Record read = Plate(1, 1, 1);
        const int result = Read_Plate_Record(in, &read);
        fclose(in);
        return result;
      },
      1);
  // t, b, l and the 13 reals of the material block.
  EXPECT_EQ(reals, 16);
  // An index behind the last word changes none of them. This control run shows that the rejoined
  // text is readable, so the refusals above come from the replaced word.
  FILE *in = Text_Stream(With_Word(words, words.size(), ""));
  Plate_Record read = Plate(1, 1, 1);
  EXPECT_EQ(Read_Plate_Record(in, &read), 0);
  fclose(in);
  EXPECT_EQ(Compare_Plate_Record(&written, &read), 1);
}

} // namespace

namespace {

// The material's design values follow the plate thickness; a refused
// material fails the check only when the material is selected.
TEST_F(PlateTest, CheckDerivesMaterialForThickness) {
  Plate_Record p = Plate(50, 200, 300);
  // A tensile strength of 354 below the yield strength of 355 makes the material unacceptable. All
  // three value pairs are set alike, so the outcome does not hang on which one applies to 50 mm.
  p.material.user_defined = 1;
  p.material.fy1 = p.material.fy2 = p.material.fy3 = 355;
  p.material.fu1 = p.material.fu2 = p.material.fu3 = 354;
  EXPECT_EQ(Check_Plate_Record(&p, nullptr, 0, 0x70, nullptr), 0);
  // 0x71 is the mask from above plus the material bit 0x01, which turns the refused material into
  // a failed check.
  EXPECT_EQ(Check_Plate_Record(&p, nullptr, 0, 0x71, nullptr), 1);

  p = Plate(50, 200, 300); // default grade: S235 thick band above 40 mm
  EXPECT_EQ(Check_Plate_Record(&p, nullptr, 0, 0x71, nullptr), 0);
  EXPECT_DOUBLE_EQ(p.material.design_fy, 215.0);
  // The mask selects the thickness alone, yet design_fy must move from 215 back to 235. The
  // derivation runs regardless of the material bit, so a caller that changes t has to run the
  // check again.
  p.t = 20;
  Check_Plate_Record(&p, nullptr, 0, 0x40, nullptr);
  EXPECT_DOUBLE_EQ(p.material.design_fy, 235.0);
}

TEST_F(PlateTest, PrintMaterialAfterDimensions) {
  Plate_Record p = Plate(10, 200, 300);
  // The expected material text comes from its own print function, so this test pins down how the
  // two parts are joined and not the wording of the material.
  const std::string material =
      Printed([&](FILE *d) { Print_Steel_Material_Line(&p.material, d, 0, 0, "p"); });
  // The material follows on the same line after the separator, or on a new
  // line with the values.
  EXPECT_EQ(Printed([&](FILE *d) { Print_Plate_Record(&p, d, 0x41, 0, "p"); }),
            Show_Bytes(" Dicke t\xCE\\p\xCEr = 10.0 mm,  ") + material.substr(1));
  // With the fourth argument set to 1 the separator is dropped and the material starts a new line.
  // The comparison ends after the grade, so the values behind it are not covered.
  const std::string own_line = Show_Bytes(" Dicke t\xCE\\p\xCEr = 10.0 mm\n Stahlg\x81te S235");
  EXPECT_EQ(
      Printed([&](FILE *d) { Print_Plate_Record(&p, d, 0x41, 1, "p"); }).substr(0, own_line.size()),
      own_line);
  // A concrete record follows the dimensions in the same way.
  const std::string concrete = Show_Bytes(" Dicke t\xCE\\p\xCEr = 10.0 mm,  Betong\x81te ");
  // 0x240 combines the thickness with the concrete bit 0x200; again just the start of the line is
  // compared.
  EXPECT_EQ(Printed([&](FILE *d) {
              Print_Plate_Record(&p, d, 0x240, 0, "p");
            }).substr(0, concrete.size()),
            concrete);
}

TEST_F(PlateTest, ThicknessLimitOfTheGradeTables) {
  // A slight excess over 80 mm is treated as 80: the function writes 80.0 back into the record and
  // the grade tables stay in use.
  Plate_Record p = Plate(80.05, 200, 300);
  EXPECT_EQ(Check_Plate_Thickness_Limit(&p, "", 1), 0);
  EXPECT_EQ(p.t, 80.0);
  EXPECT_EQ(p.material.user_defined, 0);

  // 81 mm is too far above the limit to be pulled back. The function keeps the thickness, switches
  // the material to user values and returns 1; the third argument decides whether a message is
  // logged.
  p = Plate(81, 200, 300);
  EXPECT_EQ(Check_Plate_Thickness_Limit(&p, nullptr, 0), 1);
  EXPECT_EQ(p.material.user_defined, 1);
  EXPECT_EQ(p.t, 81.0);
  EXPECT_STREQ(ZekGetMessageLog(), "");
  // The material now has the user's values: no further complaint.
  EXPECT_EQ(Check_Plate_Thickness_Limit(&p, nullptr, 1), 0);

  p = Plate(81, 200, 300);
  EXPECT_EQ(Check_Plate_Thickness_Limit(&p, "Kopfplatte: ", 1), 1);
  EXPECT_STREQ(
      ZekGetMessageLog(),
      "Kopfplatte: Blechdicke t = 81.0 mm > 80 mm -> Vorgabe der Stahlparameter notwendig");
  p = Plate(40, 200, 300);
  EXPECT_EQ(Check_Plate_Thickness_Limit(&p, "", 1), 0);
  EXPECT_EQ(p.t, 40.0);
  EXPECT_EQ(Check_Plate_Thickness_Limit(nullptr, "", 1), 0);
}

// W = 10·100²/6 = 16 666.7 mm³, f_y/(√3·1.0) = 135.68 N/mm²: 2.261 kNm.
TEST_F(PlateTest, TorsionShearLine) {
  // The function returns the moment in Nmm, whereas its line prints kNm.
  const double expected = 10.0 * 100.0 * 100.0 / 6.0 * 235.0 / sqrt(3.0);
  EXPECT_NEAR(Print_Torsion_Shear_Line(235, 10, 100, 1.0, nullptr, 0, nullptr), expected, 1e-6);
  EXPECT_NEAR(expected, 2.2613e6, 1e2);
  // A factor or strength as small as 0.01 is treated as not given, so the result is 0 and not a
  // huge or meaningless moment.
  EXPECT_EQ(Print_Torsion_Shear_Line(235, 10, 100, 0.01, nullptr, 0, nullptr), 0.0);
  EXPECT_EQ(Print_Torsion_Shear_Line(0.01, 10, 100, 1.0, nullptr, 0, nullptr), 0.0);

  std::string brief =
      Printed([](FILE *doc) { Print_Torsion_Shear_Line(235, 10, 100, 1.0, doc, 1, "b"); });
  // Detail 1 gives formula and result without the section modulus, so no "cm" may occur. Detail 2
  // adds it as 16.67 cm³ together with the width, and detail 0 prints nothing.
  EXPECT_NE(brief.find(" = 2.26 kNm"), std::string::npos) << brief;
  EXPECT_EQ(brief.find("cm"), std::string::npos) << brief;
  std::string full =
      Printed([](FILE *doc) { Print_Torsion_Shear_Line(235, 10, 100, 1.0, doc, 2, "b"); });
  EXPECT_NE(full.find("= 16.67 cm"), std::string::npos) << full;
  EXPECT_NE(full.find("b = 100.0 mm"), std::string::npos) << full;
  std::string none =
      Printed([](FILE *doc) { Print_Torsion_Shear_Line(235, 10, 100, 1.0, doc, 0, "b"); });
  EXPECT_EQ(none, "");
}

} // namespace
