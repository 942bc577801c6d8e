// Stress-strain laws: shape functions, evaluation of prepared lines, the
// preparation of a line's parameters into a table of law segments and the
// built-in concrete and reinforcing-steel laws.
#include "orvantextr/spannungsdehnung.h"

#include <cmath>
#include <cstring>

// ---------------------------------------------------------------- shapes

Law_Segment Make_Law_Segment(void) {
  // A neutral segment without stress. The scale s has to start at 1, because the linear and
  // residual segments never set it and their slopes would otherwise be scaled.
  return Law_Segment{0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, Law_Shape_None};
}

// x is the strain scaled so that a branch runs from 0 to 1, where the curved shapes reach 1. The
// rational, cubic, arc and power shapes stay at 1 beyond that; the parabola does not and would
// fall again, so its segment has to end at x = 1. At x = 0.5 the parabola gives 0.75.
double Calc_Stress_Strain_Shape(int type, double k, double x) {
  switch (type) {
  case Law_Shape_None:
  case Law_Shape_Constant:
    return 0.0;
  case Law_Shape_Linear:
    return x;
  case Law_Shape_Parabola:
    return x * (2.0 - x);
  case Law_Shape_Rational:
    return x < 1.0 ? x * (k - x) / (1.0 + (k - 2.0) * x) : 1.0;
  case Law_Shape_Cubic_Rational:
    return x < 1.0 ? 3.0 * x / (x * x * x + 2.0) : 1.0;
  case Law_Shape_Circular_Arc:
    return x < 1.0 ? 1.0 - sqrt(1.0 - x * x) : 1.0;
  default: // power, and any unknown type
    return x < 1.0 ? 1.0 - pow(1.0 - x, k) : 1.0;
  }
}

// Derivative with respect to x, not to strain; the caller multiplies by the segment's scale. At x
// = 0 the rational and power shapes start with slope k, the cubic one with 1.5.
double Calc_Stress_Strain_Shape_Slope(int type, double k, double x) {
  switch (type) {
  case Law_Shape_None:
  case Law_Shape_Constant:
    return 0.0;
  case Law_Shape_Linear:
    return 1.0;
  case Law_Shape_Parabola:
    return 2.0 * (1.0 - x);
  case Law_Shape_Rational: {
    // Written as a negation so that a NaN also returns here.
    if (!(x < 1.0)) return 0.0;
    double q = 1.0 + x * (k - 2.0);
    return (k - x * (x * (k - 2.0) + 2.0)) / (q * q);
  }
  case Law_Shape_Cubic_Rational: {
    if (!(x < 1.0)) return 0.0;
    double x3 = x * x * x;
    return 6.0 * (1.0 - x3) / ((x3 + 2.0) * (x3 + 2.0));
  }
  case Law_Shape_Circular_Arc:
    // The slope grows without bound towards x = 1, so the limit itself returns 0 instead of
    // dividing by zero.
    return x < 1.0 ? x / sqrt(1.0 - x * x) : 0.0;
  default:
    return x < 1.0 ? k * pow(1.0 - x, k - 1.0) : 0.0;
  }
}

// The stress is (sigma0 + dsigma·f(x))·a with x = (e - reference)·s, and the tangent gains the
// factor s by the chain rule. A parabola with dsigma -20000 and s -0.5 at e = -1 has x = 0.5,
// stress -15000 and tangent 10000. A null segment or a negative type gives zeros, and either
// output may be null.
int Calc_Stress_Strain_Value(const Law_Segment *segment, double a, double e, double *stress,
                             double *tangent) {
  double sigma = 0.0, slope = 0.0;
  if (segment && segment->type >= 0) {
    double x = (e - segment->reference) * segment->s;
    sigma = (segment->sigma0 +
             segment->dsigma * Calc_Stress_Strain_Shape(segment->type, segment->k, x)) *
            a;
    slope = Calc_Stress_Strain_Shape_Slope(segment->type, segment->k, x) * segment->s *
            segment->dsigma * a;
  }
  if (stress) *stress = sigma;
  if (tangent) *tangent = slope;
  return 1;
}

