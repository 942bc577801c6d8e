#include "widgets/tileboard.h"

#include <gtest/gtest.h>

#include <string>

#include "common/test_util.h"
#include "platform/orvantwin/modal_test_util.h"

namespace {

const char DATA_DIR[] = TRELIX_ENV_DIR "/DATA";

// The window colour that shows through the transparent parts of a tile.
const long WINDOW_RGB = 0xD4D0C8;

// Pixel (x, y) of a 24-bit bottom-up BMP file as 0xRRGGBB; -1 outside.
long Bmp_Pixel(const std::string &bmp, int x, int y) {
  auto u32 = [&](size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bmp[at])) |
           static_cast<unsigned>(static_cast<unsigned char>(bmp[at + 1])) << 8 |
           static_cast<unsigned>(static_cast<unsigned char>(bmp[at + 2])) << 16 |
           static_cast<unsigned>(static_cast<unsigned char>(bmp[at + 3])) << 24;
  };
  if (bmp.size() < 54) return -1;
  const int w = static_cast<int>(u32(18)), h = static_cast<int>(u32(22));
  if (x < 0 || y < 0 || x >= w || y >= h) return -1;
  const size_t row = (static_cast<size_t>(w) * 3 + 3) & ~static_cast<size_t>(3);
  const size_t at = u32(10) + static_cast<size_t>(h - 1 - y) * row + static_cast<size_t>(x) * 3;
  if (at + 2 >= bmp.size()) return -1;
  const auto b = static_cast<unsigned char>(bmp[at]), g = static_cast<unsigned char>(bmp[at + 1]),
             r = static_cast<unsigned char>(bmp[at + 2]);
  return static_cast<long>(r) << 16 | static_cast<long>(g) << 8 | b;
}

// The main board placed as the shell places it on a 1024 x 768 screen.
class TileBoardTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    board = Main_Tile_Board;
    for (int i = 0; i < 8; i++) tiles[i] = Main_Tile_Board.tiles[i];
    board.tiles = tiles;
    board.x = NPIXEL_X - 356;
    board.y = 3;
    board.right = NPIXEL_X - 6;
    board.bottom = 42;
    pxFgc(GetZekColor(ZEK_ENV_WINDOW));
    pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Draw_Tile_Board(&board);
  }

  // Puts the mouse at (x, y) (the shell calls the board once the mouse is
  // on it) and runs the board on the script.
  int Run(int x, int y, const std::string &script) {
    const std::string start = "move " + std::to_string(x) + " " + std::to_string(y) + "\n";
    EXPECT_EQ(Zek_Load_Event_Script_Text(start.c_str()), 1);
    Get_Mouse_Event();
    EXPECT_EQ(M_XPOS, x);
    EXPECT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    return Run_Tile_Board(&board);
  }

  // Expects the tile drawn with its picture at (sx, sy) of the bitmap.
  void Expect_Tile_Picture(const Tile_Record &t, int sx, int sy) {
    const std::string bmp = Read_File_Bytes(std::string(DATA_DIR) + "/Buttons.bmp");
    ASSERT_FALSE(bmp.empty());
    int mismatches = 0, opaque = 0;
    for (int y = 0; y < t.height; y++)
      for (int x = 0; x < t.width; x++) {
        long want = Bmp_Pixel(bmp, sx + x, sy + y);
        if (want == 0xC0C0C0)
          want = WINDOW_RGB;
        else
          opaque++;
        if (Zek_Frame_Pixel(board.x + t.x + x, board.y + t.y + y) != want) mismatches++;
      }
    EXPECT_EQ(mismatches, 0) << "tile at bitmap " << sx << ", " << sy;
    EXPECT_GT(opaque, 100) << "the picture at " << sx << ", " << sy << " is empty";
  }

  Scoped_Env data_{"DATA", DATA_DIR};
  Tile_Board board{};
  Tile_Record tiles[8]{};
};

TEST_F(TileBoardTest, TilesShowTheirPicturesFromTheBitmap) {
  for (int i = 0; i < 8; i++) Expect_Tile_Picture(tiles[i], tiles[i].normal_x, 51);
  // Two neighbours overlap ("Hilfe" and "Ende"); draw each look of the last one alone.
  const Tile_Record &end = tiles[7];
  const struct {
    int state, row;
  } looks[] = {{TILE_DRAW_HIGHLIGHTED, 89},
               {TILE_DRAW_DISABLED, 127},
               {TILE_DRAW_PRESSED, 165},
               {TILE_DRAW_NORMAL, 51}};
  for (const auto &look : looks) {
    Draw_Tile(board.x, board.y, &end, &board, look.state);
    Expect_Tile_Picture(end, 173, look.row);
  }
  tiles[5].state = 0;
  Draw_Tile_Normal(board.x, board.y, &tiles[5], &board);
  Expect_Tile_Picture(tiles[5], 87, 127);
}

