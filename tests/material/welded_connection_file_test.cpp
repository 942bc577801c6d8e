// The welded connection's copy, its data-file block with the upgrade of the
// older blocks, and the print of its input.
#include "weld_connection_fixture.h"
#include "zeklib/zekmode.h"

namespace {

const char *Root_Notice =
    "*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte Nahtlänge bezogen. ***";
const char *One_Sided_Notice =
    "Einseitige Schweißnaht:\nZusatzspannungen aus Lastexzentrizität werden jetzt immer "
    "berücksichtigt";

class WeldedConnectionFileTest : public WeldConnectionTest {
protected:
  void SetUp() override {
    WeldConnectionTest::SetUp();
    saved_refresh = Refresh_Mode;
    Refresh_Mode = 0;
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh;
    WeldConnectionTest::TearDown();
  }
  // A block of the version: the weld and plate blocks of the fixture's
  // connection, a third plate of thickness t_p and the given option line.
  std::string Block(int version, double t_p, const std::string &option_line) {
    FILE *f = tmpfile();
    Plate_Record filler;
    Init_Plate_Record(&filler);
    filler.t = t_p;
    fprintf(f, " %d\n", version);
    EXPECT_EQ(Write_Weld_Record(f, &c.weld), 0);
    EXPECT_EQ(Write_Plate_Record(f, &c.plate_1), 0);
    EXPECT_EQ(Write_Plate_Record(f, &c.plate_2), 0);
    EXPECT_EQ(Write_Plate_Record(f, &filler), 0);
    std::string bytes = Stream_Bytes(f) + option_line;
    fclose(f);
    return bytes;
  }
  // Reads the text into r; the reader's result.
  int Read(const std::string &text, Welded_Connection_Record *r) {
    FILE *f = tmpfile();
    fwrite(text.data(), 1, text.size(), f);
    rewind(f);
    int result = Read_Welded_Connection_Record(f, r);
    fclose(f);
    return result;
  }
  std::string Write(const Welded_Connection_Record *r) {
    FILE *f = tmpfile();
    EXPECT_EQ(Write_Welded_Connection_Record(f, r), 0);
    std::string bytes = Stream_Bytes(f);
    fclose(f);
    return bytes;
  }
  // A connection with every stored value distinct.
  void Fill(Welded_Connection_Record *r) {
    Copy_Welded_Connection_Record(&c, r);
    r->sides = WELD_SIDE_RIGHT;
    r->filler_plate = 1;
    r->t_p = 3.5;
    r->options = WELD_OPTION_DIRECTIONAL | WELD_OPTION_ECCENTRIC;
    r->load_input = WELD_LOAD_FORCES;
    r->N_Ed = 1000, r->V_p_Ed = 2000, r->M_s_Ed = 3000, r->V_s_Ed = 4000;
    r->F_Ed_sigma_perp = 5, r->F_Ed_tau_perp = 6, r->F_Ed_tau_par = 7;
    r->sigma_perp_Ed = 8, r->tau_perp_Ed = 9, r->tau_par_Ed = 10;
    r->F_w_Ed_given = 11, r->sigma_w_Ed = 12, r->M_p_Ed = 13;
    r->kept_int_1 = 14, r->kept_real_1 = 15.5;
  }
  int saved_refresh = 0;
};

TEST_F(WeldedConnectionFileTest, CopyTakesTheInputButNotSwitchesOrResults) {
  Welded_Connection_Record source, copy;
  Fill(&source);
  source.kept_int_2 = 1;
  source.verify = 1;
  source.U = 0.7;
  source.status = WELD_STATUS_FAILED;
  memset(&copy, 0x5A, sizeof copy);
  Copy_Welded_Connection_Record(&source, &copy);
  EXPECT_EQ(Compare_Weld_Record(&source.weld, &copy.weld), 1);
  EXPECT_EQ(Compare_Plate_Record(&source.plate_2, &copy.plate_2), 1);
  EXPECT_EQ(copy.sides, WELD_SIDE_RIGHT);
  EXPECT_EQ(copy.filler_plate, 1);
  EXPECT_EQ(copy.t_p, 3.5);
  EXPECT_EQ(copy.options, source.options);
  EXPECT_EQ(copy.load_input, WELD_LOAD_FORCES);
  EXPECT_EQ(copy.V_s_Ed, 4000);
  EXPECT_EQ(copy.tau_par_Ed, 10);
  EXPECT_EQ(copy.M_p_Ed, 13);
  EXPECT_EQ(copy.kept_int_1, 14);
  EXPECT_EQ(copy.kept_real_1, 15.5);
  EXPECT_EQ(copy.kept_int_2, 0);
  EXPECT_EQ(copy.verify, 0);
  EXPECT_EQ(copy.U, 0.0);
  EXPECT_EQ(copy.status, 0);

  Copy_Welded_Connection_Record(nullptr, &copy);
  EXPECT_EQ(copy.sides, 0);
  EXPECT_EQ(copy.N_Ed, 0.0);
  EXPECT_EQ(copy.weld.opening_angle, 90.0);
  Copy_Welded_Connection_Record(&source, nullptr);
}

TEST_F(WeldedConnectionFileTest, BlockRoundTrip) {
  Welded_Connection_Record r, back;
  Fill(&r);
  r.options = WELD_OPTION_DIRECTIONAL;
  std::string bytes = Write(&r);
  EXPECT_EQ(bytes.substr(0, 3), " 7\n");
  EXPECT_EQ(bytes, Block(7, 3.5,
                         " 8 1 1000.000000 2000.000000 3000.000000 4000.000000 5.000000 6.000000 "
                         "7.000000 8.000000 9.000000 10.000000 11.000000 12.000000 2 1 "
                         "13.000000 14 15.500000\n"));
  Init_Welded_Connection_Record(&back);
  ASSERT_EQ(Read(bytes, &back), 0);
  EXPECT_EQ(Compare_Weld_Record(&r.weld, &back.weld), 1);
  EXPECT_EQ(back.plate_1.t, 10.0);
  EXPECT_EQ(back.plate_2.b, 200.0);
  EXPECT_EQ(back.plate_2.material.grade, WELD_TEST_S235);
  EXPECT_EQ(back.t_p, 3.5);
  EXPECT_EQ(back.sides, WELD_SIDE_RIGHT);
  EXPECT_EQ(back.filler_plate, 1);
  EXPECT_EQ(back.load_input, WELD_LOAD_FORCES);
  EXPECT_EQ(back.N_Ed, 1000);
  EXPECT_EQ(back.V_p_Ed, 2000);
  EXPECT_EQ(back.M_s_Ed, 3000);
  EXPECT_EQ(back.V_s_Ed, 4000);
  EXPECT_EQ(back.F_Ed_sigma_perp, 5);
  EXPECT_EQ(back.F_Ed_tau_par, 7);
  EXPECT_EQ(back.sigma_perp_Ed, 8);
  EXPECT_EQ(back.tau_par_Ed, 10);
  EXPECT_EQ(back.F_w_Ed_given, 11);
  EXPECT_EQ(back.sigma_w_Ed, 12);
  EXPECT_EQ(back.M_p_Ed, 13);
  EXPECT_EQ(back.kept_int_1, 14);
  EXPECT_EQ(back.kept_real_1, 15.5);
  // The eccentricity bit is always set after a read.
  EXPECT_EQ(back.options, WELD_OPTION_DIRECTIONAL | WELD_OPTION_ECCENTRIC);
  EXPECT_EQ(Messages(), "");

  EXPECT_EQ(Write_Welded_Connection_Record(nullptr, &r), 1);
  FILE *f = tmpfile();
  EXPECT_EQ(Write_Welded_Connection_Record(f, nullptr), 1);
  EXPECT_EQ(Read_Welded_Connection_Record(f, nullptr), 1);
  EXPECT_EQ(Read_Welded_Connection_Record(nullptr, &back), 1);
  fclose(f);
}

// Older blocks: the option line of each version and what it reads as.
TEST_F(WeldedConnectionFileTest, OlderBlocksAreUpgraded) {
  struct Case {
    int version;
    double t_p;
    const char *line;
    double l_w, V_s_Ed, M_p_Ed;
    int sides, filler_plate;
  } cases[] = {
      // The sixth number of the oldest block is the weld length.
      {0, 0.2, " 0 0 1 2 3 150 0 0 0 0 0 0 0 0", 150, 0, 0, 0, 1},
      {1, 0.1, " 0 0 1 2 3 4 0 0 0 0 0 0 0 0", 200, 4, 0, 0, 0},
      // Blocks 2 to 5 stored the sides inverted; block 2 has no filler switch.
      {2, 0.2, " 0 0 1 2 3 4 0 0 0 0 0 0 0 0 0", 200, 4, 0, 1, 1},
      {2, 0.1, " 0 0 1 2 3 4 0 0 0 0 0 0 0 0 1", 200, 4, 0, 0, 0},
      {3, 0.2, " 0 0 1 2 3 4 0 0 0 0 0 0 0 0 2 0", 200, 4, 0, 0, 0},
      {4, 0.0, " 0 0 1 2 3 4 0 0 0 0 0 0 0 0 0 1 9", 200, 4, 9, 1, 1},
      {5, 0.0, " 0 0 1 2 3 4 0 0 0 0 0 0 0 0 1 0 9", 200, 4, 9, 0, 0},
      {6, 0.0, " 0 0 1 2 3 4 0 0 0 0 0 0 0 0 1 0 9", 200, 4, 9, 1, 0},
      {7, 0.0, " 0 0 1 2 3 4 0 0 0 0 0 0 0 0 2 0 9 3 4.5", 200, 4, 9, 2, 0},
  };
  for (const Case &k : cases) {
    Welded_Connection_Record r;
    Init_Welded_Connection_Record(&r);
    ASSERT_EQ(Read(Block(k.version, k.t_p, k.line), &r), 0) << k.version << k.line;
    EXPECT_EQ(r.weld.l_w, k.l_w) << k.version;
    EXPECT_EQ(r.N_Ed, 1) << k.version;
    EXPECT_EQ(r.M_s_Ed, 3) << k.version;
    EXPECT_EQ(r.V_s_Ed, k.V_s_Ed) << k.version;
    EXPECT_EQ(r.M_p_Ed, k.M_p_Ed) << k.version;
    EXPECT_EQ(r.sides, k.sides) << k.version << k.line;
    EXPECT_EQ(r.filler_plate, k.filler_plate) << k.version << k.line;
    EXPECT_EQ(r.t_p, k.t_p) << k.version;
    EXPECT_EQ(r.options, WELD_OPTION_ECCENTRIC) << k.version;
    EXPECT_EQ(r.kept_int_1, k.version == 7 ? 3 : 0);
    EXPECT_EQ(r.kept_real_1, k.version == 7 ? 4.5 : 0.0);
  }
  EXPECT_EQ(Messages(), "");
}

// Blocks up to 4 held the forces at the root of one of two welds: they are
// doubled, with a notice that a refresh does not show.
TEST_F(WeldedConnectionFileTest, RootForcesOfOldTwoSidedBlocksAreDoubled) {
  // Block 3 stores the sides inverted: a stored 1 is two welds.
  const std::string line = " 0 1 0 0 0 0 100 200 300 0 0 0 400 0 1 0";
  Welded_Connection_Record r;
  Init_Welded_Connection_Record(&r);
  ASSERT_EQ(Read(Block(3, 0, line), &r), 0);
  EXPECT_EQ(r.sides, WELD_BOTH_SIDES);
  EXPECT_EQ(r.F_Ed_sigma_perp, 200);
  EXPECT_EQ(r.F_Ed_tau_perp, 400);
  EXPECT_EQ(r.F_Ed_tau_par, 600);
  EXPECT_EQ(r.F_w_Ed_given, 800);
  EXPECT_EQ(Messages(), std::string(Root_Notice));

  ZekClearMessageLog();
  Refresh_Mode = 1;
  ASSERT_EQ(Read(Block(3, 0, line), &r), 0);
  EXPECT_EQ(r.F_w_Ed_given, 800);
  EXPECT_EQ(Messages(), "");
  Refresh_Mode = 0;

  // One-sided, a block of version 5 or forces given as stresses: kept.
  const std::string kept[] = {Block(3, 0, " 0 1 0 0 0 0 100 200 300 0 0 0 400 0 0 0"),
                              Block(5, 0, " 0 1 0 0 0 0 100 200 300 0 0 0 400 0 1 0 0"),
                              Block(3, 0, " 0 2 0 0 0 0 100 200 300 0 0 0 400 0 1 0")};
  for (const std::string &block : kept) {
    ASSERT_EQ(Read(block, &r), 0);
    EXPECT_EQ(r.F_Ed_sigma_perp, 100);
    EXPECT_EQ(r.F_w_Ed_given, 400);
  }
  EXPECT_EQ(Messages(), "");
}

// With the check wanted a one-sided weld under section forces is told once
// that the eccentricity now counts: the block written after carries the bit.
TEST_F(WeldedConnectionFileTest, OneSidedNoticeOnlyBeforeTheBitIsSet) {
  Welded_Connection_Record r;
  Init_Welded_Connection_Record(&r);
  r.verify = 1;
  const std::string block = Block(6, 0, " 0 0 1000 0 0 0 0 0 0 0 0 0 0 0 1 0 0");
  ASSERT_EQ(Read(block, &r), 0);
  EXPECT_EQ(Messages(), std::string(One_Sided_Notice));
  ZekClearMessageLog();
  ASSERT_EQ(Read(Write(&r), &r), 0);
  EXPECT_EQ(Messages(), "");
  Refresh_Mode = 1;
  ASSERT_EQ(Read(block, &r), 0);
  EXPECT_EQ(Messages(), "");
  Refresh_Mode = 0;
  // Without the check switch nothing is said.
  r.verify = 0;
  ASSERT_EQ(Read(block, &r), 0);
  EXPECT_EQ(Messages(), "");
  EXPECT_EQ(r.options, WELD_OPTION_ECCENTRIC);
}

TEST_F(WeldedConnectionFileTest, NewerAndCutBlocksAreRefused) {
  Welded_Connection_Record r;
  Init_Welded_Connection_Record(&r);
  const std::string newer = Block(8, 0, " 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
  EXPECT_EQ(Read(newer, &r), 1);
  EXPECT_NE(Messages().find("!! ACHTUNG !!"), std::string::npos);
  ZekClearMessageLog();
  Refresh_Mode = 1;
  EXPECT_EQ(Read(newer, &r), 1);
  EXPECT_EQ(Messages(), "");
  Refresh_Mode = 0;

  // Cut in the option line, in its last pair, and inside the plates.
  Welded_Connection_Record full;
  Fill(&full);
  full.options = 0;
  const std::string bytes = Write(&full);
  const size_t cuts[] = {bytes.size() - 60, bytes.size() - 11, bytes.size() / 2, 1};
  for (size_t cut : cuts) {
    Init_Welded_Connection_Record(&r);
    EXPECT_EQ(Read(bytes.substr(0, cut), &r), 1) << cut;
    EXPECT_EQ(r.options & WELD_OPTION_ECCENTRIC, 0) << cut;
  }
  EXPECT_EQ(Read("", &r), 1);
}

// ---- Input print -------------------------------------------------------------

class WeldedConnectionPrintTest : public WeldedConnectionFileTest {
protected:
  // The text after the heading of the checks.
  std::string Checks() {
    std::string text = Text();
    size_t at = text.find("Nachweise\n");
    return at == std::string::npos ? "" : text.substr(at + strlen("Nachweise\n"));
  }
  void Print() {
    New_Document();
    Print_Welded_Connection_Input(&c, document, 1);
    EXPECT_EQ(Get_OLI_Indent(), 0.0);
  }
};

// A 130 mm fillet weld a 4 without the full length: l_eff 122 mm.
TEST_F(WeldedConnectionPrintTest, WeldForcesOverTheEffectiveLength) {
  c.weld.l_w = 130.0;
  c.weld.full_length = 0;
  c.load_input = WELD_LOAD_FORCES;
  c.F_w_Ed_given = 100000.0;
  Print();
  EXPECT_EQ(Checks(), "vereinfachtes Verfahren\n"
                      "Bemessungskraft in der Schweißnaht (je Naht)  F╬\\w,Ed╬r = 12.20 kN\n");
  EXPECT_TRUE(Text_Has("Anschlussbleche\n"));
  EXPECT_TRUE(Text_Has("Blech 1 mit "));
  EXPECT_TRUE(Text_Has("Blech 2 mit "));

  // Over the full length 130 mm; one-sided: no "je Naht".
  c.weld.full_length = 1;
  c.sides = WELD_SIDE_LEFT;
  Print();
  EXPECT_EQ(Checks(), "vereinfachtes Verfahren\n"
                      "Bemessungskraft in der Schweißnaht  F╬\\w,Ed╬r = 13.00 kN\n");

  // The directional method, one force zero.
  c.options = WELD_OPTION_DIRECTIONAL;
  c.F_Ed_sigma_perp = 50000.0;
  c.F_Ed_tau_par = -20000.0;
  Print();
  EXPECT_EQ(Checks(), "richtungsbezogenes Verfahren\n"
                      "Bemessungskräfte in der Schweißnaht\n"
                      "senkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\s╬r) = 6.50 kN\n"
                      "parallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
                      "F╬\\Ed╬r(Í╬\\p╬r) = -2.60 kN\n");

  // A slot weld has no effective length here: per unit length.
  c.weld.type = WELD_SLOT;
  c.weld.d = 40.0;
  c.weld.l = 100.0;
  c.options = 0;
  Print();
  EXPECT_EQ(Checks(), "vereinfachtes Verfahren\n"
                      "Bemessungskraft in der Schweißnaht  F╬\\w,Ed╬r = 100.00 kN/m\n");
  EXPECT_TRUE(Text_Has("Anschlussblech\n"));
  EXPECT_FALSE(Text_Has("Blech 2 mit "));
}

// The block holds the grades, not the strengths: a connection read back
// prints the strengths of its plates' grade for their thickness, S235 of
// 10 mm f_y 235 and f_u 360, of 50 mm f_y 215 and f_u 360 N/mm².
TEST_F(WeldedConnectionPrintTest, ReadConnectionPrintsItsPlatesStrengths) {
  Make_Test_Plate(&c.plate_2, 50.0, WELD_TEST_S235);
  const std::string bytes = Write(&c);
  Welded_Connection_Record back;
  Init_Welded_Connection_Record(&back);
  ASSERT_EQ(Read(bytes, &back), 0);
  EXPECT_EQ(back.plate_1.material.design_fy, 235.0);
  EXPECT_EQ(back.plate_2.material.design_fy, 215.0);
  c = back;
  Print();
  EXPECT_TRUE(Text_Has("f╬\\y1╬r = 235.0 N/mm², char. Zugfestigkeit f╬\\u1╬r = 360.0 N/mm²"))
      << Text();
  EXPECT_TRUE(Text_Has("f╬\\y2╬r = 215.0 N/mm², char. Zugfestigkeit f╬\\u2╬r = 360.0 N/mm²"))
      << Text();
}

TEST_F(WeldedConnectionPrintTest, SectionForcesAndStresses) {
  c.sides = WELD_SIDE_RIGHT;
  c.N_Ed = 12345.0;
  c.M_s_Ed = 2500.0;
  c.V_p_Ed = 0.0005;
  c.options = WELD_OPTION_ECCENTRIC;
  Print();
  EXPECT_EQ(Checks(),
            "vereinfachtes Verfahren\n"
            "Bemessungsschnittgrößen im Anschlussblech 2\n"
            "Normalkraft  N╬\\Ed╬r = 12.35 kN\n"
            "Biegemoment senkrecht zur Nahtachse  M╬\\s,Ed╬r = 2.50 kNm\n"
            "einseitige Schweißnaht (rechts), Zusatzspannungen aus exzentrischer Belastung "
            "werden berücksichtigt\n");
  c.options = 0;
  c.sides = WELD_SIDE_LEFT;
  Print();
  EXPECT_TRUE(Text_Has("beidseitige Schweißnaht, Nachweisführung nur für die linke Seite\n"));

  // Stresses: only positive ones are shown.
  c.load_input = WELD_LOAD_STRESSES;
  c.options = WELD_OPTION_DIRECTIONAL;
  c.sigma_perp_Ed = 120.04;
  c.tau_perp_Ed = -50.0;
  c.tau_par_Ed = 80.0;
  Print();
  EXPECT_EQ(Checks(), "richtungsbezogenes Verfahren\n"
                      "Bemessungsspannungen in der Schweißnaht\n"
                      "senkrecht zur Schweißnahtebene  ╠╬\\s,Ed╬r = 120.0 N/mm²\n"
                      "parallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
                      "Í╬\\p,Ed╬r = 80.0 N/mm²\n");
  c.options = 0;
  c.sigma_w_Ed = 150.0;
  Print();
  EXPECT_EQ(Checks(), "vereinfachtes Verfahren\n"
                      "Bemessungsspannung in der Schweißnaht  ╠╬\\w,Ed╬r = 150.0 N/mm²\n");

  // A plug weld has no method line; an unknown load form prints no loads.
  c.weld.type = WELD_PLUG;
  c.weld.d = 30.0;
  c.load_input = 7;
  Print();
  EXPECT_EQ(Checks(), "");
  EXPECT_TRUE(Text_Has("Nachweise\n"));

  // Without the check switch the print ends after the plates.
  c.verify = 0;
  Print();
  EXPECT_FALSE(Text_Has("Nachweise"));
  EXPECT_TRUE(Text_Has("Verbindungsmittel\n"));
  New_Document();
  Print_Welded_Connection_Input(&c, nullptr, 1);
  Print_Welded_Connection_Input(nullptr, document, 1);
  EXPECT_EQ(Bytes(), "");
}

TEST_F(WeldedConnectionPrintTest, FillerPlateOfAFilletWeld) {
  c.filler_plate = 1;
  c.t_p = 4.0;
  Print();
  EXPECT_TRUE(Text_Has("Futterblech mit Dicke t╬\\p╬r = 4.0 mm\n"));
  c.weld.type = WELD_BUTT;
  Print();
  EXPECT_FALSE(Text_Has("Futterblech"));
}

} // namespace

namespace {

// With the material-print switch the plates are printed without their
// material, which follows once in a paragraph of its own.
TEST_F(WeldedConnectionPrintTest, MaterialInItsOwnParagraph) {
  Print();
  EXPECT_EQ(Text_Count("Stahlgüte S235"), 2u);
  EXPECT_EQ(Text_Count("Korrelationsbeiwert"), 2u);
  c.kept_int_2 = 1;
  Print();
  EXPECT_EQ(Text_Count("Stahlgüte S235"), 1u);
  EXPECT_EQ(Text_Count("Korrelationsbeiwert"), 1u);
  EXPECT_GT(Text().find("Stahlgüte S235"), Text().find("Blech 2 mit Dicke"));
  EXPECT_LT(Text().find("Stahlgüte S235"), Text().find("Nachweise"));
}

} // namespace
