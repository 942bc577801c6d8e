// The output-list protocol of the force transformation of one joint side.
#include "stahl_ec3/anschluss/forces/cut_forces_protocol.h"

#include <cmath>
#include <cstdio>

#include "stahl_ec3/anschluss/model/connection_side.h"
#include "stahl_ec3/anschluss/model/joint_geometry.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Writes headings, angles, distances and force lists of one joint side into the output document;
// the forces arrive as N, M, V triples in N and Nmm and are printed in kN and kNm.
// Transform_Node_Forces prints the header first, then lists after its transformation steps, then
// the table and the computed column cuts. Force values pass through Print_Group, which carries the
// separator between items in a List_State, except those of the upper column, which are printed as
// formulas. Nothing is computed back into the caller's data, but font size, tabs and indent belong
// to the document output and are set back by the functions that change them.
const double TO_DEGREES = 57.29577951308232;

// Subscripts of the members b, b2, c, c2 in each family.
const char *const FAMILY_SUBSCRIPT[3][4] = {{"j,b,Ed", "j,b2,Ed", "j,c,Ed", "j,c2,Ed"},
                                            {"b,Ed", "b2,Ed", "c,Ed", "c2,Ed"},
                                            {"d", "d2", "c", "c2"}};

// The running separator of a force list and the items on its current line.
struct List_State {
  // Text due before the next item: empty at the start, a comma within a line, or a line break plus
  // Line_Prefix.
  char separator[80];
  int on_line;
};

void Start_List(List_State *state) {
  state->separator[0] = '\0';
  state->on_line = 0;
}

// Writes the N, M, V items of one member end that exceed 0.001; with
// breaks a line holding two items or more ends after the group.
void Print_Group(FILE *document, List_State *state, const char *subscript, const double *nmv,
                 double v_sign, int breaks) {
  static const char *const quantity[3] = {"N", "M", "V"};
  static const char *const unit[3] = {"kN", "kNm", "kN"};
  // v_sign turns back a shear that the caller holds reversed: -50000 N with v_sign -1 prints as
  // 50.00 kN.
  const double factor[3] = {0.001, 1e-06, 0.001 * v_sign};
  for (int i = 0; i < 3; ++i) {
    // The limit applies to the raw value in N or Nmm, so 2 N passes and is shown as 0.00 kN.
    if (std::fabs(nmv[i]) <= 0.001) continue;
    Print_OLI_Text(document, "%s%s╬\\%s╬r = %.2lf %s", state->separator, quantity[i], subscript,
                   nmv[i] * factor[i], unit[i]);
    snprintf(state->separator, sizeof state->separator, ",  ");
    state->on_line++;
  }
  if (breaks && state->on_line >= 2) {
    // The break is only stored here and written with the next item, so a list never ends in an
    // empty line. Three items of b fill a line; b2 with N alone stays open, and c then continues
    // on that same line.
    snprintf(state->separator, sizeof state->separator, "\n%s", Line_Prefix);
    state->on_line = 0;
  }
}

// Limit in N for the forces and in Nmm for the moment; a triple exactly at the limit counts as
// empty.
bool Any_Above(const double *nmv, double limit) {
  return std::fabs(nmv[0]) > limit || std::fabs(nmv[1]) > limit || std::fabs(nmv[2]) > limit;
}

