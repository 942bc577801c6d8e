// One fixed text-metric table for the layout library and the GUI library:
// the advance width of every byte of code page 850 in DejaVu Sans and
// DejaVu Sans Bold, so that every run measures texts alike. The list font's
// symbol bytes (σ τ ε ‰ α Δ ≤ ≥) carry the widths of those symbols.
#ifndef ORVANTWIN_FONT_METRICS_H
#define ORVANTWIN_FONT_METRICS_H

enum { FONT_METRIC_REGULAR = 0, FONT_METRIC_BOLD = 1 };

// Advance width of the byte's glyph in font units (see
// Font_Metric_Units_Per_Em); 0 for bytes without a glyph (controls) and for
// an unknown font.
int Font_Metric_Width(int font, unsigned char byte);
// Font units per em of the table (2048 for DejaVu).
int Font_Metric_Units_Per_Em(void);

// Pixels per em of the normal screen font (DejaVu Sans regular).
enum { SCREEN_FONT_EM_PIXELS = 12 };

// Width in pixels of the first n bytes of the text (fewer when the text ends
// before) in the font at em_pixels pixels per em.
double Font_Metric_Pixel_Width(int font, const char *text, int n, double em_pixels);

#endif
