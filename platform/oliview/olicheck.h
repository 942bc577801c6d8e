// Layout check of a laid-out output list, page by page: every drawn graphic
// whose inked extent overlaps a text line or another graphic, every heading,
// sub-heading or lead-in that ends a page (nothing of what follows it stands
// below it there), every line of text set into a frame whose ink runs out of
// that frame, every table's legend at the top of a page (its table ended on
// the page before), every line broken between a number and its unit, every
// paragraph that leaves one line alone at a page's top or foot, and every
// table row whose part opens a further line in the row's first column.
//
// An inked extent is the box of what is actually drawn, in points on the
// page: a text line by its glyphs and underlines (a short line beside a
// picture in the right margin keeps clear of it), a graphic by its lines,
// fills, texts and captions inside its window (not the window itself); a
// symbol of the font folder (record 27) counts as its whole window. A
// graphic's captions and its drawing are checked as two boxes, so that text
// may stand below a caption wider than the drawing and beside the drawing. Graphic
// blocks placed on exactly the same frame are layers of one drawing (a block
// drawn over another at a restored position) and are checked as one.
#ifndef OLIVIEW_OLICHECK_H
#define OLIVIEW_OLICHECK_H

#include <cstdio>
#include <string>
#include <vector>

#include "platform/oliview/olilayout.h"
#include "platform/oliview/olimodel.h"

// A box on the page in points, y downwards; empty when nothing is drawn.
struct Oli_Ink_Box {
  int empty;
  double x1, y1, x2, y2;
};

// What a finding is: an overlap, a heading that ends its page (the heading
// in other), a text outside its frame (the frame in grafic, the text in
// other), a sub-heading or a lead-in that ends its page, a table's legend
// that opens a page apart from its table, a line part that begins with the
// unit of the number before it, the last line of a paragraph alone at the
// top of a page, its first line alone at the foot, a table row's part on a
// further line that reads as a row of its own (each line in other).
enum {
  OLI_CHECK_OVERLAP = 0,
  OLI_CHECK_LONE_HEADING = 1,
  OLI_CHECK_OUTSIDE_FRAME = 2,
  OLI_CHECK_LONE_SUBHEADING = 3,
  OLI_CHECK_LONE_LEAD_IN = 4,
  OLI_CHECK_LEGEND_APART = 5,
  OLI_CHECK_UNIT_APART = 6,
  OLI_CHECK_LAST_LINE_ALONE = 7,
  OLI_CHECK_FIRST_LINE_ALONE = 8,
  OLI_CHECK_ROW_APART = 9,
  OLI_CHECK_KINDS = 10
};

struct Oli_Layout_Overlap {
  int page;           // 1-based
  int grafic_line;    // line of the file where the graphic block starts
  Oli_Ink_Box grafic; // its inked extent (of all its layers)
  int other_kind;     // OLI_ITEM_TEXT or OLI_ITEM_GRAFIC
  int other_line;     // line where the text's block or the other graphic starts
  Oli_Ink_Box other;  // the inked extent of the text line or the other graphic
  std::string text;   // the text line as UTF-8 without markup (text only)
  int kind;           // OLI_CHECK_*
};

// Inked extent of a placed item of the layout (text or graphic; a rule is
// empty). Without the fonts a text line counts with the box of its measured
// width from the ascender to the descender of its size.
Oli_Ink_Box Oli_Item_Ink(const Oli_Document *doc, const Oli_Layout *layout,
                         const Oli_Layout_Item *item);
// Fills the findings of every page (cleared first) in page order: each
// graphic against the text lines and against the graphics after it, then
// the headings that end a page (not the last one) and the texts outside
// their frames; returns their number.
int Oli_Check_Layout(const Oli_Document *doc, const Oli_Layout *layout,
                     std::vector<Oli_Layout_Overlap> *overlaps);
// The findings of one finished page (olilayout.h) added at the end, as
// Oli_Check_Layout finds them on that page, a heading at its end whatever
// follows; returns their number.
int Oli_Check_Finished_Page(const Oli_Finished_Page *page,
                            std::vector<Oli_Layout_Overlap> *overlaps);
// A heading (sub-heading, lead-in) that ends the list's last page ends no
// page: drops those of page «pages».
void Oli_Check_End_Of_List(std::vector<Oli_Layout_Overlap> *overlaps, int pages);
// One line per finding ("page 5: graphic of line 6941 (...) over text of
// line 7150 (...): "..."", "page 3: heading of line 6846 (...) ends the
// page: "..."" (or sub-heading, lead-in), "page 2: text of line 40 (...)
// outside its frame (...): "..."", "page 6: legend of line 16808 (...)
// opens the page apart from its table: "..."", "page 6: unit of line 120
// (...) apart from its number: "..."", "page 3: last line of line 52 (...)
// alone at the top of the page: "..."", "page 2: first line of line 52
// (...) alone at the foot of the page: "..."", "page 5: row of line 900
// (...) wrapped onto a line of its own: "..."", extents in cm from the top
// left corner of the page), then the counts by kind ("no overlaps" when
// there is none).
void Oli_Report_Overlaps(FILE *out, const std::vector<Oli_Layout_Overlap> &overlaps);

#endif
