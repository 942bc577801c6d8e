// The cross-section sketch of a member profile: whole graphic blocks of the
// common section types in auto mode (golden records), the automatic scale,
// the refused sections, and web plates, stiffeners and marks checked against
// hand-computed coordinates.
#include "stahl_ec3/sketch/draw_profil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "material/plate.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/sketch/sketch_colors.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"
#include "tests/stahl_ec3/common/profile_fixture.h"

namespace {

class DrawProfilTest : public Oli_Writer_Test {
protected:
  void SetUp() override {
    Oli_Writer_Test::SetUp();
    Reset_Plot_State();
    Reset_Profile_Catalogue_State();
    Init_Sketch_Colors();
    Clear_Profile_Sketch_Params(&params);
    params.fill_slot = Sketch_Green;
    params.outline_slot = Sketch_Line_Color;
    params.outline_width = 2;
  }
  void TearDown() override {
    Reset_Plot_State();
    Reset_Profile_Catalogue_State();
    Oli_Writer_Test::TearDown();
  }
  // Opens a graphic of scale 1 so that the records hold drawing units, and
  // returns what the sketch writes into it.
  std::string Draw_Explicit(int options = 0, int axis_mode = 0, int dimensions = 0) {
    Plot_Open_Grafic(stream, -300, 600, 300, -100, 1.0, 1.0, 0.0, nullptr);
    const size_t head = Bytes().size();
    params.scale = 1.0;
    EXPECT_DOUBLE_EQ(Plot_Sketch_Profile_Section(&params, stream, options, axis_mode, dimensions),
                     1.0);
    return Bytes().substr(head);
  }

