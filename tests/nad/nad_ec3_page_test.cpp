// The EN 1993 editor page: its sections by rule group and edition, the
// bindings to the record, the user-f box and its dependants, a page that
// cannot be edited, and a picture of the page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "common/test_util.h"
#include "nad/nad_app.h"
#include "nad/nad_ec3.h"
#include "nad/nad_ec3_page.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/modal_test_util.h"
#include "tests/nad/nad_page_layout_check.h"
#include "tests/nad/nad_table_fixture.h"
#include "tests/nad/nad_tall_page_fixture.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

enum { AREA_EVENT = NAD_TALL_AREA_EVENT, AX = NAD_TALL_AX, AY = NAD_TALL_AY, FRAME_HEIGHT = 1600 };

const char *const TITLE_1_1 = "EN 1993-1-1 (Eurocode 3, Grundnorm)";
const char *const TITLE_1_2 = "EN 1993-1-2 (Eurocode 3, Brandfall)";
const char *const TITLE_1_8 = "EN 1993-1-8 (Eurocode 3, Anschlüsse)";
const char *const TITLE_1_5 = "EN 1993-1-5 (Eurocode 3, Plattenbeulen)";
const char *const TITLE_1_9 = "EN 1993-1-9 (Eurocode 3, Ermüdung)";
const char *const TITLE_6 = "EN 1993-6 (Eurocode 3, Kranbahnen)";

// The page on a sheet tall enough for all of it, every section open. No
// definitions unless a test installs one: every rule group is used.
class NadEC3PageTest : public NadTallPageTest {
protected:
  NadEC3PageTest() : NadTallPageTest(FRAME_HEIGHT) {}
  void SetUp() override {
    NadTallPageTest::SetUp();
    Init_NAD_EC3_Standard(&rec);
    for (int &expanded : EC3_Page_Expanded) expanded = 1;
  }
  void TearDown() override {
    const int initial[EC3_PAGE_SECTION_COUNT] = {1, 0, 1, 0, 0, 0};
    memcpy(EC3_Page_Expanded, initial, sizeof initial);
    NadTallPageTest::TearDown();
  }

  void Draw(int editable) {
    EXPECT_EQ(Draw_EC3_NAD_Sheet(area, &rec, editable), 0);
    Activate_Prop_Sheet();
  }
  // Plays the script on the sheet and lets the area handle its event.
  static std::string Click_Toggle(const Scrollable_View_Item *it) {
    return "click " + std::to_string(AX + it->x1 - 15) + " " + std::to_string(AY + it->y1 - 5) +
           "\nwait 20\n";
  }
  const Scrollable_View_Item *Box(const std::string &label) {
    for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_CHECK_BOX))
      if (it->text && label == it->text) return it;
    return nullptr;
  }
  const Scrollable_View_Item *Button(const int *variable, int value) {
    for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_RADIO_BUTTON))
      if (it->variable == variable && it->value == value) return it;
    return nullptr;
  }
  int Fields_Bound(const double *value) {
    int n = 0;
    for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_FLOAT_FIELD))
      n += it->number == value;
    return n;
  }
  // Every double of the record, in the order the page shows them.
  std::vector<const double *> All_Values() {
    NAD_EC3_1_Record &a = rec.ec3_1;
    NAD_EC3_8_Record &b = rec.ec3_8;
    std::vector<const double *> v;
    for (int i = 0; i < 5; i++) {
      v.push_back(&a.L_e0_elastic[i]);
      v.push_back(&a.L_e0_plastic[i]);
    }
    for (const double *d : {&a.gamma_M0,
                            &a.gamma_M1,
                            &a.gamma_M2,
                            &a.gamma_M0_acc,
                            &a.gamma_M1_acc,
                            &a.gamma_M2_acc,
                            &a.lambda_LT0,
                            &a.beta_LT,
                            &a.f_value,
                            &a.kc_value,
                            &a.gamma_M_fi,
                            &b.gamma_M3,
                            &b.gamma_M3_ser,
                            &b.gamma_M4,
                            &b.gamma_M6_ser,
                            &b.gamma_M7,
                            &b.gamma_M5,
                            &b.gamma_Mu,
                            &b.eta,
                            &b.gamma_Mf_dt_low,
                            &b.gamma_Mf_dt_high,
                            &b.gamma_Mf_sl_low,
                            &b.gamma_Mf_sl_high,
                            &b.gamma_M_ser})
      v.push_back(d);
    return v;
  }

  Scoped_Env version_env{"Zek_EC3_NAD_Version", nullptr};
  NAD_EC3_Record rec = {};
};

