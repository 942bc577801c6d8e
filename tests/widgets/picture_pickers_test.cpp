// The picture-button pickers driven by event scripts on the headless frame:
// layout of the sheets, the codes they return, the remembered pointer, the
// zoom rectangle and the optical-check button's eye.
#include "widgets/picture_pickers.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/zekpx_record.h"
#include "priv/wtools/tamo.h"

namespace {

const char DATA_DIR[] = TRELIX_ENV_DIR "/DATA";
const char *const COMMENTS[] = {"IPE", "HEA", "HEB"};

enum { BW = 40, BH = 30, H = 14 }; // H: line height of font 0

// Writes a 24-bit BMP of w x h pixels; colour (x, y) gives each pixel as
// 0xRRGGBB.
template <class F> bool Write_Test_Bmp(const std::string &path, int w, int h, F colour) {
  const int row = (w * 3 + 3) & ~3;
  std::vector<unsigned char> out(54 + static_cast<size_t>(row) * h, 0);
  auto put32 = [&](int at, unsigned v) {
    for (int i = 0; i < 4; i++) out[at + i] = static_cast<unsigned char>(v >> (8 * i));
  };
  out[0] = 'B';
  out[1] = 'M';
  put32(2, static_cast<unsigned>(out.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, static_cast<unsigned>(w));
  put32(22, static_cast<unsigned>(h));
  out[26] = 1;
  out[28] = 24;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      const unsigned c = colour(x, y);
      unsigned char *p = &out[54 + static_cast<size_t>(h - 1 - y) * row + 3 * x];
      p[0] = static_cast<unsigned char>(c);
      p[1] = static_cast<unsigned char>(c >> 8);
      p[2] = static_cast<unsigned char>(c >> 16);
    }
  FILE *f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(out.data(), 1, out.size(), f) == out.size();
  return std::fclose(f) == 0 && ok;
}

const unsigned PICTURE_COLOURS[] = {0xC80000, 0x00A000, 0x0000C8};

class PicturePickerTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Row_Picker_Cursor_X = Row_Picker_Cursor_Y = 0;
    Column_Picker_Cursor_X = Column_Picker_Cursor_Y = 0;
    // Three 40 x 30 pictures side by side, 5 px of key grey between them
    // and a key-grey frame of 4 px in each.
    row_bmp = dir_.file("row.bmp");
    ASSERT_TRUE(Write_Test_Bmp(row_bmp, 3 * (BW + 5), BH + 1, [](int x, int y) {
      const int k = x / (BW + 5), u = x % (BW + 5);
      return u < 4 || u >= BW - 4 || y < 4 || y >= BH - 4 ? 0xC0C0C0u : PICTURE_COLOURS[k];
    }));
    column_bmp = dir_.file("column.bmp");
    ASSERT_TRUE(Write_Test_Bmp(column_bmp, BW + 1, 3 * (BH + 5), [](int x, int y) {
      const int k = y / (BH + 5), v = y % (BH + 5);
      return x < 4 || x >= BW - 4 || v < 4 || v >= BH - 4 ? 0xC0C0C0u : PICTURE_COLOURS[k];
    }));
  }

  Picture_Button_Strip Strip(int left, int top, const char *title, const std::string &picture) {
    Picture_Button_Strip s;
    s.anchor_x = 20;
    s.anchor_y = 30;
    s.left = left;
    s.top = top;
    s.title = title;
    s.button_width = BW;
    s.button_height = BH;
    s.count = 3;
    s.comments = COMMENTS;
    s.picture = picture.c_str();
    return s;
  }

  int Row(int left, int top, const char *title, const std::string &script) {
    EXPECT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    return Pick_Picture_Button_Row(Strip(left, top, title, row_bmp));
  }
  int Column(int left, int top, const char *title, const std::string &script) {
    EXPECT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    return Pick_Picture_Button_Column(Strip(left, top, title, column_bmp));
  }

  static std::string Click(int x, int y) {
    return "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
  }

  // The lines of the zoom rectangle: the pxLine calls in exclusive-or mode.
  static std::vector<std::string> Zoom_Lines() {
    std::vector<std::string> lines;
    int xor_on = 0;
    for (const std::string &line : Zek_Px_Recorded()) {
      if (line.rfind("pxSBop", 0) == 0) xor_on = line == "pxSBop 3";
      if (xor_on && line.rfind("pxLine", 0) == 0) lines.push_back(line);
    }
    return lines;
  }

  // The last of the recorded lines that start with prefix.
  static std::string Last(const std::string &prefix) {
    std::string found;
    for (const std::string &line : Zek_Px_Recorded())
      if (line.rfind(prefix, 0) == 0) found = line;
    return found;
  }

  Scoped_Env data_{"DATA", DATA_DIR};
  Temp_Dir dir_;
  std::string row_bmp, column_bmp;
};

