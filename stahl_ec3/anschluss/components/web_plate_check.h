// Dimension check of a supplementary web plate against the column it
// reinforces: thickness, width between the roots and the flanges, and the
// steel strength, by the rule edition in effect.
#ifndef STAHL_EC3_ANSCHLUSS_COMPONENTS_WEB_PLATE_CHECK_H
#define STAHL_EC3_ANSCHLUSS_COMPONENTS_WEB_PLATE_CHECK_H

#include <cstdio>

#include "material/plate.h"

// plate: t_s, b_s and the design strengths of the plate (t_s up to 0.1: the
// web thickness t_wc; b_s up to 0.1: no width checks). a_s the weld throat,
// d_c the web depth between the roots, h_wc the depth between the flanges.
// column_material gives f_y, f_u and E of the column (null: the plate's own).
// A line is written only with a document, and only for a violated limit or
// with print_all; verdict adds the markers of the EC 3 conditions. Non-zero
// exactly when the plate is wider than h_wc.
int Check_Web_Plate_Dimensions(const Plate_Record *plate, double a_s, double t_wc, double d_c,
                               double h_wc, const Steel_Material_Record *column_material,
                               int verdict, FILE *document, int print_all);

#endif
