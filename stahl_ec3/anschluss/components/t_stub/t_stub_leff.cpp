// EN 1993-1-8, 6.2.6.4 and 6.2.6.5, Tables 6.4 to 6.6
// The factor alpha of stiffened flanges and the effective lengths of the
// T-stub's bolt rows (column flange, end plate, four bolts per row), summed
// for a single row or a group of rows.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekgeom.h"

namespace {

// Threshold below which a distance in mm or an alpha counts as not given or not determined.
// Calc_T_Stub_Alpha reports failure as 0 or -1, and a test against TINY catches both.
const double TINY = 0.001;
const double PI = 3.141592653589793;
const double SQRT2 = 1.4142135623730951;

const char *const ALPHA_HEADING = "Beiwert für ausgesteifte Stützenflansche/Stirnbleche";

// ---- alpha of the 2005 rules (Figure 6.11) -------------------------------

// lambda_1 of the curve a at lambda_2; the power term only below the knee
// lambda_2* less the margin.
double Curve_Lambda_1(double a, double lambda_2, double margin) {
  // Valid only for a > 2.75, where the denominator is positive. l1 is the level on which the curve
  // ends and l2 the lambda_2 of the knee. For a = 8, l1 = 1.25/5.25 = 0.238 and l2 = 0.952.
  const double l1 = 1.25 / (a - 2.75);
  const double l2 = a * l1 / 2.0;
  // Beyond the knee the base of pow would be negative and, with a fractional exponent, give NaN,
  // hence the test first. At lambda_2 = 0 the power is 1, so every curve starts at lambda_1 = 1.
  // At the knee the term vanishes and the curve runs on without a jump.
  if (lambda_2 < l2 - margin) return l1 + (1.0 - l1) * pow((l2 - lambda_2) / l2, a / SQRT2);
  return l1;
}

// The points are lambda_2 = 0, 0.1 ... 1.4, so the last valid index j is 14.
enum { CHART_CURVES = 9, CHART_POINTS = 15 };
// Falling order matters: at a given lambda_2 a smaller alpha lies at a larger lambda_1, and
// Alpha_From_Chart walks the curves from left to right relying on this.
const double Chart_Alpha[CHART_CURVES] = {8.0, 7.0, 6.2832, 6.0, 5.5, 5.0, 4.75, 4.5, 4.45};

// The chart at lambda_2 = j/10: the rows read off the figure at 0.1, 0.5 and
// 1.4, the others from the curve formula in chart precision; -1 where a curve
// leaves the chart (lambda_1 above 0.9) and everywhere at lambda_2 = 0.
double Chart_Value(int curve, int j) {
  // The columns follow Chart_Alpha, so a change in the number or order of the curves has to be
  // made in these three rows as well.
  static const double row_01[CHART_CURVES] = {0.58, 0.68, 0.75, 0.82, 0.84, 0.88, -1, -1, -1};
  static const double row_05[CHART_CURVES] = {0.24, 0.34, 0.44, 0.51, 0.58, 0.68, 0.75, 0.81, 0.83};
  static const double row_14[CHART_CURVES] = {0.23, 0.29, 0.35, 0.39, 0.46, 0.55, 0.62, 0.71, 0.73};
  if (j <= 0) return -1.0;
  if (j == 1) return row_01[curve];
  if (j == 5) return row_05[curve];
  if (j >= 14) return row_14[curve];
  // Curve 4.45 at j = 2 shows the cut: l1 = 0.735, l2 = 1.636, and the formula gives about 0.911.
  // That is above 0.9, so the result is -1. Other values are rounded to two decimals, like the
  // rows read off.
  const double v = Curve_Lambda_1(Chart_Alpha[curve], 0.1 * j, 0.0);
  return v > 0.9 ? -1.0 : floor(v * 100.0 + 0.5) / 100.0;
}

// alpha from the digitised chart, or -1 when the point lies outside it.
double Alpha_From_Chart(double lambda_1, double lambda_2) {
  // Written as a negated condition so that NaN fails it too and never reaches the conversion to
  // int below.
  if (!(lambda_1 <= 0.9 && 0.02 <= lambda_2 && lambda_2 <= 1.4)) return -1.0;
  // 0.23 is the smallest lambda_1 in the chart (curve 8 at 1.4), so points further left are
  // treated as lying there.
  const double p = std::max(lambda_1, 0.23);
  int j = static_cast<int>(floor(lambda_2 * 10.0));
  // lambda_2 = 1.4 gives j = 14, which has no right neighbour. Stepping back to 13 makes 1.4 the
  // right end of the last interval.
  if (j > CHART_POINTS - 2) j = CHART_POINTS - 2;
  const double x1 = 0.1 * j, x2 = 0.1 * (j + 1);
  int have_previous = 0;
  double previous_value = 0.0, previous_alpha = 0.0;
  for (int k = 0; k < CHART_CURVES; ++k) {
    const double v1 = Chart_Value(k, j), v2 = Chart_Value(k, j + 1);
    // A curve needs a value at both ends of the interval. With one end off the chart there is
    // nothing to interpolate, and the curve must not become the previous one either.
    if (v1 < 0.0 || v2 < 0.0) continue;
    double v = 0.0;
    Interpolate_On_Segment_2(x1, v1, x2, v2, lambda_2, &v);
    double alpha = -1.0;
    // Within 0.01, about the reading precision of the chart, the point counts as lying on the
    // curve and takes its alpha unchanged.
    if (fabs(v - p) <= 0.01) {
      alpha = Chart_Alpha[k];
    } else if (p < v) {
      // The first curve to the right of the point encloses it together with the previous one, and
      // alpha is interpolated between the two. At lambda_2 = 0.5 and lambda_1 = 0.39 the curves
      // 7.0 (0.34) and 6.2832 (0.44) enclose it, giving about 6.64. Without a previous curve the
      // point lies left of the first usable one and gets 8.
      if (!have_previous)
        alpha = 8.0;
      else
        Interpolate_On_Segment_2(previous_value, previous_alpha, v, Chart_Alpha[k], p, &alpha);
    }
    if (alpha > 0.0) return std::min(8.0, std::max(4.45, alpha));
    // Reached while the point still lies to the right of this curve, so the curve becomes the left
    // neighbour for the next pass.
    have_previous = 1;
    previous_value = v;
    previous_alpha = Chart_Alpha[k];
  }
  // No usable curve lies to the right of the point, or none was usable at all.
  return -1.0;
}

// alpha by stepping the curve value a from 2.76; -1 when no curve comes
// within 0.001.
double Alpha_By_Search(double lambda_1, double lambda_2) {
  // The start at 2.76 stays just above the pole of the curve formula at 2.75, and 100000 steps of
  // 0.0001 reach about 12.76. A hit within 0.0001 ends the loop at once. Otherwise the closest a
  // counts, provided it comes within 0.001.
  double best = 1e30, best_a = -1.0;
  double a = 2.76;
  for (int i = 0; i < 100000; ++i, a += 0.0001) {
    const double diff = fabs(Curve_Lambda_1(a, lambda_2, 0.001) - lambda_1);
    if (diff < best) {
      best = diff;
      best_a = a;
      if (diff < 0.0001) return a;
    }
  }
  return best < 0.001 ? best_a : -1.0;
}

// The text depends on what the caller has already printed. At level 0 there was no heading, so the
// message names the factor in full. At level 1 the heading line is still open and is ended first.
// From level 2 on the heading already has its line break.
void Print_Alpha_Undetermined(FILE *document, int level) {
  if (!document) return;
  if (level <= 0) {
    Print_OLI_Text(document, "%sBeiwert ║ ", Line_Prefix);
    Print_OLI_Text(document, "für ausgesteifte Stützenflansche/Stirnbleche ");
  } else {
    if (level == 1) Print_OLI_Text(document, "\n");
    Print_OLI_Text(document, "%sBeiwert ║ ", Line_Prefix);
  }
  Print_OLI_Text(document, "nicht ermittelbar !\n");
}

// ---- printing of the row lengths -----------------------------------------

// The formula text with the multiplication dot for each "%s".
std::string Formula(const char *pattern) {
  // The result is handed to Print_OLI_Text as an argument and not as its format, so a pattern may
  // contain any number of dots without matching arguments. A "%" not followed by "s" is copied as
  // it is.
  std::string out;
  for (const char *c = pattern; *c; ++c) {
    if (c[0] == '%' && c[1] == 's') {
      out += Mult_Dot;
      ++c;
    } else {
      out += *c;
    }
  }
  return out;
}

// Heading and length lines of one row case; at level 2 and more the lines
// stand 0.3 cm in below the heading, the indent is restored at the end.
struct Row_Output {
  FILE *document; // null when the case is not documented
  int level;
  // Set once the indent has been moved, so that a second heading does not shift it again and the
  // destructor knows whether there is anything to restore.
  int raised;
  double indent;
  const char *suffix; // closes every length line

