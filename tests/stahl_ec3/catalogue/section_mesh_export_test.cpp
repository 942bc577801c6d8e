// Mesh export of a member: the faces of a square with a hole against a
// golden file, the corner layout of caps, an outline from a network and the
// empty store that writes nothing.
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stahl_ec3/catalogue/section_line_builders.h"
#include "stahl_ec3/catalogue/section_mesh_export.h"
#include "stahl_ec3/catalogue/section_polygon_collector.h"
#include "stahl_ec3/catalogue/section_polygons.h"
#include "tests/common/test_util.h"
#include "zeklib/zeksave.h"

namespace {

const double Start[3] = {0, 0, 0};
const double End[3] = {5, 0, 0};
const double Axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

// The square (0, 0)..(10, 20) with the clockwise hole (2, 2)..(4, 4).
void Collect_Square_With_Hole() {
  const double outer[4][2] = {{0, 0}, {10, 0}, {10, 20}, {0, 20}};
  const double hole[4][2] = {{2, 2}, {2, 4}, {4, 4}, {4, 2}};
  ASSERT_EQ(Init_Polygon_Collector(2, 0), 1);
  Begin_Polygon_Collector_Contour();
  for (const auto &p : outer) Add_Polygon_Collector_Point(p[0], p[1], 0.0);
  Close_Polygon_Collector_Contour(1);
  Begin_Polygon_Collector_Contour();
  for (const auto &p : hole) Add_Polygon_Collector_Point(p[0], p[1], 0.0);
  Close_Polygon_Collector_Contour(-1);
  ASSERT_EQ(Assemble_Polygon_Collector_Regions(), 1);
}

// Writes the export through a save stream and returns the file's text.
std::string Export_To_File(const Temp_Dir &dir, Section_Line_Network *net, int code) {
  std::string path = dir.file("mesh.txt");
  FILE *f = Open_Save_Stream(path.c_str(), "w");
  EXPECT_NE(f, nullptr);
  if (f == nullptr) return "";
  Write_Section_Mesh_Export(net, f, code, 0, Start, End, Axes);
  EXPECT_EQ(Commit_Save_Stream(f), 0);
  return Read_File_Bytes(path);
}

std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < text.size()) {
    size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    out.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return out;
}

// The marks of the corners of the cap whose header is at line h.
std::vector<int> Cap_Marks(const std::vector<std::string> &lines, size_t h) {
  std::vector<int> marks;
  int count = std::stoi(lines[h]);
  for (int i = 0; i < count; i++) marks.push_back(std::stoi(lines[h + 2 + i]));
  return marks;
}

TEST(SectionMeshExport, SquareWithHoleFromTheCollector) {
  Temp_Dir dir;
  Collect_Square_With_Hole();
  std::string text = Export_To_File(dir, nullptr, 7);
  Expect_Golden(text, "catalogue/section_mesh_square_hole.txt");
  std::vector<std::string> lines = Lines(text);
  // 8 side faces of 6 lines, then two caps of 2 + 11 lines.
  ASSERT_EQ(lines.size(), 8u * 6 + 2 * 13);
  EXPECT_EQ(lines[0], "4 7 1");
  EXPECT_EQ(lines[1], "0.00000 0.00000 -0.01000");
  EXPECT_EQ(lines[2], " 0 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000");
  EXPECT_EQ(lines[3], " 0 0.00000 0.10000 0.00000 0.00000 0.00000 0.00000");
  EXPECT_EQ(lines[4], " 0 5.00000 0.10000 0.00000 0.00000 0.00000 0.00000");
  EXPECT_EQ(lines[5], " 0 5.00000 0.00000 0.00000 0.00000 0.00000 0.00000");
  // The hole's first edge (2, 2) -> (2, 4) faces out of the material, into
  // the hole: +y.
  EXPECT_EQ(lines[4 * 6 + 1], "0.00000 0.01000 0.00000");
  const std::vector<int> marks = {1, 1, 1, 1, 0, 999, 1, 1, 1, 0, 999};
  size_t start_cap = 8 * 6, end_cap = start_cap + 13;
  EXPECT_EQ(lines[start_cap], "11 7 0");
  EXPECT_EQ(lines[start_cap + 1], "-0.01000 0.00000 0.00000");
  EXPECT_EQ(Cap_Marks(lines, start_cap), marks);
  EXPECT_EQ(lines[start_cap + 2], " 1 0.00000 0.00000 0.00000 -0.00707 0.00000 -0.00707");
  // The jump back to the outer contour lies on its first point.
  EXPECT_EQ(lines[start_cap + 12], " 999 0.00000 0.00000 0.00000 0.00000 0.00000 0.00000");
  EXPECT_EQ(lines[end_cap], "11 7 0");
  EXPECT_EQ(lines[end_cap + 1], "0.01000 0.00000 0.00000");
  EXPECT_EQ(Cap_Marks(lines, end_cap), marks);
  EXPECT_EQ(lines[end_cap + 2], " 1 5.00000 0.00000 0.00000 0.00707 0.00000 -0.00707");
  EXPECT_EQ(Get_Polygon_Region_Count(), 0);
  EXPECT_EQ(Get_Section_Polygon_Store()->contour_count, 0);
}

