// Page layout of the output list: page breaks (reserved room, full pages,
// new-page lines), stored positions and margins, paragraph properties,
// tables on their character grid, graphic blocks and the bookmark list.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "oli_list_text_util.h"
#include "platform/oliview/olicheck.h"
#include "platform/oliview/oligrafic.h"
#include "platform/oliview/olilayout.h"
#include "platform/oliview/olimodel.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/woliwrt.h"
#include "stahl_ec3/olilist/woliwrt_boxes.h"
#include "stahl_ec3/olilist/woliwrt_lists.h"

namespace {

const double Line_10 = 12.5;                   // line height of the normal font
const double Unit_10 = 1303.0 / 2048.0 * 10.0; // digit 0 at 10 pt

struct Laid_Out {
  Oli_Document doc;
  Oli_Layout layout;
};

void Lay_Out(const std::string &bytes, Laid_Out *out) {
  Parse_OLI_Document(bytes.data(), bytes.size(), &out->doc, nullptr);
  Oli_Layout_Document(&out->doc, &out->layout, nullptr);
}

std::string Item_Text(const Oli_Layout_Item &item) {
  std::string text;
  for (const Oli_Run &run : item.runs) text += run.text;
  return text;
}

struct Found {
  int page; // 1-based, 0 when not found
  const Oli_Layout_Item *item;
};

Found Find_Text(const Oli_Layout &layout, const std::string &text) {
  for (size_t p = 0; p < layout.pages.size(); ++p)
    for (const Oli_Layout_Item &item : layout.pages[p].items)
      if (item.kind == OLI_ITEM_TEXT && Item_Text(item) == text)
        return {static_cast<int>(p) + 1, &item};
  return {0, nullptr};
}

Found Find_Containing(const Oli_Layout &layout, const std::string &text) {
  for (size_t p = 0; p < layout.pages.size(); ++p)
    for (const Oli_Layout_Item &item : layout.pages[p].items)
      if (item.kind == OLI_ITEM_TEXT && Item_Text(item).find(text) != std::string::npos)
        return {static_cast<int>(p) + 1, &item};
  return {0, nullptr};
}

std::vector<const Oli_Layout_Item *> Items_Of(const Oli_Layout_Page &page, int kind) {
  std::vector<const Oli_Layout_Item *> out;
  for (const Oli_Layout_Item &item : page.items)
    if (item.kind == kind) out.push_back(&item);
  return out;
}

// ---- Page breaks ----------------------------------------------------------

TEST(OliLayoutPages, ReserveBreaksOnlyWhenLessIsLeft) {
  // 20 lines of 12.5 pt leave 718 - 250 = 468 pt (16.5 cm) of the body.
  const double left_cm = (OLI_BODY_BOTTOM_PT - OLI_BODY_TOP_PT - 20 * Line_10) / OLI_CM_PT;
  ASSERT_GT(left_cm, 16.0);
  ASSERT_LT(left_cm, 17.0);
  struct Case {
    const char *reserve;
    int page_after;
  } cases[] = {{"16", 1}, {"17", 2}, {"3", 1}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.reserve);
    Laid_Out out;
    Lay_Out(Para(Numbered_Lines("Zeile", 20)) + "#RESERVE\n" + k.reserve + "\n" + Para({"Danach"}),
            &out);
    Found after = Find_Text(out.layout, "Danach");
    ASSERT_NE(after.item, nullptr);
    EXPECT_EQ(after.page, k.page_after);
    EXPECT_EQ(static_cast<int>(out.layout.pages.size()), k.page_after);
    if (k.page_after == 2) { // at the top of the new page
      EXPECT_NEAR(after.item->y, OLI_BODY_TOP_PT + 0.97 * 10, 0.01);
    }
  }
  // At the top of a page a reservation larger than the page breaks nothing.
  Laid_Out top;
  Lay_Out("#RESERVE\n40\n" + Para({"Oben"}), &top);
  EXPECT_EQ(Find_Text(top.layout, "Oben").page, 1);
  EXPECT_EQ(top.layout.pages.size(), 1u);
}

TEST(OliLayoutPages, LongListRunsOnFromPageToPage) {
  Laid_Out out;
  Lay_Out(Para(Numbered_Lines("Zeile", 200)), &out);
  const int per_page = static_cast<int>((OLI_BODY_BOTTOM_PT - OLI_BODY_TOP_PT) / Line_10);
  ASSERT_EQ(per_page, 57);
  ASSERT_EQ(out.layout.pages.size(), 4u); // 57 + 57 + 57 + 29
  int expected = 1;
  for (size_t p = 0; p < out.layout.pages.size(); ++p) {
    std::vector<const Oli_Layout_Item *> texts = Items_Of(out.layout.pages[p], OLI_ITEM_TEXT);
    ASSERT_FALSE(texts.empty());
    EXPECT_NEAR(texts.front()->y, OLI_BODY_TOP_PT + 9.7, 0.01) << "page " << p + 1;
    for (const Oli_Layout_Item *item : texts) {
      EXPECT_EQ(Item_Text(*item), "Zeile " + std::to_string(expected));
      EXPECT_LE(item->y, OLI_BODY_BOTTOM_PT);
      ++expected;
    }
  }
  EXPECT_EQ(expected, 201);
  EXPECT_EQ(Items_Of(out.layout.pages[1], OLI_ITEM_TEXT).size(), 57u);
}

TEST(OliLayoutPages, NewPageLineBreaksOnlyAfterContent) {
  Laid_Out out;
  Lay_Out(Para({"#NEWPAGE"}) + Para({"Erste"}) + Para({"#NEWPAGE"}) + Para({"Zweite"}) +
              Para({"#NEWPAGE"}),
          &out);
  EXPECT_EQ(Find_Text(out.layout, "Erste").page, 1);
  EXPECT_EQ(Find_Text(out.layout, "Zweite").page, 2);
  EXPECT_EQ(out.layout.pages.size(), 2u); // no empty page at the end
}

// ---- Positions and margins ------------------------------------------------

TEST(OliLayoutPositions, VersionLineStandsBesideTheStartOfTheList) {
  Laid_Out out;
  Lay_Out(Read_File_Bytes(std::string(TRELIX_GOLDEN_DIR) + "/stahl_ec3/olidoc_head.oli"), &out);
  Found version = Find_Text(out.layout, "TrelixVX");
  Found heading = Find_Text(out.layout, "1. Eingabe");
  ASSERT_NE(version.item, nullptr);
  ASSERT_NE(heading.item, nullptr);
  EXPECT_EQ(version.page, 1);
  EXPECT_EQ(heading.page, 1);
  EXPECT_NEAR(version.item->x + version.item->dx, OLI_MARGIN_LEFT_PT + 12 * OLI_CM_PT, 0.01);
  EXPECT_NEAR(heading.item->x, OLI_MARGIN_LEFT_PT, 0.01);
  // Same band: without going back to the stored position the heading would
  // stand a whole line or more below the version line.
  EXPECT_LT(std::fabs(version.item->y - heading.item->y), 6.0);
  EXPECT_LT(heading.item->y, OLI_BODY_TOP_PT + 1.0 * OLI_CM_PT);
  // The version word after two blanks keeps its place on the grid.
  Found word = Find_Text(out.layout, "Version");
  ASSERT_NE(word.item, nullptr);
  EXPECT_GT(word.item->dx, version.item->dx + version.item->width);
  // The contents entry heads the page and names the document.
  EXPECT_EQ(out.layout.pages[0].header, " POS. 12: St\x81tze");
  EXPECT_EQ(Oli_Plain_Utf8(out.layout.contents), u8"POS. 12: Stütze");
}

TEST(OliLayoutPositions, StoredPositionSetsBlocksSideBySide) {
  Laid_Out out;
  Lay_Out(Para({"Kopf"}) + "#STOREY\n2\n" + Para(Numbered_Lines("Links", 4)) +
              "#RESTOREY\n2\n#MARGINS\n1 9 0\n" + Para(Numbered_Lines("Rechts", 2)) +
              "#YPOS\n4 0\n#MARGINS\n1 0 0\n" + Para({"Unten"}),
          &out);
  Found left = Find_Text(out.layout, "Links 1");
  Found right = Find_Text(out.layout, "Rechts 1");
  Found below = Find_Text(out.layout, "Unten");
  ASSERT_TRUE(left.item && right.item && below.item);
  EXPECT_DOUBLE_EQ(left.item->y, right.item->y);
  EXPECT_NEAR(right.item->x, OLI_MARGIN_LEFT_PT + 9 * OLI_CM_PT, 0.01);
  // Mode 4 continues below the longer of the two.
  EXPECT_NEAR(below.item->y, Find_Text(out.layout, "Links 4").item->y + Line_10, 0.01);
  EXPECT_NEAR(below.item->x, OLI_MARGIN_LEFT_PT, 0.01);
}

