// The connection page (registers 3 and 6): how one side's beam is joined
// to the column or to the other beam.
#ifndef SHELL_PAGES_CONNECTION_PAGE_H
#define SHELL_PAGES_CONNECTION_PAGE_H

struct Joint_Geometry_Block;

// The page types.
enum {
  CONNECTION_PAGE_ORDINARY = 0,
  CONNECTION_PAGE_THERMAL_SPLICE = 2, // end-plate splice with thermal layer (mode 161)
  CONNECTION_PAGE_COVER_PLATES = 3    // cover-plate splice
};

// The side whose page is being built (0 right, 1 left); the haunch
// callbacks act on it.
extern int Page_Side;

// Adds the page of side (0 right, 1 left) and returns the new y (also
// written to *y).
int Fill_Connection_Page(Joint_Geometry_Block *geometry, int side, int area, int x, int *y,
                         int line_step, int paragraph_step, int page_width, int enabled,
                         int variant_hints, int page_type, int further_settings,
                         int separate_graphics);

// Value callbacks of the haunch fields of side Page_Side: a changed length
// or angle gives the depth, a changed depth the angle.
void Update_Haunch_Depth_From_Length(int value, double *number);
void Update_Haunch_Angle_From_Depth(int value, double *number);
void Update_Haunch_Depth_From_Angle(int value, double *number);

#endif
