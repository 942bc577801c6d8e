// Modal dialogs played headless on the 1024 x 768 screen: sheet sizes,
// registers, the refusing checks, the moved dialog, the kept scroll position
// and the refused sixth level.
#include "widgets/dialogs.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/orvantwin/modal_test_util.h"
#include "tests/widgets/sheet_area_test_util.h"
#include "widgets/labels.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"

namespace {

// What the builders and callbacks saw.
struct Seen {
  int builds[3];
  int view_x1, view_y1, view_x2, view_y2;
  int frame_x1, frame_y1, frame_x2, frame_y2;
  int origin_x, origin_y;
  int checks;
  double shown_length;
  double length_at_check;
  int levels_at_refusal;
  int refused_result;
};
Seen S;
double Length = 0.25; // metres, edited in millimetres

void Record_Frame(int) {
  Get_Dialog_Frame(&S.frame_x1, &S.frame_y1, &S.frame_x2, &S.frame_y2);
  Get_Dialog_Origin(&S.origin_x, &S.origin_y);
}

void Build_Page(int area, int page) {
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  S.view_x1 = a->x1;
  S.view_y1 = a->y1;
  S.view_x2 = a->x2;
  S.view_y2 = a->y2;
  S.builds[page]++;
  Add_Text_Label(10, 20, page == 0 ? "Erste Seite" : "Zweite Seite", 1);
}
void Build_First(int area, int) {
  Build_Page(area, 0);
}
void Build_Second(int area, int) {
  Build_Page(area, 1);
}

// A length in metres shown in millimetres through a scaled binding.
void Build_Length(int area, int) {
  Bind_Scaled_Value(&Length, 1000.0);
  S.shown_length = Length;
  S.builds[0]++;
  Add_Text_Label(10, 20, "Länge [mm]", 1);
  Add_Float_Field_to_Scrollable_View_Area(area, 100, 20, &Length, "%8.1f", 4096, 0, nullptr);
}
int Refuse_Once(int) {
  S.length_at_check = Length;
  return S.checks++ == 0;
}
int Refuse_Once_Plain(void) {
  return S.checks++ == 0;
}

class Dialogs : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
    S = Seen();
    Init_Dialog_Descriptor(&d_);
    Init_Dialog_Pages(2, pages_);
    pages_[0].builder = Build_First;
    pages_[1].builder = Build_Second;
    std::snprintf(pages_[0].tab_label, sizeof pages_[0].tab_label, "Geometrie");
    std::snprintf(pages_[1].tab_label, sizeof pages_[1].tab_label, "Material");
    std::snprintf(d_.title, sizeof d_.title, "Anschluss");
    d_.pass_callback = Record_Frame;
  }
  void TearDown() override {
    EXPECT_EQ(Get_Dialog_Level_Count(), 0);
    EXPECT_EQ(Get_Dialog_Context_Count(), 0);
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  Dialog_Descriptor d_;
  Dialog_Page pages_[2];
};

// Kind 0, 200 x 150: 200 + 8 + 8 wide; 150 + title 33 + 8 + 8 + button row
// 27 high, centred on (512, 384); the page area below title and margin.
TEST_F(Dialogs, PageDialogSizeAndButtons) {
  const int x1 = 512 - 108, y1 = 384 - 113, x2 = x1 + 215, y2 = y1 + 225;
  // OK sits inside the right margin, at the bottom less 29.
  Zek_Load_Event_Script_Text(Script_Click(x2 - 8 - 32 + 16, y2 - 29 + 10).c_str());
  EXPECT_EQ(Run_Page_Dialog(&d_, &pages_[0]), 1);
  EXPECT_EQ(S.frame_x2 - S.frame_x1 + 1, 216);
  EXPECT_EQ(S.frame_y2 - S.frame_y1 + 1, 226);
  EXPECT_EQ(S.frame_x1, x1);
  EXPECT_EQ(S.frame_y1, y1);
  EXPECT_EQ(S.view_x1, x1 + 8);
  EXPECT_EQ(S.view_y1, y1 + 33 + 8);
  EXPECT_EQ(S.view_x2 - S.view_x1, 200);
  EXPECT_EQ(S.view_y2 - S.view_y1, 150);
  EXPECT_EQ(d_.result_page, 0);
  // Cancel at the left edge + left margin - 3.
  Zek_Load_Event_Script_Text(Script_Click(x1 + 5 + 16, y2 - 29 + 10).c_str());
  EXPECT_EQ(Run_Page_Dialog(&d_, &pages_[0]), 0);
}

