// Bitmaps: BMP files written here in every supported depth, drawn whole and
// in part with a key colour; missing, truncated and lying files are refused.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "frame_test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"

namespace {

const int W = 80, H = 60;
const long WHITE = 0xFFFFFF;

void Put16(std::string *s, uint32_t v) {
  s->push_back(static_cast<char>(v & 255));
  s->push_back(static_cast<char>((v >> 8) & 255));
}
void Put32(std::string *s, uint32_t v) {
  Put16(s, v & 0xFFFF);
  Put16(s, v >> 16);
}

// A BMP file: pixels are 0xRRGGBB top row first; depths up to 8 take
// palette indices in the pixels and the palette. Negative height when
// top_down.
std::string Bmp(int width, int height, int bits, const std::vector<uint32_t> &pixels, bool top_down,
                const std::vector<uint32_t> &palette = {}) {
  const uint32_t stride = ((static_cast<uint32_t>(width) * bits + 31) / 32) * 4;
  const uint32_t offset = 14 + 40 + 4 * static_cast<uint32_t>(palette.size());
  std::string s = "BM";
  Put32(&s, offset + stride * height);
  Put32(&s, 0);
  Put32(&s, offset);
  Put32(&s, 40);
  Put32(&s, static_cast<uint32_t>(width));
  Put32(&s, static_cast<uint32_t>(top_down ? -height : height));
  Put16(&s, 1);
  Put16(&s, static_cast<uint32_t>(bits));
  Put32(&s, 0);
  Put32(&s, stride * height);
  Put32(&s, 2835);
  Put32(&s, 2835);
  Put32(&s, static_cast<uint32_t>(palette.size()));
  Put32(&s, 0);
  for (uint32_t c : palette) Put32(&s, c); // B, G, R, 0 in the file: the same little-endian word
  for (int r = 0; r < height; ++r) {
    const int y = top_down ? r : height - 1 - r;
    std::string row(stride, '\0');
    for (int x = 0; x < width; ++x) {
      const uint32_t v = pixels[static_cast<size_t>(y * width + x)];
      if (bits == 24 || bits == 32) {
        const int n = bits / 8;
        row[static_cast<size_t>(n * x)] = static_cast<char>(v & 255);
        row[static_cast<size_t>(n * x + 1)] = static_cast<char>((v >> 8) & 255);
        row[static_cast<size_t>(n * x + 2)] = static_cast<char>((v >> 16) & 255);
      } else {
        const int bit = x * bits;
        row[static_cast<size_t>(bit / 8)] |= static_cast<char>(v << (8 - bits - bit % 8));
      }
    }
    s += row;
  }
  return s;
}

const uint32_t R = 0xFF0000, G = 0x00FF00, B = 0x0000FF, K = 0xC0C0C0, Y = 0xFFFF00;

// A 4 x 3 picture with the key grey in its middle.
const std::vector<uint32_t> Picture = {R, G, B, Y, //
                                       G, K, K, R, //
                                       B, Y, R, G};

void Clear_White(void) {
  pxFgc(15);
  pxRect(0, 0, W - 1, H - 1);
}

class Bitmap_Test : public Headless_Frame_Test<W, H> {
protected:
  Temp_Dir dir_;
  void SetUp() override {
    Headless_Frame_Test::SetUp();
    if (HasFatalFailure()) return;
    pxSBop(ZEK_BOP_COPY);
    Clear_White();
  }
  std::string Write(const std::string &name, const std::string &bytes) {
    EXPECT_TRUE(Write_File_Bytes(dir_.file(name), bytes));
    return dir_.file(name);
  }
  // The frame's pixels of the rectangle, top row first.
  static std::vector<uint32_t> Shown(int x1, int y1, int x2, int y2) {
    std::vector<uint32_t> v;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) v.push_back(static_cast<uint32_t>(Zek_Frame_Pixel(x, y)));
    return v;
  }
};

