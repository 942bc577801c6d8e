// Fonts and screen text: the DejaVu faces (loaded once for the whole
// platform), the font numbers of the library with their faces and sizes, the
// font stack, measuring from the fixed metric tables and drawing with
// cairo-ft glyphs placed at the table's advances (fixed-cell fonts: one byte
// a cell). The page fonts are DejaVu Sans Condensed, sized so that their
// texts take the room the pages' pixel positions give them: about 6 px a
// character for the normal font, 4.5 px and 6 px of ascender for the small
// one.
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <mutex>
#include <vector>

#include "platform/orvantwin/font_metrics.h"
#include "platform/orvantwin/zekfont.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_int.h"
#include "platform/orvantwin/zekpx_record.h"

namespace {

// ---- Faces -----------------------------------------------------------------

// Index = family * 2 + bold.
enum { FAMILY_SANS = 0, FAMILY_MONO = 1, FAMILY_CONDENSED = 2, FACE_COUNT = 6 };
const char *const Face_Paths[FACE_COUNT] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf"};

struct Loaded_Face {
  FT_Face ft;
  cairo_font_face_t *cairo;
  unsigned int glyph[256]; // glyph index of each byte's character, 0 if none
  double natural_em[256];  // the glyph's own advance in em
};

std::once_flag Faces_Once;
FT_Library Ft_Library = nullptr;
Loaded_Face Faces[FACE_COUNT];

void Load_Face(const char *path, Loaded_Face *out) {
  memset(out, 0, sizeof *out);
  if (FT_New_Face(Ft_Library, path, 0, &out->ft) != 0) {
    out->ft = nullptr;
    return;
  }
  const double upem = out->ft->units_per_EM > 0 ? out->ft->units_per_EM : 2048.0;
  for (int b = 0; b < 256; ++b) {
    const unsigned char byte = static_cast<unsigned char>(b);
    // control bytes have no glyph, whatever the face maps them to
    out->glyph[b] = b < 0x20 ? 0 : FT_Get_Char_Index(out->ft, Zek_Glyph_Unicode(byte));
    if (out->glyph[b] != 0 &&
        FT_Load_Glyph(out->ft, out->glyph[b], FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) == 0)
      out->natural_em[b] = out->ft->glyph->metrics.horiAdvance / upem;
  }
  out->cairo = cairo_ft_font_face_create_for_ft_face(out->ft, 0);
  if (cairo_font_face_status(out->cairo) != CAIRO_STATUS_SUCCESS) {
    cairo_font_face_destroy(out->cairo);
    out->cairo = nullptr;
    FT_Done_Face(out->ft);
    out->ft = nullptr;
    memset(out->glyph, 0, sizeof out->glyph);
  }
}

// The faces live as long as the process.
void Load_Faces(void) {
  if (FT_Init_FreeType(&Ft_Library) != 0) {
    Ft_Library = nullptr;
    return;
  }
  for (int i = 0; i < FACE_COUNT; ++i) Load_Face(Face_Paths[i], &Faces[i]);
}

int Face_Index(int family, int bold) {
  return family * 2 + (bold ? 1 : 0);
}

const Loaded_Face *Face_At(int index) {
  std::call_once(Faces_Once, Load_Faces);
  const Loaded_Face *f = &Faces[index];
  return f->cairo ? f : nullptr;
}

const Loaded_Face *Face(int bold, int mono) {
  return Face_At(Face_Index(mono ? FAMILY_MONO : FAMILY_SANS, bold));
}

// ---- Font numbers ------------------------------------------------------------

struct Font_Entry {
  int number;
  int family; // FAMILY_*
  int bold;
  double em;   // pixels per em
  int line;    // line height
  int cell;    // fixed-cell fonts: cell width
  int spacing; // fixed-cell fonts: pixels between cells
  int mono;    // family is FAMILY_MONO
};

// Normal, text, title: DejaVu Sans Condensed at 12 px, 5.9 px a character
// on average (regular; bold 6.6). Small: DejaVu Sans at 8 px, 4.4 px a
// character, capitals and ascenders 6 px above the base line. Hint:
// Condensed at 11 px. Large (about 8 px a character): DejaVu Sans at 14 px.
const Font_Entry Font_Entries[] = {{ZEK_FONT_FIXED, FAMILY_MONO, 0, 11.0, 14, 7, 1, 1},
                                   {1, FAMILY_MONO, 1, 11.0, 14, 7, 1, 1},
                                   {ZEK_FONT_FIXED_SMALL, FAMILY_MONO, 0, 10.0, 12, 6, 1, 1},
                                   {3, FAMILY_MONO, 0, 11.0, 14, 7, 1, 1},
                                   {4, FAMILY_MONO, 0, 11.0, 14, 7, 1, 1},
                                   {5, FAMILY_MONO, 0, 11.0, 14, 7, 1, 1},
                                   {6, FAMILY_MONO, 0, 11.0, 14, 7, 1, 1},
                                   {ZEK_FONT_NORMAL, FAMILY_CONDENSED, 0, 12.0, 15, 0, 0, 0},
                                   {ZEK_FONT_LARGE, FAMILY_SANS, 0, 14.0, 17, 0, 0, 0},
                                   {ZEK_FONT_SMALL, FAMILY_SANS, 0, 8.0, 11, 0, 0, 0},
                                   {ZEK_FONT_TEXT, FAMILY_CONDENSED, 0, 12.0, 14, 0, 0, 0},
                                   {ZEK_FONT_TITLE, FAMILY_CONDENSED, 1, 12.0, 15, 0, 0, 0},
                                   {ZEK_FONT_LARGE_BOLD, FAMILY_SANS, 1, 14.0, 17, 0, 0, 0},
                                   {ZEK_FONT_HINT, FAMILY_CONDENSED, 0, 11.0, 14, 0, 0, 0}};
const int NORMAL_ENTRY = 7;

// Ascender, descender and capital height of DejaVu Sans (and Condensed) in em.
const double ASCENT_EM = 0.928, DESCENT_EM = 0.236, CAP_EM = 0.729;

const Font_Entry *Entry_Of(int font) {
  const int number = font & ZEK_FONT_NUMBER_MASK;
  for (const Font_Entry &s : Font_Entries)
    if (s.number == number) return &s;
  return &Font_Entries[NORMAL_ENTRY];
}

const Font_Entry *Current = &Font_Entries[NORMAL_ENTRY];

// The font stack of Pop_RFont and Push_RFont. Deeper nesting than this is
// counted but not kept: the matching Push_RFont then keeps the current font.
const size_t MAX_FONT_STACK = 1024;
std::vector<const Font_Entry *> Font_Stack;
long Font_Stack_Overflow = 0;

int Metric_Font(const Font_Entry *s) {
  return s->bold ? FONT_METRIC_BOLD : FONT_METRIC_REGULAR;
}

// Width of the byte in font units, from the table of the entry's family.
int Byte_Units(const Font_Entry *s, unsigned char byte) {
  return s->family == FAMILY_CONDENSED ? Font_Metric_Screen_Width(Metric_Font(s), byte)
                                       : Font_Metric_Width(Metric_Font(s), byte);
}

double Proportional_Width(const Font_Entry *s, const char *text, int n) {
  return s->family == FAMILY_CONDENSED
             ? Font_Metric_Screen_Pixel_Width(Metric_Font(s), text, n, s->em)
             : Font_Metric_Pixel_Width(Metric_Font(s), text, n, s->em);
}

void Select(const Font_Entry *s) {
  Current = s;
  RFONT_HEIGHT = s->line;
  if (s->mono) {
    RFONT_WIDTH = s->cell;
    RFONT_SPACING = s->spacing;
  } else {
    RFONT_WIDTH = static_cast<int>(std::lround(Proportional_Width(s, "X", 1)));
    RFONT_SPACING = 0;
  }
}

size_t Text_Length(const char *text, int n) {
  if (!text) return 0;
  const size_t limit = n < 0 ? static_cast<size_t>(INT_MAX) : static_cast<size_t>(n);
  return strnlen(text, limit);
}

// Width of the bytes in pixels in the font, not rounded.
double Text_Width(const Font_Entry *s, const char *text, size_t n) {
  if (s->mono) return static_cast<double>(n) * (s->cell + s->spacing);
  return Proportional_Width(s, text, static_cast<int>(std::min<size_t>(n, INT_MAX)));
}

int Ascent(const Font_Entry *s) {
  return static_cast<int>(std::lround(ASCENT_EM * s->em));
}
int Descent(const Font_Entry *s) {
  return static_cast<int>(std::lround(DESCENT_EM * s->em));
}

struct Placed_Glyph {
  int face; // index into Faces
  cairo_glyph_t glyph;
};

} // namespace

