// The plot file: header and tables, entity numbering, the selections of pen,
// filling, line type, font and layer, the y mirror and closing.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "woliplot_test_util.h"

namespace {

const double PI = 3.14159265358979323846;

// The size is compared first: for shorter bytes the unsigned difference would wrap and compare
// would throw.
bool Ends_With(const std::string &bytes, const std::string &tail) {
  return bytes.size() >= tail.size() &&
         bytes.compare(bytes.size() - tail.size(), tail.size(), tail) == 0;
}

// Plot_View_File and Plot_State are shared by the whole program, so the state is reset before and
// after each test. The fixture owns file_ and closes it; tests that call Plot_File_Close on an
// open plot file use a file of their own.
class WoliplotFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_Plot_State();
    file_ = tmpfile();
    ASSERT_NE(file_, nullptr);
  }
  void TearDown() override {
    // Plot_File_Close closes the file; otherwise the test does.
    if (Plot_View_File == file_) Plot_View_File = nullptr;
    // A test that lets Plot_File_Close close file_ has to set it to null, or the stream would be
    // closed twice here.
    if (file_) fclose(file_);
    Reset_Plot_State();
  }
  // Opens the plot file with a small window and forgets the header, so
  // that Entities() holds what is drawn afterwards.
  void Open() {
    // Scale 1 and angle 0, so the numbers in the entities can be compared directly with the
    // coordinates passed to the drawing calls.
    Plot_File_Open(file_, 0.0, 0.0, 10.0, 10.0, 1.0, 0.0, "Test");
    head_ = Stream_Bytes(file_).size();
  }
  std::string Entities() { return Stream_Bytes(file_).substr(head_); }
  FILE *file_ = nullptr;
  size_t head_ = 0;
};

TEST_F(WoliplotFileTest, HeaderAndTables) {
  Temp_Dir dir;
  std::string path = dir.file("stirn.spf");
  FILE *file = fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  // Values other than 1, so that the checks below show that opening resets both counters.
  Plot_State.next_object = 9;
  Plot_State.next_point = 9;
  Plot_File_Open(file, -20.0, -10.0, 180.0, 90.0, 0.1, 0.0, "Stirnplatte %s", "P1");
  EXPECT_EQ(Plot_View_File, file);
  EXPECT_EQ(Plot_State.plot_scale, 0.1);
  // Pen 41 and filling 17 are also the upper limits to which the selections are clamped.
  EXPECT_EQ(Plot_State.plot_style.pen, 41);
  EXPECT_EQ(Plot_State.plot_style.filling, 17);
  EXPECT_EQ(Plot_State.plot_style.linetype, 0);
  EXPECT_EQ(Plot_State.plot_style.font, 0);
  EXPECT_EQ(Plot_State.next_object, 1);
  EXPECT_EQ(Plot_State.next_point, 1);
  // Has to come before reading the path: closing flushes the stream and adds the end mark that the
  // golden file contains.
  Plot_File_Close();
  Expect_Golden(Read_File_Bytes(path), "wtools/woliplot_file_header.spf");
}

TEST_F(WoliplotFileTest, TurnedWindowGivesExtentAndOrigin) {
  // (x, y) turns to (y, -x): x from -4 to 10, y from -20 to 2.
  Plot_File_Open(file_, -2.0, -4.0, 20.0, 10.0, 0.5, PI / 2, "T");
  std::vector<std::string> lines = Woliplot_Lines(Stream_Bytes(file_));
  ASSERT_GT(lines.size(), 3u);
  // The turned window is 14 by 22, at scale 0.5 that is 7 by 11. The origin follows from its lower
  // corner (-4, -20): 4 * 0.5 = 2 and 20 * 0.5 = 10.
  EXPECT_EQ(lines[2], "7.000000 11.000000");
  std::string bytes = Stream_Bytes(file_);
  EXPECT_NE(bytes.find("-coordinates 1\n 0 \xAE"
                       "1:200\xAF 200 0 2.000000 10.000000 0 0.0 0.0 0 0.0 0.0\n"),
            std::string::npos);
  EXPECT_TRUE(Ends_With(bytes, "*EOT\n\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n"))
      << Show_Bytes(bytes);
}

TEST_F(WoliplotFileTest, TitleIsCutAndKeptOnOneLine) {
  std::string long_title(300, 'T');
  Plot_File_Open(file_, 0.0, 0.0, 1.0, 1.0, 1.0, 0.0, "%s", long_title.c_str());
  EXPECT_EQ(Woliplot_Lines(Stream_Bytes(file_))[1], std::string(255, 'T'));
  // The second header overwrites the first from the start of the stream. It is shorter, so remains
  // of the first one follow it, and only the leading lines can be compared.
  rewind(file_);
  Plot_File_Open(file_, 0.0, 0.0, 1.0, 1.0, 1.0, 0.0, "Knoten %d\nPos. %d", 3, 4);
  std::vector<std::string> lines = Woliplot_Lines(Stream_Bytes(file_));
  EXPECT_EQ(lines[1], "Knoten 3 Pos. 4");
  // The extent is still the third line, so the newline in the title did not shift the header.
  EXPECT_EQ(lines[2], "1.000000 1.000000");
}

