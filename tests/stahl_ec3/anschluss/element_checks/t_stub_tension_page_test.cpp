// The T-stub in tension page: its conversion of the record into page form
// and back, the row-count clamp, the items the page shows by case, the
// utilisation, the live sketch by its px calls and its error notice, and a
// picture of the page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "material/input_page_fixture.h"
#include "platform/orvantwin/zekframe.h"
#include "shell/buttons/clamps.h"
#include "stahl_ec3/anschluss/element_checks/element_check_model.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_page_conversion.h"
#include "stahl_ec3/anschluss/element_checks/t_stub_tension_page.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "tests/stahl_ec3/sketch/px_record_test_util.h"
#include "widgets/uipalette.h"

namespace {

const int X = 10, TOP = 20, LINE = 22, ITEM = 14, RIGHT = 940;

class TStubTensionPageTest : public InputPageTest {
protected:
  void SetUp() override {
    InputPageTest::SetUp();
    if (HasFatalFailure()) return;
    saved_nad = EC3_NAD_Version;
    Set_Element_Check_Model_Defaults(&model);
    Link_T_Stub_Tension(&model);
    Element_Sketch_Height = 0;
    pxSLn(ZEK_LINE_SOLID);
  }
  void TearDown() override {
    Free_Element_Check_Model(&model);
    Set_EC3_NAD_Version(saved_nad);
    InputPageTest::TearDown();
  }
  T_Stub_Tension_Record &Stub() { return model.t_stub_tension; }

  // Prepare, then the page built from TOP; returns the final y.
  int Build(int editable = 1) {
    Begin_Page();
    int y = TOP;
    return Add_T_Stub_Tension_Input_to_PS(&Stub(), area, X, &y, LINE, ITEM, RIGHT, editable);
  }
  const Scrollable_View_Item *Sketch_Item() const {
    std::vector<const Scrollable_View_Item *> items = Items(SVI_DRAW_FUNCTION);
    return items.size() == 1 ? items[0] : nullptr;
  }
  Px_Lines Draw_Sketch(int x1, int y1, int x2, int y2) {
    return Record_Px([&] { Draw_T_Stub_Tension_Page_Sketch(x1, y1, x2, y2, &Stub()); });
  }
  int Count_Texts_Starting(const std::string &prefix) const {
    int n = 0;
    for (const Scrollable_View_Item *it : Items(SVI_TEXT))
      if (it->text && std::string(it->text).compare(0, prefix.size(), prefix) == 0) ++n;
    return n;
  }