int RFONT_HEIGHT = 15;
int RFONT_WIDTH = 8;
int RFONT_SPACING = 0;

cairo_font_face_t *Zek_Font_Face(int bold, int mono) {
  const Loaded_Face *f = Face(bold, mono);
  return f ? f->cairo : nullptr;
}

unsigned int Zek_Font_Glyph(int bold, int mono, unsigned char byte) {
  const Loaded_Face *f = Face(bold, mono);
  return f ? f->glyph[byte] : 0;
}

double Zek_Font_Glyph_Advance_Em(int bold, int mono, unsigned char byte) {
  const Loaded_Face *f = Face(bold, mono);
  return f ? f->natural_em[byte] : 0.0;
}

void Init_RFont(void) {
  Font_Stack.clear();
  Font_Stack_Overflow = 0;
  Select(&Font_Entries[NORMAL_ENTRY]);
}

void pxSFnt(int font) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxSFnt %d", font);
  Select(Entry_Of(font));
}

void Pop_RFont(int font) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("Pop_RFont %d", font);
  if (Font_Stack.size() < MAX_FONT_STACK)
    Font_Stack.push_back(Current);
  else
    ++Font_Stack_Overflow;
  Select(Entry_Of(font));
}

void Push_RFont(void) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("Push_RFont");
  if (Font_Stack_Overflow > 0) {
    --Font_Stack_Overflow;
    return;
  }
  if (Font_Stack.empty()) return;
  const Font_Entry *s = Font_Stack.back();
  Font_Stack.pop_back();
  Select(s);
}

