// The T-stub in compression on concrete: the resistance of a base plate
// 20 x 250 x 400 S235 on C20/25 worked by hand, the spread factor given or
// by iteration, input errors, the flange/base-plate boundary, the block and
// the echo.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "material/safety.h"
#include "nad/nad_ec2.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub_compression.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/anschluss/components/component_records_table.h"
#include "zeklib/zekmode.h"

namespace {

const double KN = 1000.0;

// The T-stub of a new stand-alone check: base plate 20 x 250 x 400 under a
// column plate 10 x 250 with c_1 40, C20/25, the spread factor by iteration.
// Its input check completes the plate's design values (the missing factor
// source it reports is the link's to set).
void Init_Sample_T_Stub(T_Stub_Compression_Record *s) {
  Init_T_Stub_Compression(s);
  s->Plate.t = 20.0;
  s->Plate.b = 250.0;
  s->Plate.l = 400.0;
  s->c_1 = 40.0;
  s->t_s = 10.0;
  s->b_s = 250.0;
  Check_T_Stub_Compression(s, nullptr, 0, 0);
}

double Compute_Sample_T_Stub(T_Stub_Compression_Record *s) {
  static Safety_Factor_Record factors;
  Init_Safety_Factor_Record(&factors);
  factors.Standardised = 1;
  Update_Safety_Factor_Record(&factors);
  s->Safety_Factors = &factors;
  Compute_T_Stub_Compression(s, nullptr, 0);
  return s->F_c_Rd;
}

const bool registered =
    Register_Component_Record_Row(Make_Component_Record_Row<T_Stub_Compression_Record>(
        "TStubCompression", T_STUB_COMPRESSION_BLOCK_VERSION, Init_T_Stub_Compression,
        Init_Sample_T_Stub, Copy_T_Stub_Compression, Write_T_Stub_Compression,
        Read_T_Stub_Compression, Compute_Sample_T_Stub));

std::string Block_Of(const T_Stub_Compression_Record *stub) {
  FILE *f = tmpfile();
  EXPECT_EQ(Write_T_Stub_Compression(f, stub), 0);
  std::string bytes = Stream_Bytes(f);
  fclose(f);
  return bytes;
}

int Read_From(const std::string &text, T_Stub_Compression_Record *stub) {
  FILE *f = tmpfile();
  fputs(text.c_str(), f);
  rewind(f);
  int result = Read_T_Stub_Compression(f, stub);
  fclose(f);
  return result;
}

class TStubCompression : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Use_NAD("EC-Standard");
    // The hand values take the recommended alpha_cc 1.0 of EN 1992.
    ec2 = Get_NAD_EC2_Record();
    ASSERT_NE(ec2, nullptr);
    saved_alpha_cc_ = ec2->alpha_cc;
    ec2->alpha_cc = 1.0;
    saved_refresh_ = Refresh_Mode;
    Refresh_Mode = 1;
    SetUp_Case();
  }
  void SetUp_Case() {
    Init_Safety_Factor_Record(&factors);
    factors.gamma_M0 = 1.0;
    // Base plate 20 x 250 x 400 S235 under a column plate 10 x 250, c_1 40.
    Init_T_Stub_Compression(&stub);
    stub.Plate.t = 20.0;
    stub.Plate.b = 250.0;
    stub.Plate.l = 400.0;
    stub.b_s = 250.0;
    stub.c_1 = 40.0;
    stub.t_s = 10.0;
    stub.Ratio_Given = 4.0;
    stub.Safety_Factors = &factors;
  }
  void TearDown() override {
    if (ec2) ec2->alpha_cc = saved_alpha_cc_;
    Refresh_Mode = saved_refresh_;
    JointTest::TearDown();
  }
  int Compute(int level) {
    Restart();
    return Compute_T_Stub_Compression(&stub, stream, level);
  }

  Safety_Factor_Record factors;
  T_Stub_Compression_Record stub;
  NAD_EC2_Record *ec2 = nullptr;
  int saved_refresh_ = 0;
  double saved_alpha_cc_ = 0.0;
};

