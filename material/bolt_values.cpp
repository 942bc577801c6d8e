// Filling of a fastener's dependent values from the tables and the
// admissibility checks of EN 1993-1-8 and the German national annex.
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "material/bolt.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// The German annex applies when the active set's EN 1993 record carries a
// non-zero NA-DE word.
int NA_DE_Applies(void) {
  // Not the opposite of Foreign_Annex: without an EN 1993 record both return 0, so neither the
  // German refusals nor the note on foreign annexes appear.
  const NAD_EC3_Record *nad = Get_NAD_EC3_Record();
  return nad && nad->variant != 0;
}

// NA-DE note for rivet and pin materials: the record exists but is not German.
int Foreign_Annex(void) {
  const NAD_EC3_Record *nad = Get_NAD_EC3_Record();
  return nad && nad->variant == 0;
}

// The separate declaration carries the format attribute, with which the compiler checks the
// arguments against the format string.
void Show_Box(int show_messages, const char *format, ...) __attribute__((format(printf, 2, 3)));
void Show_Box(int show_messages, const char *format, ...) {
  // Only the message box depends on show_messages. Callers write to the document and set their
  // result separately, so a silent run still reports the same findings there.
  if (!show_messages) return;
  char text[256];
  va_list args;
  va_start(args, format);
  // The text is cut off at 255 characters plus the terminator, never written past the buffer.
  vsnprintf(text, sizeof(text), format, args);
  va_end(args);
  PrintMessage(text);
}

int Is_Table_Size(const Bolt_Record *r) {
  // Must hold before Size_Index is used to read Bolt_Size_Tables; own sizes and indices outside
  // the table fail it.
  return !r->Non_Standard_Size && r->Size_Index >= 0 && r->Size_Index < BOLT_SIZE_COUNT;
}

// M12 (index 4) or M14 (index 12) from the table.
int Is_M12_Or_M14(const Bolt_Record *r) {
  return !r->Non_Standard_Size && (r->Size_Index == 4 || r->Size_Index == 12);
}

int Is_Stainless_Class(int class_index) {
  // Classes below 7 are the carbon steel ones; Nearest_Class divides the two families at the same
  // place.
  return class_index >= 7 && class_index <= 9;
}

// Nearest class by f_ub for own strengths; a later candidate wins only when
// strictly nearer. Table classes stay as they are.
int Nearest_Class(const Bolt_Record *r) {
  if (!r->Own_Strengths) return r->Class_Index;
  static const double steel_fu[] = {400, 500, 600, 800, 1000};
  static const int steel_index[] = {0, 2, 4, 5, 6};
  static const double stainless_fu[] = {500, 700, 800};
  static const int stainless_index[] = {7, 8, 9};
  // The family comes from the current Class_Index and is never left, so own strengths on a
  // stainless bolt are matched only against stainless classes.
  const int steel = r->Class_Index < 7;
  const double *fu = steel ? steel_fu : stainless_fu;
  const int *index = steel ? steel_index : stainless_index;
  const int count = steel ? 5 : 3;
  int best = 0;
  for (int i = 1; i < count; ++i)
    if (fabs(r->f_ub - fu[i]) < fabs(r->f_ub - fu[best])) best = i;
  return index[best];
}

void Match_Class(Bolt_Record *r) {
  // Own strengths stay in f_yb and f_ub; only the index is replaced, so that code working with the
  // class finds a suitable one.
  r->Class_Index = Nearest_Class(r);
  r->Matched_Class = r->Class_Index;
}

// Large key width and a high-strength class, judged on the class the record
// ends with, so that a second derivation comes to the same answer.
int Preloadable(const Bolt_Record *r) {
  // Of the stainless classes only 9 remains possible. For own strengths a stainless f_ub of 740 is
  // nearest to 700, hence class 8 and refused, although it exceeds 700.1; 760 leads to class 9 and
  // is accepted.
  const int c = Nearest_Class(r);
  if (!r->Large_Key_Width || c == 7 || c == 8) return 0;
  return r->Own_Strengths ? r->f_ub > 700.1 : (c == 5 || c == 6 || c == 9);
}

