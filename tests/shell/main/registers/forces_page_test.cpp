// The internal-forces page of register 4 built for fixture joints: the
// reference kinds each product mode and joint offers with their sign texts,
// the imports with and without the force-set picker, the deletion as an act
// button, the options that hidden inputs drop, and the codes the load
// editor's table is built with.
#include "shell/main/registers/forces_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/buttons/export_info.h"
#include "shell/main/registers/register_pages.h"
#include "stahl_ec3/anschluss/loads/edit_lasten.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/main_window_run.h"
#include "tests/shell/main/registers/register_page_items.h"
#include "tests/shell/main/trelix_process.h"

namespace {

using namespace register_page_items;

const char Statics_Signs[] = "Vorzeichendefinition der Statik (positive Normalkraft bedeutet "
                             "Zug, positives Biegemoment erzeugt unten Zug)";
const char EC3_Signs[] = "Vorzeichendefinition des EC 3-1-8 (positive Normalkraft bedeutet "
                         "Druck, positives Biegemoment erzeugt oben Zug)";
const char Splice_Note[] =
    "Das Vorzeichen der Trägerquerkraft ist bei negativem Schnittufer zu invertieren";

class ForcesPageTest : public Register_Page_Test {
protected:
  void SetUp() override {
    Register_Page_Test::SetUp();
    Clear_Requests();
  }
  void TearDown() override {
    Clear_Requests();
    Kraftor_Available = -1;
    Register_Page_Test::TearDown();
  }
  static void Clear_Requests() {
    Load_Page_Clear_Request = Load_Page_Member_Import_Request = 0;
    Load_Page_Info_Request = Load_Page_Text_Import_Request = 0;
  }
  Load_Table &Loads() { return Current_Joint_Model.Loads; }
  // The page once more, after the edit cycle took the table over.
  void Build() {
    Take_Over_Load_Table(&Loads());
    Clear_Scrollable_View_Area(area);
    Build_Page_Internal_Forces(area, 0, 0, 1023, 767);
  }
  std::vector<int> Radio_Kinds() const {
    std::vector<int> kinds;
    for (const Scrollable_View_Item *it : Items(SVI_RADIO_BUTTON)) kinds.push_back(it->value);
    return kinds;
  }
  const Scrollable_View_Item *Picture_Button(const int *target) const {
    for (const Scrollable_View_Item *it : Items(SVI_PICTURE_BUTTON))
      if (it->target == target) return it;
    return nullptr;
  }
  const Scrollable_View_Item *Check_Box(const int *variable) const {
    for (const Scrollable_View_Item *it : Items(SVI_CHECK_BOX))
      if (it->variable == variable) return it;
    return nullptr;
  }
  const Forces_Table_Layout &Table() const { return *Last_Forces_Table_Layout(); }
};

// Mode 165 has one kind, the node forces of the right beam in the signs of
// statics: no radios, the node table of the cover-plate splice.
TEST_F(ForcesPageTest, CoverPlateModeShowsNodeForcesWithoutRadios) {
  Kraftor_Available = 1;
  Read(Joints + "coverplate_165_01.INP", 165);
  Loads().Reference_Kind = LOAD_KIND_CUT_AXES;
  Loads().Unhaunched_Axis = 1;
  Build();
  EXPECT_EQ(Loads().Reference_Kind, LOAD_KIND_NODE);
  EXPECT_EQ(Loads().Unhaunched_Axis, 0);
  EXPECT_TRUE(Radio_Kinds().empty());
  const std::unique_ptr<Page_Text> heading =
      Find_Text("Schnittgrößen in der Systemachse des rechten Trägers am positiven Schnittufer");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->x, 10);
  EXPECT_EQ(heading->y, 20);
  EXPECT_TRUE(heading->bold);
  const std::unique_ptr<Page_Text> signs = Find_Text(Statics_Signs);
  ASSERT_TRUE(signs);
  EXPECT_EQ(signs->x, 10);
  EXPECT_EQ(signs->y, 34);
  EXPECT_EQ(signs->font, ZEK_FONT_SMALL);
  EXPECT_EQ(signs->colour, ZEK_COLOR_RGB(128, 64, 0));
  EXPECT_EQ(Table().Kind, FORCES_TABLE_NODE);
  EXPECT_EQ(Table().Codes.Splice_Mode, 3);
  // The member import of node forces is offered, 30 px below the sign text:
  // its button from x 255 on, right of its text.
  const Scrollable_View_Item *import = Picture_Button(&Load_Page_Member_Import_Request);
  ASSERT_NE(import, nullptr);
  EXPECT_GE(import->x1, 255);
  EXPECT_EQ(import->y1, 34 + 30 - 17);
  const std::unique_ptr<Page_Text> text = Find_Text("Bauteil importieren");
  ASSERT_TRUE(text);
  EXPECT_EQ(text->y, 34 + 30);
  EXPECT_LT(text->x + Text_Width("Bauteil importieren", ZEK_FONT_NORMAL), import->x1);
}

