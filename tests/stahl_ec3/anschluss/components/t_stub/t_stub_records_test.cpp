// Record routines of the tension T-stub: the block with three loaded rows,
// old and refused versions, the bounded row count, the copy, the L-stub
// test and the echo.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "material/bolt.h"
#include "material/safety.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/components/component_records_table.h"
#include "zeklib/zekmode.h"

namespace {

// The T-stub of a new stand-alone check: a single outer row of two default
// bolts on a column flange 20 mm thick and 140 mm long, e 50, m 30, e_1 60,
// completed by its input check (design values of the flange's material).
void Init_Sample_T_Stub(T_Stub_Tension_Record *s) {
  Init_T_Stub_Tension(s);
  s->n_sr = 2;
  s->Single_Row = 1;
  s->e = 50.0;
  s->m = 30.0;
  s->e_1 = 60.0;
  s->m_1 = 25.0;
  s->Flange_Plate.t = 20.0;
  s->Flange_Plate.l = 140.0;
  Set_Bolt_Record_Defaults(&s->Bolt);
  s->No_Weld_Check = 1; // every read sets it
  Check_T_Stub_Flange_Length(s, nullptr, 0);
}

// F_T,Rd as the stand-alone check forms it: lengths, e_min and m of the
// geometry, then the resistance with the standardised factors.
double Compute_Sample_T_Stub(T_Stub_Tension_Record *s) {
  static Safety_Factor_Record factors;
  Init_Safety_Factor_Record(&factors);
  factors.Standardised = 1;
  Update_Safety_Factor_Record(&factors);
  s->Safety_Factors = &factors;
  Calc_T_Stub_Effective_Lengths(s, s->Stub_Kind, s->Bolt.d_p, nullptr, 0);
  s->e_min = Calc_T_Stub_e_min(s->Stub_Kind, 0.0, 0.0, s->e, s->e_1, nullptr, 0);
  s->m_used = Calc_T_Stub_m(s->Stub_Kind, 0.0, 0.0, 0.0, 0.0, s->m_1, s->m, nullptr, 0);
  Compute_T_Stub_Tension(s, nullptr, 0, 0);
  return s->F_T_Rd;
}

const bool registered =
    Register_Component_Record_Row(Make_Component_Record_Row<T_Stub_Tension_Record>(
        "TStubTension", 9, Init_T_Stub_Tension, Init_Sample_T_Stub, Copy_T_Stub_Tension,
        Write_T_Stub_Tension, Read_T_Stub_Tension, Compute_Sample_T_Stub));

std::string Block_Of(const T_Stub_Tension_Record *stub, int expected = 0) {
  FILE *f = tmpfile();
  EXPECT_EQ(Write_T_Stub_Tension(f, stub), expected);
  std::string bytes = Stream_Bytes(f);
  fclose(f);
  return bytes;
}

int Read_From(const std::string &text, T_Stub_Tension_Record *stub) {
  FILE *f = tmpfile();
  fputs(text.c_str(), f);
  rewind(f);
  int result = Read_T_Stub_Tension(f, stub);
  fclose(f);
  return result;
}

// The text with its first occurrence of from replaced by to.
std::string Replaced(std::string text, const std::string &from, const std::string &to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

class TStubRecords : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_refresh_ = Refresh_Mode;
    saved_version_ = EC3_NAD_Version;
    Refresh_Mode = 1;
    Init_Safety_Factor_Record(&factors);
    Init_T_Stub_Tension(&stub);
    Set_Bolt(&stub.Bolt, 8);
    stub.n_sr = 2;
    stub.n_b = 3;
    stub.Stub_Kind = T_STUB_END_PLATE;
    stub.e = 40.0;
    stub.e_1 = 30.0;
    stub.p = 90.0;
    stub.m = 35.5;
    stub.b_p = 220.0;
    stub.Flange_Plate.t = 20.0;
    stub.Flange_Plate.b = 180.0;
    stub.Flange_Plate.l = 510.0;
    stub.t_bp = 8.0;
    stub.l_f = 150.0;
    stub.F_t_Ed[0] = 100000.0;
    stub.F_t_Ed[1] = 90000.0;
    stub.F_t_Ed[2] = 80000.0;
    stub.L_Stub_Share = 0.7;
    stub.No_Weld_Check = 1;
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh_;
    EC3_NAD_Version = saved_version_;
    JointTest::TearDown();
  }

