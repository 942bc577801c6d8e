// A list read block by block and laid out as a stream: the pages handed on
// are those of the whole layout, however far a stored position reaches
// back; the render holds a few pages and lines whatever the length of the
// list, and its PDF is the one of the whole layout.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "common/test_util.h"
#include "oli_list_text_util.h"
#include "platform/oliview/olilayout.h"
#include "platform/oliview/olimodel.h"
#include "platform/oliview/oliview.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/orvantwin.h"
#include "priv/wtools/woliplot.h"
#include "run_program_test_util.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// A framed box of w x h cm.
std::string Box(int w, int h) {
  const std::string size = std::to_string(w) + " 0 " + std::to_string(h);
  return "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 " + size + "\n 24  0 0 " + std::to_string(w) + " " +
         std::to_string(h) + "\n -1\n";
}

// A table with a head of two rows and count rows below it; a bold row
// carries its markup on to the next, and the head leaves it as it is.
std::string Table(int count) {
  std::string out = "#SHOWTABLE\n 0 0 0\n 1 1 -1 -1 3\n 6 20 34\n"
                    " Lk      M          V\n --      ---     ---\n";
  for (int i = 1; i <= count; ++i) {
    char row[80];
    snprintf(row, sizeof row, " %-4d %8.2f %8.2f%s\n", i, 20.0 + i, 10.0 + i / 2.0,
             i % 7 == 3   ? " \xCE"
                            "B!"
             : i % 7 == 4 ? " \xCEr"
                          : "");
    out += row;
  }
  return out + "#END_OF_TEXT\n";
}

std::string Bookmark(const char *title) {
  return std::string("#BOOKMARK\n0 \xAE") + title + "\xAF\n";
}

struct Streamed {
  std::vector<Oli_Finished_Page> pages;
  std::vector<Oli_Layout_Bookmark> bookmarks;
  int page_count;
  Oli_Stream_Held held;
};

void Keep_Page(Oli_Finished_Page *page, void *context) {
  static_cast<Streamed *>(context)->pages.push_back(std::move(*page));
}

// Reads the bytes twice, as the renderer does: the hints, then the stream.
void Stream_Out(const std::string &bytes, Streamed *out) {
  Oli_Block_Reader *reader = Open_OLI_Bytes_Reader(bytes.data(), bytes.size(), nullptr);
  Oli_Block_Reader *ahead = Reopen_OLI_Reader(reader, nullptr);
  Oli_Layout_Hints hints;
  Oli_Begin_Hints(&hints);
  Oli_Block block;
  while (Read_OLI_Block(ahead, &block) > 0) Oli_Add_Hint_Block(&hints, &block);
  Close_OLI_Block_Reader(ahead);
  Oli_Layout_Stream *stream = Oli_Begin_Layout_Stream(&hints, Keep_Page, out);
  while (Read_OLI_Block(reader, &block) > 0) Oli_Stream_Block(stream, &block);
  Oli_End_Layout_Stream(stream);
  out->bookmarks = *Oli_Stream_Bookmarks(stream);
  out->page_count = Oli_Stream_Page_Count(stream);
  out->held = Oli_Stream_Most_Held(stream);
  Oli_Free_Layout_Stream(stream);
  Close_OLI_Block_Reader(reader);
}

std::string Item_Text(const Oli_Layout_Item &item) {
  std::string text;
  for (const Oli_Run &run : item.runs) text += run.text;
  return text;
}

// 1-based page of the text in the streamed pages, 0 when it is not there.
int Streamed_Page_Of(const Streamed &s, const std::string &text) {
  for (const Oli_Finished_Page &page : s.pages)
    for (const Oli_Layout_Item &item : page.page.items)
      if (item.kind == OLI_ITEM_TEXT && Item_Text(item) == text) return page.number;
  return 0;
}

bool Same_Tabs(const Oli_Tabs_Pt &a, const Oli_Tabs_Pt &b) {
  if (a.count != b.count || a.width != b.width) return false;
  for (int i = 0; i < a.count; ++i)
    if (a.stop[i] != b.stop[i]) return false;
  return true;
}

