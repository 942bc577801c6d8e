// The grade pickers of the older concrete and steel records: the lists and
// their separators, the parameter rows of a "frei" grade with the automatic
// modulus, and the free-definition dialogs played headless.
#include "material/grade_pickers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "platform/orvantwin/modal_test_util.h"
#include "tests/widgets/sheet_area_test_util.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/dialogs.h"
#include "widgets/input_fields.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"
#include "widgets/widget_builder.h"

namespace {

// Checks the grade lists directly, then plays the pickers and dialogs in a headless sheet. A list
// is a set of parallel arrays, with its texts in one block of fixed-width entries. The
// GradePickers fixture owns a view area, a list and two cleared records, and its Build repeats the
// picker as a redraw would. While a binding level is open the records hold display values;
// End_Binding_Level turns them back into stored units. Dialogs take their input from an event
// script, which has to be loaded before the dialog is opened.
std::string Entry(const Grade_List *list, int i) {
  return list->texts + i * list->text_length;
}

struct List_Case {
  int full, options, count;
  const char *first, *last;
};

TEST(GradeLists, ConcreteListsHoldTheirGroups) {
  // The options are bits: 1 adds the B classes, 2 the lightweight ones and 4 "frei"; full adds the
  // 15 C classes. With a separator between groups, the first case holds 5 + 1 + 15 + 1 + 11 + 1 +
  // 1 = 35 entries.
  const List_Case cases[] = {
      {1, 7, 35, "B15", "frei"},
      {1, 0, 15, "C12/15", "C100/115"},
      {1, 2, 27, "C12/15", "LC60/66"},
      {0, 1, 5, "B15", "B55"},
      {0, 0, 0, "", ""},
  };
  for (const List_Case &c : cases) {
    Grade_List *list = Build_Concrete_Grade_List(c.full, c.options);
    ASSERT_EQ(list->count, c.count) << c.full << " " << c.options;
    EXPECT_EQ(list->text_length, 9);
    // An empty list has no first or last entry to read.
    if (c.count) {
      EXPECT_EQ(Entry(list, 0), c.first);
      EXPECT_EQ(Entry(list, c.count - 1), c.last);
    }
    Free_Grade_List(list);
  }
  // Bit 8 only switches the α row on; the entries stay the same 35, with "frei" at 34.
  Grade_List *list = Build_Concrete_Grade_List(1, 7 | 8);
  EXPECT_TRUE(list->show_alpha);
  EXPECT_EQ(Entry(list, 5), "-------");
  EXPECT_EQ(list->flags[5], GRADE_FLAG_SEPARATOR);
  EXPECT_EQ(list->values[5], -1);
  EXPECT_EQ(list->values[6], 5); // C12/15
  EXPECT_EQ(list->flags[0], GRADE_FLAG_OLD_CONCRETE);
  EXPECT_EQ(list->values[34], CONCRETE_GRADE_FREE);
  EXPECT_EQ(list->flags[34], GRADE_FLAG_FREE_CONCRETE);
  EXPECT_EQ(list->colours[34], Nearest_RGB_Color(0, 0, 255));
  EXPECT_EQ(list->colours[0], Nearest_RGB_Color(0, 164, 0));
  EXPECT_EQ(list->colours[22], Nearest_RGB_Color(155, 126, 66)); // LC12/13
  // C20/25 and LC20/22 share the number 7; the lightweight flag parts them.
  EXPECT_EQ(Find_Grade_List_Entry(list, 7, 0), 8);
  EXPECT_EQ(Entry(list, Find_Grade_List_Entry(list, 7, GRADE_FLAG_LIGHTWEIGHT)), "LC20/22");
  // An unknown grade gives entry 0 and not -1, so the result alone does not tell whether the grade
  // was found.
  EXPECT_EQ(Find_Grade_List_Entry(list, 99, 0), 0);
  Free_Grade_List(list);
}

TEST(GradeLists, SteelListsAndTheirNames) {
  Grade_List *short_list = Build_Reinforcing_Steel_List(0);
  EXPECT_EQ(short_list->count, 3);
  EXPECT_EQ(short_list->text_length, 13);
  EXPECT_EQ(Entry(short_list, 0), "BSt 220/340");
  Free_Grade_List(short_list);
  Grade_List *full = Build_Reinforcing_Steel_List(1);
  Grade_List *en = Build_Reinforcing_Steel_List(2);
  ASSERT_EQ(full->count, 8);
  ASSERT_EQ(en->count, 8);
  // Both variants share one layout of six steels, a separator and "frei"; the names differ, as
  // entry 4 shows.
  EXPECT_EQ(Entry(full, 4), "BSt 500 (A)");
  EXPECT_EQ(Entry(en, 4), "B500A");
  EXPECT_EQ(Entry(en, 5), "B500B");
  EXPECT_EQ(full->values[7], STEEL_GRADE_FREE);
  EXPECT_EQ(full->flags[7], GRADE_FLAG_FREE_STEEL);
  EXPECT_EQ(full->flags[2], GRADE_FLAG_OLD_STEEL);
  Free_Grade_List(full);
  Free_Grade_List(en);
}

TEST(GradeLists, SeparatorsGiveTheEntryAbove) {
  Grade_List *list = Build_Concrete_Grade_List(1, 7);
  int value = 0, flags = 0;
  Get_Grade_List_Value(list, 5, &value, &flags); // the separator below B55
  EXPECT_EQ(value, 4);
  EXPECT_EQ(flags, GRADE_FLAG_OLD_CONCRETE);
  Get_Grade_List_Value(list, 21, &value, &flags); // below C100/115
  EXPECT_EQ(value, 19);
  EXPECT_EQ(flags, 0);
  // The flags may be left out by passing null. LC16/18 carries the value 6, just as C16/20 does,
  // so without the flags the two cannot be told apart.
  Get_Grade_List_Value(list, 23, &value, nullptr); // LC16/18
  EXPECT_EQ(value, 6);
  // 35 is one past the last entry. Outside the list the outputs are overwritten with -1 and 0, so
  // no value of an earlier call remains.
  for (int outside : {-1, 35, 99}) {
    Get_Grade_List_Value(list, outside, &value, &flags);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(flags, 0);
  }
  Free_Grade_List(list);
}

// A full-screen sheet with one view area at (0, 0).
class GradePickers : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    area_ = Open_Sheet_With_Area(0, 0, 700, 500);
    ASSERT_GE(area_, 0);
    Clear_Dialog_Contexts();
    Select_Widget_View_Area(area_);
    list_ = Build_Concrete_Grade_List(1, 7);
    // All-zero records matter to the dialogs, which take them as not yet defined and fill in a
    // preset.
    std::memset(&concrete_, 0, sizeof concrete_);
    std::memset(&steel_, 0, sizeof steel_);
  }
  void TearDown() override {
    // One test hands over the address of area_; the link mode must not keep it once the fixture is
    // gone.
    Set_Grade_Parameter_Link_Mode(nullptr);
    // An assertion that ends a test early can leave levels open. They are taken from the innermost
    // outwards, each discarded before it is ended, while the records they are bound to still
    // exist.
    while (Get_Binding_Level() > 0) {
      Discard_Binding_Level(Get_Binding_Level());
      End_Binding_Level();
    }
    Discard_Binding_Level(0);
    Free_Grade_List(list_);
    Select_Widget_View_Area(-1);
    Close_Sheet_With_Area(area_);
    EXPECT_EQ(Get_Dialog_Level_Count(), 0);
    Modal_Test::TearDown();
  }
  // The picker gets the address of current_ because it may move the choice, as it does on a
  // separator. The area is cleared first, so items of an earlier pass are not counted again. The
  // result is the height of the parameter rows, 0 when there are none.
  int Build(int current) {
    current_ = current;
    Clear_Scrollable_View_Area(area_);
    const int height = Add_Concrete_Picker(area_, 100, 60, &concrete_, list_, &current_);
    Finish_Scrollable_View_Area(area_);
    return height;
  }
  // Press and release at the same point, then a pause before the next event of the script.
  static std::string Click(int x, int y) {
    const std::string at = std::to_string(x) + " " + std::to_string(y);
    return "press " + at + "\nrelease " + at + "\nwait 20\n";
  }
  // Must be declared before data_env_: members are initialised in order of declaration, and the
  // next one reads this string.
  std::string data_ = std::string(TRELIX_ENV_DIR) + "/DATA";
  Scoped_Env data_env_{"DATA", data_.c_str()};
  int area_ = -1;
  int current_ = 0;
  Grade_List *list_ = nullptr;
  Old_Concrete_Record concrete_;
  Old_Reinforcing_Steel_Record steel_;
};