// ---------------------------------------------------------------- reduction

Law_Reduction Law_Reduction_Settings = {1.0, 1.0};

int Set_Law_Reduction(double strain_factor, double stress_factor) {
  // The strain factor is a divisor in Get_Law_Segment_Upper_Strain, so zero, negative values and
  // NaN are refused before anything changes.
  if (!(strain_factor > 0.0)) return 0;
  Touch_Querschnitt_Solve(nullptr);
  Law_Reduction_Settings.strain_factor = strain_factor;
  Law_Reduction_Settings.stress_factor = stress_factor;
  return 1;
}

void Reset_Law_Reduction(void) {
  Touch_Querschnitt_Solve(nullptr);
  Law_Reduction_Settings.strain_factor = 1.0;
  Law_Reduction_Settings.stress_factor = 1.0;
}

// ---------------------------------------------------------------- evaluation

int Find_Law_Segment(const Spannungsdehnungslinie *line, double e) {
  // The segments lie in rising strain order, so the first upper bound not below e decides. A
  // strain exactly on a boundary belongs to the lower segment. The result is -1 above the last
  // bound, for an empty table and for NaN.
  if (!line) return -1;
  int count = line->segment_count;
  if (count > Law_Segment_Max) count = Law_Segment_Max;
  for (int i = 0; i < count; ++i)
    if (line->segments[i].upper >= e) return i;
  return -1;
}

// Table bounds are in reduced strain; dividing by the factor gives the strain a caller of
// Calc_Law_Stress would pass. With factor 0.8 a bound of -2 becomes -2.5. The open end is a marker
// and is not scaled.
double Get_Law_Segment_Upper_Strain(const Spannungsdehnungslinie *line, int i) {
  if (!line || i < 0 || i >= line->segment_count || i >= Law_Segment_Max) return Law_Open_End;
  double upper = line->segments[i].upper;
  if (upper >= Law_Open_End) return Law_Open_End;
  return upper / Law_Reduction_Settings.strain_factor;
}

int Calc_Law_Stress(const Spannungsdehnungslinie *line, double e, double *stress, double *tangent) {
  const double f = Law_Reduction_Settings.strain_factor;
  const double g = Law_Reduction_Settings.stress_factor;
  // The law is evaluated at the reduced strain, so the tangent with respect to the caller's strain
  // needs the factor f once more below. With f = 0.5, a strain of -2 is looked up at -1.
  double reduced = e * f;
  int i = Find_Law_Segment(line, reduced);
  double sigma = 0.0, slope = 0.0;
  if (i >= 0) Calc_Stress_Strain_Value(&line->segments[i], g, reduced, &sigma, &slope);
  if (stress) *stress = sigma;
  if (tangent) *tangent = slope * f;
  return i;
}

// ---------------------------------------------------------------- preparation

