// The bolted connection's data-file block: the current block reproduces its
// bytes, the older blocks are upgraded, values that index tables are held
// to them, and the copy takes the input only.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "connection_fixture.h"
#include "material/bolted_connection_check.h"
#include "material/bolted_connection_file.h"
#include "platform/orvantwin/orvantwin.h"
#include "zeklib/zekmode.h"

namespace {

// Compared as a whole string with the message log, so its umlauts, line breaks and missing final
// newline count.
const char *Pin_Notice = "*** Bolzenverbindung ***\nÄnderung in der Eingabe der Dicke von Blech "
                         "2:\nDie Blechdicke im Anschlussschnitt ist maßgebend,\nd.h. das "
                         "bisherige t2 wird halbiert";
const char *Double_Shear_Notice =
    "*** Schrauben-, Nietverbindung mit zweischnittigem Anschluss ***\nÄnderung in der Eingabe "
    "der Dicke von Blech 2:\nIm Anschlussschnitt sind zwei Bleche der Dicke t2,\nd.h. das "
    "bisherige t2 wird halbiert";

// Each test passes its blocks through a temporary file: Write and Old_Block turn a record into
// text, Read turns text back into a record and hands on the result code, 0 for a block taken and 1
// for one refused. The tests then compare fields, or the bytes of a second Write.
class BoltedConnectionFileTest : public ConnectionTest {
protected:
  void SetUp() override {
    ConnectionTest::SetUp();
    // Refresh_Mode is global and some tests change it, so the value found here is put back in
    // TearDown. At 0 the upgrade notices can reach the log; at 1 they are suppressed.
    saved_refresh = Refresh_Mode;
    Refresh_Mode = 0;
    // Messages returns the whole log, so text left by an earlier test would break the comparisons
    // with an empty string.
    ZekClearMessageLog();
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh;
    ConnectionTest::TearDown();
  }
  // The shared connection with every stored value distinct.
  void Fill(Bolted_Connection_Record *r) {
    // The copy comes first because it sets the target's whole input; the assignments below then
    // override it. It also leaves the link to the safety factors null, so a filled record can be
    // written but is not ready for a check.
    Copy_Bolted_Connection_Record(&record, r);
    r->filler_present = 1, r->t_p = 4.5;
    r->shear_category = BOLT_CATEGORY_C, r->tension_category = BOLT_CATEGORY_E;
    r->F_Ed = 1001, r->F_Ed_ser = 1002, r->sum_F_v_Ed = 1003, r->F_t_Ed = 1004;
    r->F_t_Ed_ser = 1005, r->V_eff_Ed = 1006, r->N_Ed = 1007;
    r->options = BOLT_OPTION_THREAD_IN_SHEAR_PLANE | BOLT_OPTION_CENTRIC_GROUP;
    // The two ends differ by one, so a block that stored one value for both, or swapped them,
    // would show up on reading.
    r->e1_1 = 41, r->e1_2 = 42, r->e2_1 = 31, r->e2_2 = 32, r->p1 = 71, r->p2 = 81;
    r->net_area = 1234.5, r->shear_planes = 2, r->slip_class = 3;
    r->angle_block_tearing = 1, r->A_nt = 501, r->A_nv = 502, r->A_gv = 503;
    r->angle_one_leg = 1, r->bolts_per_row = 3, r->angle_net_area = 601;
    r->eye_bar_gap = 1.5, r->pin_geometry = 2, r->check_punching = 0;
    // The switches alternate, so neighbours read in the wrong order change the rewritten bytes.
    // RefusedAndShortBlocksFail also finds the trailing items by this 1 0 pattern.
    r->no_distance_check = 1, r->check_shear = 0, r->check_bearing = 1, r->check_slip = 0;
    r->check_net_section = 1, r->check_tension = 0, r->L_j = 350;
    r->limit_bearing_deformation = 1, r->alpha_M = 1.5;
  }
  std::string Write(Bolted_Connection_Record *r) {
    FILE *f = tmpfile();
    // An EXPECT, since gtest's ASSERT macros return without a value and cannot stand in a function
    // that returns a string.
    EXPECT_EQ(Write_Bolted_Connection_Record(f, r), 0);
    std::string bytes = Stream_Bytes(f);
    fclose(f);
    return bytes;
  }
  int Read(const std::string &text, Bolted_Connection_Record *r, int show = 1) {
    FILE *f = tmpfile();
    fwrite(text.data(), 1, text.size(), f);
    // After writing, the position is at the end of the file; without the rewind even a complete
    // block would read as empty.
    rewind(f);
    int result = Read_Bolted_Connection_Record(f, r, show);
    fclose(f);
    return result;
  }
  // A block of an older version: the record's fastener and plate blocks,
  // the packing plate, the 27 values and the items of that version.
  std::string Old_Block(const Bolted_Connection_Record *r, int version) {
    FILE *f = tmpfile();
    fprintf(f, " %d\n", version);
    Plate_Record filler;
    Init_Plate_Record(&filler);
    // The old layout carries the packing thickness in a plate block of its own, and t_p is the
    // only value put into it.
    filler.t = r->t_p;
    EXPECT_EQ(Write_Bolt_Record(f, &r->fastener), 0);
    EXPECT_EQ(Write_Plate_Record(f, &r->plate_1), 0);
    EXPECT_EQ(Write_Plate_Record(f, &r->plate_2), 0);
    EXPECT_EQ(Write_Plate_Record(f, &filler), 0);
    // There is one end distance (41) and one edge distance (31) here for both plates. The second
    // values, 42 and 32, follow only from versions 4 and 6 on.
    fprintf(f, " %d %d 1 2 3 4 5 6 %d 41 31 71 81\n 0 10 %d %d 0 0 0 0 0 0 0 0 0 1\n",
            r->shear_category, r->tension_category, r->options, r->shear_planes, r->slip_class);
    // The conditions add up: version 5 writes the items of versions 1 to 5, giving 1, five zeros,
    // 0, 42 and 300 after the common values.
    if (version >= 1) fprintf(f, " 1");
    if (version >= 2) fprintf(f, " 0 0 0 0 0");
    if (version >= 3) fprintf(f, " 0");
    if (version >= 4) fprintf(f, " 42");
    if (version >= 5) fprintf(f, " 300");
    if (version >= 6) fprintf(f, " 32 1 77");
    if (version >= 7) fprintf(f, " 1.25");
    std::string bytes = Stream_Bytes(f);
    fclose(f);
    return bytes;
  }
  std::string Messages() { return ZekGetMessageLog(); }
  int saved_refresh = 0;
};

TEST_F(BoltedConnectionFileTest, WrittenBlockReadsBackToTheSameBytes) {
  Bolted_Connection_Record filled, back;
  Fill(&filled);
  const std::string bytes = Write(&filled);
  ASSERT_EQ(Read(bytes, &back), 0);
  // Equal bytes prove only that the stored values survive. A field the writer left out would be
  // missing from both strings, which is why single fields are compared as well.
  EXPECT_EQ(Write(&back), bytes);
  EXPECT_DOUBLE_EQ(back.t_p, 4.5);
  EXPECT_EQ(back.shear_category, BOLT_CATEGORY_C);
  EXPECT_EQ(back.tension_category, BOLT_CATEGORY_E);
  EXPECT_DOUBLE_EQ(back.e1_2, 42);
  EXPECT_DOUBLE_EQ(back.e2_2, 32);
  EXPECT_DOUBLE_EQ(back.L_j, 350);
  EXPECT_DOUBLE_EQ(back.A_gv, 503);
  EXPECT_DOUBLE_EQ(back.alpha_M, 1.5);
  EXPECT_EQ(back.no_distance_check, 1);
  EXPECT_EQ(back.check_shear, 0);
  EXPECT_EQ(back.check_net_section, 1);
  EXPECT_DOUBLE_EQ(back.plate_2.t, record.plate_2.t);
  EXPECT_EQ(Messages(), "");
}

// The preload is derived, not stored: a category-E connection read from its
// block is checked as the one that was written, without an input check first.
TEST_F(BoltedConnectionFileTest, ReadPreloadedConnectionChecksLikeTheWrittenOne) {
  record.fastener.Large_Key_Width = 1;
  record.shear_category = BOLT_CATEGORY_A;
  record.tension_category = BOLT_CATEGORY_E;
  record.design_load_switch = 1;
  record.F_t_Ed = 50000.0;
  record.e1_1 = record.e1_2 = 40.0;
  record.e2_1 = record.e2_2 = 30.0;
  record.p1 = 70.0;
  record.p2 = 80.0;
  ASSERT_EQ(Check_Bolted_Connection(&record, document, 0), 0) << Text_Lines(Bytes());
  Bolted_Connection_Record back;
  ASSERT_EQ(Read(Write(&record), &back), 0);
  // The factors and the load switch are set by hand after reading, as they belong to the caller
  // and a copy does not carry them either.
  back.safety = &safety;
  back.design_load_switch = 1;
  EXPECT_EQ(Check_Bolted_Connection(&back, nullptr, 0), 0);
  EXPECT_EQ(back.result_flags & BOLT_CHECK_FAILED, 0);
  // Tension governs: F_t,Rd = 0.9 f_ub A_s / γM2 = 0.9 · 1000 · 157 / 1.25.
  EXPECT_NEAR(back.U_max, 50000.0 / (0.9 * 1000.0 * 157.0 / 1.25), 0.005);
  EXPECT_DOUBLE_EQ(back.U_max, record.U_max);
}

TEST_F(BoltedConnectionFileTest, CopyTakesTheInputButNotLinkedFieldsOrResults) {
  Bolted_Connection_Record source, copy;
  Fill(&source);
  source.design_load_switch = 1;
  // Nonzero results in the source, so that the zeros expected in the copy show they were not taken
  // over.
  source.F_v_Rd = 99, source.U_max = 0.5, source.result_flags = 1;
  Copy_Bolted_Connection_Record(&source, &copy);
  EXPECT_EQ(Write(&copy), Write(&source));
  EXPECT_EQ(copy.design_load_switch, 0);
  EXPECT_EQ(copy.safety, nullptr);
  EXPECT_EQ(copy.F_v_Rd, 0.0);
  EXPECT_EQ(copy.U_max, 0.0);
  EXPECT_EQ(copy.result_flags, 0);
  // A null source resets the target to the defaults, overwriting the category C and the factor 1.5
  // copied before.
  Copy_Bolted_Connection_Record(nullptr, &copy);
  EXPECT_EQ(copy.shear_category, BOLT_CATEGORY_A);
  EXPECT_DOUBLE_EQ(copy.alpha_M, 1.0);
  // A null target has to be ignored; there is nothing to compare, the call only has to return.
  Copy_Bolted_Connection_Record(&source, nullptr);
}

TEST_F(BoltedConnectionFileTest, OldBlocksTakeTheDefaultsOfTheMissingItems) {
  Bolted_Connection_Record r, back;
  Copy_Bolted_Connection_Record(&record, &r);
  r.t_p = 4;
  // Each row changes where its version brings a new item. The five check switches are on by
  // default in version 1 and read as 0 from version 2; version 3 stores the packing switch as 0,
  // which then outweighs the thickness of 4.
  struct Case {
    int version, with_packing, checks, skip;
    double e12, e22, L_j, alpha_M;
  } cases[] = {
      {1, 1, 1, 1, 41, 31, 0, 1.0},    {2, 1, 0, 1, 41, 31, 0, 1.0},
      {3, 0, 0, 1, 41, 31, 0, 1.0},    {4, 0, 0, 1, 42, 31, 0, 1.0},
      {5, 0, 0, 1, 42, 31, 300, 1.0},  {6, 0, 0, 1, 42, 32, 300, 1.0},
      {7, 0, 0, 1, 42, 32, 300, 1.25},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    ASSERT_EQ(Read(Old_Block(&r, c.version), &back), 0);
    EXPECT_EQ(back.filler_present, c.with_packing);
    EXPECT_EQ(back.check_shear, c.checks);
    EXPECT_EQ(back.check_tension, c.checks);
    EXPECT_EQ(back.no_distance_check, c.skip);
    EXPECT_DOUBLE_EQ(back.e1_2, c.e12);
    EXPECT_DOUBLE_EQ(back.e2_2, c.e22);
    EXPECT_DOUBLE_EQ(back.L_j, c.L_j);
    EXPECT_DOUBLE_EQ(back.alpha_M, c.alpha_M);
    EXPECT_EQ(back.limit_bearing_deformation, c.version >= 6 ? 1 : 0);
    EXPECT_DOUBLE_EQ(back.plate_2.t, 10.0); // halved only in the oldest block
  }
  // Before the packing switch was stored it follows the thickness.
  r.t_p = 0.05;
  ASSERT_EQ(Read(Old_Block(&r, 2), &back), 0);
  EXPECT_EQ(back.filler_present, 0);
  r.t_p = 4;
  ASSERT_EQ(Read(Old_Block(&r, 2), &back), 0);
  EXPECT_EQ(back.filler_present, 1);
  EXPECT_EQ(Messages(), "");
}

TEST_F(BoltedConnectionFileTest, OldestBlockHalvesPlateTwoPerShearPlane) {
  Bolted_Connection_Record r, back;
  // Plate 2 starts at 20 mm, so a halved thickness reads as 10 and an untouched one as 20. A pin
  // is halved even with one shear plane, a bolt or rivet only with two.
  Make_Test_Connection(&r, TEST_M20, TEST_CLASS_10_9, 10, 20, TEST_S235, &safety);
  struct Case {
    int kind, planes, refresh, show;
    double t2;
    const char *notice;
  } cases[] = {
      {BOLT_KIND_BOLT, 2, 0, 1, 10, Double_Shear_Notice},
      {BOLT_KIND_BOLT, 2, 1, 1, 10, ""}, // refresh mode: silent, halved all the same
      {BOLT_KIND_BOLT, 2, 0, 0, 10, ""}, // notices switched off
      {BOLT_KIND_RIVET, 2, 0, 1, 10, Double_Shear_Notice},
      {BOLT_KIND_BOLT, 1, 0, 1, 20, ""},
      {BOLT_KIND_PIN, 1, 0, 1, 10, Pin_Notice},
  };
  for (const Case &c : cases) {
    // The first three rows share this number, as they differ only in refresh mode and the notice
    // switch.
    SCOPED_TRACE(c.kind * 10 + c.planes);
    r.fastener.Kind = c.kind;
    r.shear_planes = c.planes;
    Refresh_Mode = c.refresh;
    ZekClearMessageLog();
    ASSERT_EQ(Read(Old_Block(&r, 0), &back, c.show), 0);
    EXPECT_DOUBLE_EQ(back.plate_2.t, c.t2);
    EXPECT_EQ(Messages(), c.notice);
    EXPECT_EQ(back.no_distance_check, 0);
    EXPECT_EQ(back.check_bearing, 1);
    EXPECT_DOUBLE_EQ(back.e1_2, 41);
  }
}

TEST_F(BoltedConnectionFileTest, AnchorBoltKeepsTheConcreteDesignStrength) {
  Bolted_Connection_Record anchor, back;
  Make_Test_Anchor(&anchor, TEST_M20, TEST_CLASS_8_8, 1, 300, &safety);
  anchor.plate_2.material.design_fy = 14.17;
  anchor.plate_2.material.fy1 = 25;
  const std::string bytes = Write(&anchor);
  // Writing changes the record passed in: for an anchor, fy1 takes over the design strength, so 25
  // becomes 14.17.
  EXPECT_DOUBLE_EQ(anchor.plate_2.material.fy1, 14.17);
  // Cleared so that the 14.17 expected below can come only from the block.
  back.plate_2.material.design_fy = 0;
  ASSERT_EQ(Read(bytes, &back), 0);
  EXPECT_DOUBLE_EQ(back.plate_2.material.design_fy, 14.17);
  EXPECT_EQ(Write(&back), bytes);
}

// Kinds and categories index the fixed tables of the checks and prints.
TEST_F(BoltedConnectionFileTest, TableValuesAreRefusedOrHeldToTheirTables) {
  // A kind of -1 or 5 refuses the block, as does a shear category of 4 or a tension category of 3
  // or 6. Negative categories are read as 0, and the slip class is clamped instead of refused: 9
  // becomes 4 and -2 becomes 0.
  struct Case {
    int kind, shear, tension, slip;
    int result, shear_read, tension_read, slip_read;
  } cases[] = {
      {BOLT_KIND_ANCHOR, 3, 5, 4, 0, 3, 5, 4},
      {BOLT_KIND_BOLT, 0, 0, 0, 0, 0, 0, 0},
      {5, 1, 4, 0, 1, 0, 0, 0},
      {-1, 1, 4, 0, 1, 0, 0, 0},
      {BOLT_KIND_BOLT, 4, 4, 0, 1, 0, 0, 0},
      {BOLT_KIND_BOLT, 1, 3, 0, 1, 0, 0, 0},
      {BOLT_KIND_BOLT, 1, 6, 0, 1, 0, 0, 0},
      {BOLT_KIND_BOLT, -3, -1, 9, 0, 0, 0, 4},
      {BOLT_KIND_BOLT, 2, 4, -2, 0, 2, 4, 0},
  };
  Bolted_Connection_Record r, back;
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.kind << " " << c.shear << " " << c.tension << " " << c.slip);
    Copy_Bolted_Connection_Record(&record, &r);
    r.fastener.Kind = c.kind;
    r.shear_category = c.shear, r.tension_category = c.tension, r.slip_class = c.slip;
    EXPECT_EQ(Read(Write(&r), &back), c.result);
    // The read columns of a refused row are mere fillers and are not compared.
    if (c.result) continue;
    EXPECT_EQ(back.shear_category, c.shear_read);
    EXPECT_EQ(back.tension_category, c.tension_read);
    EXPECT_EQ(back.slip_class, c.slip_read);
  }
}

