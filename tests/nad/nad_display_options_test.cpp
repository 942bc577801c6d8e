// The display-options sheet driven by event scripts on the headless frame.
#include <string>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_app.h"
#include "nad/nad_display_options.h"
#include "platform/orvantwin/modal_test_util.h"

namespace {

// Checks which program definition and Eurocode rules the modal sheet stores when it is left by ok,
// by cancel or by the close box. The fixture writes definition files below a temporary EXEC folder
// and scans them. Each test then loads a click script before it opens the sheet, because the sheet
// takes its input from that script, and afterwards reads the stored state back. The scanned
// definitions and the state outlive a single sheet, so SetUp puts both into a known condition.
const std::string OPEN = "\xAE", CLOSE = "\xAF";

// Two installed programs. The sheet (320 x 166) is centred on the 1024 x 768
// screen: the list area starts at (362, 340), the button area at (362, 438).
class NadDisplayOptions : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Reset_Application_Definitions();
    // Ten rule strings, counted from 0: numbers 1, 3 and 9 hold a "1" and set a mask bit, while
    // the "x" at 2 sets none.
    Add_Definition("stahl", "APP0151.DEF",
                   "#NAME\n" + OPEN + "Stahl" + CLOSE + "\n#SERVICE\n" + OPEN + "Nachweis" + CLOSE +
                       "\n#NADS -1\n 0 1 x 11011 0 0 0 0 0 10\n");
    // A plain count in place of -1 and rule strings; such a program gets the full Eurocode mask.
    Add_Definition("rahmen", "APP0034.DEF",
                   "#NAME\n" + OPEN + "Rahmen" + CLOSE + "\n#GROUP\n" + OPEN + "Tragwerk" + CLOSE +
                       "\n#NADS 2\n");
    Scan_Application_Definitions();
    // An ASSERT inside Add_Definition leaves only that helper, so this count also stops the set-up
    // when a file was not written.
    ASSERT_EQ(Application_Definition_Count, 2);
    // A program without definition: all rules, as after the scan.
    const NAD_Definition_State all = {0, 0, NAD_ALL_EUROCODES_MASK, 0, 1};
    Set_NAD_Definition_State(&all);
  }
  void TearDown() override {
    Reset_Application_Definitions();
    Modal_Test::TearDown();
  }
  void Add_Definition(const std::string &folder, const std::string &file, const std::string &text) {
    mkdir(exec.file(folder).c_str(), 0755);
    ASSERT_TRUE(Write_File_Bytes(exec.file(folder) + "/" + file, text));
  }
  // Looks the position up by program number, so the tests do not depend on the scan order; -1 if
  // absent.
  static int Index_Of(int number) {
    for (int i = 0; i < Application_Definition_Count; i++)
      if (Application_Definitions[i].application_number == number) return i;
    return -1;
  }
  static std::string Click_Entry(int i) {
    // Entries are 18 pixels apart: entry 0 is clicked at y = 394, entry 1 at y = 412.
    return "click 417 " + std::to_string(340 + 58 + 18 * i - 4) + "\n";
  }
  static NAD_Definition_State State() {
    NAD_Definition_State s;
    Get_NAD_Definition_State(&s);
    return s;
  }
  static constexpr const char *CLICK_OPTIMISE = "click 397 374\n";
  static constexpr const char *CLICK_ALL = "click 397 356\n";
  static constexpr const char *CLICK_OK = "click 634 449\n";
  static constexpr const char *CLICK_CANCEL = "click 612 449\n";
  // The sheet covers x from 352 and y from 301, so this point lies 14 pixels inside its right edge
  // and 12 below its top.
  static constexpr const char *CLICK_CLOSE_BOX = "click 658 313\n";

  // Must stay declared before exec_env, whose initialiser reads its path.
  Temp_Dir exec;
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
  Scoped_Env data_env{"DATA", (std::string(TRELIX_ENV_DIR) + "/DATA").c_str()};
};

TEST_F(NadDisplayOptions, OkWritesTheChosenProgramsFiveStates) {
  const int steel = Index_Of(151);
  const Temp_Dir tmp;
  const std::string png = tmp.file("nad_display_options.png");
  // The picture is taken before the ok click, while the sheet still stands on the screen.
  Zek_Load_Event_Script_Text(
      (std::string(CLICK_OPTIMISE) + Click_Entry(steel) + "png " + png + "\n" + CLICK_OK).c_str());
  EXPECT_EQ(Show_NAD_Display_Options(), 1);
  const NAD_Definition_State s = State();
  EXPECT_EQ(s.known, 1);
  EXPECT_EQ(s.index, steel);
  // Rule strings for Eurocodes 1, 3 and 9.
  EXPECT_EQ(s.eurocode_mask, (1 << 1) | (1 << 3) | (1 << 9));
  EXPECT_EQ(s.application_number, 151);
  EXPECT_EQ(s.no_definition, 0);
  EXPECT_EQ(Is_NAD_Rule_Used(3, 1), 1);
  // Rules count from 0 within "11011": position 1 is "1", position 2 is "0".
  EXPECT_EQ(Is_NAD_Rule_Used(3, 2), 0);
  // The ok button's picture (its green tick) stands in the button area.
  EXPECT_EQ(Png_Region(png, 636, 448, 636, 448), std::to_string(0x009628) + ",");
}

TEST_F(NadDisplayOptions, CountDefinitionShowsAllEurocodesAndAllRulesResets) {
  const int frame = Index_Of(34);
  Zek_Load_Event_Script_Text((std::string(CLICK_OPTIMISE) + Click_Entry(frame) + CLICK_OK).c_str());
  EXPECT_EQ(Show_NAD_Display_Options(), 1);
  EXPECT_EQ(State().eurocode_mask, NAD_ALL_EUROCODES_MASK);
  EXPECT_EQ(State().application_number, 34);

  // The second sheet opens on the state the first one stored, so the reset starts from a chosen
  // program.
  Zek_Load_Event_Script_Text((std::string(CLICK_ALL) + CLICK_OK).c_str());
  EXPECT_EQ(Show_NAD_Display_Options(), 1);
  const NAD_Definition_State s = State();
  EXPECT_EQ(s.known, 0);
  // 623 has bits 0, 1, 2, 3, 5, 6 and 9 set.
  EXPECT_EQ(s.eurocode_mask, 623);
  EXPECT_EQ(s.application_number, 0);
  EXPECT_EQ(s.no_definition, 1);
}

// A choice made before "abbrechen" or the window's break changes none of the
// five states.
TEST_F(NadDisplayOptions, CancelAndBreakKeepAllFiveStates) {
  const NAD_Definition_State before = State();
  const int steel = Index_Of(151);
  for (const char *end : {CLICK_CANCEL, CLICK_CLOSE_BOX}) {
    SCOPED_TRACE(end);
    Zek_Load_Event_Script_Text((std::string(CLICK_OPTIMISE) + Click_Entry(steel) + end).c_str());
    EXPECT_EQ(Show_NAD_Display_Options(), 0);
    const NAD_Definition_State s = State();
    EXPECT_EQ(s.known, before.known);
    EXPECT_EQ(s.index, before.index);
    EXPECT_EQ(s.eurocode_mask, before.eurocode_mask);
    EXPECT_EQ(s.application_number, before.application_number);
    EXPECT_EQ(s.no_definition, before.no_definition);
  }
}

} // namespace
