/*
 * Verifies a cross-section plastically for normal force, biaxial bending, shear and St. Venant
 * torsion, working in N and mm, and prints the derivation as it goes. The entry function at the
 * end clears small forces, refuses what the formulas do not cover, merges the forces of a tube
 * into resultants and fills one Plastic_Check, which the steps then read and change in turn. The
 * order of the steps matters: torsion lowers the shear resistances, shear lowers the normal-force
 * and bending resistances, and normal force lowers bending last. A step whose utilisation exceeds
 * 1 ends the run, and the largest value so far is the result. The section values come from a
 * profile check with plastic moduli switched on, whose last result is kept between calls.
 */
#include "stahl_ec3/cut_check/cut_check_plastic.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>

#include "material/stbmat.h"
#include "nad/nad_sets.h"
#include "orvantextr/dwqb.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/cut_check/cut_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_model.h"
#include "stahl_ec3/profile/profile_section_class.h"
#include "stahl_ec3/profile/profile_values.h"

namespace {

enum { SHAPE_OTHER, SHAPE_FLAT, SHAPE_I, SHAPE_RHS, SHAPE_CHS };

// "pl," and at most "T,", "V," and "N,": nine characters.
const int LABEL_SIZE = 16;

// A resistance at or below this counts as vanished.
const double VANISHED = 0.001;
// Utilisation given for a vanished resistance.
const double NO_RESISTANCE = 1000.0;

// The working values of one check.
struct Plastic_Check {
  // The caller's record, not a copy: computing the resistances rewrites its section values.
  Profile_Record *p;
  int shape;
  double gamma_M, f_y;
  // N, Nmm and Nmm², which is why printing divides by 1e3, 1e6 and 1e9. For a tube V_z and M_y
  // hold the resultants once verification starts, and V_y and M_z are then zero.
  double N, M_y, M_z, V_y, V_z, T_t, T_omega, B;
  FILE *doc;     // the document or null
  int detail;    // detail level
  bool printing; // a document and detail >= 1
  double N_Rd, M_y_Rd, M_z_Rd, V_y_Rd, V_z_Rd;
  // Filled by the torsion check and zero when there is no St. Venant torsion.
  double tau_Rd, U_T, tau_t_Ed, W_t;
  // A rho of 0 means no reduction and 1 means the sheared part is used up. A_red starts as the
  // full area and shrinks only when shear reduces the normal force of a section other than a tube.
  double rho_y, rho_z, A_red;
  // Only raised by the checks, except that -1 replaces it when shear leaves no normal-force
  // resistance.
  double U; // largest strength utilisation so far
  // Index texts that grow with each reduction, for instance from "pl," to "pl,T,", so a printed
  // resistance shows what has been taken off it. label_A is empty until the area is reduced, then
  // "red".
  char label_N[LABEL_SIZE], label_My[LABEL_SIZE], label_Mz[LABEL_SIZE];
  char label_Vy[LABEL_SIZE], label_Vz[LABEL_SIZE], label_A[LABEL_SIZE];
};

void Append_Label(char *label, const char *reduction) {
  // The bound of strncat leaves out the terminating null, hence the -1; a text that is too long is
  // cut instead of running over the label.
  strncat(label, reduction, LABEL_SIZE - strlen(label) - 1);
}

const char *Clause_Text(void) {
  return EC3_NAD_Version ? "8.2" : "6.2";
}
const char *Warping_Clause_Text(void) {
  return EC3_NAD_Version ? "8.2.7(7)" : "6.2.7(7)";
}

// |action|/resistance snapped, 1000 when the resistance has vanished.
double Utilisation(double action, double resistance) {
  // Testing the resistance first avoids a division by zero and makes a vanished one fail clearly,
  // since 1000 is far above 1. Otherwise 150 kN on 200 kN gives 0.75, whatever the sign of the
  // action.
  if (resistance <= VANISHED) return NO_RESISTANCE;
  return std::max(Snap_Utilisation(fabs(action) / resistance), 0.0);
}

// The tail of a check line: value, relation to 1 and the verdict.
void Print_Check_Tail(FILE *doc, double U) {
  Print_OLI_Text(doc, " = %.3lf  %s  1  %s╬r", U, Relation_Sign_LE((float)U, 1.0f),
                 U <= 1.0 ? Verdict_Ok() : Verdict_Not_Ok());
}

// Prefix and, at detail >= 1, "Nachweis: " at the start of a check line.
void Print_Check_Head(const Plastic_Check &c) {
  Print_OLI_Text(c.doc, "%s", Line_Prefix);
  if (c.detail >= 1) Print_OLI_Text(c.doc, "Nachweis: ");
}

// A whole check line: head, the ratio with its resistance label, the tail.
void Print_Check_Line(const Plastic_Check &c, const char *ratio, const char *label, double U) {
  // ratio is itself a format string and must hold exactly one %s, which takes the label.
  Print_Check_Head(c);
  Print_OLI_Text(c.doc, ratio, label);
  Print_Check_Tail(c.doc, U);
  Print_OLI_Text(c.doc, "\n");
}

int Shape_Group(const Profile_Record *p) {
  if (Is_Profile_Of_Family(PROFILE_TYPE_I, p->type)) return SHAPE_I;
  switch (p->type) {
  case PROFILE_TYPE_FLAT:
    return SHAPE_FLAT;
  case PROFILE_TYPE_RHS:
    return SHAPE_RHS;
  case PROFILE_TYPE_TUBE:
    return SHAPE_CHS;
  default:
    return SHAPE_OTHER;
  }
}

// 1 when two plate sizes differ by more than a tenth of the larger one.
bool Differ_By_Tenth(double a, double b) {
  return fabs(a - b) > 0.1 * std::max(a, b);
}

// The profile refusals; 1 when the section is refused.
int Refuse_Profile(const Plastic_Check &c) {
  const Profile_Record *p = c.p;
  // The result does not depend on printing: without a document the refusal is returned silently.
  // The imported class comes first because it has its own text.
  if (p->profile_class == PROFILE_CLASS_IMPORTED) {
    if (c.printing)
      Print_OLI_Text(c.doc, "%sSektan-Profil: Berechnung nicht möglich %s\n", Line_Prefix,
                     Verdict_Red_Mark());
    return 1;
  }
  if (c.shape == SHAPE_OTHER) {
    if (c.printing)
      Print_OLI_Text(c.doc, "%sBerechnung nach EC 3-1-1, %s für dieses Profil nicht möglich %s\n",
                     Line_Prefix, Clause_Text(), Verdict_Red_Mark());
    return 1;
  }
  // Flange widths of 200 and 185 pass, as 15 is not above 20, while 200 and 175 are refused.
  // Flanges within the tolerance are not evened out; the later formulas use the upper and lower
  // sizes separately.
  if (c.shape == SHAPE_I &&
      (Differ_By_Tenth(p->b_fo, p->b_fu) || Differ_By_Tenth(p->t_fo, p->t_fu))) {
    if (c.printing)
      Print_OLI_Text(c.doc,
                     "%sI-Profil mit ungleichen Flanschen: Berechnung nach EC 3-1-1, %s nicht "
                     "möglich %s\n",
                     Line_Prefix, Clause_Text(), Verdict_Red_Mark());
    return 1;
  }
  return 0;
}

// The list of the forces after the title: at most four to a line.
struct Item_List {
  FILE *doc;
  int on_line;
};

const char *Next_Item(Item_List *list) {
  // The fifth item starts a new line, so it gets no comma and counts as the first there. Callers
  // use this function as an argument of the print of the item; arguments are evaluated before the
  // call, so the line break comes out ahead of the item.
  if (list->on_line == 4) {
    Print_OLI_Text(list->doc, "\n%s  ", Line_Prefix);
    list->on_line = 0;
  }
  return list->on_line++ ? ", " : "";
}

void Print_Header(const Plastic_Check &c) {
  Print_OLI_Text(c.doc, "%s", Line_Prefix);
  Print_OLI_Text(c.doc, "plastischer Spannungsnachweis");
  Print_OLI_Text(c.doc, " für  ");
  Item_List list = {c.doc, 0};
  if (fabs(c.N) > 0.001)
    Print_OLI_Text(c.doc, "%sN╬\\Ed╬r = %.2lf kN", Next_Item(&list), c.N / 1e3);
  // The resultants are formed before the header is printed, so V_z and M_y stand for the whole
  // shear force and moment and carry no axis index.
  if (c.shape == SHAPE_CHS) {
    if (fabs(c.M_y) > 0.001)
      Print_OLI_Text(c.doc, "%sM╬\\Ed╬r = %.2lf kNm", Next_Item(&list), c.M_y / 1e6);
    if (fabs(c.V_z) > 0.001)
      Print_OLI_Text(c.doc, "%sV╬\\Ed╬r = %.2lf kN", Next_Item(&list), c.V_z / 1e3);
  } else {
    if (fabs(c.M_y) > 0.001)
      Print_OLI_Text(c.doc, "%sM╬\\%s,Ed╬r = %.2lf kNm", Next_Item(&list), "y", c.M_y / 1e6);
    if (fabs(c.V_z) > 0.001)
      Print_OLI_Text(c.doc, "%sV╬\\%s,Ed╬r = %.2lf kN", Next_Item(&list), "z", c.V_z / 1e3);
    if (fabs(c.M_z) > 0.001)
      Print_OLI_Text(c.doc, "%sM╬\\%s,Ed╬r = %.2lf kNm", Next_Item(&list), "z", c.M_z / 1e6);
    if (fabs(c.V_y) > 0.001)
      Print_OLI_Text(c.doc, "%sV╬\\%s,Ed╬r = %.2lf kN", Next_Item(&list), "y", c.V_y / 1e3);
  }
  if (fabs(c.T_t) > 0.001)
    Print_OLI_Text(c.doc, "%sT╬\\t,Ed╬r = %.2lf kNm", Next_Item(&list), c.T_t / 1e6);
  if (fabs(c.T_omega) > 0.001)
    Print_OLI_Text(c.doc, "%sM╬\\ð,Ed╬r = %.2lf kNm", Next_Item(&list), c.T_omega / 1e6);
  if (fabs(c.B) > 0.001)
    Print_OLI_Text(c.doc, "%sB╬\\Ed╬r = %.2lf kNm²", Next_Item(&list), c.B / 1e9);
  Print_OLI_Text(c.doc, "\n");
}

// The section values with the plastic moduli and the plastic resistances.
// The cut checks run once per load combination on the same profile: the
// last record checked with the plastic moduli is kept with what the check
// made of it, under the rule edition, the annex variant, the section
// model's modes and the catalogue state that went into it.
struct Checked_Profile_Memo {
  // False until a full check has been stored, and false again when that check changed the state it
  // was keyed on.
  bool kept = false;
  int version = 0, variant = 0;
  int32_t extended = 0, exact_rect = 0;
  unsigned catalogue = 0;
  // given is the record as it came in and serves as the key; checked is the same record after the
  // check and is what a hit hands back.
  Profile_Record given, checked;
};
// There is a single entry, so calls that alternate between two profiles compute the section values
// anew each time.
Checked_Profile_Memo Plastic_Memo;

void Check_Profile_With_Plastic_Moduli(Profile_Record *p) {
  Checked_Profile_Memo &m = Plastic_Memo;
  // The model modes and the catalogue generation are read before the check, so that they can be
  // compared afterwards with what the check left behind.
  const int32_t extended = DWQB_Model_State.extended_mode;
  const int32_t exact_rect = DWQB_Model_State.exact_rect_mode;
  const unsigned catalogue = Get_Profile_Catalogue_Generation();
  const NAD_EC3_Record *nad = Get_NAD_EC3_Record();
  // -1 stands for no annex record, so that this state can be part of the key as well.
  const int variant = nad ? nad->variant : -1;
  // Everything that went into the stored result has to match. The records are compared byte by
  // byte, padding included; a difference that means nothing only costs a new check.
  if (m.kept && m.version == EC3_NAD_Version && m.variant == variant && m.extended == extended &&
      m.exact_rect == exact_rect && m.catalogue == catalogue &&
      memcmp(&m.given, p, sizeof *p) == 0) {
    memcpy(p, &m.checked, sizeof *p);
    return;
  }
  // The key is saved before the check, which changes the record in place. memcpy takes the padding
  // bytes along, which the comparison above relies on.
  memcpy(&m.given, p, sizeof *p);
  // The switch is global and must be on for this one call only; left on, it would also act on
  // later profile checks elsewhere.
  Set_Plastic_Moduli_Switch(1);
  Check_Profile_Record(p, nullptr, 0, "");
  Set_Plastic_Moduli_Switch(0);
  memcpy(&m.checked, p, sizeof *p);
  m.version = EC3_NAD_Version;
  m.variant = variant;
  m.extended = DWQB_Model_State.extended_mode;
  m.exact_rect = DWQB_Model_State.exact_rect_mode;
  m.catalogue = Get_Profile_Catalogue_Generation();
  // If the check itself moved a mode or the catalogue generation, the result was not made under
  // one settled state, and it is not offered to the next call.
  m.kept = m.extended == extended && m.exact_rect == exact_rect && m.catalogue == catalogue;
}

void Calc_Resistances(Plastic_Check &c) {
  Profile_Record *p = c.p;
  // This has to come first, because the areas, the plastic moduli and the design strength read
  // below are those the profile check leaves in the record.
  Check_Profile_With_Plastic_Moduli(p);
  c.f_y = p->material.design_fy;
  const double g = c.gamma_M;
  // With A = 5000 mm², f_y = 235 N/mm² and gamma_M = 1.0 this is 1175 kN. In the shear formulas
  // the strength is divided by the root of 3 as well, so a shear area of 2000 mm² gives about
  // 271.35 kN.
  c.N_Rd = p->A * c.f_y / g;
  c.M_y_Rd = p->W_pl_y * c.f_y / g;
  c.M_z_Rd = p->W_pl_z * c.f_y / g;
  c.V_y_Rd = p->A_vy * c.f_y / (sqrt(3.0) * g);
  c.V_z_Rd = p->A_vz * c.f_y / (sqrt(3.0) * g);
  c.A_red = p->A;
}

// A line break before the item when three are on the line (the counter
// starts again at 1), else the counter becomes next.
void Break_Item_Line(FILE *doc, int *counter, const char **sep, int next) {
  // The caller chooses next, so an item can count as one, count as none or fill the line up at
  // once. After a break the separator is emptied, since no comma may open a line.
  if (*counter == 3) {
    Print_OLI_Text(doc, "\n%s  ", Line_Prefix);
    *sep = "";
    *counter = 1;
  } else {
    *counter = next;
  }
}

void Print_Resistances(const Plastic_Check &c) {
  const Profile_Record *p = c.p;
  const bool N = fabs(c.N) > 0.001;
  FILE *doc = c.doc;
  Print_OLI_Text(doc, "%s", Line_Prefix);
  Print_OLI_Text(doc, "plastische Kenngrößen: ");
  const char *sep = "";
  if (N) {
    Print_OLI_Text(doc, "%sN╬\\pl,Rd╬r = A%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kN", sep, Mult_Dot, "0",
                   c.N_Rd / 1e3);
    sep = ", ";
  }
  if (c.shape == SHAPE_CHS) {
    // Both axes are looked at because a call without verification prints its resistances before
    // the tube's resultants are formed.
    const bool M = fabs(c.M_y) > 0.001 || fabs(c.M_z) > 0.001;
    if (M) {
      Print_OLI_Text(doc, "%sM╬\\pl,Rd╬r = W╬\\pl╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm", sep, Mult_Dot,
                     "0", c.M_y_Rd / 1e6);
      sep = ", ";
    }
    if (fabs(c.V_y) > 0.001 || fabs(c.V_z) > 0.001) {
      if (N && M) {
        Print_OLI_Text(doc, "\n%s  ", Line_Prefix);
        sep = "";
      }
      Print_OLI_Text(doc, "%sV╬\\pl,Rd╬r = A╬\\v╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN", sep,
                     Mult_Dot, Mult_Dot, "0", p->A_vy * c.f_y / (sqrt(3.0) * c.gamma_M) / 1e3);
    }
    Print_OLI_Text(doc, "\n");
    return;
  }
  // Long items: a line break after every second or third of them.
  int counter = N ? 3 : 2;
  if (fabs(c.M_y) > 0.001) {
    Print_OLI_Text(doc, "%sM╬\\pl,y,Rd╬r = W╬\\pl,y╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm", sep,
                   Mult_Dot, "0", c.M_y_Rd / 1e6);
    sep = ", ";
  }
  if (fabs(c.V_z) > 0.001) {
    // With all four actions and a normal force the counter starts at 3, so the first line ends
    // after N and M_y, and V_z, M_z and V_y share the second. Without a normal force it starts at
    // 2, goes to 3 here, and the break falls before M_z.
    Break_Item_Line(doc, &counter, &sep, 3);
    Print_OLI_Text(doc, "%sV╬\\pl,z,Rd╬r = A╬\\vz╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN", sep,
                   Mult_Dot, Mult_Dot, "0", c.V_z_Rd / 1e3);
    sep = ", ";
  }
  if (fabs(c.M_z) > 0.001) {
    Break_Item_Line(doc, &counter, &sep, counter + 1);
    Print_OLI_Text(doc, "%sM╬\\pl,z,Rd╬r = W╬\\pl,z╬r%sf╬\\y╬r/└╬\\M%s╬r = %.2lf kNm", sep,
                   Mult_Dot, "0", c.M_z_Rd / 1e6);
    sep = ", ";
  }
  if (fabs(c.V_y) > 0.001) {
    Break_Item_Line(doc, &counter, &sep, counter);
    Print_OLI_Text(doc, "%sV╬\\pl,y,Rd╬r = A╬\\vy╬r%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M%s╬r) = %.2lf kN", sep,
                   Mult_Dot, Mult_Dot, "0", c.V_y_Rd / 1e3);
  }
  Print_OLI_Text(doc, "\n");
}

// St. Venant torsion; 0 when the torsion check fails and the check ends.
int Check_Torsion(Plastic_Check &c) {
  const Profile_Record *p = c.p;
  c.tau_Rd = Calc_Shear_Design_Strength(c.f_y, c.gamma_M);
  if (c.printing) Print_OLI_Text(c.doc, "%s╬_Torsion\n", Line_Prefix);
  double W_t = 0.0;
  switch (c.shape) {
  case SHAPE_CHS: {
    // r_m is the radius of the wall's centre line and h the outer diameter. With h = 100 and t_w =
    // 10 it is 45 mm, and W_t is about 127.23 cm³.
    const double r_m = (p->h - p->t_w) / 2;
    W_t = 2 * M_PI * p->t_w * r_m * r_m;
    break;
  }
  case SHAPE_RHS: {
    // Closed thin-walled section: W_t is twice the area inside the wall's centre line times the
    // thinnest wall. A box of 100 by 60 with 5 mm walls has 95 by 55 = 5225 mm² and W_t = 52.25
    // cm³.
    const double h = p->h - p->t_fo, b = p->b_fo - p->t_w;
    double A_m = h * b;
    if (p->rolled) {
      double top = 0, bottom = 0, top_2 = 0, bottom_2 = 0;
      Get_Profile_Root_Sizes(p, &top, &bottom, &top_2, &bottom_2);
      const double r = (top + top_2) / 2;
      // The centre-line area with four rounded corners, which equals h times b less (4 - pi) r².
      // For 95 by 55 and r = 7.5 the area drops from 5225 to about 5177 mm².
      A_m = (h - 2 * r) * b + 2 * r * (b - 2 * r) + M_PI * r * r;
    }
    W_t = 2 * A_m * std::min(p->t_fo, p->t_w);
    break;
  }
  case SHAPE_I: {
    // The thickest plate of an open section has the largest torsion stress, so dividing I_T by it
    // gives the smallest modulus. Without any thickness the modulus is 0 and the check fails
    // below.
    const double t = std::max(std::max(p->t_fu, p->t_fo), p->t_w);
    W_t = t > 0 ? p->I_T / t : 0.0;
    break;
  }
  // Only flats arrive here, since SHAPE_OTHER has been refused before.
  default:
    Calc_Rectangle_Torsion_Constants(p->t_w, p->h, &W_t);
    break;
  }
  c.W_t = W_t;
  // A vanished torsion resistance fails the check instead of passing it.
  const bool vanished = !(W_t > VANISHED) || c.tau_Rd <= VANISHED;
  if (vanished) {
    c.U_T = NO_RESISTANCE;
    c.tau_t_Ed = 0.0;
  } else {
    c.tau_t_Ed = fabs(c.T_t) / W_t;
    // A stress within 0.01 N/mm² of the limit counts as equal to it, so rounding cannot fail a
    // section that is just used up. The stress is set to the limit too, which keeps the printed
    // value in line with the utilisation of 1.
    if (fabs(c.tau_t_Ed - c.tau_Rd) < 0.01) {
      c.U_T = 1.0;
      c.tau_t_Ed = c.tau_Rd;
    } else {
      c.U_T = Snap_Utilisation(c.tau_t_Ed / c.tau_Rd);
    }
  }
  // U is raised before the return, so a failing torsion check still hands its utilisation to the
  // caller.
  c.U = std::max(c.U, c.U_T);

  if (c.printing && !vanished) {
    Print_OLI_Text(c.doc,
                   c.shape == SHAPE_CHS ? "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²"
                                        : "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/min W╬\\t╬r = %.2lf N/mm²",
                   Line_Prefix, c.tau_t_Ed);
    if (c.detail >= 2)
      Print_OLI_Text(c.doc,
                     c.shape == SHAPE_CHS ? ",  W╬\\t╬r = %.2lf cm·" : ",  min W╬\\t╬r = %.2lf cm·",
                     W_t / 1e3);
    Print_OLI_Text(c.doc, "\n");
  }
  // This asks for the document and not for c.printing, so the check line also appears at detail 0,
  // where the derivations are left out. The other checks do the same.
  if (c.doc && c.U_T > 0.001) {
    Print_Check_Head(c);
    Print_OLI_Text(c.doc, "Í╬\\t,Ed╬r/Í╬\\Rd╬r");
    Print_Check_Tail(c.doc, c.U_T);
    Print_OLI_Text(c.doc, "\n");
  }
  return c.U_T > 1.0 ? 0 : 1;
}

// Reduction factor of one shear resistance for St. Venant torsion (z: the
// web, y: the flanges) with the shear stress and modulus it uses.
double Torsion_Shear_Factor(const Plastic_Check &c, bool z_axis, double *tau, double *W) {
  const Profile_Record *p = c.p;
  *tau = c.tau_t_Ed;
  *W = c.W_t;
  // Runs only after the torsion check has passed, so U_T is at most 1 and tau_Rd has not vanished;
  // the limits at 0 are a second guard. Hollow sections lose shear resistance in a straight line,
  // so U_T = 0.36 leaves 0.64, while a flat keeps the root of that, 0.8.
  switch (c.shape) {
  case SHAPE_RHS:
  case SHAPE_CHS:
    return std::max(1.0 - c.U_T, 0.0);
  case SHAPE_FLAT:
    return c.U_T > 1.0 ? 0.0 : sqrt(1.0 - c.U_T);
  default: {
    const double t = z_axis ? p->t_w : std::max(p->t_fu, p->t_fo);
    *W = t > 0 ? p->I_T / t : 0.0;
    *tau = *W > 0 ? fabs(c.T_t) / *W : 0.0;
    // The web of an I section takes tau/(1.25 tau_Rd).
    const double r = (z_axis ? 0.8 : 1.0) * *tau / c.tau_Rd;
    return r > 1.0 ? 0.0 : sqrt(1.0 - r);
  }
  }
}

// The reduction line of one axis of a section other than a tube.
void Print_Axis_Torsion_Reduction(const Plastic_Check &c, char axis, double tau, double W,
                                  double f_T, const char *label, double V_Rd) {
  Print_OLI_Text(c.doc, "%sAbminderung V╬\\%c╬r:  ", Line_Prefix, axis);
  if (c.detail >= 2) {
    Print_OLI_Text(c.doc, "%sÍ╬\\t,%c,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t,%c╬r = %.2lf N/mm²", Line_Prefix,
                   axis, axis, tau);
    Print_OLI_Text(c.doc, ",  W╬\\t,%c╬r = %.2lf cm·", axis, W / 1e3);
    Print_OLI_Text(c.doc, "\n");
    Print_OLI_Text(c.doc, "%s  ", Line_Prefix);
  }
  if (c.shape == SHAPE_RHS) {
    Print_OLI_Text(c.doc, "f╬\\T,%c╬r = 1 - Í╬\\t,%c,Ed╬r/Í╬\\Rd╬r╬r = %.3lf", axis, axis, f_T);
  } else {
    Print_OLI_Text(c.doc, "f╬\\T,%c╬r = ", axis);
    // A factor that is practically zero is printed as a bare number, without its formula.
    if (f_T > 0.001) {
      if (c.shape == SHAPE_I && axis == 'z')
        Print_OLI_Text(c.doc, "(1 - Í╬\\t,z,Ed╬r/(1.25%sÍ╬\\Rd╬r))╬/1/2╬r", Mult_Dot);
      else
        Print_OLI_Text(c.doc, "(1 - Í╬\\t,%c,Ed╬r/Í╬\\Rd╬r)╬/1/2╬r", axis);
    }
    Print_OLI_Text(c.doc, " = %.3lf", f_T);
  }
  Print_OLI_Text(c.doc, "  ê  ");
  Print_OLI_Text(c.doc, "V╬\\%s%c,Rd╬r = V╬\\pl,%c,Rd╬r%sf╬\\T,%c╬r = %.2lf kN\n", label, axis,
                 axis, Mult_Dot, axis, V_Rd / 1e3);
}

// EN 1993-1-1, 6.2.7, (6.26) and (6.28)
// The shear resistances reduced for St. Venant torsion.
void Reduce_Shear_For_Torsion(Plastic_Check &c) {
  if (c.printing) Print_OLI_Text(c.doc, "%s╬_Querkraft und Torsion\n", Line_Prefix);
  // An axis without shear force is passed over: its resistance and its label stay unreduced, and
  // nothing later reads that resistance.
  if (c.V_z != 0.0) {
    double tau, W;
    const double f_T = Torsion_Shear_Factor(c, true, &tau, &W);
    c.V_z_Rd = f_T * c.V_z_Rd;
    // The label is extended before printing, so the line below already names the reduced
    // resistance.
    Append_Label(c.label_Vz, "T,");
    if (c.printing && c.shape == SHAPE_CHS) {
      Print_OLI_Text(c.doc, "%sAbminderung:  ", Line_Prefix);
      if (c.detail >= 2) {
        Print_OLI_Text(c.doc, "%sÍ╬\\t,Ed╬r = |T╬\\t,Ed╬r|/W╬\\t╬r = %.2lf N/mm²", Line_Prefix,
                       tau);
        Print_OLI_Text(c.doc, ",  W╬\\t╬r = %.2lf cm·", W / 1e3);
        Print_OLI_Text(c.doc, "\n");
        Print_OLI_Text(c.doc, "%s  ", Line_Prefix);
      }
      Print_OLI_Text(c.doc, "f╬\\T╬r = 1 - Í╬\\t,Ed╬r/Í╬\\Rd╬r╬r = %.3lf", f_T);
      Print_OLI_Text(c.doc, "  ê  ");
      Print_OLI_Text(c.doc, "V╬\\%sRd╬r = V╬\\pl,Rd╬r%sf╬\\T╬r = %.2lf kN\n", c.label_Vz, Mult_Dot,
                     c.V_z_Rd / 1e3);
    } else if (c.printing) {
      Print_Axis_Torsion_Reduction(c, 'z', tau, W, f_T, c.label_Vz, c.V_z_Rd);
    }
  }
  if (c.V_y != 0.0) {
    double tau, W;
    const double f_T = Torsion_Shear_Factor(c, false, &tau, &W);
    c.V_y_Rd = f_T * c.V_y_Rd;
    Append_Label(c.label_Vy, "T,");
    // No tube variant is needed here, because a tube's V_y has gone into the resultant V_z and is
    // zero.
    if (c.printing) Print_Axis_Torsion_Reduction(c, 'y', tau, W, f_T, c.label_Vy, c.V_y_Rd);
  }
}

// EN 1993-1-1, 6.2.6, (6.17)
// The shear checks; 0 when one fails and the check ends.
int Check_Shear(Plastic_Check &c) {
  double U_Vz = 0.0, U_Vy = 0.0;
  if (c.printing) Print_OLI_Text(c.doc, "%s╬_Querkraft\n", Line_Prefix);
  // Both directions are checked and printed before the result is judged, so the document shows the
  // second line even if the first one fails.
  if (c.V_z != 0.0) {
    // A shear resistance reduced to nothing by torsion fails the check.
    U_Vz = Utilisation(c.V_z, c.V_z_Rd);
    if (c.doc) {
      Print_Check_Head(c);
      if (c.shape == SHAPE_CHS)
        Print_OLI_Text(c.doc, "V╬\\Ed╬r/V╬\\%sRd╬r", c.label_Vz);
      else
        Print_OLI_Text(c.doc, "|V╬\\z,Ed╬r|/V╬\\%sz,Rd╬r", c.label_Vz);
      Print_Check_Tail(c.doc, U_Vz);
      Print_OLI_Text(c.doc, "\n");
    }
  }
  if (c.V_y != 0.0) {
    U_Vy = Utilisation(c.V_y, c.V_y_Rd);
    if (c.doc) {
      Print_Check_Line(c, "|V╬\\y,Ed╬r|/V╬\\%sy,Rd╬r", c.label_Vy, U_Vy);
    }
  }
  // The two directions are not added up; the worse one decides, and exactly 1.0 passes.
  const double U_V = std::max(U_Vz, U_Vy);
  c.U = std::max(c.U, U_V);
  return U_V > 1.0 ? 0 : 1;
}

// Reduction factor rho of one shear force (EN 1993-1-1 6.2.8(3)); the raw
// value of the formula through raw.
double Shear_Reduction(double V, double V_Rd, double *raw) {
  const double half = 0.5 * V_Rd;
  *raw = 0.0;
  // Up to half the resistance shear costs nothing; the 0.001 N keeps a force right at the half on
  // that side.
  if (fabs(V) <= half + 0.001) return 0.0;
  if (half < 0.001) {
    *raw = 1.0;
    return 1.0;
  }
  // With V_Rd = 200 kN and V = 150 kN, q is 150/100 - 1 = 0.5 and rho is 0.25. The unlimited value
  // goes back through raw, so that the printed line can show a result above 1 before it is cut to
  // 1.
  const double q = fabs(V) / half - 1.0;
  *raw = q * q;
  return std::min(*raw, 1.0);
}

void Calc_Shear_Reduction_Factors(Plastic_Check &c) {
  const bool chs = c.shape == SHAPE_CHS;
  // Decides between the two sources of rho: from the shear forces where there are any, otherwise
  // from torsion alone at the end of the function.
  const bool shear = c.V_z != 0.0 || c.V_y != 0.0;
  if (c.printing && shear)
    Print_OLI_Text(c.doc, chs ? "%sAbminderungsfaktor für " : "%sAbminderungsfaktoren:\n",
                   Line_Prefix);
  if (c.V_z != 0.0) {
    double raw = 0.0;
    // V_z_Rd has already been lowered for torsion, so torsion enters rho through the smaller
    // resistance and must not be taken off a second time.
    c.rho_z = Shear_Reduction(c.V_z, c.V_z_Rd, &raw);
    if (c.printing) {
      const double half = 0.5 * c.V_z_Rd;
      const char *sign = Relation_Sign_LE((float)half, (float)fabs(c.V_z));
      if (chs) {
        // The tube's heading printed above has no line end, so this text continues the same line.
        Print_OLI_Text(c.doc, "%.1lf%sV╬\\%sRd╬r = %.2lf kN  %s  V╬\\Ed╬r = %.2lf kN", 0.5,
                       Mult_Dot, c.label_Vz, half / 1e3, sign, fabs(c.V_z) / 1e3);
        if (c.rho_z <= 0.001)
          Print_OLI_Text(c.doc, ":  ╦ = %.0lf  (keine Abminderung)", 0.0);
        else
          Print_OLI_Text(c.doc, ":  ╦ = (V╬\\Ed╬r/(%.1lf%sV╬\\%sRd╬r) - 1)² = %.3lf", 0.5, Mult_Dot,
                         c.label_Vz, raw);
        if (raw > 1.001) Print_OLI_Text(c.doc, " > 1  ê  ╦ = 1");
      } else {
        Print_OLI_Text(c.doc, "%s", Line_Prefix);
        Print_OLI_Text(c.doc, c.shape == SHAPE_I ? "Steg:  " : "z-Ri:  ");
        Print_OLI_Text(c.doc, "%.1lf%sV╬\\%sz,Rd╬r = %.2lf kN  %s  |V╬\\z,Ed╬r| = %.2lf kN", 0.5,
                       Mult_Dot, c.label_Vz, half / 1e3, sign, fabs(c.V_z) / 1e3);
        if (c.rho_z <= 0.001)
          Print_OLI_Text(c.doc, ":  ╦╬\\z╬r = %.0lf  (keine Abminderung)", 0.0);
        else
          Print_OLI_Text(c.doc, ":  ╦╬\\z╬r = (|V╬\\z,Ed╬r|/(%.1lf%sV╬\\%sz,Rd╬r) - 1)² = %.3lf",
                         0.5, Mult_Dot, c.label_Vz, raw);
        if (raw > 1.001) Print_OLI_Text(c.doc, " > 1  ê  ╦╬\\z╬r = 1");
      }
      Print_OLI_Text(c.doc, "\n");
    }
  }
  if (c.V_y != 0.0) {
    double raw = 0.0;
    c.rho_y = Shear_Reduction(c.V_y, c.V_y_Rd, &raw);
    if (c.printing) {
      const double half = 0.5 * c.V_y_Rd;
      Print_OLI_Text(c.doc, "%s", Line_Prefix);
      Print_OLI_Text(c.doc, c.shape == SHAPE_I ? "Flansche:  " : "y-Ri:  ");
      Print_OLI_Text(c.doc, "%.1lf%sV╬\\%sy,Rd╬r = %.2lf kN  %s  |V╬\\y,Ed╬r| = %.2lf kN", 0.5,
                     Mult_Dot, c.label_Vy, half / 1e3,
                     Relation_Sign_LE((float)half, (float)fabs(c.V_y)), fabs(c.V_y) / 1e3);
      if (c.rho_y <= 0.001)
        Print_OLI_Text(c.doc, ":  ╦╬\\y╬r = %.0lf  (keine Abminderung)", 0.0);
      else
        Print_OLI_Text(c.doc, ":  ╦╬\\y╬r = (|V╬\\y,Ed╬r|/(%.1lf%sV╬\\%sy,Rd╬r) - 1)² = %.3lf", 0.5,
                       Mult_Dot, c.label_Vy, raw);
      if (raw > 1.001) Print_OLI_Text(c.doc, " > 1  ê  ╦╬\\y╬r = 1");
      Print_OLI_Text(c.doc, "\n");
    }
  }
  // Torsion without shear force still uses up part of the strength. The share left for normal
  // stresses is the root of 1 - U_T², so U_T = 0.6 leaves 0.8 and rho is 0.2 for both axes.
  if (c.T_t != 0.0 && !shear) {
    const double rho = 1.0 - sqrt(std::max(1.0 - c.U_T * c.U_T, 0.0));
    c.rho_y = c.rho_z = rho;
    if (c.printing) {
      Print_OLI_Text(c.doc, chs ? "%sAbminderungsfaktor" : "%sAbminderungsfaktoren", Line_Prefix);
      Print_OLI_Text(c.doc, chs ? ":  ╦ = " : ":  ╦╬\\y╬r = ╦╬\\z╬r = ");
      if (rho <= 0.001)
        Print_OLI_Text(c.doc, "%.0lf  (keine Abminderung)", 0.0);
      else
        Print_OLI_Text(c.doc, "1 - (1-(Í╬\\t,Ed╬r/Í╬\\Rd╬r)²)╬/1/2╬r = %.3lf", rho);
      Print_OLI_Text(c.doc, "\n");
    }
  }
}

// A reduction factor that counts (above 0.001), else 0.
double Effective(double rho) {
  // Keeps the areas in step with the output, which reports factors up to 0.001 as no reduction.
  return rho > 0.001 ? rho : 0.0;
}

// EN 1993-1-1, 6.2.8(3) applied to the sheared parts
// The normal-force resistance reduced for shear; 0 when it vanishes and the
// check ends.
int Reduce_Normal_Force_For_Shear(Plastic_Check &c) {
  const Profile_Record *p = c.p;
  const double g = c.gamma_M;
  if (c.printing) {
    Print_OLI_Text(c.doc, "%s╬_Normalkraft und Querkraft", Line_Prefix);
    if (c.T_t != 0.0) Print_OLI_Text(c.doc, "/Torsion");
    Print_OLI_Text(c.doc, "\n");
  }
  if (c.shape == SHAPE_CHS) {
    // The whole ring carries the shear, so rho acts on the full area. A_red and label_A stay
    // unchanged for a tube.
    c.N_Rd = (1.0 - c.rho_z) * p->A * c.f_y / g;
    Append_Label(c.label_N, "V,");
    if (c.printing)
      Print_OLI_Text(c.doc, "%sN╬\\%sRd╬r = A╬\\%s╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN\n",
                     Line_Prefix, c.label_N, c.label_A, Mult_Dot, Mult_Dot, c.N_Rd / 1e3);
  } else {
    double A_w = 0.0, A_f = 0.0;
    switch (c.shape) {
    case SHAPE_I:
      // The flanges carry V_y; everything else, fillets included, counts as web and carries V_z.
      A_f = p->b_fo * p->t_fo + p->b_fu * p->t_fu;
      A_w = p->A - A_f;
      break;
    case SHAPE_RHS:
      A_w = p->A_vz;
      A_f = p->A - p->A_vz;
      break;
    default:
      // A flat has no separate web, so its area is shared out by its proportions: upright ones
      // count fully for V_z, lying ones fully for V_y. In between the web share grows with h/t_w
      // up to the full area at 5; 30 by 10 gives 0.6 of 300, which is 180 mm² for V_z and 120 mm²
      // for V_y.
      if (p->h >= 5 * p->t_w) {
        A_w = p->A;
      } else if (5 * p->h <= p->t_w) {
        A_f = p->A;
      } else {
        A_w = 0.2 * p->h / p->t_w * p->A;
        A_f = p->A - A_w;
      }
      break;
    }
    const double dA_w = Effective(c.rho_z) * A_w, dA_f = Effective(c.rho_y) * A_f;
    // A_red is kept in the check because the bending reduction for normal force later takes its
    // area ratios from it.
    c.A_red = p->A - dA_w - dA_f;
    Append_Label(c.label_N, "V,");
    snprintf(c.label_A, sizeof c.label_A, "red");
    c.N_Rd = c.A_red * c.f_y / g;
    if (c.printing) {
      if (c.detail >= 2 && c.rho_z > 0.001) {
        Print_OLI_Text(c.doc, "%s", Line_Prefix);
        Print_OLI_Text(c.doc, c.shape == SHAPE_I ? "Steg:  " : "z-Ri:  ");
        Print_OLI_Text(c.doc, "úA╬\\w╬r = ╦╬\\z╬r%sA╬\\w╬r = %.2lf cm²,  A╬\\w╬r = %.2lf cm²",
                       Mult_Dot, dA_w / 100, A_w / 100);
        Print_OLI_Text(c.doc, "\n");
      }
      if (c.detail >= 2 && c.rho_y > 0.001) {
        Print_OLI_Text(c.doc, "%s", Line_Prefix);
        Print_OLI_Text(c.doc, c.shape == SHAPE_I ? "Flansche:  " : "y-Ri:  ");
        Print_OLI_Text(c.doc, "úA╬\\f╬r = ╦╬\\y╬r%sA╬\\f╬r = %.2lf cm²,  A╬\\f╬r = %.2lf cm²",
                       Mult_Dot, dA_f / 100, A_f / 100);
        Print_OLI_Text(c.doc, "\n");
      }
      Print_OLI_Text(c.doc, "%s  ê  N╬\\%sRd╬r = A╬\\%s╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN",
                     Line_Prefix, c.label_N, c.label_A, Mult_Dot, c.N_Rd / 1e3);
      if (c.detail >= 2) {
        Print_OLI_Text(c.doc, ",  A╬\\%s╬r = A", c.label_A);
        if (dA_w > 0.001) Print_OLI_Text(c.doc, " - úA╬\\w╬r");
        if (dA_f > 0.001) Print_OLI_Text(c.doc, " - úA╬\\f╬r");
        Print_OLI_Text(c.doc, " = %.2lf cm²", c.A_red / 100);
      }
      Print_OLI_Text(c.doc, "\n");
    }
  }
  // The caller turns this 0 into the utilisation -1, so a section with no resistance left is told
  // apart from one that is merely overloaded.
  if (c.N_Rd < 0.001) {
    // Nothing left to carry the normal force: the section fails.
    if (c.doc)
      Print_OLI_Text(c.doc, "%sN╬\\%sRd╬r = 0: Nachweis nicht möglich %s\n", Line_Prefix, c.label_N,
                     Verdict_Red_Mark());
    return 0;
  }
  return 1;
}

// EN 1993-1-1, (6.5)
// The normal-force check; 0 when it fails and the check ends.
int Check_Normal_Force(Plastic_Check &c) {
  // N_Rd is already reduced for shear and torsion if they count, so this must run after that
  // reduction. The sign of N plays no part, so tension and compression are treated alike.
  const double U_N = Utilisation(c.N, c.N_Rd);
  if (c.doc) {
    if (c.detail >= 1) Print_OLI_Text(c.doc, "%s╬_Normalkraft\n", Line_Prefix);
    Print_Check_Line(c, "|N╬\\Ed╬r|/N╬\\%sRd╬r", c.label_N, U_N);
  }
  c.U = std::max(c.U, U_N);
  return U_N > 1.0 ? 0 : 1;
}

// The bending resistances reduced for shear (EN 1993-1-1 6.2.8(5)).
void Reduce_Bending_For_Shear(Plastic_Check &c) {
  const Profile_Record *p = c.p;
  // The resistances are built anew from the moduli and not scaled, so this has to run before the
  // reduction for normal force, whose factors it would overwrite.
  const double fy_g = c.f_y / c.gamma_M;
  const bool hollow_or_i = c.shape == SHAPE_I || c.shape == SHAPE_RHS;
  if (c.printing) {
    Print_OLI_Text(c.doc, "%s╬_Biegung und Querkraft", Line_Prefix);
    if (c.T_t != 0.0) Print_OLI_Text(c.doc, "/Torsion");
    Print_OLI_Text(c.doc, "\n");
  }
  // Shear along z lowers bending about y, as both act in the same plane. The label grows only when
  // a reduction really takes place.
  if (c.rho_z > 0.001) {
    Append_Label(c.label_My, "V,");
    if (c.shape == SHAPE_CHS) {
      c.M_y_Rd = (1.0 - c.rho_z) * p->W_pl_y * fy_g;
      if (c.printing) {
        Print_OLI_Text(c.doc, "%s", Line_Prefix);
        Print_OLI_Text(c.doc, "M╬\\%sRd╬r = W╬\\pl╬r%s(1-╦)%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n",
                       c.label_My, Mult_Dot, Mult_Dot, c.M_y_Rd / 1e6);
      }
    } else {
      double W_V = 0.0;
      if (c.shape == SHAPE_FLAT) {
        // In a flat the whole section carries the shear, so the whole modulus is reduced.
        W_V = (1.0 - c.rho_z) * p->W_pl_y;
        if (c.printing) {
          Print_OLI_Text(c.doc, "%s", Line_Prefix);
          Print_OLI_Text(c.doc, "z-Ri:  W╬\\V,y╬r = (1-╦╬\\z╬r)%sW╬\\pl,y╬r = %.2lf cm·\n",
                         Mult_Dot, W_V / 1e3);
        }
      } else {
        // The flanges about the centroid carry no shear.
        const double W_f = p->b_fo * p->t_fo * (p->z_s - p->t_fo / 2) +
                           p->b_fu * p->t_fu * (p->h - p->z_s - p->t_fu / 2);
        // What the flanges do not supply is the web's share, and only that share is reduced. With
        // W_pl,y = 600 cm³, of which 480 come from the flanges, the web has 120, and rho_z = 0.25
        // leaves 600 - 30 = 570 cm³.
        const double W_w = p->W_pl_y - W_f;
        W_V = p->W_pl_y - c.rho_z * W_w;
        if (c.printing) {
          Print_OLI_Text(c.doc, "%s", Line_Prefix);
          Print_OLI_Text(c.doc, c.shape == SHAPE_I ? "Steg:  " : "z-Ri:  ");
          Print_OLI_Text(c.doc,
                         "W╬\\V,y╬r = W╬\\pl,y╬r - ╦╬\\z╬r%sW╬\\pl,w╬r = %.2lf cm·,  W╬\\pl,w╬r = "
                         "W╬\\pl,y╬r-W╬\\pl,y,f╬r = %.2lf cm·,  W╬\\pl,y,f╬r = "
                         "2%sb╬\\f╬r%st╬\\f╬r%sz╬\\f╬r = %.2lf cm·\n",
                         Mult_Dot, W_V / 1e3, W_w / 1e3, Mult_Dot, Mult_Dot, Mult_Dot, W_f / 1e3);
        }
      }
      c.M_y_Rd = W_V * fy_g;
      if (c.printing) {
        Print_OLI_Text(c.doc, "%s", Line_Prefix);
        Print_OLI_Text(c.doc, "  ê  ");
        Print_OLI_Text(c.doc, "M╬\\%sy,Rd╬r = W╬\\V,y╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n",
                       c.label_My, Mult_Dot, c.M_y_Rd / 1e6);
      }
    }
  }
  // A tube is left out because its M_z is part of the resultant M_y and zero by now.
  if (c.rho_y > 0.001 && c.shape != SHAPE_CHS) {
    Append_Label(c.label_Mz, "V,");
    double W_V = 0.0;
    if (c.printing) Print_OLI_Text(c.doc, "%s", Line_Prefix);
    if (c.shape == SHAPE_FLAT) {
      W_V = (1.0 - c.rho_y) * p->W_pl_z;
      if (c.printing)
        Print_OLI_Text(c.doc, "y-Ri:  W╬\\V,z╬r = (1-╦╬\\y╬r)%sW╬\\pl,z╬r = %.2lf cm·\n", Mult_Dot,
                       W_V / 1e3);
    } else if (hollow_or_i) {
      // Each flange bends about its own middle and supplies b²t/4: 100 by 10 gives 25 cm³, so two
      // of them give 50. The rest of W_pl,z is not reduced for V_y.
      const double W_f = (p->b_fo * p->b_fo * p->t_fo + p->b_fu * p->b_fu * p->t_fu) / 4;
      W_V = p->W_pl_z - c.rho_y * W_f;
      if (c.printing) {
        Print_OLI_Text(c.doc, c.shape == SHAPE_I ? "Flansche:  " : "y-Ri:  ");
        Print_OLI_Text(
            c.doc,
            "W╬\\V,z╬r = W╬\\pl,z╬r - ╦╬\\y╬r%sW╬\\pl,z,f╬r = %.2lf cm·,  W╬\\pl,z,f╬r = "
            "2%sb╬\\f╬r%st╬\\f╬r%sb╬\\f╬r/4 = %.2lf cm·\n",
            Mult_Dot, W_V / 1e3, Mult_Dot, Mult_Dot, Mult_Dot, W_f / 1e3);
      }
    }
    c.M_z_Rd = W_V * fy_g;
    if (c.printing)
      Print_OLI_Text(c.doc, "%s  ê  M╬\\%sz,Rd╬r = W╬\\V,z╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kNm\n",
                     Line_Prefix, c.label_Mz, Mult_Dot, c.M_z_Rd / 1e6);
  }
}

// ",  n = |N_Ed|/N_Rd = ..." of the derivations.
void Print_n(const Plastic_Check &c, double n) {
  Print_OLI_Text(c.doc, ",  n = |N╬\\Ed╬r|/N╬\\%sRd╬r = %.3lf", c.label_N, n);
}

// ",  a = (A - A_part)/A = ... ≤ 0.5" and the line end; part is "f" or "w".
void Print_a(const Plastic_Check &c, const char *part, double a) {
  Print_OLI_Text(c.doc, ",  a = (A╬\\%s╬r-A╬\\%s╬r)/A╬\\%s╬r = %.3lf ¾ 0.5\n", c.label_A, part,
                 c.label_A, a);
}

// "A_f = 2·b_f·t_f·(1-ρ_y) = ... cm²,  A_red = ... cm²" on a new line.
void Print_A_f(const Plastic_Check &c, double A_f) {
  Print_OLI_Text(c.doc, "%s  A╬\\f╬r = 2%sb╬\\f╬r%st╬\\f╬r", Line_Prefix, Mult_Dot, Mult_Dot);
  if (c.rho_y > 0.001) Print_OLI_Text(c.doc, "%s(1-╦╬\\y╬r)", Mult_Dot);
  Print_OLI_Text(c.doc, " = %.2lf cm²", A_f / 100);
  Print_OLI_Text(c.doc, ",  A╬\\%s╬r = %.2lf cm²", c.label_A, c.A_red / 100);
}

// a of the flanges or web: (A_red - part)/A_red, at most 0.5.
double Area_Ratio(double A_red, double part) {
  if (A_red <= 0) return 0.0;
  // With A_red = 5000 mm², a part of 3000 gives 0.4, while a part of 2000 gives 0.6 and is cut to
  // 0.5. This cap also keeps the divisors 1 - a and 1 - 0.5a below well away from zero.
  return std::min((A_red - part) / A_red, 0.5);
}

// The bending resistances reduced for normal force (EN 1993-1-1 6.2.9.1).
void Reduce_Bending_For_Normal_Force(Plastic_Check &c) {
  const Profile_Record *p = c.p;
  const double fy_g = c.f_y / c.gamma_M;
  // Measured against the resistance that is left after shear and torsion. The normal-force check
  // has passed before, so n is not above 1 apart from rounding.
  const double n = c.N_Rd > VANISHED ? fabs(c.N) / c.N_Rd : NO_RESISTANCE;
  const bool derive = c.printing && c.detail >= 2;
  const double h_w = p->h - p->t_fo - p->t_fu;
  const double rho_y = Effective(c.rho_y), rho_z = Effective(c.rho_z);
  // Flange area and A_red both carry the shear reduction, so their ratio describes the section
  // that is still available.
  const double A_f = (p->b_fo * p->t_fo + p->b_fu * p->t_fu) * (1.0 - rho_y);
  const double a = Area_Ratio(c.A_red, A_f);
  if (c.printing) Print_OLI_Text(c.doc, "%s╬_Biegung und Normalkraft\n", Line_Prefix);

  for (int axis = 0; axis < 2; axis++) {
    const bool y = axis == 0;
    // An axis without a moment is skipped; its resistance is not needed by the bending check.
    if ((y ? c.M_y : c.M_z) == 0.0) continue;
    if (!y && c.shape == SHAPE_CHS) continue;
    if (c.printing)
      Print_OLI_Text(c.doc,
                     y ? "%sAbminderung M╬\\y╬r:  " : "%sAbminderung M╬\\z╬r:  ", Line_Prefix);
    double f = 1.0;
    switch (c.shape) {
    case SHAPE_FLAT:
      // Half the normal-force resistance used, n = 0.5, leaves 0.75 of the bending resistance.
      f = n * n <= 1.0 ? 1.0 - n * n : 0.0;
      if (derive) {
        Print_OLI_Text(c.doc,
                       y ? "f╬\\N,y╬r = 1-n² = %.3lf  %s  1" : "f╬\\N,z╬r = 1-n² = %.3lf  %s  1", f,
                       Relation_Sign_LE((float)f, 1.0f));
        Print_n(c, n);
        Print_OLI_Text(c.doc, "  ê  ");
      }
      break;
    case SHAPE_CHS: {
      // The exponent 1.7 belongs to the round tube; n = 0.5 leaves about 0.69 here, less than a
      // flat keeps.
      const double n17 = pow(n, 1.7);
      f = n17 <= 1.0 ? 1.0 - n17 : 0.0;
      if (derive) {
        Print_OLI_Text(c.doc, "f╬\\N,y╬r = 1-n╬/1.7╬r = %.3lf  %s  1", f,
                       Relation_Sign_LE((float)f, 1.0f));
        Print_n(c, n);
        Print_OLI_Text(c.doc, "\n%s  ê  ", Line_Prefix);
      }
      break;
    }
    case SHAPE_RHS: {
      // EN 1993-1-1 (6.39) and (6.40) with a_w and a_f.
      const double A_w = 2 * h_w * p->t_w * (1.0 - rho_z);
      // Bending about y takes a from the flange area and bending about z from the web area,
      // because a is the share of the other plates.
      const double a_axis = y ? a : Area_Ratio(c.A_red, A_w);
      // With n = 0.4 and a = 0.4 the factor is 0.6/0.8 = 0.75. A small n can give more than 1, for
      // instance 0.9/0.75 = 1.2 with n = 0.1 and a = 0.5, and is cut to 1 because normal force
      // must not add bending resistance. The raw value is kept for printing.
      const double raw = (1.0 - n) / (1.0 - 0.5 * a_axis);
      f = std::min(std::max(raw, 0.0), 1.0);
      if (derive) {
        Print_OLI_Text(c.doc,
                       y ? "f╬\\N,y╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1"
                         : "f╬\\N,z╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1",
                       Mult_Dot, raw, Relation_Sign_LE((float)raw, 1.0f));
        if (raw > 1.001) Print_OLI_Text(c.doc, y ? " ê f╬\\N,y╬r = 1" : " ê f╬\\N,z╬r = 1");
        Print_n(c, n);
        if (y) {
          Print_a(c, "f", a_axis);
          Print_A_f(c, A_f);
        } else {
          Print_a(c, "w", a_axis);
          Print_OLI_Text(c.doc, "%s  A╬\\w╬r = 2%sh╬\\w╬r%st╬\\w╬r", Line_Prefix, Mult_Dot,
                         Mult_Dot);
          if (c.rho_z > 0.001) Print_OLI_Text(c.doc, "%s(1-╦╬\\z╬r)", Mult_Dot);
          Print_OLI_Text(c.doc, " = %.2lf cm²", A_w / 100);
          Print_OLI_Text(c.doc, ",  A╬\\%s╬r = %.2lf cm²", c.label_A, c.A_red / 100);
        }
        Print_OLI_Text(c.doc, "  ê  ");
      }
      break;
    }
    default: // I shapes, EN 1993-1-1 (6.33) to (6.38)
      if (y) {
        const double A_w = h_w * p->t_w * (1.0 - rho_z);
        // Below both limits the normal force is so small that bending about y is not reduced at
        // all. With N_Rd = 1000 kN and a web worth 300 kN the limit is min(250, 150) = 150 kN.
        const double N_lim = std::min(0.25 * c.N_Rd, 0.5 * A_w * fy_g);
        const bool small = fabs(c.N) <= N_lim + 0.001;
        const double raw = (1.0 - n) / (1.0 - 0.5 * a);
        f = small ? 1.0 : std::min(std::max(raw, 0.0), 1.0);
        if (derive) {
          Print_OLI_Text(c.doc,
                         "N╬\\c,lim╬r = min(0.25%sN╬\\%sRd╬r, 0.5%sA╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r) = "
                         "%.2lf kN",
                         Mult_Dot, c.label_N, Mult_Dot, Mult_Dot, N_lim / 1e3);
          Print_OLI_Text(c.doc, ",  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r", Mult_Dot);
          if (c.rho_z > 0.001) Print_OLI_Text(c.doc, "%s(1-╦╬\\z╬r)", Mult_Dot);
          Print_OLI_Text(c.doc, " = %.2lf cm²", A_w / 100);
          Print_OLI_Text(c.doc, "\n");
          if (small) {
            Print_OLI_Text(c.doc, "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r:  f╬\\N,y╬r = 1  ê  ", Line_Prefix);
          } else {
            Print_OLI_Text(
                c.doc, "%s  N╬\\Ed╬r > N╬\\c,lim╬r:  f╬\\N,y╬r = (1-n)/(1-0.5%sa) = %.3lf  %s  1",
                Line_Prefix, Mult_Dot, raw, Relation_Sign_LE((float)raw, 1.0f));
            if (raw > 1.001) Print_OLI_Text(c.doc, " ê f╬\\N,y╬r = 1");
            Print_n(c, n);
            Print_a(c, "f", a);
            Print_A_f(c, A_f);
            Print_OLI_Text(c.doc, "  ê  ");
          }
        }
      } else {
        const double A_w = h_w * p->t_w * (1.0 - rho_y);
        const double N_lim = A_w * fy_g;
        const bool small = fabs(c.N) <= N_lim + 0.001 || n <= a + 0.001;
        double r = 0.0;
        if (!small) {
          // Only the part of n beyond a counts: n = 0.6 and a = 0.4 give q = 1/3, r = 0.111 and f
          // = 0.889. The reduction therefore sets in gently. When the force is small, f keeps its
          // starting value 1.
          const double q = (n - a) / (1.0 - a);
          r = q * q;
          f = r > 1.0 ? 0.0 : 1.0 - r;
        }
        if (derive) {
          Print_OLI_Text(c.doc, "N╬\\c,lim╬r = A╬\\w╬r%sf╬\\y╬r/└╬\\M0╬r = %.2lf kN", Mult_Dot,
                         N_lim / 1e3);
          Print_OLI_Text(c.doc, ",  A╬\\w╬r = h╬\\w╬r%st╬\\w╬r", Mult_Dot);
          if (c.rho_y > 0.001) Print_OLI_Text(c.doc, "%s(1-╦╬\\y╬r)", Mult_Dot);
          Print_OLI_Text(c.doc, " = %.2lf cm²", A_w / 100);
          Print_OLI_Text(c.doc, "\n");
          if (small) {
            Print_OLI_Text(c.doc, "%sN╬\\Ed╬r ¾ N╬\\c,lim╬r oder n ¾ a:  f╬\\N,z╬r = 1  ê  ",
                           Line_Prefix);
          } else {
            Print_OLI_Text(c.doc,
                           "%s  N╬\\Ed╬r > N╬\\c,lim╬r und n > a:  f╬\\N,z╬r = 1-((n-a)/(1-a))² = "
                           "%.3lf  %s  1",
                           Line_Prefix, f, Relation_Sign_LE((float)f, 1.0f));
            Print_n(c, n);
            Print_a(c, "f", a);
            Print_A_f(c, A_f);
            Print_OLI_Text(c.doc, "%s  ê  ", Line_Prefix);
          }
        }
      }
      break;
    }
    // A reference into the check, so the factor acts on the stored resistance and comes on top of
    // the reduction for shear.
    double &M_Rd = y ? c.M_y_Rd : c.M_z_Rd;
    char *label = y ? c.label_My : c.label_Mz;
    M_Rd *= f;
    // The index "N," is added only for a real reduction, so a factor of 1 leaves the label alone.
    if (f < 1.0) Append_Label(label, "N,");
    if (c.printing) {
      Print_OLI_Text(c.doc,
                     y ? "M╬\\%sy,Rd╬r = M╬\\pl,y,Rd╬r%sf╬\\N,y╬r = %.2lf kNm"
                       : "M╬\\%sz,Rd╬r = M╬\\pl,z,Rd╬r%sf╬\\N,z╬r = %.2lf kNm",
                     label, Mult_Dot, M_Rd / 1e6);
      Print_OLI_Text(c.doc, y ? ",  f╬\\N,y╬r = %.3lf" : ",  f╬\\N,z╬r = %.3lf", f);
      Print_OLI_Text(c.doc, "\n");
    }
  }
}

// One bending term (|M|/M_Rd)^exponent, 1000 for a vanished resistance.
double Bending_Term(double M, double M_Rd, double exponent) {
  if (M_Rd <= VANISHED) return NO_RESISTANCE;
  // The exponent acts on the ratio before the terms are added; a ratio of 0.5 with exponent 2
  // counts only 0.25.
  return pow(fabs(M) / M_Rd, exponent);
}

// The bending check (EN 1993-1-1 (6.41) for biaxial bending).
void Check_Bending(Plastic_Check &c) {
  if (c.printing) Print_OLI_Text(c.doc, "%s╬_Biegung\n", Line_Prefix);
  double U_M = 0.0;
  const bool both = c.M_y != 0.0 && c.M_z != 0.0 && c.shape != SHAPE_CHS;
  if (both) {
    double n = 0.0;
    // Taken afresh from N and the reduced N_Rd, and left at zero without a normal force, where the
    // ratio is not needed.
    if (c.N != 0.0) n = c.N_Rd > VANISHED ? fabs(c.N) / c.N_Rd : NO_RESISTANCE;
    double alpha = 1.0, beta = 1.0;
    switch (c.shape) {
    case SHAPE_RHS:
      // 1.66/(1 - 1.13 n²) within 1 and 6; a negative denominator gives 1.
      alpha = 1.66 / (1.0 - 1.13 * n * n);
      if (!(alpha >= 1.0)) alpha = 1.0;
      // The exponent rises steeply with n: 1.66 at n = 0, about 2.31 at 0.5, and about 19.6 at
      // 0.9, where this limit holds it at 6.
      if (alpha > 6.0) alpha = 6.0;
      beta = alpha;
      break;
    case SHAPE_I:
      alpha = 2.0;
      // beta follows 5n but not below 1, so n = 0.1 gives 1 and n = 0.4 gives 2.
      beta = n < 0.2 ? 1.0 : std::max(5.0 * n, 1.0);
      break;
    // A flat keeps both exponents at 1, so its two ratios are simply added.
    default:
      break;
    }
    const double t_y = Bending_Term(c.M_y, c.M_y_Rd, alpha);
    const double t_z = Bending_Term(c.M_z, c.M_z_Rd, beta);
    U_M = std::max(Snap_Utilisation(t_y + t_z), 0.0);
    if (c.doc) {
      Print_Check_Head(c);
      if (c.shape == SHAPE_FLAT)
        Print_OLI_Text(c.doc, "|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r + |M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r", c.label_My,
                       c.label_Mz);
      else
        Print_OLI_Text(c.doc, "(|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r)╬/║╬r + (|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r)╬/╗╬r",
                       c.label_My, c.label_Mz);
      if (c.detail >= 1) Print_OLI_Text(c.doc, " = %.3lf + %.3lf", t_y, t_z);
      Print_Check_Tail(c.doc, U_M);
      Print_OLI_Text(c.doc, "\n");
      if (c.detail >= 1 && c.shape != SHAPE_FLAT) {
        Print_OLI_Text(c.doc, "%s  mit ║ = %.2lf,  ╗ = %.2lf", Line_Prefix, alpha, beta);
        if (c.shape == SHAPE_I) Print_OLI_Text(c.doc, " = 5%sn ‗ 1", Mult_Dot);
        Print_OLI_Text(c.doc, "\n");
      }
    }
  } else if (c.M_y != 0.0) {
    U_M = Utilisation(c.M_y, c.M_y_Rd);
    if (c.doc) {
      Print_Check_Line(c, "|M╬\\y,Ed╬r|/M╬\\%sy,Rd╬r", c.label_My, U_M);
    }
  } else {
    // Only bending about z is left here, because the caller returns earlier when both moments are
    // zero.
    U_M = Utilisation(c.M_z, c.M_z_Rd);
    if (c.doc) {
      Print_Check_Line(c, "|M╬\\z,Ed╬r|/M╬\\%sz,Rd╬r", c.label_Mz, U_M);
    }
  }
  c.U = std::max(c.U, U_M);
}

// Torsion, shear, normal force and bending; the utilisation is left in c.U
// (-1 when the normal-force resistance vanished).
void Run_Checks(Plastic_Check &c) {
  // A failed check returns at once with its utilisation in c.U, so the later actions are then
  // neither verified nor printed.
  if (c.T_t != 0.0 && !Check_Torsion(c)) return;
  const bool shear = c.V_y != 0.0 || c.V_z != 0.0;
  // Has to precede the shear check, which otherwise would use the resistances without torsion.
  if (c.T_t != 0.0 && shear) Reduce_Shear_For_Torsion(c);
  if (shear && !Check_Shear(c)) return;
  // With shear or torsion alone the check is complete here; reduction factors would have nothing
  // to act on.
  if (c.N == 0.0 && c.M_y == 0.0 && c.M_z == 0.0) return;
  Calc_Shear_Reduction_Factors(c);
  if (c.N != 0.0 && (c.rho_y > 0.001 || c.rho_z > 0.001) && !Reduce_Normal_Force_For_Shear(c)) {
    // Overwrites the utilisation of the earlier checks on purpose: a negative value cannot come
    // from a ratio, so the entry function can recognise the case.
    c.U = -1.0;
    return;
  }
  if (c.N != 0.0 && !Check_Normal_Force(c)) return;
  if (c.M_y == 0.0 && c.M_z == 0.0) return;
  // Sets the bending resistances outright, while the next step multiplies them; in the other order
  // the factor for normal force would be lost.
  if (c.rho_y > 0.001 || c.rho_z > 0.001) Reduce_Bending_For_Shear(c);
  if (c.N != 0.0) Reduce_Bending_For_Normal_Force(c);
  Check_Bending(c);
}

} // namespace