  // Below level 1 the document is dropped. The methods then print nothing, and the callers can
  // compute and report lengths without testing the level themselves.
  Row_Output(FILE *doc, int lvl)
      : document(lvl >= 1 ? doc : nullptr), level(lvl), raised(0), indent(0.0), suffix("") {}
  // Restoring in the destructor covers every return path of the functions that hold a Row_Output.
  // The saved indent is meaningful only if Heading has moved it.
  ~Row_Output() {
    if (raised) Set_OLI_Indent(indent);
  }
  void Heading(const char *text) {
    if (!document) return;
    Print_OLI_Text(document, "%s%s", Line_Prefix, text);
    if (level >= 2 && !raised) {
      indent = Get_OLI_Indent();
      Set_OLI_Indent(indent + 0.3);
      raised = 1;
    }
  }
  // The pattern uses "%s" for each multiplication dot and goes through Formula. The value is in mm
  // and is printed with one decimal, while the row keeps full precision.
  void Length(const char *symbol, const char *pattern, double value) {
    if (!document) return;
    Print_OLI_Text(document, "%sl╬\\eff,%s╬r = %s = %.1lf mm%s\n", Line_Prefix, symbol,
                   Formula(pattern).c_str(), value, suffix);
  }
  // Unlike Length, this prints the text as it stands, so "%s" in it would not become a dot.
  void Text(const char *pattern) {
    if (document) Print_OLI_Text(document, "%s%s%s\n", Line_Prefix, pattern, suffix);
  }
};

// Resets the results only and leaves the input distances and flags alone. The group calculation
// runs the same row through several cases, and a length left over from an earlier case would
// otherwise survive. It also means that a function returning early leaves zeros.
void Clear_Row(T_Stub_Row_Lengths *row) {
  row->alpha = 0.0;
  row->l_eff_nc_i = row->l_eff_cp_i = 0.0;
  row->l_eff_nc_si = row->l_eff_cp_si = 0.0;
  row->l_eff_nc_a = row->l_eff_cp_a = 0.0;
  row->l_eff_nc_sa = row->l_eff_cp_sa = 0.0;
}

// alpha for a stiffened case; 0 (and no lengths) when not determinable.
int Row_Alpha(T_Stub_Row_Lengths *row, FILE *document, int level, double m, double e, double m_2) {
  // Both failure values of Calc_T_Stub_Alpha, 0 and -1, end up as alpha = 0, so no negative factor
  // is left in the row.
  row->alpha = Calc_T_Stub_Alpha(document, level, m, e, m_2);
  if (row->alpha < TINY) {
    row->alpha = 0.0;
    return 0;
  }
  return 1;
}

// EC3_NAD_Version = 0 selects the 2005 rules and any other value the newer ones. The two name the
// same row case differently, hence the pairs of headings.
const char *Rules(const char *old_rules, const char *newer_rules) {
  return EC3_NAD_Version ? newer_rules : old_rules;
}

const char *const NOT_RELEVANT = "l╬\\eff,cp,sa╬r, l╬\\eff,nc,sa╬r nicht relevant";

// The extension row of an end plate with two bolts.
void Extension_Row(T_Stub_Row_Lengths *row, FILE *document, int level) {
  const int newer = EC3_NAD_Version != 0;
  // The generic fields change their meaning here: e_1 is the end distance e_x of the extension and
  // m_1 the distance m_x to the beam flange, while m and e are kept for the stiffened case.
  const double m = row->m, e = row->e, e_x = row->e_1, m_x = row->m_1, b_p = row->b_p;
  // A bolt spacing up to 0.1 mm counts as not given and is derived from the plate: b_p = 200 and e
  // = 45 give w = 200 - 90 = 110 mm.
  const int w_given = row->w > 0.1;
  const double w = w_given ? row->w : b_p - 2.0 * e;
  const int stiffened = row->Extension_Stiffener;

  // Among the three cases below, only the stiffened one under the newer rules uses alpha. It is
  // evaluated with m_x in the place of m_2, and if it fails both lengths stay 0.
  if (stiffened && newer && !Row_Alpha(row, document, level, m, e, m_x)) return;
  if (document && level >= 2) {
    Print_OLI_Text(document,
                   "%s╬Se╬\\x╬r╬S = e╬\\1╬r╬S = %.1lf mm,  m╬\\x╬r╬S = m╬\\1╬r╬S = %.1lf mm",
                   Line_Prefix, e_x, m_x);
    if (stiffened) {
      Print_OLI_Text(document, ",  ausgesteift,  e = %.1lf mm,  m = %.1lf mm", e, m);
    } else {
      if (w_given)
        Print_OLI_Text(document, ",  w = %.1lf mm,  ", w);
      else
        Print_OLI_Text(document, ",  w = b╬\\p╬r╬S-2%s╬Se = %.1lf mm  mit  ", Mult_Dot, w);
      Print_OLI_Text(document, "b╬\\p╬r╬S = %.1lf mm,  e = %.1lf mm", b_p, e);
    }
    Print_OLI_Text(document, "\n");
  }
  Row_Output out(document, level);
  // The title is put together from several pieces, and Heading with a bare line break then closes
  // it and sets the indent for the length lines.
  if (out.document) {
    Print_OLI_Text(document, "%säußere Schraubenreihe neben dem Trägerzugflansch", Line_Prefix);
    Print_OLI_Text(document, ", %s Stirnblechsteife", stiffened ? "mit" : "ohne");
    if (!newer) Print_OLI_Text(document, " (nicht genormt)");
    out.Heading("\n");
  }
  if (!stiffened) {
    // Example with m_x = 40, e_x = 50, e = 45, w = 110, b_p = 200: cp is the smallest of 251.3,
    // 235.7 and 215.7, thus 215.7 mm. For nc the candidates are 222.5, 156.3, 100 and 166.3, so
    // half the plate width governs with 100 mm.
    row->l_eff_cp_sa = std::min({2.0 * PI * m_x, PI * m_x + w, PI * m_x + 2.0 * e});
    row->l_eff_nc_sa = std::min({4.0 * m_x + 1.25 * e_x, e + 2.0 * m_x + 0.625 * e_x, 0.5 * b_p,
                                 0.5 * w + 2.0 * m_x + 0.625 * e_x});
    out.Length("cp,sa", "min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+w, ╔%sm╬\\x╬r+2%se)", row->l_eff_cp_sa);
    out.Length("nc,sa",
               "min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r, 0.5%sb╬\\p╬r, "
               "0.5%sw+2%sm╬\\x╬r+0.625%se╬\\x╬r)",
               row->l_eff_nc_sa);
  } else if (newer) {
    // With a stiffener the row is treated like one at an end beside a stiffener: m counts from the
    // stiffener side and e_x is the end distance. For alpha = 6, m = 40, e = 45, e_x = 50, am is
    // 240 and nc = 240 - 108.1 + 50 = 181.9 mm. The end distance governs as long as e_x < 2m +
    // 0.625e.
    const double am = row->alpha * m;
    row->l_eff_cp_sa = std::min(2.0 * PI * m, PI * m + 2.0 * e_x);
    row->l_eff_nc_sa = std::min(am - (2.0 * m + 0.625 * e) + e_x, am);
    out.Length("cp,sa", "min(2%s╔%sm, ╔%sm+2%se╬\\x╬r)", row->l_eff_cp_sa);
    out.Length("nc,sa", "min(║%sm-(2%sm+0.625%se)+e╬\\x╬r, ║%sm)", row->l_eff_nc_sa);
  } else {
    // Under the 2005 rules the stiffened extension takes the unstiffened formulas without the
    // candidates that contain w or b_p. Alpha is not needed and stays 0.
    row->l_eff_cp_sa = std::min(2.0 * PI * m_x, PI * m_x + 2.0 * e);
    row->l_eff_nc_sa = std::min(4.0 * m_x + 1.25 * e_x, e + 2.0 * m_x + 0.625 * e_x);
    out.Length("cp,sa", "min(2%s╔%sm╬\\x╬r, ╔%sm╬\\x╬r+2%se)", row->l_eff_cp_sa);
    out.Length("nc,sa", "min(4%sm╬\\x╬r+1.25%se╬\\x╬r, e+2%sm╬\\x╬r+0.625%se╬\\x╬r)",
               row->l_eff_nc_sa);
  }
}

// Candidates of a four-bolt length: each positive one is printed, the
// smallest is the result.
struct Candidate {
  // Subscript of the single candidate, such as "cp,1". The result line gets its own symbol from
  // the caller.
  const char *symbol;
  const char *pattern;
  // A value of 0 or less marks a candidate that does not apply. The callers use this to switch
  // entries off without changing the list.
  double value;
};

// Candidates of 251.3, 0 and 215.7 print two lines and return 215.7. The result is 0 when no
// candidate is positive. count has to match the length of the array passed in.
double Smallest_Candidate(Row_Output *out, const char *symbol, const Candidate *list, int count) {
  double result = 0.0;
  std::string names;
  for (int i = 0; i < count; ++i) {
    if (list[i].value <= 0.0) continue;
    out->Length(list[i].symbol, list[i].pattern, list[i].value);
    // result = 0 stands for "nothing found yet", so the first positive value is taken whatever its
    // size.
    if (result <= 0.0 || list[i].value < result) result = list[i].value;
    names += names.empty() ? " = min(" : ", ";
    names += std::string("l╬\\eff,") + list[i].symbol + "╬r";
  }
  if (out->document) {
    // The "min(...)" list is collected in every case but shown only from level 2 on. Its closing
    // bracket is added here, because the loop cannot know which positive candidate is the last.
    if (out->level >= 2 && !names.empty())
      names += ")";
    else
      names.clear();
    Print_OLI_Text(out->document, "%sl╬\\eff,%s╬r%s = %.1lf mm\n", Line_Prefix, symbol,
                   names.c_str(), result);
  }
  return result;
}

// The extension row of an end plate with four bolts per row.
void Four_Bolt_Extension_Row(T_Stub_Row_Lengths *row, int method, FILE *document, int level) {
  // Fields are reused for this row: e carries w_3, the distance of the outer bolt from the plate
  // edge, and l_f carries b_st.
  const double e_x = row->e_1, m_x = row->m_1, w_2 = row->w_2, w_3 = row->e;
  const double b_p = row->b_p, b_st = row->l_f, a_st = row->a_st;
  // What remains of the plate width between the inner bolts: b_p = 300, w_2 = 70, w_3 = 40 give
  // w_1 = 300 - 220 = 80 mm.
  const double w_1 = b_p - 2.0 * (w_2 + w_3);
  // With a stiffener between the inner bolts the patterns running across w_1 cannot form, so their
  // values are set to 0 and Smallest_Candidate skips them.
  const int free = !row->Extension_Stiffener; // candidates over the inner bolts
  const int dissertation = method == T_STUB_FOUR_BOLT_DISSERTATION;

  if (document && level >= 2) {
    Print_OLI_Text(document,
                   "%s╬Se╬\\x╬r╬S = %.1lf mm,  m╬\\x╬r╬S = %.1lf mm,  w╬\\3╬r╬S = %.1lf mm,  "
                   "w╬\\2╬r╬S = %.1lf mm",
                   Line_Prefix, e_x, m_x, w_3, w_2);
    if (!free)
      Print_OLI_Text(document, ",  ausgesteift");
    else
      Print_OLI_Text(document,
                     ",  w╬\\1╬r╬S = b╬\\p╬r╬S-2%s╬S(w╬\\2╬r╬S+w╬\\3╬r╬S) = %.1lf mm  mit  "
                     "b╬\\p╬r╬S = %.1lf mm,  b╬\\st╬r╬S = %.1lf mm",
                     Mult_Dot, w_1, b_p, b_st);
    Print_OLI_Text(document, "\n");
  }
  Row_Output out(document, level);
  out.Heading("äußere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n");

  const double cp_1 = 2.0 * (PI * m_x + w_2);
  double cp_2 = free ? PI * m_x + 2.0 * w_2 + w_1 : 0.0;
  // cp_2 is kept only when it is below cp_1, that is when w_1 < PI*m_x. Dropping it otherwise
  // leaves the minimum unchanged and just spares a printed line. With m_x = 40, w_2 = 70, w_1 = 80
  // it is 345.7 against 391.3 and stays.
  if (!(cp_2 > 0.0 && cp_2 < cp_1)) cp_2 = 0.0;
  const double nc_1 = 4.0 * m_x + 1.25 * e_x + w_2;
  double nc_2 = free ? 2.0 * m_x + 0.625 * e_x + w_2 + 0.5 * w_1 : 0.0;
  // The same filter for nc: the pattern across the inner bolts governs only if 0.5*w_1 < 2*m_x +
  // 0.625*e_x.
  if (!(nc_2 > 0.0 && nc_2 < nc_1)) nc_2 = 0.0;

  // The first three cp and nc entries are common to all methods. The lists below differ in what
  // they add to them.
  const Candidate cp_1_entry = {"cp,1", "2%s(╔%sm╬\\x╬r + w╬\\2╬r)", cp_1};
  const Candidate cp_2_entry = {"cp,2", "╔%sm╬\\x╬r + 2%sw╬\\2╬r + w╬\\1╬r", cp_2};
  const Candidate cp_3_entry = {"cp,3", "╔%sm╬\\x╬r + 2%s(w╬\\2╬r+w╬\\3╬r)",
                                PI * m_x + 2.0 * (w_2 + w_3)};
  const Candidate nc_1_entry = {"nc,1", "4%sm╬\\x╬r + 1.25%se╬\\x╬r + w╬\\2╬r", nc_1};
  const Candidate nc_2_entry = {"nc,2", "2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r",
                                nc_2};
  const Candidate nc_3_entry = {"nc,3", "2%sm╬\\x╬r + 0.625%se╬\\x╬r + w╬\\2╬r + w╬\\3╬r",
                                2.0 * m_x + 0.625 * e_x + w_2 + w_3};
  // The dissertation adds patterns that run to the plate end through e_x and an nc limit from the
  // stiffener width b_st and weld a_st, capped at half the plate width. The other methods share
  // the list in the else branch.
  if (dissertation) {
    const Candidate cp[] = {
        cp_1_entry,
        cp_2_entry,
        cp_3_entry,
        {"cp,4", "0.5%s╔%sm╬\\x╬r + w╬\\2╬r + w╬\\3╬r + e╬\\x╬r", 0.5 * PI * m_x + w_2 + w_3 + e_x},
        {"cp,5", "0.5%s╔%sm╬\\x╬r + w╬\\2╬r + 0.5%sw╬\\1╬r + e╬\\x╬r",
         free ? 0.5 * PI * m_x + w_2 + 0.5 * w_1 + e_x : 0.0},
        {"cp,6", "╔%sm╬\\x╬r + w╬\\2╬r + 2%se╬\\x╬r", PI * m_x + w_2 + 2.0 * e_x}};
    const Candidate nc[] = {nc_1_entry,
                            nc_2_entry,
                            nc_3_entry,
                            {"nc,4", "min(0.5%sb╬\\p╬r, 0.5%sb╬\\st╬r + 0.8%s2╬/1/2╬r%sa╬\\st╬r)",
                             free ? std::min(0.5 * b_p, 0.5 * b_st + 0.8 * SQRT2 * a_st) : 0.0}};
    row->l_eff_cp_sa = Smallest_Candidate(&out, "cp,sa", cp, 6);
    row->l_eff_nc_sa = Smallest_Candidate(&out, "nc,sa", nc, 4);
  } else {
    const Candidate cp[] = {
        cp_1_entry, cp_2_entry, cp_3_entry, {"cp,4", "4%s╔%sm╬\\x╬r", 4.0 * PI * m_x}};
    const Candidate nc[] = {
        nc_1_entry,
        nc_2_entry,
        nc_3_entry,
        {"nc,4", "8%sm╬\\x╬r + 2.5%se╬\\x╬r", 8.0 * m_x + 2.5 * e_x},
        {"nc,5", "w╬\\2╬r + w╬\\3╬r + 0.5%sw╬\\1╬r", free ? w_2 + w_3 + 0.5 * w_1 : 0.0}};
    row->l_eff_cp_sa = Smallest_Candidate(&out, "cp,sa", cp, 4);
    row->l_eff_nc_sa = Smallest_Candidate(&out, "nc,sa", nc, 5);
  }
}

// l_eff,nc,si of the dissertation's yield-line pattern at the beam flange;
// 0 when the pattern does not form.
double Yield_Line_Length(Row_Output *out, double m, double e_i, double m_2) {
  // Closed solution for a given geometry, without a search over patterns. For m = e_i = m_2 = 40:
  // a = 280, b = 80, d = 120, sin_beta = 0.935, cos_alpha = 0.661, sin_gamma = 0.707. The bracket
  // sums to 10.61, and times 0.5*m this gives about 212.3 mm.
  const double a = 3.0 * m + 4.0 * e_i, b = m + e_i, d = m + 2.0 * e_i;
  double result = 0.0, sin_beta = 0.0, cos_alpha = 0.0, sin_gamma = 0.0;
  // These values stand in denominators or under roots below. If one of them is not positive, the
  // length stays 0 and is printed as such.
  if (a > 0.0 && b > 0.0 && m > 0.0 && m_2 > 0.0) {
    // a/b = 4 - m/(m + e_i) lies between 3 and 4 for positive distances, so sin_beta stays between
    // 0.866 and 1.
    sin_beta = 0.5 * sqrt(a / b);
    cos_alpha = 0.5 * sqrt(a * m) / b;
    const double diagonal = sqrt(m * m + m_2 * m_2);
    sin_gamma = m / diagonal;
    if (sin_gamma > 0.0 && sin_beta > 0.0 && cos_alpha > 0.0) {
      // The lower limit of 0 protects the root against a tiny negative value from rounding when
      // the sine or cosine is close to 1.
      const double cos_beta = sqrt(std::max(0.0, 1.0 - sin_beta * sin_beta));
      const double sin_alpha = sqrt(std::max(0.0, 1.0 - cos_alpha * cos_alpha));
      result =
          0.5 * m *
          (d / m_2 + m_2 / m + d * cos_alpha / (sin_beta * sin_beta * m) + cos_beta / sin_beta +
           diagonal * cos_alpha / (m * sin_gamma) + (1.0 + sin_alpha) / cos_alpha);
    }
  }
  if (out->document) {
    Print_OLI_Text(out->document, "%sl╬\\eff,nc,si╬r = %.1lf mm", Line_Prefix, result);
    if (out->level >= 2)
      Print_OLI_Text(out->document, ", sin(╗) = %.3lf,  cos(║) = %.3lf,  sin(└) = %.3lf", sin_beta,
                     cos_alpha, sin_gamma);
    Print_OLI_Text(out->document, "\n");
  }
  return result;
}

} // namespace

