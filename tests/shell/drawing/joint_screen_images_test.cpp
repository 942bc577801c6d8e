// The joint drawing as the user sees it: the picture of each joint kind of
// the fixtures and of each example position, fitted into a 900 x 600
// rectangle of the frame, compared with its reference image: Trelix's
// input page (mode 1) and scenex's drawing with the face views (mode 0,
// which keeps room below the rectangle for a cover-plate splice's plans).
#include <gtest/gtest.h>

#include <string>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/drawing/joint_screen.h"
#include "tests/shell/drawing/joint_screen_test_util.h"
#include "widgets/uipalette.h"

namespace {

TEST_F(JointScreenTest, JointKindsLookAsTheirReferenceImages) {
  // Fixture joints by their path from tests/fixtures/joints, the examples
  // from there too, each read in the product mode it belongs to.
  const struct {
    const char *fixture;
    int application;
    const char *golden;
  } cases[] = {
      {"endplate_153_01.INP", 153, "shell/drawing/endplate_153.png"},
      {"twosided_153_01.INP", 153, "shell/drawing/twosided_153.png"},
      {"welded_153_01.INP", 153, "shell/drawing/welded_153.png"},
      {"ribs_153_01.INP", 153, "shell/drawing/ribs_153.png"},
      {"framecorner_154_01.INP", 154, "shell/drawing/framecorner_154.png"},
      {"framecorner_diagonal_154_01.INP", 154, "shell/drawing/framecorner_diagonal_154.png"},
      {"framecorner_headplate_154_01.INP", 154, "shell/drawing/framecorner_headplate_154.png"},
      {"framecorner_left_154_01.INP", 154, "shell/drawing/framecorner_left_154.png"},
      {"framecorner_strap_154_01.INP", 154, "shell/drawing/framecorner_strap_154.png"},
      {"framecorner_strap_horizontal_154_01.INP", 154,
       "shell/drawing/framecorner_strap_horizontal_154.png"},
      {"pages_tjoint_horizontal_154_01.INP", 154, "shell/drawing/tjoint_horizontal_154.png"},
      {"tjoint_haunch_stiffened_154_01.INP", 154, "shell/drawing/tjoint_haunch_stiffened_154.png"},
      {"tjoint_haunch_webplate_154_01.INP", 154, "shell/drawing/tjoint_haunch_webplate_154.png"},
      {"tjoint_headplate_webplate_154_01.INP", 154,
       "shell/drawing/tjoint_headplate_webplate_154.png"},
      {"sketch_diagonal_corner_154_01.INP", 154, "shell/drawing/diagonal_corner_154.png"},
      {"splice_layer_161_01.INP", 161, "shell/drawing/splice_layer_161.png"},
      {"coverplate_165_01.INP", 165, "shell/drawing/coverplate_165.png"},
      {"../../../examples/POS1_01.INP", 153, "shell/drawing/example_pos1_153.png"},
      {"../../../examples/POS2_01.INP", 153, "shell/drawing/example_pos2_153.png"},
      {"../../../examples/POS3_01.INP", 153, "shell/drawing/example_pos3_153.png"},
      {"../../../examples/POS4_01.INP", 154, "shell/drawing/example_pos4_154.png"},
      {"../../../examples/POS5_01.INP", 165, "shell/drawing/example_pos5_165.png"},
  };
  Temp_Dir dir;
  ASSERT_EQ(Zek_Frame_Create(900, 600), 1);
  for (int mode = 1; mode >= 0; --mode)
    for (const auto &c : cases) {
      SCOPED_TRACE(std::string(c.fixture) + (mode ? " mode 1" : " mode 0"));
      Read_Fixture(c.fixture, c.application);
      pxFgc(UI_Palette.UI_White);
      pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
      Set_Joint_Drawing_Mode(mode, 2);
      ASSERT_GT(Draw_Joint_Screen(0, 0, 900, mode ? 600 : 440, 0.0, &model->Geometry), 0);
      const std::string png = dir.file("picture.png");
      ASSERT_EQ(Zek_Frame_Write_PNG(png.c_str()), 1);
      std::string golden = c.golden;
      if (mode == 0) golden.insert(golden.size() - 4, "_scenex");
      Expect_Png_Golden(png, golden.c_str());
    }
  Zek_Frame_Destroy();
}

} // namespace
