// Input fields built into a view area: their items, the limit messages,
// the padding of text fields, and typing into bound number fields.
#include "widgets/input_fields.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/orvantwin/modal_test_util.h"
#include "tests/widgets/sheet_area_test_util.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/message_slots.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"
#include "widgets/widget_builder.h"
#include "widgets/world_draw.h"

namespace {

// A full-screen sheet with one view area whose window is (100, 100)-(600, 500).
class InputFields : public Modal_Test {
protected:
  // Text colour 7 is the base of the later colour checks: active fields are expected in 7,
  // read-only number fields in Lighten_Colour(7, 40). A failed ASSERT_GE ends SetUp early; gtest
  // then skips the test body but still runs TearDown.
  void SetUp() override {
    Modal_Test::SetUp();
    area_ = Open_Sheet_With_Area(100, 100, 600, 500);
    ASSERT_GE(area_, 0);
    Clear_Dialog_Contexts();
    Select_Widget_View_Area(area_);
    Set_Widget_Text_Color(7);
  }
  // Each open level is discarded before it is ended, because End_Binding_Level writes typed values
  // back through the bound pointers. By now the locals of the test body are gone, such as density
  // in DensityFieldsClampEachEdit, which leaves level 1 open. Level 0 is discarded last, for the
  // tests that add fields without opening a level.
  void TearDown() override {
    while (Get_Binding_Level() > 0) {
      Discard_Binding_Level(Get_Binding_Level());
      End_Binding_Level();
    }
    Discard_Binding_Level(0);
    Select_Widget_View_Area(-1);
    // Takes back the fallback that the limits test switches on, so that it does not carry over
    // into the next test.
    Set_Message_Text_Fallback(0);
    Close_Sheet_With_Area(area_);
    Modal_Test::TearDown();
  }
  // Returns the formatted text, so a comparison covers padding and decimals too: 1.5 under "%8.1f"
  // comes back as five blanks followed by 1.5.
  std::string Shown(const Scrollable_View_Item *item) {
    char out[300];
    Format_Scrollable_View_Field_Text(item, out, sizeof out);
    return out;
  }
  int area_ = -1;
  // The states are handed over by address and items can keep that address, so they live in the
  // fixture, which outlasts the area closed in TearDown. 1 is active, 0 inactive, -1 read-only.
  int on_ = 1, off_ = 0, read_only_ = -1;
};

// The returned width is 8 per character plus 15: 8 characters give 79, 4 give 47 and 6 give 63.
TEST_F(InputFields, NumberFieldsByState) {
  double a = 1.5, b = 2, c = 3;
  EXPECT_EQ(Add_Float_Field(10, 30, &a, 8, 1, &on_), 79);
  const Widget_Builder_State *st = Get_Widget_Builder_State();
  // The builder state holds the extent of the field added last: 10 to 10 + 79 = 89 across, and
  // from 13 above the given 30 to 5 below it, 17 to 35.
  EXPECT_EQ(st->last_x1, 10);
  EXPECT_EQ(st->last_x2, 89);
  EXPECT_EQ(st->last_y1, 17);
  EXPECT_EQ(st->last_y2, 35);
  EXPECT_EQ(Add_Float_Field(10, 60, &b, 4, 2, &off_), 47);
  EXPECT_EQ(Add_Float_Field(10, 90, &c, 6, 0, &read_only_), 63);
  EXPECT_EQ(st->last_state, -1);
  EXPECT_EQ(Add_Float_Field(10, 120, &c, 0, 0, &on_), 0); // no width, no field
  const auto fields = View_Area_Items(area_, SVI_FLOAT_FIELD);
  ASSERT_EQ(fields.size(), 3u);
  EXPECT_EQ(fields[0]->x1, 17);
  EXPECT_STREQ(fields[0]->text, "%8.1f");
  EXPECT_EQ(Shown(fields[0]), "     1.5");
  EXPECT_EQ(fields[0]->colour, 7);
  EXPECT_EQ(*fields[0]->enabled, 1);
  EXPECT_STREQ(fields[1]->text, "%4.2f");
  EXPECT_EQ(fields[1]->colour, Nearest_RGB_Color(198, 195, 198));
  EXPECT_EQ(*fields[1]->enabled, 0);
  EXPECT_STREQ(fields[2]->text, "%6.0f");
  EXPECT_EQ(fields[2]->colour, Lighten_Colour(7, 40));
  // The state passed in is -1, yet the item's flag must read 0, just as for the inactive field.
  // The two differ in their colour and in the grey box behind the read-only one.
  EXPECT_EQ(*fields[2]->enabled, 0);
  // Only the read-only field has its box, over the whole width, and the
  // fill colour stays the read-only one.
  const auto boxes = View_Area_Items(area_, SVI_BOX);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->colour, Nearest_RGB_Color(220, 220, 220));
  EXPECT_EQ(std::min(boxes[0]->x1, boxes[0]->x2), 10);
  // The box includes its last pixel, so it ends at 10 + 63 - 1 = 72, while last_x2 above is start
  // plus width. Minimum and maximum are taken so that the check does not depend on the order of
  // the corners.
  EXPECT_EQ(std::max(boxes[0]->x1, boxes[0]->x2), 72);
  EXPECT_EQ(std::min(boxes[0]->y1, boxes[0]->y2), 77);
  EXPECT_EQ(std::max(boxes[0]->y1, boxes[0]->y2), 95);
  EXPECT_EQ(Get_Widget_Fill_Color(), Nearest_RGB_Color(220, 220, 220));
  // Without a view area nothing is added.
  Select_Widget_View_Area(-1);
  EXPECT_EQ(Add_Float_Field(10, 30, &a, 8, 1, &on_), 0);
  EXPECT_EQ(Add_Int_Field(10, 30, &on_, 8, &on_), 0);
  EXPECT_EQ(Add_Text_Field(10, 30, nullptr, 0, &on_), 0);
  // The area is selected again to count its fields: still 3, so the refused calls left nothing
  // behind.
  Select_Widget_View_Area(area_);
  EXPECT_EQ(View_Area_Items(area_, SVI_FLOAT_FIELD).size(), 3u);
}