TEST_F(GradePickers, FreeGradeShowsParameterRowsOrLink) {
  Preset_Old_Concrete_Grade(&concrete_, 3, 0, 2200);
  // Opened before the first Build, so that the fields bind to this level and closing it converts
  // the record back.
  ASSERT_EQ(Begin_Binding_Level(), 1);
  EXPECT_EQ(Build(9), 0); // C25/30
  EXPECT_EQ(View_Area_Items(area_, SVI_FLOAT_FIELD).size(), 0u);
  EXPECT_EQ(Build(34), CONCRETE_PARAMETER_PAGE_HEIGHT);
  // Density, α, f_ck, two strains, n and E_cm, at x + 75 of the page (x - 75).
  const auto fields = View_Area_Items(area_, SVI_FLOAT_FIELD);
  EXPECT_EQ(fields.size(), 7u);
  const Scrollable_View_Item *fck = View_Area_Bound(area_, SVI_FLOAT_FIELD, &concrete_.f_ck);
  ASSERT_NE(fck, nullptr);
  EXPECT_DOUBLE_EQ(concrete_.f_ck, 25.0);  // shown in MN/m²
  EXPECT_DOUBLE_EQ(concrete_.eps_c2, 2.0); // -0.002 shown as 2 per mille
  const auto boxes = View_Area_Items(area_, SVI_CHECK_BOX);
  // Must stop the test on failure, since the next line reads boxes[0].
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->variable, &concrete_.auto_modulus);
  EXPECT_EQ(View_Area_Items(area_, SVI_PICTURE).size(), 1u);
  // The separator before "frei" moves the current entry back to LC60/66,
  // whose density row follows the choice.
  EXPECT_EQ(Build(33), 23);
  EXPECT_EQ(current_, 32);
  EXPECT_NE(View_Area_Bound(area_, SVI_FLOAT_FIELD, &concrete_.density), nullptr);
  // With the α row: one row more for a lightweight class, one for C25/30.
  Free_Grade_List(list_);
  list_ = Build_Concrete_Grade_List(1, 15);
  // Entry 24 is lightweight and shows density and α, 2·23 = 46; entry 9 below shows α alone.
  EXPECT_EQ(Build(24), 46);
  EXPECT_EQ(Build(9), 23);
  EXPECT_NE(View_Area_Bound(area_, SVI_FLOAT_FIELD, &concrete_.alpha), nullptr);
  Set_Grade_Parameter_Link_Mode(&area_);
  // The same "frei" entry that filled a whole parameter page before now takes a single row with
  // the link.
  EXPECT_EQ(Build(34), 23);
  EXPECT_EQ(View_Area_Count_Texts(area_, "-> Betonparameter definieren"), 1);
  EXPECT_EQ(End_Binding_Level(), 0);
  // Shown as 25 MN/m², stored as 25000 kN/m²; closing the level multiplies by 1000.
  EXPECT_DOUBLE_EQ(concrete_.f_ck, 25000.0);
}

