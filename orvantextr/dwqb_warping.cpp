// Warping ordinates, warping integrals with their normalisation over the
// parts, and the warping shear-flow stage of the general analysis path.
#include "orvantextr/dwqb.h"

#include <cmath>
#include <cstring>

namespace {

// Five-point Gauss-Legendre rule on [-1, 1]: nodes, the weights halved (they
// sum to 1) and quartered (for integrals over half the interval).
const double Gauss_X[5] = {-0.906179845938664, -0.538469310105683, 0.0, 0.538469310105683,
                           0.906179845938664};
// These weights sum to 1, so a loop over them yields a mean over its interval, which the caller
// multiplies by the full length instead of half of it.
const double Gauss_W[5] = {0.1184634425280945, 0.239314335249683, 0.2844444444444445,
                           0.239314335249683, 0.1184634425280945};
// The weights sum to 1/2 because the points divide by h, half the thickness: 1/t is 1/(2h). A
// constant h of 5 sums to 0.1, which is 1/10.
const double Gauss_Q[5] = {0.05923172126404725, 0.1196571676248415, 0.14222222222222225,
                           0.1196571676248415, 0.05923172126404725};

// Node mark of the shear flow and the node accumulator of the sectorial
// statical moments (the first two hold those of the shear stage).
const int32_t Node_Reached = 0x1000;
// Index into the node's acc array. Begin_DWQB_Warping_Walk zeroes this slot and
// Calc_DWQB_Line_Sectorial_Moments adds to it.
const int Node_Warping_Acc = 2;

// The pointer set in the model wins over the model's own block and is looked up anew on each call,
// so changing it moves the centroid that mode 1 of Pole_Of_Mode reads.
const DWQB_Part_Values *Section_Part_Values() {
  const DWQB_Model &m = DWQB_Model_State;
  return m.stress_part_values != nullptr ? m.stress_part_values : &m.part_values;
}

// Used for writing as well as reading: the integrals step and the warping stage store their
// solution here, and the point values and integrands then take the shear centre from it. The
// pointer must therefore stay the same between those steps.
DWQB_Warping_Values *Section_Warping() {
  DWQB_Model &m = DWQB_Model_State;
  return m.warping != nullptr ? m.warping : &m.warping_values;
}

// Linear from t1 at e = -1 to t2 at e = 1. With t1 = 10, t2 = 6 and e = 0.5 it gives 10 * 0.25 + 6
// * 0.75 = 7.
double Line_Thickness(const DWQB_Line *line, double e) {
  return line->t1 * (1.0 - e) / 2.0 + line->t2 * (1.0 + e) / 2.0;
}

// Sub-intervals of the line rule: the segment count limited to 1 to 4.
int Line_Intervals(const DWQB_Line *line) {
  // A straight line has a count below 1 and still needs one interval, since the callers divide by
  // the result.
  int32_t n = line->geometry.segments;
  if (n < 1) return 1;
  return n > 4 ? 4 : n;
}

// The warping ordinate at e about the pole (Y, Z); the stored ordinate is
// about the origin and keeps its value at the tail's pole point.
double Warping_About(const DWQB_Line *line, double e, double Y, double Z) {
  // Moving the pole adds a term linear in y and z, so the stored ordinate never has to be rebuilt
  // for another pole. The same e must be used for the ordinate and for the point.
  double w = Calc_DWQB_Line_Warping_At(line, e);
  double y, z;
  Get_DWQB_Line_Geometry_Point(e, 0.0, &line->geometry, &y, &z);
  double yP = 0.0, zP = 0.0;
  if (line->result != nullptr) {
    yP = line->result->tail.yP;
    zP = line->result->tail.zP;
  }
  // Both pole terms vanish at (yP, zP). With Y = 2, Z = 0, zP = 0 and z = 3 the ordinate drops by
  // 6.
  return w + Y * (zP - z) + Z * (y - yP);
}

// Record of the integrand of the sectorial statical moment up to a point.
struct Warping_Moment_Integrand {
  const DWQB_Line *line;
  int32_t mode;  // 0 pole as given, 1 plus the centroid, 2 plus the shear centre
  // A scale of 1 covers the whole line; 0.2 covers its first fifth.
  double scale;  // share of the line from its start
  double y0, z0; // pole shift
  double offset; // subtracted from the ordinate
};

// Modes 1 and 2 add the section's point to the given shift, so a caller wanting exactly that point
// passes zeros. Other modes leave the pole as given.
void Pole_Of_Mode(int32_t mode, double y0, double z0, double *Y, double *Z) {
  *Y = y0;
  *Z = z0;
  if (mode == 1) {
    const DWQB_Part_Values *pv = Section_Part_Values();
    *Y += pv->yc;
    *Z += pv->zc;
  } else if (mode == 2) {
    const DWQB_Warping_Values *w = Section_Warping();
    *Y += w->v[0];
    *Z += w->v[1];
  }
}

double Calc_DWQB_Line_Warping_Moment_Integrand(const Warping_Moment_Integrand *r, double e) {
  // Maps the rule's [-1, 1] onto the part of the line from its start to 2 * scale - 1. With scale
  // 0.5, e = 1 lands on the middle, ep = 0, while e = -1 stays at the start.
  double ep = (e + 1.0) * r->scale - 1.0;
  double Y, Z;
  Pole_Of_Mode(r->mode, r->y0, r->z0, &Y, &Z);
  double wP = Warping_About(r->line, ep, Y, Z) - r->offset;
  // The factor scale shortens the length to the covered share, matching the mapping of ep above.
  // Thickness must be taken at ep as well, or a tapered line would be integrated with the wrong
  // width.
  return Line_Thickness(r->line, ep) * r->line->geometry.length * r->scale * wP;
}

void Moment_Integrand_Rule(const DWQB_Line *line, int m, double *out, double e, void *user) {
  (void)line;
  if (m >= 1)
    out[0] =
        Calc_DWQB_Line_Warping_Moment_Integrand(static_cast<Warping_Moment_Integrand *>(user), e);
}

void Warping_Integrands_Rule(const DWQB_Line *line, int m, double *out, double e, void *user) {
  (void)user;
  Calc_DWQB_Line_Warping_Integrands(line, m, out, e);
}

double Sectorial_Moment(const DWQB_Line *line, double scale, double Y, double Z, double offset) {
  // Mode 0 keeps the section's shear centre out, because the caller hands over the pole of the
  // part being walked.
  Warping_Moment_Integrand r = {line, 0, scale, Y, Z, offset};
  double out = 0.0;
  Integrate_DWQB_Line_Rule(line, Moment_Integrand_Rule, &r, 1, &out);
  return out;
}

// ---------------------------------------------------------------- warping integrals

// The seven warping integrals of one line record over its centre line.
void Calc_Line_Warping_Set(DWQB_Result_Record *record) {
  // The record must have a line with a result; Calc_DWQB_Warping_Integrals checks both before
  // calling. The ordinates w1 and w2 are read as they stand, before normalisation.
  const DWQB_Line *line = record->line;
  const DWQB_Line_Geometry *g = &line->geometry;
  const DWQB_Line_Tail *tail = &line->result->tail;
  double *v = record->integrals.v;
  for (int k = DWQB_I_W; k <= DWQB_I_WZZ; k++) v[k] = 0.0;
  double L = g->length;
  bool straight = g->segments < 1;
  // A taper of up to 0.01 % of hm counts as uniform thickness. Only then is the ordinate linear
  // along a straight line even with a cell flow, because the integral of ds/t grows evenly.
  bool linear = straight && std::fabs(g->hd) <= 0.0001 * std::fabs(g->hm);
  int n = linear ? 1 : Line_Intervals(line);
  for (int i = 1; i <= n; i++) {
    // Sub-interval i is centred here with half-width 1/n. For n = 4 and i = 1 the centre is -0.75
    // and the points stay within [-1, -0.5].
    double centre = -1.0 + (2.0 * i - 1.0) / n;
    for (int k = 0; k < 5; k++) {
      double e = centre + Gauss_X[k] / n;
      double y, z, w;
      if (linear) {
        // The rule is exact for these polynomials: the closed form.
        double u = (e + 1.0) / 2.0;
        y = g->y1 + (g->y2 - g->y1) * u;
        z = g->z1 + (g->z2 - g->z1) * u;
        w = tail->w1 + (tail->w2 - tail->w1) * u;
      } else {
        Get_DWQB_Line_Geometry_Point(e, 0.0, g, &y, &z);
        w = Calc_DWQB_Line_Warping_At(line, e);
      }
      // Dividing by n keeps the weights of all the sub-intervals together at 1, so a uniform line
      // adds up to an area of t * L.
      double dA = Gauss_W[k] / n * Line_Thickness(line, e) * L;
      v[DWQB_I_W] += w * dA;
      v[DWQB_I_WY] += w * y * dA;
      v[DWQB_I_WZ] += w * z * dA;
      v[DWQB_I_WW] += w * w * dA;
      v[DWQB_I_WYY] += w * y * y * dA;
      v[DWQB_I_WYZ] += w * y * z * dA;
      v[DWQB_I_WZZ] += w * z * z * dA;
    }
  }
}

void Clear_Group_Warping(DWQB_Result_Record *group) {
  // Zeroes groups but not line records, whose fresh integrals are what Sum_DWQB_Result_Warping is
  // to add up. Without this, a second run would start from the old group totals.
  for (int k = DWQB_I_W; k <= DWQB_I_WZZ; k++) group->integrals.v[k] = 0.0;
  if (group->children == nullptr) return;
  for (int32_t i = 0; i < group->count; i++) {
    DWQB_Result_Record *child = group->children[i];
    if (child != nullptr && child->kind == DWQB_Result_Group) Clear_Group_Warping(child);
  }
}

// Changes of the warping set when every ordinate of a record (with the set-2
// integrals s) loses r.
void Warping_Shift_Deltas(const double *s, double r, double *d) {
  // The entries follow the order of the integrals from DWQB_I_W to DWQB_I_WZZ, on which
  // Add_Warping_Deltas relies. They go to a separate array because s is also the block to be
  // changed, and d[3] needs the old DWQB_I_W.
  d[0] = -r * s[DWQB_I2_A];
  d[1] = -r * s[DWQB_I2_Y];
  d[2] = -r * s[DWQB_I2_Z];
  // From (w - r)^2 = w^2 - 2rw + r^2. With A = 10, W = 20 and r = 2, W falls by 20 to 0 and the
  // integral of w^2 falls by 40.
  d[3] = r * (r * s[DWQB_I2_A] - 2.0 * s[DWQB_I_W]);
  d[4] = -r * s[DWQB_I2_YY];
  d[5] = -r * s[DWQB_I2_YZ];
  d[6] = -r * s[DWQB_I2_ZZ];
}

void Add_Warping_Deltas(double *v, const double *d) {
  for (int k = 0; k < 7; k++) v[DWQB_I_W + k] += d[k];
}

} // namespace

