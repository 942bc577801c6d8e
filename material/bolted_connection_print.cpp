// The input echo of a bolted connection and the resistance of fastener
// groups, written through the list services.
#include "material/bolted_connection_print.h"

#include <cmath>

#include "material/bolt_resistance.h"
#include "material/bolt_slip.h"
#include "material/plate.h"
#include "material/stbmat.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

void Indent(double step) {
  Set_OLI_Indent(Get_OLI_Indent() + step);
}

// Noun of the force lines per fastener kind; the kind is bounded.
const char *Fastener_Noun(int kind) {
  // The order must match the numeric values of the fastener kinds, and a new kind needs an entry
  // of its own. An anchor has an empty noun; a kind outside the table also gives an empty text
  // instead of reading past the array.
  static const char *const nouns[] = {"Schraube", "Niet", "Injektionsschraube", "Bolzen", ""};
  return kind >= 0 && kind <= BOLT_KIND_ANCHOR ? nouns[kind] : "";
}

int Is_Slip_Category(int category) {
  // Category A carries by shear and bearing alone, so it gets no slip lines.
  return category == BOLT_CATEGORY_B || category == BOLT_CATEGORY_C;
}

// Friction class letter and coefficient; the class is held to the table.
int Bounded_Slip_Class(int slip_class) {
  // The echo also has to cope with a record whose input has not been corrected: 7 reads row 4, -1
  // reads row 0.
  return slip_class < 0 ? 0 : slip_class > 4 ? 4 : slip_class;
}

void Print_Eye_Bars_Or_Plates(const Bolted_Connection_Record *r, FILE *doc, int mask,
                              int with_values, const char *name) {
  Print_OLI_Text(doc, "%s%s 1", Line_Prefix, name);
  // Bit 0x10000 marks the first part as not verified and bit 0x800 the second; the numeric order
  // of the bits is the reverse of the plates.
  if (r->options & BOLT_OPTION_PIN_10000) Print_OLI_Text(doc, " (ohne Nachweis)");
  Print_OLI_Text(doc, " mit ");
  Print_Plate_Record(&r->plate_1, doc, mask, with_values, "1");
  Print_OLI_Text(doc, "%s%s 2", Line_Prefix, name);
  if (r->options & BOLT_OPTION_PIN_0800) Print_OLI_Text(doc, " (ohne Nachweis)");
  Print_OLI_Text(doc, " mit ");
  Print_Plate_Record(&r->plate_2, doc, mask, with_values, "2");
}

void Print_Anchor_Elements(const Bolted_Connection_Record *r, FILE *doc, int with_values) {
  Print_OLI_Text(doc, "%s╬HAnschlusselemente\n", Line_Prefix);
  Indent(0.3);
  Print_OLI_Text(doc, "%sStahlplatte", Line_Prefix);
  Print_OLI_Text(doc, " mit ");
  Print_Plate_Record(&r->plate_1, doc, 0x45, with_values, "p");
  // For an anchor the filler fields describe the mortar layer: filler_present says whether there
  // is one and t_p is its thickness. The restraint factor is printed only inside this branch and
  // only with an anchor plate.
  if (r->filler_present) {
    Print_OLI_Text(doc, "%sMörtelschicht mit ", Line_Prefix);
    Print_OLI_Text(doc, "Dicke t╬\\m╬r = %.1lf mm", r->t_p);
    if (r->fastener.Anchor_Plate > 0)
      Print_OLI_Text(doc, ",  Einspanngrad der Ankerschraube ║╬\\M╬r = %.2lf", r->alpha_M);
    Print_OLI_Text(doc, "\n");
  }
  Print_OLI_Text(doc, "%sBetonquerschnitt", Line_Prefix);
  Print_OLI_Text(doc, " mit ");
  Print_Plate_Record(&r->plate_2, doc, 0x240, with_values, "f");
  Print_OLI_Text(doc, "\n");
  // The hint sets the formula beside the entered width and length without comparing them; the
  // reader has to judge. The spacing term appears only when there is a spacing, p1 for the width
  // and p2 for the length.
  Print_OLI_Text(doc, "%sHinweis: Querschnittsbreite > 3%súe", Line_Prefix, Mult_Dot);
  if (r->p1 > 0.01) Print_OLI_Text(doc, "+(n╬\\s1╬r-1)%sp╬\\1╬r", Mult_Dot);
  Print_OLI_Text(doc, " = %.1lf mm", r->plate_2.b);
  Print_OLI_Text(doc, ", Länge > 3%súe", Mult_Dot);
  if (r->p2 > 0.01) Print_OLI_Text(doc, "+(n╬\\s2╬r-1)%sp╬\\2╬r", Mult_Dot);
  Print_OLI_Text(doc, " = %.1lf mm %s\n", r->plate_2.l, Verdict_Violet_Mark());
  Indent(-0.3);
}

