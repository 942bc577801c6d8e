// Printed description of a fastener in the output list: kind, material or
// strength class, size and options, key width and preload, hole, and on
// request the characteristic values and dimensions.
#include "material/bolt.h"
#include "material/bolt_resistance.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

// Shifts the indent of the output list, which is shared state. On each path a call must be paired
// with Indent_Less, or every later line of the list stays shifted.
static void Indent_More(void) {
  Set_OLI_Indent(Get_OLI_Indent() + 0.3);
}
static void Indent_Less(void) {
  Set_OLI_Indent(Get_OLI_Indent() - 0.3);
}

// Own strengths win over the class: with Own_Strengths set, Class_Index is ignored and the bolt
// never counts as stainless. The lower limit 7 must agree with Get_Bolt_Class_Elongation, which
// subtracts 7 from the index to pick its stainless factor.
static int Is_Stainless_Class(const Bolt_Record *bolt) {
  return !bolt->Own_Strengths && bolt->Class_Index >= 7 && bolt->Class_Index < BOLT_CLASS_COUNT;
}

// Values of a rivet or pin of a named material.
static void Print_Fastener_Strengths(FILE *stream, const Bolt_Record *bolt, const char *index) {
  Print_OLI_Text(stream, "%sRechenparameter:\n", Line_Prefix);
  // The heading stays at the outer indent and the values go one step further in, so the step is
  // taken after the heading and undone at the end.
  Indent_More();
  Print_OLI_Text(stream, "%schar. Streckgrenze f╬\\y%s╬r = %.1lf N/mm²\n", Line_Prefix, index,
                 bolt->Material.design_fy);
  Print_OLI_Text(stream, "%schar. Zugfestigkeit f╬\\u%s╬r = %.1lf N/mm²\n", Line_Prefix, index,
                 bolt->Material.design_fu);
  Indent_Less();
}

// Closes a parenthesis it did not open: the caller must have printed "Senkniet (" or "Senkschraube
// (" just before. A depth of 0.001 mm or less counts as no countersink on that side and is left
// out.
static void Print_Countersink_Depths(FILE *stream, const Bolt_Record *bolt) {
  if (bolt->t_ks > 0.001) Print_OLI_Text(stream, "t╬\\k,s╬r = %.1lf mm", bolt->t_ks);
  if (bolt->t_ms > 0.001) {
    Print_OLI_Text(stream, ", ");
    Print_OLI_Text(stream, "t╬\\m,s╬r = %.1lf mm", bolt->t_ms);
  }
  Print_OLI_Text(stream, ")");
}

// f_yb, f_ub and optionally the elongation of a bolt or anchor bolt.
static void Print_Bolt_Strengths(FILE *stream, const Bolt_Record *bolt, int flags) {
  Indent_More();
  Print_OLI_Text(stream, "%schar. Streckgrenze f╬\\yb╬r = %.1lf N/mm²\n", Line_Prefix, bolt->f_yb);
  Print_OLI_Text(stream, "%schar. Zugfestigkeit f╬\\ub╬r = %.1lf N/mm²\n", Line_Prefix, bolt->f_ub);
  // Injection bolts get no elongation line even when the flag is set, since only the two kinds
  // tested here have one.
  if ((flags & BOLT_PRINT_ELONGATION) &&
      (bolt->Kind == BOLT_KIND_BOLT || bolt->Kind == BOLT_KIND_ANCHOR)) {
    // The elongation of a stainless class depends on d / L, and no length is known here, so a note
    // replaces the number. With class index 7, d = 16 and L = 80, Get_Bolt_Class_Elongation would
    // give 100 * 0.6 * 16 / 80 = 12.
    if (Is_Stainless_Class(bolt))
      Print_OLI_Text(stream, "%sEdelstahl: Bruchdehnung abhänigig von der Schraubenlänge\n",
                     Line_Prefix);
    else
      Print_OLI_Text(stream, "%sBruchdehnung ¥╬\\ub╬r = %.1lf N/mm²\n", Line_Prefix,
                     bolt->Elongation);
  }
  Indent_Less();
}

