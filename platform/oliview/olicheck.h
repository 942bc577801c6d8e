// Layout check of a laid-out output list: every drawn graphic whose inked
// extent overlaps a text line or another graphic, page by page.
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

struct Oli_Layout_Overlap {
  int page;           // 1-based
  int grafic_line;    // line of the file where the graphic block starts
  Oli_Ink_Box grafic; // its inked extent (of all its layers)
  int other_kind;     // OLI_ITEM_TEXT or OLI_ITEM_GRAFIC
  int other_line;     // line where the text's block or the other graphic starts
  Oli_Ink_Box other;  // the inked extent of the text line or the other graphic
  std::string text;   // the text line as UTF-8 without markup (text only)
};

// Inked extent of a placed item of the layout (text or graphic; a rule is
// empty). Without the fonts a text line counts with the box of its measured
// width from the ascender to the descender of its size.
Oli_Ink_Box Oli_Item_Ink(const Oli_Document *doc, const Oli_Layout *layout,
                         const Oli_Layout_Item *item);
// Fills the overlaps of every page (cleared first) in page order, each
// graphic against the text lines and against the graphics after it; returns
// their number.
int Oli_Check_Layout(const Oli_Document *doc, const Oli_Layout *layout,
                     std::vector<Oli_Layout_Overlap> *overlaps);
// The overlaps of one finished page (olilayout.h) added at the end, as
// Oli_Check_Layout finds them on that page; returns their number.
int Oli_Check_Finished_Page(const Oli_Finished_Page *page,
                            std::vector<Oli_Layout_Overlap> *overlaps);
// One line per overlap ("page 5: graphic of line 6941 (...) over text of
// line 7150 (...): "..."", extents in cm from the top left corner of the
// page), then the count.
void Oli_Report_Overlaps(FILE *out, const std::vector<Oli_Layout_Overlap> &overlaps);

#endif
