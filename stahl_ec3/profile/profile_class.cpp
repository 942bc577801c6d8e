/*
 * Sorts a plate part into cross-section class 1 to 4 by comparing its width-to-thickness ratio,
 * divided by epsilon, with limits for its support, stress distribution and material.
 * Calc_Part_CT_Class does the work: it normalises ratio and alpha, has one of the two limit
 * functions fill a CT_Limits, adjusts limit and ratio for the stress, then picks the class and
 * optionally writes the derivation. The plate and stiffener entries reduce their case to uniform
 * compression and call it. EC3_NAD_Version, read on each steel lookup, selects between two sets of
 * limits, so the same part can change class with it.
 */
#include "stahl_ec3/profile/profile_class.h"

#include <cmath>
#include <cstring>

#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

double Calc_Epsilon(double fy, double E, FILE *document) {
  if (fy < 0.001) return 0.0;
  if (E < 0.001) E = 210000.0;
  // With fy = 355 and E = 210000 this is sqrt(0.662) = 0.814.
  double eps = sqrt(235.0 / fy * E / 210000.0);
  if (document) {
    // An E within 1 N/mm² of 210000 leaves the E factor out of the printed formula only; the
    // result above still contains it.
    int e_factor = fabs(E - 210000.0) > 1.0;
    Print_OLI_Text(document, "¥");
    if (235.0 / fy > 0.1) {
      Print_OLI_Text(document, " = (");
      Print_OLI_Text(document, "235/%.0lf", fy);
      if (e_factor) {
        Print_OLI_Text(document, "%s", Mult_Dot);
        Print_OLI_Text(document, "%.0lf/210000", E);
      }
      Print_OLI_Text(document, ")╬/0.5╬r");
    } else if (e_factor) {
      // The factor 235/fy no longer shows at this strength; only E is given.
      Print_OLI_Text(document, " = (");
      Print_OLI_Text(document, "%.0lf/210000", E);
      Print_OLI_Text(document, ")╬/0.5╬r");
    }
    Print_OLI_Text(document, " = %.3lf", eps);
  }
  return eps;
}

// Limits in units of epsilon (epsilon² for a circular hollow section) with
// the stress label and the aluminium factor eta.
struct CT_Limits {
  // Largest permitted ratio for each class; a class the kind has no limit for stays 0.
  double lim[4]; // [1] class 1, [2] class 2, [3] class 3; [0] unused
  double eta;
  char label[80];
};