void Normalise_Options(Bolt_Record *r, int newer) {
  // Removes options that exclude each other before anything is derived from them. The first
  // matching branch decides, so kind comes before fitted, fitted before countersunk and
  // countersunk before a threaded hole.
  if (r->Kind == BOLT_KIND_INJECTION) {
    r->Large_Key_Width = 1;
    r->Threaded_Hole = 0;
    r->Fitted = 0;
    r->Countersunk = 0;
    // Slotted holes are replaced by the oversize hole. The range test depends on the four slot
    // types being neighbours in the enumeration.
    if (r->Hole_Type >= BOLT_HOLE_SHORT_SLOT_ACROSS && r->Hole_Type <= BOLT_HOLE_LONG_SLOT_ALONG)
      r->Hole_Type = BOLT_HOLE_OVERSIZE;
  } else if (r->Kind == BOLT_KIND_ANCHOR) {
    // Clearing the large key width also means that Preloadable refuses an anchor bolt later on.
    r->Large_Key_Width = 0;
    r->Fitted = 0;
    r->Countersunk = 0;
    r->Threaded_Hole = 1;
    r->Hole_Type = BOLT_HOLE_NORMAL;
  } else if (r->Fitted) {
    r->Threaded_Hole = 0;
    r->Hole_Type = BOLT_HOLE_NORMAL;
    r->Clearance_2mm = 0;
    // With t_ms at 0, Fill_Table_Values keeps the normal t_m instead of replacing it by the
    // countersunk value.
    if (newer && r->Countersunk) r->t_ms = 0;
  } else if (r->Countersunk) {
    r->Hole_Type = BOLT_HOLE_NORMAL;
    if (newer) r->t_ms = 0;
    // The 2 mm clearance survives only under the newer rules, for M12 or M14 in a plain hole
    // without thread.
    if (!(newer && !r->Threaded_Hole && Is_M12_Or_M14(r))) r->Clearance_2mm = 0;
  } else if (r->Threaded_Hole) {
    r->Hole_Type = BOLT_HOLE_NORMAL;
    r->Clearance_2mm = 0;
  } else if (newer) {
    if (!(r->Hole_Type == BOLT_HOLE_NORMAL && Is_M12_Or_M14(r))) r->Clearance_2mm = 0;
  } else {
    r->Clearance_2mm = 0;
    // A bolt that cannot be preloaded loses its friction grip, and with it the long slot.
    if (!r->Friction_Grip || !Preloadable(r)) {
      if (r->Hole_Type == BOLT_HOLE_LONG_SLOT_ACROSS) r->Hole_Type = BOLT_HOLE_SHORT_SLOT_ACROSS;
      if (r->Hole_Type == BOLT_HOLE_LONG_SLOT_ALONG) r->Hole_Type = BOLT_HOLE_SHORT_SLOT_ALONG;
    }
  }
}

