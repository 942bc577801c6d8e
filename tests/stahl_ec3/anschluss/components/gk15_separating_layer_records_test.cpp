// Component 15's record routines: the block's versions and row count, the
// rows written only when there are any, the echo of the sample under both
// rule editions, the bolt-force variants, clear, factor refresh and the
// initialiser's defined plate and weld sizes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "component_records_table.h"
#include "stahl_ec3/anschluss/components/gk15_separating_layer.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

typedef Gk15_End_Plate_Separating_Layer_Record Gk15;

const bool registered = Register_Component_Record_Row(Make_Component_Record_Row<Gk15>(
    "Gk15", GK15_BLOCK_VERSION, Init_Gk15_End_Plate_Separating_Layer,
    Init_Gk15_End_Plate_Separating_Layer_Sample, Copy_Gk15_End_Plate_Separating_Layer,
    [](FILE *f, Gk15 *r) { return Write_Gk15_End_Plate_Separating_Layer(f, r); },
    Read_Gk15_End_Plate_Separating_Layer,
    [](Gk15 *r) {
      int boxes = 0;
      Prepare_Gk15_End_Plate_Separating_Layer(r, nullptr, 0, &boxes);
      Compute_Gk15_End_Plate_Separating_Layer(r, nullptr, 0);
      return r->F_c_e_Rd;
    }));

std::string Block_Of(const Gk15 &r) {
  return Component_Block_Bytes(
      [&](FILE *f) { return Write_Gk15_End_Plate_Separating_Layer(f, &r); });
}

int Read_Into(const std::string &bytes, Gk15 *r) {
  return Read_Component_Block(bytes,
                              [&](FILE *f) { return Read_Gk15_End_Plate_Separating_Layer(f, r); });
}

// The words joined again (the reader takes tokens, not lines).
std::string Joined(const std::vector<std::string> &words, size_t count) {
  std::string text;
  for (size_t i = 0; i < count && i < words.size(); ++i) text += " " + words[i];
  return text + "\n";
}

class Gk15RecordsTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Use_NAD("EC-Standardparameter");
    Set_EC3_NAD_Version(0);
    Init_Gk15_End_Plate_Separating_Layer_Sample(&sample);
  }
  Gk15 sample;
};

// Older blocks end earlier: a_p from version 1, the approval from 2; what a
// block lacks keeps the value the record held, the rest is read at every
// version, 0 and below included.
TEST_F(Gk15RecordsTest, VersionsReadTheirGroups) {
  sample.a_p = 5.0;
  const std::vector<std::string> words = Block_Words(Block_Of(sample));
  struct Case {
    const char *version;
    size_t dropped; // trailing words the version lacks
    double a_p;
    int approval;
  } cases[] = {
      {"2", 0, 5.0, 1}, {"9999", 0, 5.0, 1}, {"1", 1, 5.0, 0}, {"0", 2, 7.0, 0}, {"-3", 2, 7.0, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.version);
    std::vector<std::string> w = words;
    w[0] = c.version;
    Gk15 r;
    Init_Gk15_End_Plate_Separating_Layer(&r);
    r.a_p = 7.0;
    ASSERT_EQ(Read_Into(Joined(w, w.size() - c.dropped), &r), 0);
    EXPECT_EQ(r.a_p, c.a_p);
    EXPECT_EQ(r.Approval_Edition, c.approval);
    EXPECT_EQ(r.n_s, 2);
    EXPECT_EQ(r.z_r[0], -105.0);
    EXPECT_EQ(r.F_r[1], 22000.0);
    EXPECT_EQ(r.Layer.l, 320.0);
    EXPECT_EQ(r.M_k, -3.0e7);
    EXPECT_EQ(r.z_b, 150.0);
    EXPECT_EQ(r.Bolt.Class_Index, sample.Bolt.Class_Index);
  }
}