// f_ck typed as 32.00 MN/m²: the read-only modulus shows 28 945.2 at the
// next pass: fcm = 40, α_i = 0.8 + 40 / 440 = 0.890909, 40^(1/3) = 3.419952,
// E_cm = 0.890909 x 9500 x 3.419952 = 28 945.23 MN/m².
TEST_F(GradePickers, AutomaticModulusFollowsTheShownStrength) {
  Preset_Old_Concrete_Grade(&concrete_, 3, 0, 2200);
  ASSERT_EQ(Begin_Binding_Level(), 1);
  Build(34);
  const Scrollable_View_Item *ecm = View_Area_Bound(area_, SVI_FLOAT_FIELD, &concrete_.E_cm);
  ASSERT_NE(ecm, nullptr);
  ASSERT_NE(ecm->enabled, nullptr);
  EXPECT_EQ(*ecm->enabled, 0);
  // Stands for typing into the field: the level is open, so the value is in display units. The
  // modulus follows only when the rows are built again.
  concrete_.f_ck = 32.0;
  Build(34);
  EXPECT_NEAR(concrete_.E_cm, 28945.2, 0.05);
  // Switched off, the modulus is the user's and editable.
  concrete_.auto_modulus = 0;
  concrete_.E_cm = 30000.0;
  Build(34);
  // Build clears the area, so the item has to be looked up again; the earlier pointer belongs to
  // the previous pass.
  ecm = View_Area_Bound(area_, SVI_FLOAT_FIELD, &concrete_.E_cm);
  EXPECT_NE(*ecm->enabled, 0);
  EXPECT_DOUBLE_EQ(concrete_.E_cm, 30000.0);
  EXPECT_EQ(End_Binding_Level(), 0);
  // The modulus goes back by the same factor, 30000 MN/m² to 30000000 kN/m².
  EXPECT_DOUBLE_EQ(concrete_.E_cm, 30000000.0);
  EXPECT_DOUBLE_EQ(concrete_.f_ck, 32000.0);
}