// Continues the current line and leaves it open for the caller to end. Preload text appears only
// for a large key width. The cases run from the most specific to the most general: given
// controlled preload, full controlled preload, plain preload, and no preload with a value for
// information.
static void Print_Key_Width_And_Preload(FILE *stream, const Bolt_Record *bolt, int detail_level) {
  if (!bolt->Large_Key_Width) {
    Print_OLI_Text(stream, "normale Schlüsselweite");
    return;
  }
  Print_OLI_Text(stream, "große Schlüsselweite");
  // Own strengths are judged by the value, where exactly 700 N/mm² does not yet count; table
  // classes are judged by their index, so reordering the class table would break this test.
  int high_strength =
      bolt->Own_Strengths ? bolt->f_ub > 700.1 : (bolt->Class_Index == 5 || bolt->Class_Index == 6);
  if (high_strength) Print_OLI_Text(stream, " (HV-Schraube)");
  int stainless = Is_Stainless_Class(bolt);
  // Forces in the record are in N and are scaled by 0.001 for printing in kN. A given preload of
  // 0.1 N or less counts as not given, and the next case then prints the full preload.
  if (bolt->Friction_Grip && bolt->F_pC_Given > 0.1) {
    // The extra 0.1 N keeps a preload set exactly to the limit from failing through rounding. With
    // f_ub = 1000 and A_s = 157 the limit is 109900.1 N, so a given 109900 N passes.
    double allowed = 0.7 * bolt->f_ub * bolt->A_s + 0.1;
    Print_OLI_Text(stream, ", gleitfeste Verbindung (kontrolliert vorgespannt)");
    Print_OLI_Text(stream, "\n%sVorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN  %s  zul ",
                   Line_Prefix, bolt->F_pC_Given * 0.001,
                   Relation_Sign_LE(bolt->F_pC_Given, allowed));
    // Called for its printing: the formula and value complete the text after "zul ". The factor
    // 0.0 asks for the characteristic force, without division by a partial factor.
    Calc_Bolt_Preload_Force(bolt->f_ub, bolt->A_s, 0.0, stream, detail_level);
    Print_OLI_Text(stream, "  %s",
                   bolt->F_pC_Given < allowed ? Verdict_Ok_Violet() : Verdict_Not_Ok());
  } else if (bolt->Friction_Grip) {
    Print_OLI_Text(stream, ", gleitfeste Verbindung (kontrolliert voll vorgespannt)");
    Print_OLI_Text(stream, "\n%sVorspannkraft ", Line_Prefix);
    Calc_Bolt_Preload_Force(bolt->f_ub, bolt->A_s, 0.0, stream, detail_level);
  } else if (bolt->Preloaded) {
    Print_OLI_Text(stream, ", vorgespannt");
    // The values for information rest on f_yb and are left out for stainless classes, here and in
    // the last case.
    if (!stainless) {
      Print_OLI_Text(stream, " (zur Info: Regelvorspannkraft ");
      Calc_Standard_Preload_Force(bolt->f_yb, bolt->A_s, stream, detail_level);
      Print_OLI_Text(stream, ")");
    }
  } else if (!stainless) {
    Print_OLI_Text(stream, " (zur Info: Vorspannkraft gegen Lockern ");
    Calc_Preload_Against_Loosening(bolt->f_yb, bolt->A_s, stream, detail_level);
    Print_OLI_Text(stream, ")");
  }
}

// Hole types 1 to 5 map to entries 0 to 4 of both name tables, so the order of the texts must
// follow the hole type constants. The normal hole and unknown types give an empty text.
static const char *Hole_Name(const Bolt_Record *bolt) {
  static const char *const full[] = {"übergroßes Loch", "kurzes Langloch quer zur Kraftrichtung",
                                     "kurzes Langloch in Kraftrichtung",
                                     "großes Langloch quer zur Kraftrichtung",
                                     "großes Langloch in Kraftrichtung"};
  static const char *const old[] = {"übergroßes Loch", "Langloch quer zur Kraftrichtung",
                                    "Langloch in Kraftrichtung", "", ""};
  int type = bolt->Hole_Type;
  if (type < 1 || type > 5) return "";
  // The old names apply only to a bolt without friction grip under EC3_NAD_Version 0. They do not
  // tell short from long slots, and types 4 and 5 have no name there.
  return bolt->Friction_Grip || EC3_NAD_Version != 0 ? full[type - 1] : old[type - 1];
}

