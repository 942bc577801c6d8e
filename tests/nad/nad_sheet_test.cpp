// The shared frame of the national-annex pages: rows, parts, the
// value-or-function choice, the rule switches and the table frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "common/test_util.h"
#include "nad/nad_app.h"
#include "nad/nad_sets.h"
#include "nad/nad_sheet.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/modal_test_util.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/textconv.h"
#include "widgets/viewarea.h"

namespace {

// Gives each test a modal sheet with one empty view area and an editable sheet state. The tests
// call the drawing functions with plain coordinates and then look at the items that the area
// holds.
class NadSheetTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Prop_Sheets();
    ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "Test", 10, ZEK_SHEET_MODAL), 0);
    area = Create_Scrollable_View_Area(9, 55, 500, 700, 1, 1);
    ASSERT_GE(area, 0);
    Prepare_NAD_Sheet_State(&sheet, 1, NAD_SHEET_ROW_RGB, NAD_SHEET_TITLE_RGB,
                            NAD_SHEET_SEPARATOR_RGB);
  }
  // Undoes SetUp in reverse order: the area goes first, then the sheets, then the base fixture.
  void TearDown() override {
    Remove_Scrollable_View_Area(area);
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  // Finds the first text item that equals the whole string, leading blanks included, or gives
  // nullptr. The tests look items up anew after the area has been cleared.
  const Scrollable_View_Item *Text(const std::string &text) {
    for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_TEXT))
      if (it->text && text == it->text) return it;
    return nullptr;
  }
  int area = -1;
  // Zeroed for each test, so the call in SetUp is the first drawing of this state and its colours
  // are the ones a later call has to keep.
  NAD_Sheet_State sheet = {};
};

TEST_F(NadSheetTest, StateMakesColoursOnceAndFollowsTheEditableSwitch) {
  EXPECT_NE(sheet.row_box_colour, 0);
  EXPECT_EQ(sheet.heading_font, 0x11000);
  EXPECT_EQ(sheet.normal_font, 4096);
  EXPECT_EQ(sheet.small_font, 4098);
  EXPECT_EQ(sheet.editable, 1);
  const int colour = sheet.row_box_colour;
  // A later drawing with other colours keeps the first ones.
  Prepare_NAD_Sheet_State(&sheet, 7, 0x000000, 0x000000, 0x000000);
  EXPECT_EQ(sheet.row_box_colour, colour);
  // The 7 handed in above is stored as 1: the switch holds just 0 or 1, whatever nonzero value the
  // caller passes.
  EXPECT_EQ(sheet.editable, 1);
  Prepare_NAD_Sheet_State(&sheet, 0, 0, 0, 0);
  EXPECT_EQ(sheet.editable, 0);
  EXPECT_EQ(sheet.read_only, 0);
}

TEST_F(NadSheetTest, RowBoxesAndTextsStandInTheirColumns) {
  // The box reaches from 5 above the row to its lower edge, here 100 - 5 = 95 to 100 + 25 = 125,
  // and the result is that lower edge, where the next row can go on. Texts stand 6 right of their
  // box: 4 + 6 = 10 and 200 + 6 = 206.
  EXPECT_EQ(Add_NAD_Sheet_Row(&sheet, area, 100, 25, "2.4.2.4", "", "Teilsicherheitsbeiwerte",
                              sheet.normal_font),
            125);
  const auto boxes = View_Area_Items(area, SVI_BOX);
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0]->x1, 4);
  EXPECT_EQ(boxes[0]->y1, 95);
  EXPECT_EQ(boxes[0]->x2, 56);
  EXPECT_EQ(boxes[0]->y2, 125);
  EXPECT_EQ(boxes[1]->x1, 200);
  EXPECT_EQ(boxes[1]->x2, 382);
  const auto texts = View_Area_Items(area, SVI_TEXT);
  ASSERT_EQ(texts.size(), 2u); // the empty symbol adds nothing
  EXPECT_EQ(texts[0]->x1, 10);
  EXPECT_EQ(texts[1]->x1, 206);
  // Height 0 places texts only.
  EXPECT_EQ(Add_NAD_Sheet_Row(&sheet, area, 130, 0, "(1)", "x", "", sheet.normal_font), 130);
  // The area has not been cleared, so the two boxes are still those of the first row; a third
  // would mean that height 0 drew one.
  EXPECT_EQ(View_Area_Items(area, SVI_BOX).size(), 2u);
  ASSERT_NE(Text("x"), nullptr);
  EXPECT_EQ(Text("x")->x1, 67);
}

