// Protocol of the cross-section check: section data, material, interaction
// and partial-section data; the element-data hook and the grade lookups.
#include "orvantextr/check_output.h"

#include <cmath>
#include <cstring>

#include "orvantextr/alguete.h"
#include "orvantextr/check_output_int.h"
#include "orvantextr/check_settings.h"
#include "orvantextr/dwqb.h"
#include "orvantextr/nchwdata.h"
#include "orvantextr/querschnittswerte.h"
#include "orvantextr/stguete.h"
#include "zeklib/zektext.h"

// Writes the German protocol text for section data, material, interaction values and
// partial-section data, and looks up the strength values of steel and aluminium grades. Element
// data comes in through a registered hook; without one, the element-based printers write nothing.
// The section printers first run the section calculation, which leaves its results in the shared
// DWQB_Model_State, and then format from there, so a later calculation replaces what an earlier
// one left. The chosen symbol set is also kept as module state for the verification lines.
const char Check_Indent[] = "  ";

namespace {

// The order of the texts is fixed by Check_Symbol_Set_Texts: the limit-value line prints text[0],
// so c/t or b/t has to stay first.
const Check_Symbol_Set_Texts EN_Symbols = {{"c/t", "V", "T╬\\t╬r", "T╬\\w╬r", "B"}};
const Check_Symbol_Set_Texts DIN_Symbols = {{"b/t", "Q", "T╬\\p╬r", "T╬\\s╬r", "M╬\\ð╬r"}};

// The hooks of the check module; Reset_Check_Hooks clears them all.
struct Check_Hooks {
  // Reset_Check_Hooks zeroes the whole struct, so a further hook pointer added here is cleared
  // without more code.
  Check_Element_Data_Hook element_data;
};
Check_Hooks Hooks = {nullptr};

// Indexed by the request's section code, not by the type number printed in front of it: code 7
// prints as type 8 in the plane but takes its name "Rohr" from slot 7. Slot 0 serves code 0.
const char *const Section_Type_Names[15] = {"?????",
                                            "I-Querschnitt",
                                            "T-Querschnitt",
                                            "U-Querschnitt",
                                            "M-Querschnitt",
                                            "L-Querschnitt",
                                            "Z-Querschnitt",
                                            "Rohr",
                                            "doppeltsymm. Kasten",
                                            "Pi-Querschnitt",
                                            "einfachsymm. Kasten",
                                            "Flacheisen",
                                            "Rundstahl",
                                            "allg. I-Querschnitt",
                                            "gedrehter I-Querschnitt"};

// Type number of a section in the plane.
int Plane_Type_Number(int32_t code) {
  // Codes not listed keep their number, so different codes can share one: 2 and 4 both print as
  // type 2. The name behind the number tells them apart.
  switch (code) {
  case 4:
    return 2;
  case 7:
    return 8;
  case 8:
    return 6;
  case 9:
    return 4;
  case 10:
    return 5;
  case 11:
    return 9;
  case 12:
    return 10;
  case 13:
    return 3;
  case 14:
    return 7;
  default:
    return code;
  }
}

int Spatial_Type_Number(int32_t code) {
  // Rotates the three codes 11 to 13 among themselves, so the spatial numbers stay distinct,
  // unlike those in the plane.
  switch (code) {
  case 11:
    return 12;
  case 12:
    return 13;
  case 13:
    return 11;
  default:
    return code;
  }
}

// The standard of a material line: kind 1 (also without selector) EN 1993.
const char *Standard_Text(const uint32_t *selector) {
  if (!selector) return "EN 1993";
  // Flag bits sit above the low 16 bits and are masked off first; the edition flag matters for
  // kind 1 alone.
  switch (Check_Kind(selector[0])) {
  case 0:
    return "DIN 18800";
  case 1:
    return (selector[0] & QNW_CODE_NEW_EDITION) ? "EN 1993:2025" : "EN 1993";
  case 2:
    return "EN 1999";
  default:
    return "?????";
  }
}

void Print_Fire_Line(FILE *out, const Section_Check_Block *params, double fyk) {
  // The reduced yield strength is formed here for the text: fyk = 235 with a factor of 0.78 prints
  // 235 * 0.7800 = 183.30.
  double k = params->k_y_theta;
  fprintf(out,
          " %sBrandfall:  T╬\\fi╬r = %.2f °C,  f╬\\y,k,fi╬r = f╬\\y,k╬r * k╬\\y,fi╬r = %.0f * "
          "%.4f MN/m╬/2╬r = %.2f MN/m╬/2╬r\n",
          Check_Indent, params->fire_temperature, fyk, k, fyk * k);
}

void Print_Partial_Section_Data(FILE *out, const Section_Check_Block *params, int spatial) {
  const float *r = params->tsv_record;
  uint32_t kind = params->section_kind_word & TSV_KIND_SHAPE_MASK;
  const char *in = Check_Indent;
  switch (kind) {
  case TSV_SHAPE_ONE_FLANGE:
  case TSV_SHAPE_TWO_FLANGES: {
    // The angle comes from the shared section state, not from params, so the section values of
    // this same element must have been calculated just before. Print_Check_Material_Data ensures
    // that by printing the section data first.
    double angle = DWQB_Model_State.section.values.v[DWQB_V_ALPHA] * Check_Degrees;
    // The shape value itself is printed as the number before "-Blech", so renumbering the two
    // flange shapes would change the text.
    fprintf(out,
            " %s%d-Blech Querschnitt, Bezugspunkt ist Mittelpunkt Steg, Hauptachsendrehwinkel "
            "%s = %.2f °:\n",
            in, (int)kind, Glyph_Alpha, angle);
    // A plate with zero width or thickness counts as absent and gets no line. Positions are
    // printed relative to the reference point.
    if (r[TSV_UPPER_W] > 0 && r[TSV_UPPER_T] > 0)
      fprintf(out,
              " %s b╬\\o╬r = %.2f cm,  t╬\\o╬r = %.2f cm,  y╬\\o╬r = %.2f cm,  z╬\\o╬r = %.2f cm\n",
              in, r[TSV_UPPER_W], r[TSV_UPPER_T], r[TSV_UPPER_Y] - r[TSV_REF_Y],
              r[TSV_UPPER_Z] - r[TSV_REF_Z]);
    if (r[TSV_WEB_H] > 0 && r[TSV_WEB_T] > 0)
      fprintf(out, " %s h╬\\s╬r = %.2f cm,  t╬\\s╬r = %.2f cm\n", in, r[TSV_WEB_H], r[TSV_WEB_T]);
    if (r[TSV_LOWER_W] > 0 && r[TSV_LOWER_T] > 0)
      fprintf(out,
              " %s b╬\\u╬r = %.2f cm,  t╬\\u╬r = %.2f cm,  y╬\\u╬r = %.2f cm,  z╬\\u╬r = %.2f cm\n",
              in, r[TSV_LOWER_W], r[TSV_LOWER_T], r[TSV_LOWER_Y] - r[TSV_REF_Y],
              r[TSV_LOWER_Z] - r[TSV_REF_Z]);
    break;
  }
  case TSV_SHAPE_ROUND_BAR: {
    double D = r[TSV_WEB_H], di = D - 2.0 * r[TSV_WEB_T];
    // The small tolerance keeps rounding in the stored wall from turning a solid bar into a ring:
    // D = 10 with a wall of 2 gives di = 6 and a ring, a wall of 5 gives di = 0 and a solid bar.
    if (di >= D * 1e-05)
      fprintf(out, " %sKreisring-Querschnitt:  d╬\\a╬r = %.2f cm,  d╬\\i╬r = %.2f cm\n", in, D, di);
    else
      fprintf(out, " %sRundstahl-Querschnitt:  d = %.2f cm\n", in, D);
    break;
  }
  case TSV_SHAPE_FLAT_BAR:
    fprintf(out, " %sFlachstahl-Querschnitt:  h = %.2f cm,  b = %.2f cm\n", in, r[TSV_WEB_H],
            r[TSV_WEB_T]);
    break;
  case TSV_SHAPE_TUBE:
    fprintf(out, " %sRohr-Querschnitt:  d = %.2f cm,  t = %.2f cm\n", in, r[TSV_WEB_H],
            r[TSV_WEB_T]);
    break;
  default:
    break;
  }
  if (!spatial)
    fprintf(out, " %sPlastischer Formbeiwert:  %s╬\\pl╬r = %.3f\n", in, Glyph_Alpha,
            r[TSV_ALPHA_PL_Y]);
  else
    fprintf(out, " %sPlastische Formbeiwerte:  %s╬\\pl,%s╬r = %.3f,  %s╬\\pl,%s╬r = %.3f\n", in,
            Glyph_Alpha, Glyph_Eta, r[TSV_ALPHA_PL_Y], Glyph_Alpha, Glyph_Zeta, r[TSV_ALPHA_PL_Z]);
}

} // namespace

