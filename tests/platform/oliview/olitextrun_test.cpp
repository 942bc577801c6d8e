// Fonts, the byte table, markup runs, widths, wrapping and drawing of the
// viewer's text.
#include "platform/oliview/olitextrun.h"

#include <cairo-pdf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <iconv.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "run_program_test_util.h"

// Expected UTF-8 (the literals of this file are code page 850).
#define U_OE "\xC3\xB6"
#define U_UE "\xC3\xBC"
#define U_SZ "\xC3\x9F"
#define U_SQUARE "\xC2\xB2"
#define U_DEGREE "\xC2\xB0"
#define U_SIGMA "\xCF\x83"
#define U_ALPHA "\xCE\xB1"
#define U_LE "\xE2\x89\xA4"
#define U_GE "\xE2\x89\xA5"
#define U_MARKUP "\xE2\x95\xAC"

namespace {

const char *const Regular_Path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char *const Bold_Path = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

std::string Bytes(unsigned char b) {
  return std::string(1, static_cast<char>(b));
}

// Width of plain bytes at a size from units of the metric table.
double Units_Pt(double units, double size_pt) {
  return units * size_pt / 2048.0;
}

std::vector<Oli_Run> Parse(const std::string &line, Oli_Markup_State *state = nullptr) {
  Oli_Markup_State local;
  Init_Oli_Markup_State(&local);
  std::vector<Oli_Run> runs;
  Oli_Parse_Markup(line.data(), line.size(), state ? state : &local, &runs);
  return runs;
}

std::string Line_Text(const std::vector<Oli_Run> &runs) {
  std::string text;
  for (const Oli_Run &r : runs) text += r.tab ? std::string("<TAB>") : r.text;
  return text;
}

Oli_Tabs_Pt No_Tabs() {
  Oli_Tabs_Pt tabs;
  memset(&tabs, 0, sizeof tabs);
  return tabs;
}

// The list font's symbol bytes and their characters.
struct Symbol_Case {
  unsigned char byte;
  unsigned int code;
};
const Symbol_Case Symbols[] = {
    {0x86, 0x2225}, {0x87, 0x22A5}, {0x88, 0x21D2}, {0x89, 0x2030}, {0x8C, 0x2300}, {0xA2, 0x03C7},
    {0xA3, 0x0394}, {0xA5, 0x03A6}, {0xB0, 0x03B8}, {0xB2, 0x03A3}, {0xB8, 0x03C8}, {0xBA, 0x03B1},
    {0xBB, 0x03B2}, {0xBC, 0x03C7}, {0xBD, 0x03B4}, {0xBE, 0x03B5}, {0xC0, 0x03B3}, {0xC1, 0x03B7},
    {0xC5, 0x03BB}, {0xC6, 0x03BC}, {0xC7, 0x03BD}, {0xC9, 0x03C0}, {0xCA, 0x03D1}, {0xCB, 0x03C1},
    {0xCC, 0x03C3}, {0xD0, 0x03C9}, {0xD1, 0x03BE}, {0xD2, 0x03C8}, {0xD3, 0x03B6}, {0xD6, 0x03C4},
    {0xDA, 0x03C6}, {0xE0, 0x03B1}, {0xEC, 0x221E}, {0xF2, 0x2265}, {0xF3, 0x2264}, {0xF7, 0x2248},
    {0xFA, 0x00B3},
};

const Symbol_Case *Find_Symbol(unsigned char byte) {
  for (const Symbol_Case &s : Symbols)
    if (s.byte == byte) return &s;
  return nullptr;
}

unsigned int Iconv_Cp850(iconv_t cd, unsigned char byte) {
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[4] = {0, 0, 0, 0};
  char *ip = in, *op = reinterpret_cast<char *>(out);
  size_t il = 1, ol = 4;
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &ip, &il, &op, &ol) == static_cast<size_t>(-1)) return 0;
  return out[0] | (out[1] << 8) | (out[2] << 16) | (static_cast<unsigned int>(out[3]) << 24);
}

// ---- Byte table ------------------------------------------------------------

TEST(OliGlyphTable, NamedBytes) {
  // literals of this file are code page 850 like the program's
  EXPECT_EQ(0xE4u, Oli_Glyph_Unicode(static_cast<unsigned char>("ä"[0])));
  const Symbol_Case named[] = {{0x84, 0x00E4}, {0x81, 0x00FC}, {0xE1, 0x00DF}, {0xFD, 0x00B2},
                               {0xCC, 0x03C3}, {0xF3, 0x2264}, {0xF2, 0x2265}, {0xD6, 0x03C4},
                               {0xBA, 0x03B1}, {0x41, 0x0041}, {0xF8, 0x00B0}, {0xAE, 0x00AB}};
  for (const Symbol_Case &c : named)
    EXPECT_EQ(c.code, Oli_Glyph_Unicode(c.byte)) << std::hex << int(c.byte);
}

