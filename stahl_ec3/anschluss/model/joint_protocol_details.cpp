// The connection details of the input protocol: the bolt layout of end plates
// and flange angles, the cover plates of a cover-plate splice, the welds, rib,
// tension strap, the end-plate splice in the beam of a welded frame corner and
// the interaction method.
#include "material/bolt_resistance.h"
#include "material/plate.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/model/cover_plate.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/model/joint_protocol.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_record.h"

namespace {

// One indent level, in the unit that Set_OLI_Indent takes.
const double INDENT_STEP = 0.3;

// References of the methods for end plates with 4 bolts per row, by
// Four_Bolt_Method.
const char *const Four_Bolt_References[] = {
    "dem Schlussbericht eines Forschungsvorhabens",
    "einer Dissertation",
    "einem Bemessungshandbuch",
};

// Sets the indent from an absolute base, not from the current value, so repeated calls do not add
// up: a base of 1.0 and one step gives 1.3 however often it is called. Callers read the base with
// Get_OLI_Indent first and must set it again at the end, because the indent is state that outlives
// the function and would shift whatever is printed next.
void Indent_By(double base, int steps) {
  Set_OLI_Indent(base + steps * INDENT_STEP);
}

// Decides the wording of all edge and weld texts. When it holds, top and bottom become "links
// (oben)" and "rechts (unten)" and the welds are named after the column instead of the beam. The
// variant alone is not enough; for a beam splice, for instance, the result is 0 whatever Variant
// holds.
int Is_Horizontal(const Joint_Geometry_Block *g) {
  return (g->Configuration == JOINT_FRAME_CORNER || g->Configuration == JOINT_T_JOINT) &&
         g->Variant == VARIANT_HORIZONTAL;
}

// Row count of a side within the room of the row arrays.
int Used_Rows(const Connection_Side &side) {
  // A negative count gives 0 and a count above JOINT_MAX_ROWS gives JOINT_MAX_ROWS. Loops over
  // Row_Bolts, Row_Kind and Row_Spacing must use this value, while the printed texts show
  // Row_Count as it was entered.
  if (side.Row_Count < 0) return 0;
  return side.Row_Count > JOINT_MAX_ROWS ? JOINT_MAX_ROWS : side.Row_Count;
}

// Spacings "  p<index>-<index+1> = ... mm" joined by ",", three to a line.
void Print_Spacing_Entries(const double *spacing, int count, const char *symbol, FILE *document) {
  // The index i counts from 1 as in the printed symbol, so spacing[i - 1] is the distance from row
  // i to row i + 1. With five spacings the first line holds p1-2 to p3-4, then a comma and a new
  // line follow before p4-5 and p5-6. The first entry gets no Line_Prefix because the caller has
  // already begun the line with its label.
  for (int i = 1; i <= count; ++i) {
    if (i > 1) {
      Print_OLI_Text(document, ",");
      if ((i - 1) % 3 == 0) Print_OLI_Text(document, "\n%s", Line_Prefix);
    }
    Print_OLI_Text(document, "  p╬\\%s%d-%d╬r = %.1lf mm", symbol, i, i + 1, spacing[i - 1]);
  }
  Print_OLI_Text(document, "\n");
}

// "Reihe i: n ...schrauben" of an end plate with 4 bolts per row; the first
// line holds four rows, the next ones three.
void Print_Row_Entries(const Connection_Side &side, int rows, FILE *document) {
  // The words are stems that the format completes with "chrauben": "S" gives "Schrauben", "Innens"
  // gives "Innenschrauben". A row of four has no inner or outer distinction. A row of kind
  // ROW_KIND_NONE is still listed, with 0 bolts, so that the row numbers stay continuous.
  for (int i = 0; i < rows; ++i) {
    int count;
    const char *word;
    if (side.Row_Bolts[i] == 4) {
      word = "S";
      count = side.Row_Kind[i] == ROW_KIND_NONE ? 0 : 4;
    } else if (side.Row_Kind[i] == ROW_KIND_INNER) {
      word = "Innens";
      count = 2;
    } else if (side.Row_Kind[i] == ROW_KIND_NONE) {
      word = "S";
      count = 0;
    } else {
      // Any other kind of a row without four bolts counts as a pair of outer bolts.
      word = "Außens";
      count = 2;
    }
    // Lines start at i = 0, 4, 7, 10 and so on, which puts rows 1-4 on the first line, 5-7 on the
    // second and 8-10 on the third. The line break is written before a new line rather than after
    // a full one, so the closing line break below never leaves an empty line.
    const int line_start = i == 0 || i == 4 || (i > 4 && (i - 4) % 3 == 0);
    if (line_start && i > 0) Print_OLI_Text(document, "\n");
    Print_OLI_Text(document, "%sReihe %d: %d %schrauben", line_start ? Line_Prefix : ",  ", i + 1,
                   count, word);
  }
  Print_OLI_Text(document, "\n");
}

// Use of the rows in tension and shear of an end plate.
void Print_Row_Use(const Joint_Geometry_Block *g, const Connection_Side &side, FILE *document) {
  // Two modes exist. Without Rows_Individually the side states how many rows act in tension and in
  // shear for each edge; otherwise every row is considered on its own and only bolt groups need
  // describing. Rows are numbered from the top, or from the left for a horizontal joint.
  const int horizontal = Is_Horizontal(g);
  const char *top = horizontal ? "links (oben)" : "oben";
  const char *bottom = horizontal ? "rechts (unten)" : "unten";
  const int R = side.Row_Count;
  // For the top edge in tension the tension rows count from row 1 and the shear rows back from the
  // last row R. For the bottom edge it is the reverse. With R = 6, two tension rows and one shear
  // row, the top edge gives rows 1-2 and row 6, the bottom edge rows 5-6 and row 1. A count of 0
  // prints no line.
  if (!g->Rows_Individually) {
    const int nt = side.Tension_Rows_Top, mt = side.Shear_Rows_Top;
    const int nb = side.Tension_Rows_Bottom, mb = side.Shear_Rows_Bottom;
    if (nt == 1)
      Print_OLI_Text(document, "%sdavon 1 Schraubenreihe %s unter Zugbelastung (Reihe 1)\n",
                     Line_Prefix, top);
    else if (nt > 1)
      Print_OLI_Text(document, "%sdavon %d Schraubenreihen %s unter Zugbelastung (Reihen 1-%d)\n",
                     Line_Prefix, nt, top, nt);
    // The last mt rows take the shear: R = 6 and mt = 2 give rows 5-6.
    if (mt == 1)
      Print_OLI_Text(document, "%s  und 1 Schraubenreihe zur Querkraftübertragung %s (Reihe %d)\n",
                     Line_Prefix, top, R);
    else if (mt > 1)
      Print_OLI_Text(document,
                     "%s  und %d Schraubenreihen zur Querkraftübertragung %s (Reihen %d-%d)\n",
                     Line_Prefix, mt, top, R - mt + 1, R);
    // The tension rows of the bottom edge are the last nb rows, from R - nb + 1 to R.
    if (nb == 1)
      Print_OLI_Text(document, "%sdavon 1 Schraubenreihe %s unter Zugbelastung (Reihe %d)\n",
                     Line_Prefix, bottom, R);
    else if (nb > 1)
      Print_OLI_Text(document, "%sdavon %d Schraubenreihen %s unter Zugbelastung (Reihen %d-%d)\n",
                     Line_Prefix, nb, bottom, R - nb + 1, R);
    // With the bottom edge in tension the shear rows lie at the top.
    if (mb == 1)
      Print_OLI_Text(document, "%s  und 1 Schraubenreihe zur Querkraftübertragung %s (Reihe %d)\n",
                     Line_Prefix, bottom, 1);
    else if (mb > 1)
      Print_OLI_Text(document,
                     "%s  und %d Schraubenreihen zur Querkraftübertragung %s (Reihen %d-%d)\n",
                     Line_Prefix, mb, bottom, 1, mb);
  } else {
    Print_OLI_Text(document, "%salle Schraubenreihen einzeln betrachtet", Line_Prefix);
    Print_OLI_Text(document, "\n");
    // In this mode the tension row counts are read as sizes of the bolt groups at each edge. A
    // group needs at least two rows, so 0 and 1 both print "keine Schraubengruppe". With R = 8 and
    // nb = 3 the bottom group covers rows 6-8. Automatic groups have no fixed size, hence no lines
    // here.
    if (!g->Auto_Bolt_Groups) {
      const int nt = side.Tension_Rows_Top, nb = side.Tension_Rows_Bottom;
      Print_OLI_Text(document, "%sZugrand %s: ", Line_Prefix, top);
      if (nt < 2)
        Print_OLI_Text(document, "keine Schraubengruppe");
      else
        Print_OLI_Text(document, "Schraubengruppe mit %d Reihen (1-%d)", nt, nt);
      Print_OLI_Text(document, "\n");
      Print_OLI_Text(document, "%sZugrand %s: ", Line_Prefix, bottom);
      if (nb < 2)
        Print_OLI_Text(document, "keine Schraubengruppe");
      else
        Print_OLI_Text(document, "Schraubengruppe mit %d Reihen (%d-%d)", nb, R - nb + 1, R);
      Print_OLI_Text(document, "\n");
    }
    Print_OLI_Text(document, "%salle Schraubenreihen zur Querkraftübertragung (Reihen 1-%d)\n",
                   Line_Prefix, R);
  }
  // This stands outside the two modes above and depends only on automatic grouping and exactly two
  // bolts per row. Any reference other than GROUP_REFERENCE_GOVERNING is printed as all groups
  // with respect to row 1.
  if (g->Auto_Bolt_Groups && side.Bolts_Per_Row == 2) {
    Print_OLI_Text(document, "%sSchraubengruppen automatisch bilden", Line_Prefix);
    Print_OLI_Text(document, ", Berücks. ");
    Print_OLI_Text(document, "%s",
                   g->Group_Reference == GROUP_REFERENCE_GOVERNING ? "der maßgebenden Gruppe"
                                                                   : "aller Gruppen bzgl. Reihe 1");
    Print_OLI_Text(document, "\n");
  }
}

// The bolts of one beam in a cover-plate set, after its count text.
void Print_Cover_Group_Body(const Joint_Geometry_Block *g, const Connection_Side &side,
                            const Cover_Plate_Bolt_Group &group, FILE *document, int detail) {
  // The caller has already printed the line with the bolt counts, so this starts on a fresh line.
  // The bolt record itself is left out when one bolt applies to the whole joint. The spacings p1
  // and p2 follow only where there is more than one row in their direction, since a single row has
  // no spacing.
  Print_OLI_Text(document, "%s%s in der Scherfuge\n", Line_Prefix,
                 group.Bolt_Thread ? "Gewinde" : "Schaft");
  if (!g->Uniform_Bolts_In_Effect)
    Print_Bolt_Record(&group.Bolt, side.Bolt_Thread, 2, document, detail);
  Print_OLI_Text(document,
                 "%sAchsabstände der Schrauben quer zum Zugrand e╬\\2╬r = %.1lf mm, "
                 "e╬\\22╬r = %.1lf mm\n",
                 Line_Prefix, group.e2, group.e22);
  Print_OLI_Text(document,
                 "%sAchsabstände der Schrauben zum Zugrand e╬\\1╬r = %.1lf mm, "
                 "e╬\\11╬r = %.1lf mm\n",
                 Line_Prefix, group.e1, group.e11);
  if (group.n_1 > 1)
    Print_OLI_Text(document,
                   "%sAchsabstand der Schraubenreihen in Zugrichtung p╬\\1╬r = %.1lf mm\n",
                   Line_Prefix, group.p1);
  if (group.n_2 > 1)
    Print_OLI_Text(document,
                   "%sAchsabstand der Schraubenreihen quer zur Zugrichtung p╬\\2╬r = %.1lf mm\n",
                   Line_Prefix, group.p2);
}

// Both bolt groups of a set: labelled "links: " and "rechts: " when they
// differ, else the first alone. count_text takes n_1 and n_2.
void Print_Cover_Groups(const Joint_Geometry_Block *g, const Connection_Side &side,
                        const Cover_Plate_Set &set, const char *count_text, FILE *document,
                        int detail) {
  // The comparison is read as nonzero for equal groups, the opposite of memcmp. count_text is used
  // as a format string, so it must hold exactly two integer conversions, n_1 first, and end with a
  // line break, because the group body begins with its own line prefix.
  const double base = Get_OLI_Indent();
  if (Compare_Cover_Plate_Bolt_Group(&set.Left_Bolts, &set.Right_Bolts)) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    Print_OLI_Text(document, count_text, set.Left_Bolts.n_1, set.Left_Bolts.n_2);
    Print_Cover_Group_Body(g, side, set.Left_Bolts, document, detail);
  } else {
    const Cover_Plate_Bolt_Group *groups[2] = {&set.Left_Bolts, &set.Right_Bolts};
    for (int i = 0; i < 2; ++i) {
      Print_OLI_Text(document, "%s", Line_Prefix);
      Print_OLI_Text(document, "%s", i == 0 ? "links: " : "rechts: ");
      Print_OLI_Text(document, count_text, groups[i]->n_1, groups[i]->n_2);
      // The indent is raised only after the count line, so the details sit one level below their
      // "links: " or "rechts: " heading. It is set back within the loop so that the second heading
      // returns to the outer level.
      Indent_By(base, 1);
      Print_Cover_Group_Body(g, side, *groups[i], document, detail);
      Set_OLI_Indent(base);
    }
  }
}