// The streamed pages hold what the whole layout's pages hold, item by item.
void Expect_Same_Pages(const std::string &bytes, const Streamed &s) {
  Oli_Document doc;
  Parse_OLI_Document(bytes.data(), bytes.size(), &doc, nullptr);
  Oli_Layout whole;
  const int pages = Oli_Layout_Document(&doc, &whole, nullptr);
  EXPECT_EQ(s.page_count, pages);
  ASSERT_EQ(s.pages.size(), whole.pages.size());
  for (size_t p = 0; p < s.pages.size(); ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    const Oli_Finished_Page &got = s.pages[p];
    const Oli_Layout_Page &want = whole.pages[p];
    EXPECT_EQ(got.number, static_cast<int>(p) + 1);
    EXPECT_EQ(got.page.header, want.header);
    ASSERT_EQ(got.page.items.size(), want.items.size());
    for (size_t i = 0; i < want.items.size(); ++i) {
      const Oli_Layout_Item &a = got.page.items[i], &b = want.items[i];
      EXPECT_EQ(a.kind, b.kind) << i;
      EXPECT_EQ(Item_Text(a), Item_Text(b)) << i;
      EXPECT_DOUBLE_EQ(a.x + a.dx, b.x + b.dx) << i;
      EXPECT_DOUBLE_EQ(a.y, b.y) << i;
      EXPECT_DOUBLE_EQ(a.width, b.width) << i;
      EXPECT_EQ(a.source_line, b.source_line) << i;
      if (b.kind == OLI_ITEM_TEXT) {
        ASSERT_EQ(a.tabs < 0, b.tabs < 0) << i;
        if (b.tabs >= 0) {
          EXPECT_TRUE(Same_Tabs(got.tabs.at(a.tabs), whole.tabs.at(b.tabs))) << i;
        }
      }
      if (b.kind == OLI_ITEM_GRAFIC) {
        ASSERT_GE(a.block, 0) << i;
        EXPECT_EQ(got.grafics.at(a.block).line, doc.blocks.at(b.block).line) << i;
      }
    }
  }
  ASSERT_EQ(s.bookmarks.size(), whole.bookmarks.size());
  for (size_t i = 0; i < whole.bookmarks.size(); ++i) {
    EXPECT_EQ(s.bookmarks[i].title, whole.bookmarks[i].title);
    EXPECT_EQ(s.bookmarks[i].page, whole.bookmarks[i].page) << s.bookmarks[i].title;
    EXPECT_DOUBLE_EQ(s.bookmarks[i].y, whole.bookmarks[i].y) << s.bookmarks[i].title;
    EXPECT_EQ(s.bookmarks[i].parent, whole.bookmarks[i].parent);
  }
}

// ---- The stream lays out as the whole layout does ------------------------

