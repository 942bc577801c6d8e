// The chapter "Nachweise" of one joint side and load combination: the
// checks that follow the basic components and the closing result with the
// maximum utilisation and the failed checks.
#include "stahl_ec3/anschluss/runner/side_sequence.h"

#include <cmath>
#include <initializer_list>

#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/anschluss/checks/flange_welds.h"
#include "stahl_ec3/anschluss/checks/governing_resistance.h"
#include "stahl_ec3/anschluss/checks/intermediate_plate.h"
#include "stahl_ec3/anschluss/checks/joint_resistance_check.h"
#include "stahl_ec3/anschluss/checks/shear_panel.h"
#include "stahl_ec3/anschluss/checks/stiffener_checks.h"
#include "stahl_ec3/anschluss/checks/web_panel_buckling.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/runner/component_runner.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Runs the checks of one joint side in a fixed order and writes them as a chapter.
// Run_Side_Verification packs its arguments into a Sequence that the helpers share; each check
// enters its utilisations in the side's result block and reports failure through a bit. Merge
// carries the utilisations formed here into the side's maximum and from there into the
// combination's. Print_Result comes last because it reads the finished maximum, the single
// utilisations and the collected bits. A null document runs the same checks silently, and the
// global Heading_Level is moved only when there is a document.
const double TINY = 0.001;

// The basic components of the check with partial internal forces, in the
// order they are listed.
const int PARTIAL_FORCE_ORDER[] = {1, 2, 4, 3, 5, 6, 7, 8, 9, 10, 11, 12, 19, 20, 15};
// Components of an end-plate side that carry the flange tension resp. the
// flange compression; a resistance among them brings the derivation of the
// tension resp. compression force.
const int TENSION_COMPONENTS[] = {3, 4, 5, 8, 10};
// The lengths of both lists are passed as plain numbers in Print_Driving_Forces (5 and 2), so a
// component added here needs the number changed there as well.
const int COMPRESSION_COMPONENTS[] = {2, 7};

// The arguments of one run, handed by const reference to the helpers. r points into results (block
// side), so a write through r changes the caller's combination result directly.
struct Sequence {
  Joint_Model *model;
  int side;
  Combination_Result *results;
  Side_Result *r;
  FILE *doc;
  int level;
};

// Asks for the resistance and, with a document, prints it in the same call. The callers pass null
// to query a value without leaving text in the output, which is why s.doc is not used here by
// default.
double Resistance(const Sequence &s, int component, int part, FILE *document) {
  return Print_Governing_Resistance(component, part, s.model, s.side, s.r, document, 0);
}

// Looks at part 0 only and stops at the first component with a resistance above TINY. The queries
// are silent, so it can be called in the middle of an open line.
bool Any_Resistance(const Sequence &s, const int *components, int count) {
  for (int i = 0; i < count; i++)
    if (Resistance(s, components[i], 0, nullptr) > TINY) return true;
  return false;
}

// A utilisation into the side's maximum and the combination's maximum after
// it; true when u is a failure marker.
bool Merge(const Sequence &s, double u) {
  // The side comes first because the combination is raised with the side's new maximum, not with u
  // itself. A utilisation of 1.2 counts as an exceeded check and returns false; a marker such as
  // -1 returns true and leads to a failure bit.
  Raise_Utilisation(&s.r->U, u);
  Raise_Utilisation(&s.results->U, s.r->U);
  return u < -TINY;
}

// A negative failure marker would also get the positive verdict here, so callers have to sort
// markers out first: Print_Result tests U against -0.1, Check_Partial_Forces tests U_Gk against
// TINY.
const char *Verdict(double u) {
  return u <= 1.0 ? Verdict_Ok() : Verdict_Not_Ok();
}

// Runs derivation with the indent raised by 0.3 when the extent is above 1.
template <class F> void Indented(const Sequence &s, F derivation) {
  // The indent is global state. It is saved before the change and put back afterwards whatever the
  // level, so a derivation that moves the indent itself has no effect on the lines that follow.
  const double indent = Get_OLI_Indent();
  if (s.level > 1) Set_OLI_Indent(indent + 0.3);
  derivation();
  Set_OLI_Indent(indent);
}

