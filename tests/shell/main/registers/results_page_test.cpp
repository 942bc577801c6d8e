// The results pages of register 5 built from results set into the edited
// model: the percentage and bar of a utilisation and which ones get a row,
// the check rows of a side read from its result fields, the rows of a
// cover-plate splice, the stiffness columns, the overall row with the
// verdict, the act button of the governing combination and the bounded
// percentage of a utilisation without bound.
#include "shell/main/registers/results_page.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "shell/main/registers/register_pages.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/verification/nchw_anschluss.h"
#include "tests/shell/main/main_window_layout.h"
#include "tests/shell/main/main_window_run.h"
#include "tests/shell/main/registers/register_page_items.h"

namespace {

using namespace register_page_items;

const int Green_Rows[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};

class ResultsPageTest : public Register_Page_Test {
protected:
  void SetUp() override {
    Register_Page_Test::SetUp();
    Governing_Preview_Request = 0;
  }
  Joint_Model &M() { return Current_Joint_Model; }
  // The fixture joint with a cleared result array of n combinations, the
  // stiffness columns off and no tolerance.
  void Prepare(const char *fixture, int application, int n) {
    Read(Joints + fixture, application);
    Alloc_Load_Table(&M().Loads, n, LOAD_KIND_NODE);
    Alloc_Combination_Results(&M());
    M().Rotational_Stiffness = 0;
    M().Output.tolerance = 0.0;
  }
  // Combination i and its present sides at u.
  void Set_Combination(int i, double u) {
    Combination_Result &r = M().Results[i];
    r.U = u;
    for (int k = 0; k < RESULT_SIDE_COUNT; k++)
      if (Is_Side_Present(&M().Geometry, k)) r.Side[k].U = u;
  }
  void Set_Maximum(double u) { M().Result_Extremes.Values[EXTREME_U_MAX] = u; }
  void Build() {
    Clear_Scrollable_View_Area(area);
    Build_Page_Results(area, 0, 0, 1023, 767);
  }
  // The column line between labels and bars as the header draws it (at
  // x 347 unless a longer text moved it), and how far the columns right of
  // it moved.
  int Column_Line() const {
    for (const Scrollable_View_Item *it : Items(SVI_LINE))
      if (it->y1 == 35 && it->y2 == 60 && it->x1 == it->x2 && it->x1 < 500) return it->x1;
    return -1;
  }
  int Shift() const {
    int shift = 0;
    for (const Scrollable_View_Item *it : Items(SVI_TEXT))
      if (it->y1 == 50 && std::string(it->text) == "Ausnutzung" && it->x1 < 800)
        shift = it->x1 - 370;
    return shift;
  }
  // The green bar whose frame stands at base line y: its length, -1 for
  // none.
  int Bar_Length(int y) const {
    const int x = 400 + Shift();
    for (const Scrollable_View_Item *it : Items(SVI_LINE))
      if (it->x1 == x && it->y1 == y - 9 && it->y2 == y - 9 &&
          it->colour == ZEK_COLOR_RGB(0, Green_Rows[0], 0))
        return it->x2 - x;
    return -1;
  }
  // The red bar of an error or a utilisation above 1 at base line y.
  bool Red_Bar(int y) const {
    bool box = false, crosses = false;
    const int x = 400 + Shift();
    for (const Scrollable_View_Item *it : Items(SVI_BOX))
      if (it->x1 == x && it->y1 == y - 8 && it->x2 == x + 100 && it->y2 == y - 1 &&
          it->colour == ZEK_COLOR_RGB(255, 0, 0))
        box = true;
    for (const Page_Text &t : Texts())
      if (t.text == "xxxxxxxxxxxx" && t.x == x + 2 && t.y == y - 2) crosses = true;
    return box && crosses;
  }
  // The percentage standing right-aligned at x 392 (moved with the
  // columns) on base line y, or "".
  std::string Percent_At(int y) const {
    const int x = 392 + Shift();
    for (const Page_Text &t : Texts())
      if (t.y == y && t.right_aligned && t.x == x) return t.text;
    return "";
  }
  // Every label left of the column line ends 5 px before it, every
  // percentage starts 2 px right of it.
  void Expect_Columns_Clear() const {
    const int line = Column_Line();
    for (const Page_Text &t : Texts()) {
      const int width = Text_Width(t.text.c_str(), t.font) + (t.bold ? 1 : 0);
      if (t.right_aligned && t.x == 392 + Shift()) {
        EXPECT_GE(t.x - width, line + 2) << t.text;
      } else if (!t.right_aligned && t.x < line && t.y < Y_Of("Gesamt") + 1) {
        EXPECT_LE(t.x + width + 5, line) << t.text;
      }
    }
  }
  // The rows below the combination row, as "x label percent" from the top.
  std::vector<std::string> Detail_Rows() const {
    std::vector<std::string> rows;
    const int total = Y_Of("Gesamt");
    for (const Page_Text &t : Texts())
      if (t.y > 80 && t.y < total && !t.right_aligned &&
          (t.x == 120 || t.x == 130 || t.x == 140 || t.x == 150) &&
          t.text.compare(0, 15, "Lastkombination") != 0)
        rows.push_back(std::to_string(t.x) + " " + t.text + " " + Percent_At(t.y));
    return rows;
  }
  int Y_Of(const std::string &text) const {
    std::unique_ptr<Page_Text> t = Find_Text(text);
    return t ? t->y : -1;
  }
};

// A utilisation of 0.4145 shows as 41 % and a bar of 42 px (the screen's
// rounding of 41.45); the combination row stands at y 80, the header's
// maximum in green at x 880.
TEST_F(ResultsPageTest, PercentAndBarOfTheCombinationRow) {
  Prepare("endplate_153_01.INP", 153, 1);
  Set_Combination(0, 0.4145);
  Set_Maximum(0.4145);
  Build();
  const std::unique_ptr<Page_Text> label = Find_Text("Lastkombination 1");
  ASSERT_TRUE(label);
  EXPECT_EQ(label->x, 120);
  EXPECT_EQ(label->y, 80);
  EXPECT_TRUE(label->bold);
  EXPECT_EQ(Percent_At(80), "41%");
  EXPECT_EQ(Bar_Length(80), 42);
  int header = 0;
  for (const Page_Text &t : Texts())
    if (t.text == "41%" && t.x == 880 && t.y == 50) {
      header++;
      EXPECT_EQ(t.colour, ZEK_COLOR_RGB(0, 128, 0));
      EXPECT_TRUE(t.bold);
    }
  EXPECT_EQ(header, 1);
  // The column heading and the lines above the table.
  const std::unique_ptr<Page_Text> heading = Find_Text("maximale");
  ASSERT_TRUE(heading);
  EXPECT_EQ(heading->x, 800);
  EXPECT_EQ(heading->y, 35);
  EXPECT_EQ(Line_Texts(50), (std::vector<std::string>{"Ausnutzung", "41%", "Ausnutzung"}));
}

// A row is shown above 0.01 and, as an error bar without percentage,
// below -0.1; a utilisation above 1 keeps its percentage beside the red bar.
TEST_F(ResultsPageTest, WhichUtilisationGetsARow) {
  const struct {
    double u;
    const char *percent; // null: no row
    int bar;             // green length, -1 the red bar
  } cases[] = {{0.01, nullptr, 0},      {0.0101, "1%", 1},         {-0.1, nullptr, 0},
               {-0.1001, "", -1},       {0.4145, "41%", 42},       {1.5, "150%", -1},
               {1e300, ">999999%", -1}, {std::nan(""), nullptr, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.u);
    Prepare("endplate_153_01.INP", 153, 1);
    Set_Combination(0, 0.6);
    Set_Maximum(0.6);
    M().Results[0].Side[0].U_w = c.u;
    Build();
    const int y = Y_Of("Schweißnähte");
    if (!c.percent) {
      EXPECT_EQ(y, -1);
      continue;
    }
    ASSERT_EQ(y, 97);
    EXPECT_EQ(Percent_At(y), c.percent);
    if (c.bar < 0)
      EXPECT_TRUE(Red_Bar(y));
    else
      EXPECT_EQ(Bar_Length(y), c.bar);
  }
}

// Each check row reads its field of the side result, in the order of the
// page; the c/t rows stand under their cross-sections, the bolts take the
// larger of shear and bearing, the layer the larger of its two values.
TEST_F(ResultsPageTest, CheckRowsReadTheFieldsOfTheSideResult) {
  Prepare("endplate_153_01.INP", 153, 1);
  Set_Combination(0, 0.5);
  Set_Maximum(0.5);
  Side_Result &s = M().Results[0].Side[0];
  s.U_sigma_c = 0.21, s.U_ct_c = 0.22, s.U_sigma_b = 0.23, s.U_ct_b = 0.24;
  s.U_sigma_v = 0.25, s.U_ct_v = 0.26, s.U_MNV = 0.27, s.U_v = 0.28, s.U_v2 = 0.29;
  s.U_ep = 0.31, s.U_bw = 0.32, s.U_cf = 0.33, s.U_pl = 0.34, s.U_wp = 0.35, s.U_Gk = 0.36;
  s.U_w = 0.37, s.U_st = 0.38, s.U_sp = 0.39, s.U_sc = 0.41, s.U_splice = 0.42, s.U_tp = 0.43;
  s.Components.Layer_Utilisation = 0.45, s.Components.Bolt_Utilisation = 0.44;
  Build();
  const std::vector<std::string> expected = {"130 Querschnitt Stütze 21%",
                                             "150 c/t-Verhältnis 22%",
                                             "130 Querschnitt Träger 23%",
                                             "150 c/t-Verhältnis 24%",
                                             "130 Querschnitt Träger ohne Voute 25%",
                                             "150 c/t-Verhältnis 26%",
                                             "130 Biegung 27%",
                                             "130 Abscheren/Lochleibung 29%",
                                             "130 Schub im Stirnblech 31%",
                                             "130 Schub im Trägersteg 32%",
                                             "130 Schub im Stützenflansch 33%",
                                             "130 Schub im Trägersteg 34%",
                                             "130 Stützenstegfeld (Gk 1) 35%",
                                             "130 Teilschnittgrößen 36%",
                                             "130 Schweißnähte 37%",
                                             "130 Stegsteifen (Rippen) 38%",
                                             "130 Schubfeldnachweis 39%",
                                             "130 Beulnachweis 41%",
                                             "130 Stirnblechstoß 42%",
                                             "130 Zuglasche - Schraubenverbindungen 43%",
                                             "130 Thermische Trennschicht 45%"};
  EXPECT_EQ(Detail_Rows(), expected);
  // One row every 17 px below the combination; the block closes 6 px below
  // its last row, "Gesamt" stands 40 px below it.
  EXPECT_EQ(Y_Of("Querschnitt Stütze"), 97);
  EXPECT_EQ(Y_Of("Thermische Trennschicht"), 80 + 21 * 17);
  EXPECT_EQ(Y_Of("Gesamt"), 80 + 21 * 17 + 40);
  int closing = 0;
  for (const Scrollable_View_Item *it : Items(SVI_LINE))
    if (it->y1 == 80 + 21 * 17 + 6 && it->y2 == it->y1 && it->x1 == 120 && it->x2 == 540 + Shift())
      closing++;
  EXPECT_EQ(closing, 1);
  // The longest label, "Zuglasche - Schraubenverbindungen" at x 130 (33
  // characters of the page font, about 200 px), ends left of x 342: the
  // column line stays where it is.
  const int strap_end = 130 + Text_Width("Zuglasche - Schraubenverbindungen", ZEK_FONT_NORMAL);
  ASSERT_LE(strap_end + 5, 347);
  EXPECT_EQ(Column_Line(), 347);
  EXPECT_EQ(Shift(), 0);
  Expect_Columns_Clear();
  // Without that row the page keeps its places.
  s.U_tp = 0.0;
  Build();
  EXPECT_EQ(Column_Line(), 347);
  EXPECT_EQ(Shift(), 0);
  Expect_Columns_Clear();
  s.U_tp = 0.43;

  // Without its cross-section a c/t check has no row; a haunched beam is
  // marked.
  s.U_sigma_c = 0.0;
  M().Geometry.Side[0].Haunch_Present = 1;
  Build();
  const std::vector<std::string> rows = Detail_Rows();
  ASSERT_GE(rows.size(), 2u);
  EXPECT_EQ(rows[0], "130 Querschnitt Träger 23%");
  const std::unique_ptr<Page_Text> haunch = Find_Text("mit Voute");
  ASSERT_TRUE(haunch);
  EXPECT_EQ(haunch->x, 245);
  EXPECT_EQ(haunch->y, Y_Of("Querschnitt Träger"));
}

// The bending row's label follows the interaction and the tension strap;
// a frame corner of variant 3 shows its beam and column connections in
// place of the end-plate splice.
TEST_F(ResultsPageTest, LabelsOfBendingStiffenersAndConnections) {
  Prepare("endplate_153_01.INP", 153, 1);
  Set_Combination(0, 0.5);
  Set_Maximum(0.5);
  M().Results[0].Side[0].U_MNV = 0.3;
  M().Results[0].Side[0].U_tp = 0.2;
  Joint_Geometry_Block &g = M().Geometry;
  g.Always_MN = 1;
  g.Interaction_Method = INTERACTION_MNV_CERFONTAINE;
  ASSERT_EQ(M().Geometry.Side[0].Connection_Kind, CONNECTION_END_PLATE);
  Build();
  EXPECT_EQ(Y_Of("MNV-Interaktion"), 97);
  g.Always_MN = 0;
  g.Tension_Strap = 1;
  Build();
  EXPECT_EQ(Y_Of("Zuglasche - Schweißverbindungen"), 97);
  g.Tension_Strap = 0;
  Build();
  EXPECT_EQ(Y_Of("Biegung"), 97);

  Prepare("sketch_diagonal_corner_154_01.INP", 154, 1);
  ASSERT_EQ(M().Geometry.Configuration, JOINT_FRAME_CORNER);
  ASSERT_EQ(M().Geometry.Variant, VARIANT_DIAGONAL);
  ASSERT_EQ(M().Geometry.Sides, SIDES_RIGHT);
  Set_Combination(0, 0.5);
  Set_Maximum(0.5);
  Side_Result &s = M().Results[0].Side[0];
  s.U = 0.5, s.U_splice = 0.45, s.U_st = 0.3;
  Build();
  EXPECT_EQ(Detail_Rows(),
            (std::vector<std::string>{"130 Trägeranschluss 50%", "130 Stützenanschluss 45%",
                                      "130 Stegsteifen / Zugblech 30%"}));
}

// Both sides: a row per side with the larger of its beam and column
// connections (an error of either, or a method that does not apply, is the
// side's error), its checks below it.
TEST_F(ResultsPageTest, TwoSidedJointHasARowPerSide) {
  Prepare("twosided_153_01.INP", 153, 1);
  ASSERT_EQ(M().Geometry.Sides, SIDES_BOTH);
  Set_Combination(0, 0.7);
  Set_Maximum(0.7);
  Side_Result *s = M().Results[0].Side;
  s[0].U = 0.6, s[0].U_splice = 0.65, s[0].U_w = 0.2;
  s[1].U = 0.7, s[1].U_w = 0.3;
  Build();
  EXPECT_EQ(Detail_Rows(),
            (std::vector<std::string>{"120 Anschluss rechts 65%", "130 Schweißnähte 20%",
                                      "130 Stirnblechstoß 65%", "120 Anschluss links 70%",
                                      "130 Schweißnähte 30%"}));
  s[0].U_splice = -1.0;
  s[1].Computed_Components |= RESULT_METHOD_NOT_APPLICABLE;
  Build();
  EXPECT_TRUE(Red_Bar(Y_Of("Anschluss rechts")));
  EXPECT_EQ(Percent_At(Y_Of("Anschluss links")), "");
}

// With 11 combinations (a cover-plate splice: 6) only the combination rows
// are shown; one fewer shows the checks too.
TEST_F(ResultsPageTest, ManyCombinationsShowOnlyTheirRows) {
  const struct {
    const char *fixture;
    int application, n;
    bool details;
  } cases[] = {{"endplate_153_01.INP", 153, 10, true},
               {"endplate_153_01.INP", 153, 11, false},
               {"coverplate_165_01.INP", 165, 5, true},
               {"coverplate_165_01.INP", 165, 6, false}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + " " + std::to_string(c.n));
    Prepare(c.fixture, c.application, c.n);
    for (int i = 0; i < c.n; i++) {
      Set_Combination(i, 0.3 + 0.01 * i);
      M().Results[i].Side[0].U_w = 0.2;
      M().Results[i].Side[0].U_sigma_cut = 0.2;
    }
    Set_Maximum(0.3 + 0.01 * (c.n - 1));
    Build();
    for (int i = 0; i < c.n; i++)
      EXPECT_EQ(Count_Text("Lastkombination " + std::to_string(i + 1)), 1);
    const int rows_per_block = c.details ? 2 : 1;
    EXPECT_EQ(Detail_Rows().size(), c.details ? size_t(c.n) : 0u);
    // The blocks follow each other 20 px apart.
    EXPECT_EQ(Y_Of("Lastkombination 2"), 80 + 17 * (rows_per_block - 1) + 20);
  }
}

