// The shared screen transform of the profile views.
#include "stahl_ec3/catalogue/profile_view_transform.h"

// Keeps the one placement that all four conversions read; each pair is inverse up to the
// truncation to whole pixels. The scale starts at 1, so the back conversions do not divide by zero
// before a drawing sets it.
Profile_View_Transform_Values Profile_View_Transform = {0, 0, 0.0f, 0.0f, 1.0f};

int Profile_View_To_Screen_X(float y) {
  const Profile_View_Transform_Values &t = Profile_View_Transform;
  return (int)(t.x0 + (t.y_max - y) * t.scale);
}

int Profile_View_To_Screen_Y(float z) {
  const Profile_View_Transform_Values &t = Profile_View_Transform;
  return (int)(t.y0 + (z - t.z_min) * t.scale);
}

float Profile_View_From_Screen_X(int x) {
  const Profile_View_Transform_Values &t = Profile_View_Transform;
  return t.y_max - (x - t.x0) / t.scale;
}

float Profile_View_From_Screen_Y(int y) {
  const Profile_View_Transform_Values &t = Profile_View_Transform;
  return t.z_min + (y - t.y0) / t.scale;
}