namespace {

const double MAX = Law_Open_End;

// Segments under construction, appended in strain order.
struct Segment_Builder {
  // Points into the line's own table, which has room for Law_Segment_Max entries; the builder owns
  // nothing.
  Law_Segment *segments;
  int count;
  // R holds a usable stiffness only while this is set.
  int has_R;
  double R;
  int ascending; // index of the ascending compression branch, or -1
};

// Evaluated with factor 1, so the table never depends on the current reduction settings.
double Tangent_At(const Law_Segment &segment, double e) {
  double slope = 0.0;
  Calc_Stress_Strain_Value(&segment, 1.0, e, nullptr, &slope);
  return slope;
}

double Stress_At(const Law_Segment &segment, double e) {
  double sigma = 0.0;
  Calc_Stress_Strain_Value(&segment, 1.0, e, &sigma, nullptr);
  return sigma;
}

// Appends a segment; an empty strain interval or a full table skips it. The
// tangent jumps: the previous segment gains this one's tangent at the
// boundary, this one starts with minus its own tangent at its upper strain.
// Returns the appended segment, or null.
Law_Segment *Append(Segment_Builder *b, Law_Segment segment) {
  if (b->count >= Law_Segment_Max) return nullptr;
  if (b->count > 0) {
    Law_Segment &previous = b->segments[b->count - 1];
    if (!(segment.upper > previous.upper)) return nullptr;
    // Together with the negative tangent stored earlier this gives new minus old: slope 10
    // followed by slope 4 leaves -6. The last segment keeps the drop from its own tangent to zero.
    previous.tangent_jump += Tangent_At(segment, previous.upper);
  }
  segment.tangent_jump = -Tangent_At(segment, segment.upper);
  b->segments[b->count] = segment;
  return &b->segments[b->count++];
}

// A segment with sigma0 at its reference that continues with the residual
// stiffness when there is one, else constant (or without stress for 0).
Law_Segment Residual_Segment(const Segment_Builder *b, double reference, double upper,
                             double sigma0) {
  Law_Segment segment = Make_Law_Segment();
  segment.reference = reference;
  segment.upper = upper;
  segment.sigma0 = sigma0;
  // R is the slope per unit strain, which relies on s staying 1.
  if (b->has_R) {
    segment.type = Law_Shape_Linear;
    segment.dsigma = b->R;
    segment.k = 1.0;
  } else if (sigma0 != 0.0) {
    segment.type = Law_Shape_Constant;
  }
  return segment;
}

Law_Segment Constant_Segment(double upper, double sigma0) {
  Law_Segment segment = Make_Law_Segment();
  // A constant shape ignores its reference; Level_Segment replaces it with the start of the
  // interval.
  segment.reference = upper;
  segment.upper = upper;
  segment.sigma0 = sigma0;
  if (sigma0 != 0.0) segment.type = Law_Shape_Constant;
  return segment;
}

// sigma0 + slope·(strain - reference).
Law_Segment Linear_Segment(double reference, double upper, double sigma0, double slope) {
  Law_Segment segment = Make_Law_Segment();
  segment.reference = reference;
  segment.upper = upper;
  segment.sigma0 = sigma0;
  segment.dsigma = slope;
  segment.k = 1.0;
  segment.type = Law_Shape_Linear;
  return segment;
}

// Starts at sigma0 from the reference: linear with slope Eh when Eh is
// nonzero, else constant (or without stress when sigma0 is 0).
Law_Segment Level_Segment(double reference, double upper, double sigma0, double Eh) {
  if (Eh != 0.0) return Linear_Segment(reference, upper, sigma0, Eh);
  Law_Segment segment = Constant_Segment(upper, sigma0);
  segment.reference = reference;
  return segment;
}

// Shape type of an ascending branch chosen by the law function and exponent.
int Ascending_Type(int fkt, double n) {
  if (fkt == 1 || fkt == 3) return Law_Shape_Rational;
  if (fkt == 2 || fkt == 4) return Law_Shape_Cubic_Rational;
  // The power shape with exponent 2 or 1 is the parabola or the straight line, so these simpler
  // forms replace it.
  if (n == 2.0) return Law_Shape_Parabola;
  if (n == 1.0) return Law_Shape_Linear;
  return Law_Shape_Power;
}

// Ascending branch amplitude·f((strain)/eps) from strain 0 or to it.
Law_Segment Ascending_Segment(double upper, double amplitude, double eps, double n, int fkt) {
  Law_Segment segment = Make_Law_Segment();
  segment.upper = upper;
  segment.dsigma = amplitude;
  // The reference stays 0, so x = strain / eps. In compression both are negative and x is
  // positive: -1 with eps -2 gives 0.5. eps must not be zero.
  segment.s = 1.0 / eps;
  segment.k = n;
  segment.type = n != 0.0 ? Ascending_Type(fkt, n) : Law_Shape_None;
  return segment;
}

void Prepare_Rigid_Plastic(Segment_Builder *b, double bD, double bZ) {
  Law_Segment compression = Make_Law_Segment();
  compression.upper = 0.0;
  // The step at strain 0 leads from -bD to bZ, so its height is the sum of both strengths.
  compression.stress_jump = bD + bZ;
  if (bD > 0.0) {
    compression.type = Law_Shape_Constant;
    compression.sigma0 = -bD;
  }
  Append(b, compression);
  Law_Segment tension = Make_Law_Segment();
  tension.upper = MAX;
  if (bZ > 0.0) {
    tension.type = Law_Shape_Constant;
    tension.sigma0 = bZ;
  }
  Append(b, tension);
}

// Elastic law with a circular transition to the strength, mirrored about 0.
void Prepare_Circular(Segment_Builder *b, const double *p, int fkt) {
  // Going outwards from zero, the law is linear up to ey, follows an arc up to em, stays at su up
  // to eZ, and continues to eu either level or, for fkt 6, falling to zero. The segments are
  // appended from -eu upwards, because Append skips one that does not raise the upper strain.
  const double bD = p[Law_BetaD], bZ = p[Law_BetaZ], eD = p[Law_EpsD], eZ = p[Law_EpsZ];
  const double eu = p[Law_Epsu], n = p[Law_Exponent], Eh = p[Law_Steigung];
  double E = Eh;
  double ey = E > 0.0 ? bZ / E : 0.0;
  double em, k, su;
  if (bD <= bZ) {
    em = ey;
    k = 2.01;
    su = bZ;
  } else {
    su = bD;
    if (eD <= ey) {
      em = ey;
      k = 2.01;
    } else {
      em = eD;
      // This k makes the arc leave the elastic line with slope E at ey. The floor 2.01 keeps the
      // root below positive and k - 2 clear of zero.
      k = fmax(2.01, (eD - ey) * E / (bD - bZ));
    }
  }
  double fy = bZ;
  // A negative exponent slot is an amount taken off both strengths. With bZ 240, bD 360 and -40,
  // fy becomes 200 and su 320, while ey stays. If nothing is left of su, all stresses are zero.
  if (n < 0.0) {
    if (su + n <= 0.0) {
      E = fy = su = 0.0;
    } else {
      fy = fmax(n + bZ, 0.0);
      su = su + n;
      E = ey > 0.0 ? fy / ey : 0.0;
    }
  }
  const bool f6 = fkt == 6;
  // Scale and amplitude make the arc meet fy at ey. For k = 3 the scaled strain there is 0.866,
  // the shape gives 0.5, and the amplitude 2·(su - fy) turns that into exactly su - fy.
  const double arc_s = sqrt(k * (k - 2.0)) / (k - 1.0);
  const double arc_amplitude = (su - fy) * (k - 1.0) / (k - 2.0);

  if (eu < MAX) Append(b, Residual_Segment(b, -eu, -eu, f6 ? 0.0 : -su));
  if (eZ < eu) {
    // For fkt 6 the branch starts from zero at -eu: with su 300, eZ 20 and eu 25 the slope is -60,
    // which gives -300 at -eZ.
    if (f6)
      Append(b, Linear_Segment(-eu, -eZ, 0.0, su / (eZ - eu)));
    else
      Append(b, Constant_Segment(-eZ, -su));
  }
  if (em < eZ) Append(b, Constant_Segment(-em, -su));
  if (ey < em) {
    Law_Segment arc = Make_Law_Segment();
    // The reference is the outer end, where the arc is level and joins the plateau.
    arc.reference = -em;
    arc.upper = -ey;
    arc.sigma0 = -su;
    arc.dsigma = arc_amplitude;
    arc.s = arc_s / (em - ey);
    arc.k = k;
    arc.type = Law_Shape_Circular_Arc;
    Append(b, arc);
  }
  if (ey > 0.0) {
    Append(b, Linear_Segment(0.0, 0.0, 0.0, E));
    Append(b, Linear_Segment(0.0, ey, 0.0, Eh));
  }
  if (ey < em) {
    Law_Segment arc = Make_Law_Segment();
    arc.reference = em;
    arc.upper = em;
    arc.sigma0 = su;
    arc.dsigma = -arc_amplitude;
    // ey - em is negative, so x is positive for strains below the reference em.
    arc.s = arc_s / (ey - em);
    arc.k = k;
    arc.type = Law_Shape_Circular_Arc;
    Append(b, arc);
  }
  if (em < eZ) Append(b, Constant_Segment(eZ, su));
  if (eZ < eu) {
    if (f6)
      Append(b, Linear_Segment(eu, eu, 0.0, su / (eZ - eu)));
    else
      Append(b, Constant_Segment(eu, su));
  }
  if (eu < MAX) Append(b, Residual_Segment(b, eu, MAX, f6 ? 0.0 : su));
}

void Prepare_Compression(Segment_Builder *b, const double *p, int fkt, double L) {
  const double bD = p[Law_BetaD], eD = p[Law_EpsD];
  const double n = p[Law_Exponent], Eh = p[Law_Steigung];
  // Below the limit strain the stress carries on from where the next branch ends at L: for fkt 4
  // that is zero, otherwise the value of the line with slope Eh.
  if (L > -MAX) Append(b, Residual_Segment(b, L, L, fkt == 4 ? 0.0 : (L - eD) * Eh - bD));
  // The stretch between the limit strain and eD. It is left out when both coincide, as for C90/105
  // with -2.6 twice.
  if (L < eD) {
    Law_Segment segment;
    if (fkt == 3 || fkt == 4) {
      if (n == 0.0) {
        segment = Make_Law_Segment();
        segment.reference = eD;
        segment.upper = eD;
      } else if (fkt == 4) {
        // Falls from -bD at eD to zero at L. With bD 30, eD -2 and L -3.5 the slope is -20.
        segment = Linear_Segment(eD, eD, -bD, bD / (L - eD));
      } else {
        // Here the scaled strain is 1 or more, where the rational shape stays at 1, so the stress
        // holds at -bD.
        segment = Ascending_Segment(eD, -bD, eD, n, fkt);
      }
    } else if (Eh == 0.0) {
      segment = Constant_Segment(eD, -bD);
    } else {
      segment = Linear_Segment(eD, eD, -bD, Eh);
    }
    Append(b, segment);
  }
  // The index is noted only when the branch was really appended; Prepare_Tension reads its initial
  // tangent for fkt 7. The test on eD also keeps the division by eD valid.
  if (eD < 0.0 && Append(b, Ascending_Segment(0.0, -bD, eD, n, fkt))) b->ascending = b->count - 1;
}

void Prepare_Tension(Segment_Builder *b, const double *p, int fkt, int two_sided, double U) {
  const double bZ = p[Law_BetaZ];
  const double n = p[Law_Exponent], Eh = p[Law_Steigung];
  double eZ = p[Law_EpsZ];
  // level is the stress from which the law continues behind the tension branch; each case below
  // sets it to match its own end.
  double level = bZ;
  const double end = U < MAX ? U : MAX;
  if (eZ <= 0.0) {
    // A one-sided law without a positive eZ carries no tensile strength, so it starts from zero
    // stress and rises only with Eh.
    if (!two_sided) {
      level = 0.0;
      Append(b, Level_Segment(eZ, end, 0.0, Eh));
    } else if (eZ < U) {
      Append(b, Level_Segment(eZ, end, bZ, Eh));
    }
  } else {
    Law_Segment branch = Make_Law_Segment();
    branch.upper = eZ;
    Law_Segment extra = Make_Law_Segment();
    bool has_extra = false;
    if (!two_sided) {
      level = 0.0;
      if (bZ != 0.0) {
        const Law_Segment *ascending = b->ascending >= 0 ? &b->segments[b->ascending] : nullptr;
        branch.dsigma = bZ;
        branch.s = 1.0 / eZ;
        if (fkt == 9) {
          branch.k = 1.0;
          branch.type = Law_Shape_Linear;
          level = bZ;
        } else if (fkt == 7 && ascending) {
          // The power shape starts with slope k·bZ/eZ, so this exponent gives tension the same
          // initial tangent as compression. A compression tangent of 20000 with bZ 2000 and eZ 0.2
          // gives k = 2.
          double k = Tangent_At(*ascending, 0.0) / (bZ / eZ);
          branch.k = k > 0.0 ? k : 0.0;
          branch.type = Law_Shape_Power;
          level = bZ;
        } else {
          branch.k = 1.0;
          branch.type = Law_Shape_Linear;
          if (fkt == 8) {
            double r1 = p[Law_Tension_Ratio1], r2 = p[Law_Tension_Ratio2];
            // r1 is the share of bZ that remains, r2 the length of the descent in multiples of eZ.
            // Without a length the stress drops at once and is recorded as a jump. With bZ 2000,
            // eZ 0.1, r1 0.4 and r2 2, the stress falls from 2000 at 0.1 to 800 at 0.3.
            if (r2 <= 0.0) {
              branch.stress_jump = (r1 - 1.0) * bZ;
            } else {
              extra = Linear_Segment(eZ, (r2 + 1.0) * eZ, bZ, (r1 - 1.0) * bZ / (r2 * eZ));
              has_extra = true;
            }
            level = r1 * bZ;
          } else {
            // The tensile stress ends abruptly at eZ; the step back to zero is recorded on the
            // branch that ends there.
            branch.stress_jump = -bZ;
          }
        }
      }
    } else if (n != 0.0) {
      branch = Ascending_Segment(eZ, bZ, eZ, n, fkt);
    }
    Append(b, branch);
    if (has_extra) {
      Append(b, extra);
      // The remaining law now starts behind the descent, so the level and the residual stress
      // below are measured from its end.
      eZ = extra.upper;
    }
    if (eZ < U) Append(b, Level_Segment(eZ, end, level, Eh));
  }
  if (U < MAX) Append(b, Residual_Segment(b, U, MAX, level + (U - eZ) * Eh));
}

// Merges neighbours that continue each other: same type, no jump in stress
// or tangent, and constant or linear with the same slope.
int Merge_Segments(Law_Segment *segments, int count, const double *p) {
  if (count <= 1) return count;
  // The tolerance is a stress scaled by the strengths; S is a strain that turns tangent
  // differences into stresses. With both strengths zero the tolerance is zero and nothing merges.
  const double t = 1e-10 * (fabs(p[Law_BetaD]) + fabs(p[Law_BetaZ]));
  const double S = fabs(p[Law_EpsZ]) + fabs(p[Law_EpsD]);
  int kept = 1;
  for (int i = 1; i < count; ++i) {
    // Each segment is compared with the last one kept, so a run of equal neighbours collapses into
    // one. Writing in place works because kept never passes i.
    Law_Segment &earlier = segments[kept - 1];
    const Law_Segment &later = segments[i];
    bool merge = later.type == earlier.type &&
                 t > fabs(earlier.stress_jump) + fabs(earlier.tangent_jump) * S;
    if (merge) {
      if (later.type == Law_Shape_Constant)
        merge = true;
      else if (later.type == Law_Shape_Linear)
        merge = t > fabs(later.dsigma * later.s - earlier.dsigma * earlier.s) * S;
      else
        merge = false;
    }
    // A discontinuity that no jump records must not vanish in a merge.
    if (merge)
      merge = t > fabs(Stress_At(later, earlier.upper) - Stress_At(earlier, earlier.upper));
    // The later segment replaces the earlier one because it holds the higher upper strain and the
    // jumps at that end.
    if (merge)
      earlier = later;
    else
      segments[kept++] = later;
  }
  return kept;
}

} // namespace

