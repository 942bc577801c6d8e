// The chapters of the verification that frame the calculation: the input
// documentation before the load combinations and the national-annex
// parameters, standards and literature after them.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "material/bolt_resistance.h"
#include "material/safety.h"
#include "material/stbmat.h"
#include "nad/nad_sets.h"
#include "nad/nad_standards.h"
#include "nad/nad_tables.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/forces/last_anschluss_tables.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/model/joint_protocol.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch.h"
#include "stahl_ec3/anschluss/verification/verification_driver.h"
#include "stahl_ec3/anschluss/verification/verification_notes.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/oliprops.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Product mode without preliminary remarks in the list.
const int APPLICATION_NO_REMARKS = 181;

// Selection bits of Print_Safety_Factor_Record.
const int MASK_GAMMA_M0 = 0x4, MASK_GAMMA_M1 = 0x8, MASK_GAMMA_M2 = 0x1, MASK_GAMMA_M7 = 0x200;

const char *Joint_Title(const Verification_Run *run) {
  // The thermal-layer product is tested before the configuration and so overrides its title. An
  // unknown configuration yields an empty title, not null, which the caller can print directly.
  if (run->application == APPLICATION_THERMAL_LAYER)
    return "Biegestoß mit thermischer Trennschicht";
  switch (run->model->Geometry.Configuration) {
  case JOINT_BEAM_TO_COLUMN:
    return "Biegesteifer Trägeranschluss";
  case JOINT_BEAM_SPLICE:
    return run->type == DRIVER_COVER_PLATE_SPLICE ? "Biegesteifer Laschenstoß"
                                                  : "Biegesteifer Trägerstoß";
  case JOINT_FRAME_CORNER:
    return "Rahmenecke";
  case JOINT_T_JOINT:
    return "T-Verbindung";
  default:
    return "";
  }
}

// Frame corners other than the diagonal one cite the plate-buckling standard.
bool Is_Straight_Frame_Corner(const Joint_Model *model) {
  return model->Geometry.Configuration == JOINT_FRAME_CORNER &&
         model->Geometry.Variant != VARIANT_DIAGONAL;
}

// Depth of a side's beam at the connection, the haunch included.
double Connection_Depth(const Connection_Side *s) {
  // Both parts are vertical depths at the connection; Print_Two_Sided_Note measures the axis
  // offset against the result.
  double h = Calc_Member_Vertical_Depth(s);
  if (s->Haunch_Present) h += Calc_Haunch_Depth(s->Haunch_Length, s->Beam_Angle, s->Haunch_Angle);
  return h;
}

// The sketches of the whole joint; both sides get one sketch each after the
// joint's. Returns the sketch scale of the calculation-model sketches.
double Print_Joint_Sketches(Verification_Run *run) {
  FILE *doc = run->document;
  Joint_Model *w = run->working;
  // The scale comes from the edited model, while geometry, load reference and result extent come
  // from the working copy.
  const double scale = run->model->Output.scale;
  const int kind = w->Loads.Reference_Kind, extent = w->Output.result_extent;
  // Ends the open text block before the sketch is drawn into the same document.
  End_OLI_Text(doc);
  const double r =
      Draw_Joint_Sketch(w, w->Geometry.Sides, scale, kind, doc, extent, run->interactive);
  // A one-sided joint returns a tenth of its only sketch's value, fraction included: 12.7 gives
  // 1.27.
  if (w->Geometry.Sides != SIDES_BOTH) return 0.1 * r;
  Print_OLI_Text(doc, "%s╬HAnschluss rechts\n", Line_Prefix);
  const double r0 = Draw_Joint_Sketch(w, SIDE_RIGHT, scale, kind, doc, extent, 0);
  Add_OLI_Space_Before(0.3);
  Print_OLI_Text(doc, "%s╬HAnschluss links\n", Line_Prefix);
  const double r1 = Draw_Joint_Sketch(w, SIDE_LEFT, scale, kind, doc, extent, 0);
  // With two sides the value of the joint sketch is not used. The single sketches are cut to whole
  // numbers before the larger is taken: 12.7 and 15.9 give 15, hence 1.5.
  return 0.1 * std::max(static_cast<int>(r0), static_cast<int>(r1));
}

