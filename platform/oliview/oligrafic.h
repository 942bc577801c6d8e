// Drawing of a graphic block of the output list: its window is the size on
// paper (cm), or, for a head with a drawing size, in units of its own scaled
// to that area (olimodel.h); records are drawn in window units with the
// window's first corner at the lower left. Line widths, texts and the node
// mask of record 34 (a small white circle with an outline) keep their paper
// size; record 21 with 1 lays the texts that follow on white boxes.
#ifndef OLIVIEW_OLIGRAFIC_H
#define OLIVIEW_OLIGRAFIC_H

#include <cairo.h>

#include <cstdio>
#include <vector>

#include "platform/oliview/olimodel.h"
#include "platform/oliview/oliunits.h"

// Fills of polygons (record 18) and rectangles (record 24) combine the fill
// index of record 20 with the current colour of record 50 (black until a
// record 50 comes): an index n from 1 to 64 lays the current colour over
// white paper with the share n/64 and draws no outline, so 64 (and any
// larger index) is the colour itself, solid, and a smaller index a lighter
// tint of it. The indices of the sketches come out as 26: 41 % (marked parts
// and washers), 34: 53 % (sections), 43: 67 % (welds and web zones), 55: 86 %
// (arrow heads), 59: 92 % (bolts and plates) of their colour; a green section
// of slot 30, 150, 30 becomes 136, 199, 136. Index 0 paints white paper
// (holes, label boxes, dimension dots) and outlines the shape in the current
// line colour; a negative index only outlines it.
enum { OLI_FILL_SOLID = 64 };

// Size of the block on paper in points: the width of its window; the height
// of its window plus the caption lines above and below it and the room of
// what is drawn beyond the window's top or bottom edge (a label on the edge,
// a chain above the drawing); across, the drawing is clipped to its window.
double Oli_Grafic_Width_Pt(const Oli_Block *block);
double Oli_Grafic_Height_Pt(const Oli_Block *block);
// Distance of the window's top edge below the block's top, and the window's
// height, in points.
double Oli_Grafic_Window_Top_Pt(const Oli_Block *block);
double Oli_Grafic_Drawing_Height_Pt(const Oli_Block *block);
// Draws the block with its top left corner at (x, y) in points (cairo's
// y downwards), its captions above and below as the caption flags say.
// Records it cannot draw are reported once each on the report stream
// ("line N: graphic record C: ..., skipped"); a null stream hears nothing.
void Oli_Draw_Grafic(cairo_t *cr, const Oli_Block *block, double x, double y, FILE *report);
// Draws, unclipped and without captions, only the records marked in inked
// (by index); the others set the style as they come. The window's top left
// corner lies at (x, y).
void Oli_Draw_Grafic_Records(cairo_t *cr, const Oli_Block *block, double x, double y,
                             const std::vector<char> &inked);
// Ink extent in points of the records marked in inked, the window's top
// left corner at the origin, measured at units_per_pt (clipped across to
// the window with clip_across); 0 when they ink nothing.
int Oli_Grafic_Records_Ink(const Oli_Block *block, const std::vector<char> &inked,
                           double units_per_pt, int clip_across, double *x1, double *y1, double *x2,
                           double *y2);
// Height of the caption lines above and below the drawing, in points.
double Oli_Grafic_Caption_Height_Pt(const Oli_Block *block, int below);
// Draws the picture of a symbol file (olisymbol.h) at its own size with the
// top left corner of its box at the origin; a record 27 inside it is a
// problem. Record 27 of a list draws through this, scaled into its window.
void Oli_Draw_Symbol_Picture(cairo_t *cr, const Oli_Block *picture, FILE *report);

#endif
