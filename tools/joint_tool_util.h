// Helpers of the tools that write joint data files through the program's
// own functions (the test fixtures and the example positions).
#ifndef TOOLS_JOINT_TOOL_UTIL_H
#define TOOLS_JOINT_TOOL_UTIL_H

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "material/bolt.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"

// N, M and V of one member end (first: its LOAD_N_* index) from kN and kNm.
inline void Set_End_Forces(Load_Combination *c, int first, double N, double M, double V) {
  c->Values[first] = N * 1e3;
  c->Values[first + 1] = M * 1e6;
  c->Values[first + 2] = V * 1e3;
}

inline void Use_Application(int application) {
  char text[16];
  snprintf(text, sizeof text, "%d", application);
  setenv("ZEK_APPLICATION_NUMBER", text, 1);
  Set_Thermal_Layer_Approvals(application);
}

inline int32_t Grade_By_Name(const char *name) {
  const size_t n = strlen(name);
  for (int32_t i = 0; i < STEEL_GRADE_COUNT; i++) {
    const char *entry = Steel_Grade_Table[i].name;
    if (strncmp(entry, name, n) == 0 && (entry[n] == ' ' || entry[n] == '\0')) return i;
  }
  return 0;
}

// A bolt of the size table (diameter in mm) in strength class 10.9.
inline void Set_Bolt(Bolt_Record *bolt, double d) {
  Set_Bolt_Record_Defaults(bolt);
  for (int i = 0; i < BOLT_SIZE_COUNT; i++)
    if (Bolt_Size_Tables[i].d == d) bolt->Size_Index = i;
  for (int i = 0; i < BOLT_CLASS_COUNT; i++)
    if (Bolt_Class_Tables[i].Value == 10.9) bolt->Class_Index = i;
  Calc_Bolt_Record_Values(bolt, nullptr, 0);
}

inline void Set_Fillet_Weld(Weld_Record *weld, double a) {
  Init_Weld_Record_Preset(weld);
  weld->a = a;
  Check_Weld_Record(weld, 0.0, 0.0, 0, 0, nullptr, 0, "", 0);
}

// End plate t x b with the overhangs above and below the beam, the rows at
// e_o from the top edge with their spacings and the gauge w between the two
// bolts of a row.
inline void Set_End_Plate(Connection_Side *s, double t, double b, double top, double bottom, double e_o,
                   const double *spacing, int rows, double gauge) {
  s->Connection_Kind = CONNECTION_END_PLATE;
  s->End_Plate.t = t;
  s->End_Plate.b = b;
  s->End_Plate_Overhang_Top = top;
  s->End_Plate_Overhang_Bottom = bottom;
  s->Row_Count = rows;
  s->Edge_Eo = e_o;
  for (int i = 0; i < JOINT_MAX_ROWS; i++) s->Row_Spacing[i] = i < rows - 1 ? spacing[i] : 0;
  s->Edge_E2 = (b - gauge) / 2;
  s->Bolts_Per_Row = 2;
}

inline int Horizontal_Variant(const Joint_Geometry_Block *g) {
  return g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_HORIZONTAL;
}

inline void Free_Model(Joint_Model *m) {
  Free_Joint_Model(m);
  delete m;
}

inline void Set_Environment(const std::string &environment) {
  setenv("DATA", (environment + "/DATA").c_str(), 1);
  setenv("EXEC", (environment + "/EXEC").c_str(), 1);
  setenv("DRAM", (environment + "/DRAM").c_str(), 1);
}

#endif
