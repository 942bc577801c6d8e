// The parameter report of a bracket: column, relation of the two system
// lines, every present side with its connection, and the list of checks.
#include "stahl_ec3/konsole/konsole_parameters.h"

#include <algorithm>
#include <cmath>

#include "material/bolt_resistance.h"
#include "material/plate.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_part_checks.h"
#include "stahl_ec3/konsole/konsole_check.h"
#include "stahl_ec3/konsole/konsole_null.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_builtup.h"
#include "stahl_ec3/profile/profile_print.h"

namespace {

// Prints the parameters block by block and collects one result, which becomes 1 as soon as the
// type check objects to the column or to a present side. The run also changes the record: it
// stores a default web plate length, and each side is passed through its profile check again
// before it is printed. The web plate default and the two-sided relation read the cut sections
// before that, so these must already be filled by an earlier check. All blocks share the global
// OLI indent and must leave it as they found it. Missing sizes are otherwise filled in on local
// copies.
const int I_PROFILES_ONLY[] = {PROFILE_TYPE_I, -1};

// Friction classes: letter and slip factor.
struct Slip_Class_Row {
  char letter;
  double mu;
};
// Slip_Class indexes this table directly, so the order of the rows matters. The letter C stands
// twice, at index 2 with 0.3 and at index 4 with 0.35, so a row cannot be found by its letter.
const Slip_Class_Row SLIP_CLASSES[] = {{'A', 0.5}, {'B', 0.4}, {'C', 0.3}, {'D', 0.2}, {'C', 0.35}};
const int SLIP_CLASS_COUNT = sizeof SLIP_CLASSES / sizeof SLIP_CLASSES[0];

// The step is relative, so a block nests under the indent its caller has set. Each positive step
// needs the matching negative one, or the rest of the report stays shifted.
void Indent_By(double step) {
  Set_OLI_Indent(Get_OLI_Indent() + step);
}

// A side is missing only when the mode names the other side alone; any other mode value gives both
// sides.
int Side_Present(int mode, int side) {
  return side == BRACKET_RIGHT ? mode != BRACKET_SIDES_LEFT : mode != BRACKET_SIDES_RIGHT;
}

// The depth of the bracket side's section at the connection.
double Cut_Depth(const Bracket_Side &s) {
  // The cut section already contains the haunch and the slope of the bracket, so this can be
  // larger than the height of the profile itself.
  return s.Cut_Section.h;
}

// Step 1: the length of the column's web plates when none is given.
void Default_Web_Plate_Length(Bracket_Geometry *g) {
  Bracket_Column_Part &c = g->Column;
  // A length of 0.1 mm or more counts as given and is kept.
  if (c.Web_Plate_Count < 1 || c.Web_Plate.l >= 0.1) return;
  const double m = c.Web_Plate.t < 0.1 ? c.Profile.t_w : c.Web_Plate.t;
  // u is the leg of the fillet weld, √2 times the throat: 5 mm gives 7.07 mm. A throat that
  // reaches the plate thickness m, or is practically zero, gives no leg.
  const double u = c.a_s >= 0.001 && c.a_s <= m - 0.001 ? sqrt(2.0) * c.a_s : 0.0;
  double l;
  if (c.Stiffeners) {
    l = c.d_st - 2.0 * u - c.Stiffener.t / 2.0;
  } else if (g->Sides_Mode == BRACKET_SIDES_BOTH) {
    // The plate has to cover both brackets. Heights count from the top of the right one, and the
    // left one starts at v. With depths of 300 left and 400 right, v = 50 gives max(350, 400) - 0
    // = 400, while v = -50 gives max(250, 400) + 50 = 450.
    const double v = g->System_Offset;
    l = std::max(v + Cut_Depth(g->Side[BRACKET_LEFT]), Cut_Depth(g->Side[BRACKET_RIGHT])) -
        std::min(v, 0.0);
  } else {
    l = Cut_Depth(g->Side[g->Sides_Mode == BRACKET_SIDES_LEFT ? BRACKET_LEFT : BRACKET_RIGHT]);
  }
  // The deductions can exceed a small or missing d_st. The result is then 0, which still counts as
  // not given, so the next run derives it again.
  c.Web_Plate.l = std::max(l, 0.0);
}

// The stiffener block of the profile P that the stiffeners stiffen.
void Print_Stiffeners(const Profile_Record &P, const Plate_Record &stiffener, double c_st,
                      double a_f, double a_w, int individual, int additional, FILE *document) {
  // The defaults go into a copy, so the report shows them while the record keeps its empty sizes.
  Plate_Record plate;
  Init_Plate_Record(&plate);
  Copy_Plate_Record(&stiffener, &plate);
  if (plate.b < 0.1) plate.b = Calc_Flange_Outstand(&P);
  // A missing length becomes the clear height between the flanges: h = 300 with two flanges of 15
  // gives 270.
  if (plate.l < 0.1) plate.l = P.h - (P.t_fo + P.t_fu);
  Print_Plate_Record(&plate, document, individual ? 0x73 : 0x70, additional, "st");
  // A missing cut-out is derived from the fillet at the upper flange: 1.5 times the root radius of
  // a rolled profile, or 2.1213 times the throat of a welded one. A radius of 18 gives 27 mm, a
  // throat of 5 gives 10.6 mm. c_st is passed by value, so the record does not change.
  if (c_st < 0.1) c_st = P.rolled ? 1.5 * P.r_o : 2.1213 * P.a_o;
  if (c_st > 0.1)
    Print_OLI_Text(document, "%sAussparung an den Steifen c╬\\st╬r = %.1lf mm\n", Line_Prefix,
                   c_st);
  Print_OLI_Text(document, "%sSchweißnähte a╬\\st,f╬r = %.1lf mm, a╬\\st,w╬r = %.1lf mm\n",
                 Line_Prefix, a_f, a_w);
}

int Print_Column(Bracket_Record *record, FILE *document, int additional, int individual) {
  Bracket_Geometry &g = record->Geometry;
  Bracket_Column_Part &c = g.Column;
  Print_OLI_Text(document, "%s╬HParameter der Stütze\n", Line_Prefix);
  Print_Profile_Description(&c.Profile, document, 1, additional, individual ? 7 : 0);
  if (c.Web_Plate_Count >= 1) {
    Print_OLI_Text(document, "%sVerstärkung des Profils durch %d Stegblech%s", Line_Prefix,
                   c.Web_Plate_Count, c.Web_Plate_Count != 1 ? "e" : "");
    // Check_Bracket_Column_Part sets this word to 1 and resets it to 0 only for plates that are
    // wider than the straight web part and meet full-height stiffeners. Without that check before
    // the report, the note would follow a stale value.
    if (c.Stiffener_Word == 0) Print_OLI_Text(document, " (ohne Kontakt)");
    Print_OLI_Text(document, ":\n");
    Indent_By(0.3);
    Plate_Record plate;
    Init_Plate_Record(&plate);
    // Thickness and width get their defaults in the copy only. The length needs none here, because
    // Default_Web_Plate_Length has already stored it in the record.
    Copy_Plate_Record(&c.Web_Plate, &plate);
    if (plate.t < 0.1) plate.t = c.Profile.t_w;
    // The clear depth depends on the plate thickness, so the thickness default above has to come
    // first.
    if (plate.b < 0.1) plate.b = Calc_Web_Clear_Depth(&c.Profile, c.a_s, plate.t);
    // The bit 0x10 is left out when the length is still 0, as after a default that was clamped to
    // zero.
    Print_Plate_Record(&plate, document, (plate.l > 0.1 ? 0x70 : 0x60) | (individual ? 0x3 : 0),
                       additional, "s");
    if (c.a_s > 0.1)
      Print_OLI_Text(document, "%sSchweißnahtdicke a╬\\s╬r = %.1lf mm\n", Line_Prefix, c.a_s);
    Indent_By(-0.3);
  }
  if (c.Stiffeners) {
    Print_OLI_Text(document, "%sVerstärkung des Profils durch Quersteifen", Line_Prefix);
    if (c.d_st > 0.1) {
      if (g.Sides_Mode == BRACKET_SIDES_BOTH) {
        // The parenthesis stays open here, because the inner stiffeners may still follow; it is
        // closed after them.
        Print_OLI_Text(document,
                       " (Stegsteifen in Höhe des max. Konsolzug- und -druckflanschs, "
                       "d╬\\st╬r = %.1lf mm",
                       c.d_st);
        if (c.d_sto > 0.1 || c.d_stu > 0.1) {
          Print_OLI_Text(document,
                         ",\n%szusätzliche Stegsteifen in Höhe der inneren Konsolflansche",
                         Line_Prefix);
          // One distance above 0.1 mm is enough to open this part, but each distance is then
          // printed for itself, unless it is exactly 0.
          if (c.d_sto != 0) Print_OLI_Text(document, ", d╬\\sto╬r = %.1lf mm", c.d_sto);
          if (c.d_stu != 0) Print_OLI_Text(document, ", d╬\\stu╬r = %.1lf mm", c.d_stu);
        }
        Print_OLI_Text(document, ")");
      } else {
        Print_OLI_Text(document,
                       " (Stegsteifen in Höhe von Konsolzug- und -druckflansch, d╬\\st╬r = "
                       "%.1lf mm)",
                       c.d_st);
      }
    }
    Print_OLI_Text(document, ":\n");
    Indent_By(0.3);
    Print_Stiffeners(c.Profile, c.Stiffener, c.c_st, c.a_st_f, c.a_st_w, individual, additional,
                     document);
    Indent_By(-0.3);
  }
  // The type is tested last, so a column of another type is still printed in full. The list is
  // passed without a length; the -1 ends it.
  return Check_Profile_Type_Allowed(&c.Profile, I_PROFILES_ONLY, document, 0, nullptr) ? 1 : 0;
}

// The height of a side's system line at the column axis.
double System_Line_Height(const Bracket_Geometry &g, int side) {
  const Bracket_Side &s = g.Side[side];
  const Profile_Record &column = g.Column.Profile;
  // Without a haunch both angles are equal and the mean is the slope of the bracket. With a haunch
  // the axis runs halfway between: 0° and 30° give 15°.
  const double mean = (s.alpha_b + s.alpha_v) / 2.0 * M_PI / 180.0;
  // e is the distance from the column axis to the flange this side is connected to; z_s counts
  // from the left flange, so the right side takes the remainder of h.
  const double e = side == BRACKET_RIGHT ? column.h - column.z_s : column.z_s;
  const double t_p = s.Connection_Kind == BRACKET_END_PLATE ? s.End_Plate.t : 0.0;
  double y = Calc_Bracket_Depth_Term(&s);
  // The slope carries the line from the connection to the column axis, and an end plate lengthens
  // that way. With 15°, e = 150 and a plate of 20 mm this adds 0.268 * 170 = 45.6 mm. A mean up to
  // 0.001 rad adds nothing.
  if (fabs(mean) > 0.001) y += tan(mean) * (e + t_p);
  // The offset enters on the left side only, so the difference of the two heights contains it
  // exactly once.
  if (side == BRACKET_LEFT) y += g.System_Offset;
  return y;
}

void Print_Two_Sided(const Bracket_Record *record, FILE *document) {
  const Bracket_Geometry &g = record->Geometry;
  const double v = g.System_Offset;
  Print_OLI_Text(document, "%s╬HZweiseitiger Träger-Stütze-Anschluss╬r", Line_Prefix);
  if (fabs(v) > 0.1)
    Print_OLI_Text(document, ", Versatz der Trägeroberkanten rechts-links úv = %.1lf mm", v);
  Print_OLI_Text(document, "\n");
  // What follows concerns the connection check; without that option the heading is the whole
  // block.
  if (!record->Options[BRACKET_OPTION_CONNECTION_CHECK]) return;
  Print_OLI_Text(document,
                 "%sNach EC 3-1-8, %s wird bei zweiseitigen Träger-Stützen-Verbindungen jede "
                 "Anschlussseite unabhängig\n",
                 Line_Prefix, EC3_NAD_Version ? "7.2.1" : "5.3");
  Print_OLI_Text(document, "%svon der anderen untersucht. ", Line_Prefix);
  const double delta = System_Line_Height(g, BRACKET_LEFT) - System_Line_Height(g, BRACKET_RIGHT);
  if (fabs(delta) > 0.1) {
    const double depth =
        std::max(Cut_Depth(g.Side[BRACKET_RIGHT]), Cut_Depth(g.Side[BRACKET_LEFT]));
    // The limit is a tenth of the larger cut depth. For 400 mm, a shift of 25 mm is merely stated,
    // while 60 mm is marked red and becomes a condition of the design.
    if (fabs(delta) < 0.1 * depth) {
      Print_OLI_Text(document,
                     "Der Versatz der Systemlinien der Träger (rechts-links) beträgt ú = %.1lf mm.",
                     delta);
    } else {
      char text[64];
      snprintf(text, sizeof text, "ú = %.1lf mm != 0", fabs(delta));
      Print_OLI_Text(document,
                     "Die Systemlinien der Träger treffen sich nicht in einem Punkt (%s).",
                     Mark_Text_Red(text));
      Print_OLI_Text(document, "  %s", Verdict_EC3_Condition());
      // The verdict text only prints. This global flag is what records that a condition is open,
      // so the two belong together.
      EC3_Condition_Pending = 1;
    }
  }
  Print_OLI_Text(document, "\n");
}

double Bracket_Depth(const Bracket_Side &s) {
  const Profile_Record &p = s.Profile;
  double h_b = 0.0;
  // An angle profile takes b_fo as its depth instead of h. Types that are not listed keep 0, and
  // the total height of a haunched connection would then show the haunch alone.
  switch (p.type) {
  case PROFILE_TYPE_FLAT:
  case PROFILE_TYPE_I:
  case PROFILE_TYPE_H:
  case PROFILE_TYPE_DIL:
  case PROFILE_TYPE_S:
  case PROFILE_TYPE_T:
  case PROFILE_TYPE_W:
  case PROFILE_TYPE_HALF_I:
    h_b = p.h;
    break;
  case PROFILE_TYPE_ANGLE:
    h_b = p.b_fo;
    break;
  default:
    break;
  }
  // The depth is measured vertically at the connection, so an inclined profile appears deeper: 300
  // mm at 20° gives 300 / 0.940 = 319.3 mm.
  if (h_b > 0.001 && fabs(s.alpha_b) > 0.1) h_b /= cos(s.alpha_b * M_PI / 180.0);
  return h_b;
}

void Print_Haunch(const Bracket_Side &s, double h_b, FILE *document, int additional) {
  Print_OLI_Text(document, "%sVoute: Neigungswinkel gegen die Horizontale ║╬\\v╬r = %.2lf°",
                 Line_Prefix, s.alpha_v);
  // For a bracket that is not inclined this difference would only repeat the angle before it, to
  // within 0.1°.
  if (s.Inclined)
    Print_OLI_Text(document, "  ê  Voutenwinkel gegen die Konsole ú║╬\\v╬r = %.2lf°",
                   s.alpha_v - s.alpha_b);
  Print_OLI_Text(document, "\n");
  Indent_By(0.3);
  char formula[256] = "";
  // The call returns the depth and also writes its formula into the buffer, so it has to come
  // before the line that prints both length and formula.
  const double h_v = Calc_Haunch_Depth(s.L_v, s.alpha_b, s.alpha_v, formula, sizeof formula);
  Print_OLI_Text(document, "%sLänge der Voute L╬\\v╬r = L╬\\k╬r = %.1lf mm,  %s\n", Line_Prefix,
                 s.L_v, formula);
  const int rolled = s.Profile.rolled;
  // A welded bracket passes its own web and bottom flange on to the haunch, so those sizes appear
  // only in the additional output. A haunch cut from a chosen profile is always named.
  if (additional || rolled) {
    if (rolled && s.Haunch_From_Profile) {
      Print_OLI_Text(document, "%sVoute: ", Line_Prefix);
      Print_Profile_Description(&s.Haunch_Profile, document, 1, 0, 0);
    } else if (additional) {
      Print_OLI_Text(document, "%sStegdicke t╬\\w,v╬r = %.1lf mm", Line_Prefix, s.t_w_v);
      Print_OLI_Text(document,
                     ",  Flanschbreite, -dicke b╬\\f,v╬r = %.1lf mm, t╬\\f,v╬r = %.1lf mm", s.b_f_v,
                     s.t_f_v);
      if (s.Haunch_Rolled) {
        if (s.r_v > 0.001)
          Print_OLI_Text(document, ",  Ausrundungsradius r╬\\v╬r = %.1lf mm", s.r_v);
      } else if (s.a_v > 0.001) {
        Print_OLI_Text(document, ",  Schweißnahtdicke a╬\\v╬r = %.1lf mm", s.a_v);
      }
      Print_OLI_Text(document, "\n");
    }
  }
  Indent_By(-0.3);
  Print_OLI_Text(document,
                 "%sGesamte Konsolhöhe im Anschluss h╬\\ges╬r = h╬\\b╬r + h╬\\v╬r = %.1lf mm\n",
                 Line_Prefix, h_b + h_v);
}

void Print_Bolt_Rows(const Bracket_Side &s, FILE *document) {
  // A stored count outside the range is cut to it; a negative one prints as 0 rows.
  const int n = std::min(std::max(s.Row_Count, 0), static_cast<int>(BRACKET_MAX_ROWS));
  Print_OLI_Text(document, "%s%d Schraubenreihe%s mit je 2 Schrauben\n", Line_Prefix, n,
                 n >= 2 ? "n" : "");
  const char *plate = "des Stirnblechs";
  Print_OLI_Text(document,
                 "%sAchsabstand der Schrauben zum seitlichen Rand %s e╬\\2╬r = %.1lf mm\n",
                 Line_Prefix, plate, s.e_2);
  Print_OLI_Text(document,
                 "%sAchsabstand der ersten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\o╬r = "
                 "%.1lf mm\n",
                 Line_Prefix, "oberen", plate, s.e_o);
  Print_OLI_Text(document,
                 "%sAchsabstand der letzten Schraubenreihe zum %s Rand %s (Endreihe) e╬\\u╬r = "
                 "%.1lf mm\n",
                 Line_Prefix, "unteren", plate, s.e_u);
  // A single row has no neighbour, so there is no distance to print.
  if (n < 2) return;
  Print_OLI_Text(document, "%sAchsabstand der Schraubenreihen voneinander", Line_Prefix);
  // p[i - 1] is the distance between rows i and i + 1: four rows give p 1-2, 2-3 and 3-4 from p[0]
  // to p[2].
  for (int i = 1; i <= n - 1; i++) {
    Print_OLI_Text(document, "  p╬\\%d-%d╬r = %.1lf mm", i, i + 1, s.p[i - 1]);
    // The first line also holds the lead text and breaks after three distances; the following ones
    // take six, so the breaks come after 3, 9 and 15.
    if (i % 6 == 3)
      Print_OLI_Text(document, "\n%s", Line_Prefix);
    else if (i < n - 1)
      Print_OLI_Text(document, ",");
  }
  Print_OLI_Text(document, "\n");
}

int Print_Side(Bracket_Record *record, int side_index, FILE *document, int additional,
               int individual) {
  Bracket_Geometry &g = record->Geometry;
  Bracket_Side &s = g.Side[side_index];
  int result = 0;
  if (g.Sides_Mode == BRACKET_SIDES_BOTH)
    Print_OLI_Text(document, "%s╬HAnschluss %s\n", Line_Prefix,
                   side_index == BRACKET_RIGHT ? "rechts" : "links");
  // The check runs without document or messages, but it still writes to the side. It renews
  // Inclined, Haunched and Cut_Section and may raise thin stiffener welds, and the blocks below
  // print just these values.
  Check_Bracket_Side_Profile(&s, nullptr, 0);
  Print_OLI_Text(document, "%s╬HParameter der Konsole\n", Line_Prefix);
  Print_Profile_Description(&s.Profile, document, 1, additional, individual ? 7 : 0);
  const double h_b = Bracket_Depth(s);
  if (s.Inclined)
    Print_OLI_Text(document,
                   "%sNeigungswinkel des Profils gegen die Horizontale ║╬\\b╬r = %.2lf°\n",
                   Line_Prefix, s.alpha_b);
  if (s.Haunched) Print_Haunch(s, h_b, document, additional);
  if (s.Stiffeners) {
    Print_OLI_Text(document, "%sVerstärkung des Profils durch Quersteifen:\n", Line_Prefix);
    Indent_By(0.3);
    Print_Stiffeners(s.Profile, s.Stiffener, s.c_st, s.a_st_f, s.a_st_w, individual, additional,
                     document);
    Indent_By(-0.3);
  }
  // Without haunch and inclination the cut section is a plain copy of the profile and would only
  // repeat the description above.
  if ((s.Haunched || s.Inclined) && additional) {
    Print_OLI_Text(document, "%sIm Anschluss:  ", Line_Prefix);
    Print_Profile_Description(&s.Cut_Section, document, 1, additional, 0);
  }
  // An unsuitable type only marks the result; the rest of the side is printed all the same.
  if (Check_Profile_Type_Allowed(&s.Profile, I_PROFILES_ONLY, document, 0, nullptr)) result = 1;

  const int end_plate = s.Connection_Kind == BRACKET_END_PLATE;
  if (end_plate) {
    Print_OLI_Text(document, "%s╬HSchrauben\n", Line_Prefix);
    Indent_By(0.3);
    Print_Bolt_Record(&s.Bolts, s.Shear_Plane, 2, document, additional);
    // A class outside the table has no line, as a negative class.
    if (s.Bolts.Friction_Grip && s.Slip_Class >= 0 && s.Slip_Class < SLIP_CLASS_COUNT)
      Print_OLI_Text(document, "%sGleitflächenklasse %c (Reibungszahl ã = %.2lf)\n", Line_Prefix,
                     SLIP_CLASSES[s.Slip_Class].letter, SLIP_CLASSES[s.Slip_Class].mu);
    if (s.Filler) {
      Print_OLI_Text(document, "%sFutterblech (Flanschverstärkung): ", Line_Prefix);
      Print_Plate_Record(&s.Filler_Plate, document, individual ? 0x71 : 0x70, additional, "bp");
      Print_OLI_Text(document, "\n");
    }
    Indent_By(-0.3);
  }

  // The bracket is welded to its end plate in a bolted connection and directly to the column
  // otherwise, so the partner's yield strength comes from a different part.
  const double partner_fy = end_plate ? s.End_Plate.material.fy1 : g.Column.Profile.material.fy1;
  // Both joined parts must be of high-strength steel, and EC3_NAD_Version must be set, for the
  // welds to be printed this way.
  const int high_strength = EC3_NAD_Version && Is_High_Strength_fy(s.Profile.material.fy1) &&
                            Is_High_Strength_fy(partner_fy);
  Print_OLI_Text(document, "%s╬HSchweißnähte\n", Line_Prefix);
  Indent_By(0.3);
  Print_OLI_Text(document, "%s%sflansch %s:  ", Line_Prefix, "Träger", "oben");
  Print_Weld_Record_Filtered(&s.Welds[BRACKET_WELD_TOP], -1, s.Filler, high_strength, document,
                             additional, 2);
  Print_OLI_Text(document, "%s%ssteg:  ", Line_Prefix, "Träger");
  Print_Weld_Record_Filtered(&s.Welds[BRACKET_WELD_WEB], -1, s.Filler, high_strength, document,
                             additional, 2);
  Print_OLI_Text(document, "%s%sflansch %s:  ", Line_Prefix, "Träger", "unten");
  Print_Weld_Record_Filtered(&s.Welds[BRACKET_WELD_BOTTOM], -1, s.Filler, high_strength, document,
                             additional, 2);
  // The contact share is mentioned only when at least one of the welds has a throat. It is stored
  // as a fraction: 0.25 prints as 25%.
  int welded = 0;
  for (const Weld_Record &w : s.Welds) welded |= w.a > 0.001;
  if (welded && s.Contact_Share > 0.001)
    Print_OLI_Text(document, "%s%.0lf%% der Druckspannung wird über Kontakt abgetragen\n",
                   Line_Prefix, s.Contact_Share * 100.0);
  Indent_By(-0.3);

  // A haunch takes the place of the rib, the same rule by which Map_Side leaves the joint's rib
  // switch alone on a haunched side.
  if (!s.Haunched && s.Rib) {
    Print_OLI_Text(document, "%s╬HDreieckrippe (unten)\n", Line_Prefix);
    Indent_By(0.3);
    // The mask grows with the data at hand: a rib with a width and individual materials gives
    // 0x73, one with neither gives 0x50.
    const int mask = 0x40 + 0x10 + (s.Rib_Plate.b > 0.001 ? 0x20 : 0) + (individual ? 0x3 : 0);
    Print_Plate_Record(&s.Rib_Plate, document, mask, additional, "R");
    if (s.a_R > 0.1)
      Print_OLI_Text(
          document, "%sSchweißnähte an Stütze und Träger: Kehlnaht, Nahtdicke a╬\\R╬r = %.1lf mm\n",
          Line_Prefix, s.a_R);
    Indent_By(-0.3);
  }

  Print_OLI_Text(document, "%s╬HParameter der Verbindung \n", Line_Prefix);
  Print_OLI_Text(document, "%sAbstand der Querbelastung úa = %.1lf mm\n", Line_Prefix, s.Delta_a);
  // The distance of the horizontal load is shown for input kind 0 only, and not when it is
  // practically zero.
  if (record->Input_Kind == 0 && s.Delta_h > 0.1)
    Print_OLI_Text(document, "%sAbstand der Horizontalbelastung úh = %.1lf mm\n", Line_Prefix,
                   s.Delta_h);
  if (end_plate) {
    Print_OLI_Text(document, "%sgeschraubter Stirnblechanschluss:\n", Line_Prefix);
    Print_OLI_Text(document, "%sStirnblech ", Line_Prefix);
    Print_Plate_Record(&s.End_Plate, document, individual ? 0x77 : 0x70, additional, "p");
    Print_OLI_Text(document, "\n");
    Print_OLI_Text(document, "%sÜberstände h╬\\p,o╬r = %.1lf mm,  h╬\\p,u╬r = %.1lf mm\n",
                   Line_Prefix, s.h_p_o, s.h_p_u);
    Print_OLI_Text(document, "%sSchrauben:\n", Line_Prefix);
    Indent_By(0.3);
    Print_Bolt_Rows(s, document);
    Indent_By(-0.3);
  } else {
    Print_OLI_Text(document, "%sgeschweißter Anschluss\n", Line_Prefix);
  }

  if (record->Options[BRACKET_OPTION_LOAD_INTRODUCTION_CHECK]) {
    Print_OLI_Text(document, "%sNachweis der Lasteinleitung:\n", Line_Prefix);
    Indent_By(0.3);
    Print_OLI_Text(document, "%sQuerbelastung auf dem Obergurt der Konsole ", Line_Prefix);
    if (s.Load_Beam) {
      Print_OLI_Text(document, "aus einem Lastträger (Trägerkreuzung)");
      // The description of a catalogue profile continues on the same line, while other profiles
      // start on a new one.
      Print_OLI_Text(document, "%s",
                     s.Load_Beam_Profile.profile_class == PROFILE_CLASS_CATALOGUE ? "  " : "\n");
      Print_Profile_Description(&s.Load_Beam_Profile, document, additional, additional, 0);
      // With a load beam the length s_s is printed only if ribs are present. Without a load beam
      // it is the input itself and is always shown.
      if (s.Load_Ribs)
        Print_OLI_Text(document, "%sLasteinleitungslänge (Rippen) s╬\\s╬r = %.1lf mm\n",
                       Line_Prefix, s.s_s);
    } else {
      Print_OLI_Text(document, "mit der Lasteinleitungslänge s╬\\s╬r = %.1lf mm\n", s.s_s);
    }
    Indent_By(-0.3);
  }
  if (record->Options[BRACKET_OPTION_FATIGUE_CHECKS]) {
    Print_OLI_Text(document, "%sNachweis der Ermüdung:\n", Line_Prefix);
    Indent_By(0.3);
    Print_OLI_Text(document, "%sSchadensäquivalenzfaktoren ┼╬\\╠╬r = %.3lf, ┼╬\\Í╬r = %.3lf\n",
                   Line_Prefix, s.lambda_sigma, s.lambda_tau);
    if (g.Mean_Stress)
      Print_OLI_Text(document, "%sMittelspannungseinfluss bei Druckspannungen berücksichtigen",
                     Line_Prefix);
    Indent_By(-0.3);
  }
  return result;
}

// The heading appears even when no check is chosen. The options tested are the same ones that open
// the matching blocks in Print_Side, so a new check has to be added in both places.
void Print_Check_List(const Bracket_Record *record, FILE *document) {
  const int *o = record->Options;
  Print_OLI_Text(document, "%s╬HErmittlung der Tragfähigkeiten\n", Line_Prefix);
  if (o[BRACKET_OPTION_CONNECTION_CHECK])
    Print_OLI_Text(document,
                   "%sNachweis der Konsole-Stütze-Verbindung, Grenzzustand der Tragfähigkeit "
                   "(GZT)\n",
                   Line_Prefix);
  if (o[BRACKET_OPTION_LOAD_INTRODUCTION_CHECK])
    Print_OLI_Text(document,
                   "%sNachweis der Lasteinleitung, Trägerkreuzung, Grenzzustand der "
                   "Tragfähigkeit (GZT)\n",
                   Line_Prefix);
  if (o[BRACKET_OPTION_FATIGUE_CHECKS])
    Print_OLI_Text(document,
                   "%sErmüdungsnachweise der Verbindung sowie des Konsolprofils, Grenzzustand "
                   "der Ermüdung (GZE)\n",
                   Line_Prefix);
}

} // namespace

int Print_Bracket_Parameters(Bracket_Record *record, FILE *document, int additional) {
  // This return comes before the default length is stored, so a call without a document leaves the
  // record unchanged.
  if (!document || !record) return 0;
  Bracket_Geometry &g = record->Geometry;
  // The flag is passed on to the profile and plate output, where it adds bits to their masks.
  const int individual = g.Derived_Common_Material == 0;
  // This has to precede Print_Column, which prints the stored length and chooses its plate mask by
  // it.
  Default_Web_Plate_Length(&g);
  int result = Print_Column(record, document, additional, individual);
  if (g.Sides_Mode == BRACKET_SIDES_BOTH) Print_Two_Sided(record, document);
  // Once raised, the result stays 1, and the second side is still printed after an objection to
  // the first.
  for (int side = 0; side < BRACKET_SIDE_COUNT; side++)
    if (Side_Present(g.Sides_Mode, side) &&
        Print_Side(record, side, document, additional, individual))
      result = 1;
  Print_Check_List(record, document);
  return result;
}
