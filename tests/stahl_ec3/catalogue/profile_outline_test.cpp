// Outlines of catalogue profiles: the line models of every shape letter,
// tapered flanges and stems, the four-arc ellipse and the section values of
// outlines built into the thin-walled model.
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "orvantextr/dwqb.h"
#include "stahl_ec3/catalogue/profile_outline.h"

namespace {

const double PI = 3.14159265358979323846;

// Catalogue value numbers read by the outlines.
enum { H = 0, B = 1, TW = 2, TF = 3, R1 = 26, R2 = 27, R3 = 28, SF = 37, SW = 38 };

// Builds a node from (value number, value) pairs. A number that is not listed stays 0, so a case
// without SF and SW has parallel faces and one without R2 has sharp toes. A number listed twice
// keeps the later value. The index is not checked against the size of values, so pass the
// enumerators above.
Catalogue_Profile_Node Make_Node(char shape, std::initializer_list<std::pair<int, float>> values,
                                 int attribute = 0) {
  Catalogue_Profile_Node node;
  // Clears the whole struct first, because the tests rely on unlisted values being 0 and not stack
  // contents.
  memset(&node, 0, sizeof(node));
  node.shape = shape;
  node.attribute = attribute;
  for (const auto &v : values) node.values[v.first] = v.second;
  return node;
}

// Owns one outline for the length of a test.
struct Outline_Holder {
  // Null when no outline was built, so tests check it before reading through it. Node and line
  // pointers taken from it must not be used after the holder leaves its scope.
  Catalogue_Profile_Outline *o;
  explicit Outline_Holder(const Catalogue_Profile_Node *node)
      : o(Build_Catalogue_Profile_Outline(node)) {}
  ~Outline_Holder() { Free_Catalogue_Profile_Outline(o); }
};

// In the tables below, kind equals the number of lines that meet at the node: 1 at a free tip, 2
// at a corner or where two arcs join, 3 where a web or stem meets a flange. Coordinates are in cm,
// y to the right and z downwards.
struct Expected_Node {
  int kind;
  double y, z;
};

// Start and end are zero-based node indices. Side 1 faces +z on a line running towards +y, and -y
// on a line running towards +z. The same inner fillet therefore moves from radius 1 to radius 2
// when a line is drawn the other way, as on the two halves of the IPE top flange. A sagitta of 0
// means a straight line.
struct Expected_Line {
  int start, end;
  double t_start, t_end;
  double r1_start, r1_end, r2_start, r2_end;
  double sagitta;
};

// One row of the shape table. The tolerance covers node coordinates and sagittas; thicknesses and
// radii are held to 1e-6 whatever the row says.
struct Shape_Case {
  const char *what;
  Catalogue_Profile_Node node;
  std::vector<Expected_Node> nodes;
  std::vector<Expected_Line> lines;
  double tol;
};

class ProfileOutlineShapes : public ::testing::Test {};

// Every shape with parallel faces, checked node by node and line by line
// against the dimensions. Wall thicknesses that a shape must not read are
// given odd values so that a wrong field shows.
TEST_F(ProfileOutlineShapes, OutlinesFollowTheDimensions) {
  // Used by the IPE row. The catalogue values are floats, and 1.2f differs from the double 1.2 by
  // about 5e-8, so the comparisons need a tolerance even for copied dimensions.
  const double r1 = 1.2, r2 = 0.3;
  // Expected nodes lie on wall centre lines. For the IPE the flanges are at 0.85 / 2 = 0.425 and
  // 20 - 0.425 = 19.575, with the web at 10 / 2 = 5. The channel web is at 7.5 - 0.85 / 2 = 7.075.
  // The value 3 marks a thickness that must not be read: the angle, hollow section and circle take
  // TW, the ellipse takes TF, and the flat takes its thickness from H. The circle is two half
  // arcs, so each sagitta equals the centre line radius 4.5.
  std::vector<Shape_Case> cases = {
      {"IPE 200 with toe radius",
       Make_Node('D', {{H, 20}, {B, 10}, {TW, 0.56f}, {TF, 0.85f}, {R1, 1.2f}, {R2, 0.3f}}),
       {{1, 10, 0.425},
        {3, 5, 0.425},
        {1, 0, 0.425},
        {1, 10, 19.575},
        {3, 5, 19.575},
        {1, 0, 19.575}},
       {{0, 1, 0.85, 0.85, 0, 0, r2, r1, 0},
        {2, 1, 0.85, 0.85, r2, r1, 0, 0, 0},
        {1, 4, 0.56, 0.56, r1, r1, r1, r1, 0},
        {3, 4, 0.85, 0.85, r2, r1, 0, 0, 0},
        {5, 4, 0.85, 0.85, 0, 0, r2, r1, 0}},
       1e-6},
      {"channel, web on the right",
       Make_Node('U', {{H, 20}, {B, 7.5f}, {TW, 0.85f}, {TF, 1.15f}, {R1, 1.15f}, {R2, 0.6f}}),
       {{1, 0, 0.575}, {2, 7.075, 0.575}, {2, 7.075, 19.425}, {1, 0, 19.425}},
       {{0, 1, 1.15, 1.15, 0.6, 1.15, 0, 0, 0},
        {1, 2, 0.85, 0.85, 1.15, 1.15, 0, 0, 0},
        {2, 3, 1.15, 1.15, 1.15, 0.6, 0, 0, 0}},
       1e-6},
      {"T section, stem to the bottom",
       Make_Node('T',
                 {{H, 10}, {B, 10}, {TW, 1.2f}, {TF, 1.1f}, {R1, 1.1f}, {R2, 0.55f}, {R3, 0.3f}}),
       {{1, 10, 0.55}, {3, 5, 0.55}, {1, 0, 0.55}, {1, 5, 10}},
       {{0, 1, 1.1, 1.1, 0, 0, 0.55, 1.1, 0},
        {2, 1, 1.1, 1.1, 0.55, 1.1, 0, 0, 0},
        {1, 3, 1.2, 1.2, 1.1, 0.3, 1.1, 0.3, 0}},
       1e-6},
      {"unequal angle, plain outer side",
       Make_Node('L', {{H, 15}, {B, 10}, {TW, 1}, {TF, 3}, {R1, 1.1f}, {R2, 0.55f}, {R3, 0.4f}}),
       {{1, 9.5, 0}, {2, 9.5, 14.5}, {1, 0, 14.5}},
       {{0, 1, 1, 1, 0.55, 1.1, 0, 0, 0}, {1, 2, 1, 1, 1.1, 0.55, 0, 0, 0}},
       1e-6},
      {"unequal angle, attribute 60 rounds the outer side",
       Make_Node('L', {{H, 15}, {B, 10}, {TW, 1}, {TF, 3}, {R1, 1.1f}, {R2, 0.55f}, {R3, 0.4f}},
                 60),
       {{1, 9.5, 0}, {2, 9.5, 14.5}, {1, 0, 14.5}},
       {{0, 1, 1, 1, 0.55, 1.1, 0.55, 0.4, 0}, {1, 2, 1, 1, 1.1, 0.55, 0.4, 0.55, 0}},
       1e-6},
      {"rectangular hollow section, r2 inside and r1 outside",
       Make_Node('R', {{H, 20}, {B, 10}, {TW, 0.8f}, {TF, 3}, {R1, 1.2f}, {R2, 0.8f}}),
       {{2, 9.6, 0.4}, {2, 0.4, 0.4}, {2, 9.6, 19.6}, {2, 0.4, 19.6}},
       {{1, 0, 0.8, 0.8, 0.8, 0.8, 1.2, 1.2, 0},
        {0, 2, 0.8, 0.8, 0.8, 0.8, 1.2, 1.2, 0},
        {1, 3, 0.8, 0.8, 1.2, 1.2, 0.8, 0.8, 0},
        {3, 2, 0.8, 0.8, 1.2, 1.2, 0.8, 0.8, 0}},
       1e-6},
      {"circle of diameter 10 and wall 1",
       Make_Node('K', {{H, 10}, {B, 10}, {TW, 1}, {TF, 3}}),
       {{2, 9.5, 5}, {2, 0.5, 5}},
       {{0, 1, 1, 1, 0, 0, 0, 0, -4.5}, {1, 0, 1, 1, 0, 0, 0, 0, -4.5}},
       1e-6},
      {"Z section, b the overall width",
       Make_Node('Z', {{H, 16}, {B, 13}, {TW, 0.75f}, {TF, 1.1f}, {R1, 0.9f}, {R2, 0.45f}}),
       {{1, 13, 0.55}, {2, 6.5, 0.55}, {2, 6.5, 15.45}, {1, 0, 15.45}},
       {{0, 1, 1.1, 1.1, 0, 0, 0.45, 0.9, 0},
        {1, 2, 0.75, 0.75, 0, 0.9, 0.9, 0, 0},
        {2, 3, 1.1, 1.1, 0.9, 0.45, 0, 0, 0}},
       1e-6},
      {"flat 100 x 10 mm",
       Make_Node('F', {{H, 1}, {B, 10}, {TW, 3}, {TF, 3}}),
       {{1, 0, 0.5}, {1, 10, 0.5}},
       {{0, 1, 1, 1, 0, 0, 0, 0, 0}},
       1e-6},
      {"ellipse 150 x 75 x 5 mm",
       Make_Node('E', {{H, 15}, {B, 7.5f}, {TW, 3}, {TF, 0.5f}}),
       {{2, 3.75 + 1.788, 7.5 + 6.233},
        {2, 3.75 - 1.788, 7.5 + 6.233},
        {2, 3.75 - 1.788, 7.5 - 6.233},
        {2, 3.75 + 1.788, 7.5 - 6.233}},
       {{0, 1, 0.5, 0.5, 0, 0, 0, 0, -1.017},
        {1, 2, 0.5, 0.5, 0, 0, 0, 0, -1.712},
        {2, 3, 0.5, 0.5, 0, 0, 0, 0, -1.017},
        {3, 0, 0.5, 0.5, 0, 0, 0, 0, -1.712}},
       1e-3},
  };
  for (const Shape_Case &c : cases) {
    SCOPED_TRACE(c.what);
    Outline_Holder h(&c.node);
    // A fatal check, since the lines below read through the pointer.
    ASSERT_NE(h.o, nullptr);
    // Both counts are fatal checks because the loops index the outline by the size of the expected
    // lists. A mismatch ends the whole test, so the remaining rows are not run.
    ASSERT_EQ(h.o->node_count, (int)c.nodes.size());
    ASSERT_EQ(h.o->line_count, (int)c.lines.size());
    const double tol = c.tol;
    for (size_t i = 0; i < c.nodes.size(); i++) {
      SCOPED_TRACE(testing::Message() << "node " << i);
      const Outline_Node *n = h.o->nodes[i];
      EXPECT_EQ(n->kind, c.nodes[i].kind);
      EXPECT_NEAR(n->y, c.nodes[i].y, tol);
      EXPECT_NEAR(n->z, c.nodes[i].z, tol);
    }
    for (size_t i = 0; i < c.lines.size(); i++) {
      SCOPED_TRACE(testing::Message() << "line " << i);
      const Outline_Line *l = h.o->lines[i];
      const Expected_Line &e = c.lines[i];
      EXPECT_EQ(l->start, e.start);
      EXPECT_EQ(l->end, e.end);
      EXPECT_NEAR(l->t_start, e.t_start, 1e-6);
      EXPECT_NEAR(l->t_end, e.t_end, 1e-6);
      // Compared exactly: no row sets a slope, and a slope of 0 must give an angle of exactly 0,
      // not a rounding remainder.
      EXPECT_EQ(l->taper_1, 0.0);
      EXPECT_EQ(l->taper_2, 0.0);
      EXPECT_NEAR(l->radius_1_start, e.r1_start, 1e-6);
      EXPECT_NEAR(l->radius_1_end, e.r1_end, 1e-6);
      EXPECT_NEAR(l->radius_2_start, e.r2_start, 1e-6);
      EXPECT_NEAR(l->radius_2_end, e.r2_end, 1e-6);
      // Uses the row's tolerance because the ellipse sagittas are written to three decimals, as
      // its coordinates are.
      EXPECT_NEAR(l->sagitta, e.sagitta, tol);
    }
  }
}

// The dimensions are all positive, so the letter alone decides the result. The lower-case d shows
// that letters are case-sensitive, and the zero character is what a cleared node holds.
TEST_F(ProfileOutlineShapes, NoOutlineForRoundBarsUnknownLettersOrNoNode) {
  EXPECT_EQ(Build_Catalogue_Profile_Outline(nullptr), nullptr);
  for (char shape : {'O', 'X', 'd', '\0'}) {
    Catalogue_Profile_Node node = Make_Node(shape, {{H, 10}, {B, 10}, {TW, 1}, {TF, 1}});
    // The letter is printed as a number so that the zero character stays readable in a failure
    // message.
    EXPECT_EQ(Build_Catalogue_Profile_Outline(&node), nullptr) << "shape " << (int)shape;
  }
}

// Runs one set of negative radii through the letters whose lines carry fillets. A radius passed on
// with its sign would show on the line that uses it.
TEST_F(ProfileOutlineShapes, NegativeRadiiCountAsZero) {
  Catalogue_Profile_Node node = Make_Node(
      'D', {{H, 20}, {B, 10}, {TW, 0.56f}, {TF, 0.85f}, {R1, -1.2f}, {R2, -0.3f}, {R3, -1}});
  for (char shape : {'D', 'T', 'U', 'L', 'R', 'Z'}) {
    node.shape = shape;
    // Attribute 60 makes the angle read R3 for its outer corner as well; without it the negative
    // R3 would not be tested on this shape.
    node.attribute = shape == 'L' ? 60 : 0;
    Outline_Holder h(&node);
    ASSERT_NE(h.o, nullptr);
    for (int i = 0; i < h.o->line_count; i++) {
      const Outline_Line *l = h.o->lines[i];
      EXPECT_EQ(l->radius_1_start, 0.0) << shape << " line " << i;
      EXPECT_EQ(l->radius_1_end, 0.0) << shape << " line " << i;
      EXPECT_EQ(l->radius_2_start, 0.0) << shape << " line " << i;
      EXPECT_EQ(l->radius_2_end, 0.0) << shape << " line " << i;
    }
  }
}

// ------------------------------------------------------------------ tapers

class ProfileOutlineTaper : public ::testing::Test {};

// I 200 with a flange slope of 14 %: the centre line of each outstand is
// inclined by half the slope angle and the flange has its nominal thickness
// half-way along the outstand.
TEST_F(ProfileOutlineTaper, SlopedFlangeIHasNominalThicknessHalfWay) {
  Catalogue_Profile_Node node = Make_Node(
      'D', {{H, 20}, {B, 9}, {TW, 0.75f}, {TF, 1.13f}, {R1, 0.75f}, {R2, 0.45f}, {SF, 14}});
  Outline_Holder h(&node);
  ASSERT_NE(h.o, nullptr);
  // SF is in percent, so 14 is a gradient of 0.14. The outer face stays level and the inner face
  // has the full slope, which leaves half the angle for the centre line.
  const double theta = atan(0.14) / 2;
  const double theta_deg = theta * 180 / PI;
  EXPECT_NEAR(theta_deg, 3.98, 0.005);
  const Outline_Node *const *n = h.o->nodes;
  const double z_tip = n[0]->z, z_root = n[1]->z;
  // The outer face is at z = 0, so the vertical thickness at a point is twice its z. The sum of
  // both z values is then the thickness at mid-length. Here z_tip is about 0.408 and z_root about
  // 0.722, which add up to 1.13.
  EXPECT_NEAR(z_tip + z_root, 1.13, 1e-6); // nominal t_f at the middle of the outstand
  EXPECT_NEAR(z_root - z_tip, tan(theta) * 4.5, 1e-6);
  EXPECT_NEAR(n[2]->z, z_tip, 1e-12);
  EXPECT_NEAR(n[3]->z, 20 - z_tip, 1e-6);
  EXPECT_NEAR(n[4]->z, 20 - z_root, 1e-6);
  EXPECT_NEAR(n[5]->z, 20 - z_tip, 1e-6);
  // The flange lines all run from tip to root. Going from the right outstand to the left one, or
  // from the top flange to the bottom one, mirrors the line and turns the sign. The web in the
  // middle has no taper.
  const double signs[5] = {1, -1, 0, -1, 1};
  for (int i = 0; i < 5; i++) {
    const Outline_Line *l = h.o->lines[i];
    SCOPED_TRACE(testing::Message() << "line " << i);
    EXPECT_NEAR(l->taper_1, signs[i] * theta_deg, 1e-9);
    EXPECT_EQ(l->taper_2, 0.0);
    if (i == 2) {
      EXPECT_NEAR(l->t_start, 0.75, 1e-6);
      EXPECT_NEAR(l->t_end, 0.75, 1e-6);
      continue;
    }
    // Thickness is measured square to the inclined centre line, hence the division by the cosine.
    // The tip gets about 0.819 and the root about 1.447.
    EXPECT_NEAR(l->t_start, 2 * z_tip / cos(theta), 1e-9);
    EXPECT_NEAR(l->t_end, 2 * z_root / cos(theta), 1e-9);
    EXPECT_LT(l->t_start, 1.13);
    EXPECT_GT(l->t_end, 1.13);
  }
}

// Channels carry their nominal flange thickness at b/2 from the tip, except
// for the catalogue's attribute 16, and 15 and 54 when h > 300, where it
// lies half-way along the outstand.
TEST_F(ProfileOutlineTaper, ChannelNominalThicknessPosition) {
  // L runs from the flange tip to the web centre line: 7.5 - 0.425 = 7.075.
  const double b = 7.5, tw = 0.85, tf = 1.15, L = b - tw / 2;
  // Attributes 15 and 54 are tried on both sides of the height limit, while 0 and 16 are tried at
  // both heights to show that height does not affect them. Measured from the tip, b/2 is 3.75 /
  // 7.075 = 0.530 of L, near enough to 0.5 that the two rules differ by less than 0.01 in z.
  struct {
    int attribute;
    float h;
    double fraction; // from the tip, of L
  } cases[] = {{0, 20, (b / 2) / L}, {16, 20, 0.5},        {15, 20, (b / 2) / L},
               {15, 301, 0.5},       {54, 301, 0.5},       {54, 20, (b / 2) / L},
               {16, 301, 0.5},       {0, 301, (b / 2) / L}};
  const double theta = atan(0.08) / 2;
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << "attribute " << c.attribute << " h " << c.h);
    Catalogue_Profile_Node node = Make_Node(
        'U', {{H, c.h}, {B, 7.5f}, {TW, 0.85f}, {TF, 1.15f}, {R1, 1.15f}, {R2, 0.6f}, {SF, 8}},
        c.attribute);
    Outline_Holder o(&node);
    ASSERT_NE(o.o, nullptr);
    const Outline_Node *const *n = o.o->nodes;
    const double z_tip = n[0]->z, z_root = n[1]->z;
    EXPECT_NEAR(n[1]->y - n[0]->y, L, 1e-6);
    EXPECT_NEAR(z_root - z_tip, tan(theta) * L, 1e-6);
    // Interpolates the centre line at the nominal point, where it must be at half the flange
    // thickness. The rise over L is about 0.2825, so z_tip is 0.575 - 0.530 * 0.2825 = 0.425 under
    // the b/2 rule and 0.434 under the half-way rule.
    EXPECT_NEAR(z_tip + c.fraction * (z_root - z_tip), tf / 2, 1e-6);
    EXPECT_NEAR(n[2]->z, c.h - z_root, 1e-5);
    EXPECT_NEAR(n[3]->z, c.h - z_tip, 1e-5);
    const Outline_Line *top = o.o->lines[0], *web = o.o->lines[1], *bottom = o.o->lines[2];
    EXPECT_NEAR(top->t_start, 2 * z_tip / cos(theta), 1e-9);
    EXPECT_NEAR(top->t_end, 2 * z_root / cos(theta), 1e-9);
    EXPECT_NEAR(top->taper_1, -theta * 180 / PI, 1e-9);
    EXPECT_EQ(top->taper_2, 0.0);
    EXPECT_NEAR(web->t_start, tw, 1e-6);
    EXPECT_EQ(web->taper_1, 0.0);
    // The bottom flange runs from the root to the tip.
    EXPECT_NEAR(bottom->t_start, top->t_end, 1e-12);
    // As the line ends at the tip, start and end thickness change places and the angle moves from
    // taper_1 to taper_2. The taper is thus held at the tip end of a flange line.
    EXPECT_NEAR(bottom->t_end, top->t_start, 1e-12);
    EXPECT_EQ(bottom->taper_1, 0.0);
    EXPECT_NEAR(bottom->taper_2, theta * 180 / PI, 1e-9);
  }
}

