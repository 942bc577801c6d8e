// The EN 1990 load factors: copy and comparison of the record, the editor
// page on a headless view area driven by event scripts, and the tables of
// the output list.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

#include <sys/stat.h>

#include "common/test_util.h"
#include "nad/nad_app.h"
#include "nad/nad_catalogue.h"
#include "nad/nad_ec0.h"
#include "nad/nad_ec0_page.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/modal_test_util.h"
#include "tests/nad/nad_annex_page_fixture.h"
#include "tests/nad/nad_page_layout_check.h"
#include "tests/widgets/view_area_items.h"
#include "widgets/viewarea.h"
#include "widgets/viewarea_event.h"

namespace {

// Indices of the record's reals.
enum { PSI_A = NAD_EC0_BUILDING_PSI, PSI_WIND = NAD_EC0_BUILDING_PSI + 4 * 8 };

// A definition of the current program with the rule word of EN 1990,
// scanned before the next page or table; an empty word removes it.
class Ec0_Definition {
public:
  void Install(const std::string &ec0_rules) {
    Reset_Application_Definitions();
    if (ec0_rules.empty()) return;
    const std::string folder = exec_.file("prog");
    mkdir(folder.c_str(), 0755);
    ASSERT_TRUE(Write_File_Bytes(folder + "/APP0200.DEF",
                                 "#NADS -1\n" + ec0_rules + " 0 0 0 0 0 0 0 0 0\n"));
    Scan_Application_Definitions();
  }

private:
  Temp_Dir exec_;
  Scoped_Env exec_env_{"EXEC", exec_.path().c_str()};
  Scoped_Env number_{"ZEK_APPLICATION_NUMBER", "200"};
};

TEST(NadEc0Record, CopyKeepsTheVersionAndCompareUsesTheTolerance) {
  NAD_EC0_Record a, b;
  Init_NAD_EC0_Standard(&a);
  a.version = 5;
  for (int i = 0; i < NAD_EC0_REALS; i++) b.value[i] = -7;
  b.version = 3;
  Copy_EC0_NAD_Record(&b, &a);
  EXPECT_EQ(b.version, 3);
  EXPECT_DOUBLE_EQ(b.value[PSI_A], 0.7);
  EXPECT_DOUBLE_EQ(b.value[NAD_EC0_REALS - 1], 0.6); // the last track factor
  EXPECT_EQ(Compare_NAD_EC0_Record(&a, &b), 0);      // the versions differ, the reals not

  // A difference of 0.0001 counts as equal, also where binary rounding
  // makes 2.0001 - 2.0 a little more than 0.0001.
  static const struct {
    double left, right;
    int differ;
  } cases[] = {{2.0, 2.0001, 0}, {1.35, 1.3501, 0}, {0.3, 0.30011, 1}, {1.5, -1.5, 1}};
  for (const auto &c : cases) {
    NAD_EC0_Record x = a, y = a;
    x.value[200] = c.left;
    y.value[200] = c.right;
    EXPECT_EQ(Compare_NAD_EC0_Record(&x, &y), c.differ) << c.left << " " << c.right;
  }
  // The unprinted cells are copied and compared too: the pair of
  // "Bauausführung" of the persistent bridge situation.
  b.value[NAD_EC0_BRIDGE_GAMMA + 2 * 11] += 0.5;
  EXPECT_EQ(Compare_NAD_EC0_Record(&a, &b), 1);
  Copy_EC0_NAD_Record(&b, &a);
  EXPECT_EQ(Compare_NAD_EC0_Record(&a, &b), 0);

  Copy_EC0_NAD_Record(nullptr, &a);
  Copy_EC0_NAD_Record(&b, nullptr);
  EXPECT_EQ(b.version, 3);
}

// The page in the page area of a headless 1024 x 768 sheet, drawn again
// after each handled event.
class NadEc0PageTest : public NadAnnexPageTest {
protected:
  NadEc0PageTest() { area_x2 = 700; }
  void SetUp() override {
    NadAnnexPageTest::SetUp();
    definition.Install("");
    Init_NAD_EC0_Standard(&record);
    EC0_Building_Expanded = 1;
    EC0_Bridge_Expanded = 1;
    draw = [this] { Draw(); };
  }
  void TearDown() override {
    NadAnnexPageTest::TearDown();
    EC0_Building_Expanded = 1;
    EC0_Bridge_Expanded = 1;
  }

