// Fastener record: tables, defaults, comparison, data-file block, and the
// filling of values with the admissibility checks of the fastener kinds.
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "material/bolt.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"

namespace {

// A named string at namespace scope, because the fixture hands its c_str() to Scoped_Env. The
// pointer then stays valid for as long as the tests run.
const std::string Data_Dir = std::string(TRELIX_ENV_DIR) + "/DATA";
// π/4, so d·d·PI_4 is the area of a circle: 20·20·0.785398 = 314.159 mm² for M20.
const double PI_4 = 0.7853981633974483;

// The derivation reads global switches and writes to two outputs: the document stream and the
// message log. The fixture gives each test its own temporary stream, an empty log and known
// switches, and puts the switches back afterwards. Tests fill a record with Default_Bolt(), change
// single fields, run Calc() and then compare the record, Document() and Messages().
class BoltTest : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_NAD_Module();
    // Both switches are saved before they are set to 0, the 2005 rules without refresh. A test may
    // change EC3_NAD_Version freely, since TearDown writes the saved value back.
    saved_refresh = Refresh_Mode;
    saved_rules = EC3_NAD_Version;
    Refresh_Mode = 0;
    EC3_NAD_Version = 0;
    Line_Prefix[0] = '\0';
    ZekClearMessageLog();
    Reset_OLI_Writer_State();
    doc = tmpfile();
    ASSERT_NE(doc, nullptr);
  }
  void TearDown() override {
    fclose(doc);
    Reset_NAD_Module();
    // Restored after Reset_NAD_Module(), so the saved values are the last ones written.
    Refresh_Mode = saved_refresh;
    EC3_NAD_Version = saved_rules;
    ZekClearMessageLog();
    Reset_OLI_Writer_State();
  }
  // Switches the active EC3 annex record to the German variant. Tests that need it off within a
  // loop must pass 0 themselves, since the setting stays until it is changed again.
  void German_Annex(int on) { Get_NAD_EC3_Record()->variant = on; }
  // A bolt with the defaults, then changed by the test before refilling.
  Bolt_Record Default_Bolt() {
    Bolt_Record r;
    Set_Bolt_Record_Defaults(&r);
    // Whatever setting the defaults may have logged is dropped, so a later exact comparison of
    // Messages() sees just the test's own derivation.
    ZekClearMessageLog();
    return r;
  }
  // Works on the record in place. A second call on the same record therefore starts from the
  // options the first one settled, which several tests use on purpose.
  int Calc(Bolt_Record *r) { return Calc_Bolt_Record_Values(r, doc, 1); }
  std::string Document() { return Stream_Bytes(doc); }
  std::string Messages() { return ZekGetMessageLog(); }
  // The expected form of a refusal in the document: text, one space, the red mark and the line
  // end. Searching for the whole string also proves that the mark belongs to this message.
  std::string Red(const std::string &text) { return text + " " + Verdict_Red_Mark() + "\n"; }
  std::string Violet(const std::string &text) { return text + " " + Verdict_Violet_Mark() + "\n"; }

  FILE *doc = nullptr;
  // As members these exist before SetUp() and until after TearDown(), so the environment also
  // covers the module resets made there.
  Scoped_Env data{"DATA", Data_Dir.c_str()};
  Scoped_Env dram{"DRAM", nullptr};
  int saved_refresh = 0;
  int saved_rules = 0;
};

// ---- Tables, texts, defaults ---------------------------------------------

TEST_F(BoltTest, DefaultIsLargeSeriesM20Class109) {
  // Size index 6 is M20 and class index 6 is 10.9: the same number in two different tables. The
  // defaults are already derived values, for example A = π/4·20² = 314.16 mm².
  Bolt_Record r = Default_Bolt();
  EXPECT_EQ(r.Kind, BOLT_KIND_BOLT);
  EXPECT_EQ(r.Size_Index, 6);
  EXPECT_EQ(r.Class_Index, 6);
  EXPECT_EQ(r.Large_Key_Width, 1);
  EXPECT_DOUBLE_EQ(r.d, 20);
  EXPECT_DOUBLE_EQ(r.Delta_d, 2);
  EXPECT_NEAR(r.A, 314.16, 0.005);
  EXPECT_NEAR(r.A_s, 244.8, 1e-9);
  EXPECT_DOUBLE_EQ(r.s, 32);
  EXPECT_DOUBLE_EQ(r.e, 35.03);
  EXPECT_DOUBLE_EQ(r.t_p, 4);
  EXPECT_DOUBLE_EQ(r.d_p, 37);
  EXPECT_DOUBLE_EQ(r.t_k, 12.5);
  EXPECT_DOUBLE_EQ(r.t_m, 18);
  EXPECT_DOUBLE_EQ(r.f_yb, 900);
  EXPECT_DOUBLE_EQ(r.f_ub, 1000);
  EXPECT_DOUBLE_EQ(r.Elongation, 9);
  EXPECT_DOUBLE_EQ(r.f_b_resin, 150);
  EXPECT_DOUBLE_EQ(r.d_h, 100);
  EXPECT_DOUBLE_EQ(r.t_h, 20);
  EXPECT_EQ(r.Preloaded, 1);
  EXPECT_EQ(r.Washers, 2); // preloaded bolt with a table size
  EXPECT_EQ(r.Matched_Class, 6);
  EXPECT_EQ(r.Matched_Size, 6);
  // A null record must be tolerated: here the call just has to return, and Init_Bolt_Record
  // answers 0.
  Set_Bolt_Record_Defaults(nullptr);
  EXPECT_EQ(Init_Bolt_Record(nullptr), 0);
}

// Derives one bolt per row and compares the whole geometry. Size indices do not follow the
// diameter throughout: 12 is M14 and 13 is M18, placed behind M36 at 11.
TEST_F(BoltTest, SizeTableRowsAndSeries) {
  struct Case {
    int size, large, fitted;
    double d, delta_d, A_s, s, e, t_p, d_p, t_k, t_m;
  };
  const Case cases[] = {
      {4, 0, 0, 12, 1, 84.3, 18, 20.88, 2.5, 24, 7.5, 12.2},
      {4, 1, 0, 12, 1, 84.3, 22, 23.91, 3, 24, 7.5, 10.8},
      {12, 1, 0, 14, 1, 115.4, 24, 26.17, 3, 27, 8.8, 12.8},
      {13, 0, 0, 18, 2, 192.5, 27, 29.56, 3, 34, 11.5, 17.5},
      {9, 1, 0, 27, 3, 459.4, 46, 50.85, 5, 50, 17, 23.8},
      {11, 1, 0, 36, 3, 816.7, 60, 66.44, 6, 66, 22.5, 31},
      {5, 0, 1, 17, 0, 156.7, 24, 26.17, 3, 30, 10, 15.9}, // fitted: d + 1, no clearance
      {2, 1, 0, 8, 1, 36.6, 13, 14.2, 1.6, 16, 5.3, 7.9},  // no large series below M12
  };
  for (const Case &c : cases) {
    Bolt_Record r = Default_Bolt();
    r.Size_Index = c.size;
    r.Large_Key_Width = c.large;
    r.Fitted = c.fitted;
    // Class 4.6 cannot be preloaded, so the washer count stays at 1 even in the rows with the
    // large key width.
    r.Class_Index = 0; // 4.6: not preloaded, one washer
    Calc(&r);
    SCOPED_TRACE(Get_Bolt_Size_Text(c.size));
    EXPECT_DOUBLE_EQ(r.d, c.d);
    EXPECT_DOUBLE_EQ(r.Delta_d, c.delta_d);
    // The shank area follows the derived d, the stress area the thread. The fitted M16 has d = 17
    // mm and A = 226.98 mm², but keeps A_s = 156.7 mm².
    EXPECT_NEAR(r.A, c.d * c.d * PI_4, 1e-9);
    EXPECT_NEAR(r.A_s, c.A_s, 1e-9);
    EXPECT_DOUBLE_EQ(r.s, c.s);
    EXPECT_DOUBLE_EQ(r.e, c.e);
    EXPECT_DOUBLE_EQ(r.t_p, c.t_p);
    EXPECT_DOUBLE_EQ(r.d_p, c.d_p);
    EXPECT_DOUBLE_EQ(r.t_k, c.t_k);
    EXPECT_DOUBLE_EQ(r.t_m, c.t_m);
    EXPECT_EQ(r.Washers, 1);
    EXPECT_EQ(r.Preloaded, 0);
  }
}