// ------------------------------------------------------------- shared helpers

uint32_t Check_Kind(uint32_t word) {
  return word & 0xffff;
}

const Check_Symbol_Set_Texts *Choose_Check_Symbol_Set(const uint32_t *kind) {
  uint32_t k = kind ? Check_Kind(*kind) : 0xffff;
  // The symbol-set word can switch towards the EN texts but not away from them: kind 0 with bit 0
  // set gets EN, and kinds 1 and 2 get EN whatever the word says.
  if (k == 1 || k == 2 || (Get_Symbol_Set_Word() & 1)) return &EN_Symbols;
  return &DIN_Symbols;
}

// Starts on the DIN set so that the pointer is valid before anything has been printed.
const Check_Symbol_Set_Texts *Check_Symbol_Set = &DIN_Symbols;

int Calc_Check_Section_Values(const Section_Request *request, const char *profile_name,
                              const Section_Check_Block *params, int spatial) {
  Section_Request_Dimensions dims;
  static_assert(sizeof(dims) <= sizeof(Section_Check_Block), "dimension block in the parameters");
  // The dimensions are the leading bytes of the parameter block. Copying them avoids reading the
  // block through a pointer of another type, and the assertion fails the build if the block
  // becomes too small.
  memcpy(&dims, params, sizeof(dims));
  uint32_t mode = (uint32_t)Get_Effective_Section_Values_Mode(request->code, spatial);
  // A result above 0 is what the callers here treat as failure. On success the values are left in
  // DWQB_Model_State.
  return Calc_Querschnittswerte_Plain(request, profile_name, &dims, mode,
                                      Section_Descriptor_Sektan_File);
}

