// Reinforced-concrete sections: builder, point states and the analyses on a
// 0.3 x 0.5 m rectangle with two bars, checked against values worked by hand.
#include "orvantextr/querschnitt_reinforced.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "orvantextr/querschnitt_limits.h"
#include "orvantextr/querschnitt_state.h"
#include "orvantextr/querschnitt_transforms.h"
#include "orvantextr/spannungsdehnung.h"

namespace {

const double Rect_Y[4] = {-0.15, 0.15, 0.15, -0.15};
const double Rect_Z[4] = {-0.25, -0.25, 0.25, 0.25};
const double Bar_Y[2] = {-0.1, 0.1};
const double Bar_Z[2] = {-0.2, -0.2};
const double Bar_A[2] = {M_PI * 0.01 * 0.01, M_PI * 0.01 * 0.01};

Querschnitt *Build_Beam(void) {
  return Build_Reinforced_Querschnitt(7, 4, Rect_Y, Rect_Z, 2, Bar_Y, Bar_Z, Bar_A,
                                      Get_Builtin_Spannungsdehnungslinie("B25"),
                                      Get_Builtin_Spannungsdehnungslinie("BSt 500 SA"));
}

TEST(QuerschnittReinforced, BuiltinLineByName) {
  const Spannungsdehnungslinie *b25 = Get_Builtin_Spannungsdehnungslinie("B25");
  ASSERT_NE(b25, nullptr);
  EXPECT_STREQ(b25->name, "B25");
  EXPECT_EQ(b25, Get_Builtin_Spannungsdehnungslinie(1));
  EXPECT_EQ(Get_Builtin_Spannungsdehnungslinie("B2"), nullptr);
  EXPECT_EQ(Get_Builtin_Spannungsdehnungslinie(static_cast<const char *>(nullptr)), nullptr);
}

TEST(QuerschnittReinforced, BuilderRefusalsAndDefaults) {
  const Spannungsdehnungslinie *steel = Get_Builtin_Spannungsdehnungslinie("BSt 500 SA");
  // Two points make no polygon: both default lines are copied, no group.
  Querschnitt *s = Build_Reinforced_Querschnitt(1, 2, Rect_Y, Rect_Z, 0, nullptr, nullptr, nullptr,
                                                nullptr, nullptr);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(Get_Spannungsdehnungslinie_Count(s), 2);
  EXPECT_STREQ(Get_Spannungsdehnungslinie(s, 0)->name, "B25");
  EXPECT_STREQ(Get_Spannungsdehnungslinie(s, 1)->name, "BSt 500 SA");
  EXPECT_NE(Get_Spannungsdehnungslinie(s, 0), Get_Builtin_Spannungsdehnungslinie("B25"));
  EXPECT_EQ(Get_Querschnittsgruppe_Count(s), 0);
  Free_Querschnitt(s);

  // A polygon needs its concrete line; bars need coordinates, areas and steel.
  EXPECT_EQ(Build_Reinforced_Querschnitt(1, 3, Rect_Y, Rect_Z, 0, nullptr, nullptr, nullptr,
                                         nullptr, steel),
            nullptr);
  EXPECT_EQ(Build_Reinforced_Querschnitt(1, 0, nullptr, nullptr, 2, Bar_Y, Bar_Z, Bar_A, nullptr,
                                         nullptr),
            nullptr);
  EXPECT_EQ(Build_Reinforced_Querschnitt(1, 0, nullptr, nullptr, 2, Bar_Y, Bar_Z, nullptr, nullptr,
                                         steel),
            nullptr);

  // Bars alone: node ids restart at 1, point groups 2 and 3.
  s = Build_Reinforced_Querschnitt(1, 0, nullptr, nullptr, 2, Bar_Y, Bar_Z, Bar_A, nullptr, steel);
  ASSERT_NE(s, nullptr);
  ASSERT_EQ(Get_Querschnittsgruppe_Count(s), 2);
  EXPECT_EQ(Get_Querschnittsgruppe(s, 0)->header.id, 2);
  EXPECT_EQ(Get_Querschnittsgruppe(s, 1)->header.id, 3);
  EXPECT_EQ(Get_Querschnittsknoten(s, 1)->header.id, 2);
  Free_Querschnitt(s);

  s = Build_Beam();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Get_Querschnittsknoten_Count(s), 6); // corner ids 1..4, bar ids 1, 2
  EXPECT_EQ(Get_Querschnittskante_Count(s), 4);
  const Querschnittskante *closing = Get_Querschnittskante(s, 3);
  EXPECT_EQ(closing->header.id, 4);
  EXPECT_EQ(closing->anf->header.id, 4);
  EXPECT_EQ(closing->end->header.id, 1);
  EXPECT_EQ(Get_Querschnittsgruppe(s, 0)->kind, Group_Area);
  Free_Querschnitt(s);
}

