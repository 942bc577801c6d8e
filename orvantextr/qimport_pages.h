// Output-list pages of imported sections, written as list markup into the
// document: the drawing of a thin-walled section with its node and line
// tables, its values page with the outline drawing, and the values table of
// a solid section.
#ifndef ORVANTEXTR_QIMPORT_PAGES_H
#define ORVANTEXTR_QIMPORT_PAGES_H

#include <cstdint>
#include <cstdio>

#include "orvantextr/qimport.h"

// Page flags: the values page for thin-walled sections, the shear centre and
// warping values, no caption, dimensions in mm.
enum {
  QIMPORT_PAGE_VALUES = 1,
  QIMPORT_PAGE_WARPING = 2,
  QIMPORT_PAGE_NO_CAPTION = 4,
  QIMPORT_PAGE_MM = 8
};

// Scale of the size number in the head of the line drawing (1710 at start);
// returns the value set.
int32_t Set_QImport_Graphic_Factor(int32_t factor);

// Drawing of the "NODES" and "LINES" parts with the two tables beside it;
// nothing when a part is missing or a line names an unknown node.
void Print_QImport_Line_Section(FILE *oli, QImport_Section *section, int32_t flags);
// Dimensions, outline drawing and section values of a thin-walled section;
// the drawing page when the section has no usable "NEWLINES" part.
void Print_QImport_Section_Values(FILE *oli, QImport_Section *section, int32_t flags);
// Values table of a solid section; the result of the last write.
int32_t Print_QImport_Solid_Section(FILE *oli, QImport_Section *section);
// One axis arrow (cm) from (y0, z0) towards (y1, z1), its reach half the
// smallest room to the window's edges, labelled at its tip.
void Plot_QImport_Axis_Arrow(FILE *oli, double y0, double z0, double y1, double z1,
                             const char *label, double y_left, double y_right, double z_low,
                             double z_high, double scale, double size);

void Print_QImport_Section(FILE *oli, QImport_Section *section);
// Flag 1: the values page, else the drawing page.
void Print_QImport_Section_Flags(FILE *oli, QImport_Section *section, int32_t flags);
// Every marked section in list order: thin-walled as with the flags, the
// others as solid.
void Print_Marked_QImport_Sections(FILE *oli, int32_t flags);
void Print_Marked_QImport_Sections_Plain(FILE *oli);

#endif
