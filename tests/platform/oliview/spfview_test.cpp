// The plot file viewer: reading the plot files that the drawing layer
// writes, drawing them to PNG and PDF, and damaged input.
#include "platform/oliview/spfview.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/oliview/olitextrun.h"
#include "platform/oliview/oliview.h"
#include "priv/wtools/woliplot.h"
#include "run_program_test_util.h"

namespace {

// PDF points are the common unit, 72 to the inch. A4 comes to 841.89 by 595.28 pt and the margin
// to 42.52 pt. DPI is what the size checks expect when png_dpi is left at 0, as the fixture's
// Render leaves it.
const double PT_PER_CM = 72.0 / 2.54;
const double A4_LONG = 297.0 / 25.4 * 72.0;
const double A4_SHORT = 210.0 / 25.4 * 72.0;
const double MARGIN = 1.5 * PT_PER_CM;
const double DPI = 150.0;

std::string Golden_Path(const char *name) {
  return std::string(TRELIX_GOLDEN_DIR) + "/wtools/" + name;
}

// A bare new leaves plain fields without initialisers undefined, so the plot goes through
// Init_Spf_Plot before a test sees it.
std::unique_ptr<Spf_Plot> New_Plot() {
  std::unique_ptr<Spf_Plot> plot(new Spf_Plot);
  Init_Spf_Plot(plot.get());
  return plot;
}

// Each comparison adds 0 or 1, so an empty plot gives 0.
int Count_Kind(const Spf_Plot &plot, int kind) {
  int n = 0;
  for (const Spf_Entity &e : plot.entities) n += e.kind == kind;
  return n;
}

// Walks the whole fixed-size table, because a row sits at the index of its own number. The sum is
// a count only while the flag holds 0 or 1.
int Defined_Rows(const Spf_Pen *rows) {
  int n = 0;
  for (int i = 0; i < SPF_TABLE_SIZE; ++i) n += rows[i].defined;
  return n;
}

int Defined_Layers(const Spf_Plot &plot) {
  int n = 0;
  for (const Spf_Layer &layer : plot.layers) n += layer.defined;
  return n;
}

// Reads the bytes with the report collected.
struct Read_Result {
  int status;
  std::string report;
};

// The name "plot.spf" is only a label: it opens each report line that the tests match, as in
// "plot.spf:1: ". The report is copied into the result before the stream is closed.
Read_Result Read_With_Report(const std::string &bytes, Spf_Plot *plot) {
  FILE *report = tmpfile();
  Read_Result result;
  result.status = Read_Spf_Bytes(bytes, "plot.spf", report, plot);
  result.report = Stream_Bytes(report);
  fclose(report);
  return result;
}

// Lines count from 1, and a newline belongs to the line it ends: in "a\nb" position 1 gives 1 and
// position 2 gives 2. A position past the end, npos included, gives the last line.
int Line_Of(const std::string &bytes, size_t pos) {
  int line = 1;
  for (size_t i = 0; i < pos && i < bytes.size(); ++i) line += bytes[i] == '\n';
  return line;
}

// ---- Golden plot files --------------------------------------------------

struct Golden_Case {
  // The expected counts for one golden file; groups are counted by the reader itself, not among
  // the entities.
  const char *file;
  int lines, areas, texts, groups;
};

// Both files are expected to hold the same tables, so only the entity and group counts vary by
// case. The header file proves that a plot without entities is still a complete one.
TEST(SpfReadGolden, PlotsOfTheDrawingLayerReadWithoutProblems) {
  const Golden_Case cases[] = {
      {"woliplot_drawing.spf", 92, 12, 25, 7},
      {"woliplot_file_header.spf", 0, 0, 0, 0},
  };
  for (const Golden_Case &c : cases) {
    SCOPED_TRACE(c.file);
    auto plot = New_Plot();
    Read_Result r = Read_With_Report(Read_File_Bytes(Golden_Path(c.file)), plot.get());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(plot->problems, 0);
    EXPECT_EQ(r.report, "");
    EXPECT_EQ(plot->has_header, 1);
    EXPECT_EQ(Count_Kind(*plot, SPF_ENTITY_LINE), c.lines);
    EXPECT_EQ(Count_Kind(*plot, SPF_ENTITY_AREA), c.areas);
    EXPECT_EQ(Count_Kind(*plot, SPF_ENTITY_TEXT), c.texts);
    EXPECT_EQ(plot->groups, c.groups);
    EXPECT_EQ(Defined_Rows(plot->pens), 42);
    EXPECT_EQ(Defined_Layers(*plot), 5);
    // Entries 1 and 6 repeat the 42 pens and 5 layers counted from the defined flags just above;
    // the two counts must agree.
    const int rows[7] = {5, 42, 4, 12, 18, 1, 5};
    for (int t = 0; t < 7; ++t) EXPECT_EQ(plot->table_rows[t], rows[t]) << "table " << t;
  }
}

// Table rows are stored under their own number: a pen row "9  0.350000 1" ends up in pens[9] with
// width 0.35 mm and colour 1.
TEST(SpfReadGolden, TablesAndEntitiesCarryTheirValues) {
  auto plot = New_Plot();
  Read_With_Report(Read_File_Bytes(Golden_Path("woliplot_file_header.spf")), plot.get());
  EXPECT_STREQ(plot->title, "Stirnplatte P1");
  EXPECT_DOUBLE_EQ(plot->width, 20.0);
  EXPECT_DOUBLE_EQ(plot->height, 10.0);
  EXPECT_EQ(plot->colors[1].b, 194);
  EXPECT_EQ(plot->colors[4].g, 101);
  EXPECT_DOUBLE_EQ(plot->pens[9].width_mm, 0.35);
  EXPECT_EQ(plot->pens[9].color, 1);
  EXPECT_DOUBLE_EQ(plot->pens[41].width_mm, 0.02);
  EXPECT_EQ(plot->pens[41].color, 5);
  const Spf_Linetype &dash_dot = plot->linetypes[2];
  // A pair is a dash and the gap after it, so two pairs take four lengths: dash 3, gap 1, dash 1,
  // then the last gap. The assertion comes first because the lengths mean something only when the
  // pairs are there.
  ASSERT_EQ(dash_dot.pairs, 2);
  EXPECT_DOUBLE_EQ(dash_dot.dash_mm[0], 3.0);
  EXPECT_DOUBLE_EQ(dash_dot.dash_mm[1], 1.0);
  EXPECT_DOUBLE_EQ(dash_dot.dash_mm[2], 1.0);
  EXPECT_EQ(plot->linetypes[0].pairs, 0);
  EXPECT_DOUBLE_EQ(plot->fonts[5].height_mm, 3.5);
  EXPECT_DOUBLE_EQ(plot->fonts[5].slant_deg, 15.0);
  // The blanks around and inside the name are kept; trimming them in the reader would fail here.
  EXPECT_STREQ(plot->fonts[5].name, " 0.35  kursiv  ");
  // Cross hatching: two families, the second turned and dashed.
  const Spf_Filling &cross = plot->fillings[13];
  EXPECT_DOUBLE_EQ(cross.angle_deg, 45.0);
  ASSERT_EQ(cross.count, 2);
  EXPECT_EQ(cross.hatch[0].turned, 0);
  EXPECT_EQ(cross.hatch[1].turned, 1);
  EXPECT_EQ(cross.hatch[1].pen, 34);
  EXPECT_EQ(cross.hatch[1].linetype, 1);
  EXPECT_DOUBLE_EQ(plot->fillings[17].hatch[0].spacing_mm, 0.01);
  EXPECT_EQ(plot->fillings[17].hatch[0].pen, 35);
  EXPECT_DOUBLE_EQ(plot->coorsys[0].ratio, 1000.0);
  EXPECT_DOUBLE_EQ(plot->coorsys[0].offset_x, 2.0);
  EXPECT_DOUBLE_EQ(plot->coorsys[0].offset_y, 1.0);
  EXPECT_STREQ(plot->layers[2].name, "Folie 3");
  EXPECT_STREQ(plot->layers[2].description, "Vermaßung");
}

TEST(SpfReadGolden, AreasResolveTheirEdgesAndHoles) {
  auto plot = New_Plot();
  Read_With_Report(Read_File_Bytes(Golden_Path("woliplot_drawing.spf")), plot.get());
  // Both pointers refer to elements inside plot->entities, so the plot must stay alive and
  // unchanged while they are used.
  const Spf_Entity *polygon = nullptr, *ring = nullptr;
  for (const Spf_Entity &e : plot->entities) {
    if (e.kind != SPF_ENTITY_AREA) continue;
    if (!polygon) polygon = &e;
    // A second boundary is a hole, so the first area with two boundaries is the ring.
    if (e.boundary_start.size() == 2 && !ring) ring = &e;
  }
  ASSERT_TRUE(polygon && ring);
  // "-area / 0 17" with four polygon edges "0 1 0.0": drawn edges.
  EXPECT_EQ(polygon->filling, 17);
  // Stops the test before the indexing below could run past the edges.
  ASSERT_EQ(polygon->edges.size(), 4u);
  EXPECT_EQ(polygon->edges[0].visible, 1);
  EXPECT_DOUBLE_EQ(polygon->edges[0].end_x, 3.5);
  EXPECT_DOUBLE_EQ(polygon->edges[3].x, 3.0);
  EXPECT_DOUBLE_EQ(polygon->edges[3].end_y, 0.2); // back to the first point
  // The ring: outer and inner circle, two half arcs each.
  ASSERT_EQ(ring->edges.size(), 4u);
  // Edges 0 and 1 form the outer circle, 2 and 3 the hole. Edge 0 ends at y 1.8 and edge 1 at 2.2,
  // which puts the centre at 2.0 with radius 0.2; the hole ends at 2.1 with radius 0.1.
  EXPECT_EQ(ring->boundary_start[1], 2);
  EXPECT_DOUBLE_EQ(ring->edges[0].radius, 0.2);
  EXPECT_DOUBLE_EQ(ring->edges[0].end_y, 1.8);
  EXPECT_DOUBLE_EQ(ring->edges[1].end_y, 2.2);
  EXPECT_DOUBLE_EQ(ring->edges[3].radius, 0.1);
  EXPECT_DOUBLE_EQ(ring->edges[3].end_y, 2.1);
  // The fill's outline is not drawn here, unlike the polygon's, and the area lies inside one open
  // group.
  EXPECT_EQ(ring->edges[0].visible, 0);
  EXPECT_EQ(ring->group_depth, 1);
  // Texts: alignment, angle and the text without its frame.
  const Spf_Entity *vertical = nullptr;
  for (const Spf_Entity &e : plot->entities) {
    if (e.kind == SPF_ENTITY_TEXT && e.text.size() == 1 && e.text[0] == "Mitte") vertical = &e;
  }
  ASSERT_TRUE(vertical);
  // Alignments run from 1 to 9, row by row from bottom left to top right; 5 is the middle of both
  // directions.
  EXPECT_EQ(vertical->alignment, 5);
  EXPECT_DOUBLE_EQ(vertical->angle_deg, 90.0);
  EXPECT_DOUBLE_EQ(vertical->x, 0.3);
}

// The areas golden file is a fragment of entities without a header.
TEST(SpfReadGolden, FragmentWithoutHeaderIsReadAndReported) {
  auto plot = New_Plot();
  Read_Result r =
      Read_With_Report(Read_File_Bytes(Golden_Path("woliplot_file_areas.spf")), plot.get());
  // A missing header counts as a problem but not as a failure: the three areas are still read and
  // the status stays 0. Bytes that are no plot file at all give 1, as the last test shows.
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(plot->has_header, 0);
  EXPECT_EQ(Count_Kind(*plot, SPF_ENTITY_AREA), 3);
  EXPECT_EQ(plot->groups, 2);
  // rfind with position 0 can match only at the very start, so this is a prefix test: the header
  // message must be the first one reported.
  EXPECT_EQ(r.report.rfind("plot.spf:1: not the header of a plot file\n", 0), 0u) << r.report;
  EXPECT_NE(r.report.find("the file ends without *EOI"), std::string::npos);
  EXPECT_NE(r.report.find("filling 5 is not in the filling table"), std::string::npos);
  // Reported once although all three areas use it.
  EXPECT_EQ(r.report.find("filling 5", r.report.find("filling 5") + 1), std::string::npos);
}

// ---- Rendering ----------------------------------------------------------

struct Image {
  // The object owns the surface, and data points into the surface's memory. Use it in place: a
  // copy would hold the same pointer and destroy the surface a second time.
  cairo_surface_t *surface = nullptr;
  int width = 0, height = 0, stride = 0;
  unsigned char *data = nullptr;
  ~Image() {
    if (surface) cairo_surface_destroy(surface);
  }
  // Call it once per object, since a second call would replace the surface without releasing the
  // first. On failure cairo returns an error surface rather than null, so the status has to be
  // asked, and the destructor still releases it.
  bool Load(const std::string &path) {
    surface = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) return false;
    // Cairo requires a flush before the pixels are accessed directly.
    cairo_surface_flush(surface);
    width = cairo_image_surface_get_width(surface);
    height = cairo_image_surface_get_height(surface);
    stride = cairo_image_surface_get_stride(surface);
    data = cairo_image_surface_get_data(surface);
    return true;
  }
  // Red, green, blue of a pixel; the PNG is opaque.
  void Rgb(int x, int y, int *r, int *g, int *b) const {
    // Rows are stride bytes apart, which can be more than four times the width. Cairo keeps a
    // pixel as one native 32-bit number with red above green above blue, so the shifts work in
    // either byte order. Coordinates are not checked and must lie inside the image.
    uint32_t p = *reinterpret_cast<const uint32_t *>(data + y * stride + 4 * x);
    *r = (p >> 16) & 0xFF;
    *g = (p >> 8) & 0xFF;
    *b = p & 0xFF;
  }
  // An integer mean of the three channels: white is 255, and the blue 0 0 194 becomes 64.
  int Grey(int x, int y) const {
    int r, g, b;
    Rgb(x, y, &r, &g, &b);
    return (r + g + b) / 3;
  }
  // Mean darkness 0 (white) .. 1 (black) over a box of pixels.
  double Darkness(int x0, int y0, int x1, int y1) const {
    // Both corners belong to the box, and n counts the pixels as they are visited; one black pixel
    // among three white ones gives 0.25. The box must hold at least one pixel, or the division is
    // 0 by 0.
    double sum = 0.0;
    int n = 0;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x, ++n) sum += (255 - Grey(x, y)) / 255.0;
    }
    return sum / n;
  }
  // Bounding box of the pixels darker than mid grey inside a box.
  bool Ink_Box(int x0, int y0, int x1, int y1, int box[4]) const {
    // The box starts inside out, so the first dark pixel sets all four sides. With no dark pixel
    // box[2] stays at -1 and the result is false. The sides are inclusive image coordinates.
    box[0] = box[1] = 1 << 30;
    box[2] = box[3] = -1;
    for (int y = y0; y <= y1; ++y) {
      for (int x = x0; x <= x1; ++x) {
        if (Grey(x, y) >= 128) continue;
        box[0] = std::min(box[0], x);
        box[1] = std::min(box[1], y);
        box[2] = std::max(box[2], x);
        box[3] = std::max(box[3], y);
      }
    }
    return box[2] >= 0;
  }
};

