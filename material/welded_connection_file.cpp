// The welded connection's copy, its block in a data file with the upgrade of
// older blocks, and the print of its input into the output list.
#include <cmath>
#include <cstring>

#include "material/welded_connection.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"

// Copies a welded connection, stores it as a versioned text block, reads such a block back and
// prints the input as German lines in the output list. Writer and reader walk through the same
// sequence of values, and the version number at the front tells the reader which values are
// present and which need converting to the present meaning. Weld and plates are handled by their
// own routines, called from here in a fixed order. The print writes weld, plates and method itself
// and then hands over to one helper per load input; these helpers share the list's current indent
// with it and close the level that it opened.
enum { WELDED_CONNECTION_BLOCK_VERSION = 7 };

// Source and destination must be different records, because the destination is initialised before
// the source is read. What is not assigned below stays as initialised: verify, print_verdict,
// skip_input_check, kept_int_2, the safety pointer, l_eff and the result block. A caller that
// needs these in the copy has to set them afterwards.
void Copy_Welded_Connection_Record(const Welded_Connection_Record *source,
                                   Welded_Connection_Record *destination) {
  if (!destination) return;
  Init_Welded_Connection_Record(destination);
  if (!source) return;
  Welded_Connection_Record *d = destination;
  Copy_Weld_Record(&source->weld, &d->weld);
  Copy_Plate_Record(&source->plate_1, &d->plate_1);
  Copy_Plate_Record(&source->plate_2, &d->plate_2);
  d->sides = source->sides;
  d->filler_plate = source->filler_plate;
  d->t_p = source->t_p;
  d->options = source->options;
  d->load_input = source->load_input;
  d->N_Ed = source->N_Ed;
  d->M_p_Ed = source->M_p_Ed;
  d->M_s_Ed = source->M_s_Ed;
  d->V_p_Ed = source->V_p_Ed;
  d->V_s_Ed = source->V_s_Ed;
  d->F_Ed_sigma_perp = source->F_Ed_sigma_perp;
  d->F_Ed_tau_perp = source->F_Ed_tau_perp;
  d->F_Ed_tau_par = source->F_Ed_tau_par;
  d->sigma_perp_Ed = source->sigma_perp_Ed;
  d->tau_perp_Ed = source->tau_perp_Ed;
  d->tau_par_Ed = source->tau_par_Ed;
  d->F_w_Ed_given = source->F_w_Ed_given;
  d->sigma_w_Ed = source->sigma_w_Ed;
  d->kept_int_1 = source->kept_int_1;
  d->kept_real_1 = source->kept_real_1;
  d->single_material = source->single_material;
}

// The order of the values is the file format: a new value belongs at the end, with a higher block
// version and a matching version test in the reader. Reals are written with six decimals, so
// smaller fractions are lost. A failure part way through leaves an incomplete block in the stream.
int Write_Welded_Connection_Record(FILE *file, const Welded_Connection_Record *connection) {
  if (!file || !connection) return 1;
  const Welded_Connection_Record *c = connection;
  if (fprintf(file, " %d\n", WELDED_CONNECTION_BLOCK_VERSION) < 0) return 1;
  if (Write_Weld_Record(file, &c->weld) || Write_Plate_Record(file, &c->plate_1) ||
      Write_Plate_Record(file, &c->plate_2))
    return 1;
  // The third plate only carries the filler-plate thickness.
  Plate_Record filler;
  // The filler goes out as a complete plate record, so the reader has to consume a complete plate
  // here as well before the options follow.
  Init_Plate_Record(&filler);
  filler.t = c->t_p;
  if (Write_Plate_Record(file, &filler)) return 1;
  // The order differs from that of the struct: V_p_Ed comes before M_s_Ed, and M_p_Ed is missing
  // here because it is written near the end of the block, where the reader expects it from version
  // 4 on.
  if (fprintf(file, " %d %d %lf %lf %lf %lf %lf %lf %lf", c->options, c->load_input, c->N_Ed,
              c->V_p_Ed, c->M_s_Ed, c->V_s_Ed, c->F_Ed_sigma_perp, c->F_Ed_tau_perp,
              c->F_Ed_tau_par) < 0)
    return 1;
  if (fprintf(file, " %lf %lf %lf %lf %lf %d %d", c->sigma_perp_Ed, c->tau_perp_Ed, c->tau_par_Ed,
              c->F_w_Ed_given, c->sigma_w_Ed, c->sides, c->filler_plate) < 0)
    return 1;
  if (fprintf(file, " %lf %d %lf\n", c->M_p_Ed, c->kept_int_1, c->kept_real_1) < 0) return 1;
  // Catches an error flag set on the stream by any earlier write, including those inside the weld
  // and plate routines.
  return ferror(file) ? 1 : 0;
}

