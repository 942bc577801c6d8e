// The cover-plate sections of a cover-plate splice's connection page, built
// headless on a sheet of their own from the fixture splice: which inputs a
// set shows under its switches, where the pictures go, the row-count clamp
// as a typed value, and the pictures' files.
#include "shell/pages/cover_plate_sections.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "material/bolt_input.h"
#include "material/steel_grade_input.h"
#include "platform/orvantwin/modal_test_util.h"
#include "shell/buttons/actbutton.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/cover_plate_check.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/shell/main/main_window_run.h"
#include "tests/shell/pages/connection_page_fixture.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

enum {
  AREA_EVENT = 20,
  AREA_X1 = 10,
  AREA_Y1 = 10,
  AREA_X2 = 1010,
  AREA_Y2 = 760,
  PAGE_X = 10,
  PAGE_Y = 30,
  LINE_STEP = 22,
  PARAGRAPH_STEP = 18
};

const char DATA_DIR[] = TRELIX_ENV_DIR "/DATA";

// The fixture splice of mode 165 (HE 280 A on both sides, the sets of the
// mode's defaults) and a sheet whose view area holds one section.
class CoverPlateSectionsTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Read_Fixture("coverplate_165_01.INP", 165);
    ASSERT_TRUE(Modal_Test_Start());
    Init_UI_Palette();
    // The page state as the program has it after opening the joint.
    Page_State = Joint_Page_State{};
    Reset_Page_Markers();
    Joint_Model_To_Pages(model);
    Reset_Act_Buttons();
    ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, 767, 1, 0, "Test", 10, ZEK_SHEET_MODAL), 0);
    Add_Escape_Area_to_PS(AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, 1, AREA_EVENT);
    area = Create_Scrollable_View_Area(AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, 0, 0);
    ASSERT_GE(area, 0);
    Build();
    Activate_Prop_Sheet();
  }
  void TearDown() override {
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    Modal_Test_Finish();
    Pages_To_Joint_Model(model);
    Page_State = Joint_Page_State{};
    JointTest::TearDown();
  }

  Cover_Plate_Set *Set() {
    Joint_Geometry_Block &g = model->Geometry;
    return index == COVER_PLATE_TOP_FLANGE ? &g.Cover_Top
           : index == COVER_PLATE_WEB      ? &g.Cover_Web
                                           : &g.Cover_Bottom;
  }
  // The page as a register page builds it: cells and input slots from the
  // start, the section from (PAGE_X, PAGE_Y).
  void Build() {
    Reset_Item_Color_Cells();
    Clear_Scrollable_View_Area(area);
    Set_Bolt_Input_Slot(0);
    Set_Steel_Grade_Input_Slot(0);
    // The splice's gap and spacing check, as the connection page hands them on.
    const Joint_Geometry_Block &g = model->Geometry;
    Set_Cover_Plate_Page_Splice(g.Beam_Gap, g.Check_Bolt_Spacing > BOLT_SPACING_OFF);
    y = PAGE_Y;
    returned =
        Fill_Cover_Plate_Section(Set(), index, area, PAGE_X, &y, LINE_STEP, PARAGRAPH_STEP, 1000,
                                 enabled, uniform_steel, uniform_bolts, further, &spare_y);
    Finish_Scrollable_View_Area(area);
  }

  std::vector<const Scrollable_View_Item *> Items(int kind = 0) const {
    return View_Area_Items(area, kind);
  }
  int Count_Texts(const std::string &text) const { return View_Area_Count_Texts(area, text); }
  const Scrollable_View_Item *Bound(int kind, const void *variable) const {
    return View_Area_Bound(area, kind, variable);
  }
  const Scrollable_View_Item *Field(const double *v) const { return Bound(SVI_FLOAT_FIELD, v); }
  const Scrollable_View_Item *Check_Box(const int *v) const { return Bound(SVI_CHECK_BOX, v); }
  std::vector<const Scrollable_View_Item *> Pictures(const std::string &file) const {
    std::vector<const Scrollable_View_Item *> found;
    for (const Scrollable_View_Item *it : Items(SVI_PICTURE))
      if (it->text && file == it->text) found.push_back(it);
    return found;
  }

  // Clicks at the area point (x, y) and lets the area take the event; then
  // the page is built again.
  int Click(int x, int y_at) {
    const std::string script =
        "click " + std::to_string(AREA_X1 + x) + " " + std::to_string(AREA_Y1 + y_at) + "\n";
    EXPECT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), AREA_EVENT);
    const int changed = Handle_Scrollable_View_Area_Event(area);
    Build();
    return changed;
  }
  // Types the text into the number field and confirms it.
  int Type(const Scrollable_View_Item *field, const std::string &text) {
    const std::string at =
        std::to_string(AREA_X1 + field->x1 + 5) + " " + std::to_string(AREA_Y1 + field->y1 - 4);
    const std::string script =
        "press " + at + "\nrelease " + at + "\nwait 20\ntext \"" + text + "\"\nkey Down\n";
    EXPECT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), AREA_EVENT);
    const int changed = Handle_Scrollable_View_Area_Event(area);
    Build();
    return changed;
  }

  Scoped_Env no_display_{"DISPLAY", nullptr};
  Scoped_Env no_script_{"ZEK_EVENT_SCRIPT", nullptr};
  Scoped_Env data_{"DATA", DATA_DIR};
  int area = -1;
  int index = COVER_PLATE_TOP_FLANGE;
  int enabled = 1, uniform_steel = 0, uniform_bolts = 0, further = 1;
  int y = 0, returned = 0, spare_y = 0;
};

