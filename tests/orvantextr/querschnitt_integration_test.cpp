// Integration over a strain plane: sign conventions of the resultants, the
// tangent stiffness against finite differences, fully plastic closed forms of
// rectangles, discs and thin lines, initial strain planes with d, pre-strain,
// linked lines, the result scale, elastic section values, the neutral axis
// and the strain plane conversions.
#include "orvantextr/querschnitt_integration.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "orvantextr/spannungsdehnung.h"

namespace {

const double Pi = 3.14159265358979323846;

struct Params {
  double p[14] = {};
};

// Two-sided law with stress = strain for |strain| < 1e6.
Params Linear_Law() {
  Params a;
  a.p[Law_BetaD] = a.p[Law_BetaZ] = 1e6;
  a.p[Law_EpsD] = -1e6;
  a.p[Law_EpsZ] = 1e6;
  a.p[Law_Epsu] = 1e6;
  a.p[Law_Exponent] = 1.0;
  return a;
}

// Steel in kN/m² over per mille: E = 210000, 235 N/mm² at 150 per mille, hardening
// Eh (Eh = 0: ideally plastic at 235 N/mm²).
Params Steel_Law(double Eh) {
  Params a;
  Make_Bilinear_Law_Params(210000.0, 235.0, 150.0, Eh, a.p);
  return a;
}

// Two-sided smooth law: parabola up to ±2, plateau to ±3.5 and beyond.
Params Parabola_Law() {
  Params a;
  a.p[Law_BetaD] = 20000.0;
  a.p[Law_BetaZ] = 15000.0;
  a.p[Law_EpsD] = -2.0;
  a.p[Law_EpsZ] = 2.0;
  a.p[Law_Epsu] = 3.5;
  a.p[Law_Exponent] = 2.0;
  return a;
}

// A section under construction with helpers for every group kind.
struct Section {
  Querschnitt *q = New_Querschnitt(1, 0);
  int next_id = 1;

  ~Section() { Delete_Querschnitt(q); }

  Spannungsdehnungslinie *Law(const Params &params, int typ = 2) {
    Spannungsdehnungslinie *line = New_Spannungsdehnungslinie(next_id++, typ, nullptr, params.p);
    Add_Spannungsdehnungslinie(q, line);
    return line;
  }
  Querschnittsknoten *Node(double y, double z) {
    Querschnittsknoten *node = New_Querschnittsknoten(next_id++, y, z);
    Add_Querschnittsknoten(q, node);
    return node;
  }
  Querschnittskante *Edge(Querschnittsknoten *a, Querschnittsknoten *b) {
    Querschnittskante *edge = New_Querschnittskante(next_id++, a, b, 0.0);
    Add_Querschnittskante(q, edge);
    return edge;
  }
  // Closed polygon through the points in the given order.
  Querschnittsgruppe *Polygon(Spannungsdehnungslinie *line, std::vector<double> y,
                              std::vector<double> z) {
    Querschnittsgruppe *group = New_Querschnittsflaeche(next_id++, line);
    Add_Querschnittsgruppe(q, group);
    std::vector<Querschnittsknoten *> nodes;
    for (size_t i = 0; i < y.size(); ++i) nodes.push_back(Node(y[i], z[i]));
    for (size_t i = 0; i < nodes.size(); ++i)
      Add_Querschnittsflaeche_Kante(group, Edge(nodes[i], nodes[(i + 1) % nodes.size()]));
    return group;
  }
  // Counterclockwise rectangle b (along y) by h (along z) centred at (yc, zc).
  Querschnittsgruppe *Rectangle(Spannungsdehnungslinie *line, double b, double h, double yc = 0,
                                double zc = 0) {
    return Polygon(line, {yc - b / 2, yc + b / 2, yc + b / 2, yc - b / 2},
                   {zc - h / 2, zc - h / 2, zc + h / 2, zc + h / 2});
  }
  Querschnittsgruppe *Circle(Spannungsdehnungslinie *line, double yc, double zc, double r) {
    Querschnittsgruppe *group = New_Querschnittskreis(next_id++, line, Node(yc, zc), r);
    Add_Querschnittsgruppe(q, group);
    return group;
  }
  Querschnittsgruppe *Lines(Spannungsdehnungslinie *line) {
    Querschnittsgruppe *group = New_Querschnittsliniengruppe(next_id++, line);
    Add_Querschnittsgruppe(q, group);
    return group;
  }
  void Strip(Querschnittsgruppe *group, double ya, double za, double yb, double zb, double t) {
    Add_Querschnittslinie(group, Edge(Node(ya, za), Node(yb, zb)), t);
  }
  Querschnittsgruppe *Points(Spannungsdehnungslinie *line) {
    Querschnittsgruppe *group = New_Querschnittspunktgruppe(next_id++, line);
    Add_Querschnittsgruppe(q, group);
    return group;
  }
  void Point(Querschnittsgruppe *group, double y, double z, double a) {
    Add_Querschnittspunkt(group, Node(y, z), a);
  }

