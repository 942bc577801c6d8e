// The print-control dialog, driven headless by event scripts: every switch
// and field edits the record, both ways out keep the changes, the detail
// choice goes back into the record, and the labels by application number.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/modal_test_util.h"
#include "shell/buttons/actbutton.h"
#include "stahl_ec3/print_dialog/oliprops_dialog.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"
#include "zeklib/zekalloc.h"

namespace {

const char DATA_DIR[] = TRELIX_ENV_DIR "/DATA";

// On a 1024 x 768 screen the 369 x 584 sheet is centred at (327, 92); its
// view area starts at (337, 134), its OK and break buttons at y 646.
const int AREA_X = 337, AREA_Y = 134;
const char CLICK_OK[] = "click 665 656\n";
const char CLICK_BREAK[] = "click 351 656\n";

// A click on the check box or radio button at page point (x, y).
std::string Click_Switch(int x, int y) {
  return "click " + std::to_string(AREA_X + x - 10) + " " + std::to_string(AREA_Y + y - 4) + "\n";
}
// A click into the number field at page point (x, y), the typed text and
// Down, which confirms the value and ends the edit.
std::string Type_Into(int x, int y, const std::string &typed) {
  const std::string at = std::to_string(AREA_X + x + 5) + " " + std::to_string(AREA_Y + y - 4);
  return "press " + at + "\nrelease " + at + "\nwait 20\ntext \"" + typed + "\"\nkey Down\n";
}

class Output_Properties_Dialog_Test : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Reset_Act_Buttons();
    Reset_Scrollable_View_Area_Settings();
    Init_Prop_Sheets();
    props = {};
    Init_Output_Properties(&props);
  }
  void TearDown() override {
    Init_Output_Properties(&props);
    Exit_Prop_Sheets();
    Reset_Scrollable_View_Area_Settings();
    Modal_Test::TearDown();
  }
  // Runs the dialog on the script, which must end it.
  void Run(const std::string &script) {
    ASSERT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    Edit_Output_Properties(&props);
    EXPECT_EQ(Zek_Script_Ended(), 0) << script;
  }

  Scoped_Env data_{"DATA", DATA_DIR};
  Scoped_Env application_{"ZEK_APPLICATION_NUMBER", "153"};
  Temp_Dir dram_;
  Scoped_Env dram_env_{"DRAM", dram_.path().c_str()};
  Output_Properties props;
};

TEST_F(Output_Properties_Dialog_Test, EveryCheckBoxTogglesItsFlag) {
  // Application 153 with the tabular extent: the detail group is shown.
  struct Case {
    int y;
    int Output_Properties::*flag;
  };
  const Case cases[] = {
      {91, &Output_Properties::input_parameters},
      {113, &Output_Properties::safety_factors},
      {135, &Output_Properties::additional_information},
      {157, &Output_Properties::nad_parameters},
      {179, &Output_Properties::standards},
      {391, &Output_Properties::design_values},
      {413, &Output_Properties::intermediate_results},
      {435, &Output_Properties::explanatory_sketches},
      {457, &Output_Properties::no_section_numbers},
      {69, &Output_Properties::graphics},
  };
  for (const Case &c : cases) {
    Init_Output_Properties(&props);
    const int before = props.*c.flag;
    Run(Click_Switch(55, c.y) + CLICK_OK);
    EXPECT_EQ(props.*c.flag, 1 - before) << "row " << c.y;
    EXPECT_EQ(props.result_extent, 3) << "row " << c.y;
  }
  // All in one session: each click changes its own flag only.
  Init_Output_Properties(&props);
  std::string script;
  for (const Case &c : cases) script += Click_Switch(55, c.y);
  Run(script + CLICK_OK);
  Output_Properties defaults = {};
  Init_Output_Properties(&defaults);
  for (const Case &c : cases) EXPECT_EQ(props.*c.flag, 1 - defaults.*c.flag) << "row " << c.y;
}

