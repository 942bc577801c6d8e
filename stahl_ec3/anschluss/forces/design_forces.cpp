// The design forces of one joint side for one load combination: the cut
// forces stored in the side's Side_Result, the mirrored model, the check of
// the design method, the beam moment at the beam end, the flange forces and
// the load case, with the chapter "Bemessungsgrößen" of the output list.
#include "stahl_ec3/anschluss/forces/design_forces.h"

#include <cmath>
#include <utility>

#include "platform/orvantgrft/orvantgrft.h"
#include "stahl_ec3/anschluss/forces/cut_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

int Heading_Level = 1;

namespace {

// The sides and the result's alpha_2 hold degrees, while the functions below compute in radians:
// DEG applies on the way in, RAD on the way out.
const double DEG = 0.017453292519943295;
const double RAD = 57.29577951308232;

// Force values within 0.001 of zero are stored as 0.
double Stored(double value) {
  return std::fabs(value) < 0.001 ? 0.0 : value;
}

void Raise_Indent(double step) {
  Set_OLI_Indent(Get_OLI_Indent() + step);
}

// Angles of the side in use in radians: beam α_b, haunch α_v, axis α.
struct Side_Angles {
  double alpha_b, alpha_v, alpha;
};

// Without a haunch the lower flange runs parallel to the upper one, so α_v takes over α_b. Callers
// can therefore use α_v for the compression flange without asking whether a haunch exists.
Side_Angles Get_Side_Angles(const Connection_Side *s) {
  Side_Angles a;
  a.alpha_b = s->Beam_Inclined ? s->Beam_Angle * DEG : 0.0;
  a.alpha_v = s->Haunch_Present ? s->Haunch_Angle * DEG : a.alpha_b;
  // This must follow the line that sets α_v. With haunches on both sides the upper flange slopes
  // against the lower one: a haunch of 10° gives α_v = +10° and α_b = -10°, whatever the beam's
  // own inclination.
  if (s->Haunch_Present && s->Haunch_Both_Sides) a.alpha_b = -a.alpha_v;
  a.alpha = s->Axis_Angle * DEG;
  return a;
}

// The four sign-convention pictures of a joint type.
struct Picture_Names {
  const char *name[4];
};

Picture_Names Get_Picture_Names(int configuration, int mode) {
  // The tests run from the special to the general. A frame corner in mode 3 has to be caught here,
  // since the later frame-corner branch without a mode condition would take it too.
  if (mode == 3 && (configuration == JOINT_BEAM_SPLICE || configuration == JOINT_FRAME_CORNER))
    return {
        {"schnittgroessen_1d", "schnittgroessen_2d", "schnittgroessen_3d", "schnittgroessen_4d"}};
  if (configuration == JOINT_FRAME_CORNER && (mode == 1 || mode == 2))
    return {
        {"schnittgroessen_1k", "schnittgroessen_2k", "schnittgroessen_3k", "schnittgroessen_4r"}};
  if (configuration == JOINT_FRAME_CORNER)
    return {
        {"schnittgroessen_1r", "schnittgroessen_2r", "schnittgroessen_3r", "schnittgroessen_4r"}};
  if (configuration == JOINT_BEAM_SPLICE)
    return {
        {"schnittgroessen_1s", "schnittgroessen_2s", "schnittgroessen_3s", "schnittgroessen_4s"}};
  if (configuration == JOINT_T_JOINT && mode == 1)
    return {{"schnittgroessen_1a1", "schnittgroessen_2a1", "schnittgroessen_3a1",
             "schnittgroessen_4a"}};
  if ((configuration == JOINT_T_JOINT || configuration == JOINT_BEAM_TO_COLUMN) && mode == 2)
    return {{"schnittgroessen_1a2", "schnittgroessen_2a2", "schnittgroessen_3a2",
             "schnittgroessen_42"}};
  // What remains lands here, for example a beam-to-column joint in a mode other than 2 or a
  // T-joint in a mode other than 1 and 2.
  return {{"schnittgroessen_12", "schnittgroessen_22", "schnittgroessen_32", "schnittgroessen_42"}};
}

// One picture of the row at the running left margin, with its caption above
// it for beam-to-column joints and T-joints.
void Print_Picture(FILE *document, int with_caption, const char *caption, const char *name,
                   double width, double *margin) {
  if (with_caption) {
    OLI_setYPositionCM(document, 1, 0.3f);
    Zek_STDIO_FCT->fprintf_fct(document, "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n %s\n#END_OF_TEXT\n",
                               caption);
    OLI_setYPositionCM(document, 1, -0.6f);
  }
  Print_Font_Symbol_Grafic(document, name, width, 3.5);
  // Going back to the stored height puts the next picture beside this one instead of below it; the
  // widened left margin supplies the horizontal offset. Print_Pictures has to store position 1
  // before the first call.
  OLI_restoreYPosition(document, 1);
  *margin += width;
  OLI_setMarginsCM(document, 1, static_cast<float>(*margin), 0.0f);
}

void Print_Pictures(const Joint_Model *model, const Connection_Side *own, FILE *document,
                    int mode) {
  const Joint_Geometry_Block &g = model->Geometry;
  const int kind = model->Loads.Reference_Kind;
  const int captions = g.Configuration == JOINT_BEAM_TO_COLUMN || g.Configuration == JOINT_T_JOINT;
  const Picture_Names names = Get_Picture_Names(g.Configuration, mode);
  End_OLI_Text(document);
  OLI_reserveSpaceCM(document, 5.0f);
  OLI_storeYPosition(document, 1);
  // The margin adds up the picture widths. A beam-to-column joint loaded at the node has 3.5 + 3.5
  // + 4.5 + 3.5 = 15 cm, and 18 cm with the haunch picture. A load kind that skips leading
  // pictures starts the row further left, without a gap.
  double margin = 0.0;
  if (kind == LOAD_KIND_NODE)
    Print_Picture(document, captions, "Knotenschnittgrößen", names.name[0], 3.5, &margin);
  if (kind == LOAD_KIND_CUT_AXES || kind == LOAD_KIND_NODE || kind == LOAD_KIND_CUT_STATICS)
    Print_Picture(document, captions, "Anschnitt Anschluss", names.name[1], 3.5, &margin);
  Print_Picture(document, captions, "ç zur Anschlussebene", names.name[2], captions ? 4.5 : 3.5,
                &margin);
  Print_Picture(document, captions, "Teilschnittgrößen", names.name[3], 3.5, &margin);
  const int splice = g.Configuration == JOINT_FRAME_CORNER && mode == 1 &&
                     own->Connection_Kind == CONNECTION_WELDED && own->Splice_End_Plate;
  if (model->Additional_Checks && (own->Haunch_Present || splice)) {
    const char *name =
        g.Configuration == JOINT_FRAME_CORNER ? "schnittgroessen_5r" : "schnittgroessen_52";
    Print_Picture(document, captions, "Voute-Träger", name, captions ? 3.0 : 3.5, &margin);
  }
  OLI_setYPositionCM(document, 4, -0.5f);
  // The margin still stands behind the last picture here; without this reset the following text
  // would begin there.
  OLI_setMarginsCM(document, 1, 0.0f, 0.0f);
}

// Items of a force list: groups of one member end; an item is written when
// it exceeds 0.001, and a line with two items or more ends after its group.
struct Force_List {
  FILE *document;
  const char *separator;
  int on_line;
  char break_text[80];
};

void List_Item(Force_List *list, const char *format, double value, double factor) {
  // The threshold applies to the raw value in N or Nmm, before the factor converts it to kN or
  // kNm. A skipped item leaves the separator alone, so no stray comma appears.
  if (std::fabs(value) <= 0.001) return;
  Print_OLI_Text(list->document, format, list->separator, value * factor);
  list->separator = ",  ";
  list->on_line++;
}

void List_Group_End(Force_List *list) {
  // A group that leaves fewer than two items on the line does not end it. If N_d is the sole item
  // so far, the next group continues after a comma, and the count runs on into that group.
  if (list->on_line < 2) return;
  snprintf(list->break_text, sizeof list->break_text, "\n%s", Line_Prefix);
  // The break becomes the separator of the next item and is not written at once, so a list that
  // ends here gets no empty line. The separator points into this same struct, so a copy of the
  // struct would still point at the original's buffer.
  list->separator = list->break_text;
  list->on_line = 0;
}

void Print_Mirrored_Forces(FILE *document, int detail, const Side_Result *r) {
  // The order is tied to the formats and to group_ends below, and each triple must stay N, M, V,
  // because the position within it selects the conversion to kNm.
  const double values[] = {r->N_d,  r->M_d, r->V_d, r->N_v_d, r->M_v_d, r->V_v_d, r->N_d2, r->M_d2,
                           r->V_d2, r->N_c, r->M_c, r->V_c,   r->N_c2,  r->M_c2,  r->V_c2};
  int any = 0;
  for (double v : values) any |= std::fabs(v) > 0.001;
  if (!any) return;
  static const char *const formats[] = {
      "%sN╬\\d╬r = %.2lf kN",   "%sM╬\\d╬r = %.2lf kNm",   "%sV╬\\d╬r = %.2lf kN",
      "%sN╬\\v,d╬r = %.2lf kN", "%sM╬\\v,d╬r = %.2lf kNm", "%sV╬\\v,d╬r = %.2lf kN",
      "%sN╬\\d2╬r = %.2lf kN",  "%sM╬\\d2╬r = %.2lf kNm",  "%sV╬\\d2╬r = %.2lf kN",
      "%sN╬\\c╬r = %.2lf kN",   "%sM╬\\c╬r = %.2lf kNm",   "%sV╬\\c╬r = %.2lf kN",
      "%sN╬\\c2╬r = %.2lf kN",  "%sM╬\\c2╬r = %.2lf kNm",  "%sV╬\\c2╬r = %.2lf kN"};
  // The own beam and its haunch cut form the first group.
  static const int group_ends[] = {6, 9, 12, 15};
  if (detail > 1) Raise_Indent(0.3);
  Force_List list = {document, "", 0, ""};
  Print_OLI_Text(document, "%s", Line_Prefix);
  int item = 0;
  for (int end : group_ends) {
    // N, M, V: the moment is shown in kNm.
    for (; item < end; item++)
      List_Item(&list, formats[item], values[item], item % 3 == 1 ? 1e-06 : 0.001);
    List_Group_End(&list);
  }
  Print_OLI_Text(document, "\n");
  if (detail > 1) Raise_Indent(-0.3);
}

// Step of the mirrored model: the moments and shears of the beams turn,
// the column forces follow the turned model.
void Mirror_Design_Forces(const Joint_Model *model, Side_Result *r, int side, int mode) {
  const Joint_Geometry_Block &g = model->Geometry;
  // Both stores are turned together: the later steps of this calculation read Cut_Forces, while
  // the output and the stored result use r. Turning just one would give flange forces that
  // contradict the listed values. The normal forces of the beams keep their sign.
  Cut_Forces.M_d = -Cut_Forces.M_d;
  Cut_Forces.V_d = -Cut_Forces.V_d;
  Cut_Forces.M_v_d = -Cut_Forces.M_v_d;
  Cut_Forces.V_v_d = -Cut_Forces.V_v_d;
  Cut_Forces.M_d2 = -Cut_Forces.M_d2;
  Cut_Forces.V_d2 = -Cut_Forces.V_d2;
  r->M_d = -r->M_d;
  r->V_d = -r->V_d;
  r->M_v_d = -r->M_v_d;
  r->V_v_d = -r->V_v_d;
  r->M_d2 = -r->M_d2;
  r->V_d2 = -r->V_d2;
  r->alpha_2 = -r->alpha_2;
  // This is the same condition under which Calc_Design_Forces fills the Other_ values, so they are
  // turned only when they belong to this joint. Upside down, the flange thicknesses change places
  // and the centroid depth counts from the opposite edge: with h = 300 and a depth of 140 it
  // becomes 160.
  if (g.Sides == SIDES_BOTH && Get_Connection_Side(&g, 1 - side)) {
    const double t_fo = r->Other_t_fo;
    r->Other_t_fo = r->Other_t_fu;
    r->Other_t_fu = t_fo;
    r->Other_z_s = r->Other_h - r->Other_z_s;
  }
  if (g.Configuration == JOINT_FRAME_CORNER || (g.Configuration == JOINT_T_JOINT && mode == 1)) {
    Cut_Forces.M_c = -Cut_Forces.M_c;
    Cut_Forces.N_c = -Cut_Forces.N_c;
    r->M_c = -r->M_c;
    r->N_c = -r->N_c;
  } else if (g.Configuration == JOINT_BEAM_TO_COLUMN) {
    // Turning the model over exchanges the two column cuts, so their force triples change places
    // as a whole and keep their signs.
    std::swap(Cut_Forces.N_c, Cut_Forces.N_c2);
    std::swap(Cut_Forces.M_c, Cut_Forces.M_c2);
    std::swap(Cut_Forces.V_c, Cut_Forces.V_c2);
    std::swap(r->N_c, r->N_c2);
    std::swap(r->M_c, r->M_c2);
    std::swap(r->V_c, r->V_c2);
  }
}

void Print_Mirror_Line(const Joint_Model *model, const Side_Result *r, const Side_Angles &a,
                       FILE *document, int detail, int mode) {
  const int configuration = model->Geometry.Configuration;
  // The condition matches the first column branch of Mirror_Design_Forces and selects the wording;
  // a change to one of them concerns the other.
  const int beam_only =
      configuration == JOINT_FRAME_CORNER || (configuration == JOINT_T_JOINT && mode == 1);
  Print_OLI_Text(document, "%s%snegatives Biegemoment M╬\\d╬r  ê  ", Line_Prefix,
                 detail >= 2 ? "╬H" : "");
  Print_OLI_Text(document, "%s",
                 Mark_Text_Violet(beam_only ? "Träger wird gespiegelt" : "Modell wird gespiegelt"));
  if (detail > 0 && std::fabs(a.alpha) > 0.001) {
    if (std::fabs(a.alpha_v - a.alpha_b) > 0.001)
      Print_OLI_Text(document, " (║╬\\b╬r = %.2lf°,  ║╬\\v╬r = %.2lf°  ê  ║ = %.2lf°)",
                     a.alpha_b * RAD, a.alpha_v * RAD, a.alpha * RAD);
    else
      Print_OLI_Text(document, " (║╬\\b╬r = ║╬\\v╬r = ║ = %.2lf°)", a.alpha * RAD);
  }
  Print_OLI_Text(document, "\n");
  // The list prints r as it stands, so the forces must already have been turned by
  // Mirror_Design_Forces when this function runs.
  Print_Mirrored_Forces(document, detail, r);
}

// "Kontrolle des Bemessungsverfahrens": a beam normal force above 5 % of
// N_pl,Rd selects the interaction or the check with partial forces.
void Check_Design_Method(Joint_Model *model, const Connection_Side *own, const Connection_Side *use,
                         const Side_Angles &a, FILE *document, int detail) {
  // The check works only from the state without interaction and with the component method. Once it
  // has switched, the changed values stay in the model, so a later combination with the same model
  // returns here at once unless they are set back.
  Joint_Geometry_Block &g = model->Geometry;
  if (!model->Component_Method || model->Partial_Forces_Method ||
      g.Calculation_State != CALCULATION_NO_INTERACTION)
    return;
  // This projects the connection forces onto the system axis of the beam. With α = 10°, N_d = 100
  // kN and V_d = 20 kN it gives 98.5 + 3.5 = 102 kN. The amount counts, so tension and compression
  // switch alike.
  const double N_b =
      std::fabs(std::cos(a.alpha) * Cut_Forces.N_d + std::sin(a.alpha) * Cut_Forces.V_d);
  if (N_b <= 0.001) return;
  const Profile_Record &section = use->Connection_Section;
  const double gamma = model->Safety_Factors.gamma_M0;
  const double N_pl = gamma > 0.0 ? section.A * section.material.design_fy / gamma : 0.0;
  const double limit = 0.05 * N_pl;
  // An area of 5000 mm² with 235 N/mm² and a factor of 1.0 gives N_pl = 1175 kN and a limit of
  // 58.75 kN, so 60 kN switches and 58 kN does not. A factor of 0 yields a limit of 0 and leaves
  // the method unchanged.
  if (limit <= 0.001 || N_b <= limit + 0.001) return;
  const char *method = nullptr;
  switch (own->Connection_Kind) {
  case CONNECTION_WELDED:
    g.Calculation_State = CALCULATION_EC3_INTERACTION;
    break;
  case CONNECTION_END_PLATE:
    // The end plate takes the interaction chosen in the model. If that is neither of the two named
    // below, method stays null and the output shows the comparison without a result.
    g.Calculation_State = g.Interaction_Method;
    break;
  default:
    model->Partial_Forces_Method = 1;
    model->Component_Method = 0;
    method = "Nachweis mit Teilschnittgrößen";
    break;
  }
  if (!document || detail <= 0) return;
  if (!method && g.Calculation_State == CALCULATION_EC3_INTERACTION) method = "EC3-Interaktion";
  if (!method && g.Calculation_State == CALCULATION_MNV_INTERACTION) method = "MNV-Interaktion";
  Print_OLI_Text(document, "%s╬HKontrolle des Bemessungsverfahrens\n", Line_Prefix);
  if (detail > 1) Raise_Indent(0.3);
  Print_OLI_Text(document, "%s", Line_Prefix);
  Print_OLI_Text(document, "|N╬\\b╬r|");
  Print_OLI_Text(document, " = %.2lf kN  %s  5%%%sN╬\\pl,Rd╬r", N_b * 0.001,
                 Relation_Sign_LE(static_cast<float>(N_b), static_cast<float>(limit)), Mult_Dot);
  Print_OLI_Text(document, " = %.2lf kN", limit * 0.001);
  if (method) Print_OLI_Text(document, "  ê  %s", Mark_Text_Violet(method));
  Print_OLI_Text(document, "\n");
  if (detail > 1) {
    Print_OLI_Text(document, "%s  ", Line_Prefix);
    Print_OLI_Text(document, "mit  N╬\\pl,Rd╬r = A╬\\b╬r%sf╬\\yb╬r / └╬\\M0╬r = %.2lf kN\n",
                   Mult_Dot, N_pl * 0.001);
    Raise_Indent(-0.3);
  }
}

// M'_d: the beam moment at the beam's end behind the end plate or the gap
// of the flange angles.
double Beam_End_Moment(const Connection_Side *own, const Side_Angles &a, FILE *document,
                       int texts) {
  const double N_d = Cut_Forces.N_d, M_d = Cut_Forces.M_d, V_d = Cut_Forces.V_d;
  if (own->Connection_Kind == CONNECTION_END_PLATE) {
    const double t_p = own->End_Plate.t;
    const double tan_a = std::tan(a.alpha);
    // The shear acts over the plate thickness, and with an inclined axis so does the share tan(α)
    // of the normal force. With t_p = 20 mm, V_d = 100 kN and α = 0 the moment falls by 2 kNm.
    const double M = M_d + (tan_a * N_d - V_d) * t_p;
    if (texts) {
      Print_OLI_Text(document, "%sSchnittgrößen im Anschnitt Stirnblech-Träger: M'╬\\d╬r = M╬\\d╬r",
                     Line_Prefix);
      if (std::fabs(tan_a) > 0.001)
        Print_OLI_Text(document, " + N╬\\d╬r%st╬\\p╬r%stan(║)", Mult_Dot, Mult_Dot);
      Print_OLI_Text(document, " - V╬\\d╬r%st╬\\p╬r", Mult_Dot);
      Print_OLI_Text(document, " = %.2lf kNm\n", M * 1e-06);
    }
    return M;
  }
  if (own->Connection_Kind == CONNECTION_FLANGE_ANGLES) {
    // The gap plays the part of the plate thickness, without a term for the inclination: 10 mm and
    // 50 kN take off 0.5 kNm.
    const double M = M_d - V_d * own->Angle_Gap;
    if (texts)
      Print_OLI_Text(
          document,
          "%sSchnittgrößen im Träger: M'╬\\d╬r = M╬\\d╬r - V╬\\d╬r%sg╬\\a╬r = %.2lf kNm\n",
          Line_Prefix, Mult_Dot, M * 1e-06);
    return M;
  }
  return M_d;
}

// N_b,t, N_b,c and the shears of flanges and web.
void Calc_Flange_Forces(const Connection_Side *own, const Connection_Side *use, Side_Result *r,
                        const Side_Angles &a, FILE *document, int detail) {
  const int end_plate = own->Connection_Kind == CONNECTION_END_PLATE;
  double z_bo = 0.0, z_bu = 0.0;
  const double z_b =
      Calc_Flange_Centre_Distance(&use->Connection_Section, end_plate ? r->h_po : 0.0,
                                  end_plate ? r->h_pu : 0.0, &z_bo, &z_bu, nullptr, 0);
  const int inclined = use->Beam_Inclined;
  const int haunch = use->Haunch_Present;
  const char *prime = own->Connection_Kind != CONNECTION_WELDED ? "'" : "";
  // M is already the moment at the beam end, because Calc_Design_Forces has overwritten
  // Cut_Forces.M_d with it by now.
  const double N_d = Cut_Forces.N_d, M = Cut_Forces.M_d;
  if (z_b > 0.001) {
    // Moments are taken about the other flange, hence the lever arm z_bu for the tension flange
    // and z_bo for the compression flange. N_d counts positive as compression: 100 kN, M = 5 kNm,
    // arms of 150 mm and z_b = 300 mm give N_b,t = -33.3 kN and N_b,c = 66.7 kN without
    // inclination.
    r->N_b_t = Stored((M - N_d * z_bu) / (std::cos(a.alpha_b) * z_b));
    if (document && std::fabs(r->N_b_t) > 0.001) {
      Print_OLI_Text(document, "%sN╬\\b,t╬r ╬t= ", Line_Prefix);
      if (inclined) Print_OLI_Text(document, "(");
      Print_OLI_Text(document, "-N╬\\d╬r%sz╬\\bu╬r/z╬\\b╬r + M%s╬\\d╬r/z╬\\b╬r", Mult_Dot, prime);
      if (inclined) Print_OLI_Text(document, ") / cos(║╬\\b╬r)");
      Print_OLI_Text(document, " = %.2lf kN", r->N_b_t * 0.001);
      if (detail > 0)
        Print_OLI_Text(document, ",  z╬\\b╬r = %.1lf mm,  z╬\\bu╬r = %.1lf mm", z_b, z_bu);
      if (r->N_b_t < -0.001)
        Print_OLI_Text(document, " ╬t< 0 %s", Mark_Text_Violet("(Druckanschluss)"));
      Print_OLI_Text(document, "\n");
    }
    r->N_b_c = Stored((N_d * z_bo + M) / (std::cos(a.alpha_v) * z_b));
    if (document && std::fabs(r->N_b_c) > 0.001) {
      Print_OLI_Text(document, "%sN╬\\b,c╬r ╬t= ", Line_Prefix);
      if (inclined || haunch) Print_OLI_Text(document, "(");
      Print_OLI_Text(document, "N╬\\d╬r%sz╬\\bo╬r/z╬\\b╬r + M%s╬\\d╬r/z╬\\b╬r", Mult_Dot, prime);
      if (haunch)
        Print_OLI_Text(document, ") / cos(║╬\\v╬r)");
      else if (inclined)
        Print_OLI_Text(document, ") / cos(║╬\\b╬r)");
      Print_OLI_Text(document, " = %.2lf kN", r->N_b_c * 0.001);
      if (detail > 0)
        Print_OLI_Text(document, ",  z╬\\b╬r = %.1lf mm,  z╬\\bo╬r = %.1lf mm", z_b, z_bo);
      if (r->N_b_c < -0.001)
        Print_OLI_Text(document, " ╬t< 0 %s", Mark_Text_Violet("(Zugverbindung)"));
      Print_OLI_Text(document, "\n");
    }
  }
  // A sloping flange carries part of the shear through its own axial force: N_b,c = 100 kN at α_v
  // = 10° gives 17.4 kN. The web gets the remainder, so the three shares add up to V_d apart from
  // values stored as 0.
  r->V_b_t = Stored(-std::sin(a.alpha_b) * r->N_b_t);
  r->V_b_c = Stored(std::sin(a.alpha_v) * r->N_b_c);
  r->V_b_w = Stored(Cut_Forces.V_d - r->V_b_t - r->V_b_c);
  if (document &&
      (std::fabs(r->V_b_t) > 0.001 || std::fabs(r->V_b_c) > 0.001 || std::fabs(r->V_b_w) > 0.001)) {
    Print_OLI_Text(document, "%s", Line_Prefix);
    Print_OLI_Text(document, "V╬\\b,t╬r ╬t= -N╬\\b,t╬r%ssin(║╬\\b╬r) = %.2lf kN,  ", Mult_Dot,
                   r->V_b_t * 0.001);
    Print_OLI_Text(document, "V╬\\b,c╬r = N╬\\b,c╬r%ssin(║╬\\%s╬r) = %.2lf kN,  ", Mult_Dot,
                   haunch ? "v" : "b", r->V_b_c * 0.001);
    Print_OLI_Text(document, "V╬\\b,w╬r = V╬\\d╬r - V╬\\b,t╬r - V╬\\b,c╬r = %.2lf kN\n",
                   r->V_b_w * 0.001);
  }
}

} // namespace

