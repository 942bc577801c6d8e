// The settings page (register 1), built in-process into a page area like
// the main window's on the joints of tests/fixtures/joints and the examples:
// what it offers and imposes by product mode, configuration and further
// settings, the component list with "alle an/aus", the joint picture, and a
// layout in which nothing overlaps and nothing leaves the page; and, with
// trelix as a process on POS1, the switch of the separate window.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/buttons/actbutton.h"
#include "shell/main/files/graphics_viewer.h"
#include "shell/main/registers/register_pages.h"
#include "shell/main/registers/settings_requests.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "tests/shell/main/files/position_fixture.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/main_window_run.h"
#include "tests/shell/main/trelix_process.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/textconv.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"
#include "zeklib/zekmode.h"

namespace {

using position_fixture::Examples;
using position_fixture::Joints;

// The page's right edge as the main window hands it over (NPIXEL_X - 1).
const int X_MAX = 1023, Y_MAX = 767;
// The page area of the main window: its window and, with both sliders,
// the part that shows the page.
const int AREA_X1 = 9, AREA_Y1 = 55, AREA_X2 = 1010, AREA_Y2 = 754;

// One extent of an item on the page, for the layout checks.
struct Extent {
  int x1, y1, x2, y2; // x2, y2 exclusive
  std::string what;
};

int Width_In_Font(const char *text, int font) {
  Pop_RFont(font);
  const int w = Get_Text_Width(text);
  Push_RFont();
  return w;
}

// Above and below the base line: the page font and the small one.
void Text_Heights(int font, int *above, int *below) {
  const int small = (font & ZEK_FONT_NUMBER_MASK) == ZEK_FONT_SMALL;
  *above = small ? 8 : 10;
  *below = small ? 2 : 3;
}

class SettingsPageTest : public position_fixture::Position_Test {
protected:
  void SetUp() override {
    Position_Test::SetUp();
    saved_version_ = EC3_NAD_Version;
    ASSERT_TRUE(Modal_Test_Start());
    Init_Prop_Sheets();
    Set_NoFrameFlag_to_Next_PropSheet();
    ASSERT_GT(Define_Prop_Sheet(0, 0, X_MAX, Y_MAX, 0, 0, "", 120, ZEK_SHEET_MODAL), 0);
    area = Create_Scrollable_View_Area(AREA_X1, AREA_Y1, AREA_X2, AREA_Y2, 1, 1);
    ASSERT_GE(area, 0);
    Init_UI_Palette();
    Reset_Act_Buttons();
  }
  void TearDown() override {
    Component_Preset_Request = Import_Request = Export_Request = 0;
    Same_Beam_Flag = 0;
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Modal_Test_Finish();
    Free_Joint_Model(&Current_Joint_Model);
    Set_EC3_NAD_Version(saved_version_);
    Position_Test::TearDown();
  }

  // The joint as the program starts with it in the product mode: read,
  // then the first edit cycle with the requests.
  void Open(const std::string &file, int application) {
    Use_Application(application);
    ASSERT_NO_FATAL_FAILURE(Start_With(file));
    Joint_Model *m = &Current_Joint_Model;
    Pages_To_Joint_Model(m);
    Derive_Joint_Model(m);
    Joint_Model_To_Pages(m);
    Apply_Settings_Page_Requests(m);
  }
  void Use_Application(int application) {
    setenv("ZEK_APPLICATION_NUMBER", std::to_string(application).c_str(), 1);
  }
  // The page built afresh, as every pass of the loop builds it.
  int Build() {
    Clear_Scrollable_View_Area(area);
    const int end = Build_Page_Settings(area, 0, 0, X_MAX, Y_MAX);
    Finish_Scrollable_View_Area(area);
    return end;
  }
  // An edit of the page as the loop follows it: the page once more, then
  // the cycle and the requests.
  void Edit_Cycle_With_Requests() {
    Build();
    Joint_Model *m = &Current_Joint_Model;
    Pages_To_Joint_Model(m);
    Derive_Joint_Model(m);
    Joint_Model_To_Pages(m);
    Apply_Settings_Page_Requests(m);
  }