// Which inputs a set shows under its switches, the page's uniform records,
// the further settings and the row counts, and the hidden switch cleared at
// the build.
TEST_F(CoverPlateSectionsTest, ASetShowsTheInputsItsSwitchesAsk) {
  const struct {
    const char *what;
    int index, present, inner, uniform_steel, uniform_bolts, further, right_equals_left;
    double n_1, n_2, filler_outer, filler_inner;
  } cases[] = {
      {"top flange, all", COVER_PLATE_TOP_FLANGE, 1, 1, 0, 0, 1, 0, 2, 2, 0, 0},
      {"top flange absent", COVER_PLATE_TOP_FLANGE, 0, 1, 0, 0, 1, 0, 2, 2, 0, 0},
      {"flange without inner plates", COVER_PLATE_BOTTOM_FLANGE, 1, 0, 0, 0, 1, 0, 2, 2, 0, 0},
      {"flange, one row each way", COVER_PLATE_TOP_FLANGE, 1, 1, 0, 0, 1, 0, 1, 1, 0, 0},
      {"flange, no further settings", COVER_PLATE_TOP_FLANGE, 1, 1, 0, 0, 0, 0, 2, 2, 0, 0},
      {"flange, uniform steel and bolts", COVER_PLATE_TOP_FLANGE, 1, 1, 1, 1, 1, 0, 3, 2, 0, 0},
      {"flange, right = left", COVER_PLATE_BOTTOM_FLANGE, 1, 1, 0, 0, 1, 1, 2, 2, 0, 0},
      {"flange with fillers", COVER_PLATE_TOP_FLANGE, 1, 1, 0, 0, 1, 0, 2, 2, 5, 4},
      {"flange fillers, no inner plates", COVER_PLATE_TOP_FLANGE, 1, 0, 0, 0, 1, 0, 2, 2, 5, 4},
      {"fillers of 0.1 mm count as none", COVER_PLATE_TOP_FLANGE, 1, 1, 0, 0, 1, 0, 2, 2, 0.1, 0.1},
      {"web, all", COVER_PLATE_WEB, 1, 1, 0, 0, 1, 0, 2, 3, 0, 0},
      {"web absent", COVER_PLATE_WEB, 0, 0, 0, 0, 1, 0, 2, 3, 0, 0},
      {"web, no further settings", COVER_PLATE_WEB, 1, 0, 0, 0, 0, 0, 2, 3, 0, 0},
      {"web, one bolt set, right = left", COVER_PLATE_WEB, 1, 0, 1, 1, 1, 1, 1, 3, 6, 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    index = c.index;
    Cover_Plate_Set *set = Set();
    const int web = c.index == COVER_PLATE_WEB;
    set->Present = c.present;
    set->Inner_Plates = c.inner;
    set->Chamfered = 1;
    uniform_steel = c.uniform_steel;
    uniform_bolts = c.uniform_bolts;
    further = c.further;
    Page_State.Cover_Right_Equals_Left[c.index] = c.right_equals_left;
    Page_State.Cover_Row_Count_1[c.index][PAGE_GROUP_LEFT] = c.n_1;
    Page_State.Cover_Row_Count_2[c.index][PAGE_GROUP_LEFT] = c.n_2;
    Page_State.Cover_Row_Count_1[c.index][PAGE_GROUP_RIGHT] = 2;
    Page_State.Cover_Row_Count_2[c.index][PAGE_GROUP_RIGHT] = 2;
    Page_State.Filler_Thickness[c.index][0] = c.filler_outer;
    Page_State.Filler_Thickness[c.index][1] = c.filler_inner;
    Build();

    const int shown = c.present;
    const int inner = shown && !web && c.inner;
    const int groups = !shown ? 0 : c.right_equals_left ? 1 : 2;
    ASSERT_NE(Check_Box(&set->Present), nullptr);
    EXPECT_EQ(Check_Box(&set->Present)->text,
              std::string(web ? "Laschen beidseitig" : "Außenlasche"));
    if (!shown) {
      // The section ends after its switch, one paragraph lower.
      EXPECT_EQ(Items().size(), 1u);
      EXPECT_EQ(y, PAGE_Y + PARAGRAPH_STEP);
      EXPECT_EQ(returned, y);
      continue;
    }
    EXPECT_EQ(Check_Box(&set->Inner_Plates) != nullptr, !web);
    EXPECT_NE(Field(&set->Outer_Plate.t), nullptr);
    EXPECT_NE(Field(&set->Outer_Plate.b), nullptr);
    EXPECT_NE(Field(&set->Outer_Plate.l), nullptr);
    // The steel grade input: its "Vorgabe" switch.
    EXPECT_EQ(Check_Box(&set->Outer_Plate.material.user_defined) != nullptr, !c.uniform_steel);
    EXPECT_EQ(Field(&set->Inner_Plate.t) != nullptr, inner);
    EXPECT_EQ(Field(&set->Inner_Plate.b) != nullptr, inner);
    EXPECT_EQ(Field(&set->Inner_Plate.l), nullptr); // the outer plate's length serves
    EXPECT_EQ(Field(&Page_State.Filler_Thickness[c.index][0]) != nullptr, c.filler_outer > 0.1);
    EXPECT_EQ(Field(&Page_State.Filler_Thickness[c.index][1]) != nullptr,
              inner && c.filler_inner > 0.1);
    // Only the web plates follow the profile: a flange's switch is cleared.
    EXPECT_EQ(Check_Box(&set->Chamfered) != nullptr, web);
    EXPECT_EQ(set->Chamfered, web ? 1 : 0);

    // The groups: the left one, the right one unless it is the left one's.
    EXPECT_EQ(Count_Texts("Schrauben links"), 1);
    EXPECT_NE(Check_Box(&Page_State.Cover_Right_Equals_Left[c.index]), nullptr);
    EXPECT_EQ(Count_Texts("Schrauben  rechts"), groups == 2 ? 1 : 0);
    EXPECT_EQ(Count_Texts("Schraubengröße"), c.uniform_bolts ? 0 : groups);
    // The further settings open the bolts' preload part (fit bolt and key
    // width).
    int fitted = 0;
    for (const Scrollable_View_Item *it : Items(SVI_CHECK_BOX))
      if (it->text && std::string(it->text) == "Passschraube") fitted++;
    EXPECT_EQ(fitted, c.uniform_bolts || !c.further ? 0 : groups);
    EXPECT_EQ(Count_Texts("Schrauben gleichmäßig"), web ? groups : 0);
    EXPECT_EQ(Bound(SVI_RADIO_BUTTON, &set->Left_Bolts.Bolt_Thread) != nullptr, true);
    EXPECT_EQ(Bound(SVI_RADIO_BUTTON, &set->Right_Bolts.Bolt_Thread) != nullptr, groups == 2);
    const Cover_Plate_Bolt_Group &left = set->Left_Bolts;
    EXPECT_NE(Field(&Page_State.Cover_Row_Count_1[c.index][PAGE_GROUP_LEFT]), nullptr);
    EXPECT_NE(Field(&Page_State.Cover_Row_Count_2[c.index][PAGE_GROUP_LEFT]), nullptr);
    EXPECT_NE(Field(&left.e1), nullptr);
    EXPECT_NE(Field(&left.e2), nullptr);
    EXPECT_EQ(Field(&left.p1) != nullptr, c.n_1 > 1);
    EXPECT_EQ(Field(&left.p2) != nullptr, c.n_2 > 1);
    EXPECT_NE(Field(&left.e11), nullptr);
    // A flange shows w_2 and, with inner plates only, e_22; the web e_22.
    EXPECT_EQ(Field(&set->w2) != nullptr, !web);
    EXPECT_EQ(Field(&left.e22) != nullptr, web || c.inner);
    EXPECT_EQ(Count_Texts(web ? "vertikal" : "Schraubenreihen je Träger und Flanschseite"), groups);
    EXPECT_EQ(Field(&Page_State.Cover_Row_Count_1[c.index][PAGE_GROUP_RIGHT]) != nullptr,
              groups == 2);

    EXPECT_EQ(Pictures(web ? "lasche3.bmp" : "lasche1.bmp").size(), 1u);
    EXPECT_EQ(Pictures(web ? "lasche1.bmp" : "lasche3.bmp").size(), 0u);
    EXPECT_EQ(Pictures("lasche2.bmp").size(), c.inner ? 1u : 0u);
  }
}

TEST_F(CoverPlateSectionsTest, ReadOnlyAndEditableFieldsAndTheirClamps) {
  index = COVER_PLATE_TOP_FLANGE;
  Set()->Present = 1;
  Set()->Inner_Plates = 1;
  Page_State.Filler_Thickness[index][0] = 5;
  Build();
  const Cover_Plate_Set *set = Set();
  const Scrollable_View_Item *e1 = Field(&set->Left_Bolts.e1);
  const Scrollable_View_Item *n1 = Field(&Page_State.Cover_Row_Count_1[index][PAGE_GROUP_LEFT]);
  ASSERT_NE(e1, nullptr);
  ASSERT_NE(n1, nullptr);
  EXPECT_EQ(std::string(e1->text), "%6.1f");
  EXPECT_EQ(std::string(n1->text), "%6.0f");
  EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(e1));
  EXPECT_TRUE(Is_Scrollable_View_Item_Enabled(n1));
  for (const double *derived :
       std::vector<const double *>{&set->w1, &set->w2, &set->Left_Bolts.e11, &set->Left_Bolts.e22,
                                   &Page_State.Filler_Thickness[index][0]}) {
    ASSERT_NE(Field(derived), nullptr);
    EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(Field(derived)));
  }
  // A disabled page disables every input of the set.
  enabled = 0;
  Build();
  for (const Scrollable_View_Item *it : Items())
    if (it->kind == SVI_FLOAT_FIELD || it->kind == SVI_CHECK_BOX || it->kind == SVI_RADIO_BUTTON) {
      EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(it)) << (it->text ? it->text : "");
    }
}