// A plot of 20 by 10 drawing units at scale 1 (1:100): a landscape page,
// 37.84 pt per unit (the width fills the room between the margins).
struct Page_Geometry {
  // Must stay declared before top, because members are initialised in order of declaration and top
  // uses it.
  double scale = (A4_LONG - 2 * MARGIN) / 20.0;
  double left = MARGIN;
  // Centres the plot in the height left over: 510.24 pt between the margins less 378.43 pt for ten
  // units leaves 131.81, half of it above, so top is 108.43 pt.
  double top = MARGIN + (A4_SHORT - 2 * MARGIN - 10.0 * scale) / 2.0;
  double Px(double x) const { return (left + x * scale) * DPI / 72.0; }
  // Plot heights grow upwards and image rows downwards, hence 10 - y: y 5 falls on row 620 of
  // 1241. For a pixel box the larger y therefore gives the upper row.
  double Py(double y) const { return (top + (10.0 - y) * scale) * DPI / 72.0; }
  double Unit_Px() const { return scale * DPI / 72.0; }
};

class SpfRender : public ::testing::Test {
protected:
  // The Plot_ calls take no plot object, so pen, fill and font are shared state that would
  // otherwise pass from one test to the next.
  void SetUp() override { Reset_Plot_State(); }
  void TearDown() override { Reset_Plot_State(); }

