// The element drawings of a bolted and a welded connection: the model sizes
// and positions, the window at a prescribed scale, nothing after an input
// error, and a document of each as a golden record.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "material/bolt.h"
#include "material/bolted_connection.h"
#include "material/plate.h"
#include "material/safety.h"
#include "material/stbmat.h"
#include "material/welded_connection.h"
#include "priv/wtools/woliplot.h"
#include "priv/wtools/woliplot_test_util.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/sketch/element_bolted_drawing.h"
#include "stahl_ec3/sketch/element_drawing_test_util.h"
#include "stahl_ec3/sketch/element_welded_drawing.h"
#include "stahl_ec3/sketch/sketch_shapes.h"

namespace {

// Partial factors γM0 1.0, γM2 1.25, not refilled from the national annex.
Safety_Factor_Record Safety() {
  Safety_Factor_Record s;
  Init_Safety_Factor_Record(&s);
  s.Standardised = 0;
  s.gamma_M0 = 1.0;
  s.gamma_M1 = 1.1;
  s.gamma_M2 = 1.25;
  s.gamma_M3 = 1.25;
  s.gamma_M3_ser = 1.1;
  s.gamma_M6_ser = 1.0;
  s.gamma_M7 = 1.1;
  return s;
}
Safety_Factor_Record Test_Safety = Safety();

void Make_Plate(Plate_Record *plate, double t) {
  Init_Plate_Record(plate);
  plate->t = t;
  plate->b = 200.0;
  plate->l = 300.0;
  plate->material.grade = 0; // S235
  Calc_Steel_Material_Design_Values(&plate->material, t, nullptr, 0, "");
}

// An M20 8.8 bolt of the table (Δd 2, head 13, washer 4, nut 16, one
// washer) in single shear between plates 10 and 12, e1 40 and 45, p1 70.
Bolted_Connection_Record M20_Connection() {
  Bolted_Connection_Record r;
  Init_Bolted_Connection_Record(&r);
  Bolt_Record &b = r.fastener;
  b.Kind = 0;
  b.Size_Index = 6;
  b.Class_Index = 5;
  Calc_Bolt_Record_Values(&b, nullptr, 0);
  b.Non_Standard_Size = 1; // head 13, nut 16 in place of the table values
  b.t_k = 13.0;
  b.t_m = 16.0;
  b.t_p = 4.0;
  b.Washers = 1;
  Make_Plate(&r.plate_1, 10.0);
  Make_Plate(&r.plate_2, 12.0);
  r.safety = &Test_Safety;
  r.e1_1 = 40.0;
  r.e1_2 = 45.0;
  r.p1 = 70.0;
  r.shear_category = BOLT_CATEGORY_A;
  return r;
}

// A fillet weld a 5 at 90 degrees on both sides, plates 10 and 12.
Welded_Connection_Record Fillet_Connection() {
  Welded_Connection_Record r;
  Init_Welded_Connection_Record(&r);
  r.weld.type = WELD_FILLET;
  r.weld.a = 5.0;
  r.weld.opening_angle = 90.0;
  r.weld.l_w = 100.0;
  r.sides = WELD_BOTH_SIDES;
  r.plate_1.t = 10.0;
  r.plate_2.t = 12.0;
  Make_Plate(&r.plate_1, 10.0);
  Make_Plate(&r.plate_2, 12.0);
  r.filler_plate = 0;
  r.safety = &Test_Safety;
  return r;
}

template <typename Draw> std::string Drawing_Document(Draw draw) {
  return Element_Drawing_Document("Zeichnung\n", draw);
}

TEST(Element_Bolted_Drawing, M20_Layout_Follows_The_Distances) {
  Bolted_Connection_Record r = M20_Connection();
  ASSERT_EQ(Check_Bolted_Connection_Input(&r, nullptr, 0), 0);
  ASSERT_NEAR(r.fastener.d, 20.0, 1e-9);
  ASSERT_NEAR(r.fastener.t_k, 13.0, 1e-9);
  ASSERT_NEAR(r.fastener.t_m, 16.0, 1e-9);
  ASSERT_NEAR(r.fastener.t_p, 4.0, 1e-9);
  Bolted_Drawing_Layout l;
  ASSERT_EQ(Calc_Bolted_Connection_Layout(&r, &l), 0);
  EXPECT_NEAR(l.width, 197.5, 1e-9);
  EXPECT_NEAR(l.height, 64.5, 1e-9);
  EXPECT_NEAR(l.x1, 60.0, 1e-9);
  EXPECT_NEAR(l.x2, 130.0, 1e-9);
  EXPECT_NEAR(l.shear_plane, 27.0, 1e-9); // plate 1 from 17 to 27, plate 2 to 39
  EXPECT_NEAR(l.hole, 22.0, 1e-9);

  // One fastener: the width loses p1.
  r.p1 = 0.0;
  ASSERT_EQ(Calc_Bolted_Connection_Layout(&r, &l), 0);
  EXPECT_EQ(l.axes, 1);
  EXPECT_NEAR(l.width, 127.5, 1e-9);
  // No end distances: 2d stands in for both.
  r.e1_1 = r.e1_2 = 0.0;
  ASSERT_EQ(Calc_Bolted_Connection_Layout(&r, &l), 0);
  EXPECT_NEAR(l.width, 120.0, 1e-9);
}

TEST(Element_Bolted_Drawing, Window_At_Scale_10_And_Golden_Document) {
  Bolted_Connection_Record r = M20_Connection();
  const std::string bytes = Drawing_Document([&](FILE *doc) {
    Draw_Bolted_Connection(&r, doc, 10.0);
    Draw_Bolted_Connection(&r, doc, 0.0); // fitted, large enough to look at
  });
  // The window -1 m to W + m, H + 1.6 m to -m in list centimetres at 1:10.
  EXPECT_TRUE(Contains(bytes, "-1.000000 2.975000 2.245000 -1.000000\n"));
  EXPECT_TRUE(Contains(bytes, "1:10.0")) << Show_Bytes(bytes.substr(0, 400));
  EXPECT_EQ(Fastener_Detail, 1);
  Expect_Golden(bytes, "element_drawing/bolted_m20.oli");
}

TEST(Element_Bolted_Drawing, Input_Error_Writes_Nothing) {
  Bolted_Connection_Record r = M20_Connection();
  r.plate_1.t = 0.0;
  const std::string with_error =
      Drawing_Document([&](FILE *doc) { Draw_Bolted_Connection(&r, doc, 10.0); });
  const std::string without = Drawing_Document([](FILE *) {});
  EXPECT_EQ(with_error, without);
}

TEST(Element_Welded_Drawing, Model_Sizes_By_Weld_Type) {
  struct Case {
    const char *what;
    int type, sides;
    double angle, filler, hd, hl, w, h;
  };
  const Case cases[] = {
      {"fillet 90 both sides", WELD_FILLET, WELD_BOTH_SIDES, 90.0, 0.0, 0, 0, 42.0, 25.0},
      {"fillet 60 left, filler 3", WELD_FILLET, WELD_SIDE_LEFT, 60.0, 3.0, 0, 0, 43.856406, 28.0},
      {"square butt", WELD_BUTT, WELD_BOTH_SIDES, 0.0, 0.0, 0, 0, 36.0, 12.0},
      {"slot 20 x 60", WELD_SLOT, WELD_BOTH_SIDES, 90.0, 0.0, 20.0, 60.0, 120.0, 40.0},
  };
  for (const Case &c : cases) {
    Welded_Connection_Record r = Fillet_Connection();
    r.weld.type = c.type;
    r.sides = c.sides;
    r.weld.opening_angle = c.angle;
    r.filler_plate = c.filler > 0.0;
    r.t_p = c.filler;
    r.weld.d = c.hd;
    r.weld.l = c.hl;
    double w = 0, h = 0;
    ASSERT_EQ(Calc_Welded_Connection_Drawing_Size(&r, &w, &h), 0) << c.what;
    EXPECT_NEAR(w, c.w, 1e-5) << c.what;
    EXPECT_NEAR(h, c.h, 1e-9) << c.what;
  }
}

TEST(Element_Welded_Drawing, Golden_Documents_Of_Fillet_And_Slot_Weld) {
  Welded_Connection_Record r = Fillet_Connection();
  Expect_Golden(Drawing_Document([&](FILE *doc) {
                  Draw_Welded_Connection(&r, doc, 10.0);
                  Draw_Welded_Connection(&r, doc, 0.0);
                }),
                "element_drawing/welded_fillet.oli");
  Welded_Connection_Record s = Fillet_Connection();
  s.weld.type = WELD_SLOT;
  s.weld.d = 20.0;
  s.weld.l = 60.0;
  Make_Plate(&s.plate_1, 5.0); // the hole must be at least 4 t wide
  Make_Plate(&s.plate_2, 5.0);
  const std::string slot =
      Drawing_Document([&](FILE *doc) { Draw_Welded_Connection(&s, doc, 0.0); });
  EXPECT_TRUE(Contains(slot, "a = 5.0 mm"));
  EXPECT_FALSE(Contains(slot, "1:"));
  Expect_Golden(slot, "element_drawing/welded_slot.oli");
}

} // namespace