TEST(OliLayoutPositions, MarginsInCharactersStandBesideTheWidestContent) {
  Laid_Out out;
  const double unit_7 = 1303.0 / 2048.0 * 7.0;
  Lay_Out("#MARGINSCHAR\n0x1 4 10 0 10\n#RESETMAXMARGIN\n#STOREY\n8\n" +
              Para({"Kurz", "Eine lange Zeile"}) +
              "#RESTOREY\n8\n#MARGINSCHAR\n0x80001 1.5 7 0 7\n" + Para({"Daneben"}) +
              "#RESETMAXMARGIN\n#YPOS\n4 0\n" + "#MARGINSCHAR\n0x80001 2 10 3 10\n" +
              Para({"Unten"}),
          &out);
  Found first = Find_Text(out.layout, "Kurz");
  Found longest = Find_Text(out.layout, "Eine lange Zeile");
  Found beside = Find_Text(out.layout, "Daneben");
  Found below = Find_Text(out.layout, "Unten");
  ASSERT_TRUE(first.item && longest.item && beside.item && below.item);
  EXPECT_NEAR(first.item->x, OLI_MARGIN_LEFT_PT + 4 * Unit_10, 0.01);
  // Beside the longer line, 1.5 characters of 7 pt away, on the same line.
  ASSERT_GT(longest.item->width, 0);
  EXPECT_NEAR(beside.item->x, longest.item->x + longest.item->width + 1.5 * unit_7, 0.01);
  EXPECT_DOUBLE_EQ(beside.item->y, first.item->y);
  // After the reset nothing counts yet: the margin is the characters alone.
  EXPECT_NEAR(below.item->x, OLI_MARGIN_LEFT_PT + 2 * Unit_10, 0.01);
  EXPECT_GT(below.item->y, longest.item->y);
}

TEST(OliLayoutPositions, MarginsPushPopAndVerticalMoves) {
  Laid_Out out;
  Lay_Out("#MARGINS\n1 5 0\n" + Para({"Fuenf"}) + "#PUSHMARGINS\n#MARGINS\n1 8 2\n" +
              Para({"Acht"}) + "#POPMARGINS\n0x100000\n" + Para({"Wieder"}) + "#POPMARGINS\n0x0\n" +
              "#YPOS\n1 2\n" + Para({"Tiefer"}) + "#YPOS\n1 -50\n" + Para({"Oben"}) +
              "#FLAGS\n0x280\n",
          &out);
  EXPECT_NEAR(Find_Text(out.layout, "Fuenf").item->x, OLI_MARGIN_LEFT_PT + 5 * OLI_CM_PT, 0.01);
  EXPECT_NEAR(Find_Text(out.layout, "Acht").item->x, OLI_MARGIN_LEFT_PT + 8 * OLI_CM_PT, 0.01);
  const Oli_Layout_Item *back = Find_Text(out.layout, "Wieder").item;
  EXPECT_NEAR(back->x, OLI_MARGIN_LEFT_PT + 5 * OLI_CM_PT, 0.01);
  // A pop without a pushed pair keeps the margins.
  const Oli_Layout_Item *lower = Find_Text(out.layout, "Tiefer").item;
  EXPECT_NEAR(lower->x, OLI_MARGIN_LEFT_PT + 5 * OLI_CM_PT, 0.01);
  EXPECT_NEAR(lower->y - back->y, Line_10 + 2 * OLI_CM_PT, 0.01);
  // Moving up stops at the top of the body.
  EXPECT_NEAR(Find_Text(out.layout, "Oben").item->y, OLI_BODY_TOP_PT + 9.7, 0.01);
  EXPECT_EQ(out.layout.flags, 0x280u);
}

// A drawing of 60177/1710 cm² with a window twice as high as wide is
// sqrt(35.19/2) = 4.195 cm wide; "#SETYPOS" keeps the position before the
// drawing and goes back there for the text beside it, which stands at the
// margin "#SETMARGINS" gives; mode 4 continues below both.
TEST(OliLayoutPositions, DecimalRecordsSetTextBesideASizedDrawing) {
  Laid_Out out;
  Lay_Out(Para({"Kopf"}) + "#SETFLAGS\n 4295\n\n#SETYPOS\n768 1\n" +
              "#SHOWGRAFIC\n0 0 0\n0 0 0\n60177\n100 0 200 0\n 1 0 0 100 200\n-1\n\n" +
              "#SETMARGINS\n257 6 0\n#SETYPOS\n1024 1\n#SETYPOS\n256 1.0\n" + Para({"Daneben"}) +
              "#SETMARGINS\n257 0 0\n#SETYPOS\n4 0\n" + Para({"Unten"}),
          &out);
  std::vector<const Oli_Layout_Item *> grafics = Items_Of(out.layout.pages[0], OLI_ITEM_GRAFIC);
  ASSERT_EQ(grafics.size(), 1u);
  const Oli_Layout_Item *g = grafics[0];
  EXPECT_NEAR(g->width, std::sqrt(60177.0 / 1710.0 / 2.0) * OLI_CM_PT, 0.01);
  EXPECT_NEAR(g->height, 2.0 * g->width, 0.01);
  const Oli_Layout_Item *head = Find_Text(out.layout, "Kopf").item;
  const Oli_Layout_Item *beside = Find_Text(out.layout, "Daneben").item;
  const Oli_Layout_Item *below = Find_Text(out.layout, "Unten").item;
  ASSERT_TRUE(head && beside && below);
  EXPECT_NEAR(beside->x, OLI_MARGIN_LEFT_PT + 6 * OLI_CM_PT, 0.01);
  // Two centimetres below where the drawing's move started: one for the
  // move, one for its caption room.
  EXPECT_NEAR(beside->y - head->y, Line_10 + 2 * OLI_CM_PT, 0.01);
  EXPECT_LT(beside->y, g->y + g->height);
  EXPECT_GT(below->y, g->y + g->height);
  EXPECT_NEAR(below->x, OLI_MARGIN_LEFT_PT, 0.01);
  EXPECT_EQ(out.layout.flags, 4295u);
}

TEST(OliLayoutPositions, ConversionRecordLeavesThePageAsItIs) {
  Laid_Out plain, converted;
  Lay_Out(Para({"Vorher"}) + Para({"Nachher"}), &plain);
  Lay_Out(Para({"Vorher"}) + "#CONVERSION\n0x1\n" + Para({"Nachher"}), &converted);
  const Oli_Layout_Item *a = Find_Text(plain.layout, "Nachher").item;
  const Oli_Layout_Item *b = Find_Text(converted.layout, "Nachher").item;
  ASSERT_TRUE(a && b);
  EXPECT_DOUBLE_EQ(a->x, b->x);
  EXPECT_DOUBLE_EQ(a->y, b->y);
  EXPECT_EQ(converted.doc.problems, 0);
  EXPECT_EQ(converted.layout.flags, plain.layout.flags);
}

// ---- Paragraphs -----------------------------------------------------------

TEST(OliLayoutParagraphs, PropertiesIndentTabsAndSpaces) {
  Laid_Out out;
  Lay_Out(Read_File_Bytes(std::string(TRELIX_GOLDEN_DIR) + "/stahl_ec3/olitext_document.oli"),
          &out);
  Found title = Find_Containing(out.layout, "Nachweis");
  Found tabbed = Find_Containing(out.layout, "120.50");
  Found indented = Find_Text(out.layout, "eingerückt");
  ASSERT_TRUE(title.item && tabbed.item && indented.item);
  // 0.3 character units (of a normal line) before the first block.
  EXPECT_NEAR(title.item->y, OLI_BODY_TOP_PT + 0.3 * Line_10 + 9.7, 0.01);
  // Size class 3 is 8 pt; after the space of 0.3 the smaller lines follow.
  EXPECT_DOUBLE_EQ(tabbed.item->size_pt, 8.0);
  EXPECT_NEAR(tabbed.item->y - title.item->y, 12.5 + 0.3 * Line_10 + (0.97 * 8 - 9.7), 0.01);
  ASSERT_GE(tabbed.item->tabs, 0);
  const Oli_Tabs_Pt &tabs = out.layout.tabs[tabbed.item->tabs];
  ASSERT_EQ(tabs.count, 2);
  EXPECT_NEAR(tabs.stop[0], 2 * Unit_10, 1e-9);
  EXPECT_NEAR(tabs.stop[1], 7.5 * Unit_10, 1e-9);
  // Indent 1.3 character units.
  EXPECT_NEAR(indented.item->x, OLI_MARGIN_LEFT_PT + 1.3 * Unit_10, 1e-6);
}

