// Layout of a parsed output list onto A4 portrait pages: every page becomes
// a list of placed items (parts of text, rules, graphic blocks), and the
// same drawing code puts a page into any cairo surface (PDF or image). A
// list is laid out whole (Oli_Layout_Document) or as a stream of blocks
// whose pages are handed on one by one as soon as nothing more can be
// placed on them (Oli_Layout_Stream), so that a list of any length is laid
// out in the room of a few pages. Distances are in points, y downwards from
// the top of the page. The reading of the layout records (vertical moves,
// stored positions, the room of graphic blocks, text beside graphics) is
// described in platform/orvantgrft/orvantgrft.h.
#ifndef OLIVIEW_OLILAYOUT_H
#define OLIVIEW_OLILAYOUT_H

#include <cairo.h>

#include <cstdio>
#include <map>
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

// Lines kept with what follows them on their page: a heading (Oli_Is_Heading),
// a sub-heading (a line of bold letters in a longer paragraph) and a lead-in
// (a line that ends in ":"). The legend of a table (a paragraph in the small
// size right after it) is kept with the table's last row.
enum { OLI_KEEP_NONE = 0, OLI_KEEP_HEADING = 1, OLI_KEEP_SUBHEADING = 2, OLI_KEEP_LEAD_IN = 3 };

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
  int source_line;   // line of the file where that block starts
  int heading;       // text: kept with what follows, OLI_KEEP_* (0 none)
  int legend;        // text: a line of a table's legend, kept with its last row
  int unit_apart;    // text: a part of a line that begins with the unit of the
                     // number that ends the part before it
  // Text of a paragraph wrapped onto several lines: the paragraph's number
  // in the list (from 1; 0 for other text), this line and the lines in all.
  int paragraph;
  int paragraph_line;
  int paragraph_lines;
  int row_apart; // text: a table row's part that opens a further line of its
                 // row in the row's first column, as a row of its own would
  // Text set into a frame drawn before it (a graphic at a stored position
  // that the text goes back to): 1, with the frame's left, top, right and
  // bottom edge on the page.
  int framed;
  double frame[4];
  std::vector<Oli_Run> runs;
};

struct Oli_Layout_Page {
  std::string header; // contents entry in force (list-font bytes, markup kept)
  std::vector<Oli_Layout_Item> items;
};

