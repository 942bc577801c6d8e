// Dimension check of a supplementary web plate (EN 1993-1-8 6.2.6.1): the
// plate thickness against the web, its width against the web depth between
// the roots and between the flanges, and its steel against the column's.
#include "stahl_ec3/anschluss/components/web_plate_check.h"

#include <cmath>

#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_class.h"

namespace {

// Dimensions within this distance of their limit keep it.
const double DIMENSION_TOLERANCE = 0.05;
// A dimension up to this size is not given.
const double NOT_GIVEN = 0.1;
// Strengths within this distance of the column's count as equal.
const double STRENGTH_TOLERANCE = 0.1;

struct Report {
  FILE *document;
  int verdict;
  int print_all;
  // A line is written for a violated limit, or for every limit with print_all.
  bool Wanted(bool violated) const { return document && (violated || print_all); }
};

// The value itself, or the limit when it lies within the tolerance of it, so
// that the relation sign shows equality for a limit that is kept.
double Snap(double value, double limit, double tolerance) {
  return fabs(value - limit) <= tolerance ? limit : value;
}

// Ends the line of an EC 3 condition: its marker when violated (the note of
// the conditions follows later), the violet ok when kept.
void End_Condition_Line(const Report &report, bool violated) {
  if (report.verdict)
    Print_OLI_Text(report.document, "  %s",
                   violated ? Verdict_EC3_Condition() : Verdict_Ok_Violet());
  if (violated) EC3_Condition_Pending = 1;
  Print_OLI_Text(report.document, "\n");
}

// Ends the line of the one hard limit, the width between the flanges.
void End_Limit_Line(const Report &report, bool failed) {
  if (failed)
    Print_OLI_Text(report.document, "  %s", Verdict_Not_Ok());
  else if (report.verdict)
    Print_OLI_Text(report.document, "  %s", Verdict_Ok());
  Print_OLI_Text(report.document, "\n");
}

// b_s <= h_wc: the plate has to fit between the flanges. 1 when it does not.
int Check_Width_Between_Flanges(const Report &report, double b_s, double h_wc) {
  if (h_wc <= DIMENSION_TOLERANCE) return 0;
  const bool failed = b_s > h_wc + DIMENSION_TOLERANCE;
  if (report.Wanted(failed)) {
    Print_OLI_Text(report.document, "%sStegblechbreite b╬\\s╬r = %.1lf mm  %s  h╬\\wc╬r = %.1lf mm",
                   Line_Prefix, b_s, Relation_Sign_LE(Snap(b_s, h_wc, DIMENSION_TOLERANCE), h_wc),
                   h_wc);
    End_Limit_Line(report, failed);
  }
  return failed ? 1 : 0;
}

} // namespace

