// Connection plates, bolts and system lines of the joint-sketch elevation.
// The side is set up by hand (x_F 0, y_O 100, beam horizontal unless a case
// says otherwise) so that every coordinate follows from the drawing rules.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "joint_sketch_fixture.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/model/joint_init.h"

namespace {

struct Line_Record {
  double x1, y1, x2, y2;
};

class JointSketchPlatesTest : public JointSketchTest {
protected:
  // Reads the fixture and sets side index up by hand on the model.
  void Manual_Side(const char *fixture, int application, int index) {
    Read_Fixture(fixture, application);
    Reset_Switches();
    Manual_Model_Side(index);
  }
  void Reset_Switches() {
    Corner_Joint_Horizontal = Corner_Joint_Vertical_Welded = Corner_Joint_Diagonal = 0;
    T_Joint_Horizontal = T_Joint_Vertical = Cover_Plate_Splice = Identical_Splice_Halves = 0;
  }
  void Manual_Model_Side(int index) {
    if (graphic_) fclose(graphic_);
    graphic_ = tmpfile();
    ASSERT_NE(graphic_, nullptr);
    Joint_Geometry_Block *g = &model->Geometry;
    cs = &g->Side[index];
    frame = Joint_Sketch_Frame();
    frame.model = model;
    frame.geometry = g;
    frame.document = graphic_;
    frame.side_selector = index;
    side = Joint_Sketch_Side();
    side.frame = &frame;
    side.model = model;
    side.geometry = g;
    side.side = cs;
    side.column = g->Configuration == JOINT_BEAM_SPLICE ? nullptr : &g->Column;
    side.document = graphic_;
    side.index = index;
    side.selector = index;
    side.drawn = 1;
    side.c = Sketch_Cm = 10.0;
    side.s = Side_Sign = index == 0 ? 1.0 : -1.0;
    side.has_column = g->Configuration != JOINT_BEAM_SPLICE;
    side.connection_kind = cs->Connection_Kind;
    Set_Beam_Angle(0.0);
    side.h_ges = cs->Beam.h, side.t_w = cs->Beam.t_w;
    side.t_fo = cs->Beam.t_fo, side.t_fu = cs->Beam.t_fu;
    side.x_F = 0.0, side.y_O = 100.0, side.y_U = 100.0 + side.h_ges;
    side.H = 1000.0, side.l_s = 400.0;
    if (side.has_column) {
      side.h_c = 300.0, side.t_fo_c = 15.0, side.t_fu_c = 15.0, side.t_w_c = 10.0;
      side.z_s_c = 150.0;
    }
    side.z_b = 200.0;
    // M20 with washers under head and nut.
    side.bolt_r = 10.0, side.bolt_head_half = 18.0, side.bolt_head_height = 13.0;
    side.bolt_nut_height = 16.0, side.bolt_head_washer = 4.0, side.bolt_nut_washer = 4.0;
    side.bolt_washer_radius = 18.5;
    Reset_Plot_State();
    Plot_Open_Grafic(graphic_, -1e5, 1e5, 1e5, -1e5, 1.0, 1.0, 0.0, nullptr);
    head_ = Stream_Bytes(graphic_).size();
  }
  void Set_Beam_Angle(double degrees) {
    side.beam_angle = degrees != 0.0;
    side.alpha_b = degrees * 0.017453292519943295;
    side.cos_b = std::cos(side.alpha_b), side.sin_b = std::sin(side.alpha_b);
    side.tan_b = std::tan(side.alpha_b);
    side.cos_v = 1.0;
  }
  // End plate 20 x 400, 50 beyond the upper flange, three rows at e_o 40
  // with 100 and 120 between them.
  void Set_End_Plate() {
    cs->Connection_Kind = CONNECTION_END_PLATE;
    cs->End_Plate.t = 20.0, cs->End_Plate.l = 400.0, cs->End_Plate.b = 200.0;
    cs->End_Plate_Overhang_Top = 50.0, cs->End_Plate_Overhang_Bottom = 30.0;
    cs->Edge_Eo = 40.0, cs->Row_Count = 3, cs->Bolts_Per_Row = 2;
    cs->Row_Spacing[0] = 100.0, cs->Row_Spacing[1] = 120.0;
    cs->Filler_Plate_Present = 0;
  }

