// The wrappers of registers 2, 3 and 6: which page or notice each register
// shows by product mode and joint, with the arguments and counters of the
// page, and the builder table of the main window.
#include "shell/main/registers/register_wrappers.h"

#include <gtest/gtest.h>

#include <string>

#include "common/test_util.h"
#include "shell/main/main_window.h"
#include "shell/main/registers/register_pages.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"

namespace {

// A joint of the edited model: configuration, sides, variant and the kind
// of the right side's connection.
struct Joint_Case {
  // The order of these fields is the brace order of every case table below: {154, JOINT_T_JOINT,
  // SIDES_BOTH, 2, END_PLATE} is product mode 154, a T-joint with both sides in variant 2. All
  // five are plain ints, so two swapped values still compile.
  int application, configuration, sides, variant, connection;
};

// Writes the case into the two places the wrappers are tested against, the mode into the
// environment and the joint into Current_Joint_Model. The model is not reset between the cases of
// a table, so a field that a case varies has to be assigned here, or it would leak into the next
// case.
void Use_Joint(const Joint_Case &j) {
  // The last argument makes setenv replace an existing value. The fixtures already hold "153"
  // there, so with 0 every case would run in mode 153.
  setenv("ZEK_APPLICATION_NUMBER", std::to_string(j.application).c_str(), 1);
  Joint_Geometry_Block &g = Current_Joint_Model.Geometry;
  g.Configuration = j.configuration;
  g.Sides = j.sides;
  g.Variant = j.variant;
  // Only the right side gets the connection kind; the left side keeps what the model held, also in
  // the cases of the left register.
  g.Right_Side().Connection_Kind = j.connection;
}

std::string Describe(const Joint_Case &j) {
  return "mode " + std::to_string(j.application) + " configuration " +
         std::to_string(j.configuration) + " sides " + std::to_string(j.sides) + " variant " +
         std::to_string(j.variant) + " connection " + std::to_string(j.connection);
}

// A plan as {shows, notice, side, first, second, profile panel, steel slot,
// bolt slot}.
void Expect_Plan(const Register_Wrapper_Plan &plan, const Register_Wrapper_Plan &expected) {
  EXPECT_EQ(plan.shows, expected.shows);
  // Null is mapped to "" because a std::string must not be built from a null pointer. A null and
  // an empty notice therefore count as equal here.
  EXPECT_EQ(std::string(plan.notice ? plan.notice : ""),
            std::string(expected.notice ? expected.notice : ""));
  // Without a page the remaining fields carry no arguments and are not compared. The test relies
  // on the order of the enumerators: a page kind placed before REGISTER_SHOWS_COLUMN_PAGE would
  // have its arguments skipped unnoticed.
  if (expected.shows < REGISTER_SHOWS_COLUMN_PAGE) return;
  EXPECT_EQ(plan.side, expected.side);
  EXPECT_EQ(plan.first, expected.first);
  EXPECT_EQ(plan.second, expected.second);
  EXPECT_EQ(plan.profile_panel, expected.profile_panel);
  EXPECT_EQ(plan.steel_slot, expected.steel_slot);
  EXPECT_EQ(plan.bolt_slot, expected.bolt_slot);
}

const int END_PLATE = CONNECTION_END_PLATE, COVER = CONNECTION_COVER_PLATES;
// The notices are compared as whole strings, in the plans and again in the built pages, so a
// changed wording in the wrappers has to be changed here too.
const char Not_Needed[] = "Parameter nicht erforderlich";
const char No_Right[] = "Anschluss rechts nicht vorhanden";
const char No_Left[] = "Anschluss links nicht vorhanden";
const Register_Wrapper_Plan Nothing = {REGISTER_SHOWS_NOTHING, nullptr, 0, 0, 0, 0, 0, 0};

Register_Wrapper_Plan Notice(const char *text) {
  return {REGISTER_SHOWS_NOTICE, text, 0, 0, 0, 0, 0, 0};
}
// The flag travels in the plan's first argument. The cases expect 1 for frame corners and T-joints
// and 0 for the other joints that get a column page.
Register_Wrapper_Plan Column(int flag) {
  return {REGISTER_SHOWS_COLUMN_PAGE, nullptr, 0, flag, 0, 0, 0, 0};
}
Register_Wrapper_Plan Connection(int side, int first, int second, int panel, int steel, int bolt) {
  return {REGISTER_SHOWS_CONNECTION_PAGE, nullptr, side, first, second, panel, steel, bolt};
}

// The model is set up afresh for each test, not for each case. The scoped variable is a member, so
// it exists before SetUp and outlives TearDown, and it encloses the mode changes that Use_Joint
// makes.
class RegisterWrappersTest : public ::testing::Test {
protected:
  void SetUp() override { Init_Joint_Model(&Current_Joint_Model); }
  void TearDown() override { Free_Joint_Model(&Current_Joint_Model); }
  Scoped_Env application_{"ZEK_APPLICATION_NUMBER", "153"};
};

// The connection kind decides within one mode: a splice in 153 gets the notice with cover plates
// but a column page with an end plate. Modes 161 and 170 expect neither page nor notice.
TEST_F(RegisterWrappersTest, ColumnRegister) {
  const struct {
    Joint_Case joint;
    Register_Wrapper_Plan plan;
  } cases[] = {
      {{165, JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, COVER}, Notice(Not_Needed)},
      {{153, JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, COVER}, Notice(Not_Needed)},
      {{153, JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, END_PLATE}, Column(0)},
      {{153, JOINT_BEAM_TO_COLUMN, SIDES_BOTH, 1, END_PLATE}, Column(0)},
      {{153, JOINT_FRAME_CORNER, SIDES_RIGHT, 1, END_PLATE}, Column(1)},
      {{153, JOINT_T_JOINT, SIDES_BOTH, 1, END_PLATE}, Column(1)},
      {{154, JOINT_FRAME_CORNER, SIDES_RIGHT, 2, END_PLATE}, Column(1)},
      {{154, JOINT_T_JOINT, SIDES_BOTH, 1, END_PLATE}, Column(1)},
      {{161, JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, END_PLATE}, Nothing},
      {{170, JOINT_BEAM_TO_COLUMN, SIDES_RIGHT, 1, END_PLATE}, Nothing},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(Describe(c.joint));
    Use_Joint(c.joint);
    // The plan takes no arguments and depends on the mode and model just set, so Use_Joint has to
    // run first.
    Expect_Plan(Plan_Column_Register(), c.plan);
  }
}

// A joint with the left side alone gets the notice. Otherwise the first argument is 1 for frame
// corners and T-joints, and the second is 3 for cover plates, 2 for mode 161 and 0 elsewhere. Mode
// 165 differs in its slots as well: panel 2 and steel slot 2 instead of 3 and 8.
TEST_F(RegisterWrappersTest, RightConnectionRegister) {
  const struct {
    Joint_Case joint;
    Register_Wrapper_Plan plan;
  } cases[] = {
      {{153, JOINT_BEAM_TO_COLUMN, SIDES_LEFT, 1, END_PLATE}, Notice(No_Right)},
      {{154, JOINT_FRAME_CORNER, SIDES_LEFT, 1, END_PLATE}, Notice(No_Right)},
      {{153, JOINT_BEAM_TO_COLUMN, SIDES_RIGHT, 1, END_PLATE}, Connection(0, 0, 0, 3, 8, 0)},
      {{153, JOINT_BEAM_TO_COLUMN, SIDES_BOTH, 1, END_PLATE}, Connection(0, 0, 0, 3, 8, 0)},
      {{153, JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, END_PLATE}, Connection(0, 0, 0, 3, 8, 0)},
      {{153, JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, COVER}, Connection(0, 0, 3, 3, 8, 0)},
      {{153, JOINT_FRAME_CORNER, SIDES_RIGHT, 1, END_PLATE}, Connection(0, 1, 0, 3, 8, 0)},
      {{153, JOINT_T_JOINT, SIDES_BOTH, 1, END_PLATE}, Connection(0, 1, 0, 3, 8, 0)},
      {{154, JOINT_FRAME_CORNER, SIDES_RIGHT, 3, END_PLATE}, Connection(0, 1, 0, 3, 8, 0)},
      {{154, JOINT_T_JOINT, SIDES_BOTH, 2, END_PLATE}, Connection(0, 1, 0, 3, 8, 0)},
      {{161, JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, END_PLATE}, Connection(0, 0, 2, 3, 8, 0)},
      {{165, JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, COVER}, Connection(0, 0, 3, 2, 2, 0)},
      {{170, JOINT_BEAM_TO_COLUMN, SIDES_RIGHT, 1, END_PLATE}, Connection(0, 0, 0, 3, 8, 0)},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(Describe(c.joint));
    Use_Joint(c.joint);
    Expect_Plan(Plan_Connection_Register(0), c.plan);
  }
}

// Pages of the left side use panel 4, steel slot 10 and bolt slot 2, apart from the 3, 8 and 0 of
// the right. The two notices differ in cause: a beam-to-column joint or frame corner without a
// left side reports it as absent, while a splice in 153 and a T-joint of variant 2 or 3 in 154
// report the parameter as not needed.
TEST_F(RegisterWrappersTest, LeftConnectionRegister) {
  const struct {
    Joint_Case joint;
    Register_Wrapper_Plan plan;
  } cases[] = {
      {{153, JOINT_BEAM_TO_COLUMN, SIDES_BOTH, 1, END_PLATE}, Connection(1, 0, 0, 4, 10, 2)},
      {{153, JOINT_BEAM_TO_COLUMN, SIDES_LEFT, 1, END_PLATE}, Connection(1, 0, 0, 4, 10, 2)},
      {{153, JOINT_BEAM_TO_COLUMN, SIDES_RIGHT, 1, END_PLATE}, Notice(No_Left)},
      {{153, JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, END_PLATE}, Notice(Not_Needed)},
      {{153, JOINT_FRAME_CORNER, SIDES_LEFT, 1, END_PLATE}, Connection(1, 1, 0, 4, 10, 2)},
      {{154, JOINT_FRAME_CORNER, SIDES_LEFT, 2, END_PLATE}, Connection(1, 1, 0, 4, 10, 2)},
      {{154, JOINT_FRAME_CORNER, SIDES_RIGHT, 2, END_PLATE}, Notice(No_Left)},
      {{154, JOINT_T_JOINT, SIDES_BOTH, 1, END_PLATE}, Connection(1, 1, 0, 4, 10, 2)},
      {{154, JOINT_T_JOINT, SIDES_BOTH, 2, END_PLATE}, Notice(Not_Needed)},
      {{154, JOINT_T_JOINT, SIDES_BOTH, 3, END_PLATE}, Notice(Not_Needed)},
      {{161, JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, END_PLATE}, Nothing},
      {{165, JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, COVER}, Nothing},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(Describe(c.joint));
    Use_Joint(c.joint);
    Expect_Plan(Plan_Connection_Register(1), c.plan);
  }
}

// The wrappers built into a page area: a notice in bold black at (40, 50)
// below the displacement, else the page at x 10 and y 20 below it, X - 40
// wide (X the sheet's right edge from the displacement), with the wrapper's
// arguments.
class RegisterWrapperPagesTest : public Modal_Test {
protected:
  void SetUp() override {
    Modal_Test::SetUp();
    Init_Joint_Model(&Current_Joint_Model);
    Current_Joint_Model.Show_Graphics = 0;
    // The plain model's profiles are refused by the pages' panels: their
    // message boxes only logged.
    ZekSetQuietMode(1);
    Init_Prop_Sheets();
    // The sheet's corner (1023, 767) is the one the tests pass to the builders as right and bottom
    // edge; the expected widths are derived from it.
    ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 120, ZEK_SHEET_MODAL), 0);
    area = Create_Scrollable_View_Area(9, 55, 1010, 754, 1, 1);
    ASSERT_GE(area, 0);
    Init_UI_Palette();
  }
  void TearDown() override {
    Remove_Scrollable_View_Area(area);
    Undefine_Prop_Sheet();
    Exit_Prop_Sheets();
    Free_Joint_Model(&Current_Joint_Model);
    ZekSetQuietMode(0);
    Modal_Test::TearDown();
  }
  // Finds the first item with exactly this label. Radio buttons and check boxes are searched too,
  // since a page may carry a wording as the label of a control. The pointer leads into the area's
  // own list, so look it up again after the area is cleared.
  const Scrollable_View_Item *Text(const char *text) const {
    for (const Scrollable_View_Item *i = Get_Scrollable_View_Area(area)->first_item; i; i = i->next)
      if ((i->kind == SVI_TEXT || i->kind == SVI_RADIO_BUTTON || i->kind == SVI_CHECK_BOX) &&
          i->text && std::string(i->text) == text)
        return i;
    return nullptr;
  }
  int area = -1;
  Scoped_Env application_{"ZEK_APPLICATION_NUMBER", "153"};
};