// Two pages: 20 wider and 10 + 30 + 10 higher; the tab bar from the top of
// the page region, two tabs of 220 / 2 - 1 pixels.
TEST_F(Dialogs, RegisterDialogPicksSecondTabAndConfirms) {
  const int x1 = 512 - 118, y1 = 384 - 138, x2 = x1 + 235, y2 = y1 + 275;
  const Temp_Dir tmp;
  const std::string png = tmp.file("dialogs_two_pages.png");
  Zek_Load_Event_Script_Text((Script_Click(x1 + 8 + 110 + 50, y1 + 33 + 8 + 15) + "png " + png +
                              "\n" + Script_Click(x2 - 40 + 16, y2 - 29 + 10))
                                 .c_str());
  EXPECT_EQ(Run_Register_Dialog(&d_, 2, pages_), 1);
  EXPECT_EQ(S.frame_x2 - S.frame_x1 + 1, 236);
  EXPECT_EQ(S.frame_y2 - S.frame_y1 + 1, 276);
  EXPECT_EQ(S.frame_x1, x1);
  EXPECT_EQ(S.frame_y1, y1);
  // The second page's area: inside the register margin, below the bar.
  EXPECT_EQ(S.view_x1, x1 + 8 + 10);
  EXPECT_EQ(S.view_y1, y1 + 33 + 8 + 30 + 10);
  EXPECT_GE(S.builds[0], 1);
  EXPECT_GE(S.builds[1], 1);
  EXPECT_EQ(d_.result_page, 1);
  // The next opening starts on the page shown last.
  S = Seen();
  d_.preset_event = DIALOG_EVENT_CANCEL;
  EXPECT_EQ(Run_Register_Dialog(&d_, 2, pages_), 0);
  EXPECT_EQ(S.builds[0], 0);
  EXPECT_EQ(S.builds[1], 1);
}

// One page in a register dialog: no tab bar, the sheet of a page dialog.
TEST_F(Dialogs, RegisterDialogWithOnePageHasNoBar) {
  d_.preset_event = DIALOG_EVENT_CONFIRM;
  EXPECT_EQ(Run_Register_Dialog(&d_, 1, pages_), 1);
  EXPECT_EQ(S.frame_x2 - S.frame_x1 + 1, 216);
  EXPECT_EQ(S.frame_y2 - S.frame_y1 + 1, 226);
  EXPECT_EQ(S.view_y1, S.frame_y1 + 33 + 8);
  EXPECT_EQ(Run_Register_Dialog(&d_, 0, pages_), 0);
}

// The refused confirm divides the length back for the check and shows it in
// millimetres again at the next pass; the second confirm ends it in metres.
TEST_F(Dialogs, RefusingLeaveCheckKeepsPageWithScaledValues) {
  Length = 0.25;
  pages_[0].builder = Build_Length;
  pages_[0].leave_check = Refuse_Once;
  const int x2 = 512 - 108 + 215, y2 = 384 - 113 + 225;
  const std::string ok = Script_Click(x2 - 40 + 16, y2 - 29 + 10);
  Zek_Load_Event_Script_Text((ok + ok).c_str());
  EXPECT_EQ(Run_Page_Dialog(&d_, &pages_[0]), 1);
  EXPECT_EQ(S.checks, 2);
  EXPECT_DOUBLE_EQ(S.length_at_check, 0.25);
  EXPECT_GE(S.builds[0], 2);
  EXPECT_DOUBLE_EQ(S.shown_length, 250.0);
  EXPECT_DOUBLE_EQ(Length, 0.25);
  EXPECT_EQ(Count_Scaled_Bindings(-1), 0);
  EXPECT_EQ(Get_Binding_Level(), 0);
}

// A cancel check that answers non-zero keeps the dialog: the OK after it
// still confirms.
TEST_F(Dialogs, RefusingCancelCheckKeepsDialogOpen) {
  d_.cancel_check = Refuse_Once_Plain;
  const int x1 = 512 - 108, x2 = x1 + 215, y2 = 384 - 113 + 225;
  Zek_Load_Event_Script_Text(
      (Script_Click(x1 + 5 + 16, y2 - 29 + 10) + Script_Click(x2 - 40 + 16, y2 - 29 + 10)).c_str());
  EXPECT_EQ(Run_Page_Dialog(&d_, &pages_[0]), 1);
  EXPECT_EQ(S.checks, 1);
}

// Dragged 50 right and 30 down by its title bar: the next dialog opens
// there; dragged back, the one after opens centred again.
TEST_F(Dialogs, MovedDialogOpensSuccessorAtMovedPlace) {
  const int x1 = 512 - 108, y1 = 384 - 113, x2 = x1 + 215, y2 = y1 + 225;
  Zek_Load_Event_Script_Text(("drag " + std::to_string(x1 + 60) + " " + std::to_string(y1 + 10) +
                              " " + std::to_string(x1 + 110) + " " + std::to_string(y1 + 40) +
                              "\nwait 20\n" + Script_Click(x2 + 50 - 40 + 16, y2 + 30 - 29 + 10))
                                 .c_str());
  EXPECT_EQ(Run_Page_Dialog(&d_, &pages_[0]), 1);
  Zek_Load_Event_Script_Text(("drag " + std::to_string(x1 + 110) + " " + std::to_string(y1 + 40) +
                              " " + std::to_string(x1 + 60) + " " + std::to_string(y1 + 10) +
                              "\nwait 20\n" + Script_Click(x2 - 40 + 16, y2 - 29 + 10))
                                 .c_str());
  EXPECT_EQ(Run_Page_Dialog(&d_, &pages_[0]), 1);
  EXPECT_EQ(S.frame_x1, x1 + 50);
  EXPECT_EQ(S.frame_y1, y1 + 30);
  d_.preset_event = DIALOG_EVENT_CANCEL;
  EXPECT_EQ(Run_Page_Dialog(&d_, &pages_[0]), 0);
  EXPECT_EQ(S.frame_x1, x1);
  EXPECT_EQ(S.frame_y1, y1);
}

