// The mitre of a diagonal frame corner: its angle against the beam and the
// test for a mitre without a cut.
#include <cmath>

#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"

double Mitre_Angle(const Connection_Side &side) {
  const double degree = 0.017453292519943295;
  return (side.Beam_Inclined ? side.Beam_Angle * degree : 0.0) + side.Connection_Angle * degree;
}

int Mitre_Degenerate(const Connection_Side &side) {
  const double a = Mitre_Angle(side);
  return std::fabs(std::sin(a)) < 1e-9 || std::fabs(std::tan(a)) < 1e-9;
}