int Fill_Table_Values(Bolt_Record *r, FILE *document, int show_messages, int newer) {
  // Needs the options in their final state, since fitted, hole type, clearance and key width
  // decide which columns are taken. For an own size the dimensions entered in the record stay.
  int result = 0;
  if (!r->Non_Standard_Size) {
    // Refusing a size does not stop the filling: the record still receives the table values, so
    // later steps have dimensions to work with.
    if (r->Size_Index < 4) {
      const char *size = Get_Bolt_Size_Text(r->Size_Index);
      Show_Box(show_messages, "Schraubengröße %s nicht zugelassen\n", size);
      if (document)
        Print_OLI_Text(document, "%sSchraubengröße %s nicht zugelassen %s\n", Line_Prefix, size,
                       Verdict_Red_Mark());
      result = 1;
    }
    if (Is_Table_Size(r)) {
      const Bolt_Size_Row &row = Bolt_Size_Tables[r->Size_Index];
      // A fitted bolt has a shank 1 mm thicker and no clearance: a 20 mm size becomes d = 21 mm
      // with Delta_d = 0. The area A follows from this larger d, while A_s stays the one of the
      // thread.
      r->d = row.d + (r->Fitted ? 1.0 : 0.0);
      if (r->Fitted)
        r->Delta_d = 0;
      else if (r->Hole_Type == BOLT_HOLE_OVERSIZE)
        r->Delta_d = row.Oversize_Delta_d;
      else if (r->Clearance_2mm)
        r->Delta_d = 2;
      else
        r->Delta_d = row.Delta_d;
      r->A = r->d * r->d * 0.7853981633974483;
      // The table holds cm², the record mm²: 2.45 becomes 245.
      r->A_s = row.A_s_cm2 * 100.0;
      if (r->Large_Key_Width && r->Size_Index >= 4) {
        r->s = row.Large_s;
        r->e = row.Large_e;
        r->t_p = row.Large_t_p;
        r->d_p = row.Large_d_p;
        r->t_k = row.Large_t_k;
        r->t_m = row.Large_t_m;
      } else {
        r->s = row.s;
        r->e = row.e;
        r->t_p = row.t_p;
        r->d_p = row.d_p;
        r->t_k = row.t_k;
        r->t_m = row.t_m;
      }
    }
  }
  // Starting value, raised to 2 below for anchors and for holes other than normal, and in
  // Derive_Preload for preloaded bolts.
  r->Washers = 1;
  if (r->Kind == BOLT_KIND_ANCHOR) {
    r->Washers = 2;
    // An anchor bolt takes the thickness t_m in place of a head thickness. This has to follow the
    // table values, which would otherwise overwrite it.
    r->t_k = r->t_m;
  }
  if (r->Countersunk) {
    // A thickness of 0 means not given, and the value found above remains.
    if (r->t_ks > 0.001) r->t_k = r->t_ks;
    if (r->t_ms > 0.001) r->t_m = r->t_ms;
  }
  // The comparisons here use the order of the enumeration: normal, oversize, short slots, long
  // slots. A new hole type has to be placed accordingly.
  if (r->Hole_Type > BOLT_HOLE_NORMAL) {
    r->Washers = 2;
    if (newer && Is_Table_Size(r)) {
      const Bolt_Size_Row &row = Bolt_Size_Tables[r->Size_Index];
      if (r->Hole_Type == BOLT_HOLE_OVERSIZE)
        r->Hole_Allowance = row.Oversize_Delta_d;
      else if (r->Hole_Type <= BOLT_HOLE_SHORT_SLOT_ALONG)
        r->Hole_Allowance = row.Short_Slot;
      else
        r->Hole_Allowance = row.Long_Slot;
    }
    // Under version 0 rules and for own sizes the entered allowance is used, but it can never be
    // smaller than the normal clearance.
    if (r->Hole_Allowance < r->Delta_d) r->Hole_Allowance = r->Delta_d;
  }
  // A mean head diameter smaller than the hole is not usable and is replaced: with d = 20, Delta_d
  // = 2 and d_m = 0 the result is (30 + 33)/2 = 31.5 mm for s = 30 and e = 33. It must come last,
  // as d, Delta_d, s and e are all settled above.
  if (r->Countersunk && r->d_m < r->d + r->Delta_d) r->d_m = (r->s + r->e) / 2.0;
  return result;
}