  Scoped_Env data{"DATA", TRELIX_ENV_DIR "/DATA"};
  Temp_Dir exec;
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
  Profile_Sketch_Params params;
};

Profile_Record Catalogue(int type, const char *name) {
  Profile_Record p;
  Init_Catalogue_Profile(&p, type, name);
  return p;
}

// A rolled parametric profile with equal flanges and root radius r.
Profile_Record Rolled(int type, double h, double t_w, double b, double t_f, double r) {
  Profile_Record p = Parametric_Profile(type, h, t_w, b, t_f, b, t_f);
  p.rolled = 1;
  p.r_o = p.r_u = r;
  Check_Profile_Record(&p, nullptr, 0, "");
  return p;
}

// A welded parametric profile with flange welds of throat a.
Profile_Record Welded(int type, double h, double t_w, double b, double t_f, double a) {
  Profile_Record p = Parametric_Profile(type, h, t_w, b, t_f, b, t_f);
  p.rolled = 0;
  p.r_o = p.r_u = p.r_2o = p.r_2u = 0.0;
  p.a_o = p.a_u = a;
  Check_Profile_Record(&p, nullptr, 0, "");
  return p;
}

int Count(const std::string &text, const std::string &part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The point pairs of every polygon record " 18 n ...".
std::vector<std::vector<double>> Polygons(const std::string &records) {
  std::vector<std::vector<double>> out;
  size_t at = 0;
  while ((at = records.find("\n 18 ", at)) != std::string::npos) {
    const size_t end = records.find('\n', at + 1);
    std::string line = records.substr(at + 5, end - at - 5);
    int n = 0, used = 0;
    sscanf(line.c_str(), "%d%n", &n, &used);
    std::vector<double> v;
    const char *c = line.c_str() + used;
    for (int i = 0; i < 2 * n; ++i) {
      double d;
      int k = 0;
      if (sscanf(c, "%lf%n", &d, &k) != 1) break;
      v.push_back(d);
      c += k;
    }
    out.push_back(v);
    at = end;
  }
  return out;
}

// The first polygon of n points whose first point is (x, y) within tol.
const std::vector<double> *Find_Polygon(const std::vector<std::vector<double>> &polygons, int n,
                                        double x, double y, double tol = 2e-6) {
  for (const auto &p : polygons)
    if (static_cast<int>(p.size()) == 2 * n && fabs(p[0] - x) < tol && fabs(p[1] - y) < tol)
      return &p;
  return nullptr;
}

bool Finite_Records(const std::string &records) {
  return records.find("nan") == std::string::npos && records.find("inf") == std::string::npos;
}

} // namespace

// -------------------------------------------------- whole blocks, auto mode

// Eight section types drawn in auto mode with dimensions and the labelled
// axis cross. Each block is complete (head, one balanced group, " -1", the
// y move of the list), the fill polygon has the type's point count, and the
// scale follows the extent into 15.2 - 1.2 by 5 - 0.8 - 0.6 cm, exact.
TEST_F(DrawProfilTest, AutoModeWritesOneWholeBlockPerSectionType) {
  Profile_Record box = Parametric_Profile(PROFILE_TYPE_BOX, 500, 10, 300, 20, 300, 20);
  box.rolled = 0;
  box.overhang_o = box.overhang_u = 25;
  box.a_o = box.a_u = 5;
  Check_Profile_Record(&box, nullptr, 0, "");
  Profile_Record shs = Parametric_Profile(PROFILE_TYPE_RHS, 100, 5, 100, 5, 100, 5);
  shs.rolled = 1;
  shs.r_o = 7.5;
  shs.r_2o = 5;
  Check_Profile_Record(&shs, nullptr, 0, "");
  Profile_Record l120;
  Init_Profile_L120x10(&l120);

  struct Case {
    const char *golden;
    Profile_Record profile;
    int points;   // of the fill polygon, 0 for circles
    double scale; // mm per cm
  } cases[] = {
      // 300 / 3.6 = 83.33 -> 1:83.34
      {"he300b", Catalogue(PROFILE_TYPE_H, "HE300B"), 44, 83.34},
      {"welded_i", Welded(PROFILE_TYPE_I, 400, 10, 200, 20, 5), 44, 111.12},
      {"l120x10", l120, 18, 33.34},
      {"t150", Rolled(PROFILE_TYPE_T, 150, 10, 150, 15, 10), 24, 41.67},
      {"upn200", Catalogue(PROFILE_TYPE_U, "UPN200"), 24, 55.56},
      {"chs114", Checked_Parametric_Profile(PROFILE_TYPE_TUBE, 114.3, 6.3), 0, 31.75},
      {"shs100", shs, 42, 27.78},
      {"box500", box, 18, 138.89},
  };
  for (Case &c : cases) {
    SCOPED_TRACE(c.golden);
    Restart();
    Reset_Plot_State();
    params.profile = &c.profile;
    params.scale = 0.0;
    const double scale = Plot_Sketch_Profile_Section(&params, stream, 0, 1, 1);
    EXPECT_NEAR(scale, c.scale, 1e-9);
    const std::string bytes = Bytes();
    EXPECT_EQ(bytes.rfind("#SHOWGRAFIC\n", 0), 0u);
    const std::string tail = " 31\n 53\n -1\n#YPOS\n1 -0.5\n";
    ASSERT_GE(bytes.size(), tail.size());
    EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
    EXPECT_EQ(Count(bytes, "\n 30\n"), Count(bytes, "\n 31\n"));
    EXPECT_TRUE(Finite_Records(bytes));
    if (c.points > 0) {
      const auto polygons = Polygons(bytes);
      ASSERT_FALSE(polygons.empty());
      EXPECT_EQ(polygons[0].size(), 2u * c.points);
    }
    Expect_Golden(bytes, std::string("stahl_ec3/sketch/profile_") + c.golden + ".txt");
  }
}

// HE 300 B without dimensions: 300 mm into 4.2 cm gives 1:71.43 exactly
// (100 / 7143 cm per mm); the window reaches 0.4 cm beyond the section on
// the sides and at the bottom and the flange's left top corner is (0, 0).
TEST_F(DrawProfilTest, HE300BWithoutDimensionsScalesTo7143) {
  Profile_Record he = Catalogue(PROFILE_TYPE_H, "HE300B");
  ASSERT_DOUBLE_EQ(he.h, 300.0);
  params.profile = &he;
  const double scale = Plot_Sketch_Profile_Section(&params, stream, 0, 0, 0);
  EXPECT_NEAR(scale, 71.43, 1e-9);
  const double k = 100.0 / 7143.0;
  char window[128];
  snprintf(window, sizeof window, "%lf %lf %lf %lf\n", -0.4, (300 + 0.4 * scale) * k,
           (300 + 0.4 * scale) * k, -0.4);
  EXPECT_NE(Bytes().find(window), std::string::npos) << Bytes().substr(0, 200);
  const auto polygons = Polygons(Bytes());
  ASSERT_FALSE(polygons.empty());
  const auto &outline = polygons[0];
  ASSERT_EQ(outline.size(), 88u);
  EXPECT_NEAR(outline[0], 0.0, 1e-6);
  EXPECT_NEAR(outline[1], 0.0, 1e-6);
  // The end of the top-left root rounding on the web: (150 - 11/2, 19 + 27).
  EXPECT_NEAR(outline[2 * 10], 144.5 * k, 1e-6);
  EXPECT_NEAR(outline[2 * 10 + 1], 46.0 * k, 1e-6);
  // The last point is the right top corner.
  EXPECT_NEAR(outline[86], 300.0 * k, 1e-6);
  EXPECT_NEAR(outline[87], 0.0, 1e-6);
}

// A page size of 8 cm leaves 7.2 cm for the 300 mm depth: 1:41.67.
TEST_F(DrawProfilTest, SketchWidthSetsTheDepthTheScaleFits) {
  Profile_Record he = Catalogue(PROFILE_TYPE_H, "HE300B");
  params.profile = &he;
  Set_Profile_Sketch_Width(8.6);
  const double scale = Plot_Sketch_Profile_Section(&params, stream, 0, 0, 0);
  Set_Profile_Sketch_Width(5.0);
  EXPECT_NEAR(scale, 41.67, 1e-9);
}

// Imported sections, type 0 and types above 17 write nothing and return
// the scale they were given, in auto mode and into an open graphic.
TEST_F(DrawProfilTest, RefusedSectionsWriteNothing) {
  Profile_Record he = Catalogue(PROFILE_TYPE_H, "HE300B");
  struct Case {
    int profile_class, type;
  } cases[] = {{PROFILE_CLASS_IMPORTED, PROFILE_TYPE_H}, {0, 0}, {1, 0}, {0, 18}};
  for (const Case &c : cases) {
    for (double given : {0.0, 12.5}) {
      SCOPED_TRACE(testing::Message() << c.profile_class << " " << c.type << " " << given);
      Restart();
      Profile_Record p = he;
      p.profile_class = c.profile_class;
      p.type = c.type;
      params.profile = &p;
      params.scale = given;
      EXPECT_EQ(Plot_Sketch_Profile_Section(&params, stream, 0, 1, 1), given);
      EXPECT_EQ(Bytes(), "");
    }
  }
}

// Auto mode without a document, or for a section below 1 mm across, opens
// nothing and draws nothing.
TEST_F(DrawProfilTest, AutoModeNeedsADocumentAndASizeOfOneMillimetre) {
  Profile_Record he = Catalogue(PROFILE_TYPE_H, "HE300B");
  params.profile = &he;
  EXPECT_EQ(Plot_Sketch_Profile_Section(&params, nullptr, 0, 1, 1), 0.0);
  Profile_Record thin = Parametric_Profile(PROFILE_TYPE_FLAT, 100, 0.5, 0, 0, 0, 0);
  params.profile = &thin;
  EXPECT_EQ(Plot_Sketch_Profile_Section(&params, stream, 0, 1, 1), 0.0);
  EXPECT_EQ(Bytes(), "");
}

// Fill slot 0 writes fill index 0; another slot the section fill 34.
TEST_F(DrawProfilTest, FillSlotZeroWritesFillIndexZero) {
  Profile_Record he = Catalogue(PROFILE_TYPE_H, "HE300B");
  params.profile = &he;
  params.fill_slot = 0;
  std::string records = Draw_Explicit();
  EXPECT_EQ(records.find(" 20  34\n"), std::string::npos);
  EXPECT_NE(records.find(" 20  0\n 18 44 "), std::string::npos);
  Restart();
  params.fill_slot = Sketch_Green;
  records = Draw_Explicit();
  EXPECT_NE(records.find(" 20  34\n 18 44 "), std::string::npos);
}

// With an explicit scale and a turn of 30 degrees, dimensions and marks are
// left out; unturned they are drawn. The turn moves the left top corner
// (-150, 0) about the origin to (-150 cos 30, 150 sin 30).
TEST_F(DrawProfilTest, TurnedSectionDrawsNoDimensionsOrMarks) {
  Profile_Record he = Catalogue(PROFILE_TYPE_H, "HE300B");
  params.profile = &he;
  params.angle_deg = 30.0;
  const std::string turned_plain = Draw_Explicit(0, 0, 0);
  Restart();
  Reset_Plot_State();
  const std::string turned_full = Draw_Explicit(0, 1, 1);
  EXPECT_EQ(turned_full, turned_plain);
  const auto polygons = Polygons(turned_plain);
  ASSERT_FALSE(polygons.empty());
  EXPECT_NEAR(polygons[0][0], -150.0 * cos(M_PI / 6), 1e-6);
  EXPECT_NEAR(polygons[0][1], 150.0 * sin(M_PI / 6), 1e-6);

  Restart();
  Reset_Plot_State();
  params.angle_deg = 0.0;
  const std::string plain = Draw_Explicit(0, 0, 0);
  Restart();
  Reset_Plot_State();
  const std::string full = Draw_Explicit(0, 1, 1);
  EXPECT_GT(full.size(), plain.size());
}

// Axis mode 3 puts a dot and the "S" mark at the centroid, without the
// axis cross (its fill 55); mode 1 has both. HE 300 B is doubly symmetric:
// no "M" mark.
TEST_F(DrawProfilTest, AxisModeThreeDrawsTheDotWithoutTheCross) {
  Profile_Record he = Catalogue(PROFILE_TYPE_H, "HE300B");
  params.profile = &he;
  const std::string s_mark = "\xAES\xAF";
  const std::string dot = Draw_Explicit(0, 3, 0);
  EXPECT_EQ(dot.find(" 20  55\n"), std::string::npos);
  EXPECT_EQ(Count(dot, s_mark), 1);
  EXPECT_EQ(Count(dot, "\xAEM\xAF"), 0);
  // The "S" stands 0.15 cm to the right of the centroid (0, 150).
  EXPECT_NE(dot.find(" 0.150000 150.000000 0.150000 150.000000 "), std::string::npos);
  Restart();
  Reset_Plot_State();
  const std::string cross = Draw_Explicit(0, 1, 0);
  EXPECT_NE(cross.find(" 20  55\n"), std::string::npos);
  EXPECT_EQ(Count(cross, s_mark), 1);
}

// A channel's shear centre lies outside the back of its web: the "M" mark
// is drawn beside the "S" mark.
TEST_F(DrawProfilTest, ChannelGetsTheShearCentreMark) {
  Profile_Record upn = Catalogue(PROFILE_TYPE_U, "UPN200");
  params.profile = &upn;
  const std::string records = Draw_Explicit(0, 3, 0);
  EXPECT_EQ(Count(records, "\xAEM\xAF"), 1);
  EXPECT_EQ(Count(records, "\xAES\xAF"), 1);
}

// A welded I gets four fillet-weld triangles (fill 64); a full-penetration
// weld at the top flange leaves the two upper ones out.
TEST_F(DrawProfilTest, FullPenetrationFlangeWeldDrawsNoTriangles) {
  Profile_Record i = Welded(PROFILE_TYPE_I, 400, 10, 200, 20, 5);
  params.profile = &i;
  EXPECT_EQ(Count(Draw_Explicit(), " 20  64\n"), 4);
  Restart();
  Reset_Plot_State();
  i.weld_kind_o = 1;
  const std::string records = Draw_Explicit();
  EXPECT_EQ(Count(records, " 20  64\n"), 2);
  // The remaining ones sit at the bottom flange (y = 400 - 20); leg 5·√2.
  const auto polygons = Polygons(records);
  EXPECT_NE(Find_Polygon(polygons, 3, -5.0, 380.0), nullptr);
  EXPECT_NE(Find_Polygon(polygons, 3, 5.0, 380.0), nullptr);
}

// ------------------------------------------------- web plates and stiffener

// Rolled H 300 x 10 with flanges 300 x 20 and root radius 15: clear web
// depth d = 300 - 40 - 30 = 230, left web face x = -5.
class DrawProfilWebTest : public DrawProfilTest {
protected:
  void SetUp() override {
    DrawProfilTest::SetUp();
    h = Rolled(PROFILE_TYPE_H, 300, 10, 300, 20, 15);
    ASSERT_NEAR(h.d_w, 230.0, 1e-9);
    Init_Plate_Record(&plate);
    params.profile = &h;
    params.web_plate = &plate;
    params.web_plate_count = 1;
    params.web_plate_weld = 4.0;
  }
  Profile_Record h;
  Plate_Record plate;
};

// A plate 10 mm taller than d reaches e = 5 into the roundings: set off by
// c = 15 - √200 = 0.858 and its end welds open by θ = atan2(10, √200).
TEST_F(DrawProfilWebTest, TallerWebPlateIsSetOffFromTheWeb) {
  plate.t = 8;
  plate.b = 240;
  const std::string records = Draw_Explicit();
  const double c = 15.0 - sqrt(200.0);
  EXPECT_NEAR(c, 0.858, 0.0005);
  const double xf = -5.0 - c, y0 = 20 + 15 + (230 - 240) / 2.0;
  const auto polygons = Polygons(records);
  const std::vector<double> *p = Find_Polygon(polygons, 4, xf, y0);
  ASSERT_NE(p, nullptr) << records;
  const double expected[8] = {xf, y0, xf, y0 + 240, xf - 8, y0 + 240, xf - 8, y0};
  for (int i = 0; i < 8; ++i) EXPECT_NEAR((*p)[i], expected[i], 2e-6) << i;
  // Upper end weld: apex P0, legs of 4 towards -x and turned by -θ from it.
  const double theta = atan2(10.0, sqrt(200.0));
  const std::vector<double> *w = Find_Polygon(polygons, 3, xf, y0);
  ASSERT_NE(w, nullptr);
  EXPECT_NEAR((*w)[2], xf - 4, 2e-6);
  EXPECT_NEAR((*w)[3], y0, 2e-6);
  EXPECT_NEAR((*w)[4], xf - 4 * cos(theta), 2e-6);
  EXPECT_NEAR((*w)[5], y0 - 4 * sin(theta), 2e-6);
  // Lower end weld at P1, turned by +θ.
  const std::vector<double> *l = Find_Polygon(polygons, 3, xf, y0 + 240);
  ASSERT_NE(l, nullptr);
  EXPECT_NEAR((*l)[4], xf - 4 * cos(theta), 2e-6);
  EXPECT_NEAR((*l)[5], y0 + 240 + 4 * sin(theta), 2e-6);
}

// A plate reaching past the root radius (e >= R) would take the root of a
// negative number: it leans against the full radius (c = R) with closed end
// welds, and no record holds a NaN. Without roots (full-penetration welds,
// R = 0) it stays against the web.
TEST_F(DrawProfilWebTest, WebPlateBeyondTheRootRadiusStaysFinite) {
  struct Case {
    double height;
    int welded_full; // 1: welded section with full-penetration flange welds
    double set_off;
  } cases[] = {{270, 0, 15.0}, {260, 0, 15.0}, {250, 1, 0.0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.height);
    Restart();
    Reset_Plot_State();
    if (c.welded_full) {
      h = Welded(PROFILE_TYPE_H, 300, 10, 300, 20, 5);
      h.weld_kind_o = h.weld_kind_u = 1;
      Check_Profile_Record(&h, nullptr, 0, "");
    }
    const double d = h.d_w;
    plate.t = 8;
    plate.b = c.height;
    const std::string records = Draw_Explicit();
    EXPECT_TRUE(Finite_Records(records)) << records;
    const double xf = -5.0 - c.set_off;
    const double y0 = 20 + (c.welded_full ? 0.0 : 15.0) + (d - c.height) / 2;
    EXPECT_NE(Find_Polygon(Polygons(records), 4, xf, y0), nullptr) << records;
  }
}

// A plate no taller than d lies against the web with fillet welds of leg
// a·√2 in the corners between its ends and the web; two plates are mirrored.
TEST_F(DrawProfilWebTest, PlatesOnBothFacesAgainstTheWeb) {
  plate.t = 10;
  params.web_plate_count = 2;
  const auto polygons = Polygons(Draw_Explicit());
  // Height d from y = 20 + 15 = 35.
  const std::vector<double> *left = Find_Polygon(polygons, 4, -5.0, 35.0);
  const std::vector<double> *right = Find_Polygon(polygons, 4, 5.0, 35.0);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_NEAR((*left)[4], -15.0, 1e-6);
  EXPECT_NEAR((*right)[4], 15.0, 1e-6);
  EXPECT_NEAR((*left)[3], 265.0, 1e-6);
  // The upper weld of the left plate: up the web and out along the plate.
  const double leg = 4 * 1.4142135623730951;
  const std::vector<double> *weld = Find_Polygon(polygons, 3, -5.0, 35.0);
  ASSERT_NE(weld, nullptr);
  EXPECT_NEAR((*weld)[2], -5.0, 1e-6);
  EXPECT_NEAR((*weld)[3], 35.0 - leg, 1e-6);
  EXPECT_NEAR((*weld)[4], -5.0 - leg, 1e-6);
  EXPECT_NEAR((*weld)[5], 35.0, 1e-6);
  const std::vector<double> *mirrored = Find_Polygon(polygons, 3, 5.0, 35.0);
  ASSERT_NE(mirrored, nullptr);
  EXPECT_NEAR((*mirrored)[4], 5.0 + leg, 1e-6);
}

// A stiffener 100 long between flanges 260 apart stands on the bottom
// flange: its six upper points lie at 280 - 100 = 180; hung from the top
// its six lower points lie at 20 + 100 = 120. Its outstand without a width
// is (300 - 10) / 2 = 145; the copes are 1.5·15 = 22.5.
TEST_F(DrawProfilWebTest, ShortStiffenerStandsOnTheBottomFlange) {
  params.web_plate_count = 0;
  Plate_Record st;
  Init_Plate_Record(&st);
  st.t = 10;
  st.l = 100;
  params.stiffener = &st;
  params.stiffener_count = 1;
  for (int from_top : {0, 1}) {
    SCOPED_TRACE(from_top);
    Restart();
    Reset_Plot_State();
    params.stiffener_from_top = from_top;
    const auto polygons = Polygons(Draw_Explicit());
    const std::vector<double> *s = Find_Polygon(polygons, 12, -150.0, from_top ? 20.0 : 180.0);
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 6; ++i) {
      const int at = from_top ? 2 * (i + 6) + 1 : 2 * i + 1;
      EXPECT_NEAR((*s)[at], from_top ? 120.0 : 180.0, 1e-6) << i;
    }
    if (from_top) {
      // The top cope: from (-5 - 22.5, 20) to (-5, 20 + 22.5).
      EXPECT_NEAR((*s)[2], -27.5, 1e-6);
      EXPECT_NEAR((*s)[3], 20.0, 1e-6);
      EXPECT_NEAR((*s)[10], -5.0, 1e-6);
      EXPECT_NEAR((*s)[11], 42.5, 1e-6);
    } else {
      // The bottom cope: from (-5, 280 - 22.5) to (-5 - 22.5, 280).
      EXPECT_NEAR((*s)[12], -5.0, 1e-6);
      EXPECT_NEAR((*s)[13], 257.5, 1e-6);
      EXPECT_NEAR((*s)[20], -27.5, 1e-6);
      EXPECT_NEAR((*s)[21], 280.0, 1e-6);
    }
  }
}

