// The EN 1995 parameter page, its output tables, the rule switches and the
// record copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "common/test_util.h"
#include "nad/nad_app.h"
#include "nad/nad_ec5_page.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/zekpx_record.h"
#include "tests/nad/nad_page_layout_check.h"
#include "tests/nad/nad_table_fixture.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

// A rule-string definition whose EN 1995 word is the given one.
std::string Rule_String_Definition(const std::string &ec5) {
  // With -1 behind #NADS the second line holds ten rule words, and the EN 1995 one is the sixth.
  // The cases below that use #NADS 1 get their switches by application number.
  return "#NADS -1\n 1 1 1 1 1 " + ec5 + " 1 1 1 1\n";
}

// Puts the global switches into one string, a digit per group in index order, so that a case can
// state all nine at once. Only values from 0 to 9 give a readable digit.
std::string Switches() {
  std::string s;
  for (int i = 0; i < EC5_RULE_GROUP_COUNT; i++) s += static_cast<char>('0' + EC5_Rule_Groups[i]);
  return s;
}

class NadEc5RulesTest : public ::testing::Test {
protected:
  // Definitions are kept between calls, so they are cleared before and after each test, or one
  // test's rules would reach the next.
  void SetUp() override { Reset_Application_Definitions(); }
  void TearDown() override { Reset_Application_Definitions(); }
  Temp_Dir exec;
  // Has to be declared after exec: the path must exist when the variable is set, and on
  // destruction the variable is put back before the folder goes.
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
};

TEST_F(NadEc5RulesTest, SwitchesFollowRuleStringOrApplicationNumber) {
  Select_EC5_Rule_Groups();
  EXPECT_EQ(Switches(), "111111111"); // no definition: everything

  struct Case {
    int number;
    std::string definition;
    std::string expected;
  };
  // The position in the expected string is the group index: 220 loses the last two groups, 242
  // only the eighth, while 73 and 76 keep the eighth alone. 77 has a definition too and still gets
  // everything.
  const Case cases[] = {
      {220, "#NADS 1\n", "111111100"},
      {242, "#NADS 1\n", "111111101"},
      {73, "#NADS 1\n", "000000010"},
      {76, "#NADS 1\n", "000000010"},
      {77, "#NADS 1\n", "111111111"},
      {151, Rule_String_Definition("000000001"), "000000001"},
      // A short string leaves the positions behind it off.
      {152, Rule_String_Definition("0111"), "011100000"},
  };
  for (const Case &c : cases) {
    Install_NAD_Definition(exec, c.number, c.definition);
    Scoped_Env app("ZEK_APPLICATION_NUMBER", std::to_string(c.number).c_str());
    // The selection has to run again after the definition and the application number are in place,
    // since Switches() only reads the globals it leaves behind.
    Select_EC5_Rule_Groups();
    EXPECT_EQ(Switches(), c.expected) << c.number;
  }
}

TEST(NadEc5Copy, CopiesEverythingButTheVersion) {
  NAD_EC5_Record source, destination;
  Init_NAD_EC5_Standard(&source);
  Init_NAD_EC5_Standard(&destination);
  source.variant = 1;
  source.k_cr_form = 2;
  source.k_mod[4][2] = 0.95;
  source.gamma_M_clt = 1.25;
  source.na7_holes = 1;
  source.version = 12;
  destination.version = 17;
  Copy_EC5_NAD_Record(&destination, &source);
  EXPECT_EQ(destination.version, 17);
  // Here the switch word goes across with the values, unlike in the EN 1993 copy, which keeps the
  // destination's. Only the version stays.
  EXPECT_EQ(destination.variant, 1);
  EXPECT_EQ(destination.k_cr_form, 2);
  EXPECT_DOUBLE_EQ(destination.k_mod[4][2], 0.95);
  EXPECT_DOUBLE_EQ(destination.gamma_M_clt, 1.25);
  EXPECT_EQ(destination.na7_holes, 1);
  Copy_EC5_NAD_Record(nullptr, &source);
  Copy_EC5_NAD_Record(&destination, nullptr);
  EXPECT_EQ(destination.version, 17);
}

