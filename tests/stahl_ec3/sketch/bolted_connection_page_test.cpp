// The bolted-connection page: page form and back, what the page shows and
// enables, the utilisation row, and its sketch by the px calls it makes.
#include "stahl_ec3/sketch/bolted_connection_page.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "material/bolt_input.h"
#include "material/connection_fixture.h"
#include "material/input_page_fixture.h"
#include "platform/orvantwin/zekframe.h"
#include "stahl_ec3/anschluss/element_checks/element_check_model.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/sketch/element_page_common.h"
#include "tests/stahl_ec3/sketch/px_record_test_util.h"
#include "widgets/uipalette.h"

namespace {

const int X = 0, TOP = 20, STEP = 20, ITEM_STEP = 16, RIGHT = 980;

class BoltedPageTest : public InputPageTest {
protected:
  void SetUp() override {
    InputPageTest::SetUp();
    if (HasFatalFailure()) return;
    Init_Element_Check_Model(&model);
    Set_Element_Check_Model_Defaults(&model);
    model.bolted.safety = &model.safety_factors;
    model.bolted.design_load_switch = 1;
    Bolted_Page_State.long_joint = -1;
    Bolted_Page_State.prepared = nullptr;
    Element_Sketch_Height = 0;
    Set_Bolt_Input_Slot(0);
  }
  void TearDown() override {
    Free_Element_Check_Model(&model);
    InputPageTest::TearDown();
  }

  Bolted_Connection_Record &R() { return model.bolted; }

  // Builds the page afresh; returns the final y.
  int Build(int editable = 1) {
    Begin_Page();
    Set_Bolt_Input_Slot(0);
    int y = TOP;
    return Add_Bolted_Connection_Input_to_PS(&R(), area, X, &y, STEP, ITEM_STEP, RIGHT, editable);
  }

  std::string Shown_Choice(const int *variable) {
    const Scrollable_View_Item *it = Choice(variable);
    if (!it || !it->variable) return "<none>";
    const int i = *it->variable;
    if (i < 0 || i >= it->extra) return "<out>";
    return it->entries[i].text;
  }

  int Enabled(const Scrollable_View_Item *it) {
    return it ? Is_Scrollable_View_Item_Enabled(it) : -1;
  }

  Element_Check_Model model;
};

// A pin of d 60 in 61 mm holes, a 20 mm eye bar between two 14 mm plates.
void Make_Pin(Bolted_Connection_Record *r, Safety_Factor_Record *safety) {
  Make_Test_Connection(r, TEST_M20, TEST_CLASS_8_8, 20.0, 14.0, TEST_S235, safety);
  Bolt_Record &pin = r->fastener;
  pin.Kind = BOLT_KIND_PIN;
  pin.Pin_Diameter = 60.0;
  pin.d0 = 61.0;
  pin.Material.design_fy = 340.0;
  pin.Material.design_fu = 420.0;
  Calc_Bolt_Record_Values(&pin, nullptr, 0);
  r->shear_planes = 2;
  r->e1_1 = 100.0;
  r->e2_1 = 80.0;
  r->eye_bar_gap = 2.0;
  r->F_Ed = 300000.0;
  r->F_Ed_ser = 200000.0;
  r->design_load_switch = 1;
}

// ---- Page form and back ----

// The tension category is shown as 0..2 and stored as 0, 4, 5.
TEST_F(BoltedPageTest, TensionCategoryShownAsIndexStoredAsCategory) {
  R().tension_category = 4;
  Prepare_Bolted_Connection_For_Input(&R());
  EXPECT_EQ(R().tension_category, 1);
  Build();
  EXPECT_EQ(Shown_Choice(&R().tension_category), " D");
  const Scrollable_View_Item *choice = Choice(&R().tension_category);
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->extra, 3);
  EXPECT_EQ(choice->entries[0].colour, RED);
  struct Case {
    int picked;
    int stored;
  } cases[] = {{2, 5}, {0, 0}, {1, 4}};
  for (const Case &c : cases) {
    R().tension_category = c.picked;
    Accept_Bolted_Connection_Input(&R());
    EXPECT_EQ(R().tension_category, c.stored) << c.picked;
    Prepare_Bolted_Connection_For_Input(&R());
  }
}

