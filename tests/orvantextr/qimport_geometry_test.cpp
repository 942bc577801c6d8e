// Geometry of imported sections: the line network, the line and polygon
// models with their queries, the mesh and the preview.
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

class QImportGeometryTest : public ::testing::Test {
protected:
  void TearDown() override {
    while (QImport_First != nullptr) Delete_QImport_Section(QImport_First);
  }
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
