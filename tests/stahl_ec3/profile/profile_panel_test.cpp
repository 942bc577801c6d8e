// The profile input panel on a headless sheet: the items it adds to the
// view area, the record it edits, the type messages, and the profile
// manager's button with the fake manager in place of Kurlo.
#include "stahl_ec3/profile/profile_panel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "common/test_util.h"
#include "material/steel_grade_input.h"
#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "profile_manager_fixture.h"
#include "shell/buttons/clamps.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/profile/profile_manager.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

const char DATA_DIR[] = TRELIX_ENV_DIR "/DATA";
// The view area's window starts at (AREA_X, AREA_Y); the panel at (X, Y0).
enum { AREA_EVENT = 20, AREA_X = 110, AREA_Y = 130, X = 10, Y0 = 40 };

// The type line names the types of the list {4, 5, 7, 10, 13}, so a test that compares the log
// with this text has to allow exactly that list. The blank at the end belongs to the text.
const char MESSAGE_NOT_IN_LIBRARY[] = "Gewählter Profiltyp ist in der Bibliothek nicht vorhanden.\n"
                                      "Bitte wählen Sie ein Profil des Typs\n"
                                      " 'I'  'H'  'D'  'S'  'W' ";

// Fixture with one modal sheet that holds one view area. A test sets the records and the settings
// below, calls Build, and then looks at the items in the area and at the values the drawing wrote
// back into the record. Build clears the area, so items are looked up again after it, and also
// after Play and Type_Into, which build too.
class ProfilePanelTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Install_Fake_Profile_Manager(temp_, exec_);
    // An ASSERT inside the helper leaves just the helper, so its failure has to be asked for here
    // before the sheet is set up.
    if (HasFatalFailure()) return;
    Reset_Profile_Panel_State();
    Init_UI_Palette();
    ASSERT_GT(Define_Prop_Sheet(100, 100, 1000, 740, 1, 0, "Test", 10, ZEK_SHEET_MODAL), 0);
    // The escape area has the same corners as the view area. A click there makes Edit_Prop_Sheet
    // return AREA_EVENT, which Play relies on.
    Add_Escape_Area_to_PS(AREA_X, AREA_Y, 990, 730, 1, AREA_EVENT);
    area_ = Create_Scrollable_View_Area(AREA_X, AREA_Y, 990, 730, 0, 0);
    ASSERT_GE(area_, 0);
    // The area is finished while still empty, so that the sheet can be activated; the tests fill
    // it afterwards through Build.
    Finish_Scrollable_View_Area(area_);
    ASSERT_EQ(Activate_Prop_Sheet(), 1);
  }
  // GoogleTest calls this also after a fatal failure in SetUp. The area goes before the sheet it
  // lies on, and the manager's default and filter are cleared along with the panel and catalogue
  // state, so that the next test does not inherit them.
  void TearDown() override {
    Remove_Scrollable_View_Area(area_);
    Undefine_Prop_Sheet();
    Set_Profile_Manager_Default(nullptr);
    Set_Profile_Manager_Filter(nullptr);
    Reset_Profile_Panel_State();
    Reset_Profile_Catalogue_State();
    ZekSetQuietMode(0);
    Modal_Test::TearDown();
  }

  // The records start afresh; with kurlo an executable Kurlo.exe in EXEC
  // makes the profile manager installed (settled by the first opening).
  void Start(bool kurlo) {
    // The file has to exist and be executable before the records are initialised, because
    // Init_Profile_Record already leaves 1 in the manager member when the manager is installed. An
    // empty file is enough for that.
    if (kurlo) {
      ASSERT_TRUE(Write_File_Bytes(exec_ + "/Kurlo.exe", ""));
      ASSERT_EQ(chmod((exec_ + "/Kurlo.exe").c_str(), 0755), 0);
    }
    Init_Profile_Record(&profile_);
    Init_Profile_Record(&other_);
  }
  // The panel gets a bare pointer to the list, so -1 marks its end: Allow({4, 5}) stores {4, 5,
  // -1}. The new list takes effect at the next Build.
  void Allow(std::vector<int> types) {
    allowed_ = types;
    allowed_.push_back(-1);
  }
  // Sets the class and the name alone. The type and the dimensions keep their old values until a
  // Build looks the name up, which is what the tests observe. A name too long for the field is cut
  // off.
  void Catalogue(Profile_Record *p, const char *name) {
    p->profile_class = PROFILE_CLASS_CATALOGUE;
    snprintf(p->name, sizeof p->name, "%s", name);
  }
  // A welded I of 300 x 150 x 7.1 x 10.7 mm.
  void Parametric_I(Profile_Record *p) {
    p->profile_class = PROFILE_CLASS_PARAMETRIC;
    p->type = PROFILE_TYPE_I;
    p->h = 300;
    p->t_w = 7.1;
    p->b_fo = p->b_fu = 150;
    p->t_fo = p->t_fu = 10.7;
    // A section that is not rolled gets weld lines, here with a throat of 4; tests that want the
    // radius lines set rolled to 1 afterwards.
    p->rolled = 0;
    p->a_o = p->a_u = 4;
  }

  // One page build: the panel (and the second one when asked) from Y0 on.
  void Build() {
    Clear_Scrollable_View_Area(area_);
    Reset_Item_Color_Cells();
    // The panel number is set once per page, before the first panel, so that a rebuilt page starts
    // from the same number again. The second panel is drawn without setting it anew.
    Set_Profile_Panel_Index(index_);
    // y_ goes in as the start and comes out as the end of the panel, so the second panel continues
    // below the first and a test can check where the drawing stopped.
    y_ = Y0;
    // The expected positions show the two steps: dimension lines lie 22 px apart, the two class
    // buttons 18 px (40 and 58).
    Draw_Profile_Input_Panel(&profile_, area_, X, &y_, 22, 18, 0, enabled_, allowed_.data(), flags_,
                             0, detailed_, name_length_, compact_, nullptr);
    if (two_panels_)
      Draw_Profile_Input_Panel(&other_, area_, X, &y_, 22, 18, 0, enabled_, allowed_.data(), flags_,
                               0, detailed_, name_length_, compact_, nullptr);
    Finish_Scrollable_View_Area(area_);
  }
  // Plays a click at the content point and then the rest of the script,
  // lets the area handle the sheet's event and builds the page again.
  int Play(int x, int y, const std::string &more = "") {
    // Content coordinates become sheet coordinates by adding the area's corner, which holds as
    // long as the area is not scrolled. The point (20, 36) gives "press 130 166".
    const std::string at = std::to_string(AREA_X + x) + " " + std::to_string(AREA_Y + y);
    const std::string script = "press " + at + "\nrelease " + at + "\nwait 20\n" + more;
    // EXPECT instead of ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_EQ(Zek_Load_Event_Script_Text(script.c_str()), 1);
    EXPECT_EQ(Edit_Prop_Sheet(), AREA_EVENT);
    // The sheet merely reports that something happened in the area; this call applies the click or
    // the typed text to the bound variable. Its result is kept across the rebuild: 1 after a
    // change, 0 when the click had no effect.
    const int changed = Handle_Scrollable_View_Area_Event(area_);
    Build();
    return changed;
  }
  // Types text into the field bound to the variable.
  int Type_Into(const void *variable, const std::string &text) {
    // Without a field for the variable the result is -1, which differs from the 0 and 1 of Play,
    // so a missing field shows up in the caller's comparison.
    const Scrollable_View_Item *field = Field(variable);
    if (!field) return -1;
    // The point lies 5 px inside the left edge and 4 px above y1, thus within the field. The
    // coordinates are read before Play rebuilds the page.
    return Play(field->x1 + 5, field->y1 - 4, "text \"" + text + "\"\nkey Down\n");
  }

  std::vector<const Scrollable_View_Item *> Items(int kind) const {
    return View_Area_Items(area_, kind);
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const Scrollable_View_Item *i : Items(SVI_TEXT)) texts.push_back(i->text);
    return texts;
  }
  // Gives the first match in item order. That suits labels that occur once; symbols such as "t" or
  // units such as "mm" stand on several lines and need Text_At with the line's y.
  const Scrollable_View_Item *Text(const std::string &text) const {
    for (const Scrollable_View_Item *i : Items(SVI_TEXT))
      if (text == i->text) return i;
    return nullptr;
  }
  const Scrollable_View_Item *Text_At(const std::string &text, int y) const {
    for (const Scrollable_View_Item *i : Items(SVI_TEXT))
      if (text == i->text && i->y1 == y) return i;
    return nullptr;
  }
  bool Has_Text(const std::string &text) const { return Text(text) != nullptr; }
  // Compares addresses, not contents: a number field is found by the double it edits, a text field
  // by the buffer it edits. Field(profile_.name) therefore finds the name field whatever is typed
  // in it.
  const Scrollable_View_Item *Field(const void *variable) const {
    for (const Scrollable_View_Item *i = Get_Scrollable_View_Area(area_)->first_item; i;
         i = i->next) {
      if (i->kind == SVI_FLOAT_FIELD && i->number == variable) return i;
      if (i->kind == SVI_TEXT_FIELD && i->text == variable) return i;
    }
    return nullptr;
  }
  std::string Name() const { return Trim_Blanks_Copy(profile_.name); }
  // Needed because the panel pads the name with blanks. For a text of blanks alone the first
  // search gives npos and the first erase empties the string; the second search gives npos as
  // well, and npos + 1 is 0, so the result is "".
  static std::string Trim_Blanks_Copy(const char *text) {
    std::string s = text;
    s.erase(0, s.find_first_not_of(' '));
    s.erase(s.find_last_not_of(' ') + 1);
    return s;
  }
  void Mode(const char *mode, const std::string &text = "") {
    // The old settings go first, so that their restoring cannot undo the new.
    mode_env_.reset();
    text_env_.reset();
    // A plain assignment would construct the new object first and destroy the old one after it,
    // and that destructor would then put back the earlier value. With both pointers empty there is
    // nothing left to restore.
    mode_env_ = std::make_unique<Scoped_Env>("FAKE_KURLO_MODE", mode);
    text_env_ = std::make_unique<Scoped_Env>("FAKE_KURLO_TEXT", text.c_str());
  }
  // A click on the profile manager's button of the first panel.
  int Click_Manager_Button() {
    // The first panel is drawn first, so its button is the first in the list. The offsets 25 and
    // 12 hit the middle of the 50 x 24 px button. The result is -1 when the page has no such
    // button.
    const std::vector<const Scrollable_View_Item *> buttons = Items(SVI_PICTURE_BUTTON);
    if (buttons.empty()) return -1;
    return Play(buttons[0]->x1 + 25, buttons[0]->y1 + 12);
  }

  // The order of the members matters: the paths are made from the directory and the environment
  // settings from the paths. Destruction runs the other way round, so the settings are undone
  // while the directory still exists.
  Temp_Dir dir_;
  std::string temp_ = dir_.file("temp");
  std::string exec_ = dir_.file("exec");
  std::string args_ = dir_.file("args.txt");
  Scoped_Env data_env_{"DATA", DATA_DIR};
  Scoped_Env temp_env_{"TEMP", temp_.c_str()};
  Scoped_Env exec_env_{"EXEC", exec_.c_str()};
  Scoped_Env args_env_{"FAKE_KURLO_ARGS", args_.c_str()};
  Scoped_Env application_{"ZEK_APPLICATION_NUMBER", nullptr};
  std::unique_ptr<Scoped_Env> mode_env_;
  std::unique_ptr<Scoped_Env> text_env_;
  int area_ = -1;
  Profile_Record profile_;
  Profile_Record other_;
  // A list that begins with 0 admits all types, so a test that does not call Allow gets no type
  // message.
  std::vector<int> allowed_ = {0, -1};
  int index_ = 0, enabled_ = 1, flags_ = 0, detailed_ = 0, name_length_ = 38, compact_ = 0;
  bool two_panels_ = false;
  int y_ = 0;
};

