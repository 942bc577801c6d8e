// Record routines of the bolts in shear: the sample by hand, the old blocks
// with the packing plate of the first version, the option words and the
// input echo with the slip classes.
#include <gtest/gtest.h>

#include <string>

#include "bolt_records_test_util.h"
#include "component_records_table.h"
#include "material/plate.h"
#include "stahl_ec3/anschluss/components/gk11_bolts_shear.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const bool registered =
    Register_Component_Record_Row(Make_Component_Record_Row<Gk11_Bolts_Shear_Record>(
        "Gk11", 9, Init_Gk11_Bolts_Shear, Init_Gk11_Bolts_Shear_Sample, Copy_Gk11_Bolts_Shear,
        [](FILE *f, Gk11_Bolts_Shear_Record *r) { return Write_Gk11_Bolts_Shear(f, r); },
        Read_Gk11_Bolts_Shear,
        [](Gk11_Bolts_Shear_Record *r) {
          Prepare_Gk11_Bolts_Shear(r, nullptr, 0, nullptr);
          Compute_Gk11_Bolts_Shear(r, nullptr, 0);
          return r->F_v_Rd_Sum;
        }));

class Gk11RecordsTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Use_NAD("EC-Standardparameter");
    Set_EC3_NAD_Version(0);
    Init_Gk11_Bolts_Shear_Sample(&sample);
    bolt_words = Block_Word_Count([&](FILE *f) { return Write_Bolt_Record(f, &sample.Bolt); });
  }
  std::string Block(const Gk11_Bolts_Shear_Record &r) {
    return Component_Block_Bytes([&](FILE *f) { return Write_Gk11_Bolts_Shear(f, &r); });
  }
  int Read(const std::string &bytes, Gk11_Bolts_Shear_Record *r) {
    return Read_Component_Block(bytes, [&](FILE *f) { return Read_Gk11_Bolts_Shear(f, r); });
  }
  std::string Echo(const Gk11_Bolts_Shear_Record &r, int with_values = 1) {
    Restart();
    EXPECT_EQ(Print_Gk11_Bolts_Shear_Input(&r, stream, with_values), 0);
    return Text();
  }
  // A record whose every stored field differs from the sample's.
  Gk11_Bolts_Shear_Record Before() {
    Gk11_Bolts_Shear_Record r;
    Init_Gk11_Bolts_Shear(&r);
    r.genormt = 0;
    r.Thread_In_Shear_Plane = 4;
    r.t_p = 3.0;
    r.n = 7;
    r.Slip_Class = 3;
    r.gamma_M3 = 1.7;
    r.Tension_Check = 1;
    r.m = 2;
    r.L_j = 500.0;
    r.F_t_Ed = 9000.0;
    return r;
  }

  Gk11_Bolts_Shear_Record sample;
  size_t bolt_words = 0;
};

// The shank of M20 10.9 in the shear plane: F_v,Rd = 0.6·1000·(π/4·20²)/1.25.
TEST_F(Gk11RecordsTest, SampleByHand) {
  EXPECT_DOUBLE_EQ(sample.gamma_M2, 1.25);
  EXPECT_DOUBLE_EQ(sample.gamma_M3, 1.25);
  EXPECT_EQ(sample.Thread_In_Shear_Plane, 0);
  Gk11_Bolts_Shear_Record r = sample;
  ASSERT_EQ(Prepare_Gk11_Bolts_Shear(&r, nullptr, 0, nullptr), 0);
  ASSERT_EQ(Compute_Gk11_Bolts_Shear(&r, nullptr, 0), 0);
  EXPECT_NEAR(r.F_v_Rd_Sum * 0.001, 150.80, 0.01);
}

