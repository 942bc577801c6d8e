// EN 1993-1-8, 6.2.5
// The equivalent T-stub in compression on concrete or grout: input check,
// spread factor (given or by iteration), admissible spread c, effective
// sizes, F_c,Rd and its verification, copy, text block and input echo.
#include "stahl_ec3/anschluss/components/t_stub/t_stub_compression.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "material/concrete.h"
#include "nad/nad_ec2.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekscan.h"

namespace {

// Computes the design compression resistance of a T-stub on concrete and its utilisation, and
// handles defaults, copying, storage and the printed echo of the record. The computation runs the
// input check first, because that check also clamps the given ratio and refreshes f_ck, then goes
// from k to f_jd, c_max, the effective sizes, F_c_Rd and U. The base plate test decides whether
// c_2 or the plate length l_p bounds the second spread. The caller must set Safety_Factors before
// computing, since both init and copy leave it null.
const double TINY = 0.001;
const double MAX_RATIO = 9.0; // A_c1/A_c0, so that k <= 3
// Limit on the passes of the k iteration: if the twentieth pass has not settled, the loop ends and
// the resistance counts as not determinable.
const int MAX_UPDATES = 20;
const double INDENT_STEP = 0.3;

// Moves the list indent relative to its present value. The indent is shared state outside the
// record, so a positive step needs the matching negative one on the same path, or later output
// stays shifted.
void Indent(double step) {
  Set_OLI_Indent(Get_OLI_Indent() + step);
}

// k from a ratio A_c1/A_c0: its square root, at most 3.
double Spread_Factor(double ratio) {
  // A ratio of 4 gives k = 2; a ratio of 12 gives 3 instead of 3.46.
  return ratio > MAX_RATIO ? 3.0 : sqrt(ratio);
}

// One line of the spread listing: the spread before lowering against c_max.
void Print_Spread_Line(FILE *doc, const char *head, double spread, double c_max, const char *sym) {
  // Uses the same tolerance as the choice of c1, c2 and l_eff in the computation, so the line
  // reports a lowering exactly when the computation lowers the spread. With c_max = 61.2, a spread
  // of 145 is shown as lowered to 61.2, while 50 gets the ok mark.
  int lowered = spread > c_max + TINY;
  Print_OLI_Text(doc, "%s", head);
  Print_OLI_Text(doc, " = %.1lf mm  %s  c╬\\max╬r", spread, Relation_Sign_LE(spread, c_max));
  if (lowered)
    Print_OLI_Text(doc, "  ê  %s = %.1lf mm", sym, c_max);
  else
    Print_OLI_Text(doc, "  %s", Verdict_Ok_Violet());
  Print_OLI_Text(doc, "\n");
}

} // namespace

int Is_T_Stub_Compression_Base_Plate(const T_Stub_Compression_Record *stub) {
  // The comparison is strict: c_2 = 0.1 is already a flange. A freshly initialised record has c_2
  // = 0 and therefore counts as a base plate until c_2 is set.
  return stub && stub->c_2 < T_STUB_COMPRESSION_FLANGE_C_2 ? 1 : 0;
}

void Init_T_Stub_Compression(T_Stub_Compression_Record *stub) {
  if (!stub) return;
  // Clearing comes first, because the sub-record inits that follow write their own defaults into
  // the cleared memory. It also sets Ratio_Given to 0, which selects the iteration, and switches
  // off loads and verdict.
  memset(stub, 0, sizeof(*stub));
  Init_Plate_Record(&stub->Plate);
  stub->beta_j = 2.0 / 3.0;
  // The concrete is held in a steel material record, so the general init runs before the concrete
  // defaults are laid over it. f_ck can be taken from design_fy only after both.
  Init_Steel_Material_Record(&stub->Concrete);
  Init_Concrete_Record_Default(&stub->Concrete);
  stub->f_ck = stub->Concrete.design_fy;
  stub->Safety_Factors = nullptr;
}

