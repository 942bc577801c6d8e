// Fonts and marked-up text of the viewer. Every byte is placed at its
// advance from the fixed metric table, so that the layout is the same on
// every machine; the glyphs come from the DejaVu faces through FreeType.
#include "platform/oliview/olitextrun.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "platform/orvantwin/font_metrics.h"
#include "platform/orvantwin/zekfont.h"

namespace {

const unsigned char MARKUP_BYTE = 0xCE;
const int COLOR_OFF_CODE = 768;

// Symbol glyphs wider than the table's advance are narrowed to fit it, but
// not below this factor; what remains spills evenly into both neighbours.
const double MIN_GLYPH_X_SCALE = 0.75;

const double SUB_SIZE = 0.7, SUB_RISE = -0.25, SUPER_RISE = 0.4, SMALL_SIZE = 0.8;
const double UNDERLINE_WIDTH = 0.05, UNDERLINE_DROP = 0.12;

// The normal size, whose digit 0 is as far as a text may run past a tab
// stop and still count as meant to end before it.
const double NORMAL_SIZE_PT = 10.0;

struct Loaded_Face {
  cairo_font_face_t *cairo;
  unsigned int glyph[256]; // glyph index of each byte's character, 0 if none
  double natural_em[256];  // the glyph's own advance in em
};

int Fonts_State = 0; // 0 not tried, 1 ready, -1 missing
Loaded_Face Faces[2];

int Face_Index(int face) {
  return face == OLI_FACE_BOLD ? 1 : 0;
}

int Metric_Font(int face) {
  return face == OLI_FACE_BOLD ? FONT_METRIC_BOLD : FONT_METRIC_REGULAR;
}

// Takes the platform's DejaVu Sans faces on the first call.
bool Ensure_Fonts(void) {
  if (Fonts_State != 0) return Fonts_State > 0;
  Fonts_State = -1;
  for (int f = 0; f < 2; ++f) {
    Loaded_Face &lf = Faces[f];
    lf.cairo = Zek_Font_Face(f, 0);
    if (!lf.cairo) return false;
    for (int b = 0; b < 256; ++b) {
      lf.glyph[b] = Zek_Font_Glyph(f, 0, static_cast<unsigned char>(b));
      lf.natural_em[b] = Zek_Font_Glyph_Advance_Em(f, 0, static_cast<unsigned char>(b));
    }
  }
  Fonts_State = 1;
  return true;
}

void Append_Utf8(unsigned int code, std::string *out) {
  if (code < 0x80) {
    out->push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out->push_back(static_cast<char>(0xC0 | (code >> 6)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out->push_back(static_cast<char>(0xE0 | (code >> 12)));
    out->push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out->push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

double Byte_Width_Pt(int face, double size_pt, unsigned char byte) {
  return Font_Metric_Width(Metric_Font(face), byte) * size_pt / Font_Metric_Units_Per_Em();
}

// Draws the bytes at their table advances; the current font face, size and
// source of the context are used. Returns the x after the last byte.
double Show_Glyph_Bytes(cairo_t *cr, int face, double size_pt, double x, double baseline,
                        const char *text, size_t n) {
  const Loaded_Face &lf = Faces[Face_Index(face)];
  std::vector<cairo_glyph_t> glyphs;
  std::vector<cairo_text_cluster_t> clusters;
  std::string utf8;
  double group_scale = 1.0;
  auto flush = [&]() {
    if (glyphs.empty()) return;
    cairo_matrix_t m;
    cairo_matrix_init_scale(&m, size_pt * group_scale, size_pt);
    cairo_set_font_matrix(cr, &m);
    cairo_show_text_glyphs(cr, utf8.data(), static_cast<int>(utf8.size()), glyphs.data(),
                           static_cast<int>(glyphs.size()), clusters.data(),
                           static_cast<int>(clusters.size()),
                           static_cast<cairo_text_cluster_flags_t>(0));
    glyphs.clear();
    clusters.clear();
    utf8.clear();
  };
  for (size_t i = 0; i < n; ++i) {
    const unsigned char b = static_cast<unsigned char>(text[i]);
    const double advance = Byte_Width_Pt(face, size_pt, b);
    if (advance <= 0.0 || lf.glyph[b] == 0) {
      x += advance;
      continue;
    }
    const double natural = lf.natural_em[b] * size_pt;
    double scale = 1.0, offset = 0.0;
    if (natural > 0.0 && std::fabs(natural - advance) > 1e-9) {
      if (natural > advance) scale = std::max(advance / natural, MIN_GLYPH_X_SCALE);
      offset = 0.5 * (advance - natural * scale);
    }
    if (scale != group_scale) {
      flush();
      group_scale = scale;
    }
    cairo_glyph_t g;
    g.index = lf.glyph[b];
    g.x = x + offset;
    g.y = baseline;
    glyphs.push_back(g);
    const size_t before = utf8.size();
    Append_Utf8(Oli_Glyph_Unicode(b), &utf8);
    cairo_text_cluster_t c;
    c.num_bytes = static_cast<int>(utf8.size() - before);
    c.num_glyphs = 1;
    clusters.push_back(c);
    x += advance;
  }
  flush();
  return x;
}

// Where a tab at x jumps to: the next stop after x, else the next multiple
// of the regular width, else one blank further. A text that ran past a stop
// by a little (less than a digit of the normal size) was meant to end before
// it: of two tabs after it the first is taken by that stop, so that the
// field after them stands at the next stop, not at the one after it.
// first_of_tabs: the tab follows text and another tab follows it.
double Next_Tab_X(const Oli_Tabs_Pt *tabs, double x, double blank_pt, bool first_of_tabs) {
  const double eps = 1e-9;
  const double overrun = Byte_Width_Pt(OLI_FACE_REGULAR, NORMAL_SIZE_PT, '0');
  if (tabs && first_of_tabs) {
    const int count = std::min(std::max(tabs->count, 0), 100);
    for (int i = 0; i < count; ++i) {
      const double s = tabs->stop[i];
      if (std::isfinite(s) && s < x - eps && x - s < overrun) return x;
    }
    if (count == 0 && std::isfinite(tabs->width) && tabs->width > overrun) {
      const double s = std::floor((x + eps) / tabs->width) * tabs->width;
      if (s > 0 && s < x - eps && x - s < overrun) return x;
    }
  }
  if (tabs) {
    const int count = std::min(std::max(tabs->count, 0), 100);
    bool found = false;
    double best = 0.0;
    for (int i = 0; i < count; ++i) {
      const double s = tabs->stop[i];
      if (std::isfinite(s) && s > x + eps && (!found || s < best)) {
        best = s;
        found = true;
      }
    }
    if (found) return best;
    if (std::isfinite(tabs->width) && tabs->width > 0.0)
      return (std::floor((x + eps) / tabs->width) + 1.0) * tabs->width;
  }
  return x + blank_pt;
}

double Run_Size(const Oli_Run &run, double size_pt) {
  return size_pt * run.size_factor;
}

// x after one run that starts at x; first_of_tabs: a tab between text and
// another tab.
double Run_Advance(const Oli_Run &run, double size_pt, const Oli_Tabs_Pt *tabs, double x,
                   bool first_of_tabs) {
  const double rs = Run_Size(run, size_pt);
  if (run.tab) return Next_Tab_X(tabs, x, Byte_Width_Pt(run.face, rs, ' '), first_of_tabs);
  return x + Oli_Text_Width_Pt(run.face, rs, run.text.data(), run.text.size());
}

// Whether run i is a tab between text and another tab.
bool First_Of_Tabs(const std::vector<Oli_Run> &runs, size_t i) {
  return i > 0 && !runs[i - 1].tab && i + 1 < runs.size() && runs[i + 1].tab;
}

bool Same_Style(const Oli_Run &a, const Oli_Run &b) {
  return a.face == b.face && a.size_factor == b.size_factor && a.rise_factor == b.rise_factor &&
         a.underline == b.underline && a.colored == b.colored &&
         (!a.colored || (a.r == b.r && a.g == b.g && a.b == b.b));
}

void Style_From_State(const Oli_Markup_State &st, Oli_Run *run) {
  run->text.clear();
  run->tab = 0;
  run->face = (st.emphasis || st.bold) ? OLI_FACE_BOLD : OLI_FACE_REGULAR;
  run->size_factor = (st.sub || st.super) ? SUB_SIZE : st.small ? SMALL_SIZE : 1.0;
  run->rise_factor = st.sub ? SUB_RISE : st.super ? SUPER_RISE : 0.0;
  run->underline = (st.underline || st.heading_underline) ? 1 : 0;
  run->colored = st.colored;
  run->r = st.colored ? st.r : 0.0;
  run->g = st.colored ? st.g : 0.0;
  run->b = st.colored ? st.b : 0.0;
}

void Append_Text_Byte(const Oli_Markup_State &st, char byte, std::vector<Oli_Run> *runs) {
  Oli_Run style;
  Style_From_State(st, &style);
  if (runs->empty() || runs->back().tab || !Same_Style(runs->back(), style)) runs->push_back(style);
  runs->back().text.push_back(byte);
}

// Reads the colour escape whose '{' stands at line[open]; returns the index
// after it (its '}', or the line end when it has none). A well-formed escape
// changes the state; a malformed one is skipped whole.
size_t Parse_Color_Escape(const char *line, size_t n, size_t open, Oli_Markup_State *state) {
  size_t close = open + 1;
  while (close < n && line[close] != '}') ++close;
  if (close >= n) return n;
  size_t i = open + 1;
  if (i >= close || line[i] != 'C') return close + 1;
  ++i;
  long values[5];
  int count = 0;
  while (i < close) {
    if (line[i] == ' ') {
      ++i;
      continue;
    }
    if (line[i] < '0' || line[i] > '9' || count == 5) return close + 1;
    // the number must be separated from the 'C' or the previous one
    if (line[i - 1] != ' ') return close + 1;
    long v = 0;
    int digits = 0;
    while (i < close && line[i] >= '0' && line[i] <= '9') {
      if (++digits > 6) return close + 1;
      v = v * 10 + (line[i] - '0');
      ++i;
    }
    values[count++] = v;
  }
  if (count == 1 && values[0] == COLOR_OFF_CODE) {
    state->colored = 0;
  } else if (count == 4 && values[1] <= 255 && values[2] <= 255 && values[3] <= 255) {
    state->colored = 1;
    state->r = values[1] / 255.0;
    state->g = values[2] / 255.0;
    state->b = values[3] / 255.0;
  }
  return close + 1;
}

// One piece of a line for wrapping: a byte of a run, or a tab run.
struct Wrap_Atom {
  size_t run;
  size_t pos; // byte in the run's text; unused for a tab
};

// x after atom k that starts at x.
double Atom_Advance(const std::vector<Oli_Run> &runs, const std::vector<Wrap_Atom> &atoms, size_t k,
                    double size_pt, const Oli_Tabs_Pt *tabs, double x) {
  const Wrap_Atom &a = atoms[k];
  const Oli_Run &run = runs[a.run];
  if (run.tab)
    return Run_Advance(run, size_pt, tabs, x,
                       k > 0 && !runs[atoms[k - 1].run].tab && k + 1 < atoms.size() &&
                           runs[atoms[k + 1].run].tab);
  return x + Byte_Width_Pt(run.face, Run_Size(run, size_pt),
                           static_cast<unsigned char>(run.text[a.pos]));
}

void Append_Atom(const std::vector<Oli_Run> &runs, const Wrap_Atom &a, size_t *last_run,
                 std::vector<Oli_Run> *line) {
  const Oli_Run &run = runs[a.run];
  if (run.tab || line->empty() || *last_run != a.run) {
    Oli_Run piece = run;
    piece.text.clear();
    line->push_back(piece);
    *last_run = a.run;
  }
  if (!run.tab) line->back().text.push_back(run.text[a.pos]);
}

bool Is_Blank(const std::vector<Oli_Run> &runs, const Wrap_Atom &a) {
  const Oli_Run &run = runs[a.run];
  return !run.tab && run.text[a.pos] == ' ';
}

// From atom i at x: the blanks up to *word (x there in *xb), then the word
// up to *end (x after it in *xw).
void Next_Word(const std::vector<Oli_Run> &runs, const std::vector<Wrap_Atom> &atoms, size_t i,
               double x, double size_pt, const Oli_Tabs_Pt *tabs, size_t *word, double *xb,
               size_t *end, double *xw) {
  *word = i;
  *xb = x;
  while (*word < atoms.size() && Is_Blank(runs, atoms[*word]))
    *xb = Atom_Advance(runs, atoms, *word, size_pt, tabs, *xb), ++*word;
  *end = *word;
  *xw = *xb;
  while (*end < atoms.size() && !Is_Blank(runs, atoms[*end]))
    *xw = Atom_Advance(runs, atoms, *end, size_pt, tabs, *xw), ++*end;
}

// A word made only of a dash, closing brackets or punctuation (" -", ")",
// "!!") belongs to the word before it: a line never starts with it. So does
// an equals sign, which keeps a symbol with its value.
bool Is_Trailing_Mark(const std::vector<Oli_Run> &runs, const std::vector<Wrap_Atom> &atoms,
                      size_t begin, size_t end) {
  if (begin >= end) return false;
  for (size_t k = begin; k < end; ++k) {
    const Oli_Run &run = runs[atoms[k].run];
    if (run.tab) return false;
    const char ch = run.text[atoms[k].pos];
    if (ch == '\0' || !strchr("-)]}.,;:!?%=\xAF", ch)) return false;
  }
  return true;
}

// Whether the word is the equals sign alone: the word after it is its value.
bool Is_Equals_Sign(const std::vector<Oli_Run> &runs, const std::vector<Wrap_Atom> &atoms,
                    size_t begin, size_t end) {
  return end == begin + 1 && !runs[atoms[begin].run].tab &&
         runs[atoms[begin].run].text[atoms[begin].pos] == '=';
}

bool Has_Tab(const std::vector<Oli_Run> &runs, const std::vector<Wrap_Atom> &atoms, size_t begin,
             size_t end) {
  for (size_t k = begin; k < end; ++k)
    if (runs[atoms[k].run].tab) return true;
  return false;
}

// Whether the text is a unit of the lists: a base unit with its exponent
// ("mm", "cm\xFD", "cm" and a raised "4", "mm" and a raised "-1"), or two or
// three of them joined by "/" ("N/mm\xFD", "kN/m", "kNm/rad"). raised marks
// the bytes of a raised run, which may be an exponent.
bool Is_Unit_Text(const std::string &text, const std::vector<char> &raised) {
  static const char *const Bases[] = {"mm",  "cm", "m",  "kN",  "kNm", "MN",
                                      "MNm", "N",  "Nm", "Nmm", "rad", "\xF8"};
  size_t part = 0, slashes = 0;
  while (part <= text.size()) {
    size_t stop = text.find('/', part);
    if (stop == std::string::npos) stop = text.size();
    // The exponent: the signs of a square or a cube, or raised digits.
    size_t base_end = stop;
    while (base_end > part) {
      const char ch = text[base_end - 1];
      const bool raised_digit =
          raised[base_end - 1] && (isdigit(static_cast<unsigned char>(ch)) || ch == '-');
      if (ch != '\xFD' && ch != '\xFC' && !raised_digit) break;
      --base_end;
    }
    const std::string base = text.substr(part, base_end - part);
    bool known = false;
    for (const char *unit : Bases) known = known || base == unit;
    if (!known) return false;
    if (stop == text.size()) return true;
    if (++slashes > 2) return false;
    part = stop + 1;
  }
  return false;
}

// The word of the bytes from begin to end, and which of them are raised,
// punctuation at its end left out; false when a tab stands in it.
bool Word_Of(const std::vector<Oli_Run> &runs, const std::vector<Wrap_Atom> &atoms, size_t begin,
             size_t end, std::string *word, std::vector<char> *raised) {
  for (size_t k = begin; k < end; ++k) {
    const Oli_Run &run = runs[atoms[k].run];
    if (run.tab) return false;
    word->push_back(run.text[atoms[k].pos]);
    raised->push_back(run.rise_factor > 0 ? 1 : 0);
  }
  while (word->size() > 1 && word->back() != '\0' && strchr(",;:.)]!?", word->back())) {
    word->pop_back();
    raised->pop_back();
  }
  return true;
}

// The atoms of a line of runs in order.
std::vector<Wrap_Atom> Atoms_Of(const std::vector<Oli_Run> &runs) {
  std::vector<Wrap_Atom> atoms;
  for (size_t r = 0; r < runs.size(); ++r) {
    if (runs[r].tab)
      atoms.push_back({r, 0});
    else
      for (size_t p = 0; p < runs[r].text.size(); ++p) atoms.push_back({r, p});
  }
  return atoms;
}

// A unit after a number ("200.0 mm", "1020.3 kNm", "30.17 N/mm\xFD", "144.6
// mm,") belongs to the number: a line never starts with it. Punctuation after
// the unit goes with it.
bool Is_Unit_After_Number(const std::vector<Oli_Run> &runs, const std::vector<Wrap_Atom> &atoms,
                          size_t number_end, size_t begin, size_t end) {
  const size_t Longest = 16;
  if (number_end == 0 || begin >= end || end - begin > Longest) return false;
  const Oli_Run &last = runs[atoms[number_end - 1].run];
  if (last.tab || !isdigit(static_cast<unsigned char>(last.text[atoms[number_end - 1].pos])))
    return false;
  std::string word;
  std::vector<char> raised;
  return Word_Of(runs, atoms, begin, end, &word, &raised) && Is_Unit_Text(word, raised);
}

} // namespace

int Oli_Fonts_Ready(void) {
  return Ensure_Fonts() ? 1 : 0;
}

cairo_font_face_t *Oli_Get_Font_Face(int face) {
  if (!Ensure_Fonts()) return nullptr;
  return Faces[Face_Index(face)].cairo;
}

std::string Oli_Text_To_Utf8(const char *text, size_t n) {
  std::string out;
  if (!text) return out;
  out.reserve(n * 2);
  for (size_t i = 0; i < n; ++i)
    Append_Utf8(Oli_Glyph_Unicode(static_cast<unsigned char>(text[i])), &out);
  return out;
}

double Oli_Text_Width_Pt(int face, double size_pt, const char *text, size_t n) {
  if (!text) return 0.0;
  long units = 0;
  for (size_t i = 0; i < n; ++i)
    units += Font_Metric_Width(Metric_Font(face), static_cast<unsigned char>(text[i]));
  return units * size_pt / Font_Metric_Units_Per_Em();
}

void Oli_Draw_Plain_Text(cairo_t *cr, int face, double size_pt, double x, double baseline,
                         const char *text, size_t n) {
  if (!cr || !text || n == 0 || !(size_pt > 0.0) || !std::isfinite(size_pt)) return;
  if (!Ensure_Fonts()) return;
  cairo_save(cr);
  cairo_set_font_face(cr, Faces[Face_Index(face)].cairo);
  Show_Glyph_Bytes(cr, face, size_pt, x, baseline, text, n);
  cairo_restore(cr);
}

void Init_Oli_Markup_State(Oli_Markup_State *state) {
  if (!state) return;
  memset(state, 0, sizeof *state);
}

void Oli_Parse_Markup(const char *line, size_t n, Oli_Markup_State *state,
                      std::vector<Oli_Run> *runs) {
  if (!runs) return;
  runs->clear();
  if (!line || !state) return;
  // An underlined sub-heading is one line: the next line starts without it.
  state->heading_underline = 0;
  size_t i = 0;
  while (i < n) {
    const unsigned char b = static_cast<unsigned char>(line[i]);
    if (b != MARKUP_BYTE) {
      Append_Text_Byte(*state, line[i], runs);
      ++i;
      continue;
    }
    if (i + 1 >= n) break; // a markup byte at the line end is dropped
    const char c = line[i + 1];
    i += 2;
    switch (c) {
    case 'H':
      state->emphasis = 1;
      break;
    case 'B':
    case 'b': // the bold of the check lines and table rows
      state->bold = 1;
      break;
    case '\\':
      state->sub = 1;
      state->super = 0;
      break;
    case '/':
      state->super = 1;
      state->sub = 0;
      break;
    case 'S':
      state->small = 1;
      break;
    case 'u':
      state->underline = !state->underline;
      break;
    case '_':
      state->heading_underline = 1;
      break;
    case 'r':
      state->emphasis = state->bold = state->sub = state->super = state->small = 0;
      state->underline = state->heading_underline = 0;
      break;
    case 't': {
      Oli_Run tab;
      Style_From_State(*state, &tab);
      tab.tab = 1;
      runs->push_back(tab);
      break;
    }
    case '@':
      break; // heading-number marker: nothing to draw
    case '{':
      i = Parse_Color_Escape(line, n, i - 1, state);
      break;
    default:
      i -= 1;
      break; // unknown: the markup byte alone is dropped
    }
  }
}

double Oli_Measure_Runs(const std::vector<Oli_Run> &runs, double size_pt, const Oli_Tabs_Pt *tabs,
                        double x0) {
  double x = x0;
  for (size_t i = 0; i < runs.size(); ++i)
    x = Run_Advance(runs[i], size_pt, tabs, x, First_Of_Tabs(runs, i));
  return x - x0;
}

int Oli_Runs_Start_With_Unit(const std::vector<Oli_Run> &runs) {
  const std::vector<Wrap_Atom> atoms = Atoms_Of(runs);
  size_t begin = 0;
  while (begin < atoms.size() && Is_Blank(runs, atoms[begin])) ++begin;
  size_t end = begin;
  while (end < atoms.size() && !Is_Blank(runs, atoms[end]) && !runs[atoms[end].run].tab) ++end;
  std::string word;
  std::vector<char> raised;
  if (end == begin || !Word_Of(runs, atoms, begin, end, &word, &raised)) return 0;
  return Is_Unit_Text(word, raised) ? 1 : 0;
}

int Oli_Runs_End_With_Digit(const std::vector<Oli_Run> &runs) {
  for (size_t r = runs.size(); r-- > 0;) {
    if (runs[r].tab) return 0;
    const std::string &text = runs[r].text;
    const size_t last = text.find_last_not_of(' ');
    if (last != std::string::npos) return isdigit(static_cast<unsigned char>(text[last])) ? 1 : 0;
  }
  return 0;
}

void Oli_Wrap_Runs(const std::vector<Oli_Run> &runs, double size_pt, const Oli_Tabs_Pt *tabs,
                   double max_width, std::vector<std::vector<Oli_Run>> *lines) {
  if (!lines) return;
  lines->clear();
  if (!(max_width > 0.0) || !std::isfinite(max_width)) {
    lines->push_back(runs); // no room given: the line stays whole
    return;
  }
  const std::vector<Wrap_Atom> atoms = Atoms_Of(runs);
  const double limit = max_width + 1e-9;
  std::vector<Oli_Run> line;
  size_t last_run = 0;
  double x = 0.0;
  bool has_word = false; // the line holds something besides leading blanks
  size_t i = 0;
  while (i < atoms.size()) {
    // the blanks before the next word, then the word
    size_t word, end;
    double xb, xw;
    Next_Word(runs, atoms, i, x, size_pt, tabs, &word, &xb, &end, &xw);
    // The marks after the word go with it, and so does the unit after a
    // number; after an equals sign its value (with its unit and marks) too,
    // so that a symbol, its "=" and its value stay on one line.
    size_t unit_end = end, number_end = end, sign_end = end;
    double xu = xw, xs = xw;
    bool value_due = false;
    while (unit_end < atoms.size()) {
      size_t mark, mark_end;
      double xm0, xm;
      Next_Word(runs, atoms, unit_end, xu, size_pt, tabs, &mark, &xm0, &mark_end, &xm);
      if (mark >= mark_end) break;
      const bool sign = Is_Equals_Sign(runs, atoms, mark, mark_end);
      const bool value = value_due && !Has_Tab(runs, atoms, mark, mark_end);
      if (!value && !Is_Trailing_Mark(runs, atoms, mark, mark_end) &&
          !(unit_end == number_end &&
            Is_Unit_After_Number(runs, atoms, number_end, mark, mark_end)))
        break;
      if (value) number_end = mark_end;
      value_due = sign;
      unit_end = mark_end;
      xu = xm;
      // Where the symbol and its "=" end, before the first value.
      if (sign && sign_end == end) sign_end = mark_end, xs = xm;
    }
    if (end > word && xu > limit && !has_word) {
      // Wider than a line: the symbol with its "=", else the word alone.
      if (sign_end > end && xs <= limit)
        unit_end = sign_end, xu = xs;
      else if (xw <= limit)
        unit_end = end, xu = xw;
    }
    if (xu <= limit || (end == word && !has_word)) {
      end = unit_end;
      // fits; trailing blanks that overflow at the end of the text are dropped
      for (size_t k = i; k < end; ++k) {
        const double nx = Atom_Advance(runs, atoms, k, size_pt, tabs, x);
        if (end == word && nx > limit) break;
        Append_Atom(runs, atoms[k], &last_run, &line);
        x = nx;
      }
      has_word = has_word || end > word;
      i = end;
      continue;
    }
    if (has_word) {
      // break at the blanks: they vanish, the word opens the next line
      lines->push_back(line);
      line.clear();
      x = 0.0;
      has_word = false;
      i = word;
      continue;
    }
    // the word alone is too wide for the line: break it where it no longer
    // fits, keeping at least one byte on each line
    for (size_t k = i; k < word; ++k) {
      Append_Atom(runs, atoms[k], &last_run, &line);
      x = Atom_Advance(runs, atoms, k, size_pt, tabs, x);
    }
    size_t k = word;
    while (k < end) {
      const double nx = Atom_Advance(runs, atoms, k, size_pt, tabs, x);
      if (nx > limit && (k > word || !line.empty())) break;
      Append_Atom(runs, atoms[k], &last_run, &line);
      x = nx;
      ++k;
    }
    lines->push_back(line);
    line.clear();
    x = 0.0;
    has_word = false;
    i = k;
  }
  if (!line.empty() || lines->empty()) lines->push_back(line);
}

void Oli_Draw_Runs(cairo_t *cr, const std::vector<Oli_Run> &runs, double size_pt,
                   const Oli_Tabs_Pt *tabs, double x0, double baseline) {
  if (!cr || !(size_pt > 0.0) || !std::isfinite(size_pt)) return;
  if (!Ensure_Fonts()) return;
  double x = 0.0; // from x0, where the tab stops are measured from
  for (size_t i = 0; i < runs.size(); ++i) {
    const Oli_Run &run = runs[i];
    const double start = x;
    x = Run_Advance(run, size_pt, tabs, x, First_Of_Tabs(runs, i));
    if (run.tab || run.text.empty()) continue;
    const double rs = Run_Size(run, size_pt);
    cairo_save(cr);
    if (run.colored) cairo_set_source_rgb(cr, run.r, run.g, run.b);
    cairo_set_font_face(cr, Faces[Face_Index(run.face)].cairo);
    Show_Glyph_Bytes(cr, run.face, rs, x0 + start, baseline - run.rise_factor * size_pt,
                     run.text.data(), run.text.size());
    if (run.underline) {
      cairo_new_path(cr);
      cairo_set_line_width(cr, UNDERLINE_WIDTH * size_pt);
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      const double y = baseline + UNDERLINE_DROP * size_pt;
      cairo_move_to(cr, x0 + start, y);
      cairo_line_to(cr, x0 + x, y);
      cairo_stroke(cr);
    }
    cairo_restore(cr);
  }
}