// Accept rebuilds the options from the page state alone; bit 0x10000 lives
// only for a pin.
TEST_F(BoltedPageTest, AcceptKeepsOnlyThePageOptionBits) {
  struct Case {
    int kind;
    int expected;
  } cases[] = {{BOLT_KIND_BOLT, 0x8 | 0x10 | 0x40 | 0x800},
               {BOLT_KIND_PIN, 0x8 | 0x10 | 0x40 | 0x800 | 0x10000}};
  for (const Case &c : cases) {
    R().fastener.Kind = c.kind;
    R().options = 0x7FFFFFFF;
    Prepare_Bolted_Connection_For_Input(&R());
    Accept_Bolted_Connection_Input(&R());
    EXPECT_EQ(R().options, c.expected) << c.kind;
  }
  R().fastener.Kind = BOLT_KIND_BOLT;
  R().options = 0x10 | 0x1000;
  Prepare_Bolted_Connection_For_Input(&R());
  Accept_Bolted_Connection_Input(&R());
  EXPECT_EQ(R().options, 0x10);
}

// Forces in kN and A_net in cm² on the page, bolts per row carried through,
// the slip factor of the class, and Accept's result of the derivation.
TEST_F(BoltedPageTest, UnitsBoltsPerRowSlipFactorAndDerivationResult) {
  R().F_Ed = 120000;
  R().sum_F_v_Ed = 480000;
  R().F_t_Ed_ser = 55500;
  R().N_Ed = 1000;
  R().net_area = 1234.5;
  R().bolts_per_row = 3;
  R().slip_class = 4;
  EXPECT_EQ(Prepare_Bolted_Connection_For_Input(&R()), 0);
  EXPECT_DOUBLE_EQ(R().F_Ed, 120.0);
  EXPECT_DOUBLE_EQ(R().sum_F_v_Ed, 480.0);
  EXPECT_DOUBLE_EQ(R().F_t_Ed_ser, 55.5);
  EXPECT_DOUBLE_EQ(R().N_Ed, 1.0);
  EXPECT_DOUBLE_EQ(R().net_area, 12.345);
  EXPECT_DOUBLE_EQ(Bolted_Page_State.bolts_per_row, 3.0);
  EXPECT_DOUBLE_EQ(Bolted_Page_State.slip_factor, 0.35);
  EXPECT_EQ(Accept_Bolted_Connection_Input(&R()), 0);
  EXPECT_EQ(R().bolts_per_row, 3);
  EXPECT_NEAR(R().F_Ed, 120000, 1e-6);
  EXPECT_NEAR(R().net_area, 1234.5, 1e-9);

  // Own strengths with f_ub below f_yb: Accept reports the derivation's
  // refusal.
  Prepare_Bolted_Connection_For_Input(&R());
  R().fastener.Own_Strengths = 1;
  R().fastener.f_yb = 900;
  R().fastener.f_ub = 800;
  EXPECT_NE(Accept_Bolted_Connection_Input(&R()), 0);
}

// Slip factors by class; a class outside the table reads no table.
TEST_F(BoltedPageTest, SlipFactorLookupIsBounded) {
  const double expected[][2] = {{0, 0.5},  {1, 0.4}, {2, 0.3},  {3, 0.2},
                                {4, 0.35}, {5, 0.0}, {-1, 0.0}, {1000000, 0.0}};
  for (const auto &e : expected) EXPECT_DOUBLE_EQ(Get_Bolted_Slip_Factor((int)e[0]), e[1]) << e[0];

  EC3_NAD_Version = 1;
  R().shear_category = 2;
  R().slip_class = 7;
  Prepare_Bolted_Connection_For_Input(&R());
  EXPECT_DOUBLE_EQ(Bolted_Page_State.slip_factor, 0.0);
  // The choice shows its first entry, the factor field reads no table.
  Build();
  EXPECT_EQ(Shown_Choice(&R().slip_class), "A");
  R().slip_class = 4;
  Prepare_Bolted_Connection_For_Input(&R());
  Build();
  EXPECT_EQ(Shown_Choice(&R().slip_class), "C");
  const Scrollable_View_Item *mu = Field(&Bolted_Page_State.slip_factor);
  ASSERT_NE(mu, nullptr);
  EXPECT_EQ(Enabled(mu), 0);
  EXPECT_STREQ(mu->text, "%4.2f");
  EXPECT_EQ(Choice(&R().slip_class)->extra, 5);

  // Categories and a kind from a damaged file read no table either.
  R().shear_category = 9;
  R().tension_category = 9;
  R().fastener.Kind = 9;
  Prepare_Bolted_Connection_For_Input(&R());
  Build();
  EXPECT_EQ(Shown_Choice(&R().shear_category), "--");
  EXPECT_EQ(Shown_Choice(&R().tension_category), "--");
}