TEST_F(Output_Properties_Dialog_Test, ResultExtentRadioButtons) {
  struct Case {
    int start, y, expected;
  };
  const Case cases[] = {
      {3, 238, 2}, {3, 256, 1},
      {3, 274, 0}, {3, 364, 4}, // governing combination below the detail group
      {0, 292, 3}, {0, 310, 4}, // without the detail group it moves up
      {2, 238, 2},
  };
  for (const Case &c : cases) {
    Init_Output_Properties(&props);
    props.result_extent = c.start;
    Run(Click_Switch(55, c.y) + CLICK_OK);
    EXPECT_EQ(props.result_extent, c.expected) << c.start << " row " << c.y;
  }
}

TEST_F(Output_Properties_Dialog_Test, NumberFieldsCorrectTheirValues) {
  struct Case {
    const char *name;
    int x, y;
    const char *typed;
    double Output_Properties::*field;
    double expected;
  };
  const Case cases[] = {
      {"scale", 195, 69, "-5", &Output_Properties::scale, 0.0},
      {"scale", 195, 69, "25", &Output_Properties::scale, 25.0},
      {"tolerance", 190, 484, "12", &Output_Properties::tolerance, 10.0},
      {"tolerance", 190, 484, "-3", &Output_Properties::tolerance, 0.0},
      {"tolerance", 190, 484, "2.5", &Output_Properties::tolerance, 2.5},
  };
  for (const Case &c : cases) {
    Init_Output_Properties(&props);
    props.scale = 50.0;
    props.tolerance = 5.0;
    Run(Type_Into(c.x, c.y, c.typed) + CLICK_OK);
    EXPECT_DOUBLE_EQ(props.*c.field, c.expected) << c.name << " " << c.typed;
  }
}

TEST_F(Output_Properties_Dialog_Test, OneClickOnOkEndsTheEditAndTheDialog) {
  // The field is still being edited when OK is pressed: the press stores
  // the typed value and presses OK at once.
  for (const char *leave : {CLICK_OK, CLICK_BREAK}) {
    Init_Output_Properties(&props);
    const std::string at =
        std::to_string(AREA_X + 190 + 5) + " " + std::to_string(AREA_Y + 484 - 4);
    Run("press " + at + "\nrelease " + at + "\nwait 20\ntext \"2.5\"\nwait 20\n" + leave);
    EXPECT_DOUBLE_EQ(props.tolerance, 2.5) << leave;
  }
}

TEST_F(Output_Properties_Dialog_Test, DetailChoiceGoesBackIntoTheRecord) {
  struct Case {
    int start;
    std::string script;
    int expected;
  };
  const Case cases[] = {
      {1, Click_Switch(75, 346), 0},                             // none
      {-4, Click_Switch(75, 310), 1},                            // governing
      {1, Click_Switch(75, 328) + Type_Into(265, 328, "7"), -7}, // "Nr." and 7
      {0, Click_Switch(75, 328) + Type_Into(265, 328, "0"), -1}, // below 1 becomes 1
      {0, Click_Switch(75, 328) + Type_Into(265, 328, "-12"), -1},
      {-4, "", -4}, // kept as it was
      {-4, Type_Into(265, 328, "9"), -9},
      {0, Click_Switch(75, 328), -1}, // number preset to 1
  };
  for (const Case &c : cases) {
    Init_Output_Properties(&props);
    props.detailed_combination = c.start;
    Run(c.script + CLICK_OK);
    EXPECT_EQ(props.detailed_combination, c.expected) << c.start << ": " << c.script;
  }
}

TEST_F(Output_Properties_Dialog_Test, BreakKeepsEveryChangeAsOkDoes) {
  for (const char *leave : {CLICK_OK, CLICK_BREAK}) {
    Init_Output_Properties(&props);
    Run(Click_Switch(55, 91) + Type_Into(190, 484, "3") + Click_Switch(75, 328) +
        Type_Into(265, 328, "5") + Click_Switch(55, 238) + leave);
    EXPECT_EQ(props.input_parameters, 0) << leave;
    EXPECT_DOUBLE_EQ(props.tolerance, 3.0) << leave;
    EXPECT_EQ(props.detailed_combination, -5) << leave;
    EXPECT_EQ(props.result_extent, 2) << leave;
  }
}