  std::vector<const Scrollable_View_Item *> Items(int kind = 0) const {
    return View_Area_Items(area, kind);
  }
  // The first text, check box or radio button with the label, or null.
  const Scrollable_View_Item *Labelled(const std::string &label, int kind = 0) const {
    for (const Scrollable_View_Item *it : Items(kind))
      if ((it->kind == SVI_TEXT || it->kind == SVI_CHECK_BOX || it->kind == SVI_RADIO_BUTTON) &&
          it->text && label == it->text)
        return it;
    return nullptr;
  }
  bool Shows(const std::string &label) const { return Labelled(label) != nullptr; }
  const Scrollable_View_Item *Bound(int kind, const void *variable) const {
    return View_Area_Bound(area, kind, variable);
  }
  // The act buttons by their hint, which is their label.
  std::vector<std::string> Act_Buttons() const {
    std::vector<std::string> labels;
    for (const Scrollable_View_Item *it : Items(SVI_CLICK_AREA))
      if (it->text) labels.push_back(it->text);
    return labels;
  }
  // The component numbers of the list's check boxes, top to bottom.
  std::vector<int> Listed_Components() const {
    std::vector<int> numbers;
    for (const Scrollable_View_Item *it : Items(SVI_CHECK_BOX)) {
      int n = 0;
      if (it->text && sscanf(it->text, "Gk %d:", &n) == 1) numbers.push_back(n);
    }
    return numbers;
  }
  static int Index_Of_Component(int n) {
    for (int i = 0; i < COMPONENT_CATALOGUE_SIZE; i++)
      if (Component_Display_Order[i] == n) return i;
    return -1;
  }
  static int Flag_Of_Component(int n) { return Component_Selection_Flags[Index_Of_Component(n)]; }
  // A click on the screen point, handled by the page area as the loop
  // hands the event to it; 1 when it changed something.
  int Click(int x, int y) {
    Finish_Scrollable_View_Area(area);
    EXPECT_EQ(Activate_Prop_Sheet(), 1);
    const std::string script = "press " + std::to_string(x) + " " + std::to_string(y) +
                               "\nrelease " + std::to_string(x) + " " + std::to_string(y) + "\n";
    Zek_Load_Event_Script_Text(script.c_str());
    ZekMessage m;
    InitZekMessage(&m);
    GetZekMessage(ZEK_MSG_LEFT_DOWN, &m);
    return Handle_Scrollable_View_Area_Event(area);
  }

  // Where the items are drawn, page coordinates.
  std::vector<Extent> Extents() const {
    std::vector<Extent> extents;
    for (const Scrollable_View_Item *it : Items()) {
      const std::string text = it->text ? it->text : "";
      int above = 10, below = 3;
      Text_Heights(it->font, &above, &below);
      switch (it->kind) {
      case SVI_TEXT: {
        const int bold = it->x2 == SVA_STYLE_BOLD;
        extents.push_back({it->x1, it->y1 - above,
                           it->x1 + Width_In_Font(it->text, it->font) + bold, it->y1 + below,
                           "text \"" + text + "\""});
        break;
      }
      case SVI_CHECK_BOX:
      case SVI_RADIO_BUTTON:
        extents.push_back({it->x1 - 21, it->y1 - 10,
                           it->x1 + (it->text ? Width_In_Font(it->text, it->font) + it->mode : -8),
                           it->y1 + 3, "box \"" + text + "\""});
        break;
      case SVI_FLOAT_FIELD:
      case SVI_TEXT_FIELD:
      case SVI_CHOICE_FIELD: {
        int w = it->x2 + 18;
        if (it->kind != SVI_CHOICE_FIELD) {
          char shown[256];
          Format_Scrollable_View_Field_Text(it, shown, sizeof shown);
          w = Width_In_Font(shown, it->font);
        }
        extents.push_back({it->x1 - 6, it->y1 - 12, it->x1 + w + 8, it->y1 + 5,
                           "field at " + std::to_string(it->x1) + "," + std::to_string(it->y1)});
        break;
      }
      case SVI_LINE:
        extents.push_back({std::min(it->x1, it->x2), std::min(it->y1, it->y2),
                           std::max(it->x1, it->x2) + 1, std::max(it->y1, it->y2) + 1,
                           "line at y " + std::to_string(it->y1)});
        break;
      case SVI_PICTURE:
      case SVI_PICTURE_BUTTON:
      case SVI_DRAW_FUNCTION:
        extents.push_back({it->x1, it->y1, it->x2 + 1, it->y2 + 1,
                           "picture at " + std::to_string(it->x1) + "," + std::to_string(it->y1)});
        break;
      default: // boxes behind the act buttons, click areas
        break;
      }
    }
    return extents;
  }
  // Every pair of drawn items that share a pixel, and every item that
  // reaches beyond the page's right edge (X - 50) or above its top.
  std::vector<std::string> Layout_Faults() const {
    const std::vector<Extent> e = Extents();
    std::vector<std::string> faults;
    for (size_t i = 0; i < e.size(); i++) {
      if (e[i].x2 > X_MAX - 49 || e[i].x1 < 0 || e[i].y1 < 0)
        faults.push_back(e[i].what + " outside");
      for (size_t j = i + 1; j < e.size(); j++)
        if (e[i].x1 < e[j].x2 && e[j].x1 < e[i].x2 && e[i].y1 < e[j].y2 && e[j].y1 < e[i].y2)
          faults.push_back(e[i].what + " / " + e[j].what);
    }
    return faults;
  }

  int area = -1;
  int saved_version_ = 0;
};

std::string Join(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &line : lines) text += line + "\n";
  return text;
}

// ---- What the page offers and imposes ----------------------------------------

