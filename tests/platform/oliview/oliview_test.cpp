// Rendering of output lists to PDF and PNG, read back with pdftotext and
// compared with a golden page image; the PDF outline; the oliview command;
// view and print with a controlled environment and stand-in programs.
#include <gtest/gtest.h>

#include <cairo.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "oli_list_text_util.h"
#include "platform/oliview/olilayout.h"
#include "platform/oliview/olimodel.h"
#include "platform/oliview/olitextrun.h"
#include "platform/oliview/oliview.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/orvantwin.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zeksave.h"

namespace {

// Absolute paths, so the readers are found whatever PATH holds. Where the tools are not installed
// at these places the PDF tests fail; they are not skipped, unlike the image tests when the fonts
// are missing.
const char Pdftotext[] = "/usr/bin/pdftotext";
const char Pdftohtml[] = "/usr/bin/pdftohtml";

std::string Golden_Path(const std::string &name) {
  return std::string(TRELIX_GOLDEN_DIR) + "/" + name;
}

// A position's list as the program writes it: the document head, numbered
// headings, German text with list-font symbols, a tab table with number
// cells and verdicts, a result table, a sketch with captions and a failed
// check.
std::string Sample_List() {
  // Several tests build this list in one process and expect its headings to count from 1 and its
  // page to match one image, so nothing left over from an earlier list may flow in. The writers
  // are reset again after the stream is closed, for the tests that follow.
  Reset_List_Writers();
  FILE *s = tmpfile();
  Print_Heading(s, 1, "Nachweise");
  Print_Heading(s, 2, "Schrauben");
  Print_OLI_Text(s, "Größe der Übergänge für Stützenfüße nach EN 1993-1-8, Tabelle 3.4\n");
  Add_OLI_Space_Before(0.3);
  // The arguments must follow the mix of %c and %s exactly: sigma as a character, the relation
  // sign as a string, sigma, less-or-equal as a character, the verdict as a string. Swapping two
  // would hand a character code to %s as a pointer. The printed utilisation agrees with the
  // stresses: 120.5 / 235 = 0.513.
  Print_OLI_Text(s, "%c╬\\v╬r = 120.50 N/mm²  %s  %c╬\\Rd╬r = 235.00 N/mm²,  U = 0.513 %c 1  %s\n",
                 LF_SIGMA, Relation_Sign_LE(120.5f, 235.0f), LF_SIGMA, LF_LESS_EQUAL, Verdict_Ok());
  // Three stops serve the three tab marks of the header line and of each row below, which gives
  // four columns.
  double stops[3] = {17, 29, 41};
  Set_OLI_Tabs(2, nullptr, stops, 3);
  Add_OLI_Space_Before(0.3);
  Print_OLI_Text(s, "╬HSchraube╬r╬t F╬\\v,Ed╬r╬t F╬\\v,Rd╬r╬t U\n");
  // The forces follow from these factors: 94.08 * 0.48 = 45.16 kN, * 0.9 = 84.67 kN and * 1.12 =
  // 105.37 kN. The third row exceeds 94.08 kN and so brings in the failed verdict, which the
  // reading-order test looks for after "M20 10.9 Reihe 3". The largest factor, 1.12, is passed
  // along with each value.
  const double uses[3] = {0.48, 0.9, 1.12};
  for (int i = 0; i < 3; ++i) {
    Print_OLI_Text(s, "M20 10.9 Reihe %d╬t%6.2lf kN╬t 94.08 kN╬t", i + 1, 94.08 * uses[i]);
    Print_Utilisation_Value(s, 1.12, uses[i]);
    Print_OLI_Text(s, "  %s\n", uses[i] <= 1 ? Verdict_Ok() : Verdict_Not_Ok());
  }
  Clear_OLI_Tabs();
  End_OLI_Text(s);

  Print_Heading(s, 2, "Ausnutzung");
  fprintf(s, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 4\n4.4 4.6 20.5 28.5\n");
  fprintf(s, " Lk      U╬\\v╬r     U╬\\sb╬r      U    \n --      ---     ---     ---  \n");
  const double table[3][2] = {{0.512, 0.333}, {0.871, 0.92}, {0.0, 1.05}};
  for (int i = 0; i < 3; ++i) {
    // The larger of the two values is the row's result: 0.512, 0.92 and 1.05. In the second and
    // third row it comes from the second column, so both branches are taken.
    double u = table[i][0] > table[i][1] ? table[i][0] : table[i][1];
    fprintf(s, " %-4d", i + 1);
    Print_Utilisation_Value(s, u, table[i][0]);
    Print_Utilisation_Value(s, u, table[i][1]);
    // Beyond 1.001 the value is red and followed by an exclamation mark; otherwise it is blue and
    // followed by a blank. One printed character stands there either way. Of the three rows 1.05
    // alone turns red.
    fprintf(s, " %s%7.3lf%s%s\n", u > 1.001 ? Markup_Red_On() : Markup_Blue_On(), u,
            u > 1.001 ? "╬H!╬r" : " ", Markup_Color_Off());
  }
  fprintf(s, "#END_OF_TEXT\n");
  OLI_setYPositionCM(s, 1, -0.5f);
  Set_OLI_Font_Size(3);
  Print_List_Item(s, 0, 3, "U╬\\v╬r: Ausnutzung aus Abscheren/Lochleibung");
  Print_List_Item(s, 1, 3, "U╬\\sb╬r: Ausnutzung aus Schweißnaht");
  Print_List_Item(s, 2, 3, "U: Ausnutzung der Verbindung");
  Print_OLI_Text(s, "\n");
  Set_OLI_Font_Size(4);
  End_OLI_Text(s);

  Print_Heading(s, 1, "Skizze");
  Grafic_Captions captions;
  memset(&captions, 0, sizeof captions);
  snprintf(captions.line[0], sizeof captions.line[0], "Stirnblechanschluss");
  snprintf(captions.line[3], sizeof captions.line[3], "Maßstab 1:20");
  Plot_Open_Grafic(s, 0, 0, 200, 120, 0.05, 0.05, 0, &captions);
  Plot_Set_Line_Width_Class(2);
  Plot_Rectangle(20, 20, 180, 100);
  Plot_Set_Fill_Color(55);
  // The remainder picks the column and the quotient the row: the centres are (50, 40), (150, 40),
  // (50, 80) and (150, 80), all inside the rectangle drawn before.
  for (int i = 0; i < 4; ++i) Plot_Filled_Circle(50 + (i % 2) * 100, 40 + (i / 2) * 40, 22);
  Plot_Set_Line_Width_Class(1);
  Plot_Set_Text_Height(0.3);
  Plot_Set_Font_Selector(6);
  Plot_Text_Aligned(100, 60, PLOT_V_MIDDLE, PLOT_H_CENTRE, "Stirnblech t = 20 mm");
  Plot_Dimension(20, 8, 180, 8, 0.12, 0);
  // A row of the sketches' fills, each in its colour.
  const struct {
    int r, g, b, fill;
  } fills[6] = {{30, 150, 30, 34}, {255, 50, 50, 26}, {72, 69, 126, 43},
                {30, 30, 255, 59}, {0, 0, 0, 55},     {30, 150, 30, 64}};
  // Six squares of side 12 at a pitch of 30, from x 20 to 32 up to x 170 to 182. Their y range of
  // 104 to 116 lies between the rectangle's edge at 100 and the drawing's limit at 120, so they
  // touch nothing else.
  for (int i = 0; i < 6; ++i) {
    double fx[4] = {20.0 + 30 * i, 32.0 + 30 * i, 32.0 + 30 * i, 20.0 + 30 * i};
    double fy[4] = {104, 104, 116, 116};
    Plot_Set_RGB_Color(fills[i].r, fills[i].g, fills[i].b);
    Plot_Set_Fill_Color(fills[i].fill);
    Plot_Filled_Polygon(4, fx, fy);
  }
  // This line ends the drawing's records. It is written by hand and has to come before the next
  // list text, which would otherwise stand among the records.
  fprintf(s, " -1\n");

  Add_OLI_Space_Before(0.3);
  Print_OLI_Text(s, "Schweißnaht a = 5 mm: U = 1.050 > 1  %s\n", Verdict_Not_Ok());
  End_OLI_Text(s);

  // The bytes must be fetched before fclose, because a file from tmpfile is deleted when it is
  // closed.
  std::string body = Stream_Bytes(s);
  fclose(s);
  Reset_OLI_Writer_State();
  Reset_Plot_State();
  // The document head of the program, up to its first heading.
  std::string head = Read_File_Bytes(Golden_Path("stahl_ec3/olidoc_head.oli"));
  const std::string last = "#MARGINS\n1 0 0\n";
  // The golden head is cut right after its margins record and the written body is joined on, so
  // whatever follows that record in the golden file is dropped. The check is an EXPECT because the
  // ASSERT macros return without a value and do not compile in a function that returns a string.
  size_t end = head.find(last);
  EXPECT_NE(end, std::string::npos);
  return head.substr(0, end + last.size()) + body;
}

// Runs a program with an argument vector; its exit status, and what it
// wrote to standard output and error in *output.
long Run_Program(const std::vector<std::string> &args, std::string *output, const Temp_Dir &dir) {
  // The vector borrows the character pointers of args, which must stay unchanged until the program
  // has ended. The closing null marks the end of the arguments for the started program.
  std::vector<const char *> argv;
  for (const std::string &arg : args) argv.push_back(arg.c_str());
  argv.push_back(nullptr);
  std::string out_file = dir.file("run.out");
  long status = ZekSpawnv_Output(argv[0], argv.data(), out_file.c_str());
  if (output) *output = Read_File_Bytes(out_file);
  return status;
}

// The text of a PDF (pages first to last when given) in UTF-8.
std::string Pdf_Text(const std::string &pdf, const Temp_Dir &dir, int first = 0, int last = 0) {
  std::string txt = dir.file("text.txt");
  std::vector<std::string> args = {Pdftotext};
  // The argument last counts only together with first, so a single page is asked for as 2, 2. With
  // first at 0 pdftotext gets no range and reads the whole document.
  if (first > 0) {
    args.insert(args.end(), {"-f", std::to_string(first), "-l", std::to_string(last)});
  }
  args.push_back(pdf);
  args.push_back(txt);
  std::string output;
  EXPECT_EQ(Run_Program(args, &output, dir), 0) << output;
  return Read_File_Bytes(txt);
}

// Returns the renderer's code, 0 on success. The report goes to a temporary file that is thrown
// away, so a list that causes remarks does not clutter the test output. The options hold a bare
// pointer into pdf, which is valid for the length of the call.
int Render_To_Pdf(const std::string &oli, const std::string &pdf) {
  Oliview_Options options = Oliview_Options();
  options.pdf_path = pdf.c_str();
  FILE *report = tmpfile();
  options.report = report;
  int result = Render_OLI_File(oli.c_str(), &options);
  fclose(report);
  return result;
}

// Standard error of the calls made by fn, through a file.
template <typename Fn> std::string Capture_Stderr(const Temp_Dir &dir, Fn fn) {
  std::string path = dir.file("stderr.txt");
  // Text still buffered from before belongs to the old standard error and has to leave now, or it
  // would land in the capture file.
  fflush(stderr);
  int saved = dup(2);
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  // The switch is made on descriptor 2 itself, so output written past the stdio stream and output
  // of child programs is caught too. The duplicate in saved is the way back; fn has to return
  // normally for it to be put in place again.
  dup2(fd, 2);
  close(fd);
  fn();
  // The second flush must come before descriptor 2 is restored, otherwise the last buffered words
  // of fn would go to the terminal and be missing from the result.
  fflush(stderr);
  dup2(saved, 2);
  close(saved);
  return Read_File_Bytes(path);
}

// Writes an executable shell script that stands in for a viewer or printer. The ASSERTs leave this
// helper only; the calling test is marked as failed but runs on.
void Write_Script(const std::string &path, const std::string &body) {
  ASSERT_TRUE(Write_File_Bytes(path, "#!/bin/sh\n" + body));
  ASSERT_EQ(chmod(path.c_str(), 0755), 0);
}

// ---- PDF ------------------------------------------------------------------

TEST(OliviewPdf, EveryGoldenListRenders) {
  Temp_Dir dir;
  std::vector<std::string> lists;
  // The comparison is case-sensitive: lists ending in .OLI, such as the examples, are not picked
  // up. The directory order is unspecified, so the paths are sorted to give the same sequence on
  // each run.
  for (const auto &entry : std::filesystem::recursive_directory_iterator(TRELIX_GOLDEN_DIR))
    if (entry.path().extension() == ".oli") lists.push_back(entry.path().string());
  std::sort(lists.begin(), lists.end());
  // Without a lower bound an empty or wrong folder would let the loop below pass having checked
  // nothing.
  ASSERT_GE(lists.size(), 8u);
  for (const std::string &oli : lists) {
    SCOPED_TRACE(oli);
    std::string pdf = dir.file("list.pdf");
    // The PDF name is reused for each list, so a failed rendering has to stop the test here; the
    // checks below could otherwise read the PDF of the list before.
    ASSERT_EQ(Render_To_Pdf(oli, pdf), 0);
    std::string bytes = Read_File_Bytes(pdf);
    EXPECT_EQ(bytes.compare(0, 5, "%PDF-"), 0);
    EXPECT_NE(bytes.find("%%EOF"), std::string::npos);
    EXPECT_NE(Pdf_Text(pdf, dir).find("Seite 1"), std::string::npos);
  }
}

TEST(OliviewPdf, DocumentHeadReadsBack) {
  Temp_Dir dir;
  std::string pdf = dir.file("head.pdf");
  ASSERT_EQ(Render_To_Pdf(Golden_Path("stahl_ec3/olidoc_head.oli"), pdf), 0);
  std::string text = Pdf_Text(pdf, dir);
  for (const char *expected :
       {u8"POS. 12: Stütze", "TrelixVX", "Version 5.1.03", "1. Eingabe", "Seite 1"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << " in\n" << text;
  // The contents entry names the document (UTF-16 for the umlaut).
  EXPECT_NE(Read_File_Bytes(pdf).find(
                "/Title <FEFF0050004F0053002E002000310032003A00200053007400FC0074007A0065>"),
            std::string::npos);
}

TEST(OliviewPdf, ListOfTheWritersReadsBackInOrder) {
  Temp_Dir dir;
  std::string oli = dir.file("base_01.OLI"), pdf = dir.file("base_01.pdf");
  ASSERT_TRUE(Write_File_Bytes(oli, Sample_List()));
  ASSERT_EQ(Render_To_Pdf(oli, pdf), 0);
  std::string text = Pdf_Text(pdf, dir);
  // Umlauts, sigma, less-or-equal and the verdicts arrive in UTF-8; the
  // headings stand in their order.
  const char *in_order[] = {u8"POS. 12: Stütze",
                            "1. Nachweise",
                            "1.1. Schrauben",
                            u8"Größe der Übergänge für Stützenfüße",
                            u8"\xCF\x83"
                            "v = 120.50 N/mm",
                            u8"\xE2\x89\xA4",
                            "ok",
                            "M20 10.9 Reihe 3",
                            "nicht ok !!",
                            "1.2. Ausnutzung",
                            "0.871",
                            u8"Ausnutzung aus Schweißnaht",
                            "2. Skizze",
                            "Stirnblechanschluss",
                            u8"Schweißnaht a = 5 mm"};
  size_t at = 0;
  for (const char *expected : in_order) {
    // Each search starts where the last hit ended, so the array checks order as well as presence.
    // That also gives the short pieces their meaning: "ok" has to come after the less-or-equal
    // sign, and "nicht ok !!" after the third bolt row.
    size_t found = text.find(expected, at);
    ASSERT_NE(found, std::string::npos) << expected << " after byte " << at << " in\n" << text;
    at = found + strlen(expected);
  }
  // 0xCE is the byte that introduces markup in the list. In UTF-8 it would lead Greek letters up
  // to U+03BF, but sigma is U+03C3 and starts with 0xCF, so the expected text does not set off
  // this check. Adding a letter such as alpha to the sample would.
  EXPECT_EQ(text.find("\xCE"), std::string::npos); // no markup bytes left
}

TEST(OliviewPdf, OutlineHoldsTheHeadings) {
  Temp_Dir dir;
  std::string oli = dir.file("base_01.OLI"), pdf = dir.file("base_01.pdf");
  std::string list = Sample_List();
  ASSERT_TRUE(Write_File_Bytes(oli, list));
  Oli_Document doc;
  ASSERT_GE(Parse_OLI_Document(list.data(), list.size(), &doc, nullptr), 0);
  Oli_Layout layout;
  Oli_Layout_Document(&doc, &layout, nullptr);
  const char *titles[] = {"1. Nachweise", "1.1. Schrauben", "1.2. Ausnutzung", "2. Skizze"};
  // A parent is the index of an earlier bookmark, or -1 at the top level. Both 1.1 and 1.2 name
  // entry 0, "1. Nachweise"; 1.2 does not hang below its predecessor.
  const int parents[] = {-1, 0, 0, -1};
  ASSERT_EQ(layout.bookmarks.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(layout.bookmarks[i].title, titles[i]);
    EXPECT_EQ(layout.bookmarks[i].parent, parents[i]);
    EXPECT_EQ(layout.bookmarks[i].page, 1);
  }
  ASSERT_EQ(Render_To_Pdf(oli, pdf), 0);
  std::string bytes = Read_File_Bytes(pdf);
  EXPECT_NE(bytes.find("/Outlines"), std::string::npos);
  // These titles are plain ASCII and stand in the file as literal strings in parentheses, unlike
  // the hex form used for a title with an umlaut.
  for (const char *title : titles)
    EXPECT_NE(bytes.find(std::string("/Title (") + title + ")"), std::string::npos) << title;
}

// The outline of a PDF as pdftohtml reads it back: per entry its depth
// (0 at the top), title and page, in order.
struct Outline_Entry {
  int depth;
  std::string title;
  int page;
  bool operator==(const Outline_Entry &o) const {
    return depth == o.depth && title == o.title && page == o.page;
  }
};

std::vector<Outline_Entry> Pdf_Outline(const std::string &pdf, const Temp_Dir &dir) {
  std::string xml;
  EXPECT_EQ(Run_Program({Pdftohtml, "-xml", "-i", "-q", "-stdout", pdf}, &xml, dir), 0);
  std::vector<Outline_Entry> entries;
  // Starting at -1 makes the outermost outline element depth 0. The loop hops from one "<" to the
  // next: an opening outline raises the depth, a closing one lowers it and an item takes the depth
  // current at that moment. For outline, item A, outline, item B the result is A at 0 and B at 1.
  int depth = -1;
  for (size_t at = 0; (at = xml.find('<', at)) != std::string::npos; ++at) {
    if (xml.compare(at, 9, "<outline>") == 0) {
      ++depth;
    } else if (xml.compare(at, 10, "</outline>") == 0) {
      --depth;
    } else if (xml.compare(at, 12, "<item page=\"") == 0) {
      // The page number begins right after the 12 characters of the item tag, and atoi stops at
      // the closing quote. The title is the raw text up to the end tag. Entities are not decoded,
      // so a title with an ampersand would come back in its escaped form.
      const size_t number = at + 12, close = xml.find('>', number);
      const size_t end = xml.find("</item>", close);
      if (close == std::string::npos || end == std::string::npos) break;
      entries.push_back({depth, xml.substr(close + 1, end - close - 1), atoi(&xml[number])});
    }
  }
  return entries;
}

// Builds one bookmark record with the title between the bytes AE and AF. In the list below style 0
// is a single entry, 16 an entry that opens a group and 17, with an empty title, the end of a
// group.
std::string Bookmark_Record(int style, const std::string &title) {
  return "#BOOKMARK\n" + std::to_string(style) + " \xAE" + title + "\xAF\n";
}

TEST(OliviewPdf, OutlineNestsAsTheBookmarksSay) {
  // As the verification driver writes its chapters: a group per combination
  // with groups of sections inside it, an entry after an inner group is
  // closed, an entry at the top level, a group without a title, and a close
  // with no group open; the third chapter on page 2.
  auto heading = [](const std::string &title, int style) {
    return Bookmark_Record(style, "\xCE@" + title) + Para({"\xCE@" + title});
  };
  // The depth follows from the open groups. "2. Lk 1" opens one, so 2.1 is at depth 1; 2.2 opens
  // another, so 2.2.1 is at 2, and after the close 2.3 is at 1 again. The untitled group before
  // "3. Lk 2" adds no level, so that chapter stays at 0, but it still takes a close of its own.
  // The close after "4. Endergebnis" finds no group open and changes nothing.
  const std::string list =
      heading("1. Eingabeprotokoll", 0) + heading("2. Lk 1", 16) + heading("2.1. Bemessung", 0) +
      heading("2.2. Tragf\x84higkeit", 16) + heading("2.2.1. Biegung", 0) +
      Bookmark_Record(17, "") + heading("2.3. Nachweise", 16) + heading("2.3.1. Ergebnis", 0) +
      Bookmark_Record(17, "") + heading("2.4. Steifigkeit", 0) + Bookmark_Record(17, "") +
      Bookmark_Record(16, "") + heading("3. Lk 2", 16) + Para(Numbered_Lines("Zeile", 60)) +
      heading("3.1. Bemessung", 0) + Bookmark_Record(17, "") + Bookmark_Record(17, "") +
      heading("4. Endergebnis", 0) + Bookmark_Record(17, "") + heading("5. Vorschriften", 0);
  // The 60 lines between "3. Lk 2" and 3.1 overflow the first page, which is why the chapter is on
  // page 1 but its section on page 2. The titles are expected in UTF-8: byte 84 of the list
  // becomes C3 A4.
  const std::vector<Outline_Entry> expected = {{0, "1. Eingabeprotokoll", 1},
                                               {0, "2. Lk 1", 1},
                                               {1, "2.1. Bemessung", 1},
                                               {1, "2.2. Tragf\xC3\xA4higkeit", 1},
                                               {2, "2.2.1. Biegung", 1},
                                               {1, "2.3. Nachweise", 1},
                                               {2, "2.3.1. Ergebnis", 1},
                                               {1, "2.4. Steifigkeit", 1},
                                               {0, "3. Lk 2", 1},
                                               {1, "3.1. Bemessung", 2},
                                               {0, "4. Endergebnis", 2},
                                               {0, "5. Vorschriften", 2}};
  Temp_Dir dir;
  const std::string oli = dir.file("base_01.OLI"), pdf = dir.file("base_01.pdf");
  ASSERT_TRUE(Write_File_Bytes(oli, list));
  ASSERT_EQ(Render_To_Pdf(oli, pdf), 0);
  const std::vector<Outline_Entry> outline = Pdf_Outline(pdf, dir);
  ASSERT_EQ(outline.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(outline[i] == expected[i])
        << i << ": " << outline[i].depth << " " << outline[i].title << " " << outline[i].page;
  // Each entry points at the top of its heading line.
  Oli_Document doc;
  // Pdf_Outline gives depth, title and page but no height, so the list is parsed and laid out once
  // more to check the positions.
  ASSERT_EQ(Parse_OLI_Document(list.data(), list.size(), &doc, nullptr), 0);
  Oli_Layout layout;
  Oli_Layout_Document(&doc, &layout, nullptr);
  ASSERT_EQ(layout.bookmarks.size(), expected.size());
  for (const Oli_Layout_Bookmark &mark : layout.bookmarks) {
    // Pages count from 1 but are stored from 0. The at() throws on a page number out of range
    // instead of reading past the end.
    const Oli_Layout_Page &page = layout.pages.at(static_cast<size_t>(mark.page - 1));
    bool found = false;
    for (const Oli_Layout_Item &item : page.items) {
      std::string text;
      // A line may be split into several runs, so their texts are joined before the comparison.
      // They are in the list's own encoding while the bookmark title is UTF-8, hence the
      // conversion.
      for (const Oli_Run &run : item.runs) text += run.text;
      if (Oli_Text_To_Utf8(text.data(), text.size()) != mark.title) continue;
      found = true;
      // The target lies 0.97 of the font size above the item's y. For a 12 pt heading at y = 100
      // this gives 100 - 11.64 = 88.36.
      EXPECT_NEAR(mark.y, item.y - 0.97 * item.size_pt, 0.01) << mark.title;
    }
    // Without this check a title that matches no printed line would pass, because the height
    // comparison would never run.
    EXPECT_TRUE(found) << mark.title;
  }
}

TEST(OliviewPdf, LongListHasNumberedPages) {
  Temp_Dir dir;
  Reset_OLI_Writer_State();
  FILE *s = tmpfile();
  // At 57 lines on the first page two such pages hold 114, so 150 lines need a third.
  for (int i = 1; i <= 150; ++i) Print_OLI_Text(s, "Zeile %d der langen Liste\n", i);
  End_OLI_Text(s);
  std::string oli = dir.file("long.OLI"), pdf = dir.file("long.pdf");
  ASSERT_TRUE(Write_File_Bytes(oli, Stream_Bytes(s)));
  fclose(s);
  Reset_OLI_Writer_State();
  ASSERT_EQ(Render_To_Pdf(oli, pdf), 0);
  std::string second = Pdf_Text(pdf, dir, 2, 2);
  EXPECT_NE(second.find("Seite 2"), std::string::npos) << second;
  EXPECT_NE(second.find("Zeile 58 der langen Liste"), std::string::npos);
  EXPECT_EQ(second.find("Zeile 57 der langen Liste"), std::string::npos);
  EXPECT_NE(Pdf_Text(pdf, dir, 3, 3).find("Seite 3"), std::string::npos);
}

// ---- PNG ------------------------------------------------------------------

TEST(OliviewPng, PageLooksLikeTheGoldenImage) {
  // With other fonts the letters and line breaks would differ from the golden image for reasons
  // that are no error, so the test is skipped, not failed.
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  Temp_Dir dir;
  std::string oli = dir.file("base_01.OLI"), png = dir.file("page_1.png");
  ASSERT_TRUE(Write_File_Bytes(oli, Sample_List()));
  Oliview_Options options = Oliview_Options();
  options.png_path = png.c_str();
  options.png_page = 1;
  // The size follows from the A4 sheet: 21 / 2.54 * 100 = 826.8, rounded to 827 pixels, and 29.7 /
  // 2.54 * 100 = 1169.3, rounded to 1169.
  options.png_dpi = 100;
  ASSERT_EQ(Render_OLI_File(oli.c_str(), &options), 0);
  {
    Surface_Ptr image(cairo_image_surface_create_from_png(png.c_str()));
    ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(image.get()), 827); // 21 cm at 100 dpi
    EXPECT_EQ(cairo_image_surface_get_height(image.get()), 1169);
    // The page is white in its corner.
    const unsigned char *corner = cairo_image_surface_get_data(image.get());
    // The AND of the three colour bytes is 0xFF only if each of them is, so one comparison tells
    // that the first pixel is white.
    EXPECT_EQ(corner[0] & corner[1] & corner[2], 0xFF);
  }
  Expect_Png_Golden(png, "oliview/page_1.png");
}

TEST(OliviewPng, PagesOfTheExamplesLookLikeTheirReferences) {
  // Pages the keeps and the line breaker set: a run of sub-headings at the
  // top of the page they moved to (POS1), a result table kept whole with its
  // legend and a unit with its number after a comma (POS2), a stress value
  // at its stop after two tabs (POS3), a table with its legend (POS5); the
  // welds' lines whose paragraph keeps two lines at the page's top (POS1
  // page 3), symbols with their "=" and value on one line (POS2 page 10),
  // the cover plates' section with both thicknesses at each flange apart
  // (POS5 page 1).
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  const struct {
    const char *position;
    int page;
  } pages[] = {{"POS1", 3}, {"POS1", 5}, {"POS2", 6}, {"POS2", 10},
               {"POS3", 4}, {"POS5", 1}, {"POS5", 3}};
  Temp_Dir dir;
  for (const auto &p : pages) {
    SCOPED_TRACE(p.position);
    const std::string oli = Golden_Path(std::string("examples/") + p.position + "_01.OLI");
    // The name serves twice, for the file written here and for the reference: page 3 of POS1 is
    // POS1_page3.png in both folders.
    const std::string name = std::string(p.position) + "_page" + std::to_string(p.page) + ".png";
    const std::string png = dir.file(name);
    Oliview_Options options = Oliview_Options();
    options.png_path = png.c_str();
    options.png_page = p.page;
    options.png_dpi = 75;
    ASSERT_EQ(Render_OLI_File(oli.c_str(), &options), 0);
    Expect_Png_Golden(png, "oliview/pages/" + name);
  }
}

TEST(OliviewPng, PagesThatAreNotThereAndOutputsThatCannotBeWritten) {
  Temp_Dir dir;
  std::string oli = Golden_Path("stahl_ec3/olidoc_head.oli");
  Oliview_Options options = Oliview_Options();
  std::string png = dir.file("p.png");
  options.png_path = png.c_str();
  // Pages count from 1 and this list has a single page, so 0 and 2 are the nearest numbers on
  // either side. The renderer answers 3 for such a page, 1 for an input it cannot read and 2 for
  // an output it cannot write.
  for (int page : {0, 2}) {
    options.png_page = page;
    EXPECT_EQ(Render_OLI_File(oli.c_str(), &options), 3) << page;
  }
  EXPECT_TRUE(Read_File_Bytes(png).empty());
  // The page is made valid again so that the failures below can come only from the missing input
  // or the missing folder.
  options.png_page = 1;
  EXPECT_EQ(Render_OLI_File(dir.file("missing.OLI").c_str(), &options), 1);
  std::string nowhere = dir.file("no/such/folder/x.pdf");
  Oliview_Options pdf = Oliview_Options();
  pdf.pdf_path = nowhere.c_str();
  EXPECT_EQ(Render_OLI_File(oli.c_str(), &pdf), 2);
  options.png_path = nowhere.c_str();
  EXPECT_EQ(Render_OLI_File(oli.c_str(), &options), 2);
}

TEST(OliviewPng, OutputsReplaceTheTargetAndNeverWriteThroughALink) {
  Temp_Dir dir;
  const std::string oli = Golden_Path("stahl_ec3/olidoc_head.oli");
  const std::string elsewhere = dir.file("elsewhere.txt");
  ASSERT_TRUE(Write_File_Bytes(elsewhere, "kept\n"));
  for (const char *name : {"list.pdf", "page.png"}) {
    SCOPED_TRACE(name);
    const std::string target = dir.file(name);
    // The link stands where the output is to go before anything is rendered. Writing through it
    // would destroy the text in elsewhere.txt; the output has to take the link's place instead.
    ASSERT_EQ(symlink(elsewhere.c_str(), target.c_str()), 0);
    Oliview_Options options = Oliview_Options();
    const bool pdf = std::string(name) == "list.pdf";
    options.pdf_path = pdf ? target.c_str() : nullptr;
    options.png_path = pdf ? nullptr : target.c_str();
    options.png_page = 1;
    options.png_dpi = 20;
    EXPECT_EQ(Render_OLI_File(oli.c_str(), &options), 0);
    struct stat st;
    // This must be lstat: stat would follow a link that was still there and report the regular
    // file behind it, and the test would pass wrongly.
    ASSERT_EQ(lstat(target.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0644u);
    EXPECT_EQ(Read_File_Bytes(target).compare(0, 4, pdf ? "%PDF" : "\x89PNG"), 0);
    EXPECT_EQ(Read_File_Bytes(elsewhere), "kept\n");
  }
  // No temporary is left behind.
  int entries = 0;
  for (const auto &entry : std::filesystem::directory_iterator(dir.path())) {
    (void)entry;
    ++entries;
  }
  // The three are elsewhere.txt, list.pdf and page.png. A temporary file that was not renamed or
  // removed would be a fourth.
  EXPECT_EQ(entries, 3);
}

// ---- The command ----------------------------------------------------------

TEST(OliviewCommand, ArgumentsAndExitCodes) {
  Temp_Dir dir;
  const std::string command = std::string(TRELIX_BIN_DIR) + "/oliview";
  const std::string oli = Golden_Path("stahl_ec3/olidoc_head.oli");
  const std::string pdf = dir.file("out.pdf"), png = dir.file("out.png");
  // The command's exit codes differ from the renderer's: 2 stands for a request that makes no
  // sense and 1 for a file that cannot be read or written. A page that is not there, 3 from the
  // renderer, therefore ends as 2, and an output that cannot be written, 2 from the renderer, as
  // 1.
  struct Case {
    const char *name;
    std::vector<std::string> args;
    long status;
  } cases[] = {
      {"no arguments", {}, 2},
      {"no output", {oli}, 2},
      {"unknown option", {oli, "-o", pdf, "--fast"}, 2},
      {"missing value", {oli, "-o"}, 2},
      {"png without file", {oli, "-o", pdf, "--png", "1"}, 2},
      {"file without png", {oli, "-o", pdf, "-O", png}, 2},
      {"page not a number", {oli, "--png", "eins", "-O", png}, 2},
      {"dpi out of range", {oli, "-o", pdf, "--dpi", "0"}, 2},
      {"two inputs", {oli, oli, "-o", pdf}, 2},
      {"page not there", {oli, "--png", "5", "-O", png}, 2},
      {"input unreadable", {dir.file("missing.OLI"), "-o", pdf}, 1},
      {"output not writable", {oli, "-o", dir.file("no/such.pdf")}, 1},
      {"pdf", {oli, "-o", pdf}, 0},
      {"pdf and png", {oli, "-o", pdf, "--png", "1", "-O", png, "--dpi", "50"}, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    // Both outputs are removed before each run, so a case that should succeed cannot pass on a
    // file left by the one before. For the same reason "pdf and png" has to stay last: its PNG is
    // measured after the loop.
    remove(pdf.c_str());
    remove(png.c_str());
    std::vector<std::string> args = {command};
    args.insert(args.end(), k.args.begin(), k.args.end());
    std::string output;
    EXPECT_EQ(Run_Program(args, &output, dir), k.status) << output;
    // Each exit with 2 comes with the usage text, the absent page included. A successful run
    // prints nothing at all.
    if (k.status == 2) {
      EXPECT_NE(output.find("usage: oliview LIST.OLI [-o LIST.pdf]"), std::string::npos) << output;
    }
    if (k.status == 0) {
      EXPECT_EQ(Read_File_Bytes(pdf).compare(0, 5, "%PDF-"), 0);
      EXPECT_TRUE(output.empty()) << output;
    }
  }
  // 21 cm at 50 dpi.
  Surface_Ptr image(cairo_image_surface_create_from_png(png.c_str()));
  // 21 / 2.54 * 50 = 413.4, rounded to 413 pixels.
  EXPECT_EQ(cairo_image_surface_get_width(image.get()), 413);
}

// Runs a program with an argument vector, its standard output and error
// into files of their own; its exit status, and what it wrote to each.
long Run_Program_Split(const std::vector<std::string> &args, std::string *out, std::string *err,
                       const Temp_Dir &dir) {
  std::vector<char *> argv;
  for (const std::string &arg : args) argv.push_back(const_cast<char *>(arg.c_str()));
  argv.push_back(nullptr);
  const std::string out_file = dir.file("run.stdout"), err_file = dir.file("run.stderr");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The files are opened in the child as descriptors 1 and 2, so the test's own output is
  // untouched. Truncation matters because a test calls this several times with the same folder and
  // must not see the text of an earlier run.
  posix_spawn_file_actions_addopen(&actions, 1, out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  pid_t pid = 0;
  // posix_spawn returns an error number, not -1, and takes argv[0] as a path without searching
  // PATH. The cast above only fits its signature; the strings are not changed.
  const int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  *out = Read_File_Bytes(out_file);
  *err = Read_File_Bytes(err_file);
  // A program ended by a signal gives -1, the same as one that could not be started, so neither
  // can be mistaken for an exit code.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(OliviewCommand, HelpIsTheUsageAndAFailedOutputIsNamedWithItsCause) {
  Temp_Dir dir;
  const std::string command = std::string(TRELIX_BIN_DIR) + "/oliview";
  std::string out, err;
  // Asked for, the usage goes to standard output, and the command succeeds.
  for (const char *help : {"--help", "-h"}) {
    SCOPED_TRACE(help);
    EXPECT_EQ(Run_Program_Split({command, help}, &out, &err, dir), 0);
    // A reverse search limited to position 0 finds the text only at the very start, so this
    // demands that nothing precedes the usage.
    EXPECT_EQ(out.rfind("usage: oliview LIST.OLI [-o LIST.pdf]", 0), 0u) << out;
    EXPECT_NE(out.find("\n       oliview --help\n"), std::string::npos) << out;
    EXPECT_EQ(err, "");
  }
  // An output in a folder that is not there: the file and the cause.
  const std::string oli = Golden_Path("stahl_ec3/olidoc_head.oli");
  const std::string spf = Golden_Path("wtools/woliplot_drawing.spf");
  const std::string nowhere = dir.file("no/such.pdf"), png = dir.file("no/page.png");
  const struct {
    const char *name;
    std::vector<std::string> args;
    std::string path;
  } cases[] = {{"list as PDF", {oli, "-o", nowhere}, nowhere},
               {"page as PNG", {oli, "--png", "1", "-O", png}, png},
               {"plot as PDF", {spf, "-o", nowhere}, nowhere}};
  for (const auto &k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<std::string> args = {command};
    args.insert(args.end(), k.args.begin(), k.args.end());
    EXPECT_EQ(Run_Program_Split(args, &out, &err, dir), 1);
    // The whole message is compared, with the path as given on the command line and the system's
    // wording for a missing folder. The plot file has to give the same sentence as the list.
    EXPECT_EQ(err, "oliview: cannot write the output " + k.path + ": No such file or directory\n");
    EXPECT_EQ(out, "");
  }
  // A write that fails at its end (a full disk): the PDF and its cause are
  // kept for the command; the old file stays.
  const std::string pdf = dir.file("list.pdf");
  ASSERT_TRUE(Write_File_Bytes(pdf, "old"));
  Oliview_Options options = Oliview_Options();
  options.pdf_path = pdf.c_str();
  for (int fault : {SAVE_FAULT_FLUSH, SAVE_FAULT_RENAME}) {
    SCOPED_TRACE(fault);
    Oli_Clear_Write_Failure();
    // The fault is a variable of this process, so the renderer is called directly; a started
    // command would not see it. It has to be set back right after the call, or each later save in
    // the test program would fail too.
    Save_Fault_Point = fault;
    EXPECT_EQ(Render_OLI_File(oli.c_str(), &options), 2);
    Save_Fault_Point = SAVE_FAULT_NONE;
    EXPECT_EQ(Oli_Last_Write_Failure()->path, pdf);
    EXPECT_FALSE(Oli_Last_Write_Failure()->cause.empty());
    // Both faults come late, at the flush and at the rename. That the old content survives shows
    // that the new PDF is not written into the target itself.
    EXPECT_EQ(Read_File_Bytes(pdf), "old");
  }
  Oli_Clear_Write_Failure();
  // The record was cleared just before, so the check below shows that a successful rendering does
  // not enter a failure of its own.
  EXPECT_EQ(Render_OLI_File(oli.c_str(), &options), 0);
  EXPECT_TRUE(Oli_Last_Write_Failure()->path.empty());
}

TEST(OliviewCommand, DevicesFoldersAndSpecialFilesAreRefused) {
  // The outputs go to regular files: a device name, a folder, a FIFO or a
  // link to a device is refused with a message and exit code 1, and
  // nothing is written there or on standard output.
  const char *devices[] = {"/dev/stdout", "/dev/null", "/dev/fd/1", "/proc/self/fd/1",
                           "/dev/new.pdf"};
  // The last name does not exist, so the refusal has to come from the name and not from what is
  // found there. An ASSERT, since the command must not be started on such paths if the refusal
  // does not work.
  for (const char *device : devices) ASSERT_EQ(Oli_Output_Refused(device, nullptr), 1) << device;
  // A file system mounted below /dev holds regular files.
  struct stat shm;
  // Not each system mounts this folder, so the counterexample is tried only where it exists.
  if (stat("/dev/shm", &shm) == 0 && S_ISDIR(shm.st_mode)){
    EXPECT_EQ(Oli_Output_Refused("/dev/shm/list.pdf", nullptr), 0);
  }
  Temp_Dir dir;
  const std::string command = std::string(TRELIX_BIN_DIR) + "/oliview";
  const std::string oli = Golden_Path("stahl_ec3/olidoc_head.oli");
  const std::string fifo = dir.file("pipe.pdf"), folder = dir.file("folder.pdf");
  const std::string link = dir.file("link.png");
  // Opening a FIFO for writing blocks until someone reads from it. If the refusal failed, the test
  // could hang here instead of reporting an error.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  ASSERT_EQ(symlink("/dev/null", link.c_str()), 0);
  const std::string spf = Golden_Path("wtools/woliplot_drawing.spf");
  struct Case {
    const char *name;
    std::vector<std::string> args;
    std::string refused;
  } cases[] = {
      {"pdf to standard output", {oli, "-o", "/dev/stdout"}, "/dev/stdout is a device name"},
      {"png to standard output",
       {oli, "--png", "1", "-O", "/dev/stdout"},
       "/dev/stdout is a device name"},
      {"pdf to a device", {oli, "-o", "/dev/null"}, "/dev/null is a device name"},
      {"pdf into a FIFO", {oli, "-o", fifo}, fifo + " is a folder, a device or another"},
      {"pdf onto a folder", {oli, "-o", folder}, folder + " is a folder, a device or another"},
      {"png through a link to a device",
       {oli, "--png", "1", "-O", link},
       link + " is a link to a folder, a device"},
      {"plot to standard output", {spf, "-o", "/dev/stdout"}, "/dev/stdout is a device name"},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    std::vector<std::string> args = {command};
    args.insert(args.end(), k.args.begin(), k.args.end());
    std::string output;
    EXPECT_EQ(Run_Program(args, &output, dir), 1) << output;
    EXPECT_NE(output.find("oliview: " + k.refused), std::string::npos) << output;
    EXPECT_NE(output.find("the output goes to a regular file only"), std::string::npos);
    // Run_Program collects standard output as well, so these two checks would notice PDF or PNG
    // data sent there despite the message.
    EXPECT_EQ(output.find("%PDF"), std::string::npos);
    EXPECT_EQ(output.find("PNG"), std::string::npos);
  }
  struct stat st;
  // A renderer that writes a temporary and renames it could replace the special file itself. The
  // lstat calls show that the links are still links and the FIFO is still a FIFO.
  ASSERT_EQ(lstat("/dev/stdout", &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  ASSERT_EQ(lstat(fifo.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  ASSERT_EQ(lstat(link.c_str(), &st), 0);
  EXPECT_TRUE(S_ISLNK(st.st_mode));
  // Nothing but the three entries made above.
  int entries = 0;
  // The output file of Run_Program lies in the same folder and is left out of the count. What
  // remains is the FIFO, the folder and the link.
  for (const auto &entry : std::filesystem::directory_iterator(dir.path()))
    entries += entry.path().filename() != "run.out";
  EXPECT_EQ(entries, 3);
}

TEST(OliviewCommand, LayoutCheckListsTheOverlapsAndFailsOnThem) {
  Temp_Dir dir;
  const std::string command = std::string(TRELIX_BIN_DIR) + "/oliview";
  // A line restored over a frame of 6 x 3 cm, and the same list with the line
  // below the frame.
  const std::string frame =
      "#STOREY\n1\n#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 6 0 3\n 24  0 0 6 3\n -1\n";
  const std::string line = "\n#SHOWPARA\n0x0\n4\n-1\n Kopfplatte\n#END_OF_TEXT\n0x0\n-1\n";
  const std::string over = dir.file("over.OLI"), clear = dir.file("clear.OLI");
  // The frame first stores the height on the page under number 1. Going back to it puts the text
  // at the frame's top; without that record the text follows below, as in the clear list.
  ASSERT_TRUE(Write_File_Bytes(over, frame + "#RESTOREY\n1\n" + line));
  ASSERT_TRUE(Write_File_Bytes(clear, frame + line));
  const std::string pdf = dir.file("over.pdf");
  std::string output;
  // The overlap is told on standard output; the PDF is still written.
  EXPECT_EQ(Run_Program({command, over, "--check-layout", "-o", pdf}, &output, dir), 3);
  EXPECT_EQ(output, "page 1: graphic of line 3 (x 2.00-8.00 cm, y 2.39-5.39 cm) over text of line "
                    "13 (x 2.03-3.81 cm, y 2.36-2.70 cm): \"Kopfplatte\"\n1 overlap\n");
  EXPECT_EQ(Read_File_Bytes(pdf).compare(0, 5, "%PDF-"), 0);
  // The check counts as a task of its own, so no output file has to be named. Exit code 3 is kept
  // for findings, apart from 1 and 2 for failures.
  EXPECT_EQ(Run_Program({command, clear, "--check-layout"}, &output, dir), 0);
  EXPECT_EQ(output, "no overlaps\n");
  // Plot files have no text to check.
  EXPECT_EQ(Run_Program({command, Golden_Path("wtools/woliplot_drawing.spf"), "--check-layout"},
                        &output, dir),
            2);
}

TEST(OliviewCommand, LabelCheckListsTextsOnTheirDrawingsLinesAndFailsOnThem) {
  Temp_Dir dir;
  const std::string command = std::string(TRELIX_BIN_DIR) + "/oliview";
  // A 6 x 3 cm drawing with a line and a label, once through the label's
  // capitals and once 0.5 cm below its base line.
  const auto list = [](const char *line_y) {
    return std::string("#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 6 0 3\n 13 0.4\n 1  0 ") + line_y +
           " 6 " + line_y + "\n 9 1 1.5 1 1.5 201 \xAEHEH\xAF\n -1\n";
  };
  const std::string on = dir.file("on.OLI"), clear = dir.file("clear.OLI");
  ASSERT_TRUE(Write_File_Bytes(on, list("1.6")));
  ASSERT_TRUE(Write_File_Bytes(clear, list("1.0")));
  std::string output;
  EXPECT_EQ(Run_Program({command, on, "--check-labels"}, &output, dir), 3);
  EXPECT_EQ(output.rfind("line 8: \"HEH\" on line 7 (record 1), ", 0), 0u) << output;
  EXPECT_NE(output.find(" px\n1 label collisions\n"), std::string::npos) << output;
  EXPECT_EQ(Run_Program({command, clear, "--check-labels"}, &output, dir), 0);
  EXPECT_EQ(output, "no label collisions\n");
}

TEST(OliviewCommand, PlotFileGoesToThePlotViewer) {
  Temp_Dir dir;
  const std::string command = std::string(TRELIX_BIN_DIR) + "/oliview";
  const std::string pdf = dir.file("plot.pdf");
  std::string output;
  EXPECT_EQ(
      Run_Program({command, Golden_Path("wtools/woliplot_drawing.spf"), "-o", pdf}, &output, dir),
      0)
      << output;
  EXPECT_EQ(Read_File_Bytes(pdf).compare(0, 5, "%PDF-"), 0);
}

// ---- View and print -------------------------------------------------------

class OliviewQuick : public ::testing::Test {
protected:
  // Both programs are pointed at names that do not exist, so no test can open a real viewer or
  // send paper to a real printer unless it sets up a script of its own.
  void SetUp() override {
    ZekSetQuietMode(0);
    Set_OLI_View_Programs(dir.file("no-viewer").c_str(), dir.file("no-printer").c_str());
    list = dir.file("base_01.OLI");
    ASSERT_TRUE(Write_File_Bytes(list, Sample_List()));
  }
  // The one PDF in TEMP: the list's name with six characters of its own.
  std::string Pdf() const {
    std::string found;
    // The length is 8 for "base_01-", 6 for the free characters and 4 for ".pdf", 18 in all. No
    // match gives an empty string and a second match a text that is no path, so either makes the
    // caller's comparison fail.
    for (const std::string &name : Folder_Entries(temp.path()))
      if (name.size() == 18 && name.compare(0, 8, "base_01-") == 0 &&
          name.compare(14, 4, ".pdf") == 0)
        found = found.empty() ? temp.file(name) : "more than one";
    return found;
  }
  // Quiet mode and the program names belong to the process and outlive the fixture, so they are
  // undone before the folder they point into is gone.
  void TearDown() override {
    ZekSetQuietMode(0);
    Set_OLI_View_Programs(nullptr, nullptr);
  }
  // The order matters: members are built from top to bottom, and temp_env takes its value from
  // temp. They are destroyed the other way round, so the variable is released before its folder.
  Temp_Dir dir, temp;
  Scoped_Env no_display{"DISPLAY", nullptr};
  Scoped_Env temp_env{"TEMP", temp.path().c_str()};
  std::string list;
};

TEST_F(OliviewQuick, ViewWithoutDisplaySaysWhereTheListIs) {
  // Even with a viewer there, no display means no viewer.
  Write_Script(dir.file("viewer"), "echo \"$@\" > " + dir.file("viewer.args") + "\n");
  Set_OLI_View_Programs(dir.file("viewer").c_str(), nullptr);
  int result = -1;
  // The log is emptied first so that it holds just the box of the following call. The box is
  // compared there in full; on standard error only its last line, the path, is checked.
  ZekClearMessageLog();
  std::string said = Capture_Stderr(dir, [&] { result = Quick_OLI_View("0001", list.c_str()); });
  EXPECT_EQ(result, 0);
  const std::string pdf = Pdf();
  // The box goes to standard error without a window.
  EXPECT_EQ(std::string(ZekGetMessageLog()),
            "Keine grafische Anzeige (DISPLAY) für die Vorschau.\nDie Ausgabeliste liegt in\n" +
                pdf);
  EXPECT_EQ(said.substr(said.size() - pdf.size() - 1), pdf + "\n");
  EXPECT_EQ(Read_File_Bytes(pdf).compare(0, 5, "%PDF-"), 0);
  // The viewer is not waited for when it is started, so a missing file right after the call would
  // prove nothing. The pause gives a wrongly started script time to leave its trace.
  ZekSleep(100);
  EXPECT_TRUE(Read_File_Bytes(dir.file("viewer.args")).empty());
  // Quiet mode says nothing.
  ZekSetQuietMode(1);
  said = Capture_Stderr(dir, [&] { result = Quick_OLI_View("0001", list.c_str()); });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(said.empty()) << said;
}

TEST_F(OliviewQuick, ViewWithDisplayStartsTheViewer) {
  // Overrides the fixture's missing DISPLAY for this test. No window is opened, since the viewer
  // is only a script.
  Scoped_Env display("DISPLAY", ":99");
  std::string args = dir.file("viewer.args");
  // The script writes to a second name and then renames it. The test polls for the file meanwhile,
  // and the rename makes it appear complete, never half written.
  Write_Script(dir.file("viewer"),
               "echo \"$@\" > " + args + ".part && mv " + args + ".part " + args + "\n");
  Set_OLI_View_Programs(dir.file("viewer").c_str(), nullptr);
  int result = -1;
  std::string said = Capture_Stderr(dir, [&] { result = Quick_OLI_View("0001", list.c_str()); });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(said.empty()) << said;
  // Waits at most 100 * 50 ms = 5 s for the viewer and goes on as soon as it has written. If it
  // never does, the comparison below fails.
  for (int i = 0; i < 100 && Read_File_Bytes(args).empty(); ++i) ZekSleep(50);
  const std::string pdf = Pdf();
  EXPECT_EQ(Read_File_Bytes(args), pdf + "\n");
  // Without the viewer program the path is told.
  Set_OLI_View_Programs(dir.file("no-viewer").c_str(), nullptr);
  // The message is expected to name the same PDF as the first call, so viewing a list again must
  // not produce a file under a new name.
  said = Capture_Stderr(dir, [&] { result = Quick_OLI_View("0001", list.c_str()); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(said,
            "Kein Programm zur Anzeige eingerichtet (xdg-open).\nDie Ausgabeliste liegt in\n" +
                pdf + "\n");
}

TEST_F(OliviewQuick, PrintWithoutPrinterSaysWhereTheListIs) {
  // The box goes to standard error without a window.
  int result = -1;
  ZekClearMessageLog();
  std::string said = Capture_Stderr(dir, [&] { result = Quick_OLI_Print("0001", list.c_str()); });
  EXPECT_EQ(result, 0);
  const std::string pdf = Pdf();
  EXPECT_EQ(said, "Kein Drucker eingerichtet.\nDie Ausgabeliste liegt in\n" + pdf + "\n");
  EXPECT_EQ(std::string(ZekGetMessageLog()),
            "Kein Drucker eingerichtet.\nDie Ausgabeliste liegt in\n" + pdf);
  EXPECT_EQ(Read_File_Bytes(pdf).compare(0, 5, "%PDF-"), 0);
  // A printer program that refuses (no destination) says that it failed.
  Write_Script(dir.file("lp"), "exit 1\n");
  Set_OLI_View_Programs(nullptr, dir.file("lp").c_str());
  said = Capture_Stderr(dir, [&] { result = Quick_OLI_Print("0001", list.c_str()); });
  EXPECT_EQ(result, 0);
  EXPECT_EQ(said, "Die Ausgabeliste konnte nicht gedruckt werden.\nDie Ausgabeliste liegt in\n" +
                      pdf + "\n");
}

TEST_F(OliviewQuick, PrintSendsThePdfToThePrinter) {
  std::string args = dir.file("lp.args");
  Write_Script(dir.file("lp"), "echo \"$@\" > " + args + "\n");
  Set_OLI_View_Programs(nullptr, dir.file("lp").c_str());
  int result = -1;
  // The script writes its file directly, without the rename used for the viewer: printing returns
  // only after the program has ended, so there is nothing to poll for.
  std::string said = Capture_Stderr(dir, [&] { result = Quick_OLI_Print("0001", list.c_str()); });
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(said.empty()) << said;
  EXPECT_EQ(Read_File_Bytes(args), Pdf() + "\n"); // waited for
}

TEST_F(OliviewQuick, UnreadableListIsAnError) {
  // Starts at 0 so that the 1 below can come only from the call. A list that cannot be read is the
  // one case here in which view and print report failure; a missing display, viewer or printer
  // still gives 0.
  int result = 0;
  std::string missing = dir.file("base_02.OLI");
  std::string said = Capture_Stderr(dir, [&] { result = Quick_OLI_View("0001", missing.c_str()); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(said.find("Ausgabeliste:"), std::string::npos);
  said = Capture_Stderr(dir, [&] { result = Quick_OLI_Print("0001", missing.c_str()); });
  EXPECT_EQ(result, 1);
  EXPECT_EQ(said.find("Kein Drucker"), std::string::npos);
}

TEST(OliviewQuickFolder, WithoutTempAPrivateFolderIsMade) {
  // Two folders keep the places apart: the list is in dir and the private folder has to appear in
  // root, so its parent shows that TMPDIR was used.
  Temp_Dir dir, root;
  Scoped_Env no_display("DISPLAY", nullptr);
  Scoped_Env no_temp("TEMP", nullptr);
  Scoped_Env tmpdir("TMPDIR", root.path().c_str());
  std::string list = dir.file("base_03.OLI");
  ASSERT_TRUE(Write_File_Bytes(list, Read_File_Bytes(Golden_Path("stahl_ec3/olidoc_head.oli"))));
  int result = -1;
  std::string said = Capture_Stderr(dir, [&] { result = Quick_OLI_View("0001", list.c_str()); });
  ASSERT_EQ(result, 0);
  // The folder is made in TMPDIR and becomes TEMP for the session.
  const std::string prefix = "Die Ausgabeliste liegt in\n";
  const size_t at = said.find(prefix);
  ASSERT_NE(at, std::string::npos) << said;
  // The path runs from the end of the prefix to the end of the text, less the closing line break:
  // hence the - 1.
  std::string pdf = said.substr(at + prefix.size(), said.size() - at - prefix.size() - 1);
  std::filesystem::path folder = std::filesystem::path(pdf).parent_path();
  EXPECT_EQ(folder.parent_path(), root.path());
  EXPECT_EQ(folder.filename().string().compare(0, 7, "trelix-"), 0) << folder;
  EXPECT_EQ(std::filesystem::path(pdf).filename().string().compare(0, 8, "base_03-"), 0) << pdf;
  ASSERT_NE(ZekGetEnv("TEMP"), nullptr);
  EXPECT_EQ(std::string(ZekGetEnv("TEMP")), folder.string());
  struct stat info;
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  // The folder is open to its owner alone, and the PDF in it is expected with 0600, unlike the
  // 0644 of an output the user names. A list being viewed is thus not readable by other users of a
  // shared temporary folder.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_EQ(info.st_uid, getuid());
  ASSERT_EQ(stat(pdf.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(Read_File_Bytes(pdf).compare(0, 5, "%PDF-"), 0);
  std::filesystem::remove_all(folder);
}

} // namespace