// Without a definition every section and row stands there, each double of
// the record in exactly one field, in page order, at its column.
TEST_F(NadEC3PageTest, EveryValueBoundOnceWithoutDefinition) {
  Draw(1);
  int last_y = 0;
  for (const double *value : All_Values()) {
    ASSERT_EQ(Fields_Bound(value), 1) << (value - &rec.ec3_1.gamma_M0);
    EXPECT_GE(Field(value)->y1, last_y);
    last_y = Field(value)->y1;
    EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(Field(value)) || value == &rec.ec3_1.f_value ||
                value == &rec.ec3_1.kc_value);
  }
  EXPECT_EQ(View_Area_Items(area, SVI_FLOAT_FIELD).size(), All_Values().size());
  // Bow imperfections in pairs at x 76 and 136, the 1-9 pairs at 67 and 136.
  EXPECT_EQ(Field(&rec.ec3_1.L_e0_elastic[0])->x1, 76);
  EXPECT_EQ(Field(&rec.ec3_1.L_e0_plastic[0])->x1, 136);
  EXPECT_EQ(Field(&rec.ec3_1.L_e0_elastic[0])->y1, Text("Knicklinie a0")->y1);
  EXPECT_STREQ(Field(&rec.ec3_1.L_e0_elastic[4])->text, "1/%-3.0f");
  EXPECT_EQ(Field(&rec.ec3_8.gamma_Mf_sl_low)->x1, 67);
  EXPECT_EQ(Field(&rec.ec3_8.gamma_Mf_sl_low)->y1, Text("Versagen ohne Vorankündigung")->y1);
  char shown[32];
  Format_Scrollable_View_Field_Text(Field(&rec.ec3_1.L_e0_plastic[4]), shown, sizeof shown);
  EXPECT_STREQ(shown, "1/100");
  Format_Scrollable_View_Field_Text(Field(&rec.ec3_1.f_value), shown, sizeof shown);
  EXPECT_STREQ(shown, "1.000");
  // The joint factors with their subscripts, each on the row of its text.
  struct Joint {
    const double *value;
    const char *subscript;
    const char *text;
  } joints[] = {{&rec.ec3_8.gamma_M3, "M3", "Gleitfestigkeit (Kat.C, GZT)"},
                {&rec.ec3_8.gamma_M3_ser, "M3,ser", "Gleitfestigkeit (Kat.B, GZG)"},
                {&rec.ec3_8.gamma_M6_ser, "M6,ser", "Bolzen (GZG)"},
                {&rec.ec3_8.gamma_Mu, "Mu", "Verankerung"}};
  for (const Joint &j : joints) {
    ASSERT_NE(Text(j.subscript), nullptr) << j.subscript;
    EXPECT_EQ(Text(j.subscript)->x1, 75);
    EXPECT_EQ(Text(j.subscript)->y1, Field(j.value)->y1 + 2) << j.subscript;
    EXPECT_EQ(Text(j.text)->y1, Field(j.value)->y1) << j.text;
  }
  // The switches: apply-f and user-f boxes, the kc source, the shear-lag note.
  ASSERT_NE(View_Area_Bound(area, SVI_CHECK_BOX, &rec.ec3_1.f_modifies_chi_LT), nullptr);
  ASSERT_NE(View_Area_Bound(area, SVI_CHECK_BOX, &rec.ec3_1.f_given), nullptr);
  ASSERT_NE(Button(&rec.ec3_1.kc_from_table, 1), nullptr);
  ASSERT_NE(Button(&rec.ec3_1.kc_from_table, 0), nullptr);
  EXPECT_EQ(Button(&rec.ec3_8.shear_lag_note, 2)->x1, 142);
  EXPECT_EQ(Button(&rec.ec3_8.shear_lag_note, 3)->x1, 182);
  // Older clause numbers; with every group the bolts note and no situation label.
  for (const char *t : {"5.3.2", "(3)b)", "6.1", "6.3.2.2", "6.3.2.3", "2.2", "3.3", "5.1",
                        "Beanspruchbarkeit von Schraube,"})
    EXPECT_NE(Text(t), nullptr) << t;
  EXPECT_EQ(Text("ständige und vorüber-"), nullptr);
  EXPECT_NE(Text("außergewöhnliche"), nullptr);
}