  // Opens the plot file of a 20 by 10 window; the caller draws and closes.
  void Open_Plot() {
    FILE *file = fopen(spf_.c_str(), "w");
    // A failed ASSERT in a helper returns only from the helper; the calling test goes on, marked
    // as failed.
    ASSERT_TRUE(file);
    // The last arguments are a printf format and its values, so the title becomes "Testplan 7",
    // which the PDF test looks for. The stream now belongs to the drawing layer; Plot_File_Close
    // has to run before the file is rendered.
    Plot_File_Open(file, 0.0, 0.0, 20.0, 10.0, 1.0, 0.0, "Testplan %d", 7);
  }

  // A null path leaves that output out. Everything not set here stays zero, including the
  // resolution.
  int Render(const char *pdf, const char *png) {
    Oliview_Options options{};
    options.pdf_path = pdf;
    options.png_path = png;
    options.png_page = 1;
    options.report = report_;
    return Render_SPF_File(spf_.c_str(), &options);
  }

  Temp_Dir dir_;
  // The paths are built from dir_, so dir_ has to be declared before them.
  std::string spf_ = dir_.file("plot.spf");
  std::string png_ = dir_.file("plot.png");
  std::string pdf_ = dir_.file("plot.pdf");
  FILE *report_ = tmpfile();
  Page_Geometry page_;

public:
  ~SpfRender() override { fclose(report_); }
};

