// General section model: element numbering and lists, strain ranges, freeing
// with references outstanding, placement, the bilinear law, strain-plane
// arithmetic and what Prepare_Querschnitt redoes.
#include "orvantextr/querschnitt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

const double Pi = 3.14159265358979323846;

// Fourteen parameters with the given typ-relevant strains set.
struct Params {
  // Zeroed, because Law() fills only six entries and leaves the rest, such as the pre-strain, at
  // 0.
  double p[14] = {};
};

// Builds a law that is symmetric in tension and compression. epsD is the compression strain and is
// passed negative: Law(235000, -1.119, 150) sets the tension yield strain to +1.119. The result is
// a copy, so a test can change single entries before handing params.p on.
Params Law(double betaD, double epsD, double epsu) {
  Params params;
  params.p[Law_BetaD] = betaD;
  params.p[Law_BetaZ] = betaD;
  params.p[Law_EpsD] = epsD;
  params.p[Law_EpsZ] = -epsD;
  params.p[Law_Epsu] = epsu;
  params.p[Law_Exponent] = 1.0;
  return params;
}

// A unit square of four nodes and straight edges, one steel line and one
// area group over the edges.
struct Square {
  Querschnitt *section = nullptr;
  Querschnittsknoten *node[4] = {};
  Querschnittskante *edge[4] = {};
  Spannungsdehnungslinie *line = nullptr;
  Querschnittsgruppe *area = nullptr;

  Square() {
    section = New_Querschnitt(5, 0);
    const double y[4] = {0, 1, 1, 0}, z[4] = {0, 0, 1, 1};
    for (int i = 0; i < 4; ++i) {
      node[i] = New_Querschnittsknoten(10 + i, y[i], z[i]);
      Add_Querschnittsknoten(section, node[i]);
    }
    Params steel = Law(235000, -1.119, 150);
    line = New_Spannungsdehnungslinie(1, 2, "Stahl", steel.p);
    Add_Spannungsdehnungslinie(section, line);
    area = New_Querschnittsflaeche(1, line);
    Add_Querschnittsgruppe(section, area);
    for (int i = 0; i < 4; ++i) {
      // The modulo closes the ring, so edge 23 leads from node 13 back to node 10 and each node is
      // referenced by two edges.
      edge[i] = New_Querschnittskante(20 + i, node[i], node[(i + 1) % 4], 0.0);
      Add_Querschnittskante(section, edge[i]);
      Add_Querschnittsflaeche_Kante(area, edge[i]);
    }
  }
  ~Square() { Delete_Querschnitt(section); }
};

// Keeps the process-wide calculation mode across a test.
class QuerschnittModeTest : public ::testing::Test {
protected:
  void SetUp() override { saved_ = Get_Querschnitt_Calc_Mode(); }
  // A fixture restores the mode even when an ASSERT leaves the test early, which a call at the end
  // of the test body would not; otherwise the changed mode would leak into later tests.
  void TearDown() override { Set_Querschnitt_Calc_Mode(saved_); }
  int saved_ = 0;
};

// ---------------------------------------------------------------- lists

TEST(QuerschnittListTest, NumberingKeepsGivenNumbersAndContinuesAboveTheHighest) {
  Querschnitt *section = New_Querschnitt(1, 0);
  ASSERT_NE(section, nullptr);
  Querschnittsknoten *a = New_Querschnittsknoten(1, 0, 0);
  Querschnittsknoten *b = New_Querschnittsknoten(2, 1, 0);
  Querschnittsknoten *c = New_Querschnittsknoten(3, 2, 0);
  Querschnittsknoten *d = New_Querschnittsknoten(4, 3, 0);
  // 0 marks an element without a number; the Add call assigns one only in that case.
  EXPECT_EQ(Get_Element_Number(&a->header), 0);

  EXPECT_EQ(Add_Querschnittsknoten(section, a), 1);
  EXPECT_EQ(Get_Element_Number(&a->header), 1);

  Set_Element_Number(&b->header, 7);
  EXPECT_EQ(Add_Querschnittsknoten(section, b), 1);
  EXPECT_EQ(Get_Element_Number(&b->header), 7);
  // A given number above the highest raises it, so that numbers handed out later cannot collide
  // with it: the edge below gets 7 + 1 = 8.
  EXPECT_EQ(section->highest_number, 7);

  // A smaller given number is kept and leaves the highest alone.
  Set_Element_Number(&c->header, 3);
  Add_Querschnittsknoten(section, c);
  EXPECT_EQ(Get_Element_Number(&c->header), 3);
  EXPECT_EQ(section->highest_number, 7);

  // The number sequence is shared by all lists of the section.
  Querschnittskante *edge = New_Querschnittskante(1, a, b, 0.0);
  Add_Querschnittskante(section, edge);
  EXPECT_EQ(Get_Element_Number(&edge->header), 8);
  Add_Querschnittsknoten(section, d);
  EXPECT_EQ(Get_Element_Number(&d->header), 9);

  EXPECT_EQ(Add_Querschnittsknoten(section, nullptr), 0);
  EXPECT_EQ(Add_Querschnittsknoten(nullptr, d), 0);
  Delete_Querschnitt(section);
}

