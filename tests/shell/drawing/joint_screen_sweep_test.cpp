// The joint drawing beyond the fixtures as they are: every fixture joint in
// each configuration and variant its product mode offers, with and without
// haunches (also at both flanges), falling, level and rising beams, as a
// bracket where a beam-to-column joint allows one, in both drawing modes and
// with each side selection. Every drawn point lies inside the returned
// rectangle and the joint is unchanged by the drawing.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "tests/shell/drawing/joint_screen_test_util.h"

namespace {

struct Arrangement {
  int configuration, variant;
  const char *name;
};

// What each product mode offers a joint of its own.
std::vector<Arrangement> Arrangements_Of(int application, const Joint_Geometry_Block &g) {
  switch (application) {
  case 153:
    return {{JOINT_BEAM_TO_COLUMN, g.Variant, "beam-to-column"},
            {JOINT_BEAM_SPLICE, g.Variant, "splice"}};
  case 154:
    return {{JOINT_FRAME_CORNER, VARIANT_VERTICAL, "corner 1"},
            {JOINT_FRAME_CORNER, VARIANT_HORIZONTAL, "corner 2"},
            {JOINT_FRAME_CORNER, VARIANT_DIAGONAL, "corner 3"},
            {JOINT_T_JOINT, VARIANT_VERTICAL, "T-joint 1"},
            {JOINT_T_JOINT, VARIANT_HORIZONTAL, "T-joint 2"}};
  default:
    return {{g.Configuration, g.Variant, "own"}};
  }
}

// Haunch forms of a side: none, under the beam, at both flanges.
enum { NO_HAUNCH, HAUNCH, HAUNCH_BOTH, HAUNCH_FORMS };
const char *const Haunch_Names[] = {"no haunch", "haunch", "haunch both"};

// The beam at α_b with the haunch form: a welded haunch 12° steeper than
// the beam, 600 mm long unless the joint has a longer one, web and flange
// of the beam's own size.
void Shape_Beam(Connection_Side *c, double alpha, int haunch) {
  c->Beam_Angle = alpha;
  c->Haunch_Both_Sides = 0;
  if (haunch == NO_HAUNCH) {
    c->Haunch_Angle = alpha;
    return;
  }
  c->Haunch_Angle = alpha + 12;
  if (c->Haunch_Length < 100) c->Haunch_Length = 600;
  c->Haunch_Source = HAUNCH_FROM_INPUT;
  c->Haunch_Rolled = 0;
  c->Haunch_Web_Thickness = c->Beam.t_w;
  c->Haunch_Flange_Width = c->Beam.b_fu;
  c->Haunch_Flange_Thickness = c->Beam.t_fu;
  if (c->Haunch_Weld < 0.1) c->Haunch_Weld = 4;
  c->Haunch_Both_Sides = haunch == HAUNCH_BOTH;
}

// KNOWN SHORT EXTENTS. Arrangements where a block that stands draws outside
// the rectangle because the frame's extent (Side_Extent) leaves it too
// little room. Such a drawing is excused only when it does leave the
// rectangle; drop the case here once the extent gives the room. Null for
// every other arrangement.
const char *Short_Extent(const Joint_Geometry_Block &g, int mode) {
  const int corner = g.Configuration == JOINT_FRAME_CORNER;
  const Connection_Side &c = g.Side[g.Sides == SIDES_LEFT ? 1 : 0];
  // KNOWN SHORT EXTENTS, still open: each names the block whose figure the
  // extent does not yet cover.
  // A variant-1 corner's strap rows on a rising beam stand a few pixels
  // above the top band.
  if (corner && g.Variant == VARIANT_VERTICAL && g.Tension_Strap)
    return "variant-1 strap rows above the top band";
  // A haunched variant-2 corner's flange bands run beyond the outer part.
  if (corner && g.Variant == VARIANT_HORIZONTAL && c.Haunch_Present)
    return "variant-2 corner haunch beyond the outer part";
  // The haunch chain of a variant-2 T-joint ends its ticks below the
  // bottom band.
  if (g.Configuration == JOINT_T_JOINT && g.Variant == VARIANT_HORIZONTAL && c.Haunch_Present)
    return "variant-2 T-joint haunch chain below the bottom band";
  // The face view of a diagonal corner's end plate: the oblique section
  // (1 / cos θ) with its lower projection ends below the bottom band, the
  // upper projection above the top band, and the left view's height chains
  // (70 px left of the view) beyond the left margin.
  if (mode == 0 && corner && g.Variant == VARIANT_DIAGONAL &&
      c.Connection_Kind == CONNECTION_END_PLATE)
    return "variant-3 corner face-view height chains beyond the bands";
  // A haunched bracket's length dimension stands beyond the room kept
  // beside the bracket.
  if (g.Reserved_Geometry_Word && c.Haunch_Present)
    return "bracket haunch dimension beyond the kept room";
  // A diagonal corner's face view shows the section cut by the mitre, 1 /
  // cos θ deeper than the depth the extent counts.
  if (mode == 0 && corner && g.Variant == VARIANT_DIAGONAL)
    return "diagonal corner's oblique face-view section below the counted depth";
  return nullptr;
}

class JointScreenSweepTest : public JointScreenTest {
protected:
  // Draws the checked joint in both modes with each side selection.
  void Draw_Every_Way(Joint_Geometry_Block *g, const std::string &what) {
    std::vector<unsigned char> before(sizeof *g);
    std::memcpy(before.data(), g, sizeof *g);
    for (int mode = 0; mode <= 1; ++mode)
      for (int sides = 0; sides <= 2; ++sides) {
        SCOPED_TRACE(what + " mode " + std::to_string(mode) + " sides " + std::to_string(sides));
        Set_Joint_Drawing_Mode(mode, sides);
        const int height = Draw(50, 40, 950, 640, 0.0, g);
        ASSERT_GT(height, 0);
        EXPECT_EQ(std::memcmp(before.data(), g, sizeof *g), 0);
        ++drawings;
        const char *known = Short_Extent(*g, mode);
        const int beside = g->Reserved_Geometry_Word ? 20 : 0;
        if (known && !Inside_Background(beside)) {
          ++short_extents[known];
          continue;
        }
        Expect_Inside_Background(height, beside);
      }
  }
  // Every recorded coordinate inside the background rectangle.
  bool Inside_Background(int beside) const {
    const Px_Lines rect = Px_Calls(lines, {"pxRect"});
    if (rect.empty()) return false;
    const std::vector<long> box = Numbers(rect[0]);
    for (const std::string &l : Px_Calls(lines, {"pxFill", "pxTkLn", "pxRect"})) {
      const std::vector<long> v = Numbers(l);
      const size_t first = l.compare(0, 6, "pxFill") == 0 ? 1 : 0;
      const size_t count = l.compare(0, 6, "pxTkLn") == 0 ? 4 : v.size();
      for (size_t i = first; i + 1 < count; i += 2)
        if (v[i] < box[0] - beside || v[i] > box[2] + beside || v[i + 1] < box[1] ||
            v[i + 1] > box[3])
          return false;
    }
    return true;
  }
  int drawings = 0;
  std::map<std::string, int> short_extents;
};

TEST_F(JointScreenSweepTest, EveryArrangementDrawsInsideItsRectangle) {
  std::vector<std::string> names;
  for (const std::string &n : Folder_Entries(TRELIX_SOURCE_DIR "/tests/fixtures/joints"))
    if (n.size() > 10 && n.compare(n.size() - 4, 4, ".INP") == 0) names.push_back(n);
  ASSERT_GE(names.size(), 32u);
  // A member resting on the right bracket with its bearing plate; a load
  // alone on the left one.
  Profile_Record member;
  Set_I_Profile(&member, 400, 180, 8.6, 13.5, 21);
  Plate_Record bearing;
  Init_Plate_Record(&bearing);
  bearing.t = 15, bearing.b = 180, bearing.l = 120;
  const double Angles[] = {-15, 0, 20};
  for (const std::string &n : names) {
    const int application = std::stoi(n.substr(n.size() - 10, 3));
    Read_Fixture(n.c_str(), application);
    const Joint_Geometry_Block read = model->Geometry;
    // The beams of a cover-plate splice are level and straight.
    const int cover = read.Side[0].Connection_Kind == CONNECTION_COVER_PLATES;
    for (const Arrangement &a : Arrangements_Of(application, read))
      for (int haunch = 0; haunch < (cover ? 1 : HAUNCH_FORMS); ++haunch)
        for (double alpha : Angles) {
          if (cover && alpha != 0) continue;
          for (int bracket = 0; bracket <= (a.configuration == JOINT_BEAM_TO_COLUMN); ++bracket) {
            Joint_Geometry_Block &g = model->Geometry;
            g = read;
            g.Configuration = a.configuration;
            g.Variant = a.variant;
            for (Connection_Side &c : g.Side) {
              Shape_Beam(&c, alpha, haunch);
              if (bracket && c.Haunch_Length < 100) c.Haunch_Length = 250;
            }
            g.Reserved_Geometry_Word = bracket;
            Set_Joint_Drawing_Side(0, bracket ? 180 : 0, bracket ? 60 : 0,
                                   bracket ? &member : nullptr, bracket ? &bearing : nullptr,
                                   bracket ? 120 : 0, 0);
            Set_Joint_Drawing_Side(1, bracket ? 90 : 0, 0, nullptr, nullptr, bracket ? 50 : 0, 0);
            // The drawing sees the joint as the pages hand it over: checked.
            const int horizontal =
                g.Configuration == JOINT_FRAME_CORNER && g.Variant == VARIANT_HORIZONTAL;
            Check_Joint_Data(&g, horizontal, nullptr, 0, 0);
            const std::string what = n + " " + a.name + " " + Haunch_Names[haunch] + " alpha " +
                                     std::to_string(static_cast<int>(alpha)) +
                                     (bracket ? " bracket" : "");
            Draw_Every_Way(&g, what);
          }
        }
  }
  Set_Joint_Drawing_Side(0, 0, 0, nullptr, nullptr, 0, 0);
  Set_Joint_Drawing_Side(1, 0, 0, nullptr, nullptr, 0, 0);
  // The drawings of the known short extents, for the frame's author.
  for (const auto &known : short_extents)
    printf("short extent, %d drawings: %s\n", known.second, known.first.c_str());
  EXPECT_GT(drawings, 4000);
}

} // namespace
