// The cover-plate sections of a beam splice's connection page: one section
// per plate set (top flange, web, bottom flange) with its bolt groups.
#ifndef SHELL_PAGES_COVER_PLATE_SECTIONS_H
#define SHELL_PAGES_COVER_PLATE_SECTIONS_H

struct Cover_Plate_Set;

// Adds the section of set index (0 top flange, 1 web, 2 bottom flange) and
// returns the new y (also written to *y); *spare_y is the caller's second
// column position, moved along.
int Fill_Cover_Plate_Section(Cover_Plate_Set *set, int index, int area, int x, int *y,
                             int line_step, int paragraph_step, int page_width, int enabled,
                             int uniform_steel, int uniform_bolts, int further_settings,
                             int *spare_y);
// Adds the inputs of one bolt group (0 left, 1 right) of the set.
int Fill_Bolt_Row_Section(Cover_Plate_Set *set, int index, int group, int area, int x, int *y,
                          int line_step, int paragraph_step, int page_width, int enabled,
                          int uniform_bolts, int further_settings);

#endif
