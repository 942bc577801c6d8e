/*
 * Checks a cross-section under axial force, shear, torsion and bending, and reports stresses,
 * utilisations and limiting width-to-thickness ratios. Option words in the check block are first
 * turned into a bit mask of methods, and impossible combinations are replaced by an elastic set.
 * The main routine then computes the section values into the shared model state, reads the stress
 * extremes, and runs the plastic methods before the elastic ones, because a failed plastic method
 * puts the elastic bits back into the mask. The plastic and elastic stages raise a rating that
 * selects the class for the width-to-thickness limits. Flexural buckling comes last and has its
 * own utilisation.
 */
#include "orvantextr/nchwdata.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "orvantextr/alguete.h"
#include "orvantextr/check_settings.h"
#include "orvantextr/class_limits.h"
#include "orvantextr/plo_output.h"
#include "orvantextr/profil.h"
#include "orvantextr/querschnittswerte.h"
#include "orvantextr/stguete.h"
#include "orvantextr/tsv_presets.h"

// Receives the buckling utilisation of calls made through Run_Querschnittsnachweis. Each such call
// overwrites it, so read it before the next one.
double Querschnittsnachweis_Buckling_Utilisation = 0.0;
// While this is null, the plastic check by Calc_DWQB_PLO neither collects line results nor prints
// them.
FILE *Querschnittsnachweis_Protocol = nullptr;

namespace {

// Bits 2 to 9 of the method mask. One of them is enough to make the elastic stage run.
const uint32_t Elastic_Bits = 0x3fc;
// A subset of Elastic_Bits, so adding it to a mask also switches the elastic stage on.
const uint32_t Elastic_Set_DIN = 0x31c;
const double Sqrt3 = 1.7320508075688772;

// Rule set 0, 1 or 2. Missing options and masked values above 2 are treated as 0.
uint32_t Standard_Code(const Querschnittsnachweis_Options *options) {
  uint32_t code = options ? (options->code_word & QNW_CODE_MASK) : 0;
  return code <= 2 ? code : 0;
}

// The default elastic set of a rule set.
uint32_t Elastic_Default(uint32_t code) {
  // Both values lie inside Elastic_Bits, so a fallback to this set leads into the elastic stage.
  return code == 1 ? 0x10u : Elastic_Bits;
}

// An option word of the block for the rule set: low half for code 0, high
// half for codes 1 and 2.
uint32_t Block_Word(float word, uint32_t code) {
  // The step through int64_t keeps negative values defined: a direct cast of a negative float to
  // an unsigned type is undefined. Example: 196609 is 0x30001, which gives 1 for code 0 and 3 for
  // codes 1 and 2.
  uint32_t w = (uint32_t)(int64_t)word;
  return code == 0 ? (w & 0xffff) : ((w >> 16) & 0xffff);
}

// The profile name of a section text (behind the four-character prefix).
void Profile_Name(const char *text, char *name, size_t size) {
  name[0] = '\0';
  if (!text) return;
  // At most 40 characters are read, 4 of prefix and 36 of name, so a fixed-width field without a
  // terminator is accepted. Texts of four characters or fewer give an empty name.
  size_t n = strnlen(text, 40);
  const char *p = n > 4 ? text + 4 : "";
  snprintf(name, size, "%.36s", p);
  // The name ends at the first blank, so "IPE 300" behind the prefix becomes "IPE".
  char *blank = strchr(name, ' ');
  if (blank) *blank = '\0';
}

bool Is_Catalogue(const Section_Request *request) {
  // Imported sections are excluded even with a catalogue number, so their family is not looked up
  // by name.
  return request->catalogue > 0 && request->code != SECTION_CODE_IMPORTED;
}

// Needs both the general fire flag in the options and bit 0x2000 in the rule word of this section.
bool Fire_Case(const Querschnittsnachweis_Options *options, uint32_t rule) {
  return options && (options->flags_word & QNW_FLAGS_FIRE) && (rule & 0x2000);
}

// Grade key of the steel tables: EN rows for code 1.
int32_t Steel_Key(int32_t grade_id, uint32_t code) {
  // The EN marker is set only where the upper half is empty and the grade is not user-defined, so
  // a key that already names its table is kept. Example: 5 becomes 0x10005.
  if (code == 1 && (grade_id >> 16) == 0 && !(grade_id & StGuete_User_Bit)) grade_id |= 0x10000;
  return grade_id;
}

// Yield strength for the rule set. Code 2 reads the aluminium table, where the thickness plays no
// part in the lookup.
double Grade_Fy(int32_t grade_id, uint32_t code, double t_mm) {
  if (code == 2) return Get_AlGuete_F0(grade_id);
  return Get_StGuete_Fy(Steel_Key(grade_id, code), t_mm);
}

double Grade_E(int32_t grade_id, uint32_t code) {
  if (code == 2) return Get_AlGuete_E_G(grade_id, nullptr);
  return Get_StGuete_E_G(Steel_Key(grade_id, code), nullptr);
}

// Rating after a plastic result with utilisation U.
int Rate_Plastic(int rating, double U, double sigma_v, double f_yd, uint32_t rating_options) {
  if (U > 0.999) return std::max(rating, (rating_options & 4) ? 2 : 1);
  if (sigma_v > 1.001 * f_yd) return std::max(rating, 1);
  return rating;
}

// Reduction factor of the European buckling curves. The curve number indexes the imperfection
// factors, and a number outside 0 to 4 takes the largest one, 0.76. Example: slenderness 1.0 on
// curve 2 gives phi = 1.136 and chi = 0.597.
double Buckling_Chi(double lambda_bar, int curve) {
  static const double alpha[5] = {0.13, 0.21, 0.34, 0.49, 0.76};
  double a = (curve >= 0 && curve <= 4) ? alpha[curve] : 0.76;
  double phi = 0.5 * (1.0 + a * (lambda_bar - 0.2) + lambda_bar * lambda_bar);
  if (phi < lambda_bar) return 1.0;
  double chi = 1.0 / (phi + std::sqrt(phi * phi - lambda_bar * lambda_bar));
  // The formula exceeds 1 for slenderness below 0.2: at 0 on curve 3, phi is 0.451 and the
  // quotient 1.109. The cap stops stocky members from gaining strength.
  return std::min(chi, 1.0);
}

// Fills the summary part of the record. The selected mask is the state before any fallback and the
// final mask the state after it, so comparing them shows which methods were replaced. A null
// record is accepted, which lets the exits call this without a test.
void Finish_Record(Querschnittsnachweis_Result *r, uint32_t selected, uint32_t mask, uint32_t flags,
                   double U, double ct_i, double ct_o, double U_b) {
  if (!r) return;
  r->selected_mask = selected;
  r->final_mask = mask;
  r->flags = flags;
  r->ct_internal = ct_i;
  r->ct_outstand = ct_o;
  r->U = U;
  r->ct_max = std::max(ct_i, ct_o);
  r->U_b = U_b;
  r->U_max = std::max(r->ct_max, std::max(U, U_b));
}

} // namespace

