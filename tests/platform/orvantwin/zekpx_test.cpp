// The frame buffer, colours and the px primitives, checked pixel by pixel on
// a small headless frame.
#include <gtest/gtest.h>

#include <cairo.h>

#include <climits>
#include <vector>

#include "common/test_util.h"
#include "frame_test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"

namespace {

// Tests below mix W and H with plain coordinates that depend on them, such as the kept rectangle
// from (100, 80) to (130, 100), which must overhang the frame and whose last visible pixel is
// (119, 89). Changing the size means checking those numbers too.
const int W = 120, H = 90;
// These are 0xRRGGBB values as Px returns them, not colour arguments: pxFgc takes 15 for white and
// 0 for black.
const long WHITE = 0xFFFFFF, BLACK = 0x000000;

// Gives -1 for a point outside the frame, which differs from every real pixel value.
long Px(int x, int y) {
  return Zek_Frame_Pixel(x, y);
}

// Goes row by row, so pixel (x, y) lands at y * W + x and two snapshots can be compared with ==.
std::vector<long> Snapshot(void) {
  std::vector<long> all;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) all.push_back(Px(x, y));
  return all;
}

// Pixels of the frame that are not white.
int Ink_Count(void) {
  // Anything but white counts, whatever its colour. After a resize below W x H the -1 of the
  // outside points would count as well, so this only makes sense on a frame of at least the full
  // size.
  int n = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) n += Px(x, y) != WHITE;
  return n;
}

// Operation, line style, fill pattern and font outlive a frame, so a test that leaves XOR or a
// dashed style behind would change the next one. The clip and the colour are left to Clear_White.
void Reset_Px_State(void) {
  pxSBop(ZEK_BOP_COPY);
  pxSLn(ZEK_LINE_SOLID);
  pxSFA(0);
  Init_RFont();
}

// The clip has to be opened first, as pxRect paints only inside it. The operation and the fill
// pattern are not touched here: under XOR or with a pattern set the frame would not turn white, so
// callers go back to copy and solid fill before this. It leaves black as the foreground, which the
// tests then draw with.
void Clear_White(void) {
  pxView(0, 0, W - 1, H - 1);
  pxFgc(15);
  pxRect(0, 0, W - 1, H - 1);
  pxFgc(0);
}

// Records what the frame asks the back end to show.
struct Present_Record {
  // Tells one call from several, while the corners hold only the latest call. Tests zero the whole
  // record with Presented = {} before they count.
  int count;
  int x1, y1, x2, y2;
} Presented;
void Record_Present(int x1, int y1, int x2, int y2) {
  ++Presented.count;
  Presented.x1 = x1;
  Presented.y1 = y1;
  Presented.x2 = x2;
  Presented.y2 = y2;
}
// The initialisers go by position, so they must follow the member order of Zek_Backend. Only the
// present hook is filled in.
const Zek_Backend Recording_Backend = {"recording", nullptr, nullptr, Record_Present,
                                       nullptr,     nullptr, nullptr, nullptr};

// Each test starts on a white W x H frame with black foreground, copy operation, solid lines and
// fills and the clip open to the whole frame.
class Px_Test : public Headless_Frame_Test<W, H> {
protected:
  void SetUp() override {
    Headless_Frame_Test::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // the drawing below would go on after a failed set-up.
    if (HasFatalFailure()) return;
    // Has to come before Clear_White, whose rectangle obeys the operation and the pattern set
    // here.
    Reset_Px_State();
    Clear_White();
  }
};

// ---- Colours -------------------------------------------------------------------

TEST(Zek_Colours, Every_Palette_Entry_Is_Found_Again) {
  // A colour may stand in the palette more than once, so the components are compared rather than
  // the indices: j may be lower than i, but it must name the same colour.
  for (int i = 0; i < 256; ++i) {
    int r, g, b;
    pxQCR(i, &r, &g, &b);
    const int j = Nearest_Color_Index(r, g, b);
    int r2, g2, b2;
    pxQCR(j, &r2, &g2, &b2);
    EXPECT_EQ(r, r2) << i;
    EXPECT_EQ(g, g2) << i;
    EXPECT_EQ(b, b2) << i;
    EXPECT_LE(j, i) << "the lowest index of a colour wins";
  }
}

TEST(Zek_Colours, Palette_Layout_And_Nearest_Entries) {
  // The cube entries sit at 16 + 36 * r + 6 * g + b with levels 51 apart: (51, 102, 153) has
  // levels 1, 2, 3 and gives 16 + 36 + 12 + 3 = 67. (200, 2, 1) is no entry and goes to its
  // neighbour (204, 0, 0), level 4, at 16 + 144 = 160. The greys start with 8 at 232 and rise by
  // 10, up to 238 at 255.
  struct Case {
    int r, g, b, index;
  } cases[] = {
      {0, 0, 0, 0},         {255, 255, 255, 15},   {192, 192, 192, 7},
      {128, 0, 0, 1},       {204, 0, 0, 16 + 144}, {51, 102, 153, 16 + 36 + 12 + 3},
      {200, 2, 1, 160},     {8, 8, 8, 232},        {238, 238, 238, 255},
      {23, 23, 23, 233}, // as far from grey 18 as from grey 28: the lower index
      {212, 208, 200, 252}, {-20, 300, 0, 10}, // out of range is clamped: lime
  };
  for (const Case &c : cases)
    EXPECT_EQ(c.index, Nearest_Color_Index(c.r, c.g, c.b)) << c.r << "," << c.g << "," << c.b;
  EXPECT_EQ(0, BLACK_CI);
  EXPECT_EQ(15, WHITE_CI);
  // By the table above this is 252, a grey close to (212, 208, 200) and not that exact colour.
  EXPECT_EQ(Nearest_Color_Index(212, 208, 200), BUTTON_CI);
}