TEST(QuerschnittListTest, LookupsIndexAndRemoval) {
  Querschnitt *section = New_Querschnitt(1, 0);
  Querschnittsknoten *n[3];
  const int ids[3] = {4, 5, 4}; // ids need not be unique
  for (int i = 0; i < 3; ++i) {
    n[i] = New_Querschnittsknoten(ids[i], i, 0);
    Add_Querschnittsknoten(section, n[i]);
  }
  EXPECT_EQ(Get_Querschnittsknoten_Count(section), 3);
  EXPECT_EQ(Find_Querschnittsknoten(section, 4), n[0]); // first match in list order
  EXPECT_EQ(Find_Querschnittsknoten(section, 6), nullptr);
  // Ids come from the caller and may repeat, while numbers here come from the section: the third
  // node added has id 4 but number 3.
  EXPECT_EQ(Find_Querschnittsknoten_By_Number(section, 3), n[2]);
  EXPECT_EQ(Get_Querschnittsknoten_Index(section, n[1]), 1);

  // Removal hands the element back without freeing it, and later entries move down by one. Until
  // n[0] is added again, it belongs to the test.
  EXPECT_EQ(Remove_Querschnittsknoten(section, 0), n[0]);
  EXPECT_EQ(Get_Querschnittsknoten_Count(section), 2);
  EXPECT_EQ(Get_Querschnittsknoten(section, 0), n[1]);
  EXPECT_EQ(Get_Querschnittsknoten(section, 1), n[2]);
  EXPECT_EQ(Get_Querschnittsknoten(section, 2), nullptr);
  EXPECT_EQ(Get_Querschnittsknoten_Index(section, n[0]), -1);
  EXPECT_EQ(Find_Querschnittsknoten(section, 4), n[2]);
  EXPECT_EQ(Remove_Querschnittsknoten(section, 2), nullptr);

  // Appending after a removal uses the freed slot at the end.
  EXPECT_EQ(Add_Querschnittsknoten(section, n[0]), 1);
  EXPECT_EQ(Get_Querschnittsknoten(section, 2), n[0]);
  // The number 1 from the first Add survived the removal, and since it is not 0 the second Add
  // keeps it.
  EXPECT_EQ(Get_Element_Number(&n[0]->header), 1);
  Delete_Querschnitt(section);
}

TEST(QuerschnittListTest, GroupAndLineFamiliesAndListing) {
  Square sq;
  EXPECT_EQ(Get_Querschnittsgruppe_Count(sq.section), 1);
  EXPECT_EQ(Get_Querschnittsgruppe(sq.section, 0), sq.area);
  EXPECT_EQ(Find_Querschnittsgruppe(sq.section, 1), sq.area);
  EXPECT_EQ(Find_Spannungsdehnungslinie(sq.section, 1), sq.line);
  EXPECT_EQ(Find_Querschnittskante(sq.section, 22), sq.edge[2]);
  EXPECT_STREQ(sq.line->name, "Stahl");
  EXPECT_EQ(sq.line->linked_factor, -1.0);

  char text[32];
  Format_Element_Ref(text, sizeof text, &sq.node[1]->header);
  // The text is a letter for the kind, the id and the running number: id 11 is the second node
  // added, and the area is number 6 after four nodes and the line.
  EXPECT_STREQ(text, "N 11 2");
  Format_Element_Ref(text, sizeof text, &sq.area->header);
  EXPECT_STREQ(text, "G 1 6");

  FILE *stream = tmpfile();
  ASSERT_NE(stream, nullptr);
  Print_Querschnitt_Elements(stream, sq.section);
  rewind(stream);
  std::string listing;
  char buffer[256];
  while (fgets(buffer, sizeof buffer, stream)) listing += buffer;
  fclose(stream);
  // Nodes carry two edge references each, edges one from the area, the line one.
  EXPECT_EQ(listing, " Querschnitt 5 (0, R0)\n"
                     " Querschnittsknoten 10 (1, R2)\n"
                     " Querschnittsknoten 11 (2, R2)\n"
                     " Querschnittsknoten 12 (3, R2)\n"
                     " Querschnittsknoten 13 (4, R2)\n"
                     " Querschnittskante 20 (7, R1)\n"
                     " Querschnittskante 21 (8, R1)\n"
                     " Querschnittskante 22 (9, R1)\n"
                     " Querschnittskante 23 (10, R1)\n"
                     " Spannungsdehnungslinie 1 (5, R1)\n"
                     " Querschnittsgruppe 1 (6, R0)\n");
}