// Label, field and unit are separated by gaps of 3. A gap belongs to its text: with an empty label
// and an empty unit just the 63 of the six-character field remain.
TEST_F(InputFields, LabelledAndSymbolFieldsLayOutFromLeftToRight) {
  double v = 4;
  const int lw = Measure_Label_Width("Dicke", 4096), uw = Measure_Label_Width("mm", 4096);
  EXPECT_EQ(Add_Labelled_Float_Field(10, 30, "Dicke", &v, 6, 1, "mm", &on_), lw + 3 + 63 + 3 + uw);
  const auto fields = View_Area_Items(area_, SVI_FLOAT_FIELD);
  ASSERT_EQ(fields.size(), 1u);
  EXPECT_EQ(fields[0]->x1, 10 + lw + 3 + 7);
  const auto texts = View_Area_Items(area_, SVI_TEXT);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1]->x1, 10 + lw + 3 + 63 + 3);
  EXPECT_EQ(Add_Labelled_Float_Field(10, 60, "", &v, 6, 1, "", &on_), 63);
}

// The message goes to standard output through the text fallback.
TEST_F(InputFields, LimitsAreReportedAtTheShownDecimalsAndClamped) {
  // Must be set before the fields are added, since the message is produced inside the Add call and
  // would otherwise not appear in the captured output.
  Set_Message_Text_Fallback(1);
  struct Case {
    double value;
    const char *name;
    std::string message;
    double kept;
  } cases[] = {
      {12.5, "Breite",
       "HINWEIS: Breite darf den Wert 12.0 nicht \x81"
       "berschreiten.\n",
       12.0},
      {12.04, "Breite", "", 12.0}, // above by less than half the last decimal
      {-0.5, "Breite", "HINWEIS: Breite darf den Wert 0.0 nicht unterschreiten.\n", 0.0},
      {5, "Breite", "", 5},
      // A name with format characters is shown as it is.
      {13, "b %s %n %d",
       "HINWEIS: b %s %n %d darf den Wert 12.0 nicht \x81"
       "berschreiten.\n",
       12.0},
      {13, nullptr, "", 13}, // no name, no check
  };
  // Each round works on a copy, as the call writes the clamped value back through the pointer. For
  // 12.04 one decimal shows 12.0, which equals the limit: no message appears, but the variable
  // still becomes 12.0. The width stays 63 whatever the check finds.
  for (const Case &c : cases) {
    double v = c.value;
    testing::internal::CaptureStdout();
    EXPECT_EQ(Add_Checked_Float_Field(10, 30, &v, 1, 6, 1, 0, 12, c.name, &on_), 63);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.message) << c.value;
    EXPECT_DOUBLE_EQ(v, c.kept) << c.value;
  }
  // The check runs without a view area too, on the unscaled value.
  Select_Widget_View_Area(-1);
  // With the factor 1000 a check on the scaled value would compare 20000. Here 20 is compared with
  // 12 and 12 is kept, without the factor. The limit is printed with the field's two decimals, as
  // 12.00.
  double v = 20;
  testing::internal::CaptureStdout();
  EXPECT_EQ(Add_Checked_Float_Field(10, 30, &v, 1000, 6, 2, 0, 12, "L", &on_), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "HINWEIS: L darf den Wert 12.00 nicht \x81"
                                                    "berschreiten.\n");
  EXPECT_DOUBLE_EQ(v, 12);
}

