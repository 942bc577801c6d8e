// The input page of the stand-alone T-stub in compression: its items in a
// scrollable view area, the live sketch of the stub on its bed and the
// conversion of the design force between the record (N) and the page (kN).
#ifndef STAHL_EC3_ANSCHLUSS_ELEMENT_CHECKS_T_STUB_COMPRESSION_PAGE_H
#define STAHL_EC3_ANSCHLUSS_ELEMENT_CHECKS_T_STUB_COMPRESSION_PAGE_H

#include "stahl_ec3/anschluss/components/t_stub/t_stub_compression.h"

// Change function of the beta_j field: a value below 0.01 becomes 2/3.
void Default_Small_Beta_j(int value, double *number);

// F_c,Ed from N into kN before the page is built, and back after editing.
// Nothing for a null record.
void Prepare_T_Stub_Compression_For_Input(T_Stub_Compression_Record *stub);
void Accept_T_Stub_Compression_Input(T_Stub_Compression_Record *stub);

// Adds the page's items from *y on (line and item step, right edge;
// editable 0 builds it read-only and grey) and returns the y below the page,
// also stored in *y. The record is in page form. A c_2 below 0.1 mm makes
// the plate a base plate ("Fußplatte", index "p", with the column plate's
// width b_s), otherwise the flange of a T-stub ("T-Stummelflansch", "f").
int Add_T_Stub_Compression_Input_to_PS(T_Stub_Compression_Record *stub, int area, int x, int *y,
                                       int line_step, int item_step, int right_edge, int editable);

// Draw callback of the page's sketch item over (x1, y1)-(x2, y2): checks the
// record silently and draws the plate under its column plate with welds,
// bed and dimensions, or the error notice; Element_Sketch_Height is the
// height drawn. The record leaves it in page form, F_c,Ed exactly as it was.
void Draw_T_Stub_Compression_Page_Sketch(int x1, int y1, int x2, int y2, void *record);

#endif