// The first section's rows follow from the heading at 20: heads at 50, the
// line at 56, content from 80; a closed section takes 30 pixels.
TEST_F(NadEC3PageTest, SectionsOpenAndCloseAtTheirPlaces) {
  Draw(1);
  EXPECT_EQ(Box(TITLE_1_1)->y1, 20);
  EXPECT_EQ(Box(TITLE_1_1)->x1, 26);
  EXPECT_EQ(Text("Kapitel")->y1, 50);
  EXPECT_EQ(Text("5.3.2")->y1, 80);
  const auto lines = View_Area_Items(area, SVI_LINE);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0]->y1, 56);
  EXPECT_EQ(View_Area_Count_Texts(area, "Kapitel"), 6);

  for (int &expanded : EC3_Page_Expanded) expanded = 0;
  Draw(1);
  const char *titles[] = {TITLE_1_1, TITLE_1_2, TITLE_1_8, TITLE_1_5, TITLE_1_9, TITLE_6};
  for (int i = 0; i < 6; i++) {
    ASSERT_NE(Box(titles[i]), nullptr) << titles[i];
    EXPECT_EQ(Box(titles[i])->y1, 20 + 30 * i) << titles[i];
  }
  EXPECT_EQ(Text("Kapitel"), nullptr);
  // The band of a heading from 13 above to 6 below it.
  const auto boxes = View_Area_Items(area, SVI_BOX);
  ASSERT_EQ(boxes.size(), 6u);
  EXPECT_EQ(boxes[1]->y1, 50 - 13);
  EXPECT_EQ(boxes[1]->y2, 50 + 6);
  EXPECT_EQ(boxes[1]->x2, 382);
}

// Sections by rule string: the joints need positions 0, 2 and 3 together.
TEST_F(NadEC3PageTest, RuleGroupsChooseTheSections) {
  struct Case {
    const char *rules;
    bool fire, joints, plates, fatigue, crane;
  } cases[] = {
      {"11111111111", true, true, true, true, true},
      {"01111111111", true, false, true, true, true},
      {"11011111111", true, false, true, true, true},
      {"11101111111", true, false, true, true, true},
      {"1111110001", true, true, false, false, false},
      {"111100000", false, true, false, false, false},
  };
  for (const Case &c : cases) {
    Install_Definition(200, std::string("#NADS -1\n0 0 0 ") + c.rules + " 0 0 0 0 0 0\n");
    Draw(1);
    EXPECT_NE(Box(TITLE_1_1), nullptr) << c.rules;
    EXPECT_EQ(Box(TITLE_1_2) != nullptr, c.fire) << c.rules;
    EXPECT_EQ(Box(TITLE_1_8) != nullptr, c.joints) << c.rules;
    EXPECT_EQ(Box(TITLE_1_5) != nullptr, c.plates) << c.rules;
    EXPECT_EQ(Box(TITLE_1_9) != nullptr, c.fatigue) << c.rules;
    EXPECT_EQ(Box(TITLE_6) != nullptr, c.crane) << c.rules;
  }
  // Without position 2 the factors carry their situation; without 10 no
  // imperfections, without 1 no γM2, without 4 no accidental situation.
  Install_Definition(200, "#NADS -1\n0 0 0 10010111110 0 0 0 0 0 0\n");
  Draw(1);
  EXPECT_NE(Text("ständige und vorüber-"), nullptr);
  EXPECT_EQ(Text("5.3.2"), nullptr);
  EXPECT_EQ(Field(&rec.ec3_1.L_e0_elastic[0]), nullptr);
  EXPECT_EQ(Field(&rec.ec3_1.gamma_M2), nullptr);
  EXPECT_EQ(Field(&rec.ec3_1.gamma_M0_acc), nullptr);
  EXPECT_EQ(Text("6.1")->y1, 80);
}