  Safety_Factor_Record factors;
  T_Stub_Tension_Record stub;
  int saved_refresh_ = 0, saved_version_ = 0;
};

TEST_F(TStubRecords, BlockRoundTripWithThreeRows) {
  std::string block = Block_Of(&stub);
  ASSERT_EQ(block.substr(0, 6), " 9\n 6\n");
  // Rows 2 and 3 follow row 1 on the load line.
  EXPECT_NE(block.find(" 1 0 100000.000000 90000.000000 80000.000000\n"), std::string::npos);

  T_Stub_Tension_Record back;
  Init_T_Stub_Tension(&back);
  ASSERT_EQ(Read_From(block, &back), 0);
  EXPECT_EQ(back.n_b, 3);
  EXPECT_EQ(back.F_t_Ed[2], 80000.0);
  EXPECT_EQ(back.t_bp, 8.0);
  EXPECT_EQ(back.Flange_Plate.b, 180.0);
  EXPECT_EQ(back.L_Stub_Share, 0.7);
  EXPECT_EQ(Block_Of(&back), block);
}

TEST_F(TStubRecords, ReaderSetsWeldCheckOffAndNewerRulesDropOneBolt) {
  stub.No_Weld_Check = 0;
  stub.One_Bolt_Extension = 1;
  std::string block = Block_Of(&stub);
  T_Stub_Tension_Record back;
  struct Case {
    int rules, one_bolt;
  } cases[] = {{0, 1}, {1, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rules);
    EC3_NAD_Version = c.rules;
    Init_T_Stub_Tension(&back);
    ASSERT_EQ(Read_From(block, &back), 0);
    EXPECT_EQ(back.No_Weld_Check, 1);
    EXPECT_EQ(back.One_Bolt_Extension, c.one_bolt);
  }
}

// A version-1 block: the load line ends it; the flange's stored width is
// its length, and what later versions add is derived or reset.
TEST_F(TStubRecords, VersionOneBlock) {
  stub.Four_Bolt_IH2 = 1;
  stub.t_2 = 12.0;
  std::string block = Block_Of(&stub);
  size_t load = block.find(" 1 0 100000.000000");
  ASSERT_NE(load, std::string::npos);
  std::string v1 = " 1" + block.substr(2, block.find('\n', load) + 1 - 2);

  T_Stub_Tension_Record back;
  Init_T_Stub_Tension(&back);
  back.t_2 = 5.0;
  back.Four_Bolt_IH2 = 1;
  ASSERT_EQ(Read_From(v1, &back), 0);
  EXPECT_EQ(back.Flange_Plate.l, 180.0);
  EXPECT_EQ(back.Flange_Plate.b, 0.0);
  EXPECT_EQ(back.Backing_Plates, 1); // t_bp 8 > 0.1
  EXPECT_EQ(back.t_2, 0.0);
  EXPECT_EQ(back.Stiffener_Plate.l, 150.0);
  EXPECT_EQ(back.Four_Bolt_IH2, 0);
  EXPECT_EQ(back.F_t_Ed[2], 80000.0);
}

