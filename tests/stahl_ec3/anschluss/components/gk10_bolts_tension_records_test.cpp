// Record routines of the bolts in tension: the sample by hand, the old
// blocks, the settings kept outside the block and the input echo.
#include <gtest/gtest.h>

#include <string>

#include "bolt_records_test_util.h"
#include "component_records_table.h"
#include "stahl_ec3/anschluss/components/gk10_bolts_tension.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const bool registered =
    Register_Component_Record_Row(Make_Component_Record_Row<Gk10_Bolts_Tension_Record>(
        "Gk10", 6, Init_Gk10_Bolts_Tension, Init_Gk10_Bolts_Tension_Sample, Copy_Gk10_Bolts_Tension,
        [](FILE *f, Gk10_Bolts_Tension_Record *r) { return Write_Gk10_Bolts_Tension(f, r); },
        Read_Gk10_Bolts_Tension,
        [](Gk10_Bolts_Tension_Record *r) {
          Prepare_Gk10_Bolts_Tension(r, nullptr, 0, nullptr);
          Compute_Gk10_Bolts_Tension(r, nullptr, 0);
          return r->F_t_Rd_Sum;
        }));

class Gk10RecordsTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Use_NAD("EC-Standardparameter");
    Set_EC3_NAD_Version(0);
    Init_Gk10_Bolts_Tension_Sample(&sample);
  }
  std::string Block(const Gk10_Bolts_Tension_Record &r) {
    return Component_Block_Bytes([&](FILE *f) { return Write_Gk10_Bolts_Tension(f, &r); });
  }
  int Read(const std::string &bytes, Gk10_Bolts_Tension_Record *r) {
    return Read_Component_Block(bytes, [&](FILE *f) { return Read_Gk10_Bolts_Tension(f, r); });
  }
  std::string Echo(const Gk10_Bolts_Tension_Record &r, int with_values = 1) {
    Restart();
    EXPECT_EQ(Print_Gk10_Bolts_Tension_Input(&r, stream, with_values), 0);
    return Text();
  }

  Gk10_Bolts_Tension_Record sample;
};

// M20 10.9 with A_s = 244.8 mm² of the size table: F_t,Rd = 0.9·1000·244.8/1.25;
// punching of the 20 mm S235 plate under the large key width (s 32,
// e 35.03): B_p,Rd = 0.6·π·33.515·20·360/1.25 = 363.89 kN does not govern.
TEST_F(Gk10RecordsTest, SampleByHand) {
  EXPECT_DOUBLE_EQ(sample.gamma_M2, 1.25);
  EXPECT_DOUBLE_EQ(sample.gamma_M7, 1.1);
  EXPECT_DOUBLE_EQ(sample.Plate.t, 20.0);
  EXPECT_EQ(sample.Category, 4);
  Gk10_Bolts_Tension_Record r = sample;
  ASSERT_EQ(Prepare_Gk10_Bolts_Tension(&r, nullptr, 0, nullptr), 0);
  ASSERT_EQ(Compute_Gk10_Bolts_Tension(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.F_t_Rd_Sum * 0.001, 0.9 * 1000 * 244.8 / 1.25 * 0.001, 0.01);
  EXPECT_NEAR(r.F_t_Rd_Sum * 0.001, 176.26, 0.01);
  r = sample;
  r.Tension = 0;
  Prepare_Gk10_Bolts_Tension(&r, nullptr, 0, nullptr);
  Compute_Gk10_Bolts_Tension(&r, nullptr, 0);
  EXPECT_NEAR(r.F_t_Rd_Sum * 0.001, 363.89, 0.01);
}

// What a block of each older version holds; the rest keeps the values the
// record had before the read.
TEST_F(Gk10RecordsTest, OlderBlocksReadTheirGroupsOnly) {
  const size_t bolt = Block_Word_Count([&](FILE *f) { return Write_Bolt_Record(f, &sample.Bolt); });
  const size_t plate =
      Block_Word_Count([&](FILE *f) { return Write_Plate_Record(f, &sample.Plate); });
  struct Case {
    int version;
    size_t words;
    bool genormt, n, plate, gamma_M7, switches;
  };
  const Case cases[] = {
      {0, 1, false, false, false, false, false},
      {1, 2 + bolt, false, false, false, false, false},
      {2, 3 + bolt, true, false, false, false, false},
      {3, 4 + bolt, true, true, false, false, false},
      {4, 4 + bolt + plate, true, true, true, false, false},
      {5, 5 + bolt + plate, true, true, true, true, false},
  };
  Gk10_Bolts_Tension_Record stored = sample;
  stored.genormt = 0;
  stored.n = 3;
  stored.gamma_M2 = 1.3;
  const std::string current = Block(stored);
  EXPECT_EQ(Block_Words(current).size(), 7 + bolt + plate);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    Gk10_Bolts_Tension_Record r;
    Init_Gk10_Bolts_Tension(&r);
    r.Plate.t = 33.0;
    r.gamma_M2 = r.gamma_M7 = 1.7;
    r.Tension = r.Punching = 0;
    ASSERT_EQ(Read(Old_Block(current, c.version, c.words), &r), 0);
    EXPECT_DOUBLE_EQ(r.gamma_M2, c.version >= 1 ? 1.3 : 1.7);
    EXPECT_EQ(r.Bolt.Size_Index, c.version >= 1 ? 6 : 0);
    EXPECT_EQ(r.genormt, c.genormt ? 0 : 1);
    EXPECT_EQ(r.n, c.n ? 3 : 1);
    EXPECT_DOUBLE_EQ(r.Plate.t, c.plate ? 20.0 : 33.0);
    EXPECT_DOUBLE_EQ(r.gamma_M7, c.gamma_M7 ? 1.1 : 1.7);
    EXPECT_EQ(r.Tension, c.switches ? 1 : 0);
    EXPECT_EQ(r.Punching, c.switches ? 1 : 0);
  }
  // A group cut short ends the read.
  Gk10_Bolts_Tension_Record r;
  Init_Gk10_Bolts_Tension(&r);
  EXPECT_EQ(Read(Old_Block(current, 6, 6 + bolt + plate), &r), 1);
  EXPECT_EQ(Read(" 6\n 1.25\n", &r), 1);
  EXPECT_EQ(Read("", &r), 1);
  EXPECT_EQ(Read_Gk10_Bolts_Tension(nullptr, &r), 1);
  EXPECT_EQ(Write_Gk10_Bolts_Tension(nullptr, &r), 1);
}

