// Section drawings: one L-shaped network of two walls as list records and as
// px calls (edges through the shared corner left out), the ruler around it,
// degenerate extents, the screen colours, polygon regions with a hole,
// catalogue outlines turned into networks and the round bar's circle.
#include "stahl_ec3/catalogue/section_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "orvantextr/dwqb.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_record.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/catalogue/profile_view_transform.h"
#include "stahl_ec3/catalogue/section_polygons.h"
#include "zeklib/zekalloc.h"

namespace {

// The record tests expect these numbers back unchanged as decimal text, so no colour lookup takes
// part in them. They differ from one another and from KEPT_COLOUR, so that a mixed-up pair shows.
const int FILL = 0x20BA9D81, RULER_1 = 0x20CBE4ED, RULER_2 = 0x203989A8;
// Current colour at the moment a recording begins. The ruler has to set it again when it is done,
// and the last entry of its expected calls checks that.
const int KEPT_COLOUR = 123;

// Walls 2 thick from (0, 0) to (10, 0) and on to (10, 10): outline extents
// y 0 .. 11 and z -1 .. 10, the mitre through the corner node (10, 0).
Section_Line_Network *L_Network() {
  // The caller owns the network and releases it with Free_Section_Line_Network.
  Section_Line_Network *net = New_Section_Line_Network(3, 2);
  Set_Section_Line_Network_Node(net, 0, 0, 0);
  Set_Section_Line_Network_Node(net, 1, 10, 0);
  Set_Section_Line_Network_Node(net, 2, 10, 10);
  // After the line index come start and end node, sagitta, thickness at start and end, the two end
  // angles in degrees and four corner radii. Both walls are therefore straight and 2 thick along
  // their whole length. Node 1 ends the first and starts the second, which makes it the shared
  // corner.
  Set_Section_Line_Network_Line(net, 0, 0, 1, 0, 2, 2, 0, 0, 0, 0, 0, 0);
  Set_Section_Line_Network_Line(net, 1, 1, 2, 0, 2, 2, 0, 0, 0, 0, 0, 0);
  return net;
}

// The lines of the bytes without their line ends.
std::vector<std::string> Lines_Of(const std::string &bytes) {
  // getline drops the line feed, and a line feed at the very end adds no empty entry, so an empty
  // string gives an empty list. The round bar test depends on this when it counts exactly 130
  // lines.
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Ends every entry with a line feed, the last one too, so the result compares byte for byte with a
// golden text, and an empty list compares equal to "".
std::string Joined(const std::vector<std::string> &lines) {
  std::string text;
  for (const std::string &line : lines) text += line + "\n";
  return text;
}

// Returns the px calls that draw makes. The colour is set before the recording starts and so stays
// out of the result: the ruler test finds Set_Lineal_Type as its first entry and KEPT_COLOUR only
// where the ruler restores it.
template <class Draw> std::vector<std::string> Record(Draw draw) {
  pxFgc(KEPT_COLOUR);
  Zek_Px_Record_Start();
  draw();
  Zek_Px_Record_Stop();
  return Zek_Px_Recorded();
}

// Returns what draw writes to a temporary stream. A fatal assertion needs a function returning
// void, so a failed tmpfile is reported with EXPECT and the function leaves by hand before the
// null stream is used.
template <class Draw> std::string List_Bytes(Draw draw) {
  FILE *oli = tmpfile();
  EXPECT_NE(oli, nullptr);
  if (!oli) return "";
  draw(oli);
  std::string bytes = Stream_Bytes(oli);
  fclose(oli);
  return bytes;
}

// The colours, plot style, polygon store and thin-walled model are state shared by the whole
// process. SetUp gives each test the same start, and TearDown undoes what a drawing or a test
// leaves behind.
class SectionDrawingTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Read before the mode is switched off, because loading a network into the model switches it
    // on by itself. Without the saved value a later test would inherit whatever the last drawing
    // left.
    saved_extended = DWQB_Model_State.extended_mode;
    Set_DWQB_Extended_Mode(0);
    // Fill, outline, ruler switch and the two ruler colours. The ruler is on unless a test turns
    // it off.
    Set_Section_Screen_Colors(FILL, 0, 1, RULER_1, RULER_2);
    // Two colour triples, the wall fill and the outline, then the numbers written after 4 and
    // after 20 in the head of a network's list records. TearDown does not touch the style, since
    // this call sets it again before the next test.
    Set_Section_Plot_Style(79, 133, 162, 0, 0, 0, 2, 0);
  }
  void TearDown() override {
    Zek_Px_Record_Stop();
    Set_Section_Screen_Colors(FILL, 0, 1, RULER_1, RULER_2);
    // The regions test hangs contours and point chains into the store and does not take them out
    // itself, so the store is reset here.
    Reset_Polygon_Store();
    Reset_DWQB_Model();
    Set_DWQB_Extended_Mode(saved_extended);
  }
  int32_t saved_extended = 0;
};

