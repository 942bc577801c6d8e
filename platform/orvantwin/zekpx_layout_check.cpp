// Layout check of a drawn screen over the layout record: the pixels each
// item left showing around every text, and the glyph boxes of the texts
// against each other.
#include "platform/orvantwin/zekpx_layout_check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "platform/orvantwin/zekterminal.h"

namespace {

bool Empty(const Zek_Layout_Box &b) {
  return b.x1 > b.x2 || b.y1 > b.y2;
}

Zek_Layout_Box Grown(const Zek_Layout_Box &b, int by) {
  return {b.x1 - by, b.y1 - by, b.x2 + by, b.y2 + by};
}

Zek_Layout_Box Meet(const Zek_Layout_Box &a, const Zek_Layout_Box &b) {
  return {std::max(a.x1, b.x1), std::max(a.y1, b.y1), std::min(a.x2, b.x2), std::min(a.y2, b.y2)};
}

bool Inside(const Zek_Layout_Box &inner, const Zek_Layout_Box &outer) {
  return inner.x1 >= outer.x1 && inner.y1 >= outer.y1 && inner.x2 <= outer.x2 &&
         inner.y2 <= outer.y2;
}

void Grow(Zek_Layout_Box *b, int x, int y) {
  if (Empty(*b)) {
    *b = {x, y, x, y};
    return;
  }
  b->x1 = std::min(b->x1, x);
  b->y1 = std::min(b->y1, y);
  b->x2 = std::max(b->x2, x);
  b->y2 = std::max(b->y2, y);
}

Zek_Layout_Box Extent(const Zek_Layout_Item &text) {
  Zek_Layout_Box e = {0, 0, -1, -1};
  for (const Zek_Layout_Box &g : text.glyphs) {
    Grow(&e, g.x1, g.y1);
    Grow(&e, g.x2, g.y2);
  }
  return e;
}

// Even-odd test of the pixel centre (x, y) against the polygon of corner
// pixels, as the fill samples it.
bool Pixel_In_Polygon(const std::vector<int> &p, int x, int y) {
  const size_t n = p.size() / 2;
  bool in = false;
  const double px = x + 0.5, py = y + 0.5;
  for (size_t i = 0, j = n - 1; i < n; j = i++) {
    const double xi = p[2 * i] + 0.5, yi = p[2 * i + 1] + 0.5;
    const double xj = p[2 * j] + 0.5, yj = p[2 * j + 1] + 0.5;
    if ((yi <= py && py < yj) || (yj <= py && py < yi))
      if (px < xi + (py - yi) * (xj - xi) / (yj - yi)) in = !in;
  }
  return in;
}

bool Is_Ground_Kind(const Zek_Layout_Item &item) {
  return item.kind == ZEK_LAYOUT_FILL || item.kind == ZEK_LAYOUT_PICTURE;
}

// The item's shape holds the whole box (a fill of a rectangle or a
// polygon, a picture's rectangle), within its clip.
bool Shape_Holds(const Zek_Layout_Item &item, const Zek_Layout_Box &box) {
  if (!Inside(box, item.clip)) return false;
  if (item.shape == ZEK_SHAPE_RECT && item.points.size() == 4)
    return Inside(box, {item.points[0], item.points[1], item.points[2], item.points[3]});
  if (item.shape != ZEK_SHAPE_POLYGON || item.points.size() < 6) return false;
  // Every corner of the box inside and no corner of the polygon within the
  // box: the box lies inside (the shapes of the drawings are convex or close).
  for (int x : {box.x1, box.x2})
    for (int y : {box.y1, box.y2})
      if (!Pixel_In_Polygon(item.points, x, y)) return false;
  for (size_t i = 0; i + 1 < item.points.size(); i += 2)
    if (item.points[i] > box.x1 && item.points[i] < box.x2 && item.points[i + 1] > box.y1 &&
        item.points[i + 1] < box.y2)
      return false;
  return true;
}

// Shows in the text's extent: how many of its pixels the item left there.
using Shown_In = std::map<int, int>;

bool Shape_Holds_Pixel(const Zek_Layout_Item &item, int x, int y) {
  return Shape_Holds(item, {x, y, x, y});
}

// The ground of a text: the fills (or pictures, with pictures) drawn before
// it that it stands on, the latest first. That is the last one whose shape
// holds the extent, passing over a picture that left no pixel there (seen
// through where the text stands), or else later fills of one colour that
// hold it together (a cell drawn in two boxes).
std::vector<int> Ground_Of(const Zek_Layout_Record &record, int text, const Zek_Layout_Box &extent,
                           int pictures, const Shown_In &shown) {
  auto Shows = [&shown](int i) {
    auto it = shown.find(i);
    return it != shown.end() && it->second > 0;
  };
  int single = -1;
  for (int i = text - 1; i >= 0 && single < 0; i--) {
    const Zek_Layout_Item &item = record.items[static_cast<size_t>(i)];
    if (item.kind == ZEK_LAYOUT_PICTURE && (!pictures || !Shows(i))) continue;
    if (item.kind == ZEK_LAYOUT_FILL || item.kind == ZEK_LAYOUT_PICTURE)
      if (Shape_Holds(item, extent)) single = i;
  }
  // Fills of the colour of the last fill showing in the extent, drawn
  // after the single ground, up to the first of another colour.
  std::vector<int> joined;
  for (int i = text - 1; i > single; i--) {
    const Zek_Layout_Item &item = record.items[static_cast<size_t>(i)];
    if (!Is_Ground_Kind(item) || !Shows(i)) continue;
    if (item.kind != ZEK_LAYOUT_FILL ||
        (!joined.empty() && item.rgb != record.items[static_cast<size_t>(joined[0])].rgb))
      break;
    joined.push_back(i);
  }
  if (joined.size() >= 2) {
    bool held = true;
    for (int y = extent.y1; y <= extent.y2 && held; y++)
      for (int x = extent.x1; x <= extent.x2 && held; x++) {
        bool in = false;
        for (int i : joined)
          in = in || Shape_Holds_Pixel(record.items[static_cast<size_t>(i)], x, y);
        held = in;
      }
    if (held) return joined;
  }
  if (single < 0) return {};
  return {single};
}

bool Single_Segment(const Zek_Layout_Item &item) {
  return item.kind == ZEK_LAYOUT_LINE && item.shape == ZEK_SHAPE_SEGMENTS &&
         item.points.size() == 4;
}

// The dimension line of a group: its first single segment; -1 none.
int Group_Line(const Zek_Layout_Record &record, int group) {
  for (size_t i = 0; i < record.items.size(); i++)
    if (record.items[i].group == group && Single_Segment(record.items[i]))
      return static_cast<int>(i);
  return -1;
}

// A tick reaches about 10 px to each side of its dimension line: a longer
// segment through the line's end (a flange or system line) is none.
const long Tick_Longest = 24;

// A tick of the dimension line: a short single segment centred within 1 px
// on one of its ends and not along it.
bool Is_Tick(const Zek_Layout_Item &line, const Zek_Layout_Item &candidate) {
  if (!Single_Segment(candidate)) return false;
  const std::vector<int> &d = line.points, &t = candidate.points;
  const long dx = d[2] - d[0], dy = d[3] - d[1], tx = t[2] - t[0], ty = t[3] - t[1];
  if (tx == 0 && ty == 0) return false;
  if (std::labs(tx) > Tick_Longest || std::labs(ty) > Tick_Longest) return false;
  if (dx * ty - dy * tx == 0 && (dx != 0 || dy != 0)) return false;
  // Twice the middle, against twice each end.
  const long mx = t[0] + t[2], my = t[1] + t[3];
  for (int end = 0; end < 2; end++)
    if (std::labs(mx - 2L * d[2 * end]) <= 2 && std::labs(my - 2L * d[2 * end + 1]) <= 2)
      return true;
  return false;
}

// The second text is the first one's index: the next text drawn (lines or
// fills of the first, such as a button's circle, may come between) on a base
// line 1 to 6 px off, from within 2 px of the end of one of its glyphs (its
// last, or one before blanks left for the index), and clear of its other
// glyphs. An index set out with leading blanks starts where its ink does.
bool Is_Index(const Zek_Layout_Record &record, int first, int second) {
  if (second <= first) return false;
  for (int i = first + 1; i < second; i++)
    if (record.items[static_cast<size_t>(i)].kind == ZEK_LAYOUT_TEXT) return false;
  const Zek_Layout_Item &a = record.items[static_cast<size_t>(first)];
  const Zek_Layout_Item &b = record.items[static_cast<size_t>(second)];
  const int dy = std::abs(b.y - a.y);
  if (dy < 1 || dy > 6 || a.glyphs.empty() || b.glyphs.empty()) return false;
  const Zek_Layout_Box index = Extent(b);
  const int start = !b.text.empty() && b.text[0] == ' ' ? index.x1 : b.x;
  size_t anchor = a.glyphs.size();
  for (size_t i = 0; i < a.glyphs.size(); i++)
    if (std::abs(start - (a.glyphs[i].x2 + 1)) <= 2) anchor = i;
  if (anchor == a.glyphs.size() && std::abs(start - a.end_x) <= 2) anchor = a.glyphs.size() - 1;
  if (anchor == a.glyphs.size()) return false;
  for (size_t i = 0; i < a.glyphs.size(); i++)
    if (i != anchor && !Empty(Meet(a.glyphs[i], index))) return false;
  return true;
}

// What another item left showing around a text: in the extent grown by the
// clearance, in the extent itself (the core), and on or beside a glyph (in
// its box or next to one of its sides: touching it).
struct Seen {
  int in_extent = 0, in_glyphs = 0, in_core = 0, touching = 0;
  Zek_Layout_Box at_extent = {0, 0, -1, -1}, at_glyphs = {0, 0, -1, -1},
                 at_touching = {0, 0, -1, -1};
};

bool In_Box(const Zek_Layout_Box &b, int x, int y) {
  return x >= b.x1 && x <= b.x2 && y >= b.y1 && y <= b.y2;
}

// The pixel lies in the box or next to one of its sides (not off a corner).
bool Touches_Box(const Zek_Layout_Box &b, int x, int y) {
  return (x >= b.x1 - 1 && x <= b.x2 + 1 && y >= b.y1 && y <= b.y2) ||
         (x >= b.x1 && x <= b.x2 && y >= b.y1 - 1 && y <= b.y2 + 1);
}

// Code page 850 text as UTF-8, as the terminal gets it.
std::string Utf8(const std::string &bytes) {
  const size_t n =
      Zek_Convert_CP850(bytes.data(), bytes.size(), ZEK_TERMINAL_UTF8, nullptr, nullptr, 0);
  std::string out(n + 1, '\0');
  Zek_Convert_CP850(bytes.data(), bytes.size(), ZEK_TERMINAL_UTF8, nullptr, &out[0], out.size());
  out.resize(n);
  return out;
}

std::string Rgb(uint32_t rgb) {
  char text[16];
  snprintf(text, sizeof text, "%u,%u,%u", (rgb >> 16) & 255u, (rgb >> 8) & 255u, rgb & 255u);
  return text;
}

} // namespace