// EN 1993-1-8, Figure 6.11 under the 2005 rules; the newer rules by formula
double Calc_T_Stub_Alpha(FILE *document, int level, double m, double e, double m_2) {
  const int newer = EC3_NAD_Version != 0;
  // The printing below tests mostly the level alone, so a missing document has to switch the level
  // off here.
  if (!document) level = 0;
  if (level >= 2)
    Print_OLI_Text(document, "%s%s:\n", Line_Prefix, ALPHA_HEADING);
  else if (level == 1)
    Print_OLI_Text(document, "%s%s", Line_Prefix, ALPHA_HEADING);

  // m_2 stands in the denominator of the newer formula. Here the result is 0 and no message is
  // printed, whereas the next test reports "nicht ermittelbar" and returns -1. Callers treat both
  // as undetermined because they compare with TINY.
  if (newer && (m < TINY || m_2 < TINY)) {
    if (level == 1) Print_OLI_Text(document, "\n");
    return 0.0;
  }
  // Under the 2005 rules m_2 is not tested. With m_2 = 0 every curve gives lambda_1 = 1, the point
  // lies left of the curve for 8, and alpha becomes 8.
  if (m < TINY || e < TINY) {
    Print_Alpha_Undetermined(document, level);
    return -1.0;
  }

  // Saved because the level 2 output is indented by 0.3. Both the newer and the 2005 branch have
  // to set it back before they return.
  const double base = Get_OLI_Indent();
  if (newer) {
    // For e = 45, m = 40, m_2 = 35 alpha_0 = 4 + 1.67*1.125*1.093 = 6.05, above the lower bound
    // alpha_u = 5.41, so 6.05 is used. For e = 80, m = 40, m_2 = 20 alpha_0 is 9.30 and is cut to
    // 8.
    const double alpha_0 = 4.0 + 1.67 * (e / m) * pow(m / m_2, 2.0 / 3.0);
    const double alpha_u = 4.0 + 1.25 * e / m;
    double alpha = alpha_0;
    if (alpha_u > alpha_0)
      alpha = alpha_u; // the lower bound counts even above 8
    else if (alpha_0 > 8.0)
      alpha = 8.0;
    if (level >= 2) {
      Set_OLI_Indent(base + 0.3);
      Print_OLI_Text(document, "%s║ = 4+1.67%se/m%s(m/m╬\\2╬r)╬/2/3╬r = %.2lf", Line_Prefix,
                     Mult_Dot, Mult_Dot, alpha_0);
      // The margin of 0.1 concerns only the printed remark. The alpha that is returned comes from
      // the exact comparisons above.
      if (alpha_0 < alpha_u - 0.1)
        Print_OLI_Text(document, " < 4+1.25%se/m = %.2lf  ê  ║ = %.2lf", Mult_Dot, alpha_u, alpha);
      else if (alpha_0 > 8.1)
        Print_OLI_Text(document, " > %.0lf  ê  ║ = %.0lf", 8.0, 8.0);
      Print_OLI_Text(document, ", e = %.1lf mm, m = %.1lf mm, m╬\\2╬r = %.1lf mm\n", e, m, m_2);
      Set_OLI_Indent(base);
    } else if (level == 1) {
      Print_OLI_Text(document, " ║ = %.2lf\n", alpha);
    }
    return alpha;
  }

  // Both ratios refer to m + e. For m = 40, e = 45, m_2 = 35 they are 0.471 and 0.412.
  const double lambda_1 = m / (m + e), lambda_2 = m_2 / (m + e);
  double alpha = -1.0;
  const char *label = " (berechnet)";
  // Points on or beyond the outermost curves take the limit values 4.45 and 8, so the bisection
  // below starts with the point enclosed between its two ends.
  if (lambda_1 >= Curve_Lambda_1(4.45, lambda_2, 0.0)) {
    alpha = 4.45;
  } else if (lambda_1 <= Curve_Lambda_1(8.0, lambda_2, 0.0)) {
    alpha = 8.0;
  } else {
    // lambda_1 falls as the curve value rises, so a q that is too large means alpha must grow. For
    // lambda_1 = 0.471 and lambda_2 = 0.412 the first midpoint 6.225 gives a q that is too small,
    // the upper end moves down, and the halving settles near 6.05. It stops at a relative error
    // below 0.1 %.
    double low = 4.45, high = 8.0;
    for (int i = 0; i < 100; ++i) {
      const double k = 0.5 * (low + high);
      const double q = Curve_Lambda_1(k, lambda_2, 0.0);
      if (fabs(q - lambda_1) / lambda_1 < 0.001) {
        alpha = k;
        break;
      }
      if (q > lambda_1)
        low = k;
      else
        high = k;
    }
    // Two fallbacks follow if the halving found no value, first the digitised chart and then the
    // stepwise search. The label printed with the result is changed along with the method.
    if (alpha < 0.0) {
      alpha = Alpha_From_Chart(lambda_1, lambda_2);
      label = " (s. Bild 6.11)";
    }
    if (alpha < 0.0) {
      alpha = Alpha_By_Search(lambda_1, lambda_2);
      label = " (Näherung der Kurven nach Lehrbuch)";
    }
  }

  if (level >= 2) {
    Set_OLI_Indent(base + 0.3);
    Print_OLI_Text(document,
                   "%sEingabewerte ┼╬\\1╬r = m / (m+e) = %.3lf,  ┼╬\\2╬r = m╬\\2╬r / (m+e) = %.3lf",
                   Line_Prefix, lambda_1, lambda_2);
    if (alpha >= 0.0) Print_OLI_Text(document, "  ê  ║ = %.2lf%s\n", alpha, label);
  } else if (level == 1 && alpha >= 0.0) {
    Print_OLI_Text(document, " ║ = %.2lf%s\n", alpha, label);
  }
  // At level 2 the line with the input values is still open in this case and is ended before the
  // message. The indent is restored only afterwards, so that the message stands in line with the
  // values.
  if (alpha < 0.0) {
    if (level >= 2) Print_OLI_Text(document, "\n");
    Print_Alpha_Undetermined(document, level >= 2 ? 2 : level);
  }
  if (level >= 2) Set_OLI_Indent(base);
  return alpha;
}

