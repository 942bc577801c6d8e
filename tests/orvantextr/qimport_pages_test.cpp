// Output-list pages of imported sections: the drawing page, the values page
// and the solid page of sections stored as texts, checked by hand values,
// against golden lists, and read back and laid out by the viewer.
#include "orvantextr/dwqb.h"
#include "orvantextr/qimport_pages.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "orvantextr/qimport_list.h"
#include "platform/oliview/olicheck.h"
#include "platform/oliview/olilayout.h"
#include "platform/oliview/olimodel.h"

namespace {

// A channel: flanges 10 x 1.5 cm at z = -15 and z = 15, a 30 x 1 cm web on
// y = 0 (A = 60 cm², centroid at y = 2.5 cm), and a line of length 0 at
// the lower flange's tip.
const char Channel_Text[] = "\nOBJECT\n1 4 5\n\xAE"
                            "U-Profil                \xAF\n"
                            "\nNODES 4\n1 10 -15\n2 0 -15\n3 0 15\n4 10 15\n"
                            "\nLINES 4\n11 1 2 1.5\n12 2 3 1.0\n13 3 4 1.5\n14 4 4 1.0\n"
                            "\nNEWLINES\n11 1 2 0 0 1.5 1.5 0 0 0 0 0 0 0 0 0 0\n"
                            "12 2 3 0 0 1 1 0 0 0 0 0 0 0 0 0 0\n"
                            "13 3 4 0 0 1.5 1.5 0 0 0 0 0 0 0 0 0 0\n -1\n"
                            "\nVALUES\n.A__ 60\n.EY_ 2.5\n.EZ_ 0\n.ALF 0.5\n.I11 9000\n.I22 550\n"
                            ".W1+ 571.4\n.W1- -571.4\n.W2+ 73.33\n.W2- -183.3\n.IT_ 32.5\n"
                            ".YMN -0.5\n.YMX 10\n.ZMN -15.75\n.ZMX 15.75\n.YM_ -3.4\n.ZM_ 0\n"
                            ".CM_ 120\n.iM_ 13.1\n.r1_ 5.5\n.r2_ 0\n.rom 2.25\n";

// Four nodes of a 10 cm square and no lines, without a centroid.
const char Square_Text[] = "\nOBJECT\n1 4 6\n\xAE"
                           "Quadrat                 \xAF\n"
                           "\nNODES 4\n1 0 0\n2 10 0\n3 0 10\n4 10 10\n\nLINES 0\n"
                           "\nVALUES\n.A__ 0\n";

// A solid section: only values.
const char Solid_Text[] = "\nOBJECT\n2 4 7\n\xAE"
                          "Vollquerschnitt         \xAF\n"
                          "\nVALUES\n.A__ 78.5\n.ALF 0.5\n.I11 490.9\n.W1+ 98.2\n.W1- -98.2\n";

QImport_Section *Make_Section(int kind, const char *name, const char *text) {
  QImport_Section *s = New_QImport_Section();
  if (s == nullptr) return nullptr;
  s->kind = kind;
  snprintf(s->name, sizeof s->name, "%-24.24s", name);
  s->length = (int32_t)strlen(text) + 1;
  s->text = static_cast<char *>(malloc(s->length));
  memcpy(s->text, text, s->length);
  return s;
}

std::string Page(void (*print)(FILE *, QImport_Section *, int32_t), QImport_Section *s,
                 int32_t flags) {
  FILE *oli = tmpfile();
  print(oli, s, flags);
  std::string bytes = Stream_Bytes(oli);
  fclose(oli);
  return bytes;
}

size_t Count(const std::string &text, const std::string &part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) n++;
  return n;
}

// The list parses without a problem and lays out with no graphic over text
// or another graphic.
void Expect_Clean_List(const std::string &list) {
  Oli_Document doc;
  FILE *problems = tmpfile();
  EXPECT_EQ(Parse_OLI_Document(list.data(), list.size(), &doc, problems), 0)
      << Stream_Bytes(problems);
  fclose(problems);
  Oli_Layout layout;
  Oli_Layout_Document(&doc, &layout, nullptr);
  std::vector<Oli_Layout_Overlap> overlaps;
  EXPECT_EQ(Oli_Check_Layout(&doc, &layout, &overlaps), 0);
}