// EN 1993-1-1, Table 5.2; k_sigma of outstands EN 1993-1-5, Table 4.2
static void Steel_Limits(int kind, double alpha, double psi, int supported_compression,
                         CT_Limits *L) {
  int newer = EC3_NAD_Version != 0;
  switch (kind) {
  case CT_PART_INTERNAL:
    // The callers' alpha = 1.0 lands here although its psi is 0, because psi is 1 only from
    // CT_ALPHA_FULL_COMPRESSION upwards; this branch therefore goes by alpha alone.
    if (alpha > 0.99) {
      snprintf(L->label, sizeof L->label, "Druck");
      L->lim[1] = newer ? 28.0 : 33.0;
      L->lim[2] = newer ? 34.0 : 38.0;
      L->lim[3] = newer ? 38.0 : 42.0;
    } else if (fabs(alpha - 0.5) < 0.01) {
      snprintf(L->label, sizeof L->label, "Biegung");
      L->lim[1] = 72.0;
      L->lim[2] = 83.0;
      L->lim[3] = newer ? 121.0 : 124.0;
    } else {
      snprintf(L->label, sizeof L->label, "Druck+Biegung (Ê = %.2lf)", psi);
      // Both formula pairs meet at alpha = 0.5: 396/5.5 and 36/0.5 both give 72. Above 0.5 the
      // denominators are positive, so no division by zero can occur.
      if (alpha > 0.5) {
        L->lim[1] = newer ? 126.0 / (5.5 * alpha - 1.0) : 396.0 / (13.0 * alpha - 1.0);
        L->lim[2] = newer ? 188.0 / (6.53 * alpha - 1.0) : 456.0 / (13.0 * alpha - 1.0);
      } else {
        L->lim[1] = 36.0 / alpha;
        L->lim[2] = 41.5 / alpha;
      }
      // The change of formula at psi = -1 also keeps -psi positive under the root of the older
      // rule. In the newer rule both sides give about 121 there.
      if (newer)
        L->lim[3] =
            psi > -1.0 ? 38.0 / (0.608 + 0.343 * psi + 0.049 * psi * psi) : 60.5 * (1.0 - psi);
      else
        L->lim[3] = psi > -1.0 ? 126.0 / (psi + 2.0) : 62.0 * (1.0 - psi) * sqrt(-psi);
    }
    break;
  case CT_PART_OUTSTAND:
    if (alpha > 0.99) {
      snprintf(L->label, sizeof L->label, "Druck");
      L->lim[1] = 9.0;
      L->lim[2] = 10.0;
      L->lim[3] = 14.0;
    } else {
      // The buckling factor depends on which edge carries the compression peak: the supported edge
      // gives the first polynomial, the free edge the second.
      double k_sigma = supported_compression ? 1.7 - 5.0 * psi + 17.1 * psi * psi
                                             : 0.57 - 0.21 * psi + 0.07 * psi * psi;
      // Floor at the value for uniform compression; the constant is 21 * sqrt(0.43).
      if (k_sigma < 0.43) {
        k_sigma = 0.43;
        L->lim[3] = 13.770620901034201;
      } else {
        L->lim[3] = 21.0 * sqrt(k_sigma);
      }
      // Compression at the supported edge is milder, so alpha enters with the power 1.5: alpha =
      // 0.5 gives 9/0.354 = 25.5 for class 1 instead of 18.
      double a = supported_compression ? alpha * sqrt(alpha) : alpha;
      L->lim[1] = 9.0 / a;
      L->lim[2] = 10.0 / a;
      snprintf(L->label, sizeof L->label, "Druck+Biegung (Ê = %.2lf, k╬\\╠╬r = %.2lf)", psi,
               k_sigma);
    }
    break;
  case CT_PART_CHS:
    L->lim[1] = 50.0;
    L->lim[2] = 70.0;
    if (!newer) {
      L->lim[3] = 90.0;
      snprintf(L->label, sizeof L->label, "Biegung/Druck");
    } else if (alpha > 0.99) {
      L->lim[3] = 90.0;
      snprintf(L->label, sizeof L->label, "Druck");
    } else if (fabs(alpha - 0.5) < 0.01) {
      L->lim[3] = 140.0;
      snprintf(L->label, sizeof L->label, "Biegung");
    } else {
      // Runs between the two fixed cases: psi = 1 gives 2520/28 = 90 and psi = -1 gives 2520/18 =
      // 140. With psi held at -3 or above the denominator is at least 8.
      L->lim[3] = 2520.0 / (5.0 * psi + 23.0);
      snprintf(L->label, sizeof L->label, "Biegung/Druck");
    }
    break;
  // Angles have only a class-3 limit. Classes 1 and 2 stay at 0, so an angle comes out as class 3
  // or 4.
  case CT_PART_ANGLE_LEG:
    L->lim[3] = 15.0;
    break;
  case CT_PART_ANGLE_MEAN:
    L->lim[3] = 11.5;
    break;
  default:
    break;
  }
}

// EN 1999-1-1, 6.1.4
// Aluminium limits of internal and outstand parts; buckling class A/B,
// with or without welds.
static void Aluminium_Limits(int kind, int class_b, int unwelded, double alpha, double psi,
                             int supported_compression, CT_Limits *L) {
  // Indexed by outstand, buckling class B, welded, and then class 1 to 3.
  static const double table[2][2][2][3] = {
      // internal: class A (unwelded, welded), class B (unwelded, welded)
      {{{11.0, 16.0, 22.0}, {9.0, 13.0, 18.0}}, {{13.0, 16.5, 18.0}, {10.0, 13.5, 15.0}}},
      // outstand
      {{{3.0, 4.5, 6.0}, {2.5, 4.0, 5.0}}, {{3.5, 4.5, 5.0}, {3.0, 3.5, 4.0}}}};
  const double *row = table[kind == CT_PART_OUTSTAND][class_b ? 1 : 0][unwelded ? 0 : 1];
  L->lim[1] = row[0];
  L->lim[2] = row[1];
  L->lim[3] = row[2];
  if (alpha > 0.99) {
    // Equal limits rule out class 2 under uniform compression: an unwelded internal part of
    // buckling class A with beta = 15 is class 1, although its row starts at 11.
    L->lim[1] = L->lim[2];
    L->eta = 1.0;
    snprintf(L->label, sizeof L->label, "Druck");
    return;
  }
  if (kind == CT_PART_INTERNAL && fabs(alpha - 0.5) < 0.01) {
    L->eta = 0.4;
    snprintf(L->label, sizeof L->label, "Biegung");
    return;
  }
  // A stress gradient lowers the effective ratio: psi = -1/3 gives eta = 0.6, psi = -2 gives
  // 0.267, and both formulas give 0.4 at psi = -1. An outstand compressed at its free edge gets no
  // reduction.
  if (kind == CT_PART_INTERNAL || supported_compression)
    L->eta = psi > -1.001 ? 0.7 + 0.3 * psi : 0.8 / (1.0 - psi);
  else
    L->eta = 1.0;
  snprintf(L->label, sizeof L->label, "Druck+Biegung (Ê = %.2lf, ┴ = %.2lf)", psi, L->eta);
}