TEST(OliGlyphTable, CodePage850ExceptSymbolBytes) {
  iconv_t cd = iconv_open("UTF-32LE", "CP850");
  ASSERT_NE(reinterpret_cast<iconv_t>(-1), cd);
  for (int b = 0; b < 256; ++b) {
    const unsigned char byte = static_cast<unsigned char>(b);
    const Symbol_Case *s = Find_Symbol(byte);
    if (s) {
      EXPECT_EQ(s->code, Oli_Glyph_Unicode(byte)) << std::hex << b;
    } else if (b != 0x7F) {
      EXPECT_EQ(Iconv_Cp850(cd, byte), Oli_Glyph_Unicode(byte)) << std::hex << b;
    }
  }
  iconv_close(cd);
}

TEST(OliGlyphTable, EveryPrintableByteHasADejaVuGlyph) {
  FT_Library lib;
  ASSERT_EQ(0, FT_Init_FreeType(&lib));
  for (const char *path : {Regular_Path, Bold_Path}) {
    FT_Face face;
    if (FT_New_Face(lib, path, 0, &face) != 0) {
      FT_Done_FreeType(lib);
      GTEST_SKIP() << "font missing: " << path;
    }
    for (int b = 0x20; b < 256; ++b)
      EXPECT_NE(0u, FT_Get_Char_Index(face, Oli_Glyph_Unicode(static_cast<unsigned char>(b))))
          << path << " byte 0x" << std::hex << b;
    FT_Done_Face(face);
  }
  FT_Done_FreeType(lib);
}

TEST(OliGlyphTable, TextToUtf8) {
  const std::string text =
      "Größe " + Bytes(0xCC) + " " + Bytes(0xF3) + " 1,5 cm" + Bytes(0xFD) + " ╬r";
  EXPECT_EQ("Gr" U_OE U_SZ "e " U_SIGMA " " U_LE " 1,5 cm" U_SQUARE " " U_MARKUP "r",
            Oli_Text_To_Utf8(text.data(), text.size()));
  EXPECT_EQ("ab", Oli_Text_To_Utf8("abc", 2));
  EXPECT_EQ(std::string(), Oli_Text_To_Utf8(nullptr, 3));
}

// ---- Fonts -----------------------------------------------------------------

TEST(OliFonts, LoadedOnce) {
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  cairo_font_face_t *regular = Oli_Get_Font_Face(OLI_FACE_REGULAR);
  cairo_font_face_t *bold = Oli_Get_Font_Face(OLI_FACE_BOLD);
  ASSERT_NE(nullptr, regular);
  ASSERT_NE(nullptr, bold);
  EXPECT_NE(regular, bold);
  EXPECT_EQ(regular, Oli_Get_Font_Face(OLI_FACE_REGULAR));
  EXPECT_EQ(CAIRO_FONT_TYPE_FT, cairo_font_face_get_type(bold));
}

// ---- Widths ----------------------------------------------------------------

TEST(OliTextWidth, SumsOfTheMetricTable) {
  // I 604, y 1212; o 1253, k 1186; bold o 1407, k 1362; ä 1255; σ 1298; ≤ 1716
  EXPECT_DOUBLE_EQ(Units_Pt(604 + 1212, 10), Oli_Text_Width_Pt(OLI_FACE_REGULAR, 10, "Iy", 2));
  EXPECT_DOUBLE_EQ(Units_Pt(1253 + 1186, 12), Oli_Text_Width_Pt(OLI_FACE_REGULAR, 12, "ok", 2));
  EXPECT_DOUBLE_EQ(Units_Pt(1407 + 1362, 12), Oli_Text_Width_Pt(OLI_FACE_BOLD, 12, "ok", 2));
  const std::string sym = "ä" + Bytes(0xCC) + Bytes(0xF3);
  EXPECT_DOUBLE_EQ(Units_Pt(1255 + 1298 + 1716, 8),
                   Oli_Text_Width_Pt(OLI_FACE_REGULAR, 8, sym.data(), sym.size()));
  EXPECT_DOUBLE_EQ(0.0, Oli_Text_Width_Pt(OLI_FACE_REGULAR, 10, "\n\t", 2));
  EXPECT_DOUBLE_EQ(Units_Pt(604, 10), Oli_Text_Width_Pt(OLI_FACE_REGULAR, 10, "Iy", 1));
}

// ---- Markup ----------------------------------------------------------------