// These distances belong to the plate set and not to one bolt group, so callers print them once
// after both groups.
void Print_Cover_Middle_Distances(const Cover_Plate_Set &set, FILE *document) {
  Print_OLI_Text(document,
                 "%smittiger Achsabstand der Schraubenreihen in Zugrichtung w╬\\1╬r = %.1lf mm\n",
                 Line_Prefix, set.w1);
  Print_OLI_Text(document,
                 "%smittiger Achsabstand der Schraubenreihen quer zur Zugrichtung "
                 "w╬\\2╬r = %.1lf mm\n",
                 Line_Prefix, set.w2);
}

// The plates and bolts of a flange set; both names are "Ober", "Unter" or
// "Ober- und Unter" run into "gurt".
void Print_Flange_Cover_Set(const Joint_Geometry_Block *g, const Connection_Side &side,
                            const Cover_Plate_Set &set, const char *flange, FILE *document,
                            int detail) {
  // The two masks differ in one bit, which is set only when the joint has no uniform steel. The
  // same choice is made for the web plates.
  const int mask = g->Uniform_Steel_In_Effect ? 0x70 : 0x71;
  const double base = Get_OLI_Indent();
  Print_OLI_Text(document, "%sLaschen am %sgurt:\n", Line_Prefix, flange);
  Indent_By(base, 1);
  Print_OLI_Text(document, "%sAußenlasche: ", Line_Prefix);
  Print_Plate_Record(&set.Outer_Plate, document, mask, detail, "");
  // The record of the inner plate is printed once, and only when the set has inner plates.
  if (set.Inner_Plates) {
    Print_OLI_Text(document, "%sInnenlasche: ", Line_Prefix);
    Print_Plate_Record(&set.Inner_Plate, document, mask, detail, "");
  }
  Set_OLI_Indent(base);
  const Cover_Plate_Bolt_Group &l = set.Left_Bolts, &r = set.Right_Bolts;
  // The bolt block needs all four counts to be positive. If one group has no rows in either
  // direction, the heading, both groups and the middle distances are left out together, and only
  // the plates appear.
  if (l.n_1 > 0 && l.n_2 > 0 && r.n_1 > 0 && r.n_2 > 0) {
    Print_OLI_Text(document, "%sSchrauben im %sgurt:\n", Line_Prefix, flange);
    Indent_By(base, 1);
    Print_Cover_Groups(g, side, set, "%d x %d Schrauben je Gurthälfte\n", document, detail);
    Print_Cover_Middle_Distances(set, document);
    Set_OLI_Indent(base);
  }
}

