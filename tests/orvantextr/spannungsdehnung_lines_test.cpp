// Stress-strain line records: the built-in table, limit strains, copies and
// clones with their reference counts, the reduction factors and the two
// evaluations at a strain.
#include "orvantextr/spannungsdehnung.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// Steel-like law: ±235000 kN/m² reached at ±1.11905 ‰, limit 25 ‰, flat above.
Spannungsdehnungslinie *New_Steel(int id, const char *name) {
  // Entries 0 and 1 are the stresses, 2 and 3 the strains in ‰ at which they are reached, and 4 is
  // the limit strain. The caller owns the line and has to free it.
  double p[Law_Param_Count] = {235000, 235000, -1.11905, 1.11905, 25, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  return New_Spannungsdehnungslinie(id, 2, name, p);
}

// The slope per ‰, not per unit of strain: 235000 / 1.11905 is about 210000 kN/m² for each ‰.
const double E_Steel = 235000.0 / 1.11905;

class LineRecordsTest : public ::testing::Test {
protected:
  // The reduction factors are global, so a test that changes them would scale the stresses of the
  // tests after it. The fields are the threshold strain, then strain, stress and modulus factor
  // for the lower side, the same three for the upper side, and the enable bits: 1 lower, 2 upper.
  void TearDown() override {
    Stress_Strain_Reduction_Factors initial = {0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0};
    Set_Reduction_Factors(&initial);
  }
};

TEST_F(LineRecordsTest, BuiltinLookupIsExactAndCaseSensitive) {
  struct Case {
    const char *name;
    int id; // 0: not found
  } cases[] = {{"C30/37", -3037}, {"c30/37", 0},         {"C30/37 ", 0},
               {"B35", -35},      {"BSt 500 SB", -5002}, {"", 0}};
  for (const Case &c : cases) {
    const Spannungsdehnungslinie *line = Find_Builtin_Spannungsdehnungslinie(c.name);
    if (c.id == 0) {
      EXPECT_EQ(line, nullptr) << c.name;
    } else {
      // Has to be fatal, because the next lines read through the pointer.
      ASSERT_NE(line, nullptr) << c.name;
      EXPECT_EQ(Get_Element_Id(&line->header), c.id) << c.name;
      EXPECT_TRUE(line->type & Law_Extern);
    }
  }
  const Spannungsdehnungslinie *sa = Find_Builtin_Spannungsdehnungslinie("BSt 500 SA");
  const Spannungsdehnungslinie *sb = Find_Builtin_Spannungsdehnungslinie("BSt 500 SB");
  // The lookup returns the table entry itself, not a copy: the same address comes back by name and
  // by index. SA and SB are separate entries with equal values.
  EXPECT_EQ(sb, Get_Builtin_Spannungsdehnungslinie(24));
  EXPECT_EQ(0, memcmp(sa->params, sb->params, sizeof(sa->params)));
  EXPECT_EQ(sa->type, sb->type);
  // A built-in law is never freed.
  Free_Spannungsdehnungslinie(Find_Builtin_Spannungsdehnungslinie("B35"));
  EXPECT_STREQ(Find_Builtin_Spannungsdehnungslinie("B35")->name, "B35");
}

TEST_F(LineRecordsTest, LimitStrainsByLawType) {
  // The limit strain is entry 4, and its sign matters. A negative value bounds the lower side
  // only, so the upper limit becomes the largest float and the result is 1. A positive value 4
  // bounds both sides, -4 and 4, and the result is 2.
  double p3n[Law_Param_Count] = {0, 0, 0, 0, -2};
  double p3p[Law_Param_Count] = {0, 0, 0, 0, 4};
  Spannungsdehnungslinie *other_neg = New_Spannungsdehnungslinie(1, 3, nullptr, p3n);
  Spannungsdehnungslinie *other_pos = New_Spannungsdehnungslinie(2, 3, nullptr, p3p);
  struct Case {
    const Spannungsdehnungslinie *line;
    double lower, upper;
    int result;
  } cases[] = {
      {Find_Builtin_Spannungsdehnungslinie("C30/37"), -3.5, 3.4028234663852886e38, 1},
      {Find_Builtin_Spannungsdehnungslinie("BSt 500 S"), -5, 5, 2},
      {other_neg, -2, 3.4028234663852886e38, 1},
      {other_pos, -4, 4, 2},
  };
  for (const Case &c : cases) {
    double lower = 0, upper = 0;
    EXPECT_EQ(Get_Spannungsdehnungslinie_Limit_Strains(c.line, &lower, &upper), c.result);
    EXPECT_EQ(lower, c.lower);
    EXPECT_EQ(upper, c.upper);
  }
  double lower, upper;
  EXPECT_EQ(Get_Spannungsdehnungslinie_Limit_Strains(nullptr, &lower, &upper), 0);
  // Both outputs are required; a null pointer for one of them makes the call fail even with a
  // valid line.
  EXPECT_EQ(Get_Spannungsdehnungslinie_Limit_Strains(other_neg, nullptr, &upper), 0);
  Free_Spannungsdehnungslinie(other_neg);
  Free_Spannungsdehnungslinie(other_pos);
}

TEST_F(LineRecordsTest, CopyMovesOneReferenceAndKeepsTargetHeader) {
  Spannungsdehnungslinie *r1 = New_Steel(91, "R1");
  Spannungsdehnungslinie *r2 = New_Steel(92, "R2");
  Spannungsdehnungslinie *target = New_Steel(1, "target");
  // The 7 in the last entry shows that the copy covers the whole parameter array.
  double p[Law_Param_Count] = {30000, 0, -2, 0, -3.5, 0, 2, 0, 0, 0, 0, 0, 0, 7};
  Spannungsdehnungslinie *source = New_Spannungsdehnungslinie(2, 1 | Law_Extern, "C30/37", p);
  // The number is set before the reference is made, because the reference stores it in
  // linked_number next to the pointer.
  Set_Element_Number(&r2->header, 5);
  ASSERT_EQ(Set_Spannungsdehnungslinie_Reference(target, r1, 0.5), 1);
  ASSERT_EQ(Set_Spannungsdehnungslinie_Reference(source, r2, 2.0), 1);
  EXPECT_EQ(source->linked_number, 5);
  EXPECT_EQ(Get_Element_Refcount(&r1->header), 1);
  EXPECT_EQ(Get_Element_Refcount(&r2->header), 1);

  ASSERT_EQ(Copy_Spannungsdehnungslinie(target, source), 1);
  // The target gives up r1, so its count falls from 1 to 0, and becomes a second holder of r2
  // beside the source, from 1 to 2. A count of 0 does not free the line; r1 is still freed by hand
  // below.
  EXPECT_EQ(Get_Element_Refcount(&r1->header), 0);
  EXPECT_EQ(Get_Element_Refcount(&r2->header), 2);
  EXPECT_EQ(target->linked, r2);
  EXPECT_EQ(target->linked_factor, 2.0);
  EXPECT_EQ(target->linked_number, 5);
  EXPECT_EQ(target->type, 1 | Law_Extern);
  EXPECT_STREQ(target->name, "C30/37");
  // The name is duplicated, so each line can be freed without touching the text of the other. The
  // id stays 1, as the header is not part of the copy.
  EXPECT_NE(target->name, source->name);
  EXPECT_EQ(target->params[13], 7.0);
  EXPECT_EQ(Get_Element_Id(&target->header), 1);

  // Onto itself: nothing changes, the name survives.
  EXPECT_EQ(Copy_Spannungsdehnungslinie(target, target), 1);
  EXPECT_STREQ(target->name, "C30/37");
  // Still 2: copying a line onto itself neither takes nor releases a reference.
  EXPECT_EQ(Get_Element_Refcount(&r2->header), 2);
  EXPECT_EQ(Copy_Spannungsdehnungslinie(nullptr, source), 0);
  EXPECT_EQ(Copy_Spannungsdehnungslinie(target, nullptr), 0);

  // A source without name leaves the target without one.
  Spannungsdehnungslinie *anonymous = New_Steel(3, nullptr);
  // The anonymous line refers to nothing, so the target also drops r2 and the count goes from 2 to
  // 1.
  ASSERT_EQ(Copy_Spannungsdehnungslinie(target, anonymous), 1);
  EXPECT_EQ(target->name, nullptr);
  EXPECT_EQ(Get_Element_Refcount(&r2->header), 1);

  // Clearing a reference stores the value and releases the old one.
  ASSERT_EQ(Set_Spannungsdehnungslinie_Reference(source, nullptr, -1.0), 1);
  EXPECT_EQ(Get_Element_Refcount(&r2->header), 0);
  EXPECT_EQ(source->linked, nullptr);
  EXPECT_EQ(source->linked_number, 0);
  EXPECT_EQ(Set_Spannungsdehnungslinie_Reference(nullptr, r1, 1.0), 0);
  // The lines that can hold a reference are freed before r1 and r2, so releasing one never reaches
  // a line that is already gone.
  for (Spannungsdehnungslinie *line : {anonymous, target, source, r1, r2})
    Free_Spannungsdehnungslinie(line);
}

// Unlike the copy, a clone takes over the header too: id, number and even the reference count,
// which is 1 here although nobody refers to the clone yet.
TEST_F(LineRecordsTest, CloneCopiesHeaderAndOwnsItsName) {
  Spannungsdehnungslinie *ref = New_Steel(9, "ref");
  Spannungsdehnungslinie *line = New_Steel(4, "S235");
  Set_Element_Number(&line->header, 3);
  Add_Element_Ref(&line->header);
  Set_Spannungsdehnungslinie_Reference(line, ref, 1.5);
  Spannungsdehnungslinie *clone = Clone_Spannungsdehnungslinie(line);
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(Get_Element_Id(&clone->header), 4);
  EXPECT_EQ(Get_Element_Number(&clone->header), 3);
  EXPECT_EQ(Get_Element_Refcount(&clone->header), 1);
  EXPECT_NE(clone->name, line->name);
  EXPECT_STREQ(clone->name, "S235");
  // The clone counts as a holder of its own. The count goes from 2 to 1 when the original is freed
  // and to 0 with the clone, in either order.
  EXPECT_EQ(Get_Element_Refcount(&ref->header), 2);
  Free_Spannungsdehnungslinie(line);
  EXPECT_EQ(Get_Element_Refcount(&ref->header), 1);
  EXPECT_STREQ(clone->name, "S235");
  Free_Spannungsdehnungslinie(clone);
  EXPECT_EQ(Get_Element_Refcount(&ref->header), 0);
  Free_Spannungsdehnungslinie(ref);
  EXPECT_EQ(Clone_Spannungsdehnungslinie(nullptr), nullptr);
}

TEST_F(LineRecordsTest, ParamPairIsParameterNineAndSlope) {
  Spannungsdehnungslinie *line = New_Steel(1, nullptr);
  // The pair runs against the parameter order: first is entry 8, second is entry 7. A null line
  // gives the defaults 1.0 and 0.1.
  Spannungsdehnungslinie_Param_Pair pair = {0.25, 0.02};
  Set_Spannungsdehnungslinie_Param_Pair(line, &pair);
  EXPECT_EQ(line->params[8], 0.25);
  EXPECT_EQ(line->params[7], 0.02);
  Spannungsdehnungslinie_Param_Pair back = Get_Spannungsdehnungslinie_Param_Pair(line);
  EXPECT_EQ(back.first, 0.25);
  EXPECT_EQ(back.second, 0.02);
  Spannungsdehnungslinie_Param_Pair none = Get_Spannungsdehnungslinie_Param_Pair(nullptr);
  EXPECT_EQ(none.first, 1.0);
  EXPECT_EQ(none.second, 0.1);
  Free_Spannungsdehnungslinie(line);
}

TEST_F(LineRecordsTest, StressAtStrainWithAndWithoutReduction) {
  Spannungsdehnungslinie *line = New_Steel(1, nullptr);
  Stress_Strain_Reduction_Factors initial = Get_Reduction_Factors();
  EXPECT_EQ(initial.enable, 0);
  double fs = 0, fm = 0;
  Get_Reduction_Factors_At(-3.0, &fs, &fm);
  EXPECT_EQ(fs, 1.0);
  EXPECT_EQ(fm, 1.0);

  struct Case {
    double strain, stress;
  } plain[] = {
      {0.5, 0.5 * E_Steel}, {-0.5, -0.5 * E_Steel}, {5.0, 235000}, {-20, -235000}, {0.0, 0.0}};
  for (const Case &c : plain) {
    double sigma = -1;
    EXPECT_EQ(Calc_Spannungsdehnungslinie_Stress(line, c.strain, &sigma), 1);
    EXPECT_NEAR(sigma, c.stress, 1e-6) << c.strain;
  }
  EXPECT_EQ(line->segment_count, 0); // the line itself is not prepared

  // Tension side only: strains doubled, stresses times 0.8, moduli times 0.5.
  Stress_Strain_Reduction_Factors upper = {0.0, 1.0, 1.0, 1.0, 2.0, 0.8, 0.5, 2};
  Set_Reduction_Factors(&upper);
  // Passing null must leave the factors just set in force, as the next checks show.
  Set_Reduction_Factors(nullptr);
  Get_Reduction_Factors_At(0.5, &fs, &fm);
  EXPECT_EQ(fs, 0.8);
  EXPECT_EQ(fm, 0.5);
  Get_Reduction_Factors_At(0.0, &fs, nullptr); // at the threshold: lower side, disabled
  EXPECT_EQ(fs, 1.0);
  // At 0.5 the doubled strain 1.0 is still on the slope, so the stress is 0.8 * 1.0 * E_Steel. At
  // 5.0 it is on the plateau and only the 0.8 remains, giving 188000. The negative strain lies on
  // the side that is not enabled and keeps its full value.
  Case reduced[] = {{0.5, 0.8 * E_Steel}, {-0.5, -0.5 * E_Steel}, {5.0, 0.8 * 235000}};
  for (const Case &c : reduced) {
    double sigma = -1;
    EXPECT_EQ(Calc_Spannungsdehnungslinie_Stress(line, c.strain, &sigma), 1);
    EXPECT_NEAR(sigma, c.stress, 1e-6) << c.strain;
  }
  double sigma = -1;
  EXPECT_EQ(Calc_Spannungsdehnungslinie_Stress(nullptr, 1.0, &sigma), 0);
  // A failed call sets the stress to 0 and does not leave the old value, unlike the evaluation of
  // a prepared law above its last segment.
  EXPECT_EQ(sigma, 0.0);
  Free_Spannungsdehnungslinie(line);
}

TEST_F(LineRecordsTest, PreparedLawValueWithFactor) {
  Spannungsdehnungslinie *line = New_Steel(1, nullptr);
  // This evaluation reads the segments stored in the line, so the line must be prepared first.
  // Calc_Spannungsdehnungslinie_Stress needs no such step.
  ASSERT_EQ(Prepare_Spannungsdehnungslinie(line, nullptr), 1);
  double sigma = 0, modulus = 0;
  // The second argument scales both results: the stress becomes 2.0 * 0.5 * E_Steel and the
  // modulus 2.0 * E_Steel. On the plateau the modulus is 0 whatever the factor.
  EXPECT_EQ(Calc_Stress_Strain_Law_Value(line, 2.0, 0.5, &sigma, &modulus), 1);
  EXPECT_NEAR(sigma, 2.0 * 0.5 * E_Steel, 1e-6);
  EXPECT_NEAR(modulus, 2.0 * E_Steel, 1e-6);
  EXPECT_EQ(Calc_Stress_Strain_Law_Value(line, 1.0, 10.0, &sigma, &modulus), 1);
  EXPECT_NEAR(sigma, 235000, 1e-6);
  EXPECT_NEAR(modulus, 0.0, 1e-9);
  EXPECT_EQ(Calc_Stress_Strain_Law_Value(line, 1.0, 0.5, nullptr, nullptr), 1);

  // Beyond the last segment nothing is written; the one-shot evaluation gives 0.
  // A hand-made law that ends at 2 ‰: nothing is written above it.
  Spannungsdehnungslinie closed;
  memset(&closed, 0, sizeof(closed));
  closed.segment_count = 2;
  closed.segments[0] = Make_Law_Segment();
  // Each segment reaches up to its upper strain and starts where the one before it ends, so they
  // must be in rising order. The first covers everything up to 0 and the second runs from 0 to 2.
  closed.segments[0].upper = 0.0;
  closed.segments[1] = Make_Law_Segment();
  closed.segments[1].upper = 2.0;
  closed.segments[1].type = Law_Shape_Constant;
  closed.segments[1].sigma0 = 100.0;
  struct Probe {
    double strain, stress, modulus;
  } probes[] = {{-1.0, 0.0, 0.0}, {1.0, 300.0, 0.0}, {3.0, -7.0, -7.0}};
  for (const Probe &c : probes) {
    // The preset -7 marks values that were not written. At strain 3.0 it survives although the
    // call returns 1, so the return value does not tell whether the strain was covered. At 1.0 the
    // stress is 3.0 * 100 = 300.
    sigma = modulus = -7;
    EXPECT_EQ(Calc_Stress_Strain_Law_Value(&closed, 3.0, c.strain, &sigma, &modulus), 1);
    EXPECT_EQ(sigma, c.stress) << c.strain;
    EXPECT_EQ(modulus, c.modulus) << c.strain;
  }

  // The modulus takes the modulus factor, the stress the stress factor.
  Stress_Strain_Reduction_Factors lower = {0.0, 1.0, 0.5, 0.25, 1.0, 1.0, 1.0, 1};
  // The line was prepared before these factors were set, and they still apply: they act at
  // evaluation, so changing them needs no new preparation. At -0.5 the stress is halved and the
  // modulus falls to a quarter.
  Set_Reduction_Factors(&lower);
  EXPECT_EQ(Calc_Stress_Strain_Law_Value(line, 1.0, -0.5, &sigma, &modulus), 1);
  EXPECT_NEAR(sigma, -0.5 * 0.5 * E_Steel, 1e-6);
  EXPECT_NEAR(modulus, 0.25 * E_Steel, 1e-6);
  Free_Spannungsdehnungslinie(line);
}

} // namespace