// Family of a catalogue profile, found by the name in its text. Requests outside the catalogue,
// and a null request, give 0.
int32_t Get_Section_Text_Family(const Section_Request *request, const char *text) {
  if (request && Is_Catalogue(request)) {
    char name[40];
    Profile_Name(text, name, sizeof name);
    return Get_Profil_Family(name);
  }
  return 0;
}

// Builds the method mask in three steps: it reads the requested methods from the block, then
// removes or replaces those the section cannot support, then adds the buckling bits. Without a
// request or block the mask is empty.
uint32_t Select_Querschnittsnachweis_Methods(const Querschnittsnachweis_Options *options,
                                             const Section_Request *request, const char *text,
                                             const Section_Check_Block *block, int spatial) {
  if (!request || !block) return 0;
  uint32_t code = Standard_Code(options);
  uint32_t code_word = options ? options->code_word : 0;
  uint32_t method = Block_Word(block->method_word, code);
  uint32_t ct = Block_Word(block->ct_word, code);
  uint32_t stress = Block_Word(block->stress_word, code);
  uint32_t rule = Block_Word(block->rule_word, code);
  uint32_t m = Elastic_Default(code);
  // Anding with this clears the default elastic bits and the TSV bit, so an accepted plastic
  // method displaces them. For code 1 the default is just 0x10, so the other elastic bits survive.
  uint32_t t = ~(m | QNW_TSV);
  bool forbidden = (code_word & QNW_CODE_NO_METHODS) != 0;
  uint32_t mask = 0;

  // A negative code means the section is given by bare values, with no geometry for shear
  // stresses. A requested normal or comparison check therefore becomes a normal stress check.
  if (request->code < 0) {
    if ((stress & 0x5) && !forbidden) mask = QNW_NORMAL;
    if (!spatial) return mask;
  } else {
    // With methods forbidden the mask stays empty here and the replacements below find nothing to
    // do, but the buckling bits can still be added.
    if (!forbidden) {
      switch (method) {
      case 1:
        mask = QNW_INTERACTION;
        break;
      case 3:
        mask = QNW_TSV;
        break;
      case 4:
        mask = QNW_PLO;
        break;
      case 5:
        mask = QNW_TSV_LINES;
        break;
      default:
        break;
      }
      if (ct) mask |= QNW_CT;
      if (stress & 1) mask |= QNW_NORMAL;
      if (stress & 2) mask |= QNW_SHEAR;
      if (stress & 4) mask |= QNW_COMPARISON;
      if (rule & 1) mask |= QNW_EL_747;
      if (rule & 2) mask |= QNW_EL_749;
      if (rule & 4) mask |= QNW_EL_750;
      if (Fire_Case(options, rule)) mask |= QNW_FIRE;
    }
    // The interaction formulas cover plane bending and kinds 1 to 5. Other cases take the default
    // elastic set instead.
    if (mask & QNW_INTERACTION) {
      if (!spatial && request->interaction_kind >= 1 && request->interaction_kind <= 5)
        mask &= t;
      else
        mask = (mask & ~QNW_INTERACTION) | m;
    }
    bool model = (block->section_kind_word & TSV_KIND_VALID) != 0;
    if (mask & QNW_TSV) {
      uint32_t shape = block->section_kind_word & TSV_KIND_SHAPE_MASK;
      bool shape_ok = shape == TSV_SHAPE_TUBE || shape == TSV_SHAPE_ONE_FLANGE ||
                      shape == TSV_SHAPE_TWO_FLANGES || shape == TSV_SHAPE_ROUND_BAR ||
                      shape == TSV_SHAPE_FLAT_BAR;
      // The TSV method needs a valid section model and one of five shapes. Otherwise its bit is
      // exchanged for the elastic default.
      if (model && shape_ok) {
        mask &= t;
        // Must follow the line above, which has just cleared this bit together with the elastic
        // ones.
        mask |= QNW_TSV;
        if (rule & 0x1000) mask |= QNW_NO_SHAPE_LIMIT;
      } else {
        mask = (mask & ~QNW_TSV) | m;
      }
    }
    if (mask & (QNW_PLO | QNW_TSV_LINES)) {
      if (model) {
        mask &= t;
        if (rule & 0x1000) mask |= QNW_NO_SHAPE_LIMIT;
      } else {
        mask = (mask & ~(QNW_PLO | QNW_TSV_LINES)) | m;
      }
    }
    int32_t family = Get_Section_Text_Family(request, text);
    if (mask & QNW_EL_750) {
      if (!(Is_Catalogue(request) && family == PROFIL_FAMILY_I)) mask &= ~QNW_EL_750;
      mask |= Elastic_Set_DIN;
    }
    if (mask & (QNW_EL_747 | QNW_EL_749)) mask |= Elastic_Set_DIN;
    if (mask & QNW_CT) {
      // Flat and round profiles have no width-to-thickness check. Outside the catalogue no family
      // is known, so the request code decides.
      bool drop = Is_Catalogue(request)
                      ? (family == PROFIL_FAMILY_FLAT || family == PROFIL_FAMILY_ROUND)
                      : (request->code == 11 || request->code == 12);
      if (drop) mask &= ~QNW_CT;
    }
  }

  if (code == 1 && !(code_word & QNW_CODE_NO_BUCKLING)) {
    bool first_off = (code_word & QNW_CODE_NO_BUCKLING_FIRST) != 0;
    // Buckling of the first axis can be switched off separately. In a plane check the second axis
    // is then still tested, while in a spatial check both are skipped. Without the switch, each
    // axis follows its own rule bit.
    if (!spatial || !first_off) {
      if (rule & 0x200) mask |= QNW_BUCKLING_SECOND;
      if ((rule & 0x100) && !first_off) mask |= QNW_BUCKLING_FIRST;
    }
    if (rule & 0x400) mask |= QNW_BUCKLING_THIRD;
  }
  return mask;
}

