// The notes of the verification, in the fixed order of their conditions.
#include "stahl_ec3/anschluss/verification/verification_notes.h"

#include <cmath>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/common/component_geometry.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_section_class.h"

namespace {

// Works out from the input and options of a joint which remarks on the limits of its verification
// apply, and prints them as one list. Print_Verification_Notes has Evaluate fill a record of flags
// and then prints either a single summary warning or a heading followed by the notes. Evaluate
// clears the record, lets Evaluate_Side raise flags for the connected sides and afterwards adds,
// replaces or withdraws flags by settings of the whole joint, so that order matters. No loads or
// results are read.
const double DEG_TO_RAD = 0.017453292519943295;

// Second line shared by several warnings; the two leading blanks indent it under the first line.
const char Capacity_Line[] = "  die Tragfähigkeit der Verbindung ist ggf. nicht gewährleistet";

// The conditions of the notes; the side conditions hold when they hold for
// any connected side.
struct Note_Conditions {
  // Most flags stand for a note of their own. The exceptions are rotated_ribs, preloaded and
  // end_plate_shear_both, which only extend or reword the note of rotated, preloadable and
  // end_plate_shear.
  int column_end, four_bolts, bolt_limit, thermal, deviation, narrow_flange, only_gk15, deselected;
  int left_transformed, rotated, rotated_ribs, preloadable, preloaded, spacing_off, fictitious;
  int welded_bending, elastic_zone, no_sections, block_buckling, haunch_connection, column_panel;
  int welded_profile, haunch_welds, web_plate_welds, t_stub_welds, angle_leg, local_welds;
  int stiffeners, buckling, shear_panel, thin_stiffener, inner_stiffeners, web_plate_dims;
  int t_stub_standard, overhang_row, strap_bending, head_plate, simplified_shear, tension_plate;
  int head_plate_overhang, block_failure, welded_shear, end_plate_shear, end_plate_shear_both;
  // The value 0 means not yet set, which a real factor 1/cos cannot be.
  double rib_factor;
};

// Everything that is not welded counts as bolted, so cover plates and flange angles are included
// besides end plates.
int Is_Bolted(const Connection_Side &s) {
  return s.Connection_Kind != CONNECTION_WELDED;
}

// A bolt row in the projection of the end plate above or below the beam.
int Has_Overhang_Row(const Connection_Side &s) {
  // An overhang of 80 with an edge value of 50 counts as a row, an overhang equal to the edge
  // value does not. One end of the plate is enough.
  return s.End_Plate_Overhang_Top > s.Edge_Eo || s.End_Plate_Overhang_Bottom > s.Edge_Eu;
}

// Flags are raised here and never cleared, so calling it for both sides gives the union of their
// notes. The record must have been zeroed before the first call.
void Evaluate_Side(const Joint_Model &m, const Connection_Side &s, Note_Conditions *n) {
  const Joint_Geometry_Block &g = m.Geometry;
  const int c = g.Configuration, v = g.Variant;
  const int end_plate = s.Connection_Kind == CONNECTION_END_PLATE;
  const int welded = s.Connection_Kind == CONNECTION_WELDED;
  const double narrow_flange = s.Beam.b_fo < s.Beam.b_fu ? s.Beam.b_fo : s.Beam.b_fu;
  // The limit of 0.1 tells an entered edge distance from an empty one; it recurs below for gaps,
  // angles and plate thicknesses.
  if (c == JOINT_BEAM_TO_COLUMN && Is_Bolted(s) && s.Edge_E1_Column > 0.1) n->column_end = 1;
  // Four bolts per row do not raise the note alone: with three rows nothing is set, with four rows
  // it is, provided the first row has bolts.
  if (end_plate && s.Bolts_Per_Row == 4 && s.Row_Count > 3 && s.Row_Bolts[0] > 0) n->four_bolts = 1;
  if (g.Limit_Bolt_Resistance && !m.Partial_Forces_Method &&
      (end_plate || (welded && v == VARIANT_VERTICAL && s.Splice_End_Plate)))
    n->bolt_limit = 1;
  // The end plate's width less both edge distances is compared with the narrower beam flange. A
  // plate of 200 with edges of 30 leaves 140, which raises the note for a flange of 135 but not
  // for one of 150.
  if (end_plate && s.Thermal_Layer != THERMAL_LAYER_NONE &&
      s.End_Plate.b - 2 * s.Edge_E2 > narrow_flange)
    n->thermal = 1;
  // This is provisional. Evaluate withdraws the flag again unless the weld check is on and
  // deviation forces are neglected.
  if (s.Haunch_Present || s.Beam_Inclined) n->deviation = 1;
  if (Is_Profile_Flange_Too_Narrow(&s.Beam)) n->narrow_flange = 1;
  if (c == JOINT_T_JOINT && v == VARIANT_HORIZONTAL && m.Stiffener_Check &&
      std::fabs(s.Beam_Angle) > 0.1 && s.Rib) {
    n->rotated_ribs = 1;
    // At 30° the factor is 1 / 0.866 = 1.15. With two inclined sides the first one evaluated, the
    // right one, sets the factor and the left one leaves it.
    if (n->rib_factor == 0) n->rib_factor = 1 / std::cos(s.Beam_Angle * DEG_TO_RAD);
  }
  // The friction-grip property is looked at only within this condition, so preloaded never stands
  // without preloadable. One such side is enough to choose the wording for the whole joint.
  if (Is_Bolted(s) && s.Bolt.Large_Key_Width) {
    n->preloadable = 1;
    if (s.Bolt.Friction_Grip) n->preloaded = 1;
  }
  if (Is_Bolted(s) && g.Check_Bolt_Spacing == BOLT_SPACING_OFF) n->spacing_off = 1;
  if (s.Haunch_Present && s.Beam.rolled) n->fictitious = 1;
  if (welded && c != JOINT_BEAM_SPLICE) n->welded_bending = 1;
  // The note needs the component method with elastic bolt forces; evaluating the rows individually
  // rules it out.
  if (Is_Bolted(s) && m.Component_Method && g.Elastic_Bolt_Forces && !g.Rows_Individually)
    n->elastic_zone = 1;
  if (s.Connection_Kind == CONNECTION_COVER_PLATES) n->block_buckling = 1;
  if (s.Haunch_Present && !m.Additional_Checks) n->haunch_connection = 1;
  // A side with a welded beam gets this note and not the one on haunch welds, which the next
  // condition limits to rolled beams.
  if (!s.Beam.rolled) n->welded_profile = 1;
  if (s.Beam.rolled && s.Haunch_Present) {
    // A haunch cut from a welded T-profile, or a welded haunch of input values.
    if (s.Haunch_Source == HAUNCH_FROM_T_PROFILE && !s.Haunch_Profile.rolled)
      n->haunch_welds = 1;
    else if (s.Haunch_Source != HAUNCH_FROM_T_PROFILE && !s.Haunch_Rolled)
      n->haunch_welds = 1;
  }
  if (end_plate && !g.T_Stub_Welds) n->t_stub_welds = 1;
  if (s.Connection_Kind == CONNECTION_FLANGE_ANGLES && !g.Angle_Leg_Bending) n->angle_leg = 1;
  // Evaluate can raise the same flag for the column's transverse stiffeners; either source leads
  // to one printed line.
  if (!m.Stiffener_Check && m.Additional_Checks && s.Haunch_Present && s.Rib) n->stiffeners = 1;
  // Presence is tested before thickness, so the thickness field of a stiffener that does not exist
  // cannot raise the note.
  if ((s.Rib && Is_Stiffener_Too_Thin(s.Rib_Plate.t)) ||
      (s.Transverse_Stiffeners && Is_Stiffener_Too_Thin(s.Transverse_Stiffener.t)))
    n->thin_stiffener = 1;
  if (s.Web_Plate_Count > 0 && !g.Check_Dimensions) n->web_plate_dims = 1;
  if (Is_Bolted(s) && !g.T_Stub_Alternative) n->t_stub_standard = 1;
  if (end_plate && Has_Overhang_Row(s) && !g.T_Stub_Overhang_Row) n->overhang_row = 1;
  if (c == JOINT_T_JOINT && s.Beam.type != 1 && g.Beam_Gap > 0.1) n->strap_bending = 1;
  if ((c == JOINT_FRAME_CORNER || c == JOINT_T_JOINT) &&
      (v == VARIANT_VERTICAL || v == VARIANT_HORIZONTAL) && end_plate &&
      g.Head_Plate_Thickness > 0.1 && !g.Head_Plate_Effective)
    n->head_plate = 1;
  if (end_plate && m.Include_Shear && m.Component_Method && g.Simplified_Shear)
    n->simplified_shear = 1;
  // This needs an effective head plate and the note above an ineffective one, so the two never
  // appear together.
  if ((c == JOINT_FRAME_CORNER || c == JOINT_T_JOINT) && v == VARIANT_VERTICAL &&
      !(g.Tension_Plate.t > 0.1) && g.Head_Plate_Effective && end_plate && Has_Overhang_Row(s))
    n->head_plate_overhang = 1;
  if (end_plate && g.No_Block_Tearing) n->block_failure = 1;
  // Evaluate reads this flag later to choose the wording of the end-plate shear note, which is why
  // the sides come first.
  if (c != JOINT_BEAM_SPLICE && welded && !g.Shear_Check_Plate_Web) n->welded_shear = 1;
  if (c != JOINT_BEAM_SPLICE && end_plate && (!m.Include_Shear || !g.Shear_Check_Plate_Web))
    n->end_plate_shear = 1;
}

// Only the sides named by the joint's side setting are visited, so input left over on an
// unconnected side raises no note. The settings of the whole joint are applied after the sides
// because some of them build on the side flags.
void Evaluate(const Joint_Model &m, Note_Conditions *n) {
  *n = Note_Conditions();
  const Joint_Geometry_Block &g = m.Geometry;
  const Column_Part &col = g.Column;
  const int c = g.Configuration, v = g.Variant;
  if (g.Sides == SIDES_RIGHT || g.Sides == SIDES_BOTH) Evaluate_Side(m, g.Side[SIDE_RIGHT], n);
  if (g.Sides == SIDES_LEFT || g.Sides == SIDES_BOTH) Evaluate_Side(m, g.Side[SIDE_LEFT], n);
  // A beam splice has no column, so whatever its column fields contain is kept out of the
  // conditions below.
  const int column = c != JOINT_BEAM_SPLICE;

  // A haunched beam loses the flag here if the weld check is off or deviation forces are included.
  // A diagonal frame corner gets it in the opposite case even without haunch or inclination.
  if (!(m.Weld_Check && m.Neglect_Deviation_Forces)) n->deviation = 0;
  if (m.Weld_Check && m.Neglect_Deviation_Forces && c == JOINT_FRAME_CORNER &&
      v == VARIANT_DIAGONAL)
    n->deviation = 1;
  if (column && Is_Profile_Flange_Too_Narrow(&col.Profile)) n->narrow_flange = 1;
  // Application 161 with neither the component method nor the partial-forces method leads to this
  // note. It also suppresses the following one on deselected components, so a joint gets at most
  // one of the two.
  n->only_gk15 =
      CurOb_Application_Number() == 161 && !m.Component_Method && !m.Partial_Forces_Method;
  n->deselected = !n->only_gk15 && m.Calculation_Scope == SCOPE_SELECTED;
  n->left_transformed =
      g.Sides == SIDES_LEFT && (c == JOINT_BEAM_TO_COLUMN || c == JOINT_FRAME_CORNER);
  n->rotated = (c == JOINT_FRAME_CORNER || c == JOINT_T_JOINT) && v == VARIANT_HORIZONTAL;
  // One gap is enough: either the check at the cuts is off, or there is a column and its member
  // check is off.
  n->no_sections = !m.Cut_Section_Check || (column && !m.Include_Member_Check);
  n->column_panel = c == JOINT_BEAM_TO_COLUMN && !m.Column_Web_Panel;
  if (column && !col.Profile.rolled) n->welded_profile = 1;
  // A weld thickness below 0.001 counts as not entered, which avoids comparing a floating-point
  // value with zero.
  n->web_plate_welds = column && col.Web_Plate_Count > 0 && col.Web_Plate_Weld < 0.001;
  n->local_welds = !g.Local_Weld_Resistance;
  if (!m.Stiffener_Check && column && col.Transverse_Stiffeners) n->stiffeners = 1;
  n->buckling = c == JOINT_FRAME_CORNER && v != VARIANT_DIAGONAL && !m.Buckling_Check;
  // What covers the shear panel depends on the scope. A complete calculation covers it through the
  // column web panel option, one without components never does, and a selection does only if the
  // bit for column web shear is set. Choosing other components alone therefore still leads to the
  // note.
  const int panel_uncovered = (m.Calculation_Scope == SCOPE_COMPLETE && !m.Column_Web_Panel) ||
                              m.Calculation_Scope == SCOPE_NO_COMPONENTS ||
                              (m.Calculation_Scope == SCOPE_SELECTED &&
                               !(m.Component_Set & Component_Bit(COMPONENT_COLUMN_WEB_SHEAR)));
  // An elastic shear panel check also covers the panel, so the note needs both this option off and
  // no cover from the scope.
  n->shear_panel = (c == JOINT_FRAME_CORNER || c == JOINT_T_JOINT) && v != VARIANT_DIAGONAL &&
                   !m.Elastic_Shear_Panel && panel_uncovered;
  if (column && col.Transverse_Stiffeners && Is_Stiffener_Too_Thin(col.Transverse_Stiffener.t))
    n->thin_stiffener = 1;
  // The additional stiffeners matter here only with beams on both sides, and a horizontal T-joint
  // is left out.
  n->inner_stiffeners =
      g.Sides == SIDES_BOTH &&
      (c == JOINT_BEAM_TO_COLUMN || (c == JOINT_T_JOINT && v == VARIANT_VERTICAL)) &&
      col.Transverse_Stiffeners && col.Stiffener_Option;
  if (column && col.Web_Plate_Count > 0 && !g.Check_Dimensions) n->web_plate_dims = 1;
  n->tension_plate = g.Tension_Plate.t > 0.1;
  // This must follow the side pass, as it reads welded_shear. It only selects the longer text that
  // also names the beam web, and has no effect while end_plate_shear is 0.
  n->end_plate_shear_both = !g.Shear_Check_Plate_Web && (m.Include_Shear || n->welded_shear);
}

// A two-line note: the first line violet, the second a note message.
void Print_Violet_Note(FILE *d, const char *text, const char *second) {
  // The format itself adds the comma after the first line, so the text passed in must not end with
  // punctuation.
  Print_OLI_Text(d, "%s%s%s,%s\n", Line_Prefix, Markup_Violet_On(), text, Markup_Color_Off());
  Print_Note_Message(d, second);
}

void Print_Line(FILE *d, const char *text) {
  Print_OLI_Text(d, "%s%s\n", Line_Prefix, text);
}

// The order of the tests is the order in the document, and a note's continuation lines begin with
// two blanks. The heading is not printed here, so the caller must have found at least one note
// before.
void Print_Notes(FILE *d, const Note_Conditions &n) {
  if (n.column_end) {
    Print_Line(d, "Es wird der Anschluss eines Trägers an eine durchlaufende Stütze nachgewiesen.");
    Print_Note_Message(d, "  Zur vollständigen Bemessung eines Stützenendes sind ggf. weitere "
                          "Nachweise erforderlich");
  }
  if (n.four_bolts)
    Print_Violet_Note(
        d, "Schraubengruppen werden bei Anschlüssen mit 4 Schrauben je Reihe nicht untersucht",
        Capacity_Line);
  if (n.bolt_limit) {
    Print_Line(d, "Für die Berechnung der Anschlusstragfähigkeit mit der Komponentenmethode wird "
                  "bei geschraubten");
    Print_Line(
        d, "  Stirnblechverbindungen die Schraubentragfähigkeit begrenzt (nicht EC 3-konform!).");
  }
  if (n.thermal)
    Print_Violet_Note(
        d, "Nachweis der Trennschicht: Kein ausgeprägtes bzw. passendes Doppel-T-Profil vorhanden",
        "  das Berechnungsverfahren ist ggf. nicht zulässig");
  if (n.deviation)
    Print_Violet_Note(
        d, "Flanschneigung bzgl. Anschlussebene: Umlenkkräfte werden nicht berücksichtigt",
        Capacity_Line);
  if (n.narrow_flange)
    Print_Note_Message(d, "Es können nur Verbindungen von Doppel-T-Profilen mit 2 ausgeprägten "
                          "Flanschen berechnet werden");
  if (n.only_gk15)
    Print_Note_Message(d, "Es wird nur Grundkomponente 15 nachgewiesen, die Tragfähigkeit der "
                          "Verbindung ist ggf. nicht gewährleistet");
  if (n.deselected)
    Print_Violet_Note(
        d, "Es sind einzelne Grundkomponenten abgewählt",
        "  dadurch ist ggf. die Gesamttragfähigkeit der Verbindung nicht gewährleistet");
  if (n.left_transformed) {
    Print_Line(d, "Ein linksseitiger Anschluss wird in einen rechtsseitigen transformiert. Alle "
                  "Bezeichnungen und");
    Print_Line(d, "  Meldungen beziehen sich auf dieses Berechnungsmodell.");
  }
  if (n.rotated) {
    Print_Line(d, "Die Berechnung einer Verbindung mit liegendem Anschluss (Variante 2) erfolgt "
                  "für das gedrehte Modell,");
    Print_Line(d, "  d.h. nachfolgend sind Träger und Stütze sowie die Schnittgrößen vertauscht.");
    Print_Line(d, "  Alle Bezeichnungen und Meldungen beziehen sich auf dieses Berechnungsmodell.");
    // The nesting loses nothing: ribs are flagged only for a horizontal T-joint, and that variant
    // always sets rotated as well.
    if (n.rotated_ribs) {
      Print_Line(d, "Die Stegsteifen sind senkrecht zur Trägerachse angeordnet. Werden sie jedoch "
                    "parallel zur Stützenachse");
      // The factor printed is that of the first side found in Evaluate_Side; 30° prints as 1.15.
      Print_OLI_Text(d,
                     "%s  angebracht, ist die Ausnutzung der Steifen mit dem Faktor "
                     "1/cos(║╬\\b╬r) = %.2lf zu vergrößern.\n",
                     Line_Prefix, n.rib_factor);
    }
  }
  if (n.preloadable) {
    Print_Line(d, "Der Nachweis der Verbindung nach EC 3-1-8 erfolgt ohne Berücksichtigung der "
                  "Vorspannkräfte.");
    if (n.preloaded)
      Print_Line(d, "  Bei Nachweisen der Schraubenkategorie E (für Zug), C (für Abscheren) sind "
                    "HV-Schrauben planmäßig vorzuspannen.");
    else
      Print_Line(d,
                 "  Verbindungen können jedoch mit vorgespannten HV-Schrauben ausgeführt werden.");
  }
  if (n.spacing_off) Print_Line(d, "Schraubenabstände werden ╬_nicht╬r überprüft.");
  if (n.fictitious) {
    Print_Line(d, "Bei gevouteten Trägern wird der untere Flansch des Trägerprofils nicht "
                  "berücksichtigt. Es wird ein fiktives");
    Print_Line(
        d, "  Profil aus dem oberen Trägerflansch, dem Trägersteg und dem Voutenflansch gebildet.");
    Print_Line(d,
               "  Lediglich bei der Berechnung des Stirnblechs geht der untere Trägerflansch als "
               "Zwischensteife ein.");
  }
  if (n.welded_bending)
    Print_Line(d, "Die Biegetragfähigkeit der Verbindung entspricht der Tragfähigkeit der "
                  "Schweißnähte in der Verbindung.");
  if (n.elastic_zone)
    Print_Line(d, "Die relevanten Schraubenreihen werden je Lastkombination aus der elastischen "
                  "Zugzone ermittelt.");
  if (n.no_sections) Print_Line(d, "Die Querschnittsprofile werden nicht nachgewiesen.");
  if (n.block_buckling)
    Print_Line(d, "Beulen und Blockversagen von Schraubengruppen werden nicht untersucht.");
  if (n.haunch_connection)
    Print_Line(d, "Der Anschluss der Voute an den Träger wird nicht nachgewiesen.");
  if (n.column_panel) Print_Line(d, "Das Stützenstegfeld wird nicht nachgewiesen.");
  if (n.welded_profile)
    Print_Line(d, "Die Schweißnähte des geschweißten Profils werden nicht nachgewiesen.");
  if (n.haunch_welds)
    Print_Line(d, "Die Schweißnähte des Voutenprofils werden nicht nachgewiesen.");
  if (n.web_plate_welds)
    Print_Line(d, "Die Schweißnähte der Stegbleche werden nicht nachgewiesen.");
  if (n.t_stub_welds)
    Print_Line(d, "Die Schweißnähte werden bei Ermittlung der T-Stummel-Tragfähigkeit nicht "
                  "berücksichtigt.");
  if (n.angle_leg)
    Print_Line(d,
               "Der an der Stütze anliegende Winkelschenkel wird nicht auf Biegung nachgewiesen.");
  if (n.local_welds)
    Print_Line(d, "Die lokale Schweißnahttragfähigkeit wird nicht berücksichtigt.");
  if (n.stiffeners) Print_Line(d, "Stegsteifen werden nicht nachgewiesen.");
  if (n.buckling) Print_Line(d, "Platten- und Schubbeulen wird nicht untersucht.");
  if (n.shear_panel) Print_Line(d, "Das Schubfeld wird nicht untersucht.");
  if (n.thin_stiffener) Print_Line(d, "Stegsteifen mit Blechdicken < 2.5 mm werden ignoriert.");
  if (n.inner_stiffeners)
    Print_Line(d, "Die zusätzlichen Stegsteifen in Höhe der inneren Trägerflansche werden nicht "
                  "nachgewiesen.");
  if (n.web_plate_dims) Print_Line(d, "Die Stegblechabmessungen werden nicht überprüft.");
  if (n.t_stub_standard)
    Print_Line(d, "Die Berechnung der T-Stummel-Tragfähigkeit erfolgt mit dem Standard-Verfahren.");
  if (n.overhang_row) {
    // With annex version 0 the missing counterpart row is a two-line capacity warning, with the
    // others one line with a violet mark. The short form follows the same distinction and reacts
    // to this flag at version 0 only.
    if (EC3_NAD_Version == 0)
      Print_Violet_Note(d,
                        "Zur Schraubenreihe im Überstand ist eine korrespondierende Reihe "
                        "zwischen den Trägerflanschen erforderlich",
                        Capacity_Line);
    else
      Print_OLI_Text(d,
                     "%sZur Schraubenreihe im Überstand ist eine korrespondierende Reihe zwischen "
                     "den Trägerflanschen erforderlich %s\n",
                     Line_Prefix, Verdict_Violet_Mark());
  }
  if (n.strap_bending) Print_Line(d, "Die Gurtlaschen werden nicht auf Biegung nachgewiesen.");
  if (n.head_plate) Print_Line(d, "Die Kopfplatte ist statisch nicht wirksam.");
  if (n.simplified_shear)
    Print_Line(d, "Die vereinfachte Berechnung der Querkrafttragfähigkeit berücksichtigt alle "
                  "Schraubenreihen.");
  if (n.tension_plate)
    Print_Line(d, "Die Zuglasche ist nur bei negativem Moment (Zugseite oben) wirksam. Sie "
                  "übernimmt den Zuganteil aus Moment und Normalkraft");
  if (n.head_plate_overhang) {
    Print_Line(d, "Die oberste Steife sollte sich immer in Höhe des Trägerzugflanschs befinden. "
                  "Bei statisch wirksamen Kopfplatten");
    Print_OLI_Text(d,
                   "%swird daher bei Verbindungen mit einer Schraubenreihe im Überstand die "
                   "Zugsteife am Stützenkopf ignoriert.\n",
                   Line_Prefix);
  }
  if (n.block_failure)
    Print_Line(d, "Blockversagen von Schraubengruppen wird nicht berücksichtigt.");
  if (n.welded_shear)
    Print_Line(d, "Die Schubtragfähigkeit des Stützenflanschs/Trägerstegs wird nicht untersucht.");
  if (n.end_plate_shear) {
    // The flag is 1 either way at this point; the inner choice decides whether the beam web is
    // named beside the end plate.
    if (n.end_plate_shear_both)
      Print_Line(d, "Die Schubtragfähigkeit des Stirnblechs/Trägerstegs wird nicht untersucht.");
    else
      Print_Line(d, "Die Schubtragfähigkeit des Stirnblechs wird nicht untersucht.");
  }
}

} // namespace