// Searches the load combinations of the whole model, not just the one being verified; a single
// combination with values is enough.
bool Has_Loads(const Joint_Model *model) {
  for (int i = 0; i < model->Loads.Count; i++)
    if (Load_Combination_Has_Values(&model->Loads, i)) return true;
  return false;
}

// For components 12, 19 and 7 part is used as an array index without a check, so it has to stay
// within 0 to 2, as the loop in Check_Partial_Forces keeps it. The tab mark at the end of a label
// moves the following text to the next column.
const char *Part_Label(int component, int part, bool flange_angles) {
  static const char *const bearing_angles[] = {"Stützenflansch:╬t", "Träger Zugflansch:╬t",
                                               "Träger Druckflansch:╬t"};
  static const char *const bearing[] = {"Lochleibung:╬t", "Schub Platte:╬t", "Schub Steg:╬t"};
  static const char *const welds[] = {"Steg:╬t", "Zugflansch:╬t", "Druckflansch:╬t"};
  static const char *const flange[] = {"Flansch:╬t", "Steg:╬t", ""};
  switch (component) {
  case 12:
    return flange_angles ? bearing_angles[part] : bearing[part];
  case 19:
    return welds[part];
  case 7:
    return flange[part];
  default:
    return "";
  }
}

// Writes how the acting forces are derived before the list of components uses them. A force
// appears only if a component that it loads has a resistance; the tension and compression forces
// are further limited to end-plate sides.
void Print_Driving_Forces(const Sequence &s, const Connection_Side *cs) {
  const Joint_Geometry_Block *g = &s.model->Geometry;
  Add_OLI_Space_Before(0.3);
  if (Resistance(s, COMPONENT_COLUMN_WEB_SHEAR, 0, nullptr) > TINY) {
    Print_OLI_Text(s.doc, "%sSchubkraft im Stützensteg: ", Line_Prefix);
    Indented(s, [&] { Calc_Column_Web_Shear_Force(g, s.side, s.results->Side, s.doc, s.level); });
  }
  if (cs->Connection_Kind == CONNECTION_END_PLATE) {
    if (Any_Resistance(s, TENSION_COMPONENTS, 5)) {
      Print_OLI_Text(s.doc, "%sZugkraft in den Schraubenreihen: ", Line_Prefix);
      Indented(s, [&] { Calc_Flange_Force_Tension(g, s.side, s.r, s.doc, s.level); });
    }
    if (Any_Resistance(s, COMPRESSION_COMPONENTS, 2)) {
      Print_OLI_Text(s.doc, "%sDruckkraft", Line_Prefix);
      // The compression force is announced as related to the bolt-row tension unless the load case
      // is pure compression. This is why the tension derivation is printed before it.
      Print_OLI_Text(s.doc, "%s",
                     s.r->Flange_Load_Case != LOAD_CASE_COMPRESSION
                         ? " bezogen auf die Zugkraft in den Schraubenreihen:"
                         : ": ");
      Indented(s, [&] { Calc_Flange_Force_Compression(g, s.side, s.r, s.doc, s.level); });
    }
  }
  Add_OLI_Space_Before(0.3);
}