// A geometry option of 0 shows the check off with option A chosen.
TEST_F(BoltedPageTest, PinGeometryOptionCheckAndChoice) {
  Make_Pin(&R(), &model.safety_factors);
  R().pin_geometry = 0;
  Prepare_Bolted_Connection_For_Input(&R());
  EXPECT_EQ(Bolted_Page_State.pin_geometry_check, 0);
  EXPECT_EQ(Bolted_Page_State.pin_geometry_choice, 1);
  Build();
  const Scrollable_View_Item *box = Box(&Bolted_Page_State.pin_geometry_check);
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->x1, X + 512);
  EXPECT_EQ(Bound(SVI_RADIO_BUTTON, &Bolted_Page_State.pin_geometry_choice), nullptr);
  Accept_Bolted_Connection_Input(&R());
  EXPECT_EQ(R().pin_geometry, 0);

  Prepare_Bolted_Connection_For_Input(&R());
  Bolted_Page_State.pin_geometry_check = 1;
  Build();
  std::vector<const Scrollable_View_Item *> radios;
  for (const Scrollable_View_Item *it : Items(SVI_RADIO_BUTTON))
    if (it->variable == &Bolted_Page_State.pin_geometry_choice) radios.push_back(it);
  ASSERT_EQ(radios.size(), 2u);
  EXPECT_EQ(radios[0]->x1, X + 532);
  EXPECT_EQ(radios[1]->y1 - radios[0]->y1, ITEM_STEP);
  Bolted_Page_State.pin_geometry_choice = 2;
  Accept_Bolted_Connection_Input(&R());
  EXPECT_EQ(R().pin_geometry, 2);
  // The pin's distances show now, the second plate's follow the first's.
  Prepare_Bolted_Connection_For_Input(&R());
  Build();
  EXPECT_NE(Field(&R().e1_1), nullptr);
  EXPECT_DOUBLE_EQ(R().e1_2, R().e1_1);
  EXPECT_DOUBLE_EQ(R().e2_2, R().e2_1);
  EXPECT_NE(Text("Belastung je Bolzen"), nullptr);
  // F_Ed,ser only for a replaceable pin.
  EXPECT_EQ(Enabled(Field(&R().F_Ed)), 1);
  EXPECT_EQ(Enabled(Field(&R().F_Ed_ser)), 0);
}

// With a category and single shear the spacing decides which of the two
// boxes is open.
TEST_F(BoltedPageTest, LongJointAndSingleRowBoxesBySpacing) {
  struct Case {
    double p1;
    int long_joint, single_row;
  } cases[] = {{0.0, 0, 1}, {50.0, 1, 0}};
  for (const Case &c : cases) {
    R().shear_category = 1;
    R().shear_planes = 1;
    R().p1 = c.p1;
    Prepare_Bolted_Connection_For_Input(&R());
    Build();
    EXPECT_EQ(Enabled(Box(&Bolted_Page_State.long_joint)), c.long_joint) << c.p1;
    EXPECT_EQ(Enabled(Box(&Bolted_Page_State.single_lap_one_row)), c.single_row) << c.p1;
    Accept_Bolted_Connection_Input(&R());
  }
  // Without a category neither is open; in double shear the single row is
  // closed.
  R().p1 = 0.0;
  R().shear_category = 0;
  Prepare_Bolted_Connection_For_Input(&R());
  Build();
  EXPECT_EQ(Enabled(Box(&Bolted_Page_State.single_lap_one_row)), 0);
  EXPECT_EQ(Enabled(Field(&R().e1_1)), 0);
  R().shear_category = 1;
  R().shear_planes = 2;
  Build();
  EXPECT_EQ(Enabled(Box(&Bolted_Page_State.single_lap_one_row)), 0);
}

// The long-joint switch follows each new record's joint length; for the
// record on the page the user's setting stays over redraws.
TEST_F(BoltedPageTest, LongJointSwitchDerivedForEachRecord) {
  Bolted_Connection_Record first = R(), second = R();
  first.L_j = 0.0;
  second.L_j = 300.0;
  Prepare_Bolted_Connection_For_Input(&first);
  EXPECT_EQ(Bolted_Page_State.long_joint, 0);
  Accept_Bolted_Connection_Input(&first);

  Prepare_Bolted_Connection_For_Input(&second);
  EXPECT_EQ(Bolted_Page_State.long_joint, 1);
  Draw_Bolted_Connection_Page_Sketch(492, 300, 932, 500, &second);
  Accept_Bolted_Connection_Input(&second);
  EXPECT_DOUBLE_EQ(second.L_j, 300.0);

  // The user switches it off: the redraw takes L_j away and keeps it off.
  Prepare_Bolted_Connection_For_Input(&second);
  Bolted_Page_State.long_joint = 0;
  Draw_Bolted_Connection_Page_Sketch(492, 300, 932, 500, &second);
  EXPECT_EQ(Bolted_Page_State.long_joint, 0);
  EXPECT_DOUBLE_EQ(second.L_j, 0.0);
}

