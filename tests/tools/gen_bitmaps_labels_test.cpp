// The labels of the generated bitmaps: clear places for the force names,
// the check that finds crowding names, the page-font ink, and the committed
// load-editor pictures being the generator's output.
#include "tools/gen_bitmaps_labels.h"

#include <cstdlib>
#include <dirent.h>
#include <string>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "platform/orvantwin/zekgui.h"

namespace {

// A 40 x 30 field with a taken column at x 20 (an arrow).
Label_Field Field_With_Column(void) {
  Label_Field f;
  f.width = 40;
  f.height = 30;
  f.taken.assign(40 * 30, 0);
  for (int y = 0; y < 30; y++) f.taken[static_cast<size_t>(y) * 40 + 20] = 1;
  return f;
}

TEST(GenBitmapsLabels, PlaceIsTheNearestClearOne) {
  const Label_Field field = Field_With_Column();
  struct Case {
    const char *what;
    std::vector<Label_Box> placed;
    int x, y;
    int found;
    Label_Box box;
  } cases[] = {
      {"clear where wished", {}, 4, 10, 1, {4, 10, 8, 14}},
      // Two clear pixels to the column: x2 at most 17, x1 at least 23.
      {"on the arrow moves left, the first of the nearest", {}, 18, 10, 1, {13, 10, 17, 14}},
      {"a name placed there moves it on", {{11, 8, 17, 16}}, 18, 10, 1, {23, 10, 27, 14}},
      {"kept off the edge", {}, 0, 0, 1, {2, 2, 6, 6}},
  };
  for (const Case &c : cases) {
    Label_Box box = {};
    EXPECT_EQ(c.found, Place_Label(field, c.placed, 5, 5, c.x, c.y, 2, 8, &box)) << c.what;
    EXPECT_EQ(c.box.x1, box.x1) << c.what;
    EXPECT_EQ(c.box.y1, box.y1) << c.what;
    EXPECT_EQ(c.box.x2, box.x2) << c.what;
    EXPECT_EQ(c.box.y2, box.y2) << c.what;
  }
  // No clear place within the reach.
  Label_Field full = field;
  full.taken.assign(full.taken.size(), 1);
  EXPECT_EQ(0, Place_Label(full, {}, 5, 5, 10, 10, 2, 8, nullptr));
}

TEST(GenBitmapsLabels, CollisionsNameTheCrowdingPairs) {
  const Label_Field field = Field_With_Column();
  // 0 two pixels off 1, 1 one pixel off 2 (crowding), 3 on the arrow.
  const std::vector<Label_Box> labels = {
      {2, 2, 6, 6}, {9, 2, 13, 6}, {15, 2, 17, 6}, {19, 20, 23, 24}};
  const auto found = Label_Collisions(field, labels, 2);
  ASSERT_EQ(2u, found.size());
  EXPECT_EQ(std::make_pair(1, 2), found[0]);
  EXPECT_EQ(std::make_pair(3, -1), found[1]);
}

TEST(GenBitmapsLabels, PageTextInksWhereThePageSetsIt) {
  Init_RFont();
  Label_Ink one, two;
  ASSERT_EQ(1, Render_Page_Text("N", ZEK_FONT_NORMAL, &one));
  ASSERT_EQ(1, Render_Page_Text("NN", ZEK_FONT_NORMAL, &two));
  Label_Ink blank;
  EXPECT_EQ(0, Render_Page_Text(" ", ZEK_FONT_NORMAL, &blank));
  // A capital stands on the base line: its ink ends in the row above it.
  EXPECT_LT(one.dy, -5);
  EXPECT_EQ(0, one.dy + one.height);
  EXPECT_EQ(one.height, two.height);
  // The second N starts one advance after the first.
  Pop_RFont(ZEK_FONT_NORMAL);
  int one_n[2] = {}, two_n[2] = {};
  pxQTxX("N", -1, 0, 0, one_n, 0);
  pxQTxX("NN", -1, 0, 0, two_n, 0);
  const int advance = two_n[1] - one_n[1];
  Push_RFont();
  EXPECT_NEAR(one.width + advance, two.width, 1);
}

// The committed sign-convention and head pictures are what the generator
// draws now; the generator fails when a name finds no clear place.
TEST(GenBitmapsLabels, CommittedLoadEditorPicturesAreTheGeneratorsOutput) {
  const Temp_Dir tmp;
  const std::string &dir = tmp.path();
  ASSERT_FALSE(dir.empty());
  ASSERT_EQ(0, std::system((std::string(TRELIX_BIN_DIR) + "/gen_bitmaps '" + dir + "'").c_str()));
  DIR *d = opendir(dir.c_str());
  ASSERT_NE(nullptr, d);
  int compared = 0;
  while (dirent *e = readdir(d)) {
    const std::string name = e->d_name;
    if (name.rfind("EC3_", 0) != 0) continue;
    EXPECT_EQ(Read_File_Bytes(std::string(TRELIX_SOURCE_DIR) + "/data/env/DATA/" + name),
              Read_File_Bytes(dir + "/" + name))
        << name;
    ++compared;
  }
  closedir(d);
  EXPECT_EQ(66, compared);
}

} // namespace
