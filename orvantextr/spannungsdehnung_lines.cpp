// Stress-strain line records: free, copy, clone and reference upkeep, limit
// strains, the parameter pair, the two-sided reduction factors and the
// evaluation of a line or a prepared law at a strain.
#include "orvantextr/spannungsdehnung.h"

#include <cmath>
#include <cstring>

#include "zeklib/zekalloc.h"

namespace {

// Keeps the ownership of a law record's name and linked law in balance and evaluates stresses with
// separate factors on either side of a threshold strain. A record owns its name string and holds
// one element reference on its linked law; free, copy, clone and reference change all follow that
// rule. Functions that modify a line or the factors call Touch_Querschnitt_Solve before they
// write. Both evaluations get their factors from Side_Factors, scale the strain, find the segment
// and evaluate it; one prepares a temporary copy first, the other expects built segments. The
// factors are shared process-wide and start disabled.
Stress_Strain_Reduction_Factors Reduction_Factors = {0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0};

// The comparison is by address, so a clone of a built-in law does not count as built-in and can be
// freed.
bool Is_Builtin_Line(const Spannungsdehnungslinie *line) {
  for (int i = 0; i < Builtin_Law_Count; ++i)
    if (Get_Builtin_Spannungsdehnungslinie(i) == line) return true;
  return false;
}

// Strain, stress and modulus factor of the strain's side (1.0 when disabled).
void Side_Factors(double strain, double *strain_factor, double *stress_factor,
                  double *modulus_factor) {
  const Stress_Strain_Reduction_Factors &r = Reduction_Factors;
  *strain_factor = *stress_factor = *modulus_factor = 1.0;
  // The unscaled strain picks the side, and the threshold itself belongs to the low side. With
  // threshold 0, enable 2 and strain_high 0.5, a strain of 0.002 is evaluated at 0.001, while
  // -0.002 keeps all factors at 1.0.
  if (strain <= r.threshold) {
    if (!(r.enable & 1)) return;
    *strain_factor = r.strain_low;
    *stress_factor = r.stress_low;
    *modulus_factor = r.modulus_low;
  } else {
    if (!(r.enable & 2)) return;
    *strain_factor = r.strain_high;
    *stress_factor = r.stress_high;
    *modulus_factor = r.modulus_high;
  }
}

} // namespace

void Free_Spannungsdehnungslinie(Spannungsdehnungslinie *line) {
  if (!line || Is_Builtin_Line(line)) return;
  Zek_Free(__FILE__, __LINE__, "Spannungsdehnungslinie", line->name);
  // The reference must be given back while the record can still be read, so this comes before the
  // record is freed.
  Release_Element_Ref(line->linked ? &line->linked->header : nullptr);
  Zek_Free(__FILE__, __LINE__, "Spannungsdehnungslinie", line);
}

int Copy_Spannungsdehnungslinie(Spannungsdehnungslinie *target,
                                const Spannungsdehnungslinie *source) {
  if (!target || !source) return 0;
  // Copying a line onto itself changes nothing (and must not free its name).
  if (target == source) return 1;
  // The name is duplicated before the target is touched, so a failed allocation leaves the target
  // as it was. A source without a name leaves the target without one.
  char *name = nullptr;
  if (source->name) {
    name = Zek_Strdup(__FILE__, __LINE__, "Spannungsdehnungslinie", source->name);
    if (!name) return 0;
  }
  Touch_Querschnitt_Solve(nullptr);
  target->type = source->type;
  Zek_Free(__FILE__, __LINE__, "Spannungsdehnungslinie", target->name);
  target->name = name;
  memcpy(target->params, source->params, sizeof(target->params));
  Release_Element_Ref(target->linked ? &target->linked->header : nullptr);
  target->linked = source->linked;
  target->linked_factor = source->linked_factor;
  target->linked_number = source->linked_number;
  // The target is now a further holder of the linked law and takes its own reference, matching the
  // release in Free_Spannungsdehnungslinie.
  Add_Element_Ref(target->linked ? &target->linked->header : nullptr);
  return 1;
}

Spannungsdehnungslinie *Clone_Spannungsdehnungslinie(const Spannungsdehnungslinie *line) {
  if (!line) return nullptr;
  Spannungsdehnungslinie *copy = static_cast<Spannungsdehnungslinie *>(
      Zek_Malloc(__FILE__, __LINE__, "Spannungsdehnungslinie", sizeof(Spannungsdehnungslinie)));
  if (!copy) return nullptr;
  // After this the copy still points at the original's name, so the name has to be replaced before
  // the copy is handed out.
  memcpy(copy, line, sizeof(*copy));
  if (line->name) {
    copy->name = Zek_Strdup(__FILE__, __LINE__, "Spannungsdehnungslinie", line->name);
    if (!copy->name) {
      // Only the record is freed here: its name is null and the reference on the linked law has
      // not been taken yet.
      Zek_Free(__FILE__, __LINE__, "Spannungsdehnungslinie", copy);
      return nullptr;
    }
  }
  Add_Element_Ref(copy->linked ? &copy->linked->header : nullptr);
  return copy;
}

