// Weld record, its file block, its checks, its printed description and the
// design strengths of welds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "connection_fixture.h"
#include "material/plate.h"
#include "material/weld.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

class WeldTest : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_OLI_Writer_State();
    doc = tmpfile();
    ASSERT_NE(doc, nullptr);
    saved_version = EC3_NAD_Version;
    saved_variant = Get_NAD_EC3_Record()->variant;
    saved_quiet = ZekGetQuietMode();
    ZekSetQuietMode(1);
    EC3_Condition_Pending = 0;
    Line_Prefix[0] = '\0';
  }
  void TearDown() override {
    if (doc) fclose(doc);
    EC3_NAD_Version = saved_version;
    Get_NAD_EC3_Record()->variant = saved_variant;
    ZekSetQuietMode(saved_quiet);
    EC3_Condition_Pending = 0;
  }
  // German annex rules on or off.
  void NA_DE(int on) { Get_NAD_EC3_Record()->variant = on; }
  // Text lines of the document (the writer begins each with a blank).
  std::string Text() { return Text_Lines(Stream_Bytes(doc)); }
  // Message-box texts shown since the mark.
  std::string Messages() {
    std::string log = std::string(ZekGetMessageLog()).substr(log_mark);
    return log.compare(0, 4, "\n--\n") == 0 ? log.substr(4) : log;
  }
  void Mark_Messages() { log_mark = strlen(ZekGetMessageLog()); }

  Scoped_Env data{"DATA", TRELIX_ENV_DIR "/DATA"};
  FILE *doc = nullptr;
  int saved_version = 0, saved_variant = 0, saved_quiet = 0;
  size_t log_mark = 0;
};

Weld_Record Fillet(double a) {
  Weld_Record w;
  Init_Weld_Record(&w);
  w.a = a;
  return w;
}

Weld_Record Partial_Butt(double a, double angle) {
  Weld_Record w;
  Init_Weld_Record(&w);
  w.type = WELD_BUTT;
  w.a = a;
  w.opening_angle = angle;
  return w;
}

bool Has(const std::string &text, const std::string &part) {
  return text.find(part) != std::string::npos;
}

// ---- Record family --------------------------------------------------------

TEST_F(WeldTest, InitCopyAndCompare) {
  Weld_Record w;
  memset(&w, 0x5A, sizeof w);
  Init_Weld_Record(&w);
  EXPECT_EQ(w.type, 0);
  EXPECT_EQ(w.a, 0.0);
  EXPECT_EQ(w.opening_angle, 90.0);
  EXPECT_EQ(w.fu_FM, 0.0);
  EXPECT_EQ(w.filler_metal_index, 0);

  Weld_Record source = Fillet(5.0);
  source.type = WELD_PLUG;
  source.d = 20;
  source.l = 30;
  source.fu_FM = 777;
  source.user_filler_strength = 1;
  Weld_Record target;
  Copy_Weld_Record(&source, &target);
  EXPECT_EQ(Compare_Weld_Record(&source, &target), 1);
  EXPECT_EQ(target.l, 30.0);
  Copy_Weld_Record(nullptr, &target);
  EXPECT_EQ(target.type, 0);
  EXPECT_EQ(target.opening_angle, 90.0);
  Init_Weld_Record(nullptr);
  Copy_Weld_Record(&source, nullptr);

  struct {
    double da;
    int32_t index;
    int equal;
  } cases[] = {{0.009, 0, 1}, {-0.009, 0, 1}, {0.02, 0, 0}, {0.0, 1, 0}};
  for (const auto &c : cases) {
    Weld_Record b = source;
    b.a += c.da;
    b.filler_metal_index += c.index;
    EXPECT_EQ(Compare_Weld_Record(&source, &b), c.equal) << c.da << " " << c.index;
  }
  // A missing weld is never equal.
  EXPECT_EQ(Compare_Weld_Record(&source, nullptr), 0);
  EXPECT_EQ(Compare_Weld_Record(nullptr, nullptr), 0);
}

TEST_F(WeldTest, PresetIsACheckedFilletWeld) {
  Weld_Record w;
  memset(&w, 0x11, sizeof w);
  EXPECT_EQ(Init_Weld_Record_Preset(&w), 0);
  EXPECT_EQ(w.type, WELD_FILLET);
  EXPECT_EQ(w.a, 4.0);
  EXPECT_EQ(w.l_w, 130.0);
  EXPECT_EQ(w.full_length, 1);
  EXPECT_EQ(w.opening_angle, 90.0);
  EXPECT_EQ(w.e, 0.0);
  EXPECT_EQ(w.fu_FM, 500.0); // G42 of the table
  EXPECT_EQ(Init_Weld_Record_Preset(nullptr), 0);
}

