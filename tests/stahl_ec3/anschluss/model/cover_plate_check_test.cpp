// Cover plates of a splice: plate widths and heights against the two beams
// with the derived lengths of the set, and the edge and hole distances of
// the bolt groups against zero, the minima and the recommended maxima of
// EN 1993-1-8 Table 3.3.
#include <gtest/gtest.h>

#include <string>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/cover_plate_check.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_record.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"

namespace {

const double TOL = 1e-9;

// A rolled double-T section of the catalogue's dimensions, axis at mid-height.
Profile_Record Rolled(double h, double b, double t_w, double t_f, double r) {
  Profile_Record p;
  Init_Profile_Record(&p);
  p.profile_class = PROFILE_CLASS_PARAMETRIC;
  p.type = PROFILE_TYPE_H;
  p.h = h;
  p.t_w = t_w;
  p.b_fo = p.b_fu = b;
  p.t_fo = p.t_fu = t_f;
  p.rolled = 1;
  p.r_o = p.r_u = r;
  p.z_s = h / 2.0;
  return p;
}

// HE 280 A: clear room 135 - 13 - 24 = 98 mm above and below the axis.
Profile_Record HE280A() {
  return Rolled(270.0, 280.0, 8.0, 13.0, 24.0);
}
// IPE 300: clear room 150 - 10.7 - 15 = 124.3 mm above and below the axis.
Profile_Record IPE300() {
  Profile_Record p = Rolled(300.0, 150.0, 7.1, 10.7, 15.0);
  p.type = PROFILE_TYPE_I;
  return p;
}

class CoverPlateCheck : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Set_EC3_NAD_Version(0);
    Set_Cover_Plate_Defaults(&top, COVER_PLATE_TOP_FLANGE);
    Set_Cover_Plate_Defaults(&web, COVER_PLATE_WEB);
    Set_Cover_Plate_Defaults(&bottom, COVER_PLATE_BOTTOM_FLANGE);
    left = right = HE280A();
  }
  int Widths(Cover_Plate_Set *set, int position, double dz_s = 0.0, double c = 0.0,
             double gap = 0.0, int messages = 0, bool profiles = true) {
    const char *prefix = position == COVER_PLATE_WEB          ? "Steglasche: "
                         : position == COVER_PLATE_TOP_FLANGE ? "Gurtlasche oben: "
                                                              : "Gurtlasche unten: ";
    return Check_Cover_Plate_Widths(set, profiles ? &left : nullptr, profiles ? &right : nullptr,
                                    dz_s, c, gap, position, stream, messages, 0, prefix);
  }
  int Spacing(Cover_Plate_Set *set, int position, int level = 0, int messages = 0,
              bool profiles = true) {
    return Check_Cover_Plate_Bolt_Spacing(set, profiles ? &left : nullptr,
                                          profiles ? &right : nullptr, position, stream, messages,
                                          level);
  }
  static std::string Red() { return std::string(" ") + Verdict_Red_Mark() + "\n"; }

  Cover_Plate_Set top, web, bottom;
  Profile_Record left, right;
};

} // namespace

// The plates of a new joint between two HE 280 A with no gap: w1 = 400 - 30
// - 150 - 120 = 100, e11 = 200 - 150 = 50 everywhere; the flanges w2 = 260 -
// 2·50 = 160 and e22 = 100 - 50 = 50 (inner plates); the web e22 = 190 - 30 -
// 2·65 = 30 and no inner plates. Everything fits.
TEST_F(CoverPlateCheck, DefaultsBetweenEqualBeams) {
  for (Cover_Plate_Set *set : {&top, &web, &bottom}) {
    const int position = set == &top ? 0 : set == &web ? 1 : 2;
    EXPECT_EQ(Widths(set, position), 0) << position;
    EXPECT_NEAR(set->w1, 100.0, TOL);
    for (const Cover_Plate_Bolt_Group *g : {&set->Left_Bolts, &set->Right_Bolts}) {
      EXPECT_NEAR(g->e11, 50.0, TOL);
      EXPECT_NEAR(g->e22, position == 1 ? 30.0 : 50.0, TOL);
    }
    EXPECT_NEAR(set->w2, position == 1 ? 0.0 : 160.0, TOL);
    EXPECT_NEAR(set->Outer_Face_Step, 0.0, TOL);
    EXPECT_NEAR(set->Inner_Face_Step, 0.0, TOL);
  }
  EXPECT_EQ(web.Inner_Plates, 0);
  EXPECT_EQ(top.Inner_Plates, 1);
  EXPECT_NEAR(top.Inner_Plate.l, 400.0, TOL);
  EXPECT_EQ(Text(), "");

  // A 10 mm gap takes 5 mm from each e11; w1 spans the gap and stays.
  EXPECT_EQ(Widths(&top, 0, 0.0, 0.0, 10.0), 0);
  EXPECT_NEAR(top.Left_Bolts.e11, 45.0, TOL);
  EXPECT_NEAR(top.Right_Bolts.e11, 45.0, TOL);
  EXPECT_NEAR(top.w1, 100.0, TOL);

  // A 20 mm gap: e11 = (400 - 20)/2 - 150 = 40 in every group of every
  // position; w1 = 400 - 2·150 = 100 and the lengths across stay.
  for (Cover_Plate_Set *set : {&top, &web, &bottom}) {
    const int position = set == &top ? 0 : set == &web ? 1 : 2;
    EXPECT_EQ(Widths(set, position, 0.0, 0.0, 20.0), 0) << position;
    EXPECT_NEAR(set->Left_Bolts.e11, 40.0, TOL) << position;
    EXPECT_NEAR(set->Right_Bolts.e11, 40.0, TOL) << position;
    EXPECT_NEAR(set->w1, 100.0, TOL) << position;
    EXPECT_NEAR(set->w2, position == 1 ? 0.0 : 160.0, TOL) << position;
    EXPECT_NEAR(set->Right_Bolts.e22, position == 1 ? 30.0 : 50.0, TOL) << position;
  }
  EXPECT_EQ(Text(), "");
}