TEST_F(SectionDrawingTest, NetworkListRecordsLeaveOutTheEdgesThroughTheSharedCorner) {
  Section_Line_Network *net = L_Network();
  // Scale 10 into 110 x 110.
  Expect_Golden(
      List_Bytes([&](FILE *oli) { Draw_Section_Line_Network_Outlines(oli, net, 0, 0, 110, 110); }),
      "stahl_ec3/catalogue/section_drawing_l.oli");
  // A null network writes nothing at all, not even the head records.
  EXPECT_EQ(
      List_Bytes([&](FILE *oli) { Draw_Section_Line_Network_Outlines(oli, nullptr, 0, 0, 9, 9); }),
      "");
  // With a null stream there is nothing to compare: the check is that the call returns.
  Draw_Section_Line_Network_Outlines(nullptr, net, 0, 0, 110, 110);

  // The style setter reaches the head and both colour records.
  Set_Section_Plot_Style(1, 2, 3, 4, 5, 6, 7, 8);
  // Eight different numbers show where each argument ends up: 7 and 8 in the head, 1 2 3 in the
  // colour record before the fill and 4 5 6 in the one before the outline edges.
  const std::string styled =
      List_Bytes([&](FILE *oli) { Draw_Section_Line_Network_Outlines(oli, net, 0, 0, 110, 110); });
  EXPECT_EQ(styled.substr(0, 21), "  4 7\n 20 8\n 61\n 50 1");
  EXPECT_TRUE(Contains(styled, " 50 1 2 3\n 59\n 20 33\n 60\n 18 6\n"));
  EXPECT_TRUE(Contains(styled, " 61\n 50 4 5 6\n 60\n"));
  Free_Section_Line_Network(net);
}

TEST_F(SectionDrawingTest, NetworkOnScreenWithoutRuler) {
  Section_Line_Network *net = L_Network();
  // Both calls whose result is checked, here and in the default colour test, return the ruler
  // switch that was passed in.
  EXPECT_EQ(Set_Section_Screen_Colors(FILL, 0, 0, RULER_1, RULER_2), 0);
  // Scale 10 into (100, 50) .. (210, 160).
  const std::vector<std::string> px =
      Record([&] { Draw_Section_Line_Network_On_Screen(net, 100, 50, 210, 160); });
  // The ruler test compares the calls after its ruler with this same golden text, so a change to
  // the network's drawing has to hold for both tests.
  Expect_Golden(Joined(px), "stahl_ec3/catalogue/section_drawing_l_screen.txt");
  EXPECT_EQ(Record([&] { Draw_Section_On_Screen(nullptr, 100, 50, 210, 160); }).size(), 0u);
  // The general entry point must record exactly the calls of the network function it stands in
  // front of.
  EXPECT_EQ(Joined(Record([&] { Draw_Section_On_Screen(net, 100, 50, 210, 160); })), Joined(px));
  Free_Section_Line_Network(net);
}