  Section_Resultants Full(const Strain_Plane &plane, double steel_factor = 1.0) {
    Section_Resultants r;
    EXPECT_EQ(Calc_Querschnitt_Resultants_Full(q, &plane, steel_factor, &r), 1);
    return r;
  }
};

Strain_Plane Cartesian(double e0, double ky, double kz, double d = 0.0) {
  Strain_Plane plane;
  Strain_Plane_From_Cartesian(e0, ky, kz, d, &plane);
  return plane;
}

// Keeps the process-wide settings of the engine across a test.
class QuerschnittIntegrationTest : public ::testing::Test {
protected:
  void SetUp() override { mode_ = Get_Querschnitt_Calc_Mode(); }
  void TearDown() override {
    Set_Querschnitt_Calc_Mode(mode_);
    Set_Querschnitt_Result_Scale(nullptr);
    Reset_Law_Reduction();
  }
  // Initial strain planes take part in the integrations of the section.
  static void Enable_Initial_Planes(Querschnitt *q) {
    Set_Querschnitt_Calc_Mode(0x10000);
    Law_Options options = {Law_Initial_Planes, 0, 0.0};
    Set_Querschnitt_Law_Options(q, &options);
  }
  int mode_ = 0;
};

// ---------------------------------------------------------------- signs

TEST_F(QuerschnittIntegrationTest, UnitSquareLinearLawSignConventions) {
  Section s;
  s.Rectangle(s.Law(Linear_Law()), 1.0, 1.0);
  struct Case {
    Strain_Plane plane;
    double N, My, Mz;
  } cases[] = {
      {{0.0, 1.0, 0.0, 0.0}, 1.0, 0.0, 0.0},
      {{0.0, -2.0, 0.0, 0.0}, -2.0, 0.0, 0.0},
      {{0.0, 0.0, 1.0, 0.0}, 0.0, 0.0, -1.0 / 12.0},   // strain = y
      {{Pi / 2, 0.0, 1.0, 0.0}, 0.0, 1.0 / 12.0, 0.0}, // strain = z
      {{Pi, 0.5, 1.0, 0.0}, 0.5, 0.0, 1.0 / 12.0},     // strain = 0.5 - y
      {{Pi / 4, 0.0, std::sqrt(2.0), 0.0}, 0.0, 1.0 / 12.0, -1.0 / 12.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.plane.angle);
    Section_Resultants r = s.Full(c.plane);
    EXPECT_NEAR(r.N, c.N, 1e-14);
    EXPECT_NEAR(r.My, c.My, 1e-14);
    EXPECT_NEAR(r.Mz, c.Mz, 1e-14);
    EXPECT_EQ(r.W, 0.0);
  }
  // The turned integration restores the placement it changed.
  EXPECT_EQ(s.q->placement.angle, 0.0);
  double four[4] = {9, 9, 9, 9};
  EXPECT_EQ(Calc_Querschnitt_Resultants(s.q, &cases[0].plane, 1.0, four), 1);
  EXPECT_NEAR(four[0], 1.0, 1e-14);
  EXPECT_EQ(Calc_Querschnitt_Resultants(s.q, nullptr, 1.0, four), 0);
  EXPECT_EQ(four[0], 0.0);
  EXPECT_EQ(four[3], 0.0);
}

TEST_F(QuerschnittIntegrationTest, ClockwiseBoundaryGivesNegativeArea) {
  Section s;
  s.Polygon(s.Law(Linear_Law()), {-0.5, -0.5, 0.5, 0.5}, {-0.5, 0.5, 0.5, -0.5});
  EXPECT_NEAR(s.Full({0.0, 1.0, 0.0, 0.0}).N, -1.0, 1e-14);
}

TEST_F(QuerschnittIntegrationTest, PlacementMovesTheSection) {
  // The unit square centred at (2, 3); placement moves the origin to its centre.
  Section s;
  s.Rectangle(s.Law(Linear_Law()), 1.0, 1.0, 2.0, 3.0);
  Section_Resultants r = s.Full({0.0, 0.0, 1.0, 0.0});
  EXPECT_NEAR(r.N, 2.0, 1e-12);
  EXPECT_NEAR(r.My, 6.0, 1e-12);
  EXPECT_NEAR(r.Mz, -(1.0 / 12.0 + 4.0), 1e-12);
  Set_Querschnitt_Placement(s.q, 2.0, 3.0, 0.0, 0);
  r = s.Full({0.0, 0.0, 1.0, 0.0});
  EXPECT_NEAR(r.N, 0.0, 1e-12);
  EXPECT_NEAR(r.Mz, -1.0 / 12.0, 1e-12);
}

// ---------------------------------------------------------------- stiffness

// Every kind of group with several laws, initial strain planes on two groups.
struct Mixed_Section {
  Section s;
  Mixed_Section() {
    Spannungsdehnungslinie *parabola = s.Law(Parabola_Law());
    Spannungsdehnungslinie *steel = s.Law(Steel_Law(1000.0));
    Querschnittsgruppe *area =
        s.Polygon(parabola, {-0.15, 0.2, 0.1, 0.02, -0.12}, {-0.2, -0.1, 0.25, 0.05, 0.2});
    Querschnittsgruppe *disc = s.Circle(steel, 0.05, -0.05, 0.06);
    s.Circle(parabola, -0.05, 0.1, -0.03);
    Querschnittsgruppe *lines = s.Lines(parabola);
    s.Strip(lines, -0.2, -0.25, 0.25, -0.22, 0.01);
    s.Strip(lines, 0.25, -0.22, 0.22, 0.3, 0.02);
    Querschnittsgruppe *points = s.Points(steel);
    s.Point(points, -0.1, -0.15, 3e-4);
    s.Point(points, 0.12, 0.18, 5e-4);
    Initial_Strain_Plane h1 = {0.01, 0.3, -0.2, Initial_Strain_Plane_Active};
    Initial_Strain_Plane h2 = {-0.02, 0.1, 0.4, Initial_Strain_Plane_Active};
    int mode = Get_Querschnitt_Calc_Mode();
    Set_Querschnitt_Calc_Mode(0x10000);
    Set_Group_Initial_Strain_Plane(area, &h1);
    Set_Group_Initial_Strain_Plane(lines, &h2);
    Set_Group_Initial_Strain_Plane(disc, &h2);
    Set_Querschnitt_Calc_Mode(mode);
  }
};

TEST_F(QuerschnittIntegrationTest, StiffnessMatchesFiniteDifferencesOfTheResultants) {
  Mixed_Section m;
  Querschnitt *q = m.s.q;
  Enable_Initial_Planes(q);
  Set_Querschnitt_Placement(q, 0.01, -0.02, 0.3, 0);
  const double planes[][4] = {
      {0.3, 8.0, -5.0, 0.7},    // angle in the fourth quadrant
      {-1.0, -12.0, 3.0, -2.0}, // second quadrant, mostly compressed
      {0.5, 0.0, 0.0, 1.5},     // no curvature: only d makes the strain vary
  };
  for (const auto &p : planes) {
    SCOPED_TRACE(p[0]);
    Section_Resultants r = m.s.Full(Cartesian(p[0], p[1], p[2], p[3]));
    double scale[4] = {};
    for (int c = 0; c < 4; ++c)
      for (int k = 0; k < 4; ++k) scale[c] = std::max(scale[c], std::fabs(r.K[k][c]));
    for (int k = 0; k < 4; ++k) {
      const double h = 1e-5;
      double plus[4], minus[4], qp[4], qm[4];
      std::copy(p, p + 4, qp);
      std::copy(p, p + 4, qm);
      qp[k] += h;
      qm[k] -= h;
      Strain_Plane pp = Cartesian(qp[0], qp[1], qp[2], qp[3]);
      Strain_Plane pm = Cartesian(qm[0], qm[1], qm[2], qm[3]);
      ASSERT_EQ(Calc_Querschnitt_Resultants(q, &pp, 1.0, plus), 1);
      ASSERT_EQ(Calc_Querschnitt_Resultants(q, &pm, 1.0, minus), 1);
      for (int c = 0; c < 4; ++c)
        EXPECT_NEAR(r.K[k][c], (plus[c] - minus[c]) / (2 * h), 2e-5 * scale[c])
            << "K(" << k << ", " << c << ")";
    }
    EXPECT_GT(std::fabs(r.W), 0.0);
    EXPECT_GT(scale[3], 0.0);
  }
  // Pre-strain in another direction than the plane.
  Params pre = Parabola_Law();
  pre.p[Law_EpsV] = 0.2;
  pre.p[Law_Prestrain_Curvature] = 4.0;
  pre.p[Law_Prestrain_Angle] = 2.0;
  Set_Spannungsdehnungslinie_Params(q, Get_Spannungsdehnungslinie(q, 0), pre.p);
  Section_Resultants r = m.s.Full(Cartesian(0.1, 5.0, 7.0, 0.3));
  for (int k = 0; k < 4; ++k) {
    double qp[4] = {0.1, 5.0, 7.0, 0.3}, qm[4] = {0.1, 5.0, 7.0, 0.3};
    qp[k] += 1e-5;
    qm[k] -= 1e-5;
    double plus[4], minus[4];
    Strain_Plane pp = Cartesian(qp[0], qp[1], qp[2], qp[3]);
    Strain_Plane pm = Cartesian(qm[0], qm[1], qm[2], qm[3]);
    Calc_Querschnitt_Resultants(q, &pp, 1.0, plus);
    Calc_Querschnitt_Resultants(q, &pm, 1.0, minus);
    for (int c = 0; c < 4; ++c)
      EXPECT_NEAR(r.K[k][c], (plus[c] - minus[c]) / 2e-5, 1e-4 * (std::fabs(r.K[k][c]) + 1.0))
          << "K(" << k << ", " << c << ")";
  }
}

TEST_F(QuerschnittIntegrationTest, ResultantsAndStiffnessMasks) {
  Mixed_Section m;
  Strain_Plane plane = Cartesian(0.2, 6.0, 4.0);
  Section_Resultants full = m.s.Full(plane);
  Section_Resultants only;
  std::fill(&only.N, &only.N + 20, 0.0);
  EXPECT_EQ(Integrate_Querschnitt(m.s.q, &plane, &only, 1.0, Integrate_Resultants), 1);
  EXPECT_DOUBLE_EQ(only.N, full.N);
  EXPECT_EQ(only.K[0][0], 0.0);
  // A second call adds to what is there.
  EXPECT_EQ(Integrate_Querschnitt(m.s.q, &plane, &only, 1.0, Integrate_Stiffness), 1);
  EXPECT_DOUBLE_EQ(only.N, full.N);
  EXPECT_DOUBLE_EQ(only.K[1][2], full.K[1][2]);
  // Without initial planes taking part, the fourth row and column stay 0.
  EXPECT_EQ(full.W, 0.0);
  EXPECT_EQ(full.K[3][3], 0.0);
  EXPECT_EQ(full.K[0][3], 0.0);
}

// ---------------------------------------------------------------- plastic closed forms

TEST_F(QuerschnittIntegrationTest, RectangleFullyPlasticWithBilinearLaw) {
  // b = 0.2 m, h = 0.4 m, fy = 235 N/mm²: Npl = 18800 kN, Mpl = b·h²/4·fy = 1880 kNm.
  Section s;
  Querschnittsgruppe *rect = s.Rectangle(s.Law(Steel_Law(0.0)), 0.2, 0.4, 0.3, -0.1);
  Set_Querschnitt_Placement(s.q, 0.3, -0.1, 0.0, 0);
  const double Npl = 0.2 * 0.4 * 235000.0;
  const double Mpl_y = 0.2 * 0.4 * 0.4 / 4.0 * 235000.0; // bending about y (strain along z)
  const double Mpl_z = 0.4 * 0.2 * 0.2 / 4.0 * 235000.0;
  struct Case {
    Strain_Plane plane;
    double N, My, Mz;
  } cases[] = {
      {{0.0, 100.0, 0.0, 0.0}, Npl, 0.0, 0.0},
      {{0.0, -100.0, 0.0, 0.0}, -Npl, 0.0, 0.0},
      {{Pi / 2, 0.0, 1e5, 0.0}, 0.0, Mpl_y, 0.0},
      {{-Pi / 2, 0.0, 1e5, 0.0}, 0.0, -Mpl_y, 0.0},
      {{0.0, 0.0, 1e5, 0.0}, 0.0, 0.0, -Mpl_z},
      // Neutral axis at z = 0.1: the upper quarter in tension.
      {{Pi / 2, -1e4, 1e5, 0.0}, -Npl / 2, Mpl_y * 0.75, 0.0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.plane.angle);
    Section_Resultants r = s.Full(c.plane);
    EXPECT_NEAR(r.N, c.N, 1e-6 * Npl);
    EXPECT_NEAR(r.My, c.My, 1e-6 * Mpl_y);
    EXPECT_NEAR(r.Mz, c.Mz, 1e-6 * Mpl_y);
  }
  // The steel factor applies to two-sided lines of flagged groups only.
  Strain_Plane tension = {0.0, 100.0, 0.0, 0.0};
  EXPECT_NEAR(s.Full(tension, 0.5).N, Npl, 1e-6 * Npl);
  rect->options.flags = 1;
  EXPECT_NEAR(s.Full(tension, 0.5).N, 0.5 * Npl, 1e-6 * Npl);
  // The process-wide reduction scales stresses and moves the yield strain.
  ASSERT_EQ(Set_Law_Reduction(1.0, 0.8), 1);
  EXPECT_NEAR(s.Full(tension).N, 0.8 * Npl, 1e-6 * Npl);
  ASSERT_EQ(Set_Law_Reduction(0.5, 1.0), 1);
  // Strain 1 counts as 0.5 per mille: elastic, 0.5·210000 kN/m².
  EXPECT_NEAR(s.Full({0.0, 1.0, 0.0, 0.0}).N, 0.08 * 0.5 * 210000.0, 1e-6 * Npl);
}

TEST_F(QuerschnittIntegrationTest, HardeningSlopeInTheStiffness) {
  // Fully yielded in tension, the tangent is the hardening modulus everywhere.
  Section s;
  s.Rectangle(s.Law(Steel_Law(1000.0)), 0.2, 0.4);
  Section_Resultants r = s.Full({0.0, 50.0, 0.0, 0.0});
  const double A = 0.08, Iy = 0.2 * 0.4 * 0.4 * 0.4 / 12.0, Iz = 0.4 * 0.2 * 0.2 * 0.2 / 12.0;
  EXPECT_NEAR(r.K[0][0], 1000.0 * A, 1e-9);
  EXPECT_NEAR(r.K[2][1], 1000.0 * Iy, 1e-9);
  EXPECT_NEAR(r.K[1][2], -1000.0 * Iz, 1e-9);
  EXPECT_NEAR(r.K[1][1], 0.0, 1e-9);
  // Elastic below the yield strain (85000 / 210000 per mille): E·A and E·I.
  r = s.Full({0.0, 0.2, 0.0, 0.0});
  EXPECT_NEAR(r.K[0][0], 210000.0 * A, 1e-6);
  EXPECT_NEAR(r.K[2][1], 210000.0 * Iy, 1e-6);
}

TEST_F(QuerschnittIntegrationTest, CircleClosedForms) {
  const double r0 = 0.1, yc = 0.3, zc = -0.2, f = 235000.0;
  Section s;
  Spannungsdehnungslinie *steel = s.Law(Steel_Law(0.0));
  s.Circle(steel, yc, zc, r0);
  Set_Querschnitt_Placement(s.q, yc, zc, 0.0, 0);
  const double Npl = Pi * r0 * r0 * f, Mpl = 4.0 / 3.0 * r0 * r0 * r0 * f;
  struct Case {
    Strain_Plane plane;
    double N, My, Mz;
  } cases[] = {
      {{0.0, 100.0, 0.0, 0.0}, Npl, 0.0, 0.0},
      {{0.0, -100.0, 0.0, 0.0}, -Npl, 0.0, 0.0},
      {{0.0, 0.0, 1e6, 0.0}, 0.0, 0.0, -Mpl},
      {{Pi / 2, 0.0, 1e6, 0.0}, 0.0, Mpl, 0.0},
      {{Pi / 6, 0.0, 1e6, 0.0}, 0.0, Mpl * std::sin(Pi / 6), -Mpl * std::cos(Pi / 6)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.plane.angle);
    Section_Resultants r = s.Full(c.plane);
    EXPECT_NEAR(r.N, c.N, 1e-6 * Npl);
    EXPECT_NEAR(r.My, c.My, 1e-5 * Mpl);
    EXPECT_NEAR(r.Mz, c.Mz, 1e-5 * Mpl);
  }
  // Elastic about the origin away from the centre: E·(I + A·e²) with a hole
  // of radius r0/2 (negative radius) at the same centre.
  Set_Querschnitt_Placement(s.q, 0.0, 0.0, 0.0, 0);
  s.Circle(steel, yc, zc, -r0 / 2);
  const double A = Pi * r0 * r0 * 0.75, I = Pi * std::pow(r0, 4) / 4.0 * (1.0 - 1.0 / 16.0);
  const double k = 1e-3; // strains below 1e-3 per mille: elastic
  Section_Resultants r = s.Full({0.0, 0.0, k, 0.0});
  EXPECT_NEAR(r.N, 210000.0 * k * yc * A, 1e-9);
  EXPECT_NEAR(r.My, 210000.0 * k * yc * zc * A, 1e-9);
  EXPECT_NEAR(r.Mz, -210000.0 * k * (I + yc * yc * A), 1e-9);
  EXPECT_NEAR(r.K[1][2], -210000.0 * (I + yc * yc * A), 1e-6);
  EXPECT_NEAR(r.K[2][1], 210000.0 * (I + zc * zc * A), 1e-6);
  EXPECT_NEAR(r.K[1][1], 210000.0 * yc * zc * A, 1e-6);
  // Radius 0 adds nothing.
  Section empty;
  empty.Circle(empty.Law(Linear_Law()), 1.0, 1.0, 0.0);
  EXPECT_EQ(empty.Full({0.0, 1.0, 1.0, 0.0}).N, 0.0);
}

TEST_F(QuerschnittIntegrationTest, HalfYieldedDiscMatchesTheCompressedSegment) {
  // Neutral axis at y = yc + r/2 of a rigid-plastic disc: the segment beyond it
  // is in tension, the rest in compression (exact band integrals).
  const double r0 = 0.2, f = 1000.0;
  Params rigid;
  rigid.p[Law_BetaD] = rigid.p[Law_BetaZ] = f;
  rigid.p[Law_Exponent] = 10000.0;
  Section s;
  s.Circle(s.Law(rigid), 0.0, 0.0, r0);
  const double a = r0 / 2;
  const double seg_area = r0 * r0 * std::acos(a / r0) - a * std::sqrt(r0 * r0 - a * a);
  const double seg_moment = 2.0 / 3.0 * std::pow(r0 * r0 - a * a, 1.5); // ∫y dA beyond a
  Section_Resultants r = s.Full({0.0, -a * 1000.0, 1000.0, 0.0});
  EXPECT_NEAR(r.N, f * (2 * seg_area - Pi * r0 * r0), 1e-9);
  EXPECT_NEAR(r.Mz, -f * 2 * seg_moment, 1e-9);
  EXPECT_NEAR(r.My, 0.0, 1e-12);
}

TEST_F(QuerschnittIntegrationTest, ThinLinesAndPointsClosedForms) {
  // Line from (0, 0) to (0.3, 0.4), L = 0.5, t = 0.01, plus two points.
  Section s;
  Spannungsdehnungslinie *linear = s.Law(Linear_Law());
  Querschnittsgruppe *lines = s.Lines(linear);
  s.Strip(lines, 0.3, 0.4, 0.0, 0.0, 0.01);
  Querschnittsgruppe *points = s.Points(linear);
  s.Point(points, 1.0, 2.0, 0.5);
  s.Point(points, -1.0, 0.0, 0.25);
  const double t = 0.01, L = 0.5;
  // strain = y
  Section_Resultants r = s.Full({0.0, 0.0, 1.0, 0.0});
  EXPECT_NEAR(r.N, t * L * 0.15 + 0.5 * 1.0 - 0.25, 1e-14);
  EXPECT_NEAR(r.My, t * L * 0.3 * 0.4 / 3.0 + 0.5 * 2.0, 1e-14);
  EXPECT_NEAR(r.Mz, -(t * L * 0.09 / 3.0 + 0.5 + 0.25), 1e-14);
  EXPECT_NEAR(r.K[1][2], -(t * L * 0.09 / 3.0 + 0.5 + 0.25), 1e-14);
  EXPECT_NEAR(r.K[2][1], t * L * 0.16 / 3.0 + 0.5 * 4.0, 1e-14);
  // Fully plastic steel: N = t·L·fy.
  Section p;
  Querschnittsgruppe *steel_lines = p.Lines(p.Law(Steel_Law(0.0)));
  p.Strip(steel_lines, 0.0, 0.0, 0.3, 0.4, 0.01);
  EXPECT_NEAR(p.Full({0.0, 100.0, 0.0, 0.0}).N, t * L * 235000.0, 1e-8);
  // Bending along the line with the neutral axis at its middle: ±fy halves.
  Strain_Plane along = Cartesian(-1e4 * 0.25, 1e4 * 0.6, 1e4 * 0.8);
  r = p.Full(along);
  EXPECT_NEAR(r.N, 0.0, 1e-6);
  // ∫σ·s ds about the middle = fy·t·L²/4 along the line direction.
  EXPECT_NEAR(r.My, 235000.0 * t * L * L / 4.0 * 0.8, 1e-3);
  EXPECT_NEAR(r.Mz, -235000.0 * t * L * L / 4.0 * 0.6, 1e-3);
}

// ---------------------------------------------------------------- initial planes, pre-strain

TEST_F(QuerschnittIntegrationTest, InitialStrainPlaneWithD) {
  // Unit square, h = 1 + 2y: ∫h = 1, ∫h·y = 1/6, ∫h² = 4/3.
  Section s;
  Querschnittsgruppe *square = s.Rectangle(s.Law(Linear_Law()), 1.0, 1.0);
  Initial_Strain_Plane h = {1.0, 2.0, 0.0, Initial_Strain_Plane_Active};
  Set_Querschnitt_Calc_Mode(0x10000);
  Set_Group_Initial_Strain_Plane(square, &h);
  Strain_Plane d_only = {0.0, 0.0, 0.0, 1.0};
  // Without the law option, and with the option but without the mode, d does nothing.
  Section_Resultants r = s.Full(d_only);
  EXPECT_EQ(r.N, 0.0);
  EXPECT_EQ(r.W, 0.0);
  Law_Options options = {Law_Initial_Planes, 0, 0.0};
  Set_Querschnitt_Law_Options(s.q, &options);
  Set_Querschnitt_Calc_Mode(0);
  r = s.Full(d_only);
  EXPECT_EQ(r.N, 0.0);
  EXPECT_EQ(r.K[3][3], 0.0);
  Enable_Initial_Planes(s.q);
  r = s.Full(d_only);
  EXPECT_NEAR(r.N, -1.0, 1e-14);
  EXPECT_NEAR(r.Mz, 1.0 / 6.0, 1e-14);
  EXPECT_NEAR(r.W, -4.0 / 3.0, 1e-14);
  EXPECT_NEAR(r.K[3][3], -4.0 / 3.0, 1e-14);
  EXPECT_NEAR(r.K[0][3], 1.0, 1e-14);
  EXPECT_NEAR(r.K[3][0], -1.0, 1e-14);
  // W of a constant strain: ∫h.
  EXPECT_NEAR(s.Full({0.0, 1.0, 0.0, 0.0}).W, 1.0, 1e-14);
  // Under a turned section the initial plane stays with the input coordinates.
  Set_Querschnitt_Placement(s.q, 0.0, 0.0, Pi / 2, 0);
  r = s.Full(d_only);
  EXPECT_NEAR(r.N, -1.0, 1e-14);
  EXPECT_NEAR(r.W, -4.0 / 3.0, 1e-14);
  // A turned plane with d: h expressed in the plane's frame.
  Set_Querschnitt_Placement(s.q, 0.0, 0.0, 0.0, 0);
  r = s.Full({Pi / 3, 0.0, 0.0, 1.0});
  EXPECT_NEAR(r.N, -1.0, 1e-14);
  EXPECT_NEAR(r.Mz, 1.0 / 6.0, 1e-14);
  EXPECT_NEAR(r.W, -4.0 / 3.0, 1e-14);
}

// ---------------------------------------------------------------- solve scope

// Unit square with stress = factor·(strain - d·h), h = 1 + 2y: N = e0 - d,
// My = kz/12, Mz = d/6 - ky/12, W = e0 + ky/6 - 4d/3, all times the factor.
struct Square_Case {
  double angle, e0, k, d;
};

void Expect_Square(const Section_Resultants &r, const Square_Case &c, double factor) {
  const double ky = c.k * cos(c.angle), kz = c.k * sin(c.angle);
  EXPECT_NEAR(r.N, factor * (c.e0 - c.d), 1e-12);
  EXPECT_NEAR(r.My, factor * kz / 12.0, 1e-12);
  EXPECT_NEAR(r.Mz, factor * (c.d / 6.0 - ky / 12.0), 1e-12);
  EXPECT_NEAR(r.W, factor * (c.e0 + c.k * cos(c.angle) / 6.0 - 4.0 * c.d / 3.0), 1e-12);
  EXPECT_NEAR(r.K[0][0], factor, 1e-12); // dN/de0 = E·A
}

TEST_F(QuerschnittIntegrationTest, SolveScopeKeepsOnlyWhatStillHolds) {
  Section s;
  Spannungsdehnungslinie *law = s.Law(Linear_Law());
  Querschnittsgruppe *square = s.Rectangle(law, 1.0, 1.0);
  Enable_Initial_Planes(s.q);
  Initial_Strain_Plane h = {1.0, 2.0, 0.0, Initial_Strain_Plane_Active};
  Set_Group_Initial_Strain_Plane(square, &h);
  const Square_Case cases[] = {
      {0.0, 1.0, 2.0, 0.0},  {0.3, -0.5, 1.5, 0.25}, {Pi / 2, 0.0, 3.0, -1.0},
      {2.0, 0.75, 0.5, 0.5}, {-1.0, 2.0, 1.0, 0.1},  {Pi, -1.0, 2.5, 0.0},
      {0.1, 0.2, 0.3, 0.4},  {0.2, 0.3, 0.4, 0.5},   {0.4, 0.5, 0.6, 0.7},
      {0.5, 0.6, 0.7, 0.8},  {0.6, 0.7, 0.8, 0.9},   {0.7, 0.8, 0.9, 1.0},
  };
  Begin_Querschnitt_Solve(s.q);
  EXPECT_NE(0u, Get_Querschnitt_Solve_Serial(s.q));
  // Each plane twice (the second time from what was kept), the first again
  // after more planes than are kept, resultants alone before the stiffness.
  for (int pass = 0; pass < 2; ++pass) {
    for (const Square_Case &c : cases) {
      SCOPED_TRACE(c.angle);
      const Strain_Plane plane = {c.angle, c.e0, c.k, c.d};
      double R[4];
      ASSERT_EQ(1, Calc_Querschnitt_Resultants(s.q, &plane, 1.0, R));
      EXPECT_NEAR(R[0], c.e0 - c.d, 1e-12);
      Expect_Square(s.Full(plane), c, 1.0);
      Expect_Square(s.Full(plane), c, 1.0);
    }
  }
  // A steeper law, another initial plane and the law options each count at
  // once, though the plane was just integrated.
  const Square_Case &c = cases[1];
  const Strain_Plane plane = {c.angle, c.e0, c.k, c.d};
  Expect_Square(s.Full(plane), c, 1.0);
  Params steeper = Linear_Law();
  steeper.p[Law_BetaD] = steeper.p[Law_BetaZ] = 2e6;
  ASSERT_EQ(1, Set_Spannungsdehnungslinie_Params(s.q, law, steeper.p));
  Expect_Square(s.Full(plane), c, 2.0);
  Initial_Strain_Plane flat = {1.0, 0.0, 0.0, Initial_Strain_Plane_Active};
  Set_Group_Initial_Strain_Plane(square, &flat);
  Section_Resultants r = s.Full(plane);
  EXPECT_NEAR(r.Mz, -2.0 * c.k * cos(c.angle) / 12.0, 1e-12);
  Law_Options none = {0, 0, 0.0};
  Set_Querschnitt_Law_Options(s.q, &none);
  r = s.Full(plane);
  EXPECT_NEAR(r.N, 2.0 * c.e0, 1e-12);
  EXPECT_EQ(0.0, r.W);
  // Another section in the scope has its own resultants: a 2 x 1 rectangle.
  Section other;
  other.Rectangle(other.Law(Linear_Law()), 2.0, 1.0);
  EXPECT_EQ(0u, Get_Querschnitt_Solve_Serial(other.q));
  EXPECT_NEAR(other.Full(plane).N, 2.0 * c.e0, 1e-12);
  End_Querschnitt_Solve();
  EXPECT_EQ(0u, Get_Querschnitt_Solve_Serial(s.q));
  EXPECT_NEAR(s.Full(plane).N, 2.0 * c.e0, 1e-12);
}

TEST_F(QuerschnittIntegrationTest, PrestrainOfTheLine) {
  Section s;
  Params law = Linear_Law();
  law.p[Law_EpsV] = 0.5;
  law.p[Law_Prestrain_Curvature] = 1.0;
  law.p[Law_Prestrain_Angle] = Pi / 2; // strain z
  Spannungsdehnungslinie *line = s.Law(law);
  Querschnittsgruppe *square = s.Rectangle(line, 1.0, 1.0);
  Section_Resultants r = s.Full({0.0, 1.0, 1.0, 0.0}); // strain 1.5 + y + z
  EXPECT_NEAR(r.N, 1.5, 1e-14);
  EXPECT_NEAR(r.My, 1.0 / 12.0, 1e-14);
  EXPECT_NEAR(r.Mz, -1.0 / 12.0, 1e-14);
  // The pre-strain stays with the section whatever angle the plane is written with.
  for (double angle : {0.0, Pi / 2, -2.0}) {
    r = s.Full({angle, 1.0, 0.0, 0.0});
    EXPECT_NEAR(r.N, 1.5, 1e-14);
    EXPECT_NEAR(r.My, 1.0 / 12.0, 1e-14);
    EXPECT_NEAR(r.Mz, 0.0, 1e-14);
  }
  r = s.Full({0.0, 1.0, 1.0, 0.0});
  // The working plane of the line holds the combined plane.
  EXPECT_NEAR(line->working_plane.eps0, 1.5, 1e-14);
  EXPECT_NEAR(line->working_plane.curvature, std::sqrt(2.0), 1e-14);
  EXPECT_NEAR(line->working_plane.angle, Pi / 4, 1e-14);
  // The point strain adds the same pre-strain.
  double e = 0.0, sigma = 0.0;
  Strain_Plane plane = {0.0, 1.0, 1.0, 0.0};
  EXPECT_EQ(Calc_Group_Point_Strain(square, &plane, 0.2, 0.3, &e, &sigma), 1);
  EXPECT_NEAR(e, 1.0 + 0.2 + 0.5 + 0.3, 1e-14);
  EXPECT_NEAR(sigma, e, 1e-14);
  // Ignoring the pre-strains leaves the plane alone.
  Law_Options ignore = {Law_Ignore_Prestrain, 0, 0.0};
  Set_Querschnitt_Law_Options(s.q, &ignore);
  EXPECT_NEAR(s.Full({0.0, 1.0, 1.0, 0.0}).N, 1.0, 1e-14);
}

TEST_F(QuerschnittIntegrationTest, GroupPointStrainAndStress) {
  Section s;
  Querschnittsgruppe *square = s.Rectangle(s.Law(Steel_Law(0.0)), 1.0, 1.0);
  Initial_Strain_Plane h = {1.0, 2.0, 3.0, Initial_Strain_Plane_Active};
  Set_Querschnitt_Calc_Mode(0x10000);
  Set_Group_Initial_Strain_Plane(square, &h);
  Prepare_Querschnitt(s.q, 0);
  Strain_Plane plane = {Pi / 2, 0.1, 2.0, 0.05}; // 0.1 + 2z - 0.05·h
  double e = 0.0, sigma = 0.0;
  EXPECT_EQ(Calc_Group_Point_Strain(square, &plane, 0.5, 0.25, &e, &sigma), 1);
  const double expected = 0.1 + 0.5 - 0.05 * (1.0 + 1.0 + 0.75);
  EXPECT_NEAR(e, expected, 1e-14);
  EXPECT_NEAR(sigma, 210000.0 * expected, 1e-6); // elastic
  EXPECT_EQ(Calc_Group_Point_Strain(nullptr, &plane, 0.5, 0.25, &e, &sigma), 1);
  EXPECT_NEAR(e, 0.6, 1e-14);
  EXPECT_EQ(sigma, 0.0);
  EXPECT_EQ(Calc_Group_Point_Strain(square, nullptr, 0.0, 0.0, &e, &sigma), 0);
}

// ---------------------------------------------------------------- weights and links

TEST_F(QuerschnittIntegrationTest, WeightsAndLinkedLines) {
  Section s;
  Spannungsdehnungslinie *linear = s.Law(Linear_Law());
  Spannungsdehnungslinie *other = s.Law(Linear_Law());
  Querschnittsgruppe *square = s.Rectangle(linear, 1.0, 1.0);
  Strain_Plane plane = {0.0, 2.0, 0.0, 0.0};
  struct Case {
    Spannungsdehnungslinie *link;
    double factor, weight, N;
  } cases[] = {
      {nullptr, -1.0, 1.0, 2.0}, {other, 0.5, 1.0, 3.0}, {other, 0.0, 1.0, 2.0},
      {linear, 1.0, 1.0, 2.0},   {other, 0.5, 0.0, 0.0}, {other, 0.5, 2.0, 6.0},
  };
  for (const Case &c : cases) {
    linear->linked = c.link;
    linear->linked_factor = c.factor;
    square->options.factor = c.weight;
    Section_Resultants r;
    EXPECT_EQ(Calc_Querschnitt_Resultants_Full(s.q, &plane, 1.0, &r), 1);
    EXPECT_NEAR(r.N, c.N, 1e-14) << c.factor << " " << c.weight;
  }
  linear->linked = nullptr;
  // A zero plane on a law without stress at 0.
  square->options.factor = 1.0;
  Section_Resultants r = s.Full({0.0, 0.0, 0.0, 0.0});
  for (const double *v = &r.N; v < &r.N + 4; ++v) EXPECT_EQ(*v, 0.0);
  // A group of unknown kind fails, the others still count.
  s.Rectangle(linear, 1.0, 1.0)->kind = 7;
  EXPECT_EQ(Calc_Querschnitt_Resultants_Full(s.q, &plane, 1.0, &r), 0);
  EXPECT_NEAR(r.N, 2.0, 1e-14);
  EXPECT_EQ(Calc_Querschnitt_Resultants_Full(nullptr, &plane, 1.0, &r), 0);
}

// ---------------------------------------------------------------- result scale

TEST_F(QuerschnittIntegrationTest, ResultScale) {
  Section s;
  s.Rectangle(s.Law(Linear_Law()), 1.0, 1.0, 0.5, 0.0);
  Strain_Plane plane = {0.0, 1.0, 1.0, 0.0};
  Section_Resultants plain = s.Full(plane);
  double out[4] = {};
  EXPECT_EQ(Get_Querschnitt_Result_Scale(out), nullptr);
  EXPECT_EQ(out[1], 1.0);
  const double f[4] = {2.0, 0.0, 3.0, 5.0};
  Set_Querschnitt_Result_Scale(f);
  EXPECT_EQ(Get_Querschnitt_Result_Scale(out), out);
  EXPECT_EQ(out[2], 3.0);
  Section_Resultants r = s.Full(plane);
  EXPECT_DOUBLE_EQ(r.N, 2.0 * plain.N);
  EXPECT_EQ(r.My, 0.0);
  EXPECT_DOUBLE_EQ(r.Mz, 3.0 * plain.Mz);
  // K(r, c)·t(r)·s(c) with t = (s0, s2, s1, s3).
  EXPECT_DOUBLE_EQ(r.K[0][0], 4.0 * plain.K[0][0]);
  EXPECT_DOUBLE_EQ(r.K[1][0], 6.0 * plain.K[1][0]);
  EXPECT_DOUBLE_EQ(r.K[1][2], 9.0 * plain.K[1][2]);
  EXPECT_EQ(r.K[2][1], 1e-6);
  EXPECT_EQ(r.K[3][3], 25.0 * plain.K[3][3]);
  Set_Querschnitt_Result_Scale(nullptr);
  EXPECT_EQ(Get_Querschnitt_Result_Scale(out), nullptr);
  EXPECT_EQ(out[3], 1.0);
  EXPECT_DOUBLE_EQ(s.Full(plane).N, plain.N);
}

// ---------------------------------------------------------------- section values

TEST_F(QuerschnittIntegrationTest, ElasticSectionValuesOfATurnedRectangle) {
  // Rectangle 0.4 by 0.2, long side at 30°, centre (1, -0.5); a hole circle.
  const double b = 0.4, h = 0.2, phi = Pi / 6, yc = 1.0, zc = -0.5;
  std::vector<double> y, z;
  const double corner[4][2] = {{-b / 2, -h / 2}, {b / 2, -h / 2}, {b / 2, h / 2}, {-b / 2, h / 2}};
  for (const auto &c : corner) {
    y.push_back(yc + c[0] * std::cos(phi) - c[1] * std::sin(phi));
    z.push_back(zc + c[0] * std::sin(phi) + c[1] * std::cos(phi));
  }
  Section s;
  Spannungsdehnungslinie *concrete = s.Law(Parabola_Law(), 1);
  s.Polygon(concrete, y, z);
  Querschnitt_Section_Values v;
  EXPECT_EQ(Calc_Querschnitt_Stiffness(s.q, 0, 0, &v), 1);
  EXPECT_NEAR(v.A, b * h, 1e-14);
  EXPECT_NEAR(v.yc, yc, 1e-13);
  EXPECT_NEAR(v.zc, zc, 1e-13);
  EXPECT_NEAR(v.angle, phi, 1e-12);
  EXPECT_NEAR(v.I1, b * h * h * h / 12.0, 1e-14);
  EXPECT_NEAR(v.I2, h * b * b * b / 12.0, 1e-14);
  EXPECT_NEAR(v.Azz,
              v.I1 * std::cos(phi) * std::cos(phi) + v.I2 * std::sin(phi) * std::sin(phi) +
                  b * h * zc * zc,
              1e-13);
  // Level 1 stops after the centre.
  EXPECT_EQ(Calc_Querschnitt_Stiffness(s.q, 0, 1, &v), 1);
  EXPECT_NEAR(v.yc, yc, 1e-13);
  EXPECT_EQ(v.Azz, 0.0);
  EXPECT_EQ(v.I1, 0.0);
  // Turned the other way: the angle stays in [-π/4, π/4].
  for (size_t i = 0; i < z.size(); ++i) z[i] = -z[i];
  Section m;
  m.Polygon(m.Law(Parabola_Law(), 1), {y[3], y[2], y[1], y[0]}, {z[3], z[2], z[1], z[0]});
  EXPECT_EQ(Calc_Querschnitt_Stiffness(m.q, 0, 0, &v), 1);
  EXPECT_NEAR(v.A, b * h, 1e-14);
  EXPECT_NEAR(v.angle, -phi, 1e-12);
  EXPECT_NEAR(v.I1, b * h * h * h / 12.0, 1e-14);
}

TEST_F(QuerschnittIntegrationTest, ElasticSectionValuesSelectionAndWeights) {
  // One-sided area 1, two-sided steel-flagged area 2, two-sided plain disc of
  // area π·0.25, points of another line type, weight 3 on the one-sided group.
  Section s;
  Querschnittsgruppe *one = s.Rectangle(s.Law(Parabola_Law(), 1), 1.0, 1.0);
  one->options.factor = 3.0;
  Querschnittsgruppe *flagged = s.Rectangle(s.Law(Steel_Law(0.0)), 2.0, 1.0);
  flagged->options.flags = 1;
  s.Circle(s.Law(Steel_Law(0.0)), 0.0, 0.0, 0.5);
  Querschnittsgruppe *points = s.Points(s.Law(Linear_Law(), 5));
  s.Point(points, 0.0, 0.0, 7.0);
  const double disc = Pi * 0.25;
  struct Case {
    int flags;
    double A;
  } cases[] = {
      {0, 3.0}, {1, 3.0}, {2, 5.0}, {4, 3.0 + disc}, {6, 5.0 + disc}, {0x10000, 3.0 + 7.0},
  };
  for (const Case &c : cases) {
    Querschnitt_Section_Values v;
    EXPECT_EQ(Calc_Querschnitt_Stiffness(s.q, c.flags, 2, &v), 1);
    EXPECT_NEAR(v.A, c.A, 1e-14) << c.flags;
  }
  // Second moments of the one-sided group and the disc, weighted.
  Querschnitt_Section_Values v;
  Calc_Querschnitt_Stiffness(s.q, 4, 2, &v);
  EXPECT_NEAR(v.Azz, 3.0 / 12.0 + Pi * std::pow(0.5, 4) / 4.0, 1e-14);
  EXPECT_NEAR(v.I1, v.Azz, 1e-14);
  // Value 9 only above level 2, with the mode and an active initial plane.
  Initial_Strain_Plane hp = {1.0, 2.0, 0.0, Initial_Strain_Plane_Active};
  Querschnittsgruppe *shifted = s.Rectangle(s.Law(Parabola_Law(), 1), 1.0, 1.0, 2.0, 0.0);
  Set_Querschnitt_Calc_Mode(0x10000);
  Set_Group_Initial_Strain_Plane(shifted, &hp);
  Set_Querschnitt_Calc_Mode(0);
  Calc_Querschnitt_Stiffness(s.q, 0, 3, &v);
  EXPECT_EQ(v.Ah, 0.0);
  Set_Querschnitt_Calc_Mode(0x10000);
  Calc_Querschnitt_Stiffness(s.q, 0, 2, &v);
  EXPECT_EQ(v.Ah, 0.0);
  Calc_Querschnitt_Stiffness(s.q, 0, 3, &v);
  EXPECT_NEAR(v.Ah, 1.0 + 2.0 * 2.0, 1e-14);
  EXPECT_EQ(Calc_Querschnitt_Stiffness(nullptr, 0, 3, &v), 0);
  EXPECT_EQ(v.A, 0.0);
}

// ---------------------------------------------------------------- neutral axis, conversions

TEST(QuerschnittIntegrationAxisTest, NeutralAxis) {
  Querschnitt *q = New_Querschnitt(1, 0);
  struct Case {
    Strain_Plane plane;
    double angle, y, z;
  } cases[] = {
      {{0.0, 2.0, 4.0, 0.0}, Pi / 2, -0.5, 0.0},
      {{Pi / 2, 2.0, 4.0, 0.0}, Pi, 0.0, -0.5},
      {{-3.0, 1.0, 1.0, 0.0}, -3.0 + 2.5 * Pi, -std::cos(-3.0), -std::sin(-3.0)},
      {{0.0, 1.0, 0.0, 0.0}, Pi / 2, 1e10, 0.0}, // curvature +0: +1e10
      {{0.0, -1.0, 0.0, 0.0}, Pi / 2, 1e10, 0.0},
      {{0.0, 0.0, 0.0, 0.0}, Pi / 2, 1e10, 0.0},    // no plane at all: no NaN
      {{0.0, 1.0, 1e-20, 0.0}, Pi / 2, -1e10, 0.0}, // eps0 beyond 1e10·curvature
  };
  for (const Case &c : cases) {
    Neutral_Axis axis;
    EXPECT_EQ(Calc_Neutral_Axis_Of_Strain_Plane(q, &c.plane, &axis), 1);
    EXPECT_NEAR(axis.angle, c.angle, 1e-14);
    EXPECT_NEAR(axis.y, c.y, 1e-12 * (1.0 + std::fabs(c.y)));
    EXPECT_NEAR(axis.z, c.z, 1e-12 * (1.0 + std::fabs(c.y)));
  }
  Neutral_Axis axis;
  EXPECT_EQ(Calc_Neutral_Axis_Of_Strain_Plane(nullptr, &cases[0].plane, &axis), 0);
  Delete_Querschnitt(q);
}

TEST(QuerschnittIntegrationAxisTest, StrainPlaneConversions) {
  struct Case {
    double ky, kz, angle, curvature;
  } cases[] = {
      {3.0, 4.0, std::atan2(4.0, 3.0), 5.0},
      {-1.0, -1.0, 1.25 * Pi, std::sqrt(2.0)},
      {0.0, -2.0, 1.5 * Pi, 2.0},
      {0.0, 0.0, 0.0, 0.0},
  };
  for (const Case &c : cases) {
    Strain_Plane plane;
    EXPECT_EQ(Strain_Plane_From_Cartesian(0.5, c.ky, c.kz, 0.25, &plane), 1);
    EXPECT_NEAR(plane.angle, c.angle, 1e-14);
    EXPECT_NEAR(plane.curvature, c.curvature, 1e-14);
    EXPECT_EQ(plane.eps0, 0.5);
    EXPECT_EQ(plane.d, 0.25);
    double e0, ky, kz, d;
    EXPECT_EQ(Strain_Plane_To_Cartesian(&plane, &e0, &ky, &kz, &d), 1);
    EXPECT_NEAR(ky, c.ky, 1e-14);
    EXPECT_NEAR(kz, c.kz, 1e-14);
    EXPECT_EQ(e0, 0.5);
    EXPECT_EQ(d, 0.25);
  }
  EXPECT_EQ(Strain_Plane_From_Cartesian(0, 0, 0, 0, nullptr), 0);
  EXPECT_EQ(Strain_Plane_To_Cartesian(nullptr, nullptr, nullptr, nullptr, nullptr), 0);
}

} // namespace
