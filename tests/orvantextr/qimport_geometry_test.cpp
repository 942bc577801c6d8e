// Geometry of imported sections: the line network, the line and polygon
// models with their queries, the mesh and the preview.
#include "orvantextr/dwqb.h"
#include "orvantextr/qimport_geometry.h"

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

namespace {

QImport_Section *Make_Section(int kind, const std::string &text) {
  QImport_Section *s = New_QImport_Section();
  if (s == nullptr) return nullptr;
  s->kind = kind;
  snprintf(s->name, sizeof s->name, "%-24.24s", "Test");
  s->length = (int32_t)text.size() + 1;
  s->text = static_cast<char *>(malloc(s->length));
  memcpy(s->text, text.c_str(), s->length);
  return s;
}

// The mesh export switches the thin-walled model into its general path for
// the process: each test leaves the mode as it found it.
class QImportGeometryTest : public ::testing::Test {
protected:
  QImportGeometryTest() : extended_(DWQB_Model_State.extended_mode) {}
  void TearDown() override {
    while (QImport_First != nullptr) Delete_QImport_Section(QImport_First);
    Set_DWQB_Extended_Mode(extended_);
  }
  int extended_;
};

// Three nodes about the centroid (5, -2): (0, 0), (10, 0), (0, 10). Rows of
// kind word 1 and rows that name node 9 stay out; the rows end at " -1".
const char Network_Text[] = "\nOBJECT 1 0 0 \xAE"
                            "Winkel                  \xAF\n"
                            "\nNODES 3\n1 5 -2\n2 15 -2\n3 5 8\n"
                            "\nNEWLINES\n"
                            "1 1 2 0 0 1.5 2.5 0.25 0 6 7 8 9 1 15 30 0\n"
                            "2 2 3 0 0 1 1 0 1 0 0 0 0 1 0 0 0\n"
                            "3 2 9 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n"
                            "4 3 1 0 0 2 2 0 0 0 0 0 0 1 0 0 0\n"
                            " -1\n"
                            "5 1 3 0 0 2 2 0 0 0 0 0 0 1 0 0 0\n"
                            "VALUES\n.EY_5.0\n.EZ_-2.0\n";

TEST_F(QImportGeometryTest, NetworkTakesKindZeroRowsWithKnownNodes) {
  QImport_Section *s = Make_Section(1, Network_Text);
  Section_Line_Network *net = Build_QImport_Line_Network(s);
  ASSERT_NE(net, nullptr);
  ASSERT_EQ(net->node_count, 3);
  EXPECT_EQ(net->line_count, 2);
  const double ny[3] = {0, 10, 0}, nz[3] = {0, 0, 10};
  for (int i = 0; i < 3; i++) {
    EXPECT_DOUBLE_EQ(net->nodes[i]->y, ny[i]) << i;
    EXPECT_DOUBLE_EQ(net->nodes[i]->z, nz[i]) << i;
  }
  const Section_Network_Line *l = net->lines[0];
  EXPECT_EQ(l->start_node, 0);
  EXPECT_EQ(l->end_node, 1);
  EXPECT_DOUBLE_EQ(l->sagitta, 0.25);
  EXPECT_DOUBLE_EQ(l->t_start, 1.5);
  EXPECT_DOUBLE_EQ(l->t_end, 2.5);
  EXPECT_DOUBLE_EQ(l->angle_start, 15);
  EXPECT_DOUBLE_EQ(l->angle_end, 30);
  // The radii in the order d6, d8, d7, d9 of the row.
  EXPECT_DOUBLE_EQ(l->radius[0], 6);
  EXPECT_DOUBLE_EQ(l->radius[1], 8);
  EXPECT_DOUBLE_EQ(l->radius[2], 7);
  EXPECT_DOUBLE_EQ(l->radius[3], 9);
  EXPECT_EQ(net->lines[1]->start_node, 2);
  EXPECT_EQ(net->lines[1]->end_node, 0);
  EXPECT_DOUBLE_EQ(net->lines[1]->t_start, 2);
  // Node 0 is used by both lines and by nothing of the skipped rows.
  EXPECT_EQ(net->nodes[0]->use_count, 2);
  EXPECT_EQ(net->nodes[1]->use_count, 1);
  EXPECT_EQ(net->nodes[2]->use_count, 1);
  Free_Section_Line_Network(net);
}

TEST_F(QImportGeometryTest, NetworkRefusesMissingOrBrokenParts) {
  std::string text = Network_Text;
  std::string no_nodes = text;
  no_nodes.replace(no_nodes.find("NODES"), 5, "NODEZ");
  std::string no_lines = text;
  no_lines.replace(no_lines.find("NEWLINES"), 8, "OLDLINES");
  std::string short_node = text;
  short_node.replace(short_node.find("3 5 8"), 5, "3 5  ");
  EXPECT_EQ(Build_QImport_Line_Network(nullptr), nullptr);
  for (const std::string &t : {no_nodes, no_lines, short_node})
    EXPECT_EQ(Build_QImport_Line_Network(Make_Section(1, t)), nullptr) << t;
  // A node count beyond what the text holds fails on the missing rows
  // instead of allocating the count.
  std::string huge = text;
  huge.replace(huge.find("NODES 3"), 7, "NODES 2000000000");
  EXPECT_EQ(Build_QImport_Line_Network(Make_Section(1, huge)), nullptr);
}

} // namespace

