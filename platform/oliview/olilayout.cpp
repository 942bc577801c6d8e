// Page layout of the output list: paragraphs wrapped at the right margin,
// tables set on the character grid their writers assume, graphic blocks,
// and the layout records (reserved room, vertical moves, stored positions,
// margins, bookmarks, page breaks).
#include "platform/oliview/olilayout.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>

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
// Regular tab width of a paragraph without tab stops, in character units.
const double Default_Tab_Units = 8.0;
// Table rules closer than this (character units) to one already drawn
// would only thicken it.
const double Rule_Merge_Units = 0.15;
const double Max_Distance_Pt = 3000.0;
const size_t Max_Margin_Depth = 64;
const double Rule_Thin = 0.4;
const double Rule_Frame = 0.8;
const double Rule_Grey = 0.25;
const Oli_Tabs_Pt No_Tabs = Oli_Tabs_Pt();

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
};

struct Cursor {
  Oli_Layout *layout;
  int page; // index into layout->pages
  double y;
  double left, right; // margins within the text area
  std::vector<std::pair<double, double>> margin_stack;
  std::vector<Stored_Position> slots;
  std::vector<double> lowest; // per page: lowest y reached by content
  std::vector<char> used;     // per page: content placed
  // Per page: the frames of its graphics (left, top, right, bottom).
  std::vector<std::vector<std::array<double, 4>>> grafics;
  std::vector<size_t> pending; // bookmarks waiting for the content that follows
  // Widest right edge (from the left of the text area) of the content placed
  // since the last #RESETMAXMARGIN; margins in characters may start there.
  double max_right;
  int open_group;
  std::string contents;
  int block;
  const Oli_Document *doc; // the blocks, for the look ahead of side-by-side tables
};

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
  Oli_Layout_Page page;
  page.header = c.contents;
  c.layout->pages.push_back(page);
  c.lowest.push_back(OLI_BODY_TOP_PT);
  c.used.push_back(0);
  c.grafics.emplace_back();
}

void New_Page(Cursor &c) {
  c.page++;
  if (c.page >= static_cast<int>(c.layout->pages.size())) {
    c.page = static_cast<int>(c.layout->pages.size());
    Add_Page(c);
  }
  c.y = OLI_BODY_TOP_PT;
}

bool At_Page_Top(const Cursor &c) {
  return !c.used[c.page] && c.y <= OLI_BODY_TOP_PT + 0.5;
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
    c.layout->bookmarks[index].page = c.page + 1;
    c.layout->bookmarks[index].y = top;
  }
  c.pending.clear();
  c.used[c.page] = 1;
  c.lowest[c.page] = std::max(c.lowest[c.page], bottom);
}

void Place(Cursor &c, Oli_Layout_Item &item, double top, double bottom) {
  Occupy(c, top, bottom);
  if (std::isfinite(item.width) && item.width > 0)
    c.max_right = std::max(c.max_right, item.x + item.width - OLI_MARGIN_LEFT_PT);
  item.source_block = c.block;
  c.layout->pages[c.page].items.push_back(std::move(item));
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
  c.layout->pages[c.page].items.push_back(std::move(item));
}

bool Same_Tabs(const Oli_Tabs_Pt &a, const Oli_Tabs_Pt &b) {
  if (a.count != b.count || a.width != b.width) return false;
  for (int i = 0; i < a.count; ++i)
    if (a.stop[i] != b.stop[i]) return false;
  return true;
}