// One component part of the list; its utilisation, 0 when not verified.
double Check_Component_Part(const Sequence &s, int component, int part, bool first,
                            bool flange_angles) {
  const Joint_Geometry_Block *g = &s.model->Geometry;
  FILE *doc = s.doc;
  if (doc) {
    if (first)
      Print_OLI_Text(doc, "%sGk %d╬r: ", Line_Prefix, component);
    else
      Print_OLI_Text(doc, "%s", Line_Prefix);
    Print_OLI_Text(doc, "╬t%s", Part_Label(component, part, flange_angles));
  }
  double F_Rd = 0.0, F_Ed = 0.0;
  if (doc && s.level >= 1) {
    // With a document and level 1 or more the two calls print their derivations as they compute,
    // so resistance, separator and force must keep this order for the line to read correctly.
    // Otherwise both values are fetched silently and only the comparison is printed.
    F_Rd = Resistance(s, component, part, doc);
    Print_OLI_Text(doc, ",  ");
    F_Ed = Print_Flange_Design_Forces(component, part, g, s.side, s.results->Side, doc, s.level);
  } else {
    F_Rd = Resistance(s, component, part, nullptr);
    F_Ed = Print_Flange_Design_Forces(component, part, g, s.side, s.results->Side, nullptr, 0);
  }
  // Forces are in N (they are multiplied by 0.001 for kN), so this limit is practically zero. A
  // part without an acting force returns 0, which leaves the maximum as it is, and the line says
  // that no check is made.
  if (F_Ed <= TINY) {
    if (doc) {
      if (s.level == 0) Print_OLI_Text(doc, "F╬\\Ed╬r");
      Print_OLI_Text(doc, "  ¾  0   ╬Hkein Nachweis\n");
    }
    return 0.0;
  }
  // The caller skips parts whose resistance is not above TINY, which keeps this division away from
  // zero.
  double u = F_Ed / F_Rd;
  // An excess below 0.001 is treated as fully used. With F_Ed = 100.04 kN and F_Rd = 100 kN, u =
  // 1.0004 becomes 1.0; otherwise the line would show U = 1.000 together with a negative verdict.
  if (u > 1.0 && u < 1.0 + TINY) u = 1.0;
  if (doc) {
    // After the derivations the comparison goes on a line of its own.
    if (s.level >= 1) Print_OLI_Text(doc, "\n%s╬t", Line_Prefix);
    Print_OLI_Text(doc, "F╬\\Ed╬r = %.1lf kN  %s  F╬\\Rd╬r = %.1lf kN  ê  U = %.3lf  %s  1  %s\n",
                   F_Ed * 0.001, Relation_Sign_LE((float)F_Ed, (float)F_Rd), F_Rd * 0.001, u,
                   Relation_Sign_LE((float)u, 1.0f), Verdict(u));
  }
  return u;
}

// The shear of column web, beam web, end plate and column flange under the
// partial internal forces. Returns the failure bits.
int Check_Partial_Shear(const Sequence &s, const char *member_word, const Connection_Side *cs) {
  Side_Result *r = s.r;
  FILE *doc = s.doc;
  double V_c_w_Ed = 0.0, V_b_w_Ed = 0.0;
  // The column web force is computed only if the column web panel has a resistance, and the beam
  // shear is taken only if beam web, end plate or column flange has one. A force without a
  // matching resistance stays 0 and brings no check.
  if (r->V_wp_Rd_Joint > 0.01)
    V_c_w_Ed = Calc_Column_Web_Shear_Force(&s.model->Geometry, s.side, s.results->Side, nullptr, 0);
  if (r->V_bw_Rd > 0.01 || r->V_ep_Rd > 0.01 || r->V_cf_Rd > 0.01) V_b_w_Ed = r->V_b_w;
  // Values below 0.01 N in magnitude are numerical remainders and are set to exactly 0 before the
  // decision whether a shear check is needed.
  if (std::fabs(V_c_w_Ed) < 0.01) V_c_w_Ed = 0.0;
  if (std::fabs(V_b_w_Ed) < 0.01) V_b_w_Ed = 0.0;
  if (!(V_c_w_Ed > TINY || V_b_w_Ed > TINY)) return 0;

  const bool end_plate = cs->Connection_Kind == CONNECTION_END_PLATE;
  if (doc) {
    // The shear block is a subchapter one level down. The matching decrement stands in the second
    // document block below, so no return may be added between the two.
    Heading_Level++;
    Print_Heading(doc, Heading_Level, "Schubtragfähigkeit");
    if (s.level > 0) {
      if (V_c_w_Ed > TINY) {
        Print_OLI_Text(doc, "%sSchubkraft im Stützensteg: ", Line_Prefix);
        Indented(s, [&] {
          Calc_Column_Web_Shear_Force(&s.model->Geometry, s.side, s.results->Side, doc, s.level);
        });
      }
      if (V_b_w_Ed > TINY) {
        Print_OLI_Text(doc, "%sSchubkraft im %s: \n", Line_Prefix,
                       end_plate ? "Stirnblech" : "Trägersteg");
        Indented(s, [&] { Print_OLI_Text(doc, "V╬\\b,w,Ed╬r = %.2lf kN\n", V_b_w_Ed * 0.001); });
      }
      Add_OLI_Space_Before(0.3);
    }
  }
  Print_Shear_Utilisations(r, member_word, nullptr, 0.0, V_c_w_Ed, V_b_w_Ed, s.level);
  bool failed = false;
  // Merge stands left of the || on purpose: it has to run for each of the five values. With the
  // operands swapped, the first failure would keep the later utilisations out of the maxima.
  for (double u : {r->U_wp, r->U_bw, r->U_pl, r->U_ep, r->U_cf}) failed = Merge(s, u) || failed;
  if (doc) {
    Heading_Level--;
    Add_OLI_Space_Before(0.3);
  }
  return failed ? SIDE_FAILED_PARTIAL_FORCES : 0;
}

