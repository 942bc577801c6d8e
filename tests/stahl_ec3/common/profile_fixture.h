// Profiles of the section tests: parametric profiles of S 235 given by
// their dimensions, as they are or completed by the profile check.
#ifndef TESTS_STAHL_EC3_PROFILE_FIXTURE_H
#define TESTS_STAHL_EC3_PROFILE_FIXTURE_H

#include "stahl_ec3/profile/profile_record.h"

// Upper flange b_fo x t_fo, lower flange b_fu x t_fu; not checked.
Profile_Record Parametric_Profile(int type, double h, double t_w, double b_fo, double t_fo,
                                  double b_fu, double t_fu);
// Both flanges b x t_f, completed by Check_Profile_Record.
Profile_Record Checked_Parametric_Profile(int type, double h, double t_w, double b = 0,
                                          double t_f = 0);

#endif