TEST(QuerschnittListTest, ConstructionRejectsMissingArgumentsAndWrongGroupKinds) {
  Params p = Law(1, -1, 1);
  Querschnittsknoten *node = New_Querschnittsknoten(1, 0, 0);
  // A constructor that fails must not leave a reference behind; the count of 0 on the node below
  // checks this.
  EXPECT_EQ(New_Querschnittskante(1, node, nullptr, 0.0), nullptr);
  EXPECT_EQ(New_Spannungsdehnungslinie(1, 2, nullptr, nullptr), nullptr);
  EXPECT_EQ(New_Querschnittsflaeche(1, nullptr), nullptr);
  EXPECT_EQ(Get_Element_Refcount(&node->header), 0);

  Spannungsdehnungslinie *line = New_Spannungsdehnungslinie(1, 2, nullptr, p.p);
  EXPECT_EQ(line->name, nullptr);
  Querschnittsgruppe *area = New_Querschnittsflaeche(1, line);
  Querschnittsgruppe *points = New_Querschnittspunktgruppe(2, line);
  // The missing centre makes the circle fail without a lasting reference to the line, so the count
  // stays at 2, one for each of the two groups.
  EXPECT_EQ(New_Querschnittskreis(3, line, nullptr, 1.0), nullptr);
  EXPECT_EQ(Get_Element_Refcount(&line->header), 2);
  EXPECT_EQ(area->options.factor, 1.0);

  // Start and end may be the same node, which is then counted twice, and the non-zero fourth
  // argument makes the edge type 1 instead of straight.
  Querschnittskante *arc = New_Querschnittskante(1, node, node, 0.5);
  EXPECT_EQ(arc->type, 1);
  EXPECT_EQ(Add_Querschnittsflaeche_Kante(points, arc), 0);
  EXPECT_EQ(Add_Querschnittspunkt(area, node, 1.0), nullptr);
  EXPECT_EQ(Add_Querschnittslinie(points, arc, 1.0), nullptr);
  EXPECT_EQ(Get_Element_Refcount(&node->header), 2);
  EXPECT_EQ(Get_Element_Refcount(&arc->header), 0);

  // A section owns what it holds; the extra area is zeroed and usable.
  Querschnitt *section = New_Querschnitt(1, 24);
  const unsigned char *extra = static_cast<unsigned char *>(Get_Querschnitt_Extra(section));
  for (int i = 0; i < 24; ++i) EXPECT_EQ(extra[i], 0) << i;
  EXPECT_EQ(section->extra_size, 24);
  Add_Querschnittsknoten(section, node);
  Add_Querschnittskante(section, arc);
  Add_Spannungsdehnungslinie(section, line);
  Add_Querschnittsgruppe(section, area);
  Add_Querschnittsgruppe(section, points);
  Delete_Querschnitt(section);
}

// ---------------------------------------------------------------- strain ranges

struct RangeCase {
  const char *name;
  int lines;
  int type[4];
  double epsD[4], epsu[4];
  double one_min, one_max, two_min, two_max;
};

TEST(QuerschnittStrainLimitsTest, RangesOverOneAndTwoSidedLines) {
  const int fkt5_extern_one = (5 << 24) | Law_Extern | 1; // fkt and extern bits are not typ
  const RangeCase cases[] = {
      {"no lines", 0, {}, {}, {}, 0, 0, 0, 0},
      {"only two-sided", 2, {2, 2}, {-2, -2.5}, {5, 25}, -25, 25, -25, 25},
      {"only one-sided", 2, {1, 0}, {-2, -2.6}, {-3.5, -2.6}, -3.5, -2, -3.5, -2},
      {"mixed",
       4,
       {fkt5_extern_one, 0, 2, 3},
       {-2.2, -2.6, -2, -1},
       {-3.1, -2.6, 5, 10},
       -3.1,
       -2.2,
       -10,
       10},
  };
  for (const RangeCase &c : cases) {
    SCOPED_TRACE(c.name);
    Querschnitt *section = New_Querschnitt(1, 0);
    for (int i = 0; i < c.lines; ++i) {
      Params p = Law(1000, c.epsD[i], c.epsu[i]);
      Add_Spannungsdehnungslinie(section, New_Spannungsdehnungslinie(i + 1, c.type[i], "L", p.p));
    }
    // The 7.0 values play leftovers of an earlier run, which the collection must reset to 0.
    section->limit_extra[2] = 7.0;
    section->limit_reserve = 7.0;
    EXPECT_EQ(Collect_Querschnitt_Strain_Limits(section), 1);
    EXPECT_EQ(section->one_sided_min, c.one_min);
    EXPECT_EQ(section->one_sided_max, c.one_max);
    EXPECT_EQ(section->two_sided_min, c.two_min);
    EXPECT_EQ(section->two_sided_max, c.two_max);
    EXPECT_EQ(section->limit_extra[2], 0.0);
    EXPECT_EQ(section->limit_reserve, 0.0);
    EXPECT_TRUE(section->flags & Querschnitt_Ranges_Collected);
    Delete_Querschnitt(section);
  }
}