// ---- File block -------------------------------------------------------------

TEST_F(WeldTest, BlockRoundTripWithExactText) {
  Weld_Record w = Fillet(5.5);
  w.e = 1.25;
  w.l_w = 150;
  w.opening_angle = 75;
  w.full_length = 1;
  w.high_strength_filler = 1;
  w.filler_metal_index = 2;
  w.fu_FM = 770;
  FILE *file = tmpfile();
  ASSERT_EQ(Write_Weld_Record(file, &w), 0);
  EXPECT_EQ(Stream_Bytes(file),
            " 3\n"
            " 0 5.500000 0.000000 0.000000 0 0 75.000000 150.000000 1 1.250000\n"
            " 1 2 0 770.000000\n");
  rewind(file);
  Weld_Record back;
  memset(&back, 0, sizeof back);
  ASSERT_EQ(Read_Weld_Record(file, &back), 0);
  EXPECT_EQ(Compare_Weld_Record(&w, &back), 1);
  fclose(file);
  EXPECT_EQ(Write_Weld_Record(nullptr, &w), 1);
  EXPECT_EQ(Read_Weld_Record(nullptr, &back), 1);
}

TEST_F(WeldTest, OlderBlocksAreBroughtUpToDate) {
  struct {
    const char *text;
    double l_w, e;
    int full_length;
  } cases[] = {
      {" 0\n 2 6.0 1.0 2.0 1 0 0.0\n", 0.0, 0.0, 0},
      {" 1\n 2 6.0 1.0 2.0 1 0 0.0 200.0 1\n", 200.0, 0.0, 1},
      {" 2\n 2 6.0 1.0 2.0 1 0 0.0 200.0 1 3.5\n", 200.0, 3.5, 1},
  };
  for (const auto &c : cases) {
    Temp_Dir dir;
    ASSERT_TRUE(Write_File_Bytes(dir.file("w"), c.text));
    FILE *file = fopen(dir.file("w").c_str(), "r");
    Weld_Record w;
    Init_Weld_Record(&w);
    w.e = 9;
    w.l_w = 9;
    w.full_length = 9;
    w.high_strength_filler = 1;
    w.filler_metal_index = 3;
    w.user_filler_strength = 1;
    w.fu_FM = 812;
    EXPECT_EQ(Read_Weld_Record(file, &w), 0) << c.text;
    fclose(file);
    EXPECT_EQ(w.type, WELD_BUTT);
    EXPECT_EQ(w.a, 6.0);
    EXPECT_EQ(w.d, 1.0);
    EXPECT_EQ(w.l, 2.0);
    EXPECT_EQ(w.full_penetration, 1);
    EXPECT_EQ(w.opening_angle, 0.0);
    EXPECT_EQ(w.l_w, c.l_w) << c.text;
    EXPECT_EQ(w.e, c.e) << c.text;
    EXPECT_EQ(w.full_length, c.full_length) << c.text;
    // Filler fields are not part of the older blocks and stay as they were.
    EXPECT_EQ(w.high_strength_filler, 1);
    EXPECT_EQ(w.filler_metal_index, 3);
    EXPECT_EQ(w.user_filler_strength, 1);
    EXPECT_EQ(w.fu_FM, 812.0);
  }
}