// An entry of the PDF outline. Bookmark style 16 opens a group inside the
// group open, 0 adds an entry to it, 17 closes the last group opened; an
// entry without an open group stands at the top level (level 0).
struct Oli_Layout_Bookmark {
  int level;         // groups it stands in
  int parent;        // index of its group, -1 at the top level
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

// Whether a paragraph block is a heading, which the layout keeps with what
// follows it: one line that carries a heading number ("\xCE@"), or one line
// of letters all emphasised or bold, uncoloured and without a "=" (a result
// line such as "U = 0.7" is none).
int Oli_Is_Heading(const Oli_Block *block);

// Lays the document out; returns the number of pages.
int Oli_Layout_Document(const Oli_Document *doc, Oli_Layout *layout, FILE *report);

// ---- What the layout looks ahead for ---------------------------------------
// A table is set narrower when the next "#RESTOREY" (its slot not stored
// again before it) is followed, past "#RESERVE" records, by "#MARGINS" with
// a left margin further right; a table's last row goes to the next page
// with its legend when the legend does not fit below it; and a page may
// still take content while a position stored on it (or before it) will be
// restored. These facts of the
// blocks to come are gathered by one pass over the blocks, a few numbers per
// stored or restored position, before the layout.
struct Oli_Restore_Hint {
  int block;       // index of a "#RESTOREY" block
  int slot;        // its slot
  int last_storey; // index of the last "#STOREY" of that slot before it, -1 none
  double margin;   // left margin (cm) of the "#MARGINS" after it; NAN none
};
struct Oli_Store_Hint {
  int block;        // index of a block that stores a position
  int last_restore; // index of the last block that restores it, -1 none
};
// The legend that follows a table: the room it takes below the table's last
// row, which keeps that row with it.
struct Oli_Legend_Hint {
  int table;       // index of the table block
  int lines;       // lines of the legend
  int font_size;   // its size class
  double moves_cm; // vertical moves between the table and the legend
  Oli_Distance space_before;
};
struct Oli_Layout_Hints {
  std::vector<Oli_Restore_Hint> restores; // in block order
  std::vector<Oli_Store_Hint> stores;     // in block order
  std::vector<Oli_Legend_Hint> legends;   // in block order
  // While gathering: the blocks seen, per slot its last "#STOREY" and its
  // stored position's entry in stores, the restore waiting for its margin.
  int blocks;
  std::map<int, int> last_storey;
  std::map<int, size_t> open_store;
  int waiting_margin;
  int waiting_legend; // the table a legend may still follow, -1 none
  double legend_moves;
};
void Oli_Begin_Hints(Oli_Layout_Hints *hints);
// The blocks in the order of the list.
void Oli_Add_Hint_Block(Oli_Layout_Hints *hints, const Oli_Block *block);

// ---- Laying out as a stream --------------------------------------------
// A page laid out for good, with what its items refer to: text items' tabs
// index tabs, graphic items' block indexes grafics.
struct Oli_Finished_Page {
  int number; // 1-based
  Oli_Layout_Page page;
  std::vector<Oli_Tabs_Pt> tabs;
  std::vector<Oli_Block> grafics;
};
struct Oli_Layout_Stream;
// Takes a finished page (its content may be moved out).
typedef void (*Oli_Page_Sink)(Oli_Finished_Page *page, void *context);
// Each page is handed to sink as soon as nothing more can be placed on it,
// in page order, also while a block of many pages is laid out. The hints
// must hold every block of the list and stay until the stream is freed.
Oli_Layout_Stream *Oli_Begin_Layout_Stream(const Oli_Layout_Hints *hints, Oli_Page_Sink sink,
                                           void *context);
// Lays out the next block of the list; a graphic block is taken over (moved
// from *block) while its page is held.
void Oli_Stream_Block(Oli_Layout_Stream *stream, Oli_Block *block);
// No more blocks: the last pages are handed on.
void Oli_End_Layout_Stream(Oli_Layout_Stream *stream);
// After the end: the number of pages, the bookmarks, the first contents
// entry of the list and the value of the last #FLAGS record.
int Oli_Stream_Page_Count(const Oli_Layout_Stream *stream);
const std::vector<Oli_Layout_Bookmark> *Oli_Stream_Bookmarks(const Oli_Layout_Stream *stream);
const std::string *Oli_Stream_Contents(const Oli_Layout_Stream *stream);
unsigned int Oli_Stream_Flags(const Oli_Layout_Stream *stream);
// The most pages, graphic blocks and tab settings the stream has held at
// one time.
struct Oli_Stream_Held {
  int pages;
  int grafics;
  int tabs;
};
Oli_Stream_Held Oli_Stream_Most_Held(const Oli_Layout_Stream *stream);
void Oli_Free_Layout_Stream(Oli_Layout_Stream *stream);

// Draws a finished page as Oli_Draw_Layout_Page does.
void Oli_Draw_Finished_Page(cairo_t *cr, const Oli_Finished_Page *page, FILE *report);
// A PDF written page by page: null when the file cannot be made. The end
// adds the bookmarks as its outline and the contents entry as its title, and
// with commit 0 leaves the target as it was; 0 written, 2 not written.
struct Oli_PDF_Output;
Oli_PDF_Output *Oli_Begin_PDF(const char *path);
void Oli_PDF_Add_Page(Oli_PDF_Output *pdf, const Oli_Finished_Page *page, FILE *report);
int Oli_End_PDF(Oli_PDF_Output *pdf, const std::vector<Oli_Layout_Bookmark> *bookmarks,
                const std::string *contents, int commit);
// Writes a finished page as a PNG image at dpi; as Oli_Write_Layout_PNG.
int Oli_Write_Finished_PNG(const Oli_Finished_Page *page, double dpi, const char *path,
                           FILE *report);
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
// The output a writer of the viewer failed to write last (the PDF or PNG of
// a list or of a plot file), with the cause as the system gives it ("No
// space left on device"); the path is empty when none failed since the
// clearing.
struct Oli_Write_Failure {
  std::string path;
  std::string cause;
};
const Oli_Write_Failure *Oli_Last_Write_Failure(void);
void Oli_Clear_Write_Failure(void);
// Notes a failure to write path: the cause is the error number when it is
// not 0, else cairo's status when that is an error, else a failed write.
void Oli_Note_Write_Failure(const char *path, int error, cairo_status_t status);

// List-font bytes without their markup escapes, as UTF-8, without blanks at
// either end (bookmark titles, the page header, the document title).
std::string Oli_Plain_Utf8(const std::string &text);
// The bytes without markup escapes (0xCE and its letter, 0xCE "{...}").
std::string Oli_Strip_Markup(const std::string &text);

#endif