  // Reads the fixture, applies the edit, derives the model as after an
  // input and sets side index up the way the elevation pass does.
  template <class Edit>
  void Derived_Side(const char *fixture, int application, int index, Edit edit) {
    Read_Fixture(fixture, application);
    edit(model);
    Apply_Application_Defaults(model);
    Joint_Geometry_Block *g = &model->Geometry;
    Check_Joint_Data(g, g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_HORIZONTAL,
                     nullptr, 0, 0);
    Setup_Model_Side(index);
    cs = &g->Side[index];
  }
  // A weld triangle: apex (x, y), one leg along (ux, uy), the other along
  // (vx, vy), both of length throat / cos(opening / 2).
  bool Has_Weld(double x, double y, double throat, double ux, double uy, double vx, double vy) {
    const double n_u = std::hypot(ux, uy), n_v = std::hypot(vx, vy);
    ux /= n_u, uy /= n_u, vx /= n_v, vy /= n_v;
    const double opening = std::acos(ux * vx + uy * vy);
    const double leg = throat / std::cos(opening / 2.0);
    return Has_Line(x, y, x + leg * ux, y + leg * uy) && Has_Line(x, y, x + leg * vx, y + leg * vy);
  }

  std::vector<Line_Record> Lines() {
    std::vector<Line_Record> out;
    for (const std::string &l : Record_Lines()) {
      Line_Record r;
      if (std::sscanf(l.c_str(), " 1  %lf %lf %lf %lf", &r.x1, &r.y1, &r.x2, &r.y2) == 4 &&
          l.compare(0, 3, " 1 ") == 0)
        out.push_back(r);
    }
    return out;
  }
  // A line record between the two points (either way round).
  bool Has_Line(double x1, double y1, double x2, double y2) {
    auto near = [](double a, double b) { return std::fabs(a - b) < 2e-3; };
    for (const Line_Record &r : Lines()) {
      if (near(r.x1, x1) && near(r.y1, y1) && near(r.x2, x2) && near(r.y2, y2)) return true;
      if (near(r.x1, x2) && near(r.y1, y2) && near(r.x2, x1) && near(r.y2, y1)) return true;
    }
    return false;
  }
  int Count(const std::string &needle) {
    const std::string bytes = Records();
    int n = 0;
    for (size_t at = bytes.find(needle); at != std::string::npos; at = bytes.find(needle, at + 1))
      ++n;
    return n;
  }
  static std::string Framed(const std::string &text) { return "\xAE" + text + "\xAF"; }
  // Groups balanced and every number finite.
  void Expect_Sound_Records() {
    int depth = 0;
    for (const std::string &l : Record_Lines()) {
      if (l == " 30") ++depth;
      if (l == " 31") --depth;
      EXPECT_GE(depth, 0);
      EXPECT_EQ(l.find("nan"), std::string::npos) << l;
      EXPECT_EQ(l.find("inf"), std::string::npos) << l;
    }
    EXPECT_EQ(depth, 0);
  }