// Index of the tab setting in the layout's list (consecutive paragraphs
// mostly share one).
int Add_Tabs(Cursor &c, const Oli_Tab_Setting &setting) {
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
  std::vector<Oli_Tabs_Pt> &list = c.layout->tabs;
  if (!list.empty() && Same_Tabs(list.back(), tabs)) return static_cast<int>(list.size()) - 1;
  list.push_back(tabs);
  return static_cast<int>(list.size()) - 1;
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
double Width_Beside_Grafics(const Cursor &c, double origin, double width, double top,
                            double bottom) {
  for (const std::array<double, 4> &frame : c.grafics[c.page]) {
    if (frame[0] <= origin || frame[0] >= origin + width) continue;
    if (frame[1] >= bottom || frame[3] <= top) continue;
    double room = frame[0] - Beside_Grafic_Gap - origin;
    if (room >= Min_Text_Width) width = std::min(width, room);
  }
  return width;
}

// One line of running text, wrapped into the width, or into the narrower
// width beside graphics that stand to its right.
void Layout_Text_Line(Cursor &c, const std::string &line, double size_pt, double origin,
                      double width, int tabs, Oli_Markup_State *state) {
  std::vector<Oli_Run> runs;
  Start_Line(state);
  Oli_Parse_Markup(line.data(), line.size(), state, &runs);
  const Oli_Tabs_Pt *tab_pt = tabs >= 0 ? &c.layout->tabs[tabs] : &No_Tabs;
  std::vector<std::vector<Oli_Run>> wrapped;
  double line_h = size_pt * OLI_LINE_FACTOR;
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
  for (std::vector<Oli_Run> &part : wrapped) {
    Ensure_Room(c, line_h);
    if (part.empty()) {
      Occupy(c, c.y, c.y + line_h);
    } else {
      double w = Oli_Measure_Runs(part, size_pt, tab_pt, 0);
      Oli_Layout_Item item =
          Text_Item(origin, 0, c.y + Baseline_Factor * size_pt, size_pt, tabs, std::move(part), w);
      Place(c, item, c.y, c.y + line_h);
    }
    c.y += line_h;
  }
}

void Layout_Para(Cursor &c, const Oli_Block &b) {
  double size = Oli_Font_Size_Pt(b.style.font_size);
  c.y += Oli_Distance_Pt(&b.style.space_before, 1);
  if (c.y < OLI_BODY_TOP_PT) c.y = OLI_BODY_TOP_PT;
  double avail = Avail_Width(c);
  double indent = std::min(Oli_Distance_Pt(&b.style.left_indent, 0), avail - Min_Text_Width);
  double right = Oli_Distance_Pt(&b.style.right_indent, 0);
  double width = std::max(Min_Text_Width, avail - indent - right);
  int tabs = Add_Tabs(c, b.style.tabs);
  Oli_Markup_State state;
  Init_Oli_Markup_State(&state);
  for (const std::string &line : b.lines)
    Layout_Text_Line(c, line, size, X_Left(c) + indent, width, tabs, &state);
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

// Places the tokens of one row; returns the number of lines it takes.
int Place_Row(const std::vector<Row_Token> &tokens, double size, double avail,
              const std::vector<double> &rules, std::vector<Row_Part> *parts) {
  double unit = Oli_Char_Unit_Pt(size);
  double blank = Blank_Width(size);
  double x_end = 0, indent = -1;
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
    if (!first_on_line && x + w > avail + 0.5) {
      ++line;
      x = std::max(0.0, indent);
    }
    if (indent < 0) indent = x;
    Row_Part part;
    part.line = line;
    part.x = x;
    part.width = w;
    part.runs = token.runs;
    parts->push_back(std::move(part));
    x_end = x + w;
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

// The width a table may take when what follows it is set beside it: a
// later #RESTOREY of a slot not stored again in between, then (past space
// reservations) a left margin further right. The table ends clear of that
// margin; otherwise its width is the text area's.
double Side_By_Side_Width(const Cursor &c, double avail) {
  if (!c.doc) return avail;
  const std::vector<Oli_Block> &blocks = c.doc->blocks;
  std::vector<int> stored_again;
  for (size_t i = static_cast<size_t>(c.block) + 1; i < blocks.size(); ++i) {
    const Oli_Block &n = blocks[i];
    if (n.kind == OLI_BLOCK_STOREY) stored_again.push_back(n.mode);
    if (n.kind != OLI_BLOCK_RESTOREY) continue;
    if (std::find(stored_again.begin(), stored_again.end(), n.mode) != stored_again.end()) break;
    size_t k = i + 1;
    while (k < blocks.size() && blocks[k].kind == OLI_BLOCK_RESERVE) ++k;
    if (k < blocks.size() && blocks[k].kind == OLI_BLOCK_MARGINS &&
        std::isfinite(blocks[k].value)) {
      double room = blocks[k].value * OLI_CM_PT - c.left - Beside_Gap;
      if (room >= Min_Text_Width && room < avail) return room;
    }
    break;
  }
  return avail;
}

void Layout_Table(Cursor &c, const Oli_Block &b) {
  c.y += Table_Pad_Top;
  double origin = X_Left(c), avail = Side_By_Side_Width(c, Avail_Width(c));

  // Title lines: the first group large and bold, the second normal, the
  // third small.
  static const int title_class[3] = {5, 4, 3};
  size_t t = 0;
  for (int g = 0; g < 3; ++g) {
    for (int k = 0; k < b.title_count[g] && t < b.titles.size(); ++k, ++t) {
      Oli_Markup_State state;
      Init_Oli_Markup_State(&state);
      if (g == 0) state.bold = 1;
      Layout_Text_Line(c, b.titles[t], Oli_Font_Size_Pt(title_class[g]), origin, avail, -1, &state);
    }
  }
  for (; t < b.titles.size(); ++t) {
    Oli_Markup_State state;
    Init_Oli_Markup_State(&state);
    Layout_Text_Line(c, b.titles[t], OLI_NORMAL_SIZE_PT, origin, avail, -1, &state);
  }

  if (!b.rows.empty()) {
    const std::vector<int> &cl = b.column_line;
    bool small = cl.size() > 12 && cl[12] == 2;
    double size = small ? OLI_SMALL_SIZE_PT : OLI_NORMAL_SIZE_PT;
    int head = cl.size() >= 2 ? std::max(0, cl[0]) + std::max(0, cl[1]) : 0;
    head = std::min(head, static_cast<int>(b.rows.size()));

    std::vector<Table_Row> rows(b.rows.size());
    Oli_Markup_State state;
    Init_Oli_Markup_State(&state);
    int columns = 0;
    for (size_t r = 0; r < b.rows.size(); ++r) {
      std::vector<Oli_Run> runs;
      Start_Line(&state);
      Oli_Parse_Markup(b.rows[r].data(), b.rows[r].size(), &state, &runs);
      Tokenize_Row(runs, &rows[r].tokens);
      for (const Row_Token &token : rows[r].tokens) columns = std::max(columns, token.end);
    }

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

    // A table wider than the text area is set smaller to fit, so that its
    // rows keep their columns.
    {
      double units = std::max(static_cast<double>(columns), ruled ? rule_units.back() : 0.0) + 0.5;
      double unit_per_pt = Oli_Char_Unit_Pt(1.0);
      if (units * unit_per_pt * size > avail)
        size = std::max(Min_Table_Size, avail / (units * unit_per_pt));
    }
    double unit = Oli_Char_Unit_Pt(size);
    std::vector<double> rules;
    for (double p : rule_units) rules.push_back(p * unit);

    double table_w = ruled ? rules.back() : 0;
    for (Table_Row &row : rows) {
      row.lines = Place_Row(row.tokens, size, avail, rules, &row.parts);
      for (const Row_Part &part : row.parts) table_w = std::max(table_w, part.x + part.width);
    }
    table_w = std::min(table_w + 0.5 * unit, avail);
    double row_h = size * OLI_LINE_FACTOR;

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
        Place(c, item, top, top + row_h);
      }
      if (row.parts.empty()) Occupy(c, c.y, c.y + row_h);
      c.y += row.lines * row_h;
    };
    auto emit_head = [&]() {
      for (int r = 0; r < head; ++r) emit_row(rows[r]);
      if (head > 0) Add_Rule(c, origin, c.y, origin + table_w, c.y, Rule_Thin);
    };

    // The head stays with the first row below it.
    double start_h = 0;
    for (int r = 0; r < head; ++r) start_h += rows[r].lines * row_h;
    if (head < static_cast<int>(rows.size())) start_h += rows[head].lines * row_h;
    Ensure_Room(c, start_h);
    open_segment();
    emit_head();
    for (size_t r = head; r < rows.size(); ++r) {
      double h = rows[r].lines * row_h;
      if (c.y + h > OLI_BODY_BOTTOM_PT + 0.01 && !At_Page_Top(c)) {
        close_segment();
        New_Page(c);
        open_segment();
        emit_head();
      }
      emit_row(rows[r]);
    }
    close_segment();
  }
  c.y += Table_Pad_Bottom;
}

// ---- Graphic blocks ------------------------------------------------------

void Layout_Grafic(Cursor &c, const Oli_Block &b) {
  // The height holds the caption lines above and below the drawing.
  double w = Oli_Grafic_Width_Pt(&b);
  double total = Oli_Grafic_Height_Pt(&b);
  if (!std::isfinite(w) || !std::isfinite(total)) return;
  w = std::max(0.0, w);
  total = std::max(0.0, total);
  if (w <= 0 && total <= 0) return;
  // A sketch larger than the text area is drawn smaller.
  double scale = 1.0, avail = Avail_Width(c),
         body = OLI_BODY_BOTTOM_PT - OLI_BODY_TOP_PT - Grafic_Gap_Before;
  if (w > avail) scale = avail / w;
  if (total * scale > body) scale = body / total;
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
  c.grafics[c.page].push_back({item.x, top, item.x + item.width, top + item.height});
  Place(c, item, top, std::min(top + total * scale + Grafic_Gap_After, OLI_BODY_BOTTOM_PT));
  c.y += total * scale + Grafic_Gap_After;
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

void Add_Bookmark(Cursor &c, const Oli_Block &b) {
  if (b.mode == 17) {
    c.open_group = -1;
    return;
  }
  if (b.mode != 16 && b.mode != 0) return;
  std::string title = Oli_Plain_Utf8(b.text);
  if (title.empty()) return;
  Oli_Layout_Bookmark mark;
  mark.title = title;
  mark.page = c.page + 1;
  mark.y = c.y;
  if (b.mode == 16 || c.open_group < 0) {
    mark.level = 0;
    mark.parent = -1;
  } else {
    mark.level = 1;
    mark.parent = c.open_group;
  }
  c.layout->bookmarks.push_back(mark);
  size_t index = c.layout->bookmarks.size() - 1;
  if (b.mode == 16) c.open_group = static_cast<int>(index);
  c.pending.push_back(index);
}

// Remembers the position in the slot (the position moves with the content
// that follows when that opens a new page).
void Store_Position(Cursor &c, int slot_number) {
  Stored_Position stored = {slot_number, c.page, c.y, 1};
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
    from = std::max(c.y, c.lowest[c.page]);
  } else if (b.mode & OLI_SET_YPOS_RESTORE) {
    for (const Stored_Position &slot : c.slots)
      if (slot.slot == Set_Ypos_Slot) {
        c.page = slot.page;
        from = slot.y;
      }
  } else if (!(b.mode & OLI_SET_YPOS_FROM_HERE)) {
    return;
  }
  Move_Y(c, from + d);
}

void Layout_Block(Cursor &c, const Oli_Block &b) {
  switch (b.kind) {
  case OLI_BLOCK_PARA:
    Layout_Para(c, b);
    break;
  case OLI_BLOCK_TABLE:
    Layout_Table(c, b);
    break;
  case OLI_BLOCK_GRAFIC:
    Layout_Grafic(c, b);
    break;
  case OLI_BLOCK_CONTENTS:
    c.contents = b.text;
    if (c.layout->contents.empty()) c.layout->contents = b.text;
    if (!c.used[c.page]) c.layout->pages[c.page].header = b.text;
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
    // by side); the other modes move from the current position.
    if (b.mode == 4)
      Move_Y(c, std::max(c.y, c.lowest[c.page]) + d);
    else
      Move_Y(c, c.y + d);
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
  case OLI_BLOCK_STOREY: {
    Stored_Position stored = {b.mode, c.page, c.y, 1};
    bool found = false;
    for (Stored_Position &slot : c.slots)
      if (slot.slot == b.mode) {
        slot = stored;
        found = true;
      }
    if (!found) c.slots.push_back(stored);
    break;
  }
  case OLI_BLOCK_RESTOREY:
    for (const Stored_Position &slot : c.slots)
      if (slot.slot == b.mode) {
        c.page = slot.page;
        c.y = slot.y;
      }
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
    c.layout->flags = b.flags;
    break;
  case OLI_BLOCK_BOOKMARK:
    Add_Bookmark(c, b);
    break;
  default:
    break;
  }
}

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

// ---- Output ----------------------------------------------------------------

cairo_status_t Write_To_File(void *closure, const unsigned char *data, unsigned int length) {
  FILE *file = static_cast<FILE *>(closure);
  return fwrite(data, 1, length, file) == length ? CAIRO_STATUS_SUCCESS : CAIRO_STATUS_WRITE_ERROR;
}

void Add_Outline(cairo_surface_t *surface, const Oli_Layout &layout) {
  const std::vector<Oli_Layout_Bookmark> &marks = layout.bookmarks;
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

// 0 written, 2 not writable.
int Write_PDF_File(const Oli_Document &doc, const Oli_Layout &layout, const char *path,
                   FILE *report) {
  FILE *out = Open_Save_Stream(path, "wb");
  if (!out) return 2;
  cairo_surface_t *surface = cairo_pdf_surface_create_for_stream(
      Write_To_File, out, OLI_PAGE_WIDTH_PT, OLI_PAGE_HEIGHT_PT);
  if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
    std::string title = Oli_Plain_Utf8(layout.contents);
    if (!title.empty())
      cairo_pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_t *cr = cairo_create(surface);
    int pages = static_cast<int>(layout.pages.size());
    for (int page = 1; page <= pages; ++page) {
      Oli_Draw_Layout_Page(cr, &doc, &layout, page, report);
      cairo_show_page(cr);
    }
    cairo_destroy(cr);
    Add_Outline(surface, layout);
    cairo_surface_finish(surface);
  }
  cairo_status_t status = cairo_surface_status(surface);
  cairo_surface_destroy(surface);
  return Commit_Output(out, status == CAIRO_STATUS_SUCCESS) ? 0 : 2;
}

// 0 written, 2 not writable.
int Write_PNG_File(const Oli_Document &doc, const Oli_Layout &layout, int page, double dpi,
                   const char *path, FILE *report) {
  double scale = dpi / 72.0;
  int width = static_cast<int>(std::lround(OLI_PAGE_WIDTH_PT * scale));
  int height = static_cast<int>(std::lround(OLI_PAGE_HEIGHT_PT * scale));
  cairo_surface_t *surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return 2;
  }
  cairo_t *cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_scale(cr, scale, scale);
  Oli_Draw_Layout_Page(cr, &doc, &layout, page, report);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  FILE *out = Open_Save_Stream(path, "wb");
  if (!out) {
    cairo_surface_destroy(surface);
    return 2;
  }
  cairo_status_t status = cairo_surface_write_to_png_stream(surface, Write_To_File, out);
  cairo_surface_destroy(surface);
  return Commit_Output(out, status == CAIRO_STATUS_SUCCESS) ? 0 : 2;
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

std::string Oli_Plain_Utf8(const std::string &text) {
  std::string plain = Trim_Blanks_Copy(Oli_Strip_Markup(text));
  return Oli_Text_To_Utf8(plain.data(), plain.size());
}

int Oli_Layout_Document(const Oli_Document *doc, Oli_Layout *layout, FILE *report) {
  (void)report;
  layout->pages.clear();
  layout->bookmarks.clear();
  layout->tabs.clear();
  layout->contents.clear();
  layout->flags = 0;
  Cursor c;
  c.layout = layout;
  c.page = 0;
  c.y = OLI_BODY_TOP_PT;
  c.left = c.right = 0;
  c.max_right = 0;
  c.open_group = -1;
  c.block = -1;
  c.doc = doc;
  Add_Page(c);
  if (doc) {
    for (size_t i = 0; i < doc->blocks.size(); ++i) {
      c.block = static_cast<int>(i);
      Layout_Block(c, doc->blocks[i]);
    }
  }
  // Bookmarks at the very end point to where the list ends.
  for (size_t index : c.pending) {
    layout->bookmarks[index].page = c.page + 1;
    layout->bookmarks[index].y = c.y;
  }
  // Pages begun by a last break but left empty are dropped.
  while (layout->pages.size() > 1 && !c.used[layout->pages.size() - 1]) {
    layout->pages.pop_back();
    c.used.pop_back();
  }
  int pages = static_cast<int>(layout->pages.size());
  for (Oli_Layout_Bookmark &mark : layout->bookmarks)
    if (mark.page > pages) {
      mark.page = pages;
      mark.y = OLI_BODY_TOP_PT;
    }
  return pages;
}

void Oli_Draw_Layout_Page(cairo_t *cr, const Oli_Document *doc, const Oli_Layout *layout, int page,
                          FILE *report) {
  if (!cr || !layout || page < 1 || page > static_cast<int>(layout->pages.size())) return;
  const Oli_Layout_Page &p = layout->pages[page - 1];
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
  snprintf(footer, sizeof footer, "Seite %d", page);
  double fw = Oli_Text_Width_Pt(OLI_FACE_REGULAR, OLI_SMALL_SIZE_PT, footer, strlen(footer));
  Draw_Grey_Text(cr, right - fw, OLI_FOOTER_BASELINE_PT, footer, 0.4);

  for (const Oli_Layout_Item &item : p.items) {
    switch (item.kind) {
    case OLI_ITEM_TEXT: {
      const Oli_Tabs_Pt *tabs = item.tabs >= 0 && item.tabs < static_cast<int>(layout->tabs.size())
                                    ? &layout->tabs[item.tabs]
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
      if (!doc || item.block < 0 || item.block >= static_cast<int>(doc->blocks.size())) break;
      cairo_save(cr);
      cairo_translate(cr, item.x, item.y);
      cairo_scale(cr, item.scale, item.scale);
      cairo_set_source_rgb(cr, 0, 0, 0);
      Oli_Draw_Grafic(cr, &doc->blocks[item.block], 0, 0, report);
      cairo_restore(cr);
      break;
    default:
      break;
    }
  }
  cairo_restore(cr);
}

int Oli_Write_Layout_PDF(const Oli_Document *doc, const Oli_Layout *layout, const char *path,
                         FILE *report) {
  if (!doc || !layout || !path) return 2;
  return Write_PDF_File(*doc, *layout, path, report);
}

int Oli_Write_Layout_PNG(const Oli_Document *doc, const Oli_Layout *layout, int page, double dpi,
                         const char *path, FILE *report) {
  if (!doc || !layout || !path) return 2;
  if (page < 1 || page > static_cast<int>(layout->pages.size())) return 3;
  if (!(dpi > 0) || !std::isfinite(dpi)) return 2;
  return Write_PNG_File(*doc, *layout, page, dpi, path, report);
}