// Without further settings the page imposes the standard factors, the checks
// as a heading, shear and haunch checks on, the alternative method and the
// deviation forces off, and no selected components; with them every switch
// is the user's.
TEST_F(SettingsPageTest, WithoutFurtherSettingsTheDefaultsAreImposed) {
  const struct {
    int application;
    std::string file;
  } joints[] = {{153, Examples + "POS1_01.INP"}, {154, Joints + "framecorner_154_01.INP"}};
  for (const auto &j : joints) {
    for (int further : {0, 1}) {
      SCOPED_TRACE(j.file + (further ? " with" : " without") + " further settings");
      ASSERT_NO_FATAL_FAILURE(Open(j.file, j.application));
      Joint_Model &m = Current_Joint_Model;
      m.Further_Settings = further;
      m.Safety_Factors.Standardised = 0;
      m.Checks_Enabled = 0;
      m.Include_Shear = 0;
      m.Additional_Checks = 0;
      m.Partial_Forces_Method = 1;
      m.Neglect_Deviation_Forces = 1;
      m.Calculation_Scope = SCOPE_SELECTED;
      m.Geometry.Simplified_Shear = 1;
      m.Component_Method = 1;
      Build();
      EXPECT_EQ(m.Safety_Factors.Standardised, further ? 0 : 1);
      EXPECT_EQ(Shows("Materialsicherheit"), further == 1);
      const Scrollable_View_Item *checks = Labelled("Nachweise führen");
      ASSERT_NE(checks, nullptr);
      EXPECT_EQ(checks->kind, further ? SVI_CHECK_BOX : SVI_TEXT);
      EXPECT_EQ(m.Checks_Enabled, further ? 0 : 1);
      EXPECT_EQ(m.Include_Shear, further ? 0 : 1);
      EXPECT_EQ(m.Additional_Checks, further ? 0 : 1);
      EXPECT_EQ(m.Partial_Forces_Method, further ? 1 : 0);
      EXPECT_EQ(m.Neglect_Deviation_Forces, further ? 1 : 0);
      EXPECT_EQ(m.Geometry.Simplified_Shear, further ? 1 : 0);
      EXPECT_EQ(m.Calculation_Scope, further ? SCOPE_SELECTED : SCOPE_COMPLETE);
      EXPECT_EQ(Shows("Berechnung ausgewählter Grundkomponenten"), further == 1);
      EXPECT_EQ(Shows("Grundkomponenten mit Teilschnittgrößen (alternative Methode)"),
                further == 1);
      EXPECT_EQ(Shows("Voute, Trägerneigung: Umlenkkräfte vernachlässigen"), further == 1);
      EXPECT_TRUE(Shows("weitere Einstellungen"));
      // The column web panel is always on in these modes.
      EXPECT_EQ(m.Column_Web_Panel, 1);
    }
  }
}

// The configuration row: mode 153 offers beam-to-column joint and splice,
// the sides only for the former; mode 154 frame corner and T-joint, two
// sides for the corner.
TEST_F(SettingsPageTest, ConfigurationsAndTheirSides) {
  const struct {
    int application;
    std::string file;
    int configuration;
    std::vector<std::string> radios;
  } cases[] = {
      {153,
       Examples + "POS1_01.INP",
       JOINT_BEAM_TO_COLUMN,
       {"Träger-Stützenanschluss", "Trägerstoß", "rechtsseitig", "linksseitig", "beidseitig"}},
      {153, Examples + "POS1_01.INP", JOINT_BEAM_SPLICE, {"Träger-Stützenanschluss", "Trägerstoß"}},
      {154,
       Joints + "framecorner_154_01.INP",
       JOINT_FRAME_CORNER,
       {"Rahmenecke", "T-Anschluss", "rechtsseitig", "linksseitig"}},
      {154, Joints + "framecorner_154_01.INP", JOINT_T_JOINT, {"Rahmenecke", "T-Anschluss"}},
  };
  const std::set<std::string> row = {"Träger-Stützenanschluss",
                                     "Trägerstoß",
                                     "Rahmenecke",
                                     "T-Anschluss",
                                     "rechtsseitig",
                                     "linksseitig",
                                     "beidseitig"};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.radios[0] + " " + std::to_string(c.configuration));
    ASSERT_NO_FATAL_FAILURE(Open(c.file, c.application));
    Joint_Geometry_Block &g = Current_Joint_Model.Geometry;
    g.Configuration = c.configuration;
    Build();
    std::vector<std::string> radios;
    for (const Scrollable_View_Item *it : Items(SVI_RADIO_BUTTON))
      if (row.count(it->text)) radios.push_back(it->text);
    EXPECT_EQ(radios, c.radios);
    // Bound to the configuration and the sides; the chosen side is bold.
    for (const Scrollable_View_Item *it : Items(SVI_RADIO_BUTTON)) {
      if (!row.count(it->text)) continue;
      const bool side = std::string(it->text).find("seitig") != std::string::npos;
      EXPECT_EQ(it->variable, side ? &g.Sides : &g.Configuration) << it->text;
      if (side)
        EXPECT_EQ(it->mode, it->value == g.Sides ? 1 : 0) << it->text;
      else
        EXPECT_EQ(it->colour, UI_Palette.UI_Blue) << it->text;
    }
  }
}