// EN 1993-1-8, 6.2.6.4
void Calc_T_Stub_Leff_Column_Flange(T_Stub_Row_Lengths *row, FILE *document, int level) {
  if (!row) return;
  Clear_Row(row);
  const int newer = EC3_NAD_Version != 0;
  const double m = row->m, e = row->e, e_1 = row->e_1, p = row->p;
  // An end distance of 0.1 mm or less means that the row has no free end nearby, which the output
  // notes as an infinite e_1.
  const int end = e_1 > 0.1;
  // In a group, the outer row beside a stiffener gets no lengths, so alpha is not calculated for
  // it. If alpha is needed and fails, the function returns with all lengths 0.
  const int stiffened = row->Next_To_Stiffener && (row->Single_Row || row->Inner_Row);
  if (stiffened && !Row_Alpha(row, document, level, m, e, row->m_2)) return;
  const double am = row->alpha * m;

  Row_Output out(document, level);
  if (!row->Inner_Row && !end) out.suffix = "  (e╬\\1╬r = ý)";
  if (row->Single_Row) {
    if (row->Inner_Row && row->Next_To_Stiffener) {
      out.Heading(Rules("innere Schraubenreihe neben einer Steife\n",
                        "äußere Schraubenreihe neben einer Quersteife\n"));
      row->l_eff_cp_si = 2.0 * PI * m;
      row->l_eff_nc_si = am;
      out.Length("cp,si", "2%s╔%sm", row->l_eff_cp_si);
      out.Length("nc,si", "║%sm", row->l_eff_nc_si);
    } else if (row->Next_To_Stiffener && end) {
      out.Heading(Rules("äußere Schraubenreihe neben einer Steife\n",
                        "Schraubenreihe am Ende der Stütze neben einer Quersteife\n"));
      row->l_eff_cp_sa = std::min(2.0 * PI * m, PI * m + 2.0 * e_1);
      // For alpha = 6, m = 40, e = 45, e_1 = 150: am = 240 and nc = 150 + 240 - 108.1 = 281.9. The
      // newer rules limit this to am = 240, the 2005 rules keep 281.9.
      const double nc = e_1 + am - (2.0 * m + 0.625 * e);
      row->l_eff_nc_sa = newer ? std::min(am, nc) : nc;
      out.Length("cp,sa", "min(2%s╔%sm, ╔%sm+2%se╬\\1╬r)", row->l_eff_cp_sa);
      out.Length("nc,sa",
                 newer ? "min(║%sm, e╬\\1╬r+║%sm - (2%sm+0.625%se))"
                       : "e╬\\1╬r+║%sm - (2%sm+0.625%se)",
                 row->l_eff_nc_sa);
    } else if (row->Next_To_Stiffener) {
      out.Heading(Rules("äußere Schraubenreihe neben einer Steife\n",
                        "äußere Schraubenreihe neben einer Quersteife\n"));
      row->l_eff_cp_sa = 2.0 * PI * m;
      out.Length("cp,sa", "2%s╔%sm", row->l_eff_cp_sa);
      if (newer) {
        row->l_eff_nc_sa = am;
        out.Length("nc,sa", "║%sm", row->l_eff_nc_sa);
      } else {
        // The 2005 branch gives no separate value here. Setting nc to the circular length makes
        // the lengths for mode 1 and mode 2 both 2*PI*m, or 251.3 mm for m = 40.
        row->l_eff_nc_sa = 2.0 * PI * m;
        out.Text("l╬\\eff,nc,sa╬r ‗ l╬\\eff,cp,sa╬r");
      }
    } else if (row->Inner_Row) {
      out.Heading(
          Rules("(andere) innere Schraubenreihe\n", "(äußere oder) innere Schraubenreihe\n"));
      row->l_eff_cp_i = 2.0 * PI * m;
      row->l_eff_nc_i = 4.0 * m + 1.25 * e;
      out.Length("cp,i", "2%s╔%sm", row->l_eff_cp_i);
      out.Length("nc,i", "4%sm + 1.25%se", row->l_eff_nc_i);
    } else if (end) {
      out.Heading(Rules("(andere) äußere Schraubenreihe\n", "Schraubenreihe am Ende der Stütze\n"));
      // The end shortens the circular pattern when 2*e_1 < PI*m, and the other one when e_1 < 2m +
      // 0.625e. With m = 40, e = 45, e_1 = 50 cp drops from 251.3 to 225.7 and nc from 216.3 to
      // 158.1.
      row->l_eff_cp_a = std::min(2.0 * PI * m, PI * m + 2.0 * e_1);
      row->l_eff_nc_a = std::min(4.0 * m + 1.25 * e, 2.0 * m + 0.625 * e + e_1);
      out.Length("cp,a", "min(2%s╔%sm, ╔%sm+2%se╬\\1╬r)", row->l_eff_cp_a);
      out.Length("nc,a", "min(4%sm+1.25%se, 2%sm+0.625%se+e╬\\1╬r)", row->l_eff_nc_a);
    } else {
      out.Heading(
          Rules("(andere) äußere Schraubenreihe\n", "äußere (oder innere) Schraubenreihe\n"));
      row->l_eff_cp_a = 2.0 * PI * m;
      row->l_eff_nc_a = 4.0 * m + 1.25 * e;
      out.Length("cp,a", "2%s╔%sm", row->l_eff_cp_a);
      out.Length("nc,a", "4%sm + 1.25%se", row->l_eff_nc_a);
    }
    return;
  }

  // From here on the row is part of a group and the values are its share of the group's length, so
  // the row pitch p enters. They are meant to be added up, not to be used for one row alone.
  if (row->Inner_Row && row->Next_To_Stiffener) {
    out.Heading(Rules("innere Schraubenreihe neben einer Steife\n",
                      "äußere Schraubenreihe neben einer Quersteife\n"));
    row->l_eff_cp_si = PI * m + p;
    // Half a pitch towards the neighbouring row plus the part added by the stiffener: with p = 80,
    // alpha = 6, m = 40, e = 45 this is 40 + 240 - 108.1 = 171.9 mm.
    row->l_eff_nc_si = 0.5 * p + am - (2.0 * m + 0.625 * e);
    out.Length("cp,si", "╔%sm+p", row->l_eff_cp_si);
    out.Length("nc,si", "0.5%sp+║%sm-(2%sm+0.625%se)", row->l_eff_nc_si);
  } else if (row->Next_To_Stiffener) {
    out.Heading("äußere Schraubenreihe neben einer Steife\n");
    // The remark on the infinite e_1 belongs to lengths, so it is removed before the note that no
    // lengths are relevant. Both sa values stay 0.
    out.suffix = "";
    out.Text(NOT_RELEVANT);
  } else if (row->Inner_Row) {
    out.Heading(Rules("(andere) innere Schraubenreihe\n", "innere Schraubenreihe\n"));
    row->l_eff_cp_i = 2.0 * p;
    row->l_eff_nc_i = p;
    out.Length("cp,i", "2%sp", row->l_eff_cp_i);
    out.Length("nc,i", "p", row->l_eff_nc_i);
  } else if (end) {
    out.Heading(Rules("äußere Schraubenreihe\n", "Schraubenreihe am Ende der Stütze\n"));
    // With m = 40, e = 45, e_1 = 50, p = 80 the end governs both: cp = min(205.7, 180) = 180 and
    // nc = min(148.1, 90) = 90.
    row->l_eff_cp_a = std::min(PI * m + p, 2.0 * e_1 + p);
    row->l_eff_nc_a = std::min(2.0 * m + 0.625 * e + 0.5 * p, e_1 + 0.5 * p);
    out.Length("cp,a", "min(╔%sm+p, 2%se╬\\1╬r+p)", row->l_eff_cp_a);
    out.Length("nc,a", "min(2%sm+0.625%se+0.5%sp, e╬\\1╬r+0.5%sp)", row->l_eff_nc_a);
  } else {
    out.Heading(Rules("(andere) äußere Schraubenreihe\n", "äußere Schraubenreihe\n"));
    row->l_eff_cp_a = PI * m + p;
    row->l_eff_nc_a = 2.0 * m + 0.625 * e + 0.5 * p;
    out.Length("cp,a", "╔%sm+p", row->l_eff_cp_a);
    out.Length("nc,a", "2%sm+0.625%se+0.5%sp", row->l_eff_nc_a);
  }
}