// The check with partial internal forces per basic component. Returns the
// failure bits.
int Check_Partial_Forces(const Sequence &s, const char *member_word, const Connection_Side *cs) {
  Side_Result *r = s.r;
  FILE *doc = s.doc;
  bool any = false;
  // A silent first pass decides whether the chapter is needed, so that no heading is printed over
  // an empty list. Without a resistance the function leaves here, before U_Gk is reset and before
  // the shear check.
  for (int k : PARTIAL_FORCE_ORDER)
    if (Resistance(s, k, 0, nullptr) > TINY || Resistance(s, k, 1, nullptr) > TINY) any = true;
  if (!any) return 0;

  if (doc) {
    End_OLI_Text(doc);
    OLI_reserveSpaceCM(doc, 3.0f);
    Print_Heading(doc, Heading_Level, "Nachweis der Anschlusstragfähigkeit mit Teilschnittgrößen");
    if (s.level >= 1) Print_Driving_Forces(s, cs);
    // The tab stops are set after the driving forces and serve the component list, whose labels
    // and values are separated by tab marks.
    const double tabs[] = {6.0, 16.0, 21.0};
    Set_OLI_Tabs(2, nullptr, tabs, 3);
  }

  const bool flange_angles = cs->Connection_Kind == CONNECTION_FLANGE_ANGLES;
  int bits = 0;
  // Raise_Utilisation works on the value already stored, so the maximum has to start from 0 here;
  // otherwise the result of an earlier run on the same block could survive.
  r->U_Gk = 0.0;
  for (int k : PARTIAL_FORCE_ORDER) {
    bool first = true;
    for (int j = 0; j < 3; j++) {
      // Parts without a resistance are left out without using up first, so the component number is
      // printed with the first part that is listed, even if that is part 1 or 2.
      if (Resistance(s, k, j, nullptr) <= TINY) continue;
      const double u = Check_Component_Part(s, k, j, first, flange_angles);
      first = false;
      if (u < -TINY) bits |= SIDE_FAILED_PARTIAL_FORCES;
      Raise_Utilisation(&r->U_Gk, u);
    }
  }
  // The parts are gathered in U_Gk first and reach the side's and the combination's maximum in
  // this one step.
  if (Merge(s, r->U_Gk)) bits |= SIDE_FAILED_PARTIAL_FORCES;
  if (doc && r->U_Gk > TINY && r->U_Gk < 999.999) {
    if (s.level > 0) Add_OLI_Space_Before(0.3);
    Print_OLI_Text(doc, "%s%s U╬\\Gk╬r = %.3lf  %s  1  %s\n", Line_Prefix,
                   "Ausnutzung Teilschnittgrößen", r->U_Gk, Relation_Sign_LE((float)r->U_Gk, 1.0f),
                   Verdict(r->U_Gk));
    Add_OLI_Space_Before(0.3);
  }
  // With Component_Method set, Run_Side_Verification has already called Check_Joint_Resistance.
  // The separate shear check belongs to runs in which that step is left out.
  if (!s.model->Component_Method) bits |= Check_Partial_Shear(s, member_word, cs);
  return bits;
}

// Both values are printed as soon as one of them exceeds 1. With U = 0.8 and c/t = 1.1 the line
// shows both, so the reader can see which of them governs.
void Print_Cut_Line(FILE *doc, const char *what, double u_sigma, double u_ct) {
  if (u_sigma > 1.0 || u_ct > 1.0)
    Print_OLI_Text(doc, "%sVersagen beim Nachweis des %s: U = %.3lf,  U╬\\c/t╬r = %.3lf\n",
                   Line_Prefix, what, u_sigma, u_ct);
}