// The uniform bolts are a switch where the joint lets its parts have bolts
// of their own; elsewhere "Schrauben" is a heading and uniform bolts are
// imposed.
TEST_F(SettingsPageTest, UniformBoltsAreASwitchOnlyWhereThePartsMayDiffer) {
  const struct {
    int application;
    std::string file;
    int configuration, variant;
    bool offered;
  } cases[] = {
      {153, Examples + "POS1_01.INP", JOINT_BEAM_TO_COLUMN, VARIANT_VERTICAL, true},
      {153, Examples + "POS1_01.INP", JOINT_BEAM_SPLICE, VARIANT_VERTICAL, false},
      {154, Joints + "framecorner_154_01.INP", JOINT_FRAME_CORNER, VARIANT_VERTICAL, true},
      {154, Joints + "framecorner_154_01.INP", JOINT_FRAME_CORNER, VARIANT_HORIZONTAL, true},
      {154, Joints + "framecorner_154_01.INP", JOINT_FRAME_CORNER, VARIANT_DIAGONAL, false},
      {154, Joints + "framecorner_154_01.INP", JOINT_T_JOINT, VARIANT_VERTICAL, true},
      {154, Joints + "framecorner_154_01.INP", JOINT_T_JOINT, VARIANT_HORIZONTAL, false},
      {161, Joints + "splice_layer_161_01.INP", JOINT_BEAM_SPLICE, VARIANT_VERTICAL, false},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.application) + " configuration " +
                 std::to_string(c.configuration) + " variant " + std::to_string(c.variant));
    ASSERT_NO_FATAL_FAILURE(Open(c.file, c.application));
    Joint_Model &m = Current_Joint_Model;
    m.Geometry.Configuration = c.configuration;
    m.Geometry.Variant = c.variant;
    m.Uniform_Bolts = 0;
    Build();
    const Scrollable_View_Item *box = Bound(SVI_CHECK_BOX, &m.Uniform_Bolts);
    EXPECT_EQ(box != nullptr, c.offered);
    EXPECT_EQ(Labelled("Schrauben", SVI_TEXT) != nullptr, !c.offered);
    EXPECT_EQ(m.Uniform_Bolts, c.offered ? 0 : 1);
    // The bolt input follows the uniform bolts only.
    EXPECT_EQ(Shows("Schraubengröße"), !c.offered);
  }
}

// The filler metal is offered under the newer rules with further settings
// only; "Vorgabe" takes the choice away and adds the strength field.
TEST_F(SettingsPageTest, FillerMetalUnderTheNewerRulesWithFurtherSettings) {
  ASSERT_NO_FATAL_FAILURE(Open(Examples + "POS1_01.INP", 153));
  Joint_Model &m = Current_Joint_Model;
  Joint_Geometry_Block &g = m.Geometry;
  g.Filler_Metal_Option = 1;
  for (int version : {0, 1})
    for (int further : {0, 1}) {
      Set_EC3_NAD_Version(version);
      m.Further_Settings = further;
      Build();
      EXPECT_EQ(Bound(SVI_CHECK_BOX, &g.Filler_Metal_Option) != nullptr, version && further)
          << version << further;
    }
  g.Filler_Strength_Given = 0;
  Build();
  const Scrollable_View_Item *choice = Bound(SVI_CHOICE_FIELD, &g.Filler_Metal);
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->extra, 4);
  EXPECT_STREQ(choice->entries[3].text, "G89");
  EXPECT_NE(*choice->enabled, 0);
  EXPECT_EQ(Bound(SVI_FLOAT_FIELD, &g.Filler_Strength), nullptr);
  g.Filler_Strength_Given = 1;
  Build();
  EXPECT_EQ(*Bound(SVI_CHOICE_FIELD, &g.Filler_Metal)->enabled, 0);
  const Scrollable_View_Item *field = Bound(SVI_FLOAT_FIELD, &g.Filler_Strength);
  ASSERT_NE(field, nullptr);
  EXPECT_STREQ(field->text, "%6.1f");
  EXPECT_TRUE(Shows("Zugfestigkeit des Schweißzusatzwerkstoffs"));
  // The label is bold while the filler metal is given.
  EXPECT_EQ(Bound(SVI_CHECK_BOX, &g.Filler_Metal_Option)->mode, 1);
}

// While nothing of the basic components is computed, their method
// switches and the rotational stiffness cannot be changed.
TEST_F(SettingsPageTest, ScopeWithoutComponentsDisablesTheirSwitches) {
  ASSERT_NO_FATAL_FAILURE(Open(Examples + "POS1_01.INP", 153));
  Joint_Model &m = Current_Joint_Model;
  m.Further_Settings = 1;
  m.Component_Method = 1;
  for (int scope : {SCOPE_COMPLETE, SCOPE_NO_COMPONENTS}) {
    m.Calculation_Scope = scope;
    Build();
    const int on = scope != SCOPE_NO_COMPONENTS;
    for (const void *v : std::vector<const void *>{&m.Checks_Enabled, &m.Component_Method,
                                                   &m.Partial_Forces_Method, &m.Additional_Checks,
                                                   &m.Rotational_Stiffness, &m.Geometry.Always_MN})
      EXPECT_EQ(*Bound(SVI_CHECK_BOX, v)->enabled != 0, on != 0) << scope;
    EXPECT_EQ(*Bound(SVI_RADIO_BUTTON, &m.Geometry.Interaction_Method)->enabled != 0, on != 0);
    EXPECT_NE(*Bound(SVI_CHECK_BOX, &m.Weld_Check)->enabled, 0);
  }
}