// ---- The page ----

// The value text and colour of the maximum utilisation, and the marks of
// the last check.
TEST_F(BoltedPageTest, UtilisationRowAndMarks) {
  struct Case {
    double u;
    const char *text;
    int colour;
  } cases[] = {{1.0, "1.000  \xF3 1  ok", GREEN},
               {1.2, "1.200  > 1  nicht ok !!", RED},
               {0.005, "XXXXXX", GREY_130},
               {1200, "XXXXXX", GREY_130}};
  Prepare_Bolted_Connection_For_Input(&R());
  for (const Case &c : cases) {
    R().U_max = c.u;
    Build();
    const Scrollable_View_Item *label = Text("maximale Ausnutzung");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->x1, X + 492);
    const Scrollable_View_Item *value = Text(c.text);
    ASSERT_NE(value, nullptr) << c.u;
    EXPECT_EQ(value->x1, X + 802);
    EXPECT_EQ(value->colour, c.colour) << c.u;
    EXPECT_EQ(value->y1, label->y1);
  }
  EXPECT_EQ(Text("Geometrie !!"), nullptr);
  R().result_flags = 0x200 | 0x20000;
  Build();
  const Scrollable_View_Item *geometry = Text("Geometrie !!"), *depth = Text("Einschraubtiefe !!");
  ASSERT_NE(geometry, nullptr);
  ASSERT_NE(depth, nullptr);
  EXPECT_EQ(geometry->colour, RED);
  EXPECT_EQ(depth->y1 - geometry->y1, STEP);
  // Without loads there is no row.
  R().design_load_switch = 0;
  Build();
  EXPECT_EQ(Text("maximale Ausnutzung"), nullptr);
  EXPECT_EQ(Field(&R().F_Ed), nullptr);
}

// Editable groups draw black labels and grey-160 units, closed ones grey
// 130; a read-only page leaves every cell 0 and shows no utilisation.
TEST_F(BoltedPageTest, EnablingColoursAndReadOnlyPage) {
  R().shear_category = 0;
  Prepare_Bolted_Connection_For_Input(&R());
  Build();
  EXPECT_EQ(Text("Kategorie der Scherverbindungen")->colour, BLACK);
  EXPECT_EQ(Text("Nachweisparameter")->colour, BLACK);
  // Without a category the distances are closed.
  EXPECT_EQ(Text("in Kraftrichtung:")->colour, GREY_130);
  EXPECT_EQ(Enabled(Field(&R().p1)), 0);
  EXPECT_EQ(Enabled(Choice(&R().shear_category)), 1);
  R().shear_category = 1;
  Build();
  EXPECT_EQ(Text("in Kraftrichtung:")->colour, BLACK);
  EXPECT_EQ(Enabled(Field(&R().p1)), 1);
  const Scrollable_View_Item *p1 = Field(&R().p1);
  ASSERT_NE(p1, nullptr);
  EXPECT_EQ(p1->x1, X + 310);
  int mm_units = 0;
  for (const Scrollable_View_Item *it : Items(SVI_TEXT))
    if (it->x1 == X + 375 && std::string(it->text) == "mm") {
      EXPECT_EQ(it->colour, GREY_160);
      mm_units++;
    }
  EXPECT_GE(mm_units, 5);
  EXPECT_NE(Text("maximale Ausnutzung"), nullptr);

  Build(0);
  const Item_Color_Cell_Ring &ring = Item_Color_Cells;
  ASSERT_GT(ring.index, 10);
  for (int i = 0; i <= ring.index; ++i) EXPECT_EQ(ring.cells[i], 0) << i;
  for (const char *text : {"Nachweisparameter", "Kategorie der Scherverbindungen",
                           "in Kraftrichtung:", "Blech 1:", "Anschlussbleche"})
    EXPECT_EQ(Text(text)->colour, GREY_130) << text;
  for (const Scrollable_View_Item *it : Items(SVI_TEXT))
    if (it->x1 == X + 375 && std::string(it->text) == "mm") {
      EXPECT_EQ(it->colour, GREY_130);
    }
  EXPECT_EQ(Text("maximale Ausnutzung"), nullptr);
  for (const Scrollable_View_Item *it : Items())
    if (it->kind == SVI_FLOAT_FIELD || it->kind == SVI_CHECK_BOX || it->kind == SVI_CHOICE_FIELD ||
        it->kind == SVI_RADIO_BUTTON) {
      EXPECT_EQ(Enabled(it), 0);
    }
}