// EN 1993-1-8, 6.2.6.5
void Calc_T_Stub_Leff_End_Plate(T_Stub_Row_Lengths *row, FILE *document, int level) {
  if (!row) return;
  Clear_Row(row);
  const double m = row->m, e = row->e, e_1 = row->e_1, p = row->p;
  const int inner_stiffened = row->Inner_Row && row->Next_To_Stiffener;

  if (row->Single_Row) {
    // The row in the extension has its own geometry and its own use of alpha, so it is handed over
    // before anything is calculated or printed here.
    if (!row->Inner_Row && row->Next_To_Stiffener) {
      Extension_Row(row, document, level);
      return;
    }
    if (inner_stiffened && !Row_Alpha(row, document, level, m, e, row->m_2)) return;
    // A single row at the free edge keeps its end distance even when small.
    const int end = e_1 > 0.1 || row->Free_Edge_Row;
    Row_Output out(document, level);
    if (inner_stiffened) {
      out.Heading(Rules("innere Schraubenreihe neben dem Trägerzugflansch\n",
                        "äußere Schraubenreihe zwischen den Trägerflanschen\n"));
      row->l_eff_cp_si = 2.0 * PI * m;
      row->l_eff_nc_si = row->alpha * m;
      out.Length("cp,si", "2%s╔%sm", row->l_eff_cp_si);
      out.Length("nc,si", "║%sm", row->l_eff_nc_si);
    } else if (row->Inner_Row) {
      out.Heading(Rules("(andere) innere Schraubenreihe\n",
                        "innere Schraubenreihe zwischen den Trägerflanschen\n"));
      row->l_eff_cp_i = 2.0 * PI * m;
      row->l_eff_nc_i = 4.0 * m + 1.25 * e;
      out.Length("cp,i", "2%s╔%sm", row->l_eff_cp_i);
      out.Length("nc,i", "4%sm + 1.25%se", row->l_eff_nc_i);
    } else if (end) {
      out.Heading("Schraubenreihe am freien Rand\n");
      // For a row marked Free_Edge_Row this applies even with e_1 = 0. With m = 40 and e = 45 cp
      // then falls to PI*m = 125.7 and nc to 2m + 0.625e = 108.1.
      row->l_eff_cp_a = std::min(2.0 * PI * m, PI * m + 2.0 * e_1);
      row->l_eff_nc_a = std::min(4.0 * m + 1.25 * e, 2.0 * m + 0.625 * e + e_1);
      out.Length("cp,a", "min(2%s╔%sm, ╔%sm+2%se╬\\1╬r)", row->l_eff_cp_a);
      out.Length("nc,a", "min(4%sm+1.25%se, 2%sm+0.625%se+e╬\\1╬r)", row->l_eff_nc_a);
    } else {
      out.Heading(Rules("(andere) äußere Schraubenreihe\n",
                        "innere Schraubenreihe zwischen den Trägerflanschen\n"));
      row->l_eff_cp_a = 2.0 * PI * m;
      row->l_eff_nc_a = 4.0 * m + 1.25 * e;
      out.Length("cp,a", "2%s╔%sm", row->l_eff_cp_a);
      out.Length("nc,a", "4%sm + 1.25%se", row->l_eff_nc_a);
    }
    return;
  }

  if (inner_stiffened && !Row_Alpha(row, document, level, m, e, row->m_2)) return;
  // Within a group the end distance alone decides whether the row lies at the free edge.
  // Free_Edge_Row is read for single rows only.
  const int end = e_1 > 0.1;
  Row_Output out(document, level);
  // The extension row does not take part in a group: the note is printed and its lengths remain 0.
  if (!row->Inner_Row && row->Next_To_Stiffener) {
    out.Heading("äußere Schraubenreihe neben dem Trägerzugflansch\n");
    out.Text(NOT_RELEVANT);
  } else if (inner_stiffened) {
    out.Heading(Rules("innere Schraubenreihe neben dem Trägerzugflansch\n",
                      "äußere Schraubenreihe zwischen den Trägerflanschen\n"));
    row->l_eff_cp_si = PI * m + p;
    row->l_eff_nc_si = 0.5 * p + row->alpha * m - (2.0 * m + 0.625 * e);
    out.Length("cp,si", "╔%sm+p", row->l_eff_cp_si);
    out.Length("nc,si", "0.5%sp+║%sm-(2%sm+0.625%se)", row->l_eff_nc_si);
  } else if (row->Inner_Row) {
    out.Heading(Rules("(andere) innere Schraubenreihe\n", "innere Schraubenreihe\n"));
    row->l_eff_cp_i = 2.0 * p;
    row->l_eff_nc_i = p;
    out.Length("cp,i", "2%sp", row->l_eff_cp_i);
    out.Length("nc,i", "p", row->l_eff_nc_i);
  } else if (end) {
    out.Heading("Schraubenreihe am freien Rand\n");
    row->l_eff_cp_a = std::min(PI * m + p, 2.0 * e_1 + p);
    row->l_eff_nc_a = std::min(2.0 * m + 0.625 * e + 0.5 * p, e_1 + 0.5 * p);
    out.Length("cp,a", "min(╔%sm+p, 2%se╬\\1╬r+p)", row->l_eff_cp_a);
    out.Length("nc,a", "min(2%sm+0.625%se+0.5%sp, e╬\\1╬r+0.5%sp)", row->l_eff_nc_a);
  } else {
    out.Heading(Rules("(andere) äußere Schraubenreihe\n", "innere Schraubenreihe\n"));
    // The newer rules treat this row as one lying inside the group, the 2005 rules as the end row
    // of the group. With m = 40, e = 45, p = 80 that is cp = 160 and nc = 80 against 205.7 and
    // 148.1.
    if (EC3_NAD_Version) {
      row->l_eff_cp_a = 2.0 * p;
      row->l_eff_nc_a = p;
      out.Length("cp,a", "2%sp", row->l_eff_cp_a);
      out.Length("nc,a", "p", row->l_eff_nc_a);
    } else {
      row->l_eff_cp_a = PI * m + p;
      row->l_eff_nc_a = 2.0 * m + 0.625 * e + 0.5 * p;
      out.Length("cp,a", "╔%sm+p", row->l_eff_cp_a);
      out.Length("nc,a", "2%sm+0.625%se+0.5%sp", row->l_eff_nc_a);
    }
  }
}