// The record is not initialised here. Values that an older block lacks, such as M_p_Ed before
// version 4 or the kept values before version 7, stay as the caller left them, and so does verify,
// which the block does not hold. After a return of 1 the record may be partly overwritten.
int Read_Welded_Connection_Record(FILE *file, Welded_Connection_Record *connection) {
  if (!file || !connection) return 1;
  Welded_Connection_Record *c = connection;
  int version = 0;
  if (fscanf(file, "%d", &version) != 1) return 1;
  if (!Check_Data_Version(version, WELDED_CONNECTION_BLOCK_VERSION, 0)) return 1;
  if (Read_Weld_Record(file, &c->weld) || Read_Plate_Record(file, &c->plate_1) ||
      Read_Plate_Record(file, &c->plate_2))
    return 1;
  Plate_Record filler;
  Init_Plate_Record(&filler);
  if (Read_Plate_Record(file, &filler)) return 1;
  c->t_p = filler.t;
  if (fscanf(file, "%d%d%lf%lf%lf", &c->options, &c->load_input, &c->N_Ed, &c->V_p_Ed,
             &c->M_s_Ed) != 5)
    return 1;
  // The sixth number is read into a local variable first, because its meaning depends on the
  // version.
  double sixth = 0.0;
  if (fscanf(file, "%lf", &sixth) != 1) return 1;
  if (version <= 0) {
    // The oldest block held the weld length in this place.
    c->weld.l_w = sixth;
    // The old block has no shear force perpendicular to the weld, so it is set to zero explicitly
    // instead of keeping an earlier value of the record.
    c->V_s_Ed = 0.0;
  } else {
    c->V_s_Ed = sixth;
  }
  if (fscanf(file, "%lf%lf%lf", &c->F_Ed_sigma_perp, &c->F_Ed_tau_perp, &c->F_Ed_tau_par) != 3)
    return 1;
  if (fscanf(file, "%lf%lf%lf%lf%lf", &c->sigma_perp_Ed, &c->tau_perp_Ed, &c->tau_par_Ed,
             &c->F_w_Ed_given, &c->sigma_w_Ed) != 5)
    return 1;
  // Blocks 0 and 1 end after the stresses. The side is therefore assumed, and a filler plate is
  // taken as present when its thickness exceeds 0.1 mm; version 2 stores the side but still
  // derives the filler plate in the same way.
  if (version < 2) {
    c->sides = WELD_BOTH_SIDES;
    c->filler_plate = c->t_p > 0.1;
  } else {
    if (fscanf(file, "%d", &c->sides) != 1) return 1;
    // Blocks 2 to 5 stored the opposite meaning.
    if (version <= 5) c->sides = c->sides == 0 ? 1 : 0;
    if (version == 2)
      c->filler_plate = c->t_p > 0.1;
    else if (fscanf(file, "%d", &c->filler_plate) != 1)
      return 1;
    if (version >= 4 && fscanf(file, "%lf", &c->M_p_Ed) != 1) return 1;
    if (version >= 7 && fscanf(file, "%d%lf", &c->kept_int_1, &c->kept_real_1) != 2) return 1;
  }
  // Only forces per length on a two-sided weld are converted. With version 4, a stored side of 1
  // has just become WELD_BOTH_SIDES, and a force of 100000 N/m is taken over as 200000 N/m.
  // Section forces and stresses keep their stored values.
  if (version <= 4 && c->sides == WELD_BOTH_SIDES && c->load_input == WELD_LOAD_FORCES) {
    // The stored forces were those at the weld root of one weld.
    c->F_Ed_sigma_perp *= 2.0;
    c->F_Ed_tau_perp *= 2.0;
    c->F_Ed_tau_par *= 2.0;
    c->F_w_Ed_given *= 2.0;
    // The user is told because the numbers differ from those once entered; in Refresh_Mode the
    // conversion happens without the message.
    if (!Refresh_Mode)
      PrintMessage("*** Die Bemessungskräfte in der Nahtwurzel werden nun auf die gesamte "
                   "Nahtlänge bezogen. ***");
  }
  // Has to run before the option bit is set below, since afterwards the test could not tell a
  // record that lacked it. The notice concerns only one-sided welds with section forces whose
  // loads are verified.
  if (c->verify && c->load_input == WELD_LOAD_SECTION_FORCES && c->sides > 0 &&
      !(c->options & WELD_OPTION_ECCENTRIC) && !Refresh_Mode)
    PrintMessage("Einseitige Schweißnaht:\nZusatzspannungen aus Lastexzentrizität werden jetzt "
                 "immer berücksichtigt");
  c->options |= WELD_OPTION_ECCENTRIC;
  // The block does not keep the plates' strengths for their thickness:
  // derived again, so that a print of the record read shows them.
  Derive_Plate_Design_Strengths(&c->plate_1);
  Derive_Plate_Design_Strengths(&c->plate_2);
  return 0;
}