// What each fastener kind shows in the two parameter columns, and the check
// switches the page sets.
TEST_F(BoltedPageTest, KindsShowTheirParametersAndSetTheSwitches) {
  struct Case {
    const char *what;
    int kind;
    const char *shown;
    const char *absent;
    int slip, net_section, punching;
  } cases[] = {
      {"bolt", BOLT_KIND_BOLT, "Kategorie der Zugverbindungen", "Nachweis gegen Zug", 1, 1, 1},
      {"rivet", BOLT_KIND_RIVET, "Belastung je Niet", "Gleitflächenklasse", 1, 0, 1},
      // No tension parameters: the punching switch stays.
      {"injection", BOLT_KIND_INJECTION, "Gleitflächenklasse", "Kategorie der Zugverbindungen", 1,
       1, 7},
      {"anchor", BOLT_KIND_ANCHOR, "Betonquerschnitt", "Kategorie der Scherverbindungen", 0, 0, 0},
  };
  for (const Case &c : cases) {
    Init_Element_Check_Model(&model);
    Set_Element_Check_Model_Defaults(&model);
    if (c.kind == BOLT_KIND_ANCHOR)
      Make_Test_Anchor(&R(), TEST_M20, TEST_CLASS_8_8, 1, 300.0, &model.safety_factors);
    R().fastener.Kind = c.kind;
    R().design_load_switch = 1;
    R().check_slip = R().check_net_section = R().check_punching = 7;
    R().angle_one_leg = R().angle_block_tearing = 1;
    Prepare_Bolted_Connection_For_Input(&R());
    Build();
    EXPECT_NE(Text(c.shown), nullptr) << c.what;
    EXPECT_EQ(Text(c.absent), nullptr) << c.what;
    EXPECT_EQ(R().check_slip, c.slip) << c.what;
    EXPECT_EQ(R().check_net_section, c.net_section) << c.what;
    EXPECT_EQ(R().check_punching, c.punching) << c.what;
    EXPECT_EQ(R().check_shear, 1);
    EXPECT_EQ(R().angle_one_leg, c.kind == BOLT_KIND_BOLT ? 0 : 1) << c.what;
  }
  // The anchor's categories are check boxes.
  EXPECT_NE(Box(&R().tension_category), nullptr);
  EXPECT_NE(Box(&R().shear_category), nullptr);
  // The anchor's fixity: its clamp, its words.
  R().filler_present = 1;
  R().alpha_M = 1.5;
  Build();
  const Scrollable_View_Item *alpha = Field(&R().alpha_M);
  ASSERT_NE(alpha, nullptr);
  EXPECT_NE(Text("Teileinspannung"), nullptr);
  double v = 2.7;
  alpha->change_function(0, &v);
  EXPECT_DOUBLE_EQ(v, 2.0);
  v = 0.3;
  Clamp_One_To_Two(0, &v);
  EXPECT_DOUBLE_EQ(v, 1.0);
}

// A bolt screwed into a threaded hole is single shear by itself.
TEST_F(BoltedPageTest, ThreadedHoleBoltShowsSingleShearText) {
  R().fastener.Threaded_Hole = 1;
  R().fastener.Engagement_Length = 12;
  Prepare_Bolted_Connection_For_Input(&R());
  Build();
  EXPECT_NE(Text("Schraube im Bohrloch mit Gewinde: einschnittiger Anschluss"), nullptr);
  EXPECT_EQ(Bound(SVI_RADIO_BUTTON, &R().shear_planes), nullptr);
}

// ---- The sketch ----

struct Rect {
  int x1, y1, x2, y2;
};

Rect Parse_Rect(const std::string &line) {
  Rect r{-1, -1, -1, -1};
  std::istringstream in(line.substr(7));
  in >> r.x1 >> r.y1 >> r.x2 >> r.y2;
  return r;
}

// The numbers of the px lines of the names, all corners of fills and ends
// of lines, as x, y pairs.
std::vector<std::pair<int, int>> Points(const Px_Lines &lines) {
  std::vector<std::pair<int, int>> points;
  for (const std::string &line : lines) {
    std::istringstream in(line);
    std::string name;
    in >> name;
    std::vector<int> v;
    int n;
    if (name == "pxFill") in >> n;
    while (in >> n) v.push_back(n);
    const size_t pairs = name == "pxTkLn" ? 2 : v.size() / 2;
    for (size_t i = 0; i < pairs && 2 * i + 1 < v.size(); ++i)
      points.push_back({v[2 * i], v[2 * i + 1]});
  }
  return points;
}