TEST(QuerschnittReinforced, PointStatesAndTheirLimit) {
  Querschnitt *s = Build_Beam();
  ASSERT_NE(s, nullptr);
  // Uniform compression of 1 per mille: four corners then the two bars.
  const Strain_Plane plane = {0.0, -1.0, 0.0, 0.0};
  std::vector<Reinforced_Section_Result> r(1);
  memset(r.data(), 0, sizeof r[0]);
  ASSERT_EQ(Calc_Querschnitt_Point_States(s, &plane, &r[0]), 1);
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(r[0].point_strain[k], -1.0) << k;
  EXPECT_EQ(r[0].point_strain[6], 0.0);
  EXPECT_LT(r[0].point_stress[0], 0.0);
  EXPECT_NEAR(r[0].point_stress[4], -200000.0, 1.0); // steel E = 200 GPa
  Free_Querschnitt(s);

  // 257 corners exceed the 256 point slots: refused, nothing written past them.
  std::vector<double> y(257), z(257);
  for (int i = 0; i < 257; ++i) {
    y[i] = cos(2 * M_PI * i / 257);
    z[i] = sin(2 * M_PI * i / 257);
  }
  s = Build_Reinforced_Querschnitt(2, 257, y.data(), z.data(), 0, nullptr, nullptr, nullptr,
                                   Get_Builtin_Spannungsdehnungslinie("B25"), nullptr);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(Calc_Querschnitt_Point_States(s, &plane, &r[0]), 0);
  Free_Querschnitt(s);
}

TEST(QuerschnittReinforced, CrackedGeometryAndStrainPlaneByHand) {
  Querschnitt *s = Build_Beam();
  ASSERT_NE(s, nullptr);
  Set_Current_Querschnitt(0, 0, 0, s, 1, 0);
  // 270 degrees: -3.5 at the top concrete edge, 10 at the bars.
  const double input[4] = {270.0, -3.5, 10.0, 0.0};
  Reinforced_Section_Result g;
  ASSERT_EQ(Run_Querschnitt_Analysis(5, input, &g), 1);
  EXPECT_NEAR(g.N, 314.16, 314.2e-3);                          // F_t
  EXPECT_NEAR(g.load_factor, -495.8, 495.8e-3);                // F_c
  EXPECT_NEAR(g.axis_angle, 0.4015, 0.4015e-3);                // lever arm
  EXPECT_NEAR(g.axis_y, 0.11667, 0.1167e-3);                   // x
  EXPECT_NEAR(g.axis_z, 0.45, 0.45e-3);                        // d
  EXPECT_NEAR(g.Mz, -0.2, 1e-9);                               // z_t at the bars
  EXPECT_NEAR(g.plane_angle, 0.25 - 0.416 * 3.5 / 30.0, 1e-3); // z_c
  EXPECT_EQ(g.work_1, 0.0);                                    // working slots reset
  EXPECT_EQ(g.extent_2, 0.0);

  Reinforced_Section_Result p;
  ASSERT_EQ(Run_Querschnitt_Analysis(1, input, &p), 1);
  EXPECT_NEAR(p.N, g.N + g.load_factor, 0.2);
  // Moment of both resultants about the centre: -62.83 - 99.9 kNm.
  EXPECT_NEAR(p.My, g.N * g.Mz + g.load_factor * g.plane_angle, 0.05);
  EXPECT_NEAR(p.My, -162.7, 0.2);
  EXPECT_NEAR(p.plane_angle, 270.0, 1e-9);
  EXPECT_NEAR(p.axis_z, 0.25 - 3.5 / 30.0, 1e-9); // neutral axis below the top
  EXPECT_NEAR(p.extent_2, -3.5, 1e-9);            // least concrete strain
  EXPECT_NEAR(p.extent_4, 10.0, 1e-9);            // greatest bar strain
  EXPECT_NEAR(p.point_strain[4], 10.0, 1e-9);
  EXPECT_NEAR(p.point_stress[4], 500000.0, 1.0);

  // Outside 1 to 5 nothing runs and the record is cleared.
  for (int kind : {0, 6, -1}) {
    Reinforced_Section_Result r;
    memset(&r, 0x55, sizeof r);
    EXPECT_EQ(Run_Querschnitt_Analysis(kind, input, &r), 1);
    EXPECT_EQ(r.N, 0.0);
    EXPECT_EQ(r.point_stress[0], 0.0);
  }
  Forget_Current_Querschnitt();
  Free_Querschnitt(s);
}