// Finds the moment the section can still carry beside N and V. Return 0 means the limit moment was
// found. Codes 1 and 3 mean N alone is too large, 2 means V is, 4 means M is, and -1 means no
// formula applies. For codes 1 to 4, U holds the exceeded ratio, M_gr repeats M, and pair is
// filled with the ratio and its limit. Output pointers may be null. q[4] is the design strength.
int Calc_Plastic_Interaction(const Querschnittsnachweis_Options *options, double N, double M,
                             double V, const double *q, int32_t kind, double *M_gr,
                             int32_t *exceeded, double *U, double *pair, double parameter) {
  (void)options, (void)parameter;
  double u = -1.0, mgr = M;
  int32_t flag = 0;
  int code = 0;
  double ratio = 0.0, limit = 1.0;
  double n = 0.0, rho = 0.0;
  const double pi = 3.14159265358979323846;

  if (!q) kind = 0;
  switch (kind) {
  case 1: {
    // n and rho are the shares of the axial and shear capacity in use. q[0] is the area, q[1]
    // times q[2] the shear area and q[3] the plastic modulus.
    n = std::fabs(N) / (q[0] * q[4]);
    rho = Sqrt3 * std::fabs(V) / (q[1] * q[2] * q[4]);
    double Mpl = q[3] * q[4];
    if (n <= 0.1) {
      if (rho > 1.0) {
        // For small axial force the shear limit is reported as 0.9 and the ratio scaled to match:
        // rho = 1.2 gives 1.333, which is 1.2 / 0.9.
        code = 2, ratio = 1.1111 * rho, limit = 0.9;
        break;
      }
      mgr = rho > 0.33 ? 1.1363636 * Mpl * (1.0 - 0.37 * rho) : Mpl;
    } else {
      if (n > 1.0) {
        code = 1, ratio = n;
        break;
      }
      if (rho > 1.0) {
        code = 2, ratio = rho;
        break;
      }
      // The formulas meet at n = 0.1, where 1.1111 times 0.9 gives the full plastic moment again.
      // Example: n = 0.5 with little shear leaves 0.556 of it.
      mgr = rho <= 0.33 ? 1.1111 * Mpl * (1.0 - n) : 1.25 * Mpl * (1.0 - 0.89 * n - 0.33 * rho);
    }
    break;
  }
  case 2: {
    double a = q[0], b = q[1];
    // The two flange areas change places with the sign of M, so the formulas below need to cover
    // one bending direction only.
    if (M >= 0) std::swap(a, b);
    rho = Sqrt3 * std::fabs(V) / (q[2] * q[4]);
    if (rho > 1.0) {
      code = 2, ratio = rho;
      break;
    }
    // High shear uses up part of the web. The remaining area follows sqrt(1 - rho²), so rho = 0.6
    // leaves 0.8 of the web.
    double Aw = rho > 0.33333 ? q[2] * std::sqrt(1.0 - rho * rho) : q[2];
    double S = a + b + Aw, P = q[4] * S;
    // Compression is negative in N, so n is positive for compression here. The sign matters
    // because the flanges may differ.
    n = -N / P;
    if (std::fabs(n) > 1.0) {
      code = 3, ratio = std::fabs(n);
      break;
    }
    double a1 = a / S, a2 = b / S, h = Aw / (2.0 * S);
    // The three branches follow the plastic neutral axis through one flange, the web and the other
    // flange, and they join without a jump. Example: a1 = a2 = 0.3, web share 0.4 and n = 0 fall
    // in the middle branch and give -0.1 + 0.5 = 0.4 times q[3] times P.
    if (n >= 1.0 - 2.0 * a2)
      mgr = q[3] * P * (1.0 - n) * (h + a1);
    else if (n > 2.0 * a1 - 1.0)
      mgr = q[3] * P *
            ((1.0 - 2.0 * a2 - n) * (n - 1.0 + 2.0 * a2) / 4.0 / (Aw / S) + (h + a1) * (1.0 - n));
    else
      mgr = q[3] * P * (a2 + h) * (1.0 + n);
    break;
  }
  case 3: {
    rho = Sqrt3 * std::fabs(V) / (q[1] * q[4]);
    double A = q[0], Aw = q[1];
    if (rho > 0.33333) {
      if (rho > 1.0) {
        code = 2, ratio = rho;
        break;
      }
      double k = std::sqrt(1.0 - rho * rho);
      // Only the web part q[1] of the area is reduced for shear. At rho = 0.6 the factor k is 0.8,
      // so the area loses a fifth of q[1].
      A = q[0] + (k - 1.0) * q[1];
      Aw = k * q[1];
    }
    double P = q[4] * A;
    n = std::fabs(N) / P;
    if (n > 1.0) {
      code = 1, ratio = n;
      break;
    }
    double aw = Aw / A;
    // Reduction of the plastic moment by N: 1 at n = 0, 0 at n = 1. Up to the web share aw the
    // loss is quadratic, beyond it linear, and both forms agree at n = aw.
    double c =
        aw < n ? (1.0 - n) / (1.0 - aw / 2.0) : n * n / ((1.0 - aw) * (1.0 - aw) - 1.0) + 1.0;
    mgr = c * q[2] * (2.0 - aw) * P / 4.0;
    break;
  }
  case 4: {
    // The factor is half of the square root of 3, because two walls of area q[0] share the shear
    // force.
    rho = 0.8660254 * std::fabs(V) / (q[0] * q[4]);
    if (rho > 1.0) {
      code = 2, ratio = rho;
      break;
    }
    double k = rho > 0.25 ? std::sqrt(1.0 - rho * rho) : 1.0;
    double P = q[4] * (2.0 * q[0] * k + q[1]);
    n = std::fabs(N) / P;
    if (n > 0.999) {
      code = 1, ratio = n;
      break;
    }
    double a = q[1] / (2.0 * q[0] * k + q[1]);
    mgr = q[2] * (1.0 - a) * P / 4.0;
    // As long as n does not exceed the share a, the axial force costs no moment. Beyond it the
    // loss is quadratic: a = 0.4 and n = 0.7 give c² = 0.25, so 0.75 remains.
    if (a < n) {
      double c = (a - n) / (a - 1.0);
      mgr *= 1.0 - c * c;
    }
    // Caps the plastic moment at 1.25 times the value formed with q[5], so a large shape factor
    // cannot be used in full.
    mgr = std::min(mgr, 1.25e-6 * q[4] * q[5]);
    break;
  }
  case 5: {
    // Thin circular ring with diameter q[0] and wall q[1]. The shear area is twice their product
    // and the full area pi times it.
    rho = 0.8660254 * std::fabs(V) / (q[1] * q[0] * q[4]);
    if (rho > 1.0) {
      code = 2, ratio = rho;
      break;
    }
    double k = rho > 0.25 ? std::sqrt(1.0 - rho * rho) : 1.0;
    double P = pi * q[4] * k * q[1] * q[0];
    n = std::fabs(N) / P;
    if (n > 1.0) {
      code = 1, ratio = n;
      break;
    }
    double Mpl = q[0] * P / pi;
    if (std::fabs(M) / Mpl > 1.0) {
      code = 4, ratio = std::fabs(M) / Mpl;
      break;
    }
    // The cosine gives the interaction of a thin ring: n = 0.5 leaves 0.707 of the plastic moment.
    // The same 1.25 cap as in the previous kind applies.
    mgr = std::min(std::cos(pi * n / 2.0) * Mpl, 1.25e-6 * q[4] * q[5]);
    break;
  }
  default:
    if (M_gr) *M_gr = M;
    if (exceeded) *exceeded = 0;
    if (U) *U = 0.0;
    return -1;
  }

  if (code != 0) {
    u = ratio;
    flag = 1;
    if (pair) pair[0] = ratio, pair[1] = limit;
  } else {
    // The limit moment takes the sign of the acting moment.
    if (M < 0) mgr = -std::fabs(mgr);
    // With no moment capacity left, a nonzero moment gets the huge ratio 1e6 instead of a division
    // by zero, and a zero moment counts as unused.
    double m_ratio = mgr != 0.0 ? std::fabs(M) / std::fabs(mgr) : (M != 0.0 ? 1e6 : 0.0);
    u = std::max(std::fabs(rho), std::max(n, m_ratio));
    flag = (u >= 1.0 || std::fabs(M) > std::fabs(mgr)) ? 1 : 0;
  }
  if (M_gr) *M_gr = mgr;
  if (exceeded) *exceeded = flag;
  if (U) *U = u;
  return code;
}