// Unequal groups: e11 and w1 take each group's own rows, w2 and e22 each
// group's own lines.
TEST_F(CoverPlateCheck, DerivedLengthsOfUnequalGroups) {
  top.Right_Bolts.n_1 = 2;
  top.Right_Bolts.e1 = 40.0;
  top.Right_Bolts.e2 = 30.0;
  top.Right_Bolts.n_2 = 2;
  top.Right_Bolts.p2 = 20.0;
  EXPECT_EQ(Widths(&top, 0, 0.0, 0.0, 20.0), 0);
  // e11 = 190 - 30 - 120 = 40 left, 190 - 40 - 60 = 90 right.
  EXPECT_NEAR(top.Left_Bolts.e11, 40.0, TOL);
  EXPECT_NEAR(top.Right_Bolts.e11, 90.0, TOL);
  // w1 = 400 - 40 - 150 - 60.
  EXPECT_NEAR(top.w1, 150.0, TOL);
  // w2 = 260 - 50 - 30 - 20; e22 = 100 - 50 and 100 - 30 - 20.
  EXPECT_NEAR(top.w2, 160.0, TOL);
  EXPECT_NEAR(top.Left_Bolts.e22, 50.0, TOL);
  EXPECT_NEAR(top.Right_Bolts.e22, 50.0, TOL);
}

// Without both profiles only e11, w1, w2 and the flanges' e22 are formed:
// the web's e22 and the face steps stay 0, and no width limit applies.
TEST_F(CoverPlateCheck, WithoutProfiles) {
  web.Outer_Plate.b = 500.0;
  top.Outer_Plate.b = 500.0;
  EXPECT_EQ(Widths(&web, 1, 30.0, 0.0, 0.0, 0, false), 0);
  EXPECT_EQ(web.Inner_Plates, 0);
  EXPECT_NEAR(web.w1, 100.0, TOL);
  EXPECT_NEAR(web.Left_Bolts.e11, 50.0, TOL);
  EXPECT_NEAR(web.Left_Bolts.e22, 0.0, TOL);
  EXPECT_NEAR(web.Outer_Face_Step, 0.0, TOL);
  EXPECT_EQ(Widths(&top, 0, 30.0, 0.0, 0.0, 0, false), 0);
  EXPECT_NEAR(top.w2, 400.0, TOL);
  EXPECT_NEAR(top.Left_Bolts.e22, 50.0, TOL);
  EXPECT_NEAR(top.Outer_Face_Step, 0.0, TOL);
  EXPECT_EQ(Text(), "");
}

// A bolt group without rows or bolts clears the derived lengths and returns
// 0 silently; a set that is not present is left as it is.
TEST_F(CoverPlateCheck, EmptyGroupAndAbsentSet) {
  for (int field = 0; field < 4; ++field) {
    Set_Cover_Plate_Defaults(&top, 0);
    top.Outer_Plate.b = 900.0; // would fail
    top.w1 = top.w2 = top.Outer_Face_Step = top.Inner_Face_Step = 7.0;
    top.Left_Bolts.e11 = top.Right_Bolts.e22 = 7.0;
    Cover_Plate_Bolt_Group *g = field < 2 ? &top.Left_Bolts : &top.Right_Bolts;
    (field % 2 ? g->n_2 : g->n_1) = 0;
    EXPECT_EQ(Widths(&top, 0, 0.0, 0.0, 0.0, 1), 0) << field;
    EXPECT_NEAR(top.w1, 0.0, TOL);
    EXPECT_NEAR(top.w2, 0.0, TOL);
    EXPECT_NEAR(top.Outer_Face_Step, 0.0, TOL);
    EXPECT_NEAR(top.Inner_Face_Step, 0.0, TOL);
    EXPECT_NEAR(top.Left_Bolts.e11, 0.0, TOL);
    EXPECT_NEAR(top.Right_Bolts.e22, 0.0, TOL);
  }
  EXPECT_EQ(Text(), "");
  EXPECT_STREQ(ZekGetMessageLog(), "");

  web.Present = 0;
  web.Outer_Plate.b = 900.0;
  web.w1 = 7.0;
  EXPECT_EQ(Widths(&web, 1), 0);
  EXPECT_EQ(Spacing(&web, 1, 1), 0);
  EXPECT_NEAR(web.w1, 7.0, TOL);
  EXPECT_EQ(web.Inner_Plates, 1);
  EXPECT_EQ(Check_Cover_Plate_Widths(nullptr, &left, &right, 0, 0, 0, 1, stream, 1, 0, ""), 0);
  EXPECT_EQ(Check_Cover_Plate_Bolt_Spacing(nullptr, &left, &right, 1, stream, 1, 1), 0);
  EXPECT_EQ(Text(), "");
}

// Web plates between two HE 280 A may be 2·98 = 196 mm high: 0.001 mm more
// passes, 0.002 mm more fails. Shifted 1 mm down, the plate also reaches
// below the clear room, which is reported but fails nothing.
TEST_F(CoverPlateCheck, WebPlateHeightLimit) {
  web.Outer_Plate.b = 196.001;
  EXPECT_EQ(Widths(&web, 1, 0.0, 1.0, 0.0, 1), 0);
  EXPECT_EQ(Text(), "Steglasche zu weit unten (úz = -1.0 mm)" + Red());
  EXPECT_STREQ(ZekGetMessageLog(), "Steglasche zu weit unten !");

  Restart();
  ZekClearMessageLog();
  web.Outer_Plate.b = 196.002;
  EXPECT_EQ(Widths(&web, 1, 0.0, 1.0, 0.0, 1), 1);
  EXPECT_EQ(Text(), "Breite der Steglasche 196.0 mm > max b = 196.0 mm" + Red() +
                        "Steglasche zu weit unten (úz = -1.0 mm)" + Red());
  EXPECT_STREQ(ZekGetMessageLog(), "Steglasche zu breit !\n--\nSteglasche zu weit unten !");
  // e22 is formed whatever the finding: 196.002 - 30 - 130.
  EXPECT_NEAR(web.Left_Bolts.e22, 36.002, 1e-6);
}