namespace {

// Line 1 from (0, 0) to (4, 3) about the centroid (5, -2), t = 2: u = (0.8,
// 0.6), right normal n = (0.6, -0.8). Line 2 has length 0.
const char Line_Text[] = "\nOBJECT 1 0 0 \xAE"
                         "Blech                   \xAF\n"
                         "\nNODES 2\n1 5 -2\n2 9 1\n\nLINES 2\n1 1 2 2.0\n2 2 2 1.0\n"
                         "VALUES\n.EY_5\n.EZ_-2\n";

void Expect_Vector(const double v[3], double y, double z) {
  EXPECT_EQ(v[0], 0.0);
  EXPECT_NEAR(v[1], y, 1e-12);
  EXPECT_NEAR(v[2], z, 1e-12);
}

TEST_F(QImportGeometryTest, LineNormalsAndCornersOfTheBand) {
  QImport_Section *s = Make_Section(1, Line_Text);
  EXPECT_EQ(Load_QImport_Line_Model(s), 2);
  EXPECT_EQ(Get_QImport_Line_Side_Count(s, 0), 4);
  EXPECT_EQ(Get_QImport_Line_Side_Count(s, 2), 0);
  EXPECT_EQ(Get_QImport_Line_Side_Count(s, -1), 0);
  const double normal[5][2] = {{0.6, -0.8}, {0.8, 0.6}, {-0.6, 0.8}, {-0.8, -0.6}, {0.6, -0.8}};
  for (int side = 0; side < 5; side++) {
    double v[3];
    ASSERT_EQ(Get_QImport_Line_Side_Normal(s, 0, side, v), 1) << side;
    Expect_Vector(v, normal[side][0], normal[side][1]);
  }
  const double h = 0.7071067811865475;
  struct {
    double y, z, vy, vz;
  } corner[5] = {{0.6, -0.8, -0.2 * h, -1.4 * h},
                 {4.6, 2.2, 1.4 * h, -0.2 * h},
                 {3.4, 3.8, 0.2 * h, 1.4 * h},
                 {-0.6, 0.8, -1.4 * h, 0.2 * h},
                 {0.6, -0.8, -0.2 * h, -1.4 * h}};
  for (int side = 0; side < 5; side++) {
    int32_t flag = 0;
    double p[3], v[3];
    ASSERT_EQ(Get_QImport_Line_Corner(s, 0, side, &flag, p, v), 1) << side;
    EXPECT_EQ(flag, 1);
    Expect_Vector(p, corner[side].y, corner[side].z);
    Expect_Vector(v, corner[side].vy, corner[side].vz);
  }
  double p[3], v[3];
  int32_t flag = 0;
  EXPECT_EQ(Get_QImport_Line_Side_Normal(s, 0, 5, v), 0);
  EXPECT_EQ(Get_QImport_Line_Side_Normal(s, 1, 0, v), 0); // length 0
  EXPECT_EQ(Get_QImport_Line_Corner(s, 1, 0, &flag, p, v), 0);
  EXPECT_EQ(Get_QImport_Line_Corner(s, 2, 0, &flag, p, v), 0);
}

TEST_F(QImportGeometryTest, LineModelFailsOnMissingPartsAndUnknownNodes) {
  std::string text = Line_Text;
  std::string unknown = text;
  unknown.replace(unknown.find("1 1 2 2.0"), 9, "1 1 7 2.0");
  std::string no_lines = text;
  no_lines.replace(no_lines.find("LINES"), 5, "LINEZ");
  std::string short_line = text;
  short_line.replace(short_line.find("1 1 2 2.0"), 9, "1 1 2    ");
  EXPECT_EQ(Load_QImport_Line_Model(nullptr), 0);
  for (const std::string &t : {unknown, no_lines, short_line}) {
    QImport_Section *s = Make_Section(1, t);
    EXPECT_EQ(Load_QImport_Line_Model(s), 0) << t;
    EXPECT_EQ(Get_QImport_Line_Side_Count(s, 0), 0);
  }
}

TEST_F(QImportGeometryTest, CachesAreKeptForTheSameSectionAndReplacedForAnother) {
  QImport_Section *a = Make_Section(1, Line_Text);
  QImport_Section *b = Make_Section(2, "\nPOLYS 0\n3\n1 0 0 0\n2 4 0 0\n3 0 4 0\n");
  double v[3];
  ASSERT_EQ(Get_QImport_Line_Side_Normal(a, 0, 1, v), 1);
  ASSERT_EQ(Get_QImport_Polygon_Point_Count(b, 0), 3);
  // The node moves to (9, -2) in the text: the cached model still has the
  // old direction until another section replaces it.
  char *node = strstr(a->text, "2 9 1");
  node[4] = '-';
  node[5] = '2';
  ASSERT_EQ(Get_QImport_Line_Side_Normal(a, 0, 1, v), 1);
  Expect_Vector(v, 0.8, 0.6);
  b->text[strlen(b->text) - 2] = '1'; // third point rises: arcs inserted
  EXPECT_EQ(Get_QImport_Polygon_Point_Count(b, 0), 3);
  QImport_Section *c = Make_Section(1, Line_Text);
  QImport_Section *d = Make_Section(2, "\nPOLYS 0\n1\n1 0 0 0\n");
  EXPECT_EQ(Get_QImport_Line_Side_Count(c, 0), 4);
  EXPECT_EQ(Get_QImport_Polygon_Point_Count(d, 0), 1);
  ASSERT_EQ(Get_QImport_Line_Side_Normal(a, 0, 1, v), 1);
  Expect_Vector(v, 1.0, 0.0);
  EXPECT_GT(Get_QImport_Polygon_Point_Count(b, 0), 3);
}

// One polygon (0, 0) -> (2, 0) -> (1, -3) with the rise of the first edge.
std::string Arc_Text(double rise) {
  char text[200];
  snprintf(text, sizeof text,
           "\nPOLYS 0\n3\n1 10 20 %.17g\n2 12 20 0\n3 11 17 0\nVALUES\n.EY_10\n"
           ".EZ_20\n",
           rise);
  return text;
}

TEST_F(QImportGeometryTest, ArcsBecomePointsOnTheirCircle) {
  const double quarter = (1.0 - 0.7071067811865475) / 1.4142135623730951;
  struct {
    double rise;
    int inserted;
  } cases[] = {{0.5, 15},  {-0.5, 15}, {quarter, 7}, {0.001, 3},
               {1e-12, 3}, {0.0, 0},   {NAN, 0},     {1e308, 0}};
  for (const auto &c : cases) {
    QImport_Section *s = Make_Section(2, Arc_Text(c.rise));
    EXPECT_EQ(Load_QImport_Polygon_Model(s), 1);
    EXPECT_EQ(Get_QImport_Polygon_Point_Count(s, 0), 3 + c.inserted) << c.rise;
  }
  // Half circle about (1, 0): inserted point j at angle j·π/16 from the start.
  const double pi = 3.141592653589793;
  int32_t side;
  double p[3], v[3];
  for (int sign = -1; sign <= 1; sign += 2) {
    QImport_Section *s = Make_Section(2, Arc_Text(0.5 * sign));
    for (int j = 0; j <= 16; j++) {
      ASSERT_EQ(Get_QImport_Polygon_Corner(s, 0, j, &side, p, v), 1);
      Expect_Vector(p, 1.0 - cos(j * pi / 16), sign * sin(j * pi / 16));
    }
  }
  // Quarter circle: radius √2 about (1, -1), its middle point at the height
  // √2 - 1.
  QImport_Section *s = Make_Section(2, Arc_Text(quarter));
  ASSERT_EQ(Get_QImport_Polygon_Corner(s, 0, 4, &side, p, v), 1);
  Expect_Vector(p, 1.0, 0.41421356237309515);
  ASSERT_EQ(Get_QImport_Polygon_Corner(s, 0, 8, &side, p, v), 1);
  Expect_Vector(p, 2.0, 0.0);
}

TEST_F(QImportGeometryTest, PolygonCornersAndEdgeNormals) {
  // Square with an extra point on its first edge and a doubled last point.
  QImport_Section *s = Make_Section(2, "\nPOLYS 0\n6\n1 0 0 0\n2 2 0 0\n3 4 0 0\n4 4 4 0\n"
                                       "5 0 4 0\n6 0 4 0\n");
  ASSERT_EQ(Load_QImport_Polygon_Model(s), 1);
  ASSERT_EQ(Get_QImport_Polygon_Point_Count(s, 0), 6);
  const double h = 0.7071067811865475;
  struct {
    int k, side;
    double y, z, vy, vz;
  } cases[] = {
      {1, 0, 2, 0, 0, 0},  // collinear: straight, a + b = 0 unscaled
      {2, 1, 4, 0, h, -h}, // convex corner: outward bisector
      {3, 1, 4, 4, h, h},  //
      {4, 0, 0, 4, 9, 9},  // zero edge to the next point: vector kept
      {5, 0, 0, 4, 9, 9},  // zero edge from the previous point
  };
  for (const auto &c : cases) {
    int32_t side = 7;
    double p[3], v[3] = {9, 9, 9};
    ASSERT_EQ(Get_QImport_Polygon_Corner(s, 0, c.k, &side, p, v), 1) << c.k;
    EXPECT_EQ(side, c.side) << c.k;
    EXPECT_EQ(p[1], c.y);
    EXPECT_EQ(p[2], c.z);
    if (c.vy == 9) {
      EXPECT_EQ(v[1], 9);
      EXPECT_EQ(v[2], 9);
    } else {
      Expect_Vector(v, c.vy, c.vz);
    }
  }
  // Point 0 and point 6 are the first point after the doubled last one.
  int32_t side;
  double p[3], v[3];
  for (int k : {0, 6}) {
    ASSERT_EQ(Get_QImport_Polygon_Corner(s, 0, k, &side, p, v), 1);
    EXPECT_EQ(side, 1);
    Expect_Vector(p, 0, 0);
    Expect_Vector(v, -h, -h);
  }
  EXPECT_EQ(Get_QImport_Polygon_Corner(s, 0, 7, &side, p, v), 0);
  EXPECT_EQ(Get_QImport_Polygon_Corner(s, 0, -1, &side, p, v), 0);
  EXPECT_EQ(Get_QImport_Polygon_Corner(s, 1, 0, &side, p, v), 0);
  // A hole runs the other way round: its corner turns to side -1.
  QImport_Section *hole = Make_Section(2, "\nPOLYS 0\n3\n1 0 0 0\n2 0 4 0\n3 4 0 0\n");
  ASSERT_EQ(Get_QImport_Polygon_Corner(hole, 0, 0, &side, p, v), 1);
  EXPECT_EQ(side, -1);
  Expect_Vector(v, h, h);

  struct {
    int k, ok;
    double y, z;
  } edges[] = {{0, 1, 0, -1}, {2, 1, 1, 0}, {4, 0, 0, 0},
               {5, 1, -1, 0}, {6, 0, 0, 0}, {-1, 0, 0, 0}};
  for (const auto &e : edges) {
    ASSERT_EQ(Get_QImport_Polygon_Segment_Normal(s, 0, e.k, v), e.ok) << e.k;
    if (e.ok) Expect_Vector(v, e.y, e.z);
  }
}

std::string Many_Polygons(int count, int present) {
  std::string text = "\nPOLYS " + std::to_string(count) + "\n";
  for (int i = 0; i < present; i++) text += "3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n";
  return text;
}

TEST_F(QImportGeometryTest, PolygonModelLimitsAndFailures) {
  QImport_Section *many = Make_Section(2, Many_Polygons(150, 151));
  EXPECT_EQ(Load_QImport_Polygon_Model(many), 100);
  EXPECT_EQ(Get_QImport_Polygon_Point_Count(many, 99), 3);
  EXPECT_EQ(Get_QImport_Polygon_Point_Count(many, 100), 0);
  // Count p means p + 1 polygons; one missing empties the model.
  EXPECT_EQ(Load_QImport_Polygon_Model(Make_Section(2, Many_Polygons(2, 3))), 3);
  EXPECT_EQ(Load_QImport_Polygon_Model(Make_Section(2, Many_Polygons(2, 2))), 0);
  QImport_Section *empty = Make_Section(2, Many_Polygons(-1, 1));
  EXPECT_EQ(Load_QImport_Polygon_Model(empty), 0);
  EXPECT_EQ(Get_QImport_Polygon_Point_Count(empty, 0), 0);
  QImport_Section *short_point = Make_Section(2, "\nPOLYS 0\n3\n1 0 0 0\n2 1 0\n3 0 1 0\n");
  EXPECT_EQ(Load_QImport_Polygon_Model(short_point), 0);
  EXPECT_EQ(Get_QImport_Polygon_Point_Count(short_point, 0), 0);
  EXPECT_EQ(Load_QImport_Polygon_Model(Make_Section(2, "\nPOLYS 0\n2000000000\n1 0 0 0\n")), 0);
  EXPECT_EQ(Load_QImport_Polygon_Model(Make_Section(2, "\nPOLYZ 0\n")), 0);
  EXPECT_EQ(Load_QImport_Polygon_Model(nullptr), 0);
}

} // namespace