// Context of one normalisation run over the parts.
struct DWQB_Warping_Normalisation {
  // Receives the same changes as the parts, so the section's integrals stay equal to their sum
  // without summing again.
  DWQB_Area_Integrals *root;
  int32_t parts;
  int32_t pass;
  double c1, c2;         // the solved pole of the whole section
  // Written by the part step together with the pole point and read by the line step, so a part has
  // to be visited before its own lines.
  double r;              // shift of the current part
  double pole_y, pole_z; // point at which the shifted ordinates keep their value
  // pass 0: sums over the parts of their own central second moments (set 2)
  // and of their central warping products
  double Jyy, Jzz, Jyz;
  double Wy, Wz;
};

// Work record of the warping stage.
struct DWQB_Warping_Stage_Work {
  DWQB_Warping_Values section; // the whole section's values
  DWQB_Warping_Values part;    // the current part's values
  // Runs on over all the parts; a part's share is the difference from part_start.
  double sums[4];              // warping torsion, q3 Ty, q3 Tz, q3 q3 / t
  double part_start[4];        // the sums when the part began
  double part_mean;            // the part's mean ordinate about its shear centre
  DWQB_Area_Integrals *root;
  double wmin, wmax; // the part's extreme ordinates
  int32_t part_started;
  int32_t started; // the whole section's extremes are set
};