// The newer edition drops 6.3.2.2 and the β, f and kc rows; the rows below
// move up.
TEST_F(NadEC3PageTest, NewerEditionClauses) {
  Draw(1);
  const int fire_older = Box(TITLE_1_2)->y1;
  Scoped_Env version("Zek_EC3_NAD_Version", "1");
  Draw(1);
  for (const char *t : {"7.3.3", "8.1", "8.3.2.3", "4.3.2", "bezogener Schlankheitsgrad",
                        "Äquivalente Vorkrümmung für die"})
    EXPECT_NE(Text(t), nullptr) << t;
  for (const char *t : {"5.3.2", "6.3.2.2", "6.3.2.3", "2.2", "Korrekturfaktor Gl. (6.57)"})
    EXPECT_EQ(Text(t), nullptr) << t;
  for (const double *gone : {&rec.ec3_1.beta_LT, &rec.ec3_1.f_value, &rec.ec3_1.kc_value})
    EXPECT_EQ(Field(gone), nullptr);
  EXPECT_EQ(View_Area_Bound(area, SVI_CHECK_BOX, &rec.ec3_1.f_given), nullptr);
  EXPECT_EQ(View_Area_Bound(area, SVI_CHECK_BOX, &rec.ec3_1.f_modifies_chi_LT), nullptr);
  ASSERT_NE(Field(&rec.ec3_1.lambda_LT0), nullptr);
  EXPECT_LT(Box(TITLE_1_2)->y1, fire_older - 100);
  // EN 1993-1-5 in its newer numbers.
  EXPECT_EQ(Text("5.1")->y1 < Text("7.1")->y1, true);
}

// The user-f box by event script: f becomes editable, the kc choice and
// field grey; clearing it reverses this.
TEST_F(NadEC3PageTest, UserFactorBoxByScript) {
  Draw(1);
  NAD_EC3_1_Record &r = rec.ec3_1;
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Field(&r.f_value)));
  EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(Button(&r.kc_from_table, 0)));
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Field(&r.kc_value))); // kc from the table
  const int black = EC3_Page_Sheet.text_colour;
  const int grey = EC3_Page_Sheet.separator_colour;
  EXPECT_NE(black, grey);
  EXPECT_EQ(Text("c")->colour, black);

  EXPECT_EQ(Play(Click_Toggle(View_Area_Bound(area, SVI_CHECK_BOX, &r.f_given))), 1);
  EXPECT_EQ(r.f_given, 1);
  Draw(1);
  EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(Field(&r.f_value)));
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Button(&r.kc_from_table, 1)));
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Button(&r.kc_from_table, 0)));
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Field(&r.kc_value)));
  EXPECT_EQ(Text("c")->colour, grey);
  // A click on the grey choice changes nothing; a typed f lands in the record.
  EXPECT_EQ(Play(Click_Toggle(Button(&r.kc_from_table, 0))), 0);
  EXPECT_EQ(r.kc_from_table, 1);
  const Scrollable_View_Item *f = Field(&r.f_value);
  EXPECT_EQ(Play("click " + std::to_string(AX + f->x1 + 10) + " " + std::to_string(AY + f->y1 - 4) +
                 "\nwait 20\ntext \"0.85\"\nkey Enter\nkey Esc\n"),
            1);
  EXPECT_DOUBLE_EQ(r.f_value, 0.85);

  // Cleared again, and kc given by the user: the kc field opens.
  EXPECT_EQ(Play(Click_Toggle(View_Area_Bound(area, SVI_CHECK_BOX, &r.f_given))), 1);
  Draw(1);
  EXPECT_EQ(Play(Click_Toggle(Button(&r.kc_from_table, 0))), 1);
  EXPECT_EQ(r.kc_from_table, 0);
  Draw(1);
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Field(&r.f_value)));
  EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(Field(&r.kc_value)));
  EXPECT_EQ(Text("c")->colour, black);
}