// A beam splice never offers forces at the cut in the signs of statics;
// its node forces carry the note on the sign of the beam shear. A
// beam-to-column joint offers all four kinds and the unhaunched axis.
TEST_F(ForcesPageTest, KindsOfASpliceAndOfABeamToColumnJoint) {
  Kraftor_Available = 1;
  Read(Joints + "splice_layer_161_01.INP", 161);
  ASSERT_EQ(Current_Joint_Model.Geometry.Configuration, JOINT_BEAM_SPLICE);
  Loads().Reference_Kind = LOAD_KIND_NODE;
  Loads().Unhaunched_Axis = 1;
  Build();
  EXPECT_EQ(Radio_Kinds(),
            (std::vector<int>{LOAD_KIND_NODE, LOAD_KIND_CUT_AXES, LOAD_KIND_CUT_NORMAL}));
  const std::unique_ptr<Page_Text> signs = Find_Text(Statics_Signs);
  ASSERT_TRUE(signs);
  EXPECT_EQ(signs->y, 34);
  const std::unique_ptr<Page_Text> note = Find_Text(Splice_Note);
  ASSERT_TRUE(note);
  EXPECT_EQ(note->x, 30);
  EXPECT_EQ(note->y, 46);
  EXPECT_EQ(note->colour, ZEK_COLOR_RGB(255, 0, 0));
  const std::unique_ptr<Page_Text> green = Find_Text(" (nicht beim orvant-Schnittgrößenimport)");
  ASSERT_TRUE(green);
  EXPECT_GE(green->x, 410);
  EXPECT_GE(green->x, note->x + Text_Width(Splice_Note, ZEK_FONT_SMALL));
  EXPECT_EQ(green->y, 46);
  EXPECT_EQ(green->colour, ZEK_COLOR_RGB(0, 128, 0));
  // Mode 161 has no unhaunched axis: the hidden option is dropped.
  EXPECT_EQ(Check_Box(&Loads().Unhaunched_Axis), nullptr);
  EXPECT_EQ(Loads().Unhaunched_Axis, 0);
  EXPECT_EQ(Table().Kind, FORCES_TABLE_NODE);
  EXPECT_EQ(Table().Codes.Splice_Mode, 1);

  Read(Joints + "endplate_153_01.INP", 153);
  Loads().Reference_Kind = LOAD_KIND_NODE;
  Loads().Unhaunched_Axis = 1;
  Build();
  EXPECT_EQ(Radio_Kinds(), (std::vector<int>{LOAD_KIND_NODE, LOAD_KIND_CUT_STATICS,
                                             LOAD_KIND_CUT_AXES, LOAD_KIND_CUT_NORMAL}));
  EXPECT_EQ(Find_Text(Splice_Note), nullptr);
  const Scrollable_View_Item *axis = Check_Box(&Loads().Unhaunched_Axis);
  ASSERT_NE(axis, nullptr);
  EXPECT_EQ(axis->x1, 50);
  EXPECT_EQ(axis->y1, 20 + 14 + 18);
  EXPECT_EQ(Loads().Unhaunched_Axis, 1);
  // The selected kind's label is bold; the others are not.
  for (const Scrollable_View_Item *it : Items(SVI_RADIO_BUTTON))
    EXPECT_EQ(it->mode, it->value == LOAD_KIND_NODE ? 1 : 0) << it->value;
}

