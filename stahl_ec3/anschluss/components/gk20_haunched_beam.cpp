// EN 1993-1-8, 6.2.6.7 with the rules for haunches
// Basic component 20: the haunched beam in compression, from the haunch
// flange at the column (component 7 on the beam deepened by the haunch) and
// the beam web at the haunch toe (component 2), limited by the welds of the
// haunch flange to the column.
#include "stahl_ec3/anschluss/components/gk20_haunched_beam.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "material/safety.h"
#include "material/welded_connection.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/anschluss/components/common/component_calc.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/components/gk2_column_web_compression.h"
#include "stahl_ec3/anschluss/components/gk7_beam_flange_compression.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"
#include "stahl_ec3/profile/profile_class.h"
#include "stahl_ec3/profile/profile_model.h"
#include "zeklib/zekmode.h"

namespace {

// Inputs below this count as missing.
const double INPUT_LIMIT = 0.01;
// Lengths and forces below this count as absent; utilisations within it as 1.
const double BOUND = 0.001;
// The record keeps angles in degrees, while the trigonometric functions take radians: 30° becomes
// 0.5236.
const double DEG = M_PI / 180.0;
// Ratio of leg to throat of an equal-legged fillet weld: a throat of 5 mm has a leg of 7.07 mm.
const double SQRT2 = 1.4142135623730951;

int Boxes(const int *message_box) {
  // Boxes need the caller's flag to be set and no refresh running; a null pointer means no boxes.
  return message_box && *message_box && !Refresh_Mode ? 1 : 0;
}

// The root size of a flange: the root radius of a rolled profile, else √2
// times the throat of its web-to-flange welds.
double Root_Size(const Profile_Record *p, int top) {
  if (p->rolled) return top ? p->r_o : p->r_u;
  return SQRT2 * (top ? p->a_o : p->a_u);
}

// The fillers of the weld checks count only under the newer rules.
void Copy_Filler_Metal(const Gk20_Haunched_Beam_Compression_Record *r, int32_t *use, int32_t *index,
                       int32_t *user_value, double *f_u_FM) {
  // Under the older rules the targets are left untouched, so the sub-record keeps the values from
  // its initialisation.
  if (EC3_NAD_Version == 0) return;
  *use = r->Use_Filler_Metal;
  *index = r->Filler_Metal_Index;
  *user_value = r->Filler_Metal_User_Value;
  *f_u_FM = r->f_u_FM;
}

// One geometric condition of the haunch: the EC 3 marker when violated,
// the violet ok when kept and asked for. Returns 1 when a line was written.
int Condition_Line(FILE *document, int kept, int additional_info, const char *text) {
  // A condition that is kept is silent unless additional information is wanted; a violated one is
  // reported either way.
  if (kept && !additional_info) return 0;
  Print_OLI_Text(document, "%s%s\n", text, kept ? Verdict_Ok_Violet() : Verdict_EC3_Condition());
  // Shared flag, raised here and not lowered again in this function.
  if (!kept) EC3_Condition_Pending = 1;
  return 1;
}

// Reports the four geometric conditions of the haunch. They are information only: a violated one
// sets the marker but does not change the status that the Prepare routine returns.
void Write_Conditions(const Gk20_Haunched_Beam_Compression_Record *r, FILE *document,
                      int additional_info) {
  char text[256];
  int written = 0;
  snprintf(
      text, sizeof text,
      "%sStegblechdicke der Voute t╬\\wv╬r = %.1lf mm %s Trägerstegdicke t╬\\wb╬r = %.1lf mm  ",
      Line_Prefix, r->t_wv, Relation_Sign_GE(r->t_wv, r->t_wb), r->t_wb);
  // The tolerance keeps equal thicknesses with rounding errors valid: 9.9995 mm against 10 mm
  // still passes.
  written |= Condition_Line(document, r->t_wv >= r->t_wb - BOUND, additional_info, text);
  snprintf(text, sizeof text,
           "%sFlanschdicke der Voute t╬\\fv╬r = %.1lf mm %s Trägerflanschdicke t╬\\fb╬r = %.1lf "
           "mm  ",
           Line_Prefix, r->t_fv, Relation_Sign_GE(r->t_fv, r->t_fb), r->t_fb);
  written |= Condition_Line(document, r->t_fv >= r->t_fb - BOUND, additional_info, text);
  snprintf(text, sizeof text,
           "%sFlanschbreite der Voute b╬\\fv╬r = %.1lf mm %s Trägerflanschbreite b╬\\fb╬r = %.1lf "
           "mm  ",
           Line_Prefix, r->b_fv, Relation_Sign_GE(r->b_fv, r->b_fb), r->b_fb);
  written |= Condition_Line(document, r->b_fv >= r->b_fb - BOUND, additional_info, text);
  // Both wordings print the same alpha_v. Under the newer rules it is labelled as the difference
  // between the haunch and beam angles.
  if (EC3_NAD_Version == 0)
    snprintf(text, sizeof text,
             "%sWinkel zwischen Voutenflansch und Trägerflansch ║╬\\v╬r = %.1lf° %s 45°  ",
             Line_Prefix, r->alpha_v, Relation_Sign_LE(r->alpha_v, 45.0));
  else
    snprintf(text, sizeof text,
             "%sWinkel zwischen Voutenflansch und Trägerflansch ú║ = ║╬\\v╬r-║╬\\b╬r = %.1lf° %s "
             "45°  ",
             Line_Prefix, r->alpha_v, Relation_Sign_LE(r->alpha_v, 45.0));
  // The margin is wider than BOUND because this is an angle: 45.005° passes, 45.02° does not.
  written |= Condition_Line(document, r->alpha_v <= 45.01, additional_info, text);
  if (written) Add_OLI_Space_Before(0.3);
}

// The title of a check by a sub-component: "Gk" at level 0, emphasised and
// indented above level 1. Returns the indent to restore.
double Check_Title(FILE *doc, int detail, const char *title, int component) {
  // The indent is read before the null test, so the caller gets a valid value to restore even
  // without a document.
  const double indent = Get_OLI_Indent();
  if (!doc) return indent;
  Print_OLI_Text(doc, "%s%s%s:╬r ╬S(%s %d: %s)╬r\n", Line_Prefix, detail > 1 ? "╬H" : "", title,
                 detail == 0 ? "Gk" : "Grundkomponente", component,
                 Get_Component_Name(component, 1));
  if (detail > 1) Set_OLI_Indent(indent + 0.3);
  return indent;
}

// Step 2: the haunch flange must not buckle locally (class 3 at most).
int Flange_Not_Buckling(const Gk20_Haunched_Beam_Compression_Record *r, FILE *doc, int detail) {
  // Outstand of one flange side, free of web and roots: b_fv = 200, t_wv = 10 and s_v = 7 give 0.5
  // * (190 - 14) = 88 mm.
  const double c = 0.5 * ((r->b_fv - r->t_wv) - 2.0 * r->s_v);
  const int cls = Classify_Plate_Part(CT_PART_OUTSTAND, c, r->t_fv, &r->Haunch_Material, 0.0,
                                      r->gamma_M0, nullptr, 0);
  // This class is calculated here from the geometry. It is separate from Haunch_Flange_Class, the
  // value in the record that selects the section modulus.
  const int ok = cls <= 3;
  if (doc) {
    if (detail != 0)
      Print_OLI_Text(doc, "%sVoraussetzung: Voutenflansch nicht beulgefährdet:  ", Line_Prefix);
    else
      Print_OLI_Text(doc, "%sQuerschnittsklasse des Voutenflanschs ", Line_Prefix);
    Print_OLI_Text(doc, "%d %s %d", cls, Relation_Sign_LE(cls, 3), 3);
    Print_OLI_Text(doc, "  %s\n", ok ? Verdict_Ok_Violet() : Verdict_Not_Ok());
  }
  return ok;
}

// Step 3b: W and A_v of the fictitious section p by the class of the
// compression zone; *t_w becomes the web thickness that counts (0: the
// flanges only).
void Section_Modulus(const Gk20_Haunched_Beam_Compression_Record *r, Profile_Record *p, int variant,
                     double *W, double *A_v, double *t_w, FILE *doc, int detail) {
  // t_w is an in-out value: the caller presets it with the web thickness, and the branches that
  // ignore the web set it to 0, which later drops the shear force as well.
  const int cls = r->Haunch_Flange_Class;
  // The flange thickness is already the one measured across the beam, t_fv / cos(alpha_v).
  const double h = p->h, t_f = p->t_fo;
  const bool full = doc && detail > 1;
  *W = *A_v = 0.0;
  // Elastic modulus from the second moment of area and the edge distance. If that distance
  // vanishes, W stays 0 instead of dividing by zero.
  if (cls == 3) {
    *W = h - p->z_s > BOUND ? p->I_y / (h - p->z_s) : 0.0;
    *A_v = p->A_vz;
    // The factor 0.001 turns mm³ into cm³.
    if (full)
      Print_OLI_Text(doc, "%selastisches Widerstandsmoment W╬\\el,v╬r = %.3lf cm·\n", Line_Prefix,
                     *W * 0.001);
    return;
  }
  if (cls != 1 && cls != 2) {
    // Class 4 (or none): component 7 finds no resistance.
    *t_w = 0.0;
    return;
  }
  // With a nonzero variant the flange alone carries the force, so A_v stays 0 and no web thickness
  // is passed back.
  if (variant != 0) {
    *t_w = 0.0;
    const double eps = Calc_Epsilon(r->Haunch_Material.design_fy, r->Haunch_Material.E, nullptr);
    // Upper limit of the flange width that may count. For t_f = 10 mm and eps = 0.81 it is 340.2
    // mm, so a flange of 400 mm enters W with 340.2 mm and one of 300 mm in full.
    const double b_max = 42.0 * t_f * eps;
    const double b_f = std::min(r->b_fv, b_max);
    *W = b_f * t_f * (h - t_f);
    if (doc && detail >= 1) {
      Print_OLI_Text(doc,
                     "%sTragfähigkeit nur des Flanschs (%sohne Steg, plastisch: Q-Klasse %d)\n",
                     Line_Prefix, EC3_NAD_Version == 0 ? "NA-DE: " : "", cls);
      Print_OLI_Text(doc,
                     "%sFlanschbreite der Voute b╬\\f,v╬r = %.1lf mm  %s  max b╬\\f,v╬r = "
                     "42%st╬\\f,v╬r%s¥ = %.1lf mm  (¥ = %.2lf)",
                     Line_Prefix, r->b_fv, Relation_Sign_LE(r->b_fv, b_max), Mult_Dot, Mult_Dot,
                     b_max, eps);
      if (r->b_fv > b_max + INPUT_LIMIT) Print_OLI_Text(doc, "  ê  b╬\\f,v╬r = %.1lf mm", b_f);
      Print_OLI_Text(doc, "\n");
    }
    return;
  }
  // From here the class is 1 or 2 and the variant 0. The older rules take the plastic modulus of
  // the whole section; the newer ones count the two flanges only.
  if (EC3_NAD_Version == 0) {
    *A_v = p->A_vz;
    // Kept because the thickness may be reduced for a moment below. A_v has already been taken
    // with the full web.
    const double web = p->t_w;
    // Above 600 mm depth a fifth of the web counts towards W_pl: a 10 mm web enters with 2 mm at h
    // = 700 and with the full 10 mm at h = 600.
    if (h > 600.0 + BOUND && web > BOUND) {
      p->t_w = 0.2 * web;
      if (full)
        Print_OLI_Text(doc,
                       "%sHöhe des Trägers h = %.1lf mm > 600 mm  ê  Annahme: t'╬\\w╬r = "
                       "0.2%st╬\\w╬r = %.2lf mm (für W╬\\pl╬r)\n",
                       Line_Prefix, h, Mult_Dot, p->t_w);
    }
    // The switch is global, so it is on only around the one check that delivers W_pl_y.
    Set_Plastic_Moduli_Switch(1);
    Check_Profile_Record(p, nullptr, 0, "");
    *W = p->W_pl_y;
    Set_Plastic_Moduli_Switch(0);
    p->t_w = web;
    // A second check with the real web thickness brings the derived values of p back in line with
    // its dimensions.
    Check_Profile_Record(p, nullptr, 0, "");
    if (full)
      Print_OLI_Text(doc, "%splastisches Widerstandsmoment W╬\\pl,v╬r = %.3lf cm·\n", Line_Prefix,
                     *W * 0.001);
    return;
  }
  *t_w = 0.0;
  *W = r->b_fv * t_f * (h - t_f);
  // W is the force of one flange area times the distance between the flange centres: 200 * 12 *
  // (400 - 12) = 931200 mm³, printed as 931.2 cm³.
  if (doc && detail >= 1) {
    Print_OLI_Text(doc, "%sTragfähigkeit nur der Flansche (ohne Steg, plastisch: Q-Klasse %d)\n",
                   Line_Prefix, cls);
    Print_OLI_Text(
        doc,
        "%splastisches Widerstandsmoment W╬\\pl,v╬r = b╬\\f,v╬r%st╬\\f,v╬r%s(h-t╬\\f,v╬r) "
        "= %.3lf cm·\n",
        Line_Prefix, Mult_Dot, Mult_Dot, *W * 0.001);
  }
}

// Step 3: the haunch flange at the column. 0 when it could be computed.
int Haunch_Flange_At_Column(Gk20_Haunched_Beam_Compression_Record *r, FILE *doc, int detail,
                            int variant) {
  // Works on a substitute section cut at right angles to the beam, has component 7 calculate its
  // flange force, and turns that force back into the direction of the haunch flange. The exits
  // after the title put the indent back when there is a document.
  const double indent = Check_Title(doc, detail, "Anschluss Voute-Stütze", 7);
  if (doc && detail > 1)
    Print_OLI_Text(doc, "%sBerechnung bezogen auf die Ebene senkrecht zum Träger\n", Line_Prefix);
  const double alpha = r->alpha_v * DEG;
  const double cos_a = std::cos(alpha);
  int status = 0;
  // Reached from about 89.94° upwards. Without this exit the divisions by cos_a below would give
  // enormous thicknesses and forces.
  if (cos_a < BOUND) {
    // A flange standing upright has no thickness across the beam.
    status = Check_Component_Resistance(doc, 0.0);
    if (doc) Set_OLI_Indent(indent);
    return status;
  }
  // Depth the haunch adds at the column: L_v = 500 mm at 30° gives 288.7 mm, so a beam of 300 mm
  // becomes 588.7 mm deep.
  const double h_v = r->L_v * std::tan(alpha);
  // The inclined flange is thicker when cut across the beam: 12 mm at 30° counts as 13.86 mm.
  const double t_f = r->t_fv / cos_a;
  Profile_Record p;
  Init_Profile_Record(&p);
  p.profile_class = PROFILE_CLASS_PARAMETRIC;
  p.type = PROFILE_TYPE_I;
  // Marked as welded, so the root is described by the throats a_o and a_u, obtained below from s_v
  // by the reverse of Root_Size.
  p.rolled = 0;
  p.h = r->h_b + h_v;
  // The thinner of the beam web and haunch web stands for the whole depth.
  p.t_w = std::min(r->t_wb, r->t_wv);
  p.b_fo = p.b_fu = r->b_fv;
  p.t_fo = p.t_fu = t_f;
  p.a_o = p.a_u = r->s_v / SQRT2;
  Copy_Steel_Material_Record(&r->Haunch_Material, &p.material);
  // The check must precede Section_Modulus, which reads derived values such as I_y, z_s and A_vz.
  Check_Profile_Record(&p, nullptr, 0, "");
  if (doc && detail > 1) {
    Print_OLI_Text(doc, "%sHöhe des Trägers einschließlich Voute h = h╬\\b╬r+h╬\\v╬r = %.1lf mm\n",
                   Line_Prefix, p.h);
    Print_OLI_Text(doc,
                   "%sFlansch-, Stegdicken t╬\\f,b╬r = %.1lf mm,  t╬\\f,v╬r/cos(║╬\\v╬r) = %.1lf "
                   "mm,  t╬\\w╬r = %.1lf mm\n",
                   Line_Prefix, r->t_fb, t_f, p.t_w);
    Print_OLI_Text(doc,
                   "%sAnnahme symmetrisches I-Profil: t╬\\f,v╬r = %.1lf mm, b╬\\f,v╬r = %.1lf mm\n",
                   Line_Prefix, t_f, r->b_fv);
  }
  double W = 0.0, A_v = 0.0, t_w = p.t_w;
  Section_Modulus(r, &p, variant, &W, &A_v, &t_w, doc, detail);

  Gk7_Beam_Flange_Web_Compression_Record g;
  Init_Gk7_Beam_Flange_Web_Compression(&g);
  g.genormt = 0;
  g.gamma_M0 = r->gamma_M0;
  g.Section_Class = r->Haunch_Flange_Class;
  g.h_b = p.h;
  g.t_fb = t_f;
  g.W_y = W;
  g.A_v = A_v;
  // Shear is passed on only if the web took part in the section; in the flange-only cases t_w is 0
  // and so is V_Ed.
  g.V_Ed = t_w > BOUND ? r->V_Ed_v : 0.0;
  Copy_Steel_Material_Record(&r->Haunch_Material, &g.Beam_Material);
  // The flange welds are left to Haunch_Flange_Welds, which works with the governing resistance of
  // both checks.
  g.Welds_Present = 0;
  Copy_Filler_Metal(r, &g.Use_Filler_Metal, &g.Filler_Metal_Index, &g.Filler_Metal_User_Value,
                    &g.f_u_FM);
  // If preparation or calculation fails, F_c_f_Rd_v keeps the 0 set at the start of the
  // computation.
  if (Prepare_Gk7_Beam_Flange_Web_Compression(&g, doc, 0, nullptr)) {
    // The sub-component's own checks write no line: say that nothing is left.
    Check_Component_Resistance(doc, 0.0);
    status = 1;
  } else if (Compute_Gk7_Beam_Flange_Web_Compression(&g, doc, detail)) {
    status = 1;
  } else {
    // Component 7 gives the force along the beam; the force in the inclined flange is larger: 433
    // kN at 30° become 500 kN.
    r->F_c_f_Rd_v = g.F_c_fb_Rd / cos_a;
    if (doc)
      Print_OLI_Text(doc, "%sbezogen auf den Voutenflansch F╬\\c,f,Rd╬r/cos(║╬\\v╬r) = %.2lf kN\n",
                     Line_Prefix, r->F_c_f_Rd_v * 0.001);
  }
  if (doc) Set_OLI_Indent(indent);
  return status;
}

// Step 4: the beam web at the haunch toe. 0 when it could be computed.
int Beam_Web_At_Toe(Gk20_Haunched_Beam_Compression_Record *r, FILE *doc, int detail, double sin_a) {
  // Reuses the column web check with the beam in the column's place: beam web, flange and root go
  // into the fields for the column. The haunch flange acts as the loading flange, with a bearing
  // length of t_fv / sin(alpha_v), for example 12 / 0.5 = 24 mm at 30°.
  const double indent = Check_Title(doc, detail, "Anschluss Voute-Träger", 2);
  Gk2_Column_Web_Compression_Record g;
  Init_Gk2_Column_Web_Compression(&g);
  g.genormt = 0;
  g.gamma_M0 = r->gamma_M0;
  g.gamma_M1 = r->gamma_M1;
  g.beta = 1.0;
  g.sigma_com_Ed = r->sigma_com_Ed;
  g.Connection_Kind = GK2_WELDED_FLANGE;
  // The length over which the haunch flange bears on the beam flange.
  g.t_fb = sin_a != 0.0 ? r->t_fv / sin_a : r->t_fv;
  g.a_b = 0.0;
  g.Beam_Web_Mode = 1;
  // A given profile is handed over whole. Otherwise a temporary one is built from the single
  // dimensions, mainly to obtain the clear web depth and the shear area.
  if (r->Beam_Profile_Given) {
    Copy_Profile_Record(&r->Beam_Profile, &g.Column_Profile);
    g.Profile_Given = 1;
  } else {
    Profile_Record p;
    Init_Profile_Record(&p);
    p.profile_class = PROFILE_CLASS_PARAMETRIC;
    p.type = PROFILE_TYPE_I;
    // Set as rolled so that s_b can be entered directly as the root radius; for a welded beam
    // Prepare has already turned the throat into a leg.
    p.rolled = 1;
    p.h = r->h_b;
    p.t_w = r->t_wb;
    p.b_fo = p.b_fu = r->b_fb;
    p.t_fo = p.t_fu = r->t_fb;
    p.r_o = p.r_u = r->s_b;
    // The record has no separate beam steel for this case, so the haunch material is used for the
    // beam web too.
    Copy_Steel_Material_Record(&r->Haunch_Material, &p.material);
    // Supplies d_w and A_vz, which are read right after it.
    Check_Profile_Record(&p, nullptr, 0, "");
    g.d_c = p.d_w;
    g.t_wc = r->t_wb;
    g.A_vc = p.A_vz;
    if (doc && detail > 1)
      Print_OLI_Text(doc, "%sSchubfläche A╬\\v,b╬r = %.2lf mm²\n", Line_Prefix, g.A_vc);
    g.t_fc = r->t_fb;
    g.s_c = r->s_b;
    Copy_Steel_Material_Record(&r->Haunch_Material, &g.Web_Material);
  }
  g.Stiffeners_Present = r->Stiffeners_Present;
  Copy_Plate_Record(&r->Stiffener_Plate, &g.Stiffener_Plate);
  // The haunch length serves as the distance between the stiffeners.
  g.d_st = r->L_v;
  g.c_st = r->c_st;
  g.Web_Plate_Count = 0;
  Copy_Filler_Metal(r, &g.Use_Filler_Metal, &g.Filler_Metal_Index, &g.Filler_Metal_User_Value,
                    &g.f_u_FM);
  int status = 0;
  // The calculation runs only if the preparation succeeded; either failure leaves F_c_w_Rd_b at 0.
  if (Prepare_Gk2_Column_Web_Compression(&g, doc, 0, nullptr) ||
      Compute_Gk2_Column_Web_Compression(&g, doc, detail)) {
    status = 1;
  } else {
    // Stored as the force across the beam, without the division by sin(alpha_v). The printed line
    // shows the converted value, and the Compute routine converts again when it takes the minimum.
    r->F_c_w_Rd_b = g.F_c_wc_Rd;
    if (doc)
      Print_OLI_Text(doc, "%sbezogen auf den Voutenflansch F╬\\c,w,Rd╬r/sin(%s) = %.2lf kN\n",
                     Line_Prefix, "║╬\\v╬r",
                     (sin_a != 0.0 ? g.F_c_wc_Rd / sin_a : g.F_c_wc_Rd) * 0.001);
  }
  if (doc) Set_OLI_Indent(indent);
  return status;
}

void Print_Total(const Gk20_Haunched_Beam_Compression_Record *r, FILE *doc, int detail) {
  Print_OLI_Text(doc, "%s%sGesamttragfähigkeit╬r eines gevouteten Trägers mit Druckbeanspruchung\n",
                 Line_Prefix, detail > 0 ? "╬H" : "");
  // At level 0 the heading is enough. At higher levels the formula names just the checks that were
  // switched on, with min() only if both were.
  if (detail < 1) return;
  Print_OLI_Text(doc, "%s%sF╬\\c,v,Rd╬r = ", Line_Prefix,
                 detail > 1 ? "bezogen auf den Voutenflansch " : "");
  const int both = r->Check_Haunch_Flange && r->Check_Beam_Web;
  if (both) Print_OLI_Text(doc, "min(");
  if (r->Check_Haunch_Flange) Print_OLI_Text(doc, "F╬\\c,f,Rd╬r");
  if (both) Print_OLI_Text(doc, ",");
  if (r->Check_Beam_Web) Print_OLI_Text(doc, "F╬\\c,w,Rd╬r/sin(%s)", "║╬\\v╬r");
  if (both) Print_OLI_Text(doc, ")");
  Print_OLI_Text(doc, " = %.2lf kN\n", r->F_c_v_Rd * 0.001);
}

// Step 6: the welds of the haunch flange to the column under the share not
// carried by contact. Returns the status: 1 when the weld check cannot be
// made (the resistance turns negative).
int Haunch_Flange_Welds(Gk20_Haunched_Beam_Compression_Record *r, FILE *doc, int detail) {
  const int directional = r->Weld_Method == 0;
  if (doc) {
    if (detail > 0)
      Print_OLI_Text(doc, "%s╬HKontrolle der Schweißnähte Voute-Stütze ╬r(%s Verfahren)\n",
                     Line_Prefix, directional ? "richtungsbezogenes" : "vereinfachtes");
    else
      Print_OLI_Text(doc, "%sKontrolle der Schweißnähte Voute-Stütze:\n", Line_Prefix);
  }
  // Without a resistance there is no force to design the welds for.
  if (std::fabs(r->F_c_v_Rd) <= BOUND) return Check_Component_Resistance(doc, r->F_c_v_Rd);
  const double indent = Get_OLI_Indent();
  if (doc && detail >= 1) Set_OLI_Indent(indent + 0.3);
  // Half the weld length around the flange, outer side plus inner side without web and roots: b_fv
  // = 200, t_wv = 10 and s_v = 7 give 0.5 * (400 - 10 - 14) = 188 mm.
  const double l_w = 0.5 * (2.0 * r->b_fv - r->t_wv - 2.0 * r->s_v);
  const double share = r->Contact_Share;
  // Contact takes its share away from the welds: 500 kN with a share of 0.4 leave 300 kN.
  const double N_v_Ed = r->F_c_v_Rd * (1.0 - share);
  if (doc) {
    Print_OLI_Text(doc, "%sDruckkraft N╬\\v,Ed╬r = %.1lf kN", Line_Prefix, N_v_Ed * 0.001);
    if (share > INPUT_LIMIT) Print_OLI_Text(doc, " (%.0lf%% Druckkontakt)", share * 100.0);
    Print_OLI_Text(doc, "\n");
  }
  const Component_Filler_Metal filler = {r->Use_Filler_Metal, r->Filler_Metal_Index,
                                         r->Filler_Metal_User_Value, r->f_u_FM};
  const double U = Check_Compressed_Flange_Weld(
      &r->Haunch_Material, r->t_fv, r->a_f, l_w, r->alpha_v, "Voutenwinkel", r->alpha_v, &filler,
      r->gamma_M2, directional, N_v_Ed, doc, detail, std::max(detail - 1, 0));
  int status = 0;
  if (U < 0.0) {
    // An input error of the weld check is no verified weld.
    r->F_c_v_Rd = -r->F_c_v_Rd;
    status = Check_Component_Resistance(doc, r->F_c_v_Rd);
  } else if (U >= 1.0 + BOUND) {
    // The weld force is proportional to the resistance, so dividing by U brings the welds back to
    // full use: 500 kN with U = 1.25 become 400 kN. A U of 1.0005 is within the tolerance and
    // changes nothing.
    r->F_c_v_Rd /= U;
    // Shared flag, raised when the welds and not the two components limit the result.
    Weld_Governs = 1;
    if (doc) {
      Print_OLI_Text(doc, "%s ê  F╬\\c,v,Rd╬r / max U = %.2lf kN", Line_Prefix,
                     r->F_c_v_Rd * 0.001);
      if (detail > 0) Print_OLI_Text(doc, " %s", Verdict_Violet_Mark());
      Print_OLI_Text(doc, "\n");
    }
  }
  if (doc && detail >= 1) Set_OLI_Indent(indent);
  return status;
}

} // namespace