double Check_Max_Thickness_mm(const Section_Request *request, const char *profile_name,
                              const Section_Check_Block *params, int spatial) {
  // Asking for the thickness reruns the section calculation and so refreshes the shared state. The
  // state holds cm: a largest thickness of 1.5 returns 15. After a failure the 0 goes on into the
  // yield-strength lookup as the thickness.
  if (Calc_Check_Section_Values(request, profile_name, params, spatial) > 0) return 0.0;
  return 10.0 * DWQB_Model_State.section.values.v[DWQB_V_TMAX];
}

Querschnittsnachweis_Options Check_Options_Of(const uint32_t *selector) {
  Querschnittsnachweis_Options o = {0, 0};
  // Without a selector both words stay 0; a caller that must tell "none" from "zero" has to pass
  // null on itself, as Print_Check_Material_Data does.
  if (selector) o = {selector[0], selector[1]};
  return o;
}

// ---------------------------------------------------------------------- hooks

Check_Element_Data_Hook Set_Check_Element_Data_Hook(Check_Element_Data_Hook hook) {
  // The replaced hook goes back to the caller, who can register it again later.
  Check_Element_Data_Hook previous = Hooks.element_data;
  Hooks.element_data = hook;
  return previous;
}

int Get_Check_Element_Data(int32_t element, Section_Request *request, Section_Check_Block *params,
                           char *profile_name) {
  if (!Hooks.element_data) return 0;
  return Hooks.element_data(element, request, params, profile_name);
}

void Reset_Check_Hooks(void) {
  memset(&Hooks, 0, sizeof(Hooks));
}

int Fetch_Check_Element(int32_t element, Check_Element *e) {
  // Cleared before the hook runs, so fields the hook does not fill read as 0 and an unknown
  // element leaves no data of an earlier one behind.
  memset(e, 0, sizeof(*e));
  int known = Get_Check_Element_Data(element, &e->request, &e->params, e->name);
  // The profile text is 40 characters, so the last of the 41 bytes is set here in case the hook
  // filled the buffer without a terminator.
  e->name[sizeof(e->name) - 1] = '\0';
  return known != 0;
}

// --------------------------------------------------------------------- grades

double Get_Check_Grade_Fy(const uint32_t *kind, int32_t grade_id, double t_mm) {
  if (!kind) return 235.0;
  // Aluminium values are looked up by grade alone; the thickness counts for steel only.
  if (Check_Kind(*kind) == 2) return Get_AlGuete_F0(grade_id);
  return Get_StGuete_Fy(grade_id, t_mm);
}