// Each line takes one object number and two point numbers: the third line is object 3 with points
// 5 and 6. Opening another graphic must not restart them, since references in one plot file would
// then be ambiguous. The null list sends the drawing to the plot file alone.
TEST_F(WoliplotFileTest, EntityNumbersContinueAcrossGraphics) {
  Open();
  Plot_Open_Grafic(nullptr, 0.0, 0.0, 10.0, 10.0, 0.5, 0.5, 0.0, nullptr);
  Plot_Line(0.0, 0.0, 1.0, 2.0);
  Plot_Line(3.0, 4.0, 5.0, 6.0);
  Plot_Open_Grafic(nullptr, 0.0, 0.0, 10.0, 10.0, 0.5, 0.5, 0.0, nullptr);
  Plot_File_Set_Linetype(2);
  Plot_Line(7.0, 8.0, 9.0, 1.5);
  EXPECT_EQ(Entities(), "-line @1 ( @1 0.000000 0.000000 ) #2 41 0 1 0.0\n"
                        "-point @2 1.000000 2.000000\n"
                        "-line @2 ( @3 3.000000 4.000000 ) #4 41 0 1 0.0\n"
                        "-point @4 5.000000 6.000000\n"
                        "-line @3 ( @5 7.000000 8.000000 ) #6 41 2 1 0.0\n"
                        "-point @6 9.000000 1.500000\n");
}

// Accepted ranges are 0 to 41 for the pen, -1 to 17 for the filling, 0 to 3 for the line type and
// 0 to 11 for the font; values outside go to the nearer limit. The field pointers lead into the
// global state, which the setters change even with no plot file open.
TEST_F(WoliplotFileTest, SelectionsAreClamped) {
  struct Case {
    void (*set)(int);
    int value;
    int *field;
    int expected;
  } cases[] = {
      {Plot_File_Set_Pen, 100, &Plot_State.plot_style.pen, 41},
      {Plot_File_Set_Pen, -5, &Plot_State.plot_style.pen, 0},
      {Plot_File_Set_Pen, 12, &Plot_State.plot_style.pen, 12},
      {Plot_File_Set_Fill, -3, &Plot_State.plot_style.filling, -1},
      {Plot_File_Set_Fill, 30, &Plot_State.plot_style.filling, 17},
      {Plot_File_Set_Fill, 0, &Plot_State.plot_style.filling, 0},
      {Plot_File_Set_Linetype, 7, &Plot_State.plot_style.linetype, 3},
      {Plot_File_Set_Linetype, -1, &Plot_State.plot_style.linetype, 0},
      {Plot_File_Set_Font, 20, &Plot_State.plot_style.font, 11},
      {Plot_File_Set_Font, -2, &Plot_State.plot_style.font, 0},
      {Plot_File_Set_Font, 5, &Plot_State.plot_style.font, 5},
  };
  for (const Case &c : cases) {
    c.set(c.value);
    EXPECT_EQ(*c.field, c.expected) << "value " << c.value;
  }
}

TEST_F(WoliplotFileTest, NoFillingWritesNoAreas) {
  Open();
  Plot_Open_Grafic(nullptr, 0.0, 0.0, 10.0, 10.0, 1.0, 1.0, 0.0, nullptr);
  double x[3] = {0.0, 1.0, 0.0}, y[3] = {0.0, 0.0, 1.0};
  // Clamped to -1, the value that suppresses areas; 0 is a filling of its own.
  Plot_File_Set_Fill(-3);
  Plot_Rectangle(1.0, 1.0, 2.0, 2.0);
  Plot_Polygon(3, x, y);
  Plot_Filled_Circle(1.0, 1.0, 1.0);
  Plot_File_Area_Entity(3, x, y, 0);
  EXPECT_EQ(Entities(), "");
  // The polygon gets object 1 and point 1, which shows that the four suppressed calls used up no
  // numbers. Its last edge ends at #1 and so closes the ring.
  Plot_File_Set_Fill(2);
  Plot_Polygon(3, x, y);
  EXPECT_EQ(Entities(), "-area / 0 2\n"
                        " 3 0 ( @1 ( @1 0.000000 0.000000 ) #2 41 0 1 0.0 )\n"
                        " 0 ( @2 ( @2 1.000000 0.000000 ) #3 41 0 1 0.0 )\n"
                        " 0 ( @3 ( @3 0.000000 1.000000 ) #1 41 0 1 0.0 )\n");
}