void Init_Gk20_Haunched_Beam_Compression(Gk20_Haunched_Beam_Compression_Record *record) {
  if (!record) return;
  // Has to come first, as it would wipe the embedded records initialised below. It also leaves
  // both component checks off and the safety factors at 0, so the caller has to set them.
  memset(record, 0, sizeof *record);
  record->genormt = 1;
  Init_Steel_Material_Record(&record->Haunch_Material);
  record->Check_Conditions = 1;
  Init_Profile_Record(&record->Beam_Profile);
  record->Beam_Profile.profile_class = PROFILE_CLASS_CATALOGUE;
  Init_Plate_Record(&record->Stiffener_Plate);
  record->Weld_Method = 1;
  Init_Profile_Record(&record->Haunch_Profile);
  record->Haunch_Profile.profile_class = PROFILE_CLASS_CATALOGUE;
}

// Takes over the profile values, then checks and corrects the inputs in the record itself; errors
// are collected so that later checks still run. The Compute routine relies on these corrected
// values.
int Prepare_Gk20_Haunched_Beam_Compression(Gk20_Haunched_Beam_Compression_Record *record,
                                           FILE *document, int additional_info, int *message_box) {
  if (!record) return 0;
  Gk20_Haunched_Beam_Compression_Record *r = record;
  const int variant = Get_NAD_Variant();
  if (r->Beam_Profile_Given) {
    Profile_Record *p = &r->Beam_Profile;
    Check_Profile_Record(p, nullptr, 0, "");
    r->h_b = p->h;
    r->t_wb = p->t_w;
    // The lower flange of the beam is used here, and below the upper flange of the haunch profile;
    // Root_Size is called with the matching side.
    r->t_fb = p->t_fu;
    r->b_fb = p->b_fu;
    r->s_b = Root_Size(p, 0);
  }
  if (r->Haunch_Profile_Given) {
    Profile_Record *p = &r->Haunch_Profile;
    Check_Profile_Record(p, nullptr, 0, "");
    r->t_wv = p->t_w;
    r->t_fv = p->t_fo;
    r->b_fv = p->b_fo;
    r->s_v = Root_Size(p, 1);
  }
  int error = 0;
  if (Calc_Steel_Material_Design_Values(&r->Haunch_Material, 0.0, document, Boxes(message_box),
                                        "Voute: "))
    error = 1;
  if (r->t_wv < INPUT_LIMIT || r->b_fv < INPUT_LIMIT || r->t_fv < INPUT_LIMIT) error = 1;
  if (r->t_wb < INPUT_LIMIT || r->b_fb < INPUT_LIMIT) error = 1;
  if (r->L_v < INPUT_LIMIT) error = 1;
  // A small negative angle such as -0.005° is accepted and becomes positive in the next step;
  // below -0.01° it is an error.
  if (r->alpha_v < -INPUT_LIMIT) error = 1;
  if (r->alpha_v < 0.0) r->alpha_v = -r->alpha_v;
  if (r->Check_Haunch_Flange) {
    // With a nonzero variant the shear force is dropped and the class is not tested here;
    // otherwise a class from 1 to 4 is required, and the newer rules drop the shear as well.
    if (variant != 0) {
      r->V_Ed_v = 0.0;
    } else {
      if (r->Haunch_Flange_Class < 1 || r->Haunch_Flange_Class > 4) error = 1;
      if (EC3_NAD_Version != 0) r->V_Ed_v = 0.0;
    }
    // A throat cannot exceed the flange thickness: a_f = 12 mm on a 10 mm flange is stored as 10
    // mm.
    if (r->a_f > r->t_fv - INPUT_LIMIT) r->a_f = r->t_fv;
  }
  if (r->Check_Beam_Web) {
    if (r->t_fb < INPUT_LIMIT || r->h_b < INPUT_LIMIT) error = 1;
    if (r->Stiffeners_Present) {
      Plate_Record *st = &r->Stiffener_Plate;
      // Without a given corner cut-out, 1.5 times the root size is assumed: s_b = 12 mm gives 18
      // mm.
      const double c = r->c_st > INPUT_LIMIT ? r->c_st : 1.5 * r->s_b;
      const double h_wb = r->h_b - 2.0 * r->t_fb;
      const double cut = std::max(r->s_b, c);
      // A stiffener either fills the web depth or ends clear of the far root. With h_wb = 183 and
      // a cut of 18 mm, a length of 190 becomes 183, 170 becomes 165 and 150 stays.
      if (st->l > h_wb - BOUND)
        st->l = h_wb;
      else if (st->l > h_wb - cut)
        st->l = h_wb - cut;
      const double outstand = 0.5 * (r->b_fb - r->t_wb);
      // A missing or too large width becomes the flange outstand: (100 - 5.6) / 2 = 47.2 mm.
      if (st->b < INPUT_LIMIT || st->b > outstand) st->b = outstand;
      if (Check_Plate_Record(st, document, Boxes(message_box),
                             PLATE_THICKNESS | PLATE_WIDTH | PLATE_MATERIAL, "Trägersteifen: "))
        error = 1;
    }
  }
  // Under the newer rules with a nonzero variant at least a tenth of the force stays with the
  // welds: a share of 1.0 is stored as 0.9.
  const double cap = EC3_NAD_Version != 0 && variant != 0 ? 0.9 : 1.0;
  if (r->Contact_Share < 0.0)
    r->Contact_Share = 0.0;
  else if (r->Contact_Share > cap)
    r->Contact_Share = cap;
  // A value entered by the user is kept; otherwise the strength is looked up by the index.
  if (!r->Filler_Metal_User_Value)
    r->f_u_FM = Get_Filler_Metal_fu(0, r->Filler_Metal_Index, r->f_u_FM);
  // The conditions are written only for usable input, so their text does not contain missing
  // dimensions.
  if (error) return 1;
  if (r->Check_Conditions && document) Write_Conditions(r, document, additional_info);
  return 0;
}