  Connection_Side *cs = nullptr;
};

// Shank edges of a horizontal bolt at y between the bearing faces.
struct Bolt_Row_Case {
  int index;           // side
  double t_b;          // backing plate behind the column flange
  double x1, x2;       // shank ends (bearing faces of head and nut)
  int last_row_active; // the middle row: 4-bolt layout, row without bolts
};

TEST_F(JointSketchPlatesTest, EndPlateBoltsLieAtTheirRows) {
  // Rows at y_O - e_o + e_1 = 90, then 190 and 310; shank radius 10.
  // Right: from the plate face 20 (+ washer 4) to the far flange face -15
  // (less backing and washer). Left: mirrored, head at the column side.
  const Bolt_Row_Case cases[] = {
      {0, 0.0, 24.0, -19.0, 1},
      {0, 10.0, 24.0, -29.0, 0},
      {1, 0.0, 19.0, -24.0, 1},
      {1, 10.0, 29.0, -24.0, 0},
  };
  for (const Bolt_Row_Case &k : cases) {
    SCOPED_TRACE(k.index * 10 + k.t_b);
    ASSERT_NO_FATAL_FAILURE(Manual_Side("endplate_153_01.INP", 153, k.index));
    Set_End_Plate();
    if (k.t_b > 0.0) {
      cs->Filler_Plate_Present = 1, cs->Filler_Plate.t = k.t_b, cs->Filler_Plate.l = 150.0;
    }
    if (!k.last_row_active) {
      cs->Bolts_Per_Row = 4;
      cs->Row_Bolts[0] = cs->Row_Bolts[2] = 4;
      cs->Row_Bolts[1] = 2, cs->Row_Kind[1] = ROW_KIND_NONE;
    }
    Draw_Sketch_Bolts(&side);
    for (double y : {90.0, 310.0}) {
      EXPECT_TRUE(Has_Line(k.x1, y - 10.0, k.x2, y - 10.0)) << y;
      EXPECT_TRUE(Has_Line(k.x1, y + 10.0, k.x2, y + 10.0)) << y;
    }
    EXPECT_EQ(Has_Line(k.x1, 180.0, k.x2, 180.0), k.last_row_active != 0);
    Expect_Sound_Records();
  }
}

TEST_F(JointSketchPlatesTest, WeldedSideHasNoBoltsAndNoPlates) {
  ASSERT_NO_FATAL_FAILURE(Manual_Side("welded_153_01.INP", 153, 0));
  cs->Connection_Kind = CONNECTION_WELDED;
  Draw_Sketch_Bolts(&side);
  Draw_Sketch_Connection_Plates(&side);
  EXPECT_EQ(Records(), "");
}

TEST_F(JointSketchPlatesTest, SpliceShowsBothEndPlatesAndBoltsThroughBoth) {
  ASSERT_NO_FATAL_FAILURE(Manual_Side("splice_layer_161_01.INP", 161, 0));
  ASSERT_EQ(model->Geometry.Configuration, JOINT_BEAM_SPLICE);
  Set_End_Plate();
  cs->Thermal_Layer = THERMAL_LAYER_NONE;
  side.t_j = 0.0;
  Draw_Sketch_Connection_Plates(&side);
  // Upper edges of both plates at y_O - e_o = 50, right 0..20, left 0..-20.
  EXPECT_TRUE(Has_Line(0.0, 50.0, 20.0, 50.0));
  EXPECT_TRUE(Has_Line(0.0, 50.0, -20.0, 50.0));
  EXPECT_TRUE(Has_Line(-20.0, 50.0, -20.0, 450.0));
  Expect_Sound_Records();

  Manual_Model_Side(0);
  side.t_j = 0.0;
  Draw_Sketch_Bolts(&side);
  // The shank runs from plate face to plate face: 20 + 4 to -(20 + 4).
  EXPECT_TRUE(Has_Line(24.0, 80.0, -24.0, 80.0));
  EXPECT_TRUE(Has_Line(24.0, 300.0, -24.0, 300.0));
  Expect_Sound_Records();
}

TEST_F(JointSketchPlatesTest, UprightEndPlateAndSeparatingLayer) {
  ASSERT_NO_FATAL_FAILURE(Manual_Side("endplate_153_01.INP", 153, 0));
  Set_End_Plate();
  cs->Thermal_Layer = THERMAL_LAYER_APPROVAL_2016;
  cs->Thermal_Layer_Plate.t = 6.0, cs->Thermal_Layer_Plate.l = 360.0;
  cs->Thermal_Layer_Edge = 20.0;
  side.t_j = 6.0;
  Draw_Sketch_Connection_Plates(&side);
  // The plate starts at x_F + t_j/2 = 3 and is 20 thick, from 50 to 450.
  EXPECT_TRUE(Has_Line(3.0, 50.0, 23.0, 50.0));
  EXPECT_TRUE(Has_Line(23.0, 50.0, 23.0, 450.0));
  EXPECT_TRUE(Has_Line(3.0, 450.0, 3.0, 50.0));
  // The layer from 50 + 20 = 70 down by its length 360, 6 wide.
  EXPECT_TRUE(Has_Line(-3.0, 70.0, 3.0, 70.0));
  EXPECT_TRUE(Has_Line(3.0, 430.0, -3.0, 430.0));
  Expect_Sound_Records();
}

TEST_F(JointSketchPlatesTest, TooThickWeldGetsNoTriangleOrSymbol) {
  ASSERT_NO_FATAL_FAILURE(Manual_Side("endplate_153_01.INP", 153, 0));
  Set_End_Plate();
  cs->Weld_Flange_Top.a = cs->Weld_Flange_Bottom.a = cs->Weld_Web.a = 5.0;
  Draw_Sketch_Connection_Plates(&side);
  const int with_welds = Count(" 30\n");
  Manual_Model_Side(0);
  cs->Weld_Flange_Top.a = cs->Beam.t_fo; // not below the flange less 0.001
  cs->Weld_Flange_Bottom.a = cs->Weld_Web.a = 0.0;
  Draw_Sketch_Connection_Plates(&side);
  const int without = Count(" 30\n");
  EXPECT_LT(without, with_welds);
  // Plate fill and its four edges only.
  EXPECT_EQ(without, 5);
}

TEST_F(JointSketchPlatesTest, HeadPlateRowsNumberedOneToEightOnly) {
  ASSERT_NO_FATAL_FAILURE(Manual_Side("framecorner_154_01.INP", 154, 0));
  Joint_Geometry_Block *g = &model->Geometry;
  ASSERT_EQ(g->Configuration, JOINT_FRAME_CORNER);
  g->Variant = VARIANT_VERTICAL;
  Set_End_Plate();
  cs->Row_Count = 0;
  g->Tension_Strap = 1, g->Head_Plate_Thickness = 15.0;
  g->Strap_Row_Count = 9, g->Strap_Length = 900.0, g->Strap_Edge_E1 = 50.0;
  for (int k = 0; k < 8; ++k) g->Strap_Row_Spacing[k] = 100.0;
  g->Strap_Bolt.d = 0.0; // the side's bolts
  Draw_Sketch_Bolts(&side);
  for (int row = 1; row <= 8; ++row) EXPECT_EQ(Count(Framed(std::to_string(row))), 1) << row;
  EXPECT_EQ(Count(Framed("9")), 0);
  EXPECT_EQ(Count(" 7 7\n"), 8);
  EXPECT_EQ(Count(" 7 9\n"), 8);
  // X_0 = t_fo,c - h_c + l_h = 615, the plate's outer face at y_O - t_h = 85;
  // bolt 1 at 615 - 50 = 565, row number 0.1 + 13 + 4 above it.
  char at[64];
  std::snprintf(at, sizeof at, "%lf %lf", 565.0, 85.0 - 17.1);
  EXPECT_NE(Records().find(at), std::string::npos) << at;
  std::snprintf(at, sizeof at, "%lf %lf", 565.0 - 700.0, 85.0 - 17.1);
  EXPECT_NE(Records().find(at), std::string::npos) << at;
  Expect_Sound_Records();
}

TEST_F(JointSketchPlatesTest, MitreBoltsStartAtWholeMillimetresPerpendicularToTheMitre) {
  ASSERT_NO_FATAL_FAILURE(Manual_Side("framecorner_154_01.INP", 154, 0));
  model->Geometry.Variant = VARIANT_DIAGONAL;
  Corner_Joint_Diagonal = 1;
  Set_End_Plate();
  cs->End_Plate_Overhang_Top = 30.0, cs->Edge_Eo = 50.0, cs->Row_Count = 2;
  cs->Row_Spacing[0] = 100.0;
  cs->Connection_Angle = 45.0;
  side.y_U = 500.0;
  side.bolt_r = 0.0, side.bolt_head_washer = 0.0, side.bolt_nut_washer = 0.0;
  Draw_Sketch_Bolts(&side);
  // P = trunc(20 sin 45 - 300 - 30 cos 45, 500 - 50 sin 45 - 300) = (-307, 164),
  // first row 50 further along the mitre, the second 100 beyond.
  const double r = std::sqrt(0.5);
  const double x0 = -307.0 + 50.0 * r, y0 = 164.0 + 50.0 * r;
  for (int k = 0; k < 2; ++k) {
    const double x = x0 + 100.0 * k * r, y = y0 + 100.0 * k * r;
    bool found = false;
    for (const Line_Record &l : Lines()) {
      if (std::fabs(l.x1 - x) > 2e-3 || std::fabs(l.y1 - y) > 2e-3) continue;
      const double dx = l.x2 - l.x1, dy = l.y2 - l.y1;
      // The shank: the grip 2 t_p long, square to the mitre (cos 45, sin 45).
      if (std::fabs(std::hypot(dx, dy) - 40.0) < 2e-3 && std::fabs(dx * r + dy * r) < 2e-3)
        found = true;
    }
    EXPECT_TRUE(found) << k;
  }
  Expect_Sound_Records();
}

TEST_F(JointSketchPlatesTest, MitrePlateHalvesAndAngleLabel) {
  ASSERT_NO_FATAL_FAILURE(Manual_Side("framecorner_154_01.INP", 154, 1));
  model->Geometry.Variant = VARIANT_DIAGONAL;
  model->Geometry.Intermediate_Plate.t = 0.0;
  Corner_Joint_Diagonal = 1;
  Set_End_Plate();
  cs->Connection_Angle = 30.0;
  Draw_Sketch_Connection_Plates(&side);
  // Two halves of four edges each in width class 2 (left side), the label.
  EXPECT_EQ(Count(" 4 2\n"), 8);
  EXPECT_EQ(Count(Framed("30\xF8")), 1);
  Expect_Sound_Records();
}

TEST_F(JointSketchPlatesTest, SystemLinesDashDottedThroughColumnAxisAndBeam) {
  for (double degrees : {0.0, 10.0}) {
    SCOPED_TRACE(degrees);
    ASSERT_NO_FATAL_FAILURE(Manual_Side("endplate_153_01.INP", 153, 0));
    Set_End_Plate();
    Set_Beam_Angle(degrees);
    side.y_top_c = 20.0;
    Draw_Sketch_System_Lines(&side);
    const std::vector<std::string> lines = Record_Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), " 38 4 0.28 0.05 0.04 0.05 0");
    EXPECT_EQ(lines.back(), " 38 0   0");
    // Column axis at x_F - (h_c - z_s,c) = -150 from y_top,c to H.
    EXPECT_TRUE(Has_Line(-150.0, 20.0, -150.0, 1000.0));
    // Beam: J at the plate face 20, y_J = y_O + z_b = 300; from the column
    // axis (150 before the face) to l_s = 400 beyond J.
    const double m = std::tan(degrees * 0.017453292519943295);
    const double y_S = 300.0 + 20.0 * m;
    EXPECT_TRUE(Has_Line(-150.0, y_S + 150.0 * m, 420.0, 300.0 - 400.0 * m));
    Expect_Sound_Records();
  }
}

