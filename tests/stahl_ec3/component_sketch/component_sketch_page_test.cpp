// A list page of the basic-component sketches: the flange cleat, the plate
// in tension and shear, the bolts in tension and in shear, the plate in
// bearing, the separating layer and the weld, each written by the component
// runner's protocol into one output list and rendered by the viewer; the
// pages are kept as reference images.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "component_sketch_fixture.h"
#include "material/bolt.h"
#include "material/weld.h"
#include "platform/oliview/olitextrun.h"
#include "platform/oliview/oliview.h"
#include "priv/wtools/woliplot.h"
#include "priv/wtools/woliplot_test_util.h"
#include "stahl_ec3/anschluss/components/gk10_bolts_tension.h"
#include "stahl_ec3/anschluss/components/gk11_bolts_shear.h"
#include "stahl_ec3/anschluss/components/gk12_plate_bearing.h"
#include "stahl_ec3/anschluss/components/gk15_separating_layer.h"
#include "stahl_ec3/anschluss/components/gk19_weld.h"
#include "stahl_ec3/anschluss/components/gk6_flange_cleat.h"
#include "stahl_ec3/anschluss/components/gk9_plate.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/olilist/olitext.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"
#include "tests/stahl_ec3/common/sketch_bolt_fixture.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"

namespace {

// An angle 100 x 10 on an HE 340 A flange (16.5) with M20 bolts 50 from the
// end of leg 1, 150 wide, gap 8.
void Write_Gk6(FILE *s) {
  Gk6_Flange_Cleat_Bending_Record r;
  Init_Gk6_Flange_Cleat_Bending(&r);
  r.t_1a = r.t_2a = 10;
  r.l_1a = 100;
  r.r_a = 12;
  r.b_a = 150;
  r.g_a = 8;
  r.t_fc = 16.5;
  r.e_1 = 50;
  r.Bolt = Sketch_M20_Bolt(BOLT_KIND_BOLT);
  Print_OLI_Text(s, "Gk 6: Flanschwinkel mit Biegung\n");
  Write_Component_Sketch(s, &r, Calc_Gk6_Flange_Cleat_Bending_Sketch_Extent,
                         Draw_Gk6_Flange_Cleat_Bending_Sketch, 1, 0.0);
}

// The plate 200 x 10 with b_net 178 in tension and shear.
void Write_Gk9(FILE *s) {
  Gk9_Plate_Tension_Compression_Shear_Record r;
  Init_Gk9_Plate_Tension_Compression_Shear(&r);
  r.t = 10;
  r.b = 200;
  r.Tension = r.Shear = 1;
  r.Hole_Deduction = 1;
  r.b_net = 178;
  Print_OLI_Text(s, "Gk 9: Blech mit Zug und Schub\n");
  Write_Component_Sketch(s, &r, Calc_Gk9_Plate_Tension_Compression_Shear_Sketch_Extent,
                         Draw_Gk9_Plate_Tension_Compression_Shear_Sketch, 1, 0.6);
}

void Write_Gk10_Gk11(FILE *s) {
  Gk10_Bolts_Tension_Record t;
  Init_Gk10_Bolts_Tension(&t);
  t.Bolt = Sketch_M20_Bolt(BOLT_KIND_BOLT);
  Print_OLI_Text(s, "Gk 10: Schrauben mit Zug\n");
  Write_Component_Sketch(s, &t, Calc_Gk10_Bolts_Tension_Sketch_Extent,
                         Draw_Gk10_Bolts_Tension_Sketch, 1, 0.6);
  Gk11_Bolts_Shear_Record v;
  Init_Gk11_Bolts_Shear(&v);
  v.Bolt = Sketch_M20_Bolt(BOLT_KIND_BOLT);
  v.Thread_In_Shear_Plane = 4;
  Print_OLI_Text(s, "Gk 11: Schrauben mit Abscheren\n");
  Write_Component_Sketch(s, &v, Calc_Gk11_Bolts_Shear_Sketch_Extent, Draw_Gk11_Bolts_Shear_Sketch,
                         1, 0.6);
}

// Three rows of two M20 bolts in a plate of 10.
void Write_Gk12(FILE *s) {
  Gk12_Plate_Bearing_Record r;
  Init_Gk12_Plate_Bearing(&r);
  r.Bolt = Sketch_M20_Bolt(BOLT_KIND_BOLT);
  r.Plate.t = 10;
  r.n_s1 = 3;
  r.n_s2 = 2;
  r.e1 = 50;
  r.e2 = 40;
  r.p1 = 70;
  r.p2 = 80;
  Print_OLI_Text(s, "Gk 12: Blech mit Lochleibung\n");
  Write_Component_Sketch(s, &r, Calc_Gk12_Plate_Bearing_Sketch_Extent,
                         Draw_Gk12_Plate_Bearing_Sketch, 2, 0.6, 0.6);
}

// A layer 10 thick between end plates of 20 on an IPE 330, three rows.
void Write_Gk15(FILE *s) {
  Gk15_End_Plate_Separating_Layer_Record r;
  Init_Gk15_End_Plate_Separating_Layer(&r);
  r.Layer.t = 10;
  r.Layer.b = 200;
  r.Layer.l = 321;
  r.h_b = 333;
  r.t_fb = 11.5;
  r.z_b = 166.5;
  r.z_se = 150;
  r.t_p = 20;
  r.u_e = 10;
  r.n_s = 3;
  const double z[3] = {-110, 60, 110};
  for (int i = 0; i < 3; ++i) r.z_r[i] = z[i];
  r.Bolt.Size_Index = 6;
  r.Bolt.Washers = 2;
  ASSERT_EQ(Calc_Bolt_Record_Values(&r.Bolt, nullptr, 0), 0);
  Print_OLI_Text(s, "Gk 15: Stirnplatten mit Trennschicht\n");
  Write_Component_Sketch(s, &r, Calc_Gk15_End_Plate_Separating_Layer_Sketch_Extent,
                         Draw_Gk15_End_Plate_Separating_Layer_Sketch, 1, 0.0);
}

// Fillet welds a = 4 on both sides between plates of 15 and 10.
void Write_Gk19(FILE *s) {
  Gk19_Weld_Record r;
  Init_Gk19_Weld(&r);
  r.Weld.type = WELD_FILLET;
  r.Weld.a = 4;
  r.Weld.l_w = 130;
  r.Weld.opening_angle = 90;
  r.Plate_1.t = 15;
  r.Plate_2.t = 10;
  Print_OLI_Text(s, "Gk 19: Schweißnaht\n");
  Write_Component_Sketch(s, &r, Calc_Gk19_Weld_Sketch_Extent, Draw_Gk19_Weld_Sketch, 1, 0.6);
}

std::string Component_Sketch_Page_List() {
  return Sketch_List("Skizzen der Grundkomponenten", [](FILE *s) {
    Write_Gk6(s);
    Write_Gk9(s);
    Write_Gk10_Gk11(s);
    Write_Gk12(s);
    Write_Gk15(s);
    Write_Gk19(s);
  });
}

class ComponentSketchPageTest : public Oli_Writer_Test {};

TEST_F(ComponentSketchPageTest, ListPageOfComponentSketchesLooksLikeItsReferenceImages) {
  const std::string list = Component_Sketch_Page_List();
  // Seven graphics, every group closed, only finite numbers in the records.
  EXPECT_EQ(Count_Lines_Equal(list, "#SHOWGRAFIC"), 7);
  Expect_Closed_Finite_Records(list);
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";

  EXPECT_EQ(Expect_Pages_Like_Golden(list, "stahl_ec3/sketch/components_page_", 5), 2);
}

} // namespace
