// EN 1993-1-8, 6.2.6.3
// Basic component 3: the column web in transverse tension.
#include "stahl_ec3/anschluss/components/gk3_column_web_tension.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "material/weld.h"
#include "stahl_ec3/anschluss/components/common/component_calc.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/components/rib_connection_check.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "zeklib/zekmode.h"

namespace {

// Inputs below this count as missing.
const double INPUT_LIMIT = 0.01;
// Tolerance for comparing lengths and for telling a value from zero, also in front of divisions.
// It is ten times finer than INPUT_LIMIT, so values that the preparation has snapped to a limit
// pass the later comparisons.
const double TINY = 0.001;
const double SQRT2 = 1.41421356237;

// Gives 1 only when the pointer is set, the value behind it is not zero and no refresh is running.
// The preparation passes the result on to its material and plate checks.
int Boxes(const int *message_box) {
  return message_box && *message_box && !Refresh_Mode ? 1 : 0;
}

// The title of a block at level >= 1: emphasised above level 1, with the
// suffix (":" or nothing) at level 1. Returns the indent to restore; the
// block is indented by 0.3 more.
double Open_Block(FILE *document, int detail, const char *title, const char *colon) {
  const double indent = Get_OLI_Indent();
  if (!document || detail < 1) return indent;
  if (detail > 1)
    Print_OLI_Text(document, "%s╬H%s\n", Line_Prefix, title);
  else
    Print_OLI_Text(document, "%s%s%s\n", Line_Prefix, title, colon);
  Set_OLI_Indent(indent + 0.3);
  return indent;
}

// Needs the same document and detail as the matching Open_Block. It sets the saved indent back
// instead of subtracting 0.3, so nested blocks cannot drift.
void Close_Block(FILE *document, int detail, double indent) {
  if (document && detail >= 1) Set_OLI_Indent(indent);
}

// Design strength of the welds between a plate of the column web's steel
// (thickness t) and the given plate.
struct Weld_Strength {
  // A stress in N/mm². The caller multiplies it by throat and length to get a force in N.
  double f;
  // Tells the caller which force formula belongs to f. The three strengths are not
  // interchangeable, so f must not be used without it.
  int kind; // 0 butt weld, 1 simplified, 2 directional
};

// Builds a stand-alone partner plate from the web steel and t_partner, then picks the strength by
// weld type: a butt weld comes first, otherwise Weld_Method 1 takes the simplified method and any
// other value the directional one. At detail 0 the strength routines get no document and stay
// silent.
Weld_Strength Calc_Weld_Strength(const Gk3_Column_Web_Tension_Record *r, double t_partner,
                                 const Plate_Record *plate, int butt, double f_u_FM, FILE *document,
                                 int detail) {
  Plate_Record partner;
  Init_Plate_Record(&partner);
  Copy_Steel_Material_Record(&r->Web_Material, &partner.material);
  partner.t = t_partner;
  FILE *doc = detail > 0 ? document : nullptr;
  Weld_Strength w;
  if (butt) {
    w.kind = 0;
    w.f = Calc_Butt_Weld_Strength(&partner, plate, f_u_FM, r->gamma_M2, doc, detail);
  } else if (r->Weld_Method == 1) {
    w.kind = 1;
    w.f = Calc_Fillet_Weld_Shear_Strength(&partner, plate, f_u_FM, r->gamma_M2, doc, detail);
  } else {
    w.kind = 2;
    w.f = Calc_Fillet_Weld_Strength_Cond1(&partner, plate, f_u_FM, r->gamma_M2, doc, detail);
  }
  return w;
}

// Zero stands for "no filler metal strength given". It is returned under rule version 0 even if
// the record has the filler metal switched on.
double Filler_fu(const Gk3_Column_Web_Tension_Record *r) {
  return EC3_NAD_Version != 0 && r->Use_Filler_Metal ? r->f_u_FM : 0.0;
}

// The two lines of butt-welded web plates with the effective web thickness.
void Print_Butt_Weld_Lines(FILE *document, int detail, double t_s, double t_w) {
  if (!document || detail < 1) return;
  Print_OLI_Text(document,
                 "%sdurchgeschweißte Stumpfnaht mit a╬\\s╬r ‗ t╬\\s╬r = %.1lf mm: ", Line_Prefix,
                 t_s);
  Print_OLI_Text(document,
                 "wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r+0.5%sn╬\\s╬r%st╬\\s╬r = %.1lf mm\n",
                 Mult_Dot, Mult_Dot, t_w);
}

// Fillet-welded web plate: the increase of the web thickness by the grade.
double Fillet_Web_Thickness(const Gk3_Column_Web_Tension_Record *r, double t_wc, double t_s,
                            FILE *document, int detail) {
  const double a_s = r->a_s;
  // The weld test uses the real plate thickness, while t_s may already have been cut down to the
  // web thickness by the caller.
  const double own_t_s = r->Web_Plate.t;
  const int printing = document && detail > 0;
  // A throat that was entered but stays below t/√2 gives no increase. For a 10 mm plate the limit
  // is 7.07 mm: a_s = 5 returns t_wc unchanged. A throat below 0.01 counts as not entered and goes
  // on to the factor by grade.
  if (a_s >= INPUT_LIMIT && a_s <= own_t_s / SQRT2 - INPUT_LIMIT) {
    if (printing)
      Print_OLI_Text(document,
                     "%swirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r = %.1lf mm  (a╬\\s╬r < "
                     "t╬\\s╬r%s  ê  Verstärkung nicht wirksam)\n",
                     Line_Prefix, t_wc, "/2╬/1/2╬r");
    return t_wc;
  }
  // The factor depends on the steel of the plate: 0.4 up to S355, 0.3 for S420 and S460. Other
  // grades return the bare web thickness without a line of output.
  const int32_t grade = r->Web_Plate.material.grade;
  double factor = 0.0;
  const char *text = nullptr;
  if (Is_Grade_S235(grade) || Is_Grade_S275(grade) || Is_Grade_S355(grade)) {
    factor = 0.4;
    text = "0.4";
  } else if (Is_Grade_S420(grade) || Is_Grade_S460(grade)) {
    factor = 0.3;
    text = "0.3";
  } else {
    return t_wc;
  }
  // With t_wc = 8, t_s = 10 and S235 this gives 8 + 0.4·10 = 12 mm. The number of plates does not
  // enter.
  const double t_w = t_wc + factor * t_s;
  if (printing) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    if (a_s > INPUT_LIMIT)
      Print_OLI_Text(document, "umlaufende Kehlnaht mit a╬\\s╬r ‗ t╬\\s╬r/2╬/1/2╬r = %.1lf mm: ",
                     own_t_s / SQRT2);
    Print_OLI_Text(document,
                   "wirksame Stegdicke t╬\\w,eff╬r = t╬\\wc╬r+%s%st╬\\s╬r = %.1lf mm  für %s\n",
                   text, Mult_Dot, t_w, Get_Steel_Grade_Name(0, grade));
  }
  return t_w;
}