// Sheet 146 x 64 at (300, 200): buttons (44 px wide with their borders) at
// x 7, 52 and 97, y H + 12 = 26 to 59; the one-pixel gaps between them and
// the margins belong to the escape area.
TEST_F(PicturePickerTest, RowPickerButtonsAndEscapeCodes) {
  const int L = 300, T = 200;
  const struct {
    std::string script;
    int code;
  } cases[] = {
      {Click(L + 7, T + 26), 1},       // first button, top left corner
      {Click(L + 50, T + 59), 1},      // and its bottom right corner
      {Click(L + 51, T + 40), 99},     // the gap between the first two
      {Click(L + 52, T + 40), 2},      // second button
      {Click(L + 97 + 20, T + 40), 3}, // third
      {Click(L + 141, T + 40), 99},    // right of the last button, inside
      {Click(L + 70, T + 10), 99},     // the title row
      {Click(L + 400, T + 40), 99},    // outside the sheet
      {"key Esc\n", 99},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(Row(L, T, "Profil", c.script), c.code);
  }
}

TEST_F(PicturePickerTest, RowPickerSheetTitleAndPicture) {
  const int L = 300, T = 200;
  // TRELIX_PICKER_PNG keeps the frame for a look at it.
  const char *keep = std::getenv("TRELIX_PICKER_PNG");
  const std::string png = keep && *keep ? std::string(keep) : dir_.file("row.png");
  // The page the popup comes up over.
  pxFgc(ZEK_COLOR_RGB(255, 255, 255));
  pxRect(0, 0, 1023, 767);
  Zek_Px_Record_Start();
  EXPECT_EQ(Row(L, T, "Profil", "png " + png + "\n" + Click(L + 60, T + 40)), 2);
  Zek_Px_Record_Stop();
  // The zoom opens from the anchor with half the sheet's size and ends on
  // the sheet: 146 = 3 x 40 + 2 x 5 + 16 wide, H + 30 + 20 = 64 high.
  const std::vector<std::string> zoom = Zoom_Lines();
  ASSERT_EQ(zoom.size(), 56u);
  EXPECT_EQ(zoom[1], "pxLine 93 30 93 62");
  EXPECT_EQ(zoom[48], "pxLine 300 200 446 200");
  EXPECT_EQ(zoom[49], "pxLine 446 200 446 264");
  // The strip stretched into (start + 1, H + 13)-(start + n (bw + 5) + 1, H + 12 + bh + 1).
  EXPECT_EQ(Last("pxDrawTransparentDIB"),
            "pxDrawTransparentDIB \"" + row_bmp + "\" 308 227 443 257 201 0 192 192 192");
  // The title "Profil" (6 x 8 px) centred: (146 - 48) / 2 = 49, base line H + 6;
  // its second (bold) stroke one pixel to the right.
  EXPECT_EQ(Last("pxText"), "pxText 350 220 \"Profil\" -1");
  // In the frame: each picture's colour shows through its button, the key
  // grey does not.
  EXPECT_EQ(Png_Region(png, L + 8 + 20, T + 27 + 15, L + 8 + 20, T + 27 + 15),
            std::to_string(0xC80000) + ",");
  EXPECT_EQ(Png_Region(png, L + 53 + 20, T + 27 + 15, L + 53 + 20, T + 27 + 15),
            std::to_string(0x00A000) + ",");
  EXPECT_NE(Png_Region(png, L + 9, T + 28, L + 9, T + 28), std::to_string(0xC0C0C0) + ",");
  // The sheet in the window colour, and the page beside and below it.
  EXPECT_EQ(Png_Region(png, L + 146, T + 30, L + 147, T + 30),
            std::to_string(0xD4D0C8) + "," + std::to_string(0xFFFFFF) + ",");
  EXPECT_EQ(Png_Region(png, L + 30, T + 64, L + 30, T + 65),
            std::to_string(0xD4D0C8) + "," + std::to_string(0xFFFFFF) + ",");
}

// The title is wider than the buttons: c = tw - n (bw + 5) + 21, buttons
// from c / 2 - 1, sheet tw + 16 wide.
TEST_F(PicturePickerTest, RowPickerWideTitleMovesTheButtons) {
  const char *title = "Querschnitt waehlen!"; // 20 characters, 160 px: c = 46
  const int L = 300, T = 200;
  EXPECT_EQ(Row(L, T, title, Click(L + 22, T + 26)), 1);
  EXPECT_EQ(Row(L, T, title, Click(L + 21, T + 26)), 99);
  EXPECT_EQ(Row(L, T, title, Click(L + 22 + 2 * 45, T + 26)), 3);
  Zek_Px_Record_Start();
  EXPECT_EQ(Row(L, T, title, "key Esc\n"), 99);
  Zek_Px_Record_Stop();
  // The title from x 8, its second (bold) stroke one pixel to the right.
  EXPECT_EQ(Last("pxText"), "pxText 309 220 \"Querschnitt waehlen!\" -1");
  ASSERT_EQ(Zoom_Lines().size(), 56u);
  EXPECT_EQ(Zoom_Lines()[48], "pxLine 300 200 476 200"); // the sheet is 160 + 16 wide
}