// A scrolled page keeps its pixels; at the next opening they go back as a
// fraction of the range (1000 - 150), not as a fraction above 1.
void Build_Tall(int area, int) {
  Add_Line_to_Scrollable_View_Area(area, 10, 10, 10, 1000, 0);
  S.builds[0]++;
}
TEST_F(Dialogs, KeptScrollPositionComesBackInPixels) {
  pages_[0].builder = Build_Tall;
  pages_[0].vslider = 1;
  pages_[0].kept_scroll_y = 300;
  d_.preset_event = DIALOG_EVENT_CONFIRM;
  EXPECT_EQ(Run_Page_Dialog(&d_, &pages_[0]), 1);
  EXPECT_EQ(pages_[0].kept_scroll_y, 300);
  EXPECT_EQ(pages_[0].kept_scroll_x, 0);
}

// The compact variant, 200 x 150 on two pages: 200 + 4 x 10 wide, the bar
// from 40 below the top; cancel and OK end it with their own codes. A greyed
// tab cannot be chosen, and a greyed first page shows the second.
TEST_F(Dialogs, SimpleRegisterDialogSkipsGreyedPages) {
  const int x1 = 512 - 120, y1 = 384 - 137, x2 = x1 + 239, y2 = y1 + 274;
  const std::string tab2 = Script_Click(x1 + 10 + 110 + 50, y1 + 40 + 15);
  const std::string ok = Script_Click(x2 - 10 - 32 + 16, y2 - 29 + 10);
  pages_[1].kind = DIALOG_PAGE_GREYED;
  Zek_Load_Event_Script_Text((tab2 + ok).c_str());
  EXPECT_EQ(Run_Simple_Register_Dialog(150, 200, "Kompakt", 2, pages_, nullptr, nullptr), 1);
  EXPECT_EQ(S.frame_x1, 0); // no pass callback without a descriptor
  EXPECT_GE(S.builds[0], 1);
  EXPECT_EQ(S.builds[1], 0);
  EXPECT_EQ(S.view_x1, x1 + 20);
  EXPECT_EQ(S.view_y1, y1 + 40 + 30 + 10);
  EXPECT_EQ(S.view_x2 - S.view_x1, 200);

  S = Seen();
  pages_[0].kind = DIALOG_PAGE_GREYED;
  pages_[1].kind = DIALOG_PAGE_SHOWN;
  Zek_Load_Event_Script_Text(Script_Click(x1 + 10 - 3 + 16, y2 - 29 + 10).c_str());
  EXPECT_EQ(Run_Simple_Register_Dialog(150, 200, "Kompakt", 2, pages_, nullptr, nullptr), 0);
  EXPECT_EQ(S.builds[0], 0);
  EXPECT_GE(S.builds[1], 1);
}

// Each level opens the next from its pass callback until the sixth is
// refused without a sheet; every level then ends by its preset cancel.
Dialog_Descriptor Nested[6];
Dialog_Page Nested_Pages[6];
void Open_Next_Level(int) {
  const int level = Get_Dialog_Level_Count();
  if (level < 1 || level > 5 || Nested[level].title[0] == 'x') return;
  Nested[level].title[0] = 'x';
  const int result = Run_Page_Dialog(&Nested[level], &Nested_Pages[level]);
  if (level == 5) {
    S.refused_result = result;
    S.levels_at_refusal = Get_Dialog_Level_Count();
  }
}
TEST_F(Dialogs, SixthLevelIsRefused) {
  for (int i = 0; i < 6; ++i) {
    Init_Dialog_Descriptor(&Nested[i]);
    Init_Dialog_Pages(1, &Nested_Pages[i]);
    Nested_Pages[i].builder = Build_First;
    Nested[i].page_width = 300 - 20 * i;
    Nested[i].pass_callback = Open_Next_Level;
    Nested[i].preset_event = DIALOG_EVENT_CANCEL;
  }
  S.refused_result = -1;
  EXPECT_EQ(Run_Page_Dialog(&Nested[0], &Nested_Pages[0]), 0);
  EXPECT_EQ(S.refused_result, 0);
  EXPECT_EQ(S.levels_at_refusal, 5);
  // The refused level took no bindings level and stays unconfirmed.
  EXPECT_EQ(Nested[5].preset_event, DIALOG_EVENT_CANCEL);
  EXPECT_EQ(Get_Binding_Level(), 0);
}

} // namespace