TEST(OliLayoutParagraphs, WrapsAtTheRightIndentAndCarriesMarkupButNotEmphasis) {
  std::string words;
  for (int i = 0; i < 80; ++i) words += "Wort" + std::to_string(i) + " ";
  // Right indent of 20 character units (unit code 2).
  std::string bytes = "\n#SHOWPARA\n0x20\n4\n2 0 2 20\n-1\n " + words + "\n" +
                      " \xCE"
                      "Bfett\n weiter\xCE"
                      "r normal\n#END_OF_TEXT\n0x0\n-1\n";
  Laid_Out out;
  Lay_Out(bytes, &out);
  std::vector<const Oli_Layout_Item *> texts = Items_Of(out.layout.pages[0], OLI_ITEM_TEXT);
  ASSERT_GE(texts.size(), 6u);
  const double right_edge = OLI_MARGIN_LEFT_PT + OLI_TEXT_WIDTH_PT - 20 * Unit_10;
  std::string joined;
  for (size_t i = 0; i + 2 < texts.size(); ++i) {
    EXPECT_LE(texts[i]->x + texts[i]->width, right_edge + 0.01);
    if (i > 0) {
      EXPECT_NEAR(texts[i]->y - texts[i - 1]->y, Line_10, 0.01);
    }
    joined += Item_Text(*texts[i]);
  }
  EXPECT_NE(joined.find("Wort79"), std::string::npos);
  // The bold switch of one line holds on the next line of the block.
  const Oli_Layout_Item *last = texts.back();
  ASSERT_FALSE(last->runs.empty());
  EXPECT_EQ(last->runs[0].text, "weiter");
  EXPECT_EQ(last->runs[0].face, OLI_FACE_BOLD);
  EXPECT_EQ(last->runs.back().face, OLI_FACE_REGULAR);

  // Emphasis ends with its line: the remarks below their heading line and
  // the text after a verdict stay regular.
  Laid_Out remarks;
  Lay_Out(Read_File_Bytes(std::string(TRELIX_GOLDEN_DIR) + "/stahl_ec3/oliprops_remarks.oli") +
              Para({"U = 0.5  \xCE{C 1 40 140 255}\xCEHok\xCE{C 768}", "Weiter im Text"}),
          &remarks);
  for (const char *text : {"Vorbemerkungen", "ok"}) {
    Found found = Find_Containing(remarks.layout, text);
    ASSERT_NE(found.item, nullptr) << text;
    EXPECT_EQ(found.item->runs.back().face, OLI_FACE_BOLD) << text;
  }
  for (const char *text : {"Erste Zeile", "Weiter im Text"}) {
    Found found = Find_Text(remarks.layout, text);
    ASSERT_NE(found.item, nullptr) << text;
    EXPECT_EQ(found.item->runs[0].face, OLI_FACE_REGULAR) << text;
  }
}

// ---- Tables ---------------------------------------------------------------

std::string Table(const std::string &column_line, const std::string &tabs,
                  const std::vector<std::string> &rows) {
  std::string out = "#SHOWTABLE\n0 0 0\n" + column_line + "\n";
  if (!tabs.empty()) out += tabs + "\n";
  for (const std::string &row : rows) out += " " + row + "\n";
  return out + "#END_OF_TEXT\n";
}

std::vector<const Oli_Layout_Item *> Vertical_Rules(const Oli_Layout_Page &page) {
  std::vector<const Oli_Layout_Item *> out;
  for (const Oli_Layout_Item *rule : Items_Of(page, OLI_ITEM_RULE))
    if (rule->x == rule->x2) out.push_back(rule);
  return out;
}

TEST(OliLayoutTables, RowsStandOnTheCharacterGrid) {
  Laid_Out out;
  Lay_Out(Table("1 0 -1 -1 3", " 12 42 4.5",
                {"Kapitel      Wert                          Bedeutung",
                 "6.1(1)         0.750                       Querschnittsversagen",
                 "6.1(2)        12.345                       Stabilit\x84tsversagen"}),
          &out);
  const Oli_Layout_Page &page = out.layout.pages[0];
  const double left = OLI_MARGIN_LEFT_PT;
  // Words after two or more blanks start at their column.
  EXPECT_NEAR(Find_Text(out.layout, "Wert").item->dx, 13 * Unit_10, 1e-6);
  EXPECT_NEAR(Find_Text(out.layout, "Bedeutung").item->dx, 43 * Unit_10, 1e-6);
  // Numbers end at their last column, so their decimal points line up.
  const Oli_Layout_Item *a = Find_Text(out.layout, "0.750").item;
  const Oli_Layout_Item *b = Find_Text(out.layout, "12.345").item;
  ASSERT_TRUE(a && b);
  EXPECT_NEAR(a->dx + a->width, b->dx + b->width, 1e-6);
  EXPECT_NEAR(b->dx + b->width, 20 * Unit_10, 1e-6);
  // Rules at the positions in characters, from the top of the head to the
  // bottom of the last row; a rule under the head line.
  std::vector<const Oli_Layout_Item *> rules = Vertical_Rules(page);
  ASSERT_EQ(rules.size(), 3u);
  std::vector<double> xs;
  for (const Oli_Layout_Item *rule : rules) {
    xs.push_back(rule->x - left);
    EXPECT_NEAR(rule->y2 - rule->y, 3 * Line_10, 0.01);
  }
  EXPECT_NEAR(xs[0], 4.5 * Unit_10, 1e-6);
  EXPECT_NEAR(xs[1], 12 * Unit_10, 1e-6);
  EXPECT_NEAR(xs[2], 42 * Unit_10, 1e-6);
  const Oli_Layout_Item *head = Find_Text(out.layout, "Kapitel").item;
  bool head_rule = false;
  for (const Oli_Layout_Item *rule : Items_Of(page, OLI_ITEM_RULE))
    if (rule->y == rule->y2 && std::fabs(rule->y - (head->y - 9.7 + Line_10)) < 0.01)
      head_rule = true;
  EXPECT_TRUE(head_rule);
}

TEST(OliLayoutTables, SizeOfTheTableFollowsItsColumnLine) {
  struct Case {
    const char *name;
    std::string bytes;
    double size;
    size_t rules;
  } cases[] = {
      {"plain text",
       Table("0 0 -1 -1", "",
             {"Knotenschnittgr\x94\xE1"
              "en"}),
       10.0, 0},
      {"many rows, small", Table("1 1 -1 -1 2 0 0 0 0 0 0 0 2", "4.4 4.6", {"Lk", "--", "1"}), 8.0,
       2},
      // 120 characters do not fit at 10 pt: the table is set smaller.
      {"too wide", Table("1 0 -1 -1 2", "10 120", {"a", "b"}),
       OLI_TEXT_WIDTH_PT / (120.5 * Unit_10 / 10.0), 2},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    Laid_Out out;
    Lay_Out(k.bytes, &out);
    std::vector<const Oli_Layout_Item *> texts = Items_Of(out.layout.pages[0], OLI_ITEM_TEXT);
    ASSERT_FALSE(texts.empty());
    EXPECT_NEAR(texts[0]->size_pt, k.size, 1e-6);
    std::vector<const Oli_Layout_Item *> rules = Vertical_Rules(out.layout.pages[0]);
    EXPECT_EQ(rules.size(), k.rules);
    for (const Oli_Layout_Item *rule : rules)
      EXPECT_LE(rule->x, OLI_MARGIN_LEFT_PT + OLI_TEXT_WIDTH_PT + 0.01);
  }
}

TEST(OliLayoutTables, TitleLinesTakeTheSizeOfTheirGroup) {
  Laid_Out out;
  Lay_Out("#SHOWTABLE\n1 1 1\n Gro\xE1\n Normal\n Klein\n0 0 -1 -1\n#END_OF_TEXT\n"
          "#SHOWTABLE\n 0 0 1\n Alte Notiz\n 0 0 0 0\n",
          &out);
  struct Expected {
    const char *text;
    double size;
    int face;
  } expected[] = {{"Gro\xE1", 12, OLI_FACE_BOLD},
                  {"Normal", 10, OLI_FACE_REGULAR},
                  {"Klein", 8, OLI_FACE_REGULAR},
                  {"Alte Notiz", 8, OLI_FACE_REGULAR}};
  double y = 0;
  for (const Expected &k : expected) {
    Found found = Find_Text(out.layout, k.text);
    ASSERT_NE(found.item, nullptr) << k.text;
    EXPECT_DOUBLE_EQ(found.item->size_pt, k.size) << k.text;
    EXPECT_EQ(found.item->runs[0].face, k.face) << k.text;
    EXPECT_GT(found.item->y, y) << k.text;
    y = found.item->y;
  }
}

