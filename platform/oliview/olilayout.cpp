// Page layout of the output list: paragraphs wrapped at the right margin,
// tables set on the character grid their writers assume, graphic blocks,
// and the layout records (reserved room, vertical moves, stored positions,
// margins, bookmarks, page breaks).
#include "platform/oliview/olilayout.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>

#include "platform/oliview/oligrafic.h"
#include "platform/orvantwin/font_metrics.h"
#include "zeklib/zeksave.h"

namespace {

const double Table_Pad_Top = 0.2 * OLI_CM_PT;
const double Table_Pad_Bottom = 0.6 * OLI_CM_PT;
// A graphic block keeps a little room above it and takes 0.5 cm below it:
// the writers move back up by those 0.5 cm (YPOS 1 or 4, -0.5) where the
// next content shall follow the drawing closely.
const double Grafic_Gap_Before = 0.1 * OLI_CM_PT;
const double Grafic_Gap_After = 0.5 * OLI_CM_PT;
// Room kept between a graphic and the end of text lines set beside it.
const double Beside_Grafic_Gap = 0.3 * OLI_CM_PT;
// Baseline below the top of a line, times the font size.
const double Baseline_Factor = 0.97;
const double Min_Text_Width = 2.0 * OLI_CM_PT;
// Space kept between a table and the content set beside it.
const double Beside_Gap = 0.3 * OLI_CM_PT;
const double Min_Table_Size = 6.0;
// The closest grid a table's columns are set on at that size: this much of
// the size's character width.
const double Min_Grid_Pitch = 0.8;
// Tables of more rows are laid out holding their parts a row at a time.
const size_t Kept_Table_Rows = 200;
// Regular tab width of a paragraph without tab stops, in character units.
const double Default_Tab_Units = 8.0;
// Table rules closer than this (character units) to one already drawn
// would only thicken it.
const double Rule_Merge_Units = 0.15;
const double Max_Distance_Pt = 3000.0;
const size_t Max_Margin_Depth = 64;
// Bookmark groups open one inside the other at the most; a group opened
// deeper stands at that depth (its entries in the deepest group open).
const size_t Max_Bookmark_Depth = 32;
const double Rule_Thin = 0.4;
const double Rule_Frame = 0.8;
const double Rule_Grey = 0.25;
const Oli_Tabs_Pt No_Tabs = Oli_Tabs_Pt();
// The list's own line pitch, by which its writers lay out framed boxes and
// step back onto a line: 0.38 cm, small text 0.286 cm.
const double List_Line_Pt = 0.38 * OLI_CM_PT;
const double List_Small_Line_Pt = 0.286 * OLI_CM_PT;
// Text inside a frame keeps this far from its right edge.
const double Frame_Pad_Right = 0.1 * OLI_CM_PT;
// Smallest size text is set at to fit its frame.
const double Min_Frame_Size = 5.0;
// What follows a heading on its page: two lines of text, or a graphic, or
// a table's head with its first row.
const int Kept_Lines = 2;
// The lines of a table's legend kept with the table's last row.
const int Kept_Legend_Lines = 6;

// A stored position waits for the content that follows it: when that
// content does not fit and starts a new page, the position moves with it to
// the top of that page, so that what is restored to it stands beside it.
// The slot of the position that "#SETYPOS" keeps, apart from the slots of
// "#STOREY".
const int Set_Ypos_Slot = -2147483647 - 1;

struct Stored_Position {
  int slot;
  int page;
  double y;
  int waiting;
  int last_restore; // block of the last restore of this position; -1 none
  // A graphic that was the first content after the store: text restored to
  // the position is set into it (a framed box). Its edges on its page.
  int framed;
  double frame[4];
};

// A heading waits for what follows it: when that does not fit below it and
// starts the next page, the heading (with what followed on its page) moves
// there with it. From the first of a run of headings on.
struct Kept_Heading {
  int active;
  int page;
  size_t first_item;    // its first item on the page
  double top;           // top of its first line
  double lowest_before; // the page's lowest content before it
  int page_used;        // the page held content before it: a move gains room
  size_t grafics_before;
  size_t bookmarks_from; // bookmarks from here on may point to it
  int lines_needed;      // text lines still to follow before it is kept
};

// The frame that text is set into, from the restore of its position to the
// next move below everything on the page.
struct Open_Frame {
  int active;
  int page;
  double box[4]; // left, top, right, bottom
};

// The last text line placed, for a step back of one list line onto it.
struct Last_Line {
  int valid; // nothing but layout records since
  int page;
  double top, baseline, bottom;
  double right; // where its text ends
  int onto;     // the next line is set on this one
};

// A page that content may still be placed on.
struct Live_Page {
  Oli_Layout_Page page;
  double lowest; // lowest y reached by content
  int used;      // content placed
  // The frames of its graphics (left, top, right, bottom).
  std::vector<std::array<double, 4>> grafics;
};

// The layout's position and state. Pages are numbered from 0 for the whole
// list; only the pages from first_live on are held: those before are laid
// out for good and handed on (all of them stay when the list is laid out
// whole). Tab settings are numbered for the whole list likewise.
struct Cursor {
  int page; // the current page
  double y;
  double left, right; // margins within the text area
  std::vector<std::pair<double, double>> margin_stack;
  std::vector<Stored_Position> slots;
  std::deque<Live_Page> live;
  int first_live;
  std::deque<Oli_Tabs_Pt> tabs;
  int first_tabs;
  std::vector<Oli_Layout_Bookmark> bookmarks;
  std::vector<size_t> pending; // bookmarks waiting for the content that follows
  // Widest right edge (from the left of the text area) of the content placed
  // since the last #RESETMAXMARGIN; margins in characters may start there.
  double max_right;
  std::vector<int> open_groups; // bookmarks of the groups open, innermost last
  int groups_beyond;            // groups open beyond the deepest kept
  std::string contents;       // contents entry in force
  std::string first_contents; // the first of the list
  unsigned int flags;         // value of the last #FLAGS record
  int block;                  // index of the block being laid out
  int block_line;             // its line in the file
  // What the blocks to come hold, and the next entries of it to look at.
  const Oli_Layout_Hints *hints;
  size_t next_restore, next_store;
  Oli_Layout_Stream *stream; // where finished pages go; null: all are kept
  Kept_Heading keep;
  Open_Frame frame;
  Last_Line last_line;
  std::string bookmark_title; // of a bookmark record directly before
  int after_table;            // only records since a table: a legend may follow
  size_t next_legend;         // the next entry of the hints' legends to look at
  int paragraphs;             // paragraphs wrapped onto several lines so far
};

void Hand_On_Pages(Oli_Layout_Stream *stream);
void Move_Kept_Heading(Cursor &c, int from, double y_before);

Live_Page &Page_At(Cursor &c, int page) {
  return c.live[static_cast<size_t>(page - c.first_live)];
}

Live_Page &Current_Page(Cursor &c) {
  return Page_At(c, c.page);
}

int Page_Count(const Cursor &c) {
  return c.first_live + static_cast<int>(c.live.size());
}

const Oli_Tabs_Pt *Tabs_At(const Cursor &c, int tabs) {
  if (tabs < c.first_tabs || tabs >= c.first_tabs + static_cast<int>(c.tabs.size())) return nullptr;
  return &c.tabs[static_cast<size_t>(tabs - c.first_tabs)];
}

double Unit_Width(int face, double size_pt) {
  return Font_Metric_Width(face, static_cast<unsigned char>('0')) * size_pt /
         Font_Metric_Units_Per_Em();
}

double Blank_Width(double size_pt) {
  return Font_Metric_Width(FONT_METRIC_REGULAR, static_cast<unsigned char>(' ')) * size_pt /
         Font_Metric_Units_Per_Em();
}

double X_Left(const Cursor &c) {
  return OLI_MARGIN_LEFT_PT + c.left;
}

double Avail_Width(const Cursor &c) {
  return std::max(Min_Text_Width, OLI_TEXT_WIDTH_PT - c.left - c.right);
}

void Add_Page(Cursor &c) {
  Live_Page page;
  page.page.header = c.contents;
  page.lowest = OLI_BODY_TOP_PT;
  page.used = 0;
  c.live.push_back(std::move(page));
}

// Goes on to the next page; the pages before it may then be done with, also
// in the middle of a block (a table of many pages).
void New_Page(Cursor &c) {
  const int from = c.page;
  const double y_before = c.y;
  c.page++;
  if (c.page >= Page_Count(c)) {
    c.page = Page_Count(c);
    Add_Page(c);
  }
  c.y = OLI_BODY_TOP_PT;
  c.frame.active = 0;
  c.last_line.valid = 0;
  Move_Kept_Heading(c, from, y_before);
  if (c.stream) Hand_On_Pages(c.stream);
}

bool At_Page_Top(Cursor &c) {
  return !Current_Page(c).used && c.y <= OLI_BODY_TOP_PT + 0.5;
}

// Starts a new page when the height does not fit below y; content taller
// than a page stands at the top of its own page.
void Ensure_Room(Cursor &c, double height) {
  if (c.y + height > OLI_BODY_BOTTOM_PT + 0.01 && !At_Page_Top(c)) New_Page(c);
}

// Content from top to bottom takes its place on the page; bookmarks that
// wait for it point here.
void Occupy(Cursor &c, double top, double bottom) {
  for (Stored_Position &slot : c.slots) {
    if (!slot.waiting) continue;
    slot.waiting = 0;
    if (slot.page != c.page) {
      slot.page = c.page;
      slot.y = OLI_BODY_TOP_PT;
    }
  }
  for (size_t index : c.pending) {
    c.bookmarks[index].page = c.page + 1;
    c.bookmarks[index].y = top;
  }
  c.pending.clear();
  Live_Page &page = Current_Page(c);
  page.used = 1;
  page.lowest = std::max(page.lowest, bottom);
}

void Place(Cursor &c, Oli_Layout_Item &item, double top, double bottom) {
  Occupy(c, top, bottom);
  if (std::isfinite(item.width) && item.width > 0)
    c.max_right = std::max(c.max_right, item.x + item.width - OLI_MARGIN_LEFT_PT);
  item.source_block = c.block;
  item.source_line = c.block_line;
  Current_Page(c).page.items.push_back(std::move(item));
}

// The keep of a heading that starts here on the current page.
Kept_Heading Keep_From_Here(Cursor &c) {
  Live_Page &page = Current_Page(c);
  Kept_Heading k = Kept_Heading();
  k.page = c.page;
  k.first_item = page.page.items.size();
  k.top = c.y;
  k.lowest_before = page.lowest;
  k.page_used = page.used;
  k.grafics_before = page.grafics.size();
  k.bookmarks_from = c.bookmarks.size();
  for (size_t index : c.pending) k.bookmarks_from = std::min(k.bookmarks_from, index);
  k.lines_needed = Kept_Lines;
  return k;
}

// Content after a heading has been placed: the heading is kept with it.
void End_Keep(Cursor &c) {
  c.keep.active = 0;
}

// The page "from" has just been left at y_before for a new one: a heading
// waiting there moves to the top of the new page with what followed it, and
// the content goes on below them. A heading at the top of its page, or a
// new page that already holds content, stays as it is.
void Move_Kept_Heading(Cursor &c, int from, double y_before) {
  Kept_Heading &k = c.keep;
  if (!k.active) return;
  k.active = 0;
  if (k.page != from || !k.page_used || c.page != from + 1 || from < c.first_live) return;
  Live_Page &old_page = Page_At(c, from);
  Live_Page &new_page = Current_Page(c);
  std::vector<Oli_Layout_Item> &items = old_page.page.items;
  const double moved = std::min(y_before, OLI_BODY_BOTTOM_PT) - k.top;
  if (new_page.used || !new_page.page.items.empty() || k.first_item > items.size() ||
      !(moved > 0) || moved > 0.5 * (OLI_BODY_BOTTOM_PT - OLI_BODY_TOP_PT))
    return;
  const double delta = OLI_BODY_TOP_PT - k.top;
  for (size_t i = k.first_item; i < items.size(); ++i) {
    Oli_Layout_Item &item = items[i];
    item.y += delta;
    if (item.kind == OLI_ITEM_RULE) item.y2 += delta;
    if (item.framed) item.frame[1] += delta, item.frame[3] += delta;
    new_page.page.items.push_back(std::move(item));
  }
  items.resize(k.first_item);
  old_page.lowest = k.lowest_before;
  if (old_page.grafics.size() > k.grafics_before) old_page.grafics.resize(k.grafics_before);
  c.y = OLI_BODY_TOP_PT + moved;
  new_page.used = 1;
  new_page.lowest = c.y;
  auto moves = [&](int page, double y) { return page == from && y >= k.top - 0.5; };
  for (size_t i = k.bookmarks_from; i < c.bookmarks.size(); ++i) {
    Oli_Layout_Bookmark &mark = c.bookmarks[i];
    if (!moves(mark.page - 1, mark.y)) continue;
    mark.page = c.page + 1;
    mark.y += delta;
  }
  for (Stored_Position &slot : c.slots) {
    if (!moves(slot.page, slot.y)) continue;
    slot.page = c.page;
    slot.y += delta;
    if (slot.framed) slot.frame[1] += delta, slot.frame[3] += delta;
  }
  // The run of headings goes on waiting at the top of the new page.
  k.active = 1;
  k.page = c.page;
  k.first_item = 0;
  k.top = OLI_BODY_TOP_PT;
  k.lowest_before = OLI_BODY_TOP_PT;
  k.page_used = 0;
  k.grafics_before = 0;
  k.bookmarks_from = c.bookmarks.size();
}

Oli_Layout_Item Text_Item(double x, double dx, double baseline, double size_pt, int tabs,
                          std::vector<Oli_Run> runs, double width) {
  Oli_Layout_Item item = Oli_Layout_Item();
  item.kind = OLI_ITEM_TEXT;
  item.x = x;
  item.dx = dx;
  item.y = baseline;
  item.size_pt = size_pt;
  item.tabs = tabs;
  item.width = width;
  item.block = -1;
  item.scale = 1.0;
  item.runs = std::move(runs);
  return item;
}

void Add_Rule(Cursor &c, double x1, double y1, double x2, double y2, double width) {
  Oli_Layout_Item item = Oli_Layout_Item();
  item.kind = OLI_ITEM_RULE;
  item.x = x1;
  item.y = y1;
  item.x2 = x2;
  item.y2 = y2;
  item.line_width = width;
  item.grey = Rule_Grey;
  item.tabs = -1;
  item.block = -1;
  item.scale = 1.0;
  item.source_block = c.block;
  item.source_line = c.block_line;
  Current_Page(c).page.items.push_back(std::move(item));
}

bool Same_Tabs(const Oli_Tabs_Pt &a, const Oli_Tabs_Pt &b) {
  if (a.count != b.count || a.width != b.width) return false;
  for (int i = 0; i < a.count; ++i)
    if (a.stop[i] != b.stop[i]) return false;
  return true;
}

// The tab stops of a paragraph's setting in points; without one the
// regular width.
Oli_Tabs_Pt Tabs_Of(const Oli_Tab_Setting &setting) {
  Oli_Tabs_Pt tabs;
  memset(&tabs, 0, sizeof tabs);
  if (setting.mode == OLI_TABS_STOPS && setting.count > 0) {
    int n = std::min(setting.count, static_cast<int>(OLI_MODEL_MAX_TABS));
    for (int i = 0; i < n; ++i) tabs.stop[i] = Oli_Distance_Pt(&setting.stop[i], 0);
    tabs.count = n;
  } else if (setting.mode == OLI_TABS_WIDTH) {
    tabs.width = Oli_Distance_Pt(&setting.width, 0);
  }
  if (tabs.count == 0 && !(tabs.width > 0))
    tabs.width = Default_Tab_Units * Oli_Char_Unit_Pt(OLI_NORMAL_SIZE_PT);
  return tabs;
}

// Number of the tab setting in the layout's list (consecutive paragraphs
// mostly share one).
int Add_Tabs(Cursor &c, const Oli_Tab_Setting &setting) {
  const Oli_Tabs_Pt tabs = Tabs_Of(setting);
  if (c.tabs.empty() || !Same_Tabs(c.tabs.back(), tabs)) c.tabs.push_back(tabs);
  return c.first_tabs + static_cast<int>(c.tabs.size()) - 1;
}

// Letters all emphasised or bold, uncoloured and without a "=" (a result
// line such as "U = 0.7" is none): the runs of a heading's line.
bool Is_Heading_Runs(const std::vector<Oli_Run> &runs) {
  bool letter = false;
  for (const Oli_Run &run : runs)
    for (char ch : run.text) {
      if (ch == ' ') continue;
      if (run.face != OLI_FACE_BOLD || run.colored || ch == '=') return false;
      letter = letter || isalpha(static_cast<unsigned char>(ch)) || (ch & 0x80);
    }
  return letter;
}

// The markup state carries on from line to line of a block, except for the
// emphasis: headings, verdicts and error lines switch it on for their one
// line and mostly leave it to the line end ("╬Hok" of a verdict, the line
// "╬HVorbemerkungen" above the remarks), so it ends with the line.
void Start_Line(Oli_Markup_State *state) {
  state->emphasis = 0;
}

// The width left to text from origin between top and bottom of the page
// when graphics stand to the right of it there (set beside the text at a
// restored position): the text ends before the first of them. A graphic
// that leaves less than the narrowest text width is not given way to.
double Width_Beside_Grafics(Cursor &c, double origin, double width, double top, double bottom) {
  for (const std::array<double, 4> &frame : Current_Page(c).grafics) {
    if (frame[0] <= origin || frame[0] >= origin + width) continue;
    if (frame[1] >= bottom || frame[3] <= top) continue;
    double room = frame[0] - Beside_Grafic_Gap - origin;
    if (room >= Min_Text_Width) width = std::min(width, room);
  }
  return width;
}

// The frame text starting at origin on the current page is set into, or
// null.
const double *Frame_At(const Cursor &c, double origin) {
  if (!c.frame.active || c.frame.page != c.page) return nullptr;
  const double *box = c.frame.box;
  if (origin < box[0] - 0.5 || origin >= box[2] || c.y < box[1] - 0.5) return nullptr;
  return box;
}

// The list's line pitch for text of a size: small text has the small pitch.
double List_Pitch(double size_pt) {
  return size_pt <= OLI_SMALL_SIZE_PT + 0.01 ? List_Small_Line_Pt : List_Line_Pt;
}

// The largest size of text set at the list's pitch that keeps its lines
// apart.
double Size_For_Pitch(double size_pt, double pitch) {
  return std::min(size_pt, pitch / 1.1);
}

// A step of one list line upwards (cm): the writers go back onto the line
// just written with it.
bool Is_Line_Step_Back(double cm) {
  return std::fabs(cm + 0.38) < 0.005 || std::fabs(cm + 0.286) < 0.005;
}

// Goes back to the top of the last text line, so that the next line is set
// on it; false when no line is there to go back onto.
bool Step_Back_Onto_Line(Cursor &c) {
  if (!c.last_line.valid || c.last_line.page != c.page) return false;
  c.y = c.last_line.top;
  c.last_line.onto = 1;
  return true;
}

void Note_Line(Cursor &c, double top, double baseline, double bottom, double right) {
  c.last_line.valid = 1;
  c.last_line.right = right;
  c.last_line.page = c.page;
  c.last_line.top = top;
  c.last_line.baseline = baseline;
  c.last_line.bottom = bottom;
  c.last_line.onto = 0;
}

// Where a paragraph of n lines, its line k about to be set at y, goes on to
// the next page: after the lines that fit, or a line earlier when its last
// line alone would be left for the next page; n when the rest fits.
size_t Paragraph_Break(double y, double line_h, size_t k, size_t n) {
  size_t fit = 0;
  while (k + fit < n && y + static_cast<double>(fit + 1) * line_h <= OLI_BODY_BOTTOM_PT + 0.01)
    ++fit;
  if (k + fit >= n) return n;
  const size_t at = n - (k + fit) < 2 ? n - 2 : k + fit;
  return std::max(at, k);
}

// One line of running text, wrapped into the width, or into the narrower
// width beside graphics that stand to its right. Lines are line_h apart
// (0: the viewer's own line height for the size); in a frame they are the
// frame's. The first line goes onto the last one after a step back to it.
// heading: its role, kept with what follows (OLI_KEEP_*); legend: a line of
// a table's legend.
void Layout_Text_Runs(Cursor &c, const std::vector<Oli_Run> &runs, double size_pt, double origin,
                      double width, int tabs, double line_h = 0, int heading = 0, int legend = 0) {
  const Oli_Tabs_Pt *tab_pt = tabs >= 0 ? Tabs_At(c, tabs) : nullptr;
  if (!tab_pt) tab_pt = &No_Tabs;
  std::vector<std::vector<Oli_Run>> wrapped;
  if (!(line_h > 0)) line_h = size_pt * OLI_LINE_FACTOR;
  // A narrower width may give more lines, which may reach further graphics.
  for (int pass = 0; pass < 4 && !runs.empty(); ++pass) {
    wrapped.clear();
    Oli_Wrap_Runs(runs, size_pt, tab_pt, width, &wrapped);
    double lines = static_cast<double>(std::max<size_t>(1, wrapped.size()));
    double beside = Width_Beside_Grafics(c, origin, width, c.y, c.y + lines * line_h);
    if (!(beside < width - 0.01)) break;
    width = beside;
  }
  if (wrapped.empty()) wrapped.resize(1);
  // Where the line was broken between a number and its unit.
  std::vector<int> units_apart(wrapped.size(), 0);
  for (size_t k = 1; k < wrapped.size(); ++k)
    units_apart[k] =
        Oli_Runs_End_With_Digit(wrapped[k - 1]) && Oli_Runs_Start_With_Unit(wrapped[k]);
  // A kept line is not parted by the page: its lines start a page together.
  if (heading && wrapped.size() > 1 && !(c.last_line.onto && c.last_line.valid))
    Ensure_Room(c, static_cast<double>(wrapped.size()) * line_h);
  // Any other paragraph keeps two lines at the foot of a page and two at the
  // top of the next (text in a frame keeps to its frame).
  const size_t n = wrapped.size();
  const bool keep_two = n >= 2 && !heading && !Frame_At(c, origin);
  const int paragraph = n >= 2 ? ++c.paragraphs : 0;
  size_t break_at = n;
  bool planned = false;
  for (size_t k = 0; k < n; ++k) {
    std::vector<Oli_Run> &part = wrapped[k];
    const int unit_apart = units_apart[k];
    const bool onto = c.last_line.onto && c.last_line.valid && c.last_line.page == c.page;
    c.last_line.onto = 0;
    if (keep_two && !onto) {
      if (!planned) {
        // The first line alone at the foot goes on to the next page.
        break_at = Paragraph_Break(c.y, line_h, k, n);
        if (k == 0 && break_at < 2) break_at = 0;
        planned = true;
      }
      if (k == break_at) {
        if (!At_Page_Top(c)) New_Page(c);
        break_at = Paragraph_Break(c.y, line_h, k, n);
      }
    }
    if (!onto) Ensure_Room(c, line_h);
    const double *frame = Frame_At(c, origin);
    const double baseline = onto ? c.last_line.baseline : c.y + Baseline_Factor * size_pt;
    const double top = baseline - Baseline_Factor * size_pt;
    const double bottom = onto ? std::max(c.last_line.bottom, top + line_h) : c.y + line_h;
    double x = origin, w = 0;
    if (part.empty()) {
      Occupy(c, top, bottom);
    } else {
      w = Oli_Measure_Runs(part, size_pt, tab_pt, 0);
      // Set onto a line, text keeps clear of it: a mark stands at the right
      // edge.
      const double gap = Blank_Width(size_pt);
      if (onto && x < c.last_line.right + gap)
        x = std::max(c.last_line.right + gap, OLI_MARGIN_LEFT_PT + OLI_TEXT_WIDTH_PT - w);
      Oli_Layout_Item item = Text_Item(x, 0, baseline, size_pt, tabs, std::move(part), w);
      item.heading = heading;
      item.legend = legend;
      item.unit_apart = unit_apart;
      item.paragraph = paragraph;
      item.paragraph_line = static_cast<int>(k);
      item.paragraph_lines = static_cast<int>(n);
      if (frame) {
        item.framed = 1;
        std::copy(frame, frame + 4, item.frame);
      }
      Place(c, item, top, bottom);
      if (c.keep.active && !heading && --c.keep.lines_needed <= 0) End_Keep(c);
    }
    Note_Line(c, onto ? c.last_line.top : c.y, baseline, bottom,
              onto ? std::max(c.last_line.right, x + w) : x + w);
    c.y = bottom;
  }
}

// The same for a line of the list: its runs parsed with the markup state.
void Layout_Text_Line(Cursor &c, const std::string &line, double size_pt, double origin,
                      double width, int tabs, Oli_Markup_State *state, double line_h = 0) {
  std::vector<Oli_Run> runs;
  Start_Line(state);
  Oli_Parse_Markup(line.data(), line.size(), state, &runs);
  Layout_Text_Runs(c, runs, size_pt, origin, width, tabs, line_h);
}

// A one-line paragraph that follows a bookmark of its own text is a heading
// too (headings without numbers).
bool Follows_Its_Bookmark(const Cursor &c, const Oli_Block &b) {
  return b.lines.size() == 1 && !c.bookmark_title.empty() &&
         Oli_Plain_Utf8(b.lines[0]) == c.bookmark_title;
}

// The size at which the paragraph's lines fit the room of a frame unwrapped
// (their tab stops stay where they are).
double Size_To_Fit(Cursor &c, const Oli_Block &b, double size, int tabs, double room) {
  const Oli_Tabs_Pt *tab_pt = tabs >= 0 ? Tabs_At(c, tabs) : nullptr;
  if (!tab_pt) tab_pt = &No_Tabs;
  for (int pass = 0; pass < 3; ++pass) {
    double widest = 0;
    Oli_Markup_State state;
    Init_Oli_Markup_State(&state);
    std::vector<Oli_Run> runs;
    for (const std::string &line : b.lines) {
      Start_Line(&state);
      Oli_Parse_Markup(line.data(), line.size(), &state, &runs);
      widest = std::max(widest, Oli_Measure_Runs(runs, size, tab_pt, 0));
    }
    if (!(widest > room) || size <= Min_Frame_Size) break;
    size = std::max(Min_Frame_Size, size * room / widest * 0.995);
  }
  return size;
}

// The role of a line of a paragraph in the keeps (OLI_KEEP_*): a line of
// letters all bold within a longer paragraph is a sub-heading, a line that
// ends in ":" a lead-in.
int Line_Role(const std::vector<Oli_Run> &runs) {
  if (Is_Heading_Runs(runs)) return OLI_KEEP_SUBHEADING;
  std::string text;
  for (const Oli_Run &run : runs) text += run.tab ? std::string(" ") : run.text;
  const size_t last = text.find_last_not_of(' ');
  return last != std::string::npos && text[last] == ':' ? OLI_KEEP_LEAD_IN : OLI_KEEP_NONE;
}

// A paragraph in the small size directly after a table (past vertical moves
// and switches) is its legend.
bool Is_Legend(const Cursor &c, const Oli_Block &b) {
  return c.after_table && b.style.font_size < 4;
}

// A kept line (heading, sub-heading, lead-in) waits for what follows it:
// from the first of a run of them on this page (nothing else between).
void Begin_Kept_Line(Cursor &c) {
  if (c.keep.active && c.keep.page == c.page && c.keep.lines_needed == Kept_Lines) return;
  c.keep = Keep_From_Here(c);
  c.keep.active = 0; // waits once its lines are placed
}

void End_Kept_Line(Cursor &c) {
  // A kept line that began a page itself waits at its top.
  if (c.keep.page != c.page) {
    c.keep = Keep_From_Here(c);
    c.keep.first_item = 0;
    c.keep.top = OLI_BODY_TOP_PT;
    c.keep.page_used = 0;
  }
  c.keep.active = 1;
  c.keep.lines_needed = Kept_Lines;
}

void Layout_Para(Cursor &c, const Oli_Block &b) {
  const bool heading = Oli_Is_Heading(&b) || Follows_Its_Bookmark(c, b);
  const bool legend = Is_Legend(c, b);
  double size = Oli_Font_Size_Pt(b.style.font_size);
  // A paragraph that starts one list line up is set on the line before.
  const bool onto = b.style.space_before.unit != OLI_UNIT_POINT &&
                    Is_Line_Step_Back(b.style.space_before.value) && Step_Back_Onto_Line(c);
  if (!onto) {
    c.y += Oli_Distance_Pt(&b.style.space_before, 1);
    if (c.y < OLI_BODY_TOP_PT) c.y = OLI_BODY_TOP_PT;
  }
  double avail = Avail_Width(c);
  double indent = std::min(Oli_Distance_Pt(&b.style.left_indent, 0), avail - Min_Text_Width);
  double right = Oli_Distance_Pt(&b.style.right_indent, 0);
  double width = std::max(Min_Text_Width, avail - indent - right);
  int tabs = Add_Tabs(c, b.style.tabs);
  const double origin = X_Left(c) + indent;
  double line_h = 0;
  // In a frame the lines keep the list's pitch and fit its width.
  const double *frame = Frame_At(c, origin);
  if (frame) {
    line_h = List_Pitch(size);
    width = std::max(1.0, std::min(width, frame[2] - Frame_Pad_Right - origin));
    size = Size_To_Fit(c, b, Size_For_Pitch(size, line_h), tabs, width);
  }
  Oli_Markup_State state;
  Init_Oli_Markup_State(&state);
  std::vector<Oli_Run> runs;
  for (const std::string &line : b.lines) {
    Start_Line(&state);
    Oli_Parse_Markup(line.data(), line.size(), &state, &runs);
    // Lines in a frame or of a legend keep their place.
    const int role = heading ? OLI_KEEP_HEADING : frame || legend ? OLI_KEEP_NONE : Line_Role(runs);
    if (role) Begin_Kept_Line(c);
    Layout_Text_Runs(c, runs, size, origin, width, tabs, line_h, role, legend ? 1 : 0);
    if (role) End_Kept_Line(c);
  }
  // A space after of one list line up goes back onto the last line.
  if (b.space_after.unit != OLI_UNIT_POINT && Is_Line_Step_Back(b.space_after.value) &&
      Step_Back_Onto_Line(c))
    return;
  c.y += Oli_Distance_Pt(&b.space_after, 1);
  if (c.y < OLI_BODY_TOP_PT) c.y = OLI_BODY_TOP_PT;
}

// ---- Tables --------------------------------------------------------------
// Table rows are written for a character grid: columns padded with blanks
// and rules at positions in characters. Each word is set at the grid
// position of its first character (after two or more blanks), numbers are
// right-aligned to the grid so that their decimal points line up, and
// words after a single blank follow at the proportional blank width.

struct Row_Token {
  int start, end;    // character columns, markup not counted
  int blanks_before; // blanks between this token and the one before
  int tab;           // a tab jump
  std::vector<Oli_Run> runs;
};

struct Row_Part {
  int line;
  double x, width;
  int apart; // opens a wrapped line of its row in the row's first column
  std::vector<Oli_Run> runs;
};

void Tokenize_Row(const std::vector<Oli_Run> &runs, std::vector<Row_Token> *tokens) {
  int col = 0, blanks = 0;
  bool open = false;
  const Oli_Run *last_source = nullptr;
  for (const Oli_Run &run : runs) {
    if (run.tab) {
      open = false;
      Row_Token tab = Row_Token();
      tab.start = tab.end = col;
      tab.blanks_before = blanks;
      tab.tab = 1;
      tokens->push_back(tab);
      blanks = 0;
      continue;
    }
    for (char ch : run.text) {
      if (ch == ' ') {
        open = false;
        ++blanks;
        ++col;
        continue;
      }
      if (!open) {
        Row_Token token = Row_Token();
        token.start = col;
        token.blanks_before = blanks;
        tokens->push_back(token);
        blanks = 0;
        open = true;
        last_source = nullptr;
      }
      Row_Token &token = tokens->back();
      if (last_source != &run) {
        Oli_Run part = run;
        part.text.clear();
        token.runs.push_back(part);
        last_source = &run;
      }
      token.runs.back().text.push_back(ch);
      ++col;
      token.end = col;
    }
  }
}

bool Numeric_Byte(char ch) {
  return (ch >= '0' && ch <= '9') || ch == '.' || ch == ',' || ch == '-' || ch == '+';
}

// Characters of the number that makes up the token (a mark such as "*" may
// follow it); 0 for other words, among them clause numbers like "6.1(1)".
int Numeric_Prefix(const Row_Token &token) {
  std::string text;
  for (const Oli_Run &run : token.runs) text += run.text;
  if (text.empty()) return 0;
  bool starts = (text[0] >= '0' && text[0] <= '9') ||
                (text.size() > 1 && strchr("+-.", text[0]) && text[1] >= '0' && text[1] <= '9');
  if (!starts) return 0;
  int n = 0;
  while (n < static_cast<int>(text.size()) && Numeric_Byte(text[n])) ++n;
  if (n < static_cast<int>(text.size()) &&
      (isalnum(static_cast<unsigned char>(text[n])) || text[n] == '(' || text[n] == '/'))
    return 0;
  return n;
}

std::vector<Oli_Run> Prefix_Runs(const std::vector<Oli_Run> &runs, int n) {
  std::vector<Oli_Run> out;
  for (const Oli_Run &run : runs) {
    if (n <= 0) break;
    Oli_Run part = run;
    if (static_cast<int>(part.text.size()) > n) part.text.resize(n);
    n -= static_cast<int>(part.text.size());
    out.push_back(part);
  }
  return out;
}

// Places the tokens of one row on the grid of unit (the width of a
// character column); returns the number of lines it takes. A part that does
// not fit goes onto a further line of its row, under the cell it continues
// or under its own column, right of the row's first cell, so that the line
// does not read as a row of its own.
int Place_Row(const std::vector<Row_Token> &tokens, double size, double unit, double avail,
              const std::vector<double> &rules, std::vector<Row_Part> *parts) {
  double blank = Blank_Width(size);
  double x_end = 0, indent = -1;
  double cell_x = 0;         // where the cell being set begins
  int cell = 0;              // the cells begun, the first one is the row's label
  double first_cell_end = 0; // right end of the first cell on the row's first line
  int line = 0;
  bool first_in_row = true, first_on_line = true, prev_numeric = false, after_tab = false;
  for (const Row_Token &token : tokens) {
    if (token.tab) {
      double stop = x_end + 2 * unit;
      for (double r : rules)
        if (r > x_end + 0.5) {
          stop = r;
          break;
        }
      x_end = stop + 0.3 * unit;
      after_tab = true;
      prev_numeric = false;
      continue;
    }
    double f = token.runs.empty() ? 1.0 : token.runs[0].size_factor;
    if (!(f > 0.3 && f < 3)) f = 1.0;
    double w = Oli_Measure_Runs(token.runs, size, &No_Tabs, 0);
    // A word at the very start of the row is its label and stays left.
    int numeric = first_in_row && token.start == 0 ? 0 : Numeric_Prefix(token);
    bool grid = first_in_row || token.blanks_before >= 2 || (numeric && prev_numeric);
    const bool new_cell = grid || after_tab;
    double x;
    if (after_tab) {
      x = x_end;
    } else if (grid && numeric) {
      double wn = Oli_Measure_Runs(Prefix_Runs(token.runs, numeric), size, &No_Tabs, 0);
      x = (token.start + numeric) * unit * f - wn;
    } else if (grid) {
      x = token.start * unit * f;
    } else {
      x = x_end + blank * f * token.blanks_before;
    }
    double min_x = first_on_line ? (line > 0 ? indent : 0)
                                 : x_end + (token.blanks_before > 0 ? 0.5 * blank * f : 0);
    if (x < min_x) x = min_x;
    if (new_cell) ++cell;
    bool opens_line = first_on_line;
    if (!first_on_line && x + w > avail + 0.5) {
      ++line;
      opens_line = true;
      if (cell <= 1) {
        x = std::max(0.0, indent); // the label goes on under itself
      } else {
        const double at = std::min(new_cell ? x : cell_x, avail - w);
        x = std::max(at, first_cell_end + 2 * blank);
      }
    }
    if (new_cell) cell_x = x;
    if (indent < 0) indent = x;
    Row_Part part;
    part.line = line;
    part.x = x;
    part.width = w;
    part.apart = opens_line && line > 0 && cell > 1 && x < first_cell_end - 0.01;
    part.runs = token.runs;
    parts->push_back(std::move(part));
    x_end = x + w;
    if (cell <= 1 && line == 0) first_cell_end = x_end;
    first_in_row = first_on_line = false;
    prev_numeric = numeric > 0;
    after_tab = false;
  }
  return line + 1;
}

struct Table_Row {
  std::vector<Row_Token> tokens;
  std::vector<Row_Part> parts;
  int lines;
};

// The width a table may take when what follows it is set beside it: the
// next #RESTOREY, when its slot is not stored again before it, followed
// (past space reservations) by a left margin further right. The table ends
// clear of that margin; otherwise its width is the text area's.
double Side_By_Side_Width(Cursor &c, double avail) {
  if (!c.hints) return avail;
  const std::vector<Oli_Restore_Hint> &restores = c.hints->restores;
  while (c.next_restore < restores.size() && restores[c.next_restore].block <= c.block)
    ++c.next_restore;
  if (c.next_restore >= restores.size()) return avail;
  const Oli_Restore_Hint &next = restores[c.next_restore];
  if (next.last_storey > c.block || !std::isfinite(next.margin)) return avail;
  double room = next.margin * OLI_CM_PT - c.left - Beside_Gap;
  return room >= Min_Text_Width && room < avail ? room : avail;
}

// The grid width of a table's rows in character units: their longest row or
// last rule, whichever reaches further.
double Table_Grid_Units(const Oli_Block &b) {
  double units = 0;
  for (double p : b.table_tabs)
    if (std::isfinite(p) && p >= 0 && p <= 1000) units = std::max(units, p);
  Oli_Markup_State state;
  Init_Oli_Markup_State(&state);
  std::vector<Oli_Run> runs;
  std::vector<Row_Token> tokens;
  for (const std::string &row : b.rows) {
    Start_Line(&state);
    Oli_Parse_Markup(row.data(), row.size(), &state, &runs);
    tokens.clear();
    Tokenize_Row(runs, &tokens);
    for (const Row_Token &token : tokens) units = std::max(units, static_cast<double>(token.end));
  }
  return units + 0.5;
}

// A table set after a graphic that stands beside the flow (a picture at a
// margin further right, the position restored to its top): the table stays
// beside it, ending clear of it, when its rows fit there at their size, and
// otherwise starts below it whole, titles and all, so that no picture covers
// its columns. Returns where the table starts; *avail narrows to the room
// beside.
double Table_Top_Beside_Grafics(Cursor &c, const Oli_Block &b, double origin, double *avail) {
  double y = c.y + Table_Pad_Top;
  const std::vector<std::array<double, 4>> &grafics = Current_Page(c).grafics;
  // Only graphics to the right of the table's start that reach below it.
  auto beside = [&](const std::array<double, 4> &frame, double right, double bottom) {
    return frame[0] > origin + 0.5 && frame[0] < right && frame[3] > y &&
           frame[1] < std::min(bottom, OLI_BODY_BOTTOM_PT);
  };
  bool any = false;
  for (const std::array<double, 4> &frame : grafics)
    any = any || beside(frame, origin + *avail, OLI_BODY_BOTTOM_PT);
  if (!any || b.rows.empty()) return y;
  const std::vector<int> &cl = b.column_line;
  const bool small = cl.size() > 12 && cl[12] == 2;
  const double size = small ? OLI_SMALL_SIZE_PT : OLI_NORMAL_SIZE_PT;
  const double width =
      std::min(*avail, std::max(Min_Text_Width, Table_Grid_Units(b) * Oli_Char_Unit_Pt(size)));
  const double height =
      static_cast<double>(b.titles.size() + b.rows.size()) * size * OLI_LINE_FACTOR;
  // Moving below one graphic may bring the table beside another.
  for (int pass = 0; pass < 8; ++pass) {
    bool moved = false;
    for (const std::array<double, 4> &frame : grafics)
      if (beside(frame, origin + width, y + height) &&
          frame[0] - Beside_Grafic_Gap - origin < width) {
        y = frame[3] + Table_Pad_Top;
        moved = true;
      }
    if (!moved) break;
  }
  for (const std::array<double, 4> &frame : grafics)
    if (beside(frame, origin + *avail, y + height))
      *avail = std::min(*avail, frame[0] - Beside_Grafic_Gap - origin);
  return y;
}

// The room below the last row of the table being laid out that its legend
// takes (its first lines, past the gap below the table); 0 without one.
double Legend_Room(Cursor &c) {
  if (!c.hints) return 0;
  const std::vector<Oli_Legend_Hint> &legends = c.hints->legends;
  while (c.next_legend < legends.size() && legends[c.next_legend].table < c.block) ++c.next_legend;
  if (c.next_legend >= legends.size() || legends[c.next_legend].table != c.block) return 0;
  const Oli_Legend_Hint &legend = legends[c.next_legend];
  const double gap =
      Table_Pad_Bottom + legend.moves_cm * OLI_CM_PT + Oli_Distance_Pt(&legend.space_before, 1);
  const double line = Oli_Font_Size_Pt(legend.font_size) * OLI_LINE_FACTOR;
  return std::max(0.0, gap) + std::min(legend.lines, Kept_Legend_Lines) * line;
}

void Layout_Table(Cursor &c, const Oli_Block &b) {
  double origin = X_Left(c), avail = Side_By_Side_Width(c, Avail_Width(c));
  // After a step back onto the last line the first row is set on it; in a
  // frame the rows keep the list's pitch, from the top of the frame's text.
  const bool onto = c.last_line.onto && c.last_line.valid && c.last_line.page == c.page;
  c.last_line.onto = 0;
  const double *frame = Frame_At(c, origin);
  double frame_box[4] = {0, 0, 0, 0};
  const int frame_page = c.page;
  if (frame) std::copy(frame, frame + 4, frame_box);
  if (frame) avail = std::max(1.0, std::min(avail, frame[2] - Frame_Pad_Right - origin));
  if (!onto && !frame) c.y = Table_Top_Beside_Grafics(c, b, origin, &avail);

  // Title lines: the first group large and bold, the second normal, the
  // third small.
  static const int title_class[3] = {5, 4, 3};
  size_t t = 0;
  for (int g = 0; g < 3; ++g) {
    for (int k = 0; k < b.title_count[g] && t < b.titles.size(); ++k, ++t) {
      Oli_Markup_State state;
      Init_Oli_Markup_State(&state);
      if (g == 0) state.bold = 1;
      double title_size = Oli_Font_Size_Pt(title_class[g]), title_h = 0;
      if (frame) {
        title_h = List_Pitch(title_size);
        title_size = Size_For_Pitch(title_size, title_h);
      }
      Layout_Text_Line(c, b.titles[t], title_size, origin, avail, -1, &state, title_h);
    }
  }
  for (; t < b.titles.size(); ++t) {
    Oli_Markup_State state;
    Init_Oli_Markup_State(&state);
    const double title_h = frame ? List_Line_Pt : 0;
    Layout_Text_Line(c, b.titles[t],
                     frame ? Size_For_Pitch(OLI_NORMAL_SIZE_PT, title_h) : OLI_NORMAL_SIZE_PT,
                     origin, avail, -1, &state, title_h);
  }

  if (!b.rows.empty()) {
    const std::vector<int> &cl = b.column_line;
    bool small = cl.size() > 12 && cl[12] == 2;
    double size = small ? OLI_SMALL_SIZE_PT : OLI_NORMAL_SIZE_PT;
    const double pitch = List_Pitch(size);
    if (frame) size = Size_For_Pitch(size, pitch);
    int head = cl.size() >= 2 ? std::max(0, cl[0]) + std::max(0, cl[1]) : 0;
    head = std::min(head, static_cast<int>(b.rows.size()));

    // The rows are read in order, the markup state running on from row to
    // row. A short table keeps them; a long one keeps its head rows only and
    // reads the others again for each pass, so that its parts are held a
    // row at a time.
    const size_t count = b.rows.size();
    const bool keep_all = count <= Kept_Table_Rows;
    std::vector<Table_Row> rows(keep_all ? count : static_cast<size_t>(head));
    Oli_Markup_State state;
    auto row_runs = [&](size_t r, std::vector<Oli_Run> *runs) {
      Start_Line(&state);
      Oli_Parse_Markup(b.rows[r].data(), b.rows[r].size(), &state, runs);
    };
    Table_Row scratch;
    auto read_row = [&](size_t r) -> Table_Row & {
      Table_Row &row = r < rows.size() ? rows[r] : scratch;
      row.tokens.clear();
      row.parts.clear();
      std::vector<Oli_Run> runs;
      row_runs(r, &runs);
      Tokenize_Row(runs, &row.tokens);
      return row;
    };
    Init_Oli_Markup_State(&state);
    int columns = 0;
    for (size_t r = 0; r < count; ++r)
      for (const Row_Token &token : read_row(r).tokens) columns = std::max(columns, token.end);

    // Rule positions in characters, without near duplicates.
    std::vector<double> rule_units;
    for (double p : b.table_tabs) {
      if (!std::isfinite(p) || p < 0 || p > 1000) continue;
      bool near = false;
      for (double q : rule_units) near = near || std::fabs(p - q) < Rule_Merge_Units;
      if (!near) rule_units.push_back(p);
    }
    std::sort(rule_units.begin(), rule_units.end());
    bool ruled = !rule_units.empty();

    auto rules_at = [&](double u) {
      std::vector<double> at;
      for (double p : rule_units) at.push_back(p * u);
      return at;
    };
    // The right end of the widest row at a size on a grid of unit, unwrapped.
    auto widest_at = [&](double at_size, double u) {
      const std::vector<double> at = rules_at(u);
      double widest = 0;
      std::vector<Row_Part> parts;
      Init_Oli_Markup_State(&state);
      for (size_t r = 0; r < count; ++r) {
        parts.clear();
        Place_Row(keep_all ? rows[r].tokens : read_row(r).tokens, at_size, u, INFINITY, at, &parts);
        for (const Row_Part &part : parts) widest = std::max(widest, part.x + part.width);
      }
      return widest;
    };
    // A table wider than the text area is set smaller to fit, so that its
    // rows keep their columns, each on one line: by its characters first,
    // then by what its rows measure. At the smallest size its grid is drawn
    // closer, down to Min_Grid_Pitch of the size's character width: the
    // blanks between the columns give room to a name after the last number.
    double unit = Oli_Char_Unit_Pt(size);
    {
      double units = std::max(static_cast<double>(columns), ruled ? rule_units.back() : 0.0) + 0.5;
      double unit_per_pt = Oli_Char_Unit_Pt(1.0);
      if (units * unit_per_pt * size > avail) {
        size = std::max(Min_Table_Size, avail / (units * unit_per_pt));
        unit = Oli_Char_Unit_Pt(size);
        const double room = avail - 0.25;
        for (int pass = 0; pass < 6; ++pass) {
          const double widest = widest_at(size, unit);
          if (!(widest > room)) break;
          const double least = Oli_Char_Unit_Pt(size) * Min_Grid_Pitch;
          if (size > Min_Table_Size) {
            size = std::max(Min_Table_Size, size * room / widest);
            unit = Oli_Char_Unit_Pt(size);
          } else if (unit > least) {
            unit = std::max(least, unit * room / widest);
          } else {
            break;
          }
        }
      }
    }
    std::vector<double> rules = rules_at(unit);

    double table_w = ruled ? rules.back() : 0;
    int first_lines = 0; // lines of the first row below the head
    if (!keep_all) Init_Oli_Markup_State(&state);
    for (size_t r = 0; r < count; ++r) {
      Table_Row &row = keep_all ? rows[r] : read_row(r);
      row.lines = Place_Row(row.tokens, size, unit, avail, rules, &row.parts);
      for (const Row_Part &part : row.parts) table_w = std::max(table_w, part.x + part.width);
      if (r == static_cast<size_t>(head)) first_lines = row.lines;
    }
    table_w = std::min(table_w + 0.5 * unit, avail);
    double row_h = frame ? pitch : size * OLI_LINE_FACTOR;

    double segment_top = 0;
    auto open_segment = [&]() {
      segment_top = c.y;
      if (ruled) Add_Rule(c, origin, c.y, origin + table_w, c.y, Rule_Frame);
    };
    auto close_segment = [&]() {
      if (!ruled) return;
      for (double x : rules) Add_Rule(c, origin + x, segment_top, origin + x, c.y, Rule_Thin);
      Add_Rule(c, origin, c.y, origin + table_w, c.y, Rule_Frame);
    };
    auto emit_row = [&](const Table_Row &row) {
      for (const Row_Part &part : row.parts) {
        double top = c.y + part.line * row_h;
        Oli_Layout_Item item = Text_Item(origin, part.x, top + Baseline_Factor * size, size, -1,
                                         part.runs, part.width);
        item.row_apart = part.apart;
        if (frame && frame_page == c.page) {
          item.framed = 1;
          std::copy(frame_box, frame_box + 4, item.frame);
        }
        Place(c, item, top, top + row_h);
      }
      if (row.parts.empty()) Occupy(c, c.y, c.y + row_h);
      const double last_top = c.y + (row.lines - 1) * row_h;
      double right = origin;
      for (const Row_Part &part : row.parts)
        if (part.line == row.lines - 1) right = std::max(right, origin + part.x + part.width);
      Note_Line(c, last_top, last_top + Baseline_Factor * size, last_top + row_h, right);
      c.y += row.lines * row_h;
    };
    auto emit_head = [&]() {
      for (int r = 0; r < head; ++r) emit_row(rows[r]);
      if (head > 0) Add_Rule(c, origin, c.y, origin + table_w, c.y, Rule_Thin);
    };

    // The head stays with the first row below it, the legend below the
    // table with its last two rows (its last one in a long table, whose rows
    // are not kept): the room that must follow row r on its page.
    const double legend_h = Legend_Room(c);
    const size_t body = count - static_cast<size_t>(head);
    const size_t kept_tail = legend_h > 0 ? std::min<size_t>(keep_all ? 2 : 1, body) : 0;
    auto room_after = [&](size_t r) {
      if (kept_tail == 0 || r + kept_tail < count) return 0.0;
      double h = legend_h;
      for (size_t j = r + 1; j < count; ++j) h += rows[j].lines * row_h;
      return h;
    };
    double start_h = 0;
    for (int r = 0; r < head; ++r) start_h += rows[r].lines * row_h;
    if (static_cast<size_t>(head) < count)
      start_h += first_lines * row_h + room_after(static_cast<size_t>(head));
    if (onto)
      c.y = c.last_line.baseline - Baseline_Factor * size;
    else
      Ensure_Room(c, start_h);
    open_segment();
    emit_head();
    if (static_cast<size_t>(head) >= count) End_Keep(c);
    if (!keep_all) {
      // The markup state as it was after the head rows.
      Init_Oli_Markup_State(&state);
      std::vector<Oli_Run> runs;
      for (int r = 0; r < head; ++r) row_runs(r, &runs);
    }
    for (size_t r = head; r < count; ++r) {
      const Table_Row *row = nullptr;
      if (keep_all) {
        row = &rows[r];
      } else {
        Table_Row &again = read_row(r);
        again.lines = Place_Row(again.tokens, size, unit, avail, rules, &again.parts);
        row = &again;
      }
      double h = row->lines * row_h;
      h += room_after(r);
      if (c.y + h > OLI_BODY_BOTTOM_PT + 0.01 && !At_Page_Top(c)) {
        close_segment();
        New_Page(c);
        open_segment();
        emit_head();
      }
      emit_row(*row);
      if (r == static_cast<size_t>(head)) End_Keep(c);
    }
    close_segment();
  }
  c.y += Table_Pad_Bottom;
}

// ---- Graphic blocks ------------------------------------------------------

// A drawing that is only a frame: lines along the edges of its window, as
// the framed text boxes of the list draw it (a rectangle record may be
// filled).
bool Is_Frame_Grafic(const Oli_Block &b) {
  const double x1 = b.window[0], x2 = b.window[1], y1 = b.window[2], y2 = b.window[3];
  const double tol = 1e-4 * std::max(1.0, std::fabs(x2 - x1) + std::fabs(y2 - y1));
  auto on = [tol](double a, double b) { return std::fabs(a - b) <= tol; };
  auto side = [&](const std::vector<double> &n) {
    return (on(n[0], n[2]) && (on(n[0], x1) || on(n[0], x2))) ||
           (on(n[1], n[3]) && (on(n[1], y1) || on(n[1], y2)));
  };
  if (b.records.empty() || !(std::fabs(x2 - x1) > tol) || !(std::fabs(y2 - y1) > tol)) return false;
  for (const Oli_Grafic_Record &rec : b.records) {
    if (rec.numbers.size() != 4) return false;
    const std::vector<double> &n = rec.numbers;
    if (rec.code != 1 || !side(n)) return false;
  }
  return true;
}

// True when the block is placed (its item refers to it).
bool Layout_Grafic(Cursor &c, const Oli_Block &b) {
  // The height holds the caption lines above and below the drawing.
  double w = Oli_Grafic_Width_Pt(&b);
  double total = Oli_Grafic_Height_Pt(&b);
  if (!std::isfinite(w) || !std::isfinite(total)) return false;
  w = std::max(0.0, w);
  total = std::max(0.0, total);
  if (w <= 0 && total <= 0) return false;
  // A sketch larger than the text area is drawn smaller.
  double scale = 1.0, avail = Avail_Width(c),
         body = OLI_BODY_BOTTOM_PT - OLI_BODY_TOP_PT - Grafic_Gap_Before;
  // Below a heading that waits for it, the drawing takes the room left
  // under the heading at the top of a page.
  if (c.keep.active) body -= std::max(0.0, c.y - c.keep.top);
  body = std::max(body, 0.25 * (OLI_BODY_BOTTOM_PT - OLI_BODY_TOP_PT));
  if (w > avail) scale = avail / w;
  if (total * scale > body) scale = body / total;
  c.frame.active = 0;
  c.last_line.valid = 0;
  Ensure_Room(c, Grafic_Gap_Before + total * scale);
  c.y += Grafic_Gap_Before;
  Oli_Layout_Item item = Oli_Layout_Item();
  item.kind = OLI_ITEM_GRAFIC;
  item.x = X_Left(c);
  item.y = c.y;
  item.width = w * scale;
  item.height = total * scale;
  item.scale = scale;
  item.block = c.block;
  item.tabs = -1;
  double top = c.y;
  // The room below belongs to the graphic: content below everything on the
  // page (YPOS 4) starts after it.
  Current_Page(c).grafics.push_back({item.x, top, item.x + item.width, top + item.height});
  // A frame drawn as the first content after a stored position: text
  // restored to that position is set inside it.
  const bool frame = Is_Frame_Grafic(b);
  for (Stored_Position &slot : c.slots)
    if (slot.waiting && frame) {
      slot.framed = 1;
      slot.frame[0] = item.x;
      slot.frame[1] = top;
      slot.frame[2] = item.x + item.width;
      slot.frame[3] = top + item.height;
    }
  Place(c, item, top, std::min(top + total * scale + Grafic_Gap_After, OLI_BODY_BOTTOM_PT));
  End_Keep(c);
  c.y += total * scale + Grafic_Gap_After;
  return true;
}

// ---- Layout records ------------------------------------------------------

void Move_Y(Cursor &c, double to) {
  c.y = std::max(OLI_BODY_TOP_PT, to);
  if (c.y > OLI_BODY_BOTTOM_PT) New_Page(c);
}

double Clamp_Margin(double cm, double room) {
  double pt = std::isfinite(cm) ? cm * OLI_CM_PT : 0;
  return std::min(std::max(pt, 0.0), std::max(0.0, room));
}

const unsigned int OLI_MARGINS_FROM_MAX = 0x80000;

// A margin of «chars» characters of a font of «size_pt» points (sizes out of
// reason take the normal size).
double Char_Margin_Pt(double chars, double size_pt) {
  if (!std::isfinite(chars) || chars <= 0) return 0;
  if (!std::isfinite(size_pt) || size_pt < 1 || size_pt > 100) size_pt = OLI_NORMAL_SIZE_PT;
  return chars * Oli_Char_Unit_Pt(size_pt);
}

// Bookmarks nest as the list opens and closes their groups: 16 opens a
// group inside the one open (its entry stands there), 0 adds an entry to the
// open group, 17 closes the last group opened. A group without a title
// opens no entry: what it holds stands in the group around it.
void Add_Bookmark(Cursor &c, const Oli_Block &b) {
  const int parent = c.open_groups.empty() ? -1 : c.open_groups.back();
  if (b.mode == 17) {
    if (c.groups_beyond > 0)
      --c.groups_beyond;
    else if (!c.open_groups.empty())
      c.open_groups.pop_back();
    return;
  }
  if (b.mode != 16 && b.mode != 0) return;
  const bool room = c.open_groups.size() < Max_Bookmark_Depth;
  if (b.mode == 16 && !room) ++c.groups_beyond;
  std::string title = Oli_Plain_Utf8(b.text);
  if (title.empty()) {
    if (b.mode == 16 && room) c.open_groups.push_back(parent);
    return;
  }
  Oli_Layout_Bookmark mark;
  mark.title = title;
  mark.page = c.page + 1;
  mark.y = c.y;
  mark.parent = parent;
  mark.level = parent < 0 ? 0 : c.bookmarks[static_cast<size_t>(parent)].level + 1;
  c.bookmarks.push_back(mark);
  size_t index = c.bookmarks.size() - 1;
  if (b.mode == 16 && room) c.open_groups.push_back(static_cast<int>(index));
  c.pending.push_back(index);
}

// The page of a restored position. The hints say which positions will be
// restored, so their pages are held; should a list change between the
// reading of its hints and its layout, a page already handed on is not
// gone back to.
int Restored_Page(const Cursor &c, const Stored_Position &slot) {
  return std::max(slot.page, c.first_live);
}

// The block of the last restore of the position stored by the current block;
// a large number without hints (the position may always be restored).
int Last_Restore(Cursor &c) {
  if (!c.hints) return INT_MAX;
  const std::vector<Oli_Store_Hint> &stores = c.hints->stores;
  while (c.next_store < stores.size() && stores[c.next_store].block < c.block) ++c.next_store;
  if (c.next_store < stores.size() && stores[c.next_store].block == c.block)
    return stores[c.next_store].last_restore;
  return INT_MAX;
}

// Remembers the position in the slot (the position moves with the content
// that follows when that opens a new page).
void Store_Position(Cursor &c, int slot_number) {
  Stored_Position stored = {slot_number, c.page, c.y, 1, Last_Restore(c), 0, {0, 0, 0, 0}};
  c.frame.active = 0;
  for (Stored_Position &slot : c.slots)
    if (slot.slot == slot_number) {
      slot = stored;
      return;
    }
  c.slots.push_back(stored);
}

// "#SETYPOS": the mode word's bits choose where the distance counts from
// (olilayout.h); the position before the move may be kept.
void Set_Y_Position(Cursor &c, const Oli_Block &b) {
  double d = std::isfinite(b.value) ? b.value * OLI_CM_PT : 0;
  d = std::max(-Max_Distance_Pt, std::min(Max_Distance_Pt, d));
  if (b.mode & OLI_SET_YPOS_STORE) Store_Position(c, Set_Ypos_Slot);
  double from = c.y;
  if (b.mode & OLI_SET_YPOS_BELOW_ALL) {
    c.frame.active = 0;
    c.last_line.valid = 0;
    from = std::max(c.y, Current_Page(c).lowest);
  } else if (b.mode & OLI_SET_YPOS_RESTORE) {
    for (const Stored_Position &slot : c.slots)
      if (slot.slot == Set_Ypos_Slot) {
        c.page = Restored_Page(c, slot);
        from = slot.y;
      }
  } else if (!(b.mode & OLI_SET_YPOS_FROM_HERE)) {
    return;
  }
  Move_Y(c, from + d);
}

// Lays the block out; true when a placed item refers to the block itself (a
// graphic), which must then be kept as long as its page.
bool Layout_Block(Cursor &c, const Oli_Block &b) {
  switch (b.kind) {
  case OLI_BLOCK_PARA:
    Layout_Para(c, b);
    break;
  case OLI_BLOCK_TABLE:
    Layout_Table(c, b);
    break;
  case OLI_BLOCK_GRAFIC:
    return Layout_Grafic(c, b);
  case OLI_BLOCK_CONTENTS:
    c.contents = b.text;
    if (c.first_contents.empty()) c.first_contents = b.text;
    if (!Current_Page(c).used) Current_Page(c).page.header = b.text;
    break;
  case OLI_BLOCK_NEWPAGE:
    if (!At_Page_Top(c)) New_Page(c);
    break;
  case OLI_BLOCK_RESERVE:
    if (std::isfinite(b.value) && OLI_BODY_BOTTOM_PT - c.y < b.value * OLI_CM_PT && !At_Page_Top(c))
      New_Page(c);
    break;
  case OLI_BLOCK_YPOS: {
    double d = std::isfinite(b.value) ? b.value * OLI_CM_PT : 0;
    d = std::max(-Max_Distance_Pt, std::min(Max_Distance_Pt, d));
    // Mode 4 continues below everything on the page (after blocks set side
    // by side); the other modes move from the current position, and a step
    // of one list line up goes back onto the last line.
    if (b.mode == 4) {
      c.frame.active = 0;
      c.last_line.valid = 0;
      Move_Y(c, std::max(c.y, Current_Page(c).lowest) + d);
    } else if (!(Is_Line_Step_Back(b.value) && Step_Back_Onto_Line(c))) {
      Move_Y(c, c.y + d);
    }
    break;
  }
  case OLI_BLOCK_SET_YPOS:
    Set_Y_Position(c, b);
    break;
  case OLI_BLOCK_SET_MARGINS:
    if (b.mode & OLI_SET_MARGIN_LEFT)
      c.left = Clamp_Margin(b.value, OLI_TEXT_WIDTH_PT - Min_Text_Width);
    if (b.mode & OLI_SET_MARGIN_RIGHT)
      c.right = Clamp_Margin(b.value2, OLI_TEXT_WIDTH_PT - Min_Text_Width - c.left);
    break;
  case OLI_BLOCK_STOREY:
    Store_Position(c, b.mode);
    break;
  case OLI_BLOCK_RESTOREY:
    c.frame.active = 0;
    c.last_line.valid = 0;
    for (const Stored_Position &slot : c.slots)
      if (slot.slot == b.mode) {
        c.page = Restored_Page(c, slot);
        c.y = slot.y;
        if (slot.framed && c.page == slot.page) {
          c.frame.active = 1;
          c.frame.page = c.page;
          std::copy(slot.frame, slot.frame + 4, c.frame.box);
        }
      }
    // A heading is kept with what follows it below it on its page.
    if (c.keep.active && (c.page != c.keep.page || c.y < c.keep.top)) End_Keep(c);
    break;
  case OLI_BLOCK_MARGINS:
    c.left = Clamp_Margin(b.value, OLI_TEXT_WIDTH_PT - Min_Text_Width);
    c.right = Clamp_Margin(b.value2, OLI_TEXT_WIDTH_PT - Min_Text_Width - c.left);
    break;
  case OLI_BLOCK_MARGINS_CHAR: {
    // Characters are digit widths of the given font size; with bit 0x80000
    // the left margin counts from the widest content since the last reset.
    double left = Char_Margin_Pt(b.value, b.value2);
    if (b.flags & OLI_MARGINS_FROM_MAX) left += c.max_right;
    c.left = Clamp_Margin(left / OLI_CM_PT, OLI_TEXT_WIDTH_PT - Min_Text_Width);
    c.right = Clamp_Margin(Char_Margin_Pt(b.value3, b.value4) / OLI_CM_PT,
                           OLI_TEXT_WIDTH_PT - Min_Text_Width - c.left);
    break;
  }
  case OLI_BLOCK_RESET_MAX_MARGIN:
    c.max_right = 0;
    break;
  case OLI_BLOCK_PUSH_MARGINS:
    if (c.margin_stack.size() < Max_Margin_Depth) c.margin_stack.push_back({c.left, c.right});
    break;
  case OLI_BLOCK_POP_MARGINS:
    if (!c.margin_stack.empty()) {
      c.left = c.margin_stack.back().first;
      c.right = c.margin_stack.back().second;
      c.margin_stack.pop_back();
    }
    break;
  case OLI_BLOCK_FLAGS:
    c.flags = b.flags;
    break;
  case OLI_BLOCK_BOOKMARK:
    Add_Bookmark(c, b);
    c.bookmark_title = Oli_Plain_Utf8(b.text);
    break;
  default:
    break;
  }
  return false;
}

// ---- Start and end -------------------------------------------------------

void Start_Cursor(Cursor &c, const Oli_Layout_Hints *hints) {
  c.page = 0;
  c.y = OLI_BODY_TOP_PT;
  c.left = c.right = 0;
  c.first_live = 0;
  c.first_tabs = 0;
  c.max_right = 0;
  c.open_groups.clear();
  c.groups_beyond = 0;
  c.flags = 0;
  c.block = -1;
  c.block_line = 0;
  c.hints = hints;
  c.next_restore = c.next_store = 0;
  c.stream = nullptr;
  c.keep = Kept_Heading();
  c.frame = Open_Frame();
  c.last_line = Last_Line();
  c.bookmark_title.clear();
  c.after_table = 0;
  c.next_legend = 0;
  c.paragraphs = 0;
  Add_Page(c);
}

// The lines a paragraph takes at the full width of the text, wrapped.
int Wrapped_Lines(const Oli_Block &b) {
  const double size = Oli_Font_Size_Pt(b.style.font_size);
  const double width =
      std::max(Min_Text_Width, OLI_TEXT_WIDTH_PT - Oli_Distance_Pt(&b.style.left_indent, 0) -
                                   Oli_Distance_Pt(&b.style.right_indent, 0));
  const Oli_Tabs_Pt tabs = Tabs_Of(b.style.tabs);
  Oli_Markup_State state;
  Init_Oli_Markup_State(&state);
  std::vector<Oli_Run> runs;
  std::vector<std::vector<Oli_Run>> wrapped;
  int lines = 0;
  for (const std::string &line : b.lines) {
    Start_Line(&state);
    Oli_Parse_Markup(line.data(), line.size(), &state, &runs);
    Oli_Wrap_Runs(runs, size, &tabs, width, &wrapped);
    lines += static_cast<int>(std::max<size_t>(1, wrapped.size()));
  }
  return lines;
}

// Records that may stand between a table and its legend: vertical moves,
// switches and bookmarks.
bool Passes_To_Legend(int kind) {
  return kind == OLI_BLOCK_YPOS || kind == OLI_BLOCK_SET_YPOS || kind == OLI_BLOCK_FLAGS ||
         kind == OLI_BLOCK_BOOKMARK || kind == OLI_BLOCK_CONVERSION || kind == OLI_BLOCK_LAYOUT;
}

void Cursor_Block(Cursor &c, int index, const Oli_Block &b, bool *kept) {
  c.block = index;
  c.block_line = b.line;
  *kept = Layout_Block(c, b);
  if (b.kind == OLI_BLOCK_PARA || b.kind == OLI_BLOCK_TABLE || b.kind == OLI_BLOCK_GRAFIC)
    c.bookmark_title.clear();
  // What may stand between a table and its legend.
  if (b.kind == OLI_BLOCK_TABLE)
    c.after_table = 1;
  else if (!Passes_To_Legend(b.kind))
    c.after_table = 0;
}

// After the last block: bookmarks still waiting point to where the list
// ends, pages begun by a last break but left empty are dropped (a list has
// at least one page), and bookmarks beyond the last page point to its top.
// Returns the number of pages.
int Finish_Cursor(Cursor &c) {
  for (size_t index : c.pending) {
    c.bookmarks[index].page = c.page + 1;
    c.bookmarks[index].y = c.y;
  }
  c.pending.clear();
  while (Page_Count(c) > 1 && !c.live.empty() && !c.live.back().used) c.live.pop_back();
  int pages = Page_Count(c);
  for (Oli_Layout_Bookmark &mark : c.bookmarks)
    if (mark.page > pages) {
      mark.page = pages;
      mark.y = OLI_BODY_TOP_PT;
    }
  return pages;
}

// The first page that content may still be placed on: the current one, or
// an earlier one that a stored position to be restored later points to.
int First_Open_Page(const Cursor &c) {
  int first = c.page;
  for (const Stored_Position &slot : c.slots)
    if (slot.last_restore > c.block) first = std::min(first, slot.page);
  return first;
}

// Whether the held page at the front is laid out for good: nothing more can
// be placed on it, and when it is empty a later page has content (empty
// pages at the end are dropped).
bool Front_Page_Done(const Cursor &c) {
  if (c.live.empty() || c.first_live >= First_Open_Page(c)) return false;
  for (const Live_Page &page : c.live)
    if (page.used) return true;
  return false;
}

// ---- Drawing -------------------------------------------------------------

void Draw_Grey_Text(cairo_t *cr, double x, double baseline, const std::string &bytes, double grey) {
  cairo_set_source_rgb(cr, grey, grey, grey);
  Oli_Draw_Plain_Text(cr, OLI_FACE_REGULAR, OLI_SMALL_SIZE_PT, x, baseline, bytes.data(),
                      bytes.size());
}

std::string Trim_Blanks_Copy(const std::string &text) {
  size_t a = 0, b = text.size();
  while (a < b && (text[a] == ' ' || text[a] == '\t')) ++a;
  while (b > a && (text[b - 1] == ' ' || text[b - 1] == '\t')) --b;
  return text.substr(a, b - a);
}

// Header, body items and footer of a page (1-based number) on white: text
// items' tabs index tabs_list, graphic items' block indexes blocks.
void Draw_Page(cairo_t *cr, const Oli_Layout_Page &p, int number,
               const std::vector<Oli_Tabs_Pt> &tabs_list, const std::vector<Oli_Block> *blocks,
               FILE *report) {
  cairo_save(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_rectangle(cr, 0, 0, OLI_PAGE_WIDTH_PT, OLI_PAGE_HEIGHT_PT);
  cairo_fill(cr);

  // Header: the contents entry in small grey text over a thin rule; footer
  // with the page number at the right.
  std::string header = Trim_Blanks_Copy(Oli_Strip_Markup(p.header));
  double right = OLI_PAGE_WIDTH_PT - OLI_MARGIN_RIGHT_PT;
  Draw_Grey_Text(cr, OLI_MARGIN_LEFT_PT, OLI_HEADER_BASELINE_PT, header, 0.4);
  cairo_set_source_rgb(cr, 0.55, 0.55, 0.55);
  cairo_set_line_width(cr, 0.5);
  cairo_move_to(cr, OLI_MARGIN_LEFT_PT, OLI_HEADER_RULE_PT);
  cairo_line_to(cr, right, OLI_HEADER_RULE_PT);
  cairo_stroke(cr);
  char footer[32];
  snprintf(footer, sizeof footer, "Seite %d", number);
  double fw = Oli_Text_Width_Pt(OLI_FACE_REGULAR, OLI_SMALL_SIZE_PT, footer, strlen(footer));
  Draw_Grey_Text(cr, right - fw, OLI_FOOTER_BASELINE_PT, footer, 0.4);

  for (const Oli_Layout_Item &item : p.items) {
    switch (item.kind) {
    case OLI_ITEM_TEXT: {
      const Oli_Tabs_Pt *tabs = item.tabs >= 0 && item.tabs < static_cast<int>(tabs_list.size())
                                    ? &tabs_list[item.tabs]
                                    : &No_Tabs;
      cairo_save(cr);
      cairo_set_source_rgb(cr, 0, 0, 0);
      cairo_translate(cr, item.x + item.dx, 0);
      Oli_Draw_Runs(cr, item.runs, item.size_pt, tabs, 0, item.y);
      cairo_restore(cr);
      break;
    }
    case OLI_ITEM_RULE:
      cairo_save(cr);
      cairo_set_source_rgb(cr, item.grey, item.grey, item.grey);
      cairo_set_line_width(cr, item.line_width);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      cairo_move_to(cr, item.x, item.y);
      cairo_line_to(cr, item.x2, item.y2);
      cairo_stroke(cr);
      cairo_restore(cr);
      break;
    case OLI_ITEM_GRAFIC:
      if (!blocks || item.block < 0 || item.block >= static_cast<int>(blocks->size())) break;
      cairo_save(cr);
      cairo_translate(cr, item.x, item.y);
      cairo_scale(cr, item.scale, item.scale);
      cairo_set_source_rgb(cr, 0, 0, 0);
      Oli_Draw_Grafic(cr, &(*blocks)[item.block], 0, 0, report);
      cairo_restore(cr);
      break;
    default:
      break;
    }
  }
  cairo_restore(cr);
}

// ---- Output ----------------------------------------------------------------

// Where cairo writes: the file, and the error number of its first failed
// write (0 while none failed).
struct Write_Target {
  FILE *file;
  int error;
};

cairo_status_t Write_To_File(void *closure, const unsigned char *data, unsigned int length) {
  Write_Target *target = static_cast<Write_Target *>(closure);
  errno = 0;
  if (fwrite(data, 1, length, target->file) == length) return CAIRO_STATUS_SUCCESS;
  if (!target->error) target->error = errno ? errno : EIO;
  return CAIRO_STATUS_WRITE_ERROR;
}

void Add_Outline(cairo_surface_t *surface, const std::vector<Oli_Layout_Bookmark> &marks) {
  std::vector<int> ids(marks.size(), CAIRO_PDF_OUTLINE_ROOT);
  for (size_t i = 0; i < marks.size(); ++i) {
    const Oli_Layout_Bookmark &mark = marks[i];
    int parent = CAIRO_PDF_OUTLINE_ROOT;
    if (mark.parent >= 0 && static_cast<size_t>(mark.parent) < i) parent = ids[mark.parent];
    char link[80];
    snprintf(link, sizeof link, "page=%d pos=[0 %.2f]", mark.page, mark.y);
    int flags = mark.level == 0 ? CAIRO_PDF_OUTLINE_FLAG_OPEN : 0;
    ids[i] = cairo_pdf_surface_add_outline(surface, parent, mark.title.c_str(), link,
                                           static_cast<cairo_pdf_outline_flags_t>(flags));
  }
}

Oli_Write_Failure Last_Failure;

// The output goes to a save stream (zeklib/zeksave.h): a new temporary in
// the target's folder, renamed over the target only when everything was
// written, so that a failed write keeps the old file and a link at the
// target is replaced, not followed.
int Commit_Output(FILE *out, int written) {
  if (!written) {
    Abandon_Save_Stream(out);
    return 0;
  }
  return Commit_Save_Stream(out) == 0;
}

// A save stream on path, the failure noted when it cannot be made.
FILE *Open_Output(const char *path) {
  errno = 0;
  FILE *out = Open_Save_Stream(path, "wb");
  if (!out) Oli_Note_Write_Failure(path, errno, CAIRO_STATUS_SUCCESS);
  return out;
}

// Puts what cairo wrote in place of path, the failure noted; 1 when done.
int Commit_Written(FILE *out, const char *path) {
  errno = 0;
  if (Commit_Output(out, 1)) return 1;
  Oli_Note_Write_Failure(path, errno, CAIRO_STATUS_SUCCESS);
  return 0;
}

// 0 written, 2 not writable. The page is drawn by draw on a context scaled
// to the page in points.
template <typename Draw> int Write_PNG_File(double dpi, const char *path, const Draw &draw) {
  double scale = dpi / 72.0;
  int width = static_cast<int>(std::lround(OLI_PAGE_WIDTH_PT * scale));
  int height = static_cast<int>(std::lround(OLI_PAGE_HEIGHT_PT * scale));
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    Oli_Note_Write_Failure(path, 0, cairo_surface_status(surface));
    cairo_surface_destroy(surface);
    return 2;
  }
  cairo_t *cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, scale, scale);
  draw(cr);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  FILE *out = Open_Output(path);
  if (!out) {
    cairo_surface_destroy(surface);
    return 2;
  }
  Write_Target target = {out, 0};
  cairo_status_t status = cairo_surface_write_to_png_stream(surface, Write_To_File, &target);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    Abandon_Save_Stream(out);
    Oli_Note_Write_Failure(path, target.error, status);
    return 2;
  }
  return Commit_Written(out, path) ? 0 : 2;
}

} // namespace