TEST_F(SectionDrawingTest, RulerGetsTheViewportAndTicksThroughTheViewTransform) {
  // Screen x is 100 + 10 (11 - y) and screen y is 50 + 10 (z + 1), so y runs to the left and z
  // downwards. The ruler's viewport is the drawing grown by 20 pixels on each side: 100 - 20 = 80,
  // 50 - 20 = 30, 210 + 20 = 230, 160 + 20 = 180. Its bands are 16 pixels wide, and each tick runs
  // 3 pixels from a band's inner edge into the band.
  Section_Line_Network *net = L_Network();
  const std::vector<std::string> px =
      Record([&] { Draw_Section_Line_Network_On_Screen(net, 100, 50, 210, 160); });
  // 15 units over 150 pixels: ticks every 5 at y 0, 5, 10 (x 210, 160, 110)
  // and z 0, 5, 10 (y 60, 110, 160); then the drawing colour comes back.
  const std::vector<std::string> ruler = {
      "Set_Lineal_Type 15",
      "Set_Lineal_Color " + std::to_string(RULER_1) + " " + std::to_string(RULER_2) + " 4",
      "Set_Lineal_Viewport 17 80 30 230 180",
      "Set_Lineal_Transform set",
      "Draw_Lineal 80 30 230 180",
      "pxFgc " + std::to_string(RULER_1),
      "pxRect 80 30 230 46",
      "pxRect 80 164 230 180",
      "pxRect 80 30 96 180",
      "pxRect 214 30 230 180",
      "pxFgc " + std::to_string(RULER_2),
      "pxLine 210 46 210 43",
      "pxLine 210 164 210 167",
      "pxLine 160 46 160 43",
      "pxLine 160 164 160 167",
      "pxLine 110 46 110 43",
      "pxLine 110 164 110 167",
      "pxLine 96 60 93 60",
      "pxLine 214 60 217 60",
      "pxLine 96 110 93 110",
      "pxLine 214 110 217 110",
      "pxLine 96 160 93 160",
      "pxLine 214 160 217 160",
      "pxFgc " + std::to_string(KEPT_COLOUR),
  };
  // Must be fatal, because the iterator ranges below would run past the end of a shorter record.
  ASSERT_GE(px.size(), ruler.size());
  EXPECT_EQ(Joined(std::vector<std::string>(px.begin(), px.begin() + ruler.size())), Joined(ruler));
  // After its 24 calls the ruler must leave no trace: the rest equals the drawing made with the
  // ruler switched off.
  EXPECT_EQ(Joined(std::vector<std::string>(px.begin() + ruler.size(), px.end())),
            Read_File_Bytes(std::string(TRELIX_GOLDEN_DIR) +
                            "/stahl_ec3/catalogue/section_drawing_l_screen.txt"));
  // The transform the ruler was given: y max 11, z min -1, scale 10.
  EXPECT_EQ(Profile_View_To_Screen_X(0.0f), 210);
  // 50 + 10 (10 + 1) = 160. The transform is still set after the drawing has returned, which is
  // what lets these lines query it.
  EXPECT_EQ(Profile_View_To_Screen_Y(10.0f), 160);
  // 100 + 10 (11 - 10.95) is 100.5, and the fraction is dropped.
  EXPECT_EQ(Profile_View_To_Screen_X(10.95f), 100);
  // The way back, at the ruler's own corner (80, 30), which lies outside the section: 11 - (80 -
  // 100) / 10 = 13 and -1 + (30 - 50) / 10 = -3.
  EXPECT_FLOAT_EQ(Profile_View_From_Screen_X(80), 13.0f);
  EXPECT_FLOAT_EQ(Profile_View_From_Screen_Y(30), -3.0f);
  Free_Section_Line_Network(net);
}

TEST_F(SectionDrawingTest, FlatOrEmptyOutlinesDrawNothingAndNoRuler) {
  // Zero thickness: every outline point lies on z = 0.
  Section_Line_Network *flat = New_Section_Line_Network(2, 1);
  // The y extent is 10 and only the z extent vanishes, so one zero extent must be enough to stop
  // the drawing.
  Set_Section_Line_Network_Node(flat, 0, 0, 0);
  Set_Section_Line_Network_Node(flat, 1, 10, 0);
  Set_Section_Line_Network_Line(flat, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0);
  // No lines at all: the extents stay 0.
  Section_Line_Network *empty = New_Section_Line_Network(0, 0);
  // SetUp left the ruler switched on, so an empty record means that the ruler was skipped along
  // with the walls.
  for (Section_Line_Network *net : {flat, empty}) {
    EXPECT_EQ(Joined(Record([&] { Draw_Section_Line_Network_On_Screen(net, 0, 0, 100, 100); })),
              "");
    EXPECT_EQ(List_Bytes(
                  [&](FILE *oli) { Draw_Section_Line_Network_Outlines(oli, net, 0, 0, 100, 100); }),
              "");
    // Confirms that the outlines really had no height in z, so that the empty results above come
    // from that.
    EXPECT_EQ(net->z_max - net->z_min, 0.0);
  }
  Free_Section_Line_Network(flat);
  Free_Section_Line_Network(empty);
}