// With one listed type there is nothing to choose, so a title strip takes the place of the choice
// field. The bottom flange starts with other values (100 and 8) than the top one (150 and 10.7),
// so that the copying can be seen.
TEST_F(ProfilePanelTest, SingleIShapeShowsItsTitleStripAndFourLinesAndCopiesTheFlanges) {
  Start(false);
  Allow({4});
  Parametric_I(&profile_);
  profile_.b_fu = 100;
  profile_.t_fu = 8;
  Build();
  EXPECT_TRUE(Items(SVI_CHOICE_FIELD).empty());
  EXPECT_EQ(profile_.type, PROFILE_TYPE_I);
  EXPECT_EQ(Name(), "");
  // Class buttons at 40 and 58, the strip 8 px above the next line (80):
  // its box from 64 to 74 in pale green, the title at 72.
  const std::vector<const Scrollable_View_Item *> boxes = Items(SVI_BOX);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->x1, X + 20);
  EXPECT_EQ(boxes[0]->y1, 64);
  EXPECT_EQ(boxes[0]->x2, X + 175);
  EXPECT_EQ(boxes[0]->y2, 74);
  EXPECT_EQ(boxes[0]->colour, Nearest_RGB_Color(196, 217, 196));
  const Scrollable_View_Item *title = Text("I-Profil");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x1, X + 25);
  EXPECT_EQ(title->y1, 72);
  EXPECT_EQ(title->font, ZEK_FONT_SMALL);

  // The four lines from 90 on, 22 apart, with their symbols and fields.
  const struct {
    const char *label, *symbol, *subscript;
    const double *field;
  } lines[] = {{"Profilhöhe", "h", nullptr, &profile_.h},
               {"Stegdicke", "t", "w", &profile_.t_w},
               {"Flanschbreite", "b", "f", &profile_.b_fo},
               {"Flanschdicke", "t", "f", &profile_.t_fo}};
  std::vector<std::string> texts = Texts();
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(lines[k].label);
    // The lines fall at 90, 112, 134 and 156.
    const int y = 90 + 22 * k;
    const Scrollable_View_Item *label = Text(lines[k].label);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x1, X + 20);
    EXPECT_EQ(label->y1, y);
    const Scrollable_View_Item *field = Field(lines[k].field);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->x1, X + 200);
    EXPECT_EQ(field->y1, y);
    EXPECT_STREQ(field->text, "%6.1f");
    EXPECT_EQ(field->change_function, &Clamp_Not_Negative);
    // Looked up by line, because "t" stands on both the web and the flange thickness line, and "f"
    // on two lines as well.
    const Scrollable_View_Item *symbol = Text_At(lines[k].symbol, y);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->x1, X + 165);
    if (lines[k].subscript) {
      const Scrollable_View_Item *sub = Text_At(lines[k].subscript, y + 2);
      ASSERT_NE(sub, nullptr);
      EXPECT_EQ(sub->font, ZEK_FONT_SMALL);
      // The subscript follows the symbol's width: 6 px after the start at 165 for the narrow "t",
      // 8 px for "h" and "b".
      EXPECT_EQ(sub->x1, X + (lines[k].symbol[0] == 't' ? 171 : 173));
    }
  }
  EXPECT_EQ(Text("Profilhöhe")->colour, Nearest_RGB_Color(0, 0, 0));
  ASSERT_NE(Text_At("mm", 90), nullptr);
  EXPECT_EQ(Text_At("mm", 90)->x1, X + 265);
  EXPECT_EQ(Text_At("mm", 90)->colour, Nearest_RGB_Color(160, 160, 160));
  EXPECT_FALSE(Has_Text("Flanschbreite oben"));
  // Without the detailed form the bottom flange has no field of its own, so its values can come
  // only from the top flange.
  EXPECT_EQ(Field(&profile_.b_fu), nullptr);
  // The bottom flange took the top one's values while the panel was drawn.
  EXPECT_DOUBLE_EQ(profile_.b_fu, 150);
  EXPECT_DOUBLE_EQ(profile_.t_fu, 10.7);

  // A width typed into the field reaches the twin at the next build.
  EXPECT_EQ(Type_Into(&profile_.b_fo, "180"), 1);
  EXPECT_DOUBLE_EQ(profile_.b_fo, 180);
  EXPECT_DOUBLE_EQ(profile_.b_fu, 180);
}

