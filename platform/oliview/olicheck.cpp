// Layout check: the inked extents of the placed text lines and graphics,
// measured by drawing each item into a cairo recording surface, and the
// graphics whose extent overlaps another item on its page.
#include "platform/oliview/olicheck.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "platform/oliview/oligrafic.h"
#include "platform/oliview/olitextrun.h"

namespace {

// Recording surfaces round their ink extents outwards to whole device
// units: the items are drawn 64 times larger, so the boxes are true to
// 1/64 pt.
const double Ink_Units_Per_Pt = 64.0;
// Boxes that share less than this (points) in either direction only touch.
const double Overlap_Margin_Pt = 0.05;
// Two graphics on frames closer than this (points) are layers of one drawing.
const double Same_Frame_Pt = 0.01;
// Font box of a text line measured without the fonts, times its size.
const double Ascender_Em = 0.93;
const double Descender_Em = 0.24;
enum { SYMBOL_RECORD = 27 };

Oli_Ink_Box Empty_Box(void) {
  Oli_Ink_Box box = Oli_Ink_Box();
  box.empty = 1;
  return box;
}

Oli_Ink_Box Make_Box(double x1, double y1, double x2, double y2) {
  Oli_Ink_Box box = Oli_Ink_Box();
  box.empty = !(x2 > x1) || !(y2 > y1);
  box.x1 = x1;
  box.y1 = y1;
  box.x2 = x2;
  box.y2 = y2;
  return box;
}

Oli_Ink_Box Union_Box(const Oli_Ink_Box &a, const Oli_Ink_Box &b) {
  if (a.empty) return b;
  if (b.empty) return a;
  return Make_Box(std::min(a.x1, b.x1), std::min(a.y1, b.y1), std::max(a.x2, b.x2),
                  std::max(a.y2, b.y2));
}

bool Boxes_Overlap(const Oli_Ink_Box &a, const Oli_Ink_Box &b) {
  if (a.empty || b.empty) return false;
  return std::min(a.x2, b.x2) - std::max(a.x1, b.x1) > Overlap_Margin_Pt &&
         std::min(a.y2, b.y2) - std::max(a.y1, b.y1) > Overlap_Margin_Pt;
}

// A recording surface with its context scaled to points; the caller draws
// in page points and takes the box with Recorded_Box.
struct Recorder {
  cairo_surface_t *surface;
  cairo_t *cr;
};

Recorder Start_Recording(void) {
  Recorder r;
  r.surface = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  r.cr = cairo_create(r.surface);
  cairo_scale(r.cr, Ink_Units_Per_Pt, Ink_Units_Per_Pt);
  cairo_set_source_rgb(r.cr, 0, 0, 0);
  return r;
}

Oli_Ink_Box Recorded_Box(Recorder *r) {
  cairo_destroy(r->cr);
  double x = 0, y = 0, w = 0, h = 0;
  if (cairo_surface_status(r->surface) == CAIRO_STATUS_SUCCESS)
    cairo_recording_surface_ink_extents(r->surface, &x, &y, &w, &h);
  cairo_surface_destroy(r->surface);
  const double k = 1.0 / Ink_Units_Per_Pt;
  return Make_Box(x * k, y * k, (x + w) * k, (y + h) * k);
}

// Text items' tabs index tabs_list.
Oli_Ink_Box Text_Ink(const std::vector<Oli_Tabs_Pt> &tabs_list, const Oli_Layout_Item &item) {
  Oli_Tabs_Pt none = Oli_Tabs_Pt();
  const Oli_Tabs_Pt *tabs = item.tabs >= 0 && item.tabs < static_cast<int>(tabs_list.size())
                                ? &tabs_list[item.tabs]
                                : &none;
  if (!Oli_Fonts_Ready()) {
    const double x = item.x + item.dx;
    return Make_Box(x, item.y - Ascender_Em * item.size_pt, x + item.width,
                    item.y + Descender_Em * item.size_pt);
  }
  Recorder r = Start_Recording();
  cairo_translate(r.cr, item.x + item.dx, 0);
  Oli_Draw_Runs(r.cr, item.runs, item.size_pt, tabs, 0, item.y);
  return Recorded_Box(&r);
}

// The drawing window of a placed graphic on the page (below its captions).
Oli_Ink_Box Window_Box(const Oli_Block &block, const Oli_Layout_Item &item) {
  const double top = item.y + Oli_Grafic_Window_Top_Pt(&block) * item.scale;
  return Make_Box(item.x, top, item.x + Oli_Grafic_Width_Pt(&block) * item.scale,
                  top + Oli_Grafic_Drawing_Height_Pt(&block) * item.scale);
}

// The records drawn, symbols left out: a symbol counts as its window.
Oli_Ink_Box Grafic_Ink(const Oli_Block &block, const Oli_Layout_Item &item) {
  bool symbol = false;
  for (const Oli_Grafic_Record &rec : block.records) symbol = symbol || rec.code == SYMBOL_RECORD;
  Oli_Block drawn_copy;
  const Oli_Block *drawn = &block;
  if (symbol) {
    drawn_copy = block;
    drawn_copy.records.clear();
    for (const Oli_Grafic_Record &rec : block.records)
      if (rec.code != SYMBOL_RECORD) drawn_copy.records.push_back(rec);
    drawn = &drawn_copy;
  }
  Recorder r = Start_Recording();
  cairo_translate(r.cr, item.x, item.y);
  cairo_scale(r.cr, item.scale, item.scale);
  Oli_Draw_Grafic(r.cr, drawn, 0, 0, nullptr);
  Oli_Ink_Box ink = Recorded_Box(&r);
  if (symbol) ink = Union_Box(ink, Window_Box(block, item));
  return ink;
}

// The parts of a graphic that are checked apart: its captions and its
// drawing, so that text below a wide caption and beside the drawing is free.
void Grafic_Parts(const Oli_Block &block, const Oli_Layout_Item &item,
                  std::vector<Oli_Ink_Box> *parts) {
  Oli_Block captions = block;
  captions.records.clear();
  parts->push_back(Grafic_Ink(captions, item));
  Oli_Block drawing = block;
  for (std::string &caption : drawing.caption) caption.clear();
  parts->push_back(Grafic_Ink(drawing, item));
}

bool Parts_Overlap(const std::vector<Oli_Ink_Box> &a, const std::vector<Oli_Ink_Box> &b) {
  for (const Oli_Ink_Box &x : a)
    for (const Oli_Ink_Box &y : b)
      if (Boxes_Overlap(x, y)) return true;
  return false;
}

bool Same_Frame(const Oli_Layout_Item &a, const Oli_Layout_Item &b) {
  return std::fabs(a.x - b.x) < Same_Frame_Pt && std::fabs(a.y - b.y) < Same_Frame_Pt &&
         std::fabs(a.width - b.width) < Same_Frame_Pt &&
         std::fabs(a.height - b.height) < Same_Frame_Pt;
}

// A line set into the frame that the graphic draws stands inside it by
// design (whether it stays inside is checked apart).
bool Set_Into(const Oli_Layout_Item &text, const Oli_Layout_Item &grafic) {
  return text.framed && std::fabs(text.frame[0] - grafic.x) < Same_Frame_Pt &&
         std::fabs(text.frame[1] - grafic.y) < Same_Frame_Pt &&
         std::fabs(text.frame[2] - (grafic.x + grafic.width)) < Same_Frame_Pt &&
         std::fabs(text.frame[3] - (grafic.y + grafic.height)) < Same_Frame_Pt;
}

// The text of a line: its runs' bytes, a tab as a blank, as UTF-8.
std::string Line_Text(const Oli_Layout_Item &item) {
  std::string bytes;
  for (const Oli_Run &run : item.runs) bytes += run.tab ? std::string(" ") : run.text;
  return Oli_Plain_Utf8(bytes);
}

// The block a graphic item refers to, null when there is none.
const Oli_Block *Grafic_Block(const std::vector<Oli_Block> *blocks, const Oli_Layout_Item &item) {
  if (!blocks || item.block < 0 || item.block >= static_cast<int>(blocks->size())) return nullptr;
  return &(*blocks)[item.block];
}

int Grafic_Line(const std::vector<Oli_Block> *blocks, const Oli_Layout_Item &item) {
  const Oli_Block *block = Grafic_Block(blocks, item);
  return block ? block->line : 0;
}

Oli_Ink_Box Item_Ink(const std::vector<Oli_Tabs_Pt> &tabs, const std::vector<Oli_Block> *blocks,
                     const Oli_Layout_Item &item) {
  if (item.kind == OLI_ITEM_TEXT) return Text_Ink(tabs, item);
  const Oli_Block *block = item.kind == OLI_ITEM_GRAFIC ? Grafic_Block(blocks, item) : nullptr;
  return block ? Grafic_Ink(*block, item) : Empty_Box();
}

// One drawing of a page: the graphics on one frame, their joint ink and
// the inks of their captions and drawings.
struct Drawing {
  const Oli_Layout_Item *first;
  Oli_Ink_Box ink;
  std::vector<Oli_Ink_Box> parts;
};

// The overlaps of a page (1-based number): text items' tabs index tabs,
// graphic items' block indexes blocks.
void Check_Page(const Oli_Layout_Page &p, int page, const std::vector<Oli_Tabs_Pt> &tabs,
                const std::vector<Oli_Block> *blocks, std::vector<Oli_Layout_Overlap> *overlaps) {
  std::vector<Drawing> drawings;
  std::vector<std::pair<const Oli_Layout_Item *, Oli_Ink_Box>> lines;
  for (const Oli_Layout_Item &item : p.items) {
    if (item.kind == OLI_ITEM_TEXT) {
      Oli_Ink_Box ink = Text_Ink(tabs, item);
      if (!ink.empty) lines.push_back({&item, ink});
    } else if (item.kind == OLI_ITEM_GRAFIC) {
      Oli_Ink_Box ink = Item_Ink(tabs, blocks, item);
      Drawing *layer_of = nullptr;
      for (Drawing &d : drawings)
        if (Same_Frame(*d.first, item)) layer_of = &d;
      if (layer_of) {
        layer_of->ink = Union_Box(layer_of->ink, ink);
      } else {
        drawings.push_back({&item, ink, {}});
        layer_of = &drawings.back();
      }
      if (const Oli_Block *block = Grafic_Block(blocks, item))
        Grafic_Parts(*block, item, &layer_of->parts);
    }
  }
  for (size_t i = 0; i < drawings.size(); ++i) {
    const Drawing &d = drawings[i];
    Oli_Layout_Overlap o = Oli_Layout_Overlap();
    o.page = page;
    o.grafic_line = Grafic_Line(blocks, *d.first);
    o.grafic = d.ink;
    for (const auto &line : lines) {
      if (Set_Into(*line.first, *d.first) || !Parts_Overlap(d.parts, {line.second})) continue;
      o.other_kind = OLI_ITEM_TEXT;
      o.other_line = line.first->source_line;
      o.other = line.second;
      o.text = Line_Text(*line.first);
      overlaps->push_back(o);
    }
    o.text.clear();
    for (size_t j = i + 1; j < drawings.size(); ++j) {
      if (!Parts_Overlap(d.parts, drawings[j].parts)) continue;
      o.other_kind = OLI_ITEM_GRAFIC;
      o.other_line = Grafic_Line(blocks, *drawings[j].first);
      o.other = drawings[j].ink;
      overlaps->push_back(o);
    }
  }
}

// A finding about one text line of a page.
void Add_Line_Finding(int kind, int page, const Oli_Layout_Item &line,
                      const std::vector<Oli_Tabs_Pt> &tabs,
                      std::vector<Oli_Layout_Overlap> *overlaps) {
  Oli_Layout_Overlap o = Oli_Layout_Overlap();
  o.kind = kind;
  o.page = page;
  o.other_kind = OLI_ITEM_TEXT;
  o.other_line = line.source_line;
  o.other = Text_Ink(tabs, line);
  o.text = Line_Text(line);
  overlaps->push_back(o);
}

// Kept lines (headings, sub-headings, lead-ins) with nothing that is not
// kept below them on the page.
void Check_Headings(const Oli_Layout_Page &p, int page, const std::vector<Oli_Tabs_Pt> &tabs,
                    std::vector<Oli_Layout_Overlap> *overlaps) {
  for (const Oli_Layout_Item &heading : p.items) {
    if (heading.kind != OLI_ITEM_TEXT || !heading.heading) continue;
    bool followed = false;
    for (const Oli_Layout_Item &item : p.items) {
      if (item.heading || item.kind == OLI_ITEM_RULE) continue;
      if (item.y > heading.y + Overlap_Margin_Pt) followed = true;
    }
    if (followed) continue;
    Add_Line_Finding(heading.heading == OLI_KEEP_SUBHEADING ? OLI_CHECK_LONE_SUBHEADING
                     : heading.heading == OLI_KEEP_LEAD_IN  ? OLI_CHECK_LONE_LEAD_IN
                                                            : OLI_CHECK_LONE_HEADING,
                     page, heading, tabs, overlaps);
  }
}

// The top of an item on its page: a text line's top, a rule's upper end, a
// graphic's top.
double Item_Top(const Oli_Layout_Item &item) {
  if (item.kind == OLI_ITEM_TEXT) return item.y - Ascender_Em * item.size_pt;
  if (item.kind == OLI_ITEM_RULE) return std::min(item.y, item.y2);
  return item.y;
}

// A legend that opens its page: its table ended on the page before. And
// the parts of lines that begin with the unit of the number before them.
void Check_Legends_And_Units(const Oli_Layout_Page &p, int page,
                             const std::vector<Oli_Tabs_Pt> &tabs,
                             std::vector<Oli_Layout_Overlap> *overlaps) {
  const Oli_Layout_Item *first = nullptr;
  for (const Oli_Layout_Item &item : p.items)
    if (!first || Item_Top(item) < Item_Top(*first) - Overlap_Margin_Pt) first = &item;
  if (first && first->kind == OLI_ITEM_TEXT && first->legend)
    Add_Line_Finding(OLI_CHECK_LEGEND_APART, page, *first, tabs, overlaps);
  for (const Oli_Layout_Item &item : p.items)
    if (item.kind == OLI_ITEM_TEXT && item.unit_apart)
      Add_Line_Finding(OLI_CHECK_UNIT_APART, page, item, tabs, overlaps);
}

// The last line of a paragraph without the line before it on its page (it
// opens the page alone), its first line without the one after it (it ends
// the page alone); and the parts of table rows that open a further line of
// their row where its first column stands.
void Check_Lines_Alone(const Oli_Layout_Page &p, int page, const std::vector<Oli_Tabs_Pt> &tabs,
                       std::vector<Oli_Layout_Overlap> *overlaps) {
  auto on_page = [&](int paragraph, int line) {
    for (const Oli_Layout_Item &item : p.items)
      if (item.kind == OLI_ITEM_TEXT && item.paragraph == paragraph && item.paragraph_line == line)
        return true;
    return false;
  };
  for (const Oli_Layout_Item &item : p.items) {
    if (item.kind != OLI_ITEM_TEXT) continue;
    if (item.row_apart) Add_Line_Finding(OLI_CHECK_ROW_APART, page, item, tabs, overlaps);
    if (item.paragraph <= 0 || item.paragraph_lines < 2) continue;
    const int last = item.paragraph_lines - 1;
    if (item.paragraph_line == last && !on_page(item.paragraph, last - 1))
      Add_Line_Finding(OLI_CHECK_LAST_LINE_ALONE, page, item, tabs, overlaps);
    if (item.paragraph_line == 0 && !on_page(item.paragraph, 1))
      Add_Line_Finding(OLI_CHECK_FIRST_LINE_ALONE, page, item, tabs, overlaps);
  }
}

// Lines set into a frame whose ink leaves it.
void Check_Frames(const Oli_Layout_Page &p, int page, const std::vector<Oli_Tabs_Pt> &tabs,
                  std::vector<Oli_Layout_Overlap> *overlaps) {
  for (const Oli_Layout_Item &item : p.items) {
    if (item.kind != OLI_ITEM_TEXT || !item.framed) continue;
    const Oli_Ink_Box ink = Text_Ink(tabs, item);
    const double m = Overlap_Margin_Pt;
    if (ink.empty || (ink.x1 >= item.frame[0] - m && ink.x2 <= item.frame[2] + m &&
                      ink.y1 >= item.frame[1] - m && ink.y2 <= item.frame[3] + m))
      continue;
    Oli_Layout_Overlap o = Oli_Layout_Overlap();
    o.kind = OLI_CHECK_OUTSIDE_FRAME;
    o.page = page;
    o.grafic = Make_Box(item.frame[0], item.frame[1], item.frame[2], item.frame[3]);
    o.other_kind = OLI_ITEM_TEXT;
    o.other_line = item.source_line;
    o.other = ink;
    o.text = Line_Text(item);
    overlaps->push_back(o);
  }
}

void Check_All(const Oli_Layout_Page &p, int page, const std::vector<Oli_Tabs_Pt> &tabs,
               const std::vector<Oli_Block> *blocks, std::vector<Oli_Layout_Overlap> *overlaps) {
  Check_Page(p, page, tabs, blocks, overlaps);
  Check_Headings(p, page, tabs, overlaps);
  Check_Frames(p, page, tabs, overlaps);
  Check_Legends_And_Units(p, page, tabs, overlaps);
  Check_Lines_Alone(p, page, tabs, overlaps);
}

void Print_Box(FILE *out, const Oli_Ink_Box &box) {
  const double k = 1.0 / OLI_CM_PT;
  fprintf(out, "x %.2f-%.2f cm, y %.2f-%.2f cm", box.x1 * k, box.x2 * k, box.y1 * k, box.y2 * k);
}

} // namespace

