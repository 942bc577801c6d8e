// The fastener of a bolt record between its plates: the five kinds against
// reviewed goldens, the shank and thread worked out by hand, the detail
// switch, and the size label for table sizes, user sizes and indices
// outside the size table.
#include "stahl_ec3/sketch/sketch_shapes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "material/bolt.h"
#include "tests/stahl_ec3/common/sketch_bolt_fixture.h"

namespace {

// The M20 bolt with a washer under the nut only; the anchor has a 16 mm
// head and washers at both ends.
Bolt_Record M20_Bolt(int kind) {
  Bolt_Record b = Sketch_M20_Bolt(kind);
  b.Washers = 1;
  if (kind == BOLT_KIND_ANCHOR) {
    b.Washers = 2;
    b.t_k = 16;
  }
  return b;
}

class Sketch_Fastener_Test : public Sketch_Bolt_Test {
protected:
  // The fastener at x = 100 through two plates of 20 from y = 80 to 120.
  void Draw(Bolt_Record *b, double t2 = 20, int thread_side = 1, double gap = 0) {
    head_ = Stream_Bytes(oli_).size();
    Plot_Fastener(nullptr, 10.0, 100, 100, b, 20, t2, 0, gap, thread_side);
  }
  // The text of the one aligned text record, without its frame bytes.
  std::string Label() {
    std::vector<std::string> texts = With_Prefix(" 9 ");
    if (texts.size() != 1) return "<" + std::to_string(texts.size()) + " texts>";
    const std::string &t = texts[0];
    size_t open = t.find('\xAE'), close = t.find('\xAF');
    if (open == std::string::npos || close == std::string::npos) return "<no frame>";
    return t.substr(open + 1, close - open - 1);
  }
};

TEST_F(Sketch_Fastener_Test, FiveKindsMatchTheirRecords) {
  const struct {
    int kind;
    const char *name;
  } kinds[] = {{BOLT_KIND_BOLT, "bolt"},
               {BOLT_KIND_RIVET, "rivet"},
               {BOLT_KIND_INJECTION, "injection"},
               {BOLT_KIND_PIN, "pin"},
               {BOLT_KIND_ANCHOR, "anchor"}};
  for (const auto &k : kinds) {
    SCOPED_TRACE(k.name);
    Bolt_Record b = M20_Bolt(k.kind);
    Draw(&b, 20, 1, 2);
    std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 6u);
    // One group with width class 2 at the start and 1 at the end.
    EXPECT_EQ(lines[0], " 30");
    EXPECT_EQ(lines[2], " 4 2");
    EXPECT_EQ(lines[lines.size() - 3], " 4 1");
    EXPECT_EQ(lines.back(), " 53");
    Expect_Golden(Records(), std::string("stahl_ec3/sketch/fastener_") + k.name + ".oli");
  }
}

