// The run of the element checks and their protocol: per element an input
// protocol with drawing, input echo and partial factors, the resistance
// chapter, then the result with the overall verdict, the national-annex
// parameters and the cited standards and literature.
#include "stahl_ec3/anschluss/element_checks/element_check_protocol.h"

#include <cstring>

#include "material/bolted_connection_check.h"
#include "material/bolted_connection_print.h"
#include "nad/nad_sets.h"
#include "nad/nad_standards.h"
#include "nad/nad_tables.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/anschluss/element_checks/element_check_model.h"
#include "stahl_ec3/component_sketch/element_t_stub_drawing.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/sketch/element_bolted_drawing.h"
#include "stahl_ec3/sketch/element_welded_drawing.h"

namespace {

// Three kinds of numbers share this enum: the keys of the standards for the designation and
// citation lookups, the flags for the document and headings, and the bit masks that choose which
// partial factors are printed.
enum {
  STANDARD_EC2_1_1 = 4,
  STANDARD_EC0 = 11,
  STANDARD_EC3_1_1 = 12,
  STANDARD_EC3_1_8 = 13,
  STANDARD_EC2_4 = 34, // anchorage in concrete
  PROTOCOL_FLAGS = 0x380,
  BOOKMARK_PLAIN = 0,
  MASK_WELDED = 0x2,
  MASK_T_STUB = 0x4
};

const double HEADING_SPACE = 0.3;

// Keeps the largest utilisation; once an element failed (negative value)
// the later elements no longer change it.
void Fold_Utilisation(Element_Check_Model *model, double u) {
  // Folding 0.8, 0.6 and 1.2 gives 0.8, 0.8 and 1.2. A following -1 replaces the 1.2 and then
  // stays, even if 1.5 comes after it. Values between -0.001 and 0 do not count as a failure.
  if (model->max_utilisation > -0.001 && (u < -0.001 || u > model->max_utilisation))
    model->max_utilisation = u;
}

// Before the resistance of the T-stub in tension: the note on rows of four
// bolts, the plate width of an extension and the working e_min and m.
void Prepare_T_Stub_Tension(T_Stub_Tension_Record *stub, FILE *document, int extent) {
  if (stub->n_sr == 4) {
    // -1 stands for no variant. Only the dissertation method sets one: 0 for an extension, or the
    // value of Four_Bolt_IH2 for an inner row next to a stiffener.
    int variant = -1;
    if (stub->Four_Bolt_Method == T_STUB_FOUR_BOLT_DISSERTATION) {
      if (stub->Stub_Kind == T_STUB_EXTENSION)
        variant = 0;
      else if (stub->Inner_Row && stub->Next_To_Stiffener)
        variant = stub->Four_Bolt_IH2;
    }
    Print_Four_Bolt_Row_Note(stub->Four_Bolt_Method, variant, document, extent);
  }
  // Has to precede the calculations below, which work on the same stub record.
  if (stub->Stub_Kind == T_STUB_EXTENSION) stub->b_p = stub->Flange_Plate.l;
  // With given effective lengths nothing is derived: e and m are taken over as they were entered.
  // Otherwise the lengths, e_min and m are calculated from the kind of stub. Both branches must
  // fill e_min and m_used before Compute_T_Stub_Tension runs.
  if (stub->Leff_Given) {
    stub->e_min = stub->e;
    if (document && extent > 1) {
      Print_OLI_Text(document,
                     "%sminimaler Abstand der Schraubenachse vom Flanschrand e╬\\min╬r = e = "
                     "%.1lf mm\n",
                     Line_Prefix, stub->e);
      Add_OLI_Space_Before(0.3);
    }
    stub->m_used = stub->m;
  } else {
    // A single bolt row is treated as such whatever the input says. This changes the model's
    // record and must happen before the effective lengths are calculated.
    if (stub->n_b == 1) stub->Single_Row = 1;
    Calc_T_Stub_Effective_Lengths(stub, stub->Stub_Kind, stub->Bolt.d_p, document, extent);
    stub->e_min =
        Calc_T_Stub_e_min(stub->Stub_Kind, 0.0, 0.0, stub->e, stub->e_1, document, extent);
    stub->m_used =
        Calc_T_Stub_m(stub->Stub_Kind, 0.0, 0.0, 0.0, 0.0, stub->m_1, stub->m, document, extent);
  }
  Compute_T_Stub_Tension(stub, document, extent, 0);
}

// The silent run: each active element linked, checked and folded.
void Run_Silently(Element_Check_Model *model) {
  // Link, check and fold follow the same order as in Print_Element_Section, with a null document
  // in place of the output. A change to the calculation in one path is needed in the other, or the
  // silent and the printed utilisation will differ.
  const int extent = model->output.result_extent;
  if (model->bolted_active) {
    // The link comes before the check because it binds the safety factors and the load switch into
    // the record.
    Link_Bolted_Connection(model);
    Check_Bolted_Connection(&model->bolted, nullptr, extent);
    Fold_Utilisation(model, model->bolted.U_max);
  }
  if (model->welded_active) {
    Link_Welded_Connection(model);
    Check_Welded_Connection(&model->welded, nullptr, extent, 1, "");
    Fold_Utilisation(model, model->welded.U);
  }
  if (model->tension_active) {
    Link_T_Stub_Tension(model);
    Prepare_T_Stub_Tension(&model->t_stub_tension, nullptr, extent);
    Fold_Utilisation(model, model->t_stub_tension.U_max);
  }
  if (model->compression_active) {
    Link_T_Stub_Compression(model);
    Compute_T_Stub_Compression(&model->t_stub_compression, nullptr, extent);
    Fold_Utilisation(model, model->t_stub_compression.U_max);
  }
}

// A chapter's start: the open text ended and room reserved.
void Begin_Chapter(FILE *document, float reserve_cm) {
  End_OLI_Text(document);
  OLI_reserveSpaceCM(document, reserve_cm);
}

// The switches over these values handle the compression stub in their default branch, so a new
// element without its own case would be linked, drawn and checked as a compression stub.
enum { ELEMENT_BOLTED, ELEMENT_WELDED, ELEMENT_TENSION, ELEMENT_COMPRESSION };

// Only rivets and pins have their own title. Every other fastener kind, anchors and injection
// bolts included, appears as a bolted connection.
const char *Element_Title(const Element_Check_Model *model, int element) {
  switch (element) {
  case ELEMENT_BOLTED:
    if (model->bolted.fastener.Kind == BOLT_KIND_RIVET) return "Nietverbindung";
    if (model->bolted.fastener.Kind == BOLT_KIND_PIN) return "Bolzenverbindung";
    return "Schraubenverbindung";
  case ELEMENT_WELDED:
    return "Schweißverbindung";
  case ELEMENT_TENSION:
    return "T-Stummel mit Zugbeanspruchung";
  default:
    return "T-Stummel mit Druckbeanspruchung";
  }
}

// One element's section: heading, input protocol, resistance chapter.
void Print_Element_Section(Element_Check_Model *model, int element, FILE *document) {
  const Output_Properties &out = model->output;
  const int extent = out.result_extent;
  switch (element) {
  case ELEMENT_BOLTED:
    // Linking comes first so that the drawing, the input echo and the check all work with the same
    // shared settings.
    Link_Bolted_Connection(model);
    break;
  case ELEMENT_WELDED:
    Link_Welded_Connection(model);
    break;
  case ELEMENT_TENSION:
    Link_T_Stub_Tension(model);
    break;
  default:
    Link_T_Stub_Compression(model);
    break;
  }

  // Reserves 10 cm instead of 3 when a drawing follows.
  Begin_Chapter(document, out.graphics ? 10.0f : 3.0f);
  Print_Heading_Flags(document, 1, BOOKMARK_PLAIN, "%s", Element_Title(model, element));
  Add_OLI_Space_Before(HEADING_SPACE);
  Print_OLI_Text(document, " ╬S%s, NA: %s\n", Get_Standard_Designation(STANDARD_EC3_1_8, 1, 1),
                 Get_NAD_Title());

  // The heading depends on the input echo and the partial factors only. If just graphics are
  // switched on, the drawing follows the element's heading directly.
  if (out.input_parameters || out.safety_factors) {
    Begin_Chapter(document, 3.0f);
    Print_Heading(document, 2, "%s", "Eingabeprotokoll");
    Add_OLI_Space_Before(HEADING_SPACE);
  }
  if (out.graphics) {
    End_OLI_Text(document);
    switch (element) {
    case ELEMENT_BOLTED:
      Draw_Bolted_Connection(&model->bolted, document, out.scale);
      break;
    case ELEMENT_WELDED:
      Draw_Welded_Connection(&model->welded, document, out.scale);
      break;
    case ELEMENT_TENSION:
      // The tension stub gets two drawings, which differ only in the last argument.
      Draw_T_Stub_Tension(&model->t_stub_tension, document, out.scale, 1);
      Draw_T_Stub_Tension(&model->t_stub_tension, document, out.scale, 0);
      break;
    default:
      Draw_T_Stub_Compression(&model->t_stub_compression, document, out.scale);
      break;
    }
  }
  if (out.input_parameters) {
    const int with_values = out.additional_information;
    switch (element) {
    case ELEMENT_BOLTED:
      Print_Bolted_Connection_Input(&model->bolted, document, with_values);
      break;
    case ELEMENT_WELDED:
      Print_Welded_Connection_Input(&model->welded, document, with_values);
      break;
    case ELEMENT_TENSION:
      Print_T_Stub_Tension_Input(&model->t_stub_tension, document, with_values);
      break;
    default:
      Print_T_Stub_Compression_Input(&model->t_stub_compression, document, with_values);
      break;
    }
  }
  if (out.safety_factors) {
    // The start value serves both T-stubs. Bolted and welded connections replace it.
    int mask = MASK_T_STUB;
    if (element == ELEMENT_BOLTED)
      mask = Bolted_Safety_Factor_Mask(model);
    else if (element == ELEMENT_WELDED)
      mask = MASK_WELDED;
    Print_OLI_Text(document, "%s╬HMaterialsicherheitsbeiwerte\n", Line_Prefix);
    // The indent is shared state of the text output, so the same 0.3 has to be taken back after
    // the factors are printed.
    Set_OLI_Indent(Get_OLI_Indent() + 0.3);
    Print_Safety_Factor_Record(&model->safety_factors, document, mask);
    Set_OLI_Indent(Get_OLI_Indent() - 0.3);
  }

  Begin_Chapter(document, 3.0f);
  Print_Heading(document, 2, "%s", "Tragfähigkeit");
  Add_OLI_Space_Before(HEADING_SPACE);
  // The checks calculate and print in one pass. This step must therefore run whichever parts of
  // the protocol are switched off, or the element would be missing from the overall utilisation.
  switch (element) {
  case ELEMENT_BOLTED:
    Check_Bolted_Connection(&model->bolted, document, extent);
    Fold_Utilisation(model, model->bolted.U_max);
    break;
  case ELEMENT_WELDED:
    Check_Welded_Connection(&model->welded, document, extent, 1, "");
    Fold_Utilisation(model, model->welded.U);
    break;
  case ELEMENT_TENSION:
    Prepare_T_Stub_Tension(&model->t_stub_tension, document, extent);
    Fold_Utilisation(model, model->t_stub_tension.U_max);
    break;
  default:
    Compute_T_Stub_Compression(&model->t_stub_compression, document, extent);
    Fold_Utilisation(model, model->t_stub_compression.U_max);
    break;
  }
  Add_OLI_Space_Before(0.3);
}

// The overall result when loads are verified and two or more elements run.
void Print_Result_Chapter(Element_Check_Model *model, FILE *document) {
  // The comparison with 0 turns each switch into 0 or 1, so a stored value such as 2 still counts
  // as one element.
  const int active = (model->bolted_active != 0) + (model->welded_active != 0) +
                     (model->tension_active != 0) + (model->compression_active != 0);
  if (!model->with_loads || active < 2) return;
  const double u = model->max_utilisation;
  const int extent = model->output.result_extent;
  Begin_Chapter(document, 3.0f);
  Print_Heading_Flags(document, 1, BOOKMARK_PLAIN, "%s", "Ergebnis");
  Add_OLI_Space_Before(HEADING_SPACE);
  // The line is left out when there is no utilisation, when a computation failed (negative) and
  // from 999.999 upwards. It compares with 1.0 alone; the tolerance affects only the closing
  // verdict.
  if (u > 0.001 && u < 999.999) {
    Print_OLI_Text(document, "%s╬HMaximale Ausnutzung:  ", Line_Prefix);
    Print_OLI_Text(document, "U╬\\max╬r╬H = %.3lf  %s  1  %s", u, Relation_Sign_LE(u, 1.0),
                   u > 1.0 ? Verdict_Not_Ok() : Verdict_Ok());
    Print_OLI_Text(document, "\n");
  }

  // Failures are counted from the status of each active element and not from the utilisation, so
  // an error is reported even if the maximum looks acceptable. Switched-off elements are skipped,
  // since their status may stem from an earlier run.
  int errors = 0;
  if (model->bolted_active && (model->bolted.result_flags & BOLT_CHECK_FAILED)) {
    Print_OLI_Text(document, "%sFehler - Schraubenverbindung %s\n", Line_Prefix,
                   Verdict_Red_Mark());
    errors++;
  }
  if (model->welded_active && model->welded.status) {
    Print_OLI_Text(document, "%sFehler - Schweißverbindung %s\n", Line_Prefix, Verdict_Red_Mark());
    errors++;
  }
  if (model->tension_active && model->t_stub_tension.T_Stub_Status) {
    Print_OLI_Text(document, "%sFehler - T-Stummel unter Zugbelastung %s\n", Line_Prefix,
                   Verdict_Red_Mark());
    errors++;
  }
  // Kept apart from the count because an error here decides the verdict before the utilisation is
  // looked at.
  const int compression_error = model->compression_active && model->t_stub_compression.Status != 0;
  if (compression_error) {
    Print_OLI_Text(document, "%sFehler - T-Stummel unter Druckbelastung %s\n", Line_Prefix,
                   Verdict_Red_Mark());
    errors++;
  }

  // Given in percent: with 3 the limit becomes 1 + 3/100 = 1.03, so a utilisation of 1.02 passes
  // with the tolerance noted, while 1.05 does not.
  const double tolerance = model->output.tolerance;
  const char *verdict = nullptr;
  int with_tolerance = 0;
  if (compression_error) {
    verdict = Verdict_Capacity_Not_Assured();
  } else if (u > 1.0 || u < -0.001) {
    // Errors and a negative utilisation are tested before the tolerance. A negative value would
    // otherwise lie below the raised limit and pass.
    if (errors || u < 0.0)
      verdict = Verdict_Capacity_Not_Assured();
    else if (u < 1.0 + tolerance / 100.0) {
      verdict = Verdict_Proof_Ok();
      with_tolerance = 1;
    } else {
      verdict = Verdict_Capacity_Not_Assured();
    }
  } else if (errors) {
    verdict = Verdict_Capacity_Not_Assured();
  } else if (extent > 0) {
    // With result extent 0 the verdict stays null and no closing line appears for a plain pass.
    // Failures and a pass within the tolerance are stated at any extent.
    verdict = Verdict_Proof_Ok();
  }
  if (verdict) {
    Add_OLI_Space_Before(0.3);
    if (with_tolerance)
      Print_OLI_Text(document, "%s╬B%s╬r  (%.0lf%% Toleranz)\n", Line_Prefix, verdict, tolerance);
    else
      Print_OLI_Text(document, "%s╬B%s\n", Line_Prefix, verdict);
  }
  Add_OLI_Space_Before(0.3);
}

void Print_NAD_Chapter(const Element_Check_Model *model, FILE *document) {
  if (!model->output.nad_parameters) return;
  Begin_Chapter(document, 3.0f);
  Print_Heading_Flags(document, 1, BOOKMARK_PLAIN, "%s",
                      "Ausgewählte Bemessungsparameter des nationalen Anhangs");
  Add_OLI_Space_Before(HEADING_SPACE);
  Print_NAD_EC3_1_Table(document);
  // The concrete parameters matter only to the compression stub, so their table depends on its
  // switch.
  if (model->compression_active) Write_EC2_NAD_Table(document);
}

// The citation lines of one standard and the space after them.
void Print_Standard(FILE *document, int number) {
  const char *lines[NAD_CITATION_LINES];
  const int count = Get_Standard_Citation(number, lines);
  // The second condition keeps the loop inside the array even if the lookup reports more lines
  // than it can hold. A count of 0 prints neither text nor space.
  for (int k = 0; k < count && k < NAD_CITATION_LINES; k++)
    Print_OLI_Text(document, "%s%s\n", Line_Prefix, lines[k]);
  if (count > 0) Add_OLI_Space_Before(0.3);
}

void Print_Standards_Chapter(const Element_Check_Model *model, FILE *document) {
  if (!model->output.standards) return;
  Begin_Chapter(document, 3.0f);
  Print_Heading_Flags(document, 1, BOOKMARK_PLAIN, "%s", "Vorschriften");
  Add_OLI_Space_Before(HEADING_SPACE);
  Print_Standard(document, STANDARD_EC0);
  Print_Standard(document, STANDARD_EC3_1_1);
  Print_Standard(document, STANDARD_EC3_1_8);
  if (model->compression_active) Print_Standard(document, STANDARD_EC2_1_1);
  // The anchorage standard is cited only under the newer rules and only when the active bolted
  // connection uses anchors.
  if (EC3_NAD_Version && model->bolted_active && model->bolted.fastener.Kind == BOLT_KIND_ANCHOR)
    Print_Standard(document, STANDARD_EC2_4);
  if (model->tension_active && model->t_stub_tension.n_sr == 4) {
    const char *literature =
        Get_Four_Bolt_Method_Literature(model->t_stub_tension.Four_Bolt_Method);
    Print_OLI_Text(document, "%s", Line_Prefix);
    // Every further line of the entry starts with the line prefix too.
    for (const char *line = literature; line && *line;) {
      const char *end = strchr(line, '\n');
      if (!end) {
        Print_OLI_Text(document, "%s", line);
        break;
      }
      // The precision limits the output to the current line, so the text needs neither copying nor
      // changing. It must be an int, hence the cast.
      Print_OLI_Text(document, "%.*s\n%s", static_cast<int>(end - line), line, Line_Prefix);
      line = end + 1;
    }
    Print_OLI_Text(document, "\n");
    Add_OLI_Space_Before(0.3);
  }
}

// The result chapter has to follow the element sections, because these fill the maximum
// utilisation and the status values it evaluates.
void Run_With_Document(Element_Check_Model *model, FILE *document) {
  if (model->bolted_active) Print_Element_Section(model, ELEMENT_BOLTED, document);
  if (model->welded_active) Print_Element_Section(model, ELEMENT_WELDED, document);
  if (model->tension_active) Print_Element_Section(model, ELEMENT_TENSION, document);
  if (model->compression_active) Print_Element_Section(model, ELEMENT_COMPRESSION, document);
  End_OLI_Text(document);
  Print_Result_Chapter(model, document);
  Print_NAD_Chapter(model, document);
  Print_Standards_Chapter(model, document);
}

} // namespace