// Moves the indent relative to its current value. The setting belongs to the output list and
// outlives the call, so steps have to cancel out over a complete print.
static void Indent(double step) {
  Set_OLI_Indent(Get_OLI_Indent() + step);
}

// One load line when the value is not zero.
static void Print_Load(FILE *document, double value, const char *format, double factor) {
  if (fabs(value) > 0.001) Print_OLI_Text(document, format, Line_Prefix, value * factor);
}

// Like Print_Load, with an index mark placed between line prefix and value; the format must take
// its arguments in that order. The threshold applies to the stored value before scaling, and
// negative loads are printed too. With factor 0.001, 25000 N appears as 25.00 kN.
static void Print_Indexed_Load(FILE *document, double value, const char *format, const char *index,
                               double factor) {
  if (fabs(value) > 0.001) Print_OLI_Text(document, format, Line_Prefix, index, value * factor);
}

// The caller has already indented by 0.3 for the verification block. This helper adds 0.3 for its
// load lines and takes back 0.6 at the end, which closes both levels; the early return for slot
// and plug welds has to do the same.
static void Print_Section_Forces(const Welded_Connection_Record *c, FILE *document) {
  // For slot and plug welds only the two shear forces are listed; a normal force or moment in the
  // record does not appear.
  if (c->weld.type == WELD_SLOT || c->weld.type == WELD_PLUG) {
    Print_OLI_Text(document, "%sBemessungsschnittgrößen im Anschlussblech 1", Line_Prefix);
    Print_OLI_Text(document, "\n");
    Indent(0.3);
    Print_Indexed_Load(document, c->V_p_Ed,
                       "%sQuerkraft parallel zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n",
                       Parallel_Mark, 0.001);
    Print_Indexed_Load(document, c->V_s_Ed,
                       "%sQuerkraft senkrecht zur Nahtlängsachse  V╬\\%s,Ed╬r = %.2lf kN\n",
                       Perpendicular_Mark, 0.001);
    Indent(-0.6);
    return;
  }
  Print_OLI_Text(document, "%sBemessungsschnittgrößen im Anschlussblech 2", Line_Prefix);
  Print_OLI_Text(document, "\n");
  Indent(0.3);
  Print_Load(document, c->N_Ed, "%sNormalkraft  N╬\\Ed╬r = %.2lf kN\n", 0.001);
  Print_Indexed_Load(document, c->M_p_Ed,
                     "%sBiegemoment parallel zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n",
                     Parallel_Mark, 0.001);
  Print_Indexed_Load(document, c->M_s_Ed,
                     "%sBiegemoment senkrecht zur Nahtachse  M╬\\%s,Ed╬r = %.2lf kNm\n",
                     Perpendicular_Mark, 0.001);
  Print_Indexed_Load(document, c->V_p_Ed,
                     "%sQuerkraft parallel zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n", Parallel_Mark,
                     0.001);
  Print_Indexed_Load(document, c->V_s_Ed,
                     "%sQuerkraft senkrecht zur Nahtachse  V╬\\%s,Ed╬r = %.2lf kN\n",
                     Perpendicular_Mark, 0.001);
  // The remark on the side appears only when a normal force or a moment parallel to the weld axis
  // is present. Shear forces or M_s_Ed alone do not bring it up.
  if (c->sides > 0 && (fabs(c->N_Ed) > 0.001 || fabs(c->M_p_Ed) > 0.001)) {
    if (c->options & WELD_OPTION_ECCENTRIC)
      Print_OLI_Text(document,
                     "%seinseitige Schweißnaht (%s), Zusatzspannungen aus exzentrischer "
                     "Belastung werden berücksichtigt\n",
                     Line_Prefix, c->sides == WELD_SIDE_LEFT ? "links" : "rechts");
    else
      Print_OLI_Text(document, "%sbeidseitige Schweißnaht, Nachweisführung nur für die %s Seite\n",
                     Line_Prefix, c->sides == WELD_SIDE_LEFT ? "linke" : "rechte");
  }
  Indent(-0.6);
}