// The component list: 9 and 19 never, in a frame corner neither 6 nor 15
// (their flags cleared); a splice greys what it does not compute, the
// other joints the separating layer.
TEST_F(SettingsPageTest, ComponentListByConfiguration) {
  const int grey = UI_Palette.UI_Dark_Grey;
  const struct {
    int application;
    std::string file;
    int configuration;
    std::vector<int> listed, greyed;
  } cases[] = {
      {153,
       Examples + "POS1_01.INP",
       JOINT_BEAM_TO_COLUMN,
       {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 20, 15},
       {15}},
      {153,
       Examples + "POS1_01.INP",
       JOINT_BEAM_SPLICE,
       {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 20, 15},
       {1, 2, 3, 4, 6}},
      {154,
       Joints + "framecorner_154_01.INP",
       JOINT_FRAME_CORNER,
       {1, 2, 3, 4, 5, 7, 8, 10, 11, 12, 20},
       {}},
      {154,
       Joints + "framecorner_154_01.INP",
       JOINT_T_JOINT,
       {1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 20, 15},
       {15}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.application) + " configuration " +
                 std::to_string(c.configuration));
    ASSERT_NO_FATAL_FAILURE(Open(c.file, c.application));
    Joint_Model &m = Current_Joint_Model;
    m.Further_Settings = 1;
    m.Calculation_Scope = SCOPE_SELECTED;
    m.Geometry.Configuration = c.configuration;
    for (int &flag : Component_Selection_Flags) flag = 1;
    Build();
    EXPECT_EQ(Listed_Components(), c.listed);
    std::vector<int> greyed;
    for (const Scrollable_View_Item *it : Items(SVI_CHECK_BOX)) {
      int n = 0;
      if (sscanf(it->text, "Gk %d:", &n) != 1) continue;
      EXPECT_EQ(std::string(it->text), "Gk " + std::to_string(n) + ": " + Get_Component_Name(n, 1));
      EXPECT_EQ(it->variable, &Component_Selection_Flags[Index_Of_Component(n)]) << n;
      if (it->colour == grey)
        greyed.push_back(n);
      else
        EXPECT_EQ(it->colour, UI_Palette.UI_Black) << n;
    }
    EXPECT_EQ(greyed, c.greyed);
    for (int n = 1; n <= COMPONENT_HIGHEST_NUMBER; n++) {
      if (!Is_Basic_Component(n)) continue;
      bool listed = false;
      for (int k : c.listed) listed |= k == n;
      EXPECT_EQ(Flag_Of_Component(n), listed ? 1 : 0) << "component " << n;
    }
  }
}

// "alle an/aus" through the page's button and the requests: with component
// 1 on everything goes off, otherwise everything on but 9, 15 and 19.
TEST_F(SettingsPageTest, AllOnOffThroughThePageButton) {
  ASSERT_NO_FATAL_FAILURE(Open(Examples + "POS1_01.INP", 153));
  Joint_Model &m = Current_Joint_Model;
  m.Further_Settings = 1;
  m.Calculation_Scope = SCOPE_SELECTED;
  const struct {
    int first;
    uint32_t expected;
  } cases[] = {{1, 0u},
               {0, ((1u << 20) - 1) & ~Component_Bit(9) & ~Component_Bit(15) & ~Component_Bit(19) &
                       ~(Component_Bit(13) | Component_Bit(14) | Component_Bit(16) |
                         Component_Bit(17) | Component_Bit(18))}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.first ? "component 1 on" : "component 1 off");
    for (int i = 0; i < COMPONENT_CATALOGUE_SIZE; i++)
      Component_Selection_Flags[i] = Component_Display_Order[i] == 1 ? c.first : i % 2;
    Build();
    const Scrollable_View_Item *button = nullptr;
    for (const Scrollable_View_Item *it : Items(SVI_CLICK_AREA))
      if (it->text && std::string(it->text) == "alle an/aus") button = it;
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(Click(AREA_X1 + button->x1 + 3, AREA_Y1 + button->y1 + 5), 1);
    EXPECT_EQ(Component_Preset_Request, 0);
    Edit_Cycle_With_Requests();
    EXPECT_EQ(Component_Preset_Request, 0);
    EXPECT_EQ(m.Component_Set, c.expected);
    for (int i = 0; i < COMPONENT_CATALOGUE_SIZE; i++) {
      const int n = Component_Display_Order[i];
      EXPECT_EQ(Component_Selection_Flags[i], !c.first && n != 9 && n != 15 && n != 19) << n;
    }
  }
}