TEST(Zek_Colours, Exact_Colours_Round_Trip) {
  const int rgbs[][3] = {{0, 0, 0}, {255, 255, 255}, {1, 2, 3}, {219, 213, 203}, {0, 0, 255}};
  for (const auto &c : rgbs) {
    const int value = Nearest_RGB_Color(c[0], c[1], c[2]);
    // Matters most for exact black: 0 is already palette entry 0, and negative values are read as
    // environment codes, so an exact colour has to stay clear of both.
    EXPECT_GT(value, 0) << "never negative and never 0";
    // Starting from -1 makes an output that was never written fail the comparison, even for black.
    int r = -1, g = -1, b = -1;
    pxQCR(value, &r, &g, &b);
    EXPECT_EQ(c[0], r);
    EXPECT_EQ(c[1], g);
    EXPECT_EQ(c[2], b);
  }
  pxQCR(Nearest_RGB_Color(1, 2, 3), nullptr, nullptr, nullptr); // null outputs are allowed
}

// The last two codes, -99 and 7, name no environment colour and fall back to the window colour.
TEST(Zek_Colours, Environment_Codes) {
  struct Case {
    int code, r, g, b;
  } cases[] = {{ZEK_ENV_WINDOW, 212, 208, 200},
               {ZEK_ENV_EDGE_LIGHT, 255, 255, 255},
               {ZEK_ENV_EDGE_SHADOW, 128, 128, 128},
               {ZEK_ENV_TEXT_INACTIVE, 128, 128, 128},
               {ZEK_ENV_TEXT, 0, 0, 0},
               {ZEK_ENV_EDGE_DARK, 64, 64, 64},
               {ZEK_ENV_DRAWING, 238, 238, 230},
               {-99, 212, 208, 200},
               {7, 212, 208, 200}};
  for (const Case &c : cases) {
    const int value = GetZekColor(c.code);
    EXPECT_GE(value, 0) << c.code;
    int r, g, b;
    pxQCR(value, &r, &g, &b);
    EXPECT_EQ(c.r, r) << c.code;
    EXPECT_EQ(c.g, g) << c.code;
    EXPECT_EQ(c.b, b) << c.code;
    // the code itself is a colour argument of the same colour
    pxQCR(c.code < 0 ? c.code : value, &r, &g, &b);
    EXPECT_EQ(c.r, r) << c.code;
  }
}

TEST_F(Px_Test, Foreground_Takes_Every_Kind_Of_Colour_Value) {
  // Covers a palette index, an exact RGB value and environment codes; (10, 20, 30) must arrive as
  // 0x0A141E.
  struct Case {
    int colour;
    long rgb;
  } cases[] = {{9, 0xFF0000},
               {Nearest_RGB_Color(10, 20, 30), 0x0A141E},
               {ZEK_ENV_WINDOW, 0xD4D0C8},
               {ZEK_ENV_DRAWING, 0xEEEEE6}};
  int x = 0;
  for (const Case &c : cases) {
    pxFgc(c.colour);
    // The odd start value shows that pxQFgc really writes through the pointer. Both ways of asking
    // give back the argument as it was passed to pxFgc, not the RGB it stands for.
    int back = 12345;
    EXPECT_EQ(c.colour, pxQFgc(&back));
    EXPECT_EQ(c.colour, back);
    pxDot(x, 0);
    EXPECT_EQ(c.rgb, Px(x, 0)) << c.colour;
    ++x;
  }
}

// ---- Frame buffer ----------------------------------------------------------------

TEST_F(Px_Test, Frame_Size_Pixels_Resize_And_PNG) {
  EXPECT_EQ(W, NPIXEL_X);
  EXPECT_EQ(H, NPIXEL_Y);
  EXPECT_EQ(-1, Px(-1, 0));
  EXPECT_EQ(-1, Px(W, 0));
  EXPECT_EQ(-1, Px(0, H));
  // Three different components, so that swapped channels would show in the file and after the
  // resize.
  pxFgc(Nearest_RGB_Color(1, 2, 3));
  pxDot(W - 1, H - 1);
  // Lies inside 10 x 10, so it is still there after the shrink below, while the dot in the far
  // corner is lost.
  pxDot(5, 6);

  Temp_Dir dir;
  ASSERT_EQ(1, Zek_Frame_Write_PNG(dir.file("frame.png").c_str()));
  cairo_surface_t *png = cairo_image_surface_create_from_png(dir.file("frame.png").c_str());
  ASSERT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(png));
  EXPECT_EQ(W, cairo_image_surface_get_width(png));
  const unsigned char *row =
      cairo_image_surface_get_data(png) + 6 * cairo_image_surface_get_stride(png);
  // Cairo's stride is in bytes, so row 6 is found on the byte pointer and column 5 only after the
  // cast to 32-bit pixels. The top byte holds no colour and is masked off in the comparison.
  const uint32_t v = reinterpret_cast<const uint32_t *>(row)[5];
  EXPECT_EQ(0x010203u, v & 0xFFFFFFu);
  cairo_surface_destroy(png);
  EXPECT_EQ(0, Zek_Frame_Write_PNG(dir.file("no/such/folder/x.png").c_str()));

  // Growing keeps what was there; shrinking keeps what fits.
  ASSERT_EQ(1, Zek_Frame_Resize(W + 30, H + 10));
  EXPECT_EQ(W + 30, NPIXEL_X);
  EXPECT_EQ(0x010203, Px(5, 6));
  EXPECT_EQ(0x010203, Px(W - 1, H - 1));
  EXPECT_EQ(0xD4D0C8, Px(W + 29, H + 9)) << "new pixels start in the window colour";
  EXPECT_EQ(0xD4D0C8, Px(W + 29, 0));
  EXPECT_EQ(0xD4D0C8, Px(0, H + 9));
  ASSERT_EQ(1, Zek_Frame_Resize(10, 10));
  EXPECT_EQ(0x010203, Px(5, 6));
  EXPECT_EQ(-1, Px(10, 0));
  int x1, y1, x2, y2;
  pxQVwp(&x1, &y1, &x2, &y2);
  EXPECT_EQ(9, x2) << "the clip follows the new size";
  EXPECT_EQ(0, Zek_Frame_Resize(0, 10));
  EXPECT_EQ(0, Zek_Frame_Create(-5, 10));
  EXPECT_NE(nullptr, Zek_Frame_Surface()) << "a refused size keeps the frame";
}