// Prints the forces per length either as total forces in kN, when an effective length can be
// given, or in kN/m. The simplified method has one resultant, the directional method three
// components. Both paths leave the indent 0.3 lower than on entry.
static void Print_Weld_Forces(const Welded_Connection_Record *c, FILE *document) {
  const Weld_Record *w = &c->weld;
  // Only fillet and butt welds of a given length have an effective length.
  int with_length = w->l_w > 0.1 && (w->type == WELD_FILLET || w->type == WELD_BUTT);
  double l_eff = 0.0;
  // A fillet weld not marked full_length loses one throat thickness at each end. The length is
  // worked out here from the weld's dimensions, since l_eff of the record is set only by the input
  // check, which need not have run before a print.
  if (with_length) l_eff = w->type == WELD_FILLET && !w->full_length ? w->l_w - 2.0 * w->a : w->l_w;
  // N/m times mm gives 1e-3 N, and another 1e-3 leads to kN. A fillet weld with l_w = 200 mm and a
  // = 5 mm has l_eff = 190 mm, hence the factor 1.9e-4, and 500000 N/m are printed as 95.00 kN.
  // Without a length the factor 0.001 gives 500.00 kN/m.
  double factor = with_length ? l_eff * 1e-6 : 0.001;
  const char *per_weld = c->sides == WELD_BOTH_SIDES ? " (je Naht)" : "";
  if (!(c->options & WELD_OPTION_DIRECTIONAL)) {
    Print_OLI_Text(document, "%sBemessungskraft in der Schweißnaht", Line_Prefix);
    Print_OLI_Text(document, "%s", per_weld);
    // The value continues the heading's line, so the line break is printed separately below and
    // also ends the line when there is no force to show.
    if (fabs(c->F_w_Ed_given) > 0.001)
      Print_OLI_Text(document,
                     with_length ? "  F╬\\w,Ed╬r = %.2lf kN" : "  F╬\\w,Ed╬r = %.2lf kN/m",
                     c->F_w_Ed_given * factor);
    Print_OLI_Text(document, "\n");
    Indent(-0.3);
    return;
  }
  Print_OLI_Text(document, "%sBemessungskräfte in der Schweißnaht", Line_Prefix);
  Print_OLI_Text(document, "%s", per_weld);
  Print_OLI_Text(document, "\n");
  Indent(0.3);
  if (with_length) {
    Print_Indexed_Load(document, c->F_Ed_sigma_perp,
                       "%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN\n",
                       Perpendicular_Mark, factor);
    Print_Indexed_Load(document, c->F_Ed_tau_perp,
                       "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
                       "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN\n",
                       Perpendicular_Mark, factor);
    Print_Indexed_Load(document, c->F_Ed_tau_par,
                       "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
                       "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN\n",
                       Parallel_Mark, factor);
  } else {
    Print_Indexed_Load(document, c->F_Ed_sigma_perp,
                       "%ssenkrecht zur Schweißnahtebene  F╬\\Ed╬r(╠╬\\%s╬r) = %.2lf kN/m\n",
                       Perpendicular_Mark, factor);
    Print_Indexed_Load(document, c->F_Ed_tau_perp,
                       "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
                       "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m\n",
                       Perpendicular_Mark, factor);
    Print_Indexed_Load(document, c->F_Ed_tau_par,
                       "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
                       "F╬\\Ed╬r(Í╬\\%s╬r) = %.2lf kN/m\n",
                       Parallel_Mark, factor);
  }
  Indent(-0.6);
}

// A stress line only for a positive stress.
static void Print_Stress(FILE *document, double value, const char *format, const char *index) {
  if (value > 0.001) Print_OLI_Text(document, format, Line_Prefix, index, value);
}

