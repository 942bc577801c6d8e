// The runner's set-up of the beam's compression components: the beam flange
// and web in compression at the lower and the upper flange, raised by a
// triangular rib, and the haunched beam in compression with the
// transformation into the plane of the inclined beam.
#include <algorithm>
#include <cmath>

#include "nad/nad_sets.h"
#include "stahl_ec3/anschluss/components/gk20_haunched_beam.h"
#include "stahl_ec3/anschluss/components/gk7_beam_flange_compression.h"
#include "stahl_ec3/anschluss/resistance/triangular_rib.h"
#include "stahl_ec3/anschluss/runner/component_runner_steps.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_builtup.h"
#include "stahl_ec3/profile/profile_check.h"

namespace {

// A Gk 7 record after INIT with the joint's γM0, the beam's class and the
// shear of the moment-shear interaction, for a profile the runner gives.
void Init_Gk7_From_Side(const Component_Run *run, Gk7_Beam_Flange_Web_Compression_Record *g) {
  // Init comes first, since the lines after it overwrite single fields. No profile is copied here
  // although Profile_Given is set to 1, so the caller must fill Beam_Profile before PREPARE. Both
  // callers reject a Section_Class of 0 before they get here.
  Init_Gk7_Beam_Flange_Web_Compression(g);
  g->genormt = 0;
  g->gamma_M0 = run->model->Safety_Factors.gamma_M0;
  g->Section_Class = run->result->Section_Class;
  g->V_Ed = run->result->V_Ed_MV;
  g->Profile_Given = 1;
}

// One threshold serves several units: degrees for angles, mm for lengths and N for forces.
// Changing it shifts all of these tests together.
const double BOUND = 0.001;
// Angles are kept in degrees throughout; multiply by DEG before each call of std::cos or std::tan.
const double DEG = M_PI / 180.0;
const double SQRT2 = 1.4142135623730951;
const char *const CLASS_MISSING = "(Querschnittsklasse des Trägers)";

// An angle that counts only when its size exceeds 0.001°.
double Counted_Angle(double alpha) {
  // The sign survives, so -3° stays -3°, while 0.0005° becomes exactly 0. An angle that small then
  // gives a cosine of 1 and a tangent of 0 in the transformation.
  return std::fabs(alpha) > BOUND ? alpha : 0.0;
}

// The first non-zero status of two runs, so that a failed flange is not
// hidden by a successful one.
int Keep_Failure(int status, int next) {
  // 0 stands for success. Keep_Failure(0, 2) gives 2 and Keep_Failure(3, 2) gives 3: the earlier
  // failure wins.
  return status ? status : next;
}

// The weld values of a Gk 7 record for one flange: the joint's weld
// switches, the side's contact share and the flange weld's throat.
void Set_Gk7_Flange_Weld(const Component_Run *run, const Weld_Record *weld,
                         Gk7_Beam_Flange_Web_Compression_Record *g) {
  g->Welds_Present = run->geometry->Local_Weld_Resistance;
  // Without welds the remaining weld fields stay as Init left them. The flange width b_fb and the
  // angle alpha_f are not set here; the caller adds them for the flange in hand.
  if (!g->Welds_Present) return;
  g->Weld_Method = run->model->Weld_Method;
  g->Contact_Share = run->side_data->Contact_Share;
  g->gamma_M2 = run->model->Safety_Factors.gamma_M2;
  g->a_f = Runner_Weld_Throat(weld);
}

// F_c,fb,Rd of an inclined flange on the plane of the connection.
double Flange_On_Connection_Plane(const Component_Run *run, double F) {
  const Side_Result *R = run->result;
  // The Beam_Inclined flag decides here, not the size of the angle. With 500 kN and 10° the result
  // is 500 · 0.985 = 492.4 kN; a beam that is not inclined passes through unchanged and prints no
  // line.
  if (!R->Side_Copy.Beam_Inclined) return F;
  F *= std::cos(R->Side_Copy.Beam_Angle * DEG);
  if (run->printing)
    Print_OLI_Text(run->document,
                   "%sbezogen auf die Betrachtungsebene F╬\\c,f,Rd╬r%scos(║╬\\b╬r) = %.2lf kN\n",
                   Line_Prefix, Mult_Dot, F * 0.001);
  return F;
}

// The triangular rib at a flange: the rib plate of the side, limited to the
// end plate's projection h_p beyond the flange; adds ΔF above 0.001 to
// *flange_value and returns it.
double Add_Rib_Capacity(const Component_Run *run, const Weld_Record *flange_weld, double h_p,
                        double *delta_V, double f_u_FM, double F_c_fb_Rd, double *flange_value) {
  const Connection_Side &s = *run->side_data;
  Plate_Record rib;
  // The rib is worked on as a copy, because its length and width are changed below and the side's
  // plate has to serve the other flange as entered.
  Copy_Plate_Record(&s.Rib_Plate, &rib);
  const double a_R = s.Rib_Weld;
  double c_R = s.Rib_Cut_Out;
  // A missing cut-out is derived from the flange weld: 1.5 times the leg length √2·a. A throat of
  // 5 mm gives 1.5 · 1.414 · 5 = 10.6 mm.
  if (c_R < BOUND) c_R = 1.5 * SQRT2 * flange_weld->a;
  if (s.Connection_Kind == CONNECTION_END_PLATE) {
    // With a projection the rib cannot be longer than h_p. Without one the length stays as it is,
    // and the cut-out is raised to at least the end plate's thickness.
    if (h_p >= BOUND)
      rib.l = std::min(rib.l, h_p);
    else
      c_R = std::max(c_R, s.End_Plate.t);
  }
  // This has to follow the limit on the length: a rib entered with l = 150 mm and no width, at h_p
  // = 100 mm, becomes 100 by 100 mm.
  if (rib.b < BOUND) rib.b = rib.l;
  const Safety_Factor_Record &sf = run->model->Safety_Factors;
  // F_c_fb_Rd is the flange's value before projection, whereas *flange_value has already been
  // projected onto the connection plane by the caller.
  const double dF = Calc_Triangular_Rib_Capacity(&rib, delta_V, run->document, c_R, a_R, f_u_FM,
                                                 sf.gamma_M0, sf.gamma_M2, F_c_fb_Rd, run->detail);
  // An increase this small leaves *flange_value untouched and prints no total.
  if (dF <= BOUND) return dF;
  *flange_value += dF;
  if (run->printing) {
    Print_OLI_Text(run->document, "%s", Line_Prefix);
    if (run->detail != 1) Print_OLI_Text(run->document, "╬H");
    Print_OLI_Text(run->document, "Tragfähigkeit gesamt F╬\\c,f,Rd╬r = %.2lf kN\n",
                   *flange_value * 0.001);
  }
  return dF;
}

// The symmetric I-section of Gk 20's upper flange: the beam's upper flange
// on both sides; for an inclined beam as deep as the beam with the
// transformed haunch, else the section in the connection plane.
void Form_Upper_Flange_Section(const Component_Run *run,
                               const Gk20_Haunched_Beam_Compression_Record *g, double L_v,
                               double alpha_v, Profile_Record *p) {
  // L_v and alpha_v must be the values already transformed into the beam's plane. They enter the
  // depth in the inclined case and are ignored otherwise.
  const Side_Result *R = run->result;
  const Profile_Record &beam = R->Side_Copy.Beam;
  const Profile_Record &cut = R->Side_Copy.Connection_Section;
  Init_Profile_Record(p);
  p->profile_class = PROFILE_CLASS_PARAMETRIC;
  p->type = PROFILE_TYPE_I;
  p->rolled = 0;
  if (std::fabs(R->Side_Copy.Beam_Angle) > BOUND) {
    // The haunch adds its rise over L_v to the beam's depth. For h = 300 mm, L_v = 500 mm and 10°
    // this is 300 + 500 · 0.1763 = 388.2 mm.
    p->h = beam.h + L_v * std::tan(alpha_v * DEG);
    // The web of beam and haunch: the thinner of the two.
    p->t_w = std::min(g->t_wv, beam.t_w);
    // The lower flange repeats the upper one, which makes the section symmetric whatever the real
    // lower flange or haunch flange looks like.
    p->b_fo = p->b_fu = beam.b_fo;
    p->t_fo = p->t_fu = beam.t_fo;
  } else {
    p->h = cut.h;
    p->t_w = cut.t_w;
    p->b_fo = p->b_fu = cut.b_fo;
    p->t_fo = p->t_fu = cut.t_fo;
  }
  // For a rolled section the root radius is turned into an equivalent throat, so r = 15 mm gives
  // 15/√2 = 10.6 mm. Both branches above take this from the connection section.
  p->a_o = p->a_u = cut.rolled ? cut.r_o / SQRT2 : cut.a_o;
  Copy_Steel_Material_Record(&beam.material, &p->material);
}

// Gk 20's upper flange by Gk 7 on the symmetric I-section.
int Run_Gk20_Upper_Flange_Gk7(Component_Run *run, const Gk20_Haunched_Beam_Compression_Record *g20,
                              double L_v, double alpha_v) {
  Side_Result *R = run->result;
  FILE *doc = run->document;
  const Safety_Factor_Record &sf = run->model->Safety_Factors;
  const double alpha_b = R->Side_Copy.Beam_Angle;
  if (run->printing) {
    Add_OLI_Space_Before(0.3);
    Print_OLI_Text(doc, "%s╬HTragfähigkeit des oberen Trägerflanschs (Gk 7):\n", Line_Prefix);
    if (std::fabs(alpha_b) > BOUND)
      Print_OLI_Text(doc, "%sBerechnung bezogen auf die Ebene senkrecht zum Träger\n", Line_Prefix);
  }
  // The check follows the heading, so that a failure message is listed beneath the flange it
  // belongs to.
  if (R->Section_Class == 0) return Runner_Data_Check_Failed(run, 1, CLASS_MISSING);
  Gk7_Beam_Flange_Web_Compression_Record g;
  Init_Gk7_From_Side(run, &g);
  Form_Upper_Flange_Section(run, g20, L_v, alpha_v, &g.Beam_Profile);
  if (doc && run->detail >= 2)
    Print_OLI_Text(doc,
                   "%sAnnahme symmetrisches I-Profil: t╬\\f╬r = %.1lf mm, b╬\\f╬r = %.1lf mm\n",
                   Line_Prefix, g.Beam_Profile.t_fo, g.Beam_Profile.b_fo);
  Check_Profile_Record(&g.Beam_Profile, nullptr, 0, "");
  // The first run takes h, t_f, b_f, W and A_v from the section, silently.
  Prepare_Gk7_Beam_Flange_Web_Compression(&g, nullptr, 0, nullptr);
  // The second PREPARE now works from the record's own fields, which the first run filled.
  // Beam_Profile still supplies the web thickness for the listing below.
  g.Profile_Given = 0;
  g.Welds_Present = run->geometry->Local_Weld_Resistance;
  if (g.Welds_Present) {
    g.Weld_Method = run->model->Weld_Method;
    g.Contact_Share = run->side_data->Contact_Share;
    g.gamma_M2 = sf.gamma_M2;
    const Weld_Record &top = R->Flange_Weld_Top;
    // A full-penetration butt weld counts with the whole flange thickness. g.t_fb is available
    // because the first PREPARE has already run, so this cannot move above it.
    g.a_f = top.type == WELD_BUTT && top.full_penetration ? g.t_fb : top.a;
  }
  Runner_Set_Filler_Metal(run, &g);
  if (doc && run->detail >= 2) {
    Print_OLI_Text(doc, "%s", Line_Prefix);
    Print_OLI_Text(doc, "Höhe des Trägers einschl. Voute h = %.1lf mm", g.h_b);
    Print_OLI_Text(doc, ",  Stegdicke t╬\\w╬r = %.2lf mm", g.Beam_Profile.t_w);
    Print_OLI_Text(doc, "\n");
    Print_OLI_Text(doc, "%sFlanschbreite, -dicke b╬\\f╬r = %.1lf mm, t╬\\f╬r = %.1lf mm",
                   Line_Prefix, g.b_fb, g.t_fb);
    Print_OLI_Text(doc, ",  Widerstandsmoment W╬\\y╬r = %.3lf cm·", g.W_y * 0.001);
    Print_OLI_Text(doc, "\n");
  }
  const int prepared = Prepare_Gk7_Beam_Flange_Web_Compression(
      &g, doc, run->model->Output.additional_information, nullptr);
  // Leaving here keeps F_c_v_Rd_Upper as it was; a non-zero status from COMPUTE further down does
  // not prevent the value from being stored.
  if (prepared) return Runner_Data_Check_Failed(run, prepared, "");
  const int status = Compute_Gk7_Beam_Flange_Web_Compression(&g, doc, run->detail);
  double F = g.F_c_fb_Rd;
  // The section stood perpendicular to the beam, so its force is turned back into the connection
  // plane. For a horizontal beam the section was taken in that plane already and no factor
  // applies.
  if (std::fabs(alpha_b) > BOUND) F *= std::cos(alpha_b * DEG);
  R->Components.F_c_v_Rd_Upper = F;
  if (run->printing) {
    Print_OLI_Text(doc, "%s", Line_Prefix);
    if (run->detail != 1) Print_OLI_Text(doc, "╬H");
    Print_OLI_Text(doc,
                   "Tragfähigkeit bezogen auf die Anschlussebene╬r F╬\\c,v,Rd╬r%scos(║╬\\b╬r) = "
                   "%.2lf kN\n",
                   Mult_Dot, F * 0.001);
  }
  return status;
}

} // namespace