// The note of two-sided joints: independent sides, the offset of the top
// edges and of the system lines; a large axis offset leaves the EC 3
// condition pending.
void Print_Two_Sided_Note(const Verification_Run *run) {
  FILE *doc = run->document;
  const Joint_Geometry_Block *g = &run->working->Geometry;
  Print_OLI_Text(doc,
                 "%sNach EC 3-1-8, %s wird bei zweiseitigen Träger-Stützen-Verbindungen jede "
                 "Anschlussseite unabhängig\n",
                 Line_Prefix, EC3_NAD_Version ? "7.2.1" : "5.3");
  Print_OLI_Text(doc, "%svon der anderen untersucht. ", Line_Prefix);
  // Offsets up to 0.1 mm count as none and are not mentioned; the same limit applies to the axis
  // offset below.
  const bool top_line = std::fabs(g->Beam_Top_Offset) > 0.1;
  if (top_line)
    Print_OLI_Text(doc, "Der Versatz der Trägeroberkanten (rechts-links) beträgt úv = %.1lf mm.",
                   g->Beam_Top_Offset);
  const double d = Calc_Beam_Axis_Offset(g);
  if (std::fabs(d) > 0.1) {
    // The axis text moves to a new line only if the top-edge sentence already stands on the
    // current one.
    if (top_line) Print_OLI_Text(doc, "\n%s", Line_Prefix);
    const double h =
        std::max(Connection_Depth(&g->Right_Side()), Connection_Depth(&g->Left_Side()));
    // The limit is a tenth of the deeper connection, whatever the sign of the offset. At a depth
    // of 400 mm an offset of 50 reaches the limit of 40 and leaves the condition pending; 30 is
    // merely reported.
    if (std::fabs(d) >= 0.1 * h) {
      char text[64];
      snprintf(text, sizeof text, "ú = %.1lf mm != 0", d);
      Print_OLI_Text(doc, "Die Systemlinien der Träger treffen sich nicht in einem Punkt (%s).",
                     Mark_Text_Red(text));
      Print_OLI_Text(doc, "  %s", Verdict_EC3_Condition());
      // A shared flag that is set here and not reset, so it outlasts this note.
      EC3_Condition_Pending = 1;
    } else {
      Print_OLI_Text(
          doc, "Der Versatz der Systemlinien der Träger (rechts-links) beträgt úv = %.1lf mm.", d);
    }
  }
  // Closes the line begun before the offsets, also when neither offset was written.
  Print_OLI_Text(doc, "\n");
  Add_OLI_Space_Before(0.3);
}

// Partial safety factors shown: γM0 and γM2 for the cover-plate products and
// splices, γM1 as well for other joints, γM7 too when no side is welded.
int Safety_Factor_Mask(const Verification_Run *run) {
  const int app = run->application;
  // This choice comes first, so for these products and the splice the connection kinds of the
  // sides do not matter. The mask is 0x4 | 0x1 = 0x5.
  if (app == APPLICATION_THERMAL_LAYER || app == APPLICATION_COVER_PLATES ||
      app == APPLICATION_COVER_PLATES_2 || run->type == DRIVER_COVER_PLATE_SPLICE)
    return MASK_GAMMA_M0 | MASK_GAMMA_M2;
  const Joint_Model *w = run->working;
  // One processed welded side is enough to leave γM7 out, even if the other side is bolted: the
  // mask is then 0xD instead of 0x20D. Sides that are not processed have no influence, whatever
  // kind they still hold.
  for (int k = 0; k < SIDE_COUNT; k++)
    if (Side_Processed(w, k) && w->Geometry.Side[k].Connection_Kind == CONNECTION_WELDED)
      return MASK_GAMMA_M0 | MASK_GAMMA_M1 | MASK_GAMMA_M2;
  return MASK_GAMMA_M0 | MASK_GAMMA_M1 | MASK_GAMMA_M2 | MASK_GAMMA_M7;
}

// count must not exceed the number of entries in lines; nothing here checks it. The closing space
// is added even for a count of 0.
void Print_Lines(FILE *doc, const char *const *lines, int count) {
  for (int i = 0; i < count; i++) Print_OLI_Text(doc, "%s%s\n", Line_Prefix, lines[i]);
  Add_OLI_Space_Before(0.3);
}