// ---------------------------------------------------------------- freeing

TEST(QuerschnittFreeTest, GroupsReleaseTheirReferencesAndSectionsFreeReferencedElements) {
  Square sq;
  // These three groups are not added to the section, so they have to be freed here one by one; the
  // group made further down goes to the section instead.
  Querschnittsgruppe *points = New_Querschnittspunktgruppe(2, sq.line);
  Querschnittsgruppe *lines = New_Querschnittsliniengruppe(3, sq.line);
  Querschnittsgruppe *circle = New_Querschnittskreis(4, sq.line, sq.node[0], 0.25);
  ASSERT_NE(Add_Querschnittspunkt(points, sq.node[0], 2.5), nullptr);
  ASSERT_NE(Add_Querschnittslinie(lines, sq.edge[0], 0.01), nullptr);
  EXPECT_EQ(Get_Element_Refcount(&sq.node[0]->header), 4); // two edges, point, centre
  EXPECT_EQ(Get_Element_Refcount(&sq.edge[0]->header), 2); // area, line member
  EXPECT_EQ(Get_Element_Refcount(&sq.line->header), 4);

  Free_Querschnittsgruppe(points);
  Free_Querschnittsgruppe(circle);
  EXPECT_EQ(Get_Element_Refcount(&sq.node[0]->header), 2);
  Free_Querschnittsgruppe(lines);
  EXPECT_EQ(Get_Element_Refcount(&sq.edge[0]->header), 1);
  EXPECT_EQ(Get_Element_Refcount(&sq.line->header), 1);

  // A line linked to one that stands before it in the list: the section is
  // freed with every reference outstanding (the leak check sees the rest).
  Params p = Law(1, -1, 1);
  Spannungsdehnungslinie *second = New_Spannungsdehnungslinie(2, 2, "Zweite", p.p);
  Add_Spannungsdehnungslinie(sq.section, second);
  second->linked = sq.line;
  // Setting linked directly does not count a reference, so it is added by hand to match what a
  // link holds.
  Add_Element_Ref(&sq.line->header);
  Querschnittsgruppe *held = New_Querschnittspunktgruppe(5, second);
  Add_Querschnittspunkt(held, sq.node[1], 1.0);
  Add_Querschnittsgruppe(sq.section, held);
}

TEST(QuerschnittFreeTest, KeptSectionIsLeftAlone) {
  Querschnitt *section = New_Querschnitt(1, 0);
  // While this flag is set, Delete_Querschnitt returns without freeing anything. It has to be
  // cleared again below, or the section would stay allocated.
  section->flags |= Querschnitt_Kept;
  Delete_Querschnitt(section);
  // Still valid: the leak check would fail if the next call did not free it.
  EXPECT_EQ(Add_Querschnittsknoten(section, New_Querschnittsknoten(1, 0, 0)), 1);
  section->flags &= ~Querschnitt_Kept;
  Delete_Querschnitt(section);
  Delete_Querschnitt(nullptr);
}

// ---------------------------------------------------------------- placement

struct PlacementCase {
  const char *name;
  double ys, zs, angle;
  int mode;
  double y1, z1, y2, z2; // current coordinates of nodes (1, 0) and (0, 2)
};