void Print_Pin_Checks(const Bolted_Connection_Record *r, FILE *doc, const char *noun) {
  Print_OLI_Text(doc, "%s╬HNachweise\n", Line_Prefix);
  Indent(0.3);
  Print_OLI_Text(doc,
                 "%sBemessungswert der einwirkenden Zugkraft im Blech je %s F╬\\Ed╬r = %.1lf kN\n",
                 Line_Prefix, noun, r->F_Ed * 0.001);
  // The serviceability force matters only for a replaceable pin, so it is left out for the others.
  if (r->fastener.Replaceable)
    Print_OLI_Text(doc,
                   "%sBemessungswert der einwirkenden Zugkraft im Blech (GZG) je %s "
                   "F╬\\Ed,ser╬r = %.1lf kN\n",
                   Line_Prefix, noun, r->F_Ed_ser * 0.001);
  // 1 is option A, any higher value is printed as option B, and 0 means no geometric requirement
  // and no line.
  if (r->pin_geometry >= 1) {
    Print_OLI_Text(doc, "%sGeometrische Anforderungen an Augenstäbe mit ", Line_Prefix);
    Print_OLI_Text(doc, "%s",
                   r->pin_geometry == 1 ? "Möglichkeit A: Dicke und Lochdurchmesser sind vorgegeben"
                                        : "Möglichkeit B: Geometrie ist vorgegeben");
    Print_OLI_Text(doc, "\n");
  }
  Indent(-0.3);
}

// A distance "label = value mm" when above 0.001, after a separator once
// something stands on the line.
void Distance(FILE *doc, int *printed, const char *separator, const char *format, double value) {
  // The format must take exactly one double. With e1_1 = 0, e1_2 = 40 and p1 = 70 the first call
  // prints nothing and leaves printed at 0, so e1_2 comes without a comma before it and only p1
  // gets the separator.
  if (value <= 0.001) return;
  if (*printed) Print_OLI_Text(doc, "%s", separator);
  Print_OLI_Text(doc, format, value);
  *printed = 1;
}