TEST_F(TileBoardTest, MovingAcrossWithoutClickReturnsZeroAndLeavesTheBoardAsDrawn) {
  const std::string before = Frame_Region(board.x - 12, 0, NPIXEL_X - 1, 120);
  ZekSetTimer(3);
  EXPECT_EQ(Run(680, 20,
                "move 720 20\nmove 780 21\nmove 830 20\nmove 900 22\n"
                "move 960 20\nmove 1000 20\nmove 1020 20\n"),
            0);
  EXPECT_EQ(ZekSetTimer(0), 3);
  EXPECT_EQ(Frame_Region(board.x - 12, 0, NPIXEL_X - 1, 120), before);
}

TEST_F(TileBoardTest, ClickReturnsTheCommandOfTheTile) {
  const struct {
    int x;
    int command;
  } cases[] = {{670, TILE_CMD_NATIONAL_ANNEX}, {720, TILE_CMD_PRINT_SETTINGS},
               {780, TILE_CMD_PREVIEW},        {820, TILE_CMD_PRINT},
               {870, TILE_CMD_PLOT},           {900, TILE_CMD_SAVE},
               {950, TILE_CMD_HELP},           {1005, TILE_CMD_END}};
  for (const auto &c : cases) {
    const std::string x = std::to_string(c.x);
    ZekSetTimer(2);
    EXPECT_EQ(Run(c.x, 20, "click " + x + " 20\n"), c.command) << c.x;
    EXPECT_EQ(ZekSetTimer(0), 2);
    EXPECT_EQ(M_LEFT, 0);
  }
}

TEST_F(TileBoardTest, PressThatBroughtTheMouseOntoATileIsItsClick) {
  // The caller's sheet took the press (no move reached the board before
  // it): the board starts with the button held, the release still to come.
  for (const int x : {900, 1005}) {
    const std::string at = std::to_string(x) + " 20\n";
    ASSERT_EQ(Zek_Load_Event_Script_Text(("press " + at + "release " + at).c_str()), 1);
    ZekMessage message;
    InitZekMessage(&message);
    ASSERT_EQ(GetZekMessage(ZEK_MSG_LEFT_DOWN, &message), ZEK_MSG_LEFT_DOWN);
    ASSERT_EQ(M_LEFT, 1);
    EXPECT_EQ(Run_Tile_Board(&board), x == 900 ? TILE_CMD_SAVE : TILE_CMD_END) << x;
    EXPECT_EQ(M_LEFT, 0);
  }
}

TEST_F(TileBoardTest, DisabledTileNeitherHighlightsNorReturnsItsCommand) {
  tiles[5].state = 0; // "sichern"
  Draw_Tile_Board(&board);
  EXPECT_EQ(Run(900, 20, "wait 200\nclick 900 20\nmove 1020 20\n"), 0);
  Expect_Tile_Picture(tiles[5], 87, 127);
}

TEST_F(TileBoardTest, RestingShowsTheHintBelowTheMouseAndLeavingRemovesIt) {
  Temp_Dir dir;
  const std::string png = dir.file("hint.png");
  const std::string before = Frame_Region(880, 30, 960, 70);
  EXPECT_EQ(Run(900, 20, "wait 200\npng " + png + "\nmove 1020 20\n"), 0);
  // The box starts at the mouse x and 20 px below it: black frame, white inside.
  EXPECT_EQ(Png_Region(png, 900, 40, 900, 40), "0,");
  EXPECT_EQ(Png_Region(png, 902, 42, 902, 42), "16777215,");
  EXPECT_EQ(Png_Region(png, 899, 41, 899, 41), std::to_string(WINDOW_RGB) + ",");
  EXPECT_EQ(Frame_Region(880, 30, 960, 70), before);
}

TEST_F(TileBoardTest, HintNearTheRightEdgeEndsFivePixelsInside) {
  Temp_Dir dir;
  const std::string png = dir.file("hint.png");
  EXPECT_EQ(Run(1012, 20, "wait 200\npng " + png + "\nmove 1020 20\n"), 0);
  const std::string window = std::to_string(WINDOW_RGB) + ",";
  // The right frame column is the screen's sixth column from the right.
  EXPECT_EQ(Png_Region(png, NPIXEL_X - 6, 41, NPIXEL_X - 6, 45), "0,0,0,0,0,");
  EXPECT_EQ(Png_Region(png, NPIXEL_X - 5, 41, NPIXEL_X - 1, 41),
            window + window + window + window + window);
  EXPECT_EQ(Png_Region(png, NPIXEL_X - 8, 42, NPIXEL_X - 8, 42), "16777215,");
}

