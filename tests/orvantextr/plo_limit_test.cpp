// The normal-stress limit state solved directly: the direct evaluation of the
// section of the thin-walled model against the engine's integration and
// utilisation, the sections it leaves to the engine, and Newton's method
// against the closed forms of a rectangle and against the engine's
// resultants and utilisation of the planes it finds.
#include "orvantextr/plo_limit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "orvantextr/dwqb.h"
#include "orvantextr/plo.h"
#include "orvantextr/plo_section.h"
#include "orvantextr/profil.h"
#include "orvantextr/querschnitt_limits.h"
#include "orvantextr/querschnittswerte.h"
#include "orvantextr/spannungsdehnung.h"

namespace {

const double Pi = 3.14159265358979323846;

// The engine's settings and the direct form's room, kept across a test.
class PloLimitTest : public ::testing::Test {
protected:
  void SetUp() override { mode_ = Get_Querschnitt_Calc_Mode(); }
  void TearDown() override {
    Set_Querschnitt_Calc_Mode(mode_);
    Set_Querschnitt_Result_Scale(nullptr);
    Reset_Law_Reduction();
  }
  int mode_ = 0;
  PLO_Direct_Section direct_;
};

// A hand-made section: rectangles of one law, and groups of other kinds.
struct Section {
  Querschnitt *q = New_Querschnitt(1, 0);
  int next_id = 1;
  ~Section() { Delete_Querschnitt(q); }

