// The concrete grade input of the input pages: the class choice, "Vorgabe"
// for a user-given strength and, while it is ticked, the f_ck line, bound
// to a concrete record (class in grade, f_ck in design_fy, N/mm²).
#ifndef MATERIAL_CONCRETE_GRADE_INPUT_H
#define MATERIAL_CONCRETE_GRADE_INPUT_H

#include "material/stbmat.h"

enum { CONCRETE_GRADE_CHOICE_COUNT = 20 };

// Adds the lines from *y on at the input column x + column and returns the
// line below them in *y. The two spare words are not read.
void Add_Concrete_Grade_Input_to_PS(Steel_Material_Record *concrete, int area, int x, int *y,
                                    int column, int line_height, int spare, int spare2,
                                    int enabled);

#endif
