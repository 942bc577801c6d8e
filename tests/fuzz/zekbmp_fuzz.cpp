// Bitmaps of the GUI library: any bytes, as a BMP file the program draws,
// are decoded and placed (whole, stretched with a key colour, and a part
// centred) on the headless frame without a crash, a leak or undefined
// behaviour. A picture that draws leaves the frame's pixels in the colours
// of the frame buffer (no alpha bits).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "tests/fuzz/fuzz_common.h"

namespace {

void Put16(std::string &b, uint32_t v) {
  b += char(v & 0xFF);
  b += char((v >> 8) & 0xFF);
}
void Put32(std::string &b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// A Windows BMP of bits per pixel with a 40-byte header (or 12 with core),
// its palette a grey ramp and its pixels a diagonal pattern.
std::string Make_BMP(int bits, int width, int height, bool top_down, bool core,
                     bool bit_fields = false) {
  std::string header, palette, pixels;
  int colours = bits <= 8 ? 1 << bits : 0;
  for (int i = 0; i < colours; i++) {
    int grey = colours > 1 ? 255 * i / (colours - 1) : 0;
    palette += char(grey);
    palette += char(255 - grey);
    palette += char(grey / 2);
    if (!core) palette += char(0);
  }
  std::string masks;
  if (bit_fields) {
    Put32(masks, 0x00FF0000);
    Put32(masks, 0x0000FF00);
    Put32(masks, 0x000000FF);
  }
  size_t stride = ((size_t(width) * bits + 31) / 32) * 4;
  for (int y = 0; y < height; y++) {
    std::string row(stride, '\0');
    for (int x = 0; x < width; x++) {
      unsigned v = unsigned(x + 3 * y);
      if (bits == 24) {
        row[3 * x] = char(v * 40);
        row[3 * x + 1] = char(v * 20);
        row[3 * x + 2] = char(v * 10);
      } else if (bits == 32) {
        for (int k = 0; k < 4; k++) row[4 * x + k] = char(v * (k + 1) * 17);
      } else {
        unsigned index = v % unsigned(colours);
        long bit = long(x) * bits;
        row[bit / 8] = char(row[bit / 8] | (index << (8 - bits - bit % 8)));
      }
    }
    pixels += row;
  }
  uint32_t header_size = core ? 12 : 40;
  uint32_t offset = 14 + header_size + uint32_t(masks.size() + palette.size());
  std::string b = "BM";
  Put32(b, offset + uint32_t(pixels.size()));
  Put32(b, 0);
  Put32(b, offset);
  Put32(b, header_size);
  if (core) {
    Put16(b, uint32_t(width));
    Put16(b, uint32_t(height));
    Put16(b, 1);
    Put16(b, uint32_t(bits));
  } else {
    Put32(b, uint32_t(width));
    Put32(b, uint32_t(top_down ? -height : height));
    Put16(b, 1);
    Put16(b, uint32_t(bits));
    Put32(b, bit_fields ? 3 : 0);
    Put32(b, uint32_t(pixels.size()));
    Put32(b, 2835);
    Put32(b, 2835);
    Put32(b, 0);
    Put32(b, 0);
  }
  return b + masks + palette + pixels;
}

int Runs = 0;

} // namespace

void Fuzz_Setup(void) {
  FUZZ_CHECK(Init_Grafik_Mode() == 1, "no headless frame");
}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed("act_but.bmp", Fuzz_Read_File(Fuzz_Bundled_Path("DATA/act_but.bmp")));
  Fuzz_Seed("UComment.bmp", Fuzz_Read_File(Fuzz_Bundled_Path("DATA/UComment.bmp")));
  Fuzz_Seed("bits1.bmp", Make_BMP(1, 13, 5, false, false));
  Fuzz_Seed("bits4.bmp", Make_BMP(4, 7, 6, true, false));
  Fuzz_Seed("bits8.bmp", Make_BMP(8, 9, 4, false, false));
  Fuzz_Seed("bits8_core.bmp", Make_BMP(8, 5, 5, false, true));
  Fuzz_Seed("bits24.bmp", Make_BMP(24, 6, 3, false, false));
  Fuzz_Seed("bits32.bmp", Make_BMP(32, 4, 4, true, false));
  Fuzz_Seed("bits32_fields.bmp", Make_BMP(32, 3, 5, false, false, true));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // A new name in a ring larger than the picture cache, so that every run
  // decodes its own bytes.
  std::string name = Fuzz_Path("TEMP/picture" + std::to_string(Runs++ % 64) + ".bmp");
  Fuzz_Write_File(name, data, size);
  int drawn = pxDrawDIB(name.c_str(), 0, 0, 99, 99, ZEK_DIB_COPY, 0);
  FUZZ_CHECK(drawn == 0 || drawn == 1);
  if (!drawn) return 0;
  pxDrawTransparentDIB(name.c_str(), 100, 0, 163, 40, ZEK_DIB_STRETCH, -1, 0, 0, 0);
  pxDrawTransparentDIB(name.c_str(), 0, 100, 30, 150, ZEK_DIB_CENTRE, 0, -1, 0, 0);
  pxDrawPartialTransparentDIB(name.c_str(), 1, 1, -1, -1, 200, 200, 260, 230, ZEK_DIB_CENTRE, 3, -1,
                              0, 0);
  pxDrawPartialTransparentDIB(name.c_str(), 5, 0, 2, 9, 300, 300, 290, 310, ZEK_DIB_STRETCH, -1, 10,
                              20, 30);
  for (int y = 0; y < 100; y += 9)
    for (int x = 0; x < 100; x += 9) {
      long pixel = Zek_Frame_Pixel(x, y);
      FUZZ_CHECK(pixel >= 0 && pixel <= 0xFFFFFF, "a pixel outside the colours");
    }
  return 0;
}