// A count typed into a row-count field must lie within 0 and the most rows
// the group's plates hold with the minimum distances of the spacing check:
// one beyond is refused with a message that names the field, the count and
// the bound, and the old count stays; a length does not go below 0. The
// fixture's M16 (d0 = 18 mm: e >= 21.6, p1 >= 39.6, p2 >= 2.4 d0 = 43.2 mm,
// each less the check's 0.001 mm) on plates 400 mm long with a gap of 10 mm:
// n_1 <= 1 + floor((195 - 2 x 21.599) / 39.599) = 4. Across: the web plate of
// 190 mm holds 1 + floor((190 - 43.198) / 43.199) = 4; the inner flange
// plates of 100 mm 1 + floor(56.802 / 43.199) = 2; the outer flange plate of
// 260 mm, one p2 kept for w2, 1 + floor((260 - 43.199 - 43.198) / 43.199) =
// 5. With the spacing check off only the fixed bound of 50 holds.
TEST_F(CoverPlateSectionsTest, TypedCountsBeyondThePlatesAreRefused) {
  const struct {
    int index, inner, spacing, count; // count 1: n_r1, 2: n_r2, 0: e_1
    const char *typed;
    double expected;
    const char *refused; // the message's first line
  } cases[] = {
      {COVER_PLATE_WEB, 0, 1, 1, "1e10", 2,
       "Steglasche: rechter Träger: Anzahl der Schraubenreihen nr1 = 1e+10 > max 4"},
      {COVER_PLATE_WEB, 0, 1, 1, "-3", 2,
       "Steglasche: rechter Träger: Anzahl der Schraubenreihen nr1 = -3 < min 0"},
      {COVER_PLATE_WEB, 0, 1, 1, "4", 4, nullptr},
      {COVER_PLATE_WEB, 0, 1, 1, "5", 2,
       "Steglasche: rechter Träger: Anzahl der Schraubenreihen nr1 = 5 > max 4"},
      {COVER_PLATE_WEB, 0, 1, 2, "1999", 1,
       "Steglasche: rechter Träger: Anzahl der Schraubenreihen nr2 = 1999 > max 4"},
      {COVER_PLATE_WEB, 0, 1, 2, "3", 3, nullptr},
      {COVER_PLATE_TOP_FLANGE, 1, 1, 2, "1999", 1,
       "Gurtlasche oben: rechter Träger: Anzahl der Schraubenreihen nr2 = 1999 > max 2"},
      {COVER_PLATE_TOP_FLANGE, 1, 1, 1, "1999", 2,
       "Gurtlasche oben: rechter Träger: Anzahl der Schraubenreihen nr1 = 1999 > max 4"},
      {COVER_PLATE_BOTTOM_FLANGE, 0, 1, 2, "1999", 1,
       "Gurtlasche unten: rechter Träger: Anzahl der Schraubenreihen nr2 = 1999 > max 5"},
      {COVER_PLATE_WEB, 0, 0, 2, "1999", 1,
       "Steglasche: rechter Träger: Anzahl der Schraubenreihen nr2 = 1999 > max 50"},
      {COVER_PLATE_TOP_FLANGE, 1, 0, 1, "49", 49, nullptr},
      {COVER_PLATE_WEB, 0, 1, 0, "-3", 0, nullptr},
      {COVER_PLATE_WEB, 0, 1, 0, "42.5", 42.5, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.index) + " count " + std::to_string(c.count) + " " + c.typed);
    index = c.index;
    Set()->Present = 1;
    Set()->Inner_Plates = c.inner;
    model->Geometry.Check_Bolt_Spacing = c.spacing ? BOLT_SPACING_WITH_T_STUB : BOLT_SPACING_OFF;
    Page_State.Cover_Right_Equals_Left[index] = 0;
    Page_State.Cover_Row_Count_1[index][PAGE_GROUP_RIGHT] = 2;
    Page_State.Cover_Row_Count_2[index][PAGE_GROUP_RIGHT] = 1;
    Build();
    double *value = c.count == 1   ? &Page_State.Cover_Row_Count_1[index][PAGE_GROUP_RIGHT]
                    : c.count == 2 ? &Page_State.Cover_Row_Count_2[index][PAGE_GROUP_RIGHT]
                                   : &Set()->Left_Bolts.e1;
    const Scrollable_View_Item *field = Field(value);
    ASSERT_NE(field, nullptr);
    ZekClearMessageLog();
    EXPECT_EQ(Type(field, c.typed), 1);
    EXPECT_DOUBLE_EQ(*value, c.expected);
    const std::string message = c.refused
                                    ? std::string(c.refused) + "\nDer bisherige Wert " +
                                          std::to_string(static_cast<int>(c.expected)) + " bleibt."
                                    : std::string();
    EXPECT_EQ(std::string(ZekGetMessageLog()), message);
  }
}