TEST(OliMarkup, SubscriptAndReset) {
  Oli_Markup_State st;
  Init_Oli_Markup_State(&st);
  std::vector<Oli_Run> runs = Parse("I╬\\y╬r = 5 cm╬/4╬r", &st);
  ASSERT_EQ(4u, runs.size());
  EXPECT_EQ("I", runs[0].text);
  EXPECT_DOUBLE_EQ(1.0, runs[0].size_factor);
  EXPECT_DOUBLE_EQ(0.0, runs[0].rise_factor);
  EXPECT_EQ("y", runs[1].text);
  EXPECT_DOUBLE_EQ(0.7, runs[1].size_factor);
  EXPECT_DOUBLE_EQ(-0.25, runs[1].rise_factor);
  EXPECT_EQ(" = 5 cm", runs[2].text);
  EXPECT_DOUBLE_EQ(1.0, runs[2].size_factor);
  EXPECT_EQ("4", runs[3].text);
  EXPECT_DOUBLE_EQ(0.7, runs[3].size_factor);
  EXPECT_DOUBLE_EQ(0.4, runs[3].rise_factor);
  EXPECT_EQ(0, st.sub);
  EXPECT_EQ(0, st.super);
  for (const Oli_Run &r : runs) {
    EXPECT_EQ(OLI_FACE_REGULAR, r.face);
    EXPECT_EQ(0, r.underline);
    EXPECT_EQ(0, r.colored);
    EXPECT_EQ(0, r.tab);
  }
}

TEST(OliMarkup, VerdictColourAndEmphasis) {
  Oli_Markup_State st;
  Init_Oli_Markup_State(&st);
  std::vector<Oli_Run> runs = Parse("0.95 < 1  ╬{C 1 230 0 0}╬Hnicht ok !!╬{C 768}", &st);
  ASSERT_EQ(2u, runs.size());
  EXPECT_EQ("0.95 < 1  ", runs[0].text);
  EXPECT_EQ(0, runs[0].colored);
  EXPECT_EQ(OLI_FACE_REGULAR, runs[0].face);
  EXPECT_EQ("nicht ok !!", runs[1].text);
  EXPECT_EQ(OLI_FACE_BOLD, runs[1].face);
  EXPECT_EQ(1, runs[1].colored);
  EXPECT_DOUBLE_EQ(230 / 255.0, runs[1].r);
  EXPECT_DOUBLE_EQ(0.0, runs[1].g);
  EXPECT_DOUBLE_EQ(0.0, runs[1].b);
  // the colour is off, the emphasis lasts until a reset
  EXPECT_EQ(0, st.colored);
  EXPECT_EQ(1, st.emphasis);
  runs = Parse("weiter╬r normal", &st);
  ASSERT_EQ(2u, runs.size());
  EXPECT_EQ(OLI_FACE_BOLD, runs[0].face);
  EXPECT_EQ(0, runs[0].colored);
  EXPECT_EQ(OLI_FACE_REGULAR, runs[1].face);
}

TEST(OliMarkup, SmallLetterBoldUpToTheReset) {
  std::vector<Oli_Run> runs = Parse("N ╬b2.00 > 1.00╬r ok ╬b!!");
  ASSERT_EQ(4u, runs.size());
  EXPECT_EQ("N ", runs[0].text);
  EXPECT_EQ(OLI_FACE_REGULAR, runs[0].face);
  EXPECT_EQ("2.00 > 1.00", runs[1].text);
  EXPECT_EQ(OLI_FACE_BOLD, runs[1].face);
  EXPECT_EQ(" ok ", runs[2].text);
  EXPECT_EQ(OLI_FACE_REGULAR, runs[2].face);
  EXPECT_EQ("!!", runs[3].text);
  EXPECT_EQ(OLI_FACE_BOLD, runs[3].face);
}

TEST(OliMarkup, ColourLastsAcrossLinesAndResets) {
  Oli_Markup_State st;
  Init_Oli_Markup_State(&st);
  Parse("╬{C 1 40 140 255}ok", &st);
  std::vector<Oli_Run> runs = Parse("noch blau╬r", &st);
  ASSERT_EQ(1u, runs.size());
  EXPECT_EQ(1, runs[0].colored);
  EXPECT_DOUBLE_EQ(140 / 255.0, runs[0].g);
  EXPECT_DOUBLE_EQ(1.0, runs[0].b);
  EXPECT_EQ(1, st.colored); // a reset leaves the colour on
}

