// Protocol of the cross-section check: the verification procedure with its
// design values, the plastic resistances of the partial-forces method, the
// elastic check, the limit-value note and the buckling lengths.
#include <cmath>
#include <cstring>

#include "orvantextr/check_output.h"
#include "orvantextr/check_output_int.h"
#include "orvantextr/check_settings.h"
#include "orvantextr/nchwdata.h"
#include "orvantextr/tsv_presets.h"
#include "zeklib/zekalloc.h"

namespace {

// Prints how an element is verified: the procedure with its design values, the limit-value note
// and the buckling lengths. The main routine reduces the check-data record to flags, selector and
// gamma_M, fetches the element through the hook, lets the method selection return a bit mask, and
// follows that mask to an interaction, plastic or elastic text. A shorter entry prints just the
// elastic line, taking its stress kinds from the element's stress word instead of the mask. The
// line listing runs its own analysis and frees the list it gets.
const double Sqrt3_Inverse = 0.5773502691896258;

// What the verification lines take from a check-data record.
struct Check_Record_Values {
  uint32_t flags;
  uint32_t selector[2];
  int level;     // 0 EN 1993, 1 EN 1999, 2 and above the older standard
  float gamma_M; // single precision, as the record's users keep it
};

Check_Record_Values Record_Values(const Check_Data_Record *record) {
  // The record must not be null, since its value list is read here without a test; both callers
  // return early on null.
  Check_Record_Values r;
  r.flags = Get_Check_Data_Flags(record);
  Get_Check_Data_Selector(record, r.selector);
  uint32_t kind = Check_Kind(r.flags);
  // Kind 0 (the older standard, also an unknown code) and other kinds rank
  // behind both Eurocodes.
  r.level = kind == 1 ? 0 : kind == 2 ? 1 : (kind == 0 ? 2 : (int)kind - 1);
  // With code 214 a positive third value replaces the first: values 1.0, 1.1, 1.05 give 1.05 there
  // and 1.0 for the other codes. An empty list gives 0, which the divisions further down have to
  // catch.
  double g = record->value_count > 0 && record->values ? record->values[0] : 0.0;
  if (record->code == CHECK_CODE_STEEL_2025 && record->value_count > 2 && record->values &&
      record->values[2] > 0.0)
    g = record->values[2];
  r.gamma_M = (float)g;
  return r;
}

// Leaves the line open, so the caller can add the stress kinds and has to write the line end.
void Print_EN1993_Elastic_Head(FILE *out, uint32_t flags, float gamma_M) {
  if (flags & QNW_CODE_NEW_EDITION)
    fprintf(out, " %sElastischer Nachweis (EN 1993-1-1:2025 8.2.1(5)):  %s╬\\M╬r = %.2f",
            Check_Indent, Glyph_Gamma, gamma_M);
  else
    fprintf(out, " %sElastischer Nachweis (EN 1993-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f", Check_Indent,
            Glyph_Gamma, gamma_M);
}

void Print_Old_Elastic_Head(FILE *out, float gamma_M) {
  fprintf(out, " %sElastischer Nachweis (El. 747):  %s╬\\M╬r = %.2f", Check_Indent, Glyph_Gamma,
          gamma_M);
}

// Factor of a limit moment: 0.8 alpha above 1.25, else 1.
double Shape_Limit_Factor(double alpha) {
  // The two branches meet at the threshold, as 0.8 * 1.25 = 1. A shape factor of 1.5 gives 1.2,
  // while 1.14 stays at 1.
  return alpha > 1.25 ? 0.8 * alpha : 1.0;
}

// Plastic resistances of the partial-forces method; sigma, tau in kN/m².
void Print_Partial_Resistances(FILE *out, const Section_Check_Block *params, double sigma,
                               double tau) {
  const float *r = params->tsv_record;
  const char *in = Check_Indent;
  uint32_t kind = params->section_kind_word & TSV_KIND_SHAPE_MASK;
  switch (kind) {
  case TSV_SHAPE_TUBE:
  case TSV_SHAPE_ROUND_BAR: {
    // The record is in cm, hence 0.01. A solid bar is stored with a wall of half its diameter,
    // which makes ri zero, so one set of formulas covers ring and bar. Example: diameter 10, wall
    // 5 and sigma = 235000 give N = 1845.7 kN and M = 39.17 kNm.
    double ra = 0.5 * r[TSV_WEB_H] * 0.01, ri = ra - r[TSV_WEB_T] * 0.01;
    double a2 = ra * ra - ri * ri, a3 = ra * ra * ra - ri * ri * ri;
    const float two_pi_3 = (float)(2.0 * M_PI / 3.0), pi = (float)M_PI, four_3 = 4.0f / 3.0f;
    fprintf(out,
            " %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\pl╬r = "
            "%.2f kNm\n",
            in, 2.0 * a2 * tau, two_pi_3 * a3 * tau, pi * a2 * sigma, four_3 * a3 * sigma);
    break;
  }
  case TSV_SHAPE_FLAT_BAR: {
    double h = r[TSV_WEB_H] * 0.01, b = r[TSV_WEB_T] * 0.01;
    // Both bending moments follow from N with a lever arm of a quarter of the side: h = 20 cm, b =
    // 2 cm and sigma = 235000 give N = 940 kN, 47 kNm about y and 4.7 kNm about z.
    double N = h * b * sigma;
    fprintf(out,
            " %s V╬\\pl╬r = %.1f kN,  M╬\\pl,xp╬r = %.2f kNm,  N╬\\pl╬r = %.1f kN,  M╬\\y,pl╬r = "
            "%.2f kNm,  M╬\\z,pl╬r = %.2f kNm\n",
            in, h * b * tau, b * b * (2.0 * h - b) / 4.0 * tau, N, h / 4.0 * N, b / 4.0 * N);
    break;
  }
  case TSV_SHAPE_ONE_FLANGE:
  case TSV_SHAPE_TWO_FLANGES: {
    struct Part {
      // Positions of width and thickness in the record, so one loop can handle both flanges and
      // the web.
      int w, t;
    } parts[3] = {{TSV_UPPER_W, TSV_UPPER_T}, {TSV_WEB_H, TSV_WEB_T}, {TSV_LOWER_W, TSV_LOWER_T}};
    double S = 0.0;
    // Sums width times thickness cubed over the plates present, as the base for each plate's share
    // of the torsional stiffness. It works in cm while the print loop works in metres; the 1e8 in
    // cT bridges the two.
    for (const Part &p : parts)
      if (r[p.w] > 0 && r[p.t] > 0) S += (double)r[p.w] * r[p.t] * r[p.t] * r[p.t];
    double cT = S != 0.0 ? 1e8 / S : 0.0;
    fprintf(out, " %s plastische Grenzschnittgrößen der Querschnittsteile in KN,m:\n", in);
    for (int i = 0; i < 3; i++) {
      const Part &p = parts[i];
      if (!(r[p.w] > 0 && r[p.t] > 0)) continue;
      double w = r[p.w] * 0.01, t = r[p.t] * 0.01;
      double V = w * t * tau, Mxp = t * t * (2.0 * w - t) / 4.0 * tau, N = w * t * sigma;
      // Example for the share IT: flanges of 20 x 1.5 cm and a web of 30 x 1 cm sum to 67.5 + 67.5
      // + 30 = 165, so each flange prints 0.41 and the web 0.18.
      double M = w / 4.0 * w * t * sigma, IT = w * t * t * t * cT;
      // The index decides the wording, so the parts table must keep the order upper flange, web,
      // lower flange. The flanges also print their sideways offset in half widths: 5 cm on a width
      // of 20 gives 0.50.
      if (i == 0)
        fprintf(out,
                " %s  V╬\\pl,o╬r = %.1f,  M╬\\pl,xp,o╬r = %.2f,  N╬\\pl,o╬r = %.1f,  M╬\\pl,o╬r = "
                "%.2f,  I╬\\T,o╬r/I╬\\T╬r = %.2f,  %s╬\\o╬r = %.2f\n",
                in, V, Mxp, N, M, IT, Glyph_Delta,
                2.0 * (r[TSV_UPPER_Y] - r[TSV_REF_Y]) / r[TSV_UPPER_W]);
      else if (i == 1)
        fprintf(out,
                " %s  V╬\\pl,s╬r = %.1f,  M╬\\pl,xp,s╬r = %.2f,  N╬\\pl,s╬r = %.1f,  M╬\\pl,s╬r = "
                "%.2f,  I╬\\T,s╬r/I╬\\T╬r = %.2f\n",
                in, V, Mxp, N, M, IT);
      else
        fprintf(out,
                " %s  V╬\\pl,u╬r = %.1f,  M╬\\pl,xp,u╬r = %.2f,  N╬\\pl,u╬r = %.1f,  M╬\\pl,u╬r = "
                "%.2f,  I╬\\T,u╬r/I╬\\T╬r = %.2f,  %s╬\\u╬r = %.2f\n",
                in, V, Mxp, N, M, IT, Glyph_Delta,
                2.0 * (r[TSV_LOWER_Y] - r[TSV_REF_Y]) / r[TSV_LOWER_W]);
    }
    break;
  }
  default:
    break;
  }
}

void Print_Plastic_Procedure(FILE *out, const Check_Element &e, const Check_Record_Values &rv,
                             uint32_t mask, double fyk, double k_fi) {
  const Section_Check_Block &p = e.params;
  const char *in = Check_Indent;
  double gamma_M = rv.gamma_M;
  // Example: fyk = 235, no fire reduction and gamma_M = 1.1 give fyd = 213.64 and tauRd = 123.34.
  // A gamma_M of 0 gives design values of 0 instead of a division by zero.
  double fyd = gamma_M != 0.0 ? fyk * k_fi / gamma_M : 0.0;
  double tauRd = fyd * Sqrt3_Inverse;
  // The method mode sits in bits 4 to 23 of the word: 0x20 gives mode 2. Its meaning depends on
  // the method: 2 turns off the shear iteration of the strain method, 0 and 1 select
  // redistribution in the partial-forces method.
  uint32_t mode = (p.section_kind_word >> 4) & 0xfffff;
  bool partial = !(mask & (QNW_PLO | QNW_TSV_LINES));

  if (mask & QNW_PLO) {
    fprintf(out, " %sPlastischer Querschnittsnachweis: Dehnungsiteration", in);
    if (mode == 2)
      fprintf(out, ", ohne Iteration der Schubausnutzung");
    else
      fprintf(out, ", Iteration der Schubausnutzung (tol = %.3g)", p.shear_tolerance);
  } else if (mask & QNW_TSV_LINES) {
    fprintf(out, " %sPlastischer Querschnittsnachweis: erweitertes Teilschnittgrößenverfahren", in);
  } else {
    fprintf(out, " %sPlastischer Querschnittsnachweis: Teilschnittgrößenverfahren", in);
    if (mode == 0) fprintf(out, " ohne Umlagerung");
    if (mode == 1) fprintf(out, " mit Umlagerung");
  }
  fprintf(out,
          ":\n %s %s╬\\M╬r = %.2f,  f╬\\y,d╬r = %.2f MN/m╬/2╬r,  %s╬\\R,d╬r = %.2f MN/m╬/2╬r\n", in,
          Glyph_Gamma, gamma_M, fyd, Glyph_Tau, tauRd);

  if (!(mask & QNW_NO_SHAPE_LIMIT)) {
    // The two shape factors lie in the first two slots of the record for the strain and line
    // methods, but in their own named slots for the partial-forces method; reading the wrong pair
    // would print unrelated values.
    double a1 = partial ? p.tsv_record[TSV_ALPHA_PL_Y] : p.tsv_record[0];
    double a2 = partial ? p.tsv_record[TSV_ALPHA_PL_Z] : p.tsv_record[1];
    fprintf(out,
            " %s Faktoren der Biegemomente wegen der Begrenzung nach El. 755:  %s╬\\M%s╬r = %.3f,  "
            "%s╬\\M%s╬r = %.3f\n",
            in, Glyph_Gamma, Glyph_Eta, Shape_Limit_Factor(a1), Glyph_Gamma, Glyph_Zeta,
            Shape_Limit_Factor(a2));
  } else if (rv.level <= 1) {
    fprintf(out, " %s Keine Begrenzung der Grenzbiegemomente.\n", in);
  } else {
    fprintf(out, " %s Keine Begrenzung der Grenzbiegemomente nach Element 755.\n", in);
  }

  // The strain iteration has no resistances to list, and the line method lists the section's lines
  // instead.
  if (mask & QNW_PLO) return;
  if (mask & QNW_TSV_LINES) {
    Print_TSV_Ex_Section_Lines(out, in);
    return;
  }
  // From MN/m² to kN/m², so the resistances come out in kN and kNm.
  Print_Partial_Resistances(out, &p, fyd * 1000.0, tauRd * 1000.0);
}

void Print_Buckling_Line(FILE *out, double beta, double L) {
  // L is in metres: beta = 0.7 and L = 5 print 0.70 * 500 cm = 350 cm.
  fprintf(out, ":  L╬\\cr╬r = %s * L = %.2f * %.0f cm = %.0f cm\n", Glyph_Beta, beta, L * 100.0,
          beta * L * 100.0);
}

} // namespace

