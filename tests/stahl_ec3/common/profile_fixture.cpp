// Parametric profiles of the section tests.
#include "profile_fixture.h"

#include "stahl_ec3/profile/profile_check.h"

Profile_Record Parametric_Profile(int type, double h, double t_w, double b_fo, double t_fo,
                                  double b_fu, double t_fu) {
  Profile_Record p;
  // Both set-up calls come before the assignments, so the values given here stand and the
  // remaining fields keep what the set-up left.
  Init_Profile_Record(&p);
  Reset_Steel_Material_Record(&p.material);
  p.profile_class = PROFILE_CLASS_PARAMETRIC;
  p.type = type;
  p.h = h;
  p.t_w = t_w;
  p.b_fo = b_fo;
  p.t_fo = t_fo;
  p.b_fu = b_fu;
  p.t_fu = t_fu;
  return p;
}

Profile_Record Checked_Parametric_Profile(int type, double h, double t_w, double b, double t_f) {
  // With b and t_f left at their default 0, the check starts from zero flange sizes.
  Profile_Record p = Parametric_Profile(type, h, t_w, b, t_f, b, t_f);
  Check_Profile_Record(&p, nullptr, 0, "");
  return p;
}