TEST(OliMarkup, UnderlineTabsSmallAndMarkers) {
  std::vector<Oli_Run> runs = Parse("╬u  0.850╬r");
  ASSERT_EQ(1u, runs.size());
  EXPECT_EQ("  0.850", runs[0].text);
  EXPECT_EQ(1, runs[0].underline);

  runs = Parse("a╬tb╬t╬tc");
  EXPECT_EQ("a<TAB>b<TAB><TAB>c", Line_Text(runs));
  ASSERT_EQ(6u, runs.size());
  EXPECT_EQ(1, runs[1].tab);
  EXPECT_TRUE(runs[1].text.empty());

  runs = Parse("╬STrelixVX  Version 5.1.03");
  ASSERT_EQ(1u, runs.size());
  EXPECT_DOUBLE_EQ(0.8, runs[0].size_factor);
  EXPECT_DOUBLE_EQ(0.0, runs[0].rise_factor);

  // the heading-number marker draws nothing
  runs = Parse("╬@1. Eingabe");
  EXPECT_EQ("1. Eingabe", Line_Text(runs));
  ASSERT_EQ(1u, runs.size());

  Oli_Markup_State st;
  Init_Oli_Markup_State(&st);
  runs = Parse("╬_Schrauben╬r M20", &st);
  ASSERT_EQ(2u, runs.size());
  EXPECT_EQ(1, runs[0].underline);
  EXPECT_EQ(0, runs[1].underline);
  // An underlined sub-heading ends with its line ("╬_Hinweise" above the
  // notes).
  runs = Parse("╬_Hinweise", &st);
  EXPECT_EQ(1, runs[0].underline);
  runs = Parse("Der Nachweis der Verbindung", &st);
  ASSERT_EQ(1u, runs.size());
  EXPECT_EQ(0, runs[0].underline);

  runs = Parse("╬u a ╬u b");
  ASSERT_EQ(2u, runs.size());
  EXPECT_EQ(1, runs[0].underline);
  EXPECT_EQ(0, runs[1].underline);

  runs = Parse("╬Ba╬rb");
  ASSERT_EQ(2u, runs.size());
  EXPECT_EQ(OLI_FACE_BOLD, runs[0].face);
}

TEST(OliMarkup, DamagedEscapes) {
  struct Case {
    const char *line;
    const char *text;
  };
  const Case cases[] = {
      {"abc╬", "abc"},                // markup byte at the end
      {"╬xy", "xy"},                  // unknown letter: the markup byte alone goes
      {"a╬╬Hb", "ab"},                // a second markup byte opens the escape
      {"a╬{C 1 300 0 0}b", "ab"},     // colour out of range
      {"a╬{C 1 20 30}b", "ab"},       // too few numbers
      {"a╬{C1 2 3 4}b", "ab"},        // no blank after C
      {"a╬{X 1 2 3 4}b", "ab"},       // not a colour
      {"a╬{C 1 -2 3 4}b", "ab"},      // sign
      {"a╬{C 1 2 3 4", "a"},          // no closing brace: up to the line end
      {"a╬{C 5}b", "ab"},             // a single number other than the off code
      {"a╬{C  1  20 30 40 }b", "ab"}, // more blanks are fine
  };
  for (const Case &c : cases) {
    Oli_Markup_State st;
    Init_Oli_Markup_State(&st);
    const std::string line = c.line;
    std::vector<Oli_Run> runs = Parse(line, &st);
    EXPECT_EQ(c.text, Line_Text(runs)) << Show_Bytes(line);
    if (line.find("20 30 40") == std::string::npos) {
      EXPECT_EQ(0, st.colored) << Show_Bytes(line);
    }
  }
  Oli_Markup_State st;
  Init_Oli_Markup_State(&st);
  Parse("╬{C  1  20 30 40 }", &st);
  EXPECT_EQ(1, st.colored);
  EXPECT_DOUBLE_EQ(40 / 255.0, st.b);
  // a malformed escape leaves an active colour on
  Parse("╬{C 1 999 0 0}", &st);
  EXPECT_EQ(1, st.colored);
  EXPECT_DOUBLE_EQ(20 / 255.0, st.r);
}

// ---- Measuring -------------------------------------------------------------

TEST(OliMeasure, RunsAndTabs) {
  Oli_Tabs_Pt none = No_Tabs();
  // I regular at 10 pt, y at 7 pt
  EXPECT_DOUBLE_EQ(Units_Pt(604 * 10 + 1212 * 7, 1),
                   Oli_Measure_Runs(Parse("I╬\\y╬r"), 10, &none, 0.0));
  EXPECT_DOUBLE_EQ(0.0, Oli_Measure_Runs(Parse(""), 10, &none, 5.0));

  const double a = Units_Pt(1255, 10), b = Units_Pt(1300, 10), blank = Units_Pt(651, 10);
  const std::vector<Oli_Run> runs = Parse("a╬tb");
  Oli_Tabs_Pt stops = No_Tabs();
  stops.count = 2;
  stops.stop[0] = 60.0;
  stops.stop[1] = 30.0; // stops are taken in order of position
  stops.width = 25.0;
  struct Case {
    const Oli_Tabs_Pt *tabs;
    double x0, width;
  };
  const Case cases[] = {
      {&stops, 0.0, 30.0 + b},       // the nearest stop after a
      {&stops, 29.0, 60.0 + b - 29}, // a ends after 30: the next stop
      {&stops, 60.0, 75.0 + b - 60}, // past every stop: the regular width
      {&none, 0.0, a + blank + b},   // no setting: one blank
      {nullptr, 0.0, a + blank + b},
  };
  for (const Case &c : cases)
    EXPECT_NEAR(c.width, Oli_Measure_Runs(runs, 10, c.tabs, c.x0), 1e-9) << c.x0;

  Oli_Tabs_Pt regular = No_Tabs();
  regular.width = 20.0;
  // a tab at a stop jumps to the next one
  EXPECT_DOUBLE_EQ(20.0, Oli_Measure_Runs(Parse("╬t"), 10, &regular, 20.0));
  EXPECT_DOUBLE_EQ(20.0, Oli_Measure_Runs(Parse("╬t"), 10, &regular, 0.0));
}