TEST_F(TStubCompression, DefaultsAreC2025AndTwoThirds) {
  EXPECT_NEAR(stub.beta_j, 2.0 / 3.0, 1e-12);
  EXPECT_NEAR(stub.f_ck, 20.0, 1e-9);
  EXPECT_EQ(stub.Concrete.user_defined, 0);
}

TEST_F(TStubCompression, BasePlateByHand) {
  stub.Loads_Given = 1;
  stub.Print_Verdict = 1;
  stub.F_c_Ed = 300.0 * KN;
  ASSERT_NEAR(ec2->gamma_c[0], 1.5, 1e-9);

  EXPECT_EQ(Compute(2), 0);
  // f_cd = 20/1.5 = 13.333; k = sqrt(4) = 2; f_jd = 2/3 * 13.333 * 2 = 17.778.
  const double f_jd = 2.0 / 3.0 * 20.0 / 1.5 * 2.0;
  const double c = 20.0 * sqrt(235.0 / (3.0 * f_jd * 1.0)); // 41.98 mm
  EXPECT_NEAR(c, 41.98, 0.005);
  EXPECT_NEAR(stub.c_max, c, 1e-9);
  // c_1 40 stays, c_2 = 400 - 10 - 40 = 350 is lowered to c; b_p = b_s: l_eff = b_p.
  EXPECT_NEAR(stub.l_eff, 250.0, 1e-9);
  EXPECT_NEAR(stub.b_eff, 40.0 + c + 10.0, 1e-9);
  EXPECT_NEAR(stub.b_eff, 91.98, 0.005);
  EXPECT_NEAR(stub.F_c_Rd / KN, 408.81, 0.01);
  EXPECT_NEAR(stub.U_max, 300.0 / 408.81, 0.0005);
  EXPECT_EQ(stub.Status, 0);
  EXPECT_TRUE(Has("Ausnutzung U = 0.734"));
  EXPECT_TRUE(Has("= 408.81 kN"));
  EXPECT_TRUE(Has("c╬\\2╬r = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r = 350.0 mm"));
  EXPECT_TRUE(Has("Nachweis erbracht"));
  EXPECT_FALSE(Has("c╬\\3╬r"));
}

TEST_F(TStubCompression, OverloadIsNotVerified) {
  stub.Loads_Given = 1;
  stub.Print_Verdict = 1;
  stub.F_c_Ed = 420.0 * KN; // U = 1.027
  EXPECT_EQ(Compute(1), 1);
  EXPECT_EQ(stub.Status & T_STUB_COMPRESSION_NOT_VERIFIED, T_STUB_COMPRESSION_NOT_VERIFIED);
  EXPECT_TRUE(Has("nicht ok !!"));
  EXPECT_TRUE(Has("Tragfähigkeit nicht gewährleistet !!"));
  EXPECT_FALSE(Has("Nachweis erbracht"));
}

TEST_F(TStubCompression, GivenRatioIsBoundedByTheCheck) {
  struct Case {
    double given, stored, k;
  } cases[] = {{0.5, 1.0, 1.0}, {4.0, 4.0, 2.0}, {16.0, 9.0, 3.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.given);
    stub.Ratio_Given = c.given;
    EXPECT_EQ(Compute(0), 0);
    EXPECT_DOUBLE_EQ(stub.Ratio_Given, c.stored);
    double f_jd = 2.0 / 3.0 * 20.0 / 1.5 * c.k;
    EXPECT_NEAR(stub.c_max, 20.0 * sqrt(235.0 / (3.0 * f_jd)), 1e-9);
  }
}

// A first pass already at the start ratio 9 has settled: k = 3.
TEST_F(TStubCompression, IterationSettledInTheFirstPass) {
  stub.Plate.t = 40.0;
  stub.Plate.b = 20.0;
  stub.Plate.l = 100.0;
  stub.b_s = 20.0;
  stub.c_1 = stub.c_2 = 5.0;
  stub.t_s = 10.0;
  stub.Ratio_Given = 0.0;
  EXPECT_EQ(Compute(1), 0);
  // l_eff = b_eff = 20, A_c1/A_c0 = 60·60 / 20·20 = 9; f_jd = 2/3 · 13.333 · 3.
  EXPECT_NEAR(stub.l_eff, 20.0, 1e-9);
  EXPECT_NEAR(stub.b_eff, 20.0, 1e-9);
  EXPECT_NEAR(stub.F_c_Rd / KN, 10.67, 0.01);
  EXPECT_EQ(stub.Status, 0);
  EXPECT_FALSE(Has("nicht ermittelbar"));
  EXPECT_TRUE(Has("A╬\\c1╬r/A╬\\c0╬r = 9.000"));
}

