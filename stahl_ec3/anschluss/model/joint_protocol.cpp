// The input protocol: filler metal, column part with its reinforcements and
// intermediate stiffeners, head plate, and per connection side the bolts,
// the beam with haunch and reinforcements and the connection heading.
#include "stahl_ec3/anschluss/model/joint_protocol.h"

#include "material/bolt_resistance.h"
#include "material/plate.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_part_checks.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_builtup.h"
#include "stahl_ec3/profile/profile_print.h"
#include "stahl_ec3/profile/profile_record.h"

namespace {

// 180/π. The T-joint line at the end of the column block needs it, because the offset angle
// arrives in radians while the protocol shows degrees: 0.1745 rad is printed as 10.0°.
const double RAD_TO_DEG = 57.29577951308232;
// Indent added per nesting level, in the unit of Get_OLI_Indent and Set_OLI_Indent.
const double INDENT_STEP = 0.3;
// Cut-out of the stiffeners of a welded profile: 1.5·√2·a.
const double WELDED_CUT_OUT_FACTOR = 2.121320343559643;

// Lists of allowed profile families for Check_Profile_Type_Allowed. No length is passed with them,
// so the -1 at the end has to stay last when a family is added.
const int DOUBLE_T_FAMILIES[] = {PROFILE_TYPE_I, -1};
const int COVER_SPLICE_FAMILIES[] = {PROFILE_TYPE_I, PROFILE_TYPE_FLAT, -1};

// One slip class with its letter for the printout and its friction coefficient. Rows are found by
// index and not by letter, since the letter C occurs twice.
struct Slip_Class_Row {
  const char *Letter;
  double Mu;
};
// Indexed by Connection_Side::Slip_Class, so the order of the rows is part of the stored data:
// index 1 gives B with 0.40, index 4 gives C with 0.35 and not the 0.30 of index 2. If
// SLIP_CLASS_COUNT grows without a new row here, the extra row has a null letter and a coefficient
// of 0.
const Slip_Class_Row Slip_Classes[SLIP_CLASS_COUNT] = {
    {"A", 0.50}, {"B", 0.40}, {"C", 0.30}, {"D", 0.20}, {"C", 0.35}};

// Sets the indent from the caller's saved base and not from the current indent. Two calls with the
// same base therefore do not add up: base 0.6 and one step give 0.9 however often it is called.
// Callers restore the base themselves with Set_OLI_Indent.
void Indent_By(double base, int steps) {
  Set_OLI_Indent(base + steps * INDENT_STEP);
}

// Mask bits to be ORed into a plate mask. With one steel for the whole joint no material is
// printed per plate; otherwise the material and its β_w are requested for each plate that uses
// these bits.
int Material_Bits(int uniform_steel) {
  return uniform_steel ? 0 : PLATE_MATERIAL | PLATE_PRINT_BETA_W;
}

// Width, length and cut-out of the transverse stiffeners of a profile with
// their defaults: flange outstand, depth between the flanges, 1.5·r (rolled)
// or 1.5·√2·a (welded).
double Stiffener_Width(const Plate_Record &plate, const Profile_Record &profile) {
  // A width below 0.1 mm counts as not entered. The same limit marks missing values throughout
  // this protocol, so a real dimension must not be smaller.
  return plate.b < 0.1 ? Calc_Flange_Outstand(&profile) : plate.b;
}
double Stiffener_Length(const Plate_Record &plate, const Profile_Record &profile) {
  // For h = 300 and two flanges of 10.7 mm the default length is 300 - 10.7 - 10.7 = 278.6 mm. The
  // root radii are not deducted; the cut-out accounts for them.
  return plate.l < 0.1 ? profile.h - profile.t_fo - profile.t_fu : plate.l;
}
double Stiffener_Cut_Out(double cut_out, const Profile_Record &profile) {
  // An entered cut-out wins over the default. Without one, a rolled profile with r_o = 15 gives
  // 22.5 mm, and a welded one with a_o = 5 gives about 10.6 mm.
  if (cut_out >= 0.1) return cut_out;
  return profile.rolled ? 1.5 * profile.r_o : WELDED_CUT_OUT_FACTOR * profile.a_o;
}

// Works on a copy, so the entered record keeps its empty fields and later code can still tell an
// entered value from a default. Width and length are filled; the thickness has no default and
// stays as entered.
Plate_Record Stiffener_With_Defaults(const Plate_Record &plate, const Profile_Record &profile) {
  Plate_Record filled;
  Copy_Plate_Record(&plate, &filled);
  filled.b = Stiffener_Width(plate, profile);
  filled.l = Stiffener_Length(plate, profile);
  return filled;
}

// A web plate with the web thickness and the clear web depth for what is
// missing.
Plate_Record Web_Plate_With_Defaults(const Plate_Record &plate, double weld,
                                     const Profile_Record &profile) {
  // A copy again, so that the defaults reach the printout but not the stored input. The length
  // gets no default here; Print_Input_Protocol fills it beforehand for the column of a
  // beam-to-column joint.
  Plate_Record filled;
  Copy_Plate_Record(&plate, &filled);
  if (filled.t < 0.1) filled.t = profile.t_w;
  if (filled.b < 0.1) filled.b = Calc_Web_Clear_Depth(&profile, weld, plate.t);
  return filled;
}

// "Verstärkung des Profils durch n Stegblech(e)" of column or beam: the
// heading has been written; the plate and its weld follow indented.
void Print_Web_Plate_Block(const Plate_Record &plate, double weld, FILE *document, int detail,
                           int uniform_steel) {
  // The indent is global state of the text output. It is saved here and restored at the end, so an
  // early return added in between would shift everything printed afterwards.
  const double base = Get_OLI_Indent();
  Indent_By(base, 1);
  // Bit 0x10 is requested only if the plate has a length above 0.1 mm. The length therefore has to
  // be filled in before this block is printed.
  const int mask = (plate.l > 0.1 ? 0x70 : 0x60) | Material_Bits(uniform_steel);
  Print_Plate_Record(&plate, document, mask, detail, "s");
  if (weld > 0.1)
    Print_OLI_Text(document, "%sSchweißnaht a╬\\s╬r = %.1lf mm%s\n", Line_Prefix, weld,
                   Weld_Penetration_Remark(weld, plate.t));
  Set_OLI_Indent(base);
}

// The indented body of transverse stiffeners: the plate with its defaults,
// the cut-out and the welds.
void Print_Transverse_Stiffener_Body(const Plate_Record &stiffener, const Profile_Record &profile,
                                     double cut_out, double weld_flange, double weld_web,
                                     FILE *document, int detail, int uniform_steel) {
  const double base = Get_OLI_Indent();
  Indent_By(base, 1);
  // Both weld remarks below compare against the thickness of this filled copy, which equals the
  // entered thickness.
  const Plate_Record plate = Stiffener_With_Defaults(stiffener, profile);
  Print_Plate_Record(&plate, document, 0x70 | Material_Bits(uniform_steel), detail, "st");
  const double c = Stiffener_Cut_Out(cut_out, profile);
  if (c > 0.1)
    Print_OLI_Text(document, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n", Line_Prefix, c);
  // One weld above 0.1 mm is enough to print the line, and then both are shown, the missing one as
  // 0.0 mm. The line is put together from several calls, and the line break comes last.
  if (weld_flange > 0.1 || weld_web > 0.1) {
    Print_OLI_Text(document, "%sSchweißnähte a╬\\st,f╬r = %.1lf mm%s", Line_Prefix, weld_flange,
                   Weld_Penetration_Remark(weld_flange, plate.t));
    Print_OLI_Text(document, ", a╬\\st,w╬r = %.1lf mm%s", weld_web,
                   Weld_Penetration_Remark(weld_web, plate.t));
    Print_OLI_Text(document, "\n");
  }
  Set_OLI_Indent(base);
}

// Which values of the transverse stiffeners the diagonal stiffeners share:
// bit 1 the width, bit 2 the cut-out (each above 0.1 with its default).
int Shared_Stiffener_Values(const Plate_Record &stiffener, const Profile_Record &profile,
                            double cut_out) {
  // Tests the values after their defaults, so an entry left empty still counts when its default
  // exceeds 0.1 mm. Width 80 entered and cut-out left empty on a rolled profile with r_o = 15
  // gives 1 | 2 = 3.
  return (Stiffener_Width(stiffener, profile) > 0.1 ? 1 : 0) |
         (Stiffener_Cut_Out(cut_out, profile) > 0.1 ? 2 : 0);
}

// "Breite" and/or "Aussparung an den Steifen", joined by ", ".
void Print_Shared_Stiffener_Values(int shared, FILE *document) {
  // Writes a fragment without line prefix or line break; the caller supplies both. 3 gives
  // "Breite, Aussparung an den Steifen", 2 gives the second part without a leading comma, 0 writes
  // nothing.
  if (shared & 1) Print_OLI_Text(document, "Breite");
  if (shared & 2) Print_OLI_Text(document, "%sAussparung an den Steifen", shared & 1 ? ", " : "");
}

// Heading of diagonal stiffeners with their type and angle, then the plate
// indented.
void Print_Diagonal_Stiffener_Head(const Plate_Record &diagonal, int type, double angle,
                                   FILE *document, int detail, int uniform_steel) {
  Print_OLI_Text(document, "%sVerstärkung des Profils durch Diagonalsteifen", Line_Prefix);
  // The type is stored from 0 but shown from 1, so a stored 0 appears as "Typ 1".
  Print_OLI_Text(document, " Typ %d", type + 1);
  Print_OLI_Text(document, " (Neigung gegen die Horizontale ║╬\\d╬r = %.2lf°)", angle);
  Print_OLI_Text(document, ":\n");
  // Differs from the masks of the other stiffeners: bit 0x20 is left out, and bit 0x10 is
  // requested only when detail is above 0.
  const int mask = (detail > 0 ? 0x50 : 0x40) | Material_Bits(uniform_steel);
  Print_Plate_Record(&diagonal, document, mask, detail, "st,diag");
}

void Print_Diagonal_Welds(double weld_flange, double weld_web, double t, FILE *document) {
  Print_OLI_Text(document, "%sSchweißnähte a╬\\dg,f╬r = %.1lf mm%s", Line_Prefix, weld_flange,
                 Weld_Penetration_Remark(weld_flange, t));
  Print_OLI_Text(document, ", a╬\\dg,w╬r = %.1lf mm%s", weld_web,
                 Weld_Penetration_Remark(weld_web, t));
  Print_OLI_Text(document, "\n");
}

// The head plate on the column top of a frame corner or T-joint.
void Print_Head_Plate_Line(const Joint_Geometry_Block *g, FILE *document) {
  // The thickness is not tested here; both callers do so before the call. Welds are shown only for
  // a plate that is structurally effective, and only if one of them is above 0.1 mm.
  Print_OLI_Text(document, "%sKopfplatte t╬\\k╬r = %.1lf mm", Line_Prefix, g->Head_Plate_Thickness);
  if (!g->Head_Plate_Effective) {
    Print_OLI_Text(document, " (statisch nicht wirksam)");
  } else {
    Print_OLI_Text(document, " (statisch wirksam)");
    if (g->Tension_Plate_Weld_Flange > 0.1 || g->Tension_Plate_Weld_Web > 0.1)
      Print_OLI_Text(document, ",  Schweißnähte a╬\\k,f╬r = %.1lf mm, a╬\\k,w╬r = %.1lf mm",
                     g->Tension_Plate_Weld_Flange, g->Tension_Plate_Weld_Web);
  }
  Print_OLI_Text(document, "\n");
}

// "Anordnung von Zwischensteifen" with the stiffened sides.
void Print_Intermediate_Stiffeners(const Joint_Geometry_Block *g, int stiffened, FILE *document) {
  const Column_Part &column = g->Column;
  const Profile_Record &profile = column.Profile;
  const Plate_Record &stiffener = column.Transverse_Stiffener;
  const double base = Get_OLI_Indent();
  Print_OLI_Text(document, "%sAnordnung von Zwischensteifen", Line_Prefix);
  // With more than one stiffened side, the heading stands alone and each side gets its own
  // indented line. The prefix of the first side line is written here, before the indent changes.
  // With a single side its text continues the heading line.
  if (stiffened > 1) {
    Print_OLI_Text(document, "\n%s", Line_Prefix);
    Indent_By(base, 1);
  } else {
    Print_OLI_Text(document, " ");
  }
  int printed = 0;
  for (int k = 0; k < SIDE_COUNT; ++k) {
    const Connection_Side &side = g->Side[k];
    // Has to be the same condition with which Print_Input_Protocol counts the stiffened sides.
    // Otherwise the layout chosen from the count would not fit the number of sides printed.
    if (!Is_Side_Present(g, k) || !side.Intermediate_Stiffeners) continue;
    // The first side already has its line prefix from the heading, so printed is tested before it
    // is increased and the prefix is written from the second side on.
    if (printed++) Print_OLI_Text(document, "%s", Line_Prefix);
    if (g->Sides == SIDES_BOTH)
      Print_OLI_Text(document, "%s", k == SIDE_RIGHT ? "rechts" : "links");
    Print_OLI_Text(document, ": Achsabstand von oben d╬\\st,z╬r = %.1lf mm\n",
                   side.Intermediate_Stiffener_Distance);
    Print_OLI_Text(document, "%sSchweißnähte", Line_Prefix);
    // The first group names the values taken over from the transverse stiffeners, ending in "s.
    // Quersteifen"; the second group gives the side's own values. With a transverse thickness of
    // 15, an own thickness of 0 adds "Dicke" to the reference, while an own thickness of 12 leaves
    // it out there and prints 12.0 mm afterwards.
    if (Stiffener_Width(stiffener, profile) > 0.1) Print_OLI_Text(document, ", Breite");
    if (side.Intermediate_Stiffener_Thickness < 0.1 && stiffener.t > 0.1)
      Print_OLI_Text(document, ", Dicke");
    if (side.Intermediate_Stiffener_Length < 0.1 && Stiffener_Length(stiffener, profile) > 0.1)
      Print_OLI_Text(document, ", Länge");
    if (Stiffener_Cut_Out(column.Stiffener_Cut_Out, profile) > 0.1)
      Print_OLI_Text(document, ", Aussparung an den Steifen");
    Print_OLI_Text(document, " s. Quersteifen");
    if (side.Intermediate_Stiffener_Thickness > 0.1)
      Print_OLI_Text(document, ", Dicke t╬\\st,z╬r = %.1lf mm",
                     side.Intermediate_Stiffener_Thickness);
    if (side.Intermediate_Stiffener_Length > 0.1)
      Print_OLI_Text(document, ", Länge l╬\\st,z╬r = %.1lf mm", side.Intermediate_Stiffener_Length);
    Print_OLI_Text(document, "\n");
  }
  Set_OLI_Indent(base);
}

// Case distinctions that depend on the whole joint. Print_Input_Protocol derives them once and
// hands them down unchanged, so the side blocks agree on which variant they are printing.
struct Protocol_Flags {
  int Horizontal;     // frame corner or T-joint of variant 2
  // The 0 for other joints lets one comparison with a VARIANT_ constant test joint type and
  // variant together. This holds as long as none of the constants compared with is 0.
  int Corner_Variant; // Variant of a frame corner, else 0
  int Spliced_Corner; // welded frame corner of variant 1 with an end-plate splice in the beam
};

// "Schrauben" of a bolted side.
void Print_Side_Bolts(const Joint_Geometry_Block *g, const Connection_Side &side, FILE *document,
                      int detail) {
  // With uniform bolts in effect, one bolt record stands for the whole side, so neither the strap
  // nor the angles get a block of their own. Separate blocks, each with its own subheading, appear
  // only when the bolts may differ.
  const int separate = !g->Uniform_Bolts_In_Effect;
  const int strap = g->Tension_Strap && separate;
  const int angles = side.Connection_Kind == CONNECTION_FLANGE_ANGLES && separate;
  const double base = Get_OLI_Indent();
  Print_OLI_Text(document, "%s╬HSchrauben\n", Line_Prefix);
  if (strap) {
    Print_OLI_Text(document, "%sSchrauben im Anschluss Stütze-Stirnblech:\n", Line_Prefix);
    Indent_By(base, 1);
  }
  // If strap and angles both applied, the indent would still be a single step, because both calls
  // start from the same base.
  if (angles) {
    Print_OLI_Text(document, "%sSchrauben im Anschluss Stütze-Winkel:\n", Line_Prefix);
    Indent_By(base, 1);
  }
  Print_Bolt_Record(&side.Bolt, side.Bolt_Thread, 2, document, detail);
  // A class index from outside the table prints no class.
  if (side.Bolt.Friction_Grip && side.Slip_Class >= 0 && side.Slip_Class < SLIP_CLASS_COUNT)
    Print_OLI_Text(document, "%sGleitflächenklasse %s (Reibungszahl ã = %.2lf)\n", Line_Prefix,
                   Slip_Classes[side.Slip_Class].Letter, Slip_Classes[side.Slip_Class].Mu);
  if (side.Filler_Plate_Present) {
    Print_OLI_Text(document, "%sFutterblech (Flanschverstärkung): ", Line_Prefix);
    Print_Plate_Record(&side.Filler_Plate, document, g->Uniform_Steel_In_Effect ? 0x70 : 0x71,
                       detail, "bp");
    Print_OLI_Text(document, "\n");
  }
  // The subheading belongs at the outer level, so the indent goes back to the base before it and
  // in again for the bolts. The strap bolt is stored once for the joint, not per side.
  if (strap) {
    Set_OLI_Indent(base);
    Print_OLI_Text(document, "%sSchrauben im Anschluss Träger-Zuglasche:\n", Line_Prefix);
    Indent_By(base, 1);
    Print_Bolt_Record(&g->Strap_Bolt, g->Strap_Bolt_Thread, 2, document, detail);
    Set_OLI_Indent(base);
  }
  if (angles) {
    Set_OLI_Indent(base);
    // Without bolt rows in the beam flange the second angle block is dropped together with its
    // subheading.
    if (side.Flange_Rows > 0) {
      Print_OLI_Text(document, "%sSchrauben im Anschluss Träger-Winkel:\n", Line_Prefix);
      Indent_By(base, 1);
      Print_Bolt_Record(&side.Flange_Bolt, side.Flange_Bolt_Thread, 6, document, detail);
    }
  }
  // Takes back the indent that the angle block may have left; after the strap block the base is
  // already restored.
  Set_OLI_Indent(base);
}

// The haunch of a side: angles, length and depth, its dimensions and the
// total depth in the connection.
void Print_Haunch(const Connection_Side &side, FILE *document, int detail) {
  Print_OLI_Text(document, "%s", Line_Prefix);
  if (side.Haunch_Both_Sides) Print_OLI_Text(document, "Voute beidseitig,  ");
  Print_OLI_Text(document, "Neigungswinkel der Voute gegen die Horizontale ║╬\\v╬r = %.2lf°",
                 side.Haunch_Angle);
  // The haunch angle is stored against the horizontal. For an inclined beam the angle between the
  // two is printed as well: haunch 30° and beam 10° give 20°.
  if (side.Beam_Inclined)
    Print_OLI_Text(document, "  ê  Voutenwinkel gegen den Träger ú║╬\\v╬r = %.2lf°",
                   side.Haunch_Angle - side.Beam_Angle);
  Print_OLI_Text(document, "\n");

  const double base = Get_OLI_Indent();
  Indent_By(base, 1);
  // Receives the text for the depth from Calc_Haunch_Depth. It is terminated beforehand so that it
  // can be printed as an empty string even if nothing is written into it.
  char depth_text[OLI_TEXT_BUFFER / 2];
  depth_text[0] = '\0';
  // Returns the depth of one haunch as a number for the total below and also fills depth_text,
  // which is printed on the length line.
  double h_v = Calc_Haunch_Depth(side.Haunch_Length, side.Beam_Angle, side.Haunch_Angle, depth_text,
                                 sizeof depth_text);
  Print_OLI_Text(document, "%sLänge der Voute L╬\\v╬r = %.1lf mm,  %s\n", Line_Prefix,
                 side.Haunch_Length, depth_text);
  const int rolled = side.Beam.rolled;
  // For a welded beam the haunch dimensions are a matter of detail. For a rolled beam they are
  // shown, except that a haunch cut from a T-profile is described by that profile and repeats its
  // dimensions only when detail is above 0.
  if (rolled || detail > 0) {
    int dimensions = 1;
    if (rolled && side.Haunch_Source == HAUNCH_FROM_T_PROFILE) {
      Print_OLI_Text(document, "%sVoute: ", Line_Prefix);
      Print_Profile_Description(&side.Haunch_Profile, document, 1, 0, 0);
      dimensions = detail > 0;
    }
    if (dimensions) {
      Print_OLI_Text(document, "%s", Line_Prefix);
      Print_OLI_Text(document, "Stegdicke t╬\\w,v╬r = %.1lf mm", side.Haunch_Web_Thickness);
      Print_OLI_Text(document,
                     ",  Flanschbreite, -dicke b╬\\f,v╬r = %.1lf mm, t╬\\f,v╬r = %.1lf mm",
                     side.Haunch_Flange_Width, side.Haunch_Flange_Thickness);
      // A rolled haunch has a root radius and a welded one a weld, so just one of the two can
      // appear, and neither does if its value is practically zero.
      if (side.Haunch_Rolled) {
        if (side.Haunch_Root_Radius > 0.001)
          Print_OLI_Text(document, ",  Ausrundungsradius r╬\\v╬r = %.1lf mm",
                         side.Haunch_Root_Radius);
      } else if (side.Haunch_Weld > 0.001) {
        Print_OLI_Text(document, ",  Schweißnahtdicke a╬\\v╬r = %.1lf mm", side.Haunch_Weld);
      }
      Print_OLI_Text(document, "\n");
    }
  }
  Set_OLI_Indent(base);

  char factor[16];
  factor[0] = '\0';
  // The factor in the formula text and the doubling of h_v belong together, so that the printed
  // formula matches its result: h_b = 300 and h_v = 150 give "h_b + 2·h_v = 600.0 mm". The depth
  // text further up still shows the single haunch.
  if (side.Haunch_Both_Sides) {
    snprintf(factor, sizeof factor, "2%s", Mult_Dot);
    h_v *= 2;
  }
  Print_OLI_Text(document,
                 "%sGesamte Trägerhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + %sh╬\\v╬r = %.1lf mm\n",
                 Line_Prefix, factor, Calc_Member_Vertical_Depth(&side) + h_v);
}

// Web plates, transverse and diagonal stiffeners of the beam of a side.
void Print_Beam_Reinforcements(const Joint_Geometry_Block *g, const Connection_Side &side,
                               const Protocol_Flags &flags, FILE *document, int detail) {
  const int uniform = g->Uniform_Steel_In_Effect;
  const Profile_Record &beam = side.Beam;
  // The beam reinforcements matter for lying connections and for haunches. An upright beam without
  // a haunch prints none; an upright one with a haunch goes straight to the stiffeners, since web
  // plates are limited to the lying case.
  if (!flags.Horizontal && !side.Haunch_Present) return;
  if (flags.Horizontal && side.Web_Plate_Count > 0) {
    Print_OLI_Text(document, "%sVerstärkung des Profils durch %d Stegblech%s:\n", Line_Prefix,
                   side.Web_Plate_Count, side.Web_Plate_Count > 1 ? "e" : "");
    Print_Web_Plate_Block(Web_Plate_With_Defaults(side.Web_Plate, side.Web_Plate_Weld, beam),
                          side.Web_Plate_Weld, document, detail, uniform);
  }
  // Leaving here also skips the diagonal stiffeners. Their text refers to the transverse
  // stiffeners with "s. Quersteifen", which would otherwise point to nothing.
  if (!side.Transverse_Stiffeners) return;
  Print_OLI_Text(document, "%sVerstärkung des Profils durch Quersteifen", Line_Prefix);
  if (flags.Horizontal && side.Stiffener_Distance > 0.1)
    Print_OLI_Text(document, " (Abstand d╬\\st╬r = %.1lf mm)", side.Stiffener_Distance);
  Print_OLI_Text(document, ":\n");
  Print_Transverse_Stiffener_Body(side.Transverse_Stiffener, beam, side.Stiffener_Cut_Out,
                                  side.Stiffener_Weld_Flange, side.Stiffener_Weld_Web, document,
                                  detail, uniform);
  if (!side.Diagonal_Stiffeners) return;
  Print_Diagonal_Stiffener_Head(side.Diagonal_Stiffener, side.Diagonal_Type, side.Diagonal_Angle,
                                document, detail, uniform);
  const double base = Get_OLI_Indent();
  Indent_By(base, 1);
  if (side.Diagonal_Weld_Flange > 0.1 || side.Diagonal_Weld_Web > 0.1)
    Print_Diagonal_Welds(side.Diagonal_Weld_Flange, side.Diagonal_Weld_Web,
                         side.Diagonal_Stiffener.t, document);
  // Recomputed from the entered transverse stiffener with the same default rules as in its own
  // block, so the reference names values that were really derived there.
  const int shared =
      Shared_Stiffener_Values(side.Transverse_Stiffener, beam, side.Stiffener_Cut_Out);
  if (shared) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    Print_Shared_Stiffener_Values(shared, document);
    Print_OLI_Text(document, " s. Quersteifen\n");
  }
  Set_OLI_Indent(base);
}

// The beam block of a side; returns the result of the family tests.
int Print_Side_Beam(Joint_Geometry_Block *g, int k, const Protocol_Flags &flags, FILE *document,
                    int detail) {
  Connection_Side &side = g->Side[k];
  const int material = g->Uniform_Steel_In_Effect ? 0 : 7;
  int result = 0;
  if (g->Configuration == JOINT_BEAM_SPLICE && side.Connection_Kind == CONNECTION_COVER_PLATES) {
    // The left beam is side 0, the right beam side 1.
    Connection_Side &left = g->Side[SIDE_RIGHT];
    Connection_Side &right = g->Side[SIDE_LEFT];
    Print_OLI_Text(document, "%s╬HTräger\n", Line_Prefix);
    // A result of 0 means that the beams differ, and each is then printed and checked under its
    // own label. Otherwise one description and one check of the right beam serve for both.
    if (!Compare_Profile_Records(&left.Beam, &right.Beam)) {
      Print_OLI_Text(document, "%slinks: ", Line_Prefix);
      Print_Profile_Description(&left.Beam, document, 1, detail, material);
      result |= Check_Profile_Type_Allowed(&left.Beam, COVER_SPLICE_FAMILIES, document, 0, nullptr);
      Print_OLI_Text(document, "%srechts: ", Line_Prefix);
    }
    Print_Profile_Description(&right.Beam, document, 1, detail, material);
    result |= Check_Profile_Type_Allowed(&right.Beam, COVER_SPLICE_FAMILIES, document, 0, nullptr);
    // A cover-plate splice ends here: inclination, haunch, reinforcements and the connection
    // section are not part of its beam block.
    return result;
  }

  Print_OLI_Text(document, "%s╬HParameter des Trägers\n", Line_Prefix);
  Print_Profile_Description(&side.Beam, document, 1, detail, material);
  if (side.Beam_Inclined) {
    Print_OLI_Text(document, "%sNeigungswinkel des Profils gegen die Horizontale ║╬\\b╬r = %.2lf°",
                   Line_Prefix, side.Beam_Angle);
    // Only an upright frame corner shows the depth measured along the vertical cut: h = 300 at 10°
    // gives 300/cos 10° = 304.6 mm.
    if (flags.Corner_Variant == VARIANT_VERTICAL)
      Print_OLI_Text(document, "  ê  Profilhöhe im Anschluss h╬\\b╬r = h/cos(║╬\\b╬r) = %.1lf mm",
                     Calc_Member_Vertical_Depth(&side));
    Print_OLI_Text(document, "\n");
  }
  if (side.Haunch_Present) Print_Haunch(side, document, detail);
  Print_Beam_Reinforcements(g, side, flags, document, detail);
  // The section in the connection is worth a line of its own only if a haunch or an inclination
  // can make it differ from the beam just described.
  if (detail > 0 && (side.Haunch_Present || side.Beam_Inclined)) {
    Print_OLI_Text(document, "%sIm Anschluss:  ", Line_Prefix);
    Print_Profile_Description(&side.Connection_Section, document, 1, detail, 0);
  }
  result |= Check_Profile_Type_Allowed(&side.Beam, DOUBLE_T_FAMILIES, document, 0, nullptr);
  // In a lying frame corner the head plate line follows the beam; in the upright variant
  // Print_Input_Protocol writes it after the column.
  if (flags.Corner_Variant == VARIANT_HORIZONTAL && g->Head_Plate_Thickness > 0.1)
    Print_Head_Plate_Line(g, document);
  return result;
}

// "geschweißter Anschluss": tension plate, intermediate plate, free column
// end.
void Print_Welded_Heading(const Joint_Geometry_Block *g, int k, const Protocol_Flags &flags,
                          FILE *document, int detail) {
  const Connection_Side &side = g->Side[k];
  Print_OLI_Text(document, "%s╬_geschweißter Anschluss", Line_Prefix);
  if (flags.Horizontal) Print_OLI_Text(document, " (liegend)");
  Print_OLI_Text(document, "\n");
  if (flags.Corner_Variant == VARIANT_VERTICAL || flags.Corner_Variant == VARIANT_HORIZONTAL) {
    int32_t present = 0;
    double cut_out = 0.0, weld_flange = 0.0, weld_web = 0.0;
    Plate_Record plate;
    // The call reports its findings through the output arguments, and present decides whether
    // plate is used at all. The cut-out is fetched along with the rest but not printed.
    Find_Tension_Flange_Plate(g, k, 0, &present, &cut_out, &weld_flange, &weld_web, &plate);
    if (present) {
      Print_OLI_Text(document, "%sZugblech: ", Line_Prefix);
      Print_Plate_Record(&plate, document, 0x60 | Material_Bits(g->Uniform_Steel_In_Effect), detail,
                         "z");
      if (weld_flange > 0.1 || weld_web > 0.1)
        Print_OLI_Text(document, "%sSchweißnähte a╬\\z,f╬r = %.1lf mm, a╬\\z,w╬r = %.1lf mm\n",
                       Line_Prefix, g->Tension_Plate_Weld_Flange, g->Tension_Plate_Weld_Web);
    }
  } else if ((g->Configuration == JOINT_BEAM_SPLICE || flags.Corner_Variant == VARIANT_DIAGONAL) &&
             g->Intermediate_Plate.t > 0.1) {
    // A beam splice or diagonal frame corner has a plate between the two parts instead of a
    // tension plate. A thickness of 0.1 mm or less means that there is none.
    Print_OLI_Text(document, "%sZwischenblech: ", Line_Prefix);
    Print_Plate_Record(&g->Intermediate_Plate, document,
                       0x70 | Material_Bits(g->Uniform_Steel_In_Effect), detail, "zw");
    const double base = Get_OLI_Indent();
    Indent_By(base, 1);
    Print_OLI_Text(document, "%sÜberstände h╬\\zw,o╬r = %.1lf mm,  h╬\\zw,u╬r = %.1lf mm",
                   Line_Prefix, g->Intermediate_Overhang_Top, g->Intermediate_Overhang_Bottom);
    // The stored angle refers to the horizontal and the printed one to the vertical: 60° is shown
    // as 90 - 60 = 30°.
    if (flags.Corner_Variant == VARIANT_DIAGONAL)
      Print_OLI_Text(document, ",  Neigungswinkel gegen die Vertikale ║╬\\p╬r = %.2lf°",
                     90.0 - side.Connection_Angle);
    Print_OLI_Text(document, "\n");
    Set_OLI_Indent(base);
  }
  if (g->Configuration == JOINT_BEAM_TO_COLUMN && side.Edge_E1_Column > 0.001)
    Print_OLI_Text(document,
                   "%sAbstand der Trägeroberkante zum freien Rand der Stütze (Endreihe) "
                   "e╬\\1╬r' = %.1lf mm\n",
                   Line_Prefix, side.Edge_E1_Column);
}

// "geschraubter Stirnblechanschluss": end plate, overhangs, thermal layer.
void Print_End_Plate_Heading(const Joint_Geometry_Block *g, int k, const Protocol_Flags &flags,
                             FILE *document, int detail) {
  const Connection_Side &side = g->Side[k];
  Print_OLI_Text(document, "%s╬_geschraubter Stirnblechanschluss", Line_Prefix);
  if (flags.Horizontal) Print_OLI_Text(document, " (liegend)");
  if (g->Tension_Strap) Print_OLI_Text(document, " mit Zuglasche");
  Print_OLI_Text(document, "\n");
  // The label is needed when a thermal layer or a tension strap also belongs to the connection;
  // otherwise the heading already says which plate is meant.
  if (side.Thermal_Layer > 0 || g->Tension_Strap)
    Print_OLI_Text(document, "%sStirnblech:  ", Line_Prefix);
  Print_Plate_Record(&side.End_Plate, document, g->Uniform_Steel_In_Effect ? 0x70 : 0x77, detail,
                     "p");
  Print_OLI_Text(document, "\n");
  // In the lying variant the top and bottom overhangs point sideways, so top is marked as left and
  // bottom as right.
  const int lying = flags.Corner_Variant == VARIANT_HORIZONTAL;
  Print_OLI_Text(document, "%sÜberstände h╬\\p,o╬r = %.1lf mm%s,  h╬\\p,u╬r = %.1lf mm%s",
                 Line_Prefix, side.End_Plate_Overhang_Top, lying ? " (links)" : "",
                 side.End_Plate_Overhang_Bottom, lying ? " (rechts)" : "");
  if (flags.Corner_Variant == VARIANT_DIAGONAL)
    Print_OLI_Text(document, ",  Neigungswinkel gegen die Vertikale ║╬\\p╬r = %.2lf°",
                   90.0 - side.Connection_Angle);
  Print_OLI_Text(document, "\n");
  if (side.Thermal_Layer > 0) {
    Print_OLI_Text(document, "%sthermische Trennschicht (", Line_Prefix);
    Print_OLI_Text(document, "Modell eines unbewehrten Elastomerlagers");
    // The approval year appears only while Thermal_Layer_Approvals is set. Any layer kind other
    // than THERMAL_LAYER_APPROVAL_2016 is shown with 2029, so a further kind needs its own case
    // here.
    if (Thermal_Layer_Approvals)
      Print_OLI_Text(document, ", Zulassung bis %s",
                     side.Thermal_Layer == THERMAL_LAYER_APPROVAL_2016 ? "2016" : "2029");
    Print_OLI_Text(document, "):\n");
    Print_OLI_Text(document, "%s", Line_Prefix);
    Print_Plate_Record(&side.Thermal_Layer_Plate, document, 0x70, detail, "e");
    Print_OLI_Text(document, "%s", Line_Prefix);
    Print_OLI_Text(document, "Randabstand ü╬\\e╬r = %.1lf mm", side.Thermal_Layer_Edge);
    Print_OLI_Text(document, ",  Materialsicherheit └╬\\e╬r = %.2lf", side.Thermal_Layer_Safety);
    if (side.Thermal_Layer_Plate.material.E > 0.1)
      Print_OLI_Text(document, ",  Elastizitätsmodul E╬\\e╬r = %.1lf N/mm²",
                     side.Thermal_Layer_Plate.material.E);
    // Without a given preload the protocol states that the bolt forces come from the bending
    // resistance. A given preload is printed only for bolts with large key width that are not
    // friction grip bolts; it is stored in N, so 110000 appears as 110.0 kN.
    if (!side.Preload_Given)
      Print_OLI_Text(document, ",  Schraubenkräfte aus Biegetragfähigkeit");
    else if (side.Bolt.Large_Key_Width && !side.Bolt.Friction_Grip)
      Print_OLI_Text(document, ",  Vorspannkraft je Schraube F╬\\p,C╬r = %.1lf kN",
                     side.Bolt_Preload / 1000.0);
    Print_OLI_Text(document, "\n");
  }
}

// "Nachweisparameter" of a side with the connection kind and its layout.
void Print_Side_Connection(const Joint_Geometry_Block *g, int k, const Protocol_Flags &flags,
                           FILE *document, int detail) {
  const Connection_Side &side = g->Side[k];
  Print_OLI_Text(document, "%s╬HNachweisparameter\n", Line_Prefix);
  // The bolt layout follows the heading for end plates and flange angles. Cover plates bring their
  // own details, and a welded side has no layout here, even in a spliced corner. An unknown kind
  // leaves just the block title.
  switch (side.Connection_Kind) {
  case CONNECTION_WELDED:
    Print_Welded_Heading(g, k, flags, document, detail);
    break;
  case CONNECTION_COVER_PLATES:
    Print_Cover_Plate_Details(g, k, document, detail);
    break;
  case CONNECTION_END_PLATE:
    Print_End_Plate_Heading(g, k, flags, document, detail);
    Print_Bolt_Layout(g, k, document);
    break;
  case CONNECTION_FLANGE_ANGLES:
    Print_OLI_Text(document, "%s╬_geschraubter Anschluss mit Flanschwinkeln\n", Line_Prefix);
    Print_Profile_Description(&side.Angle, document, 1, detail, g->Uniform_Steel_In_Effect ? 0 : 5);
    Print_OLI_Text(document, "%sLänge der Flanschwinkel b╬\\a╬r = %.1lf mm\n", Line_Prefix,
                   side.Angle_Length);
    Print_OLI_Text(document, "%sSpalt zwischen Stützenflansch und Träger g╬\\a╬r = %.1lf mm\n",
                   Line_Prefix, side.Angle_Gap);
    Print_Bolt_Layout(g, k, document);
    break;
  default:
    break;
  }
}

// One connection side, from the transfer parameter to the interaction line.
int Print_Side_Protocol(Joint_Geometry_Block *g, int k, const Protocol_Flags &flags, FILE *document,
                        int detail) {
  const Connection_Side &side = g->Side[k];
  if (g->Sides == SIDES_BOTH)
    Print_OLI_Text(document, "%s╬HZweiseitiger Träger-Stützenanschluss, %s\n", Line_Prefix,
                   k == SIDE_RIGHT ? "rechts" : "links");
  if (side.Transfer_Parameter > 0.01)
    Print_OLI_Text(document, "%sÜbertragungsparameter ╗╬\\j╬r = %.2lf\n", Line_Prefix,
                   side.Transfer_Parameter);
  // Cover plates are left out because their connection is described by Print_Cover_Plate_Details.
  // A spliced corner is welded to the column but has a bolted end plate in the beam, so its bolts
  // are listed despite the welded kind.
  if (side.Connection_Kind == CONNECTION_END_PLATE ||
      side.Connection_Kind == CONNECTION_FLANGE_ANGLES || flags.Spliced_Corner)
    Print_Side_Bolts(g, side, document, detail);
  // The sequence of calls is the sequence of the printed blocks. Of these, only the beam block
  // yields a result, namely that of the profile family test.
  const int result = Print_Side_Beam(g, k, flags, document, detail);
  Print_Side_Connection(g, k, flags, document, detail);
  Print_Connection_Details(g, k, document, detail);
  return result;
}

} // namespace