// Without combinations, or with none above 0.01, the table is empty and
// "Gesamt" stands at y 100; 0.01 gets no row.
TEST_F(ResultsPageTest, EmptyTablePutsTheTotalAtY100) {
  Read(Joints + "endplate_153_01.INP", 153);
  ASSERT_EQ(M().Results, nullptr);
  Build();
  EXPECT_EQ(Y_Of("Gesamt"), 100);
  EXPECT_EQ(Find_Text("Lastkombination 1"), nullptr);

  Prepare("endplate_153_01.INP", 153, 2);
  Set_Combination(0, 0.01);
  Build();
  EXPECT_EQ(Y_Of("Gesamt"), 100);
  EXPECT_EQ(Find_Text("Lastkombination 1"), nullptr);
  EXPECT_EQ(Find_Text("Lastkombination 2"), nullptr);
  EXPECT_TRUE(Act_Buttons().empty());
}

// "Rotationssteifigkeit" adds the columns of stiffness and rotation: N mm
// per rad as kNm/rad, a rigid 1e20 as 0, "---" without stiffness; without
// it the table ends at x 540 and the act button's box spans 525 to 680.
TEST_F(ResultsPageTest, StiffnessColumnsFollowTheSettingsSwitch) {
  const struct {
    int stiffness, right_edge, box_x1, box_x2, button_x;
  } layouts[] = {{0, 540, 525, 680, 555}, {1, 770, 765, 920, 795}};
  for (const auto &l : layouts) {
    SCOPED_TRACE(l.stiffness);
    Prepare("endplate_153_01.INP", 153, 1);
    M().Rotational_Stiffness = l.stiffness;
    Set_Combination(0, 0.5);
    Set_Maximum(0.5);
    Build();
    int top_line = 0, column_lines = 0;
    for (const Scrollable_View_Item *it : Items(SVI_LINE)) {
      if (it->y1 == 60 && it->y2 == 60 && it->x1 == 120) {
        top_line++;
        EXPECT_EQ(it->x2, l.right_edge);
      }
      if (it->y1 == 35 && it->y2 == 60 && (it->x1 == 547 || it->x1 == 667)) column_lines++;
    }
    EXPECT_EQ(top_line, 1);
    EXPECT_EQ(column_lines, l.stiffness ? 2 : 0);
    EXPECT_EQ(Find_Text("Steifigkeit") != nullptr, l.stiffness == 1);
    EXPECT_EQ(Find_Text("Verdrehung") != nullptr, l.stiffness == 1);
    int boxes = 0;
    for (const Scrollable_View_Item *it : Items(SVI_BOX))
      if (it->colour == ZEK_COLOR_RGB(255, 255, 196)) {
        boxes++;
        EXPECT_EQ(it->x1, l.box_x1);
        EXPECT_EQ(it->x2, l.box_x2);
        EXPECT_LE(it->y1, 80 - 9);
        EXPECT_GE(it->y2, 80 + 4);
      }
    EXPECT_EQ(boxes, 1);
    const auto buttons = Act_Buttons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->x1, l.button_x - 20);
    EXPECT_EQ(buttons[0]->y1, 80 - 9);
  }

  const struct {
    double S_j, phi;
    const char *stiffness, *rotation;
  } values[] = {{1e20, 0.0, "0", "0.000°"},
                {2.5e21, 0.001, "0", "0.057°"},
                {2.5e10, 0.0035, "25000", "0.201°"},
                {0.001, 0.0035, "---", "---"},
                {0.0, 0.0, "---", "---"}};
  for (const auto &v : values) {
    SCOPED_TRACE(v.S_j);
    Prepare("endplate_153_01.INP", 153, 1);
    M().Rotational_Stiffness = 1;
    Set_Combination(0, 0.5);
    Set_Maximum(0.5);
    M().Results[0].Side[0].S_j = v.S_j;
    M().Results[0].Side[0].phi_j_Ed = v.phi;
    Build();
    std::string stiffness, unit, rotation;
    for (const Page_Text &t : Texts()) {
      if (t.y != 80) continue;
      if (t.right_aligned && t.x == 610) stiffness = t.text;
      if (!t.right_aligned && t.x == 615) unit = t.text;
      if (t.right_aligned && t.x == 752) rotation = t.text;
    }
    EXPECT_EQ(stiffness, v.stiffness);
    EXPECT_EQ(unit, std::string(v.stiffness) == "---" ? "" : "kNm/rad");
    EXPECT_EQ(rotation, v.rotation);
  }
}