// Throat label of one weld of the connection.
void Print_Weld_Label(int which, int horizontal, FILE *document) {
  // The index follows the order of the weld array in Print_Connection_Welds: 0 top flange, 1 web,
  // anything else bottom flange. The label ends without a line break because the weld record
  // continues the line.
  const char *member = horizontal ? "Stützen" : "Träger";
  if (which == 0)
    Print_OLI_Text(document, "%s%sflansch %s:  ", Line_Prefix, member,
                   horizontal ? "links (oben)" : "oben");
  else if (which == 1)
    Print_OLI_Text(document, "%s%ssteg:  ", Line_Prefix, member);
  else
    Print_OLI_Text(document, "%s%sflansch %s:  ", Line_Prefix, member,
                   horizontal ? "rechts (unten)" : "unten");
}

// Prints the three welds in the order top flange, web, bottom flange, each behind its label. With
// a tension strap the heading names the joint between beam and end plate, to tell these welds from
// those between column and strap that Print_Tension_Strap lists.
void Print_Connection_Welds(const Joint_Geometry_Block *g, int k, FILE *document, int detail) {
  const Connection_Side &side = g->Side[k];
  const int horizontal = Is_Horizontal(g);
  Print_OLI_Text(document, "%sSchweißnähte im Anschluss", Line_Prefix);
  if (g->Tension_Strap) Print_OLI_Text(document, " Träger-Stirnblech");
  Print_OLI_Text(document, ":\n");
  const double base = Get_OLI_Indent();
  Indent_By(base, 1);
  // Side codes of the weld print by connection.
  int codes[3] = {-1, -1, -1};
  // The codes stay -1 except in two welded cases. A beam splice uses 0 for the web and 1 for the
  // flanges, or 0 for all three with WELD_MODE_DIAGONAL. A diagonal frame corner uses 0
  // throughout. End plates and other welded joints keep -1.
  if (side.Connection_Kind == CONNECTION_WELDED) {
    if (g->Configuration == JOINT_BEAM_SPLICE) {
      const int flange = side.Weld_Mode == WELD_MODE_DIAGONAL ? 0 : 1;
      codes[0] = flange;
      codes[1] = 0;
      codes[2] = flange;
    } else if (g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_DIAGONAL) {
      codes[0] = codes[1] = codes[2] = 0;
    }
  }
  const Weld_Record *welds[3] = {&side.Weld_Flange_Top, &side.Weld_Web, &side.Weld_Flange_Bottom};
  const int high_strength = Uses_High_Strength_Steel(g, k, 0);
  int any = 0;
  for (int i = 0; i < 3; ++i) {
    // Remembers whether any weld has a real throat. Without one, the line on contact pressure
    // below is dropped even if a contact share is set.
    if (welds[i]->a > 0.001) any = 1;
    // A printed weld always says which one it is, a throat of 0 too.
    if (Weld_Record_Passes_Filter(welds[i], 2)) Print_Weld_Label(i, horizontal, document);
    // The filter value 2 must be the same here and in the label test above; otherwise a label
    // could appear without its weld, or a weld without its label.
    Print_Weld_Record_Filtered(welds[i], codes[i], side.Filler_Plate_Present, high_strength,
                               document, detail, 2);
  }
  // Contact_Share is a fraction, so 0.25 is printed as 25%.
  if (any && side.Contact_Share > 0.001)
    Print_OLI_Text(document, "%s%.0lf%% der Druckspannung wird über Kontakt abgetragen\n",
                   Line_Prefix, side.Contact_Share * 100.0);
  Set_OLI_Indent(base);
}