double Oli_Font_Size_Pt(int size_class) {
  if (size_class < 1) size_class = 4;
  if (size_class > 8) size_class = 8;
  return OLI_NORMAL_SIZE_PT + 2.0 * (size_class - 4);
}

double Oli_Char_Unit_Pt(double size_pt) {
  return Unit_Width(FONT_METRIC_REGULAR, size_pt);
}

double Oli_Distance_Pt(const Oli_Distance *distance, int vertical) {
  if (!distance || !std::isfinite(distance->value)) return 0;
  double pt;
  switch (distance->unit) {
  case OLI_UNIT_CM:
    pt = distance->value * OLI_CM_PT;
    break;
  case OLI_UNIT_POINT:
    pt = distance->value;
    break;
  default: // character units
    pt = distance->value *
         (vertical ? OLI_NORMAL_SIZE_PT * OLI_LINE_FACTOR : Oli_Char_Unit_Pt(OLI_NORMAL_SIZE_PT));
    break;
  }
  return std::max(-Max_Distance_Pt, std::min(Max_Distance_Pt, pt));
}

std::string Oli_Strip_Markup(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\xCE') {
      out.push_back(text[i]);
      continue;
    }
    if (i + 1 < text.size() && text[i + 1] == '{') {
      size_t close = text.find('}', i + 2);
      i = close == std::string::npos ? text.size() : close;
    } else {
      ++i; // the escape's letter
    }
  }
  return out;
}