double Get_Check_Grade_E_G(const uint32_t *kind, int32_t grade_id, double *G) {
  // Set before the null test, so a call without a kind still gets a matching pair of E and G. G
  // itself may be null.
  if (G) *G = 81000.0;
  if (!kind) return 210000.0;
  if (Check_Kind(*kind) == 2) return Get_AlGuete_E_G(grade_id, G);
  return Get_StGuete_E_G(grade_id, G);
}

const char *Get_Check_Grade_Name(const uint32_t *kind, int32_t grade_id) {
  if (!kind) return "?????";
  if (Check_Kind(*kind) == 2) return Get_AlGuete_Name(grade_id);
  return Get_StGuete_Name(grade_id);
}

int32_t Check_Grade_Id(const uint32_t *selector, const Section_Request *request) {
  // Kind and grade index are both narrowed to 16 bits before they are joined. Without a selector
  // the id is built for kind 1, although the yield-strength and name lookups then answer with
  // their fixed defaults and do not use it.
  int16_t kind = selector ? (int16_t)Check_Kind(selector[0]) : 1;
  return Make_Grade_Id(kind, (int16_t)request->grade_id);
}

// --------------------------------------------------------------- section data

void Print_Check_Section_Data(const uint32_t *selector, const Section_Request *request,
                              const Section_Check_Block *params, const char *profile_name,
                              int spatial) {
  FILE *out = Querschnittsnachweis_Protocol;
  if (!out || !request || !params) return;
  // Has to run before any formatting, because the lines below read the shared state. On failure
  // nothing is printed and the symbol set stays as it was.
  if (Calc_Check_Section_Values(request, profile_name, params, spatial) > 0) return;
  Check_Symbol_Set = Choose_Check_Symbol_Set(selector);
  const char *in = Check_Indent;
  // What each geometry slot means depends on the section code; the cases below are the key to the
  // layout.
  const float *G = params->dims;
  int32_t code = request->code;
  fprintf(out, " %s", in);

  if (code < 0) {
    // Slots are in metres here and printed in centimetres: an area of 0.00538 becomes 53.8, a
    // modulus of 0.000557 becomes 557.0. The signs of the moduli are dropped.
    fprintf(out,
            "Allgemeiner Querschnitt:  A = %.1f cm╬/2╬r,  W╬\\o╬r = %.1f cm╬/3╬r,  W╬\\u╬r = %.1f "
            "cm╬/3╬r\n",
            G[0] * 1e4, std::fabs(G[2] * 1e6), std::fabs(G[3] * 1e6));
    return;
  }
  bool turned = profile_name && profile_name[0] == '-';
  if (code == SECTION_CODE_IMPORTED) {
    fprintf(out, "Benutzerdefinierter Querschnitt aus Sektan: %s\n",
            DWQB_Model_State.section.table.name);
  } else if (request->catalogue > 0) {
    char name[36];
    // The first four characters are a prefix; a text of four characters or fewer gives an empty
    // name instead of reading past its end.
    const char *part = profile_name && strlen(profile_name) > 4 ? profile_name + 4 : "";
    Copy_Text_Trim_Pad(part, name, sizeof(name), 3);
    fprintf(out, "Profil %s", name);
    if (!spatial)
      fprintf(out, ", Biegung um die %s-Achse", turned ? "z" : "y");
    else if (turned)
      fprintf(out, " (90° gedreht)");
    fprintf(out, "\n");
    // A catalogue profile with code 0 ends after its name line, without section values.
    if (code == 0) return;
  } else {
    if (!spatial)
      fprintf(out, "Querschnitts-Typ %d", Plane_Type_Number(code));
    else
      fprintf(out, "Querschnitts-Typ S%d", Spatial_Type_Number(code));
    // Negative codes have already returned, so the upper bound is the one check the table lookup
    // still needs.
    fprintf(out,
            ":  %s\n %sQuerschnittsgeometrie:  ", code <= 14 ? Section_Type_Names[code] : "?????",
            in);
    switch (code) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 14:
      fprintf(out, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  t = %.1f cm", G[0], G[2], G[1], G[3]);
      break;
    case 7:
      // Slot 0 is the outer diameter and slot 2 the wall: 20 and 1 print radii of 10.0 and 9.0.
      fprintf(out, "r╬\\a╬r = %.1f cm,  r╬\\i╬r = %.1f cm", G[0] / 2, G[0] / 2 - G[2]);
      break;
    case 8:
      // Slot 6 is halved for the web thickness s, here and in the next two cases: a stored 2.4
      // prints as 1.2.
      fprintf(out, "h = %.1f cm,  s = %.1f cm,  b = %.1f cm,  b╬\\ü╬r = %.1f cm,  t = %.1f cm",
              G[7], G[6] / 2, G[4], G[2], G[5]);
      break;
    case 9:
      fprintf(out,
              "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f "
              "cm\n %s    b╬\\u╬r = %.1f cm,  b╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm",
              G[7], G[6] / 2, G[4], G[2], G[5], in, G[0], G[3], G[1]);
      break;
    case 10:
      fprintf(out,
              "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  b╬\\oü╬r = %.1f cm,  t╬\\o╬r = %.1f "
              "cm\n %s    t╬\\uü╬r = %.1f cm,  t╬\\u╬r = %.1f cm",
              G[7], G[6] / 2, G[4], G[2], G[5], in, G[3], G[1]);
      break;
    case 11:
      fprintf(out, "h = %.1f cm,  b = %.1f cm", G[0], G[1]);
      break;
    case 12:
      fprintf(out, "d = %.1f cm", G[0]);
      break;
    case 13:
      fprintf(out,
              "h = %.1f cm,  s = %.1f cm,  b╬\\o╬r = %.1f cm,  t╬\\o╬r = %.1f cm,  b╬\\u╬r = %.2f "
              "cm,  t╬\\u╬r = %.1f cm",
              G[0], G[3], G[4], G[1], G[5], G[2]);
      break;
    default:
      fprintf(out, "?????");
      break;
    }
    fprintf(out, "\n");
    if (code == 0) return;
  }

  const double *v = DWQB_Model_State.section.values.v;
  fprintf(out, " %sQuerschnittswerte:  ", in);
  if (!spatial) {
    fprintf(out, "A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r\n", v[DWQB_V_A], v[DWQB_V_IY]);
    return;
  }
  fprintf(out,
          "A = %.1f cm╬/2╬r,  I╬\\m╬r = %.1f cm╬/4╬r,  I╬\\n╬r = %.1f cm╬/4╬r,  I╬\\mn╬r = %.1f "
          "cm╬/4╬r\n",
          v[DWQB_V_A], v[DWQB_V_IY], v[DWQB_V_IZ], v[DWQB_V_IYZ]);
  double alpha = v[DWQB_V_ALPHA];
  // The angle is in radians, so the principal-axis line is left out below about 0.06 degrees,
  // where those axes practically coincide with the section axes.
  if (std::fabs(alpha) > 0.001)
    fprintf(out,
            " %sQuerschnittswerte (Hauptachsen):  I╬\\%s╬r = %.1f cm╬/4╬r,  I╬\\%s╬r = %.1f "
            "cm╬/4╬r,  %s = %.2f °\n",
            in, Glyph_Eta, v[DWQB_V_IU], Glyph_Zeta, v[DWQB_V_IV], Glyph_Alpha,
            alpha * Check_Degrees);
  fprintf(out, " %sQuerschnittswerte (Torsion):  I╬\\T╬r = %.2f cm╬/4╬r,  I╬\\w╬r = %.2f cm╬/6╬r\n",
          in, v[DWQB_V_IT], v[DWQB_V_IW]);
}