// Nothing is printed without a model or a document, nor for the three applications excluded below.
// The short form prints at most one line that refers to the full notes, the long form the heading
// and the list.
void Print_Verification_Notes(const Joint_Model *model, FILE *document, int short_form) {
  if (!model || !document) return;
  const int application = CurOb_Application_Number();
  if (application == 155 || application == 167 || application == 168) return;
  // The record is not initialised here; Evaluate zeroes it before anything reads it.
  Note_Conditions n;
  Evaluate(*model, &n);

  if (short_form) {
    // Only flags that put the capacity of the whole joint in doubt count here. Others, such as the
    // bolt limit or unchecked bolt spacing, leave the short form silent.
    if (n.column_end || n.four_bolts || n.thermal || n.deviation || n.narrow_flange ||
        n.only_gk15 || n.deselected || (n.overhang_row && EC3_NAD_Version == 0))
      Print_Note_Message(document, "Die Gesamttragfähigkeit der Verbindung ist ggf. nicht "
                                   "gewährleistet (s. Hinweise)");
    return;
  }

  // Weighted count: multi-line notes count more so that they make the
  // heading plural on their own.
  const int weighted[][2] = {
      {n.column_end, 2},        {n.four_bolts, 1},      {n.bolt_limit, 2},
      {n.thermal, 2},           {n.deviation, 1},       {n.narrow_flange, 1},
      {n.only_gk15, 1},         {n.deselected, 1},      {n.left_transformed, 1},
      {n.rotated, 3},           {n.rotated_ribs, 2},    {n.preloadable, 1},
      {n.spacing_off, 1},       {n.fictitious, 3},      {n.welded_bending, 1},
      {n.elastic_zone, 1},      {n.no_sections, 1},     {n.block_buckling, 1},
      {n.haunch_connection, 1}, {n.column_panel, 1},    {n.welded_profile, 1},
      {n.haunch_welds, 1},      {n.web_plate_welds, 1}, {n.t_stub_welds, 1},
      {n.angle_leg, 1},         {n.local_welds, 1},     {n.stiffeners, 2},
      {n.buckling, 1},          {n.shear_panel, 1},     {n.thin_stiffener, 3},
      {n.inner_stiffeners, 1},  {n.web_plate_dims, 2},  {n.t_stub_standard, 1},
      {n.overhang_row, 1},      {n.strap_bending, 1},   {n.head_plate, 1},
      {n.simplified_shear, 1},  {n.tension_plate, 1},   {n.head_plate_overhang, 1},
      {n.block_failure, 1},     {n.welded_shear, 1},    {n.end_plate_shear, 1}};
  // A single note on bolt spacing gives 1 and the singular heading, while the column-end note
  // alone gives 2 and the plural.
  int count = 0;
  for (const auto &w : weighted)
    if (w[0]) count += w[1];
  // The count also decides whether anything is printed. A flag that is missing from the table
  // would lose its note whenever it is the only one set, so a new note needs an entry there as
  // well as in Print_Notes.
  if (count == 0) return;
  // The head-plate overhang note weighs 1 but forces the plural even when it stands alone.
  const int plural = count != 1 || n.head_plate_overhang;
  Print_OLI_Text(document, "%s╬_Hinweis%s\n", Line_Prefix, plural ? "e" : "");
  Print_Notes(document, n);
}
