// A list page of the sketches of the column web in shear, compression and
// tension, the column flange, the end plate, the beam flange in
// compression, the beam web in tension and the haunch in compression for
// an HE 340 A column and IPE beams, each written by the component runner's
// protocol into one output list and rendered by the viewer; the pages are
// kept as reference images.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "component_sketch_fixture.h"
#include "material/bolt.h"
#include "platform/oliview/olitextrun.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/components/gk1_column_web_panel.h"
#include "stahl_ec3/anschluss/components/gk20_haunched_beam.h"
#include "stahl_ec3/anschluss/components/gk2_column_web_compression.h"
#include "stahl_ec3/anschluss/components/gk3_column_web_tension.h"
#include "stahl_ec3/anschluss/components/gk4_column_flange.h"
#include "stahl_ec3/anschluss/components/gk5_end_plate.h"
#include "stahl_ec3/anschluss/components/gk7_beam_flange_compression.h"
#include "stahl_ec3/anschluss/components/gk8_beam_web_tension.h"
#include "stahl_ec3/component_sketch/component_sketch.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/profile/profile_record.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"
#include "tests/stahl_ec3/common/sketch_bolt_fixture.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"

namespace {

// The HE 340 A panel with stiffeners 10 at the IPE 500 flanges and a web
// plate 10 x 200 welded with a 5.
void Write_Gk1(FILE *s) {
  Gk1_Column_Web_Panel_Shear_Record r;
  Init_Gk1_Column_Web_Panel_Shear(&r);
  r.d_c = 243;
  r.t_wc = 9.5;
  r.t_fc = 16.5;
  r.b_fc = 300;
  r.r_c = 27;
  r.h_c = 330;
  r.h_b = 500;
  r.t_fb = 16;
  r.Stiffeners_Present = 1;
  r.Stiffener_Plate.t = 10;
  r.d_st = 484;
  r.Web_Plate_Count = 1;
  r.Web_Plate.t = 10;
  r.Web_Plate.b = 200;
  r.a_s = 5;
  Print_OLI_Text(s, "Gk 1: Stützensteg mit Schubbeanspruchung\n");
  Write_Component_Sketch(s, &r, Calc_Gk1_Column_Web_Panel_Shear_Sketch_Extent,
                         Draw_Gk1_Column_Web_Panel_Shear_Sketch, 2, 0.0);
}

// The column web under an end plate t_p 20 (s_p 40) and an IPE 500 flange.
void Write_Gk2(FILE *s) {
  Gk2_Column_Web_Compression_Record r;
  Init_Gk2_Column_Web_Compression(&r);
  r.d_c = 243;
  r.t_wc = 9.5;
  r.t_fc = 16.5;
  r.s_c = 27;
  r.Connection_Kind = GK2_END_PLATE;
  r.t_fb = 16;
  r.a_b = 8;
  r.s_p = 40;
  r.Column_Profile.type = 0;
  Print_OLI_Text(s, "Gk 2: Stützensteg mit Querdruck\n");
  Write_Component_Sketch(s, &r, Calc_Gk2_Column_Web_Compression_Sketch_Extent,
                         Draw_Gk2_Column_Web_Compression_Sketch, 2, 0.0);
}

// A welded IPE 500 flange 50 below the column's end, a web plate 10 x 200.
void Write_Gk3(FILE *s) {
  Gk3_Column_Web_Tension_Record r;
  Init_Gk3_Column_Web_Tension(&r);
  r.d_c = 243;
  r.t_wc = 9.5;
  r.t_fc = 16.5;
  r.s_c = 27;
  r.t_fb = 16;
  r.a_b = 8;
  r.Column_End_Distance = 50;
  r.Web_Plate_Count = 1;
  r.Web_Plate.t = 10;
  r.Web_Plate.b = 200;
  r.a_s = 5;
  r.Column_Profile.type = 0;
  Print_OLI_Text(s, "Gk 3: Stützensteg mit Querzug\n");
  Write_Component_Sketch(s, &r, Calc_Gk3_Column_Web_Tension_Sketch_Extent,
                         Draw_Gk3_Column_Web_Tension_Sketch, 2, 0.0);
}

// An end plate 20 x 300 with three rows of two M20, 100 apart, and backing
// plates of 12 on the column flange.
void Write_Gk4(FILE *s) {
  Gk4_Column_Flange_Bending_Record r;
  Init_Gk4_Column_Flange_Bending(&r);
  r.Column_Flange.t = 16.5;
  r.Column_Flange.b = 300;
  r.s = 27;
  r.d_c = 243;
  r.t_wc = 9.5;
  r.Connection_Kind = GK4_END_PLATE;
  r.t_ep = 20;
  r.b_ep = 300;
  r.Bolt = Sketch_M20_Bolt(BOLT_KIND_BOLT);
  r.Row_Count = 3;
  r.Bolts_Per_Row = 2;
  for (int i = 0; i < 3; ++i) r.Row_Bolts[i] = 2;
  r.p[0] = r.p[1] = 100;
  r.e_fb = 50;
  r.Beam_Flange.t = 16;
  r.Beam_Flange.b = 200;
  r.Backing_Plates = 1;
  r.Backing_Plate.t = 12;
  Print_OLI_Text(s, "Gk 4: Stützenflansch mit Biegung\n");
  Write_Component_Sketch(s, &r, Calc_Gk4_Column_Flange_Bending_Sketch_Extent,
                         Draw_Gk4_Column_Flange_Bending_Sketch, 1, 0.0);
}

// An extended end plate 20 x 250 x 700 on the IPE 500 with a rib in the
// projection and an intermediate stiffener, four rows of two M20.
void Write_Gk5(FILE *s) {
  Gk5_End_Plate_Bending_Record r;
  Init_Gk5_End_Plate_Bending(&r);
  r.End_Plate.t = 20;
  r.End_Plate.b = 250;
  r.End_Plate.l = 700;
  r.h_po = 90;
  r.e_o = 50;
  r.Row_Count = 4;
  for (int i = 0; i < 4; ++i) r.Row_Bolt_Count[i] = 2;
  r.p_rows[0] = 90;
  r.p_rows[1] = 100;
  r.p_rows[2] = 400;
  r.h_b = 500;
  r.t_fb = r.t_fb_2 = 16;
  r.b_b = 200;
  r.b_fc = 300;
  r.t_fc = 16.5;
  r.a_f = r.a_f_2 = 8;
  r.a_w = 5;
  r.Bolt = Sketch_M20_Bolt(BOLT_KIND_BOLT);
  r.Rib_Present = 1;
  r.Rib_Plate.t = 10;
  r.Rib_Plate.l = 80;
  r.a_R = 5;
  r.Intermediate_Stiffener = 1;
  r.t_st = 12;
  r.p_st = 250;
  r.a_st = 5;
  Print_OLI_Text(s, "Gk 5: Stirnblech mit Biegung\n");
  Write_Component_Sketch(s, &r, Calc_Gk5_End_Plate_Bending_Sketch_Extent,
                         Draw_Gk5_End_Plate_Bending_Sketch, 1, 0.0);
}

// The IPE 500 flange 200 x 16 with welds of 8 under a shear of 120 kN.
void Write_Gk7(FILE *s) {
  Gk7_Beam_Flange_Web_Compression_Record r{};
  r.h_b = 500;
  r.t_fb = 16;
  r.b_fb = 200;
  r.Welds_Present = 1;
  r.a_f = 8;
  r.V_Ed = 120000;
  Print_OLI_Text(s, "Gk 7: Trägerflansch und -steg mit Druck\n");
  Write_Component_Sketch(s, &r, Calc_Gk7_Beam_Flange_Web_Compression_Sketch_Extent,
                         Draw_Gk7_Beam_Flange_Web_Compression_Sketch, 1, 0.0);
}

// The rolled IPE 500 web (10.2, root 21) over an effective width of 250.
void Write_Gk8(FILE *s) {
  Gk8_Beam_Web_Tension_Record r;
  Init_Gk8_Beam_Web_Tension(&r);
  r.t_wb = 10.2;
  r.b_eff_t_wb = 250;
  Profile_Record &p = r.Beam_Profile;
  p.profile_class = PROFILE_CLASS_CATALOGUE;
  p.type = PROFILE_TYPE_I;
  p.h = 500;
  p.t_w = 10.2;
  p.b_fo = p.b_fu = 200;
  p.t_fo = p.t_fu = 16;
  p.rolled = 1;
  p.r_o = p.r_u = 21;
  Print_OLI_Text(s, "Gk 8: Trägersteg mit Zug\n");
  Write_Component_Sketch(s, &r, Calc_Gk8_Beam_Web_Tension_Sketch_Extent,
                         Draw_Gk8_Beam_Web_Tension_Sketch, 2, 0.0, 1.2);
}

// A haunch of 30 degrees under an IPE 400 (flange 13.5, root 21): the
// haunch web 10, its flange 180 x 12 welded with a 5, a stiffener of 10.
void Write_Gk20(FILE *s) {
  Gk20_Haunched_Beam_Compression_Record r{};
  r.h_b = 400;
  r.b_fb = 180;
  r.t_wb = 8.6;
  r.t_fb = 13.5;
  r.s_b = 21;
  r.t_wv = 10;
  r.b_fv = 180;
  r.t_fv = 12;
  r.s_v = 7;
  r.L_v = 600;
  r.alpha_v = 30;
  r.Check_Beam_Web = 1;
  r.Check_Haunch_Flange = 1;
  r.Welds_Present = 1;
  r.a_f = 5;
  r.Stiffeners_Present = 1;
  r.Stiffener_Plate.t = 10;
  Print_OLI_Text(s, "Gk 20: Voute mit Druck\n");
  Write_Component_Sketch(s, &r, Calc_Gk20_Haunched_Beam_Compression_Sketch_Extent,
                         Draw_Gk20_Haunched_Beam_Compression_Sketch, 1, 0.0);
}

std::string Component_Sketch_Page2_List() {
  return Sketch_List("Skizzen der Grundkomponenten von Stütze und Träger", [](FILE *s) {
    Write_Gk1(s);
    Write_Gk2(s);
    Write_Gk3(s);
    Write_Gk4(s);
    Write_Gk5(s);
    Write_Gk7(s);
    Write_Gk8(s);
    Write_Gk20(s);
  });
}

class ComponentSketchPage2Test : public Oli_Writer_Test {};

TEST_F(ComponentSketchPage2Test, ListPageOfColumnAndBeamSketchesLooksLikeItsReferenceImages) {
  const std::string list = Component_Sketch_Page2_List();
  EXPECT_EQ(Count_Lines_Equal(list, "#SHOWGRAFIC"), 8);
  Expect_Closed_Finite_Records(list);
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  EXPECT_EQ(Expect_Pages_Like_Golden(list, "stahl_ec3/sketch/components2_page_", 5), 2);
}

} // namespace