// Stresses are stored in N/mm² and printed unscaled. As in the other load helpers, the indent ends
// 0.3 below its value on entry, even when no stress is printed.
static void Print_Weld_Stresses(const Welded_Connection_Record *c, FILE *document) {
  if (!(c->options & WELD_OPTION_DIRECTIONAL)) {
    if (c->sigma_w_Ed > 0.001) {
      Print_OLI_Text(document, "%sBemessungsspannung in der Schweißnaht", Line_Prefix);
      Print_OLI_Text(document, "  ╠╬\\w,Ed╬r = %.1lf N/mm²\n", c->sigma_w_Ed);
    }
    Indent(-0.3);
    return;
  }
  Print_OLI_Text(document, "%sBemessungsspannungen in der Schweißnaht", Line_Prefix);
  Print_OLI_Text(document, "\n");
  Indent(0.3);
  Print_Stress(document, c->sigma_perp_Ed,
               "%ssenkrecht zur Schweißnahtebene  ╠╬\\%s,Ed╬r = %.1lf N/mm²\n", Perpendicular_Mark);
  Print_Stress(document, c->tau_perp_Ed,
               "%ssenkrecht zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
               "Í╬\\%s,Ed╬r = %.1lf N/mm²\n",
               Perpendicular_Mark);
  Print_Stress(document, c->tau_par_Ed,
               "%sparallel zur Schweißnahtachse ╬S(in der Schweißnahtebene)╬r  "
               "Í╬\\%s,Ed╬r = %.1lf N/mm²\n",
               Parallel_Mark);
  Indent(-0.6);
}

void Print_Welded_Connection_Input(const Welded_Connection_Record *connection, FILE *document,
                                   int detail) {
  if (!connection) return;
  const Welded_Connection_Record *c = connection;
  // The larger design yield strength of the two plates decides on high-strength steel, so one such
  // plate is enough to pass the flag to the weld print.
  int high =
      Is_High_Strength_fy(fmax(c->plate_1.material.design_fy, c->plate_2.material.design_fy));
  if (!document) return;

  Print_OLI_Text(document, "%s╬HVerbindungsmittel\n", Line_Prefix);
  Indent(0.3);
  Print_Weld_Record(&c->weld, c->sides, c->filler_plate, high, document, detail, 0);
  Indent(-0.3);

  // 67 is 64 + 2 + 1, so a set kept_int_2 drops the bits 1 and 2 from the plate lines. In return
  // the material of plate 1 is printed once after the plates.
  int mask = c->kept_int_2 ? 64 : 67;
  if (c->weld.type == WELD_SLOT || c->weld.type == WELD_PLUG) {
    Print_OLI_Text(document, "%s╬HAnschlussblech\n", Line_Prefix);
    Indent(0.3);
    Print_OLI_Text(document, "%sBlech 1 mit ", Line_Prefix);
    Print_Plate_Record(&c->plate_1, document, mask, detail, "");
  } else {
    Print_OLI_Text(document, "%s╬HAnschlussbleche\n", Line_Prefix);
    Indent(0.3);
    Print_OLI_Text(document, "%sBlech 1 mit ", Line_Prefix);
    Print_Plate_Record(&c->plate_1, document, mask, detail, "1");
    Print_OLI_Text(document, "%sBlech 2 mit ", Line_Prefix);
    Print_Plate_Record(&c->plate_2, document, mask, detail, "2");
    if (c->weld.type == WELD_FILLET && c->filler_plate) {
      Print_OLI_Text(document, "%sFutterblech mit ", Line_Prefix);
      Print_OLI_Text(document, "Dicke t╬\\p╬r = %.1lf mm\n", c->t_p);
    }
  }
  if (c->kept_int_2) Print_Steel_Material_Record(&c->plate_1.material, document, 2, detail, "");
  Indent(-0.3);

  // Method and loads are printed only for a connection whose loads are verified. Up to here all
  // indent steps have cancelled out, so leaving now does not shift later output.
  if (!c->verify) return;
  Print_OLI_Text(document, "%s╬HNachweise\n", Line_Prefix);
  Indent(0.3);
  // A plug weld gets no line naming the method.
  if (c->weld.type != WELD_PLUG)
    Print_OLI_Text(document,
                   c->options & WELD_OPTION_DIRECTIONAL ? "%srichtungsbezogenes Verfahren\n"
                                                        : "%svereinfachtes Verfahren\n",
                   Line_Prefix);
  // The 0.3 opened above is closed inside each load helper. A new load input needs a helper that
  // does likewise; an unknown one is handled by the default branch, which only restores the
  // indent.
  switch (c->load_input) {
  case WELD_LOAD_SECTION_FORCES:
    Print_Section_Forces(c, document);
    break;
  case WELD_LOAD_FORCES:
    Print_Weld_Forces(c, document);
    break;
  case WELD_LOAD_STRESSES:
    Print_Weld_Stresses(c, document);
    break;
  default:
    Indent(-0.3);
    break;
  }
}