// In auto mode the section starts at 0, 0 whichever way it is mirrored: the
// fill polygon of UPN 200, L 120 x 10, a flat and a T stays within the
// extent (b by h, l_1 by l_2, t by h) on the page.
TEST_F(DrawProfilTest, MirroredSectionsStayInTheirExtent) {
  Profile_Record upn = Catalogue(PROFILE_TYPE_U, "UPN200");
  Profile_Record l120;
  Init_Profile_L120x10(&l120);
  Profile_Record flat;
  Init_Profile_Flat_100x10(&flat);
  Profile_Record t = Rolled(PROFILE_TYPE_T, 150, 10, 150, 15, 10);
  struct Case {
    Profile_Record *profile;
    double w, v;
    int flip_x, flip_y;
  } cases[] = {{&upn, 75, 200, 1, 0},   {&upn, 75, 200, 0, 0},   {&l120, 120, 120, 1, 0},
               {&l120, 120, 120, 0, 1}, {&l120, 120, 120, 1, 1}, {&flat, 10, 100, 1, 0},
               {&t, 150, 150, 0, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " " << c.v << " " << c.flip_x << c.flip_y);
    Restart();
    Reset_Plot_State();
    params.profile = c.profile;
    params.flip_x = c.flip_x;
    params.flip_y = c.flip_y;
    const double k = 1.0 / Plot_Sketch_Profile_Section(&params, stream, 0, 0, 0);
    const auto polygons = Polygons(Bytes());
    ASSERT_FALSE(polygons.empty());
    double x_min = 1e9, x_max = -1e9, y_min = 1e9, y_max = -1e9;
    for (size_t i = 0; i + 1 < polygons[0].size(); i += 2) {
      x_min = fmin(x_min, polygons[0][i]);
      x_max = fmax(x_max, polygons[0][i]);
      y_min = fmin(y_min, polygons[0][i + 1]);
      y_max = fmax(y_max, polygons[0][i + 1]);
    }
    EXPECT_NEAR(x_min, 0.0, 1e-6);
    EXPECT_NEAR(x_max, c.w * k, 1e-6);
    EXPECT_NEAR(y_min, 0.0, 1e-6);
    EXPECT_NEAR(y_max, c.v * k, 1e-6);
  }
}