// Working values of COMPUTE; the record keeps its inputs.
struct Work {
  // Starts as t_wc and grows only through plates in contact with the web, or through plates under
  // rule version 0.
  double t_w;  // effective web thickness
  double F_st; // stiffened resistance
  double dF;   // share of one web plate welded to the flanges
  int S;       // 0 not applicable, 1 no or ineffective stiffener, 2 stiffened
  // Set to 0 once plates are found to be welded to the flanges. That keeps them out of the shear
  // area and out of the weld limit on the web thickness; their share travels in dF instead.
  int n_s;     // web plates still acting through the web thickness
  // Working copies of the plate dimensions. t_s may be reduced to the web thickness without
  // touching the record.
  double t_s, b_s;
  // h_w is the clear depth between the flanges, d_c + 2·s_c.
  double h_w, f_u_FM;
};

// Full-depth stiffener: the stiffener section and its welds.
void Compute_Full_Stiffener(Gk3_Column_Web_Tension_Record *r, Work *w, FILE *document, int detail) {
  const Plate_Record *st = &r->Stiffener_Plate;
  // Both outstands and the web between them act together. With b = 100, t_wc = 8 and a 10 mm
  // stiffener the width is 208 mm and the area 2080 mm²; at f_y = 235 and γM0 = 1.0 that carries
  // 488.8 kN.
  const double l_eff = 2.0 * st->b + r->t_wc;
  const double A_st = l_eff * st->t;
  // A missing γM0 gives zero resistance instead of a division by zero. The later steps then treat
  // the web as not stiffened, although S is set to 2 below.
  w->F_st = r->gamma_M0 > TINY ? st->material.design_fy * A_st / r->gamma_M0 : 0.0;
  r->F_t_wc_Rd = w->F_st;
  double indent = Get_OLI_Indent();
  if (document) {
    if (detail <= 0) {
      Print_OLI_Text(document, "%sF╬\\t,wc,Rd╬r = %.2lf kN\n", Line_Prefix, w->F_st * 0.001);
    } else {
      indent = Open_Block(document, detail,
                          "Verstärkung des Stegs durch zwischenliegende Quersteifen", ":");
      Print_OLI_Text(
          document,
          "%sFläche der Steifen einschl. Steg A╬\\st╬r = (2%sb╬\\st╬r+t╬\\wc╬r)%st╬\\st╬r "
          "= %.2lf cm²\n",
          Line_Prefix, Mult_Dot, Mult_Dot, A_st * 0.01);
      Print_OLI_Text(document,
                     "%sTragfähigkeit eines ausgesteiften Stützenstegs mit Querzug F╬\\t,wc,Rd╬r = "
                     "A╬\\st╬r%sf╬\\y,st╬r / └╬\\M0╬r = %.2lf kN",
                     Line_Prefix, Mult_Dot, w->F_st * 0.001);
      if (detail != 1)
        Print_OLI_Text(document, ",  f╬\\y,st╬r = %.1lf N/mm²", st->material.design_fy);
      Print_OLI_Text(document, "\n");
    }
  }
  if (r->Welds_Checked && w->F_st > INPUT_LIMIT) {
    const int butt = r->a_st > st->t - TINY;
    const double indent_w = Open_Block(document, detail, "Tragfähigkeit der Schweißnähte", ":");
    // The stiffener is welded to flange and web alike, so the thinner of the two is taken as the
    // partner.
    const Weld_Strength s =
        Calc_Weld_Strength(r, std::min(r->t_fc, r->t_wc), st, butt, w->f_u_FM, document, detail);
    // The throat area depends on the kind of strength. A butt weld counts a once. Fillet welds lie
    // on both sides: 2·a for the simplified method, and 2·a/√2 = √2·a for the directional one. The
    // formula text must be kept in step with the branch, including its number of multiplication
    // signs.
    double F_w;
    const char *formula;
    if (s.kind == 0) {
      F_w = s.f * l_eff * r->a_st;
      formula = " = f╬\\sw,d╬r%sa%sl╬\\eff╬r";
    } else if (s.kind == 1) {
      F_w = s.f * l_eff * 2.0 * r->a_st;
      formula = " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r";
    } else {
      F_w = s.f * l_eff * SQRT2 * r->a_st;
      formula = " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r";
    }
    if (document && detail >= 1) {
      Print_OLI_Text(document, "%sTragfähigkeit der Schweißnaht F╬\\w,Rd╬r", Line_Prefix);
      if (s.kind == 0)
        Print_OLI_Text(document, formula, Mult_Dot, Mult_Dot);
      else
        Print_OLI_Text(document, formula, Mult_Dot, Mult_Dot, Mult_Dot);
      Print_OLI_Text(document,
                     " = %.2lf kN,  a = %.1lf mm,  l╬\\eff╬r = 2%sb╬\\st╬r+t╬\\wc╬r = %.1lf mm\n",
                     F_w * 0.001, r->a_st, Mult_Dot, l_eff);
    }
    if (F_w > TINY) {
      if (document) {
        if (detail <= 0)
          Print_OLI_Text(document, "%sSchweißnaht:  ", Line_Prefix);
        else
          Print_OLI_Text(document, "%sSchweißnahttragfähigkeit ", Line_Prefix);
        Print_OLI_Text(document, "F╬\\w,Rd╬r = %.2lf kN", F_w * 0.001);
        // This test and the one that lowers F_st must stay the same, or the printed verdict and
        // the stored resistance would differ. A gap of less than 0.01 N counts as equal.
        if (F_w < w->F_st - INPUT_LIMIT)
          Print_OLI_Text(document, "  <  %.2lf kN  ê  F╬\\t,wc,Rd╬r = %.2lf kN\n", w->F_st * 0.001,
                         F_w * 0.001);
        else
          Print_OLI_Text(document, "  ‗  %.2lf kN, nicht maßgebend\n", w->F_st * 0.001);
      }
      if (F_w < w->F_st - INPUT_LIMIT) {
        w->F_st = F_w;
        r->F_t_wc_Rd = F_w;
        // Shared flag for code outside this function: the resistance now comes from a weld and not
        // from the plate.
        Weld_Governs = 1;
      }
    }
    Close_Block(document, detail, indent_w);
  }
  // Heading for the unstiffened check that follows. With web plates it is left out, because their
  // own block comes in between.
  if (r->Web_Plate_Count <= 0 && document && detail >= 1)
    Print_OLI_Text(document, "%sKontrolle mit dem nicht ausgesteiften Stützensteg:\n", Line_Prefix);
  Close_Block(document, detail, indent);
  w->S = 2;
}

void Print_Ineffective_Stiffener(FILE *document, double length) {
  if (document)
    Print_OLI_Text(document,
                   "%sLänge der Stegsteifen l╬\\st╬r < %.1lf mm: Stegsteifen nicht wirksam !\n",
                   Line_Prefix, length);
}

// The section that receives the stiffeners for the rib connection check.
void Make_Rib_Section(const Gk3_Column_Web_Tension_Record *r, Profile_Record *p) {
  // With a profile the section is simply copied. Otherwise a doubly symmetric I-section is put
  // together from the single dimensions, so that the rib check has a complete section to work on.
  if (r->Profiles_Given) {
    Copy_Profile_Record(&r->Column_Profile, p);
    return;
  }
  Init_Profile_Record(p);
  p->profile_class = PROFILE_CLASS_PARAMETRIC;
  p->type = PROFILE_TYPE_I;
  p->rolled = 1;
  // Rebuilds the overall depth from the straight web part: d_c = 196, s_c = 24 and t_fc = 13 give
  // 196 + 2·37 = 270 mm.
  p->h = r->d_c + 2.0 * (r->s_c + r->t_fc);
  // The flange is made just wide enough for the stiffeners and their welds on both sides of the
  // web.
  p->b_fo = p->b_fu = 2.0 * (r->Stiffener_Plate.b + r->a_st) + r->t_wc;
  p->t_w = r->t_wc;
  p->t_fo = p->t_fu = r->t_fc;
  p->r_o = p->r_u = r->s_c;
  Copy_Steel_Material_Record(&r->Web_Material, &p->material);
  Check_Profile_Record(p, nullptr, 0, "");
}

