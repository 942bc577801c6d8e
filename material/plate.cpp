// Plates of a joint and the resistances of a plate cross-section.
#include "material/plate.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekscan.h"

static const double MIN_DIMENSION = 0.1; // mm; smaller counts as not given
// 1/√3, the ratio of shear strength to tensile strength used in the shear formulas.
static const double INV_SQRT3 = 0.5773502691896258;
// 1/1.27, the reduction of the gross shear resistance under the newer rule set.
static const double INV_1_27 = 0.7874015748031495;

// The memset must come first, since it would wipe out the material defaults if it ran after them.
void Init_Plate_Record(Plate_Record *plate) {
  if (!plate) return;
  memset(plate, 0, sizeof(*plate));
  Init_Steel_Material_Record(&plate->material);
  plate->t = plate->b = plate->l = 0.0;
}

// The limit with the digits it has ("0.1"), and the value with one
// decimal, or with as many more as it takes to read below the limit.
static void Dimension_Texts(double value, char *shown, size_t size, char *limit,
                            size_t limit_size) {
  snprintf(limit, limit_size, "%g", MIN_DIMENSION);
  // Rounding could print a refused value as the limit itself. Example: 0.06 becomes "0.1" with one
  // decimal, which does not read below 0.1, so the second pass gives "0.06". After six decimals
  // the last text stays.
  for (int digits = 1; digits <= 6; digits++) {
    snprintf(shown, size, "%.*lf", digits, value);
    if (strtod(shown, nullptr) < MIN_DIMENSION) return;
  }
}

// One refused dimension: a red line in the document and, on request, a box.
static void Report_Dimension(FILE *document, int messages, const char *prefix, const char *what,
                             double value) {
  char shown[32], limit[32];
  Dimension_Texts(value, shown, sizeof shown, limit, sizeof limit);
  Print_OLI_Text(document, "%s%s%s = %s mm < %s mm  %s\n", Line_Prefix, prefix, what, shown, limit,
                 Verdict_Not_Ok());
  if (messages) {
    char text[512];
    snprintf(text, sizeof(text), "%s%s = %s mm < %s mm", prefix, what, shown, limit);
    PrintMessage(text);
  }
}

// Checks the dimensions selected by mask and returns 1 if any is refused. It does not stop at the
// first failure, so each refused value gets its own line. The plate is changed as well: the
// material's design values are computed, and a circular plate gets its length set.
int Check_Plate_Record(Plate_Record *plate, FILE *document, int messages, int mask,
                       const char *prefix) {
  if (!plate) return 0;
  if (!prefix) prefix = "";
  int result = 0;
  if ((mask & PLATE_THICKNESS) && plate->t < MIN_DIMENSION) {
    Report_Dimension(document, messages, prefix, "Blechdicke t", plate->t);
    result = 1;
  }
  if (!(mask & PLATE_CIRCULAR)) {
    if ((mask & PLATE_LENGTH) && plate->l < MIN_DIMENSION) {
      Report_Dimension(document, messages, prefix, "Blechlänge l", plate->l);
      result = 1;
    }
    if ((mask & PLATE_WIDTH) && plate->b < MIN_DIMENSION) {
      Report_Dimension(document, messages, prefix, "Blechbreite b", plate->b);
      result = 1;
    }
  } else if (mask & (PLATE_LENGTH | PLATE_WIDTH)) {
    // A circular plate keeps its diameter in b. The length follows it even when the diameter is
    // refused below, so both fields agree afterwards.
    plate->l = plate->b;
    if (plate->b < MIN_DIMENSION) {
      Report_Dimension(document, messages, prefix, "Blechdurchmesser î", plate->b);
      result = 1;
    }
  }
  if (mask & PLATE_MATERIAL) {
    if (Calc_Steel_Material_Design_Values(&plate->material, plate->t, document, messages, prefix))
      result = 1;
  } else {
    // The design values depend on the thickness and are computed even when the material is not to
    // be checked. In that case nothing is printed and a failure does not count.
    Calc_Steel_Material_Design_Values(&plate->material, plate->t, nullptr, 0, prefix);
  }
  return result;
}

void Copy_Plate_Record(const Plate_Record *source, Plate_Record *destination) {
  if (!destination) return;
  // A copy onto itself or from nothing leaves the defaults.
  if (!source || source == destination)
    Init_Plate_Record(destination);
  else
    memcpy(destination, source, sizeof *destination);
}