TEST(OliMeasure, TextJustPastAStopLeavesTheFieldAfterTwoTabsAtTheNextStop) {
  // The stress lines of the weld groups: stops at 30, 47 and 64 digits of
  // 10 pt, the first text meant to end before 30, two tabs, the next value.
  const double digit = Units_Pt(1303, 10);
  Oli_Tabs_Pt stops = No_Tabs();
  stops.count = 3;
  stops.stop[0] = 30 * digit;
  stops.stop[1] = 47 * digit;
  stops.stop[2] = 64 * digit;
  const double tau = Units_Pt(1303, 10); // the field: "0"
  struct Case {
    const char *what;
    double text_end; // where the text before the tabs ends
    const char *tabs;
    double field; // where the field after them starts
  } cases[] = {
      {"ends before the stop", 29.5 * digit, "╬t╬t", 47 * digit},
      {"runs 1 mm past it", 30 * digit + 2.8, "╬t╬t", 47 * digit},
      {"runs past it by almost a digit", 30.9 * digit, "╬t╬t", 47 * digit},
      {"runs past it by more than a digit", 31.2 * digit, "╬t╬t", 64 * digit},
      {"one tab after it", 30 * digit + 2.8, "╬t", 47 * digit},
      {"three tabs", 30 * digit + 2.8, "╬t╬t╬t", 64 * digit},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(k.what);
    // "x" ends at text_end.
    const std::vector<Oli_Run> runs = Parse("x" + std::string(k.tabs) + "0");
    const double x0 = k.text_end - Units_Pt(1212, 10);
    EXPECT_NEAR(Oli_Measure_Runs(runs, 10, &stops, x0) + x0, k.field + tau, 1e-9);
  }
}

// ---- Wrapping --------------------------------------------------------------

std::vector<std::string> Wrapped(const std::string &line, double max_width,
                                 std::vector<std::vector<Oli_Run>> *out = nullptr) {
  std::vector<std::vector<Oli_Run>> lines;
  Oli_Tabs_Pt tabs = No_Tabs();
  Oli_Wrap_Runs(Parse(line), 10, &tabs, max_width, &lines);
  std::vector<std::string> texts;
  for (const auto &l : lines) texts.push_back(Line_Text(l));
  if (out) *out = lines;
  return texts;
}

double W(const char *text) {
  return Oli_Text_Width_Pt(OLI_FACE_REGULAR, 10, text, strlen(text));
}

TEST(OliWrap, AtBlanks) {
  using V = std::vector<std::string>;
  const std::string text = "Die Schraube ist ok";
  EXPECT_EQ(V({"Die Schraube ist ok"}), Wrapped(text, W("Die Schraube ist ok")));
  EXPECT_EQ(V({"Die Schraube", "ist ok"}), Wrapped(text, W("Die Schraube ist") - 0.01));
  EXPECT_EQ(V({"Die", "Schraube", "ist ok"}), Wrapped(text, W("Schraube ")));
  // leading blanks of the text stay, those at a break vanish
  EXPECT_EQ(V({"  Die", "Schraube"}), Wrapped("  Die   Schraube", W("  Die Schraube") - 0.01));
  EXPECT_EQ(V({""}), Wrapped("", 50));
  // no room given: the line stays whole
  EXPECT_EQ(V({text}), Wrapped(text, 0));
}

TEST(OliWrap, LongWordIsBroken) {
  // Schweiß 8518 units, nahtlän 7776, + g 1300 = 9076
  using V = std::vector<std::string>;
  EXPECT_EQ(V({"Schweiß", "nahtlän", "ge"}), Wrapped("Schweißnahtlänge", Units_Pt(8518, 10)));
  EXPECT_EQ(V({"ab", "Schweiß", "nahtlän", "ge"}),
            Wrapped("ab Schweißnahtlänge", Units_Pt(8518, 10)));
  // narrower than one byte: one byte per line
  EXPECT_EQ(V({"a", "b"}), Wrapped("ab", 1.0));
}