TEST_F(JointSketchPlatesTest, SpliceSystemLineStartsAtTheJointLine) {
  ASSERT_NO_FATAL_FAILURE(Manual_Side("splice_layer_161_01.INP", 161, 0));
  Set_End_Plate();
  side.t_j = 0.0;
  Draw_Sketch_System_Lines(&side);
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_TRUE(Has_Line(0.0, 300.0, 420.0, 300.0));
}

TEST_F(JointSketchPlatesTest, DiagonalCornerDrawsDashedConstructionLinesFirst) {
  ASSERT_NO_FATAL_FAILURE(Manual_Side("framecorner_154_01.INP", 154, 0));
  model->Geometry.Variant = VARIANT_DIAGONAL;
  Corner_Joint_Diagonal = 1;
  Set_End_Plate();
  cs->Connection_Angle = 45.0;
  side.y_col = 200.0;
  Draw_Sketch_System_Lines(&side);
  const std::vector<std::string> lines = Record_Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front(), " 38 2 0.03 0.05 0");
  // The face line continued below the beam by y_col.
  EXPECT_TRUE(Has_Line(0.0, side.y_U, 0.0, side.y_U + 200.0));
  EXPECT_EQ(Count(" 38 2 0.03 0.05 0\n"), 1);
  EXPECT_EQ(Count(" 38 0   0\n"), 2);
  Expect_Sound_Records();
}