// Needs U > 0, since the limit is recovered by dividing by it: beta = 21 and U = 0.5 give back max
// c/t = 42. with_tail = 0 leaves that limit out.
static void Print_Utilisation_Lines(FILE *document, int kind, double eps, double beta, double U,
                                    int with_tail) {
  Print_OLI_Text(document, "\n%s  ", Line_Prefix);
  Print_OLI_Text(document, "Ausnutzung ");
  Print_OLI_Text(document, "U╬\\c/t╬r");
  Print_OLI_Text(document, " = (c/t) / (max c/t)");
  Print_OLI_Text(document, " = %.3lf", U);
  if (!with_tail) return;
  double max_beta = beta / U;
  if (kind == CT_PART_CHS) {
    Print_OLI_Text(document, ",  max c/t = %.2lf%s¥²", max_beta, Mult_Dot);
    Print_OLI_Text(document, " = %.2lf", eps * eps * max_beta);
  } else {
    Print_OLI_Text(document, ",  max c/t = %.2lf%s¥", max_beta, Mult_Dot);
    Print_OLI_Text(document, " = %.2lf", eps * max_beta);
  }
}

// EN 1993-1-1, Table 5.2 (aluminium: EN 1999-1-1, 6.1.4)
int Calc_Part_CT_Class(const Steel_Material_Record *material, int kind, int unwelded, double ratio,
                       double alpha, double sigma_com, double gamma_M0, int reference_class,
                       double *utilisation, FILE *document, int detail, const char *caption) {
  if (utilisation) *utilisation = 0.0;
  if (!material || kind < CT_PART_INTERNAL || kind > CT_PART_ANGLE_MEAN) return 0;
  int aluminium = material->kind == STEEL_KIND_ALUMINIUM;
  double fy = material->design_fy;

  double eps;
  if (aluminium)
    eps = fy < 0.001 ? 0.0 : sqrt(250.0 / fy);
  else
    eps = Calc_Epsilon(fy, material->E, NULL);
  double beta = 0.0;
  // Hollow section limits are in epsilon², so the ratio is divided twice. A yield strength near
  // zero gives eps = 0, leaves beta at 0 and ends in the return below.
  if (eps > 0.0) beta = kind == CT_PART_CHS ? ratio / eps / eps : ratio / eps;
  if (beta < 0.001) return 0;

  int supported_compression = 0;
  // The sign of alpha only tells which edge is compressed; from here on its magnitude counts. A
  // negative alpha on an internal part is not turned round and returns 0 below.
  if (kind >= CT_PART_OUTSTAND && alpha < 0.0) {
    alpha = -alpha;
    supported_compression = 1;
  }
  if (alpha < 0.01) return 0;
  double psi;
  if (alpha >= CT_ALPHA_FULL_COMPRESSION) {
    alpha = 1.0;
    psi = 1.0;
  } else {
    // Stress ratio of a linear distribution whose compressed share is alpha: 0.5 gives -1, 0.75
    // gives -0.33. The floor of -3 takes effect below alpha = 0.25.
    psi = 1.0 - 1.0 / alpha;
    if (psi < -3.0) psi = -3.0;
  }

  CT_Limits L;
  // Must be zeroed first, because the limit functions leave unset what a kind does not use, such
  // as the label and the lower limits of angles.
  memset(&L, 0, sizeof L);
  L.eta = 1.0;
  // Aluminium hollow sections and angles also take the limits of Steel_Limits, but with the
  // epsilon based on 250.
  if (aluminium && kind <= CT_PART_OUTSTAND)
    Aluminium_Limits(kind, material->buckling_class_b, unwelded, alpha, psi, supported_compression,
                     &L);
  else
    Steel_Limits(kind, alpha, psi, supported_compression, &L);

  // Enlarged class-3 limit for a part stressed below its yield strength
  // (EN 1993-1-1, 5.5.2(9)).
  char sigma_text[256] = "";
  if (!aluminium && gamma_M0 * sigma_com > 0.0) {
    double r = fy / (gamma_M0 * sigma_com);
    // Limits in epsilon grow with the root of the stress reserve, those in epsilon² with the
    // reserve itself. With fy = 235, gamma_M0 = 1 and 117.5 N/mm², r is 2: an internal limit of 42
    // becomes 59.4, a hollow section's 90 becomes 180.
    if (kind != CT_PART_CHS) r = sqrt(r);
    // The limit is only ever raised; a stress above the design strength leaves it as it is.
    if (r > 1.0) {
      double old_lim3 = L.lim[3];
      L.lim[3] = r * old_lim3;
      if (document) {
        const char *suffix = kind == CT_PART_CHS ? "²" : "";
        double eps_unit = kind == CT_PART_CHS ? eps * eps : eps;
        snprintf(sigma_text, sizeof sigma_text,
                 "╠╬\\com,Ed╬r = %.2lf N/mm²:  max c/t = %.2f%s%.2lf%s¥%s = %.2lf%s¥%s = %.2lf",
                 sigma_com, r, Mult_Dot, old_lim3, Mult_Dot, suffix, L.lim[3], Mult_Dot, suffix,
                 eps_unit * L.lim[3]);
      }
    }
  }

  // From here beta includes eta, so the values printed below as beta * eps are eta times c/t.
  beta *= L.eta;
  int cls;
  if (beta > L.lim[3])
    cls = 4;
  else if (beta > L.lim[2])
    cls = 3;
  else if (beta > L.lim[1])
    cls = 2;
  else
    cls = 1;

  double U = 0.0;
  if (reference_class > 0) {
    // A reference class above 3 is measured against the class-3 limit. Where that class has no
    // limit, as for angles in classes 1 and 2, the utilisation stays 0.
    double lim = L.lim[reference_class > 3 ? 3 : reference_class];
    if (lim > 0.001) {
      U = beta / lim;
      // An excess of less than 0.1 % is reported as exactly 1.
      if (U > 1.0 && U < 1.001) U = 1.0;
    }
    if (utilisation) *utilisation = U;
  }

  // Detail 1 writes a single short line, higher values the full derivation. Neither ends its line,
  // so the caller can append to it.
  if (!document || detail <= 0) return cls;

  int has_caption = caption && caption[0];
  Print_OLI_Text(document, "%s", Line_Prefix);
  if (has_caption) {
    Print_OLI_Text(document, "%s", caption);
    if (aluminium) Print_OLI_Text(document, " (%sgeschweißt)", unwelded ? "un" : "");
  }
  if (detail == 1) {
    if (has_caption) Print_OLI_Text(document, ": ");
    Print_OLI_Text(document, "Q-Klasse %d", cls);
    if (U > 0.001) {
      Print_OLI_Text(document, ",  ");
      Print_OLI_Text(document, "Ausnutzung ");
      Print_OLI_Text(document, "U╬\\c/t╬r");
      Print_OLI_Text(document, " = %.3lf", U);
    }
    return cls;
  }

  if (has_caption) Print_OLI_Text(document, "\n%s  ", Line_Prefix);
  Print_OLI_Text(document, "Q-Klasse %d", cls);
  Print_OLI_Text(document, " für");
  if (kind == CT_PART_ANGLE_LEG) {
    Print_OLI_Text(document, " c/t = %.2lf", beta * eps);
    Print_OLI_Text(document, " (knickstabähnl. Verhalten)");
  } else if (kind == CT_PART_CHS) {
    Print_OLI_Text(document, " c/t = %.2lf", beta * eps * eps);
    Print_OLI_Text(document, " (runder Hohlquerschnitt)");
  } else {
    Print_OLI_Text(document, " ");
    if (alpha > 0.99) Print_OLI_Text(document, "║ = %.3lf,  ", alpha);
    if (fabs(L.eta - 1.0) > 0.01) Print_OLI_Text(document, "%.2lf%s", L.eta, Mult_Dot);
    Print_OLI_Text(document, "c/t = %.2lf", beta * eps);
    if (kind <= CT_PART_OUTSTAND) {
      Print_OLI_Text(document, " (%s gestützt",
                     kind == CT_PART_INTERNAL ? "beidseitig" : "einseitig");
      // "Druck" has exactly five characters, so plain compression is not mentioned while the
      // longer labels are.
      if (strlen(L.label) > 5) Print_OLI_Text(document, ", %s", L.label);
      Print_OLI_Text(document, ")");
    }
  }

  // The limit that the class satisfies; for class 4 it is the class-3 limit that was exceeded.
  double shown = cls == 1 ? L.lim[1] : cls == 2 ? L.lim[2] : L.lim[3];
  Print_OLI_Text(document, " %s %.2lf%s¥", Relation_Sign_LE((float)beta, (float)shown), shown,
                 Mult_Dot);
  if (kind == CT_PART_CHS) {
    Print_OLI_Text(document, "²");
    Print_OLI_Text(document, " = %.2lf", eps * eps * shown);
  } else {
    Print_OLI_Text(document, " = %.2lf", eps * shown);
  }

  if (reference_class <= 2) {
    if (U > 0.001) Print_Utilisation_Lines(document, kind, eps, beta, U, 1);
  } else {
    if (sigma_text[0]) Print_OLI_Text(document, "\n%s  %s", Line_Prefix, sigma_text);
    // If the enlarged limit has already been written with its stress, the utilisation line does
    // not repeat max c/t.
    if (U > 0.001) Print_Utilisation_Lines(document, kind, eps, beta, U, !sigma_text[0]);
  }
  return cls;
}

