// Bolt forces of a group under eccentric in-plane shear by the elastic
// method, with the derivation for the output list.
#include "stahl_ec3/anschluss/checks/bolt_group_shear.h"

#include <cmath>

#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// One threshold serves several units: N for forces, Nmm for moments and mm² for the polar moment.
const double EPS = 0.001;

void Set_If(double *target, double value) {
  if (target) *target = value;
}

void Print_Group_Head(FILE *document, double y_s, double z_s, double A, double I_p, double V_y,
                      double V_z, double M_s) {
  Print_OLI_Text(document, "%sSchwerpunktskoordinaten  y╬\\s╬r' = %.1lf mm,  z╬\\s╬r' = %.1lf mm\n",
                 Line_Prefix, y_s, z_s);
  // I_p is a plain sum of squared distances in mm², as each bolt counts with area 1; the factor
  // 0.01 turns it into cm².
  Print_OLI_Text(document,
                 "%sQuerschnittsfläche  A' = n╬\\x╬r%sn╬\\z╬r = %.0lf,  polares Trägheitsmoment "
                 "I╬\\p╬r' = ▓y╬\\i╬r'² + ▓z╬\\i╬r'² = %.2lf cm²\n",
                 Line_Prefix, Mult_Dot, A, I_p * 0.01);
  Print_OLI_Text(document,
                 "%sSchnittgrößen im Schwerpunkt  V╬\\y╬r' = %.1lf kN,  V╬\\z╬r' = %.1lf kN,  "
                 "M╬\\x╬r' = %.2lf kNm\n",
                 Line_Prefix, V_y * 1e-3, V_z * 1e-3, M_s * 1e-6);
  Print_OLI_Text(document,
                 "%sBeanspruchung  T╬\\y,i╬r╬r = V╬\\y╬r'/A' - M╬\\x╬r'/I╬\\p╬r'%sz╬\\i╬r',  "
                 "T╬\\z,i╬r╬r = V╬\\z╬r'/A' + M╬\\x╬r'/I╬\\p╬r'%sy╬\\i╬r',  "
                 "T╬\\i╬r╬r = (T╬\\y,i╬r² + T╬\\z,i╬r²)╬/1/2╬r\n",
                 Line_Prefix, Mult_Dot, Mult_Dot);
}

// One line per bolt; the short forms when only V_y or only V_z acts.
void Print_Bolt_Line(FILE *document, int k, double dy, double dz, double V_y, double V_z,
                     double M_s, double t_y, double t_z, double t) {
  Print_OLI_Text(document, "%s%s %d: ╬t", Line_Prefix, "Punkt", k);
  Print_OLI_Text(document, "y╬\\%d╬r' = %.1lf mm ╬tz╬\\%d╬r' = %.1lf mm ╬t", k, dy, k, dz);
  // The short forms need a vanishing moment as well, because a moment gives a bolt off the
  // centroid forces of its own, in general in both directions.
  if (std::fabs(V_y) >= EPS && std::fabs(V_z) < EPS && std::fabs(M_s) < EPS)
    Print_OLI_Text(document, "T╬\\%d╬r = T╬\\y,%d╬r = %.2lf kN\n", k, k, t * 1e-3);
  else if (std::fabs(V_y) < EPS && std::fabs(M_s) < EPS)
    Print_OLI_Text(document, "T╬\\%d╬r = T╬\\z,%d╬r = %.2lf kN\n", k, k, t * 1e-3);
  else
    Print_OLI_Text(document,
                   "T╬\\y,%d╬r = %.2lf kN ╬tT╬\\z,%d╬r = %.2lf kN ╬tT╬\\%d╬r = %.2lf kN\n", k,
                   t_y * 1e-3, k, t_z * 1e-3, k, t * 1e-3);
}

} // namespace

// Works in two passes, since the squares need the finished centroid. Points at y = 0 and 100 with
// z = 0 give y_s = 50, sum_y2 = 2 * 50² = 5000, sum_z2 = 0 and I_p = 5000.
void Calc_Point_Group_Moments(int n, const double *y, const double *z, double *y_s, double *z_s,
                              double *A, double *sum_z2, double *sum_y2, double *I_p) {
  double ys = 0.0, zs = 0.0, syy = 0.0, szz = 0.0;
  if (n > 0 && y && z) {
    for (int i = 0; i < n; i++) {
      ys += y[i];
      zs += z[i];
    }
    ys /= n;
    zs /= n;
    for (int i = 0; i < n; i++) {
      syy += (y[i] - ys) * (y[i] - ys);
      szz += (z[i] - zs) * (z[i] - zs);
    }
  } else {
    // With a missing array the count is reported as 0 too, so that A agrees with the other zero
    // results.
    n = 0;
  }
  Set_If(y_s, ys);
  Set_If(z_s, zs);
  Set_If(A, n);
  Set_If(sum_z2, szz);
  Set_If(sum_y2, syy);
  Set_If(I_p, syy + szz);
}