TEST_F(WeldTest, ShortAndNewerBlocksAreRefused) {
  const char *short_blocks[] = {" 3\n 0 4.0 0 0 0 0\n", " 1\n 0 4.0 0 0 0 0 90.0 100.0\n",
                                " 3\n 0 4.0 0 0 0 0 90.0 100.0 1 0.0\n 1 2 0\n", ""};
  for (const char *text : short_blocks) {
    Temp_Dir dir;
    ASSERT_TRUE(Write_File_Bytes(dir.file("w"), text));
    FILE *file = fopen(dir.file("w").c_str(), "r");
    Weld_Record w;
    Init_Weld_Record(&w);
    EXPECT_EQ(Read_Weld_Record(file, &w), 1) << text;
    fclose(file);
  }
  Temp_Dir dir;
  ASSERT_TRUE(
      Write_File_Bytes(dir.file("w"), " 4\n 0 4.0 0 0 0 0 90.0 100.0 1 0.0\n 0 0 0 500.0\n"));
  FILE *file = fopen(dir.file("w").c_str(), "r");
  Weld_Record w = Fillet(7.0);
  Mark_Messages();
  EXPECT_EQ(Read_Weld_Record(file, &w), 1);
  fclose(file);
  EXPECT_EQ(w.a, 7.0);
  EXPECT_EQ(Messages(), "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                        "Bitte aktualisieren Sie das Programm.");
}

// Every real of the block is refused when it is not a finite number.
TEST_F(WeldTest, NonFiniteRealsAreRefused) {
  Weld_Record w = Fillet(5.5);
  FILE *out = tmpfile();
  ASSERT_EQ(Write_Weld_Record(out, &w), 0);
  const std::vector<std::string> words = Block_Words(Stream_Bytes(out));
  fclose(out);
  const int reals = Expect_Non_Finite_Reals_Refused(
      words,
      [](const std::string &text) {
        FILE *in = Text_Stream(text);
        Weld_Record back;
        Init_Weld_Record(&back);
        const int result = Read_Weld_Record(in, &back);
        fclose(in);
        return result;
      },
      1);
  // a, d, l, opening angle, l_w, e and f_u,FM.
  EXPECT_EQ(reals, 7);
}

// ---- Check against the plates ------------------------------------------------

TEST_F(WeldTest, MinimumPlateThicknessByRulesAndSection) {
  struct {
    int version, hollow;
    double t_req;
  } cases[] = {{0, 0, 4.0}, {0, 1, 2.5}, {1, 0, 3.0}, {1, 1, 1.5}};
  NA_DE(0);
  for (const auto &c : cases) {
    EC3_NAD_Version = c.version;
    Weld_Record w = Fillet(0.0); // throat rules off
    EXPECT_EQ(Check_Weld_Record(&w, c.t_req, c.t_req, 0, c.hollow, nullptr, 0, "", 0), 0)
        << c.version << c.hollow;
    EXPECT_EQ(Check_Weld_Record(&w, c.t_req - 0.01, 0.0, 0, c.hollow, nullptr, 0, "", 0), 1)
        << c.version << c.hollow;
    EXPECT_EQ(Check_Weld_Record(&w, 0.0, c.t_req - 0.01, 0, c.hollow, nullptr, 0, "", 0), 1);
  }
  // An exact thickness passes with the less-or-equal sign; a thin plate is an error.
  EC3_NAD_Version = 0;
  Weld_Record w = Fillet(0.0);
  Mark_Messages();
  EXPECT_EQ(Check_Weld_Record(&w, 4.0, 2.0, 0, 0, doc, 1, "P: ", 1), 1);
  EXPECT_EQ(Text(), std::string("P: Blechdicke t╬\\1╬r = 4.0 mm ¾ 4.0 mm  ") + Verdict_Ok_Violet() +
                        "\nP: Blechdicke t╬\\2╬r = 2.0 mm < 4.0 mm  " + Verdict_Not_Ok() + "\n");
  EXPECT_EQ(Messages(), "Blechdicke t2 = 2.0 mm < 4.0 mm");
}

TEST_F(WeldTest, OpeningAngleIsCorrectedSilently) {
  struct {
    int type;
    double angle, t1, t2, expected;
  } cases[] = {
      {WELD_FILLET, 45, 10, 10, 60}, {WELD_FILLET, 150, 10, 10, 120}, {WELD_FILLET, 45, 10, 0, 45},
      {WELD_FILLET, 0, 10, 10, 90},  {WELD_SLOT, 45, 10, 10, 90},     {WELD_PLUG, 0, 0, 0, 90},
      {WELD_BUTT, 30, 10, 10, 30},
  };
  for (const auto &c : cases) {
    Weld_Record w = Fillet(0.0);
    w.type = c.type;
    w.opening_angle = c.angle;
    w.d = 10;
    w.l = 20;
    Check_Weld_Record(&w, c.t1, c.t2, 0, 0, nullptr, 0, "", 0);
    EXPECT_EQ(w.opening_angle, c.expected) << c.type << " " << c.angle;
  }
}

TEST_F(WeldTest, NationalAnnexMinimumThroatForThickPlates) {
  NA_DE(1);
  EC3_NAD_Version = 1;
  Weld_Record w = Fillet(4.0);
  Mark_Messages();
  EXPECT_EQ(Check_Weld_Record(&w, 35.0, 20.0, 0, 0, doc, 1, "", 0), 0);
  EXPECT_EQ(EC3_Condition_Pending, 1);
  EXPECT_EQ(Text(), std::string("NA-DE: Blechdicke t╬\\max╬r ‗ 30 mm: Nahtdicke a = 4.0 mm < "
                                "a╬\\min╬r = 5 mm  ") +
                        Verdict_EC3_Condition() + "\n");
  EXPECT_EQ(Messages(), "NA-DE: Blechdicke tmax ‗ 30 mm: Nahtdicke a = 4.0 mm < amin = 5.00 mm");
}

TEST_F(WeldTest, NationalAnnexRootRuleAndGeneralMinimum) {
  NA_DE(1);
  EC3_NAD_Version = 1;
  // a_min = sqrt(10) - 0.5 = 2.66 passes, the 3 mm minimum does not.
  Weld_Record w = Fillet(2.7);
  EXPECT_EQ(Check_Weld_Record(&w, 10.0, 10.0, 0, 0, doc, 0, "", 0), 0);
  EXPECT_EQ(EC3_Condition_Pending, 1);
  EXPECT_EQ(Text(), std::string("Nahtdicke a = 2.7 mm < a╬\\min╬r = 3 mm  ") +
                        Verdict_EC3_Condition() + "\n");

  // With print-all the satisfied rules appear too, the maximum throat 0.7 t_min as well.
  Reset_OLI_Writer_State();
  fclose(doc);
  doc = tmpfile();
  EC3_Condition_Pending = 0;
  w = Fillet(2.7);
  Check_Weld_Record(&w, 10.0, 10.0, 0, 0, doc, 0, "", 1);
  EXPECT_TRUE(Has(Text(), "NA-DE: Blechdicke t╬\\max╬r ‗ 3 mm: Nahtdicke a = 2.7 mm > "
                          "a╬\\min╬r = t╬\\max╬r╬/1/2╬r - 0.5 = 2.66 mm  " +
                              std::string(Verdict_Ok_Violet())))
      << Show_Bytes(Text());
  EXPECT_TRUE(Has(Text(), "Nahtdicke a = 2.7 mm < a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 7.0 mm "
                          "(Schweißtechnik, s. DIN 18800)  " +
                              std::string(Verdict_Ok_Violet())));

  // a = 2.5 fails the root rule too; a too thick throat is only a note.
  struct {
    double a;
    int pending;
    const char *part;
  } cases[] = {{2.5, 1, "Nahtdicke a = 2.5 mm < amin = 2.66 mm"}, {8.0, 0, nullptr}};
  for (const auto &c : cases) {
    Reset_OLI_Writer_State();
    fclose(doc);
    doc = tmpfile();
    EC3_Condition_Pending = 0;
    Mark_Messages();
    w = Fillet(c.a);
    EXPECT_EQ(Check_Weld_Record(&w, 10.0, 10.0, 0, 0, doc, 1, "", 0), 0);
    EXPECT_EQ(EC3_Condition_Pending, c.pending) << c.a;
    if (c.part) {
      EXPECT_TRUE(Has(Messages(), c.part)) << Messages();
    }
  }
  EXPECT_EQ(Text(), std::string("Nahtdicke a = 8.0 mm > a╬\\max╬r = 0.7╬/.╬rt╬\\min╬r = 7.0 mm "
                                "(Schweißtechnik, s. DIN 18800)  ") +
                        Verdict_Violet_Mark() + "\n");
  EXPECT_EQ(Messages(), "");
}

TEST_F(WeldTest, GeneralMinimumWithoutNationalAnnex) {
  NA_DE(0);
  struct {
    int version, hollow;
    double a, t;
    int pending;
  } cases[] = {
      {0, 0, 2.9, 10, 1},  {0, 0, 3.0, 10, 0},  {1, 0, 8.0, 10, 0}, // no maximum without NA-DE
      {1, 1, 2.0, 2.0, 0},                                          // thin hollow wall: no minimum
      {1, 1, 2.0, 3.0, 1}, {0, 1, 2.0, 2.5, 1},
  };
  for (const auto &c : cases) {
    EC3_NAD_Version = c.version;
    EC3_Condition_Pending = 0;
    Weld_Record w = Fillet(c.a);
    EXPECT_EQ(Check_Weld_Record(&w, c.t, c.t, 0, c.hollow, nullptr, 0, "", 0), 0);
    EXPECT_EQ(EC3_Condition_Pending, c.pending) << c.version << c.hollow << " " << c.a;
  }
}

TEST_F(WeldTest, PartialButtWeldThroatLimits) {
  EC3_NAD_Version = 1;
  struct {
    double a, t1, t2, angle;
    int mode, result;
  } cases[] = {
      {8.0, 20, 20, 0, 0, 0},  {8.1, 20, 20, 0, 0, 1},  // (20 - 0.2*20)/2
      {16.0, 20, 20, 0, 1, 0}, {16.1, 20, 20, 0, 2, 1}, // one side: 20 - 4
      {3.5, 10, 10, 0, 0, 0},  {3.6, 10, 10, 0, 0, 1},  // thin plates keep 3 mm
      {3.6, 20, 10, 90, 0, 1},                          // part 1 not across an angled joint
      {8.0, 0, 0, 0, 0, 0},                             // no plate given: no check
  };
  for (const auto &c : cases) {
    Weld_Record w = Partial_Butt(c.a, c.angle);
    EXPECT_EQ(Check_Weld_Record(&w, c.t1, c.t2, c.mode, 0, nullptr, 0, "", 0), c.result)
        << c.a << " " << c.t1 << " " << c.t2 << " mode " << c.mode;
  }
  Weld_Record w = Partial_Butt(8.1, 0);
  Mark_Messages();
  EXPECT_EQ(Check_Weld_Record(&w, 20, 20, 0, 0, doc, 1, "", 0), 1);
  EXPECT_EQ(Text(), std::string("nicht durchgeschweißt: Nahtdicke a = 8.1 mm > (t-út)/2 = 8.0 mm, "
                                "t = 20.0 mm, út = 4.0 mm  ") +
                        Verdict_Not_Ok() + "\n");
  EXPECT_EQ(Messages(), "nicht durchgeschweißt: Nahtdicke a = 8.1 mm ‗ (t-út)/2 = 8.0 mm, "
                        "t = 20.0 mm, út = 4.0 mm");
  // Fully penetrated: nothing to check.
  w = Partial_Butt(30, 0);
  w.full_penetration = 1;
  EXPECT_EQ(Check_Weld_Record(&w, 1, 1, 0, 0, nullptr, 0, "", 0), 0);
}

TEST_F(WeldTest, SlotAndPlugLengths) {
  Weld_Record w = Fillet(5);
  w.type = WELD_SLOT;
  w.d = 20;
  w.l = 20;
  EXPECT_EQ(Check_Weld_Record(&w, 0, 0, 0, 0, doc, 0, "", 0), 1);
  w.l = 20.1;
  EXPECT_EQ(Check_Weld_Record(&w, 0, 0, 0, 0, nullptr, 0, "", 0), 0);
  w.type = WELD_PLUG;
  w.l = 15;
  EXPECT_EQ(Check_Weld_Record(&w, 0, 0, 0, 0, doc, 0, "", 0), 0);
  EXPECT_EQ(w.l, 20.0);
  EXPECT_EQ(Text(), "Lochlänge l = 20.0 mm ¾ Schlitzdurchmesser d\n"
                    "Lochlänge l = 15.0 mm < Lochdurchmesser d  ê  l = d\n");
}

TEST_F(WeldTest, FillerStrengthRefreshedFromTable) {
  struct {
    int type, index, user;
    double expected;
  } cases[] = {{WELD_FILLET, 3, 0, 940},
               {WELD_BUTT, 1, 0, 530},
               {WELD_FILLET, 4, 0, 1.5},
               {WELD_FILLET, 2, 1, 1.5},
               {WELD_SLOT, 2, 0, 1.5}};
  for (const auto &c : cases) {
    Weld_Record w = Fillet(5);
    w.type = c.type;
    w.d = 10;
    w.l = 30;
    w.filler_metal_index = c.index;
    w.user_filler_strength = c.user;
    w.fu_FM = 1.5;
    Check_Weld_Record(&w, 0, 0, 0, 0, nullptr, 0, "", 0);
    EXPECT_EQ(w.fu_FM, c.expected) << c.type << " " << c.index << " " << c.user;
  }
}

// ---- Effective length --------------------------------------------------------

TEST_F(WeldTest, EffectiveLengthByWeldType) {
  struct {
    int type, full_length;
    double a, l_w, d, l, l_eff;
    const char *line;
  } cases[] = {
      {WELD_FILLET, 0, 5, 100, 0, 0, 90,
       "wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r-2╬/.╬ra = 90.0 mm\n"},
      {WELD_FILLET, 1, 5, 100, 0, 0, 100, "wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = 100.0 mm\n"},
      {WELD_BUTT, 0, 5, 80, 0, 0, 80, "wirksame Nahtlänge l╬\\eff╬r = l╬\\w╬r = 80.0 mm\n"},
      {WELD_SLOT, 0, 5, 0, 20, 50, 60, "wirksame Nahtlänge l╬\\eff╬r = 2╬/.╬r(l-d) = 60.0 mm\n"},
      {WELD_PLUG, 0, 5, 0, 20, 25, 25, "wirksame Nahtlänge l╬\\eff╬r = l = 25.0 mm\n"},
      {WELD_FILLET, 0, 5, 0, 0, 0, 0, ""},
  };
  for (const auto &c : cases) {
    Reset_OLI_Writer_State();
    fclose(doc);
    doc = tmpfile();
    Weld_Record w = Fillet(c.a);
    w.type = c.type;
    w.full_length = c.full_length;
    w.l_w = c.l_w;
    w.d = c.d;
    w.l = c.l;
    EXPECT_DOUBLE_EQ(Calc_Weld_Effective_Length(&w, doc), c.l_eff) << c.type;
    EXPECT_EQ(Text(), c.line);
  }
}

TEST_F(WeldTest, StaticallyNotEffectiveWelds) {
  struct {
    int type, full_penetration;
    double a, l_eff;
    int result;
  } cases[] = {
      {WELD_FILLET, 0, 5, 90, 0}, {WELD_FILLET, 0, 5, 25, 1}, {WELD_FILLET, 0, 7, 40, 1},
      {WELD_BUTT, 0, 5, 25, 1},   {WELD_BUTT, 1, 5, 25, 0},   {WELD_SLOT, 0, 5, 25, 0},
      {WELD_FILLET, 0, 5, 0, 0},
  };
  for (const auto &c : cases)
    EXPECT_EQ(Check_Weld_Effective_Length(c.type, c.full_penetration, c.a, c.l_eff, nullptr, "", 0),
              c.result)
        << c.type << " " << c.a << " " << c.l_eff;
  EXPECT_EQ(Check_Weld_Effective_Length(WELD_FILLET, 0, 5, 25, doc, "", 0), 1);
  EXPECT_EQ(Text(), std::string("wirksame Nahtlänge l╬\\eff╬r = 25.0 mm < 30 mm  ê  statisch "
                                "nicht wirksam ") +
                        Verdict_Violet_Mark() + "\n" +
                        "wirksame Nahtlänge l╬\\eff╬r = 25.0 mm < 6╬/.╬ra = 30.0 mm  ê  statisch "
                        "nicht wirksam " +
                        Verdict_Violet_Mark() + "\n");
}

// ---- Printed description -----------------------------------------------------

TEST_F(WeldTest, PrintedDescriptionOfEveryKind) {
  Weld_Record w = Fillet(5);
  w.e = 2;
  w.l_w = 100;
  w.full_length = 1;
  w.opening_angle = 70;
  w.high_strength_filler = 1;
  w.filler_metal_index = 2;
  w.fu_FM = 770;
  Print_Weld_Record(&w, 0, 0, 1, doc, 1, 0);
  Print_Weld_Record(&w, 2, 0, 1, doc, 0, 3);
  w.user_filler_strength = 1;
  w.fu_FM = 800;
  w.opening_angle = 90;
  Print_Weld_Record(&w, 1, 1, 1, doc, 0, 2);
  Weld_Record butt = Partial_Butt(6, 0);
  butt.l_w = 200;
  Print_Weld_Record(&butt, 1, 0, 0, doc, 0, 2);
  butt.opening_angle = 45;
  Print_Weld_Record(&butt, 0, 0, 0, doc, 0, 0);
  butt.full_penetration = 1;
  butt.opening_angle = 90;
  Print_Weld_Record(&butt, 0, 0, 0, doc, 0, 0);
  Weld_Record slot = Fillet(4);
  slot.type = WELD_SLOT;
  slot.d = 20;
  slot.l = 60;
  Print_Weld_Record(&slot, 0, 0, 0, doc, 0, 0);
  slot.type = WELD_PLUG;
  slot.l = 0;
  Print_Weld_Record(&slot, 0, 0, 0, doc, 0, 0);
  // Short form: throat onwards.
  Print_Weld_Record(&w, 0, 0, 0, doc, 0, 1);
  End_OLI_Text(doc);
  Expect_Golden(Stream_Bytes(doc), "weld_print_kinds.txt");
}

TEST_F(WeldTest, FilteredPrintSkipsOtherKinds) {
  Weld_Record slot = Fillet(4);
  slot.type = WELD_SLOT;
  Weld_Record butt = Partial_Butt(6, 90);
  Print_Weld_Record_Filtered(&slot, 0, 0, 0, doc, 0, 2);
  Print_Weld_Record_Filtered(&slot, 0, 0, 0, doc, 0, 3);
  Print_Weld_Record_Filtered(&butt, 0, 0, 0, doc, 0, 1);
  Print_Weld_Record_Filtered(&butt, 0, 0, 0, nullptr, 0, 0);
  EXPECT_EQ(Text(), "");
  Print_Weld_Record_Filtered(&butt, -1, 0, 0, doc, 0, 2);
  Print_Weld_Record_Filtered(&slot, 0, 0, 0, doc, 0, 0);
  EXPECT_EQ(Text(), "Stumpfnaht (nicht durchgeschweißt), Nahtdicke a = 6.0 mm\n"
                    "Schlitznaht, Schlitzdurchmesser d = 0.0 mm, Nahtdicke a = 4.0 mm\n");
}

// ---- Filler metals and strengths ---------------------------------------------

TEST_F(WeldTest, FillerMetalAccessors) {
  const char *names[] = {"G42", "G46", "G69", "G89"};
  const double fu[] = {500, 530, 770, 940};
  for (int i = 0; i < 4; ++i) {
    EXPECT_STREQ(Get_Filler_Metal_Name(i), names[i]);
    EXPECT_EQ(Get_Filler_Metal_fu(0, i, 1.0), fu[i]);
    EXPECT_EQ(Get_Filler_Metal_fu(1, i, 1.0), 1.0);
  }
  EXPECT_STREQ(Get_Filler_Metal_Name(-1), "");
  EXPECT_STREQ(Get_Filler_Metal_Name(4), "");
  EXPECT_EQ(Get_Filler_Metal_fu(0, 4, 612.0), 612.0);
}

Plate_Record Plate(double fy, double fu, double beta_w, double t) {
  Plate_Record p;
  memset(&p, 0, sizeof p);
  p.material.design_fy = fy;
  p.material.design_fu = fu;
  p.material.fu1 = fu;
  p.material.beta_w = beta_w;
  p.t = t;
  return p;
}

TEST_F(WeldTest, ShearStrengthOfStandardGrades) {
  // f_vw,d = f_u / (sqrt 3 beta_w gamma_M2), gamma_M2 = 1.25.
  struct {
    const char *grade;
    double fy, fu, beta_w, fvw_d;
  } cases[] = {
      {"S235", 235, 360, 0.80, 207.846},
      {"S355", 355, 510, 0.90, 261.732},
      {"S460", 460, 540, 1.00, 249.415},
  };
  NA_DE(0);
  for (const auto &c : cases) {
    Plate_Record p = Plate(c.fy, c.fu, c.beta_w, 20);
    EXPECT_NEAR(Calc_Fillet_Weld_Shear_Strength(&p, &p, 0.0, 1.25, nullptr, 0), c.fvw_d, 0.001)
        << c.grade;
    EXPECT_NEAR(Calc_Fillet_Weld_Strength_Cond1(&p, &p, 0.0, 1.25, nullptr, 0), c.fvw_d * sqrt(3.0),
                0.002)
        << c.grade;
    EXPECT_NEAR(Calc_Butt_Weld_Strength(&p, &p, 0.0, 1.25, nullptr, 0), 0.9 * c.fu / 1.25, 1e-9)
        << c.grade;
  }
}

TEST_F(WeldTest, ComponentStrengthsWithDerivation) {
  NA_DE(0);
  Plate_Record p = Plate(355, 490, 0.9, 20);
  EXPECT_NEAR(Calc_Fillet_Weld_Strength_Cond1(&p, &p, 0, 1.25, doc, 2), 435.56, 0.01);
  EXPECT_NEAR(Calc_Fillet_Weld_Shear_Strength(&p, &p, 0, 1.25, doc, 1), 251.47, 0.01);
  EXPECT_NEAR(Calc_Butt_Weld_Strength(&p, &p, 0, 1.25, doc, 2), 352.8, 1e-9);
  EXPECT_EQ(Calc_Fillet_Weld_Strength_Cond1(&p, &p, 0, 0.009, nullptr, 0), 0.0);
  EXPECT_EQ(Text(),
            "Tragfähigkeit einer Kehlnaht (Bed.1):  f╬\\1w,d╬r = f╬\\u╬r / "
            "(╗╬\\w╬r╬/.╬r└╬\\M2╬r) = 435.6 N/mm²,  f╬\\u╬r = 490.0 N/mm²,  ╗╬\\w╬r = 0.90\n"
            "Scherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r╬/.╬r└╬\\M2╬r) = "
            "251.5 N/mm²\n"
            "Festigkeit einer durchgeschweißten Stumpfnaht:  f╬\\sw,Rd╬r = 0.9╬/.╬rf╬\\u╬r"
            "/└╬\\M2╬r = 352.80 N/mm²,  f╬\\u╬r = 490.0 N/mm²\n");
}

TEST_F(WeldTest, WeakerPlateGoverns) {
  NA_DE(0);
  Plate_Record strong = Plate(355, 510, 0.9, 20);
  Plate_Record weak = Plate(235, 360, 0.8, 20);
  Plate_Record tie = Plate(235, 360, 0.5, 20);
  double weak_value = 360 / (0.8 * 1.25);
  EXPECT_NEAR(Calc_Fillet_Weld_Strength_Cond1(&strong, &weak, 0, 1.25, nullptr, 0), weak_value,
              1e-9);
  EXPECT_NEAR(Calc_Fillet_Weld_Strength_Cond1(&weak, &strong, 0, 1.25, nullptr, 0), weak_value,
              1e-9);
  // A tie goes to plate 1 (its beta_w is used).
  EXPECT_NEAR(Calc_Fillet_Weld_Strength_Cond1(&weak, &tie, 0, 1.25, nullptr, 0), weak_value, 1e-9);
  // A thick plate under the German annex uses its first-band f_u, also to pick
  // the plate: as plate 2 its higher first-band value must not make it govern.
  Plate_Record thick = Plate(355, 470, 0.9, 50);
  thick.material.fu1 = 510;
  Plate_Record other = Plate(355, 490, 0.8, 20);
  NA_DE(1);
  EXPECT_NEAR(Calc_Butt_Weld_Strength(&thick, &other, 0, 1.25, nullptr, 0), 0.9 * 490 / 1.25, 1e-9);
  EXPECT_NEAR(Calc_Butt_Weld_Strength(&other, &thick, 0, 1.25, nullptr, 0), 0.9 * 490 / 1.25, 1e-9);
  NA_DE(0);
  EXPECT_NEAR(Calc_Butt_Weld_Strength(&thick, &other, 0, 1.25, nullptr, 0), 0.9 * 470 / 1.25, 1e-9);
}

TEST_F(WeldTest, NonPositiveCorrelationFactorIsRefused) {
  NA_DE(0);
  for (double beta_w : {0.0, -0.8}) {
    Plate_Record p = Plate(355, 510, beta_w, 20);
    double fvw = Calc_Fillet_Weld_Shear_Strength(&p, &p, 0, 1.25, doc, 1);
    double f1w = Calc_Fillet_Weld_Strength_Cond1(&p, &p, 0, 1.25, nullptr, 0);
    EXPECT_EQ(fvw, 0.0) << beta_w;
    EXPECT_EQ(f1w, 0.0) << beta_w;
    EXPECT_TRUE(std::isfinite(fvw));
  }
  std::string text = Text();
  EXPECT_TRUE(Has(text, "Fehler beim Datencheck Korrelationsbeiwert ╗╬\\w╬r = 0.00 ¾ 0  ê  keine "
                        "Schweißnahtfestigkeit"))
      << Show_Bytes(text);
  EXPECT_TRUE(Has(text, "╗╬\\w╬r = -0.80 ¾ 0"));
  EXPECT_FALSE(Has(text, "Scherfestigkeit:"));
}

TEST_F(WeldTest, MatchedFillerRaisesHighStrengthPlates) {
  NA_DE(0);
  EC3_NAD_Version = 1;
  Plate_Record p = Plate(690, 770, 1.0, 20);
  // f_u = 0.25*770 + 0.75*940 = 897.5, beta_w 1.19 for the filler above 770.
  EXPECT_NEAR(Calc_Fillet_Weld_Strength_Cond1(&p, &p, 940, 1.25, nullptr, 0), 897.5 / (1.19 * 1.25),
              1e-9);
  // A filler equal to the plate, none, or the butt weld: no change.
  EXPECT_NEAR(Calc_Fillet_Weld_Strength_Cond1(&p, &p, 770, 1.25, nullptr, 0), 770 / 1.25, 1e-9);
  EXPECT_NEAR(Calc_Fillet_Weld_Strength_Cond1(&p, &p, 0, 1.25, nullptr, 0), 770 / 1.25, 1e-9);
  EXPECT_NEAR(Calc_Butt_Weld_Strength(&p, &p, 940, 1.25, nullptr, 0), 0.9 * 770 / 1.25, 1e-9);
  // Under the 2005 rules no plate counts as high-strength.
  EC3_NAD_Version = 0;
  EXPECT_NEAR(Calc_Fillet_Weld_Strength_Cond1(&p, &p, 940, 1.25, nullptr, 0), 770 / 1.25, 1e-9);
}

} // namespace