TEST(OliLayoutTables, HeadIsRepeatedOnTheNextPage) {
  std::vector<std::string> rows = {"Lk      U", "--     ---"};
  for (int i = 1; i <= 80; ++i) rows.push_back(std::to_string(i) + "      0.500");
  Laid_Out out;
  Lay_Out(Table("1 1 -1 -1 2", "4.4 4.6", rows), &out);
  ASSERT_EQ(out.layout.pages.size(), 2u);
  for (const Oli_Layout_Page &page : out.layout.pages) {
    std::vector<const Oli_Layout_Item *> texts = Items_Of(page, OLI_ITEM_TEXT);
    ASSERT_GE(texts.size(), 4u);
    EXPECT_EQ(Item_Text(*texts[0]), "Lk");
    EXPECT_EQ(Item_Text(*texts[1]), "U");
    EXPECT_EQ(Item_Text(*texts[2]), "--");
    EXPECT_EQ(Vertical_Rules(page).size(), 2u);
  }
  // Every row is there once, in order.
  int expected = 1;
  for (const Oli_Layout_Page &page : out.layout.pages)
    for (const Oli_Layout_Item *item : Items_Of(page, OLI_ITEM_TEXT)) {
      std::string text = Item_Text(*item);
      if (text == std::to_string(expected)) ++expected;
    }
  EXPECT_EQ(expected, 81);
}

// The right edge (from the text area's left) of the rightmost item of the
// table whose head word is given and of the rows below it on its page.
double Right_Edge_Of_Table(const Oli_Layout &layout, const std::string &head) {
  Found found = Find_Text(layout, head);
  if (!found.item) return -1;
  double right = 0;
  for (const Oli_Layout_Item &item : layout.pages[found.page - 1].items)
    if (item.kind == OLI_ITEM_TEXT && item.x == found.item->x && item.y >= found.item->y)
      right = std::max(right, item.dx + item.width);
  return right;
}

TEST(OliLayoutTables, TableKeepsClearOfTheTableSetBesideIt) {
  // Rows of 45 characters: wider than 9.5 cm in the normal size.
  std::vector<std::string> rows = {"Einwirkungsart                     Sup   Inf"};
  for (int i = 0; i < 5; ++i) rows.push_back("Fl\x81ssigkeitsdruck/Maschinenlasten   1.35  1.00");
  std::vector<std::string> right = rows;
  right[0] = "Rechts                             Sup   Inf";
  const std::string left_table = Table("1 0 -1 -1 2", " 34 40", rows);
  const std::string right_table = Table("1 0 -1 -1 2", " 34 40", right);
  const double margin = 9.5 * OLI_CM_PT;
  struct Case {
    const char *name;
    std::string between; // what stands between the two tables
    bool beside;
  } cases[] = {
      {"restored beside", "#RESTOREY\n4\n#MARGINS\n65537 9.5 0\n", true},
      {"space reserved first", "#RESTOREY\n4\n#RESERVE\n3\n#MARGINS\n1 9.5 0\n", true},
      {"stored again below", "#YPOS\n4 0\n#STOREY\n4\n#RESTOREY\n4\n#MARGINS\n1 9.5 0\n", false},
  };
  for (const Case &c : cases) {
    Laid_Out out;
    Lay_Out("#STOREY\n4\n" + left_table + c.between + right_table, &out);
    const double edge = Right_Edge_Of_Table(out.layout, "Einwirkungsart");
    ASSERT_GT(edge, 0) << c.name;
    if (c.beside) {
      EXPECT_LE(edge, margin - 0.3 * OLI_CM_PT + 0.01) << c.name;
      Found other = Find_Text(out.layout, "Rechts");
      ASSERT_TRUE(other.item) << c.name;
      // On the same line (the baselines differ by the smaller size only).
      EXPECT_NEAR(other.item->y, Find_Text(out.layout, "Einwirkungsart").item->y, 2.0) << c.name;
    } else {
      EXPECT_GT(edge, margin) << c.name; // below: the full width
    }
  }
}

// ---- Graphic blocks -------------------------------------------------------

std::string Grafic(double width_cm, double height_cm) {
  FILE *stream = tmpfile();
  Reset_Plot_State();
  Plot_Open_Grafic(stream, 0, 0, width_cm, height_cm, 1, 1, 0, nullptr);
  Plot_Rectangle(0, 0, width_cm, height_cm);
  fprintf(stream, " -1\n");
  std::string bytes = Stream_Bytes(stream);
  fclose(stream);
  Reset_Plot_State();
  return bytes;
}

TEST(OliLayoutGrafics, PlacedAtTheMarginAndMovedWhenTheyDoNotFit) {
  Laid_Out out;
  Lay_Out(Para(Numbered_Lines("Zeile", 40)) + Grafic(8, 6) + "#MARGINS\n1 3 0\n" + Grafic(8, 6) +
              Grafic(50, 80),
          &out);
  ASSERT_EQ(out.layout.pages.size(), 3u);
  // 40 lines leave 218 pt: the 6 cm (170 pt) sketch stays on page 1, 0.1 cm
  // below the last line.
  std::vector<const Oli_Layout_Item *> first = Items_Of(out.layout.pages[0], OLI_ITEM_GRAFIC);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_NEAR(first[0]->x, OLI_MARGIN_LEFT_PT, 0.01);
  EXPECT_NEAR(first[0]->y, OLI_BODY_TOP_PT + 40 * Line_10 + 0.1 * OLI_CM_PT, 0.01);
  EXPECT_DOUBLE_EQ(first[0]->scale, 1.0);
  // The second does not fit below it and goes to the top of page 2.
  std::vector<const Oli_Layout_Item *> second = Items_Of(out.layout.pages[1], OLI_ITEM_GRAFIC);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NEAR(second[0]->x, OLI_MARGIN_LEFT_PT + 3 * OLI_CM_PT, 0.01);
  EXPECT_NEAR(second[0]->y, OLI_BODY_TOP_PT + 0.1 * OLI_CM_PT, 0.01);
  // A sketch wider than the text area is drawn to its width.
  std::vector<const Oli_Layout_Item *> wide = Items_Of(out.layout.pages[2], OLI_ITEM_GRAFIC);
  ASSERT_EQ(wide.size(), 1u);
  EXPECT_NEAR(wide[0]->scale, (OLI_TEXT_WIDTH_PT - 3 * OLI_CM_PT) / (50 * OLI_CM_PT), 1e-9);
  EXPECT_NEAR(wide[0]->height, 80 * OLI_CM_PT * wide[0]->scale, 1e-6);
}

TEST(OliLayoutGrafics, TakeHalfACentimetreBelowThatTheWritersStepBack) {
  // The sketch writers end with YPOS (1 or 4, -0.5) where the text shall
  // follow the drawing closely; without it the text keeps the 0.5 cm.
  struct Case {
    const char *after;
    double gap_cm; // from the bottom of the drawing to the top of the line
  } cases[] = {
      {"", 0.5}, {"#YPOS\n1 -0.5\n", 0.0}, {"#YPOS\n4 -0.5\n", 0.0}, {"#YPOS\n4 0\n", 0.5}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.after);
    Laid_Out out;
    Lay_Out(Para({"Oben"}) + Grafic(8, 6) + k.after + Para({"Unten"}), &out);
    const Oli_Layout_Item *grafic = Items_Of(out.layout.pages[0], OLI_ITEM_GRAFIC).at(0);
    EXPECT_NEAR(grafic->y, OLI_BODY_TOP_PT + Line_10 + 0.1 * OLI_CM_PT, 0.01);
    const Oli_Layout_Item *below = Find_Text(out.layout, "Unten").item;
    ASSERT_NE(below, nullptr);
    EXPECT_NEAR(below->y - 9.7, grafic->y + grafic->height + k.gap_cm * OLI_CM_PT, 0.01);
  }
}

TEST(OliLayoutGrafics, StoredPositionFollowsTheBlockToTheNextPage) {
  // A full page; the sketch stored beside does not fit and opens page 2, and
  // the text restored to the stored position stands beside it there.
  Laid_Out out;
  Lay_Out(Para(Numbered_Lines("Zeile", 56)) + "#STOREY\n2\n" + Grafic(4, 5) +
              "#RESTOREY\n2\n#MARGINS\n1 5 0\n" + Para({"Daneben"}) + "#YPOS\n4 0\n" +
              "#MARGINS\n1 0 0\n" + Para({"Darunter"}),
          &out);
  ASSERT_EQ(out.layout.pages.size(), 2u);
  std::vector<const Oli_Layout_Item *> grafics = Items_Of(out.layout.pages[1], OLI_ITEM_GRAFIC);
  ASSERT_EQ(grafics.size(), 1u);
  EXPECT_NEAR(grafics[0]->y, OLI_BODY_TOP_PT + 0.1 * OLI_CM_PT, 0.01);
  Found beside = Find_Text(out.layout, "Daneben");
  EXPECT_EQ(beside.page, 2);
  EXPECT_NEAR(beside.item->y, OLI_BODY_TOP_PT + 9.7, 0.01);
  EXPECT_NEAR(beside.item->x, OLI_MARGIN_LEFT_PT + 5 * OLI_CM_PT, 0.01);
  Found below = Find_Text(out.layout, "Darunter");
  EXPECT_EQ(below.page, 2);
  EXPECT_NEAR(below.item->y - 9.7, grafics[0]->y + grafics[0]->height + 0.5 * OLI_CM_PT, 0.01);
}

