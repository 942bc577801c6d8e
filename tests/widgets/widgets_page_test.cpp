// A page with one item of every kind, drawn and edited headless by clicks
// and keys, as an input page of the program is.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/orvantwin/modal_test_util.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

// Writes a 24-bit bitmap whose pixel (x, y) has the colour 0xRRGGBB of
// colour (x, y).
void Write_Bmp(const std::string &path, int w, int h, long (*colour)(int x, int y)) {
  const int row = (w * 3 + 3) / 4 * 4;
  std::vector<unsigned char> bytes(54 + size_t(row) * h, 0);
  auto put32 = [&](int at, unsigned v) {
    for (int k = 0; k < 4; k++) bytes[at + k] = (v >> (8 * k)) & 255;
  };
  bytes[0] = 'B';
  bytes[1] = 'M';
  put32(2, unsigned(bytes.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, unsigned(w));
  put32(22, unsigned(h));
  bytes[26] = 1;
  bytes[28] = 24;
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      long c = colour(x, y);
      unsigned char *p = &bytes[54 + size_t(h - 1 - y) * row + x * 3];
      p[0] = c & 255;
      p[1] = (c >> 8) & 255;
      p[2] = (c >> 16) & 255;
    }
  FILE *f = std::fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// Picture buttons: four 24 x 24 pictures in a row (disabled, normal, hover, pressed).
long Button_Colour(int x, int) {
  const long colours[4] = {0x000000, 0x2060C0, 0x20C060, 0xC02020};
  return colours[x / 24];
}
// Picture choices: three 32 x 16 pictures stacked.
long Choice_Colour(int, int y) {
  const long colours[3] = {0xE0A000, 0x00A0E0, 0xA000E0};
  return colours[y / 16];
}
long Photo_Colour(int x, int y) {
  return ((x / 4 + y / 4) % 2) ? 0x808080 : 0xFFFFFF;
}

void Dot_Drawer(int x1, int y1, int x2, int y2, void *) {
  pxFgc(Nearest_RGB_Color(200, 0, 0));
  pxRect(x1, y1, x2, y2);
}

const unsigned char Star_Rows[8] = {0x18, 0x18, 0xFF, 0x7E, 0x3C, 0x66, 0x42, 0x00};
const Tree_View_Image Star = {8, 8, Star_Rows};

// The caller's data of the page.
struct Page_Data {
  int check = 0;
  int radio = 0;
  double thickness = 12;
  struct {
    char text[8]; // "IPE 300" and its terminator
    char filler[8];
  } profile;
  int grade = 0;
  int shape = 0;
  int target = 0;
  int button = 0;
  char note[64] = "Anmerkung";
};

Page_Data Data;
std::vector<double> Thickness_Calls;
std::vector<int> Grade_Calls;

// Plate thickness between 5 and 40 mm.
void Clamp_Thickness(int, double *value) {
  Thickness_Calls.push_back(*value);
  if (*value < 5) *value = 5;
  if (*value > 40) *value = 40;
}
void Note_Grade(int value, double *) {
  Grade_Calls.push_back(value);
}

const Scrollable_View_Choice_Entry Grades[3] = {{0, "S235"}, {0, "S275"}, {0, "S355"}};

// The view area's window is (20, 40)-(683, 560) on screen; content point
// (x, y) is shown at screen (x + 20, y + 40).
class Widgets_Page_Test : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Reset_Scrollable_View_Area_Settings();
    Data = Page_Data();
    std::memcpy(Data.profile.text, "IPE 300", 8);
    std::memset(Data.profile.filler, 0x5A, sizeof Data.profile.filler);
    Thickness_Calls.clear();
    Grade_Calls.clear();
    Write_Bmp(dir_.file("button.bmp"), 96, 24, Button_Colour);
    Write_Bmp(dir_.file("choice.bmp"), 32, 48, Choice_Colour);
    Write_Bmp(dir_.file("photo.bmp"), 32, 32, Photo_Colour);
    Init_Prop_Sheets();
    Set_NoFrameFlag_to_Next_PropSheet();
    ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 50, ZEK_SHEET_MODAL), 0);
    area_ = Create_Scrollable_View_Area(20, 40, 700, 560, 0, 1);
    ASSERT_GE(area_, 0);
    Build();
    ASSERT_EQ(Activate_Prop_Sheet(), 1);
  }
  void TearDown() override {
    Remove_Scrollable_View_Area(area_);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  void Build() {
    const int a = area_;
    Add_Text_to_Scrollable_View_Area(a, 10, 20, "Stirnplattenstoß",
                                     ZEK_FONT_NORMAL | ZEK_STYLE_BOLD, 0, 0);
    Add_Line_to_Scrollable_View_Area(a, 10, 28, 400, 28, 0);
    Add_Box_to_Scrollable_View_Area(a, 420, 10, 470, 40, Nearest_RGB_Color(255, 220, 120));
    Add_Picture_to_Scrollable_View_Area(a, dir_.file("photo.bmp").c_str(), 480, 10, 511, 41, -1);
    Add_Draw_Function_to_Scrollable_View_Area(a, 520, 10, 540, 30, nullptr, Dot_Drawer);
    Add_Tree_Image_to_Scrollable_View_Area(a, &Star, 550, 10, 570, 30, 0);
    Add_Check_Box_to_Scrollable_View_Area(a, 30, 60, "Steifen", ZEK_FONT_NORMAL, 0, &Data.check,
                                          nullptr);
    Add_Radio_Button_to_Scrollable_View_Area(a, 30, 85, "Schrauben", ZEK_FONT_NORMAL, 0, 0,
                                             &Data.radio, nullptr);
    Add_Radio_Button_to_Scrollable_View_Area(a, 150, 85, "Schweißen", ZEK_FONT_NORMAL, 0, 1,
                                             &Data.radio, nullptr);
    Add_Text_to_Scrollable_View_Area(a, 130, 120, "Dicke t [mm]", ZEK_FONT_NORMAL, 0, 0);
    Add_Float_Field_to_Scrollable_View_Area(a, 30, 120, &Data.thickness, "%6.2f", ZEK_FONT_NORMAL,
                                            0, nullptr);
    Set_Item_Change_Function(a, Clamp_Thickness);
    Add_Text_Field_to_Scrollable_View_Area(a, 30, 150, Data.profile.text, ZEK_FONT_NORMAL, 0,
                                           nullptr);
    Add_Choice_Field_to_Scrollable_View_Area(a, 30, 180, Grades, ZEK_FONT_NORMAL, 8, 3, &Data.grade,
                                             nullptr);
    Set_Item_Change_Function(a, Note_Grade);
    Add_Picture_Choice_to_Scrollable_View_Area(a, 30, 200, dir_.file("choice.bmp").c_str(), 32, 16,
                                               3, 0, &Data.shape, nullptr);
    Add_Click_Area_to_Scrollable_View_Area(a, 300, 60, 380, 100, 3, &Data.target);
    Set_Click_Area_Hint(a, "Anschluss wählen", ZEK_FONT_NORMAL, 0, 0);
    Add_Picture_Button_to_Scrollable_View_Area(a, 300, 120, 24, 24, dir_.file("button.bmp").c_str(),
                                               0, -1, ZEK_CURSOR_HAND, "Knopf", 9, &Data.button,
                                               nullptr);
    Add_Text_Box_to_Scrollable_View_Area(a, 300, 180, 500, 260, Data.note, 63, 0, WHITE_CI, 1,
                                         nullptr);
    Finish_Scrollable_View_Area(a);
  }
  // Runs one event of the area from a script that starts with a press.
  int Event(const std::string &script) {
    Zek_Load_Event_Script_Text(script.c_str());
    ZekMessage m;
    InitZekMessage(&m);
    GetZekMessage(ZEK_MSG_LEFT_DOWN | ZEK_MSG_MOUSE_MOVE, &m);
    return Handle_Scrollable_View_Area_Event(area_);
  }
  // A click at content point (x, y), then a pause before what follows.
  static std::string Click(int x, int y) {
    const std::string at = std::to_string(x + 20) + " " + std::to_string(y + 40);
    return "press " + at + "\nrelease " + at + "\nwait 20\n";
  }
  static std::string Shown(int area, int kind_index) {
    int k = 0;
    for (Scrollable_View_Item *it = Get_Scrollable_View_Area(area)->first_item; it; it = it->next)
      if ((it->kind == SVI_FLOAT_FIELD || it->kind == SVI_TEXT_FIELD) && k++ == kind_index) {
        char out[64];
        Format_Scrollable_View_Field_Text(it, out, sizeof out);
        return out;
      }
    return "";
  }
  Temp_Dir dir_;
  int area_ = -1;
};