// A plate whose top edge lies 5 mm above the clear room (190 mm plate,
// centre 8 mm above the axis: 95 + 8 = 103 > 98) is too high by -5.0 mm and
// still passes.
TEST_F(CoverPlateCheck, WebPlateTooHighIsAFindingOnly) {
  EXPECT_EQ(Widths(&web, 1, 0.0, -8.0, 0.0, 1), 0);
  EXPECT_EQ(Text(), "Steglasche zu weit oben (úz = -5.0 mm)" + Red());
  EXPECT_STREQ(ZekGetMessageLog(), "Steglasche zu weit oben !");
}

// An IPE 300 on the left and an HE 280 A on the right: the right beam's room
// counts shifted by its axis offset. 30 mm lower it leaves 135 - 13 - 24 -
// 30 = 68 mm above the left axis, and the IPE 124.3 mm below it; 30 mm
// higher, 128 mm above and 68 mm below. Either way 192.3 mm.
TEST_F(CoverPlateCheck, WebPlateBetweenOffsetBeams) {
  left = IPE300();
  web.Outer_Plate.b = 192.8;
  EXPECT_EQ(Widths(&web, 1, 30.0, 28.2), 1);
  EXPECT_EQ(Text(), "Breite der Steglasche 192.8 mm > max b = 192.3 mm" + Red() +
                        "Steglasche zu weit oben (úz = -0.2 mm)" + Red() +
                        "Steglasche zu weit unten (úz = -0.3 mm)" + Red());

  // A 190 mm plate centred in the room fits; on the left axis it reaches
  // 95 - 68 = 27 mm above the right beam's flange (or below it).
  web.Outer_Plate.b = 190.0;
  Restart();
  EXPECT_EQ(Widths(&web, 1, 30.0, 28.15), 0);
  EXPECT_EQ(Widths(&web, 1, 30.0, 0.0), 0);
  EXPECT_EQ(Widths(&web, 1, -30.0, 0.0), 0);
  EXPECT_EQ(Text(), "Steglasche zu weit oben (úz = -27.0 mm)" + Red() +
                        "Steglasche zu weit unten (úz = -27.0 mm)" + Red());
  // The web faces: (7.1 - 8)/2.
  EXPECT_NEAR(web.Outer_Face_Step, -0.45, TOL);
}

// Chamfered plate edges follow the roots: the web plates may then use the
// whole depth between the flanges, 2·(135 - 13) = 244 mm.
TEST_F(CoverPlateCheck, ChamferedWebPlatesIgnoreTheRoots) {
  web.Outer_Plate.b = 244.0;
  EXPECT_EQ(Widths(&web, 1), 1);
  EXPECT_TRUE(Has("Breite der Steglasche 244.0 mm > max b = 196.0 mm"));
  Restart();
  web.Chamfered = 1;
  EXPECT_EQ(Widths(&web, 1), 0);
  EXPECT_EQ(Text(), "");
}

// A flat bar on the left makes the web plate a "Lasche"; flat bars count
// without flanges or roots: 2·50 mm between two flats 100 x 10.
TEST_F(CoverPlateCheck, PlatesBesideFlatBars) {
  Profile_Record flat;
  Init_Profile_Record(&flat);
  flat.type = PROFILE_TYPE_FLAT;
  flat.h = 100.0;
  flat.t_w = 10.0;
  flat.t_fo = flat.t_fu = 5.0; // not a flange of a flat
  flat.z_s = 50.0;
  left = right = flat;
  web.Outer_Plate.b = 100.0;
  EXPECT_EQ(Widths(&web, 1), 0);
  web.Outer_Plate.b = 110.0;
  EXPECT_EQ(Widths(&web, 1, 0.0, 0.0, 0.0, 1), 1);
  EXPECT_EQ(Text(), "Breite der Lasche 110.0 mm > max b = 100.0 mm" + Red() +
                        "Lasche zu weit oben (úz = -5.0 mm)" + Red() +
                        "Lasche zu weit unten (úz = -5.0 mm)" + Red());
  EXPECT_STREQ(ZekGetMessageLog(),
               "Lasche zu breit !\n--\nLasche zu weit oben !\n--\nLasche zu weit unten !");
}

// The plate dimensions are checked under the caller's prefix for the web
// plates and under "Außenlasche: " / "Innenlasche: " for the flange plates.
TEST_F(CoverPlateCheck, PlateDimensionsUnderTheirPrefixes) {
  web.Outer_Plate.t = 0.0;
  EXPECT_EQ(Widths(&web, 1), 1);
  EXPECT_TRUE(Has("Steglasche: Blechdicke t = 0.0 mm"));
  Restart();
  top.Outer_Plate.l = 0.0;
  EXPECT_EQ(Widths(&top, 0), 1);
  EXPECT_TRUE(Has("Außenlasche: Blechlänge l = 0.0 mm"));
  // The inner plates take the outer plate's length and are not checked for it.
  EXPECT_FALSE(Has("Innenlasche: Blechlänge"));
  EXPECT_NEAR(top.Inner_Plate.l, 0.0, TOL);
  Restart();
  Set_Cover_Plate_Defaults(&top, 0);
  top.Inner_Plate.b = 0.0;
  EXPECT_EQ(Widths(&top, 0), 1);
  EXPECT_TRUE(Has("Innenlasche: Blechbreite b = 0.0 mm"));
  // A plate check also fails without profiles.
  Restart();
  EXPECT_EQ(Widths(&top, 0, 0.0, 0.0, 0.0, 0, false), 1);
}