TEST_F(NadSheetTest, PartsCollapseToTheirTitleBar) {
  int expanded = 0;
  // The first part starts at b = -10: a collapsed one hands 20 to the next.
  EXPECT_EQ(Add_NAD_Sheet_Part(&sheet, area, NAD_SHEET_FIRST_PART_B, "EN 1992-1-1", &expanded), 20);
  auto boxes = View_Area_Items(area, SVI_BOX);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->y1, 7);
  EXPECT_EQ(boxes[0]->y2, 26);
  const Scrollable_View_Item *box = View_Area_Bound(area, SVI_CHECK_BOX, &expanded);
  ASSERT_NE(box, nullptr);
  // The check box hangs on always_one and not on editable, so a part can be opened and closed in a
  // sheet that is not editable.
  EXPECT_EQ(box->enabled, &sheet.always_one);
  EXPECT_EQ(Text("Kapitel"), nullptr);

  // Items pile up in the area until it is cleared; the collapsed part's bar would otherwise stay
  // among those of the expanded one.
  Clear_Scrollable_View_Area(area);
  expanded = 1;
  // An expanded part takes 90 instead of 30, 20 + 90 = 110, because the column headings at b + 60
  // and the line at b + 66 come below the bar.
  EXPECT_EQ(Add_NAD_Sheet_Part(&sheet, area, 20, "EN 1992-1-2", &expanded), 110);
  ASSERT_NE(Text("Kapitel"), nullptr);
  EXPECT_EQ(Text("Kapitel")->y1, 80);
  EXPECT_EQ(Text("Parameter")->x1, 67);
  EXPECT_EQ(Text("Erläuterung")->x1, 206);
  const auto lines = View_Area_Items(area, SVI_LINE);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->y1, 86);
}

TEST_F(NadSheetTest, FunctionChoiceShowsTheItemsOfItsSwitch) {
  const NAD_Function_Choice choice = {"   k", "1", nullptr, 0, "%5.2f", nullptr, 0, 0};
  int form = 1;
  double x = 0.6;
  Add_NAD_Function_Choice(&sheet, area, 200, &choice, &form, &x, nullptr);
  const auto buttons = View_Area_Items(area, SVI_RADIO_BUTTON);
  ASSERT_EQ(buttons.size(), 2u);
  EXPECT_EQ(buttons[0]->value, 1);
  EXPECT_EQ(buttons[1]->value, 2);
  EXPECT_EQ(buttons[1]->y1, 218);
  EXPECT_EQ(buttons[0]->variable, &form);
  EXPECT_EQ(buttons[0]->enabled, &sheet.editable);
  // The field is found by the address of x, which also proves that it edits the caller's variable
  // and no copy.
  const Scrollable_View_Item *field = View_Area_Bound(area, SVI_FLOAT_FIELD, &x);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->y1, 200);
  EXPECT_NE(Text("(Funktion wird ignoriert)"), nullptr);

  Clear_Scrollable_View_Area(area);
  form = 2;
  // The items are chosen when the function is called, so a changed form shows only after clearing
  // and drawing again. The last argument is the switch for the number field; it replaces the one
  // the field would have otherwise.
  Add_NAD_Function_Choice(&sheet, area, 200, &choice, &form, &x, &sheet.read_only);
  field = View_Area_Bound(area, SVI_FLOAT_FIELD, &x);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->y1, 218); // the same double, now as x of the function
  EXPECT_EQ(field->enabled, &sheet.read_only);
  EXPECT_EQ(Text("(Funktion wird ignoriert)"), nullptr);
  ASSERT_NE(Text("= Funktion von x"), nullptr);
  EXPECT_EQ(Text("= Funktion von x")->x1, 87);
  EXPECT_NE(Text("   mit x ="), nullptr);
}