double Calc_DWQB_Line_Warping_At(const DWQB_Line *line, double e) {
  // Builds the ordinate as the area swept about the origin from the line's start, plus the start's
  // own ordinate, less the effect of a cell flow. A missing line counts as 0.
  if (line == nullptr) return 0.0;
  const DWQB_Line_Geometry *g = &line->geometry;
  double swept;
  if (g->segments < 1) {
    // Twice the triangle area between the origin and the covered piece. From (1, 0) to (1, 2) it
    // is 2 at the end and 1 at the middle.
    swept = (e + 1.0) / 2.0 * (g->y1 * (g->z2 - g->z1) - g->z1 * (g->y2 - g->y1));
  } else {
    // The first two terms move the pole from the arc's centre (ym, zm) to the origin. The last is
    // twice the sector about the centre: phi is half the opening angle, so at e = 1 the angle
    // covered is 2 * phi.
    double th = e * g->phi;
    double c = g->cos_a, s = g->sin_a, R = g->R;
    swept = (g->y1 - g->ym + R * (s * std::cos(th) - c * std::sin(th))) * g->zm +
            (g->zm - g->z1 + R * (c * std::cos(th) + s * std::sin(th))) * g->ym -
            R * R * g->phi * (e + 1.0);
  }
  // Without a result the ordinate is relative to the start. With one, a change of w1 shifts the
  // whole line, which is how the normalisation reaches this function.
  const DWQB_Line_Result *result = line->result;
  if (result == nullptr) return swept;
  double w = swept + result->tail.w1;
  double qC = result->tail.qC;
  if (qC != 0.0) {
    // The closed-cell flow lowers the ordinate by qC times the integral of
    // ds/t from the start to e.
    double sum = 0.0;
    for (int k = 0; k < 5; k++) {
      // Places the nodes between the start and e, not over the whole line. At e = -1 the interval
      // is empty and the factor e + 1 below removes the term.
      double ek = -1.0 + (e + 1.0) / 2.0 * (1.0 + Gauss_X[k]);
      double h = g->hm + g->hd * ek;
      // Points of zero thickness are left out to avoid a division by zero.
      if (h != 0.0) sum += Gauss_Q[k] / h;
    }
    w -= qC * g->length * (e + 1.0) / 2.0 * sum;
  }
  return w;
}

int Get_DWQB_Line_Point_Values(const DWQB_Line *line, int32_t mode, double *out, double e,
                               double pole_y, double pole_z, int32_t normalised) {
  // Fills five values: the ordinate, the two pole coordinates, the shear flow q3 and 1/t. With
  // normalised set, the mode and the given pole are ignored in favour of the section's shear
  // centre.
  if (line == nullptr || out == nullptr) return 0;
  const DWQB_Line_Result *result = line->result;
  out[3] = 0.0;
  if (result != nullptr) {
    const double *F3 = result->tail.F3;
    // F3[0] and F3[1] are the end values; the four after them are departures from the straight
    // line between the ends, as Calc_DWQB_Line_Sectorial_Moments stores them.
    out[3] = Interpolate_DWQB_Line_Function(F3 + 2, F3[0], F3[1], e);
  }
  double t = Line_Thickness(line, e);
  // Zero thickness gives 0, so its contribution to the ds/t integrals disappears instead of
  // becoming infinite.
  out[4] = t != 0.0 ? 1.0 / t : 0.0;
  if (!normalised) {
    double Y, Z;
    Pole_Of_Mode(mode, pole_y, pole_z, &Y, &Z);
    out[1] = Y;
    out[2] = Z;
    out[0] = Warping_About(line, e, Y, Z);
  } else {
    const DWQB_Warping_Values *w = Section_Warping();
    // Without a positive warping constant the first three values are left as the caller had them,
    // so a caller asking for normalised values has to preset them.
    if (w->v[4] > 0.0) {
      out[1] = w->v[0];
      out[2] = w->v[1];
      out[0] = Warping_About(line, e, w->v[0], w->v[1]) / w->v[4];
    }
    // Turns the flow into a stress by dividing by t; the unnormalised branch returns the flow
    // itself.
    out[3] *= out[4];
  }
  return 1;
}