// Not a pure test: it clamps Ratio_Given and refreshes Concrete and f_ck in the record, and the
// computation relies on these values. It does not stop at the first error, so one run reports
// several input errors together.
int Check_T_Stub_Compression(T_Stub_Compression_Record *stub, FILE *document, int messages,
                             int prefix) {
  if (!stub) return 0;
  const char *text = prefix ? "Äquivalenter T-Stummel (Druck): " : "";
  int error = 0, geometry = 0;

  // A ratio below 1 would mean a spread area smaller than the loaded one. 0.5 becomes 1.0 and 12
  // becomes 9.0, while values up to 0.001 stay untouched because they ask for the iteration.
  if (stub->Ratio_Given > TINY && stub->Ratio_Given < 1.0) stub->Ratio_Given = 1.0;
  if (stub->Ratio_Given > MAX_RATIO) stub->Ratio_Given = MAX_RATIO;

  if (!Is_T_Stub_Compression_Base_Plate(stub)) {
    if (Check_Plate_Record(&stub->Plate, document, messages,
                           PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL, text))
      error = 1;
    // The second side of a flange is bounded by c_2, so c_2 must be a real length here. For a base
    // plate c_2 is below 0.1 by definition, and the plate length is checked in its place.
    if (stub->c_1 < 1.0 || stub->c_2 < 1.0 || stub->t_s < 1.0) geometry = 1;
  } else {
    if (Check_Plate_Record(&stub->Plate, document, messages,
                           PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH | PLATE_MATERIAL, text))
      error = 1;
    if (stub->c_1 < 1.0 || stub->t_s < 1.0 || stub->b_s < 1.0) geometry = 1;
    // The third spread is half of b_p - b_s, so a column plate wider than the base plate would
    // make it negative. An excess of up to 0.001 mm is tolerated.
    if (stub->b_s > stub->Plate.b + TINY) {
      if (document)
        Print_OLI_Text(document, "%sBreite des Stützenblechs > Breite der Fußplatte\n",
                       Line_Prefix);
      if (messages) PrintMessage("Fehler in den Geometriedaten");
      error = 1;
    }
  }
  if (geometry) {
    if (document) Print_OLI_Text(document, "%sFehler in den Geometriedaten\n", Line_Prefix);
    if (messages) PrintMessage("Fehler in den Geometriedaten");
    error = 1;
  }

  // The class is resolved before f_ck is read from it. For a concrete that is not user defined
  // this overwrites whatever f_ck the record held, including one just read from a file; a
  // user-defined concrete keeps its own f_ck.
  Set_Concrete_From_Class(&stub->Concrete);
  if (!stub->Concrete.user_defined) stub->f_ck = stub->Concrete.design_fy;
  // f_ck enters f_cd, which stands in the denominator under the roots for c and c_max, so a
  // strength of zero must not get past this point.
  if (stub->f_ck < 5.0) {
    if (document) Print_OLI_Text(document, "%sBetonfestigkeit f╬\\ck╬r < 5 N/mm²\n", Line_Prefix);
    if (messages) PrintMessage("Betonfestigkeit fck < 5 N/mm²");
    error = 1;
  }

  // Without a factor source, or with factors that are not positive, no
  // resistance can be formed: an input error, before any division.
  const NAD_EC2_Record *ec2 = Get_NAD_EC2_Record();
  // The null tests stand before the member accesses in the same condition and must keep that
  // order. After a passed check the computation uses both factor records without testing them
  // again.
  if (!stub->Safety_Factors || stub->Safety_Factors->gamma_M0 <= 0.0 || !ec2 ||
      ec2->gamma_c[0] <= 0.0 || stub->beta_j <= 0.0) {
    if (document)
      Print_OLI_Text(document, "%sFehler in den Teilsicherheitsbeiwerten\n", Line_Prefix);
    error = 1;
  }

  // Closing line after the individual messages, written once however many errors were found.
  if (document && error)
    Print_OLI_Text(document,
                   "%s╬HFehler in den Eingabedaten. Die Tragfähigkeit kann nicht ermittelt "
                   "werden %s\n",
                   Line_Prefix, Verdict_Red_Mark());
  return error;
}

