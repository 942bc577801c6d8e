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

// A pin of diameter 30 in a hole 31 through an eye bar 20 between the
// prongs 12 of a fork, gap 2.
Bolted_Connection_Record Pin_Connection(int eye_bar_option) {
  Bolted_Connection_Record r;
  Init_Bolted_Connection_Record(&r);
  Bolt_Record &b = r.fastener;
  b.Kind = BOLT_KIND_PIN;
  b.Material_Index = 0;
  b.Pin_Diameter = 30.0;
  b.d0 = 31.0;
  Make_Plate(&r.plate_1, 20.0);
  Make_Plate(&r.plate_2, 12.0);
  r.safety = &Test_Safety;
  r.eye_bar_gap = 2.0;
  r.pin_geometry = eye_bar_option;
  r.e1_1 = 50.0;
  r.e2_1 = 40.0;
  return r;
}

// An M20 anchor bolt (head 13, washer 4, one washer) 200 deep in concrete
// 300 below a steel plate 20 on grout 30, e1 40, p1 100.
Bolted_Connection_Record Anchor_Connection() {
  Bolted_Connection_Record r = M20_Connection();
  Bolt_Record &b = r.fastener;
  b.Kind = BOLT_KIND_ANCHOR;
  b.Material_Index = 0;
  b.Engagement_Length = 200.0;
  Make_Plate(&r.plate_1, 20.0);
  r.plate_2.t = 300.0;
  r.filler_present = 1;
  r.t_p = 30.0;
  r.e1_1 = 40.0;
  r.e1_2 = 0.0;
  r.p1 = 100.0;
  return r;
}

// The M20 bolt screwed 20 deep into a threaded hole of plate 2, 40 thick.
Bolted_Connection_Record Tapped_Connection() {
  Bolted_Connection_Record r = M20_Connection();
  r.fastener.Threaded_Hole = 1;
  r.fastener.Engagement_Length = 20.0;
  Make_Plate(&r.plate_2, 40.0);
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

size_t Count_Of(const std::string &bytes, const std::string &what) {
  size_t n = 0;
  for (size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1)) ++n;
  return n;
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
  // The scale label stands on the window's top edge at x = -m, aligned
  // bottom left (vertical 0, horizontal 3: code 201), above the chains whose
  // extension lines end on that edge: 0.05 cm above it, at y = -1.05 m.
  EXPECT_TRUE(Contains(bytes, " 9 -1.000000 -1.050000 -1.000000 -1.050000 201 "));
  EXPECT_EQ(Fastener_Detail, 1);
  Expect_Golden(bytes, "element_drawing/bolted_m20.oli");
}

TEST(Element_Bolted_Drawing, Layouts_Of_Pin_Anchor_And_Tapped_Hole) {
  struct Case {
    const char *what;
    Bolted_Connection_Record record;
    double w, h, x1, x2, ys, hole;
    int tapped, section;
  };
  Case cases[] = {
      // L1 = E1 = 1.5 d0 = 46.5: W = 3 L1 + 3 g + t1, Hs = t1 + 2 (t2 + g + 0.65 dp).
      {"pin, side view only", Pin_Connection(0), 165.5, 87.0, 95.75, 95.75, 43.5, 31.0, 0, 0},
      // L1 = e11 = 50, Hs grows by 2 e21.
      {"pin with eye bar", Pin_Connection(1), 176.0, 167.0, 101.0, 101.0, 83.5, 31.0, 0, 1},
      // W = 2 L1 + t2 + p1, x1 = L1 + t2/2; the check gives the anchor the
      // nut 16 on top and washers at both ends: H = t1 + 1.5 tk + t2 + tf +
      // 0.15 d + tp, ys = 1.5 tk + tp + 0.15 d + t1.
      {"anchor", Anchor_Connection(), 480.0, 381.0, 190.0, 290.0, 51.0, 22.0, 1, 0},
      // No washer and nut below plate 2: H = t1 + 1.5 tk + t2 + 0.15 d.
      {"tapped hole", Tapped_Connection(), 197.5, 72.5, 60.0, 130.0, 27.0, 22.0, 1, 0},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(Check_Bolted_Connection_Input(&c.record, nullptr, 0), 0);
    Bolted_Drawing_Layout l;
    ASSERT_EQ(Calc_Bolted_Connection_Layout(&c.record, &l), 0);
    EXPECT_NEAR(l.width, c.w, 1e-9);
    EXPECT_NEAR(l.height, c.h, 1e-9);
    EXPECT_NEAR(l.x1, c.x1, 1e-9);
    EXPECT_NEAR(l.x2, c.x2, 1e-9);
    EXPECT_NEAR(l.shear_plane, c.ys, 1e-9);
    EXPECT_NEAR(l.hole, c.hole, 1e-9);
    EXPECT_EQ(l.tapped, c.tapped);
    EXPECT_EQ(l.section_aa, c.section);
  }
  // A threaded hole as deep as the plate is drawn as an ordinary hole.
  Bolted_Connection_Record r = Tapped_Connection();
  r.fastener.Engagement_Length = 39.9;
  Bolted_Drawing_Layout l;
  ASSERT_EQ(Calc_Bolted_Connection_Layout(&r, &l), 0);
  EXPECT_EQ(l.tapped, 0);
}

