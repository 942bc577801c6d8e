// Reinforced-concrete material set: normalisation, derivation of C30/37 with
// B500B under EN 1992-1-1, the compression-zone limit and the switch to
// design values and back, checked by hand.
#include <cmath>
#include <cstring>

#include <gtest/gtest.h>

#include "material/stbmat_set.h"
#include "nad/nad_ec2.h"
#include "nad/nad_sets.h"

namespace {

enum { C30_37 = 9, B500B = 4, B500A = 3, GFK = 5 };

class StbmatSetTest : public ::testing::Test {
protected:
  void SetUp() override { Init_Stbmat_Set(&set); }
  void TearDown() override {
    // The characteristic values are saved outside the set, and one switched set blocks the switch
    // of another. Restoring here keeps a test that ends on design values from disturbing the next
    // one; without a switch the call changes nothing. It has to come before the set is freed.
    Restore_Stbmat_Characteristic_Values(&set);
    Free_Stbmat_Set(&set);
  }
  // Generation 1, EN switch A, one C30/37 (ρ 2200, α 0.85) and B500B steels.
  void Make_EN_Set(int steels, double xi) {
    ASSERT_EQ(0, Alloc_Stbmat_Set(&set, 1, steels));
    set.generation = 1;
    set.en_a = 1;
    set.gamma_c = 1.5;
    set.gamma_s = 1.15;
    set.xi = xi;
    set.concretes[0].class_index = C30_37;
    set.concretes[0].density = 2200;
    set.concretes[0].alpha = 0.85;
    // Only the first steel is B500B, all further ones are B500A.
    for (int i = 0; i < steels; ++i) set.steels[i].index = i == 0 ? B500B : B500A;
  }
  Stbmat_Set set;
};

TEST_F(StbmatSetTest, C30B500BUnderEN1992) {
  Make_EN_Set(1, 0.45);
  // Result 0 means that the steel strain did not have to be cut; SteelStrainCutToItsLimit shows
  // the other result.
  EXPECT_EQ(0, Derive_Stbmat_Set(&set, 0));
  const Stbmat_Concrete &c = set.concretes[0];
  const Stbmat_Steel &s = set.steels[0];
  EXPECT_STREQ(" C30/37", c.name);
  EXPECT_NEAR(17.0, c.f_cd, 1e-9); // 0.85·30/1.5
  EXPECT_NEAR(38.0, c.f_cm, 1e-9);
  EXPECT_NEAR(32836.57, c.E_cm, 0.01); // 22000·3.8^0.3
  // The mean tensile strength is 0.3·30^(2/3) = 2.896 N/mm², and the characteristic value is 0.7
  // times that.
  EXPECT_NEAR(0.7 * 2.896468, c.f_ctk, 1e-5);
  EXPECT_DOUBLE_EQ(-3.5, c.eps_c2u);
  EXPECT_NEAR(434.78, s.f_yd, 0.005); // 500/1.15
  EXPECT_DOUBLE_EQ(200000.0, s.E_s);
  // (1 - 1/0.45)·(-3.5) = 4.2778 ‰
  EXPECT_NEAR(4.2778, s.eps_s, 1e-4);
  EXPECT_DOUBLE_EQ(0.45, set.xi);
  // A requested depth above the limit is cut to it, 0.0 stands for no request and gives the limit
  // itself, and a smaller depth passes unchanged.
  EXPECT_DOUBLE_EQ(0.45, Limit_Relative_Compression_Depth(&set, 0.6));
  EXPECT_DOUBLE_EQ(0.45, Limit_Relative_Compression_Depth(&set, 0.0));
  EXPECT_DOUBLE_EQ(0.4, Limit_Relative_Compression_Depth(&set, 0.4));
  // The switch is set after the derivation and still counts, since the limit function looks at it
  // on each call.
  set.en_b = 1;
  EXPECT_DOUBLE_EQ(0.30, Limit_Relative_Compression_Depth(&set, 0.45));
}

TEST_F(StbmatSetTest, ZeroDepthTakesTheYieldStrain) {
  // With no depth given, the steel strain is set to yield and the depth follows from both strains:
  // 3.5 / (3.5 + 2.174) = 0.617.
  Make_EN_Set(1, 0.0);
  Derive_Stbmat_Set(&set, 0);
  const double eps_yd = 500.0 / 1.15 * 1000.0 / 200000.0; // 2.1739 ‰
  EXPECT_NEAR(eps_yd, set.steels[0].eps_s, 1e-9);
  EXPECT_NEAR(-3.5 / (-3.5 - eps_yd), set.xi, 1e-9);
}

TEST_F(StbmatSetTest, SteelStrainCutToItsLimit) {
  Make_EN_Set(1, 0.1); // (1 - 10)·(-3.5) = 31.5 ‰ above ε_uk 25
  // Result 1 reports the cut. The depth is then recalculated from the reduced strain, 3.5 / 28.5 =
  // 0.123, so that ξ and ε_s still belong together.
  EXPECT_EQ(1, Derive_Stbmat_Set(&set, 0));
  EXPECT_DOUBLE_EQ(25.0, set.steels[0].eps_s);
  EXPECT_NEAR(-3.5 / (-3.5 - 25.0), set.xi, 1e-12);
}

TEST_F(StbmatSetTest, Normalisation) {
  ASSERT_EQ(0, Alloc_Stbmat_Set(&set, 3, 1));
  set.generation = 1;
  set.concretes[0].class_index = 7;
  // Three cases: a density of 2000.5 makes the concrete lightweight and is kept, 2100 with the
  // lightweight mark is cut to 2000, and class 40 with density 500 is brought to class 7 and 800.
  set.concretes[0].density = 2000.5;
  set.concretes[1].class_index = 7;
  set.concretes[1].density = 2100;
  set.concretes[1].lightweight = 1;
  set.concretes[2].class_index = 40;
  set.concretes[2].density = 500;
  set.steels[0].index = GFK;
  EXPECT_EQ(0, Normalise_Stbmat_Set(&set));
  EXPECT_EQ(1, set.concretes[0].lightweight);
  EXPECT_DOUBLE_EQ(2000.5, set.concretes[0].density);
  EXPECT_EQ(1, set.concretes[1].lightweight);
  EXPECT_DOUBLE_EQ(2000.0, set.concretes[1].density);
  EXPECT_EQ(7, set.concretes[2].class_index);
  EXPECT_DOUBLE_EQ(800.0, set.concretes[2].density);
  // The test sets none of the fields from here on, so these lines pin the defaults a set has after
  // normalisation.
  EXPECT_DOUBLE_EQ(0.85, set.concretes[0].alpha);
  EXPECT_DOUBLE_EQ(1.0, set.concretes[0].n);
  EXPECT_EQ(2, set.factor_option);
  EXPECT_DOUBLE_EQ(2.0, set.gamma_s);
  EXPECT_DOUBLE_EQ(1.0, set.gamma_c);
}

TEST_F(StbmatSetTest, GenerationZeroUsesB25AndBSt) {
  ASSERT_EQ(0, Alloc_Stbmat_Set(&set, 1, 1));
  set.generation = 0;
  // Generation 0 has no EN variant, so the derivation is expected to clear this switch again.
  set.en_a = 1;
  set.concretes[0].class_index = C30_37;
  set.steels[0].index = B500B;
  Derive_Stbmat_Set(&set, 0);
  const Stbmat_Concrete &c = set.concretes[0];
  EXPECT_EQ(1, c.class_index);
  EXPECT_STREQ(" B25", c.name);
  EXPECT_DOUBLE_EQ(25.0, c.f_ck);
  // 0.7·25, with no partial factor applied; the steel likewise keeps its full 500.
  EXPECT_DOUBLE_EQ(17.5, c.f_cd);
  EXPECT_DOUBLE_EQ(30000.0, c.E_cm);
  EXPECT_DOUBLE_EQ(30.0, c.f_cm);
  EXPECT_EQ(0, set.en_a);
  EXPECT_EQ(2, set.steels[0].index);
  EXPECT_DOUBLE_EQ(500.0, set.steels[0].f_yd);
  EXPECT_DOUBLE_EQ(3.0, set.steels[0].eps_s);
  EXPECT_DOUBLE_EQ(0.0, set.xi);
  // ξ is 0 in this generation and does not act as a limit, so the requested 0.7 comes back
  // unchanged.
  EXPECT_DOUBLE_EQ(0.7, Limit_Relative_Compression_Depth(&set, 0.7));
}

TEST_F(StbmatSetTest, BilinearDesignValuesAndRestore) {
  Make_EN_Set(1, 0.45);
  Derive_Stbmat_Set(&set, 0);
  // The law is chosen after the derivation, because the switch to design values is what reads it.
  set.law = STBMAT_LAW_BILINEAR_ECM;
  EXPECT_EQ(1, Apply_Stbmat_Design_Values(&set, 1.5, 1.15, 0));
  // The reference stays valid through switch and restore, since both change the concrete in place.
  const Stbmat_Concrete &c = set.concretes[0];
  const double E = 32836.568 / 1.5;
  // While design values are active the class index is 30 instead of 9; the restore has to bring
  // the 9 back.
  EXPECT_EQ(30, c.class_index);
  EXPECT_NEAR(17.0, c.f_cd, 1e-9);
  EXPECT_NEAR(E, c.E_cm, 0.01);
  // The strain at the end of the elastic branch is f_cd / E = 17 / 21891, about -0.777 ‰.
  EXPECT_NEAR(-17.0 / E * 1000.0, c.eps_c2, 1e-6);
  EXPECT_DOUBLE_EQ(-3.5, c.eps_c2u);
  EXPECT_DOUBLE_EQ(1.0, c.n);
  // B500B gets its high-ductility values for the design.
  EXPECT_DOUBLE_EQ(50.0, set.steels[0].eps_uk);
  EXPECT_DOUBLE_EQ(540.0, set.steels[0].f_tk);
  // The strain falls from 4.2778 ‰ to the yield strain 434.78 / 200, in ‰.
  EXPECT_NEAR(2.1739, set.steels[0].eps_s, 1e-4);
  EXPECT_EQ(1, Restore_Stbmat_Characteristic_Values(&set));
  EXPECT_EQ(C30_37, c.class_index);
  EXPECT_NEAR(17.0, c.f_cd, 1e-9);
  EXPECT_NEAR(32836.57, c.E_cm, 0.01);
  EXPECT_NEAR(4.2778, set.steels[0].eps_s, 1e-4);
  // The first restore used up the saved values, so a second one finds nothing and reports 0.
  EXPECT_EQ(0, Restore_Stbmat_Characteristic_Values(&set));
}

TEST_F(StbmatSetTest, NonlinearDesignValues) {
  Make_EN_Set(1, 0.45);
  Derive_Stbmat_Set(&set, 0);
  set.law = STBMAT_LAW_NONLINEAR;
  set.concretes[0].creep = 1.0;
  set.concretes[0].eps_imposed = -0.3;
  ASSERT_EQ(1, Apply_Stbmat_Design_Values(&set, 1.5, 1.15, 0));
  const Stbmat_Concrete &c = set.concretes[0];
  // This law starts from the mean strength, 38 / 1.5 = 25.33, not from 0.85·f_ck / γ_c. ε_c1 comes
  // to about -2.16 ‰.
  const double f_cd = 38.0 / 1.5, E = 32836.568 / 1.5, eps_c1 = -0.7 * pow(38.0, 0.31);
  EXPECT_NEAR(f_cd, c.f_cd, 1e-9);
  EXPECT_NEAR(2 * eps_c1, c.eps_c2, 1e-9); // creep 1 doubles the strains
  EXPECT_DOUBLE_EQ(-7.0, c.eps_c2u);
  EXPECT_NEAR(E / 2, c.E_cm, 0.01);
  // n is about 1.96. Creep has no effect on it, because the doubled strain and the halved modulus
  // cancel each other.
  EXPECT_NEAR(-eps_c1 * 1.05 * E / f_cd / 1000, c.n, 1e-6);
  // The imposed strain is stored with its sign reversed.
  EXPECT_DOUBLE_EQ(0.3, c.eps_free);
  EXPECT_EQ(1, c.law_mark);
}

TEST_F(StbmatSetTest, RestoreWithoutSwitchChangesNothing) {
  Make_EN_Set(1, 0.45);
  Derive_Stbmat_Set(&set, 0);
  Stbmat_Concrete before = set.concretes[0];
  EXPECT_EQ(0, Restore_Stbmat_Characteristic_Values(&set));
  // Comparing the raw bytes also covers the fields that no other check here names.
  EXPECT_EQ(0, memcmp(&before, &set.concretes[0], sizeof before));
}

// A second switch before the restore used to overwrite the saved values with
// design values, and a set with more steels wrote past the saved area.
TEST_F(StbmatSetTest, SecondSwitchKeepsTheFirstSavedValues) {
  Make_EN_Set(3, 0.45);
  Derive_Stbmat_Set(&set, 0);
  set.law = STBMAT_LAW_BILINEAR_ECM;
  ASSERT_EQ(1, Apply_Stbmat_Design_Values(&set, 1.5, 1.15, 0));
  // Switching the same set again succeeds, but must not save again: the current values are already
  // design values.
  ASSERT_EQ(1, Apply_Stbmat_Design_Values(&set, 1.5, 1.15, 0));
  // Another set waits until the first is restored.
  Stbmat_Set other;
  Init_Stbmat_Set(&other);
  ASSERT_EQ(0, Alloc_Stbmat_Set(&other, 1, 5));
  // A marker in the last of five steels. The refused switch must leave it as it is.
  other.steels[4].f_yk = 123;
  EXPECT_EQ(0, Apply_Stbmat_Design_Values(&other, 1.5, 1.15, 0));
  EXPECT_DOUBLE_EQ(123.0, other.steels[4].f_yk);
  // The saved values belong to the first set, so restoring this one must neither use them nor
  // discard them.
  EXPECT_EQ(0, Restore_Stbmat_Characteristic_Values(&other));
  Free_Stbmat_Set(&other);

  EXPECT_EQ(1, Restore_Stbmat_Characteristic_Values(&set));
  EXPECT_EQ(C30_37, set.concretes[0].class_index);
  EXPECT_NEAR(17.0, set.concretes[0].f_cd, 1e-9);
  EXPECT_NEAR(32836.57, set.concretes[0].E_cm, 0.01);
  EXPECT_DOUBLE_EQ(1.5, set.gamma_c);
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(434.78, set.steels[i].f_yd, 0.005) << i;
  // The switch raised this to 50; the 25 shows that the steel data came back as well as the
  // concrete data.
  EXPECT_DOUBLE_EQ(25.0, set.steels[0].eps_uk);
}

TEST_F(StbmatSetTest, CopyIsIndependentAndValuesCanBeSet) {
  Make_EN_Set(2, 0.45);
  Derive_Stbmat_Set(&set, 0);
  Stbmat_Set copy;
  Init_Stbmat_Set(&copy);
  Copy_Stbmat_Set(&set, &copy);
  // Both sets are freed separately, so the copy needs arrays of its own.
  ASSERT_NE(copy.concretes, set.concretes);
  EXPECT_STREQ(" C30/37", copy.concretes[0].name);
  EXPECT_DOUBLE_EQ(set.steels[1].f_yd, copy.steels[1].f_yd);
  EXPECT_DOUBLE_EQ(set.xi, copy.xi);
  // The second argument selects concrete (0) or steel (1), the third the entry. α is kept, but the
  // design strength goes to 0 because it no longer fits the new values.
  Set_Stbmat_Values(&copy, 0, 0, 40, 34, -2.0, -3.5, 2.0, 35000, 3.5);
  EXPECT_DOUBLE_EQ(0.85, copy.concretes[0].alpha);
  EXPECT_DOUBLE_EQ(0.0, copy.concretes[0].f_cd);
  Set_Stbmat_Values(&copy, 1, 1, 550, 600, 0, 30, 195000, 0, 0);
  EXPECT_DOUBLE_EQ(550.0, copy.steels[1].f_y);
  EXPECT_DOUBLE_EQ(0.0, copy.steels[1].f_yd);
  Set_Stbmat_Values(&copy, 1, 2, 1, 1, 1, 1, 1, 1, 1); // no third steel: nothing
  // Changing the copy must not reach the original.
  EXPECT_DOUBLE_EQ(17.0, set.concretes[0].f_cd);
  Free_Stbmat_Set(&copy);
  EXPECT_EQ(nullptr, copy.steels);
  EXPECT_EQ(1, Alloc_Stbmat_Set(nullptr, 1, 1));
}

} // namespace

