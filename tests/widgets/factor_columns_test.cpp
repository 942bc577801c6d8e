// Factor columns: their layout, the headers and the legend in a view area.
#include "widgets/factor_columns.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/orvantwin/modal_test_util.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"

namespace {

class FactorColumns : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    area_ = Create_Scrollable_View_Area(20, 40, 637, 457, 0, 0);
    ASSERT_GE(area_, 0);
    Clear_Dialog_Contexts();
    Select_Widget_View_Area(area_);
    Init_Factor_Column_Set(&set_, 5);
  }
  void TearDown() override {
    Free_Factor_Column_Set(&set_);
    Select_Widget_View_Area(-1);
    Remove_Scrollable_View_Area(area_);
    Modal_Test::TearDown();
  }
  void Add_Four() {
    Add_Factor_Column(&set_, "Teilsicherheit ?", "\xE2", "M0", "1.00", 6, 63, 5);
    Add_Factor_Column(&set_, "", "k", "s", "1.00", 6, 63, 5);
    Add_Factor_Column(&set_, "Abminderung ?", "\xE0", "", "0.85", 6, 63, 5);
    Add_Factor_Column(&set_, "Beiwert ?", "c", "", "", 6, 63, 5);
  }
  // The left edge of a text centred on cx in the font word.
  static int Centred(int cx, const char *text, int font) {
    return cx - Round_Half_Away(Measure_Label_Width(text, font) / 2.0);
  }
  const Scrollable_View_Item *Text(const char *text) {
    for (const Scrollable_View_Item *it : View_Area_Items(area_, SVI_TEXT))
      if (std::string(it->text) == text) return it;
    return nullptr;
  }
  Factor_Column_Set set_;
  int area_ = -1;
};

TEST_F(FactorColumns, ColumnsLineUpFromLeftToRight) {
  EXPECT_EQ(set_.settings[1], 1);
  EXPECT_EQ(set_.min_right, -1);
  EXPECT_STREQ(set_.columns[4].question, "Welcher Faktor ?");
  EXPECT_EQ(set_.columns[4].x, 4 * 68); // defaults before any addition
  Add_Four();
  EXPECT_EQ(set_.columns[0].x, 8);
  EXPECT_EQ(set_.columns[3].x, 212);
  EXPECT_EQ(Get_Factor_Columns_Width(&set_), 8 + 4 * 68);
  const std::string long_symbol(60, 's');
  const Factor_Column *fifth =
      Add_Factor_Column(&set_, "q", long_symbol.c_str(), "abcdefghijklmn", "v", 3, 40, 0);
  ASSERT_NE(fifth, nullptr);
  EXPECT_EQ(std::string(fifth->symbol), std::string(50, 's'));
  EXPECT_STREQ(fifth->index, "abcdefghij");
  EXPECT_EQ(Add_Factor_Column(&set_, "q", "s", "", "v", 3, 40, 0), nullptr); // full
  EXPECT_EQ(set_.count, 5);
  // A caller's set keeps its offset: the first column starts behind it.
  Factor_Column_Set own;
  own.first = 7;
  own.offset_x = 10;
  Factor_Column *array = nullptr;
  Init_Factor_Columns(&own, 2, &array);
  EXPECT_EQ(array, own.columns);
  EXPECT_EQ(own.first, 7);
  EXPECT_EQ(Add_Factor_Column(&own, "q", "s", "", "v", 6, 63, 5)->x, 18);
  Free_Factor_Column_Set(&own);
  EXPECT_EQ(own.columns, nullptr);
}