TEST_F(WoliplotFileTest, LayerIsClamped) {
  Plot_File_Set_Layer(1); // no plot file: nothing
  Open();
  Plot_File_Set_Layer(9);
  Plot_File_Set_Layer(-2);
  Plot_File_Set_Layer(2);
  EXPECT_EQ(Entities(), "-setlayer 4\n-setlayer 0\n-setlayer 2\n");
}

TEST_F(WoliplotFileTest, CloseTwiceClosesOnce) {
  Temp_Dir dir;
  std::string path = dir.file("twice.spf");
  FILE *file = fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  Plot_File_Open(file, 0.0, 0.0, 10.0, 10.0, 1.0, 0.0, "T");
  Plot_File_Close();
  EXPECT_EQ(Plot_View_File, nullptr);
  // The first call set Plot_View_File to null, so this one finds nothing to close; closing the
  // same stream twice would be undefined.
  Plot_File_Close();
  std::string bytes = Read_File_Bytes(path);
  EXPECT_TRUE(Ends_With(bytes, "-setlayer 0\n*EOI\n\n")) << Show_Bytes(bytes);
  // Equal first and last positions mean a single end mark. The check of the tail is needed too,
  // since both searches would also agree if the mark were absent.
  EXPECT_EQ(bytes.find("*EOI"), bytes.rfind("*EOI"));
}

// The scale is taken over even without a file, but drawing consumes no entity numbers, so both
// counters stay at 1.
TEST_F(WoliplotFileTest, NullFileWritesNothing) {
  Plot_File_Open(nullptr, 0.0, 0.0, 10.0, 10.0, 0.25, 0.0, "T");
  EXPECT_EQ(Plot_View_File, nullptr);
  EXPECT_EQ(Plot_State.plot_scale, 0.25);
  Plot_Line(0.0, 0.0, 1.0, 1.0);
  Plot_File_Set_Layer(2);
  Plot_File_Close();
  EXPECT_EQ(Plot_State.next_object, 1);
  EXPECT_EQ(Plot_State.next_point, 1);
}

TEST_F(WoliplotFileTest, MirroredWindowMirrorsY) {
  Open();
  // With the window from 10 down to 0, y becomes 10 - y in the plot file: 2 turns into 8, 4 into
  // 6, and the text at 2.5 into 7.5. x is unchanged.
  Plot_Open_Grafic(nullptr, 0.0, 10.0, 10.0, 0.0, 1.0, 1.0, 0.0, nullptr); // y1 >= y2
  Plot_Line(1.0, 2.0, 3.0, 4.0);
  Plot_File_Text_Entity(1.0, 2.5, 7, 0.0, nullptr, "A");
  EXPECT_EQ(Entities(), "-line @1 ( @1 1.000000 8.000000 ) #2 41 0 1 0.0\n"
                        "-point @2 3.000000 6.000000\n"
                        "-text / 1 2 0 2 1 7 1.000000 7.500000 0.000000 1.2 0. 0.\n"
                        "    \xAE"
                        "A\xAF\n");
}

TEST_F(WoliplotFileTest, RectangleLastEdgeHasFourDecimals) {
  Open();
  Plot_Open_Grafic(nullptr, 0.0, 0.0, 10.0, 10.0, 1.0, 1.0, 0.0, nullptr);
  // The x of 3.123456 makes the difference visible: the third edge keeps all six decimals, the
  // fourth rounds to 3.1235. The corners run up the left side first, and the edges carry a 0 where
  // those of a polygon carry a 1.
  Plot_Rectangle(1.5, 2.25, 3.123456, 4.0);
  EXPECT_EQ(Entities(), "-area / 0 17\n"
                        " 4 0 ( @1 ( @1 1.500000 2.250000 ) #2 41 0 0 0.0 )\n"
                        " 0 ( @2 ( @2 1.500000 4.000000 ) #3 41 0 0 0.0 )\n"
                        " 0 ( @3 ( @3 3.123456 4.000000 ) #4 41 0 0 0.0 )\n"
                        " 0 ( @4 ( @4 3.1235 2.2500 ) #1 41 0 0 0.0 )\n");
}

