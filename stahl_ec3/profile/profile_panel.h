// The profile input panel of the input pages: class, type and dimensions of
// one member profile drawn into a scrollable view area, every widget bound
// to a field of the Profile_Record, with the profile manager's button for
// catalogue profiles and optionally the steel grade input of its material.
#ifndef STAHL_EC3_PROFILE_PROFILE_PANEL_H
#define STAHL_EC3_PROFILE_PROFILE_PANEL_H

#include "stahl_ec3/profile/profile_record.h"

// Panels keep their state (type choice, manager button, catalogue lookup)
// in slots 0 .. 9. A panel number beyond the slots uses the last slot, a
// negative one the first.
enum { PROFILE_PANEL_SLOTS = 10 };

// Flag bits of Draw_Profile_Input_Panel.
enum {
  PROFILE_PANEL_GRADE_INPUT = 0x1, // ends with the steel grade input
  PROFILE_PANEL_GRADE_FLAGS = 0x6  // passed on to the steel grade input
};

// The panel number of the next panel; every panel adds one.
void Set_Profile_Panel_Index(int index);

// Draws the panel from *y on and returns the line below it in *y. allowed
// lists the admissible types up to the first negative entry (at most 18; a
// first entry 0 admits every type, an entry above 17 no type). spare is
// handed to the steel grade input, spare2 is not used. detailed shows top
// and bottom values apart; name_length (1 .. 39) is the shown length of the
// name field, 26 also selects the narrow compact placement; compact 1 puts
// the manager's picture and button beside the class buttons; prefix is the
// first line of a type message (or null).
void Draw_Profile_Input_Panel(Profile_Record *profile, int area, int x, int *y, int line_step,
                              int row_step, int spare, int enabled, const int *allowed, int flags,
                              int spare2, int detailed, int name_length, int compact,
                              const char *prefix);

// The message box naming the admissible types; class_kind non-zero for a
// catalogue profile, 0 for a parametric type that cannot be computed.
void Show_Profile_Type_Message(int count, const int *allowed, int class_kind, const char *prefix);

// For tests only: forgets the slots, the panel number and the type-message
// flag, as at program start.
void Reset_Profile_Panel_State(void);

#endif