// Mode 0 takes the input point relative to (ys, zs) and turns the axes: y' = dy·cos + dz·sin, z' =
// -dy·sin + dz·cos. Node (1, 0) with (1, 2) and 90 degrees has dy = 0, dz = -2 and lands on (-2,
// 0). Mode 1 turns the point first and then adds the shift: (1, 0) becomes (0, 1) and with (2, 3)
// the point (2, 4).
TEST(QuerschnittPlacementTest, MovesCoordinateSystemOrInvertedTheSection) {
  const PlacementCase cases[] = {
      // The coordinate system moves to (1, 2) and turns by 90 degrees.
      {"system", 1, 2, Pi / 2, 0, -2, 0, 0, 1},
      // The section turns by 90 degrees about the origin, then moves by (2, 3).
      {"inverted", 2, 3, Pi / 2, 1, 2, 4, 0, 3},
      // Without shifts only the angle is inverted.
      {"inverted angle only", 0, 0, Pi / 2, 1, 0, 1, -2, 0},
      {"inverted shift only", 1, -1, 0, 1, 2, -1, 1, 1},
  };
  for (const PlacementCase &c : cases) {
    SCOPED_TRACE(c.name);
    Querschnitt *section = New_Querschnitt(1, 0);
    Querschnittsknoten *a = New_Querschnittsknoten(1, 1, 0);
    Querschnittsknoten *b = New_Querschnittsknoten(2, 0, 2);
    Add_Querschnittsknoten(section, a);
    Add_Querschnittsknoten(section, b);
    ASSERT_EQ(Set_Querschnitt_Placement(section, c.ys, c.zs, c.angle, c.mode), 1);
    EXPECT_EQ(a->y_current, 1.0); // setting alone moves nothing
    ASSERT_EQ(Prepare_Querschnitt(section, 0), 1);
    EXPECT_NEAR(a->y_current, c.y1, 1e-12);
    EXPECT_NEAR(a->z_current, c.z1, 1e-12);
    EXPECT_NEAR(b->y_current, c.y2, 1e-12);
    EXPECT_NEAR(b->z_current, c.z2, 1e-12);
    EXPECT_EQ(a->y, 1.0);
    EXPECT_EQ(b->z, 2.0);

    // The record form with the same mode gives the same stored placement.
    Querschnitt_Placement stored = section->placement;
    Querschnitt_Placement record = {c.ys, c.zs, c.angle};
    Set_Querschnitt_Placement_Record(section, &record, c.mode);
    EXPECT_EQ(section->placement.ys, stored.ys);
    EXPECT_EQ(section->placement.zs, stored.zs);
    EXPECT_EQ(section->placement.angle, stored.angle);
    Delete_Querschnitt(section);
  }
}

TEST(QuerschnittPlacementTest, AppliedOnceAndRecomputedFromInputWhenChanged) {
  Querschnitt *section = New_Querschnitt(1, 0);
  Querschnittsknoten *a = New_Querschnittsknoten(1, 1, 0);
  Add_Querschnittsknoten(section, a);
  Set_Querschnitt_Placement(section, 0.5, 0, 0, 0);
  Prepare_Querschnitt(section, 0);
  EXPECT_EQ(a->y_current, 0.5);
  EXPECT_TRUE(section->flags & Querschnitt_Placed);

  // The same placement again: the nodes are not touched.
  a->y_current = 99.0;
  Set_Querschnitt_Placement(section, 0.5, 0, 0, 0);
  Prepare_Querschnitt(section, 0);
  EXPECT_EQ(a->y_current, 99.0);

  // A new placement is found by comparison and maps from the input coordinates.
  Set_Querschnitt_Placement(section, 0.25, 0, 0, 0);
  Prepare_Querschnitt(section, 0);
  // This is 1 - 0.25 from the input coordinate. Had the move started from the marker 99, the
  // result would be 98.75, so repeated placements do not add up.
  EXPECT_EQ(a->y_current, 0.75);
  // applied keeps the placement the nodes were last moved to; a difference from placement is what
  // starts a new move.
  EXPECT_EQ(section->applied.ys, 0.25);

  // The mask forces it.
  a->y_current = 99.0;
  Prepare_Querschnitt(section, Querschnitt_Placed);
  EXPECT_EQ(a->y_current, 0.75);
  Delete_Querschnitt(section);
}

// ---------------------------------------------------------------- bilinear law

struct BilinearCase {
  const char *name;
  // E, fu and Eh are in N/mm², strains in per mille. Stress in kN/m² over strain in per mille
  // gives the same number as a modulus in N/mm², so only fu is multiplied by 1000.
  double E, fu, epsu, Eh;
  double epsy, limit, m;
};