// Without any application definition every rule position is used.
// Descriptions stay within the explanation column: lines that fit stand as
// given; otherwise the words flow anew, each line as full as the column
// allows, a hyphenated word joined where its halves meet on one line.
TEST_F(NadSheetTest, FittedDescriptionKeepsWithinTheColumn) {
  const char *const fit[2] = {"Beiwert für den", "Stababstand"};
  // Two lines start 5 above the row, at 95 and 106, and the result is the y after the last one: 95
  // + 2 * 11 = 117.
  EXPECT_EQ(Add_NAD_Sheet_Fitted_Description(&sheet, area, 100, 30, fit, 2), 117);
  ASSERT_NE(Text("Beiwert für den"), nullptr);
  EXPECT_EQ(Text("Beiwert für den")->y1, 95);
  EXPECT_EQ(Text("Stababstand")->y1, 106);
  const char *const one[2] = {"Imperfektionen", nullptr};
  // The null entry is skipped although the count is 2. A single line stays on the row's own y, so
  // the result is 150 + 11 = 161.
  EXPECT_EQ(Add_NAD_Sheet_Fitted_Description(&sheet, area, 150, 20, one, 2), 161);
  EXPECT_EQ(Text("Imperfektionen")->y1, 150);

  Clear_Scrollable_View_Area(area);
  const char *const wide[2] = {"Mindestbetondeckung in Abhängigkeit von der Exposi-",
                               "tionsklasse und der Nutzungsdauer [cm]"};
  // Guards the sample itself: if the first line fitted the column, the text would not have to flow
  // and the checks below would prove little.
  ASSERT_GT(206 + Get_Text_Width_In_Font(wide[0], sheet.small_font), 382);
  const int next = Add_NAD_Sheet_Fitted_Description(&sheet, area, 200, 60, wide, 2);
  const auto lines = View_Area_Items(area, SVI_TEXT);
  ASSERT_GE(lines.size(), 2u);
  std::string joined;
  for (size_t k = 0; k < lines.size(); k++) {
    SCOPED_TRACE(lines[k]->text);
    EXPECT_EQ(lines[k]->x1, 206);
    EXPECT_EQ(lines[k]->y1, 195 + 11 * static_cast<int>(k));
    EXPECT_LE(206 + Get_Text_Width_In_Font(lines[k]->text, sheet.small_font), 382);
    if (k + 1 < lines.size()) {
      // The next line's first word would not have fitted here.
      std::string more = std::string(lines[k]->text) + " " + lines[k + 1]->text;
      // Cuts after the first word of the next line. The search begins behind the joining blank:
      // for "ab" and "cd ef" it starts at 3, finds the blank at 5 and leaves "ab cd". If that line
      // is one word, find gives npos and the whole string stays.
      more = more.substr(0, more.find(' ', strlen(lines[k]->text) + 1));
      EXPECT_GT(206 + Get_Text_Width_In_Font(more.c_str(), sheet.small_font), 382);
    }
    joined += (k ? " " : "") + std::string(lines[k]->text);
  }
  // No word may be lost or doubled, and since the lines are joined by blanks, both halves of the
  // hyphenated word must have met on one line.
  EXPECT_EQ(joined,
            "Mindestbetondeckung in Abhängigkeit von der Expositionsklasse und der Nutzungsdauer "
            "[cm]");
  EXPECT_EQ(next, 195 + 11 * static_cast<int>(lines.size()));

  // Three lines in a row too low for 11 apart stand 10 apart.
  Clear_Scrollable_View_Area(area);
  const char *const three[3] = {"Nachweis gegen Ermüdung des", "Betons unter Druck- oder",
                                "Querkraftbeanspruchung"};
  // At 11 apart the lines would end at 295 + 33 = 328, below the row's edge 325, so they stand at
  // 295, 305 and 315. In the row of height 40 below, 395 + 33 = 428 is within 440 and the distance
  // stays 11.
  EXPECT_EQ(Add_NAD_Sheet_Fitted_Description(&sheet, area, 300, 25, three, 3), 325);
  EXPECT_EQ(Text("Betons unter Druck- oder")->y1, 305);
  EXPECT_EQ(Text("Querkraftbeanspruchung")->y1, 315);
  EXPECT_EQ(Add_NAD_Sheet_Fitted_Description(&sheet, area, 400, 40, three, 3), 428);
}