// Partial-depth stiffener: length, anchorage and rib connection.
void Compute_Partial_Stiffener(Gk3_Column_Web_Tension_Record *r, Work *w, FILE *document,
                               int detail) {
  const Plate_Record *st = &r->Stiffener_Plate;
  const double l_st = st->l;
  // Without a cut-out given, 1.5 times the root dimension is assumed. For s_c = 24 this is 36 mm,
  // and a stiffener shorter than 2·36 = 72 mm, less 0.1 mm tolerance, is dismissed at once.
  const double c = r->c_st > TINY ? r->c_st : 1.5 * r->s_c;
  const double l_short = 2.0 * std::max(c, r->s_c);
  // Set before the checks, so each early return below leaves the stiffener marked as ineffective
  // with no resistance.
  w->S = 1;
  w->F_st = 0.0;
  if (l_st <= l_short - 0.1) {
    Print_Ineffective_Stiffener(document, l_short);
    return;
  }
  const double f_y = r->Web_Material.design_fy;
  const double gamma_M0 = r->gamma_M0;
  // The search starts from the yield force of the web over its clear depth and only ever goes down
  // from there.
  double F = gamma_M0 > TINY ? f_y * r->t_wc * w->h_w / gamma_M0 : 0.0;
  double indent = Get_OLI_Indent();
  if (document) {
    if (detail <= 0)
      Print_OLI_Text(document, "%sLänge der Steifen:  ", Line_Prefix);
    else
      indent = Open_Block(document, detail, "Länge der Steifen", ":");
  }
  double l_min = 0.0;
  // The trial runs get no document, so the intermediate forces do not appear in the output.
  int failed = Calc_Required_Stiffener_Length(1, st, c, r->t_wc, F, f_y, gamma_M0, "w", &l_min,
                                              nullptr, detail);
  if (failed && l_st + TINY < l_min) {
    // Scales the force by available over required length until the stiffener is long enough. With
    // l_st = 150 and l_min = 200 the force drops to 75%, and the length is worked out again for
    // it. The limit of 99 rounds ends the loop if it does not settle.
    for (int i = 0; i < 99 && l_min > l_st + TINY; ++i) {
      F *= l_st / l_min;
      Calc_Required_Stiffener_Length(1, st, c, r->t_wc, F, f_y, gamma_M0, "w", &l_min, nullptr,
                                     detail);
    }
    if (document && detail > 0)
      Print_OLI_Text(document, "%sNachweis für F╬\\t,Ed╬r = %.2lf kN\n", Line_Prefix, F * 0.001);
  }
  // The run that counts: it prints the check for the final force, and its result decides whether
  // the stiffener is long enough.
  failed = Calc_Required_Stiffener_Length(1, st, c, r->t_wc, F, f_y, gamma_M0, "w", &l_min,
                                          document, detail);
  Close_Block(document, detail, indent);
  if (failed) {
    Print_Ineffective_Stiffener(document, l_min);
    return;
  }

  Profile_Record section;
  Make_Rib_Section(r, &section);
  // A zero throat is passed on when the welds are not to be checked.
  const double a_w = r->Welds_Checked ? r->a_st : 0.0;
  double ratio = 0.0, q = 0.0;
  // First a silent run at the full force. If it works but is overstressed, the force is divided by
  // the utilisation, so a ratio of 1.25 leaves 80% of it. The check is then repeated with output.
  if (!Check_Rib_Connection(&section, RIB_TENSION, 1, -1, F, 2, st, r->c_st, 0.0, a_w, 0.0,
                            w->f_u_FM, gamma_M0, r->gamma_M2, &ratio, &q, nullptr, detail) &&
      ratio > 1.001)
    F /= ratio;
  indent = Get_OLI_Indent();
  if (document && detail > 0) {
    indent = Open_Block(document, detail, "Tragfähigkeit der Stegsteifen", ":");
    Print_OLI_Text(document, "%sNachweis für F╬\\t,Ed╬r = %.2lf kN\n", Line_Prefix, F * 0.001);
  }
  // Cleared so that the verdict rests on the second run and not on the ratio of the trial.
  ratio = 0.0;
  failed = Check_Rib_Connection(&section, RIB_TENSION, 1, -1, F, 2, st, r->c_st, 0.0, a_w, 0.0,
                                w->f_u_FM, gamma_M0, r->gamma_M2, &ratio, &q, document, detail);
  Close_Block(document, detail, indent);
  // The reduced force has to pass as well. If it is still above 1.001, the stiffener is dropped
  // altogether and S stays at 1.
  if (failed || ratio > 1.001) {
    if (document)
      Print_OLI_Text(document, "%sSteifen nicht wirksam %s\n", Line_Prefix, Verdict_Violet_Mark());
    return;
  }
  // The resistance is stored only here, after length and connection have both passed.
  w->F_st = r->F_t_wc_Rd = F;
  w->S = 2;
  if (document) {
    Print_OLI_Text(document,
                   "%s%sTragfähigkeit eines ausgesteiften Stützenstegs mit Querzug╬r "
                   "F╬\\t,fc,Rd╬r",
                   Line_Prefix, detail > 1 ? "╬H" : "");
    if (detail > 0)
      Print_OLI_Text(document,
                     " = F╬\\t,Ed╬r = %.2lf kN,  l╬\\eff╬r = 2%sb╬\\st╬r+t╬\\wc╬r = %.1lf mm\n",
                     F * 0.001, Mult_Dot, 2.0 * st->b + r->t_wc);
    else
      Print_OLI_Text(document, " = %.2lf kN\n", F * 0.001);
    if (r->Web_Plate_Count <= 0 && detail >= 1)
      Print_OLI_Text(document, "%sKontrolle:\n", Line_Prefix);
  }
}

