// The steel grade input of the input pages: grade list (or alloy list),
// "Vorgabe" for the user's own strengths, identifier, strengths per band and
// optionally E, beta_w and alpha_T, bound to one Steel_Material_Record.
#ifndef MATERIAL_STEEL_GRADE_INPUT_H
#define MATERIAL_STEEL_GRADE_INPUT_H

#include "material/stbmat.h"

enum { STEEL_GRADE_INPUT_SLOTS = 30, CATALOGUE_GRADE_LIST_COUNT = 11 };

// Grade list of material kind 1: names of the shared steel-grade catalogue,
// 16 characters each; entries 3 and 7 are separators.
extern char Catalogue_Grade_List[CATALOGUE_GRADE_LIST_COUNT][17];

// Slot of the next input on the page; every input keeps its own list
// position.
void Set_Steel_Grade_Input_Slot(int slot);
// Forgets every slot's list position (the records changed from outside).
void Reset_Steel_Grade_Input_Lists(void);

// Draws the input into the scrollable view area from *y on and returns the
// line below it in *y. Flag bits: 0x4 the E line, 0x2 the beta_w line, 0x80
// the alpha_T line (with "Vorgabe" ticked only).
void Add_Steel_Grade_Input_to_PS(Steel_Material_Record *material, int area, int x, int *y,
                                 int line_step, int row_step, int spare, int enabled, int colour,
                                 int flags);
// The same with the strengths of the grade table entered per thickness band.
void Add_Steel_Grade_Input_Banded_to_PS(Steel_Material_Record *material, int area, int x, int *y,
                                        int line_step, int row_step, int spare, int enabled,
                                        int colour, int flags);

// List position of a kind-0 grade index, -1 outside every group.
int Map_Steel_Grade_To_List_Position(int grade);

#endif
