#include "stahl_ec3/profile/profile_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "common/test_util.h"
#include "material/stbmat.h"
#include "orvantextr/dwqb.h"
#include "orvantextr/stguete.h"
#include "stahl_ec3/profile/profile_builtup.h"
#include "stahl_ec3/profile/profile_record.h"

namespace {

const double kPi = 3.14159265358979323846;

Profile_Record Make_Profile(int32_t type, double h, double t_w, double b_fo, double t_fo,
                            double b_fu, double t_fu) {
  Profile_Record p;
  memset(&p, 0, sizeof(p));
  Init_Profile_Record(&p);
  p.profile_class = 0;
  p.type = type;
  p.h = h, p.t_w = t_w, p.b_fo = b_fo, p.t_fo = t_fo, p.b_fu = b_fu, p.t_fu = t_fu;
  p.rolled = 0;
  return p;
}

struct ProfileModelTest : ::testing::Test {
  void SetUp() override { Set_Plastic_Moduli_Switch(0); }
  void TearDown() override { Set_Plastic_Moduli_Switch(0); }
};

int Count_Lines(void) {
  int n = 0;
  while (Find_DWQB_Line(n + 1) != nullptr && Find_DWQB_Line(n + 1)->start != nullptr) n++;
  return n;
}

TEST_F(ProfileModelTest, StockyFlatTakesClosedFormAndSlenderFlatTheModel) {
  Set_Plastic_Moduli_Switch(1);
  Profile_Record p = Make_Profile(1, 50, 10, 0, 0, 0, 0);
  p.rolled = 1;
  EXPECT_EQ(0, Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr));
  EXPECT_NEAR(p.A, 500, 1e-9);
  EXPECT_NEAR(p.z_s, 25, 1e-9);
  EXPECT_NEAR(p.y_s, -5, 1e-9);
  EXPECT_NEAR(p.I_y, 104166.67, 0.01);
  EXPECT_NEAR(p.I_z, 4166.67, 0.01);
  EXPECT_NEAR(p.W_pl_y, 6250, 1e-9);
  EXPECT_NEAR(p.W_pl_z, 1250, 1e-9);
  // Saint-Venant torsion of a 5:1 rectangle: beta = 0.291 (table), I_T = beta h t^3.
  EXPECT_NEAR(p.I_T, 0.291 * 50 * 1000, 0.005 * 14550);

  // 51 x 10 is beyond the stocky ratio: the values come from the line model.
  Profile_Record q = Make_Profile(1, 51, 10, 0, 0, 0, 0);
  q.rolled = 1;
  EXPECT_EQ(0, Calc_Profile_Section_Values(&q, nullptr, nullptr, 0, 0, nullptr));
  EXPECT_NEAR(q.A, 510, 0.01);
  EXPECT_NEAR(q.z_s, 25.5, 1e-6);
  EXPECT_NEAR(q.y_s, -5, 1e-6);
  EXPECT_NEAR(q.I_y, 10 * 51.0 * 51 * 51 / 12, 0.5);
  EXPECT_NEAR(q.W_pl_y, 51.0 * 51 * 10 / 4, 0.005 * 6502.5);
}

TEST_F(ProfileModelTest, RoundBarClosedForm) {
  Set_Plastic_Moduli_Switch(1);
  Profile_Record p = Make_Profile(2, 300, 0, 0, 0, 0, 0);
  p.rolled = 1;
  EXPECT_EQ(0, Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr));
  EXPECT_NEAR(p.A, 70685.83, 0.01);
  EXPECT_NEAR(p.y_s, -150, 1e-9);
  EXPECT_NEAR(p.z_s, 150, 1e-9);
  EXPECT_NEAR(p.I_y, 397607820.2, 0.1);
  EXPECT_NEAR(p.I_z, 397607820.2, 0.1);
  EXPECT_NEAR(p.I_T, 795215640.4, 0.1);
  EXPECT_NEAR(p.W_pl_y, 4500000, 1e-6);
  EXPECT_NEAR(p.W_pl_z, 4500000, 1e-6);
}

// Welded I 300 x 150, web 7, flanges 10: the model's values against the
// formulas of three rectangles; the plastic switch decides the moduli.
TEST_F(ProfileModelTest, WeldedIProfileAgainstClosedFormsAndPlasticSwitch) {
  const double h = 300, b = 150, tw = 7, tf = 10, hw = h - 2 * tf;
  const double A = 2 * b * tf + hw * tw;
  const double Iy = (b * h * h * h - (b - tw) * hw * hw * hw) / 12;
  const double Iz = (2 * tf * b * b * b + hw * tw * tw * tw) / 12;
  const double Wply = b * tf * (h - tf) + tw * hw * hw / 4;
  const double Wplz = 2 * tf * b * b / 4 + hw * tw * tw / 4;
  Profile_Record p = Make_Profile(4, h, tw, b, tf, b, tf);
  p.a_o = p.a_u = 5;
  EXPECT_EQ(0, Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr));
  EXPECT_NEAR(p.A, A, 0.002 * A);
  EXPECT_NEAR(p.y_s, -75, 1e-6);
  EXPECT_NEAR(p.z_s, 150, 1e-6);
  EXPECT_NEAR(p.I_y, Iy, 0.005 * Iy);
  EXPECT_NEAR(p.I_z, Iz, 0.005 * Iz);
  EXPECT_NEAR(p.I_yz, 0, 1e-6);
  EXPECT_NEAR(p.y_M, 0, 1e-6);
  EXPECT_NEAR(p.z_M, 0, 1e-6);
  EXPECT_EQ(0.0, p.W_pl_y);
  EXPECT_EQ(0.0, p.W_pl_z);
  // Welded: no roots on any line, whatever the weld throats.
  for (int id = 1; id <= 5; id++) {
    const DWQB_Line *line = Find_DWQB_Line(id);
    ASSERT_NE(nullptr, line);
    for (int k = 0; k < 4; k++) EXPECT_EQ(0.0, line->fillet[k]) << id;
  }

  Set_Plastic_Moduli_Switch(1);
  EXPECT_EQ(0, Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr));
  EXPECT_NEAR(p.W_pl_y, Wply, 0.01 * Wply);
  EXPECT_NEAR(p.W_pl_z, Wplz, 0.01 * Wplz);
}