TEST_F(Sketch_Fastener_Test, BoltShankThreadWashersNutHeadAndLabel) {
  Bolt_Record b = M20_Bolt(BOLT_KIND_BOLT);
  Draw(&b);
  std::vector<std::vector<Sketch_Point>> p = Polygons();
  ASSERT_EQ(p.size(), 4u);
  // Head face at 80; shank 20 + 3 + 20 + 16 + 12.5/2 long, chamfer 3.
  Expect_Points(p[0],
                {{90, 80}, {90, 145.25}, {93, 148.25}, {107, 148.25}, {110, 145.25}, {110, 80}},
                "shank");
  Expect_Points(p[1], {{81.5, 120}, {81.5, 123}, {118.5, 123}, {118.5, 120}}, "nut washer");
  const double h = 32.95 / 2, e = 32.95 / 12;
  Expect_Points(p[2],
                {{100 - h, 136.6},
                 {100 - h, 125.4},
                 {100 - h + e, 123},
                 {100 + h - e, 123},
                 {100 + h, 125.4},
                 {100 + h, 136.6},
                 {100 + h - e, 139},
                 {100 - h + e, 139}},
                "nut");
  Expect_Points(p[3],
                {{100 - h, 80},
                 {100 - h, 70},
                 {100 - h + e, 67.5},
                 {100 + h - e, 67.5},
                 {100 + h, 70},
                 {100 + h, 80},
                 {100 + h - e, 80},
                 {100 - h + e, 80}},
                "head");
  // Thread from the middle of the head-side plate, drawn in width class 1.
  std::vector<std::string> lines = Lines();
  size_t at = 0;
  while (at < lines.size() && lines[at] != " 4 1") ++at;
  ASSERT_LT(at + 7, lines.size());
  Expect_Numbers(lines[at + 1], {90, 90, 110, 90});
  Expect_Numbers(lines[at + 2], {90, 145.25, 110, 145.25});
  Expect_Numbers(lines[at + 3], {93, 90, 93, 145.25});
  Expect_Numbers(lines[at + 4], {107, 90, 107, 145.25});
  Expect_Numbers(lines[at + 5], {93, 90, 90, 87});
  Expect_Numbers(lines[at + 6], {107, 90, 110, 87});
  EXPECT_EQ(lines[at + 7], " 4 2");
  // Label centred above the head by 0.05 dim_offset + k.
  std::vector<std::string> texts = With_Prefix(" 9 ");
  ASSERT_EQ(texts.size(), 1u);
  std::vector<double> at_label = Numbers(texts[0]);
  EXPECT_NEAR(at_label[0], 100, 1e-9);
  EXPECT_NEAR(at_label[1], 67, 1e-9);
  EXPECT_EQ(Label(), "M20 ");
  EXPECT_EQ(With_Prefix(" 7 "), (std::vector<std::string>{" 7 7", " 7 9"}));
}

TEST_F(Sketch_Fastener_Test, ThreadBeginsWhereKindAndThreadSideSay) {
  const struct {
    int kind, thread_side;
    double y;
  } cases[] = {{BOLT_KIND_BOLT, 1, 90}, {BOLT_KIND_BOLT, 0, 110}, {BOLT_KIND_INJECTION, 1, 120}};
  for (const auto &c : cases) {
    Bolt_Record b = M20_Bolt(c.kind);
    Draw(&b, 20, c.thread_side);
    std::vector<std::string> lines = Lines();
    size_t at = 0;
    while (at < lines.size() && lines[at] != " 4 1") ++at;
    ASSERT_LT(at + 1, lines.size());
    Expect_Numbers(lines[at + 1], {90, c.y, 110, c.y});
  }
}

// The size label stands beyond the head, away from it on the paper: in this
// window, whose y grows downward, on its base line above the point (code 202,
// bottom centre); in a window whose y grows upward it hangs below it (226,
// top centre). An anchor's shank reaches 1.5 k above its nut: its label
// stands beyond that end, at 77 - (0.05 * 10 + 1.5 * 16) = 52.5.
TEST_F(Sketch_Fastener_Test, SizeLabelStandsBeyondTheHeadWhicheverWayTheWindowRuns) {
  Bolt_Record b = M20_Bolt(BOLT_KIND_BOLT);
  Draw(&b);
  std::vector<std::string> texts = With_Prefix(" 9 ");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(Numbers(texts[0]).at(4), 202);

  Bolt_Record anchor = M20_Bolt(BOLT_KIND_ANCHOR);
  Draw(&anchor, 0);
  texts = With_Prefix(" 9 ");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(Numbers(texts[0]).at(1), 52.5, 1e-9);

  Open(0.0, 0.0, 200.0, 200.0);
  Draw(&b);
  texts = With_Prefix(" 9 ");
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_NEAR(Numbers(texts[0]).at(1), 67, 1e-9);
  EXPECT_EQ(Numbers(texts[0]).at(4), 226);
}

TEST_F(Sketch_Fastener_Test, WasherUnderTheHeadLiftsHeadAndLabel) {
  Bolt_Record b = M20_Bolt(BOLT_KIND_BOLT);
  b.Washers = 2;
  Draw(&b);
  std::vector<std::vector<Sketch_Point>> p = Polygons();
  ASSERT_EQ(p.size(), 5u);
  // The shank starts at the head face 77 and still ends 6.25 below the nut.
  EXPECT_NEAR(p[0][0].y, 77, 1e-9);
  EXPECT_NEAR(p[0][1].y, 145.25, 1e-9);
  Expect_Points(p[2], {{81.5, 77}, {81.5, 80}, {118.5, 80}, {118.5, 77}}, "head washer");
  EXPECT_NEAR(p[4][0].y, 77, 1e-9);
  EXPECT_NEAR(Numbers(With_Prefix(" 9 ").at(0))[1], 64, 1e-9);
}