// The angle line of the side computed.
void Print_Own_Angles(FILE *document, const Cut_Forces_Setup *s) {
  // Limits are in radians, 0.001 being about 0.06°. alpha_b is tested too because a haunch on both
  // sides sets it to -alpha_v, where the axis itself can be horizontal.
  if (std::fabs(s->alpha) > 0.001 || std::fabs(s->alpha_b) > 0.001) {
    // With equal angles one value stands for all three. Otherwise the mean is printed as a
    // formula, but its result is the alpha passed in, not recomputed here.
    if (std::fabs(s->alpha_v - s->alpha_b) <= 0.001)
      Print_OLI_Text(document, "%sNeigungswinkel:  ╬t║╬\\b╬r = ║╬\\v╬r = ║ = %.2lf°", Line_Prefix,
                     s->alpha * TO_DEGREES);
    else
      Print_OLI_Text(document,
                     "%sNeigungswinkel:  ╬t║╬\\b╬r = %.2lf°,  ║╬\\v╬r = %.2lf°  ê  ║ = "
                     "(║╬\\b╬r+║╬\\v╬r)/2 = %.2lf°",
                     Line_Prefix, s->alpha_b * TO_DEGREES, s->alpha_v * TO_DEGREES,
                     s->alpha * TO_DEGREES);
  } else {
    Print_OLI_Text(document, "%sNeigungswinkel:  ╬t║╬\\b╬r = ║ = ", Line_Prefix);
    // The equation is built in pieces: a zero alpha_v joins the chain before the common 0°, any
    // other value follows it as a separate item.
    if (std::fabs(s->alpha_v) < 0.001) {
      Print_OLI_Text(document, "║╬\\v╬r = ");
      Print_OLI_Text(document, "0°");
    } else {
      Print_OLI_Text(document, "0°");
      Print_OLI_Text(document, ",  ║╬\\v╬r = %.2lf°", s->alpha_v * TO_DEGREES);
    }
  }
  Print_OLI_Text(document, "\n");
}

// The angle line of the other side; a horizontal one only at level 2.
void Print_Other_Angles(FILE *document, int detail, const Cut_Forces_Setup *s) {
  if (std::fabs(s->alpha_2) > 0.001) {
    if (std::fabs(s->alpha_v2 - s->alpha_b2) <= 0.001)
      Print_OLI_Text(document, "%s  ╬t║╬\\b2╬r = ║╬\\v2╬r = ║╬\\2╬r = %.2lf°", Line_Prefix,
                     s->alpha_2 * TO_DEGREES);
    else
      Print_OLI_Text(document,
                     "%s  ╬t║╬\\b2╬r = %.2lf°,  ║╬\\v2╬r = %.2lf°  ê  ║╬\\2╬r = "
                     "(║╬\\b2╬r+║╬\\v2╬r)/2 = %.2lf°",
                     Line_Prefix, s->alpha_b2 * TO_DEGREES, s->alpha_v2 * TO_DEGREES,
                     s->alpha_2 * TO_DEGREES);
  } else if (detail > 1) {
    Print_OLI_Text(document, "%sNeigungswinkel:  ╬t║╬\\b2╬r = ║╬\\2╬r = ", Line_Prefix);
    if (std::fabs(s->alpha_v2) < 0.001) {
      Print_OLI_Text(document, "║╬\\v2╬r = ");
      Print_OLI_Text(document, "0°");
    } else {
      Print_OLI_Text(document, "0°");
      Print_OLI_Text(document, ",  ║╬\\v2╬r = %.2lf°", s->alpha_v2 * TO_DEGREES);
    }
  } else {
    return;
  }
  Print_OLI_Text(document, "\n");
}

// A beam splice has no column, so only e_3 and, where present, e_4 are listed, and only when
// additional checks need them.
void Print_Distances(FILE *document, int detail, const Cut_Forces_Setup *s) {
  const bool splice_joint = s->configuration == JOINT_BEAM_SPLICE;
  if (!splice_joint || (s->additional_checks && s->e_4_present)) {
    Print_OLI_Text(document, "%sAbstände:  ╬t", Line_Prefix);
    if (splice_joint) {
      Print_OLI_Text(document, "e╬\\3╬r = %.1lf mm", s->e_3);
    } else {
      Print_OLI_Text(document, "e╬\\1╬r = %.1lf mm", s->e_1);
      Print_OLI_Text(document, ",  e╬\\3╬r = %.1lf mm", s->e_3);
      Print_OLI_Text(document, ",  e╬\\2╬r = %.1lf mm", s->e_2);
      if (s->two_sides) {
        Print_OLI_Text(document, ",  e╬\\5╬r = %.1lf mm", s->e_5);
        Print_OLI_Text(document, ",  e╬\\7╬r = %.1lf mm", s->e_7);
      }
      Print_OLI_Text(document, ",  ");
      Print_OLI_Text(document, "e╬\\6╬r = %.1lf mm", s->e_6);
    }
    if (s->e_4_present) {
      Print_OLI_Text(document, ",  ");
      // In a two-sided joint the line already holds six distances, so e_4 moves to a second one.
      if (s->two_sides) Print_OLI_Text(document, "\n%s  ╬t", Line_Prefix);
      Print_OLI_Text(document, "e╬\\4╬r = %.1lf mm", s->e_4);
    }
    Print_OLI_Text(document, "\n");
  }
  // The gap is added even when no distances were printed; only a plain horizontal splice at level
  // 1 without e_4 goes without it.
  if (!(splice_joint && detail == 1 && std::fabs(s->alpha) <= 0.001 && !s->e_4_present))
    Add_OLI_Space_Before(0.3);
}

} // namespace

