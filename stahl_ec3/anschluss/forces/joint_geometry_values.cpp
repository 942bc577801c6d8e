// The distances e_1 to e_7 that place the cuts of column and beams relative
// to the node, the intersection of the system axes; the force transformation
// moves the forces between node, connection cuts and column cuts with them.
#include <cmath>

#include "stahl_ec3/anschluss/forces/cut_forces.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"

namespace {

const double DEG = 0.017453292519943295;

bool Has_Thermal_Layer(const Connection_Side &s) {
  return s.Connection_Kind == CONNECTION_END_PLATE && s.Thermal_Layer > THERMAL_LAYER_NONE;
}

// The end plate shifts the cut of an inclined axis: t_p·tan α.
double End_Plate_Shift(const Connection_Side &s) {
  return s.Connection_Kind == CONNECTION_END_PLATE ? s.End_Plate.t * tan(s.Axis_Angle * DEG) : 0.0;
}

// Half the layer or of a welded splice's intermediate plate between the
// beams of a splice; 0 without either.
double Splice_Gap_Half(const Connection_Side &s, double t_zw) {
  if (Has_Thermal_Layer(s)) return s.Thermal_Layer_Plate.t / 2;
  if (s.Connection_Kind == CONNECTION_WELDED && t_zw > 0.1) return t_zw / 2;
  return 0.0;
}

} // namespace

void Calc_Joint_Geometry_Values(const Joint_Geometry_Block *geometry, double *e_1, double *e_2,
                                double *e_2l, double *e_3, double *e_5, double *e_6, double *e_7) {
  const Joint_Geometry_Block &g = *geometry;
  const Connection_Side &r = g.Right_Side();
  const Connection_Side &l = g.Left_Side();
  const bool right = Is_Side_Present(&g, SIDE_RIGHT);
  const bool left = Is_Side_Present(&g, SIDE_LEFT);
  const int beam_only = g.Configuration == JOINT_FRAME_CORNER && g.Variant == VARIANT_HORIZONTAL;
  *e_1 = *e_2 = *e_2l = *e_3 = *e_5 = *e_6 = *e_7 = 0.0;

  if (g.Configuration == JOINT_BEAM_SPLICE) {
    // Lever from the right beam's centroid to the middle of its compression
    // flange in the vertical cut; the right beam even with only the left side.
    const double t_cos = r.Haunch_Present ? r.Haunch_Flange_Thickness / cos(r.Haunch_Angle * DEG)
                                          : r.Beam.t_fu / cos(r.Beam_Angle * DEG);
    *e_3 = Calc_Member_Vertical_Depth(&r) +
           Calc_Haunch_Depth(r.Haunch_Length, r.Beam_Angle, r.Haunch_Angle) -
           Get_Beam_Centroid_Depth(&r, beam_only) - t_cos / 2;
    *e_3 -= End_Plate_Shift(r);
    const double t_zw = g.Intermediate_Plate.t;
    if (right) *e_1 = Splice_Gap_Half(r, t_zw);
    if (left) *e_5 = Splice_Gap_Half(l, t_zw);
    return;
  }

  const Profile_Record &c = g.Column.Profile;
  const double d_st = g.Column.Stiffener_Distance;
  const double delta_o = g.Column.Upper_Stiffener_Line;
  *e_1 = c.h - c.z_s;
  *e_5 = c.z_s;
  *e_6 = d_st;
  if (right) {
    *e_3 = d_st + delta_o - Get_Beam_Centroid_Depth(&r, beam_only) - End_Plate_Shift(r);
    *e_2 = *e_3 - (c.h - c.z_s) * tan(r.Axis_Angle * DEG);
    if (left) {
      *e_2l = *e_2 - Calc_Beam_Axis_Offset(&g);
      *e_7 = *e_2l + c.z_s * tan(l.Axis_Angle * DEG);
    }
  } else if (left) {
    *e_7 = d_st + delta_o - Get_Beam_Centroid_Depth(&l, beam_only) - End_Plate_Shift(l);
    *e_2l = *e_7 - c.z_s * tan(l.Axis_Angle * DEG);
  }
  if (right && Has_Thermal_Layer(r)) *e_1 = r.Thermal_Layer_Plate.t / 2;
  if (left && Has_Thermal_Layer(l)) *e_5 = l.Thermal_Layer_Plate.t / 2;
}
