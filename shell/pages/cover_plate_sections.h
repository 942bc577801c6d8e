// The cover-plate sections of a beam splice's connection page: one section
// per plate set (top flange, web, bottom flange) with its bolt groups.
#ifndef SHELL_PAGES_COVER_PLATE_SECTIONS_H
#define SHELL_PAGES_COVER_PLATE_SECTIONS_H

struct Cover_Plate_Set;

// The explanatory pictures in pixels: "lasche1.bmp" (flange), "lasche2.bmp"
// (inner plates), "lasche3.bmp" (web).
enum {
  COVER_PICTURE_FLANGE_WIDTH = 160,
  COVER_PICTURE_FLANGE_HEIGHT = 114,
  COVER_PICTURE_INNER_WIDTH = 160,
  COVER_PICTURE_INNER_HEIGHT = 83,
  COVER_PICTURE_WEB_WIDTH = 167,
  COVER_PICTURE_WEB_HEIGHT = 109
};

// Adds the section of set index (0 top flange, 1 web, 2 bottom flange) and
// returns the new y (also written to *y). The section ends after its first
// check box while the set has no outer plates. *spare_y, when given, is the
// lowest line the caller's columns have reached: it is moved down to the
// new y when that lies lower.
int Fill_Cover_Plate_Section(Cover_Plate_Set *set, int index, int area, int x, int *y,
                             int line_step, int paragraph_step, int page_width, int enabled,
                             int uniform_steel, int uniform_bolts, int further_settings,
                             int *spare_y);
// Adds the inputs of one bolt group of the set (PAGE_GROUP_LEFT, the bolts
// in the left beam, or PAGE_GROUP_RIGHT) and returns the new y (also
// written to *y). Its row counts are the page state's.
int Fill_Bolt_Row_Section(Cover_Plate_Set *set, int index, int group, int area, int x, int *y,
                          int line_step, int paragraph_step, int page_width, int enabled,
                          int uniform_bolts, int further_settings);

// The gap between the beam ends and the spacing-check switch of the splice
// whose sets the sections edit: with the plates and bolts of each group they
// give the most bolt rows its count fields take (Get_Cover_Plate_Row_Limits).
// Set before the sections are built; until then a gap of 0, checked spacings.
void Set_Cover_Plate_Page_Splice(double gap, int spacing_checked);

// Value callback of the row-count fields: held within 0 and the most rows
// the field's group's plates hold, as of the last build of its section
// (COVER_PLATE_MAX_BOLT_ROWS for any other number).
void Clamp_Cover_Row_Count(int value, double *number);

#endif