// Expects the previous line to be ended. It prints the hole line first and then the dimensions,
// which appear with a detail level above 0 or for a non-standard size, whose values cannot be
// looked up by a size name.
static void Print_Hole_And_Dimensions(FILE *stream, const Bolt_Record *bolt, int detail_level) {
  int anchor = bolt->Kind == BOLT_KIND_ANCHOR;
  if (bolt->Hole_Type == BOLT_HOLE_NORMAL) {
    // Must come before the first output: a normal hole of a table size adds no line at all in the
    // short form, whereas any other hole type is named at every level.
    if (detail_level <= 0 && !bolt->Non_Standard_Size) return;
    Print_OLI_Text(stream, "%snormales Lochspiel", Line_Prefix);
    if (bolt->Non_Standard_Size) {
      // Clearance of the matched table size; fitted bolts have none.
      double clearance = bolt->Delta_d;
      // Without a matched table size the limit remains the bolt's own Delta_d, so the comparison
      // below cannot trigger. For a fitted bolt the limit is 0, so any noticeable clearance is
      // marked.
      if (bolt->Fitted)
        clearance = 0.0;
      else if (bolt->Matched_Size >= 0 && bolt->Matched_Size < BOLT_SIZE_COUNT)
        clearance = Bolt_Size_Tables[bolt->Matched_Size].Delta_d;
      // With a table clearance of 2.0 mm and an own Delta_d of 3.0 mm, the note reads 3.0 mm > 2.0
      // mm. Equal values print nothing, thanks to the tolerance.
      if (bolt->Delta_d > clearance + 0.001)
        Print_OLI_Text(stream, " (Nennlochspiel úd = %.1lf mm > %.1lf mm %s)", bolt->Delta_d,
                       clearance, Verdict_Violet_Mark());
    }
  } else {
    Print_OLI_Text(stream, "%s%s", Line_Prefix, Hole_Name(bolt));
    // Hole_Allowance has two meanings: for an oversize hole it is the clearance in diameter, for a
    // slot the extra length. A slot with d = 20 and an allowance of 6 is printed as 26.0 mm long.
    if (bolt->Hole_Type == BOLT_HOLE_OVERSIZE)
      Print_OLI_Text(stream, " (Lochspiel úd╬\\groß╬r = %.1lf mm)", bolt->Hole_Allowance);
    else if (bolt->Hole_Type <= BOLT_HOLE_LONG_SLOT_ALONG)
      Print_OLI_Text(stream, " (Lochlänge d╬\\L╬r = %.1lf mm)", bolt->d + bolt->Hole_Allowance);
  }
  Print_OLI_Text(stream, "\n");
  if (detail_level <= 0 && !bolt->Non_Standard_Size) return;

  Print_OLI_Text(stream, "%s%s", Line_Prefix,
                 bolt->Non_Standard_Size ? "Abmessungen:\n" : "Rechenparameter:\n");
  Indent_More();
  // A slot keeps the nominal clearance across its width, so only the oversize hole uses the
  // allowance. This must match Bolt_Hole_Diameter, or the printed d0 would differ from the one
  // used in the distance checks.
  double clearance = bolt->Hole_Type == BOLT_HOLE_OVERSIZE ? bolt->Hole_Allowance : bolt->Delta_d;
  Print_OLI_Text(stream, "%sSchaftdurchmesser d = %.1lf mm,", Line_Prefix, bolt->d);
  Print_OLI_Text(stream, "  Nennlochspiel úd = %.1lf mm  ê  Lochdurchmesser d╬\\0╬r = %.1lf mm\n",
                 clearance, bolt->d + clearance);
  // Areas are kept in mm² and printed in cm²: 157 mm² appears as 1.570 cm².
  Print_OLI_Text(stream, "%sBruttoquerschnittsfläche (Schaft) A = %.3lf cm²\n", Line_Prefix,
                 bolt->A / 100.0);
  Print_OLI_Text(stream, "%sSpannungsquerschnittsfläche A╬\\s╬r = %.3lf cm²\n", Line_Prefix,
                 bolt->A_s / 100.0);
  // For an anchor bolt s and e are described as nut sizes and no head height is printed.
  if (anchor) {
    Print_OLI_Text(stream,
                   "%sDurchmesser der Schraubenmutter (Schlüsselweite) d╬\\s╬r = %.2lf mm\n",
                   Line_Prefix, bolt->s);
    Print_OLI_Text(stream, "%sDurchmesser der Schraubenmutter (Eckenmaß) d╬\\e╬r = %.2lf mm\n",
                   Line_Prefix, bolt->e);
  } else {
    Print_OLI_Text(stream,
                   "%sDurchmesser des Schraubenkopfes (Schlüsselweite) d╬\\s╬r = %.2lf mm\n",
                   Line_Prefix, bolt->s);
    Print_OLI_Text(stream, "%sDurchmesser des Schraubenkopfes (Eckenmaß) d╬\\e╬r = %.2lf mm\n",
                   Line_Prefix, bolt->e);
    Print_OLI_Text(stream, "%sSchraubenkopfhöhe t╬\\k╬r = %.1lf mm\n", Line_Prefix, bolt->t_k);
  }
  Print_OLI_Text(stream, "%sHöhe der Mutter t╬\\m╬r = %.1lf mm\n", Line_Prefix, bolt->t_m);
  Print_OLI_Text(stream, "%sDurchmesser der Unterlegscheibe d╬\\p╬r = %.1lf mm\n", Line_Prefix,
                 bolt->d_p);
  Print_OLI_Text(stream, "%sBlechdicke der Unterlegscheibe t╬\\p╬r = %.1lf mm\n", Line_Prefix,
                 bolt->t_p);
  // Any count other than 2 is printed as one-sided, the same reading as in
  // Calc_Bolt_Elongation_Length.
  if (!anchor)
    Print_OLI_Text(stream, "%sUnterlegscheibe %sseitig\n", Line_Prefix,
                   bolt->Washers == 2 ? "beid" : "ein");
  Indent_Less();
}

