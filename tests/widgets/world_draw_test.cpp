// Text-field boxes and state texts, checked by the px calls they make.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_record.h"
#include "widgets/world_draw.h"

namespace {

std::vector<std::string> Recorded(void (*draw)()) {
  pxFgc(7);
  Zek_Px_Record_Start();
  draw();
  Zek_Px_Record_Stop();
  return Zek_Px_Recorded();
}

std::string Colour(int code) {
  return "pxFgc " + std::to_string(code);
}

TEST(WorldDraw, TextFieldBoxes) {
  // 11 characters of 8 pixels from one pixel left of x, base line y.
  const std::vector<std::string> fill = Recorded([] { Fill_Text_Field_Box(100, 50, 11, 3); });
  EXPECT_EQ(fill, (std::vector<std::string>{"pxFgc 3", "pxRect 99 53 188 40"}));
  EXPECT_EQ(pxQFgc(nullptr), 3); // the fill colour stays set
  // Fractional counts are cut: 2.9 characters are 23 pixels.
  const std::vector<std::string> cut = Recorded([] { Fill_Text_Field_Box(0, 20, 2.9, 3); });
  EXPECT_EQ(cut.back(), "pxRect -1 23 23 10");
  const std::vector<std::string> clear = Recorded([] { Clear_Text_Field_Box(100, 50, 11); });
  EXPECT_EQ(clear, (std::vector<std::string>{Colour(GetZekColor(ZEK_ENV_WINDOW)),
                                             "pxRect 99 53 188 40", "pxFgc 7"}));
}

TEST(WorldDraw, StateTextColours) {
  struct Case {
    int state;
    int colour;
  };
  static const Case cases[] = {
      {-1, ZEK_ENV_TEXT_INACTIVE}, {0, ZEK_ENV_WINDOW}, {1, ZEK_ENV_TEXT}, {5, ZEK_ENV_TEXT}};
  for (const Case &c : cases) {
    static int state;
    state = c.state;
    const std::vector<std::string> lines =
        Recorded([] { Draw_State_Text(10, 20, "1.57", ZEK_FONT_FIXED, state); });
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Pop_RFont 0", Colour(c.colour), "pxText 10 20 \"1.57\" -1",
                                        "Push_RFont", "pxFgc 7"}))
        << c.state;
  }
}

} // namespace

namespace {

TEST(WorldDraw, LighteningInHls) {
  struct Case {
    int r, g, b;
    double p;
    int er, eg, eb;
  };
  // Grey 128 by 50 %: L 0.502 → 0.753, 192. Pure red (L 0.5, S 1) by 50 %:
  // L 0.75, q 1, m 0.5 → (255, 128, 128). By -100 % everything is black.
  static const Case cases[] = {{128, 128, 128, 50, 192, 192, 192},
                               {255, 0, 0, 50, 255, 128, 128},
                               {0, 0, 255, 0, 0, 0, 255},
                               {40, 80, 120, -100, 0, 0, 0},
                               {0, 0, 0, 40, 0, 0, 0}};
  for (const Case &c : cases) {
    int r = c.r, g = c.g, b = c.b;
    Lighten_RGB(&r, &g, &b, c.p);
    EXPECT_EQ(r, c.er) << c.r << " " << c.g << " " << c.b;
    EXPECT_EQ(g, c.eg);
    EXPECT_EQ(b, c.eb);
  }
  const int grey = Nearest_RGB_Color(128, 128, 128);
  EXPECT_EQ(Lighten_Colour(grey, 0), grey);
  EXPECT_EQ(Lighten_Colour(grey, 50), Nearest_RGB_Color(192, 192, 192));
}

} // namespace
