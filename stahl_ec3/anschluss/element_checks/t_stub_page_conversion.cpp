/*
 * Scales the record in place, so Prepare and Accept have to alternate: two Prepares in a row would
 * divide the row tensions by 1000 twice.
 */
#include "stahl_ec3/anschluss/element_checks/t_stub_page_conversion.h"

#include "material/bolt_input.h"

T_Stub_Page_State_Record T_Stub_Page_State = {0, 1.0};

int Clamp_T_Stub_Row_Count(int rows) {
  if (rows < 1) return 1;
  if (rows > T_STUB_MAX_ROWS) return T_STUB_MAX_ROWS;
  return rows;
}

int T_Stub_Page_Rows(double row_count) {
  // 2.95 becomes 3.05 and gives 3 rows, 2.5 becomes 2.6 and gives 2.
  double rows = row_count + 0.1;
  // Written as a negation so that NaN also ends up as one row.
  if (!(rows >= 1.0)) return 1;
  if (rows > T_STUB_MAX_ROWS) return T_STUB_MAX_ROWS;
  return Clamp_T_Stub_Row_Count((int)rows);
}

int Prepare_T_Stub_Tension_For_Input(T_Stub_Tension_Record *stub) {
  if (!stub) return 0;
  stub->n_b = Clamp_T_Stub_Row_Count(stub->n_b);
  for (double &f : stub->F_t_Ed) f *= 0.001;
  Prepare_Bolt_Record_For_Input(&stub->Bolt);
  T_Stub_Page_State.four_bolts = stub->n_sr == 4;
  T_Stub_Page_State.row_count = stub->n_b;
  stub->L_Stub_Share *= 100.0;
  return T_Stub_Page_State.four_bolts;
}

int Accept_T_Stub_Tension_Input(T_Stub_Tension_Record *stub) {
  if (!stub) return 0;
  for (double &f : stub->F_t_Ed) f *= 1000.0;
  Accept_Bolt_Record_Input(&stub->Bolt);
  stub->n_b = T_Stub_Page_Rows(T_Stub_Page_State.row_count);
  // A switch value other than 1 counts as two bolts.
  stub->n_sr = T_Stub_Page_State.four_bolts == 1 ? 4 : 2;
  stub->L_Stub_Share *= 0.01;
  return stub->n_sr;
}