TEST_F(ProfilePanelTest, TypeOutsideTheListGivesTheMessageAndTheFirstListedType) {
  Start(false);
  Allow({4, 5, 7, 10, 13});
  profile_.profile_class = PROFILE_CLASS_PARAMETRIC;
  profile_.type = PROFILE_TYPE_TUBE;
  Build();
  EXPECT_EQ(profile_.type, PROFILE_TYPE_I);
  EXPECT_STREQ(ZekGetMessageLog(), "Gewählter Profiltyp kann nicht berechnet werden\n"
                                   "Bitte wählen Sie ein Profil des Typs\n"
                                   " 'I'  'H'  'D'  'S'  'W' ");
  const std::vector<const Scrollable_View_Item *> choices = Items(SVI_CHOICE_FIELD);
  ASSERT_EQ(choices.size(), 1u);
  EXPECT_EQ(choices[0]->x1, X + 165);
  // The field keeps its 16 entries although five types are allowed; the others are marked by
  // colour, not left out.
  EXPECT_EQ(choices[0]->extra, 16);
  ASSERT_NE(Text("Profilklasse"), nullptr);
  EXPECT_EQ(Text("Profilklasse")->x1, X + 20);
  // Every time it happens.
  ZekClearMessageLog();
  profile_.type = PROFILE_TYPE_ANGLE;
  Build();
  EXPECT_EQ(profile_.type, PROFILE_TYPE_I);
  EXPECT_STRNE(ZekGetMessageLog(), "");

  // Flat and box types are lines of their own; a list beginning with 0
  // admits every type without a message.
  ZekClearMessageLog();
  // The third argument is 0 here and the text is the one for types that cannot be calculated. The
  // spelled-out types come before the letters, although 4 stands before 16 in the list, and the
  // given title becomes the first line. The temporary vector lives until the call has returned, so
  // its pointer stays valid.
  Show_Profile_Type_Message(3, std::vector<int>{1, 4, 16, -1}.data(), 0, "Stütze");
  EXPECT_STREQ(ZekGetMessageLog(), "Stütze\n"
                                   "Gewählter Profiltyp kann nicht berechnet werden\n"
                                   "Bitte wählen Sie ein Profil des Typs\n"
                                   " 'Flachstahl' \n"
                                   " 'Hohlkasten' \n"
                                   " 'I' ");
  ZekClearMessageLog();
  Allow({0});
  profile_.type = PROFILE_TYPE_TUBE;
  Build();
  EXPECT_EQ(profile_.type, PROFILE_TYPE_TUBE);
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

// The colours depend on the application number and on the list. In the last case entries 4, 5, 7,
// 10 and 13 stay black and entry 0 stays blue, while the rest turn grey.
TEST_F(ProfilePanelTest, ChoiceEntriesTakeTheColoursOfTheirGroups) {
  Start(false);
  profile_.profile_class = PROFILE_CLASS_PARAMETRIC;
  const int blue = Nearest_RGB_Color(4, 2, 252), green = Nearest_RGB_Color(0, 128, 0);
  const int black = Nearest_RGB_Color(0, 0, 0), brown = Nearest_RGB_Color(128, 64, 0);
  const int grey = Nearest_RGB_Color(192, 192, 192);
  const struct {
    const char *application;
    std::vector<int> allowed;
    int count;
    int colours[PROFILE_TYPE_COUNT];
  } cases[] = {
      {"153",
       {0},
       16,
       {blue, green, green, brown, black, black, brown, black, brown, brown, black, brown, brown,
        black, brown, brown, green, green}},
      {"156",
       {0},
       16,
       {blue, green, green, black, black, black, black, black, black, black, black, black, black,
        black, black, black, green, green}},
      {"160",
       {0},
       18,
       {blue, green, green, black, black, black, black, black, brown, brown, black, black, black,
        black, brown, black, green, green}},
      {"153",
       {4, 5, 7, 10, 13},
       16,
       {blue, grey, grey, grey, black, black, grey, black, grey, grey, black, grey, grey, black,
        grey, grey, grey, grey}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.application);
    Scoped_Env application("ZEK_APPLICATION_NUMBER", c.application);
    Allow(c.allowed);
    // The first listed type is always accepted, so the build neither changes the type nor gives a
    // message.
    profile_.type = c.allowed[0];
    Build();
    const std::vector<const Scrollable_View_Item *> choices = Items(SVI_CHOICE_FIELD);
    ASSERT_EQ(choices.size(), 1u);
    EXPECT_EQ(choices[0]->extra, c.count);
    // Runs over the whole type table, also past the 16 entries that some applications offer: names
    // and colours are filled in for those too.
    for (int t = 0; t < PROFILE_TYPE_COUNT; ++t) {
      EXPECT_EQ(choices[0]->entries[t].colour, c.colours[t]) << "type " << t;
      EXPECT_STREQ(choices[0]->entries[t].text, Profile_Type_Names[t]);
    }
  }
  // Application 153 offers 16 entries: a stored box girder becomes 0.
  Allow({0});
  profile_.type = PROFILE_TYPE_BOX;
  Build();
  EXPECT_EQ(profile_.type, PROFILE_TYPE_NONE);
}

// The grade input is switched on as well, so that its items go through the same checks as the
// panel's own.
TEST_F(ProfilePanelTest, DisabledPanelIsGreyAndInert) {
  Start(false);
  enabled_ = 0;
  flags_ = PROFILE_PANEL_GRADE_INPUT;
  Allow({0});
  Parametric_I(&profile_);
  profile_.rolled = 1;
  Build();
  const int grey = Nearest_RGB_Color(192, 192, 192);
  int texts = 0, widgets = 0;
  for (const Scrollable_View_Item *i = Get_Scrollable_View_Area(area_)->first_item; i;
       i = i->next) {
    if (i->kind == SVI_TEXT) {
      ++texts;
      EXPECT_EQ(i->colour, grey) << i->text;
    }
    // A set member just marks the item as one that can be switched; whether it is switched on now
    // is what the function tells.
    if (i->enabled) {
      ++widgets;
      EXPECT_FALSE(Is_Scrollable_View_Item_Enabled(i)) << "kind " << i->kind;
    }
  }
  // Lower bounds, so that the loop above cannot pass on an empty or half-drawn page.
  EXPECT_GT(texts, 10);
  EXPECT_GT(widgets, 8);
  EXPECT_TRUE(Has_Text("Stahlsorte"));
  const std::vector<const Scrollable_View_Item *> choices = Items(SVI_CHOICE_FIELD);
  ASSERT_FALSE(choices.empty());
  for (int t = 0; t < PROFILE_TYPE_COUNT; ++t) EXPECT_EQ(choices[0]->entries[t].colour, grey);
  // A click changes nothing.
  EXPECT_EQ(Play(X + 20 - 10, Y0 - 4), 0);
  EXPECT_EQ(profile_.profile_class, PROFILE_CLASS_PARAMETRIC);
}

TEST_F(ProfilePanelTest, CatalogueNameOfAnotherTypeGivesTheMessageOnce) {
  Start(false);
  Allow({4, 5, 7, 10, 13});
  Catalogue(&profile_, "UPN200");
  // H is in the list but UPN200 is not of a listed type, so the lookup has to fail. The stored
  // type must then stay as it was instead of changing to the first listed one.
  profile_.type = PROFILE_TYPE_H;
  Build();
  EXPECT_STREQ(ZekGetMessageLog(), MESSAGE_NOT_IN_LIBRARY);
  // The name comes back padded with blanks to 39 characters: 6 of its own and 33 blanks.
  EXPECT_EQ(std::string(profile_.name), "UPN200" + std::string(33, ' '));
  EXPECT_EQ(profile_.type, PROFILE_TYPE_H);
  Build();
  Build();
  // The log is not cleared between the builds, so an unchanged text proves that the message was
  // not repeated.
  EXPECT_STREQ(ZekGetMessageLog(), MESSAGE_NOT_IN_LIBRARY);

  // A name of the list's types is filled from the catalogue (IPE 200:
  // 200 x 100 x 5.6 x 8.5, r = 12).
  Catalogue(&profile_, "ipe200");
  Build();
  EXPECT_EQ(profile_.type, PROFILE_TYPE_I);
  EXPECT_EQ(Name(), "ipe200");
  EXPECT_NEAR(profile_.h, 200, 1e-4);
  EXPECT_NEAR(profile_.b_fo, 100, 1e-4);
  EXPECT_NEAR(profile_.t_w, 5.6, 1e-4);
  EXPECT_NEAR(profile_.t_fo, 8.5, 1e-4);
  EXPECT_NEAR(profile_.r_o, 12, 1e-4);
  EXPECT_STREQ(ZekGetMessageLog(), MESSAGE_NOT_IN_LIBRARY);
  // Catalogue class: the name field, no dimension lines.
  const Scrollable_View_Item *label = Text("Profilname");
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->x1, X);
  const Scrollable_View_Item *field = Field(profile_.name);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(field->x1, X + 80);
  EXPECT_EQ(field->y1, label->y1);
  EXPECT_EQ(field->y2, 38); // the shown length
  EXPECT_FALSE(Has_Text("Profilhöhe"));
}