void Print_Bearing_Lines(const Bolted_Connection_Record *r, FILE *doc) {
  const int kind = r->fastener.Kind;
  // The heading needs at least one distance above 0.001 mm, otherwise it would stand over an empty
  // line.
  if (r->e1_1 > 0.001 || r->e1_2 > 0.001 || r->p1 > 0.001) {
    Print_OLI_Text(doc, "%sLochleibung in Kraftrichtung", Line_Prefix);
    Print_OLI_Text(doc, ":\n");
    Print_OLI_Text(doc, "%s", Line_Prefix);
    int printed = 0;
    if (r->e1_1 > 0.001 || r->e1_2 > 0.001) Print_OLI_Text(doc, "Randabstand ");
    Distance(doc, &printed, ", ", "e╬\\1,1╬r = %.1lf mm", r->e1_1);
    Distance(doc, &printed, ", ", "e╬\\1,2╬r = %.1lf mm", r->e1_2);
    Distance(doc, &printed, ",  ", "Lochabstand p╬\\1╬r = %.1lf mm", r->p1);
    Print_OLI_Text(doc, "\n");
    // L_j runs between the end bolts, so two bolts at 70 mm give L_j = p1 = 70 and no line, while
    // three give 140 and the line appears.
    if (r->p1 > 0.1 && r->L_j > r->p1 + 0.001)
      Print_OLI_Text(doc, "%slanger Anschluss mit L╬\\j╬r = %.1lf mm\n", Line_Prefix, r->L_j);
  }
  if (r->e2_1 > 0.001 || r->e2_2 > 0.001 || r->p2 > 0.001) {
    Print_OLI_Text(doc, "%sLochleibung quer zur Kraftrichtung", Line_Prefix);
    Print_OLI_Text(doc, ":\n");
    Print_OLI_Text(doc, "%s", Line_Prefix);
    int printed = 0;
    Distance(doc, &printed, ", ", "e╬\\2,1╬r = %.1lf mm", r->e2_1);
    Distance(doc, &printed, ", ", "e╬\\2,2╬r = %.1lf mm", r->e2_2);
    Distance(doc, &printed, ",  ", "Lochabstand p╬\\2╬r = %.1lf mm", r->p2);
    Print_OLI_Text(doc, "\n");
  }
  // The single-row note needs a p1 of zero as well as the option bit, because a spacing in the
  // force direction means that there is a second row.
  if ((kind == BOLT_KIND_BOLT || kind == BOLT_KIND_INJECTION) && r->p1 < 0.001 &&
      r->shear_planes == 1 && (r->options & BOLT_OPTION_SINGLE_LAP_ONE_ROW))
    Print_OLI_Text(doc,
                   "%sLochleibung:  einschnittiger Anschluss mit nur einer Schraubenreihe in "
                   "Kraftrichtung\n",
                   Line_Prefix);
  if (r->limit_bearing_deformation)
    Print_OLI_Text(doc, "%sLochleibung:  Begrenzung der Lochleibungsverformung\n", Line_Prefix);
}

void Print_Shear_Category(const Bolted_Connection_Record *r, FILE *doc, const char *noun) {
  const int category = r->shear_category;
  const int loads = r->design_load_switch;
  // Needs a category from 1 to 3, which the caller ensures: 2 gives 'A' + 1 = 'B'.
  Print_OLI_Text(doc, "%sScherverbindung Kategorie %c", Line_Prefix, 'A' + category - 1);
  // Room for the four names below; a further check needs a larger array.
  const char *items[4];
  int n = 0;
  if (r->check_shear) items[n++] = "Abscheren";
  if (r->check_bearing) items[n++] = "Lochleibungsversagen";
  // Slip belongs to categories B and C and the net section to C alone, so a switch set for another
  // category is not listed. Category B with all switches set gives shear, bearing and slip.
  if (r->check_slip && Is_Slip_Category(category)) items[n++] = "Gleiten";
  if (r->check_net_section && category == BOLT_CATEGORY_C) items[n++] = "Querschnittsversagen";
  if (n > 0) {
    Print_OLI_Text(doc, " (");
    for (int i = 0; i < n; ++i) Print_OLI_Text(doc, "%s%s", i ? ", " : "", items[i]);
    Print_OLI_Text(doc, ")");
  }
  Print_OLI_Text(doc, ":\n");
  // Without design loads only resistances are computed, so the force lines would have no meaning.
  if (!loads) return;
  Print_OLI_Text(doc, "%sBemessungswert der einwirkenden Scherkraft je %s F╬\\v,Ed╬r = %.1lf kN\n",
                 Line_Prefix, noun, r->F_Ed * 0.001);
  // Category B is verified against slip at serviceability level and needs that force too; category
  // C needs the group's sum for the net section.
  if (category == BOLT_CATEGORY_B)
    Print_OLI_Text(doc,
                   "%sBemessungswert der einwirkenden Scherkraft (GZG) je %s F╬\\v,Ed,ser╬r = "
                   "%.1lf kN\n",
                   Line_Prefix, noun, r->F_Ed_ser * 0.001);
  if (category == BOLT_CATEGORY_C)
    Print_OLI_Text(doc, "%sSumme der einwirkenden Scherkräfte je %s ▓F╬\\v,Ed╬r = %.1lf kN\n",
                   Line_Prefix, noun, r->sum_F_v_Ed * 0.001);
}