// Must run after the parameters change, because evaluation reads only the segment table. The
// compression side of a law with fkt 0, bD 20000, eD -2, eu -3.5, exponent 2 and no slope or
// residual stiffness becomes two segments: constant -20000 up to -2, then a parabola up to 0.
int Prepare_Spannungsdehnungslinie(Spannungsdehnungslinie *line, const Law_Options *options) {
  if (!line) return 0;
  const Law_Options defaults = {0, 0, 0.0};
  if (!options) options = &defaults;
  const double *p = line->params;
  if (options->flags & Law_Ignore_Prestrain) {
    line->prestrain_plane = Strain_Plane{0.0, 0.0, 0.0, 0.0};
  } else {
    line->prestrain_plane =
        Strain_Plane{p[Law_Prestrain_Angle], p[Law_EpsV], p[Law_Prestrain_Curvature], 0.0};
  }
  // The table is rebuilt from scratch on every preparation.
  for (Law_Segment &segment : line->segments) segment = Make_Law_Segment();
  line->segment_count = 0;

  const double bD = p[Law_BetaD], bZ = p[Law_BetaZ], eD = p[Law_EpsD], eZ = p[Law_EpsZ];
  const double eu = p[Law_Epsu], n = p[Law_Exponent];
  const int fkt = Get_Law_Fkt(line->type);
  const int two_sided = Is_Two_Sided_Law(line);
  // A one-sided law has no upper strain limit in tension. The sign of eu does not matter, since
  // both limits use its absolute value.
  const double U = two_sided ? fabs(eu) : MAX;
  const double L = -fabs(eu);

  Segment_Builder builder = {line->segments, 0, 0, 0.0, -1};
  if ((options->flags & Law_Residual_Stiffness) && options->factor > 0.0) {
    bool excluded = two_sided ? (options->flags & Law_Residual_Not_Two_Sided) != 0
                              : (options->flags & Law_Residual_Not_One_Sided) != 0;
    double denominator = fabs(eD) + fabs(eZ);
    if (!excluded && denominator != 0.0) {
      builder.has_R = 1;
      // A fraction of the mean stiffness between the two strengths. For 420000 at strains of 2 on
      // both sides the mean is 210000, and a factor of 0.001 gives 210.
      builder.R = options->factor * (fabs(bD) + fabs(bZ)) / denominator;
    }
  }

  // Tested first, so an exponent this large overrides the law function.
  if (n >= 10000.0) {
    Prepare_Rigid_Plastic(&builder, bD, bZ);
  } else if (fkt == 5 || fkt == 6) {
    Prepare_Circular(&builder, p, fkt);
  } else {
    // Compression has to come first: the table is in rising strain order, and the tension side may
    // need the ascending compression branch.
    Prepare_Compression(&builder, p, fkt, L);
    Prepare_Tension(&builder, p, fkt, two_sided, U);
  }
  line->segment_count = Merge_Segments(line->segments, builder.count, p);
  // Merging leaves old entries behind the new count, so they are reset to empty segments.
  for (int i = line->segment_count; i < Law_Segment_Max; ++i)
    line->segments[i] = Make_Law_Segment();
  return 1;
}