void Calc_DWQB_Warping_Values(const DWQB_Area_Integrals *block, DWQB_Warping_Values *out) {
  if (out == nullptr) return;
  // Clearing first means that a missing block or a zero area returns zeros, and that v[8] stays 0
  // when no warping constant is kept.
  memset(out, 0, sizeof(*out));
  if (block == nullptr) return;
  const double *b = block->v;
  double A = b[DWQB_I2_A];
  if (A == 0.0) return;
  double Sy = b[DWQB_I2_Y], Sz = b[DWQB_I2_Z];
  double Iyy = b[DWQB_I2_YY], Iyz = b[DWQB_I2_YZ], Izz = b[DWQB_I2_ZZ];
  double Iw = b[DWQB_I_W], Iwy = b[DWQB_I_WY], Iwz = b[DWQB_I_WZ];
  double yc = Sy / A, zc = Sz / A, wm = Iw / A;
  // Central moments and warping products, by the parallel axis rule. Here Iyy is the integral of y
  // * y, not the moment about the y axis.
  double Jyy = Iyy - Sy * yc, Jzz = Izz - Sz * zc, Jyz = Iyz - Sz * yc;
  double Wy = Iwy - yc * Iw, Wz = Iwz - zc * Iw;
  // l1 and l2 are the principal central moments, and their product equals Jyy * Jzz - Jyz * Jyz,
  // the determinant used to solve for the pole.
  double root = std::sqrt((Jzz - Jyy) * (Jzz - Jyy) + 4.0 * Jyz * Jyz);
  double l1 = (Jyy + Jzz + root) / 2.0, l2 = (Jyy + Jzz - root) / 2.0;

  // When the ordinates have zero mean, Iw and wm are 0 and these two are the integrals of z and y
  // times the ordinate taken about the centroid.
  double Iwz_p = zc * Iyz + Iwz - (Izz * yc + wm * Sz) - zc * Iw;
  double Iwy_p = zc * Iyy + Iwy - (Iyz * yc + wm * Sy) - yc * Iw;
  out->v[6] = Iwz_p;
  out->v[7] = Iwy_p;

  double yM = yc, zM = zc, correction = 0.0;
  // A section that is practically one straight strip has one negligible principal moment, and
  // solving would blow up; the pole then stays at the centroid and the correction at 0.
  if (!(std::fabs(l1) < 1e-6 * std::fabs(l2) || std::fabs(l2) < 1e-6 * std::fabs(l1))) {
    double p = l1 * l2;
    double D = p > 0.0 ? 1.0 / p : p;
    // The pole for which the warping products with y and z vanish. With Jyy = 2, Jzz = 8, Jyz = 0,
    // Wy = 0 and Wz = 4, D is 1/16 and yM = 8/16 = 0.5, which is Wz / Jzz.
    yM = (Jyy * Wz - Wy * Jyz) * D;
    zM = (Jyz * Wz - Jzz * Wy) * D;
    correction = (zc - zM) * Iwy_p + (yM - yc) * Iwz_p;
  }
  // Removes the mean and the pole's share from the integral of w * w. In the example above the
  // pole takes off 4 * 0.5 = 2.
  double I_w = b[DWQB_I_WW] - A * wm * wm + Wy * zM - Wz * yM;
  // A warping constant that is tiny beside area times torsion constant is treated as none. With A
  // = 100 and a torsion sum of 50, values below 0.005 become 0, which in turn switches off the
  // warping flow in End_DWQB_Part_Warping.
  if (I_w >= 1e-6 * A * (b[DWQB_I_IT_OPEN] + b[DWQB_I_IT_CELLS])) {
    out->v[4] = I_w;
    out->v[5] = I_w + correction;
    if (I_w > 0.0) {
      out->v[8] =
          (b[DWQB_I_WYY] + b[DWQB_I_WZZ] - yM * (b[DWQB_I2_YYZ] + b[DWQB_I2_ZZZ]) -
           (Iyy + Izz) * (wm + yc * zM - yM * zc) + zM * (b[DWQB_I2_YYY] + b[DWQB_I2_YZZ])) /
          I_w;
    }
  } else {
    out->v[4] = 0.0;
    out->v[5] = correction;
  }
  out->v[0] = yM;
  out->v[1] = zM;
  out->v[2] = b[DWQB_I_WMIN];
  out->v[3] = b[DWQB_I_WMAX];
}

// ---------------------------------------------------------------- normalisation

// Shifts the part's ordinates by a constant: to zero mean over the part in
// pass 0, to the whole section's pole in pass 1; the root keeps the sum.
void Normalise_DWQB_Part_Warping(DWQB_Result_Record *part, DWQB_Warping_Normalisation *context) {
  // Works from the part's current integrals, so pass 1 builds on what pass 0 left. With zero area,
  // pass 0 shifts nothing.
  if (part == nullptr || context == nullptr) return;
  double *b = part->integrals.v;
  double A = b[DWQB_I2_A];
  double yp = 0.0, zp = 0.0, r = 0.0;
  if (A != 0.0) {
    yp = b[DWQB_I2_Y] / A;
    zp = b[DWQB_I2_Z] / A;
    r = b[DWQB_I_W] / A;
  }
  if (context->pass == 0) {
    context->pole_y = yp;
    context->pole_z = zp;
  } else {
    double yr = 0.0, zr = 0.0;
    if (context->root != nullptr && context->root->v[DWQB_I2_A] != 0.0) {
      yr = context->root->v[DWQB_I2_Y] / context->root->v[DWQB_I2_A];
      zr = context->root->v[DWQB_I2_Z] / context->root->v[DWQB_I2_A];
    }
    // Keeps the ordinates about the pole (c1, c2) unchanged while their reference point moves from
    // the part's centroid to the section's. With c1 = 3, c2 = 0, zr = 10 and zp = 4 the shift
    // grows by 18.
    r += (zr - zp) * context->c1 + (yp - yr) * context->c2;
    context->pole_y = yr;
    context->pole_z = zr;
  }
  context->r = r;
  double d[7];
  Warping_Shift_Deltas(b, r, d);
  Add_Warping_Deltas(b, d);
  // If the root itself is the part, its block already has the changes and must not get them twice.
  if (context->root != nullptr && context->root != &part->integrals)
    Add_Warping_Deltas(context->root->v, d);

  // Gathered after the shift, when the part's mean is already 0. A single part needs no common
  // pole, so nothing is collected for it.
  if (context->pass == 0 && context->parts >= 2 && A != 0.0) {
    context->Jyy += b[DWQB_I2_YY] - b[DWQB_I2_Y] * yp;
    context->Jzz += b[DWQB_I2_ZZ] - b[DWQB_I2_Z] * zp;
    context->Jyz += b[DWQB_I2_YZ] - b[DWQB_I2_Z] * yp;
    context->Wy += b[DWQB_I_WY] - yp * b[DWQB_I_W];
    context->Wz += b[DWQB_I_WZ] - zp * b[DWQB_I_W];
  }
}