// T section with sloped flange and stem: the stem thickness changes by
// s_w % of its length on each face, t_w at its middle.
TEST_F(ProfileOutlineTaper, SlopedStemOfTSection) {
  Catalogue_Profile_Node node = Make_Node('T', {{H, 10},
                                                {B, 10},
                                                {TW, 1.1f},
                                                {TF, 1.1f},
                                                {R1, 1.1f},
                                                {R2, 0.55f},
                                                {R3, 0.3f},
                                                {SF, 2},
                                                {SW, 2}});
  Outline_Holder h(&node);
  ASSERT_NE(h.o, nullptr);
  const double theta = atan(0.02) / 2;
  const double z_root = h.o->nodes[1]->z;
  EXPECT_NEAR(z_root, 0.55 + 0.5 * tan(theta) * 5, 1e-6);
  EXPECT_NEAR(h.o->nodes[0]->z, 0.55 - 0.5 * tan(theta) * 5, 1e-6);
  EXPECT_NEAR(h.o->nodes[3]->z, 10, 1e-6);
  const Outline_Line *stem = h.o->lines[2];
  // Both faces together change the thickness by 2 d over the stem, so the ends are d away from the
  // middle value. With a length of 9.425, d is 0.1885 and the stem goes from 1.2885 at the flange
  // to 0.9115 at its end.
  const double d = (10 - z_root) * 0.02;
  EXPECT_NEAR(stem->t_start, 1.1 + d, 1e-6);
  EXPECT_NEAR(stem->t_end, 1.1 - d, 1e-6);
  EXPECT_NEAR(h.o->lines[0]->taper_1, theta * 180 / PI, 1e-9);
  EXPECT_NEAR(h.o->lines[1]->taper_1, -theta * 180 / PI, 1e-9);
  // The stem narrows equally on both faces, so its centre line stays vertical and it has no taper
  // angle although its thickness varies.
  EXPECT_EQ(stem->taper_1, 0.0);
}