  Spannungsdehnungslinie *Law(double Eh, int typ = 2) {
    double p[Law_Param_Count];
    Make_Bilinear_Law_Params(210000.0, 235.0, 150.0, Eh, p);
    Spannungsdehnungslinie *line = New_Spannungsdehnungslinie(next_id++, typ, nullptr, p);
    Add_Spannungsdehnungslinie(q, line);
    return line;
  }
  Querschnittsknoten *Node(double y, double z) {
    Querschnittsknoten *node = New_Querschnittsknoten(next_id++, y, z);
    Add_Querschnittsknoten(q, node);
    return node;
  }
  // Counterclockwise rectangle b (along y) by h (along z) centred at (yc, zc).
  Querschnittsgruppe *Rectangle(Spannungsdehnungslinie *line, double b, double h, double yc = 0,
                                double zc = 0) {
    Querschnittsgruppe *group = New_Querschnittsflaeche(next_id++, line);
    Add_Querschnittsgruppe(q, group);
    const double y[4] = {yc - b / 2, yc + b / 2, yc + b / 2, yc - b / 2};
    const double z[4] = {zc - h / 2, zc - h / 2, zc + h / 2, zc + h / 2};
    Querschnittsknoten *n[4];
    for (int i = 0; i < 4; i++) n[i] = Node(y[i], z[i]);
    for (int i = 0; i < 4; i++) {
      Querschnittskante *edge = New_Querschnittskante(next_id++, n[i], n[(i + 1) % 4], 0.0);
      Add_Querschnittskante(q, edge);
      Add_Querschnittsflaeche_Kante(group, edge);
    }
    return group;
  }
  void Circle(Spannungsdehnungslinie *line, double r) {
    Add_Querschnittsgruppe(q, New_Querschnittskreis(next_id++, line, Node(0, 0), r));
  }
  // A point group whose one point has no area: it adds nothing.
  void Empty_Point(Spannungsdehnungslinie *line) {
    Querschnittsgruppe *group = New_Querschnittspunktgruppe(next_id++, line);
    Add_Querschnittsgruppe(q, group);
    Add_Querschnittspunkt(group, Node(0.01, 0.02), 0.0);
  }
};

// Scales from the engine, as the limit state takes them.
PLO_Limit_Scales Scales_Of(Querschnitt *q) {
  PLO_Limit_Scales s;
  EXPECT_EQ(1, Calc_PLO_Limit_Scales(q, &s));
  return s;
}

// The limit state of F at t; the load factor, or -1 when it failed.
double Limit(Querschnitt *q, Section_Forces F, double t, Load_Factor_Result *out = nullptr,
             const Strain_Plane *start = nullptr, int flags = 0) {
  PLO_Limit_Scales s = Scales_Of(q);
  Load_Factor_Result r;
  memset(&r, 0, sizeof r);
  if (!Solve_PLO_Limit_State(q, &F, t, &s, start, flags, &r)) return -1.0;
  if (out) *out = r;
  return r.load_factor;
}

// The engine's resultants and utilisation of the found plane: R = lambda·F
// within a billionth of the section's magnitudes, and the target utilisation.
void Expect_Limit_State(Querschnitt *q, const Section_Forces &F, double t,
                        const Load_Factor_Result &r) {
  PLO_Limit_Scales s = Scales_Of(q);
  double R[4], mu = -1.0;
  ASSERT_EQ(1, Calc_Querschnitt_Resultants(q, &r.plane, 1.0, R));
  ASSERT_EQ(1, Calc_Strain_Plane_Utilisation(q, &r.plane, &mu));
  const double f[4] = {F.N, F.My, F.Mz, F.W};
  for (int i = 0; i < 4; i++) EXPECT_NEAR(r.load_factor * f[i], R[i], 1e-9 * s.r[i]) << i;
  EXPECT_NEAR(t, mu, 1e-9 * t);
  EXPECT_EQ(t, r.utilisation);
  EXPECT_EQ(0, r.status);
}

// ---------------------------------------------------------------- direct evaluation

// The thin-walled model of a catalogue profile (walls with root fillets)
// and its general section for a material.
class PloLimitProfile : public PloLimitTest {
protected:
  void SetUp() override {
    PloLimitTest::SetUp();
    extended_ = DWQB_Model_State.extended_mode;
    Set_DWQB_Extended_Mode(1);
    Set_Querschnittswerte_Settings(0);
    Invalidate_Querschnittswerte_Cache();
    Clear_Profil_Cache();
  }
  void Load(const char *name) {
    float p[40] = {};
    char code[8];
    Section_Request r;
    memset(&r, 0, sizeof r);
    r.catalogue = Get_Profil_Record(name, p, code);
    ASSERT_GT(r.catalogue, 0);
    std::string text(40, ' ');
    text.replace(4, strlen(name), name);
    ASSERT_EQ(0, Calc_Querschnittswerte_Plain(&r, text.c_str(), nullptr, SECTION_KIND_PRINCIPAL,
                                              nullptr));
  }
  void TearDown() override {
    Clear_Profil_Cache();
    Invalidate_Querschnittswerte_Cache();
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(extended_);
    PloLimitTest::TearDown();
  }
  Querschnitt *Material(double hardening, double extra) {
    DWQB_Plastic_Material m = {23.5, 21000.0, 0.0, hardening, extra};
    return Get_DWQB_Material_Querschnitt(&m);
  }
  // Warping planes on (initial planes and mode) or off (and the bimoment
  // dropped from the resultants), as the limit state sets them.
  void Warping(Querschnitt *q, bool on) {
    Law_Options o;
    Get_Querschnitt_Law_Options(q, &o);
    o.flags = on ? (o.flags | Law_Initial_Planes) : (o.flags & ~Law_Initial_Planes);
    Set_Querschnitt_Law_Options(q, &o);
    Set_Querschnitt_Calc_Mode(on ? (mode_ | 0x10000) : (mode_ & ~0x10000));
    const double scale[4] = {1.0, 1.0, 1.0, 0.0};
    Set_Querschnitt_Result_Scale(on ? nullptr : scale);
  }
  Scoped_Env data_{"DATA", TRELIX_ENV_DIR "/DATA"};
  int32_t extended_ = 0;
};

TEST_F(PloLimitProfile, DirectStateIsTheEnginesForAnyPlane) {
  Load("HE300B");
  struct Setting {
    double hardening, extra;
    bool warping;
  } settings[] = {{0.0, 0.0, true}, {0.0, 0.0, false}, {0.02, 0.001, true}, {0.02, 0.001, false}};
  std::mt19937 random(4711u);
  std::uniform_real_distribution<double> u(-1.0, 1.0);
  for (const Setting &s : settings) {
    SCOPED_TRACE(testing::Message() << s.hardening << " " << s.extra << " " << s.warping);
    Querschnitt *q = Material(s.hardening, s.extra);
    ASSERT_NE(nullptr, q);
    Warping(q, s.warping);
    ASSERT_EQ(1, Make_PLO_Direct_Section(q, &direct_));
    // Five walls' outlines with their fillets: more than four edges each.
    EXPECT_EQ(Get_Querschnittsgruppe_Count(q), direct_.group_count);
    EXPECT_GT(direct_.edge_count, 4 * direct_.group_count);
    for (int k = 0; k < 40; k++) {
      // Planes from the elastic range to far beyond the limit strains.
      const double size = std::pow(10.0, 3.0 * (u(random) + 1.0) - 2.0); // 0.01 .. 10000
      const double p[4] = {size * u(random), 10 * size * u(random), 10 * size * u(random),
                           100 * size * u(random)};
      Section_Resultants direct, engine;
      double mu, grad[4], mu_engine;
      ASSERT_EQ(1, Calc_PLO_Direct_State(&direct_, p, &direct, &mu, grad));
      Strain_Plane plane;
      Strain_Plane_From_Cartesian(p[0], p[1], p[2], p[3], &plane);
      ASSERT_EQ(1, Calc_Querschnitt_Resultants_Full(q, &plane, 1.0, &engine));
      ASSERT_EQ(1, Calc_Strain_Plane_Utilisation(q, &plane, &mu_engine));
      const double *a = &direct.N, *b = &engine.N;
      double big = 0.0;
      for (int i = 0; i < 20; i++) big = std::fmax(big, std::fabs(b[i]));
      for (int i = 0; i < 20; i++) EXPECT_NEAR(b[i], a[i], 1e-12 * big) << k << " " << i;
      EXPECT_NEAR(mu_engine, mu, 1e-13 * mu_engine) << k;
      // The utilisation is linear in the plane near it: its gradient is the
      // engine's slope along every plane value.
      const int n = s.warping ? 4 : 3;
      for (int j = 0; j < n; j++) {
        double q_plus[4] = {p[0], p[1], p[2], p[3]};
        const double h = 1e-7 * (std::fabs(p[j]) + size);
        q_plus[j] += h;
        Strain_Plane moved;
        Strain_Plane_From_Cartesian(q_plus[0], q_plus[1], q_plus[2], q_plus[3], &moved);
        double mu_moved;
        ASSERT_EQ(1, Calc_Strain_Plane_Utilisation(q, &moved, &mu_moved));
        EXPECT_NEAR((mu_moved - mu_engine) / h, grad[j], 1e-5 * (std::fabs(grad[j]) + 1e-3 * mu))
            << k << " " << j;
      }
    }
  }
}

TEST_F(PloLimitTest, DirectFormLeavesOtherSectionsToTheEngine) {
  {
    Section s;
    s.Rectangle(s.Law(0.0), 0.2, 0.4);
    EXPECT_EQ(1, Make_PLO_Direct_Section(s.q, &direct_));
    EXPECT_EQ(1, direct_.group_count);
    EXPECT_EQ(4, direct_.edge_count);
    // Placed elsewhere, or with reduced laws: the engine's.
    Set_Querschnitt_Placement(s.q, 0.05, 0.0, 0.0, 0);
    EXPECT_EQ(0, Make_PLO_Direct_Section(s.q, &direct_));
    Set_Querschnitt_Placement(s.q, 0.0, 0.0, 0.0, 0);
    EXPECT_EQ(1, Make_PLO_Direct_Section(s.q, &direct_));
    Set_Law_Reduction(0.9, 1.0);
    EXPECT_EQ(0, Make_PLO_Direct_Section(s.q, &direct_));
    Reset_Law_Reduction();
  }
  {
    Section s; // a disc
    s.Rectangle(s.Law(0.0), 0.2, 0.4);
    s.Circle(s.Law(0.0), 0.05);
    EXPECT_EQ(0, Make_PLO_Direct_Section(s.q, &direct_));
  }
  {
    Section s; // a one-sided law
    s.Rectangle(s.Law(0.0), 0.2, 0.4);
    s.Rectangle(s.Law(0.0, 1), 0.2, 0.1, 0.0, 0.3);
    EXPECT_EQ(0, Make_PLO_Direct_Section(s.q, &direct_));
  }
  EXPECT_EQ(0, Make_PLO_Direct_Section(nullptr, &direct_));
}

// ---------------------------------------------------------------- limit state

TEST_F(PloLimitTest, RectangleByHand) {
  // 0.2 x 0.4 m, ideally plastic at 235 N/mm², yield strain 235/210 per mille.
  Section s;
  s.Rectangle(s.Law(0.0), 0.2, 0.4);
  const double fy = 235000.0, b = 0.2, h = 0.4, ey = 235.0 / 210.0;
  const double Npl = fy * b * h, Mpl = fy * b * h * h / 4;
  struct Case {
    Section_Forces F;
    double t;
    double resistance; // of the force's one component
  } cases[] = {
      {{-1000.0, 0, 0, 0}, 1.0, Npl},
      {{500.0, 0, 0, 0}, 0.5, Npl},
      // Bending: the elastic core of half height (h/2)·ey/eu.
      {{0, 100.0, 0, 0}, 1.0, Mpl * (1 - std::pow(ey / 150.0, 2) / 3)},
      {{0, -100.0, 0, 0}, 0.1, Mpl * (1 - std::pow(ey / 15.0, 2) / 3)},
      {{0, 0, 50.0, 0}, 1.0, fy * h * b * b / 4 * (1 - std::pow(ey / 150.0, 2) / 3)},
  };
  for (const Case &c : cases) {
    const double f = std::fabs(c.F.N + c.F.My + c.F.Mz);
    SCOPED_TRACE(testing::Message() << c.F.N << " " << c.F.My << " " << c.F.Mz << " " << c.t);
    Load_Factor_Result r;
    EXPECT_NEAR(c.resistance / f, Limit(s.q, c.F, c.t, &r), 1e-9 * c.resistance / f);
    Expect_Limit_State(s.q, c.F, c.t, r);
  }
}

TEST_F(PloLimitTest, CombinedForcesMeetTheEnginesIteration) {
  // A T of two rectangles with hardening: N with both moments; the engine's
  // own iteration stops at 1e-4 and agrees within that.
  Section s;
  Spannungsdehnungslinie *law = s.Law(100.0);
  s.Rectangle(law, 0.3, 0.02, 0.0, 0.15);
  s.Rectangle(law, 0.012, 0.28, 0.0, 0.0);
  const Section_Forces cases[] = {
      {-800.0, 60.0, 10.0, 0.0}, {300.0, -90.0, 0.0, 0.0}, {0.0, 40.0, -25.0, 0.0}};
  for (const Section_Forces &F : cases) {
    SCOPED_TRACE(testing::Message() << F.N << " " << F.My << " " << F.Mz);
    Load_Factor_Result r;
    const double lambda = Limit(s.q, F, 1.0, &r);
    ASSERT_GT(lambda, 0.0);
    Expect_Limit_State(s.q, F, 1.0, r);
    Load_Factor_Result e;
    memset(&e, 0, sizeof e);
    ASSERT_EQ(1, Calc_Querschnitt_Load_Factor(s.q, &F, 1.0, nullptr, &e, 0));
    EXPECT_NEAR(e.load_factor, lambda, 2e-3 * lambda);
  }
}

TEST_F(PloLimitTest, StartPlanesAndTheEngineGiveTheSameLimitState) {
  Section s;
  Spannungsdehnungslinie *law = s.Law(0.0);
  s.Rectangle(law, 0.3, 0.02, 0.0, 0.15);
  s.Rectangle(law, 0.012, 0.28, 0.0, 0.0);
  const Section_Forces F = {-500.0, 50.0, -8.0, 0.0};
  Load_Factor_Result cold;
  const double lambda = Limit(s.q, F, 1.0, &cold);
  ASSERT_GT(lambda, 0.0);
  // From the plane found, also by itself; from planes off it, with the
  // stages where they do not lead there.
  const Strain_Plane starts[] = {
      cold.plane,
      {cold.plane.angle + 0.05, 0.9 * cold.plane.eps0, 1.1 * cold.plane.curvature, 0.0},
      {Pi / 2, 10.0, 100.0, 0.0}};
  for (const Strain_Plane &start : starts) {
    Load_Factor_Result r;
    EXPECT_NEAR(lambda, Limit(s.q, F, 1.0, &r, &start), 1e-9 * lambda);
    Expect_Limit_State(s.q, F, 1.0, r);
  }
  EXPECT_NEAR(lambda, Limit(s.q, F, 1.0, nullptr, &starts[0], PLO_Limit_Start_Only), 1e-9 * lambda);
  // A start without strain leads nowhere: the stages take over unless the
  // start alone is asked for.
  const Strain_Plane none = {0.0, 0.0, 0.0, 0.0};
  EXPECT_NEAR(lambda, Limit(s.q, F, 1.0, nullptr, &none), 1e-9 * lambda);
  EXPECT_EQ(-1.0, Limit(s.q, F, 1.0, nullptr, &none, PLO_Limit_Start_Only));
  // A group that adds nothing leaves the section to the engine's evaluation.
  s.Empty_Point(law);
  ASSERT_EQ(0, Make_PLO_Direct_Section(s.q, &direct_));
  Load_Factor_Result r;
  EXPECT_NEAR(lambda, Limit(s.q, F, 1.0, &r), 1e-8 * lambda);
  Expect_Limit_State(s.q, F, 1.0, r);
}

TEST_F(PloLimitProfile, ProfileWithWarpingMeetsTheEnginesResultants) {
  Load("HE300B");
  Querschnitt *q = Material(0.0, 0.0);
  ASSERT_NE(nullptr, q);
  Warping(q, true);
  ASSERT_EQ(1, Has_Group_Initial_Strain_Planes(q));
  // N, moments and bimoment of the benchmark's range (kN, kNm, kNm²).
  const Section_Forces cases[] = {{-2369.7, -196.4, 59.7, -1.08},
                                  {-2819.6, 5.4, -8.9, -0.069},
                                  {654.3, 28.0, -103.3, 0.84},
                                  {0.0, 0.0, 0.0, 1.5}};
  for (const Section_Forces &F : cases) {
    SCOPED_TRACE(testing::Message() << F.N << " " << F.My << " " << F.Mz << " " << F.W);
    Load_Factor_Result r;
    ASSERT_GT(Limit(q, F, 1.0, &r), 0.0);
    Expect_Limit_State(q, F, 1.0, r);
  }
}

TEST_F(PloLimitProfile, BimomentsOfAChannelReachTheirLimitState) {
  // A UPE 200 under N, both moments and a bimoment near its plastic one
  // (kN, kNcm, kNcm²).
  Load("UPE200");
  const DWQB_PLO_Forces cases[] = {
      {296.3097058433608, -38.066833846787858, -96.072738428218685, 3.0326870669906345,
       3712.2385351775979, 591.71847743129331, -30.10974983947288, 4046.2358974026733},
      {-924.7031538326703, 69.664187867579571, -45.23004462415431, -1.942201903621148,
       3465.1660795832713, 553.66926623835116, 207.6006196111511, 6662.8992582416149},
      {-866.6485068439099, 33.463839572424334, 15.8105774094933, 1.5593618494915626,
       2632.2721388595792, -745.91584021258598, 260.55551643450315, -6158.9305114633062}};
  DWQB_PLO_Material m = {23.5, {23.5, 21000.0, 0.0, 0.0, 0.0}, 1.0};
  // One step of the load-factor iteration on the unreduced section: its
  // bracketing can end on a plane far below the limit whose load factor is
  // negative; the step then finds no limit state rather than that factor.
  Querschnitt *q = Get_DWQB_Material_Querschnitt(&m.plastic);
  ASSERT_NE(nullptr, q);
  Law_Options o;
  Get_Querschnitt_Law_Options(q, &o);
  const Law_Options saved = o;
  o.flags |= Law_Initial_Planes;
  Set_Querschnitt_Law_Options(q, &o);
  Set_Querschnitt_Calc_Mode(mode_ | 0x10000);
  const double *v = DWQB_Model_State.section.values.v;
  for (DWQB_PLO_Forces F : cases) {
    // About the origin of the input axes, as the analysis hands them over.
    F.My += v[DWQB_V_ZC] * F.N;
    F.Mz -= v[DWQB_V_YC] * F.N;
    Iteration_Options it = {1e-4, 100};
    Load_Factor_Result r;
    memset(&r, 0, sizeof r);
    int32_t fl = -1;
    const int ok = Calc_DWQB_PLO_Load_Factor(&F, &m.plastic, &it, 0.0, 1, nullptr, 1.0, &r, 4, &fl);
    if (ok) {
      EXPECT_GT(r.load_factor, 0.0);
    }
    EXPECT_EQ(ok ? 0x1000001 : 0, fl);
  }
  Set_Querschnitt_Law_Options(q, &saved);
  Set_Querschnitt_Calc_Mode(mode_);
  // The analysis reaches the limit state of every force set.
  for (const DWQB_PLO_Forces &F : cases) {
    SCOPED_TRACE(testing::Message() << F.N << " " << F.My << " " << F.B);
    DWQB_PLO_Result R;
    ASSERT_EQ(1, Calc_DWQB_PLO(&F, &m, nullptr, &R, nullptr));
    EXPECT_EQ(DWQB_PLO_Flag_Normal_State, R.flags & DWQB_PLO_Flag_Normal_State);
    EXPECT_EQ(0, R.flags & (DWQB_PLO_Flag_No_Warping | DWQB_PLO_Flag_No_Normal));
    // It carries f_sigma times the normal force and the bimoment.
    EXPECT_NEAR(R.f_sigma * F.N, R.N, 1e-8 * std::fabs(R.N) + 1e-6);
    EXPECT_NEAR(R.f_sigma * F.B, R.B, 1e-6 * std::fabs(R.B));
    EXPECT_NEAR(1.0 / std::fmin(R.f_tau, R.f_sigma), R.U, 1e-12 * R.U);
    EXPECT_GT(R.U, 1.0);
    EXPECT_LT(R.U, 5.0);
  }
}

} // namespace