  Element_Check_Model model;
  int saved_nad = 0;
};

// ---- Conversion ----

TEST_F(TStubTensionPageTest, RowTensionsAndLStubShareRoundTripThroughPageUnits) {
  T_Stub_Tension_Record &s = Stub();
  s.n_b = 2;
  s.F_t_Ed[0] = 100000.0;
  s.F_t_Ed[1] = 50000.0;
  ASSERT_DOUBLE_EQ(s.L_Stub_Share, 0.5);
  EXPECT_EQ(Prepare_T_Stub_Tension_For_Input(&s), 0);
  EXPECT_DOUBLE_EQ(s.F_t_Ed[0], 100.0);
  EXPECT_DOUBLE_EQ(s.F_t_Ed[1], 50.0);
  EXPECT_DOUBLE_EQ(s.L_Stub_Share, 50.0);
  EXPECT_DOUBLE_EQ(T_Stub_Page_State.row_count, 2.0);
  EXPECT_EQ(T_Stub_Page_State.four_bolts, 0);
  // The preset holds 0 bolts per row: it comes back with 2.
  ASSERT_EQ(s.n_sr, 0);
  EXPECT_EQ(Accept_T_Stub_Tension_Input(&s), 2);
  EXPECT_EQ(s.n_sr, 2);
  EXPECT_EQ(s.n_b, 2);
  EXPECT_DOUBLE_EQ(s.F_t_Ed[0], 100000.0);
  EXPECT_DOUBLE_EQ(s.F_t_Ed[1], 50000.0);
  EXPECT_DOUBLE_EQ(s.L_Stub_Share, 0.5);
}

// A third row typed on the page is stored in N, not left in kN.
TEST_F(TStubTensionPageTest, RaisingTheRowCountOnThePageStoresTheNewRowInNewtons) {
  T_Stub_Tension_Record &s = Stub();
  s.n_b = 2;
  s.F_t_Ed[0] = 100000.0;
  s.F_t_Ed[1] = 50000.0;
  s.F_t_Ed[2] = 20000.0; // kept from an earlier count of 3
  Prepare_T_Stub_Tension_For_Input(&s);
  EXPECT_DOUBLE_EQ(s.F_t_Ed[2], 20.0);
  T_Stub_Page_State.row_count = 3.0;
  s.F_t_Ed[2] = 30.0; // kN on the page
  Accept_T_Stub_Tension_Input(&s);
  EXPECT_EQ(s.n_b, 3);
  EXPECT_DOUBLE_EQ(s.F_t_Ed[1], 50000.0);
  EXPECT_DOUBLE_EQ(s.F_t_Ed[2], 30000.0);
  // And a lowered count keeps the dropped row in N for a later raise.
  Prepare_T_Stub_Tension_For_Input(&s);
  T_Stub_Page_State.row_count = 1.0;
  Accept_T_Stub_Tension_Input(&s);
  EXPECT_DOUBLE_EQ(s.F_t_Ed[2], 30000.0);
}

// Counts from a file or the page never index past the 20 rows.
TEST_F(TStubTensionPageTest, RowCountsAreHeldWithinTheTwentyRows) {
  struct Case {
    int stored;
    int prepared;
  } file_cases[] = {{25, 20}, {0, 1}, {-3, 1}, {20, 20}, {7, 7}};
  for (const Case &c : file_cases) {
    Stub().n_b = c.stored;
    Prepare_T_Stub_Tension_For_Input(&Stub());
    EXPECT_EQ(Stub().n_b, c.prepared) << c.stored;
    EXPECT_DOUBLE_EQ(T_Stub_Page_State.row_count, c.prepared) << c.stored;
    Accept_T_Stub_Tension_Input(&Stub());
  }
  struct Page_Case {
    double shown;
    int stored;
  } page_cases[] = {{2.95, 3}, {2.5, 2}, {25.0, 20}, {0.0, 1}, {1e300, 20}, {NAN, 1}};
  for (const Page_Case &c : page_cases) {
    Prepare_T_Stub_Tension_For_Input(&Stub());
    T_Stub_Page_State.row_count = c.shown;
    Accept_T_Stub_Tension_Input(&Stub());
    EXPECT_EQ(Stub().n_b, c.stored) << c.shown;
  }
  struct Clamp_Case {
    double typed, kept;
  } clamp_cases[] = {{25.0, 20.0}, {0.0, 1.0}, {3.0, 3.0}, {-4.0, 1.0}};
  for (const Clamp_Case &c : clamp_cases) {
    double v = c.typed;
    Clamp_Bolt_Row_Count(0, &v);
    EXPECT_DOUBLE_EQ(v, c.kept) << c.typed;
  }
}

// ---- Page ----

TEST_F(TStubTensionPageTest, ThreeRowsShowThreeForceFieldsByRow) {
  Stub().n_b = 3;
  Prepare_T_Stub_Tension_For_Input(&Stub());
  const int final_y = Build();
  for (int i = 0; i < 3; ++i) {
    const Scrollable_View_Item *f = Field(&Stub().F_t_Ed[i]);
    ASSERT_NE(f, nullptr) << i;
    const Scrollable_View_Item *label = Text("in Reihe " + std::to_string(i + 1));
    ASSERT_NE(label, nullptr) << i;
    EXPECT_EQ(label->y1, f->y1);
    EXPECT_EQ(f->x1, X + 492 + 300);
    EXPECT_EQ(f->change_function, Clamp_Absolute_Value);
  }
  EXPECT_EQ(Field(&Stub().F_t_Ed[3]), nullptr);
  EXPECT_EQ(Field(&T_Stub_Page_State.row_count)->change_function, Clamp_Bolt_Row_Count);
  EXPECT_NE(Text("> 1: Schraubengruppe"), nullptr);
  EXPECT_NE(Text("p"), nullptr); // the pitch of several rows
  // The final y is stored as well as returned, below the sketch.
  int y = TOP;
  Begin_Page();
  EXPECT_EQ(Add_T_Stub_Tension_Input_to_PS(&Stub(), area, X, &y, LINE, ITEM, RIGHT, 1), final_y);
  EXPECT_EQ(y, final_y);
  EXPECT_GT(final_y, Sketch_Item()->y1);

  // With the effective lengths given one force field, without row labels.
  Stub().Leff_Given = 1;
  Build();
  EXPECT_NE(Field(&Stub().F_t_Ed[0]), nullptr);
  EXPECT_EQ(Field(&Stub().F_t_Ed[1]), nullptr);
  EXPECT_EQ(Count_Texts_Starting("in Reihe"), 0);
  EXPECT_NE(Field(&Stub().l_eff_1), nullptr);
  EXPECT_NE(Field(&Stub().l_eff_2), nullptr);
  EXPECT_EQ(Field(&T_Stub_Page_State.row_count), nullptr);
}

TEST_F(TStubTensionPageTest, FourBoltsWithTheDissertationMethodShowTheFlangeLength) {
  Stub().Stub_Kind = T_STUB_END_PLATE;
  Stub().n_sr = 4;
  Prepare_T_Stub_Tension_For_Input(&Stub());
  struct Case {
    int method;
    bool length;
    bool procedure;
  } cases[] = {{T_STUB_FOUR_BOLT_DISSERTATION, true, true},
               {T_STUB_FOUR_BOLT_REPORT, false, false},
               {T_STUB_FOUR_BOLT_TEXTBOOK, false, false}};
  for (const Case &c : cases) {
    Stub().Four_Bolt_Method = c.method;
    Build();
    EXPECT_NE(Field(&Stub().Flange_Plate.t), nullptr) << c.method;
    EXPECT_EQ(Field(&Stub().Flange_Plate.l) != nullptr, c.length) << c.method;
    EXPECT_EQ(Field(&Stub().Stiffener_Plate.l) != nullptr, c.length) << c.method;
    EXPECT_EQ(Choice(&Stub().Alternative_Method) != nullptr, c.procedure) << c.method;
    EXPECT_NE(Field(&Stub().w_2), nullptr);
    EXPECT_NE(Field(&Stub().t_w), nullptr);
    const Scrollable_View_Item *method = Choice(&Stub().Four_Bolt_Method);
    ASSERT_NE(method, nullptr);
    ASSERT_EQ(method->extra, 3);
    EXPECT_STREQ(method->entries[0].text, "nach dem Abschlussbericht eines Forschungsvorhabens");
    EXPECT_STREQ(method->entries[1].text, "nach einer Dissertation");
    EXPECT_STREQ(method->entries[2].text, "nach einem Lehrbuch des Stahlbaus");
    EXPECT_NE(Text("Zugsteife"), nullptr);
    EXPECT_NE(Text("Im EC 3-1-8 ist nur das Modell des äquivalenten T-Stummels mit"), nullptr);
  }
  // Two bolts per row on the column flange: no stiffener, the backing plates.
  Stub().Stub_Kind = T_STUB_COLUMN_FLANGE;
  T_Stub_Page_State.four_bolts = 0;
  Stub().Backing_Plates = 1;
  Build();
  EXPECT_EQ(Text("Zugsteife"), nullptr);
  EXPECT_EQ(Field(&Stub().Flange_Plate.l), nullptr);
  EXPECT_NE(Box(&Stub().Backing_Plates), nullptr);
  EXPECT_NE(Field(&Stub().t_bp), nullptr);
  EXPECT_EQ(Choice(&T_Stub_Page_State.four_bolts), nullptr);
}

TEST_F(TStubTensionPageTest, UtilisationShowsTheVerdictOnlyOnAnEditablePage) {
  Prepare_T_Stub_Tension_For_Input(&Stub());
  struct Case {
    double u;
    const char *text;
    int colour;
  } cases[] = {{1.2, "1.200  > 1  nicht ok !!", RED}, {0.0, "XXXXXX", GREY_130}};
  for (const Case &c : cases) {
    Stub().U_max = c.u;
    Build();
    const Scrollable_View_Item *t = Text(c.text);
    ASSERT_NE(t, nullptr) << c.u;
    EXPECT_EQ(t->colour, c.colour);
    EXPECT_EQ(t->x1, X + 492 + 300);
    ASSERT_NE(Text("maximale Ausnutzung"), nullptr);
    EXPECT_EQ(Text("maximale Ausnutzung")->y1, t->y1);
  }
  // The explanation follows a computed utilisation only.
  EXPECT_EQ(Text("- eines Stirnblechs mit Biegebeanspruchung"), nullptr);
  Stub().U_max = 0.5;
  Build();
  EXPECT_NE(Text("- eines Stirnblechs mit Biegebeanspruchung"), nullptr);
  // Read-only: no verdict, every cell off, texts grey.
  Build(0);
  EXPECT_EQ(Text("maximale Ausnutzung"), nullptr);
  EXPECT_EQ(Text("Nachweisparameter")->colour, GREY_130);
  for (const Scrollable_View_Item *f : Fields()) {
    ASSERT_NE(f->enabled, nullptr);
    EXPECT_EQ(*f->enabled, 0);
  }
  // Without loads no load block.
  Stub().Loads_Given = 0;
  Build();
  EXPECT_EQ(Text("Belastung"), nullptr);
  EXPECT_EQ(Field(&Stub().F_t_Ed[0]), nullptr);
}

// Values from a file outside their ranges would index the choices' entry
// tables: the page brings them back to a valid entry.
TEST_F(TStubTensionPageTest, ChoiceValuesOutsideTheirEntriesAreBounded) {
  Stub().Stub_Kind = 9;
  Stub().n_sr = 4;
  Stub().Four_Bolt_Method = 7;
  Stub().Alternative_Method = 5;
  Prepare_T_Stub_Tension_For_Input(&Stub());
  Build();
  EXPECT_EQ(Stub().Stub_Kind, T_STUB_COLUMN_FLANGE);
  EXPECT_EQ(Stub().Four_Bolt_Method, T_STUB_FOUR_BOLT_TEXTBOOK);
  Stub().Four_Bolt_Method = T_STUB_FOUR_BOLT_DISSERTATION;
  Build();
  EXPECT_EQ(Stub().Alternative_Method, 0);
  ASSERT_NE(Choice(&Stub().Alternative_Method), nullptr);
  EXPECT_EQ(Get_Four_Bolt_Method_Choice_Text(3), nullptr);
  EXPECT_EQ(Get_Four_Bolt_Method_Choice_Text(-1), nullptr);
}

TEST_F(TStubTensionPageTest, CasesOfferTheirDistances) {
  Prepare_T_Stub_Tension_For_Input(&Stub());
  // Preset: one outer row on the column flange.
  Build();
  EXPECT_NE(Text("zum Flanschrand der Stütze"), nullptr);
  EXPECT_NE(Text("zum Steg der Stütze"), nullptr);
  EXPECT_NE(Field(&Stub().e_1), nullptr);
  EXPECT_NE(Text("e1 = 0: kein freies Ende vorhanden"), nullptr);
  EXPECT_EQ(Field(&Stub().m_1), nullptr);
  EXPECT_EQ(Field(&Stub().p), nullptr);
  EXPECT_NE(Text("2 Schrauben je Reihe"), nullptr);
  EXPECT_NE(Bound(SVI_RADIO_BUTTON, &Stub().Inner_Row), nullptr);
  // The extension: e1 and m1, no m, no row count.
  Stub().Stub_Kind = T_STUB_EXTENSION;
  Build();
  EXPECT_EQ(Field(&Stub().m), nullptr);
  EXPECT_NE(Field(&Stub().m_1), nullptr);
  EXPECT_NE(Field(&Stub().e_1), nullptr);
  EXPECT_EQ(Field(&T_Stub_Page_State.row_count), nullptr);
  EXPECT_NE(Box(&Stub().L_Stub), nullptr);
  EXPECT_NE(Field(&Stub().Flange_Plate.l), nullptr);
  // One outer row between the flanges: e1 only at the free tension edge
  // under the newer rules (the preset's), never under the 2005 rules; m1 0.
  Stub().Stub_Kind = T_STUB_END_PLATE;
  struct Case {
    int nad, free_edge;
    bool box, e1;
  } cases[] = {{1, 1, true, true}, {1, 0, true, false}, {0, 1, false, false}};
  for (const Case &c : cases) {
    EC3_NAD_Version = c.nad;
    Stub().Free_Edge_Row = c.free_edge;
    Stub().e_1 = 60.0;
    Stub().m_1 = 25.0;
    Build();
    EXPECT_EQ(Box(&Stub().Free_Edge_Row) != nullptr, c.box) << c.nad << c.free_edge;
    EXPECT_EQ(Field(&Stub().e_1) != nullptr, c.e1) << c.nad << c.free_edge;
    EXPECT_DOUBLE_EQ(Stub().e_1, c.e1 ? 60.0 : 0.0);
    EXPECT_DOUBLE_EQ(Stub().m_1, 0.0);
    if (!c.nad) {
      EXPECT_EQ(Stub().Free_Edge_Row, 0);
    }
  }
}

// ---- Sketch ----

// The preset stub (column flange, e 50, m 30, t_f 20, M20 with washer 4,
// head 12.5, hole 24): r = min(m/6, 2 t_f/3) = 5, web 2 (t_f - r) = 30, half
// width e + m + 0.8 r + 15 = 99; extent 198 x (20 + 3 (4 + 12.5)) = 198 x
// 69.5. In 400 x 200: scale min(375/198, 175/69.5) = 1.894 from (522, 320),
// frame 500 300 900 457.
TEST_F(TStubTensionPageTest, SketchOfThePresetDrawsTheStubWithItsDimensions) {
  Prepare_T_Stub_Tension_For_Input(&Stub());
  const Px_Lines px = Draw_Sketch(500, 300, 900, 500);
  const Px_Lines rects = Px_Calls(px, {"pxRect"});
  ASSERT_FALSE(rects.empty());
  EXPECT_EQ(rects[0], "pxRect 500 300 900 457");
  EXPECT_EQ(Element_Sketch_Height, 157);
  const Px_Lines fgc = Px_Calls(px, {"pxFgc"});
  EXPECT_EQ(fgc[0], Px_Fgc(UI_Palette.UI_Env_Color));
  // Flange from x 0 to 198 mm, its top at 49.5 (pixel 414), bottom 452; the
  // outer pieces end at the holes about the axes 50 and 148: 38 and 160.
  const Px_Lines fills = Px_Calls(px, {"pxFill"});
  auto filled = [&](int x1, int y1, int x2, int y2) {
    const std::string box = "pxFill 4 " + std::to_string(x1) + " " + std::to_string(y1) + " " +
                            std::to_string(x1) + " " + std::to_string(y2) + " " +
                            std::to_string(x2) + " " + std::to_string(y2) + " " +
                            std::to_string(x2) + " " + std::to_string(y1);
    return std::find(fills.begin(), fills.end(), box) != fills.end();
  };
  EXPECT_TRUE(filled(522, 414, 594, 452));
  EXPECT_TRUE(filled(825, 414, 897, 452));
  // The web from 84 to 114 mm, up from the flange to the picture's top.
  EXPECT_TRUE(filled(681, 320, 738, 414));
  std::vector<std::string> labels;
  for (const std::string &line : Px_Calls(px, {"pxText"}))
    labels.push_back(line.substr(line.find('"')));
  for (const char *label : {"\"e\"", "\"m\"", "\"tf\""})
    EXPECT_NE(std::find(labels.begin(), labels.end(),
                        std::string(label) + " " + std::to_string(strlen(label) - 2)),
              labels.end())
        << label;
  // Two bolt axes in the centre line style.
  int axes = 0, style = 0;
  for (const std::string &line : px) {
    if (line.rfind("pxSLn ", 0) == 0) style = std::stoi(line.substr(6));
    if (style == ZEK_LINE_CENTRE && line.rfind("pxLine ", 0) == 0) ++axes;
  }
  EXPECT_EQ(axes, 2);
}

TEST_F(TStubTensionPageTest, LStubSketchDrawsOneHalf) {
  Stub().Stub_Kind = T_STUB_EXTENSION;
  Stub().L_Stub = 1;
  Stub().Flange_Plate.l = 300.0;
  Prepare_T_Stub_Tension_For_Input(&Stub());
  const Px_Lines px = Draw_Sketch(500, 300, 900, 500);
  int axes = 0, style = 0;
  for (const std::string &line : px) {
    if (line.rfind("pxSLn ", 0) == 0) style = std::stoi(line.substr(6));
    if (style == ZEK_LINE_CENTRE && line.rfind("pxLine ", 0) == 0) ++axes;
  }
  EXPECT_EQ(axes, 1);
  std::vector<std::string> texts = Px_Calls(px, {"pxText"});
  auto has = [&](const char *label) {
    for (const std::string &t : texts)
      if (t.find(std::string("\"") + label + "\"") != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has("e1"));
  EXPECT_TRUE(has("m1"));
  EXPECT_FALSE(has("e"));
  // Half the extension: e1 60 + m1 25 + 0.8 r + 2 (t_f - r) with r 5 (of m,
  // as in the list's section): 119 wide of 20 + 3 (4 + 12.5) = 69.5 high,
  // scaled by 175/69.5 = 2.518: frame 500 .. 525 + 300.
  EXPECT_EQ(Px_Calls(px, {"pxRect"})[0], "pxRect 500 300 825 500");
}

// An extension flange shorter than 2 (e + w) + d_p: the red notice, and the
// page reserves its 60 pixels below the sketch.
TEST_F(TStubTensionPageTest, TooShortFlangeShowsTheNoticeAndReservesItsHeight) {
  Stub().Stub_Kind = T_STUB_EXTENSION;
  Stub().n_sr = 4;
  Stub().w_2 = 40.0;
  Stub().Flange_Plate.l = 2.0 * (50.0 + 40.0) + 10.0; // below 180 + d_p
  Stub().U_max = 0.5;
  Prepare_T_Stub_Tension_For_Input(&Stub());
  Build();
  ASSERT_NE(Sketch_Item(), nullptr);
  const Scrollable_View_Item sketch = *Sketch_Item();
  EXPECT_EQ(sketch.x1, X + 492);
  EXPECT_EQ(sketch.x2, RIGHT - 10);
  EXPECT_EQ(sketch.y2 - sketch.y1, 200);
  const Px_Lines px = Draw_Sketch(sketch.x1, sketch.y1, sketch.x2, sketch.y2);
  const std::string notice = "pxText " + std::to_string(sketch.x1 + 30) + " " +
                             std::to_string(sketch.y1 + 30) + " \"Fehler in den Eingabedaten\" 26";
  EXPECT_NE(std::find(px.begin(), px.end(), notice), px.end());
  EXPECT_NE(std::find(px.begin(), px.end(), Px_Fgc(UI_Palette.UI_Red)), px.end());
  EXPECT_EQ(Element_Sketch_Height, 60);
  Build();
  const Scrollable_View_Item *explanation =
      Text("Das Modell des äquivalenten T-Stummels mit Zugbeanspruchung dient zur Bemessung");
  ASSERT_NE(explanation, nullptr);
  EXPECT_EQ(explanation->y1, Sketch_Item()->y1 + 60 + LINE);
  // Long enough: the section again.
  Stub().Flange_Plate.l = 300.0;
  Draw_Sketch(sketch.x1, sketch.y1, sketch.x2, sketch.y2);
  EXPECT_GT(Element_Sketch_Height, 60);
}

// The sketch converts around every redraw: a thousand redraws leave the
// page record as the first one left it, and that one changed only what the
// input check corrects.
TEST_F(TStubTensionPageTest, RedrawsChangeOnlyWhatTheCheckCorrects) {
  T_Stub_Tension_Record &s = Stub();
  s.n_b = 2;
  s.F_t_Ed[0] = 33300.0;
  s.F_t_Ed[1] = 12700.0;
  s.L_Stub_Share = 0.66;
  Prepare_T_Stub_Tension_For_Input(&s);
  T_Stub_Page_State.row_count = 2.0;
  const T_Stub_Tension_Record before = s;
  Draw_T_Stub_Tension_Page_Sketch(500, 300, 900, 500, &s);
  const T_Stub_Tension_Record first = s;
  EXPECT_DOUBLE_EQ(first.l_f, before.Flange_Plate.l); // the check's correction
  EXPECT_EQ(first.F_t_Ed[0], before.F_t_Ed[0]);
  EXPECT_EQ(first.F_t_Ed[1], before.F_t_Ed[1]);
  EXPECT_EQ(first.L_Stub_Share, before.L_Stub_Share);
  EXPECT_EQ(first.e, before.e);
  EXPECT_EQ(first.Bolt.A, before.Bolt.A);
  EXPECT_EQ(first.Bolt.A_s, before.Bolt.A_s);
  for (int i = 0; i < 1000; ++i) Draw_T_Stub_Tension_Page_Sketch(500, 300, 900, 500, &s);
  EXPECT_EQ(std::memcmp(&s, &first, sizeof s), 0);
  EXPECT_DOUBLE_EQ(T_Stub_Page_State.row_count, 2.0);
  // A share below the check's lower bound comes back corrected.
  s.L_Stub_Share = 30.0;
  Draw_T_Stub_Tension_Page_Sketch(500, 300, 900, 500, &s);
  EXPECT_DOUBLE_EQ(s.L_Stub_Share, 50.0);
}

// ---- Picture ----

class TStubTensionPagePictureTest : public TStubTensionPageTest {
protected:
  // A page-sized sheet, built, its sketch drawn once so that the page
  // reserves its height, built again and shown.
  void Show(const std::string &name) {
    Open_Frame_Sized_Page(0, 0, 1013, 757);
    if (HasFatalFailure()) return;
    Build();
    ASSERT_NE(Sketch_Item(), nullptr);
    const Scrollable_View_Item sketch = *Sketch_Item();
    Draw_T_Stub_Tension_Page_Sketch(sketch.x1, sketch.y1, sketch.x2, sketch.y2, &Stub());
    Build();
    Finish_Scrollable_View_Area(area);
    ASSERT_EQ(Activate_Prop_Sheet(), 1);
    Temp_Dir out;
    ASSERT_EQ(Zek_Frame_Write_PNG(out.file(name).c_str()), 1);
    Expect_Png_Golden(out.file(name), "stahl_ec3/anschluss/element_checks/" + name);
  }
};

TEST_F(TStubTensionPagePictureTest, PresetPage) {
  Stub().U_max = 0.42;
  Prepare_T_Stub_Tension_For_Input(&Stub());
  Show("t_stub_tension_page.png");
}

TEST_F(TStubTensionPagePictureTest, FourBoltsPerRowPage) {
  Stub().Stub_Kind = T_STUB_END_PLATE;
  Stub().n_sr = 4;
  Stub().Four_Bolt_Method = T_STUB_FOUR_BOLT_DISSERTATION;
  Stub().w_2 = 60.0;
  Stub().m_2 = 40.0;
  Stub().Inner_Row = 1;         // the methods other than the textbook's need an
  Stub().Next_To_Stiffener = 1; // inner row beside the flange
  Stub().t_w = 12.0;
  Stub().Stiffener_Plate.t = 15.0;
  Stub().Stiffener_Plate.l = 300.0;
  Stub().Flange_Plate.l = 300.0;
  Stub().U_max = 1.2;
  Prepare_T_Stub_Tension_For_Input(&Stub());
  Show("t_stub_tension_page_four_bolts.png");
}

} // namespace