TEST_F(Output_Properties_Dialog_Test, SheetReturnsWhereTheUserLeftIt) {
  // Dragged by its title bar 50 px left and 20 px up, the sheet opens there
  // the next time: its switches and its OK button moved with it.
  const char moved_ok[] = "click 615 636\n";
  Run(std::string("drag 500 100 450 80\n") + moved_ok);
  Run(Click_Switch(55 - 50, 91 - 20) + moved_ok);
  EXPECT_EQ(props.input_parameters, 0);
  Run(std::string("drag 450 80 500 100\n") + CLICK_OK);
  Run(Click_Switch(55, 91) + CLICK_OK);
  EXPECT_EQ(props.input_parameters, 1);
}

// The remarks button opens the comment editor, whose view area on this
// screen is (217, 218)-(806, 578): its text box below y 278, its cancel and
// confirm buttons centred at (704, 251) and (784, 251).
std::string Edit_Remarks(const std::string &typed, bool confirm) {
  auto click = [](int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "press " + at + "\nrelease " + at + "\nwait 20\n";
  };
  return click(AREA_X + 40, AREA_Y + 45) + click(400, 400) + "text \"" + typed + "\"\n" +
         click(300, 240) + (confirm ? click(784, 251) : click(704, 251));
}

TEST_F(Output_Properties_Dialog_Test, RemarksButtonRunsTheCommentEditor) {
  struct Case {
    const char *old_text; // null: none
    const char *typed;
    bool confirm;
    const char *expected; // null: none
  };
  const Case cases[] = {
      {nullptr, "Hallo Welt", true, "Hallo Welt\n"},
      {"Alte Bemerkung\n", "neu", false, "Alte Bemerkung\n"},
      {nullptr, "abc", true, nullptr}, // "abc\n" has only 4 characters
      {"Alte Bemerkung\n", "", false, "Alte Bemerkung\n"},
      {"Alt\n", "", false, nullptr}, // too short to keep
  };
  for (const Case &c : cases) {
    Init_Output_Properties(&props);
    if (c.old_text) props.remarks = Zek_Strdup(__FILE__, __LINE__, "test", c.old_text);
    Run(Edit_Remarks(c.typed, c.confirm) + CLICK_OK);
    if (c.expected)
      EXPECT_STREQ(props.remarks, c.expected) << c.typed;
    else
      EXPECT_EQ(props.remarks, nullptr) << c.typed;
  }
}

TEST_F(Output_Properties_Dialog_Test, DetailChoiceSurvivesTheCommentEditor) {
  Run(Click_Switch(75, 328) + Type_Into(265, 328, "7") + Edit_Remarks("Vorbemerkung", true) +
      CLICK_OK);
  EXPECT_EQ(props.detailed_combination, -7);
  EXPECT_STREQ(props.remarks, "Vorbemerkung\n");
}

// The switches and their labels as the page builds them.
struct Page_Switch {
  std::string label;
  int *variable;
  int y;
};

class Output_Properties_Page_Test : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Reset_Act_Buttons();
    Init_Prop_Sheets();
    ASSERT_GT(Define_Prop_Sheet(327, 92, 695, 675, 1, 1, "Test", 10, ZEK_SHEET_MODAL), 0);
    area = Create_Scrollable_View_Area(337, 134, 665, 630, 0, 0);
    ASSERT_GE(area, 0);
    props = {};
  }
  void TearDown() override {
    Init_Output_Properties(&props);
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Modal_Test::TearDown();
  }
  std::vector<Page_Switch> Switches() {
    std::vector<Page_Switch> found;
    for (const Scrollable_View_Item *it = Get_Scrollable_View_Area(area)->first_item; it;
         it = it->next)
      if ((it->kind == SVI_CHECK_BOX || it->kind == SVI_RADIO_BUTTON) && it->text)
        found.push_back({it->text, it->variable, it->y1});
    return found;
  }
  const Page_Switch *Find(const std::vector<Page_Switch> &all, const char *label) {
    for (const Page_Switch &s : all)
      if (s.label == label) return &s;
    return nullptr;
  }
  std::vector<std::string> Texts() {
    std::vector<std::string> found;
    for (const Scrollable_View_Item *it = Get_Scrollable_View_Area(area)->first_item; it;
         it = it->next)
      if (it->kind == SVI_TEXT && it->text) found.push_back(it->text);
    return found;
  }
  Scoped_Env data_{"DATA", DATA_DIR};
  Output_Properties props;
  int area = -1;
};

