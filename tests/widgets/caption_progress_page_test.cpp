// A page with a caption field, a view area with option and rotated texts
// and a boxed progress bar, drawn headless and checked on its PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/orvantwin/modal_test_util.h"
#include "widgets/progressbar.h"
#include "widgets/viewarea.h"

namespace {

// The pixel value a colour index shows as (the bar's colours are indices
// of the screen palette, the nearest to the wanted RGB).
std::string Shown(int r, int g, int b) {
  int sr, sg, sb;
  pxQCR(Nearest_Color_Index(r, g, b), &sr, &sg, &sb);
  return std::to_string(sr << 16 | sg << 8 | sb) + ",";
}

class CaptionProgressPageTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Remove_All_Scrollable_View_Areas();
    Init_Prop_Sheets();
    ASSERT_GT(Define_Prop_Sheet(40, 40, 640, 420, 1, 1, "Anschluss", 20, ZEK_SHEET_MODAL), 0);
  }
  void TearDown() override {
    Remove_All_Scrollable_View_Areas();
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  Temp_Dir dir_;
};

TEST_F(CaptionProgressPageTest, PageShowsCaptionAreaAndBar) {
  const int caption_back = ZEK_COLOR_RGB(255, 251, 240);
  Draw_Caption_Area_PS(60, 80, 620, 104, "Stirnplattenanschluss \x84 Eingaben", 200 + 1 + 8, 3,
                       ZEK_FONT_LARGE, ZEK_COLOR_RGB(0, 0, 128), caption_back);
  const int area = Reserve_Scrollable_View_Area();
  ASSERT_EQ(area, 0);
  Place_Scrollable_View_Area(area, 60, 120, 620, 300, 0, 1);
  int choice = 2;
  Add_Text_to_Scrollable_View_Area(area, 20, 30, "Lage der Schraubenreihe:", ZEK_FONT_NORMAL, 0, 0);
  Add_Option_Text_to_Scrollable_View_Area(area, 40, 60, "oben", ZEK_FONT_NORMAL, 0, 0,
                                          ZEK_COLOR_RGB(200, 0, 0), 1, &choice);
  Add_Option_Text_to_Scrollable_View_Area(area, 40, 90, "unten", ZEK_FONT_NORMAL | ZEK_STYLE_BOLD,
                                          0, 0, ZEK_COLOR_RGB(200, 0, 0), 2, &choice);
  Add_Rotated_Text_to_Scrollable_View_Area(area, 400, 40, "Achse", ZEK_FONT_NORMAL,
                                           ZEK_COLOR_RGB(0, 100, 0), 270);
  Finish_Scrollable_View_Area(area);
  ASSERT_EQ(Activate_Prop_Sheet(), 1);
  const int bar = Open_Progress_Bar(200, 350, 300, 1);
  ASSERT_EQ(bar, 0);
  Set_Progress_Bar(bar, 0.6);
  pxFlsh();

  const char *keep = std::getenv("TRELIX_PAGE_PNG");
  const std::string png = keep && *keep ? std::string(keep) : dir_.file("page.png");
  ASSERT_EQ(Zek_Frame_Write_PNG(png.c_str()), 1);
  // Inside the caption's 2 px frame: its background.
  EXPECT_EQ(Png_Region(png, 63, 83, 63, 83), std::to_string(0xFFFBF0) + ",");
  // The bar: drawn part (row y + 3 the lightest shade) up to 180 px, then the
  // empty colour, and the black end mark at 380.
  EXPECT_EQ(Png_Region(png, 250, 353, 250, 353), Shown(166, 202, 240));
  EXPECT_EQ(Png_Region(png, 450, 353, 450, 353), Shown(235, 245, 225));
  EXPECT_EQ(Png_Region(png, 380, 353, 380, 353), "0,");
  // The chosen option's frame in red: 10 px above its base line.
  const Scrollable_View_Item *chosen = Get_Scrollable_View_Area(area)->first_item->next->next;
  EXPECT_EQ(Png_Region(png, 60 + chosen->x1 + 5, 120 + 90 - 10, 60 + chosen->x1 + 5, 120 + 90 - 10),
            std::to_string(0xC80000) + ",");
  Close_Progress_Bar(bar);
}

} // namespace