void Print_Check_Verification_Lines(int32_t element, const Check_Data_Record *record, int spatial) {
  FILE *out = Querschnittsnachweis_Protocol;
  if (!out || !record) return;
  Check_Element e;
  if (!Fetch_Check_Element(element, &e)) return;
  Check_Record_Values rv = Record_Values(record);
  uint32_t kind = Check_Kind(rv.flags);
  // Chosen before any output, as the limit-value line at the end of the method block takes its
  // slenderness symbol from it.
  Check_Symbol_Set = Choose_Check_Symbol_Set(&rv.flags);
  Querschnittsnachweis_Options options = Check_Options_Of(rv.selector);
  uint32_t mask =
      Select_Querschnittsnachweis_Methods(&options, &e.request, e.name, &e.params, spatial);
  const char *in = Check_Indent;
  const Section_Check_Block &p = e.params;

  int32_t grade = Check_Grade_Id(rv.selector, &e.request);
  double t_max = Check_Max_Thickness_mm(&e.request, e.name, &e.params, spatial);
  double fyk = Get_Check_Grade_Fy(rv.selector, grade, t_max);
  // Stays 1 outside a fire case, so the plastic procedure can multiply by it without a test.
  double k_fi = 1.0;
  if (mask & QNW_FIRE) {
    k_fi = p.k_y_theta;
    fprintf(out,
            " %sBrandfall:  T╬\\fi╬r = %.2f °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = %.0f * "
            "%.4f MN/m╬/2╬r = %.2f MN/m╬/2╬r\n",
            in, p.fire_temperature, fyk, k_fi, fyk * k_fi);
  }

  // This flag drops both the procedure and the limit-value note. The fire line above and the
  // buckling lines below do not depend on it.
  if (!(rv.flags & QNW_CODE_NO_METHODS)) {
    // The order of the tests is a ranking: interaction before the plastic methods, and elastic
    // when no bit of either is set.
    if (mask & QNW_INTERACTION) {
      if (rv.level > 1)
        fprintf(out, " %sPlastischer Nachweis (El. 757):  Interaktion %d", in,
                (int)e.request.interaction_kind);
      else if (rv.flags & QNW_CODE_NEW_EDITION)
        fprintf(out, " %sPlastischer Nachweis (EN 1993-1-1:2025 8.2.1(6)):  Interaktion %d", in,
                (int)e.request.interaction_kind);
      else
        fprintf(out, " %sPlastischer Nachweis (EN 1993-1-1 6.2.1(6)):  Interaktion %d", in,
                (int)e.request.interaction_kind);
      // Design value in MN/m²: 240000 with gamma_M = 1.1 gives 218.2.
      double beta_S = rv.gamma_M != 0.0f ? p.q[4] / rv.gamma_M * 0.001 : 0.0;
      fprintf(out, ",  %s╬\\M╬r = %.2f,  %s╬\\S,d╬r = %.1f MN/m╬/2╬r\n", Glyph_Gamma, rv.gamma_M,
              Glyph_Beta, beta_S);
    } else if (mask & (QNW_PLO | QNW_TSV_LINES | QNW_TSV)) {
      Print_Plastic_Procedure(out, e, rv, mask, fyk, k_fi);
    } else {
      if (kind == 1)
        Print_EN1993_Elastic_Head(out, rv.flags, rv.gamma_M);
      else if (rv.level <= 1)
        fprintf(out, " %sElastischer Nachweis (EN 1999-1-1 6.2.1(5)):  %s╬\\M╬r = %.2f,  C = %.2f",
                in, Glyph_Gamma, rv.gamma_M, Get_EN1999_Elastic_Constant());
      else
        Print_Old_Elastic_Head(out, rv.gamma_M);
      Print_Check_Stress_Kinds(out, mask);
      if (mask & 0xe0) {
        fprintf(out, "\n %sÖrtlich begrenzte Plastizierung nach ", in);
        const char *sep = "";
        // The comma operator keeps the print and the change of separator under one condition; the
        // separator is empty until a first entry has been written.
        if (mask & QNW_EL_747) fprintf(out, "%sEl. 747", sep), sep = ", ";
        if (mask & QNW_EL_749) fprintf(out, "%sEl. 749", sep), sep = ", ";
        if (mask & QNW_EL_750) fprintf(out, "%sEl. 750", sep);
      }
      // Ends whichever line is open: the elastic head, or the plasticity line if one was started.
      fprintf(out, "\n");
    }
    fprintf(out, " %s%sGrenzwerte grenz (%s)\n", in, (mask & QNW_CT) ? "" : "keine ",
            Check_Symbol_Set->text[0]);
  }

  // Buckling has its own flag, so a record can ask for these lines without any method text. In the
  // plane the directions are named in words, in the spatial case by principal axis.
  if (!(rv.flags & QNW_CODE_NO_BUCKLING)) {
    if (mask & QNW_BUCKLING_FIRST) {
      if (!spatial)
        fprintf(out, " %sKnicken in der Ebene", in);
      else
        fprintf(out, " %sKnicken um die %s-Achse", in, Glyph_Eta);
      Print_Buckling_Line(out, p.beta_y, p.L_y);
    }
    if (mask & QNW_BUCKLING_SECOND) {
      if (!spatial)
        fprintf(out, " %sKnicken aus der Ebene heraus", in);
      else
        fprintf(out, " %sKnicken um die %s-Achse", in, Glyph_Zeta);
      Print_Buckling_Line(out, p.beta_z, p.L_z);
    }
  }
}