TEST_F(SectionDrawingTest, DefaultColoursAreNearestColoursAndRulerColoursComeLast) {
  // Passing this value asks for the built-in colour, which is looked up as the nearest colour to a
  // fixed RGB triple. The first half of the test does so for fill and outline, the second half for
  // the two ruler colours.
  const int D = SECTION_DEFAULT_COLOUR;
  EXPECT_EQ(Set_Section_Screen_Colors(D, D, 1, 111, 222), 1);
  Section_Line_Network *net = L_Network();
  std::vector<std::string> px =
      Record([&] { Draw_Section_Line_Network_On_Screen(net, 100, 50, 210, 160); });
  ASSERT_GE(px.size(), 24u);
  EXPECT_EQ(px[1], "Set_Lineal_Color 111 222 4");
  // The ruler takes entries 0 to 23, so 24 is the first call of the section itself and sets the
  // fill colour; entry 26 sets the outline colour.
  EXPECT_EQ(px[24], "pxFgc " + std::to_string(Nearest_RGB_Color(129, 157, 186)));
  EXPECT_EQ(px[26], "pxFgc " + std::to_string(Nearest_RGB_Color(0, 0, 0)));

  // The reverse case: given fill and outline colours must come through as they are while the ruler
  // falls back to its own defaults.
  Set_Section_Screen_Colors(7, 8, 1, D, D);
  px = Record([&] { Draw_Section_Line_Network_On_Screen(net, 100, 50, 210, 160); });
  EXPECT_EQ(px[1], "Set_Lineal_Color " + std::to_string(Nearest_RGB_Color(237, 228, 203)) + " " +
                       std::to_string(Nearest_RGB_Color(168, 137, 57)) + " 4");
  EXPECT_EQ(px[24], "pxFgc 7");
  EXPECT_EQ(px[26], "pxFgc 8");
  Free_Section_Line_Network(net);
}

TEST_F(SectionDrawingTest, FrameShowsFilledWallsWithoutTheMitre) {
  Section_Line_Network *net = L_Network();
  ASSERT_EQ(Zek_Frame_Create(240, 200), 1);
  // Paints the whole 240 x 200 frame white first, corners included, so that a pixel outside the
  // section has a known colour.
  pxFgc(ZEK_COLOR_RGB(255, 255, 255));
  pxRect(0, 0, 239, 199);
  // The colours are built for the frame directly, so the pixels below can be compared as exact RGB
  // values.
  Set_Section_Screen_Colors(ZEK_COLOR_RGB(129, 157, 186), ZEK_COLOR_RGB(0, 0, 0), 1,
                            ZEK_COLOR_RGB(237, 228, 203), ZEK_COLOR_RGB(168, 137, 57));
  Draw_Section_Line_Network_On_Screen(net, 100, 50, 210, 160);
  // Pixel (150, 50) is y 6, z -1, on the outer face; ten pixels further down is z 0, the middle of
  // the wall.
  EXPECT_EQ(Zek_Frame_Pixel(150, 50), 0x000000) << "outer face of the first wall";
  EXPECT_EQ(Zek_Frame_Pixel(150, 60), 0x819DBA) << "inside the first wall";
  // The mitre joins the outer corner (11, -1) at pixel (100, 50) with the inner corner (9, 1) at
  // (120, 70). Pixel (115, 65) lies on that diagonal, so an outline edge drawn there would turn it
  // black.
  EXPECT_EQ(Zek_Frame_Pixel(115, 65), 0x819DBA) << "on the mitre, which is not drawn";
  EXPECT_EQ(Zek_Frame_Pixel(150, 100), 0xFFFFFF) << "outside the walls";
  EXPECT_EQ(Zek_Frame_Pixel(85, 100), 0xEDE4CB) << "left ruler band";
  // The left tick of z 5 runs from x 96 to 93 at screen y 110, so (93, 110) is its far end. The
  // band pixel (85, 100) above is clear of any tick.
  EXPECT_EQ(Zek_Frame_Pixel(93, 110), 0xA88939) << "tick of z 5";
  Temp_Dir dir;
  ASSERT_EQ(Zek_Frame_Write_PNG(dir.file("section.png").c_str()), 1);
  // The copy is made before the comparison, so the picture can still be looked at when the golden
  // check fails.
  if (const char *keep = getenv("TRELIX_KEEP_PNG"))
    Write_File_Bytes(keep, Read_File_Bytes(dir.file("section.png")));
  Expect_Png_Golden(dir.file("section.png"), "stahl_ec3/catalogue/section_drawing_l.png");
  Zek_Frame_Destroy();
  Free_Section_Line_Network(net);
}