// A maximum of 1.04 stands red in the header and, with a tolerance of 5 %,
// gives no verdict; 3 % does, 30 px below "Gesamt", as does a failed
// calculation; a method that does not apply has its own verdict.
TEST_F(ResultsPageTest, VerdictWithinTheTolerance) {
  const struct {
    int application;
    const char *fixture;
    double u, tolerance;
    int failed, method_bit;
    const char *verdict; // null: none
  } cases[] = {
      {153, "endplate_153_01.INP", 1.04, 5.0, 0, 0, nullptr},
      {153, "endplate_153_01.INP", 1.04, 3.0, 0, 0, "Tragfähigkeit nicht gewährleistet"},
      {153, "endplate_153_01.INP", 0.5, 0.0, 1, 0, "Tragfähigkeit nicht gewährleistet"},
      {153, "endplate_153_01.INP", 0.5, 0.0, 0, 1, "Verfahren nicht anwendbar"},
      {161, "splice_layer_161_01.INP", -0.05, 0.0, 0, 0, nullptr},
      {165, "coverplate_165_01.INP", -0.05, 0.0, 0, 0, "Tragfähigkeit nicht gewährleistet"},
      {165, "coverplate_165_01.INP", 1.04, 5.0, 0, 0, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.application) + " " + std::to_string(c.u));
    Prepare(c.fixture, c.application, 1);
    M().Output.tolerance = c.tolerance;
    Set_Combination(0, c.u);
    Set_Maximum(c.u);
    M().Result_Extremes.Words[EXTREME_FAILED] = c.failed;
    if (c.method_bit) M().Results[0].Side[0].Computed_Components |= RESULT_METHOD_NOT_APPLICABLE;
    Build();
    const int total = Y_Of("Gesamt");
    ASSERT_GT(total, 0);
    std::string verdict;
    int verdict_y = -1;
    for (const Page_Text &t : Texts())
      if (t.y > total && t.x == 120) {
        verdict = t.text;
        verdict_y = t.y;
        EXPECT_EQ(t.colour, ZEK_COLOR_RGB(255, 0, 0));
        EXPECT_TRUE(t.bold);
      }
    if (!c.verdict) {
      EXPECT_EQ(verdict, "");
    } else {
      EXPECT_EQ(verdict, std::string(c.verdict) + " (s. Druckliste) !!");
      EXPECT_EQ(verdict_y, total + (c.application == 165 ? 50 : 30));
    }
    if (c.method_bit) {
      EXPECT_TRUE(Red_Bar(80));
    }
  }
  // The header of 1.04: red.
  Prepare("endplate_153_01.INP", 153, 1);
  Set_Combination(0, 1.04);
  Set_Maximum(1.04);
  Build();
  bool red = false;
  for (const Page_Text &t : Texts())
    if (t.x == 880 && t.y == 50) red = t.text == "104%" && t.colour == ZEK_COLOR_RGB(255, 0, 0);
  EXPECT_TRUE(red);
  M().Result_Extremes.Words[EXTREME_FAILED] = 1;
  Build();
  bool crossed = false;
  for (const Page_Text &t : Texts())
    if (t.x == 880 && t.y == 50) crossed = t.text == "XXXXXX";
  EXPECT_TRUE(crossed);
}