// The fake manager writes its command line to the file args_, one argument per line. Blanks in the
// name arrive as "~", so "L 120 X 10" becomes L~120~X~10 and remains a single argument.
TEST_F(ProfilePanelTest, ManagerButtonHandsTheNameAndTheFilterOfTheListedTypes) {
  Start(true);
  EXPECT_EQ(profile_.manager, 1);
  const struct {
    std::vector<int> allowed;
    const char *name;
    std::string arguments;
  } cases[] = {
      {{3, 11}, "L 120 X 10", "TRANSFER\nDEFAULT=L~120~X~10\nFILTER=LT\n"},
      {{4, 5, 0}, "HE300B", "TRANSFER\nDEFAULT=HE300B\nFILTER=ZKULTDR\n"},
      {{8, 9, 1, 20}, "RO 139.7 X 5", "TRANSFER\nDEFAULT=RO~139.7~X~5\nFILTER=RKD\n"},
  };
  // In this mode the fake manager hands back no name.
  Mode("none");
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    Allow(c.allowed);
    Catalogue(&profile_, c.name);
    Build();
    ASSERT_EQ(Name(), c.name);
    // The click counts as a change even when no name was chosen.
    EXPECT_EQ(Click_Manager_Button(), 1);
    EXPECT_EQ(Read_File_Bytes(args_), exec_ + "/Kurlo\n" + c.arguments);
    // Nothing chosen: the profile keeps its name.
    EXPECT_EQ(Name(), c.name);
  }
  EXPECT_STREQ(ZekGetMessageLog(), "");

  // The name chosen in the manager fills the profile; a name of another
  // type gives the message although it was shown before.
  Allow({4, 5, 7, 10, 13});
  Catalogue(&profile_, "HE300B");
  Build();
  // The blanks and the line end around the name have to be removed by the reading side.
  Mode("text", "  IPE200 \n");
  EXPECT_EQ(Click_Manager_Button(), 1);
  EXPECT_EQ(Name(), "IPE200");
  EXPECT_EQ(profile_.type, PROFILE_TYPE_I);
  EXPECT_NEAR(profile_.b_fo, 100, 1e-4);
  // The manager's result file must be gone after it was read, or a later opening could pick up an
  // old name.
  EXPECT_EQ(access((temp_ + "/PROFIL").c_str(), F_OK), -1);
  // Shows the message once in advance and empties the log, so that the panel already counts it as
  // shown. The click below must bring it again all the same.
  Show_Profile_Type_Message(1, allowed_.data(), 1, nullptr);
  ZekClearMessageLog();
  Mode("text", "UPN200\n");
  EXPECT_EQ(Click_Manager_Button(), 1);
  EXPECT_STREQ(ZekGetMessageLog(), MESSAGE_NOT_IN_LIBRARY);
  // A refused name leaves type and dimensions as the IPE200 before it set them.
  EXPECT_EQ(profile_.type, PROFILE_TYPE_I);
  EXPECT_NEAR(profile_.b_fo, 100, 1e-4);
}