TEST_F(WoliplotFileTest, TextEntities) {
  Open();
  // The byte \xAF ends a text in the file, so inside the text it is replaced by a blank. The
  // second number of the record is the text length plus 1: 4 for "M x", 3 for "ab".
  Plot_File_Text_Entity(1.0, 2.0, 7, 30.0, nullptr, "M\xAFx");
  Plot_File_Set_Font(3);
  // An angle given as a string is written as it stands and takes the place of the number, so 12.0
  // does not appear. With a null string the number is written with six decimals.
  Plot_File_Text_Entity(-1.0, 0.5, 5, 12.0, "90.", "ab");
  Plot_File_Open_Group();
  Plot_File_Close_Group();
  EXPECT_EQ(Entities(), "-text / 1 4 0 2 1 7 1.000000 2.000000 30.000000 1.2 0. 0.\n"
                        "    \xAEM x\xAF\n"
                        "-text / 1 3 3 2 1 5 -1.000000 0.500000 90. 1.2 0. 0.\n"
                        "    \xAE"
                        "ab\xAF\n"
                        "-opengroup\n-closegroup\n");
}

} // namespace

namespace {

TEST_F(WoliplotFileTest, GreyHeaderGolden) {
  Temp_Dir dir;
  std::string path = dir.file("grau.spf");
  FILE *file = fopen(path.c_str(), "w");
  ASSERT_NE(file, nullptr);
  // A count above the limit, which opening brings down to 5.
  Plot_State.plot_extra_colors = 9;
  Plot_File_Open_Grey(file, 0.0, 0.0, 200.0, 100.0, 0.5, 0.0, "Grau %d", 1);
  EXPECT_EQ(Plot_State.plot_extra_colors, 5);
  // Pen and filling start at 0 here, whereas the coloured header starts them at 41 and 17.
  EXPECT_EQ(Plot_State.plot_style.pen, 0);
  EXPECT_EQ(Plot_State.plot_style.filling, 0);
  EXPECT_EQ(Plot_State.next_point, 1);
  Plot_File_Close();
  std::string bytes = Read_File_Bytes(path);
  std::vector<std::string> lines = Woliplot_Lines(bytes);
  ASSERT_GT(lines.size(), 3u);
  EXPECT_EQ(lines[1], "Grau 1");
  EXPECT_EQ(lines[2], "100.000000 50.000000"); // 200 x 100 at scale 0.5
  EXPECT_NE(bytes.find("-pens 43\n"), std::string::npos);
  EXPECT_NE(bytes.find(" 42  0.0001 5\n\n-linetypes 5\n"), std::string::npos);
  EXPECT_NE(bytes.find(" 5 00.0 1 0 0.20000 37 0\n 6 0.000000 1   0 1.000000 1 0\n"),
            std::string::npos);
  // The origin is the negated window corner; negating 0.0 gives a negative zero, which is printed
  // with its sign.
  EXPECT_NE(bytes.find(" 0 \xAE"
                       "1:200\xAF 200 0 -0.000000 -0.000000 0 0.0 0.0 0 0.0 0.0\n"),
            std::string::npos);
  Expect_Golden(bytes, "wtools/woliplot_file_header_grey.spf");
}

// Globals, because the header callback is a plain function without a context argument. A test has
// to reset the count before it opens a file.
int Header_Calls = 0;
double Header_Arguments[4];
void Count_Header(FILE *file, const char *title, double x0, double y0, double width,
                  double height) {
  ++Header_Calls;
  Header_Arguments[0] = x0;
  Header_Arguments[1] = y0;
  Header_Arguments[2] = width;
  Header_Arguments[3] = height;
  // The title goes through %s and not in as the format, so a percent sign in it is written
  // literally.
  fprintf(file, "[%s]\n", title);
}

TEST_F(WoliplotFileTest, CallersHeaderGetsTheOriginInDrawingUnits) {
  Header_Calls = 0;
  Plot_File_Open_With_Header(file_, -20.0, -10.0, 180.0, 90.0, 0.1, 0.0, "%d unformatted",
                             Count_Header);
  EXPECT_EQ(Header_Calls, 1);
  // The origin is the negated corner without the scale, while width and height are scaled: 200 *
  // 0.1 = 20 and 100 * 0.1 = 10. The scaled ones are compared with a tolerance, as 0.1 is not
  // exact in binary.
  EXPECT_EQ(Header_Arguments[0], 20.0);
  EXPECT_EQ(Header_Arguments[1], 10.0);
  EXPECT_DOUBLE_EQ(Header_Arguments[2], 20.0);
  EXPECT_DOUBLE_EQ(Header_Arguments[3], 10.0);
  // The callback replaces the header and tables only; the start of the entity section is still
  // written after it. The "%d" shows that this opening does not format its title.
  EXPECT_EQ(Stream_Bytes(file_), "[%d unformatted]\n*ENTITIES\n-setcoorsys 0\n-setlayer 0\n");
  // Without a file only the file and the scale are taken.
  Plot_File_Open_Grey(nullptr, 0, 0, 1, 1, 0.25, 0.0, "x");
  EXPECT_EQ(Plot_View_File, nullptr);
  EXPECT_EQ(Plot_State.plot_scale, 0.25);
  EXPECT_EQ(Header_Calls, 1);
}

} // namespace