// One act button, on the first erroneous or governing combination; mode
// 161 has none; the next build after its click shows the list once.
TEST_F(ResultsPageTest, OneActButtonOnTheGoverningCombination) {
  const struct {
    int application;
    const char *fixture;
    double u[3], maximum;
    int button_row; // 0: none
    const char *label;
  } cases[] = {
      {153, "endplate_153_01.INP", {0.5, 0.8, 0.8}, 0.8, 2, "maßgeb. Lk anzeigen"},
      {153, "endplate_153_01.INP", {0.5, -1.0, 0.9}, -1.0, 2, "Fehler, Lk anzeigen"},
      {154, "framecorner_154_01.INP", {0.9, 0.5, 0.2}, 0.9, 1, "maßgeb. Lk anzeigen"},
      {165, "coverplate_165_01.INP", {0.2, 0.3, 0.45}, 0.45, 3, "maßgeb. Lk anzeigen"},
      {161, "splice_layer_161_01.INP", {0.5, 0.8, 0.8}, 0.8, 0, nullptr},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.application);
    Prepare(c.fixture, c.application, 3);
    for (int i = 0; i < 3; i++) Set_Combination(i, c.u[i]);
    Set_Maximum(c.maximum);
    Build();
    const auto buttons = Act_Buttons();
    if (!c.button_row) {
      EXPECT_TRUE(buttons.empty());
      EXPECT_EQ(Find_Text("maximale"), nullptr);
      continue;
    }
    ASSERT_EQ(buttons.size(), 1u);
    const int row_y = Y_Of("Lastkombination " + std::to_string(c.button_row));
    EXPECT_EQ(buttons[0]->y1, row_y - 9);
    EXPECT_EQ(Y_Of(c.label), row_y);
  }
}

