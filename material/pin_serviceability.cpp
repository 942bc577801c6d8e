// EN 1993-1-8, Table 3.10
// Serviceability values of a replaceable pin against one eye bar: bearing
// resistance, contact bearing stress and its allowed value.
#include <cmath>

#include "material/bolted_connection.h"
#include "material/pin_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

// Returns a pointer into the record, not a copy. r must not be null, which the three calculations
// below check first.
static const Plate_Record *Eye_Bar_Plate(const Bolted_Connection_Record *r, int eye_bar) {
  return eye_bar == 2 ? &r->plate_2 : &r->plate_1;
}

// The smaller yield strength of pin and eye bar.
static double Min_Yield_Strength(const Bolted_Connection_Record *r, int eye_bar) {
  // Reads the strengths as they stand and derives nothing, so design_fy of pin and plate must be
  // set beforehand.
  return std::fmin(r->fastener.Material.design_fy, Eye_Bar_Plate(r, eye_bar)->material.design_fy);
}

// γM6,ser; 0 without safety factors, which gives resistance 0.
static double Gamma_M6_ser(const Bolted_Connection_Record *r) {
  return r->safety ? r->safety->gamma_M6_ser : 0.0;
}

// Stores the resistance in N for the chosen eye bar. Example: t = 20 mm, d = 50 mm, fy_min = 235
// N/mm² and a factor of 1.0 give 0.6 * 20 * 50 * 235 = 141000 N, printed as 141.00 kN.
int Calc_Pin_Bearing_Resistance_SLS(Bolted_Connection_Record *record, FILE *document, int detail,
                                    int eye_bar) {
  if (!record) return 0;
  const Plate_Record *plate = Eye_Bar_Plate(record, eye_bar);
  const double d = record->fastener.Pin_Diameter;
  const double fy_min = Min_Yield_Strength(record, eye_bar);
  const double gamma = Gamma_M6_ser(record);
  // A factor below 0.001 counts as not given. The resistance is then 0 instead of a division by
  // zero, and the function still returns 0.
  const double F = gamma < 0.001 ? 0.0 : 0.6 * plate->t * d * fy_min / gamma;
  if (eye_bar == 2)
    record->F_b_Rd_ser_2 = F;
  else
    record->F_b_Rd_ser_1 = F;
  if (document && detail > 0) {
    Print_OLI_Text(
        document,
        "%sLochleibungstragfähigkeit im GZG%s F╬\\b,Rd,ser╬r = (0.6%sf╬\\y,min╬r%sd%st) / "
        "└╬\\M6,ser╬r = %.2lf kN",
        Line_Prefix, detail >= 2 ? ": " : "", Mult_Dot, Mult_Dot, Mult_Dot, F * 0.001);
    if (detail >= 2)
      Print_OLI_Text(document, ",  f╬\\y,min╬r = %.1lf N/mm²,  t = %.1lf mm", fy_min, plate->t);
    Print_OLI_Text(document, "\n");
  }
  return F < -0.001;
}

// Contact stress from the play d0 - d between hole and pin. Example: E = 210000, F = 100000 N, d =
// 50, d0 = 51 and t = 20 give X = 420000 and a stress of about 383 N/mm².
int Calc_Pin_Bearing_Stress(Bolted_Connection_Record *record, FILE *document, int detail,
                            int eye_bar) {
  if (!record) return 0;
  const Plate_Record *plate = Eye_Bar_Plate(record, eye_bar);
  const double d = record->fastener.Pin_Diameter;
  const double d0 = record->fastener.d0;
  // Each fork plate of a double-shear pin takes half the force.
  const int halved = eye_bar == 2 && record->shear_planes == 2;
  const double F = halved ? record->F_Ed_ser / 2.0 : record->F_Ed_ser;
  const double D = d * d * plate->t;
  double sigma = -1.0;
  // Without a usable diameter and thickness there is nothing to divide by, and sigma keeps -1 as
  // the mark for "no value".
  if (D > 0.001) {
    const double X = plate->material.E * F * (d0 - d) / D;
    // X turns negative when the hole is smaller than the pin, and the root must not be taken then.
    // The narrow band around zero absorbs rounding when d0 equals d.
    if (X <= -0.001)
      sigma = -1.0;
    else if (X < 0.001)
      sigma = 0.0;
    else
      sigma = 0.591 * std::sqrt(X);
  }
  if (eye_bar == 2)
    record->sigma_h_Ed_2 = sigma;
  else
    record->sigma_h_Ed_1 = sigma;
  if (document && detail > 0) {
    Print_OLI_Text(document,
                   "%sLochleibungsspannung%s ╠╬\\h,Ed╬r = 0.591%s(E%sF╬\\b,Ed,ser╬r%s(d╬\\0╬r-d)/"
                   "(d²%st))╬/1/2╬r = %.1lf N/mm²",
                   Line_Prefix, detail >= 2 ? ": " : "", Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot,
                   sigma);
    if (detail >= 2 && halved) Print_OLI_Text(document, ", F╬\\b,Ed,ser╬r = F╬\\Ed,ser╬r/2");
    Print_OLI_Text(document, "\n");
  }
  // Only the mark -1 is reported; a stress of 0 from a pin without play is a valid result.
  return sigma < -0.001;
}

int Calc_Pin_Allowed_Bearing_Stress(Bolted_Connection_Record *record, FILE *document, int detail,
                                    int eye_bar) {
  if (!record) return 0;
  const double fy_min = Min_Yield_Strength(record, eye_bar);
  const double gamma = Gamma_M6_ser(record);
  // Same rule for a factor that is not given as in the bearing resistance. Example: 2.5 * 235 /
  // 1.0 = 587.5 N/mm².
  const double f = gamma < 0.001 ? 0.0 : 2.5 * fy_min / gamma;
  if (eye_bar == 2)
    record->f_h_Rd_2 = f;
  else
    record->f_h_Rd_1 = f;
  if (document && detail > 0) {
    Print_OLI_Text(document,
                   "%szul. Lochleibungsspannung%s f╬\\h,Rd╬r = (2.5%sf╬\\y╬r) / └╬\\M6,ser╬r = "
                   "%.2lf N/mm²",
                   Line_Prefix, detail >= 2 ? ": " : "", Mult_Dot, f);
    if (detail >= 2) Print_OLI_Text(document, ",  f╬\\y╬r = %.1lf N/mm²", fy_min);
    Print_OLI_Text(document, "\n");
  }
  return f < -0.001;
}