TEST_F(SpfRender, PngShowsLinesSolidAndHatchedFillingsAndCircles) {
  Open_Plot();
  Plot_File_Set_Pen(2); // 0.35 mm, black
  Plot_Line(2.0, 5.0, 18.0, 5.0);
  Plot_File_Set_Fill(2); // solid black
  Plot_Rectangle(2.0, 1.0, 6.0, 3.0);
  Plot_File_Set_Fill(0); // single hatching at -45 degrees, 1 mm apart
  Plot_Rectangle(8.0, 1.0, 12.0, 3.0);
  Plot_File_Set_Fill(5); // solid in colour 1 (0 0 194)
  // The last argument is the diameter: 2.0 gives the radius of 1 that the probes below assume.
  Plot_Filled_Circle(16.0, 2.0, 2.0);
  Plot_File_Close();

  ASSERT_EQ(Render(nullptr, png_.c_str()), 0) << Stream_Bytes(report_);
  EXPECT_EQ(Stream_Bytes(report_), "");
  Image image;
  ASSERT_TRUE(image.Load(png_));
  EXPECT_EQ(image.width, static_cast<int>(std::ceil(A4_LONG / 72.0 * DPI)));
  EXPECT_EQ(image.height, static_cast<int>(std::ceil(A4_SHORT / 72.0 * DPI)));

  // The line: dark along its whole length, white beside it and beyond its ends.
  int row = static_cast<int>(std::lround(page_.Py(5.0)));
  // The samples run from 2.1 to 17.85, just inside the ends at 2 and 18, so that a softened end
  // pixel cannot fail the test.
  for (double x = 2.1; x < 17.95; x += 0.25) {
    EXPECT_LT(image.Grey(static_cast<int>(page_.Px(x)), row), 80) << "x " << x;
  }
  // The pen's 0.35 mm is about 2 pixels at 150 dpi, so 8 rows away is clear of the line and its
  // soft edge.
  EXPECT_EQ(image.Grey(static_cast<int>(page_.Px(5.0)), row - 8), 255);
  EXPECT_EQ(image.Grey(static_cast<int>(page_.Px(5.0)), row + 8), 255);
  EXPECT_EQ(image.Grey(static_cast<int>(page_.Px(1.8)), row), 255);
  EXPECT_EQ(image.Grey(static_cast<int>(page_.Px(18.2)), row), 255);

  // Solid rectangle: black inside, white just outside.
  EXPECT_GT(image.Darkness(static_cast<int>(page_.Px(2.1)), static_cast<int>(page_.Py(2.9)),
                           static_cast<int>(page_.Px(5.9)), static_cast<int>(page_.Py(1.1))),
            0.99);
  EXPECT_EQ(image.Grey(static_cast<int>(page_.Px(1.9)), static_cast<int>(page_.Py(2.0))), 255);
  EXPECT_EQ(image.Grey(static_cast<int>(page_.Px(4.0)), static_cast<int>(page_.Py(3.1))), 255);

  // Hatching: hairlines (0.25 pt) 1 mm apart cover about 9 % of the area,
  // and nothing outside it.
  double hatched =
      image.Darkness(static_cast<int>(page_.Px(8.2)), static_cast<int>(page_.Py(2.8)),
                     static_cast<int>(page_.Px(11.8)), static_cast<int>(page_.Py(1.2)));
  // The bounds are wide on purpose on both sides of the estimate: they tell hatching from an empty
  // or a solid area without depending on antialiasing.
  EXPECT_GT(hatched, 0.04);
  EXPECT_LT(hatched, 0.2);
  EXPECT_EQ(image.Darkness(static_cast<int>(page_.Px(7.6)), static_cast<int>(page_.Py(2.8)),
                           static_cast<int>(page_.Px(7.9)), static_cast<int>(page_.Py(1.2))),
            0.0);

  // The circle of radius 1: both half arcs filled blue, white outside.
  const double probes[][2] = {{0, 0}, {0.7, 0}, {-0.7, 0}, {0, 0.7}, {0, -0.7}};
  for (const auto &p : probes) {
    int r, g, b;
    image.Rgb(static_cast<int>(page_.Px(16.0 + p[0])), static_cast<int>(page_.Py(2.0 + p[1])), &r,
              &g, &b);
    EXPECT_EQ(r, 0) << p[0] << " " << p[1];
    EXPECT_EQ(g, 0);
    EXPECT_EQ(b, 194);
  }
  // The point lies 0.75 off in both directions, 1.06 from the centre: outside the circle but
  // inside its bounding square, so a filled square would fail.
  EXPECT_EQ(image.Grey(static_cast<int>(page_.Px(16.0 + 0.75)), static_cast<int>(page_.Py(2.75))),
            255);
}