void Print_Rib(const Joint_Geometry_Block *g, const Connection_Side &side, FILE *document,
               int detail) {
  // The heading is put together from parts: any position other than top or bottom adds the plural
  // ending and gives "Dreieckrippen (symmetrisch)".
  Print_OLI_Text(document, "%sDreieckrippe", Line_Prefix);
  Print_OLI_Text(document, "%s",
                 side.Rib_Position == RIB_TOP      ? " (oben)"
                 : side.Rib_Position == RIB_BOTTOM ? " (unten)"
                                                   : "n (symmetrisch)");
  Print_OLI_Text(document, ":\n");
  const double base = Get_OLI_Indent();
  Indent_By(base, 1);
  // The mask is 0x70 when the rib has a width b and 0x50 when b is practically zero, so just the
  // bit 0x20 depends on the width. The material bits are added only without uniform steel.
  const int mask = (side.Rib_Plate.b > 0.001 ? 0x70 : 0x50) |
                   (g->Uniform_Steel_In_Effect ? 0 : PLATE_MATERIAL | PLATE_PRINT_BETA_W);
  Print_Plate_Record(&side.Rib_Plate, document, mask, detail, "R");
  // Cut-out and weld are optional; values up to 0.1 mm count as not given and print nothing.
  if (side.Rib_Cut_Out > 0.1)
    Print_OLI_Text(document, "%sAussparung an der Rippe c╬\\R╬r = %.1lf mm\n", Line_Prefix,
                   side.Rib_Cut_Out);
  if (side.Rib_Weld > 0.1)
    Print_OLI_Text(document, "%sSchweißnahtdicke a╬\\R╬r = %.1lf mm\n", Line_Prefix, side.Rib_Weld);
  Set_OLI_Indent(base);
}