TEST(OliWrap, KeepsStylesAndWordsAcrossRuns) {
  std::vector<std::vector<Oli_Run>> lines;
  // "FEd" is one word in two runs
  const double limit = W("N = ") + Units_Pt(1178 + (1294 + 1300) * 0.7, 10);
  EXPECT_EQ(std::vector<std::string>({"N = FEd", "+ 5"}),
            Wrapped("N = F╬\\Ed╬r + 5", limit + 0.01, &lines));
  ASSERT_EQ(2u, lines.size());
  ASSERT_EQ(2u, lines[0].size());
  EXPECT_EQ("Ed", lines[0][1].text);
  EXPECT_DOUBLE_EQ(-0.25, lines[0][1].rise_factor);
  EXPECT_EQ(std::vector<std::string>({"N =", "FEd + 5"}),
            Wrapped("N = F╬\\Ed╬r + 5", limit - 0.01));
  for (const auto &l : lines) {
    Oli_Tabs_Pt tabs = No_Tabs();
    EXPECT_LE(Oli_Measure_Runs(l, 10, &tabs, 0.0), limit + 0.01);
  }
}

TEST(OliWrap, DashesBracketsAndMarksStayWithTheWordBefore) {
  using V = std::vector<std::string>;
  struct Case {
    const char *text;
    const char *fits; // the widest text the line holds
    V lines;
  } cases[] = {
      // the citation's closing dash goes down with its word
      {"Stahlbeton- und Spannbetonbauteilen -",
       "Stahlbeton- und Spannbetonbauteilen",
       {"Stahlbeton- und", "Spannbetonbauteilen -"}},
      {"Werte (a, b) )", "Werte (a, b)", {"Werte (a,", "b) )"}},
      {"Fehler Festigkeitsklasse ╬b!!",
       "Fehler Festigkeitsklasse",
       {"Fehler", "Festigkeitsklasse !!"}},
      {"Anteil 70 %", "Anteil 70", {"Anteil", "70 %"}},
      // a unit stays with its number, a word after a word does not; a
      // symbol with its "=" and its value go down together
      {"Abstand = 200.0 mm", "Abstand = 200.0", {"Abstand =", "200.0 mm"}},
      {"Moment M = 1020.3 kNm", "Moment M = 1020.3", {"Moment", "M = 1020.3 kNm"}},
      {"Reihe 4 mm", "Reihe 4", {"Reihe", "4 mm"}},
      {"Abstand mm", "Abstand", {"Abstand", "mm"}},
      {"Wert 5 mms", "Wert 5 mm", {"Wert 5", "mms"}},
      // with the punctuation after it, and the compound units of the lists
      {"Abstand der Reihen e7 = 144.6 mm, e6",
       "Abstand der Reihen e7 = 144.6",
       {"Abstand der Reihen", "e7 = 144.6 mm, e6"}},
      {"Schubspannung \xD6w,z = 30.17 N/mm²",
       "Schubspannung \xD6w,z = 30.17",
       {"Schubspannung", "\xD6w,z = 30.17 N/mm²"}},
      {"Schwei\xE1nahtfl\x84" "che A = 46.18 cm²,",
       "Schwei\xE1nahtfl\x84" "che A = 46.18",
       {"Schwei\xE1nahtfl\x84" "che", "A = 46.18 cm²,"}},
      {"Tr\x84gheitsmoment I = 6590.03 cm╬/4╬r,",
       "Tr\x84gheitsmoment I = 6590.03",
       {"Tr\x84gheitsmoment", "I = 6590.03 cm4,"}},
      {"Linienlast der Stirnseite q = 2.5 kN/m",
       "Linienlast der Stirnseite q = 2.5",
       {"Linienlast der Stirnseite", "q = 2.5 kN/m"}},
      {"Anfangsrotationssteifigkeit S = 21.7 MNm/rad",
       "Anfangsrotationssteifigkeit S = 21.7",
       {"Anfangsrotationssteifigkeit", "S = 21.7 MNm/rad"}},
      {"Federsteifigkeit der Reihe c = 12.1 kNm/rad;",
       "Federsteifigkeit der Reihe c = 12.1",
       {"Federsteifigkeit der Reihe", "c = 12.1 kNm/rad;"}},
      {"Steifigkeitskoeffizient k = 3.1 mm╬/-1╬r",
       "Steifigkeitskoeffizient k = 3.1",
       {"Steifigkeitskoeffizient", "k = 3.1 mm-1"}},
      // a subscript is no exponent, a word with a slash no unit
      {"Querschnitt A = 5 cm╬\\4╬r", "Querschnitt A = 5 cm", {"Querschnitt A = 5", "cm4"}},
      {"Preis je Stück 5 kN/Stk", "Preis je Stück 5 kN", {"Preis je Stück 5", "kN/Stk"}},
      // two marks in a row, and a mark within the line
      {"a b - .", "a b -", {"a", "b - ."}},
      {"a - b c", "a - b", {"a - b", "c"}},
      // a word with its mark wider than a line: the mark wraps alone
      {"Spannbetonbauteilen -", "Spannbetonbauteilen", {"Spannbetonbauteilen", "-"}},
      // a dash that opens the text stays where it is
      {"- Punkt eins", "- Punkt", {"- Punkt", "eins"}},
  };
  for (const Case &c : cases) EXPECT_EQ(c.lines, Wrapped(c.text, W(c.fits) + 0.01)) << c.text;
}

