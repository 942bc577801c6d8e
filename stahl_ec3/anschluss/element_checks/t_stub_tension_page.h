// The input page of the equivalent T-stub in tension: the fastener, the
// stub flange and stiffener plates, the case with its distances, the loads
// per row with the maximum utilisation, and the live sketch of the stub's
// cross-section. The record is in page form while the page is up
// (Prepare_T_Stub_Tension_For_Input before, Accept_T_Stub_Tension_Input
// after).
#ifndef STAHL_EC3_ANSCHLUSS_ELEMENT_CHECKS_T_STUB_TENSION_PAGE_H
#define STAHL_EC3_ANSCHLUSS_ELEMENT_CHECKS_T_STUB_TENSION_PAGE_H

#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"

// Change callback of the row count: held within 1 .. 20.
void Clamp_Bolt_Row_Count(int value, double *number);

// The entry texts of the four-bolt methods' choice, by method (report,
// dissertation, textbook); null outside 0 .. 2.
const char *Get_Four_Bolt_Method_Choice_Text(int four_bolt_method);

// Adds the page's items below *y in the view area; line_step between rows,
// item_step from a label to its description, right_edge where the page
// ends, editable 0 builds it read-only (grey). Stores and returns the y
// below the page.
int Add_T_Stub_Tension_Input_to_PS(T_Stub_Tension_Record *stub, int area, int x, int *y,
                                   int line_step, int item_step, int right_edge, int editable);

// Draw function of the sketch item, user data the page's record: the record
// in calculation form is checked silently and its cross-section drawn,
// scaled into the rectangle, or the error notice; Element_Sketch_Height
// takes the drawn height. The record returns in page form with only what
// the check corrects changed.
void Draw_T_Stub_Tension_Page_Sketch(int x1, int y1, int x2, int y2, void *stub);

#endif