class BoltedSketchTest : public BoltedPageTest {
protected:
  Px_Lines Draw(int x1, int y1, int x2, int y2) {
    Prepare_Bolted_Connection_For_Input(&R());
    return Record_Px([&] { Draw_Bolted_Connection_Page_Sketch(x1, y1, x2, y2, &R()); });
  }
  // The x of the fastener axes (dotted lines).
  static std::vector<int> Axes(const Px_Lines &all) {
    std::vector<int> xs;
    for (size_t i = 0; i + 1 < all.size(); ++i)
      if (all[i] == "pxSLn 3") {
        std::istringstream in(all[i + 1].substr(7));
        int x;
        in >> x;
        xs.push_back(x);
      }
    return xs;
  }
};

// The preset: W 205, H 73.7 mm into 420 × 180 pixels is scaled by the width
// (2.049 px/mm), the frame ends at 300 + 20 + 151.
TEST_F(BoltedSketchTest, PresetFitsByWidth) {
  const Px_Lines all = Draw(492, 300, 932, 500);
  const Px_Lines rects = Px_Calls(all, {"pxRect"});
  ASSERT_EQ(rects.size(), 1u);
  EXPECT_EQ(rects[0], "pxRect 492 300 932 471");
  EXPECT_EQ(Element_Sketch_Height, 171);
  EXPECT_GE(Px_Calls(all, {"pxText"}).size(), 5u);
  // Both fasteners 70 mm apart; light blue plates.
  const std::vector<int> axes = Axes(all);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_NEAR(axes[1] - axes[0], 70 * 420.0 / 205.0, 1.0);
  EXPECT_NE(std::find(all.begin(), all.end(), Px_Fgc(UI_Palette.UI_Pale_Blue)), all.end());
  EXPECT_EQ(std::find(all.begin(), all.end(), Px_Fgc(UI_Palette.UI_Light_Grey)), all.end());
  // Every corner lies within the frame.
  for (const auto &p : Points(Px_Calls(all, {"pxFill", "pxTkLn"}))) {
    EXPECT_GE(p.first, 492);
    EXPECT_LE(p.first, 932);
    EXPECT_GE(p.second, 300);
    EXPECT_LE(p.second, 471);
  }
  // The page reserves the sketch's height below its item.
  const int final_y = Build();
  const Scrollable_View_Item *sketch = Items(SVI_DRAW_FUNCTION).at(0);
  EXPECT_EQ(sketch->x1, X + 492);
  EXPECT_EQ(sketch->x2, RIGHT - 10);
  EXPECT_EQ(sketch->y2 - sketch->y1, 200);
  EXPECT_GE(final_y, sketch->y1 + 171 + STEP);
}

// Category B with a class that cannot be preloaded: the notice, 60 pixels.
TEST_F(BoltedSketchTest, InconsistentInputShowsTheNotice) {
  R().shear_category = 2;
  R().fastener.Class_Index = TEST_CLASS_4_6;
  R().fastener.Large_Key_Width = 0;
  Calc_Bolt_Record_Values(&R().fastener, nullptr, 0);
  const Px_Lines all = Draw(492, 300, 932, 500);
  EXPECT_EQ(Element_Sketch_Height, 60);
  EXPECT_TRUE(Px_Calls(all, {"pxRect"}).empty());
  const Px_Lines texts = Px_Calls(all, {"pxText"});
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "pxText 522 330 \"Fehler in den Eingabedaten\" 26");
  EXPECT_NE(std::find(all.begin(), all.end(), Px_Fgc(UI_Palette.UI_Red)), all.end());
  const int top = 100;
  int y = top;
  Begin_Page();
  const int final_y =
      Add_Bolted_Connection_Input_to_PS(&R(), area, X, &y, STEP, ITEM_STEP, RIGHT, 1);
  const Scrollable_View_Item *sketch = Items(SVI_DRAW_FUNCTION).at(0);
  EXPECT_GE(final_y, sketch->y1 + 60 + STEP);
}

// One bolt on the centre for p1 = 0, two 50 mm (scaled) apart for p1 = 50;
// a plate without check is grey.
TEST_F(BoltedSketchTest, FastenerCountAndUncheckedPlate) {
  R().p1 = 0.0;
  Px_Lines all = Draw(492, 300, 932, 500);
  std::vector<int> axes = Axes(all);
  ASSERT_EQ(axes.size(), 1u);
  // W = 1.5 (50 + 40) is scaled by the height here: the axis at x0 + 1.5 A
  // of the centred frame.
  const Rect frame = Parse_Rect(Px_Calls(all, {"pxRect"}).at(0));
  const double s = (frame.x2 - frame.x1 - 20) / 135.0;
  EXPECT_GT(frame.x1, 492);
  EXPECT_NEAR(axes[0], frame.x1 + 10 + 75 * s, 1.0);

  R().p1 = 50.0;
  all = Draw(492, 300, 932, 500);
  axes = Axes(all);
  ASSERT_EQ(axes.size(), 2u);
  EXPECT_NEAR(axes[1] - axes[0], 50 * 420.0 / 185.0, 1.0);

  Prepare_Bolted_Connection_For_Input(&R());
  Bolted_Page_State.second_plate_unchecked = 1;
  all = Record_Px([&] { Draw_Bolted_Connection_Page_Sketch(492, 300, 932, 500, &R()); });
  EXPECT_NE(std::find(all.begin(), all.end(), Px_Fgc(UI_Palette.UI_Light_Grey)), all.end());
  // The redraw took the switch into the record.
  EXPECT_EQ(R().options & BOLT_OPTION_PIN_0800, BOLT_OPTION_PIN_0800);
}