void Print_Fastener_Checks(const Bolted_Connection_Record *r, FILE *doc, const char *noun) {
  const int kind = r->fastener.Kind;
  const int loads = r->design_load_switch;
  const int category = r->shear_category;
  Print_OLI_Text(doc, "%s╬HNachweise\n", Line_Prefix);
  Indent(0.3);
  // Every count other than 1 is printed as double shear. Both texts must keep exactly one %s for
  // the line prefix.
  Print_OLI_Text(
      doc, r->shear_planes == 1 ? "%seinschnittiger Anschluss\n" : "%szweischnittiger Anschluss\n",
      Line_Prefix);
  // The bounds protect the category letter; category 0 means no shear connection and prints
  // nothing.
  if (category > 0 && category <= BOLT_CATEGORY_C) Print_Shear_Category(r, doc, noun);
  if (kind == BOLT_KIND_BOLT)
    Print_OLI_Text(doc,
                   r->options & BOLT_OPTION_THREAD_IN_SHEAR_PLANE
                       ? "%sAbscheren:  Gewinde der Schraube liegt in der Scherfuge\n"
                       : "%sAbscheren:  Schaft der Schraube liegt in der Scherfuge\n",
                   Line_Prefix);
  if (r->check_bearing) Print_Bearing_Lines(r, doc);
  if (r->check_slip && Is_Slip_Category(category)) {
    const int c = Bounded_Slip_Class(r->slip_class);
    Print_OLI_Text(doc, "%sGleiten:  Gleitflächenklasse %s (Reibungszahl ã = %.2lf)\n", Line_Prefix,
                   Slip_Class_Table[c].Letter, Slip_Class_Table[c].mu);
    // The record holds mm² and the line shows cm²: 1250 mm² appears as 12.500 cm².
    if (category == BOLT_CATEGORY_C && r->net_area > 0.1)
      Print_OLI_Text(doc,
                     "%sGleiten:  Nettofläche längs der kritischen Risslinie durch die Löcher "
                     "A╬\\net╬r = %.3lf cm²\n",
                     Line_Prefix, r->net_area * 0.01);
  }
  if (r->no_distance_check)
    Print_OLI_Text(doc, "Rand-/Lochabstände werden ╬_nicht╬r überprüft !\n");
  // Injection bolts have no tension, block tearing or angle checks, so the echo ends here. Each
  // early return must first take back the indent set at the top.
  if (kind == BOLT_KIND_INJECTION) {
    Indent(-0.3);
    return;
  }
  const int tension = r->tension_category;
  // Tested by value because 0 means no tension category.
  if (tension == BOLT_CATEGORY_D || tension == BOLT_CATEGORY_E) {
    Print_OLI_Text(doc, "%sZugverbindung Kategorie %c", Line_Prefix,
                   tension == BOLT_CATEGORY_D ? 'D' : 'E');
    if (!loads) {
      Print_OLI_Text(doc, "\n");
    } else {
      Print_OLI_Text(doc, r->check_punching ? " (Zug, Durchstanzen)" : " (Zug)");
      Print_OLI_Text(doc, ":\n");
      Print_OLI_Text(doc,
                     "%sBemessungswert der einwirkenden Zugkraft je %s F╬\\t,Edr╬r = %.1lf kN\n",
                     Line_Prefix, noun, r->F_t_Ed * 0.001);
      // This follows the shear category, not the tension category: only B works with
      // serviceability forces.
      if (category == BOLT_CATEGORY_B)
        Print_OLI_Text(doc,
                       "%sBemessungswert der einwirkenden Zugkraft (GZG) je %s F╬\\t,Ed,ser╬r = "
                       "%.1lf kN\n",
                       Line_Prefix, noun, r->F_t_Ed_ser * 0.001);
    }
  }
  // A rivet can carry tension, but block tearing and angles are not checked for it, as in
  // Check_Bolted_Connection.
  if (kind == BOLT_KIND_RIVET) {
    Indent(-0.3);
    return;
  }
  if (r->angle_block_tearing) {
    Print_OLI_Text(doc, "%sBlockversagen von Schraubengruppen:\n", Line_Prefix);
    if (loads)
      Print_OLI_Text(doc,
                     "%sBemessungswert der einwirkenden Schubkraft je %s V╬\\eff,Ed╬r = %.1lf kN\n",
                     Line_Prefix, noun, r->V_eff_Ed * 0.001);
    Print_OLI_Text(doc, "%szugbeanspruchte Nettofläche des Blechs A╬\\nt╬r = %.1lf mm²\n",
                   Line_Prefix, r->A_nt);
    Print_OLI_Text(doc, "%sschubbeanspruchte Nettofläche des Blechs A╬\\nv╬r = %.1lf mm²\n",
                   Line_Prefix, r->A_nv);
    // The gross shear area is shown only when a national annex is selected, although the record
    // holds it in every case.
    if (EC3_NAD_Version != 0)
      Print_OLI_Text(doc, "%sschubbeanspruchte Bruttofläche des Blechs A╬\\gv╬r = %.1lf mm²\n",
                     Line_Prefix, r->A_gv);
    Print_OLI_Text(doc,
                   r->options & BOLT_OPTION_CENTRIC_GROUP
                       ? "%ssymmetrisch angeordnete Schraubengruppe unter zentrischer Belastung\n"
                       : "%sSchraubengruppe unter exzentrischer Belastung\n",
                   Line_Prefix);
  }
  if (r->angle_one_leg) {
    Print_OLI_Text(doc, "%sEinseitig angeschlossene Winkel unter Zugbelastung:\n", Line_Prefix);
    if (loads)
      Print_OLI_Text(doc,
                     "%sBemessungswert der einwirkenden Normalkraft je %s N╬\\Ed╬r = %.1lf kN\n",
                     Line_Prefix, noun, r->N_Ed * 0.001);
    Print_OLI_Text(doc, "%sAnzahl Schrauben je Schraubenreihe n = %d\n", Line_Prefix,
                   r->bolts_per_row);
    Print_OLI_Text(doc, "%sNettofläche des Winkels A╬\\net,L╬r = %.1lf mm²\n", Line_Prefix,
                   r->angle_net_area);
  }
  Indent(-0.3);
}

} // namespace