// Rolled I 300 x 150, web 10, flanges 13. The classic model has no fillets:
// its torsion constant is the plain sum of L t^3 / 3 (flanges b, web h - t_f),
// scaled by 1.3 for the fillets only when a root radius exceeds every plate.
TEST_F(ProfileModelTest, ClassicModelScalesTorsionForRootsAboveThickness) {
  const double plain = (2 * 150 * 13.0 * 13 * 13 + (300 - 13) * 10.0 * 10 * 10) / 3;
  struct Case {
    double r_o, r_u, factor;
  } cases[] = {{13, 13, 1.0}, {13.5, 13, 1.3}, {10, 13.5, 1.3}};
  const int32_t extended = DWQB_Model_State.extended_mode;
  for (const Case &c : cases) {
    Profile_Record p = Make_Profile(4, 300, 10, 150, 13, 150, 13);
    p.rolled = 1;
    p.r_o = c.r_o, p.r_u = c.r_u;
    // The first opening of the catalogue (record initialisation) sets the mode.
    Set_DWQB_Extended_Mode(0);
    ASSERT_EQ(0, Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr));
    EXPECT_EQ(0, Is_DWQB_General_Path());
    EXPECT_NEAR(p.I_T, c.factor * plain, 1e-6 * plain) << c.r_o << " " << c.r_u;
  }
  Set_DWQB_Extended_Mode(extended);
}

// On the general path the walls carry their root fillets: a rolled I entered
// with the dimensions of a rolled section gets the section tables' I_T (no
// factor on top), and a welded one the plain sum of its plates.
TEST_F(ProfileModelTest, GeneralPathTorsionOfRolledAndWeldedI) {
  struct Case {
    const char *name;
    double h, b, t_w, t_f, r, I_T; // mm, cm^4 of the section tables
  } cases[] = {
      {"IPE 300", 300, 150, 7.1, 10.7, 15, 20.12},
      {"HE 300 B", 300, 300, 11, 19, 27, 185.0},
      {"HE 200 M", 220, 206, 15, 25, 18, 259.4},
  };
  for (const Case &c : cases) {
    Profile_Record p = Make_Profile(5, c.h, c.t_w, c.b, c.t_f, c.b, c.t_f);
    p.rolled = 1;
    p.r_o = p.r_u = c.r;
    ASSERT_EQ(0, Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr)) << c.name;
    EXPECT_EQ(1, Is_DWQB_General_Path());
    EXPECT_NEAR(p.I_T / 1e4, c.I_T, 0.04 * c.I_T) << c.name;
  }
  Profile_Record w = Make_Profile(4, 300, 10, 150, 13, 150, 13);
  ASSERT_EQ(0, Calc_Profile_Section_Values(&w, nullptr, nullptr, 0, 0, nullptr));
  const double plain = (2 * 150 * 13.0 * 13 * 13 + (300 - 13) * 10.0 * 10 * 10) / 3;
  EXPECT_NEAR(w.I_T, plain, 1e-6 * plain);
}

// A slender flat computed by the model gets Saint-Venant's value of the
// rectangle, I_T = h t^3 / 3 (1 - 0.63 t / h), continuous with the closed form.
TEST_F(ProfileModelTest, SlenderFlatTorsionWithFreeEnds) {
  for (double h : {51.0, 100.0, 200.0}) {
    Profile_Record p = Make_Profile(1, h, 10, 0, 0, 0, 0);
    p.rolled = 1;
    ASSERT_EQ(0, Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr));
    const double expected = h * 1000 / 3 * (1 - 0.63 * 10 / h);
    EXPECT_NEAR(p.I_T, expected, 0.005 * expected) << h;
  }
}

// Warping constants of the thin-walled model: a doubly symmetric I gets
// I_z,flanges (h - t_f)^2 / 4 = t_f b^3 (h - t_f)^2 / 24; a flat, an angle and
// a tube have none.
TEST_F(ProfileModelTest, WarpingConstantOfParametricProfiles) {
  Profile_Record i = Make_Profile(4, 300, 7, 150, 10, 150, 10);
  ASSERT_EQ(0, Calc_Profile_Section_Values(&i, nullptr, nullptr, 0, 0, nullptr));
  const double Iw = 10 * 150.0 * 150 * 150 * (300 - 10) * (300 - 10) / 24;
  EXPECT_NEAR(i.I_w, Iw, 0.005 * Iw);

  Profile_Record flat = Make_Profile(1, 50, 10, 0, 0, 0, 0);
  Profile_Record angle = Make_Profile(3, 100, 10, 80, 8, 0, 0);
  Profile_Record tube = Make_Profile(9, 100, 5, 0, 0, 0, 0);
  for (Profile_Record *p : {&flat, &angle, &tube}) {
    p->I_w = 1.0;
    ASSERT_EQ(0, Calc_Profile_Section_Values(p, nullptr, nullptr, 0, 0, nullptr)) << p->type;
    EXPECT_NEAR(p->I_w, 0.0, 1e-6) << p->type;
  }
}

TEST_F(ProfileModelTest, AngleStoresSameCentroidInBothOrientations) {
  Profile_Record p = Make_Profile(3, 100, 10, 80, 8, 0, 0);
  ASSERT_EQ(0, Calc_Profile_Section_Values(&p, nullptr, nullptr, 0, 0, nullptr));
  Profile_Record q = p;
  ASSERT_EQ(0, Calc_Profile_Section_Values(&q, nullptr, nullptr, 1, 0, nullptr));
  EXPECT_NEAR(p.y_s, q.y_s, 1e-9);
  EXPECT_NEAR(p.A, q.A, 1e-9);
  EXPECT_NEAR(p.I_yz, -q.I_yz, 1e-6 * fabs(p.I_yz) + 1e-9);
  EXPECT_GT(fabs(p.I_yz), 1.0);
  // Mirrored model: the leg runs to the right.
  const DWQB_Line *leg = Find_DWQB_Line(1);
  ASSERT_NE(nullptr, leg);
  EXPECT_NEAR(leg->start->y, 4.0, 1e-12);
}

