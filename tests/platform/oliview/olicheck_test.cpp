// The layout check on hand-written lists: a drawing over lines is reported
// with its page and both lines of the file, a picture beside short lines and
// layers on one frame are not, two drawings that overlap are; extents are
// the ink, not the window, except for symbols.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "oli_list_text_util.h"
#include "platform/oliview/olicheck.h"
#include "platform/oliview/olilayout.h"
#include "platform/oliview/olimodel.h"

namespace {

struct Checked {
  Oli_Document doc;
  Oli_Layout layout;
  std::vector<Oli_Layout_Overlap> overlaps;
};

void Check(const std::string &bytes, Checked *out) {
  ASSERT_EQ(Parse_OLI_Document(bytes.data(), bytes.size(), &out->doc, nullptr), 0);
  Oli_Layout_Document(&out->doc, &out->layout, nullptr);
  Oli_Check_Layout(&out->doc, &out->layout, &out->overlaps);
}

// A graphic w x h cm on paper with one line drawn from (x1, y1) to (x2, y2)
// in window centimetres (y upwards).
std::string Grafic(double w, double h, double x1, double y1, double x2, double y2) {
  char bytes[200];
  snprintf(bytes, sizeof bytes,
           "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 %g 0 %g\n 1  %g %g %g %g\n -1\n", w, h, x1, y1, x2,
           y2);
  return bytes;
}

// A graphic whose frame is drawn along its whole window.
std::string Frame(double w, double h) {
  char bytes[200];
  snprintf(bytes, sizeof bytes, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 %g 0 %g\n 24  0 0 %g %g\n -1\n",
           w, h, w, h);
  return bytes;
}

// A symbol of the font folder filling its window, as the program writes it.
std::string Symbol(double w, double h) {
  char bytes[200];
  snprintf(bytes, sizeof bytes,
           "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 %g 0 %g\n27 0 %g %%FONT%%\\kos_lasten_0.ocm\n-1\n", w,
           h, h);
  return bytes;
}

// The 1-based line of the file where the n-th (0-based) record starts.
int Line_Of(const std::string &bytes, const char *record, int n) {
  size_t at = 0;
  for (int i = 0; i <= n; ++i) at = bytes.find(record, i ? at + 1 : 0);
  int line = 1;
  for (size_t i = 0; i < at; ++i) line += bytes[i] == '\n';
  return line;
}

int Grafic_Line(const std::string &bytes, int n) {
  return Line_Of(bytes, "#SHOWGRAFIC", n);
}

std::string Report(const std::vector<Oli_Layout_Overlap> &overlaps) {
  FILE *out = tmpfile();
  Oli_Report_Overlaps(out, overlaps);
  std::string text = Stream_Bytes(out);
  fclose(out);
  return text;
}

TEST(OliCheck, DrawingOverLinesIsReportedWithItsPage) {
  // Page 1 is full; on page 2 three lines go back over a frame of 6 x 3 cm.
  const std::string list = Para(Numbered_Lines("Zeile", 57)) + "#STOREY\n1\n" + Frame(6, 3) +
                           "#RESTOREY\n1\n" + Para({"Unter 1", "Unter 2", "Unter 3"});
  Checked out;
  Check(list, &out);
  ASSERT_EQ(out.layout.pages.size(), 2u);
  ASSERT_EQ(out.overlaps.size(), 3u) << Report(out.overlaps);
  const int line = Grafic_Line(list, 0);
  for (int i = 0; i < 3; ++i) {
    const Oli_Layout_Overlap &o = out.overlaps[i];
    EXPECT_EQ(o.page, 2);
    EXPECT_EQ(o.grafic_line, line);
    EXPECT_EQ(o.other_kind, OLI_ITEM_TEXT);
    EXPECT_EQ(o.text, "Unter " + std::to_string(i + 1));
    EXPECT_EQ(o.other_line, Line_Of(list, "#SHOWPARA", 1));
  }
  // The frame fills its window of 6 x 3 cm at the left margin (its outline
  // is cut at the window), 0.1 cm below the top of the body.
  const Oli_Ink_Box &ink = out.overlaps[0].grafic;
  EXPECT_NEAR(ink.x1, OLI_MARGIN_LEFT_PT, 0.02);
  EXPECT_NEAR(ink.x2, OLI_MARGIN_LEFT_PT + 6 * OLI_CM_PT, 0.02);
  EXPECT_NEAR(ink.y1, OLI_BODY_TOP_PT + 0.1 * OLI_CM_PT, 0.02);
  EXPECT_NEAR(ink.y2, OLI_BODY_TOP_PT + 3.1 * OLI_CM_PT, 0.02);
  const std::string report = Report(out.overlaps);
  const std::string first = "page 2: graphic of line " + std::to_string(line) +
                            " (x 2.00-8.00 cm, y 2.39-5.39 cm) over text of line ";
  EXPECT_EQ(report.compare(0, first.size(), first), 0) << report;
  EXPECT_NE(report.find("): \"Unter 3\"\n3 overlaps\n"), std::string::npos) << report;
}

TEST(OliCheck, InkAndNotTheWindowCounts) {
  struct Case {
    const char *what;
    std::string beside; // what stands at the top of the list with the lines
    size_t overlaps;
  } cases[] = {
      // A picture in the right margin beside short lines.
      {"picture beside short lines", "#MARGINS\n1 14 0\n" + Symbol(3, 2.5), 0},
      // A large window with one short line in its lower right corner.
      {"drawing in a corner of its window", Grafic(10, 4, 8, 0.5, 10, 0.5), 0},
      // A symbol counts as its whole window, drawn or not.
      {"symbol under the lines", Symbol(3, 2.5), 3},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    Checked out;
    Check("#STOREY\n1\n" + k.beside + "#RESTOREY\n1\n#MARGINS\n1 0 0\n" +
              Para({"Lk 1: Lk 1", "Lk 2: Lk 2", "Lk 3: Lk 3"}),
          &out);
    EXPECT_EQ(out.overlaps.size(), k.overlaps) << Report(out.overlaps);
  }
}

TEST(OliCheck, OverlappingDrawingsAreReportedButLayersAreOne) {
  struct Case {
    const char *what;
    const char *margin; // left margin of the second drawing, cm
    size_t overlaps;
  } cases[] = {
      {"second drawing 2 cm over the first", "4", 1},
      {"second drawing beside the first", "7", 0},
      {"second drawing on the same frame", "0", 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    const std::string list = "#STOREY\n1\n" + Frame(6, 3) + "#RESTOREY\n1\n#MARGINS\n1 " +
                             k.margin + " 0\n" + Frame(6, 3) + "#MARGINS\n1 0 0\n" +
                             Para({"Danach"});
    Checked out;
    Check(list, &out);
    ASSERT_EQ(out.overlaps.size(), k.overlaps) << Report(out.overlaps);
    if (k.overlaps == 0) continue;
    const Oli_Layout_Overlap &o = out.overlaps[0];
    EXPECT_EQ(o.page, 1);
    EXPECT_EQ(o.other_kind, OLI_ITEM_GRAFIC);
    EXPECT_EQ(o.grafic_line, Grafic_Line(list, 0));
    EXPECT_EQ(o.other_line, Grafic_Line(list, 1));
    EXPECT_NEAR(o.grafic.x2, OLI_MARGIN_LEFT_PT + 6 * OLI_CM_PT, 0.02);
    EXPECT_NEAR(o.other.x1, OLI_MARGIN_LEFT_PT + 4 * OLI_CM_PT, 0.02);
  }
}

TEST(OliCheck, CleanListReportsNoOverlaps) {
  Checked out;
  Check(Para({"Oben"}) + Frame(6, 3) + Para({"Unten"}), &out);
  EXPECT_TRUE(out.overlaps.empty());
  EXPECT_EQ(Report(out.overlaps), "no overlaps\n");
}

// A frame of w x h cm drawn with four lines, as the framed text boxes are.
std::string Line_Frame(double w, double h) {
  char bytes[300];
  snprintf(bytes, sizeof bytes,
           "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 %g 0 %g\n 1  0 0 0 %g\n 1  0 %g %g %g\n"
           " 1  %g %g %g 0\n 1  %g 0 0 0\n -1\n",
           w, h, h, h, w, h, w, h, w, w);
  return bytes;
}

Oli_Layout_Item Line_Item(double baseline, const char *text, int heading) {
  Oli_Layout_Item item = Oli_Layout_Item();
  item.kind = OLI_ITEM_TEXT;
  item.x = OLI_MARGIN_LEFT_PT;
  item.y = baseline;
  item.size_pt = 10;
  item.tabs = -1;
  item.block = -1;
  item.heading = heading;
  item.source_line = static_cast<int>(baseline);
  Oli_Run run = Oli_Run();
  run.text = text;
  run.size_factor = 1.0;
  item.runs.push_back(run);
  return item;
}

TEST(OliCheck, HeadingThatEndsAPageIsReportedButNotAtTheEndOfTheList) {
  Oli_Layout layout;
  layout.pages.resize(2);
  layout.flags = 0;
  layout.pages[0].items = {Line_Item(100, "Zeile", 0), Line_Item(700, "2.1. Lasten", 1)};
  // Page 2: a heading with its line below it, and a heading that ends the list.
  layout.pages[1].items = {Line_Item(100, "3. Lk 2", 1), Line_Item(115, "Zeile", 0),
                           Line_Item(700, "4. Ende", 1)};
  Oli_Document doc;
  doc.problems = 0;
  std::vector<Oli_Layout_Overlap> found;
  ASSERT_EQ(Oli_Check_Layout(&doc, &layout, &found), 1) << Report(found);
  EXPECT_EQ(found[0].kind, OLI_CHECK_LONE_HEADING);
  EXPECT_EQ(found[0].page, 1);
  EXPECT_EQ(found[0].other_line, 700);
  const std::string report = Report(found);
  EXPECT_EQ(report.compare(0, 31, "page 1: heading of line 700 (x "), 0) << report;
  EXPECT_NE(report.find(") ends the page: \"2.1. Lasten\"\n1 heading ending a page\n"),
            std::string::npos)
      << report;
  // The pages one at a time report the last one too, until the list ends.
  std::vector<Oli_Layout_Overlap> streamed;
  Oli_Finished_Page last;
  last.number = 2;
  last.page = layout.pages[1];
  EXPECT_EQ(Oli_Check_Finished_Page(&last, &streamed), 1);
  Oli_Check_End_Of_List(&streamed, 2);
  EXPECT_TRUE(streamed.empty());
}

TEST(OliCheck, KeptLinesEndingAPageLegendsOpeningOneAndUnitsApartAreReported) {
  Oli_Layout layout;
  layout.pages.resize(3);
  layout.flags = 0;
  // Page 1: a sub-heading and a lead-in at its foot; a unit that went down
  // to the next line without its number.
  Oli_Layout_Item unit = Line_Item(300, "mm,  e6 = 289.3 mm", 0);
  unit.unit_apart = 1;
  layout.pages[0].items = {Line_Item(100, "Zeile", 0), unit,
                           Line_Item(690, "Drucktragf\x84higkeit", OLI_KEEP_SUBHEADING),
                           Line_Item(700, "Laschen am Steg:", OLI_KEEP_LEAD_IN)};
  // Page 2: the legend of a table opens it; page 3: a legend below its
  // table's rows, and a lead-in that ends the list.
  Oli_Layout_Item legend = Line_Item(100, "*) maximale Ausnutzung", 0);
  legend.legend = 1;
  layout.pages[1].items = {legend, Line_Item(115, "Zeile", 0)};
  layout.pages[2].items = {Line_Item(100, "1   0.613", 0), legend,
                           Line_Item(700, "Schrauben:", OLI_KEEP_LEAD_IN)};
  layout.pages[2].items[1].y = 115;
  Oli_Document doc;
  doc.problems = 0;
  std::vector<Oli_Layout_Overlap> found;
  ASSERT_EQ(Oli_Check_Layout(&doc, &layout, &found), 4) << Report(found);
  struct Expected {
    int kind, page, line;
    const char *says;
  } expected[] = {
      {OLI_CHECK_LONE_SUBHEADING, 1, 690, "page 1: sub-heading of line 690 (x "},
      {OLI_CHECK_LONE_LEAD_IN, 1, 700, "page 1: lead-in of line 700 (x "},
      {OLI_CHECK_UNIT_APART, 1, 300, "page 1: unit of line 300 (x "},
      {OLI_CHECK_LEGEND_APART, 2, 100, "page 2: legend of line 100 (x "},
  };
  const std::string report = Report(found);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(expected[i].says);
    EXPECT_EQ(found[i].kind, expected[i].kind);
    EXPECT_EQ(found[i].page, expected[i].page);
    EXPECT_EQ(found[i].other_line, expected[i].line);
    EXPECT_NE(report.find(expected[i].says), std::string::npos) << report;
  }
  for (const char *says :
       {") ends the page: \"Drucktragf\xC3\xA4higkeit\"\n",
        ") ends the page: \"Laschen am Steg:\"\n",
        ") apart from its number: \"mm,  e6 = 289.3 mm\"\n",
        ") opens the page apart from its table: \"*) maximale Ausnutzung\"\n",
        "1 sub-heading ending a page, 1 lead-in ending a page, 1 legend apart from its table, 1 "
        "unit apart from its number\n"})
    EXPECT_NE(report.find(says), std::string::npos) << says << "\n" << report;
}

// A line of paragraph number paragraph, line «line» of «lines».
Oli_Layout_Item Paragraph_Item(double baseline, const char *text, int paragraph, int line,
                               int lines) {
  Oli_Layout_Item item = Line_Item(baseline, text, 0);
  item.paragraph = paragraph;
  item.paragraph_line = line;
  item.paragraph_lines = lines;
  return item;
}

TEST(OliCheck, LinesOfAParagraphAloneAtAPageBreakAndRowPartsApartAreReported) {
  Oli_Layout layout;
  layout.pages.resize(3);
  layout.flags = 0;
  // Page 1 ends with the first line of paragraph 1 alone and holds both
  // lines of paragraph 2; page 2 opens with paragraph 1's last two lines and
  // ends with the first two of paragraph 3, whose last line opens page 3
  // alone. A table row's part wrapped to its row's left edge on page 3.
  Oli_Layout_Item row_part = Line_Item(130, "LK100 Windsog", 0);
  row_part.row_apart = 1;
  layout.pages[0].items = {Paragraph_Item(100, "Zwei Zeilen", 2, 0, 2),
                           Paragraph_Item(115, "am Anfang", 2, 1, 2),
                           Paragraph_Item(700, "Tr\x84gerflansch unten: Kehlnaht (voll", 1, 0, 3)};
  layout.pages[1].items = {Paragraph_Item(100, "ausgef\x81hrt), mit", 1, 1, 3),
                           Paragraph_Item(115, "Zwischensteife", 1, 2, 3),
                           Paragraph_Item(685, "Lediglich bei der", 3, 0, 3),
                           Paragraph_Item(700, "Berechnung geht der Flansch als", 3, 1, 3)};
  layout.pages[2].items = {Paragraph_Item(100, "ein.", 3, 2, 3), Line_Item(115, "Zeile", 0),
                           row_part};
  Oli_Document doc;
  doc.problems = 0;
  std::vector<Oli_Layout_Overlap> found;
  ASSERT_EQ(Oli_Check_Layout(&doc, &layout, &found), 3) << Report(found);
  struct Expected {
    int kind, page, line;
    const char *says;
  } expected[] = {
      {OLI_CHECK_FIRST_LINE_ALONE, 1, 700, "page 1: first line of line 700 (x "},
      {OLI_CHECK_LAST_LINE_ALONE, 3, 100, "page 3: last line of line 100 (x "},
      {OLI_CHECK_ROW_APART, 3, 130, "page 3: row of line 130 (x "},
  };
  const std::string report = Report(found);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(expected[i].says);
    EXPECT_EQ(found[i].kind, expected[i].kind);
    EXPECT_EQ(found[i].page, expected[i].page);
    EXPECT_EQ(found[i].other_line, expected[i].line);
    EXPECT_NE(report.find(expected[i].says), std::string::npos) << report;
  }
  for (const char *says :
       {") alone at the foot of the page: \"Tr\xC3\xA4gerflansch unten: Kehlnaht (voll\"\n",
        ") alone at the top of the page: \"ein.\"\n",
        ") wrapped onto a line of its own: \"LK100 Windsog\"\n",
        "1 last line alone at a page's top, 1 first line alone at a page's foot, 1 row part on a "
        "line of its own\n"})
    EXPECT_NE(report.find(says), std::string::npos) << says << "\n" << report;
}