int Check_Strength_Class(Bolt_Record *r, FILE *document, int show_messages) {
  int result = 0;
  // Own strengths are only checked for their order and never overwritten by the class table.
  if (r->Own_Strengths) {
    if (r->f_ub < r->f_yb) {
      // An excess below 0.1 N/mm² is treated as rounding and removed: f_yb = 640.05 with f_ub =
      // 640 becomes 640 without a message.
      if (r->f_yb >= r->f_ub + 0.1) {
        Show_Box(show_messages, "Streckgrenze > Zugfestigkeit");
        if (document)
          Print_OLI_Text(document, "%sStreckgrenze > Zugfestigkeit %s\n", Line_Prefix,
                         Verdict_Red_Mark());
        result = 1;
      } else {
        r->f_yb = r->f_ub;
      }
    }
    return result;
  }
  const int c = r->Class_Index;
  if (r->Kind == BOLT_KIND_BOLT) {
    // These classes are refused only under the German annex; for ordinary bolts the other classes
    // pass here and stainless ones are checked for size separately.
    if (NA_DE_Applies() && (c == 1 || c == 3 || c == 4)) {
      const char *text = Get_Bolt_Class_Text(c);
      Show_Box(show_messages, "NA-DE: Schraubenklasse %s nicht zugelassen", text);
      if (document)
        Print_OLI_Text(document, "%sNA-DE: Schraubenklasse %s nicht zugelassen %s\n", Line_Prefix,
                       text, Verdict_Red_Mark());
      result = 1;
    }
  } else {
    // Injection bolts accept only classes 5 and 6. The other kind that arrives here is the anchor
    // bolt, which accepts neither class 6 nor a stainless one.
    const int refused =
        r->Kind == BOLT_KIND_INJECTION ? (c != 5 && c != 6) : (c == 6 || Is_Stainless_Class(c));
    if (refused) {
      const char *text = Get_Bolt_Class_Text(c);
      Show_Box(show_messages, "Schraubenklasse %s nicht zugelassen", text);
      if (document)
        Print_OLI_Text(document, "%sSchraubenklasse %s nicht zugelassen %s\n", Line_Prefix, text,
                       Verdict_Red_Mark());
      result = 1;
    }
  }
  // Strengths are filled in even for a refused class, so the calculation can go on with the result
  // marked.
  if (c >= 0 && c < BOLT_CLASS_COUNT) {
    r->f_yb = Bolt_Class_Tables[c].f_yb;
    r->f_ub = Bolt_Class_Tables[c].f_ub;
    // For stainless classes Elongation keeps what the record already contains.
    if (c < 7) r->Elongation = Bolt_Class_Tables[c].Elongation;
  }
  return result;
}

int Check_Anchor_Strength(const Bolt_Record *r, FILE *document, int show_messages) {
  int result = 0;
  // The limits carry a small tolerance, so nominal values of 235, 640 and 900 N/mm² pass. Needs
  // f_yb in its final form, whether it came from a class, the anchor steel table or a structural
  // steel.
  if (r->f_yb < 234.999) {
    Show_Box(show_messages, "Festigkeit der Ankerschrauben nicht zugelassen");
    if (document)
      Print_OLI_Text(document,
                     "%sFestigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen %s\n",
                     Line_Prefix, Verdict_Violet_Mark());
    result = 1;
  } else if (r->f_yb > 640.001) {
    // Above 640 the bolt is unsuitable only for shear. With f_yb = 700 the document gets this
    // line, but no box appears and the result stays 0; only above 900 is the bolt refused
    // altogether.
    if (document)
      Print_OLI_Text(document,
                     "%sFestigkeit der Ankerschrauben bei Scherbeanspruchung nicht zugelassen %s\n",
                     Line_Prefix, Verdict_Violet_Mark());
    if (r->f_yb > 900.001) {
      Show_Box(show_messages, "Festigkeit der Ankerschrauben nicht zugelassen");
      if (document)
        Print_OLI_Text(document, "%sFestigkeit der Ankerschrauben nicht zugelassen %s\n",
                       Line_Prefix, Verdict_Red_Mark());
      result = 1;
    }
  }
  return result;
}

