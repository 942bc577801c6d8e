// Record routines of the end plate in bending: the sample, the stored block
// of 19 versions (what older blocks leave and derive, the two spacing
// lines, the refused row counts), clear, factor refresh, copy of the
// working options and the echo of the inputs under both rule editions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "material/bolt.h"
#include "material/plate.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/components/gk5_end_plate.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_block.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/components/component_records_table.h"
#include "zeklib/zekmode.h"

namespace {

using Record = Gk5_End_Plate_Bending_Record;

// The factors of the 2005 recommendations, so that the table's computation
// does not hang on an active annex; the sum of the row resistances.
double Prepare_Compute(Record *r) {
  r->gamma_M0 = 1.0;
  r->gamma_M2 = 1.25;
  r->gamma_M7 = 1.1;
  Prepare_Gk5_End_Plate_Bending(r, nullptr, 0, nullptr);
  Compute_Gk5_End_Plate_Bending(r, nullptr, 0);
  double sum = 0.0;
  for (int i = 0; i < r->Row_Count && i < GK5_MAX_ROWS; ++i) sum += r->F_ep_Rd_Row[i];
  return sum;
}

const bool registered = Register_Component_Record_Row(Make_Component_Record_Row<Record>(
    "Gk5", GK5_BLOCK_VERSION, Init_Gk5_End_Plate_Bending, Init_Gk5_End_Plate_Bending_Sample,
    Copy_Gk5_End_Plate_Bending, Write_Gk5_End_Plate_Bending, Read_Gk5_End_Plate_Bending,
    Prepare_Compute));

std::string Block_Of(Record *r) {
  return Component_Block_Bytes([&](FILE *f) { return Write_Gk5_End_Plate_Bending(f, r); });
}

int Read_Into(const std::string &bytes, Record *r) {
  return Read_Component_Block(bytes, [&](FILE *f) { return Read_Gk5_End_Plate_Bending(f, r); });
}

size_t Words_Of(const std::function<int(FILE *)> &write) {
  return Block_Words(Component_Block_Bytes(write)).size();
}

// The number of words of the record's block that a block of the given
// version holds (the version word included), from the writer's layout.
size_t Words_Through(Record *r, int version) {
  const size_t bolt = Words_Of([&](FILE *f) { return Write_Bolt_Record(f, &r->Bolt); });
  const size_t plate = Words_Of([&](FILE *f) { return Write_Plate_Record(f, &r->End_Plate); });
  const size_t material =
      Words_Of([&](FILE *f) { return Write_Steel_Material_Record(f, &r->Beam_Material); });
  const size_t profile =
      Words_Of([&](FILE *f) { return Write_Profile_Record(f, &r->Beam_Profile); });
  const size_t rib = Words_Of([&](FILE *f) { return Write_Plate_Record(f, &r->Rib_Plate); });
  const size_t n_g = r->Tension_Row_Count, n = r->Row_Count;
  // Words added by versions 1 to 19.
  const size_t added[20] = {0,           1 + 11 + (n_g - 1) + bolt + plate,
                            1,           1,
                            1,           3 + material,
                            1 + profile, 2 + (n - n_g),
                            1,           1,
                            4,           1,
                            1,           2 * n,
                            1,           2,
                            1,           3 + rib,
                            4,           1};
  size_t count = 1;
  for (int v = 1; v <= version && v <= GK5_BLOCK_VERSION; ++v) count += added[v];
  return count;
}

std::vector<std::string> With_Word_List(std::vector<std::string> words, size_t at,
                                        const char *word) {
  words[at] = word;
  return words;
}

std::string Joined(const std::vector<std::string> &words, size_t count) {
  std::string block;
  for (size_t i = 0; i < count && i < words.size(); ++i) block += " " + words[i];
  return block + "\n";
}

// The record's block as a block of an older version: the words of the
// groups that version holds, its number first.
std::string Block_Of_Version(Record *r, int version) {
  std::vector<std::string> words = Block_Words(Block_Of(r));
  EXPECT_EQ(Words_Through(r, GK5_BLOCK_VERSION), words.size()) << "the layout of the cut";
  words[0] = std::to_string(version);
  return Joined(words, Words_Through(r, version));
}

class Gk5RecordsTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Use_NAD("EC-Standard");
    Set_EC3_NAD_Version(0);
  }
  void Echo(const Record &r, int values = 1) {
    Restart();
    EXPECT_EQ(Print_Gk5_End_Plate_Bending_Input(&r, stream, values), 0);
  }
};