void Print_Value_Line(FILE *doc, const char *what, double u) {
  if (u > 1.0) Print_OLI_Text(doc, "%sVersagen beim %s: U = %.3lf\n", Line_Prefix, what, u);
}

// A failure text for a set bit, else the failure line of the utilisation.
void Print_Bit_Or_Value(FILE *doc, int bits, int bit, const char *error, const char *what,
                        double u) {
  // A check that could not be completed has no meaningful utilisation, so its error text replaces
  // the value line instead of adding to it.
  if (bits & bit)
    Print_Failure_Message(doc, error);
  else
    Print_Value_Line(doc, what, u);
}

struct Bit_Error {
  int bit;
  const char *text;
};
// Print_Failure_Lines picks the texts by position (0 to 6), while Print_Result goes through the
// table by bit. A new row therefore belongs at the end, or the indices there must be moved along.
const Bit_Error BIT_ERRORS[] = {
    {SIDE_FAILED_JOINT_RESISTANCE, "Fehler bei Berechnung der Biegetragfähigkeit"},
    {SIDE_FAILED_PARTIAL_FORCES, "Fehler bei Berechnung der Tragfähigkeit mit Teilschnittgrößen"},
    {SIDE_FAILED_WELDS, "Fehler bei Berechnung der Schweißnähte"},
    {SIDE_FAILED_STIFFENERS, "Fehler bei Berechnung der Stegsteifen (Rippen)"},
    {SIDE_FAILED_SHEAR_PANEL, "Fehler bei Berechnung des Schubfelds"},
    {SIDE_FAILED_BUCKLING, "Fehler bei Berechnung der Beultragfähigkeit"},
    {SIDE_FAILED_THERMAL_LAYER, "Fehler bei Berechnung der Trennschicht"}};

// Called only when the side's maximum is not a failure marker. Bits can still be set in that case,
// because they come from the return values of the checks and not from U.
void Print_Failure_Lines(const Sequence &s, int bits) {
  const Side_Result *r = s.r;
  FILE *doc = s.doc;
  Print_Cut_Line(doc, "Stützenquerschnitts", r->U_sigma_c, r->U_ct_c);
  Print_Cut_Line(doc, "Trägerquerschnitts", r->U_sigma_b, r->U_ct_b);
  Print_Cut_Line(doc, "Trägerquerschnitts am Anschnitt Voute-Träger", r->U_sigma_v, r->U_ct_v);
  // If the joint resistance failed, one message stands for the whole group, because the bending
  // and shear values listed below belong to that check.
  if (bits & SIDE_FAILED_JOINT_RESISTANCE) {
    Print_Failure_Message(doc, BIT_ERRORS[0].text);
  } else {
    Print_Value_Line(doc, "Nachweis für Biegung", r->U_MNV);
    // Two utilisations share this line, and the larger one is shown: U_v = 1.05 and U_v2 = 1.20
    // give U = 1.200.
    Print_Value_Line(doc, "Nachweis für Abscheren/Lochleibung",
                     r->U_v > r->U_v2 ? r->U_v : r->U_v2);
    Print_Value_Line(doc, "Nachweis für Schub im Trägersteg", r->U_bw);
    Print_Value_Line(doc, "Nachweis für Schub im Trägersteg", r->U_pl);
    Print_Value_Line(doc, "Nachweis für Schub im Stirnblech", r->U_ep);
    Print_Value_Line(doc, "Nachweis für Schub im Stützenflansch", r->U_cf);
    Print_Value_Line(doc, "Nachweis für Schub im Stützensteg", r->U_wp);
  }
  Print_Bit_Or_Value(doc, bits, SIDE_FAILED_PARTIAL_FORCES, BIT_ERRORS[1].text,
                     "Nachweis mit Teilschnittgrößen", r->U_Gk);
  Print_Bit_Or_Value(doc, bits, SIDE_FAILED_WELDS, BIT_ERRORS[2].text, "Nachweis der Schweißnähte",
                     r->U_w);
  Print_Bit_Or_Value(doc, bits, SIDE_FAILED_STIFFENERS, BIT_ERRORS[3].text,
                     "Nachweis der Stegsteifen", r->U_st);
  Print_Bit_Or_Value(doc, bits, SIDE_FAILED_SHEAR_PANEL, BIT_ERRORS[4].text, "Schubfeldnachweis",
                     r->U_sp);
  Print_Bit_Or_Value(doc, bits, SIDE_FAILED_BUCKLING, BIT_ERRORS[5].text, "Beulnachweis", r->U_sc);
  if (bits & SIDE_FAILED_THERMAL_LAYER) Print_Failure_Message(doc, BIT_ERRORS[6].text);
  if (bits & SIDE_FAILED_INTERMEDIATE_PLATE)
    Print_Failure_Message(doc, "Fehler bei Berechnung des Zwischenblechs");
}