// The case without Kurlo.exe has to come first, since the file stays in place once Start(true) has
// written it. Both states are reset in each round, because whether the manager is installed is
// settled at the first opening and would otherwise carry over.
TEST_F(ProfilePanelTest, NameFieldIsTypeableOnlyWithoutTheManager) {
  const struct {
    bool kurlo;
    bool typeable;
  } cases[] = {{false, true}, {true, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.kurlo);
    Reset_Profile_Catalogue_State();
    Reset_Profile_Panel_State();
    Start(c.kurlo);
    Allow({4, 5, 7, 10, 13});
    Catalogue(&profile_, "IPE200");
    Build();
    const Scrollable_View_Item *field = Field(profile_.name);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(Is_Scrollable_View_Item_Enabled(field) != 0, c.typeable);
    EXPECT_EQ(profile_.manager, c.kurlo ? 1 : 0);
  }

  // Without the manager and without PROFILE the button gives no name at
  // once: the name stays and can be typed, and the new one is looked up.
  Reset_Profile_Catalogue_State();
  Reset_Profile_Panel_State();
  // Both files must really be there to be removed: Kurlo.exe from the second round above and
  // PROFILE from the fixture's setup.
  ASSERT_EQ(unlink((exec_ + "/Kurlo.exe").c_str()), 0);
  ASSERT_EQ(unlink((exec_ + "/PROFILE").c_str()), 0);
  Start(false);
  Allow({4, 5, 7, 10, 13});
  Catalogue(&profile_, "IPE200");
  Build();
  EXPECT_EQ(Click_Manager_Button(), 1);
  // The fake manager would have written this file, so its absence shows that no program was
  // started although the click returned 1.
  EXPECT_EQ(access(args_.c_str(), F_OK), -1);
  EXPECT_STREQ(ZekGetMessageLog(), "");
  EXPECT_EQ(Name(), "IPE200");
  EXPECT_NEAR(profile_.h, 200, 1e-4);
  EXPECT_EQ(Type_Into(profile_.name, "HE300B"), 1);
  EXPECT_EQ(Name(), "HE300B");
  EXPECT_EQ(profile_.type, PROFILE_TYPE_I); // the first listed type it fits
  EXPECT_NEAR(profile_.b_fo, 300, 1e-4);
}