// Each kind's sign text stands 14 px under its radio; the radios are 18 px
// apart, with the separator 10 px under the node forces.
TEST_F(ForcesPageTest, SignTextOfTheSelectedKind) {
  Kraftor_Available = 1;
  Read(Joints + "endplate_153_01.INP", 153);
  const struct {
    int kind;
    const char *signs;
    int radio_y; // of the selected radio
  } cases[] = {{LOAD_KIND_CUT_STATICS, Statics_Signs, 48},
               {LOAD_KIND_CUT_AXES, EC3_Signs, 66},
               {LOAD_KIND_CUT_NORMAL, EC3_Signs, 84}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.kind);
    Loads().Reference_Kind = c.kind;
    Build();
    int radio_y = -1;
    for (const Scrollable_View_Item *it : Items(SVI_RADIO_BUTTON))
      if (it->value == c.kind) radio_y = it->y1;
    EXPECT_EQ(radio_y, c.radio_y);
    ASSERT_EQ(Count_Text(c.signs), 1);
    EXPECT_EQ(Find_Text(c.signs)->y, c.radio_y + 14);
    EXPECT_EQ(Check_Box(&Loads().Unhaunched_Axis), nullptr);
    int separators = 0;
    for (const Scrollable_View_Item *it : Items(SVI_LINE))
      if (it->x1 == 30 && it->x2 == 410 && it->y1 == 30 && it->y2 == 30 &&
          it->colour == ZEK_COLOR_RGB(224, 224, 224))
        separators++;
    EXPECT_EQ(separators, 1);
  }
}

// With the picker, kinds 0 and 2 have no member import (a pending request
// is dropped), but the text import and the deletion stay; "einschl.
// Kragarm" belongs to frame corners of variants 1 and 2.
TEST_F(ForcesPageTest, MemberImportOnlyForKindsOneThreeAndFour) {
  Kraftor_Available = 1;
  Read(Joints + "endplate_153_01.INP", 153);
  const struct {
    int kind;
    bool member_import;
  } cases[] = {{LOAD_KIND_CUT_AXES, false},
               {LOAD_KIND_NODE, true},
               {LOAD_KIND_CUT_NORMAL, false},
               {LOAD_KIND_CUT_STATICS, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.kind);
    Loads().Reference_Kind = c.kind;
    Loads().Further_Cut = 1;
    Load_Page_Member_Import_Request = 1;
    Build();
    EXPECT_EQ(Picture_Button(&Load_Page_Member_Import_Request) != nullptr, c.member_import);
    EXPECT_EQ(Load_Page_Member_Import_Request, c.member_import ? 1 : 0);
    const Scrollable_View_Item *text = Picture_Button(&Load_Page_Text_Import_Request);
    const Scrollable_View_Item *clear = Picture_Button(&Load_Page_Clear_Request);
    ASSERT_NE(text, nullptr);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(text->x1, 605);
    EXPECT_EQ(clear->x1, 810);
    EXPECT_EQ(text->y1, clear->y1);
    EXPECT_EQ(text->x2 - text->x1, 51);
    EXPECT_EQ(text->y2 - text->y1, 36);
    EXPECT_EQ(text->mode, 76);
    EXPECT_EQ(clear->mode, 36);
    EXPECT_TRUE(Act_Buttons().empty());
    // Mode 153's beam-to-column joint has no further-cut option.
    EXPECT_EQ(Check_Box(&Loads().Further_Cut), nullptr);
    EXPECT_EQ(Loads().Further_Cut, 0);
    EXPECT_EQ(Get_Further_Cut_Flag(), 0);
  }
  const Scrollable_View_Item *member = Picture_Button(&Load_Page_Member_Import_Request);
  ASSERT_NE(member, nullptr);
  EXPECT_EQ(std::string(member->text2), Get_Force_Import_Sources_Text());

  Read(Joints + "framecorner_154_01.INP", 154);
  ASSERT_EQ(Current_Joint_Model.Geometry.Variant, VARIANT_VERTICAL);
  Loads().Reference_Kind = LOAD_KIND_NODE;
  Loads().Further_Cut = 1;
  Build();
  const Scrollable_View_Item *cantilever = Check_Box(&Loads().Further_Cut);
  ASSERT_NE(cantilever, nullptr);
  EXPECT_EQ(std::string(cantilever->text), "einschl. Kragarm");
  EXPECT_EQ(cantilever->y1, Picture_Button(&Load_Page_Member_Import_Request)->y1 + 17 + 16);
  EXPECT_EQ(Get_Further_Cut_Flag(), 1);
  Loads().Reference_Kind = LOAD_KIND_CUT_AXES;
  Build();
  EXPECT_EQ(Check_Box(&Loads().Further_Cut), nullptr);
  EXPECT_EQ(Loads().Further_Cut, 0);
  EXPECT_EQ(Get_Further_Cut_Flag(), 0);
}