// One record is used for two passes, first with the beam as it is and then with its flanges
// swapped, so Gk 7 is given the examined flange as the lower one each time. Settings made before
// the first pass carry over to the second unless they are set again. The status returned is the
// first failure of the two.
int Run_Gk7_Beam_Flange_Compression(Component_Run *run) {
  Side_Result *R = run->result;
  FILE *doc = run->document;
  const Connection_Side &copy = R->Side_Copy;
  const Profile_Record &beam = copy.Beam;
  if (R->Section_Class == 0) return Runner_Data_Check_Failed(run, 1, CLASS_MISSING);

  Gk7_Beam_Flange_Web_Compression_Record g;
  Init_Gk7_From_Side(run, &g);
  Copy_Profile_Record(&beam, &g.Beam_Profile);
  const double alpha_f = copy.Beam_Inclined ? copy.Beam_Angle : 0.0;
  Set_Gk7_Flange_Weld(run, &R->Flange_Weld_Bottom, &g);
  if (g.Welds_Present) {
    g.b_fb = beam.b_fu;
    g.alpha_f = alpha_f;
  }
  Runner_Set_Filler_Metal(run, &g);

  // The lower flange.
  if (doc && run->detail == 0) Print_OLI_Text(doc, "%sunterer Trägerflansch:\n", Line_Prefix);
  const int additional_info = run->model->Output.additional_information;
  const int prepared = Prepare_Gk7_Beam_Flange_Web_Compression(&g, doc, additional_info, nullptr);
  // The sketch comes before the test of the PREPARE status, so it is also requested for input that
  // is rejected.
  Draw_Runner_Sketch(run, &g, nullptr);
  if (prepared) return Runner_Data_Check_Failed(run, prepared, "");
  if (doc && run->detail > 1 && copy.Beam_Inclined)
    Print_OLI_Text(doc, "%sBerechnung bezogen auf die Ebene senkrecht zum Träger\n", Line_Prefix);
  int status = Compute_Gk7_Beam_Flange_Web_Compression(&g, doc, run->detail);
  R->Components.F_c_fb_Rd_Lower = Flange_On_Connection_Plane(run, g.F_c_fb_Rd);
  // Bit 6 belongs to component 7, counting from bit 0. It is set once the lower flange has been
  // computed, so it remains set if the upper flange fails later.
  R->Computed_Components |= 1 << 6;
  R->Components.V_pl_Rd_Beam = 0.0;
  // A kind other than RIB_TOP counts for the lower flange, and one other than RIB_BOTTOM for the
  // upper, so a rib at both flanges is added in both passes.
  if (R->Rib_Present_R && R->Rib_Kind != RIB_TOP)
    Add_Rib_Capacity(run, &R->Flange_Weld_Bottom, R->h_pu, &R->Components.Delta_V_Rd_Rib_Lower,
                     g.f_u_FM, g.F_c_fb_Rd, &R->Components.F_c_fb_Rd_Lower);

  // The upper flange: the beam turned over.
  if (doc) {
    if (run->detail == 0) {
      Print_OLI_Text(doc, "%soberer Trägerflansch:\n", Line_Prefix);
    } else {
      Add_OLI_Space_Before(0.3);
      Print_OLI_Text(doc, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n", Line_Prefix);
    }
  }
  // p refers to the record's own profile. The swapped values are read from the untouched beam,
  // which avoids a temporary; depth and web thickness are not changed.
  Profile_Record &p = g.Beam_Profile;
  p.profile_class = PROFILE_CLASS_PARAMETRIC;
  p.b_fo = beam.b_fu;
  p.t_fo = beam.t_fu;
  p.a_o = beam.a_u;
  p.r_o = beam.r_u;
  p.b_fu = beam.b_fo;
  p.t_fu = beam.t_fo;
  p.a_u = beam.a_o;
  p.r_u = beam.r_o;
  // The weld data must change with the flange: throat and width now come from the upper flange,
  // while method, contact share and γM2 remain from the first pass.
  if (g.Welds_Present) {
    g.a_f = Runner_Weld_Throat(&R->Flange_Weld_Top);
    g.b_fb = beam.b_fo;
    g.alpha_f = alpha_f;
  }
  const int prepared_upper =
      Prepare_Gk7_Beam_Flange_Web_Compression(&g, doc, additional_info, nullptr);
  if (prepared_upper) return Runner_Data_Check_Failed(run, prepared_upper, "");
  if (doc && run->detail > 1 && copy.Beam_Inclined)
    Print_OLI_Text(doc, "%sBerechnung bezogen auf die Ebene senkrecht zum Druckflansch\n",
                   Line_Prefix);
  status = Keep_Failure(status, Compute_Gk7_Beam_Flange_Web_Compression(&g, doc, run->detail));
  R->Components.F_c_fb_Rd_Upper = Flange_On_Connection_Plane(run, g.F_c_fb_Rd);
  if (run->side_data->Rib && R->Rib_Present_R && R->Rib_Kind != RIB_BOTTOM)
    Add_Rib_Capacity(run, &R->Flange_Weld_Top, R->h_po, &R->Components.Delta_V_Rd_Rib_Upper,
                     g.f_u_FM, g.F_c_fb_Rd, &R->Components.F_c_fb_Rd_Upper);
  return status;
}

int Run_Gk20_Haunched_Beam(Component_Run *run) {
  Side_Result *R = run->result;
  FILE *doc = run->document;
  const Safety_Factor_Record &sf = run->model->Safety_Factors;
  const Joint_Geometry_Block &geo = *run->geometry;
  const Connection_Side &copy = R->Side_Copy;
  const Profile_Record &beam = copy.Beam;
  const int variant = Get_NAD_Variant();
  // The section class is required here for NAD variant 0. The upper flange's Gk 7 run tests it
  // again for all variants.
  if (variant == 0 && R->Section_Class == 0) return Runner_Data_Check_Failed(run, 1, CLASS_MISSING);

  const double alpha_v = Counted_Angle(copy.Haunch_Angle);
  const double alpha_b = Counted_Angle(copy.Beam_Angle);
  // The haunch angle is measured against the beam from here on: 20° for the haunch and 5° for the
  // beam give 15°. With a haunch length of 1000 mm and h = 300 mm, L_v below becomes 1000/0.9962 -
  // 300 · 0.0875 = 977.6 mm.
  const double delta = alpha_v - alpha_b;
  // The haunch in the plane of the inclined beam.
  const double L_v =
      copy.Haunch_Length / std::cos(alpha_b * DEG) - beam.h * std::tan(alpha_b * DEG);

  Gk20_Haunched_Beam_Compression_Record g;
  Init_Gk20_Haunched_Beam_Compression(&g);
  g.genormt = 0;
  g.gamma_M0 = sf.gamma_M0;
  g.gamma_M1 = sf.gamma_M1;
  // A T-profile is used as haunch when the beam is rolled as well; otherwise the haunch is
  // described by its separate plate dimensions.
  if (beam.rolled && copy.Haunch_Source == HAUNCH_FROM_T_PROFILE) {
    g.Haunch_Profile_Given = 1;
    Copy_Profile_Record(&copy.Haunch_Profile, &g.Haunch_Profile);
  } else {
    g.t_wv = copy.Haunch_Web_Thickness;
    g.b_fv = copy.Haunch_Flange_Width;
    g.t_fv = copy.Haunch_Flange_Thickness;
    // s_v is the root radius of a rolled haunch or the leg length of its weld: a throat of 5 mm
    // gives 7.07 mm.
    g.s_v = copy.Haunch_Rolled ? copy.Haunch_Root_Radius : SQRT2 * copy.Haunch_Weld;
  }
  g.alpha_v = delta;
  g.L_v = L_v;
  Copy_Steel_Material_Record(&beam.material, &g.Haunch_Material);
  g.Beam_Profile_Given = 1;
  Copy_Profile_Record(&beam, &g.Beam_Profile);
  const int welded_vertical_corner = geo.Configuration == JOINT_FRAME_CORNER &&
                                     geo.Variant == VARIANT_VERTICAL &&
                                     run->side_data->Connection_Kind == CONNECTION_WELDED;
  // The beam web check is dropped for a welded vertical frame corner with transverse stiffeners,
  // even when the model asks for the haunch connection to be verified.
  g.Check_Beam_Web = run->model->Verify_Haunch_Connection &&
                             !(welded_vertical_corner && copy.Transverse_Stiffeners)
                         ? 1
                         : 0;
  g.Check_Haunch_Flange = 1;
  g.Haunch_Flange_Class = R->Section_Class;
  g.V_Ed_v = R->V_Ed_MV;
  g.sigma_com_Ed = R->sigma_com_Ed_b;
  if (R->Gk20_Beam_Stiffened) {
    g.Stiffeners_Present = 1;
    Copy_Plate_Record(&copy.Transverse_Stiffener, &g.Stiffener_Plate);
    // A stiffener width of up to 0.1 mm counts as not entered and is replaced by the outstand of
    // the beam flange. The copy is changed, not the side's plate.
    if (g.Stiffener_Plate.b <= 0.1) g.Stiffener_Plate.b = Calc_Flange_Outstand(&beam);
    g.c_st = copy.Stiffener_Cut_Out;
  }
  g.Welds_Present = geo.Local_Weld_Resistance;
  if (g.Welds_Present) {
    g.Weld_Method = run->model->Weld_Method;
    g.Contact_Share = run->side_data->Contact_Share;
    g.a_f = Runner_Weld_Throat(&R->Flange_Weld_Bottom);
    g.gamma_M2 = sf.gamma_M2;
  }
  Runner_Set_Filler_Metal(run, &g);

  if (run->printing && std::fabs(alpha_b) > BOUND) {
    Print_OLI_Text(doc, "%sTransformation in die Betrachtungsebene (wg. Trägerneigung):\n",
                   Line_Prefix);
    Print_OLI_Text(doc,
                   "%s  L╬\\v,Gk20╬r = L╬\\v╬r/cos(║╬\\b╬r)-h╬\\b╬r%stan(║╬\\b╬r) = %.1lf mm,  "
                   "║╬\\v,Gk20╬r = %.2lf°",
                   Line_Prefix, Mult_Dot, L_v, delta);
    Print_OLI_Text(doc, "\n");
  }

  const int prepared = Prepare_Gk20_Haunched_Beam_Compression(
      &g, doc, run->model->Output.additional_information, nullptr);
  Draw_Runner_Sketch(run, &g, nullptr);
  if (prepared) return Runner_Data_Check_Failed(run, prepared, "");
  const int status = Compute_Gk20_Haunched_Beam_Compression(&g, doc, run->detail);
  R->Computed_Components |= 1 << 19;
  // The projection uses the full haunch angle alpha_v, not the difference delta given to Gk 20. At
  // 20° a force of 600 kN becomes 600 · 0.9397 = 563.8 kN.
  const double F_lower = g.F_c_v_Rd * std::cos(alpha_v * DEG);
  R->Components.F_c_v_Rd_Lower = F_lower;
  if (run->printing && F_lower > BOUND) {
    if (run->detail != 1) Add_OLI_Space_Before(0.3);
    Print_OLI_Text(doc, "%s", Line_Prefix);
    if (run->detail != 1) Print_OLI_Text(doc, "╬H");
    Print_OLI_Text(doc,
                   "Tragfähigkeit bezogen auf die Anschlussebene╬r F╬\\c,v,Rd╬r%scos(║╬\\v╬r) = "
                   "%.2lf kN\n",
                   Mult_Dot, F_lower * 0.001);
  }
  // A failed lower flange ends the run here; F_c_v_Rd_Upper is then not written.
  if (status) return status;

  // With a haunch on both sides the upper flange takes over the lower result, and the separate Gk
  // 7 run is skipped.
  if (copy.Haunch_Both_Sides) {
    R->Components.F_c_v_Rd_Upper = F_lower;
    if (run->printing) {
      Add_OLI_Space_Before(0.3);
      Print_OLI_Text(doc, "%s╬HTragfähigkeit des oberen Trägerflanschs:\n", Line_Prefix);
      const double indent = Get_OLI_Indent();
      Set_OLI_Indent(indent + 0.3);
      // The variants differ in the printed formula alone; the value is F_lower in both.
      if (EC3_NAD_Version != 0)
        Print_OLI_Text(doc, "%sF╬\\c,v,Rd╬r = %.2lf kN\n", Line_Prefix, F_lower * 0.001);
      else
        Print_OLI_Text(doc, "%sF╬\\c,v,Rd╬r%scos(║╬\\v╬r)/cos(║╬\\v,Gk20╬r) = %.2lf kN\n",
                       Line_Prefix, Mult_Dot, F_lower * 0.001);
      Set_OLI_Indent(indent);
    }
    return status;
  }
  // g is handed on after PREPARE and COMPUTE for its haunch web thickness t_wv, together with the
  // transformed length and angle.
  return Run_Gk20_Upper_Flange_Gk7(run, &g, L_v, delta);
}
