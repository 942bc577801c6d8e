// Rotational stiffness of a joint side: Σ(1/k_i) by connection kind, the
// initial stiffness S_j,ini = E·z²/Σ, the ratio μ, S_j and the rotation.
#include "stahl_ec3/anschluss/stiffness/rotational_stiffness.h"

#include <cmath>

#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/anschluss/stiffness/stiffness_coefficients.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Axis_Angle is held in degrees while std::tan, std::cos and std::sin take radians, so it is
// divided by this factor on the way in; phi is multiplied by it for the printed line, but stored
// in radians.
const double DEG_PER_RAD = 57.29577951308232;
// Moments are in N·mm, so 1e5 is 0.1 kNm. A design moment below it is set to 0, and S_j and the
// rotation are then not worked out.
const double MOMENT_ZERO = 1e5; // 0.1 kNm

// Moves the indent relative to its present value, so a step has to be taken back with the opposite
// step on the same path.
void Shift_Indent(double step) {
  Set_OLI_Indent(Get_OLI_Indent() + step);
}

// STIFFNESS_RIGID and anything above it stand for an infinite coefficient. Terms must be tested
// with this before they are inverted, or a rigid component would add a small remainder to the sum.
bool Is_Finite(double k) {
  return k < STIFFNESS_RIGID;
}

// factor/k for a finite coefficient; a rigid one adds nothing.
double Term(double factor, double k) {
  // A k of zero would divide by zero here, so most callers sort out values up to 0.001 first.
  // Example: factor 2 and k = 10 mm give 0.2 1/mm.
  return Is_Finite(k) ? factor / k : 0.0;
}

// Bundles the unchanging arguments of one stiffness sum. It is filled by position in
// Calc_Rotational_Stiffness, so the order of the fields must match that initializer. The pointers
// are borrowed and live as long as that call.
struct Sum_Request {
  const Joint_Geometry_Block *geometry;
  const Connection_Side *side_data;
  int side;
  const Side_Result *result;
  FILE *document;
  int detail;
  double delta_M;
};

// Always asks for row 0, which is enough because several tension rows go through
// Calc_Equivalent_Stiffness instead. The call may also write the derivation of the coefficient, so
// the order of the K calls is the order of the lines in the document.
double K(const Sum_Request &q, int component) {
  return Calc_Stiffness_Coefficient(q.geometry, q.side, 0, component, q.result, q.document,
                                    q.detail);
}

// The sum line's opening "Summe ... ▓(1/k_i) = " with its k1/k2 part.
void Print_Sum_Head(const Sum_Request &q, bool with_column) {
  Print_OLI_Text(q.document, "%sSumme der Steifigkeitskoeffizienten ▓(1/k╬\\i╬r) = ", Line_Prefix);
  if (!with_column) return;
  // Bit 0 of Computed_Components belongs to component 1. Without it, or without a moment
  // difference, k1 is rigid and adds nothing, so the printed formula leaves 1/k1 out.
  if (q.delta_M > 0.001 && (q.result->Computed_Components & 1))
    Print_OLI_Text(q.document, "1/k╬\\1╬r + 1/k╬\\2╬r");
  else
    Print_OLI_Text(q.document, "1/k╬\\2╬r");
}