TEST(OliStream, PagesAreThoseOfTheWholeLayout) {
  // 57 lines fill a page.
  const std::string two_pages = Para(Numbered_Lines("Zeile", 70));
  const std::string side_rows = "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1 2\n 34 40\n"
                                " Einwirkungsart                     Sup   Inf\n"
                                " Fl\x81ssigkeitsdruck/Maschinenlasten   1.35  1.00\n"
                                "#END_OF_TEXT\n";
  struct Case {
    const char *name;
    std::string list;
    const char *beside; // a text that a restore puts back on page 1
    int most_pages = 0; // the most pages held; 0: not counted
  } cases[] = {
      {"restored to the page before",
       "#STOREY\n1\n" + two_pages + "#RESTOREY\n1\n#MARGINS\n1 10 0\n" + Para({"Daneben"}) +
           "#YPOS\n4 0\n" + two_pages,
       "Daneben"},
      {"kept by #SETYPOS",
       Para({"Kopf"}) + "#SETYPOS\n768 0\n" + two_pages + two_pages +
           "#SETMARGINS\n257 10 0\n#SETYPOS\n1024 0\n" + Para({"Zurueck"}),
       "Zurueck"},
      {"restored again later",
       "#STOREY\n2\n" + two_pages + "#RESTOREY\n2\n" + Para({"Erstens"}) + two_pages +
           "#RESTOREY\n2\n" + Para({"Zweitens"}),
       "Zweitens"},
      {"stored and never restored", "#STOREY\n3\n" + two_pages + two_pages + two_pages, nullptr},
      {"restore without #RESTORE bit",
       "#SETYPOS\n768 0\n" + two_pages + "#SETYPOS\n1028 0\n" + Para({"Unten"}), nullptr},
      {"table set beside",
       "#STOREY\n4\n" + side_rows + "#RESTOREY\n4\n#RESERVE\n3\n#MARGINS\n1 9.5 0\n" + side_rows +
           "#YPOS\n4 0\n#MARGINS\n1 0 0\n" + two_pages,
       nullptr},
      {"graphics and tabs",
       "#STOREY\n5\n" + Box(6, 20) + "#RESTOREY\n5\n#MARGINS\n1 7 0\n" +
           "\n#SHOWPARA\n0x40\n4\n0x0 2\n1 3.5\n1 6\n-1\n A╬tB╬tC\n"
           "#END_OF_TEXT\n0x0\n-1\n" +
           "#YPOS\n4 0\n#MARGINS\n1 0 0\n" + Box(6, 20) + Para({"Nachher"}) + "#RESTOREY\n5\n" +
           Para({"Wieder oben"}),
       "Wieder oben"},
      {"empty pages in the middle and at the end",
       Para({"Erste"}) + "#YPOS\n1 60\n#YPOS\n1 60\n" + Para({"Dritte"}) + Bookmark("Ende") +
           "#CONTENTS\n POS. 2: Riegel\n#NEWPAGE\n#YPOS\n1 60\n",
       nullptr},
      {"table of many pages", Para({"Kopf"}) + Table(600) + Para({"Schluss"}), nullptr, 2},
      {"restored across a table of many pages",
       "#STOREY\n6\n" + Table(300) + "#RESTOREY\n6\n#MARGINS\n1 12 0\n" + Para({"Oben"}), "Oben"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    Streamed s;
    Stream_Out(c.list, &s);
    Expect_Same_Pages(c.list, s);
    if (c.beside) {
      EXPECT_EQ(Streamed_Page_Of(s, c.beside), 1);
    }
    if (c.most_pages > 0) {
      EXPECT_GE(s.page_count, 10);
      EXPECT_LE(s.held.pages, c.most_pages);
    }
  }
}

// A long table holds a row at a time: its pages are those of a short table
// of the same rows for as far as the short one goes (same columns, same
// width), its head repeated and the bold markup running on from row to row.
// It begins where its head and first row no longer fit below the text (two
// rows would), and its last row leaves the bold markup on.
TEST(OliStream, LongTableIsSetAsAShortOne) {
  const std::string text = Para(Numbered_Lines("Zeile", 54)), long_list = text + Table(395),
                    short_list = text + Table(150);
  Oli_Document long_doc, short_doc;
  Parse_OLI_Document(long_list.data(), long_list.size(), &long_doc, nullptr);
  Parse_OLI_Document(short_list.data(), short_list.size(), &short_doc, nullptr);
  Oli_Layout long_layout, short_layout;
  ASSERT_GE(Oli_Layout_Document(&long_doc, &long_layout, nullptr), 8);
  ASSERT_EQ(Oli_Layout_Document(&short_doc, &short_layout, nullptr), 4);
  ASSERT_EQ(long_layout.pages[0].items.size(), 54u);
  int bold = 0;
  for (int p = 0; p < 2; ++p) {
    SCOPED_TRACE("page " + std::to_string(p + 1));
    const std::vector<Oli_Layout_Item> &a = long_layout.pages[p].items,
                                       &b = short_layout.pages[p].items;
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
      EXPECT_EQ(a[i].kind, b[i].kind) << i;
      EXPECT_EQ(Item_Text(a[i]), Item_Text(b[i])) << i;
      EXPECT_DOUBLE_EQ(a[i].x + a[i].dx, b[i].x + b[i].dx) << i;
      EXPECT_DOUBLE_EQ(a[i].y, b[i].y) << i;
      EXPECT_DOUBLE_EQ(a[i].x2, b[i].x2) << i;
      EXPECT_DOUBLE_EQ(a[i].y2, b[i].y2) << i;
      ASSERT_EQ(a[i].runs.size(), b[i].runs.size()) << i;
      for (size_t k = 0; k < a[i].runs.size(); ++k) {
        EXPECT_EQ(a[i].runs[k].face, b[i].runs[k].face) << i;
        bold += a[i].runs[k].face == OLI_FACE_BOLD;
      }
    }
  }
  EXPECT_GT(bold, 0);
  // Each page begins with the head.
  for (int p = 1; p < 3; ++p) {
    const Oli_Layout_Item *first = nullptr;
    for (const Oli_Layout_Item &item : long_layout.pages[p].items)
      if (item.kind == OLI_ITEM_TEXT && !first) first = &item;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Item_Text(*first), "Lk");
  }
}

