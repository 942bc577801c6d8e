// The T-stub in tension between its record and the form its input page
// edits: row tensions in kN instead of N, the L-stub share in percent, the
// fastener's page units, and the two integers the page shows through
// widgets of their own.
#ifndef STAHL_EC3_ANSCHLUSS_ELEMENT_CHECKS_T_STUB_PAGE_CONVERSION_H
#define STAHL_EC3_ANSCHLUSS_ELEMENT_CHECKS_T_STUB_PAGE_CONVERSION_H

#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"

// What the page edits in place of the record's bolts per row and row count
// while it is up: written by every Prepare, read by every Accept.
struct T_Stub_Page_State_Record {
  int four_bolts;   // 1 four bolts per row, 0 two
  double row_count; // bolt rows, a real for the number field
};
extern T_Stub_Page_State_Record T_Stub_Page_State;

// The row count held within 1 .. 20, the room of the row tensions.
int Clamp_T_Stub_Row_Count(int rows);
// The rows a count of the page stands for: + 0.1, truncated, within 1 .. 20
// (bounded as a real, so that no value reaches an undefined conversion).
int T_Stub_Page_Rows(double row_count);

// Into page form: all 20 row tensions N to kN (rows beyond the count too,
// so that a larger count on the page finds them in kN), the fastener,
// the state, the L-stub share to percent. Nonzero with four bolts per row;
// 0 for null.
int Prepare_T_Stub_Tension_For_Input(T_Stub_Tension_Record *stub);
// Back into the record: all 20 row tensions kN to N, the fastener, the row
// count from the state (+ 0.1, truncated, within 1 .. 20), 4 or 2 bolts per
// row, the share from percent. Returns the bolts per row written; 0 for
// null.
int Accept_T_Stub_Tension_Input(T_Stub_Tension_Record *stub);

#endif