// Four bolts per row: outside EN 1993-1-8, by the chosen method
void Calc_T_Stub_Leff_Stiffened_Row(T_Stub_Row_Lengths *row, int four_bolt_method, FILE *document,
                                    int level) {
  if (!row) return;
  Clear_Row(row);
  const double m = row->m, e_1 = row->e_1, p = row->p, m_2 = row->m_2;
  // e holds the edge distance of the outer bolt, and e_i = w_2 + w_3 is that of the inner bolt.
  // The formulas below work with e_i where the two-bolt ones use e.
  const double w_2 = row->w_2, w_3 = row->e, e_i = w_2 + w_3;
  const int textbook = four_bolt_method == T_STUB_FOUR_BOLT_TEXTBOOK;
  const int report = four_bolt_method == T_STUB_FOUR_BOLT_REPORT;
  const int inner_stiffened = row->Inner_Row && row->Next_To_Stiffener;

  // The extension row is calculated for a single row only. In a group it returns with zeros.
  if (!row->Inner_Row && row->Next_To_Stiffener) {
    if (row->Single_Row) Four_Bolt_Extension_Row(row, four_bolt_method, document, level);
    return;
  }
  // Report and dissertation cover just the single inner row beside the stiffener, apart from the
  // extension row above. Everything after that case is therefore textbook only.
  if (!textbook && !(row->Single_Row && inner_stiffened)) return;

  // alpha with the inner bolt's edge distance where the lengths use it.
  const int needs_alpha = inner_stiffened && !(row->Single_Row && !textbook && !report);
  if (needs_alpha) {
    if (document && level >= 2)
      Print_OLI_Text(document,
                     "%sAbstand der inneren Schraubenachse vom Flanschrand e = %.1lf mm\n",
                     Line_Prefix, e_i);
    row->alpha = Calc_T_Stub_Alpha(document, level, m, e_i, m_2);
    // Unlike the two-bolt functions, this one goes on after a failed alpha: the circular lengths
    // do not depend on it and are still filled in, while the nc lengths built on alpha stay 0.
    if (row->alpha < TINY) row->alpha = 0.0;
  }
  const double am = row->alpha * m;

  Row_Output out(document, level);
  if (row->Single_Row && inner_stiffened) {
    out.Heading("innere Schraubenreihe neben dem Trägerzugflansch / der Zugsteife\n");
    if (report) {
      row->l_eff_cp_si = 4.0 * PI * m;
      if (out.document)
        Print_OLI_Text(document, "%sl╬\\eff,cp,si╬r = l╬\\eff,cp╬r = 4%s╔%sm = %.1lf mm\n",
                       Line_Prefix, Mult_Dot, Mult_Dot, row->l_eff_cp_si);
    } else if (textbook) {
      // With m = 40, w_2 = 70, w_3 = 40 the candidates are 502.7, 391.3 and 345.7, so the pattern
      // running to both edges governs. The dissertation list below does without 4*PI*m.
      const Candidate cp[] = {{"cp,1", "4%s╔%sm", 4.0 * PI * m},
                              {"cp,2", "2%s(╔%sm + w╬\\2╬r)", 2.0 * (PI * m + w_2)},
                              {"cp,3", "╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r)", PI * m + 2.0 * e_i}};
      row->l_eff_cp_si = Smallest_Candidate(&out, "cp,si", cp, 3);
    } else {
      const Candidate cp[] = {{"cp,1", "2%s(╔%sm + w╬\\2╬r)", 2.0 * (PI * m + w_2)},
                              {"cp,2", "╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r)", PI * m + 2.0 * e_i}};
      row->l_eff_cp_si = Smallest_Candidate(&out, "cp,si", cp, 2);
    }
    // Without both distances to the stiffened corner nc stays 0, although cp has already been set.
    if (m > 0.0 && m_2 > 0.0) {
      if (report) {
        if (row->alpha >= TINY) {
          row->l_eff_nc_si = am;
          if (out.document)
            Print_OLI_Text(document, "%sl╬\\eff,nc,si╬r = l╬\\eff,nc╬r = ║%sm = %.1lf mm\n",
                           Line_Prefix, Mult_Dot, row->l_eff_nc_si);
        }
      } else if (textbook) {
        if (row->alpha >= TINY) {
          const Candidate nc[] = {{"nc,1", "║%sm", am},
                                  {"nc,2", "4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r)", 4.0 * m + 1.25 * e_i}};
          row->l_eff_nc_si = Smallest_Candidate(&out, "nc,si", nc, 2);
        }
      } else {
        row->l_eff_nc_si = Yield_Line_Length(&out, m, e_i, m_2);
      }
    }
    return;
  }

  if (row->Single_Row) {
    if (row->Inner_Row) {
      out.Heading("andere innere Schraubenreihe\n");
      const Candidate cp[] = {{"cp,1", "4%s╔%sm", 4.0 * PI * m},
                              {"cp,2", "2%s(╔%sm + w╬\\2╬r)", 2.0 * (PI * m + w_2)},
                              {"cp,3", "╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r)", PI * m + 2.0 * e_i}};
      row->l_eff_cp_i = Smallest_Candidate(&out, "cp,i", cp, 3);
      row->l_eff_nc_i = 4.0 * m + 1.25 * e_i;
      out.Length("nc,i", "4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r)", row->l_eff_nc_i);
    } else {
      out.Heading("andere äußere Schraubenreihe\n");
      const Candidate cp[] = {{"cp,1", "4%s╔%sm", 4.0 * PI * m},
                              {"cp,2", "2%s╔%sm + 2%sw╬\\2╬r", 2.0 * PI * m + 2.0 * w_2}};
      row->l_eff_cp_a = Smallest_Candidate(&out, "cp,a", cp, 2);
      const Candidate nc[] = {
          {"nc,1", "4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r)", 4.0 * m + 1.25 * e_i},
          {"nc,2", "2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + p╬\\1╬r", 2.0 * m + 0.625 * e_i + e_1}};
      row->l_eff_nc_a = Smallest_Candidate(&out, "nc,a", nc, 2);
    }
    return;
  }

  // Shares of a row within a group. Calc_T_Stub_Effective_Lengths gets here only with n_b <= 1 and
  // Single_Row off, since it sets larger groups of four-bolt rows to 0 itself.
  if (inner_stiffened) {
    out.Heading("andere innere Schraubenreihe neben einer Steife\n");
    const Candidate cp[] = {
        {"cp,1", "2%s╔%sm + 2%sw╬\\2╬r + 2%sp", 2.0 * PI * m + 2.0 * w_2 + 2.0 * p},
        {"cp,2", "╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) + p", PI * m + 2.0 * e_i + p}};
    row->l_eff_cp_si = Smallest_Candidate(&out, "cp,si", cp, 2);
    if (row->alpha >= TINY) {
      row->l_eff_nc_si = am + p;
      if (out.document)
        Print_OLI_Text(document, "%sl╬\\eff,nc,i╬r = ║%sm + p = %.1lf mm\n", Line_Prefix, Mult_Dot,
                       row->l_eff_nc_si);
    }
  } else if (row->Inner_Row) {
    out.Heading("andere innere Schraubenreihe\n");
    const Candidate cp[] = {
        {"cp,1", "2%s╔%sm + 2%sw╬\\2╬r + 2%sp", 2.0 * PI * m + 2.0 * w_2 + 2.0 * p},
        {"cp,2", "╔%sm + 2%s(w╬\\2╬r+w╬\\3╬r) + p", PI * m + 2.0 * e_i + p}};
    row->l_eff_cp_i = Smallest_Candidate(&out, "cp,i", cp, 2);
    row->l_eff_nc_i = 4.0 * m + 1.25 * e_i + p;
    out.Length("nc,i", "4%sm + 1.25%s(w╬\\2╬r+w╬\\3╬r) + p", row->l_eff_nc_i);
  } else {
    out.Heading("andere äußere Schraubenreihe\n");
    const Candidate cp[] = {
        {"cp,1", "2%s╔%sm + 2%sw╬\\2╬r + 2%sp", 2.0 * PI * m + 2.0 * w_2 + 2.0 * p},
        {"cp,2", "2%s╔%sm + 4%se╬\\1╬r + 4%sp", 2.0 * PI * m + 4.0 * e_1 + 4.0 * p},
        {"cp,3", "╔%sm + 2%se╬\\1╬r + 2%sp + w╬\\2╬r", PI * m + 2.0 * e_1 + 2.0 * p + w_2}};
    row->l_eff_cp_a = Smallest_Candidate(&out, "cp,a", cp, 3);
    row->l_eff_nc_a = 2.0 * m + 0.625 * e_i + e_1;
    out.Length("nc,a", "2%sm + 0.625%s(w╬\\2╬r+w╬\\3╬r) + e╬\\1╬r", row->l_eff_nc_a);
  }
}

