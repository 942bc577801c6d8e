// The page of the stand-alone T-stub in compression, built headless from the
// element-check preset (a 400 × 250 × 20 base plate under a 10 mm column
// plate, c1 40): its items, the plate kind by c2, the loads and verdict
// rows, the sketch by its px calls, and the record kept through redraws.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "material/input_page_fixture.h"
#include "platform/orvantwin/zekframe.h"
#include "shell/buttons/clamps.h"
#include "stahl_ec3/anschluss/element_checks/element_check_model.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_compression_page.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "tests/stahl_ec3/sketch/px_record_test_util.h"
#include "widgets/uipalette.h"

namespace {

const int X = 10, Y0 = 30, LINE = 22, ITEM = 16, RIGHT = 1000;
const int R = X + 492; // the right block

class TStubCompressionPageTest : public InputPageTest {
protected:
  void SetUp() override {
    InputPageTest::SetUp();
    if (HasFatalFailure()) return;
    Set_Element_Check_Model_Defaults(&model);
    Link_T_Stub_Compression(&model);
    Prepare_T_Stub_Compression_For_Input(&stub());
    Element_Sketch_Height = 0;
  }
  void TearDown() override {
    Free_Element_Check_Model(&model);
    InputPageTest::TearDown();
  }
  T_Stub_Compression_Record &stub() { return model.t_stub_compression; }

  // Builds the page at (X, Y0); returns the final y.
  int Build(int editable = 1, int right = RIGHT) {
    Begin_Page();
    int y = Y0;
    const int result =
        Add_T_Stub_Compression_Input_to_PS(&stub(), area, X, &y, LINE, ITEM, right, editable);
    EXPECT_EQ(result, y);
    return result;
  }
  int Count_Text(const std::string &text) const {
    int n = 0;
    while (Text(text, n)) n++;
    return n;
  }
  const Scrollable_View_Item *Line_At(int x1, int y1, int x2, int y2) const {
    for (const Scrollable_View_Item *it : Items(SVI_LINE))
      if (it->x1 == x1 && it->y1 == y1 && it->x2 == x2 && it->y2 == y2) return it;
    return nullptr;
  }

