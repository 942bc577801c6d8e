// Composite shapes of the drawing layer: quadrilaterals and texts on a
// point, offset lines and arcs, rectangles with holes, open arrows, slots,
// round circles, polygons with holes and thick lines.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "woliplot_test_util.h"

namespace {

const double PI = 3.14159265358979323846;

using WoliplotShapes = Woliplot_Block_Test;

// A block with a plot file beside it.
class WoliplotShapesPlot : public Woliplot_Block_Test {
protected:
  void SetUp() override {
    Woliplot_Block_Test::SetUp();
    plot_ = tmpfile();
    ASSERT_NE(plot_, nullptr);
  }
  void Close_Test_Files() override {
    Plot_View_File = nullptr;
    if (plot_) fclose(plot_);
  }
  // Opens the block and stands the plot file in without its header, so the
  // entities are all that it holds.
  void Open_Both(double x1, double y1, double x2, double y2, double sx = 1.0, double sy = 1.0,
                 double rotation = 0.0) {
    Open(x1, y1, x2, y2, sx, sy, rotation);
    Plot_View_File = plot_;
  }
  std::string Plot() { return Stream_Bytes(plot_); }
  FILE *plot_ = nullptr;
};

int Count(const std::string &bytes, const std::string &part) {
  int n = 0;
  for (size_t at = bytes.find(part); at != std::string::npos; at = bytes.find(part, at + 1)) ++n;
  return n;
}

// The numbers of one record line after its code.
std::vector<double> Numbers(const std::string &line) {
  std::vector<double> values;
  const char *p = line.c_str();
  char *end = nullptr;
  strtod(p, &end); // the record code
  p = end;
  for (double v = strtod(p, &end); end != p; v = strtod(p, &end)) {
    values.push_back(v);
    p = end;
  }
  return values;
}

// Extent after drawing, as xmin, ymin, xmax, ymax.
std::vector<double> Extent() {
  double e[4];
  Plot_Get_Extent(&e[0], &e[1], &e[2], &e[3]);
  return {e[0], e[1], e[2], e[3]};
}

// ---- Quadrilateral --------------------------------------------------------

TEST_F(WoliplotShapesPlot, QuadrilateralWritesPolygonAndArea) {
  Open_Both(0.0, 0.0, 100.0, 100.0, 0.5, 0.5);
  Plot_Reset_Extent();
  Plot_File_Set_Fill(3);
  Plot_File_Set_Pen(7);
  double x[4] = {10.0, 20.0, 20.0, 10.0};
  double y[4] = {1.0, 1.0, 4.0, 4.0};
  Plot_Quadrilateral(x, y);
  EXPECT_EQ(Records(), " 18 4 5.000000 0.500000 10.000000 0.500000 10.000000 2.000000"
                       " 5.000000 2.000000 \n");
  EXPECT_EQ(Plot(), "-area / 0 3\n 4"
                    " 0 ( @1 ( @1 10.000000 1.000000 ) #2 7 0 1 0.0 )\n"
                    " 0 ( @2 ( @2 20.000000 1.000000 ) #3 7 0 1 0.0 )\n"
                    " 0 ( @3 ( @3 20.000000 4.000000 ) #4 7 0 1 0.0 )\n"
                    " 0 ( @4 ( @4 10.000000 4.000000 ) #1 7 0 1 0.0 )\n");
  EXPECT_EQ(Extent(), (std::vector<double>{10.0, 1.0, 20.0, 4.0}));
  EXPECT_EQ(Plot_State.next_point, 5);
}

TEST_F(WoliplotShapesPlot, QuadrilateralTurnedGivesPointsBack) {
  Open_Both(-100.0, -100.0, 100.0, 100.0, 1.0, 1.0, PI / 2.0);
  Plot_File_Set_Fill(-1);
  double x[4] = {10.0, 20.0, 20.0, 10.0};
  double y[4] = {0.0, 0.0, 5.0, 5.0};
  Plot_Quadrilateral(x, y);
  // A quarter turn: (x, y) becomes (y, -x).
  const std::vector<double> v = Numbers(Woliplot_Lines(Records()).at(0));
  const double want[9] = {4, 0, -10, 0, -20, 5, -20, 5, -10};
  ASSERT_EQ(v.size(), 9u);
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(v[i], want[i], 1e-9) << i;
  // No filling: the list only, and the running numbers stay.
  EXPECT_EQ(Plot(), "");
  EXPECT_EQ(Plot_State.next_point, 1);
  EXPECT_NEAR(x[1], 20.0, 1e-12);
  EXPECT_NEAR(y[2], 5.0, 1e-12);
}

// ---- Texts on a point -----------------------------------------------------

TEST_F(WoliplotShapesPlot, CentredTextsAlignments) {
  struct Case {
    void (*writer)(double, double, const char *);
    int record;
    int plot;
  };
  const Case cases[] = {{Plot_Text_Centered, 210, 5},
                        {Plot_Text_Top_Centered, 226, 8},
                        {Plot_Text_Bottom_Centered, 202, 2}};
  for (const Case &c : cases) {
    Reset_Plot_State();
    Open_Both(0.0, 0.0, 10.0, 10.0, 0.5, 0.5, 0.3);
    const size_t plot_start = Plot().size();
    Plot_Reset_Extent();
    Plot_File_Set_Font(4);
    c.writer(1.0, 2.0, "A");
    char want[128];
    snprintf(want, sizeof want,
             " 9 0.500000 1.000000 0.500000 1.000000 %d \xAE"
             "A\xAF\n",
             c.record);
    EXPECT_EQ(Records(), want);
    const std::string plot = Plot().substr(plot_start);
    snprintf(want, sizeof want,
             "-text / 1 2 4 2 1 %d 1.000000 2.000000 0. 1.2 0. 0.\n    \xAE"
             "A\xAF\n",
             c.plot);
    EXPECT_EQ(plot, want);
    // Texts leave the extent alone.
    EXPECT_EQ(Extent()[0], 1e100);
  }
}

TEST_F(WoliplotShapesPlot, CentredTextMirroredInPlotFile) {
  Open_Both(0.0, 10.0, 10.0, 0.0); // y runs downwards: mirrored about 10
  Plot_Text_Centered(1.0, 2.0, nullptr);
  EXPECT_EQ(Records(), " 9 1.000000 2.000000 1.000000 2.000000 210 \xAE\xAF\n");
  EXPECT_EQ(Plot(), "-text / 1 1 0 2 1 5 1.000000 8.000000 0. 1.2 0. 0.\n    \xAE\xAF\n");
}

} // namespace
