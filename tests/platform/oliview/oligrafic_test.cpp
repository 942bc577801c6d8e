// Graphic blocks drawn into an image surface: the pixels show where lines,
// areas and texts landed, which colours and widths they got and what the
// window's direction and clipping did.
#include "platform/oliview/oligrafic.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "oli_grafic_test_util.h"
#include "platform/oliview/olimodel.h"
#include "platform/oliview/olisymbol.h"
#include "platform/oliview/olitextrun.h"

namespace {

const double PX_PER_PT = 4.0;
const double PI = 3.14159265358979323846;

Oli_Block Grafic(double x1, double x2, double y1, double y2,
                 std::vector<Oli_Grafic_Record> records) {
  Oli_Block block{};
  block.kind = OLI_BLOCK_GRAFIC;
  block.window[0] = x1;
  block.window[1] = x2;
  block.window[2] = y1;
  block.window[3] = y2;
  block.records = records;
  return block;
}

struct Rgb {
  int r, g, b;
};

// A white image of the block (or larger, with the block at an offset), at
// PX_PER_PT pixels per point unless said otherwise, with the report of the
// drawing.
struct Picture {
  cairo_surface_t *surface = nullptr;
  int width = 0, height = 0;
  double scale;
  std::string report;

  explicit Picture(const Oli_Block &block, double margin_pt = 0.0, double px_per_pt = PX_PER_PT)
      : scale(px_per_pt) {
    const double w = Oli_Grafic_Width_Pt(&block) + 2.0 * margin_pt;
    const double h = Oli_Grafic_Height_Pt(&block) + 2.0 * margin_pt;
    width = static_cast<int>(std::ceil(w * scale));
    height = static_cast<int>(std::ceil(h * scale));
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t *cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, scale, scale);
    FILE *stream = tmpfile();
    Oli_Draw_Grafic(cr, &block, margin_pt, margin_pt, stream);
    EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
    report = Stream_Bytes(stream);
    fclose(stream);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
  }
  ~Picture() { cairo_surface_destroy(surface); }

  // Colour of the pixel at (x, y) points from the top left corner.
  Rgb At_Pt(double x, double y) const {
    int px = static_cast<int>(x * scale), py = static_cast<int>(y * scale);
    if (px < 0 || py < 0 || px >= width || py >= height) return Rgb{255, 255, 255};
    const unsigned char *data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    uint32_t v;
    memcpy(&v, data + py * stride + 4 * px, 4);
    return Rgb{static_cast<int>((v >> 16) & 0xFF), static_cast<int>((v >> 8) & 0xFF),
               static_cast<int>(v & 0xFF)};
  }
  Rgb At_Cm(double x, double y) const { return At_Pt(x * OLI_PT_PER_CM, y * OLI_PT_PER_CM); }
  bool Dark_Cm(double x, double y) const {
    Rgb c = At_Cm(x, y);
    return c.r + c.g + c.b < 3 * 160;
  }
  bool White_Cm(double x, double y) const {
    Rgb c = At_Cm(x, y);
    return c.r > 250 && c.g > 250 && c.b > 250;
  }
  // Pixels that are not white inside a rectangle given in cm.
  int Ink_Cm(double x0, double y0, double x1, double y1) const {
    const double k = OLI_PT_PER_CM * scale;
    const int px0 = std::max(0, static_cast<int>(x0 * k));
    const int py0 = std::max(0, static_cast<int>(y0 * k));
    const int px1 = std::min(width, static_cast<int>(x1 * k));
    const int py1 = std::min(height, static_cast<int>(y1 * k));
    int count = 0;
    for (int py = py0; py < py1; ++py) {
      for (int px = px0; px < px1; ++px) {
        Rgb c = At_Pt((px + 0.5) / scale, (py + 0.5) / scale);
        if (c.r < 250 || c.g < 250 || c.b < 250) ++count;
      }
    }
    return count;
  }
  int Ink_All() const { return Ink_Cm(0, 0, 1e3, 1e3); }
  // Bounding box of the ink in cm; false when there is none.
  bool Ink_Box_Cm(double *x0, double *y0, double *x1, double *y1) const {
    int minx = width, miny = height, maxx = -1, maxy = -1;
    for (int py = 0; py < height; ++py) {
      for (int px = 0; px < width; ++px) {
        Rgb c = At_Pt((px + 0.5) / scale, (py + 0.5) / scale);
        if (c.r + c.g + c.b > 3 * 200) continue;
        minx = std::min(minx, px);
        maxx = std::max(maxx, px);
        miny = std::min(miny, py);
        maxy = std::max(maxy, py);
      }
    }
    const double k = 1.0 / (scale * OLI_PT_PER_CM);
    *x0 = minx * k;
    *y0 = miny * k;
    *x1 = (maxx + 1) * k;
    *y1 = (maxy + 1) * k;
    return maxx >= 0;
  }
  // Dark pixels in the pixel column at x cm.
  int Dark_In_Column_Cm(double x) const {
    int count = 0;
    for (int py = 0; py < height; ++py) {
      Rgb c = At_Pt(x * OLI_PT_PER_CM, (py + 0.5) / scale);
      if (c.r + c.g + c.b < 3 * 128) ++count;
    }
    return count;
  }
};