  Element_Check_Model model;
};

TEST_F(TStubCompressionPageTest, SmallBetaJBecomesTwoThirds) {
  struct Case {
    double typed, kept;
  };
  const Case cases[] = {
      {0.005, 2.0 / 3.0}, {0.0, 2.0 / 3.0}, {-0.3, 2.0 / 3.0}, {0.01, 0.01}, {0.85, 0.85}};
  for (const Case &c : cases) {
    double v = c.typed;
    Default_Small_Beta_j(0, &v);
    EXPECT_DOUBLE_EQ(v, c.kept) << c.typed;
  }
  Default_Small_Beta_j(0, nullptr);

  // The page's field runs it: 0.005 typed shows 2/3 again.
  Build();
  const Scrollable_View_Item *beta = Field(&stub().beta_j);
  ASSERT_NE(beta, nullptr);
  ASSERT_EQ(beta->change_function, &Default_Small_Beta_j);
  stub().beta_j = 0.005;
  beta->change_function(0, beta->number);
  EXPECT_DOUBLE_EQ(stub().beta_j, 2.0 / 3.0);
}

TEST_F(TStubCompressionPageTest, PlateKindFollowsTheCheckOfC2) {
  // A c2 below 0.1 mm is a base plate for the record's check and print;
  // the page names, indexes and completes the plate the same way.
  struct Case {
    double c2;
    bool base;
  };
  const Case cases[] = {{0.0, true}, {0.05, true}, {0.1, false}, {30.0, false}};
  for (const Case &c : cases) {
    stub().c_2 = c.c2;
    Build();
    const char *heading = c.base ? "Fußplatte" : "T-Stummelflansch";
    const Scrollable_View_Item *head = Text(heading);
    ASSERT_NE(head, nullptr) << c.c2;
    EXPECT_EQ(head->x1, R);
    EXPECT_EQ(head->y1, Y0);
    EXPECT_EQ(Text(c.base ? "T-Stummelflansch" : "Fußplatte"), nullptr) << c.c2;
    // The plate's index under its symbols, the length only for a base plate.
    EXPECT_EQ(Count_Text(c.base ? "p" : "f"), c.base ? 3 : 2) << c.c2;
    EXPECT_EQ(Field(&stub().Plate.l) != nullptr, c.base) << c.c2;
    EXPECT_NE(Field(&stub().Plate.t), nullptr);
    EXPECT_NE(Field(&stub().Plate.b), nullptr);
    // The column plate's width belongs to the base plate.
    EXPECT_EQ(Field(&stub().b_s) != nullptr, c.base) << c.c2;
    EXPECT_EQ(Text("Breite des Stützenblechs") != nullptr, c.base) << c.c2;

    // The record's own echo names the plate alike.
    char *bytes = nullptr;
    size_t size = 0;
    FILE *doc = open_memstream(&bytes, &size);
    ASSERT_NE(doc, nullptr);
    Print_T_Stub_Compression_Input(&stub(), doc, 1);
    fclose(doc);
    EXPECT_NE(std::string(bytes, size).find(heading), std::string::npos) << c.c2;
    free(bytes);
  }
}

TEST_F(TStubCompressionPageTest, ParameterFieldsFormatsAndClamps) {
  Element_Sketch_Height = 150; // the sketch drawn last reaches below the plate
  const int final_y = Build();
  const int params_y = Y0 + 150 + LINE + LINE;
  const Scrollable_View_Item *heading = Text("Nachweisparameter");
  ASSERT_NE(heading, nullptr);
  EXPECT_EQ(heading->y1, params_y);
  EXPECT_EQ(heading->font, UI_Palette.UI_Font_Normal);
  EXPECT_EQ(heading->x2, SVA_STYLE_BOLD);

  struct Case {
    const double *value;
    const char *format;
    Scrollable_View_Change_Function change;
  };
  T_Stub_Compression_Record &s = stub();
  const Case cases[] = {
      {&s.beta_j, "%6.4f", Default_Small_Beta_j}, {&s.Ratio_Given, "%6.3f", Clamp_Not_Negative},
      {&s.c_1, "%6.1f", Clamp_Not_Negative},      {&s.c_2, "%6.1f", Clamp_Not_Negative},
      {&s.t_s, "%6.1f", Clamp_Not_Negative},      {&s.b_s, "%6.1f", Clamp_Not_Negative}};
  int previous_y = params_y;
  for (const Case &c : cases) {
    const Scrollable_View_Item *f = Field(c.value);
    ASSERT_NE(f, nullptr) << c.format;
    EXPECT_EQ(f->x1, X + 220);
    EXPECT_GT(f->y1, previous_y);
    previous_y = f->y1;
    EXPECT_STREQ(f->text, c.format);
    EXPECT_EQ(f->change_function, c.change);
    ASSERT_NE(f->enabled, nullptr);
    EXPECT_EQ(*f->enabled, 1);
  }
  // Symbols and subscripts of the rows.
  const Scrollable_View_Item *beta = Field(&s.beta_j);
  const Scrollable_View_Item *sym = Text("\xBB");
  ASSERT_NE(sym, nullptr);
  EXPECT_EQ(sym->x1, X + 190);
  EXPECT_EQ(sym->y1, beta->y1);
  const Scrollable_View_Item *j = Text("j");
  ASSERT_NE(j, nullptr);
  EXPECT_EQ(j->x1, X + 198);
  EXPECT_EQ(j->y1, beta->y1 + 2);
  EXPECT_NE(Text("= Stegdicke des T-Stummels"), nullptr);
  EXPECT_EQ(Count_Text("= 0: wird berechnet"), 2);

  // The concrete grade sits between the spread factor and c1, its choice
  // in the field column.
  const Scrollable_View_Item *grade = Choice(&s.Concrete.grade);
  ASSERT_NE(grade, nullptr);
  EXPECT_EQ(grade->x1, X + 220);
  EXPECT_GT(grade->y1, Field(&s.Ratio_Given)->y1);
  EXPECT_LT(grade->y1, Field(&s.c_1)->y1);
  EXPECT_EQ(Text("Betongüte")->x1, X);

  // The dividers of the upper block and of the parameters.
  const int upper_bottom = Y0 + 150 + LINE;
  EXPECT_NE(Line_At(X + 472, Y0 - LINE, X + 472, upper_bottom - LINE), nullptr);
  EXPECT_NE(Line_At(X, upper_bottom, RIGHT - 10, upper_bottom), nullptr);
  EXPECT_NE(Line_At(X + 472, params_y, X + 472, final_y - LINE), nullptr);
  EXPECT_GT(final_y, Field(&s.b_s)->y1);

  // The sketch item over its rectangle with the record.
  const auto sketches = Items(SVI_DRAW_FUNCTION);
  ASSERT_EQ(sketches.size(), 1u);
  EXPECT_EQ(sketches[0]->x1, X + 10);
  EXPECT_EQ(sketches[0]->y1, Y0);
  EXPECT_EQ(sketches[0]->x2, X + 462);
  EXPECT_EQ(sketches[0]->y2, Y0 + 160);
  EXPECT_EQ(sketches[0]->user_data, &s);
  EXPECT_EQ(sketches[0]->draw_function, &Draw_T_Stub_Compression_Page_Sketch);
}

TEST_F(TStubCompressionPageTest, SingleMaterialLeavesOutThePlateGrade) {
  Build();
  EXPECT_NE(Box(&stub().Plate.material.user_defined), nullptr);
  model.single_material = 1;
  Link_T_Stub_Compression(&model);
  Build();
  EXPECT_EQ(Box(&stub().Plate.material.user_defined), nullptr);
  EXPECT_NE(Field(&stub().Plate.t), nullptr);
}

TEST_F(TStubCompressionPageTest, LoadsBlockInKiloNewton) {
  // 250 kN stored as N shows as 250 on the page and is N again on accept.
  stub().F_c_Ed = 0.0;
  Accept_T_Stub_Compression_Input(&stub());
  stub().F_c_Ed = 250000.0;
  Prepare_T_Stub_Compression_For_Input(&stub());
  EXPECT_DOUBLE_EQ(stub().F_c_Ed, 250.0);

  Build();
  const int params_y = Text("Nachweisparameter")->y1;
  const Scrollable_View_Item *head = Text("Belastung");
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->x1, R);
  EXPECT_EQ(head->y1, params_y);
  const Scrollable_View_Item *force = Field(&stub().F_c_Ed);
  ASSERT_NE(force, nullptr);
  EXPECT_EQ(force->x1, R + 250);
  EXPECT_EQ(force->y1, params_y + LINE);
  EXPECT_EQ(force->change_function, &Clamp_Absolute_Value);
  EXPECT_STREQ(force->text, "%6.1f");
  EXPECT_EQ(Text("Bemessungswert der Druckkraft")->x1, R);
  EXPECT_EQ(Text("F")->x1, R + 200);
  EXPECT_EQ(Text("c,Ed")->x1, R + 208);
  EXPECT_EQ(Text("kN")->x1, R + 315);
  double typed = -80.0;
  force->change_function(0, &typed);
  EXPECT_DOUBLE_EQ(typed, 80.0);