void pxQTxX(const char *text, int n, int x, int y, int extent[2], int flags) {
  (void)y;
  (void)flags;
  if (!extent) return;
  const size_t len = Text_Length(text, n);
  const double w = Text_Width(Current, text, len);
  extent[0] = x;
  extent[1] = static_cast<int>(std::min<double>(INT_MAX, x + std::lround(w)));
}

void pxText(int x, int y, const char *text, int n) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("pxText %d %d %s %d", x, y, Zek_Px_Quoted(text, n).c_str(), n);
  const size_t len = Text_Length(text, n);
  if (len == 0) return;
  Zek_Layout_Scope layout(ZEK_LAYOUT_TEXT, Zek_Foreground_RGB(), "pxText");
  layout.Join_Same_Text(
      text, len, x, y, Current->number,
      static_cast<int>(std::min<double>(INT_MAX, x + std::lround(Text_Width(Current, text, len)))));
  Zek_Canvas c;
  if (!Zek_Canvas_Open(&c)) return;
  const Font_Entry *s = Current;
  const int mono = s->mono, bold = s->bold;
  const int primary = Face_Index(s->family, bold);
  const int fallback = Face_Index(FAMILY_SANS, bold); // Sans stands in for glyphs a mono face lacks
  const Loaded_Face *pf = Face_At(primary);
  const Loaded_Face *ff = Face_At(fallback);

  // Where the text can leave ink: its advance box, widened by an em.
  const double width = Text_Width(s, text, len);
  const double pad = s->em;
  long mx1 = static_cast<long>(std::floor(x - pad)),
       mx2 = static_cast<long>(std::ceil(x + width + pad));
  long my1 = y - static_cast<long>(std::ceil(1.25 * s->em)),
       my2 = y + static_cast<long>(std::ceil(0.5 * s->em));
  mx1 = std::max<long>(mx1, c.cx1);
  my1 = std::max<long>(my1, c.cy1);
  mx2 = std::min<long>(mx2, c.cx2);
  my2 = std::min<long>(my2, c.cy2);
  if (mx1 > mx2 || my1 > my2 || (!pf && !ff)) return;

  std::vector<Placed_Glyph> glyphs;
  double pen = x;
  for (size_t i = 0; i < len; ++i) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    double advance;
    if (mono)
      advance = s->cell + s->spacing;
    else
      advance = Byte_Units(s, b) * s->em / Font_Metric_Units_Per_Em();
    int face = -1;
    unsigned int index = 0;
    if (pf && pf->glyph[b]) {
      face = primary;
      index = pf->glyph[b];
    } else if (mono && ff && ff->glyph[b]) {
      face = fallback;
      index = ff->glyph[b];
    }
    if (face >= 0 && (pen + advance >= mx1 - pad) && pen <= mx2 + pad) {
      double gx = pen;
      if (mono) gx += 0.5 * (s->cell - Faces[face].natural_em[b] * s->em);
      Placed_Glyph g;
      g.face = face;
      g.glyph.index = index;
      g.glyph.x = gx - mx1;
      g.glyph.y = static_cast<double>(y) - my1;
      glyphs.push_back(g);
    }
    pen += advance;
  }
  if (glyphs.empty()) return;

  const int mw = static_cast<int>(mx2 - mx1 + 1), mh = static_cast<int>(my2 - my1 + 1);
  cairo_surface_t *mask = cairo_image_surface_create(CAIRO_FORMAT_A8, mw, mh);
  if (cairo_surface_status(mask) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(mask);
    return;
  }
  cairo_t *cr = Zek_Glyph_Mask_Context(mask);
  cairo_set_font_size(cr, s->em);
  std::vector<cairo_glyph_t> run;
  for (int face = 0; face < FACE_COUNT; ++face) {
    run.clear();
    for (const Placed_Glyph &g : glyphs)
      if (g.face == face) run.push_back(g.glyph);
    if (run.empty()) continue;
    cairo_set_font_face(cr, Faces[face].cairo);
    cairo_show_glyphs(cr, run.data(), static_cast<int>(run.size()));
    Zek_Layout_Add_Glyphs(layout, cr, mask, run.data(), static_cast<int>(run.size()), mx1, my1);
  }
  cairo_destroy(cr);
  Zek_Canvas_Blend_Mask(&c, mask, mx1, my1);
  cairo_surface_destroy(mask);
  Zek_Canvas_Close(&c);
}