// The percentage is bounded: 1e300 neither overruns nor shows a number of
// 303 digits.
TEST(ResultsPercent, BoundedFormatting) {
  const struct {
    double u;
    const char *text;
  } cases[] = {{0.4145, "41%"},      {1.04, "104%"},
               {9999.99, "999999%"}, {9999.995, ">999999%"},
               {1e300, ">999999%"},  {std::numeric_limits<double>::infinity(), ">999999%"},
               {std::nan(""), "---"}};
  for (const auto &c : cases) {
    char out[12];
    EXPECT_STREQ(Format_Utilisation_Percent(out, sizeof out, c.u), c.text) << c.u;
  }
  char tiny[4];
  EXPECT_STREQ(Format_Utilisation_Percent(tiny, sizeof tiny, 1e300), ">99");
}

// An unbounded utilisation on the page: the red bar beside the bounded
// percentage, the header's maximum bounded too.
TEST_F(ResultsPageTest, UnboundedUtilisationShowsTheRedBar) {
  Prepare("endplate_153_01.INP", 153, 1);
  Set_Combination(0, 1e300);
  Set_Maximum(1e300);
  Build();
  EXPECT_TRUE(Red_Bar(80));
  EXPECT_EQ(Percent_At(80), ">999999%");
  // The long percentage keeps its gap to the column line: the bars move.
  EXPECT_EQ(Column_Line(), 347);
  EXPECT_GT(Shift(), 0);
  Expect_Columns_Clear();
  bool header = false;
  for (const Page_Text &t : Texts())
    if (t.x == 880 + Shift() && t.y == 50) header = t.text == ">999999%";
  EXPECT_TRUE(header);
  EXPECT_NE(Find_Text("Tragfähigkeit nicht gewährleistet (s. Druckliste) !!"), nullptr);
}