  Accept_T_Stub_Compression_Input(&stub());
  EXPECT_DOUBLE_EQ(stub().F_c_Ed, 250000.0);
  Prepare_T_Stub_Compression_For_Input(nullptr);
  Accept_T_Stub_Compression_Input(nullptr);

  // Without loads neither the block nor the verdict.
  stub().Loads_Given = 0;
  stub().U_max = 0.5;
  Build();
  EXPECT_EQ(Text("Belastung"), nullptr);
  EXPECT_EQ(Field(&stub().F_c_Ed), nullptr);
  EXPECT_EQ(Text("maximale Ausnutzung"), nullptr);
}

TEST_F(TStubCompressionPageTest, UtilisationAndExplanation) {
  const char *first_note =
      "Das Modell des äquivalenten T-Stummels mit Druckbeanspruchung dient zur Bemessung";
  struct Case {
    double u;
    const char *text;
    int colour;
    bool notes;
  };
  const Case cases[] = {{1.2, "1.200  > 1  nicht ok !!", RED, true},
                        {0.7, "0.700  \xF3 1  ok", GREEN, true},
                        {0.0, "XXXXXX", GREY_130, false},
                        {0.005, "XXXXXX", GREY_130, false}};
  for (const Case &c : cases) {
    stub().U_max = c.u;
    Build(1, 1200);
    const Scrollable_View_Item *value = Text(c.text);
    ASSERT_NE(value, nullptr) << c.u;
    EXPECT_EQ(value->colour, c.colour) << c.u;
    EXPECT_EQ(value->x1, R + 250);
    const Scrollable_View_Item *label = Text("maximale Ausnutzung");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x1, R);
    EXPECT_EQ(label->y1, value->y1);
    EXPECT_EQ(Text(first_note) != nullptr, c.notes) << c.u;
    if (c.notes) {
      const Scrollable_View_Item *note = Text(first_note);
      EXPECT_EQ(note->x1, R);
      EXPECT_GT(note->y1, value->y1);
      EXPECT_NE(Text("- einer Fußplatte mit Biegung aufgrund der Lagerpressung"), nullptr);
      EXPECT_NE(Text("- von Beton und/oder Mörtelfüllung unterhalb eines Lagers"), nullptr);
    }
  }

  // A right block narrower than the first line wraps it at a blank, one
  // line step per piece, every piece within the block.
  stub().U_max = 1.2;
  const int right = R + 300;
  Build(1, right);
  EXPECT_EQ(Text(first_note), nullptr);
  const Scrollable_View_Item *start = Text("Das Modell des äquivalenten T-Stummels mit ");
  ASSERT_NE(start, nullptr);
  std::string joined;
  int y = start->y1;
  for (const Scrollable_View_Item *it : Items(SVI_TEXT)) {
    if (it->x1 != R || it->y1 < start->y1) continue;
    EXPECT_EQ(it->y1, y);
    y += LINE;
    EXPECT_LE(Get_Text_Width(it->text), right - 10 - R) << it->text;
    joined += it->text;
  }
  EXPECT_NE(joined.find(first_note), std::string::npos) << joined;
}

