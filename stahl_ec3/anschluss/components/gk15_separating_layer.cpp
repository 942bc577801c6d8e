// Basic component 15, end plate with a thermal separating layer: the input
// checks, the verification of the layer (stresses, effective length, shape
// factor, permissible stress, bolts in shear and bending) and F_c,e,Rd.
#include "stahl_ec3/anschluss/components/gk15_separating_layer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "material/bolt_resistance.h"
#include "material/bolted_connection.h"
#include "material/bolted_connection_check.h"
#include "material/safety.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double PI = 3.14159265358979323846;

// V_Ed is not looked at, so shear alone counts as no load. N_k and M_k are compared by amount,
// while the preload has to be positive.
int Has_No_Load(const Gk15_End_Plate_Separating_Layer_Record *r) {
  return fabs(r->N_k) < 0.001 && fabs(r->M_k) < 0.001 && r->F_p_C < 0.001;
}

// Limits the count to the size of the row arrays, since Calc can be called with a record that
// Prepare has rejected.
int Row_Count(const Gk15_End_Plate_Separating_Layer_Record *r) {
  return std::max(0, std::min(r->n_s, static_cast<int>(GK15_MAX_ROWS)));
}

// Ending of the German plural; a count of 0 takes the plural as well.
const char *Plural(int n) {
  return n == 1 ? "" : "n";
}

// The permissible mean compressive stress of the bearing type for the
// shape factor S; capped set when the cap of the edition applies.
double Permissible_Stress(int edition, double t_e, double S, int *capped) {
  *capped = 0;
  // The test S² + S > 20 is the cap of 30 rewritten, since (20 + 1) / 0.7 = 30. S = 2 gives 7 /
  // 0.7 = 10 N/mm², S = 4 just reaches 30 without being marked as capped.
  if (edition == 0) {
    if (S * S + S > 20.0) {
      *capped = 1;
      return 30.0;
    }
    return (S * S + S + 1.0) / 0.7;
  }
  // Layers below 20 mm use this curve; the tolerance puts a thickness of exactly 20 mm on the
  // other one. S = 1 gives 16.2 N/mm², and the cap of 42 starts at about S = 3.56.
  if (t_e < 20.0 - 0.001) {
    const double f = pow(S, 0.75);
    if (f > 42.0 / 16.2) {
      *capped = 1;
      return 42.0;
    }
    return 16.2 * f;
  }
  // Curve for layers of 20 mm and more: S = 1 gives 34.2 N/mm², and the cap of 63 starts at about
  // S = 2.39.
  const double f = pow(S, 0.70);
  if (f > 63.0 / 34.2) {
    *capped = 1;
    return 63.0;
  }
  return 34.2 * f;
}

