// The position's output list in-process: the list built from the edited
// joint, the short list of the governing combination and the list rebuilt
// from the data file when the editing ends without saving.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/main/files/position_files.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/shell/main/files/position_fixture.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zeksave.h"

namespace {

using namespace position_fixture;

// A visible edit: the first combination's beam moment doubled.
void Edit_Joint() {
  Load_Combination *input = Load_Table_Input_Array(&Current_Joint_Model.Loads);
  ASSERT_NE(input, nullptr);
  input[0].Values[LOAD_M_B1] *= 2.0;
}

// The output properties that the short list of the governing combination
// uses, with the explanatory sketches as given.
void Set_Extract_Properties(Output_Properties *out, int sketches) {
  out->graphics = 0;
  out->additional_information = 0;
  out->safety_factors = 0;
  out->input_parameters = 0;
  out->nad_parameters = 0;
  out->standards = 0;
  out->design_values = 1;
  out->intermediate_results = 1;
  out->explanatory_sketches = sketches;
  out->result_extent = 4;
}

// Every field of the output properties, the remarks by their text.
void Expect_Same_Properties(const Output_Properties &a, const Output_Properties &b) {
  const int ints_a[] = {a.graphics,         a.additional_information, a.safety_factors,
                        a.input_parameters, a.nad_parameters,         a.standards,
                        a.design_values,    a.intermediate_results,   a.explanatory_sketches,
                        a.result_extent,    a.detailed_combination,   a.no_section_numbers,
                        a.family_option};
  const int ints_b[] = {b.graphics,         b.additional_information, b.safety_factors,
                        b.input_parameters, b.nad_parameters,         b.standards,
                        b.design_values,    b.intermediate_results,   b.explanatory_sketches,
                        b.result_extent,    b.detailed_combination,   b.no_section_numbers,
                        b.family_option};
  for (size_t i = 0; i < sizeof ints_a / sizeof ints_a[0]; i++)
    EXPECT_EQ(ints_a[i], ints_b[i]) << "field " << i;
  EXPECT_EQ(a.scale, b.scale);
  EXPECT_EQ(a.tolerance, b.tolerance);
  ASSERT_NE(a.remarks, nullptr);
  ASSERT_NE(b.remarks, nullptr);
  EXPECT_STREQ(a.remarks, b.remarks);
}

class OutputListTest : public Position_Test {
protected:
  std::string List() const { return Read_File_Bytes(File(".OLI")); }
};

// What an end without saving leaves as the list: the list of the data file
// whenever the list on disk showed anything else, and otherwise the list on
// disk untouched (a mark in its place stays).
TEST_F(OutputListTest, ListOfUnsavedEditsIsRebuiltFromTheDataFile) {
  Start_With(Joints + "endplate_153_01.INP");
  ASSERT_EQ(Build_Output_List(), 0);
  const std::string saved_list = List();
  ASSERT_TRUE(Contains(saved_list, "#RESERVE\n16\n"));
  ASSERT_TRUE(Contains(saved_list, "@1. Eingabeprotokoll"));
  Edit_Joint();
  ASSERT_EQ(Build_Output_List(), 0);
  const std::string edited_list = List();
  ASSERT_NE(edited_list, saved_list);

  const char Mark[] = "keine neue Liste\n";
  const struct {
    const char *name;
    const char *steps; // e edit, b build the list, q quick view, s save
    bool rebuilt;
    const std::string &list_at_end;
  } cases[] = {
      {"list of the data file", "b", false, saved_list},
      {"list of unsaved edits", "eb", true, saved_list},
      {"edits without a list", "e", false, saved_list},
      {"short list of the data file", "q", true, saved_list},
      {"short list of edits", "eq", true, saved_list},
      {"list of edits, then saved", "ebs", true, edited_list},
      {"list built after the save", "esb", false, edited_list},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Start_With(Joints + "endplate_153_01.INP");
    Note_Output_List_Written(0);
    for (const char *step = c.steps; *step; ++step) {
      if (*step == 'e') {
        Edit_Joint();
      } else if (*step == 'b') {
        ASSERT_EQ(Build_Output_List(), 0);
      } else if (*step == 'q') {
        Preview_Governing_Combination();
      } else if (*step == 's') {
        ASSERT_EQ(Write_Input_File(0), 0);
      }
    }
    ASSERT_TRUE(Write_File_Bytes(File(".OLI"), Mark));
    Restore_Saved_Output_List();
    if (c.rebuilt) {
      EXPECT_TRUE(List() == c.list_at_end) << "not the list of the data file";
    } else {
      EXPECT_EQ(List(), Mark);
    }
    // Once rebuilt, a second end changes nothing.
    ASSERT_TRUE(Write_File_Bytes(File(".OLI"), Mark));
    Restore_Saved_Output_List();
    EXPECT_EQ(List(), Mark);
  }
  // No box but the previews', which have no display to show the list on.
  const std::string log = ZekGetMessageLog();
  const std::string preview = "Keine grafische Anzeige (DISPLAY) für die Vorschau.\n";
  for (size_t at = 0; at < log.size();) {
    const size_t end = std::min(log.find("\n--\n", at), log.size());
    EXPECT_EQ(log.compare(at, preview.size(), preview), 0) << log.substr(at, end - at);
    at = end + 4;
  }
}

// Without a readable data file: no data file lists the initial model, as a
// refresh run does; a data file that cannot be read leaves no list that
// would stand for it.
TEST_F(OutputListTest, RebuildWithoutAReadableDataFile) {
  Start_With(Joints + "endplate_153_01.INP");
  Edit_Joint();
  ASSERT_EQ(Build_Output_List(), 0);
  ASSERT_EQ(remove(File(".INP").c_str()), 0);
  Restore_Saved_Output_List();
  EXPECT_TRUE(Contains(List(), "Profil nicht möglich"));

  Start_With(Joints + "endplate_153_01.INP");
  Edit_Joint();
  ASSERT_EQ(Build_Output_List(), 0);
  ASSERT_TRUE(Write_File_Bytes(File(".INP"), "zwanzig\n"));
  ZekClearMessageLog();
  Restore_Saved_Output_List();
  EXPECT_FALSE(Exists(File(".OLI")));
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

// A list that cannot be put in place: a box says so, the old list stays, and
// it still counts as the list it was.
TEST_F(OutputListTest, ListThatCannotBeWrittenKeepsTheOldOne) {
  Start_With(Joints + "endplate_153_01.INP");
  ASSERT_TRUE(Write_File_Bytes(File(".OLI"), "alte Liste\n"));
  // Without the graphic no plot file is written beside the list.
  Current_Joint_Model.Output.graphics = 0;
  Edit_Joint();
  Save_Fault_Point = SAVE_FAULT_RENAME;
  EXPECT_EQ(Build_Output_List(), 1);
  Save_Fault_Point = SAVE_FAULT_NONE;
  EXPECT_STREQ(ZekGetMessageLog(), "Die Ausgabeliste kann nicht geschrieben werden!\n"
                                   "Die bisherige Liste bleibt unverändert.");
  EXPECT_EQ(List(), "alte Liste\n");
  Restore_Saved_Output_List();
  EXPECT_EQ(List(), "alte Liste\n");
  EXPECT_EQ(Folder_Entries(work_.path()), (std::set<std::string>{"B7_03.INP", "B7_03.OLI"}));
}

// The short list is the full list of the joint under the output properties
// of the governing combination (without sketches for a cover-plate
// splice), with a head of 6 cm; afterwards the properties are as before.
TEST_F(OutputListTest, QuickViewListsTheGoverningCombinationOnly) {
  const struct {
    const char *fixture;
    const char *application;
    int sketches;
  } cases[] = {
      {"endplate_153_01.INP", "153", 1},
      {"coverplate_165_01.INP", "165", 0},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.fixture);
    Scoped_Env application("ZEK_APPLICATION_NUMBER", c.application);
    Start_With(Joints + c.fixture);
    Output_Properties &out = Current_Joint_Model.Output;
    out.graphics = 1;
    out.input_parameters = 1;
    out.design_values = 0;
    out.explanatory_sketches = 1 - c.sketches;
    out.result_extent = 1;
    if (out.remarks) Zek_Free(__FILE__, __LINE__, "remarks", out.remarks);
    out.remarks = Zek_Strdup(__FILE__, __LINE__, "remarks", "Vorbemerkung");
    Output_Properties before{};
    Copy_Output_Properties(&out, &before);

    Preview_Governing_Combination();
    const std::string extract = List();
    EXPECT_TRUE(Contains(extract, "#RESERVE\n6\n"));
    EXPECT_TRUE(Contains(extract, "@1. Endergebnis"));
    EXPECT_FALSE(Contains(extract, "Eingabeprotokoll"));
    Expect_Same_Properties(out, before);
    EXPECT_STREQ(out.remarks, "Vorbemerkung");

    Set_Extract_Properties(&out, c.sketches);
    ASSERT_EQ(Build_Output_List(), 0);
    EXPECT_TRUE(List() == extract) << "the short list differs from the list of its properties";
    // The sketch switch shows in the list: the other setting would differ.
    Set_Extract_Properties(&out, 1 - c.sketches);
    ASSERT_EQ(Build_Output_List(), 0);
    EXPECT_FALSE(List() == extract);
    Init_Output_Properties(&before);
  }
}

} // namespace