// Outer flange plates against the narrower flange: the top flange against
// b_fo, the bottom flange against b_fu of both beams.
TEST_F(CoverPlateCheck, OuterFlangePlateWidth) {
  left = IPE300();
  EXPECT_EQ(Widths(&top, 0, 0.0, 0.0, 0.0, 1), 1);
  EXPECT_EQ(Text(), "Gurtlasche oben: Breite der Außenlasche 260.0 mm > max b = 150.0 mm" + Red());
  EXPECT_STREQ(ZekGetMessageLog(), "Gurtlasche oben: Außenlasche zu breit !");

  Restart();
  ZekClearMessageLog();
  left = HE280A();
  right.b_fu = 200.0;
  EXPECT_EQ(Widths(&top, 0), 0);
  EXPECT_EQ(Widths(&bottom, 2), 1);
  EXPECT_EQ(Text(), "Gurtlasche unten: Breite der Außenlasche 260.0 mm > max b = 200.0 mm" + Red());
  // The inner plates beside the web then have (200.001 - 8)/2 - 24 = 72 mm.
  bottom.Outer_Plate.b = 200.001;
  bottom.Inner_Plate.b = 72.0;
  Restart();
  EXPECT_EQ(Widths(&bottom, 2), 0);
}

// Inner flange plates beside the web and the root of the left beam: (260 -
// 8)/2 - 24 = 102 mm at the top flange; at the bottom flange with its own
// root of 10 mm, 116 mm.
TEST_F(CoverPlateCheck, InnerFlangePlateWidth) {
  top.Inner_Plate.b = 102.001;
  EXPECT_EQ(Widths(&top, 0), 0);
  top.Inner_Plate.b = 102.5;
  EXPECT_EQ(Widths(&top, 0, 0.0, 0.0, 0.0, 1), 1);
  EXPECT_EQ(Text(), "Gurtlasche oben: Breite der Innenlaschen 102.5 mm > max b = 102.0 mm" + Red());
  EXPECT_STREQ(ZekGetMessageLog(), "Gurtlasche oben: Innenlasche zu breit !");
  // e22 from the inner plate: 102.5 - 50.
  EXPECT_NEAR(top.Left_Bolts.e22, 52.5, TOL);

  Restart();
  left.r_u = 10.0;
  bottom.Inner_Plate.b = 116.0;
  EXPECT_EQ(Widths(&bottom, 2), 0);
  bottom.Inner_Plate.b = 116.5;
  EXPECT_EQ(Widths(&bottom, 2), 1);
  EXPECT_TRUE(Has("max b = 116.0 mm"));

  // Without inner plates: no check of them and no e22.
  Restart();
  top.Inner_Plates = 0;
  EXPECT_EQ(Widths(&top, 0), 0);
  EXPECT_NEAR(top.Left_Bolts.e22, 0.0, TOL);
  EXPECT_EQ(Text(), "");
}

// Face steps of the flange plates between an HE 280 A on the left and an IPE
// 300 on the right whose axis lies 10 mm lower: the right top face lies 5 mm
// higher (-5), the right bottom face 25 mm lower (-25); the inner faces
// 7.3 mm higher at the top and 27.3 mm lower at the bottom.
TEST_F(CoverPlateCheck, FlangeFaceSteps) {
  right = IPE300();
  top.Outer_Plate.b = bottom.Outer_Plate.b = 150.0;
  // No inner plates beside the narrow plates; the inner step is formed all
  // the same.
  top.Inner_Plates = bottom.Inner_Plates = 0;
  EXPECT_EQ(Widths(&top, 0, 10.0), 0);
  EXPECT_NEAR(top.Outer_Face_Step, -5.0, TOL);
  EXPECT_NEAR(top.Inner_Face_Step, 7.3, 1e-9);
  EXPECT_EQ(Widths(&bottom, 2, 10.0), 0);
  EXPECT_NEAR(bottom.Outer_Face_Step, -25.0, TOL);
  EXPECT_NEAR(bottom.Inner_Face_Step, 27.3, 1e-9);
}

// The default web plates between two HE 280 A keep every distance of M20
// bolts (d0 = 22): e >= 1.2·d0 = 26.4, p1 >= 2.2·d0 = 48.4, p2 >= 2.4·d0 =
// 52.8, and the maxima for t = 8 mm, e <= 4·8 + 40 = 72, p <= 14·8 = 112.
// Level 1 heads the lines and prints every distance.
TEST_F(CoverPlateCheck, SpacingOfDefaultWebBolts) {
  ASSERT_EQ(Widths(&web, 1), 0);
  EXPECT_EQ(Spacing(&web, 1), 0);
  EXPECT_EQ(Text(), "");
  EXPECT_NEAR(web.Left_Bolts.Bolt.d, 20.0, TOL);

  EXPECT_EQ(Spacing(&web, 1, 1), 0);
  const std::string text = Text();
  EXPECT_EQ(text.rfind("╬_Schraubenabstände am Steg\n", 0), 0u) << text;
  EXPECT_EQ(text.find("Träger"), std::string::npos);
  // Both directions, edges and spacings: e2, p2, e22; e1, p1, w1, e11.
  for (const char *item : {"e╬\\2╬r = 30.0 mm", "p╬\\2╬r = 65.0 mm", "e╬\\1╬r = 30.0 mm",
                           "p╬\\1╬r = 60.0 mm", "p╬\\1╬r = 100.0 mm", "e╬\\1╬r = 50.0 mm"})
    EXPECT_NE(text.find(item), std::string::npos) << item;
  EXPECT_NE(text.find("vertikal:  "), std::string::npos);
  EXPECT_NE(text.find("horizontal:"), std::string::npos);
  EXPECT_EQ(text.find("Maximale"), std::string::npos);
}

// The thinner of plate and connected part rules the maxima: beside the web
// of an IPE 300 (7.1 mm) the spacing limit is 14·7.1 = 99.4 mm, and w1 =
// 100 mm exceeds it - a recommendation only. Without profiles the plate's
// 8 mm rule (112 mm).
TEST_F(CoverPlateCheck, MaximaFromTheThinnerPart) {
  left = IPE300();
  web.Outer_Plate.b = 190.0;
  ASSERT_EQ(Widths(&web, 1, 0.0, 0.0), 0);
  EXPECT_EQ(Spacing(&web, 1, 0, 1), 0);
  EXPECT_EQ(Text(),
            "╬SMaximale Rand- und Lochabstände sollten zur Vermeidung von Korrosion sowie zur "
            "Verhinderung lokalen Beulens eingehalten werden.\n");
  EXPECT_STREQ(ZekGetMessageLog(), "");
  Restart();
  EXPECT_EQ(Spacing(&web, 1, 0, 1, false), 0);
  EXPECT_EQ(Text(), "");
}