// ---------------------------------------------------------------- regions

Polygon_Point *Chain(const std::vector<std::vector<double>> &corners) {
  // Builds a doubly linked chain that repeats its first corner as its last point: four corners
  // give five points. Next of the last point stays null because calloc clears it. The corner list
  // must not be empty, as the index is taken modulo its size.
  Polygon_Point *first = nullptr, *last = nullptr;
  for (size_t i = 0; i <= corners.size(); i++) {
    Polygon_Point *p = (Polygon_Point *)calloc(1, sizeof(Polygon_Point));
    p->y = corners[i % corners.size()][0];
    p->z = corners[i % corners.size()][1];
    p->prev = last;
    (last ? last->next : first) = p;
    last = p;
  }
  return first;
}

TEST_F(SectionDrawingTest, RegionsDrawHolesWhiteOverTheOuterFill) {
  // An empty store writes nothing.
  EXPECT_EQ(List_Bytes([](FILE *oli) { Draw_Polygon_Regions(oli, 0, 0, 100, 100); }), "");
  // Square 0 .. 10 with the clockwise hole 2 .. 4.
  Section_Polygon_Store *st = Get_Section_Polygon_Store();
  st->contour_count = 2;
  st->contours = (Polygon_Contour *)calloc(2, sizeof(Polygon_Contour));
  st->contours[0].first = Chain({{0, 0}, {10, 0}, {10, 10}, {0, 10}});
  st->contours[1].first = Chain({{2, 2}, {2, 4}, {4, 4}, {4, 2}});
  for (int i = 0; i < 2; i++) {
    // Counts the corners without the repeated closing point, so 4 for a chain of five points.
    st->contours[i].point_count = 4;
    // The chains run in opposite directions, the square around an area of 100 and the hole around
    // one of 4. Counts and areas are filled in before the contours are sorted into regions.
    st->contours[i].area = Calc_Polygon_Chain_Area(st->contours[i].first);
  }
  Sort_Polygon_Contours_Into_Regions();
  // One region and not two: the hole has to be attached to the square around it.
  ASSERT_EQ(Get_Polygon_Region_Count(), 1);
  // The extents are set by hand because the contours were put into the store directly. The smaller
  // scale wins and the drawing stays at the left edge, so corner (0, 0) lands at (105, 101)
  // although the box reaches to x 205.
  st->y_min = st->z_min = 0;
  st->y_max = st->z_max = 10;
  // Scale min(200/10, 100/10) = 10; x = 5 + 10 (10 - y), y = 1 + 10 (10 - z).
  const std::string expected = " 4 2\n"
                               " 61\n 50 104 156 104\n 59\n 20 33\n 60\n 18 4\n"
                               " 105.000000 101.000000\n 5.000000 101.000000\n"
                               " 5.000000 1.000000\n 105.000000 1.000000\n"
                               " 61\n 50 0 0 0\n 60\n"
                               "1 105.000000 101.000000 5.000000 101.000000\n"
                               "1 5.000000 101.000000 5.000000 1.000000\n"
                               "1 5.000000 1.000000 105.000000 1.000000\n"
                               "1 105.000000 1.000000 105.000000 101.000000\n"
                               " 61\n 50 255 255 255\n 59\n 20  0\n 60\n 18 4\n"
                               " 85.000000 81.000000\n 85.000000 61.000000\n"
                               " 65.000000 61.000000\n 65.000000 81.000000\n"
                               " 61\n 50 0 0 0\n 60\n"
                               "1 85.000000 81.000000 85.000000 61.000000\n"
                               "1 85.000000 61.000000 65.000000 61.000000\n"
                               "1 65.000000 61.000000 65.000000 81.000000\n"
                               "1 65.000000 81.000000 85.000000 81.000000\n";
  // The hole's white fill must follow the fill of the square, or it would be covered. No edge is
  // left out here: each contour gets four, the last one back to its first corner. The fill is 104
  // 156 104, not the plot style's.
  EXPECT_EQ(List_Bytes([](FILE *oli) { Draw_Polygon_Regions(oli, 5, 1, 205, 101); }), expected);
  Draw_Polygon_Regions(nullptr, 5, 1, 205, 101);
  // No z extent: nothing.
  st->z_max = 0;
  EXPECT_EQ(List_Bytes([](FILE *oli) { Draw_Polygon_Regions(oli, 5, 1, 205, 101); }), "");
}

