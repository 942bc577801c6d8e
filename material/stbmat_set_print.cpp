// Material tables of a reinforced-concrete set in the output list: the first
// concrete, the reinforcing steels beside it, legends and notes.
#include <cmath>
#include <cstdio>

#include "material/concrete.h"
#include "material/stbmat_set.h"
#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/orvantwin.h"
#include "priv/wtools/tamo.h"

namespace {

// Glyphs of the list font.
const char *const EPS = "¥";
const char *const GAMMA = "└";
const char *const RHO = "╦";
const char *const SIGMA = "╠";
const char *const BETA = "╗";
const char *const GE = "‗";
const char *const PERMILLE = "ë";

// Index 30 matches the free class of the set. The slot number ties the stored output position to
// its recall in Print_Stbmat_Tables.
enum { CLASS_FREE = 30, STORE_SLOT = 8 };

// A missing position yields -1, which matches no catalogue index, so callers can compare without
// checking the count themselves.
int Steel_Index(const Stbmat_Set *set, int position) {
  return position < set->steel_count ? set->steels[position].index : -1;
}

// Ends the running value table and opens the legend below it; the steel printers use it too. The
// line count must equal the text lines the caller then prints, so adding or dropping a legend line
// means changing that number.
void Print_Concrete_Legend_Frame(FILE *s, int lines) {
  Fprintf_Checked(s, "#END_OF_TEXT\n");
  OLI_setYPositionCM(s, 1, -0.5f);
  Fprintf_Checked(s, "#SHOWTABLE\n0 0 %d\n", lines);
}

// Heading, unit and value rows are built piece by piece under the same conditions (nonlinear,
// Austrian, density column). A column added to one row has to be added to the other two, or the
// table shifts.
void Print_Newer_Concrete(FILE *s, const Stbmat_Set *set, const Stbmat_Concrete *c, int nonlinear,
                          int legend) {
  // The free class shows its density as well, because its index tells nothing about the weight.
  // The design-value switch sets that index, so a switched set gets the column too.
  const bool light = c->lightweight || c->class_index == CLASS_FREE;
  const char *name = c->name;
  // Classes 5 to 17 have lightweight names of their own; other lightweight concretes keep the name
  // in the record.
  if (c->lightweight && c->class_index >= 5 && c->class_index <= 17)
    name = Get_Lightweight_Concrete_Name(c->class_index);
  Fprintf_Checked(s, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n8.5\n");
  if (nonlinear)
    Fprintf_Checked(s, " Beton     f╬\\ck╬r   f╬\\cm╬r  %s╬\\c1╬r   %s╬\\c1u╬r   n╬\\c╬r ", EPS,
                    EPS);
  else
    Fprintf_Checked(s, " Beton     f╬\\ck╬r   %s   %s╬\\c2╬r   %s╬\\c2u╬r   n╬\\c╬r ",
                    set->austrian ? "Í╬\\d╬r" : "║ ", EPS, EPS);
  if (light) Fprintf_Checked(s, "  %s╬\\c╬r ", RHO);
  Fprintf_Checked(s, "    E╬\\cm╬r   f╬\\ctm╬r \n");
  if (nonlinear)
    Fprintf_Checked(s, "          MN/m╬/2╬r MN/m╬/2╬r  %s     %s     -   ", PERMILLE, PERMILLE);
  else
    Fprintf_Checked(s, "          MN/m╬/2╬r %s  %s     %s     -   ",
                    set->austrian ? "MN/m╬/2╬r" : " -   ", PERMILLE, PERMILLE);
  if (light) Fprintf_Checked(s, "kg/m╬/3╬r");
  Fprintf_Checked(s, "  MN/m╬/2╬r  MN/m╬/2╬r\n");
  if (nonlinear) {
    // In this variant the third column holds the mean strength; the strain and exponent columns
    // then carry the values the non-linear switch stored in the same fields.
    Fprintf_Checked(s, "%-8s%6.1lf%6.1lf%6.2lf%6.2lf%s", name, c->f_ck, c->f_cm, c->eps_c2,
                    c->eps_c2u, Format_Exponent_Text(c->n));
  } else {
    double second = c->alpha;
    // Austrian tables show a shear stress in place of α: from the catalogue for classes 20 to 29,
    // else 0.09 times the cube root of f_ck, so 27 gives 0.27.
    if (set->austrian)
      second = (c->class_index >= 20 && c->class_index <= 29) ? Get_Concrete_Tau_d(c->class_index)
                                                              : 0.09 * cbrt(c->f_ck);
    Fprintf_Checked(s, "%-8s%6.1lf%6.3lf%6.2lf%6.2lf%s", name, c->f_ck, second, c->eps_c2,
                    c->eps_c2u, Format_Exponent_Text(c->n));
  }
  if (light) Fprintf_Checked(s, "%5.0lf", c->density);
  Fprintf_Checked(s, "%9.1lf%6.3lf\n", c->E_cm, c->f_ctm);
  if (!legend) return;
  // Four legend lines, and a fifth for the Austrian shear stress.
  Print_Concrete_Legend_Frame(s, set->austrian ? 5 : 4);
  if (nonlinear)
    Fprintf_Checked(s, " Charakteristische Druckfestigkeit f╬\\ck╬r, Mittelwert der "
                       "Zylinderdruckfestigkeit f╬\\cm╬r\n");
  else
    Fprintf_Checked(
        s, " Bemessungswert der Zylinderdruckfestigkeit f╬\\cd╬r = %sf╬\\ck╬r / %s╬\\c╬r\n",
        set->austrian ? "" : "║╬\\c╬r ", GAMMA);
  if (set->austrian) Fprintf_Checked(s, "  Rechenwert der Schubspannungen Í╬\\d╬r\n");
  Fprintf_Checked(
      s, " Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\c2╬r,  Bruchdehnung %s╬\\c2u╬r\n", EPS,
      EPS);
  Fprintf_Checked(s,
                  " Betonspannungen %s╬\\c╬r = f╬\\cd╬r (1-(1-%s╬\\c╬r/%s╬\\c2╬r)╬/n╬r) für "
                  "0%s%s╬\\c╬r>%s╬\\c2╬r  und  %s╬\\c╬r = f╬\\cd╬r für "
                  "%s╬\\c2╬r%s%s╬\\c╬r>%s╬\\c2u╬r\n",
                  SIGMA, EPS, EPS, GE, EPS, EPS, SIGMA, EPS, GE, EPS, EPS);
  // No line end here: the density note may still be appended to the same line, which keeps the
  // count given to the legend frame right.
  Fprintf_Checked(
      s, " Elastizitätsmodul E╬\\cm╬r, Mittelwert der zentrischen Zugfestigkeit f╬\\ctm╬r");
  if (light) Fprintf_Checked(s, ", Rohdichte %s╬\\c╬r", RHO);
  Fprintf_Checked(s, "\n0 0 -1 -1\n");
}

// Table for the old rules, with f_ck and f_cd as the two strengths. The ultimate strain has no
// column and appears just as a symbol in the legend.
void Print_Old_Concrete(FILE *s, const Stbmat_Concrete *c, int legend) {
  Fprintf_Checked(s, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n5.5\n");
  Fprintf_Checked(s, " Beton   %s╬\\WN╬r    %s╬\\R╬r    %s╬\\b1╬r     n       E╬\\b╬r\n", BETA,
                  BETA, EPS);
  Fprintf_Checked(s, "        MN/m╬/2╬r  MN/m╬/2╬r   %s      -      MN/m╬/2╬r\n", PERMILLE);
  Fprintf_Checked(s, " %s %6.1lf %6.1lf%6.2lf%8.2lf%9.1lf\n", c->name, c->f_ck, c->f_cd, c->eps_c2,
                  c->n, c->E_cm);
  if (!legend) return;
  Print_Concrete_Legend_Frame(s, 3);
  Fprintf_Checked(s,
                  "  Würfeldruckfestigkeit %s╬\\WN╬r,  Rechenwert der Betondruckfestigkeit "
                  "%s╬\\R╬r\n",
                  BETA, BETA);
  Fprintf_Checked(s,
                  "  Dehnung beim Erreichen der Festigkeitsgrenze %s╬\\b1╬r,  Elastizitätsmodul "
                  "E╬\\b╬r\n",
                  EPS);
  Fprintf_Checked(s,
                  "  Betonspannungen %s╬\\b╬r = %s╬\\R╬r (1-(1-%s╬\\b╬r/%s╬\\b1╬r)╬/n╬r) für "
                  "0%s%s╬\\b╬r>%s╬\\b1╬r  und  %s╬\\b╬r = %s╬\\R╬r für "
                  "%s╬\\b1╬r%s%s╬\\b╬r>%s╬\\b1u╬r\n",
                  SIGMA, BETA, EPS, EPS, GE, EPS, EPS, SIGMA, BETA, EPS, GE, EPS, EPS);
  Fprintf_Checked(s, "0 0 -1 -1\n");
}

// Name and suffix are joined first so that they share one 13-character field. The field pads short
// texts but does not cut long ones, which would push the figures to the right.
void Print_Steel_Row(FILE *s, const char *name, const char *suffix, double f_yk, double f_tk,
                     double eps_uk, double E_s) {
  char text[64];
  snprintf(text, sizeof text, "%s%s", name, suffix);
  Fprintf_Checked(s, "%-13s%6.1lf %6.1lf%6.2lf%9.1lf\n", text, f_yk, f_tk, eps_uk, E_s);
}

// Reads the first steel without a check, so the caller must have made sure that there is one. Up
// to three rows follow: first steel, second layer, additional catalogue steel.
void Print_Newer_Steels(FILE *s, const Stbmat_Set *set, int extra, int two_layers, int legend) {
  const Stbmat_Steel *first = &set->steels[0];
  // With a single layer the second steel is left out, whatever the set holds.
  const int second = two_layers ? Steel_Index(set, 1) : -1;
  Fprintf_Checked(s, " Bewehrung     f╬\\yk╬r    f╬\\tk╬r   %s╬\\su╬r     E╬\\s╬r\n", EPS);
  Fprintf_Checked(s, "              MN/m╬/2╬r  MN/m╬/2╬r   %s     MN/m╬/2╬r\n", PERMILLE);
  // Two free steels would carry the same name, so with two layers each is marked as lower or
  // upper.
  const bool first_free = two_layers && first->index == REINFORCING_STEEL_FREE;
  Print_Steel_Row(s, first->name, first_free ? " ╬T(unten)╬r" : "", first->f_yk, first->f_tk,
                  first->eps_uk, first->E_s);
  // An equal index means equal catalogue values and a row printed twice, hence it is skipped. Free
  // steels are the exception: both have the same index but may hold different values.
  if (second >= 0 && (second != first->index || second == REINFORCING_STEEL_FREE)) {
    const Stbmat_Steel *upper = &set->steels[1];
    Print_Steel_Row(s, upper->name, second == REINFORCING_STEEL_FREE ? " ╬T(oben)╬r " : "",
                    upper->f_yk, upper->f_tk, upper->eps_uk, upper->E_s);
  }
  // The range excludes the free steel, which has no catalogue values to print, and a negative
  // value asks for no additional row.
  if (extra >= 0 && extra <= 12 && extra != first->index && extra != Steel_Index(set, 1)) {
    const double f_yk = Get_Steel_fyk(extra);
    // Mirrors the split in Derive_Steel: from index 3 on, f_tk is k · f_yk with tabulated strain
    // and modulus. The steels 0 to 2 have f_tk = f_yk, 5 ‰ and 210000. Changing those constants
    // there means changing them here.
    if (extra >= 3)
      Print_Steel_Row(s, Get_Steel_Name(extra, 0), "", f_yk, Get_Steel_k(extra) * f_yk,
                      Get_Steel_Table_eps_uk(extra), Get_Steel_Es(extra));
    else
      Print_Steel_Row(s, Get_Steel_Name(extra, 0), "", f_yk, f_yk, 5.0, 210000.0);
  }
  if (!legend) return;
  Print_Concrete_Legend_Frame(s, 3);
  Fprintf_Checked(s, " Bemessungswert der Streckgrenze f╬\\yd╬r = f╬\\yk╬r / %s╬\\s╬r\n", GAMMA);
  Fprintf_Checked(s, " Bemessungswert der Zugfestigkeit f╬\\td╬r = f╬\\tk╬r / %s╬\\s╬r\n", GAMMA);
  Fprintf_Checked(s, " Stahlbruchdehnung %s╬\\su╬r, Elastizitätsmodul E╬\\s╬r\n", EPS);
  Fprintf_Checked(s, "0 0 -1 -1\n");
}

// Shorter table of the old rules with strength and modulus. The strength printed is f_yd, which a
// derived set of generation 0 has equal to f_yk because its γ_s is 1. As above, the first steel
// must exist.
void Print_Old_Steels(FILE *s, const Stbmat_Set *set, int extra, int legend) {
  const Stbmat_Steel *first = &set->steels[0];
  Fprintf_Checked(s, " Bewehrung      %s╬\\S╬r      E╬\\s╬r\n", BETA);
  Fprintf_Checked(s, "               MN/m╬/2╬r   MN/m╬/2╬r\n");
  Fprintf_Checked(s, "%-13s %6.1lf%9.1lf\n", first->name, first->f_yd, first->E_s);
  const bool more = set->steel_count > 1;
  const int second = Steel_Index(set, 1);
  if (more && second != first->index)
    Fprintf_Checked(s, "%-13s %6.1lf%9.1lf\n", set->steels[1].name, set->steels[1].f_yd,
                    set->steels[1].E_s);
  // The additional row appears when the set holds a second steel, the index is one of the three
  // old steels and neither of the first two rows shows it already.
  if (more && extra >= 0 && extra <= 2 && extra != first->index && extra != second)
    Fprintf_Checked(s, "%-13s %6.1lf%9.1lf\n", Get_Steel_Name(extra, 0), Get_Steel_fyk(extra),
                    210000.0);
  if (!legend) return;
  Print_Concrete_Legend_Frame(s, 2);
  Fprintf_Checked(s, " Streckgrenze der Bewehrung %s╬\\S╬r\n", BETA);
  Fprintf_Checked(s, " Elastizitätsmodul E╬\\s╬r\n");
  Fprintf_Checked(s, "0 0 -1 -1\n");
}

// Opens and closes a table of its own, so it must be called after the previous one has ended. The
// text has to be a single line with its line end, matching the count of 1.
void Print_Note(FILE *s, const char *text) {
  OLI_setYPositionCM(s, 1, -0.6f);
  Fprintf_Checked(s, "#SHOWTABLE\n0 0 1\n");
  Fprintf_Checked(s, "%s", text);
  Fprintf_Checked(s, "0 0 -1 -1\n");
  Fprintf_Checked(s, "#END_OF_TEXT\n");
}

} // namespace

const char *Format_Exponent_Text(double n) {
  static char text[FORMAT_NUMBER_SIZE];
  if (n < 0.0)
    snprintf(text, sizeof text, "%s", "  --- ");
  else if (n >= 100.0)
    snprintf(text, sizeof text, "%s", " Block");
  else
    snprintf(text, sizeof text, "%s", formatNumber(n, FORMAT_NUMBER_FIXED, 6, 2, 2));
  return text;
}

// Places two tables side by side: it notes the vertical position, prints the concrete, returns to
// that position with other margins and prints the steels, then goes back to the first margins for
// the notes. Values are printed as stored, so the set must be derived, or switched, beforehand.
void Print_Stbmat_Tables(FILE *stream, const Stbmat_Set *set, int extra_steel, int two_layers,
                         int nonlinear, int legend, float left_margin, float margin_width) {
  if (!stream || !set) return;
  OLI_setMarginsChar(stream, 1, left_margin, margin_width, 0, margin_width);
  OLI_resetMaxMargin(stream);
  OLI_reserveSpaceCM(stream, 3.5f);
  // A negative class index is treated like a missing concrete, and the steels are then printed
  // alone with the margins already set.
  const Stbmat_Concrete *c =
      set->concrete_count > 0 && set->concretes[0].class_index >= 0 ? &set->concretes[0] : nullptr;
  const bool has_steel = Steel_Index(set, 0) >= 0;
  if (!c && !has_steel) return;
  if (c) {
    // Must come before the concrete table moves the position, otherwise the steels would start
    // below it.
    OLI_storeYPosition(stream, STORE_SLOT);
    if (set->generation == 0)
      Print_Old_Concrete(stream, c, legend);
    else
      Print_Newer_Concrete(stream, set, c, nonlinear, legend);
    Fprintf_Checked(stream, "#END_OF_TEXT\n");
    // Without a steel the notes are skipped as well.
    if (!has_steel) return;
    OLI_restoreYPosition(stream, STORE_SLOT);
    OLI_setMarginsChar(stream, 0x80001, 1.5f, 7, 0, 7);
  }
  // The steel printers start with the heading row and rely on this table opening, whereas the
  // concrete printers write their own.
  Fprintf_Checked(stream, "#SHOWTABLE\n0 0 0\n1 1 -1 -1 1\n12.5\n");
  if (set->generation == 0)
    Print_Old_Steels(stream, set, extra_steel, legend);
  else
    Print_Newer_Steels(stream, set, extra_steel, two_layers, legend);
  Fprintf_Checked(stream, "#END_OF_TEXT\n");
  // Margins were changed just where a concrete stood beside the steels, so there alone they are
  // put back.
  if (c) {
    OLI_setMarginsChar(stream, 1, left_margin, margin_width, 0, margin_width);
    OLI_setYPositionCM(stream, 4, 0);
  }
  // Notes look at the first two steels, even if the upper layer was not printed. A missing one is
  // -1 and triggers none.
  const int first = Steel_Index(set, 0);
  const int second = Steel_Index(set, 1);
  if (first == REINFORCING_STEEL_GFK || second == REINFORCING_STEEL_GFK)
    Print_Note(stream, " Vitra GFK: Glasfaserstab der Vitra-Werke, allgemeine bauaufsichtliche "
                       "Zulassung beachten\n");
  if (first == REINFORCING_STEEL_LATTICE || second == REINFORCING_STEEL_LATTICE ||
      extra_steel == REINFORCING_STEEL_LATTICE)
    Print_Note(stream, " Gitterträger: Synonym für Bewehrung mit f╬\\yk╬r = 420 N/mm╬/2╬r "
                       "(weitere Informationen s. Handbuch)\n");
}