void Print_Check_Stress_Kinds(FILE *out, uint32_t mask) {
  if (!out || !(mask & 0x31c)) return;
  fprintf(out, ",  Ausnutzung aus ");
  const char *sep = "";
  // Sigma together with the comparison stress prints one separator between them, none in front.
  if (mask & QNW_NORMAL) fprintf(out, "%s%s", sep, Glyph_Sigma), sep = ", ";
  if (mask & QNW_SHEAR) fprintf(out, "%s%s", sep, Glyph_Tau), sep = ", ";
  if (mask & QNW_COMPARISON) fprintf(out, "%s%s╬\\v╬r", sep, Glyph_Sigma);
}

void Print_Elastic_Check_Line(int32_t element, const Check_Data_Record *record) {
  FILE *out = Querschnittsnachweis_Protocol;
  if (!out || !record) return;
  Check_Element e;
  if (!Fetch_Check_Element(element, &e)) return;
  Check_Record_Values rv = Record_Values(record);
  uint32_t kind = Check_Kind(rv.flags);
  // The stress word of the element: its high half for kind 1, else the low
  // half; bits 1, 2, 4 ask for sigma, tau and the comparison stress.
  uint32_t word = (uint32_t)(int64_t)e.params.stress_word;
  // Example: word 0x00050002 gives 5 for kind 1, so sigma and comparison stress, but 2 for other
  // kinds, so tau alone.
  uint32_t half = kind == 1 ? (word >> 16) & 0xffff : word & 0xffff;
  uint32_t mask = ((half & 1) ? QNW_NORMAL : 0) | ((half & 2) ? QNW_SHEAR : 0) |
                  ((half & 4) ? QNW_COMPARISON : 0);
  if (kind == 1)
    Print_EN1993_Elastic_Head(out, rv.flags, rv.gamma_M);
  else
    Print_Old_Elastic_Head(out, rv.gamma_M);
  Print_Check_Stress_Kinds(out, mask);
  fprintf(out, "\n");
}