// Without the picker neither import is offered (pending requests are
// dropped) nor forces at the cut in the signs of statics; "Tabelle
// löschen" is an act button on a pale yellow box, from x 740 in mode 153
// and 570 in the others.
TEST_F(ForcesPageTest, WithoutThePickerTheDeletionIsAnActButton) {
  const struct {
    const char *fixture;
    int application, x0;
  } cases[] = {{"endplate_153_01.INP", 153, 740},
               {"framecorner_154_01.INP", 154, 570},
               {"splice_layer_161_01.INP", 161, 570},
               {"coverplate_165_01.INP", 165, 570}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.application);
    Kraftor_Available = 0;
    Read(Joints + c.fixture, c.application);
    Loads().Reference_Kind = LOAD_KIND_NODE;
    Load_Page_Info_Request = Load_Page_Member_Import_Request = Load_Page_Text_Import_Request = 1;
    Build();
    EXPECT_EQ(Load_Page_Info_Request, 0);
    EXPECT_EQ(Load_Page_Member_Import_Request, 0);
    EXPECT_EQ(Load_Page_Text_Import_Request, 0);
    EXPECT_TRUE(Items(SVI_PICTURE_BUTTON).empty());
    for (int kind : Radio_Kinds()) EXPECT_NE(kind, LOAD_KIND_CUT_STATICS);
    const auto buttons = Act_Buttons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->x1, c.x0);
    const std::unique_ptr<Page_Text> label = Find_Text("Tabelle löschen");
    ASSERT_TRUE(label);
    EXPECT_EQ(label->x, c.x0 + 20);
    const int r = label->y - 10;
    int boxes = 0;
    for (const Scrollable_View_Item *it : Items(SVI_BOX))
      if (it->colour == ZEK_COLOR_RGB(255, 255, 196)) {
        boxes++;
        EXPECT_EQ(it->x1, c.x0 - 5);
        EXPECT_EQ(it->y1, r - 4);
        EXPECT_EQ(it->x2, c.x0 + 120);
        EXPECT_EQ(it->y2, r + 15);
      }
    EXPECT_EQ(boxes, 1);
    // The table starts below the box.
    EXPECT_GT(Table().Y, r + 15);
  }
}

