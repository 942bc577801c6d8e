// Each text of a graphic is drawn alone into a small mask around its ink.
// Its lines, marks and other texts are drawn into a second mask there, and
// the block twice more without the text, whole and with its fills alone:
// where the two differ, an obstacle shows (one that a later fill covers
// does not). The glyph pixels, widened by one, next to obstacles that show
// are counted, and so are the glyph pixels under a later fill or on a fill
// of the text's own colour; only when some are found are the records drawn
// one by one to name the one it meets.
#include "platform/oliview/olilabels.h"

#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/oliview/oligrafic.h"
#include "platform/oliview/olitextrun.h"

namespace {

const int INK_ALPHA = 64; // antialiasing below a quarter does not count
const int PAD_PX = 2;
// A glyph pixel next to an inked one touches it.
const int Widen = 1;

int Is_Text_Code(int code) {
  return code == 2 || code == 3 || code == 9 || code == 10;
}

// Lines and marks a label must keep clear of.
int Is_Obstacle_Code(int code) {
  return code == 1 || code == 34 || Is_Text_Code(code);
}

// The ground a label may stand on.
int Is_Fill_Code(int code) {
  return code == 18 || code == 24 || code == 27;
}

int Has_Visible_Text(const Oli_Grafic_Record &rec) {
  for (char c : rec.text)
    if (c != ' ') return 1;
  return 0;
}

struct Box_Px {
  double x, y; // top left corner in points
  int w, h;    // size in pixels
};

// The marked records drawn over the box into an image of the format (alpha
// or colour on white paper), its rows copied out as T: one byte or one
// pixel of four bytes each.
template <typename T>
std::vector<T> Render(const Oli_Block *block, const std::vector<char> &inked, const Box_Px &box,
                      cairo_format_t format, T blank) {
  std::vector<T> pixels(static_cast<size_t>(box.w) * box.h, blank);
  cairo_surface_t *surface = cairo_image_surface_create(format, box.w, box.h);
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return pixels;
  }
  cairo_t *cr = cairo_create(surface);
  if (format != CAIRO_FORMAT_A8) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
  }
  cairo_scale(cr, OLI_LABEL_CHECK_PX_PER_PT, OLI_LABEL_CHECK_PX_PER_PT);
  cairo_translate(cr, -box.x, -box.y);
  Oli_Draw_Grafic_Records(cr, block, 0.0, 0.0, inked);
  cairo_destroy(cr);
  cairo_surface_flush(surface);
  const unsigned char *data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  for (int r = 0; r < box.h; ++r)
    memcpy(&pixels[static_cast<size_t>(r) * box.w], data + static_cast<size_t>(r) * stride,
           static_cast<size_t>(box.w) * sizeof(T));
  cairo_surface_destroy(surface);
  return pixels;
}

// Alpha mask of the marked records over the box.
std::vector<unsigned char> Mask(const Oli_Block *block, const std::vector<char> &inked,
                                const Box_Px &box) {
  return Render<unsigned char>(block, inked, box, CAIRO_FORMAT_A8, 0);
}

// Colours of the marked records over the box, on white paper.
std::vector<uint32_t> Colours(const Oli_Block *block, const std::vector<char> &inked,
                              const Box_Px &box) {
  return Render<uint32_t>(block, inked, box, CAIRO_FORMAT_RGB24, 0xFFFFFFFFu);
}

// 255 where the obstacles ink the pixel and it shows: the whole drawing
// differs there from its fills alone (a grey line on a green fill too).
std::vector<unsigned char> Shown(const std::vector<unsigned char> &ink,
                                 const std::vector<uint32_t> &whole,
                                 const std::vector<uint32_t> &fills) {
  const int least_difference = 24; // of the three channels together
  std::vector<unsigned char> out(ink.size(), 0);
  for (size_t i = 0; i < ink.size(); ++i) {
    if (ink[i] < INK_ALPHA) continue;
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8)
      sum += std::abs(static_cast<int>((whole[i] >> shift) & 0xFF) -
                      static_cast<int>((fills[i] >> shift) & 0xFF));
    out[i] = sum > least_difference ? 255 : 0;
  }
  return out;
}