// By iteration the base plate above settles on a ratio that the sizes it
// gives reproduce.
TEST_F(TStubCompression, IterationIsConsistent) {
  stub.Ratio_Given = 0.0;
  EXPECT_EQ(Compute(2), 0);
  double l = stub.l_eff, b = stub.b_eff, t = 20.0;
  double ratio = (l + t) * (b + t) / (l * b);
  double k = ratio > 9.0 ? 3.0 : sqrt(ratio);
  double f_jd = 2.0 / 3.0 * 20.0 / 1.5 * k;
  EXPECT_NEAR(stub.c_max, t * sqrt(235.0 / (3.0 * f_jd)), 0.05);
  EXPECT_NEAR(stub.F_c_Rd, f_jd * l * b, 0.002 * stub.F_c_Rd);
  EXPECT_FALSE(Has("nicht ermittelbar"));
}

TEST_F(TStubCompression, InputErrorsFormNoResistance) {
  struct Case {
    const char *name;
    void (*spoil)(T_Stub_Compression_Record *);
  } cases[] = {
      {"no factors", [](T_Stub_Compression_Record *s) { s->Safety_Factors = nullptr; }},
      {"beta_j 0", [](T_Stub_Compression_Record *s) { s->beta_j = 0.0; }},
      {"column plate wider", [](T_Stub_Compression_Record *s) { s->b_s = 250.01; }},
      {"t_s 0", [](T_Stub_Compression_Record *s) { s->t_s = 0.0; }},
      {"flange without c_2 side", [](T_Stub_Compression_Record *s) { s->c_2 = 0.5; }},
      {"user concrete f_ck 4",
       [](T_Stub_Compression_Record *s) {
         s->Concrete.user_defined = 1;
         s->f_ck = 4.0;
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp_Case();
    c.spoil(&stub);
    stub.Loads_Given = 1;
    stub.Print_Verdict = 1;
    stub.F_c_Ed = 100.0 * KN;
    EXPECT_EQ(Compute(1), 1);
    EXPECT_EQ(stub.Status, T_STUB_COMPRESSION_NOT_VERIFIED);
    EXPECT_EQ(stub.F_c_Rd, 0.0);
    EXPECT_EQ(stub.U_max, -1.0);
    EXPECT_TRUE(Has("Fehler in den Eingabedaten"));
    EXPECT_FALSE(Has("Nachweis erbracht"));
  }
  SetUp_Case();
  factors.gamma_M0 = 0.0;
  EXPECT_EQ(Check_T_Stub_Compression(&stub, nullptr, 0, 0), 1);
  SetUp_Case();
  const double gamma_c = ec2->gamma_c[0];
  ec2->gamma_c[0] = 0.0;
  EXPECT_EQ(Compute(0), 1);
  EXPECT_EQ(stub.F_c_Rd, 0.0);
  ec2->gamma_c[0] = gamma_c;
  SetUp_Case();
  stub.b_s = 251.0;
  Restart();
  EXPECT_EQ(Check_T_Stub_Compression(&stub, stream, 0, 0), 1);
  EXPECT_TRUE(Has("Breite des Stützenblechs > Breite der Fußplatte"));
}

// c_2 = 0.1 is a T-stub flange everywhere: the check, the spreads and the echo.
TEST_F(TStubCompression, FlangeBoundaryAtC2OneTenth) {
  stub.c_2 = 0.1;
  EXPECT_EQ(Check_T_Stub_Compression(&stub, nullptr, 0, 0), 1); // c_2 < 1 mm
  stub.c_2 = 60.0;
  stub.Plate.l = 0.0; // a flange needs no length
  EXPECT_EQ(Compute(0), 0);
  EXPECT_NEAR(stub.b_eff, 40.0 + stub.c_max + 10.0, 1e-9); // c_2 60 lowered to c_max
  Restart();
  stub.c_2 = 0.1;
  Print_T_Stub_Compression_Input(&stub, stream, 1);
  EXPECT_TRUE(Has("T-Stummelflansch╬r mit "));
  EXPECT_TRUE(Has("c╬\\2╬r = 0.1 mm"));
  Restart();
  stub.c_2 = 0.09;
  Print_T_Stub_Compression_Input(&stub, stream, 1);
  EXPECT_TRUE(Has("Fußplatte╬r mit "));
  EXPECT_TRUE(Has("b╬\\s╬r = 250.0 mm"));
}

TEST_F(TStubCompression, WiderPlateSpreadsToBothSides) {
  stub.Plate.b = 350.0; // c_3 = 50 > c_max: l_eff = 250 + 2 c_max
  EXPECT_EQ(Compute(2), 0);
  EXPECT_NEAR(stub.l_eff, 250.0 + 2.0 * stub.c_max, 1e-9);
  EXPECT_TRUE(Has("c╬\\3╬r"));
}

TEST_F(TStubCompression, BlockRoundTrip) {
  stub.F_c_Ed = 300.0 * KN;
  stub.Concrete.grade += 2;
  Set_Concrete_From_Class(&stub.Concrete);
  stub.f_ck = stub.Concrete.design_fy;
  std::string first = Block_Of(&stub);
  ASSERT_EQ(first.substr(0, 3), " 2\n");

  // A block read and written again reproduces its bytes, the concrete's
  // class name included.
  T_Stub_Compression_Record back;
  Init_T_Stub_Compression(&back);
  ASSERT_EQ(Read_From(first, &back), 0);
  std::string block = Block_Of(&back);
  EXPECT_EQ(block, first);
  Init_T_Stub_Compression(&back);
  ASSERT_EQ(Read_From(block, &back), 0);
  EXPECT_EQ(Block_Of(&back), block);
  EXPECT_DOUBLE_EQ(back.f_ck, stub.f_ck);
  EXPECT_EQ(back.Concrete.grade, stub.Concrete.grade);
  EXPECT_DOUBLE_EQ(back.b_s, 250.0);
  EXPECT_EQ(back.Safety_Factors, nullptr); // link fields are not carried

  T_Stub_Compression_Record copy;
  back.Safety_Factors = &factors;
  Copy_T_Stub_Compression(&back, &copy);
  EXPECT_EQ(Block_Of(&copy), block);
  EXPECT_EQ(copy.Safety_Factors, nullptr);
}

TEST_F(TStubCompression, OldAndNewerBlocks) {
  std::string block = Block_Of(&stub);
  T_Stub_Compression_Record back;

  // Version 0: b_s from the plate width, l_p = t_s + c_1 + c_2.
  std::string v0 = " 0" + block.substr(2);
  Init_T_Stub_Compression(&back);
  back.b_s = 77.0;
  ASSERT_EQ(Read_From(v0, &back), 0);
  EXPECT_DOUBLE_EQ(back.b_s, 250.0);
  EXPECT_DOUBLE_EQ(back.Plate.l, 10.0 + 40.0 + 0.0);

  // Version 1 leaves the concrete as it was.
  std::string v1 = " 1" + block.substr(2);
  Init_T_Stub_Compression(&back);
  back.Concrete.grade = 7;
  ASSERT_EQ(Read_From(v1, &back), 0);
  EXPECT_EQ(back.Concrete.grade, 7);

  EXPECT_EQ(Read_From(" 3" + block.substr(2), &back), 1);
  EXPECT_EQ(Read_From(" 9999" + block.substr(2), &back), 0);
  EXPECT_EQ(Read_From(block.substr(0, block.size() / 2), &back), 1);
  EXPECT_EQ(Write_T_Stub_Compression(nullptr, &stub), 1);
  EXPECT_EQ(Read_From(block, nullptr), 1);
}

TEST_F(TStubCompression, EchoOfTheInputs) {
  stub.Loads_Given = 1;
  stub.F_c_Ed = 300.0 * KN;
  Print_T_Stub_Compression_Input(&stub, stream, 0);
  EXPECT_TRUE(Has("Bemessungswert der Druckkraft F╬\\c,Ed╬r = 300.0 kN"));
  EXPECT_TRUE(Has("Anschlussbeiwert ╗╬\\j╬r = 0.6667"));
  EXPECT_TRUE(Has("Lastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = 4.000"));
  EXPECT_TRUE(Has("ê  f╬\\ck╬r = 20.0 N/mm²"));
  Restart();
  stub.Ratio_Given = 0.0;
  Print_T_Stub_Compression_Input(&stub, stream, 1);
  EXPECT_TRUE(Has("Lastausbreitungsfaktor n. EC 2-1-1"));
  Restart();
  Print_T_Stub_Compression_Input(&stub, nullptr, 1);
  Print_T_Stub_Compression_Input(nullptr, stream, 1);
  EXPECT_EQ(Bytes(), "");
}

// A spread factor that does not settle (the thickness is not a number, so
// no ratio compares), or a resistance that is not a number, is not
// determinable: F_c,Rd -1, not verified, never "Nachweis erbracht".
TEST_F(TStubCompression, NotDeterminableResistanceIsNotVerified) {
  struct Case {
    const char *name;
    double ratio_given;
    void (*spoil)(T_Stub_Compression_Record *);
    bool unsettled;
  } cases[] = {
      {"iteration", 0.0, [](T_Stub_Compression_Record *s) { s->Plate.t = NAN; }, true},
      {"given ratio", 4.0,
       [](T_Stub_Compression_Record *s) {
         s->Concrete.user_defined = 1;
         s->f_ck = NAN;
       },
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    SetUp_Case();
    stub.Ratio_Given = c.ratio_given;
    c.spoil(&stub);
    stub.Loads_Given = 1;
    stub.Print_Verdict = 1;
    stub.F_c_Ed = 100.0 * KN;
    EXPECT_EQ(Compute(1), 1);
    EXPECT_EQ(stub.F_c_Rd, -1.0);
    EXPECT_EQ(stub.Status, T_STUB_COMPRESSION_NOT_VERIFIED);
    EXPECT_EQ(Has("Drucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r nicht ermittelbar"),
              c.unsettled);
    EXPECT_TRUE(Has("F╬\\c,Rd╬r < 0"));
    EXPECT_TRUE(Has("Tragfähigkeit nicht gewährleistet !!"));
    EXPECT_FALSE(Has("Nachweis erbracht"));
  }
}

// Every real of the block is refused when it is not a finite number.
TEST_F(TStubCompression, NonFiniteRealsAreRefused) {
  stub.F_c_Ed = 300.0 * KN;
  const std::vector<std::string> words = Block_Words(Block_Of(&stub));
  const int reals = Expect_Non_Finite_Reals_Refused(
      words,
      [](const std::string &text) {
        T_Stub_Compression_Record back;
        Init_T_Stub_Compression(&back);
        return Read_From(text, &back);
      },
      1);
  // Plate 16, the eight values, concrete 13.
  EXPECT_EQ(reals, 16 + 8 + 13);
}

// The sample's echo under both rule editions, with its design load as the
// stand-alone check links it.
TEST_F(TStubCompression, SampleEchoUnderBothRules) {
  struct Case {
    int rules;
    const char *golden;
  } cases[] = {{0, "components/t_stub_compression_echo_2005.oli"},
               {1, "components/t_stub_compression_echo_new.oli"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.golden);
    EC3_NAD_Version = c.rules;
    Restart();
    Init_Sample_T_Stub(&stub);
    stub.Loads_Given = 1;
    stub.F_c_Ed = 300.0 * KN;
    Print_T_Stub_Compression_Input(&stub, stream, 1);
    End_OLI_Text(stream);
    Expect_Golden(Bytes(), c.golden);
    EXPECT_TRUE(Has("Fußplatte╬r mit "));
    EXPECT_TRUE(Has("Lastausbreitungsfaktor n. EC 2-1-1\n"));
    EXPECT_TRUE(Has("Ausbreitungsmaß c╬\\1╬r = 40.0 mm,  Dicke, Breite des Stützenblechs "
                    "t╬\\s╬r = 10.0 mm,  b╬\\s╬r = 250.0 mm\n"));
  }
}

} // namespace
