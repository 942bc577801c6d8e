// The sketch of a weld group's calculation section: closed graphic blocks,
// the weld numbers beside their lines on the profile's frame, the weld list
// beside the sketch and the text below it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "material/plate.h"
#include "material/stbmat.h"
#include "platform/oliview/olicheck.h"
#include "platform/oliview/olilayout.h"
#include "platform/oliview/olimodel.h"
#include "stahl_ec3/anschluss/checks/weld_group.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_record.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

// The eight fillet welds a = 5 around an IPE 300 in S235, under N and M_y:
// slot 0 the top outer line, 1 and 5 the inner lines of the top flange, 2
// and 6 the web faces, 3 the bottom outer line, 4 and 7 the inner lines of
// the bottom flange; slot i carries the number i + 1.
void Set_IPE300_Group(Weld_Group_Record *g) {
  Init_Weld_Group_Record(g);
  Init_Catalogue_Profile(&g->profile, PROFILE_TYPE_I, "IPE300");
  g->profile.material.grade = 0;
  Calc_Steel_Material_Design_Values(&g->profile.material, 20, nullptr, 0, "");
  Init_Plate_Record(&g->plate);
  g->plate.t = 20;
  g->plate.b = 150;
  g->plate.l = 300;
  g->plate.material.grade = 0;
  Calc_Steel_Material_Design_Values(&g->plate.material, 20, nullptr, 0, "");
  g->gamma_M2 = 1.25;
  for (int i = 0; i < 8; i++) {
    g->a[i] = 5.0;
    g->number[i] = i + 1;
  }
  g->mode = 1;
  g->N_Ed = 200e3;
  g->M_y_Ed = 50e6;
}

struct Laid_Out_List {
  Oli_Document doc;
  Oli_Layout layout;
};

void Lay_Out(const std::string &list, Laid_Out_List *out) {
  FILE *problems = tmpfile();
  EXPECT_EQ(Parse_OLI_Document(list.data(), list.size(), &out->doc, problems), 0)
      << Stream_Bytes(problems);
  fclose(problems);
  Oli_Layout_Document(&out->doc, &out->layout, nullptr);
}

const Oli_Layout_Item *Line_Starting(const Oli_Layout &layout, const std::string &start) {
  for (const Oli_Layout_Page &page : layout.pages)
    for (const Oli_Layout_Item &item : page.items) {
      if (item.kind != OLI_ITEM_TEXT) continue;
      std::string text;
      for (const Oli_Run &run : item.runs) text += run.text;
      if (text.rfind(start, 0) == 0) return &item;
    }
  return nullptr;
}

TEST_F(JointTest, WeldGroupSketchClosesItsGraphic) {
  Weld_Group_Record g;
  Set_IPE300_Group(&g);
  ASSERT_EQ(Check_Weld_Group_Line_Section(&g, stream, 2, 1, 1, 0), 0);
  const std::string list = Bytes();
  // The profile's own graphic, then the one with the weld numbers.
  const size_t open = list.rfind("#SHOWGRAFIC\n");
  ASSERT_NE(open, std::string::npos);
  ASSERT_NE(list.find("#SHOWGRAFIC\n"), open);
  // The block ends with its " -1" before the next record starts.
  const size_t next = list.find("\n#", open + 1);
  ASSERT_NE(next, std::string::npos);
  const std::string block = list.substr(open, next + 1 - open);
  ASSERT_GE(block.size(), 5u);
  EXPECT_EQ(block.substr(block.size() - 5), "\n -1\n") << block;
}