// The category and the option word are not stored: a read leaves the
// fresh record's category D, a copy carries both.
TEST_F(Gk10RecordsTest, SettingsOutsideTheBlockSurviveCopiesOnly) {
  sample.Category = 2;
  sample.k2_One = 1;
  sample.F_t_Rd_Sum = 5.0;
  Gk10_Bolts_Tension_Record r;
  Init_Gk10_Bolts_Tension(&r);
  ASSERT_EQ(Read(Block(sample), &r), 0);
  EXPECT_EQ(r.Category, 4);
  EXPECT_EQ(r.k2_One, 0);
  Copy_Gk10_Bolts_Tension(&sample, &r);
  EXPECT_EQ(r.Category, 2);
  EXPECT_EQ(r.k2_One, 1);
  EXPECT_EQ(r.F_t_Rd_Sum, 0.0);
  // A copy onto itself keeps the record.
  Copy_Gk10_Bolts_Tension(&r, &r);
  EXPECT_EQ(r.Category, 2);
  EXPECT_DOUBLE_EQ(r.Plate.t, 20.0);
}

TEST_F(Gk10RecordsTest, ClearAndFactorRefresh) {
  sample.F_t_Rd_Sum = 176256.0;
  Clear_Gk10_Bolts_Tension_Result(&sample);
  EXPECT_EQ(sample.F_t_Rd_Sum, 0.0);
  sample.gamma_M2 = sample.gamma_M7 = 2.0;
  sample.genormt = 0;
  Update_Gk10_Bolts_Tension_NAD_Factors(&sample);
  EXPECT_DOUBLE_EQ(sample.gamma_M2, 2.0);
  sample.genormt = 1;
  Update_Gk10_Bolts_Tension_NAD_Factors(&sample);
  EXPECT_DOUBLE_EQ(sample.gamma_M2, 1.25);
  EXPECT_DOUBLE_EQ(sample.gamma_M7, 1.1);
  Clear_Gk10_Bolts_Tension_Result(nullptr);
  Update_Gk10_Bolts_Tension_NAD_Factors(nullptr);
}

TEST_F(Gk10RecordsTest, SampleEchoUnderBothEditions) {
  Echo(sample);
  Expect_Golden(Bytes(), "components/gk10_bolts_tension_echo_2005.oli");
  Set_EC3_NAD_Version(1);
  Echo(sample);
  Expect_Golden(Bytes(), "components/gk10_bolts_tension_echo_new.oli");
}

TEST_F(Gk10RecordsTest, EchoLines) {
  Gk10_Bolts_Tension_Record r = sample;
  r.Tension = r.Punching = 0;
  r.Bolt.Preloaded = 0;
  std::string text = Echo(r, 0);
  EXPECT_TRUE(Contains(text, "Nachweis gegen , nicht vorgespannte Zugverbindung (Kategorie D)\n"))
      << Show_Bytes(text);
  EXPECT_FALSE(Contains(text, "Anzahl Schrauben"));
  r.Tension = 0;
  r.Punching = 1;
  r.Category = 0;
  r.n = 4;
  r.Bolt.Friction_Grip = 1;
  r.genormt = 0;
  text = Echo(r, 0);
  EXPECT_TRUE(Contains(text, "Nachweis gegen Durchstanzen, nicht vorgespannte Zugverbindung "
                             "(Kategorie -)\n"));
  EXPECT_TRUE(Contains(text, "Anzahl Schrauben n╬\\s╬r = 4\n"));
  EXPECT_TRUE(Contains(text, "Materialsicherheitsbeiwerte:  └╬\\M2╬r = 1.25,  └╬\\M7╬r = 1.10  "
                             "(benutzerdefiniert)\n"));
  // A category outside the table has no letter.
  r.Category = 9;
  EXPECT_TRUE(Contains(Echo(r, 0), "(Kategorie )\n"));
  EXPECT_EQ(Print_Gk10_Bolts_Tension_Input(nullptr, stream, 1), 0);
  EXPECT_EQ(Print_Gk10_Bolts_Tension_Input(&r, nullptr, 1), 0);
}

// A real that is not finite, in the block or any of its sub-blocks, is
// refused like an item that cannot be read.
TEST_F(Gk10RecordsTest, NonFiniteRealsAreRefused) {
  const int reals = Expect_Non_Finite_Reals_Refused(
      Block_Words(Block(sample)),
      [&](const std::string &text) {
        Gk10_Bolts_Tension_Record r;
        Init_Gk10_Bolts_Tension(&r);
        return Read(text, &r);
      },
      1);
  EXPECT_GT(reals, 20);
}

// A stream that takes no text makes the writer fail.
TEST_F(Gk10RecordsTest, WriteFailureIsReported) {
  FILE *closed = fopen("/dev/null", "r");
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(Write_Gk10_Bolts_Tension(closed, &sample), 1);
  fclose(closed);
  EXPECT_EQ(Write_Gk10_Bolts_Tension(stream, nullptr), 1);
}

} // namespace