TEST_F(TStubCompressionPageTest, ReadOnlyPageIsGreyWithoutVerdict) {
  stub().U_max = 0.7;
  Build(0);
  EXPECT_EQ(Text("maximale Ausnutzung"), nullptr);
  for (const Scrollable_View_Item *f : Fields()) {
    ASSERT_NE(f->enabled, nullptr);
    EXPECT_EQ(*f->enabled, 0);
  }
  for (int i = 0; i <= Item_Color_Cells.index; i++) EXPECT_EQ(Item_Color_Cells.cells[i], 0) << i;
  EXPECT_EQ(Text("Nachweisparameter")->colour, GREY_130);
  EXPECT_EQ(Text("zusätzliches Ausbreitungsmaß")->colour, GREY_130);
  EXPECT_EQ(Text("Belastung")->colour, GREY_130);
}

class TStubCompressionSketchTest : public Px_Record_Test {
protected:
  void SetUp() override {
    Px_Record_Test::SetUp();
    saved_ec3 = EC3_NAD_Version;
    Set_Element_Check_Model_Defaults(&model);
    Link_T_Stub_Compression(&model);
    Prepare_T_Stub_Compression_For_Input(&model.t_stub_compression);
    Element_Sketch_Height = -1;
  }
  void TearDown() override {
    Free_Element_Check_Model(&model);
    EC3_NAD_Version = saved_ec3;
    Px_Record_Test::TearDown();
  }
  Px_Lines Draw() {
    return Record_Px([&] {
      Draw_T_Stub_Compression_Page_Sketch(X1, Y1, X1 + 452, Y1 + 160, &model.t_stub_compression);
    });
  }
  static bool Has(const Px_Lines &lines, const std::string &line) {
    for (const std::string &l : lines)
      if (l == line) return true;
    return false;
  }
  static constexpr int X1 = 100, Y1 = 50;
  Element_Check_Model model;
  int saved_ec3 = 0;
};