TEST_F(Gk5RecordsTest, SampleHoldsTheGivenPlateRowsAndAnnexFactors) {
  Record r;
  Init_Gk5_End_Plate_Bending_Sample(&r);
  EXPECT_EQ(r.Row_Count, 2);
  EXPECT_EQ(r.Tension_Row_Count, 2);
  EXPECT_EQ(r.Bolts_Per_Row, 2);
  EXPECT_EQ(r.Profiles_Given, 1);
  // HE 280 A taken over by the preparation.
  EXPECT_NEAR(r.h_b, 270.0, 1e-5);
  EXPECT_NEAR(r.t_fb, 13.0, 1e-5);
  EXPECT_NEAR(r.t_wb, 8.0, 1e-5);
  EXPECT_NEAR(r.b_b, 280.0, 1e-5);
  EXPECT_EQ(r.a_f, 7.0);
  EXPECT_EQ(r.a_w, 4.0);
  EXPECT_EQ(r.h_po, 80.0);
  EXPECT_EQ(r.End_Plate.t, 20.0);
  EXPECT_EQ(r.End_Plate.b, 280.0);
  EXPECT_EQ(r.End_Plate.l, 400.0);
  EXPECT_EQ(r.b_fc, 280.0);
  EXPECT_EQ(r.t_fc, 20.0);
  EXPECT_EQ(r.e_o, 40.0);
  EXPECT_EQ(r.e_2, 70.0);
  EXPECT_EQ(r.p_rows[0], 95.0);
  EXPECT_EQ(r.p_rows[18], 80.0);
  EXPECT_EQ(r.p_rows[19], 0.0);
  EXPECT_EQ(r.Row_Bolt_Count[0], 2);
  EXPECT_EQ(r.Row_Inner_Bolts[18], 1);
  EXPECT_EQ(r.Bolt.Size_Index, 6); // M20
  EXPECT_EQ(r.gamma_M0, 1.0);
  EXPECT_EQ(r.gamma_M2, 1.25);
  EXPECT_EQ(r.gamma_M7, 1.1);
}