TEST_F(InputFields, TextFieldsArePaddedWithinTheirBuffers) {
  // Shown beyond the length: padded to the length only (the buffer holds
  // six bytes), twenty characters of room on screen.
  char shortish[6] = "ab";
  // The two lengths are independent: 5 bounds what is written into the buffer, 20 sets the width,
  // 20 * 8 + 19 = 179. Padding to 20 would run past the six bytes, which hold five characters and
  // the terminating zero.
  EXPECT_EQ(Add_Text_Field_Shown(10, 30, shortish, 5, 20, &on_), 20 * 8 + 19);
  EXPECT_STREQ(shortish, "ab   ");
  char cut[9] = "abcdefgh";
  // Padding also shortens: a length of 3 puts the end of the string behind "abc", in the caller's
  // buffer and for an inactive field too.
  Add_Padded_Text_Field(10, 60, cut, 3, &off_);
  EXPECT_STREQ(cut, "abc");
  // Lengths beyond the limit stop at 266 characters.
  std::vector<char> big(301, 'x');
  // The terminator sits at index 300, so the text starts with 300 characters. The expected 266
  // shows that the limit applies to the buffer itself and not just to the display.
  big[300] = 0;
  Add_Padded_Text_Field(10, 90, big.data(), 300, &on_);
  EXPECT_EQ(std::strlen(big.data()), 266u);
  char empty[1] = "";
  EXPECT_EQ(Add_Text_Field(10, 120, empty, 99, &read_only_), 13);
  const auto fields = View_Area_Items(area_, SVI_TEXT_FIELD);
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(fields[0]->x1, 17);
  EXPECT_EQ(fields[0]->extra, 5);
  EXPECT_EQ(fields[0]->y2, 5);
  // Both sides are pointers, so this compares addresses and not characters: the item refers to the
  // caller's buffer, which must therefore live as long as the item.
  EXPECT_EQ(fields[0]->text, shortish); // edited in place
  EXPECT_EQ(fields[1]->colour, Nearest_RGB_Color(198, 195, 198));
  EXPECT_EQ(fields[3]->colour, 7); // read-only text keeps the text colour
  EXPECT_EQ(*fields[3]->enabled, 0);
  EXPECT_EQ(Add_Text_Field(10, 150, cut, 0, &on_), Get_Text_Width("abc") + 16);
}