const char *Weld_Penetration_Remark(double a, double t) {
  // The tolerance of 0.001 mm keeps a weld as thick as the plate from failing through rounding: a
  // = 10 on t = 10 gives the remark, a = 5 does not. The result is a string constant and never
  // null, so it can go straight into a "%s".
  return a > t - 0.001 ? " (durchgeschweißt)" : "";
}

// Prints the column block without changing the column. Missing plate sizes are replaced in copies
// only. It returns quietly without a column or a document, and a negative detail counts as 0.
void Print_Column_Parameters(const Column_Part *column, FILE *document, int detail,
                             int uniform_steel, int sides) {
  if (!column || !document) return;
  if (detail < 0) detail = 0;
  const Profile_Record &profile = column->Profile;
  Print_OLI_Text(document, "%s╬HParameter der Stütze\n", Line_Prefix);
  Print_Profile_Description(&profile, document, 1, detail, uniform_steel ? 0 : 7);

  if (column->Web_Plate_Count > 0) {
    Print_OLI_Text(document, "%sVerstärkung des Profils durch %d Stegblech%s", Line_Prefix,
                   column->Web_Plate_Count, column->Web_Plate_Count > 1 ? "e" : "");
    if (!column->Web_Plate_Contact) Print_OLI_Text(document, " (ohne Kontakt)");
    Print_OLI_Text(document, ":\n");
    Print_Web_Plate_Block(
        Web_Plate_With_Defaults(column->Web_Plate, column->Web_Plate_Weld, profile),
        column->Web_Plate_Weld, document, detail, uniform_steel);
  }

  // Ends the block for a column without transverse stiffeners. Diagonal stiffeners are then not
  // printed either, because their text refers back to the transverse ones.
  if (column->Transverse_Stiffeners <= 0) return;
  Print_OLI_Text(document, "%sVerstärkung des Profils durch Quersteifen", Line_Prefix);
  if (column->Stiffener_Distance > 0.1) {
    // With beams on both sides the flanges may lie at different heights, so the main distance
    // refers to the outermost flanges and up to two further distances to the inner ones. The
    // bracket opened here stays open until these have been added; the one-sided text closes its
    // own.
    if (sides == SIDES_BOTH) {
      Print_OLI_Text(document,
                     " (Stegsteifen in Höhe des max. Trägerzug- und -druckflanschs, "
                     "d╬\\st╬r = %.1lf mm",
                     column->Stiffener_Distance);
      if (column->Stiffener_Distance_Top > 0.1 || column->Stiffener_Distance_Bottom > 0.1) {
        Print_OLI_Text(document, ",\n%szusätzliche Stegsteifen in Höhe der inneren Trägerflansche",
                       Line_Prefix);
        if (column->Stiffener_Distance_Top > 0.1)
          Print_OLI_Text(document, ", d╬\\sto╬r = %.1lf mm", column->Stiffener_Distance_Top);
        if (column->Stiffener_Distance_Bottom > 0.1)
          Print_OLI_Text(document, ", d╬\\stu╬r = %.1lf mm", column->Stiffener_Distance_Bottom);
      }
      Print_OLI_Text(document, ")");
    } else {
      Print_OLI_Text(document,
                     " (Stegsteifen in Höhe von Trägerzug- und -druckflansch, "
                     "d╬\\st╬r = %.1lf mm)",
                     column->Stiffener_Distance);
    }
  }
  Print_OLI_Text(document, ":\n");
  Print_Transverse_Stiffener_Body(column->Transverse_Stiffener, profile, column->Stiffener_Cut_Out,
                                  column->Stiffener_Weld_Flange, column->Stiffener_Weld_Web,
                                  document, detail, uniform_steel);

  if (!column->Diagonal_Stiffeners) return;
  Print_Diagonal_Stiffener_Head(column->Diagonal_Stiffener, column->Diagonal_Type,
                                column->Diagonal_Angle, document, detail, uniform_steel);
  const double base = Get_OLI_Indent();
  Indent_By(base, 1);
  const int shared =
      Shared_Stiffener_Values(column->Transverse_Stiffener, profile, column->Stiffener_Cut_Out);
  // Own welds of the diagonals are printed in full, and the reference to the transverse stiffeners
  // then covers just width and cut-out.
  if (column->Diagonal_Weld_Flange > 0.1 || column->Diagonal_Weld_Web > 0.1) {
    Print_Diagonal_Welds(column->Diagonal_Weld_Flange, column->Diagonal_Weld_Web,
                         column->Diagonal_Stiffener.t, document);
    if (shared) {
      Print_OLI_Text(document, "%s", Line_Prefix);
      Print_Shared_Stiffener_Values(shared, document);
      Print_OLI_Text(document, " s. Quersteifen\n");
    }
  } else {
    // The welds are those of the transverse stiffeners.
    Print_OLI_Text(document, "%sSchweißnähte, ", Line_Prefix);
    Print_Shared_Stiffener_Values(shared, document);
    Print_OLI_Text(document, " s. Quersteifen\n");
  }
  Set_OLI_Indent(base);
}