TEST(OliLayoutGrafics, LinesBesideAGraphicEndBeforeIt) {
  // A picture at 14 cm from the left margin, the text restored beside it.
  const std::string words =
      "Schnittgr\x94\xE1"
      "en im Anschnitt der Verbindung senkrecht zur Anschlussebene und weiter";
  Laid_Out out;
  Lay_Out("#STOREY\n1\n#MARGINS\n1 14 0\n" + Grafic(3, 2.5) + "#RESTOREY\n1\n#MARGINS\n1 0 0\n" +
              Para({words, "Lk 1"}) + Para(Numbered_Lines("Zeile", 6)) + Para({words}),
          &out);
  const Oli_Layout_Page &page = out.layout.pages[0];
  const double picture = OLI_MARGIN_LEFT_PT + 14 * OLI_CM_PT;
  ASSERT_NEAR(Items_Of(page, OLI_ITEM_GRAFIC).at(0)->x, picture, 0.01);
  std::vector<const Oli_Layout_Item *> texts = Items_Of(page, OLI_ITEM_TEXT);
  ASSERT_GE(texts.size(), 10u);
  // The long line beside the picture wraps 0.3 cm before it; the short one
  // and the lines below the picture keep the full width.
  EXPECT_EQ(Item_Text(*texts[0]).rfind("Schnittgr\x94\xE1"
                                       "en im ",
                                       0),
            0u);
  EXPECT_LE(texts[0]->x + texts[0]->width, picture - 0.3 * OLI_CM_PT + 0.01);
  EXPECT_GT(texts[0]->x + texts[0]->width, picture - 3 * OLI_CM_PT);
  const std::string rest = Item_Text(*texts[1]);
  EXPECT_EQ(rest.substr(rest.size() - 6), "weiter");
  EXPECT_EQ(Item_Text(*texts[2]), "Lk 1");
  const Oli_Layout_Item *last = texts.back();
  EXPECT_GT(last->y, OLI_BODY_TOP_PT + 2.6 * OLI_CM_PT);
  EXPECT_GT(last->x + last->width, picture);
}

// Whether an item of the page (text by its line box, rule by its line)
// reaches into the box (left, top, right, bottom).
bool Item_Meets_Box(const Oli_Layout_Item &item, const double box[4]) {
  double x1, y1, x2, y2;
  if (item.kind == OLI_ITEM_TEXT) {
    x1 = item.x + item.dx, x2 = x1 + item.width;
    y1 = item.y - 0.97 * item.size_pt, y2 = item.y + 0.25 * item.size_pt;
  } else if (item.kind == OLI_ITEM_RULE) {
    x1 = std::min(item.x, item.x2), x2 = std::max(item.x, item.x2);
    y1 = std::min(item.y, item.y2), y2 = std::max(item.y, item.y2);
  } else {
    return false;
  }
  return x2 > box[0] + 0.01 && x1 < box[2] - 0.01 && y2 > box[1] + 0.01 && y1 < box[3] - 0.01;
}

TEST(OliLayoutGrafics, TableAfterAPictureBesideTheTextKeepsClearOfIt) {
  // The forces table as its writer sets it: the sign-convention picture
  // stored beside the text at 14 cm, the position restored, the heading,
  // then the table, at 8 pt as its many columns ask.
  auto table = [](int columns) {
    std::string head = "Lk", units = "--", row = "1";
    for (int k = 0; k < columns; ++k) {
      head += "        N", units += "       kN", row += "   -900.00";
    }
    return Table("1 1 -1 -1 3 0 0 0 0 0 0 0 2", "4.4 4.6 " + std::to_string(10 * columns + 4.5),
                 {head, units, row, row, row, row, row});
  };
  const std::string before = "#STOREY\n1\n#MARGINS\n1 14 0\n" + Grafic(3, 2.5) +
                             "#RESTOREY\n1\n#MARGINS\n1 0 0\n" +
                             Para({"\xCEHSchnittgr\x94\xE1"
                                   "en im Schnittpunkt der Systemachsen"});
  struct Case {
    const char *name;
    int columns;
    bool below; // the table starts below the picture
  } cases[] = {{"nine columns", 9, true}, {"three columns", 3, false}};
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    Laid_Out out;
    Lay_Out(before + table(k.columns), &out);
    ASSERT_EQ(out.layout.pages.size(), 1u);
    const Oli_Layout_Page &page = out.layout.pages[0];
    const Oli_Layout_Item *picture = Items_Of(page, OLI_ITEM_GRAFIC).at(0);
    const double box[4] = {picture->x - 0.3 * OLI_CM_PT, picture->y, picture->x + picture->width,
                           picture->y + picture->height};
    for (const Oli_Layout_Item &item : page.items)
      EXPECT_FALSE(Item_Meets_Box(item, box)) << Item_Text(item) << " at y " << item.y;
    const Oli_Layout_Item *head = Find_Text(out.layout, "Lk").item;
    ASSERT_NE(head, nullptr);
    // At its own size, below the picture or beside it.
    EXPECT_DOUBLE_EQ(head->size_pt, 8.0);
    if (k.below)
      EXPECT_GT(head->y - 0.97 * head->size_pt, box[3]);
    else
      EXPECT_LT(head->y, box[3]);
    std::vector<Oli_Layout_Overlap> overlaps;
    EXPECT_EQ(Oli_Check_Layout(&out.doc, &out.layout, &overlaps), 0);
  }
}

TEST(OliLayoutRecords, ExtremeValuesKeepEverythingOnThePage) {
  const char *records[] = {"#MARGINS\n1 100 100\n", "#MARGINS\n1 -5 -5\n", "#YPOS\n1 1e9\n",
                           "#YPOS\n4 -1e9\n",       "#RESERVE\n1e9\n",     "#RESTOREY\n99\n",
                           "#POPMARGINS\n0x0\n",    "#STOREY\n1\n",        "#RESTOREY\n1\n",
                           "#YPOS\n1 nan\n"};
  std::string bytes;
  for (int round = 0; round < 3; ++round)
    for (const char *record : records)
      bytes += record + Para(Numbered_Lines("Zeile", 30)) + Grafic(60, 90);
  Laid_Out out;
  Lay_Out(bytes, &out);
  ASSERT_GE(out.layout.pages.size(), 2u);
  for (const Oli_Layout_Page &page : out.layout.pages) {
    for (const Oli_Layout_Item &item : page.items) {
      EXPECT_TRUE(std::isfinite(item.x) && std::isfinite(item.y));
      EXPECT_GE(item.x, OLI_MARGIN_LEFT_PT - 0.01);
      EXPECT_LE(item.x + item.dx + item.width, OLI_MARGIN_LEFT_PT + OLI_TEXT_WIDTH_PT + 1);
      EXPECT_GE(item.y, OLI_BODY_TOP_PT - 0.01);
      if (item.kind == OLI_ITEM_GRAFIC) {
        EXPECT_LE(item.y + item.height, OLI_BODY_BOTTOM_PT + 0.01);
      } else {
        EXPECT_LE(item.y, OLI_BODY_BOTTOM_PT + 0.01);
      }
    }
  }
}

// ---- Bookmarks ------------------------------------------------------------

TEST(OliLayoutBookmarks, HeadingsGiveTheOutline) {
  Laid_Out out;
  Lay_Out(Read_File_Bytes(std::string(TRELIX_GOLDEN_DIR) + "/stahl_ec3/oliheading_numbered.oli"),
          &out);
  struct Expected {
    const char *title;
    int level;
    int parent;
  } expected[] = {{"1. Eingabe", 0, -1},
                  {"1.1. Werkstoffe", 1, 0},
                  {"1.2. Lasten 3", 1, 0},
                  {"2. Nachweise", 0, -1},
                  {"2.1. Schrauben", 1, 3}};
  const std::vector<Oli_Layout_Bookmark> &marks = out.layout.bookmarks;
  ASSERT_GE(marks.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(expected[i].title);
    EXPECT_EQ(marks[i].title, expected[i].title);
    EXPECT_EQ(marks[i].level, expected[i].level);
    EXPECT_EQ(marks[i].parent, expected[i].parent);
    EXPECT_EQ(marks[i].page, 1);
    // The mark points at its heading line.
    Found heading = Find_Text(out.layout, expected[i].title);
    ASSERT_NE(heading.item, nullptr);
    EXPECT_NEAR(marks[i].y, heading.item->y - 0.97 * heading.item->size_pt, 0.01);
  }
}