// The bolts of the compression zone in shear and bending of the bolt
// through the layer; 1 when the check fails.
int Check_Compression_Zone_Bolts(Gk15_End_Plate_Separating_Layer_Record *r, int n_d, FILE *document,
                                 int detail) {
  const double t_e = r->Layer.t;
  if (document) {
    Print_OLI_Text(document, "%s╬_Nachweis der Schrauben%s\n", Line_Prefix,
                   detail > 1 ? " (Bolzen)" : "");
  }
  // With no bolt in the compression zone the check goes on with one, which also keeps the division
  // below from dividing by zero.
  if (n_d < 1) {
    n_d = 1;
    if (document && detail > 1)
      Print_OLI_Text(document,
                     "%skeine Schraube im Druckbereich der Trennschicht  ê  Nachweis für n╬\\d╬r = "
                     "%d Schraubenreihe.\n",
                     Line_Prefix, n_d);
  }
  // Shear is shared equally, and the moment uses the full layer thickness as lever arm. V_Ed = 100
  // kN on four bolts with t_e = 10 mm gives 25 kN and 0.25 kNm for each.
  const double F_Ed = fabs(r->V_Ed) / n_d;
  const double M_Ed = F_Ed * t_e;
  if (document) {
    Print_OLI_Text(document, "%sAbscherkraft:  F╬\\Ed╬r = V╬\\Ed╬r / n╬\\d╬r = %.1lf kN\n",
                   Line_Prefix, F_Ed * 0.001);
    Print_OLI_Text(document,
                   "%sBiegemoment:  M╬\\Ed╬r = V╬\\Ed╬r %s t╬\\e╬r / n╬\\d╬r = %.2lf kNm, "
                   "t╬\\e╬r = %.1lf mm, n╬\\d╬r = %d\n",
                   Line_Prefix, Mult_Dot, M_Ed * 1e-6, t_e, n_d);
    if (r->F_p_C > 0.1)
      Print_OLI_Text(document,
                     "%s╬SDie Vorspannkraft wird analog EC 3-1-8 beim Nachweis der Schrauben nicht "
                     "berücksichtigt.\n",
                     Line_Prefix);
  }
  Safety_Factor_Record safety;
  Init_Safety_Factor_Record(&safety);
  // The factors of the calling record are used here, so the bolt check works with the same
  // gamma_M0 and gamma_M2 as the rest of the component.
  safety.Standardised = 0;
  safety.gamma_M0 = r->gamma_M0;
  safety.gamma_M2 = r->gamma_M2;
  Bolted_Connection_Record c;
  Init_Bolted_Connection_Record(&c);
  c.safety = &safety;
  Copy_Bolt_Record(&r->Bolt, &c.fastener);
  // The bolt bends over the layer like a pin of the stress-area diameter.
  const double d_s = 2.0 * sqrt(r->Bolt.A_s / PI);
  // These settings have to come after Copy_Bolt_Record, which would overwrite them. A stress area
  // of 245 mm² gives a pin diameter of about 17.66 mm.
  c.fastener.Kind = BOLT_KIND_PIN;
  c.fastener.Pin_Diameter = d_s;
  c.fastener.Material_Index = 2;
  c.fastener.Material.user_defined = 1;
  // All three strength steps get the bolt's own value, so the result does not depend on which step
  // is chosen.
  c.fastener.Material.fy1 = c.fastener.Material.fy2 = c.fastener.Material.fy3 = r->Bolt.f_yb;
  c.fastener.Material.fu1 = c.fastener.Material.fu2 = c.fastener.Material.fu3 = r->Bolt.f_ub;
  c.fastener.Material.design_fy = r->Bolt.f_yb;
  c.fastener.Material.design_fu = r->Bolt.f_ub;
  c.options = BOLT_OPTION_THREAD_IN_SHEAR_PLANE | BOLT_OPTION_PIN_SEPARATING_LAYER |
              BOLT_OPTION_PIN_4000 | BOLT_OPTION_PIN_0800 | BOLT_OPTION_PIN_10000;
  c.shear_planes = 1;
  c.design_load_switch = 1;
  c.no_distance_check = 1;
  // Both sides of the layer are end plates of the same thickness.
  c.plate_1.t = r->t_p;
  c.plate_2.t = r->t_p;
  c.F_Ed = F_Ed;
  // M_Ed is in Nmm up to here and is handed over in Nm: 250000 becomes 250.
  c.M_Ed = M_Ed * 0.001;
  if (document) {
    Print_OLI_Text(document, "%sNachweis für Schrauben mit dem Gewinde in der Scherfuge:\n",
                   Line_Prefix);
    Print_OLI_Text(
        document,
        "%s  Durchmesser des Spannungsquerschnitts d = 2%s(A╬\\s╬r/╔)╬/1/2╬r = %.2lf mm\n",
        Line_Prefix, Mult_Dot, d_s);
  }
  const int failed = Check_Bolted_Connection(&c, document, detail);
  r->Bolt_Utilisation = c.U_max;
  // The negated comparison also fails a utilisation that is not a number, because any comparison
  // with NaN is false. Values up to just under 1.001 pass as rounding.
  return failed || !(c.U_max >= 0.0) || c.U_max >= 1.001 ? 1 : 0;
}

} // namespace

// Clearing comes before the sub-records are set up, because it would wipe their defaults. The
// partial factors and lengths stay 0, and Prepare rejects the record until they are filled in.
void Init_Gk15_End_Plate_Separating_Layer(Gk15_End_Plate_Separating_Layer_Record *record) {
  if (!record) return;
  memset(record, 0, sizeof *record);
  Init_Plate_Record(&record->Layer);
  Init_Bolt_Record(&record->Bolt);
  record->Uniform_Bolt_Forces = 1;
  record->genormt = 1;
}