int Check_Stainless_Size(const Bolt_Record *r, FILE *document, int show_messages) {
  const int c = r->Class_Index;
  // The largest diameters are 39, 24 and 20 mm for classes 7, 8 and 9, each with 0.1 mm of
  // tolerance. It tests r->d, so Fill_Table_Values must have run before.
  const int too_large =
      (c == 7 && r->d > 39.1) || (c == 8 && r->d > 24.1) || (c == 9 && r->d > 20.1);
  if (!too_large) return 0;
  char size[32];
  // An own size has no name in the table, so its diameter is shown instead.
  if (r->Non_Standard_Size)
    snprintf(size, sizeof(size), "d = %.1lf mm", r->d);
  else
    snprintf(size, sizeof(size), "%s", Get_Bolt_Size_Text(r->Size_Index));
  const char *text = Get_Bolt_Class_Text(c);
  Show_Box(show_messages, "Edelstahl FK %s: Schraubengröße %s nicht zugelassen", text, size);
  if (document)
    Print_OLI_Text(document, "%sEdelstahl FK %s: Schraubengröße %s nicht zugelassen %s\n",
                   Line_Prefix, text, size, Verdict_Red_Mark());
  return 1;
}

// Options that follow from the class, settled before the table values are
// taken so that the head, nut and washer sizes belong to the final options:
// under the 2005 rules a stainless bolt is not countersunk, and a countersunk
// bolt that could be preloaded is not, so it takes the normal key width.
// Returns whether the bolt could be preloaded.
int Settle_Class_Options(Bolt_Record *r, int newer) {
  if (r->Kind == BOLT_KIND_BOLT && !r->Own_Strengths && !newer &&
      Is_Stainless_Class(r->Class_Index))
    r->Countersunk = 0;
  const int preloadable = Preloadable(r);
  // The return value was taken before the key width is cleared. Derive_Preload therefore still
  // learns that the bolt would have been preloadable and can explain why a countersunk one is not.
  if (preloadable && r->Countersunk) r->Large_Key_Width = 0;
  return preloadable;
}

void Derive_Preload(Bolt_Record *r, int preloadable, FILE *document, int show_messages) {
  // Clears Friction_Grip together with Preloaded, so no slip resistance can be requested for a
  // bolt without preload. For a preloadable bolt Friction_Grip stays as it was entered.
  if (!preloadable) {
    r->Preloaded = 0;
    r->Friction_Grip = 0;
    return;
  }
  r->Preloaded = 1;
  // Reached when the class and key width would have allowed preloading and only the countersunk
  // head rules it out, so a message is due here but not in the branch above.
  if (r->Countersunk) {
    Show_Box(show_messages, "Senkschraube: Vorspannung der Schraube nicht möglich");
    if (document)
      Print_OLI_Text(document, "%sSenkschraube: Vorspannung der Schraube nicht möglich\n",
                     Line_Prefix);
    r->Preloaded = 0;
    r->Friction_Grip = 0;
    return;
  }
  if (r->Threaded_Hole && document)
    Print_OLI_Text(document,
                   "%sSchraube mit planmäßiger Vorspannung im Bohrloch mit Gewinde: spezieller "
                   "Nachweis erforderlich %s\n",
                   Line_Prefix, Verdict_Violet_Mark());
  // Overrides the single washer from Fill_Table_Values, so it must run after it. A bolt in a
  // threaded hole has no nut side and keeps its number.
  if (Is_Table_Size(r) && !(r->Kind == BOLT_KIND_BOLT && r->Threaded_Hole)) r->Washers = 2;
}