TEST(OliLayoutBookmarks, MarkFollowsItsHeadingToTheNextPage) {
  // 52 lines leave 2.4 cm, less than the 3 cm that the heading reserves.
  std::string heading = "#YPOS\n1 0.254\n#RESERVE\n3\n#BOOKMARK\n16 \xAE\xCE@3. Ergebnis\xAF\n" +
                        Para({"\xCE@3. Ergebnis"}, 5);
  Laid_Out out;
  Lay_Out(Para(Numbered_Lines("Zeile", 52)) + heading + "#BOOKMARK\n14 \xAE\xAF\n", &out);
  ASSERT_EQ(out.layout.bookmarks.size(), 1u); // the empty one is left out
  EXPECT_EQ(out.layout.bookmarks[0].title, "3. Ergebnis");
  EXPECT_EQ(out.layout.bookmarks[0].page, 2);
  EXPECT_NEAR(out.layout.bookmarks[0].y, OLI_BODY_TOP_PT, 0.01);
  EXPECT_EQ(Find_Text(out.layout, "3. Ergebnis").page, 2);
}

TEST(OliLayoutText, PlainTitlesLoseTheirMarkup) {
  EXPECT_EQ(Oli_Strip_Markup("\xCE@1. \xCEHEin\xCEr\xCE{C 1 230 0 0}gabe\xCE{C 768}\xCE"),
            "1. Eingabe");
  EXPECT_EQ(Oli_Plain_Utf8("  \xCE{C 1 2 3 Gr\x94\xE1"
                           "e  "),
            "");
  EXPECT_EQ(Oli_Plain_Utf8(" Gr\x94\xE1"
                           "e \xCC \xF3 1 "),
            u8"Größe \xCF\x83 \xE2\x89\xA4 1");
}

// ---- Headings kept with what follows --------------------------------------

// Lines of the normal font that leave 25 to 37.5 pt below them on the first
// page: room for a heading and one more line, not two.
int Lines_Leaving_Two() {
  return static_cast<int>((OLI_BODY_BOTTOM_PT - OLI_BODY_TOP_PT - 25.0) / Line_10);
}

std::string Drawing(double w, double h) {
  return "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 " + std::to_string(w) + " 0 " + std::to_string(h) +
         "\n 1  0 0 " + std::to_string(w) + " " + std::to_string(h) + "\n -1\n";
}

int Grafic_Page(const Oli_Layout &layout) {
  for (size_t p = 0; p < layout.pages.size(); ++p)
    if (!Items_Of(layout.pages[p], OLI_ITEM_GRAFIC).empty()) return static_cast<int>(p) + 1;
  return 0;
}

int Findings(const Laid_Out &out, int kind) {
  std::vector<Oli_Layout_Overlap> found;
  Oli_Check_Layout(&out.doc, &out.layout, &found);
  int n = 0;
  for (const Oli_Layout_Overlap &o : found) n += o.kind == kind;
  return n;
}

TEST(OliLayoutHeadings, HeadingGoesToTheNextPageWithWhatFollowsIt) {
  const std::string heading = Para({"\xCEH\xCE@2.1. Bemessungsgr\x94\xE1"
                                    "en\xCEr"});
  struct Case {
    const char *what;
    std::string follows;
    const char *first; // its first text line, or null for a drawing
  } cases[] = {
      {"drawing", Drawing(6, 4), nullptr},
      {"text of three lines", Para({"Erste Zeile", "Zweite Zeile", "Dritte Zeile"}), "Erste Zeile"},
      {"table head with its first row",
       "#SHOWTABLE\n 0 0 0\n 1 0 -1 -1\n Lk   M\n 1    20.0\n 2    21.0\n#END_OF_TEXT\n", "Lk"},
      {"reserved room", "#RESERVE\n5\n" + Para({"Danach"}), "Danach"},
  };
  const int lines = Lines_Leaving_Two();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Laid_Out out;
    Lay_Out(Para(Numbered_Lines("Zeile", lines)) + heading + c.follows, &out);
    Found moved = Find_Containing(out.layout, "Bemessungsgr");
    ASSERT_NE(moved.item, nullptr);
    EXPECT_EQ(moved.page, 2);
    EXPECT_NEAR(moved.item->y, OLI_BODY_TOP_PT + 0.97 * 10.0, 0.01);
    EXPECT_EQ(moved.item->heading, 1);
    if (c.first)
      EXPECT_EQ(Find_Containing(out.layout, c.first).page, 2);
    else
      EXPECT_EQ(Grafic_Page(out.layout), 2);
    // The first page ends with the lines before the heading.
    const Oli_Layout_Item &last = out.layout.pages[0].items.back();
    EXPECT_EQ(Item_Text(last), "Zeile " + std::to_string(lines));
    EXPECT_EQ(Findings(out, OLI_CHECK_LONE_HEADING), 0);
  }
}

TEST(OliLayoutHeadings, RunOfHeadingsMovesWithItsBookmark) {
  const std::string headings = "#BOOKMARK\n16 \xAE\xCE@2. Lk 1\xAF\n" + Para({"\xCE@2. Lk 1"}, 5) +
                               Para({"\xCEH\xCE@2.1. Schrauben\xCEr"});
  Laid_Out out;
  Lay_Out(Para(Numbered_Lines("Zeile", Lines_Leaving_Two() - 1)) + headings + Drawing(6, 4), &out);
  EXPECT_EQ(Find_Text(out.layout, "2. Lk 1").page, 2);
  EXPECT_EQ(Find_Text(out.layout, "2.1. Schrauben").page, 2);
  EXPECT_EQ(Grafic_Page(out.layout), 2);
  ASSERT_EQ(out.layout.bookmarks.size(), 1u);
  EXPECT_EQ(out.layout.bookmarks[0].page, 2);
  EXPECT_NEAR(out.layout.bookmarks[0].y, OLI_BODY_TOP_PT, 0.01);
  // The level-1 heading stays above the other.
  EXPECT_LT(Find_Text(out.layout, "2. Lk 1").item->y,
            Find_Text(out.layout, "2.1. Schrauben").item->y);
}

TEST(OliLayoutHeadings, ResultLinesAndMarksAreNoHeadings) {
  struct Case {
    const char *line;
    int heading;
  } cases[] = {
      {"\xCE@3. Ergebnis", 1},
      {"\xCEHNachweise in den Endpunkten der N\x84hte:", 1},
      {"\xCE"
       "bAuswahl an F\x81llmustern:",
       1},
      {"\xCEHMaximale Ausnutzung:  U\xCE\\max\xCEr\xCEH = 0.70", 0}, // a result
      {"\xCEHMaximale Ausnutzung [Lk 2]:\xCEr \xCEtmax U", 0},       // not all bold
      {"\xCE"
       "b!!",
       0}, // no letters
      {"\xCE"
       "B\xCE{C 1 40 140 255}Nachweis erbracht\xCE{C 768}",
       0}, // a coloured verdict
      {"Zeile ohne Hervorhebung", 0},
  };
  for (const Case &c : cases) {
    Oli_Document doc;
    const std::string bytes = Para({c.line});
    ASSERT_EQ(Parse_OLI_Document(bytes.data(), bytes.size(), &doc, nullptr), 0);
    ASSERT_EQ(doc.blocks.size(), 1u);
    EXPECT_EQ(Oli_Is_Heading(&doc.blocks[0]), c.heading) << c.line;
  }
  // A result line at the foot of the page stays there.
  Laid_Out out;
  Lay_Out(Para(Numbered_Lines("Zeile", Lines_Leaving_Two())) + Para({cases[3].line}) +
              Drawing(6, 4),
          &out);
  EXPECT_EQ(Find_Containing(out.layout, "Maximale Ausnutzung").page, 1);
  EXPECT_EQ(Grafic_Page(out.layout), 2);
}

TEST(OliLayoutHeadings, DrawingOfAPageIsSetSmallerBelowItsHeading) {
  // The fill-pattern chart: a heading, then a drawing of 15 x 26 cm.
  Laid_Out out;
  Lay_Out(Para({"\xCE"
                "bAuswahl an F\x81llmustern zur Schichtdarstelllung im Ausdruck:"},
               7) +
              Drawing(15, 26),
          &out);
  ASSERT_EQ(out.layout.pages.size(), 1u);
  const std::vector<const Oli_Layout_Item *> drawn = Items_Of(out.layout.pages[0], OLI_ITEM_GRAFIC);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_LT(drawn[0]->scale, 1.0);
  EXPECT_LE(drawn[0]->y + drawn[0]->height, OLI_BODY_BOTTOM_PT + 0.01);
  EXPECT_GT(drawn[0]->y, Find_Containing(out.layout, "Auswahl").item->y);
}