// Weathering steel plates allow edges up to 125 mm (t = 8 mm) instead of 72.
TEST_F(CoverPlateCheck, WeatheringSteelEdgeMaximum) {
  top.Left_Bolts.e2 = top.Right_Bolts.e2 = 100.0;
  top.Inner_Plates = 0;
  ASSERT_EQ(Widths(&top, 0), 0);
  EXPECT_EQ(Spacing(&top, 0), 0);
  EXPECT_TRUE(Has("Maximale Rand- und Lochabstände"));
  Restart();
  top.Outer_Plate.material.grade = 12;
  EXPECT_EQ(Spacing(&top, 0), 0);
  EXPECT_EQ(Text(), "");
}

// Zero spacings (below 0.01 mm) fail with their own lines; p1 and p2 only
// count with more than one row or line.
TEST_F(CoverPlateCheck, ZeroSpacings) {
  const struct {
    int position;
    double Cover_Plate_Bolt_Group::*field;
    double value;
    int result;
    const char *line, *box;
  } cases[] = {
      {1, &Cover_Plate_Bolt_Group::e1, 0.0, 1, "Schraubenabstand e╬\\1╬r = 0",
       "Schraubenabstand e1 = 0"},
      {1, &Cover_Plate_Bolt_Group::e1, 0.005, 1, "Schraubenabstand e╬\\1╬r = 0",
       "Schraubenabstand e1 = 0"},
      {1, &Cover_Plate_Bolt_Group::p1, 0.005, 1, "Schraubenabstand p╬\\1╬r = 0",
       "Schraubenabstand p1 = 0"},
      {1, &Cover_Plate_Bolt_Group::e2, 0.005, 1, "Schraubenabstand e╬\\2╬r = 0",
       "Schraubenabstand e2 = 0"},
      {1, &Cover_Plate_Bolt_Group::p2, 0.005, 1, "Schraubenabstand p╬\\2╬r = 0",
       "Schraubenabstand p2 = 0"},
      // 0.02 mm is no zero spacing, only an end distance far below 26.4 mm.
      {1, &Cover_Plate_Bolt_Group::e1, 0.02, 1, nullptr, nullptr},
      // A flange with one bolt per row: p2 = 0 is no finding.
      {0, &Cover_Plate_Bolt_Group::p2, 0.0, 0, nullptr, nullptr},
  };
  for (const auto &c : cases) {
    Restart();
    ZekClearMessageLog();
    Cover_Plate_Set set;
    Set_Cover_Plate_Defaults(&set, c.position);
    set.Left_Bolts.*c.field = c.value;
    set.Right_Bolts.*c.field = c.value;
    ASSERT_EQ(Widths(&set, c.position), 0);
    EXPECT_EQ(Spacing(&set, c.position, 0, 1), c.result) << c.box;
    if (c.line) {
      EXPECT_NE(Text().find(std::string(Markup_Red_On()) + c.line + Markup_Color_Off() + Red()),
                std::string::npos)
          << c.line;
      EXPECT_EQ(std::string(ZekGetMessageLog()).rfind(c.box, 0), 0u) << ZekGetMessageLog();
    } else {
      EXPECT_EQ(Text().find("Schraubenabstand"), std::string::npos);
    }
  }
}

// A minimum not kept fails the group: the distance line, then the two red
// verdict lines and the box. With a maximum also exceeded its note comes
// first.
TEST_F(CoverPlateCheck, MinimumDistanceFailsTheGroup) {
  web.Left_Bolts.e2 = web.Right_Bolts.e2 = 20.0; // < 26.4
  ASSERT_EQ(Widths(&web, 1), 0);
  EXPECT_EQ(Spacing(&web, 1, 0, 1), 1);
  const std::string minimum = "╬SMinimale Rand- und Lochabstände müssen immer eingehalten werden" +
                              Red() + "Schraubenabstände überprüfen" + Red();
  std::string text = Text();
  EXPECT_NE(text.find("e╬\\2╬r = 20.0 mm"), std::string::npos);
  EXPECT_EQ(text.substr(text.size() - minimum.size()), minimum);
  EXPECT_EQ(text.find("Maximale"), std::string::npos);
  EXPECT_STREQ(ZekGetMessageLog(), "Schraubenabstände überprüfen !");

  // The default top flange exceeds the maximum across (w2 160 > 112); an end
  // distance of 20 mm adds a minimum.
  Restart();
  top.Left_Bolts.e1 = top.Right_Bolts.e1 = 20.0;
  ASSERT_EQ(Widths(&top, 0), 0);
  EXPECT_EQ(Spacing(&top, 0), 1);
  text = Text();
  const size_t note = text.find("╬SMaximale"), failure = text.find("╬SMinimale");
  ASSERT_NE(note, std::string::npos);
  ASSERT_NE(failure, std::string::npos);
  EXPECT_LT(note, failure);
}