// The groups of every version: what the block lacks keeps its value.
TEST_F(Gk11RecordsTest, OlderBlocksReadTheirGroupsOnly) {
  sample.t_p = 8.0;
  sample.n = 2;
  sample.Slip_Class = 1;
  sample.m = 1;
  const std::string current = Block(sample);
  const size_t head = 4 + bolt_words; // version, placeholder, bits, γM2, bolt
  struct Case {
    int version;
    size_t words;
  };
  const Case cases[] = {{2, head + 1}, {3, head + 2}, {4, head + 3}, {5, head + 5},
                        {6, head + 6}, {7, head + 7}, {8, head + 8}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    Gk11_Bolts_Shear_Record r = Before();
    ASSERT_EQ(Read(Old_Block(current, c.version, c.words), &r), 0);
    EXPECT_EQ(r.Thread_In_Shear_Plane, 0);
    EXPECT_DOUBLE_EQ(r.t_p, 8.0);
    EXPECT_EQ(r.genormt, c.version >= 3 ? 1 : 0);
    EXPECT_EQ(r.n, c.version >= 4 ? 2 : 7);
    EXPECT_EQ(r.Slip_Class, c.version >= 5 ? 1 : 3);
    EXPECT_DOUBLE_EQ(r.gamma_M3, c.version >= 5 ? 1.25 : 1.7);
    EXPECT_EQ(r.Tension_Check, c.version >= 6 ? 0 : 1);
    EXPECT_EQ(r.m, c.version >= 7 ? 1 : 2);
    EXPECT_DOUBLE_EQ(r.L_j, c.version >= 8 ? 0.0 : 500.0);
    EXPECT_DOUBLE_EQ(r.F_t_Ed, 9000.0);
  }
  Gk11_Bolts_Shear_Record r = Before();
  EXPECT_EQ(Read(Old_Block(current, 9, head + 8), &r), 1);
}

// The first version held the packing plate itself: its thickness is t_p,
// and the placeholder is skipped whatever it holds.
TEST_F(Gk11RecordsTest, FirstVersionTakesThePackingPlateThickness) {
  Plate_Record packing;
  Init_Plate_Record(&packing);
  packing.t = 12.0;
  packing.b = 100.0;
  const std::string plate =
      Component_Block_Bytes([&](FILE *f) { return Write_Plate_Record(f, &packing); });
  const std::string bolt =
      Component_Block_Bytes([&](FILE *f) { return Write_Bolt_Record(f, &sample.Bolt); });
  Gk11_Bolts_Shear_Record r = Before();
  ASSERT_EQ(Read(" 1\n 17 0 1.4\n" + bolt + plate, &r), 0);
  EXPECT_DOUBLE_EQ(r.t_p, 12.0);
  EXPECT_DOUBLE_EQ(r.gamma_M2, 1.4);
  EXPECT_EQ(r.Thread_In_Shear_Plane, 0);
  EXPECT_EQ(r.genormt, 0);
  EXPECT_EQ(r.n, 7);
  EXPECT_EQ(r.m, 2);
  EXPECT_DOUBLE_EQ(r.F_t_Ed, 9000.0);
  // Without its plate the block is short.
  r = Before();
  EXPECT_EQ(Read(" 1\n 0 0 1.4\n" + bolt, &r), 1);
  // The placeholder is written as 0 whatever the record holds.
  EXPECT_EQ(Block_Words(Block(sample)).at(1), "0");
}

// The option words are not stored: a read keeps the fresh record's, a copy
// carries them; the results stay 0.
TEST_F(Gk11RecordsTest, OptionWordsSurviveCopiesOnly) {
  sample.Shear_Category = 3;
  sample.Tension_Category = 5;
  sample.F_v_Rd_Sum = sample.F_t_Rd_Sum = 1.0;
  Gk11_Bolts_Shear_Record r;
  Init_Gk11_Bolts_Shear(&r);
  ASSERT_EQ(Read(Block(sample), &r), 0);
  EXPECT_EQ(r.Shear_Category, 1);
  EXPECT_EQ(r.Tension_Category, 1);
  Copy_Gk11_Bolts_Shear(&sample, &r);
  EXPECT_EQ(r.Shear_Category, 3);
  EXPECT_EQ(r.Tension_Category, 5);
  EXPECT_EQ(r.F_v_Rd_Sum, 0.0);
  EXPECT_EQ(r.F_t_Rd_Sum, 0.0);
  Clear_Gk11_Bolts_Shear_Result(&sample);
  EXPECT_EQ(sample.F_v_Rd_Sum, 0.0);
  EXPECT_EQ(sample.F_t_Rd_Sum, 0.0);
}