TEST_F(Bitmap_Test, Every_Depth_And_Row_Order_Reads_Alike) {
  const std::vector<uint32_t> palette = {R, G, B, Y, K};
  std::vector<uint32_t> indices;
  for (uint32_t c : Picture)
    for (size_t i = 0; i < palette.size(); ++i)
      if (palette[i] == c) indices.push_back(static_cast<uint32_t>(i));
  struct Case {
    const char *name;
    std::string bytes;
  } cases[] = {
      {"d24.bmp", Bmp(4, 3, 24, Picture, false)},
      {"d24td.bmp", Bmp(4, 3, 24, Picture, true)},
      {"d32.bmp", Bmp(4, 3, 32, Picture, false)},
      {"d8.bmp", Bmp(4, 3, 8, indices, true, palette)},
      {"d4.bmp", Bmp(4, 3, 4, indices, false, palette)},
  };
  for (const Case &c : cases) {
    Clear_White();
    const std::string path = Write(c.name, c.bytes);
    ASSERT_EQ(1, pxDrawDIB(path.c_str(), 10, 10, 50, 50, ZEK_DIB_COPY, 0)) << c.name;
    EXPECT_EQ(Picture, Shown(10, 10, 13, 12)) << c.name;
    EXPECT_EQ(WHITE, Zek_Frame_Pixel(14, 10)) << c.name;
    EXPECT_EQ(WHITE, Zek_Frame_Pixel(10, 13)) << c.name;
  }
  // one bit: an odd width, rows padded to four bytes
  const std::vector<uint32_t> bits = {1, 0, 1, 1, 0, 0, 0, 0, 1, //
                                      0, 1, 0, 0, 0, 0, 0, 0, 0};
  const std::string path = Write("d1.bmp", Bmp(9, 2, 1, bits, false, {0x000000, 0xFFFF00}));
  Clear_White();
  ASSERT_EQ(1, pxDrawDIB(path.c_str(), 0, 0, W - 1, H - 1, ZEK_DIB_COPY, 0));
  std::vector<uint32_t> expected;
  for (uint32_t b : bits) expected.push_back(b ? 0xFFFF00 : 0x000000);
  EXPECT_EQ(expected, Shown(0, 0, 8, 1));
}

TEST_F(Bitmap_Test, Part_With_A_Key_Colour_Is_Left_Out) {
  const std::string p24 = Write("p24.bmp", Bmp(4, 3, 24, Picture, false));
  const std::vector<uint32_t> palette = {R, G, B, Y, K};
  std::vector<uint32_t> indices;
  for (uint32_t c : Picture)
    for (size_t i = 0; i < palette.size(); ++i)
      if (palette[i] == c) indices.push_back(static_cast<uint32_t>(i));
  const std::string p8 = Write("p8.bmp", Bmp(4, 3, 8, indices, false, palette));
  for (const std::string &path : {p24, p8}) {
    Clear_White();
    // source columns 1..3, rows 0..1, key grey
    ASSERT_EQ(1, pxDrawPartialTransparentDIB(path.c_str(), 1, 0, 3, 1, 20, 20, 22, 21,
                                             ZEK_DIB_STRETCH, -1, 192, 192, 192));
    const std::vector<uint32_t> want = {G,        B,        Y, //
                                        0xFFFFFF, 0xFFFFFF, R};
    EXPECT_EQ(want, Shown(20, 20, 22, 21)) << path;
    EXPECT_EQ(WHITE, Zek_Frame_Pixel(19, 20));
    EXPECT_EQ(WHITE, Zek_Frame_Pixel(23, 20));
  }
  // the key as a colour value, and -1 for none
  Clear_White();
  pxDrawPartialTransparentDIB(p24.c_str(), 0, 0, 3, 0, 0, 0, 3, 0, ZEK_DIB_COPY,
                              Nearest_RGB_Color(0, 255, 0), -1, -1, -1);
  EXPECT_EQ((std::vector<uint32_t>{R, 0xFFFFFF, B, Y}), Shown(0, 0, 3, 0));
  pxDrawTransparentDIB(p24.c_str(), 0, 5, 3, 7, ZEK_DIB_COPY, -1, -1, -1, -1);
  EXPECT_EQ(Picture, Shown(0, 5, 3, 7));

  // a source x2 and y2 of -1 take the target's size
  Clear_White();
  pxDrawPartialTransparentDIB(p24.c_str(), 1, 1, -1, -1, 30, 30, 31, 31, ZEK_DIB_COPY, -1, -1, -1,
                              -1);
  EXPECT_EQ((std::vector<uint32_t>{K, K, Y, R}), Shown(30, 30, 31, 31));
  EXPECT_EQ(WHITE, Zek_Frame_Pixel(32, 30));
}