// The data exchange: export and import in modes 153, 154 and 165, export
// alone in mode 161; the buttons set the transfer's requests.
TEST_F(SettingsPageTest, DataExchangeButtonsByMode) {
  const struct {
    int application;
    std::string file;
    std::vector<std::string> buttons;
  } cases[] = {
      {153, Examples + "POS1_01.INP", {"Daten exportieren", "Daten importieren"}},
      {154, Joints + "framecorner_154_01.INP", {"Daten exportieren", "Daten importieren"}},
      {161, Joints + "splice_layer_161_01.INP", {"Daten exportieren"}},
      {165, Examples + "POS5_01.INP", {"Daten exportieren", "Daten importieren"}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.application);
    ASSERT_NO_FATAL_FAILURE(Open(c.file, c.application));
    Build();
    EXPECT_EQ(Act_Buttons(), c.buttons);
    for (const std::string &label : c.buttons) {
      int *request = label == "Daten exportieren" ? &Export_Request : &Import_Request;
      const Scrollable_View_Item *button = nullptr;
      for (const Scrollable_View_Item *it : Items(SVI_CLICK_AREA))
        if (label == it->text) button = it;
      ASSERT_NE(button, nullptr);
      // The last letter, as the font draws the label from 20 px right of
      // the picture's left edge, clicks too.
      const int x1 = button->x1, y1 = button->y1;
      const int last = x1 + 20 + Get_Text_Width_In_Font(label.c_str(), ZEK_FONT_NORMAL) - 1;
      EXPECT_EQ(Click(AREA_X1 + x1 + 3, AREA_Y1 + y1 + 5), 1);
      Build();
      EXPECT_EQ(*request, 1) << label;
      *request = 0;
      EXPECT_EQ(Click(AREA_X1 + last, AREA_Y1 + y1 + 7), 1);
      Build();
      EXPECT_EQ(*request, 1) << label << " at its last letter";
      *request = 0;
    }
  }
}

// Mode 161: no further settings, standard factors, the checks a heading and
// the options the splice does not have imposed off; no scope.
TEST_F(SettingsPageTest, ThermalLayerSpliceImposesItsOptions) {
  ASSERT_NO_FATAL_FAILURE(Open(Joints + "splice_layer_161_01.INP", 161));
  Joint_Model &m = Current_Joint_Model;
  m.Further_Settings = 1;
  m.Safety_Factors.Standardised = 0;
  m.Elastic_Shear_Panel = m.Buckling_Check = m.Stiffener_Check = 1;
  m.Column_Web_Panel = m.Rotational_Stiffness = 1;
  m.Calculation_Scope = SCOPE_SELECTED;
  m.Checks_Enabled = 0;
  Build();
  EXPECT_EQ(m.Further_Settings, 0);
  EXPECT_EQ(m.Safety_Factors.Standardised, 1);
  EXPECT_EQ(m.Checks_Enabled, 1);
  EXPECT_EQ(Labelled("Nachweise führen")->kind, SVI_TEXT);
  for (int v : {m.Elastic_Shear_Panel, m.Buckling_Check, m.Stiffener_Check, m.Column_Web_Panel,
                m.Rotational_Stiffness, m.Calculation_Scope})
    EXPECT_EQ(v, 0);
  EXPECT_TRUE(Shows("Schweißnähte (Nachweis über den Linienquerschnitt)"));
  EXPECT_FALSE(Shows("komplette Berechnung"));
  EXPECT_FALSE(Shows("weitere Einstellungen"));
  EXPECT_FALSE(Shows("Bildschirmgrafik im separaten Fenster anzeigen"));
  EXPECT_EQ(Labelled("Schrauben", SVI_TEXT) != nullptr, true);
  EXPECT_EQ(m.Uniform_Bolts, 1);
}

// Mode 165: the checks of the cover plates, the two beams, the second of
// which follows the first while "= Träger links" is on.
TEST_F(SettingsPageTest, CoverPlateSpliceBeams) {
  ASSERT_NO_FATAL_FAILURE(Open(Joints + "sketch_coverplate_unequal_165_01.INP", 165));
  Joint_Model &m = Current_Joint_Model;
  m.Checks_Enabled = 0;
  Same_Beam_Flag = 0;
  Build();
  EXPECT_EQ(m.Checks_Enabled, 1);
  EXPECT_NE(Bound(SVI_CHECK_BOX, &Page_State.Check_Bolt_Spacing), nullptr);
  EXPECT_NE(Bound(SVI_RADIO_BUTTON, &m.Load_Sharing), nullptr);
  EXPECT_NE(Bound(SVI_RADIO_BUTTON, &m.Section_Method), nullptr);
  EXPECT_TRUE(Shows("Träger links"));
  EXPECT_TRUE(Shows("Träger rechts"));
  EXPECT_EQ(Bound(SVI_CHECK_BOX, &Same_Beam_Flag)->mode, 0);
  // Both beams have a panel; each binds the profile's class radios.
  const Joint_Geometry_Block &g = m.Geometry;
  EXPECT_NE(Bound(SVI_RADIO_BUTTON, &g.Side[0].Beam.profile_class), nullptr);
  EXPECT_NE(Bound(SVI_RADIO_BUTTON, &g.Side[1].Beam.profile_class), nullptr);
  Same_Beam_Flag = 1;
  Build();
  EXPECT_EQ(Bound(SVI_CHECK_BOX, &Same_Beam_Flag)->mode, 1);
  EXPECT_NE(Bound(SVI_RADIO_BUTTON, &g.Side[0].Beam.profile_class), nullptr);
  EXPECT_EQ(Bound(SVI_RADIO_BUTTON, &g.Side[1].Beam.profile_class), nullptr);
}