// A source of three group rows in five, every later field distinct from the
// sample it is read into; the cases say what each stored version carries.
TEST_F(Gk5RecordsTest, OlderBlocksLeaveLaterFieldsAndDeriveTheSecondFlange) {
  Record source;
  Init_Gk5_End_Plate_Bending_Sample(&source);
  source.Tension_Row_Count = 3;
  source.Row_Count = 5;
  const double p[4] = {91, 92, 93, 94};
  for (int i = 0; i < 4; ++i) source.p_rows[i] = p[i];
  source.Four_Bolt_Method = 0;
  source.gamma_M7 = 1.3;
  source.Group_Result_Mode = 1;
  source.t_fb = 14.0;
  source.a_f = 6.0;
  source.t_fb_2 = 11.0;
  source.a_f_2 = 5.0;
  source.Row_Bolt_Count[4] = 0;
  source.L_Stub_Share = 0.7;

  const struct {
    int version;
    int n_g, n;
    double p_2;
    int method, group_mode;
    double gamma_M7, t_fb_2, a_f_2, share;
    int row_5_bolts;
  } cases[] = {
      // Nothing but the version: the second flange follows the first.
      {0, 2, 2, 80, 2, 2, 1.1, 13.0, 7.0, 0.5, 2},
      {6, 3, 2, 80, 2, 2, 1.1, 14.0, 6.0, 0.5, 2},
      {7, 3, 5, 93, 0, 2, 1.1, 14.0, 6.0, 0.5, 2},
      {13, 3, 5, 93, 0, 2, 1.3, 14.0, 6.0, 0.5, 0},
      // A stored group consideration of 1 reads as 2.
      {14, 3, 5, 93, 0, 2, 1.3, 14.0, 6.0, 0.5, 0},
      {15, 3, 5, 93, 0, 2, 1.3, 11.0, 5.0, 0.5, 0},
      {19, 3, 5, 93, 0, 2, 1.3, 11.0, 5.0, 0.7, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.version);
    const std::string block = Block_Of_Version(&source, c.version);
    Record r;
    Init_Gk5_End_Plate_Bending_Sample(&r);
    ASSERT_EQ(Read_Into(block, &r), 0) << block;
    EXPECT_EQ(r.Tension_Row_Count, c.n_g);
    EXPECT_EQ(r.Row_Count, c.n);
    EXPECT_EQ(r.p_rows[1], c.version >= 1 ? 92.0 : 80.0);
    EXPECT_EQ(r.p_rows[2], c.p_2);
    EXPECT_EQ(r.Four_Bolt_Method, c.method);
    EXPECT_EQ(r.Group_Result_Mode, c.group_mode);
    EXPECT_DOUBLE_EQ(r.gamma_M7, c.gamma_M7);
    EXPECT_NEAR(r.t_fb_2, c.t_fb_2, 1e-5);
    EXPECT_DOUBLE_EQ(r.a_f_2, c.a_f_2);
    EXPECT_DOUBLE_EQ(r.L_Stub_Share, c.share);
    EXPECT_EQ(r.Row_Bolt_Count[4], c.row_5_bolts);
  }
}

// A block that ends inside a group is short, in the first group as in the
// last.
TEST_F(Gk5RecordsTest, ShortBlocksAreRefused) {
  Record r;
  Init_Gk5_End_Plate_Bending_Sample(&r);
  const std::vector<std::string> words = Block_Words(Block_Of(&r));
  for (size_t keep : {size_t(5), words.size() - 1}) {
    SCOPED_TRACE(keep);
    Record back;
    Init_Gk5_End_Plate_Bending(&back);
    EXPECT_EQ(Read_Into(Joined(words, keep), &back), 1);
  }
}

TEST_F(Gk5RecordsTest, SpacingsSplitBetweenGroupRowsAndTheRest) {
  Record r;
  Init_Gk5_End_Plate_Bending_Sample(&r);
  r.Tension_Row_Count = 3;
  r.Row_Count = 5;
  const double p[4] = {91, 92, 93, 94};
  for (int i = 0; i < 4; ++i) r.p_rows[i] = p[i];
  const std::string block = Block_Of(&r);
  std::vector<std::string> lines;
  for (size_t at = 0; at < block.size();) {
    const size_t end = block.find('\n', at);
    lines.push_back(block.substr(at, end - at));
    at = end + 1;
  }
  ASSERT_GT(lines.size(), 4u);
  EXPECT_EQ(lines[1], " 3");
  EXPECT_EQ(lines[3], " 91.000000 92.000000");
  // Method and n, then the spacings past the group rows.
  EXPECT_TRUE(Contains(block, "\n 2 5 93.000000 94.000000\n")) << block;

  Record back;
  Init_Gk5_End_Plate_Bending(&back);
  ASSERT_EQ(Read_Into(block, &back), 0);
  EXPECT_EQ(back.Row_Count, 5);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(back.p_rows[i], p[i]) << i;
  EXPECT_EQ(back.p_rows[4], 0.0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(back.Row_Bolt_Count[i], 2) << i;
}

// Counts that index the 20-row tables: the writer refuses a record outside
// them before writing anything, and takes the full tables.
TEST_F(Gk5RecordsTest, WriterRefusesRowCountsOutsideTheTables) {
  const struct {
    int n_g, n, result;
  } cases[] = {{21, 21, 1}, {-1, 2, 1}, {2, 21, 1}, {2, -1, 1}, {20, 20, 0}, {0, 0, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.n_g) + " " + std::to_string(c.n));
    Record r;
    Init_Gk5_End_Plate_Bending_Sample(&r);
    r.Tension_Row_Count = c.n_g;
    r.Row_Count = c.n;
    FILE *f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Write_Gk5_End_Plate_Bending(f, &r), c.result);
    if (c.result) {
      EXPECT_EQ(Stream_Bytes(f), "");
    }
    fclose(f);
  }
}