int Oli_Is_Heading(const Oli_Block *block) {
  if (!block || block->kind != OLI_BLOCK_PARA || block->lines.size() != 1) return 0;
  const std::string &line = block->lines[0];
  const size_t start = line.find_first_not_of(' ');
  if (start == std::string::npos) return 0;
  if (line.compare(start, 2, "\xCE@") == 0 || line.compare(start, 4, "\xCEH\xCE@") == 0) return 1;
  Oli_Markup_State state;
  Init_Oli_Markup_State(&state);
  std::vector<Oli_Run> runs;
  Oli_Parse_Markup(line.data(), line.size(), &state, &runs);
  return Is_Heading_Runs(runs) ? 1 : 0;
}

std::string Oli_Plain_Utf8(const std::string &text) {
  std::string plain = Trim_Blanks_Copy(Oli_Strip_Markup(text));
  return Oli_Text_To_Utf8(plain.data(), plain.size());
}

void Oli_Begin_Hints(Oli_Layout_Hints *hints) {
  if (!hints) return;
  hints->restores.clear();
  hints->stores.clear();
  hints->blocks = 0;
  hints->last_storey.clear();
  hints->open_store.clear();
  hints->waiting_margin = -1;
  hints->legends.clear();
  hints->waiting_legend = -1;
  hints->legend_moves = 0;
}