// --------------------------------------------------------------- catalogue

TEST_F(SectionDrawingTest, CatalogueOutlineBecomesANetworkInTheModelsCornerOrder) {
  EXPECT_EQ(Convert_Catalogue_Profile_Outline(nullptr), nullptr);
  Catalogue_Profile_Outline outline = {};
  // Node 2 is not touched by the line, so its use count in the network must be 0 while nodes 0 and
  // 1 have 1.
  Outline_Node nodes[3] = {{1, 0.0, 0.0}, {1, 10.0, 0.0}, {0, 5.0, 5.0}};
  Outline_Node *node_table[3] = {&nodes[0], &nodes[1], &nodes[2]};
  // The same data as a network line in another order: the sagitta 0.25 comes last, after the
  // nodes, thicknesses, angles and radii.
  Outline_Line line = {0, 1, 1.0, 2.0, 3.0, 4.0, 0.5, 0.6, 0.7, 0.8, 0.25};
  Outline_Line *line_table[1] = {&line};
  outline.node_count = 3;
  outline.line_count = 1;
  // The outline and its tables live on the stack, so at the end only the converted network is
  // released.
  outline.nodes = node_table;
  outline.lines = line_table;
  Section_Line_Network *net = Convert_Catalogue_Profile_Outline(&outline);
  ASSERT_NE(net, nullptr);
  ASSERT_EQ(net->node_count, 3);
  EXPECT_EQ(net->nodes[1]->y, 10.0);
  EXPECT_EQ(net->nodes[0]->use_count, 1);
  EXPECT_EQ(net->nodes[2]->use_count, 0);
  const Section_Network_Line *l = net->lines[0];
  EXPECT_EQ(l->end_node, 1);
  EXPECT_EQ(l->t_start, 1.0);
  EXPECT_EQ(l->t_end, 2.0);
  EXPECT_EQ(l->angle_start, 3.0);
  EXPECT_EQ(l->angle_end, 4.0);
  EXPECT_EQ(l->sagitta, 0.25);
  // The model gets right start, left start, right end, left end, as the
  // section values of a catalogue profile pass them.
  Load_Section_Line_Network_Model(net);
  DWQB_Line *m = Find_DWQB_Line(0);
  ASSERT_NE(m, nullptr);
  // The two middle radii change places on the way: 0.5 0.6 0.7 0.8 arrives as 0.5 0.7 0.6 0.8.
  EXPECT_EQ(m->fillet[0], 0.5);
  EXPECT_EQ(m->fillet[1], 0.7);
  EXPECT_EQ(m->fillet[2], 0.6);
  EXPECT_EQ(m->fillet[3], 0.8);
  // The network keeps its angles in degrees and the model takes radians.
  EXPECT_DOUBLE_EQ(m->rot1, 3.0 * M_PI / 180.0);
  EXPECT_DOUBLE_EQ(m->rot2, 4.0 * M_PI / 180.0);
  Free_Section_Line_Network(net);
}

