// One whole sketch written into a graphic block of an output list and, at
// the same time, into a plot file: primitives, a group, colours, dashes,
// texts with every alignment, a dimension line and the symbols.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "common/test_util.h"

namespace {

const double PI = 3.14159265358979323846;

TEST(WoliplotDrawing, SketchInListAndPlotFile) {
  Reset_Plot_State();
  Temp_Dir dir;
  FILE *oli = tmpfile();
  ASSERT_NE(oli, nullptr);
  const std::string plot_path = dir.file("sketch.spf");
  FILE *plot = fopen(plot_path.c_str(), "wb");
  ASSERT_NE(plot, nullptr);

  Plot_File_Open(plot, 0.0, 0.0, 4.0, 3.0, 1.0, 0.0, "Skizze %d", 1);
  Plot_Open_Grafic(oli, 0.0, 0.0, 4.0, 3.0, 2.0, 2.0, 0.0, nullptr);
  Plot_Set_Extended_Records(1);
  Plot_Set_Dimension_Style(DIMENSION_DOTS);

  // Primitives with colours and dashes.
  Plot_Set_RGB_Color(230, 0, 0);
  Plot_Set_Line_Width_Class(2);
  Plot_Line(0.0, 0.0, 4.0, 0.0);
  Plot_Set_Dash(1);
  Plot_Set_Fill_Color(3);
  double px[4] = {3.0, 3.5, 3.5, 3.0};
  double py[4] = {0.2, 0.2, 0.6, 0.6};
  Plot_Polygon(4, px, py);
  Plot_Set_Dash(0);
  Plot_Arc(2.0, 1.5, 1.0, 0.0, 90.0);

  // A group keeps the plot-file filling of the outside.
  Plot_Begin_Group();
  Plot_File_Set_Fill(2);
  Plot_Filled_Circle(1.0, 2.0, 0.2);
  Plot_Filled_Ring(3.0, 2.0, 0.4, 0.2);
  Plot_End_Group();
  Plot_Set_RGB_Color(0, 0, 0);

  // Texts: every alignment of the caller's codes, then the fixed forms.
  Plot_Set_Text_Height(0.25);
  Plot_Set_Font_Selector(6);
  const int verticals[3] = {PLOT_V_BOTTOM, PLOT_V_MIDDLE, PLOT_V_TOP};
  const int horizontals[3] = {PLOT_H_LEFT, PLOT_H_CENTRE, PLOT_H_RIGHT};
  for (int v = 0; v < 3; ++v) {
    for (int h = 0; h < 3; ++h) {
      Plot_Text_Aligned(0.5 + h, 1.0 + 0.25 * v, verticals[v], horizontals[h], "%d/%d",
                        verticals[v], horizontals[h]);
    }
  }
  Plot_Text(0.1, 2.9, "Maß");
  Plot_State.text_angle = PI / 2.0;
  Plot_Text_Rotated(0.2, 2.0, "gedreht");
  Plot_Text_Centered_Rotated(0.3, 2.0, "Mitte");
  Plot_Text_Aligned_Rotated(0.4, 2.0, PLOT_V_TOP, PLOT_H_RIGHT, "%s", "oben");
  Plot_State.text_angle = 0.0;
  Plot_Text_Right_Middle(3.9, 0.1, "rechts");
  Plot_Text_Vertical(3.9, 1.5, "senkrecht");

  // Dimension 2.35, rounded to 2.4: "2" with the raised "4".
  Plot_Dimension(0.0, 0.0, 2.35, 0.0, 0.1, 0);
  // Symbols.
  Plot_Axis_Cross(0.5, 0.5, "y╬\\el", "z", 0.8, 0.0);
  Plot_Section_Cut(0.2, 2.8, 3.8, 2.8, 0.2, "A", "A");
  Plot_Force_Arrow_Vertical(3.5, 1.0, 0.5, "F");
  Plot_Force_Arrow_Horizontal(0.2, 1.5, 0.5, "H");
  Plot_Force_Arrow_Angled(2.0, 1.0, PI / 3.0, 0.6, 0.15, 0.1, 2, 0.2, "N");
  fprintf(oli, " -1\n");

  Plot_File_Close();
  EXPECT_EQ(Plot_View_File, nullptr);
  const std::string list = Stream_Bytes(oli);
  fclose(oli);
  Reset_Plot_State();
  Expect_Golden(list, "wtools/woliplot_drawing.oli");
  Expect_Golden(Read_File_Bytes(plot_path), "wtools/woliplot_drawing.spf");
}

} // namespace