// Runs each class once and checks which strengths are taken from the table and which value of the
// record survives.
TEST_F(BoltTest, ClassTableStrengths) {
  struct Case {
    int index;
    const char *text;
    double f_yb, f_ub, elongation;
  };
  const Case cases[] = {
      {0, "4.6", 240, 400, 25},  {1, "4.8", 320, 400, 14}, {2, "5.6", 300, 500, 20},
      {3, "5.8", 400, 500, 10},  {4, "6.8", 480, 600, 8},  {5, "8.8", 640, 800, 12},
      {6, "10.9", 900, 1000, 9}, {7, "50", 210, 500, 7.5}, {8, "70", 450, 700, 7.5},
      {9, "80", 600, 800, 7.5}, // stainless classes keep the record's elongation
  };
  for (const Case &c : cases) {
    Bolt_Record r = Default_Bolt();
    r.Class_Index = c.index;
    r.Size_Index = 4; // M12 is admissible for every class
    // 7.5 occurs nowhere in the elongation column of classes 0 to 6, so the result shows whether
    // the derivation overwrote the entry or left it alone.
    r.Elongation = 7.5;
    Calc(&r);
    EXPECT_STREQ(Get_Bolt_Class_Text(c.index), c.text);
    EXPECT_DOUBLE_EQ(r.f_yb, c.f_yb) << c.text;
    EXPECT_DOUBLE_EQ(r.f_ub, c.f_ub) << c.text;
    EXPECT_DOUBLE_EQ(r.Elongation, c.elongation) << c.text;
    EXPECT_EQ(r.Matched_Class, c.index);
  }
  // The valid class indices are 0 to 9. One step outside at either end gives an empty text, not a
  // null pointer.
  EXPECT_STREQ(Get_Bolt_Class_Text(-1), "");
  EXPECT_STREQ(Get_Bolt_Class_Text(10), "");
}

TEST_F(BoltTest, ShortTextsAndDiameter) {
  EXPECT_STREQ(Get_Bolt_Size_Text(0), "M5");
  EXPECT_STREQ(Get_Bolt_Size_Text(11), "M36");
  EXPECT_STREQ(Get_Bolt_Size_Text(12), "M14");
  EXPECT_STREQ(Get_Bolt_Size_Text(13), "M18");
  EXPECT_STREQ(Get_Bolt_Size_Text(14), "");
  EXPECT_STREQ(Get_Bolt_Size_Text(-1), "");
  EXPECT_STREQ(Get_Rivet_Material_Name(0), "USt 36");
  EXPECT_STREQ(Get_Rivet_Material_Name(1), "RSt 38");
  EXPECT_STREQ(Get_Pin_Material_Name(0), "Festigkeitsklasse 4.8");
  EXPECT_STREQ(Get_Pin_Material_Name(1), "S235J2 + C450        ");
  // The name is padded with blanks to 21 characters, 13 of text and 8 of padding. Trimming it
  // would change the returned text.
  EXPECT_EQ(strlen(Get_Pin_Material_Name(1)), 21u);
  EXPECT_STREQ(Get_Anchor_Steel_Name(0), "B500A");
  EXPECT_STREQ(Get_Anchor_Steel_Name(1), "B500B");
  EXPECT_STREQ(Get_Anchor_Steel_Name(2), "");
  EXPECT_STREQ(Get_Rivet_Material_Name(-1), "");
  // The last argument is the fitted flag, which adds 1 mm: index 12 is M14, so 14 + 1 = 15 mm.
  EXPECT_DOUBLE_EQ(Get_Bolt_Diameter(12, 0, 1), 15);
  EXPECT_DOUBLE_EQ(Get_Bolt_Diameter(6, 0, 0), 20);
  // Index 14 lies behind the table. The diameter passed in comes back unchanged, without the 1 mm
  // for fitted bolts.
  EXPECT_DOUBLE_EQ(Get_Bolt_Diameter(14, 17.5, 1), 17.5);
}

// ---- Copy and compare ----------------------------------------------------

TEST_F(BoltTest, CopyAndCompareWithinTolerance) {
  // Comparison returns 1 for equal. It allows a small difference in reals and leaves out some
  // fields, so it is no substitute for comparing the written bytes.
  Bolt_Record a = Default_Bolt();
  a.Kind = BOLT_KIND_ANCHOR;
  a.t_h = 12.5;
  Bolt_Record b;
  Init_Bolt_Record(&b);
  ASSERT_EQ(Copy_Bolt_Record(&a, &b), 1);
  EXPECT_EQ(memcmp(&a.Material, &b.Material, sizeof(a.Material)), 0);
  EXPECT_DOUBLE_EQ(b.t_h, 12.5);
  EXPECT_EQ(Compare_Bolt_Record(&a, &b), 1);

  // 0.009 mm still counts as equal, while the 0.02 mm set further down does not.
  b.d = a.d + 0.009;
  b.Washers = 1; // not compared
  b.Suitability_Tests = 1;
  b.Preloaded = 0;
  // Four ignored fields differ at once here. The result stays 1 only if none of them takes part in
  // the comparison.
  b.Matched_Size = 3;
  EXPECT_EQ(Compare_Bolt_Record(&a, &b), 1);
  b.d = a.d + 0.02;
  EXPECT_EQ(Compare_Bolt_Record(&a, &b), 0);
  // Each difference is taken back before the next one is made, so every 0 below has exactly one
  // cause.
  b.d = a.d;
  b.Anchor_Plate = 1;
  EXPECT_EQ(Compare_Bolt_Record(&a, &b), 0);
  b.Anchor_Plate = 0;
  b.F_pC_Given = 50;
  EXPECT_EQ(Compare_Bolt_Record(&a, &b), 0);

  EXPECT_EQ(Copy_Bolt_Record(nullptr, &b), 0);
  EXPECT_EQ(Copy_Bolt_Record(&a, nullptr), 0);
  EXPECT_EQ(Compare_Bolt_Record(&a, nullptr), 0);
}

// ---- Data-file block -----------------------------------------------------

class BoltBlock : public BoltTest {
protected:
  // Returns the exact bytes the writer produces for a record, so that tests can compare layouts
  // and check that a block is written again unchanged.
  std::string Written(const Bolt_Record &r) {
    FILE *f = tmpfile();
    EXPECT_EQ(Write_Bolt_Record(f, &r), 0);
    std::string bytes = Stream_Bytes(f);
    fclose(f);
    return bytes;
  }
  // The steel material block alone, as it sits inside a bolt block. Tests place it behind
  // hand-written bolt lines of older versions.
  std::string Material_Block(const Bolt_Record &r) {
    FILE *f = tmpfile();
    EXPECT_EQ(Write_Steel_Material_Record(f, &r.Material), 0);
    std::string bytes = Stream_Bytes(f);
    fclose(f);
    return bytes;
  }
  // Reads a block into the caller's record and returns the reader's result. The record is not
  // initialised here: fields that the block's version lacks show whatever the reader keeps or
  // resets.
  int Read(const std::string &bytes, Bolt_Record *r) {
    FILE *f = tmpfile();
    fwrite(bytes.data(), 1, bytes.size(), f);
    // C requires repositioning between writing and reading on the same stream, and the reader has
    // to start at the version number.
    rewind(f);
    int result = Read_Bolt_Record(f, r);
    fclose(f);
    return result;
  }
  // The 28 leading items: kind ... material index.
  std::string Leading_Items(int size_index) {
    // Only the eighth item, the size index, varies. The others describe an anchor bolt (kind 4) of
    // class index 2 with f_yb 300, f_ub 500 and material index 1. The leading blank lets the text
    // follow a version line directly.
    char line[400];
    snprintf(line, sizeof(line),
             " 4 2 0 0 0.0 0 0 %d 0 0 300.0 500.0 20.0 2.0 0.0 314.16 244.8 30.0 32.95 3.0 37.0 "
             "12.5 19.0 150.0 0.0 0.0 0 1",
             size_index);
    return line;
  }
};