// Two plates welded to the flanges (newer rules): each acts as a welded web.
void Compute_Flange_Web_Plates(Gk3_Column_Web_Tension_Record *r, Work *w, FILE *document,
                               int detail) {
  const double t_s = w->t_s, b_s = w->b_s, a_s = r->a_s;
  if (document && detail > 0) {
    Print_OLI_Text(document, "%sBerechnung als geschweißter Stützensteg", Line_Prefix);
    if (detail > 1)
      Print_OLI_Text(document,
                     " mit d╬\\wc╬r = b╬\\s╬r = %.1lf mm, t╬\\wc╬r = t╬\\s╬r = %.1lf mm, s╬\\c╬r = "
                     "2╬/1/2╬r%sa╬\\s╬r = %.1lf mm",
                     b_s, t_s, Mult_Dot, SQRT2 * a_s);
    Print_OLI_Text(document, "\n");
  }
  if (document && detail == 1) Print_OLI_Text(document, "%swirksame Breite", Line_Prefix);
  // The plate is treated as the web of a welded section, so √2·a_s, the leg of its weld, takes the
  // place of the root radius. The final 0.0 means that no column end is near. With t_fb = 10, a_b
  // = 5, t_fc = 13 and a_s = 5 the width is 10 + 14.1 + 100.4 = 124.5 mm.
  const double b_s_eff = Calc_Gk3_Effective_Web_Width(0, document, detail, 0.0, r->t_fb, r->a_b,
                                                      r->t_fc, SQRT2 * a_s, 0.0);
  // Force of one plate, not yet divided by γM0. Compute_Gk3_Column_Web_Tension later adds it
  // twice.
  double dF = r->Web_Plate.material.design_fy * t_s * b_s_eff;
  const double gamma_M0 = r->gamma_M0 > TINY ? r->gamma_M0 : 0.0;
  double omega = 1.0;
  // A beta outside 0 to 2 switches the shear interaction off and leaves ω at 1.
  if (r->beta > -TINY && r->beta < 2.0 + TINY) {
    if (document && detail > 1) {
      const int old = EC3_NAD_Version == 0;
      Print_OLI_Text(document, "%s%sfläche A╬\\%s╬r = b╬\\s╬r%st╬\\s╬r = %.2lf cm²\n", Line_Prefix,
                     old ? "Schub" : "Steg", old ? "vc" : "wp", Mult_Dot, b_s * t_s * 0.01);
    }
    // The shear area is that of the plate alone, since the plate acts as a web of its own here.
    omega = Calc_Omega_Shear_Interaction(b_s_eff, t_s, b_s * t_s, r->beta, document, detail);
  }
  dF = gamma_M0 > 0.0 ? omega * dF / gamma_M0 : 0.0;
  if (document && detail > 0) {
    Print_OLI_Text(document, "%sTragfähigkeit eines Stegblechs úF╬\\t,w,Rd╬r", Line_Prefix);
    if (detail != 1)
      Print_OLI_Text(document, " = ð %s (b╬\\eff,t,wc╬r%st╬\\wc╬r%sf╬\\y,wc╬r) / └╬\\M0╬r",
                     Mult_Dot, Mult_Dot, Mult_Dot);
    Print_OLI_Text(document, " = %.2lf kN\n", dF * 0.001);
  }
  if (dF > TINY && r->Welds_Checked && a_s > TINY) {
    if (document && detail > 0)
      Print_OLI_Text(document,
                     r->Stiffeners_Present && !r->Bolted
                         ? "%sTragfähigkeit der umlaufenden Schweißnaht am Stegblech:\n"
                         : "%sTragfähigkeit der Schweißnähte Stegblech-Stützenflansch:\n",
                     Line_Prefix);
    const double F_w = Calc_Gk3_Web_Plate_Weld(r, document, detail, b_s_eff);
    // The welds can lower the share but never raise it. A weld force of zero means that the weld
    // routine had nothing to check, and differences below 0.01 N are ignored.
    if (F_w > TINY && std::fabs(F_w - dF) >= INPUT_LIMIT && F_w < dF) {
      if (document)
        Print_OLI_Text(document,
                       "%sStegblechtragfähigkeit einschl. Schweißnähte:  úF╬\\t,w,Rd╬r = "
                       "F╬\\w,Rd╬r = %.2lf kN  (F╬\\w,Rd╬r < F╬\\t,w,Rd╬r) %s\n",
                       Line_Prefix, F_w * 0.001, Verdict_Violet_Mark());
      dF = F_w;
      Weld_Governs = 1;
    } else if (document && detail > 1) {
      Print_OLI_Text(document, "%sSchweißnähte nicht maßgebend  (F╬\\w,Rd╬r ‗ F╬\\t,w,Rd╬r)\n",
                     Line_Prefix);
    }
  }
  w->dF = dF;
}

// Supplementary web plates: the effective web thickness or the share of
// plates welded to the flanges.
void Compute_Web_Plates(Gk3_Column_Web_Tension_Record *r, Work *w, FILE *document, int detail) {
  // Three ways lead through this function. Rule version 0 raises the web thickness for any plate.
  // Newer rules do so for plates no wider than d_c, which lie against the web, while wider plates
  // are welded to the flanges and give their share through dF.
  const int n_s = w->n_s;
  const double indent = Get_OLI_Indent();
  if (document && detail > 0) {
    char title[96];
    snprintf(title, sizeof title, "Verstärkung des Stützenstegs durch %d Stegblech%s", n_s,
             n_s == 2 ? "e" : "");
    Open_Block(document, detail, title, ":");
  }
  // Decided before t_s may be cut down to the web thickness. Tested afterwards, a fillet weld on a
  // thick plate could pass for a butt weld.
  const int butt = r->a_s > w->t_s - TINY;
  const double t_wc = r->t_wc;
  if (EC3_NAD_Version == 0) {
    if (butt) {
      // Half of each plate counts. With t_wc = 8 and t_s = 10, one plate gives 13 mm and two give
      // 18 mm.
      w->t_w = t_wc + 0.5 * n_s * w->t_s;
      Print_Butt_Weld_Lines(document, detail, w->t_s, w->t_w);
    } else {
      w->t_w = Fillet_Web_Thickness(r, t_wc, w->t_s, document, detail);
    }
  } else if (w->b_s < r->d_c + TINY) {
    if (document && detail > 1) {
      Print_OLI_Text(document, "%sStegblech an den Stützensteg geschweißt (Kontakt)", Line_Prefix);
      if (n_s > 1)
        Print_OLI_Text(document, ", nur ein Stegblech wird berücksichtigt %s",
                       Verdict_Violet_Mark());
      Print_OLI_Text(document, "\n");
      if (w->t_s > t_wc + 0.1)
        Print_OLI_Text(document,
                       "%sStegblechdicke t╬\\s╬r > t╬\\wc╬r  ê  t╬\\s╬r = t╬\\wc╬r = %.1lf mm\n",
                       Line_Prefix, t_wc);
    }
    // A plate thicker than the web counts only up to the web thickness. The reduced value is also
    // used for the shear area later on.
    w->t_s = std::min(w->t_s, t_wc);
    if (document && detail > 1)
      Print_OLI_Text(document, "%sVerstärkung út╬\\s╬r = %.1lf mm\n", Line_Prefix, w->t_s);
    if (butt) {
      // Only one plate is counted under these rules, whatever n_s says. A 12 mm plate on an 8 mm
      // web is first cut to 8 mm and then gives 8 + 4 = 12 mm.
      w->t_w = t_wc + 0.5 * w->t_s;
      Print_Butt_Weld_Lines(document, detail, w->t_s, w->t_w);
    } else {
      w->t_w = Fillet_Web_Thickness(r, t_wc, w->t_s, document, detail);
    }
  } else {
    if (document && detail > 1) {
      Print_OLI_Text(document, "%sStegblech an die Flansche geschweißt (kein Kontakt)",
                     Line_Prefix);
      if (n_s < 2)
        Print_OLI_Text(document, ", 2 Stegbleche erforderlich %s", Verdict_Violet_Mark());
      Print_OLI_Text(document, "\n");
    }
    // A single plate on the flanges contributes nothing, so the column is calculated as if it were
    // not there.
    if (n_s < 2) {
      if (document)
        Print_OLI_Text(document, "%sStegblech wird nicht berücksichtigt  %s\n",
                       detail > 1 ? Line_Prefix : "", Verdict_Violet_Mark());
      w->dF = 0.0;
    } else {
      Compute_Flange_Web_Plates(r, w, document, detail);
    }
    // From here on the web is treated as bare, with t_w still at t_wc.
    w->n_s = 0;
    if (butt) Print_Butt_Weld_Lines(document, detail, w->t_s, w->t_w);
  }
  Close_Block(document, detail, indent);
}