// The yield strain follows from the line having to reach fu at the limit strain: E·epsy +
// Eh·(limit - epsy) = 1000·fu, so epsy = (1000·fu - Eh·limit) / (E - Eh). The divisor would be 0
// for Eh equal to E, which is taken as 0.9999·E instead.
TEST(QuerschnittLawParamsTest, BilinearLawByHand) {
  const BilinearCase cases[] = {
      // 360 N/mm² = 360000 kN/m², epsy = 360000 / 210000
      {"ideal plastic", 210000, 360, 25, 0, 360000.0 / 210000.0, 25, 0},
      // epsy = (360000 - 150·1000) / (210000 - 1000)
      {"hardening", 210000, 360, 150, 1000, 210000.0 / 209000.0, 150, 1000},
      {"limit strain defaults to 150", 210000, 360, 0, 1000, 210000.0 / 209000.0, 150, 1000},
      {"negative hardening", 210000, 360, -3, -5, 360000.0 / 210000.0, 150, 0},
      // 4e7 kN/m² above 210000·150: E becomes 4e7 / 150, yield at the limit strain
      {"modulus reduced", 210000, 40000, 150, 0, 150, 150, 0},
      // m = 0.9999·E = 209979; epsy = (31.5e6 - 150·209979) / 21 = 150
      {"hardening equal to E", 210000, 31500, 150, 210000, 150, 150, 209979},
  };
  for (const BilinearCase &c : cases) {
    SCOPED_TRACE(c.name);
    double p[14];
    // Filled with 5.0 so that an entry the function does not write is noticed; the seven unused
    // ones must come back as 0.
    for (double &v : p) v = 5.0;
    ASSERT_EQ(Make_Bilinear_Law_Params(c.E, c.fu, c.epsu, c.Eh, p), 1);
    EXPECT_NEAR(p[Law_EpsZ], c.epsy, 1e-9 * c.epsy);
    EXPECT_EQ(p[Law_EpsD], -p[Law_EpsZ]);
    EXPECT_EQ(p[Law_Epsu], c.limit);
    EXPECT_NEAR(p[Law_Steigung], c.m, 1e-9);
    EXPECT_EQ(p[Law_Exponent], 1.0);
    EXPECT_EQ(p[Law_BetaD], p[Law_BetaZ]);
    // The line ends at the stated stress at the limit strain.
    EXPECT_NEAR(p[Law_BetaZ] + p[Law_Steigung] * (c.limit - p[Law_EpsZ]), 1000 * c.fu,
                1e-6 * 1000 * c.fu);
    for (int i : {5, 8, 9, 10, 11, 12, 13}) EXPECT_EQ(p[i], 0.0) << i;
  }
  double p[14];
  EXPECT_EQ(Make_Bilinear_Law_Params(210000, 360, 25, 0, nullptr), 0);
  // No modulus and no stress: no elastic branch, no finite yield strain.
  EXPECT_EQ(Make_Bilinear_Law_Params(0, 0, 25, 0, p), 0);
}

// ---------------------------------------------------------------- strain planes

TEST_F(QuerschnittModeTest, InitialStrainPlaneActivityAndTransform) {
  Initial_Strain_Plane plane = {1.0, 2.0, 3.0, Initial_Strain_Plane_Active};
  Set_Querschnitt_Calc_Mode(0);
  EXPECT_EQ(Has_Initial_Strain_Plane(&plane), 0);
  // Bit 0x10000 of the mode switches initial planes on for the whole process. A plane counts only
  // if the bit is set, its own flag is active and a component is not 0.
  Set_Querschnitt_Calc_Mode(0x10000);
  EXPECT_EQ(Has_Initial_Strain_Plane(&plane), 1);
  Initial_Strain_Plane inactive = {1.0, 0.0, 0.0, 0};
  Initial_Strain_Plane zero = {0.0, 0.0, 0.0, Initial_Strain_Plane_Active};
  EXPECT_EQ(Has_Initial_Strain_Plane(&inactive), 0);
  EXPECT_EQ(Has_Initial_Strain_Plane(&zero), 0);

  // e0 = 1 + 0.5·2 - 1·3, ky = 3, kz = -2 for a quarter turn.
  Initial_Strain_Plane out;
  ASSERT_EQ(Transform_Initial_Strain_Plane(&plane, 0.5, -1.0, Pi / 2, &out), 1);
  EXPECT_NEAR(out.e0, -1.0, 1e-15);
  EXPECT_NEAR(out.ky, 3.0, 1e-15);
  EXPECT_NEAR(out.kz, -2.0, 1e-15);
  EXPECT_EQ(out.flags, Initial_Strain_Plane_Active);
  // With source and target the same, the old ky must be read before the new one is stored:
  // otherwise kz would come out as -3 instead of -2.
  Transform_Initial_Strain_Plane(&plane, 0.5, -1.0, Pi / 2, &plane); // in place
  EXPECT_NEAR(plane.kz, -2.0, 1e-15);
  // A missing source returns 0 but still clears the target, so the caller does not go on with the
  // old plane.
  EXPECT_EQ(Transform_Initial_Strain_Plane(nullptr, 1, 1, 1, &out), 0);
  EXPECT_EQ(out.e0, 0.0);
  EXPECT_EQ(out.ky, 0.0);
  EXPECT_EQ(out.flags, 0);
}

