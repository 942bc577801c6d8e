// The fastener input of the input pages: kind, material, size from the list
// or the user's geometry, strength class or the user's strengths, resin,
// key width and preloading, fit bolt, hole type, countersink and tapped
// hole, bound to one Bolt_Record; and the conversions around a page edit.
#ifndef MATERIAL_BOLT_INPUT_H
#define MATERIAL_BOLT_INPUT_H

#include "material/bolt.h"

enum { BOLT_INPUT_SLOTS = 200 };

// Slot length d + clearance of the slotted hole of the record prepared
// last (mm); one value for every fastener input.
extern double Slotted_Hole_Length;

// Before a page shows the record: kept indices back for the user's size
// and class, A and A_s in cm², F_p,C in kN, the slot length of a slotted
// hole into Slotted_Hole_Length. Cannot fail: 0.
int Prepare_Bolt_Record_For_Input(Bolt_Record *bolt);
// After the edit: the units back, the slot clearance from
// Slotted_Hole_Length, then the table values derived without messages.
// Returns the derivation's result: nonzero when the table values cannot be
// derived (also for a null record).
int Accept_Bolt_Record_Input(Bolt_Record *bolt);

// Slot of the next fastener input on the page; every input keeps its own
// size-list position.
void Set_Bolt_Input_Slot(int slot);
// Forgets every slot's position (the records changed from outside).
void Reset_Bolt_Input_Lists(void);

// Draws the input into the scrollable view area from *y on and returns the
// line below it in *y (at least the entry value). spare goes to the steel
// grade inputs; preload_part adds key width, preload, slip and fit bolt.
// Flag bits: 0x1/0x2 fixed bolt (0x2 also no countersunk bolt, 0x1 no nut
// countersink), 0x4 planned preload without slip resistance, 0x8
// high-strength preloadable bolt, 0x10 no preloading, 0x20 no size part,
// 0x40 elongation line, 0x80 no fit bolt, 0x100 hole type for a fixed bolt,
// 0x200 no stainless classes.
void Add_Bolt_Input_to_PS(Bolt_Record *bolt, int area, int x, int *y, int line_step, int row_step,
                          int spare, int enabled, int flags, int preload_part);

// The note on T-stubs with four bolts per row, five lines; *y grows by
// 2 line_step + 54.
void Add_TStub_Four_Bolt_Note_to_PS(int area, int x, int *y, int line_step, int colour);

#endif