// Kind 0, 440 x 220: the sheet is 456 x 296, centred on (512, 384).
TEST_F(GradePickers, CancelledConcreteDialogLeavesTheRecordAsBefore) {
  // The corners are inclusive, hence 455 and 295: the sheet runs from (284, 236) to (739, 531).
  // The clicks then fall on (305, 512) for cancel and (715, 512) for OK.
  const int x1 = 512 - 228, y1 = 384 - 148, x2 = x1 + 455, y2 = y1 + 295;
  const std::string cancel = Click(x1 + 5 + 16, y2 - 29 + 10);
  const std::string ok = Click(x2 - 40 + 16, y2 - 29 + 10);
  Preset_Old_Concrete_Grade(&concrete_, 5, 0, 2200);
  // Name, strength and modulus differ from the preset, so a preset written over them would be
  // noticed.
  std::snprintf(concrete_.name, sizeof concrete_.name, "Eigener Beton");
  concrete_.f_ck = 33000;
  concrete_.auto_modulus = 0;
  concrete_.E_cm = 31000000;
  const Old_Concrete_Record before = concrete_;
  const Temp_Dir tmp;
  const std::string png = tmp.file("grade_pickers_concrete.png");
  // The script is loaded first because the dialog call returns only after it has been closed; the
  // picture is taken before the cancel click.
  Zek_Load_Event_Script_Text(("wait 20\npng " + png + "\n" + cancel).c_str());
  EXPECT_EQ(Edit_Free_Concrete_Parameters(&concrete_), 0);
  // The whole record is compared, so a cancelled dialog may not leave display units or a changed
  // flag behind.
  EXPECT_EQ(std::memcmp(&before, &concrete_, sizeof before), 0);
  // Confirmed, the record keeps its own values: nothing is preset over them.
  Zek_Load_Event_Script_Text(ok.c_str());
  EXPECT_EQ(Edit_Free_Concrete_Parameters(&concrete_), 1);
  EXPECT_STREQ(concrete_.name, "Eigener Beton");
  EXPECT_DOUBLE_EQ(concrete_.f_ck, 33000);
  EXPECT_DOUBLE_EQ(concrete_.E_cm, 31000000);
  // A cleared record starts from C25/30; cancelled, it is cleared again.
  Old_Concrete_Record cleared;
  std::memset(&cleared, 0, sizeof cleared);
  concrete_ = cleared;
  Zek_Load_Event_Script_Text(ok.c_str());
  EXPECT_EQ(Edit_Free_Concrete_Parameters(&concrete_), 1);
  EXPECT_STREQ(concrete_.name, "C25/30");
  EXPECT_DOUBLE_EQ(concrete_.f_ck, 25000);
  EXPECT_DOUBLE_EQ(concrete_.density, 2200);
  concrete_ = cleared;
  Zek_Load_Event_Script_Text(cancel.c_str());
  EXPECT_EQ(Edit_Free_Concrete_Parameters(&concrete_), 0);
  EXPECT_EQ(std::memcmp(&cleared, &concrete_, sizeof cleared), 0);
  // Neither way out of the dialog may leave its binding level open.
  EXPECT_EQ(Get_Binding_Level(), 0);
}