// Returns the curve number that Buckling_Chi uses as an index. A rolled value of 0 or less marks a
// section outside the catalogue, for which the caller passes the request code as family. The
// limits carry an extra 0.001 so that a nominal 40 mm or ratio of 1.2 stays in the lower range
// despite rounding.
int Select_Buckling_Curve(int axis, int32_t grade_id, int32_t family, double h_b,
                          double thickness_mm, int32_t rolled) {
  int32_t row = grade_id & 0xffff;
  // Two table rows have more favourable curves. User-defined grades are excluded, because their
  // low bits do not refer to these rows.
  bool high = !(grade_id & StGuete_User_Bit) && (row == 12 || row == 13);
  if (rolled <= 0) {
    switch (family) {
    case 1:
    case 2:
      // Computes the index directly: the second axis and plates over 40 mm each move one curve
      // down. Axis 1 with 50 mm gives 1 + 2 + 1 = 4, the factor 0.76.
      return axis + 2 + (thickness_mm > 40.001 ? 1 : 0);
    case 3:
    case 4:
    case 7:
    case 11:
    case 12:
      return BUCKLING_CURVE_C;
    case 5:
      return BUCKLING_CURVE_B;
    default:
      return BUCKLING_CURVE_NONE;
    }
  }
  switch (family) {
  case 1:
    if (h_b > 1.201) {
      if (thickness_mm <= 40.001)
        return high ? BUCKLING_CURVE_A0 : (axis == 0 ? BUCKLING_CURVE_A : BUCKLING_CURVE_B);
      if (thickness_mm <= 100.001)
        return high ? BUCKLING_CURVE_A : (axis == 0 ? BUCKLING_CURVE_B : BUCKLING_CURVE_C);
      return BUCKLING_CURVE_NONE;
    }
    if (thickness_mm <= 100.001)
      return high ? BUCKLING_CURVE_A : (axis == 0 ? BUCKLING_CURVE_B : BUCKLING_CURVE_C);
    return high ? BUCKLING_CURVE_C : BUCKLING_CURVE_D;
  case 2:
  case 3:
  case 4:
  case 6:
  case 7:
  case 11:
  case 12:
    return BUCKLING_CURVE_C;
  case 5:
    return BUCKLING_CURVE_B;
  default:
    return BUCKLING_CURVE_NONE;
  }
}

// Builds a grade key whose upper half marks the table: index 3 becomes 0x10003 for kind 1 and also
// when no descriptor is given. Other kinds keep the plain index.
int32_t Get_Grade_Key(const Grade_Material_Descriptor *material, int32_t index) {
  if (!material) return index + 0x10000;
  if (material->kind == 2) return index;
  if (material->kind == 1) return index | 0x10000;
  return index;
}

// Sets the word that the method selection reads to decide whether a section model exists and which
// shape it has, so call it before the check.
void Set_Section_Kind_Word(const Section_Request *, Section_Check_Block *block, uint32_t word) {
  if (block) block->section_kind_word = word;
}

uint32_t Get_Section_Kind_Word(const Section_Request *, const Section_Check_Block *block) {
  return block ? block->section_kind_word : 0;
}

// Points into the block itself, so writes through it change the block and it lives no longer than
// the block does.
float *Get_TSV_Section_Record(const Section_Request *, Section_Check_Block *block) {
  return block ? block->tsv_record : nullptr;
}

