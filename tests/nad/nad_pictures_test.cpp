// The pictures of the annex pages that gen_nad writes into DATA/NAD: the
// sizes the pages place them at, a white key colour and drawn content.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "common/test_util.h"

namespace {

const std::string Nad_Dir = std::string(TRELIX_ENV_DIR) + "/DATA/NAD";

struct Bmp {
  int width = 0, height = 0, bits = 0;
  std::string bytes;
  unsigned Word(size_t at, int n) const {
    unsigned v = 0;
    for (int i = 0; i < n; i++)
      v |= static_cast<unsigned>(static_cast<uint8_t>(bytes[at + i])) << 8 * i;
    return v;
  }
  // 0xRRGGBB at (x, y) from the top.
  unsigned Pixel(int x, int y) const {
    const size_t row = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    const size_t at = Word(10, 4) + row * (height - 1 - y) + 3 * x;
    return Word(at, 3); // stored B, G, R
  }
};

Bmp Read_Bmp(const std::string &name) {
  Bmp b;
  b.bytes = Read_File_Bytes(Nad_Dir + "/" + name);
  if (b.bytes.size() < 54 || b.bytes.compare(0, 2, "BM") != 0) return b;
  b.width = static_cast<int>(b.Word(18, 4));
  b.height = static_cast<int>(b.Word(22, 4));
  b.bits = static_cast<int>(b.Word(28, 2));
  return b;
}

TEST(NadPictures, SizesWhiteKeyAndDrawnContent) {
  struct Case {
    const char *name;
    int width, height;
  };
  const Case cases[] = {
      {"NAD_Func1.bmp", 177, 91},
      {"NAD_Func8.bmp", 177, 41},
      {"NAD_Func2a.bmp", 177, 41},
      {"NAD_Func2b.bmp", 177, 41},
      {"NAD_Func2c.bmp", 177, 41},
      {"NAD_Func2d.bmp", 177, 41},
      {"NAD_Func7a.bmp", 177, 47},
      {"NAD_Func7b.bmp", 177, 38},
      {"NAD_Func5.bmp", 177, 41},
      {"NAD_Func6.bmp", 177, 41},
      {"NAD_Func3a.bmp", 177, 31},
      {"NAD_Func3b.bmp", 177, 21},
      {"NAD_Func4.bmp", 177, 41},
      {"NAD-Kbws.bmp", 519, 1500},
      {"NAD_bridge_str_b.bmp", 382, 376},
      {"NAD_bridge_ausser.bmp", 382, 401},
      {"NAD_bridge_erdbeben.bmp", 382, 401},
      {"NAD_bridge_gebrauch.bmp", 382, 376},
      {"NAD_bridge_str_psi.bmp", 382, 401},
      {"NAD_bridge_fuss_psi.bmp", 382, 242},
      {"NAD_bridge_bahn_psi.bmp", 382, 865},
      {"EC5OrvantNads.bmp", 376, 1049},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const Bmp b = Read_Bmp(c.name);
    ASSERT_EQ(b.bits, 24);
    EXPECT_EQ(b.width, c.width);
    EXPECT_EQ(b.height, c.height);
    EXPECT_EQ(b.bytes.size(),
              54 + ((static_cast<size_t>(c.width) * 3 + 3) & ~size_t{3}) * c.height);
    EXPECT_EQ(b.Pixel(c.width - 1, 0), 0xFFFFFFu) << "white key colour at the corner";
    int dark = 0;
    for (int y = 0; y < b.height; y++)
      for (int x = 0; x < b.width; x++)
        if ((b.Pixel(x, y) & 0xFF) < 100) dark++;
    EXPECT_GT(dark, 100) << "labels drawn";
  }
}

// A picture button shows the picture at x w of its row (x 0 disabled, x 2w
// under the pointer): the display options' cancel (435, 20 x 20) and ok
// (458, 20 x 21) buttons carry their picture in all three places, on the
// key colour 255, 251, 240 around them.
TEST(NadPictures, ButtonsHoldCancelAndOkInEveryState) {
  const Bmp b = Read_Bmp("Buttons.bmp");
  ASSERT_EQ(b.bits, 24);
  ASSERT_GE(b.width, 3 * 42);
  for (int k = 0; k < 3; k++) {
    SCOPED_TRACE(k);
    EXPECT_EQ(b.Pixel(20 * k + 10, 435 + 10), 0xDD0000u) << "red cross of abbrechen";
    EXPECT_EQ(b.Pixel(20 * k + 12, 458 + 9), 0x009628u) << "green tick of ok";
    EXPECT_EQ(b.Pixel(20 * k, 435), 0xFFFFFFu) << "raised face";
    // The warning sheet's choice button (598, 40 x 41) too.
    EXPECT_EQ(b.Pixel(40 * k + 20, 598 + 10), 0x000000u);
  }
  EXPECT_EQ(b.Pixel(70, 440), 0xFFFBF0u);
}

// The category letters of the combination-factor table (the row of "C, D"
// has its base line at 1105) end clear of the ψ0 field, whose box begins at
// x 222 of the picture; the text of the row ends left of them.
TEST(NadPictures, EC0CategoryLettersClearOfThePsi0Field) {
  const Bmp b = Read_Bmp("NAD-Kbws.bmp");
  ASSERT_EQ(b.width, 519);
  auto dark_in = [&](int x1, int x2) {
    int dark = 0;
    for (int y = 1105 - 10; y <= 1105 + 2; y++)
      for (int x = x1; x <= x2; x++)
        if ((b.Pixel(x, y) & 0xFF) < 160) dark++;
    return dark;
  };
  EXPECT_GT(dark_in(196, 218), 0) << "the letters";
  EXPECT_EQ(dark_in(219, 235), 0) << "before the field";
}

// The fire piece of the EN 1995 page (rows 832 to 943) stands 102 rows
// above the band of the next heading: nothing is drawn below that. The
// torsion piece (rows 940 to 1048) shows only its own frame.
TEST(NadPictures, EC5FirePieceKeepsClearOfTheHeadingAndTheTorsionPiece) {
  const Bmp b = Read_Bmp("EC5OrvantNads.bmp");
  ASSERT_EQ(b.height, 1049);
  int inked = 0;
  for (int y = 832 + 102; y < 944; y++)
    for (int x = 0; x < b.width; x++)
      if (b.Pixel(x, y) != 0xFFFFFFu) inked++;
  EXPECT_EQ(inked, 0);
  int lines = 0;
  for (int y = 940; y < 1049; y++)
    if (b.Pixel(300, y) != 0xFFFFFFu) lines++;
  EXPECT_EQ(lines, 2) << "top and bottom of the torsion piece's frame";
}

} // namespace