void Print_Bolted_Connection_Input(const Bolted_Connection_Record *record, FILE *document,
                                   int with_values) {
  if (!record || !document) return;
  const Bolted_Connection_Record *r = record;
  FILE *doc = document;
  const int kind = r->fastener.Kind;
  const char *noun = Fastener_Noun(kind);
  // With one material for both plates bit 0x1 is dropped from the mask, and the material is
  // printed once after the plates instead. An anchor keeps the bit even with the switch set, since
  // its second plate is concrete.
  const int mask = r->single_material && kind != BOLT_KIND_ANCHOR ? 0x44 : 0x45;

  Print_OLI_Text(doc, "%s╬HVerbindungsmittel\n", Line_Prefix);
  Indent(0.3);
  Print_Bolt_Record(&r->fastener, -1, 0, doc, with_values);
  Indent(-0.3);

  if (kind == BOLT_KIND_ANCHOR) {
    Print_Anchor_Elements(r, doc, with_values);
  } else {
    Print_OLI_Text(doc, "%s╬HAnschlussbleche\n", Line_Prefix);
    Indent(0.3);
    if (kind == BOLT_KIND_PIN) {
      Print_Eye_Bars_Or_Plates(r, doc, mask, with_values, "Augenstab");
      // Plate 1 stands for both plates here, so with single_material set a differing material in
      // plate 2 would not show.
      if (r->single_material)
        Print_Steel_Material_Record(&r->plate_1.material, doc, 0, with_values, "p");
      Print_OLI_Text(doc, "%sBiegung:  Lochspiel zwischen den Augenstäben út = %.1lf mm\n",
                     Line_Prefix, r->eye_bar_gap);
      if (r->pin_geometry > 0) {
        Print_OLI_Text(doc,
                       "%sGeometrie:  Abstand der Bolzenachse zum Zugrand e╬\\1╬r = %.1lf mm\n",
                       Line_Prefix, r->e1_1);
        Print_OLI_Text(doc,
                       "%sGeometrie:  Abstand der Bolzenachse zum seitl. Rand e╬\\2╬r = %.1lf mm\n",
                       Line_Prefix, r->e2_1);
      }
    } else {
      Print_Eye_Bars_Or_Plates(r, doc, mask, with_values, "Blech");
      if (r->filler_present) {
        Print_OLI_Text(doc, "%sFutterblech mit ", Line_Prefix);
        Print_OLI_Text(doc, "Dicke t╬\\p╬r = %.1lf mm\n", r->t_p);
      }
      if (r->single_material)
        Print_Steel_Material_Record(&r->plate_1.material, doc, 0, with_values,
                                    kind == BOLT_KIND_RIVET ? "r" : "");
    }
    Indent(-0.3);
  }

  // A pin has no shear or tension categories, so its echo ends here; with design loads off its
  // check section is left out altogether.
  if (kind == BOLT_KIND_PIN) {
    if (r->design_load_switch) Print_Pin_Checks(r, doc, noun);
    return;
  }
  Print_Fastener_Checks(r, doc, noun);
}

