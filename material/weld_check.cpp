// Resistance check of a welded connection: the strengths and resistances of
// the connection's weld, the checks of fillet, slot, butt and plug welds by
// the directional or the simplified method, the throat needed with a filler
// plate, and the final verdict.
#include <cmath>
#include <string>

#include "material/stbmat.h"
#include "material/welded_connection.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

// Turns the plates, weld and load of a connection into resistances, compares them with the acting
// load and prints the derivation as German text. Check_Welded_Connection runs the whole sequence:
// clear the results, test the input, check the weld by its type, then treat a filler plate and
// print the verdict. The steps share the connection record: the largest utilisation gathers in U
// and failures in status, so the filler plate and the verdict have to come last. Forces per length
// are held in N/m and printed in kN/m, while stresses are in N/mm² and lengths in mm. Some checks
// change weld values for a time and put them back before returning.
static const double DEG_TO_RAD = 0.017453292519943295;
static const double PI = 3.14159265358979323846;
// PERP and PAR are inserted as text into the subscripts of the stress symbols, so they affect the
// printout but no calculation.
static const char *const PERP = "s";
static const char *const PAR = "p";

// A missing annex record counts as variant 0, so the thickness rule that depends on this stays
// off.
static int NA_DE_Rules(void) {
  NAD_EC3_Record *rec = Get_NAD_EC3_Record();
  return rec && rec->variant != 0;
}

// Gives the user's filler strength or the one in the table row, as the weld's own flags decide, so
// both strength calculations read the filler in the same way.
static double Weld_Filler_fu(const Weld_Record *weld) {
  return Get_Filler_Metal_fu(weld->user_filler_strength, weld->filler_metal_index, weld->fu_FM);
}

// Plate and strengths of the connection's weld.
struct Connection_Weld_Values {
  int plate;       // governing plate, 1 or 2
  double fu_plate; // f_u of the governing plate
  double fu;       // f_u used, f_u,mod with a matched filler
  // Filled in even when the filler has no influence on fu; modified tells whether it was used.
  double fu_FM;
  double beta_w;
  // 1 when fu and beta_w come from the filler. The printing code uses it to choose between the
  // f_u,mod text and the plain f_u text with the plate number.
  int modified;
};

// The plate with the lower design f_u governs (a tie goes to plate 1); a
// thick plate under the German annex uses its first-band f_u. A filler for
// a high-strength plate raises f_u and sets beta_w.
static Connection_Weld_Values Connection_Weld_Plate(const Welded_Connection_Record *c) {
  Connection_Weld_Values v{};
  const Plate_Record *plate = &c->plate_1;
  v.plate = 1;
  // The strict comparison is what gives a tie to plate 1.
  if (c->plate_1.material.design_fu > c->plate_2.material.design_fu) {
    plate = &c->plate_2;
    v.plate = 2;
  }
  v.fu_plate = plate->material.design_fu;
  // The margin of 0.001 keeps a plate of exactly 40 mm on its design value. Only v.fu_plate
  // changes here; the choice of the governing plate above has already been made with design_fu.
  if (plate->t > 40.001 && NA_DE_Rules()) v.fu_plate = plate->material.fu1;
  v.fu = v.fu_plate;
  v.beta_w = plate->material.beta_w;
  const Weld_Record *weld = &c->weld;
  v.fu_FM = Weld_Filler_fu(weld);
  // Three things must hold together: the filler flag is set, the governing plate is high-strength,
  // and the two strengths differ by more than 0.01. Otherwise fu and beta_w stay those of the
  // plate.
  if (weld->high_strength_filler && Is_High_Strength_fy(plate->material.design_fy) &&
      fabs(v.fu_plate - v.fu_FM) > 0.01) {
    v.modified = 1;
    // The filler counts three times as much as the plate. With 770 for the plate and 500 for the
    // filler this gives 192.5 + 375 = 567.5 N/mm².
    v.fu = 0.25 * v.fu_plate + 0.75 * v.fu_FM;
    const int index = weld->filler_metal_index;
    // A valid table row supplies its own beta_w. A user strength or an index outside the table has
    // no row, so beta_w is chosen by strength band instead; the extra 0.001 keeps 500, 530 and 770
    // themselves in the lower band. A user value of 600, for example, gets 1.09.
    if (!weld->user_filler_strength && index >= 0 && index < FILLER_METAL_COUNT)
      v.beta_w = Filler_Metal_Table[index].beta_w;
    else if (v.fu_FM < 500.001)
      v.beta_w = 0.89;
    else if (v.fu_FM < 530.001)
      v.beta_w = 0.85;
    else if (v.fu_FM < 770.001)
      v.beta_w = 1.09;
    else
      v.beta_w = 1.19;
  }
  return v;
}

// A missing or vanishing factor would give an unbounded strength: an error
// line and no strength (1).
static int Refuse_Weld_Factors(const Welded_Connection_Record *c, int with_beta_w, double beta_w,
                               FILE *document) {
  // The order of the tests matters: gamma_M2 can be read only after the safety pointer is known to
  // exist. Callers whose formula has no beta_w pass with_beta_w = 0, and the value they hand over
  // is then ignored.
  char detail[160];
  if (!c->safety)
    snprintf(detail, sizeof detail,
             "Teilsicherheitsbeiwerte fehlen  ê  keine Schweißnahtfestigkeit");
  else if (c->safety->gamma_M2 < 0.001)
    snprintf(detail, sizeof detail,
             "Teilsicherheitsbeiwert └╬\\M2╬r = %.2lf ¾ 0  ê  keine Schweißnahtfestigkeit",
             c->safety->gamma_M2);
  else if (with_beta_w && beta_w < 0.001)
    snprintf(detail, sizeof detail,
             "Korrelationsbeiwert ╗╬\\w╬r = %.2lf ¾ 0  ê  keine Schweißnahtfestigkeit", beta_w);
  else
    return 0;
  Print_Data_Check_Error(document, detail);
  return 1;
}