// Print_Literature passes the line counts of these arrays as plain numbers, so adding or removing
// a line means changing the count there too.
const char *const REPORT_LINES[] = {
    "Forschungsbericht: Bemessungsmodell für biegesteife Stirnblechverbindungen",
    "  mit vier Schrauben in einer Reihe. Abschlussbericht des Forschungsvorhabens,",
    "  Schriftenreihe Stahlbauforschung."};
const char *const DISSERTATION_LINES[] = {
    "Dissertation: Tragverhalten und Bemessung biegesteifer Stirnblechverbindungen",
    "  mit vier Schrauben in einer Reihe, Fakultät für Bauingenieurwesen."};
const char *const TEXTBOOK_LINES[] = {
    "Lehrbuch Stahlbau nach Eurocode 3, Band: Verbindungen und Anschlüsse."};
const char *const BROCHURE_LINES[] = {
    "Herstellerbroschüre: Tragelemente der thermischen Trennschicht für Stirnblechstöße,",
    "  Bemessungshinweise und Zulassungsdaten."};
const char *const MANUAL_LINES[] = {
    "Bemessungshandbuch: Anschlüsse im Stahl- und Verbundbau, Interaktion von Moment,",
    "  Normalkraft und Querkraft in Stirnblechverbindungen (MNV-Interaktion)."};

// The literature the chosen methods rest on.
void Print_Literature(const Joint_Model *model, FILE *doc) {
  const Joint_Geometry_Block *g = &model->Geometry;
  // The sides are surveyed first and the works printed afterwards, so a work used by both sides is
  // cited once.
  bool four_bolts = false, layer = false, end_plate = false;
  for (int k = 0; k < SIDE_COUNT; k++) {
    if (!Side_Processed(model, k)) continue;
    const Connection_Side *s = &g->Side[k];
    // Bolts per row and thermal layer count for end-plate sides only; values left in a side of
    // another kind cite nothing.
    if (s->Connection_Kind != CONNECTION_END_PLATE) continue;
    end_plate = true;
    if (s->Bolts_Per_Row == 4) four_bolts = true;
    if (s->Thermal_Layer != THERMAL_LAYER_NONE) layer = true;
  }
  if (four_bolts) {
    // The method option alone is not enough: it is consulted only when a processed end-plate side
    // has four bolts per row. Other methods add no entry.
    switch (g->Four_Bolt_Method) {
    case FOUR_BOLT_RESEARCH_REPORT:
      Print_Lines(doc, REPORT_LINES, 3);
      break;
    case FOUR_BOLT_DISSERTATION:
      Print_Lines(doc, DISSERTATION_LINES, 2);
      break;
    case FOUR_BOLT_HANDBOOK:
      Print_Lines(doc, TEXTBOOK_LINES, 1);
      break;
    default:
      break;
    }
  }
  // The layer brochure needs both a side with a layer and a beam splice.
  if (layer && g->Configuration == JOINT_BEAM_SPLICE) Print_Lines(doc, BROCHURE_LINES, 2);
  if (end_plate && g->Interaction_Method == INTERACTION_MNV_CERFONTAINE)
    Print_Lines(doc, MANUAL_LINES, 2);
}

} // namespace