// Σ(1/k_i) of a beam splice with an end plate; 1 when a coefficient is
// missing.
int Splice_Sum(const Sum_Request &q, int n, double *sum) {
  // The sum line appears only above level 1; at level 1 Calc_Rotational_Stiffness appends the sum
  // to the line of the initial stiffness.
  const bool print = q.document && q.detail > 1;
  if (n != 1) {
    const double k_eq =
        Calc_Equivalent_Stiffness(q.geometry, q.side, q.result, q.document, q.detail);
    // A rigid k_eq is an error here, unlike a rigid single component, because the value is
    // inverted directly and not through Term.
    if (k_eq <= 0.001 || !Is_Finite(k_eq)) return 1;
    *sum = 1 / k_eq;
    if (print) {
      Print_Sum_Head(q, false);
      Print_OLI_Text(q.document, "1/k╬\\eq╬r = %.3lf mm╬/-1╬r\n", *sum);
    }
    return 0;
  }
  // Both end plates of the splice bend, so k5 enters twice, while the bolts they share enter once.
  // Example: k5 = 10 mm and k10 = 5 mm give 2/10 + 1/5 = 0.4 1/mm.
  const double k5 = K(q, 5), k10 = K(q, 10);
  if (k5 <= 0.001 || k10 <= 0.001) return 1;
  const Side_Result *R = q.result;
  // Both the layout of the side and the count found for the first row must say four bolts;
  // otherwise the row is summed as an ordinary one. Outside the dissertation method, or with e_o <
  // h_po, four bolts merely halve the bolt term: k5 = 10 and k10 = 5 give 0.2 + 0.5/5 = 0.3 1/mm.
  const bool four_bolts =
      q.side_data->Bolts_Per_Row == 4 && R->Components.Row_Bolt_Count_Gk5[0] == 4;
  if (!four_bolts) {
    *sum = Term(2, k5) + Term(1, k10);
    if (print) {
      Print_Sum_Head(q, false);
      Print_OLI_Text(q.document, "1/k╬\\5╬r + 1/k╬\\5╬r + 1/k╬\\10╬r = %.3lf mm╬/-1╬r\n", *sum);
    }
  } else if (q.geometry->Four_Bolt_Method != FOUR_BOLT_DISSERTATION || R->e_o < R->h_po) {
    *sum = Term(2, k5) + Term(0.5, k10);
    if (print) {
      Print_Sum_Head(q, false);
      Print_OLI_Text(q.document, "1/k╬\\5╬r + 1/k╬\\5╬r + 1/(2%sk╬\\10╬r) = %.3lf mm╬/-1╬r\n",
                     Mult_Dot, *sum);
    }
  } else {
    // Inner and outer part of the four-bolt row side by side.
    const double k5_F = K(q, STIFFNESS_END_PLATE_OUTER);
    // Within each part the plates and bolts act in series, so their reciprocals add; the two parts
    // act in parallel, so their stiffnesses add. Example: k5 = 10, k5_F = 5 and k10 = 5 mm give
    // sums of 0.4 and 0.6, hence k_S = 2.5 and k_F = 1.667, and a total of 1/4.167 = 0.24 1/mm.
    const double sum_S = Term(2, k5) + Term(1, k10);
    const double sum_F = (k5_F > 0.001 ? Term(2, k5_F) : 0.0) + Term(1, k10);
    const double k_S = sum_S > 0.001 ? 1 / sum_S : 0.0;
    const double k_F = sum_F > 0.001 ? 1 / sum_F : 0.0;
    *sum = k_S + k_F > 0.001 ? 1 / (k_S + k_F) : 0.0;
    if (print) {
      Print_Sum_Head(q, false);
      Print_OLI_Text(q.document,
                     "1 / (1/(2/k╬\\5,S╬r+1/k╬\\10╬r) + 1/(2/k╬\\5,F╬r+1/k╬\\10╬r)) = "
                     "%.3lf mm╬/-1╬r\n",
                     *sum);
    }
  }
  return 0;
}

