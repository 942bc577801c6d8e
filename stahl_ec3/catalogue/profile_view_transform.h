// The screen transform of the profile views: a section point (y, z) lies at
// screen (x0 + scale·(y max − y), y0 + scale·(z − z min)), so screen x grows
// as y falls and screen y grows with z. The four conversions are the ones
// handed to the GUI library's ruler.
#ifndef STAHL_EC3_CATALOGUE_PROFILE_VIEW_TRANSFORM_H
#define STAHL_EC3_CATALOGUE_PROFILE_VIEW_TRANSFORM_H

#include <cstdint>

struct Profile_View_Transform_Values {
  int32_t x0; // screen origin
  int32_t y0;
  float y_max;
  float z_min;
  float scale; // pixels per section unit
};
// Process-wide; the section drawings set all five before they draw.
extern Profile_View_Transform_Values Profile_View_Transform;

// Section coordinate to screen pixel, truncated towards zero.
int Profile_View_To_Screen_X(float y);
int Profile_View_To_Screen_Y(float z);
// Screen pixel back to the section coordinate.
float Profile_View_From_Screen_X(int x);
float Profile_View_From_Screen_Y(int y);

#endif
