// Fixed text-metric tables, so that every run measures texts alike: the
// list table (the advance width of every byte of code page 850 in DejaVu
// Sans and DejaVu Sans Bold) for the layout library, the list viewer and the
// large screen fonts, and the screen table (DejaVu Sans Condensed and its
// bold) for the page fonts of the GUI library. The list font's symbol bytes
// (σ τ ε ‰ α Δ ≤ ≥) carry the widths of those symbols.
#ifndef ORVANTWIN_FONT_METRICS_H
#define ORVANTWIN_FONT_METRICS_H

enum { FONT_METRIC_REGULAR = 0, FONT_METRIC_BOLD = 1 };

// Advance width of the byte's glyph in font units (see
// Font_Metric_Units_Per_Em); 0 for bytes without a glyph (controls) and for
// an unknown font.
int Font_Metric_Width(int font, unsigned char byte);
// Font units per em of both tables (2048 for DejaVu).
int Font_Metric_Units_Per_Em(void);
// The same from the screen table (DejaVu Sans Condensed, regular or bold).
int Font_Metric_Screen_Width(int font, unsigned char byte);

// Pixels per em at which the output list's line wrapping measures with the
// list table; the normal screen font has the same em in the screen table.
enum { SCREEN_FONT_EM_PIXELS = 12 };

// Width in pixels of the first n bytes of the text (fewer when the text ends
// before) in the font at em_pixels pixels per em.
double Font_Metric_Pixel_Width(int font, const char *text, int n, double em_pixels);
// The same from the screen table.
double Font_Metric_Screen_Pixel_Width(int font, const char *text, int n, double em_pixels);

#endif
