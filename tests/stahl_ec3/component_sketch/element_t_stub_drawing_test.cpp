// The drawings of the stand-alone T-stubs: the sizes of both tension views
// and of the compression section, the flange and axes of the section, the
// rows of the plan, nothing after an input error, and golden documents.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/test_util.h"
#include "material/bolt.h"
#include "material/safety.h"
#include "material/stbmat.h"
#include "priv/wtools/woliplot.h"
#include "priv/wtools/woliplot_test_util.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub_compression.h"
#include "stahl_ec3/component_sketch/element_t_stub_drawing.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/sketch/element_drawing_test_util.h"

namespace {

Safety_Factor_Record Factors() {
  Safety_Factor_Record s;
  Init_Safety_Factor_Record(&s);
  s.Standardised = 0;
  s.gamma_M0 = 1.0;
  s.gamma_M1 = 1.1;
  s.gamma_M2 = 1.25;
  return s;
}
Safety_Factor_Record Test_Factors = Factors();

// Column flange, two bolts M20 (c 2, washer 4, head 13) in two rows: tf 17,
// m 53, e 41, p 83, e1 47.
T_Stub_Tension_Record Column_Flange_Stub() {
  T_Stub_Tension_Record s;
  Init_T_Stub_Tension(&s);
  s.Bolt.Kind = 0;
  s.Bolt.Size_Index = 6;
  s.Bolt.Class_Index = 5;
  Calc_Bolt_Record_Values(&s.Bolt, nullptr, 0);
  s.Bolt.Non_Standard_Size = 1;
  s.Bolt.t_k = 13.0;
  s.Bolt.t_p = 4.0;
  s.Stub_Kind = T_STUB_COLUMN_FLANGE;
  s.n_sr = 2;
  s.n_b = 2;
  s.Flange_Plate.t = 17.0;
  s.Flange_Plate.b = 0.0;
  s.Flange_Plate.l = 300.0;
  s.Flange_Plate.material.grade = 0;
  Calc_Steel_Material_Design_Values(&s.Flange_Plate.material, 17.0, nullptr, 0, "");
  s.m = 53.0;
  s.e = 41.0;
  s.p = 83.0;
  s.e_1 = 47.0;
  s.t_w = 11.0;
  s.Safety_Factors = &Test_Factors;
  return s;
}

template <typename Draw> std::string Drawing_Document(Draw draw) {
  return Element_Drawing_Document("T-Stummel\n", draw);
}

TEST(Element_T_Stub_Drawing, Column_Flange_Sizes_Of_Both_Views) {
  T_Stub_Tension_Record s = Column_Flange_Stub();
  ASSERT_EQ(Check_T_Stub_Flange_Length(&s, nullptr, 0), 0);
  T_Stub_Drawing_Layout l;
  ASSERT_EQ(Calc_T_Stub_Tension_Layout(&s, &l), 0);
  EXPECT_NEAR(l.w1, 222.0, 1e-9);
  EXPECT_NEAR(l.h1, 68.0, 1e-9);
  EXPECT_NEAR(l.w0, 222.0, 1e-9);
  EXPECT_NEAR(l.h0, 182.667, 1e-3);
  EXPECT_NEAR(l.r, 8.833, 1e-3);
  EXPECT_NEAR(l.hole, 24.0, 1e-9);

  // The smaller radius governs: by m, by the flange.
  s.Flange_Plate.t = 30.0;
  s.m = 30.0;
  Calc_T_Stub_Tension_Layout(&s, &l);
  EXPECT_NEAR(l.r, 5.0, 1e-9);
  s.Flange_Plate.t = 6.0;
  s.m = 60.0;
  Calc_T_Stub_Tension_Layout(&s, &l);
  EXPECT_NEAR(l.r, 4.0, 1e-9);

  // Four bolts per row: the web drawn with its own thickness.
  s = Column_Flange_Stub();
  s.n_sr = 4;
  s.w_2 = 101.0;
  Calc_T_Stub_Tension_Layout(&s, &l);
  EXPECT_NEAR(l.w1, 412.333, 1e-3);
  EXPECT_NEAR(l.tw_drawn, 11.0, 1e-9);
}

TEST(Element_T_Stub_Drawing, Section_And_Plan_At_Scale_10) {
  T_Stub_Tension_Record s = Column_Flange_Stub();
  const std::string section =
      Drawing_Document([&](FILE *doc) { Draw_T_Stub_Tension(&s, doc, 10.0, 1); });
  // Flange from 1.767 to 220.233 (list cm at 1:10), the outer pieces ending
  // at the holes 24 wide on the axes 42.767 and 179.233.
  EXPECT_TRUE(Contains(section, "0.017667 0.510000 0.017667 0.680000 0.307667 0.680000"))
      << "left outer piece";
  EXPECT_TRUE(Contains(section, "1.912333 0.510000 1.912333 0.680000 2.202333 0.680000"))
      << "right outer piece";
  EXPECT_TRUE(Contains(section, "1:10.0"));
  const std::string plan =
      Drawing_Document([&](FILE *doc) { Draw_T_Stub_Tension(&s, doc, 10.0, 0); });
  // The plate from y -3.167 to 182.667.
  EXPECT_TRUE(Contains(plan, "0.000000 -0.031667 0.000000 1.826667")) << "plate";
  EXPECT_FALSE(Contains(plan, "1:10.0"));
  Expect_Golden(Drawing_Document([&](FILE *doc) {
                  Draw_T_Stub_Tension(&s, doc, 10.0, 1);
                  Draw_T_Stub_Tension(&s, doc, 10.0, 0);
                  Draw_T_Stub_Tension(&s, doc, 0.0, 1);
                  Draw_T_Stub_Tension(&s, doc, 0.0, 0);
                }),
                "element_drawing/t_stub_tension.oli");
}

size_t Count(const std::string &bytes, const std::string &what) {
  size_t n = 0;
  for (size_t at = bytes.find(what); at != std::string::npos; at = bytes.find(what, at + 1)) ++n;
  return n;
}

// An end-plate extension 200 wide with one row: e 30, e1 40, m1 50.
T_Stub_Tension_Record Extension_Stub() {
  T_Stub_Tension_Record s = Column_Flange_Stub();
  s.Stub_Kind = T_STUB_EXTENSION;
  s.n_b = 1;
  s.Flange_Plate.l = 200.0;
  s.e = 30.0;
  s.e_1 = 40.0;
  s.m_1 = 50.0;
  return s;
}

TEST(Element_T_Stub_Drawing, Extension_Plan_Flange_Band_And_L_Stub_Section) {
  T_Stub_Tension_Record s = Extension_Stub();
  ASSERT_EQ(Check_T_Stub_Flange_Length(&s, nullptr, 0), 0);
  const std::string plan =
      Drawing_Document([&](FILE *doc) { Draw_T_Stub_Tension(&s, doc, 10.0, 0); });
  // r = 8.833, H0 = e1 + m1 + 2 rs = 101.333, the plate from -6.333, the
  // row at 33.667. The beam flange below the row: its dashed line where m1
  // ends (83.667, in halves meeting at xc = 100), its band from the face
  // 0.8 r lower down to the plate's lower edge.
  EXPECT_TRUE(Contains(plan, " 1  0.000000 0.836667 1.000000 0.836667\n")) << "dashed line";
  EXPECT_TRUE(Contains(plan, " 18 4 0.000000 0.907333 0.000000 1.013333 2.000000 1.013333 "
                             "2.000000 0.907333"))
      << "flange band";
  // One row: the heavy grey line through the left bolt, 0.3 r beyond the plate.
  EXPECT_TRUE(Contains(plan, "50 110 110 110\n 1  0.300000 -0.089833 0.300000 1.039833\n"));

  // The L-stub keeps the left half: one fastener, no right flange piece.
  const std::string full =
      Drawing_Document([&](FILE *doc) { Draw_T_Stub_Tension(&s, doc, 0.0, 1); });
  s.L_Stub = 1;
  s.L_Stub_Share = 0.5;
  ASSERT_TRUE(Is_L_Stub_Model_Active(&s));
  const std::string lstub =
      Drawing_Document([&](FILE *doc) { Draw_T_Stub_Tension(&s, doc, 0.0, 1); });
  EXPECT_EQ(Count(full, "M20"), 2u);
  EXPECT_EQ(Count(lstub, "M20"), 1u);
  s.L_Stub = 0;
  // Four bolts per row (an end plate; a column flange takes two).
  T_Stub_Tension_Record f = Column_Flange_Stub();
  f.Stub_Kind = T_STUB_END_PLATE;
  f.n_sr = 4;
  f.w_2 = 101.0;
  const std::string four =
      Drawing_Document([&](FILE *doc) { Draw_T_Stub_Tension(&f, doc, 0.0, 1); });
  EXPECT_EQ(Count(four, "M20"), 4u);
  Expect_Golden(Drawing_Document([&](FILE *doc) {
                  Draw_T_Stub_Tension(&s, doc, 0.0, 1);
                  Draw_T_Stub_Tension(&s, doc, 0.0, 0);
                  Draw_T_Stub_Tension(&f, doc, 0.0, 1);
                  f.Inner_Row = 1; // the rows below the beam's tension flange
                  f.Next_To_Stiffener = 1;
                  f.m_2 = 40.0;
                  Draw_T_Stub_Tension(&f, doc, 0.0, 0);
                  s.L_Stub = 1;
                  Draw_T_Stub_Tension(&s, doc, 0.0, 1);
                }),
                "element_drawing/t_stub_extension.oli");
}

TEST(Element_T_Stub_Drawing, Stiffener_And_Backing_Plates_Of_A_Column_Flange) {
  T_Stub_Tension_Record s = Column_Flange_Stub();
  s.Next_To_Stiffener = 1;
  s.m_2 = 40.0;
  s.Backing_Plates = 1;
  s.t_bp = 8.0;
  ASSERT_EQ(Check_T_Stub_Flange_Length(&s, nullptr, 0), 0);
  const std::string plan =
      Drawing_Document([&](FILE *doc) { Draw_T_Stub_Tension(&s, doc, 0.0, 0); });
  EXPECT_TRUE(Contains(plan, "50 255 100 100\n")) << "the stiffener in its own colour";
  EXPECT_TRUE(Contains(plan, "50 128 128 0\n")) << "backing plates";
  Expect_Golden(Drawing_Document([&](FILE *doc) {
                  Draw_T_Stub_Tension(&s, doc, 0.0, 1);
                  Draw_T_Stub_Tension(&s, doc, 0.0, 0);
                }),
                "element_drawing/t_stub_stiffener_backing.oli");
}

TEST(Element_T_Stub_Drawing, Nothing_Without_Plan_Or_After_An_Error) {
  const std::string empty = Drawing_Document([](FILE *) {});
  T_Stub_Tension_Record s = Column_Flange_Stub();
  s.Leff_Given = 1;
  s.l_eff_1 = s.l_eff_2 = 100.0;
  EXPECT_EQ(Drawing_Document([&](FILE *doc) { Draw_T_Stub_Tension(&s, doc, 10.0, 0); }), empty);
  s = Column_Flange_Stub();
  s.Flange_Plate.t = 0.0;
  EXPECT_EQ(Drawing_Document([&](FILE *doc) { Draw_T_Stub_Tension(&s, doc, 10.0, 1); }), empty);
}

TEST(Element_T_Stub_Drawing, Compression_Base_Plate) {
  T_Stub_Compression_Record c;
  Init_T_Stub_Compression(&c);
  c.Plate.t = 25.0;
  c.Plate.b = 250.0;
  c.Plate.l = 400.0;
  c.Plate.material.grade = 0;
  Calc_Steel_Material_Design_Values(&c.Plate.material, 25.0, nullptr, 0, "");
  c.b_s = 250.0;
  c.c_1 = 40.0;
  c.t_s = 20.0;
  c.Ratio_Given = 4.0;
  c.Safety_Factors = &Test_Factors;
  ASSERT_EQ(Check_T_Stub_Compression(&c, nullptr, 0, 0), 0);
  const std::string bytes =
      Drawing_Document([&](FILE *doc) { Draw_T_Stub_Compression(&c, doc, 10.0); });
  // At 1:10 (list cm): the column part's edges at x 40 and 60 over 1.2 t,
  // the plate outline 0 to 400 from 1.2 t to 2.2 t.
  EXPECT_TRUE(Contains(bytes, " 1  0.400000 0.000000 0.400000 0.300000\n"));
  EXPECT_TRUE(Contains(bytes, " 1  0.600000 0.000000 0.600000 0.300000\n"));
  EXPECT_TRUE(Contains(bytes, " 1  0.000000 0.550000 4.000000 0.550000\n"));
  EXPECT_TRUE(Contains(bytes, "1:10.0"));
  // A stub flange that was never calculated has b_eff 0: a plate of no length.
  T_Stub_Compression_Record f = c;
  f.c_2 = 60.0;
  f.b_eff = 0.0;
  if (Check_T_Stub_Compression(&f, nullptr, 0, 0) == 0) {
    const std::string flange =
        Drawing_Document([&](FILE *doc) { Draw_T_Stub_Compression(&f, doc, 10.0); });
    EXPECT_TRUE(Contains(flange, "1:10.0"));
  }
  // A stub flange draws the effective width: b_eff 100 about the middle of
  // W = c1 + c2 + ts = 100, the column part from 40 to 60.
  T_Stub_Compression_Record g = c;
  g.c_2 = 40.0;
  ASSERT_EQ(Check_T_Stub_Compression(&g, nullptr, 0, 0), 0);
  g.b_eff = 100.0;
  const std::string stub =
      Drawing_Document([&](FILE *doc) { Draw_T_Stub_Compression(&g, doc, 10.0); });
  EXPECT_TRUE(Contains(stub, " 1  0.400000 0.000000 0.400000 0.300000\n"));
  EXPECT_TRUE(Contains(stub, " 1  0.600000 0.000000 0.600000 0.300000\n"));
  EXPECT_TRUE(Contains(stub, " 1  0.000000 0.550000 1.000000 0.550000\n"));
  // The golden document fitted: at 1:10 the texts 40 and 20 have no room.
  Expect_Golden(Drawing_Document([&](FILE *doc) { Draw_T_Stub_Compression(&c, doc, 0.0); }),
                "element_drawing/t_stub_compression.oli");
}

} // namespace