TEST_F(JointTest, WeldNumbersLieOverTheProfileWithTheListBesideAndTheTextBelow) {
  Weld_Group_Record g;
  Set_IPE300_Group(&g);
  ASSERT_EQ(Check_Weld_Group_Line_Section(&g, stream, 2, 1, 1, 0), 0);
  Laid_Out_List out;
  Lay_Out(Bytes(), &out);
  std::vector<const Oli_Layout_Item *> grafics;
  for (const Oli_Layout_Item &item : out.layout.pages[0].items)
    if (item.kind == OLI_ITEM_GRAFIC) grafics.push_back(&item);
  ASSERT_EQ(grafics.size(), 2u);
  // The numbers are a layer on the profile's frame.
  const Oli_Layout_Item &profile = *grafics[0];
  EXPECT_DOUBLE_EQ(grafics[1]->x, profile.x);
  EXPECT_DOUBLE_EQ(grafics[1]->y, profile.y);
  EXPECT_DOUBLE_EQ(grafics[1]->width, profile.width);
  EXPECT_DOUBLE_EQ(grafics[1]->height, profile.height);
  // The list stands beside the sketch, from its top.
  const Oli_Layout_Item *first = Line_Starting(out.layout, "Naht 1: aw = 5.0 mm");
  ASSERT_NE(first, nullptr);
  const Oli_Ink_Box ink = Oli_Item_Ink(&out.doc, &out.layout, first);
  EXPECT_GT(ink.x1, profile.x + profile.width);
  EXPECT_LT(ink.y1, profile.y + 0.5 * OLI_CM_PT);
  // The design forces follow below the sketch.
  const Oli_Layout_Item *forces = Line_Starting(out.layout, "Bemessungsgr");
  ASSERT_NE(forces, nullptr);
  EXPECT_GT(forces->y - forces->size_pt, profile.y + profile.height);
  std::vector<Oli_Layout_Overlap> overlaps;
  EXPECT_EQ(Oli_Check_Layout(&out.doc, &out.layout, &overlaps), 0);
}

TEST_F(JointTest, WeldNumbersStandBesideTheirLinesAwayFromTheFlanges) {
  Weld_Group_Record g;
  Set_IPE300_Group(&g);
  ASSERT_EQ(Check_Weld_Group_Line_Section(&g, stream, 2, 1, 1, 0), 0);
  Laid_Out_List out;
  Lay_Out(Bytes(), &out);
  const Oli_Block *numbers = nullptr;
  for (const Oli_Block &b : out.doc.blocks)
    if (b.kind == OLI_BLOCK_GRAFIC) numbers = &b;
  ASSERT_NE(numbers, nullptr);
  // 300 mm fit into 4.2 cm at the step 1:7143 of 100: 71.43 mm per cm; the
  // numbers stand 0.1 cm off their lines, in cm of the window (y down).
  const double s = 71.43, h = 300.0, t_f = 10.7, web_left = 75.0 - 3.55, web_right = 75.0 + 3.55;
  struct Expected {
    const char *number;
    double x, y; // the anchor; NAN: not checked
    int code;    // 200 + horizontal (1 left, 2 centre, 4 right) + vertical (8 middle, 24 top)
  } expected[] = {
      {"1", NAN, -0.1, 202},                // over the top flange
      {"2", NAN, t_f / s + 0.1, 226},       // under the top flange, between the flanges
      {"3", web_left / s - 0.1, NAN, 212},  // left of the web
      {"4", NAN, h / s + 0.1, 226},         // under the bottom flange
      {"5", NAN, (h - t_f) / s - 0.1, 202}, // over the bottom flange, between the flanges
      {"7", web_right / s + 0.1, NAN, 209}, // right of the web
  };
  for (const Expected &e : expected) {
    SCOPED_TRACE(e.number);
    const Oli_Grafic_Record *found = nullptr;
    for (const Oli_Grafic_Record &rec : numbers->records)
      if (rec.code == 9 && rec.text == e.number) found = &rec;
    ASSERT_NE(found, nullptr);
    ASSERT_EQ(found->numbers.size(), 5u);
    if (!std::isnan(e.x)) {
      EXPECT_NEAR(found->numbers[0], e.x, 1e-5);
    }
    if (!std::isnan(e.y)) {
      EXPECT_NEAR(found->numbers[1], e.y, 1e-5);
    }
    EXPECT_EQ(found->numbers[4], e.code);
  }
}