int Compute_Gk20_Haunched_Beam_Compression(Gk20_Haunched_Beam_Compression_Record *record,
                                           FILE *document, int detail) {
  if (!record) return 1;
  Gk20_Haunched_Beam_Compression_Record *r = record;
  // Clears old results first, so an early return below leaves F_c_v_Rd at 0.
  r->F_c_f_Rd_v = r->F_c_w_Rd_b = r->F_c_v_Rd = 0.0;
  if (!Flange_Not_Buckling(r, document, detail)) return 1;
  const int variant = Get_NAD_Variant();
  // A failed check ends the computation, because a minimum without it would claim too much
  // resistance.
  if (r->Check_Haunch_Flange && Haunch_Flange_At_Column(r, document, detail, variant)) return 1;
  const double sin_a = std::sin(r->alpha_v * DEG);
  if (r->Check_Beam_Web && Beam_Web_At_Toe(r, document, detail, sin_a)) return 1;

  // Start value above any real resistance in N. If neither check is switched on it survives and is
  // turned into 0 below.
  double F = 1.0e10;
  if (r->Check_Haunch_Flange) F = std::min(F, r->F_c_f_Rd_v);
  // Both forces have to refer to the haunch flange before they are compared: 200 kN across the
  // beam at 30° count as 400 kN and govern over 500 kN. At an angle of 0 the force is taken as it
  // is, which avoids dividing by zero.
  if (r->Check_Beam_Web) F = std::min(F, sin_a != 0.0 ? r->F_c_w_Rd_b / sin_a : r->F_c_w_Rd_b);
  if (F > 1.0e9) F = 0.0;
  r->F_c_v_Rd = F;
  // Printed before the weld check, so this is the value of the components; a reduction by the
  // welds follows in its own line.
  if (document) Print_Total(r, document, detail);

  // Needs a real throat and a γM2, by which the weld strength is divided. The weld step may still
  // lower F_c_v_Rd, and its status becomes the status of the whole computation.
  if (r->Welds_Present && r->a_f > 0.1 && r->gamma_M2 > BOUND)
    return Haunch_Flange_Welds(r, document, detail);
  return 0;
}