// Level 0 prints nothing. The sign convention needs level 2, the angles level 1, and the distances
// also geometry_switch.
void Print_Cut_Forces_Header(FILE *document, int detail, int geometry_switch,
                             const Cut_Forces_Setup *setup) {
  if (!document || !setup || detail < 1) return;
  if (detail > 1) {
    const double wide[1] = {23.0};
    Set_OLI_Tabs(2, nullptr, wide, 1);
    Set_OLI_Font_Size(3);
    if (setup->kind == 1) {
      Print_OLI_Text(document,
                     "%sVorzeichendefinition der Statik: ╬teine positive Normalkraft bedeutet "
                     "╬_Zug╬r, ein positives Moment erzeugt ╬_unten╬r Zug\n",
                     Line_Prefix);
      Print_OLI_Text(document, "%s ê Transformation nach EC3: ╬t", Line_Prefix);
    } else {
      Print_OLI_Text(document, "%sVorzeichendefinition des EC3: ╬t", Line_Prefix);
    }
    Print_OLI_Text(document, "eine positive Normalkraft bedeutet ╬_Druck╬r, ein positives "
                             "Moment erzeugt ╬_oben╬r Zug\n");
    Set_OLI_Font_Size(4);
    Add_OLI_Space_Before(0.3);
  }
  // The wide tab stop served the sign convention text; angles and distances align at this narrower
  // one.
  const double narrow[1] = {13.0};
  Set_OLI_Tabs(2, nullptr, narrow, 1);
  Print_Own_Angles(document, setup);
  if (setup->two_sides) Print_Other_Angles(document, detail, setup);
  if (geometry_switch) Print_Distances(document, detail, setup);
  Clear_OLI_Tabs();
}

// values holds twelve numbers, N, M, V for each of b, b2, c, c2 in that order. The heading appears
// even if all of them are too small to print.
void Print_Cut_Forces_List(FILE *document, const char *heading, int family, const double *values,
                           int ec3_shears) {
  // family indexes FAMILY_SUBSCRIPT directly, so a new family needs a row there as well as a wider
  // range here.
  if (!document || family < CUT_FAMILY_NODE || family > CUT_FAMILY_DESIGN) return;
  Print_OLI_Text(document, "%s%s\n", Line_Prefix, heading);
  const double base = Get_OLI_Indent();
  Set_OLI_Indent(base + 0.3);
  Print_OLI_Text(document, "%s", Line_Prefix);
  List_State state;
  Start_List(&state);
  for (int member = 0; member < 4; ++member) {
    // After the change to EC3 signs the caller holds the shears of b2 and c reversed; ec3_shears
    // must be set from that step on, and not before it.
    const double v_sign = ec3_shears && (member == 1 || member == 2) ? -1.0 : 1.0;
    Print_Group(document, &state, FAMILY_SUBSCRIPT[family][member], values + 3 * member, v_sign, 1);
  }
  Print_OLI_Text(document, "\n");
  Set_OLI_Indent(base);
}

// Kept apart from the list so that the caller can print it once when both beams are haunched.
void Print_Beam_Axis_Heading(FILE *document) {
  if (!document) return;
  Print_OLI_Text(document, "%sTrägerschnittgrößen bezogen auf die geneigte Systemachse\n",
                 Line_Prefix);
}