// The rows fill tables of 20: a count outside them is refused by the reader
// (the record keeps its count) and never written.
TEST_F(Gk15RecordsTest, RowCountOutsideTheTablesIsRefused) {
  std::vector<std::string> words = Block_Words(Block_Of(sample));
  ASSERT_EQ(words[7], "2"); // n_s after γMe, genormt, γM0, γM2, uniform, n_sr
  for (const char *count : {"21", "-1", "1000000"}) {
    SCOPED_TRACE(count);
    Gk15 r;
    Init_Gk15_End_Plate_Separating_Layer(&r);
    EXPECT_EQ(Read_Into(With_Word(words, 7, count), &r), 1);
    EXPECT_EQ(r.n_s, 0);
  }
  Gk15 full = sample;
  full.n_s = GK15_MAX_ROWS;
  for (int i = 0; i < GK15_MAX_ROWS; ++i) full.z_r[i] = 10.0 * i;
  Gk15 back;
  Init_Gk15_End_Plate_Separating_Layer(&back);
  ASSERT_EQ(Read_Into(Block_Of(full), &back), 0);
  EXPECT_EQ(back.n_s, GK15_MAX_ROWS);
  EXPECT_EQ(back.z_r[GK15_MAX_ROWS - 1], 190.0);

  for (int count : {GK15_MAX_ROWS + 1, -1}) {
    Gk15 bad = sample;
    bad.n_s = count;
    FILE *f = tmpfile();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Write_Gk15_End_Plate_Separating_Layer(f, &bad), 1);
    EXPECT_EQ(Stream_Bytes(f), "");
    fclose(f);
  }
}

TEST_F(Gk15RecordsTest, NoRowsWriteNoRowLine) {
  sample.n_s = 0;
  const std::string block = Block_Of(sample);
  const std::string layer =
      Component_Block_Bytes([&](FILE *f) { return Write_Plate_Record(f, &sample.Layer); });
  // The layer's block follows the line of the loads at once.
  const size_t second = block.find('\n', block.find('\n') + 1);
  EXPECT_EQ(block.compare(second + 1, layer.size(), layer), 0) << Show_Bytes(block);
  Gk15 r;
  Init_Gk15_End_Plate_Separating_Layer(&r);
  ASSERT_EQ(Read_Into(block, &r), 0);
  EXPECT_EQ(r.n_s, 0);
  EXPECT_EQ(Block_Of(r), block);
}

TEST_F(Gk15RecordsTest, SampleEchoUnderBothEditions) {
  for (int edition : {0, 1}) {
    Restart();
    Set_EC3_NAD_Version(edition);
    Init_Gk15_End_Plate_Separating_Layer_Sample(&sample);
    EXPECT_EQ(Print_Gk15_End_Plate_Separating_Layer_Input(&sample, stream, 1), 0);
    const std::string text = Text();
    EXPECT_TRUE(Contains(text, "Zulassung bis 2029"));
    EXPECT_TRUE(Contains(text, "einheitliche Schraubenkräfte\n"));
    EXPECT_TRUE(Contains(text, "F╬\\p,C╬r = 80.0 kN\n"));
    EXPECT_TRUE(Contains(text, "N╬\\k╬r = 20.0 kN,  M╬\\k╬r = -30.0 kNm\n"));
    EXPECT_FALSE(Contains(text, "V╬\\Ed╬r"));
    EXPECT_FALSE(Contains(text, "└╬\\M0╬r"));
    EXPECT_TRUE(Contains(Bytes(), "kos_lasten_0"));
    Expect_Golden(Bytes(), edition ? "components/gk15_separating_layer_echo_new.oli"
                                   : "components/gk15_separating_layer_echo_2005.oli");
  }
}

