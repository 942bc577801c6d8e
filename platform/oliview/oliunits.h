// Units shared by the viewer's drawing code: the output list's layout, its
// graphic blocks and the plot-file viewer all draw in points (1/72 inch)
// from lengths given in centimetres or millimetres.
#ifndef OLIVIEW_OLIUNITS_H
#define OLIVIEW_OLIUNITS_H

const double OLI_PT_PER_CM = 72.0 / 2.54;
const double OLI_PT_PER_MM = 72.0 / 25.4;
const double OLI_PI = 3.14159265358979323846;

#endif