// ----------------------------------------------------------------- ellipse

class ProfileOutlineEllipse : public ::testing::Test {};

// The inputs are the semi-axes of the wall centre line, a = (15 - 0.5) / 2 = 7.25 and b = (7.5 -
// 0.5) / 2 = 3.5. Note the argument order: d_a is an output but comes after both inputs.
TEST_F(ProfileOutlineEllipse, JoiningPointOfTheHollowSection150x75) {
  double c, y, d_b, d_a;
  Approximate_Ellipse_By_Arcs(&c, &y, &d_b, 7.25, 3.5, &d_a);
  EXPECT_NEAR(c, 1.788, 5e-4);
  EXPECT_NEAR(y, 6.233, 5e-4);
  EXPECT_NEAR(d_b, 1.712, 5e-4);
  EXPECT_NEAR(d_a, 1.017, 5e-4);
  // Radius of an arc from half its chord s and its sagitta d: (s * s + d * d) / (2 * d). The flat
  // side has half chord y and sagitta d_b, the sharp end has half chord c and sagitta d_a.
  EXPECT_NEAR((y * y + d_b * d_b) / (2 * d_b), 12.20, 0.005);
  EXPECT_NEAR((c * c + d_a * d_a) / (2 * d_a), 2.08, 0.005);
}