TEST_F(Gk11RecordsTest, FactorRefreshOnlyWhenGenormt) {
  sample.gamma_M2 = sample.gamma_M3 = 2.0;
  sample.genormt = 0;
  Update_Gk11_Bolts_Shear_NAD_Factors(&sample);
  EXPECT_DOUBLE_EQ(sample.gamma_M3, 2.0);
  sample.genormt = 1;
  Update_Gk11_Bolts_Shear_NAD_Factors(&sample);
  EXPECT_DOUBLE_EQ(sample.gamma_M2, 1.25);
  EXPECT_DOUBLE_EQ(sample.gamma_M3, 1.25);
}

TEST_F(Gk11RecordsTest, SampleEchoUnderBothEditions) {
  Echo(sample);
  Expect_Golden(Bytes(), "components/gk11_bolts_shear_echo_2005.oli");
  Set_EC3_NAD_Version(1);
  Echo(sample);
  Expect_Golden(Bytes(), "components/gk11_bolts_shear_echo_new.oli");
}

// A friction-grip connection names its slip class; the last class of the
// table is "C" with the higher coefficient.
TEST_F(Gk11RecordsTest, SlipClassesAndOptionalLines) {
  Gk11_Bolts_Shear_Record r = sample;
  r.Bolt.Friction_Grip = 1;
  r.Bolt.Preloaded = 1;
  struct Case {
    int slip_class;
    const char *line;
  };
  const Case cases[] = {
      {4, "Gleiten:  Gleitflächenklasse C (Reibungszahl ã = 0.35)\n"},
      {2, "Gleiten:  Gleitflächenklasse C (Reibungszahl ã = 0.30)\n"},
      {0, "Gleiten:  Gleitflächenklasse A (Reibungszahl ã = 0.50)\n"},
      {5, "Gleiten:  Gleitflächenklasse  (Reibungszahl ã = 0.00)\n"},
  };
  for (const Case &c : cases) {
    r.Slip_Class = c.slip_class;
    const std::string text = Echo(r, 0);
    EXPECT_TRUE(Contains(text, c.line)) << Show_Bytes(text);
    EXPECT_TRUE(Contains(text, "└╬\\M2╬r = 1.25,  └╬\\M3╬r = 1.25  (genormt)\n"));
  }
  r = Before();
  r.Bolt = sample.Bolt;
  const std::string text = Echo(r, 0);
  EXPECT_TRUE(Contains(text, "2-schnittige Verbindung mit Futterblech, Blechdicke "
                             "t╬\\p╬r = 3.0 mm\n"));
  EXPECT_TRUE(Contains(text, "langer Anschluss in Kraftrichtung: Abstand zwischen erster und "
                             "letzter Schraube L╬\\j╬r = 500.0 mm\n"));
  EXPECT_TRUE(Contains(text, "Abscheren mit Zug,  Zugkraft je Schraube F╬\\t,Ed╬r = 9.0 kN\n"));
  EXPECT_TRUE(Contains(text, "Anzahl Schrauben n╬\\s╬r = 7\n"));
  EXPECT_TRUE(Contains(text, "Gewinde"));
  EXPECT_FALSE(Contains(text, "Gleiten"));
  EXPECT_TRUE(Contains(text, "└╬\\M2╬r = 0.00  (benutzerdefiniert)\n")) << Show_Bytes(text);
}

// A real that is not finite, in the block or any of its sub-blocks, is
// refused like an item that cannot be read.
TEST_F(Gk11RecordsTest, NonFiniteRealsAreRefused) {
  const int reals = Expect_Non_Finite_Reals_Refused(
      Block_Words(Block(sample)),
      [&](const std::string &text) {
        Gk11_Bolts_Shear_Record r;
        Init_Gk11_Bolts_Shear(&r);
        return Read(text, &r);
      },
      1);
  EXPECT_GT(reals, 20);
}

// A stream that takes no text makes the writer fail.
TEST_F(Gk11RecordsTest, WriteFailureIsReported) {
  FILE *closed = fopen("/dev/null", "r");
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(Write_Gk11_Bolts_Shear(closed, &sample), 1);
  fclose(closed);
  EXPECT_EQ(Write_Gk11_Bolts_Shear(stream, nullptr), 1);
}

} // namespace