namespace {

void Print_Group_Heading(FILE *doc, int detail, const char *text) {
  if (!doc) return;
  // The heading has three forms: above detail 1 underlined with the text indented, at 1 underlined
  // only, and below that plain, where detail 0 ends in a colon without a line break.
  if (detail > 1) {
    Indent(0.3);
    Print_OLI_Text(doc, "%s╬_%s\n", Line_Prefix, text);
    Indent(0.3);
  } else if (detail == 1) {
    Print_OLI_Text(doc, "%s╬_%s\n", Line_Prefix, text);
  } else {
    Print_OLI_Text(doc, "%s%s%s", Line_Prefix, text, detail == 0 ? ": " : "\n");
  }
}

} // namespace

void Print_Slip_Resistant_Group(int count, const double *F_s_Rd, FILE *document, int detail) {
  // A single fastener is not a group and prints nothing.
  if (count < 2 || !F_s_Rd) return;
  Print_Group_Heading(document, detail,
                      Format_Short_Text("Verbindungsmittelgruppe mit %d Verbindungsmitteln "
                                        "(gleitfest)",
                                        count));
  double sum = 0.0;
  // Slip resistances are simply added, without the limit by the weakest fastener used for shear
  // and bearing: three of 50 kN give 150.00 kN. The sum is shown only above detail 1.
  for (int i = 0; i < count; ++i) sum += F_s_Rd[i];
  if (document && detail > 1)
    Print_OLI_Text(document, "%sgleitfest:  ▓F╬\\t,Rd╬r = ▓F╬\\s,Rd,i╬r = %.2lf kN\n", Line_Prefix,
                   sum * 0.001);
}