void Print_Maximum_Line(const Sequence &s) {
  const double u = s.r->U;
  Print_OLI_Text(s.doc, "%sMaximale Ausnutzung: max U = %.3lf", Line_Prefix, u);
  Print_OLI_Text(s.doc, "  %s  1  %s\n", Relation_Sign_LE((float)u, 1.0f), Verdict(u));
}

void Print_Result(const Sequence &s, int bits) {
  const Side_Result *r = s.r;
  FILE *doc = s.doc;
  End_OLI_Text(doc);
  Print_Heading(doc, Heading_Level, "Nachweisergebnis");
  // Level 0 gets a single line, either the maximum or the calculation error. Higher levels add the
  // failed checks in font size 3, and size 4 is set again at the end for the text that follows.
  if (s.level == 0) {
    if (r->U <= -0.1)
      Print_Calculation_Error(doc, "");
    else
      Print_Maximum_Line(s);
  } else {
    Add_OLI_Space_Before(0.3);
    if (r->U > -0.1) {
      Print_Maximum_Line(s);
      Set_OLI_Font_Size(3);
      Print_Failure_Lines(s, bits);
    } else {
      Print_Calculation_Error(doc, "");
      Set_OLI_Font_Size(3);
      // A failed cross-section check is reported alone. The messages for the single bits are
      // listed only if none of these six values carries a failure marker.
      if (r->U_sigma_b < -0.1 || r->U_ct_b < -0.1 || r->U_sigma_c < -0.1 || r->U_ct_c < -0.1 ||
          r->U_sigma_v < -0.1 || r->U_ct_v < -0.1) {
        Print_Failure_Message(doc, "Fehler beim Querschnittsnachweis");
      } else {
        for (const auto &e : BIT_ERRORS)
          if (bits & e.bit) Print_Failure_Message(doc, e.text);
      }
    }
    Set_OLI_Font_Size(4);
  }
  Add_OLI_Space_Before(0.3);
}

} // namespace