namespace {

// The pair of lengths of the row's case.
void Row_Pair(const T_Stub_Row_Lengths *row, double *nc, double *cp) {
  // The order of these tests has to agree with the fields that the three row functions fill for
  // the same flags. Otherwise the zeros left by Clear_Row would be read in place of the result.
  if (row->Inner_Row && row->Next_To_Stiffener) {
    *nc = row->l_eff_nc_si;
    *cp = row->l_eff_cp_si;
  } else if (row->Inner_Row) {
    *nc = row->l_eff_nc_i;
    *cp = row->l_eff_cp_i;
  } else if (row->Next_To_Stiffener) {
    *nc = row->l_eff_nc_sa;
    *cp = row->l_eff_cp_sa;
  } else {
    *nc = row->l_eff_nc_a;
    *cp = row->l_eff_cp_a;
  }
}

void Run_Row(T_Stub_Row_Lengths *row, int stub_kind, int four_bolts, int method, FILE *document,
             int level) {
  // The four-bolt methods apply to end plates. A column flange uses its own formulas even when the
  // row has four bolts.
  if (four_bolts && stub_kind != T_STUB_COLUMN_FLANGE)
    Calc_T_Stub_Leff_Stiffened_Row(row, method, document, level);
  else if (stub_kind == T_STUB_COLUMN_FLANGE)
    Calc_T_Stub_Leff_Column_Flange(row, document, level);
  else
    Calc_T_Stub_Leff_End_Plate(row, document, level);
}

// The terms of a group sum: " + l_eff,x,si", " + l_eff,x,i" or " + n·l_eff,x,i".
std::string Group_Terms(const char *kind, int stiffened, int inner_count, int stub_kind) {
  // Two inner rows beside a stiffened one give " + si + 2·i" for a column flange and " + 2·i + si"
  // for an end plate, the order in which the rows are named there. With no plain inner row that
  // term is left out.
  std::string si = stiffened ? std::string(" + l╬\\eff,") + kind + ",si╬r" : std::string();
  std::string inner;
  if (inner_count == 1) {
    inner = std::string(" + l╬\\eff,") + kind + ",i╬r";
  } else if (inner_count > 1) {
    char text[64];
    snprintf(text, sizeof text, " + %d%s", inner_count, Mult_Dot);
    inner = std::string(text) + "l╬\\eff," + kind + ",i╬r";
  }
  return stub_kind == T_STUB_COLUMN_FLANGE ? si + inner : inner + si;
}

} // namespace