// With the separate window off the page holds the joint picture: below the
// scope in modes 153 and 154 (x 30 to 450, 460 px high), beside the beams
// in mode 165 (a quarter of the page width high).
TEST_F(SettingsPageTest, JointPictureWhileTheSeparateWindowIsOff) {
  const struct {
    int application;
    std::string file;
    int x1, x2, height;
  } cases[] = {
      {153, Examples + "POS1_01.INP", 30, 450, 460},
      {154, Joints + "framecorner_154_01.INP", 30, 450, 460},
      {165, Examples + "POS5_01.INP", 30 + (X_MAX - 40) / 2, X_MAX - 50, (X_MAX - 40) / 4},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.application);
    ASSERT_NO_FATAL_FAILURE(Open(c.file, c.application));
    Joint_Model &m = Current_Joint_Model;
    m.Show_Graphics = 1;
    Build();
    EXPECT_TRUE(Items(SVI_DRAW_FUNCTION).empty());
    m.Show_Graphics = 0;
    Build();
    const std::vector<const Scrollable_View_Item *> pictures = Items(SVI_DRAW_FUNCTION);
    ASSERT_EQ(pictures.size(), 1u);
    const Scrollable_View_Item *picture = pictures[0];
    EXPECT_EQ(picture->draw_function, Draw_Joint_Picture);
    EXPECT_EQ(picture->user_data, &m.Geometry);
    EXPECT_EQ(picture->x1, c.x1);
    EXPECT_EQ(picture->x2, c.x2);
    EXPECT_EQ(picture->y2 - picture->y1, c.height);
    if (c.application != 165) {
      const Scrollable_View_Item *none = Labelled("keine Berechnung der Grundkomponenten");
      ASSERT_NE(none, nullptr);
      EXPECT_EQ(picture->y1, none->y1 + 22);
    }
  }
}

// Every product mode with its switches on and off: no two items share a
// pixel, and nothing reaches beyond the right edge.
TEST_F(SettingsPageTest, NothingOverlapsAndNothingLeavesThePage) {
  const struct {
    int application;
    std::string file;
    int configuration;
    int sides;
  } joints[] = {
      {153, Examples + "POS1_01.INP", JOINT_BEAM_TO_COLUMN, SIDES_RIGHT},
      {153, Examples + "POS1_01.INP", JOINT_BEAM_TO_COLUMN, SIDES_BOTH},
      {153, Examples + "POS1_01.INP", JOINT_BEAM_SPLICE, SIDES_RIGHT},
      {154, Joints + "framecorner_154_01.INP", JOINT_FRAME_CORNER, SIDES_RIGHT},
      {154, Joints + "framecorner_154_01.INP", JOINT_T_JOINT, SIDES_BOTH},
      {161, Joints + "splice_layer_161_01.INP", JOINT_BEAM_SPLICE, SIDES_RIGHT},
      {165, Examples + "POS5_01.INP", JOINT_BEAM_SPLICE, SIDES_RIGHT},
      {165, Joints + "sketch_coverplate_unequal_165_01.INP", JOINT_BEAM_SPLICE, SIDES_RIGHT},
  };
  for (const auto &j : joints)
    for (int on : {1, 0}) {
      SCOPED_TRACE(j.file + " configuration " + std::to_string(j.configuration) + " sides " +
                   std::to_string(j.sides) + (on ? " all on" : " all off"));
      ASSERT_NO_FATAL_FAILURE(Open(j.file, j.application));
      Joint_Model &m = Current_Joint_Model;
      Joint_Geometry_Block &g = m.Geometry;
      g.Configuration = j.configuration;
      g.Sides = j.sides;
      Set_EC3_NAD_Version(on);
      m.Further_Settings = m.Component_Method = m.Include_Shear = m.Partial_Forces_Method = on;
      m.Buckling_Check = m.Cut_Section_Check = m.Column_Equilibrium = m.Elastic_Shear_Panel = on;
      m.Stiffener_Check = !on;
      m.Uniform_Steel_Grade = m.Uniform_Bolts = on;
      m.Material.user_defined = on;
      m.Bolt.Friction_Grip = on;
      g.Filler_Metal_Option = g.Filler_Strength_Given = on;
      m.Calculation_Scope = on ? SCOPE_SELECTED : SCOPE_COMPLETE;
      m.Show_Graphics = !on;
      Same_Beam_Flag = !on;
      Build();
      Build();
      EXPECT_EQ(Join(Layout_Faults()), "");
    }
}

// ---- The separate window ---------------------------------------------------