  void Draw() { EXPECT_EQ(Draw_EC0_NAD_Sheet(area, &record, editable), 0); }
  int Click(int x, int y) {
    const std::string at = Screen_Point(x, y);
    return Edit("press " + at + "\nrelease " + at + "\nwait 20\n");
  }
  const Scrollable_View_Item *Field(int index) {
    return View_Area_Bound(area, SVI_FLOAT_FIELD, &record.value[index]);
  }
  // The y of the heading box of the bridge section (the last heading box).
  int Bridge_Heading_Y() {
    int y = -1;
    for (const Scrollable_View_Item *it : View_Area_Items(area, SVI_BOX))
      if (it->x1 == 10 && it->x2 == 350) y = it->y1;
    return y;
  }

  Ec0_Definition definition;
  // The page's pictures come from the generated environment.
  Scoped_Env data_{"DATA", (std::string(TRELIX_ENV_DIR) + "/DATA").c_str()};
  NAD_EC0_Record record;
  int editable = 1;
};

TEST_F(NadEc0PageTest, FieldsStandOverTheirPictureRows) {
  Draw();
  ASSERT_NE(Text("Faktoren für den Hochbau"), nullptr);
  EXPECT_EQ(Text("Faktoren für den Hochbau")->y1, 29);
  EXPECT_EQ(Text("Faktoren für den Brückenbau")->y1, 29 + 1541);
  EXPECT_EQ(Bridge_Heading_Y(), 14 + 1541);
  const Scrollable_View_Item *box = View_Area_Bound(area, SVI_CHECK_BOX, &EC0_Building_Expanded);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->x1, 35);
  EXPECT_EQ(box->y1, 28);

  // Pictures: the building table, then the seven bridge tables.
  const auto pictures = View_Area_Items(area, SVI_PICTURE);
  ASSERT_EQ(pictures.size(), 8u);
  EXPECT_STREQ(pictures[0]->text, "NAD\\NAD-Kbws.bmp");
  EXPECT_EQ(pictures[0]->x2, 519);
  EXPECT_EQ(pictures[0]->y2, 1530);
  EXPECT_STREQ(pictures[7]->text, "NAD\\NAD_bridge_bahn_psi.bmp");
  EXPECT_EQ(pictures[7]->y1, 2239 + 1541);
  EXPECT_EQ(pictures[7]->x2, 381);

  // (index, x, y) of fields at the corners of the tables.
  static const struct {
    int index, x, y;
  } fields[] = {{NAD_EC0_BUILDING_GAMMA + 0, 262, 124},            // gamma_G,sup persistent
                {NAD_EC0_BUILDING_GAMMA + 3, 321, 146},            // gamma_Q,inf persistent
                {NAD_EC0_BUILDING_GAMMA + 2 * (14 + 6), 262, 745}, // "Erdbeben" seismic
                {NAD_EC0_BUILDING_GAMMA + 2 * (21 + 4), 262, 949}, // prestress serviceability
                {PSI_A + 0, 231, 1113},
                {PSI_A + 3, 381, 1113},
                {NAD_EC0_BUILDING_PSI + 4 * 3, 231, 1201}, // the row after the empty one
                {NAD_EC0_BUILDING_PSI + 4 * 11 + 2, 331, 1399},
                {NAD_EC0_BRIDGE_GAMMA + 2 * 12, 262, 387 + 1541},        // "Temperatur" persistent
                {NAD_EC0_BRIDGE_GAMMA + 2 * (15 + 13), 262, 795 + 1541}, // accidental action
                {NAD_EC0_BRIDGE_GAMMA + 2 * (30 + 14) + 1, 321, 1203 + 1541}, // "Erdbeben"
                {NAD_EC0_ROAD_PSI + 3 * 13 + 2, 331, 1978 + 1541},
                {NAD_EC0_FOOT_PSI, 231, 2080 + 1541},
                {NAD_EC0_RAIL_PSI + 3 * 1 + 2, 331, 2336 + 1541},  // "SW/0" psi2
                {NAD_EC0_RAIL_PSI + 3 * 8, 231, 2490 + 1541},      // "Horizontaler Erddruck"
                {NAD_EC0_RAIL_PSI + 3 * 30 + 1, 281, 2992 + 1541}, // "Q c" psi1
                {NAD_EC0_RAIL_ALPHA + 2, 281, 3088 + 1541}};
  for (const auto &f : fields) {
    const Scrollable_View_Item *field = Field(f.index);
    ASSERT_NE(field, nullptr) << f.index;
    EXPECT_EQ(field->x1, f.x) << f.index;
    EXPECT_EQ(field->y1, f.y) << f.index;
    EXPECT_EQ(field->enabled, View_Area_Items(area, SVI_FLOAT_FIELD)[0]->enabled);
  }
  // Without fields: "Bauausführung" of every bridge situation, the
  // accidental actions of the persistent situations, psi1 of "LM 71",
  // "SW/0" and "Horizontaler Erddruck infolge".
  static const int hidden[] = {NAD_EC0_BRIDGE_GAMMA + 2 * 11,  NAD_EC0_BRIDGE_GAMMA + 2 * 56,
                               NAD_EC0_BUILDING_GAMMA + 2 * 5, NAD_EC0_BRIDGE_GAMMA + 2 * 13,
                               NAD_EC0_RAIL_PSI + 1,           NAD_EC0_RAIL_PSI + 4,
                               NAD_EC0_RAIL_PSI + 3 * 8 + 1,   NAD_EC0_BUILDING_GAMMA + 2 * 6};
  for (int index : hidden) EXPECT_EQ(Field(index), nullptr) << index;
  // 92 fields of buildings; 100 bridge factors, 42 + 21 road and
  // footbridge factors, 93 railway factors less the three psi1 of the
  // factor a, and the 3 track factors.
  EXPECT_EQ(View_Area_Items(area, SVI_FLOAT_FIELD).size(), 92u + 100u + 42u + 21u + 90u + 3u);
}