TEST_F(Px_Test, Damage_Is_Collected_And_Presented_Once) {
  // Without this the damage from clearing the frame in SetUp would be joined to the area recorded
  // below, and the corners would be those of the whole frame.
  Zek_Frame_Present(); // whatever the set-up left
  Zek_Select_Backend(&Recording_Backend);
  Presented = {};
  pxRect(10, 20, 12, 22);
  // The rectangle covers x 10 to 12 and y 20 to 22, the line x 40 to 50 and y 5 to 30. One present
  // call gets the box around both: (10, 5) to (50, 30).
  pxLine(50, 5, 40, 30);
  pxFlsh();
  EXPECT_EQ(1, Presented.count);
  EXPECT_EQ(10, Presented.x1);
  EXPECT_EQ(5, Presented.y1);
  EXPECT_EQ(50, Presented.x2);
  EXPECT_EQ(30, Presented.y2);
  pxFlsh();
  EXPECT_EQ(1, Presented.count) << "nothing new to show";
  Zek_Frame_Damage(-50, -50, 1000, 3); // clipped to the frame
  Zek_Frame_Present();
  EXPECT_EQ(2, Presented.count);
  EXPECT_EQ(0, Presented.x1);
  EXPECT_EQ(0, Presented.y1);
  EXPECT_EQ(W - 1, Presented.x2);
  EXPECT_EQ(3, Presented.y2);
}

// Does not use the fixture, since it destroys the frame itself and needs none for most of its
// calls.
TEST(Zek_Frame, Every_Call_Is_Safe_Without_A_Frame) {
  Zek_Frame_Destroy();
  ASSERT_EQ(nullptr, Zek_Frame_Surface());
  // a clip set without a frame is kept; a new frame clips to its whole surface
  pxView(0, 0, 5, 5);
  int x2 = 0, y2 = 0;
  pxQVwp(nullptr, nullptr, &x2, &y2);
  EXPECT_EQ(5, x2);
  ASSERT_EQ(1, Zek_Frame_Create(64, 32));
  pxQVwp(nullptr, nullptr, &x2, &y2);
  EXPECT_EQ(63, x2);
  EXPECT_EQ(31, y2);
  Zek_Frame_Destroy();
  // The globals now claim a size with no surface behind them, so a primitive that went by the size
  // alone would draw into nothing.
  NPIXEL_X = 1024;
  NPIXEL_Y = 768;
  const int xs[3] = {0, 5, 0}, ys[3] = {0, 0, 5};
  const unsigned char bits[1] = {0xFF};
  pxFgc(3);
  pxDot(1, 1);
  pxLine(0, 0, 9, 9);
  pxTkLn(0, 0, 9, 9, 4);
  pxRect(0, 0, 9, 9);
  pxTri(0, 0, 5, 0, 0, 5);
  pxFill(3, xs, ys);
  pxCrcl(5, 5, 3);
  pxArc(5, 5, 5, 5, 10, 5, 5, 0, 1);
  pxMask(0, 0, 7, 0, bits, 1);
  pxText(0, 10, "Text", -1);
  pxBTxt(0, 0, 50, 20, "Text", -1, ZEK_TEXT_CENTRED);
  Save_Screen_Rectangle(0, 0, 9, 9);
  EXPECT_EQ(0, Restore_Screen_Rectangle(0, 0, 9, 9));
  Draw_Prop_Sheet_Box(0, 0, 20, 20);
  Draw_Funny_Area_to_PS(ZEK_FUNNY_SUNKEN, 0, 0, 20, 20, 1);
  Draw_Funny_Line_to_PS(ZEK_FUNNY_SUNKEN, 0, 0, 20, 0);
  Draw_Funny_Text_to_PS(0, 10, "Text", 0, 2);
  // pxBuff returns the target that was in use before the call. The second call also answers with
  // the screen, which shows that the first one did not switch without a frame.
  EXPECT_EQ(ZEK_BUFF_SCREEN, pxBuff(ZEK_BUFF_BEGIN));
  EXPECT_EQ(ZEK_BUFF_SCREEN, pxBuff(ZEK_BUFF_SCREEN));
  pxFlsh();
  Zek_Frame_Damage(0, 0, 5, 5);
  Zek_Frame_Present();
  EXPECT_EQ(0, Zek_Frame_Resize(10, 10));
  EXPECT_EQ(-1, Zek_Frame_Pixel(0, 0));
  const Temp_Dir tmp;
  EXPECT_EQ(0, Zek_Frame_Write_PNG(tmp.file("never-written.png").c_str()));
  // A refused picture must not leave an empty or partial file behind.
  EXPECT_TRUE(Folder_Entries(tmp.path()).empty());
  EXPECT_EQ(3, pxQFgc(nullptr)) << "the state is kept for later";
}

