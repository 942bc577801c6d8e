// EN 1993-1-8, 4.5.3
// Design strengths of welds between two plates and the accessors of the
// filler-metal table.
#include <cmath>
#include <cstring>

#include "material/plate.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

const char *Get_Filler_Metal_Name(int index) {
  static char name[sizeof Filler_Metal_Table[0].name + 1];
  name[0] = '\0';
  if (index < 0 || index >= FILLER_METAL_COUNT) return name;
  memcpy(name, Filler_Metal_Table[index].name, sizeof Filler_Metal_Table[index].name);
  name[sizeof name - 1] = '\0';
  size_t length = strlen(name);
  while (length > 0 && name[length - 1] == ' ') name[--length] = '\0';
  return name;
}

double Get_Filler_Metal_fu(int user_value, int index, double user_fu) {
  if (!user_value && index >= 0 && index < FILLER_METAL_COUNT)
    return Filler_Metal_Table[index].fu_FM;
  return user_fu;
}

static int NA_DE_Rules(void) {
  NAD_EC3_Record *rec = Get_NAD_EC3_Record();
  return rec && rec->variant != 0;
}

// f_u of a plate for the weld: thick plates under the German annex use the
// value of the first thickness band.
static double Plate_Weld_fu(const Plate_Record *plate) {
  if (plate->t > 40.001 && NA_DE_Rules()) return plate->material.fu1;
  return plate->material.design_fu;
}

// Correlation factor of a filler metal of strength fu_FM.
static double Filler_beta_w(double fu_FM) {
  if (fu_FM < 500.001) return 0.89;
  if (fu_FM < 530.001) return 0.85;
  if (fu_FM < 770.001) return 1.09;
  return 1.19;
}

struct Weld_Plate_Values {
  double fu;
  double beta_w;
};

// The weaker plate governs (a tie goes to plate 1), both compared with the
// f_u used for the weld, so that a thick plate 2 cannot govern with a higher
// first-band value; a filler metal that differs from a high-strength plate
// raises f_u and sets beta_w by itself.
static Weld_Plate_Values Governing_Plate_Values(const Plate_Record *plate1,
                                                const Plate_Record *plate2, double fu_FM,
                                                int with_filler) {
  const Plate_Record *governing = plate1;
  double fu = Plate_Weld_fu(plate1);
  double fu2 = Plate_Weld_fu(plate2);
  if (fu > fu2) {
    governing = plate2;
    fu = fu2;
  }
  Weld_Plate_Values values = {fu, governing->material.beta_w};
  if (with_filler && fu_FM > 0.01 && Is_High_Strength_fy(governing->material.design_fy) &&
      fabs(fu - fu_FM) > 0.01) {
    values.fu = 0.25 * fu + 0.75 * fu_FM;
    values.beta_w = Filler_beta_w(fu_FM);
  }
  return values;
}

// A correlation factor of 0 or less would give an unbounded strength: the
// grade is refused as a data error and the strength is 0.
static int Refuse_beta_w(double beta_w, FILE *document) {
  if (beta_w > 0.0) return 0;
  if (document) {
    char detail[120];
    snprintf(detail, sizeof detail,
             "Korrelationsbeiwert ╗╬\\w╬r = %.2lf ¾ 0  ê  keine Schweißnahtfestigkeit", beta_w);
    Print_Data_Check_Error(document, detail);
  }
  return 1;
}

static void Print_fu_beta_w(FILE *document, int level, const Weld_Plate_Values *values) {
  if (level >= 2)
    Print_OLI_Text(document, ",  f╬\\u╬r = %.1lf N/mm²,  ╗╬\\w╬r = %.2lf", values->fu,
                   values->beta_w);
  Print_OLI_Text(document, "\n");
}

// EN 1993-1-8, 4.5.3.2
double Calc_Fillet_Weld_Strength_Cond1(const Plate_Record *plate1, const Plate_Record *plate2,
                                       double fu_FM, double gamma_M2, FILE *document, int level) {
  if (!plate1 || !plate2 || gamma_M2 < 0.01) return 0.0;
  Weld_Plate_Values values = Governing_Plate_Values(plate1, plate2, fu_FM, 1);
  if (Refuse_beta_w(values.beta_w, document)) return 0.0;
  double f1w_d = values.fu / (values.beta_w * gamma_M2);
  if (document && level >= 1) {
    Print_OLI_Text(document, "%sTragfähigkeit einer Kehlnaht (Bed.1):  ", Line_Prefix);
    Print_OLI_Text(document, "f╬\\1w,d╬r = f╬\\u╬r / (╗╬\\w╬r%s└╬\\M2╬r) = %.1lf N/mm²", Mult_Dot,
                   f1w_d);
    Print_fu_beta_w(document, level, &values);
  }
  return f1w_d;
}

double Calc_Fillet_Weld_Shear_Strength(const Plate_Record *plate1, const Plate_Record *plate2,
                                       double fu_FM, double gamma_M2, FILE *document, int level) {
  if (!plate1 || !plate2) return 0.0;
  Weld_Plate_Values values = Governing_Plate_Values(plate1, plate2, fu_FM, 1);
  if (Refuse_beta_w(values.beta_w, document)) return 0.0;
  double fvw_d = (values.fu / sqrt(3.0)) / (values.beta_w * gamma_M2);
  if (document && level >= 1) {
    Print_OLI_Text(document,
                   "%sScherfestigkeit:  f╬\\vw,d╬r = (f╬\\u╬r/3╬/1/2╬r) / (╗╬\\w╬r%s└╬\\M2╬r) = "
                   "%.1lf N/mm²",
                   Line_Prefix, Mult_Dot, fvw_d);
    Print_fu_beta_w(document, level, &values);
  }
  return fvw_d;
}

double Calc_Butt_Weld_Strength(const Plate_Record *plate1, const Plate_Record *plate2, double fu_FM,
                               double gamma_M2, FILE *document, int level) {
  if (!plate1 || !plate2) return 0.0;
  Weld_Plate_Values values = Governing_Plate_Values(plate1, plate2, fu_FM, 0);
  double fsw_Rd = 0.9 * values.fu / gamma_M2;
  if (document && level >= 1) {
    Print_OLI_Text(document,
                   "%sFestigkeit einer durchgeschweißten Stumpfnaht:  f╬\\sw,Rd╬r = ", Line_Prefix);
    Print_OLI_Text(document, "0.9%sf╬\\u╬r", Mult_Dot);
    Print_OLI_Text(document, "/└╬\\M2╬r = %.2lf N/mm²", fsw_Rd);
    if (level >= 2) Print_OLI_Text(document, ",  f╬\\u╬r = %.1lf N/mm²", values.fu);
    Print_OLI_Text(document, "\n");
  }
  return fsw_Rd;
}