// For flat and tall ellipses the point lies on the ellipse and the two arcs,
// through the vertices (b, 0) and (0, a) with centres on the axes, have a
// common tangent there: both centres and the point lie on one line.
TEST_F(ProfileOutlineEllipse, ArcsMeetTangentiallyOnTheEllipse) {
  // Most pairs appear in both orders, because a may be the longer or the shorter semi-axis. They
  // include very thin ellipses and near circles.
  const double pairs[][2] = {{7.25, 3.5}, {3.5, 7.25}, {1, 0.05},  {0.05, 1},
                             {10, 9.9},   {9.9, 10},   {100, 1.5}, {2, 1}};
  for (const auto &p : pairs) {
    const double a = p[0], b = p[1];
    SCOPED_TRACE(testing::Message() << "a " << a << " b " << b);
    double c, y, d_b, d_a;
    Approximate_Ellipse_By_Arcs(&c, &y, &d_b, a, b, &d_a);
    // The point must lie strictly between the vertices. Otherwise d_b or d_a could be 0, and the
    // radii below divide by both.
    ASSERT_GT(c, 0.0);
    ASSERT_LT(c, b);
    EXPECT_NEAR(c * c / (b * b) + y * y / (a * a), 1.0, 1e-9);
    EXPECT_NEAR(d_b, b - c, 1e-12);
    EXPECT_NEAR(d_a, a - y, 1e-12);
    const double r_b = (y * y + d_b * d_b) / (2 * d_b);
    const double r_a = (c * c + d_a * d_a) / (2 * d_a);
    // Centres (b - r_b, 0) and (0, a - r_a); the point lies at r_b from the
    // first and at r_a from the second, on the line through both.
    const double ux = c - (b - r_b), uy = y, vx = c, vy = y - (a - r_a);
    // The cross product divided by both radii is the sine of the angle between the vectors, so one
    // tolerance suits large and small ellipses alike.
    EXPECT_NEAR((ux * vy - uy * vx) / (r_a * r_b), 0.0, 1e-9);
    // A zero sine would also accept a point between the two centres, where the arcs curve away
    // from each other; the positive dot product rules that out.
    EXPECT_GT(ux * vx + uy * vy, 0.0); // both centres on the same side: the arcs do not cross
  }
}