// ---------------------------------------------------------------- built-in laws

namespace {

struct Builtin_Law_Row {
  const char *name;
  int id;
  int typ;
  // epsu may have either sign, as the preparation takes its absolute value.
  double betaD, betaZ, epsD, epsZ, epsu, exponent;
};

// The row position is the index taken by Get_Builtin_Spannungsdehnungslinie, so reordering rows
// changes what an index returns.
const Builtin_Law_Row Builtin_Law_Rows[Builtin_Law_Count] = {
    {"B15", -15, 1, 10500, 0, -2, 0, -3.5, 2},
    {"B25", -25, 1, 17500, 0, -2, 0, -3.5, 2},
    {"B35", -35, 1, 23000, 0, -2, 0, -3.5, 2},
    {"B45", -45, 1, 27000, 0, -2, 0, -3.5, 2},
    {"B55", -55, 1, 30000, 0, -2, 0, -3.5, 2},
    {"BSt 220/340", -220, 2, 220000, 220000, -1.048, 1.048, 5, 1},
    {"BSt 420 S", -420, 2, 420000, 420000, -2, 2, 5, 1},
    {"BSt 500 S", -500, 2, 500000, 500000, -2.381, 2.381, 5, 1},
    {"C12/15", -1215, 1, 12000, 0, -2, 0, -3.5, 2},
    {"C16/20", -1620, 1, 16000, 0, -2, 0, -3.5, 2},
    {"C20/25", -2025, 1, 20000, 0, -2, 0, -3.5, 2},
    {"C25/30", -2530, 1, 25000, 0, -2, 0, -3.5, 2},
    {"C30/37", -3037, 1, 30000, 0, -2, 0, -3.5, 2},
    {"C35/45", -3545, 1, 35000, 0, -2, 0, -3.5, 2},
    {"C40/50", -4050, 1, 40000, 0, -2, 0, -3.5, 2},
    {"C45/55", -4555, 1, 45000, 0, -2, 0, -3.5, 2},
    {"C50/60", -5060, 1, 50000, 0, -2, 0, -3.5, 2},
    {"C55/67", -5567, 1, 55000, 0, -2.2, 0, -3.1, 1.75},
    {"C60/75", -6075, 1, 60000, 0, -2.3, 0, -2.9, 1.6},
    {"C70/85", -7085, 1, 70000, 0, -2.4, 0, -2.7, 1.45},
    {"C80/95", -8095, 1, 80000, 0, -2.5, 0, -2.6, 1.4},
    {"C90/105", -90105, 1, 90000, 0, -2.6, 0, -2.6, 1.4},
    {"C100/115", -100115, 1, 100000, 0, -2.6, 0, -2.6, 1.4},
    {"BSt 500 SA", -5001, 2, 500000, 500000, -2.5, 2.5, 25, 1},
    {"BSt 500 SB", -5002, 2, 500000, 500000, -2.5, 2.5, 25, 1},
};

// The engine's own records of the built-in laws, filled on first use.
Spannungsdehnungslinie Builtin_Laws[Builtin_Law_Count];
// Storage for the names the records point to; a name must fit in 15 characters or it is cut.
char Builtin_Law_Names[Builtin_Law_Count][16];
bool Builtin_Laws_Ready = false;

void Setup_Builtin_Laws() {
  if (Builtin_Laws_Ready) return;
  for (int i = 0; i < Builtin_Law_Count; ++i) {
    const Builtin_Law_Row &row = Builtin_Law_Rows[i];
    Spannungsdehnungslinie &line = Builtin_Laws[i];
    // Clearing comes before Init_Element, which fills the header. Parameters not set below stay 0,
    // among them the slope, so the plateaus are level.
    memset(&line, 0, sizeof(line));
    Init_Element(&line.header, &Element_Kinds[Kind_Spannungsdehnungslinie], row.id, 1);
    line.type = row.typ | Law_Extern;
    snprintf(Builtin_Law_Names[i], sizeof(Builtin_Law_Names[i]), "%s", row.name);
    line.name = Builtin_Law_Names[i];
    line.params[Law_BetaD] = row.betaD;
    line.params[Law_BetaZ] = row.betaZ;
    line.params[Law_EpsD] = row.epsD;
    line.params[Law_EpsZ] = row.epsZ;
    line.params[Law_Epsu] = row.epsu;
    line.params[Law_Exponent] = row.exponent;
    line.linked = nullptr;
    line.linked_factor = -1.0;
    // The records start unprepared: until Prepare_Spannungsdehnungslinie has run on one,
    // Calc_Law_Stress finds no segment and gives zero stress.
    line.segment_count = 0;
    for (Law_Segment &segment : line.segments) segment = Make_Law_Segment();
  }
  Builtin_Laws_Ready = true;
}

} // namespace

// The name must match a row exactly, including case and spaces. The search uses the constant rows,
// so it needs no records filled beforehand.
Spannungsdehnungslinie *Find_Builtin_Spannungsdehnungslinie(const char *name) {
  if (!name) return nullptr;
  for (int i = 0; i < Builtin_Law_Count; ++i)
    if (strcmp(Builtin_Law_Rows[i].name, name) == 0) return Get_Builtin_Spannungsdehnungslinie(i);
  return nullptr;
}

// Returns the shared static record, not a copy: the caller must not free it, and a change to it is
// seen by every other user of that law.
Spannungsdehnungslinie *Get_Builtin_Spannungsdehnungslinie(int index) {
  if (index < 0 || index >= Builtin_Law_Count) return nullptr;
  Setup_Builtin_Laws();
  return &Builtin_Laws[index];
}