// The table of the kind with the joint's codes: sides, frame-corner variant,
// the splice code; kind 4 is the cut-axes table in the signs of statics.
TEST_F(ForcesPageTest, TableOfTheKindWithTheJointsCodes) {
  Kraftor_Available = 1;
  const struct {
    const char *fixture;
    int application, kind, table, sides, corner, splice;
  } cases[] = {
      {"twosided_153_01.INP", 153, LOAD_KIND_CUT_AXES, FORCES_TABLE_CUT_AXES, 2, 0, 0},
      {"framecorner_left_154_01.INP", 154, LOAD_KIND_CUT_STATICS, FORCES_TABLE_CUT_AXES_STATICS, 1,
       2, 0},
      {"welded_153_01.INP", 153, LOAD_KIND_CUT_NORMAL, FORCES_TABLE_CUT_NORMAL, 0, 0, 0},
      {"splice_layer_161_01.INP", 161, LOAD_KIND_NODE, FORCES_TABLE_NODE, 0, 0, 1},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.fixture);
    Read(Joints + c.fixture, c.application);
    ASSERT_EQ(Loads().Reference_Kind, c.kind);
    Build();
    EXPECT_EQ(Table().Kind, c.table);
    EXPECT_EQ(Table().Codes.Sides, c.sides);
    EXPECT_EQ(Table().Codes.Corner_Variant, c.corner);
    EXPECT_EQ(Table().Codes.Splice_Mode, c.splice);
    EXPECT_EQ(Table().Codes.Equilibrium, 0);
    EXPECT_EQ(Table().Codes.T_Joint_Variant, 0);
    EXPECT_EQ(Table().X, 10);
    EXPECT_EQ(Current_Forces_Table() >= 0, true);
    // The rows are the load table's combinations.
    EXPECT_EQ(Forces_Table_Row_Count(), Loads().Count);
  }
  // Kind 3, accepted from old files, has no table.
  Read(Joints + "endplate_153_01.INP", 153);
  Loads().Reference_Kind = LOAD_KIND_RESERVED;
  Build();
  EXPECT_EQ(Current_Forces_Table(), -1);
}

// The pictures of the import buttons are there: each row's enabled look
// (right half) draws its pictogram over its face, the family its members.
TEST_F(ForcesPageTest, ImportPicturesAreThere) {
  const struct { int row, height; } rows[] = {{0, 33}, {36, 36}, {76, 36}};
  for (const auto &r : rows) {
    pxFgc(Nearest_RGB_Color(255, 255, 255));
    pxRect(0, 0, 200, 100);
    ASSERT_EQ(pxDrawPartialTransparentDIB(Forces_Import_Buttons_Bitmap, 51, r.row, 101,
                                          r.row + r.height - 1, 10, 10, 60, 9 + r.height,
                                          ZEK_DIB_COPY, -1, 255, 255, 255),
              1)
        << r.row;
    // The face of the button, and a darker pictogram on it.
    EXPECT_EQ(Zek_Frame_Pixel(12, 12), 0xD4D0C8) << r.row;
    int dark = 0;
    for (int y = 14; y < 6 + r.height; y++)
      for (int x = 14; x < 56; x++) dark += (Zek_Frame_Pixel(x, y) & 0xFF) < 0x90;
    EXPECT_GT(dark, 20) << r.row;
  }
  pxFgc(Nearest_RGB_Color(255, 255, 255));
  pxRect(0, 0, 200, 100);
  ASSERT_EQ(pxDrawPartialTransparentDIB(Forces_Member_Family_Bitmap, 0, 0, 55, 14, 10, 10, 65, 24,
                                        ZEK_DIB_COPY, -1, 255, 255, 255),
            1);
  EXPECT_NE(Zek_Frame_Pixel(12, 12), 0xFFFFFF);
}