// Σ(1/k_i) of the side by its connection kind; 1 when a coefficient is
// missing or not positive.
int Stiffness_Sum(const Sum_Request &q, int n, double *sum) {
  *sum = 0.0;
  const int kind = q.side_data->Connection_Kind;
  // The splice has no column, so the column components 1 to 4 must not enter its sum.
  if (q.geometry->Configuration == JOINT_BEAM_SPLICE && kind == CONNECTION_END_PLATE)
    return Splice_Sum(q, n, sum);
  // Leaves the sum at 0 with a success code, which Calc_Rotational_Stiffness turns into a rigid
  // joint.
  if (kind != CONNECTION_WELDED && kind != CONNECTION_FLANGE_ANGLES && kind != CONNECTION_END_PLATE)
    return 0; // cover plates and others count as rigid

  // The equivalent coefficient of several rows (EN 1993-1-8, 6.3.3) comes first.
  double k_eq = 0.0;
  const bool several = kind == CONNECTION_END_PLATE && n != 1;
  if (several) k_eq = Calc_Equivalent_Stiffness(q.geometry, q.side, q.result, q.document, q.detail);
  // Equal moments on both sides put no shear into the web panel. K is then not called at all, so
  // no line for component 1 is written either.
  const double k1 = q.delta_M > 0.001 ? K(q, 1) : STIFFNESS_RIGID;
  const double k2 = K(q, 2);
  // One summand factor/k. The flange angles fill all eight places (components 1, 2, 3, 4, 6, 10,
  // 11 and 12), so a further component needs a larger array.
  struct Entry {
    double factor, k;
  } terms[8];
  int count = 0;
  terms[count++] = {1, k1};
  terms[count++] = {1, k2};
  // Stays null for flange angles alone, whose text needs the multiplication signs as arguments and
  // is therefore printed by a format of its own below.
  const char *tail = nullptr;
  if (several) {
    terms[count++] = {1, k_eq};
    tail = " + 1/k╬\\eq╬r";
  } else {
    terms[count++] = {1, K(q, 3)};
    if (kind == CONNECTION_WELDED) {
      tail = " + 1/k╬\\3╬r";
    } else if (kind == CONNECTION_END_PLATE) {
      terms[count++] = {1, K(q, 4)};
      terms[count++] = {1, K(q, 5)};
      terms[count++] = {1, K(q, 10)};
      tail = " + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\5╬r + 1/k╬\\10╬r";
    } else {
      terms[count++] = {1, K(q, 4)};
      terms[count++] = {1, K(q, 6)};
      terms[count++] = {1, K(q, 10)};
      // The shear coefficient counts twice and the bearing coefficient four times, both with the
      // values of row 0. Example: k11 = 4 mm and k12 = 8 mm add 2/4 + 4/8 = 1.0 1/mm.
      terms[count++] = {2, K(q, 11)};
      terms[count++] = {4, K(q, 12)};
    }
  }
  for (int i = 0; i < count; ++i) {
    // Catches the -1 of a failed coefficient as well as the 0 returned for a row without bolts.
    // The sum is then incomplete and the caller must drop it.
    if (terms[i].k <= 0.001) return 1;
    *sum += Term(terms[i].factor, terms[i].k);
  }
  if (q.document && q.detail > 1) {
    Print_Sum_Head(q, true);
    if (tail)
      Print_OLI_Text(q.document, "%s = %.3lf mm╬/-1╬r\n", tail, *sum);
    else
      Print_OLI_Text(q.document,
                     " + 1/k╬\\3╬r + 1/k╬\\4╬r + 1/k╬\\6╬r + 1/k╬\\10╬r + 2%s1/k╬\\11╬r + "
                     "4%s1/k╬\\12╬r = %.3lf mm╬/-1╬r\n",
                     Mult_Dot, Mult_Dot, *sum);
  }
  return 0;
}