// The splice: the left beam first; "links"/"rechts" where both beams have
// the value; the plates of a flange the larger of outer and inner, its
// bolts only when shear and bearing both count.
TEST_F(ResultsPageTest, CoverPlateSpliceRowsOfBothBeams) {
  Prepare("coverplate_165_01.INP", 165, 1);
  Set_Combination(0, 0.8);
  Set_Maximum(0.8);
  Side_Result *s = M().Results[0].Side;
  s[0].U_max = 0.8;
  const double top[5] = {0.5, 0.3, 0.6, 0.4, 0.7};
  const double bottom[5] = {0.25, 0.35, 0.0, 0.45, 0.0};
  for (int i = 0; i < 5; i++) s[0].U_top[i] = top[i], s[0].U_bottom[i] = bottom[i];
  s[0].U_stress_web = 0.15, s[0].U_web_Plates = 0.2, s[0].U_web_Further = 0.22;
  s[0].U_web_Bolt_Shear = 0.3, s[0].U_web_Bolt_Bearing = 0.28;
  s[0].U_sigma_cut = 0.55, s[0].U_ct_cut = 0.12;
  s[1].U_max = 0.005;
  s[1].U_sigma_cut = 0.5, s[1].U_ct_cut = 0.0;
  Build();
  EXPECT_EQ(Detail_Rows(),
            (std::vector<std::string>{
                "130 Laschennachweis 80%", "140 Spannungen im Obergurt 50%", "150 Laschen 60%",
                "150 Schrauben 70%", "140 Spannungen im Untergurt 25%", "150 Laschen 35%",
                "140 Spannungen im Steg 15%", "150 Laschen 22%", "150 Schrauben 30%",
                "130 Querschnittsnachweis links 55%", "130 Nachweis c/t-Wert 12%",
                "130 Querschnittsnachweis rechts 50%"}));
  s[1].U_max = 0.4;
  Build();
  EXPECT_EQ(Y_Of("Laschennachweis links"), 97);
  EXPECT_GT(Y_Of("Laschennachweis rechts"), Y_Of("Querschnittsnachweis links"));
  // The splice's table ends at x 570.
  int top_line = 0;
  for (const Scrollable_View_Item *it : Items(SVI_LINE))
    if (it->y1 == 60 && it->y2 == 60 && it->x1 == 120 && it->x2 == 570) top_line++;
  EXPECT_EQ(top_line, 1);
}