// Recomputes the factors only where the record is marked as standardised, so factors entered by
// hand survive. A missing record is left for Refuse_Weld_Factors to report.
static void Refresh_Standard_Factors(Welded_Connection_Record *c) {
  if (c->safety && c->safety->Standardised) Update_Safety_Factor_Record(c->safety);
}

// f_vw,d with its derivation into one document and refusals into another.
static int Connection_Shear_Strength(Welded_Connection_Record *c, FILE *derivation, FILE *errors) {
  // Zeroed first, so that after a refusal the callers that multiply by fvw_d get a resistance of 0
  // and not a value from an earlier run.
  c->fvw_d = 0.0;
  Refresh_Standard_Factors(c);
  const Connection_Weld_Values v = Connection_Weld_Plate(c);
  // This test has to precede the division below, which uses both beta_w and gamma_M2 as divisors.
  if (Refuse_Weld_Factors(c, 1, v.beta_w, errors)) return 1;
  // With f_u = 360, beta_w = 0.8 and gamma_M2 = 1.25 this is 207.85 / 1.0, about 207.8 N/mm².
  c->fvw_d = (v.fu / sqrt(3.0)) / (v.beta_w * c->safety->gamma_M2);
  // A null derivation stream means that only the value is wanted; it is already stored at this
  // point.
  if (!derivation) return 0;
  Print_OLI_Text(derivation, "%sScherfestigkeit", Line_Prefix);
  Print_OLI_Text(derivation,
                 ":  f╬\\vw,d╬r = (f╬\\u%s╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²",
                 v.modified ? ",mod" : "", Mult_Dot, c->fvw_d);
  Print_OLI_Text(derivation, ",  ╗╬\\w╬r = %.2lf", v.beta_w);
  if (v.modified) {
    Print_OLI_Text(derivation, "\n%s  f╬\\u,mod╬r = 0.25%sf╬\\u╬r+0.75%sf╬\\u,FM╬r = %.1lf N/mm²",
                   Line_Prefix, Mult_Dot, Mult_Dot, v.fu);
    Print_OLI_Text(derivation, ",  f╬\\u,FM╬r = %.1lf N/mm²", v.fu_FM);
  }
  Print_OLI_Text(derivation, ",  f╬\\u╬r = %.1lf N/mm²", v.fu_plate);
  // The plate number is printed only for an unmodified strength, since f_u,mod mixes plate and
  // filler.
  if (!v.modified) Print_OLI_Text(derivation, " (Blech %d)", v.plate);
  Print_OLI_Text(derivation, "\n");
  return 0;
}

int Calc_Connection_Weld_Shear_Strength(Welded_Connection_Record *connection, FILE *document) {
  if (!connection) return 1;
  return Connection_Shear_Strength(connection, document, document);
}

int Calc_Fillet_Weld_Resistance_Simplified(Welded_Connection_Record *connection, FILE *document,
                                           int detail) {
  if (!connection) return 1;
  Welded_Connection_Record *c = connection;
  // The derivation of f_vw,d is printed only from detail 2 on, but a refusal goes to the document
  // at every detail. That is why the two streams are passed separately.
  const int refused = Connection_Shear_Strength(c, detail >= 2 ? document : nullptr, document);
  // N/mm² times mm gives N per mm of weld, and the factor 1000 makes it N/m. With f_vw,d = 207.85
  // and a = 5 mm the result is about 1039 kN/m. After a refusal the product is 0, because fvw_d
  // was cleared.
  c->F_w_Rd = c->fvw_d * c->weld.a * 1000.0;
  if (refused) return 1;
  if (document && detail >= 1) {
    Print_OLI_Text(document, "%sTragfähigkeit der Schweißnaht", Line_Prefix);
    Print_OLI_Text(document, ":  F╬\\w,Rd╬r = f╬\\vw,d╬r%sa", Mult_Dot);
    Print_OLI_Text(document, " = %.2lf kN/m", 0.001 * c->F_w_Rd);
    if (detail == 1)
      Print_OLI_Text(document, ",  f╬\\vw,d╬r = %.1lf N/mm²", c->fvw_d);
    else
      Print_OLI_Text(document, ",  a = %.1lf mm", c->weld.a);
    Print_OLI_Text(document, "\n");
  }
  // A negative resistance is reported through the return value only. The calling check tells it
  // from a refusal by the sign of F_w_Rd and prints the error mark itself.
  return c->F_w_Rd < -0.001 ? 1 : 0;
}

int Calc_Butt_Weld_Resistance_Simplified(Welded_Connection_Record *connection, FILE *document,
                                         int detail) {
  if (!connection) return 1;
  Welded_Connection_Record *c = connection;
  // Cleared before the factors are tested, so a refusal leaves 0 behind.
  c->F_w_Rd = 0.0;
  // The plate with the lower design f_u governs, without the thickness bands.
  const Plate_Record *plate = &c->plate_1;
  int number = 1;
  if (c->plate_1.material.design_fu > c->plate_2.material.design_fu) {
    plate = &c->plate_2;
    number = 2;
  }
  const double fu = plate->material.design_fu;
  const double fu_FM = Weld_Filler_fu(&c->weld);
  const int modified = c->weld.high_strength_filler &&
                       Is_High_Strength_fy(plate->material.design_fy) && fabs(fu - fu_FM) > 0.01;
  if (modified) Refresh_Standard_Factors(c);
  // The butt weld formula contains no correlation factor, so only the safety record and gamma_M2
  // are tested.
  if (Refuse_Weld_Factors(c, 0, 0.0, document)) return 1;
  const double gamma_M2 = c->safety->gamma_M2, a = c->weld.a;
  // 0.765 is 0.85 times 0.9, the product that the printed formula shows in its separate parts.
  const double fu_mod = 0.765 * fu + 0.15 * fu_FM;
  // Without a matched filler, f_u = 360, a = 10 mm and gamma_M2 = 1.25 give 0.9 * 360 * 10 * 1000
  // / 1.25 = 2,592,000 N/m, printed as 2592.00 kN/m.
  c->F_w_Rd = (modified ? fu_mod : 0.9 * fu) * a * 1000.0 / gamma_M2;
  if (document && detail >= 1) {
    Print_OLI_Text(document, "%sTragfähigkeit der Schweißnaht", Line_Prefix);
    if (modified)
      Print_OLI_Text(document, ":  F╬\\w,Rd╬r = f╬\\u,mod╬r%st/└╬\\M2╬r", Mult_Dot);
    else
      Print_OLI_Text(document, ":  F╬\\w,Rd╬r = 0.9%sf╬\\u╬r%st/└╬\\M2╬r", Mult_Dot, Mult_Dot);
    Print_OLI_Text(document, " = %.2lf kN/m", 0.001 * c->F_w_Rd);
    if (detail >= 2) {
      if (modified)
        Print_OLI_Text(document,
                       "\n%s  f╬\\u,mod╬r = 0.85%s(0.9%sf╬\\u╬r)+0.15%sf╬\\u,FM╬r = %.1lf N/mm²",
                       Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, fu_mod);
      else
        Print_OLI_Text(document, ",  f╬\\u╬r = %.1lf N/mm²", fu);
      Print_OLI_Text(document, " (Blech %d)", number);
    }
    Print_OLI_Text(document, "\n");
  }
  return c->F_w_Rd < -0.001 ? 1 : 0;
}