void Oli_Add_Hint_Block(Oli_Layout_Hints *hints, const Oli_Block *block) {
  if (!hints || !block) return;
  const int index = hints->blocks++;
  const Oli_Block &b = *block;
  // The margin after a restore: the first block after it that reserves no
  // space.
  if (hints->waiting_margin >= 0 && b.kind != OLI_BLOCK_RESERVE) {
    if (b.kind == OLI_BLOCK_MARGINS && std::isfinite(b.value))
      hints->restores[hints->waiting_margin].margin = b.value;
    hints->waiting_margin = -1;
  }
  // The legend of a table: its lines and the moves before it.
  if (hints->waiting_legend >= 0) {
    if (b.kind == OLI_BLOCK_PARA && b.style.font_size < 4) {
      hints->legends.push_back({hints->waiting_legend, Wrapped_Lines(b), b.style.font_size,
                                hints->legend_moves, b.style.space_before});
      hints->waiting_legend = -1;
    } else if (Passes_To_Legend(b.kind)) {
      const bool moves = (b.kind == OLI_BLOCK_YPOS) ||
                         (b.kind == OLI_BLOCK_SET_YPOS &&
                          (b.mode & (OLI_SET_YPOS_FROM_HERE | OLI_SET_YPOS_BELOW_ALL)));
      if (moves && std::isfinite(b.value)) hints->legend_moves += b.value;
    } else {
      hints->waiting_legend = -1;
    }
  }
  if (b.kind == OLI_BLOCK_TABLE) {
    hints->waiting_legend = index;
    hints->legend_moves = 0;
  }
  auto store = [&](int slot) {
    hints->stores.push_back({index, -1});
    hints->open_store[slot] = hints->stores.size() - 1;
  };
  auto restore = [&](int slot) {
    auto open = hints->open_store.find(slot);
    if (open != hints->open_store.end()) hints->stores[open->second].last_restore = index;
  };
  switch (b.kind) {
  case OLI_BLOCK_STOREY:
    hints->last_storey[b.mode] = index;
    store(b.mode);
    break;
  case OLI_BLOCK_RESTOREY: {
    auto storey = hints->last_storey.find(b.mode);
    int last = storey == hints->last_storey.end() ? -1 : storey->second;
    hints->restores.push_back({index, b.mode, last, NAN});
    hints->waiting_margin = static_cast<int>(hints->restores.size()) - 1;
    restore(b.mode);
    break;
  }
  case OLI_BLOCK_SET_YPOS:
    // As the layout reads it: the store comes first, and the position is
    // restored only without the bit that counts from below everything.
    if (b.mode & OLI_SET_YPOS_STORE) store(Set_Ypos_Slot);
    if (!(b.mode & OLI_SET_YPOS_BELOW_ALL) && (b.mode & OLI_SET_YPOS_RESTORE))
      restore(Set_Ypos_Slot);
    break;
  default:
    break;
  }
}