// The moment and normal-force lines and the 5 % check of N_b,Ed.
void Print_Joint_Forces(const Joint_Model *model, const Side_Result &R, double M_j_Ed,
                        double N_b_Ed, FILE *document, int detail) {
  // In degrees, since it is taken straight from the record; below 0.001° the beam force is printed
  // simply as N_d.
  const double alpha = R.Side_Copy.Axis_Angle;
  if (detail > 1) {
    Print_OLI_Text(document, "%sBiegemomente im Anschluss", Line_Prefix);
    if (model->Moments_At_Compression_Centre)
      Print_OLI_Text(document, " ╬Sbzgl. des Druckpunkts╬r");
    Print_OLI_Text(document, ": M╬\\j,Ed╬r = %.2lf kNm,  M╬\\j,Rd╬r = %.2lf kNm\n", M_j_Ed * 1e-6,
                   R.M_j_Rd * 1e-6);
    if (N_b_Ed > 0.1) {
      Print_OLI_Text(document, "%sNormalkraft im Träger: N╬\\b,Ed╬r", Line_Prefix);
      if (std::fabs(alpha) <= 0.001)
        Print_OLI_Text(document, " = N╬\\d╬r");
      else
        Print_OLI_Text(document, " = N╬\\d╬r%scos(║) + V╬\\d╬r%ssin(║)", Mult_Dot, Mult_Dot);
      Print_OLI_Text(document, " = %.2lf kN\n", N_b_Ed * 0.001);
      // Indents the lines of the 5 % check below the force. The step is undone at the end of the
      // function under the same two conditions, a level above 1 and N_b_Ed above 0.1 N.
      Shift_Indent(0.3);
    }
  }
  if (N_b_Ed <= 0.1) return;
  const Profile_Record &section = R.Side_Copy.Connection_Section;
  const double gamma = model->Safety_Factors.gamma_M0;
  // Without a positive partial factor N_pl becomes 0, and any force that got this far then takes
  // the warning branch. Example: A = 5000 mm², f_y = 235 N/mm² and a factor of 1.0 give 1175 kN,
  // so the limit is 58.75 kN.
  const double N_pl = gamma > 0.0 ? section.A * section.material.design_fy / gamma : 0.0;
  Print_OLI_Text(document, "%s|N╬\\b,Ed╬r| = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r = %.2lf kN",
                 Line_Prefix, N_b_Ed * 0.001, Relation_Sign_LE(float(N_b_Ed), float(0.05 * N_pl)),
                 Mult_Dot, 0.05 * N_pl * 0.001);
  if (N_b_Ed <= 0.05 * N_pl + 0.001)
    Print_OLI_Text(document, "  %s", Verdict_Ok_Violet());
  else
    Print_OLI_Text(document, "  ê  Rotationssteifigkeit ggf. ungenau %s", Verdict_Violet_Mark());
  Print_OLI_Text(document, "\n");
  if (detail > 1) {
    Print_OLI_Text(document, "%s  mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN\n",
                   Line_Prefix, Mult_Dot, N_pl * 0.001);
    Shift_Indent(-0.3);
  }
}

// The stiffness ratio μ of an acting moment above 0.1 kNm, with its line.
double Stiffness_Ratio(const Joint_Geometry_Block *geometry, int kind, double M_j_Ed, double M_j_Rd,
                       FILE *document) {
  const double two_thirds = 2.0 / 3.0 * M_j_Rd;
  // Up to two thirds of the resistance the joint counts as elastic and keeps its initial
  // stiffness. Example: with M_j,Rd = 90 kNm the limit is 60 kNm.
  if (M_j_Ed <= two_thirds + 0.001) {
    if (document)
      Print_OLI_Text(document,
                     "%s|M╬\\j,Ed╬r| = %.2lf kNm  ¾  2/3 M╬\\j,Rd╬r = %.2lf kNm  ê  ã = %.0lf\n",
                     Line_Prefix, M_j_Ed * 1e-6, two_thirds * 1e-6, 1.0);
    return 1.0;
  }
  const bool angles = kind == CONNECTION_FLANGE_ANGLES;
  // Splices take a fixed ratio when EC3_NAD_Version is not 0. It lies close to what the power
  // formula yields at full use, 1.5^2.7 = 2.99 and 1.5^3.1 = 3.51, but applies from the two-thirds
  // limit on, so μ jumps there.
  if (EC3_NAD_Version != 0 && geometry->Configuration == JOINT_BEAM_SPLICE) {
    const double mu = angles ? 3.5 : 3.0;
    if (document)
      Print_OLI_Text(document,
                     "%s|M╬\\j,Ed╬r| = %.2lf kNm  >  2/3 M╬\\j,Rd╬r = %.2lf kNm  ê  ã = %.1lf\n",
                     Line_Prefix, M_j_Ed * 1e-6, two_thirds * 1e-6, mu);
    return mu;
  }
  const double psi = angles ? 3.1 : 2.7;
  // Starts at 1 on the two-thirds limit, so there is no jump. Example: 90 kNm against 100 kNm
  // gives 1.35^2.7 = 2.25. M_j_Rd must be positive, which the caller checks beforehand.
  const double mu = std::pow(1.5 * M_j_Ed / M_j_Rd, psi);
  if (document)
    Print_OLI_Text(document,
                   "%s|M╬\\j,Ed╬r| = %.2lf kNm  >  2/3 M╬\\j,Rd╬r = %.2lf kNm  ê  ã = ((1.5%s"
                   "M╬\\j,Ed╬r) / M╬\\j,Rd╬r)╬/©╬r = %.3lf,  © = %.1lf\n",
                   Line_Prefix, M_j_Ed * 1e-6, two_thirds * 1e-6, Mult_Dot, mu, psi);
  return mu;
}

} // namespace