// The reader refuses n_g and n outside the tables (before they index
// anything) and reads a block of 20 rows in full.
TEST_F(Gk5RecordsTest, ReaderRefusesRowCountsOutsideTheTables) {
  Record full;
  Init_Gk5_End_Plate_Bending_Sample(&full);
  full.Tension_Row_Count = full.Row_Count = 20;
  full.Row_Inner_Bolts[19] = 2;
  const std::vector<std::string> words = Block_Words(Block_Of(&full));
  const size_t n_at = Words_Through(&full, 6) + 1;
  ASSERT_EQ(words[1], "20");
  ASSERT_EQ(words[n_at], "20");
  const struct {
    size_t at;
    const char *count;
  } cases[] = {{1, "21"}, {1, "-1"}, {n_at, "21"}, {n_at, "-1"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.at) + " " + c.count);
    Record back;
    Init_Gk5_End_Plate_Bending(&back);
    EXPECT_EQ(Read_Into(Joined(With_Word_List(words, c.at, c.count), words.size()), &back), 1);
    EXPECT_EQ(back.Row_Count, 0);
    EXPECT_EQ(back.Tension_Row_Count, c.at == 1 ? 0 : 20);
  }
  Record back;
  Init_Gk5_End_Plate_Bending(&back);
  ASSERT_EQ(Read_Into(Joined(words, words.size()), &back), 0);
  EXPECT_EQ(back.Row_Count, 20);
  EXPECT_EQ(back.p_rows[18], 80.0);
  EXPECT_EQ(back.Row_Inner_Bolts[19], 2);
}

TEST_F(Gk5RecordsTest, ClearEmptiesResultsAndIndexTables) {
  Record r;
  Init_Gk5_End_Plate_Bending_Sample(&r);
  ASSERT_EQ(Prepare_Gk5_End_Plate_Bending(&r, nullptr, 0, nullptr), 0);
  Compute_Gk5_End_Plate_Bending(&r, nullptr, 0);
  ASSERT_GT(r.F_ep_Rd_Row[1], 0.0);
  r.F_t_ep_Rd = 1.0;
  r.Group_First_Row[3] = r.Group_Last_Row[19] = 2;
  EXPECT_EQ(Clear_Gk5_End_Plate_Bending_Result(&r), &r);
  EXPECT_EQ(r.F_t_ep_Rd, 0.0);
  EXPECT_EQ(r.l_eff_Group, 0.0);
  for (int i = 0; i < GK5_MAX_ROWS; ++i) {
    EXPECT_EQ(r.F_ep_Rd_Row[i], 0.0);
    EXPECT_EQ(r.l_eff_Min_Row[i], 0.0);
    EXPECT_EQ(r.Group_First_Row[i], -1);
    EXPECT_EQ(r.Group_Last_Row[i], -1);
  }
  // Inputs stay.
  EXPECT_EQ(r.Row_Count, 2);
  EXPECT_EQ(Clear_Gk5_End_Plate_Bending_Result(nullptr), nullptr);
}

TEST_F(Gk5RecordsTest, FactorRefreshOnlyForAnnexFactors) {
  Record r;
  Init_Gk5_End_Plate_Bending_Sample(&r);
  r.gamma_M0 = r.gamma_M2 = r.gamma_M7 = 2.0;
  r.genormt = 0;
  Update_Gk5_End_Plate_Bending_NAD_Factors(&r);
  EXPECT_EQ(r.gamma_M0, 2.0);
  EXPECT_EQ(r.gamma_M7, 2.0);
  r.genormt = 1;
  Update_Gk5_End_Plate_Bending_NAD_Factors(&r);
  EXPECT_EQ(r.gamma_M0, 1.0);
  EXPECT_EQ(r.gamma_M2, 1.25);
  EXPECT_EQ(r.gamma_M7, 1.1);
  Update_Gk5_End_Plate_Bending_NAD_Factors(nullptr);
}