TEST_F(RegisterWrapperPagesTest, NoticesAndPages) {
  // Two different displacements other than zero reveal one that is ignored or swapped: a page
  // heading has to stand at (15, 27) and a notice at (45, 57).
  const int dx = 5, dy = 7;
  const struct {
    Joint_Case joint;
    Register_Page_Builder builder;
    const char *notice; // null: a page
    const char *first;  // the page's text at (dx + 10, dy + 20)
    const char *shown;  // a text that the wrapper's arguments bring
    const char *absent; // one that they leave out
  } cases[] = {
      {{165, JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, COVER},
       Build_Page_Column,
       Not_Needed,
       nullptr,
       nullptr,
       nullptr},
      {{153, JOINT_BEAM_TO_COLUMN, SIDES_LEFT, 1, END_PLATE},
       Build_Page_Connection_Right,
       No_Right,
       nullptr,
       nullptr,
       nullptr},
      {{153, JOINT_BEAM_TO_COLUMN, SIDES_RIGHT, 1, END_PLATE},
       Build_Page_Connection_Left,
       No_Left,
       nullptr,
       nullptr,
       nullptr},
      // Column pages: the variant hints only for frame corners and T-joints.
      {{153, JOINT_BEAM_TO_COLUMN, SIDES_RIGHT, 1, END_PLATE},
       Build_Page_Column,
       nullptr,
       "Stütze",
       "Verstärkung des Stützenprofils durch Stegsteifen",
       nullptr},
      // Connection pages: variant hints and page type.
      {{153, JOINT_BEAM_TO_COLUMN, SIDES_BOTH, 1, END_PLATE},
       Build_Page_Connection_Left,
       nullptr,
       "Anschluss links",
       "geschraubter Flanschwinkelanschluss",
       "Anschluss rechts"},
      {{154, JOINT_FRAME_CORNER, SIDES_RIGHT, 1, END_PLATE},
       Build_Page_Connection_Right,
       nullptr,
       "Anschlussparameter",
       "Variante 3: diagonale Träger-Stütze-Verbindung",
       "geschraubter Flanschwinkelanschluss"},
      {{161, JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, END_PLATE},
       Build_Page_Connection_Right,
       nullptr,
       "Anschlussparameter",
       "Stirnblech",
       "geschweißter Anschluss"},
      {{165, JOINT_BEAM_SPLICE, SIDES_RIGHT, 1, COVER},
       Build_Page_Connection_Right,
       nullptr,
       nullptr,
       "Spalt zwischen den Trägern",
       "Anschlussparameter"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(Describe(c.joint));
    Use_Joint(c.joint);
    // The checks below start from the area's first item, so the items of the previous case have to
    // be gone before the builder runs.
    Clear_Scrollable_View_Area(area);
    Take_Item_Color_Cell(1);
    const int y = c.builder(area, dx, dy, 1023, 767);
    const Scrollable_View_Item *first = Get_Scrollable_View_Area(area)->first_item;
    ASSERT_NE(first, nullptr);
    if (!c.notice) {
      EXPECT_GT(y, dy + 20);
      if (c.first) {
        const Scrollable_View_Item *heading = Text(c.first);
        ASSERT_NE(heading, nullptr) << c.first;
        EXPECT_EQ(heading->x1, dx + 10);
        EXPECT_EQ(heading->y1, dy + 20);
      }
      // Every page case has to name a text here, as it is looked up without a null check; the
      // heading and the absent text may be null.
      EXPECT_NE(Text(c.shown), nullptr) << c.shown;
      if (c.absent) {
        EXPECT_EQ(Text(c.absent), nullptr) << c.absent;
      }
      continue;
    }
    // A notice ends 22 px below its base line: with dy 7 it stands at y 57 and the builder returns
    // 79.
    EXPECT_EQ(y, dy + 72);
    // The notice has to be the area's sole item, so no part of a page was built along with it.
    EXPECT_EQ(first->next, nullptr);
    EXPECT_EQ(first->kind, SVI_TEXT);
    EXPECT_STREQ(first->text, c.notice);
    EXPECT_EQ(first->x1, dx + 40);
    EXPECT_EQ(first->y1, dy + 50);
    // A text item has no right edge to store; its x2 holds the style instead.
    EXPECT_EQ(first->x2, SVA_STYLE_BOLD);
    EXPECT_EQ(first->colour, UI_Palette.UI_Black);
  }
}

// The connection page of register 3 is X - 40 wide: its picture stands from
// 460 px right of the page's x to the page width less that x.
TEST_F(RegisterWrapperPagesTest, ConnectionPageWidthAndPicture) {
  const int dx = 0, dy = 0;
  Use_Joint({153, JOINT_BEAM_TO_COLUMN, SIDES_RIGHT, 1, END_PLATE});
  Clear_Scrollable_View_Area(area);
  Build_Page_Connection_Right(area, dx, dy, 1023, 767);
  const Scrollable_View_Item *picture = nullptr;
  for (const Scrollable_View_Item *i = Get_Scrollable_View_Area(area)->first_item; i; i = i->next)
    if (i->kind == SVI_DRAW_FUNCTION) picture = i;
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->x1, 10 + 460);
  // With a right edge of 1023 the page is 983 wide, so the picture spans x 470 to 973.
  EXPECT_EQ(picture->x2, (1023 - 40) - 10);
  EXPECT_EQ(picture->y1, 20);
  // The addresses are compared: the picture has to refer to the edited model's own geometry, not
  // to a copy that would miss later edits.
  EXPECT_EQ(picture->user_data, &Current_Joint_Model.Geometry);
}

// The main window's table of the six registers.
TEST(RegisterPageBuilders, OnePerRegister) {
  EXPECT_EQ(Register_Page_Builder_Of(REGISTER_SETTINGS), Build_Page_Settings);
  EXPECT_EQ(Register_Page_Builder_Of(REGISTER_INTERNAL_FORCES), Build_Page_Internal_Forces);
  EXPECT_EQ(Register_Page_Builder_Of(REGISTER_RESULTS), Build_Page_Results);
  EXPECT_EQ(Register_Page_Builder_Of(REGISTER_COLUMN), Build_Page_Column);
  EXPECT_EQ(Register_Page_Builder_Of(REGISTER_CONNECTION_RIGHT), Build_Page_Connection_Right);
  EXPECT_EQ(Register_Page_Builder_Of(REGISTER_CONNECTION_LEFT), Build_Page_Connection_Left);
  // Numbers on either side of the six registers give null, not a neighbouring builder.
  EXPECT_EQ(Register_Page_Builder_Of(0), nullptr);
  EXPECT_EQ(Register_Page_Builder_Of(7), nullptr);
}

} // namespace