// nmv points at the triple of the one beam, not at the whole row; b2 only selects the subscript.
void Print_Beam_Axis_List(FILE *document, int b2, const double *nmv, double dz_moved, double dz) {
  if (!document) return;
  const double base = Get_OLI_Indent();
  Set_OLI_Indent(base + 0.3);
  Print_OLI_Text(document, "%s", Line_Prefix);
  List_State state;
  Start_List(&state);
  // This list is printed before any sign change, so the shear keeps its sign.
  Print_Group(document, &state, b2 ? "j,b2,Ed" : "j,b,Ed", nmv, 1.0, 1);
  Print_OLI_Text(document, "  (úz = %.1lf mm mit z╬\\s╬r = %.1lf mm)", dz_moved, dz);
  Print_OLI_Text(document, "\n");
  Set_OLI_Indent(base);
}

void Print_Haunch_Cut_List(FILE *document, int splice, const double *vd, double dx, double dz) {
  if (!document || !Any_Above(vd, 0.001)) return;
  if (splice)
    Print_OLI_Text(document, "%sSchnittgrößen am Stirnblechstoß (Träger)\n", Line_Prefix);
  else
    Print_OLI_Text(document, "%sSchnittgrößen am Anschnitt Voute-Träger\n", Line_Prefix);
  const double base = Get_OLI_Indent();
  Set_OLI_Indent(base + 0.3);
  Print_OLI_Text(document, "%s", Line_Prefix);
  List_State state;
  Start_List(&state);
  // No breaks here, so that the offsets follow the forces on the same line.
  Print_Group(document, &state, "v,d", vd, 1.0, 0);
  Print_OLI_Text(document, "  (úx = %.1lf mm, úz = %.1lf mm)", dx, dz);
  Print_OLI_Text(document, "\n");
  Set_OLI_Indent(base);
}

// Column cuts that follow from equilibrium arrive zeroed and are skipped here; the two functions
// below print them once computed. vd is likewise zero unless a haunch or splice cut was
// calculated.
void Print_Cut_Forces_Table(FILE *document, int detail, const Cut_Forces_Setup *setup,
                            const double *d, const double *vd, const double *d2, const double *c,
                            const double *c2) {
  if (!document || !setup || setup->connection_kind == CONNECTION_COVER_PLATES) return;
  if (!(Any_Above(d, 0.001) || Any_Above(vd, 0.001) || Any_Above(d2, 0.001) ||
        Any_Above(c2, 0.001)))
    return;
  if (detail > 0)
    Print_OLI_Text(document, "%s╬HSchnittgrößen senkrecht zu den Anschlussebenen\n", Line_Prefix);
  const double base = Get_OLI_Indent();
  if (detail > 1) Set_OLI_Indent(base + 0.3);
  struct Group {
    const double *nmv;
    const char *subscript;
    // -1 for d2 and c, whose shears are still reversed at this point; the caller negates the same
    // two when it fills Cut_Forces, so print and record agree.
    double v_sign;
  } const groups[5] = {
      {d, "d", 1.0}, {vd, "v,d", 1.0}, {d2, "d2", -1.0}, {c, "c", -1.0}, {c2, "c2", 1.0}};
  for (int k = 0; k < 5; ++k) {
    const Group &g = groups[k];
    if (!Any_Above(g.nmv, 0.001)) continue;
    if (detail > 0) {
      switch (k) {
      case 0:
      case 2:
        Print_OLI_Text(document, "%sAnschnitt Träger", Line_Prefix);
        // Right and left refer to the right-side model: d is the computed side's beam and is
        // labelled right even when a left side was mirrored into it.
        if (setup->two_sides) Print_OLI_Text(document, k == 0 ? " (rechts)" : " (links)");
        Print_OLI_Text(document, "\n");
        break;
      case 1:
        if (setup->splice)
          Print_OLI_Text(document, "%sStirnblechstoß (Träger)\n", Line_Prefix);
        else
          Print_OLI_Text(document, "%sAnschnitt Voute-Träger\n", Line_Prefix);
        break;
      case 3:
        Print_OLI_Text(document, "%sAnschnitt Stütze (unten)\n", Line_Prefix);
        break;
      default:
        Print_OLI_Text(document, "%sAnschnitt Stütze (oben)\n", Line_Prefix);
        break;
      }
    }
    Print_OLI_Text(document, "%s", Line_Prefix);
    // A fresh state per group, so no separator is carried over from the previous cut.
    List_State state;
    Start_List(&state);
    Print_Group(document, &state, g.subscript, g.nmv, g.v_sign, 0);
    Print_OLI_Text(document, "\n");
  }
  Set_OLI_Indent(base);
}