TEST(QuerschnittReinforced, ExtremePointsWithoutTension) {
  Querschnitt *s = Build_Beam();
  ASSERT_NE(s, nullptr);
  // Everything compressed: the bar point falls back to the origin.
  const Strain_Plane plane = {-M_PI / 2, -2.0, 1.0, 0.0};
  Reinforced_Section_Result r;
  memset(&r, 0, sizeof r);
  ASSERT_EQ(Find_Extreme_Strain_Points(s, &plane, &r), 1);
  EXPECT_NEAR(r.extent_1, 0.25, 1e-12); // least strain at the top edge
  EXPECT_EQ(r.extent_2, 0.0);
  EXPECT_EQ(r.extent_3, 0.0);
  Free_Querschnitt(s);

  Querschnitt *empty = New_Querschnitt(3, 0);
  ASSERT_EQ(Find_Extreme_Strain_Points(empty, &plane, &r), 1);
  EXPECT_EQ(r.work_1, 1e10);
  EXPECT_EQ(r.extent_1, 1e10);
  EXPECT_EQ(r.extent_2, 0.0);
  Free_Querschnitt(empty);
}

TEST(QuerschnittReinforced, LoadFactorKeepsEquilibrium) {
  Querschnitt *s = Build_Beam();
  ASSERT_NE(s, nullptr);
  Set_Current_Querschnitt(0, 0, 0, s, 1, 0);
  const double input[3] = {-1000.0, 20.0, 0.0};
  Reinforced_Section_Result r;
  ASSERT_EQ(Run_Querschnitt_Analysis(3, input, &r), 1);
  EXPECT_EQ(r.N_in, -1000.0);
  EXPECT_GT(r.load_factor, 1.0);
  // The limit resultants divided by the load factor give back the forces.
  EXPECT_NEAR(r.N, -1000.0, 1.0);
  EXPECT_NEAR(r.My, 20.0, 0.05);
  Forget_Current_Querschnitt();
  Free_Querschnitt(s);
}

// Pure bending at the limit: -3.5 at the top, the bars yield. From F_c = F_t
// with the parabola-rectangle block (0.8095 b x f_c, centroid 0.416 x):
// x = 314.16 / (0.8095 * 0.3 * 17500) = 0.07392 m, steel strain 17.81,
// M = 314.16 * (0.45 - 0.416 x) = 131.71 kNm (top compressed: My < 0).
const double Limit_M = 131.71;

// Capacity under pure bending with the bars' contribution times k, by the
// same block (the bars yield for k up to 2).
double Bending_Capacity(double k) {
  const double Ft = k * 2.0 * M_PI * 1e-4 * 500000.0;
  const double x = Ft / ((1.0 - 2.0 / 10.5) * 0.3 * 17500.0);
  const double ka = (3.0 * 3.5 * 3.5 - 4.0 * 3.5 + 2.0) / (2.0 * 3.5 * (3.0 * 3.5 - 2.0));
  return Ft * (0.45 - ka * x);
}