TEST_F(JointSketchPlatesTest, MitrePlateWeldsLieOnTheFacesOfBothHalves) {
  ASSERT_NO_FATAL_FAILURE(Derived_Side("framecorner_154_01.INP", 154, 0, [](Joint_Model *m) {
    m->Geometry.Variant = VARIANT_DIAGONAL;
    m->Geometry.Intermediate_Plate.t = 0.0;
  }));
  ASSERT_EQ(Corner_Joint_Diagonal, 1);
  ASSERT_EQ(cs->Connection_Kind, CONNECTION_END_PLATE);
  ASSERT_EQ(side.alpha_b, 0.0);
  cs->Weld_Flange_Top.a = cs->Weld_Flange_Bottom.a = 4.0;
  Draw_Sketch_Connection_Plates(&side);
  Expect_Sound_Records();
  // Mitre direction d = (cos θ, sin θ) through O = (x_F, y_U); the beam's
  // half has its face t_p along n = (sin θ, -cos θ), the column's t_p
  // against it.
  const double th = cs->Connection_Angle * 0.017453292519943295;
  const double dx = std::cos(th), dy = std::sin(th), nx = std::sin(th), ny = -std::cos(th);
  const double t_p = cs->End_Plate.t;
  // Where the horizontal line y (beam flange face) or the vertical line x
  // (column flange face) meets a face through O + k n.
  auto on_face_y = [&](double k, double y) {
    const double t = (y - (side.y_U + k * ny)) / dy;
    return std::make_pair(side.x_F + k * nx + t * dx, y);
  };
  auto on_face_x = [&](double k, double x) {
    const double t = (x - (side.x_F + k * nx)) / dx;
    return std::make_pair(x, side.y_U + k * ny + t * dy);
  };
  // Beam's upper flange: outside above it (corner π - θ), inside below (θ).
  auto p = on_face_y(t_p, side.y_O);
  EXPECT_TRUE(Has_Weld(p.first, p.second, 4.0, 1.0, 0.0, -dx, -dy));
  p = on_face_y(t_p, side.y_O + cs->Beam.t_fo);
  EXPECT_TRUE(Has_Weld(p.first, p.second, 4.0, 1.0, 0.0, dx, dy));
  // Beam's lower flange: outside below its lower edge.
  p = on_face_y(t_p, side.y_U);
  EXPECT_TRUE(Has_Weld(p.first, p.second, 4.0, 1.0, 0.0, dx, dy));
  p = on_face_y(t_p, side.y_U - cs->Beam.t_fu);
  EXPECT_TRUE(Has_Weld(p.first, p.second, 4.0, 1.0, 0.0, -dx, -dy));
  // Column's outer flange at x_F - h_c and its flange at the face x_F.
  const double x_far = side.x_F - side.h_c;
  p = on_face_x(-t_p, x_far);
  EXPECT_TRUE(Has_Weld(p.first, p.second, 4.0, 0.0, 1.0, -dx, -dy));
  p = on_face_x(-t_p, x_far + side.t_fo_c);
  EXPECT_TRUE(Has_Weld(p.first, p.second, 4.0, 0.0, 1.0, dx, dy));
  p = on_face_x(-t_p, side.x_F);
  EXPECT_TRUE(Has_Weld(p.first, p.second, 4.0, 0.0, 1.0, dx, dy));
  p = on_face_x(-t_p, side.x_F - side.t_fu_c);
  EXPECT_TRUE(Has_Weld(p.first, p.second, 4.0, 0.0, 1.0, -dx, -dy));

  // A throat not below the thickest flange less 0.001 draws none of them.
  const double thick = std::max({cs->Beam.t_fo, cs->Beam.t_fu, side.t_fo_c, side.t_fu_c});
  Setup_Model_Side(0);
  cs->Weld_Flange_Top.a = cs->Weld_Flange_Bottom.a = thick;
  Draw_Sketch_Connection_Plates(&side);
  p = on_face_y(t_p, side.y_O);
  EXPECT_FALSE(Has_Weld(p.first, p.second, thick, 1.0, 0.0, -dx, -dy));
  p = on_face_x(-t_p, side.x_F);
  EXPECT_FALSE(Has_Weld(p.first, p.second, thick, 0.0, 1.0, dx, dy));
  EXPECT_EQ(Lines().size(), 9u); // the halves' edges and the angle leader
}