// A region without holes: exactly one corner per contour point, no repeat.
TEST(SectionMeshExport, CapWithoutHolesHasOneCornerPerPoint) {
  Temp_Dir dir;
  ASSERT_EQ(Init_Polygon_Collector(1, 0), 1);
  Begin_Polygon_Collector_Contour();
  Add_Polygon_Collector_Point(0, 0, 0);
  Add_Polygon_Collector_Point(10, 0, 0);
  Add_Polygon_Collector_Point(0, 10, 0);
  Close_Polygon_Collector_Contour(1);
  ASSERT_EQ(Assemble_Polygon_Collector_Regions(), 1);
  std::vector<std::string> lines = Lines(Export_To_File(dir, nullptr, 3));
  ASSERT_EQ(lines.size(), 3u * 6 + 2 * 5);
  EXPECT_EQ(lines[18], "3 3 0");
  EXPECT_EQ(Cap_Marks(lines, 18), std::vector<int>({1, 1, 1}));
  // The hypotenuse (10, 0) -> (0, 10) has the outward normal (1, 1)/√2.
  EXPECT_EQ(lines[7], "0.00000 0.00707 0.00707");
}

// The tube's outline from its network: 4 + 4 edges, caps of 4 + 4 + 3.
TEST(SectionMeshExport, TubeNetworkIsBuiltAndSwept) {
  Temp_Dir dir;
  Section_Line_Network *net = New_Rectangular_Tube_Line_Network(300, 200, 10, 12);
  std::vector<std::string> lines = Lines(Export_To_File(dir, net, 1));
  Free_Section_Line_Network(net);
  ASSERT_EQ(lines.size(), 8u * 6 + 2 * 13);
  EXPECT_EQ(lines[48], "11 1 0");
  EXPECT_EQ(Cap_Marks(lines, 48), std::vector<int>({1, 1, 1, 1, 0, 999, 1, 1, 1, 0, 999}));
  // Every corner lies on the outer rectangle ±(1, 1.5) or the hole ±(0.88, 1.4).
  for (size_t i = 50; i < 61; i++) {
    double x, y, z;
    ASSERT_EQ(sscanf(lines[i].c_str(), "%*d %lf %lf %lf", &x, &y, &z), 3);
    EXPECT_TRUE(fabs(fabs(y) - 1.0) < 1e-5 || fabs(fabs(y) - 0.88) < 1e-5) << lines[i];
    EXPECT_TRUE(fabs(fabs(z) - 1.5) < 1e-5 || fabs(fabs(z) - 1.4) < 1e-5) << lines[i];
  }
  EXPECT_EQ(Get_Polygon_Region_Count(), 0);
}

TEST(SectionMeshExport, EmptyStoreWritesNothing) {
  Temp_Dir dir;
  Reset_Polygon_Store();
  EXPECT_EQ(Export_To_File(dir, nullptr, 7), "");
  // A network that cannot be computed: nothing written, the store emptied.
  Collect_Square_With_Hole();
  Section_Line_Network *net = New_Section_Line_Network(2, 1);
  Set_Section_Line_Network_Node(net, 0, 0, 0);
  Set_Section_Line_Network_Node(net, 1, 100, 0);
  Set_Section_Line_Network_Line(net, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  EXPECT_EQ(Export_To_File(dir, net, 7), "");
  Free_Section_Line_Network(net);
  EXPECT_EQ(Get_Polygon_Region_Count(), 0);
}

} // namespace