// Resets results only and leaves the input alone. U has to start at 0 because Record_Utilisation
// can only raise it, and status because later steps add bits to it.
static void Clear_Result_Block(Welded_Connection_Record *c) {
  c->status = 0;
  c->sigma_1_w_Ed = c->sigma_2_w_Ed = c->f1w_d = c->f2w_d = 0.0;
  c->F_w_Ed = c->F_w_Rd = c->fvw_d = c->A_w = c->a_erf = c->U = 0.0;
}

int Calc_Weld_Resistance_Simplified(Welded_Connection_Record *connection, FILE *document,
                                    int detail) {
  if (!connection) return 1;
  Clear_Result_Block(connection);
  const Weld_Record *weld = &connection->weld;
  // A butt weld without full penetration is calculated like a fillet weld, with its throat a. Slot
  // and plug welds match neither branch, so they return 0 with the results still cleared.
  if (weld->type == WELD_FILLET || (weld->type == WELD_BUTT && !weld->full_penetration))
    return Calc_Fillet_Weld_Resistance_Simplified(connection, document, detail);
  if (weld->type == WELD_BUTT)
    return Calc_Butt_Weld_Resistance_Simplified(connection, document, detail);
  return 0;
}

// ---- Utilisation lines ---------------------------------------------------

// U = E/R, 1 < U < 1.001 taken as 1; raises the connection's maximum.
static double Record_Utilisation(Welded_Connection_Record *c, double E, double R) {
  // R must not be zero. The callers make sure of it by coming here only with a resistance of at
  // least 0.001.
  double u = E / R;
  // Absorbs rounding noise at the limit: 1.0004 becomes 1 and passes, while 1.002 stays as it is
  // and fails.
  if (u > 1.0 && u < 1.001) u = 1.0;
  // A U below -0.1 marks an error and must not be overwritten by a later, harmless utilisation.
  if (c->U > -0.1 && u > c->U) c->U = u;
  return u;
}

static void Print_Utilisation_End(const Welded_Connection_Record *c, FILE *document,
                                  const char *subscript, double u) {
  Print_OLI_Text(document, "U╬\\%s╬r = %.3lf  %s  1", subscript, u, Relation_Sign_LE(u, 1.0));
  if (!(c->options & WELD_OPTION_NO_MARKERS))
    Print_OLI_Text(document, "  %s", u <= 1.0 ? Verdict_Ok() : Verdict_Not_Ok());
  Print_OLI_Text(document, "\n");
}

static void Force_Utilisation(Welded_Connection_Record *c, FILE *document, const char *subscript) {
  // Recorded before the document is tested, so U is also right when nothing is printed.
  const double u = Record_Utilisation(c, c->F_w_Ed, c->F_w_Rd);
  if (!document) return;
  Print_OLI_Text(document, "%sF╬\\w,Ed╬r = %.2lf kN/m  %s  F╬\\w,Rd╬r = %.2lf kN/m  ê  ",
                 Line_Prefix, 0.001 * c->F_w_Ed, Relation_Sign_LE(c->F_w_Ed, c->F_w_Rd),
                 0.001 * c->F_w_Rd);
  Print_Utilisation_End(c, document, subscript, u);
}

static void Condition_Utilisation(Welded_Connection_Record *c, FILE *document,
                                  const char *subscript, int condition, double sigma,
                                  double strength) {
  const double u = Record_Utilisation(c, sigma, strength);
  if (!document) return;
  Print_OLI_Text(document, "%s╠╬\\%d,w,Ed╬r = %.1lf N/mm²  %s  f╬\\%dw,d╬r = %.1lf N/mm²  ê  ",
                 Line_Prefix, condition, sigma, Relation_Sign_LE(sigma, strength), condition,
                 strength);
  Print_Utilisation_End(c, document, subscript, u);
}

static void Print_Error_Mark(FILE *document, const char *what) {
  if (document)
    Print_OLI_Text(document, "%s╬HFehler╬r: %s < 0 %s\n", Line_Prefix, what, Verdict_Red_Mark());
}

static void Print_Not_Verified(FILE *document, const char *what) {
  if (document)
    Print_OLI_Text(document, "%s%s = 0  ê  Nachweis wird nicht geführt %s\n", Line_Prefix, what,
                   Verdict_Violet_Mark());
}

// ---- Fillet welds --------------------------------------------------------