// Returns 2 for a missing or refused profile and 0 otherwise. A 0 does not mean that the section
// holds: an overloaded one also returns 0, and the verdict lies in U and U_max.
int Check_Cross_Section_Plastic(Profile_Record *profile, double gamma_M, int verify, double N,
                                double M_y, double M_z, double V_y, double V_z, double T_t,
                                double T_omega, double B, double *U_max, double *U, double *U_ct,
                                FILE *document, int detail) {
  // Cleared before anything can return, so early exits do not leave old values. A refusal after
  // the c/t check keeps that ratio in U_ct and U_max.
  if (U_max) *U_max = 0.0;
  if (U) *U = 0.0;
  if (U_ct) *U_ct = 0.0;
  if (!profile) return 2;
  double forces[CUT_FORCE_COUNT] = {N, M_y, M_z, V_y, V_z, T_t, T_omega, B};
  Clear_Small_Cut_Forces(forces, CUT_UNITS_N);

  // Zeroes every working value; the steps rely on this for the reduction factors, the utilisation
  // and the empty label_A.
  Plastic_Check c = {};
  c.p = profile;
  c.shape = Shape_Group(profile);
  c.gamma_M = gamma_M;
  c.f_y = profile->material.design_fy;
  c.N = forces[CUT_N];
  c.M_y = forces[CUT_MY];
  c.M_z = forces[CUT_MZ];
  c.V_y = forces[CUT_VY];
  c.V_z = forces[CUT_VZ];
  c.T_t = forces[CUT_TT];
  c.T_omega = forces[CUT_TW];
  c.B = forces[CUT_B];
  c.doc = document;
  c.detail = detail;
  c.printing = document && detail >= 1;
  // label_A is left out because it must stay empty until the area is reduced.
  for (char *label : {c.label_N, c.label_My, c.label_Mz, c.label_Vy, c.label_Vz})
    snprintf(label, LABEL_SIZE, "pl,");

  if (verify && Cut_Forces_Are_Zero(forces)) {
    if (c.printing)
      Print_OLI_Text(document, "%sSchnittgrößen = 0: Nachweis nicht erforderlich %s\n", Line_Prefix,
                     Verdict_Violet_Mark());
    return 0;
  }
  if (Refuse_Profile(c)) return 2;
  // Without verification only the resistances are computed and printed for the actions given. The
  // utilisation slots stay at zero.
  if (!verify) {
    Calc_Resistances(c);
    if (c.printing) Print_Resistances(c);
    return 0;
  }

  // Classification (not needed for a flat) and the header.
  double U_max_value = 0.0;
  if (U_ct && c.shape != SHAPE_FLAT) {
    *U_ct = Calc_CT_Utilisation_For_Method(profile, 1, -c.N, -c.M_y, -c.M_z, gamma_M, 0, 0,
                                           document, detail);
    // The c/t ratio enters U_max only; U stays the pure strength utilisation. A flat leaves U_ct
    // at zero.
    U_max_value = std::max(U_max_value, *U_ct);
    if (U_max) *U_max = U_max_value;
    if (document && detail >= 2 && *U_ct > 0.001) Add_OLI_Space_Before(0.3);
  }
  if (c.shape == SHAPE_CHS) {
    // The shear forces and moments of a tube act as resultants.
    const bool both_V = fabs(c.V_y) > 0.001 && fabs(c.V_z) > 0.001;
    const bool both_M = fabs(c.M_y) > 0.001 && fabs(c.M_z) > 0.001;
    // 30 and 40 kN give 50 kN. From here on one shear force and one moment describe the tube, so
    // the later steps need only their z and y branches.
    c.V_z = sqrt(c.V_z * c.V_z + c.V_y * c.V_y);
    c.M_y = sqrt(c.M_z * c.M_z + c.M_y * c.M_y);
    c.V_y = c.M_z = 0.0;
    if (c.printing && (both_V || both_M)) {
      Print_OLI_Text(document, "%sKreis-Hohlprofil:  ", Line_Prefix);
      if (both_V)
        Print_OLI_Text(document, "V = (V╬\\y╬r²+V╬\\z╬r²)╬/1/2╬r = %.2lf kN", c.V_z / 1e3);
      if (both_V && both_M) Print_OLI_Text(document, ",  ");
      if (both_M)
        Print_OLI_Text(document, "M = (M╬\\y╬r²+M╬\\z╬r²)╬/1/2╬r = %.2lf kNm", c.M_y / 1e6);
      Print_OLI_Text(document, "\n");
    }
  }
  const bool header = c.printing;
  if (header) Print_Header(c);

  if (c.shape == SHAPE_I) {
    FILE *class_doc = detail >= 1 ? document : nullptr;
    // Only normal stresses call for a section class, so pure shear or torsion skips this test. A
    // nonzero result means that the plastic check may not be used, and the profile is refused.
    if ((c.N != 0.0 || c.M_y != 0.0 || c.M_z != 0.0) &&
        Check_Class_For_Method(profile, 1, -c.N, -c.M_y, -c.M_z, gamma_M, 0, 0, class_doc, 1)) {
      if (header)
        Print_OLI_Text(document, "%sNachweis nicht möglich %s\n", Line_Prefix, Verdict_Red_Mark());
      return 2;
    }
    // Takes the clear web height between the flanges, and is needed only when a shear force is
    // present.
    if ((c.V_y != 0.0 || c.V_z != 0.0) &&
        Check_Shear_Buckling(profile->h - profile->t_fo - profile->t_fu, profile->t_w,
                             profile->material.design_fy, profile->material.E, class_doc, 1))
      return 2;
  }
  // An open or rectangular hollow section with warping forces is refused, because the checks below
  // have no term for them. Flats and tubes go on without them after a note.
  if (c.T_omega != 0.0 || c.B != 0.0) {
    if (c.shape == SHAPE_I || c.shape == SHAPE_RHS) {
      if (header)
        Print_OLI_Text(document,
                       "%sWölbkrafttorsion: Nachweis nach EC 3-1-1, %s nicht möglich %s\n",
                       Line_Prefix, Warping_Clause_Text(), Verdict_Red_Mark());
      return 2;
    }
    if (header)
      Print_OLI_Text(document,
                     c.shape == SHAPE_CHS
                         ? "%sHohlprofil: Wölbkrafttorsion wird nach EC 3-1-1, %s nicht "
                           "berücksichtigt.\n"
                         : "%sFlachstahl: Wölbkrafttorsion wird nach EC 3-1-1, %s nicht "
                           "berücksichtigt.\n",
                     Line_Prefix, Warping_Clause_Text());
    // Cleared only after the header has been printed, so the document still lists the forces that
    // are dropped.
    c.T_omega = c.B = 0.0;
  }

  Calc_Resistances(c);
  if (c.printing) Print_Resistances(c);
  Run_Checks(c);

  // The negative value replaces even a larger c/t ratio, so a caller that reads only U_max notices
  // the failure too. Otherwise the larger value counts: c/t 0.9 and strength 0.7 give U_max = 0.9
  // and U = 0.7.
  if (c.U < 0.0) {
    // The caller sees a vanished resistance as a failure in both outputs.
    U_max_value = c.U;
  } else {
    U_max_value = std::max(U_max_value, c.U);
  }
  if (U) *U = c.U;
  if (U_max) *U_max = U_max_value;
  return 0;
}