// Weld kind 2 is the butt weld, which has a note instead of a throat and hence no field for a_o.
// Kind 0 is the fillet weld with its throat field. The notes begin with a blank, which counts in
// the comparison.
TEST_F(ProfilePanelTest, ButtWeldsOfADetailedIShapeCarryTheirNotes) {
  Start(false);
  Allow({4, 5, 7, 10, 13});
  Parametric_I(&profile_);
  profile_.weld_kind_o = 2;
  profile_.weld_kind_u = 2;
  detailed_ = 1;
  Build();
  EXPECT_TRUE(Has_Text(" (oben durchgeschweißt)"));
  EXPECT_TRUE(Has_Text(" (unten durchgeschweißt)"));
  EXPECT_FALSE(Has_Text(" (durchgeschweißt)"));
  EXPECT_TRUE(Has_Text("Flanschbreite unten"));
  EXPECT_EQ(Text(" (oben durchgeschweißt)")->x1, X + 126);
  EXPECT_EQ(Field(&profile_.a_o), nullptr);

  // Not detailed: one pair, and the bottom weld follows the top one.
  detailed_ = 0;
  // Set apart from the top weld's 2 on purpose, so that the build visibly copies it.
  profile_.weld_kind_u = 0;
  Build();
  EXPECT_TRUE(Has_Text(" (durchgeschweißt)"));
  EXPECT_FALSE(Has_Text(" (unten durchgeschweißt)"));
  EXPECT_EQ(profile_.weld_kind_u, 2);

  // Fillet welds show the throat after ": Dicke": one for both flanges, or
  // detailed one each with "o" and "u".
  profile_.weld_kind_o = profile_.weld_kind_u = 0;
  profile_.a_o = 3;
  profile_.a_u = 5;
  Build();
  // The throat of 5 set above is overwritten by the top weld's 3 as long as the form shows one
  // field for both flanges.
  EXPECT_DOUBLE_EQ(profile_.a_u, 3);
  ASSERT_NE(Field(&profile_.a_o), nullptr);
  EXPECT_EQ(Field(&profile_.a_u), nullptr);
  EXPECT_EQ(Field(&profile_.a_o)->x1, X + 200);
  ASSERT_NE(Text(": Dicke"), nullptr);
  EXPECT_EQ(Text(": Dicke")->x1, X + 111);
  detailed_ = 1;
  Build();
  ASSERT_NE(Field(&profile_.a_o), nullptr);
  ASSERT_NE(Field(&profile_.a_u), nullptr);
  EXPECT_NE(Text_At("o", Field(&profile_.a_o)->y1 + 2), nullptr);
  EXPECT_NE(Text_At("u", Field(&profile_.a_u)->y1 + 2), nullptr);
}

