// Checks of single parts of a joint with their corrections: the column with
// its stiffeners and web plates, the beam of one side with its haunch and
// its section in the connection, and the profile families a joint admits.
#ifndef STAHL_EC3_ANSCHLUSS_MODEL_JOINT_PART_CHECKS_H
#define STAHL_EC3_ANSCHLUSS_MODEL_JOINT_PART_CHECKS_H

#include <cstdio>

#include "stahl_ec3/anschluss/model/column_part.h"
#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/profile/profile_record.h"

// Haunch and beam angles must stay below this size (degrees): the section in
// the connection divides by their cosines.
const double JOINT_ANGLE_LIMIT = 89.9;

// Checks and completes the column part; values out of range are set to their
// limit. Findings go to the document (or none) and, with messages set, to
// message boxes; detail above 1 prints every web-plate limit. 1 when a check
// found an error, else 0 (also for no column).
int Check_Column_Data(Column_Part *column, FILE *document, int detail, int messages);

// Checks and completes the beam of one side and derives Axis_Angle and
// Connection_Section. With frame_corner or t_joint set (variant 2, haunch at
// the column) the profile and haunch checks work on the column's profile.
// The beam profile itself leaves the check unchanged. 1 on an error (also
// for a haunch or beam angle of JOINT_ANGLE_LIMIT or more), else 0.
int Check_Beam_Data(Connection_Side *side, int frame_corner, int t_joint, const Column_Part *column,
                    FILE *document, int detail, int messages);

// 1 when the profile's type belongs to none of the families listed (codes of
// Is_Profile_Of_Family, ended by a negative code), and then the message
// "<prefix>Es sind nur ... zugelassen!" goes to the document and, with
// messages set, to a message box. 0 for a passing profile (completed
// silently), no profile or an empty list.
int Check_Profile_Type_Allowed(Profile_Record *profile, const int *families, FILE *document,
                               int messages, const char *prefix);

#endif