TEST_F(ProfileModelTest, ModelTopologyOfPartialShapes) {
  // I with no top flange: one top node, the bottom flange halves and the web.
  Profile_Record i = Make_Profile(4, 300, 7, 0, 10, 150, 10);
  Build_Profile_Section_Model(&i, nullptr, nullptr, 0, 0, nullptr);
  EXPECT_EQ(3, Count_Lines());
  const DWQB_Line *web = Find_DWQB_Line(3);
  ASSERT_NE(nullptr, web);
  EXPECT_EQ(1, web->start->id);
  EXPECT_NEAR(web->start->y, 0.0, 1e-12);
  EXPECT_NEAR(web->start->z, 0.5, 1e-12);
  EXPECT_EQ(3, web->end->id);

  // Box girder without top overhang: one top line, three bottom, two webs.
  Profile_Record box = Make_Profile(16, 500, 10, 300, 20, 300, 20);
  box.overhang_u = 50;
  Build_Profile_Section_Model(&box, nullptr, nullptr, 0, 0, nullptr);
  EXPECT_EQ(6, Count_Lines());

  // Trapezoid with equal widths: vertical webs at +-(b_fu - t_w)/2.
  Profile_Record trap = Make_Profile(17, 200, 10, 300, 12, 300, 0);
  Build_Profile_Section_Model(&trap, nullptr, nullptr, 0, 0, nullptr);
  EXPECT_EQ(3, Count_Lines());
  for (int id : {1, 3}) {
    const DWQB_Line *w = Find_DWQB_Line(id);
    ASSERT_NE(nullptr, w);
    EXPECT_NEAR(fabs(w->start->y), 14.5, 1e-9);
    EXPECT_NEAR(w->start->y, w->end->y, 1e-9);
  }
}