TEST_F(Bitmap_Test, Placement_Modes) {
  const std::vector<uint32_t> quad = {R, G, //
                                      B, Y};
  const std::string path = Write("q.bmp", Bmp(2, 2, 24, quad, false));
  // stretched: each pixel becomes a 3 x 2 block
  ASSERT_EQ(1, pxDrawDIB(path.c_str(), 10, 10, 15, 13, ZEK_DIB_STRETCH, 0));
  EXPECT_EQ(R, Zek_Frame_Pixel(12, 11));
  EXPECT_EQ(G, Zek_Frame_Pixel(13, 10));
  EXPECT_EQ(B, Zek_Frame_Pixel(10, 12));
  EXPECT_EQ(Y, Zek_Frame_Pixel(15, 13));
  EXPECT_EQ(WHITE, Zek_Frame_Pixel(16, 13));
  // own size, cut to a smaller target
  Clear_White();
  pxDrawDIB(path.c_str(), 10, 10, 10, 11, ZEK_DIB_COPY, 0);
  EXPECT_EQ(R, Zek_Frame_Pixel(10, 10));
  EXPECT_EQ(B, Zek_Frame_Pixel(10, 11));
  EXPECT_EQ(WHITE, Zek_Frame_Pixel(11, 10));
  // centred at its own size in a large target
  Clear_White();
  pxDrawDIB(path.c_str(), 0, 0, 10, 20, ZEK_DIB_CENTRE, 0);
  EXPECT_EQ((std::vector<uint32_t>{R, G, B, Y}), Shown(4, 9, 5, 10));
  // centred and made smaller, keeping proportions
  std::vector<uint32_t> big(40 * 20, R);
  for (int y = 0; y < 20; ++y)
    for (int x = 20; x < 40; ++x) big[static_cast<size_t>(y * 40 + x)] = B;
  const std::string wide = Write("wide.bmp", Bmp(40, 20, 24, big, false));
  Clear_White();
  pxDrawDIB(wide.c_str(), 0, 0, 19, 39, ZEK_DIB_CENTRE, 0);
  EXPECT_EQ(WHITE, Zek_Frame_Pixel(10, 14));
  EXPECT_EQ(R, Zek_Frame_Pixel(0, 15));
  EXPECT_EQ(B, Zek_Frame_Pixel(19, 24));
  EXPECT_EQ(WHITE, Zek_Frame_Pixel(10, 25));
  // the clip rectangle limits bitmaps too
  Clear_White();
  pxView(11, 0, 11, H - 1);
  pxDrawDIB(path.c_str(), 10, 10, 15, 13, ZEK_DIB_STRETCH, 0);
  EXPECT_EQ(WHITE, Zek_Frame_Pixel(10, 10));
  EXPECT_EQ(R, Zek_Frame_Pixel(11, 10));
  EXPECT_EQ(WHITE, Zek_Frame_Pixel(12, 10));
}

TEST_F(Bitmap_Test, Relative_Names_Are_Found_In_Data_And_Changes_Are_Seen) {
  ASSERT_EQ(0, mkdir(dir_.file("NAD").c_str(), 0700));
  const std::string path = Write("NAD/Flag.bmp", Bmp(1, 1, 24, {R}, false));
  Scoped_Env data("DATA", dir_.path().c_str());
  ASSERT_EQ(1, pxDrawDIB("NAD\\Flag.bmp", 5, 5, 5, 5, ZEK_DIB_COPY, 0));
  EXPECT_EQ(R, Zek_Frame_Pixel(5, 5));
  // a new file under the same name is read again
  Write("NAD/Flag.bmp", Bmp(2, 1, 24, {B, B}, false));
  ASSERT_EQ(1, pxDrawDIB("NAD\\Flag.bmp", 5, 5, 5, 5, ZEK_DIB_COPY, 0));
  EXPECT_EQ(B, Zek_Frame_Pixel(5, 5));
}