static int Check_Fillet_Simplified(Welded_Connection_Record *c, FILE *document, int detail,
                                   const char *subscript) {
  // Without a load there is no utilisation. U is set to 1000, which lies above the range that
  // Print_Final_Verdict prints as a number.
  if (c->verify && Calc_Weld_Resultant_Force(c, document, detail)) {
    c->U = 1000.0;
    return 1;
  }
  const int failed = Calc_Fillet_Weld_Resistance_Simplified(c, document, detail);
  // Separates the two reasons for a failure: a refusal has already printed its own error line and
  // left F_w_Rd at 0, whereas a negative resistance has not been reported yet.
  const int negative = c->F_w_Rd < -0.001;
  // With no load to verify, the resistance itself is the result. At detail 0 the calculation has
  // printed nothing, so a short line is added here, except after a refusal.
  if (!c->verify) {
    if (document && detail <= 0 && (!failed || negative))
      Print_OLI_Text(document, "%sTragfähigkeit einer Schweißnaht:  F╬\\w,Rd╬r = %.2lf kN/m\n",
                     Line_Prefix, 0.001 * c->F_w_Rd);
    return failed;
  }
  if (c->F_w_Ed < -0.001) {
    Print_Error_Mark(document, "F╬\\w,Ed╬r");
    return 1;
  }
  if (failed) {
    if (negative) Print_Error_Mark(document, "F╬\\w,Rd╬r");
    return 1;
  }
  // A resistance this close to zero cannot serve as a divisor, so the comparison is left out and U
  // keeps its value.
  if (c->F_w_Rd < 0.001) {
    Print_Not_Verified(document, "F╬\\w,Rd╬r");
    return 0;
  }
  Force_Utilisation(c, document, subscript);
  return 0;
}

static void Print_Modified_fu(FILE *document, const Connection_Weld_Values &v) {
  Print_OLI_Text(document, "\n%s  f╬\\u,mod╬r = 0.25%sf╬\\u╬r+0.75%sf╬\\u,FM╬r = %.1lf N/mm²",
                 Line_Prefix, Mult_Dot, Mult_Dot, v.fu);
}

// EN 1993-1-8, 4.5.3.2
static int Check_Fillet_Directional(Welded_Connection_Record *c, FILE *document, int detail,
                                    const char *subscript) {
  const int verify = c->verify;
  if (verify) {
    // Stresses given as input are used directly. For other kinds of load they have to be
    // calculated first, which must happen before they are read below.
    if (c->load_input != WELD_LOAD_STRESSES && Calc_Weld_Throat_Stresses(c, document, detail)) {
      c->sigma_1_w_Ed = 0.0;
      c->U = 1000.0;
      return 1;
    }
    const double s = c->sigma_perp_Ed, ts = c->tau_perp_Ed, tp = c->tau_par_Ed;
    // Normal stress enters once and both shear stresses threefold. With s = 100, ts = 100 and tp =
    // 0 this is sqrt(10000 + 30000) = 200 N/mm².
    c->sigma_1_w_Ed = sqrt(s * s + 3.0 * (ts * ts + tp * tp));
  }
  const Connection_Weld_Values v = Connection_Weld_Plate(c);
  if (Refuse_Weld_Factors(c, 1, v.beta_w, document)) return 1;
  const double gamma_M2 = c->safety->gamma_M2;
  const int full = document && detail >= 2;

  // Condition 1: the equivalent stress.
  if (full) {
    Print_OLI_Text(document, "%sBedingung 1:\n", Line_Prefix);
    if (verify)
      Print_OLI_Text(document,
                     "%s╠╬\\1,w,Ed╬r = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.1lf "
                     "N/mm²\n",
                     Line_Prefix, PERP, Mult_Dot, PERP, PAR, c->sigma_1_w_Ed);
  }
  // Unlike f_vw,d this is not divided by sqrt(3), because the shear parts already carry the factor
  // 3 on the stress side. For f_u = 360, beta_w = 0.8 and gamma_M2 = 1.25 it is 360 N/mm².
  c->f1w_d = v.fu / (v.beta_w * gamma_M2);
  if (document && detail >= 1) {
    Print_OLI_Text(document, "%sTragfähigkeit einer Kehlnaht (Bed.1):  ", Line_Prefix);
    Print_OLI_Text(document, "f╬\\1w,d╬r = f╬\\u%s╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²",
                   v.modified ? ",mod" : "", Mult_Dot, c->f1w_d);
    if (detail >= 2) {
      if (v.modified) {
        Print_Modified_fu(document, v);
        Print_OLI_Text(document, ",  ╗╬\\w╬r = %.2lf", v.beta_w);
      } else {
        Print_OLI_Text(document, ",  f╬\\u╬r = %.1lf N/mm²", v.fu);
        Print_OLI_Text(document, " (Blech %d)", v.plate);
      }
    }
    Print_OLI_Text(document, "\n");
  }
  // A negative strength stops the check, while one near zero only skips condition 1 and lets
  // condition 2 go on.
  if (verify) {
    if (c->f1w_d < -0.001) {
      Print_Error_Mark(document, "f╬\\1w,d╬r");
      return 1;
    }
    if (c->f1w_d < 0.001)
      Print_Not_Verified(document, "f╬\\1w,d╬r");
    else
      Condition_Utilisation(c, document, subscript, 1, c->sigma_1_w_Ed, c->f1w_d);
  }

  // Condition 2: the normal stress alone.
  if (verify) c->sigma_2_w_Ed = fabs(c->sigma_perp_Ed);
  // With a load to verify, condition 2 is needed only if there is a normal stress. Without one,
  // f2w_d keeps the value it had. When only strengths are wanted, it is always calculated.
  if (!verify || c->sigma_2_w_Ed > 0.001) {
    if (full) {
      Print_OLI_Text(document, "%sBedingung 2:\n", Line_Prefix);
      if (verify)
        Print_OLI_Text(document, "%s╠╬\\2,w,Ed╬r = |╠╬\\%s╬r| = %.1lf N/mm²\n", Line_Prefix, PERP,
                       c->sigma_2_w_Ed);
    }
    // No beta_w here. With f_u = 360 and gamma_M2 = 1.25 this gives 259.2 N/mm². For a normal
    // stress of 100 the utilisation is 0.386; if condition 1 gave 200 / 360 = 0.556, U stays at
    // 0.556.
    c->f2w_d = 0.9 * v.fu / gamma_M2;
    if (document && detail >= 1) {
      Print_OLI_Text(document, "%sTragfähigkeit einer Kehlnaht (Bed.2):  ", Line_Prefix);
      Print_OLI_Text(document, "f╬\\2w,d╬r = 0.9%sf╬\\u╬r / └╬\\M2╬r = %.1lf N/mm²", Mult_Dot,
                     c->f2w_d);
      if (detail >= 2) {
        Print_OLI_Text(document, ",  f╬\\u╬r = %.1lf N/mm²", v.fu);
        Print_OLI_Text(document, " (Blech %d)", v.plate);
      }
      Print_OLI_Text(document, "\n");
    }
    if (verify) {
      if (c->f2w_d < -0.001) {
        Print_Error_Mark(document, "f╬\\2w,d╬r");
        return 1;
      }
      if (c->f2w_d < 0.001)
        Print_Not_Verified(document, "f╬\\2w,d╬r");
      else
        Condition_Utilisation(c, document, subscript, 2, c->sigma_2_w_Ed, c->f2w_d);
    }
  }
  if (!verify && document && detail <= 0) {
    Print_OLI_Text(document, "%sTragfähigkeiten einer Schweißnaht:", Line_Prefix);
    Print_OLI_Text(document, "  f╬\\1w,d╬r = %.1lf N/mm²", c->f1w_d);
    Print_OLI_Text(document, ", f╬\\2w,d╬r = %.1lf N/mm²", c->f2w_d);
    Print_OLI_Text(document, "\n");
  }
  return 0;
}