void Print_Tension_Strap(const Joint_Geometry_Block *g, const Connection_Side &side,
                         FILE *document) {
  // Nearly all strap data comes from the joint and not from the side, including the thickness,
  // which is read from Head_Plate_Thickness. The side only contributes the inclination of its beam
  // for the weld angles.
  const double base = Get_OLI_Indent();
  Print_OLI_Text(document, "%sZuglasche:  ", Line_Prefix);
  Print_OLI_Text(
      document, "Dicke t╬\\z╬r = %.1lf mm,  Breite b╬\\z╬r = %.1lf mm,  Länge l╬\\z╬r = %.1lf mm\n",
      g->Head_Plate_Thickness, g->Strap_Width, g->Strap_Length);
  Print_OLI_Text(document, "%sSchrauben im Anschluss Träger-Zuglasche:\n", Line_Prefix);
  Indent_By(base, 1);
  const int rows = g->Strap_Row_Count;
  Print_OLI_Text(document, "%s%d Schraubenreihe%s mit je 2 Schrauben am Trägerflansch\n",
                 Line_Prefix, rows, rows > 1 ? "n" : "");
  Print_OLI_Text(document,
                 "%sAchsabstand der Schrauben zum seitlichen Rand der Zuglasche "
                 "e╬\\z2╬r = %.1lf mm\n",
                 Line_Prefix, g->Strap_Edge_E2);
  Print_OLI_Text(document,
                 "%sAchsabstand der ersten Schraubenreihe zum freien Rand der Zuglasche (Endreihe) "
                 "e╬\\z1╬r = %.1lf mm\n",
                 Line_Prefix, g->Strap_Edge_E1);
  if (rows > 1) {
    // One spacing fewer than rows, so 3 rows give 2 spacings. Above JOINT_MAX_STRAP_ROWS the
    // number is held at JOINT_MAX_STRAP_ROWS - 1, which limits how far Strap_Row_Spacing is read,
    // while the text above still shows the entered row count.
    const int spacings = rows > JOINT_MAX_STRAP_ROWS ? JOINT_MAX_STRAP_ROWS - 1 : rows - 1;
    Print_OLI_Text(document, "%sAchsabstand der Schraubenreihen voneinander", Line_Prefix);
    Print_Spacing_Entries(g->Strap_Row_Spacing, spacings, "z,", document);
  }
  Set_OLI_Indent(base);
  // One throat above 0.1 mm is enough to print the block, and then both the flange and the web
  // line appear, even if the other throat is 0.
  if (g->Tension_Plate_Weld_Flange > 0.1 || g->Tension_Plate_Weld_Web > 0.1) {
    Print_OLI_Text(document, "%sSchweißnähte im Anschluss Stütze-Zuglasche:\n", Line_Prefix);
    Indent_By(base, 1);
    Print_OLI_Text(document, "%sStützenflansche:  Schweißnähte a╬\\z,f╬r = %.1lf mm", Line_Prefix,
                   g->Tension_Plate_Weld_Flange);
    // The two angles on either side of an inclined plate add up to 180°: a Beam_Angle of 10 gives
    // 100.0° / 80.0°.
    if (side.Beam_Inclined)
      Print_OLI_Text(document, ", Öffnungswinkel ┌ = %.1lf° / %.1lf°", 90.0 + side.Beam_Angle,
                     90.0 - side.Beam_Angle);
    Print_OLI_Text(document, "\n");
    Print_OLI_Text(document, "%sStützensteg:  Schweißnaht a╬\\z,w╬r = %.1lf mm\n", Line_Prefix,
                   g->Tension_Plate_Weld_Web);
    Set_OLI_Indent(base);
  }
}