// The program on POS1, its viewer scenex_153 the fake beside a copy of it:
// on register 4 the kind 0 is chosen and "Tabelle löschen" clicked (it acts
// at the next event), then "speichern und beenden". The data file keeps the
// kind and one empty combination; scenex got the joint once, at the start,
// and then only the end of the editing.
TEST_F(ForcesPageTest, EditsOnRegister4WriteNoScenexFile) {
  using namespace main_window_layout;
  // Where the page puts the radio and the act button for POS1 without the
  // picker, as the program builds it.
  Kraftor_Available = 0;
  Read(Examples + "POS1_01.INP", 153);
  Loads().Reference_Kind = LOAD_KIND_CUT_AXES;
  Build();
  int radio_x = -1, radio_y = -1;
  for (const Scrollable_View_Item *it : Items(SVI_RADIO_BUTTON))
    if (it->value == LOAD_KIND_CUT_AXES) radio_x = it->x1, radio_y = it->y1;
  ASSERT_GT(radio_y, 0);
  const std::unique_ptr<Page_Text> clear = Find_Text("Tabelle löschen");
  ASSERT_TRUE(clear);

  Temp_Dir programs, work, temp, io, log;
  ASSERT_TRUE(Copy_Program(trelix_process::Trelix_Bin, programs.file("trelix")));
  ASSERT_TRUE(
      Copy_Program(std::string(TRELIX_BIN_DIR) + "/fake_scenex", programs.file("scenex_153")));
  for (const char *file : {"POS1_01.INP", "POS1_01.TXT"})
    ASSERT_TRUE(Write_File_Bytes(work.file(file), Read_File_Bytes(Examples + file)));
  const std::string script = Click(Tab(4)) + Click_Label(radio_x, radio_y) +
                             Click_Act_Button(clear->x, clear->y) + "move 500 600\n" +
                             End_And_Save();
  ASSERT_TRUE(Write_File_Bytes(io.file("script.txt"), script));
  const std::vector<std::string> env = {
      "EXEC=" + Env_Dir + "/EXEC",    "DATA=" + Env_Dir + "/DATA",
      "DRAM=" + Env_Dir + "/DRAM",    "TEMP=" + temp.path(),
      "ZEK_APPLICATION_NUMBER=153",   "ZEK_EVENT_SCRIPT=" + io.file("script.txt"),
      "FAKE_SCENEX_LOG=" + log.path()};
  const trelix_process::Run_Result r = trelix_process::Run_Trelix(
      {"POS1", "0", "1", "1"}, env, work.path(), false, programs.file("trelix"));
  EXPECT_EQ(r.exit_code, 1) << r.err;

  Joint_Model *saved = Read_Saved_Joint(work.file("POS1_01.INP"));
  EXPECT_EQ(saved->Loads.Reference_Kind, LOAD_KIND_CUT_AXES);
  ASSERT_EQ(saved->Loads.Count, 1);
  for (double v : saved->Loads.Cut_Axes[0].Values) EXPECT_EQ(v, 0.0);
  Free_Joint_Model(saved);
  delete saved;

  std::vector<std::string> starts;
  for (const std::string &name : Folder_Entries(log.path()))
    if (name.size() > 5 && name.compare(name.size() - 5, 5, ".args") == 0)
      starts.push_back(name.substr(0, name.size() - 5));
  ASSERT_EQ(starts.size(), 1u);
  const std::string record = log.file(starts[0]);
  for (int i = 0; i < 1000 && access((record + ".end").c_str(), F_OK) != 0; i++) usleep(10 * 1000);
  // The joint at the start; the next file it found is the end's " 9999",
  // on which it ended: no edit on register 4 handed it a state.
  EXPECT_EQ(Read_File_Bytes(record + ".end"), "9999");
  EXPECT_EQ(Read_File_Bytes(record + ".1").compare(0, 4, " 20\n"), 0);
  EXPECT_EQ(Read_File_Bytes(record + ".2"), " 9999\n") << "scenex got a data file after the start";
  EXPECT_NE(access((record + ".3").c_str(), F_OK), 0);
}

} // namespace