int Check_Fillet_Weld_Resistance(Welded_Connection_Record *connection, FILE *document, int detail,
                                 const char *subscript) {
  if (!connection) return 1;
  // The subscript ends up in a %s of the utilisation line, so null is replaced by an empty string.
  if (!subscript) subscript = "";
  if (connection->options & WELD_OPTION_DIRECTIONAL)
    return Check_Fillet_Directional(connection, document, detail, subscript);
  return Check_Fillet_Simplified(connection, document, detail, subscript);
}

// ---- Butt welds ----------------------------------------------------------

static void Print_Given_Stresses(const Welded_Connection_Record *c, FILE *document) {
  const double values[3] = {c->sigma_perp_Ed, c->tau_perp_Ed, c->tau_par_Ed};
  const char *symbols[3] = {"╠", "Í", "Í"};
  const char *indices[3] = {PERP, PERP, PAR};
  // The first printed stress is introduced by "mit" and the following ones by a comma. The
  // separator changes only after a value was really printed, so skipped zero stresses do not
  // disturb the list.
  const char *separator = "  mit ";
  for (int i = 0; i < 3; i++) {
    if (fabs(values[i]) <= 0.001) continue;
    Print_OLI_Text(document, "%s%s╬\\%s╬r = %.1lf N/mm²", separator, symbols[i], indices[i],
                   values[i]);
    separator = ", ";
  }
}

// The load on a fully penetrated butt weld as F_w,Ed; 1 when it cannot be
// determined.
static int Butt_Weld_Load(Welded_Connection_Record *c, FILE *document, int detail, double t) {
  // Without the directional option the single stress sigma_w_Ed or the resultant force is the
  // load. With it, the three throat stresses are combined into one equivalent stress and turned
  // back into a force per length, so that both ways end in F_w,Ed and meet the same resistance.
  if (!(c->options & WELD_OPTION_DIRECTIONAL)) {
    if (c->load_input == WELD_LOAD_STRESSES) {
      // A stress of 100 N/mm² on a plate of 10 mm gives 1,000,000 N/m, that is 1000 kN/m.
      c->F_w_Ed = 1000.0 * c->sigma_w_Ed * t;
      if (document && detail >= 1)
        Print_OLI_Text(document, "%sBelastung F╬\\w,Ed╬r = ╠%sa = %.2lf kN/m\n", Line_Prefix,
                       Mult_Dot, 0.001 * c->F_w_Ed);
      return 0;
    }
    // Section forces, or the given force per length.
    return Calc_Weld_Resultant_Force(c, document, detail);
  }
  if (c->load_input != WELD_LOAD_STRESSES && Calc_Weld_Throat_Stresses(c, document, detail)) {
    // Leaves no force from an earlier step behind when the stresses cannot be determined.
    c->F_w_Ed = 0.0;
    return 1;
  }
  const double s = c->sigma_perp_Ed, ts = c->tau_perp_Ed, tp = c->tau_par_Ed;
  const double sigma = sqrt(s * s + 3.0 * (ts * ts + tp * tp));
  if (document && detail >= 1) {
    Print_OLI_Text(document, "%s╠ = (╠╬\\%s╬r² + 3%s(Í╬\\%s╬r² + Í╬\\%s╬r²))╬/1/2╬r = %.1lf N/mm²",
                   Line_Prefix, PERP, Mult_Dot, PERP, PAR, sigma);
    if (detail >= 2 && c->load_input == WELD_LOAD_STRESSES) Print_Given_Stresses(c, document);
    Print_OLI_Text(document, "\n");
  }
  c->F_w_Ed = 1000.0 * sigma * t;
  if (document && detail >= 1)
    Print_OLI_Text(document, "%sBelastung F╬\\w,Ed╬r = ╠%sa = %.2lf kN/m\n", Line_Prefix, Mult_Dot,
                   0.001 * c->F_w_Ed);
  return 0;
}