TEST(Element_Bolted_Drawing, Pin_Views_And_Section_A_A) {
  Bolted_Connection_Record side = Pin_Connection(0);
  const std::string only_side =
      Drawing_Document([&](FILE *doc) { Draw_Bolted_Connection(&side, doc, 10.0); });
  EXPECT_FALSE(Contains(only_side, "Schnitt A-A"));
  // The fork body: its open end at x = 1.5 L1 - 1.5 E1 = 0, the slot
  // bottom at xp - g - E1 = 47.25, the chamfers r = t1/2 + g = 12 long.
  EXPECT_TRUE(Contains(only_side, " 1  0.000000 0.315000 0.000000 0.555000\n")) << "open end";

  Bolted_Connection_Record r = Pin_Connection(1);
  const std::string bytes =
      Drawing_Document([&](FILE *doc) { Draw_Bolted_Connection(&r, doc, 10.0); });
  EXPECT_TRUE(Contains(bytes, "Schnitt A-A"));
  // m = 100 at 1:10. The window reaches below section A-A: x to W + m,
  // y to Hs + 1.2 m + 2 e21 + 0.6 m.
  EXPECT_TRUE(Contains(bytes, "-1.000000 2.760000 4.270000 -1.000000\n"));
  // The eye bar's hole in the section about (xp, Hs + 1.2 m + e21): its
  // circle starts at xp + d0/2.
  EXPECT_TRUE(Contains(bytes, " 1.165000 3.270000")) << "hole";
  Expect_Golden(Drawing_Document([&](FILE *doc) {
                  Draw_Bolted_Connection(&side, doc, 10.0);
                  Draw_Bolted_Connection(&r, doc, 10.0);
                  Draw_Bolted_Connection(&r, doc, 0.0);
                }),
                "element_drawing/bolted_pin.oli");
}

TEST(Element_Bolted_Drawing, Threaded_Hole_Plate_And_Fastener) {
  Bolted_Connection_Record r = Tapped_Connection();
  const std::string bytes =
      Drawing_Document([&](FILE *doc) { Draw_Bolted_Connection(&r, doc, 10.0); });
  // Plate 2 one body from 0 to x2 + e12 = 175, 27 to 67, dipping 22 wide
  // to Δe + Δd = 22 below its face at both axes.
  EXPECT_TRUE(Contains(bytes, " 18 12 0.000000 0.270000 0.490000 0.270000 0.490000 0.490000 "
                              "0.710000 0.490000 0.710000 0.270000 1.190000 0.270000 "
                              "1.190000 0.490000 1.410000 0.490000 1.410000 0.270000 "
                              "1.750000 0.270000 1.750000 0.670000"));
  // The shank ends Δe below the face of plate 2: no washer and no nut.
  EXPECT_TRUE(Contains(bytes, " 18 6 0.500000 0.170000 0.500000 0.440000 0.530000 0.470000 "
                              "0.670000 0.470000 0.700000 0.440000 0.700000 0.170000"));
  EXPECT_FALSE(Contains(bytes, "0.670000 0.710000")) << "no washer below plate 2";

  Bolted_Connection_Record a = Anchor_Connection();
  Expect_Golden(Drawing_Document([&](FILE *doc) {
                  Draw_Bolted_Connection(&r, doc, 0.0);
                  Draw_Bolted_Connection(&a, doc, 0.0);
                }),
                "element_drawing/bolted_tapped_anchor.oli");
}

