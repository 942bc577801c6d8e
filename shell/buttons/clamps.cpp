#include "shell/buttons/clamps.h"

void Clamp_Not_Negative(int, double *number) {
  if (number && *number < 0.0) *number = 0.0;
}

void Clamp_Not_Below_One(int, double *number) {
  if (number && *number < 1.0) *number = 1.0;
}

void Clamp_Zero_To_One(int, double *number) {
  if (!number) return;
  if (*number < 0.0) *number = 0.0;
  if (*number > 1.0) *number = 1.0;
}

void Clamp_Absolute_Value(int, double *number) {
  if (number && *number < 0.0) *number = -*number;
}

void Clamp_Inclination_Angle(int, double *number) {
  if (!number) return;
  if (*number < -85.0) *number = -85.0;
  if (*number > 85.0) *number = 85.0;
}

void Clamp_Percent(int, double *number) {
  if (!number) return;
  if (*number < 0.0) *number = 0.0;
  if (*number > 100.0) *number = 100.0;
}

void Clamp_Row_Count(int, double *number) {
  if (!number) return;
  if (*number < 1.0) *number = 1.0;
  if (*number > 20.0) *number = 20.0;
}
