// Section state: user data, hull mode and flags, initial strain check,
// one-sided laws, hull upkeep and the current section.
#include "orvantextr/querschnitt_state.h"

#include <gtest/gtest.h>

#include <cstring>

#include "orvantextr/querschnitt_integration.h"
#include "orvantextr/querschnitt_rect_util.h"

namespace {

// Integrates the stresses under a plane of direction 0 and returns the first of the four
// resultants. Strains are in per mille and compression is negative: a uniform -3.0 over 0.2 m² of
// concrete at 30000 kN/m² gives -6000.
double Normal_Force(Querschnitt *section, double eps0, double curvature) {
  Strain_Plane plane = {0.0, eps0, curvature, 0.0};
  double r[4];
  Calc_Querschnitt_Resultants(section, &plane, 1.0, r);
  return r[0];
}

// The extra bytes follow the struct directly, which is why the expected address is with + 1;
// without them the getter has to give null.
TEST(QuerschnittState, UserDataOnlyWithExtraBytes) {
  Querschnitt *with = New_Querschnitt(1, 16);
  Querschnitt *without = New_Querschnitt(2, 0);
  EXPECT_EQ(Get_Querschnitt_User_Data(with), static_cast<void *>(with + 1));
  memset(Get_Querschnitt_User_Data(with), 0xAB, 16); // the room is really there
  EXPECT_EQ(Get_Querschnitt_User_Data(without), nullptr);
  EXPECT_EQ(Get_Querschnitt_User_Data(nullptr), nullptr);
  Free_Querschnitt(with);
  Free_Querschnitt(without);
}

TEST(QuerschnittState, HullModeAndFlagClearing) {
  Querschnitt *s = New_Querschnitt(1, 0);
  s->flags |= Querschnitt_Hull_Valid;
  // The call returns the mode that was set before, hence 0 here and 1 on the next call, and it
  // drops the valid bit because the hull depends on the mode.
  EXPECT_EQ(Set_Querschnitt_Hull_Mode(s, 1), 0);
  EXPECT_EQ(s->flags & (Querschnitt_Hull_Valid | Querschnitt_Hull_Walk_Limits), 0x8000);
  s->flags |= Querschnitt_Hull_Valid;
  EXPECT_EQ(Set_Querschnitt_Hull_Mode(s, 1), 1);
  // Setting the same mode again drops the valid bit as well, so a new hull is due even without a
  // change.
  EXPECT_EQ(s->flags & Querschnitt_Hull_Valid, 0);
  EXPECT_EQ(Set_Querschnitt_Hull_Mode(s, 0), 1);
  EXPECT_EQ(s->flags & Querschnitt_Hull_Walk_Limits, 0);
  EXPECT_EQ(Set_Querschnitt_Hull_Mode(nullptr, 1), 0);

  struct Case {
    int mask, before, after;
  } cases[] = {
      {0x8000, 0x38807, 0x38807},  // hull mode is not clearable
      {0x0807, 0x38807, 0x38800},  // the hull flag stays
      {0x10000, 0x10004, 0x00004}, // initial strains checked
      {-1, 0x3F8FF, 0x2F8F8},      // only 0x10007
  };
  // Only bits in 0x10007 can be cleared: the result is before & ~(mask & 0x10007). Mask 0x0807 is
  // cut down to 0x7, which turns 0x38807 into 0x38800 and leaves 0x800 set.
  for (const Case &c : cases) {
    s->flags = c.before;
    EXPECT_EQ(Clear_Querschnitt_Flags(s, c.mask), 1);
    EXPECT_EQ(s->flags, c.after) << std::hex << c.mask;
  }
  EXPECT_EQ(Clear_Querschnitt_Flags(nullptr, 1), 0);
  Free_Querschnitt(s);
}

TEST(QuerschnittState, InitialStrainCheckRestoresCalcMode) {
  Querschnitt *s = New_Querschnitt(1, 0);
  Spannungsdehnungslinie *line = Add_Steel_Law(s, 1);
  Querschnittsgruppe *g = Add_Point(s, line, 0, 0, 1.0);
  const int saved = Get_Querschnitt_Calc_Mode();
  Set_Querschnitt_Calc_Mode(0);
  // Mode 0 switches initial planes off, yet the check must find them and leave the mode as it was.
  // Bit 0x10000 records that the check ran, 0x20000 that an active plane was found.
  EXPECT_EQ(Check_Querschnitt_Initial_Strains(s), 1);
  EXPECT_EQ(s->flags & 0x30000, 0x10000);
  g->initial = Initial_Strain_Plane{1.0, 0.0, 0.0, Initial_Strain_Plane_Active};
  EXPECT_EQ(Check_Querschnitt_Initial_Strains(s), 1);
  EXPECT_EQ(s->flags & 0x30000, 0x30000);
  EXPECT_EQ(Get_Querschnitt_Calc_Mode(), 0);
  g->initial.flags = 0; // not active any more
  // e0 is still 1.0 here, so the plane's own flag alone decides. The check has to take 0x20000
  // away again, not just add it.
  Check_Querschnitt_Initial_Strains(s);
  EXPECT_EQ(s->flags & 0x30000, 0x10000);
  EXPECT_EQ(Check_Querschnitt_Initial_Strains(nullptr), 0);
  Set_Querschnitt_Calc_Mode(saved);
  Free_Querschnitt(s);
}

TEST(QuerschnittState, OneSidedLaws) {
  Querschnitt *s = New_Querschnitt(1, 0);
  Spannungsdehnungslinie *concrete = Add_Concrete_Law(s, 1);
  Spannungsdehnungslinie *steel = Add_Steel_Law(s, 2);
  Add_Rectangle(s, concrete, 0.0, 0.2, -0.5, 0.5);
  const double full = Normal_Force(s, -3.0, 0.0);
  EXPECT_NEAR(full, -30000 * 0.2, 1e-6);

  // Concrete lies wholly in compression: nothing is left of it after mode 1.
  ASSERT_EQ(Prepare_Querschnitt_One_Sided(s, 1), 1);
  EXPECT_TRUE(s->flags & Querschnitt_Lines_Prepared);
  EXPECT_EQ(Normal_Force(s, -3.0, 0.0), 0.0);
  EXPECT_EQ(Normal_Force(s, -1.0, 0.0), 0.0);
  double sigma = -1;
  for (double e : {-3.0, -1.0, 0.5}) {
    Calc_Stress_Strain_Law_Value(concrete, 1.0, e, &sigma, nullptr);
    EXPECT_EQ(sigma, 0.0) << e;
  }

  // Mode 2 empties the steel segments that end above 0 (yield plateau and
  // the elastic one reaching 1.11905), the compression plateau stays.
  ASSERT_EQ(Prepare_Querschnitt_One_Sided(s, 2), 1);
  // Segments are dropped whole: the elastic one starts in compression but ends at 1.11905, so the
  // stress at 0.5 becomes 0, while -2.0 lies on the compression plateau and keeps -235000.
  struct Probe {
    double strain, stress;
  } probes[] = {{-2.0, -235000}, {2.0, 0.0}, {0.5, 0.0}};
  for (const Probe &p : probes) {
    sigma = -1;
    Calc_Law_Stress(steel, p.strain, &sigma, nullptr);
    EXPECT_EQ(sigma, p.stress) << p.strain;
  }
  // The concrete carries its full force again although mode 1 had emptied it, so a preparation
  // must start from the full laws, not from the previous result.
  EXPECT_NEAR(Normal_Force(s, -3.0, 0.0), full, 1e-6);

  // Any other mode gives the full laws back.
  ASSERT_EQ(Prepare_Querschnitt_One_Sided(s, 0), 1);
  Calc_Stress_Strain_Law_Value(steel, 1.0, 2.0, &sigma, nullptr);
  EXPECT_EQ(sigma, 235000);
  EXPECT_EQ(Prepare_Querschnitt_One_Sided(nullptr, 1), 0);
  Free_Querschnitt(s);
}

TEST(QuerschnittState, HullIsBuiltOncePerAngle) {
  Querschnitt *s = New_Querschnitt(1, 0);
  Spannungsdehnungslinie *steel = Add_Steel_Law(s, 1);
  Add_Rectangle(s, steel, -1.0, 1.0, -0.5, 0.5);
  ASSERT_EQ(Ensure_Querschnitt_Convex_Hull(s), 1);
  ASSERT_NE(s->hull, nullptr);
  EXPECT_TRUE(s->flags & Querschnitt_Hull_Valid);
  const Hull_Buffer *first = s->hull;
  EXPECT_EQ(Ensure_Querschnitt_Convex_Hull(s), 1);
  EXPECT_EQ(s->hull, first); // nothing rebuilt
  // Only the angle changes. The next call has to notice that the hull belongs to angle 0 and
  // rebuild it for 0.5 without the test clearing a flag.
  Set_Querschnitt_Placement(s, 0.0, 0.0, 0.5, 0);
  EXPECT_EQ(Ensure_Querschnitt_Convex_Hull(s), 1);
  EXPECT_EQ(s->hull->angle, 0.5);
  EXPECT_EQ(Ensure_Querschnitt_Convex_Hull(nullptr), 0);
  Free_Querschnitt(s);
}

TEST(QuerschnittState, LineGroupHullPointsEachNodeOnce) {
  Querschnitt *s = New_Querschnitt(1, 0);
  Spannungsdehnungslinie *steel = Add_Steel_Law(s, 1);
  Querschnittsknoten *n[3];
  for (int i = 0; i < 3; ++i) {
    n[i] = New_Querschnittsknoten(0, i, 0.0);
    Add_Querschnittsknoten(s, n[i]);
  }
  Querschnittsgruppe *lines = New_Querschnittsliniengruppe(0, steel);
  for (int i = 0; i < 2; ++i) {
    Querschnittskante *edge = New_Querschnittskante(0, n[i], n[i + 1], 0.0);
    Add_Querschnittskante(s, edge);
    Add_Querschnittslinie(lines, edge, 0.01);
  }
  Add_Querschnittsgruppe(s, lines);

  Hull_Point a[4], b[4];
  // The buffer borrows the two stack arrays, so capacity must not exceed their length of 4. Two
  // lines offer four end nodes, of which the middle one repeats.
  Hull_Buffer hull = {};
  hull.a = a;
  hull.b = b;
  hull.capacity = 4;
  Hull_Work work = {};
  work.hull = &hull;
  work.group = lines;
  work.two_sided = 1;
  work.lower = -25;
  work.upper = 25;
  EXPECT_EQ(Add_Convex_Hull_Line_Group(&work), 1);
  ASSERT_EQ(hull.a_count, 3); // the shared middle node once
  EXPECT_EQ(hull.a[0].node, n[0]);
  EXPECT_EQ(hull.a[1].node, n[1]);
  EXPECT_EQ(hull.a[2].node, n[2]);
  EXPECT_EQ(hull.b[2].strain, 25);

  // A full point list makes the result 0.
  hull.a_count = hull.b_count = 0;
  hull.capacity = 2;
  // The third node does not fit into two places: the points stored so far stay in the list and the
  // result tells that it is incomplete.
  EXPECT_EQ(Add_Convex_Hull_Line_Group(&work), 0);
  EXPECT_EQ(hull.a_count, 2);
  EXPECT_EQ(Add_Convex_Hull_Line_Group(nullptr), 0);
  Free_Querschnitt(s);
}

TEST(QuerschnittState, CurrentSection) {
  Forget_Current_Querschnitt();
  EXPECT_EQ(Forget_Current_Querschnitt(), 0);
  Querschnitt *s1 = New_Querschnitt(1, 0);
  Querschnitt *s2 = New_Querschnitt(2, 0);
  EXPECT_EQ(Set_Current_Querschnitt(0, 0, 0, nullptr, 1, 1), 0);
  EXPECT_EQ(Get_Current_Querschnitt(), nullptr);
  EXPECT_EQ(Set_Current_Querschnitt(0, 0, 0, s1, 1, 0), 1);
  EXPECT_EQ(Get_Current_Querschnitt(), s1);
  EXPECT_EQ(Get_Current_Querschnitt_Centre_Mode(), 1);
  EXPECT_EQ(Set_Current_Querschnitt(0, 0, 0, nullptr, 5, 1), 0);
  EXPECT_EQ(Get_Current_Querschnitt(), s1); // a missing section changes nothing
  EXPECT_EQ(Get_Current_Querschnitt_Centre_Mode(), 1);
  // The centre mode is not simply the fifth argument: 1 followed by 0 gives mode 1, 5 followed by
  // 1 gives mode 0.
  EXPECT_EQ(Set_Current_Querschnitt(0, 0, 0, s2, 5, 1), 1);
  EXPECT_EQ(Get_Current_Querschnitt(), s2);
  EXPECT_EQ(Get_Current_Querschnitt_Centre_Mode(), 0);
  EXPECT_EQ(Forget_Current_Querschnitt(), 1);
  EXPECT_EQ(Get_Current_Querschnitt(), nullptr);
  EXPECT_EQ(Forget_Current_Querschnitt(), 0);
  Set_Current_Querschnitt(0, 0, 0, s1, 1, 0); // leave the initial mode behind
  // Forgotten before the sections are freed, so that the current pointer does not outlive them.
  Forget_Current_Querschnitt();
  Free_Querschnitt(s1);
  Free_Querschnitt(s2);
}

} // namespace