// Run this before Compute. Faults are collected in status and the function does not stop at the
// first one, so one run reports all of them. It also changes the record: u_e is limited and the
// bolt values are worked out.
int Prepare_Gk15_End_Plate_Separating_Layer(Gk15_End_Plate_Separating_Layer_Record *r,
                                            FILE *document, int additional_info, int *message_box) {
  if (!r) return 0;
  const int boxes = message_box && *message_box ? 1 : 0;
  int status = 0;
  if (Has_No_Load(r)) {
    if (document)
      Print_OLI_Text(document,
                     "%skeine Belastung vorhanden  ê  Tragfähigkeit nicht ermittelbar %s\n",
                     Line_Prefix, Verdict_Red_Mark());
    status = 1;
  }
  if (Check_Plate_Record(&r->Layer, document, boxes, PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH,
                         "Trennschicht: "))
    status = 1;
  if (Calc_Bolt_Record_Values(&r->Bolt, document, boxes)) status = 1;
  // These values are divisors, lever arms or thicknesses in the later steps. They set the status
  // without a message of their own.
  if (r->gamma_Me < 0.01 || r->gamma_M0 < 0.01 || r->gamma_M2 < 0.01 || r->z_b < 0.01 ||
      r->z_se < 0.01 || r->t_p < 0.01 || r->t_fb < 0.01 || r->h_b < 0.01)
    status = 1;
  // A row has two or four bolts. Calc multiplies by this number to get the total preload and the
  // number of bolts in compression.
  if (r->n_sr != 2 && r->n_sr != 4) status = 1;
  // The row arrays hold GK15_MAX_ROWS entries, so a larger count is refused here and cut off in
  // Row_Count.
  if (r->n_s < 0 || r->n_s > GK15_MAX_ROWS) status = 1;
  const double t_e = r->Layer.t;
  // Brings the edge distance into the range 0 to t_e before the coverage test uses it: with t_e =
  // 10 an entry of 15 becomes 10.
  if (r->u_e < 0.0) r->u_e = 0.0;
  if (r->u_e > t_e) r->u_e = t_e;
  if (t_e > r->t_p + 0.001) {
    if (document)
      Print_OLI_Text(document, "%sDie Trennschichtdicke ist größer als die Stirnblechdicke %s\n",
                     Line_Prefix, Verdict_Red_Mark());
    status = 1;
  }
  // Amount by which the beam projects past the layer at the top and at the bottom, positive if the
  // layer is too short. With h_b = 300, z_b = 150, a layer of 280 and z_se = 140 both are 10 mm.
  const double o_top = r->z_b - r->z_se;
  const double o_bot = (r->h_b - r->z_b) - (r->Layer.l - r->z_se);
  if (o_top > 0.001 || o_bot > 0.001) {
    const int top = r->z_se < r->z_b - 0.001 + std::min(0.0, r->z_se + r->u_e - r->z_b);
    const int bottom =
        r->Layer.l - r->z_se < r->h_b - 0.001 - r->z_b + std::min(0.0, r->u_e - o_bot);
    if ((top || bottom) && r->u_e > 0.001) {
      if (document)
        Print_OLI_Text(document,
                       "%sDie Trennschichtlänge deckt nicht die gesamte Trägerhöhe ab %s\n",
                       Line_Prefix, Verdict_Red_Mark());
      status = 1;
    }
  }
  if (r->F_p_C > 0.01) {
    // Needs f_ub and A_s from Calc_Bolt_Record_Values above. This first call is silent; with
    // additional_info the same calculation is repeated to print its steps.
    const double allowed = Calc_Bolt_Preload_Force(r->Bolt.f_ub, r->Bolt.A_s, 0.0, nullptr, 0);
    if (r->F_p_C > allowed + 0.001) {
      if (document) {
        Print_OLI_Text(
            document,
            "%sVorspannkraft überschreitet zul. Vorspannkraft (F╬\\p,C╬r = %.1lf kN > zul ",
            Line_Prefix, r->F_p_C * 0.001);
        if (additional_info) {
          Print_OLI_Text(document, "\n");
          Calc_Bolt_Preload_Force(r->Bolt.f_ub, r->Bolt.A_s, 0.0, document, 2);
        } else {
          Print_OLI_Text(document, "F╬\\p,C╬r = %.1lf kN)", allowed * 0.001);
        }
        Print_OLI_Text(document, " %s\n", Verdict_Red_Mark());
      }
      status = 1;
    }
  }
  return status;
}