// Different groups are checked one after the other under "linker" and
// "rechter Träger"; equal groups once, without a side.
TEST_F(CoverPlateCheck, LeftAndRightGroups) {
  top.Right_Bolts.e1 = 35.0;
  ASSERT_EQ(Widths(&top, 0), 0);
  EXPECT_EQ(Spacing(&top, 0, 1), 0);
  std::string text = Text();
  const size_t left_at = text.find("╬_linker Träger: Schraubenabstände am Obergurt\n");
  const size_t right_at = text.find("╬_rechter Träger: Schraubenabstände am Obergurt\n");
  ASSERT_NE(left_at, std::string::npos) << text;
  ASSERT_NE(right_at, std::string::npos) << text;
  EXPECT_LT(left_at, right_at);
  // The right group's own end distance is checked under its heading.
  EXPECT_NE(text.find("e╬\\1╬r = 35.0 mm", right_at), std::string::npos);

  Restart();
  ASSERT_EQ(Widths(&bottom, 2), 0);
  EXPECT_EQ(Spacing(&bottom, 2, 1), 0);
  text = Text();
  EXPECT_EQ(text.rfind("╬_Schraubenabstände am Untergurt\n", 0), 0u) << text;
  EXPECT_EQ(text.find("Schraubenabstände am", 3), std::string::npos);

  // Only the right group fails: the result is 1.
  Restart();
  top.Right_Bolts.e1 = 20.0;
  ASSERT_EQ(Widths(&top, 0), 0);
  EXPECT_EQ(Spacing(&top, 0), 1);
  text = Text();
  EXPECT_EQ(text.find("╬SMinimale"), text.rfind("╬SMinimale"));
}

// A fastener that is not admitted (M10) fails the check through its table
// values; its line stands in the document.
TEST_F(CoverPlateCheck, FastenerNotAdmitted) {
  web.Left_Bolts.Bolt.Size_Index = 3;
  web.Right_Bolts.Bolt.Size_Index = 3;
  ASSERT_EQ(Widths(&web, 1), 0);
  EXPECT_EQ(Spacing(&web, 1), 1);
  EXPECT_TRUE(Has("Schraubengröße M10 nicht zugelassen"));
}

// Beside a flat bar the web heading has no "am Steg".
TEST_F(CoverPlateCheck, HeadingBesideAFlatBar) {
  left.type = PROFILE_TYPE_FLAT;
  ASSERT_EQ(Widths(&web, 1), 0);
  EXPECT_EQ(Spacing(&web, 1, 1), 0);
  EXPECT_EQ(Text().rfind("╬_Schraubenabstände\n", 0), 0u) << Text();
}

// Groups whose end distances differ by 0.01 mm count as equal and are
// checked once, without a beam side; 0.011 mm makes them two groups.
TEST_F(CoverPlateCheck, GroupsEqualWithinAHundredth) {
  const struct {
    double e1;
    bool equal;
  } cases[] = {{30.01, true}, {29.99, true}, {30.011, false}, {29.989, false}};
  for (const auto &c : cases) {
    Restart();
    Set_Cover_Plate_Defaults(&top, COVER_PLATE_TOP_FLANGE);
    top.Right_Bolts.e1 = c.e1;
    ASSERT_EQ(Widths(&top, 0), 0);
    EXPECT_EQ(Compare_Cover_Plate_Bolt_Group(&top.Left_Bolts, &top.Right_Bolts), c.equal ? 1 : 0)
        << c.e1;
    EXPECT_EQ(Spacing(&top, 0, 1), 0) << c.e1;
    const std::string text = Text();
    size_t headings = 0;
    for (size_t at = text.find("Schraubenabstände am"); at != std::string::npos;
         at = text.find("Schraubenabstände am", at + 1))
      ++headings;
    if (c.equal) {
      EXPECT_EQ(text.rfind("╬_Schraubenabstände am Obergurt\n", 0), 0u) << c.e1;
      EXPECT_EQ(text.find("Träger"), std::string::npos) << c.e1;
      EXPECT_EQ(headings, 1u) << c.e1;
    } else {
      EXPECT_EQ(text.rfind("╬_linker Träger: Schraubenabstände am Obergurt\n", 0), 0u) << c.e1;
      EXPECT_NE(text.find("╬_rechter Träger: Schraubenabstände am Obergurt\n"), std::string::npos)
          << c.e1;
      EXPECT_EQ(headings, 2u) << c.e1;
    }
  }
}