void Copy_T_Stub_Compression(const T_Stub_Compression_Record *source,
                             T_Stub_Compression_Record *destination) {
  if (!destination) return;
  // The destination is reset even when the source is null, so the caller then gets a default
  // record. The reset also clears Loads_Given, Print_Verdict, Safety_Factors and old results,
  // which have to be set again before a copy is computed.
  Init_T_Stub_Compression(destination);
  if (!source) return;
  Copy_Plate_Record(&source->Plate, &destination->Plate);
  destination->beta_j = source->beta_j;
  Copy_Steel_Material_Record(&source->Concrete, &destination->Concrete);
  destination->Ratio_Given = source->Ratio_Given;
  destination->f_ck = source->f_ck;
  destination->F_c_Ed = source->F_c_Ed;
  destination->c_1 = source->c_1;
  destination->c_2 = source->c_2;
  destination->t_s = source->t_s;
  destination->b_s = source->b_s;
}

int Write_T_Stub_Compression(FILE *file, const T_Stub_Compression_Record *stub) {
  if (!file || !stub) return 1;
  // Block order: version, plate, eight reals, concrete. The reader depends on this order, so a new
  // field needs a higher version and a branch there.
  if (fprintf(file, " %d\n", T_STUB_COMPRESSION_BLOCK_VERSION) < 0) return 1;
  if (Write_Plate_Record(file, &stub->Plate)) return 1;
  if (fprintf(file, " %lf %lf %lf %lf %lf %lf %lf %lf\n", stub->beta_j, stub->Ratio_Given,
              stub->f_ck, stub->F_c_Ed, stub->c_1, stub->c_2, stub->t_s, stub->b_s) < 0)
    return 1;
  // The block carries f_ck in the concrete's first strength field.
  Steel_Material_Record concrete = stub->Concrete;
  concrete.fy1 = stub->f_ck;
  return Write_Steel_Material_Record(file, &concrete);
}

// Fills the record field by field, so after a failure it can hold a mix of new and old values and
// should not be used. Older blocks are shorter; what they lack is derived or left as it was before
// the call.
int Read_T_Stub_Compression(FILE *file, T_Stub_Compression_Record *stub) {
  if (!file || !stub) return 1;
  int version;
  if (fscanf(file, "%d", &version) != 1) return 1;
  if (!Check_Data_Version(version, T_STUB_COMPRESSION_BLOCK_VERSION, 0)) return 1;
  if (Read_Plate_Record(file, &stub->Plate)) return 1;
  // These are the first seven of the eight reals written. b_s is read separately further down,
  // because a version 0 block ends before it.
  if (fscanf(file, "%lf%lf%lf%lf%lf%lf%lf", &stub->beta_j, &stub->Ratio_Given, &stub->f_ck,
             &stub->F_c_Ed, &stub->c_1, &stub->c_2, &stub->t_s) != 7 ||
      !All_Finite({stub->beta_j, stub->Ratio_Given, stub->f_ck, stub->F_c_Ed, stub->c_1, stub->c_2,
                   stub->t_s}))
    return 1;
  // The oldest block has neither b_s nor the concrete. The column plate is taken as wide as the
  // plate, and the length is rebuilt from its parts: t_s = 10, c_1 = 50 and c_2 = 60 give l = 120,
  // so that l - t_s - c_1 returns c_2 again.
  if (version <= 0) {
    stub->b_s = stub->Plate.b;
    stub->Plate.l = stub->t_s + stub->c_1 + stub->c_2;
    return 0;
  }
  if (!Scan_Finite_Real(file, &stub->b_s)) return 1;
  if (version >= 2) {
    if (Read_Steel_Material_Record(file, &stub->Concrete)) return 1;
    // The value from the concrete replaces the f_ck of the group above, so from version 2 on fy1
    // of the material decides.
    stub->f_ck = stub->Concrete.fy1;
  }
  return 0;
}