TEST(QuerschnittReinforced, ForcesGiveTheLimitStateAlongThem) {
  Querschnitt *s = Build_Beam();
  ASSERT_NE(s, nullptr);
  EXPECT_NEAR(Bending_Capacity(1.0), Limit_M, 0.01);
  Set_Current_Querschnitt(0, 0, 0, s, 1, 0);

  Section_Forces direction = {0.0, -50.0, 0.0, 0.0};
  Strain_Plane plane;
  ASSERT_EQ(Get_Reinforced_Limit_Plane(s, &direction, &plane), 1);
  double top = 0.0, bars = 0.0;
  Calc_Strain_At_Point(s, &plane, 0.0, 0.25, &top);
  Calc_Strain_At_Point(s, &plane, 0.1, -0.2, &bars);
  EXPECT_NEAR(top, -3.5, 1e-3);
  EXPECT_NEAR(bars, 17.81, 0.02);

  const double input[3] = {0.0, -50.0, 0.0};
  Reinforced_Section_Result r;
  ASSERT_EQ(Run_Querschnitt_Analysis(2, input, &r), 1);
  EXPECT_EQ(r.My_in, -50.0);
  EXPECT_NEAR(r.My, -Limit_M, Limit_M * 1e-3);
  EXPECT_NEAR(r.N, 0.0, 0.1);
  EXPECT_NEAR(r.Mz, 0.0, 0.01);
  EXPECT_NEAR(r.extent_2, -3.5, 1e-3);           // top concrete fibre
  EXPECT_NEAR(r.extent_4, 17.81, 0.02);          // bars
  EXPECT_NEAR(r.axis_z, 0.25 - 0.07392, 2e-4);   // neutral axis at x
  EXPECT_NEAR(r.point_stress[4], 500000.0, 1.0); // bars yield
  EXPECT_NEAR(r.point_strain[2], -3.5, 1e-3);    // corner (0.15, 0.25)
  EXPECT_EQ(r.load_factor, 0.0);

  // The caller's forces receive the limit resultants.
  Section_Forces forces = {0.0, -50.0, 0.0, 0.0};
  Reinforced_Section_Result direct;
  memset(&direct, 0, sizeof direct);
  ASSERT_EQ(Analyse_Reinforced_Forces(s, &forces, &direct), 1);
  EXPECT_NEAR(forces.My, -Limit_M, Limit_M * 1e-3);
  Forget_Current_Querschnitt();
  Free_Querschnitt(s);
}

TEST(QuerschnittReinforced, ForcesRefuseAPlaneBeyondTheLimits) {
  Querschnitt *s = Build_Beam();
  ASSERT_NE(s, nullptr);
  // Limits shrunk by the limit-strain scale: the limit plane then exceeds
  // them by 1/scale. Below 1.2 the load-factor state must still carry the
  // forces (factor above 0.995); the bars yield, so the shrunk limits lower
  // the capacity only a little (about 131.6 kNm at 1/1.1).
  struct Case {
    double over; // 1/scale
    double My;
    int ok;
  } cases[] = {
      {1.25, -65.0, 0}, {1.2, -65.0, 0}, {1.1, -65.0, 1}, {1.1, -125.0, 1}, {1.1, -140.0, 0}};
  for (const Case &c : cases) {
    Set_Limit_Strain_Scale(1.0 / c.over);
    Section_Forces forces = {0.0, c.My, 0.0, 0.0};
    Reinforced_Section_Result r;
    memset(&r, 0, sizeof r);
    const int ok = Analyse_Reinforced_Forces(s, &forces, &r);
    Set_Limit_Strain_Scale(1.0);
    EXPECT_EQ(ok, c.ok) << c.over << " " << c.My;
    if (ok) {
      // The kept plane is the load-factor state within the shrunk limits.
      EXPECT_NEAR(r.extent_2, -3.5 / c.over, 2e-3);
      EXPECT_NEAR(r.My, -131.6, 0.2);
    }
  }
  Free_Querschnitt(s);
}

void Factor_The_Bars(Querschnitt *s) {
  for (int g = 1; g < Get_Querschnittsgruppe_Count(s); ++g)
    Get_Querschnittsgruppe(s, g)->options.flags = 1;
}