TEST_F(JointSketchPlatesTest, TurnedEndPlateWeldsTheColumnFlangesToItsFace) {
  for (double degrees : {0.0, 10.0}) {
    SCOPED_TRACE(degrees);
    ASSERT_NO_FATAL_FAILURE(
        Derived_Side("framecorner_154_01.INP", 154, 0, [degrees](Joint_Model *m) {
          m->Geometry.Variant = VARIANT_HORIZONTAL;
          m->Geometry.Side[0].Beam_Angle = degrees;
        }));
    ASSERT_EQ(Corner_Joint_Horizontal, 1);
    ASSERT_EQ(cs->Connection_Kind, CONNECTION_END_PLATE);
    ASSERT_NEAR(side.alpha_b, degrees * 0.017453292519943295, 1e-9);
    cs->Weld_Flange_Top.a = 4.0, cs->Weld_Flange_Bottom.a = 5.0;
    cs->Weld_Web.a = side.t_w_c; // not below the web: no web symbol
    Draw_Sketch_Connection_Plates(&side);
    Expect_Sound_Records();
    // The plate's face towards the column runs from P1 back along e.
    const double cb = side.cos_b, sb = side.sin_b, t_p = cs->End_Plate.t;
    const double x1 = side.x_F + cs->End_Plate_Overhang_Bottom * cb;
    const double y1 = side.y_U + t_p / cb - cs->End_Plate_Overhang_Bottom * sb;
    const double ex = -cb, ey = sb;
    auto at = [&](double x) { return y1 + (x - x1) / ex * ey; };
    // Far flange (outer face x_F - h_c, a_1): outside at e, inside at -e.
    const double x_far = side.x_F - side.h_c, x_fi = x_far + side.t_fo_c;
    EXPECT_TRUE(Has_Weld(x_far, at(x_far), 4.0, 0.0, 1.0, ex, ey));
    EXPECT_TRUE(Has_Weld(x_fi, at(x_fi), 4.0, 0.0, 1.0, -ex, -ey));
    // Near flange (outer face x_F, a_3): outside at -e, inside at e.
    const double x_ni = side.x_F - side.t_fu_c;
    EXPECT_TRUE(Has_Weld(side.x_F, at(side.x_F), 5.0, 0.0, 1.0, -ex, -ey));
    EXPECT_TRUE(Has_Weld(x_ni, at(x_ni), 5.0, 0.0, 1.0, ex, ey));
    // Two double symbols with their throats, none for the web.
    EXPECT_EQ(Count(Framed("a4")), 1);
    EXPECT_EQ(Count(Framed("a5")), 1);
  }
}