namespace {

// The set's annex record: DIN 1045-1 base values on allocation, the active
// annex's EN 1992 values when rule set 4 takes them, kept by the copy.
TEST_F(StbmatSetTest, AnnexRecordFollowsTheRuleSet) {
  Make_EN_Set(1, 0.45);
  ASSERT_NE(set.nad, nullptr);
  EXPECT_DOUBLE_EQ(set.nad->dc_dev, 1.5);
  EXPECT_DOUBLE_EQ(set.nad->gamma_c[NAD_EC2_ACCIDENTAL], 1.3);
  // This is the active annex record itself, not a copy, so the old value is kept and written back
  // at the end for the tests that follow.
  NAD_EC2_Record *active = Get_NAD_EC2_Record();
  const double saved = active->dc_dev;
  active->dc_dev = 1.25;
  // The second argument asks the derivation to take over the active annex's values; the base value
  // 1.5 gives way to 1.25.
  Derive_Stbmat_Set(&set, 1);
  EXPECT_DOUBLE_EQ(set.nad->dc_dev, 1.25);
  Stbmat_Set copy;
  Init_Stbmat_Set(&copy);
  Copy_Stbmat_Set(&set, &copy);
  EXPECT_DOUBLE_EQ(copy.nad->dc_dev, 1.25);
  // The record is a separate allocation in the copy, so freeing the copy leaves the original's
  // record alone.
  EXPECT_NE(copy.nad, set.nad);
  Free_Stbmat_Set(&copy);
  // Without the take-over switch, rule set 4 leaves the record alone.
  active->dc_dev = 1.0;
  Derive_Stbmat_Set(&set, 0);
  EXPECT_DOUBLE_EQ(set.nad->dc_dev, 1.25);
  active->dc_dev = saved;
}

} // namespace