void pxBTxt(int x1, int y1, int x2, int y2, const char *text, int n, int flags) {
  const Zek_Px_Call call;
  if (call.record)
    Zek_Px_Record("pxBTxt %d %d %d %d %s %d %d", x1, y1, x2, y2, Zek_Px_Quoted(text, n).c_str(), n,
                  flags);
  const size_t len = Text_Length(text, n);
  if (len == 0) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  int h = ZEK_ALIGN_LEFT, v = ZEK_ALIGN_BASELINE;
  if (flags >= ZEK_ALIGN_CODE) {
    const int code = flags - ZEK_ALIGN_CODE;
    h = code & 7;
    v = code & ~7;
  } else {
    if (flags & ZEK_TEXT_HCENTRE)
      h = ZEK_ALIGN_HCENTRE;
    else if (flags & ZEK_TEXT_RIGHT)
      h = ZEK_ALIGN_RIGHT;
    if (flags & ZEK_TEXT_VCENTRE)
      v = ZEK_ALIGN_VCENTRE;
    else if (flags & ZEK_TEXT_TOP)
      v = ZEK_ALIGN_TOP;
  }
  const Font_Entry *s = Current;
  const long w = std::lround(Text_Width(s, text, len));
  long x = x1;
  if (h == ZEK_ALIGN_HCENTRE)
    x = x1 + (static_cast<long>(x2) - x1 + 1 - w) / 2;
  else if (h == ZEK_ALIGN_RIGHT)
    x = static_cast<long>(x2) - w + 1;
  long base = y2;
  switch (v) {
  case ZEK_ALIGN_BOTTOM:
    base = static_cast<long>(y2) - Descent(s);
    break;
  case ZEK_ALIGN_VCENTRE:
    // capitals centred between y1 and y2
    base = std::lround((static_cast<double>(y1) + y2) / 2.0 + CAP_EM * s->em / 2.0);
    break;
  case ZEK_ALIGN_TOP:
    base = static_cast<long>(y1) + Ascent(s);
    break;
  default:
    base = y2;
    break;
  }
  if (x < INT_MIN || x > INT_MAX || base < INT_MIN || base > INT_MAX) return;
  pxText(static_cast<int>(x), static_cast<int>(base), text,
         static_cast<int>(std::min<size_t>(len, INT_MAX)));
}

void pxRTxt(int x, int y, const char *text, int n, int flags) {
  const Zek_Px_Call call;
  if (call.record)
    Zek_Px_Record("pxRTxt %d %d %s %d %d", x, y, Zek_Px_Quoted(text, n).c_str(), n, flags);
  pxBTxt(x, y, x, y, text, n, flags);
}