int Check_Butt_Weld_Resistance(Welded_Connection_Record *connection, FILE *document, int detail,
                               const char *subscript) {
  if (!connection) return 1;
  if (!subscript) subscript = "";
  Welded_Connection_Record *c = connection;
  Weld_Record *weld = &c->weld;
  const double t1 = c->plate_1.t, t2 = c->plate_2.t;
  // An in-line joint is limited by its thinner plate; at any other angle plate 2 is the one welded
  // on and its thickness counts. With t1 = 8 and t2 = 12 this is 8 in line and 12 at 90°.
  const double t = weld->opening_angle < 0.001 ? (t1 < t2 ? t1 : t2) : t2;
  const double a0 = weld->a;
  const int full_penetration = weld->full_penetration;
  if (!full_penetration) {
    // A partial butt weld whose throat fills the plate is fully penetrated.
    const double filled = c->sides == WELD_BOTH_SIDES ? 0.5 * t : t;
    // This return comes before the weld is changed, so the fillet check sees the original throat
    // and nothing has to be restored.
    if (fabs(a0 - filled) > 0.001)
      return Check_Fillet_Weld_Resistance(c, document, detail, subscript);
    if (document && detail >= 2)
      Print_OLI_Text(document, "%sDie Naht ist durchgeschweißt (a = %.1lf mm)\n", Line_Prefix, a0);
  }
  // The weld takes on the full plate thickness for the load and the resistance below, which read
  // it from the record. The original values are written back at the end, so no return may be added
  // in between.
  weld->a = t;
  weld->full_penetration = 1;
  int result = 0;
  if (c->verify && Butt_Weld_Load(c, document, detail, t)) {
    c->U = 1000.0;
    result = 1;
  } else {
    result = Calc_Butt_Weld_Resistance_Simplified(c, document, detail);
    if (c->verify) {
      if (c->F_w_Ed < -0.001) {
        Print_Error_Mark(document, "F╬\\w,Ed╬r");
        result = 1;
      } else if (c->F_w_Ed > 0.001) {
        if (result) {
          // Only the negative case is marked here, since a refusal has already printed its line.
          if (c->F_w_Rd < -0.001) Print_Error_Mark(document, "F╬\\w,Rd╬r");
        } else if (c->F_w_Rd < 0.001) {
          Print_Not_Verified(document, "F╬\\w,Rd╬r");
        } else {
          Force_Utilisation(c, document, subscript);
        }
      }
    }
  }
  weld->a = a0;
  weld->full_penetration = full_penetration;
  return result;
}

// ---- Plug welds ----------------------------------------------------------

static int Check_Plug_Weld(Welded_Connection_Record *c, FILE *document, int detail,
                           const char *subscript) {
  const Weld_Record *weld = &c->weld;
  if (c->verify) {
    if (c->load_input == WELD_LOAD_STRESSES)
      c->F_w_Ed = 1000.0 * c->sigma_w_Ed * weld->a;
    else if (Calc_Weld_Resultant_Force(c, document, detail))
      return 1; // no load, no verdict
  }
  const double d = weld->d;
  // Limits the straight part to zero, so a length below the diameter is treated as a round hole.
  const double extra = weld->l - d > 0.0 ? weld->l - d : 0.0;
  // The area is a circle plus a rectangle, and the perimeter below consists of two half circles
  // and two straight sides. With d = 20 and l = 50 mm, extra is 30, the area 314.2 + 600 = 914.2
  // mm² and the perimeter 62.8 + 60 = 122.8 mm.
  c->A_w = PI * d * d / 4.0 + extra * d;
  const double perimeter = PI * d + 2.0 * extra;
  const int refused = Connection_Shear_Strength(c, detail >= 2 ? document : nullptr, document);
  // Relates the resistance of the area to the length of the edge, so it can be compared with a
  // force per length. In the example 914.2 / 122.8 = 7.44 mm acts like a throat, and f_vw,d =
  // 207.85 gives about 1547 kN/m. A vanishing perimeter yields 0 instead of a division by zero.
  c->F_w_Rd = perimeter > 0.001 ? 1000.0 * c->fvw_d * c->A_w / perimeter : 0.0;
  if (document && detail >= 1) {
    Print_OLI_Text(document,
                   "%swirksame Schweißnahtfläche:  A╬\\w╬r = ╔%sd²/4 + (l-d)%sd = %.2lf cm²\n",
                   Line_Prefix, Mult_Dot, Mult_Dot, 0.01 * c->A_w);
    // The area depends on geometry alone and is printed even after a refusal; the resistance line
    // is not.
    if (!refused) {
      Print_OLI_Text(document,
                     "%sTragfähigkeit bezogen auf die Nahtlänge:  F╬\\w,Rd╬r = "
                     "f╬\\vw,d╬r%sA╬\\w╬r/(╔%sd+2%s(l-d)) = %.2lf kN/m",
                     Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, 0.001 * c->F_w_Rd);
      if (detail == 1) Print_OLI_Text(document, ",  f╬\\vw,d╬r = %.1lf N/mm²", c->fvw_d);
      Print_OLI_Text(document, "\n");
    }
  }
  if (refused) return 1;
  if (c->F_w_Rd < -0.001) {
    if (c->verify && c->F_w_Ed > 0.001) Print_Error_Mark(document, "F╬\\w,Rd╬r");
    return 1;
  }
  if (!c->verify) return 0;
  if (c->F_w_Ed < -0.001) {
    Print_Error_Mark(document, "F╬\\w,Ed╬r");
    return 1;
  }
  // Without an acting force there is nothing to compare, so the check ends without a utilisation
  // line.
  if (c->F_w_Ed <= 0.001) return 0;
  if (c->F_w_Rd < 0.001)
    Print_Not_Verified(document, "F╬\\w,Rd╬r");
  else
    Force_Utilisation(c, document, subscript);
  return 0;
}

// ---- The check of the connection -----------------------------------------

static void Indent(FILE *document, double step) {
  // Moves the indent by a relative step, so each call needs its opposite on the way out. It does
  // nothing without a document, which keeps such pairs balanced.
  if (document) Set_OLI_Indent(Get_OLI_Indent() + step);
}

static void Announce_Angle(FILE *document, int heading, double angle) {
  if (document)
    Print_OLI_Text(document, "%s%sSchweißnahtwinkel ┌ = %.1lf°:\n", Line_Prefix,
                   heading ? "╬H" : "", angle);
}

// At 90° both sides of a joint have the same angle, and up to 0.1° the joint counts as in line. In
// neither case is a second check at the supplementary angle needed.
static int Is_Skew(double angle) {
  return angle > 0.1 && fabs(angle - 90.0) > 0.001;
}

