// Parametric line networks: the node and line tables of every shape and
// branch, by hand from the dimensions, and the four-arc ellipse.
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "orvantextr/dwqb.h"
#include "orvantextr/dwqb_test_util.h"
#include "stahl_ec3/catalogue/section_line_builders.h"

namespace {

// Centreline position of a node. The sections are laid out from 0 upwards in y and z, so half
// plate thicknesses show up in the tables: a 10 thick bottom plate has its nodes at z 5.
struct Expected_Node {
  double y, z;
};

// One thickness serves for both ends, as no expected line tapers. Start and end are indices into
// the node table of the same case, and their order counts.
struct Expected_Line {
  int start, end;
  double t;
  double sagitta;
};

// The network is built by calling make when the case runs, so the table itself holds no networks,
// and whoever calls make has to free the result.
struct Builder_Case {
  std::string name;
  std::function<Section_Line_Network *()> make;
  std::vector<Expected_Node> nodes;
  std::vector<Expected_Line> lines;
};

// Compares a freshly built network with its tables, before any outlines are computed.
void Expect_Network(const Section_Line_Network *net, const std::vector<Expected_Node> &nodes,
                    const std::vector<Expected_Line> &lines) {
  // These three are fatal because the loops below index nodes and lines by the expected sizes.
  ASSERT_NE(net, nullptr);
  ASSERT_EQ(net->node_count, (int)nodes.size());
  ASSERT_EQ(net->line_count, (int)lines.size());
  // Extents stay 0 and outlines stay empty until the outlines are calculated, which the builders
  // must not do themselves.
  EXPECT_EQ(net->y_min, 0.0);
  EXPECT_EQ(net->z_max, 0.0);
  std::vector<int> ends(nodes.size(), 0);
  for (size_t j = 0; j < lines.size(); j++) {
    const Section_Network_Line *l = net->lines[j];
    EXPECT_EQ(l->start_node, lines[j].start) << "line " << j;
    EXPECT_EQ(l->end_node, lines[j].end) << "line " << j;
    EXPECT_DOUBLE_EQ(l->t_start, lines[j].t) << "line " << j;
    EXPECT_DOUBLE_EQ(l->t_end, lines[j].t) << "line " << j;
    EXPECT_DOUBLE_EQ(l->sagitta, lines[j].sagitta) << "line " << j;
    EXPECT_EQ(l->angle_start, 0.0);
    EXPECT_EQ(l->angle_end, 0.0);
    for (double r : l->radius) EXPECT_EQ(r, 0.0);
    EXPECT_EQ(l->outline_count, 0);
    EXPECT_EQ(l->outline_y, nullptr);
    ends[lines[j].start]++;
    ends[lines[j].end]++;
  }
  for (size_t i = 0; i < nodes.size(); i++) {
    EXPECT_DOUBLE_EQ(net->nodes[i]->y, nodes[i].y) << "node " << i;
    EXPECT_DOUBLE_EQ(net->nodes[i]->z, nodes[i].z) << "node " << i;
    EXPECT_EQ(net->nodes[i]->use_count, ends[i]) << "node " << i;
  }
}

// Trough and box trough: h 300, b 400, tb 10, tt 12, tw 8; e 50 puts the
// webs at 350 and 50 on a plate reaching beyond them, e = tw/2 = 4 at 396
// and 4 on the plate's ends; zb = 5, zt = 294.
const std::vector<Expected_Node> Trough_Bottom_Outside = {{400, 5}, {350, 5}, {50, 5}, {0, 5}};
const std::vector<Expected_Line> Trough_Bottom_Outside_Lines = {
    {0, 1, 10, 0}, {1, 2, 10, 0}, {2, 3, 10, 0}};

// Takes the first table by value and appends to that copy, so the shared bottom tables stay
// unchanged from case to case.
std::vector<Expected_Node> Join(std::vector<Expected_Node> a, const std::vector<Expected_Node> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
std::vector<Expected_Line> Join(std::vector<Expected_Line> a, const std::vector<Expected_Line> &b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<Builder_Case> Builder_Cases() {
  // The inner lambda must capture by value, since it runs after e, bo and bt have gone. For e 50,
  // bo 60 and bt 100 the flange reaches 60 outwards to 410 and the remaining 40 inwards to 310.
  // With bt 64 the remainder is 4 = tw/2, already covered by the web, and no inner node is made.
  // With bt 8 = tw there is no flange, and the web runs up to 300 instead of 294.
  auto trough = [](double e, double bo, double bt) {
    return [=] { return New_Trough_Line_Network(300, 400, 10, 12, 8, e, bo, bt); };
  };
  // d is the distance of the top plate's axis from the upper edge: 40 puts it at 300 - 40 = 260
  // and leaves web pieces up to 300. With d 6 = tt/2 it lies at 294, flush with the top, and no
  // web pieces stand above it.
  auto box_trough = [](double e, double d) {
    return [=] { return New_Box_Trough_Line_Network(300, 400, 10, 12, 8, e, d); };
  };
  // The wider flange fixes the web axis. Widths 300 and 200 put it at 150, with the top flange
  // from 50 to 250; widths 150 and 250 put it at 125, with the bottom flange from 50 to 200. The
  // flange axes are at 20/2 = 10 and 400 - 16/2 = 392.
  auto i_section = [](double bu, double bo) {
    return [=] { return New_I_Section_Line_Network(400, bu, bo, 20, 16, 10); };
  };
  // The cases come in groups around a limit where nodes coincide. A box girder with e 50 has webs
  // at 250 and 50 and plates reaching past them, eight nodes in all; with e 5, half the web, the
  // overhang is gone, the webs move to the plate ends 300 and 0 and four nodes remain. The
  // circular tube has two nodes and two arcs whose sagitta equals the centreline radius, 100/2 -
  // 10/2 = 45.
  return {
      {"BoxGirderWebsInside",
       [] { return New_Box_Girder_Line_Network(400, 300, 20, 10, 50); },
       {{300, 10}, {250, 10}, {50, 10}, {0, 10}, {300, 390}, {250, 390}, {50, 390}, {0, 390}},
       {{0, 1, 20, 0},
        {1, 2, 20, 0},
        {2, 3, 20, 0},
        {1, 5, 10, 0},
        {2, 6, 10, 0},
        {4, 5, 20, 0},
        {5, 6, 20, 0},
        {6, 7, 20, 0}}},
      {"BoxGirderOffsetHalfWebIsPlainBox",
       [] { return New_Box_Girder_Line_Network(400, 300, 20, 10, 5); },
       {{300, 10}, {0, 10}, {300, 390}, {0, 390}},
       {{0, 1, 20, 0}, {0, 2, 10, 0}, {1, 3, 10, 0}, {2, 3, 20, 0}}},
      {"TroughOutsideBothFlangeParts", trough(50, 60, 100),
       Join(Trough_Bottom_Outside,
            {{410, 294}, {350, 294}, {310, 294}, {90, 294}, {50, 294}, {-10, 294}}),
       Join(Trough_Bottom_Outside_Lines, {{1, 5, 8, 0},
                                          {2, 8, 8, 0},
                                          {4, 5, 12, 0},
                                          {5, 6, 12, 0},
                                          {7, 8, 12, 0},
                                          {8, 9, 12, 0}})},
      {"TroughOutsideFlangeExactlyOuterPart", trough(50, 60, 64),
       Join(Trough_Bottom_Outside, {{410, 294}, {350, 294}, {50, 294}, {-10, 294}}),
       Join(Trough_Bottom_Outside_Lines,
            {{1, 5, 8, 0}, {2, 6, 8, 0}, {4, 5, 12, 0}, {6, 7, 12, 0}})},
      {"TroughOutsideNoOuterPart", trough(50, 4, 30),
       Join(Trough_Bottom_Outside, {{350, 294}, {320, 294}, {80, 294}, {50, 294}}),
       Join(Trough_Bottom_Outside_Lines,
            {{1, 4, 8, 0}, {2, 7, 8, 0}, {4, 5, 12, 0}, {6, 7, 12, 0}})},
      {"TroughOutsideNoFlange", trough(50, 4, 8),
       Join(Trough_Bottom_Outside, {{350, 300}, {50, 300}}),
       Join(Trough_Bottom_Outside_Lines, {{1, 4, 8, 0}, {2, 5, 8, 0}})},
      {"TroughOnEndsBothFlangeParts",
       trough(4, 60, 100),
       {{396, 5}, {4, 5}, {456, 294}, {396, 294}, {356, 294}, {44, 294}, {4, 294}, {-56, 294}},
       {{0, 1, 10, 0},
        {0, 3, 8, 0},
        {1, 6, 8, 0},
        {2, 3, 12, 0},
        {3, 4, 12, 0},
        {5, 6, 12, 0},
        {6, 7, 12, 0}}},
      {"TroughOnEndsFlangeExactlyOuterPart",
       trough(4, 60, 64),
       {{396, 5}, {4, 5}, {456, 294}, {396, 294}, {4, 294}, {-56, 294}},
       {{0, 1, 10, 0}, {0, 3, 8, 0}, {1, 4, 8, 0}, {2, 3, 12, 0}, {4, 5, 12, 0}}},
      {"TroughOnEndsNoOuterPartWidthFromEdges",
       trough(4, 4, 30),
       {{396, 5}, {4, 5}, {396, 294}, {370, 294}, {30, 294}, {4, 294}},
       {{0, 1, 10, 0}, {0, 2, 8, 0}, {1, 5, 8, 0}, {2, 3, 12, 0}, {4, 5, 12, 0}}},
      {"TroughOnEndsNoFlange",
       trough(4, 4, 8),
       {{396, 5}, {4, 5}, {396, 300}, {4, 300}},
       {{0, 1, 10, 0}, {0, 2, 8, 0}, {1, 3, 8, 0}}},
      {"BoxTroughOutsideWebsAbovePlate", box_trough(50, 40),
       Join(Trough_Bottom_Outside, {{350, 260}, {50, 260}, {350, 300}, {50, 300}}),
       Join(Trough_Bottom_Outside_Lines,
            {{1, 4, 8, 0}, {2, 5, 8, 0}, {4, 5, 12, 0}, {4, 6, 8, 0}, {5, 7, 8, 0}})},
      {"BoxTroughOutsidePlateOnTop", box_trough(50, 6),
       Join(Trough_Bottom_Outside, {{350, 294}, {50, 294}}),
       Join(Trough_Bottom_Outside_Lines, {{1, 4, 8, 0}, {2, 5, 8, 0}, {4, 5, 12, 0}})},
      {"BoxTroughOnEndsWebsAbovePlate",
       box_trough(4, 40),
       {{396, 5}, {4, 5}, {396, 260}, {4, 260}, {396, 300}, {4, 300}},
       {{0, 1, 10, 0}, {0, 2, 8, 0}, {1, 3, 8, 0}, {2, 3, 12, 0}, {2, 4, 8, 0}, {3, 5, 8, 0}}},
      {"BoxTroughOnEndsPlateOnTop",
       box_trough(4, 6),
       {{396, 5}, {4, 5}, {396, 294}, {4, 294}},
       {{0, 1, 10, 0}, {0, 2, 8, 0}, {1, 3, 8, 0}, {2, 3, 12, 0}}},
      {"ISectionWiderBottom",
       i_section(300, 200),
       {{300, 10}, {150, 10}, {0, 10}, {250, 392}, {150, 392}, {50, 392}},
       {{0, 1, 20, 0}, {1, 2, 20, 0}, {1, 4, 10, 0}, {3, 4, 16, 0}, {4, 5, 16, 0}}},
      {"ISectionEqualFlanges",
       i_section(200, 200),
       {{200, 10}, {100, 10}, {0, 10}, {200, 392}, {100, 392}, {0, 392}},
       {{0, 1, 20, 0}, {1, 2, 20, 0}, {1, 4, 10, 0}, {3, 4, 16, 0}, {4, 5, 16, 0}}},
      {"ISectionWiderTop",
       i_section(150, 250),
       {{200, 10}, {125, 10}, {50, 10}, {250, 392}, {125, 392}, {0, 392}},
       {{0, 1, 20, 0}, {1, 2, 20, 0}, {1, 4, 10, 0}, {3, 4, 16, 0}, {4, 5, 16, 0}}},
      {"RectangularTube",
       [] { return New_Rectangular_Tube_Line_Network(300, 200, 10, 12); },
       {{194, 5}, {6, 5}, {194, 295}, {6, 295}},
       {{0, 1, 10, 0}, {0, 2, 12, 0}, {1, 3, 12, 0}, {2, 3, 10, 0}}},
      {"Channel",
       [] { return New_Channel_Line_Network(300, 100, 10, 6); },
       {{97, 5}, {0, 5}, {97, 295}, {0, 295}},
       {{0, 1, 10, 0}, {0, 2, 6, 0}, {2, 3, 10, 0}}},
      {"TSection",
       [] { return New_T_Section_Line_Network(200, 150, 12, 8); },
       {{150, 6}, {75, 6}, {0, 6}, {75, 200}},
       {{0, 1, 12, 0}, {1, 2, 12, 0}, {1, 3, 8, 0}}},
      {"AngleVerticalLegFromZero",
       [] { return New_Angle_Line_Network(100, 80, 10, 8); },
       {{76, 0}, {76, 95}, {0, 95}},
       {{0, 1, 8, 0}, {1, 2, 10, 0}}},
      {"ZSection",
       [] { return New_Z_Section_Line_Network(200, 100, 10, 6); },
       {{100, 5}, {50, 5}, {50, 195}, {0, 195}},
       {{0, 1, 10, 0}, {1, 2, 6, 0}, {2, 3, 10, 0}}},
      {"CircularTubeTwoHalfCircles",
       [] { return New_Oval_Tube_Line_Network(100, 100, 10); },
       {{95, 50}, {5, 50}},
       {{0, 1, 10, -45}, {1, 0, 10, -45}}},
      {"FlatBarOnItsAxis",
       [] { return New_Flat_Bar_Line_Network(100, 10); },
       {{5, 0}, {5, 100}},
       {{0, 1, 10, 0}}},
  };
}

TEST(SectionLineBuilders, NodeAndLineTablesOfEveryShape) {
  for (const Builder_Case &c : Builder_Cases()) {
    // Adds the case name to any failure, as the line numbers inside the helper are the same for
    // all shapes.
    SCOPED_TRACE(c.name);
    Section_Line_Network *net = c.make();
    // A fatal failure inside the helper leaves only the helper, so the network is still freed and
    // the next case runs.
    Expect_Network(net, c.nodes, c.lines);
    EXPECT_EQ(Free_Section_Line_Network(net), 0);
  }
}

TEST(SectionLineBuilders, OvalTubeJoinsFourOutwardArcsOnTheEllipse) {
  // h 200, b 100, t 10: semi-axes A 95 (vertical) and B 45 (horizontal).
  Section_Line_Network *net = New_Oval_Tube_Line_Network(200, 100, 10);
  ASSERT_NE(net, nullptr);
  ASSERT_EQ(net->node_count, 4);
  ASSERT_EQ(net->line_count, 4);
  // Node 0 relative to the centre (b/2, h/2) = (50, 100). The exact joint is not prescribed; the
  // test takes it from the result and checks what must hold for it.
  double X = net->nodes[0]->y - 50, Y = net->nodes[0]->z - 100;
  // Strictly between the axis and the side vertex, since at either limit two of the four nodes
  // would fall together.
  ASSERT_GT(X, 0);
  ASSERT_LT(X, 45);
  EXPECT_NEAR(X * X / (45.0 * 45.0) + Y * Y / (95.0 * 95.0), 1.0, 1e-9);
  // The other three joints are mirror images of node 0, going round from (+X, +Y) over (-X, +Y)
  // and (-X, -Y) to (+X, -Y).
  const double ys[4] = {50 + X, 50 - X, 50 - X, 50 + X},
               zs[4] = {100 + Y, 100 + Y, 100 - Y, 100 - Y};
  for (int i = 0; i < 4; i++) {
    EXPECT_DOUBLE_EQ(net->nodes[i]->y, ys[i]);
    EXPECT_DOUBLE_EQ(net->nodes[i]->z, zs[i]);
    // Each joint ends one arc and starts the next, so the ring is closed; the modulo below leads
    // the last arc back to node 0.
    EXPECT_EQ(net->nodes[i]->use_count, 2);
    const Section_Network_Line *l = net->lines[i];
    EXPECT_EQ(l->start_node, i);
    EXPECT_EQ(l->end_node, (i + 1) % 4);
    EXPECT_EQ(l->t_start, 10.0);
    // Anticlockwise: negative sagittas bulge outwards, reaching the vertices.
    EXPECT_DOUBLE_EQ(l->sagitta, i % 2 == 0 ? -(95 - Y) : -(45 - X));
  }
  // The side arc passes the side vertex (b/2 + B, h/2) at the chord's middle.
  EXPECT_NEAR(net->nodes[3]->y - net->lines[3]->sagitta, 95.0, 1e-9);
  Free_Section_Line_Network(net);
}

} // namespace

namespace {

// Section values of built networks computed by the thin-walled model on its
// general path, switched on by the network itself.
class BuiltSectionValues : public DWQB_Mode_Test {
protected:
  // Starts with the extended mode off, so correct values show that loading the network turns it
  // on.
  BuiltSectionValues() : DWQB_Mode_Test(0) {}
  // Takes over the network and frees it, which lets the tests pass a builder's result straight in.
  DWQB_Section_Values Values_Of(Section_Line_Network *net) {
    DWQB_Section_Values v;
    // All bits set make every double a NaN, so a value the model does not fill in fails its
    // comparison instead of passing as a leftover 0.
    memset(&v, 0xff, sizeof v);
    // Calculating the outlines loads the network into the model, and the call after it reads the
    // section values from there, so the order cannot change.
    Calc_Section_Line_Network_Outlines(net);
    EXPECT_EQ(Get_DWQB_Section_Values(&v), 1);
    Free_Section_Line_Network(net);
    return v;
  }
};

// The tolerance is a fraction of the expected value and shrinks to nothing for an expected 0,
// which is why the tube's I_yz is compared with a bound taken from I_y.
void Expect_Relative(double actual, double expected, double tolerance, const char *what) {
  EXPECT_NEAR(actual, expected, std::fabs(expected) * tolerance) << what;
}

TEST_F(BuiltSectionValues, RectangularTubeHasTheSolidValues) {
  // Outer 200 x 300, inner 176 x 280: A 60000 - 49280; I_y (200 300³ -
  // 176 280³)/12; I_z (300 200³ - 280 176³)/12; centroid (100, 150).
  DWQB_Section_Values v = Values_Of(New_Rectangular_Tube_Line_Network(300, 200, 10, 12));
  Expect_Relative(v.A, 10720.0, 1e-6, "A");
  Expect_Relative(v.Iy, 1536448000.0 / 12, 1e-6, "I_y");
  Expect_Relative(v.Iz, 873502720.0 / 12, 1e-6, "I_z");
  EXPECT_NEAR(v.Iyz, 0.0, 1e-6 * v.Iy);
  EXPECT_NEAR(v.yc, 100.0, 1e-9);
  EXPECT_NEAR(v.zc, 150.0, 1e-9);
  // The tube encloses one cell; the open angle below has none.
  EXPECT_EQ(v.cells, 1);
}

TEST_F(BuiltSectionValues, AngleHasTheSolidValues) {
  // Legs 100 x 10 meeting in a 10 x 10 corner at y, z 90 .. 100: A 1900,
  // centroid 135500/1900 = 71.316 on both axes; I_y = I_z = 833333.3 +
  // 1000 21.316² + 7500 + 900 23.684²; I_yz = 1000 23.684 (-21.316) +
  // 900 (-26.316) 23.684.
  DWQB_Section_Values v = Values_Of(New_Angle_Line_Network(100, 100, 10, 10));
  // First moment over area: the full leg gives 1000 · 95 and the rest of the other leg 900 · 45,
  // together 135500. The corner square is counted once, with the full leg. By symmetry the value
  // holds for both axes.
  const double c = 135500.0 / 1900;
  Expect_Relative(v.A, 1900.0, 1e-6, "A");
  EXPECT_NEAR(v.yc, c, 1e-6 * c);
  EXPECT_NEAR(v.zc, c, 1e-6 * c);
  Expect_Relative(v.Iy, 1.800044e6, 1e-6, "I_y");
  Expect_Relative(v.Iz, 1.800044e6, 1e-6, "I_z");
  // Negative because both parts lie in quadrants where y and z from the centroid have opposite
  // signs: about -504848 and -560940.
  Expect_Relative(v.Iyz, -1.065789e6, 1e-6, "I_yz");
  EXPECT_EQ(v.cells, 0);
}

} // namespace
