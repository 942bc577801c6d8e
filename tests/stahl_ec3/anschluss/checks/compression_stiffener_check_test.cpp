// The centrally loaded stiffener: the section by hand, the class-4 note,
// the weld loads of the flange and web welds and the silent run.
#include "stahl_ec3/anschluss/checks/compression_stiffener_check.h"

#include <gtest/gtest.h>

#include <string>

#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double KN = 1000.0;

// HE 200 A (190 x 200, t_w 6.5, t_f 10, r 18, d_w 134) with a stiffener 10
// mm S235 without width: b_k = b_fo = 200, A = 2000 mm², N_Rd = 470 kN.
// F = 235 kN; the welds of the rolled member take 235·157.5/200 = 185.06 kN.
class CompressionStiffenerTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    Set_I_Profile(&member, 190, 200, 6.5, 10, 18);
    member.d_w = 134;
    Init_Plate_Record(&stiffener);
    stiffener.t = 10;
    stiffener.l = 170;
  }
  int Run(int kind, int butt, double a_f, double a_w, FILE *document, int detail) {
    return Check_Compression_Stiffener(&member, kind, 0, 235 * KN, &stiffener, butt, a_f, a_w, 0.0,
                                       1.0, 1.25, &U, document, detail);
  }
  Profile_Record member;
  Plate_Record stiffener;
  double U = -5;
};

TEST_F(CompressionStiffenerTest, SectionAtEveryLevel) {
  for (int kind : {0, 1}) {
    for (int detail : {-1, 0, 1, 2}) {
      SCOPED_TRACE(testing::Message() << kind << " " << detail);
      Restart();
      EXPECT_EQ(Run(kind, 0, 0, 0, detail < 0 ? nullptr : stream, detail < 0 ? 2 : detail), 0)
          << Text();
      EXPECT_NEAR(U, 0.5, 1e-9);
      if (detail < 0) {
        EXPECT_EQ(Bytes(), "");
      }
      if (detail >= 0) {
        EXPECT_TRUE(Has("F╬\\Rd╬r = 470.00 kN")) << Text();
      }
      // c/t = 20 > 14ε: class 4 with b_eff = b_k.
      if (detail >= 1) {
        EXPECT_EQ(Has("Hinweis: Drucksteife in Querschnittsklasse 4"), kind == 1) << Text();
      }
      if (detail == 2) {
        EXPECT_FALSE(Has("Verfahren nachgewiesen"));
      }
    }
  }
}

// Simplified method. Flange fillets: 0.5·185.06/200 = 462.66 kN/m each;
// web: a_w = t_k is a butt weld with 185.06/134 = 1381.06 kN/m, a_w =
// t_k - 0.01 a pair of fillets with 690.53 kN/m. The fillet a = 9.99 has
// F_w,Rd = 207.85·9.99 = 2076.4 kN/m.
TEST_F(CompressionStiffenerTest, WeldLoads) {
  EXPECT_EQ(Run(0, 0, 5, 10, stream, 1), 0) << Text();
  EXPECT_TRUE(Has("0.5╬/.╬rF / b╬\\z╬r = 462.66 kN/m")) << Text();
  EXPECT_TRUE(Has("F / d╬\\w╬r = 1381.06 kN/m")) << Text();
  Restart();
  EXPECT_EQ(Run(0, 0, 0, 9.99, stream, 1), 0) << Text();
  EXPECT_TRUE(Has("F / (2╬/.╬rd╬\\w╬r) = 690.53 kN/m")) << Text();
  EXPECT_NEAR(U, 0.5, 1e-9); // the section governs
  // A butt weld at the flange takes the whole force over b_k.
  Restart();
  EXPECT_EQ(Run(0, 1, 10, 0, stream, 1), 0) << Text();
  EXPECT_TRUE(Has("F / b╬\\z╬r = 1175.00 kN/m")) << Text();
}

TEST_F(CompressionStiffenerTest, DetailTwoListing) {
  EXPECT_EQ(Run(1, 0, 5, 5, stream, 2), 0);
  Expect_Golden(Bytes(), "anschluss/compression_stiffener_check_detail2.txt");
}

} // namespace