// The beam-flange weld: F_Ed = b_eff·t_wc·f_y/γM0 against the welds.
// 1 when the weld cannot take the yield force of the web.
int Check_Beam_Flange_Weld(const Gk3_Column_Web_Tension_Record *r, const Work *w, double b_eff,
                           FILE *document, int detail) {
  Plate_Record web;
  Init_Plate_Record(&web);
  Copy_Steel_Material_Record(&r->Web_Material, &web.material);
  web.t = r->t_wc;
  const double f_y = r->Web_Material.design_fy;
  // Divides by γM0 without a test; the caller makes sure that it is above 0.1.
  const double F_Ed = b_eff * r->t_wc * f_y / r->gamma_M0;
  const double indent = Get_OLI_Indent();
  if (document && detail > 0) {
    Print_OLI_Text(document, "%sNachweis der Schweißnähte:\n", Line_Prefix);
    Set_OLI_Indent(indent + 0.3);
    Print_OLI_Text(
        document,
        "%sFließbeanspruchbarkeit des Flanschs F╬\\Ed╬r = b╬\\eff,t,w╬r%st╬\\w╬r%sf╬\\y╬r/"
        "└╬\\M0╬r = %.2lf kN",
        Line_Prefix, Mult_Dot, Mult_Dot, F_Ed * 0.001);
    if (detail != 1)
      Print_OLI_Text(document, ",  t╬\\w╬r = %.1lf mm,  f╬\\y╬r = %.1lf N/mm²", r->t_wc, f_y);
    Print_OLI_Text(document, "\n");
  }
  // The weld counts as a butt weld once its throat reaches the web thickness; its resistance then
  // uses a once, without the factor for two fillets.
  const int butt = r->a_b > r->t_wc - TINY;
  const Weld_Strength s = Calc_Weld_Strength(r, r->t_wc, &web, butt, w->f_u_FM, document, detail);
  double F_Rd;
  if (s.kind == 0)
    F_Rd = s.f * r->a_b * b_eff;
  else if (s.kind == 1)
    F_Rd = s.f * 2.0 * r->a_b * b_eff;
  else
    F_Rd = s.f * SQRT2 * r->a_b * b_eff;
  // A weld without resistance cannot pass the check.
  double U = F_Rd > TINY ? F_Ed / F_Rd : -1.0;
  // The negative ratio set above for a weld without resistance fails here together with real
  // overstress.
  const int failed = U > 1.001 || U < 0.0;
  // Values within the tolerance are pulled back to 1, so the output does not show a ratio above 1
  // next to a passed check.
  if (U > 1.0 && U <= 1.001) U = 1.0;
  if (document && detail > 0) {
    Print_OLI_Text(document, "%sTragfähigkeit der Schweißnähte:  F╬\\Rd╬r", Line_Prefix);
    if (s.kind == 0)
      Print_OLI_Text(document, " = f╬\\sw,d╬r%sa%sl╬\\w╬r", Mult_Dot, Mult_Dot);
    else if (s.kind == 1)
      Print_OLI_Text(document, " = 2%sf╬\\vw,d╬r%sa%sl╬\\w╬r", Mult_Dot, Mult_Dot, Mult_Dot);
    else
      Print_OLI_Text(document, " = 2╬/1/2%sf╬\\1w,d╬r%sa%sl╬\\w╬r", Mult_Dot, Mult_Dot, Mult_Dot);
    Print_OLI_Text(document, " = %.2lf kN", F_Rd * 0.001);
    if (detail != 1) Print_OLI_Text(document, ",  a = %.1lf mm", r->a_b);
    Print_OLI_Text(document, "\n");
    Print_OLI_Text(document, "%sNachweis: F╬\\Ed╬r/F╬\\Rd╬r = %.3lf  %s  1", Line_Prefix, U,
                   Relation_Sign_LE(U, 1.0));
    if (failed)
      Print_OLI_Text(document, "  ê  Kontrolle nicht zulässig %s\n", Verdict_Violet_Mark());
    else
      Print_OLI_Text(document, "\n");
  } else if (document && failed) {
    // At detail 0 a passed check prints nothing and a failed one gets this short line.
    Print_OLI_Text(document, "%sNachweis der Schweißnähte: U╬\\w╬r = %.3lf > 1", Line_Prefix, U);
    Print_OLI_Text(document, "  ê  Kontrolle nicht zulässig %s\n", Verdict_Violet_Mark());
  }
  if (document && detail > 0) Set_OLI_Indent(indent);
  return failed;
}

void Print_Undetermined(FILE *document) {
  if (document)
    Print_OLI_Text(document, "%sTragfähigkeit nicht ermittelbar %s\n", Line_Prefix,
                   Verdict_Red_Mark());
}

} // namespace

// Puts the record into its starting state. The memset has to come first, because it would wipe the
// sub-records initialised after it.
void Init_Gk3_Column_Web_Tension(Gk3_Column_Web_Tension_Record *record) {
  if (!record) return;
  memset(record, 0, sizeof *record);
  record->genormt = 1;
  Init_Steel_Material_Record(&record->Web_Material);
  Init_Plate_Record(&record->Stiffener_Plate);
  Init_Plate_Record(&record->Web_Plate);
  Init_Profile_Record(&record->Column_Profile);
  record->Column_Profile.profile_class = PROFILE_CLASS_CATALOGUE;
  // The few defaults that are not zero: welds are checked, with the simplified method.
  record->Welds_Checked = 1;
  record->Weld_Method = 1;
}