TEST_F(ProfileModelTest, FailuresReportTheAnalysisStatus) {
  Profile_Record none = Make_Profile(0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(1, Calc_Profile_Section_Values(&none, nullptr, nullptr, 0, 0, nullptr));
  Profile_Record rhs = Make_Profile(8, 200, 8, 100, 0, 100, 0);
  EXPECT_EQ(3, Calc_Profile_Section_Values(&rhs, nullptr, nullptr, 0, 0, nullptr));
  EXPECT_EQ(0.0, rhs.A);
}

TEST_F(ProfileModelTest, InclinedWebGeometry) {
  Profile_Record p = Make_Profile(17, 200, 10, 300, 12, 500, 0);
  double alpha = 0, T = 0, a = 0, b = 0;
  Calc_Inclined_Web_Geometry(&p, &alpha, &T, 20, &a, &b);
  EXPECT_NEAR(alpha, atan2(100.0, 200.0), 1e-12);
  EXPECT_NEAR(T, 10 / cos(alpha), 1e-12);
  EXPECT_NEAR(a, (200 + 10 - 6) * 0.5, 1e-9);
  EXPECT_NEAR(b, (500 + 20 * 0.5 - T) / 2, 1e-9);
}

// ---------------------------------------------------------------- descriptor

TEST_F(ProfileModelTest, DescriptorOfParametricIShapes) {
  Profile_Record p = Make_Profile(4, 300, 7, 200.0, 10, 200.0, 12);
  Section_Descriptor *d = Build_Profile_Section_Descriptor(&p, 0);
  ASSERT_NE(nullptr, d);
  EXPECT_EQ(12, d->type);
  double d1[10], d2[10];
  Get_Section_Descriptor_Dimensions(d, d1, d2);
  EXPECT_NEAR(d1[0], 30.0, 1e-12);
  EXPECT_NEAR(d1[4], 20.0, 1e-12);
  EXPECT_NEAR(d1[5], 20.0, 1e-12);
  EXPECT_NEAR(d1[8], 1.0, 1e-12);
  EXPECT_NEAR(d1[9], 1.2, 1e-12);
  p.t_fu = 10;
  d = Build_Profile_Section_Descriptor(&p, 0);
  ASSERT_NE(nullptr, d);
  EXPECT_EQ(0, d->type);
  Get_Section_Descriptor_Dimensions(d, d1, d2);
  EXPECT_NEAR(d1[0], 30.0, 1e-12);
  EXPECT_NEAR(d1[1], 20.0, 1e-12);
  EXPECT_NEAR(d1[3], 1.0, 1e-12);
}

TEST_F(ProfileModelTest, DescriptorOfCatalogueProfileByName) {
  Scoped_Env data("DATA", TRELIX_ENV_DIR "/DATA");
  Profile_Record p = Make_Profile(4, 0, 0, 0, 0, 0, 0);
  p.profile_class = 1;
  memset(p.name, ' ', 39);
  p.name[39] = '\0';
  memcpy(p.name, "  IPE360", 8);
  Section_Descriptor *d = Build_Profile_Section_Descriptor(&p, 0);
  ASSERT_NE(nullptr, d);
  EXPECT_STREQ("IPE360", d->name);
  // IPE 360 of the rolled-section tables: A = 72.7 cm2, I_y = 16270 cm4.
  const double *v = DWQB_Model_State.section.values.v;
  EXPECT_NEAR(v[DWQB_V_A], 72.7, 0.5);
  EXPECT_NEAR(v[DWQB_V_IY], 16270, 150);
  memcpy(p.name, "NOSUCH 999", 10);
  EXPECT_EQ(nullptr, Build_Profile_Section_Descriptor(&p, 0));
}

TEST_F(ProfileModelTest, UserMaterialRegistersOneGradeAndUpdatesIt) {
  Profile_Record p = Make_Profile(1, 100, 10, 0, 0, 0, 0);
  p.material.kind = STEEL_KIND_LIST;
  p.material.user_defined = 1;
  p.material.design_fy = 300;
  p.material.design_fu = 450;
  p.material.E = 210000;
  p.material.G = 81000;
  p.material.beta_w = 0.85;
  ASSERT_NE(nullptr, Build_Profile_Section_Descriptor(&p, 0));
  const int32_t id = Get_Profile_Grade_Catalogue_Id(&p.material);
  EXPECT_EQ(101 | 0x18000, id);
  const StGuete_Record *g = Get_StGuete_Record(id);
  EXPECT_EQ(300.0, g->fy_low);
  EXPECT_EQ(300.0, g->fy_high);
  EXPECT_EQ(40.0, g->t_limit);
  EXPECT_EQ(80.0, g->t_max);
  EXPECT_STREQ("frei", g->name);
  p.material.design_fy = 320;
  ASSERT_NE(nullptr, Build_Profile_Section_Descriptor(&p, 0));
  EXPECT_EQ(id, Get_Profile_Grade_Catalogue_Id(&p.material));
  EXPECT_EQ(320.0, Get_StGuete_Record(id)->fy_low);
}

TEST_F(ProfileModelTest, StressExtremes) {
  // Below the threshold nothing is built: even no profile gives 0.
  Profile_Record none = Make_Profile(0, 0, 0, 0, 0, 0, 0);
  double q[8];
  for (double &v : q) v = 0.0005;
  double smax = 7, smin = 7, tmax = 7, fourth = 7;
  EXPECT_EQ(0, Calc_Profile_Stress_Extremes(&none, q, &smax, &smin, &tmax, &fourth));
  EXPECT_EQ(0.0, smax);
  EXPECT_EQ(0.0, smin);
  EXPECT_EQ(0.0, tmax);
  EXPECT_EQ(0.0, fourth);
  q[0] = 1;
  EXPECT_EQ(1, Calc_Profile_Stress_Extremes(&none, q, &smax, &smin, &tmax, &fourth));
}

// ---------------------------------------------------------------- plates

// The stiffener and hole rows of the three plates, all empty.
struct Plate_Rows {
  std::vector<Plate_Stiffening> plates = std::vector<Plate_Stiffening>(3);
  std::vector<Hole_Row> holes = std::vector<Hole_Row>(3);
  // Stiffeners of one profile at the spacings on plate i.
  void Stiffen(int i, const Profile_Record &stiffener, std::initializer_list<double> spacings) {
    plates[i].stiffener = stiffener;
    plates[i].count = 0;
    for (double s : spacings) plates[i].spacings[plates[i].count++] = s;
  }
  void Hole(int i, int bay, double width, double position) {
    holes[i].widths[bay] = width;
    holes[i].positions[bay] = position;
  }
};

const DWQB_Node *Model_Node(int32_t id) {
  for (const DWQB_Node *n = DWQB_Model_State.first_node; n; n = n->next)
    if (n->id == id) return n;
  return nullptr;
}

int Count_Nodes(void) {
  int n = 0;
  for (const DWQB_Node *node = DWQB_Model_State.first_node; node; node = node->next) n++;
  return n;
}

// Node of line id at its start (0) or end (1): y and z in mm.
void Expect_Line(int32_t id, double y1, double z1, double y2, double z2, double t_mm) {
  const DWQB_Line *line = Find_DWQB_Line(id);
  ASSERT_NE(nullptr, line) << id;
  ASSERT_NE(nullptr, line->start) << id;
  ASSERT_NE(nullptr, line->end) << id;
  EXPECT_NEAR(line->start->y * 10, y1, 1e-9) << "line " << id;
  EXPECT_NEAR(line->start->z * 10, z1, 1e-9) << "line " << id;
  EXPECT_NEAR(line->end->y * 10, y2, 1e-9) << "line " << id;
  EXPECT_NEAR(line->end->z * 10, z2, 1e-9) << "line " << id;
  EXPECT_NEAR(line->t1 * 10, t_mm, 1e-12) << "line " << id;
  EXPECT_NEAR(line->t2 * 10, t_mm, 1e-12) << "line " << id;
}

Section_Stress_Point Web_Point(int32_t number, double z) {
  Section_Stress_Point point = {};
  point.number = number;
  point.plate_flags = STRESS_POINT_WEB;
  point.z = z;
  return point;
}

// Flat 300 x 7, a hole 20 wide at 40 in bay 0 and dividing stiffeners at
// spacings 60 and 100: the walk leaves the gap 30..50 and ends segments at
// 60 and 160. The net section is the two remaining strips.
TEST_F(ProfileModelTest, FlatDividedAtStiffenersAndInterruptedAtHole) {
  Profile_Record flat = Make_Profile(1, 300, 7, 0, 0, 0, 0);
  Profile_Record divider = Make_Profile(0, 0, 0, 0, 0, 0, 0);
  Plate_Rows rows;
  rows.Stiffen(0, divider, {60, 100});
  rows.Hole(0, 0, 20, 40);
  Build_Profile_Section_Model(&flat, rows.plates.data(), rows.holes.data(), 0, 0, nullptr);
  const double z_of_node[6] = {0, 300, 30, 50, 60, 160};
  ASSERT_EQ(6, Count_Nodes());
  for (int id = 1; id <= 6; id++) {
    ASSERT_NE(nullptr, Model_Node(id));
    EXPECT_NEAR(Model_Node(id)->y, 0.0, 1e-12);
    EXPECT_NEAR(Model_Node(id)->z, z_of_node[id - 1] * 0.1, 1e-12) << id;
  }
  EXPECT_EQ(4, Count_Lines());
  Expect_Line(1, 0, 0, 0, 30, 7);
  Expect_Line(2, 0, 50, 0, 60, 7);
  Expect_Line(3, 0, 60, 0, 160, 7);
  Expect_Line(4, 0, 160, 0, 300, 7);

  ASSERT_EQ(
      0, Calc_Profile_Section_Values(&flat, rows.plates.data(), rows.holes.data(), 0, 0, nullptr));
  EXPECT_NEAR(flat.A, 280 * 7, 1e-6);
  // Strips 0..30 and 50..300: z_s = (30 * 15 + 250 * 175) / 280.
  const double zs = (30 * 15.0 + 250 * 175.0) / 280;
  EXPECT_NEAR(flat.z_s, zs, 1e-6);
  const double Iy = 7 * (30.0 * 30 * 30 + 250.0 * 250 * 250) / 12 + 7 * 30 * (15 - zs) * (15 - zs) +
                    7 * 250 * (175 - zs) * (175 - zs);
  EXPECT_NEAR(flat.I_y, Iy, 1e-6 * Iy);
  EXPECT_NEAR(flat.y_s, -3.5, 1e-9);
}

// Points take the line whose range holds their z, the one created last on a
// shared node; a point in the hole, or with a flag the flat does not serve,
// gets none and fails the computation; a point that takes no part is left.
TEST_F(ProfileModelTest, StressPointsOfDividedFlat) {
  Profile_Record flat = Make_Profile(1, 300, 7, 0, 0, 0, 0);
  Profile_Record divider = Make_Profile(0, 0, 0, 0, 0, 0, 0);
  Plate_Rows rows;
  rows.Stiffen(0, divider, {60, 100});
  rows.Hole(0, 0, 20, 40);
  Section_Stress_Point points[5] = {Web_Point(1, 30), Web_Point(2, 100), Web_Point(3, 160),
                                    Web_Point(4, 300), Web_Point(-1, 35)};
  points[4].line_id = 9; // stale: cleared by the build
  ASSERT_EQ(
      0, Calc_Profile_Section_Values(&flat, rows.plates.data(), rows.holes.data(), 0, 5, points));
  const int32_t expected[5] = {1, 3, 4, 4, 0};
  for (int i = 0; i < 5; i++) EXPECT_EQ(expected[i], points[i].line_id) << i;

  struct Case {
    int32_t flags;
    double z;
  } failing[] = {{STRESS_POINT_WEB, 35}, {STRESS_POINT_WEB, 301}, {STRESS_POINT_TOP_FLANGE, 100}};
  for (const Case &c : failing) {
    Section_Stress_Point point = Web_Point(1, c.z);
    point.plate_flags = c.flags;
    EXPECT_EQ(
        1, Calc_Profile_Section_Values(&flat, rows.plates.data(), rows.holes.data(), 0, 1, &point))
        << c.z;
    EXPECT_EQ(0, point.line_id) << c.z;
  }
}

// A dividing stiffener at spacing 150 on the web of an I puts a web node at
// z = t_fo + 150; the web's roots stay at its two ends.
TEST_F(ProfileModelTest, WebStiffenerOfIProfileFromFlangeFace) {
  Profile_Record i = Make_Profile(4, 300, 7, 150, 10, 150, 10);
  i.rolled = 1;
  i.r_o = i.r_u = 15;
  Profile_Record divider = Make_Profile(0, 0, 0, 0, 0, 0, 0);
  Plate_Rows rows;
  rows.Stiffen(0, divider, {150});
  Build_Profile_Section_Model(&i, rows.plates.data(), rows.holes.data(), 0, 0, nullptr);
  EXPECT_EQ(7, Count_Nodes());
  ASSERT_EQ(6, Count_Lines());
  Expect_Line(5, 0, 5, 0, 160, 7);
  Expect_Line(6, 0, 160, 0, 295, 7);
  const DWQB_Line *upper = Find_DWQB_Line(5);
  const DWQB_Line *lower = Find_DWQB_Line(6);
  const double top_roots[4] = {1.5, 1.5, 0, 0}, bottom_roots[4] = {0, 0, 1.5, 1.5};
  for (int k = 0; k < 4; k++) {
    EXPECT_NEAR(upper->fillet[k], top_roots[k], 1e-12) << k;
    EXPECT_NEAR(lower->fillet[k], bottom_roots[k], 1e-12) << k;
  }
}

// Top flange 200 x 10 of an I with stiffeners at spacings 30 and 40 and a
// hole 10 wide in each of the three bays (at 15, 50, 85): both halves are
// walked from their edge (y = +-(100 - x)) to the web and keep the flange
// thickness on every piece.
TEST_F(ProfileModelTest, FlangeHalvesDividedAndPierced) {
  Profile_Record i = Make_Profile(4, 300, 7, 200, 10, 150, 12);
  Profile_Record divider = Make_Profile(0, 0, 0, 0, 0, 0, 0);
  Plate_Rows rows;
  rows.Stiffen(1, divider, {30, 40});
  rows.Hole(1, 0, 10, 15);
  rows.Hole(1, 1, 10, 50);
  rows.Hole(1, 2, 10, 85);
  Build_Profile_Section_Model(&i, rows.plates.data(), rows.holes.data(), 0, 0, nullptr);
  const double pieces[6][2] = {{100, 90}, {80, 70}, {70, 55}, {45, 30}, {30, 20}, {10, 0}};
  ASSERT_EQ(12 + 2 + 1, Count_Lines());
  for (int k = 0; k < 6; k++) {
    Expect_Line(1 + k, pieces[k][0], 5, pieces[k][1], 5, 10);
    Expect_Line(7 + k, -pieces[k][0], 5, -pieces[k][1], 5, 10);
  }
  Expect_Line(13, 75, 294, 0, 294, 12);
  Expect_Line(15, 0, 5, 0, 294, 7);
  ASSERT_EQ(0,
            Calc_Profile_Section_Values(&i, rows.plates.data(), rows.holes.data(), 0, 0, nullptr));
  const double gross = 200 * 10 + 150 * 12 + 278 * 7;
  EXPECT_NEAR(i.A, gross - 2 * 3 * 10 * 10, 0.001 * gross);
  EXPECT_NEAR(i.y_s, -100, 1e-6);
}

// Flat-bar stiffeners (80 x 8) on the web of an I at z = 10 + 140: the side
// word decides the lines hung on the one web node, ending at
// y = +-(t_w / 2 + 80); side word 3 divides the web without any.
TEST_F(ProfileModelTest, WebSideWordOfStiffeners) {
  Profile_Record bar = Make_Profile(1, 80, 8, 0, 0, 0, 0);
  struct Case {
    int32_t side;
    std::vector<double> ends;
  } cases[] = {{0, {83.5}}, {1, {-83.5}}, {2, {83.5, -83.5}}, {3, {}}};
  for (const Case &c : cases) {
    Profile_Record i = Make_Profile(4, 300, 7, 150, 10, 150, 10);
    Plate_Rows rows;
    rows.Stiffen(0, bar, {140});
    rows.plates[0].side = c.side;
    Build_Profile_Section_Model(&i, rows.plates.data(), rows.holes.data(), 0, 0, nullptr);
    const int32_t web_node = 7;
    ASSERT_NE(nullptr, Model_Node(web_node));
    EXPECT_NEAR(Model_Node(web_node)->z, 15.0, 1e-12);
    ASSERT_EQ(4 + 2 + (int)c.ends.size(), Count_Lines()) << c.side;
    // Lines 1-4 flanges, 5 the upper web piece, then the stiffeners, the
    // lower web piece last.
    for (size_t k = 0; k < c.ends.size(); k++)
      Expect_Line(6 + (int32_t)k, 0, 150, c.ends[k], 150, 8);
    Expect_Line(6 + (int32_t)c.ends.size(), 0, 150, 0, 295, 7);
  }
}

struct Stiffener_Node {
  double y, z;
};

// Rolled stiffener profile with root radius r_o, foot radius r_u and toe r_2o.
Profile_Record Stiffener_Profile(int32_t type, double h, double t_w, double b, double t_f,
                                 double b_fu = 0) {
  Profile_Record p = Make_Profile(type, h, t_w, b, t_f, b_fu, 0);
  p.rolled = 1;
  p.r_o = 9, p.r_u = 4, p.r_2o = 2;
  return p;
}

// Plate and stiffener nodes in the order they are made, by hand from the
// shapes: the far plate lies s/2 + h - t_f/2 from the carrying plate's
// mid-line, towards +y on a flat (d = -1), below a top flange (d = +1),
// above a bottom flange (d = -1). On a flange the walk runs from the edge
// to the web, so a trough's later node P2 lies nearer the web.
TEST_F(ProfileModelTest, StiffenerShapes) {
  // Trapezoids: T = t_w / cos(alpha), run a, half width w at the plate.
  const double T1 = 6 * sqrt(1.25), a1 = (100 + 3.5 - 3) * 0.5, w1 = (200 + 3.5 - T1) / 2;
  const double T2 = 4 * sqrt(1.0625), a2 = (40 + 5 - 2) * 0.25, w2 = (50 + 10 * 0.25 - T2) / 2;
  struct Case {
    const char *name;
    Profile_Record stiffener;
    int plate; // 0 a flat 300 x 7 at z = 150; 1, 2 the flanges of an I at x = 40 (y = 35)
    std::vector<Stiffener_Node> nodes;
  } cases[] = {
      {"flat bar on flat", Stiffener_Profile(1, 60, 6, 0, 0), 0, {{0, 150}, {63.5, 150}}},
      {"flat bar under flange", Stiffener_Profile(1, 60, 6, 0, 0), 1, {{35, 5}, {35, 70}}},
      {"angle on flat", Stiffener_Profile(3, 50, 5, 40, 5), 0, {{0, 150}, {51, 150}, {51, 187.5}}},
      {"angle on bottom flange",
       Stiffener_Profile(3, 50, 5, 40, 5),
       2,
       {{35, 295}, {35, 242.5}, {-2.5, 242.5}}},
      {"T under flange",
       Stiffener_Profile(11, 60, 6, 50, 8),
       1,
       {{35, 5}, {35, 66}, {10, 66}, {60, 66}}},
      {"T on flat",
       Stiffener_Profile(11, 60, 6, 50, 8),
       0,
       {{0, 150}, {59.5, 150}, {59.5, 175}, {59.5, 125}}},
      {"channel on flat",
       Stiffener_Profile(6, 100, 6, 50, 8.5),
       0,
       {{0, 104.25}, {0, 195.75}, {49.25, 195.75}, {49.25, 104.25}}},
      {"channel under flange",
       Stiffener_Profile(6, 50, 5, 30, 6),
       1,
       {{57, 5}, {13, 5}, {13, 37}, {57, 37}}},
      {"trapezoid on flat",
       Stiffener_Profile(17, 100, 6, 100, 6, 200),
       0,
       {{0, 150 - w1}, {0, 150 + w1}, {100.5, 150 + w1 - a1}, {100.5, 150 - w1 + a1}}},
      {"trapezoid under flange",
       Stiffener_Profile(17, 40, 4, 30, 4, 50),
       1,
       {{35 + w2, 5}, {35 - w2, 5}, {35 - w2 + a2, 48}, {35 + w2 - a2, 48}}},
  };
  for (const Case &c : cases) {
    Profile_Record base = c.plate == 0 ? Make_Profile(1, 300, 7, 0, 0, 0, 0)
                                       : Make_Profile(4, 300, 7, 150, 10, 150, 10);
    Plate_Rows rows;
    rows.Stiffen(c.plate, c.stiffener, {c.plate == 0 ? 150.0 : 40.0});
    Build_Profile_Section_Model(&base, rows.plates.data(), rows.holes.data(), 0, 0, nullptr);
    const int32_t first = c.plate == 0 ? 3 : 7;
    for (size_t k = 0; k < c.nodes.size(); k++) {
      const DWQB_Node *n = Model_Node(first + (int32_t)k);
      ASSERT_NE(nullptr, n) << c.name << " " << k;
      EXPECT_NEAR(n->y * 10, c.nodes[k].y, 1e-9) << c.name << " " << k;
      EXPECT_NEAR(n->z * 10, c.nodes[k].z, 1e-9) << c.name << " " << k;
    }
  }
}

// A channel 100 x 50 (t_f 8.5) on a flat: legs of t_f from the plate nodes,
// the web of t_w between the corners; the root radius at both corners on
// side B (towards +y with d = -1).
TEST_F(ProfileModelTest, ChannelStiffenerLinesAndRoots) {
  Profile_Record flat = Make_Profile(1, 300, 7, 0, 0, 0, 0);
  Plate_Rows rows;
  rows.Stiffen(0, Stiffener_Profile(6, 100, 6, 50, 8.5), {100});
  Build_Profile_Section_Model(&flat, rows.plates.data(), rows.holes.data(), 0, 0, nullptr);
  ASSERT_EQ(6, Count_Lines());
  Expect_Line(1, 0, 0, 0, 54.25, 7);
  Expect_Line(2, 0, 54.25, 0, 145.75, 7);
  Expect_Line(3, 0, 145.75, 49.25, 145.75, 8.5);
  Expect_Line(4, 49.25, 145.75, 49.25, 54.25, 6);
  Expect_Line(5, 49.25, 54.25, 0, 54.25, 8.5);
  Expect_Line(6, 0, 145.75, 0, 300, 7);
  const double roots[3][4] = {{0, 0, 0, 0.9}, {0, 0.9, 0, 0.9}, {0, 0.9, 0, 0}};
  for (int l = 0; l < 3; l++)
    for (int k = 0; k < 4; k++) EXPECT_NEAR(Find_DWQB_Line(3 + l)->fillet[k], roots[l][k], 1e-12);
}

// Roots of the stiffener lines (cm, start A, start B, end A, end B) from
// r1 = r_o = 9, r2 = r_u = 4, r3 = r_2o = 2 of a rolled stiffener, or
// r1 = a_o * sqrt(2) of a welded one; the side follows d and the orientation.
TEST_F(ProfileModelTest, StiffenerRoots) {
  Profile_Record welded = Stiffener_Profile(3, 50, 5, 40, 5);
  welded.rolled = 0;
  welded.a_o = 5, welded.a_u = 3;
  const double w1 = 0.5 * sqrt(2.0);
  struct Case {
    const char *name;
    Profile_Record stiffener;
    int plate;     // 0 flat, 2 bottom flange of an I
    int32_t first; // id of the first stiffener line
    std::vector<std::vector<double>> roots;
  } cases[] = {
      {"angle on flat, side A",
       Stiffener_Profile(3, 50, 5, 40, 5),
       0,
       2,
       {{0, 0, 0.9, 0}, {0.9, 0, 0.2, 0}}},
      {"angle on bottom flange, side B",
       Stiffener_Profile(3, 50, 5, 40, 5),
       2,
       2,
       {{0, 0, 0, 0.9}, {0, 0.9, 0, 0.2}}},
      {"welded angle", welded, 0, 2, {{0, 0, w1, 0}, {w1, 0, 0, 0}}},
      {"T on flat",
       Stiffener_Profile(11, 60, 6, 50, 8),
       0,
       2,
       {{0, 0, 0.9, 0.9}, {0, 0.2, 0, 0.9}, {0.2, 0, 0.9, 0}}},
      {"trapezoid on flat",
       Stiffener_Profile(17, 100, 6, 100, 6, 200),
       0,
       3,
       {{0, 0, 0, 0}, {0.4, 0, 0, 0}, {0, 0, 0, 0}}},
      {"trapezoid on bottom flange",
       Stiffener_Profile(17, 40, 4, 30, 4, 50),
       2,
       3,
       {{0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}},
      {"channel on bottom flange, side A",
       Stiffener_Profile(6, 50, 5, 30, 6),
       2,
       3,
       {{0, 0, 0.9, 0}, {0.9, 0, 0.9, 0}, {0.9, 0, 0, 0}}},
  };
  for (const Case &c : cases) {
    Profile_Record base = c.plate == 0 ? Make_Profile(1, 300, 7, 0, 0, 0, 0)
                                       : Make_Profile(4, 300, 7, 150, 10, 150, 10);
    Plate_Rows rows;
    rows.Stiffen(c.plate, c.stiffener, {c.plate == 0 ? 150.0 : 40.0});
    Build_Profile_Section_Model(&base, rows.plates.data(), rows.holes.data(), 0, 0, nullptr);
    // On the I the two lines of the top flange come first.
    const int32_t first = c.first + (c.plate == 0 ? 0 : 2);
    for (size_t l = 0; l < c.roots.size(); l++) {
      const DWQB_Line *line = Find_DWQB_Line(first + (int32_t)l);
      ASSERT_NE(nullptr, line) << c.name << " " << l;
      for (int k = 0; k < 4; k++)
        EXPECT_NEAR(c.roots[l][k], line->fillet[k], 1e-12) << c.name << " " << l << " " << k;
    }
  }

  // Nothing is added for a negative counter or attachment, or without a
  // profile; the caller's thickness and roots are cleared once it runs.
  Profile_Record bar = Stiffener_Profile(1, 60, 6, 0, 0);
  DWQB_Line_Properties props = {{7, 7, 0, 0, 0, 1, 1, 1, 1}};
  Reset_DWQB_Model();
  int32_t node = 1, line = 1, negative = -1;
  Add_Stiffener_To_Section_Model(&props, &bar, &negative, 7, &line, 1, 0, 0, -1, 0);
  Add_Stiffener_To_Section_Model(&props, &bar, &node, 7, &negative, 1, 0, 0, -1, 0);
  Add_Stiffener_To_Section_Model(&props, &bar, &node, 7, &line, -1, 0, 0, -1, 0);
  Add_Stiffener_To_Section_Model(&props, nullptr, &node, 7, &line, 1, 0, 0, -1, 0);
  EXPECT_EQ(0, Count_Nodes());
  EXPECT_EQ(1, node);
  EXPECT_EQ(7.0, props.v[0]);
  Add_Stiffener_To_Section_Model(&props, &bar, &node, 7, &line, 1, 0, 0, -1, 0);
  EXPECT_EQ(2, node);
  EXPECT_EQ(2, line);
  for (int k : {0, 1, 5, 6, 7, 8}) EXPECT_EQ(0.0, props.v[k]) << k;
}

// Box girder 500 deep, flanges 300 and 200 wide (webs inclined): a hole in
// the right web at z = 250 lies on the web line y = 145 - 0.1 z; a flat bar
// on the top flange between the webs stands inside, 100 from the right
// web's inner face, with the flange's hole before it.
TEST_F(ProfileModelTest, BoxGirderWebHoleAndFlangeStiffener) {
  Profile_Record box = Make_Profile(16, 500, 10, 300, 20, 200, 20);
  Plate_Rows rows;
  rows.Hole(0, 0, 20, 250);
  rows.Stiffen(1, Make_Profile(1, 50, 8, 0, 0, 0, 0), {100});
  rows.Hole(1, 0, 20, 50);
  Build_Profile_Section_Model(&box, rows.plates.data(), rows.holes.data(), 0, 0, nullptr);
  // Top: hole edges at y = 110 and 90, stiffener node at y = 140 - 100.
  Expect_Line(1, 145, 10, 110, 10, 20);
  Expect_Line(2, 90, 10, 40, 10, 20);
  Expect_Line(3, 40, 10, 40, 10 + 10 + 50, 8);
  Expect_Line(4, 40, 10, -145, 10, 20);
  Expect_Line(5, 95, 490, -95, 490, 20);
  Expect_Line(6, 145, 10, 121, 240, 10);
  Expect_Line(7, 119, 260, 95, 490, 10);
  Expect_Line(8, -145, 10, -121, 240, 10);
  Expect_Line(9, -119, 260, -95, 490, 10);
  EXPECT_EQ(9, Count_Lines());
}

// A rectangular hollow section takes holes in every bay but no stiffener
// nodes: the divisions only make room for more holes.
TEST_F(ProfileModelTest, RectangleTakesHolesOfAllBays) {
  Profile_Record rhs = Make_Profile(8, 200, 8, 100, 8, 100, 8);
  Plate_Rows rows;
  rows.Stiffen(0, Make_Profile(1, 50, 8, 0, 0, 0, 0), {100});
  rows.Hole(0, 0, 10, 50);
  rows.Hole(0, 1, 10, 150);
  Build_Profile_Section_Model(&rhs, rows.plates.data(), rows.holes.data(), 0, 0, nullptr);
  EXPECT_EQ(2 + 3 + 3, Count_Lines());
  Expect_Line(3, 46, 4, 46, 45, 8);
  Expect_Line(4, 46, 55, 46, 145, 8);
  Expect_Line(5, 46, 155, 46, 196, 8);
  Expect_Line(6, -46, 4, -46, 45, 8);
}

// Counts outside 0..199 stiffeners or 0..49 points build nothing, so the
// computation fails before any array is read past its end.
TEST_F(ProfileModelTest, CountsBeyondTheArraysBuildNothing) {
  Profile_Record divider = Make_Profile(0, 0, 0, 0, 0, 0, 0);
  Plate_Rows rows;
  for (int k = 0; k < 200; k++) rows.plates[0].spacings[k] = 10;
  rows.plates[0].stiffener = divider;
  std::vector<Section_Stress_Point> points(50);
  for (int k = 0; k < 50; k++) points[k] = Web_Point(k, 10.0 * k);

  Profile_Record flat = Make_Profile(1, 2000, 10, 0, 0, 0, 0);
  rows.plates[0].count = 199;
  EXPECT_EQ(0, Calc_Profile_Section_Values(&flat, rows.plates.data(), rows.holes.data(), 0, 49,
                                           points.data()));
  EXPECT_EQ(2 + 199, Count_Nodes());
  EXPECT_EQ(200, Count_Lines());
  EXPECT_EQ(1, points[0].line_id);
  EXPECT_EQ(49, points[48].line_id);

  struct Case {
    int plate;
    int32_t stiffeners, point_count;
  } cases[] = {{0, 200, 0}, {2, 200, 0}, {1, -1, 0}, {0, 0, 50}, {0, 0, -1}};
  for (const Case &c : cases) {
    for (Plate_Stiffening &p : rows.plates) p.count = 0;
    rows.plates[c.plate].count = c.stiffeners;
    Profile_Record profiles[2] = {flat, Make_Profile(4, 300, 7, 150, 10, 150, 10)};
    for (Profile_Record &p : profiles) {
      EXPECT_NE(0, Calc_Profile_Section_Values(&p, rows.plates.data(), rows.holes.data(), 0,
                                               c.point_count, points.data()))
          << c.plate << " " << c.stiffeners << " " << c.point_count;
      EXPECT_EQ(0, Count_Nodes());
      EXPECT_EQ(0.0, p.A);
    }
  }
}

// Which line serves a point, per base type: the web ranges begin at the
// flange faces, a flange's y = 0 falls to the left half made last, the
// mirrored angle's leg lies on the other side, boxes serve none.
TEST_F(ProfileModelTest, StressPointRangesOfBaseTypes) {
  struct Case {
    const char *name;
    Profile_Record profile;
    int32_t mode;
    int32_t flags;
    double y, z;
    int32_t line;
  } cases[] = {
      {"I web at the flange face", Make_Profile(4, 300, 7, 150, 10, 150, 12), 0, 0x80, 0, 10, 5},
      {"I web inside the flange", Make_Profile(4, 300, 7, 150, 10, 150, 12), 0, 0x80, 0, 9, 0},
      {"I web at the bottom face", Make_Profile(4, 300, 7, 150, 10, 150, 12), 0, 0x80, 0, 288, 5},
      {"I web below it", Make_Profile(4, 300, 7, 150, 10, 150, 12), 0, 0x80, 0, 289, 0},
      {"I top flange tip", Make_Profile(4, 300, 7, 150, 10, 150, 12), 0, 0x20, 75, 5, 1},
      {"I top flange middle", Make_Profile(4, 300, 7, 150, 10, 150, 12), 0, 0x20, 0, 5, 2},
      {"I bottom flange left", Make_Profile(4, 300, 7, 150, 10, 150, 12), 0, 0x40, -75, 294, 4},
      {"I beyond the flange", Make_Profile(4, 300, 7, 150, 10, 150, 12), 0, 0x20, 76, 5, 0},
      {"T web", Make_Profile(11, 200, 8, 150, 12, 0, 0), 0, 0x80, 0, 200, 3},
      {"T flange middle", Make_Profile(11, 200, 8, 150, 12, 0, 0), 0, 0x20, 0, 6, 2},
      {"T has no bottom flange", Make_Profile(11, 200, 8, 150, 12, 0, 0), 0, 0x40, 0, 6, 0},
      {"angle leg", Make_Profile(3, 100, 10, 80, 8, 0, 0), 0, 0x80, 35, 96, 2},
      {"angle horizontal leg", Make_Profile(3, 100, 10, 80, 8, 0, 0), 0, 0x40, -40, 96, 1},
      {"mirrored angle leg", Make_Profile(3, 100, 10, 80, 8, 0, 0), 1, 0x40, 40, 96, 1},
      {"mirrored angle, old side", Make_Profile(3, 100, 10, 80, 8, 0, 0), 1, 0x40, -40, 96, 0},
      {"channel web", Make_Profile(6, 200, 6, 75, 9, 0, 0), 0, 0x80, 34.5, 191, 3},
      {"channel bottom flange", Make_Profile(6, 200, 6, 75, 9, 0, 0), 0, 0x40, -37.5, 195.5, 2},
      {"rectangle right web", Make_Profile(8, 200, 8, 100, 8, 100, 8), 0, 0x80, 46, 100, 3},
      {"rectangle top", Make_Profile(8, 200, 8, 100, 8, 100, 8), 0, 0x20, 0, 4, 1},
      {"Z bottom flange", Make_Profile(14, 200, 6, 70, 8, 70, 8), 0, 0x40, -10, 196, 2},
      {"Z top flange", Make_Profile(14, 200, 6, 70, 8, 70, 8), 0, 0x20, -10, 4, 0},
      {"box", Make_Profile(16, 500, 10, 300, 20, 300, 20), 0, 0x80, 145, 250, 0},
      {"tube ring", Make_Profile(9, 100, 10, 0, 0, 0, 0), 0, 0x80, 0, 45, 1},
  };
  for (const Case &c : cases) {
    Section_Stress_Point point = {};
    point.number = 1;
    point.plate_flags = c.flags;
    point.y = c.y, point.z = c.z;
    Build_Profile_Section_Model(&c.profile, nullptr, nullptr, c.mode, 1, &point);
    EXPECT_EQ(c.line, point.line_id) << c.name;
  }
}

} // namespace