TEST_F(ProfilePanelTest, RolledShapesShowTheirRadii) {
  Start(false);
  Parametric_I(&profile_);
  profile_.rolled = 1;
  const struct {
    int type, detailed;
    std::vector<std::string> subscripts; // of the r lines, in order
  } cases[] = {
      {PROFILE_TYPE_I, 0, {"", "2"}},
      {PROFILE_TYPE_I, 1, {"o", "u", "2o", "2u"}},
      {PROFILE_TYPE_ANGLE, 1, {"", "2,1", "2,2"}},
      {PROFILE_TYPE_U, 1, {"", "2"}},
      {PROFILE_TYPE_HALF_I, 0, {""}},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " " + std::to_string(c.detailed));
    Allow({c.type});
    detailed_ = c.detailed;
    // The upper and lower radii differ beforehand (15 and 1, 6 and 2), so that the copies checked
    // below cannot be there by chance.
    profile_.r_o = 15;
    profile_.r_u = 1;
    profile_.r_2o = 6;
    profile_.r_2u = 2;
    Build();
    const Scrollable_View_Item *label = Text("Ausrundungsradius");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x1, X + 40);
    std::vector<std::string> subscripts;
    int lines = 0;
    for (const Scrollable_View_Item *i : Items(SVI_TEXT)) {
      if (std::string(i->text) != "r") continue;
      ++lines;
      // A subscript is the text item right after the "r" and 2 px lower. If the next item is
      // something else, the line counts as having none and gives "".
      const Scrollable_View_Item *next = i->next;
      subscripts.push_back(next && next->kind == SVI_TEXT && next->y1 == i->y1 + 2 ? next->text
                                                                                   : "");
    }
    EXPECT_EQ(lines, int(c.subscripts.size()));
    EXPECT_EQ(subscripts, c.subscripts);
    // The twins that the form does not show.
    if (c.type == PROFILE_TYPE_I && !c.detailed) {
      EXPECT_DOUBLE_EQ(profile_.r_u, 15);
      EXPECT_DOUBLE_EQ(profile_.r_2u, 6);
    }
    // This form has a single radius line, and the second radius, 6 before the build, is set to 0.
    if (c.type == PROFILE_TYPE_HALF_I) {
      EXPECT_DOUBLE_EQ(profile_.r_2o, 0);
    }
    EXPECT_FALSE(Has_Text("Kehlnaht"));
  }
}

// The longer name field of 28 moves picture and button 35 px to the right compared with 26. A
// single listed type moves them 5 px down, since the title then stands above.
TEST_F(ProfilePanelTest, CompactPlacementPutsTheManagerBesideTheClassButtons) {
  Start(false);
  compact_ = 1;
  const struct {
    int name_length;
    std::vector<int> allowed;
    int picture_x1, picture_x2, button_x, picture_y;
  } cases[] = {
      {26, {4, 5}, 185, 240, 245, Y0 - 22},
      {28, {4, 5}, 220, 275, 280, Y0 - 22},
      {26, {4}, 185, 240, 245, Y0 - 22 + 5}, // below the title "I-Profil"
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name_length);
    name_length_ = c.name_length;
    Allow(c.allowed);
    Catalogue(&profile_, "IPE200");
    Build();
    const std::vector<const Scrollable_View_Item *> pictures = Items(SVI_PICTURE);
    const std::vector<const Scrollable_View_Item *> buttons = Items(SVI_PICTURE_BUTTON);
    ASSERT_EQ(pictures.size(), 1u);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_STREQ(pictures[0]->text, "bmp_t\\Prof_ManagerS.bmp");
    EXPECT_EQ(pictures[0]->x1, X + c.picture_x1);
    EXPECT_EQ(pictures[0]->x2, X + c.picture_x2);
    EXPECT_EQ(pictures[0]->y1, c.picture_y);
    EXPECT_EQ(pictures[0]->y2, c.picture_y + 48);
    EXPECT_EQ(pictures[0]->colour, Get_Scrollable_View_Area_Background(area_));
    EXPECT_STREQ(buttons[0]->text, "bmp_t\\but_options.bmp");
    EXPECT_STREQ(buttons[0]->text2, "Profilmanager aufrufen");
    EXPECT_EQ(buttons[0]->x1, X + c.button_x);
    EXPECT_EQ(buttons[0]->y1, c.picture_y + 12);
    EXPECT_EQ(buttons[0]->x2 - buttons[0]->x1, 50);
    EXPECT_EQ(buttons[0]->y2 - buttons[0]->y1, 24);
    EXPECT_EQ(buttons[0]->extra, 18);
    // The name line lies below the picture and a row step.
    EXPECT_EQ(Text("Profilname")->y1, c.picture_y + 48 + 18);
    EXPECT_EQ(Field(profile_.name)->y2, c.name_length);
  }
  // The page of the last case, the one with a single type, is still in the area.
  const Scrollable_View_Item *title = Text("I-Profil");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->x1, X + 185);
  EXPECT_EQ(title->y1, Y0 - 22);
}

TEST_F(ProfilePanelTest, ClickedPanelFillsFromItsOwnNameAfterOtherPanelsLookedUp) {
  // Two panels: the catalogue's entry of the second one is the last found
  // when the first one's manager button acts.
  Start(true);
  two_panels_ = true;
  Allow({4, 5, 7, 10, 13});
  Catalogue(&profile_, "IPE200");
  Catalogue(&other_, "HE300B");
  Build();
  Mode("none");
  // Nothing is chosen in the manager, so the profile is filled from the name it already has: a
  // flange width of 100 from IPE200, not the 300 of the other panel.
  EXPECT_EQ(Click_Manager_Button(), 1);
  EXPECT_EQ(Name(), "IPE200");
  EXPECT_NEAR(profile_.h, 200, 1e-4);
  EXPECT_NEAR(profile_.b_fo, 100, 1e-4);
  EXPECT_NEAR(other_.b_fo, 300, 1e-4);
}