// Returns 1 for equal plates. Dimensions may differ by up to 0.01 mm, so 10.000 and 10.005 count
// as equal and 10.000 and 10.020 do not. A null pointer equals nothing, not even another null.
int Compare_Plate_Record(const Plate_Record *a, const Plate_Record *b) {
  if (!a || !b) return 0;
  if (fabs(a->t - b->t) > 0.01 || fabs(a->b - b->b) > 0.01 || fabs(a->l - b->l) > 0.01) return 0;
  return Compare_Steel_Material_Record(&a->material, &b->material) ? 1 : 0;
}

// Returns 1 on failure. Version, dimensions and material must keep the order in which
// Read_Plate_Record expects them. The dimensions are written with six decimals, so finer digits
// are lost.
int Write_Plate_Record(FILE *file, const Plate_Record *plate) {
  if (!file || !plate) return 1;
  if (fprintf(file, " %d\n", PLATE_BLOCK_VERSION) < 0) return 1;
  if (fprintf(file, " %lf %lf %lf\n", plate->t, plate->b, plate->l) < 0) return 1;
  if (Write_Steel_Material_Record(file, &plate->material)) return 1;
  return ferror(file) ? 1 : 0;
}

// Returns 1 on failure. The values go straight into the plate, so after a failed read it may hold
// a mix of old and new data.
int Read_Plate_Record(FILE *file, Plate_Record *plate) {
  if (!file || !plate) return 1;
  int version = 0;
  if (fscanf(file, "%d", &version) != 1) return 1;
  if (!Check_Data_Version(version, PLATE_BLOCK_VERSION, 0)) return 1;
  // fscanf also accepts "inf" and "nan" as numbers, hence the separate test for finite values.
  if (fscanf(file, "%lf%lf%lf", &plate->t, &plate->b, &plate->l) != 3 ||
      !All_Finite({plate->t, plate->b, plate->l}))
    return 1;
  return Read_Steel_Material_Record(file, &plate->material) ? 1 : 0;
}

// Works on a copy of the material so that only design_fy and design_fu reach the plate; whatever
// else the calculation changes in the copy is dropped.
void Derive_Plate_Design_Strengths(Plate_Record *plate) {
  if (!plate) return;
  Steel_Material_Record derived = plate->material;
  Calc_Steel_Material_Design_Values(&derived, plate->t, nullptr, 0, "");
  plate->material.design_fy = derived.design_fy;
  plate->material.design_fu = derived.design_fu;
}

// Writes the parts selected by mask into one line. The separator stays empty until a first part
// has been printed, so the line never starts with a comma.
void Print_Plate_Record(const Plate_Record *plate, FILE *document, int mask, int with_values,
                        const char *index) {
  if (!plate || !mask || !document) return;
  if (!index) index = "";
  const char *separator = "";
  Print_OLI_Text(document, "%s", Line_Prefix);
  if (mask & PLATE_THICKNESS) {
    Print_OLI_Text(document, "%sDicke t╬\\%s╬r = %.1lf mm", separator, index, plate->t);
    separator = ",  ";
  }
  if ((mask & PLATE_CIRCULAR) && (mask & (PLATE_LENGTH | PLATE_WIDTH))) {
    Print_OLI_Text(document, "%sDurchmesser î╬\\%s╬r = %.1lf mm", separator, index, plate->b);
    separator = ",  ";
  } else if (!(mask & PLATE_CIRCULAR)) {
    if (mask & PLATE_WIDTH) {
      Print_OLI_Text(document, "%sBreite b╬\\%s╬r = %.1lf mm", separator, index, plate->b);
      separator = ",  ";
    }
    if (mask & PLATE_LENGTH) {
      Print_OLI_Text(document, "%sLänge l╬\\%s╬r = %.1lf mm", separator, index, plate->l);
      separator = ",  ";
    }
  }
  // Material values of their own need more room, so the material then starts on a new line instead
  // of following the dimensions.
  const int own_line = with_values || plate->material.user_defined;
  // The steel material takes precedence: the concrete grade is printed only if PLATE_MATERIAL is
  // not set.
  if (mask & PLATE_MATERIAL) {
    Print_OLI_Text(document, "%s", own_line ? "\n" : separator);
    Print_Steel_Material_Line(&plate->material, document,
                              mask & (PLATE_PRINT_BETA_W | PLATE_PRINT_E), with_values, index);
  } else if (!(mask & PLATE_CONCRETE)) {
    Print_OLI_Text(document, "\n");
  } else {
    if (own_line)
      Print_OLI_Text(document, "\n%s", Line_Prefix);
    else
      Print_OLI_Text(document, "%s", separator);
    Print_OLI_Text(document, "Betongüte ");
    Print_Concrete_Record(&plate->material, document, with_values);
  }
}

