// Upkeep of the joint model: a null-safe geometry initialiser and the reset
// of the plate dimensions that the data check derives.

#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_samples.h"

int Init_Joint_Geometry_Checked(Joint_Geometry_Block *geometry) {
  if (!geometry) return 0;
  Init_Joint_Geometry(geometry);
  return 0;
}

namespace {

// The beam's derived plate dimensions: the data check fills them again
// from the beam when they are 0.
void Reset_Side(Connection_Side *side) {
  Make_Profile_Symmetric(&side->Beam);
  side->Web_Plate.l = 0.0;
  side->Transverse_Stiffener.b = 0.0;
  side->Transverse_Stiffener.l = 0.0;
  side->Stiffener_Cut_Out = 0.0;
  side->Stiffener_Distance = 0.0;
  side->Diagonal_Angle = 0.0;
  // The newer rules take the web plate's width as given.
  if (EC3_NAD_Version == 0) side->Web_Plate.b = 0.0;
}

} // namespace

void Reset_Derived_Plate_Dimensions(Joint_Geometry_Block *geometry, int keep) {
  if (!geometry || keep) return;
  Joint_Geometry_Block &g = *geometry;
  Make_Profile_Symmetric(&g.Column.Profile);
  if (g.Sides == SIDES_RIGHT || g.Sides == SIDES_BOTH) Reset_Side(&g.Side[SIDE_RIGHT]);
  if (g.Sides == SIDES_LEFT || g.Sides == SIDES_BOTH) Reset_Side(&g.Side[SIDE_LEFT]);
  Column_Part &column = g.Column;
  column.Web_Plate.l = 0.0;
  column.Transverse_Stiffener.b = 0.0;
  column.Transverse_Stiffener.l = 0.0;
  column.Stiffener_Cut_Out = 0.0;
  if (EC3_NAD_Version == 0) column.Web_Plate.b = 0.0;
}