// Builds the description piece by piece on open lines, so each part relies on how the part before
// it ended. A negative shear_plane means that no shear plane is described; 0 stands for the shank
// and a positive value for the thread.
void Print_Bolt_Record(const Bolt_Record *bolt, int shear_plane, int flags, FILE *stream,
                       int detail_level) {
  // The switch below treats every kind it does not name as an anchor bolt, so the range check has
  // to keep unknown kinds out.
  if (!stream || !bolt || bolt->Kind < 0 || bolt->Kind > BOLT_KIND_ANCHOR) return;
  int kind = bolt->Kind;
  Print_OLI_Text(stream, "%s", Line_Prefix);
  // Any flag, even the one for elongation, drops the name of the kind; a caller that sets flags
  // has to supply its own heading.
  if (flags == 0) {
    switch (kind) {
    case BOLT_KIND_BOLT:
      Print_OLI_Text(stream, "Schraube");
      break;
    case BOLT_KIND_RIVET:
      Print_OLI_Text(stream, "Niet");
      break;
    case BOLT_KIND_INJECTION:
      Print_OLI_Text(stream, "Injektionsschraube");
      break;
    case BOLT_KIND_PIN:
      Print_OLI_Text(stream, "Bolzen%s", bolt->Replaceable ? ", austauschbar" : "");
      break;
    default:
      Print_OLI_Text(stream, "Ankerschraube");
      break;
    }
    Print_OLI_Text(stream, ": ");
  }

  // Rivets and pins are finished within this block. They have no strength class, key width or
  // shear plane line, so apart from the heading the flags do not affect them.
  if (kind == BOLT_KIND_RIVET || kind == BOLT_KIND_PIN) {
    int rivet = kind == BOLT_KIND_RIVET;
    const char *index = rivet ? "r" : "p";
    if (detail_level > 0) Print_OLI_Text(stream, "\n");
    // Index 2 takes the steel from the record's Material. The other indices are printed by name,
    // and their strengths follow in a separate block when details are wanted.
    if (bolt->Material_Index == 2) {
      Print_Steel_Material_Line_Checked(&bolt->Material, stream, 0, detail_level, index);
    } else {
      if (rivet)
        Print_OLI_Text(stream, "%sNietwerkstoff: %s\n", Line_Prefix,
                       Get_Rivet_Material_Name(bolt->Material_Index));
      else
        Print_OLI_Text(stream, "%sBolzenwerkstoff: %s\n", Line_Prefix,
                       Get_Pin_Material_Name(bolt->Material_Index));
      if (detail_level > 0) Print_Fastener_Strengths(stream, bolt, index);
    }
    if (rivet) {
      Print_OLI_Text(stream, "%sDurchmesser des Nietlochs d╬\\0╬r = %.1lf mm", Line_Prefix,
                     bolt->d0);
      if (bolt->Countersunk) {
        Print_OLI_Text(stream, ", Senkniet (");
        Print_Countersink_Depths(stream, bolt);
      }
      Print_OLI_Text(stream, "\n");
    } else {
      Print_OLI_Text(stream, "%sDurchmesser des Bolzens d = %.1lf mm\n", Line_Prefix,
                     bolt->Pin_Diameter);
      Print_OLI_Text(stream, "%sDurchmesser des Bolzenlochs d╬\\0╬r = %.1lf mm\n", Line_Prefix,
                     bolt->d0);
    }
    return;
  }

  int anchor = kind == BOLT_KIND_ANCHOR;
  // Where the size goes: on a new line after a block of values, else after ", ".
  int size_on_new_line = detail_level > 0;
  if (anchor) {
    if (bolt->Anchor_Plate)
      Print_OLI_Text(stream,
                     "%sAusführung mit Ankerplatte/Kopfbolzen, Durchmesser d╬\\h╬r = %.1lf mm², "
                     "Dicke t╬\\h╬r = %.1lf mm\n",
                     Line_Prefix, bolt->d_h, bolt->t_h);
    else
      Print_OLI_Text(stream, "%sAusführung als Rippenstahl/Gewindestange %s Eignungsprüfungen\n",
                     Line_Prefix, bolt->Suitability_Tests ? "mit" : "ohne");
  }
  // An anchor bolt has three sources of strength: indices 0 and 1 are reinforcing steels, 2 is a
  // structural steel, and any other index falls through to the strength classes of ordinary bolts.
  if (anchor && (bolt->Material_Index == 0 || bolt->Material_Index == 1)) {
    Print_OLI_Text(stream, "%sBewehrungsstahl %s", Line_Prefix,
                   Get_Anchor_Steel_Name(bolt->Material_Index));
    // Without details the line stays open and the size follows after a comma. With details the
    // block of values ends its own line, which fits the initial value of size_on_new_line.
    if (detail_level > 0) {
      Print_OLI_Text(stream, "\n");
      Print_OLI_Text(stream, "%sRechenparameter:\n", Line_Prefix);
      Print_Bolt_Strengths(stream, bolt, flags);
    }
  } else if (anchor && bolt->Material_Index == 2) {
    Print_Steel_Material_Line_Checked(&bolt->Material, stream, 0, detail_level, "b");
    // Needed for detail level 0, where the initial value would continue with a comma; after the
    // steel line the size starts with the line prefix at every level.
    size_on_new_line = 1;
  } else {
    if (!bolt->Own_Strengths) {
      Print_OLI_Text(stream, "Festigkeitsklasse %s", Get_Bolt_Class_Text(bolt->Class_Index));
      if (Is_Stainless_Class(bolt)) Print_OLI_Text(stream, " (Edelstahl)");
    }
    // Own strengths are printed even in the short form, because no class name stands for them.
    if (detail_level > 0 || bolt->Own_Strengths) {
      Print_OLI_Text(stream, "\n");
      Print_OLI_Text(stream, bolt->Own_Strengths ? "%sFestigkeiten:\n" : "%sRechenparameter:\n",
                     Line_Prefix);
      Print_Bolt_Strengths(stream, bolt, flags);
      size_on_new_line = 1;
    }
  }

  // The flag leaves out size, key width, hole and dimensions together, but the resin and shear
  // plane lines at the end are still considered.
  if (!(flags & BOLT_PRINT_CLASS_ONLY)) {
    if (size_on_new_line)
      Print_OLI_Text(stream, "%s", Line_Prefix);
    else
      Print_OLI_Text(stream, ", ");
    if (bolt->Non_Standard_Size)
      Print_OLI_Text(stream, "Schraubengröße nicht normiert");
    else
      Print_OLI_Text(stream, "Schraubengröße %s", Get_Bolt_Size_Text(bolt->Size_Index));
    // At most one of these options is printed, in this order of priority: a fitted bolt in a
    // threaded hole is described only as fitted.
    if (bolt->Fitted) {
      Print_OLI_Text(stream, ", ");
      Print_OLI_Text(stream, "Passschraube");
    } else if (bolt->Threaded_Hole) {
      Print_OLI_Text(stream, ", ");
      // The engagement length is always shown for an anchor bolt, but for a bolt only if it is
      // above 0.001 mm.
      if (anchor) {
        Print_OLI_Text(stream, "Einbindetiefe úe = %.1lf mm", bolt->Engagement_Length);
      } else {
        Print_OLI_Text(stream, "Bohrloch mit Gewinde");
        if (bolt->Engagement_Length > 0.001)
          Print_OLI_Text(stream, " (úe = %.1lf mm)", bolt->Engagement_Length);
      }
    } else if (kind == BOLT_KIND_BOLT && !bolt->Non_Standard_Size &&
               (bolt->Size_Index == 4 || bolt->Size_Index == 12) &&
               bolt->Hole_Type == BOLT_HOLE_NORMAL && bolt->Clearance_2mm) {
      // The switch is reported just for size indices 4 and 12 with a normal hole.
      // Get_Bolt_Hole_Clearance has no such limit on the size.
      Print_OLI_Text(stream, ", ");
      Print_OLI_Text(stream, "2 mm Lochspiel");
    }

    int key_width = !(flags & BOLT_PRINT_NO_KEY_WIDTH);
    if (bolt->Countersunk) {
      Print_OLI_Text(stream, "\n%s", Line_Prefix);
      Print_OLI_Text(stream, "Senkschraube (");
      Print_Countersink_Depths(stream, bolt);
      // The separator is printed only if key width text follows, so no dangling comma is left. The
      // large key width brings preload text with it and therefore starts a new line.
      if (key_width) {
        if (bolt->Large_Key_Width)
          Print_OLI_Text(stream, "\n%s", Line_Prefix);
        else
          Print_OLI_Text(stream, ", ");
      }
    } else if (key_width) {
      if (bolt->Large_Key_Width || bolt->Threaded_Hole)
        Print_OLI_Text(stream, "\n%s", Line_Prefix);
      else
        Print_OLI_Text(stream, ", ");
    }
    if (key_width) Print_Key_Width_And_Preload(stream, bolt, detail_level);
    // Ends the line for all branches above, with or without key width text; the hole description
    // starts with its own prefix and needs this.
    Print_OLI_Text(stream, "\n");
    Print_Hole_And_Dimensions(stream, bolt, detail_level);
  }

  if (kind == BOLT_KIND_INJECTION)
    Print_OLI_Text(stream, "%sFestigkeit des Injektionsharzes f╬\\b,resin╬r = %.1lf N/mm²\n",
                   Line_Prefix, bolt->f_b_resin);
  if (kind == BOLT_KIND_BOLT && shear_plane >= 0)
    Print_OLI_Text(stream, "%s%s in der Scherfuge\n", Line_Prefix,
                   shear_plane ? "Gewinde" : "Schaft");
}