TEST_F(Widgets_Page_Test, PageIsDrawnWithEveryItem) {
  const std::string png = dir_.file("page.png");
  ASSERT_EQ(Zek_Frame_Write_PNG(png.c_str()), 1);
  EXPECT_EQ(Zek_Frame_Pixel(20 + 445, 40 + 25), 0xFFDC78);  // box
  EXPECT_EQ(Zek_Frame_Pixel(20 + 530, 40 + 20), 0xC80000);  // draw function
  EXPECT_EQ(Zek_Frame_Pixel(20 + 312, 40 + 132), 0x2060C0); // button's normal picture
  EXPECT_EQ(Zek_Frame_Pixel(20 + 480, 40 + 10), 0xFFFFFF);  // picture's first check
  EXPECT_EQ(Zek_Frame_Pixel(20 + 484, 40 + 10), 0x808080);
}

TEST_F(Widgets_Page_Test, ClicksAndKeysEditTheCallersData) {
  EXPECT_EQ(Event(Click(20, 56)), 1);
  EXPECT_EQ(Data.check, 1);
  EXPECT_EQ(Event(Click(160, 82)), 1);
  EXPECT_EQ(Data.radio, 1);

  // Number field: typed 99, clamped to 40 and shown reformatted; Tab moves
  // on to the text field, whose typing stops at its length; the choice and
  // picture choice popups follow, and the chain ends after the last field.
  EXPECT_EQ(Event(Click(40, 116) + "text \"99\"\nkey Tab\ntext \"HEB 200 lang\"\nkey Enter\n"
                                   "key Down\nkey Down\nkey Enter\nkey Down\nkey Enter\n"),
            1);
  EXPECT_DOUBLE_EQ(Data.thickness, 40);
  EXPECT_EQ(Shown(area_, 0), " 40.00");
  EXPECT_EQ(Thickness_Calls, (std::vector<double>{99}));
  EXPECT_STREQ(Data.profile.text, "HEB 200");
  EXPECT_EQ(std::string(Data.profile.filler, 8), std::string(8, 0x5A));
  EXPECT_EQ(Data.grade, 2);
  EXPECT_EQ(Grade_Calls, (std::vector<int>{2}));
  EXPECT_EQ(Data.shape, 1);

  // Not a number: the old value stays; Esc in the text field ends the chain.
  EXPECT_EQ(Event(Click(40, 116) + "text \"abc\"\nkey Enter\ntext \"XYZ\"\nkey Esc\n"), 1);
  EXPECT_DOUBLE_EQ(Data.thickness, 40);
  EXPECT_STREQ(Data.profile.text, "HEB 200");
  EXPECT_EQ(Data.grade, 2);

  // Up in a text field keeps what was typed and ends the chain there.
  EXPECT_EQ(Event(Click(40, 146) + "text \"HEA\"\nkey Up\n"), 1);
  EXPECT_STREQ(Data.profile.text, "HEA");
  EXPECT_EQ(Data.grade, 2);
  EXPECT_EQ(std::string(Data.profile.filler, 8), std::string(8, 0x5A));

  // Choice popup: a click on an entry takes it; Esc in the picture choice
  // that follows leaves its picture.
  EXPECT_EQ(Event(Click(40, 176) + "move 60 236\nclick 60 236\nwait 20\nkey Esc\n"), 1);
  EXPECT_EQ(Data.grade, 0);
  EXPECT_EQ(Data.shape, 1);

  EXPECT_EQ(Event(Click(340, 80)), 1);
  EXPECT_EQ(Data.target, 3);
  EXPECT_EQ(Event(Click(310, 130)), 1);
  EXPECT_EQ(Data.button, 9);
  // The button shows its normal picture again.
  EXPECT_EQ(Zek_Frame_Pixel(20 + 312, 40 + 132), 0x2060C0);
}

TEST_F(Widgets_Page_Test, HoverShowsHintAndButtonPicture) {
  const std::string png = dir_.file("hover.png");
  const std::string before = Frame_Region(300, 170, 420, 230);
  EXPECT_EQ(Event("move 330 170\npng " + png + "\nmove 900 700\n"), 0);
  // While the pointer rested on the button: its hover picture and the hint
  // box (white with a black frame) 20 px below the pointer.
  EXPECT_EQ(Png_Region(png, 332, 172, 332, 172), std::to_string(0x20C060) + ",");
  EXPECT_EQ(Png_Region(png, 330, 190, 330, 190), "0,");
  EXPECT_EQ(Png_Region(png, 333, 193, 333, 193), std::to_string(0xFFFFFF) + ",");
  // Afterwards the normal picture and the screen under the hint are back.
  EXPECT_EQ(Zek_Frame_Pixel(332, 172), 0x2060C0);
  EXPECT_EQ(Frame_Region(300, 170, 420, 230), before);
}

} // namespace