class QImportPagesTest : public ::testing::Test {
protected:
  // The outlines switch the thin-walled model into its general path for
  // the process: each test leaves the mode as it found it.
  void SetUp() override {
    extended_ = DWQB_Model_State.extended_mode;
    channel_ = Make_Section(1, "U-Profil", Channel_Text);
    square_ = Make_Section(1, "Quadrat", Square_Text);
    solid_ = Make_Section(2, "Vollquerschnitt", Solid_Text);
  }
  void TearDown() override {
    while (QImport_First != nullptr) Delete_QImport_Section(QImport_First);
    Set_QImport_Graphic_Factor(1710);
    Set_DWQB_Extended_Mode(extended_);
  }
  QImport_Section *channel_ = nullptr, *square_ = nullptr, *solid_ = nullptr;
  int extended_ = 0;
};

// From (0, 0) along +y in a window reaching 4 cm below: reach ½·4 = 2 cm,
// head 0.3·20 mm long and 2·0.1·20 mm wide, label 0.6·20 mm past the shaft.
TEST_F(QImportPagesTest, AxisArrowReachesHalfTheNearestEdge) {
  FILE *oli = tmpfile();
  Plot_QImport_Axis_Arrow(oli, 0, 0, 5, 0, "x", -10, 10, -4, 20, 10, 20);
  EXPECT_EQ(Stream_Bytes(oli), " 6 0.04\n 1 0.000000 0.000000 20.000000 0.000000\n 6 0.01\n 20 10\n"
                               "18 3 26.000000 0.000000 20.000000 -2.000000 20.000000 2.000000\n"
                               " 7 5\n 23 0 0\n 9 32.000000 0.000000 32.000000 0.000000 210 "
                               "\xAEx\xAF\n");
  fclose(oli);
  Plot_QImport_Axis_Arrow(nullptr, 0, 0, 5, 0, "x", -10, 10, -4, 20, 10, 20);
}

// Extent 10 + 1.5 by 30 + 1.5 cm grows by d = 3.8652 to 15.3652 x 35.3652:
// narrower than 7/9, so 9 cm high and 3.9102 cm wide, tables at 5.4102 cm,
// size trunc(3.9102·9·1710) = 60177.
TEST_F(QImportPagesTest, DrawingPageOfChannel) {
  std::string page = Page(Print_QImport_Line_Section, channel_, 0);
  EXPECT_TRUE(Contains(page, "#SETFLAGS\n 4295\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n1 0 1\n"
                             " Sonderquerschnitt: U-Profil                \n"));
  EXPECT_TRUE(Contains(page, "0 0 0\n60177\n126.824189 -26.824189 176.824189 -176.824189\n"));
  EXPECT_TRUE(Contains(page, "-1\n\n#SETMARGINS\n257 5.410199 0\n#SETYPOS\n1024 1\n"
                             "#SETYPOS\n256 1.0\n#SHOWTABLE\n"));
  // Bands and numbers only for the three lines of length; the zero line
  // stays in the table. The upper flange runs from y = 10 to 0: its left
  // normal is (0, -1).
  EXPECT_EQ(Count(page, "18 4\n"), 3u);
  EXPECT_TRUE(Contains(page, "18 4\n100.00 -157.50  100.00 -142.50  0.00 -142.50  0.00 -157.50\n"));
  EXPECT_EQ(Count(page, " 210 \xAE"
                        "1"),
            3u);
  EXPECT_TRUE(Contains(page, " \xCE"
                             "b  14\xCEr     4    4   10.0\n"));
  EXPECT_TRUE(Contains(page, " \xCE"
                             "b   1\xCEr    100.0  -150.0\n"));
  // Axes from the centroid (2.5, 0): the window's edge y = 5 - 7.6826 is the
  // nearest, reach ½·(2.5 + 2.6826) = 2.5912 cm.
  EXPECT_TRUE(Contains(page, " 1 25.000000 0.000000 50.912095 0.000000\n"));
  EXPECT_TRUE(Contains(page, " 1 25.000000 0.000000 25.000000 25.912095\n"));
  EXPECT_EQ(Count(page, "Global_Node_Mask\n"), 5u);
  EXPECT_TRUE(Contains(page, "210 \xAEm\xAF\n"));
  EXPECT_TRUE(Contains(page, "210 \xAEn\xAF\n"));
  EXPECT_TRUE(Contains(page, "210 \xAES\xAF\n"));
  EXPECT_EQ(page.substr(page.size() - 46), "#END_OF_TEXT\n#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n");
  Expect_Golden(page, "orvantextr/qimport_pages/drawing_channel.oli");
  Expect_Clean_List(page);
  // The factor scales the size number only.
  Set_QImport_Graphic_Factor(1000);
  EXPECT_TRUE(Contains(Page(Print_QImport_Line_Section, channel_, 0), "0 0 0\n35191\n"));
}