// Arc edges: a radius above 0 bends counter-clockwise from start to end;
// a radius far beyond the page is drawn as its chord.
TEST_F(SpfRender, ArcEdgesBendByTheSignOfTheirRadius) {
  FILE *file = fopen(spf_.c_str(), "w");
  ASSERT_TRUE(file);
  Plot_File_Open(file, 0.0, 0.0, 20.0, 10.0, 1.0, 0.0, "Bogen");
  // The records are written by hand to control the radius, the last number of an edge. The 2 or 3
  // that opens an area's first edge is the edge count. An edge defines its start as @n with
  // coordinates and names its end as #n, which may be defined only later; the last edge returns to
  // the first point.
  fputs("-area / 0 2\n"
        " 2 0 ( @1 ( @1 4.0 3.0 ) #2 0 0 0 2.0 )\n"
        " 0 ( @2 ( @2 4.0 7.0 ) #1 0 0 0 0.0 )\n"
        "-area / 0 2\n"
        " 2 0 ( @3 ( @3 10.0 3.0 ) #4 0 0 0 -2.0 )\n"
        " 0 ( @4 ( @4 10.0 7.0 ) #3 0 0 0 0.0 )\n"
        "-area / 0 2\n"
        " 3 0 ( @5 ( @5 14.0 3.0 ) #6 0 0 0 1e300 )\n"
        " 0 ( @6 ( @6 18.0 3.0 ) #7 0 0 0 0.0 )\n"
        " 0 ( @7 ( @7 16.0 7.0 ) #5 0 0 0 0.0 )\n",
        file);
  Plot_File_Close();
  ASSERT_EQ(Render(nullptr, png_.c_str()), 0);
  EXPECT_EQ(Stream_Bytes(report_), "");
  Image image;
  ASSERT_TRUE(image.Load(png_));
  auto grey = [&](double x, double y) {
    return image.Grey(static_cast<int>(page_.Px(x)), static_cast<int>(page_.Py(y)));
  };
  // Upwards with +2: the half disc lies right of the chord, with -2 left.
  EXPECT_EQ(grey(5.8, 5.0), 0);
  // A point at 0.6 radians on the circle round (4, 5), lowered by 0.05: 1.97 from the centre, so
  // just inside radius 2. It is filled only if the edge is truly round.
  EXPECT_EQ(grey(4.0 + 2.0 * std::cos(0.6), 5.0 + 2.0 * std::sin(0.6) - 0.05), 0);
  EXPECT_EQ(grey(6.2, 5.0), 255);
  EXPECT_EQ(grey(3.8, 5.0), 255);
  EXPECT_EQ(grey(8.2, 5.0), 0);
  EXPECT_EQ(grey(10.2, 5.0), 255);
  EXPECT_EQ(grey(7.8, 5.0), 255);
  // The triangle keeps its straight base.
  EXPECT_EQ(grey(16.0, 3.1), 0);
  EXPECT_EQ(grey(16.0, 4.5), 0);
  // Together with the probe at 3.1 this pins the base to y 3 within 0.1 on either side.
  EXPECT_EQ(grey(16.0, 2.9), 255);
}