// The check of the weld type; 1 on a calculation error.
static int Check_By_Weld_Type(Welded_Connection_Record *c, FILE *document, int detail,
                              const char *subscript) {
  Weld_Record *weld = &c->weld;
  const int heading = document && detail >= 2;
  const char *title;
  switch (weld->type) {
  case WELD_FILLET:
    title = "Tragfähigkeit einer Kehlnaht";
    break;
  case WELD_SLOT:
    title = "Tragfähigkeit einer Schlitznaht";
    break;
  case WELD_BUTT:
    title = weld->full_penetration ? "Tragfähigkeit einer durchgeschweißten Stumpfnaht"
                                   : "Tragfähigkeit einer nicht durchgeschweißten Stumpfnaht";
    break;
  case WELD_PLUG:
    title = "Tragfähigkeit von Lochschweißungen";
    break;
  // An unknown type leaves before the heading and the indent, and counts as no error.
  default:
    return 0;
  }
  if (heading) {
    Print_OLI_Text(document, "%s╬H%s\n", Line_Prefix, title);
    Indent(document, 0.3);
  }
  const double theta = weld->opening_angle;
  int failed = 0;
  switch (weld->type) {
  case WELD_FILLET:
    // A skew two-sided weld is checked at both of its angles.
    if (c->sides == WELD_BOTH_SIDES && Is_Skew(theta)) {
      Announce_Angle(document, heading, theta);
      failed = Check_Fillet_Weld_Resistance(c, document, detail, subscript);
      if (!failed) {
        weld->opening_angle = 180.0 - theta;
        Announce_Angle(document, heading, weld->opening_angle);
        failed = Check_Fillet_Weld_Resistance(c, document, detail, subscript);
        // Restored whether or not the second check failed, because the filler plate step reads the
        // opening angle afterwards.
        weld->opening_angle = theta;
      }
    } else {
      failed = Check_Fillet_Weld_Resistance(c, document, detail, subscript);
    }
    break;
  case WELD_SLOT:
    failed = Check_Fillet_Weld_Resistance(c, document, detail, subscript);
    break;
  case WELD_BUTT: {
    const int partial_both = !weld->full_penetration && c->sides == WELD_BOTH_SIDES;
    // The first check of a butt weld uses the supplementary angle. An in-line joint keeps its
    // angle, because Check_Butt_Weld_Resistance recognises it by a value below 0.001 and would
    // otherwise take t2 instead of the thinner plate.
    if (theta > 0.1) weld->opening_angle = 180.0 - theta;
    if (partial_both && Is_Skew(weld->opening_angle))
      Announce_Angle(document, heading, weld->opening_angle);
    failed = Check_Butt_Weld_Resistance(c, document, detail, subscript);
    weld->opening_angle = theta;
    // Only a skew, partially penetrated weld on both sides has a second, different angle to check.
    // For theta = 60° the call above ran at 120° and this one runs at 60°.
    if (!failed && partial_both && Is_Skew(theta)) {
      Announce_Angle(document, heading, theta);
      failed = Check_Butt_Weld_Resistance(c, document, detail, subscript);
    }
    break;
  }
  case WELD_PLUG:
    failed = Check_Plug_Weld(c, document, detail, subscript);
    break;
  }
  if (heading) Indent(document, -0.3);
  return failed;
}

// The throat a fillet weld needs to bridge a filler plate of thickness t_p.
static void Check_Filler_Plate(Welded_Connection_Record *c, FILE *document, int detail) {
  const double a = c->weld.a;
  const int full = document && detail >= 2;
  if (document) {
    Print_OLI_Text(document, "%s╬HSchweißen mit Futterblechen\n", Line_Prefix);
    Indent(document, 0.3);
  }
  c->a_erf = 0.0;
  double theta = c->weld.opening_angle;
  if (c->sides == WELD_BOTH_SIDES) {
    // Takes the smaller of the two angles of a two-sided weld: 120° becomes 60°, and 60° stays.
    if (theta > 90.0) theta = 180.0 - theta;
    if (full && fabs(theta - 90.0) > 0.001)
      Print_OLI_Text(document, "%sminimaler Neidungswinkel ┌ = %.0lf°\n", Line_Prefix, theta);
  }
  double a_erf;
  // The throat needed is the present one times its utilisation: a = 5 mm at U = 0.8 needs 4 mm.
  // Without a utilisation, as when no load is verified, the full throat is taken.
  if (c->U >= 0.001) {
    a_erf = c->U * a;
    if (full)
      Print_OLI_Text(document,
                     "%serforderliche Schweißnahtdicke a╬\\erf╬r = U╬\\max╬r%sa = %.1lf mm,  "
                     "U╬\\max╬r = %.3lf\n",
                     Line_Prefix, Mult_Dot, a_erf, c->U);
  } else {
    a_erf = a;
    if (full)
      Print_OLI_Text(document, "%sSchweißnahtdicke a╬\\erf╬r = a = %.1lf mm\n", Line_Prefix, a_erf);
  }
  // The throat needed is at least 3 mm. The slightly lower limit avoids the message for a value
  // that is 3.0 but for rounding.
  if (a_erf < 2.999) {
    if (full)
      Print_OLI_Text(document,
                     "%sNahtdicke a╬\\erf╬r = %.1lf mm < %.1lf mm  ê  a╬\\erf╬r = %.1lf mm\n",
                     Line_Prefix, a_erf, 3.0, 3.0);
    a_erf = 3.0;
  }
  const double cos_half = cos(0.5 * theta * DEG_TO_RAD);
  // At 90° a throat of 4 mm needs a leg of 4 / 0.7071 = 5.66 mm. Near 180° the cosine vanishes,
  // and the throat is then used undivided.
  const double a1 = fabs(cos_half) > 1e-9 ? a_erf / cos_half : a_erf;
  if (full)
    Print_OLI_Text(document,
                   "%serforderliche Schenkellänge der Schweißnaht a╬\\1╬r = a╬\\erf╬r/cos(┌/2) = "
                   "%.1lf mm,  cos(┌/2) = %.3lf\n",
                   Line_Prefix, a1, cos_half);
  const int separate = c->t_p >= a1 - 0.001;
  const char *indent = full ? "  " : "";
  if (!separate) {
    // The weld bridges the filler plate.
    a_erf = (a1 + c->t_p) * cos_half;
    if (full)
      Print_OLI_Text(document,
                     "%sFutterblechdicke < erforderliche Schenkellänge der Schweißnaht  ê  \n",
                     Line_Prefix);
    if (document && detail >= 1)
      Print_OLI_Text(
          document,
          "%s%serforderliche Schweißnahtdicke  a╬\\erf╬r = (a╬\\1╬r+t╬\\p╬r)%scos(┌/2) = "
          "%.1lf mm,  a╬\\1╬r = %.1lf mm\n",
          Line_Prefix, indent, Mult_Dot, a_erf, a1);
  } else {
    if (full)
      Print_OLI_Text(document,
                     "%sFutterblechdicke ‗ erforderliche Schenkellänge der Schweißnaht  ê  \n",
                     Line_Prefix);
    if (document && detail >= 1)
      Print_OLI_Text(document,
                     "%s%sVerbindung der Bauteile mit dem Futterblech mittels separater "
                     "Schweißnähte der Dicke 2 x a╬\\erf╬r = 2 x %.1lf mm.\n",
                     Line_Prefix, indent, a_erf);
  }
  c->a_erf = a_erf;
  if (c->verify) {
    // The same rounding tolerance as for the utilisation applies here. With a = 5 and a needed
    // throat of 6.12 mm, eta is 1.22 and the weld is too thin; a throat of about zero counts as
    // far too thin without being divided by.
    double eta = a > 0.001 ? a_erf / a : 1000.0;
    if (eta > 1.0 && eta < 1.001) eta = 1.0;
    if (document) {
      Print_OLI_Text(document, "%sNahtdicke a = %.1lf mm  %s  a╬\\erf╬r = %.1lf mm", Line_Prefix, a,
                     Relation_Sign_LE(a, a_erf), a_erf);
      if (!(c->options & WELD_OPTION_NO_MARKERS))
        Print_OLI_Text(document, "  %s", eta <= 1.0 ? Verdict_Ok() : Verdict_Not_Ok());
      Print_OLI_Text(document, "\n");
    }
    // U keeps the utilisation of the strength checks, so a throat that is too thin is passed on
    // through status, which the final verdict reads alongside U.
    if (eta > 1.0) c->status |= WELD_STATUS_FAILED;
  } else if (document && detail <= 0) {
    if (separate)
      Print_OLI_Text(document, "%s2 x a╬\\erf╬r = 2 x %.1lf mm\n", Line_Prefix, a_erf);
    else
      Print_OLI_Text(document, "%sa╬\\erf╬r = %.1lf mm\n", Line_Prefix, a_erf);
  }
  Indent(document, -0.3);
}