// Editable 0: every value and switch grey, clicks change nothing, but the
// section boxes still open and close.
TEST_F(NadEC3PageTest, NotEditablePageStillOpensSections) {
  EC3_Page_Expanded[EC3_PAGE_1_2] = 0;
  Draw(0);
  for (const Scrollable_View_Item *it : View_Area_Items(area)) {
    const bool input = it->kind == SVI_FLOAT_FIELD || it->kind == SVI_RADIO_BUTTON ||
                       (it->kind == SVI_CHECK_BOX && it->enabled != &EC3_Page_Sheet.always_one);
    if (input) {
      EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(it)) << it->x1 << "," << it->y1;
    }
  }
  EXPECT_EQ(Text("c")->colour, EC3_Page_Sheet.separator_colour);
  NAD_EC3_Record before = rec;
  Play(Click_Toggle(View_Area_Bound(area, SVI_CHECK_BOX, &rec.ec3_1.f_given)));
  Play(Click_Toggle(Button(&rec.ec3_8.shear_lag_note, 2)));
  EXPECT_EQ(memcmp(&before, &rec, sizeof rec), 0);

  EXPECT_EQ(Text("2.3"), nullptr);
  EXPECT_EQ(Play(Click_Toggle(Box(TITLE_1_2))), 1);
  EXPECT_EQ(EC3_Page_Expanded[EC3_PAGE_1_2], 1);
  Draw(0);
  ASSERT_NE(Text("2.3"), nullptr);
  EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Field(&rec.ec3_1.gamma_M_fi)));
}

// The page as the user sees it, written where NAD_EC3_PAGE_PNG names.
TEST_F(NadEC3PageTest, PictureOfThePage) {
  rec.ec3_1.f_given = 1;
  Draw(1);
  const char *keep = std::getenv("NAD_EC3_PAGE_PNG");
  Temp_Dir out;
  const std::string path = keep ? std::string(keep) : out.file("ec3.png");
  ASSERT_EQ(Zek_Frame_Write_PNG(path.c_str()), 1);
  // The first heading's band in its colour behind the title.
  EXPECT_EQ(Zek_Frame_Pixel(AX + 300, AY + 15), 0xCDFEF4);
}

// Every part open, both editions, f given or not, editable or not: no text
// overlaps another or a picture, none runs past the explanation box.
TEST_F(NadEC3PageTest, NoTextOverlapsOrRunsPastTheBox) {
  std::vector<screen_layout::Found> found;
  for (const char *version : {"0", "1"}) {
    Scoped_Env edition("Zek_EC3_NAD_Version", version);
    for (int f_given : {0, 1})
      for (int editable : {1, 0}) {
        rec.ec3_1.f_given = f_given;
        Draw(editable);
        const std::string state = std::string("edition ") + version + " f given " +
                                  std::to_string(f_given) + " editable " + std::to_string(editable);
        for (const std::string &problem : NAD_Page_Layout_Problems(area, "ec3 " + state, &found))
          ADD_FAILURE() << state << ": " << problem;
      }
  }
  screen_layout::Expect_As_Listed("nad", "ec3 ", found, screen_layout::Allowed_More_File);
}

} // namespace