TEST(OliLayoutHeadings, SubHeadingsAndLeadInsGoToTheNextPageWithWhatFollowsThem) {
  // The page has room for two more lines: the line before the kept one and
  // the kept one itself. What follows the kept line opens page 2, and the
  // kept line goes with it.
  struct Case {
    const char *what;
    std::string lines; // the line before, the kept line, what follows
    const char *before, *kept, *follows;
    int role;
  } cases[] = {
      {"bold line within a paragraph",
       Para({"N = 1020.3 kN", "\xCEHDrucktragf\x84higkeit", "N = 928.2 kN", "Ende"}),
       "N = 1020.3 kN", "Drucktragf\x84higkeit", "N = 928.2 kN", OLI_KEEP_SUBHEADING},
      {"lead-in ending a paragraph, its items indented below",
       Para({"Nachweis mit der Komponentenmethode", "Schwei\xE1n\x84hte im Anschluss:"}) +
           "\n#SHOWPARA\n0x20\n4\n2 0.3 2 0\n-1\n Tr\x84gerflansch oben\n Tr\x84gersteg\n"
           "#END_OF_TEXT\n0x0\n-1\n",
       "Nachweis mit der Komponentenmethode",
       "Schwei\xE1n\x84hte im Anschluss:", "Tr\x84gerflansch oben", OLI_KEEP_LEAD_IN},
      {"lead-in of its own",
       Para({"Zeile davor"}) + Para({"Laschen am Steg:"}) +
           Para({"2 Laschen", "Schrauben im Steg"}),
       "Zeile davor", "Laschen am Steg:", "2 Laschen", OLI_KEEP_LEAD_IN},
  };
  const int lines = Lines_Leaving_Two();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Laid_Out out;
    Lay_Out(Para(Numbered_Lines("Zeile", lines)) + c.lines, &out);
    ASSERT_EQ(out.layout.pages.size(), 2u);
    EXPECT_EQ(Find_Text(out.layout, c.before).page, 1);
    const Found kept = Find_Text(out.layout, c.kept);
    ASSERT_NE(kept.item, nullptr);
    EXPECT_EQ(kept.page, 2);
    EXPECT_EQ(kept.item->heading, c.role);
    EXPECT_NEAR(kept.item->y, OLI_BODY_TOP_PT + 0.97 * 10.0, 0.01);
    const Found follows = Find_Text(out.layout, c.follows);
    EXPECT_EQ(follows.page, 2);
    EXPECT_GT(follows.item->y, kept.item->y);
    std::vector<Oli_Layout_Overlap> found;
    EXPECT_EQ(Oli_Check_Layout(&out.doc, &out.layout, &found), 0) << found.size();
  }
}

TEST(OliLayoutHeadings, HeadingOfTwoLinesIsNotPartedByThePage) {
  // Room for one more line: the heading that wraps into two goes down whole.
  const std::string heading =
      "\xCEHTragf\x84higkeiten und effektive L\x84ngen eines Stirnblechs mit Biegung (je "
      "Schraubenreihe einzeln und in Gruppen)";
  Laid_Out out;
  Lay_Out(Para(Numbered_Lines("Zeile", Lines_Leaving_Two() + 1)) + Para({heading}) +
              Para({"Reihe 1", "Reihe 2"}),
          &out);
  ASSERT_EQ(out.layout.pages.size(), 2u);
  std::vector<const Oli_Layout_Item *> second = Items_Of(out.layout.pages[1], OLI_ITEM_TEXT);
  ASSERT_EQ(second.size(), 4u);
  EXPECT_EQ(Item_Text(*second[0]).rfind("Tragf\x84higkeiten", 0), 0u);
  EXPECT_EQ(second[1]->heading, OLI_KEEP_HEADING);
  EXPECT_EQ(Item_Text(*second[2]), "Reihe 1");
  EXPECT_EQ(out.layout.pages[0].items.back().heading, OLI_KEEP_NONE);
  EXPECT_EQ(Findings(out, OLI_CHECK_LONE_HEADING), 0);
}

TEST(OliLayoutHeadings, LinesThatAreNeitherSubHeadingsNorLeadInsStay) {
  // A bold line with a result, a line with a colon inside, a line in a
  // frame: the page ends with them.
  const char *lines[] = {"\xCEHMaximale Ausnutzung:  U = 0.70", "Pkt. 1: siehe Naht 2",
                         "\xCEHok\xCEr Nachweis"};
  for (const char *line : lines) {
    SCOPED_TRACE(line);
    Laid_Out out;
    Lay_Out(Para(Numbered_Lines("Zeile", Lines_Leaving_Two())) +
                Para({"Zeile davor", line, "Zeile danach"}),
            &out);
    ASSERT_EQ(out.layout.pages.size(), 2u);
    EXPECT_EQ(Find_Containing(out.layout, "Zeile danach").page, 2);
    EXPECT_EQ(Find_Text(out.layout, "Zeile davor").page, 1);
    EXPECT_EQ(out.layout.pages[0].items.back().heading, OLI_KEEP_NONE);
    EXPECT_EQ(out.layout.pages[0].items.size(), static_cast<size_t>(Lines_Leaving_Two()) + 2);
  }
}

TEST(OliLayoutTables, LegendStaysWithTheLastRowsOfItsTable) {
  // A result table of six or two rows, the writer's step back and its legend
  // in the small size, at every height of the page: the legend's first line
  // stands on the page of the table's last row, with the row before it, or
  // the whole table moves.
  auto table = [](int count) {
    std::vector<std::string> rows = {"Lk      U", "--     ---"};
    for (int i = 1; i <= count; ++i) rows.push_back(std::to_string(i) + "      0.613");
    return Table("1 1 -1 -1 2", "4.4 4.6", rows);
  };
  // Two lines of it, or three, the first wrapping into two.
  const std::string many = "; U\xCE\\wp\xCEr: Ausnutzung aus Schub im St\x81tzensteg";
  const std::string legends[] = {
      Para({"U: Ausnutzung der Verbindung", "*) maximale Ausnutzung"}, 3),
      Para({"U: Ausnutzung der Verbindung" + many + many + many, "U\xCE\\sb\xCEr: Schwei\xE1naht",
            "*) maximale Ausnutzung"},
           3)};
  for (int count : {6, 2}) {
    for (int lines = 40; lines <= 57; ++lines)
      for (const std::string &legend : legends) {
        SCOPED_TRACE(std::to_string(count) + " rows after " + std::to_string(lines) + " lines");
        Laid_Out out;
        Lay_Out(Para(Numbered_Lines("Zeile", lines)) + table(count) +
                    "#YPOS\n1 -0.5\n#FLAGS\n0x380\n" + legend,
                &out);
        const Found last = Find_Text(out.layout, std::to_string(count));
        const Found before = Find_Text(out.layout, std::to_string(count - 1));
        const Found first_line = Find_Containing(out.layout, "U: Ausnutzung der Verbindung");
        ASSERT_TRUE(last.item && before.item && first_line.item);
        EXPECT_EQ(first_line.item->legend, 1);
        EXPECT_EQ(first_line.page, last.page);
        EXPECT_EQ(Find_Containing(out.layout, "maximale Ausnutzung").page, last.page);
        EXPECT_EQ(before.page, last.page);
        if (count == 2) {
          EXPECT_EQ(Find_Text(out.layout, "1").page, last.page);
        }
        std::vector<Oli_Layout_Overlap> found;
        EXPECT_EQ(Oli_Check_Layout(&out.doc, &out.layout, &found), 0);
      }
  }
}

// A table of forces as the two-sided joints print it: the label, twelve
// numbers in columns of ten characters, rules between the groups, and the
// combination's name after the last number; 6 rows from 98 on.
std::string Forces_Table(const std::string &name) {
  std::vector<std::string> rows = {"Lk", "--"};
  for (int n = 98; n <= 103; ++n) {
    char row[400];
    int at = snprintf(row, sizeof row, "%-4d", n);
    for (int k = 0; k < 12; ++k) at += snprintf(row + at, sizeof row - at, "%10s", "-101.21");
    snprintf(row + at, sizeof row - at, "   LK%d %s", n, name.c_str());
    rows.push_back(row);
  }
  return Table("1 1 -1 -1 6 0 0 0 0 0 0 0 2", "4.4 4.6 34.5 64.5 94.5 124.5", rows);
}

