// Basic component 2: the column web in transverse compression (EN 1993-1-8
// 6.2.6.2, stiffeners to EN 1993-1-5 6 and 9).
#include "stahl_ec3/anschluss/components/gk2_column_web_compression.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "material/weld.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/anschluss/components/common/component_calc.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/components/web_plate_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_class.h"
#include "zeklib/zekmode.h"

namespace {

// Computes the transverse compression resistance of a column web, or of a beam web in
// Beam_Web_Mode. Prepare must run first: it takes values from the profile, fills and clamps inputs
// and forms the design strengths that Compute reads. Compute passes one Run through the web
// plates, effective width, stress reduction, shear interaction and plate buckling, then applies
// weld limits and stiffeners. The helpers calculate and print in the same pass, so document and
// detail travel with the data. Weld_Governs is a shared flag that is set to 1 here and not reset.
const double INPUT_LIMIT = 0.01;
// BOUND is the tolerance for comparing computed values and for treating a number as zero.
// INPUT_LIMIT is ten times coarser; it decides whether an input counts as given and whether a weld
// resistance is really the lower one.
const double BOUND = 0.001;
const double SQRT2 = 1.4142135623730951;

int Boxes(const int *message_box) {
  // Message boxes need a non-null pointer, a non-zero flag and Refresh_Mode switched off, so a
  // recalculation in refresh mode opens none.
  return message_box && *message_box && !Refresh_Mode ? 1 : 0;
}

// A section title: emphasised above level 1, plain with a colon at level 1.
void Title(FILE *document, int detail, const char *title) {
  // The guard sits in here so that callers can place titles without testing document and detail
  // themselves.
  if (!document || detail < 1) return;
  if (detail > 1)
    Print_OLI_Text(document, "%s╬H%s\n", Line_Prefix, title);
  else
    Print_OLI_Text(document, "%s%s:\n", Line_Prefix, title);
}

double Filler_fu(const Gk2_Column_Web_Compression_Record *r) {
  // 0 stands for "no filler metal entered". It is returned for EC3_NAD_Version 0 even when the
  // record asks for filler metal.
  return EC3_NAD_Version != 0 && r->Use_Filler_Metal ? r->f_u_FM : 0.0;
}

// A plate of the column material at thickness t, the second plate of a weld.
Plate_Record Column_Plate(const Gk2_Column_Web_Compression_Record *r, double t) {
  Plate_Record plate;
  Init_Plate_Record(&plate);
  // Steel strength depends on thickness, so the material is taken over for t instead of being
  // copied as it stands for the web.
  Copy_Steel_Material_For_Thickness(&r->Web_Material, &plate.material, t);
  plate.t = t;
  return plate;
}

enum { WELD_BUTT, WELD_SIMPLIFIED, WELD_DIRECTIONAL };

// The weld-strength kind: a throat as thick as the plate is a butt weld.
int Weld_Kind(const Gk2_Column_Web_Compression_Record *r, double a, double t) {
  // The tolerance matches Prepare, which sets a web-plate throat within 0.01 mm of the plate
  // thickness equal to it. With t = 10, a = 10 is a butt weld, while a = 5 goes by Weld_Method.
  if (a > t - BOUND) return WELD_BUTT;
  return r->Weld_Method == 1 ? WELD_SIMPLIFIED : WELD_DIRECTIONAL;
}

double Weld_Strength(const Gk2_Column_Web_Compression_Record *r, int kind, const Plate_Record *p1,
                     const Plate_Record *p2, FILE *document, int detail) {
  // At detail 0 the document is withheld, so the strength routines compute without printing. The
  // result is a stress, which callers multiply by throat and length.
  FILE *doc = detail > 0 ? document : nullptr;
  const double fu = Filler_fu(r);
  if (kind == WELD_BUTT) return Calc_Butt_Weld_Strength(p1, p2, fu, r->gamma_M2, doc, detail);
  if (kind == WELD_SIMPLIFIED)
    return Calc_Fillet_Weld_Shear_Strength(p1, p2, fu, r->gamma_M2, doc, detail);
  return Calc_Fillet_Weld_Strength_Cond1(p1, p2, fu, r->gamma_M2, doc, detail);
}

// The weld of one web plate along l: F_w in N, its derivation printed.
double Web_Plate_Weld(const Gk2_Column_Web_Compression_Record *r, double l, FILE *document,
                      int detail) {
  // The partner plate takes the thinner of web plate and column flange, which fixes the thickness
  // used for its material strength.
  const Plate_Record second = Column_Plate(r, std::min(r->Web_Plate.t, r->t_fc));
  const int kind = Weld_Kind(r, r->a_s, r->Web_Plate.t);
  const double f = Weld_Strength(r, kind, &r->Web_Plate, &second, document, detail);
  // The directional strength belongs to a stress inclined to the throat, hence the division by √2.
  // With f = 200 N/mm², a = 5 mm and l = 200 mm the weld carries 200 kN, or 141.4 kN by the
  // directional method. The result is for one plate.
  double F_w = f * r->a_s * l;
  if (kind == WELD_DIRECTIONAL) F_w /= SQRT2;
  if (document && detail >= 1) {
    Print_OLI_Text(document,
                   "%swirksame Länge der Schweißnaht am Stegblech l╬\\eff╬r = b╬\\eff,c╬r = "
                   "%.1lf mm\n",
                   Line_Prefix, l);
    Print_OLI_Text(document,
                   "%sTragfähigkeit der Schweißnaht am Stegblech:  F╬\\w,Rd╬r = ", Line_Prefix);
    if (kind == WELD_BUTT)
      Print_OLI_Text(document, "f╬\\sw,d╬r%sa%sl╬\\eff╬r = ", Mult_Dot, Mult_Dot);
    else if (kind == WELD_SIMPLIFIED)
      Print_OLI_Text(document, "f╬\\vw,d╬r%sa%sl╬\\eff╬r = ", Mult_Dot, Mult_Dot);
    else
      Print_OLI_Text(document, "f╬\\1w,d╬r%sa%sl╬\\eff╬r/2╬/1/2╬r = ", Mult_Dot, Mult_Dot);
    Print_OLI_Text(document, "%.2lf kN", F_w * 0.001);
    if (detail > 1) Print_OLI_Text(document, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", r->a_s, l);
    Print_OLI_Text(document, "\n");
  }
  return F_w;
}

// The state of one COMPUTE run.
struct Run {
  Gk2_Column_Web_Compression_Record *r;
  FILE *doc;
  int detail;
  double h_wc, f_y, E, t_w;
  int n;            // web plates counted
  int contact;      // web plates lie on the column web
  double delta_F;   // resistance of one web plate without contact
  double F0, F1, F; // unstiffened resistances
  int omega_applied;
};

// Step 1: web plates, in contact (thicker web) or welded to the flanges.
void Web_Plates(Run *u) {
  Gk2_Column_Web_Compression_Record *r = u->r;
  FILE *doc = u->doc;
  const int detail = u->detail;
  const Plate_Record &p = r->Web_Plate;
  // With EC3_NAD_Version 0 a plate always counts as lying on the web. Otherwise its width decides:
  // up to d_c it lies on the web, and wider means it is welded to the flanges.
  u->contact = EC3_NAD_Version == 0 || p.b < r->d_c + BOUND;
  if (doc && detail >= 1)
    Print_OLI_Text(doc, "%sVerstärkung des Stegs durch %d Stegblech%s\n", Line_Prefix, u->n,
                   u->n > 1 ? "e" : "");
  if (u->contact) {
    // Each plate adds half its thickness, and no more than half the web thickness. With t_wc = 10,
    // one 8 mm plate gives 14 mm and two 12 mm plates give 10 + 0.5 · 2 · 10 = 20 mm.
    u->t_w = r->t_wc + 0.5 * u->n * std::min(p.t, r->t_wc);
    if (doc && detail >= 1) {
      Print_OLI_Text(doc, "%sStegblech an den Stützensteg geschweißt%s\n", Line_Prefix,
                     EC3_NAD_Version ? " (Kontakt)" : "");
      if (detail > 1 && p.t > r->t_wc + 0.1)
        Print_OLI_Text(doc,
                       "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n",
                       Line_Prefix, r->t_wc);
      if (detail > 1)
        Print_OLI_Text(doc, "%swirksame Stegdicke t╬\\w╬r = t╬\\w╬r+0.5%s%d%st╬\\s╬r = %.1lf mm\n",
                       Line_Prefix, Mult_Dot, u->n, Mult_Dot, u->t_w);
    }
    return;
  }
  if (doc && detail >= 1) {
    Print_OLI_Text(doc, "%sStegblech an die Flansche geschweißt (kein Kontakt)", Line_Prefix);
    if (u->n < 2) Print_OLI_Text(doc, ", 2 Stegbleche erforderlich %s", Verdict_Violet_Mark());
    Print_OLI_Text(doc, "\n");
  }
  if (u->n < 2) {
    if (doc && detail >= 1)
      Print_OLI_Text(doc, "%sStegblech wird nicht berücksichtigt  %s\n", Line_Prefix,
                     Verdict_Violet_Mark());
    // A single plate off the web is dropped. Setting n to 0 keeps it out of the later printout,
    // and delta_F stays 0, so nothing is added to the resistance.
    u->n = 0;
    return;
  }
  // One plate computed as a welded column web of its own.
  const double d = p.b - SQRT2 * r->a_s;
  // A butt-welded beam flange has no fillet legs to spread the load, so the leg is 0 there.
  const double w = r->a_b > r->t_fb - BOUND ? 0.0 : SQRT2 * r->a_b;
  double b_p = r->t_fb + 2.0 * (w + 2.5 * (r->t_fc + r->a_s / SQRT2));
  if (doc && detail >= 1)
    Print_OLI_Text(doc,
                   "%sBerechnung als geschweißter Stützensteg mit d╬\\c╬r = b╬\\s╬r = %.1lf mm, "
                   "t╬\\wc╬r = t╬\\s╬r = %.1lf mm, s╬\\c╬r = 2╬/1/2╬r%sa╬\\s╬r = %.1lf mm\n",
                   Line_Prefix, p.b, p.t, Mult_Dot, SQRT2 * r->a_s);
  if (r->Stiffeners_Present) {
    // The halving has to precede the shear and buckling factors, because both are calculated from
    // this width.
    b_p *= 0.5;
    if (doc && detail >= 1)
      Print_OLI_Text(doc, "%sStegsteifen vorhanden: b╬\\eff,c╬r/2 = %.1lf mm\n", Line_Prefix, b_p);
  }
  const double f_y = p.material.design_fy;
  double omega = 1.0;
  // Only beta from 0 to 2 switches the shear interaction on. A value outside that range, such as
  // -1 or 3, leaves omega at 1.
  if (r->beta > -BOUND && r->beta < 2.0 + BOUND) {
    if (doc && detail > 1)
      Print_OLI_Text(doc, "%s%sfläche A╬\\%s╬r = b╬\\s╬r%st╬\\s╬r = %.2lf cm²\n", Line_Prefix,
                     EC3_NAD_Version ? "Steg" : "Schub", EC3_NAD_Version ? "wp" : "vc", Mult_Dot,
                     p.b * p.t * 0.01);
    omega = Calc_Omega_Shear_Interaction(b_p, p.t, p.b * p.t, r->beta, doc, detail);
    // A negative factor would turn the plate's share into a deduction from the web's resistance,
    // so it is raised to 0.
    if (omega < 0.0) omega = 0.0;
  }
  const double rho = Calc_Web_Buckling_Rho(b_p, d, p.material.E, p.t, f_y, doc, detail);
  // One capped ratio covers both limits, yielding over γM0 and buckling over γM1. With rho = 0.8,
  // γM0 = 1.0 and γM1 = 1.1 it is 0.727 and buckling governs; a ratio of practically 1 or more is
  // set to 1, and yielding governs.
  double ratio = rho * r->gamma_M0 / r->gamma_M1;
  if (ratio > 1.0 - BOUND) ratio = 1.0;
  u->delta_F = ratio * omega * b_p * p.t * f_y / r->gamma_M0;
  if (doc && detail >= 1) {
    Print_OLI_Text(doc, "%sTragfähigkeit eines Stegblechs úF╬\\c,w,Rd╬r", Line_Prefix);
    if (ratio >= 1.0)
      Print_OLI_Text(doc, " = ð %s (k╬\\w╬r%sb╬\\eff,c╬r%st╬\\w╬r%sf╬\\y,w╬r) / └╬\\M0╬r", Mult_Dot,
                     Mult_Dot, Mult_Dot, Mult_Dot);
    else
      Print_OLI_Text(doc, " = ð %s (k╬\\w╬r%s╦%sb╬\\eff,c╬r%st╬\\w╬r%sf╬\\y,w╬r) / └╬\\M1╬r",
                     Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot);
    Print_OLI_Text(doc, " = %.2lf kN\n", u->delta_F * 0.001);
  }
  if (u->delta_F > BOUND && r->Welds_Counted && r->a_s > BOUND) {
    if (doc && detail >= 1) {
      if (p.b > r->d_c && !r->Stiffeners_Present)
        Print_OLI_Text(doc, "%sTragfähigkeit der Schweißnähte Stegblech-Stützenflansch:\n",
                       Line_Prefix);
      else
        Print_OLI_Text(doc, "%sTragfähigkeit der Schweißnaht am Stegblech:\n", Line_Prefix);
    }
    const double F_w = Web_Plate_Weld(r, b_p, doc, detail);
    // The weld has to be lower by more than 0.01 N before it takes over, so equal values do not
    // raise the Weld_Governs flag.
    const int governs = F_w < u->delta_F - INPUT_LIMIT;
    if (doc && detail >= 1) {
      if (F_w < u->delta_F + BOUND)
        Print_OLI_Text(doc,
                       "%sStegblechtragfähigkeit einschl. Schweißnähte:  úF╬\\c,w,Rd╬r = %.2lf kN",
                       Line_Prefix, std::min(F_w, u->delta_F) * 0.001);
      else
        Print_OLI_Text(doc, "%sSchweißnähte nicht maßgebend", Line_Prefix);
      Print_OLI_Text(doc, " (F╬\\w,Rd╬r %s F╬\\c,w,Rd╬r)%s%s\n", Relation_Sign_GE(F_w, u->delta_F),
                     governs ? " " : "", governs ? Verdict_Violet_Mark() : "");
    }
    if (governs) {
      u->delta_F = F_w;
      Weld_Governs = 1;
    }
  }
}

// Step 2: the effective width.
double Effective_Width(const Gk2_Column_Web_Compression_Record *r, FILE *doc, int detail) {
  const double w = r->a_b > r->t_fb - BOUND ? 0.0 : SQRT2 * r->a_b;
  const bool print = doc && detail >= 1;
  const bool full = doc && detail > 1;
  const char *head = "%swirksame Breite des Stegs für Querdruck b╬\\eff,c╬r";
  double b = 0.0;
  switch (r->Connection_Kind) {
  case GK2_WELDED_FLANGE: {
    // c is the load spread on one side of the flange. With t_fb = 10, a_b = 5, t_fc = 15 and s_c =
    // 20 it is 7.07 + 2.5 · 35 = 94.57 mm, and b becomes 10 + 2 · 94.57 = 199.1 mm.
    const double c = w + 2.5 * (r->t_fc + r->s_c);
    b = r->t_fb + 2.0 * c;
    const bool end = !r->Beam_Web_Mode && r->e_end >= BOUND && r->e_end < c;
    // Near a column end the load can spread only as far as the end on that side. With c = 94.57
    // and e_end = 40 the width is 10 + 94.57 + 40 = 144.6 mm. An e_end of 0 means that no end
    // limits the spread, and Beam_Web_Mode ignores it.
    if (!r->Beam_Web_Mode && r->e_end >= BOUND) b = r->t_fb + c + std::min(c, r->e_end);
    if (!print) break;
    Print_OLI_Text(doc, head, Line_Prefix);
    if (r->Beam_Web_Mode)
      Print_OLI_Text(doc, " = s╬\\s╬r + 5%s(t╬\\fb╬r+s)", Mult_Dot);
    else if (end && w > 0.0)
      Print_OLI_Text(doc, " = t╬\\fb╬r + 2╬/1/2╬r%sa╬\\b╬r + 2.5%s(t╬\\fc╬r+s╬\\c╬r) + e'",
                     Mult_Dot, Mult_Dot);
    else if (end)
      Print_OLI_Text(doc, " = t╬\\fb╬r + 2.5%s(t╬\\fc╬r+s╬\\c╬r) + e'", Mult_Dot);
    else if (w > 0.0)
      Print_OLI_Text(doc, " = t╬\\fb╬r + 2%s2╬/1/2╬r%sa╬\\b╬r + 5%s(t╬\\fc╬r+s╬\\c╬r)", Mult_Dot,
                     Mult_Dot, Mult_Dot);
    else
      Print_OLI_Text(doc, " = t╬\\fb╬r + 5%s(t╬\\fc╬r+s╬\\c╬r)", Mult_Dot);
    Print_OLI_Text(doc, " = %.1lf mm", b);
    // In Beam_Web_Mode the field t_fb carries the loaded length s_s, not a flange thickness, and
    // is labelled accordingly.
    if (r->Beam_Web_Mode) Print_OLI_Text(doc, ",  s╬\\s╬r = %.1lf mm", r->t_fb);
    if (full && w > 0.0) Print_OLI_Text(doc, ",  a╬\\b╬r = %.1lf mm", r->a_b);
    Print_OLI_Text(doc, "\n");
    break;
  }
  case GK2_END_PLATE:
    // The end plate adds its own spread s_p once for both sides together. The column end e_end
    // plays no part in this case.
    b = r->t_fb + 2.0 * w + 5.0 * (r->t_fc + r->s_c) + r->s_p;
    if (!print) break;
    if (w > 0.0) {
      Print_OLI_Text(doc,
                     "%swirksame Breite des Stegs für Querdruck b╬\\eff,c╬r = t╬\\fb╬r + "
                     "2%s2╬/1/2╬r%sa╬\\p╬r + 5%s(t╬\\fc╬r+s╬\\c╬r) + s╬\\p╬r = %.1lf mm",
                     Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, b);
      if (full)
        Print_OLI_Text(doc, ",\n%s  t╬\\fb╬r = %.1lf mm,  a╬\\p╬r = %.1lf mm,  s╬\\p╬r = %.1lf mm",
                       Line_Prefix, r->t_fb, r->a_b, r->s_p);
    } else {
      Print_OLI_Text(doc,
                     "%swirksame Breite des Stegs für Querdruck b╬\\eff,c╬r = t╬\\fb╬r + "
                     "5%s(t╬\\fc╬r+s╬\\c╬r) + s╬\\p╬r = %.1lf mm",
                     Line_Prefix, Mult_Dot, b);
      Print_OLI_Text(doc, ",  s╬\\p╬r = %.1lf mm", r->s_p);
    }
    Print_OLI_Text(doc, "\n");
    break;
  case GK2_FLANGE_CLEAT:
    // For a cleat two fields change meaning: t_fb holds the angle thickness t_a and a_b its root
    // radius r_a. With 10 and 12 mm, t_fc = 15 and s_c = 20 the width is 20 + 7.2 + 175 = 202.2
    // mm.
    b = 2.0 * r->t_fb + 0.6 * r->a_b + 5.0 * (r->t_fc + r->s_c);
    if (print)
      Print_OLI_Text(doc,
                     "%swirksame Breite des Stegs für Querdruck b╬\\eff,c╬r = 2%st╬\\a╬r + "
                     "0.6%sr╬\\a╬r + 5%s(t╬\\fc╬r+s╬\\c╬r) = %.1lf mm\n",
                     Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, b);
    break;
  // An unknown connection kind leaves the width at 0, which Compute answers with status 1 before
  // it forms any resistance.
  default:
    break;
  }
  return b;
}

// Step 3: the reduction k_wc for longitudinal compression in the web.
double Reduction_k_wc(const Gk2_Column_Web_Compression_Record *r, double f_y, FILE *doc,
                      int detail) {
  const double sigma = r->sigma_com_Ed;
  const bool print = doc && detail >= 1;
  if (sigma > 0.7 * f_y) {
    // The line starts at 1.0 for a stress of 0.7 · f_y, so there is no jump at the limit. With f_y
    // = 235 and 200 N/mm² the factor is 1.7 - 0.851 = 0.849.
    double k = 1.7 - sigma / f_y;
    if (print)
      Print_OLI_Text(
          doc,
          "%sAbminderungsbeiwert für ╠╬\\com,Ed╬r = %.1lf N/mm² > 0.7%sf╬\\y,w╬r = %.1lf "
          "N/mm²: k╬\\w╬r = 1.7-╠╬\\com,Ed╬r/f╬\\y,w╬r = %.3lf",
          Line_Prefix, sigma, Mult_Dot, 0.7 * f_y, k);
    // Beyond 1.7 · f_y the formula would turn negative and so would the resistance; k is held at
    // 0.
    if (sigma / f_y > 1.7) {
      k = 0.0;
      if (print) Print_OLI_Text(doc, " < 0  ê  k╬\\w╬r = 0 %s", Verdict_Red_Mark());
    }
    if (print) Print_OLI_Text(doc, "\n");
    return k;
  }
  if (print) {
    if (sigma > BOUND)
      Print_OLI_Text(doc,
                     "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  für ╠╬\\com,Ed╬r = %.1lf N/mm² ¾ "
                     "0.7%sf╬\\y,w╬r = %.1lf N/mm²\n",
                     Line_Prefix, 1.0, sigma, Mult_Dot, 0.7 * f_y);
    else if (sigma >= -BOUND)
      Print_OLI_Text(doc, "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  (╠╬\\com,Ed╬r = 0)\n",
                     Line_Prefix, 1.0);
    else
      Print_OLI_Text(doc,
                     "%sAbminderungsbeiwert k╬\\w╬r = %.1lf  (╠╬\\com,Ed╬r < 0 (Zugspannungen))\n",
                     Line_Prefix, 1.0);
  }
  // Compression up to 0.7 · f_y, no stress and tension (a negative sigma_com_Ed) all leave the web
  // unreduced.
  return 1.0;
}

void Print_Check_End(FILE *doc, int failed) {
  Print_OLI_Text(doc, "  %s%s\n", failed ? Verdict_Not_Ok() : Verdict_Ok(),
                 failed ? " ê Quersteifen nicht wirksam !" : "");
}

// EN 1993-1-5
// Step 10: full-height stiffeners; the stiffened resistance, or -1 when the
// stiffeners are not effective.
double Full_Height_Stiffeners(Run *u) {
  Gk2_Column_Web_Compression_Record *r = u->r;
  FILE *doc = u->doc;
  const int detail = u->detail;
  const bool print = doc && detail >= 1;
  const bool full = doc && detail > 1;
  const Plate_Record &st = r->Stiffener_Plate;
  const double b = st.b, t = st.t, t_w = u->t_w, h = u->h_wc;
  const double f_y = st.material.design_fy, E = st.material.E;
  if (print)
    Print_OLI_Text(doc, "%sVerstärkung des Stegs durch zwischenliegende Quersteifen:\n",
                   Line_Prefix);
  // The checks run in the order class, stiffness, twisting, and the first one that fails ends the
  // method with -1. Compute then keeps the resistance without stiffeners.
  if (Check_Stiffener_Class(b, t, &st.material, 0.0, r->gamma_M0, doc, detail)) {
    if (print) Print_OLI_Text(doc, "%sê Quersteifen nicht wirksam !\n", Line_Prefix);
    return -1.0;
  }

  // Minimum second moment (EN 1993-1-5 9.3.3).
  const double a = r->d_st;
  // A missing spacing is treated as a long panel. That selects the formula without a, so the
  // division by a² cannot meet a zero.
  const double a_h = a < BOUND ? SQRT2 : a / h;
  const bool short_panel = a_h < SQRT2 - BOUND;
  // Both formulas agree at a = √2 · h, so the choice makes no jump. With h = 200, t_w = 10 and a =
  // 200 the short panel needs 1.5 · 2000³ / 200² = 300000 mm⁴, which is 30 cm⁴; a long one needs
  // 15 cm⁴.
  const double I_min =
      short_panel ? 1.5 * std::pow(h * t_w, 3) / (a * a) : 0.75 * h * std::pow(t_w, 3);
  // One stiffener on each side and the web between them act as a single rectangle. With b = 80,
  // t_w = 10 and t = 10 its depth is 170 mm and I_st is about 409 cm⁴.
  const double I_st = std::pow(2.0 * b + t_w, 3) * t / 12.0;
  const int too_weak = I_st < I_min - BOUND;
  if (print) {
    Title(doc, detail, "Mindestanforderung an das Trägheitsmoment der Steifen");
    if (full) {
      Print_OLI_Text(doc, "%sLänge des Beulfelds (Abstand der Steifen) a = %.1lf mm\n", Line_Prefix,
                     a);
      Print_OLI_Text(doc,
                     "%sSteghöhe zwischen den Flanschen h╬\\wc╬r = d╬\\c╬r+2%ss╬\\c╬r = %.1lf mm\n",
                     Line_Prefix, Mult_Dot, h);
      Print_OLI_Text(
          doc,
          "%sTrägheitsmoment der Steifen I╬\\st╬r = (2%sb╬\\st╬r+t╬\\wc╬r)·%st╬\\st╬r / 12 "
          "= %.2lf cm╬/4╬r\n",
          Line_Prefix, Mult_Dot, Mult_Dot, I_st * 1e-4);
      if (short_panel)
        Print_OLI_Text(
            doc,
            "%sMindestträgheitsmoment für a/h╬\\wc╬r = %.2lf < 2╬/1/2╬r:  I╬\\st,min╬r = "
            "1.5%s(h╬\\wc╬r%st╬\\wc╬r)· / a²",
            Line_Prefix, a_h, Mult_Dot, Mult_Dot);
      else
        Print_OLI_Text(
            doc,
            "%sMindestträgheitsmoment für a/h╬\\wc╬r = %.2lf ‗ 2╬/1/2╬r:  I╬\\st,min╬r = "
            "0.75%sh╬\\wc╬r%st╬\\wc╬r·",
            Line_Prefix, a_h, Mult_Dot, Mult_Dot);
      Print_OLI_Text(doc, " = %.2lf cm╬/4╬r %s I╬\\st╬r", I_min * 1e-4,
                     Relation_Sign_LE(I_min, I_st));
    } else {
      Print_OLI_Text(doc, "%sI╬\\st,min╬r = %.2lf cm╬/4╬r %s %.2lf cm╬/4╬r = I╬\\st╬r", Line_Prefix,
                     I_min * 1e-4, Relation_Sign_LE(I_min, I_st), I_st * 1e-4);
    }
    Print_Check_End(doc, too_weak);
  }
  if (too_weak) return -1.0;

  // Torsional buckling (EN 1993-1-5 9.2.1(8)): I_p about the welded edge.
  // The limit is compared in mm⁴: a tolerance on the ratio itself would be
  // as large as the limit.
  const double I_T = b * t * t * t / 3.0;
  const double I_p = b * t * t * t / 12.0 + t * b * b * b / 3.0;
  const double limit = E > BOUND ? 5.3 * f_y / E : 0.0;
  const double ratio = I_p > BOUND ? I_T / I_p : 0.0;
  // For a flat of 80 x 10 the ratio is 26667 / 1713333 = 0.0156 against a limit of 5.3 · 235 /
  // 210000 = 0.0059, so it passes. Slender flats fail, as the ratio falls roughly with (t/b)².
  const int twists = I_T < limit * I_p - BOUND;
  if (print) {
    Title(doc, detail, "Anforderung an die Steifen zur Vermeidung von Drillknicken");
    if (full) {
      Print_OLI_Text(doc,
                     "%sTorsionsträgheitsmoment der Steifen I╬\\T╬r ¸ b╬\\st╬r%st╬\\st╬r· / 3 = "
                     "%.2lf cm╬/4╬r\n",
                     Line_Prefix, Mult_Dot, I_T * 1e-4);
      Print_OLI_Text(doc,
                     "%spolares Trägheitsmoment der Steifen I╬\\p╬r = b╬\\st╬r%st╬\\st╬r· / 12 + "
                     "t╬\\st╬r%sb╬\\st╬r· / 3 = %.2lf cm╬/4╬r\n",
                     Line_Prefix, Mult_Dot, Mult_Dot, I_p * 1e-4);
    }
    Print_OLI_Text(doc, "%sI╬\\T╬r / I╬\\p╬r ¸ %.5lf %s %.5lf = 5.3%sf╬\\y,st╬r/E╬\\st╬r",
                   Line_Prefix, ratio, twists ? "<" : "‗", limit, Mult_Dot);
    Print_Check_End(doc, twists);
  }
  if (twists) return -1.0;

  // Column buckling of the cross of stiffeners and web, curve c.
  const double A_st = (2.0 * b + t_w) * t;
  const double i = std::sqrt(I_st / A_st);
  const double lambda_1 = M_PI * std::sqrt(E / f_y);
  // The buckling length is the full depth h between the flanges. For the 170 x 10 cross, i is 49.1
  // mm; with λ1 = 93.9 and h = 200 the slenderness is 0.043.
  const double lambda = h / (i * lambda_1);
  double chi = 1.0, phi = 0.0;
  // Up to a slenderness of 0.2 there is no reduction, and the extra 0.001 absorbs rounding. At
  // 0.5, phi is 0.6985 and chi is 0.843.
  if (lambda >= 0.201) {
    phi = 0.5 * (1.0 + 0.49 * (lambda - 0.2) + lambda * lambda);
    chi = std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
  }
  // The stiffeners' own yield strength is used, not that of the web. Compute has already turned
  // away a γM1 near zero, so the division is sound.
  const double F = chi * A_st * f_y / r->gamma_M1;
  if (print) {
    // The class is determined without output and affects only which symbols are printed; F above
    // is already fixed.
    const int class4 = Classify_Plate_Part(CT_PART_OUTSTAND, b, t, &st.material, 0.0, r->gamma_M0,
                                           nullptr, 0) == 4;
    Title(doc, detail, "Tragfähigkeit des ausgesteiften Stegs mit Querdruckbeanspruchung");
    if (full) {
      Print_OLI_Text(
          doc,
          "%sFläche der Steifen einschl. Steg A╬\\st╬r = (2%sb╬\\st╬r+t╬\\wc╬r)%st╬\\st╬r "
          "= %.2lf cm²\n",
          Line_Prefix, Mult_Dot, Mult_Dot, A_st * 0.01);
      if (class4)
        Print_OLI_Text(doc, "%seffektive Fläche der Steifen A╬\\eff╬r = A╬\\st╬r = %.2lf cm²\n",
                       Line_Prefix, A_st * 0.01);
      Print_OLI_Text(doc,
                     "%sTrägheitsradius der Steifen i = (I╬\\st╬r / A╬\\st╬r)╬/1/2╬r = %.1lf mm\n",
                     Line_Prefix, i);
      Print_OLI_Text(doc, "%sKnicklänge der Steifen L╬\\cr╬r = h╬\\wc╬r = %.1lf mm\n", Line_Prefix,
                     h);
    }
    Print_OLI_Text(doc, "%sSchlankheitsgrad ┼", Line_Prefix);
    if (class4)
      Print_OLI_Text(doc, " = (A╬\\eff╬r/A╬\\st╬r)╬/1/2╬r%sL╬\\cr╬r / (i%s┼╬\\1╬r)", Mult_Dot,
                     Mult_Dot);
    else
      Print_OLI_Text(doc, " = L╬\\cr╬r / (i%s┼╬\\1╬r)", Mult_Dot);
    Print_OLI_Text(doc, " = %.3lf", lambda);
    Print_OLI_Text(doc, "  mit ┼╬\\1╬r = ╔%s(E╬\\st╬r/f╬\\y,st╬r)╬/1/2╬r = %.1lf\n", Mult_Dot,
                   lambda_1);
    if (lambda < 0.201)
      Print_OLI_Text(doc, "%s┼ ¾ 0.2  ê  keine Abminderung (╝ = %.1lf)\n", Line_Prefix, chi);
    else
      Print_OLI_Text(doc,
                     "%s┼ > 0.2  ê  Abminderungsfaktor für die maßgebende Biegeknickrichtung ╝ = "
                     "1 / (Ñ + (Ñ² - ┼²)╬/1/2╬r) = %.3lf ¾ 1\n  mit Ñ = 0.5%s(1 + ║%s(┼-0.2)+┼²) = "
                     "%.3lf,  ║ = %.2lf für Knicklinie 'c'\n",
                     Line_Prefix, chi, Mult_Dot, Mult_Dot, phi, 0.49);
    Print_OLI_Text(doc,
                   "%sBemessungswert für die Beanspruchbarkeit auf Biegeknicken F╬\\c,w,Rd╬r = "
                   "╝%s%s%sf╬\\y,st╬r / └╬\\M1╬r = %.1lf kN\n",
                   Line_Prefix, Mult_Dot, class4 ? "A╬\\eff╬r" : "A╬\\st╬r", Mult_Dot, F * 0.001);
  }
  return F;
}

// Step 10e: the welds of full-height stiffeners limit F (returned).
double Stiffener_Welds(Run *u, double F) {
  Gk2_Column_Web_Compression_Record *r = u->r;
  FILE *doc = u->doc;
  const int detail = u->detail;
  // Without counted welds, a throat or γM2 there is nothing to limit, and F goes back unchanged.
  // The same holds below when the notch uses up the whole stiffener width.
  if (!r->Welds_Counted || r->a_st <= 0.1 || r->gamma_M2 <= BOUND) return F;
  const double c = r->c_st > BOUND ? r->c_st : 1.5 * r->s_c;
  // The notch shortens the weld on each of the two stiffeners. With b = 80 and a 20 mm notch, 2 ·
  // 60 = 120 mm remain.
  const double l_w = 2.0 * (r->Stiffener_Plate.b - c);
  if (l_w <= BOUND) return F;
  const bool print = doc && detail >= 1;
  Title(doc, detail, "Tragfähigkeit der Schweißnähte");
  const Plate_Record second = Column_Plate(r, r->t_fc);
  const int kind = Weld_Kind(r, r->a_st, r->t_fc);
  const double f = Weld_Strength(r, kind, &r->Stiffener_Plate, &second, doc, detail);
  // A butt weld counts its throat once, fillets count it on both faces, and the directional method
  // divides that by √2, which leaves √2 · a. With f = 200, a = 5 and l_w = 120 the three cases
  // give 120, 240 and 169.7 kN.
  double F_w = kind == WELD_BUTT         ? f * r->a_st * l_w
               : kind == WELD_SIMPLIFIED ? f * 2.0 * r->a_st * l_w
                                         : f * SQRT2 * r->a_st * l_w;
  // The welds carry what contact does not; with (nearly) all by contact
  // they do not limit.
  const double share = r->Contact_Share;
  const bool by_contact = share >= 0.999;
  const bool divides = share > BOUND && !by_contact;
  // If half the force passes by contact, the welds see only the other half and the resistance
  // doubles. A share of 0.999 or more is excluded, as the divisor would approach 0.
  if (divides) F_w /= 1.0 - share;
  const bool governs = !by_contact && F_w < F - INPUT_LIMIT;
  if (print) {
    Print_OLI_Text(doc, "%sDrucktragfähigkeit:  F╬\\c,f,w,Rd╬r", Line_Prefix);
    if (kind == WELD_BUTT)
      Print_OLI_Text(doc, " = f╬\\sw,d╬r%sa╬\\st╬r%sb╬\\st╬r", Mult_Dot, Mult_Dot);
    else if (kind == WELD_SIMPLIFIED)
      Print_OLI_Text(doc, " = 2%sf╬\\vw,d╬r%sa╬\\st╬r%sb╬\\st╬r", Mult_Dot, Mult_Dot, Mult_Dot);
    else
      Print_OLI_Text(doc, " = 2╬/1/2%sf╬\\1w,d╬r%sa╬\\st╬r%sb╬\\st╬r", Mult_Dot, Mult_Dot,
                     Mult_Dot);
    if (divides) Print_OLI_Text(doc, "/%.2lf", 1.0 - share);
    if (by_contact)
      Print_OLI_Text(doc,
                     ",  %.0lf%% Spannungsabtrag über Druckkontakt: Schweißnähte nicht maßgebend\n",
                     share * 100.0);
    else {
      Print_OLI_Text(doc, " = %.2lf kN", F_w * 0.001);
      if (!governs) Print_OLI_Text(doc, "  (‗ %.2lf kN, nicht maßgebend)", F * 0.001);
      if (detail > 1) {
        Print_OLI_Text(doc, "  a╬\\st╬r = %.1lf mm", r->a_st);
        if (divides)
          Print_OLI_Text(doc, ",  %.0lf%% Spannungsabtrag über Druckkontakt", share * 100.0);
      }
      Print_OLI_Text(doc, "\n");
      if (governs)
        Print_OLI_Text(doc,
                       "%sGesamttragfähigkeit des Flanschs:  F╬\\c,w,Rd╬r = F╬\\c,f,w,Rd╬r = %.2lf "
                       "kN %s\n",
                       Line_Prefix, F_w * 0.001, Verdict_Violet_Mark());
    }
  }
  if (governs) {
    Weld_Governs = 1;
    return F_w;
  }
  return F;
}

// EN 1993-1-5, Section 6
// Step 11: short stiffeners against patch loading; F0, or -1 when the
// stiffeners are not effective.
double Short_Stiffeners(Run *u) {
  Gk2_Column_Web_Compression_Record *r = u->r;
  FILE *doc = u->doc;
  const int detail = u->detail;
  const bool print = doc && detail >= 1;
  const Plate_Record &st = r->Stiffener_Plate;
  Title(doc, detail, "Verstärkung des Stegs durch kurze Stegsteifen");
  // Anything shorter than twice the larger of root and notch is turned away before the required
  // length is calculated.
  const double l_short = 2.0 * std::max(r->s_c, r->c_st);
  if (st.l <= l_short - 0.1) {
    if (print)
      Print_OLI_Text(doc,
                     "%sLänge der Stegsteifen l╬\\st╬r < %.1lf mm: Stegsteifen nicht wirksam !\n",
                     Line_Prefix, l_short);
    return -1.0;
  }
  const double c = r->c_st > BOUND ? r->c_st : 1.5 * r->s_c;
  if (print) Print_OLI_Text(doc, "%sLänge der Steifen:  ", Line_Prefix);
  double l_min = 0.0;
  // The required length is calculated for F0, the resistance without the buckling reduction,
  // because that is the force returned if the stiffeners prove effective. Compute therefore has to
  // set F0 before it calls this method.
  Calc_Required_Stiffener_Length(1, &st, c, u->t_w, u->F0, u->f_y, r->gamma_M0, "w", &l_min,
                                 print ? doc : nullptr, detail);
  if (st.l <= l_min - 0.1) {
    if (print) Print_OLI_Text(doc, "%sStegsteifen nicht wirksam !\n", Line_Prefix);
    return -1.0;
  }
  if (Check_Stiffener_Class(st.b, st.t, &st.material, 0.0, r->gamma_M0, doc, detail)) {
    if (print) Print_OLI_Text(doc, "%sê Quersteifen nicht wirksam !\n", Line_Prefix);
    return -1.0;
  }
  const double h = u->h_wc, t_w = u->t_w;
  // Closer stiffeners raise the buckling coefficient: h = 200 and d_st = 400 give 6 + 2 · 0.25 =
  // 6.5. A spacing below 0.1 mm falls back to 6 and avoids the division.
  const double k_F = r->d_st >= 0.1 ? 6.0 + 2.0 * (h / r->d_st) * (h / r->d_st) : 6.0;
  const double F_cr = 0.9 * k_F * u->E * t_w * t_w * t_w / h;
  // This reads b_eff_c_wc from the record, so Compute has to store the effective width before the
  // stiffener step. The loaded length cannot exceed the stiffener spacing.
  const double l_y = std::min(u->r->b_eff_c_wc, r->d_st);
  const double lambda_F = F_cr > BOUND ? std::sqrt(l_y * t_w * u->f_y / F_cr) : 0.0;
  if (print) {
    Print_OLI_Text(doc, "%sBeulwert k╬\\F╬r = %s+2%s(h╬\\wc╬r/d╬\\st╬r)² = %.3lf", Line_Prefix, "6",
                   Mult_Dot, k_F);
    if (detail > 1) Print_OLI_Text(doc, ",  h╬\\wc╬r = %.1lf mm,  d╬\\st╬r = %.1lf mm", h, r->d_st);
    Print_OLI_Text(doc,
                   "\n%sbezogener Schlankheitsgrad ┼╬\\F╬r = (l╬\\y╬r%st╬\\wc╬r%sf╬\\y,wc╬r/"
                   "F╬\\cr╬r)╬/1/2╬r = %.3lf",
                   Line_Prefix, Mult_Dot, Mult_Dot, lambda_F);
    Print_OLI_Text(doc,
                   ",  F╬\\cr╬r = 0.9%sk╬\\F╬r%sE%st╬\\wc╬r·/h╬\\wc╬r = %.1lf kN\n%s  l╬\\y╬r = "
                   "min(b╬\\eff,c╬r,d╬\\st╬r) = %.1lf mm\n",
                   Mult_Dot, Mult_Dot, Mult_Dot, F_cr * 0.001, Line_Prefix, l_y);
  }
  if (lambda_F < 0.501) {
    if (print) {
      Print_OLI_Text(doc, "%s┼╬\\F╬r ¾ 0.5: Stegbeulen nicht relevant\n", Line_Prefix);
      Title(doc, detail, "Tragfähigkeit eines ausgesteiften Stegs mit Querdruckbeanspruchung");
      Print_OLI_Text(doc, "%sF╬\\c,w,Rd╬r = %.2lf kN\n", Line_Prefix, u->F0 * 0.001);
    }
    // Short stiffeners add no area. Their gain is that the plate-buckling reduction no longer
    // applies, so F0 replaces the smaller of F0 and F1. Above a slenderness of 0.5 they gain
    // nothing and -1 is returned.
    return u->F0;
  }
  if (print) Print_OLI_Text(doc, "%s┼╬\\F╬r > 0.5: Stegsteifen nicht wirksam\n", Line_Prefix);
  return -1.0;
}

} // namespace

void Init_Gk2_Column_Web_Compression(Gk2_Column_Web_Compression_Record *record) {
  if (!record) return;
  // Clearing comes first, since it would wipe the defaults that the material, plate and profile
  // routines set below.
  memset(record, 0, sizeof *record);
  record->genormt = 1;
  record->Weld_Method = 1;
  Init_Steel_Material_Record(&record->Web_Material);
  Init_Plate_Record(&record->Stiffener_Plate);
  Init_Plate_Record(&record->Web_Plate);
  Init_Profile_Record(&record->Column_Profile);
  record->Column_Profile.profile_class = 1;
}

int Prepare_Gk2_Column_Web_Compression(Gk2_Column_Web_Compression_Record *r, FILE *document,
                                       int additional_info, int *message_box) {
  if (!r) return 0;
  int status = 0;
  const int boxes = Boxes(message_box);
  Profile_Record &p = r->Column_Profile;
  // With a given profile, any web dimensions and material entered by hand are overwritten on each
  // call.
  if (r->Profile_Given) {
    if (Check_Profile_Record(&p, nullptr, 0, nullptr)) status = 1;
    r->d_c = p.d_w;
    r->t_wc = p.t_w;
    r->t_fc = p.t_fu;
    // s_c is the root radius of a rolled section, or else the leg of the web weld: a throat of 5
    // mm counts as 7.07 mm.
    r->s_c = p.rolled ? p.r_u : SQRT2 * p.a_u;
    r->A_vc = Calc_Web_Panel_Area(p.A_vz, p.rolled, p.h, p.t_fo, p.t_fu, p.t_w, document,
                                  additional_info ? 2 : 0);
    Copy_Steel_Material_Record(&p.material, &r->Web_Material);
  }
  r->Web_Plate.l = 0.0;
  if (r->d_c < INPUT_LIMIT || r->t_wc < INPUT_LIMIT || r->A_vc < INPUT_LIMIT) status = 1;
  if (r->t_fb < INPUT_LIMIT || r->t_fc < INPUT_LIMIT) status = 1;
  if (r->Connection_Kind == GK2_END_PLATE && r->s_p < INPUT_LIMIT) status = 1;
  // The design strength depends on t_wc, so this has to follow the profile branch, which may
  // replace both thickness and material. Compute only reads the result.
  if (Calc_Steel_Material_Design_Values(&r->Web_Material, r->t_wc, document, boxes, "Steg: "))
    status = 1;
  // A throat practically as thick as the beam flange is set equal to it, which Effective_Width
  // reads as a butt weld without legs. Cleats are left out because a_b is a radius there.
  if ((r->Connection_Kind == GK2_WELDED_FLANGE || r->Connection_Kind == GK2_END_PLATE) &&
      r->a_b > r->t_fb - INPUT_LIMIT)
    r->a_b = r->t_fb;
  if (!r->Filler_Metal_User_Value)
    r->f_u_FM = Get_Filler_Metal_fu(0, r->Filler_Metal_Index, r->f_u_FM);
  if (r->Connection_Kind == GK2_FLANGE_CLEAT || r->e_end < 0.0) r->e_end = 0.0;

  const double h_wc = r->d_c + 2.0 * r->s_c;
  if (r->Web_Plate_Count > 0) {
    Plate_Record &w = r->Web_Plate;
    Copy_Steel_Material_Record(&r->Web_Material, &w.material);
    if (w.t < INPUT_LIMIT) w.t = r->t_wc;
    if (w.b < INPUT_LIMIT) w.b = r->d_c;
    if (EC3_NAD_Version != 0) {
      // With d_c = 200 and h_wc = 240, a width of 250 becomes 240, 220 becomes 200, and 180 stays
      // for now. After this a plate either spans between the flanges or is no wider than d_c, the
      // distinction that Web_Plates uses to decide on contact.
      if (w.b > h_wc - INPUT_LIMIT)
        w.b = h_wc;
      else if (w.b > r->d_c - INPUT_LIMIT)
        w.b = r->d_c;
    } else if (w.b > r->d_c - INPUT_LIMIT) {
      w.b = r->d_c;
    }
    if (r->a_s > w.t - INPUT_LIMIT) r->a_s = w.t;
    if (EC3_NAD_Version != 0 && r->a_s > INPUT_LIMIT && w.b < h_wc - BOUND) {
      // A plate on the web has to reach close enough to the roots for its welds: the full d_c for
      // a butt weld, less one weld leg per side for fillets. With d_c = 200 and a_s = 5 the least
      // width is 185.9 mm, and narrower plates are widened to it.
      const double least = r->a_s >= w.t - BOUND ? r->d_c : r->d_c - 2.0 * SQRT2 * r->a_s;
      if (w.b < least) w.b = least;
    }
    if (Check_Plate_Record(&w, document, boxes, PLATE_THICKNESS | PLATE_WIDTH, "Stegblech: "))
      status = 1;
    if (Check_Web_Plate_Dimensions(&w, r->a_s, r->t_wc, r->d_c, h_wc, &r->Web_Material, 1, document,
                                   additional_info))
      status = 1;
  }
  if (r->Stiffeners_Present) {
    Plate_Record &st = r->Stiffener_Plate;
    const double c = r->c_st > INPUT_LIMIT ? r->c_st : 1.5 * r->s_c;
    // Lengths beyond the clear depth are cut to it. Lengths just short of it are reduced to leave
    // one root or notch free: with h_wc = 240 and 30 mm to keep free, 230 becomes 210. A length of
    // 0 stays 0, which Compute takes as full height.
    if (st.l > h_wc - BOUND)
      st.l = h_wc;
    else if (st.l > h_wc - std::max(r->s_c, c))
      st.l = h_wc - std::max(r->s_c, c);
    if (r->Profile_Given) {
      // The room on one side of the web limits the stiffener: a 200 mm flange and a 10 mm web
      // leave 95 mm. This also serves as the default when no width is given.
      const double outstand = (p.b_fu - r->t_wc) / 2.0;
      if (st.b < INPUT_LIMIT || st.b > outstand) st.b = outstand;
    }
    if (Check_Plate_Record(&st, document, boxes, PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL,
                           "Stegsteifen: "))
      status = 1;
    if (r->d_st < INPUT_LIMIT) status = 1;
  }
  if (r->Contact_Share < 0.0)
    r->Contact_Share = 0.0;
  else {
    // The share carried by contact is limited to 0.9 when both the annex version and its variant
    // are non-zero, otherwise to 1.0. In the first case the welds therefore always keep a tenth of
    // the force.
    const double cap = EC3_NAD_Version != 0 && Get_NAD_Variant() != 0 ? 0.9 : 1.0;
    if (r->Contact_Share > cap) r->Contact_Share = cap;
  }
  return status;
}

int Compute_Gk2_Column_Web_Compression(Gk2_Column_Web_Compression_Record *r, FILE *document,
                                       int detail) {
  if (!r) return 1;
  // Results are cleared before anything can return, so a run that stops early does not leave an
  // old resistance behind.
  r->b_eff_c_wc = r->F_c_wc_Rd = 0.0;
  Run u = {};
  u.r = r;
  u.doc = document;
  u.detail = detail;
  u.h_wc = r->d_c + 2.0 * r->s_c;
  u.f_y = r->Web_Material.design_fy;
  u.E = r->Web_Material.E;
  u.t_w = r->t_wc;
  u.n = r->Web_Plate_Count > 0 ? r->Web_Plate_Count : 0;
  u.contact = 1;
  const bool print = document && detail >= 1;
  // Without partial factors no resistance can be formed.
  if (r->gamma_M0 < BOUND || r->gamma_M1 < BOUND) return Check_Component_Resistance(document, 0.0);

  // The web plates come first because they set the web thickness that the shear, buckling and
  // resistance formulas below use.
  if (u.n > 0) Web_Plates(&u);

  Title(document, detail, "wirksame Breite");
  const double b_eff = Effective_Width(r, document, detail);
  // Stored here rather than at the end, because Short_Stiffeners reads it from the record.
  r->b_eff_c_wc = b_eff;
  if (b_eff < BOUND) return 1;

  Title(document, detail, "Längsdruckspannung im Steg");
  const double k_wc = Reduction_k_wc(r, u.f_y, document, detail);

  double omega = 1.0;
  if (r->beta > -BOUND && r->beta < 2.0 + BOUND) {
    // The area is printed in the full derivation only.
    if (document && detail > 1) {
      char title[32];
      snprintf(title, sizeof title, "%sfläche", EC3_NAD_Version ? "Steg" : "Schub");
      Title(document, detail, title);
    }
    // Only plates lying on the web enlarge its shear area. Plates welded to the flanges received
    // their own shear factor in Web_Plates.
    const int n_area = u.contact ? u.n : 0;
    const double A = Calc_Web_Plate_Reinforcement(r->A_vc, n_area, r->Web_Plate.b, r->Web_Plate.t,
                                                  r->d_c, r->t_wc, 0, document, detail);
    Title(document, detail, "Interaktion mit der Schubbeanspruchung");
    omega = Calc_Omega_Shear_Interaction(b_eff, u.t_w, A, r->beta, document, detail);
    // Written as a negated comparison so that NaN fails as well. The resistance then stays 0 and
    // the status is 1.
    if (!(omega >= BOUND)) return 1;
  } else if (print) {
    Print_OLI_Text(document,
                   "%s╬SDer lastabhängige Abminderungsbeiwert ð (Tab. 6.3) wird nicht "
                   "berücksichtigt, d.h. ð = 1.\n",
                   Line_Prefix);
  }

  Title(document, detail, "Plattenbeulen");
  const double rho = Calc_Web_Buckling_Rho(b_eff, r->d_c, u.E, u.t_w, u.f_y, document, detail);

  u.F0 = omega * k_wc * b_eff * u.t_w * u.f_y / r->gamma_M0;
  // F1 replaces γM0 by γM1 and adds the buckling factor. With omega = 0.9, k_wc = 1, b_eff = 200,
  // t_w = 10, f_y = 235 and γM0 = 1.0, F0 is 423.0 kN; rho = 0.8 and γM1 = 1.1 make F1 307.6 kN,
  // which governs.
  u.F1 = u.F0 * r->gamma_M0 * rho / r->gamma_M1;
  double F = std::min(u.F0, u.F1);
  if (document) {
    Title(document, detail,
          "Tragfähigkeit eines nicht ausgesteiften Stegs mit Querdruckbeanspruchung");
    const bool differ = std::fabs(u.F0 - u.F1) > BOUND;
    const bool first_governs = u.F0 <= u.F1;
    // Below detail 1 the first formula is printed only if it governs, and the second only if it is
    // lower by more than the tolerance.
    if (detail >= 1 || first_governs) {
      Print_OLI_Text(
          document,
          "%sF╬\\c,w,Rd╬r = ð %s (k╬\\w╬r%sb╬\\eff,c╬r%st╬\\w╬r%sf╬\\y,w╬r) / └╬\\M0╬r = "
          "%.2lf kN",
          Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, u.F0 * 0.001);
      if (detail > 1) Print_OLI_Text(document, ",  f╬\\y,w╬r = %.1lf N/mm²", u.f_y);
      Print_OLI_Text(document, "%s\n", differ && first_governs ? " (maßgebend)" : "");
    }
    if (differ && (detail >= 1 || !first_governs))
      Print_OLI_Text(document,
                     "%sF╬\\c,w,Rd╬r = ð %s (k╬\\w╬r%s╦%sb╬\\eff,c╬r%st╬\\w╬r%sf╬\\y,w╬r) / "
                     "└╬\\M1╬r = %.2lf kN%s\n",
                     Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, Mult_Dot, u.F1 * 0.001,
                     first_governs ? "" : " (maßgebend)");
  }

  if (!u.contact && u.delta_F > BOUND) {
    // delta_F is the resistance of one plate with its weld limit already applied, hence the factor
    // 2 and no further weld check for these plates.
    F += 2.0 * u.delta_F;
    if (print)
      Print_OLI_Text(
          document,
          "%sVergrößung der Tragfähigkeit durch Stegbleche: F╬\\c,w,Rd╬r+2%súF╬\\c,w,Rd╬r "
          "= %.2lf kN\n",
          Line_Prefix, Mult_Dot, F * 0.001);
  }

  // The welds of web plates in contact along b_eff,c,wc.
  if (u.contact && F > BOUND && u.n > 0 && r->Welds_Counted && r->a_s > 0.1) {
    // Web_Plate_Weld covers one plate, so its result is multiplied by the number of plates. Here
    // the weld length is the effective width of the web itself.
    const double F_w = u.n * Web_Plate_Weld(r, b_eff, document, detail);
    const int governs = F_w < F - INPUT_LIMIT;
    if (print) {
      Print_OLI_Text(document, "%sSchweißnahttragfähigkeit %d%sF╬\\w,Rd╬r = %.2lf kN", Line_Prefix,
                     u.n, Mult_Dot, F_w * 0.001);
      if (governs)
        Print_OLI_Text(document, "  <  %.2lf kN  ê  F╬\\c,w,Rd╬r = %.2lf kN %s\n", F * 0.001,
                       F_w * 0.001, Verdict_Violet_Mark());
      else
        Print_OLI_Text(document, "  ‗  %.2lf kN, nicht maßgebend\n", F * 0.001);
    }
    if (governs) {
      F = F_w;
      Weld_Governs = 1;
    }
  }

  if (r->Stiffeners_Present) {
    const double F_u = F;
    const double l_st = r->Stiffener_Plate.l;
    // A stiffener length of 0 means full height, like one that reaches the clear depth within 0.1
    // mm. Anything between takes the route for short stiffeners.
    const bool full_height = l_st < 0.1 || l_st > u.h_wc - 0.1;
    double F_s = -1.0;
    if (full_height) {
      F_s = Full_Height_Stiffeners(&u);
      // Welds are examined only for effective stiffeners, so the marker -1 passes through
      // unchanged.
      if (F_s >= 0.0) F_s = Stiffener_Welds(&u, F_s);
    } else {
      F_s = Short_Stiffeners(&u);
    }
    // Stiffeners can raise the resistance but not lower it. F_s = -1 or a value below F_u leaves F
    // as it was, including the share of the web plates.
    if (F_s > F_u) F = F_s;
    if (print && F_s >= 0.0) {
      Title(document, detail, "Maximale Tragfähigkeit");
      if (u.n > 0)
        Print_OLI_Text(
            document,
            "%sStegsteifen F╬\\c,w,Rd╬r = %.2lf kN  %s  Stegblech%s F╬\\c,w,Rd╬r = %.2lf "
            "kN  ê  F╬\\c,w,Rd╬r = %.2lf kN\n",
            Line_Prefix, F_s * 0.001, Relation_Sign_GE(F_s, F_u), u.n > 1 ? "e" : "", F_u * 0.001,
            F * 0.001);
      else {
        Print_OLI_Text(document, "%sF╬\\c,w,Rd╬r = %.1lf kN", Line_Prefix, F * 0.001);
        if (F_u > F_s + 0.1)
          Print_OLI_Text(document, "  (Tragfähigkeit ohne Quersteifen)");
        else if (F_s > F_u + 0.1)
          Print_OLI_Text(document, "  (Tragfähigkeit mit Quersteifen)");
        Print_OLI_Text(document, "\n");
      }
    }
  }

  r->F_c_wc_Rd = F;
  return Check_Component_Resistance(document, F);
}