// Enter outside a field confirms the dialog, never cancels it: the strength
// typed into its field (at (425, 376) of the sheet above) is kept.
TEST_F(GradePickers, EnterOutsideAFieldKeepsTheEdit) {
  Preset_Old_Concrete_Grade(&concrete_, 5, 0, 2200);
  concrete_.auto_modulus = 0;
  // The second click leaves the strength field, so that Enter reaches the dialog and not the field
  // being edited.
  const std::string edit = Click(425, 376) + "text \"40\"\n" + Click(340, 465);
  Zek_Load_Event_Script_Text((edit + "key Enter\n").c_str());
  EXPECT_EQ(Edit_Free_Concrete_Parameters(&concrete_), 1);
  EXPECT_DOUBLE_EQ(concrete_.f_ck, 40000);
  // With the OK setting on as well.
  Scoped_Env ok("ZEK_USER_UseSheetOkShortKey", "1");
  // A new number, 45 instead of 40, so the strength kept from the first run cannot pass for a
  // successful edit.
  const std::string again = Click(425, 376) + "text \"45\"\n" + Click(340, 465);
  Zek_Load_Event_Script_Text((again + "key Enter\n").c_str());
  EXPECT_EQ(Edit_Free_Concrete_Parameters(&concrete_), 1);
  EXPECT_DOUBLE_EQ(concrete_.f_ck, 45000);
}

// Kind 0, 470 x 170: the sheet is 486 x 246.
TEST_F(GradePickers, SteelDialogPresetsOnlyAClearedRecord) {
  // The sheet runs from (269, 261) to (754, 506), which puts cancel at (290, 487) and OK at (730,
  // 487).
  const int x1 = 512 - 243, y1 = 384 - 123, x2 = x1 + 485, y2 = y1 + 245;
  const std::string cancel = Click(x1 + 5 + 16, y2 - 29 + 10);
  const std::string ok = Click(x2 - 40 + 16, y2 - 29 + 10);
  std::snprintf(steel_.name, sizeof steel_.name, "Eigener Stahl");
  steel_.f_yk = 550000;
  steel_.f_tk = 600000;
  steel_.eps_uk = 0.05;
  steel_.E_s = 205000000;
  const Old_Reinforcing_Steel_Record before = steel_;
  Zek_Load_Event_Script_Text(cancel.c_str());
  EXPECT_EQ(Edit_Free_Steel_Parameters(&steel_), 0);
  EXPECT_EQ(std::memcmp(&before, &steel_, sizeof before), 0);
  // Zeroed again, because the preset is applied only to a cleared record; the steel defined above
  // was left alone.
  std::memset(&steel_, 0, sizeof steel_);
  Zek_Load_Event_Script_Text(ok.c_str());
  EXPECT_EQ(Edit_Free_Steel_Parameters(&steel_), 1);
  EXPECT_STREQ(steel_.name, "BSt 500 (A)");
  EXPECT_DOUBLE_EQ(steel_.f_yk, 500000);
  EXPECT_DOUBLE_EQ(steel_.f_tk, 525000);
  EXPECT_DOUBLE_EQ(steel_.eps_uk, 0.025);
}

TEST_F(GradePickers, SteelPickerRowsForFree) {
  Grade_List *list = Build_Reinforcing_Steel_List(1);
  // Entry 7 is "frei", the only one of the two tried here that opens parameter rows.
  int current = 7;
  Preset_Old_Reinforcing_Steel_Grade(&steel_, 0);
  ASSERT_EQ(Begin_Binding_Level(), 1);
  EXPECT_EQ(Add_Reinforcing_Steel_Picker(area_, 20, 40, &steel_, list, &current), 107);
  EXPECT_EQ(View_Area_Items(area_, SVI_FLOAT_FIELD).size(), 4u);
  // The strain is stored as 0.025 and shown as 25 per mille until the level is closed.
  EXPECT_DOUBLE_EQ(steel_.eps_uk, 25.0);
  Clear_Scrollable_View_Area(area_);
  current = 6; // separator: back to BSt 500 (B)
  EXPECT_EQ(Add_Reinforcing_Steel_Picker(area_, 20, 40, &steel_, list, &current), 0);
  EXPECT_EQ(current, 5);
  EXPECT_EQ(End_Binding_Level(), 0);
  EXPECT_DOUBLE_EQ(steel_.eps_uk, 0.025);
  Free_Grade_List(list);
}

} // namespace