TEST(Element_Bolted_Drawing, Double_Shear_Packing_Injection_Slot_And_Rivet) {
  // Injection bolt in double shear with packing 5: t1' = 10 + 12 + 5.
  Bolted_Connection_Record inj = M20_Connection();
  inj.fastener.Kind = BOLT_KIND_INJECTION;
  inj.fastener.f_b_resin = 130.0;
  inj.shear_planes = 2;
  inj.filler_present = 1;
  inj.t_p = 5.0;
  ASSERT_EQ(Check_Bolted_Connection_Input(&inj, nullptr, 0), 0);
  Bolted_Drawing_Layout l;
  ASSERT_EQ(Calc_Bolted_Connection_Layout(&inj, &l), 0);
  EXPECT_NEAR(l.t1_total, 27.0, 1e-9);
  const std::string injection =
      Drawing_Document([&](FILE *doc) { Draw_Bolted_Connection(&inj, doc, 10.0); });
  // Resin from the top of the upper plate 2 (ys - t1' = tk + tp) to the
  // bottom of the lower one, between shank and hole wall.
  const double ys = l.shear_plane;
  char resin[96];
  snprintf(resin, sizeof resin, " 18 4 0.500000 %f 0.500000 %f 0.490000", (ys - 27.0) / 100.0,
           (ys + 17.0) / 100.0);
  EXPECT_TRUE(Contains(injection, resin)) << resin;

  // A bolt in a slot in the force direction: b0 = d + the extra length, its
  // dimension on the first line below the drawing.
  Bolted_Connection_Record slot = M20_Connection();
  slot.fastener.Hole_Type = BOLT_HOLE_SHORT_SLOT_ALONG;
  slot.fastener.Hole_Allowance = 6.0;
  ASSERT_EQ(Check_Bolted_Connection_Input(&slot, nullptr, 0), 0);
  ASSERT_EQ(Calc_Bolted_Connection_Layout(&slot, &l), 0);
  EXPECT_NEAR(l.hole, 26.0, 1e-9);
  // Its number reads upright: the chain runs from right to left as the
  // drawing's other chains in this window, whose y grows downward (drawn
  // rightwards it had the text angle -180 and stood on its head).
  const std::string slot_only =
      Drawing_Document([&](FILE *doc) { Draw_Bolted_Connection(&slot, doc, 0.0); });
  const size_t number = slot_only.find("\xAE"
                                       "26\xAF");
  ASSERT_NE(number, std::string::npos);
  const size_t angle = slot_only.rfind(" 14 ", number);
  ASSERT_NE(angle, std::string::npos);
  EXPECT_EQ(slot_only.compare(angle, 18, " 14 -360.000000 0\n"), 0)
      << Show_Bytes(slot_only.substr(angle, 60));

  Bolted_Connection_Record rivet = M20_Connection();
  rivet.fastener.Kind = BOLT_KIND_RIVET;
  rivet.fastener.Material_Index = 0;
  rivet.fastener.d0 = 21.0;
  rivet.e1_1 = 0.0; // plate ends run on, no e11 dimension
  rivet.shear_category = 0;
  Expect_Golden(Drawing_Document([&](FILE *doc) {
                  Draw_Bolted_Connection(&inj, doc, 0.0);
                  Draw_Bolted_Connection(&slot, doc, 0.0);
                  Draw_Bolted_Connection(&rivet, doc, 0.0);
                }),
                "element_drawing/bolted_cases.oli");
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

TEST(Element_Welded_Drawing, Golden_Document_Of_Filler_And_Butt_Welds) {
  // Fillet 60 degrees on the left over a filler 3; a square butt weld, the
  // thicker plate 2 passed first; a single-V butt weld on the right.
  Welded_Connection_Record f = Fillet_Connection();
  f.weld.opening_angle = 60.0;
  f.sides = WELD_SIDE_LEFT;
  f.filler_plate = 1;
  f.t_p = 3.0;
  Welded_Connection_Record b = Fillet_Connection();
  b.weld.type = WELD_BUTT;
  b.weld.opening_angle = 0.0;
  b.weld.full_penetration = 1;
  Welded_Connection_Record v = b;
  v.weld.opening_angle = 60.0;
  v.sides = WELD_SIDE_RIGHT;
  for (Welded_Connection_Record *r : {&f, &b, &v})
    ASSERT_EQ(Check_Welded_Connection_Input(r, nullptr, 0, 0), 0);
  Expect_Golden(Drawing_Document([&](FILE *doc) {
                  Draw_Welded_Connection(&f, doc, 0.0);
                  Draw_Welded_Connection(&b, doc, 0.0);
                  Draw_Welded_Connection(&v, doc, 0.0);
                }),
                "element_drawing/welded_cases.oli");
}

TEST(Element_Welded_Drawing, Golden_Documents_Of_Fillet_And_Slot_Weld) {
  Welded_Connection_Record r = Fillet_Connection();
  // 1:10: the window from x -100 to W + m = 142 and y -100 to H + 0.4 m = 65.
  EXPECT_TRUE(Contains(Drawing_Document([&](FILE *doc) { Draw_Welded_Connection(&r, doc, 10.0); }),
                       "-1.000000 1.420000 0.650000 -1.000000\n"));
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
  // A plug weld has no core, and its throat text lies at cy - hd/4 = 15.
  s.weld.type = WELD_PLUG;
  const std::string plug =
      Drawing_Document([&](FILE *doc) { Draw_Welded_Connection(&s, doc, 10.0); });
  EXPECT_TRUE(Contains(plug, " 9 0.600000 0.150000 0.600000 0.150000 210 "));
  // Plate 2's colour fills plate 2 and, in a slot weld only, the core.
  EXPECT_EQ(Count_Of(slot, "50 125 125 255\n"), 2u);
  EXPECT_EQ(Count_Of(plug, "50 125 125 255\n"), 1u);
}

} // namespace