int Check_Anchor_Plate(Bolt_Record *r, FILE *document, int show_messages) {
  int result = 0;
  if (r->Anchor_Plate) {
    // A plate of exactly 1.5·d is refused too: for d = 20 mm, d_h = 30 fails and 31 passes. The
    // entered diameter is tested, before the reduction at the end.
    if (r->d_h < 1.5 * r->d + 0.001) {
      Show_Box(show_messages, "Ankerschraube mit Ankerplatte/Kopfbolzen: Durchmesser ¾ 1.5d\n");
      if (document)
        Print_OLI_Text(document,
                       "%sAnkerschraube mit Ankerplatte/Kopfbolzen: Durchmesser ¾ 1.5%sd %s\n",
                       Line_Prefix, Mult_Dot, Verdict_Red_Mark());
      result = 1;
    }
    if (r->t_h < 0.001) {
      Show_Box(show_messages, "Ankerschraube mit Ankerplatte/Kopfbolzen: Dicke = 0\n");
      if (document)
        Print_OLI_Text(document, "%sAnkerschraube mit Ankerplatte/Kopfbolzen: Dicke = 0 %s\n",
                       Line_Prefix, Verdict_Red_Mark());
      result = 1;
    }
  }
  // Stores the effective diameter with the same limit as Anchor_Pull_Out: d = 20 and t_h = 8 mm
  // allow at most 68 mm. It comes after the checks so that a thickness of 0 is reported as such
  // and not as a small diameter.
  r->d_h = fmin(r->d_h, r->d + 6.0 * r->t_h);
  return result;
}

void Match_Size(Bolt_Record *r) {
  if (!r->Non_Standard_Size) {
    // A table size is its own match; the search below is for own diameters only.
    r->Matched_Size = r->Size_Index;
    return;
  }
  int best = 0;
  // Looks at every row because the table is not sorted by diameter: M14 stands at index 12, far
  // behind M12 at 4. On a tie the lower index stays. Non_Standard_Size remains set, so the index
  // found never causes the own dimensions to be replaced.
  for (int i = 1; i < BOLT_SIZE_COUNT; ++i)
    if (fabs(r->d - Bolt_Size_Tables[i].d) < fabs(r->d - Bolt_Size_Tables[best].d)) best = i;
  r->Size_Index = best;
  r->Matched_Size = best;
}

int Calc_Rivet_Record_Values(Bolt_Record *r, FILE *document, int show_messages, int newer) {
  int result = 0;
  int note = 0;
  // Sets the bolt options that a rivet cannot have, then fills the strengths into the material
  // record, not into f_yb and f_ub as for bolts.
  r->Threaded_Hole = 0;
  r->Large_Key_Width = 0;
  r->Hole_Type = BOLT_HOLE_NORMAL;
  r->Fitted = 0;
  // Version 0 knows no countersunk rivet here, so Calc_Connection_Punching_Resistance then skips
  // it like any other rivet. Under the newer rules both ends get the same countersunk depth.
  if (!newer)
    r->Countersunk = 0;
  else if (r->Countersunk)
    r->t_ms = r->t_ks;
  Steel_Material_Record *m = &r->Material;
  if (r->Material_Index == 2) {
    if (Calc_Steel_Material_Design_Values(m, r->d0, document, show_messages, "")) result = 1;
    // Must follow the call above, so that 400 N/mm² stands for S235 whatever design strength was
    // calculated. User-defined materials keep their own value.
    if (!m->user_defined && Is_Grade_S235(m->rule_grade)) m->design_fu = 400;
    if (NA_DE_Applies() && !m->user_defined && !Is_Grade_S235(m->rule_grade)) {
      const char *name = Get_Steel_Grade_Name(0, m->grade);
      Show_Box(show_messages, "NA-DE: Stahlgüte %s nicht zugelassen", name);
      if (document)
        Print_OLI_Text(document, "%sNA-DE: Stahlgüte %s nicht zugelassen %s\n", Line_Prefix, name,
                       Verdict_Red_Mark());
      result = 1;
    }
  } else {
    if (Foreign_Annex()) {
      // Only a remark that the rivet materials come from the German annex; it does not change the
      // result.
      note = 1;
      if (document)
        Print_OLI_Text(document,
                       "%sNietwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang "
                       "(NA-DE)\n",
                       Line_Prefix);
    }
    // Any other index leaves the design strengths as they are.
    if (r->Material_Index == 0 || r->Material_Index == 1) {
      m->design_fy = Rivet_Material_Table[r->Material_Index].f_y;
      m->design_fu = Rivet_Material_Table[r->Material_Index].f_u;
    }
  }
  // Also catches negative diameters. The record is kept and only the result reports the error.
  if (r->d0 < 0.001) {
    Show_Box(show_messages, "Nietlochdurchmesser = %.1lf mm", r->d0);
    if (document)
      Print_OLI_Text(document, "%sNietlochdurchmesser = %.1lf mm %s\n", Line_Prefix, r->d0,
                     Verdict_Red_Mark());
    result = 1;
  }
  if (document && note) Add_OLI_Space_Before(0.3);
  return result;
}

} // namespace

