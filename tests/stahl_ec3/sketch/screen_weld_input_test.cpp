// The weld seams and welded plates of the input page, checked by the px calls
// they make: corners of the filled seams and plates, dimensions and labels.
#include <gtest/gtest.h>

#include <string>

#include "px_record_test_util.h"
#include "stahl_ec3/sketch/screen_input_sketch.h"

namespace {

// Angles in the cases are in radians, so PI / 2 is a right angle and PI / 4 a plate leaning at 45
// degrees.
const double PI = 3.14159265358979323846;

using Weld_Input_Sketch_Test = Px_Record_Test;

// The cases fill this struct by position. The eight ints in a row would still compile if two of
// them were swapped, so a new field or case has to keep the order exactly.
struct Seam_Case {
  const char *what;
  // E sets the size of the seam: for a fillet weld the leg is E times the square root of 2 in
  // whole pixels, so E = 10 gives 14 (from 92 to 78). T2 puts the faces at 100 - 8 = 92 and 100 +
  // 8 = 108 for 16. A g of 3 moves the fillet seam 3 px past the face: 92 + 3 = 95 inside, 95 - 14
  // = 81 outside. TP lifts the seams only when it is greater than J: 6 over 4 does, 6 over 6 does
  // not.
  int E, g, T2, TP, J, kind, full_pen, sides;
  // At 0.0 the result depends on the kind: a butt weld (kind 2) gets turned seams, while a fillet
  // weld (kind 0) draws nothing.
  double r;
  // Switches the "a" dimensions. It does not govern "e", which is expected with 0 here as soon as
  // g makes the seam reach past the face.
  int dims;
  Px_Lines fills; // the seams in drawing order
  Px_Lines thin;  // 1 px lines: dimensions and extension lines
  Px_Lines texts;
};

// The partial butt cases pin the rounding at an odd foot: 25 puts the faces at 88 and 113, and (25
// - 5) / 2 = 10 leads to the inner ends 98 and 103. The seam stays E = 12 wide, so 2 px of it
// stand outside the face. For 19 the depth is 8 and 4 px stand outside.
TEST_F(Weld_Input_Sketch_Test, Seams_At_Plate_Two_Foot) {
  const Seam_Case cases[] = {
      {"fillet weld, right angle, both sides",
       10,
       0,
       16,
       0,
       0,
       0,
       0,
       0,
       PI / 2,
       1,
       {"pxFill 3 92 186 78 200 92 200", "pxFill 3 108 186 122 200 108 200"},
       {"pxTkLn 92 200 84 193 1", "pxTkLn 108 200 116 193 1"},
       // "a" outside the faces, beyond the throats' ends (84, 193) and
       // (116, 193): left at 84 - 3 - 6 = 75, right at 116 + 3 = 119, base
       // line 193 - 3 = 190.
       {"pxText 75 190 \"a\" 1", "pxText 119 190 \"a\" 1"}},
      {"full-penetration butt weld: no throat dimension",
       10,
       0,
       16,
       0,
       0,
       2,
       1,
       0,
       PI / 2,
       1,
       {"pxFill 3 92 192 92 200 100 200", "pxFill 3 108 192 108 200 100 200"},
       {},
       {}},
      {"partial butt weld, foot 25: gap 5, depth 10 per side",
       12,
       0,
       25,
       0,
       0,
       2,
       0,
       0,
       PI / 2,
       0,
       {"pxFill 3 88 188 86 200 98 200", "pxFill 3 113 188 115 200 103 200"},
       {},
       {}},
      {"partial butt weld, foot 19: gap 3",
       12,
       0,
       19,
       0,
       0,
       2,
       0,
       0,
       PI / 2,
       0,
       {"pxFill 3 91 188 87 200 99 200", "pxFill 3 110 188 114 200 102 200"},
       {},
       {}},
      {"square butt weld, partial, turned seams with dimensions left of the joint",
       4,
       0,
       10,
       0,
       0,
       2,
       0,
       0,
       0.0,
       1,
       {"pxFill 3 104 200 100 200 100 204", "pxFill 3 104 210 100 210 100 206"},
       {"pxTkLn 105 204 75 204 1", "pxTkLn 105 200 75 200 1", "pxTkLn 80 204 80 200 1",
        "pxTkLn 105 206 75 206 1", "pxTkLn 105 210 75 210 1", "pxTkLn 80 206 80 210 1"},
       {"pxText 84 205 \"a\" 1", "pxText 84 211 \"a\" 1"}},
      {"filler plate thicker than the leg: seams on it and edge seams 2E outside",
       10,
       3,
       16,
       6,
       4,
       0,
       0,
       0,
       PI / 2,
       0,
       {"pxFill 3 92 180 78 194 92 194", "pxFill 3 72 186 58 200 72 200",
        "pxFill 3 108 180 122 194 108 194", "pxFill 3 128 186 142 200 128 200"},
       {},
       {}},
      {"thinner filler plate leaves the seams on plate 1",
       10,
       0,
       16,
       6,
       6,
       0,
       0,
       0,
       PI / 2,
       0,
       {"pxFill 3 92 186 78 200 92 200", "pxFill 3 108 186 122 200 108 200"},
       {},
       {}},
      {"penetration depth dimensioned even with dimensions off",
       10,
       3,
       16,
       0,
       0,
       0,
       0,
       0,
       PI / 2,
       0,
       {"pxFill 3 92 189 81 200 95 200", "pxFill 3 108 189 119 200 105 200"},
       {"pxTkLn 95 200 95 225 1", "pxTkLn 92 200 92 225 1", "pxTkLn 95 220 92 220 1",
        "pxTkLn 105 200 105 225 1", "pxTkLn 108 200 108 225 1", "pxTkLn 105 220 108 220 1"},
       {"pxText 90 218 \"e\" 1", "pxText 103 218 \"e\" 1"}},
      {"left side only",
       10,
       0,
       16,
       0,
       0,
       0,
       0,
       1,
       PI / 2,
       0,
       {"pxFill 3 92 186 78 200 92 200"},
       {},
       {}},
      {"right side only",
       10,
       0,
       16,
       0,
       0,
       0,
       0,
       2,
       PI / 2,
       0,
       {"pxFill 3 108 186 122 200 108 200"},
       {},
       {}},
      {"unknown side value", 10, 0, 16, 0, 0, 0, 0, 3, PI / 2, 1, {}, {}, {}},
      {"slot weld", 10, 0, 16, 0, 0, 1, 0, 0, PI / 2, 1, {}, {}, {}},
      {"plug weld", 10, 0, 16, 0, 0, 3, 0, 0, PI / 2, 1, {}, {}, {}},
      {"fillet weld without angle", 10, 0, 16, 0, 0, 0, 0, 0, 0.0, 1, {}, {}, {}},
  };
  // The checks in the loop are EXPECTs, so one failing case does not hide the following ones; the
  // streamed text tells which case it was.
  for (const Seam_Case &c : cases) {
    const Px_Lines all = Record_Px([&] {
      // (100, 200) is the middle of plate 2's foot, with y growing down the page. The 2 is the
      // width of the seam outlines, which keeps them apart from the 1 px dimension lines picked
      // out below.
      Draw_Weld_Input_Sketch(100, 200, c.E, c.g, c.T2, c.TP, c.J, c.kind, c.full_pen, c.sides, c.r,
                             2, c.dims);
    });
    // Whole lists are compared, so a missing, additional or reordered seam fails as well as a
    // wrong corner.
    EXPECT_EQ(c.fills, Px_Calls(all, {"pxFill"})) << c.what;
    Px_Lines thin;
    // The line width is the last number of a pxTkLn record. Comparing the space along with the 1
    // keeps a width such as 11 from matching.
    for (const std::string &line : Px_Calls(all, {"pxTkLn"}))
      if (line.compare(line.size() - 2, 2, " 1") == 0) thin.push_back(line);
    EXPECT_EQ(c.thin, thin) << c.what;
    EXPECT_EQ(c.texts, Px_Calls(all, {"pxText"})) << c.what;
    const Px_Lines styles = Px_Calls(all, {"pxSLn"});
    // Cases that draw no seam may record no style call, and back() on an empty list is undefined.
    if (!styles.empty()) {
      EXPECT_EQ("pxSLn 0", styles.back()) << c.what << ": style set back";
    }
  }
}

// The full call sequence is compared, so the order counts too: the fill comes before the outline,
// which would otherwise be partly covered, and the last call sets the colour back to the one
// found.
TEST_F(Weld_Input_Sketch_Test, Seam_Colours_And_Outline) {
  const Px_Lines expected = {Px_Fgc(UI_Palette.UI_Pale_Green),
                             "pxFill 3 92 186 78 200 92 200",
                             Px_Fgc(UI_Palette.UI_Black),
                             "pxTkLn 92 186 78 200 3",
                             "pxTkLn 78 200 92 200 3",
                             "pxTkLn 92 200 92 186 3",
                             Px_Fgc(FOUND_COLOUR)};
  EXPECT_EQ(expected,
            Record_Px([] { Draw_Weld_Triangle(92, 200, 14, 14, 14, 7, 6, 1, 0, 0, 3, 0, 0); }));
  // A fillet weld ignores the turn; other kinds draw nothing.
  EXPECT_EQ(expected,
            Record_Px([] { Draw_Weld_Triangle(92, 200, 14, 14, 14, 7, 6, 1, 0, 0, 3, 1, 0); }));
  // Both calls share one recording, so it stays empty only if kind 1 and kind 3 each draw nothing,
  // turned or not and with dimensions on.
  EXPECT_EQ(Px_Lines{}, Record_Px([] {
              Draw_Weld_Triangle(92, 200, 14, 14, 14, 7, 6, 1, 1, 0, 3, 0, 1);
              Draw_Weld_Triangle(92, 200, 14, 14, 14, 7, 6, 1, 3, 0, 3, 1, 1);
            }));
  // Without e and f the throat ends in the middle of the seam's face.
  const Px_Lines lines =
      Px_Calls(Record_Px([] { Draw_Weld_Triangle(50, 100, 10, 10, 10, 0, 0, 0, 0, 1, 2, 0, 1); }),
               {"pxTkLn"});
  // Has to be an ASSERT, since lines[3] below would read past the end of a shorter list. The first
  // three lines are the outline, the fourth is the throat.
  ASSERT_EQ(4u, lines.size());
  // The face runs from (60, 100) to (50, 90), so its middle is (55, 95).
  EXPECT_EQ("pxTkLn 50 100 55 95 1", lines[3]);
}

TEST_F(Weld_Input_Sketch_Test, Butt_Seam_Dimension_Below) {
  // Not turned: extension lines down to y + 25, "a" along y + 20.
  const Px_Lines all =
      Record_Px([] { Draw_Weld_Triangle(100, 200, 8, 8, 0, 0, 0, 1, 2, 0, 2, 0, 1); });
  // Style 3 is set once and style 0 ends the drawing, so later lines do not inherit the dimension
  // style.
  EXPECT_EQ((Px_Lines{"pxSLn 3", "pxSLn 0"}), Px_Calls(all, {"pxSLn"}));
  EXPECT_EQ(
      (Px_Lines{"pxTkLn 92 192 92 200 2", "pxTkLn 92 200 100 200 2", "pxTkLn 100 200 92 192 2",
                "pxTkLn 100 200 100 225 1", "pxTkLn 92 200 92 225 1", "pxTkLn 100 220 92 220 1"}),
      Px_Calls(all, {"pxTkLn"}));
  // The label starts 3 px left of the middle of the dimension and 2 px above its line: (92 + 100)
  // / 2 - 3 = 93 and 220 - 2 = 218.
  EXPECT_EQ((Px_Lines{"pxText 93 218 \"a\" 1"}), Px_Calls(all, {"pxText"}));
  // label_off leaves it out.
  EXPECT_EQ(Px_Lines{}, Px_Calls(Record_Px([] {
                                   Draw_Weld_Triangle(100, 200, 8, 8, 0, 0, 0, 1, 2, 1, 2, 0, 1);
                                 }),
                                 {"pxText"}));
}

struct Plates_Case {
  const char *what;
  // C is how far plate 1 reaches beyond plate 2's foot: 92 - 50 = 42 and 108 + 50 = 158. B is the
  // height of plate 2, measured upright even when it leans: 200 - 20 = 180. H is the filler
  // plate's projection: 92 - 5 = 87. i1 and i2 number the labels, and the 0 in the last case
  // leaves plate 2 without one.
  int H, C, B, TP, T1, T2, i1, i2;
  // A leaning plate's foot is wider than its thickness: 10 / sin 45 degrees = 14.1, drawn from 92
  // to 106.
  double beta;
  // With dims 0 the square plates lose their labels, but plates in line keep them.
  int in_line, dims;
  Px_Lines shapes; // fills and lines
  Px_Lines texts;
};

TEST_F(Weld_Input_Sketch_Test, Plates) {
  const Plates_Case cases[] = {
      {"square, dimensioned across the middle",
       0,
       50,
       60,
       0,
       12,
       16,
       1,
       2,
       PI / 2,
       0,
       1,
       {"pxFill 4 42 200 42 212 158 212 158 200", "pxTkLn 42 200 158 200 2",
        "pxTkLn 42 212 158 212 2", "pxTkLn 62 212 62 200 1",
        "pxFill 4 92 200 92 140 108 140 108 200", "pxTkLn 92 200 108 200 2",
        "pxTkLn 92 200 92 140 2", "pxTkLn 108 140 108 200 2", "pxTkLn 92 170 108 170 1"},
       {"pxText 66 209 \"t1\" 2", "pxText 94 168 \"t2\" 2"}},
      {"square on a projecting filler plate, no labels without dimensions",
       5,
       50,
       60,
       6,
       12,
       16,
       1,
       2,
       PI / 2,
       0,
       0,
       {"pxFill 4 42 200 42 212 158 212 158 200", "pxTkLn 42 200 158 200 2",
        "pxTkLn 42 212 158 212 2", "pxFill 4 92 194 92 134 108 134 108 194",
        "pxTkLn 92 194 108 194 2", "pxTkLn 92 194 92 134 2", "pxTkLn 108 134 108 194 2",
        "pxFill 4 87 194 87 200 113 200 113 194", "pxTkLn 87 194 87 200 2",
        "pxTkLn 87 200 113 200 2", "pxTkLn 113 200 113 194 2", "pxTkLn 113 194 87 194 2"},
       {}},
      {"leaning at 45 degrees, thickness square to the faces",
       0,
       50,
       20,
       0,
       12,
       10,
       1,
       2,
       PI / 4,
       0,
       1,
       {"pxFill 4 42 200 42 212 156 212 156 200", "pxTkLn 42 200 156 200 2",
        "pxTkLn 42 212 156 212 2", "pxTkLn 62 212 62 200 1",
        "pxFill 4 92 200 112 180 126 180 106 200", "pxTkLn 92 200 106 200 2",
        "pxTkLn 92 200 112 180 2", "pxTkLn 126 180 106 200 2", "pxTkLn 112 180 119 187 1"},
       {"pxText 66 209 \"t1\" 2", "pxText 109 193 \"t2\" 2"}},
      {"in line, label of plate 1 only",
       0,
       40,
       0,
       0,
       10,
       8,
       1,
       0,
       0.0,
       1,
       0,
       {"pxFill 4 60 200 60 210 100 210 100 200", "pxTkLn 60 200 100 200 2",
        "pxTkLn 60 210 100 210 2", "pxTkLn 100 200 100 210 2",
        "pxFill 4 100 200 100 208 140 208 140 200", "pxTkLn 100 200 140 200 2",
        "pxTkLn 100 208 140 208 2", "pxTkLn 100 200 100 208 2"},
       {"pxText 80 208 \"t1\" 2"}},
  };
  for (const Plates_Case &c : cases) {
    const Px_Lines all = Record_Px([&] {
      Draw_Welded_Plates_Sketch(100, 200, c.H, c.C, c.B, c.TP, c.T1, c.T2, c.i1, c.i2, c.beta, 2,
                                c.in_line, c.dims);
    });
    // Fills and lines are taken in one list, so their order relative to each other is checked as
    // well; a fill moved behind its own edge lines would fail here.
    EXPECT_EQ(c.shapes, Px_Calls(all, {"pxFill", "pxTkLn"})) << c.what;
    EXPECT_EQ(c.texts, Px_Calls(all, {"pxText"})) << c.what;
  }
}

} // namespace