TEST_F(TileBoardTest, HintOfTwoLinesNearTheBottomEndsFivePixelsInside) {
  board.y = NPIXEL_Y - 45;
  board.bottom = NPIXEL_Y - 6;
  tiles[5].hint = "sichern\nund weiter";
  Temp_Dir dir;
  const std::string png = dir.file("hint.png");
  const int y = NPIXEL_Y - 25;
  EXPECT_EQ(Run(900, y, "wait 200\npng " + png + "\nmove 1020 " + std::to_string(y) + "\n"), 0);
  // Two lines of 15 px and 5 px more: the box spans 35 rows, the last one
  // 5 px above the screen's bottom edge.
  const int bottom = NPIXEL_Y - 6, top = bottom - 34;
  const std::string window = std::to_string(WINDOW_RGB) + ",";
  EXPECT_EQ(Png_Region(png, 905, bottom, 905, bottom), "0,");
  EXPECT_EQ(Png_Region(png, 905, bottom + 1, 905, bottom + 1), window);
  EXPECT_EQ(Png_Region(png, 905, top, 905, top), "0,");
  EXPECT_EQ(Png_Region(png, 900, top + 10, 900, top + 10), "0,"); // left frame at the mouse x
  EXPECT_EQ(Png_Region(png, 899, top + 10, 899, top + 10), window);
}

// "sichern" carries a nested board of two tiles right below it.
class NestedTileBoardTest : public TileBoardTest {
protected:
  void SetUp() override {
    TileBoardTest::SetUp();
    sub_tiles[0] = tiles[3]; // print picture
    sub_tiles[1] = tiles[4]; // plot picture
    sub_tiles[0].x = 0;
    sub_tiles[1].x = 44;
    sub_tiles[0].y = sub_tiles[1].y = 2;
    sub_tiles[0].command = 51;
    sub_tiles[1].command = 52;
    sub = {2, 893, 55, 893 + 86, 55 + 40, "Buttons.bmp", sub_tiles, 0};
    tiles[5].nested = &sub;
    before = Frame_Region(660, 0, 1023, 120);
  }
  Tile_Board sub{};
  Tile_Record sub_tiles[2]{};
  std::string before;
};

TEST_F(NestedTileBoardTest, PanelOpensBelowTheTileAndItsTileReturnsItsCommand) {
  Temp_Dir dir;
  const std::string png = dir.file("panel.png");
  ZekSetTimer(4);
  // Down from the tile into the panel, onto its second tile, click.
  EXPECT_EQ(
      Run(900, 20,
          "move 900 40\nmove 905 50\nmove 905 60\nmove 945 70\npng " + png + "\nclick 945 70\n"),
      52);
  EXPECT_EQ(ZekSetTimer(0), 4);
  // While open: the panel in the window colour with its tiles drawn normal.
  EXPECT_EQ(Png_Region(png, 890, 60, 890, 60), std::to_string(WINDOW_RGB) + ",");
  EXPECT_EQ(Png_Region(png, 887, 60, 887, 60), "16777215,");                    // lit edge
  EXPECT_EQ(Png_Region(png, 886, 53, 886, 53), std::to_string(0x9E9E9E) + ","); // grey edge
  // Afterwards the screen under the panel is back.
  EXPECT_EQ(Frame_Region(660, 0, 1023, 120), before);
}

TEST_F(NestedTileBoardTest, PanelClosesWhenTheMouseMovesUpOrAside) {
  // Once closed, a click where the panel was no longer reaches its tiles.
  const char *scripts[] = {
      "move 900 50\nmove 900 48\nclick 905 60\n", // upward after leaving the tile
      "move 900 50\nmove 870 52\nclick 905 60\n", // 23 px left of the panel
  };
  for (const char *script : scripts) {
    EXPECT_EQ(Run(900, 20, script), 0) << script;
    EXPECT_EQ(Frame_Region(660, 0, 1023, 120), before) << script;
  }
}

TEST(TileBoardTimeout, ExpiresOnlyOnceTheDeadlineHasCome) {
  Start_Board_Timeout(30);
  EXPECT_EQ(Board_Timeout_Expired(), 0);
  Start_Board_Timeout(0);
  EXPECT_EQ(Board_Timeout_Expired(), 1);
}

} // namespace