TEST_F(ProfileOutlineEllipse, CircleAndDegenerateAxes) {
  double c, y, d_b, d_a;
  Approximate_Ellipse_By_Arcs(&c, &y, &d_b, 5, 5, &d_a);
  // Every point of a circle meets the tangent condition, so it cannot pick one. The expected point
  // is at 0.7 of the radius, 3.5, and not at 45 degrees, which would be 3.54.
  EXPECT_NEAR(c, 3.5, 1e-12);
  EXPECT_NEAR(y, sqrt(25 - 3.5 * 3.5), 1e-12);
  EXPECT_NEAR(d_b, 1.5, 1e-12);

  // With one semi-axis 0 the ellipse shrinks to a segment. The point falls on the end of the other
  // axis and both sagittas are 0. The exact comparisons also fail on a NaN from a division by
  // zero.
  Approximate_Ellipse_By_Arcs(&c, &y, &d_b, 0, 4, &d_a);
  EXPECT_EQ(c, 4.0);
  EXPECT_EQ(y, 0.0);
  EXPECT_EQ(d_b, 0.0);
  EXPECT_EQ(d_a, 0.0);

  Approximate_Ellipse_By_Arcs(&c, &y, &d_b, 4, 0, &d_a);
  EXPECT_EQ(c, 0.0);
  EXPECT_EQ(y, 4.0);
  EXPECT_EQ(d_b, 0.0);
  EXPECT_EQ(d_a, 0.0);
}