int Calc_Rotational_Stiffness(const Joint_Model *model, int side, Side_Result *results, int,
                              FILE *document, int detail) {
  if (!model || !results || side < 0 || side >= RESULT_SIDE_COUNT) return 0;
  const Joint_Geometry_Block *geometry = &model->Geometry;
  const Connection_Side *s = Get_Connection_Side(geometry, side);
  if (!s) return 0;
  Side_Result &R = results[side];

  // This exit and the next one report success but leave S_j_ini, S_j and phi_j_Ed of the side as
  // they were; the same holds for both error returns.
  if (R.Flange_Load_Case != LOAD_CASE_BENDING) {
    if (document)
      Print_OLI_Text(document,
                     "%sDie Rotationssteifigkeit wird nur für biegebeanspruchte Verbindungen "
                     "ermittelt %s\n",
                     Line_Prefix, Verdict_Violet_Mark());
    return 0;
  }
  if (s->Thermal_Layer > 0) {
    if (document)
      Print_OLI_Text(document,
                     "%sDie Rotationssteifigkeit wird bei Anordnung einer thermischen "
                     "Trennschicht nicht ermittelt %s\n",
                     Line_Prefix, Verdict_Violet_Mark());
    return 0;
  }

  const int kind = s->Connection_Kind;
  const bool end_plate = kind == CONNECTION_END_PLATE;
  double z_c = 0.0;
  // Runs without a document, so nothing is printed. For end plates z is replaced further down by
  // the equivalent lever arm, but z_c from this call is still needed for the moment.
  double z = Calc_Inner_Lever_Arm(geometry, side, &R, nullptr, &z_c, nullptr, 0);
  const double alpha = R.Side_Copy.Axis_Angle / DEG_PER_RAD;
  if (end_plate) z_c -= std::tan(alpha) * s->End_Plate.t;
  // Loads of the reserved reference kind carry no usable beam normal force
  // and no moment difference at the panel.
  const bool reserved = model->Loads.Reference_Kind == LOAD_KIND_RESERVED;
  const double N_d = reserved ? 0.0 : R.N_d;
  const double delta_M = reserved ? 0.0 : std::fabs(R.M_d - R.M_d2);
  // Moves the moment to the centre of compression unless the model already refers it there.
  // Example: M_d = 50 kNm, N_d = 100 kN and z_c = 150 mm give 50 - 15 = 35 kNm. The amount is
  // taken last because the sign of N_d decides whether the moment grows or shrinks.
  double M_j_Ed =
      model->Moments_At_Compression_Centre ? std::fabs(R.M_d) : std::fabs(R.M_d - z_c * N_d);
  if (M_j_Ed < MOMENT_ZERO) M_j_Ed = 0.0;
  const double N_b_Ed = std::fabs(N_d * std::cos(alpha) + R.V_d * std::sin(alpha));
  const double M_j_Rd = R.M_j_Rd;
  const double E = R.Side_Copy.Beam.material.E;
  const int n = Stiffness_Row_Count(geometry, &R);

  if (document && detail >= 1)
    Print_OLI_Text(document, "%s╬HSteifigkeitskoeffizienten\n", Line_Prefix);
  // The coefficients write their own lines while they are summed, so the heading above has to be
  // printed first.
  const Sum_Request request = {geometry, s, side, &R, document, detail, delta_M};
  double sum = 0.0;
  if (Stiffness_Sum(request, n, &sum)) {
    Print_Calculation_Error(document, "der Steifigkeitskoeffizienten");
    return 1;
  }

  if (document && detail >= 1) Print_OLI_Text(document, "%s╬HRotationssteifigkeit\n", Line_Prefix);
  // Must come before the division by the sum. With no finite term left the joint is rigid, with an
  // infinite stiffness and no rotation.
  if (sum <= 0.001) {
    if (document)
      Print_OLI_Text(document,
                     "%sS╬\\j,Rd╬r = S╬\\j,ini╬r = (E%sz²) / (ã %s ▓(1/k╬\\i╬r)) = ý,  "
                     "▓(1/k╬\\i╬r) = 0\n",
                     Line_Prefix, Mult_Dot, Mult_Dot);
    R.S_j_ini = R.S_j = STIFFNESS_RIGID;
    R.phi_j_Ed = 0.0;
    return 0;
  }

  if (end_plate) z = Calc_Equivalent_Lever_Arm(geometry, side, &R, nullptr, 0);
  if (z <= 0.001) {
    Print_Calculation_Error(document, "der Rotationssteifigkeit");
    return 1;
  }
  // N/mm² times mm² over 1/mm gives N·mm/rad. Example: E = 210000, z = 300 and a sum of 0.5 give
  // 3.78e10 N·mm/rad, printed as 37800 kNm/rad.
  const double S_j_ini = E * z * z / sum;
  if (document) {
    Print_OLI_Text(document,
                   "%sAnfangsrotationssteifigkeit: S╬\\j,ini╬r = (E%sz²) / ▓(1/k╬\\i╬r) = %.1lf "
                   "kNm/rad",
                   Line_Prefix, Mult_Dot, S_j_ini * 1e-6);
    if (detail >= 1) {
      if (end_plate && R.n_t > 1)
        Print_OLI_Text(document, ",  z = z╬\\eq╬r = %.1lf mm", z);
      else
        Print_OLI_Text(document, ",  z = %.1lf mm", z);
    }
    if (detail == 1) Print_OLI_Text(document, ",  ▓(1/k╬\\i╬r) = %.3lf mm╬/-1╬r", sum);
    Print_OLI_Text(document, "\n");
  }

  double S_j = 0.0, phi = 0.0;
  // Guards the division by M_j_Rd in Stiffness_Ratio. S_j_ini is still stored in this case, while
  // S_j and the rotation stay 0.
  if (M_j_Rd < 0.001) {
    if (document) {
      Print_OLI_Text(document, "%s", Line_Prefix);
      if (end_plate && geometry->Interaction_Method == INTERACTION_MNV_CERFONTAINE && detail >= 1)
        Print_OLI_Text(document, "MNV-Interaktion: ");
      Print_OLI_Text(document,
                     "M╬\\j,Rd╬r = 0  ê  Rotationssteifigkeit und Verdrehung nicht ermittelbar "
                     "%s\n",
                     Verdict_Violet_Mark());
    }
  } else {
    if (document && detail >= 1 && model->Show_Joint_Moments && !reserved)
      Print_Joint_Forces(model, R, M_j_Ed, N_b_Ed, document, detail);
    // Small moments were set to 0 above, so this lets through 0.1 kNm and more. Otherwise S_j is
    // stored as 0 next to a valid S_j_ini.
    if (M_j_Ed > 0.1) {
      const double mu = Stiffness_Ratio(geometry, kind, M_j_Ed, M_j_Rd, document);
      S_j = S_j_ini / mu;
      if (document)
        Print_OLI_Text(document,
                       "%sRotationssteifigkeit: S╬\\j,Rd╬r = S╬\\j,ini╬r / ã = %.1lf "
                       "kNm/rad\n",
                       Line_Prefix, S_j * 1e-6);
      if (S_j > 0.001) {
        // Example: 90 kNm over 20000 kNm/rad is 0.0045 rad, printed as 0.258°.
        phi = M_j_Ed / S_j;
        if (phi > 1e-8 && document)
          Print_OLI_Text(document, "%sVerdrehung: ┌╬\\j,Ed╬r = M╬\\j,Ed╬r / S╬\\j,Rd╬r = %.3lf°\n",
                         Line_Prefix, phi * DEG_PER_RAD);
      }
    }
  }
  R.S_j_ini = S_j_ini;
  R.S_j = S_j;
  R.phi_j_Ed = phi;
  return 0;
}