TEST_F(Output_Properties_Page_Test, LabelsOfApplication153) {
  Scoped_Env application("ZEK_APPLICATION_NUMBER", "153");
  Init_Output_Properties(&props);
  props.remarks = Zek_Strdup(__FILE__, __LINE__, "test", "erste\nzweite\ndritte");
  Draw_Output_Properties_Page(&props, area);
  const auto all = Switches();
  const struct {
    const char *label;
    int *variable;
    int y;
  } expected[] = {
      {"Grafik", &props.graphics, 69},
      {"Eingabeparameter", &props.input_parameters, 91},
      {"Materialsicherheitsbeiwerte", &props.safety_factors, 113},
      {"zusätzliche Informationen", &props.additional_information, 135},
      {"Parameter des nationalen Anhangs", &props.nad_parameters, 157},
      {"Vorschriften", &props.standards, 179},
      {"ausführlich", &props.result_extent, 238},
      {"tabellarisch", &props.result_extent, 292},
      {"maßgebende Lastkombination", &props.result_extent, 364},
      {"Bemessungsgrößen", &props.design_values, 391},
      {"Zwischenergebnisse", &props.intermediate_results, 413},
      {"Erläuterungsskizzen", &props.explanatory_sketches, 435},
      {"Abschnittsnummerierung unterdrücken", &props.no_section_numbers, 457},
  };
  for (const auto &e : expected) {
    const Page_Switch *s = Find(all, e.label);
    ASSERT_NE(s, nullptr) << e.label;
    EXPECT_EQ(s->variable, e.variable) << e.label;
    EXPECT_EQ(s->y, e.y) << e.label;
  }
  EXPECT_NE(Find(all, "Lastkombination detailliert: Nr."), nullptr);
  EXPECT_EQ(Find(all, "Bemessungskräfte"), nullptr);
  const auto texts = Texts();
  for (const char *t : {"Eingabeprotokoll", "Ergebnisse", "Vorbemerkungen", "(2 Zeilen)",
                        "im Maßstab  1 :", "Toleranz im Endergebnis", "%"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
  // The bytes are those of code page 850.
  EXPECT_EQ(std::string("ä"), "\x84");
}

TEST_F(Output_Properties_Page_Test, LabelsOfApplication152) {
  Scoped_Env application("ZEK_APPLICATION_NUMBER", "152");
  Init_Output_Properties(&props);
  props.graphics = 0;
  Draw_Output_Properties_Page(&props, area);
  const auto all = Switches();
  const Page_Switch *forces = Find(all, "Bemessungskräfte");
  ASSERT_NE(forces, nullptr);
  EXPECT_EQ(forces->variable, &props.design_values);
  EXPECT_EQ(forces->y, 113);
  const Page_Switch *numbers = Find(all, "Abschnittsnummerierung unterdrücken");
  ASSERT_NE(numbers, nullptr);
  EXPECT_EQ(numbers->variable, &props.no_section_numbers);
  for (const char *absent : {"Materialsicherheitsbeiwerte", "tabellarisch", "Bemessungsgrößen",
                             "maßgebende Lastkombination", "Zwischenergebnisse"})
    EXPECT_EQ(Find(all, absent), nullptr) << absent;
  const auto texts = Texts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), std::string("(0 Zeilen)")), texts.end());
  // Without graphics the scale is not offered.
  EXPECT_EQ(std::find(texts.begin(), texts.end(), std::string("im Maßstab  1 :")), texts.end());
}

TEST(Output_Properties_Remarks, UnpressedButtonOnlyRewrapsTheRemarks) {
  Output_Properties props = {};
  std::string line;
  for (int k = 0; k < 15; k++) line += "Wort Wort ";
  props.remarks = Zek_Strdup(__FILE__, __LINE__, "test", (line + "\nEnde").c_str());
  EXPECT_EQ(Edit_Vorbemerkungen(&props), 0);
  // 150 characters: broken at the last blank among the first 110.
  EXPECT_EQ(std::string(props.remarks), line.substr(0, 109) + "\n" + line.substr(110) + "\nEnde");
  Zek_Free(__FILE__, __LINE__, "test", props.remarks);
}

} // namespace