// A wide rectangle is scaled by the height and the frame centred; a narrow
// one by the width with the height shrunk to the drawing.
TEST_F(BoltedSketchTest, WideRectCentredNarrowRectShrinks) {
  // W 205, H 73.7 into 980 × 180: scale 180 / H, frame width 20 + 205 s.
  Px_Lines all = Draw(0, 0, 1000, 200);
  Rect r = Parse_Rect(Px_Calls(all, {"pxRect"}).at(0));
  EXPECT_EQ(Element_Sketch_Height, 200);
  EXPECT_EQ(r.y2, 200);
  const int width = r.x2 - r.x1;
  EXPECT_GT(width, 480);
  EXPECT_LT(width, 530);
  EXPECT_NEAR(r.x1 - 0, 1000 - r.x2, 2);

  all = Draw(0, 0, 220, 500);
  r = Parse_Rect(Px_Calls(all, {"pxRect"}).at(0));
  EXPECT_EQ(r.x1, 0);
  EXPECT_EQ(r.x2, 220);
  EXPECT_LT(Element_Sketch_Height, 120);
  EXPECT_EQ(r.y2, Element_Sketch_Height);
}

// Every kind draws its frame and stays inside it; degenerate extents draw
// nothing and leave the height 0.
TEST_F(BoltedSketchTest, EveryKindDrawsWithinItsFrame) {
  struct Case {
    const char *what;
    int kind;
    int fill; // a colour the picture must use
  } cases[] = {{"rivet", BOLT_KIND_RIVET, -1},
               // No tension parameters: the punching switch stays.
               {"injection", BOLT_KIND_INJECTION, 1},
               {"pin", BOLT_KIND_PIN, -1},
               {"anchor", BOLT_KIND_ANCHOR, 2}};
  for (const Case &c : cases) {
    Init_Element_Check_Model(&model);
    Set_Element_Check_Model_Defaults(&model);
    model.bolted.safety = &model.safety_factors;
    if (c.kind == BOLT_KIND_PIN) Make_Pin(&R(), &model.safety_factors);
    if (c.kind == BOLT_KIND_ANCHOR) {
      Make_Test_Anchor(&R(), TEST_M20, TEST_CLASS_8_8, 1, 300.0, &model.safety_factors);
      R().filler_present = 1;
      R().t_p = 30;
    }
    if (c.kind == BOLT_KIND_RIVET || c.kind == BOLT_KIND_INJECTION) {
      R().fastener.Kind = c.kind;
      R().fastener.Large_Key_Width = 0;
      R().fastener.Class_Index = TEST_CLASS_8_8;
      R().fastener.d0 = 21;
      R().shear_category = 1;
      Calc_Bolt_Record_Values(&R().fastener, nullptr, 0);
    }
    const Px_Lines all = Draw(492, 300, 932, 500);
    const Px_Lines rects = Px_Calls(all, {"pxRect"});
    ASSERT_EQ(rects.size(), 1u) << c.what;
    const Rect r = Parse_Rect(rects[0]);
    EXPECT_EQ(Element_Sketch_Height, r.y2 - 300) << c.what;
    for (const auto &p : Points(Px_Calls(all, {"pxFill", "pxTkLn"}))) {
      EXPECT_GE(p.first, r.x1) << c.what;
      EXPECT_LE(p.first, r.x2) << c.what;
      EXPECT_GE(p.second, r.y1) << c.what;
      EXPECT_LE(p.second, r.y2) << c.what;
    }
    const int colour = c.fill == 1   ? UI_Palette.UI_Peach
                       : c.fill == 2 ? UI_Palette.UI_Pale_Grey
                                     : UI_Palette.UI_Pale_Blue;
    EXPECT_NE(std::find(all.begin(), all.end(), Px_Fgc(colour)), all.end()) << c.what;
  }
  R().plate_1.t = R().plate_2.t = 0.0;
  R().fastener.Pin_Diameter = 0.0;
  R().fastener.Kind = 9;
  const Px_Lines none = Draw(492, 300, 932, 500);
  EXPECT_TRUE(Px_Calls(none, {"pxRect", "pxFill"}).empty());
}

