// The bolted sections of the connection page: flange angles, bolts, bolt
// rows with the arrangement of four-bolt rows, the rows of the angles' beam
// leg and the check options, built in-process on the fixture joints and
// driven by event scripts.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/png_compare.h"
#include "material/bolt_input.h"
#include "material/steel_grade_input.h"
#include "platform/orvantwin/zekframe.h"
#include "shell/pages/connection_page.h"
#include "shell/pages/connection_sections.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_panel.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/uipalette.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

// The page area's window on the 1024 x 768 frame, and where the sections
// start in it.
const int AREA_X = 10, AREA_Y = 10, INPUT_X = 10, INPUT_RIGHT = 460, FIRST_Y = 30;

class Bolt_Sections_Test : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(Modal_Test_Start());
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) Remove_Scrollable_View_Area(i);
    Init_Prop_Sheets();
    Set_NoFrameFlag_to_Next_PropSheet();
    ASSERT_GT(Define_Prop_Sheet(0, 0, 1023, 767, 0, 0, "", 50, ZEK_SHEET_MODAL), 0);
    area = Create_Scrollable_View_Area(AREA_X, AREA_Y, 1013, 757, 0, 1);
    ASSERT_GE(area, 0);
    Init_UI_Palette();
    Page_State = Joint_Page_State{};
    saved_hints = Show_Settings_Hints;
    Show_Settings_Hints = 1;
    Reset_Bolt_Input_Lists();
    Reset_Steel_Grade_Input_Lists();
    Reset_Profile_Panel_State();
  }
  void TearDown() override {
    for (int i = 0; i < SCROLLABLE_VIEW_AREA_COUNT; i++) Remove_Scrollable_View_Area(i);
    Exit_Prop_Sheets();
    Modal_Test_Finish();
    Show_Settings_Hints = saved_hints;
    Page_State = Joint_Page_State{};
    Reset_Profile_Panel_State();
    JointTest::TearDown();
  }

  // Reads a fixture joint for its product mode and derives it.
  void Open(const char *name, int application) {
    mode = application;
    Read_Fixture(name, application);
    Derive_Joint_Model(model);
  }
  Joint_Geometry_Block &G() { return model->Geometry; }
  Connection_Side &Side(int s = SIDE_RIGHT) { return model->Geometry.Side[s]; }

  // The model in page units and the page values it gives.
  void Unpack() { Joint_Model_To_Pages(model); }
  // The editing loop's cycle after an edit of side s's page: the page built
  // again, pages to model, the re-derivation, model to pages.
  void Cycle(int s = SIDE_RIGHT) {
    Build(s);
    Pages_To_Joint_Model(model);
    Derive_Joint_Model(model);
    Joint_Model_To_Pages(model);
  }

  // Builds the sections of side s as the connection page does after its
  // connection-kind buttons, from the context's defaults; returns the y
  // below them.
  int Build(int s = SIDE_RIGHT, int page_type = CONNECTION_PAGE_ORDINARY, int variant_hints = 0) {
    Clear_Scrollable_View_Area(area);
    Reset_Item_Color_Cells();
    Set_Bolt_Input_Slot(0);
    Set_Profile_Panel_Index(3);
    int y = FIRST_Y;
    const Connection_Page_Context c = {model,
                                       &G(),
                                       &G().Side[s],
                                       s,
                                       area,
                                       INPUT_X,
                                       INPUT_RIGHT,
                                       &y,
                                       22,
                                       18,
                                       984,
                                       1,
                                       variant_hints,
                                       page_type,
                                       model->Further_Settings,
                                       mode};
    if (Side(s).Connection_Kind == CONNECTION_FLANGE_ANGLES) Fill_Flange_Angle_Inputs(&c);
    Fill_Bolt_And_Row_Inputs(&c);
    Finish_Scrollable_View_Area(area);
    return y;
  }

  std::vector<const Scrollable_View_Item *> Items(int kind = 0) const {
    return View_Area_Items(area, kind);
  }
  const Scrollable_View_Item *Text(const std::string &text) const {
    for (const Scrollable_View_Item *it : Items(SVI_TEXT))
      if (it->text && text == it->text) return it;
    for (const Scrollable_View_Item *it : Items())
      if ((it->kind == SVI_CHECK_BOX || it->kind == SVI_RADIO_BUTTON) && it->text &&
          text == it->text)
        return it;
    return nullptr;
  }
  int Count_Text(const std::string &text) const { return View_Area_Count_Texts(area, text); }
  // The item of the kind bound to the variable (a number field's double,
  // the int of the others).
  const Scrollable_View_Item *Bound(int kind, const void *variable) const {
    return View_Area_Bound(area, kind, variable);
  }
  const Scrollable_View_Item *Field(const double *v) const { return Bound(SVI_FLOAT_FIELD, v); }
  // The number of items bound into the bytes of the record.
  int Bound_Into(const void *record, size_t size) const {
    const char *first = static_cast<const char *>(record), *end = first + size;
    int n = 0;
    for (const Scrollable_View_Item *it : Items()) {
      const char *bound = it->kind == SVI_FLOAT_FIELD
                              ? reinterpret_cast<const char *>(it->number)
                              : reinterpret_cast<const char *>(it->variable);
      if (bound >= first && bound < end) n++;
    }
    return n;
  }
  int Enabled(const Scrollable_View_Item *it) const { return Is_Scrollable_View_Item_Enabled(it); }

  // A click on an item of the area and what follows it (typing, keys), run
  // as one event of the area; the area's result. The edit of the field
  // that follows a confirmed one is cancelled.
  int Edit(const Scrollable_View_Item *it, const std::string &then) {
    EXPECT_NE(it, nullptr);
    if (!it) return -1;
    int x = AREA_X + it->x1 + 4, y = AREA_Y + it->y1 - 4;
    if (it->kind == SVI_PICTURE_CHOICE) x = AREA_X + it->x1 + 10, y = AREA_Y + it->y1 + 8;
    if (Activate_Prop_Sheet() != 1) return -1;
    const std::string script = "press " + std::to_string(x) + " " + std::to_string(y) +
                               "\nrelease " + std::to_string(x) + " " + std::to_string(y) +
                               "\nwait 20\n" + then + "key Esc\n";
    Zek_Load_Event_Script_Text(script.c_str());
    ZekMessage m;
    InitZekMessage(&m);
    GetZekMessage(ZEK_MSG_LEFT_DOWN, &m);
    return Handle_Scrollable_View_Area_Event(area);
  }

  int area = -1;
  int mode = APPLICATION_BEAM_COLUMN;
  int saved_hints = 1;
  Scoped_Env no_display_{"DISPLAY", nullptr};
  Scoped_Env no_script_{"ZEK_EVENT_SCRIPT", nullptr};
};