// Must be called before each check, as the record keeps its own copies of the shared switches and
// a pointer to the model's safety factors. A later change of a model switch reaches the record
// only through a new call.
void Link_Bolted_Connection(Element_Check_Model *model) {
  if (!model) return;
  Bolted_Connection_Record &bolted = model->bolted;
  bolted.single_material = model->single_material;
  bolted.design_load_switch = model->with_loads;
  bolted.summary_switch = 1;
  bolted.safety = &model->safety_factors;
  bolted.k2_switch = 0;
}

void Link_Welded_Connection(Element_Check_Model *model) {
  if (!model) return;
  Welded_Connection_Record &welded = model->welded;
  welded.single_material = model->single_material;
  welded.verify = model->with_loads;
  welded.print_verdict = 1;
  welded.safety = &model->safety_factors;
}

// Each fastener kind has a base mask: 0x1, rivets 0x11, injection bolts 0x21, pins 0x41. For bolts
// and injection bolts, shear category B adds 0x80 and category C adds 0x100. The model must not be
// null here, unlike in the link functions.
int Bolted_Safety_Factor_Mask(const Element_Check_Model *model) {
  const Bolted_Connection_Record &r = model->bolted;
  const int shear_b = r.shear_category == BOLT_CATEGORY_B;
  const int shear_c = r.shear_category == BOLT_CATEGORY_C;
  switch (r.fastener.Kind) {
  case BOLT_KIND_BOLT: {
    const int mask = shear_b ? 0x81 : (shear_c ? 0x101 : 0x1);
    // All three conditions have to hold for the extra bit. Together with shear category C this
    // gives 0x101 | 0x200 = 0x301.
    const int controlled =
        r.tension_category == BOLT_CATEGORY_E && r.fastener.Preloaded && r.fastener.Friction_Grip;
    return controlled ? mask | 0x200 : mask;
  }
  case BOLT_KIND_RIVET:
    return 0x11;
  case BOLT_KIND_INJECTION:
    return shear_b ? 0xa1 : (shear_c ? 0x121 : 0x21);
  case BOLT_KIND_PIN:
    return 0x41;
  // Anchors have no case of their own and get the base mask here.
  default:
    return 0x1;
  }
}

void Run_Element_Checks(Element_Check_Model *model, FILE *document) {
  if (!model) return;
  Set_EC3_NAD_Version(model->nad_version);
  // The flag is global and is raised by violated conditions, so one left over from an earlier
  // calculation has to be cleared before the checks.
  EC3_Condition_Pending = 0;
  // Fold_Utilisation only raises the value or holds a failure. Without this reset, a repeated run
  // would keep the old maximum or the old error.
  model->max_utilisation = 0.0;
  if (document) OLI_setFlags(document, PROTOCOL_FLAGS);
  // Runs after the rule edition is set and before any element is linked to the factors, so every
  // check finds them up to date.
  Update_Safety_Factor_Record(&model->safety_factors);
  if (!document) {
    Run_Silently(model);
    return;
  }
  Print_Vorbemerkungen(document, model->output.remarks);
  Run_With_Document(model, document);
  End_OLI_Text(document);
  // Paragraph settings outlive the run, so they are reset here for whatever is printed next.
  Reset_OLI_Para_Props();
}