// Completes and corrects the record in place and returns 1 if an input is missing or a check
// fails. It does not stop at the first problem, so that further messages still appear. Run it
// before Compute_Gk3_Column_Web_Tension, which relies on the steel values, snapped widths and
// snapped lengths set here.
int Prepare_Gk3_Column_Web_Tension(Gk3_Column_Web_Tension_Record *r, FILE *document,
                                   int additional_info, int *message_box) {
  if (!r) return 0;
  int status = 0;
  const int boxes = Boxes(message_box);
  // A given profile overrides the single dimensions and the web steel, so edits to those fields
  // are lost at the next call.
  if (r->Profiles_Given) {
    Profile_Record *p = &r->Column_Profile;
    if (Check_Profile_Record(p, nullptr, 0, "")) status = 1;
    r->d_c = p->d_w;
    r->t_wc = p->t_w;
    r->t_fc = p->t_fo;
    r->A_vc = p->A_vz;
    // A rolled section has its root radius here, a welded one the leg of its weld: a throat of 5
    // mm gives 7.07 mm.
    r->s_c = p->rolled ? p->r_o : SQRT2 * p->a_o;
    Copy_Steel_Material_Record(&p->material, &r->Web_Material);
  }
  r->Web_Plate.l = 0.0;
  if (!r->Bolted) {
    if (r->d_c < INPUT_LIMIT || r->t_wc < INPUT_LIMIT || r->A_vc < INPUT_LIMIT ||
        r->t_fb < INPUT_LIMIT || r->t_fc < INPUT_LIMIT)
      status = 1;
  } else {
    // Stiffeners are not considered in a bolted joint, so the switch is cleared in the record
    // itself.
    r->Stiffeners_Present = 0;
    if (std::fabs(r->l_eff_Gk4) < INPUT_LIMIT || r->d_c < INPUT_LIMIT || r->t_wc < INPUT_LIMIT ||
        r->A_vc < INPUT_LIMIT)
      status = 1;
  }
  // Has to follow the profile, which supplies the thickness, and to precede the web plates, which
  // copy the finished material.
  if (Calc_Steel_Material_Design_Values(&r->Web_Material, r->t_wc, document, boxes,
                                        "Stützensteg: "))
    status = 1;
  // A throat that reaches the flange thickness is set exactly to it. Later comparisons with t_fb
  // then recognise the butt weld reliably: 9.995 on a 10 mm flange becomes 10.
  if (r->a_b > r->t_fb - INPUT_LIMIT) r->a_b = r->t_fb;
  // The strength is looked up by index unless the user has entered a value.
  if (r->Filler_Metal_User_Value == 0)
    r->f_u_FM = Get_Filler_Metal_fu(0, r->Filler_Metal_Index, r->f_u_FM);
  const double h_w = r->d_c + 2.0 * r->s_c;
  if (r->Web_Plate_Count > 0) {
    Plate_Record *s = &r->Web_Plate;
    Copy_Steel_Material_Record(&r->Web_Material, &s->material);
    // Missing plate dimensions are filled from the web: its thickness and its straight depth.
    if (s->t < INPUT_LIMIT) s->t = r->t_wc;
    if (s->b < INPUT_LIMIT) s->b = r->d_c;
    // Under rule version 0 the width is capped at d_c. Newer rules know two positions, and widths
    // in between are snapped down. With d_c = 196 and s_c = 24 the clear depth is 244: a width of
    // 243.995 becomes 244, one of 210 becomes 196. Compute_Web_Plates can then tell the cases
    // apart by comparing with d_c alone.
    if (EC3_NAD_Version == 0) {
      if (s->b > r->d_c) s->b = r->d_c;
    } else if (s->b > h_w - INPUT_LIMIT) {
      s->b = h_w; // between the flanges
    } else if (s->b > r->d_c - INPUT_LIMIT) {
      s->b = r->d_c;
    }
    if (r->a_s > s->t - INPUT_LIMIT) r->a_s = s->t;
    if (r->a_s > INPUT_LIMIT) {
      if (EC3_NAD_Version != 0 && s->b < h_w - TINY) {
        // The smallest width for a plate on the web. A butt weld needs the full d_c, while fillet
        // welds may take up their legs at both edges: 196 − 2·√2·5 = 181.9 mm. Narrower plates are
        // widened to this value.
        const double least = r->a_s >= s->t - TINY ? r->d_c : r->d_c - 2.0 * SQRT2 * r->a_s;
        if (s->b < least) s->b = least;
      }
      if (r->gamma_M2 < TINY) status = 1;
    }
    if (Check_Plate_Record(s, document, boxes, PLATE_THICKNESS | PLATE_WIDTH, "Stegblech: "))
      status = 1;
    if (Check_Web_Plate_Dimensions(s, r->a_s, r->t_wc, r->d_c, h_w, &r->Web_Material, 1, document,
                                   additional_info))
      status = 1;
  }
  if (r->Stiffeners_Present) {
    Plate_Record *st = &r->Stiffener_Plate;
    const double c = r->c_st > INPUT_LIMIT ? r->c_st : 1.5 * r->s_c;
    // Snaps the length to full depth or to a length that leaves room at one end. With h_w = 244,
    // s_c = 24 and c = 36, anything above 208 but short of 244 becomes 208. The choice between the
    // full and the partial check later depends on this.
    if (st->l > h_w - TINY)
      st->l = h_w;
    else if (st->l > h_w - std::max(r->s_c, c))
      st->l = h_w - std::max(r->s_c, c);
    if (r->a_st > INPUT_LIMIT && r->gamma_M2 < TINY) status = 1;
    if (r->Profiles_Given) {
      // The stiffener may not stick out beyond the flange, and a missing width takes the whole
      // outstand. A 280 mm flange and an 8 mm web leave 136 mm.
      const double outstand = (r->Column_Profile.b_fo - r->t_wc) / 2.0;
      if (st->b < INPUT_LIMIT || st->b > outstand) st->b = outstand;
    }
    if (Check_Plate_Record(st, document, boxes, PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL,
                           "Stegsteifen: "))
      status = 1;
  }
  return status;
}

double Calc_Gk3_Effective_Web_Width(int bolted, FILE *document, int detail, double b, double t_fb,
                                    double a_b, double t_fc, double s_c,
                                    double column_end_distance) {
  const int printing = document && detail > 0;
  if (printing && detail != 1)
    Print_OLI_Text(document, "%swirksame Breite des Stegs für Querzug", Line_Prefix);
  // In a bolted joint the length has already been found for the flange in bending and is passed
  // through unchanged.
  if (bolted) {
    if (printing) Print_OLI_Text(document, " b╬\\eff,t,wc╬r = %.1lf mm  (l╬\\eff╬r aus Gk 4)\n", b);
    return b;
  }
  const double a = a_b > t_fb - TINY ? 0.0 : a_b; // butt weld: no spread through the weld
  const double x = column_end_distance;
  const double u = SQRT2 * a;
  double width;
  // Near a column end the spread on that side is cut off step by step: first root and flange, then
  // the weld as well. Take t_fb = 10, a = 5, t_fc = 13 and s_c = 24. Without an end, x = 0, the
  // width is 10 + 14.1 + 185 = 209.1 mm. With x = 20, below 7.07 + 32.5, it is 10 + 14.1 + 92.5 =
  // 116.6 mm. The comparisons must stay in ascending order.
  if (x > TINY && x < u)
    width = t_fb + SQRT2 * a + 2.5 * (t_fc + s_c);
  else if (x > TINY && x < u + 2.5 * t_fc)
    width = t_fb + 2.0 * SQRT2 * a + 2.5 * (t_fc + s_c);
  else if (x > TINY && x < u + 2.5 * (t_fc + s_c))
    width = t_fb + 2.0 * SQRT2 * a + 5.0 * t_fc + 2.5 * s_c;
  else
    width = t_fb + 2.0 * SQRT2 * a + 5.0 * (t_fc + s_c);
  if (printing) {
    Print_OLI_Text(document, " b╬\\eff,t,wc╬r");
    // The formula is written out only for the case without a column end; otherwise the value
    // stands alone with a remark.
    if (x < 0.1) {
      Print_OLI_Text(document, " = t╬\\fb╬r");
      if (a > 0.1) Print_OLI_Text(document, " + 2%s2╬/1/2╬r%sa╬\\b╬r", Mult_Dot, Mult_Dot);
      Print_OLI_Text(document, " + 5%s(t╬\\fc╬r+s╬\\c╬r)", Mult_Dot);
      Print_OLI_Text(document, " = %.1lf mm", width);
    } else {
      Print_OLI_Text(document, " = %.1lf mm", width);
      Print_OLI_Text(document, " (Stützenende)");
    }
    Print_OLI_Text(document, "\n");
  }
  return width;
}

