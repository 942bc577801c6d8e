// The bolted-connection check: order of the checks by fastener kind, the
// titles and utilisation lines all checks share, and the closing verdict.
#include "material/bolted_connection_check.h"

#include "material/bolted_connection.h"
#include "material/pin_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Every result of the record back to 0 before a new check.
void Reset_Results(Bolted_Connection_Record *r) {
  // Without this reset a repeated run would go wrong: flags are only ORed in, and a U_max of -1
  // left by an earlier failure would block Raise_Bolted_U_Max for good.
  r->result_flags = 0;
  r->F_v_Rd = r->F_b_Rd_1 = r->F_b_Rd_ser_1 = r->F_b_Rd_2 = r->F_b_Rd_ser_2 = 0.0;
  r->F_t_Rd = r->B_p_Rd = r->U_interaction = 0.0;
  r->F_p_C = r->F_s_Rd = r->F_s_Rd_ser = 0.0;
  r->N_net_Rd = r->V_eff_Rd = r->N_u_Rd = r->F_b_Rd_resin = 0.0;
  r->M_Rd = r->M_Rd_ser = r->U_VM = 0.0;
  r->sigma_h_Ed_1 = r->f_h_Rd_1 = r->sigma_h_Ed_2 = r->f_h_Rd_2 = 0.0;
  r->V_Rd_cp = r->N_Rd_c = 0.0;
  r->U_max = 0.0;
}

void Indent_By(double step) {
  Set_OLI_Indent(Get_OLI_Indent() + step);
}

// Maximum utilisation and overall verdict; situation is the pin's governing
// load situation (-1 none).
void Print_Closing_Verdict(const Bolted_Check_Run *run, int situation) {
  const Bolted_Connection_Record *r = run->record;
  FILE *doc = run->document;
  if (!doc || !run->verify || !r->summary_switch) return;
  const int failed = r->result_flags & BOLT_CHECK_FAILED;
  const double U_max = r->U_max;
  // A run without failure whose U_max is still 0, because no check produced a utilisation, prints
  // no maximum line.
  if (U_max > 0.001 || failed) {
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(doc, "%s%sMaximale Ausnutzung", Line_Prefix, run->detail > 1 ? "╬H" : "");
    if (U_max <= 0.001 || U_max >= 999.999) {
      if (failed) Print_OLI_Text(doc, " nicht ermittelbar\n");
    } else {
      // The pin check counts load situations from 0 and the text from 1, so situation 0 is printed
      // as "Situation 1".
      if (EC3_NAD_Version != 0 && r->fastener.Kind == BOLT_KIND_PIN && situation >= 0)
        Print_OLI_Text(doc, " (Situation %d)", situation + 1);
      Print_OLI_Text(doc, " U╬\\max╬r = %.3lf  %s  1  %s\n", U_max, Relation_Sign_LE(U_max, 1.0),
                     U_max > 1.0 ? Verdict_Not_Ok() : Verdict_Ok());
      if (r->result_flags & BOLT_CHECK_PIN_GEOMETRY)
        Print_Failure_Message(doc, "Voraussetzungen nicht erfüllt (Geometrie)");
      if (r->result_flags & BOLT_CHECK_THREAD_ENGAGEMENT)
        Print_Failure_Message(doc, "Voraussetzungen nicht erfüllt (Einschraubtiefe)");
    }
  }
  // U_max above 1 counts here even with the failure flag clear, since most checks report an
  // exceeded resistance through U_max alone. The positive verdict appears only at detail 1 and
  // above.
  if (U_max < -0.001 || U_max > 1.0 || failed) {
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(doc, "%s╬B%s\n", Line_Prefix, Verdict_Capacity_Not_Assured());
  } else if (run->detail > 0) {
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(doc, "%s╬B%s\n", Line_Prefix, Verdict_Proof_Ok());
  }
  Print_EC3_Condition_Note(doc);
}

} // namespace

double Begin_Bolted_Check(const Bolted_Check_Run *run, int style, const char *title,
                          const char *suffix, const char *subtitle) {
  FILE *doc = run->document;
  if (!doc) return 0.0;
  // Taken before any step, so End_Bolted_Check can return to it however many steps the style adds.
  // The 0.0 returned without a document is harmless, as End_Bolted_Check then ignores it.
  const double indent = Get_OLI_Indent();
  const int detail = run->detail;
  if (!suffix) suffix = "";
  if (detail > 1) {
    if (style == BOLT_TITLE_STAND_ALONE) {
      Print_OLI_Text(doc, "%s╬H%s\n", Line_Prefix, title);
      if (subtitle) Print_OLI_Text(doc, "%s╬S%s\n", Line_Prefix, subtitle);
    } else {
      // One step before the title and one after it: the text under a two-step title stands 0.6
      // further in, under the other styles 0.3.
      if (style == BOLT_TITLE_TWO_STEPS) Indent_By(0.3);
      Print_OLI_Text(doc, "%s╬_%s%s\n", Line_Prefix, title, suffix);
    }
    Indent_By(0.3);
  } else if (detail == 1) {
    Print_OLI_Text(doc, "%s╬_%s%s\n", Line_Prefix, title,
                   style == BOLT_TITLE_STAND_ALONE ? "" : suffix);
    if (subtitle) Print_OLI_Text(doc, "%s╬S%s\n", Line_Prefix, subtitle);
  } else if (detail == 0) {
    // No line break at detail 0, so whatever is printed next continues behind the colon.
    Print_OLI_Text(doc, "%s%s: ", Line_Prefix, title);
  } else {
    Print_OLI_Text(doc, "%s%s\n", Line_Prefix, title);
  }
  return indent;
}