int Normalise_DWQB_Part_Warping_Step(DWQB_Result_Record *part, void *context) {
  Normalise_DWQB_Part_Warping(part, static_cast<DWQB_Warping_Normalisation *>(context));
  return 1;
}

int Shift_DWQB_Line_Warping(DWQB_Shear_Entry *entry, void *context) {
  // An entry without a line or result is skipped with 1, so the walk carries on.
  if (entry == nullptr || context == nullptr || entry->line == nullptr ||
      entry->line->result == nullptr)
    return 1;
  const DWQB_Warping_Normalisation *c = static_cast<DWQB_Warping_Normalisation *>(context);
  DWQB_Line_Result *result = entry->line->result;
  // Both end ordinates, the pole point and the line's integrals have to change together:
  // Warping_About combines w1 with yP and zP, and the integrals must describe the same ordinates.
  result->tail.w1 -= c->r;
  result->tail.w2 -= c->r;
  result->tail.yP = c->pole_y;
  result->tail.zP = c->pole_z;
  double *b = result->head.integrals.v;
  double d[7];
  Warping_Shift_Deltas(b, c->r, d);
  Add_Warping_Deltas(b, d);
  return 1;
}

int Calc_DWQB_Warping_Integrals(void) {
  DWQB_Model &m = DWQB_Model_State;
  DWQB_Result_Record *all = m.results.all_lines;
  if (all != nullptr && all->children != nullptr) {
    for (int32_t i = 0; i < all->count; i++) {
      DWQB_Result_Record *record = all->children[i];
      if (record == nullptr || record->count != 1) continue;
      if (record->kind != DWQB_Result_Line && record->kind != DWQB_Result_Line_No_Stress) continue;
      if (record->line == nullptr || record->line->result == nullptr) continue;
      Calc_Line_Warping_Set(record);
    }
  }
  DWQB_Result_Record *root = m.results.root;
  // Without a root group there is nothing to normalise, and the stored section values stay as they
  // are.
  if (root == nullptr || root->kind != DWQB_Result_Group) return 1;
  // The order matters: line integrals first, then cleared groups, then the sums, because the
  // normalisation takes its means from the group totals.
  Clear_Group_Warping(root);
  Sum_DWQB_Result_Warping(root);

  DWQB_Warping_Normalisation context;
  memset(&context, 0, sizeof(context));
  context.root = &root->integrals;
  context.parts = root->count;
  DWQB_Result_Visitor visitor;
  memset(&visitor, 0, sizeof(visitor));
  visitor.part = Normalise_DWQB_Part_Warping_Step;
  visitor.shear = Shift_DWQB_Line_Warping;
  // The part and line steps get the same context, as the line step needs the shift that the part
  // step leaves there.
  visitor.user[1] = &context;
  visitor.user[3] = &context;
  Walk_DWQB_Result(&visitor);
  if (context.parts >= 2) {
    // The pole about which every part, at zero mean of its own, leaves the
    // warping of the whole section free of y and z.
    double Iy = context.Jzz, Iz = context.Jyy, Iyz = context.Jyz, d = 0.0;
    Regularise_DWQB_Inertia(&Iy, &Iz, &Iyz, 1e-6, &d);
    // Same solution as yM and zM in Calc_DWQB_Warping_Values, but from the sums of the parts' own
    // central moments, with d as the inverse determinant.
    context.c1 = (Iz * context.Wz - context.Wy * Iyz) * d;
    context.c2 = (Iyz * context.Wz - Iy * context.Wy) * d;
    // Set only once c1 and c2 are known, since the second walk uses them for its shifts.
    context.pass = 1;
    Walk_DWQB_Result(&visitor);
  }
  Calc_DWQB_Warping_Values(&root->integrals, Section_Warping());
  return 1;
}

// ---------------------------------------------------------------- warping stage

int Begin_DWQB_Warping_Walk(DWQB_Result_Record *root, void *stage) {
  DWQB_Warping_Stage_Work *work = static_cast<DWQB_Warping_Stage_Work *>(stage);
  if (root == nullptr || work == nullptr) return 0;
  work->started = 0;
  work->root = &root->integrals;
  Calc_DWQB_Warping_Values(&root->integrals, &work->section);
  double A = std::fabs(root->integrals.v[DWQB_I2_A]);
  // The area cubed has the dimension of the warping constant, which makes the limit independent of
  // the units. With A = 10, values below 0.001 count as 0.
  if (std::fabs(work->section.v[4]) < 1e-6 * A * A * A) work->section.v[4] = 0.0;
  for (DWQB_Node *node = DWQB_Model_State.first_node; node != nullptr; node = node->next) {
    // Restores the nodes to their state before a walk. A moment left in the accumulator would
    // enter the first line that starts there.
    node->flags = 0;
    node->acc[Node_Warping_Acc] = 0.0;
    node->work = node->use_count;
  }
  return 1;
}