TEST_F(TStubRecords, RefusedBlocks) {
  std::string block = Block_Of(&stub);
  T_Stub_Tension_Record back;
  Init_T_Stub_Tension(&back);
  EXPECT_EQ(Read_From(Replaced(block, " 9\n", " 10\n"), &back), 1);
  EXPECT_EQ(Read_From(Replaced(block, " 9\n 6\n", " 9\n 7\n"), &back), 1);
  EXPECT_EQ(Read_From(Replaced(block, " 9\n", " 9999\n"), &back), 0);
  EXPECT_EQ(Read_From(block.substr(0, block.size() - 20), &back), 1);
  EXPECT_EQ(Read_From(block, nullptr), 1);
  EXPECT_EQ(Write_T_Stub_Tension(nullptr, &stub), 1);
}

// The row count indexes the 20 loads: outside 1 .. 20 neither the writer
// nor the reader goes on.
TEST_F(TStubRecords, RowCountIsBounded) {
  stub.n_b = T_STUB_MAX_ROWS;
  std::string block = Block_Of(&stub);
  T_Stub_Tension_Record back;
  Init_T_Stub_Tension(&back);
  ASSERT_EQ(Read_From(block, &back), 0);
  EXPECT_EQ(back.n_b, 20);
  for (int rows : {21, 0, -3}) {
    SCOPED_TRACE(rows);
    std::string bad = Replaced(block, " 30.000000 20 ", " 30.000000 " + std::to_string(rows) + " ");
    Init_T_Stub_Tension(&back);
    EXPECT_EQ(Read_From(bad, &back), 1);
    stub.n_b = rows;
    EXPECT_EQ(Block_Of(&stub, 1), "");
  }
}

TEST_F(TStubRecords, CopyKeepsInputsAndLinksNotResults) {
  stub.Leff_Given = 1;
  stub.l_eff_1 = 210.0;
  stub.l_eff_2 = 260.0;
  stub.Safety_Factors = &factors;
  stub.Link_Setting = 3;
  stub.F_T_Rd = 123.0;
  stub.U_max = 0.5;
  T_Stub_Tension_Record copy;
  Copy_T_Stub_Tension(&stub, &copy);
  EXPECT_EQ(copy.l_eff_1, 210.0);
  EXPECT_EQ(copy.l_eff_2, 260.0);
  EXPECT_EQ(copy.Safety_Factors, &factors);
  EXPECT_EQ(copy.Link_Setting, 3);
  EXPECT_EQ(copy.F_T_Rd, 0.0);
  EXPECT_EQ(copy.U_max, 0.0);
  EXPECT_EQ(Block_Of(&copy), Block_Of(&stub));
  Copy_T_Stub_Tension(nullptr, &copy);
  EXPECT_EQ(copy.l_eff_1, 0.0);
  EXPECT_EQ(copy.L_Stub_Share, 0.5);
}

TEST_F(TStubRecords, LStubModel) {
  struct Case {
    int l_stub, free_stub, kind, active;
  } cases[] = {{0, 1, T_STUB_EXTENSION, 0},
               {1, 0, T_STUB_EXTENSION, 1},
               {1, 1, T_STUB_COLUMN_FLANGE, 1},
               {1, 0, T_STUB_COLUMN_FLANGE, 0},
               {1, 0, T_STUB_END_PLATE, 0}};
  for (const Case &c : cases) {
    stub.L_Stub = c.l_stub;
    stub.Leff_Given = c.free_stub;
    stub.Stub_Kind = c.kind;
    EXPECT_EQ(Is_L_Stub_Model_Active(&stub), c.active) << c.l_stub << c.free_stub << c.kind;
  }
  EXPECT_EQ(Is_L_Stub_Model_Active(nullptr), 0);
}