// ------------------------------------------------------- lines of the section

int Print_TSV_Ex_Section_Lines(FILE *stream, const char *indent) {
  if (!stream) return 0;
  // With zero forces the analysis serves to build the line list; its result record is not read
  // afterwards.
  double forces[TSV_Force_Count] = {0, 0, 0, 0, 0, 0, 0, 0};
  // The strength pair, with room for the values a line analysis may read.
  double limits[8] = {23.5, 23.5, 0, 0, 0, 0, 0, 0};
  TSV_Line_Result result;
  memset(&result, 0, sizeof(result));
  result.U_pl = -1.0;
  TSV_Line_List *list = nullptr;
  int done = Calc_TSV_Ex_Line_Forces(forces, limits, nullptr, &result, &list);
  int listed = 0;
  if (done && list) {
    const char *in = indent ? indent : "";
    fprintf(stream, " %sLinien des Querschnitts:\n", in);
    // The test for null items is part of the loop condition, so an empty list prints its heading
    // and still counts as listed.
    for (int32_t i = 0; list->items && i < list->count; i++) {
      const TSV_Line_Record &l = list->items[i];
      if (l.piece < 0)
        fprintf(stream, " %s%3d:   ", in, (int)l.line.id);
      else
        fprintf(stream, " %s%3d%c:  ", in, (int)l.line.id, (char)('a' + l.piece));
      fprintf(stream,
              "y╬\\s╬r = %.2f cm,  z╬\\s╬r = %.2f cm,  w╬\\s╬r = %.2f cm╬/2╬r,  t = %.2f cm,  b = "
              "%.2f cm,  %s = %.2f °\n",
              l.line.yc, l.line.zc, l.line.w_mean, l.line.t_mean, l.line.length, Glyph_Alpha,
              l.line.direction * Check_Degrees);
    }
    listed = 1;
  }
  // The list belongs to this function once the analysis has returned. It is released on failure as
  // well, so the call can receive the null it was initialised with.
  Free_TSV_Ex_Line_List(list);
  return listed;
}