int Calc_Bolt_Record_Values(Bolt_Record *record, FILE *document, int show_messages) {
  // Rivets and pins have their own derivations. For the remaining kinds the steps build on each
  // other: options, class-dependent options, table dimensions, strengths, checks, preload, and at
  // last the matched class and size. Returns 1 if a step refused something; the values are filled
  // in all the same.
  if (!record) return 0;
  Bolt_Record *r = record;
  const int newer = EC3_NAD_Version != 0;
  if (r->Kind == BOLT_KIND_RIVET)
    return Calc_Rivet_Record_Values(r, document, show_messages, newer);
  if (r->Kind == BOLT_KIND_PIN) return Calc_Pin_Record_Values(r, document, show_messages);
  if (r->Kind != BOLT_KIND_BOLT && r->Kind != BOLT_KIND_INJECTION && r->Kind != BOLT_KIND_ANCHOR)
    return 0;

  int result = 0;
  Normalise_Options(r, newer);
  // Has to stand between the two neighbouring calls: it needs the key width set by
  // Normalise_Options, and it may still change key width and countersinking, which decide the
  // table columns.
  const int preloadable = Settle_Class_Options(r, newer);
  result |= Fill_Table_Values(r, document, show_messages, newer);

  // Cleared when an anchor bolt takes its strengths from a steel, since Check_Strength_Class would
  // otherwise overwrite them with those of the class.
  int use_class = 1;
  if (r->Kind == BOLT_KIND_ANCHOR) {
    Steel_Material_Record *m = &r->Material;
    if (r->Material_Index == 2) {
      if (Calc_Steel_Material_Design_Values(m, r->d0, document, show_messages, "")) result = 1;
      // The anchor checks and resistances read f_ub and f_yb, so the strengths of the structural
      // steel are copied there.
      r->f_ub = m->design_fu;
      r->f_yb = m->design_fy;
      r->Elongation = Get_Steel_Elongation(m->user_defined, m->grade, 1);
      use_class = 0;
    } else if (r->Material_Index == 0 || r->Material_Index == 1) {
      r->f_yb = Anchor_Steel_Table[r->Material_Index].f_y;
      r->f_ub = Anchor_Steel_Table[r->Material_Index].f_u;
      r->Elongation = Anchor_Steel_Table[r->Material_Index].Elongation;
      use_class = 0;
    }
  }
  if (use_class) result |= Check_Strength_Class(r, document, show_messages);
  if (r->Kind == BOLT_KIND_ANCHOR) result |= Check_Anchor_Strength(r, document, show_messages);
  // Own strengths belong to no listed class, so the size limits of the stainless classes are not
  // applied to them.
  if (r->Kind == BOLT_KIND_BOLT && !r->Own_Strengths)
    result |= Check_Stainless_Size(r, document, show_messages);
  Derive_Preload(r, preloadable, document, show_messages);
  if (r->Kind == BOLT_KIND_ANCHOR) result |= Check_Anchor_Plate(r, document, show_messages);
  Match_Class(r);
  // Own diameters get their nearest table index only here, after all steps that use Size_Index for
  // filling, and before the engagement length below depends on it.
  Match_Size(r);
  if (r->Kind == BOLT_KIND_ANCHOR) {
    // Minimum engagement length in mm, 30 for the smallest size and 40 for the others. A shorter
    // entry is raised without a message and does not affect the result.
    if (r->Size_Index == 0 && r->Engagement_Length < 30) r->Engagement_Length = 30;
    if (r->Size_Index > 0 && r->Engagement_Length < 40) r->Engagement_Length = 40;
  }
  return result;
}