TEST_F(TStubRecords, EchoOfAnEndPlate) {
  stub.Loads_Given = 1;
  stub.L_Stub = 1; // kind 1, not free: no L-stub line
  Print_T_Stub_Tension_Input(&stub, stream, 1);
  EXPECT_TRUE(Has("Nachweis des Anschlussblechs (Stirnblech) zwischen den Trägerflanschen\n"));
  EXPECT_TRUE(Has("Bemessungswert der Zugkraft je Schraube in Reihe 3 F╬\\t,Ed╬r = 80.0 kN\n"));
  EXPECT_TRUE(Has("Anzahl Schraubenreihen (2 Schrauben je Reihe) n╬\\b╬r = 3\n"));
  EXPECT_TRUE(Has("Abstand der Schraubenreihen voneinander p = 90.0 mm\n"));
  EXPECT_TRUE(Has("(Endreihe) e╬\\1╬r = 30.0 mm\n"));
  EXPECT_TRUE(Has("Anwendung von Verfahren 1\n"));
  EXPECT_FALSE(Has("L-Stummel"));
}

TEST_F(TStubRecords, EchoOfAFreeFourBoltStub) {
  stub.Leff_Given = 1;
  stub.n_sr = 4;
  stub.n_b = 1;
  stub.w_2 = 60.0;
  stub.l_eff_1 = 210.0;
  stub.l_eff_2 = 260.0;
  stub.Inner_Row = stub.Next_To_Stiffener = 1;
  stub.Four_Bolt_Method = T_STUB_FOUR_BOLT_REPORT;
  stub.L_Stub = 1;
  Print_T_Stub_Tension_Input(&stub, stream, 1);
  EXPECT_TRUE(Has("n╬\\sr╬r = 4 (IH4-Anschluss)\n"));
  EXPECT_TRUE(Has("Berechnungsmethode nach dem Abschlussbericht eines Forschungsvorhabens\n"));
  EXPECT_FALSE(Has("Anwendung von Verfahren"));
  EXPECT_TRUE(Has("Abstand der Schraubenachsen voneinander w = 60.0 mm\n"));
  EXPECT_TRUE(Has("▓l╬\\eff,2╬r = 260.0 mm\n"));
  EXPECT_TRUE(Has("(Reduktion der T-Stummel-Tragfähigkeit auf 70%)\n"));
  EXPECT_FALSE(Has("Nachweis des"));
  Restart();
  Print_T_Stub_Tension_Input(&stub, nullptr, 1);
  Print_T_Stub_Tension_Input(nullptr, stream, 1);
  EXPECT_EQ(Bytes(), "");
}

// Every real of the block is refused when it is not a finite number.
TEST_F(TStubRecords, NonFiniteRealsAreRefused) {
  const std::vector<std::string> words = Block_Words(Block_Of(&stub));
  const int reals = Expect_Non_Finite_Reals_Refused(
      words,
      [](const std::string &text) {
        T_Stub_Tension_Record back;
        Init_T_Stub_Tension(&back);
        return Read_From(text, &back);
      },
      1);
  // The head's 2 + 7 + 3 + 1, three plates of 16, the bolt's 37, the three
  // loads, t_2, t_w and the L-stub share.
  EXPECT_EQ(reals, 13 + 3 * 16 + 37 + 3 + 3);
}

// The sample's echo under both rule editions, with its design load as the
// stand-alone check links it.
TEST_F(TStubRecords, SampleEchoUnderBothRules) {
  struct Case {
    int rules;
    const char *golden;
  } cases[] = {{0, "components/t_stub_tension_echo_2005.oli"},
               {1, "components/t_stub_tension_echo_new.oli"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.golden);
    EC3_NAD_Version = c.rules;
    Restart();
    Init_Sample_T_Stub(&stub);
    stub.Loads_Given = 1;
    stub.F_t_Ed[0] = 120000.0;
    Print_T_Stub_Tension_Input(&stub, stream, 1);
    End_OLI_Text(stream);
    Expect_Golden(Bytes(), c.golden);
    EXPECT_TRUE(Has("Nachweis des Stützenflanschs\n"));
    EXPECT_TRUE(Has("Bemessungswert der Zugkraft je Schraube F╬\\t,Ed╬r = 120.0 kN\n"));
    EXPECT_TRUE(Has("äußere Schraubenreihe\n"));
  }
}

} // namespace