// Fixes the layout of version 9: version line, bolt line, material block, anchor-plate line. Most
// fields get values that differ from the defaults, so swapped or lost items show up in the text or
// after reading back.
TEST_F(BoltBlock, WriteLayoutAndRoundTrip) {
  Bolt_Record r = Default_Bolt();
  r.Kind = BOLT_KIND_ANCHOR;
  r.Hole_Allowance = 1.5;
  r.t_ks = 2.25;
  r.t_ms = 3.5;
  r.d_m = 31;
  r.Engagement_Length = 45;
  r.Anchor_Plate = 1;
  r.Suitability_Tests = 1;
  r.d_h = 55;
  r.t_h = 12;
  r.Material_Index = 1;
  r.F_pC_Given = 120000;
  r.Clearance_2mm = 1;
  const std::string bytes = Written(r);
  const std::string head =
      " 9\n 4 6 0 0 2.250000 1 0 6 0 0 900.000000 1000.000000 20.000000 2.000000 0.000000 "
      "314.159265 244.800000 32.000000 35.030000 4.000000 37.000000 12.500000 18.000000 "
      "150.000000 1.500000 0.000000 0 1 0 3.500000 31.000000 9.000000 120000.000000 2 0 "
      "45.000000 1\n";
  // Just the head and the tail are compared here; the material block between them has its own
  // writer.
  EXPECT_EQ(bytes.substr(0, head.size()), head);
  const std::string tail = " 1 55.000000 12.000000 1\n";
  // Stops the test if the block is too short. Otherwise the unsigned subtraction in the next line
  // would wrap around and substr would throw.
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);

  Bolt_Record back;
  Init_Bolt_Record(&back);
  ASSERT_EQ(Read(bytes, &back), 0);
  EXPECT_EQ(Compare_Bolt_Record(&r, &back), 1);
  // Compare_Bolt_Record ignores this field and the washers, so both need a check of their own.
  EXPECT_EQ(back.Suitability_Tests, 1);
  EXPECT_EQ(back.Washers, 2);
  // Writing the read record again must give identical bytes, which also covers stored fields that
  // the comparison skips.
  EXPECT_EQ(Written(back), bytes);
}

TEST_F(BoltBlock, OlderVersions) {
  Bolt_Record base = Default_Bolt();
  const std::string material = Material_Block(base);

  // Version 0 counted sizes from M12 and carries none of the later fields.
  Bolt_Record r = Default_Bolt();
  // Values unlike the defaults are put in before reading. Afterwards they show which fields an old
  // block leaves untouched and which the reader sets itself.
  r.Countersunk = 1;
  r.Elongation = 33;
  r.Washers = 7;
  r.Anchor_Plate = 1;
  r.d_h = 60;
  r.t_h = 8;
  r.Suitability_Tests = 1;
  ASSERT_EQ(Read(" 0\n" + Leading_Items(2) + "\n" + material, &r), 0);
  // The stored index 2 counted from M12, which is index 4 in the present table: 2 + 4 = 6, M20.
  EXPECT_EQ(r.Size_Index, 6);
  EXPECT_EQ(r.Kind, BOLT_KIND_ANCHOR);
  EXPECT_EQ(r.Class_Index, 2);
  EXPECT_EQ(r.Material_Index, 1);
  EXPECT_DOUBLE_EQ(r.f_yb, 300);
  EXPECT_EQ(r.Countersunk, 1); // kept
  EXPECT_DOUBLE_EQ(r.Elongation, 33);
  EXPECT_EQ(r.Washers, 7);
  // Unlike the fields above, the anchor data is not kept. The reader replaces 1, 60 and 8 by no
  // plate, 100 mm and 20 mm, so an old file cannot inherit a plate from the record it is read
  // into.
  EXPECT_EQ(r.Anchor_Plate, 0);
  EXPECT_DOUBLE_EQ(r.d_h, 100);
  EXPECT_DOUBLE_EQ(r.t_h, 20);
  EXPECT_EQ(r.Suitability_Tests, 0);

  // Version 7: everything up to the 2 mm clearance, no anchor plate data.
  r = Default_Bolt();
  r.Anchor_Plate = 1;
  r.d_h = 60;
  // Nine items follow the leading 28: countersink, t_ms, d_m, elongation, given preload, washers,
  // threaded hole, engagement length and 2 mm clearance.
  ASSERT_EQ(Read(" 7\n" + Leading_Items(6) + " 1 2.5 30.0 14.0 0.0 1 1 50.0 1\n" + material, &r),
            0);
  // No shift by four here: in version 7 the index already counts in the present table.
  EXPECT_EQ(r.Size_Index, 6);
  EXPECT_EQ(r.Countersunk, 1);
  EXPECT_DOUBLE_EQ(r.t_ms, 2.5);
  EXPECT_DOUBLE_EQ(r.d_m, 30);
  EXPECT_DOUBLE_EQ(r.Elongation, 14);
  EXPECT_EQ(r.Washers, 1);
  EXPECT_EQ(r.Threaded_Hole, 1);
  EXPECT_DOUBLE_EQ(r.Engagement_Length, 50);
  EXPECT_EQ(r.Clearance_2mm, 1);
  EXPECT_EQ(r.Anchor_Plate, 0);
  EXPECT_DOUBLE_EQ(r.d_h, 100);
  EXPECT_DOUBLE_EQ(r.t_h, 20);

  // Version 8 carries the anchor plate but not the suitability tests.
  r = Default_Bolt();
  r.Suitability_Tests = 1;
  // The line behind the material block has three items, plate, d_h and t_h. The suitability flag
  // is missing and is reset to 0, although the record held 1.
  ASSERT_EQ(Read(" 8\n" + Leading_Items(6) + " 0 0 0 9 0 2 1 40 0\n" + material + " 1 45 9\n", &r),
            0);
  EXPECT_EQ(r.Anchor_Plate, 1);
  EXPECT_DOUBLE_EQ(r.d_h, 45);
  EXPECT_DOUBLE_EQ(r.t_h, 9);
  EXPECT_EQ(r.Suitability_Tests, 0);
}

TEST_F(BoltBlock, RefusedAndBrokenBlocks) {
  Bolt_Record base = Default_Bolt();
  const std::string material = Material_Block(base);
  Bolt_Record r = Default_Bolt();
  // The writer produces version 9, so 10 comes from a newer program. It is refused with a message
  // for the user instead of being read with a guessed layout.
  EXPECT_EQ(Read(" 10\n" + Leading_Items(6) + "\n" + material, &r), 1);
  EXPECT_EQ(Messages(), "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die Programmversion\n"
                        "Bitte aktualisieren Sie das Programm.");
  // 27 items only, then the end of the file.
  std::string items = Leading_Items(6);
  // Cuts the text at its last blank and so removes the material index, the 28th item.
  items.erase(items.rfind(' '));
  EXPECT_EQ(Read(" 9\n" + items, &r), 1);
  // Missing anchor-plate line.
  EXPECT_EQ(Read(" 8\n" + Leading_Items(6) + " 0 0 0 9 0 2 1 40 0\n" + material, &r), 1);
  EXPECT_EQ(Read("", &r), 1);
  EXPECT_EQ(Write_Bolt_Record(nullptr, &r), 1);
  // The record pointer must be checked before anything is read; otherwise this call could wait for
  // input on stdin.
  EXPECT_EQ(Read_Bolt_Record(stdin, nullptr), 1);
}