TEST(OliCheck, TextRunningOutOfItsFrameIsReported) {
  // A frame 0.6 cm high holds one line of the list's pitch, not three.
  struct Case {
    double height;
    size_t outside;
  } cases[] = {{0.6, 2}, {1.4, 0}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.height);
    const std::string list = "#STOREY\n1\n" + Line_Frame(6, k.height) +
                             "#RESTOREY\n1\n#YPOS\n1 0.19\n" + "#MARGINS\n1 0.3 0\n" +
                             Para({"Zeile 1", "Zeile 2", "Zeile 3"}) + "#YPOS\n4 0\n" +
                             Para({"Danach"});
    Checked out;
    Check(list, &out);
    ASSERT_EQ(out.overlaps.size(), k.outside) << Report(out.overlaps);
    for (const Oli_Layout_Overlap &o : out.overlaps) {
      EXPECT_EQ(o.kind, OLI_CHECK_OUTSIDE_FRAME);
      EXPECT_GT(o.other.y2, o.grafic.y2);
      EXPECT_NEAR(o.grafic.y2 - o.grafic.y1, k.height * OLI_CM_PT, 0.01);
    }
    if (k.outside == 0) continue;
    EXPECT_EQ(out.overlaps[0].text, "Zeile 2");
    const std::string report = Report(out.overlaps);
    EXPECT_NE(report.find(") outside its frame (x 2.00-8.00 cm, y "), std::string::npos) << report;
    EXPECT_NE(report.find("\"Zeile 3\"\n2 texts outside their frames\n"), std::string::npos)
        << report;
  }
}