TEST_F(CoverPlateSectionsTest, ClickedSwitchesChangeTheSectionAtTheNextBuild) {
  index = COVER_PLATE_TOP_FLANGE;
  Cover_Plate_Set *set = Set();
  set->Present = 1;
  set->Inner_Plates = 0;
  Page_State.Cover_Right_Equals_Left[index] = 0;
  Build();
  ASSERT_EQ(Field(&set->Inner_Plate.t), nullptr);
  // "Innenlasche" on the section's first line.
  const Scrollable_View_Item *inner = Check_Box(&set->Inner_Plates);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->y1, PAGE_Y);
  EXPECT_EQ(inner->x1, PAGE_X + 220);
  EXPECT_EQ(Click(inner->x1 + 5, inner->y1 - 4), 1);
  EXPECT_EQ(set->Inner_Plates, 1);
  ASSERT_NE(Field(&set->Inner_Plate.t), nullptr);
  EXPECT_EQ(Field(&set->Inner_Plate.t)->x1, PAGE_X + 230);

  // "= rechts": only the left group is left to edit.
  const Scrollable_View_Item *equal = Check_Box(&Page_State.Cover_Right_Equals_Left[index]);
  ASSERT_NE(equal, nullptr);
  EXPECT_EQ(Count_Texts("Schrauben  rechts"), 1);
  EXPECT_EQ(Click(equal->x1 + 5, equal->y1 - 4), 1);
  EXPECT_EQ(Page_State.Cover_Right_Equals_Left[index], 1);
  EXPECT_EQ(Count_Texts("Schrauben  rechts"), 0);
  EXPECT_EQ(Field(&set->Right_Bolts.e1), nullptr);
  EXPECT_NE(Field(&set->Left_Bolts.e1), nullptr);

  // "Außenlasche" off: nothing but the switch.
  const Scrollable_View_Item *outer = Check_Box(&set->Present);
  ASSERT_NE(outer, nullptr);
  EXPECT_EQ(Click(outer->x1 + 5, outer->y1 - 4), 1);
  EXPECT_EQ(set->Present, 0);
  EXPECT_EQ(Items().size(), 1u);
}