void Print_Beam_End_Plate_Splice(const Joint_Geometry_Block *g, const Connection_Side &side,
                                 FILE *document, int detail) {
  // The position L_p of the splice is taken from Haunch_Length. The bolt pattern is fixed at two
  // rows of two bolts, so the text holds the counts itself and a single spacing describes the
  // rows.
  Print_OLI_Text(document, "%sgeschraubter Stirnblechstoß im Träger bei L╬\\p╬r = %.1lf mm:\n",
                 Line_Prefix, side.Haunch_Length);
  const double base = Get_OLI_Indent();
  Indent_By(base, 1);
  Print_Plate_Record(&side.Splice_Plate, document, g->Uniform_Steel_In_Effect ? 0x70 : 0x77, detail,
                     "p");
  Print_OLI_Text(document, "%s2 Schraubenreihen mit je 2 Schrauben:\n", Line_Prefix);
  Print_OLI_Text(document,
                 "%sAchsabstand der Schrauben zum seitlichen Rand des Stirnblechs "
                 "e╬\\2╬r = %.1lf mm\n",
                 Line_Prefix, side.Splice_Edge_E2);
  Print_OLI_Text(document,
                 "%sAchsabstand der ersten Schraubenreihe zum oberen Rand des Stirnblechs "
                 "e╬\\o╬r = %.1lf mm\n",
                 Line_Prefix, side.Splice_Edge_Eo);
  Print_OLI_Text(document, "%sAchsabstand der Schraubenreihen voneinander p = %.1lf mm\n",
                 Line_Prefix, side.Splice_Spacing);
  Set_OLI_Indent(base);
}

void Print_Interaction(const Joint_Geometry_Block *g, const Connection_Side &side, FILE *document) {
  const double base = Get_OLI_Indent();
  Print_OLI_Text(document, "%sNachweis mit der Komponentenmethode: ", Line_Prefix);
  // Without Always_MN the heading line is closed and an indented sentence says that the
  // interaction applies under predominant normal force. With Always_MN the method name follows
  // directly on the heading line. Both ways share the texts and the line break below.
  if (!g->Always_MN) {
    Print_OLI_Text(document, "\n");
    Indent_By(base, 1);
    Print_OLI_Text(document, "%sBei überwiegender Normalkraftbeanspruchung erfolgt die ",
                   Line_Prefix);
  }
  // A welded connection names the MN interaction of EC 3-1-8 whatever Interaction_Method says; the
  // choice of method matters only for the other connection kinds. A method that matches neither
  // constant leaves the name empty, and the line is still ended.
  if (side.Connection_Kind == CONNECTION_WELDED)
    Print_OLI_Text(document, "MN-Interaktion nach EC 3-1-8");
  else if (g->Interaction_Method == INTERACTION_MNV_CERFONTAINE)
    Print_OLI_Text(document,
                   "MNV-Interaktion nach Cerfontaine (Dissertation, Universität Lüttich)");
  else if (g->Interaction_Method == INTERACTION_MN_EC3)
    Print_OLI_Text(document, "MN-Interaktion nach EC 3-1-8");
  Print_OLI_Text(document, "\n");
  Set_OLI_Indent(base);
  if (g->Ignore_Normal_In_Bending)
    Print_OLI_Text(document,
                   "%sNachweis mit der Komponentenmethode: Normalkraftanteil im Biegemoment wird "
                   "nicht berücksichtigt\n",
                   Line_Prefix);
}

} // namespace

