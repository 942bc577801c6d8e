// The label check of list graphics: texts on lines, marks and other texts of
// their own drawing, with fills as their ground; and the element drawings
// and fastener sketches of the program held to the listed collisions.
#include "platform/oliview/olilabels.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "oli_grafic_test_util.h"
#include "oli_label_list_util.h"
#include "platform/oliview/olimodel.h"
#include "platform/oliview/olitextrun.h"

namespace {

// A window of 6 x 3 cm, y upwards, with 0.4 cm texts.
Oli_Block Grafic(std::vector<Oli_Grafic_Record> records) {
  Oli_Block block{};
  block.kind = OLI_BLOCK_GRAFIC;
  block.window[0] = 0;
  block.window[1] = 6;
  block.window[2] = 0;
  block.window[3] = 3;
  records.insert(records.begin(), Rec(13, {0.4}));
  block.records = records;
  return block;
}

std::vector<Oli_Label_Collision> Check(const Oli_Block &block) {
  std::vector<Oli_Label_Collision> found;
  const int count = Oli_Grafic_Label_Collisions(&block, &found);
  EXPECT_EQ(count, static_cast<int>(found.size()));
  return found;
}

// "HEH" left-aligned on its base line at (1, 1.5): about 1.1 cm wide, its
// capitals 0.29 cm high.
Oli_Grafic_Record Label(int line = 10) {
  return Rec(9, {1, 1.5, 1, 1.5, 201}, "HEH", line);
}

TEST(OliLabels, TextOnALineIsFoundAndClearOfItIsNot) {
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  struct Case {
    double y;              // a horizontal line across the label's columns
    int found;             // collisions
  } cases[] = {{1.6, 1},   // through the capitals
               {1.5, 1},   // along the base line
               {1.45, 0},  // half a millimetre below it
               {1.85, 0},  // above the capitals (1.5 + 0.29)
               {1.78, 1}}; // touching their tops
  for (const Case &c : cases) {
    SCOPED_TRACE(c.y);
    std::vector<Oli_Label_Collision> found =
        Check(Grafic({Rec(1, {0, c.y, 6, c.y}, "", 20), Label()}));
    ASSERT_EQ(static_cast<int>(found.size()), c.found);
    if (!c.found) continue;
    EXPECT_EQ(found[0].text_line, 10);
    EXPECT_EQ(found[0].text, "HEH");
    EXPECT_EQ(found[0].other_line, 20);
    EXPECT_EQ(found[0].other_code, 1);
    EXPECT_GT(found[0].pixels, 0);
  }
}

TEST(OliLabels, FillsAreTheGroundAndCoverTheLinesBeneathThem) {
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  // A plate's number on the plate: its fill is the ground.
  Oli_Block on_fill = Grafic({Rec(50, {30, 30, 255}), Rec(20, {59}), Rec(24, {0, 1, 6, 2}),
                              Rec(20, {0}), Rec(50, {0, 0, 0}), Label()});
  EXPECT_TRUE(Check(on_fill).empty());
  // A line that a later fill covers does not show; drawn after the fill it does.
  const Oli_Grafic_Record line = Rec(1, {0, 1.6, 6, 1.6}, "", 20);
  Oli_Block covered = Grafic({line, Rec(50, {30, 30, 255}), Rec(20, {64}), Rec(24, {0, 1, 6, 2}),
                              Rec(20, {0}), Rec(50, {0, 0, 0}), Label()});
  EXPECT_TRUE(Check(covered).empty());
  Oli_Block over = Grafic({Rec(50, {30, 30, 255}), Rec(20, {64}), Rec(24, {0, 1, 6, 2}),
                           Rec(20, {0}), Rec(50, {0, 0, 0}), line, Label()});
  ASSERT_EQ(Check(over).size(), 1u);
  EXPECT_EQ(Check(over)[0].other_line, 20);
}

TEST(OliLabels, TextsOnEachOtherAreFoundOnceAndADoubleDrawnTextIsNot) {
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  Oli_Block pair = Grafic({Label(10), Rec(9, {1.5, 1.6, 1.5, 1.6, 201}, "FEd", 11)});
  std::vector<Oli_Label_Collision> found = Check(pair);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found[0].text, "HEH");
  EXPECT_EQ(found[0].other, "FEd");
  EXPECT_EQ(found[0].other_line, 11);
  // Side by side with room between them.
  EXPECT_TRUE(Check(Grafic({Label(10), Rec(9, {3.5, 1.5, 3.5, 1.5, 201}, "FEd", 11)})).empty());
  // The same dimension drawn twice prints one number.
  EXPECT_TRUE(Check(Grafic({Label(10), Label(11)})).empty());
}

std::vector<std::string> Lists_In(const std::string &folder) {
  std::vector<std::string> names;
  DIR *d = opendir((std::string(TRELIX_GOLDEN_DIR) + "/" + folder).c_str());
  if (!d) return names;
  while (dirent *e = readdir(d)) {
    const std::string name = e->d_name;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".oli") == 0)
      names.push_back(folder + "/" + name);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

// The element drawings, the element-check protocols, the component and
// joint sketches and the example lists: a collision not on the list fails,
// and so does a listed one that no longer occurs (the list says why each
// one stays). A text on another text is listed as the pair, with a reason
// of its own: two dimension numbers on each other are never among them.
TEST(OliLabels, ElementDrawingsAndFastenerSketchesHoldOnlyTheListedCollisions) {
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  std::vector<std::string> lists;
  for (const char *folder : {"element_drawing", "element_checks"})
    for (const std::string &name : Lists_In(folder)) lists.push_back(name);
  // The component sketches of bolts in tension and in shear draw their
  // fasteners with the size label.
  lists.push_back("stahl_ec3/sketch/gk10_bolts_tension.oli");
  lists.push_back("stahl_ec3/sketch/gk11_bolts_shear.oli");
  // The lists of the five example positions, the joint sketches and the
  // component sketches, whose labels are set clear of their drawings.
  for (const char *example : {"POS1", "POS2", "POS3", "POS4", "POS5"})
    lists.push_back(std::string("examples/") + example + "_01.OLI");
  for (const std::string &name : Lists_In("anschluss"))
    if (name.find("/joint_sketch_") != std::string::npos) lists.push_back(name);
  for (const std::string &name : Lists_In("stahl_ec3/sketch"))
    if (name.find("/gk") != std::string::npos) lists.push_back(name);
  ASSERT_GE(lists.size(), 35u);
  for (const std::string &name : lists) {
    SCOPED_TRACE(name);
    Oli_Document doc;
    const std::string path = std::string(TRELIX_GOLDEN_DIR) + "/" + name;
    EXPECT_EQ(Read_OLI_Document(path.c_str(), &doc, stderr), 0) << path;
    Expect_Listed_Label_Collisions(doc, name);
  }
}

} // namespace