double Calc_Gk3_Web_Plate_Weld(const Gk3_Column_Web_Tension_Record *r, FILE *document, int detail,
                               double b_eff_t_wc) {
  // Zero means that there is no weld to check, and both callers then leave their resistance
  // unreduced.
  if (!r || r->Web_Plate_Count <= 0 || !r->Welds_Checked || r->a_s <= 0.1) return 0.0;
  const Plate_Record *s = &r->Web_Plate;
  const int flange_welds = s->b > r->d_c + TINY;
  double l_eff = b_eff_t_wc;
  if (flange_welds) {
    const double a = r->a_b > r->t_fb - TINY ? 0.0 : r->a_b;
    // For plates on the flanges the force spreads through beam weld and flange only, without the
    // root, so the passed width is replaced: 10 + 14.1 + 5·13 = 89.1 mm for the dimensions used
    // above.
    l_eff = r->t_fb + 2.0 * SQRT2 * a + 5.0 * r->t_fc;
  }
  if (l_eff <= TINY) return 0.0;
  const int printing = document && detail > 0;
  if (printing) {
    Print_OLI_Text(document, "%swirksame Länge der Schweißnaht am Stegblech l╬\\eff╬r",
                   Line_Prefix);
    if (detail != 1) {
      if (flange_welds)
        Print_OLI_Text(document, " = t╬\\fb╬r+2%s2╬/1/2╬r%sa╬\\b╬r+5%st╬\\f,c╬r", Mult_Dot,
                       Mult_Dot, Mult_Dot);
      else
        Print_OLI_Text(document, " = b╬\\eff,t,wc╬r");
    }
    Print_OLI_Text(document, " = %.1lf mm\n", l_eff);
  }
  const int butt = r->a_s > s->t - TINY;
  const Weld_Strength w =
      Calc_Weld_Strength(r, std::min(r->t_fc, s->t), s, butt, Filler_fu(r), document, detail);
  double F_w;
  const char *formula;
  // Resistance for a single plate with one weld line, hence a and not 2·a as at the stiffeners;
  // the directional method uses a/√2. The caller multiplies by the number of plates.
  if (w.kind == 0) {
    F_w = w.f * l_eff * r->a_s;
    formula = "f╬\\sw,d╬r%sa%sl╬\\eff╬r = ";
  } else if (w.kind == 1) {
    F_w = w.f * l_eff * r->a_s;
    formula = "f╬\\vw,d╬r%sa%sl╬\\eff╬r = ";
  } else {
    F_w = 0.70710678 * r->a_s * w.f * l_eff;
    formula = "f╬\\1w,d╬r%sa%sl╬\\eff╬r/2╬/1/2╬r = ";
  }
  if (printing) {
    Print_OLI_Text(document,
                   "%sTragfähigkeit der Schweißnaht am Stegblech F╬\\w,Rd╬r = ", Line_Prefix);
    Print_OLI_Text(document, formula, Mult_Dot, Mult_Dot);
    Print_OLI_Text(document, "%.2lf kN", F_w * 0.001);
    if (detail != 1)
      Print_OLI_Text(document, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", r->a_s, l_eff);
    Print_OLI_Text(document, "\n");
  }
  return F_w;
}

// Runs steps A to G in a fixed order on a prepared record and writes b_eff_t_wc and F_t_wc_Rd.
// Returns 1 if the record is null or no resistance can be found, otherwise the result of the final
// check. A null document gives the same numbers without output.
int Compute_Gk3_Column_Web_Tension(Gk3_Column_Web_Tension_Record *r, FILE *document, int detail) {
  if (!r) return 1;
  // Cleared first, so an early return leaves no results from an earlier run.
  r->b_eff_t_wc = 0.0;
  r->F_t_wc_Rd = 0.0;
  Work w;
  w.t_w = r->t_wc;
  w.F_st = 0.0;
  w.dF = 0.0;
  w.S = 0;
  w.n_s = r->Web_Plate_Count;
  w.t_s = r->Web_Plate.t;
  w.b_s = r->Web_Plate.b;
  w.h_w = r->d_c + 2.0 * r->s_c;
  w.f_u_FM = Filler_fu(r);

  // A. Stiffeners of a welded joint.
  if (r->Bolted) {
    // S stays at 0 for a bolted joint, which also skips the beam-flange weld check in step C.
    r->b_eff_t_wc = r->l_eff_Gk4;
  } else if (!r->Stiffeners_Present) {
    w.S = 1;
  } else {
    const double l_st = r->Stiffener_Plate.l;
    // A length that was not entered is taken as full depth.
    if (l_st < INPUT_LIMIT || l_st > w.h_w - INPUT_LIMIT)
      Compute_Full_Stiffener(r, &w, document, detail);
    else
      Compute_Partial_Stiffener(r, &w, document, detail);
  }

  // B. Supplementary web plates.
  if (w.n_s > 0) Compute_Web_Plates(r, &w, document, detail);

  // C. Effective width and the beam-flange weld.
  {
    const double indent = Get_OLI_Indent();
    if (document && detail == 1) Print_OLI_Text(document, "%swirksame Breite", Line_Prefix);
    if (document && detail > 1) Set_OLI_Indent(indent + 0.3);
    r->b_eff_t_wc = Calc_Gk3_Effective_Web_Width(r->Bolted, document, detail, r->l_eff_Gk4, r->t_fb,
                                                 r->a_b, r->t_fc, r->s_c, r->Column_End_Distance);
    if (document && detail > 1) Set_OLI_Indent(indent);
  }
  // Kept aside because b_eff_t_wc may be set to zero below as a sign that the beam weld has
  // failed.
  const double width = r->b_eff_t_wc;
  if (w.S > 0 && r->Welds_Checked && (r->Web_Plate_Count <= 0 || r->Web_Plate.b <= r->d_c + TINY) &&
      width > 0.1 && r->a_b > 0.1 && r->gamma_M0 > 0.1 && r->gamma_M2 > 0.1 &&
      Check_Beam_Flange_Weld(r, &w, width, document, detail))
    r->b_eff_t_wc = 0.0;
  const int stiffened = w.S == 2 && w.F_st > TINY;
  // A failed beam weld ends the calculation only if there is no effective stiffener. With one, the
  // saved width is put back and both resistances are worked out.
  if (r->b_eff_t_wc < TINY) {
    if (!(stiffened && width > TINY)) {
      Print_Undetermined(document);
      return 1;
    }
    r->b_eff_t_wc = width;
  }

  // D. Unstiffened resistance.
  const double b_eff = r->b_eff_t_wc;
  const int old_rules = EC3_NAD_Version == 0;
  // Same range as for the flange plates: beta from 0 to 2 with a small tolerance, otherwise ω
  // stays at 1.
  const int omega_used = r->beta > -TINY && r->beta < 2.0 + TINY;
  double omega = 1.0;
  if (omega_used) {
    if (document && detail > 1)
      Print_OLI_Text(document, "%s╬H%sfläche\n", Line_Prefix, old_rules ? "Schub" : "Steg");
    // Plates on the flanges come in with n_s = 0 at this point.
    const double A = Calc_Web_Plate_Reinforcement(r->A_vc, w.n_s, w.b_s, w.t_s, r->d_c, r->t_wc, 0,
                                                  detail > 1 ? document : nullptr, detail);
    if (document && detail > 1)
      Print_OLI_Text(document, "%s╬HInteraktion mit der Schubbeanspruchung\n", Line_Prefix);
    omega = Calc_Omega_Shear_Interaction(b_eff, w.t_w, A, r->beta, document, detail);
  }
  double F = 0.0;
  if (omega < TINY) {
    // Without a usable ω the stiffened resistance alone can carry on; F then stays at 0 and loses
    // the comparison in step F.
    if (!stiffened) {
      Print_Undetermined(document);
      return 1;
    }
  } else {
    const double f_y = r->Web_Material.design_fy;
    // With ω = 0.9, a width of 209.1 mm, t_w = 8, f_y = 235 and γM0 = 1.0 the result is about
    // 353.8 kN. t_w already contains the plates in contact with the web.
    F = r->gamma_M0 > TINY ? omega * b_eff * w.t_w * f_y / r->gamma_M0 : 0.0;
    r->F_t_wc_Rd = F;
    double indent = Get_OLI_Indent();
    if (document && detail >= 1) {
      Print_OLI_Text(document,
                     "%s%sTragfähigkeit eines nicht ausgesteiften Stützenstegs mit Querzug\n",
                     Line_Prefix, detail > 1 ? "╬H" : "");
      Set_OLI_Indent(indent + 0.3);
      if (!omega_used)
        Print_OLI_Text(document,
                       "%s╬SDer lastabhängige Abminderungsbeiwert ð (Tab. 6.3) wird nicht "
                       "berücksichtigt, d.h. ð = 1.\n",
                       Line_Prefix);
    }
    if (document) {
      Print_OLI_Text(document,
                     "%sF╬\\t,wc,Rd╬r = ð %s (b╬\\eff,t,wc╬r%st╬\\wc╬r%sf╬\\y,wc╬r) / └╬\\M0╬r = "
                     "%.2lf kN,  b╬\\eff,t,wc╬r = %.1lf mm",
                     Line_Prefix, Mult_Dot, Mult_Dot, Mult_Dot, F * 0.001, b_eff);
      if (detail > 1) Print_OLI_Text(document, ",  f╬\\y,wc╬r = %.1lf N/mm²", f_y);
      Print_OLI_Text(document, "\n");
    }
    Close_Block(document, detail, indent);
  }

  // E. Web-plate contributions.
  if (w.dF > TINY) {
    // Exactly two plates are added, because the share is left at zero when fewer are present.
    F += 2.0 * w.dF;
    r->F_t_wc_Rd = F;
    if (document)
      Print_OLI_Text(document,
                     "%sVergrößung der Tragfähigkeit durch Stegbleche: "
                     "F╬\\t,wc,Rd╬r+2%súF╬\\t,w,Rd╬r = %.2lf kN\n",
                     Line_Prefix, Mult_Dot, F * 0.001);
  } else if (F > TINY && w.n_s > 0 && r->Welds_Checked && r->a_s > TINY && w.t_w > r->t_wc + TINY) {
    // Only plates that raise the web thickness are limited by their welds;
    // the bare web does not depend on them.
    double indent = Get_OLI_Indent();
    if (document && detail >= 1)
      indent = Open_Block(document, detail,
                          w.b_s <= r->d_c + TINY
                              ? "Tragfähigkeit der umlaufenden Schweißnaht am Stegblech"
                              : "Tragfähigkeit der Schweißnähte Stegblech-Stützenflansch",
                          ":");
    const double F_w = w.n_s * Calc_Gk3_Web_Plate_Weld(r, document, detail, b_eff);
    if (F_w > TINY) {
      // A weld force within 0.01 N of the resistance is set equal to it, so rounding does not mark
      // the weld as governing.
      const double F_weld = std::fabs(F_w - F) >= INPUT_LIMIT ? F_w : F;
      if (document) {
        Print_OLI_Text(document, detail <= 0 ? "%sSchweißnaht:  " : "%sSchweißnahttragfähigkeit ",
                       Line_Prefix);
        Print_OLI_Text(document, "%d%sF╬\\w,Rd╬r = %.2lf kN", w.n_s, Mult_Dot, F_weld * 0.001);
        if (F <= F_weld)
          Print_OLI_Text(document, "  ‗  %.2lf kN, nicht maßgebend\n", F * 0.001);
        else
          Print_OLI_Text(document, "  <  %.2lf kN  ê  F╬\\t,wc,Rd╬r = %.2lf kN %s\n", F * 0.001,
                         F_weld * 0.001, Verdict_Violet_Mark());
      }
      // The limit applies to the whole resistance of the thickened web and not just to the part
      // added by the plates.
      if (F > F_weld) {
        F = F_weld;
        r->F_t_wc_Rd = F;
        Weld_Governs = 1;
      }
    }
    Close_Block(document, detail, indent);
  }

  // F. The stiffened resistance against the unstiffened one.
  if (stiffened) {
    // Stiffened and unstiffened resistance are alternatives and are not added up; the larger one
    // counts. A weak stiffener therefore never lowers the result of the web.
    const double F_max = std::max(w.F_st, F);
    // Affects the wording of the output only, not the resistance.
    const int plates = w.n_s > 0 || w.dF > TINY;
    if (document && !plates) {
      Print_OLI_Text(
          document,
          "%sausgesteift F╬\\t,wc,Rd╬r = %.2lf kN  %s  nicht ausgesteift F╬\\t,wc,Rd╬r = "
          "%.2lf kN  ê  F╬\\t,wc,Rd╬r = %.2lf kN\n",
          Line_Prefix, w.F_st * 0.001, Relation_Sign_GE(w.F_st, F), F * 0.001, F_max * 0.001);
    } else if (document && F > TINY) {
      if (detail > 1)
        Print_OLI_Text(document, "%s╬HMaximale Tragfähigkeit\n", Line_Prefix);
      else
        Print_OLI_Text(document, "%sMaximale Tragfähigkeit:\n", Line_Prefix);
      if (detail <= 0) {
        Print_OLI_Text(document, "%sF╬\\t,wc,Rd╬r = %.2lf kN\n", Line_Prefix, F_max * 0.001);
      } else {
        const double indent = Get_OLI_Indent();
        Set_OLI_Indent(indent + 0.3);
        Print_OLI_Text(document,
                       "%sStegsteifen F╬\\t,wc,Rd╬r = %.2lf kN  %s  Stegblech%s F╬\\t,wc,Rd╬r = "
                       "%.2lf kN  ê  F╬\\t,wc,Rd╬r = %.2lf kN\n",
                       Line_Prefix, w.F_st * 0.001, Relation_Sign_GE(w.F_st, F),
                       r->Web_Plate_Count == 2 ? "e" : "", F * 0.001, F_max * 0.001);
        Set_OLI_Indent(indent);
      }
    }
    r->F_t_wc_Rd = F_max;
  }

  // G. Status.
  return Check_Component_Resistance(document, r->F_t_wc_Rd);
}
