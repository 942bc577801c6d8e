// Inside our GUI library: the one glyph table and the one font loader of the
// platform. Bytes of code page 850 (with the list font's symbol bytes) map
// to Unicode; the DejaVu faces are loaded once and shared by the screen
// text and the list viewer. Not for the program.
#ifndef ORVANTWIN_ZEKFONT_H
#define ORVANTWIN_ZEKFONT_H

#include <cairo.h>

// Unicode code point of a byte: code page 850, except the bytes that the
// list font shows as Greek letters and mathematical signs (0xCC sigma,
// 0xF3 less-or-equal ...).
unsigned int Zek_Glyph_Unicode(unsigned char byte);

// The DejaVu faces (bold 0 or 1; mono 0 for DejaVu Sans, 1 for DejaVu Sans
// Mono), loaded on the first call and kept for the life of the process;
// null when the font file cannot be read.
cairo_font_face_t *Zek_Font_Face(int bold, int mono);
// Glyph index of the byte's character in that face (0: the face has none).
unsigned int Zek_Font_Glyph(int bold, int mono, unsigned char byte);
// The glyph's own advance in em (0 without a glyph).
double Zek_Font_Glyph_Advance_Em(int bold, int mono, unsigned char byte);

#endif
