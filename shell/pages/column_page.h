// shell/pages/ (library shell_pages): the joint input pages, bound to the
// page state of shell_transfer.
//   column_page (this header), beam_section, reinforcement_items   register 2
//   connection_page, connection_welds, connection_bolts, connection_cover,
//   connection_sections.h, connection_page_int.h   registers 3 and 6
//   cover_plate_sections   the plate sets of a cover-plate splice
//
// The column page (register 2): the column's profile, its reinforcement and
// picture, and the beam sections of the joint's sides.
#ifndef SHELL_PAGES_COLUMN_PAGE_H
#define SHELL_PAGES_COLUMN_PAGE_H

struct Joint_Geometry_Block;
struct Column_Part;

// Pixels per mm shared by the column and beam pictures of the pages.
extern double Profile_Picture_Scale;
// The scale that fits the column's and the beams' sections into a box of
// width x height pixels; a joint without a drawable section keeps the
// previous scale.
void Set_Profile_Picture_Scale(Joint_Geometry_Block *geometry, int width, int height);

// Adds the page's items to the view area from (x, *y) on and returns the
// new y (also written to *y). splice_option: 0 the column page, 2 the
// mode-161 settings page.
int Fill_Column_Page(Joint_Geometry_Block *geometry, int area, int x, int *y, int line_step,
                     int paragraph_step, int page_width, int enabled, int variant_hints,
                     int splice_option, int further_settings);
// Draw callback of the column's picture item; data is the Column_Part.
void Draw_Column_Picture(int x1, int y1, int x2, int y2, void *column);

#endif