// The program on POS1: the results tab computes, a click on "maßgeb. Lk
// anzeigen" shows the list of the governing combination at the next build,
// and only then: the page built again (a click beside the button, the tab
// once more) shows nothing.
TEST_F(ResultsPageTest, ActButtonShowsTheGoverningListOnce) {
  using namespace main_window_layout;
  // The button where the program puts it: POS1 with its annex, computed as
  // the results tab computes it.
  Read(Examples + "POS1_01.INP", 153, true);
  Run_Joint_Verification(&M(), nullptr);
  EXPECT_NEAR(M().Result_Extremes.Values[EXTREME_U_MAX], 0.775, 0.0005);
  Build();
  const std::unique_ptr<Page_Text> button = Find_Text("maßgeb. Lk anzeigen");
  ASSERT_TRUE(button);

  main_window_run::Position_Run run(Examples, "POS1", 153);
  const std::string script = Click(Tab(5)) + Click_Act_Button(button->x, button->y) +
                             "click 700 600\n" + Click(Tab(4)) + Click(Tab(5)) +
                             End_Without_Saving();
  const trelix_process::Run_Result r = run.Run(script);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  size_t shown = 0;
  for (size_t at = r.err.find("Die Ausgabeliste liegt in\n"); at != std::string::npos;
       at = r.err.find("Die Ausgabeliste liegt in\n", at + 1))
    shown++;
  EXPECT_EQ(shown, 1u) << r.err;
}

} // namespace