// The preset base plate, l 400, t 20: picture 400 × 2.2·20 mm beside a
// 26 px band and above 16 px, an 8 px bed and an 18 px band under it,
// 20 px margin; scale min(406/400, 98/44) = 1.015 px/mm.
TEST_F(TStubCompressionSketchTest, PresetBasePlate) {
  const Px_Lines px = Draw();
  // Frame 452 = 20 + 26 + 406 wide, 107 = 20 + 16 + 45 + 8 + 18 high.
  EXPECT_EQ(Element_Sketch_Height, 107);
  EXPECT_TRUE(Has(px, "pxRect 100 50 552 157"));
  EXPECT_TRUE(Has(Px_Calls(px, {"pxFgc"}), Px_Fgc(UI_Palette.UI_Env_Color)));
  // Plate from x 136 to 542, top 100 (26 + 24.4 px column), bottom 121.
  EXPECT_TRUE(Has(px, "pxFill 4 136 100 136 121 542 121 542 100"));
  // Column plate c1 40.6 px from the plate's edge, 10.2 px thick.
  EXPECT_TRUE(Has(px, "pxFill 4 177 76 177 100 187 100 187 76"));
  // Fillet welds of leg t/4 = 5 px at its foot, hypotenuses black.
  EXPECT_TRUE(Has(px, "pxFill 3 177 100 177 95 172 100"));
  EXPECT_TRUE(Has(px, "pxTkLn 172 100 177 95 1"));
  EXPECT_TRUE(Has(px, "pxFill 3 187 100 192 100 187 95"));
  EXPECT_TRUE(Has(px, "pxTkLn 192 100 187 95 1"));
  // Dimensions: tp beside the plate, c1 and ts above, lp below the bed.
  EXPECT_TRUE(Has(px, "pxTkLn 118 100 118 121 1"));
  EXPECT_TRUE(Has(px, "pxText 122 113 \"tp\" 2"));
  EXPECT_TRUE(Has(px, "pxTkLn 136 72 177 72 1"));
  EXPECT_TRUE(Has(px, "pxText 150 70 \"c1\" 2"));
  EXPECT_TRUE(Has(px, "pxTkLn 177 72 187 72 1"));
  // ts centred over its line at 182 - 3 * 2 = 176, its base line 1 px above
  // the plain 72 - 2 = 70, clear of c1's line it reaches over.
  EXPECT_TRUE(Has(px, "pxText 176 69 \"ts\" 2"));
  EXPECT_TRUE(Has(px, "pxTkLn 136 133 542 133 1"));
  // lp at 339 - 3 * 2 = 333, base line 2 px below the plain 133 + 10 = 143,
  // the l off its line.
  EXPECT_TRUE(Has(px, "pxText 333 145 \"lp\" 2"));
  for (const std::string &l : Px_Calls(px, {"pxText"})) {
    EXPECT_EQ(l.find("\"c2\""), std::string::npos);
    EXPECT_EQ(l.find("\"tf\""), std::string::npos);
  }
  // The colour found is back.
  EXPECT_EQ(px.back(), Px_Fgc(FOUND_COLOUR));
}

// A T-stub flange: c2 30 → width 40 + 10 + 30 = 80 mm, scale
// min(406/80, 116/44) = 2.636 px/mm.
TEST_F(TStubCompressionSketchTest, StubFlange) {
  model.t_stub_compression.c_2 = 30.0;
  const Px_Lines px = Draw();
  // Frame 20 + 26 + 211 wide, 20 + 16 + 116 + 8 high.
  EXPECT_EQ(Element_Sketch_Height, 160);
  EXPECT_TRUE(Has(px, "pxRect 100 50 357 210"));
  // tf, and the chain c1 (105.5 px, rounded up from .44 as the screen
  // rounds), ts, c2.
  EXPECT_TRUE(Has(px, "pxText 122 168 \"tf\" 2"));
  EXPECT_TRUE(Has(px, "pxTkLn 136 72 242 72 1"));
  EXPECT_TRUE(Has(px, "pxTkLn 242 72 268 72 1"));
  EXPECT_TRUE(Has(px, "pxTkLn 268 72 347 72 1"));
  EXPECT_TRUE(Has(px, "pxText 301 70 \"c2\" 2"));
  // Welds of leg 5 · 2.636 = 13 px.
  EXPECT_TRUE(Has(px, "pxTkLn 229 139 242 126 1"));
  for (const std::string &l : Px_Calls(px, {"pxText"})) {
    EXPECT_EQ(l.find("\"lp\""), std::string::npos);
    EXPECT_EQ(l.find("\"tp\""), std::string::npos);
  }
}