// Pixels inked in every mask given that lie next to (or on) a glyph pixel.
int Shared_Pixels(const std::vector<unsigned char> &text, const std::vector<unsigned char> &shown,
                  const std::vector<unsigned char> *one, const Box_Px &box) {
  int count = 0;
  for (int r = 0; r < box.h; ++r) {
    for (int c = 0; c < box.w; ++c) {
      const size_t at = static_cast<size_t>(r) * box.w + c;
      if (shown[at] < INK_ALPHA || (one && (*one)[at] < INK_ALPHA)) continue;
      int near = 0;
      for (int dr = -Widen; dr <= Widen && !near; ++dr) {
        for (int dc = -Widen; dc <= Widen && !near; ++dc) {
          const int rr = r + dr, cc = c + dc;
          if (rr < 0 || cc < 0 || rr >= box.h || cc >= box.w) continue;
          near = text[static_cast<size_t>(rr) * box.w + cc] >= INK_ALPHA;
        }
      }
      count += near;
    }
  }
  return count;
}

// Inked pixels of the mask (and of the second one).
int Count(const std::vector<unsigned char> &mask,
          const std::vector<unsigned char> *and_mask = nullptr) {
  int count = 0;
  for (size_t k = 0; k < mask.size(); ++k)
    count += mask[k] >= INK_ALPHA && (!and_mask || (*and_mask)[k] >= INK_ALPHA);
  return count;
}

// Glyph pixels that cannot be read: under a fill drawn after the text, or
// on a fill of nearly the text's own colour (a label inside an arrow head).
std::vector<unsigned char> Hidden(const Oli_Block *block, size_t i,
                                  const std::vector<unsigned char> &text, const Box_Px &box) {
  const std::vector<Oli_Grafic_Record> &records = block->records;
  const size_t n = records.size();
  std::vector<char> own(n, 0), before(n, 0), after(n, 0);
  own[i] = 1;
  for (size_t j = 0; j < n; ++j) {
    if (!Is_Fill_Code(records[j].code)) continue;
    (j < i ? before : after)[j] = 1;
  }
  const std::vector<uint32_t> glyphs = Colours(block, own, box);
  const std::vector<uint32_t> ground = Colours(block, before, box);
  const std::vector<unsigned char> covering = Mask(block, after, box);
  const int core = 192, near_colour = 96;
  std::vector<unsigned char> out(text.size(), 0);
  for (size_t k = 0; k < text.size(); ++k) {
    if (text[k] < core) continue;
    int difference = 0, paper = 0;
    for (int shift = 0; shift < 24; shift += 8) {
      const int g = static_cast<int>((ground[k] >> shift) & 0xFF);
      difference += std::abs(static_cast<int>((glyphs[k] >> shift) & 0xFF) - g);
      paper += 255 - g;
    }
    const bool on_own_colour = paper > near_colour && difference < near_colour;
    if (on_own_colour || covering[k] >= INK_ALPHA) out[k] = 255;
  }
  return out;
}

// The same text at the same place drawn twice prints as one.
int Same_Text_Record(const Oli_Grafic_Record &a, const Oli_Grafic_Record &b) {
  return a.code == b.code && a.text == b.text && a.numbers == b.numbers;
}

std::string Utf8(const std::string &text) {
  return Oli_Text_To_Utf8(text.c_str(), text.size());
}

} // namespace

