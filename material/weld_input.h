// The weld input of the input pages: kind of weld, hole data, length,
// throat, penetration, opening angle and filler metal, bound to one
// Weld_Record and restricted by the caller's flag word.
#ifndef MATERIAL_WELD_INPUT_H
#define MATERIAL_WELD_INPUT_H

#include "material/weld.h"

// Before a page shows the record; the record needs no conversion (0).
int Prepare_Weld_Record_For_Input(Weld_Record *weld);
// After an edit: the weld check without thicknesses and without output;
// its result (1 on an error).
int Accept_Weld_Record_Input(Weld_Record *weld);

// Draws the input from *y on and returns the line below it in *y. Flags: 0
// everything; negative the compact throat line of a fillet weld; 0x2, 0x4,
// 0x8, 0x20 fillet or butt weld (0x8 partial penetration only), any other
// non-zero word a fillet weld; 0x1, 0x4, 0x8 no length; 0x4, 0x20 no throat
// rule of a full butt weld; 0x2, 0x20 the opening angle (0x20 right angles
// only); 0x10 the filler metal. The subscript (null for none) is written
// under the throat symbol.
void Add_Weld_Input_to_PS(Weld_Record *weld, int area, int x, int *y, int line_step, int row_step,
                          int spare, int enabled, int flags, const char *subscript);

// Change functions of the number fields.
// A negative throat becomes its absolute value.
void Clamp_Weld_Absolute_Value(int value, double *number);
// An angle below 0.1 or above 179 degrees becomes 0.
void Clamp_Weld_Opening_Angle(int value, double *number);
// An angle below 0.1 becomes 0, any other 90.
void Clamp_Weld_Angle_Rectangular(int value, double *number);
// An angle below 0.1 becomes 0, any other is held within 60 to 120.
void Clamp_Fillet_Weld_Angle(int value, double *number);

#endif