#include "platform/orvantwin/zekframe.h"
#include "stahl_ec3/catalogue/section_polygon_collector.h"

namespace {

std::string Mesh_Of(QImport_Section *s, int32_t *result) {
  const double start[3] = {0, 0, 0}, end[3] = {1, 0, 0};
  const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  char *buffer = nullptr;
  size_t size = 0;
  FILE *file = open_memstream(&buffer, &size);
  *result = Write_QImport_Section_Mesh(file, s, 7, 0, start, end, axes);
  fclose(file);
  std::string text(buffer, size);
  free(buffer);
  return text;
}

int Count_Lines(const std::string &text, const std::string &line) {
  int n = 0;
  for (size_t at = 0; (at = text.find("\n" + line + "\n", at)) != std::string::npos; at++) n++;
  return n;
}

// Outer square ±2 cm about the centroid (12, 22) with a square hole ±1 cm;
// the hole's orientation word 0 makes it run clockwise.
const char Ring_Text[] = "\nOBJECT 2 0 0 \xAE"
                         "Rohr                    \xAF\n"
                         "\nNEWPOLYS\n1 4\n1 10 20 0\n2 14 20 0\n3 14 24 0\n4 10 24 0\n"
                         "0 4\n1 11 21 0\n2 13 21 0\n3 13 23 0\n4 11 23 0\n -1\n"
                         "VALUES\n.EY_12\n.EZ_22\n";

TEST_F(QImportGeometryTest, MeshOfPolygonsAndOfLineNetworks) {
  int32_t result = 0;
  std::string mesh = "\n" + Mesh_Of(Make_Section(2, Ring_Text), &result);
  EXPECT_EQ(result, 1);
  // One region with one hole: eight side faces and two caps of 4 + 4 + 1 +
  // 2 corners.
  EXPECT_EQ(Count_Lines(mesh, "4 7 1"), 8);
  EXPECT_EQ(Count_Lines(mesh, "11 7 0"), 2);
  EXPECT_EQ(Count_Lines(mesh, "4 7 0"), 0);
  EXPECT_NE(mesh.find("\n 0 0.00000 -0.02000 -0.02000 0.00000 0.00000 0.00000\n"),
            std::string::npos)
      << mesh;
  EXPECT_NE(mesh.find("\n 0 0.00000 0.01000 0.01000 0.00000 0.00000 0.00000\n"), std::string::npos);

  // A plate 10 x 1 cm about its centroid: four side faces and two caps.
  const char plate[] = "\nNODES 2\n1 0 0\n2 10 0\n\nNEWLINES\n"
                       "1 1 2 0 0 1 1 0 0 0 0 0 0 1 0 0 0\n -1\nVALUES\n.EY_5\n.EZ_0\n";
  mesh = "\n" + Mesh_Of(Make_Section(1, plate), &result);
  EXPECT_EQ(result, 1);
  EXPECT_EQ(Count_Lines(mesh, "4 7 1"), 4) << mesh;
  EXPECT_EQ(Count_Lines(mesh, "4 7 0"), 2);
  EXPECT_NE(mesh.find(" 0.00000 0.05000 0.00500 "), std::string::npos);
  std::string text = Network_Text;
  text.replace(text.find("NEWLINES"), 8, "OLDLINES");
  EXPECT_EQ(Mesh_Of(Make_Section(1, text), &result), "");
  EXPECT_EQ(result, 0);
  EXPECT_EQ(Mesh_Of(nullptr, &result), "");
  EXPECT_EQ(result, 0);
  // Without polygons the store is written as it stands.
  Make_Circle_Region(10, 0);
  EXPECT_NE(Mesh_Of(Make_Section(2, "\nPOLYS 0\n"), &result).find(" 7 0\n"), std::string::npos);
  EXPECT_EQ(result, 1);
  // A contour of undefined area (a "nan" coordinate) makes no region beside
  // the square.
  mesh = "\n" + Mesh_Of(Make_Section(2, "\nNEWPOLYS\n1 4\n1 0 0 0\n2 4 0 0\n3 4 4 0\n4 0 4 0\n"
                                        "1 3\n1 nan 0 0\n2 1 0 0\n3 1 1 0\n -1\n"),
                        &result);
  EXPECT_EQ(Count_Lines(mesh, "4 7 0"), 2);
  // Unreadable polygons leave nothing to write.
  Make_Circle_Region(10, 0);
  EXPECT_EQ(Mesh_Of(Make_Section(2, "\nNEWPOLYS\n1 4\n1 0 0 0\n -1\n"), &result), "");
}

// Far coordinates that a file can carry (beyond the range of the thousandths
// the hole test counts in) still let the hole find its outline: a triangle
// reaching out to 1e22 or 1e300 cm holds the small hole near its
// right angle, so one region with a hole of three edges is written.
TEST_F(QImportGeometryTest, FarOutlineStillHoldsItsHole) {
  for (const char *far : {"1e22", "1e300"}) {
    SCOPED_TRACE(far);
    std::string text = std::string("\nNEWPOLYS\n1 3\n1 0 0 0\n2 ") + far +
                       " 0 0\n3 0 10 0\n0 3\n1 1 1 0\n2 2 1 0\n3 1 2 0\n -1\n";
    int32_t result = 0;
    std::string mesh = "\n" + Mesh_Of(Make_Section(2, text), &result);
    EXPECT_EQ(result, 1);
    EXPECT_EQ(Count_Lines(mesh, "4 7 1"), 6) << mesh;
    EXPECT_EQ(Count_Lines(mesh, "9 7 0"), 2) << mesh;
  }
}

long Rgb_Of(int colour) {
  int r, g, b;
  pxQCR(colour, &r, &g, &b);
  return (long)r << 16 | g << 8 | b;
}

class QImportPictureTest : public QImportGeometryTest {
protected:
  void SetUp() override {
    ASSERT_EQ(Zek_Frame_Create(200, 150), 1);
    pxView(0, 0, 199, 149);
    pxFgc(ZEK_COLOR_RGB(255, 255, 255));
    pxRect(0, 0, 199, 149);
  }
  void TearDown() override {
    Zek_Frame_Destroy();
    QImportGeometryTest::TearDown();
  }
  void Keep(const char *name) {
    if (const char *dir = getenv("TRELIX_KEEP_PNG"))
      Zek_Frame_Write_PNG((std::string(dir) + "/" + name).c_str());
  }
};

// Scale 130 pixels per unit about (100, 75) in the rectangle (0, 0)-(200, 150)
// with margin 10: the outer square ±0.375 spans pixels 51..148 and 26..123
// (truncated), the hole ±0.125 spans 83..116 and 58..91.
const char Solid_Picture[] =
    "\nOBJECT 2 0 0 \xAE"
    "Kasten                  \xAF\n"
    "PICTURE 1\n4\n-0.375 -0.375\n0.375 -0.375\n0.375 0.375\n-0.375 0.375\n"
    "4\n-0.125 -0.125\n0.125 -0.125\n0.125 0.125\n-0.125 0.125\n";

TEST_F(QImportPictureTest, SolidPictureWithHoleAndKindFilter) {
  QImport_Section *s = Make_Section(2, Solid_Picture);
  const long background = Rgb_Of(Nearest_Color_Index(255, 251, 240));
  const long fill = Rgb_Of(Nearest_Color_Index(200, 200, 170));
  Draw_QImport_Section_Picture(s, 0, 0, 200, 150, 10, 3);
  Keep("qimport_picture_solid.png");
  EXPECT_EQ(Zek_Frame_Pixel(60, 40), fill);
  EXPECT_EQ(Zek_Frame_Pixel(100, 75), background) << "hole";
  EXPECT_EQ(Zek_Frame_Pixel(5, 5), background) << "margin";
  EXPECT_EQ(Zek_Frame_Pixel(51, 75), 0x000000) << "outline";
  EXPECT_EQ(Zek_Frame_Pixel(100, 123), 0x000000) << "outline";
  EXPECT_EQ(Zek_Frame_Pixel(100, 124), background);
  EXPECT_EQ(Zek_Frame_Pixel(83, 75), 0x000000) << "hole outline";
  Draw_QImport_Section_Picture(s, 0, 0, 200, 150, 10, 2);
  EXPECT_EQ(Zek_Frame_Pixel(60, 40), fill);
  Draw_QImport_Section_Picture(s, 0, 0, 200, 150, 10, 1);
  EXPECT_EQ(Zek_Frame_Pixel(60, 40), background) << "a kind-1 filter draws no polygons";
  EXPECT_EQ(Zek_Frame_Pixel(51, 75), background);
}

TEST_F(QImportPictureTest, ThinWalledBandsAndClipping) {
  // A band of t = 0.125 along z = 0: rows 66..83 (75 ± 8.125 truncated).
  QImport_Section *s =
      Make_Section(1, "\nPICTURE 1\n-0.375 0 0.375 0 0.125\n0.2 0.2 0.2 0.2 0.1\n");
  const long background = Rgb_Of(Nearest_Color_Index(255, 251, 240));
  Draw_QImport_Section_Picture(s, 0, 0, 200, 150, 10, 1);
  Keep("qimport_picture_band.png");
  EXPECT_EQ(Zek_Frame_Pixel(100, 75), Rgb_Of(Nearest_Color_Index(128, 192, 192)));
  EXPECT_EQ(Zek_Frame_Pixel(100, 66), Rgb_Of(Nearest_Color_Index(64, 96, 128))) << "edge";
  EXPECT_EQ(Zek_Frame_Pixel(100, 83), Rgb_Of(Nearest_Color_Index(64, 96, 128))) << "edge";
  EXPECT_EQ(Zek_Frame_Pixel(148, 75), Rgb_Of(Nearest_Color_Index(64, 96, 128))) << "end";
  EXPECT_EQ(Zek_Frame_Pixel(100, 60), background);
  EXPECT_EQ(Zek_Frame_Pixel(126, 49), background) << "zero-length line not drawn";

  // A polygon beyond the rectangle is clipped to it; the view port comes back.
  pxFgc(ZEK_COLOR_RGB(255, 255, 255));
  pxRect(0, 0, 199, 149);
  QImport_Section *big = Make_Section(2, "\nPICTURE 0\n4\n-2 -2\n2 -2\n2 2\n-2 2\n");
  Draw_QImport_Section_Picture(big, 50, 40, 149, 109, 5, 3);
  EXPECT_EQ(Zek_Frame_Pixel(60, 50), Rgb_Of(Nearest_Color_Index(200, 200, 170)));
  EXPECT_EQ(Zek_Frame_Pixel(40, 30), 0xFFFFFF);
  EXPECT_EQ(Zek_Frame_Pixel(160, 120), 0xFFFFFF);
  int v[4];
  pxQVwp(&v[0], &v[1], &v[2], &v[3]);
  EXPECT_EQ(v[0], 0);
  EXPECT_EQ(v[2], 199);
  // No "PICTURE" count: only the background.
  Draw_QImport_Section_Picture(Make_Section(2, "\nPICTURE\n4\n-2 -2\n2 -2\n2 2\n-2 2\n"), 50, 40,
                               149, 109, 5, 3);
  EXPECT_EQ(Zek_Frame_Pixel(60, 50), background);
}

} // namespace