// A sheet placed beyond the screen's right edge is moved onto it, and the
// buttons move with it.
TEST_F(PicturePickerTest, RowPickerMovedOntoTheScreen) {
  Zek_Px_Record_Start();
  EXPECT_EQ(Row(1000, 200, "Profil", "key Esc\n"), 99);
  Zek_Px_Record_Stop();
  ASSERT_EQ(Zoom_Lines().size(), 56u);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  ASSERT_EQ(std::sscanf(Zoom_Lines()[48].c_str(), "pxLine %d %d %d %d", &x1, &y1, &x2, &y2), 4);
  EXPECT_LT(x1, 1000);
  EXPECT_LE(x2, 1024);
  EXPECT_EQ(x2 - x1, 146);
  EXPECT_EQ(y1, 200);
  EXPECT_EQ(Row(1000, 200, "Profil", Click(x1 + 52, 240)), 2);
  EXPECT_EQ(Row(1000, 200, "Profil", Click(x1 + 51, 240)), 99);
}

TEST_F(PicturePickerTest, PointerOffsetIsRememberedPerPicker) {
  // First use: bw / 2 + 8 = 28 and bh / 2 + H + 12 = 41 from the corner.
  EXPECT_EQ(Row(300, 200, "Profil", "key Esc\n"), 99);
  EXPECT_EQ(Row_Picker_Cursor_X, 28);
  EXPECT_EQ(Row_Picker_Cursor_Y, 41);
  int x = 0, y = 0;
  // Where the user leaves the pointer is kept relative to the sheet ...
  EXPECT_EQ(Row(300, 200, "Profil", Click(300 + 100, 200 + 30)), 3);
  EXPECT_EQ(Row_Picker_Cursor_X, 100);
  EXPECT_EQ(Row_Picker_Cursor_Y, 30);
  // ... and the next sheet, elsewhere, starts with the pointer there.
  EXPECT_EQ(Row(100, 400, "Profil", "key Esc\n"), 99);
  msStat(&x, &y, nullptr);
  EXPECT_EQ(x, 200);
  EXPECT_EQ(y, 430);
  EXPECT_EQ(Row_Picker_Cursor_X, 100);
  // The column picker keeps its own offset: its default is (28, 41) too.
  EXPECT_EQ(Column_Picker_Cursor_X, 0);
  EXPECT_EQ(Column(300, 100, "Profil", "key Esc\n"), 99);
  EXPECT_EQ(Column_Picker_Cursor_X, 28);
  EXPECT_EQ(Column_Picker_Cursor_Y, 41);
  EXPECT_EQ(Row_Picker_Cursor_X, 100);
}

// Column sheet: width = bw + widest caption (3 x 8 px) + 21 = 85 (more than
// the title's 48 + 16), height H + 3 (bh + 5) + 15 = 134; the buttons at
// x 85 - 40 - 8 = 37, y 26, 61, 96; the captions at x 8.
TEST_F(PicturePickerTest, ColumnPickerLayout) {
  const int L = 300, T = 100;
  const struct {
    int x, y, code;
  } cases[] = {
      {37, 26, 1}, {80, 59, 1}, {50, 60, 99}, {50, 61, 2}, {50, 96 + 33, 3}, {36, 70, 99},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    EXPECT_EQ(Column(L, T, "Profil", Click(L + c.x, T + c.y)), c.code);
  }
  Zek_Px_Record_Start();
  EXPECT_EQ(Column(L, T, "Profil", "key Esc\n"), 99);
  Zek_Px_Record_Stop();
  ASSERT_EQ(Zoom_Lines().size(), 56u);
  EXPECT_EQ(Zoom_Lines()[49], "pxLine 385 100 385 234");
  EXPECT_EQ(Last("pxDrawTransparentDIB"),
            "pxDrawTransparentDIB \"" + column_bmp + "\" 338 127 378 232 201 0 192 192 192");
  // The last caption: y = H + 12 + 2 (bh + 5) + (bh + H) / 2 + 1 = 119.
  EXPECT_EQ(Last("pxText"), "pxText 308 219 \"HEB\" -1");
  // A caption wider than the rest widens the sheet: 40 + 10 x 8 + 21 = 141.
  const char *const long_comments[] = {"IPE", "Hohlprofil", "HEB"};
  Picture_Button_Strip s = Strip(L, T, "Profil", column_bmp);
  s.comments = long_comments;
  ASSERT_EQ(Zek_Load_Event_Script_Text(Click(L + 141 - 48, T + 30).c_str()), 1);
  EXPECT_EQ(Pick_Picture_Button_Column(s), 1);
}