int Oli_Grafic_Label_Collisions(const Oli_Block *block, std::vector<Oli_Label_Collision> *out) {
  if (!block || block->kind != OLI_BLOCK_GRAFIC || !out) return 0;
  const std::vector<Oli_Grafic_Record> &records = block->records;
  const size_t n = records.size();
  int found = 0;
  for (size_t i = 0; i < n; ++i) {
    const Oli_Grafic_Record &rec = records[i];
    if (!Is_Text_Code(rec.code) || !Has_Visible_Text(rec)) continue;
    std::vector<char> own(n, 0);
    own[i] = 1;
    double x1, y1, x2, y2;
    if (!Oli_Grafic_Records_Ink(block, own, OLI_LABEL_CHECK_PX_PER_PT, 0, &x1, &y1, &x2, &y2))
      continue;
    const double pad = PAD_PX / OLI_LABEL_CHECK_PX_PER_PT;
    Box_Px box;
    box.x = x1 - pad;
    box.y = y1 - pad;
    box.w = static_cast<int>(std::ceil((x2 - x1 + 2.0 * pad) * OLI_LABEL_CHECK_PX_PER_PT));
    box.h = static_cast<int>(std::ceil((y2 - y1 + 2.0 * pad) * OLI_LABEL_CHECK_PX_PER_PT));
    const std::vector<unsigned char> text = Mask(block, own, box);
    // Texts before this one were checked against it already.
    std::vector<char> others(n, 0), fills(n, 0), obstacles(n, 0);
    for (size_t j = 0; j < n; ++j) {
      const int code = records[j].code;
      const int text_j = Is_Text_Code(code);
      others[j] = j != i && (Is_Obstacle_Code(code) || Is_Fill_Code(code)) &&
                  !(text_j && Same_Text_Record(records[j], rec));
      fills[j] = Is_Fill_Code(code);
      obstacles[j] = others[j] && !fills[j];
    }
    const std::vector<unsigned char> shown =
        Shown(Mask(block, obstacles, box), Colours(block, others, box), Colours(block, fills, box));
    const std::vector<unsigned char> hidden = Hidden(block, i, text, box);
    if (Shared_Pixels(text, shown, nullptr, box) == 0 && Count(hidden) == 0) continue;
    for (size_t j = 0; j < n; ++j) {
      if (!others[j] || (Is_Text_Code(records[j].code) && j < i)) continue;
      std::vector<char> one(n, 0);
      one[j] = 1;
      const std::vector<unsigned char> mask_j = Mask(block, one, box);
      const int pixels =
          fills[j] ? Count(hidden, &mask_j) : Shared_Pixels(text, shown, &mask_j, box);
      if (pixels == 0) continue;
      Oli_Label_Collision c;
      c.text_line = rec.line;
      c.text = Utf8(rec.text);
      c.other_line = records[j].line;
      c.other_code = records[j].code;
      c.other = Is_Text_Code(records[j].code) ? Utf8(records[j].text) : std::string();
      c.pixels = pixels;
      out->push_back(c);
      ++found;
    }
  }
  return found;
}

int Oli_Document_Label_Collisions(const Oli_Document *doc, std::vector<Oli_Label_Collision> *out) {
  if (!doc) return 0;
  int found = 0;
  for (const Oli_Block &block : doc->blocks)
    if (block.kind == OLI_BLOCK_GRAFIC) found += Oli_Grafic_Label_Collisions(&block, out);
  return found;
}

void Oli_Report_Label_Collisions(FILE *out, const std::vector<Oli_Label_Collision> &found) {
  if (!out) return;
  for (const Oli_Label_Collision &c : found) {
    if (c.other_code == 1 || c.other_code == 34)
      fprintf(out, "line %d: \"%s\" on line %d (record %d), %d px\n", c.text_line, c.text.c_str(),
              c.other_line, c.other_code, c.pixels);
    else
      fprintf(out, "line %d: \"%s\" on \"%s\" of line %d, %d px\n", c.text_line, c.text.c_str(),
              c.other.c_str(), c.other_line, c.pixels);
  }
  if (found.empty())
    fprintf(out, "no label collisions\n");
  else
    fprintf(out, "%zu label collisions\n", found.size());
}