int Begin_DWQB_Part_Warping(DWQB_Result_Record *part, void *work) {
  DWQB_Warping_Stage_Work *w = static_cast<DWQB_Warping_Stage_Work *>(work);
  if (part == nullptr || w == nullptr) return 0;
  w->part_started = 0;
  w->wmin = w->wmax = 0.0;
  Calc_DWQB_Warping_Values(&part->integrals, &w->part);
  // Remembers the running totals, so that End_DWQB_Part_Warping can find the part's own share.
  for (int k = 0; k < 4; k++) w->part_start[k] = w->sums[k];
  // About its own shear centre a part's ordinates have zero mean only while
  // they are normalised to it alone; with several parts they are normalised
  // to the section's pole, so the mean is taken off again here, which lets
  // the sectorial moment close to 0 at the part's free ends.
  w->part_mean = 0.0;
  const double *b = part->integrals.v;
  // One usable line is enough, hence the break: Shift_DWQB_Line_Warping gave the lines of a part
  // the same pole point.
  for (int32_t i = 0; part->children != nullptr && i < part->count; i++) {
    const DWQB_Result_Record *record = part->children[i];
    if (record == nullptr || record->kind == DWQB_Result_Group || record->line == nullptr ||
        record->line->result == nullptr)
      continue;
    const DWQB_Line_Tail *tail = &record->line->result->tail;
    if (b[DWQB_I2_A] != 0.0) {
      double yM = w->part.v[0], zM = w->part.v[1];
      // The mean of Warping_About over the part, from integrals alone. With A = 10, W = 0, yM = 2,
      // zM = 0, zP = 1 and an integral of z of 40 it is 2 * (10 - 40) / 10 = -6.
      w->part_mean = (b[DWQB_I_W] + yM * (tail->zP * b[DWQB_I2_A] - b[DWQB_I2_Z]) +
                      zM * (b[DWQB_I2_Y] - tail->yP * b[DWQB_I2_A])) /
                     b[DWQB_I2_A];
    }
    break;
  }
  return 1;
}

int Calc_DWQB_Line_Sectorial_Moments(DWQB_Shear_Entry *entry, void *work) {
  DWQB_Warping_Stage_Work *w = static_cast<DWQB_Warping_Stage_Work *>(work);
  if (entry == nullptr || w == nullptr || entry->line == nullptr || entry->line->result == nullptr)
    return 1;
  DWQB_Line *line = entry->line;
  DWQB_Line_Result *result = line->result;
  double *F3 = result->tail.F3;
  double yMp = w->part.v[0], zMp = w->part.v[1];

  // Uses the pole and mean of the part, so that each part balances by itself.
  double S = Sectorial_Moment(line, 1.0, yMp, zMp, w->part_mean);
  for (int k = 0; k < 4; k++) {
    // Sample points -0.6, -0.2, 0.2 and 0.6, that is 0.2, 0.4, 0.6 and 0.8 of the line. What is
    // stored is the moment up to there less the linear share of S.
    double s = 0.2 * (2 * k - 3);
    double scale = (s + 1.0) / 2.0;
    F3[2 + k] = Sectorial_Moment(line, scale, yMp, zMp, w->part_mean) - scale * S;
  }

  bool backward = (entry->flags & DWQB_Shear_Backward) != 0;
  DWQB_Node *enter = backward ? line->end : line->start;
  DWQB_Node *leave = backward ? line->start : line->end;
  double a = 0.0;
  // A cut line starts from 0 whatever its node has gathered. Otherwise the lines flowing into the
  // node must have been visited before, or their moments are missed.
  if ((entry->flags & DWQB_Shear_Cut) == 0 && enter != nullptr) a = enter->acc[Node_Warping_Acc];
  if (!backward) {
    F3[0] = a;
    F3[1] = a + S;
  } else {
    // Values are stored in the line's own direction, so a backward walk swaps the ends and the
    // sign. With a = 3 and S = 2, forward gives 3 and 5, backward -5 and -3; the difference is S
    // both ways, so the departures above fit either.
    F3[0] = -(a + S);
    F3[1] = -a;
  }
  // Added, not assigned, so that branches meeting at a node sum up.
  if (leave != nullptr) leave->acc[Node_Warping_Acc] += a + S;
  if (line->start != nullptr) line->start->flags |= Node_Reached;
  if (line->end != nullptr) line->end->flags |= Node_Reached;

  // Extreme ordinates about the section's shear centre.
  double yM = w->section.v[0], zM = w->section.v[1];
  double lo = 0.0, hi = 0.0;
  // Twelve evenly spaced points including both ends, since the ordinate of an arc or tapered line
  // can peak in between.
  for (int k = -11; k <= 11; k += 2) {
    double wk = Warping_About(line, k / 11.0, yM, zM);
    lo = k == -11 ? wk : std::fmin(lo, wk);
    hi = k == -11 ? wk : std::fmax(hi, wk);
  }
  result->head.integrals.v[DWQB_I_WMIN] = lo;
  result->head.integrals.v[DWQB_I_WMAX] = hi;
  // The first line sets the extremes outright; starting from 0 would invent a limit when the
  // ordinates share one sign.
  if (w->part_started == 0) {
    w->wmin = lo;
    w->wmax = hi;
    w->part_started = 1;
  } else {
    w->wmin = std::fmin(w->wmin, lo);
    w->wmax = std::fmax(w->wmax, hi);
  }
  return 1;
}