TEST(NadSheetRules, WithoutDefinitionEverySwitchIsSet) {
  // The module state is global and these tests have no fixture, so each resets it first and does
  // not depend on what ran before.
  Reset_NAD_Module();
  Reset_Application_Definitions();
  // Filled with 7, a value the function does not write here, so that set and untouched switches
  // can be told apart.
  int switches[5] = {7, 7, 7, 7, 7};
  EXPECT_EQ(Select_NAD_Rule_Switches(5, switches, 4), 1);
  for (int k = 0; k < 4; k++) EXPECT_EQ(switches[k], 1) << k;
  EXPECT_EQ(switches[4], 7); // beyond the count nothing is touched
}

TEST(NadSheetOutput, HeadBlockAndTableFrame) {
  Reset_NAD_Module();
  Reset_Application_Definitions();
  FILE *document = tmpfile();
  ASSERT_NE(document, nullptr);
  Write_NAD_Output_Head(document);
  Begin_NAD_Output_Table(document, 4, 1);
  End_NAD_Output_Table(document);
  Begin_NAD_Output_Table(document, 5, 0);
  End_NAD_Output_Table(document);
  const std::string text = Stream_Bytes(document);
  fclose(document);
  // Taken from the module instead of written out, so the expected texts hold for whichever set is
  // active after the reset.
  const std::string name = Get_NAD_Name();
  EXPECT_NE(text.find("#SHOWTABLE\n1 1 0\n Ausgewählte Bemessungsparameter des nationalen "
                      "Anhangs\n " +
                      name + "\n0 0 -1 -1\n#END_OF_TEXT\n"),
            std::string::npos);
  EXPECT_NE(text.find(", NA " + name + "\n0 0 -1 -1\n#END_OF_TEXT\n"), std::string::npos);
  EXPECT_NE(text.find("#SHOWTABLE\n0 0 0\n1 0 -1 -1 2\n 12 42\n Kapitel      Wert          "
                      "                Bedeutung\n#END_OF_TEXT\n"),
            std::string::npos);
  // The further part names the standard only.
  const size_t second = text.rfind("#SHOWTABLE\n0 0 1\n");
  // Has to stop the test: with npos as its start the search below would find nothing and pass for
  // the wrong reason.
  ASSERT_NE(second, std::string::npos);
  EXPECT_EQ(text.find(", NA ", second), std::string::npos);
  // Nothing without a document.
  Write_NAD_Output_Head(nullptr);
  Begin_NAD_Output_Table(nullptr, 4, 1);
}

// The separate title and column pieces write what the table frame writes.
TEST(NadSheetOutput, TitleAndColumnPiecesMatchTheFrame) {
  Reset_NAD_Module();
  Reset_Application_Definitions();
  FILE *frame = tmpfile();
  FILE *pieces = tmpfile();
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(pieces, nullptr);
  Begin_NAD_Output_Table(frame, 29, 1);
  Write_NAD_Table_Title(pieces, 29, 1);
  // The frame sets this position between title and columns. The streams are compared byte by byte,
  // so the order of the three calls and the value both count.
  OLI_setYPositionCM(pieces, 1, -0.5f);
  Write_NAD_Table_Columns(pieces);
  const std::string expected = Stream_Bytes(frame);
  EXPECT_EQ(Stream_Bytes(pieces), expected);
  // Shows that the two equal streams are not merely both empty and that 29 leads to the title of
  // EN 1999-1-1.
  EXPECT_NE(expected.find(" EN 1999-1-1 (EC 9), NA " + std::string(Get_NAD_Name()) + "\n"),
            std::string::npos);
  fclose(frame);
  fclose(pieces);
  Write_NAD_Table_Title(nullptr, 29, 1);
}

} // namespace