// A flange with one bolt per row (n_2 = 1) checks across the force only
// e2, e22 and w2 = 160 mm as the spacing, which exceeds 14·8 = 112 mm: a
// recommendation, no failure; its p2 is not read.
TEST_F(CoverPlateCheck, FlangeWithOneBoltPerRow) {
  top.Left_Bolts.p2 = top.Right_Bolts.p2 = 0.0;
  ASSERT_EQ(Widths(&top, 0), 0);
  ASSERT_EQ(top.Left_Bolts.n_2, 1);
  EXPECT_EQ(Spacing(&top, 0, 1, 1), 0);
  const std::string text = Text();
  size_t across = 0;
  for (size_t at = text.find("vertikal:"); at != std::string::npos;
       at = text.find("vertikal:", at + 1))
    ++across;
  EXPECT_EQ(across, 3u) << text;
  const size_t e2 = text.find("vertikal:   ╬te╬\\2╬r = 50.0 mm");
  ASSERT_NE(e2, std::string::npos) << text;
  EXPECT_NE(text.find("vertikal:   ╬te╬\\2╬r = 50.0 mm", e2 + 1), std::string::npos) << text;
  EXPECT_NE(text.find("vertikal:   ╬tp╬\\2╬r = 160.0 mm"), std::string::npos) << text;
  EXPECT_EQ(text.find("p╬\\2╬r = 0"), std::string::npos);
  EXPECT_EQ(text.find("Schraubenabstand "), std::string::npos);
  EXPECT_NE(text.find("╬SMaximale Rand- und Lochabstände"), std::string::npos);
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

// Derived edge distances of 0 put the bolts on the beam end (e11) or on the
// plate edge (e22) and fail like zero spacings; the flanges' e22 counts only
// with inner plates, where it is derived.
TEST_F(CoverPlateCheck, DerivedEdgeDistancesOfZero) {
  // Rows 50 + 2·75 = 200 mm from each end of a 400 mm plate without a gap.
  top.Left_Bolts.e1 = top.Right_Bolts.e1 = 50.0;
  top.Left_Bolts.p1 = top.Right_Bolts.p1 = 75.0;
  ASSERT_EQ(Widths(&top, 0), 0);
  ASSERT_NEAR(top.Left_Bolts.e11, 0.0, TOL);
  EXPECT_EQ(Spacing(&top, 0, 0, 1), 1);
  EXPECT_NE(Text().find(std::string(Markup_Red_On()) + "Schraubenabstand e╬\\1╬r = 0" +
                        Markup_Color_Off() + Red()),
            std::string::npos)
      << Text();
  EXPECT_EQ(std::string(ZekGetMessageLog()).rfind("Schraubenabstand e1 = 0", 0), 0u);

  // Web bolts 60 + 2·65 = 190 mm from the top edge of a 190 mm plate.
  Restart();
  ZekClearMessageLog();
  web.Left_Bolts.e2 = web.Right_Bolts.e2 = 60.0;
  ASSERT_EQ(Widths(&web, 1), 0);
  ASSERT_NEAR(web.Left_Bolts.e22, 0.0, TOL);
  EXPECT_EQ(Spacing(&web, 1, 0, 1), 1);
  EXPECT_TRUE(Has(std::string(Markup_Red_On()) + "Schraubenabstand e╬\\2╬r = 0"));
  EXPECT_EQ(std::string(ZekGetMessageLog()).rfind("Schraubenabstand e2 = 0", 0), 0u);

  // Without inner plates the flanges have no e22: no finding.
  Restart();
  top.Left_Bolts.e1 = top.Right_Bolts.e1 = 30.0;
  top.Left_Bolts.p1 = top.Right_Bolts.p1 = 60.0;
  top.Inner_Plates = 0;
  ASSERT_EQ(Widths(&top, 0), 0);
  EXPECT_EQ(Spacing(&top, 0), 0);
  EXPECT_EQ(Text().find("Schraubenabstand "), std::string::npos);
}
// After a failed left group the right group's heading stands 0.3 cm apart;
// after a passed one it follows directly.
TEST_F(CoverPlateCheck, SpaceBeforeTheRightGroupAfterAFailure) {
  top.Left_Bolts.e1 = 20.0; // < 26.4
  ASSERT_EQ(Widths(&top, 0), 0);
  EXPECT_EQ(Spacing(&top, 0, 1), 1);
  std::string bytes = Bytes();
  const size_t verdict = bytes.find("Schraubenabstände überprüfen");
  const size_t space = bytes.find("\n2 0.3\n", verdict);
  const size_t heading = bytes.find("╬_rechter Träger: Schraubenabstände am Obergurt\n");
  ASSERT_NE(verdict, std::string::npos) << bytes;
  ASSERT_NE(space, std::string::npos) << bytes;
  ASSERT_NE(heading, std::string::npos) << bytes;
  EXPECT_LT(space, heading);

  Restart();
  top.Left_Bolts.e1 = 30.0;
  top.Right_Bolts.e1 = 35.0;
  ASSERT_EQ(Widths(&top, 0), 0);
  EXPECT_EQ(Spacing(&top, 0, 1), 0);
  bytes = Bytes();
  EXPECT_NE(bytes.find("╬_rechter Träger"), std::string::npos) << bytes;
  EXPECT_EQ(bytes.find("\n2 0.3\n"), std::string::npos) << bytes;
}

namespace {

// The most rows the plates of a new joint hold with its M20 (d0 = 22 mm:
// e >= 26.4, p1 >= 48.4, p2 >= 52.8 mm, each passing down to 0.001 mm
// less). Along the force on the half plate (400 - s)/2: gap 0, 1 +
// floor((200 - 2·26.399)/48.399) = 4; gap 10, 1 + floor(142.202/48.399) =
// 3. Across: the web plate of 190 mm 1 + floor((190 - 52.798)/52.799) = 3;
// the outer flange plate of 260 mm, one p2 left for w2 in the middle, 1 +
// floor((260 - 52.799 - 52.798)/52.799) = 3; its inner plates of 100 mm 1 +
// floor(47.202/52.799) = 1. Never below 1, never above 50, and only 50
// without the spacing check.
TEST_F(CoverPlateCheck, RowLimitsOfThePlates) {
  const struct {
    const char *what;
    int position, inner, spacing;
    double length, gap;
    int n_1, n_2;
  } cases[] = {
      {"web, no gap", COVER_PLATE_WEB, 0, 1, 400, 0, 4, 3},
      {"web, gap 10", COVER_PLATE_WEB, 0, 1, 400, 10, 3, 3},
      {"flange with inner plates", COVER_PLATE_TOP_FLANGE, 1, 1, 400, 10, 3, 1},
      {"flange without inner plates", COVER_PLATE_BOTTOM_FLANGE, 0, 1, 400, 10, 3, 3},
      {"plate too short for two rows", COVER_PLATE_WEB, 0, 1, 40, 0, 1, 3},
      {"plate of 100 m", COVER_PLATE_WEB, 0, 1, 100000, 0, COVER_PLATE_MAX_BOLT_ROWS, 3},
      {"spacing not checked", COVER_PLATE_TOP_FLANGE, 1, 0, 400, 10, COVER_PLATE_MAX_BOLT_ROWS,
       COVER_PLATE_MAX_BOLT_ROWS},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.what);
    Cover_Plate_Set &set = c.position == COVER_PLATE_WEB          ? web
                           : c.position == COVER_PLATE_TOP_FLANGE ? top
                                                                  : bottom;
    set.Inner_Plates = c.inner;
    set.Outer_Plate.l = c.length;
    const Cover_Plate_Row_Limits limits =
        Get_Cover_Plate_Row_Limits(&set, &set.Left_Bolts, c.position, c.gap, c.spacing);
    EXPECT_EQ(limits.n_1, c.n_1);
    EXPECT_EQ(limits.n_2, c.n_2);
  }
}

// The limits are the spacing check's own: at the web with a gap of 10 mm
// three bolt lines at the minimum distances fit (e22 = 190 - 26.4 - 2·52.8 =
// 58 mm) and pass both checks; a fourth leaves e22 = 5.2 mm whatever the
// spacings, and both checks refuse it, the count check with its line and
// box. The same along the force: three rows leave e11 = 195 - 26.4 - 2·48.4
// = 71.8 mm, a fourth 23.4 mm.
TEST_F(CoverPlateCheck, JustFittingPatternPassesOneMoreRowDoesNot) {
  const struct {
    int n_1, n_2, fits;
    const char *line, *box;
  } cases[] = {
      {3, 3, 1, "", ""},
      {3, 4, 0, "Steglasche: Anzahl der Schraubenreihen n╬\\r2╬r = 4 > max n╬\\r2╬r = 3",
       "Steglasche: Anzahl der Schraubenreihen nr2 = 4 > max nr2 = 3 !"},
      {4, 3, 0, "Steglasche: Anzahl der Schraubenreihen n╬\\r1╬r = 4 > max n╬\\r1╬r = 3",
       "Steglasche: Anzahl der Schraubenreihen nr1 = 4 > max nr1 = 3 !"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.n_1) + " x " + std::to_string(c.n_2));
    Restart();
    ZekClearMessageLog();
    for (Cover_Plate_Bolt_Group *g : {&web.Left_Bolts, &web.Right_Bolts}) {
      g->n_1 = c.n_1, g->n_2 = c.n_2;
      g->e1 = g->e2 = 26.4;
      g->p1 = 48.4, g->p2 = 52.8;
    }
    ASSERT_EQ(Widths(&web, COVER_PLATE_WEB, 0.0, 0.0, 10.0), 0);
    EXPECT_EQ(Cover_Plate_Pattern_Fits(&web, &web.Left_Bolts, COVER_PLATE_WEB, 10.0, 1), c.fits);
    EXPECT_EQ(
        Check_Cover_Plate_Bolt_Counts(&web, COVER_PLATE_WEB, 10.0, 1, stream, 1, "Steglasche: "),
        c.fits ? 0 : 1);
    EXPECT_EQ(Text(), c.fits ? std::string() : c.line + Red());
    EXPECT_STREQ(ZekGetMessageLog(), c.box);
    EXPECT_EQ(Spacing(&web, COVER_PLATE_WEB), c.fits ? 0 : 1);
  }
}