// ----------------------------------------------- into the thin-walled model

class ProfileOutlineSection : public ::testing::Test {
protected:
  // The model and its modes are global, so the previous modes are kept here and put back after
  // each test, even when a fatal check has ended it early.
  int32_t saved_extended = 0, saved_exact = 0;
  void SetUp() override {
    saved_extended = DWQB_Model_State.extended_mode;
    saved_exact = DWQB_Model_State.exact_rect_mode;
    Set_DWQB_Extended_Mode(1);
    Set_DWQB_Exact_Rect_Mode(1);
  }
  void TearDown() override {
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(saved_extended);
    Set_DWQB_Exact_Rect_Mode(saved_exact);
  }

  // Nodes 1..n and lines 1..m as the section library adds them: rotations in
  // radians, fillets in the order radius 1 start, radius 2 start, radius 1
  // end, radius 2 end (start-left, start-right, end-left, end-right).
  static int Calc_Outline(const Catalogue_Profile_Node &node) {
    Outline_Holder h(&node);
    // A non-fatal check with an explicit return, since the fatal macros can only be used in
    // functions that return void.
    EXPECT_NE(h.o, nullptr);
    if (!h.o) return -1;
    // Clears the previous profile; the table test calls this once per row, and nodes and lines
    // would otherwise mix.
    Reset_DWQB_Model();
    for (int i = 0; i < h.o->node_count; i++)
      Add_DWQB_Node(i + 1, h.o->nodes[i]->y, h.o->nodes[i]->z);
    for (int i = 0; i < h.o->line_count; i++) {
      const Outline_Line *l = h.o->lines[i];
      // The outline holds its angles in degrees. The radii are regrouped by line end here, so
      // radius_2_start comes before radius_1_end; swapping the two would put fillets at the wrong
      // corners.
      double props[9] = {l->t_start,
                         l->t_end,
                         l->sagitta,
                         l->taper_1 * PI / 180,
                         l->taper_2 * PI / 180,
                         l->radius_1_start,
                         l->radius_2_start,
                         l->radius_1_end,
                         l->radius_2_end};
      // Outline lines count nodes from 0 and the model from 1, so the ends are shifted in the same
      // way as the node numbers above.
      Add_DWQB_Line(i + 1, 0, l->start + 1, l->end + 1, props);
    }
    return Calc_DWQB();
  }
  // Reads a result of the latest calculation, so call it after Calc_Outline has returned 0.
  static double V(int index) { return DWQB_Model_State.section.values.v[index]; }
};