// A square extent (w = h = 12.2474 cm) is 7 cm wide; without lines tmax is
// 0, the line table has no rows; without a centroid there are no axes.
TEST_F(QImportPagesTest, SquareWithoutLinesOrCentroid) {
  std::string page = Page(Print_QImport_Line_Section, square_, QIMPORT_PAGE_NO_CAPTION);
  EXPECT_TRUE(Contains(page, "#SHOWGRAFIC\n0 0 0\n0 0 0\n83790\n"
                             "111.237244 -11.237244 111.237244 -11.237244\n"));
  EXPECT_TRUE(Contains(page, "#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n#SHOWTABLE\n"));
  EXPECT_FALSE(Contains(page, "#SETYPOS\n256 1.0\n"));
  EXPECT_FALSE(Contains(page, "18 4\n"));
  EXPECT_FALSE(Contains(page, "\xAEm\xAF"));
  EXPECT_FALSE(Contains(page, "\xAES\xAF"));
  EXPECT_EQ(Count(page, "Global_Node_Mask\n"), 4u);
  EXPECT_TRUE(Contains(page, "    -     -    -    mm\n#END_OF_TEXT\n"));
  Expect_Clean_List(page);
}

// Without its parts, or with a line to an unknown node, nothing is written.
TEST_F(QImportPagesTest, DrawingPageNeedsItsParts) {
  const char *texts[] = {
      "\nLINES 1\n1 1 2 1\n",
      "\nNODES 2\n1 0 0\n2 1 0\n",
      "\nNODES 2\n1 0 0\n2 1 0\n\nLINES 1\n1 1 9 1\n",
      "\nNODES 2\n1 0 0\n2 1 0\n\nLINES 2\n1 1 2 1\n",
      "\nNODES 2000000000\n1 0 0\n2 1 0\n\nLINES 1\n1 1 2 1\n",
  };
  for (const char *text : texts) {
    QImport_Section *s = Make_Section(1, "Kaputt", text);
    EXPECT_EQ(Page(Print_QImport_Line_Section, s, 0), "") << text;
  }
  Print_QImport_Line_Section(nullptr, channel_, 0);
  EXPECT_EQ(Page(Print_QImport_Line_Section, nullptr, 0), "");
}

// Flags 2 and 8: dimensions in mm, the shear centre 59 mm behind the
// web's side of the centroid, the angle 0.5 rad = 28.65°, the warping lines with the omega
// glyph; absolute moduli. Without flag 2 the warping lines stay out.
TEST_F(QImportPagesTest, ValuesPageWithWarpingInMillimetres) {
  std::string page =
      Page(Print_QImport_Section_Values, channel_, QIMPORT_PAGE_WARPING | QIMPORT_PAGE_MM);
  EXPECT_TRUE(Contains(page, "y\xCE\\min\xCEr = -5.0 mm, y\xCE\\max\xCEr = 100.0 mm, "
                             "z\xCE\\min\xCEr = -157.5 mm, z\xCE\\max\xCEr = 157.5 mm\n"));
  EXPECT_TRUE(
      Contains(page, "e\xCE\\y\xCEr = 25.0 mm, e\xCE\\z\xCEr = 0.0 mm, \xBA = 28.65 \xF8\n"));
  EXPECT_TRUE(Contains(page, "y\xCE\\SM\xCEr = -59.0 mm, z\xCE\\SM\xCEr = 0.0 mm\n"));
  EXPECT_TRUE(
      Contains(page, "#SETFLAGS\n 4231\n\n#SETYPOS\n768 1\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n"));
  EXPECT_TRUE(Contains(page, " W\xD3- =       183.30 cm\xCE/3\xCEr\n"));
  EXPECT_TRUE(Contains(page, " I\xCE\\\xD0\xCEr  =       120.00 cm\xCE/6\xCEr\n"));
  EXPECT_TRUE(Contains(page, " r\xCE\\\xD0\xCEr  =         2.25\n#END_OF_TEXT\n"));
  EXPECT_TRUE(
      Contains(page, "#SETMARGINS\n257 8.500000 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 -0.25\n"));
  Expect_Golden(page, "orvantextr/qimport_pages/values_channel_flags_2_8.oli");
  Expect_Clean_List(page);

  std::string plain = Page(Print_QImport_Section_Values, channel_, 0);
  EXPECT_TRUE(Contains(plain, "y\xCE\\min\xCEr = -0.50 cm"));
  EXPECT_TRUE(Contains(plain, "\xBA = 28.65 \xF8\n"));
  EXPECT_FALSE(Contains(plain, "SM\xCEr"));
  EXPECT_FALSE(Contains(plain, "cm\xCE/6"));
  // Without a NEWLINES part the drawing page stands in, with the same flags.
  EXPECT_EQ(Page(Print_QImport_Section_Values, square_, QIMPORT_PAGE_NO_CAPTION),
            Page(Print_QImport_Line_Section, square_, QIMPORT_PAGE_NO_CAPTION));
}