// Returns the resistance in N, the smaller of gross yielding and net rupture. Example: fy = 235,
// fu = 360, t = 10, h = 200, h_net = 150 and factors 1.0 and 1.25 give about 271.4 kN gross and
// 249.4 kN net, so the net section governs. Under the newer rules the gross value drops to about
// 213.7 kN and governs instead.
double Calc_Plate_Shear_Resistance(double fy, double fu, double t, double h, double h_net,
                                   double gamma_M0, double gamma_M2, FILE *document, int detail,
                                   const char *symbol) {
  // The net section counts if it is more than 0.01 mm smaller than the gross one, or if no gross
  // depth is given.
  const int net_counts = gamma_M2 > 0.01 && (h < 0.01 || h - 0.01 > h_net);
  const double v_u = gamma_M2 > 0.01 ? t * h_net * fu * INV_SQRT3 / gamma_M2 : 0.0;
  // The reduction by 1.27 also needs a given gamma_M2; without one the gross value stays
  // unreduced, whatever the rule set.
  const int newer = gamma_M2 > 0.01 && EC3_NAD_Version != 0;
  double v_pl = 0.0, v_net = 0.0, v_rd = 0.0;
  int both = 0;
  if (gamma_M0 > 0.01) {
    v_pl = fy * t * h * INV_SQRT3 / gamma_M0;
    if (newer) v_pl *= INV_1_27;
    v_net = net_counts ? v_u : 0.0;
    // Values up to 0.01 N count as absent, so a minimum is formed only from two real resistances.
    if (net_counts && v_pl > 0.01 && v_u > 0.01) {
      both = 1;
      v_rd = v_pl < v_u ? v_pl : v_u;
    } else {
      v_rd = v_pl > 0.01 ? v_pl : v_net;
    }
  } else {
    // Without gamma_M0 there is no gross resistance, and the net section alone decides.
    v_net = net_counts ? v_u : 0.0;
    v_rd = v_net;
  }
  if (!document) return v_rd;

  const char *sym = (symbol && strlen(symbol) == 1) ? symbol : "h";
  // With a single resistance this title opens the line and the formula below completes it. With
  // two, each gets its own line and the title follows with the minimum.
  if (!both) Print_OLI_Text(document, "%sSchubtragfähigkeit V╬\\Rd╬r", Line_Prefix);
  if (v_pl > 0.01) {
    if (both) Print_OLI_Text(document, "%sV╬\\pl,Rd╬r", Line_Prefix);
    Print_OLI_Text(document, " = (A╬\\v╬r%sf╬\\y╬r) / (", Mult_Dot);
    if (newer) Print_OLI_Text(document, "1.27%s", Mult_Dot);
    Print_OLI_Text(document, "3╬/1/2╬r%s└╬\\M0╬r) = %.2lf kN", Mult_Dot, v_pl / 1000.0);
    // Areas are converted from mm² to cm² by the division by 100.
    if (detail > 1)
      Print_OLI_Text(document, ",  A╬\\v╬r = %s%st = %.2lf cm²,  %s = %.1lf mm", sym, Mult_Dot,
                     h * t / 100.0, sym, h);
    Print_OLI_Text(document, "\n");
  }
  if (v_net > 0.01) {
    if (both) Print_OLI_Text(document, "%sV╬\\u,Rd╬r", Line_Prefix);
    Print_OLI_Text(document, " = (A╬\\v,net╬r%sf╬\\u╬r) / (3╬/1/2╬r%s└╬\\M2╬r) = %.2lf kN",
                   Mult_Dot, Mult_Dot, v_net / 1000.0);
    if (detail > 1)
      Print_OLI_Text(document, ",  A╬\\v,net╬r = %s╬\\net╬r%st = %.2lf cm²,  %s╬\\net╬r = %.1lf mm",
                     sym, Mult_Dot, h_net * t / 100.0, sym, h_net);
    Print_OLI_Text(document, "\n");
  }
  if (both) {
    Print_OLI_Text(document, "%sSchubtragfähigkeit V╬\\Rd╬r", Line_Prefix);
    if (detail > 0) Print_OLI_Text(document, " = min(V╬\\pl,Rd╬r, V╬\\u,Rd╬r)");
    Print_OLI_Text(document, " = %.2lf kN\n", v_rd / 1000.0);
  } else if (v_pl <= 0.01 && v_net <= 0.01) {
    // Without any resistance the line is still closed with its value.
    Print_OLI_Text(document, " = %.2lf kN\n", v_rd / 1000.0);
  }
  return v_rd;
}