TEST_F(Sketch_Fastener_Test, OnePlateOnlyHasNoChamferNoThreadAndOpenEnd) {
  Bolt_Record b = M20_Bolt(BOLT_KIND_BOLT);
  Draw(&b, 0);
  std::vector<std::vector<Sketch_Point>> p = Polygons();
  ASSERT_FALSE(p.empty());
  Expect_Points(p[0], {{90, 80}, {90, 100}, {90, 100}, {110, 100}, {110, 100}, {110, 80}}, "shank");
  // After the shank's fill: its colour, then exactly the two long sides.
  std::vector<std::string> lines = Lines();
  size_t at = 0;
  while (at < lines.size() && lines[at].rfind(" 18 ", 0) != 0) ++at;
  ASSERT_LT(at + 4, lines.size());
  EXPECT_EQ(lines[at + 1], "50 0 0 0");
  Expect_Numbers(lines[at + 2], {90, 80, 90, 100});
  Expect_Numbers(lines[at + 3], {110, 100, 110, 80});
  EXPECT_EQ(lines[at + 4], "50 255 50 50");
  EXPECT_EQ(With_Prefix(" 4 1").size(), 1u);
}

TEST_F(Sketch_Fastener_Test, AnchorThroughOnePlateOutlinesBothLongSides) {
  // Head washer 3 puts the nut face at 77; the shank starts 1.5 k = 24
  // above it with a chamfer of 3 and ends at the plate's face 100.
  Bolt_Record b = M20_Bolt(BOLT_KIND_ANCHOR);
  Draw(&b, 0);
  std::vector<std::string> lines = Lines();
  size_t at = 0;
  while (at < lines.size() && lines[at].rfind(" 18 ", 0) != 0) ++at;
  ASSERT_LT(at + 3, lines.size());
  Expect_Numbers(lines[at + 2], {90, 56, 90, 100});
  Expect_Numbers(lines[at + 3], {110, 100, 110, 56});
}

TEST_F(Sketch_Fastener_Test, ScrewedIntoAThreadedHoleEndsInItWithoutNut) {
  // Bolt 12 deep into the nut-side plate (face at 100): shank to 112 - 3,
  // chamfered to 112; no washer or nut below, only the head.
  Bolt_Record b = M20_Bolt(BOLT_KIND_BOLT);
  b.Threaded_Hole = 1;
  b.Engagement_Length = 12;
  Draw(&b);
  std::vector<std::vector<Sketch_Point>> p = Polygons();
  ASSERT_EQ(p.size(), 2u);
  Expect_Points(p[0], {{90, 80}, {90, 109}, {93, 112}, {107, 112}, {110, 109}, {110, 80}}, "shank");
  EXPECT_NEAR(p[1][1].y, 70, 1e-9) << "head";
  // Engaged 5 only, the thread that would begin in the middle of that plate
  // begins and ends where the shank's chamfer begins (5 - 3 below the face).
  b.Engagement_Length = 5;
  Draw(&b, 20, 0);
  std::vector<std::string> lines = Lines();
  size_t at = 0;
  while (at < lines.size() && lines[at] != " 4 1") ++at;
  ASSERT_LT(at + 2, lines.size());
  Expect_Numbers(lines[at + 1], {90, 102, 110, 102});
  Expect_Numbers(lines[at + 2], {90, 102, 110, 102});

  // An anchor 50 deep with its anchor plate 80 x 15 at the embedded end,
  // dimensioned with detail on.
  Bolt_Record a = M20_Bolt(BOLT_KIND_ANCHOR);
  a.Threaded_Hole = 1;
  a.Engagement_Length = 50;
  a.Anchor_Plate = 1;
  a.d_h = 80;
  a.t_h = 15;
  Draw(&a);
  p = Polygons();
  ASSERT_GE(p.size(), 2u);
  EXPECT_NEAR(p[0][1].y, 150, 1e-9) << "shank end";
  Expect_Points(p[2], {{60, 150}, {60, 165}, {140, 165}, {140, 150}}, "anchor plate");
}