// Texts of 1 cm capitals: the anchor at the alignment's corner or middle.
TEST_F(SpfRender, TextsStandByTheirAlignmentAndAngle) {
  // The expected positions below are calculated from measured text widths, so the fonts have to be
  // there first.
  ASSERT_EQ(Oli_Fonts_Ready(), 1);
  Open_Plot();
  Plot_File_Set_Font(10);                                            // 10 mm
  Plot_Text_Aligned(3.0, 5.0, PLOT_V_BOTTOM, PLOT_H_LEFT, "HEH");    // 1
  Plot_Text_Aligned(10.0, 5.0, PLOT_V_MIDDLE, PLOT_H_CENTRE, "HEH"); // 5
  Plot_Text_Aligned(17.0, 5.0, PLOT_V_TOP, PLOT_H_RIGHT, "HEH");     // 9
  Plot_Text_Vertical(10.0, 1.5, "HEH");
  Plot_File_Close();
  ASSERT_EQ(Render(nullptr, png_.c_str()), 0) << Stream_Bytes(report_);
  Image image;
  ASSERT_TRUE(image.Load(png_));

  // Works out to 78.8 pixels. H and E have flat tops and feet, so the height of their ink is the
  // capital height itself.
  double cap = page_.Unit_Px(); // capital height: 1 cm of the plan
  double size = cap / 0.729;    // the font size that gives it
  // A text width is proportional to the font size, so a size in pixels gives a width in pixels in
  // spite of the function's name.
  double width = Oli_Text_Width_Pt(OLI_FACE_REGULAR, size, "HEH", 3);
  double bearing = 0.1 * size; // side bearing of the H
  struct Expect {
    double x, y; // anchor
    int column;  // 0 left, 1 centre, 2 right
    int row;     // 0 bottom, 1 middle, 2 top
  } cases[] = {{3.0, 5.0, 0, 0}, {10.0, 5.0, 1, 1}, {17.0, 5.0, 2, 2}};
  for (const Expect &c : cases) {
    SCOPED_TRACE(c.x);
    double ax = page_.Px(c.x), ay = page_.Py(c.y);
    int box[4];
    // The box reaches 1.3 capital heights down, to y 3.7 of the plot, which keeps it above the
    // turned text centred on 1.5.
    ASSERT_TRUE(image.Ink_Box(static_cast<int>(ax - 4 * cap), static_cast<int>(ay - 1.3 * cap),
                              static_cast<int>(ax + 4 * cap), static_cast<int>(ay + 1.3 * cap),
                              box));
    // Column 0 starts the text at the anchor, 1 moves it left by half its width and 2 by all of
    // it. The ink begins one side bearing further in.
    double left = ax - c.column * width / 2.0;
    EXPECT_NEAR(box[0], left + bearing, bearing);
    EXPECT_NEAR(box[2], left + width - bearing, bearing);
    // Image rows grow downwards, so the baseline sits at the anchor for bottom alignment and a
    // whole capital height below it for top alignment.
    double baseline = ay + c.row * cap / 2.0;
    EXPECT_NEAR(box[3], baseline, 2.0);
    EXPECT_NEAR(box[3] - box[1], cap, 2.0);
  }
  // Turned by 90 degrees: reading upwards, centred on its anchor.
  int box[4];
  double ax = page_.Px(10.0), ay = page_.Py(1.5);
  ASSERT_TRUE(image.Ink_Box(static_cast<int>(ax - 2 * cap), static_cast<int>(ay - 2 * cap),
                            static_cast<int>(ax + 2 * cap), static_cast<int>(ay + 2 * cap), box));
  EXPECT_NEAR(box[2] - box[0], cap, 2.0);
  EXPECT_NEAR((box[1] + box[3]) / 2.0, ay, 2.0);
  EXPECT_NEAR((box[0] + box[2]) / 2.0, ax, 2.0);
}

TEST_F(SpfRender, PdfHoldsTheTextsAndTheTitle) {
  Open_Plot();
  Plot_File_Set_Pen(2);
  Plot_Line(0.0, 0.0, 20.0, 10.0);
  Plot_File_Set_Font(4);
  Plot_Text_Aligned(10.0, 8.0, PLOT_V_MIDDLE, PLOT_H_CENTRE, "Stirnplatte");
  Plot_File_Close();
  ASSERT_EQ(Render(pdf_.c_str(), nullptr), 0) << Stream_Bytes(report_);
  std::string pdf = Read_File_Bytes(pdf_);
  EXPECT_EQ(pdf.rfind("%PDF", 0), 0u);
  std::string text_path = dir_.file("plot.txt");
  // Needs pdftotext on the PATH; a program that cannot be started does not return 0 and fails the
  // test here.
  ASSERT_EQ(Run_Program({"pdftotext", pdf_, text_path}), 0);
  std::string text = Read_File_Bytes(text_path);
  EXPECT_NE(text.find("Stirnplatte"), std::string::npos) << text;
  EXPECT_NE(text.find("Testplan 7"), std::string::npos) << text;
  // One landscape A4 page.
  ASSERT_EQ(Run_Program({"pdftoppm", "-r", "10", "-png", pdf_, dir_.file("page")}), 0);
  Image image;
  // pdftoppm adds the page number to the given prefix, padded to the digits of the page count, so
  // a single page becomes page-1.png.
  ASSERT_TRUE(image.Load(dir_.file("page-1.png")));
  EXPECT_GT(image.width, image.height);
}