// The solid page prints the stored angle as it is (0.5, not 28.65°),
// moduli absolute, and leaves out the lines of missing keys.
TEST_F(QImportPagesTest, SolidPage) {
  FILE *oli = tmpfile();
  EXPECT_GT(Print_QImport_Solid_Section(oli, solid_), 0);
  std::string page = Stream_Bytes(oli);
  fclose(oli);
  EXPECT_TRUE(Contains(page, "#SHOWTABLE\n1 0 1\n Sonderquerschnitt: Vollquerschnitt         \n"));
  EXPECT_TRUE(Contains(page, "Hauptachsenwinkel          \xBA   =         0.50 \xF8\n"));
  EXPECT_TRUE(Contains(page, "W\xC1- =        98.20 cm"));
  EXPECT_FALSE(Contains(page, "I\xCE\\\xD3"));
  EXPECT_FALSE(Contains(page, "W\xD3"));
  Expect_Golden(page, "orvantextr/qimport_pages/solid.oli");
  Expect_Clean_List(page);
  EXPECT_EQ(Print_QImport_Solid_Section(nullptr, solid_), -1);
  // A name holding the list's markup byte or frame bytes cannot break the page.
  snprintf(solid_->name, sizeof solid_->name,
           "A\xCE"
           "B\xAE"
           "C\xAF\nD");
  oli = tmpfile();
  Print_QImport_Solid_Section(oli, solid_);
  EXPECT_TRUE(Contains(Stream_Bytes(oli), "\n Sonderquerschnitt: ABCD\n"));
  fclose(oli);
}

// Marked sections in list order, thin-walled by the flags, others solid.
TEST_F(QImportPagesTest, MarkedSectionsDispatch) {
  Mark_QImport_Section(solid_);
  Mark_QImport_Section(channel_);
  FILE *oli = tmpfile();
  Print_Marked_QImport_Sections(oli, QIMPORT_PAGE_VALUES);
  std::string all = Stream_Bytes(oli);
  fclose(oli);
  FILE *solid = tmpfile();
  Print_QImport_Solid_Section(solid, solid_);
  EXPECT_EQ(all, Page(Print_QImport_Section_Values, channel_, QIMPORT_PAGE_VALUES) +
                     Stream_Bytes(solid));
  fclose(solid);
  oli = tmpfile();
  Print_Marked_QImport_Sections_Plain(oli);
  std::string plain = Stream_Bytes(oli);
  fclose(oli);
  EXPECT_EQ(plain.substr(0, plain.find("#SHOWTABLE\n1 0 1")),
            Page(Print_QImport_Line_Section, channel_, 0));
  EXPECT_EQ(Page(Print_QImport_Section_Flags, channel_, 0),
            Page(Print_QImport_Line_Section, channel_, 0));
  while (QImport_First != nullptr) Delete_QImport_Section(QImport_First);
  channel_ = square_ = solid_ = nullptr;
  oli = tmpfile();
  Print_Marked_QImport_Sections(oli, 0);
  EXPECT_EQ(Stream_Bytes(oli), "");
  fclose(oli);
}

} // namespace