// The area line of the net section.
static void Print_Net_Area(FILE *document, double t, double b_net) {
  Print_OLI_Text(document, ",  A╬\\net╬r = b╬\\net╬r%st = %.2lf cm²,  b╬\\net╬r = %.1lf mm",
                 Mult_Dot, b_net * t / 100.0, b_net);
}

double Calc_Plate_Tension_Resistance(double fy, double fu, double t, double b, double b_net,
                                     double k, int net_yield, double gamma_M0, double gamma_M2,
                                     FILE *document, int detail) {
  // The caller's k has an effect only under the newer rules.
  if (EC3_NAD_Version == 0) k = 0.9;
  // The branches below test for detail == 0 and detail != 1, so a negative level would otherwise
  // print the longest form.
  if (detail < 0) detail = 0;
  // A net width that is not given, or not smaller than the gross width by more than 0.01 mm,
  // leaves the gross section alone.
  const int net_counts = b_net > 0.01 && b_net < b - 0.01;
  double n_pl = 0.0, n_net = 0.0;
  if (gamma_M0 > 0.01) {
    n_pl = b * t * fy / gamma_M0;
    if (net_counts) {
      if (net_yield)
        n_net = b_net * t * fy / gamma_M0;
      else if (gamma_M2 > 0.01)
        n_net = k * b_net * t * fu / gamma_M2;
    }
  } else if (net_counts && !net_yield && gamma_M2 > 0.01) {
    // Without gamma_M0 only net rupture can still be computed, because yielding of the net section
    // needs that factor too.
    n_net = k * b_net * t * fu / gamma_M2;
  }
  double n_rd;
  const int both = n_pl > 0.01 && n_net > 0.01;
  if (both)
    n_rd = n_pl < n_net ? n_pl : n_net;
  else if (n_net > 0.01)
    n_rd = n_net;
  else
    n_rd = n_pl;
  if (!document) return n_rd;

  if (both) {
    if (n_rd <= 0.01) return n_rd;
    if (detail > 0) {
      Print_OLI_Text(document, "%sN╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN", Line_Prefix,
                     Mult_Dot, n_pl / 1000.0);
      if (detail > 1)
        Print_OLI_Text(document, ",  A = b%st = %.2lf cm²,  b = %.1lf mm", Mult_Dot, b * t / 100.0,
                       b);
      Print_OLI_Text(document, "\n%s", Line_Prefix);
      if (net_yield)
        Print_OLI_Text(document, "N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r = %.2lf kN",
                       Mult_Dot, n_net / 1000.0);
      else
        Print_OLI_Text(document, "N╬\\u,Rd╬r = (k%sA╬\\net╬r%sf╬\\u╬r) / └╬\\M2╬r = %.2lf kN",
                       Mult_Dot, Mult_Dot, n_net / 1000.0);
      if (detail > 1) {
        if (!net_yield) Print_OLI_Text(document, ",  k = %.2lf", k);
        Print_Net_Area(document, t, b_net);
      }
      Print_OLI_Text(document, "\n%sZugtragfähigkeit N╬\\t,Rd╬r = min(N╬\\pl,Rd╬r, N╬\\u,Rd╬r)",
                     Line_Prefix);
    } else {
      // At detail 0 only the title is written here; the value that ends the line is shared with
      // the longer form.
      Print_OLI_Text(document, "%sZugtragfähigkeit N╬\\t,Rd╬r", Line_Prefix);
    }
    Print_OLI_Text(document, " = %.2lf kN\n", n_rd / 1000.0);
  } else if (n_net > 0.01) {
    Print_OLI_Text(document, "%sZugtragfähigkeit N╬\\t,Rd╬r", Line_Prefix);
    if (detail == 0) {
      Print_OLI_Text(document, " = %.2lf kN", n_rd / 1000.0);
    } else if (net_yield) {
      Print_OLI_Text(document, " = N╬\\net,Rd╬r = (A╬\\net╬r%sf╬\\y╬r) / └╬\\M0╬r", Mult_Dot);
      Print_OLI_Text(document, " = %.2lf kN", n_rd / 1000.0);
      if (detail != 1) Print_Net_Area(document, t, b_net);
    } else {
      Print_OLI_Text(document, " = N╬\\u,Rd╬r = (k%sA╬\\net╬r%sf╬\\u╬r) / └╬\\Mu╬r", Mult_Dot,
                     Mult_Dot);
      Print_OLI_Text(document, " = %.2lf kN", n_rd / 1000.0);
      if (detail != 1) {
        Print_OLI_Text(document, ",  k = %.2lf", k);
        Print_Net_Area(document, t, b_net);
        Print_OLI_Text(document, ",  └╬\\Mu╬r = %.2lf", gamma_M2);
      }
    }
    Print_OLI_Text(document, "\n");
  } else if (n_pl > 0.01) {
    Print_OLI_Text(document, "%sZugtragfähigkeit N╬\\t,Rd╬r", Line_Prefix);
    if (detail > 0) {
      Print_OLI_Text(document, " = N╬\\pl,Rd╬r = (A%sf╬\\y╬r) / └╬\\M0╬r", Mult_Dot);
      Print_OLI_Text(document, " = %.2lf kN", n_rd / 1000.0);
      if (detail != 1)
        Print_OLI_Text(document, ",  A = b%st = %.2lf cm²,  b = %.1lf mm", Mult_Dot, b * t / 100.0,
                       b);
    } else {
      Print_OLI_Text(document, " = %.2lf kN", n_rd / 1000.0);
    }
    Print_OLI_Text(document, "\n");
  }
  // If neither resistance exceeds 0.01 N, nothing has been printed, unlike in the shear
  // calculation, which still closes its line with the value.
  return n_rd;
}