// Runs the whole check for one section. Forces come in kN, kNm and kNm², stresses go out in N/mm².
// The return value holds flags for the stages that ran or failed, or 0 without a request or block.
// Output pointers and the result record are optional.
uint32_t Calc_Querschnittsnachweis(const Querschnittsnachweis_Options *options, double N, double Vy,
                                   double Vz, double Tt, double My, double Mz, double Tw, double B,
                                   const Section_Request *request, const char *text,
                                   Section_Check_Block *block, double gamma_M, double *sigma_1,
                                   double *sigma_2, double *tau, double *sigma_v, double *sigma_max,
                                   double *M_gr, double *ct_internal, double *ct_outstand,
                                   double *U, double gamma_M1, double *U_b, uint32_t rating_options,
                                   int spatial, const double *placement, FILE *sektan,
                                   Querschnittsnachweis_Result *result) {
  uint32_t code = Standard_Code(options);
  uint32_t fallback = Elastic_Default(code);
  if (result) {
    memset(result, 0, sizeof(*result));
    // Stays at -1 unless the width-to-thickness stage delivers limits, since 0 is a valid class
    // index.
    result->required_class = -1;
    if (options) {
      result->code_word = options->code_word;
      result->flags_word = options->flags_word;
    }
  }
  double *outs[] = {sigma_1, sigma_2,     tau,         sigma_v, sigma_max,
                    M_gr,    ct_internal, ct_outstand, U,       U_b};
  // Cleared before the first return, so callers do not see stale numbers after an early exit.
  for (double *p : outs)
    if (p) *p = 0.0;
  double o_s1 = 0, o_s2 = 0, o_tau = 0, o_sv = 0, o_smax = 0, o_mgr = 0, o_cti = 0, o_cto = 0,
         o_U = 0, o_Ub = 0;
  // Results collect in locals and are written here at each later exit. This keeps the null tests
  // in one place and lets later stages read values the caller did not ask for.
  auto Store = [&]() {
    if (sigma_1) *sigma_1 = o_s1;
    if (sigma_2) *sigma_2 = o_s2;
    if (tau) *tau = o_tau;
    if (sigma_v) *sigma_v = o_sv;
    if (sigma_max) *sigma_max = o_smax;
    if (M_gr) *M_gr = o_mgr;
    if (ct_internal) *ct_internal = o_cti;
    if (ct_outstand) *ct_outstand = o_cto;
    if (U) *U = o_U;
    if (U_b) *U_b = o_Ub;
  };
  if (!request || !block) return 0;
  if (gamma_M <= 0.0) gamma_M = 1.0;
  if (gamma_M1 <= 0.0) gamma_M1 = 1.0;

  uint32_t rule = Block_Word(block->rule_word, code);
  bool fire = Fire_Case(options, rule);
  // In a fire case the yield strength and the stiffness are reduced by separate factors from the
  // block.
  double k_y = fire ? block->k_y_theta : 1.0, k_E = fire ? block->k_E_theta : 1.0;
  int32_t grade = request->grade_id;
  uint32_t mask = Select_Querschnittsnachweis_Methods(options, request, text, block, spatial);
  // Keeps the original selection, because failing methods change the mask below.
  uint32_t selected = mask;

  // Section values given in the block (m, m³): edge stresses of N and M_y.
  if (request->code < 0) {
    double A = block->A, so = 0, su = 0;
    // A zero modulus means no bending part for that edge, which avoids a division by zero.
    double inv_o = block->W_o != 0.0f ? std::fabs(1.0 / block->W_o) : 0.0;
    double inv_u = block->W_u != 0.0f ? std::fabs(1.0 / block->W_u) : 0.0;
    double nA = A != 0.0f ? N / A : 0.0;
    // kN/m² times 0.001 gives N/mm². N = 100 and A = 0.01 give 10. With My = 10 and both moduli
    // 0.0005, bending adds 20, so the edges get -10 and 30.
    so = (nA - inv_o * My) * 0.001;
    su = (nA + inv_u * My) * 0.001;
    o_s1 = so, o_s2 = su;
    uint32_t flags = QNW_RAN;
    if (mask & Elastic_Bits) {
      double fy = Grade_Fy(grade, code, 0.0) * k_y;
      o_smax = std::max(std::fabs(so), std::fabs(su));
      o_U = fy > 0 ? o_smax / (fy / gamma_M) : 0.0;
      flags = 0x2900;
    }
    Store();
    Finish_Record(result, selected, mask, flags, o_U, 0, 0, 0);
    return flags;
  }

  uint32_t kind = (uint32_t)Get_Effective_Section_Values_Mode(request->code, spatial);
  Section_Request_Dimensions dims;
  static_assert(sizeof(dims) <= sizeof(Section_Check_Block), "dimension block in the check block");
  // For sections with geometry the start of the block holds the dimensions. The calculation works
  // on a copy, so the block keeps its contents.
  memcpy(&dims, block, sizeof(dims));
  if (Calc_Querschnittswerte(placement, request, text, &dims, kind, sektan) != 0) {
    Store();
    Finish_Record(result, selected, mask, QNW_NO_VALUES, 0, 0, 0, 0);
    return QNW_NO_VALUES;
  }
  uint32_t flags = QNW_RAN | QNW_VALUES_1 | QNW_VALUES_2;
  // Points into the shared model state filled by the call above. A later section calculation would
  // change the values behind this pointer.
  const double *v = DWQB_Model_State.section.values.v;

  // Stresses at the stress points (kN, kNcm, kNcm²).
  double F[SECTION_FORCE_COUNT] = {N,          Vy,         Vz,         100.0 * Tt,
                                   100.0 * My, 100.0 * Mz, 100.0 * Tw, 10000.0 * B};
  Calc_Stress_Point_Extremes(F);
  const Querschnittswerte_Extremes *x = Get_Querschnittswerte_Extremes();
  // The factor 10 turns kN/cm² into N/mm².
  double s_min = 10.0 * x->min[STRESS_SIGMA], s_max = 10.0 * x->max[STRESS_SIGMA];
  double s_abs = 10.0 * x->abs_max[STRESS_SIGMA], t_abs = 10.0 * x->abs_max[STRESS_TAU];
  double sv_max = 10.0 * x->max[STRESS_COMPARISON];
  o_s1 = s_min, o_s2 = s_max, o_tau = t_abs, o_sv = sv_max;
  if (result && Get_Querschnittswerte_Stress_Point_Count() > 0) {
    // The order is minimum, maximum and absolute maximum of sigma, the same for tau, then the
    // maximum comparison stress. Points without data keep the zeros set at the start.
    const int32_t idx[QNW_POINT_COUNT] = {x->i_min[0], x->i_max[0], x->i_abs[0], x->i_min[1],
                                          x->i_max[1], x->i_abs[1], x->i_max[2]};
    for (int i = 0; i < QNW_POINT_COUNT; i++) {
      const Querschnittswerte_Stress_Point *p = Get_Querschnittswerte_Stress_Point(idx[i]);
      if (!p) continue;
      double *g = result->points[i];
      // Coordinates are stored relative to the centroid. The stresses stay in kN/cm², unlike the
      // scalar outputs.
      g[0] = p->y - v[DWQB_V_YC], g[1] = p->z - v[DWQB_V_ZC];
      g[2] = p->sigma, g[3] = p->tau, g[4] = p->sigma_v;
    }
  }

  // Strengths (N/mm²).
  double t_mm = 10.0 * v[DWQB_V_TMAX];
  double fy = Grade_Fy(grade, code, t_mm) * k_y;
  double E = Grade_E(grade, code);
  double f_yd = fy / gamma_M;
  double tau_Rd = f_yd / Sqrt3;
  double A = v[DWQB_V_A];
  // The smaller modulus belongs to the edge with the larger stress.
  double Wy = std::min(std::fabs(v[DWQB_V_WU_VMAX]), std::fabs(v[DWQB_V_WU_VMIN]));
  double Wz = std::min(std::fabs(v[DWQB_V_WV_UMAX]), std::fabs(v[DWQB_V_WV_UMIN]));
  int32_t family = Get_Section_Text_Family(request, text);

  // Plastic moduli for element 750.
  double Wpl_y = 0.0, Wpl_z = 0.0;
  if (Is_Catalogue(request)) {
    Wpl_y = v[DWQB_V_WPL_Y], Wpl_z = v[DWQB_V_WPL_Z];
    if (code == 0) {
      // Code 0 limits the plastic shape factor to 1.25: an elastic modulus of 100 admits at most
      // 125.
      Wpl_y = std::min(Wpl_y, 1.25 * Wy);
      Wpl_z = std::min(Wpl_z, 1.25 * Wz);
    }
  }
  if ((mask & QNW_EL_750) &&
      !(family == PROFIL_FAMILY_I && Wpl_y > 0.0 && (!spatial || Wpl_z > 0.0)))
    mask &= ~QNW_EL_750;
  double omega_max = std::max(std::fabs(v[DWQB_V_WMIN]), std::fabs(v[DWQB_V_WMAX]));
  double I_omega = v[DWQB_V_IW];

  int rating = 0;
  double U_pl = 0.0;
  bool plastic_ok = false;
  // Withdraws a plastic method that gave no result and adds the elastic default instead. This
  // works because the elastic stage tests the mask only after the plastic methods have run.
  auto Fail = [&](uint32_t bit) {
    mask &= ~(bit | QNW_EL_750);
    mask |= fallback;
    flags |= QNW_FAILED;
  };
  // Forces of the plastic methods in the section's principal system.
  double Fp[SECTION_FORCE_COUNT];
  memcpy(Fp, F, sizeof Fp);
  // The stresses above used the forces in the input axes. The plastic methods except the
  // interaction formulas take this copy, rotated where the section kind needs it.
  if (Get_Querschnittswerte_Section_Kind() != SECTION_KIND_PLAIN)
    Transform_Section_Forces(v[DWQB_V_ALPHA], Fp, Get_Querschnittswerte_Section_Kind());

  if (mask & QNW_INTERACTION) {
    double q[6];
    for (int i = 0; i < 6; i++) q[i] = block->q[i];
    // The formulas expect the design strength, so the yield value is divided by the partial factor
    // in this local copy.
    q[4] /= gamma_M;
    double mgr = 0.0, u = 0.0, pair[2] = {0, 0};
    int32_t exceeded = 0;
    int rc = Calc_Plastic_Interaction(options, N, My, Vz, q, request->interaction_kind, &mgr,
                                      &exceeded, &u, pair, 0.0);
    if (rc == 0) {
      o_mgr = mgr;
      U_pl = u;
      plastic_ok = true;
      if (u > 0.999)
        rating = Rate_Plastic(rating, u, sv_max, f_yd, rating_options);
      else
        rating = sv_max > 1.001 * f_yd ? 1 : 0;
      flags |= 0x4f00;
    } else {
      Fail(QNW_INTERACTION);
      flags |= 0x11008700;
    }
  }

  if (mask & QNW_PLO) {
    DWQB_PLO_Forces Fo;
    Fo.N = Fp[0], Fo.Vy = Fp[1], Fo.Vz = Fp[2], Fo.T = Fp[3];
    Fo.My = Fp[4], Fo.Mz = Fp[5], Fo.Tw = Fp[6], Fo.B = Fp[7];
    // Strengths in kN/cm²; the block's four values: limit strain, hardening,
    // extra stiffness and the target utilisation.
    DWQB_PLO_Material Mo;
    Mo.fyk = 0.1 * fy;
    Mo.plastic.fy = 0.1 * f_yd;
    Mo.plastic.E = 0.1 * E * k_E;
    Mo.plastic.eps_limit = block->strain_params[0];
    Mo.plastic.hardening = block->strain_params[1];
    Mo.plastic.extra_stiffness = block->strain_params[2];
    Mo.target_utilisation = block->strain_params[3];
    DWQB_PLO_Result R;
    DWQB_PLO_Line_Results *lines = nullptr;
    // Line results are requested only when a protocol is open, since nothing else here uses them.
    int ok = Calc_DWQB_PLO(&Fo, &Mo, nullptr, &R, Querschnittsnachweis_Protocol ? &lines : nullptr);
    if (int32_t *kept = Get_Kept_Check_Results()) kept[0] = ok;
    if (result) result->plo = R;
    // Success needs both the return value and the flag in the result. If either is missing, the
    // elastic set takes over.
    if (ok && (R.flags & 0x1000000)) {
      U_pl = std::max(U_pl, R.U);
      plastic_ok = true;
      rating = Rate_Plastic(rating, R.U, sv_max, f_yd, rating_options);
      flags |= 0x4800;
      o_mgr = std::fabs(R.My) * 0.01;
      if (R.U > 990000.0) printf("  pl: U > 0.99e6\n");
      if (Querschnittsnachweis_Protocol)
        Print_DWQB_PLO_Result(Querschnittsnachweis_Protocol, 0, nullptr, &Fo, &R, lines);
    } else {
      Fail(QNW_PLO);
    }
    Free_DWQB_PLO_Line_Results(lines);
  }

  if (mask & QNW_TSV_LINES) {
    double limits[8] = {0.1 * fy,
                        0.1 * f_yd,
                        0.1 * E * k_E,
                        block->strain_params[0],
                        block->strain_params[1],
                        block->strain_params[2],
                        block->strain_params[3],
                        100.0};
    TSV_Line_Result tmp;
    // Writes straight into the caller's record if there is one, so its data also remain there
    // after a failure.
    TSV_Line_Result *lr = result ? &result->tsv_lines : &tmp;
    TSV_Line_List *lines = nullptr;
    int ok = Calc_TSV_Ex_Section(Fp, limits, nullptr, lr, &lines);
    Free_TSV_Ex_Line_List(lines);
    if (int32_t *kept = Get_Kept_Check_Results()) kept[1] = ok;
    if (ok && (lr->flags & TSV_LINE_SUCCESS)) {
      U_pl = std::max(U_pl, lr->U_pl);
      plastic_ok = true;
      rating = Rate_Plastic(rating, lr->U_pl, sv_max, f_yd, rating_options);
      flags |= 0x4800;
    } else {
      Fail(QNW_TSV_LINES);
    }
  }

  if (mask & QNW_TSV) {
    double Ft[SECTION_FORCE_COUNT];
    memcpy(Ft, Fp, sizeof Ft);
    if (!(mask & QNW_NO_SHAPE_LIMIT)) {
      double ay = block->tsv_record[TSV_ALPHA_PL_Y], az = block->tsv_record[TSV_ALPHA_PL_Z];
      // A plastic shape factor above 1.25 is compensated by enlarging the moment: 0.8 times 1.5
      // raises it by 1.2. The change is made in a copy, and the warping moment follows the z
      // factor.
      if (ay > 1.25) Ft[TSV_MY] *= 0.8 * ay;
      if (az > 1.25) Ft[TSV_MZ] *= 0.8 * az, Ft[TSV_B] *= 0.8 * az;
    }
    double limits[2] = {0.1 * fy, 0.1 * f_yd};
    TSV_Result tmp;
    TSV_Result *tr = result ? &result->tsv : &tmp;
    int ok = Calc_TSV_Section(Ft, limits, request, block, text, tr);
    if (ok && (tr->flags & TSV_UTILISATION)) {
      U_pl = std::max(U_pl, tr->U);
      plastic_ok = true;
      rating = Rate_Plastic(rating, tr->U, sv_max, f_yd, rating_options);
      flags |= 0x4800;
      // The limit moment depends on the bending direction, and 0.01 converts kNcm to kNm.
      o_mgr = std::fabs(Ft[TSV_MY] >= 0 ? tr->M_max : tr->M_min) * 0.01;
    } else {
      Fail(QNW_TSV);
    }
  }
  // Stands as the final utilisation if no elastic bit is set. Otherwise the elastic stage takes
  // the larger of both.
  o_U = U_pl;

  // Elastic stress checks.
  if (mask & Elastic_Bits) {
    double r_s = 0, r_t = 0, r_v = 0, sv_Rd = f_yd;
    if (mask & QNW_NORMAL) r_s = f_yd > 0 ? s_abs / f_yd : 0.0;
    // The fallback set of code 0 brings element 750 back; it needs the
    // plastic moduli of a rolled I profile.
    bool el750 = (mask & QNW_EL_750) && family == PROFIL_FAMILY_I && Wpl_y > 0.0 &&
                 (!spatial || Wpl_z > 0.0);
    double rs2 = 0, rv2 = 0;
    if (el750) {
      // kNm over cm³ needs the factor 1000 for N/mm²: 50 kNm on 500 cm³ give 100. The parts are
      // added as absolute values, so their signs cannot cancel.
      double s = 1000.0 * std::fabs(My) / Wpl_y + (A > 0 ? 10.0 * std::fabs(N) / A : 0.0);
      if (spatial) s += 1000.0 * std::fabs(Mz) / Wpl_z;
      if (B != 0.0 && I_omega > 0.0) s += 100000.0 * std::fabs(B) * omega_max / I_omega;
      rs2 = s / f_yd;
      rv2 = std::sqrt(s * s + 3.0 * t_abs * t_abs) / f_yd;
    }
    if (mask & QNW_SHEAR) r_t = tau_Rd > 0 ? t_abs / tau_Rd : 0.0;
    if (mask & QNW_COMPARISON) {
      // Element 747 waives the comparison stress when either the normal or the shear stress uses
      // at most half its limit. The ratio then stays 0.
      bool excused = (mask & QNW_EL_747) && (s_abs <= 0.5 * f_yd || t_abs <= 0.5 * tau_Rd);
      if (!excused) {
        if (mask & QNW_EL_749) {
          bool low = s_abs <= 0.8 * f_yd;
          if (spatial) {
            double n = A > 0 ? 10.0 * N / A : 0.0;
            double my = Wy > 0 ? 1000.0 * My / Wy : 0.0, mz = Wz > 0 ? 1000.0 * Mz / Wz : 0.0;
            // In the spatial case each axis is tested on its own with both signs of bending. If
            // the four sums stay within 0.8 of the strength, the comparison limit rises by 10
            // percent.
            low = std::fabs(n + my) <= 0.8 * f_yd && std::fabs(n - my) <= 0.8 * f_yd &&
                  std::fabs(n - mz) <= 0.8 * f_yd && std::fabs(n + mz) <= 0.8 * f_yd;
          }
          if (low) sv_Rd = 1.1 * f_yd;
        }
        if (code == 2) sv_Rd *= std::sqrt(Get_EN1999_Elastic_Constant());
        r_v = sv_Rd > 0 ? sv_max / sv_Rd : 0.0;
      }
    }
    if (el750) {
      bool used = false;
      // The plastic moduli help only where the elastic ratio exceeds 1 and the new ratio is lower.
      // Using them raises the rating to at least 1, which tightens the class required below.
      if (r_s > 1.0 && rs2 < r_s) r_s = rs2, used = true;
      if (r_v > 1.0 && rv2 < r_v) r_v = rv2, used = true;
      if (used) rating = std::max(rating, 1);
    }
    double U_el = std::max(r_s, std::max(r_t, r_v));
    o_U = std::max(U_el, U_pl);
    if (result) {
      result->f_yd = 0.1 * f_yd;
      result->tau_Rd = 0.1 * tau_Rd;
      result->sigma_v_Rd = 0.1 * sv_Rd;
      result->r_s = r_s, result->r_t = r_t, result->r_v = r_v;
      result->U_el = U_el;
    }
    flags |= QNW_ELASTIC_DONE;
    if (!plastic_ok) {
      // Expresses the governing ratio as a stress: 0.8 at a strength of 235 gives 188. After a
      // successful plastic method this output stays 0.
      o_smax = o_U * f_yd;
      flags |= QNW_U_ELASTIC;
    }
  }

  // Width-to-thickness ratios for the required class.
  if (mask & QNW_CT) {
    Class_Ratio_Request cr;
    memset(&cr, 0, sizeof cr);
    cr.code = options ? options->code_word : 0;
    cr.flags = CLASS_FLAG_EPS3_INCREASE;
    if (code == 2) {
      if (Is_AlGuete_Buckling_Class_B(grade)) cr.flags |= CLASS_FLAG_AL_BUCKLING_B;
      if (request->catalogue <= 0) cr.flags |= CLASS_FLAG_AL_WELDED;
    }
    if (fire) {
      cr.flags |= CLASS_FLAG_GIVEN_EPSILON;
      cr.epsilon_given = 0.85;
    }
    cr.fy = fy, cr.E = E, cr.sigma_lim = f_yd;
    Class_Ratio_Result res;
    if (Calc_Max_Class_Ratios(&cr, &res)) {
      // Must run after the stages that set the rating. Rating 0 asks for class 3, 1 for class 2
      // and 2 for class 1, and the stored class index is one lower.
      int k = 3 - rating;
      o_cti = res.v[CLASS_RATIO_INTERNAL + k - 1];
      o_cto = res.v[CLASS_RATIO_OUTSTAND + k - 1];
      if (result) result->required_class = k - 1;
      flags |= QNW_CT_DONE;
    }
  }

  // Flexural buckling about both axes.
  if (mask & (QNW_BUCKLING_FIRST | QNW_BUCKLING_SECOND)) {
    double alpha = v[DWQB_V_ALPHA];
    // If the principal axes are turned, the values about y and z no longer describe the buckling
    // directions, so the principal second moments are used.
    bool plane_axes = std::fabs(alpha) <= 0.001;
    double Iu = v[DWQB_V_IU], Iv = v[DWQB_V_IV];
    double I1 = plane_axes ? v[DWQB_V_IY] : std::min(Iu, Iv);
    double I2 = plane_axes ? v[DWQB_V_IZ] : std::max(Iu, Iv);
    double ey = v[DWQB_V_YMAX] - v[DWQB_V_YMIN], ez = v[DWQB_V_ZMAX] - v[DWQB_V_ZMIN];
    double h_b = ey > 0 ? ez / ey : 0.0;
    // A leading minus in the text inverts the depth-to-width ratio, so 0.5 becomes 2.0 for the
    // choice of curve.
    if (text && text[0] == '-' && h_b > 0) h_b = 1.0 / h_b;
    int32_t fam = Is_Catalogue(request) ? family : request->code;
    double E_b = E * k_E;
    double lambda_1 = fy > 0 ? 3.14159265358979323846 * std::sqrt(E_b / fy) : 0.0;
    // Area in cm² times N/mm² times 0.1 gives kN: 50 cm² at 235 give 1175 kN before the partial
    // factor.
    double Npl = A * fy * 0.1 / gamma_M1;
    for (int axis = 0; axis < 2; axis++) {
      uint32_t bit = axis == 0 ? QNW_BUCKLING_FIRST : QNW_BUCKLING_SECOND;
      if (!(mask & bit)) continue;
      double I = axis == 0 ? I1 : I2;
      if (I <= 1e-8 || A <= 0.0 || lambda_1 <= 0.0) continue;
      flags |= axis == 0 ? QNW_BUCKLING_1_DONE : QNW_BUCKLING_2_DONE;
      // Under tension or zero axial force the axis already counts as done and adds no utilisation.
      // An axis without usable section values is skipped before its flag is set.
      if (N >= 0.0) continue;
      double beta = axis == 0 ? block->beta_y : block->beta_z;
      double L = axis == 0 ? block->L_y : block->L_z;
      // The length in m is converted to cm to match the radius of gyration. Example: beta 1, 3 m,
      // radius 4 cm and a reference slenderness of 93.9 give about 0.80.
      double lambda_bar = beta * L * 100.0 / (std::sqrt(I / A) * lambda_1);
      int curve = Select_Buckling_Curve(axis, grade, fam, h_b, t_mm, request->catalogue);
      // A negative curve number means no reduction, so the force is compared with the full plastic
      // load.
      double chi = curve >= 0 ? Buckling_Chi(lambda_bar, curve) : 1.0;
      double u = Npl > 0 ? -N / (chi * Npl) : 0.0;
      // The larger of both axes counts. N = -300 with chi = 0.6 and a plastic load of 1000 gives
      // 0.5.
      o_Ub = std::max(o_Ub, std::max(u, 0.0));
    }
  }

  Store();
  Finish_Record(result, selected, mask, flags, o_U, o_cti, o_cto, o_Ub);
  return flags;
}

// Variant for callers without a separate buckling factor: gamma_M serves for both, and the
// buckling utilisation goes to the global variable instead of an output pointer.
uint32_t Run_Querschnittsnachweis(const Querschnittsnachweis_Options *options, double N, double Vy,
                                  double Vz, double Tt, double My, double Mz, double Tw, double B,
                                  const Section_Request *request, const char *text,
                                  Section_Check_Block *block, double gamma_M, double *sigma_1,
                                  double *sigma_2, double *tau, double *sigma_v, double *sigma_max,
                                  double *M_gr, double *ct_internal, double *ct_outstand, double *U,
                                  uint32_t rating_options, int spatial, const double *placement,
                                  FILE *sektan, Querschnittsnachweis_Result *result) {
  return Calc_Querschnittsnachweis(options, N, Vy, Vz, Tt, My, Mz, Tw, B, request, text, block,
                                   gamma_M, sigma_1, sigma_2, tau, sigma_v, sigma_max, M_gr,
                                   ct_internal, ct_outstand, U, gamma_M,
                                   &Querschnittsnachweis_Buckling_Utilisation, rating_options,
                                   spatial, placement, sektan, result);
}