TEST_F(Sketch_Fastener_Test, DetailOffDrawsThinLinesWithoutLabel) {
  Set_Fastener_Detail(0);
  Bolt_Record b = M20_Bolt(BOLT_KIND_BOLT);
  Draw(&b);
  EXPECT_TRUE(With_Prefix(" 9 ").empty());
  EXPECT_TRUE(With_Prefix(" 7 ").empty());
  EXPECT_TRUE(With_Prefix(" 4 2").empty());
  EXPECT_FALSE(With_Prefix(" 4 1").empty());
}

TEST_F(Sketch_Fastener_Test, KindsOutsideZeroToFourWriteNothing) {
  for (int kind : {5, -1}) {
    Bolt_Record b = M20_Bolt(BOLT_KIND_BOLT);
    b.Kind = kind;
    Draw(&b);
    EXPECT_EQ(Records(), "") << kind;
  }
  Draw(nullptr);
  EXPECT_EQ(Records(), "");
}

TEST_F(Sketch_Fastener_Test, SizeLabelFromTableOrFromTheRecordsDiameter) {
  // Index 12 is M14 (14 and 18 stand last in the table), whatever d says;
  // user sizes and indices outside the table take the record's d.
  const struct {
    int size, non_standard;
    double d;
    const char *label;
  } cases[] = {{12, 0, 14, "M14 "}, {12, 0, 24, "M14 "}, {13, 0, 18, "M18 "},
               {11, 0, 36, "M36 "}, {0, 0, 5, "M5  "},   {-1, 0, 21, "M21 "},
               {14, 0, 33, "M33 "}, {-7, 0, 42, "M42 "}, {6, 1, 21, "M21 "}};
  for (const auto &c : cases) {
    Bolt_Record b = M20_Bolt(BOLT_KIND_BOLT);
    b.Size_Index = c.size;
    b.Non_Standard_Size = c.non_standard;
    b.d = c.d;
    Draw(&b);
    EXPECT_EQ(Label(), c.label) << "size index " << c.size;
  }
}

TEST_F(Sketch_Fastener_Test, RivetFillsItsHoleWithRoundHeads) {
  Bolt_Record b = M20_Bolt(BOLT_KIND_RIVET);
  Draw(&b);
  std::vector<std::string> rect = With_Prefix(" 24 ");
  ASSERT_EQ(rect.size(), 1u);
  Expect_Numbers(rect[0], {89.5, 120, 110.5, 80});
  // Heads of diameter d0 + 2 * 0.2 d0 = 29.4 about the shank's ends.
  std::vector<std::vector<Sketch_Point>> p = Polygons();
  ASSERT_EQ(p.size(), 2u);
  Expect_Points({p[0][0], p[0][1]}, {{100, 80}, {85.3, 80}}, "head at the top");
  Expect_Points({p[1][0], p[1][1]}, {{100, 120}, {114.7, 120}}, "head at the bottom");
  // A rivet carries no size label.
  EXPECT_EQ(Records().find("M20"), std::string::npos);
}

TEST_F(Sketch_Fastener_Test, PinBodyWithChamferedEnds) {
  Bolt_Record b = M20_Bolt(BOLT_KIND_PIN);
  Draw(&b, 10, 1, 2);
  std::vector<std::vector<Sketch_Point>> p = Polygons();
  ASSERT_FALSE(p.empty());
  // y_p = 100 - 2 - (10 + 10) - 15 = 63, L_p = 2 (2 + 10 + 15) + 20 = 74.
  Expect_Points(p[0],
                {{85, 63},
                 {85, 137},
                 {89.5, 141.5},
                 {110.5, 141.5},
                 {115, 137},
                 {115, 63},
                 {110.5, 58.5},
                 {89.5, 58.5}},
                "pin");
}

} // namespace