int Run_Side_Verification(Joint_Model *model, int side, Combination_Result *results, int variant,
                          const char *member_word, FILE *document, int level, int sketches,
                          int *failures) {
  // Cleared before the arguments are tested, so the caller finds a defined value after the early
  // returns too. Invalid arguments thus give status 1 with no bit set.
  if (failures) *failures = 0;
  if (!model || !results || side < 0 || side >= RESULT_SIDE_COUNT) return 1;
  Sequence s = {model, side, results, &results->Side[side], document, level};
  Side_Result *r = s.r;
  const Connection_Side *cs = &model->Geometry.Side[side];
  // Heading_Level is raised below for the subchapters and set back to this value before the
  // chapter is closed. The early return without loads happens before the raise and needs no reset.
  const int entry_level = Heading_Level;

  // 1. Opening.
  if (document) {
    End_OLI_Text(document);
    OLI_reserveSpaceCM(document, 4.0f);
    Print_Heading_Flags(document, Heading_Level, 0x10, "Nachweise");
    Add_OLI_Space_Before(0.3);
  }
  // Without loads no check runs and the result block stays as it is. The chapter still gets its
  // closing bookmark, and the status is 0 because nothing has failed.
  if (!Has_Loads(model)) {
    if (document) {
      Print_OLI_Text(document,
                     "%skeine Belastung vorhanden  ê  Nachweise werden nicht geführt %s\n",
                     Line_Prefix, Verdict_Violet_Mark());
      Add_OLI_Space_Before(0.3);
      End_OLI_Text(document);
      OLI_setBookmark(document, 0x11, nullptr);
    }
    return 0;
  }
  if (document) {
    if (level > 1 && cs->Connection_Kind == CONNECTION_END_PLATE) {
      // The lever arm is derived here only if the chapter on rotational stiffness does not cover
      // it: when that calculation is off or the flange load case is compression. Otherwise a
      // reference to that chapter is printed.
      if (!model->Rotational_Stiffness || r->Flange_Load_Case == LOAD_CASE_COMPRESSION)
        Calc_Inner_Lever_Arm(&model->Geometry, side, r, nullptr, nullptr, document, level);
      else
        Print_OLI_Text(document,
                       "%sZur Berechnung des inneren Hebelarms z╬\\eq╬r s. Rotationssteifigkeit\n",
                       Line_Prefix);
      Add_OLI_Space_Before(0.3);
    }
    Heading_Level = entry_level + 1;
  }

  int bits = 0, status = 0;
  // 2. Joint resistance.
  if (model->Component_Method &&
      Check_Joint_Resistance(model, side, results, member_word, document, level) != 0) {
    status = 1;
    bits |= SIDE_FAILED_JOINT_RESISTANCE;
  }
  // 3. Partial internal forces.
  if (model->Partial_Forces_Method) bits |= Check_Partial_Forces(s, member_word, cs);
  // 4. Welds.
  if (model->Weld_Check && cs->Connection_Kind != CONNECTION_FLANGE_ANGLES &&
      (r->Flange_Weld_Top.a >= 0.1 || r->Web_Weld.a >= 0.1 || r->Flange_Weld_Bottom.a >= 0.1)) {
    if (document) {
      End_OLI_Text(document);
      Print_Heading(document, Heading_Level, "Nachweis der Schweißnähte am %sprofil",
                    member_word ? member_word : "Träger");
      if (level > 0) Add_OLI_Space_Before(0.3);
    }
    if (Check_Flange_Welds_Deviation_Forces(model, side, results, member_word, document, level,
                                            sketches) != 0)
      bits |= SIDE_FAILED_WELDS;
  }
  // 5. Right side only: thermal separating layer, intermediate plate.
  if (side == RESULT_SIDE_RIGHT) {
    // Left out when intermediate results are printed. The component runs with a detail of at least
    // 1 even if level is 0, but then without sketches: level 0 passes 1 and 0, level 2 passes 2
    // and the caller's switch.
    if (cs->Thermal_Layer != THERMAL_LAYER_NONE && !model->Output.intermediate_results &&
        Compute_Basic_Component(COMPONENT_THERMAL_LAYER, model, side, results, document,
                                level ? level : 1, level ? sketches : 0) != 0)
      bits |= SIDE_FAILED_THERMAL_LAYER;
    if (variant == 1 && Check_Intermediate_Plate(model, results, nullptr, document, level) != 0)
      bits |= SIDE_FAILED_INTERMEDIATE_PLATE;
  }
  // 6. Stiffeners, shear panel, buckling.
  if (model->Stiffener_Check &&
      Check_Stiffeners(model, side, results, variant == 2, document, level) != 0)
    bits |= SIDE_FAILED_STIFFENERS;
  if (model->Elastic_Shear_Panel &&
      Check_Elastic_Shear_Panel(model, side, results, document, level) != 0)
    bits |= SIDE_FAILED_SHEAR_PANEL;
  // This and the two checks before it depend only on their own switches and run even if an earlier
  // step failed, so the bits can name several failures at once.
  if (model->Buckling_Check && Check_Web_Panel_Buckling(model, side, results, document, level) != 0)
    bits |= SIDE_FAILED_BUCKLING;

  // 7. Result.
  if (bits) status = 1;
  if (failures) *failures = bits;
  // A silent run ends here. It has not touched Heading_Level, so there is nothing to restore.
  if (!document) return status;

  // 8. Result chapter, 9. close.
  Print_Result(s, bits);
  Heading_Level = entry_level;
  End_OLI_Text(document);
  OLI_setBookmark(document, 0x11, nullptr);
  return status;
}