int Check_Web_Plate_Dimensions(const Plate_Record *plate, double a_s, double t_wc, double d_c,
                               double h_wc, const Steel_Material_Record *column_material,
                               int verdict, FILE *document, int print_all) {
  if (!plate) return 0;
  const Report report = {document, verdict, print_all};
  const Steel_Material_Record *column = column_material ? column_material : &plate->material;
  const bool newer_rules = EC3_NAD_Version != 0;
  const double epsilon = Calc_Epsilon(column->design_fy, column->E, nullptr);
  const double b_s = plate->b;
  double t_s = plate->t;
  int result = 0;

  // Thickness: a plate without one is as thick as the web.
  if (t_s <= NOT_GIVEN) {
    t_s = t_wc;
    if (document && print_all)
      Print_OLI_Text(document, "%sStegblechdicke t╬\\s╬r = Stegdicke t╬\\wc╬r = %.1lf mm\n",
                     Line_Prefix, t_s);
  } else if (!newer_rules || b_s < d_c + DIMENSION_TOLERANCE) {
    // The newer rules ask for the web's thickness only of a plate in contact.
    const bool violated = t_s < t_wc - DIMENSION_TOLERANCE;
    if (report.Wanted(violated)) {
      Print_OLI_Text(
          document, "%sStegblechdicke t╬\\s╬r = %.1lf mm %s Stegdicke t╬\\wc╬r = %.1lf mm",
          Line_Prefix, t_s, Relation_Sign_GE(Snap(t_s, t_wc, DIMENSION_TOLERANCE), t_wc), t_wc);
      End_Condition_Line(report, violated);
    }
  }
  if (newer_rules && epsilon > 0.001 && h_wc > DIMENSION_TOLERANCE) {
    const double limit = h_wc / (40.0 * epsilon);
    const bool violated = t_s < limit - DIMENSION_TOLERANCE;
    if (report.Wanted(violated)) {
      Print_OLI_Text(
          document, "%sStegblechdicke t╬\\s╬r = %.1lf mm  %s  h╬\\wc╬r/(40%s¥) = %.2lf mm",
          Line_Prefix, t_s, Relation_Sign_GE(Snap(t_s, limit, DIMENSION_TOLERANCE), limit),
          Mult_Dot, limit);
      Print_OLI_Text(document, ",  h╬\\wc╬r = %.1lf mm,  ¥ = %.2lf", h_wc, epsilon);
      End_Condition_Line(report, violated);
    }
  }

  // Widths, when one is given.
  if (b_s > NOT_GIVEN) {
    if (newer_rules) {
      if (d_c > DIMENSION_TOLERANCE) {
        const bool violated = b_s < d_c - DIMENSION_TOLERANCE;
        if (report.Wanted(violated)) {
          Print_OLI_Text(document, "%sStegblechbreite b╬\\s╬r = %.1lf mm  %s  d╬\\c╬r = %.1lf mm",
                         Line_Prefix, b_s,
                         Relation_Sign_GE(Snap(b_s, d_c, DIMENSION_TOLERANCE), d_c), d_c);
          End_Condition_Line(report, violated);
        }
      }
      result |= Check_Width_Between_Flanges(report, b_s, h_wc);
    } else {
      if (epsilon > 0.001) {
        const double limit = 40.0 * epsilon * t_s;
        const bool violated = b_s > limit + DIMENSION_TOLERANCE;
        if (report.Wanted(violated)) {
          // The marker already shows beyond a thousandth of a millimetre.
          Print_OLI_Text(document,
                         "%sStegblechbreite b╬\\s╬r = %.1lf mm %s 40%s¥%st╬\\s╬r = %.2lf mm",
                         Line_Prefix, b_s, Relation_Sign_LE(Snap(b_s, limit, 0.001), limit),
                         Mult_Dot, Mult_Dot, limit);
          Print_OLI_Text(document, ",  ¥ = %.2lf", epsilon);
          End_Condition_Line(report, b_s > limit + 0.001);
        }
      }
      result |= Check_Width_Between_Flanges(report, b_s, h_wc);
      if (a_s > 0.001) {
        const double limit = d_c - 2.0 * sqrt(2.0) * a_s;
        const bool violated = b_s < limit - DIMENSION_TOLERANCE;
        if (report.Wanted(violated)) {
          Print_OLI_Text(
              document,
              "%sStegblechbreite b╬\\s╬r = %.1lf mm %s d╬\\c╬r-2%sa╬\\s╬r%s2╬/1/2╬r = %.1lf mm",
              Line_Prefix, b_s, Relation_Sign_GE(Snap(b_s, limit, DIMENSION_TOLERANCE), limit),
              Mult_Dot, Mult_Dot, limit);
          End_Condition_Line(report, violated);
        }
      } else if (document && b_s < d_c - DIMENSION_TOLERANCE) {
        Print_OLI_Text(document,
                       "%sStegblechbreite b╬\\s╬r = %.1lf mm %s Stützensteghöhe zwischen den "
                       "Ausrundungen d╬\\c╬r = %.1lf mm",
                       Line_Prefix, b_s, Relation_Sign_GE(b_s, d_c), d_c);
        End_Condition_Line(report, true);
      }
    }
  }

  // Steel of the plate at least as strong as the column's.
  const bool strength_kept = plate->material.design_fy >= column->design_fy - STRENGTH_TOLERANCE &&
                             plate->material.design_fu >= column->design_fu - STRENGTH_TOLERANCE;
  if (report.Wanted(!strength_kept)) {
    Print_OLI_Text(document, "%sStahlfestigkeit Stegblech %s Stahlfestigkeit Stützenprofil",
                   Line_Prefix, strength_kept ? "‗" : "<");
    End_Condition_Line(report, !strength_kept);
  }

  if (result && !verdict) Print_Note_Message(document, "Abmessungen des Stegblechs überprüfen");
  return result;
}