int Oli_Layout_Document(const Oli_Document *doc, Oli_Layout *layout, FILE *report) {
  (void)report;
  Oli_Layout_Hints hints;
  Oli_Begin_Hints(&hints);
  if (doc)
    for (const Oli_Block &b : doc->blocks) Oli_Add_Hint_Block(&hints, &b);
  Cursor c;
  Start_Cursor(c, &hints);
  if (doc) {
    bool kept = false;
    for (size_t i = 0; i < doc->blocks.size(); ++i)
      Cursor_Block(c, static_cast<int>(i), doc->blocks[i], &kept);
  }
  int pages = Finish_Cursor(c);
  layout->pages.clear();
  for (Live_Page &page : c.live) layout->pages.push_back(std::move(page.page));
  layout->tabs.assign(c.tabs.begin(), c.tabs.end());
  layout->bookmarks = std::move(c.bookmarks);
  layout->contents = c.first_contents;
  layout->flags = c.flags;
  return pages;
}

struct Oli_Layout_Stream {
  Cursor cursor;
  Oli_Page_Sink sink;
  void *context;
  // The graphic blocks that items of held pages refer to, by block index.
  std::map<int, Oli_Block> grafics;
  int blocks; // blocks laid out
  int ended;
  int pages; // the number of pages, after the end
  Oli_Stream_Held most;
};