// The pictures stand from 10 pixels above the line after the bolt groups,
// in their sizes, the inner plates' 175 pixels right of the first; the
// section goes on the picture's height and 15 pixels lower. spare_y only
// moves down.
TEST_F(CoverPlateSectionsTest, PicturesAndTheSectionsEnd) {
  const struct {
    int index;
    const char *file;
    int width, height;
  } cases[] = {{COVER_PLATE_TOP_FLANGE, "lasche1.bmp", 160, 114},
               {COVER_PLATE_WEB, "lasche3.bmp", 167, 109},
               {COVER_PLATE_BOTTOM_FLANGE, "lasche1.bmp", 160, 114}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    index = c.index;
    Set()->Present = 1;
    Set()->Inner_Plates = 1;
    spare_y = 0;
    Build();
    const std::vector<const Scrollable_View_Item *> first = Pictures(c.file);
    const std::vector<const Scrollable_View_Item *> inner = Pictures("lasche2.bmp");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(inner.size(), 1u);
    const Scrollable_View_Item *p = first[0], *q = inner[0];
    EXPECT_EQ(p->x2 - p->x1 + 1, c.width);
    EXPECT_EQ(p->y2 - p->y1 + 1, c.height);
    EXPECT_EQ(q->x2 - q->x1 + 1, 160);
    EXPECT_EQ(q->y2 - q->y1 + 1, 83);
    EXPECT_EQ(q->x1 - p->x1, 175);
    EXPECT_EQ(q->y1, p->y1);
    EXPECT_EQ(p->colour, Nearest_RGB_Color(255, 255, 255)); // white is transparent
    const int line = p->y1 + 10;
    EXPECT_EQ(y, line + c.height + 15);
    EXPECT_EQ(returned, y);
    EXPECT_EQ(spare_y, y);
    // Every other item lies above the pictures.
    for (const Scrollable_View_Item *it : Items())
      if (it->kind != SVI_PICTURE) {
        EXPECT_LT(it->y1, line) << (it->text ? it->text : "");
      }
    // A lower spare line stays.
    spare_y = y + 100;
    Build();
    EXPECT_EQ(spare_y, y + 100);
  }
}

// The pictures of the sections and of the bolt-row arrangements lie in the
// environment's DATA folder as BMP files of their sizes.
TEST(CoverPlatePictures, FilesHaveTheirSizes) {
  const struct {
    const char *file;
    uint32_t width, height;
  } cases[] = {{"lasche1.bmp", 160, 114},
               {"lasche2.bmp", 160, 83},
               {"lasche3.bmp", 167, 109},
               {"NSRI_list.bmp", 70, 39}}; // three 35 x 13, a greyed copy beside them
  for (const auto &c : cases) {
    const std::string bytes = Read_File_Bytes(std::string(DATA_DIR) + "/" + c.file);
    ASSERT_GE(bytes.size(), 54u) << c.file;
    auto u32 = [&](size_t at) {
      uint32_t v = 0;
      for (int i = 3; i >= 0; i--) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
      return v;
    };
    EXPECT_EQ(bytes.substr(0, 2), "BM") << c.file;
    EXPECT_EQ(u32(2), bytes.size()) << c.file;
    EXPECT_EQ(u32(18), c.width) << c.file;
    EXPECT_EQ(u32(22), c.height) << c.file;
  }
}