TEST(OliWrap, ASymbolItsEqualsSignAndItsValueStayOnOneLine) {
  using V = std::vector<std::string>;
  struct Case {
    const char *text;
    const char *fits; // the widest text the line holds, with its markup
    V lines;
  } cases[] = {
      // a subscripted symbol, its "=" and its value go down together
      {"Schubtragf\x84higkeit V╬\\ep,Rd╬r = 413.4 kN",
       "Schubtragf\x84higkeit V╬\\ep,Rd╬r",
       {"Schubtragf\x84higkeit", "Vep,Rd = 413.4 kN"}},
      {"Korrelationsbeiwert b╬\\w╬r = 0.80",
       "Korrelationsbeiwert b╬\\w╬r = 0.8",
       {"Korrelationsbeiwert", "bw = 0.80"}},
      {"mit der Breite b╬\\1╬r = 105.2 mm, innen",
       "mit der Breite b╬\\1╬r = 105.2",
       {"mit der Breite", "b1 = 105.2 mm, innen"}},
      // a value that is a symbol again takes its own value with it
      {"Nachweis N = F = 5.0 kN", "Nachweis N = F =", {"Nachweis", "N = F = 5.0 kN"}},
      // an "=" that ends the text stays with the word before it
      {"Schnitt A < B =", "Schnitt A < B", {"Schnitt A <", "B ="}},
      // too wide for a line: the symbol keeps its "=", the value goes down
      {"Moment = 1020.3 kNm", "Moment = 1020", {"Moment =", "1020.3 kNm"}},
      // a word not followed by "=" is not kept with the next
      {"Reihe 2 und 3", "Reihe 2 und", {"Reihe 2 und", "3"}},
  };
  for (const Case &c : cases) {
    Oli_Tabs_Pt tabs = No_Tabs();
    const double fits = Oli_Measure_Runs(Parse(c.fits), 10, &tabs, 0);
    EXPECT_EQ(c.lines, Wrapped(c.text, fits + 0.01)) << c.text;
  }
}

// ---- Drawing ---------------------------------------------------------------

const int SCALE = 4; // pixels per point

struct Canvas {
  cairo_surface_t *surface;
  cairo_t *cr;
};

Canvas New_Canvas(int w_pt, int h_pt) {
  Canvas c;
  c.surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w_pt * SCALE, h_pt * SCALE);
  c.cr = cairo_create(c.surface);
  cairo_set_source_rgb(c.cr, 1, 1, 1);
  cairo_paint(c.cr);
  cairo_scale(c.cr, SCALE, SCALE);
  cairo_set_source_rgb(c.cr, 0, 0, 0);
  return c;
}

void Free_Canvas(Canvas *c) {
  cairo_destroy(c->cr);
  cairo_surface_destroy(c->surface);
}