namespace {

void Note_Held(Oli_Layout_Stream *s) {
  const Cursor &c = s->cursor;
  s->most.pages = std::max(s->most.pages, static_cast<int>(c.live.size()));
  s->most.grafics = std::max(s->most.grafics, static_cast<int>(s->grafics.size()));
  s->most.tabs = std::max(s->most.tabs, static_cast<int>(c.tabs.size()));
}

// Tab settings that no held item refers to any more are let go; the last
// one stays, as the next paragraph compares its own with it.
void Drop_Unused_Tabs(Cursor &c) {
  int lowest = c.first_tabs + static_cast<int>(c.tabs.size()) - 1;
  for (const Live_Page &page : c.live)
    for (const Oli_Layout_Item &item : page.page.items)
      if (item.kind == OLI_ITEM_TEXT && item.tabs >= c.first_tabs)
        lowest = std::min(lowest, item.tabs);
  while (c.first_tabs < lowest && !c.tabs.empty()) {
    c.tabs.pop_front();
    c.first_tabs++;
  }
}

// Hands the front page on, its items referring to its own tabs and
// graphics.
void Take_Front_Page(Oli_Layout_Stream *s, Oli_Finished_Page *out) {
  Cursor &c = s->cursor;
  out->number = c.first_live + 1;
  out->page = std::move(c.live.front().page);
  out->tabs.clear();
  out->grafics.clear();
  c.live.pop_front();
  c.first_live++;
  std::vector<std::pair<int, int>> tab_numbers; // in the list, on the page
  for (Oli_Layout_Item &item : out->page.items) {
    if (item.kind == OLI_ITEM_TEXT && item.tabs >= 0) {
      int local = -1;
      for (const std::pair<int, int> &n : tab_numbers)
        if (n.first == item.tabs) local = n.second;
      const Oli_Tabs_Pt *tabs = local < 0 ? Tabs_At(c, item.tabs) : nullptr;
      if (tabs) {
        local = static_cast<int>(out->tabs.size());
        out->tabs.push_back(*tabs);
        tab_numbers.push_back({item.tabs, local});
      }
      item.tabs = local;
    } else if (item.kind == OLI_ITEM_GRAFIC) {
      auto found = s->grafics.find(item.block);
      if (found == s->grafics.end()) {
        item.block = -1;
        continue;
      }
      out->grafics.push_back(std::move(found->second));
      s->grafics.erase(found);
      item.block = static_cast<int>(out->grafics.size()) - 1;
    }
  }
  Drop_Unused_Tabs(c);
}

// Hands on the pages done with, or all of them after the end.
void Hand_On_Pages(Oli_Layout_Stream *s) {
  Note_Held(s);
  while (s->ended ? !s->cursor.live.empty() : Front_Page_Done(s->cursor)) {
    Oli_Finished_Page page;
    Take_Front_Page(s, &page);
    if (s->sink) s->sink(&page, s->context);
  }
}

} // namespace