Oli_Ink_Box Oli_Item_Ink(const Oli_Document *doc, const Oli_Layout *layout,
                         const Oli_Layout_Item *item) {
  if (!item || !layout) return Empty_Box();
  return Item_Ink(layout->tabs, doc ? &doc->blocks : nullptr, *item);
}

int Oli_Check_Layout(const Oli_Document *doc, const Oli_Layout *layout,
                     std::vector<Oli_Layout_Overlap> *overlaps) {
  if (!overlaps) return 0;
  overlaps->clear();
  if (!doc || !layout) return 0;
  const int pages = static_cast<int>(layout->pages.size());
  for (int page = 1; page <= pages; ++page)
    Check_All(layout->pages[page - 1], page, layout->tabs, &doc->blocks, overlaps);
  Oli_Check_End_Of_List(overlaps, pages);
  return static_cast<int>(overlaps->size());
}

int Oli_Check_Finished_Page(const Oli_Finished_Page *page,
                            std::vector<Oli_Layout_Overlap> *overlaps) {
  if (!page || !overlaps) return 0;
  size_t before = overlaps->size();
  Check_All(page->page, page->number, page->tabs, &page->grafics, overlaps);
  return static_cast<int>(overlaps->size() - before);
}

void Oli_Check_End_Of_List(std::vector<Oli_Layout_Overlap> *overlaps, int pages) {
  if (!overlaps) return;
  overlaps->erase(std::remove_if(overlaps->begin(), overlaps->end(),
                                 [pages](const Oli_Layout_Overlap &o) {
                                   return (o.kind == OLI_CHECK_LONE_HEADING ||
                                           o.kind == OLI_CHECK_LONE_SUBHEADING ||
                                           o.kind == OLI_CHECK_LONE_LEAD_IN) &&
                                          o.page == pages;
                                 }),
                  overlaps->end());
}