TEST(OliLayoutTables, RowsOfAWideTableKeepOneLineOrWrapInsideTheirRow) {
  // At the smallest size the rows are still wider than the page: the grid is
  // drawn closer, and each row keeps one line with its name.
  Laid_Out out;
  Lay_Out(Forces_Table("mit Normalkraft"), &out);
  ASSERT_EQ(out.layout.pages.size(), 1u);
  for (int n = 98; n <= 103; ++n) {
    SCOPED_TRACE(n);
    const Found label = Find_Text(out.layout, std::to_string(n));
    const Found name = Find_Text(out.layout, "LK" + std::to_string(n));
    ASSERT_TRUE(label.item && name.item);
    EXPECT_DOUBLE_EQ(label.item->size_pt, 6.0);
    EXPECT_DOUBLE_EQ(name.item->y, label.item->y);
  }
  std::vector<double> baselines;
  for (const Oli_Layout_Item *item : Items_Of(out.layout.pages[0], OLI_ITEM_TEXT)) {
    EXPECT_LE(item->x + item->dx + item->width, OLI_MARGIN_LEFT_PT + OLI_TEXT_WIDTH_PT + 0.5);
    if (baselines.empty() || std::fabs(baselines.back() - item->y) > 0.01)
      baselines.push_back(item->y);
  }
  EXPECT_EQ(baselines.size(), 8u);
  // The name after the rule at 124.5 characters, on a grid closer than the
  // size's digits but not closer than 0.8 of them.
  const double unit_6 = Unit_10 * 0.6;
  const Oli_Layout_Item *last_name = Find_Text(out.layout, "LK103").item;
  EXPECT_LT(last_name->dx, 127 * unit_6);
  EXPECT_GE(last_name->dx, 127 * unit_6 * 0.8);
  EXPECT_EQ(Findings(out, OLI_CHECK_ROW_APART), 0);

  // A name too long for any grid goes on under its own cell, right of the
  // row's label, and reads as part of its row.
  Laid_Out wide;
  Lay_Out(Forces_Table("mit Normalkraft aus dem Riegel, Wind von links und Schnee"), &wide);
  const Found label = Find_Text(wide.layout, "103");
  const Found name = Find_Text(wide.layout, "LK103");
  ASSERT_TRUE(label.item && name.item);
  int below = 0;
  for (const Oli_Layout_Item *item : Items_Of(wide.layout.pages[0], OLI_ITEM_TEXT)) {
    if (item->y <= name.item->y + 0.01 || item->y > name.item->y + 7.5 + 0.01) continue;
    ++below; // the rest of row 103's name
    EXPECT_GE(item->dx, label.item->dx + label.item->width);
    EXPECT_EQ(item->row_apart, 0);
  }
  EXPECT_GT(below, 0);
  EXPECT_EQ(Findings(wide, OLI_CHECK_ROW_APART), 0);
}

// ---- A paragraph at a page break --------------------------------------------

// Lines of the normal size that the body of a page holds.
int Body_Lines() {
  return static_cast<int>((OLI_BODY_BOTTOM_PT + 0.01 - OLI_BODY_TOP_PT) / Line_10);
}

// A paragraph of one list line that wraps into «lines» lines.
std::string Paragraph_Of(int lines) {
  std::string text = "Schraubenreihe";
  for (int words = 1; words < 400; ++words, text += " Schraubenreihe") {
    Laid_Out alone;
    Lay_Out(Para({text}), &alone);
    const int n = static_cast<int>(Items_Of(alone.layout.pages[0], OLI_ITEM_TEXT).size());
    if (n == lines) return text;
    if (n > lines) break;
  }
  ADD_FAILURE() << "no paragraph of " << lines << " lines";
  return text;
}

TEST(OliLayoutParagraphs, APageBreakLeavesTwoLinesOfAParagraphOnEitherSide) {
  struct Case {
    int lines, room; // the paragraph's lines, the lines left on the page
    int on_first;    // of them on the first page
  } cases[] = {{2, 1, 0}, {2, 2, 2}, {3, 1, 0}, {3, 2, 0}, {3, 3, 3},
               {4, 1, 0}, {4, 3, 2}, {5, 3, 3}, {6, 4, 4}, {7, 6, 5}};
  for (const Case &k : cases) {
    SCOPED_TRACE(std::to_string(k.lines) + " lines, room for " + std::to_string(k.room));
    Laid_Out out;
    Lay_Out(Para(Numbered_Lines("Zeile", Body_Lines() - k.room)) + Para({Paragraph_Of(k.lines)}),
            &out);
    int on_page[2] = {0, 0};
    for (size_t p = 0; p < out.layout.pages.size() && p < 2; ++p)
      for (const Oli_Layout_Item *item : Items_Of(out.layout.pages[p], OLI_ITEM_TEXT))
        if (item->paragraph_lines == k.lines) {
          EXPECT_GT(item->paragraph, 0);
          ++on_page[p];
        }
    EXPECT_EQ(on_page[0], k.on_first);
    EXPECT_EQ(on_page[0] + on_page[1], k.lines);
    EXPECT_EQ(Findings(out, OLI_CHECK_LAST_LINE_ALONE), 0);
    EXPECT_EQ(Findings(out, OLI_CHECK_FIRST_LINE_ALONE), 0);
  }
}

// ---- The list's own pitch --------------------------------------------------

// What the writers put into a list, as a fresh program writes it.
template <typename Write> std::string Written(const Write &write) {
  Reset_List_Writers();
  FILE *s = tmpfile();
  write(s);
  std::string bytes = Stream_Bytes(s);
  fclose(s);
  Reset_List_Writers();
  return bytes;
}

// The first text item of each line set in a frame (a table row is set a
// word at a time).
std::vector<const Oli_Layout_Item *> Framed_Lines(const Oli_Layout &layout) {
  std::vector<const Oli_Layout_Item *> out;
  for (const Oli_Layout_Page &page : layout.pages)
    for (const Oli_Layout_Item &item : page.items)
      if (item.kind == OLI_ITEM_TEXT && item.framed &&
          (out.empty() || std::fabs(out.back()->y - item.y) > 0.01))
        out.push_back(&item);
  return out;
}

TEST(OliLayoutPitch, FramedBoxesHoldTheirLinesAtTheListsPitch) {
  struct Case {
    const char *what;
    int small, columns;
    size_t lines; // text lines set in the frame
    double pitch_cm;
  } cases[] = {
      {"one column", 0, 1, 6, 0.38},
      {"small text", 1, 1, 6, 0.286},
      {"two columns", 0, 2, 3, 0.38},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = Written([&](FILE *s) {
      if (c.columns == 2)
        Reset_Text_Box_Two_Columns(2, 0.0, 12.0);
      else
        Reset_Text_Box(2);
      for (size_t i = 0; i < c.lines * c.columns; ++i)
        Add_Text_Box_Line(2, "Zeile %zu der Box mit einem l\x84ngeren Text, gy", i + 1);
      if (c.small)
        Print_Text_Box_Small(s, 2, -1.0);
      else
        Print_Text_Box(s, 2, -1.0);
      Print_Formatted_Text(s, "Danach");
    });
    Laid_Out out;
    Lay_Out(bytes, &out);
    const std::vector<const Oli_Layout_Item *> lines = Framed_Lines(out.layout);
    ASSERT_EQ(lines.size(), c.lines);
    for (size_t i = 1; i < lines.size(); ++i)
      EXPECT_NEAR(lines[i]->y - lines[i - 1]->y, c.pitch_cm * OLI_CM_PT, 0.01) << i;
    std::vector<Oli_Layout_Overlap> found;
    Oli_Check_Layout(&out.doc, &out.layout, &found);
    FILE *report = tmpfile();
    Oli_Report_Overlaps(report, found);
    EXPECT_EQ(Stream_Bytes(report), "no overlaps\n");
    fclose(report);
    // What follows stands below the frame.
    EXPECT_GT(Find_Text(out.layout, "Danach").item->y, lines.back()->frame[3]);
  }
}

TEST(OliLayoutPitch, MarkOfAFailedCheckSitsOnItsLine) {
  struct Case {
    const char *what;
    int version;
    int tabbed;
  } cases[] = {{"check line", 338, 0}, {"older layout", 334, 0}, {"tabbed check", 338, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    const std::string bytes = Written([&](FILE *s) {
      Set_OLI_Layout_Version(c.version);
      Print_Formatted_Text(s, "Davor");
      if (c.tabbed) {
        Begin_Tabbed_Lines_3(0.0, 3.0, 6.0);
        Print_Tabbed_Check(s, "N", "=", "%.1f", 120.0, '>', "%.1f", 100.0, 0, "zu gross");
        Print_Tabbed_Check(s, "V", "=", "%.1f", 20.0, '<', "%.1f", 80.0, 1, "");
        End_Tabbed_Lines(s);
      } else {
        Print_Check_Line(s, "N = 120.0 kN > 100.0 kN", 0);
        Print_Check_Line(s, "V = 20.0 kN < 80.0 kN", 1);
      }
      Set_OLI_Layout_Version(338);
    });
    Laid_Out out;
    Lay_Out(bytes, &out);
    Found line = Find_Containing(out.layout, "120.0");
    Found mark = Find_Text(out.layout, "!!");
    Found next = Find_Containing(out.layout, "80.0");
    ASSERT_NE(line.item, nullptr);
    ASSERT_NE(mark.item, nullptr);
    ASSERT_NE(next.item, nullptr);
    EXPECT_EQ(mark.page, line.page);
    EXPECT_NEAR(mark.item->y, line.item->y, 0.01);
    // At the right edge, and the next line comes below both.
    EXPECT_GT(mark.item->x + mark.item->dx, line.item->x + line.item->dx + line.item->width);
    EXPECT_GE(next.item->y - line.item->y, line.item->size_pt);
  }
}

} // namespace