// The page in a view area of a headless 1024 x 768 sheet whose escape area
// reports the area's events; no definitions, so every section is shown.
class NadEc5PageTest : public Modal_Test {
protected:
  // The escape area and the view area use this same rectangle, so a click anywhere in the page
  // ends Edit_Prop_Sheet with AREA_EVENT. Its upper left corner is also the origin for turning
  // content positions into screen positions.
  enum { AREA_EVENT = 100, AREA_X1 = 9, AREA_Y1 = 55, AREA_X2 = 500, AREA_Y2 = 754 };
  void SetUp() override {
    Modal_Test::SetUp();
    Reset_Application_Definitions();
    // The open or closed state is global and not part of the record, so it is set here and again
    // in TearDown; a test that folds sections would otherwise change the next one.
    for (int &e : EC5_Section_Expanded) e = 1;
    Init_NAD_EC5_Standard(&record);
    Init_Prop_Sheets();
    ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "Test", 10, ZEK_SHEET_MODAL), 0);
    Add_Escape_Area_to_PS(AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, 1, AREA_EVENT);
    area = Create_Scrollable_View_Area(AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, 1, 1);
    ASSERT_GE(area, 0);
    Finish_Scrollable_View_Area(area);
    ASSERT_EQ(Activate_Prop_Sheet(), 1);
  }
  void TearDown() override {
    for (int &e : EC5_Section_Expanded) e = 1;
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Reset_Application_Definitions();
    Modal_Test::TearDown();
  }
  // Builds the page from the current record, editable and section states, so these have to be set
  // first. It also replaces the items, which is why the tests look up their pointers again after
  // it.
  void Draw() { Draw_EC5_NAD_Sheet(area, &record, editable); }
  // A click on the check box or radio button at content (x, y), handled
  // by the area; the page is drawn again afterwards. 1 when it changed data.
  int Click(const Scrollable_View_Item *button) {
    // A missing item gives -1, which differs from both a change and no change, so a test expecting
    // 1 fails instead of crashing.
    if (!button) return -1;
    // The item position belongs to the label; the point to hit lies 14 pixels left of it and 4
    // above. An item at (26, 45) in an unscrolled page gives content (12, 41) and screen (9 + 12,
    // 55 + 41) = (21, 96).
    const int x = button->x1 - 14, y = button->y1 - 4;
    Scroll_Scrollable_View_Area_to_Rect(area, 0, y - 60, 10, y + 60);
    int sx = 0, sy = 0;
    // The scroll position is read back after scrolling because the area decides how far it really
    // moves; near an end of the page that need not be the wanted distance.
    Get_Scrollable_View_Area_Scroll_Pos(area, &sx, &sy);
    const std::string at =
        std::to_string(AREA_X1 + x - sx) + " " + std::to_string(AREA_Y1 + y - sy);
    // The script has to be loaded before Edit_Prop_Sheet runs, since that call takes its press and
    // release from it and returns once the escape area reports.
    EXPECT_EQ(
        Zek_Load_Event_Script_Text(("press " + at + "\nrelease " + at + "\nwait 20\n").c_str()), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), AREA_EVENT);
    const int changed = Handle_Scrollable_View_Area_Event(area);
    Draw();
    return changed;
  }
  // Compares the whole label and gives null if the section is switched off, which lets a test ask
  // for absence as well.
  const Scrollable_View_Item *Check_Box(const std::string &label) const {
    for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_CHECK_BOX))
      if (it->text && label == it->text) return it;
    return nullptr;
  }
  // The check box right of the text at the same y (the options table's
  // boxes have an empty label).
  const Scrollable_View_Item *Box_Beside(const std::string &text) const {
    const Scrollable_View_Item *t = nullptr;
    for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_TEXT))
      if (it->text && text == it->text) t = it;
    if (!t) return nullptr;
    // Boxes of the options table are told by x 62, and they may stand up to two pixels above their
    // text: for a text at y 100 a box at 98, 99 or 100 is taken.
    for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_CHECK_BOX))
      if (it->x1 == 62 && it->y1 <= t->y1 && it->y1 >= t->y1 - 2) return it;
    return nullptr;
  }
  // Radio buttons of one group share the variable, so only the address together with the value
  // names a single button.
  const Scrollable_View_Item *Radio(const int *variable, int value) const {
    for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_RADIO_BUTTON))
      if (it->variable == variable && it->value == value) return it;
    return nullptr;
  }
  static bool Enabled(const Scrollable_View_Item *it) {
    return it && Is_Scrollable_View_Item_Enabled(it);
  }
  // The y of each section's check box, top to bottom.
  std::vector<int> Section_Ys() const {
    std::vector<int> ys;
    // Section boxes are told from the other check boxes by their x of 26 alone, so moving them in
    // the page means changing this number too.
    for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_CHECK_BOX))
      if (it->x1 == 26) ys.push_back(it->y1);
    return ys;
  }

  // The folder of NAD_EC5_PNG_DIR when set (to look at), else a temporary.
  std::string Png_Path(const std::string &name) const {
    const char *keep = std::getenv("NAD_EC5_PNG_DIR");
    return keep && *keep ? std::string(keep) + "/" + name : pictures.file(name);
  }

  // These folders come before the variables that use their paths, as members are initialised in
  // the order of declaration.
  Temp_Dir exec, pictures;
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
  // The page's picture pieces come from the generated environment.
  Scoped_Env data_env{"DATA", TRELIX_ENV_DIR "/DATA"};
  NAD_EC5_Record record;
  // Passed on by Draw, so a test sets it to 0 before drawing to get the read-only page.
  int editable = 1;
  int area = -1;
};