double Begin_Bolted_Category(const Bolted_Check_Run *run, const char *heading) {
  FILE *doc = run->document;
  if (!doc) return 0.0;
  const double indent = Get_OLI_Indent();
  if (run->detail > 1) {
    Print_OLI_Text(doc, "%s╬H%s\n", Line_Prefix, heading);
    Indent_By(0.3);
  }
  return indent;
}

void End_Bolted_Check(const Bolted_Check_Run *run, double indent) {
  if (run->document) Set_OLI_Indent(indent);
}

void Raise_Bolted_U_Max(Bolted_Connection_Record *record, double U) {
  // U_max starts at 0 and a failure stores exactly -1, so the limit of -0.1 separates the two.
  // Once at -1, no later utilisation can hide the failure.
  if (record->U_max > -0.1 && U > record->U_max) record->U_max = U;
}

void Print_Bolted_Check_Line(const Bolted_Check_Run *run, const Bolted_Check_Line &line, int failed,
                             double E, const char *E_suffix, double R, int angle) {
  Bolted_Connection_Record *r = run->record;
  FILE *doc = run->document;
  // The flags of the line are set in both modes, but U_max drops to -1 only when design forces are
  // compared.
  if (failed || R < -0.001) {
    if (run->verify) {
      if (doc)
        Print_OLI_Text(doc, "%s╬HFehler╬r: %s < 0 %s\n", Line_Prefix, line.failure_symbol,
                       Verdict_Red_Mark());
      r->U_max = -1.0;
    }
    r->result_flags |= line.flags;
    return;
  }
  if (!run->verify) {
    if (doc && run->detail == 0)
      Print_OLI_Text(doc, "%s%s = %.2lf kN\n", Line_Prefix, line.R_symbol, R * 0.001);
    return;
  }
  // A resistance of practically zero means nothing to compare. Leaving here also avoids the
  // division by zero below, and U_max stays as it was.
  if (R < 0.001) {
    if (doc)
      Print_OLI_Text(doc, "%s%s = 0  ê  Nachweis wird nicht geführt %s\n", Line_Prefix,
                     line.R_symbol, Verdict_Violet_Mark());
    return;
  }
  double U = E / R;
  // Rounding must not fail a connection: U = 1.0004 becomes 1.0 and passes, U = 1.002 stays and
  // fails.
  if (U > 1.0 && U < 1.001) U = 1.0;
  const int ok = angle ? U <= 1.001 : U <= 1.0;
  if (doc) {
    Print_OLI_Text(doc, "%s%s%s = %.1lf kN  %s  %s = %.2lf kN  ê  U = %.3lf  %s  1", Line_Prefix,
                   line.E_symbol, E_suffix ? E_suffix : "", E * 0.001, Relation_Sign_LE(E, R),
                   line.R_symbol, R * 0.001, U, Relation_Sign_LE(U, 1.0));
    Print_OLI_Text(doc, "  %s\n", ok ? Verdict_Ok() : Verdict_Not_Ok());
  }
  // Only the angle check turns an exceeded resistance into the failure flag here. For the others a
  // U of 1.2 shows in U_max while the flag stays clear, so callers must look at both.
  if (angle && !ok) r->result_flags |= BOLT_CHECK_FAILED;
  Raise_Bolted_U_Max(r, U);
}

int Check_Bolted_Connection(Bolted_Connection_Record *record, FILE *document, int detail) {
  if (!record) return 1;
  Bolted_Connection_Record *r = record;
  Reset_Results(r);
  const Bolted_Check_Run run = {r, document, detail, r->design_load_switch != 0};
  int situation = -1;

  // Runs before the fastener kind is used for branching, because it also corrects the record.
  // After an input error no resistance is computed, and U_max = -1 makes the closing line say that
  // it cannot be determined.
  if (Check_Bolted_Connection_Input(r, document, 0)) {
    r->result_flags |= BOLT_CHECK_FAILED;
    r->U_max = -1.0;
  } else if (r->fastener.Kind == BOLT_KIND_PIN) {
    Check_Pin_Connection(r, &situation, document, detail);
  } else {
    // All kinds except the pin share the shear block. The blocks work on one record through run,
    // so their order decides which resistances are already filled in when the next one starts.
    Check_Bolted_Shear_Categories(&run);
    switch (r->fastener.Kind) {
    case BOLT_KIND_BOLT:
      Check_Bolted_2mm_Clearance(&run);
      Check_Bolted_Tension_Categories(&run);
      Check_Bolted_Interaction(&run);
      Check_Bolted_Block_Tearing(&run);
      Check_Bolted_Angle(&run);
      Check_Bolted_Thread_Engagement(&run);
      break;
    case BOLT_KIND_RIVET:
      Check_Bolted_Tension_Categories(&run);
      Check_Bolted_Interaction(&run);
      break;
    // Injection bolts get neither tension nor interaction checks; the input echo leaves out their
    // tension lines as well.
    case BOLT_KIND_INJECTION:
      if (r->check_bearing) Check_Bolted_Resin_Bearing(&run);
      break;
    case BOLT_KIND_ANCHOR:
      Check_Bolted_Pry_Out(&run);
      Check_Bolted_Tension_Categories(&run);
      Check_Bolted_Concrete_Cone(&run);
      Check_Bolted_Interaction(&run);
      Check_Bolted_Concrete_Interaction(&run);
      Check_Bolted_Block_Tearing(&run);
      Check_Bolted_Angle(&run);
      break;
    }
  }
  const int result = (r->result_flags & BOLT_CHECK_FAILED) ? 1 : 0;
  Print_Closing_Verdict(&run, situation);
  return result;
}