TEST_F(InputFields, TogglesBoldWhileSetAndReadOnlyCheckBoxesRepeatTheLabel) {
  int choice = 2, flag = 1, clear = 0;
  // Measured in bold because the chosen button is drawn bold: choice is 2 and the first button
  // stands for 2. The second stands for 3, stays plain and, without a label, takes 13.
  const int w = Measure_Label_Width("Ja", 4096 | WIDGET_STYLE_BOLD);
  EXPECT_EQ(Add_Radio_Button(10, 30, "Ja", 2, &choice, &on_), w + 20);
  EXPECT_EQ(Add_Radio_Button(10, 50, nullptr, 3, &choice, &on_), 13);
  Set_Widget_Fill_Color(Nearest_RGB_Color(255, 251, 240));
  EXPECT_EQ(Add_Check_Box(10, 70, "Ja", &flag, &read_only_), w + 20);
  Add_Check_Box(10, 90, "Nein", &clear, &off_); // inactive: no white square
  // The white square needs a fill colour of its own, and the caller's colour must be back
  // afterwards. Number fields differ: they leave the read-only grey set.
  EXPECT_EQ(Get_Widget_Fill_Color(), Nearest_RGB_Color(255, 251, 240));
  const auto radios = View_Area_Items(area_, SVI_RADIO_BUTTON);
  ASSERT_EQ(radios.size(), 2u);
  EXPECT_EQ(radios[0]->x1, 30);
  EXPECT_EQ(radios[0]->mode, 1); // bold
  EXPECT_EQ(radios[1]->mode, 0);
  EXPECT_EQ(radios[0]->enabled, &on_);
  const auto boxes = View_Area_Items(area_, SVI_CHECK_BOX);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->mode, 1);
  EXPECT_EQ(*boxes[0]->enabled, 0);
  EXPECT_EQ(boxes[1]->colour, Nearest_RGB_Color(198, 195, 198));
  // Radio and check box items are not counted as texts, so the one "Ja" found here is the label
  // repeated for the read-only check box.
  EXPECT_EQ(View_Area_Count_Texts(area_, "Ja"), 1);
  const auto squares = View_Area_Items(area_, SVI_BOX);
  ASSERT_EQ(squares.size(), 1u);
  EXPECT_EQ(squares[0]->colour, Nearest_RGB_Color(255, 255, 255));
  EXPECT_EQ(std::min(squares[0]->y1, squares[0]->y2), 60);
}

TEST_F(InputFields, ChoiceFieldsMeasureTheirEntriesAndKeepTheirTables) {
  const char texts[3][8] = {"S235", "S355", "S460 M"};
  const int colours[3] = {1, 2, 3};
  int current = 7;
  // Entries lie in rows of 8 bytes, the size passed in the next calls. A row size of 1 and an
  // entry count of 0 are both refused with width 0.
  EXPECT_EQ(Add_Choice_Field(10, 30, texts[0], colours, 1, 3, &current, &on_), 0);
  EXPECT_EQ(Add_Choice_Field(10, 30, texts[0], colours, 8, 0, &current, &on_), 0);
  const int widest = Measure_Label_Width("S460 M", 4096);
  // The integer division drops the remainder before 33 is added: a widest entry of 50, for
  // instance, gives 8 * 6 + 33 = 81.
  const int width = 8 * (widest / 8) + 33;
  EXPECT_EQ(Add_Choice_Field(10, 30, texts[0], nullptr, 8, 3, &current, &read_only_), width);
  EXPECT_EQ(current, 0); // outside the entries: the first
  EXPECT_EQ(Add_Choice_Field(10, 60, texts[0], colours, 8, 3, &current, &on_), width);
  const auto fields = View_Area_Items(area_, SVI_CHOICE_FIELD);
  ASSERT_EQ(fields.size(), 2u);
  EXPECT_EQ(fields[0]->x1, 17);
  EXPECT_EQ(fields[0]->extra, 3);
  EXPECT_STREQ(fields[0]->entries[2].text, "S460 M");
  // Without a colour table the read-only entries take the lightened text colour; with one, entry 1
  // takes colours[1], which is 2.
  EXPECT_EQ(fields[0]->entries[1].colour, Lighten_Colour(7, 40));
  EXPECT_EQ(fields[1]->entries[1].colour, 2);
  const auto boxes = View_Area_Items(area_, SVI_BOX);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(std::max(boxes[0]->x1, boxes[0]->x2), 10 + width - 1);
  // The result is the number of tables still held: two while both fields are in the area, none
  // once it is cleared. A table must not go earlier, because its field's entries point into it.
  EXPECT_EQ(Release_Unused_Choice_Tables(), 2);
  Clear_Scrollable_View_Area(area_);
  EXPECT_EQ(Release_Unused_Choice_Tables(), 0);
}