TEST_F(NadEc5PageTest, SectionsStackAtTheirHeightsBelowTheBanner) {
  Draw();
  int banner = 0;
  for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_TEXT))
    if (std::string(it->text) == "Parameter für alle orvant-Stabwerksprogramme") {
      banner++;
      EXPECT_EQ(it->x1, 6);
      EXPECT_EQ(it->y1, 20);
    }
  EXPECT_EQ(banner, 1);
  // 45 + 263, + 310, + 120, + 165, + 185, + 140, + 160, + 65; the options
  // table's box sits 15 lower.
  EXPECT_EQ(Section_Ys(), (std::vector<int>{45, 308, 618, 738, 903, 1088, 1228, 1388, 1468}));
  const Scrollable_View_Item *crack = Check_Box("Tragfähigkeit: Rissfaktor");
  ASSERT_NE(crack, nullptr);
  EXPECT_EQ(crack->variable, &EC5_Section_Expanded[EC5_GROUP_CRACK]);
  // The fields sit where the pictures leave room for them.
  const Scrollable_View_Item *k_mod = View_Area_Bound(area, SVI_FLOAT_FIELD, &record.k_mod[4][2]);
  ASSERT_NE(k_mod, nullptr);
  EXPECT_EQ(k_mod->x1, 202);
  // The section starts at 308, its table 86 lower, and the rows are 18 apart, so row 4 lies at
  // 466.
  EXPECT_EQ(k_mod->y1, 308 + 86 + 4 * 18);
  const Scrollable_View_Item *w =
      View_Area_Bound(area, SVI_FLOAT_FIELD, &record.deflection[NAD_EC5_W_NET_FIN_CANTILEVER]);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->x1, 170);
  EXPECT_EQ(w->y1, 738 + 132);
  EXPECT_STREQ(w->text, "%3.0f");
  // Nine pictures of the nine pieces.
  const auto pictures = View_Area_Items(area, SVI_DRAW_FUNCTION);
  std::vector<int> pieces;
  // The user data points to the number of the piece, the same argument that Draw_EC5_NAD_Picture
  // gets when it is called directly further down.
  for (const Scrollable_View_Item *p : pictures)
    pieces.push_back(*static_cast<int *>(p->user_data));
  EXPECT_EQ(pieces, (std::vector<int>{5, 8, 1, 2, 3, 4, 6, 9, 7}));
}

TEST_F(NadEc5PageTest, ClosedSectionsAndTheMissingBanner) {
  // The leading 0 turns off the first group, and the banner goes with it, so the sections begin at
  // y 20 instead of 45.
  Install_NAD_Definition(exec, 151, Rule_String_Definition("011111111"));
  Scoped_Env app("ZEK_APPLICATION_NUMBER", "151");
  for (int &e : EC5_Section_Expanded) e = 0;
  EC5_Section_Expanded[EC5_GROUP_OPTIONS] = 1;
  Draw();
  EXPECT_EQ(View_Area_Count_Texts(area, "Parameter für alle orvant-Stabwerksprogramme"), 0);
  EXPECT_EQ(Check_Box("Biegedrillknicken: Berechnung der bezogenen Kippschlankheit"), nullptr);
  // Closed sections take 25 pixels each from y 20.
  EXPECT_EQ(Section_Ys(), (std::vector<int>{20, 45, 70, 95, 120, 145, 170, 210}));
  // The options part is open here, so an empty list also shows that it brings no picture of its
  // own.
  EXPECT_TRUE(View_Area_Items(area, SVI_DRAW_FUNCTION).empty());
}