int Calc_Pin_Record_Values(Bolt_Record *record, FILE *document, int show_messages) {
  // Can be called directly as well as through Calc_Bolt_Record_Values, so it checks the kind
  // itself and leaves other records untouched.
  if (!record || record->Kind != BOLT_KIND_PIN) return 0;
  Bolt_Record *r = record;
  int result = 0;
  int note = 0;
  r->Hole_Type = BOLT_HOLE_NORMAL;
  r->Fitted = 0;
  r->Countersunk = 0;
  Steel_Material_Record *m = &r->Material;
  if (r->Material_Index == 2) {
    result =
        Calc_Steel_Material_Design_Values(m, r->Pin_Diameter, document, show_messages, "") ? 1 : 0;
    // The German annex accepts S235 and S355 for pins, whereas for rivets only S235 passes.
    // User-defined materials are exempt.
    if (NA_DE_Applies() && !m->user_defined && !Is_Grade_S235(m->rule_grade) &&
        !Is_Grade_S355(m->rule_grade)) {
      const char *name = Get_Steel_Grade_Name(0, m->grade);
      Show_Box(show_messages, "NA-DE: Stahlgüte %s nicht zugelassen\n", name);
      if (document)
        Print_OLI_Text(document, "%sNA-DE: Stahlgüte %s nicht zugelassen %s\n", Line_Prefix, name,
                       Verdict_Red_Mark());
      result = 1;
    }
  } else {
    if (Foreign_Annex()) {
      note = 1;
      if (document)
        Print_OLI_Text(document,
                       "%sBolzenwerkstoff entsprechend ╬_deutschem╬r nationalen Anhang "
                       "(NA-DE)\n",
                       Line_Prefix);
    }
    // Strengths go into the material record; f_yb and f_ub are not set for a pin.
    if (r->Material_Index == 0 || r->Material_Index == 1) {
      m->design_fy = Pin_Material_Table[r->Material_Index].f_y;
      m->design_fu = Pin_Material_Table[r->Material_Index].f_u;
    }
  }
  if (r->Pin_Diameter < 0.001) {
    Show_Box(show_messages, "Bolzendurchmesser = %.1lf mm", r->Pin_Diameter);
    if (document)
      Print_OLI_Text(document, "%sBolzendurchmesser = %.1lf mm %s\n", Line_Prefix, r->Pin_Diameter,
                     Verdict_Red_Mark());
    result = 1;
  }
  // The hole can never be smaller than the pin: 50 mm entered with a 60 mm pin becomes 60 mm. A
  // larger hole keeps its play.
  if (r->d0 < r->Pin_Diameter) r->d0 = r->Pin_Diameter;
  if (document && note) Add_OLI_Space_Before(0.3);
  return result;
}

// The stainless group of the grade list has no members at present; its
// values are kept in member order for when it gets some.
double Get_Steel_Elongation(int own_values, int grade_index, int structural) {
  static const double stainless[] = {450, 450, 400, 200, 250};
  const Steel_Grade_Group &group = Steel_Grade_Groups[STEEL_GROUP_STAINLESS];
  const int member = grade_index - group.first;
  // The member is checked against both the group and the length of the list, so a group that grows
  // beyond five grades falls back to the general value instead of reading past the end. Own values
  // always take the general value.
  if (!own_values && member >= 0 && member < group.count && member < 5) return stainless[member];
  return structural ? 120 : 150;
}
