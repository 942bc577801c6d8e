// Reader and renderer of the plot file. The header is read line by line;
// tables and entities are read as a stream of tokens (a framed text «...»
// is one token), each record running up to the next keyword, so that a
// damaged record is reported once and the next one is read again.
#include "platform/oliview/spfview.h"

#include <cairo-pdf.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/oliview/olilayout.h"
#include "platform/oliview/olitextrun.h"
#include "platform/oliview/oliunits.h"
#include "platform/oliview/oliview.h"
#include "zeklib/zeksave.h"

namespace {

// The plot file is handled as single bytes, and each frame mark is one byte. A text between two
// frames is kept undecoded, byte for byte.
const char FRAME_OPEN = '\xAE';  // «
const char FRAME_CLOSE = '\xAF'; // »
// The first line must equal this whole once a trailing carriage return is gone. Otherwise
// Read_Header gives up and the body is read from offset 0.
const char *const PLOT_MAGIC = "orvant-Planvo (1.0)A";

const double A4_SHORT_PT = 210.0 * OLI_PT_PER_MM;
const double A4_LONG_PT = 297.0 * OLI_PT_PER_MM;
// Kept free on all four sides of the plot's frame. On an upright A4 page this leaves 210 - 30 =
// 180 mm by 297 - 30 = 267 mm.
const double MARGIN_PT = 1.5 * OLI_PT_PER_CM;
const double TITLE_SIZE_PT = 7.0;
// Measured from the top of the page. 0.9 cm lies inside the 1.5 cm margin, so the title stands
// above the frame of the plot.
const double TITLE_BASELINE_PT = 0.9 * OLI_PT_PER_CM;
// Thinner pens are drawn with this width so that they stay visible.
const double MIN_LINE_PT = 0.25;
// Capital height of DejaVu Sans in ems: a text of height h is set in h / this.
const double CAP_HEIGHT_EM = 0.729;
// More hatch lines than this in one area are drawn as a solid fill.
const double MAX_HATCH_LINES = 100000.0;
// Used by Draw_Text when neither the text's own font nor font 0 is in the font table.
const double DEFAULT_FONT_HEIGHT_MM = 1.8;

// Subscripts of Spf_Plot::table_rows, where Read_Table adds up the rows of each kind of table.
enum { TAB_COLORS, TAB_PENS, TAB_LINETYPES, TAB_FONTS, TAB_FILLINGS, TAB_COORDINATES, TAB_LAYERS };
// Where the reader stands among the section marks. Read_Section moves from one state to the next,
// and Read_Body uses the state to report records in the wrong place.
enum { SEC_NONE, SEC_TABLES, SEC_AFTER_TABLES, SEC_ENTITIES, SEC_END };

// Tokens view the bytes being read.
struct Token {
  std::string_view text; // a framed text without its frame bytes
  int line;
  // A framed token is never taken as a keyword, a number or a word, so a text such as «-line»
  // cannot start a record.
  int framed;
  int closed; // framed text with its closing byte
};

// State shared by the functions that read one file. Tables and entities go into plot, while the
// rest tells where the reader is and what it has already reported.
struct Reader {
  const char *name;
  FILE *report;
  Spf_Plot *plot;
  // Keys already reported through First_Time, such as "pen 7" or "after-end".
  std::set<std::string> once;
  int section;
  // The layer and coordinate system in force. Read_Setting changes them, New_Entity stamps them on
  // each entity, and both start at 0.
  int layer;
  int coorsys;
  // Groups open at this point; it never falls below 0, because a surplus closing mark is reported
  // and not counted.
  int depth;
  int found; // something of a plot file was read
};

// Reports one fault of the input and counts it in the plot. The format attribute lets the compiler
// check the arguments against the format string, which a variadic function would otherwise leave
// unchecked.
void Problem(Reader *r, int line, const char *format, ...) __attribute__((format(printf, 3, 4)));
void Problem(Reader *r, int line, const char *format, ...) {
  // vsnprintf cuts a longer message here and still ends it with a zero byte.
  char message[320];
  va_list args;
  va_start(args, format);
  vsnprintf(message, sizeof message, format, args);
  va_end(args);
  fprintf(r->report, "%s:%d: %s\n", r->name, line, message);
  r->plot->problems++;
}

// The first report under a key; later ones of the same kind are dropped.
int First_Time(Reader *r, const std::string &key) {
  // insert returns true in second when the key was new. Keys carry their kind as well as the
  // number, so "pen 7" does not silence "colour 7".
  return r->once.insert(key).second;
}

// Copies at most room - 1 bytes and always ends dest with a zero byte. room must be at least 1,
// since room - 1 would wrap around for 0.
void Copy_Bounded(char *dest, size_t room, const std::string &text) {
  size_t n = text.size() < room - 1 ? text.size() : room - 1;
  memcpy(dest, text.data(), n);
  dest[n] = '\0';
}

// The token shortened for a message.
std::string Shown(const Token *t) {
  // Next returns null when a record has run out of tokens, and this is how that reads in a
  // message.
  if (!t) return "the end of the record";
  std::string text(t->text.substr(0, 24));
  for (char &c : text) {
    // Control bytes, tabs among them in a framed text, would disturb the one-line report.
    if (static_cast<unsigned char>(c) < 0x20) c = '?';
  }
  // A token of 30 bytes shows its first 24 and then "...", while one of exactly 24 is shown whole.
  return "\"" + text + (t->text.size() > 24 ? "...\"" : "\"");
}

// Plain comparisons do not depend on the locale and also take bytes above 0x7F, which are negative
// where char is signed and may not go to isspace uncast.
int Is_Space(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

// A record starts at '*' or at '-' followed by a letter. "-12.5" and a lone "-" are therefore
// arguments, while "-pens" ends the record before it.
int Is_Keyword(const Token &t) {
  if (t.framed || t.text.empty()) return 0;
  if (t.text[0] == '*') return 1;
  return t.text[0] == '-' && t.text.size() > 1 &&
         std::isalpha(static_cast<unsigned char>(t.text[1]));
}

// Splits bytes from start on, where line is the number of the line that start lies in. The tokens
// point into bytes, so the string must outlive them and must not change.
void Tokenize(const std::string &bytes, size_t start, int line, std::vector<Token> *tokens) {
  size_t i = start, n = bytes.size();
  while (i < n) {
    char c = bytes[i];
    // Tested before Is_Space, which also accepts a line end but would not count the line.
    if (c == '\n') {
      ++line;
      ++i;
      continue;
    }
    if (Is_Space(c)) {
      ++i;
      continue;
    }
    Token t;
    t.line = line;
    t.framed = c == FRAME_OPEN;
    t.closed = 0;
    if (t.framed) {
      // A framed text never holds a line end: an open frame ends with its line.
      size_t j = i + 1;
      while (j < n && bytes[j] != FRAME_CLOSE && bytes[j] != '\n' && bytes[j] != '\r') ++j;
      // The view leaves out both frame bytes, so «» gives a framed token with an empty text.
      t.text = std::string_view(bytes.data() + i + 1, j - i - 1);
      if (j < n && bytes[j] == FRAME_CLOSE) {
        t.closed = 1;
        ++j;
      }
      // For an unclosed frame this is the line end itself, which the outer loop then sees and
      // counts.
      i = j;
    } else {
      // The first byte is neither a space nor an opening frame, so the token has at least one byte
      // and the outer loop moves on. An opening frame also ends a token: 5«abc» gives two.
      size_t j = i;
      while (j < n && !Is_Space(bytes[j]) && bytes[j] != FRAME_OPEN) ++j;
      t.text = std::string_view(bytes.data() + i, j - i);
      i = j;
    }
    tokens->push_back(t);
  }
}

// Succeeds when the whole token is one finite number, and leaves *value alone otherwise. A null
// token counts as a failure, so the result of Next can be passed straight in.
int To_Double(const Token *t, double *value) {
  if (!t || t->framed || t->text.empty()) return 0;
  const char *begin = t->text.data(), *end = begin + t->text.size();
  double v = 0.0;
  std::from_chars_result res = std::from_chars(begin, end, v);
  // "12mm" leaves bytes over, "1e400" is out of range, and "inf" and "nan" are parsed by
  // from_chars but refused by isfinite.
  if (res.ec != std::errc() || res.ptr != end || !std::isfinite(v)) return 0;
  *value = v;
  return 1;
}

// Reads a whole number after skip leading bytes: "#12" with skip 1 gives 12. A bare "#", "1.5" and
// a number too large for int fail and leave *value as it was.
int To_Int(const Token *t, size_t skip, int *value) {
  if (!t || t->framed || t->text.size() <= skip) return 0;
  const char *begin = t->text.data() + skip, *end = t->text.data() + t->text.size();
  int v = 0;
  std::from_chars_result res = std::from_chars(begin, end, v);
  if (res.ec != std::errc() || res.ptr != end) return 0;
  *value = v;
  return 1;
}

// Reads the arguments of one record; the first failure is kept for the report.
struct Cursor {
  // Not owned: the vector must outlive the cursor.
  const std::vector<Token> *tokens;
  // The next token to take, and the position just after the record's last one.
  size_t pos, end;
  int line; // line of the last token taken, or of the keyword
  // Once set, Next yields nothing more, so a chain of reads after a failure cannot take tokens or
  // replace the reason in why.
  int failed;
  std::string why;
};

// Covers the tokens from begin up to but not including end. Callers pass the position after the
// keyword and the keyword's line, which a report uses when no token follows.
Cursor Make_Cursor(const std::vector<Token> &tokens, size_t begin, size_t end, int line) {
  Cursor c;
  c.tokens = &tokens;
  c.pos = begin;
  c.end = end;
  c.line = line;
  c.failed = 0;
  return c;
}

// Returns null at the end of the record or after a failure. line moves only with a token taken, so
// a record that stops short is reported at its last token.
const Token *Next(Cursor *c) {
  if (c->failed || c->pos >= c->end) return nullptr;
  const Token *t = &(*c->tokens)[c->pos++];
  c->line = t->line;
  return t;
}

// Keeps the first failure and returns 0, so that a reader can return its result directly. t is the
// offending token, or null when the record ended.
int Fail(Cursor *c, const Token *t, const char *expected) {
  if (!c->failed) {
    c->failed = 1;
    c->why = std::string(expected) + " expected, found " + Shown(t);
  }
  return 0;
}

int Want_Double(Cursor *c, double *value) {
  const Token *t = Next(c);
  return To_Double(t, value) ? 1 : Fail(c, t, "a number");
}

int Want_Int(Cursor *c, int *value) {
  const Token *t = Next(c);
  return To_Int(t, 0, value) ? 1 : Fail(c, t, "a whole number");
}

// The range check here is what lets table readers, checks and drawing use the value as a table
// subscript without testing it again.
int Want_Index(Cursor *c, int *value) {
  const Token *t = Next(c);
  int v = 0;
  if (!To_Int(t, 0, &v) || v < 0 || v >= SPF_TABLE_SIZE) return Fail(c, t, "an index 0..255");
  *value = v;
  return 1;
}

// "@12" or "#12".
int Want_Ref(Cursor *c, char prefix, int *value) {
  const Token *t = Next(c);
  // The prefix alone is not enough: To_Int needs at least one more byte, so "@" fails while "@12"
  // gives 12.
  if (t && !t->framed && !t->text.empty() && t->text[0] == prefix && To_Int(t, 1, value)) return 1;
  char what[32];
  snprintf(what, sizeof what, "a number with %c", prefix);
  return Fail(c, t, what);
}

// The word must be a token of its own. "( @1" passes a test for "(", but "(@1" is one token and
// fails.
int Want_Word(Cursor *c, const char *word) {
  const Token *t = Next(c);
  if (t && !t->framed && t->text == word) return 1;
  std::string what = std::string("\"") + word + "\"";
  return Fail(c, t, what.c_str());
}

int Want_Framed(Cursor *c, std::string *text) {
  const Token *t = Next(c);
  if (!t || !t->framed) return Fail(c, t, "a framed text");
  // A text cut off by its line end is refused in a table row. Read_Text is more lenient: it
  // reports such a text and keeps it.
  if (!t->closed) return Fail(c, t, "a closed framed text");
  *text = std::string(t->text);
  return 1;
}

// Tokens left over make the record damaged. Table readers ask this before they store anything.
int Want_End(Cursor *c) {
  if (c->failed) return 0;
  if (c->pos < c->end) return Fail(c, &(*c->tokens)[c->pos], "the end of the record");
  return 1;
}

// ---- Tables -------------------------------------------------------------

int Read_Color_Row(Cursor *c, Spf_Plot *plot, int *index) {
  // Values are collected here and stored after Want_End succeeds, so a damaged row leaves an
  // earlier entry of the same index untouched. The other row readers work the same way with a
  // local struct.
  int rgb[3];
  if (!Want_Index(c, index)) return 0;
  for (int k = 0; k < 3; ++k) {
    if (!Want_Int(c, &rgb[k])) return 0;
    // Want_Int has already taken the value, so the token to name in the message is the one just
    // before pos.
    if (rgb[k] < 0 || rgb[k] > 255) return Fail(c, &(*c->tokens)[c->pos - 1], "a value 0..255");
  }
  if (!Want_End(c)) return 0;
  Spf_Color *color = &plot->colors[*index];
  color->r = rgb[0];
  color->g = rgb[1];
  color->b = rgb[2];
  color->defined = 1;
  return 1;
}

// A row is index, width in mm and colour index. The colour need not be defined yet; Check_Pen
// looks at that after the whole file is read.
int Read_Pen_Row(Cursor *c, Spf_Plot *plot, int *index) {
  Spf_Pen pen{};
  if (!Want_Index(c, index) || !Want_Double(c, &pen.width_mm)) return 0;
  if (pen.width_mm < 0.0) return Fail(c, &(*c->tokens)[c->pos - 1], "a width not below 0");
  if (!Want_Index(c, &pen.color) || !Want_End(c)) return 0;
  pen.defined = 1;
  plot->pens[*index] = pen;
  return 1;
}

// A row is index, count of dash pairs, a flag, and then two lengths for each pair: a count of 2 is
// followed by four lengths.
int Read_Linetype_Row(Cursor *c, Spf_Plot *plot, int *index) {
  Spf_Linetype type{};
  if (!Want_Index(c, index) || !Want_Int(c, &type.pairs)) return 0;
  if (type.pairs < 0 || 2 * type.pairs > SPF_DASH_MAX)
    return Fail(c, &(*c->tokens)[c->pos - 1], "a count of dash pairs 0..8");
  if (!Want_Int(c, &type.flag)) return 0;
  for (int k = 0; k < 2 * type.pairs; ++k) {
    if (!Want_Double(c, &type.dash_mm[k])) return 0;
    // cairo refuses negative dash lengths, and Set_Stroke_Style hands these on without another
    // check.
    if (type.dash_mm[k] < 0.0) return Fail(c, &(*c->tokens)[c->pos - 1], "a length not below 0");
  }
  if (!Want_End(c)) return 0;
  type.defined = 1;
  plot->linetypes[*index] = type;
  return 1;
}

int Read_Font_Row(Cursor *c, Spf_Plot *plot, int *index) {
  Spf_Font font{};
  std::string name;
  if (!Want_Index(c, index) || !Want_Framed(c, &name) || !Want_Int(c, &font.field_a) ||
      !Want_Int(c, &font.field_b) || !Want_Double(c, &font.height_mm))
    return 0;
  // Checked before the next value is taken, while the height is still the token before pos.
  if (font.height_mm <= 0.0) return Fail(c, &(*c->tokens)[c->pos - 1], "a height above 0");
  if (!Want_Double(c, &font.width_factor) || !Want_Double(c, &font.field_c) ||
      !Want_Double(c, &font.slant_deg) || !Want_Int(c, &font.field_d) || !Want_End(c))
    return 0;
  // Draw_Text shears by the tangent of this angle, which grows without limit towards 90 degrees
  // and is about 5.7 at 80.
  if (std::fabs(font.slant_deg) >= 80.0)
    return Fail(c, &(*c->tokens)[c->pos - 2], "a slant below 80 degrees");
  Copy_Bounded(font.name, sizeof font.name, name);
  font.defined = 1;
  plot->fonts[*index] = font;
  return 1;
}

// One angle serves the whole filling. Each line family then adds whether it is turned, its
// spacing, its pen and its line type.
int Read_Filling_Row(Cursor *c, Spf_Plot *plot, int *index) {
  Spf_Filling filling{};
  if (!Want_Index(c, index) || !Want_Double(c, &filling.angle_deg) || !Want_Int(c, &filling.count))
    return 0;
  if (filling.count < 1 || filling.count > SPF_HATCH_MAX)
    return Fail(c, &(*c->tokens)[c->pos - 1], "a count of line families 1..4");
  for (int k = 0; k < filling.count; ++k) {
    Spf_Hatch *hatch = &filling.hatch[k];
    if (!Want_Int(c, &hatch->turned) || !Want_Double(c, &hatch->spacing_mm)) return 0;
    // Hatch_Lines divides by the spacing to number its lines, so 0 must not get through.
    if (hatch->spacing_mm <= 0.0) return Fail(c, &(*c->tokens)[c->pos - 1], "a spacing above 0");
    if (!Want_Index(c, &hatch->pen) || !Want_Index(c, &hatch->linetype)) return 0;
  }
  if (!Want_End(c)) return 0;
  filling.defined = 1;
  plot->fillings[*index] = filling;
  return 1;
}

int Read_Coordinates_Row(Cursor *c, Spf_Plot *plot, int *index) {
  Spf_Coorsys sys{};
  std::string name;
  if (!Want_Index(c, index) || !Want_Framed(c, &name) || !Want_Double(c, &sys.ratio)) return 0;
  // Coorsys_Of divides 100 by this ratio.
  if (sys.ratio <= 0.0) return Fail(c, &(*c->tokens)[c->pos - 1], "a scale above 0");
  if (!Want_Int(c, &sys.field_a) || !Want_Double(c, &sys.offset_x) ||
      !Want_Double(c, &sys.offset_y))
    return 0;
  // Six more numbers must be present for the row to be whole; their values are not kept.
  double rest;
  for (int k = 0; k < 6; ++k) {
    if (!Want_Double(c, &rest)) return 0;
  }
  if (!Want_End(c)) return 0;
  Copy_Bounded(sys.name, sizeof sys.name, name);
  sys.defined = 1;
  plot->coorsys[*index] = sys;
  return 1;
}

// Both texts must be closed frames. They are cut to the room in Spf_Layer, and a cut is not
// reported.
int Read_Layer_Row(Cursor *c, Spf_Plot *plot, int *index) {
  Spf_Layer layer{};
  std::string name, description;
  if (!Want_Index(c, index) || !Want_Framed(c, &name) || !Want_Int(c, &layer.field_a) ||
      !Want_Int(c, &layer.field_b) || !Want_Framed(c, &description) || !Want_End(c))
    return 0;
  Copy_Bounded(layer.name, sizeof layer.name, name);
  Copy_Bounded(layer.description, sizeof layer.description, description);
  layer.defined = 1;
  plot->layers[*index] = layer;
  return 1;
}

// Reads one row through the cursor. On 1 the entry is stored and *index is its valid subscript; on
// 0 nothing is stored and the cursor's why holds the reason.
typedef int (*Row_Reader)(Cursor *c, Spf_Plot *plot, int *index);

// Ties the keyword of a table to its reader, to the word used in messages about a row, and to its
// place in table_rows.
struct Table_Entry {
  const char *keyword;
  const char *what;
  int table;
  Row_Reader read;
};

// Read_Body finds a table by comparing keywords here. A new kind of table needs a row here and a
// TAB_ number within the size of table_rows; the order of the rows does not matter.
const Table_Entry TABLES[] = {
    {"-colors", "colour", TAB_COLORS, Read_Color_Row},
    {"-pens", "pen", TAB_PENS, Read_Pen_Row},
    {"-linetypes", "line type", TAB_LINETYPES, Read_Linetype_Row},
    {"-fonts", "font", TAB_FONTS, Read_Font_Row},
    {"-fillings", "filling", TAB_FILLINGS, Read_Filling_Row},
    {"-coordinates", "coordinate system", TAB_COORDINATES, Read_Coordinates_Row},
    {"-layers", "layer", TAB_LAYERS, Read_Layer_Row},
};

// A table: its count on the keyword's line, then one row per line.
void Read_Table(Reader *r, const Table_Entry *entry, const std::vector<Token> &tokens, size_t at,
                size_t end) {
  // Rows are told apart by the line numbers of their tokens, not by counting values, so a row with
  // a missing or surplus value does not shift the rows below it.
  int keyword_line = tokens[at].line;
  size_t i = at + 1;
  size_t row_end = i;
  while (row_end < end && tokens[row_end].line == keyword_line) ++row_end;
  Cursor head = Make_Cursor(tokens, i, row_end, keyword_line);
  // -1 stands for an unknown count and switches off the comparison at the end.
  int announced = -1;
  if (!Want_Int(&head, &announced) || announced < 0 || !Want_End(&head)) {
    Problem(r, keyword_line, "damaged %s: the count of rows is damaged", entry->keyword + 1);
    announced = -1;
  }
  int rows = 0;
  // Covers this one table block, so an index repeated in a later block of the same kind is not
  // reported as a double.
  int defined_before[SPF_TABLE_SIZE] = {};
  for (i = row_end; i < end; i = row_end) {
    int line = tokens[i].line;
    row_end = i;
    while (row_end < end && tokens[row_end].line == line) ++row_end;
    Cursor row = Make_Cursor(tokens, i, row_end, line);
    int index = -1;
    // Damaged rows count too; otherwise one bad row would be reported a second time as a wrong
    // count.
    ++rows;
    if (!entry->read(&row, r->plot, &index)) {
      Problem(r, line, "damaged %s row: %s", entry->what, row.why.c_str());
      continue;
    }
    // The reader has already stored the row, so of two rows with the same index the later one
    // holds.
    if (defined_before[index]) Problem(r, line, "%s %d is defined twice", entry->what, index);
    defined_before[index] = 1;
  }
  // Added and not assigned, because the same table may occur more than once in a file.
  r->plot->table_rows[entry->table] += rows;
  if (announced >= 0 && announced != rows) {
    Problem(r, keyword_line, "%s: %d rows announced, %d found", entry->keyword + 1, announced,
            rows);
  }
}

// ---- Entities -----------------------------------------------------------

Spf_Entity New_Entity(Reader *r, int kind, int line) {
  // Every entity starts here and takes over the layer, coordinate system and group depth in force
  // at its place in the file. Later settings do not touch it.
  Spf_Entity e{};
  e.kind = kind;
  e.line = line;
  e.layer = r->layer;
  e.coorsys = r->coorsys;
  e.group_depth = r->depth;
  // -1 means none. Read_Area and Read_Text replace it with a checked index before the entity is
  // stored, and the drawing uses it for those kinds alone.
  e.filling = -1;
  e.font = -1;
  return e;
}

// "( @point x y ) #end pen linetype visible radius" of a line or an edge.
int Want_Edge_Body(Cursor *c, Spf_Edge *edge) {
  // An example is "( @1 0 0 ) #2 3 1 1 0": point 1 at the origin, ending at point 2, pen 3, line
  // type 1, visible, straight. The chain stops at the first mismatch, whose reason stays in the
  // cursor.
  return Want_Word(c, "(") && Want_Ref(c, '@', &edge->point) && Want_Double(c, &edge->x) &&
         Want_Double(c, &edge->y) && Want_Word(c, ")") && Want_Ref(c, '#', &edge->end_point) &&
         Want_Index(c, &edge->pen) && Want_Index(c, &edge->linetype) &&
         Want_Int(c, &edge->visible) && Want_Double(c, &edge->radius);
}

// An arc needs a radius of at least half its chord.
int Arc_Fits(const Spf_Edge &edge) {
  // Radius 0 marks a straight edge. The sign of any other radius gives the direction of the arc,
  // hence fabs below.
  if (edge.radius == 0.0) return 1;
  double chord = std::hypot(edge.end_x - edge.x, edge.end_y - edge.y);
  // The slack takes in rounded figures: with a chord of 10 a radius of 4.999996 still fits and 4.9
  // does not. Edge_Path clamps its root at 0 for such an arc.
  return std::fabs(edge.radius) >= chord / 2.0 * (1.0 - 1e-6) - 1e-9;
}

// Takes the line record and, when it follows directly, its -point record. In that case *next moves
// past the point, so Read_Body does not meet it again as a point without a line.
void Read_Line(Reader *r, const std::vector<Token> &tokens, size_t at, size_t end, size_t *next) {
  int line = tokens[at].line;
  // The end point follows as a record of its own; it belongs to the line
  // also when the line itself is damaged.
  int has_point = end < tokens.size() && !tokens[end].framed && tokens[end].text == "-point";
  // Stays at end when no point follows, and is then not used.
  size_t point_end = end;
  if (has_point) {
    point_end = end + 1;
    while (point_end < tokens.size() && !Is_Keyword(tokens[point_end])) ++point_end;
    *next = point_end;
  }
  Cursor c = Make_Cursor(tokens, at + 1, end, line);
  Spf_Entity e = New_Entity(r, SPF_ENTITY_LINE, line);
  Spf_Edge edge{};
  if (!Want_Ref(&c, '@', &edge.object) || !Want_Edge_Body(&c, &edge) || !Want_End(&c)) {
    Problem(r, c.line, "damaged line: %s", c.why.c_str());
    return;
  }
  if (!has_point) {
    Problem(r, line, "line without its end point");
    return;
  }
  // Begins after the word "-point", and reports on that record's own line.
  Cursor p = Make_Cursor(tokens, end + 1, point_end, tokens[end].line);
  int number = 0;
  if (!Want_Ref(&p, '@', &number) || !Want_Double(&p, &edge.end_x) ||
      !Want_Double(&p, &edge.end_y) || !Want_End(&p)) {
    Problem(r, p.line, "damaged end point: %s", p.why.c_str());
    return;
  }
  // A wrong number is only reported; the coordinates that follow the line are still taken as its
  // end.
  if (number != edge.end_point) {
    Problem(r, tokens[end].line, "end point @%d follows a line that ends at #%d", number,
            edge.end_point);
  }
  if (!Arc_Fits(edge)) {
    Problem(r, line, "arc radius smaller than half its chord");
    // The line is kept and drawn straight, since no circle of that radius passes through both
    // ends.
    edge.radius = 0.0;
  }
  // A line entity always has exactly one edge, and Draw_Spf_Page relies on that when it takes
  // edges[0].
  e.edges.push_back(edge);
  r->plot->entities.push_back(std::move(e));
}

// Ends of the edges of one boundary: the start point that each one names.
void Resolve_Boundary(Reader *r, Spf_Entity *e, size_t first, int line) {
  // The boundary is the run of edges from first to the end of the vector, so this must run before
  // the edges of the next boundary are added.
  size_t n = e->edges.size() - first;
  for (size_t k = 0; k < n; ++k) {
    Spf_Edge *edge = &e->edges[first + k];
    // Fallback when the named point is missing: the start of the next edge, wrapping to the first.
    // For four edges starting at 10, the last one (k = 3) gets 10 + 4 % 4 = 10.
    size_t target = first + (k + 1) % n;
    int found = 0;
    // The first edge with that point number wins if several share it.
    for (size_t j = first; j < e->edges.size(); ++j) {
      if (e->edges[j].point == edge->end_point) {
        target = j;
        found = 1;
        break;
      }
    }
    if (!found) {
      Problem(r, line, "edge end #%d is no point of its boundary", edge->end_point);
    }
    edge->end_x = e->edges[target].x;
    edge->end_y = e->edges[target].y;
    // Possible only now: in an area the end of an edge is unknown until its point has been looked
    // up.
    if (!Arc_Fits(*edge)) {
      Problem(r, line, "arc radius smaller than half its chord");
      edge->radius = 0.0;
    }
  }
}

// Reads the outer boundary and then the holes, so a record with 2 holes has three boundaries.
// Boundaries read whole are kept even when a later one is damaged.
void Read_Area(Reader *r, const std::vector<Token> &tokens, size_t at, size_t end) {
  int line = tokens[at].line;
  Cursor c = Make_Cursor(tokens, at + 1, end, line);
  Spf_Entity e = New_Entity(r, SPF_ENTITY_AREA, line);
  int holes = 0;
  if (!Want_Word(&c, "/") || !Want_Int(&c, &holes) || !Want_Index(&c, &e.filling)) {
    Problem(r, c.line, "damaged area: %s", c.why.c_str());
    return;
  }
  if (holes < 0) {
    Problem(r, line, "damaged area: negative count of holes");
    return;
  }
  // Counts come from the file: the loops end with the tokens of the record.
  for (long b = 0; b <= holes && !c.failed; ++b) {
    int count = 0;
    if (!Want_Int(&c, &count)) break;
    // Remembered before the edges are read, so that faults found by Resolve_Boundary are reported
    // where the boundary begins.
    int boundary_line = c.line;
    if (count < 1) {
      Fail(&c, &tokens[c.pos - 1], "a count of edges above 0");
      break;
    }
    size_t first = e.edges.size();
    for (int k = 0; k < count; ++k) {
      Spf_Edge edge{};
      int kind = 0;
      if (!Want_Int(&c, &kind) || !Want_Word(&c, "(") || !Want_Ref(&c, '@', &edge.object) ||
          !Want_Edge_Body(&c, &edge) || !Want_Word(&c, ")"))
        break;
      e.edges.push_back(edge);
    }
    if (c.failed) {
      // Drops the edges of the unfinished boundary, so that the vector holds nothing but whole
      // boundaries.
      e.edges.resize(first);
      break;
    }
    // A boundary runs from its start to the start of the next one, or to the end of edges for the
    // last. Area_Path depends on these starts rising in order.
    e.boundary_start.push_back(static_cast<int>(first));
    Resolve_Boundary(r, &e, first, boundary_line);
  }
  // Asked only when nothing failed before, since the first reason is the one to report.
  if (!c.failed) Want_End(&c);
  if (c.failed) Problem(r, c.line, "damaged area: %s", c.why.c_str());
  // With no whole boundary there is nothing to fill or stroke, and the entity is left out.
  if (!e.boundary_start.empty()) r->plot->entities.push_back(std::move(e));
}

void Read_Text(Reader *r, const std::vector<Token> &tokens, size_t at, size_t end) {
  int line = tokens[at].line;
  Cursor c = Make_Cursor(tokens, at + 1, end, line);
  Spf_Entity e = New_Entity(r, SPF_ENTITY_TEXT, line);
  // field and rest take values that must be present but are not used; each read overwrites the one
  // before.
  int lines = 0, length = 0, field = 0;
  double rest = 0.0;
  if (!Want_Word(&c, "/") || !Want_Int(&c, &lines) || !Want_Int(&c, &length) ||
      !Want_Index(&c, &e.font) || !Want_Int(&c, &field) || !Want_Int(&c, &field) ||
      !Want_Int(&c, &e.alignment) || !Want_Double(&c, &e.x) || !Want_Double(&c, &e.y) ||
      !Want_Double(&c, &e.angle_deg) || !Want_Double(&c, &e.line_spacing) ||
      !Want_Double(&c, &rest) || !Want_Double(&c, &rest)) {
    Problem(r, c.line, "damaged text: %s", c.why.c_str());
    return;
  }
  // Checked before the loop below, so that a damaged count cannot decide how many texts are asked
  // for.
  if (lines < 1 || lines > SPF_TEXT_LINES_MAX) {
    Problem(r, line, "damaged text: %d lines", lines);
    return;
  }
  if (e.alignment < 1 || e.alignment > 9) {
    Problem(r, line, "text alignment %d outside 1..9", e.alignment);
    // 1 sets the text to the right of its anchor, with the last baseline on it. The text is still
    // drawn after the report.
    e.alignment = 1;
  }
  if (e.line_spacing <= 0.0) {
    Problem(r, line, "text line spacing not above 0");
    // A multiple of the text height, not a length: Draw_Text multiplies it by the height to get
    // the distance between baselines.
    e.line_spacing = 1.2;
  }
  for (int k = 0; k < lines; ++k) {
    const Token *t = Next(&c);
    if (!t || !t->framed) {
      // Lines already read stay in the entity, so a text that stops short is reported and still
      // drawn as far as it goes.
      Fail(&c, t, "a framed text");
      break;
    }
    if (!t->closed) Problem(r, t->line, "text frame not closed");
    e.text.push_back(std::string(t->text));
  }
  if (!c.failed) Want_End(&c);
  if (c.failed) Problem(r, c.line, "damaged text: %s", c.why.c_str());
  // The announced length is one more than the bytes of the text: "abc" is announced as 4. The
  // comparison is made for single-line texts, and a difference does not change the text.
  if (lines == 1 && e.text.size() == 1 && static_cast<long>(e.text[0].size()) + 1 != length) {
    Problem(r, line, "text of %d bytes announced as %d", static_cast<int>(e.text[0].size()),
            length - 1);
  }
  if (!e.text.empty()) r->plot->entities.push_back(std::move(e));
}

// Reads the one index of -setlayer or -setcoorsys. A damaged record leaves the setting in force
// unchanged, so the entities after it stay where the last good setting put them.
void Read_Setting(Reader *r, const std::vector<Token> &tokens, size_t at, size_t end, int *value) {
  Cursor c = Make_Cursor(tokens, at + 1, end, tokens[at].line);
  int v = 0;
  if (!Want_Index(&c, &v) || !Want_End(&c)) {
    // The keyword without its dash names the record in the message.
    std::string keyword(tokens[at].text.substr(1));
    Problem(r, c.line, "damaged %s: %s", keyword.c_str(), c.why.c_str());
    return;
  }
  *value = v;
}

// Groups have no entity of their own: they show up as the group depth of the entities between the
// marks and as the count in groups.
void Read_Group_Mark(Reader *r, const std::vector<Token> &tokens, size_t at, size_t end) {
  const Token &t = tokens[at];
  if (at + 1 < end) Problem(r, tokens[at + 1].line, "unexpected text after %s", Shown(&t).c_str());
  if (t.text == "-opengroup") {
    r->depth++;
    r->plot->groups++;
  } else if (r->depth > 0) {
    r->depth--;
  } else {
    Problem(r, t.line, "group closed that was not opened");
  }
}

void Read_Section(Reader *r, const Token &t) {
  // The three arrays run in step: a mark of NAMES[k] is due in state EXPECTED[k] and leads to
  // NEXT[k].
  static const char *const NAMES[] = {"*TABLES", "*EOT", "*ENTITIES", "*EOI"};
  static const int EXPECTED[] = {SEC_NONE, SEC_TABLES, SEC_AFTER_TABLES, SEC_ENTITIES};
  static const int NEXT[] = {SEC_TABLES, SEC_AFTER_TABLES, SEC_ENTITIES, SEC_END};
  for (int k = 0; k < 4; ++k) {
    if (t.text != NAMES[k]) continue;
    if (r->section != EXPECTED[k]) Problem(r, t.line, "%s out of order", NAMES[k]);
    // The state follows the mark even when it came out of order, so one slip gives one report.
    // With *EOT missing, *ENTITIES is reported and the entities after it are read without further
    // complaint.
    r->section = NEXT[k];
    return;
  }
  Problem(r, t.line, "unknown section %s", Shown(&t).c_str());
}

// Cuts the tokens into records, each from a keyword up to the next one, and hands each to its
// reader. A reader never sees beyond its own record, except Read_Line, which also takes the end
// point.
void Read_Body(Reader *r, const std::vector<Token> &tokens) {
  size_t i = 0;
  while (i < tokens.size()) {
    const Token &t = tokens[i];
    if (!Is_Keyword(t)) {
      // Text outside any record: reported once per run of such tokens.
      Problem(r, t.line, "unexpected text %s", Shown(&t).c_str());
      while (i < tokens.size() && !Is_Keyword(tokens[i])) ++i;
      continue;
    }
    size_t end = i + 1;
    while (end < tokens.size() && !Is_Keyword(tokens[end])) ++end;
    // Read_Line may move this past a -point record; the other readers leave it.
    size_t next = end;
    // Any keyword is enough, even an unknown one, for Read_Spf_Bytes to accept the input as a plot
    // file.
    r->found = 1;
    if (r->section == SEC_END && First_Time(r, "after-end")) {
      Problem(r, t.line, "records after *EOI");
    }
    const Table_Entry *table = nullptr;
    for (const Table_Entry &entry : TABLES) {
      if (t.text == entry.keyword) table = &entry;
    }
    // -point is listed although it cannot stand alone, so that a stray one gets its own message
    // and not "unknown record".
    int entity = t.text == "-line" || t.text == "-area" || t.text == "-text" ||
                 t.text == "-point" || t.text == "-setlayer" || t.text == "-setcoorsys" ||
                 t.text == "-opengroup" || t.text == "-closegroup";
    // The subscript is valid because Is_Keyword refuses an empty token.
    if (t.text[0] == '*') {
      Read_Section(r, t);
      if (end > i + 1) {
        Problem(r, tokens[i + 1].line, "unexpected text after %s", Shown(&t).c_str());
      }
    } else if (table) {
      // Reported once for the whole file; the table is read all the same.
      if (r->section != SEC_TABLES && First_Time(r, "table-outside")) {
        Problem(r, t.line, "table outside *TABLES");
      }
      Read_Table(r, table, tokens, i, end);
    } else if (entity) {
      // After *EOI the report "records after *EOI" has already been made, so this one would only
      // repeat it.
      if (r->section != SEC_ENTITIES && r->section != SEC_END && First_Time(r, "entity-outside")) {
        Problem(r, t.line, "entity outside *ENTITIES");
      }
      if (t.text == "-line") {
        Read_Line(r, tokens, i, end, &next);
      } else if (t.text == "-area") {
        Read_Area(r, tokens, i, end);
      } else if (t.text == "-text") {
        Read_Text(r, tokens, i, end);
      } else if (t.text == "-point") {
        Problem(r, t.line, "point without a line");
      } else if (t.text == "-setlayer") {
        Read_Setting(r, tokens, i, end, &r->layer);
      } else if (t.text == "-setcoorsys") {
        Read_Setting(r, tokens, i, end, &r->coorsys);
      } else {
        Read_Group_Mark(r, tokens, i, end);
      }
    } else {
      Problem(r, t.line, "unknown record %s", Shown(&t).c_str());
    }
    // Always beyond i, as a record includes at least its keyword, so the loop ends.
    i = next;
  }
}

// Every table entry that an entity names must be there; each missing one
// is reported once, where it is first used.
void Check_Pen(Reader *r, int pen, int line) {
  // A missing pen ends the check, since it has no colour to look up.
  const Spf_Plot *plot = r->plot;
  if (!plot->pens[pen].defined) {
    if (First_Time(r, "pen " + std::to_string(pen))) {
      Problem(r, line, "pen %d is not in the pen table", pen);
    }
    return;
  }
  int color = plot->pens[pen].color;
  // Colour 0 may be absent without a report; Set_Color_Of_Pen then draws in black.
  if (color != 0 && !plot->colors[color].defined &&
      First_Time(r, "colour " + std::to_string(color))) {
    Problem(r, line, "colour %d of pen %d is not in the colour table", color, pen);
  }
}

void Check_Linetype(Reader *r, int type, int line) {
  if (!r->plot->linetypes[type].defined && First_Time(r, "linetype " + std::to_string(type))) {
    Problem(r, line, "line type %d is not in the line type table", type);
  }
}

// Runs after the whole body, so a table may also stand behind the entities that use it. It changes
// nothing in the plot: the drawing has its own fallback for each missing entry.
void Check_References(Reader *r) {
  const Spf_Plot *plot = r->plot;
  for (const Spf_Entity &e : plot->entities) {
    if (!plot->layers[e.layer].defined && First_Time(r, "layer " + std::to_string(e.layer))) {
      Problem(r, e.line, "layer %d is not in the layer table", e.layer);
    }
    if (!plot->coorsys[e.coorsys].defined &&
        First_Time(r, "coorsys " + std::to_string(e.coorsys))) {
      Problem(r, e.line, "coordinate system %d is not in the table", e.coorsys);
    }
    for (const Spf_Edge &edge : e.edges) {
      // Invisible edges are not stroked, so what they name does not matter.
      if (edge.visible) {
        Check_Pen(r, edge.pen, e.line);
        Check_Linetype(r, edge.linetype, e.line);
      }
    }
    if (e.kind == SPF_ENTITY_AREA) {
      const Spf_Filling *filling = &plot->fillings[e.filling];
      if (!filling->defined) {
        if (First_Time(r, "filling " + std::to_string(e.filling))) {
          Problem(r, e.line, "filling %d is not in the filling table", e.filling);
        }
      } else {
        // Line families bring their own pens and line types, which must be there like those of the
        // edges.
        for (int k = 0; k < filling->count; ++k) {
          Check_Pen(r, filling->hatch[k].pen, e.line);
          Check_Linetype(r, filling->hatch[k].linetype, e.line);
        }
      }
    }
    if (e.kind == SPF_ENTITY_TEXT && !plot->fonts[e.font].defined &&
        First_Time(r, "font " + std::to_string(e.font))) {
      Problem(r, e.line, "font %d is not in the font table", e.font);
    }
  }
}

// The header: the name of the format, the title, the size and a 0. Returns
// the offset where the tables begin and their line number.
size_t Read_Header(Reader *r, const std::string &bytes, int *body_line) {
  size_t pos = 0;
  std::string lines[4];
  // One more than the header lines, so that starts[count] can hold the offset behind the last line
  // read.
  size_t starts[5] = {};
  int count = 0;
  while (count < 4 && pos < bytes.size()) {
    size_t nl = bytes.find('\n', pos);
    size_t stop = nl == std::string::npos ? bytes.size() : nl;
    lines[count] = bytes.substr(pos, stop - pos);
    // Lines may end in CR LF; without this the comparison with PLOT_MAGIC would fail on such
    // files.
    if (!lines[count].empty() && lines[count].back() == '\r') lines[count].pop_back();
    starts[count] = pos;
    ++count;
    pos = nl == std::string::npos ? bytes.size() : nl + 1;
  }
  starts[count] = pos;
  *body_line = 1;
  if (count == 0 || lines[0] != PLOT_MAGIC) {
    Problem(r, 1, "not the header of a plot file");
    return 0;
  }
  Spf_Plot *plot = r->plot;
  plot->has_header = 1;
  r->found = 1;
  if (count < 4) {
    Problem(r, count, "header incomplete");
  }
  if (count >= 2) {
    if (lines[1].size() > SPF_TITLE_MAX) Problem(r, 2, "title longer than 255 bytes, cut");
    Copy_Bounded(plot->title, sizeof plot->title, lines[1]);
  }
  // Fewer than three lines means the input has ended, so the returned offset is its end and the
  // body is empty.
  if (count < 3) {
    *body_line = count + 1;
    return starts[count];
  }
  std::vector<Token> size_tokens;
  // These tokens point into the local lines[2] and are used only inside this function.
  Tokenize(lines[2], 0, 3, &size_tokens);
  Cursor c = Make_Cursor(size_tokens, 0, size_tokens.size(), 3);
  double w = 0.0, h = 0.0;
  // On damage width and height stay 0, and Plot_Frame then takes the extent of the entities
  // instead.
  if (!Want_Double(&c, &w) || !Want_Double(&c, &h) || !Want_End(&c)) {
    Problem(r, 3, "damaged size of the plot: %s", c.why.c_str());
    // A record in place of the size belongs to the tables.
    if (!size_tokens.empty() && Is_Keyword(size_tokens[0])) {
      *body_line = 3;
      return starts[2];
    }
  } else if (w <= 0.0 || h <= 0.0) {
    Problem(r, 3, "size of the plot not above 0");
  } else {
    plot->width = w;
    plot->height = h;
  }
  if (count < 4) {
    *body_line = 4;
    return starts[3];
  }
  std::vector<Token> zero;
  Tokenize(lines[3], 0, 4, &zero);
  int value = 0;
  // Any single whole number passes; its value is not compared with 0.
  if (zero.size() != 1 || !To_Int(&zero[0], 0, &value)) {
    Problem(r, 4, "damaged header line: %s", zero.empty() ? "empty" : Shown(&zero[0]).c_str());
    if (!zero.empty() && Is_Keyword(zero[0])) {
      *body_line = 4;
      // As with the size, a record found in place of the number is read again as the first one of
      // the body.
      return starts[3];
    }
  }
  *body_line = 5;
  return starts[4];
}

// ---- Drawing ------------------------------------------------------------

// Plot units of the page's frame, and where they land on the page.
struct Page_Map {
  double width_pt, height_pt;
  // The top edge is kept, not the bottom, because plot y grows upwards and page y downwards.
  double x0, y1; // left and top of the frame in plot units
  double scale;  // points per plot unit
  // Where that corner of the frame lies on the page, in points.
  double left, top;
};

// Drawing units to plot units of an entity's coordinate system.
void Coorsys_Of(const Spf_Plot *plot, int index, double *factor, double *ox, double *oy) {
  // A plot position is factor * drawing position + offset. A ratio of 50 gives a factor of 2, and
  // a ratio of 100 leaves lengths as they are. An undefined system counts as factor 1 without
  // offset.
  const Spf_Coorsys *sys = &plot->coorsys[index];
  if (sys->defined) {
    *factor = 100.0 / sys->ratio;
    *ox = sys->offset_x;
    *oy = sys->offset_y;
  } else {
    *factor = 1.0;
    *ox = 0.0;
    *oy = 0.0;
  }
}

// The header's size when it has one, else the extent of the entities.
void Plot_Frame(const Spf_Plot *plot, double *x0, double *y0, double *x1, double *y1) {
  if (plot->width > 0.0 && plot->height > 0.0) {
    *x0 = 0.0;
    *y0 = 0.0;
    *x1 = plot->width;
    *y1 = plot->height;
    return;
  }
  // Start values that any finite position replaces; if none comes, lo stays above hi, which is
  // tested below.
  double lo_x = HUGE_VAL, lo_y = HUGE_VAL, hi_x = -HUGE_VAL, hi_y = -HUGE_VAL;
  for (const Spf_Entity &e : plot->entities) {
    double f, ox, oy;
    Coorsys_Of(plot, e.coorsys, &f, &ox, &oy);
    std::vector<double> xs, ys;
    if (e.kind == SPF_ENTITY_TEXT) {
      // A text counts with its anchor alone, and an arc below with its two ends, so letters and
      // bulges may reach beyond this extent.
      xs.push_back(e.x);
      ys.push_back(e.y);
    }
    for (const Spf_Edge &edge : e.edges) {
      xs.push_back(edge.x);
      ys.push_back(edge.y);
      xs.push_back(edge.end_x);
      ys.push_back(edge.end_y);
    }
    for (size_t k = 0; k < xs.size(); ++k) {
      double px = xs[k] * f + ox, py = ys[k] * f + oy;
      // Large coordinates times the factor can overflow, and an infinite position would spoil the
      // whole frame.
      if (!std::isfinite(px) || !std::isfinite(py)) continue;
      lo_x = std::fmin(lo_x, px);
      hi_x = std::fmax(hi_x, px);
      lo_y = std::fmin(lo_y, py);
      hi_y = std::fmax(hi_y, py);
    }
  }
  // Nothing to measure: a unit square keeps the divisions in Make_Page_Map valid.
  if (!(lo_x <= hi_x)) {
    lo_x = lo_y = 0.0;
    hi_x = hi_y = 1.0;
  }
  double size = std::fmax(hi_x - lo_x, hi_y - lo_y);
  // A single point has no extent at all and gets a frame of 1 by 1 around it.
  if (!(size > 0.0) || !std::isfinite(size)) size = 1.0;
  // A flat extent gets the room of the other direction.
  if (!(hi_x - lo_x > 1e-9 * size)) {
    lo_x -= size / 2.0;
    hi_x += size / 2.0;
  }
  // For a level line from (0, 5) to (10, 5) the size is 10, so y runs from 0 to 10 and the line
  // lies in the middle.
  if (!(hi_y - lo_y > 1e-9 * size)) {
    lo_y -= size / 2.0;
    hi_y += size / 2.0;
  }
  *x0 = lo_x;
  *y0 = lo_y;
  *x1 = hi_x;
  *y1 = hi_y;
}

Page_Map Make_Page_Map(const Spf_Plot *plot) {
  Page_Map map;
  double x0, y0, x1, y1;
  Plot_Frame(plot, &x0, &y0, &x1, &y1);
  Spf_Page_Size(plot, &map.width_pt, &map.height_pt);
  double room_w = map.width_pt - 2.0 * MARGIN_PT, room_h = map.height_pt - 2.0 * MARGIN_PT;
  double w = x1 - x0, h = y1 - y0;
  // The smaller ratio makes both directions fit. With 180 by 267 mm of room, a frame of 90 by 100
  // units gives the lesser of 2 and 2.67, so 2 mm per unit.
  map.scale = std::fmin(room_w / w, room_h / h);
  if (!std::isfinite(map.scale) || map.scale <= 0.0) map.scale = 1.0;
  map.x0 = x0;
  map.y1 = y1;
  // Half of the spare room goes to each side. In the same example the plot is 200 mm high, and
  // 33.5 mm stay free above and below within the margins.
  map.left = MARGIN_PT + (room_w - w * map.scale) / 2.0;
  map.top = MARGIN_PT + (room_h - h * map.scale) / 2.0;
  return map;
}

// Drawing units of the entity's coordinate system to page points.
cairo_matrix_t Entity_Matrix(const Spf_Plot *plot, const Page_Map &map, int coorsys) {
  // Joins two steps: drawing units to plot units by Coorsys_Of, then plot units to the page by the
  // map. The negative yy term turns y over.
  double f, ox, oy;
  Coorsys_Of(plot, coorsys, &f, &ox, &oy);
  cairo_matrix_t m;
  cairo_matrix_init(&m, f * map.scale, 0.0, 0.0, -f * map.scale,
                    map.left + (ox - map.x0) * map.scale, map.top + (map.y1 - oy) * map.scale);
  return m;
}

// cairo puts its context into an error state when given a matrix that cannot be inverted, and then
// draws nothing more. Callers skip the one entity instead.
int Matrix_Usable(const cairo_matrix_t &m) {
  double det = m.xx * m.yy - m.xy * m.yx;
  return std::isfinite(det) && det != 0.0 && std::isfinite(m.x0) && std::isfinite(m.y0);
}

// The piece of an edge after the current point (its start) in drawing units.
void Edge_Path(cairo_t *cr, const Spf_Edge &edge) {
  // The caller must have set the current point to the start of the edge; only what follows it is
  // added.
  double dx = edge.end_x - edge.x, dy = edge.end_y - edge.y;
  double chord = std::hypot(dx, dy);
  // With equal ends the chord has no direction and the formulas below would divide by 0, so no
  // full circle can come out of one edge.
  if (edge.radius == 0.0 || !(chord > 0.0)) {
    cairo_line_to(cr, edge.end_x, edge.end_y);
    return;
  }
  double r = std::fabs(edge.radius);
  // Distance from the chord to the centre: radius 5 and chord 6 give sqrt(25 - 9) = 4. fmax
  // catches the slightly negative value that the slack in Arc_Fits lets through.
  double rise = std::sqrt(std::fmax(0.0, r * r - chord * chord / 4.0));
  // The centre lies left of the chord for a counter-clockwise arc.
  double side = edge.radius > 0.0 ? 1.0 : -1.0;
  // Starts at the middle of the chord and goes across it by rise. From (0, 0) to (6, 0) with
  // radius 5 the centre is (3, 4); with radius -5 it is (3, -4).
  double cx = edge.x + dx / 2.0 - side * dy / chord * rise;
  double cy = edge.y + dy / 2.0 + side * dx / chord * rise;
  double a0 = std::atan2(edge.y - cy, edge.x - cx);
  double a1 = std::atan2(edge.end_y - cy, edge.end_x - cx);
  double sweep = side * (a1 - a0);
  // atan2 jumps at half a turn, so the difference can come out negative; a full turn brings it
  // back into the direction of travel.
  if (sweep < 0.0) sweep += 2.0 * OLI_PI;
  if (!std::isfinite(sweep) || !std::isfinite(cx) || !std::isfinite(cy)) {
    cairo_line_to(cr, edge.end_x, edge.end_y);
    return;
  }
  // Pieces of at most 2 degrees, so that any radius costs the same.
  int pieces =
      static_cast<int>(std::fmin(180.0, std::fmax(1.0, std::ceil(sweep / (OLI_PI / 90.0)))));
  // The points between the ends. The example with radius 5 sweeps about 73.7 degrees and is drawn
  // in 37 pieces.
  for (int k = 1; k < pieces; ++k) {
    double a = a0 + side * sweep * k / pieces;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  // Ends on the given point and not on a computed one, so that rounding leaves no gap to the next
  // edge.
  cairo_line_to(cr, edge.end_x, edge.end_y);
}

// A pen or colour that is not in its table gives black. The reader has reported a missing pen, but
// the entity is still drawn.
void Set_Color_Of_Pen(cairo_t *cr, const Spf_Plot *plot, int pen) {
  const Spf_Pen *p = &plot->pens[pen];
  const Spf_Color *c = p->defined ? &plot->colors[p->color] : nullptr;
  if (c && c->defined) {
    cairo_set_source_rgb(cr, c->r / 255.0, c->g / 255.0, c->b / 255.0);
  } else {
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  }
}

double Pen_Width_Pt(const Spf_Plot *plot, int pen) {
  const Spf_Pen *p = &plot->pens[pen];
  double width = p->defined ? p->width_mm * OLI_PT_PER_MM : 0.0;
  return std::fmax(width, MIN_LINE_PT);
}

// Widths and dashes are in points, and cairo applies the matrix in force when it strokes. Call
// this and cairo_stroke after the entity's matrix has been taken off again.
void Set_Stroke_Style(cairo_t *cr, const Spf_Plot *plot, int pen, int linetype) {
  Set_Color_Of_Pen(cr, plot, pen);
  cairo_set_line_width(cr, Pen_Width_Pt(plot, pen));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  const Spf_Linetype *type = &plot->linetypes[linetype];
  // Large enough because Read_Linetype_Row refuses rows with more lengths than SPF_DASH_MAX.
  double dashes[SPF_DASH_MAX];
  double total = 0.0;
  int n = type->defined ? 2 * type->pairs : 0;
  for (int k = 0; k < n; ++k) {
    dashes[k] = type->dash_mm[k] * OLI_PT_PER_MM;
    total += dashes[k];
  }
  // cairo treats a dash pattern of nothing but zeros as an error, so such a type is drawn as a
  // solid line.
  if (n > 0 && total > 0.0) {
    // Dashes need a butt end, or short gaps close up.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
    cairo_set_dash(cr, dashes, n, 0.0);
  } else {
    // The context may still carry the dashes of an earlier stroke.
    cairo_set_dash(cr, nullptr, 0, 0.0);
  }
}

void Stroke_Edge(cairo_t *cr, const Spf_Plot *plot, const cairo_matrix_t &m, const Spf_Edge &edge) {
  if (!edge.visible) return;
  cairo_save(cr);
  cairo_transform(cr, &m);
  cairo_new_path(cr);
  cairo_move_to(cr, edge.x, edge.y);
  Edge_Path(cr, edge);
  // The path is not part of what cairo_save keeps, so it survives in page points while the
  // entity's matrix goes. The pen width is then not scaled with the drawing.
  cairo_restore(cr);
  Set_Stroke_Style(cr, plot, edge.pen, edge.linetype);
  cairo_stroke(cr);
}

// Leaves the path of all boundaries in cr, in page points, for the caller to clip with; the matrix
// is put back as in Stroke_Edge.
void Area_Path(cairo_t *cr, const cairo_matrix_t &m, const Spf_Entity &e) {
  cairo_save(cr);
  cairo_transform(cr, &m);
  cairo_new_path(cr);
  for (size_t b = 0; b < e.boundary_start.size(); ++b) {
    size_t first = static_cast<size_t>(e.boundary_start[b]);
    size_t stop = b + 1 < e.boundary_start.size() ? static_cast<size_t>(e.boundary_start[b + 1])
                                                  : e.edges.size();
    for (size_t k = first; k < stop; ++k) {
      const Spf_Edge &edge = e.edges[k];
      if (k == first) {
        cairo_move_to(cr, edge.x, edge.y);
      } else {
        // Adds nothing visible when the previous edge ended here. Otherwise it bridges the gap, so
        // that the boundary stays one closed piece.
        cairo_line_to(cr, edge.x, edge.y);
      }
      Edge_Path(cr, edge);
    }
    cairo_close_path(cr);
  }
  cairo_restore(cr);
}

// Parallel lines across the clipped area, through the plot's origin so that
// the hatchings of neighbouring areas line up.
void Hatch_Lines(cairo_t *cr, const Spf_Plot *plot, const Page_Map &map, double angle_deg,
                 const Spf_Hatch &hatch) {
  // Expects the area to be the clip of cr and no matrix beyond the page's, since spacing and
  // positions are in points.
  double spacing = hatch.spacing_mm * OLI_PT_PER_MM;
  double x0, y0, x1, y1;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  double a = angle_deg * OLI_PI / 180.0;
  double dx = std::cos(a), dy = -std::sin(a); // along the lines, page y downwards
  // The lines' direction turned by a quarter. A distance along it tells which line a point is
  // near.
  double nx = -dy, ny = dx;                   // across them
  // The page position of plot point (0, 0). It is the same for every area of the plot, which is
  // what makes neighbouring hatchings meet.
  double ox = map.left - map.x0 * map.scale, oy = map.top + map.y1 * map.scale;
  double lo = HUGE_VAL, hi = -HUGE_VAL;
  double corners[4][2] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
  for (auto &p : corners) {
    // Signed distance of a corner from the line through the origin. The least and greatest of the
    // four bound the lines that can touch the box.
    double d = (p[0] - ox) * nx + (p[1] - oy) * ny;
    lo = std::fmin(lo, d);
    hi = std::fmax(hi, d);
  }
  // Line k lies k spacings from the origin. With distances from 12 to 47 and a spacing of 10, k
  // runs from 1 to 5, the lines at 10 to 50.
  double k0 = std::floor(lo / spacing), k1 = std::ceil(hi / spacing);
  // Lines no further apart than the pen is wide would merge anyway. cairo_paint fills just the
  // clip, so the result is a solid area in the pen's colour.
  if (!std::isfinite(k0) || !std::isfinite(k1) || k1 - k0 > MAX_HATCH_LINES ||
      spacing <= Pen_Width_Pt(plot, hatch.pen)) {
    Set_Color_Of_Pen(cr, plot, hatch.pen);
    cairo_paint(cr);
    return;
  }
  double cx = (x0 + x1) / 2.0, cy = (y0 + y1) / 2.0;
  // Half the diagonal of the box reaches its far corners at any angle; the added spacing is
  // reserve.
  double half = std::hypot(x1 - x0, y1 - y0) / 2.0 + spacing;
  // Shifts the middle of each line from the origin, which may lie far away, to beside the centre
  // of the box, so that half is long enough.
  double along = (cx - ox) * dx + (cy - oy) * dy;
  cairo_new_path(cr);
  for (double k = k0; k <= k1; k += 1.0) {
    double px = ox + nx * k * spacing + dx * along, py = oy + ny * k * spacing + dy * along;
    cairo_move_to(cr, px - dx * half, py - dy * half);
    cairo_line_to(cr, px + dx * half, py + dy * half);
  }
  Set_Stroke_Style(cr, plot, hatch.pen, hatch.linetype);
  cairo_stroke(cr);
}

void Draw_Area(cairo_t *cr, const Spf_Plot *plot, const Page_Map &map, const Spf_Entity &e) {
  cairo_matrix_t m = Entity_Matrix(plot, map, e.coorsys);
  if (!Matrix_Usable(m)) return;
  const Spf_Filling *filling = &plot->fillings[e.filling];
  // An undefined filling leaves the area empty, with its edges alone.
  int families = filling->defined ? filling->count : 0;
  for (int k = 0; k < families; ++k) {
    const Spf_Hatch &hatch = filling->hatch[k];
    // The clip can only be narrowed, so each family sets it anew and the restore takes it away.
    cairo_save(cr);
    Area_Path(cr, m, e);
    // With this rule a hole stays open whichever way round its boundary runs.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_clip(cr);
    Hatch_Lines(cr, plot, map, filling->angle_deg + (hatch.turned ? 90.0 : 0.0), hatch);
    cairo_restore(cr);
  }
  // Stroked last and without the clip, so that the edges lie over the hatching in their full
  // width.
  for (const Spf_Edge &edge : e.edges) Stroke_Edge(cr, plot, m, edge);
}

void Draw_Text(cairo_t *cr, const Spf_Plot *plot, const Page_Map &map, const Spf_Entity &e) {
  cairo_matrix_t m = Entity_Matrix(plot, map, e.coorsys);
  // Only the anchor goes through the entity's matrix. The letters are drawn in page points, as the
  // matrix would turn them upside down.
  double px = e.x, py = e.y;
  cairo_matrix_transform_point(&m, &px, &py);
  const Spf_Font *font = &plot->fonts[e.font];
  // Font 0 stands in for a missing one. If that is missing too, the default height without slant
  // is used.
  if (!font->defined) font = &plot->fonts[0];
  double height_mm = font->defined ? font->height_mm : DEFAULT_FONT_HEIGHT_MM;
  double slant = font->defined ? font->slant_deg : 0.0;
  // Heights are millimetres of the plan's paper: they scale with the plot.
  double height = height_mm / 10.0 * map.scale;
  // Fonts are sized by the em, the file gives the height of capitals: 7.29 points of height need a
  // font of size 10.
  double size = height / CAP_HEIGHT_EM;
  if (!std::isfinite(px) || !std::isfinite(py) || !(size > 0.0) || !std::isfinite(size)) return;
  int n = static_cast<int>(e.text.size());
  double pitch = e.line_spacing * height;
  // Alignments count from 1 in rows of three: rows bottom, middle, top, and columns left, centre,
  // right. 6 gives row 1 and column 2, so middle right.
  int row = (e.alignment - 1) / 3, column = (e.alignment - 1) % 3;
  // For three lines of height 10 and pitch 12 the first baseline is -24 (last line on the anchor),
  // 5 - 12 = -7 (letters from -17 to 17) or 10 (top of the first line at the anchor).
  double first; // baseline of the first line below the anchor
  if (row == 0) {
    first = -(n - 1) * pitch;
  } else if (row == 1) {
    first = height / 2.0 - (n - 1) * pitch / 2.0;
  } else {
    first = height;
  }
  cairo_save(cr);
  cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
  cairo_translate(cr, px, py);
  // Angles in the file turn counter-clockwise; cairo's turn clockwise on a page whose y grows
  // downwards.
  cairo_rotate(cr, -e.angle_deg * OLI_PI / 180.0);
  for (int k = 0; k < n; ++k) {
    const std::string &text = e.text[k];
    // Each line is measured by itself, so centred and right-aligned texts line up line by line.
    double width = Oli_Text_Width_Pt(OLI_FACE_REGULAR, size, text.data(), text.size());
    double x = column == 0 ? 0.0 : (column == 1 ? -width / 2.0 : -width);
    cairo_save(cr);
    // Puts the origin on this line's baseline before the shear, so that the slant does not move
    // the line sideways.
    cairo_translate(cr, 0.0, first + k * pitch);
    if (slant != 0.0) {
      cairo_matrix_t skew;
      // Letters reach upwards into negative y, so the minus leans them to the right for a positive
      // slant: at 45 degrees a point 10 above the baseline moves 10 to the right.
      cairo_matrix_init(&skew, 1.0, 0.0, -std::tan(slant * OLI_PI / 180.0), 1.0, 0.0, 0.0);
      cairo_transform(cr, &skew);
    }
    Oli_Draw_Plain_Text(cr, OLI_FACE_REGULAR, size, x, 0.0, text.data(), text.size());
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

// Where cairo writes: the save stream of path, and the error number of its
// first failed write (0 while none failed).
struct Output_Target {
  FILE *file;
  // Not copied; it serves the failure note and must stay valid until End_Output.
  const char *path;
  int error;
};

// Called by cairo for each piece of output. An error status returned here reaches the caller as
// the status of the surface or of the PNG call.
cairo_status_t Write_To_Stream(void *closure, const unsigned char *data, unsigned int length) {
  Output_Target *target = static_cast<Output_Target *>(closure);
  // Cleared first, so that a value left by an earlier call is not taken as the cause; if fwrite
  // sets none, EIO is noted.
  errno = 0;
  if (fwrite(data, 1, length, target->file) == length) return CAIRO_STATUS_SUCCESS;
  if (!target->error) target->error = errno ? errno : EIO;
  return CAIRO_STATUS_WRITE_ERROR;
}

// The PDF and PNG go to a save stream (zeklib/zeksave.h) that Open_Output
// opens, put in place of the target only when cairo wrote everything; 0
// then, else 2 with the failure noted (olilayout.h).
bool Open_Output(const char *path, Output_Target *target) {
  errno = 0;
  target->file = Open_Save_Stream(path, "wb");
  target->path = path;
  target->error = 0;
  if (!target->file) Oli_Note_Write_Failure(path, errno, CAIRO_STATUS_SUCCESS);
  return target->file != nullptr;
}

// Ends what Open_Output began and must follow each successful open exactly once. The stream is
// given up here on either way, so the caller may not use it afterwards.
int End_Output(Output_Target *target, cairo_status_t status) {
  if (status != CAIRO_STATUS_SUCCESS) {
    Abandon_Save_Stream(target->file);
    // target->error holds the system's reason when a write failed, and is 0 when cairo failed for
    // a reason of its own.
    Oli_Note_Write_Failure(target->path, target->error, status);
    return 2;
  }
  errno = 0;
  // The commit can fail even though each write succeeded, so the output counts as written only
  // after it.
  if (Commit_Save_Stream(target->file) == 0) return 0;
  Oli_Note_Write_Failure(target->path, errno, CAIRO_STATUS_SUCCESS);
  return 2;
}

} // namespace

void Init_Spf_Plot(Spf_Plot *plot) {
  plot->has_header = 0;
  plot->title[0] = '\0';
  plot->width = 0.0;
  plot->height = 0.0;
  // The tables are plain arrays, and zero bytes mean "not defined" in each entry. The entities
  // hold vectors and strings and must be cleared as objects.
  memset(plot->colors, 0, sizeof plot->colors);
  memset(plot->pens, 0, sizeof plot->pens);
  memset(plot->linetypes, 0, sizeof plot->linetypes);
  memset(plot->fonts, 0, sizeof plot->fonts);
  memset(plot->fillings, 0, sizeof plot->fillings);
  memset(plot->coorsys, 0, sizeof plot->coorsys);
  memset(plot->layers, 0, sizeof plot->layers);
  memset(plot->table_rows, 0, sizeof plot->table_rows);
  plot->entities.clear();
  plot->groups = 0;
  plot->problems = 0;
}

// Reads a plot file held in memory. The plot is reset first, and all its problems are counted in
// it. 0 means that a header or some record was found, not that the input was free of faults.
int Read_Spf_Bytes(const std::string &bytes, const char *name, FILE *report, Spf_Plot *plot) {
  Init_Spf_Plot(plot);
  Reader r;
  r.name = name ? name : "plot file";
  r.report = report ? report : stderr;
  r.plot = plot;
  r.section = SEC_NONE;
  r.layer = 0;
  r.coorsys = 0;
  r.depth = 0;
  r.found = 0;
  if (bytes.empty()) {
    Problem(&r, 1, "empty file");
    return 1;
  }
  // Read_Header sets this to the line where the body begins, so that line numbers in reports match
  // the file.
  int line = 1;
  size_t body = Read_Header(&r, bytes, &line);
  std::vector<Token> tokens;
  // A guess at four bytes per token; the vector grows if there are more.
  tokens.reserve(bytes.size() / 4 + 16);
  Tokenize(bytes, body, line, &tokens);
  Read_Body(&r, tokens);
  int last_line = 1 + static_cast<int>(std::count(bytes.data(), bytes.data() + bytes.size(), '\n'));
  if (r.section != SEC_END) Problem(&r, last_line, "the file ends without *EOI");
  if (r.depth > 0) Problem(&r, last_line, "%d groups not closed", r.depth);
  Check_References(&r);
  return r.found ? 0 : 1;
}

int Read_Spf_File(const char *path, FILE *report, Spf_Plot *plot) {
  // Also done when the file cannot be opened, so that the caller never finds the contents of an
  // earlier read.
  Init_Spf_Plot(plot);
  FILE *out = report ? report : stderr;
  FILE *file = path ? fopen(path, "rb") : nullptr;
  if (!file) {
    fprintf(out, "%s: cannot be read\n", path ? path : "(no plot file)");
    plot->problems++;
    return 1;
  }
  std::string bytes;
  char buffer[65536];
  size_t got;
  while ((got = fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, got);
  // Asked before fclose, after which the stream may no longer be used. A loop that ends with 0
  // bytes can mean the end of the file or an error.
  int failed = ferror(file);
  fclose(file);
  if (failed) {
    fprintf(out, "%s: cannot be read\n", path);
    plot->problems++;
    return 1;
  }
  return Read_Spf_Bytes(bytes, path, report, plot);
}

void Spf_Page_Size(const Spf_Plot *plot, double *width_pt, double *height_pt) {
  double x0, y0, x1, y1;
  Plot_Frame(plot, &x0, &y0, &x1, &y1);
  // A square frame is not wider than high and goes on an upright page. Make_Page_Map calls this
  // too, so the page and the scale come from the same frame.
  int landscape = x1 - x0 > y1 - y0;
  *width_pt = landscape ? A4_LONG_PT : A4_SHORT_PT;
  *height_pt = landscape ? A4_SHORT_PT : A4_LONG_PT;
}

void Draw_Spf_Page(cairo_t *cr, const Spf_Plot *plot) {
  // cr must be set up in points with its origin at the top left. Render_SPF_File scales the image
  // context for this; a PDF page is in points by itself.
  Page_Map map = Make_Page_Map(plot);
  cairo_save(cr);
  // A new image surface starts out black, so the page is painted white first.
  cairo_set_source_rgb(cr, 1.0, 1.0, 1.0);
  cairo_rectangle(cr, 0.0, 0.0, map.width_pt, map.height_pt);
  cairo_fill(cr);
  if (plot->title[0]) {
    cairo_set_source_rgb(cr, 0.0, 0.0, 0.0);
    Oli_Draw_Plain_Text(cr, OLI_FACE_REGULAR, TITLE_SIZE_PT, MARGIN_PT, TITLE_BASELINE_PT,
                        plot->title, strlen(plot->title));
  }
  // In the order of the file, so later entities cover earlier ones.
  for (const Spf_Entity &e : plot->entities) {
    if (e.kind == SPF_ENTITY_LINE) {
      cairo_matrix_t m = Entity_Matrix(plot, map, e.coorsys);
      if (Matrix_Usable(m)) Stroke_Edge(cr, plot, m, e.edges[0]);
    } else if (e.kind == SPF_ENTITY_AREA) {
      Draw_Area(cr, plot, map, e);
    } else if (e.kind == SPF_ENTITY_TEXT) {
      Draw_Text(cr, plot, map, e);
    }
  }
  cairo_restore(cr);
}

int Render_SPF_File(const char *spf_path, const Oliview_Options *options) {
  FILE *report = options && options->report ? options->report : stderr;
  // Tested for both outputs before the plot is read, so a refused PNG path also keeps the PDF from
  // being written.
  if (options && (Oli_Output_Refused(options->pdf_path, report) ||
                  Oli_Output_Refused(options->png_path, report)))
    return 2;
  std::unique_ptr<Spf_Plot> plot(new Spf_Plot);
  // Faults inside the plot are reported but do not stop the render; only an input that gives no
  // plot at all does.
  if (Read_Spf_File(spf_path, report, plot.get())) return 1;
  if (!options) return 0;
  // The plot is one page.
  if (options->png_path && (options->png_page < 0 || options->png_page > 1)) return 3;
  double width, height;
  Spf_Page_Size(plot.get(), &width, &height);

  if (options->pdf_path) {
    // Must stay alive until the surface is finished, because cairo writes through its address.
    Output_Target out;
    if (!Open_Output(options->pdf_path, &out)) return 2;
    cairo_surface_t *surface =
        cairo_pdf_surface_create_for_stream(Write_To_Stream, &out, width, height);
    if (cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS) {
      cairo_t *cr = cairo_create(surface);
      Draw_Spf_Page(cr, plot.get());
      cairo_show_page(cr);
      cairo_destroy(cr);
      // Finishing sends the rest of the document through Write_To_Stream. The status is therefore
      // read after it and before the surface is destroyed.
      cairo_surface_finish(surface);
    }
    cairo_status_t status = cairo_surface_status(surface);
    cairo_surface_destroy(surface);
    if (End_Output(&out, status) != 0) return 2;
  }

  // Comes after the PDF is complete: when the PNG fails, the result is 2 and the new PDF stays.
  if (options->png_path) {
    double dpi = options->png_dpi > 0.0 ? options->png_dpi : 150.0;
    // Rounded up so that no edge of the page is lost. An upright A4 page at 150 dpi is 1240.2 by
    // 1753.9 dots and becomes 1241 by 1754.
    double pixels_w = std::ceil(width / 72.0 * dpi), pixels_h = std::ceil(height / 72.0 * dpi);
    // Larger images than cairo can hold cannot be written.
    if (!(pixels_w <= 32767.0 && pixels_h <= 32767.0)) {
      Oli_Note_Write_Failure(options->png_path, 0, CAIRO_STATUS_INVALID_SIZE);
      return 2;
    }
    cairo_surface_t *surface = cairo_image_surface_create(
        CAIRO_FORMAT_RGB24, static_cast<int>(pixels_w), static_cast<int>(pixels_h));
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
      Oli_Note_Write_Failure(options->png_path, 0, cairo_surface_status(surface));
      cairo_surface_destroy(surface);
      return 2;
    }
    cairo_t *cr = cairo_create(surface);
    // From here on the context takes points, so the same drawing code serves both outputs.
    cairo_scale(cr, dpi / 72.0, dpi / 72.0);
    Draw_Spf_Page(cr, plot.get());
    cairo_destroy(cr);
    // Opened after the image is drawn, so that a failed surface leaves no save stream to give up.
    Output_Target out;
    if (!Open_Output(options->png_path, &out)) {
      cairo_surface_destroy(surface);
      return 2;
    }
    cairo_status_t status = cairo_surface_write_to_png_stream(surface, Write_To_Stream, &out);
    cairo_surface_destroy(surface);
    if (End_Output(&out, status) != 0) return 2;
  }
  return 0;
}