TEST_F(JointSketchPlatesTest, HorizontalCornerHaunchHasItsOwnSystemLine) {
  ASSERT_NO_FATAL_FAILURE(Derived_Side("framecorner_154_01.INP", 154, 0, [](Joint_Model *m) {
    m->Geometry.Variant = VARIANT_HORIZONTAL;
    Connection_Side *s = &m->Geometry.Side[0];
    s->Haunch_Angle = 10, s->Haunch_Length = 800, s->Haunch_Source = HAUNCH_FROM_INPUT;
    s->Haunch_Rolled = 0, s->Haunch_Web_Thickness = 8, s->Haunch_Flange_Width = 180;
    s->Haunch_Flange_Thickness = 12, s->Haunch_Weld = 4, s->Haunch_Both_Sides = 0;
  }));
  ASSERT_EQ(Corner_Joint_Horizontal, 1);
  ASSERT_EQ(side.haunch, 1);
  ASSERT_EQ(side.alpha_b, 0.0);
  Draw_Sketch_System_Lines(&side);
  Expect_Sound_Records();
  // Corner point C on the column axis at the beam's centroid in the cut;
  // the haunch's line from C to H = (x_J + Δ, y_O + z_sb), Δ = -(e_o + h_c)
  // at a level beam; the beam's line from E back to C.
  const double t_p = cs->End_Plate.t, z_sb = cs->Beam.z_s;
  const double x_C = side.x_F - (side.h_c - side.z_s_c);
  const double y_C = side.y_O + Calc_Beam_Cut_Depth(cs, t_p);
  const double x_J = side.x_F + side.t_j / 2.0;
  const double x_H = x_J - cs->End_Plate_Overhang_Top - side.h_c, y_H = side.y_O + z_sb;
  // E at L_v + l_s/2 beyond J, cut back to the break of a long haunch.
  double x_E = x_J + cs->Haunch_Length + side.l_s / 2.0;
  if (side.long_haunch) x_E = std::min(x_E, side.x_lim);
  const double y_E = side.y_O + side.z_b;
  EXPECT_TRUE(Has_Line(x_C, y_C, x_H, y_H));
  EXPECT_TRUE(Has_Line(x_E, y_E, x_C, y_C));
  // Column axis, haunch line and beam line, nothing more.
  EXPECT_EQ(Lines().size(), 3u);
  EXPECT_DOUBLE_EQ(Joint_Sketch_X[6], x_H);
}

} // namespace
