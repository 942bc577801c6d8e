// Fonts and marked-up text of the viewer: DejaVu faces for cairo, code page
// 850 with the list font's symbol bytes mapped to Unicode, the 0xCE markup
// split into runs, and measuring, wrapping and drawing of a line of runs.
// Widths come from the fixed metric table, so every run lays out alike.
#ifndef OLIVIEW_OLITEXTRUN_H
#define OLIVIEW_OLITEXTRUN_H

#include <cairo.h>

#include <cstddef>
#include <string>
#include <vector>

enum { OLI_FACE_REGULAR = 0, OLI_FACE_BOLD = 1 };

// Loads the faces once (DejaVu Sans and DejaVu Sans Bold); 1 when ready,
// 0 when the font files are missing (then nothing is drawn, text is still
// measured).
int Oli_Fonts_Ready(void);
cairo_font_face_t *Oli_Get_Font_Face(int face);

// Unicode code point of a byte of the list font (code page 850, with the
// list font's symbols such as 0xCC sigma, 0xF3 less-or-equal).
unsigned int Oli_Glyph_Unicode(unsigned char byte);
// The bytes as UTF-8 (markup is not interpreted).
std::string Oli_Text_To_Utf8(const char *text, size_t n);
// Width in points of plain bytes in a face at a size, from the metric table.
double Oli_Text_Width_Pt(int face, double size_pt, const char *text, size_t n);
// Draws plain bytes with the current source colour; baseline at y.
void Oli_Draw_Plain_Text(cairo_t *cr, int face, double size_pt, double x, double baseline,
                         const char *text, size_t n);

// Inline markup state; it carries on from line to line within a block.
struct Oli_Markup_State {
  int emphasis;          // ╬H, until ╬r
  int bold;              // ╬B, until ╬r
  int sub;               // ╬\, until ╬r
  int super;             // ╬/, until ╬r
  int small;             // ╬S, until ╬r
  int underline;         // ╬u toggles
  int heading_underline; // ╬_, until ╬r or the end of its line
  int colored;
  double r, g, b; // 0..1, valid while colored
};
void Init_Oli_Markup_State(Oli_Markup_State *state);

// A piece of text in one style, or a jump to the next tab stop.
struct Oli_Run {
  std::string text; // bytes of the list font, no markup
  int tab;          // 1: this run is a tab jump (text empty)
  int face;
  double size_factor; // times the paragraph's size
  double rise_factor; // baseline shift times the size (up positive)
  int underline;
  int colored;
  double r, g, b;
};
// Splits one line into runs (the vector is cleared first), updating the
// state.
void Oli_Parse_Markup(const char *line, size_t n, Oli_Markup_State *state,
                      std::vector<Oli_Run> *runs);

// Tab stops in points from the left edge of the text; with count 0 and a
// width above 0, stops every width.
struct Oli_Tabs_Pt {
  int count;
  double stop[100];
  double width;
};

// Width of a line of runs starting at x0 (tabs measured from 0).
double Oli_Measure_Runs(const std::vector<Oli_Run> &runs, double size_pt, const Oli_Tabs_Pt *tabs,
                        double x0);
// Breaks a line of runs into lines no wider than max_width, at blanks; a
// word wider than the line is broken where it no longer fits.
void Oli_Wrap_Runs(const std::vector<Oli_Run> &runs, double size_pt, const Oli_Tabs_Pt *tabs,
                   double max_width, std::vector<std::vector<Oli_Run>> *lines);
// Whether a line of runs begins with a unit of the lists ("mm", "N/mm\xFD",
// "kNm/rad", "cm" with a raised "4"; punctuation after it aside), as the
// part of a line does whose unit the break parted from its number.
int Oli_Runs_Start_With_Unit(const std::vector<Oli_Run> &runs);
// Whether the last byte of the line that is no blank is a digit.
int Oli_Runs_End_With_Digit(const std::vector<Oli_Run> &runs);
// Draws a line of runs from x0 (the tab stops are measured from x0); runs
// without a colour take the current source colour (black unless the caller
// set another).
void Oli_Draw_Runs(cairo_t *cr, const std::vector<Oli_Run> &runs, double size_pt,
                   const Oli_Tabs_Pt *tabs, double x0, double baseline);

#endif