// POS1 keeps scenex supplied. Switched off on the page (scrolled down to
// the switch), the loop's pass writes " 9999" for scenex, and the page
// gains the joint picture.
TEST_F(SettingsPageTest, SeparateWindowOffWritesNoJointForScenexAndAddsThePicture) {
  ASSERT_NO_FATAL_FAILURE(Open(Examples + "POS1_01.INP", 153));
  Joint_Model &m = Current_Joint_Model;
  ASSERT_EQ(m.Show_Graphics, 1);
  // A process that stays up stands for a running scenex: the passes only
  // raise it, and no real scenex from the program folder claims the data
  // file before it is read here.
  const char *const stand_in[] = {"/bin/sleep", "60", nullptr};
  Viewer_Process_Id = ZekSpawnv(ZEK_SPAWN_PROCESS, stand_in[0], stand_in);
  ASSERT_GT(Viewer_Process_Id, 0);
  struct End_Stand_In {
    ~End_Stand_In() {
      kill(static_cast<pid_t>(Viewer_Process_Id), SIGKILL);
      while (CheckZekProcess(Viewer_Process_Id, nullptr) == 0) ZekSleep(5);
      Viewer_Process_Id = -1;
    }
  } end_stand_in;
  Update_Graphics_Viewer();
  ASSERT_EQ(Read_File_Bytes(Viewer_Data_File_Name).compare(0, 4, " 20\n"), 0);
  Build();
  EXPECT_TRUE(Items(SVI_DRAW_FUNCTION).empty());
  const Scrollable_View_Item *box = Bound(SVI_CHECK_BOX, &m.Show_Graphics);
  ASSERT_NE(box, nullptr);
  EXPECT_STREQ(box->text, "Bildschirmgrafik im separaten Fenster anzeigen");
  const int box_x = box->x1, box_y = box->y1;
  // The page scrolled to its end shows the switch.
  Get_Scrollable_View_Area(area)->scroll_y = 100000;
  Finish_Scrollable_View_Area(area);
  int scroll_x = 0, scroll_y = 0;
  Get_Scrollable_View_Area_Scroll_Pos(area, &scroll_x, &scroll_y);
  ASSERT_GT(AREA_Y1 + box_y - scroll_y, AREA_Y1);
  EXPECT_EQ(Click(AREA_X1 + box_x + 10, AREA_Y1 + box_y - scroll_y - 4), 1);
  EXPECT_EQ(m.Show_Graphics, 0);
  // The loop's pass after an edit on register 1.
  Edit_Cycle_With_Requests();
  Update_Graphics_Viewer();
  EXPECT_EQ(Read_File_Bytes(Viewer_Data_File_Name), " 9999\n");
  Build();
  ASSERT_EQ(Items(SVI_DRAW_FUNCTION).size(), 1u);
  EXPECT_EQ(Items(SVI_DRAW_FUNCTION)[0]->draw_function, Draw_Joint_Picture);
}

// trelix on a copy of POS1: the slider dragged to the bottom, the switch
// clicked off, "sichern", the close box. The data file then holds the
// example with the switch 0 and nothing else changed; the box lost its
// tick. The click point is the switch's label on the page built here, with
// the page scrolled to its end.
TEST_F(SettingsPageTest, SeparateWindowSwitchOffIsSavedByTheProgram) {
  using namespace main_window_layout;
  ASSERT_NO_FATAL_FAILURE(Open(Examples + "POS1_01.INP", 153));
  Build();
  const Scrollable_View_Item *box = Bound(SVI_CHECK_BOX, &Current_Joint_Model.Show_Graphics);
  ASSERT_NE(box, nullptr);
  const Scrollable_View_Area *a = Get_Scrollable_View_Area(area);
  const int bottom = a->content_height - (a->y2 - a->y1);
  const Point label = {AREA_X1 + box->x1 + 10, AREA_Y1 + box->y1 - bottom - 4};
  ASSERT_GT(label.y, AREA_Y1);
  ASSERT_LT(label.y, AREA_Y2 - 17);

  // The example as the program's functions save it with the switch off.
  std::string expected;
  {
    Joint_Model *model = new Joint_Model{};
    Init_Joint_Model(model);
    const int refresh = Refresh_Mode;
    Refresh_Mode = 1;
    FILE *file = fopen((Examples + "POS1_01.INP").c_str(), "r");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Read_Joint_Data(file, model), JOINT_READ_OK);
    Read_ACTIV_NADNAME(file);
    fclose(file);
    Refresh_Mode = refresh;
    model->Show_Graphics = 0;
    Temp_Dir folder;
    EXPECT_EQ(Save_Joint_Data_File(folder.file("x.INP").c_str(), model, 1), 0);
    expected = Read_File_Bytes(folder.file("x.INP"));
    Free_Joint_Model(model);
    delete model;
  }

  main_window_run::Position_Run pos(Examples, "POS1", 153);
  ASSERT_FALSE(expected.empty());
  ASSERT_NE(expected, pos.Data());
  const std::string script = "drag 1002 300 1002 760\npng " + pos.Png("on.png") + "\n" +
                             main_window_layout::Click(label) + "png " + pos.Png("off.png") + "\n" +
                             Command(TOOLBAR_SAVE) + "close\nanswer yes\n";
  const trelix_process::Run_Result r = pos.Run(script);
  // After "sichern" the close box ends with 1, as "beenden ohne zu speichern".
  EXPECT_EQ(r.exit_code, 1) << r.err;
  EXPECT_NE(r.err.find("Der aktuelle Datenzustand wurde gesichert."), std::string::npos) << r.err;
  EXPECT_TRUE(Read_File_Bytes(pos.File("_01.INP")) == expected)
      << "the saved file is not the example with the switch off";
  // The box (12 x 12 px, 20 px left of the label) lost its tick.
  const int x = label.x - 10 - 20, y = label.y + 4 - 10;
  const std::string on = Png_Region(pos.Png("on.png"), x, y, x + 11, y + 11);
  ASSERT_FALSE(on.empty());
  EXPECT_NE(on, Png_Region(pos.Png("off.png"), x, y, x + 11, y + 11));
}

} // namespace