const char Hint[] = "Für weitere Einstellungen Button (s. Register 1) aktivieren";

// Which blocks, fields and hints the sections show by mode, connection,
// sides, bolt set and further settings, and the hidden values a build
// resets (the model's options and classes, the page's switches).
TEST_F(Bolt_Sections_Test, BlocksFieldsHintsAndResetsByModeConnectionSidesAndSettings) {
  struct Case {
    const char *name;
    const char *fixture;
    int mode;
    int side;
    int one_set; // one bolt set for all parts
    int further;
    std::vector<std::string> shown;
    std::vector<std::string> hidden;
    int hints;       // further-settings hints
    int bolt_inputs; // of the connection and of the angles' beam leg
  };
  const Case cases[] = {
      {"end plate 153",
       "endplate_153_01.INP",
       153,
       SIDE_RIGHT,
       0,
       0,
       {"Schrauben", "Schraubenreihen", "Gewinde ........", "Schaft liegt in der Scherfuge",
        "Futterblech (Flanschverstärkung)", "Anzahl der Schraubenreihen", "(maximal)",
        "zum seitl. Rand des Stirnblechs", "zum oberen Rand des Stirnblechs", "Abstand von oben",
        "Schraubenabstände überprüfen"},
       {"Gleitflächenklasse", "alle Schraubenreihen einzeln betrachten",
        "zum freien Rand der Stütze", "T-Stummel: seitl. Abstände kontrollieren",
        "Schraubentragfähigkeit beschränken", "Blockversagen NICHT untersuchen",
        "Berechnungsmethode für Gk 5", "Schrauben am Schenkel 2 (Stütze):"},
       2,
       1},
      {"end plate 153, further settings",
       "endplate_153_01.INP",
       153,
       SIDE_RIGHT,
       0,
       1,
       {"Gleitflächenklasse",
        "alle Schraubenreihen einzeln betrachten",
        "Zug-Schrauben aus elast. Spannungsverteilung",
        "nur bei der Komponentenmethode nach EC 3",
        "Schraubengruppen automatisch bilden",
        "der maßgeb.",
        "Gruppe(n)",
        "Schraubenreihen einer Gruppe oben",
        "Schraubenreihen einer Gruppe unten",
        "zum freien Rand der Stütze",
        "T-Stummel: seitl. Abstände kontrollieren",
        "Schraubentragfähigkeit beschränken",
        "nicht EC 3-konform !",
        "T-Stummel: Schweißnähte berücksichtigen",
        "T-Stummel: alternatives Verfahren",
        "T-Stummel: wenn Schraubenreihe im Überstand,",
        "auf korrespondierende Reihe prüfen",
        "!!",
        "Blockversagen NICHT untersuchen",
        "Schubnachweis des Stirnblechs/Trägerstegs"},
       {"Schraubenreihen f. Abscheren", "Schraubenreihen für Zug oben",
        "Biegung des Winkelschenkels berücksichtigen", "Schubnachweis des Stirnblechs",
        "gleitfest,"},
       0,
       1},
      {"end plate 153, one bolt set",
       "endplate_153_01.INP",
       153,
       SIDE_RIGHT,
       1,
       1,
       {"gleitfest,", "Gleitflächenklasse", "Gewinde ........", "Schraubenreihen"},
       {},
       0,
       0},
      {"two-sided 153, left page",
       "twosided_153_01.INP",
       153,
       SIDE_LEFT,
       0,
       1,
       {"Schrauben", "zum freien Rand der Stütze", "Schubnachweis des Stirnblechs/Trägerstegs"},
       {},
       0,
       1},
      {"thermal splice 161",
       "splice_layer_161_01.INP",
       161,
       SIDE_RIGHT,
       0,
       0,
       {"Gewinde liegt in der Scherfuge", "Schaft liegt in der Scherfuge",
        "Anzahl Schrauben je Reihe", "Schraubenabstände überprüfen"},
       {"Gewinde ........", "(maximal)", "Gleitflächenklasse", "Blockversagen NICHT untersuchen"},
       2,
       1},
      {"flange angles 153",
       "flangeangles_153_01.INP",
       153,
       SIDE_RIGHT,
       0,
       0,
       {"Flanschwinkel", "Länge der Flanschwinkel", "Spalt", "zw. Stützenflansch und Träger",
        "Schrauben am Schenkel 2 (Stütze):", "Schrauben am Schenkel 1 (Träger):",
        "zum seitl. Rand des Winkelprofils", "zum freien Rand des Winkelschenkels 2",
        "Winkelschenkel 1 am Trägerflansch", "zum freien Rand des Winkelschenkels 1",
        "Biegung des Winkelschenkels berücksichtigen"},
       {"Anzahl Schrauben je Reihe", "Futterblech (Flanschverstärkung)", "Abstand von oben",
        "alle Schraubenreihen einzeln betrachten", "zum freien Rand der Stütze",
        "L-Stummel: Abminderung der T-Stummel-Tragfähigkeit auf",
        "Schraubentragfähigkeit beschränken", "T-Stummel: seitl. Abstände kontrollieren"},
       3,
       2},
      {"flange angles 153, further settings",
       "flangeangles_153_01.INP",
       153,
       SIDE_RIGHT,
       0,
       1,
       {"L-Stummel: Abminderung der T-Stummel-Tragfähigkeit auf", "Blockversagen NICHT untersuchen",
        "T-Stummel: seitl. Abstände kontrollieren"},
       {"Schubnachweis des Stirnblechs/Trägerstegs", "T-Stummel: alternatives Verfahren",
        "Futterblech (Flanschverstärkung)"},
       0,
       2},
      {"flange angles 153, one bolt set",
       "flangeangles_153_01.INP",
       153,
       SIDE_RIGHT,
       1,
       0,
       {"Schrauben am Schenkel 2 (Stütze):", "Gewinde ........"},
       {"Schrauben am Schenkel 1 (Träger):"},
       3,
       0},
      {"welded 153", "welded_153_01.INP", 153, SIDE_RIGHT, 0, 1, {}, {"Schrauben"}, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Open(c.fixture, c.mode);
    model->Rule_Edition = RULE_EDITION_2005;
    model->Further_Settings = c.further;
    model->Uniform_Bolts = c.one_set;
    Derive_Joint_Model(model);
    Unpack();
    Connection_Side &side = Side(c.side);
    // Values that a build without further settings puts back.
    Page_State.Check_Bolt_Spacing = 1;
    Page_State.Check_TStub_Edge_Distances = 0;
    G().Rows_Individually = 1;
    G().Auto_Bolt_Groups = 1;
    G().Elastic_Bolt_Forces = 1;
    G().Group_Reference = GROUP_REFERENCE_GOVERNING;
    G().Limit_Bolt_Resistance = 1;
    G().T_Stub_Welds = 0;
    G().T_Stub_Alternative = 0;
    G().T_Stub_Overhang_Row = 0;
    side.Bolt.Friction_Grip = 1;
    side.Slip_Class = 2;
    Build(c.side);
    for (const std::string &text : c.shown) EXPECT_NE(Text(text), nullptr) << text;
    for (const std::string &text : c.hidden) EXPECT_EQ(Text(text), nullptr) << text;
    EXPECT_EQ(Count_Text(Hint), c.hints);
    EXPECT_EQ((Bound_Into(&side.Bolt, sizeof side.Bolt) > 0) +
                  (Bound_Into(&side.Flange_Bolt, sizeof side.Flange_Bolt) > 0),
              c.bolt_inputs);
    if (c.shown.empty()) {
      EXPECT_TRUE(Items().empty());
      continue;
    }
    if (c.further) {
      EXPECT_EQ(side.Slip_Class, 2);
      EXPECT_EQ(G().Limit_Bolt_Resistance, 1);
      EXPECT_EQ(Page_State.Check_TStub_Edge_Distances, 0);
      continue;
    }
    EXPECT_EQ(side.Slip_Class, 0);
    EXPECT_EQ(Page_State.Check_TStub_Edge_Distances, 1);
    const int end_plate = side.Connection_Kind == CONNECTION_END_PLATE;
    EXPECT_EQ(G().Rows_Individually, 1);
    EXPECT_EQ(G().Elastic_Bolt_Forces, end_plate ? 0 : 1);
    EXPECT_EQ(G().Group_Reference,
              end_plate && c.mode == 153 ? GROUP_REFERENCE_ALL : GROUP_REFERENCE_GOVERNING);
    EXPECT_EQ(G().Limit_Bolt_Resistance, end_plate ? 0 : 1);
    EXPECT_EQ(G().T_Stub_Welds, end_plate ? 1 : 0);
    EXPECT_EQ(G().T_Stub_Alternative, end_plate ? 1 : 0);
    // The overhang-row check keeps its value; the defaults of the mode set it.
    EXPECT_EQ(G().T_Stub_Overhang_Row, 0);
  }
}

// The spacing check carries the T-stub edge check: off clears it, and with
// further settings it is the user's.
TEST_F(Bolt_Sections_Test, TStubEdgeCheckFollowsTheSpacingCheck) {
  Open("endplate_153_01.INP", 153);
  Unpack();
  struct Case {
    int further, spacing, edges, shown, after;
  };
  const Case cases[] = {
      {0, 0, 1, 0, 0}, {0, 1, 0, 0, 1}, {1, 0, 1, 0, 0}, {1, 1, 0, 1, 0}, {1, 1, 1, 1, 1}};
  for (const Case &c : cases) {
    model->Further_Settings = c.further;
    Page_State.Check_Bolt_Spacing = c.spacing;
    Page_State.Check_TStub_Edge_Distances = c.edges;
    Build();
    const Scrollable_View_Item *edges =
        Bound(SVI_CHECK_BOX, &Page_State.Check_TStub_Edge_Distances);
    EXPECT_EQ(edges != nullptr, c.shown == 1) << c.further << c.spacing << c.edges;
    EXPECT_EQ(Page_State.Check_TStub_Edge_Distances, c.after) << c.further << c.spacing << c.edges;
    EXPECT_NE(Bound(SVI_CHECK_BOX, &Page_State.Check_Bolt_Spacing), nullptr);
  }
}

// Four bolts per row on the page and through the editing loop's cycle:
// the method of component 5 named by the sources the input protocol names,
// w_2 and, in modes 153 and 154, one arrangement picture per row, chosen in
// its popup and stored as the row's bolts; two bolts per row hide them and
// give every row two bolts, four again give every row four.
TEST_F(Bolt_Sections_Test, FourBoltsPerRowAndBackThroughTheCycle) {
  Open("pages_splice_four_bolts_153_01.INP", 153);
  model->Uniform_Bolts = 0;
  Derive_Joint_Model(model);
  Unpack();
  const int rows = Side().Row_Count;
  ASSERT_EQ(rows, 4);
  // The file's third row holds its two inner bolts only.
  ASSERT_EQ(Page_State.Four_Bolts_Per_Row[0], 1);
  const int *arrangement = Page_State.Row_Arrangement[0];
  EXPECT_EQ(std::vector<int>(arrangement, arrangement + rows), (std::vector<int>{0, 0, 2, 0}));

  Build();
  const Scrollable_View_Item *method = Bound(SVI_CHOICE_FIELD, &G().Four_Bolt_Method);
  ASSERT_NE(method, nullptr);
  ASSERT_EQ(method->extra, 3);
  const char *const names[] = {"Forschungsvorhaben", "Dissertation", "Bemessungshandbuch"};
  for (int i = 0; i < 3; i++) EXPECT_STREQ(method->entries[i].text, names[i]);
  EXPECT_NE(Text("Berechnungsmethode für Gk 5"), nullptr);
  EXPECT_NE(Field(&Side().Bolt_Spacing_W2), nullptr);
  EXPECT_NE(Text("zwischen Außen- und Innenschraube"), nullptr);
  EXPECT_NE(Text("Anordnung"), nullptr);
  std::vector<const Scrollable_View_Item *> pictures = Items(SVI_PICTURE_CHOICE);
  ASSERT_EQ(pictures.size(), size_t(rows));
  for (int i = 0; i < rows; i++) {
    EXPECT_EQ(pictures[i]->variable, &Page_State.Row_Arrangement[0][i]);
    EXPECT_STREQ(pictures[i]->text, "NSRI_list.bmp");
    EXPECT_EQ(pictures[i]->extra, 3);
    EXPECT_EQ(pictures[i]->x2, 35);
    EXPECT_EQ(pictures[i]->y2, 13);
  }
  // The pictures take the unit's place: "mm" stays beside w_2 and e_2
  // (without further settings there is no e'_1).
  EXPECT_EQ(Count_Text("mm"), 2);

  // The second row shows its two outer bolts.
  EXPECT_EQ(Edit(pictures[1], "key Down\nkey Enter\n"), 1);
  EXPECT_EQ(Page_State.Row_Arrangement[0][1], 1);
  Cycle();
  const Connection_Side &side = Side();
  EXPECT_EQ(side.Bolts_Per_Row, 4);
  EXPECT_EQ(std::vector<int>(side.Row_Bolts, side.Row_Bolts + rows),
            (std::vector<int>{4, 2, 2, 4}));
  EXPECT_EQ(side.Row_Kind[1], ROW_KIND_OUTER);
  EXPECT_EQ(side.Row_Kind[2], ROW_KIND_INNER);
  EXPECT_EQ(std::vector<int>(arrangement, arrangement + rows), (std::vector<int>{0, 1, 2, 0}));
  Build();
  ASSERT_EQ(Activate_Prop_Sheet(), 1);
  Temp_Dir out;
  ASSERT_EQ(Zek_Frame_Write_PNG(out.file("four.png").c_str()), 1);
  Expect_Png_Golden(out.file("four.png"), "shell/pages/bolt_rows_four_bolts.png");

  // Two bolts per row.
  EXPECT_EQ(Edit(Bound(SVI_CHOICE_FIELD, &Page_State.Four_Bolts_Per_Row[0]), "key Up\nkey Enter\n"),
            1);
  EXPECT_EQ(Page_State.Four_Bolts_Per_Row[0], 0);
  Cycle();
  EXPECT_EQ(side.Bolts_Per_Row, 2);
  EXPECT_EQ(std::vector<int>(side.Row_Bolts, side.Row_Bolts + rows),
            (std::vector<int>{2, 2, 2, 2}));
  Build();
  EXPECT_EQ(Bound(SVI_CHOICE_FIELD, &G().Four_Bolt_Method), nullptr);
  EXPECT_EQ(Field(&Side().Bolt_Spacing_W2), nullptr);
  EXPECT_TRUE(Items(SVI_PICTURE_CHOICE).empty());
  EXPECT_EQ(Text("Anordnung"), nullptr);
  EXPECT_EQ(Count_Text("mm"), 1 + 1 + rows - 1);

  // Four again: every row four bolts.
  EXPECT_EQ(
      Edit(Bound(SVI_CHOICE_FIELD, &Page_State.Four_Bolts_Per_Row[0]), "key Down\nkey Enter\n"), 1);
  Cycle();
  EXPECT_EQ(side.Bolts_Per_Row, 4);
  EXPECT_EQ(std::vector<int>(side.Row_Bolts, side.Row_Bolts + rows),
            (std::vector<int>{4, 4, 4, 4}));
  EXPECT_EQ(std::vector<int>(arrangement, arrangement + rows), (std::vector<int>{0, 0, 0, 0}));

  // Outside modes 153 and 154 four bolts per row have no pictures.
  mode = 161;
  Build();
  EXPECT_NE(Bound(SVI_CHOICE_FIELD, &G().Four_Bolt_Method), nullptr);
  EXPECT_TRUE(Items(SVI_PICTURE_CHOICE).empty());
  // Flange angles have no four-bolt rows: the switch is cleared.
  Side().Connection_Kind = CONNECTION_FLANGE_ANGLES;
  mode = 153;
  Build();
  EXPECT_EQ(Page_State.Four_Bolts_Per_Row[0], 0);
  EXPECT_EQ(Bound(SVI_CHOICE_FIELD, &G().Four_Bolt_Method), nullptr);
}

// A row count typed into its field is held within 1 and the 20 rows a side
// has room for, and one that is not whole (which the field would show
// rounded) is refused; through the cycle the side gets it, and the page
// shows one spacing per pair of rows.
TEST_F(Bolt_Sections_Test, RowCountTypedIsHeldWithinOneAndTwenty) {
  Open("endplate_153_01.INP", 153);
  Unpack();
  struct Case {
    const char *typed;
    double field;
    int rows;
    const char *refused; // the message of a count beyond 1 .. 20, which keeps the old one
  };
  const Case cases[] = {
      {"20", 20, 20, nullptr},
      {"25", 20, 20, "Anzahl der Schraubenreihen n = 25 > max 20\nDer bisherige Wert 20 bleibt."},
      {"7", 7, 7, nullptr},
      {"0", 7, 7, "Anzahl der Schraubenreihen n = 0 < min 1\nDer bisherige Wert 7 bleibt."},
      {"1.5", 7, 7,
       "Anzahl der Schraubenreihen n: \"1.5\" ist keine ganze Zahl.\nDer bisherige Wert 7 bleibt."},
      {"3", 3, 3, nullptr},
      {"-3", 3, 3, "Anzahl der Schraubenreihen n = -3 < min 1\nDer bisherige Wert 3 bleibt."},
      {"2.95", 3, 3,
       "Anzahl der Schraubenreihen n: \"2.95\" ist keine ganze Zahl.\n"
       "Der bisherige Wert 3 bleibt."},
      {"2", 2, 2, nullptr},
      {"2.85", 2, 2,
       "Anzahl der Schraubenreihen n: \"2.85\" ist keine ganze Zahl.\n"
       "Der bisherige Wert 2 bleibt."},
      {"1e10", 2, 2,
       "Anzahl der Schraubenreihen n = 1e+10 > max 20\nDer bisherige Wert 2 bleibt."}};
  for (const Case &c : cases) {
    Build();
    ZekClearMessageLog();
    EXPECT_EQ(
        Edit(Field(&Page_State.Bolt_Rows[0]), std::string("text \"") + c.typed + "\"\nkey Enter\n"),
        1)
        << c.typed;
    EXPECT_STREQ(ZekGetMessageLog(), c.refused ? c.refused : "") << c.typed;
    EXPECT_DOUBLE_EQ(Page_State.Bolt_Rows[0], c.field) << c.typed;
    Cycle();
    EXPECT_EQ(Side().Row_Count, c.rows) << c.typed;
    EXPECT_DOUBLE_EQ(Page_State.Bolt_Rows[0], c.rows) << c.typed;
    Build();
    int spacings = 0;
    for (int i = 0; i < JOINT_MAX_ROWS; i++) spacings += Field(&Side().Row_Spacing[i]) != nullptr;
    EXPECT_EQ(spacings, c.rows - 1) << c.typed;
    EXPECT_EQ(Text("Abstand von oben") != nullptr, c.rows >= 2) << c.typed;
  }
  // A count that reached the page otherwise is held by the page itself;
  // with four bolts per row no arrangement past the twentieth row is shown.
  Page_State.Bolt_Rows[0] = 25;
  Page_State.Four_Bolts_Per_Row[0] = 1;
  Build();
  EXPECT_EQ(Items(SVI_PICTURE_CHOICE).size(), size_t(JOINT_MAX_ROWS));
  EXPECT_EQ(Field(&Side().Row_Spacing[JOINT_MAX_ROWS - 1]), nullptr);
}

// The friction coefficient beside the class of the faying surfaces: the
// five classes' values under the newer rules; none for a missing class
// (-1) or a file's unknown one (7), which the choice then shows as "A";
// under the 2005 rules four classes and no coefficient.
TEST_F(Bolt_Sections_Test, FrictionCoefficientOfTheClassAndNoneOutsideTheFive) {
  Open("endplate_153_01.INP", 153);
  model->Further_Settings = 1;
  model->Uniform_Bolts = 0;
  Side().Bolt.Friction_Grip = 1;
  Derive_Joint_Model(model);
  Unpack();
  const double *mu = &Page_State.Friction_Coefficient[0];
  struct Case {
    int version, index;
    double shown; // -1: no value
    int choices, after;
  };
  const Case cases[] = {{1, 0, 0.5, 5, 0},  {1, 1, 0.4, 5, 1}, {1, 2, 0.3, 5, 2}, {1, 3, 0.2, 5, 3},
                        {1, 4, 0.35, 5, 4}, {1, -1, -1, 5, 0}, {1, 7, -1, 5, 0},  {1, 5, -1, 5, 0},
                        {0, 2, -1, 4, 2},   {0, 4, -1, 4, 0}};
  for (const Case &c : cases) {
    // The class as a file or the model holds it, unpacked for the page.
    Pages_To_Joint_Model(model);
    Side().Slip_Class = c.index;
    Joint_Model_To_Pages(model);
    Set_EC3_NAD_Version(c.version);
    Build();
    const std::string what = std::to_string(c.version) + "/" + std::to_string(c.index);
    const Scrollable_View_Item *choice = Bound(SVI_CHOICE_FIELD, &Side().Slip_Class);
    ASSERT_NE(choice, nullptr) << what;
    EXPECT_EQ(choice->extra, c.choices) << what;
    EXPECT_EQ(Side().Slip_Class, c.after) << what;
    EXPECT_EQ(Text("\xC6") != nullptr, c.version == 1) << what;
    const Scrollable_View_Item *field = Field(mu);
    if (c.shown < 0) {
      EXPECT_EQ(field, nullptr) << what;
      continue;
    }
    ASSERT_NE(field, nullptr) << what;
    EXPECT_FALSE(Enabled(field)) << what;
    EXPECT_STREQ(field->text, "%4.2f");
    EXPECT_DOUBLE_EQ(*mu, c.shown) << what;
  }
  // A file's unknown class: the choice shows "A", the cycle stores it, and
  // the next page shows its 0.50.
  model->Rule_Edition = RULE_EDITION_NEWER;
  for (int index : {7, -1}) {
    Pages_To_Joint_Model(model);
    Side().Slip_Class = index;
    Derive_Joint_Model(model);
    Joint_Model_To_Pages(model);
    ASSERT_EQ(Side().Bolt.Friction_Grip, 1);
    EXPECT_DOUBLE_EQ(*mu, 0.0) << index;
    Build();
    EXPECT_EQ(Field(mu), nullptr) << index;
    Cycle();
    EXPECT_EQ(Side().Slip_Class, 0) << index;
    Build();
    ASSERT_NE(Field(mu), nullptr) << index;
    EXPECT_DOUBLE_EQ(*mu, 0.5) << index;
  }
  // Bolts that are not friction-grip have no class.
  Side().Bolt.Friction_Grip = 0;
  Build();
  EXPECT_EQ(Bound(SVI_CHOICE_FIELD, &Side().Slip_Class), nullptr);
  EXPECT_EQ(Text("Gleitflächenklasse"), nullptr);
}

// The rows of the angles' beam leg: e_t from one row on, p_t from two.
TEST_F(Bolt_Sections_Test, AngleLegRowsShowEdgeFromOneAndSpacingFromTwo) {
  Open("flangeangles_153_01.INP", 153);
  Unpack();
  struct Case {
    double rows;
    int edge, spacing;
  };
  const Case cases[] = {{0, 0, 0}, {1, 1, 0}, {2, 1, 1}, {5, 1, 1}};
  for (const Case &c : cases) {
    Page_State.Angle_Leg_Rows[0] = c.rows;
    Build();
    EXPECT_NE(Field(&Page_State.Angle_Leg_Rows[0]), nullptr);
    EXPECT_EQ(Field(&Side().Flange_Row_Edge) != nullptr, c.edge == 1) << c.rows;
    EXPECT_EQ(Field(&Side().Flange_Row_Spacing) != nullptr, c.spacing == 1) << c.rows;
  }
  // The leg's rows stay a count an int holds: a larger one is refused.
  Build();
  ZekClearMessageLog();
  EXPECT_EQ(Edit(Field(&Page_State.Angle_Leg_Rows[0]), "text \"1e10\"\nkey Enter\n"), 1);
  EXPECT_DOUBLE_EQ(Page_State.Angle_Leg_Rows[0], 5);
  EXPECT_STREQ(ZekGetMessageLog(),
               "Anzahl der Schraubenreihen nt = 1e+10 > max 20\nDer bisherige Wert 5 bleibt.");

  // The sections of the flange-angle joint with a bolt set of each leg.
  model->Uniform_Bolts = 0;
  Derive_Joint_Model(model);
  Unpack();
  EXPECT_LT(Build(), 740);
  ASSERT_EQ(Activate_Prop_Sheet(), 1);
  Temp_Dir out;
  ASSERT_EQ(Zek_Frame_Write_PNG(out.file("angles.png").c_str()), 1);
  Expect_Png_Golden(out.file("angles.png"), "shell/pages/bolt_rows_flange_angles.png");
}

// e'_1 of an end plate is the right side's on the left page of a two-sided
// joint; a welded side shows bolts only for the end-plate splice of a
// welded vertical frame corner, and not with one bolt set.
TEST_F(Bolt_Sections_Test, FreeColumnEdgeOnTheLeftPageAndTheBoltsOfAWeldedSplice) {
  Open("twosided_153_01.INP", 153);
  model->Further_Settings = 1;
  Unpack();
  for (int s : {SIDE_RIGHT, SIDE_LEFT}) {
    Build(s);
    const Scrollable_View_Item *edge = Field(&Side(s).Edge_E1_Column);
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(Enabled(edge), s == SIDE_RIGHT);
  }

  Open("sketch_corner_splice_154_01.INP", 154);
  ASSERT_EQ(Side().Connection_Kind, CONNECTION_WELDED);
  ASSERT_EQ(G().Variant, VARIANT_VERTICAL);
  struct Case {
    int splice, one_set, variant, bolts;
  };
  const Case cases[] = {{1, 0, VARIANT_VERTICAL, 1},
                        {0, 0, VARIANT_VERTICAL, 0},
                        {1, 1, VARIANT_VERTICAL, 0},
                        {1, 0, VARIANT_HORIZONTAL, 0}};
  for (const Case &c : cases) {
    model->Uniform_Bolts = c.one_set;
    Derive_Joint_Model(model);
    G().Variant = c.variant;
    Page_State.End_Plate_Splice_On[0] = c.splice;
    Page_State.Four_Bolts_Per_Row[0] = 1;
    Build();
    const std::string what = std::to_string(c.splice) + std::to_string(c.one_set);
    EXPECT_EQ(Text("Schrauben") != nullptr, c.bolts == 1) << what;
    EXPECT_EQ(Bound_Into(&Side().Bolt, sizeof(Bolt_Record)) > 0, c.bolts == 1) << what;
    EXPECT_EQ(Bound(SVI_RADIO_BUTTON, &Page_State.Bolt_Shear_Plane[0]) != nullptr, c.bolts == 1)
        << what;
    // Its rows and checks are the splice block's.
    EXPECT_EQ(Text("Schraubenreihen"), nullptr) << what;
    EXPECT_EQ(Text("Schraubenabstände überprüfen"), nullptr) << what;
    EXPECT_EQ(Page_State.Four_Bolts_Per_Row[0], 0) << what;
  }
}

// The filler plate of an end plate: its thickness alone without further
// settings, all three dimensions with them, its grade unless the steel is
// uniform; the variant note of frame corners in place of the hint.
TEST_F(Bolt_Sections_Test, FillerPlateDimensionsGradeAndNote) {
  struct Case {
    const char *fixture;
    int mode, further, uniform_steel, variant_hints;
    int fields, grade;
    const char *note;
  };
  const char *variants = "nur bei Variante 1  /  Variante 2, nicht bei Zuglaschen";
  const Case cases[] = {{"endplate_153_01.INP", 153, 0, 1, 0, 1, 0, Hint},
                        {"endplate_153_01.INP", 153, 1, 1, 0, 3, 0, nullptr},
                        {"endplate_153_01.INP", 153, 1, 0, 0, 3, 1, nullptr},
                        {"framecorner_154_01.INP", 154, 0, 1, 1, 1, 0, variants},
                        {"framecorner_154_01.INP", 154, 1, 1, 1, 3, 0, variants}};
  for (const Case &c : cases) {
    Open(c.fixture, c.mode);
    model->Further_Settings = c.further;
    model->Uniform_Steel_Grade = c.uniform_steel;
    Derive_Joint_Model(model);
    Unpack();
    Plate_Record &filler = Side().Filler_Plate;
    Side().Filler_Plate_Present = 0;
    Build(SIDE_RIGHT, CONNECTION_PAGE_ORDINARY, c.variant_hints);
    const int hints = Count_Text(Hint);
    EXPECT_EQ(Bound_Into(&filler, sizeof filler), 0);
    Side().Filler_Plate_Present = 1;
    Build(SIDE_RIGHT, CONNECTION_PAGE_ORDINARY, c.variant_hints);
    const std::string what =
        std::string(c.fixture) + " " + std::to_string(c.further) + std::to_string(c.uniform_steel);
    EXPECT_NE(Field(&filler.t), nullptr) << what;
    EXPECT_EQ((Field(&filler.t) != nullptr) + (Field(&filler.b) != nullptr) +
                  (Field(&filler.l) != nullptr),
              c.fields)
        << what;
    EXPECT_EQ(Bound_Into(&filler.material, sizeof filler.material) > 0, c.grade == 1) << what;
    if (c.note == variants) {
      EXPECT_NE(Text(variants), nullptr) << what;
      EXPECT_EQ(Count_Text(Hint), hints) << what;
    } else {
      EXPECT_EQ(Text(variants), nullptr) << what;
      EXPECT_EQ(Count_Text(Hint), hints + (c.note ? 1 : 0)) << what;
    }
  }
}

// The elastic bolt forces go with rows taken singly, never on the page of
// the thermal splice; the shear rows come when rows are not taken singly;
// the reference of the groups is offered in modes 153 and 154 only.
TEST_F(Bolt_Sections_Test, RowOptionsByTheirSwitchesAndThePageType) {
  Open("endplate_153_01.INP", 153);
  model->Further_Settings = 1;
  Unpack();
  struct Case {
    int mode, page_type, singly, groups;
    int elastic_shown, elastic_after, shear, reference;
    const char *top_label;
  };
  const Case cases[] = {
      {153, CONNECTION_PAGE_ORDINARY, 1, 1, 1, 1, 0, 1, "Schraubenreihen einer Gruppe oben"},
      {153, CONNECTION_PAGE_ORDINARY, 0, 0, 0, 0, 1, 0, "Schraubenreihen für Zug oben"},
      {161, CONNECTION_PAGE_THERMAL_SPLICE, 1, 1, 0, 0, 0, 0, "Schraubenreihen einer Gruppe oben"},
      {161, CONNECTION_PAGE_ORDINARY, 1, 0, 1, 1, 0, 0, "Schraubenreihen für Zug oben"},
  };
  for (const Case &c : cases) {
    mode = c.mode;
    G().Rows_Individually = c.singly;
    G().Auto_Bolt_Groups = c.groups;
    G().Elastic_Bolt_Forces = 1;
    Build(SIDE_RIGHT, c.page_type);
    const std::string what = std::to_string(c.mode) + "/" + std::to_string(c.page_type) + "/" +
                             std::to_string(c.singly) + std::to_string(c.groups);
    EXPECT_EQ(Bound(SVI_CHECK_BOX, &G().Elastic_Bolt_Forces) != nullptr, c.elastic_shown == 1)
        << what;
    EXPECT_EQ(G().Elastic_Bolt_Forces, c.elastic_after) << what;
    EXPECT_EQ(Field(&Page_State.Rows_Shear_Top[0]) != nullptr, c.shear == 1) << what;
    EXPECT_EQ(Field(&Page_State.Rows_Shear_Bottom[0]) != nullptr, c.shear == 1) << what;
    EXPECT_EQ(Bound(SVI_RADIO_BUTTON, &G().Group_Reference) != nullptr, c.reference == 1) << what;
    EXPECT_NE(Text(c.top_label), nullptr) << what;
    EXPECT_NE(Field(&Page_State.Rows_Tension_Top[0]), nullptr) << what;
    EXPECT_NE(Field(&Page_State.Rows_Tension_Bottom[0]), nullptr) << what;
  }
}

} // namespace
