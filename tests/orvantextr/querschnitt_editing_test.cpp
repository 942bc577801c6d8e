// Editing of a general section: the uniform list names, node and edge
// changes, members of every group kind, group options and material.
#include "orvantextr/querschnitt.h"

#include <gtest/gtest.h>

#include <cstring>

#include "orvantextr/spannungsdehnung.h"

namespace {

// Members are initialised in the order of declaration: the edge needs both nodes and the line
// needs p, so they must not be reordered. The destructor frees only the section, which owns what
// was added to it; an element left outside has to be freed by the test itself.
struct Fixture {
  Querschnitt *section = New_Querschnitt(1, 0);
  double p[Law_Param_Count] = {235000, 235000, -1.11905, 1.11905, 25, 0, 1, 0, 0, 0, 0, 0, 0, 0};
  Spannungsdehnungslinie *line = New_Spannungsdehnungslinie(5, 2, "S", p);
  Querschnittsknoten *a = New_Querschnittsknoten(7, 0, 0);
  Querschnittsknoten *b = New_Querschnittsknoten(7, 1, 0); // same id as a
  Querschnittskante *edge = New_Querschnittskante(3, a, b, 0.2);
  Fixture() {
    Add_Querschnittsknoten(section, a);
    Add_Querschnittsknoten(section, b);
    Add_Querschnittskante(section, edge);
    Add_Spannungsdehnungslinie(section, line);
  }
  ~Fixture() { Free_Querschnitt(section); }
};

TEST(QuerschnittEditing, UniformListNames) {
  Fixture f;
  Querschnitt *other = New_Querschnitt(2, 0);
  // Shares the id 7 with a and b but lives in another section, so the index search must compare
  // pointers and not ids to return -1.
  Querschnittsknoten *stranger = New_Querschnittsknoten(7, 5, 5);
  Add_Querschnittsknoten(other, stranger);

  EXPECT_EQ(Count_Querschnittsknoten(f.section), 2);
  EXPECT_EQ(Count_Querschnittskanten(f.section), 1);
  EXPECT_EQ(Count_Spannungsdehnungslinien(f.section), 1);
  EXPECT_EQ(Count_Querschnittsgruppen(f.section), 0);
  EXPECT_EQ(Count_Querschnittsknoten(nullptr), 0);
  EXPECT_EQ(Find_Querschnittsknoten_Index(f.section, f.b), 1);
  EXPECT_EQ(Find_Querschnittsknoten_Index(f.section, stranger), -1);
  EXPECT_EQ(Find_Querschnittsknoten_Index(nullptr, f.a), -1);
  EXPECT_EQ(Find_Querschnittsknoten_Index(f.section, nullptr), -1);
  EXPECT_EQ(Find_Querschnittsknoten_By_Id(f.section, 7), f.a); // first of two with id 7
  // Numbers count from 1 and indices from 0: b has the number 2, the index 1 and the id 7, so a
  // mixed-up key shows.
  EXPECT_EQ(Find_Querschnittsknoten_By_Number(f.section, 2), f.b);
  EXPECT_EQ(Get_Querschnittskante_At(f.section, 0), f.edge);
  EXPECT_EQ(Get_Querschnittskante_At(f.section, 1), nullptr);
  EXPECT_EQ(Get_Querschnittskante_At(f.section, -1), nullptr);
  EXPECT_EQ(Find_Spannungsdehnungslinie_By_Id(f.section, 5), f.line);
  EXPECT_EQ(Find_Spannungsdehnungslinie_Index(f.section, f.line), 0);

  // The number matcher takes its key by address, while the pointer matcher takes the element
  // itself as key.
  int number = 2;
  EXPECT_TRUE(Match_Element_Number(f.b, &number));
  EXPECT_FALSE(Match_Element_Number(f.a, &number));
  EXPECT_FALSE(Match_Element_Number(nullptr, &number));
  EXPECT_TRUE(Match_Element_Pointer(f.a, f.a));
  EXPECT_FALSE(Match_Element_Pointer(f.a, f.b));

  // Removing neither frees, releases nor renumbers.
  const int highest = f.section->highest_number;
  const int refs = Get_Element_Refcount(&f.a->header);
  EXPECT_EQ(Remove_Querschnittsknoten_At(f.section, 0), f.a);
  EXPECT_EQ(Remove_Querschnittsknoten_At(f.section, 5), nullptr);
  EXPECT_EQ(Count_Querschnittsknoten(f.section), 1);
  EXPECT_EQ(Get_Element_Refcount(&f.a->header), refs);
  EXPECT_EQ(f.section->highest_number, highest);
  // The same search gave a before; with a out of the list, the second node with id 7 is found.
  EXPECT_EQ(Find_Querschnittsknoten_By_Id(f.section, 7), f.b);
  // After the removal the section no longer owns a, though the edge still refers to it. Putting it
  // back lets the fixture free it.
  Add_Querschnittsknoten(f.section, f.a);
  Free_Querschnitt(other);
}

TEST(QuerschnittEditing, NodesAndEdges) {
  Fixture f;
  EXPECT_EQ(Set_Querschnittsknoten_Coordinates(f.b, 2.0, 3.0), 1);
  EXPECT_EQ(f.b->y, 2.0);
  EXPECT_EQ(f.b->z, 3.0);
  EXPECT_EQ(Set_Querschnittsknoten_Coordinates(nullptr, 2.0, 3.0), 0);
  // The type follows the stich: the fixture's 0.2 gives 1, exactly 0.0 gives 0, and -0.1 gives 1
  // again, so the sign does not matter.
  EXPECT_EQ(f.edge->type, 1);
  EXPECT_EQ(Set_Querschnittskante_Stich(f.edge, 0.0), 1);
  EXPECT_EQ(f.edge->type, 0);
  EXPECT_EQ(f.edge->stich, 0.0);
  EXPECT_EQ(Set_Querschnittskante_Stich(f.edge, -0.1), 1);
  EXPECT_EQ(f.edge->type, 1);

  // Creating an edge already takes a reference on each node, without adding it to a section: a
  // goes from 1 to 2, and freeing the edge brings it back to the 1 held by the fixture's edge.
  Querschnittskante *loose = New_Querschnittskante(9, f.a, f.b, 0.0);
  EXPECT_EQ(Get_Element_Refcount(&f.a->header), 2);
  Free_Querschnittskante(loose);
  EXPECT_EQ(Get_Element_Refcount(&f.a->header), 1);
  EXPECT_EQ(Get_Element_Refcount(&f.b->header), 1);
  Free_Querschnittskante(nullptr);
  Free_Querschnittsknoten(New_Querschnittsknoten(1, 0, 0));
}

TEST(QuerschnittEditing, MembersOfEachGroupKind) {
  Fixture f;
  Querschnittsgruppe *points = New_Querschnittspunktgruppe(1, f.line);
  Querschnittsgruppe *area = New_Querschnittsflaeche(2, f.line);
  Querschnittsgruppe *circle = New_Querschnittskreis(3, f.line, f.a, 0.5);
  Querschnittsgruppe *lines = New_Querschnittsliniengruppe(4, f.line);
  for (Querschnittsgruppe *g : {points, area, circle, lines}) {
    ASSERT_NE(g, nullptr);
    Add_Querschnittsgruppe(f.section, g);
  }
  // One reference for each of the four groups; being in the section's list adds none to the line.
  EXPECT_EQ(Get_Element_Refcount(&f.line->header), 4);
  EXPECT_EQ(New_Querschnittspunktgruppe(1, nullptr), nullptr);
  EXPECT_EQ(New_Querschnittskreis(1, f.line, nullptr, 1.0), nullptr);
  // The circle refused for its missing node had a valid line, and must not leave a reference on
  // it.
  EXPECT_EQ(Get_Element_Refcount(&f.line->header), 4);

  Querschnittspunkt *p = Add_Querschnittspunkt(points, f.b, 0.01);
  ASSERT_NE(p, nullptr);
  Querschnittslinie *l = Add_Querschnittslinie(lines, f.edge, 0.02);
  ASSERT_NE(l, nullptr);
  ASSERT_EQ(Add_Querschnittsflaeche_Kante(area, f.edge), 1);
  // A point member only joins a point group.
  for (Querschnittsgruppe *g : {area, circle, lines})
    EXPECT_EQ(Add_Querschnittspunkt(g, f.b, 1.0), nullptr);
  EXPECT_EQ(Add_Querschnittslinie(points, f.edge, 1.0), nullptr);
  // The three refused calls must not count either: had each kept a reference, this would be 5.
  EXPECT_EQ(Get_Element_Refcount(&f.b->header), 2); // the edge and one point member

  // Each count function answers for its own kind and gives 0 for the others. The circle has 0
  // throughout, since its node and radius are not members.
  struct Count {
    Querschnittsgruppe *group;
    int points, edges, lines;
  } counts[] = {{points, 1, 0, 0}, {area, 0, 1, 0}, {circle, 0, 0, 0}, {lines, 0, 0, 1}};
  for (const Count &c : counts) {
    EXPECT_EQ(Count_Querschnittspunkte(c.group), c.points);
    EXPECT_EQ(Count_Querschnittsflaeche_Kanten(c.group), c.edges);
    EXPECT_EQ(Count_Querschnittslinien(c.group), c.lines);
  }
  EXPECT_EQ(Get_Querschnittspunkt(points, 0), p);
  EXPECT_EQ(Get_Querschnittspunkt(points, 1), nullptr);
  // The line group does have a member 0, but of another type, so the getter has to check the kind
  // before the index.
  EXPECT_EQ(Get_Querschnittspunkt(lines, 0), nullptr);
  // An area hands back the edge itself, where point and line groups hand back a member record
  // carrying a value.
  EXPECT_EQ(Get_Querschnittsflaeche_Kante(area, 0), f.edge);
  EXPECT_EQ(Get_Querschnittsflaeche_Kante(area, -1), nullptr);
  EXPECT_EQ(Get_Querschnittslinie(lines, 0), l);
  EXPECT_EQ(Get_Querschnittslinie(points, 0), nullptr);

  // One setter serves both member types and picks the field by kind: the area of a point, the
  // thickness of a line.
  EXPECT_EQ(Set_Querschnittsgruppe_Member_Value(p, 0.05), 1);
  EXPECT_EQ(p->area, 0.05);
  EXPECT_EQ(Set_Querschnittsgruppe_Member_Value(l, 0.03), 1);
  EXPECT_EQ(l->thickness, 0.03);
  EXPECT_EQ(Set_Querschnittskreis_Radius(circle, 0.7), 1);
  EXPECT_EQ(circle->radius, 0.7);
  EXPECT_EQ(Set_Querschnittskreis_Radius(points, 0.7), 0);

  // Changing a group's line moves one reference.
  Spannungsdehnungslinie *other = New_Spannungsdehnungslinie(6, 2, nullptr, f.p);
  Add_Spannungsdehnungslinie(f.section, other);
  EXPECT_EQ(Set_Querschnittsgruppe_Spannungsdehnungslinie(points, other), 1);
  // Setting the same line again must change nothing: f.line drops from 4 to 3 only once, and other
  // stays at 1 instead of rising to 2.
  EXPECT_EQ(Set_Querschnittsgruppe_Spannungsdehnungslinie(points, other), 1);
  EXPECT_EQ(Get_Element_Refcount(&f.line->header), 3);
  EXPECT_EQ(Get_Element_Refcount(&other->header), 1);
  // A group cannot be left without a line, so null is refused and the current one stays.
  EXPECT_EQ(Set_Querschnittsgruppe_Spannungsdehnungslinie(points, nullptr), 0);
  EXPECT_EQ(points->line, other);
}

TEST(QuerschnittEditing, OptionsAndMaterial) {
  Fixture f;
  Querschnittsgruppe *g = New_Querschnittspunktgruppe(1, f.line);
  Add_Querschnittsgruppe(f.section, g);
  Group_Options start = Get_Querschnittsgruppe_Options(g);
  EXPECT_EQ(start.flags, 0);
  EXPECT_EQ(start.factor, 1.0);
  Group_Options set = {1, 0, 0.85};
  Group_Options previous = Set_Querschnittsgruppe_Options(g, &set);
  EXPECT_EQ(previous.factor, 1.0);
  EXPECT_EQ(Get_Querschnittsgruppe_Options(g).factor, 0.85);
  EXPECT_EQ(Get_Querschnittsgruppe_Options(g).flags, 1);
  // Null stores nothing, and what comes back are the defaults, not the group's current 0.85.
  // Unlike the result of a successful call, it cannot be used to restore the options.
  Group_Options refused = Set_Querschnittsgruppe_Options(g, nullptr);
  EXPECT_EQ(refused.factor, 1.0);
  EXPECT_EQ(Get_Querschnittsgruppe_Options(g).factor, 0.85);
  EXPECT_EQ(Get_Querschnittsgruppe_Options(nullptr).factor, 1.0);

  double old[Law_Param_Count];
  // Null parameters: the line's values come back unchanged.
  EXPECT_EQ(Set_Querschnittsgruppe_Material(g, nullptr, old), 1);
  EXPECT_EQ(old[Law_BetaD], 235000);
  EXPECT_EQ(f.line->params[Law_BetaD], 235000);
  // The values not listed are 0, so fresh replaces a full parameter set and not just the first
  // five.
  double fresh[Law_Param_Count] = {355000, 355000, -1.69, 1.69, 25};
  EXPECT_EQ(Set_Querschnittsgruppe_Material(g, fresh, old), 1);
  EXPECT_EQ(old[Law_EpsZ], 1.11905);
  // The material is written into the line, not the group, so other groups sharing this line would
  // change with it.
  EXPECT_EQ(f.line->params[Law_BetaD], 355000);
  double now[Law_Param_Count];
  EXPECT_EQ(Get_Querschnittsgruppe_Material(g, now), 1);
  EXPECT_EQ(now[Law_EpsD], -1.69);
  // A missing group gives the built-in "B35".
  EXPECT_EQ(Get_Querschnittsgruppe_Material(nullptr, now), 0);
  EXPECT_EQ(now[Law_BetaD], 23000);
  EXPECT_EQ(now[Law_Epsu], -3.5);
  EXPECT_EQ(Set_Querschnittsgruppe_Material(nullptr, fresh, now), 0);
  // Setting without a group must not write into the built-in line that the getter falls back to:
  // it still has 23000, not the 355000 of fresh.
  EXPECT_EQ(Find_Builtin_Spannungsdehnungslinie("B35")->params[Law_BetaD], 23000);
}

} // namespace