// One ProfilData.bin record: shape code, name and values 0 and 1.
std::string Catalogue_Record(int shape_code, const std::string &name, float v0, float v1) {
  // Zero bytes everywhere else. The shape code sits in the upper four bits of byte 0, the name
  // length in byte 1, the name from byte 5 on and the two floats at 44 and 48. A name may
  // therefore have at most 39 characters before it reaches the first value. Replacing as many
  // bytes as the name has keeps the record size.
  std::string bytes(PROFILDATA_RECORD_SIZE, '\0');
  bytes[0] = static_cast<char>(shape_code << 4);
  bytes[1] = static_cast<char>(name.size());
  bytes.replace(5, name.size(), name);
  memcpy(&bytes[44], &v0, 4);
  memcpy(&bytes[48], &v1, 4);
  return bytes;
}

// Adds a small catalogue file of its own in a temporary directory, which the DATA variable points
// to while the fixture lives.
class CatalogueDrawingTest : public SectionDrawingTest {
protected:
  void SetUp() override {
    SectionDrawingTest::SetUp();
    // Drops catalogue state from earlier tests before the new file is written, so that lookups see
    // these three records.
    Reset_Profile_Catalogue_State();
    // A flat 10 x 1 (F) and round bars of diameter 0 and 2 (O), sorted by name.
    ASSERT_TRUE(
        Write_File_Bytes(dir.file("ProfilData.bin"), Catalogue_Record(8, "FL 10X1", 1.0f, 10.0f) +
                                                         Catalogue_Record(9, "RD 0", 0.0f, 0.0f) +
                                                         Catalogue_Record(9, "RD 2", 2.0f, 0.0f)));
  }
  void TearDown() override {
    Reset_Profile_Catalogue_State();
    SectionDrawingTest::TearDown();
  }
  Temp_Dir dir;
  // Must stay below dir, since members are built in the order of their declaration and this one
  // uses the directory's path.
  Scoped_Env data_env{"DATA", dir.path().c_str()};
};

TEST_F(CatalogueDrawingTest, ProfileIsDrawnAsItsNetwork) {
  ASSERT_NE(Find_Catalogue_Profile("FL 10X1"), nullptr);
  // The same flat as a network of its own: one line 1 thick at z 0.5.
  Section_Line_Network *net = New_Section_Line_Network(2, 1);
  // A flat 1 thick around z 0.5 fills z 0 to 1. In 100 x 50 the scale is min(100 / 10, 50 / 1) =
  // 10.
  Set_Section_Line_Network_Node(net, 0, 0.0, 0.5);
  Set_Section_Line_Network_Node(net, 1, 10.0, 0.5);
  Set_Section_Line_Network_Line(net, 0, 0, 1, 0, 1, 1, 0, 0, 0, 0, 0, 0);
  const std::string own =
      List_Bytes([&](FILE *oli) { Draw_Section_Line_Network_Outlines(oli, net, 0, 0, 100, 50); });
  const std::string px_own =
      Joined(Record([&] { Draw_Section_Line_Network_On_Screen(net, 0, 0, 100, 50); }));
  Free_Section_Line_Network(net);
  // z 1 is the top of the flat and lands at 0, so list records turn z upwards, whereas the screen
  // transform puts the smallest z at the top.
  EXPECT_TRUE(Contains(own, " 100.000000 0.000000\n")) << own; // y 0, z 1 at scale 10
  EXPECT_EQ(
      List_Bytes([](FILE *oli) { Draw_Catalogue_Profile_Outlines(oli, "FL 10X1", 0, 0, 100, 50); }),
      own);
  EXPECT_EQ(Joined(Record([] { Draw_Catalogue_Profile_On_Screen("FL 10X1", 0, 0, 100, 50); })),
            px_own);
  // An unknown name writes no records and makes no px calls.
  EXPECT_EQ(List_Bytes([](FILE *oli) { Draw_Catalogue_Profile_Outlines(oli, "NONE", 0, 0, 9, 9); }),
            "");
  EXPECT_EQ(Record([] { Draw_Catalogue_Profile_On_Screen("NONE", 0, 0, 9, 9); }).size(), 0u);
}