// The cover-plate page of mode 165 as the register wrapper builds it, one
// edit at a time through the editing loop's cycle (page, transfer,
// derivation, transfer back, page).
class CoverPlatePageTest : public ConnectionPageTest {
protected:
  void SetUp() override {
    ConnectionPageTest::SetUp();
    Reset_Page_Markers();
  }
  void Open_Splice(const char *fixture) {
    Open(fixture, 165);
    Build(SIDE_RIGHT);
  }
  // The nth item of the label (a text, check box or radio button).
  const Scrollable_View_Item *Nth(const std::string &label, int nth) const {
    for (const Scrollable_View_Item *i = Get_Scrollable_View_Area(area)->first_item; i; i = i->next)
      if ((i->kind == SVI_TEXT || i->kind == SVI_CHECK_BOX || i->kind == SVI_RADIO_BUTTON) &&
          i->text && label == i->text && nth-- == 0)
        return i;
    return nullptr;
  }
  int Count(const std::string &label) const {
    int n = 0;
    while (Nth(label, n)) n++;
    return n;
  }
  Joint_Geometry_Block &G() { return model->Geometry; }
  // Scrolls the page so that the item stands 100 pixels below the area's
  // top, as the user would, clicks it and scrolls back to the top.
  int Click_Item(const Scrollable_View_Item *item) {
    Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
    Scroll_To(item->y1 > 100 ? item->y1 - 100 : 0);
    const int changed = Play(item->x1 + 5 - a->scroll_x, item->y1 - 4 - a->scroll_y);
    Scroll_To(0);
    return changed;
  }
  void Scroll_To(int y) {
    Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
    Set_Scrollable_Area_PS(a->handle, 0, y);
    Inquire_Scrollable_Area_PS(a->handle, &a->scroll_x, &a->scroll_y);
  }
};

// The fixture's sets are the mode's defaults: the top and bottom flange
// sets are equal and so are the groups of each set, so the first unpacking
// sets "= unten" and the three "= rechts".
TEST_F(CoverPlatePageTest, EqualSetsAndGroupsFollowTheirModelsAfterAnEdit) {
  Open_Splice("coverplate_165_01.INP");
  EXPECT_EQ(Page_State.Cover_Top_Equals_Bottom, 1);
  EXPECT_FALSE(Shows("Gurtlaschen unten"));
  // Top and web blocks, one bolt group each.
  EXPECT_EQ(Count("Schrauben links"), 2);
  EXPECT_EQ(Count("Schrauben  rechts"), 0);

  // "= unten": the top flange's plate and its left bolts reach the bottom
  // flange; "= rechts": the left group reaches the right one.
  EXPECT_EQ(Type_Into(&G().Cover_Top.Outer_Plate.t, "12"), 1);
  EXPECT_EQ(Type_Into(&G().Cover_Top.Left_Bolts.e1, "35"), 1);
  EXPECT_DOUBLE_EQ(G().Cover_Top.Outer_Plate.t, 12.0);
  EXPECT_DOUBLE_EQ(G().Cover_Bottom.Outer_Plate.t, 12.0);
  EXPECT_DOUBLE_EQ(G().Cover_Top.Right_Bolts.e1, 35.0);
  EXPECT_DOUBLE_EQ(G().Cover_Bottom.Left_Bolts.e1, 35.0);
  EXPECT_DOUBLE_EQ(G().Cover_Bottom.Right_Bolts.e1, 35.0);
  EXPECT_EQ(Compare_Cover_Plate_Set(&G().Cover_Top, &G().Cover_Bottom), 1);

  // "= unten" off: the bottom flange block shows the copy, which the
  // transfer no longer overwrites.
  EXPECT_EQ(Click("= unten"), 1);
  EXPECT_EQ(Page_State.Cover_Top_Equals_Bottom, 0);
  ASSERT_TRUE(Shows("Gurtlaschen unten"));
  ASSERT_NE(Field(&G().Cover_Bottom.Outer_Plate.t), nullptr);
  EXPECT_DOUBLE_EQ(G().Cover_Bottom.Outer_Plate.t, 12.0);
  G().Cover_Bottom.Outer_Plate.t = 15.0;
  Cycle();
  EXPECT_DOUBLE_EQ(G().Cover_Bottom.Outer_Plate.t, 15.0);
  EXPECT_DOUBLE_EQ(G().Cover_Top.Outer_Plate.t, 12.0);

  // "= rechts" of the top flange off: its right group shows the copy.
  const Scrollable_View_Item *equal = Nth("= rechts", 0);
  ASSERT_NE(equal, nullptr);
  EXPECT_EQ(Click_Item(equal), 1);
  EXPECT_EQ(Page_State.Cover_Right_Equals_Left[COVER_PLATE_TOP_FLANGE], 0);
  ASSERT_NE(Field(&G().Cover_Top.Right_Bolts.e1), nullptr);
  EXPECT_EQ(Type_Into(&G().Cover_Top.Right_Bolts.e1, "40"), 1);
  EXPECT_DOUBLE_EQ(G().Cover_Top.Right_Bolts.e1, 40.0);
  EXPECT_DOUBLE_EQ(G().Cover_Top.Left_Bolts.e1, 35.0);
  // The web's groups still follow each other.
  EXPECT_EQ(Page_State.Cover_Right_Equals_Left[COVER_PLATE_WEB], 1);
}