TEST_F(SpfRender, ResultCodes) {
  Open_Plot();
  Plot_Line(0.0, 0.0, 1.0, 1.0);
  Plot_File_Close();
  Oliview_Options options{};
  options.report = report_;
  options.png_page = 1;

  // The codes checked here are 1 for a plot that cannot be read, 2 for an output that cannot be
  // written and 3 for a PNG page that does not exist.
  EXPECT_EQ(Render_SPF_File(dir_.file("missing.spf").c_str(), &options), 1);
  EXPECT_NE(Stream_Bytes(report_).find("missing.spf: cannot be read"), std::string::npos);

  // Kept in a named string because options holds only the bare pointer across the next calls.
  std::string unwritable = dir_.file("no/such/folder/plot.png");
  options.png_path = unwritable.c_str();
  EXPECT_EQ(Render_SPF_File(spf_.c_str(), &options), 2);
  options.png_path = nullptr;
  options.pdf_path = unwritable.c_str();
  EXPECT_EQ(Render_SPF_File(spf_.c_str(), &options), 2);

  options.pdf_path = nullptr;
  options.png_path = png_.c_str();
  // The plot fills one page, so page 2 is the first that does not exist.
  options.png_page = 2;
  EXPECT_EQ(Render_SPF_File(spf_.c_str(), &options), 3);

  // A portrait plot at 30 dpi.
  Reset_Plot_State();
  FILE *file = fopen(spf_.c_str(), "w");
  ASSERT_TRUE(file);
  Plot_File_Open(file, 0.0, 0.0, 5.0, 10.0, 1.0, 0.0, "hoch");
  Plot_File_Close();
  options.png_page = 1;
  options.png_dpi = 30.0;
  ASSERT_EQ(Render_SPF_File(spf_.c_str(), &options), 0);
  Image image;
  ASSERT_TRUE(image.Load(png_));
  // 595.28 pt at 30 dpi is 248.03 pixels, rounded up to 249, so the partly covered last column is
  // kept; the height becomes 351.
  EXPECT_EQ(image.width, static_cast<int>(std::ceil(A4_SHORT / 72.0 * 30.0)));
  EXPECT_EQ(image.height, static_cast<int>(std::ceil(A4_LONG / 72.0 * 30.0)));
}

// ---- Damaged input ------------------------------------------------------

// Draws the plot on a small surface: damaged models must draw safely.
void Draw_Small(const Spf_Plot &plot) {
  // At a tenth of a pixel per point the surface covers 600 by 850 pt, a whole portrait A4 page;
  // anything beyond is clipped. No pixel is checked: the test is that drawing comes to an end
  // without a crash.
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 60, 85);
  cairo_t *cr = cairo_create(surface);
  cairo_scale(cr, 0.1, 0.1);
  Draw_Spf_Page(cr, &plot);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

TEST(SpfDamaged, EveryTruncationIsReadAndDrawn) {
  std::string bytes = Read_File_Bytes(Golden_Path("woliplot_drawing.spf"));
  ASSERT_FALSE(bytes.empty());
  size_t end_mark = bytes.rfind("*EOI");
  ASSERT_NE(end_mark, std::string::npos);
  FILE *sink = fopen("/dev/null", "w");
  ASSERT_TRUE(sink);
  // One plot serves all lengths on purpose. Each read has to clear what the previous one left, or
  // the complete file at the end would not come out with 0 problems.
  auto plot = New_Plot();
  for (size_t n = 0; n <= bytes.size(); ++n) {
    int status = Read_Spf_Bytes(bytes.substr(0, n), "cut.spf", sink, plot.get());
    // Once the four characters of *EOI are there the file counts as complete, so losing only what
    // follows the mark is no problem.
    if (n < end_mark + 4) {
      ASSERT_GT(plot->problems, 0) << "length " << n;
    } else {
      ASSERT_EQ(plot->problems, 0) << "length " << n;
    }
    // Nothing of a plot file before the name of the format is complete.
    ASSERT_EQ(status, n < strlen("orvant-Planvo (1.0)A") ? 1 : 0) << "length " << n;
    Draw_Small(*plot);
  }
  fclose(sink);
}

TEST(SpfDamaged, TruncatedFileRendersWhatWasRead) {
  Temp_Dir dir;
  std::string bytes = Read_File_Bytes(Golden_Path("woliplot_drawing.spf"));
  // The cut falls 20 bytes into the first text record, leaving it incomplete while everything
  // before it can still be drawn.
  size_t cut = bytes.find("-text");
  ASSERT_TRUE(Write_File_Bytes(dir.file("cut.spf"), bytes.substr(0, cut + 20)));
  FILE *report = tmpfile();
  Oliview_Options options{};
  std::string png = dir.file("cut.png"), pdf = dir.file("cut.pdf");
  options.png_path = png.c_str();
  options.pdf_path = pdf.c_str();
  options.png_page = 1;
  options.png_dpi = 20.0;
  options.report = report;
  EXPECT_EQ(Render_SPF_File(dir.file("cut.spf").c_str(), &options), 0);
  std::string text = Stream_Bytes(report);
  fclose(report);
  // The damaged record is expected at the line where the shortened file stops, and that line
  // number is the same in the full bytes.
  int last = Line_Of(bytes, cut + 20);
  EXPECT_NE(text.find(":" + std::to_string(last) + ": damaged text"), std::string::npos) << text;
  EXPECT_NE(text.find("the file ends without *EOI"), std::string::npos);
  EXPECT_EQ(Read_File_Bytes(pdf).rfind("%PDF", 0), 0u);
}

