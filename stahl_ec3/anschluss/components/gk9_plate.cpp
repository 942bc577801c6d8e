// EN 1993-1-8, Table 6.1
// Basic component 9: a plate strip in tension, compression and shear.
#include "stahl_ec3/anschluss/components/gk9_plate.h"

#include <cstring>

#include "material/plate.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"

namespace {

// Inputs below this count as missing, widths within it as equal.
const double INPUT_LIMIT = 0.01;

// Message boxes of the sub-checks: only with a given switch, never in refresh mode.
int Boxes(const int *message_box) {
  return message_box && *message_box && !Refresh_Mode ? 1 : 0;
}

// The title of a block: emphasised above level 1, with a colon at level 1.
// Returns the indent to restore; the block is indented by 0.3 more.
double Open_Block(FILE *document, int detail, const char *title, const char *suffix) {
  // Read before the early return, so the caller gets a valid indent even when no title is printed.
  const double indent = Get_OLI_Indent();
  if (!document || detail < 1) return indent;
  if (detail > 1)
    Print_OLI_Text(document, "%s╬H%s%s\n", Line_Prefix, title, suffix);
  else
    Print_OLI_Text(document, "%s%s%s:\n", Line_Prefix, title, suffix);
  Set_OLI_Indent(indent + 0.3);
  return indent;
}

// The condition has to match that of Open_Block, so that the indent is reset exactly when it was
// changed.
void Close_Block(FILE *document, int detail, double indent) {
  if (document && detail >= 1) Set_OLI_Indent(indent);
}

// The net section of tension and shear counts only strictly inside (0, b).
int Net_Section_Counts(const Gk9_Plate_Tension_Compression_Shear_Record *r) {
  // For b = 280 a net width of 236 counts, but 279.995 does not, since it lies within 0.01 of the
  // gross width.
  return r->Hole_Deduction && r->b_net > INPUT_LIMIT && r->b_net < r->b - INPUT_LIMIT;
}

int Compute_Tension(Gk9_Plate_Tension_Compression_Shear_Record *r, FILE *document, int detail) {
  const double indent =
      Open_Block(document, detail, "Tragfähigkeit eines Blechs mit Zugbeanspruchung", "");
  // Decides whether k and the yield option are handed on. Without a counting net section both go
  // in as 0, although b_net itself is still passed.
  const int net = Net_Section_Counts(r);
  r->N_t_Rd = Calc_Plate_Tension_Resistance(
      r->Material.design_fy, r->Material.design_fu, r->t, r->b, r->b_net, net ? r->k : 0.0,
      net ? r->Net_Yield : 0, r->gamma_M0, r->gamma_M2, document, detail);
  const int status = Check_Component_Resistance(document, r->N_t_Rd);
  Close_Block(document, detail, indent);
  return status;
}

int Compute_Compression(Gk9_Plate_Tension_Compression_Shear_Record *r, FILE *document, int detail) {
  // Large enough for any int: 11 characters before the number, at most 11 for the number, the
  // bracket and the terminator make 24.
  char suffix[32];
  snprintf(suffix, sizeof suffix, " (Q-Klasse %d)", r->Section_Class);
  const double indent =
      Open_Block(document, detail, "Tragfähigkeit eines Blechs mit Druckbeanspruchung", suffix);
  const double gamma_M0 = r->gamma_M0;
  const double f_y = r->Material.design_fy;
  // Class 4 plates buckle locally before they reach yield, so only the effective width carries
  // load. With b_eff = 236, t = 8, f_y = 235 and γM0 = 1.0 the result is 443680 N, printed as
  // 443.68 kN.
  if (r->Section_Class == 4) {
    // Without an effective width N_c_Rd keeps the 0 set at the start of COMPUTE, and the text says
    // that no value can be found.
    if (r->b_eff > INPUT_LIMIT) {
      r->N_c_Rd = gamma_M0 > 0.001 ? r->b_eff * r->t * f_y / gamma_M0 : 0.0;
      if (document) {
        Print_OLI_Text(document, "%sDrucktragfähigkeit N╬\\c,Rd╬r = ", Line_Prefix);
        if (detail > 0) Print_OLI_Text(document, "(A╬\\eff╬r%sf╬\\y╬r) / └╬\\M0╬r = ", Mult_Dot);
        Print_OLI_Text(document, "%.2lf kN", r->N_c_Rd * 0.001);
        if (detail > 1)
          Print_OLI_Text(document, ",  A╬\\eff╬r = b╬\\eff╬r%st = %.2lf cm²,  b╬\\eff╬r = %.1lf mm",
                         Mult_Dot, r->b_eff * r->t * 0.01, r->b_eff);
        Print_OLI_Text(document, "\n");
      }
    } else if (document) {
      Print_OLI_Text(document,
                     "%sDruckbeanspruchbarkeit für Querschnittsklasse %d nicht ermittelbar\n",
                     Line_Prefix, r->Section_Class);
    }
  } else {
    // Oversized and slotted holes are deducted in compression under the newer rules.
    const int net = EC3_NAD_Version != 0 && Net_Section_Counts(r) && r->Compression_Hole > 0;
    // Normal holes are filled by their bolts and pass on the pressure, so the gross width counts.
    // For b = 280, b_net = 236, t = 8, f_y = 235 and γM0 = 1.0 that is 526.40 kN; with slotted
    // holes it falls to 443.68 kN.
    const double width = net ? r->b_net : r->b;
    const char *sub = net ? "╬\\net╬r" : "";
    r->N_c_Rd = gamma_M0 > 0.001 ? width * r->t * f_y / gamma_M0 : 0.0;
    if (document) {
      Print_OLI_Text(document, "%sDrucktragfähigkeit N╬\\c,Rd╬r = ", Line_Prefix);
      if (detail > 0) Print_OLI_Text(document, "(A%s%sf╬\\y╬r) / └╬\\M0╬r = ", sub, Mult_Dot);
      Print_OLI_Text(document, "%.2lf kN", r->N_c_Rd * 0.001);
      if (detail > 1)
        Print_OLI_Text(document, ",  A%s = b%s%st = %.2lf cm²,  b%s = %.1lf mm", sub, sub, Mult_Dot,
                       width * r->t * 0.01, sub, width);
      Print_OLI_Text(document, "\n");
    }
  }
  // Shared by both branches, so a class 4 plate without effective width is judged too, with its
  // resistance of 0.
  const int status = Check_Component_Resistance(document, r->N_c_Rd);
  Close_Block(document, detail, indent);
  return status;
}

int Compute_Shear(Gk9_Plate_Tension_Compression_Shear_Record *r, FILE *document, int detail) {
  const double indent =
      Open_Block(document, detail, "Tragfähigkeit eines Blechs mit Querkraftbeanspruchung", "");
  // Under the newer rules a plate without a counting net section has no
  // net-section check: γM2 = 0 leaves it out.
  double gamma_M2 = r->gamma_M2;
  if (EC3_NAD_Version != 0 && !Net_Section_Counts(r)) gamma_M2 = 0.0;
  r->V_Rd = Calc_Plate_Shear_Resistance(r->Material.design_fy, r->Material.design_fu, r->t, r->b,
                                        r->b_net, r->gamma_M0, gamma_M2, document, detail, "b");
  const int status = Check_Component_Resistance(document, r->V_Rd);
  Close_Block(document, detail, indent);
  return status;
}

} // namespace