TEST_F(NadEc0PageTest, RulesAndClosedSectionsMoveTheBridgeHeading) {
  // EN 1990 rule word of the program's definition ("" none), building
  // section open, y of the bridge heading box (-1 none), building shown.
  static const struct {
    const char *rules;
    int building_open;
    int bridge_y;
    bool building;
  } cases[] = {{"", 0, 14 + 30, true},
               {"11", 1, 14 + 1541, true},
               {"01", 1, 14, false},
               {"10", 1, -1, true},
               {"00", 1, -1, false}};
  for (const auto &c : cases) {
    definition.Install(c.rules);
    EC0_Building_Expanded = c.building_open;
    Draw();
    EXPECT_EQ(Text("Faktoren für den Hochbau") != nullptr, c.building) << c.rules;
    const Scrollable_View_Item *bridge = Text("Faktoren für den Brückenbau");
    EXPECT_EQ(bridge ? bridge->y1 - 15 : -1, c.bridge_y) << c.rules;
    if (bridge) {
      EXPECT_EQ(Bridge_Heading_Y(), c.bridge_y) << c.rules;
    }
    EXPECT_EQ(Field(PSI_A) != nullptr, c.building && c.building_open) << c.rules;
    if (!c.building && !bridge) {
      EXPECT_TRUE(View_Area_Items(area).empty()) << c.rules;
    }
  }
}

TEST_F(NadEc0PageTest, TypedPsiLandsInTheRecordOnlyWhenEditable) {
  Draw();
  // psi0 of "Wohn-, Büroräume".
  EXPECT_EQ(Type_Into(&record.value[PSI_A], "0.65"), 1);
  EXPECT_DOUBLE_EQ(record.value[PSI_A], 0.65);
  EXPECT_DOUBLE_EQ(record.value[PSI_A + 1], 0.5);
  EXPECT_DOUBLE_EQ(record.value[PSI_WIND], 0.6);
  // A railway factor far down the bridge section.
  EXPECT_EQ(Type_Into(&record.value[NAD_EC0_RAIL_ALPHA], "0.75"), 1);
  EXPECT_DOUBLE_EQ(record.value[NAD_EC0_RAIL_ALPHA], 0.75);

  Temp_Dir out;
  const std::string png = out.file("ec0_page.png");
  // The combination factors with the typed value.
  Scroll_Scrollable_View_Area_to_Rect(area, 0, 1080, 10, 1420);
  ASSERT_EQ(Activate_Prop_Sheet(), 1);
  ASSERT_EQ(Zek_Frame_Write_PNG(png.c_str()), 1);
  if (const char *keep = getenv("TRELIX_KEEP_PNG")) {
    ASSERT_TRUE(Write_File_Bytes(std::string(keep) + "/ec0_page.png", Read_File_Bytes(png)));
  }

  // Drawn with editable 0 the fields take no input.
  editable = 0;
  Draw();
  EXPECT_EQ(Type_Into(&record.value[PSI_A], "0.9"), 0);
  EXPECT_DOUBLE_EQ(record.value[PSI_A], 0.65);

  // A click on the heading closes the building section; the bridge
  // heading follows directly.
  EXPECT_EQ(Click(40, 24), 1);
  EXPECT_EQ(EC0_Building_Expanded, 0);
  EXPECT_EQ(Bridge_Heading_Y(), 14 + 30);
  EXPECT_EQ(Field(PSI_A), nullptr);
}