TEST_F(JointTest, AngleNumbersTurnWithTheAngle) {
  // An L 150 x 100 x 10, its four faces welded: slot 0 the outer and slot 1
  // the inner face of the leg along y (at the depth 150), slot 2 the outer
  // and slot 6 the inner face of the leg along z. The sketch lays the leg
  // along z along x at its bottom and stands the other at its left.
  Weld_Group_Record g;
  Set_IPE300_Group(&g);
  Init_Catalogue_Profile(&g.profile, PROFILE_TYPE_ANGLE, "L150X100X10");
  g.profile.material.grade = 0;
  Calc_Steel_Material_Design_Values(&g.profile.material, 20, nullptr, 0, "");
  ASSERT_DOUBLE_EQ(g.profile.h, 150.0);
  ASSERT_DOUBLE_EQ(g.profile.b_fo, 100.0);
  for (int i = 0; i < 8; i++) g.a[i] = 0.0;
  for (int slot : {0, 1, 2, 6}) g.a[slot] = 4.0;
  g.M_y_Ed = 5e6;
  ASSERT_EQ(Check_Weld_Group_Line_Section(&g, stream, 2, 0, 1, 0), 0);
  Laid_Out_List out;
  Lay_Out(Bytes(), &out);
  const Oli_Block *numbers = nullptr;
  for (const Oli_Block &b : out.doc.blocks)
    if (b.kind == OLI_BLOCK_GRAFIC) numbers = &b;
  ASSERT_NE(numbers, nullptr);
  // 100 mm fit into 4.2 cm at 1:2381 of 100: 23.81 mm per cm.
  const double s = 23.81;
  struct Expected {
    const char *number;
    double x, y;
    int code;
  } expected[] = {
      {"1", -0.1, 50 / s, 212},          // left of the standing leg
      {"2", 10 / s + 0.1, NAN, 209},     // right of its inner face
      {"3", 75 / s, 100 / s + 0.1, 226}, // under the lying leg
      {"7", NAN, 90 / s - 0.1, 202},     // over its inner face
  };
  for (const Expected &e : expected) {
    SCOPED_TRACE(e.number);
    const Oli_Grafic_Record *found = nullptr;
    for (const Oli_Grafic_Record &rec : numbers->records)
      if (rec.code == 9 && rec.text == e.number) found = &rec;
    ASSERT_NE(found, nullptr);
    if (!std::isnan(e.x)) {
      EXPECT_NEAR(found->numbers[0], e.x, 1e-5);
    }
    if (!std::isnan(e.y)) {
      EXPECT_NEAR(found->numbers[1], e.y, 1e-5);
    }
    EXPECT_EQ(found->numbers[4], e.code);
  }
}

TEST_F(JointTest, EndPointsOfARoundSectionAreFilledDiscs) {
  // A tube 168.3 x 8 welded all round: its four end points as discs in the
  // colour of fillet welds, filled solid (not painted white), each with its
  // outline and number.
  Weld_Group_Record g;
  Set_IPE300_Group(&g);
  Init_Profile_Record(&g.profile);
  g.profile.profile_class = PROFILE_CLASS_PARAMETRIC;
  g.profile.type = PROFILE_TYPE_TUBE;
  g.profile.h = 168.3;
  g.profile.t_w = 8;
  Check_Profile_Record(&g.profile, nullptr, 0, "");
  g.profile.material.grade = 0;
  Calc_Steel_Material_Design_Values(&g.profile.material, 20, nullptr, 0, "");
  for (int i = 1; i < 8; i++) g.a[i] = 0.0;
  g.V_z_Ed = 50e3; // with M_y: the points of the moment and of the shear
  ASSERT_EQ(Check_Weld_Group_Line_Section(&g, stream, 2, 0, 1, 0), 0);
  Laid_Out_List out;
  Lay_Out(Bytes(), &out);
  const Oli_Block *numbers = nullptr;
  for (const Oli_Block &b : out.doc.blocks)
    if (b.kind == OLI_BLOCK_GRAFIC) numbers = &b;
  ASSERT_NE(numbers, nullptr);
  int fill = -1, discs = 0, labels = 0;
  for (const Oli_Grafic_Record &rec : numbers->records) {
    if (rec.code == 20) fill = static_cast<int>(rec.numbers[0]);
    if (rec.code == 18) {
      EXPECT_EQ(fill, 64);
      ++discs;
    }
    if (rec.code == 9) ++labels;
  }
  EXPECT_EQ(discs, 4);
  EXPECT_EQ(labels, 4);
}

TEST_F(JointTest, WeldSketchWithoutHeadingEndsTheTextBeforeIt) {
  Weld_Group_Record g;
  Set_IPE300_Group(&g);
  Print_OLI_Text(stream, "Vorher\n");
  ASSERT_EQ(Check_Weld_Group_Line_Section(&g, stream, 0, 1, 1, 0), 0);
  Laid_Out_List out;
  Lay_Out(Bytes(), &out);
  ASSERT_GE(out.doc.blocks.size(), 3u);
  EXPECT_EQ(out.doc.blocks[0].kind, OLI_BLOCK_PARA);
  EXPECT_EQ(out.doc.blocks[0].lines, std::vector<std::string>{"Vorher"});
  std::vector<Oli_Layout_Overlap> overlaps;
  EXPECT_EQ(Oli_Check_Layout(&out.doc, &out.layout, &overlaps), 0);
}

} // namespace