// Level 0 suppresses the listing, 1 gives the short one and higher levels add formulas and
// intermediate values. Error lines go to the document at any level. A null record returns 0, the
// same value as a verified one.
int Compute_T_Stub_Compression(T_Stub_Compression_Record *stub, FILE *document, int level) {
  if (!stub) return 0;
  FILE *list = (document && level > 0) ? document : nullptr;
  int full = list && level > 1;
  // Old results are cleared before the check, so an early failure cannot leave the resistance or
  // utilisation of a previous run behind.
  stub->Status = 0;
  stub->F_c_Rd = stub->c_max = stub->U_max = 0.0;
  int failed = 0;

  if (Check_T_Stub_Compression(stub, document, 1, 1)) {
    stub->Status |= T_STUB_COMPRESSION_NOT_VERIFIED;
    // The negative utilisation marks an input error and is recognised again in the final verdict
    // below; no resistance is formed on this path.
    stub->U_max = -1.0;
    failed = 1;
  } else {
    int base = Is_T_Stub_Compression_Base_Plate(stub);
    const NAD_EC2_Record *ec2 = Get_NAD_EC2_Record();
    double alpha_cc = ec2->alpha_cc, gamma_c = ec2->gamma_c[0];
    double gamma_M0 = stub->Safety_Factors->gamma_M0;
    const Plate_Record &pl = stub->Plate;
    // Read after the check, which may have changed the record.
    double t_p = pl.t, b_p = pl.b, l_p = pl.l, f_y = pl.material.design_fy;

    if (list) {
      Print_OLI_Text(list, "%s╬HGrenzdruckkraft des T-Stummelflanschs\n", Line_Prefix);
      Indent(INDENT_STEP);
    }
    // For example f_ck = 20, alpha_cc = 0.85 and gamma_c = 1.5 give f_cd = 11.33 N/mm².
    double f_cd = alpha_cc * stub->f_ck / gamma_c;
    if (full) {
      Print_OLI_Text(list, "%sBemessungswert der zul. Betondruckfestigkeit ", Line_Prefix);
      Print_OLI_Text(list, "f╬\\cd╬r");
      Print_OLI_Text(list, " = ║╬\\c╬r%sf╬\\ck╬r/└╬\\c╬r", Mult_Dot);
      Print_OLI_Text(list, " = %.2lf N/mm²", f_cd);
      Print_OLI_Text(list, ",  ║╬\\c╬r = %.2lf,  └╬\\c╬r = %.1lf", alpha_cc, gamma_c);
      Print_OLI_Text(list, "\n");
    }

    // Spread factor k = (A_c1/A_c0)^1/2 <= 3, given or by iteration.
    double k, ratio;
    if (stub->Ratio_Given > TINY) {
      ratio = stub->Ratio_Given;
      k = Spread_Factor(ratio);
    } else {
      // Fixed-point iteration: k gives the spread c, c gives the loaded area, and the area ratio
      // gives the next k. It starts from the largest k, which means the smallest c.
      k = 3.0;
      double previous = MAX_RATIO, A_c0 = 0.0, A_c1 = 0.0;
      int updates = 0, settled = 0;
      ratio = MAX_RATIO;
      for (;;) {
        // Same formula as c_max below, with f_jd written out as beta_j * f_cd * k. With t_p = 20,
        // f_y = 235, beta_j = 2/3, f_cd = 11.33, k = 3 and gamma_M0 = 1 this is 20 * sqrt(235 /
        // 68) = 37.2 mm.
        double c = t_p * sqrt(f_y / (3.0 * stub->beta_j * f_cd * k * gamma_M0));
        double c1 = fmin(stub->c_1, c);
        // The spread cannot reach beyond the plate, so each side takes the smaller of c and the
        // available overhang. For a base plate the second overhang is what remains of l_p.
        double c2 = base ? fmin(l_p - stub->c_1 - stub->t_s, c) : fmin(stub->c_2, c);
        double l = stub->b_s + 2.0 * fmin((b_p - stub->b_s) / 2.0, c);
        double b = c1 + c2 + stub->t_s;
        A_c0 = l * b;
        // The spread area is the loaded one enlarged by t_p in both directions. Continuing with a
        // 300 x 300 base plate, b_s = 200, t_s = 10 and c_1 = 145: l = 274.4 and b = 84.4, so the
        // ratio is 294.4 * 104.4 / (274.4 * 84.4) = 1.327.
        A_c1 = (l + t_p) * (b + t_p);
        ratio = A_c0 > 0.0 ? A_c1 / A_c0 : MAX_RATIO;
        // A first pass already at the start ratio has settled as well.
        if (fabs(ratio - previous) <= TINY) {
          settled = 1;
          break;
        }
        k = Spread_Factor(ratio);
        previous = ratio;
        if (++updates >= MAX_UPDATES) break;
      }
      if (!settled) {
        // Not determinable: F_c,Rd stays -1 and the T-stub is not verified.
        if (document)
          Print_OLI_Text(document, "%sDrucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r",
                         Line_Prefix);
        if (document) Print_OLI_Text(document, " nicht ermittelbar %s\n", Verdict_Red_Mark());
        // The calculation still goes on with the last k, so c_max and the effective sizes are
        // filled and listed; the flag later turns the resistance into -1.
        failed = 1;
      } else if (list) {
        Print_OLI_Text(list, "%sAusbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = %.3lf", Line_Prefix, ratio);
        if (level != 1) Print_OLI_Text(list, " (%d Iter.)", updates + 1);
        Print_OLI_Text(list, ",  A╬\\c0╬r = l╬\\eff╬r%sb╬\\eff╬r = %.2lf cm²", Mult_Dot,
                       A_c0 / 100.0);
        Print_OLI_Text(list, ",  A╬\\c1╬r = (b╬\\eff╬r+t╬\\p╬r)%s(l╬\\eff╬r+t╬\\p╬r) = %.2lf cm²",
                       Mult_Dot, A_c1 / 100.0);
        Print_OLI_Text(list, "\n");
      }
    }

    // From here on a given and an iterated k are treated alike. In the example k = 1.108 gives
    // f_jd = 8.37 N/mm² and c_max = 61.2 mm.
    double f_jd = stub->beta_j * f_cd * k;
    double c_max = t_p * sqrt(f_y / (3.0 * f_jd * gamma_M0));
    stub->c_max = c_max;
    if (list) {
      Print_OLI_Text(list,
                     "%sBemessungswert der Beton-/Mörtelfestigkeit f╬\\jd╬r = "
                     "╗╬\\j╬r%sf╬\\cd╬r%s(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.2lf N/mm²",
                     Line_Prefix, Mult_Dot, Mult_Dot, f_jd);
      if (level == 1) Print_OLI_Text(list, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf", k);
      if (full) {
        // The root is taken again from the ratio because k is already capped, and the listing
        // shows the value before the cap. A given ratio is at most 9 after the check, so only an
        // iterated one can exceed 3 here.
        double root = sqrt(ratio);
        if (root > 3.0) {
          Print_OLI_Text(list, "\n");
          Print_OLI_Text(list,
                         "%s  mit (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf %s 3  ê  "
                         "(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.0lf",
                         Line_Prefix, root, Relation_Sign_LE(root, 3.0), 3.0);
        } else {
          Print_OLI_Text(list, ",  (A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.3lf < 3", k);
        }
      }
      Print_OLI_Text(list, "\n");
      Print_OLI_Text(list,
                     "%szul. Ausbreitungsmaß c╬\\max╬r = t╬\\%s╬r%s(f╬\\y╬r/(3%sf╬\\jd╬r%s"
                     "└╬\\M0╬r)╬/1/2╬r = %.1lf mm",
                     Line_Prefix, base ? "p" : "f", Mult_Dot, Mult_Dot, Mult_Dot, c_max);
      if (full) Print_OLI_Text(list, ",  f╬\\y╬r = %.1lf N/mm²", f_y);
      Print_OLI_Text(list, "\n");
    }

    // Effective spreads, taken from the inputs alike for a given or an
    // iterated k.
    double c1 = stub->c_1 > c_max + TINY ? c_max : stub->c_1;
    double spread2 = base ? l_p - (stub->t_s + stub->c_1) : stub->c_2;
    double c2 = spread2 > c_max + TINY ? c_max : spread2;
    // Up to 0.2 mm difference in width, or 0.1 mm per side, the two plates count as equally wide;
    // l_eff is then b_p and no third spread is listed.
    int with_c3 = b_p - stub->b_s > 0.2;
    double spread3 = 0.5 * (b_p - stub->b_s), l_eff = b_p;
    if (with_c3) l_eff = stub->b_s + 2.0 * (spread3 > c_max + TINY ? c_max : spread3);
    // In the example c1 = c2 = 61.2 and t_s = 10 give b_eff = 132.4, while the side overhang of 50
    // is below c_max and l_eff stays 300.
    double b_eff = c1 + c2 + stub->t_s;
    stub->l_eff = l_eff;
    stub->b_eff = b_eff;
    if (list) {
      char head[160];
      // The label is built first because it carries the line prefix and, for a base plate, the
      // derivation of c_2 from the plate length.
      snprintf(head, sizeof head, "%sc╬\\1╬r", Line_Prefix);
      Print_Spread_Line(list, head, stub->c_1, c_max, "c╬\\1╬r");
      snprintf(head, sizeof head, "%sc╬\\2╬r%s", Line_Prefix,
               base ? " = l╬\\p╬r - t╬\\s╬r - c╬\\1╬r" : "");
      Print_Spread_Line(list, head, spread2, c_max, "c╬\\2╬r");
      if (with_c3) {
        snprintf(head, sizeof head, "%sc╬\\3╬r = 0.5 %s (b╬\\p╬r - b╬\\s╬r)", Line_Prefix,
                 Mult_Dot);
        Print_Spread_Line(list, head, spread3, c_max, "c╬\\3╬r");
      }
      if (level == 1) {
        Print_OLI_Text(list,
                       "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r = %.1lf mm,  "
                       "b╬\\eff╬r = %.1lf mm\n",
                       Line_Prefix, l_eff, b_eff);
      } else {
        char l_text[64] = "";
        if (with_c3) snprintf(l_text, sizeof l_text, " = b╬\\s╬r+2%sc╬\\3╬r", Mult_Dot);
        Print_OLI_Text(list,
                       "%swirksame Länge/Breite des T-Stummelflanschs l╬\\eff╬r%s = %.1lf mm,  "
                       "b╬\\eff╬r = c╬\\1╬r+t╬\\s╬r+c╬\\2╬r = %.1lf mm\n",
                       Line_Prefix, l_text, l_eff, b_eff);
        Print_OLI_Text(list,
                       "%sZur Info: aufnehmbare Teilflächenlast F╬\\Rd,u╬r = A╬\\c0╬r%sf╬\\cd╬r%s"
                       "(A╬\\c1╬r/A╬\\c0╬r)╬/1/2╬r = %.2lf kN",
                       Line_Prefix, Mult_Dot, Mult_Dot, l_eff * b_eff * f_cd * k / 1000.0);
        Print_OLI_Text(list, "  mit  A╬\\c0╬r = l╬\\eff╬r%sb╬\\eff╬r = %.1lf cm²", Mult_Dot,
                       l_eff * b_eff / 100.0);
        Print_OLI_Text(list, "\n");
      }
    }

    // Not determinable (also a resistance that is not a number): -1.
    double F_c_Rd = f_jd * b_eff * l_eff;
    if (!std::isfinite(F_c_Rd)) failed = 1;
    // Catches both the iteration that did not settle and a value that is not finite, so callers
    // have one negative marker to test.
    if (failed) F_c_Rd = -1.0;
    stub->F_c_Rd = F_c_Rd;
    if (list && F_c_Rd > -TINY) {
      Print_OLI_Text(list, "%sDrucktragfähigkeit des T-Stummelflanschs F╬\\c,Rd╬r", Line_Prefix);
      if (full) Print_OLI_Text(list, " = f╬\\jd╬r%sb╬\\eff╬r%sl╬\\eff╬r", Mult_Dot, Mult_Dot);
      Print_OLI_Text(list, " = %.2lf kN\n", F_c_Rd / 1000.0);
    }
    // Takes back the step raised under the heading of the resistance; both depend on list alone,
    // so they stay paired.
    if (list) Indent(-INDENT_STEP);
    if (F_c_Rd < 0.0) failed = 1;

    // A force of zero or below is not verified, and U_max then remains 0.
    if (stub->Loads_Given && stub->F_c_Ed > TINY) {
      if (list) {
        Print_OLI_Text(list, "%s╬HNachweis\n", Line_Prefix);
        Indent(INDENT_STEP);
      }
      if (F_c_Rd < 0.0) {
        if (list)
          Print_OLI_Text(list, "%s╬HFehler╬r: F╬\\c,Rd╬r < 0 %s\n", Line_Prefix,
                         Verdict_Red_Mark());
        failed = 1;
      } else if (F_c_Rd < TINY) {
        if (list)
          Print_OLI_Text(list, "%sF╬\\c,Rd╬r = 0  ê  Nachweis wird nicht geführt %s\n", Line_Prefix,
                         Verdict_Violet_Mark());
      } else {
        double U = stub->F_c_Ed / F_c_Rd;
        // Rounding excess is cut: 1.0005 becomes exactly 1. After this a U above 1 is also above
        // 1.001, so the limit of 1.0 in the verdict agrees with the one that sets failed.
        if (U > 1.0 && U <= 1.0 + TINY) U = 1.0;
        if (list) {
          Print_OLI_Text(list,
                         "%sF╬\\c,Ed╬r = %.1lf kN  %s  F╬\\c,Rd╬r = %.2lf kN  ê  Ausnutzung U = "
                         "%.3lf  %s  1",
                         Line_Prefix, stub->F_c_Ed / 1000.0, Relation_Sign_LE(stub->F_c_Ed, F_c_Rd),
                         F_c_Rd / 1000.0, U, Relation_Sign_LE(U, 1.0));
          Print_OLI_Text(list, "  %s\n", U > 1.0 + TINY ? Verdict_Not_Ok() : Verdict_Ok());
        }
        if (U > stub->U_max) stub->U_max = U;
        if (U > 1.0 + TINY) failed = 1;
      }
      if (list) Indent(-INDENT_STEP);
    }
  }
  if (failed) stub->Status |= T_STUB_COMPRESSION_NOT_VERIFIED;

  if (stub->Loads_Given && document && stub->Print_Verdict) {
    // The negative test catches the -1 left by an input error.
    int not_assured = failed || stub->U_max < -TINY || stub->U_max > 1.0;
    if (level >= 1) {
      // The utilisation line is left out when nothing was verified, after an input error and for
      // values from 999.999 on; the verdict line follows regardless.
      if (stub->U_max > TINY && stub->U_max < 999.999) {
        Add_OLI_Space_Before(INDENT_STEP);
        Print_OLI_Text(document, "%s", Line_Prefix);
        Print_OLI_Text(document, level > 1 ? "╬Hmaximale Ausnutzung U╬\\max╬r╬H"
                                           : "maximale Ausnutzung U╬\\max╬r");
        Print_OLI_Text(document, " = %.3lf  %s  1  %s\n", stub->U_max,
                       Relation_Sign_LE(stub->U_max, 1.0),
                       stub->U_max > 1.0 + TINY ? Verdict_Not_Ok() : Verdict_Ok());
      }
      Add_OLI_Space_Before(INDENT_STEP);
      Print_OLI_Text(document, "%s╬B%s\n", Line_Prefix,
                     not_assured ? Verdict_Capacity_Not_Assured() : Verdict_Proof_Ok());
    } else if (not_assured) {
      Print_OLI_Text(document, "%s╬B%s\n", Line_Prefix, Verdict_Capacity_Not_Assured());
    }
    Print_EC3_Condition_Note(document);
  }
  return (stub->Status & T_STUB_COMPRESSION_NOT_VERIFIED) ? 1 : 0;
}

// Prints the record as it stands and changes nothing. Before a check has run, the ratio is
// therefore shown unclamped and f_ck may not yet match the concrete class.
void Print_T_Stub_Compression_Input(const T_Stub_Compression_Record *stub, FILE *document,
                                    int with_values) {
  if (!stub || !document) return;
  int base = Is_T_Stub_Compression_Base_Plate(stub);
  if (base) {
    Print_OLI_Text(document, "%s╬HFußplatte╬r mit ", Line_Prefix);
    Print_Plate_Record(&stub->Plate, document,
                       PLATE_THICKNESS | PLATE_WIDTH | PLATE_LENGTH | PLATE_MATERIAL, with_values,
                       "p");
  } else {
    Print_OLI_Text(document, "%s╬HT-Stummelflansch╬r mit ", Line_Prefix);
    Print_Plate_Record(&stub->Plate, document, PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL,
                       with_values, "f");
  }
  if (stub->Loads_Given) {
    Print_OLI_Text(document, "%s╬HBelastung\n", Line_Prefix);
    // Indented for the load line alone and taken back inside the same branch, so the next heading
    // starts at the old position.
    Indent(INDENT_STEP);
    Print_OLI_Text(document, "%sBemessungswert der Druckkraft F╬\\c,Ed╬r = %.1lf kN\n", Line_Prefix,
                   stub->F_c_Ed / 1000.0);
    Indent(-INDENT_STEP);
  }
  Print_OLI_Text(document, "%s╬HNachweisparameter\n", Line_Prefix);
  Indent(INDENT_STEP);
  Print_OLI_Text(document, "%sAnschlussbeiwert ╗╬\\j╬r = %.4lf\n", Line_Prefix, stub->beta_j);
  if (stub->Ratio_Given >= TINY)
    Print_OLI_Text(document, "%sLastausbreitungsfaktor A╬\\c1╬r/A╬\\c0╬r = %.3lf\n", Line_Prefix,
                   stub->Ratio_Given);
  else
    Print_OLI_Text(document, "%sLastausbreitungsfaktor n. EC 2-1-1\n", Line_Prefix);
  Print_OLI_Text(document, "%sBeton-/Mörtelgüte ", Line_Prefix);
  Print_Concrete_Record_Checked(&stub->Concrete, document, with_values);
  if (!with_values && !stub->Concrete.user_defined)
    Print_OLI_Text(document, "  ê  f╬\\ck╬r = %.1lf N/mm²\n", stub->f_ck);
  // A base plate shows one spread, because its second one follows from the plate length; it adds
  // b_s, which the flange echo leaves out.
  if (base) {
    Print_OLI_Text(document, "%sAusbreitungsmaß c╬\\1╬r = %.1lf mm", Line_Prefix, stub->c_1);
    Print_OLI_Text(document,
                   ",  Dicke, Breite des Stützenblechs t╬\\s╬r = %.1lf mm,  b╬\\s╬r = %.1lf mm\n",
                   stub->t_s, stub->b_s);
  } else {
    Print_OLI_Text(document, "%sAusbreitungsmaße c╬\\1╬r = %.1lf mm,  c╬\\2╬r = %.1lf mm",
                   Line_Prefix, stub->c_1, stub->c_2);
    Print_OLI_Text(document, ",  Stegdicke t╬\\s╬r = %.1lf mm\n", stub->t_s);
  }
  Indent(-INDENT_STEP);
}