// A plane bends by a vector of length curvature in the direction angle. Here (3, 0) plus (0, 4)
// gives length 5 at atan2(4, 3), while the other two members are plain sums.
TEST(QuerschnittStrainPlaneTest, CombineAddsCurvatureVectors) {
  const Strain_Plane a = {0.0, 1.0, 3.0, 0.5};
  const Strain_Plane b = {Pi / 2, -0.25, 4.0, 0.25};
  Strain_Plane out;
  ASSERT_EQ(Combine_Strain_Planes(&a, &b, &out), 1);
  EXPECT_NEAR(out.curvature, 5.0, 1e-14);
  EXPECT_NEAR(out.angle, atan2(4.0, 3.0), 1e-14);
  EXPECT_EQ(out.eps0, 0.75);
  EXPECT_EQ(out.d, 0.75);

  // A missing plane counts as a zero plane, so b comes back with its own direction and curvature.
  ASSERT_EQ(Combine_Strain_Planes(nullptr, &b, &out), 1);
  EXPECT_NEAR(out.angle, Pi / 2, 1e-14);
  EXPECT_NEAR(out.curvature, 4.0, 1e-14);

  // Curvatures of 2 and -2 in the same direction cancel. A zero vector has no direction, so the
  // angle is fixed at 0.
  const Strain_Plane up = {0.0, 0.0, 2.0, 0.0}, down = {0.0, 1.0, -2.0, 0.0};
  ASSERT_EQ(Combine_Strain_Planes(&up, &down, &out), 1);
  EXPECT_EQ(out.angle, 0.0);
  EXPECT_EQ(out.curvature, 0.0);
  EXPECT_EQ(out.eps0, 1.0);

  ASSERT_EQ(Combine_Strain_Planes(nullptr, nullptr, &out), 1);
  EXPECT_EQ(out.eps0, 0.0);
  EXPECT_EQ(Combine_Strain_Planes(&a, &b, nullptr), 0);
}

// ---------------------------------------------------------------- preparation

TEST_F(QuerschnittModeTest, PrepareSetsItsFlagsAndRestoresTheMode) {
  Square sq;
  Set_Querschnitt_Calc_Mode(0x5);
  EXPECT_EQ(Prepare_Querschnitt(sq.section, 0), 1);
  const int done = Querschnitt_Placed | Querschnitt_Ranges_Collected | Querschnitt_Lines_Prepared |
                   Querschnitt_Initial_Planes_Examined;
  EXPECT_EQ(sq.section->flags, done);
  EXPECT_EQ(Get_Querschnitt_Calc_Mode(), 0x5);
  // The line is prepared into its three segments.
  EXPECT_EQ(sq.line->segment_count, 3);

  // A mask clears only the placement, range, line and initial-plane bits.
  sq.section->flags |= Querschnitt_Kept | Querschnitt_Hull_Prestrain;
  EXPECT_EQ(Prepare_Querschnitt(sq.section, -1), 1);
  EXPECT_EQ(sq.section->flags, done | Querschnitt_Kept | Querschnitt_Hull_Prestrain);
  // The destructor of Square goes through Delete_Querschnitt, which would leave a kept section
  // allocated.
  sq.section->flags &= ~Querschnitt_Kept;

  EXPECT_EQ(Prepare_Querschnitt(nullptr, 0), 0);
  EXPECT_EQ(Prepare_Spannungsdehnungslinie(nullptr, nullptr), 0);
}

