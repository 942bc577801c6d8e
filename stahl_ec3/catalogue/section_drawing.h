// Drawings of a cross-section scaled into a rectangle: the wall outlines of a
// line network, a catalogue profile or the regions of the polygon store, on
// screen through the px graphics (with a ruler) or as graphic records of the
// output list. Edges through a node that several lines share are left out so
// that the walls read as one outline.
#ifndef STAHL_EC3_CATALOGUE_SECTION_DRAWING_H
#define STAHL_EC3_CATALOGUE_SECTION_DRAWING_H

#include <cstdio>

#include "stahl_ec3/catalogue/profile_outline.h"
#include "stahl_ec3/catalogue/section_line_network.h"

// A colour argument of this value stands for its default.
const int SECTION_DEFAULT_COLOUR = 0x40000000;

// Screen colours and whether the ruler is drawn; returns the ruler flag.
int Set_Section_Screen_Colors(int fill_colour, int outline_colour, int ruler, int ruler_colour_1,
                              int ruler_colour_2);
void Draw_Section_Line_Network_On_Screen(Section_Line_Network *net, int x0, int y0, int x1, int y1);
// The network when given; nothing without one.
void Draw_Section_On_Screen(Section_Line_Network *net, int x0, int y0, int x1, int y1);
// A profile of the catalogue; round bars as a 60-gon; unknown names draw nothing.
void Draw_Catalogue_Profile_On_Screen(const char *name, int x0, int y0, int x1, int y1);

// Colours, line width and fill index of the list drawings of networks.
void Set_Section_Plot_Style(int fill_red, int fill_green, int fill_blue, int outline_red,
                            int outline_green, int outline_blue, int line_width, int fill_index);
void Draw_Section_Line_Network_Outlines(FILE *oli, Section_Line_Network *net, double x0, double y0,
                                        double x1, double y1);
void Draw_Catalogue_Profile_Outlines(FILE *oli, const char *name, double x0, double y0, double x1,
                                     double y1);
// The regions of the polygon store, holes filled white over their region.
void Draw_Polygon_Regions(FILE *oli, double x0, double y0, double x1, double y1);

// The line network of a catalogue outline (thicknesses, tapers as end
// angles, radii and sagitta carried over); null for none or on a failed
// allocation. The outline stays the caller's.
Section_Line_Network *Convert_Catalogue_Profile_Outline(const Catalogue_Profile_Outline *outline);

#endif