// Groups that differ are named by their beam, each with its own limits: the
// right group's M12 (d0 = 13: p2 >= 31.2, e >= 15.6) holds 1 + floor((190 -
// 31.198)/31.199) = 6 lines where the left group's M20 holds 3. Without the
// spacing check 50 rows pass, but no more bolts than the splice check takes:
// a flange half of 50 x 10 = 500 bolts, a web group of 50 x 40 = 2000. A
// count below 0 (only a data file has one) is refused as well.
TEST_F(CoverPlateCheck, CountLinesOfGroupsBeyondTheirLimits) {
  web.Right_Bolts.Bolt.Size_Index = 4; // M12
  web.Left_Bolts.n_2 = 4;
  web.Right_Bolts.n_2 = 7;
  EXPECT_EQ(Check_Cover_Plate_Bolt_Counts(&web, COVER_PLATE_WEB, 0.0, 1, stream, 0, "Steglasche: "),
            1);
  EXPECT_EQ(
      Text(),
      "Steglasche: linker Träger: Anzahl der Schraubenreihen n╬\\r2╬r = 4 > max n╬\\r2╬r = 3" +
          Red() +
          "Steglasche: rechter Träger: Anzahl der Schraubenreihen n╬\\r2╬r = 7 > max "
          "n╬\\r2╬r = 6" +
          Red());
  web.Right_Bolts.n_2 = 6;
  web.Left_Bolts.n_2 = 3;
  Restart();
  EXPECT_EQ(Check_Cover_Plate_Bolt_Counts(&web, COVER_PLATE_WEB, 0.0, 1, stream, 0, ""), 0);
  EXPECT_EQ(Text(), "");

  const struct {
    int position, n_1, n_2;
    std::string line;
  } unchecked[] = {
      {COVER_PLATE_TOP_FLANGE, 50, 9, ""},
      {COVER_PLATE_TOP_FLANGE, 50, 10,
       std::string("Max. Anzahl Schrauben überschritten: n╬\\r1╬r") + Mult_Dot +
           "n╬\\r2╬r = 500 > 499"},
      {COVER_PLATE_WEB, 50, 39, ""},
      {COVER_PLATE_WEB, 50, 40,
       std::string("Max. Anzahl Schrauben überschritten: n╬\\r1╬r") + Mult_Dot +
           "n╬\\r2╬r = 2000 > 1999"},
      {COVER_PLATE_WEB, 51, 1, "Anzahl der Schraubenreihen n╬\\r1╬r = 51 > max n╬\\r1╬r = 50"},
      {COVER_PLATE_WEB, -1, 3, "Anzahl der Schraubenreihen n╬\\r1╬r = -1 < 0"},
  };
  for (const auto &c : unchecked) {
    SCOPED_TRACE(std::to_string(c.n_1) + " x " + std::to_string(c.n_2));
    Restart();
    Cover_Plate_Set &set = c.position == COVER_PLATE_WEB ? web : top;
    Copy_Cover_Plate_Bolt_Group(&set.Left_Bolts, &set.Right_Bolts);
    set.Left_Bolts.n_1 = set.Right_Bolts.n_1 = c.n_1;
    set.Left_Bolts.n_2 = set.Right_Bolts.n_2 = c.n_2;
    const int fails = !c.line.empty();
    EXPECT_EQ(Check_Cover_Plate_Bolt_Counts(&set, c.position, 0.0, 0, stream, 0, ""), fails);
    EXPECT_EQ(Cover_Plate_Pattern_Fits(&set, &set.Left_Bolts, c.position, 0.0, 0), !fails);
    EXPECT_EQ(Text(), fails ? c.line + Red() : std::string());
  }
  // No set, or one without plates, has nothing to check.
  top.Present = 0;
  EXPECT_EQ(Check_Cover_Plate_Bolt_Counts(&top, COVER_PLATE_TOP_FLANGE, 0.0, 1, stream, 1, ""), 0);
  EXPECT_EQ(Check_Cover_Plate_Bolt_Counts(nullptr, COVER_PLATE_WEB, 0.0, 1, stream, 1, ""), 0);
}

} // namespace