TEST_F(NadEc5PageTest, CrackFactorBoxChoosesTheNationalRule) {
  record.variant = 1; // the options of the German annex
  Draw();
  const Scrollable_View_Item *kcr_box = Box_Beside("   cr nach NA-DE anwenden");
  ASSERT_NE(kcr_box, nullptr);
  // The box is not bound to k_cr_form itself: its own variable is 0 for rule 1 and 1 for rule 2,
  // and it is set anew on each build. That is why the tests check both the box and the record.
  ASSERT_EQ(*kcr_box->variable, 0);
  EXPECT_TRUE(Enabled(View_Area_Bound(area, SVI_FLOAT_FIELD, &record.k_cr[0])));

  EXPECT_EQ(Click(kcr_box), 1);
  EXPECT_EQ(record.k_cr_form, 2);
  // Drawn again: the box is set, the radio of rule 2 chosen, the kcr values
  // shown but not editable.
  kcr_box = Box_Beside("   cr nach NA-DE anwenden");
  ASSERT_NE(kcr_box, nullptr);
  EXPECT_EQ(*kcr_box->variable, 1);
  const Scrollable_View_Item *k_cr_0 = View_Area_Bound(area, SVI_FLOAT_FIELD, &record.k_cr[0]);
  const Scrollable_View_Item *k_cr_1 = View_Area_Bound(area, SVI_FLOAT_FIELD, &record.k_cr[1]);
  // Checked for null first, as Enabled() returns false for a missing field too and could not tell
  // it from a locked one.
  ASSERT_NE(k_cr_0, nullptr);
  ASSERT_NE(k_cr_1, nullptr);
  EXPECT_FALSE(Enabled(k_cr_0));
  EXPECT_FALSE(Enabled(k_cr_1));
  // Choosing the national rule locks the values but does not overwrite them, so they are still
  // there when rule 1 is chosen again.
  EXPECT_DOUBLE_EQ(record.k_cr[0], 0.67);
  EXPECT_EQ(*Radio(&record.k_cr_form, 2)->variable, 2);
  EXPECT_TRUE(Enabled(Radio(&record.k_cr_form, 1)));

  // Rule 1 by its radio button makes them editable on the next build and
  // clears the box.
  EXPECT_EQ(Click(Radio(&record.k_cr_form, 1)), 1);
  EXPECT_EQ(record.k_cr_form, 1);
  EXPECT_TRUE(Enabled(View_Area_Bound(area, SVI_FLOAT_FIELD, &record.k_cr[0])));
  EXPECT_EQ(*Box_Beside("   cr nach NA-DE anwenden")->variable, 0);

  // Clicked again: back to rule 2; then once more to rule 1.
  EXPECT_EQ(Click(Box_Beside("   cr nach NA-DE anwenden")), 1);
  EXPECT_EQ(record.k_cr_form, 2);
  EXPECT_EQ(Click(Box_Beside("   cr nach NA-DE anwenden")), 1);
  EXPECT_EQ(record.k_cr_form, 1);
}

TEST_F(NadEc5PageTest, ReadOnlyPageIgnoresClicksButSectionsStillFold) {
  record.variant = 1;
  editable = 0;
  Draw();
  EXPECT_FALSE(Enabled(View_Area_Bound(area, SVI_FLOAT_FIELD, &record.k_cr[0])));
  EXPECT_FALSE(Enabled(View_Area_Bound(area, SVI_FLOAT_FIELD, &record.gamma_M_solid)));
  // The click still reaches the area and is handled; only the result and the unchanged record show
  // that nothing was edited.
  EXPECT_NE(Click(Box_Beside("   cr nach NA-DE anwenden")), 1);
  EXPECT_EQ(record.k_cr_form, 1);
  EXPECT_NE(Click(Radio(&record.w_net_fin_comb, 2)), 1);
  EXPECT_EQ(record.w_net_fin_comb, 1);
  // The section boxes stay live.
  EXPECT_EQ(Click(Check_Box("Materialsicherheitsbeiwerte")), 1);
  EXPECT_EQ(EC5_Section_Expanded[EC5_GROUP_MATERIAL], 0);
  // A closed section creates no fields at all, so looking one up by its bound value gives null
  // rather than a hidden item.
  EXPECT_EQ(View_Area_Bound(area, SVI_FLOAT_FIELD, &record.gamma_M_fire), nullptr);
}

