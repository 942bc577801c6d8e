// The beam section of the column page: one side's beam profile, its
// reinforcement and picture.
#ifndef SHELL_PAGES_BEAM_SECTION_H
#define SHELL_PAGES_BEAM_SECTION_H

struct Joint_Geometry_Block;

// Adds the section of side (0 right, 1 left) with the arguments that
// Fill_Column_Page received, raises *panel_count by one and returns the new
// y (also written to *y).
int Fill_Beam_Page_Section(Joint_Geometry_Block *geometry, int side, int area, int x, int *y,
                           int line_step, int paragraph_step, int page_width, int enabled,
                           int variant_hints, int splice_option, int further_settings,
                           int *panel_count);
// Draw callback of the section's picture item; data is the Connection_Side.
void Draw_Beam_Picture(int x1, int y1, int x2, int y2, void *side);

#endif
