// A list page of the drawing layer's diagrams and symbols, rendered by the
// list viewer: every figure stays inside its window and its labels read.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "platform/oliview/olitextrun.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/olitext.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"

namespace {

void Open_Window(FILE *s, const char *caption, double x1, double y1, double x2, double y2,
                 double scale) {
  End_OLI_Text(s);
  Grafic_Captions captions;
  // Zeroing the struct makes the caption lines that are not filled below empty strings.
  memset(&captions, 0, sizeof captions);
  snprintf(captions.line[0], sizeof captions.line[0], "%s", caption);
  // The same scale serves both directions, so figures keep their proportions. The windows of this
  // page all come out 16 wide: 640 * 0.025, 16 * 1.0 and 320 * 0.05.
  Plot_Open_Grafic(s, x1, y1, x2, y2, scale, scale, 0.0, &captions);
  // Set anew for each window, because settings carry over: Chart, which runs first, leaves line
  // width class 3 behind.
  Plot_Set_Extended_Records(1);
  Plot_Set_Font_Selector(6);
  Plot_Set_Line_Width_Class(1);
  Plot_Set_Dash(0);
  Plot_Set_Text_Height(0.2);
}

void Close_Window(FILE *s) {
  // The -1 record ends the graphic, so it has to come after the last figure and before the list
  // position is moved on.
  Fprintf_Checked(s, " -1\n");
  OLI_setYPositionCM(s, 1, -0.3f);
}

// A chart of the moment line M = x^2 over -10 .. 10.
void Chart(FILE *s) {
  End_OLI_Text(s);
  Diagram_Frame frame;
  Init_Diagram_Frame(&frame);
  frame.Width = 12;
  frame.Height = 5;
  frame.Margin_Left = frame.Margin_Right = 1.0;
  frame.X_Min = -10;
  frame.X_Max = 10;
  frame.Y_Min = 0;
  frame.Y_Max = 100;
  frame.X_Step = 5;
  frame.Y_Step = 25;
  frame.Grid = 1;
  snprintf(frame.X_Title, sizeof frame.X_Title, "x [m]");
  snprintf(frame.Y_Title, sizeof frame.Y_Title, "M [kNm]");
  // A failed ASSERT returns from this function alone; the figures after it are still drawn.
  ASSERT_EQ(Plot_Diagram_Frame(s, &frame), 0);
  Plot_Set_Line_Width_Class(3);
  Plot_Set_Dash(0);
  // Forty chords of width 0.5 run from -10 to 10. The last goes from (9.5, 90.25) to (10, 100) and
  // so ends exactly in the corner of the frame. The points are given in diagram values, which is
  // why the loop stands between opening and closing the frame.
  for (int i = 0; i < 40; ++i) {
    double x0 = -10 + 0.5 * i, x1 = x0 + 0.5;
    Plot_Line(x0, x0 * x0, x1, x1 * x1);
  }
  Close_Diagram_Frame();
  OLI_setYPositionCM(s, 1, -0.3f);
}

// A beam of 6 m with its moment diagram and a line load.
void Member(FILE *s) {
  Open_Window(s, "Stab mit Momentenlinie und Streckenlast", -20, -70, 620, 90, 0.025);
  Member_Diagram diagram;
  // The 5 is the number of points and must cover the loop that fills Positions and Values.
  // Free_Member_Diagram has to follow the plotting, since the gallery test compares the allocation
  // count before and after.
  Init_Member_Diagram(&diagram, 5);
  diagram.X1 = 0;
  diagram.Y1 = 0;
  diagram.X2 = 600;
  diagram.Y2 = 0;
  diagram.Flip = 1;
  const double positions[5] = {0, 150, 300, 450, 600};
  // Quarter points of a parabola rising by 60 from the ends to the middle: -20 + 0.75 * 60 = 25
  // and -20 + 60 = 40.
  const double values[5] = {-20, 25, 40, 25, -20};
  for (int i = 0; i < 5; ++i) {
    diagram.Positions[i] = positions[i];
    diagram.Values[i] = values[i];
  }
  Plot_Member_Diagram(&diagram);
  Free_Member_Diagram(&diagram);
  Plot_Uniform_Line_Load(0, 55, 600, 55, 25, 0.2, "q = 10 kN/m");
  Close_Window(s);
}

// A stress distribution and an equidistant one beside it, in cm.
void Distributions(FILE *s) {
  Open_Window(s, "Spannungsverteilungen", 0, 0, 16, 6, 1.0);
  const double positions[4] = {0, 2, 4, 6};
  double stresses[4] = {2, 6, 9, 18};
  // Success is 1 for the distribution calls, whereas Plot_Diagram_Frame reports it with 0.
  ASSERT_EQ(Plot_Value_Distribution(1, 0.4, 6.5, 5.2, positions, stresses, 4, "Höhe",
                                    "Spannung [N/mm²]", 0.25),
            1);
  double shear[5] = {0, 3, 4, 3, 0};
  ASSERT_EQ(Plot_Value_Distribution_Equidistant(9.5, 0.4, 15, 5.2, 0, 10, shear, 5, "Steg",
                                                "Schub [N/mm²]", 0.25),
            1);
  Close_Window(s);
}

// Supports, levels, fasteners 0-7, a rebar layer, leaders and arrows in a
// window whose y runs downwards.
void Symbols(FILE *s) {
  // Naming 140 before 0 for y is what turns the window over; x still runs from 0 to 320.
  Open_Window(s, "Symbole im gespiegelten Fenster", 0, 140, 320, 0, 0.05);
  Plot_Support_Symbol(20, 120, 0, 1, 1, 1, 4.0);
  Plot_Ground_Hatching(60, 120, 0, 4.0);
  Plot_Level_Mark(100, 120, "+0.00", 1, 1.0);
  Plot_Level_Mark_Underlined(140, 120, "-1.20", 1.0);
  Plot_Axis_Arrow(180, 120, 1.0, 0.0, "x");
  Plot_Axis_Arrow(180, 120, 1.0, M_PI / 2, "z");
  Plot_Arrow_Styled(250, 125, M_PI / 2, 30, 6, 4, 2);
  Plot_Moment_Arc(290, 110, 15, 0.3, 2.8, 6, 4, 2, 0.2, "M");
  for (unsigned int type = 0; type < 8; ++type) {
    // The symbols stand from x = 25 to 25 + 38 * 7 = 291, inside the window's 320.
    double x = 25 + 38 * type;
    Plot_Fastener_Symbol(type, 12, x, 70, 20);
    // The temporary string lives until the end of the full expression, so its c_str() stays valid
    // throughout the call.
    Plot_Text_Centered(x, 50, type == 0 ? "0" : std::to_string(type).c_str());
  }
  Plot_Rebar_Layer(20, 30, 150, 30, 0.1, 1, 4, 15, 5.24, 0.035, 1, 2);
  Plot_Leader_Text_Marked(150, 30, 175, 12, 0, 0.2, "Lage %d", 1);
  Plot_Hatched_Strip(230, 30, 310, 30, 4, 1);
  Plot_Leader_Text(270, 30, 245, 12, 0.2, "Einspannung");
  Close_Window(s);
}

class ListGraphicGallery : public Oli_Writer_Test {};

TEST_F(ListGraphicGallery, DiagramsAndSymbolsLookLikeTheirReference) {
  // Taken before anything is drawn, so that the comparison after the list covers all four figures.
  const int blocks = Get_Alloc_Count();
  const std::string list = Sketch_List("Diagramme und Symbole der Listengrafik", [](FILE *s) {
    Chart(s);
    Member(s);
    Distributions(s);
    Symbols(s);
  });
  // Stands before the font check, so the records are tested even where the page cannot be rendered
  // and the rest is skipped.
  Expect_Closed_Finite_Records(list);
  EXPECT_EQ(Get_Alloc_Count(), blocks); // every work array given back
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  EXPECT_EQ(Expect_Pages_Like_Golden(list, "stahl_ec3/olilist/list_graphic_gallery_", 3), 1);
}

} // namespace
