// Class limits of plate elements after the three rule sets, checked against
// the limits of the rules with epsilon worked out by hand.
#include "orvantextr/class_limits.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "orvantextr/querschnittswerte.h"

namespace {

// One row of the table: the fields up to sb go into the request, the rest are expected results.
// Stresses are in N/mm² with compression negative. Kind 2 is an internal part, 0 and 1 are
// outstands and -1 is a tube; code 0 selects the German rules, 1 and 0x80001 the EN ones and 2
// aluminium.
struct Limit_Case {
  const char *name;
  uint32_t code, flags;
  int32_t kind;
  double fy, E, sigma_lim, sa, sb;
  double eps, eps3, psi, l1, l2, l3;
};

const double S235 = 1.0;
const double S355 = std::sqrt(235.0 / 355.0); // 0.8136

// Fields without a column in the table, such as epsilon_given, keep the template's values.
Plate_Class_Request Make_Request(const Limit_Case &c) {
  Plate_Class_Request r = Plate_Class_Request_Template;
  r.code = c.code;
  r.flags = c.flags;
  r.kind = c.kind;
  r.fy = c.fy;
  r.E = c.E;
  r.sigma_lim = c.sigma_lim;
  r.sigma_a = c.sa;
  r.sigma_b = c.sb;
  return r;
}

const double k_tip = 0.43;                   // 0.57 - 0.21 + 0.07
// 0.578 / (psi + 0.34), so psi 1 gives 0.431.
const double k_root_uniform = 0.578 / 1.34;  // psi 1, free edge at the second end
const double k_root_half = 0.578 / 0.84;     // psi 0.5, free edge less compressed
// 1.7 - 5 psi + 17.1 psi² at psi -0.5, which sums to 8.475.
const double k_root_neg = 1.7 + 2.5 + 4.275; // psi -0.5
// 7.81 - 6.29 psi + 9.78 psi² at psi -1, which sums to 23.88, the k_sigma that
// AlphaAndBucklingFactor expects.
const double k_int_bend = 7.81 + 6.29 + 9.78;

// Psi is the stress at the less compressed end over that at the other, raised to -1 if lower: -50
// and 150 give -1, not -3. With psi -0.5 the compressed share alpha is 1/1.5, the class-1 limit
// 396/(13 alpha - 1) = 51.65 and the class-3 limit 42/(0.67 + 0.33 psi) = 83.17. At alpha 0.5 the
// class-2 limit is 41.5/0.5 = 83, not the 82.91 of 456/(13 alpha - 1), so the bending rows also
// fix the branch taken at that boundary. Flag bit 1 keeps 33 and 38 even in bending.
const Limit_Case Limit_Cases[] = {
    // EN 1993-1-1: internal parts, outstands, tubes.
    {"EN internal compression S235", 1, 0, 2, 235, 210000, 0, -100, -100, S235, S235, 1, 33, 38,
     42},
    {"EN internal compression S355", 1, 0, 2, 355, 210000, 0, -100, -100, S355, S355, 1, 33 * S355,
     38 * S355, 42 * S355},
    {"EN internal bending", 1, 0, 2, 235, 210000, 0, -100, 100, 1, 1, -1, 72, 83, 42 / 0.34},
    {"EN internal bending S355", 1, 0, 2, 355, 210000, 0, 100, -100, S355, S355, -1, 72 * S355,
     83 * S355, 42 * S355 / 0.34},
    {"EN internal psi 0", 1, 0, 2, 235, 210000, 0, -100, 0, 1, 1, 0, 33, 38, 42 / 0.67},
    {"EN internal psi -0.5", 1, 0, 2, 235, 210000, 0, -100, 50, 1, 1, -0.5, 396 / (13 / 1.5 - 1),
     456 / (13 / 1.5 - 1), 42 / (0.67 - 0.165)},
    {"EN internal bending first branch", 1, 2, 2, 235, 210000, 0, -100, 100, 1, 1, -1, 33, 38,
     42 / 0.34},
    {"EN stress below -1 raised", 1, 0, 2, 235, 210000, 0, -50, 150, 1, 1, -1, 72, 83, 42 / 0.34},
    {"EN new internal compression", 0x80001, 0, 2, 235, 210000, 0, -100, -100, 1, 1, 1, 28,
     188 / 5.53, 38},
    {"EN new internal bending", 0x80001, 0, 2, 235, 210000, 0, -100, 100, 1, 1, -1, 72, 83,
     38 / (0.608 - 0.343 + 0.049)},
    {"EN outstand tip compression", 1, 0, 0, 235, 210000, 0, -100, -100, 1, 1, 1, 9, 10,
     21 * std::sqrt(k_tip)},
    {"EN outstand root uniform S355", 1, 0, 1, 355, 210000, 0, -100, -100, S355, S355, 1, 9 * S355,
     10 * S355, 21 * S355 *std::sqrt(k_root_uniform)},
    // Larger compression at the second end: the kinds swap with the ends.
    {"EN outstand root compression", 1, 0, 0, 235, 210000, 0, -50, -100, 1, 1, 0.5, 9, 10,
     21 * std::sqrt(k_root_half)},
    {"EN outstand tip tension", 1, 0, 1, 235, 210000, 0, -100, 50, 1, 1, -0.5,
     9 / (std::sqrt(2.0 / 3) * 2.0 / 3), 10 / (std::sqrt(2.0 / 3) * 2.0 / 3),
     21 * std::sqrt(k_root_neg)},
    {"EN outstand tip tension first branch", 1, 2, 1, 235, 210000, 0, -100, 50, 1, 1, -0.5, 9, 10,
     21 * std::sqrt(k_root_neg)},
    {"EN outstand tip compressed root tension", 1, 0, 0, 235, 210000, 0, -100, 50, 1, 1, -0.5,
     9 * 1.5, 10 * 1.5, 21 * std::sqrt(0.57 + 0.105 + 0.0175)},
    {"EN tube", 1, 0, -1, 235, 210000, 0, -100, -100, 1, 1, 1, 50, 70, 90},
    {"EN tube S355", 1, 0, -1, 355, 210000, 0, -100, -100, S355, S355, 1, 50 * S355 *S355,
     70 * S355 *S355, 90 * S355 *S355},
    {"EN new tube psi 0.5", 0x80001, 0, -1, 235, 210000, 0, -100, -50, 1, 1, 0.5, 50, 70,
     2520 / 25.5},
    {"EN modulus factor", 1, 0, 2, 235, 200000, 0, -100, -100, std::sqrt(200 / 210.0),
     std::sqrt(200 / 210.0), 1, 33 * std::sqrt(200 / 210.0), 38 * std::sqrt(200 / 210.0),
     42 * std::sqrt(200 / 210.0)},
    {"EN no modulus factor", 1, 0, 2, 235, 0, 0, -100, -100, 1, 1, 1, 33, 38, 42},
    // Class-3 increase of epsilon: only with flag bit 0 for EN.
    {"EN eps3 without flag", 1, 0, 2, 235, 210000, 235, -100, -100, 1, 1, 1, 33, 38, 42},
    {"EN eps3 with flag", 1, 1, 2, 235, 210000, 235, -100, -100, 1, std::sqrt(2.35), 1, 33, 38,
     42 * std::sqrt(2.35)},
    // German steel rules.
    {"DIN internal compression", 0, 0, 2, 240, 210000, 0, -100, -100, 1, 1, 1, 32, 37,
     0.697 * 27.1367 * 2},
    {"DIN internal compression S235", 0, 0, 2, 235, 210000, 0, -100, -100, std::sqrt(240 / 235.0),
     std::sqrt(240 / 235.0), 1, 32 * std::sqrt(240 / 235.0), 37 * std::sqrt(240 / 235.0),
     0.697 * 27.1367 * 2 * std::sqrt(240 / 235.0)},
    {"DIN internal bending", 0, 0, 2, 240, 210000, 0, -100, 100, 1, 1, -1, 64, 74,
     27.1367 * std::sqrt(k_int_bend)},
    {"DIN outstand", 0, 0, 0, 240, 210000, 0, -100, -100, 1, 1, 1, 9, 11,
     19.6876 * std::sqrt(k_tip)},
    {"DIN outstand tip tension", 0, 0, 1, 240, 210000, 0, -100, 50, 1, 1, -0.5, 9, 11,
     19.6876 * std::sqrt(k_root_neg)},
    {"DIN tube", 0, 0, -1, 240, 210000, 0, -100, -100, 1, 1, 1, 50, 70, 70},
    {"DIN eps3 increase", 0, 0, 2, 240, 210000, 240, -120, -120, 1, std::sqrt(2.0), 1, 32, 37,
     0.697 * 27.1367 * 2 * std::sqrt(2.0)},
    // Aluminium: beta values over eta, epsilon sqrt(250/f0) sqrt(E/70000).
    {"AL internal A", 2, 0, 2, 250, 70000, 250, -100, -100, 1, 1, 1, 11, 16, 22},
    {"AL internal A welded", 2, 0x2000, 2, 250, 70000, 0, -100, -100, 1, 1, 1, 9, 13, 18},
    {"AL internal B", 2, 0x1000, 2, 250, 70000, 0, -100, -100, 1, 1, 1, 13, 16.5, 18},
    {"AL internal B welded", 2, 0x3000, 2, 250, 70000, 0, -100, -100, 1, 1, 1, 10, 13.5, 15},
    {"AL internal bending", 2, 0, 2, 250, 70000, 0, -100, 100, 1, 1, -1, 11 / 0.4, 16 / 0.4,
     22 / 0.4},
    {"AL internal f0 160", 2, 0, 2, 160, 70000, 0, -100, -100, 1.25, 1.25, 1, 13.75, 20, 27.5},
    {"AL outstand tip", 2, 0, 0, 250, 70000, 0, -100, 0, 1, 1, 0, 3, 4.5, 6},
    {"AL outstand root", 2, 0, 1, 250, 70000, 0, -100, 0, 1, 1, 0, 3 / 0.7, 4.5 / 0.7, 6 / 0.7},
    {"AL outstand B welded", 2, 0x3000, 0, 250, 70000, 0, -100, -100, 1, 1, 1, 3, 3.5, 4},
    {"AL tube", 2, 0, -1, 250, 70000, 250, -100, -100, 1, 1, 1, 121 / 9.0, 256 / 9.0, 484 / 9.0},
};

class ClassLimitsCase : public ::testing::TestWithParam<Limit_Case> {};

TEST_P(ClassLimitsCase, LimitsOfTheRules) {
  const Limit_Case &c = GetParam();
  Plate_Class_Request r = Make_Request(c);
  Plate_Class_Limits l;
  // ASSERT ends the case when the call fails, so the checks below do not compare meaningless
  // limits.
  ASSERT_EQ(1, Calc_Plate_Class_Limits(&r, &l));
  EXPECT_NEAR(c.eps, l.epsilon, 1e-7);
  EXPECT_NEAR(c.eps3, l.epsilon_3, 1e-7);
  EXPECT_NEAR(c.psi, l.psi, 1e-12);
  // Limits run from 3 to above 120, so their tolerance is relative to the expected value.
  EXPECT_NEAR(c.l1, l.limit[0], 1e-6 * c.l1);
  EXPECT_NEAR(c.l2, l.limit[1], 1e-6 * c.l2);
  EXPECT_NEAR(c.l3, l.limit[2], 1e-6 * c.l3);
}

// GoogleTest wants test names that are unique and free of spaces and punctuation. "EN internal psi
// -0.5" becomes EN_internal_psi__0_5, so two rows must differ in more than punctuation.
INSTANTIATE_TEST_SUITE_P(ClassLimits, ClassLimitsCase, ::testing::ValuesIn(Limit_Cases),
                         [](const ::testing::TestParamInfo<Limit_Case> &info) {
                           std::string s = info.param.name;
                           // The cast to unsigned char is needed because isalnum is undefined for
                           // negative values other than EOF, which a signed char can hold.
                           for (char &ch : s)
                             if (!isalnum((unsigned char)ch)) ch = '_';
                           return s;
                         });

TEST(ClassLimits, AlphaAndBucklingFactor) {
  Plate_Class_Request r = Plate_Class_Request_Template;
  Plate_Class_Limits l;
  r.kind = 2;
  r.sigma_a = -100;
  r.sigma_b = 100;
  Calc_Plate_Class_Limits(&r, &l);
  // Psi is -1, so alpha = 1/(1 - psi) = 1/2: half the width is compressed.
  EXPECT_DOUBLE_EQ(0.5, l.alpha);
  EXPECT_NEAR(23.88, l.k_sigma, 1e-12);
  r.sigma_b = -50; // psi 0.5
  Calc_Plate_Class_Limits(&r, &l);
  // Both ends are compressed, so the whole width counts; 1/(1 - psi) would give 2.
  EXPECT_DOUBLE_EQ(1.0, l.alpha);
  // 8.2 / (1.05 + psi) with psi 0.5, about 5.29.
  EXPECT_NEAR(8.2 / 1.55, l.k_sigma, 1e-12);
  // The German rules report alpha 1 for outstands.
  r.code = 0;
  r.kind = 0;
  r.sigma_b = 50;
  // Psi is now -0.5 and the compressed share 1/1.5 = 0.67, yet alpha 1 is expected.
  Calc_Plate_Class_Limits(&r, &l);
  EXPECT_DOUBLE_EQ(1.0, l.alpha);
}

TEST(ClassLimits, ElementsOutOfCompressionAndNoElement) {
  // The template is used with its own code and yield stress: the limit of 33 and the threshold
  // below rely on them matching S235 under the EN rules.
  Plate_Class_Request r = Plate_Class_Request_Template;
  Plate_Class_Limits l;
  r.kind = 2;
  r.sigma_a = 100; // both ends in tension
  r.sigma_b = 50;
  ASSERT_EQ(1, Calc_Plate_Class_Limits(&r, &l));
  // -1000 marks an element without compression; it lies outside the range -1 to 1 of a computed
  // psi.
  EXPECT_EQ(-1000.0, l.psi);
  EXPECT_EQ(0.0, l.alpha);
  EXPECT_EQ(1.0, l.k_sigma);
  EXPECT_EQ(1.0, l.epsilon);
  EXPECT_EQ(0.0, l.limit[0] + l.limit[1] + l.limit[2]);
  // The threshold 1e-5 fy counts as not compressed.
  r.sigma_a = -235e-5;
  // sigma_a sits at -1e-5 * 235 = -0.00235, so the threshold value itself still counts as
  // uncompressed.
  r.sigma_b = 0;
  Calc_Plate_Class_Limits(&r, &l);
  EXPECT_EQ(-1000.0, l.psi);
  r.sigma_a = -0.01;
  // -0.01 is past the threshold, so the normal path applies: psi = 0 / -0.01 = 0 and the class-1
  // limit is 33.
  Calc_Plate_Class_Limits(&r, &l);
  EXPECT_EQ(0.0, l.psi);
  EXPECT_DOUBLE_EQ(33.0, l.limit[0]);

  r.kind = -2;
  r.sigma_a = -100;
  // With kind 2 the stresses -100 and 0 would give psi 0; the 1 expected here shows that kind -2
  // does not use them.
  Calc_Plate_Class_Limits(&r, &l);
  EXPECT_EQ(1.0, l.alpha);
  EXPECT_EQ(1.0, l.psi);
  EXPECT_EQ(1.0, l.k_sigma);
  EXPECT_EQ(0.0, l.limit[0] + l.limit[1] + l.limit[2]);
  r.kind = 7; // unknown kinds have no limits
  Calc_Plate_Class_Limits(&r, &l);
  EXPECT_EQ(0.0, l.limit[0] + l.limit[1] + l.limit[2]);

  // The leftover 5 proves that a null request still resets the output. k_sigma is then 0, unlike
  // the 1 reported above for elements without limits.
  l.limit[0] = 5;
  EXPECT_EQ(0, Calc_Plate_Class_Limits(nullptr, &l));
  EXPECT_EQ(0.0, l.limit[0]);
  EXPECT_EQ(1.0, l.epsilon);
  EXPECT_EQ(0.0, l.k_sigma);
  // The output is optional here, whereas Calc_Max_Class_Ratios returns 0 without one.
  EXPECT_EQ(1, Calc_Plate_Class_Limits(&r, nullptr));
}

TEST(ClassLimits, GivenEpsilonFactor) {
  Plate_Class_Request r = Plate_Class_Request_Template;
  Plate_Class_Limits l;
  r.kind = 2;
  r.sigma_a = r.sigma_b = -100;
  r.epsilon_given = 0.85;
  Calc_Plate_Class_Limits(&r, &l);
  EXPECT_DOUBLE_EQ(1.0, l.epsilon); // ignored without the flag
  r.flags = 4;
  r.fy = 355;
  Calc_Plate_Class_Limits(&r, &l);
  // 0.85 * 0.8136 = 0.6916: the given value multiplies the yield stress factor instead of
  // replacing it, and the class-1 limit falls to 22.82.
  EXPECT_NEAR(0.85 * S355, l.epsilon, 1e-7);
  EXPECT_NEAR(33 * 0.85 * S355, l.limit[0], 1e-5);
}

// A section record with plate elements; the end stresses are in kN/cm² at
// the stress points (ten times that in N/mm²).
class ClassLimitsSection : public ::testing::Test {
protected:
  // Zero counts make the Add helpers start at index 0, and zero fractions put the ends of an
  // element right on its stress points.
  void SetUp() override {
    section.reset(new Querschnittswerte_State());
    memset(section.get(), 0, sizeof(*section));
  }
  int Add_Point(double sigma) {
    Querschnittswerte_State &s = *section;
    s.points[s.point_count].sigma = sigma;
    return s.point_count++;
  }
  // Points are not shared between elements: the first element owns points 0 and 1, the second 2
  // and 3. Tests that change a stress later rely on this.
  void Add_Element(int32_t kind, double ct, double s1, double s2) {
    Querschnittswerte_State &s = *section;
    Querschnittswerte_Element &e = s.elements[s.element_count++];
    e.kind = kind;
    e.ct = ct;
    e.point[0] = Add_Point(s1);
    e.point[1] = Add_Point(s2);
  }
  // Filled by position, so the values must follow the member order of Class_Ratio_Request. The
  // request holds a plain pointer; the fixture keeps ownership of the section.
  Class_Ratio_Request Request(uint32_t code, double fy) {
    Class_Ratio_Request r = {code, 0, fy, 210000, 0, 1.0, section.get()};
    return r;
  }
  std::unique_ptr<Querschnittswerte_State> section;
};

// Layout of the result: indices 0 to 2 hold the largest outstand ratios for classes 1 to 3, 3 to 5
// those of internal parts and 6 to 8 the larger of both. Index 11 is set for an increased epsilon,
// and 12 and 14 hold epsilon and epsilon_3.
TEST_F(ClassLimitsSection, RatiosPerGroupAndOverall) {
  // An I section in compression: four outstands, the web, and an element of
  // no kind that is skipped.
  Add_Element(0, 7.0, -10, -10);
  Add_Element(1, 9.0, -10, -10);
  Add_Element(2, 33.0, -10, -10); // exactly at the class-1 limit
  // Its c/t of 500 would govern the ratios if the element were counted.
  Add_Element(-2, 500.0, -10, -10);
  Add_Element(1, -3.0, -10, -10); // negative c/t counts as 0
  Class_Ratio_Request r = Request(1, 355);
  Class_Ratio_Result out;
  ASSERT_EQ(1, Calc_Max_Class_Ratios(&r, &out));
  double e = S355;
  EXPECT_NEAR(9.0 / (9 * e), out.v[0], 1e-7);
  EXPECT_NEAR(9.0 / (10 * e), out.v[1], 1e-7);
  // The outstand with c/t 9 governs over the one with 7, and it is of kind 1, hence
  // k_root_uniform.
  EXPECT_NEAR(9.0 / (21 * std::sqrt(k_root_uniform) * e), out.v[2], 1e-7);
  // The web meets its class-1 limit at S235; at 355 that limit shrinks to 26.85 and the ratio is
  // 1.229.
  EXPECT_NEAR(33.0 / (33 * e), out.v[3], 1e-7);
  EXPECT_NEAR(33.0 / (38 * e), out.v[4], 1e-7);
  EXPECT_NEAR(33.0 / (42 * e), out.v[5], 1e-7);
  // The governing group changes with the class. Before dividing by e, class 2 has 0.9 for
  // outstands against 0.868 for the web, while class 3 has 0.653 against 0.786.
  for (int i = 0; i < 3; i++) EXPECT_DOUBLE_EQ(std::max(out.v[i], out.v[3 + i]), out.v[6 + i]);
  EXPECT_EQ(0.0, out.v[9]);
  EXPECT_EQ(0.0, out.v[10]);
  EXPECT_NEAR(e, out.v[12], 1e-7);
  EXPECT_NEAR(e, out.v[14], 1e-7);

  // At S235 the web sits exactly at its class-1 limit: ratio 1, not above.
  r = Request(1, 235);
  Calc_Max_Class_Ratios(&r, &out);
  EXPECT_DOUBLE_EQ(1.0, out.v[3]);
  EXPECT_DOUBLE_EQ(1.0, out.v[6]);
}

TEST_F(ClassLimitsSection, EndStressesAreInterpolatedAndScaled) {
  // Web in bending: -10 and +10 kN/cm² at its ends; with fractions 0.25 the
  // element's ends see -5 and +5, still psi -1.
  Add_Element(2, 72.0, -10, 10);
  Class_Ratio_Request r = Request(1, 235);
  Class_Ratio_Result out;
  // The fractions are still 0 here, so the ends see the full -100 and +100 N/mm².
  Calc_Max_Class_Ratios(&r, &out);
  EXPECT_NEAR(1.0, out.v[3], 1e-12);
  EXPECT_NEAR(72.0 / 83, out.v[4], 1e-12);
  // Fractions move the ends towards each other: -10*(0.75) + 10*0.25 = -5
  // and 10*0.5 - 10*0.5 = 0, so psi = 0.
  section->elements[0].frac[0] = 0.25;
  section->elements[0].frac[1] = 0.5;
  Calc_Max_Class_Ratios(&r, &out);
  // At psi 0 the full width is compressed, so the class-1 limit drops from 72 to 33 and the ratio
  // rises to 2.18.
  EXPECT_NEAR(72.0 / 33, out.v[3], 1e-12);
  EXPECT_NEAR(72.0 / (42 / 0.67), out.v[5], 1e-12);
  // The stresses count in N/mm²: 1e-5 fy = 0.00235 N/mm² is the threshold.
  section->elements[0].frac[0] = section->elements[0].frac[1] = 0;
  // Without the factor 10 this stress would stay inside the threshold of 0.00235 and the ratio
  // would be 0.
  section->points[0].sigma = -0.0003; // -0.003 N/mm²: compression
  section->points[1].sigma = 0.0;
  Calc_Max_Class_Ratios(&r, &out);
  EXPECT_NEAR(72.0 / 33, out.v[3], 1e-12);
  section->points[0].sigma = -0.0002; // -0.002 N/mm²: not compressed
  Calc_Max_Class_Ratios(&r, &out);
  // An uncompressed element has limits of 0; it must yield ratio 0 and not a division by them.
  EXPECT_EQ(0.0, out.v[3]);
}

TEST_F(ClassLimitsSection, IncreasedEpsilonSquare) {
  // Web at 100 N/mm² with sigma_lim 235: epsilon_3 = sqrt(2.35); the
  // class-3 ratio 100/(42 sqrt(2.35)) exceeds 1 only after epsilon/eps_3.
  Add_Element(2, 100.0, -10, -10);
  Class_Ratio_Request r = Request(1, 235);
  // Flag bit 0 is what lets sigma_lim raise epsilon_3 under the EN rules: sqrt(235/100) = 1.533.
  r.flags = 1;
  r.sigma_lim = 235;
  Class_Ratio_Result out;
  Calc_Max_Class_Ratios(&r, &out);
  // The raised limit is 42 * 1.533 = 64.39, so the ratio is 1.553 and index 11 holds its square,
  // 2.412.
  double m = 100.0 / (42 * std::sqrt(2.35));
  EXPECT_NEAR(m, out.v[5], 1e-12);
  EXPECT_NEAR(m * m, out.v[11], 1e-12);
  EXPECT_NEAR(std::sqrt(2.35), out.v[14], 1e-12);
  EXPECT_NEAR(1.0, out.v[13], 1e-12);
  // c/t 50: the reduced ratio stays below 1, index 11 stays 0.
  section->elements[0].ct = 50;
  // 50 / 64.39 = 0.777.
  Calc_Max_Class_Ratios(&r, &out);
  EXPECT_EQ(0.0, out.v[11]);
}

TEST_F(ClassLimitsSection, MissingArgumentsAndLastSection) {
  Class_Ratio_Result out;
  out.v[0] = 7;
  EXPECT_EQ(0, Calc_Max_Class_Ratios(nullptr, &out));
  EXPECT_EQ(0.0, out.v[0]);
  Class_Ratio_Request r = Request(1, 235);
  EXPECT_EQ(0, Calc_Max_Class_Ratios(&r, nullptr));
  // Without a record the section computed last is used.
  r.section = nullptr;
  // Querschnittswerte is a global shared with other tests, so its count is saved and put back. The
  // checks in between are EXPECT, since a failing ASSERT would return before the restore.
  int32_t saved = Querschnittswerte.element_count;
  Querschnittswerte.element_count = 0;
  // A section without elements is still a valid input: the call returns 1 and the overall ratio is
  // 0.
  EXPECT_EQ(1, Calc_Max_Class_Ratios(&r, &out));
  EXPECT_EQ(0.0, out.v[6]);
  Querschnittswerte.element_count = saved;
}

} // namespace