int Set_Spannungsdehnungslinie_Reference(Spannungsdehnungslinie *line,
                                         Spannungsdehnungslinie *reference, double value) {
  if (!line) return 0;
  Touch_Querschnitt_Solve(nullptr);
  Release_Element_Ref(line->linked ? &line->linked->header : nullptr);
  line->linked = nullptr;
  line->linked_number = 0;
  // The factor is stored even when the reference is null; link and number are then null and 0.
  line->linked_factor = value;
  if (reference) {
    line->linked = reference;
    line->linked_number = Get_Element_Number(&reference->header);
    Add_Element_Ref(&reference->header);
  }
  return 1;
}

int Get_Spannungsdehnungslinie_Limit_Strains(const Spannungsdehnungslinie *line, double *lower,
                                             double *upper) {
  if (!line || !lower || !upper) return 0;
  // The sign of the parameter does not matter: 0.0035 and -0.0035 both give a lower limit of
  // -0.0035.
  const double e = fabs(line->params[Law_Epsu]);
  *lower = -e;
  if (!Is_Two_Sided_Law(line)) {
    *upper = Law_Open_End;
    return 1;
  }
  *upper = e;
  return 2;
}

void Set_Spannungsdehnungslinie_Param_Pair(Spannungsdehnungslinie *line,
                                           const Spannungsdehnungslinie_Param_Pair *pair) {
  if (!line || !pair) return;
  Touch_Querschnitt_Solve(nullptr);
  // Only the parameters change; this function does not rebuild the segments of a prepared line.
  line->params[Law_Prestrain_Curvature] = pair->first;
  line->params[Law_Steigung] = pair->second;
}

Spannungsdehnungslinie_Param_Pair
Get_Spannungsdehnungslinie_Param_Pair(const Spannungsdehnungslinie *line) {
  if (!line) return Spannungsdehnungslinie_Param_Pair{1.0, 0.1};
  return Spannungsdehnungslinie_Param_Pair{line->params[Law_Prestrain_Curvature],
                                           line->params[Law_Steigung]};
}

Stress_Strain_Reduction_Factors Get_Reduction_Factors(void) {
  return Reduction_Factors;
}

void Set_Reduction_Factors(const Stress_Strain_Reduction_Factors *factors) {
  if (!factors) return;
  Touch_Querschnitt_Solve(nullptr);
  Reduction_Factors = *factors;
}

void Get_Reduction_Factors_At(double strain, double *stress_factor, double *modulus_factor) {
  double fe, fs, fm;
  Side_Factors(strain, &fe, &fs, &fm);
  if (stress_factor) *stress_factor = fs;
  if (modulus_factor) *modulus_factor = fm;
}

int Calc_Spannungsdehnungslinie_Stress(const Spannungsdehnungslinie *line, double strain,
                                       double *stress) {
  if (stress) *stress = 0.0;
  if (!line) return 0;
  // The working copy shares the name; only its segments are rebuilt.
  Spannungsdehnungslinie work;
  memcpy(&work, line, sizeof(work));
  // The segments are rebuilt with default options even if the line was prepared with others, so
  // the result can differ from Calc_Stress_Strain_Law_Value on the same line.
  if (!Prepare_Spannungsdehnungslinie(&work, nullptr)) return 0;
  double fe, fs, fm;
  Side_Factors(strain, &fe, &fs, &fm);
  const double e = strain * fe;
  const int i = Find_Law_Segment(&work, e);
  double sigma = 0.0;
  // The stress factor goes in as the segment factor. A strain outside all segments keeps sigma at
  // 0, and the function still returns 1.
  if (i >= 0) Calc_Stress_Strain_Value(&work.segments[i], fs, e, &sigma, nullptr);
  if (stress) *stress = sigma;
  return 1;
}

int Calc_Stress_Strain_Law_Value(const Spannungsdehnungslinie *law, double factor, double strain,
                                 double *stress, double *modulus) {
  if (!law) return 1;
  double fe, fs, fm;
  Side_Factors(strain, &fe, &fs, &fm);
  const double e = strain * fe;
  const int i = Find_Law_Segment(law, e);
  // The outputs keep the caller's values here, as they do for a missing law, and the result is 1
  // either way. Callers need to preset them.
  if (i < 0) return 1;
  double sigma = 0.0, tangent = 0.0;
  Calc_Stress_Strain_Value(&law->segments[i], factor, e, &sigma, &tangent);
  if (stress) *stress = fs * sigma;
  // The strain factor affects the modulus only through the strain at which the slope is read; the
  // scaling itself is by the modulus factor alone.
  if (modulus) *modulus = fm * tangent;
  return 1;
}