TEST_F(FactorColumns, SetHeaderCentresSymbolsAndValuesOverTheRule) {
  Add_Four();
  Set_Widget_Font(4098);
  Set_Widget_Text_Color(9);
  EXPECT_EQ(Add_Factor_Column_Set_Header(100, 200, &set_), 280);
  EXPECT_EQ(Get_Widget_Font(), 4098); // given back
  EXPECT_EQ(Get_Widget_Text_Color(), 9);
  // The fourth column: from 100 + 212, its centre 32 further, symbols 4 left.
  const Scrollable_View_Item *c = Text("c");
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->x1, Centred(100 + 212 + 32 - 4, "c", 0x11000));
  EXPECT_EQ(c->y1, 169);
  EXPECT_EQ(c->x2, SVA_STYLE_BOLD);
  const Scrollable_View_Item *value = Text("0.85");
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->x1, Centred(100 + 144 + 32, "0.85", 4096));
  EXPECT_EQ(value->y1, 185);
  EXPECT_EQ(value->colour, Nearest_RGB_Color(160, 160, 164));
  // A symbol with an index is centred as a whole, its index behind it.
  const Scrollable_View_Item *index = Text("M0");
  ASSERT_NE(index, nullptr);
  EXPECT_EQ(index->font, 4098);
  EXPECT_GT(index->x1, Text("\xE2")->x1);
  const auto lines = View_Area_Items(area_, SVI_LINE);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->x1, 100);
  EXPECT_EQ(lines[0]->x2, 380);
  EXPECT_EQ(lines[0]->y1, 191);
  EXPECT_EQ(lines[0]->colour, Nearest_Color_Index(0, 0, 0));
}

TEST_F(FactorColumns, HeadersWithoutValueTextsAndWithAMinimumRuleEnd) {
  Add_Factor_Column(&set_, "a ?", "a", "", "", 6, 63, 5);
  Add_Factor_Column(&set_, "b ?", "b", "", "", 6, 63, 5);
  set_.min_right = 400;
  EXPECT_EQ(Add_Factor_Column_Set_Header(0, 100, &set_), 400);
  EXPECT_EQ(Text("a")->y1, 84);
  EXPECT_EQ(View_Area_Items(area_, SVI_TEXT).size(), 2u);
  EXPECT_EQ(View_Area_Items(area_, SVI_LINE)[0]->x2, 400);
  // The plain header: always value texts, the rule to the last column's end.
  Clear_Scrollable_View_Area(area_);
  EXPECT_EQ(Add_Factor_Columns_Header(0, 100, 0, 2, set_.columns), 8 + 2 * 68);
  EXPECT_EQ(Text("a")->y1, 69);
  EXPECT_EQ(Text("a")->x1, Centred(8 + 32, "a", 0x11000));
  EXPECT_EQ(View_Area_Items(area_, SVI_TEXT).size(), 4u);
  EXPECT_EQ(Add_Factor_Columns_Header(0, 100, 0, 0, set_.columns), 0);
}

TEST_F(FactorColumns, LegendSkipsEmptyQuestionsAndAlignsTheQuestions) {
  Add_Four();
  EXPECT_EQ(Add_Factor_Column_Legend(10, 300, 4, set_.columns), 3);
  const auto texts = View_Area_Items(area_, SVI_TEXT);
  // Short symbols: the questions start 50 right of x.
  const Scrollable_View_Item *q = Text("Abminderung ?");
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->x1, 60);
  EXPECT_EQ(q->y1, 318);
  EXPECT_EQ(q->colour, Nearest_RGB_Color(128, 128, 128));
  EXPECT_EQ(Text("Beiwert ?")->y1, 336);
  EXPECT_EQ(Text("k"), nullptr);
  EXPECT_EQ(Text("M0")->y1, 301); // the index below the line
  // A long symbol and index widen the offset: 7 x 8 + 3 x 6 + 5.
  Clear_Scrollable_View_Area(area_);
  Factor_Column wide = set_.columns[0];
  std::strcpy(wide.symbol, "gamma_M");
  std::strcpy(wide.index, "123");
  EXPECT_EQ(Add_Factor_Column_Legend(10, 300, 1, &wide), 1);
  EXPECT_EQ(Text("Teilsicherheit ?")->x1, 10 + 79);
}

} // namespace