TEST_F(BoltedConnectionFileTest, RefusedAndShortBlocksFail) {
  Bolted_Connection_Record r, back;
  Fill(&r);
  EXPECT_EQ(Write_Bolted_Connection_Record(nullptr, &r), 1);
  FILE *f = tmpfile();
  EXPECT_EQ(Write_Bolted_Connection_Record(f, nullptr), 1);
  EXPECT_EQ(Read_Bolted_Connection_Record(f, nullptr, 0), 1);
  fclose(f);
  EXPECT_EQ(Read_Bolted_Connection_Record(nullptr, &back, 0), 1);

  // A newer block leaves the record as it was.
  Refresh_Mode = 1;
  std::string bytes = Write(&r);
  // The block opens with a blank and a one-digit version; these two characters are exchanged and
  // the rest stays valid, so only the version can cause the refusal.
  std::string newer = " 8" + bytes.substr(2);
  // The target is filled first, so that equal bytes after the refusal show that nothing was
  // overwritten.
  Copy_Bolted_Connection_Record(&r, &back);
  EXPECT_EQ(Read(newer, &back), 1);
  EXPECT_EQ(Write(&back), bytes);
  // Every cut through the trailing items fails.
  const size_t tail = bytes.rfind(" 1 0 1 0 1 0 1");
  ASSERT_NE(tail, std::string::npos);
  for (size_t cut = tail; cut < bytes.size() - 6; cut += 4) {
    std::string shorter = bytes.substr(0, cut);
    while (!shorter.empty() && shorter.back() != ' ') shorter.pop_back();
    // The shortened text ends at a blank, because a number cut in half would still count as a
    // value: 350 cut to 35 reads without error.
    EXPECT_EQ(Read(shorter, &back), 1) << cut;
  }
  EXPECT_EQ(Read("", &back), 1);
}

} // namespace

namespace {

// The block holds the plates' grades, not their strengths: a connection
// read back has the strengths of its 10 mm S235 plates again.
TEST_F(BoltedConnectionFileTest, ReadConnectionDerivesItsPlatesStrengths) {
  Bolted_Connection_Record back;
  ASSERT_EQ(Read(Write(&record), &back), 0);
  // Unlike the anchor's concrete strength, which is stored, these values have to be worked out
  // again during the read.
  EXPECT_EQ(back.plate_1.material.design_fy, 235.0);
  EXPECT_EQ(back.plate_2.material.design_fy, 235.0);
  EXPECT_EQ(back.plate_1.material.design_fu, 360.0);
}

} // namespace