// Counts pixels in a box given in points that match the test.
template <class Test> int Count(Canvas *c, double x1, double y1, double x2, double y2, Test test) {
  cairo_surface_flush(c->surface);
  const unsigned char *data = cairo_image_surface_get_data(c->surface);
  const int stride = cairo_image_surface_get_stride(c->surface);
  const int w = cairo_image_surface_get_width(c->surface);
  const int h = cairo_image_surface_get_height(c->surface);
  int n = 0;
  for (int y = std::max(0, int(y1 * SCALE)); y < std::min(h, int(y2 * SCALE)); ++y)
    for (int x = std::max(0, int(x1 * SCALE)); x < std::min(w, int(x2 * SCALE)); ++x) {
      const uint32_t p = *reinterpret_cast<const uint32_t *>(data + y * stride + 4 * x);
      if (test((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF)) ++n;
    }
  return n;
}

bool Dark(int r, int g, int b) {
  return r < 128 && g < 128 && b < 128;
}
bool Reddish(int r, int g, int b) {
  return r > 150 && g < 100 && b < 100;
}

TEST(OliDraw, PlainTextWhereItBelongs) {
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  Canvas c = New_Canvas(200, 40);
  const std::string text = "Mäßig " + Bytes(0xCC);
  const double w = Oli_Text_Width_Pt(OLI_FACE_REGULAR, 10, text.data(), text.size());
  Oli_Draw_Plain_Text(c.cr, OLI_FACE_REGULAR, 10, 20, 25, text.data(), text.size());
  EXPECT_GT(Count(&c, 20, 15, 20 + w, 25, Dark), 100);
  EXPECT_EQ(0, Count(&c, 0, 0, 19.5, 40, Dark));     // left of the text
  EXPECT_EQ(0, Count(&c, 21 + w, 0, 200, 40, Dark)); // right of it
  EXPECT_EQ(0, Count(&c, 0, 0, 200, 14, Dark));      // above the capitals
  EXPECT_EQ(0, Count(&c, 0, 28.5, 200, 40, Dark));   // below the descenders
  // the symbol is drawn in its cell at the end
  EXPECT_GT(Count(&c, 20 + w - Units_Pt(1298, 10), 18, 20 + w, 25, Dark), 10);
  Free_Canvas(&c);
}

TEST(OliDraw, RunsWithColourScriptsAndUnderline) {
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  Canvas c = New_Canvas(300, 40);
  const double size = 10, base = 25;
  Oli_Tabs_Pt tabs = No_Tabs();
  tabs.count = 1;
  tabs.stop[0] = 100.0;
  // x from 10: "x" [10, 10+wx], subscript x, tab to 110, red bold "ok"
  const std::vector<Oli_Run> runs = Parse("x╬\\x╬r╬t╬{C 1 230 0 0}╬Hok╬{C 768}╬r ╬uoo╬u");
  Oli_Draw_Runs(c.cr, runs, size, &tabs, 10, base);
  const double wx = Units_Pt(1212, size), wsub = Units_Pt(1212, 0.7 * size);
  // the normal x sits on the baseline, the subscript 2.5 pt lower
  EXPECT_EQ(0, Count(&c, 10, base + 0.5, 10 + wx, 40, Dark));
  EXPECT_GT(Count(&c, 10 + wx, base + 0.5, 10 + wx + wsub, base + 2.5, Dark), 5);
  // nothing between the subscript and the tab stop
  EXPECT_EQ(0, Count(&c, 10 + wx + wsub + 0.5, 0, 109.5, 40, Dark));
  const double wok = Units_Pt(1407 + 1362, size);
  EXPECT_GT(Count(&c, 110, base - 8, 110 + wok, base, Reddish), 50);
  EXPECT_EQ(0, Count(&c, 110, 0, 110 + wok, 40, Dark));
  // the underlined run: a line 1.2 pt below the baseline, 0.5 pt thick
  const double ux = 110 + wok + Units_Pt(651, size);
  const double wu = Units_Pt(2 * 1253, size);
  EXPECT_GT(Count(&c, ux, base + 0.8, ux + wu, base + 1.6, Dark), int(wu * SCALE * 1.5));
  EXPECT_EQ(0, Count(&c, ux + wu + 0.5, 0, 300, 40, Dark));
  Free_Canvas(&c);
}

TEST(OliDraw, UncolouredRunsUseTheSourceColour) {
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  Canvas c = New_Canvas(100, 30);
  cairo_set_source_rgb(c.cr, 0.9, 0.0, 0.0);
  Oli_Tabs_Pt tabs = No_Tabs();
  Oli_Draw_Runs(c.cr, Parse("Hallo"), 10, &tabs, 5, 20);
  EXPECT_GT(Count(&c, 5, 10, 40, 20, Reddish), 50);
  EXPECT_EQ(0, Count(&c, 0, 0, 100, 30, Dark));
  Free_Canvas(&c);
}

TEST(OliDraw, PdfTextReadsBackAsUnicode) {
  if (!Oli_Fonts_Ready()) GTEST_SKIP() << "DejaVu fonts missing";
  Temp_Dir dir;
  const std::string pdf = dir.file("text.pdf"), txt = dir.file("text.txt");
  cairo_surface_t *surface = cairo_pdf_surface_create(pdf.c_str(), 595, 842);
  cairo_t *cr = cairo_create(surface);
  const std::string line = "Größe " + Bytes(0xCC) + "╬\\Ed╬r " + Bytes(0xF3) + " f╬\\y╬r  " +
                           "╬{C 1 40 140 255}╬Hok╬{C 768}╬r";
  Oli_Tabs_Pt tabs = No_Tabs();
  Oli_Draw_Runs(cr, Parse(line), 10, &tabs, 72, 100);
  const std::string plain = "Prüfung " + Bytes(0xBA) + " " + Bytes(0xF2) + " 45" + Bytes(0xF8);
  Oli_Draw_Plain_Text(cr, OLI_FACE_BOLD, 12, 72, 130, plain.data(), plain.size());
  cairo_destroy(cr);
  cairo_surface_finish(surface);
  ASSERT_EQ(CAIRO_STATUS_SUCCESS, cairo_surface_status(surface));
  cairo_surface_destroy(surface);
  ASSERT_EQ(0, Run_Program({"pdftotext", "-layout", pdf, txt}));
  const std::string text = Read_File_Bytes(txt);
  EXPECT_NE(std::string::npos, text.find("Gr" U_OE U_SZ "e " U_SIGMA "Ed " U_LE " fy ok")) << text;
  EXPECT_NE(std::string::npos, text.find("Pr" U_UE "fung " U_ALPHA " " U_GE " 45" U_DEGREE))
      << text;
}

} // namespace