// The lists the program writes, as the golden files hold them: the example
// positions, the element-check protocols, the bracket reports and the annex
// tables pass the check (the lists of the fixture joints are checked by the
// verification driver's tests).
TEST(OliCheck, ListsOfTheProgramPassTheCheck) {
  namespace fs = std::filesystem;
  const fs::path golden = TRELIX_GOLDEN_DIR;
  std::vector<fs::path> lists;
  for (const char *dir : {"examples", "element_checks", "nad", "."})
    for (const fs::directory_entry &e : fs::directory_iterator(golden / dir)) {
      const std::string name = e.path().filename().string();
      const bool here = std::string(dir) == ".";
      if (!e.is_regular_file()) continue;
      if (!here || name.rfind("konsole_report_", 0) == 0 ||
          (name.rfind("nad_", 0) == 0 && e.path().extension() == ".txt"))
        if (!here || e.path().extension() != ".png") lists.push_back(e.path());
    }
  std::sort(lists.begin(), lists.end());
  EXPECT_GE(lists.size(), 30u);
  for (const fs::path &path : lists) {
    const std::string bytes = Read_File_Bytes(path.string());
    // (The annex tables of EN 1995 carry a stray end-of-text record, which
    // the reader skips.)
    Checked out;
    Parse_OLI_Document(bytes.data(), bytes.size(), &out.doc, nullptr);
    Oli_Layout_Document(&out.doc, &out.layout, nullptr);
    Oli_Check_Layout(&out.doc, &out.layout, &out.overlaps);
    EXPECT_TRUE(out.overlaps.empty()) << path.filename() << ":\n" << Report(out.overlaps);
  }
}

} // namespace