TEST_F(PicturePickerTest, PickersReleaseWhatTheyAllocate) {
  const int before = Get_Alloc_Count();
  EXPECT_EQ(Row(300, 200, "Profil", "key Esc\n"), 99);
  EXPECT_EQ(Column(300, 200, "Profil", "key Esc\n"), 99);
  EXPECT_EQ(Get_Alloc_Count(), before);
}

// Seven exclusive-or frames at t = i / 6, each drawn and drawn again, in
// colour 1; afterwards the colour and the copy mode are back.
TEST_F(PicturePickerTest, ZoomRectangleSevenFrames) {
  pxFgc(5);
  Zek_Px_Record_Start();
  pickers::Animate_Zoom_Rectangle(0, 0, 10, 10, 60, 30, 130, 70);
  Zek_Px_Record_Stop();
  std::vector<std::string> lines;
  for (const std::string &line : Zek_Px_Recorded())
    if (line.rfind("pxLine", 0) == 0 || line.rfind("pxSBop", 0) == 0 || line.rfind("pxFgc", 0) == 0)
      lines.push_back(line);
  ASSERT_EQ(lines.size(), 2u + 56u + 2u);
  EXPECT_EQ(lines[0], "pxFgc 1");
  EXPECT_EQ(lines[1], "pxSBop 3");
  EXPECT_EQ(lines[2], "pxLine 0 0 10 0");
  // i = 1: t = 1/6: 0 + 10 = 10, 0 + 5 = 5, 10 + 20 = 30, 10 + 10 = 20.
  EXPECT_EQ(lines[2 + 8], "pxLine 10 5 30 5");
  // i = 5: 50, 25, 10 + 100 = 110, 10 + 50 = 60 (cut toward zero).
  EXPECT_EQ(lines[2 + 40], "pxLine 50 25 110 25");
  EXPECT_EQ(lines[2 + 48], "pxLine 60 30 130 30");
  // Each frame is erased by drawing it again.
  EXPECT_EQ(lines[2 + 48 + 4], "pxLine 60 30 130 30");
  EXPECT_EQ(lines[58], "pxFgc 5");
  EXPECT_EQ(lines[59], "pxSBop 0");
}

// The eye: a 35 x 20 raster of 5 bytes a row, the same picture as the data
// folder's "optical_check_eye.bmp" (black on white).
TEST_F(PicturePickerTest, EyeRasterMatchesTheDataBitmap) {
  const Button_Raster &eye = Optical_Check_Eye_Raster;
  EXPECT_EQ(eye.width, 35);
  EXPECT_EQ(eye.height, 20);
  EXPECT_EQ(eye.bytes_per_row, 5);
  // Draw the bitmap onto the frame and compare pixel by pixel.
  ASSERT_EQ(pxDrawDIB("optical_check_eye.bmp", 10, 10, 44, 29, ZEK_DIB_COPY, 0), 1);
  int set = 0;
  for (int y = 0; y < 20; y++)
    for (int x = 0; x < 35; x++) {
      const int bit = (eye.bits[y * 5 + x / 8] >> (7 - x % 8)) & 1;
      set += bit;
      SCOPED_TRACE(std::to_string(x) + ", " + std::to_string(y));
      EXPECT_EQ(Zek_Frame_Pixel(10 + x, 10 + y), bit ? 0 : 0xFFFFFF);
    }
  EXPECT_GT(set, 100); // an eye, not an empty raster
  EXPECT_EQ(eye.bits[0], 0);
}

TEST_F(PicturePickerTest, OpticalCheckButton) {
  ASSERT_GT(Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Test", 4, ZEK_SHEET_MODAL), 0);
  const int button = Add_Optical_Check_Button(150, 150, 7);
  EXPECT_GT(button, 0);
  Add_Escape_Area_to_PS(100, 100, 400, 300, 1, 50);
  Activate_Prop_Sheet();
  // The button covers the eye plus its 2 px borders: 39 x 24.
  ASSERT_EQ(Zek_Load_Event_Script_Text((Click(188, 173) + Click(189, 173)).c_str()), 1);
  EXPECT_EQ(Edit_Prop_Sheet(), 7);
  EXPECT_EQ(Edit_Prop_Sheet(), 50);
  Undefine_Prop_Sheet();
}

} // namespace