void Init_Gk9_Plate_Tension_Compression_Shear(Gk9_Plate_Tension_Compression_Shear_Record *record) {
  if (!record) return;
  // The load case flags end up 0 as well. COMPUTE then checks nothing and returns 0 until at least
  // one of Tension, Compression and Shear is set.
  memset(record, 0, sizeof *record);
  record->genormt = 1;
  Init_Steel_Material_Record(&record->Material);
}

// Corrects the inputs in place and gathers findings without stopping at the first, so one run
// reports them all. It must run before COMPUTE, which reads the corrected widths, k and the design
// strengths.
int Prepare_Gk9_Plate_Tension_Compression_Shear(Gk9_Plate_Tension_Compression_Shear_Record *r,
                                                FILE *document, int additional_info,
                                                int *message_box) {
  (void)additional_info;
  if (!r) return 0;
  int status = 0;
  if (EC3_NAD_Version != 0) {
    // Types 0 to 2 overwrite an entered k. Type 3 keeps the user's value within limits: 1.2
    // becomes 1.0, 0.85 stays, and 0.005 counts as missing and becomes 0.9. Another type leaves k
    // untouched.
    if (r->Hole_Type == 0) {
      r->k = 1.0;
    } else if (r->Hole_Type == 1 || r->Hole_Type == 2) {
      r->k = 0.9;
    } else if (r->Hole_Type == 3) {
      if (r->k > 1.0) r->k = 1.0;
      if (r->k < INPUT_LIMIT) r->k = 0.9;
    }
    // Tests b_net as entered, since the reset to the gross width comes further down. For b = 280 a
    // net width above 279.99 is reported as no real deduction.
    if (r->Compression && r->Compression_Hole > 0) {
      const char *hole = r->Compression_Hole == 1 ? "übergroßes Loch" : "Langloch";
      if (r->b_net < INPUT_LIMIT) {
        Report_Component_Finding_Format(document, message_box, "?",
                                        "Druck - %s: Netto-Blechbreite = 0", hole);
        status = 1;
      } else if (r->b_net > r->b - INPUT_LIMIT) {
        Report_Component_Finding_Format(document, message_box, "!",
                                        "Druck - %s: Netto-Blechbreite ‗ Brutto-Blechbreite", hole);
        status = 1;
      }
    }
  } else {
    // Without the newer rules these choices do not exist, so they are set to fixed values. The
    // former entries are lost, and a later change of EC3_NAD_Version does not bring them back.
    r->Hole_Type = 1;
    r->Compression_Hole = 0;
    r->Net_Yield = 0;
    r->k = 0.9;
  }
  if (r->t < INPUT_LIMIT || r->b < INPUT_LIMIT) status = 1;
  // Stands before the comparison of net and gross width below, so a leftover b_net cannot raise a
  // finding when no holes are deducted.
  if (!r->Hole_Deduction) r->b_net = r->b;
  // An effective width above the gross width is cut back silently, without a finding.
  if (r->b_eff > r->b) r->b_eff = r->b;
  // The class matters in compression alone, so a record for tension or shear may leave it at 0.
  if (r->Compression && (r->Section_Class < 1 || r->Section_Class > 4)) {
    Report_Component_Finding_Format(document, message_box, "!",
                                    "Querschnittsklasse %d nicht zulässig", r->Section_Class);
    status = 1;
  }
  // A net width up to 0.01 mm above the gross one passes as equal: with b = 280, 280.005 is
  // accepted and 280.02 is reported.
  if ((r->Tension || r->Shear) && r->b_net > r->b + INPUT_LIMIT) {
    Report_Component_Finding(document, message_box, "!",
                             "Netto-Blechbreite (unter Lochabzug) > Brutto-Blechbreite");
    status = 1;
  }
  if (Calc_Steel_Material_Design_Values(&r->Material, r->t, document, Boxes(message_box), ""))
    status = 1;
  return status;
}

int Compute_Gk9_Plate_Tension_Compression_Shear(Gk9_Plate_Tension_Compression_Shear_Record *r,
                                                FILE *document, int detail) {
  if (!r) return 1;
  // Cleared first so that a load case that is switched off shows 0 and not the value of an earlier
  // run.
  r->N_t_Rd = r->N_c_Rd = r->V_Rd = 0.0;
  int status = 0;
  // Each selected case runs even if one before it failed, so the document holds all requested
  // resistances; one failure is enough for status 1.
  if (r->Tension && Compute_Tension(r, document, detail)) status = 1;
  if (r->Compression && Compute_Compression(r, document, detail)) status = 1;
  if (r->Shear && Compute_Shear(r, document, detail)) status = 1;
  return status;
}