// A thousand redraws leave the record as one redraw does: only the input
// check's corrections, no drift of the unit factors.
TEST_F(BoltedSketchTest, RedrawsLeaveTheRecordAsOneRedraw) {
  R().F_Ed = 123456.7;
  R().F_t_Ed = 98765.4;
  // A force whose page form walks away under repeated factors 1000 and 0.001.
  R().sum_F_v_Ed = 361521.14080565266;
  R().net_area = 11.69;
  R().options = 0x1000;
  R().fastener.Non_Standard_Size = 1;
  R().fastener.d = 19.3;
  Calc_Bolt_Record_Values(&R().fastener, nullptr, 0);
  Prepare_Bolted_Connection_For_Input(&R());
  Record_Px([&] { Draw_Bolted_Connection_Page_Sketch(492, 300, 932, 500, &R()); });
  const Bolted_Connection_Record once = R();
  const Bolted_Page_State_Record state = Bolted_Page_State;
  for (int i = 1; i < 1000; ++i) Draw_Bolted_Connection_Page_Sketch(492, 300, 932, 500, &R());
  EXPECT_EQ(std::memcmp(&once, &R(), sizeof once), 0);
  EXPECT_DOUBLE_EQ(R().F_Ed, once.F_Ed);
  EXPECT_NEAR(R().F_Ed, 123.4567, 1e-9);
  EXPECT_EQ(R().sum_F_v_Ed, once.sum_F_v_Ed);
  EXPECT_EQ(R().net_area, once.net_area);
  EXPECT_EQ(std::memcmp(&state, &Bolted_Page_State, sizeof state), 0);
}

} // namespace

namespace {

// The page on the whole 1024 × 768 frame, as its owner shows it: built,
// drawn once for the sketch's height, built again.
class BoltedPagePngTest : public BoltedPageTest {
protected:
  void SetUp() override {
    BoltedPageTest::SetUp();
    if (HasFatalFailure()) return;
    Open_Frame_Sized_Page(0, 0, 1023, 767);
    if (HasFatalFailure()) return;
  }

  void Show(const char *golden) {
    Prepare_Bolted_Connection_For_Input(&R());
    for (int pass = 0; pass < 2; ++pass) {
      Begin_Page();
      Set_Bolt_Input_Slot(0);
      int y = 30;
      Add_Bolted_Connection_Input_to_PS(&R(), area, 10, &y, 20, 16, 1010, 1);
      Finish_Scrollable_View_Area(area);
      ASSERT_EQ(Activate_Prop_Sheet(), 1);
    }
    Temp_Dir out;
    const std::string png = out.file("page.png");
    ASSERT_EQ(Zek_Frame_Write_PNG(png.c_str()), 1);
    Expect_Png_Golden(png, golden);
  }

  Scoped_Env no_display_{"DISPLAY", nullptr};
  Scoped_Env no_script_{"ZEK_EVENT_SCRIPT", nullptr};
};

TEST_F(BoltedPagePngTest, PresetPage) {
  EC3_NAD_Version = 1;
  R().U_max = 0.734;
  Show("stahl_ec3/sketch/bolted_page_preset.png");
}

TEST_F(BoltedPagePngTest, PinPage) {
  Make_Pin(&R(), &model.safety_factors);
  R().pin_geometry = 1;
  R().U_max = 1.2;
  Show("stahl_ec3/sketch/bolted_page_pin.png");
}

// The resin around the shank, double shear with a filler plate on both
// sides of plate 1.
TEST_F(BoltedPagePngTest, InjectionBoltDoubleShearPage) {
  R().fastener.Kind = BOLT_KIND_INJECTION;
  R().fastener.Large_Key_Width = 0;
  R().fastener.Class_Index = TEST_CLASS_8_8;
  Calc_Bolt_Record_Values(&R().fastener, nullptr, 0);
  R().shear_planes = 2;
  R().filler_present = 1;
  R().t_p = 6.0;
  R().shear_category = 1;
  Show("stahl_ec3/sketch/bolted_page_injection.png");
}

TEST_F(BoltedPagePngTest, AnchorBoltPage) {
  Make_Test_Anchor(&R(), TEST_M20, TEST_CLASS_8_8, 1, 300.0, &model.safety_factors);
  R().filler_present = 1;
  R().t_p = 30.0;
  R().alpha_M = 2.0;
  R().p1 = 150.0;
  R().e1_1 = 60.0;
  R().design_load_switch = 1;
  Show("stahl_ec3/sketch/bolted_page_anchor.png");
}

} // namespace