// The return value has three meanings: -1 for a failed or impossible verification, 0 for a layer
// without compression, and otherwise the effective length h_m in mm. Compute tells them apart with
// limits of ±0.001.
double Calc_Gk15_Separating_Layer(Gk15_End_Plate_Separating_Layer_Record *r, FILE *document,
                                  int detail) {
  if (!r) return -1.0;
  // Reset before the first early return, so results of a previous run do not survive.
  r->sigma_m_zul = r->Layer_Utilisation = r->Bolt_Utilisation = 0.0;
  if (Has_No_Load(r)) return 0.0;
  const int n_s = Row_Count(r);
  const double h_e = r->Layer.l, b_e = r->Layer.b, t_e = r->Layer.t;
  if (h_e < 0.01 || b_e < 0.01 || t_e < 0.01) return -1.0;
  // Distance between the reference axis of the inputs and the mid-axis of the layer: z_se = 150
  // and h_e = 280 give e = 10 mm. The moment and all row positions are moved to the layer axis
  // with it.
  const double e = r->z_se - h_e / 2.0;
  const double N = r->N_k;
  const double M = r->M_k + e * r->N_k;
  double z[GK15_MAX_ROWS];
  double sum_z = 0.0;
  for (int i = 0; i < n_s; i++) {
    // Rows above the axis are negative: z_r = -100 becomes -90 with e = 10.
    z[i] = e + r->z_r[i];
    sum_z += z[i];
  }
  // Preload of all bolts, rows times bolts per row. M_p is its moment about the layer axis and
  // vanishes if the rows lie symmetrically to it.
  const double sum_F_p = n_s * r->n_sr * r->F_p_C;
  const double M_p = r->n_sr * r->F_p_C * sum_z;
  const int preload = r->F_p_C > 0.001;
  if (document) {
    Print_OLI_Text(document,
                   "%scharakteristische Schnittgrößen bzgl. der Trennschichtachse (e = %.1lf mm) ",
                   Line_Prefix, e);
    Print_OLI_Text(document, "N = %.2lf kN", N * 0.001);
    Print_OLI_Text(document, ",  ");
    Print_OLI_Text(document, "M = %.2lf kNm\n", M * 1e-6);
  }

  // Elastic stresses at the upper and lower edge, negative in compression.
  // The moments are sums F·z' (z' negative above): a positive moment puts
  // the pressing resultant below the axis and compresses the lower edge.
  const double A = h_e * b_e, W = h_e * h_e * b_e / 6.0;
  // Worked case: h_e = 200, b_e = 100, N = 100 kN, M = 2 kNm, no preload. N/A is 5 and M/W is 3,
  // so the upper edge has -2 and the lower edge -8 N/mm².
  double sigma_o = -(N + sum_F_p) / A + (M + M_p) / W;
  double sigma_u = -(N + sum_F_p) / A - (M + M_p) / W;
  // Nearly equal stresses are made equal, so that the case counts as uniform compression and the
  // crossing below is not divided by a tiny difference.
  if (fabs(sigma_u - sigma_o) < 0.01) sigma_o = sigma_u = 0.5 * (sigma_o + sigma_u);
  if (document)
    Print_OLI_Text(document,
                   "%selastische Spannungen%s oben/unten ╠╬\\o╬r = %.2lf N/mm²,  ╠╬\\u╬r = %.2lf "
                   "N/mm²\n",
                   Line_Prefix, preload ? " (einschl. Vorspannung)" : "", sigma_o, sigma_u);

  const int no_compression = sigma_o > -0.001 && sigma_u > -0.001;
  // The more compressed edge: -1 the upper, +1 the lower, 0 both alike.
  const int edge = sigma_o < sigma_u - 0.001 ? -1 : (sigma_u < sigma_o - 0.001 ? 1 : 0);
  // Starting values for uniform stress: the whole layer is the compression zone and there is no
  // crossing.
  double h_0 = h_e, z_0 = 0.0;
  if (!no_compression && fabs(sigma_u - sigma_o) > 0.001) {
    // Crossing in the coordinate of the rows (negative above).
    z_0 = -h_e * sigma_o / (sigma_u - sigma_o) - h_e / 2.0;
    // Length from the compressed edge to the crossing. Edge stresses of +2 and -8 on h_e = 200 put
    // the crossing at z_0 = -60 and give h_0 = 160 mm.
    h_0 = edge < 0 ? z_0 + h_e / 2.0 : h_e / 2.0 - z_0;
    // A crossing outside the layer means that it is fully compressed: -2 and -8 would give 266.7
    // mm, which is cut to 200.
    h_0 = std::max(0.0, std::min(h_0, h_e));
    if (document) {
      // This is z_0 with the opposite sign, so the printed value is positive above the axis: +60
      // for the crossing at -60.
      const double printed = h_e * sigma_u / (sigma_u - sigma_o) - h_e / 2.0;
      Print_OLI_Text(document, "%sNulldurchgang bzgl. der Trennschichtachse z╬\\0╬r = %.1lf mm",
                     Line_Prefix, printed);
      if (printed > h_e / 2.0)
        Print_OLI_Text(document, "  ‗  %.1lf mm  (überdrückt)", h_e / 2.0);
      else if (printed < -h_e / 2.0)
        Print_OLI_Text(document, "  ¾  %.1lf mm  (überdrückt)", -h_e / 2.0);
      Print_OLI_Text(document, "\n");
    }
  }
  // A layer in tension is not a failure: the result is 0. The bolts still have to carry the shear,
  // though, and with n_d = 0 the check falls back to one bolt.
  if (no_compression || h_0 < 0.001) {
    if (document)
      Print_OLI_Text(document,
                     "%sTrennschicht überzogen: %s  ê  effektive Trennschichtlänge h╬\\m╬r = 0\n",
                     Line_Prefix,
                     no_compression ? "nur Zugspannungen vorhanden" : "keine Druckzone vorhanden");
    if (fabs(r->V_Ed) > 0.001 && Check_Compression_Zone_Bolts(r, 0, document, detail)) return -1.0;
    return 0.0;
  }

  // Bolt rows in the elastic tension zone.
  double sum_F = 0.0, sum_Fz = 0.0;
  int k = 0;
  double sum_z_t = 0.0;
  for (int i = 0; i < n_s; i++) {
    // A row is in tension if it lies beyond the crossing, seen from the compressed edge. Under
    // uniform stress no row qualifies.
    const int in_tension = edge < 0 ? z[i] > z_0 : (edge > 0 ? z[i] < z_0 : 0);
    if (!in_tension) continue;
    if (!r->Uniform_Bolt_Forces) {
      // Given bolt forces count only if they pull. A row without tension is left out of k and of
      // both sums.
      if (r->F_r[i] <= 0.001) continue;
      sum_F += r->F_r[i];
      sum_Fz += r->F_r[i] * z[i];
    }
    sum_z_t += z[i];
    k++;
  }
  if (r->Uniform_Bolt_Forces && k > 0) {
    // Tension resultant of the stress block between the crossing and the tension edge.
    const double sigma_t = edge < 0 ? sigma_u : sigma_o;
    // Area of the tension triangle times the width: 2 N/mm² over 40 mm and b_e = 100 gives 4 kN.
    // It is spread evenly over the k rows, so its moment uses their mean position. Without a row
    // in the tension zone this step is skipped and no force arises.
    sum_F = 0.5 * std::max(0.0, sigma_t) * (h_e - h_0) * b_e;
    sum_Fz = sum_F * sum_z_t / k;
    if (document && detail > 1) {
      Print_OLI_Text(document, "%sAnnahme: Schraubenzugkräfte gleichmäßig verteilt\n", Line_Prefix);
      Print_OLI_Text(document, "%s  mit F╬\\r╬r = ▓F╬\\r,i╬r/%d = %.1lf kN, ", Line_Prefix, k,
                     sum_F / k * 0.001);
      int j = 0;
      for (int i = 0; i < n_s; i++) {
        // The case of equal edges can be left out here, because k > 0 is possible only with one
        // edge more compressed.
        const int in_tension = edge < 0 ? z[i] > z_0 : z[i] < z_0;
        if (!in_tension) continue;
        Print_OLI_Text(document, "%sz╬\\r,%d╬r = %.1lf mm", j ? ", " : "", i + 1, z[i]);
        j++;
      }
      Print_OLI_Text(document, "\n");
    }
  }
  if (document && n_s > 0) {
    if (detail > 1)
      Print_OLI_Text(
          document,
          "%sSchraubenkraft im elastischen Zugbereich (%d Schraubenreihe%s) ▓F╬\\r,i╬r = "
          "%.1lf kN,  ▓(F╬\\r,i╬r%sz╬\\r,i╬r) = %.2lf kNm\n",
          Line_Prefix, k, Plural(k), sum_F * 0.001, Mult_Dot, sum_Fz * 1e-6);
    else
      Print_OLI_Text(document,
                     "%sSchraubenzugkraft ▓F╬\\r,i╬r = %.1lf kN,  ▓(F╬\\r,i╬r%sz╬\\r,i╬r) = %.1lf "
                     "kNm\n",
                     Line_Prefix, sum_F * 0.001, Mult_Dot, sum_Fz * 1e-6);
    if (preload)
      Print_OLI_Text(document,
                     "%sVorspannkraft insgesamt ▓F╬\\p,C╬r = n%s%d%sF╬\\p,C╬r = %.1lf kN,  "
                     "%d%sF╬\\p,C╬r%s▓z╬\\r,i╬r = %.1lf kNm\n",
                     Line_Prefix, Mult_Dot, r->n_sr, Mult_Dot, sum_F_p * 0.001, r->n_sr, Mult_Dot,
                     Mult_Dot, M_p * 1e-6);
  }

  // Effective length of the rectangular stress block at the compressed edge.
  const double N_1 = N + sum_F_p + sum_F;
  // Bolt tension and preload press on the layer in addition to the external load, so they enter
  // both the force and the moment of the resultant.
  const double M_1 = M + M_p + sum_Fz;
  // The block reaches from the compressed edge twice as far as the
  // resultant at z' = M'/N': 2·(h_e/2 ± M'/N'), + for the upper edge.
  const double z_edge = h_e / 2.0;
  // Positive z' points down, so the resultant is subtracted if the lower edge is the compressed
  // one.
  const double sign = edge > 0 ? -1.0 : 1.0;
  double h_m = h_0, h_block = h_0;
  // In the worked case z' = 2 kNm / 100 kN = 20 mm towards the lower edge, so the block is 2 ·
  // (100 - 20) = 160 mm long. With no resultant force h_0 is kept, which avoids a division by
  // zero.
  if (fabs(N_1) > 0.001) {
    h_block = 2.0 * (z_edge + sign * M_1 / N_1);
    h_m = h_block;
  }
  if (document) {
    Print_OLI_Text(document,
                   "%seffektive Trennschichtlänge h╬\\m╬r = %s2%s(z %s (M+▓(F╬\\r,i╬r%sz╬\\r,i╬r)",
                   Line_Prefix, "", Mult_Dot, sign < 0 ? "-" : "+", Mult_Dot);
    if (preload)
      Print_OLI_Text(document, "+%d%sF╬\\p,C╬r%s▓z╬\\r,i╬r", r->n_sr, Mult_Dot, Mult_Dot);
    Print_OLI_Text(document, ")/(N+▓F╬\\r,i╬r");
    if (preload) Print_OLI_Text(document, "+▓F╬\\p,C╬r");
    Print_OLI_Text(document, "))");
    Print_OLI_Text(document, " = %.1lf mm", h_m);
    Print_OLI_Text(document, ",  z = %.1lf mm\n", z_edge);
  }
  // The block cannot be longer than the elastic compression zone. Only h_m is cut; h_block keeps
  // the length that belongs to the resultant and is used for the mean stress.
  if (h_m > h_0 + 0.01) {
    h_m = h_0;
    if (document)
      Print_OLI_Text(document, "%sh╬\\m╬r > h╬\\0╬r  ê  h╬\\m╬r = h╬\\0╬r = %.1lf mm\n",
                     Line_Prefix, h_m);
  }
  // A resultant outside the layer ends here: z' = 120 mm with h_e = 200 gives -40 mm. The negated
  // comparison also catches a length that is not a number.
  if (!(h_m >= 0.001)) {
    if (document)
      Print_OLI_Text(document, "%sh╬\\m╬r ¾ 0  ê  Fehler: kein Druckbereich vorhanden %s\n",
                     Line_Prefix, Verdict_Red_Mark());
    return -1.0;
  }

  // Mean compressive stress N'/(b_e·h_m) with h_m before its limitation.
  const double sigma_m = h_block > 0.001 ? fabs(N_1) / (b_e * h_block) : fabs(N_1) / (b_e * h_m);
  // For the worked case this is 100000 / (100 · 160) = 6.25 N/mm².
  if (document)
    Print_OLI_Text(document, "%smittlere Druckspannung ╠╬\\m╬r = %.2lf N/mm²\n", Line_Prefix,
                   sigma_m);

  // Bolts within the effective length from the more compressed edge.
  int rows_d = 0;
  // With h_m = 160 at the lower edge of a 200 mm layer, rows below z = -60 mm count. Without a
  // more compressed edge the block is centred on the axis, hence the test with h_m / 2.
  for (int i = 0; i < n_s; i++) {
    int in = 0;
    if (edge < 0)
      in = z[i] < -h_e / 2.0 + h_m - 0.001;
    else if (edge > 0)
      in = z[i] > h_e / 2.0 - h_m + 0.001;
    else
      in = fabs(z[i]) < h_m / 2.0 - 0.001;
    if (in) rows_d++;
  }
  const int n_d = r->n_sr * rows_d;
  if (document)
    Print_OLI_Text(document,
                   "%sAnzahl Schrauben im effektiven Druckbereich (%d Schraubenreihe%s) n╬\\d╬r = "
                   "%d\n",
                   Line_Prefix, rows_d, Plural(rows_d), n_d);

  // Shape factor with the bolt holes of the compression zone.
  const double d_0 = r->Bolt.d + r->Bolt.Delta_d;
  // Area and circumference are those of the hole, clearance included, not of the bolt shank.
  const double A_s = PI * d_0 * d_0 / 4.0, U_s = PI * d_0;
  // S is the loaded area divided by the free side surface, and the walls of the holes count as
  // free surface. A block of 160 x 100 with t_e = 10 and no bolts gives 16000 / 5200 = 3.08.
  const double denominator = t_e * (2.0 * (h_m + b_e) + n_d * U_s);
  const double S = fabs(denominator) > 0.001 ? (h_m * b_e - n_d * A_s) / denominator : 0.0;
  if (document) {
    Print_OLI_Text(document,
                   "%sFormfaktor S = (h╬\\m╬r%sb╬\\e╬r-n╬\\d╬r%sA╬\\s╬r) / "
                   "(t╬\\e╬r%s(2%s(h╬\\m╬r+b╬\\e╬r)+n╬\\d╬r%sU╬\\s╬r)) = %.3lf",
                   Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, S);
    Print_OLI_Text(document,
                   ", A╬\\s╬r = ╔%s(d+úd)²/4 = %.1lf mm², U╬\\s╬r = ╔%s(d+úd) = %.1lf mm\n",
                   Mult_Dot, A_s, Mult_Dot, U_s);
  }
  // Holes that take the whole compressed area leave no shape factor: the
  // permissible stress would be undefined.
  if (!(S > 0.0)) {
    if (document)
      Print_OLI_Text(document, "%sFormfaktor S ¾ 0  ê  Trennschicht nicht nachweisbar %s\n",
                     Line_Prefix, Verdict_Red_Mark());
    return -1.0;
  }

  const int edition = r->Approval_Edition;
  int capped = 0;
  const double sigma_zul = Permissible_Stress(edition, t_e, S, &capped);
  // Edition 0 compares characteristic stresses; the other one compares design values, so the
  // stress from N_k and M_k is raised by 1.4 first.
  const double sigma_d = edition == 0 ? sigma_m : 1.4 * sigma_m;
  // Stored here because Compute derives f_e from it after this function has returned.
  r->sigma_m_zul = sigma_zul;
  if (document) {
    const char *d = edition == 0 ? "" : "d";
    Print_OLI_Text(document, "%szulässige mittlere Druckspannung ╠╬\\m%s,zul╬r", Line_Prefix, d);
    if (edition == 0)
      Print_OLI_Text(document, " = (S²+S+1)/0.7 = %.2lf N/mm²  %s  30 N/mm²",
                     (S * S + S + 1.0) / 0.7, Relation_Sign_LE((S * S + S + 1.0) / 0.7, 30.0));
    else if (t_e < 20.0 - 0.001)
      Print_OLI_Text(document, " = 16.2%sS╬/0.75╬r = %.2lf N/mm²  %s  42 N/mm²", Mult_Dot,
                     16.2 * pow(S, 0.75), Relation_Sign_LE(16.2 * pow(S, 0.75), 42.0));
    else
      Print_OLI_Text(document, " = 34.2%sS╬/0.70╬r = %.2lf N/mm²  %s  63 N/mm²", Mult_Dot,
                     34.2 * pow(S, 0.70), Relation_Sign_LE(34.2 * pow(S, 0.70), 63.0));
    if (capped) Print_OLI_Text(document, "  ê  ╠╬\\m,zul╬r = %.2lf N/mm²", sigma_zul);
    Print_OLI_Text(document, "\n");
    if (edition != 0)
      Print_OLI_Text(document, "%sBemessungsspannung ╠╬\\md╬r = %.2lf N/mm²\n", Line_Prefix,
                     sigma_d);
  }
  double eta = sigma_zul > 0.0 ? sigma_d / sigma_zul : 0.0;
  // An excess below 0.1 % is treated as rounding and shown as exactly 1, in line with the limit of
  // 1.001 below.
  if (eta > 1.0 && eta < 1.001) eta = 1.0;
  r->Layer_Utilisation = eta;
  const int layer_ok = sigma_zul > 0.0 && eta < 1.001;
  if (document) {
    const char *d = edition == 0 ? "" : "d";
    Print_OLI_Text(document,
                   "%sAuslastung der Trennschicht ╠╬\\m%s╬r/╠╬\\m%s,zul╬r = %.3lf  %s  1  %s\n",
                   Line_Prefix, d, d, eta, Relation_Sign_LE(eta, 1.0),
                   layer_ok ? Verdict_Ok() : Verdict_Not_Ok());
  }
  int failed = layer_ok ? 0 : 1;
  // Runs even if the layer has already failed, so that Bolt_Utilisation is filled and both
  // verifications appear in the document.
  if (fabs(r->V_Ed) > 0.001 && Check_Compression_Zone_Bolts(r, n_d, document, detail)) failed = 1;
  return failed ? -1.0 : h_m;
}