std::vector<Zek_Layout_Collision> Zek_Check_Layout(const Zek_Layout_Record &record,
                                                   Zek_Layout_Rules rules) {
  return Zek_Check_Layout(record, rules, Zek_Layout_Showing(record));
}

std::vector<Zek_Layout_Collision> Zek_Check_Layout(const Zek_Layout_Record &record,
                                                   Zek_Layout_Rules rules,
                                                   const std::vector<int> &showing) {
  std::vector<Zek_Layout_Collision> found;
  const int n = static_cast<int>(record.items.size());
  const int w = record.width, h = record.height;
  if (record.owner.size() != static_cast<size_t>(w) * static_cast<size_t>(h)) return found;
  if (showing.size() != static_cast<size_t>(n) + 1) return found;

  std::vector<int> texts;
  std::vector<Zek_Layout_Box> extents(static_cast<size_t>(n));
  for (int i = 0; i < n; i++) {
    const Zek_Layout_Item &item = record.items[static_cast<size_t>(i)];
    if (item.kind != ZEK_LAYOUT_TEXT || item.glyphs.empty() || !showing[static_cast<size_t>(i) + 1])
      continue;
    extents[static_cast<size_t>(i)] = Extent(item);
    texts.push_back(i);
  }

  std::map<int, int> group_lines;
  for (int t : texts) {
    const Zek_Layout_Item &text = record.items[static_cast<size_t>(t)];
    const Zek_Layout_Box extent = extents[static_cast<size_t>(t)];
    int own_line = -1;
    if (text.group) {
      auto it = group_lines.find(text.group);
      if (it == group_lines.end())
        it = group_lines.emplace(text.group, Group_Line(record, text.group)).first;
      own_line = it->second;
    }
    // What each other item left showing around the text and on its glyphs.
    std::map<int, Seen> seen;
    const Zek_Layout_Box scan = Meet(Grown(extent, rules.other), {0, 0, w - 1, h - 1});
    for (int y = scan.y1; y <= scan.y2; y++)
      for (int x = scan.x1; x <= scan.x2; x++) {
        const int owner =
            record.owner[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] -
            1;
        if (owner < 0 || owner == t) continue;
        Seen &s = seen[owner];
        s.in_extent++;
        Grow(&s.at_extent, x, y);
        if (In_Box(extent, x, y)) s.in_core++;
        for (const Zek_Layout_Box &g : text.glyphs)
          if (In_Box(g, x, y)) {
            s.in_glyphs++;
            Grow(&s.at_glyphs, x, y);
            break;
          }
        for (const Zek_Layout_Box &g : text.glyphs)
          if (Touches_Box(g, x, y)) {
            s.touching++;
            Grow(&s.at_touching, x, y);
            break;
          }
      }
    Shown_In shown;
    for (const auto &entry : seen) shown[entry.first] = entry.second.in_core;
    const std::vector<int> ground = Ground_Of(record, t, extent, rules.picture_ground, shown);
    const int ground_low = ground.empty() ? -1 : ground.back();
    for (const auto &entry : seen) {
      const int o = entry.first;
      const Zek_Layout_Item &other = record.items[static_cast<size_t>(o)];
      if (other.kind == ZEK_LAYOUT_TEXT ||
          std::find(ground.begin(), ground.end(), o) != ground.end())
        continue;
      const bool own =
          (text.group && other.group == text.group) ||
          (own_line >= 0 && Is_Tick(record.items[static_cast<size_t>(own_line)], other));
      if (own) {
        if (entry.second.touching > 0) found.push_back({t, o, 1, entry.second.at_touching});
        continue;
      }
      // What lies under the ground shows only around it.
      if (ground_low >= 0 && o < ground_low && Is_Ground_Kind(other) && entry.second.in_core == 0)
        continue;
      // A line or fill in the ground's colour cannot be seen on it, unless it
      // was drawn after the text over its glyphs: then it cut them.
      if (ground_low >= 0 && other.kind != ZEK_LAYOUT_PICTURE &&
          record.items[static_cast<size_t>(ground_low)].kind == ZEK_LAYOUT_FILL &&
          other.rgb == record.items[static_cast<size_t>(ground_low)].rgb) {
        if (o > t && entry.second.in_glyphs > 0) found.push_back({t, o, 0, entry.second.at_glyphs});
        continue;
      }
      found.push_back({t, o, 0, entry.second.at_extent});
    }
  }

  // Pictures drawn from a file against what was drawn over them: a later
  // item reaching beyond the picture plotted over pixels the picture had
  // plotted. What the picture left out in its key colour may be taken, and
  // an item drawn wholly inside the picture was set onto it (a value in a
  // form's cell); of a picture's own figure nothing counts.
  const bool inked = record.picture.size() == record.owner.size();
  for (int p = 0; p < n && rules.pictures && inked; p++) {
    const Zek_Layout_Item &picture = record.items[static_cast<size_t>(p)];
    if (picture.kind != ZEK_LAYOUT_PICTURE || picture.text.empty()) continue;
    const Zek_Layout_Box box = Meet(picture.drawn, {0, 0, w - 1, h - 1});
    std::map<int, Zek_Layout_Box> over;
    for (int y = box.y1; y <= box.y2; y++)
      for (int x = box.x1; x <= box.x2; x++) {
        const size_t at = static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x);
        const int owner = record.owner[at] - 1;
        if (record.picture[at] != p + 1 || owner <= p) continue;
        const Zek_Layout_Item &other = record.items[static_cast<size_t>(owner)];
        if ((picture.group && other.group == picture.group) || Inside(other.drawn, picture.drawn))
          continue;
        auto it = over.find(owner);
        if (it == over.end()) it = over.emplace(owner, Zek_Layout_Box{0, 0, -1, -1}).first;
        Grow(&it->second, x, y);
      }
    for (const auto &entry : over) found.push_back({p, entry.first, 0, entry.second});
  }

  // Texts against texts, by their glyph boxes: beside each other (rows in
  // common) and above each other (columns in common).
  const int reach = std::max(rules.beside, rules.above);
  for (size_t a = 0; a < texts.size(); a++)
    for (size_t b = a + 1; b < texts.size(); b++) {
      const int ta = texts[a], tb = texts[b];
      if (Is_Index(record, ta, tb)) continue;
      if (Empty(Meet(Grown(extents[static_cast<size_t>(ta)], reach),
                     extents[static_cast<size_t>(tb)])))
        continue;
      Zek_Layout_Box at = {0, 0, -1, -1};
      for (const Zek_Layout_Box &ga : record.items[static_cast<size_t>(ta)].glyphs)
        for (const Zek_Layout_Box &gb : record.items[static_cast<size_t>(tb)].glyphs) {
          // The clear pixels between them across and along (negative: they
          // overlap by that many).
          const int gap_x = std::max(ga.x1, gb.x1) - std::min(ga.x2, gb.x2) - 1;
          const int gap_y = std::max(ga.y1, gb.y1) - std::min(ga.y2, gb.y2) - 1;
          // Overlapping boxes stand beside each other when they overlap
          // less across than along.
          bool collide = false;
          if (gap_x < 0 && gap_y < 0)
            collide = gap_y >= gap_x ? gap_y < rules.above : gap_x < rules.beside;
          else if (gap_y < 0)
            collide = gap_x < rules.beside;
          else if (gap_x < 0)
            collide = gap_y < rules.above;
          if (!collide) continue;
          const Zek_Layout_Box m = Meet(Grown(ga, reach), gb);
          Grow(&at, m.x1, m.y1);
          Grow(&at, m.x2, m.y2);
        }
      if (!Empty(at)) found.push_back({ta, tb, 0, at});
    }
  std::sort(found.begin(), found.end(),
            [](const Zek_Layout_Collision &p, const Zek_Layout_Collision &q) {
              return p.text != q.text ? p.text < q.text : p.other < q.other;
            });
  return found;
}