// ---- What a render holds ---------------------------------------------------

// A list of the program's writers, sections of a heading, a sketch with
// text set beside it through a stored position, and tabbed check lines; the
// position stored at the start is never restored.
std::string Long_List(int sections) {
  Reset_List_Writers();
  FILE *s = tmpfile();
  OLI_storeYPosition(s, 7);
  for (int n = 1; n <= sections; ++n) {
    Print_Heading(s, 1, "Abschnitt %d", n);
    OLI_storeYPosition(s, 1);
    Plot_Open_Grafic(s, 0, 0, 60, 40, 0.1, 0.1, 0, nullptr);
    Plot_Rectangle(5, 5, 55, 35);
    fprintf(s, " -1\n");
    OLI_restoreYPosition(s, 1);
    OLI_setMarginsCM(s, 1, 7, 0);
    Print_OLI_Text(s, "Stirnblech %d neben der Skizze\n", n);
    End_OLI_Text(s);
    OLI_setYPositionCM(s, 4, 0);
    OLI_setMarginsCM(s, 1, 0, 0);
    double stops[2] = {20, 32};
    Set_OLI_Tabs(2, nullptr, stops, 2);
    for (int i = 0; i < 30; ++i)
      Print_OLI_Text(s, "Reihe %d╬t%6.2lf kN╬t%s\n", i + 1, 3.5 * i + n, Verdict_Ok());
    Clear_OLI_Tabs();
    End_OLI_Text(s);
  }
  std::string bytes = Stream_Bytes(s);
  fclose(s);
  Reset_OLI_Writer_State();
  Reset_Plot_State();
  return bytes;
}