int Calc_T_Stub_Effective_Lengths(T_Stub_Tension_Record *stub, int stub_kind, double d_p,
                                  FILE *document, int level) {
  // Lengths given by the user are left untouched and count as success, so the return value does
  // not tell whether anything was calculated.
  if (!stub || stub->Leff_Given) return 0;
  // The marker -1 is set before the check of the bolt positions, so that lengths from an earlier
  // run are not mistaken for new ones when the function returns 1.
  stub->l_eff_1 = stub->l_eff_2 = -1.0;
  if (Check_T_Stub_Bolt_Positions(stub, stub_kind, d_p, nullptr, 0)) return 1;
  if (!document) level = 0;

  const double base = Get_OLI_Indent();
  if (level >= 1) {
    // The first letter of the title stands in the format strings below, as a capital for the
    // heading at level 2 and small for the running text at level 1.
    const char *what = stub_kind == T_STUB_COLUMN_FLANGE ? "(Stützenflansch)" : "(Stirnblech)";
    if (level >= 2)
      Print_OLI_Text(document, "%s╬HW%s%s\n", Line_Prefix, "irksame Länge des T-Stummelflanschs ",
                     what);
    else
      Print_OLI_Text(document, "%sw%s%s:\n", Line_Prefix, "irksame Länge des T-Stummelflanschs ",
                     what);
    Set_OLI_Indent(base + 0.3);
  }
  // At level 1 only the closing summary is wanted, so the rows run at level 0. The document is
  // still passed on, and the message that alpha cannot be determined therefore appears even then.
  const int row_level = level >= 2 ? level : 0;
  const int four_bolts = stub->n_sr == 4;

  // Starts with everything at 0, so fields not copied below, such as m_1 and b_p for a column
  // flange, read as not given.
  T_Stub_Row_Lengths row = {};
  row.m = stub->m;
  row.e = stub->e;
  row.e_1 = stub->e_1;
  row.m_2 = stub->m_2;
  row.p = stub->p;
  if (stub_kind != T_STUB_COLUMN_FLANGE) {
    row.m_1 = stub->m_1;
    row.b_p = stub->b_p;
    row.w = stub->w;
  }
  if (four_bolts) {
    row.w_2 = stub->w_2;
    row.l_f = stub->l_f;
    row.a_st = stub->a_st;
  }

  if (stub->n_b <= 1) {
    row.Single_Row = stub->Single_Row;
    row.Next_To_Stiffener = stub->Next_To_Stiffener;
    row.Inner_Row = stub->Inner_Row;
    if (stub_kind != T_STUB_COLUMN_FLANGE) {
      row.Extension_Stiffener = stub->Extension_Stiffener;
      row.Free_Edge_Row = stub->Free_Edge_Row;
    }
    Run_Row(&row, stub_kind, four_bolts, stub->Four_Bolt_Method, document, row_level);
    double nc = 0.0, cp = 0.0;
    Row_Pair(&row, &nc, &cp);
    // Mode 1 takes the smaller of the two patterns, mode 2 the non-circular one alone. cp = 225.7
    // and nc = 240 give l_eff_1 = 225.7 and l_eff_2 = 240. If the row function found no lengths,
    // both become 0.
    stub->l_eff_1 = std::min(nc, cp);
    stub->l_eff_2 = nc;
    if (level >= 1) {
      Print_OLI_Text(document,
                     "%sfür Modus 1:  ▓l╬\\eff,1╬r = l╬\\eff,1╬r = min(l╬\\eff,nc╬r, l╬\\eff,cp╬r) "
                     "= %.1lf mm",
                     Line_Prefix, stub->l_eff_1);
      // The row lines that would show cp are missing at level 1, so it is added here.
      if (level == 1) Print_OLI_Text(document, ",  l╬\\eff,cp╬r = %.1lf mm", cp);
      Print_OLI_Text(document,
                     "\n%sfür Modus 2:  ▓l╬\\eff,2╬r = l╬\\eff,2╬r = l╬\\eff,nc╬r = "
                     "%.1lf mm\n",
                     Line_Prefix, stub->l_eff_2);
    }
  } else if (!four_bolts) {
    const int n = stub->n_b;
    if (level >= 2) {
      Print_OLI_Text(document, "%sGruppe von %d Schraubenreihen:\n", Line_Prefix, n);
      if (stub->Single_Row)
        Print_OLI_Text(document,
                       "%s╬SDie wirksame Länge einer Gruppe von Schraubenreihen wird mit den "
                       "Werten für die einzelnen Schraubenreihen ermittelt.\n",
                       Line_Prefix);
    }
    // With Single_Row set, the group is summed from the lengths of individual rows, as the printed
    // note says. Otherwise the row functions return the shares for rows in a group.
    row.Single_Row = stub->Single_Row;
    double nc_a = 0.0, cp_a = 0.0, nc_si = 0.0, cp_si = 0.0, nc_i = 0.0, cp_i = 0.0;
    // The sum is built from up to three representative rows, not from every row in turn. The first
    // is an outer row that is not beside a stiffener. The same row record is reused, so each pair
    // must be read before the next run.
    row.Inner_Row = 0;
    row.Next_To_Stiffener = 0;
    Run_Row(&row, stub_kind, 0, stub->Four_Bolt_Method, document, row_level);
    Row_Pair(&row, &nc_a, &cp_a);

    const int stiffened = stub->Next_To_Stiffener != 0;
    row.Inner_Row = 1;
    row.Next_To_Stiffener = stub->Next_To_Stiffener;
    Run_Row(&row, stub_kind, 0, stub->Four_Bolt_Method, document, row_level);
    if (stiffened) {
      Row_Pair(&row, &nc_si, &cp_si);
      // With two rows, the outer and the stiffened one already make up the group, and a plain
      // inner row would be calculated and printed for nothing.
      if (n > 2) {
        row.Next_To_Stiffener = 0;
        Run_Row(&row, stub_kind, 0, stub->Four_Bolt_Method, document, row_level);
        Row_Pair(&row, &nc_i, &cp_i);
      }
    } else {
      Row_Pair(&row, &nc_i, &cp_i);
    }
    // Four rows with a stiffener are one outer, one stiffened and two plain inner rows. With nc
    // shares of 148.1, 171.9 and 80 the sum is 148.1 + 171.9 + 2*80 = 480 mm. n is at least 2
    // here, so the count does not become negative.
    const int inner_count = stiffened ? n - 2 : n - 1;
    const double sum_cp = cp_a + cp_si + inner_count * cp_i;
    const double sum_nc = nc_a + nc_si + inner_count * nc_i;
    // The minimum is formed from the sums and not row by row, so the whole group follows one type
    // of pattern.
    stub->l_eff_1 = std::min(sum_nc, sum_cp);
    stub->l_eff_2 = sum_nc;

    if (level >= 2) {
      if (stiffened)
        Print_OLI_Text(document, "%s╬SAnnahme: Eine innere Schraubenreihe befindet sich %s\n",
                       Line_Prefix,
                       stub_kind == T_STUB_COLUMN_FLANGE ? "neben einer Steife"
                                                         : "neben dem Trägerzugflansch");
      Print_OLI_Text(document, "%s ê  ▓l╬\\eff,cp╬r = l╬\\eff,cp,a╬r%s = %.1lf mm\n", Line_Prefix,
                     Group_Terms("cp", stiffened, inner_count, stub_kind).c_str(), sum_cp);
      Print_OLI_Text(document, "%s ê  ▓l╬\\eff,nc╬r = l╬\\eff,nc,a╬r%s = %.1lf mm\n", Line_Prefix,
                     Group_Terms("nc", stiffened, inner_count, stub_kind).c_str(), sum_nc);
    }
    if (level >= 1) {
      Print_OLI_Text(document,
                     "%sfür Modus 1:  ▓l╬\\eff,1╬r = min(▓l╬\\eff,nc╬r, ▓l╬\\eff,cp╬r) = %.1lf mm",
                     Line_Prefix, stub->l_eff_1);
      if (level == 1) Print_OLI_Text(document, ",  ▓l╬\\eff,cp╬r = %.1lf mm", sum_cp);
      Print_OLI_Text(document, "\n%sfür Modus 2:  ▓l╬\\eff,2╬r = ▓l╬\\eff,nc╬r = %.1lf mm\n",
                     Line_Prefix, stub->l_eff_2);
    }
  } else {
    // Groups of rows with four bolts have no lengths of their own.
    stub->l_eff_1 = stub->l_eff_2 = 0.0;
  }

  // The indent was moved only from level 1 on, and the early returns above happen before that.
  if (level >= 1) Set_OLI_Indent(base);
  return 0;
}
