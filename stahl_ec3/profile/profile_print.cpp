/*
 * Writes one steel profile as German text into an OLI document: a name or type heading, the
 * dimensions, section values on request and the material line. Print_Profile_Description is the
 * only entry point; it branches on profile class and then runs the short or the long printers. The
 * dimension printers branch on the type and may hand the rest of the line to a suffix function,
 * which leaves the closing newline to its caller. Dimensions and material come from the caller's
 * record, section values from a copy that is checked again. The document indent and the plastic
 * moduli switch are changed only around this output.
 */
#include "stahl_ec3/profile/profile_print.h"

#include <cmath>
#include <cstring>

#include "material/stbmat.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_model.h"

namespace {

// Starts each output line; a text that breaks a line by itself has to write "\n%s" with P, or the
// continuation lacks the prefix.
const char *const P = Line_Prefix;

// Decides whether two values share one printed symbol. The limit is finer than the one printed
// decimal: 10.00 and 10.04 differ by 0.04, so both are written although both read 10.0.
bool Equal(double a, double b) {
  return fabs(a - b) <= 0.001;
}
// A radius or throat counts when it exceeds 0.1 mm.
bool Counts(double v) {
  return v > 0.1;
}

// Compares width and thickness only; radii and welds of the two flanges may still differ when this
// is true.
bool Flanges_Equal(const Profile_Record *p) {
  return Equal(p->b_fo, p->b_fu) && Equal(p->t_fo, p->t_fu);
}

// True as soon as the weld kind or the throat differs between top and bottom. When it is false,
// the callers may describe both welds with the top values alone.
bool Welds_Differ(const Profile_Record *p) {
  return p->weld_kind_o != p->weld_kind_u || fabs(p->a_o - p->a_u) > 0.001;
}

// Gives only the first half of the word; the callers append "gefertigt", which makes
// "warmgefertigt" or "kaltgefertigt".
const char *Forming(const Profile_Record *p) {
  return p->hot_formed ? "warm" : "kalt";
}

// "oben ..., unten ..." of a welded I shape with different welds.
void Print_Top_Bottom_Welds(const Profile_Record *p, FILE *doc) {
  // A non-zero weld kind means welded through, so no throat is printed; zero means a fillet weld,
  // which needs its throat thickness.
  if (p->weld_kind_o)
    Print_OLI_Text(doc, "oben durchgeschweißt");
  else
    Print_OLI_Text(doc, "oben Kehlnaht a╬\\o╬r = %.1lf mm", p->a_o);
  Print_OLI_Text(doc, ", ");
  if (p->weld_kind_u)
    Print_OLI_Text(doc, "unten durchgeschweißt");
  else
    Print_OLI_Text(doc, "unten Kehlnaht a╬\\u╬r = %.1lf mm", p->a_u);
}

// " mit r = .., r_2 = .." of T and Z shapes and hollow sections.
void Print_Root_And_Toe(const Profile_Record *p, FILE *doc) {
  // Leaving here keeps " mit" from standing without a radius behind it. With r_o = 12 and r_2o = 6
  // the text becomes " mit r = 12.0 mm, r_2 = 6.0 mm"; with r_2o alone the comma is dropped.
  if (!Counts(p->r_o) && !Counts(p->r_2o)) return;
  Print_OLI_Text(doc, " mit");
  if (Counts(p->r_o)) {
    Print_OLI_Text(doc, " r = %.1lf mm", p->r_o);
    if (Counts(p->r_2o)) Print_OLI_Text(doc, ",");
  }
  if (Counts(p->r_2o)) Print_OLI_Text(doc, " r╬\\2╬r = %.1lf mm", p->r_2o);
}

void Print_I_Suffix(const Profile_Record *p, FILE *doc) {
  if (p->rolled) {
    Print_OLI_Text(doc, ", gewalzt");
    // Remembered because the toe radii below need a comma only if root radii were written before
    // them.
    const bool roots = Counts(p->r_o) || Counts(p->r_u);
    if (roots) {
      // One value stands for both roots if they agree. Otherwise both are printed, even if one of
      // them is zero: r_o = 12 and r_u = 0 gives 12.0 and 0.0.
      if (Equal(p->r_o, p->r_u))
        Print_OLI_Text(doc, " mit r = %.1lf mm", p->r_o);
      else
        Print_OLI_Text(doc, " mit r╬\\o╬r = %.1lf mm, r╬\\u╬r = %.1lf mm", p->r_o, p->r_u);
    }
    if (Counts(p->r_2o) || Counts(p->r_2u)) {
      if (roots) Print_OLI_Text(doc, ",");
      if (Equal(p->r_2o, p->r_2u))
        Print_OLI_Text(doc, " r╬\\2╬r = %.1lf mm", p->r_2o);
      else
        Print_OLI_Text(doc, " r╬\\2o╬r = %.1lf mm, r╬\\2u╬r = %.1lf mm", p->r_2o, p->r_2u);
    }
    return;
  }
  // Without a throat above 0.1 mm at top or bottom nothing is said about the weld, whatever the
  // weld kinds are.
  if (!Counts(p->a_o) && !Counts(p->a_u)) return;
  if (Flanges_Equal(p))
    Print_OLI_Text(doc, "\n%s", P);
  else
    Print_OLI_Text(doc, ", ");
  if (Welds_Differ(p))
    Print_Top_Bottom_Welds(p, doc);
  else if (p->weld_kind_o)
    Print_OLI_Text(doc, "durchgeschweißt");
  else
    Print_OLI_Text(doc, "Kehlnaht a = %.1lf mm", p->a_o);
}

// A channel that is not rolled is reported as welded through without looking at weld kind or
// throat. For a rolled one the toe radius is only considered if there is a root radius.
void Print_Channel_Suffix(const Profile_Record *p, FILE *doc) {
  if (!p->rolled) {
    Print_OLI_Text(doc, ", durchgeschweißt");
    return;
  }
  Print_OLI_Text(doc, ", gewalzt");
  if (Counts(p->r_o)) {
    Print_OLI_Text(doc, " mit");
    Print_OLI_Text(doc, " r = %.1lf mm", p->r_o);
    if (Counts(p->r_2o)) {
      Print_OLI_Text(doc, ",");
      Print_OLI_Text(doc, " r╬\\2╬r = %.1lf mm", p->r_2o);
    }
  }
}

// Unlike the channel, a welded T shape can have either weld, so weld_kind_o decides; the throat
// comes from the top field, the only one used for this shape.
void Print_T_Suffix(const Profile_Record *p, FILE *doc) {
  if (p->rolled) {
    Print_OLI_Text(doc, ", gewalzt");
    Print_Root_And_Toe(p, doc);
  } else if (p->weld_kind_o) {
    Print_OLI_Text(doc, ", durchgeschweißt");
  } else {
    Print_OLI_Text(doc, ", Kehlnaht a = %.1lf mm", p->a_o);
  }
}

void Print_Z_Suffix(const Profile_Record *p, FILE *doc) {
  if (p->rolled) {
    Print_OLI_Text(doc, ", gewalzt");
    Print_Root_And_Toe(p, doc);
  } else {
    Print_OLI_Text(doc, ", durchgeschweißt");
  }
}

// Ends with the forming in every case, so each branch has to leave a separator in front of it.
void Print_Hollow_Suffix(const Profile_Record *p, FILE *doc) {
  if (p->rolled) {
    Print_OLI_Text(doc, ", gewalzt");
    Print_Root_And_Toe(p, doc);
    // With both radii written the forming moves to a new prefixed line; with one or none it
    // follows on the same line after a comma.
    if (Counts(p->r_o) && Counts(p->r_2o))
      Print_OLI_Text(doc, "\n%s", P);
    else
      Print_OLI_Text(doc, ", ");
  } else {
    Print_OLI_Text(doc, ", durchgeschweißt");
    Print_OLI_Text(doc, ", ");
  }
  Print_OLI_Text(doc, "%sgefertigt", Forming(p));
}

// Writes the compact form, symbols without words. The prefix is written once up front, so the
// branches add it again only where they break the line themselves.
void Print_Short_Dimensions(const Profile_Record *p, FILE *doc, int section_values, int flags) {
  // The fields change meaning with the type: h is the diameter for types 2 and 9 and the first leg
  // for type 3, where t_w is that leg's thickness and b_fo and t_fo describe the second leg. For
  // type 17 b_fu is the foot width.
  const double h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo, bu = p->b_fu, tu = p->t_fu;
  const int type = p->type;
  Print_OLI_Text(doc, "%s", P);
  if (type == 1) {
    Print_OLI_Text(doc, "h = %.1lf mm, t = %.1lf mm", h, tw);
    // Without section values the material line continues the line.
    Print_OLI_Text(doc, !section_values && flags >= 1 ? ", " : "\n");
  } else if (type == 2) {
    Print_OLI_Text(doc, "d = %.1lf mm\n", h);
  } else if (type == 3) {
    // Equal leg thicknesses collapse into a single t; otherwise each leg is listed with its own
    // thickness.
    if (Equal(tw, to))
      Print_OLI_Text(doc, "l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t = %.1lf mm", h, bo, tw);
    else
      Print_OLI_Text(
          doc, "l╬\\1╬r = %.1lf mm, t╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, t╬\\2╬r = %.1lf mm", h,
          tw, bo, to);
    Print_OLI_Text(doc, "\n");
  } else if (Is_Profile_Of_Family(PROFILE_TYPE_I, type)) {
    Print_OLI_Text(doc, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, ", h, tw);
    if (Flanges_Equal(p))
      Print_OLI_Text(doc, "b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm", bo, to);
    else
      Print_OLI_Text(doc,
                     "b╬\\fo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm, t╬\\fu╬r = "
                     "%.1lf mm",
                     bo, to, bu, tu);
    Print_I_Suffix(p, doc);
    Print_OLI_Text(doc, "\n");
  } else if (Is_Profile_Of_Family(PROFILE_TYPE_U, type)) {
    Print_OLI_Text(doc, "h = %.1lf mm, ", h);
    if (Equal(to, tw))
      Print_OLI_Text(doc, "l = %.1lf mm, t = %.1lf mm", bo, tw);
    else
      Print_OLI_Text(doc, "t╬\\w╬r = %.1lf mm, l = %.1lf mm, t╬\\f╬r = %.1lf mm", tw, bo, to);
    Print_Channel_Suffix(p, doc);
    Print_OLI_Text(doc, "\n");
  } else if (type == 8) {
    Print_OLI_Text(doc, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b = %.1lf mm, t╬\\f╬r = %.1lf mm", h, tw,
                   bo, to);
    Print_Hollow_Suffix(p, doc);
    Print_OLI_Text(doc, "\n");
  } else if (type == 9) {
    Print_OLI_Text(doc, "d = %.1lf mm, t = %.1lf mm", h, tw);
    Print_OLI_Text(doc, ", %sgefertigt", Forming(p));
    Print_OLI_Text(doc, "\n");
  } else if (Is_Profile_Of_Family(PROFILE_TYPE_T, type)) {
    Print_OLI_Text(doc, "h = %.1lf mm, t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm",
                   h, tw, bo, to);
    Print_T_Suffix(p, doc);
    Print_OLI_Text(doc, "\n");
  } else if (type == 14) {
    // b_fo is the overall width of the Z shape, in which the two flanges overlap by the web
    // thickness. With b_fo = 150 and t_w = 10 one flange is (150 + 10) / 2 = 80 wide, and 80 + 80
    // - 10 gives 150 again.
    const double bf = (bo + tw) / 2;
    Print_OLI_Text(doc, "h = %.1lf mm, ", h);
    if (Equal(to, tw))
      Print_OLI_Text(doc, "b = %.1lf mm (b╬\\f╬r = %.1lf mm), t = %.1lf mm", bo, bf, tw);
    else
      Print_OLI_Text(doc,
                     "t╬\\w╬r = %.1lf mm, b = %.1lf mm (b╬\\f╬r = %.1lf mm), t╬\\f╬r = %.1lf mm",
                     tw, bo, bf, to);
    Print_Z_Suffix(p, doc);
    Print_OLI_Text(doc, "\n");
  } else if (type == 16) {
    // t_w is the thickness of one web; the "(2x)" tells the reader that the box has two.
    Print_OLI_Text(doc, "h = %.1lf mm, t╬\\w╬r = %.1lf mm (2x), ", h, tw);
    if (Equal(bo, bu))
      Print_OLI_Text(doc, "b╬\\f╬r = %.1lf mm", bo);
    else
      Print_OLI_Text(doc, "b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm", bo, bu);
    // The short wording needs equal thicknesses and equal overhangs. Thicknesses 15 and 15 with
    // overhangs 20 and 25 already lead to the second line, which lists both values for both sides.
    if (Equal(to, tu) && Equal(p->overhang_o, p->overhang_u)) {
      Print_OLI_Text(doc, ", b╬\\ü╬r = %.1lf mm, t╬\\f╬r = %.1lf mm", p->overhang_o, to);
    } else {
      Print_OLI_Text(doc, "\n%s", P);
      Print_OLI_Text(doc, "b╬\\üo╬r = %.1lf mm, t╬\\fo╬r = %.1lf mm, ", p->overhang_o, to);
      Print_OLI_Text(doc, "b╬\\üu╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm", p->overhang_u, tu);
    }
    Print_OLI_Text(doc, "\n");
  } else if (type == 17) {
    Print_OLI_Text(doc, "h = %.1lf mm, ", h);
    if (Equal(to, tw))
      Print_OLI_Text(doc, "b╬\\f╬r = %.1lf mm, t = %.1lf mm", bo, tw);
    else
      Print_OLI_Text(doc, "t╬\\w╬r = %.1lf mm, b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm", tw, bo, to);
    Print_OLI_Text(doc, ", b = %.1lf mm\n", bu);
  }
}

// The same branches as in the short form, with each value named in words and spread over more
// lines. Each line therefore brings its own prefix, and a new type has to be added in both
// functions.
void Print_Long_Dimensions(const Profile_Record *p, FILE *doc) {
  const double h = p->h, tw = p->t_w, bo = p->b_fo, to = p->t_fo, bu = p->b_fu, tu = p->t_fu;
  const int type = p->type;
  if (type == 1) {
    Print_OLI_Text(doc, "%sHöhe h = %.1lf mm, ", P, h);
    Print_OLI_Text(doc, "Dicke t = %.1lf mm\n", tw);
  } else if (type == 2) {
    Print_OLI_Text(doc, "%sDurchmesser d = %.1lf mm\n", P, h);
  } else if (type == 3) {
    if (Equal(tw, to)) {
      Print_OLI_Text(doc, "%sSchenkellängen l╬\\1╬r = %.1lf mm, l╬\\2╬r = %.1lf mm, ", P, h, bo);
      Print_OLI_Text(doc, "Schenkeldicke t = %.1lf mm", tw);
    } else {
      Print_OLI_Text(doc, "%sSchenkellänge 1 l╬\\1╬r = %.1lf mm, ", P, h);
      Print_OLI_Text(doc, "Schenkeldicke 1 t╬\\1╬r = %.1lf mm\n", tw);
      Print_OLI_Text(doc, "%sSchenkellänge 2 l╬\\2╬r = %.1lf mm, ", P, bo);
      Print_OLI_Text(doc, "Schenkeldicke 2 t╬\\2╬r = %.1lf mm", to);
    }
    Print_OLI_Text(doc, "\n");
  } else if (Is_Profile_Of_Family(PROFILE_TYPE_I, type)) {
    Print_OLI_Text(doc, "%sGesamthöhe h = %.1lf mm, ", P, h);
    Print_OLI_Text(doc, "Stegdicke t╬\\w╬r = %.1lf mm\n", tw);
    // Equal flanges need one line, different ones two. In either case the last line stays open,
    // because the suffix below continues it.
    if (Flanges_Equal(p)) {
      Print_OLI_Text(doc, "%sFlanschbreite b╬\\f╬r = %.1lf mm, ", P, bo);
      Print_OLI_Text(doc, "Flanschdicke t╬\\f╬r = %.1lf mm", to);
    } else {
      Print_OLI_Text(doc, "%sFlanschbreite oben b╬\\fo╬r = %.1lf mm, ", P, bo);
      Print_OLI_Text(doc, "Flanschdicke oben t╬\\fo╬r = %.1lf mm\n", to);
      Print_OLI_Text(doc, "%sFlanschbreite unten b╬\\fu╬r = %.1lf mm, ", P, bu);
      Print_OLI_Text(doc, "Flanschdicke unten t╬\\fu╬r = %.1lf mm", tu);
    }
    Print_I_Suffix(p, doc);
    Print_OLI_Text(doc, "\n");
  } else if (Is_Profile_Of_Family(PROFILE_TYPE_U, type)) {
    Print_OLI_Text(doc, "%sProfilhöhe h = %.1lf mm, ", P, h);
    if (Equal(to, tw)) {
      Print_OLI_Text(doc, "Schenkellängen l = %.1lf mm, ", bo);
      Print_OLI_Text(doc, "Profildicke t = %.1lf mm", tw);
    } else {
      Print_OLI_Text(doc, "Stegdicke t╬\\w╬r = %.1lf mm\n", tw);
      Print_OLI_Text(doc, "%sSchenkellängen l = %.1lf mm, ", P, bo);
      Print_OLI_Text(doc, "Schenkeldicken t╬\\f╬r = %.1lf mm", to);
    }
    Print_Channel_Suffix(p, doc);
    Print_OLI_Text(doc, "\n");
  } else if (type == 8) {
    Print_OLI_Text(doc, "%sGesamthöhe h = %.1lf mm, ", P, h);
    Print_OLI_Text(doc, "Stegdicke t╬\\w╬r = %.1lf mm\n", tw);
    Print_OLI_Text(doc, "%sGesamtbreite b = %.1lf mm, ", P, bo);
    Print_OLI_Text(doc, "Flanschdicke t╬\\f╬r = %.1lf mm", to);
    Print_Hollow_Suffix(p, doc);
    Print_OLI_Text(doc, "\n");
  } else if (type == 9) {
    Print_OLI_Text(doc, "%sDurchmesser d = %.1lf mm, ", P, h);
    Print_OLI_Text(doc, "Wanddicke t = %.1lf mm", tw);
    Print_OLI_Text(doc, ", %sgefertigt", Forming(p));
    Print_OLI_Text(doc, "\n");
  } else if (Is_Profile_Of_Family(PROFILE_TYPE_T, type)) {
    Print_OLI_Text(doc, "%sGesamthöhe h = %.1lf mm, ", P, h);
    Print_OLI_Text(doc, "Stegdicke t╬\\w╬r = %.1lf mm\n", tw);
    Print_OLI_Text(doc, "%sFlanschbreite b╬\\f╬r = %.1lf mm, ", P, bo);
    Print_OLI_Text(doc, "Flanschdicke t╬\\f╬r = %.1lf mm", to);
    Print_T_Suffix(p, doc);
    Print_OLI_Text(doc, "\n");
  } else if (type == 14) {
    // Derived as in the short form: half the sum of overall width and web thickness.
    const double bf = (bo + tw) / 2;
    Print_OLI_Text(doc, "%sProfilhöhe h = %.1lf mm, ", P, h);
    if (Equal(to, tw)) {
      Print_OLI_Text(doc, "Profilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), ", bo, bf);
      Print_OLI_Text(doc, "Flansch-, Stegdicke t = %.1lf mm", tw);
    } else {
      Print_OLI_Text(doc, "Stegdicke t╬\\w╬r = %.1lf mm\n", tw);
      Print_OLI_Text(doc, "%sProfilbreite b = %.1lf mm (Flanschbreite b╬\\f╬r = %.1lf mm), ", P, bo,
                     bf);
      Print_OLI_Text(doc, "Flanschdicke t╬\\f╬r = %.1lf mm", to);
    }
    Print_Z_Suffix(p, doc);
    Print_OLI_Text(doc, "\n");
  } else if (type == 16) {
    Print_OLI_Text(doc, "%sGesamthöhe h = %.1lf mm, ", P, h);
    Print_OLI_Text(doc, "Stegdicke t╬\\w╬r = %.1lf mm, ", tw);
    if (Equal(bo, bu))
      Print_OLI_Text(doc, "Flanschbreite b╬\\f╬r = %.1lf mm", bo);
    else
      Print_OLI_Text(doc, "Flanschbreiten b╬\\fo╬r = %.1lf mm, b╬\\fu╬r = %.1lf mm", bo, bu);
    // The break comes before the comparison because both variants below fill a line of their own.
    Print_OLI_Text(doc, "\n%s", P);
    if (Equal(to, tu) && Equal(p->overhang_o, p->overhang_u)) {
      Print_OLI_Text(doc, "Überstand b╬\\ü╬r = %.1lf mm, ", p->overhang_o);
      Print_OLI_Text(doc, "Flanschdicke t╬\\f╬r = %.1lf mm", to);
    } else {
      Print_OLI_Text(doc, "Flanschdicken t╬\\fo╬r = %.1lf mm, t╬\\fu╬r = %.1lf mm, ", to, tu);
      Print_OLI_Text(doc, "Überstande b╬\\üo╬r = %.1lf mm, b╬\\üu╬r = %.1lf mm", p->overhang_o,
                     p->overhang_u);
    }
    Print_OLI_Text(doc, "\n");
  } else if (type == 17) {
    Print_OLI_Text(doc, "%sProfilhöhe h = %.1lf mm, ", P, h);
    if (Equal(to, tw)) {
      Print_OLI_Text(doc, "Flanschbreite b╬\\f╬r = %.1lf mm, ", bo);
      Print_OLI_Text(doc, "Profildicke t = %.1lf mm", tw);
    } else {
      Print_OLI_Text(doc, "Stegdicke t╬\\w╬r = %.1lf mm\n", tw);
      Print_OLI_Text(doc, "%sFlanschbreite b╬\\f╬r = %.1lf mm, ", P, bo);
      Print_OLI_Text(doc, "Flanschdicke t╬\\f╬r = %.1lf mm", to);
    }
    Print_OLI_Text(doc, ", Fußbreite b = %.1lf mm\n", bu);
  }
}

// Long form only: how a welded or rolled profile of types 3 to 7 and 10 to
// 16 is made.
void Print_Making_Line(const Profile_Record *p, FILE *doc) {
  const int type = p->type;
  // Types 8 and 9 have already stated their making with the dimensions, and types 1, 2 and 17 get
  // no such line. For types 3 and 16 this is the only place that tells it, since their dimension
  // branches call no suffix.
  if (type < 3 || type > 16 || type == 8 || type == 9) return;
  if (!p->rolled) {
    // A throat above 0.1 mm is required even for shapes that are then reported as welded through;
    // with both throats at zero the line is left out.
    if (!Counts(p->a_o) && !Counts(p->a_u)) return;
    Print_OLI_Text(doc, "%sgeschweißtes Profil", P);
    if (Is_Profile_Of_Family(PROFILE_TYPE_I, type)) {
      if (Welds_Differ(p)) {
        Print_OLI_Text(doc, ": ");
        Print_Top_Bottom_Welds(p, doc);
      } else if (p->weld_kind_o) {
        Print_OLI_Text(doc, ", durchgeschweißt");
      } else {
        Print_OLI_Text(doc, ", Kehlnahtdicke a = %.1lf mm", p->a_o);
      }
    } else if (type == 3 || Is_Profile_Of_Family(PROFILE_TYPE_U, type) || type == 16) {
      // Angles, channels and boxes are described as welded through whatever their weld kind; the T
      // and Z shapes that remain for the branches below are decided by weld_kind_o.
      Print_OLI_Text(doc, " (durchgeschweißt)");
    } else if (p->weld_kind_o) {
      Print_OLI_Text(doc, ", durchgeschweißt");
    } else {
      Print_OLI_Text(doc, ", Kehlnahtdicke a = %.1lf mm", p->a_o);
    }
    Print_OLI_Text(doc, "\n");
    return;
  }
  if (!Counts(p->r_o) && !Counts(p->r_2o)) return;
  const bool root = Counts(p->r_o);
  const bool toes = Counts(p->r_2o) || Counts(p->r_2u);
  Print_OLI_Text(doc, "%sgewalztes Profil, Ausrundungsradi", P);
  // Completes the word begun above: "Ausrundungsradien" if root and toe radii are both present,
  // otherwise "Ausrundungsradius".
  Print_OLI_Text(doc, root && toes ? "en" : "us");
  if (root) Print_OLI_Text(doc, " r = %.1lf mm", p->r_o);
  // An angle has one toe radius per leg, r_2o and r_2u, and shows both as soon as one counts. The
  // other shapes show r_2o alone.
  if (type == 3) {
    if (toes) {
      if (root) Print_OLI_Text(doc, ",");
      Print_OLI_Text(doc, " r╬\\2,1╬r = %.1lf mm, r╬\\2,2╬r = %.1lf mm", p->r_2o, p->r_2u);
    }
  } else if (Counts(p->r_2o)) {
    if (root) Print_OLI_Text(doc, ",");
    Print_OLI_Text(doc, " r╬\\2╬r = %.1lf mm", p->r_2o);
  }
  Print_OLI_Text(doc, "\n");
}

// Principal second moments from I_y, I_z and I_yz.
void Principal_Moments(const Profile_Record *p, double *I_1, double *I_2) {
  // phi is twice the rotation of the principal axes. For I_y = 300, I_z = 100 and I_yz = 100, d is
  // 200 and phi is atan(-1) = -45 degrees.
  const double d = p->I_y - p->I_z;
  double phi;
  // Equal moments would divide by zero. The angle then goes to its limit of 90 degrees with the
  // sign opposite to I_yz, which makes I_1 the mean plus the amount of I_yz; without I_yz any
  // direction is principal and 0 is taken.
  if (fabs(d) > 1e-12)
    phi = atan(-2 * p->I_yz / d);
  else
    phi = p->I_yz > 0 ? -M_PI / 2 : (p->I_yz < 0 ? M_PI / 2 : 0.0);
  // With the numbers above the mean is 200, and I_1 and I_2 become 200 + 141.4 = 341.4 and 58.6.
  // I_1 belongs to the axis turned from y, so it is the smaller one when I_y is less than I_z; the
  // results are not sorted by size.
  const double mean = (p->I_y + p->I_z) / 2;
  *I_1 = mean + cos(phi) * d / 2 - sin(phi) * p->I_yz;
  *I_2 = mean - cos(phi) * d / 2 + sin(phi) * p->I_yz;
}

void Print_Clear_Depths(const Profile_Record *p, FILE *doc) {
  const int type = p->type;
  // Flat, round and tubular sections have no separate web and flange parts, so there are no clear
  // depths to report.
  if (type == 1 || type == 2 || type == 9) return;
  if (type == 17) {
    Print_OLI_Text(doc, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm", P, p->d_w);
    Print_OLI_Text(doc, ", lichte Flanschbreite c╬\\f╬r = %.1lf mm\n", p->c_fo);
  } else if (type == 16) {
    Print_OLI_Text(doc, "%slichte Profilhöhe d╬\\w╬r = %.1lf mm, ", P, p->d_w);
    if (Equal(p->c_fo, p->c_fu))
      Print_OLI_Text(doc, "lichte Flanschbreite c╬\\f╬r = %.1lf mm", p->c_fo);
    else
      Print_OLI_Text(doc, "lichte Flanschbreiten c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = %.1lf mm", p->c_fo,
                     p->c_fu);
    Print_OLI_Text(doc, "\n");
  } else if (type == 8) {
    Print_OLI_Text(doc, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n", P, p->d_w);
    if (Equal(p->c_fo, p->c_fu))
      Print_OLI_Text(doc, "Flanschbreite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm", p->c_fo);
    else
      Print_OLI_Text(doc,
                     "Flanschbreiten ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf mm, c╬\\fu╬r = "
                     "%.1lf mm",
                     p->c_fo, p->c_fu);
    Print_OLI_Text(doc, "\n");
  } else {
    Print_OLI_Text(doc, "%sSteghöhe ohne Ausrundung/Schweißnaht d╬\\w╬r = %.1lf mm\n", P, p->d_w);
    if (Equal(p->c_fo, p->c_fu))
      Print_OLI_Text(doc,
                     "%sBreite einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\f╬r = %.1lf mm\n",
                     P, p->c_fo);
    else
      Print_OLI_Text(doc,
                     "%sBreiten einer Flanschseite ohne Ausrundung/Schweißnaht c╬\\fo╬r = %.1lf "
                     "mm, c╬\\fu╬r = %.1lf mm\n",
                     P, p->c_fo, p->c_fu);
  }
}

// Expects the checked copy, not the caller's record. Lengths stay in mm; areas are divided by 100,
// moments of inertia by 1e4 and section moduli by 1000 to reach cm units.
void Print_Long_Section_Values(const Profile_Record *p, FILE *doc) {
  const int type = p->type;
  Print_Clear_Depths(p, doc);
  // Only angles and channels get the horizontal centroid distance here; the other types are given
  // the vertical one alone.
  if (type == 3 || Is_Profile_Of_Family(PROFILE_TYPE_U, type))
    Print_OLI_Text(doc,
                   "%sSchwerpunktabstand von links oben y╬\\s╬r = %.1lf mm, z╬\\s╬r = %.1lf mm\n",
                   P, p->y_s, p->z_s);
  else
    Print_OLI_Text(doc, "%sSchwerpunktabstand von oben z╬\\s╬r = %.1lf mm\n", P, p->z_s);
  // Left out when the shear centre lies within 0.01 mm of the centroid in both directions; one
  // larger distance is enough to print both.
  if (fabs(p->y_M) > 0.01 || fabs(p->z_M) > 0.01)
    Print_OLI_Text(doc,
                   "%sAbstand des Schubmittelpunkts vom Schwerpunkt y╬\\M╬r = %.1lf mm, z╬\\M╬r = "
                   "%.1lf mm\n",
                   P, p->y_M, p->z_M);
  Print_OLI_Text(doc, "%sQuerschnittsfläche A = %.2lf cm²", P, p->A / 100);
  if (p->U > 0.1) Print_OLI_Text(doc, ", Umfang U = %.2lf cm", p->U / 10);
  Print_OLI_Text(doc, "\n");
  Print_OLI_Text(doc, "%sFlächenträgheitsmomente I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r",
                 P, p->I_y / 1e4, p->I_z / 1e4);
  if (fabs(p->I_yz) > 0.01) Print_OLI_Text(doc, ", I╬\\yz╬r = %.2lf cm╬/4╬r", p->I_yz / 1e4);
  // The moments about the principal axes are worth printing only if these are turned. They are
  // computed here from I_y, I_z and I_yz, while the angle itself is taken from the record.
  if (fabs(p->alpha) > 0.01) {
    double I_1, I_2;
    Principal_Moments(p, &I_1, &I_2);
    Print_OLI_Text(doc, "\n%s", P);
    Print_OLI_Text(doc, "Hauptträgheitsmomente I╬\\┴╬r = %.2lf cm╬/4╬r, I╬\\Ë╬r = %.2lf cm╬/4╬r",
                   I_1 / 1e4, I_2 / 1e4);
    Print_OLI_Text(doc, ", Hauptachsendrehwinkel ║ = %.2lf°", p->alpha);
  }
  Print_OLI_Text(doc, "\n");
  // The limit applies after the conversion to cm units, so 0.001 stands for 1 cubic millimetre.
  // One modulus above it prints the pair; the elastic-plastic moduli below follow the same rule.
  if (p->W_pl_y / 1000 > 0.001 || p->W_pl_z / 1000 > 0.001)
    Print_OLI_Text(
        doc, "%splastische Widerstandsmomente W╬\\pl,y╬r = %.2lf cm·, W╬\\pl,z╬r = %.2lf cm·\n", P,
        p->W_pl_y / 1000, p->W_pl_z / 1000);
  if (p->W_ep_y / 1000 > 0.001 || p->W_ep_z / 1000 > 0.001)
    Print_OLI_Text(doc,
                   "%selastisch-plastische Widerstandsmomente (für semi-kompakte Querschnitte der "
                   "Klasse 3) W╬\\ep,y╬r = %.2lf cm·, W╬\\ep,z╬r = %.2lf cm·\n",
                   P, p->W_ep_y / 1000, p->W_ep_z / 1000);
  Print_OLI_Text(doc, "%swirksame Schubflächen A╬\\vy╬r = %.2lf cm², A╬\\vz╬r = %.2lf cm²\n", P,
                 p->A_vy / 100, p->A_vz / 100);
  if (p->I_T / 1e4 > 0.001)
    Print_OLI_Text(doc, "%sTorsionsträgheitsmoment I╬\\T╬r = %.2lf cm╬/4╬r\n", P, p->I_T / 1e4);
}

// One line of section values; the optional items break the line after six
// items.
void Print_Short_Section_Values(const Profile_Record *p, FILE *doc) {
  Print_OLI_Text(doc, "%s", P);
  Print_OLI_Text(doc, "A = %.2lf cm²", p->A / 100);
  Print_OLI_Text(doc, ", I╬\\y╬r = %.2lf cm╬/4╬r, I╬\\z╬r = %.2lf cm╬/4╬r", p->I_y / 1e4,
                 p->I_z / 1e4);
  // Position counter for the line break. It starts at 4 whatever follows, I_yz and alpha raise it
  // by one each, and the torsion constant does not. It cannot pass 6, so testing for equality is
  // enough.
  int c = 4;
  if (fabs(p->I_yz) > 0.01) {
    Print_OLI_Text(doc, ", I╬\\yz╬r = %.2lf cm╬/4╬r", p->I_yz / 1e4);
    ++c;
  }
  if (fabs(p->alpha) > 0.01) {
    Print_OLI_Text(doc, ", ║ = %.2lf°", p->alpha);
    ++c;
  }
  bool earlier = false; // an optional item was written
  if (p->I_T / 1e4 > 0.001) {
    Print_OLI_Text(doc, ", ");
    Print_OLI_Text(doc, "I╬\\T╬r = %.2lf cm╬/4╬r", p->I_T / 1e4);
    earlier = true;
  }
  // Separator before y_s and z_s: after an earlier item a break at six.
  auto separate = [&](bool after_item) {
    // With I_yz, alpha and I_T present c is 6, so y_s starts a new line and c becomes 1, then z_s
    // follows after a comma with c = 2. Without an earlier item there is neither a break nor a
    // count, so c stays 6 and the next item breaks instead.
    if (after_item && c == 6) {
      Print_OLI_Text(doc, "\n%s", P);
      c = 1;
    } else {
      Print_OLI_Text(doc, ", ");
      if (after_item) ++c;
    }
  };
  if (fabs(p->y_s) > 0.01) {
    separate(earlier);
    Print_OLI_Text(doc, "y╬\\s╬r = %.1lf mm", p->y_s);
    earlier = true;
  }
  if (fabs(p->z_s) > 0.01) {
    separate(earlier);
    Print_OLI_Text(doc, "z╬\\s╬r = %.1lf mm", p->z_s);
  }
  if (fabs(p->y_M) > 0.01 || fabs(p->z_M) > 0.01) {
    // Tests c directly instead of calling the lambda, so here the break does not depend on an
    // earlier item. With c = 4 at the start, I_T, y_s and z_s bring it to 6, and the shear centre
    // opens a new line.
    if (c == 6)
      Print_OLI_Text(doc, "\n%s", P);
    else
      Print_OLI_Text(doc, ", ");
    Print_OLI_Text(doc, "y╬\\M╬r = %.1lf mm, z╬\\M╬r = %.1lf mm", p->y_M, p->z_M);
  }
  Print_OLI_Text(doc, "\n");
}

void Print_Material_Line(const Profile_Record *p, FILE *doc, int section_values, int flags) {
  // Bit 1 switches the line on, and bits 2 and 4 are passed through. With flags 5 the line is
  // printed and receives 4; with flags 4 nothing is printed.
  if (flags & 1)
    Print_Steel_Material_Line_Checked(&p->material, doc, flags & 6, section_values, "");
}

} // namespace

// Does nothing without a profile or a document. long_form chooses the wording, section_values adds
// the computed values, and flags controls the material line. A profile of the imported class is
// described by its material alone.
void Print_Profile_Description(const Profile_Record *profile, FILE *document, int long_form,
                               int section_values, int flags) {
  if (!profile || !document) return;
  const Profile_Record *p = profile;
  if (p->profile_class == PROFILE_CLASS_IMPORTED) {
    Print_Material_Line(p, document, section_values, flags);
    return;
  }
  if (p->profile_class == PROFILE_CLASS_CATALOGUE) {
    char name[PROFILE_NAME_SIZE];
    // Trimming works in place, so it is done on a copy and the caller's name keeps its blanks.
    snprintf(name, sizeof name, "%s", p->name);
    Trim_Blanks(name);
    Print_OLI_Text(document, "%sProfil  %s", P, name);
    // A catalogue name stands for the dimensions when no values are wanted: name and material
    // share one line and the function ends here, before the type is looked at and before the
    // indent changes.
    if (!section_values) {
      if (flags & 1) {
        Print_OLI_Text(document, ", ");
        Print_Material_Line(p, document, section_values, flags);
      } else {
        Print_OLI_Text(document, "\n");
      }
      return;
    }
    Print_OLI_Text(document, "\n");
  } else {
    Print_OLI_Text(document, "%sProfilparameter (%s):\n", P, Get_Profile_Type_Name(p->type));
  }

  // Everything below the heading is set in by 0.3. The old value is kept because each return from
  // here on has to restore it, otherwise later output of the document would stay shifted.
  const double indent = Get_OLI_Indent();
  Set_OLI_Indent(indent + 0.3);
  // The heading is already written at this point, so the message appears below it in place of the
  // dimensions. Valid types run from 1 to PROFILE_TYPE_COUNT - 1; the material line is skipped
  // too.
  if (p->type <= 0 || p->type >= PROFILE_TYPE_COUNT) {
    Print_OLI_Text(document, "%s╬HProfil nicht möglich %s\n", P, Verdict_Red_Mark());
    Set_OLI_Indent(indent);
    return;
  }
  if (long_form) {
    Print_Long_Dimensions(p, document);
    Print_Making_Line(p, document);
  } else {
    Print_Short_Dimensions(p, document, section_values, flags);
  }
  if (section_values) {
    // Checked again with the plastic moduli so that W_pl and W_ep are current.
    Profile_Record current;
    // The check works on a changeable record and refreshes its values, while the caller's profile
    // is const and has to stay as it is.
    Copy_Profile_Record(p, &current);
    // The switch is shared state outside this function. It must be on before the check and is set
    // to 0 afterwards, not to its earlier value, so a caller that needs it on has to set it again.
    Set_Plastic_Moduli_Switch(1);
    Check_Profile_Record(&current, nullptr, 0, "");
    Set_Plastic_Moduli_Switch(0);
    if (long_form)
      Print_Long_Section_Values(&current, document);
    else
      Print_Short_Section_Values(&current, document);
  }
  // Uses the caller's record rather than the checked copy, which no longer exists here, and runs
  // before the indent is restored so that the line aligns with the dimensions.
  Print_Material_Line(p, document, section_values, flags);
  Set_OLI_Indent(indent);
}