TEST_F(NadEc5PageTest, OptionsTableFollowsTheSwitchWord) {
  // Switch word 0: the kcr values in place of the national options.
  Draw();
  EXPECT_EQ(Box_Beside("   cr nach NA-DE anwenden"), nullptr);
  EXPECT_EQ(View_Area_Count_Texts(area, "Stahl in Verbindungen"), 0);
  EXPECT_EQ(View_Area_Count_Texts(area, "Andere"), 1);
  int kcr_fields = 0;
  for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_FLOAT_FIELD))
    if (it->number == &record.k_cr[0] || it->number == &record.k_cr[1]) kcr_fields++;
  // Each of the two values is bound twice, so both places edit the same number in the record.
  EXPECT_EQ(kcr_fields, 4); // in the crack section and in the table

  record.variant = 1;
  Draw();
  EXPECT_EQ(View_Area_Count_Texts(area, "Andere"), 0);
  const Scrollable_View_Item *steel =
      View_Area_Bound(area, SVI_FLOAT_FIELD, &record.gamma_M_product[8]);
  ASSERT_NE(steel, nullptr);
  EXPECT_EQ(steel->x1, 136);
  EXPECT_STREQ(steel->text, "%5.2f");
  // Each national switch has its box.
  const int *switches[] = {
      &record.na1_table,        &record.na4_table,     &record.na15_table,
      &record.na11_nails,       &record.threaded_rods, &record.lateral_torsional,
      &record.fasteners_simple, &record.na20_walls,    &record.na21_sill,
      &record.na8_1_6_tension,  &record.na7_holes,     &record.k_mod_na1b};
  for (const int *s : switches) EXPECT_NE(View_Area_Bound(area, SVI_CHECK_BOX, s), nullptr);
  // These boxes are bound directly to the ints of the record, so one click leaves the 1 in
  // na21_sill itself, without the detour the kcr box takes.
  EXPECT_EQ(Click(View_Area_Bound(area, SVI_CHECK_BOX, &record.na21_sill)), 1);
  EXPECT_EQ(record.na21_sill, 1);
}

TEST_F(NadEc5PageTest, PicturesCopyTheirPieceOfTheBitmap) {
  struct Case {
    int piece;
    std::string call; // source rectangle, then the target at (10, 20)
  };
  // The pieces are copied at their own size. Piece 6 is 375 wide and 696 - 540 = 156 high, so from
  // (10, 20) it reaches (385, 176). The 400 by 300 passed to the function does not stretch it.
  const Case cases[] = {
      {1, "0 0 367 129 10 20 377 149"},
      {6, "0 540 375 696 10 20 385 176"},
      {9, "0 940 375 1048 10 20 385 128"},
  };
  for (const Case &c : cases) {
    Zek_Px_Record_Start();
    int piece = c.piece;
    Draw_EC5_NAD_Picture(10, 20, 400, 300, &piece);
    Zek_Px_Record_Stop();
    ASSERT_EQ(Zek_Px_Recorded().size(), 1u) << c.piece;
    EXPECT_EQ(Zek_Px_Recorded()[0], "pxDrawPartialTransparentDIB \"NAD\\EC5OrvantNads.bmp\" " +
                                        c.call + " 201 -1 255 251 240")
        << c.piece;
  }
  // Valid pieces are 1 to 9; the numbers just outside, a negative one and a null pointer must draw
  // nothing at all.
  for (int piece : {0, 10, -1}) {
    Zek_Px_Record_Start();
    Draw_EC5_NAD_Picture(10, 20, 400, 300, &piece);
    Draw_EC5_NAD_Picture(10, 20, 400, 300, nullptr);
    Zek_Px_Record_Stop();
    EXPECT_TRUE(Zek_Px_Recorded().empty()) << piece;
  }
}

