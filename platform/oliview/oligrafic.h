// Drawing of a graphic block of the output list: its window is the size on
// paper (cm); records are drawn in paper centimetres with the window's
// first corner at the lower left.
#ifndef OLIVIEW_OLIGRAFIC_H
#define OLIVIEW_OLIGRAFIC_H

#include <cairo.h>

#include <cstdio>

#include "platform/oliview/olimodel.h"
#include "platform/oliview/oliunits.h"

// Size of the block on paper in points: the width of its window; the height
// of its window plus the caption lines above and below it.
double Oli_Grafic_Width_Pt(const Oli_Block *block);
double Oli_Grafic_Height_Pt(const Oli_Block *block);
// Draws the block with its top left corner at (x, y) in points (cairo's
// y downwards), its captions above and below as the caption flags say.
// Records it cannot draw are reported once each on the report stream
// ("line N: graphic record C: ..., skipped"); a null stream hears nothing.
void Oli_Draw_Grafic(cairo_t *cr, const Oli_Block *block, double x, double y, FILE *report);
// Height of the caption lines above and below the drawing, in points.
double Oli_Grafic_Caption_Height_Pt(const Oli_Block *block, int below);

#endif