void Print_Fastener_Group_Resistance(int count, double f_y, const double *F_v_Rd,
                                     const double *F_b_Rd, const double *F_t_Rd, int plastic,
                                     int unused, FILE *document, int detail) {
  (void)unused;
  if (count < 2) return;
  FILE *doc = document;
  Print_Group_Heading(
      doc, detail, Format_Short_Text("Verbindungsmittelgruppe mit %d Verbindungsmitteln", count));
  // Without both shear and bearing resistances the shear group is skipped.
  if (F_v_Rd && F_b_Rd) {
    // With a national annex and a steel that is not high-strength, only 80 % of the bearing
    // resistance has to stay below the shear resistance; otherwise the full value counts.
    const double f = EC3_NAD_Version != 0 && !Is_High_Strength_fy(f_y) ? 0.8 : 1.0;
    // One fastener that would shear off before its hole deforms rules out plastic redistribution
    // for the whole group. F_b = 120 kN against F_v = 100 kN passes with f = 0.8 (96) and fails
    // with 1.0. The request of the caller can only be withdrawn here, never granted.
    for (int i = 0; i < count; ++i)
      if (f * F_b_Rd[i] - 0.001 > F_v_Rd[i]) plastic = 0;
    double F_v_group = 0.0;
    if (plastic) {
      // Each fastener counts with its own weaker resistance: F_b of 120 and 80 kN with F_v of 100
      // kN each give 100 + 80 = 180 kN.
      for (int i = 0; i < count; ++i) F_v_group += fmin(F_b_Rd[i], F_v_Rd[i]);
      if (doc && detail > 0)
        Print_OLI_Text(doc,
                       "%splastische Umverteilung:  ▓F╬\\v,Rd╬r = ▓min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r) "
                       "= %.2lf kN\n",
                       Line_Prefix, F_v_group * 0.001);
    } else {
      double smallest = fmin(F_b_Rd[0], F_v_Rd[0]);
      for (int i = 1; i < count; ++i) smallest = fmin(smallest, fmin(F_b_Rd[i], F_v_Rd[i]));
      // In the elastic case the weakest fastener governs all: the same two fasteners give 2 · 80 =
      // 160 kN.
      F_v_group = count * smallest;
      if (doc && detail > 0)
        Print_OLI_Text(doc,
                       "%selastische Verteilung:  ▓F╬\\v,Rd╬r = "
                       "min(F╬\\b,Rd,i╬r,F╬\\v,Rd,i╬r)%sn╬\\s╬r = %.2lf kN\n",
                       Line_Prefix, Mult_Dot, F_v_group * 0.001);
    }
    if (doc) {
      // Unlike the distribution lines above, the group resistance is printed at every detail
      // level.
      Print_OLI_Text(doc, "%sTragfähigkeit%s ▓F╬\\v,Rd╬r", Line_Prefix, detail > 1 ? ": " : "");
      Print_OLI_Text(doc, " = %.2lf kN", F_v_group * 0.001);
      Print_OLI_Text(doc, "\n");
    }
  }
  // The tension part follows the plastic flag as the shear part left it, so brittle shear also
  // forces the elastic sum here. If the shear group was skipped, the caller's choice stands.
  if (F_t_Rd) {
    double F_t_group = 0.0;
    if (plastic) {
      for (int i = 0; i < count; ++i) F_t_group += F_t_Rd[i];
      if (F_t_group > 0.001 && doc && detail > 0)
        Print_OLI_Text(doc, "%splastische Umverteilung:  ▓F╬\\t,Rd╬r = ▓F╬\\t,Rd,i╬r = %.2lf kN\n",
                       Line_Prefix, F_t_group * 0.001);
    } else {
      double smallest = F_t_Rd[0];
      for (int i = 1; i < count; ++i) smallest = fmin(smallest, F_t_Rd[i]);
      // Tension resistances of 90, 70 and 90 kN give 3 · 70 = 210 kN here, against 250 kN with
      // plastic redistribution.
      F_t_group = count * smallest;
      if (F_t_group > 0.001 && doc && detail > 0)
        Print_OLI_Text(doc,
                       "%selastische Verteilung:  ▓F╬\\t,Rd╬r = min(F╬\\t,Rd,i╬r)%sn╬\\s╬r = %.2lf "
                       "kN\n",
                       Line_Prefix, Mult_Dot, F_t_group * 0.001);
    }
  }
  if (doc && detail > 1) Indent(-0.3);
}
