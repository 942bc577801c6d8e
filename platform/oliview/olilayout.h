// Layout of a parsed output list onto A4 portrait pages. The layout is
// computed once: every page becomes a list of placed items (parts of text,
// rules, graphic blocks), and the same drawing code puts a page into any
// cairo surface (PDF or image). Distances are in points, y downwards from
// the top of the page. The reading of the layout records (vertical moves,
// stored positions, the room of graphic blocks, text beside graphics) is
// described in platform/orvantgrft/orvantgrft.h.
#ifndef OLIVIEW_OLILAYOUT_H
#define OLIVIEW_OLILAYOUT_H

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/oliview/olimodel.h"
#include "platform/oliview/olitextrun.h"
#include "platform/oliview/oliunits.h"

// Page geometry: A4 portrait, margins left 2.0 cm, right, top and bottom
// 1.5 cm. The page header (contents entry and a thin rule) and the footer
// ("Seite n") lie inside the margins' frame; the body lies between them.
// Points per centimetre, the unit the layout measures the page in.
const double OLI_CM_PT = OLI_PT_PER_CM;
const double OLI_PAGE_WIDTH_PT = 21.0 * OLI_CM_PT;
const double OLI_PAGE_HEIGHT_PT = 29.7 * OLI_CM_PT;
const double OLI_MARGIN_LEFT_PT = 2.0 * OLI_CM_PT;
const double OLI_MARGIN_RIGHT_PT = 1.5 * OLI_CM_PT;
const double OLI_MARGIN_TOP_PT = 1.5 * OLI_CM_PT;
const double OLI_MARGIN_BOTTOM_PT = 1.5 * OLI_CM_PT;
const double OLI_TEXT_WIDTH_PT = OLI_PAGE_WIDTH_PT - OLI_MARGIN_LEFT_PT - OLI_MARGIN_RIGHT_PT;
const double OLI_HEADER_BASELINE_PT = OLI_MARGIN_TOP_PT + 8.0;
const double OLI_HEADER_RULE_PT = OLI_MARGIN_TOP_PT + 11.0;
const double OLI_BODY_TOP_PT = OLI_HEADER_RULE_PT + 0.4 * OLI_CM_PT;
const double OLI_FOOTER_BASELINE_PT = OLI_PAGE_HEIGHT_PT - OLI_MARGIN_BOTTOM_PT;
const double OLI_BODY_BOTTOM_PT = OLI_FOOTER_BASELINE_PT - 8.0 - 0.3 * OLI_CM_PT;

// Mode bits of "#SETYPOS" (mode word, distance cm): the distance counts
// from the current position (0x100), from the position kept last (0x400) or
// from below everything on the page (0x4); 0x200 keeps the position before
// the move. Bits of "#SETMARGINS" (mode word, left cm, right cm): 0x1 sets
// the left margin, 0x100 the right one.
enum {
  OLI_SET_YPOS_BELOW_ALL = 0x4,
  OLI_SET_YPOS_FROM_HERE = 0x100,
  OLI_SET_YPOS_STORE = 0x200,
  OLI_SET_YPOS_RESTORE = 0x400,
  OLI_SET_MARGIN_LEFT = 0x1,
  OLI_SET_MARGIN_RIGHT = 0x100
};

// Font sizes: class 3 8 pt, 4 10 pt, 5 12 pt; lines are 1.25 times the size.
const double OLI_NORMAL_SIZE_PT = 10.0;
const double OLI_LINE_FACTOR = 1.25;
const double OLI_SMALL_SIZE_PT = 8.0;
// Size in points of a font size class (2 points a class, 4 is 10 pt).
double Oli_Font_Size_Pt(int size_class);
// Width of the digit 0 of the regular face at a size: the character unit.
double Oli_Char_Unit_Pt(double size_pt);
// A distance of a paragraph record in points; vertical distances in
// character units count normal line heights, horizontal ones digit widths.
double Oli_Distance_Pt(const Oli_Distance *distance, int vertical);

enum { OLI_ITEM_TEXT = 1, OLI_ITEM_RULE = 2, OLI_ITEM_GRAFIC = 3 };

struct Oli_Layout_Item {
  int kind;
  // Text: the runs start at x + dx (the tab stops count from there; table
  // parts set x to the table's left edge), y is the baseline. Rule: from
  // (x, y) to (x2, y2). Graphic: top left corner of the block with its
  // captions.
  double x, y;
  double x2, y2;
  double dx;
  double size_pt;    // text
  int tabs;          // text: index into Oli_Layout::tabs, -1 none
  double width;      // text: measured width of the runs; graphic: drawn width
  double height;     // graphic: drawn height with the captions
  double line_width; // rule
  double grey;       // rule: 0 black to 1 white
  int block;         // graphic: index of the block in the document
  double scale;      // graphic: drawn size over the size on paper (at most 1)
  int source_block;  // block of the document the item comes from
  std::vector<Oli_Run> runs;
};

struct Oli_Layout_Page {
  std::string header; // contents entry in force (list-font bytes, markup kept)
  std::vector<Oli_Layout_Item> items;
};

// An entry of the PDF outline: groups (bookmark style 16) at level 0 with
// their entries (style 0) at level 1; an entry without an open group stands
// at level 0 too.
struct Oli_Layout_Bookmark {
  int level;
  int parent;        // index of the group, -1 at the top level
  std::string title; // UTF-8, without markup
  int page;          // 1-based page of the content that follows the record
  double y;          // top of that content on its page
};

struct Oli_Layout {
  std::vector<Oli_Layout_Page> pages; // at least one
  std::vector<Oli_Layout_Bookmark> bookmarks;
  std::vector<Oli_Tabs_Pt> tabs;
  std::string contents; // first contents entry of the document
  unsigned int flags;   // value of the last #FLAGS record
};

// Lays the document out; returns the number of pages.
int Oli_Layout_Document(const Oli_Document *doc, Oli_Layout *layout, FILE *report);
// Draws one page (1-based): header, body items and footer, on a white page
// of OLI_PAGE_WIDTH_PT x OLI_PAGE_HEIGHT_PT user units.
void Oli_Draw_Layout_Page(cairo_t *cr, const Oli_Document *doc, const Oli_Layout *layout, int page,
                          FILE *report);
// Writes every page into a PDF, with the bookmarks as its outline and the
// contents entry as its title; 0 written, 2 not writable.
int Oli_Write_Layout_PDF(const Oli_Document *doc, const Oli_Layout *layout, const char *path,
                         FILE *report);
// Writes one page (1-based) as a PNG image at dpi, on white; 0 written, 2
// not writable, 3 no such page.
int Oli_Write_Layout_PNG(const Oli_Document *doc, const Oli_Layout *layout, int page, double dpi,
                         const char *path, FILE *report);
// List-font bytes without their markup escapes, as UTF-8, without blanks at
// either end (bookmark titles, the page header, the document title).
std::string Oli_Plain_Utf8(const std::string &text);
// The bytes without markup escapes (0xCE and its letter, 0xCE "{...}").
std::string Oli_Strip_Markup(const std::string &text);

#endif