TEST_F(CatalogueDrawingTest, RoundBarIsASixtyGon) {
  // d 2 into 100 x 50: scale 25; point k at (25 (1 - cos), 25 (1 - sin)).
  const std::vector<std::string> list = Lines_Of(
      List_Bytes([](FILE *oli) { Draw_Catalogue_Profile_Outlines(oli, "RD 2", 0, 0, 100, 50); }));
  // 7 lines up to the point count, 60 points, 3 lines of outline colour and 60 edges make 130.
  ASSERT_EQ(list.size(), 130u);
  EXPECT_EQ(Joined({list.begin(), list.begin() + 7}),
            " 4 2\n 61\n 50 79 133 162\n 59\n 20 33\n 60\n 18 60\n");
  EXPECT_EQ(list[7], " 0.000000 25.000000");
  // Points are 6 degrees apart. For k = 1: 25 (1 - cos 6°) = 0.136953 and 25 (1 - sin 6°) =
  // 22.386788. Points 15 and 30 are the quarter and half turn.
  EXPECT_EQ(list[8], " 0.136953 22.386788");
  EXPECT_EQ(list[7 + 15], " 25.000000 0.000000");
  EXPECT_EQ(list[7 + 30], " 50.000000 25.000000");
  EXPECT_EQ(Joined({list.begin() + 67, list.begin() + 70}), " 61\n 50 0 0 0\n 60\n");
  EXPECT_EQ(list[70], "1 0.000000 25.000000 0.136953 22.386788");
  // The last edge ends in point 0 again, which closes the outline. The 19 characters are exactly
  // the length of that coordinate pair.
  EXPECT_EQ(list[129].substr(list[129].size() - 19), " 0.000000 25.000000");

  // On screen into (10, 10) .. (110, 60): (trunc(25 (1 - cos) + 10), trunc(25 (sin + 1) + 10)).
  const std::vector<std::string> px =
      Record([] { Draw_Catalogue_Profile_On_Screen("RD 2", 10, 10, 110, 60); });
  ASSERT_GE(px.size(), 5u);
  // The bar covers 50 x 50 pixels from (10, 10), not the full 100 of the box, and the ruler goes
  // 20 beyond the bar itself: 10 - 20 = -10 and 60 + 20 = 80.
  EXPECT_EQ(px[2], "Set_Lineal_Viewport 17 -10 -10 80 80");
  const auto at = std::find_if(px.begin(), px.end(),
                               [](const std::string &l) { return l.rfind("pxFill ", 0) == 0; });
  ASSERT_NE(at, px.end());
  ASSERT_EQ(px.end() - at, 62); // the fill, the outline colour and 60 edges
  // The fill colour has to be set directly before the fill call.
  EXPECT_EQ(at[-1], "pxFgc " + std::to_string(FILL));
  EXPECT_EQ(at[1], "pxFgc 0");
  std::vector<long> fill;
  {
    std::istringstream in(*at);
    std::string word;
    in >> word;
    EXPECT_EQ(word, "pxFill");
    long v;
    while (in >> v) fill.push_back(v);
  }
  // The point count followed by 60 pairs. Point k stands at indices 2k + 1 and 2k + 2, so 31 and
  // 32 hold point 15, the quarter turn. On screen that is the lowest point (35, 60), while in the
  // list it is the top one.
  ASSERT_EQ(fill.size(), 121u);
  EXPECT_EQ(fill[0], 60);
  EXPECT_EQ(std::vector<long>({fill[1], fill[2]}), std::vector<long>({10, 35}));
  EXPECT_EQ(std::vector<long>({fill[31], fill[32]}), std::vector<long>({35, 60}));
  EXPECT_EQ(std::vector<long>({fill[61], fill[62]}), std::vector<long>({60, 35}));
  EXPECT_EQ(std::vector<long>({fill[91], fill[92]}), std::vector<long>({35, 10}));
  // The bar is centred on (0, 0) with radius 1, so y 1 is the left edge and z 1 the bottom one, 10
  // + 25 · 2 = 60.
  EXPECT_EQ(Profile_View_To_Screen_X(1.0f), 10);
  EXPECT_EQ(Profile_View_To_Screen_Y(1.0f), 60);

  // A bar without a diameter has no scale and draws nothing.
  ASSERT_NE(Find_Catalogue_Profile("RD 0"), nullptr);
  EXPECT_EQ(
      List_Bytes([](FILE *oli) { Draw_Catalogue_Profile_Outlines(oli, "RD 0", 0, 0, 100, 50); }),
      "");
  EXPECT_EQ(Record([] { Draw_Catalogue_Profile_On_Screen("RD 0", 10, 10, 110, 60); }).size(), 0u);
}

} // namespace