int Calc_Design_Forces(Joint_Model *model, Combination_Result *result, int combination, int side,
                       FILE *document, int detail, int geometry_switch, int protocol_switch,
                       int mode) {
  // A missing model, result or side also returns 0, the same value as a completed calculation;
  // non-zero comes solely from the row check of an end plate.
  if (!model || !result) return 0;
  Joint_Geometry_Block &g = model->Geometry;
  Connection_Side *own = Get_Connection_Side(&g, side);
  if (!own) return 0;
  Side_Result *r = &result->Side[side];
  const int cover_splice = g.Configuration == JOINT_BEAM_SPLICE &&
                           g.Right_Side().Connection_Kind == CONNECTION_COVER_PLATES;
  if (!model->Output.design_values || cover_splice) document = nullptr;
  // This is kept because Check_Design_Method may change the state below, while the note on the
  // component method depends on the state before that.
  const int state_at_start = g.Calculation_State;

  if (document) {
    End_OLI_Text(document);
    OLI_reserveSpaceCM(document, 3.0f);
    Print_Heading(document, Heading_Level, "Bemessungsgrößen");
    Add_OLI_Space_Before(0.3);
    if (geometry_switch) Print_Pictures(model, own, document, mode);
  }

  // Cut_Forces is global and may still hold another side or combination, so it is cleared before
  // the transformation fills it.
  Clear_Cut_Forces();
  Transform_Node_Forces(model, combination, side, document, detail, geometry_switch,
                        protocol_switch, mode);

  r->N_d = Stored(Cut_Forces.N_d);
  r->M_d = Stored(Cut_Forces.M_d);
  r->V_d = Stored(Cut_Forces.V_d);
  r->N_d2 = Stored(Cut_Forces.N_d2);
  r->M_d2 = Stored(Cut_Forces.M_d2);
  r->V_d2 = Stored(Cut_Forces.V_d2);
  r->N_v_d = Stored(Cut_Forces.N_v_d);
  r->M_v_d = Stored(Cut_Forces.M_v_d);
  r->V_v_d = Stored(Cut_Forces.V_v_d);
  r->M_ref = Stored(Cut_Forces.M_ref);
  r->M_ref2 = Stored(Cut_Forces.M_ref2);
  r->alpha_2 = Cut_Forces.alpha_2 * RAD;
  const Connection_Side *other =
      g.Sides == SIDES_BOTH ? Get_Connection_Side(&g, 1 - side) : nullptr;
  if (other) {
    const Profile_Record &o = other->Connection_Section;
    r->Other_h = o.h;
    r->Other_t_fo = o.t_fo;
    r->Other_t_fu = o.t_fu;
    r->Other_z_s = Get_Beam_Centroid_Depth(other, g.Configuration == JOINT_FRAME_CORNER &&
                                                      g.Variant == VARIANT_HORIZONTAL);
  }
  if (cover_splice) {
    // The right beam of the splice carries the same forces, moved to its
    // top edge.
    Side_Result &right = result->Side[RESULT_SIDE_LEFT];
    // The normal force shifts the moment: 100 kN at an offset of 50 mm adds 5 kNm. The function
    // ends here for this joint, before column forces, mirroring and flange forces.
    right.N_d = Cut_Forces.N_d;
    right.M_d = Cut_Forces.M_d + Cut_Forces.N_d * g.Splice_Top_Offset;
    right.V_d = Cut_Forces.V_d;
    return 0;
  }
  r->N_c = Stored(Cut_Forces.N_c);
  r->M_c = Stored(Cut_Forces.M_c);
  r->V_c = Stored(Cut_Forces.V_c);
  r->N_c2 = Stored(Cut_Forces.N_c2);
  r->M_c2 = Stored(Cut_Forces.M_c2);
  r->V_c2 = Stored(Cut_Forces.V_c2);

  // The mirrored side has its own copy with turned geometry. Section and angles come from it,
  // while connection kind, plate thickness and gap are still read from the original side.
  const Connection_Side *use = r->Mirrored ? &r->Side_Copy : own;
  const Side_Angles a = Get_Side_Angles(use);
  if (r->Mirrored) {
    Mirror_Design_Forces(model, r, side, mode);
    if (document) Print_Mirror_Line(model, r, a, document, detail, mode);
  }

  const int end_plate = own->Connection_Kind == CONNECTION_END_PLATE;
  int failed = 0;
  if (end_plate)
    failed = Limit_Rows_To_Elastic_Zone(model, side, r, Cut_Forces.N_d, Cut_Forces.M_d, document,
                                        detail);

  Check_Design_Method(model, own, use, a, document, detail);

  const int texts = document && detail > 0;
  if (texts) {
    if (std::fabs(Cut_Forces.M_d) < 0.1 && std::fabs(Cut_Forces.N_d) < 0.1 &&
        std::fabs(Cut_Forces.V_d) < 0.1 &&
        (model->Component_Method || model->Partial_Forces_Method))
      Print_OLI_Text(document, "%skeine Trägerschnittgrößen vorhanden %s\n", Line_Prefix,
                     Verdict_Violet_Mark());
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(document, "%s╬HTeilschnittgrößen", Line_Prefix);
    if (r->Mirrored) Print_OLI_Text(document, " bezogen auf das gespiegelte Modell");
    Print_OLI_Text(document, "\n");
    if (detail > 1) Raise_Indent(0.3);
  }

  const double M_cut = Beam_End_Moment(own, a, document, texts);
  // From here on the two stores differ: r->M_d keeps the moment at the connection, while
  // Cut_Forces.M_d and M_d_Cut hold the one at the beam end.
  Cut_Forces.M_d = M_cut;
  r->M_d_Cut = Stored(M_cut);

  Calc_Flange_Forces(own, use, r, a, document, detail);

  // N_b,t is positive in tension and N_b,c in compression, so opposite signs mean that both
  // flanges are stressed alike. -33 kN and +67 kN is compression; +17 kN and +83 kN remains
  // bending, as does a flange force within 0.1 N of zero.
  int load_case = LOAD_CASE_BENDING;
  if (r->N_b_c > 0.1 && r->N_b_t < -0.1)
    load_case = LOAD_CASE_COMPRESSION;
  else if (r->N_b_c < -0.1 && r->N_b_t > 0.1)
    load_case = LOAD_CASE_TENSION;
  r->Flange_Load_Case = load_case;
  if (end_plate) {
    Adapt_Rows_To_Load_Case(model, side, r, load_case, document, detail, texts);
    if (load_case != LOAD_CASE_BENDING && document && detail != 0 &&
        state_at_start != CALCULATION_MNV_INTERACTION)
      Print_OLI_Text(document,
                     "%sDie Komponentenmethode n. EC 3-1-8 gilt für überwiegend "
                     "biegebeanspruchte Anschlüsse %s\n",
                     Line_Prefix, Verdict_Violet_Mark());
  }

  if (document) {
    if (detail > 1) Raise_Indent(-0.3);
    Add_OLI_Space_Before(0.3);
  }
  return failed ? 1 : 0;
}