void Print_Check_Interaction_Data(const Section_Request *request,
                                  const Section_Check_Block *params) {
  FILE *out = Querschnittsnachweis_Protocol;
  if (!out || !request || !params) return;
  // The first four slots change meaning with the condition number: slot 1 is a depth for condition
  // 1, an area for 2 to 4 and a wall thickness for 5. Metres are scaled to centimetres by 100, 1e4
  // or 1e6 according to the power.
  const float *I = params->q;
  const char *in = Check_Indent;
  int32_t n = request->interaction_kind;
  static const char *const Titles[6] = {"",
                                        "  Biegung um y-Achse - doppeltsymmetrische I-Profile",
                                        "  Biegung um y-Achse - einfachsymmetrisch",
                                        "  Biegung um y-Achse - doppeltsymmetrisch",
                                        "  Biegung um z-Achse - doppeltsymmetrisch",
                                        "  Biegung um y- und z-Achse - Kreisring"};
  // The range test guards the title table; a number outside 1 to 5 prints without a title.
  fprintf(out, " %sInteraktionsbedingung %d:%s\n %sInteraktionswerte:  ", in, (int)n,
          n >= 1 && n <= 5 ? Titles[n] : "", in);
  switch (n) {
  case 1:
    fprintf(out, "A = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm,  s = %.1f cm,  W╬\\pl╬r = %.1f cm╬/3╬r",
            I[0] * 1e4, I[1] * 100.0, I[2] * 100.0, I[3] * 1e6);
    break;
  case 2:
    fprintf(out,
            "A╬\\1╬r = %.1f cm╬/2╬r,  A╬\\2╬r = %.1f cm╬/2╬r,  A╬\\3╬r = %.1f cm╬/2╬r,  h╬\\S╬r = "
            "%.1f cm",
            I[0] * 1e4, I[1] * 1e4, I[2] * 1e4, I[3] * 100.0);
    break;
  case 3:
    fprintf(out, "A = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  h╬\\S╬r = %.1f cm", I[0] * 1e4,
            I[1] * 1e4, I[2] * 100.0);
    break;
  case 4:
    fprintf(out, "A╬\\G╬r = %.1f cm╬/2╬r,  A╬\\S╬r = %.1f cm╬/2╬r,  b = %.1f cm", I[0] * 1e4,
            I[1] * 1e4, I[2] * 100.0);
    break;
  case 5:
    fprintf(out, "d╬\\M╬r = %.1f cm,  t = %.1f cm", I[0] * 100.0, I[1] * 100.0);
    break;
  default:
    break;
  }
  // Slot 4 holds the strength for every condition, in kN/m²: 240000 prints as 240.0.
  fprintf(out, ",  %s╬\\S╬r = %.1f MN/m╬/2╬r\n", Glyph_Beta, I[4] * 0.001);
}