// Counts typed far beyond what the plates hold stay at what they hold, in
// the field and in the model: 1999 bolt rows per beam and flange side
// (n_r2) of the fixture's top flange become 2 (its inner plates of 100 mm
// hold two M16 across), also in the right group that "= rechts" follows;
// n_r1 stops at 4 rows on the half plate, and takes no count that is not
// whole. p_1 shows only for more than one row.
TEST_F(CoverPlatePageTest, RowCountsReachTheModelWithinWhatThePlatesHold) {
  Open_Splice("coverplate_165_01.INP");
  double *n_1 = &Page_State.Cover_Row_Count_1[COVER_PLATE_TOP_FLANGE][PAGE_GROUP_LEFT];
  double *n_2 = &Page_State.Cover_Row_Count_2[COVER_PLATE_TOP_FLANGE][PAGE_GROUP_LEFT];
  const double n_2_before = *n_2, n_1_before = *n_1;
  // 1999 rows across the top flange, which holds 2: refused, and said so.
  ZekClearMessageLog();
  EXPECT_EQ(Type_Into(n_2, "1999"), 1);
  EXPECT_DOUBLE_EQ(*n_2, n_2_before);
  EXPECT_EQ(G().Cover_Top.Left_Bolts.n_2, n_2_before);
  EXPECT_TRUE(Contains(ZekGetMessageLog(), "Gurtlasche oben: linker Träger: Anzahl der "
                                           "Schraubenreihen nr2 = 1999 > max 2\n"))
      << ZekGetMessageLog();
  EXPECT_EQ(Type_Into(n_2, "2"), 1);
  EXPECT_EQ(G().Cover_Top.Left_Bolts.n_2, 2);
  EXPECT_EQ(G().Cover_Top.Right_Bolts.n_2, 2);
  EXPECT_EQ(Type_Into(n_1, "1e10"), 1);
  EXPECT_DOUBLE_EQ(*n_1, n_1_before);
  EXPECT_EQ(Type_Into(n_1, "4"), 1);
  EXPECT_EQ(G().Cover_Top.Left_Bolts.n_1, 4);
  EXPECT_NE(Field(&G().Cover_Top.Left_Bolts.p1), nullptr);
  // A count that is not whole, which the field would show rounded: refused,
  // and said so.
  ZekClearMessageLog();
  EXPECT_EQ(Type_Into(n_1, "1.5"), 1);
  EXPECT_DOUBLE_EQ(*n_1, 4);
  EXPECT_EQ(G().Cover_Top.Left_Bolts.n_1, 4);
  EXPECT_EQ(G().Cover_Top.Right_Bolts.n_1, 4);
  EXPECT_STREQ(ZekGetMessageLog(), "Gurtlasche oben: linker Träger: Anzahl der Schraubenreihen "
                                   "nr1: \"1.5\" ist keine ganze Zahl.\n"
                                   "Der bisherige Wert 4 bleibt.");
  EXPECT_EQ(Type_Into(n_1, "1"), 1);
  EXPECT_EQ(G().Cover_Top.Left_Bolts.n_1, 1);
  EXPECT_EQ(G().Cover_Top.Right_Bolts.n_1, 1); // "= rechts"
  EXPECT_EQ(Field(&G().Cover_Top.Left_Bolts.p1), nullptr);
  EXPECT_EQ(Type_Into(n_1, "-3"), 1);
  EXPECT_EQ(G().Cover_Top.Left_Bolts.n_1, 1);
}

// "Schrauben gleichmäßig" of the web's left group spreads its rows over the
// half plate beside the gap and its bolt lines over the plate's width:
// p_1 = ((l - s) / 2 - 2 e_1) / (n_1 - 1), p_2 = (b - 2 e_2) / (n_2 - 1).
TEST_F(CoverPlatePageTest, EvenWebBoltsSpaceTheRowsOverThePlate) {
  Open_Splice("coverplate_165_01.INP");
  Cover_Plate_Set &web = G().Cover_Web;
  const Cover_Plate_Bolt_Group left = web.Left_Bolts;
  ASSERT_GT(left.n_1, 1);
  ASSERT_GT(left.n_2, 1);
  const double l = web.Outer_Plate.l, b = web.Outer_Plate.b, s = G().Beam_Gap;
  const Scrollable_View_Item *button = Nth("Schrauben gleichmäßig", 0);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(Click_Item(button), 1);
  EXPECT_NEAR(web.Left_Bolts.p1, ((l - s) / 2 - 2 * left.e1) / (left.n_1 - 1), 1e-9);
  EXPECT_NEAR(web.Left_Bolts.p2, (b - 2 * left.e2) / (left.n_2 - 1), 1e-9);
  EXPECT_EQ(Page_State.Even_Web_Bolt_Spacing[PAGE_GROUP_LEFT], 0);
  // "= rechts": the right group follows.
  EXPECT_DOUBLE_EQ(web.Right_Bolts.p1, web.Left_Bolts.p1);
  EXPECT_DOUBLE_EQ(web.Right_Bolts.p2, web.Left_Bolts.p2);
}