// Version-0 size indices counted from M12: the old table's ten rows become
// indices 4 to 13; anything else is no size of the table and is refused.
TEST_F(BoltBlock, VersionZeroSizeIndexOutsideTheOldTableIsRefused) {
  const std::string material = Material_Block(Default_Bolt());
  const struct {
    // The range has to be checked on the stored number, before 4 is added. -1 would become 3, a
    // valid index for M10, 10 would become 14, behind the table, and 2147483647 would overflow an
    // int.
    int stored, index, result;
  } cases[] = {{0, 4, 0}, {9, 13, 0}, {-1, 0, 1}, {10, 0, 1}, {2147483647, 0, 1}};
  for (const auto &c : cases) {
    Bolt_Record r = Default_Bolt();
    EXPECT_EQ(Read(" 0\n" + Leading_Items(c.stored) + "\n" + material, &r), c.result) << c.stored;
    // For refused rows the index column is only a filler and says nothing about the record.
    if (c.result == 0) {
      EXPECT_EQ(r.Size_Index, c.index) << c.stored;
    }
  }
}

// Every real of the block (the ones written with a decimal point, those of
// the material block included) is refused when it is not a finite number.
TEST_F(BoltBlock, NonFiniteRealsAreRefused) {
  const std::vector<std::string> words = Block_Words(Written(Default_Bolt()));
  const int reals = Expect_Non_Finite_Reals_Refused(
      words,
      [this](const std::string &text) {
        // A fresh record for each altered block, so that no attempt depends on what an earlier,
        // refused one left behind.
        Bolt_Record r = Default_Bolt();
        return Read(text, &r);
      },
      1);
  // 22 reals of the bolt line, 13 of the material block, d_h and t_h.
  EXPECT_EQ(reals, 37);
  Bolt_Record r = Default_Bolt();
  // The counter-check with an index past the last word: the block put together from its words is
  // accepted, so the refusals above come from the altered values.
  EXPECT_EQ(Read(With_Word(words, words.size(), ""), &r), 0);
}

// ---- Values and checks of bolts, injection bolts and anchor bolts --------

TEST_F(BoltTest, SmallSizeRefusedButFilled) {
  // A refused size still gets its table values. Callers must look at the returned 1, because the
  // record alone looks complete.
  Bolt_Record r = Default_Bolt();
  r.Size_Index = 3;
  EXPECT_EQ(Calc(&r), 1);
  EXPECT_DOUBLE_EQ(r.d, 10);
  EXPECT_DOUBLE_EQ(r.Delta_d, 1);
  EXPECT_NEAR(r.A_s, 58, 1e-9);
  EXPECT_EQ(Messages(), "Schraubengröße M10 nicht zugelassen\n");
  EXPECT_NE(Document().find(Red("Schraubengröße M10 nicht zugelassen")), std::string::npos);
}

// Checks how hole type, clearance Δd, allowance and washers depend on each other, on the rules and
// on whether the bolt can be preloaded.
TEST_F(BoltTest, HoleTypesAndAllowances) {
  struct Case {
    int newer, size, hole, friction, large, clearance_2mm;
    double allowance;
    int hole_after;
    double delta_d, allowance_after;
    int washers;
  };
  // Under the 2005 rules a long slot without friction grip becomes the matching short one: 5 to 3,
  // 4 to 2. An allowance below Δd is raised to Δd, as 0 to 4 for the oversize M20. The newer rules
  // set it themselves: 1.5·20 = 30 mm replaces the entered 7 for hole type 5.
  const Case cases[] = {
      {0, 6, 5, 0, 0, 0, 7, 3, 2, 7, 2},  // 2005: long slot to short slot, allowance kept
      {0, 6, 4, 1, 1, 0, 0, 4, 2, 2, 2},  // friction grip keeps the long slot, raised to Δd
      {0, 6, 4, 1, 0, 0, 0, 2, 2, 2, 2},  // not preloadable: the friction grip goes, so does
                                          // the long slot
      {1, 6, 5, 0, 0, 0, 7, 5, 2, 30, 2}, // newer rules: long-slot allowance 1.5 d
      {1, 6, 2, 0, 0, 0, 0, 2, 2, 6, 2},
      {1, 8, 1, 0, 0, 0, 0, 1, 6, 6, 2}, // oversize M24
      {0, 6, 1, 0, 0, 0, 0, 1, 4, 4, 2}, // oversize M20 under 2005: raised to Δd
      {1, 4, 0, 0, 0, 1, 0, 0, 2, 0, 1}, // M12 with 2 mm clearance
      {1, 6, 0, 0, 0, 1, 0, 0, 2, 0, 1}, // M20: the 2 mm flag is cleared
      {0, 4, 0, 0, 0, 1, 0, 0, 1, 0, 1}, // 2005: cleared
  };
  for (const Case &c : cases) {
    EC3_NAD_Version = c.newer;
    Bolt_Record r = Default_Bolt();
    // Class 8.8 counts as preloadable only with the large key width. That is why the two
    // friction-grip rows, which differ just in this width, end with different holes.
    r.Class_Index = 5;
    r.Large_Key_Width = c.large;
    r.Size_Index = c.size;
    r.Hole_Type = c.hole;
    r.Friction_Grip = c.friction;
    r.Clearance_2mm = c.clearance_2mm;
    r.Hole_Allowance = c.allowance;
    EXPECT_EQ(Calc(&r), 0);
    SCOPED_TRACE(testing::Message()
                 << "rules " << c.newer << " size " << c.size << " hole " << c.hole);
    EXPECT_EQ(r.Hole_Type, c.hole_after);
    EXPECT_DOUBLE_EQ(r.Delta_d, c.delta_d);
    EXPECT_DOUBLE_EQ(r.Hole_Allowance, c.allowance_after);
    // In these rows a hole other than the normal one gets two washers even when the bolt is not
    // preloaded; the normal holes get one.
    EXPECT_EQ(r.Washers, c.washers);
  }
}

// Options that a kind cannot have are changed silently: the result is 0 and the record comes back
// corrected.
TEST_F(BoltTest, OptionsNormalisedByKind) {
  Bolt_Record r = Default_Bolt();
  r.Kind = BOLT_KIND_INJECTION;
  r.Large_Key_Width = 0;
  r.Threaded_Hole = 1;
  r.Countersunk = 1;
  // A long slot is turned into the oversize hole, type 1, for injection bolts. The clearance
  // follows the new type: 4 mm for M20.
  r.Hole_Type = 4;
  EXPECT_EQ(Calc(&r), 0);
  EXPECT_EQ(r.Large_Key_Width, 1);
  EXPECT_EQ(r.Threaded_Hole, 0);
  EXPECT_EQ(r.Countersunk, 0);
  EXPECT_EQ(r.Hole_Type, 1);
  EXPECT_DOUBLE_EQ(r.Delta_d, 4);
  EXPECT_EQ(r.Preloaded, 1);

  r = Default_Bolt();
  // A fitted bolt fills its hole: d = 20 + 1 = 21 mm, Δd = 0 and A = 346.36 mm². The oversize,
  // slotted and threaded options contradict that and are dropped.
  r.Fitted = 1;
  r.Threaded_Hole = 1;
  r.Hole_Type = 3;
  r.Clearance_2mm = 1;
  Calc(&r);
  EXPECT_EQ(r.Threaded_Hole, 0);
  EXPECT_EQ(r.Hole_Type, 0);
  EXPECT_DOUBLE_EQ(r.d, 21);
  EXPECT_DOUBLE_EQ(r.Delta_d, 0);
  EXPECT_NEAR(r.A, 21 * 21 * PI_4, 1e-9);

  r = Default_Bolt();
  r.Kind = BOLT_KIND_ANCHOR;
  r.Class_Index = 2;
  // Material index 3 takes the strengths from the bolt class; indices 0 and 1 are the reinforcing
  // steels.
  r.Material_Index = 3;
  r.Large_Key_Width = 1;
  r.Hole_Type = 1;
  EXPECT_EQ(Calc(&r), 0);
  EXPECT_EQ(r.Threaded_Hole, 1);
  EXPECT_EQ(r.Large_Key_Width, 0);
  EXPECT_EQ(r.Hole_Type, 0);
  EXPECT_EQ(r.Washers, 2);
  EXPECT_DOUBLE_EQ(r.t_k, r.t_m); // nut at both ends
  EXPECT_DOUBLE_EQ(r.t_m, 19);
  EXPECT_EQ(r.Preloaded, 0);
}