// Passes the part on as unwelded and without a reference class, so no utilisation is calculated. A
// tensile (negative) N does not enlarge the class-3 limit, but the part is still classified as
// fully compressed.
int Classify_Plate_Part(int kind, double c, double t, const Steel_Material_Record *material,
                        double N, double gamma_M0, FILE *document, int detail) {
  if (c < 0.001 || t < 0.001) return 0;
  return Calc_Part_CT_Class(material, kind, 1, c / t, 1.0, N / (c * t), gamma_M0, 0, NULL, document,
                            detail, NULL);
}

// Writes the red "> 3" group of a stiffener that may buckle.
static void Print_Class_Exceeded(FILE *document) {
  Print_OLI_Text(document, " %s╬H>╬r%s ", Markup_Red_On(), Markup_Color_Off());
  Print_OLI_Text(document, "%d", 3);
  Print_OLI_Text(document, "  %s", Verdict_Not_Ok());
}

// The class is calculated even without a document; only the text depends on it. With detail above
// 0 the classification writes its own text between the heading and the verdict, otherwise a single
// line with the class is written here.
int Check_Stiffener_Class(double b, double t, const Steel_Material_Record *material, double N,
                          double gamma_M0, FILE *document, int detail) {
  if (document && detail > 0) {
    Print_OLI_Text(document, "%sVoraussetzung: Steifen nicht beulgefährdet:", Line_Prefix);
    if (detail == 1)
      Print_OLI_Text(document, "  ");
    else
      Print_OLI_Text(document, "\n%s", Line_Prefix);
  }
  // Stays 0 when b or t is missing; the result is then 0, as for classes 1 to 3.
  int cls = 0;
  if (b >= 0.001 && t >= 0.001)
    cls = Calc_Part_CT_Class(material, CT_PART_OUTSTAND, 1, b / t, 1.0, N / (b * t), gamma_M0, 0,
                             NULL, document, detail, NULL);
  if (!document) return cls == 4;
  if (detail > 0) {
    Print_OLI_Text(document, ",  Q-Klasse %d", cls);
    if (cls <= 3) {
      Print_OLI_Text(document, " ¾ %d", 3);
      Print_OLI_Text(document, "  %s", Verdict_Ok_Violet());
    } else {
      Print_Class_Exceeded(document);
    }
  } else {
    Print_OLI_Text(document, "%sQ-Klasse der Steifen %d", Line_Prefix, cls);
    if (cls <= 3)
      Print_OLI_Text(document, "  %s", Verdict_Ok_Violet());
    else
      Print_Class_Exceeded(document);
  }
  Print_OLI_Text(document, "\n");
  return cls == 4;
}