TEST_F(TStubCompressionSketchTest, InputErrorShowsTheNotice) {
  T_Stub_Compression_Record &s = model.t_stub_compression;
  s.c_1 = 0.0; // no spread on the first side: a geometry error
  s.F_c_Ed = 12.5;
  const Px_Lines px = Draw();
  EXPECT_EQ(Element_Sketch_Height, 60);
  EXPECT_TRUE(Has(px, "pxText 130 80 \"Fehler in den Eingabedaten\" 26"));
  EXPECT_TRUE(Has(px, "pxText 130 100 \"siehe Druckliste\" 16"));
  EXPECT_TRUE(Px_Calls(px, {"pxRect"}).empty());
  EXPECT_EQ(s.F_c_Ed, 12.5);
  Draw_T_Stub_Compression_Page_Sketch(0, 0, 100, 100, nullptr);
  EXPECT_EQ(Element_Sketch_Height, 0);
}

// Every redraw checks the record and converts it for the check: after 1000
// of them it differs from its first state only by the check's corrections
// (a spread factor below 1 raised to 1), and its page force is kept exactly.
TEST_F(TStubCompressionSketchTest, ThousandRedrawsKeepTheRecord) {
  T_Stub_Compression_Record &s = model.t_stub_compression;
  s.Ratio_Given = 0.5;
  s.F_c_Ed = 123.4567;
  T_Stub_Compression_Record expected;
  std::memcpy(&expected, &s, sizeof expected);
  ASSERT_EQ(Check_T_Stub_Compression(&expected, nullptr, 0, 0), 0);
  EXPECT_DOUBLE_EQ(expected.Ratio_Given, 1.0);
  for (int i = 0; i < 1000; i++) {
    Draw_T_Stub_Compression_Page_Sketch(X1, Y1, X1 + 452, Y1 + 160, &s);
    ASSERT_EQ(s.F_c_Ed, 123.4567) << i;
  }
  EXPECT_EQ(std::memcmp(&s, &expected, sizeof expected), 0);
  // The same on the error branch.
  s.t_s = 0.0;
  for (int i = 0; i < 3; i++) {
    Draw_T_Stub_Compression_Page_Sketch(X1, Y1, X1 + 452, Y1 + 160, &s);
    ASSERT_EQ(s.F_c_Ed, 123.4567) << i;
  }
}

// The page of the preset and of a T-stub flange on the headless frame.
TEST_F(TStubCompressionPageTest, PagePictures) {
  Reshape_Scrollable_View_Area(area, 0, 0, 1024, 768);
  const char *dir = std::getenv("TRELIX_PAGE_PNG_DIR");
  const Temp_Dir tmp;
  const std::string out = dir ? dir : tmp.path();
  stub().U_max = 0.62;
  for (int kind = 0; kind < 2; kind++) {
    stub().c_2 = kind ? 30.0 : 0.0;
    // The first build reserves the height the sketch drew last.
    for (int pass = 0; pass < 2; pass++) {
      Build();
      Finish_Scrollable_View_Area(area);
      ASSERT_EQ(Activate_Prop_Sheet(), 1);
    }
    EXPECT_GT(Element_Sketch_Height, 60);
    const std::string png =
        out + (kind ? "/t_stub_compression_flange.png" : "/t_stub_compression_base.png");
    ASSERT_EQ(Zek_Frame_Write_PNG(png.c_str()), 1);
  }
}

} // namespace