static void Print_Final_Verdict(const Welded_Connection_Record *c, FILE *document, int detail) {
  if (!c->verify || !c->print_verdict || !document) return;
  const double U = c->U;
  // The limits keep out values that are not a real utilisation: 0 when nothing was compared, -1
  // after an error, and 1000 when the load could not be determined.
  if (detail >= 1 && U > 0.001 && U < 999.999) {
    const char *emphasis = detail >= 2 ? "╬H" : "";
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(document, "%s%smaximale Ausnutzung U╬\\max╬r%s = %.3lf  %s  1  %s\n",
                   Line_Prefix, emphasis, emphasis, U, Relation_Sign_LE(U, 1.0),
                   U <= 1.0 ? Verdict_Ok() : Verdict_Not_Ok());
  }
  // A failure is printed at every detail, the positive verdict only from detail 1 on. The exact
  // comparison with 1.0 relies on Record_Utilisation having rounded values just above the limit
  // down to 1.
  if (U < -0.001 || U > 1.0 || (c->status & WELD_STATUS_FAILED)) {
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(document, "%s╬B%s\n", Line_Prefix, Verdict_Capacity_Not_Assured());
  } else if (detail >= 1) {
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(document, "%s╬B%s\n", Line_Prefix, Verdict_Proof_Ok());
  }
  Print_EC3_Condition_Note(document);
}

// EN 1993-1-8, 4.5 to 4.7
int Check_Welded_Connection(Welded_Connection_Record *connection, FILE *document, int detail,
                            int message_box, const char *subscript) {
  if (!connection) return 1;
  if (!subscript) subscript = "";
  Welded_Connection_Record *c = connection;
  // Comes first, so that no early return can leave results of a previous check in the record.
  Clear_Result_Block(c);

  int input_error = 0;
  if (!c->skip_input_check) {
    input_error = Check_Welded_Connection_Input(c, document, message_box, detail > 1);
  } else if (!c->safety) {
    // Without the input check the missing factors are still an input error.
    if (document)
      Print_OLI_Text(document, "%sTeilsicherheitsbeiwerte fehlen %s\n", Line_Prefix,
                     Verdict_Red_Mark());
    input_error = 1;
  }
  if (input_error) {
    c->status |= WELD_STATUS_FAILED;
    // -1 is the mark for an error: the verdict treats a negative U as not assured, and
    // Record_Utilisation does not replace it.
    c->U = -1.0;
    Print_Final_Verdict(c, document, detail);
    return 1;
  }

  int calculation_error = 0;
  if (!(c->options & WELD_OPTION_VERDICT_ONLY)) {
    if (Check_By_Weld_Type(c, document, detail, subscript)) {
      calculation_error = 1;
      c->status |= WELD_STATUS_FAILED | WELD_STATUS_CALCULATION;
      // Replaces whatever the failed check left in U, including a utilisation already found or the
      // value 1000.
      c->U = -1.0;
    } else if (c->status == 0 && c->weld.type == WELD_FILLET && c->filler_plate) {
      Check_Filler_Plate(c, document, detail);
    }
  }
  Print_Final_Verdict(c, document, detail);
  if (calculation_error) return 1;
  // The return value reports errors, not overloading: a weld with U = 1.3 still returns 0. Callers
  // have to read U and status to learn whether the connection holds.
  return c->U < -0.1 ? 1 : 0;
}