// Entry point. It derives the flags, then prints filler metal, column and the connected sides in
// that order. It returns 1 if a family test of the column or a beam reported something, else 0,
// which is also the result for a missing geometry or document. The block is not const because a
// missing web plate length is filled in on the way.
int Print_Input_Protocol(Joint_Geometry_Block *geometry, FILE *document, int detail) {
  if (!geometry || !document) return 0;
  Joint_Geometry_Block *g = geometry;
  if (detail < 0) detail = 0;
  const int corner_or_t =
      g->Configuration == JOINT_FRAME_CORNER || g->Configuration == JOINT_T_JOINT;
  Protocol_Flags flags;
  flags.Horizontal = corner_or_t && g->Variant == VARIANT_HORIZONTAL;
  flags.Corner_Variant = g->Configuration == JOINT_FRAME_CORNER ? g->Variant : 0;
  const Connection_Side &right = g->Side[SIDE_RIGHT];
  // A welded upright corner can have its bolted splice further along the beam. A frame corner is
  // judged by its right side, which is side 0.
  flags.Spliced_Corner = g->Configuration == JOINT_FRAME_CORNER && g->Variant == VARIANT_VERTICAL &&
                         right.Connection_Kind == CONNECTION_WELDED && right.Splice_End_Plate;
  // Counted before anything is printed, because Print_Intermediate_Stiffeners must choose its
  // layout before it reaches the sides.
  int stiffened = 0;
  for (int k = 0; k < SIDE_COUNT; ++k)
    if (Is_Side_Present(g, k) && g->Side[k].Intermediate_Stiffeners) ++stiffened;

  if (EC3_NAD_Version && g->Filler_Metal_Option) {
    Print_OLI_Text(document, "%s╬HSchweißnähte\n", Line_Prefix);
    // An entered strength takes precedence; otherwise the strength is looked up for the chosen
    // filler metal.
    const double f_u = g->Filler_Strength_Given ? g->Filler_Strength
                                                : Get_Filler_Metal_fu(0, g->Filler_Metal, 0.0);
    Print_Filler_Metal_Line(document, g->Filler_Strength_Given, g->Filler_Metal, f_u, detail > 0);
    // A given strength shows the characteristic values of the whole protocol.
    if (g->Filler_Strength_Given) detail = 1;
  }

  int result = 0;
  // A beam splice has no column, so the whole block including the column's family test is skipped.
  if (g->Configuration != JOINT_BEAM_SPLICE) {
    Column_Part &column = g->Column;
    // The missing length has to be set before the column is printed, since the web plate block
    // requests it only if it is above 0.1 mm. It is written into the joint itself and remains
    // there after the call; an entered length is kept.
    if (g->Configuration == JOINT_BEAM_TO_COLUMN && column.Web_Plate_Count > 0 &&
        column.Web_Plate.l < 0.1)
      column.Web_Plate.l = Calc_Side_Plate_Length(g, 0, 0, 0);
    Print_Column_Parameters(&column, document, detail, g->Uniform_Steel_In_Effect, g->Sides);
    result |= Check_Profile_Type_Allowed(&column.Profile, DOUBLE_T_FAMILIES, document, 0, nullptr);
    if (stiffened > 0) Print_Intermediate_Stiffeners(g, stiffened, document);
    if (corner_or_t) {
      // An upright corner or T-joint with a tension strap shows no head plate line.
      if (g->Variant == VARIANT_VERTICAL && g->Head_Plate_Thickness > 0.1 && !g->Tension_Strap)
        Print_Head_Plate_Line(g, document);
      if (g->Configuration == JOINT_T_JOINT)
        Print_OLI_Text(document,
                       "%sNeigungswinkel des Stützenkopfs gegen die Horizontale ║╬\\c╬r = %.1lf°\n",
                       Line_Prefix, Calc_T_Joint_Offset_Angle(g, 0) * RAD_TO_DEG);
    }
  }

  for (int k = 0; k < SIDE_COUNT; ++k) {
    // A one-sided joint skips the side that is not connected; with both sides, right is printed
    // before left.
    if (k == SIDE_RIGHT && g->Sides == SIDES_LEFT) continue;
    if (k == SIDE_LEFT && g->Sides == SIDES_RIGHT) continue;
    // The results are collected with |=, so a side whose beam family is not allowed does not stop
    // the next side from being printed.
    result |= Print_Side_Protocol(g, k, flags, document, detail);
  }
  return result ? 1 : 0;
}