// Returns 0 normally and without a document, 1 when the input protocol reported an error, and 2
// when a run of the second cover-plate product has no verifications recorded. An error does not
// stop the output; the remaining parts are still written.
int Print_Verification_Input(Verification_Run *run) {
  FILE *doc = run->document;
  if (!doc) return 0;
  // Output options, uniform steel and bolt come from the edited model m; geometry, forces and
  // safety factors come from the working copy w.
  const Joint_Model *m = run->model;
  const Output_Properties &out = m->Output;
  Joint_Model *w = run->working;
  // Heading_Level is shared by the whole list, so the start level is set here instead of trusting
  // what earlier output left.
  Heading_Level = run->start_level;
  OLI_setFlags(doc, 0x380);

  if (run->application != APPLICATION_COVER_PLATES_2) {
    Print_OLI_Text(doc, "%s", Joint_Title(run));
    Print_OLI_Text(doc, "  ╬S%s, NA: %s", Get_Standard_Designation(13, 1, 1), Get_NAD_Title());
    Print_OLI_Text(doc, "\n");
  }
  if (run->application != APPLICATION_NO_REMARKS && out.remarks && out.remarks[0]) {
    Add_OLI_Space_Before(0.3);
    Print_Vorbemerkungen(doc, out.remarks);
  }

  // Either option opens the chapter. The flag is kept because the level opened here must be taken
  // back at the end under the same condition.
  const bool protocol = out.input_parameters || out.safety_factors;
  if (protocol) {
    Open_Verification_Chapter(doc, 0, "Eingabeprotokoll", 1, 0);
    Add_OLI_Space_Before(0.3);
  }
  // Independent of the protocol options. Without graphics, run->sketch_scale keeps the value it
  // had.
  if (out.graphics) run->sketch_scale = Print_Joint_Sketches(run);
  if (w->Geometry.Sides == SIDES_BOTH) Print_Two_Sided_Note(run);

  int protocol_error = 0;
  if (out.input_parameters) {
    if (m->Uniform_Steel_Grade) {
      Print_OLI_Text(doc, "%s╬HStahlsorte\n", Line_Prefix);
      Print_Steel_Material_Record(&m->Material, doc, 6, out.additional_information, "");
    }
    // The common bolt is listed here only for cover-plate splices.
    if (run->type == DRIVER_COVER_PLATE_SPLICE && m->Uniform_Bolts) {
      Print_OLI_Text(doc, "%s╬HSchrauben\n", Line_Prefix);
      Print_Bolt_Record(&m->Bolt, -1, 2, doc, out.additional_information);
    }
    // The result is stored rather than returned at once, so the force tables, safety factors and
    // notes still follow.
    protocol_error = Print_Input_Protocol(&w->Geometry, doc, out.additional_information) != 0;
    Print_Internal_Forces_Tables(w, doc, w->Output.result_extent);
  }
  if (out.safety_factors) {
    Print_OLI_Text(doc, "%s╬HMaterialsicherheitsbeiwerte\n", Line_Prefix);
    Print_Safety_Factor_Record(&w->Safety_Factors, doc, Safety_Factor_Mask(run));
  }
  // This exit skips the lowering of the level further down and therefore restores the start level
  // itself.
  if (run->application == APPLICATION_COVER_PLATES_2 &&
      !w->Result_Extremes.Words[EXTREME_VERIFICATIONS]) {
    Heading_Level = run->start_level;
    return 2;
  }

  // The notes also appear without an input protocol, as soon as design values or a positive extent
  // are requested.
  if (protocol || out.design_values || run->extent > 0) {
    Add_OLI_Space_Before(0.3);
    Print_Verification_Notes(m, doc, 0);
    Add_OLI_Space_Before(0.3);
  }
  // The notes close the "Eingabeprotokoll" level.
  if (protocol) Heading_Level--;
  return protocol_error ? 1 : 0;
}

void Print_Closing_Chapters(Verification_Run *run) {
  FILE *doc = run->document;
  if (!doc) return;
  const Joint_Model *m = run->model;
  const Output_Properties &out = m->Output;
  // Decided once for both chapters, so the additional annex table and the additional standard
  // appear under the same condition.
  const bool straight_corner = Is_Straight_Frame_Corner(m);

  if (out.nad_parameters) {
    // Each chapter sets the start level again before opening, because the one before may have left
    // a deeper level.
    Heading_Level = run->start_level;
    Open_Verification_Chapter(doc, 0, "Ausgewählte Bemessungsparameter des nationalen Anhangs", 1,
                              0);
    Print_NAD_EC3_1_Table(doc);
    if (straight_corner) Print_NAD_EC3_1_5_Table(doc);
  }
  if (out.standards) {
    Heading_Level = run->start_level;
    Open_Verification_Chapter(doc, 0, "Vorschriften", 1, 0);
    Add_OLI_Space_Before(0.3);
    const int standards[] = {11, 12, 13, 24};
    for (int number : standards) {
      // Number 24 is cited for straight frame corners only; the other three are requested for each
      // joint.
      if (number == 24 && !straight_corner) continue;
      const char *lines[NAD_CITATION_LINES];
      // Get_Standard_Citation fills the local array and returns how many lines to print. With a
      // count of 0 the standard is passed over, without an empty gap.
      const int count = Get_Standard_Citation(number, lines);
      if (count > 0) Print_Lines(doc, lines, count);
    }
    Print_Literature(m, doc);
    Add_OLI_Space_Before(0.3);
  }
  // Restores the level even if neither chapter was requested.
  Heading_Level = run->start_level;
}