// ------------------------------------------------------------------- material

void Print_Check_Material_Data(const uint32_t *selector, int32_t element, int spatial) {
  FILE *out = Querschnittsnachweis_Protocol;
  if (!out) return;
  Check_Element e;
  if (!Fetch_Check_Element(element, &e)) return;
  Querschnittsnachweis_Options options = Check_Options_Of(selector);
  // Passes null rather than zeroed options when there is no selector, so the method selection can
  // tell the two apart.
  uint32_t mask = Select_Querschnittsnachweis_Methods(selector ? &options : nullptr, &e.request,
                                                      e.name, &e.params, spatial);
  int32_t grade = Check_Grade_Id(selector, &e.request);
  // The thickness comes first because the yield strength of steel is looked up for it.
  double t_max = Check_Max_Thickness_mm(&e.request, e.name, &e.params, spatial);
  double fyk = Get_Check_Grade_Fy(selector, grade, t_max);
  const char *grade_name = Get_Check_Grade_Name(selector, grade);
  bool aluminium = selector && Check_Kind(selector[0]) == 2;

  fprintf(out, " %sMaterial (%s):  %s %s,  t╬\\max╬r = %.0f mm", Check_Indent,
          Standard_Text(selector), aluminium ? "Aluminium" : "Stahl", grade_name, t_max);
  // In a fire case the yield strength appears in the fire line with its reduction, so it is not
  // added to the material line.
  if (mask & QNW_FIRE) {
    fprintf(out, "\n");
    Print_Fire_Line(out, &e.params, fyk);
  } else {
    fprintf(out, ",  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n", fyk);
  }
  // Also recalculates the section values, which the partial-section block below relies on for its
  // angle; keep this order.
  Print_Check_Section_Data(selector, &e.request, &e.params, e.name, spatial);
  // Interaction wins when both bits are set, so at most one of the two blocks follows.
  if (mask & QNW_INTERACTION)
    Print_Check_Interaction_Data(&e.request, &e.params);
  else if (mask & QNW_TSV)
    Print_Partial_Section_Data(out, &e.params, spatial);
}

void Print_Plate_Material_Line(const uint32_t *selector, int32_t element) {
  FILE *out = Querschnittsnachweis_Protocol;
  if (!out) return;
  Check_Element e;
  if (!Fetch_Check_Element(element, &e)) return;
  // The thickness is taken from the first geometry slot, 1.2 cm giving 12.0 mm, and no section
  // calculation is run for a plate.
  double d = 10.0 * e.params.dims[0];
  int32_t grade = Check_Grade_Id(selector, &e.request);
  double fyk = Get_Check_Grade_Fy(selector, grade, d);
  bool aluminium = selector && Check_Kind(selector[0]) == 2;
  fprintf(out, " %sMaterial (%s):  %s %s,  d = %.1f mm,  f╬\\y,k╬r = %.0f MN/m╬/2╬r\n",
          Check_Indent, Standard_Text(selector), aluminium ? "Aluminium" : "Stahl",
          Get_Check_Grade_Name(selector, grade), d, fyk);
}