// Introduces the method in the document, has Calc verify the layer and the bolts, and then turns
// the permissible stress into the resistance F_c,e,Rd of an effective area at the beam flange.
int Compute_Gk15_End_Plate_Separating_Layer(Gk15_End_Plate_Separating_Layer_Record *r,
                                            FILE *document, int detail) {
  if (!r) return 1;
  // All results are cleared before any return, so a run that ends early leaves zeros.
  r->A_eff = r->sigma_m_zul = r->F_c_e_Rd = r->Layer_Utilisation = r->Bolt_Utilisation = 0.0;
  // Only editions 0 and 1 are calculated. Any other value returns 0 with the results at zero and
  // prints nothing.
  if (r->Approval_Edition >= 2 || r->Approval_Edition < 0) return 0;
  const double t_e = r->Layer.t;
  if (document) {
    Print_OLI_Text(document,
                   "%sDie Berechnung erfolgt für Baulager aus Elastomer des modellierten Lagertyps",
                   Line_Prefix);
    Print_OLI_Text(document, ",\n%s  Zulassung als Baulager bis %s", Line_Prefix,
                   r->Approval_Edition == 1 ? "2029" : "2016 (zurückgezogen)");
    Print_OLI_Text(document, ".\n");
    Print_OLI_Text(document,
                   "%sDas Berechnungsverfahren gilt ebenso für den Anschluss eines Stahlträgers an "
                   "eine Stahlbetonstütze.\n",
                   Line_Prefix);
    if (r->u_e < t_e - 0.001) {
      const unsigned int units[1] = {OLI_UNIT_WORD_DEFAULT};
      const double positions[1] = {5.5};
      // The tab stop serves only the hanging note below and is removed right after it, otherwise
      // it would apply to later lines too.
      Set_OLI_Tabs(OLI_UNIT_WORD_DEFAULT, units, positions, 1);
      Print_OLI_Text(
          document,
          "%sHinweis: %s╬tDer Hersteller empfiehlt einen allseitigen Randabstand ü╬\\e╬r "
          "gleich der Dicke der Trennschicht.\n",
          Line_Prefix, Verdict_Violet_Mark());
      Clear_OLI_Tabs();
    }
    Print_OLI_Text(document,
                   "%sDie Schrauben werden mit dem Gewinde in der Scherfuge nachgewiesen.\n",
                   Line_Prefix);
    if (r->F_p_C > 0.1)
      Print_OLI_Text(
          document,
          "%sBei der Berechnung der Trennschicht wird eine Vorspannkraft der Schrauben von "
          "F╬\\p,C╬r = %.1lf kN berücksichtigt.\n",
          Line_Prefix, r->F_p_C * 0.001);
    if (detail > 0) Add_OLI_Space_Before(0.1);
  }
  const double h = Calc_Gk15_Separating_Layer(r, document, detail);
  if (h < -0.001) return 1;
  // The caller wants only the verification. Its utilisations are stored by now, while A_eff and
  // F_c_e_Rd remain 0.
  if (r->Layer_Check_Only == 1) return 0;
  // Without compression there is nothing to limit. This is not an error, so it returns 0 and does
  // not pass a zero resistance to the final check, which accepts positive values only.
  if (h < 0.001) {
    r->F_c_e_Rd = r->A_eff = 0.0;
    if (document)
      Print_OLI_Text(document, "%sTrennschicht nicht belastet  ê  F╬\\c,e,Rd╬r = ý\n", Line_Prefix);
    return 0;
  }
  const double w = sqrt(2.0) * r->a_p;
  // Spread of the flange force to one side through weld, end plate and half the layer: a_p = 5,
  // t_p = 20 and t_e = 10 give 7.07 + 25 + 5 = 37.07 mm.
  const double g = w + 1.25 * r->t_p + t_e / 2.0;
  // Projection of the layer beyond the lower edge of the beam. It is negative if the beam reaches
  // further than the layer, and then it shortens b_eff.
  const double u_b = r->Layer.l + r->z_b - (r->z_se + r->h_b);
  // Towards the beam the spread is complete, on the outside it ends with the layer. With t_fb = 10
  // and u_b = 10 the width is 10 + 37.07 + 10 = 57.07 mm, and with b_e = 100 A_eff is 5707 mm².
  const double b_eff = r->t_fb + g + std::min(g, u_b);
  r->A_eff = r->Layer.b * b_eff;
  // Takes back the factor 1.4 that the verification applied to the stress in edition 1, so f_e is
  // at the characteristic level in both editions before gamma_Me is applied.
  const double f_e = r->Approval_Edition == 1 ? r->sigma_m_zul / 1.4 : r->sigma_m_zul;
  r->F_c_e_Rd = r->gamma_Me > 0.001 ? r->A_eff * f_e / r->gamma_Me : 0.0;
  if (document) {
    Print_OLI_Text(document,
                   "%s%sTragfähigkeit eines Stirnblechstoßes mit thermischer Trennschicht:\n",
                   Line_Prefix, detail > 0 ? "╬H" : "");
    if (detail > 1) {
      Print_OLI_Text(document, "%seffektive Breite der Trennschicht b╬\\eff╬r = t╬\\fb╬r",
                     Line_Prefix);
      const int weld = w > 0.001;
      // Has to follow the same case as the minimum in b_eff, so that the printed formula matches
      // the value: with the full spread on both sides the terms of g appear doubled, otherwise
      // once and with ü_b.
      if (g <= u_b) {
        if (weld) Print_OLI_Text(document, " + 2%s2╬/1/2╬r%sa╬\\p╬r", Mult_Dot, Mult_Dot);
        Print_OLI_Text(document, " + 2.5%st╬\\p╬r + t╬\\e╬r", Mult_Dot);
      } else {
        if (weld) Print_OLI_Text(document, " + 2╬/1/2╬r%sa╬\\p╬r", Mult_Dot);
        Print_OLI_Text(document, " + 1.25%st╬\\p╬r + t╬\\e╬r/2 + ü╬\\b╬r", Mult_Dot);
      }
      Print_OLI_Text(document, " = %.1lf mm", b_eff);
      Print_OLI_Text(document, ",  ü╬\\b╬r = %.1lf mm", u_b);
      if (weld) Print_OLI_Text(document, ",  a╬\\p╬r = %.1lf mm", r->a_p);
      Print_OLI_Text(document, "\n");
      Print_OLI_Text(document,
                     "%seffektive Fläche der Trennschicht A╬\\eff╬r = b╬\\e╬r%sb╬\\eff╬r = %.2lf "
                     "cm²\n",
                     Line_Prefix, Mult_Dot, r->A_eff * 0.01);
    }
    Print_OLI_Text(document, "%sF╬\\c,e,Rd╬r = A╬\\eff╬r %s f╬\\e╬r / └╬\\Me╬r = %.1lf kN",
                   Line_Prefix, Mult_Dot, r->F_c_e_Rd * 0.001);
    if (detail == 1) Print_OLI_Text(document, ",  A╬\\eff╬r = %.2lf cm²", r->A_eff * 0.01);
    if (detail >= 1) {
      Print_OLI_Text(document, ",  f╬\\e╬r = ╠╬\\m,zul╬r = %.2lf N/mm²", f_e);
      Print_OLI_Text(document, ",  └╬\\Me╬r = %.2lf", r->gamma_Me);
    }
    Print_OLI_Text(document, "\n");
  }
  // The verdict on the resistance is the return value, so a positive F_c,e,Rd gives 0.
  return Check_Component_Resistance(document, r->F_c_e_Rd);
}