// Beams of different depth: the fillers make up the steps of the flange
// faces and show read-only in each flange set. HE 280 A (h 270, t_f 13)
// and HE 300 A (h 290, t_f 14) centred on the system line: the outer plate
// steps by the half depth difference, 10 mm, the inner plates by 10 - 1 =
// 9 mm.
TEST_F(CoverPlatePageTest, FillersOfUnequalBeamsShowReadOnly) {
  Open_Splice("sketch_coverplate_unequal_165_01.INP");
  ASSERT_EQ(G().Beam_Centred, 1);
  const double *outer = &Page_State.Filler_Thickness[COVER_PLATE_TOP_FLANGE][0];
  const double *inner = &Page_State.Filler_Thickness[COVER_PLATE_TOP_FLANGE][1];
  EXPECT_NEAR(*outer, 10.0, 1e-9);
  EXPECT_NEAR(*inner, 9.0, 1e-9);
  ASSERT_NE(Field(outer), nullptr);
  ASSERT_NE(Field(inner), nullptr);
  EXPECT_FALSE(Editable(outer));
  EXPECT_FALSE(Editable(inner));
  EXPECT_TRUE(Shows("Futter"));
  // The web plates of equal webs' centres need none.
  EXPECT_EQ(Field(&Page_State.Filler_Thickness[COVER_PLATE_WEB][0]) != nullptr,
            Page_State.Filler_Thickness[COVER_PLATE_WEB][0] > 0.1);
}

// Register 3 of the example POS5 in mode 165, as the program shows it: the
// joint is drawn in the separate window, so the blocks stand in one column,
// the splice geometry, the top flange's set (which the bottom flange's
// follows: no block of its own) with the flange pictures lasche1 and
// lasche2, and the web's set with lasche3 at the page's end. Reference
// images, looked at when they were made.
TEST(CoverPlatePageRun, RegisterThreeOfPos5ShowsTheCoverPlates) {
  using namespace main_window_layout;
  main_window_run::Position_Run pos(TRELIX_SOURCE_DIR "/examples/", "POS5", 165);
  // Mode 165 has no column register: the right connection is the second tab.
  const std::string script = Click(Tab(1)) + "png " + pos.Png("top.png") +
                             "\ndrag 1002 300 1002 760\npng " + pos.Png("end.png") +
                             "\nclose\nanswer yes\n";
  const trelix_process::Run_Result r = pos.Run(script);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_TRUE(Read_File_Bytes(pos.File("_01.INP")) == pos.Data());
  Expect_Png_Golden(pos.Png("top.png"), "shell/pages/cover_plates_pos5_top.png");
  Expect_Png_Golden(pos.Png("end.png"), "shell/pages/cover_plates_pos5_end.png");
}

// The cover-plate page of mode 165, and of mode 153 for a beam splice whose
// right connection has cover plates, under one bolt set or the groups' own
// bolts, with and without further settings. "= unten" and the three
// "= rechts" leave two groups, the top flange's and the web's left ones.
TEST_F(CoverPlatePageTest, ModesBoltSetsAndFurtherSettings) {
  Open_Splice("coverplate_165_01.INP");
  const struct {
    int mode, uniform_bolts, further;
  } cases[] = {{165, 1, 0}, {165, 0, 0}, {165, 0, 1}, {153, 0, 1}, {153, 1, 1}, {153, 0, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.mode) + " bolts " + std::to_string(c.uniform_bolts) +
                 " further " + std::to_string(c.further));
    Use_Application(c.mode);
    application_ = c.mode;
    G().Right_Side().Connection_Kind = CONNECTION_COVER_PLATES;
    model->Uniform_Bolts = c.uniform_bolts;
    model->Further_Settings = c.further;
    Cycle();
    Build(SIDE_RIGHT);
    EXPECT_TRUE(Shows("Gurtlaschen oben"));
    EXPECT_EQ(Count("Außenlasche"), 1);
    EXPECT_EQ(Count("Laschen beidseitig"), 1);
    EXPECT_EQ(Count("Schrauben links"), 2);
    EXPECT_EQ(Count("Schraubengröße"), c.uniform_bolts ? 0 : 2);
    EXPECT_EQ(Count("Passschraube"), c.uniform_bolts || !c.further ? 0 : 2);
    EXPECT_EQ(Count("Schrauben gleichmäßig"), 1);
  }
}

} // namespace