TEST_F(BoltTest, CountersunkBoltIsNotPreloaded) {
  Bolt_Record r = Default_Bolt();
  r.Countersunk = 1;
  r.t_ks = 9;
  // d_m starts at 0 so that the derived value is visible: (30 + 32.95)/2 = 31.475 mm. It must use
  // the normal key width, which is settled only after the preload has been ruled out.
  r.d_m = 0;
  EXPECT_EQ(Calc(&r), 0);
  EXPECT_EQ(r.Large_Key_Width, 0);
  EXPECT_EQ(r.Preloaded, 0);
  EXPECT_EQ(r.Friction_Grip, 0);
  // Head, nut and washer of the normal series: the key width it ends with.
  EXPECT_DOUBLE_EQ(r.s, 30);
  EXPECT_DOUBLE_EQ(r.e, 32.95);
  EXPECT_DOUBLE_EQ(r.t_p, 3);
  EXPECT_DOUBLE_EQ(r.t_k, 9);
  EXPECT_DOUBLE_EQ(r.t_m, 19);
  EXPECT_DOUBLE_EQ(r.d_m, (30 + 32.95) / 2);
  EXPECT_EQ(r.Washers, 1);
  EXPECT_EQ(Messages(), "Senkschraube: Vorspannung der Schraube nicht möglich");
  EXPECT_NE(Document().find("Senkschraube: Vorspannung der Schraube nicht möglich\n"),
            std::string::npos);
}

// Follows one M12 through the newer rules and a second one through the 2005 rules, since
// countersink depth at the nut and 2 mm clearance are treated differently.
TEST_F(BoltTest, CountersunkOptionsByRules) {
  EC3_NAD_Version = 1;
  Bolt_Record r = Default_Bolt();
  r.Countersunk = 1;
  r.Large_Key_Width = 0;
  r.Size_Index = 4;
  r.t_ms = 5;
  r.Clearance_2mm = 1;
  r.Hole_Type = 1;
  EXPECT_EQ(Calc(&r), 0);
  // The newer rules know no countersink at the nut. With t_ms cleared, t_m is the height from the
  // table, 12.2 mm, not the entered 5.
  EXPECT_DOUBLE_EQ(r.t_ms, 0);
  EXPECT_EQ(r.Hole_Type, 0);
  EXPECT_EQ(r.Clearance_2mm, 1);
  EXPECT_DOUBLE_EQ(r.Delta_d, 2);
  EXPECT_DOUBLE_EQ(r.t_m, 12.2);

  // Continues with the settled record. A threaded hole has no 2 mm clearance, so Δd falls back
  // from 2 to 1 mm.
  r.Threaded_Hole = 1;
  Calc(&r);
  EXPECT_EQ(r.Clearance_2mm, 0);
  EXPECT_DOUBLE_EQ(r.Delta_d, 1);

  // 2005 rules: the nut countersink stays, a stainless class drops the countersink.
  EC3_NAD_Version = 0;
  r = Default_Bolt();
  r.Countersunk = 1;
  r.t_ms = 5;
  r.Size_Index = 4;
  r.Clearance_2mm = 1;
  Calc(&r);
  // Under the 2005 rules t_ms replaces the nut height from the table.
  EXPECT_DOUBLE_EQ(r.t_m, 5);
  EXPECT_EQ(r.Clearance_2mm, 0);
  r.Class_Index = 8;
  Calc(&r);
  EXPECT_EQ(r.Countersunk, 0);
}

// With strengths of its own a record gets the class whose f_ub is nearest. The class matters for
// the preload and the checks, while the entered f_ub is kept: 830 gives class 8.8 and stays 830.
TEST_F(BoltTest, OwnStrengths) {
  Bolt_Record r = Default_Bolt();
  r.Own_Strengths = 1;
  r.Class_Index = 0;
  r.f_yb = 640;
  r.f_ub = 830;
  EXPECT_EQ(Calc(&r), 0);
  EXPECT_EQ(r.Class_Index, 5);
  EXPECT_EQ(r.Matched_Class, 5);
  EXPECT_EQ(r.Preloaded, 1);
  EXPECT_DOUBLE_EQ(r.f_ub, 830);

  // An excess of 0.05 over f_ub is taken as rounding and cut to f_ub. The 700 against 600 further
  // down is refused and left as entered.
  r.f_yb = 800.05;
  r.f_ub = 800;
  EXPECT_EQ(Calc(&r), 0);
  EXPECT_DOUBLE_EQ(r.f_yb, 800);

  r.f_yb = 900;
  r.f_ub = 900; // equally near 800 and 1000: the first wins
  EXPECT_EQ(Calc(&r), 0);
  EXPECT_EQ(r.Class_Index, 5);

  // 650 is nearest to the 600 of class 6.8. That class cannot be preloaded, and friction grip goes
  // with the preload.
  r.f_ub = 650;
  r.f_yb = 640;
  r.Friction_Grip = 1;
  EXPECT_EQ(Calc(&r), 0);
  EXPECT_EQ(r.Preloaded, 0);
  EXPECT_EQ(r.Friction_Grip, 0);
  EXPECT_EQ(r.Class_Index, 4);

  r.f_yb = 700;
  r.f_ub = 600;
  ZekClearMessageLog();
  EXPECT_EQ(Calc(&r), 1);
  EXPECT_DOUBLE_EQ(r.f_yb, 700);
  EXPECT_EQ(Messages(), "Streckgrenze > Zugfestigkeit");
  EXPECT_NE(Document().find(Red("Streckgrenze > Zugfestigkeit")), std::string::npos);

  // Stainless candidates once the class is a stainless one.
  r = Default_Bolt();
  r.Own_Strengths = 1;
  // The starting class selects the group of candidates. 760 is nearest to 800 in both groups,
  // which would be class 8.8 among the ordinary ones; starting from class 50 it becomes class 80.
  r.Class_Index = 7;
  r.f_yb = 450;
  r.f_ub = 760;
  EXPECT_EQ(Calc(&r), 0);
  EXPECT_EQ(r.Class_Index, 9);
}