int Count_Of(const std::string &text, const std::string &part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// The bytes of a PDF without its creation date, which tells when it was made.
std::string Pdf_Without_Date(const std::string &path) {
  std::string bytes = Read_File_Bytes(path);
  size_t at = bytes.find("/CreationDate (");
  if (at != std::string::npos) bytes.erase(at, bytes.find(')', at) - at);
  return bytes;
}

// Renders the list to the PDF, counting what is held.
Oliview_Counts Render_Counted(const std::string &oli, const std::string &pdf) {
  Oliview_Counts counts = Oliview_Counts();
  Oliview_Options options = Oliview_Options();
  options.pdf_path = pdf.c_str();
  options.counts = &counts;
  EXPECT_EQ(Render_OLI_File(oli.c_str(), &options), 0);
  return counts;
}

TEST(OliStreamRender, HoldsAFewPagesWhateverTheLengthOfTheList) {
  Temp_Dir dir;
  const int sections = 60;
  const std::string list = Long_List(sections);
  const std::string oli = dir.file("long_01.OLI"), pdf = dir.file("long.pdf");
  ASSERT_TRUE(Write_File_Bytes(oli, list));
  const Oliview_Counts counts = Render_Counted(oli, pdf);
  const std::string short_oli = dir.file("short_01.OLI");
  ASSERT_TRUE(Write_File_Bytes(short_oli, Long_List(sections / 4)));
  const Oliview_Counts fewer = Render_Counted(short_oli, dir.file("short.pdf"));

  Oli_Document doc;
  ASSERT_EQ(Parse_OLI_Document(list.data(), list.size(), &doc, nullptr), 0);
  Oli_Layout whole;
  const int pages = Oli_Layout_Document(&doc, &whole, nullptr);
  ASSERT_GE(pages, 40);
  EXPECT_EQ(counts.pages, pages);
  EXPECT_EQ(counts.bookmarks, sections);
  EXPECT_GE(counts.pages, 3 * fewer.pages);
  // The page being filled and the one before it, with their sketches and
  // the tab settings of their paragraphs; the lines of one block, of a list
  // of thousands. Four times the list holds no more.
  EXPECT_LE(counts.most_pages, 2);
  EXPECT_LE(counts.most_grafics, 4);
  EXPECT_LE(counts.most_lines, 40u);
  EXPECT_GT(static_cast<size_t>(Count_Of(list, "\n")), 100 * counts.most_lines);
  EXPECT_EQ(counts.most_pages, fewer.most_pages);
  EXPECT_EQ(counts.most_grafics, fewer.most_grafics);
  EXPECT_EQ(counts.most_tabs, fewer.most_tabs);
  EXPECT_EQ(counts.most_lines, fewer.most_lines);

  // The PDF of the whole layout, byte for byte: pages and outline.
  const std::string whole_pdf = dir.file("whole.pdf");
  ASSERT_EQ(Oli_Write_Layout_PDF(&doc, &whole, whole_pdf.c_str(), nullptr), 0);
  EXPECT_TRUE(Pdf_Without_Date(pdf) == Pdf_Without_Date(whole_pdf));
  // One page object a page ("% n" numbers them), one outline entry a heading.
  const std::string bytes = Read_File_Bytes(pdf);
  EXPECT_EQ(Count_Of(bytes, "<< /Type /Page %"), pages);
  EXPECT_EQ(Count_Of(bytes, "<< /Type /Page % " + std::to_string(pages) + "\n"), 1);
  for (int n : {1, sections / 2, sections})
    EXPECT_EQ(
        Count_Of(bytes, "/Title (" + std::to_string(n) + ". Abschnitt " + std::to_string(n) + ")"),
        1)
        << n;
  EXPECT_EQ(whole.bookmarks.back().title,
            std::to_string(sections) + ". Abschnitt " + std::to_string(sections));
  EXPECT_EQ(whole.bookmarks.back().page, pages);
}

TEST(OliStreamRender, PngOfAPageAndLayoutCheckArePageByPage) {
  Temp_Dir dir;
  const std::string list = Long_List(12);
  const std::string oli = dir.file("long_01.OLI"), png = dir.file("p.png");
  ASSERT_TRUE(Write_File_Bytes(oli, list));
  // The PNG alone reads no further than its page.
  Oliview_Counts counts = Oliview_Counts();
  Oliview_Options options = Oliview_Options();
  options.png_path = png.c_str();
  options.png_page = 2;
  options.png_dpi = 20;
  options.counts = &counts;
  ASSERT_EQ(Render_OLI_File(oli.c_str(), &options), 0);
  EXPECT_EQ(Read_File_Bytes(png).compare(0, 4, "\x89PNG"), 0);
  EXPECT_EQ(counts.pages, 0); // the end was not reached
  // A page after the last is not there, and then nothing is written.
  options.png_page = 40;
  remove(png.c_str());
  EXPECT_EQ(Render_OLI_File(oli.c_str(), &options), 3);
  EXPECT_TRUE(Read_File_Bytes(png).empty());
  // The check runs page by page: no overlaps, the whole list read.
  FILE *check = tmpfile();
  options.png_page = 2;
  options.check_layout = 1;
  options.check_output = check;
  EXPECT_EQ(Render_OLI_File(oli.c_str(), &options), 0);
  EXPECT_EQ(Stream_Bytes(check), "no overlaps\n");
  fclose(check);
  EXPECT_GT(counts.pages, 2);
}

// ---- Reading -------------------------------------------------------------

TEST(OliBlockReader, FileReadInPiecesGivesTheBlocksAndProblemsOfTheBytes) {
  Temp_Dir dir;
  // Longer than a read of the file, lines ended by CR LF, a damaged record,
  // and a last line without its end.
  std::string list;
  for (int i = 0; i < 4000; ++i) list += Para({"Zeile " + std::to_string(i) + "\r"});
  list += "#RESERVE\nzwei\n" + Para({"Schluss"}) + "#YPOS\n1 2";
  ASSERT_GT(list.size(), 3u * 65536);
  const std::string oli = dir.file("list.OLI");
  ASSERT_TRUE(Write_File_Bytes(oli, list));

  FILE *whole_report = tmpfile(), *file_report = tmpfile();
  Oli_Document doc;
  const int problems = Parse_OLI_Document(list.data(), list.size(), &doc, whole_report);
  Oli_Block_Reader *reader = Open_OLI_File_Reader(oli.c_str(), file_report);
  ASSERT_NE(reader, nullptr);
  std::vector<Oli_Block> blocks;
  Oli_Block block;
  while (Read_OLI_Block(reader, &block) > 0) blocks.push_back(std::move(block));
  EXPECT_EQ(OLI_Reader_Problems(reader), problems);
  EXPECT_LE(OLI_Reader_Most_Lines(reader), 12u);
  Close_OLI_Block_Reader(reader);

  EXPECT_EQ(problems, 2);
  const std::string said = Stream_Bytes(whole_report);
  EXPECT_EQ(said, "oliview: line 36013: the file ends inside a line\n"
                  "oliview: line 36002: the record #RESERVE: numbers expected, found \"zwei\"\n");
  EXPECT_EQ(Stream_Bytes(file_report), said);
  fclose(whole_report);
  fclose(file_report);
  ASSERT_EQ(blocks.size(), doc.blocks.size());
  for (size_t i = 0; i < blocks.size(); ++i) {
    EXPECT_EQ(blocks[i].kind, doc.blocks[i].kind) << i;
    EXPECT_EQ(blocks[i].line, doc.blocks[i].line) << i;
    EXPECT_EQ(blocks[i].lines, doc.blocks[i].lines) << i;
  }
  EXPECT_EQ(doc.blocks[1].lines, std::vector<std::string>{"Zeile 1"});
  EXPECT_EQ(doc.blocks.back().kind, OLI_BLOCK_YPOS);
}

TEST(OliBlockReader, ListThroughAPipeIsReadOnce) {
  Temp_Dir dir;
  const std::string fifo = dir.file("list.OLI"), pdf = dir.file("list.pdf");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string list = "#STOREY\n1\n" + Para(Numbered_Lines("Zeile", 70)) + "#RESTOREY\n1\n" +
                           "#MARGINS\n1 10 0\n" + Para({"Daneben"});
  std::thread writer([&] {
    FILE *out = fopen(fifo.c_str(), "wb");
    if (!out) return;
    fwrite(list.data(), 1, list.size(), out);
    fclose(out);
  });
  Oliview_Counts counts = Oliview_Counts();
  Oliview_Options options = Oliview_Options();
  options.pdf_path = pdf.c_str();
  options.counts = &counts;
  EXPECT_EQ(Render_OLI_File(fifo.c_str(), &options), 0);
  writer.join();
  EXPECT_EQ(counts.pages, 2);
  EXPECT_EQ(Read_File_Bytes(pdf).compare(0, 5, "%PDF-"), 0);
}

} // namespace