TEST_F(Gk5RecordsTest, CopyCarriesTheWorkingOptionsButNoResults) {
  Record s;
  Init_Gk5_End_Plate_Bending_Sample(&s);
  s.Ultimate_Strength = 1;
  s.Weld_Simplified = 0;
  s.Selected_Row = 1;
  s.Check_Mode = 0;
  s.F_t_ep_Rd = 5e5;
  s.F_ep_Rd_Row[0] = 2e5;
  s.Group_First_Row[0] = 0;
  Record d;
  Init_Gk5_End_Plate_Bending_Sample(&d);
  d.F_t_ep_Rd = 1.0;
  Copy_Gk5_End_Plate_Bending(&s, &d);
  EXPECT_EQ(d.Ultimate_Strength, 1);
  EXPECT_EQ(d.Weld_Simplified, 0);
  EXPECT_EQ(d.Selected_Row, 1);
  EXPECT_EQ(d.Check_Mode, 0);
  EXPECT_EQ(d.F_t_ep_Rd, 0.0);
  EXPECT_EQ(d.F_ep_Rd_Row[0], 0.0);
  EXPECT_EQ(d.Group_First_Row[0], -1);
  Copy_Gk5_End_Plate_Bending(&s, nullptr);
}

TEST_F(Gk5RecordsTest, SampleEchoUnderBothRuleEditions) {
  Record r;
  Init_Gk5_End_Plate_Bending_Sample(&r);
  Echo(r);
  Expect_Golden(Bytes(), "components/gk5_end_plate_echo_2005.oli");
  Set_EC3_NAD_Version(1);
  Echo(r);
  Expect_Golden(Bytes(), "components/gk5_end_plate_echo_new.oli");
  EXPECT_EQ(Print_Gk5_End_Plate_Bending_Input(nullptr, stream, 1), 0);
  EXPECT_EQ(Print_Gk5_End_Plate_Bending_Input(&r, nullptr, 1), 0);
}

// Four bolts per row with a row of two outer bolts and one without bolts,
// seven rows: no group-forming count, the row list broken after row 4, the
// cited method, w_2 and w_1 = 280 - 2·(70 + 60) = 20, the spacings broken
// after p_4-5.
TEST_F(Gk5RecordsTest, EchoOfFourBoltRows) {
  Record r;
  Init_Gk5_End_Plate_Bending_Sample(&r);
  r.Bolts_Per_Row = 4;
  r.w_2 = 60.0;
  r.Row_Count = r.Tension_Row_Count = 7;
  r.Four_Bolt_Method = 1;
  for (int i = 0; i < 7; ++i) {
    r.Row_Bolt_Count[i] = 4;
    r.Row_Inner_Bolts[i] = 0;
  }
  r.Row_Bolt_Count[2] = 2;
  r.Row_Inner_Bolts[5] = 2;
  Echo(r);
  const std::string text = Text();
  EXPECT_TRUE(Contains(text, "Insgesamt 7 Schraubenreihen\n")) << text;
  EXPECT_FALSE(Contains(text, "davon maximal"));
  EXPECT_TRUE(Contains(text, "Anzahl Schrauben je Schraubenreihe n╬\\sr╬r = 4 (maximal)\n"));
  EXPECT_TRUE(Contains(text, "Reihe 1: 4 Schrauben,  Reihe 2: 4 Schrauben,  Reihe 3: 2 "
                             "Außenschrauben,  Reihe 4: 4 Schrauben,  \nReihe 5: 4 Schrauben,  "
                             "Reihe 6: 0 Schrauben,  Reihe 7: 4 Schrauben\n"))
      << Show_Bytes(text);
  EXPECT_TRUE(Contains(text, "Berechnungsmethode nach einer Dissertation\n"));
  EXPECT_TRUE(
      Contains(text, "Abstand der Schrauben einer Reihe w╬\\2╬r = 60.0 mm,  w╬\\1╬r = 20.0 mm\n"));
  EXPECT_TRUE(Contains(text, "Abstand der Schraubenreihen voneinander p╬\\1-2╬r = 95.0 mm, "
                             "p╬\\2-3╬r = 80.0 mm, p╬\\3-4╬r = 80.0 mm, p╬\\4-5╬r = 80.0 mm\n "
                             "p╬\\5-6╬r = 80.0 mm, p╬\\6-7╬r = 80.0 mm\n"))
      << Show_Bytes(text);

  // All rows with four bolts: no row list, the method still.
  r.Row_Bolt_Count[2] = 4;
  r.Row_Inner_Bolts[5] = 0;
  Echo(r);
  EXPECT_TRUE(Contains(Text(), "n╬\\sr╬r = 4\nBerechnungsmethode nach einer Dissertation\n"))
      << Show_Bytes(Text());
}