// Covers end plates and flange angles and returns without output for other connection kinds, a
// side that is not found or a missing document. It takes no detail level because none of its lines
// depends on one.
void Print_Bolt_Layout(const Joint_Geometry_Block *geometry, int side_index, FILE *document) {
  const Joint_Geometry_Block *g = geometry;
  const Connection_Side *found = Get_Connection_Side(g, side_index);
  if (!found || !document) return;
  const Connection_Side &side = *found;
  const int end_plate = side.Connection_Kind == CONNECTION_END_PLATE;
  const int angles = side.Connection_Kind == CONNECTION_FLANGE_ANGLES;
  if (!end_plate && !angles) return;
  const int horizontal = Is_Horizontal(g);
  const int rows = Used_Rows(side);

  Print_OLI_Text(document, "%sSchrauben im Anschluss", Line_Prefix);
  if (g->Tension_Strap) Print_OLI_Text(document, " Stütze-Stirnblech");
  Print_OLI_Text(document, ":\n");
  const double base = Get_OLI_Indent();
  Indent_By(base, 1);

  if (end_plate) {
    if (side.Bolts_Per_Row == 4) {
      // One row with a bolt count other than 4 is enough to mark the 4 in the heading as a
      // maximum. Only the rows within the array limit are looked at.
      int fewer = 0;
      for (int i = 0; i < rows; ++i)
        if (side.Row_Bolts[i] != 4) fewer = 1;
      Print_OLI_Text(document, "%s%d Schraubenreihe%s mit je %d Schrauben%s\n", Line_Prefix,
                     side.Row_Count, side.Row_Count == 1 ? "" : "n", 4, fewer ? " (maximal):" : "");
      Print_Row_Entries(side, rows, document);
    } else {
      Print_OLI_Text(document, "%s%d Schraubenreihe%s mit je %d Schrauben%s\n", Line_Prefix,
                     side.Row_Count, side.Row_Count >= 2 ? "n" : "", side.Bolts_Per_Row, "");
    }
    Print_Row_Use(g, side, document);
  } else {
    Print_OLI_Text(document, "%s1 Schraubenreihe mit %d Schrauben am Stützenflansch\n", Line_Prefix,
                   side.Bolts_Per_Row);
  }

  if (side.Bolts_Per_Row > 2) {
    if (g->Configuration == JOINT_BEAM_SPLICE) {
      // The method serves as index into Four_Bolt_References, so the range test must stay in front
      // of the access, and the constants must keep the order of the table. A value out of range
      // leaves the reference blank but still ends the line.
      const int method = g->Four_Bolt_Method;
      Print_OLI_Text(document, "%sBerechnungsmethode (4 Schrauben je Reihe) nach ", Line_Prefix);
      if (method >= FOUR_BOLT_RESEARCH_REPORT && method <= FOUR_BOLT_HANDBOOK)
        Print_OLI_Text(document, "%s", Four_Bolt_References[method]);
      Print_OLI_Text(document, "\n");
    }
    Print_OLI_Text(document, "%sAchsabstand zwischen Außen- und Innenschraube w╬\\2╬r = %.1lf mm\n",
                   Line_Prefix, side.Bolt_Spacing_W2);
  }
  // The noun is already in the genitive and is set into the edge texts that follow, so both
  // connection kinds can share the line for e_2.
  const char *plate = end_plate ? "des Stirnblechs" : "des Winkelprofils";
  Print_OLI_Text(document,
                 "%sAchsabstand der Schrauben zum seitlichen Rand %s e╬\\2╬r = %.1lf mm\n",
                 Line_Prefix, plate, side.Edge_E2);
  // An end plate has a first and a last row, each with its own edge distance. Flange angles have a
  // single row at the column flange, so Edge_Eo is printed there as e_1 to the free edge of the
  // leg.
  if (end_plate) {
    Print_OLI_Text(document,
                   "%sAchsabstand der ersten Schraubenreihe zum %s Rand %s (Endreihe) "
                   "e╬\\o╬r = %.1lf mm\n",
                   Line_Prefix, horizontal ? "linken (oberen)" : "oberen", plate, side.Edge_Eo);
    Print_OLI_Text(document,
                   "%sAchsabstand der letzten Schraubenreihe zum %s Rand %s (Endreihe) "
                   "e╬\\u╬r = %.1lf mm\n",
                   Line_Prefix, horizontal ? "rechten (unteren)" : "unteren", plate, side.Edge_Eu);
  } else {
    Print_OLI_Text(document,
                   "%sAchsabstand der Schraubenreihe im Schenkel am Stützenflansch zum freien Rand "
                   "%s e╬\\1╬r = %.1lf mm\n",
                   Line_Prefix, plate, side.Edge_Eo);
  }
  if (g->Configuration != JOINT_BEAM_SPLICE && side.Edge_E1_Column > 0.001)
    Print_OLI_Text(document,
                   "%sAchsabstand der ersten Schraubenreihe zum freien Rand der Stütze (Endreihe) "
                   "e╬\\1╬r' = %.1lf mm\n",
                   Line_Prefix, side.Edge_E1_Column);
  // The clamped row count is used, so at most JOINT_MAX_ROWS - 1 spacings are read. A single row
  // has none.
  if (end_plate && rows >= 2) {
    Print_OLI_Text(document, "%sAchsabstand der Schraubenreihen voneinander", Line_Prefix);
    Print_Spacing_Entries(side.Row_Spacing, rows - 1, "", document);
  }
  // The bolts in the other leg of the angles, at the beam flange. Their edge distance and spacing
  // appear only with more than one row.
  if (angles) {
    Print_OLI_Text(document, "%s%d Schraubenreihen mit je %d Schrauben am Trägerflansch\n",
                   Line_Prefix, side.Flange_Rows, side.Bolts_Per_Row);
    if (side.Flange_Rows > 1) {
      Print_OLI_Text(document,
                     "%sAchsabstand der ersten Schraubenreihe am Trägerflansch vom Rand des "
                     "Winkels e╬\\t╬r = %.1lf mm\n",
                     Line_Prefix, side.Flange_Row_Edge);
      Print_OLI_Text(document,
                     "%sAchsabstand der Schraubenreihen am Trägerflansch voneinander "
                     "p╬\\t╬r = %.1lf mm\n",
                     Line_Prefix, side.Flange_Row_Spacing);
    }
  }
  Set_OLI_Indent(base);
}

