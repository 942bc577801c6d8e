// Settings of the cross-section check (EN 1999 elastic constant, section-values
// mode, symbol-set word, keep-results switch) and its small numeric routines.
#ifndef ORVANTEXTR_CHECK_SETTINGS_H
#define ORVANTEXTR_CHECK_SETTINGS_H

#include <cstdint>

#include "orvantextr/tsg.h"

const int32_t Section_Values_Mode_Automatic = 4096;

double Get_EN1999_Elastic_Constant(void);
// Stores x when x > 0, else 1.2; returns the previous constant.
double Set_EN1999_Elastic_Constant(double x);

// Kind 1 (steel of EN rules): 0x10000 | index; any other kind: the index.
int32_t Make_Grade_Id(int16_t kind, int16_t index);

int32_t Set_Symbol_Set_Word(int32_t word);
int32_t Get_Symbol_Set_Word(void);

// The stored mode unless automatic; then spatial ? (code 12 ? 7 : 1) : 4.
int32_t Get_Effective_Section_Values_Mode(int32_t section_code, int spatial);
// A changed mode invalidates the section-values cache; returns the previous mode.
int32_t Set_Section_Values_Mode(int32_t mode);
int32_t Get_Section_Values_Mode(void);

// 1 for a nonzero flag, else 0; returns the previous switch.
int32_t Set_Keep_Check_Results(int32_t flag);
int32_t Get_Keep_Check_Results(void);
// The two-word block of the last kept results while the switch is 1, else null.
int32_t *Get_Kept_Check_Results(void);

// Multiplies all eight components; null stays null.
DWQB_PLO_Forces *Scale_Section_Forces8(DWQB_PLO_Forces *forces, double factor);
// |a| with the sign of b (b >= 0 positive, also for -0).
double Copy_Sign(double a, double b);

#endif