// Writes three pictures of the page to be looked at; the test itself only fails if a file cannot
// be written. Four sections are folded so that the rest, with the national options, takes less
// height.
TEST_F(NadEc5PageTest, PageLooksRight) {
  record.variant = 1;
  EC5_Section_Expanded[EC5_GROUP_MATERIAL] = 0;
  EC5_Section_Expanded[EC5_GROUP_K_MOD] = 0;
  EC5_Section_Expanded[EC5_GROUP_K_DEF] = 0;
  EC5_Section_Expanded[EC5_GROUP_DEFLECTION] = 0;
  Draw();
  Draw_Scrollable_View_Area(area, 0, 0, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
  ASSERT_EQ(Zek_Frame_Write_PNG(Png_Path("nad_ec5_page.png").c_str()), 1);
  Scroll_Scrollable_View_Area_to_Rect(area, 0, 900, 10, 1200);
  int sx = 0, sy = 0;
  // The drawing call needs the position actually reached, so it is asked for after each scroll
  // instead of using the 900 or 1300 requested.
  Get_Scrollable_View_Area_Scroll_Pos(area, &sx, &sy);
  Draw_Scrollable_View_Area(area, sx, sy, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
  ASSERT_EQ(Zek_Frame_Write_PNG(Png_Path("nad_ec5_page_options.png").c_str()), 1);
  Scroll_Scrollable_View_Area_to_Rect(area, 0, 1300, 10, 1600);
  Get_Scrollable_View_Area_Scroll_Pos(area, &sx, &sy);
  Draw_Scrollable_View_Area(area, sx, sy, AREA_X1, AREA_Y1, AREA_X2, AREA_Y2);
  ASSERT_EQ(Zek_Frame_Write_PNG(Png_Path("nad_ec5_page_end.png").c_str()), 1);
}

// Tables of the active set, written with and without definitions.
class NadEc5TablesTest : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_NAD_Module();
    Reset_Application_Definitions();
    Get_NAD_Name();
    // Comes last so that the tables start from the standard values, whatever set the calls before
    // it leave active.
    Init_NAD_EC5_Standard(&Active_NAD_Set.ec5);
  }
  void TearDown() override {
    Reset_NAD_Module();
    Reset_Application_Definitions();
  }
  static std::string Tables() { return NAD_Output(Write_EC5_NAD_Tables); }
  static bool Has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
  }
  Temp_Dir exec;
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
  Scoped_Env data_env{"DATA", nullptr};
  Scoped_Env dram_env{"DRAM", nullptr};
};

TEST_F(NadEc5TablesTest, StandardValuesInTwoColumns) {
  const std::string text = Tables();
  EXPECT_TRUE(Has(text, " ständig und vorübergehend   Vollholz           1.30\n"));
  EXPECT_TRUE(Has(text, " lange      0.70  0.70  0.55\n"));
  EXPECT_TRUE(Has(text, " k\xCE\\def\xCEr =     0.60  0.80  2.00\n"));
  EXPECT_TRUE(Has(text, " w\xCE\\net,fin\xCEr      l/300    l/150\n"));
  EXPECT_TRUE(Has(text, "k\xCE\\cr\xCEr = 0.67   für Voll- und Brettschichtholz\n"));
  EXPECT_TRUE(Has(text, " k\xCE\\shape\xCEr = 1 + 0.15 h/b, jedoch maximal 2.00\n"));
  EXPECT_TRUE(Has(text, " Tab. 2.3     \xC0\xCE\\M\xCEr = 1.30                     Vollholz\n"));
  EXPECT_TRUE(
      Has(text, "              \xC0\xCE\\M\xCEr = 1.25                     Nagelplatten\n"));
  EXPECT_FALSE(Has(text, "Stahl in Verbindungen"));
  // Two columns: the record of the position, the right column, back left.
  EXPECT_LT(text.find("#STOREY\n4\n"), text.find(" Materialsicherheitsbeiwerte"));
  // The stored height has the same number 4 in both records. It is brought back only after the
  // last table of the left column has ended, and then the wider margin starts the right column at
  // the height where the left one began.
  EXPECT_TRUE(Has(text, "alle Arten         1.00\n#END_OF_TEXT\n#RESTOREY\n4\n#MARGINS\n1 11 0\n"
                        "#SHOWTABLE\n0 1 0\n Modifikationsbeiwerte\n"));
  EXPECT_TRUE(Has(text, "l/300    l/150\n#END_OF_TEXT\n#MARGINS\n1 0 0\n#YPOS\n1 -6.2\n"));
  // The golden file holds the complete text; the single checks above say which part is wrong when
  // it no longer matches.
  Expect_Golden(text, "nad/ec5_tables_standard.oli");
}