void Calc_DWQB_Line_Warping_Integrands(const DWQB_Line *line, int m, double *out, double e) {
  if (line == nullptr || out == nullptr || m <= 0) return;
  double p[5];
  Get_DWQB_Line_Point_Values(line, 2, p, e, 0.0, 0.0, 0);
  double q3 = p[3], rt = p[4];
  double L = line->geometry.length;
  const DWQB_Warping_Values *w = Section_Warping();
  double yM = w->v[0], zM = w->v[1];
  double y, z, Ty, Tz;
  Get_DWQB_Line_Geometry_Point(e, 0.0, &line->geometry, &y, &z);
  Get_DWQB_Line_Geometry_Tangent(e, 0.0, &line->geometry, &Ty, &Tz);
  double norm = std::hypot(Ty, Tz);
  // Scales the tangent to the line's length, so the components integrate to the projected flow. A
  // tangent of (3, 4) with L = 10 becomes (6, 8).
  if (norm > 0.0) {
    Ty *= L / norm;
    Tz *= L / norm;
  }
  // In order: flow times ds/t, its torque about the section's shear centre, its two force
  // components, and flow squared times ds/t. A caller asking for m = 1 gets just the first.
  double v[5] = {q3 * L * rt, q3 * ((y - yM) * Tz + (zM - z) * Ty), q3 * Ty, q3 * Tz,
                 q3 * q3 * L * rt};
  for (int k = 0; k < m && k < 5; k++) out[k] = v[k];
}

namespace {

// The cell of the part's cell table on one side of a line, -1 for none.
int Find_Side_Cell(const DWQB_Line *face, int32_t flags) {
  if (face == nullptr || (flags & DWQB_Face_Cell) == 0) return -1;
  const DWQB_Cells_Buffer &cells = DWQB_Model_State.cells_buffer;
  if (cells.entries == nullptr) return -1;
  // The same face can be entered from either side, so the side bits have to match as well as the
  // pointer.
  const int32_t sides = DWQB_Walk_From_Right | DWQB_Walk_From_Left;
  for (int32_t i = 0; i < cells.count; i++) {
    if (cells.entries[i].face == face && (cells.entries[i].flags & sides) == (flags & sides))
      return i;
  }
  return -1;
}

double Side_Sign(int32_t flags) {
  return (flags & DWQB_Walk_Right) != 0 ? 1.0 : -1.0;
}

// Runs one line step over a part.
int Walk_Part_Lines(DWQB_Result_Record *part, int (*step)(DWQB_Line *, int32_t, void *)) {
  DWQB_Result_Visitor visitor;
  memset(&visitor, 0, sizeof(visitor));
  visitor.line = step;
  return Walk_DWQB_Part(part, &visitor);
}

} // namespace

int End_DWQB_Part_Warping(DWQB_Result_Record *part, void *work) {
  DWQB_Warping_Stage_Work *w = static_cast<DWQB_Warping_Stage_Work *>(work);
  if (part == nullptr || w == nullptr) return 0;
  double Iw = w->part.v[4];
  // With no warping constant the factor is 0 and the flow vanishes, instead of a division by zero.
  double f = Iw != 0.0 ? -1.0 / Iw : 0.0;
  for (int32_t i = 0; part->children != nullptr && i < part->count; i++) {
    DWQB_Result_Record *record = part->children[i];
    if (record == nullptr || record->kind == DWQB_Result_Group || record->line == nullptr ||
        record->line->result == nullptr)
      continue;
    DWQB_Line_Tail *tail = &record->line->result->tail;
    for (int k = 0; k < 6; k++) tail->F3[k] *= f;
    double q = 0.0;
    // The open flow's integral of ds/t is needed before the cells are assembled, because
    // Add_DWQB_Cell_Warping_Terms reads it from q3_t.
    Integrate_DWQB_Line_Rule(record->line, Warping_Integrands_Rule, nullptr, 1, &q);
    tail->q3_t = q;
  }

  // Closed cells: circulating flows that restore the compatibility of the
  // warping shear flow in every cell.
  DWQB_Cells_Buffer &cells = DWQB_Model_State.cells_buffer;
  // The table is reused from part to part, so the previous part's cells have to go before the walk
  // fills it again.
  cells.count = 0;
  DWQB_Cell_Visitor cv;
  memset(&cv, 0, sizeof(cv));
  cv.start = REALLOC_DWQB_CELLS_BUFFER;
  if (Walk_DWQB_Part_Cells(part, &cv) != 0 && cells.count > 0) {
    int n = cells.count;
    double *matrix = Get_DWQB_Cell_Matrix();
    double *rhs = Get_DWQB_Cell_Rhs(0);
    if (matrix != nullptr && rhs != nullptr) {
      for (int k = 0; k < n * n; k++) matrix[k] = 0.0;
      for (int k = 0; k < n; k++) rhs[k] = 0.0;
      // Assembly and solution share one matrix and right side; after the solve the latter holds
      // the cell flows that the second walk applies.
      if (Walk_Part_Lines(part, Add_DWQB_Cell_Warping_Terms) != 0) {
        Solve_DWQB_Linear_System(matrix, rhs, n);
        Walk_Part_Lines(part, Apply_DWQB_Cell_Warping_Flows);
      }
    }
  }

  for (int32_t i = 0; part->children != nullptr && i < part->count; i++) {
    DWQB_Result_Record *record = part->children[i];
    if (record == nullptr || record->kind == DWQB_Result_Group || record->line == nullptr ||
        record->line->result == nullptr)
      continue;
    double v[5];
    // Integrated again because the cell flows have changed F3; this also replaces the earlier
    // q3_t.
    Integrate_DWQB_Line_Rule(record->line, Warping_Integrands_Rule, nullptr, 5, v);
    record->line->result->tail.q3_t = v[0];
    double *b = record->integrals.v;
    b[DWQB_I_Q3_TY] = v[2];
    b[DWQB_I_Q3_TZ] = v[3];
    b[DWQB_I_Q3_ENERGY] = v[4] * (b[DWQB_I_IT_OPEN] + b[DWQB_I_IT_CELLS]);
    for (int k = 0; k < 4; k++) w->sums[k] += v[1 + k];
  }

  double *b = part->integrals.v;
  b[DWQB_I_Q3_TY] = w->sums[1] - w->part_start[1];
  b[DWQB_I_Q3_TZ] = w->sums[2] - w->part_start[2];
  // Scaled by the part's own torsion sum, so it is not the total of the line values, which carry
  // the torsion of the single lines.
  b[DWQB_I_Q3_ENERGY] = (w->sums[3] - w->part_start[3]) * (b[DWQB_I_IT_OPEN] + b[DWQB_I_IT_CELLS]);
  b[DWQB_I_WMIN] = w->wmin;
  b[DWQB_I_WMAX] = w->wmax;
  // A part in which no line was reached must not bring its zero extremes into the section's.
  if (w->part_started != 0 && w->root != nullptr) {
    double *r = w->root->v;
    if (w->started == 0) {
      r[DWQB_I_WMIN] = w->wmin;
      r[DWQB_I_WMAX] = w->wmax;
      w->started = 1;
    } else {
      r[DWQB_I_WMIN] = std::fmin(r[DWQB_I_WMIN], w->wmin);
      r[DWQB_I_WMAX] = std::fmax(r[DWQB_I_WMAX], w->wmax);
    }
  }
  return 1;
}