TEST_F(Bitmap_Test, Missing_And_Broken_Files_Draw_Nothing_And_Say_So_Once) {
  const std::string good = Bmp(4, 3, 24, Picture, false);
  const std::vector<uint32_t> palette = {R, G};
  std::string lying_palette = Bmp(2, 1, 8, {0, 1}, false, palette);
  lying_palette[46] = 0x10; // 4096 + colours claimed
  lying_palette[47] = 0x01;
  std::string huge = good;
  huge[18] = static_cast<char>(0xFF); // width 0x7FFFFFFF: far more than the file holds
  huge[19] = static_cast<char>(0xFF);
  huge[20] = static_cast<char>(0xFF);
  huge[21] = 0x7F;
  std::string rle = good;
  rle[30] = 1; // run-length compressed
  std::string no_planes = good;
  no_planes[26] = 0;
  std::string offset_past_end = good;
  offset_past_end[10] = static_cast<char>(0xF0);
  struct Case {
    const char *name;
    std::string bytes;
  } cases[] = {
      {"short.bmp", good.substr(0, good.size() - 1)},
      {"header.bmp", good.substr(0, 30)},
      {"empty.bmp", ""},
      {"text.bmp", "not a bitmap at all, only text"},
      {"palette.bmp", lying_palette},
      {"huge.bmp", huge},
      {"rle.bmp", rle},
      {"planes.bmp", no_planes},
      {"offset.bmp", offset_past_end},
  };
  for (const Case &c : cases) {
    const std::string path = Write(c.name, c.bytes);
    testing::internal::CaptureStderr();
    EXPECT_EQ(0, pxDrawDIB(path.c_str(), 0, 0, W - 1, H - 1, ZEK_DIB_STRETCH, 0)) << c.name;
    EXPECT_EQ(0,
              pxDrawTransparentDIB(path.c_str(), 0, 0, W - 1, H - 1, ZEK_DIB_STRETCH, -1, 1, 2, 3))
        << c.name;
    EXPECT_EQ("Bild nicht gefunden: " + path + "\n", testing::internal::GetCapturedStderr())
        << c.name;
  }
  testing::internal::CaptureStderr();
  EXPECT_EQ(0, pxDrawPartialTransparentDIB("kein\\Bild.bmp", 0, 0, 5, 5, 0, 0, 5, 5, ZEK_DIB_COPY,
                                           -1, -1, -1, -1));
  EXPECT_EQ(0, pxDrawDIB("kein\\Bild.bmp", 0, 0, 5, 5, ZEK_DIB_COPY, 0));
  EXPECT_EQ(0, pxDrawDIB(nullptr, 0, 0, 5, 5, ZEK_DIB_COPY, 0));
  EXPECT_EQ("Bild nicht gefunden: kein\\Bild.bmp\n", testing::internal::GetCapturedStderr());
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) ASSERT_EQ(WHITE, Zek_Frame_Pixel(x, y));
}

TEST_F(Bitmap_Test, Tree_View_Icon_Is_Centred_In_Its_Colour) {
  // 10 x 2: a bar and a dot, two bytes a row
  const unsigned char rows[] = {0xFF, 0xC0, //
                                0x80, 0x00};
  const Tree_View_Image icon = {10, 2, rows};
  Draw_TreeViewImage(&icon, 0, 0, 19, 9, 12);
  EXPECT_EQ(0x0000FF, Zek_Frame_Pixel(5, 4));
  EXPECT_EQ(0x0000FF, Zek_Frame_Pixel(14, 4));
  EXPECT_EQ(WHITE, Zek_Frame_Pixel(4, 4));
  EXPECT_EQ(WHITE, Zek_Frame_Pixel(15, 4));
  EXPECT_EQ(0x0000FF, Zek_Frame_Pixel(5, 5));
  EXPECT_EQ(WHITE, Zek_Frame_Pixel(6, 5));
  EXPECT_EQ(15, pxQFgc(nullptr)) << "the current colour is not changed";
  Draw_TreeViewImage(nullptr, 0, 0, 9, 9, 0);
}

} // namespace