// At level 0 the values still appear, without their heading.
void Print_Computed_Lower_Column(FILE *document, int detail, const double *c) {
  if (!document || !Any_Above(c, 0.001)) return;
  const double base = Get_OLI_Indent();
  if (detail > 1) Set_OLI_Indent(base + 0.3);
  if (detail > 0) Print_OLI_Text(document, "%sAnschnitt Stütze (unten, berechnet)\n", Line_Prefix);
  Print_OLI_Text(document, "%s", Line_Prefix);
  List_State state;
  Start_List(&state);
  // The caller holds this shear reversed: with N_d = 100 kN alone it passes V = -100000 N, printed
  // as 100.00 kN.
  Print_Group(document, &state, "c", c, -1.0, 0);
  Print_OLI_Text(document, "\n");
  Set_OLI_Indent(base);
}

// Prints the equilibrium equations with their results; the values come from the caller, so a
// change to its equations must be repeated in these texts.
void Print_Computed_Upper_Column(FILE *document, int detail, const double *c2, const double *d2) {
  if (!document || detail < 1 || !Any_Above(c2, 0.001)) return;
  const double base = Get_OLI_Indent();
  if (detail > 1) Set_OLI_Indent(base + 0.3);
  Print_OLI_Text(document, "%sBerechnung der Schnittgrößen am Anschnitt Stütze (oben)\n",
                 Line_Prefix);
  if (std::fabs(c2[0]) > 0.001) {
    // The text uses EC3 signs while the caller adds its reversed d2 shear: 200 - 50 - 30 = 120 kN
    // here is 200000 - 30000 - 50000 N there.
    Print_OLI_Text(document, "%sN╬\\c2╬r ╬t= N╬\\c╬r - V╬\\d╬r", Line_Prefix);
    // Terms of the other beam are shown only above 0.1 N; a smaller share is still contained in
    // the result.
    if (std::fabs(d2[2]) > 0.1) Print_OLI_Text(document, " - V╬\\d2╬r");
    Print_OLI_Text(document, " = %.2lf kN\n", c2[0] * 0.001);
  }
  if (std::fabs(c2[2]) > 0.001) {
    Print_OLI_Text(document, "%sV╬\\c2╬r ╬t= N╬\\d╬r - V╬\\c╬r", Line_Prefix);
    if (std::fabs(d2[0]) > 0.1) Print_OLI_Text(document, " - N╬\\d2╬r");
    Print_OLI_Text(document, " = %.2lf kN\n", c2[2] * 0.001);
  }
  if (std::fabs(c2[1]) > 0.001) {
    Print_OLI_Text(document,
                   "%sM╬\\c2╬r ╬t= M╬\\c╬r + V╬\\c╬r%se╬\\6╬r - M╬\\d╬r - V╬\\d╬r%se╬\\1╬r - "
                   "N╬\\d╬r%s(e╬\\6╬r-e╬\\3╬r)",
                   Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot);
    // One noticeable component of d2 is enough to show all three of its terms.
    if (Any_Above(d2, 0.1))
      Print_OLI_Text(document, " + M╬\\d2╬r + V╬\\d2╬r%se╬\\5╬r + N╬\\d2╬r%s(e╬\\6╬r-e╬\\7╬r)",
                     Mult_Dot, Mult_Dot);
    Print_OLI_Text(document, " = %.2lf kNm\n", c2[1] * 1e-06);
  }
  Set_OLI_Indent(base);
}