Oli_Layout_Stream *Oli_Begin_Layout_Stream(const Oli_Layout_Hints *hints, Oli_Page_Sink sink,
                                           void *context) {
  Oli_Layout_Stream *s = new Oli_Layout_Stream();
  Start_Cursor(s->cursor, hints);
  s->cursor.stream = s;
  s->sink = sink;
  s->context = context;
  s->blocks = 0;
  s->ended = 0;
  s->pages = 0;
  s->most = Oli_Stream_Held();
  Note_Held(s);
  return s;
}

void Oli_Stream_Block(Oli_Layout_Stream *s, Oli_Block *block) {
  if (!s || !block || s->ended) return;
  const int index = s->blocks++;
  bool kept = false;
  Cursor_Block(s->cursor, index, *block, &kept);
  if (kept) s->grafics[index] = std::move(*block);
  Hand_On_Pages(s);
}

void Oli_End_Layout_Stream(Oli_Layout_Stream *s) {
  if (!s || s->ended) return;
  s->ended = 1;
  s->pages = Finish_Cursor(s->cursor);
  Hand_On_Pages(s);
}

int Oli_Stream_Page_Count(const Oli_Layout_Stream *s) {
  return s ? s->pages : 0;
}

const std::vector<Oli_Layout_Bookmark> *Oli_Stream_Bookmarks(const Oli_Layout_Stream *s) {
  return s ? &s->cursor.bookmarks : nullptr;
}

