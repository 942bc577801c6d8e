// Stress-strain laws of the general section engine: the shape functions of
// the law segments, the evaluation of a prepared line at a strain (with the
// process-wide strain and stress reduction), the preparation of a line's
// parameters into segments and the table of built-in laws.
#ifndef ORVANTEXTR_SPANNUNGSDEHNUNG_H
#define ORVANTEXTR_SPANNUNGSDEHNUNG_H

#include "orvantextr/querschnitt.h"

// Shape types of a Law_Segment.
enum Law_Shape_Type {
  Law_Shape_None = -1,
  Law_Shape_Constant = 0,
  Law_Shape_Linear = 1,
  Law_Shape_Parabola = 2,
  Law_Shape_Power = 3,
  Law_Shape_Rational = 4,
  Law_Shape_Cubic_Rational = 5,
  Law_Shape_Circular_Arc = 6
};

// A fresh segment: reference 0, upper 0, jumps 0, sigma0 0, dsigma 0, s 1, k 0, type -1.
Law_Segment Make_Law_Segment(void);

// f(x) and f'(x) of a shape type with shape parameter k.
double Calc_Stress_Strain_Shape(int type, double k, double x);
double Calc_Stress_Strain_Shape_Slope(int type, double k, double x);

// One segment at strain e with factor a: x = (e - reference)·s,
// stress = (sigma0 + dsigma·f(x))·a, tangent = f'(x)·s·dsigma·a.
// Type below 0 gives 0 and 0. Outputs may be null. Always returns 1.
int Calc_Stress_Strain_Value(const Law_Segment *segment, double a, double e, double *stress,
                             double *tangent);

// Builds the segments and the pre-strain plane of a line; options null
// stands for the default (all zero). 1 on success, 0 for a missing line.
int Prepare_Spannungsdehnungslinie(Spannungsdehnungslinie *line, const Law_Options *options);

// ---------------------------------------------------------------- reduction

// Process-wide reduction of the evaluation: a strain is multiplied by the
// strain factor before the segment lookup, a stress by the stress factor.
// Both are 1.0 by default.
struct Law_Reduction {
  double strain_factor;
  double stress_factor;
};
extern Law_Reduction Law_Reduction_Settings;

// Stores the factors; a strain factor of 0 or below is refused (result 0).
int Set_Law_Reduction(double strain_factor, double stress_factor);
// Back to 1.0 and 1.0.
void Reset_Law_Reduction(void);

// ---------------------------------------------------------------- evaluation

// Index of the first segment whose upper strain is at least the (already
// reduced) strain e; -1 when e lies above the last one or there are none.
int Find_Law_Segment(const Spannungsdehnungslinie *line, double e);

// Upper strain of segment i expressed as an unreduced strain (the upper
// strain divided by the strain factor; an open end stays Law_Open_End).
double Get_Law_Segment_Upper_Strain(const Spannungsdehnungslinie *line, int i);

// Stress and tangent modulus (with respect to the unreduced strain) of a
// prepared line at strain e, with the reduction applied: the strain is
// reduced, the segment looked up, the stress multiplied by the stress factor
// and the tangent by both factors. A point outside every segment gives 0 and
// 0. Returns the segment index, or -1 (also for a missing line).
int Calc_Law_Stress(const Spannungsdehnungslinie *line, double e, double *stress, double *tangent);

// ---------------------------------------------------------------- built-in laws

const int Builtin_Law_Count = 25;

// The built-in law of exactly this name, or null.
Spannungsdehnungslinie *Find_Builtin_Spannungsdehnungslinie(const char *name);
// Built-in law at index 0 .. Builtin_Law_Count - 1, or null.
Spannungsdehnungslinie *Get_Builtin_Spannungsdehnungslinie(int index);

// ---------------------------------------------------------------- line records

// Frees the name, releases the reference line and frees the line; a
// built-in law is never freed.
void Free_Spannungsdehnungslinie(Spannungsdehnungslinie *line);
// Flag word, name, parameters and reference block of source onto target;
// header, prepared law and list membership of target stay. 1, or 0 when
// either is missing or the name cannot be copied (target then unchanged).
int Copy_Spannungsdehnungslinie(Spannungsdehnungslinie *target,
                                const Spannungsdehnungslinie *source);
// A new copy of the whole record with its own name; null when out of memory.
Spannungsdehnungslinie *Clone_Spannungsdehnungslinie(const Spannungsdehnungslinie *line);
// Replaces the reference block: reference (may be null) and its factor.
int Set_Spannungsdehnungslinie_Reference(Spannungsdehnungslinie *line,
                                         Spannungsdehnungslinie *reference, double value);
// Lower and upper limit strain; 1 for a one-sided law (upper Law_Open_End),
// 2 for a two-sided one, 0 for a missing argument.
int Get_Spannungsdehnungslinie_Limit_Strains(const Spannungsdehnungslinie *line, double *lower,
                                             double *upper);

// Parameter 9 (first) and the slope parameter 8 (second) of a line.
struct Spannungsdehnungslinie_Param_Pair {
  double first;
  double second;
};
void Set_Spannungsdehnungslinie_Param_Pair(Spannungsdehnungslinie *line,
                                           const Spannungsdehnungslinie_Param_Pair *pair);
// (1.0, 0.1) for a missing line.
Spannungsdehnungslinie_Param_Pair
Get_Spannungsdehnungslinie_Param_Pair(const Spannungsdehnungslinie *line);

// Process-wide factors on strains, stresses and moduli, one triple for
// strains at or below the threshold and one above; enable bit 0 switches
// the lower triple on, bit 1 the upper one. Disabled factors act as 1.0.
struct Stress_Strain_Reduction_Factors {
  double threshold;
  double strain_low, stress_low, modulus_low;
  double strain_high, stress_high, modulus_high;
  int enable;
};
Stress_Strain_Reduction_Factors Get_Reduction_Factors(void);
// Null changes nothing.
void Set_Reduction_Factors(const Stress_Strain_Reduction_Factors *factors);
// Stress and modulus factor of the strain's side; outputs may be null.
void Get_Reduction_Factors_At(double strain, double *stress_factor, double *modulus_factor);

// Stress of a line at a strain through a prepared working copy (the line
// itself stays as it is); 1 when determined, 0 when it cannot be prepared.
int Calc_Spannungsdehnungslinie_Stress(const Spannungsdehnungslinie *line, double strain,
                                       double *stress);
// Stress and tangent modulus of an already prepared law with a factor and
// the reduction factors; nothing is written outside the segments. Always 1.
int Calc_Stress_Strain_Law_Value(const Spannungsdehnungslinie *law, double factor, double strain,
                                 double *stress, double *modulus);

#endif