// The tables of the active set ("Deutschland" read from no files: the
// recommended values).
class NadEc0TablesTest : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_NAD_Module();
    definition.Install("");
  }
  void TearDown() override {
    Reset_NAD_Module();
    Reset_Application_Definitions();
  }
  std::string Tables(int expected_result = 1) {
    FILE *document = tmpfile();
    EXPECT_EQ(Write_EC0_NAD_Tables(document), expected_result);
    std::string bytes = Stream_Bytes(document);
    fclose(document);
    return bytes;
  }
  Ec0_Definition definition;
  Scoped_Env data_{"DATA", nullptr};
  Scoped_Env dram_{"DRAM", nullptr};
};

TEST_F(NadEc0TablesTest, RecommendedValuesInTheGoldenTables) {
  const std::string text = Tables();
  Expect_Golden(text, "nad/nad_ec0_tables_standard.oli");
  // gamma_G 1.35 / 1.0, gamma_Q 1.5 of the persistent situation.
  EXPECT_TRUE(Contains(text, " ständige Lasten                    1.35  1.00\n"
                             " veränderliche Lasten               1.50  0.00\n"))
      << Show_Bytes(text);
  // psi0, psi1, psi2 (psi2E) of category A and of wind.
  EXPECT_TRUE(
      Contains(text, " Wohn-, Büroräume                 A, B     0.70  0.50  0.30  0.30\n"));
  EXPECT_TRUE(
      Contains(text, " Wind                                      0.60  0.20  0.00  0.00\n"));
  // Railway rows with the factor a, the wide markup labels, the track
  // factors; "Bauausführung" and the accidental bridge kinds not printed.
  EXPECT_TRUE(Contains(text, " LM 71                               0.80   a    0.00\n"));
  EXPECT_TRUE(Contains(text, " Horizontaler Erddruck infolge       0.80   a    0.00\n"
                             " Überschreitung der Verkehrslasten \n"));
  EXPECT_TRUE(Contains(text, " F╬\\W╬/**   ╬r                             1.00  0.00  0.00\n"));
  EXPECT_TRUE(Contains(text, " ╬Ha ╬r 0.80 wenn nur 1 Gleis belastet wird\n"
                             "    0.70 wenn 2 Gleise gleichzeitg belastet werden\n"
                             "    0.60 wenn 3 oder mehrere Gleise gleichzeitig\n"));
  EXPECT_FALSE(Contains(text, "\n Bauausführung "));
  EXPECT_FALSE(Contains(text, "außergwöhnliche"));
  // No definition: no "Nationale Anhänge" block; both parts end by
  // resetting the widest content.
  EXPECT_FALSE(Contains(text, "Nationale Anhänge"));
  EXPECT_EQ(text.substr(text.size() - 16), "#RESETMAXMARGIN\n");
}

TEST_F(NadEc0TablesTest, PartsFollowTheRulesAndValuesKeepTheirSign) {
  definition.Install("01");
  std::string text = Tables();
  EXPECT_EQ(text.find("Hochbau"), std::string::npos);
  EXPECT_EQ(text.find("#SHOWTABLE\n1 0 0\n Nationale Anhänge zu den Eurocodes\n0 0 -1 -1\n"
                      "#END_OF_TEXT\n#SHOWTABLE\n1 1 0\n Lastfaktoren (Brückenbau)"),
            text.find("#SHOWTABLE"));

  definition.Install("10");
  Get_NAD_EC0_Record()->value[PSI_WIND + 1] = -0.25;
  text = Tables();
  EXPECT_EQ(text.find("Brückenbau"), std::string::npos);
  EXPECT_TRUE(
      Contains(text, " Wind                                      0.60 -0.25  0.00  0.00\n"));

  definition.Install("00");
  EXPECT_EQ(Tables(0), "");
  EXPECT_EQ(Write_EC0_NAD_Tables(nullptr), 0);
}

// Both parts open, editable or not: only the listed collisions, no text on a picture,
// none runs past the explanation box. The headings' titles stand on the top
// rows of the pictures below them, which are blank and keyed transparent.
TEST_F(NadEc0PageTest, NoTextOverlapsOrRunsPastTheBox) {
  std::vector<screen_layout::Found> found;
  for (int on : {1, 0}) {
    editable = on;
    Draw();
    for (const std::string &problem :
         NAD_Page_Layout_Problems(area, "ec0 editable " + std::to_string(on), &found)) {
      const bool title_on_picture = problem.find("\"Faktoren f") == 0 &&
                                    problem.find("lies on the picture") != std::string::npos;
      if (!title_on_picture) ADD_FAILURE() << "editable " << on << ": " << problem;
    }
  }
  screen_layout::Expect_As_Listed("nad", "ec0 ", found, screen_layout::Allowed_More_File);
}

} // namespace