// Returns 1 when the thickness exceeds the limit and the steel values must be given by the user.
// Since this sets user_defined, the next call for the same plate returns 0 and shows no second
// message.
int Check_Plate_Thickness_Limit(Plate_Record *plate, const char *prefix, int show_message) {
  if (!plate || plate->material.user_defined) return 0;
  if (plate->t <= 80.1) {
    // A slight excess is pulled back to the limit, so 80.05 becomes 80.0, while 80.2 goes on to
    // the message.
    if (plate->t > 80.0) plate->t = 80.0;
    return 0;
  }
  if (show_message) {
    char text[300];
    snprintf(text, sizeof text,
             "%sBlechdicke t = %.1lf mm > 80 mm -> Vorgabe der Stahlparameter notwendig",
             prefix ? prefix : "", plate->t);
    PrintMessage(text);
  }
  // Set regardless of show_message, so a silent call changes the plate too.
  plate->material.user_defined = 1;
  return 1;
}

// Returns the moment in N·mm, or 0 without a usable factor or strength. Example: fy = 235, t = 10,
// h = 200 and gamma_M0 = 1.0 give W = 66667 mm³ and f_v = 135.7 N/mm², so about 9.05 kNm is
// printed. At detail 0 the value is returned without a line.
double Print_Torsion_Shear_Line(double fy, double t, double h, double gamma_M0, FILE *document,
                                int detail, const char *label) {
  if (gamma_M0 <= 0.01) return 0.0;
  double f_v = fy / (sqrt(3.0) * gamma_M0);
  if (f_v <= 0.01) return 0.0;
  double W = t * h * h / 6.0;
  double M_Rd = W * f_v;
  if (document && detail > 0) {
    const char *name = label && label[0] ? label : "h";
    Print_OLI_Text(document, "%sSchubtragfähigkeit infolge Torsion M╬\\Rd╬r", Line_Prefix);
    if (detail > 1)
      Print_OLI_Text(document, " = W%sf╬\\y╬r/(3╬/1/2╬r%s└╬\\M0╬r)", Mult_Dot, Mult_Dot);
    Print_OLI_Text(document, " = %.2lf kNm", M_Rd * 1e-6);
    if (detail > 1)
      Print_OLI_Text(document, ",  W = t%s%s²/6 = %.2lf cm³, %s = %.1lf mm", Mult_Dot, name,
                     W * 0.001, name, h);
    Print_OLI_Text(document, "\n");
  }
  return M_Rd;
}