struct Mutation {
  const char *name;
  const char *find; // first occurrence is replaced
  const char *replace;
  const char *message;     // expected in the report
  int lines, areas, texts; // entities still read
  // Searched in the bytes after the change, since removing or adding a line moves the numbers. It
  // is needed where the problem shows up elsewhere: a missing colour is reported at the first line
  // drawn with its pen.
  const char *where;       // the report's line is this text's; null: the change's
};

TEST(SpfDamaged, MutatedRecordsAreReportedOnceAndTheRestIsRead) {
  // Each change must yield exactly one message with no follow-up. With nan in a start point the
  // line is dropped, leaving 91, and its end point must not be reported as well. The text length
  // field is one more than the bytes it announces, so 9 is reported as 8.
  const Mutation cases[] = {
      {"pen width", " 9  0.350000 1\n", " 9  0.35x 1\n", "damaged pen row", 92, 12, 25, nullptr},
      {"row count", "-pens 42\n", "-pens 43\n", "pens: 43 rows announced, 42 found", 92, 12, 25,
       nullptr},
      {"line number", "-line @1 ( @1 0.000000", "-line @1 ( @1 nan", "damaged line", 91, 12, 25,
       nullptr},
      {"end point lost", "-point @2 4.000000 0.000000\n", "", "line without its end point", 91, 12,
       25, "-line @1 "},
      {"end point number", "-point @2 4.000000", "-point @3 4.000000",
       "end point @3 follows a line that ends at #2", 92, 12, 25, nullptr},
      {"edge radius lost", "#40 41 0 0 0.100000 )", "#40 41 0 0 )", "damaged area", 92, 11, 25,
       nullptr},
      {"edge end", "#4 41 0 1 0.0 )", "#99 41 0 1 0.0 )", "edge end #99 is no point", 92, 12, 25,
       nullptr},
      {"arc too short", "#40 41 0 0 0.100000 )", "#40 41 0 0 0.010000 )",
       "arc radius smaller than half its chord", 92, 12, 25, nullptr},
      {"text frame",
       "\xAE"
       "0/3\xAF",
       "\xAE"
       "0/3",
       "text frame not closed", 92, 12, 25, nullptr},
      {"text alignment", "-text / 1 4 0 2 1 1 ", "-text / 1 4 0 2 1 12 ",
       "text alignment 12 outside 1..9", 92, 12, 25, nullptr},
      {"text length", "-text / 1 4 0 2 1 1 ", "-text / 1 9 0 2 1 1 ",
       "text of 3 bytes announced as 8", 92, 12, 25, nullptr},
      {"unknown record", "-opengroup\n", "-circle 3\n-opengroup\n", "unknown record \"-circle\"",
       92, 12, 25, nullptr},
      {"group", "-opengroup\n", "-closegroup\n-opengroup\n", "group closed that was not opened", 92,
       12, 25, nullptr},
      {"missing colour", " 5  255 255 0\n", " 55  255 255 0\n",
       "colour 5 of pen 41 is not in the colour table", 92, 12, 25, "-line @1 "},
      {"font", "-text / 1 4 0 2 1 1 ", "-text / 1 4 77 2 1 1 ", "font 77 is not in the font table",
       92, 12, 25, nullptr},
      {"layer", "-setlayer 0\n", "-setlayer 7\n", "layer 7 is not in the layer table", 92, 12, 25,
       "-line @1 "},
      {"section", "*EOT\n", "", "*ENTITIES out of order", 92, 12, 25, "*ENTITIES"},
      {"size", "4.000000 3.000000\n", "4.000000\n", "damaged size of the plot", 92, 12, 25,
       nullptr},
  };
  const std::string golden = Read_File_Bytes(Golden_Path("woliplot_drawing.spf"));
  for (const Mutation &m : cases) {
    SCOPED_TRACE(m.name);
    std::string bytes = golden;
    size_t at = bytes.find(m.find);
    // A pattern absent from the golden file would leave nothing to test, and replace would throw
    // on npos.
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, strlen(m.find), m.replace);
    auto plot = New_Plot();
    Read_Result r = Read_With_Report(bytes, plot.get());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(Count_Kind(*plot, SPF_ENTITY_LINE), m.lines);
    EXPECT_EQ(Count_Kind(*plot, SPF_ENTITY_AREA), m.areas);
    EXPECT_EQ(Count_Kind(*plot, SPF_ENTITY_TEXT), m.texts);
    // One problem, reported at its line.
    int line = Line_Of(bytes, m.where ? bytes.find(m.where) : at);
    // A second message caused by the same damage fails here, even if the first one is right.
    EXPECT_EQ(plot->problems, 1) << r.report;
    std::string where = "plot.spf:" + std::to_string(line) + ": ";
    EXPECT_EQ(r.report.rfind(where, 0), 0u) << r.report;
    EXPECT_NE(r.report.find(m.message), std::string::npos) << r.report;
    Draw_Small(*plot);
  }
}

TEST(SpfDamaged, NoPlotFileAtAll) {
  auto plot = New_Plot();
  // The length is given because the bytes include zeros; built from a plain C string, the text
  // would end after 8 bytes instead of 11.
  Read_Result r = Read_With_Report(std::string("\x89PNG\r\n\x1a\n\0\0\0", 11), plot.get());
  EXPECT_EQ(r.status, 1);
  EXPECT_GE(plot->problems, 2);
  EXPECT_TRUE(plot->entities.empty());
  // A plot without tables or entities must also be drawable.
  Draw_Small(*plot);
}

} // namespace