const std::string *Oli_Stream_Contents(const Oli_Layout_Stream *s) {
  return s ? &s->cursor.first_contents : nullptr;
}

unsigned int Oli_Stream_Flags(const Oli_Layout_Stream *s) {
  return s ? s->cursor.flags : 0;
}

Oli_Stream_Held Oli_Stream_Most_Held(const Oli_Layout_Stream *s) {
  return s ? s->most : Oli_Stream_Held();
}

void Oli_Free_Layout_Stream(Oli_Layout_Stream *s) {
  delete s;
}

void Oli_Draw_Layout_Page(cairo_t *cr, const Oli_Document *doc, const Oli_Layout *layout, int page,
                          FILE *report) {
  if (!cr || !layout || page < 1 || page > static_cast<int>(layout->pages.size())) return;
  Draw_Page(cr, layout->pages[page - 1], page, layout->tabs, doc ? &doc->blocks : nullptr, report);
}

void Oli_Draw_Finished_Page(cairo_t *cr, const Oli_Finished_Page *page, FILE *report) {
  if (!cr || !page) return;
  Draw_Page(cr, page->page, page->number, page->tabs, &page->grafics, report);
}

struct Oli_PDF_Output {
  FILE *out;
  Write_Target target;
  std::string path;
  cairo_surface_t *surface;
  cairo_t *cr; // null when the surface failed
};

Oli_PDF_Output *Oli_Begin_PDF(const char *path) {
  FILE *out = path ? Open_Output(path) : nullptr;
  if (!out) return nullptr;
  Oli_PDF_Output *pdf = new Oli_PDF_Output();
  pdf->out = out;
  pdf->path = path;
  pdf->target = {out, 0};
  pdf->surface = cairo_pdf_surface_create_for_stream(Write_To_File, &pdf->target, OLI_PAGE_WIDTH_PT,
                                                     OLI_PAGE_HEIGHT_PT);
  pdf->cr = cairo_surface_status(pdf->surface) == CAIRO_STATUS_SUCCESS ? cairo_create(pdf->surface)
                                                                       : nullptr;
  return pdf;
}

namespace {

template <typename Draw> void Add_PDF_Page(Oli_PDF_Output *pdf, const Draw &draw) {
  if (!pdf || !pdf->cr) return;
  draw(pdf->cr);
  cairo_show_page(pdf->cr);
}

} // namespace

void Oli_PDF_Add_Page(Oli_PDF_Output *pdf, const Oli_Finished_Page *page, FILE *report) {
  if (!page) return;
  Add_PDF_Page(pdf, [&](cairo_t *cr) { Oli_Draw_Finished_Page(cr, page, report); });
}

int Oli_End_PDF(Oli_PDF_Output *pdf, const std::vector<Oli_Layout_Bookmark> *bookmarks,
                const std::string *contents, int commit) {
  if (!pdf) return 2;
  if (pdf->cr) {
    cairo_destroy(pdf->cr);
    std::string title = contents ? Oli_Plain_Utf8(*contents) : std::string();
    if (!title.empty())
      cairo_pdf_surface_set_metadata(pdf->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    if (bookmarks) Add_Outline(pdf->surface, *bookmarks);
    cairo_surface_finish(pdf->surface);
  }
  cairo_status_t status = cairo_surface_status(pdf->surface);
  cairo_surface_destroy(pdf->surface);
  int kept = 0;
  if (!commit) {
    Commit_Output(pdf->out, 0);
  } else if (status != CAIRO_STATUS_SUCCESS) {
    Commit_Output(pdf->out, 0);
    Oli_Note_Write_Failure(pdf->path.c_str(), pdf->target.error, status);
  } else {
    kept = Commit_Written(pdf->out, pdf->path.c_str());
  }
  delete pdf;
  return kept ? 0 : 2;
}

int Oli_Write_Layout_PDF(const Oli_Document *doc, const Oli_Layout *layout, const char *path,
                         FILE *report) {
  if (!doc || !layout || !path) return 2;
  Oli_PDF_Output *pdf = Oli_Begin_PDF(path);
  if (!pdf) return 2;
  int pages = static_cast<int>(layout->pages.size());
  for (int page = 1; page <= pages; ++page)
    Add_PDF_Page(pdf, [&](cairo_t *cr) { Oli_Draw_Layout_Page(cr, doc, layout, page, report); });
  return Oli_End_PDF(pdf, &layout->bookmarks, &layout->contents, 1);
}

int Oli_Write_Layout_PNG(const Oli_Document *doc, const Oli_Layout *layout, int page, double dpi,
                         const char *path, FILE *report) {
  if (!doc || !layout || !path) return 2;
  if (page < 1 || page > static_cast<int>(layout->pages.size())) return 3;
  if (!(dpi > 0) || !std::isfinite(dpi)) return 2;
  return Write_PNG_File(dpi, path,
                        [&](cairo_t *cr) { Oli_Draw_Layout_Page(cr, doc, layout, page, report); });
}

int Oli_Write_Finished_PNG(const Oli_Finished_Page *page, double dpi, const char *path,
                           FILE *report) {
  if (!page || !path) return 2;
  if (!(dpi > 0) || !std::isfinite(dpi)) return 2;
  return Write_PNG_File(dpi, path, [&](cairo_t *cr) { Oli_Draw_Finished_Page(cr, page, report); });
}

const Oli_Write_Failure *Oli_Last_Write_Failure(void) {
  return &Last_Failure;
}

void Oli_Clear_Write_Failure(void) {
  Last_Failure.path.clear();
  Last_Failure.cause.clear();
}

void Oli_Note_Write_Failure(const char *path, int error, cairo_status_t status) {
  Last_Failure.path = path ? path : "";
  if (error != 0)
    Last_Failure.cause = strerror(error);
  else if (status != CAIRO_STATUS_SUCCESS)
    Last_Failure.cause = cairo_status_to_string(status);
  else
    Last_Failure.cause = "the write failed";
}