int Count_Lines(const std::string &text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

bool Fonts() {
  return Oli_Fonts_Ready() != 0;
}

TEST(OliGraficSize, WindowAndCaptionsGiveTheSizeOnPaper) {
  Oli_Block block = Grafic(2.0, -2.0, 5.0, 2.0, {});
  EXPECT_NEAR(Oli_Grafic_Width_Pt(&block), 4.0 * 72.0 / 2.54, 1e-9);
  EXPECT_NEAR(Oli_Grafic_Height_Pt(&block), 3.0 * 72.0 / 2.54, 1e-9);
  EXPECT_EQ(Oli_Grafic_Caption_Height_Pt(&block, 0), 0.0);

  block.caption_flag[0] = 1;
  block.caption_flag[2] = 1;
  block.caption_flag[4] = 1;
  EXPECT_NEAR(Oli_Grafic_Caption_Height_Pt(&block, 0), 25.0, 1e-9);
  EXPECT_NEAR(Oli_Grafic_Caption_Height_Pt(&block, 1), 12.5, 1e-9);
  EXPECT_NEAR(Oli_Grafic_Height_Pt(&block), 3.0 * 72.0 / 2.54 + 37.5, 1e-9);
  EXPECT_NEAR(Oli_Grafic_Width_Pt(&block), 4.0 * 72.0 / 2.54, 1e-9);
}

// A label standing on the window's top edge (a scale label above a drawing)
// or hanging from its bottom edge is shown whole: the block's height holds
// its ink, and the window moves down by what stands above it.
TEST(OliGraficSize, TextsBeyondTheWindowsEdgesGetTheirRoom) {
  if (!Fonts()) GTEST_SKIP() << "DejaVu fonts missing";
  const double window_pt = 2.0 * OLI_PT_PER_CM;
  // Capitals of 0.4 cm text stand about 0.29 cm high (as the alignment test).
  const double caps_pt = 0.29 * OLI_PT_PER_CM, slack_pt = 0.06 * OLI_PT_PER_CM;
  Oli_Block inside = Grafic(0, 4, 0, 2, {Rec(13, {0.4}), Rec(9, {0.5, 1, 0.5, 1, 201}, "HEH")});
  EXPECT_NEAR(Oli_Grafic_Height_Pt(&inside), window_pt, 1e-9);
  EXPECT_EQ(Oli_Grafic_Window_Top_Pt(&inside), 0.0);

  Oli_Block above = Grafic(0, 4, 0, 2, {Rec(13, {0.4}), Rec(9, {0.5, 2, 0.5, 2, 201}, "HEH")});
  const double top = Oli_Grafic_Window_Top_Pt(&above);
  EXPECT_NEAR(top, caps_pt, slack_pt);
  EXPECT_NEAR(Oli_Grafic_Height_Pt(&above), window_pt + top, 1e-9);
  EXPECT_NEAR(Oli_Grafic_Drawing_Height_Pt(&above), window_pt, 1e-9);
  Picture pic(above);
  const double strip = top / OLI_PT_PER_CM;
  EXPECT_GT(pic.Ink_Cm(0.5, 0, 2.0, strip), 0);    // the label above the window
  EXPECT_EQ(pic.Ink_Cm(0, strip + 0.02, 4, 2), 0); // nothing inside the window

  Oli_Block below = Grafic(0, 4, 0, 2, {Rec(13, {0.4}), Rec(9, {0.5, 0, 0.5, 0, 225}, "HEH")});
  EXPECT_EQ(Oli_Grafic_Window_Top_Pt(&below), 0.0);
  EXPECT_NEAR(Oli_Grafic_Height_Pt(&below), window_pt + caps_pt, slack_pt);
  Picture low(below);
  EXPECT_GT(low.Ink_Cm(0.5, 2.02, 2.0, 2.4), 0);
}

// Where a line lands for windows running up, down, leftwards and offset.
TEST(OliGraficWindow, MapsTheWindowOntoThePaper) {
  struct Case {
    const char *name;
    double window[4]; // x1 x2 y1 y2
    double line[4];
    double dark[2], white[2]; // cm from the block's top left corner
  } cases[] = {
      {"upwards", {0, 4, 0, 2}, {0, 0.5, 4, 0.5}, {2.0, 1.5}, {2.0, 0.5}},
      {"downwards", {0, 4, 2, 0}, {0, 0.5, 4, 0.5}, {2.0, 0.5}, {2.0, 1.5}},
      {"leftwards", {4, 0, 0, 2}, {1, 0, 1, 2}, {3.0, 1.0}, {1.0, 1.0}},
      {"offset", {10, 14, -1, 1}, {11, -1, 11, 1}, {1.0, 1.0}, {3.0, 1.0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Oli_Block block = Grafic(c.window[0], c.window[1], c.window[2], c.window[3],
                             {Rec(4, {2}), Rec(1, {c.line[0], c.line[1], c.line[2], c.line[3]})});
    Picture pic(block);
    EXPECT_TRUE(pic.Dark_Cm(c.dark[0], c.dark[1]));
    EXPECT_TRUE(pic.White_Cm(c.white[0], c.white[1]));
    EXPECT_EQ(pic.report, "");
  }
}

TEST(OliGraficLines, HorizontalLineDarkensItsRowAcrossTheWindow) {
  Oli_Block block = Grafic(0, 4, 0, 2, {Rec(1, {0, 1, 4, 1})});
  Picture pic(block);
  for (double x : {0.05, 1.0, 2.0, 3.95}) EXPECT_TRUE(pic.Dark_Cm(x, 1.0)) << x;
  EXPECT_EQ(pic.Ink_Cm(0, 0, 4, 0.9), 0);
  EXPECT_EQ(pic.Ink_Cm(0, 1.1, 4, 2), 0);
}

// Classes 1 to 4 are 0.18, 0.35, 0.5 and 0.7 mm; record 6 gives cm.
TEST(OliGraficLines, WidthClassesAndValues) {
  struct Case {
    Oli_Grafic_Record width;
    double mm;
  } cases[] = {{Rec(4, {1}), 0.18}, {Rec(4, {2}), 0.35},  {Rec(4, {3}), 0.5},
               {Rec(4, {4}), 0.7},  {Rec(6, {0.1}), 1.0}, {Rec(4, {9}), 0.7}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.mm);
    Picture pic(Grafic(0, 2, 0, 1, {c.width, Rec(1, {0, 0.5, 2, 0.5})}));
    const double expected_px = c.mm / 10.0 * OLI_PT_PER_CM * PX_PER_PT;
    EXPECT_NEAR(pic.Dark_In_Column_Cm(1.0), expected_px, 1.5);
  }
}

// Across, everything is clipped to the window; what lies above or below it
// is drawn in the room the block takes for it (its height grows by that).
TEST(OliGraficLines, AcrossEverythingIsClippedToTheWindow) {
  const double margin = 20.0;
  Oli_Block block = Grafic(0, 2, 0, 1,
                           {Rec(4, {4}), Rec(1, {-5, 0.5, 10, 0.5}), Rec(24, {-1, 0.2, 3, 0.8}),
                            Rec(20, {64}), Rec(18, {3, -3, 0.1, 5, 0.1, -3, 0.9})});
  EXPECT_NEAR(Oli_Grafic_Height_Pt(&block), 1.0 * OLI_PT_PER_CM, 1e-9);
  Picture pic(block, margin);
  const double m = margin / OLI_PT_PER_CM;
  EXPECT_GT(pic.Ink_Cm(m, m, m + 2, m + 1), 0);
  EXPECT_EQ(pic.Ink_Cm(0, 0, m - 0.02, 2 * m + 1), 0);         // left
  EXPECT_EQ(pic.Ink_Cm(m + 2.02, 0, 2 * m + 2, 2 * m + 1), 0); // right

  // A rectangle 0.5 cm above and below the window widens the room by that.
  Oli_Block tall = Grafic(0, 2, 0, 1, {Rec(4, {4}), Rec(24, {0.5, -0.5, 1.5, 1.5})});
  const double line_pt = 0.35 * OLI_PT_PER_CM / 10.0; // half of width class 4
  EXPECT_NEAR(Oli_Grafic_Window_Top_Pt(&tall), 0.5 * OLI_PT_PER_CM + line_pt, 0.3);
  EXPECT_NEAR(Oli_Grafic_Height_Pt(&tall), 2.0 * OLI_PT_PER_CM + 2 * line_pt, 0.6);
  Picture whole(tall);
  EXPECT_GT(whole.Ink_Cm(0.4, 0, 1.6, 0.5), 0);    // its part above the window
  EXPECT_GT(whole.Ink_Cm(0.4, 1.55, 1.6, 2.1), 0); // and below it

  // A line 10 cm above the window gets 2 cm at the most.
  Oli_Block far = Grafic(0, 2, 0, 1, {Rec(1, {0.5, 11, 1.5, 11}), Rec(1, {0, 0.5, 2, 0.5})});
  EXPECT_NEAR(Oli_Grafic_Window_Top_Pt(&far), 2.0 * OLI_PT_PER_CM, 1e-9);
}

TEST(OliGraficLines, DashesLeaveGapsUntilTheSolidPattern) {
  Oli_Block block = Grafic(0, 4, 0, 2,
                           {Rec(38, {2, 0.1, 0.1, 0}), Rec(1, {0, 1.5, 4, 1.5}), Rec(38, {0, 0}),
                            Rec(1, {0, 0.5, 4, 0.5})});
  Picture pic(block);
  int dark = 0, white = 0;
  for (double x = 0.2; x < 3.8; x += 0.01) {
    dark += pic.Dark_Cm(x, 0.5);
    white += pic.White_Cm(x, 0.5);
    EXPECT_TRUE(pic.Dark_Cm(x, 1.5)) << x;
  }
  // Dashes and gaps of 1 mm each: about half of the line is ink.
  EXPECT_GT(dark, 120);
  EXPECT_GT(white, 120);
  // The first dash begins at the start of the line, the first gap 1 mm later.
  EXPECT_TRUE(pic.Dark_Cm(0.05, 0.5));
  EXPECT_TRUE(pic.White_Cm(0.15, 0.5));
}

// A pattern cairo cannot take must not stop the rest of the drawing.
TEST(OliGraficLines, PatternWithoutLengthDrawsSolid) {
  Oli_Block block = Grafic(0, 4, 0, 2,
                           {Rec(38, {2, 0, 0, 0}), Rec(1, {0, 0.5, 4, 0.5}),
                            Rec(38, {2, -0.1, 0.1, 0}), Rec(1, {0, 1.5, 4, 1.5})});
  Picture pic(block);
  for (double x = 0.1; x < 3.9; x += 0.05) {
    EXPECT_TRUE(pic.Dark_Cm(x, 0.5)) << x;
    EXPECT_TRUE(pic.Dark_Cm(x, 1.5)) << x;
  }
  EXPECT_EQ(Count_Lines(pic.report), 1) << pic.report; // the negative length
}

TEST(OliGraficAreas, PolygonFilledWithTheFillColourOrOutlined) {
  const Oli_Grafic_Record square = Rec(18, {4, 1, 0.5, 3, 0.5, 3, 1.5, 1, 1.5});
  {
    Picture pic(Grafic(0, 4, 0, 2, {Rec(20, {55}), square}));
    Rgb inside = pic.At_Cm(2.0, 1.0);
    EXPECT_NEAR(inside.r, 36, 2);
    EXPECT_EQ(inside.r, inside.g);
    EXPECT_EQ(inside.r, inside.b);
    EXPECT_EQ(pic.Ink_Cm(0, 0, 0.95, 2), 0);
    EXPECT_EQ(pic.Ink_Cm(3.05, 0, 4, 2), 0);
  }
  {
    Picture pic(Grafic(0, 4, 0, 2, {Rec(20, {55}), Rec(20, {0}), square}));
    EXPECT_TRUE(pic.White_Cm(2.0, 1.0));
    EXPECT_TRUE(pic.Dark_Cm(1.0, 1.0));
    EXPECT_TRUE(pic.Dark_Cm(2.0, 0.5));
  }
}

// The pattern block around a fill record is read without a report; its
// fill record paints as it would alone.
TEST(OliGraficAreas, PatternBlockFillsWithItsFillRecord) {
  const Oli_Grafic_Record square = Rec(18, {4, 1, 0.5, 3, 0.5, 3, 1.5, 1, 1.5});
  Picture pic(Grafic(0, 4, 0, 2,
                     {Rec(61, {}), Rec(62, {7}), Rec(59, {}), Rec(20, {55}), Rec(60, {}), square}));
  EXPECT_NEAR(pic.At_Cm(2.0, 1.0).r, 36, 2);
  EXPECT_EQ(pic.Ink_Cm(0, 0, 0.95, 2), 0);
  EXPECT_EQ(pic.report, "");
  Picture short_record(Grafic(0, 4, 0, 2, {Rec(62, {}, "", 5), square}));
  EXPECT_NE(short_record.report.find("line 5: graphic record 62: missing"), std::string::npos)
      << short_record.report;
}

// A fill index n of 1 to 64 lays the current colour over white with the
// share n/64: 255 - n/64 (255 - c) per component; above 64 it is solid.
TEST(OliGraficAreas, FillIndexTintsTheCurrentColour) {
  struct Case {
    int r0, g0, b0; // record 50; -1: none
    int index;
    int r, g, b;
  } cases[] = {
      {-1, 0, 0, 64, 0, 0, 0},
      {-1, 0, 0, 55, 36, 36, 36},
      {-1, 0, 0, 11, 211, 211, 211},
      {-1, 0, 0, 200, 0, 0, 0},
      {30, 150, 30, 64, 30, 150, 30},
      {30, 150, 30, 34, 136, 199, 136},
      {255, 50, 50, 26, 255, 172, 172},
      {30, 30, 255, 59, 48, 48, 255},
      {125, 125, 255, 43, 168, 168, 255},
      {110, 110, 110, 1, 253, 253, 253},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.r0 << " " << c.g0 << " " << c.b0 << " index " << c.index);
    std::vector<Oli_Grafic_Record> records;
    if (c.r0 >= 0) records.push_back(Rec(50, {double(c.r0), double(c.g0), double(c.b0)}));
    records.push_back(Rec(20, {double(c.index)}));
    records.push_back(Rec(18, {3, 0, 0, 2, 0, 0, 2}));
    Picture pic(Grafic(0, 2, 0, 2, records));
    Rgb got = pic.At_Cm(0.4, 1.6);
    EXPECT_NEAR(got.r, c.r, 2);
    EXPECT_NEAR(got.g, c.g, 2);
    EXPECT_NEAR(got.b, c.b, 2);
    // A tint has no outline: the edge carries the fill.
    Rgb edge = pic.At_Cm(1.0, 1.96);
    EXPECT_NEAR(edge.g, c.g, 2);
  }
}

// Index 0 paints paper over what lies below and outlines the shape in the
// line colour; a negative index only outlines it.
TEST(OliGraficAreas, PaperFillCoversAndNegativeIndexOutlines) {
  const Oli_Grafic_Record under = Rec(18, {4, 0, 0, 4, 0, 4, 2, 0, 2});
  const Oli_Grafic_Record square = Rec(24, {1, 0.5, 3, 1.5});
  {
    Picture pic(Grafic(0, 4, 0, 2,
                       {Rec(50, {30, 30, 255}), Rec(20, {64}), under, Rec(50, {255, 50, 50}),
                        Rec(4, {2}), Rec(20, {0}), square}));
    EXPECT_TRUE(pic.White_Cm(2.0, 1.0));
    Rgb edge = pic.At_Cm(2.0, 0.5);
    EXPECT_GT(edge.r, 200);
    EXPECT_LT(edge.g, 120);
    Rgb outside = pic.At_Cm(0.5, 1.0);
    EXPECT_EQ(outside.b, 255);
    EXPECT_LT(outside.r, 40);
  }
  {
    Picture pic(Grafic(0, 4, 0, 2,
                       {Rec(50, {30, 30, 255}), Rec(20, {64}), under, Rec(50, {255, 50, 50}),
                        Rec(20, {-1}), square}));
    Rgb inside = pic.At_Cm(2.0, 1.0);
    EXPECT_LT(inside.r, 40);
    EXPECT_EQ(inside.b, 255);
    Rgb edge = pic.At_Cm(2.0, 0.5);
    EXPECT_GT(edge.r, 200);
  }
}

// The rectangle record fills like the polygon record.
TEST(OliGraficAreas, RectangleTakesTheFill) {
  Picture pic(Grafic(0, 4, 0, 2, {Rec(50, {0, 98, 0}), Rec(20, {64}), Rec(24, {3, 0.5, 1, 1.5})}));
  Rgb inside = pic.At_Cm(2.0, 1.0);
  EXPECT_NEAR(inside.r, 0, 2);
  EXPECT_NEAR(inside.g, 98, 2);
  EXPECT_NEAR(inside.b, 0, 2);
  EXPECT_EQ(pic.Ink_Cm(0, 0, 0.95, 2), 0);
}

// A ring is written as its outer circle followed by its inner circle in the
// same direction: the inside of the inner circle stays open.
TEST(OliGraficAreas, RingKeepsItsHole) {
  std::vector<double> numbers = {66};
  for (double radius : {0.8, 0.4}) {
    for (int k = 0; k <= 32; ++k) {
      numbers.push_back(1.0 + radius * std::cos(k * PI / 16.0));
      numbers.push_back(1.0 + radius * std::sin(k * PI / 16.0));
    }
  }
  Picture pic(Grafic(0, 2, 0, 2, {Rec(20, {55}), Rec(18, numbers)}));
  EXPECT_TRUE(pic.White_Cm(1.0, 1.0));
  EXPECT_TRUE(pic.Dark_Cm(1.6, 1.0));
  EXPECT_TRUE(pic.Dark_Cm(1.0, 0.4));
  EXPECT_TRUE(pic.White_Cm(1.0, 0.1));
}

TEST(OliGraficAreas, RectangleIsAFrame) {
  Picture pic(Grafic(0, 4, 0, 2, {Rec(4, {2}), Rec(24, {3, 0.5, 1, 1.5})}));
  for (double x : {1.5, 2.0, 2.5}) {
    EXPECT_TRUE(pic.Dark_Cm(x, 0.5)) << x;
    EXPECT_TRUE(pic.Dark_Cm(x, 1.5)) << x;
  }
  EXPECT_TRUE(pic.Dark_Cm(1.0, 1.0));
  EXPECT_TRUE(pic.Dark_Cm(3.0, 1.0));
  EXPECT_TRUE(pic.White_Cm(2.0, 1.0));
  EXPECT_EQ(pic.Ink_Cm(0, 0, 0.95, 2), 0);
}

TEST(OliGraficStyle, GroupsRestoreTheStyleAtTheirEnd) {
  Oli_Block block = Grafic(0, 4, 0, 3,
                           {Rec(50, {230, 0, 0}), Rec(30, {}), Rec(52, {}), Rec(50, {0, 0, 255}),
                            Rec(4, {4}), Rec(1, {0, 2.5, 4, 2.5}), Rec(53, {}), Rec(31, {}),
                            Rec(1, {0, 1.5, 4, 1.5}), Rec(31, {}), Rec(1, {0, 0.5, 4, 0.5})});
  Picture pic(block);
  Rgb in_group = pic.At_Cm(2.0, 0.5);
  EXPECT_LT(in_group.r, 30);
  EXPECT_GT(in_group.b, 220);
  // After the group: red again, and the thin default width.
  Rgb after = pic.At_Cm(2.0, 1.5);
  EXPECT_GT(after.r, 200);
  EXPECT_LT(after.g, 40);
  EXPECT_LT(after.b, 40);
  EXPECT_GT(pic.Dark_In_Column_Cm(0.3), 0);
  // An end without a begin changes nothing.
  Rgb last = pic.At_Cm(2.0, 2.5);
  EXPECT_GT(last.r, 200);
  EXPECT_LT(last.b, 40);
  EXPECT_EQ(pic.report, "");
}

TEST(OliGraficReport, ProblemsAreToldOnceAndSkipped) {
  Oli_Block block = Grafic(0, 4, 0, 2,
                           {Rec(99, {1, 2}, "", 7), Rec(99, {}, "", 8), Rec(1, {0, 1}, "", 9),
                            Rec(1, {0, 1, 2}, "", 10), Rec(1, {0, NAN, 4, 1}, "", 11),
                            Rec(18, {5, 0, 0, 1, 1}, "", 12), Rec(42, {}, "", 13),
                            Rec(1, {0, 1, 4, 1}, "", 14), Rec(16, {2.0}), Rec(23, {1, 0})});
  Picture pic(block);
  EXPECT_EQ(Count_Lines(pic.report), 4) << pic.report;
  EXPECT_NE(pic.report.find("line 7: graphic record 99"), std::string::npos) << pic.report;
  EXPECT_NE(pic.report.find("line 9: graphic record 1"), std::string::npos) << pic.report;
  EXPECT_NE(pic.report.find("line 12: graphic record 18"), std::string::npos) << pic.report;
  EXPECT_NE(pic.report.find("line 13: graphic record 42"), std::string::npos) << pic.report;
  EXPECT_TRUE(pic.Dark_Cm(2.0, 1.0));
  EXPECT_EQ(pic.Ink_Cm(0, 0, 4, 0.9), 0);
}

TEST(OliGraficReport, UnusableWindowDrawsNothing) {
  Oli_Block block = Grafic(0, NAN, 0, 2, {Rec(1, {0, 1, 4, 1})});
  EXPECT_EQ(Oli_Grafic_Width_Pt(&block), 0.0);
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 10, 10);
  cairo_t *cr = cairo_create(surface);
  FILE *stream = tmpfile();
  Oli_Draw_Grafic(cr, &block, 0, 0, stream);
  EXPECT_EQ(cairo_status(cr), CAIRO_STATUS_SUCCESS);
  EXPECT_EQ(Count_Lines(Stream_Bytes(stream)), 1);
  fclose(stream);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

// Where the ink of one aligned text lies around its point (2, 1) cm.
TEST(OliGraficText, AlignmentPlacesTheTextAroundItsPoint) {
  if (!Fonts()) GTEST_SKIP() << "DejaVu fonts missing";
  struct Case {
    int code;      // record 9 alignment
    int side_x;    // -1 left of the point, 0 across it, 1 right of it
    int side_y;    // -1 above, 0 across, 1 below (paper)
    bool vertical; // taller than wide
  } cases[] = {{201, 1, -1, false}, {204, -1, -1, false}, {210, 0, 0, false},
               {228, -1, 1, false}, {225, 1, 1, false},   {466, 0, 0, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    Picture pic(
        Grafic(0, 4, 0, 2, {Rec(13, {0.4}), Rec(9, {2, 1, 2, 1, double(c.code)}, "HEHEH")}));
    double x0, y0, x1, y1;
    ASSERT_TRUE(pic.Ink_Box_Cm(&x0, &y0, &x1, &y1));
    const double px = 2.0, py = 1.0, slack = 0.05;
    if (c.side_x > 0) {
      EXPECT_GT(x0, px - slack);
    } else if (c.side_x < 0) {
      EXPECT_LT(x1, px + slack);
    } else {
      EXPECT_NEAR((x0 + x1) / 2, px, 0.1);
    }
    if (c.side_y < 0) {
      EXPECT_LT(y1, py + slack);
    } else if (c.side_y > 0) {
      EXPECT_GT(y0, py - slack);
    } else {
      EXPECT_NEAR((y0 + y1) / 2, py, 0.1);
    }
    // Capitals of 0.4 cm text: about 0.29 cm high.
    const double tall = c.vertical ? x1 - x0 : y1 - y0;
    const double wide = c.vertical ? y1 - y0 : x1 - x0;
    EXPECT_NEAR(tall, 0.29, 0.06);
    EXPECT_GT(wide, 3 * tall);
  }
}

TEST(OliGraficText, TextAngleTurnsRecordsThreeAndTen) {
  if (!Fonts()) GTEST_SKIP() << "DejaVu fonts missing";
  // Record 3 at 90 degrees: reading upwards from the point, left of it.
  Picture turned(Grafic(0, 4, 0, 4, {Rec(13, {0.4}), Rec(14, {90, 0}), Rec(3, {2, 1}, "HEHEH")}));
  double x0, y0, x1, y1;
  ASSERT_TRUE(turned.Ink_Box_Cm(&x0, &y0, &x1, &y1));
  EXPECT_LT(x1, 2.05);
  EXPECT_GT(x0, 2.0 - 0.4);
  EXPECT_LT(y1, 3.05);
  EXPECT_GT(y1 - y0, 3 * (x1 - x0));
  // Record 2 ignores the angle.
  Picture flat(Grafic(0, 4, 0, 4, {Rec(13, {0.4}), Rec(14, {90, 0}), Rec(2, {1, 1}, "HEHEH")}));
  ASSERT_TRUE(flat.Ink_Box_Cm(&x0, &y0, &x1, &y1));
  EXPECT_GT(x1 - x0, 3 * (y1 - y0));
  EXPECT_NEAR(y1, 3.0, 0.05);
  EXPECT_GT(x0, 0.95);
  // Record 10 centred and turned by 45 degrees: a square-ish box around the point.
  Picture tilted(
      Grafic(0, 4, 0, 4, {Rec(13, {0.4}), Rec(14, {45, 0}), Rec(10, {2, 2, 2, 2, 210}, "HEHEH")}));
  ASSERT_TRUE(tilted.Ink_Box_Cm(&x0, &y0, &x1, &y1));
  EXPECT_NEAR((x0 + x1) / 2, 2.0, 0.1);
  EXPECT_NEAR((y0 + y1) / 2, 2.0, 0.1);
  EXPECT_NEAR(x1 - x0, y1 - y0, 0.1);
}

TEST(OliGraficText, HeightStyleAndColour) {
  if (!Fonts()) GTEST_SKIP() << "DejaVu fonts missing";
  double x0, y0, x1, y1;
  Picture normal(Grafic(0, 4, 0, 2, {Rec(13, {0.5}), Rec(9, {0.2, 1, 0.2, 1, 201}, "HH")}));
  ASSERT_TRUE(normal.Ink_Box_Cm(&x0, &y0, &x1, &y1));
  const double normal_height = y1 - y0;
  EXPECT_NEAR(normal_height, 0.73 * 0.5, 0.05);
  // Text style 3 is the smaller index style.
  Picture index(
      Grafic(0, 4, 0, 2, {Rec(13, {0.5}), Rec(7, {3}), Rec(9, {0.2, 1, 0.2, 1, 201}, "HH")}));
  ASSERT_TRUE(index.Ink_Box_Cm(&x0, &y0, &x1, &y1));
  EXPECT_NEAR((y1 - y0) / normal_height, 0.7, 0.08);
  // Record 50 colours texts too; 51 colours texts only.
  Picture red(
      Grafic(0, 4, 0, 2,
             {Rec(13, {0.8}), Rec(50, {230, 0, 0}), Rec(9, {0.2, 1, 0.2, 1, 201}, "H"),
              Rec(51, {0, 0, 255}), Rec(9, {2.2, 1, 2.2, 1, 201}, "H"), Rec(1, {0, 1.8, 4, 1.8})}));
  int red_pixels = 0, blue_pixels = 0;
  for (double x = 0.2; x < 1.0; x += 0.01) {
    Rgb c = red.At_Cm(x, 0.8);
    red_pixels += c.r > 200 && c.g < 60 && c.b < 60;
  }
  for (double x = 2.2; x < 3.0; x += 0.01) {
    Rgb c = red.At_Cm(x, 0.8);
    blue_pixels += c.b > 200 && c.r < 60 && c.g < 60;
  }
  EXPECT_GT(red_pixels, 5);
  EXPECT_GT(blue_pixels, 5);
  Rgb line = red.At_Cm(2.0, 0.2);
  EXPECT_GT(line.r, 150);
  EXPECT_LT(line.b, 100);
}

TEST(OliGraficText, MarkupAndListFontSymbolsAreDrawn) {
  if (!Fonts()) GTEST_SKIP() << "DejaVu fonts missing";
  // Markup bytes and the frame-less symbol byte draw ink; the markup itself
  // is not printed as letters, so the text is narrower than its bytes.
  const std::string marked = "M\xCE\\Ed\xCEr \xF3 5";
  Picture pic(Grafic(0, 6, 0, 2, {Rec(13, {0.5}), Rec(9, {0.2, 1, 0.2, 1, 209}, marked)}));
  double x0, y0, x1, y1;
  ASSERT_TRUE(pic.Ink_Box_Cm(&x0, &y0, &x1, &y1));
  EXPECT_GT(x0, 0.15);
  EXPECT_LT(x1, 0.2 + 0.5 * 0.9 * 8);
  EXPECT_GT(x1 - x0, 1.0);
  // The subscript reaches below the baseline of the capitals.
  EXPECT_GT(y1, 1.0 + 0.5 * 0.365 + 0.02);
}

// A picture folder holding one symbol file for the scope, and a new list.
struct Picture_Folder {
  Temp_Dir dir;
  Picture_Folder() {
    Oli_Set_Symbol_Folder(dir.path().c_str());
    Oli_Reset_Symbols();
  }
  ~Picture_Folder() {
    Oli_Set_Symbol_Folder(nullptr);
    Oli_Reset_Symbols();
  }
};

TEST(OliGraficSymbols, SymbolWithoutPictureIsAFramedBoxWithItsName) {
  if (!Fonts()) GTEST_SKIP() << "DejaVu fonts missing";
  Picture_Folder folder;
  // The form of a symbol block: window 0..w, 0..h, the symbol at (0, h).
  Picture pic(Grafic(0, 3, 0, 2, {Rec(27, {0, 2}, "Schweissnaht")}));
  EXPECT_TRUE(pic.Dark_Cm(1.5, 0.005));
  EXPECT_TRUE(pic.Dark_Cm(1.5, 1.995));
  EXPECT_TRUE(pic.Dark_Cm(0.005, 1.0));
  EXPECT_TRUE(pic.Dark_Cm(2.995, 1.0));
  EXPECT_GT(pic.Ink_Cm(0.5, 0.8, 2.5, 1.2), 0);
  EXPECT_EQ(pic.Ink_Cm(0.1, 0.1, 2.9, 0.7), 0);
  EXPECT_EQ(pic.report, "oliview: symbol \"Schweissnaht\": no file " +
                            folder.dir.file("Schweissnaht.ocm") + ", drawn as a named box\n");
  // Inside a drawing: a square of the text height at its top left corner.
  Picture inner(Grafic(0, 4, 0, 2, {Rec(13, {0.5}), Rec(27, {1, 1.5}, "DURCHM.OCM")}));
  EXPECT_TRUE(inner.Dark_Cm(1.25, 0.505));
  EXPECT_TRUE(inner.Dark_Cm(1.25, 0.995));
  EXPECT_EQ(inner.Ink_Cm(0, 0, 4, 0.45), 0);
  EXPECT_EQ(inner.Ink_Cm(1.6, 0, 4, 2), 0);
}

// A picture of 2 x 1 cm, black all over, is scaled uniformly into the
// window of its block and centred there; placed inside a drawing it is as
// high as the text.
TEST(OliGraficSymbols, PictureIsScaledIntoItsWindow) {
  Picture_Folder folder;
  ASSERT_TRUE(Write_File_Bytes(folder.dir.file("Balken.ocm"),
                               "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 2 0 1\n50 0 0 0\n 20  64\n"
                               " 24  0 0 2 1\n -1\n"));
  const struct {
    double w, h;                         // the window
    double x0, y0, x1, y1;               // where the picture lands, cm from the top left
  } cases[] = {{2, 1, 0, 0, 2, 1},       // its own size
               {4, 2, 0, 0, 4, 2},       // twice as large
               {4, 4, 0, 1, 4, 3},       // too high: centred between white bands
               {1, 2, 0, 0.75, 1, 1.25}, // too wide
               {3, 1, 0.5, 0, 2.5, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
    Picture pic(Grafic(0, c.w, 0, c.h, {Rec(27, {0, c.h}, "Balken")}));
    EXPECT_EQ(pic.report, "");
    double x0, y0, x1, y1;
    ASSERT_TRUE(pic.Ink_Box_Cm(&x0, &y0, &x1, &y1));
    EXPECT_NEAR(x0, c.x0, 0.01);
    EXPECT_NEAR(y0, c.y0, 0.01);
    EXPECT_NEAR(x1, c.x1, 0.01);
    EXPECT_NEAR(y1, c.y1, 0.01);
    EXPECT_TRUE(pic.Dark_Cm(0.5 * (c.x0 + c.x1), 0.5 * (c.y0 + c.y1)));
  }
  // A window whose y runs downwards (the comment logo's) shows it upright.
  Picture down(Grafic(0, 2, 1, 0, {Rec(27, {0, 0}, "Balken")}));
  double x0, y0, x1, y1;
  ASSERT_TRUE(down.Ink_Box_Cm(&x0, &y0, &x1, &y1));
  EXPECT_NEAR(x1 - x0, 2.0, 0.01);
  EXPECT_NEAR(y1 - y0, 1.0, 0.01);
  // In a drawing: 0.4 cm high at the text height, 0.8 cm wide.
  Picture inner(Grafic(0, 4, 0, 2, {Rec(13, {0.4}), Rec(27, {1, 1.5}, "Balken")}));
  ASSERT_TRUE(inner.Ink_Box_Cm(&x0, &y0, &x1, &y1));
  EXPECT_NEAR(x0, 1.0, 0.01);
  EXPECT_NEAR(y0, 0.5, 0.01);
  EXPECT_NEAR(x1, 1.8, 0.01);
  EXPECT_NEAR(y1, 0.9, 0.01);
}

TEST(OliGraficCaptions, CaptionsStandAboveAndBelowTheDrawing) {
  if (!Fonts()) GTEST_SKIP() << "DejaVu fonts missing";
  Oli_Block block = Grafic(0, 6, 0, 1, {Rec(4, {4}), Rec(24, {0, 0, 6, 1})});
  block.caption_flag[1] = 1;
  block.caption[1] = "Anschluss Trägerstoß";
  block.caption_flag[5] = 1;
  block.caption[5] = "Maße in mm";
  Picture pic(block);
  const double band = 12.5 / OLI_PT_PER_CM;
  EXPECT_GT(pic.Ink_Cm(0, 0, 6, band - 0.02), 0);
  EXPECT_GT(pic.Ink_Cm(0, band + 1.02, 6, 2 * band + 1), 0);
  // The frame of the drawing lies between the captions, and the captions
  // stand centred, away from the left edge.
  EXPECT_TRUE(pic.Dark_Cm(3.0, band + 0.01));
  EXPECT_TRUE(pic.Dark_Cm(3.0, band + 0.99));
  EXPECT_EQ(pic.Ink_Cm(0, 0, 1.0, band - 0.02), 0);
}

// Every graphic the drawing layer writes in its golden files draws cleanly.
TEST(OliGraficGolden, DrawingLayerGraphicsDrawWithoutProblems) {
  const std::string dir = std::string(TRELIX_GOLDEN_DIR) + "/wtools";
  DIR *d = opendir(dir.c_str());
  ASSERT_NE(d, nullptr);
  std::vector<std::string> files;
  while (dirent *e = readdir(d)) {
    std::string name = e->d_name;
    if (name.size() > 4 && name.compare(name.size() - 4, 4, ".oli") == 0) files.push_back(name);
  }
  closedir(d);
  ASSERT_FALSE(files.empty());
  int grafics = 0;
  for (const std::string &name : files) {
    SCOPED_TRACE(name);
    Oli_Document doc;
    ASSERT_EQ(Read_OLI_Document((dir + "/" + name).c_str(), &doc, stderr), 0);
    for (const Oli_Block &block : doc.blocks) {
      if (block.kind != OLI_BLOCK_GRAFIC) continue;
      ++grafics;
      Picture pic(block, 0.0, 1.0);
      EXPECT_EQ(pic.report, "");
      EXPECT_GT(pic.Ink_All(), 0);
    }
  }
  EXPECT_GE(grafics, 3);
}

// The sketch of the drawing layer read back: its red base line (right of the
// black dimension line over it) and the ring with its open middle.
TEST(OliGraficGolden, SketchKeepsItsColoursAndTheRingsHole) {
  Oli_Document doc;
  ASSERT_EQ(
      Read_OLI_Document((std::string(TRELIX_GOLDEN_DIR) + "/wtools/woliplot_drawing.oli").c_str(),
                        &doc, stderr),
      0);
  const Oli_Block *sketch = nullptr;
  for (const Oli_Block &block : doc.blocks) {
    if (block.kind == OLI_BLOCK_GRAFIC && !sketch) sketch = &block;
  }
  ASSERT_NE(sketch, nullptr);
  Picture pic(*sketch);
  EXPECT_EQ(pic.report, "");
  // The section-cut labels stand above the window: it begins below them.
  const double top = Oli_Grafic_Window_Top_Pt(sketch) / OLI_PT_PER_CM;
  EXPECT_GT(top, 0.2);
  Rgb base = pic.At_Cm(6.5, top + 5.99);
  EXPECT_GT(base.r, 200);
  EXPECT_LT(base.g, 60);
  EXPECT_TRUE(pic.White_Cm(6.0, top + 2.0));
  // Fill index 3 over the red 230, 0, 0: 255 - 3/64 (255 - c) = 254, 243, 243.
  Rgb ring = pic.At_Cm(6.3, top + 2.0);
  EXPECT_NEAR(ring.r, 254, 2);
  EXPECT_NEAR(ring.g, 243, 2);
  EXPECT_NEAR(ring.b, 243, 2);
}

} // namespace
