// Bending moment and shear force of a pin in a fork (eye bar 1 between the
// two plates of eye bar 2), by the classic lever arm of the 2005 rules or by
// the four load situations of the newer rule set, and the bearing force of
// one fork plate.
#include "material/bolted_connection.h"
#include "material/pin_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

// EN 1993-1-8, Table 3.10
// Lever arm (t1 + 4c + 2t2)/8 of the pin in mm.
static double Pin_Lever_Arm(const Bolted_Connection_Record *r) {
  return (r->plate_1.t + 4.0 * r->eye_bar_gap + 2.0 * r->plate_2.t) / 8.0;
}

// Share α of the force that one fork plate takes in the asymmetric
// situations; 0.5 without a gap.
static double Pin_Force_Share(const Bolted_Connection_Record *r) {
  const double t = r->plate_1.t + r->plate_2.t;
  const double c = r->eye_bar_gap;
  const double denominator = 2.0 * t + 4.0 * c;
  if (denominator < 0.001) return 0.5;
  return (t + 4.0 * c) / denominator;
}

static void Print_Shear_Text(FILE *doc, int s, const char *sep, const char *suffix, double V) {
  switch (s) {
  case 1:
    Print_OLI_Text(doc, "Scherkraft%s F╬\\v,Ed%s╬r = F╬\\Ed%s╬r/2 = %.2lf kN", sep, suffix, suffix,
                   V * 0.001);
    break;
  case 2:
    Print_OLI_Text(doc, "Scherkraft%s F╬\\v,Ed%s╬r = ║%sF╬\\Ed%s╬r = %.2lf kN", sep, suffix,
                   Mult_Dot, suffix, V * 0.001);
    break;
  case 3:
    Print_OLI_Text(doc, "Scherkraft%s F╬\\v,Ed%s╬r = (1-║)%sF╬\\Ed%s╬r = %.2lf kN", sep, suffix,
                   Mult_Dot, suffix, V * 0.001);
    break;
  default:
    Print_OLI_Text(doc, "Scherkraft%s F╬\\v,Ed%s╬r = F╬\\Ed%s╬r = %.2lf kN", sep, suffix, suffix,
                   V * 0.001);
    break;
  }
}

// s is -1 under the 2005 rules; M in N·mm/1000, V in N.
static void Print_Pin_Forces(const Bolted_Connection_Record *r, int s, int serviceability,
                             int with_moment, int with_shear, double M, double V, double alpha,
                             FILE *doc, int detail) {
  const char *sep = detail >= 2 ? ": " : "";
  const char *suffix = serviceability ? ",ser" : "";
  const double t1 = r->plate_1.t, t2 = r->plate_2.t, c = r->eye_bar_gap;
  const double kNm = M * 0.001;
  if (!with_moment) {
    if (!with_shear) return;
    if (s == 0) {
      Print_OLI_Text(doc, "%sScherkraft%s F╬\\v,Ed%s╬r = 0\n", Line_Prefix, sep, suffix);
      return;
    }
    Print_OLI_Text(doc, "%s", Line_Prefix);
    Print_Shear_Text(doc, s, sep, suffix, V);
    if (s == 2 || s == 3) Print_OLI_Text(doc, ", ║ = %.3lf", alpha);
    Print_OLI_Text(doc, "\n");
    return;
  }
  switch (s) {
  case 0:
    Print_OLI_Text(
        doc, "%sBiegemoment%s M╬\\Ed%s╬r = F╬\\Ed%s╬r%s(t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm",
        Line_Prefix, sep, suffix, suffix, Mult_Dot, Mult_Dot, Mult_Dot, kNm);
    break;
  case 1:
    Print_OLI_Text(doc, "%sBiegemoment%s M╬\\Ed%s╬r = F╬\\Ed%s╬r %s (2%sút+t╬\\2╬r)/4 = %.2lf kNm",
                   Line_Prefix, sep, suffix, suffix, Mult_Dot, Mult_Dot, kNm);
    break;
  case 2:
    Print_OLI_Text(doc, "%sBiegemoment%s M╬\\Ed%s╬r = ║%sF╬\\Ed%s╬r %s t╬\\2╬r/2 = %.2lf kNm",
                   Line_Prefix, sep, suffix, Mult_Dot, suffix, Mult_Dot, kNm);
    break;
  case 3:
    Print_OLI_Text(
        doc, "%sBiegemoment%s M╬\\Ed%s╬r = (1-║)%sF╬\\Ed%s╬r %s (t╬\\2╬r+4%sút)/2 = %.2lf kNm",
        Line_Prefix, sep, suffix, Mult_Dot, suffix, Mult_Dot, Mult_Dot, kNm);
    break;
  default:
    Print_OLI_Text(
        doc, "%sBiegemoment%s M╬\\Ed%s╬r = F╬\\Ed%s╬r %s (t╬\\1╬r+4%sút+2%st╬\\2╬r)/8 = %.2lf kNm",
        Line_Prefix, sep, suffix, suffix, Mult_Dot, Mult_Dot, Mult_Dot, kNm);
    break;
  }
  if (with_shear && s != 0) {
    Print_OLI_Text(doc, ", ");
    Print_Shear_Text(doc, s, sep, suffix, V);
  }
  if (s == 2 || s == 3) Print_OLI_Text(doc, ", ║ = %.3lf", alpha);
  if (detail >= 2) {
    if (s <= 0)
      Print_OLI_Text(doc, ", t╬\\1╬r = %.1lf mm, t╬\\2╬r = %.1lf mm, út = %.1lf mm", t1, t2, c);
    else if (s == 1)
      Print_OLI_Text(doc, ", t╬\\2╬r = %.1lf mm, út = %.1lf mm", t2, c);
    else
      Print_OLI_Text(doc, ", t╬\\2╬r = %.1lf mm", t2);
  }
  Print_OLI_Text(doc, "\n");
  if (s == 0 && with_shear)
    Print_OLI_Text(doc, "%sScherkraft%s F╬\\v,Ed%s╬r = 0\n", Line_Prefix, sep, suffix);
}