void Oli_Report_Overlaps(FILE *out, const std::vector<Oli_Layout_Overlap> &overlaps) {
  if (!out) return;
  size_t counts[OLI_CHECK_KINDS] = {};
  // What a finding of one text line says after its extent.
  const char *line_says[OLI_CHECK_KINDS] = {nullptr,
                                            "heading of line %d (",
                                            nullptr,
                                            "sub-heading of line %d (",
                                            "lead-in of line %d (",
                                            "legend of line %d (",
                                            "unit of line %d (",
                                            "last line of line %d (",
                                            "first line of line %d (",
                                            "row of line %d ("};
  const char *line_ends[OLI_CHECK_KINDS] = {nullptr,
                                            ") ends the page",
                                            nullptr,
                                            ") ends the page",
                                            ") ends the page",
                                            ") opens the page apart from its table",
                                            ") apart from its number",
                                            ") alone at the top of the page",
                                            ") alone at the foot of the page",
                                            ") wrapped onto a line of its own"};
  for (const Oli_Layout_Overlap &o : overlaps) {
    if (o.kind < 0 || o.kind >= OLI_CHECK_KINDS) continue;
    ++counts[o.kind];
    if (line_says[o.kind]) {
      fprintf(out, "page %d: ", o.page);
      fprintf(out, line_says[o.kind], o.other_line);
      Print_Box(out, o.other);
      fprintf(out, "%s: \"%s\"\n", line_ends[o.kind], o.text.c_str());
      continue;
    }
    if (o.kind == OLI_CHECK_OUTSIDE_FRAME) {
      fprintf(out, "page %d: text of line %d (", o.page, o.other_line);
      Print_Box(out, o.other);
      fprintf(out, ") outside its frame (");
      Print_Box(out, o.grafic);
      fprintf(out, "): \"%s\"\n", o.text.c_str());
      continue;
    }
    fprintf(out, "page %d: graphic of line %d (", o.page, o.grafic_line);
    Print_Box(out, o.grafic);
    fprintf(out, ") over %s of line %d (", o.other_kind == OLI_ITEM_TEXT ? "text" : "graphic",
            o.other_line);
    Print_Box(out, o.other);
    if (o.other_kind == OLI_ITEM_TEXT)
      fprintf(out, "): \"%s\"\n", o.text.c_str());
    else
      fprintf(out, ")\n");
  }
  if (overlaps.empty()) {
    fprintf(out, "no overlaps\n");
    return;
  }
  const char *names[OLI_CHECK_KINDS][2] = {
      {"overlap", "overlaps"},
      {"heading ending a page", "headings ending a page"},
      {"text outside its frame", "texts outside their frames"},
      {"sub-heading ending a page", "sub-headings ending a page"},
      {"lead-in ending a page", "lead-ins ending a page"},
      {"legend apart from its table", "legends apart from their tables"},
      {"unit apart from its number", "units apart from their numbers"},
      {"last line alone at a page's top", "last lines alone at a page's top"},
      {"first line alone at a page's foot", "first lines alone at a page's foot"},
      {"row part on a line of its own", "row parts on lines of their own"}};
  const char *separator = "";
  for (int kind = 0; kind < OLI_CHECK_KINDS; ++kind) {
    if (counts[kind] == 0) continue;
    fprintf(out, "%s%zu %s", separator, counts[kind], names[kind][counts[kind] == 1 ? 0 : 1]);
    separator = ", ";
  }
  fprintf(out, "\n");
}