std::vector<int> Zek_Layout_Showing(const Zek_Layout_Record &record) {
  const size_t n = record.items.size();
  std::vector<int> showing(n + 1, 0);
  // Over the raw map: the screens swept hold millions of pixels.
  int *counts = showing.data();
  const int *owner = record.owner.data(), *end = owner + record.owner.size();
  for (; owner != end; ++owner)
    if (*owner > 0 && static_cast<size_t>(*owner) <= n) ++counts[*owner];
  return showing;
}

std::string Zek_Layout_Item_Words(const Zek_Layout_Item &item) {
  switch (item.kind) {
  case ZEK_LAYOUT_TEXT:
    return "text \"" + Utf8(item.text) + "\"";
  case ZEK_LAYOUT_LINE:
    return std::string("line ") + item.call + " " + Rgb(item.rgb);
  case ZEK_LAYOUT_FILL:
    return std::string("fill ") + item.call + " " + Rgb(item.rgb);
  default:
    if (!item.text.empty()) return "picture " + item.text;
    return std::string("picture ") + item.call + " " + Rgb(item.rgb);
  }
}

std::string Zek_Layout_Box_Words(const Zek_Layout_Box &box) {
  char text[64];
  snprintf(text, sizeof text, "(%d,%d)-(%d,%d)", box.x1, box.y1, box.x2, box.y2);
  return text;
}

std::string Zek_Layout_Collision_Key(const Zek_Layout_Record &record,
                                     const Zek_Layout_Collision &c) {
  return Zek_Layout_Item_Words(record.items[static_cast<size_t>(c.text)]) + " x " +
         (c.own ? "own " : "") + Zek_Layout_Item_Words(record.items[static_cast<size_t>(c.other)]);
}

std::string Zek_Layout_Collision_Words(const Zek_Layout_Record &record,
                                       const Zek_Layout_Collision &c) {
  const Zek_Layout_Item &text = record.items[static_cast<size_t>(c.text)];
  const Zek_Layout_Item &other = record.items[static_cast<size_t>(c.other)];
  const Zek_Layout_Box text_box = text.kind == ZEK_LAYOUT_TEXT ? Extent(text) : text.drawn;
  const Zek_Layout_Box other_box = other.kind == ZEK_LAYOUT_TEXT ? Extent(other) : other.drawn;
  return Zek_Layout_Item_Words(text) + " " + Zek_Layout_Box_Words(text_box) + " x " +
         (c.own ? "own " : "") + Zek_Layout_Item_Words(other) + " " +
         Zek_Layout_Box_Words(other_box) + " at " + Zek_Layout_Box_Words(c.at);
}