TEST(QuerschnittPrepareTest, PrestrainPlaneAndChangesThatClearPreparedLines) {
  Square sq;
  Prepare_Querschnitt(sq.section, 0);
  EXPECT_FALSE(sq.section->flags & Querschnitt_Has_Prestrain);

  // A changed parameter clears 0x4; the next preparation picks up the pre-strain.
  Params p = Law(235000, -1.119, 150);
  p.p[Law_EpsV] = 0.5;
  p.p[Law_Prestrain_Curvature] = 0.125;
  p.p[Law_Prestrain_Angle] = 0.25;
  // Set by hand, to show that preparing the changed lines makes an existing hull invalid.
  sq.section->flags |= Querschnitt_Hull_Valid;
  ASSERT_EQ(Set_Spannungsdehnungslinie_Params(sq.section, sq.line, p.p), 1);
  EXPECT_FALSE(sq.section->flags & Querschnitt_Lines_Prepared);
  Prepare_Querschnitt(sq.section, 0);
  EXPECT_TRUE(sq.section->flags & Querschnitt_Lines_Prepared);
  EXPECT_TRUE(sq.section->flags & Querschnitt_Has_Prestrain);
  EXPECT_FALSE(sq.section->flags & Querschnitt_Hull_Valid);
  EXPECT_EQ(sq.line->prestrain_plane.angle, 0.25);
  EXPECT_EQ(sq.line->prestrain_plane.eps0, 0.5);
  EXPECT_EQ(sq.line->prestrain_plane.curvature, 0.125);
  EXPECT_EQ(sq.line->prestrain_plane.d, 0.0);

  // Without a section the flag stays (and so do the prepared data).
  p.p[Law_EpsV] = 0.0;
  // The parameters change in the line, but without the section no flag can be cleared. The new
  // EpsV of 0 takes effect with the next preparation of the lines, which the options below bring
  // about.
  Set_Spannungsdehnungslinie_Params(nullptr, sq.line, p.p);
  EXPECT_TRUE(sq.section->flags & Querschnitt_Lines_Prepared);

  // Equal options keep the lines prepared; different ones do not.
  Set_Querschnitt_Law_Options(sq.section, nullptr);
  EXPECT_TRUE(sq.section->flags & Querschnitt_Lines_Prepared);
  const Law_Options ignore = {Law_Ignore_Prestrain, 0, 0.0};
  Set_Querschnitt_Law_Options(sq.section, &ignore);
  EXPECT_FALSE(sq.section->flags & Querschnitt_Lines_Prepared);
  // Ignoring affects the prepared data only: the curvature of 0.125 stays in the parameters and
  // counts again once the default options return.
  Prepare_Querschnitt(sq.section, 0);
  EXPECT_FALSE(sq.section->flags & Querschnitt_Has_Prestrain);
  EXPECT_EQ(sq.line->prestrain_plane.curvature, 0.0);
  Law_Options stored;
  ASSERT_EQ(Get_Querschnitt_Law_Options(sq.section, &stored), 1);
  EXPECT_EQ(stored.flags, Law_Ignore_Prestrain);
  Set_Querschnitt_Law_Options(sq.section, &ignore);
  EXPECT_TRUE(sq.section->flags & Querschnitt_Lines_Prepared);

  // A curvature alone is a pre-strain too.
  Set_Querschnitt_Law_Options(sq.section, nullptr);
  Prepare_Querschnitt(sq.section, 0);
  // EpsV has been 0 since the call without a section, so the remaining curvature of 0.125 sets the
  // flag.
  EXPECT_TRUE(sq.section->flags & Querschnitt_Has_Prestrain);
}

TEST_F(QuerschnittModeTest, GroupInitialStrainPlanesAreExaminedOnce) {
  Square sq;
  const Initial_Strain_Plane warping = {0.0, 1e-4, -2e-4, Initial_Strain_Plane_Active};

  // Stored only while the mode switches initial planes on.
  Set_Querschnitt_Calc_Mode(0);
  // With the mode off the given plane is dropped, not kept for a later switch to 0x10000, so the
  // mode has to be set first.
  Set_Group_Initial_Strain_Plane(sq.area, &warping);
  EXPECT_EQ(sq.area->initial.ky, 0.0);
  EXPECT_EQ(sq.area->initial.flags, 0);
  Set_Querschnitt_Calc_Mode(0x10000);
  Set_Group_Initial_Strain_Plane(sq.area, &warping);
  EXPECT_EQ(sq.area->initial.kz, -2e-4);
  EXPECT_EQ(sq.area->initial.flags, Initial_Strain_Plane_Active);

  Set_Querschnitt_Calc_Mode(0);
  Prepare_Querschnitt(sq.section, 0);
  // The preparation finds the plane although the mode is 0, so this bit records what the groups
  // hold. Has_Group_Initial_Strain_Planes also asks the mode, hence 0 and then 1 for the same
  // section.
  EXPECT_TRUE(sq.section->flags & Querschnitt_Has_Initial_Planes);
  EXPECT_EQ(Get_Querschnitt_Calc_Mode(), 0);
  EXPECT_EQ(Has_Group_Initial_Strain_Planes(sq.section), 0);
  Set_Querschnitt_Calc_Mode(0x10000);
  EXPECT_EQ(Has_Group_Initial_Strain_Planes(sq.section), 1);

  // Cleared planes are seen only when the examination is asked for again.
  Set_Group_Initial_Strain_Plane(sq.area, nullptr);
  Prepare_Querschnitt(sq.section, 0);
  EXPECT_TRUE(sq.section->flags & Querschnitt_Has_Initial_Planes);
  // The examined bit makes the preparation pass over the groups, so the other bit can be out of
  // date after a plane was cleared. Passing the examined bit as mask forces a new look, which sets
  // both bits afresh.
  Prepare_Querschnitt(sq.section, Querschnitt_Initial_Planes_Examined);
  EXPECT_FALSE(sq.section->flags & Querschnitt_Has_Initial_Planes);
  EXPECT_TRUE(sq.section->flags & Querschnitt_Initial_Planes_Examined);
}

} // namespace