TEST_F(ProfilePanelTest, PanelNumbersBeyondTheSlotsStayInsideTheTable) {
  Start(false);
  Allow({4, 5, 7, 10, 13});
  flags_ = PROFILE_PANEL_GRADE_INPUT;
  const int indices[] = {-3, 9, 10, 25, 1000};
  for (int index : indices) {
    SCOPED_TRACE(index);
    index_ = index;
    Catalogue(&profile_, "IPE200");
    // Reset in each round, so that the 200 checked below must come from a new lookup under this
    // panel number.
    profile_.h = 0;
    Build();
    EXPECT_NEAR(profile_.h, 200, 1e-4);
  }
  // Forty panels on one page, each with its grade input.
  Clear_Scrollable_View_Area(area_);
  // Panel number and grade slot both start at 0 once, and the forty panels then follow without
  // setting them again.
  Set_Profile_Panel_Index(0);
  Set_Steel_Grade_Input_Slot(0);
  // Created in full size at once: the fields refer to the records by address, and a growing vector
  // would move them.
  std::vector<Profile_Record> profiles(40);
  int y = Y0;
  for (Profile_Record &p : profiles) {
    Init_Profile_Record(&p);
    Parametric_I(&p);
    Draw_Profile_Input_Panel(&p, area_, X, &y, 22, 18, 0, 1, allowed_.data(), 7, 0, 0, 38, 0,
                             nullptr);
  }
  Finish_Scrollable_View_Area(area_);
  EXPECT_EQ(profiles[39].type, PROFILE_TYPE_I);
  EXPECT_DOUBLE_EQ(profiles[39].b_fu, 150);
}

TEST_F(ProfilePanelTest, SteelGradeInputEndsTheParametricPanelALineLower) {
  Start(false);
  Allow({4});
  Parametric_I(&profile_);
  profile_.material.user_defined = 1;
  // Bit 1 switches the grade input on, 2 adds the line for the correlation factor and 4 the one
  // for the modulus of elasticity. So 3 shows the factor, 5 the modulus and 7 both.
  const struct {
    int flags;
    bool e_line, beta_line;
  } cases[] = {{1, false, false}, {3, false, true}, {5, true, false}, {7, true, true}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.flags);
    flags_ = c.flags;
    Build();
    const Scrollable_View_Item *grade = Text("Stahlsorte");
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->x1, X);
    // The weld pair ends at 254 (see the single I above); 4 more px.
    EXPECT_EQ(grade->y1, 254 + 22 - 18);
    EXPECT_EQ(Has_Text("E-Modul"), c.e_line);
    EXPECT_EQ(Has_Text("Korrelationsbeiwert"), c.beta_line);
  }
  // The two extra bits without bit 1 show nothing, and the panel ends at 254 right after the
  // welds.
  flags_ = 6;
  Build();
  EXPECT_FALSE(Has_Text("Stahlsorte"));
  EXPECT_EQ(y_, 254);

  // An imported section: the two class buttons, neither of them chosen, and
  // the grade input right below them.
  profile_.profile_class = PROFILE_CLASS_IMPORTED;
  flags_ = 1;
  Build();
  EXPECT_EQ(Items(SVI_RADIO_BUTTON).size(), 2u);
  EXPECT_FALSE(Has_Text("Profilname"));
  EXPECT_FALSE(Has_Text("Profilhöhe"));
  ASSERT_NE(Text("Stahlsorte"), nullptr);
  // 40 for the first class button, 18 to the second and 22 to the next line give 80.
  EXPECT_EQ(Text("Stahlsorte")->y1, Y0 + 18 + 22);
  EXPECT_EQ(profile_.profile_class, PROFILE_CLASS_IMPORTED);
}

// The pictures of the panel and of the manager's waiting box, as the GUI
// library finds them in DATA.
TEST_F(ProfilePanelTest, PicturesHaveTheirSizes) {
  const struct {
    const char *file;
    unsigned width, height;
  } cases[] = {{"bmp_t/Prof_ManagerS.bmp", 56, 49},
               {"bmp_t/but_options.bmp", 4 * 50, 24},
               {"Anima1.bmp", 18 * 63, 63}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.file);
    const std::string bytes = Read_File_Bytes(std::string(DATA_DIR) + "/" + c.file);
    // 54 bytes are the two headers of a BMP file, 14 and 40 bytes long. The check keeps the reads
    // below within the string.
    ASSERT_GE(bytes.size(), 54u);
    // Puts a little-endian number together from four bytes: 6E 04 00 00 gives 110 + 4 * 256 =
    // 1134, which is 18 * 63. The cast to unsigned char keeps bytes from 0x80 on from becoming
    // negative and filling the upper bits.
    auto u32 = [&](size_t at) {
      return unsigned(static_cast<unsigned char>(bytes[at])) |
             unsigned(static_cast<unsigned char>(bytes[at + 1])) << 8 |
             unsigned(static_cast<unsigned char>(bytes[at + 2])) << 16 |
             unsigned(static_cast<unsigned char>(bytes[at + 3])) << 24;
    };
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    // Width and height stand at the offsets 18 and 22 of the file.
    EXPECT_EQ(u32(18), c.width);
    EXPECT_EQ(u32(22), c.height);
  }
}

} // namespace