// Moves the load to the centroid, gives every bolt an equal share of V_y and V_z and adds the
// moment's part in proportion to the distance from the centroid. Forces are in N, and only the
// printed values are scaled to kN and kNm.
double Check_Bolt_Group_Eccentric_Shear(int n, const double *y, const double *z, double V_y,
                                        double V_z, double M_x, double y_F, double z_F, int bolt,
                                        double *T_y, double *T_z, double *residual, FILE *document,
                                        int level) {
  Set_If(T_y, 0.0);
  Set_If(T_z, 0.0);
  Set_If(residual, 0.0);
  if (n < 1 || !y || !z) return 0.0;
  // The test looks at the loads as given, before the eccentricity is known: without a force there
  // is no moment from the lever arm either. This return prints nothing.
  if (std::fabs(V_y) < EPS && std::fabs(V_z) < EPS && std::fabs(M_x) < EPS) return 0.0;
  // Only a bolt of the group with both components asked for is reported
  // singly; otherwise the group's maximum.
  if (!T_y || !T_z || bolt < 0 || bolt >= n) bolt = -1;

  double y_s, z_s, A, I_p;
  Calc_Point_Group_Moments(n, y, z, &y_s, &z_s, &A, nullptr, nullptr, &I_p);
  // Moves the load from (y_F, z_F) to the centroid. Bolts at y = 0 and 100 under V_z = 10000 N at
  // y_F = 150 have y_s = 50, so M_s = 10000 * (150 - 50) = 1000000 Nmm.
  const double M_s = M_x + V_y * (z_s - z_F) + V_z * (y_F - y_s);
  // Without a polar moment (one bolt, or all in one point) the whole moment
  // about the centroid stays uncarried.
  const int carried = I_p > EPS;
  const double uncarried = !carried && std::fabs(M_s) > EPS ? M_s : 0.0;

  if (document && level > 0) Print_Group_Head(document, y_s, z_s, A, I_p, V_y, V_z, M_s);

  // The start at -1 lets the first bolt take over even with a force of 0. As the comparison below
  // is strict, the first of several equally loaded bolts is the one named.
  double result = 0.0, t_max = -1.0;
  int i_max = 0;
  for (int i = 0; i < n; i++) {
    const double dy = y[i] - y_s, dz = z[i] - z_s;
    double t_y = V_y / A, t_z = V_z / A;
    // The guard keeps I_p = 0 out of the division. In the example above I_p is 5000 and the moment
    // adds 1000000 / 5000 * 50 = 10000 N: the bolt at y = 100 gets 5000 + 10000 = 15000 N, the one
    // at y = 0 gets 5000 - 10000 = -5000 N, together again 10000 N.
    if (carried) {
      t_y -= M_s / I_p * dz;
      t_z += M_s / I_p * dy;
    }
    const double t = std::sqrt(t_y * t_y + t_z * t_z);
    // A bolt of -1 matches no index, so the loop then runs over the whole group. A match implies
    // that T_y and T_z are given, which is why they are written without a test.
    if (i == bolt) {
      *T_y = t_y;
      *T_z = t_z;
      result = t;
      if (document) Print_Bolt_Line(document, i + 1, dy, dz, V_y, V_z, M_s, t_y, t_z, t);
      break;
    }
    if (t > t_max) {
      t_max = t;
      i_max = i;
    }
  }

  if (bolt < 0) {
    // A maximum within the threshold is returned as 0 and printed as not determinable.
    result = t_max > EPS ? t_max : 0.0;
    if (document && result > 0.0)
      Print_OLI_Text(document,
                     "%sMaximale Beanspruchung  max T╬\\i╬r = T╬\\%d╬r = %.2lf kN  bei %d "
                     "Schrauben\n",
                     Line_Prefix, i_max + 1, result * 1e-3, n);
    else if (document)
      Print_OLI_Text(document, "%sMaximale Beanspruchung nicht ermittelbar %s\n", Line_Prefix,
                     Verdict_Red_Mark());
  }

  // The returned force then holds the direct shares of V_y and V_z only, so a caller has to look
  // at the residual as well to learn that a moment was left over.
  if (uncarried != 0.0) {
    Set_If(residual, uncarried);
    if (document) {
      char note[OLI_TEXT_BUFFER];
      snprintf(note, sizeof note,
               "I╬\\p╬r' = 0: Das Exzentrizitätsmoment M' = %.2lf kNm kann nicht aufgenommen "
               "werden (n╬\\x╬r%sn╬\\z╬r < 2)",
               uncarried * 1e-6, Mult_Dot);
      Print_Note_Message(document, note);
    }
  }
  return result;
}