TEST_F(Gk15RecordsTest, EchoOfTheBoltForcesAndTheShearForce) {
  sample.Uniform_Bolt_Forces = 2; // uniform, but no preload line
  sample.Approval_Edition = 0;
  Print_Gk15_End_Plate_Separating_Layer_Input(&sample, stream, 0);
  EXPECT_TRUE(Contains(Text(), "Zulassung bis 2016"));
  EXPECT_TRUE(Contains(Text(), "einheitliche Schraubenkräfte\n"));
  EXPECT_FALSE(Contains(Text(), "Vorspannkraft"));

  Restart();
  sample.Uniform_Bolt_Forces = 0;
  sample.V_Ed = 15000.0;
  sample.genormt = 0;
  sample.a_p = 5.0;
  Print_Gk15_End_Plate_Separating_Layer_Input(&sample, stream, 0);
  const std::string text = Text();
  EXPECT_FALSE(Contains(text, "einheitliche"));
  EXPECT_TRUE(Contains(text, "Reihe 1: ╬tF╬\\r,1╬r = 22.0 kN  ╬tz╬\\r,1╬r = -105.0 mm\n"));
  EXPECT_TRUE(Contains(text, "Reihe 2: ╬tF╬\\r,2╬r = 22.0 kN  ╬tz╬\\r,2╬r = 105.0 mm\n"));
  EXPECT_TRUE(Contains(text, "└╬\\M0╬r = 1.00,  └╬\\M2╬r = 1.25  (benutzerdefiniert)\n"));
  EXPECT_TRUE(Contains(text, "V╬\\Ed╬r = 15.0 kN\n"));
  EXPECT_TRUE(Contains(text, "Schweißnahtdicke Träger-Stirnblech a╬\\p╬r = 5.0 mm\n"));
  EXPECT_TRUE(Contains(text, "Dicke a╬\\p╬r = 5.0 mm\n"));
  EXPECT_EQ(Print_Gk15_End_Plate_Separating_Layer_Input(nullptr, stream, 0), 0);
  EXPECT_EQ(Print_Gk15_End_Plate_Separating_Layer_Input(&sample, nullptr, 0), 0);
}

TEST_F(Gk15RecordsTest, ClearFactorsAndInitialiser) {
  sample.A_eff = sample.sigma_m_zul = sample.F_c_e_Rd = 1.0;
  sample.Layer_Utilisation = sample.Bolt_Utilisation = 1.0;
  EXPECT_EQ(Clear_Gk15_End_Plate_Separating_Layer_Result(&sample), &sample);
  EXPECT_EQ(sample.A_eff + sample.sigma_m_zul + sample.F_c_e_Rd + sample.Layer_Utilisation +
                sample.Bolt_Utilisation,
            0.0);
  EXPECT_EQ(Clear_Gk15_End_Plate_Separating_Layer_Result(nullptr), nullptr);

  // The sample takes the annex's factors; the refresh only with genormt.
  EXPECT_EQ(sample.gamma_M0, 1.0);
  EXPECT_EQ(sample.gamma_M2, 1.25);
  sample.gamma_M0 = sample.gamma_M2 = 3.0;
  sample.genormt = 0;
  Update_Gk15_End_Plate_Separating_Layer_NAD_Factors(&sample);
  EXPECT_EQ(sample.gamma_M2, 3.0);
  sample.genormt = 1;
  Update_Gk15_End_Plate_Separating_Layer_NAD_Factors(&sample);
  EXPECT_EQ(sample.gamma_M0, 1.0);
  EXPECT_EQ(sample.gamma_M2, 1.25);
  EXPECT_EQ(sample.gamma_Me, 1.0); // the layer's own factor is no annex value

  // Plate and weld sizes start defined, whatever the memory held.
  Gk15 r;
  memset(&r, 0x7f, sizeof r);
  Init_Gk15_End_Plate_Separating_Layer(&r);
  EXPECT_EQ(r.t_p, 0.0);
  EXPECT_EQ(r.a_p, 0.0);
  EXPECT_EQ(r.t_fb, 0.0);
  Init_Gk15_End_Plate_Separating_Layer_Sample(&r);
  EXPECT_EQ(r.a_p, 0.0);
  EXPECT_EQ(r.t_p, 20.0);
}

// Every real of the block, the sub-blocks' too, must be a finite number.
TEST_F(Gk15RecordsTest, NonFiniteRealsAreRefused) {
  const int reals = Expect_Non_Finite_Reals_Refused(
      Block_Words(Block_Of(sample)),
      [](const std::string &text) {
        Gk15 r;
        Init_Gk15_End_Plate_Separating_Layer(&r);
        return Read_Into(text, &r);
      },
      1);
  EXPECT_GT(reals, 18); // 13 loads and sizes, 4 row values, a_p and the sub-blocks'
}

} // namespace