TEST_F(NadEc5TablesTest, NationalOptionsWithRestrictedRules) {
  // The first and the last group are off, so the lateral torsional and the torsion parts must be
  // gone. With groups missing the output also falls back to one column, without stored positions
  // or a second margin.
  Install_NAD_Definition(exec, 151, Rule_String_Definition("011111110"));
  Scoped_Env app("ZEK_APPLICATION_NUMBER", "151");
  NAD_EC5_Record &r = Active_NAD_Set.ec5;
  r.variant = 1;
  // Rule 2 makes the table print the formula with fv,k in place of the 0.67 of the standard
  // output.
  r.k_cr_form = 2;
  r.w_net_fin_comb = 2;
  r.na4_table = 1;
  r.na20_walls = 1;
  // Entry 8 is the steel in connections, whose line is printed with switch word 1 but not in the
  // standard output.
  r.gamma_M_product[8] = 1.1;
  const std::string text = Tables();
  EXPECT_FALSE(Has(text, "Kippschlankheit"));
  EXPECT_FALSE(Has(text, "#STOREY")); // one column
  EXPECT_FALSE(Has(text, "#MARGINS\n1 11 0\n"));
  EXPECT_FALSE(Has(text, "Torsionsspannungen"));
  EXPECT_TRUE(Has(text, " k\xCE\\cr\xCEr = 2.0/fv,k   für Nadelholz\n"));
  EXPECT_TRUE(Has(text, " quasiständiger Kombination\n"));
  EXPECT_TRUE(Has(text, " 3.1.3        Tabelle NA.4 anwenden         Modifikationsbeiwerte\n"));
  EXPECT_TRUE(Has(text, " 9.2.4.2      Abminderung der Tragf.        bei hor. Stoß und kurzen "
                        "Tafeln\n (NA.20)  \n"));
  EXPECT_TRUE(Has(text, "              \xC0\xCE\\M\xCEr = 1.10                     Stahl in "
                        "Verbindungen\n"));
  Expect_Golden(text, "nad/ec5_tables_germany.oli");
}

TEST_F(NadEc5TablesTest, TorsionOnlyHasNoTitleBlock) {
  Install_NAD_Definition(exec, 151, Rule_String_Definition("000000001"));
  Scoped_Env app("ZEK_APPLICATION_NUMBER", "151");
  const std::string text = Tables();
  EXPECT_FALSE(Has(text, "Ausgewählte Nachweisparameter"));
  EXPECT_TRUE(Has(text, "#SHOWTABLE\n0 2 0\n Abminderungsfaktor zum Nachweis der "
                        "Torsionsspannungen:\n"));
  // The first and the last match are the same, so there is exactly one table block.
  EXPECT_EQ(text.find("#SHOWTABLE"), text.rfind("#SHOWTABLE"));
}

TEST_F(NadEc5TablesTest, NothingWithoutDocument) {
  Write_EC5_NAD_Tables(nullptr);
}

// Every part open, editable or not: no text overlaps another or a picture,
// none runs past the explanation box.
TEST_F(NadEc5PageTest, NoTextOverlapsOrRunsPastTheBox) {
  // Gathers what the layout check reports over all four combinations and is compared with the list
  // once, after the loops. The state names and the comparison share the prefix "ec5 ", so changing
  // one means changing the other.
  std::vector<screen_layout::Found> found;
  for (int variant : {0, 1})
    for (int on : {1, 0}) {
      editable = on;
      record.variant = variant;
      Draw();
      const std::string state =
          "variant " + std::to_string(variant) + " editable " + std::to_string(on);
      for (const std::string &problem : NAD_Page_Layout_Problems(area, "ec5 " + state, &found))
        ADD_FAILURE() << state << ": " << problem;
    }
  screen_layout::Expect_As_Listed("nad", "ec5 ", found, screen_layout::Allowed_More_File);
}

} // namespace