// One page of bound fields, built again after each edit as a dialog does.
class TypedFields : public InputFields {
protected:
  // Clears first, so each build leaves exactly four fields in a fixed order that the tests index:
  // 0 and 1 the plain integers, 2 the scaled length, 3 the count limited to 1 to 100. Bindings
  // survive the clearing, which is what the second build relies on.
  void Build() {
    Clear_Scrollable_View_Area(area_);
    Add_Int_Field(50, 50, &up_, 6, &on_);
    Add_Int_Field(50, 80, &down_, 6, &on_);
    Add_Scaled_Float_Field(50, 110, &length_, 0.001, 6, 2, &on_);
    Add_Limited_Int_Field(50, 140, &count_, 6, 1, 100, &on_);
    Finish_Scrollable_View_Area(area_);
  }
  int up_ = 1, down_ = 1, count_ = 50;
  double length_ = 30000;
};

TEST_F(TypedFields, TypedValuesReachTheBoundVariablesAtTheCommit) {
  // The level is opened before the build so that the fields are bound in it and End_Binding_Level
  // can write them back.
  ASSERT_EQ(Begin_Binding_Level(), 1);
  Build();
  const auto fields = View_Area_Items(area_, SVI_FLOAT_FIELD);
  ASSERT_EQ(fields.size(), 4u);
  EXPECT_EQ(Shown(fields[2]), " 30.00");
  EXPECT_EQ(Shown(fields[3]), "    50");
  ASSERT_EQ(Activate_Prop_Sheet(), 1);
  // The first field sits at screen (157 .., 150); Enter moves on to the next.
  Zek_Load_Event_Script_Text("press 170 146\nrelease 170 146\nwait 20\ntext \"2.5\"\nkey Enter\n"
                             "text \"-2.5\"\nkey Enter\ntext \"35.50\"\nkey Enter\n"
                             "text \"150\"\nkey Enter\n");
  ZekMessage m;
  InitZekMessage(&m);
  // Fetches the scripted press first; the area's handler then starts from that event and works
  // through the remaining script before it returns.
  GetZekMessage(ZEK_MSG_LEFT_DOWN, &m);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 1);
  EXPECT_DOUBLE_EQ(length_, 35.5); // still in display units
  // The rebuild scales nothing twice and holds the count to its limit.
  Build();
  // Scaling again would turn 35.5 into 0.0355, shown as 0.04. The typed 150 is brought to 100 by
  // the limit check of this build.
  EXPECT_EQ(Shown(View_Area_Items(area_, SVI_FLOAT_FIELD)[2]), " 35.50");
  EXPECT_EQ(Shown(View_Area_Items(area_, SVI_FLOAT_FIELD)[3]), "   100");
  EXPECT_EQ(End_Binding_Level(), 0);
  // Halves are rounded away from zero on both sides: 2.5 becomes 3 and -2.5 becomes -3. The length
  // goes back through its factor, 35.5 / 0.001 = 35500.
  EXPECT_EQ(up_, 3);
  EXPECT_EQ(down_, -3);
  EXPECT_DOUBLE_EQ(length_, 35500);
  EXPECT_EQ(count_, 100);
}

TEST_F(TypedFields, DensityFieldsClampEachEdit) {
  double density = 7850;
  ASSERT_EQ(Begin_Binding_Level(), 1);
  EXPECT_EQ(Add_Density_Field(50, 50, &density, &on_), 79);
  Finish_Scrollable_View_Area(area_);
  ASSERT_EQ(Activate_Prop_Sheet(), 1);
  EXPECT_EQ(View_Area_Items(area_, SVI_FLOAT_FIELD)[0]->enabled, &on_);
  Zek_Load_Event_Script_Text("press 170 146\nrelease 170 146\nwait 20\ntext \"99\"\nkey Enter\n");
  ZekMessage m;
  InitZekMessage(&m);
  GetZekMessage(ZEK_MSG_LEFT_DOWN, &m);
  EXPECT_EQ(Handle_Scrollable_View_Area_Event(area_), 1);
  // The typed 99 is raised to 500 within the edit itself, without a second build as count_ needs.
  // The level is still open here, so this is not the work of a commit.
  EXPECT_DOUBLE_EQ(density, 500);
}

} // namespace