int Calc_DWQB_Warping_Stage(void) {
  DWQB_Warping_Stage_Work work;
  // The sums are not reset by the steps, so they rely on this clearing.
  memset(&work, 0, sizeof(work));
  DWQB_Result_Visitor visitor;
  memset(&visitor, 0, sizeof(visitor));
  visitor.part = Begin_DWQB_Part_Warping;
  visitor.shear = Calc_DWQB_Line_Sectorial_Moments;
  visitor.end_part = End_DWQB_Part_Warping;
  visitor.user[1] = &work;
  visitor.user[3] = &work;
  DWQB_Result_Record *root = DWQB_Model_State.results.root;
  if (root == nullptr) return 1;
  if (root->kind == DWQB_Result_Group && Begin_DWQB_Warping_Walk(root, &work) != 0) {
    for (int32_t i = 0; root->children != nullptr && i < root->count; i++) {
      if (Walk_DWQB_Part(root->children[i], &visitor) == 0) break;
    }
  }
  // Written for a root that is not a group too, with zero sums.
  double *b = root->integrals.v;
  b[DWQB_I_Q3_TY] = work.sums[1];
  b[DWQB_I_Q3_TZ] = work.sums[2];
  b[DWQB_I_Q3_ENERGY] = work.sums[3] * (b[DWQB_I_IT_OPEN] + b[DWQB_I_IT_CELLS]);
  // Solved again because v[2] and v[3] are copied from the root's extremes, which the walk has
  // just written.
  Calc_DWQB_Warping_Values(&root->integrals, Section_Warping());
  return 1;
}

int Add_DWQB_Cell_Warping_Terms(DWQB_Line *line, int32_t kind, void *user) {
  (void)kind;
  (void)user;
  if (line == nullptr || line->result == nullptr) return 1;
  const DWQB_Line_Tail *tail = &line->result->tail;
  int i = Find_Side_Cell(line->right_face, line->right_flags);
  int j = Find_Side_Cell(line->left_face, line->left_flags);
  // A line that borders no cell has no part in the equations.
  if (i < 0 && j < 0) return 1;
  int n = DWQB_Model_State.cells_buffer.count;
  double *matrix = Get_DWQB_Cell_Matrix();
  double *rhs = Get_DWQB_Cell_Rhs(0);
  // Returning 0 makes End_DWQB_Part_Warping skip the solution, leaving the open flow in place.
  if (matrix == nullptr || rhs == nullptr) return 0;
  if (i >= 0) {
    rhs[i] += Side_Sign(line->right_flags) * tail->q3_t;
    // Four walls with ds_t of 10 give a diagonal of 40; a wall shared with a second cell also puts
    // -10 in both off-diagonal places, keeping the matrix symmetric.
    matrix[i * n + i] += tail->ds_t;
  }
  if (j >= 0) {
    rhs[j] += Side_Sign(line->left_flags) * tail->q3_t;
    matrix[j * n + j] += tail->ds_t;
  }
  if (i >= 0 && j >= 0) {
    matrix[i * n + j] -= tail->ds_t;
    matrix[j * n + i] -= tail->ds_t;
  }
  return 1;
}

int Apply_DWQB_Cell_Warping_Flows(DWQB_Line *line, int32_t kind, void *user) {
  (void)kind;
  (void)user;
  if (line == nullptr || line->result == nullptr) return 1;
  double *rhs = Get_DWQB_Cell_Rhs(0);
  if (rhs == nullptr) return 1;
  double *F3 = line->result->tail.F3;
  int i = Find_Side_Cell(line->right_face, line->right_flags);
  int j = Find_Side_Cell(line->left_face, line->left_flags);
  if (i >= 0) {
    // Opposite in sign to the assembly, so the added flow cancels the cell's mismatch. With a
    // right side of 60 and a diagonal of 40 the flow is 1.5, and a line of sign 1 gets -1.5.
    double tau = -Side_Sign(line->right_flags);
    // Raising both ends alike adds a constant flow; the four inner values are departures from the
    // line between the ends and stay valid.
    F3[0] += tau * rhs[i];
    F3[1] += tau * rhs[i];
  }
  if (j >= 0) {
    double tau = -Side_Sign(line->left_flags);
    F3[0] += tau * rhs[j];
    F3[1] += tau * rhs[j];
  }
  return 1;
}

int Get_DWQB_Result_Cell_Count(const DWQB_Result_Record *record) {
  return record != nullptr ? record->cell_count : 0;
}