void Calc_Pin_Design_Forces(const Bolted_Connection_Record *record, int situation,
                            int serviceability, double *moment, double *shear, FILE *document,
                            int detail) {
  if (moment) *moment = 0.0;
  if (shear) *shear = 0.0;
  if (!record || record->fastener.Kind != BOLT_KIND_PIN) return;
  // A negative lever arm (a negative gap larger than the plates) gives no
  // forces; the pin check reports it as an error.
  const double lever = Pin_Lever_Arm(record);
  if (lever < 0.0) return;

  const double F = serviceability ? record->F_Ed_ser : record->F_Ed;
  const double t2 = record->plate_2.t, c = record->eye_bar_gap;
  const double alpha = Pin_Force_Share(record);
  const int s = EC3_NAD_Version != 0 ? situation : -1;
  double M = 0.0, V = 0.0;
  switch (s) {
  case -1:
  case 0:
    M = F * lever;
    V = s < 0 ? F : 0.0;
    break;
  case 1:
    M = F * (2.0 * c + t2) / 4.0;
    V = record->F_Ed / 2.0; // the ultimate shear force in both limit states
    break;
  case 2:
    M = alpha * F * t2 / 2.0;
    V = alpha * F;
    break;
  case 3:
    M = (1.0 - alpha) * F * (t2 + 4.0 * c) / 2.0;
    V = (1.0 - alpha) * F;
    break;
  default:
    return;
  }
  M *= 0.001;
  if (moment) *moment = M;
  if (shear) *shear = V;
  if (document && detail > 0)
    Print_Pin_Forces(record, s, serviceability, moment != nullptr, shear != nullptr, M, V, alpha,
                     document, detail);
}

double Calc_Eye_Bar2_Bearing_Force(const Bolted_Connection_Record *record, int serviceability,
                                   FILE *document, int detail) {
  if (!record || record->fastener.Kind != BOLT_KIND_PIN) return 0.0;
  const int newer = EC3_NAD_Version != 0;
  // The share of the newer rules has no meaning with a negative lever arm.
  if (newer && Pin_Lever_Arm(record) < 0.0) return 0.0;
  const double r = newer ? Pin_Force_Share(record) : 0.5;
  const double F = serviceability ? record->F_Ed_ser : record->F_Ed;
  const double force = r * F;
  if (document && detail > 0) {
    const char *suffix = serviceability ? ",ser" : "";
    Print_OLI_Text(document, "%sScherkraft%s F╬\\b,Ed%s╬r = %.3lf%sF╬\\Ed%s╬r = %.2lf kN\n",
                   Line_Prefix, detail >= 2 ? ": " : "", suffix, r, Mult_Dot, suffix,
                   force * 0.001);
  }
  return force;
}