// A derivation settles every option before it takes the table values, so
// that the record it leaves derives again to itself: a joint read, written
// and read again keeps its bolt dimensions.
TEST_F(BoltBlock, OneDerivationIsFinal) {
  struct In {
    int newer, class_index, large, countersunk, friction, hole;
    double own_f_ub; // 0: the class's strengths
  };
  struct Out {
    int class_index, large, countersunk, preloaded, washers, friction, hole;
    double s, e, t_p, t_k, t_m;
  };
  struct Case {
    In in;
    Out out;
    const char *what;
  };
  // M20 throughout, t_k,s = 9 and t_m,s = 5 (the newer rules clear t_m,s).
  const Case cases[] = {
      {{1, 6, 1, 1, 1, 0, 0}, {6, 0, 1, 0, 1, 0, 0, 30, 32.95, 3, 9, 19}, "countersunk 10.9"},
      {{1, 6, 1, 0, 1, 0, 0}, {6, 1, 0, 1, 2, 1, 0, 32, 35.03, 4, 12.5, 18}, "10.9"},
      {{1, 6, 0, 0, 1, 0, 0}, {6, 0, 0, 0, 1, 0, 0, 30, 32.95, 3, 12.5, 19}, "10.9, normal"},
      {{1, 0, 1, 1, 0, 0, 0}, {0, 1, 1, 0, 1, 0, 0, 32, 35.03, 4, 9, 18}, "countersunk 4.6"},
      {{0, 6, 1, 1, 0, 0, 0}, {6, 0, 1, 0, 1, 0, 0, 30, 32.95, 3, 9, 5}, "2005, countersunk 10.9"},
      {{0, 8, 1, 1, 0, 0, 0},
       {8, 1, 0, 0, 1, 0, 0, 32, 35.03, 4, 12.5, 18},
       "2005, countersunk 70"},
      {{0, 5, 0, 0, 1, 5, 0},
       {5, 0, 0, 0, 2, 0, 3, 30, 32.95, 3, 12.5, 19},
       "2005, 8.8 normal, long"},
      {{0, 5, 1, 0, 1, 5, 0},
       {5, 1, 0, 1, 2, 1, 5, 32, 35.03, 4, 12.5, 18},
       "2005, 8.8, long slot"},
      {{1, 7, 1, 0, 0, 0, 760}, {9, 1, 0, 1, 2, 0, 0, 32, 35.03, 4, 12.5, 18}, "own stainless 760"},
      {{1, 7, 1, 0, 0, 0, 720}, {8, 1, 0, 0, 1, 0, 0, 32, 35.03, 4, 12.5, 18}, "own stainless 720"},
      {{1, 7, 1, 1, 0, 0, 760}, {9, 0, 1, 0, 1, 0, 0, 30, 32.95, 3, 9, 19}, "own 760, countersunk"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const In &in = c.in;
    const Out &out = c.out;
    EC3_NAD_Version = in.newer;
    Bolt_Record r = Default_Bolt();
    r.Class_Index = in.class_index;
    r.Large_Key_Width = in.large;
    r.Countersunk = in.countersunk;
    r.t_ks = 9;
    r.t_ms = 5;
    r.d_m = 0;
    r.Friction_Grip = in.friction;
    r.Hole_Type = in.hole;
    // The two own strengths lie on either side of 750: 760 leads to class 80, which is preloaded,
    // and 720 to class 70, which is not and gets one washer.
    if (in.own_f_ub > 0) {
      r.Own_Strengths = 1;
      r.f_yb = 450;
      r.f_ub = in.own_f_ub;
    }
    EXPECT_EQ(Calc(&r), 0);
    EXPECT_EQ(r.Class_Index, out.class_index);
    EXPECT_EQ(r.Large_Key_Width, out.large);
    EXPECT_EQ(r.Countersunk, out.countersunk);
    EXPECT_EQ(r.Preloaded, out.preloaded);
    EXPECT_EQ(r.Washers, out.washers);
    EXPECT_EQ(r.Friction_Grip, out.friction);
    EXPECT_EQ(r.Hole_Type, out.hole);
    EXPECT_DOUBLE_EQ(r.s, out.s);
    EXPECT_DOUBLE_EQ(r.e, out.e);
    EXPECT_DOUBLE_EQ(r.t_p, out.t_p);
    EXPECT_DOUBLE_EQ(r.t_k, out.t_k);
    EXPECT_DOUBLE_EQ(r.t_m, out.t_m);
    // d_m is derived for countersunk bolts only; for the others the 0 entered above has to stay.
    EXPECT_DOUBLE_EQ(r.d_m, out.countersunk ? (out.s + out.e) / 2 : 0);

    // Written, read back and derived again as a joint file is.
    const std::string once = Written(r);
    Bolt_Record again;
    Init_Bolt_Record(&again);
    ASSERT_EQ(Read(once, &again), 0);
    EXPECT_EQ(Calc(&again), 0);
    // Compares text and not doubles, because the file keeps six decimals. A second derivation that
    // still changed an option would show here as a different block.
    EXPECT_EQ(Written(again), once);
    // The preload is not among the written items, so this value comes from the second derivation
    // alone.
    EXPECT_EQ(again.Preloaded, out.preloaded);
  }
}

// The fastener of a cover-plate joint read in by the data-file fuzzing: a
// countersunk M20 10.9 stored with the large key width.
TEST_F(BoltBlock, CountersunkLargeKeyWidthBlockReadsBackAlike) {
  // Follows a real block byte by byte. It is stored with large key width, s = 32 mm and two
  // washers, which a countersunk 10.9 bolt cannot keep, and must settle in one derivation.
  EC3_NAD_Version = 1;
  const std::string material =
      " 3\n 0 0 0.000000 0.000000 0.800000 210000.000000 0.300000 80769.230769 1.200000 "
      "0.000000 0.000000 0.000000 0.000000 0.000000 0.000000\n ~~~~~~~~~~~~~~~~~~~~~~~~~\n 0\n";
  const std::string stored =
      " 9\n 0 6 0 0 0.000000 1 0 6 0 0 900.000000 1000.000000 20.000000 2.000000 0.000000 "
      "314.159265 244.800000 32.000000 35.030000 4.000000 37.000000 12.500000 18.000000 "
      "150.000000 0.000000 0.000000 0 0 1 0.000000 0.000000 9.000000 0.000000 2 0 0.000000 0\n" +
      material + " 0 100.000000 20.000000 0\n";
  Bolt_Record r;
  Init_Bolt_Record(&r);
  ASSERT_EQ(Read(stored, &r), 0);
  EXPECT_EQ(Calc(&r), 0);
  const std::string once = Written(r);
  // Normal key width: s, e, t_p, t_m of the normal series, d_m from them.
  EXPECT_EQ(once,
            " 9\n 0 6 0 0 0.000000 0 0 6 0 0 900.000000 1000.000000 20.000000 2.000000 0.000000 "
            "314.159265 244.800000 30.000000 32.950000 3.000000 37.000000 12.500000 19.000000 "
            "150.000000 0.000000 0.000000 0 0 1 0.000000 31.475000 9.000000 0.000000 1 0 "
            "0.000000 0\n" +
                material + " 0 100.000000 20.000000 0\n");
  Bolt_Record again;
  Init_Bolt_Record(&again);
  ASSERT_EQ(Read(once, &again), 0);
  EXPECT_EQ(Calc(&again), 0);
  EXPECT_EQ(Written(again), once);
}

// Each kind admits its own classes, and the German annex removes 4.8 and 6.8 for ordinary bolts. A
// refusal must appear in the result, the log and the document.
TEST_F(BoltTest, ClassRefusalsByKindAndAnnex) {
  struct Case {
    int kind, class_index, german, result;
    const char *message;
  };
  const Case cases[] = {
      {BOLT_KIND_BOLT, 1, 1, 1, "NA-DE: Schraubenklasse 4.8 nicht zugelassen"},
      {BOLT_KIND_BOLT, 4, 1, 1, "NA-DE: Schraubenklasse 6.8 nicht zugelassen"},
      {BOLT_KIND_BOLT, 1, 0, 0, ""},
      {BOLT_KIND_BOLT, 2, 1, 0, ""},
      {BOLT_KIND_INJECTION, 0, 0, 1, "Schraubenklasse 4.6 nicht zugelassen"},
      {BOLT_KIND_INJECTION, 5, 0, 0, ""},
      {BOLT_KIND_ANCHOR, 6, 0, 1, "Schraubenklasse 10.9 nicht zugelassen"},
      {BOLT_KIND_ANCHOR, 8, 0, 1, "Schraubenklasse 70 nicht zugelassen"},
      {BOLT_KIND_ANCHOR, 5, 0, 0, ""},
  };
  for (const Case &c : cases) {
    German_Annex(c.german);
    Bolt_Record r = Default_Bolt();
    r.Kind = c.kind;
    r.Class_Index = c.class_index;
    r.Material_Index = 3;
    r.Size_Index = 4;
    ZekClearMessageLog();
    Reset_OLI_Writer_State();
    rewind(doc);
    EXPECT_EQ(Calc(&r), c.result) << c.message;
    EXPECT_EQ(Messages(), c.message);
    // An empty message marks an admissible class, for which there is no document line to look for.
    if (*c.message) {
      EXPECT_NE(Document().find(Red(c.message)), std::string::npos) << c.message;
    }
  }
}

TEST_F(BoltTest, StainlessSizeLimits) {
  Bolt_Record r = Default_Bolt();
  r.Class_Index = 8;
  // Index 9 is M27, beyond the M24 up to which class 70 is admitted. Class 50, tested at the end,
  // still takes M36.
  r.Size_Index = 9;
  EXPECT_EQ(Calc(&r), 1);
  EXPECT_EQ(Messages(), "Edelstahl FK 70: Schraubengröße M27 nicht zugelassen");
  EXPECT_NE(Document().find(Red("Edelstahl FK 70: Schraubengröße M27 nicht zugelassen")),
            std::string::npos);
  EXPECT_EQ(r.Preloaded, 0); // class 70 is never preloaded

  r.Size_Index = 8; // M24 is within the limit of class 70
  EXPECT_EQ(Calc(&r), 0);

  r = Default_Bolt();
  r.Class_Index = 9;
  r.Non_Standard_Size = 1;
  // An own diameter is named in the message by its value, as it has no size text. Size_Index is
  // still set to the nearest table size, here M20.
  r.d = 21;
  ZekClearMessageLog();
  EXPECT_EQ(Calc(&r), 1);
  EXPECT_EQ(Messages(), "Edelstahl FK 80: Schraubengröße d = 21.0 mm nicht zugelassen");
  EXPECT_EQ(r.Size_Index, 6); // 20 and 22 equally near: the first wins
  EXPECT_EQ(r.Matched_Size, 6);
  EXPECT_DOUBLE_EQ(r.d, 21);
  // The preload is settled although the size is refused, so the derivation does not stop at the
  // first failed check.
  EXPECT_EQ(r.Preloaded, 1); // class 80 with the large key width

  r = Default_Bolt();
  r.Class_Index = 7;
  r.Size_Index = 11; // M36 within the limit of class 50
  EXPECT_EQ(Calc(&r), 0);
}

TEST_F(BoltTest, NonStandardSizeKeepsGeometry) {
  Bolt_Record r = Default_Bolt();
  r.Non_Standard_Size = 1;
  r.d = 15;
  r.Delta_d = 1.5;
  r.A_s = 140;
  r.s = 23;
  r.Hole_Type = 1;
  r.Hole_Allowance = 0;
  EXPECT_EQ(Calc(&r), 0);
  EXPECT_DOUBLE_EQ(r.A_s, 140);
  EXPECT_DOUBLE_EQ(r.s, 23);
  EXPECT_DOUBLE_EQ(r.Delta_d, 1.5);
  EXPECT_DOUBLE_EQ(r.Hole_Allowance, 1.5);
  // 15 mm is equally far from M14 and M16. M16 has index 5 and M14 index 12, so the search meets
  // M16 first.
  EXPECT_EQ(r.Size_Index, 5); // 16 before 14 in table order
}

TEST_F(BoltTest, AnchorMaterialsAndStrengthLimits) {
  Bolt_Record r = Default_Bolt();
  r.Kind = BOLT_KIND_ANCHOR;
  r.Material_Index = 1;
  // Too short an anchorage is raised to 40 mm here while the result stays 0, so callers learn of
  // it only from the record.
  r.Engagement_Length = 25;
  EXPECT_EQ(Calc(&r), 0);
  EXPECT_DOUBLE_EQ(r.f_yb, 500);
  EXPECT_DOUBLE_EQ(r.f_ub, 525);
  EXPECT_DOUBLE_EQ(r.Elongation, 50);
  EXPECT_DOUBLE_EQ(r.Engagement_Length, 40);
  r.Material_Index = 0;
  EXPECT_EQ(Calc(&r), 0);
  EXPECT_DOUBLE_EQ(r.Elongation, 25);

  struct Case {
    double f_yb, f_ub;
    int result;
    const char *message;
    int violet, red;
  };
  // The violet line concerns shear and is no refusal by itself: 700/800 shows it and still returns
  // 0. At 200/400 the refusal appears in the log and the result, with only the violet line in the
  // document; 950/1000 has both lines.
  const Case cases[] = {
      {200, 400, 1, "Festigkeit der Ankerschrauben nicht zugelassen", 1, 0},
      {235, 400, 0, "", 0, 0},
      {700, 800, 0, "", 1, 0},
      {950, 1000, 1, "Festigkeit der Ankerschrauben nicht zugelassen", 1, 1},
  };
  const std::string violet = Violet("Festigkeit der Ankerschrauben bei Scherbeanspruchung nicht "
                                    "zugelassen");
  const std::string red = Red("Festigkeit der Ankerschrauben nicht zugelassen");
  for (const Case &c : cases) {
    Bolt_Record a = Default_Bolt();
    a.Kind = BOLT_KIND_ANCHOR;
    a.Material_Index = 3;
    a.Own_Strengths = 1;
    a.f_yb = c.f_yb;
    a.f_ub = c.f_ub;
    // Each case needs a stream of its own, since the checks below also demand that a line is
    // absent. Text from an earlier case would spoil that.
    FILE *own = tmpfile();
    Reset_OLI_Writer_State();
    ZekClearMessageLog();
    EXPECT_EQ(Calc_Bolt_Record_Values(&a, own, 1), c.result) << c.f_yb;
    const std::string text = Stream_Bytes(own);
    fclose(own);
    EXPECT_EQ(Messages(), c.message) << c.f_yb;
    EXPECT_EQ(text.find(violet) != std::string::npos, c.violet != 0) << c.f_yb;
    EXPECT_EQ(text.find(red) != std::string::npos, c.red != 0) << c.f_yb;
  }
}

TEST_F(BoltTest, AnchorPlate) {
  Bolt_Record r = Default_Bolt();
  r.Kind = BOLT_KIND_ANCHOR;
  r.Material_Index = 0;
  r.Anchor_Plate = 1;
  // Just under the lower limit of 1.5·d = 30 mm. The value is refused but not corrected.
  r.d_h = 29;
  r.t_h = 10;
  EXPECT_EQ(Calc(&r), 1);
  EXPECT_DOUBLE_EQ(r.d_h, 29);
  EXPECT_EQ(Messages(), "Ankerschraube mit Ankerplatte/Kopfbolzen: Durchmesser ¾ 1.5d\n");
  // The document sets the multiplication sign between 1.5 and d, while the log has plain "1.5d",
  // so the two texts are checked separately.
  EXPECT_NE(Document().find(Red(std::string("Ankerschraube mit Ankerplatte/Kopfbolzen: "
                                            "Durchmesser ¾ 1.5") +
                                Mult_Dot + "d")),
            std::string::npos);

  // The upper limit d + 6·t_h is applied without a refusal: 20 + 6·10 = 80 mm replaces 100.
  r.d_h = 100;
  EXPECT_EQ(Calc(&r), 0);
  EXPECT_DOUBLE_EQ(r.d_h, 80); // d + 6 t_h

  r.d_h = 100;
  r.t_h = 0;
  ZekClearMessageLog();
  EXPECT_EQ(Calc(&r), 1);
  EXPECT_EQ(Messages(), "Ankerschraube mit Ankerplatte/Kopfbolzen: Dicke = 0\n");
  // With t_h = 0 the upper limit shrinks to d itself, 20 mm. The log names just the thickness,
  // although 20 is below the lower limit of 30.
  EXPECT_DOUBLE_EQ(r.d_h, 20);

  r.Anchor_Plate = 0; // no plate: only the limit of the diameter
  r.d_h = 100;
  r.t_h = 5;
  EXPECT_EQ(Calc(&r), 0);
  // The cut to 20 + 6·5 = 50 mm also applies without a plate, while the two refusals above depend
  // on the plate.
  EXPECT_DOUBLE_EQ(r.d_h, 50);
}

TEST_F(BoltTest, PreloadInThreadedHole) {
  Bolt_Record r = Default_Bolt();
  r.Threaded_Hole = 1;
  r.Engagement_Length = 30;
  EXPECT_EQ(Calc(&r), 0);
  EXPECT_EQ(r.Preloaded, 1);
  EXPECT_EQ(r.Washers, 1); // a bolt in a threaded hole keeps one washer
  EXPECT_NE(Document().find(Violet("Schraube mit planmäßiger Vorspannung im Bohrloch mit "
                                   "Gewinde: spezieller Nachweis erforderlich")),
            std::string::npos);
  // The violet note is a hint in the document only: nothing is logged and the bolt remains
  // admissible.
  EXPECT_EQ(Messages(), "");
}

// Without a document the return value is the only sign of a refusal, since the log stays empty
// too.
TEST_F(BoltTest, NoDocumentNoMessages) {
  Bolt_Record r = Default_Bolt();
  r.Size_Index = 2;
  EXPECT_EQ(Calc_Bolt_Record_Values(&r, nullptr, 0), 1);
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(Calc_Bolt_Record_Values(nullptr, doc, 1), 0);
  // No derivation runs for this kind: the odd diameter survives and the result is 0.
  r.Kind = 5;
  r.d = 99;
  EXPECT_EQ(Calc(&r), 0);
  EXPECT_DOUBLE_EQ(r.d, 99);
}

// ---- Rivets and pins -----------------------------------------------------

TEST_F(BoltTest, RivetValues) {
  // One rivet goes through both sets of rules. The 2005 rules drop the countersink, the newer ones
  // keep it; hole type and large key width are reset either way it was entered.
  Bolt_Record r = Default_Bolt();
  r.Kind = BOLT_KIND_RIVET;
  r.Material_Index = 1;
  r.Countersunk = 1;
  r.Hole_Type = 2;
  r.Large_Key_Width = 1;
  // A rivet needs a hole diameter above 0. The second half of the test sets it to 0 and expects
  // the refusal.
  r.d0 = 21;
  German_Annex(0);
  EXPECT_EQ(Calc(&r), 0);
  EXPECT_EQ(r.Countersunk, 0); // 2005 rules
  EXPECT_EQ(r.Hole_Type, 0);
  EXPECT_EQ(r.Large_Key_Width, 0);
  EXPECT_DOUBLE_EQ(r.Material.design_fy, 330);
  EXPECT_DOUBLE_EQ(r.Material.design_fu, 370);
  EXPECT_NE(Document().find("Nietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang "
                            "(NA-DE)\n"),
            std::string::npos);

  EC3_NAD_Version = 1;
  r.Countersunk = 1;
  r.t_ks = 4;
  r.d0 = 0;
  ZekClearMessageLog();
  EXPECT_EQ(Calc(&r), 1);
  EXPECT_EQ(r.Countersunk, 1);
  // With the countersink kept, t_ms takes over the 4 mm entered as t_ks.
  EXPECT_DOUBLE_EQ(r.t_ms, 4);
  EXPECT_EQ(Messages(), "Nietlochdurchmesser = 0.0 mm");
  EXPECT_NE(Document().find(Red("Nietlochdurchmesser = 0.0 mm")), std::string::npos);
}

TEST_F(BoltTest, RivetOfGradeS235) {
  Bolt_Record r = Default_Bolt();
  r.Kind = BOLT_KIND_RIVET;
  // Index 2 lies behind the two named rivet steels; the strengths then follow from the grade in
  // the material record.
  r.Material_Index = 2;
  r.Material.grade = 0; // S235
  r.d0 = 17;
  EXPECT_EQ(Calc(&r), 0);
  EXPECT_DOUBLE_EQ(r.Material.design_fu, 400);
  EXPECT_DOUBLE_EQ(r.Material.design_fy, 235);

  // The annex is switched between two derivations of the same record, so it must be looked up at
  // each call.
  German_Annex(1);
  r.Material.grade = 2; // S355 is not admissible for rivets under NA-DE
  EXPECT_EQ(Calc(&r), 1);
  EXPECT_EQ(Messages(), "NA-DE: Stahlgüte S355 nicht zugelassen");
}

TEST_F(BoltTest, PinValues) {
  Bolt_Record r = Default_Bolt();
  r.Kind = BOLT_KIND_PIN;
  r.Material_Index = 1;
  r.Pin_Diameter = 30;
  // The hole is entered smaller than the pin, 29 against 30 mm, and is widened to the pin diameter
  // without a refusal.
  r.d0 = 29;
  r.Countersunk = 1;
  r.Fitted = 1;
  r.Hole_Type = 3;
  German_Annex(1);
  EXPECT_EQ(Calc_Pin_Record_Values(&r, doc, 1), 0);
  EXPECT_DOUBLE_EQ(r.Material.design_fy, 350);
  EXPECT_DOUBLE_EQ(r.Material.design_fu, 450);
  EXPECT_DOUBLE_EQ(r.d0, 30);
  EXPECT_EQ(r.Countersunk, 0);
  EXPECT_EQ(r.Fitted, 0);
  EXPECT_EQ(r.Hole_Type, 0);
  EXPECT_EQ(Document().find("Bolzenwerkstoff"), std::string::npos); // German annex: no note

  r.Pin_Diameter = 0;
  // Calc() leads to the same pin checks as the direct call above, because the general derivation
  // goes by Kind.
  EXPECT_EQ(Calc(&r), 1);
  EXPECT_EQ(Messages(), "Bolzendurchmesser = 0.0 mm");

  r.Material_Index = 2;
  r.Material.grade = 1; // S275
  r.Pin_Diameter = 40;
  ZekClearMessageLog();
  EXPECT_EQ(Calc(&r), 1);
  EXPECT_EQ(Messages(), "NA-DE: Stahlgüte S275 nicht zugelassen\n");
  // Under the German annex pins may be of S355 but not S275, whereas rivets are refused in S355.
  // The lists of grades must not be shared between the two.
  r.Material.grade = 2;
  EXPECT_EQ(Calc(&r), 0);

  r.Kind = BOLT_KIND_BOLT;
  // The pin derivation returns 0 for a record of another kind, so a 0 does not prove that a pin
  // was checked.
  EXPECT_EQ(Calc_Pin_Record_Values(&r, doc, 1), 0);
}

TEST_F(BoltTest, ElongationOfAnchorSteel) {
  // With the first two arguments at 0, the third alone decides between 120 and 150. A change in
  // its meaning would show here at once.
  EXPECT_DOUBLE_EQ(Get_Steel_Elongation(0, 0, 1), 120);
  EXPECT_DOUBLE_EQ(Get_Steel_Elongation(0, 0, 0), 150);
  EXPECT_DOUBLE_EQ(Get_Steel_Elongation(1, 26, 1), 120);
}

} // namespace