// ---- Lines and shapes -----------------------------------------------------------------

TEST_F(Px_Test, Lines_Draw_Both_Ends_And_One_Pixel_A_Step) {
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {{10, 10, 30, 10}, {30, 12, 10, 12}, {5, 5, 5, 40},    {10, 20, 40, 35},
               {40, 35, 10, 20}, {60, 5, 70, 60},  {80, 80, 80, 80}, {100, 10, 90, 40}};
  for (const Case &c : cases) {
    Clear_White();
    pxLine(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(BLACK, Px(c.x1, c.y1)) << c.x1 << "," << c.y1;
    EXPECT_EQ(BLACK, Px(c.x2, c.y2)) << c.x2 << "," << c.y2;
    // The longer axis sets the number of steps, and both ends are drawn: (10, 20) to (40, 35)
    // takes max(30, 15) = 30 steps and 31 pixels. The line from (80, 80) to itself is a single
    // pixel.
    const int steps = std::max(std::abs(c.x2 - c.x1), std::abs(c.y2 - c.y1));
    EXPECT_EQ(steps + 1, Ink_Count()) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
  // a line far off the frame costs nothing and draws only its visible part
  Clear_White();
  // The ends are 4,000,000,000 apart, more than a 32-bit int holds, so the difference must not be
  // formed in plain int on the way to the visible part.
  pxLine(-2000000000, 50, 2000000000, 50);
  EXPECT_EQ(W, Ink_Count());
  EXPECT_EQ(BLACK, Px(0, 50));
  EXPECT_EQ(BLACK, Px(W - 1, 50));
}

TEST_F(Px_Test, Rectangles_Include_Both_Corners) {
  pxRect(30, 25, 20, 15); // corners in any order
  EXPECT_EQ(11 * 11, Ink_Count());
  EXPECT_EQ(BLACK, Px(20, 15));
  EXPECT_EQ(BLACK, Px(30, 25));
  EXPECT_EQ(WHITE, Px(31, 25));
  EXPECT_EQ(WHITE, Px(20, 26));
  Clear_White();
  // Columns 0 to 2 and rows 0 to 1 remain, hence 3 * 2.
  pxRect(-10, -10, 2, 1); // partly off the frame
  EXPECT_EQ(3 * 2, Ink_Count());
}

TEST_F(Px_Test, Thick_Lines_Have_Their_Width) {
  // Width 5 lies evenly around y = 30, on rows 28 to 32, and the ends are cut flat at x = 10 and x
  // = 50: 41 columns by 5 rows.
  pxTkLn(10, 30, 50, 30, 5);
  for (int y = 28; y <= 32; ++y) {
    EXPECT_EQ(BLACK, Px(10, y)) << y;
    EXPECT_EQ(BLACK, Px(50, y)) << y;
  }
  EXPECT_EQ(WHITE, Px(30, 27));
  EXPECT_EQ(WHITE, Px(30, 33));
  EXPECT_EQ(WHITE, Px(9, 30));
  EXPECT_EQ(WHITE, Px(51, 30));
  EXPECT_EQ(41 * 5, Ink_Count());

  Clear_White();
  // An even width cannot be centred on a pixel, so only the count is checked and not the side that
  // gets the extra column.
  pxTkLn(20, 10, 20, 60, 2);
  EXPECT_EQ(51 * 2, Ink_Count());

  Clear_White();
  pxTkLn(10, 10, 60, 60, 0); // width 0 is a thin line
  EXPECT_EQ(51, Ink_Count());

  Clear_White();
  // Half the width is 3.5. (37, 33) is 4 / sqrt(2), about 2.8, from the line and is covered; (40,
  // 30) is 10 / sqrt(2), about 7.1, away and is not.
  pxTkLn(10, 10, 60, 60, 7); // a diagonal: covered along the ideal line only
  EXPECT_EQ(BLACK, Px(35, 35));
  EXPECT_EQ(BLACK, Px(37, 33));
  EXPECT_EQ(WHITE, Px(40, 30)) << "7 px from the line, beyond half the width";
  EXPECT_EQ(WHITE, Px(30, 40));
}

TEST_F(Px_Test, Polygon_Ring_Keeps_Its_Hole) {
  // the outer square, the seam, the inner square the other way round
  const int x[] = {10, 70, 70, 10, 10, 30, 30, 50, 50, 30, 10};
  const int y[] = {10, 10, 70, 70, 10, 30, 50, 50, 30, 30, 10};
  // The path walks the seam from (10, 10) to (30, 30) and back again, so the two passes cancel and
  // leave no mark. A polygon covers 60 pixels between 10 and 70, not the 61 that pxRect would fill
  // with both corners, which gives 60 * 60 - 20 * 20 = 3200.
  pxFill(11, x, y);
  EXPECT_EQ(BLACK, Px(15, 15));
  EXPECT_EQ(BLACK, Px(60, 60));
  EXPECT_EQ(BLACK, Px(29, 40)) << "just outside the hole";
  EXPECT_EQ(WHITE, Px(40, 40)) << "the hole";
  EXPECT_EQ(WHITE, Px(31, 31));
  EXPECT_EQ(WHITE, Px(49, 49));
  EXPECT_EQ(WHITE, Px(75, 40));
  EXPECT_EQ(60 * 60 - 20 * 20, Ink_Count());

  // XOR with white over the same ring: every black pixel turns white and
  // nothing else is touched, so each pixel was filled exactly once
  pxSBop(ZEK_BOP_XOR);
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxFill(11, x, y);
  EXPECT_EQ(0, Ink_Count());

  // fewer than three corners draw nothing
  pxSBop(ZEK_BOP_COPY);
  pxFgc(0);
  pxFill(2, x, y);
  // A missing coordinate array counts as nothing to draw, even with enough corners.
  pxFill(5, nullptr, y);
  EXPECT_EQ(0, Ink_Count());

  pxTri(10, 10, 40, 10, 10, 40);
  EXPECT_EQ(BLACK, Px(12, 12));
  EXPECT_EQ(WHITE, Px(35, 35));
}

TEST_F(Px_Test, Mask_Of_The_Small_Disc) {
  const unsigned char disc[8] = {0x70, 0xF8, 0xF8, 0xF8, 0x70, 0, 0, 0};
  pxFgc(9);
  pxMask(40 - 2, 30 - 2, 40 + 2, 30 + 2, disc, 1);
  // The square is 5 x 5, so 21 pixels are everything but the four corners.
  EXPECT_EQ(21, Ink_Count());
  EXPECT_EQ(0xFF0000, Px(40, 30));
  EXPECT_EQ(0xFF0000, Px(38, 30));
  EXPECT_EQ(0xFF0000, Px(40, 28));
  EXPECT_EQ(WHITE, Px(38, 28)) << "the corners stay";
  EXPECT_EQ(WHITE, Px(42, 32));

  // mode 0 paints the cleared bits in the window colour
  pxMask(40 - 2, 30 - 2, 40 + 2, 30 + 2, disc, 0);
  EXPECT_EQ(0xD4D0C8, Px(38, 28));
  EXPECT_EQ(0xFF0000, Px(40, 30));
  EXPECT_EQ(25, Ink_Count());
}

TEST_F(Px_Test, Circles_And_Arcs) {
  pxCrcl(50, 40, 10);
  EXPECT_EQ(BLACK, Px(60, 40));
  EXPECT_EQ(BLACK, Px(40, 40));
  EXPECT_EQ(BLACK, Px(50, 30));
  EXPECT_EQ(BLACK, Px(50, 50));
  EXPECT_EQ(WHITE, Px(50, 40));
  EXPECT_EQ(WHITE, Px(58, 32)) << "inside, off the outline";
  const int full = Ink_Count();
  // A thin circle takes about 8 * 10 / sqrt(2), or 57, pixels. The range leaves the exact rounding
  // of the outline open.
  EXPECT_GT(full, 50);
  EXPECT_LT(full, 70);

  // a quarter counter-clockwise on the screen: from the right up to the top
  Clear_White();
  // The two points only give the directions of the rays from the centre (50, 40): they are 20 and
  // 40 pixels away, while the arc keeps its half axes of 10.
  pxArc(10, 10, 50, 40, 70, 40, 50, 0, 1);
  EXPECT_EQ(BLACK, Px(57, 33));
  EXPECT_EQ(WHITE, Px(43, 47));
  EXPECT_EQ(WHITE, Px(57, 47));
  const int quarter = Ink_Count();
  // clockwise the same rays give the other three quarters
  Clear_White();
  pxArc(10, 10, 50, 40, 70, 40, 50, 0, 0);
  EXPECT_EQ(WHITE, Px(57, 33));
  EXPECT_EQ(BLACK, Px(57, 47));
  EXPECT_EQ(BLACK, Px(43, 33));
  // The pixels on the two end rays can belong to both arcs, so the sum may differ a little from
  // the full circle.
  EXPECT_NEAR(full, quarter + Ink_Count(), 2);

  // an ellipse: the half axes reach their ends
  Clear_White();
  // Start and end on the same ray give the whole ellipse, not an empty arc.
  pxArc(20, 8, 50, 40, 0, 40, 0, 40, 1);
  EXPECT_EQ(BLACK, Px(70, 40));
  EXPECT_EQ(BLACK, Px(30, 40));
  EXPECT_EQ(BLACK, Px(50, 32));
  EXPECT_EQ(BLACK, Px(50, 48));
  EXPECT_EQ(WHITE, Px(50, 40));
}

// ---- State: line style, operation, clip, fill pattern ---------------------------------

TEST_F(Px_Test, Line_Styles_Leave_Their_Gaps) {
  struct Case {
    unsigned int style;
    // Also sets the length of the test line. Patterns repeat beyond their period, as the dashed
    // one does after 6 drawn and 3 left out; the last case passes its own 32-bit pattern, of which
    // one full period is compared.
    const char *pattern; // the first pixels of a line, '#' drawn
  } cases[] = {
      {ZEK_LINE_SOLID, "##############################"},
      {ZEK_LINE_DOTTED, "#.#.#.#.#.#.#.#.#.#.#.#.#.#.#."},
      {ZEK_LINE_DASHED, "######...######...######...###"},
      {ZEK_LINE_CENTRE, "#########..##..#########..##.."},
      {ZEK_LINE_SHORT_DASH, "###...###...###...###...###..."},
      {ZEK_LINE_SYSTEM, "############...###...#########"},
      {0xF0F00000u, "####....####...................."},
  };
  for (const Case &c : cases) {
    Clear_White();
    pxSLn(c.style);
    const int n = static_cast<int>(strlen(c.pattern));
    pxLine(0, 10, n - 1, 10);
    std::string got;
    for (int x = 0; x < n; ++x) got += Px(x, 10) == BLACK ? '#' : '.';
    EXPECT_EQ(c.pattern, got) << c.style;
  }
  // the pattern runs on from line to line and starts afresh with pxSLn
  Clear_White();
  pxSLn(ZEK_LINE_DASHED);
  pxLine(0, 20, 3, 20);
  // The first line used up 4 of the 6 drawn pixels, so this one begins with the 2 that remain,
  // then the gap of 3, then 4 of the next dash.
  pxLine(0, 21, 8, 21);
  std::string second;
  for (int x = 0; x < 9; ++x) second += Px(x, 21) == BLACK ? '#' : '.';
  EXPECT_EQ("##...####", second);
  pxSLn(ZEK_LINE_DASHED);
  pxLine(0, 22, 8, 22);
  EXPECT_EQ(BLACK, Px(0, 22));
  EXPECT_EQ(WHITE, Px(6, 22));

  // a dashed circle has gaps in its outline
  Clear_White();
  pxSLn(ZEK_LINE_SOLID);
  pxCrcl(50, 40, 20);
  const int solid = Ink_Count();
  Clear_White();
  pxSLn(ZEK_LINE_SHORT_DASH);
  pxCrcl(50, 40, 20);
  // Three pixels drawn and three left out make about half of the solid outline. The tolerance
  // covers a pattern cut short where the circle closes.
  EXPECT_NEAR(solid / 2, Ink_Count(), 3);
}

TEST_F(Px_Test, Xor_Twice_Restores_The_Frame) {
  // some content to draw over
  pxFgc(4);
  pxRect(5, 5, 60, 40);
  pxFgc(11);
  pxCrcl(70, 50, 15);
  const std::vector<long> before = Snapshot();

  pxSBop(ZEK_BOP_XOR);
  const int xs[] = {10, 100, 50}, ys[] = {80, 70, 5};
  const unsigned char disc[5] = {0x70, 0xF8, 0xF8, 0xF8, 0x70};
  // XOR with the same colour undoes itself, p ^ c ^ c = p, but only if every primitive touches the
  // same pixels equally often in both passes.
  for (int pass = 0; pass < 2; ++pass) {
    pxFgc(Nearest_RGB_Color(0x55, 0xAA, 0x0F));
    pxLine(0, 0, W - 1, H - 1);
    pxLine(0, H - 1, W - 1, 0);
    pxTkLn(10, 60, 100, 20, 6);
    pxRect(20, 20, 90, 70);
    pxFill(3, xs, ys);
    pxCrcl(60, 45, 30);
    pxArc(30, 20, 60, 45, 90, 45, 60, 20, 1);
    pxMask(50, 50, 54, 54, disc, 1);
    pxText(15, 60, "Trelix", -1);
    if (pass == 0) {
      // Keeps the test from passing when nothing is drawn at all.
      EXPECT_NE(before, Snapshot());
    }
  }
  EXPECT_EQ(before, Snapshot());

  // and / or combine the RGB with the pixel
  pxSBop(ZEK_BOP_OR);
  pxFgc(Nearest_RGB_Color(0, 0x10, 0));
  pxDot(1, 1);
  // Plain copying would leave 0x001000 here; OR with white keeps white.
  EXPECT_EQ(WHITE, Px(1, 1));
  pxSBop(ZEK_BOP_AND);
  pxFgc(Nearest_RGB_Color(0xFF, 0, 0xFF));
  pxDot(1, 1);
  EXPECT_EQ(0xFF00FF, Px(1, 1));
  pxSBop(99); // unknown: copy
  pxFgc(0);
  pxDot(1, 1);
  EXPECT_EQ(BLACK, Px(1, 1));
}

TEST_F(Px_Test, Clip_Rectangle_Limits_Every_Primitive) {
  pxView(50, 40, 30, 20); // corners in any order
  int x1, y1, x2, y2;
  pxQVwp(&x1, &y1, &x2, &y2);
  EXPECT_EQ(30, x1);
  EXPECT_EQ(20, y1);
  EXPECT_EQ(50, x2);
  EXPECT_EQ(40, y2);
  pxRect(0, 0, W - 1, H - 1);
  // Both clip borders are included: 30 to 50 and 20 to 40 are 21 pixels each.
  EXPECT_EQ(21 * 21, Ink_Count());
  EXPECT_EQ(BLACK, Px(30, 20));
  EXPECT_EQ(WHITE, Px(29, 20));
  EXPECT_EQ(WHITE, Px(51, 40));

  pxFgc(9);
  pxLine(0, 30, W - 1, 30);
  pxTkLn(40, 0, 40, H - 1, 5);
  pxCrcl(40, 30, 15);
  pxText(0, 35, "MMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMMM", -1);
  const unsigned char bits[2] = {0xFF, 0xFF};
  pxMask(45, 10, 60, 10, bits, 1);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x)
      if (x < 30 || x > 50 || y < 20 || y > 40) {
        ASSERT_EQ(WHITE, Px(x, y)) << x << "," << y;
      }
  // On the line and inside the clip, so the primitives were cut and not dropped altogether.
  EXPECT_EQ(0xFF0000, Px(49, 30));
}

TEST_F(Px_Test, Fill_Pattern_Applies_To_Fills_Not_Lines) {
  unsigned short checker[16];
  // Even rows set the even columns and odd rows the odd ones, so a 16 x 16 area gets 256 / 2 = 128
  // pixels wherever the pattern starts.
  for (int i = 0; i < 16; ++i) checker[i] = (i % 2) ? 0x5555 : 0xAAAA;
  pxSUFA(checker);
  pxRect(0, 0, 15, 15);
  EXPECT_EQ(BLACK, Px(0, 0));
  EXPECT_EQ(WHITE, Px(1, 0)) << "cleared bits leave the pixel";
  EXPECT_EQ(BLACK, Px(1, 1));
  EXPECT_EQ(128, Ink_Count());
  pxLine(20, 0, 29, 0);
  EXPECT_EQ(128 + 10, Ink_Count());

  pxSFA(0);
  pxRect(40, 0, 49, 9);
  EXPECT_EQ(128 + 10 + 100, Ink_Count());
  pxSFA(1); // the last user pattern again
  const int x[] = {60, 76, 76, 60}, y[] = {0, 0, 16, 16};
  // As a polygon this covers 16 pixels between 60 and 76, and so 16 x 16 with half of them drawn.
  pxFill(4, x, y);
  EXPECT_EQ(128 + 10 + 100 + 128, Ink_Count());
}

TEST_F(Px_Test, Offscreen_Drawing_Shows_When_Switched_Back) {
  Zek_Frame_Present();
  Zek_Select_Backend(&Recording_Backend);
  Presented = {};
  pxFgc(12);
  // The returned target is kept and handed back later, which is what lets such pairs nest: the
  // inner pair returns to the off-screen target and shows nothing.
  const int previous = pxBuff(ZEK_BUFF_BEGIN);
  EXPECT_EQ(ZEK_BUFF_SCREEN, previous);
  pxRect(10, 10, 20, 20);
  // Px reads the screen, not the target being drawn to.
  EXPECT_EQ(WHITE, Px(15, 15)) << "not yet on the screen";
  // a nested pair keeps the off-screen target
  const int inner = pxBuff(ZEK_BUFF_BEGIN);
  EXPECT_EQ(ZEK_BUFF_OFFSCREEN, inner);
  pxRect(30, 30, 35, 35);
  EXPECT_EQ(ZEK_BUFF_OFFSCREEN, pxBuff(inner));
  EXPECT_EQ(WHITE, Px(32, 32));
  pxFlsh();
  EXPECT_EQ(0, Presented.count) << "nothing changed on the screen yet";

  EXPECT_EQ(ZEK_BUFF_OFFSCREEN, pxBuff(previous));
  EXPECT_EQ(0x0000FF, Px(15, 15));
  EXPECT_EQ(0x0000FF, Px(32, 32));
  EXPECT_EQ(WHITE, Px(25, 25));
  EXPECT_EQ(1, Presented.count) << "shown at once";
  EXPECT_EQ(10, Presented.x1);
  EXPECT_EQ(10, Presented.y1);
  EXPECT_EQ(35, Presented.x2);
  // The area spans both rectangles, (10, 10) to (35, 35), and was presented by the switch itself
  // with no pxFlsh.
  EXPECT_EQ(35, Presented.y2);

  // the copy starts from the screen as it is now
  pxFgc(0);
  // Drawn straight to the screen between two off-screen rounds. If the second round began from the
  // old copy, switching back would put white over this dot.
  pxDot(100, 80);
  pxBuff(ZEK_BUFF_BEGIN);
  pxFgc(9);
  pxDot(101, 80);
  pxBuff(ZEK_BUFF_SCREEN);
  EXPECT_EQ(BLACK, Px(100, 80));
  EXPECT_EQ(0xFF0000, Px(101, 80));
  EXPECT_EQ(0x0000FF, Px(15, 15));
}

// ---- Kept rectangles and decoration ---------------------------------------------

TEST_F(Px_Test, Kept_Rectangles_Come_Back_In_Any_Order) {
  pxFgc(2);
  pxRect(0, 0, 40, 40);
  Save_Screen_Rectangle(10, 10, 30, 30);
  Save_Screen_Rectangle(50, 50, 60, 60);
  Save_Screen_Rectangle(100, 80, 130, 100); // partly off the frame
  pxFgc(9);
  pxRect(0, 0, W - 1, H - 1);
  // The corners are swapped on purpose: a kept rectangle is found by its area and not by the order
  // of the arguments.
  EXPECT_EQ(1, Restore_Screen_Rectangle(30, 30, 10, 10));
  EXPECT_EQ(0x008000, Px(10, 10));
  EXPECT_EQ(0x008000, Px(30, 30));
  EXPECT_EQ(0xFF0000, Px(31, 31));
  EXPECT_EQ(0, Restore_Screen_Rectangle(10, 10, 30, 30)) << "forgotten once put back";
  EXPECT_EQ(0, Restore_Screen_Rectangle(50, 50, 61, 60)) << "only that rectangle";
  // Found by the coordinates it was saved with, although only the part up to (119, 89) could be
  // kept.
  EXPECT_EQ(1, Restore_Screen_Rectangle(100, 80, 130, 100));
  EXPECT_EQ(WHITE, Px(119, 89));
  EXPECT_EQ(1, Restore_Screen_Rectangle(50, 50, 60, 60));
  EXPECT_EQ(WHITE, Px(55, 55));

  // the same rectangle kept twice: the last copy comes first
  pxFgc(1);
  pxRect(0, 0, 5, 5);
  Save_Screen_Rectangle(0, 0, 5, 5);
  pxFgc(3);
  pxRect(0, 0, 5, 5);
  Save_Screen_Rectangle(0, 0, 5, 5);
  pxFgc(0);
  pxRect(0, 0, 5, 5);
  pxView(40, 40, 41, 41); // putting back ignores the clip
  // Brings back colour 3, the copy saved last; the next call finds the older copy in colour 1.
  EXPECT_EQ(1, Restore_Screen_Rectangle(0, 0, 5, 5));
  EXPECT_EQ(0x808000, Px(2, 2));
  EXPECT_EQ(1, Restore_Screen_Rectangle(0, 0, 5, 5));
  EXPECT_EQ(0x800000, Px(2, 2));
}

TEST_F(Px_Test, Sheet_Frames_Use_The_Edge_Colours) {
  const long light = 0xFFFFFF, shadow = 0x808080, dark = 0x404040, face = 0xD4D0C8;
  // A black ground tells pixels that were never drawn from the light, shadow and face colours.
  pxFgc(0);
  pxRect(0, 0, W - 1, H - 1);
  struct Case {
    int kind;
    // The outer values are read on the border itself and the inner ones a pixel further in. The
    // thin kinds have one ring only, so their inner values are already the face.
    long outer_top_left, outer_bottom_right, inner_top_left, inner_bottom_right;
  } cases[] = {
      {ZEK_FUNNY_RAISED_THIN, light, shadow, face, face},
      {ZEK_FUNNY_SUNKEN_THIN, shadow, light, face, face},
      {ZEK_FUNNY_RAISED, light, dark, face, shadow},
      {ZEK_FUNNY_SUNKEN, shadow, light, dark, face},
  };
  for (const Case &c : cases) {
    Draw_Funny_Area_to_PS(c.kind, 10, 10, 40, 30, 1);
    EXPECT_EQ(c.outer_top_left, Px(10, 20)) << c.kind;
    EXPECT_EQ(c.outer_top_left, Px(20, 10)) << c.kind;
    EXPECT_EQ(c.outer_bottom_right, Px(40, 20)) << c.kind;
    EXPECT_EQ(c.outer_bottom_right, Px(20, 30)) << c.kind;
    EXPECT_EQ(c.inner_top_left, Px(11, 20)) << c.kind;
    EXPECT_EQ(c.inner_bottom_right, Px(39, 20)) << c.kind;
    EXPECT_EQ(face, Px(25, 20)) << c.kind;
  }
  // without fill the inside stays
  pxFgc(0);
  pxRect(0, 0, W - 1, H - 1);
  Draw_Funny_Area_to_PS(ZEK_FUNNY_SUNKEN, 10, 10, 40, 30, 0);
  EXPECT_EQ(BLACK, Px(25, 20));
  // The border is two pixels thick, so (12, 12) is the first point inside it.
  EXPECT_EQ(BLACK, Px(12, 12));
  EXPECT_EQ(shadow, Px(10, 10));

  Draw_Prop_Sheet_Box(50, 10, 100, 60);
  EXPECT_EQ(light, Px(50, 10));
  EXPECT_EQ(dark, Px(100, 60));
  EXPECT_EQ(face, Px(75, 35));

  // a sunken separator: shadow line, lit line below it; vertical: lit right
  Draw_Funny_Line_to_PS(ZEK_FUNNY_SUNKEN, 10, 70, 60, 70);
  EXPECT_EQ(shadow, Px(30, 70));
  EXPECT_EQ(light, Px(30, 71));
  Draw_Funny_Line_to_PS(ZEK_FUNNY_SUNKEN, 110, 5, 110, 50);
  EXPECT_EQ(shadow, Px(110, 20));
  EXPECT_EQ(light, Px(111, 20));

  // decoration draws with the copy operation and keeps the caller's colour
  pxSBop(ZEK_BOP_XOR);
  pxSLn(ZEK_LINE_DOTTED);
  pxFgc(5);
  Draw_Funny_Line_to_PS(ZEK_FUNNY_RAISED, 10, 80, 60, 80);
  // 21 pixels from the start, where a dotted line has a gap, so light here shows that the caller's
  // dotted style was not used.
  EXPECT_EQ(light, Px(31, 80));
  EXPECT_EQ(shadow, Px(31, 81));
  EXPECT_EQ(5, pxQFgc(nullptr));
}

TEST_F(Px_Test, Engraved_Label_Is_Shadow_Over_Light) {
  pxFgc(ZEK_ENV_WINDOW);
  pxRect(0, 0, W - 1, H - 1);
  pxFgc(4);
  Draw_Funny_Text_to_PS(10, 40, "HHHH", 0x1000, 2);
  // antialiased: the lit copy shows lighter than the window, the text in a
  // darker grey, and nothing takes the caller's navy
  int lighter = 0, darker_grey = 0, coloured = 0;
  for (int y = 20; y < 50; ++y)
    for (int x = 5; x < 60; ++x) {
      const long p = Px(x, y);
      const int r = static_cast<int>(p >> 16), g = static_cast<int>((p >> 8) & 255),
                b = static_cast<int>(p & 255);
      // Antialiasing blends the label with the window colour 0xD4D0C8, so ranges are tested in
      // place of exact values. Only the lit copy can raise all three components above the window.
      lighter += r > 0xD4 && g > 0xD0 && b > 0xC8;
      darker_grey += r < 0xB0 && std::abs(r - g) < 12 && std::abs(r - b) < 24;
      // Navy would leave blue far above red, whereas blends of the greys and the window never do.
      coloured += b > r + 40;
    }
  EXPECT_GT(lighter, 10);
  EXPECT_GT(darker_grey, 10);
  EXPECT_EQ(0, coloured);
  EXPECT_EQ(4, pxQFgc(nullptr));
  EXPECT_EQ(15, RFONT_HEIGHT) << "the label's font is given back";
}

} // namespace