// R2 is left out, so the flange toes are sharp. The walls give 17 + 10.25 and the four fillets 4 *
// 0.2146 * 1.44 = 1.24, together 28.48.
TEST_F(ProfileOutlineSection, Ipe200GivesPublishedAreaAndSecondMoments) {
  Catalogue_Profile_Node node =
      Make_Node('D', {{H, 20}, {B, 10}, {TW, 0.56f}, {TF, 0.85f}, {R1, 1.2f}});
  ASSERT_EQ(Calc_Outline(node), 0);
  EXPECT_NEAR(V(DWQB_V_A), 28.5, 0.01 * 28.5);
  EXPECT_NEAR(V(DWQB_V_IY), 1943, 0.01 * 1943);
  EXPECT_NEAR(V(DWQB_V_IZ), 142.4, 0.01 * 142.4);
}

// Areas and second moments of the other shapes: published values of rolled
// sections with sloped flanges (1 %), and closed forms of the walls with
// their fillets, (1 - pi/4) r^2 added at every inner and removed at every
// rounded outer corner (0.5 %). A fillet on the wrong side of a wall, or two
// walls that disagree on the radius of their common corner, shows here.
TEST_F(ProfileOutlineSection, ShapesGiveTheirAreasAndSecondMoments) {
  // Area between a square of side 1 and the quarter circle in it, about 0.2146. Multiplied by r
  // squared it is what one fillet adds or one rounded corner removes.
  const double corner = 1 - PI / 4;
  // Ramanujan's approximation for the perimeter of the centre line ellipse, about 34.81. Times the
  // wall of 0.5 it gives an area of about 17.40.
  const double ellipse_h = pow((7.25 - 3.5) / (7.25 + 3.5), 2);
  const double ellipse_perimeter =
      PI * (7.25 + 3.5) * (1 + 3 * ellipse_h / (10 + sqrt(4 - 3 * ellipse_h)));
  // The closed forms use centre line lengths. The angle has 10 + 9 = 19 plus one root fillet minus
  // two toes, about 19.15; attribute 60 removes two more toes and the heel, leaving 18.98. The
  // rectangular section has 2 * (19.2 + 9.2) * 0.8 = 45.44 less 1.65 at its corners. Each Z flange
  // reaches to the far face of the web, 6.5 + 0.375 = 6.875, so the web counts only the 13.8
  // between the flanges.
  struct {
    const char *what;
    Catalogue_Profile_Node node;
    double area, iy, iz; // 0: not checked
    double tol;
  } cases[] = {
      {"I 200 with 14 % flange slope",
       Make_Node('D',
                 {{H, 20}, {B, 9}, {TW, 0.75f}, {TF, 1.13f}, {R1, 0.75f}, {R2, 0.45f}, {SF, 14}}),
       33.4, 2140, 117, 0.01},
      {"channel U 200 with 8 % flange slope",
       Make_Node('U',
                 {{H, 20}, {B, 7.5f}, {TW, 0.85f}, {TF, 1.15f}, {R1, 1.15f}, {R2, 0.6f}, {SF, 8}}),
       32.2, 1910, 148, 0.01},
      {"T 100 with 2 % flange and stem slopes",
       Make_Node('T', {{H, 10},
                       {B, 10},
                       {TW, 1.1f},
                       {TF, 1.1f},
                       {R1, 1.1f},
                       {R2, 0.55f},
                       {R3, 0.3f},
                       {SF, 2},
                       {SW, 2}}),
       20.9, 179, 88.3, 0.01},
      {"angle 100 x 10",
       Make_Node('L', {{H, 10}, {B, 10}, {TW, 1}, {TF, 1}, {R1, 1.2f}, {R2, 0.6f}}),
       19 + corner * (1.44 - 2 * 0.36), 177, 177, 0.005},
      {"angle 100 x 10 with rounded outer side",
       Make_Node('L', {{H, 10}, {B, 10}, {TW, 1}, {TF, 1}, {R1, 1.2f}, {R2, 0.6f}, {R3, 0.3f}}, 60),
       19 + corner * (1.44 - 4 * 0.36 - 0.09), 0, 0, 0.005},
      {"rectangular hollow section 200 x 100 x 8",
       Make_Node('R', {{H, 20}, {B, 10}, {TW, 0.8f}, {TF, 0.8f}, {R1, 1.6f}, {R2, 0.8f}}),
       2 * 0.8 * (30 - 1.6) - 4 * corner * (2.56 - 0.64), 0, 0, 0.005},
      {"Z section",
       Make_Node('Z', {{H, 16}, {B, 13}, {TW, 0.75f}, {TF, 1.1f}, {R1, 0.9f}, {R2, 0.45f}}),
       2 * 6.875 * 1.1 + 13.8 * 0.75 + 2 * corner * (0.81 - 0.2025), 0, 0, 0.005},
      {"circular hollow section 100 x 10", Make_Node('K', {{H, 10}, {B, 10}, {TW, 1}, {TF, 1}}),
       PI * 9, PI / 64 * (1e4 - 4096), PI / 64 * (1e4 - 4096), 0.005},
      {"elliptical hollow section 150 x 75 x 5",
       Make_Node('E', {{H, 15}, {B, 7.5f}, {TW, 0.5f}, {TF, 0.5f}}), 0.5 * ellipse_perimeter, 0, 0,
       0.005},
      {"flat 100 x 10", Make_Node('F', {{H, 1}, {B, 10}, {TW, 1}, {TF, 1}}), 10, 10.0 / 12,
       1000.0 / 12, 0.005},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    // The model's printed messages are collected so that a warning fails the row even when the
    // status is 0.
    testing::internal::CaptureStdout();
    int status = Calc_Outline(c.node);
    // Capture ends before the status is checked. A fatal check in between would leave the test
    // with stdout still captured.
    std::string messages = testing::internal::GetCapturedStdout();
    ASSERT_EQ(status, 0);
    EXPECT_EQ(messages, "");
    // The tolerance is a fraction of the expected value, so the same figure serves the area and
    // the much larger second moments.
    EXPECT_NEAR(V(DWQB_V_A), c.area, c.tol * c.area);
    if (c.iy > 0) {
      EXPECT_NEAR(V(DWQB_V_IY), c.iy, c.tol * c.iy);
    }
    if (c.iz > 0) {
      EXPECT_NEAR(V(DWQB_V_IZ), c.iz, c.tol * c.iz);
    }
  }
}

} // namespace
