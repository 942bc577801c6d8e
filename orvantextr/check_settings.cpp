// Module-level settings of the cross-section check; they live for the process.
#include "orvantextr/check_settings.h"

#include <cmath>

#include "orvantextr/querschnittswerte.h"

namespace {

// Set_EN1999_Elastic_Constant falls back to this value, which keeps the stored constant positive.
const double EN1999_Default_Constant = 1.2;

double EN1999_Constant = EN1999_Default_Constant;
int32_t Section_Values_Mode = Section_Values_Mode_Automatic;
int32_t Symbol_Set_Word = 0;
int32_t Keep_Check_Results = 0;
// Handed out by address; switching the keeping off hides the two words from callers but does not
// clear them.
int32_t Kept_Check_Results[2] = {0, 0};

} // namespace

double Get_EN1999_Elastic_Constant(void) {
  return EN1999_Constant;
}

double Set_EN1999_Elastic_Constant(double x) {
  double previous = EN1999_Constant;
  // Zero, negative values and NaN all fail the comparison, so passing 0 resets the constant to
  // 1.2.
  EN1999_Constant = x > 0.0 ? x : EN1999_Default_Constant;
  return previous;
}

int32_t Make_Grade_Id(int16_t kind, int16_t index) {
  // The cast through uint16_t prevents sign extension: index -1 becomes 0xFFFF, and with kind 1
  // the id is 0x1FFFF, leaving the kind bit readable.
  int32_t row = static_cast<uint16_t>(index);
  return kind == 1 ? (0x10000 | row) : row;
}

int32_t Set_Symbol_Set_Word(int32_t word) {
  int32_t previous = Symbol_Set_Word;
  Symbol_Set_Word = word;
  return previous;
}

int32_t Get_Symbol_Set_Word(void) {
  return Symbol_Set_Word;
}

int32_t Get_Effective_Section_Values_Mode(int32_t section_code, int spatial) {
  if (Section_Values_Mode != Section_Values_Mode_Automatic) return Section_Values_Mode;
  if (!spatial) return 4;
  return section_code == 12 ? 7 : 1;
}

int32_t Set_Section_Values_Mode(int32_t mode) {
  int32_t previous = Section_Values_Mode;
  Section_Values_Mode = mode;
  // Section values cached under the old mode must not be reused. Storing the same mode again keeps
  // the cache.
  if (mode != previous) Invalidate_Querschnittswerte_Cache();
  return previous;
}

int32_t Get_Section_Values_Mode(void) {
  return Section_Values_Mode;
}

int32_t Set_Keep_Check_Results(int32_t flag) {
  int32_t previous = Keep_Check_Results;
  Keep_Check_Results = flag != 0 ? 1 : 0;
  return previous;
}

int32_t Get_Keep_Check_Results(void) {
  return Keep_Check_Results;
}

int32_t *Get_Kept_Check_Results(void) {
  return Keep_Check_Results == 1 ? Kept_Check_Results : nullptr;
}

DWQB_PLO_Forces *Scale_Section_Forces8(DWQB_PLO_Forces *forces, double factor) {
  if (!forces) return nullptr;
  double *c[8] = {&forces->N,  &forces->Vy, &forces->Vz, &forces->T,
                  &forces->My, &forces->Mz, &forces->Tw, &forces->B};
  // Scales in place, so the caller's record changes and the returned pointer is the argument
  // itself.
  for (double *v : c) *v *= factor;
  return forces;
}

double Copy_Sign(double a, double b) {
  double magnitude = std::fabs(a);
  // Unlike std::copysign this compares values, not sign bits: (-3, -0.0) gives 3, while a NaN in b
  // gives the negative magnitude.
  return b >= 0.0 ? magnitude : -magnitude;
}