TEST(QuerschnittReinforced, SafetyFactorInTwoLimitStates) {
  Querschnitt *s = Build_Beam();
  ASSERT_NE(s, nullptr);
  Factor_The_Bars(s);
  Set_Current_Querschnitt(0, 0, 0, s, 1, 0);
  const double A1 = 0.15, A2 = 2.0 * M_PI * 1e-4;
  // Half the limit moment: f = 2 at k = 1; the bars strain 17.8 > 3 gives
  // gamma 1.75, t = 2 / 1.75 and k' = 0.875; the second state carries
  // M(0.875) = 116.30 kNm, f' = 1.7660.
  const double input[6] = {0.0, -Limit_M / 2, 0.0, 0.0, 100.0 * A2 / A1, 2.0 / (100.0 * A1)};
  Reinforced_Section_Result r;
  ASSERT_EQ(Run_Querschnitt_Analysis(4, input, &r), 1);
  EXPECT_NEAR(r.factor_used, 0.875, 0.875e-3);
  EXPECT_NEAR(r.load_factor, Bending_Capacity(0.875) / (Limit_M / 2), 1.766e-3);
  EXPECT_NEAR(r.load_factor, 1.7660, 2e-3);
  EXPECT_NEAR(r.My, -Limit_M / 2, 0.1); // resultants over f' give back the load
  EXPECT_NEAR(r.N, 0.0, 0.1);
  EXPECT_NEAR(r.extent_4, 20.85, 0.05); // bar strain of the second state

  // The same with the reference handed in and a given coefficient: f = 2
  // against gamma 1.6 gives k' = 0.8.
  Section_Forces forces = {0.0, -Limit_M / 2, 0.0, 0.0};
  const Safety_Factor_Params given = {1.0, 2.0, A2, 1.6};
  const double reference[3] = {A1, 0.0, 0.0};
  Reinforced_Section_Result at;
  memset(&at, 0, sizeof at);
  ASSERT_EQ(Analyse_Reinforced_Safety_Factor_At(s, &forces, &given, reference, &at), 1);
  EXPECT_NEAR(at.factor_used, 0.8, 0.8e-3);
  EXPECT_NEAR(at.load_factor, Bending_Capacity(0.8) / (Limit_M / 2), 2e-3);
  EXPECT_NEAR(forces.My, -Bending_Capacity(0.8), 0.2); // limit resultants

  // Refusals: k, b or c too small, and a load the section cannot carry
  // with the coefficient (t = f / gamma not above 1).
  struct Refusal {
    Safety_Factor_Params params;
    double c, My;
  } refusals[] = {{{0.00005, 2.0, A2, 1.6}, A1, -Limit_M / 2},
                  {{1.0, 2.0, 0.0, 1.6}, A1, -Limit_M / 2},
                  {{1.0, 2.0, A2, 1.6}, 0.00005, -Limit_M / 2},
                  {{1.0, 2.0, A2, 2.1}, A1, -Limit_M / 2},
                  {{1.0, 2.0, A2, 0.0}, A1, -2.0 * Limit_M}};
  for (const Refusal &c : refusals) {
    Section_Forces f = {0.0, c.My, 0.0, 0.0};
    const double ref[3] = {c.c, 0.0, 0.0};
    EXPECT_EQ(Analyse_Reinforced_Safety_Factor_At(s, &f, &c.params, ref, &at), 0)
        << c.params.k_min << " " << c.params.reserved << " " << c.c << " " << c.My;
  }
  Forget_Current_Querschnitt();
  Free_Querschnitt(s);
}

TEST(QuerschnittReinforced, SafetyFactorSearchWhenTwoStagesFail) {
  Querschnitt *s = Build_Beam();
  ASSERT_NE(s, nullptr);
  Factor_The_Bars(s);
  Set_Current_Querschnitt(0, 0, 0, s, 1, 0);
  const double A1 = 0.15;
  // No least ratio (k_min 0): the search on k in [0, 2] for gamma 2 finds
  // the bars of the section itself for half its limit moment.
  const double half[6] = {0.0, -Limit_M / 2, 0.0, 2.0, 0.0, 2.0 / (100.0 * A1)};
  Reinforced_Section_Result r;
  ASSERT_EQ(Run_Querschnitt_Analysis(4, half, &r), 1);
  EXPECT_NEAR(r.load_factor, 2.0, 2e-3);
  EXPECT_NEAR(r.factor_used, 1.0, 5e-3);
  EXPECT_NEAR(r.My, -Limit_M / 2, 0.2);

  // Beyond the capacity even at k_max = 2 (M(2) = 244.1 kNm against 300):
  // the state at k_max with its load factor below the coefficient.
  const double over[6] = {
      0.0, -300.0, 0.0, 0.0, 100.0 * 2.0 * M_PI * 1e-4 / A1, 2.0 / (100.0 * A1)};
  ASSERT_EQ(Run_Querschnitt_Analysis(4, over, &r), 1);
  EXPECT_DOUBLE_EQ(r.factor_used, 2.0);
  EXPECT_NEAR(r.load_factor, Bending_Capacity(2.0) / 300.0, 1e-3);
  EXPECT_LT(r.load_factor, 1.75);

  // Without factored bars (b = 0) only the search runs, and k cannot lift
  // the capacity: the state at k_max with the plain load factor.
  Forget_Current_Querschnitt();
  Free_Querschnitt(s);
  s = Build_Beam();
  Set_Current_Querschnitt(0, 0, 0, s, 1, 0);
  const double plain[6] = {0.0, -80.0, 0.0, 2.0, 1.0, 2.0 / (100.0 * A1)};
  ASSERT_EQ(Run_Querschnitt_Analysis(4, plain, &r), 1);
  EXPECT_NEAR(r.load_factor, Limit_M / 80.0, 2e-3);
  EXPECT_DOUBLE_EQ(r.factor_used, 2.0);
  Forget_Current_Querschnitt();
  Free_Querschnitt(s);
}

} // namespace