// Typed beam dimensions deeper than the plate below the projection, a rib,
// welds not considered, a user filler under the newer rules and no L-stub.
TEST_F(Gk5RecordsTest, EchoOfTypedBeamRibAndFiller) {
  Record r;
  Init_Gk5_End_Plate_Bending_Sample(&r);
  r.Profiles_Given = 0;
  r.h_b = 330.0; // > l_p - h_pü = 320
  r.Rib_Present = 1;
  r.Rib_Plate.t = 10.0;
  r.Rib_Plate.b = 0.0;
  r.Rib_Plate.l = 80.0;
  r.a_R = 4.0;
  r.Rib_Recess = 15.0;
  r.No_Weld_Check = 1;
  r.Use_Filler_Metal = 1;
  r.Filler_Metal_User_Value = 1;
  r.f_u_FM = 700.0;
  r.L_Stub = 0;
  r.genormt = 0;
  Set_EC3_NAD_Version(1);
  Echo(r, 0);
  const std::string text = Text();
  EXPECT_TRUE(Contains(text, "Höhe h╬\\b╬r = 330.0 mm > l╬\\p╬r-h╬\\pü╬r = 320.0 mm  ê  Es wird "
                             "nur ein Trägerflansch berücksichtigt.\nFlanschdicke t╬\\fb╬r = 13.0 "
                             "mm,  Stegdicke t╬\\wb╬r = 8.0 mm\n"))
      << Show_Bytes(text);
  EXPECT_TRUE(Contains(text, "Dreieckrippe im Überstand:\n"));
  EXPECT_TRUE(Contains(text, "Aussparung an der Rippe c╬\\R╬r = 15.0 mm\nSchweißnahtdicke "
                             "a╬\\R╬r = 4.0 mm\n"));
  EXPECT_TRUE(Contains(text, "T-Stummel-Tragfähigkeit nicht berücksichtigt.\n"));
  // Welds not considered leave only the stiffener, which is absent: no line.
  EXPECT_FALSE(Contains(text, "Schweißzusatzwerkstoff"));
  r.No_Weld_Check = 0;
  Echo(r, 0);
  EXPECT_TRUE(Contains(Text(), "Schweißzusatzwerkstoff bei hochfesten Blechen: Zugfestigkeit "
                               "f╬\\u,FM╬r = 700.0 N/mm²\n"))
      << Show_Bytes(Text());
  EXPECT_TRUE(
      Contains(Text(), "(T-Stummel-Modell) " + std::string(Verdict_Violet_Mark()) + "\n\n"));
  EXPECT_TRUE(Contains(Text(), "  (benutzerdefiniert)\n"));
  Set_EC3_NAD_Version(0);
  Echo(r, 0);
  EXPECT_FALSE(Contains(Text(), "Schweißzusatzwerkstoff"));
}

} // namespace