void Print_Cover_Plate_Details(const Joint_Geometry_Block *geometry, int side_index, FILE *document,
                               int detail) {
  const Joint_Geometry_Block *g = geometry;
  const Connection_Side *found = Get_Connection_Side(g, side_index);
  if (!found || !document) return;
  // Negative levels are treated as 0, so the test for equal flanges below and the print functions
  // called from here see no negative value.
  if (detail < 0) detail = 0;
  const Connection_Side &side = *found;
  // The left beam is side 0, the right beam side 1.
  const Profile_Record &left = g->Side[SIDE_RIGHT].Beam;
  const Profile_Record &right = g->Side[SIDE_LEFT].Beam;

  Print_OLI_Text(document, "%s╬_geschraubter Laschenanschluss\n", Line_Prefix);
  if (g->Beam_Gap > 0.1)
    Print_OLI_Text(document, "%sSpalt zwischen den Trägern ús = %.1lf mm\n", Line_Prefix,
                   g->Beam_Gap);
  // The offset of the top edges is the entered offset plus the difference of the two z_s values.
  // With an entered 0 and z_s of 150 and 100 the line shows 50.0 mm.
  const double offset = g->Splice_Top_Offset + left.z_s - right.z_s;
  if (offset > 0.1)
    Print_OLI_Text(document, "%sHöhenversatz der Trägeroberkanten úz╬\\Tr╬r = %.1lf mm\n",
                   Line_Prefix, offset);
  if (g->Contact_Compression)
    Print_OLI_Text(document, "%sDruckkraftübertragung über Kontakt\n", Line_Prefix);

  // Equal flange sets are merged into one block headed "Ober- und Untergurt", but only at detail
  // level 0. At a positive level each flange is printed in full, even when both are the same.
  const int same_flanges = Compare_Cover_Plate_Set(&g->Cover_Top, &g->Cover_Bottom) && detail <= 0;
  if (g->Cover_Top.Present)
    Print_Flange_Cover_Set(g, side, g->Cover_Top, same_flanges ? "Ober- und Unter" : "Ober",
                           document, detail);
  if (g->Cover_Bottom.Present && !same_flanges)
    Print_Flange_Cover_Set(g, side, g->Cover_Bottom, "Unter", document, detail);

  const Cover_Plate_Set &web = g->Cover_Web;
  // The web plates are the last part of the output, so nothing else is lost by returning here.
  // Anything added later that does not concern the web must go above this line.
  if (!web.Present) return;
  // A flat profile has no separate web, so the plates are said to lie on the beam itself.
  const char *word = left.type == PROFILE_TYPE_FLAT ? "Träger" : "Steg";
  const double base = Get_OLI_Indent();
  Print_OLI_Text(document, "%sLaschen am %s:\n", Line_Prefix, word);
  Indent_By(base, 1);
  Print_OLI_Text(document, "%s2 Laschen: ", Line_Prefix);
  Print_Plate_Record(&web.Outer_Plate, document, g->Uniform_Steel_In_Effect ? 0x70 : 0x71, detail,
                     "");
  // Web_Cover_Offset refers to the middle of the plate, and the printed value to its top edge,
  // measured from the top of the left beam. With an offset of 0, z_s = 200 and a plate width b =
  // 300 the result is 0 + 200 - 150 = 50.0 mm. The line is left open for the remark on the
  // position.
  Print_OLI_Text(document,
                 "%sAbstand Oberkante Lasche von Oberkante Träger (links) úz╬\\Lw╬r = %.1lf mm",
                 Line_Prefix, g->Web_Cover_Offset + left.z_s - web.Outer_Plate.b / 2);
  if (g->Web_Cover_Position == WEB_COVER_ON_SYSTEM_LINE)
    Print_OLI_Text(document, " (Laschen mittig bzgl. der Systemlinie)");
  else if (g->Web_Cover_Position == WEB_COVER_ON_BEAM)
    Print_OLI_Text(document, " (Laschen mittig bzgl. des %s)",
                   Is_Profile_Of_Family(PROFILE_TYPE_I, left.type) ? "Stegs" : "Trägers");
  Print_OLI_Text(document, "\n");
  if (web.Chamfered)
    Print_OLI_Text(document, "%sLaschenkanten ggf. profilfolgend abgefast\n", Line_Prefix);
  Set_OLI_Indent(base);
  if (web.Left_Bolts.n_1 > 0 && web.Right_Bolts.n_1 > 0) {
    Print_OLI_Text(document, "%sSchrauben im %s:\n", Line_Prefix, word);
    Indent_By(base, 1);
    Print_Cover_Groups(g, side, web, "%d x %d Schrauben\n", document, detail);
    Print_Cover_Middle_Distances(web, document);
    Set_OLI_Indent(base);
  }
}

// The order of the calls is the order in the list: welds, rib, tension strap, splice in the beam,
// interaction. Each part restores the indent it found, so any of them can be skipped without
// affecting the next.
void Print_Connection_Details(const Joint_Geometry_Block *geometry, int side_index, FILE *document,
                              int detail) {
  const Joint_Geometry_Block *g = geometry;
  const Connection_Side *found = Get_Connection_Side(g, side_index);
  if (!found || !document) return;
  if (detail < 0) detail = 0;
  const Connection_Side &side = *found;
  // Only these two kinds have welds to list; cover plates and flange angles go straight on to the
  // later parts.
  if (side.Connection_Kind == CONNECTION_WELDED || side.Connection_Kind == CONNECTION_END_PLATE)
    Print_Connection_Welds(g, side_index, document, detail);
  if (side.Rib) Print_Rib(g, side, document, detail);
  if (g->Tension_Strap) Print_Tension_Strap(g, side, document);
  if (g->Configuration == JOINT_FRAME_CORNER && side.Connection_Kind == CONNECTION_WELDED &&
      side.Splice_End_Plate)
    Print_Beam_End_Plate_Splice(g, side, document, detail);
  // The interaction method is printed for every connection kind, so a side that is found always
  // gets at least this text.
  Print_Interaction(g, side, document);
}
