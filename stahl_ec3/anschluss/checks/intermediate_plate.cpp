// The intermediate plate of a welded beam splice or of a welded diagonal
// frame corner: normal force and shear force against basic component 9,
// the shear resistance limited by the plate's welds at beam and column.
#include "stahl_ec3/anschluss/checks/intermediate_plate.h"

#include <cmath>

#include "material/plate.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/components/gk9_plate.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double ZERO_LIMIT = 0.001;
const double PRESENT_LIMIT = 0.1;
// Two resistances within 0.01 N count as equal when a weld limits the plate.
const double WELD_EQUAL = 0.01;
const double DEG = M_PI / 180.0;
// 2/sqrt(3): the two fillet welds of the directional method in shear.
const double TWO_BY_SQRT3 = 1.1547005383792517;

struct Plate_Run {
  Joint_Model *model;
  Side_Result *beam, *column; // right-side blocks; column may be null
  Combination_Result *beam_result, *column_result;
  FILE *document;
  int level;
  double indent;
};

// U above 1 by less than 0.001 counts as 1.
double Round_Utilisation(double U) {
  return U > 1.0 && U < 1.001 ? 1.0 : U;
}

// U_zp takes u unless it already holds a failure marker.
void Store_U_zp(Side_Result *side, double u) {
  if (side && side->U_zp >= -ZERO_LIMIT) side->U_zp = u;
}

void Store_U_zp_All(Plate_Run *run, double u) {
  Store_U_zp(run->beam, u);
  Store_U_zp(run->column, u);
}

// U_zp of one member into its side's and its combination's maximum.
void Apply_Member_Result(Side_Result *side, Combination_Result *combination) {
  Raise_Utilisation(&side->U, side->U_zp);
  Raise_Utilisation(&combination->U, side->U);
}

void Apply_Results(Plate_Run *run) {
  Apply_Member_Result(run->beam, run->beam_result);
  if (run->column) Apply_Member_Result(run->column, run->column_result);
}

// The signed value of larger size; a tie keeps a.
double Larger_Size(double a, double b) {
  return std::fabs(b) > std::fabs(a) ? b : a;
}

void Print_Not_Required(const Plate_Run *run) {
  if (!run->document) return;
  if (run->level > 0) Print_OLI_Text(run->document, "  ê  ");
  Print_OLI_Text(run->document, "Nachweis nicht erforderlich %s\n", Verdict_Violet_Mark());
}

// The check line "F_Ed ≤ F_Rd → U ≤ 1 ok" of a symbol "F╬\zp" or "V╬\zp".
void Print_Check_Line(const Plate_Run *run, const char *symbol, double E_d, double R_d, double U) {
  FILE *document = run->document;
  if (!document) return;
  if (run->level > 0) Print_OLI_Text(document, "%sNachweis:  ", Line_Prefix);
  Print_OLI_Text(
      document, "%s,Ed╬r = %.1lf kN  %s  %s,Rd╬r = %.1lf kN  ê  U╬\\zp╬r = %.3lf  %s  1  %s\n",
      symbol, E_d * 0.001, Relation_Sign_LE((float)(E_d * 0.001), (float)(R_d * 0.001)), symbol,
      R_d * 0.001, U, Relation_Sign_LE((float)U, 1.0f), U > 1.0 ? Verdict_Not_Ok() : Verdict_Ok());
}

// The utilisation of one check of the plate into U_zp with its check line;
// a force that needs verifying without a resistance fails the plate.
void Finish_Plate_Check(Plate_Run *run, const char *label, double E_d, double R_d) {
  if (R_d > ZERO_LIMIT) {
    const double U = Round_Utilisation(E_d / R_d);
    Store_U_zp_All(run, U);
    Print_Check_Line(run, label, E_d, R_d, U);
  } else {
    Store_U_zp_All(run, -1.0);
  }
  Apply_Results(run);
}

// A component-9 record of the model's plate with the model's partial factors.
void Init_Plate_Component(const Plate_Run *run, Gk9_Plate_Tension_Compression_Shear_Record *r) {
  const Joint_Geometry_Block &g = run->model->Geometry;
  Init_Gk9_Plate_Tension_Compression_Shear(r);
  r->genormt = 0;
  r->gamma_M0 = run->model->Safety_Factors.gamma_M0;
  r->gamma_M2 = run->model->Safety_Factors.gamma_M2;
  Copy_Steel_Material_Record(&g.Intermediate_Plate.material, &r->Material);
  r->l = g.Intermediate_Plate.l - (g.Intermediate_Overhang_Top + g.Intermediate_Overhang_Bottom);
}

void Print_Normal_Force_Formula(const Plate_Run *run) {
  FILE *document = run->document;
  if (run->column) {
    Print_OLI_Text(document, " = max(|N╬\\b,t╬r%scos(║╬\\d╬r)|,|N╬\\b,c╬r%scos(║╬\\d╬r)|)",
                   Mult_Dot, Mult_Dot);
    return;
  }
  const Connection_Side &copy = run->beam->Side_Copy;
  Print_OLI_Text(document, " = max(|N╬\\b,t╬r");
  if (copy.Beam_Inclined) Print_OLI_Text(document, "%scos(║╬\\b╬r)", Mult_Dot);
  Print_OLI_Text(document, "|,|N╬\\b,c╬r");
  if (copy.Haunch_Present)
    Print_OLI_Text(document, "%scos(║╬\\v╬r)", Mult_Dot);
  else if (copy.Beam_Inclined)
    Print_OLI_Text(document, "%scos(║╬\\b╬r)", Mult_Dot);
  Print_OLI_Text(document, "|)");
}

// The signed local normal force: positive tension, negative compression.
double Local_Normal_Force(const Plate_Run *run) {
  if (run->column) {
    const Connection_Side &s = run->model->Geometry.Right_Side();
    const double c = std::cos((90.0 - (s.Connection_Angle + s.Beam_Angle)) * DEG);
    const double F_t = std::fmax(c * run->beam->N_b_t, c * run->column->N_b_t);
    const double F_c = std::fmax(c * run->beam->N_b_c, c * run->column->N_b_c);
    return Larger_Size(F_t, F_c);
  }
  const Connection_Side &copy = run->beam->Side_Copy;
  const double cos_b = copy.Beam_Inclined ? std::cos(copy.Beam_Angle * DEG) : 1.0;
  // The compression flange follows the haunch, else the inclined beam.
  const double cos_v = copy.Haunch_Present ? std::cos(copy.Haunch_Angle * DEG) : cos_b;
  return Larger_Size(run->beam->N_b_t * cos_b, run->beam->N_b_c * cos_v);
}

// Steps of the normal force; returns the error of the plate component.
int Check_Normal_Force(Plate_Run *run) {
  FILE *document = run->document;
  const Plate_Record &plate = run->model->Geometry.Intermediate_Plate;
  const double F = Local_Normal_Force(run);
  const double F_Ed = std::fabs(F);
  if (document && run->level > 0) {
    Print_OLI_Text(document, "%s╬_Normalkraft:\n", Line_Prefix);
    if (run->level > 1) Set_OLI_Indent(run->indent + 0.3);
    Print_OLI_Text(document, "%slokale Beanspruchung F╬\\zp,Ed╬r", Line_Prefix);
    if (run->level > 1) Print_Normal_Force_Formula(run);
    Print_OLI_Text(document, " = %.2lf kN", F_Ed * 0.001);
    if (F_Ed > ZERO_LIMIT) Print_OLI_Text(document, "\n");
  }
  if (F_Ed <= ZERO_LIMIT) {
    Print_Not_Required(run);
    return 0;
  }
  // The force runs in the plate's plane: its width is the thickness of the
  // component's strip, its thickness the width.
  Gk9_Plate_Tension_Compression_Shear_Record r;
  Init_Plate_Component(run, &r);
  r.t = plate.b;
  r.b = plate.t;
  r.b_eff = plate.t;
  r.Section_Class = 3;
  r.Tension = F > 0.0;
  r.Compression = F < 0.0;
  int status = 0;
  double F_Rd = 0.0;
  if (Prepare_Gk9_Plate_Tension_Compression_Shear(&r, document, 1, nullptr)) {
    Print_Data_Check_Error(document, "");
    status = 1;
  } else {
    status = Compute_Gk9_Plate_Tension_Compression_Shear(&r, run->level > 1 ? document : nullptr,
                                                         run->level > 1);
    F_Rd = F > 0.0 ? r.N_t_Rd : r.N_c_Rd;
    if (document && run->level > 0)
      Print_OLI_Text(document, "%sTragfähigkeit des Zwischenblechs:  F╬\\zp,Rd╬r = %.2lf kN\n",
                     Line_Prefix, F_Rd * 0.001);
  }
  Finish_Plate_Check(run, "F╬\\zp", F_Ed, F_Rd);
  return status;
}

// F_w,Rd of the plate's weld at one member (the web weld of its side); 0
// when the throat is 0.1 or less. Prints the strength lines only.
double Weld_Resistance(const Plate_Run *run, const Side_Result *member, double *a_out,
                       double *l_eff_out, int *butt_out) {
  const Joint_Geometry_Block &g = run->model->Geometry;
  const Profile_Record &section = member->Side_Copy.Connection_Section;
  const double a = member->Web_Weld.a;
  *a_out = a;
  *l_eff_out = 0.0;
  *butt_out = 0;
  if (a <= PRESENT_LIMIT) return 0.0;
  const double l_eff = g.Intermediate_Plate.l - section.t_fo -
                       (g.Intermediate_Overhang_Top + g.Intermediate_Overhang_Bottom) -
                       section.t_fu;
  *l_eff_out = l_eff;
  Plate_Record web;
  Init_Plate_Record(&web);
  Copy_Steel_Material_Record(&section.material, &web.material);
  web.t = section.t_w;
  const double f_u_FM = Joint_Filler_Metal_fu(&g);
  const double gamma_M2 = run->model->Safety_Factors.gamma_M2;
  FILE *document = run->document;
  if (a > section.t_w - ZERO_LIMIT) {
    *butt_out = 1;
    return l_eff * a *
           Calc_Butt_Weld_Strength(&g.Intermediate_Plate, &web, f_u_FM, gamma_M2,
                                   run->level > 0 ? document : nullptr, run->level);
  }
  FILE *strength_document = run->level > 1 ? document : nullptr;
  if (run->model->Weld_Method == WELD_METHOD_SIMPLIFIED)
    return 2.0 * a * l_eff *
           Calc_Fillet_Weld_Shear_Strength(&g.Intermediate_Plate, &web, f_u_FM, gamma_M2,
                                           strength_document, run->level);
  return TWO_BY_SQRT3 * a * l_eff *
         Calc_Fillet_Weld_Strength_Cond1(&g.Intermediate_Plate, &web, f_u_FM, gamma_M2,
                                         strength_document, run->level);
}

void Print_Weld_Formula(FILE *document, int butt, int simplified) {
  if (butt)
    Print_OLI_Text(document, " = f╬\\sw,d╬r%sa%sl╬\\eff╬r", Mult_Dot, Mult_Dot);
  else if (simplified)
    Print_OLI_Text(document, " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r", Mult_Dot, Mult_Dot, Mult_Dot);
  else
    Print_OLI_Text(document, " = 2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r/3╬/1/2╬r", Mult_Dot, Mult_Dot,
                   Mult_Dot);
}

// The weld at one member limits V_Rd when it is weaker by 0.01 N or more.
void Limit_By_Weld(const Plate_Run *run, const Side_Result *member, int at_column, double *V_Rd) {
  double a, l_eff;
  int butt;
  const double F_w = Weld_Resistance(run, member, &a, &l_eff, &butt);
  if (a <= PRESENT_LIMIT) return;
  const int equal = std::fabs(F_w - *V_Rd) < WELD_EQUAL;
  const int governs = !equal && F_w < *V_Rd;
  const double shown = equal ? *V_Rd : F_w;
  const double V_plate = *V_Rd;
  if (governs) {
    *V_Rd = F_w;
    Weld_Governs = 1;
  }
  FILE *document = run->document;
  if (!document || run->level <= 0) return;
  const int level = run->level;
  const int simplified = run->model->Weld_Method == WELD_METHOD_SIMPLIFIED;
  Print_OLI_Text(document, "%sSchweißnähte %s:  F╬\\w,Rd╬r", Line_Prefix,
                 at_column ? "an der Stütze" : "am Träger");
  if (level > 1) Print_Weld_Formula(document, butt, simplified);
  if (at_column)
    Print_OLI_Text(document, " = %.2lf kN %s", shown * 0.001, governs ? Verdict_Violet_Mark() : "");
  else
    Print_OLI_Text(document, " = %.2lf kN", shown * 0.001);
  if (level == 1 && !governs)
    Print_OLI_Text(document, "  (‗ %.2lf kN, nicht maßgebend)", V_plate * 0.001);
  if (level > 1) Print_OLI_Text(document, ",  a = %.1lf mm,  l╬\\eff╬r = %.1lf mm", a, l_eff);
  if (governs && !at_column) Print_OLI_Text(document, " %s", Verdict_Violet_Mark());
  Print_OLI_Text(document, "\n");
}

// Steps of the shear force; returns the error of the plate component.
int Check_Shear_Force(Plate_Run *run) {
  FILE *document = run->document;
  const Plate_Record &plate = run->model->Geometry.Intermediate_Plate;
  double V_Ed = std::fabs(run->beam->V_b_w);
  if (run->column) V_Ed = std::fmax(V_Ed, std::fabs(run->column->V_b_w));
  if (document && run->level > 0) {
    Print_OLI_Text(document, "%s╬_Querkraft:\n", Line_Prefix);
    if (run->level > 1) Set_OLI_Indent(run->indent + 0.3);
    Print_OLI_Text(document, "%slokale Beanspruchung V╬\\zp,Ed╬r", Line_Prefix);
    if (run->level > 1) Print_OLI_Text(document, " = |V╬\\b,w╬r|");
    Print_OLI_Text(document, " = %.2lf kN", V_Ed * 0.001);
    if (V_Ed > ZERO_LIMIT) Print_OLI_Text(document, "\n");
  }
  if (V_Ed <= ZERO_LIMIT) {
    Print_Not_Required(run);
    return 0;
  }
  Gk9_Plate_Tension_Compression_Shear_Record r;
  Init_Plate_Component(run, &r);
  r.t = plate.t;
  r.b = plate.b;
  r.Shear = 1;
  if (Prepare_Gk9_Plate_Tension_Compression_Shear(&r, document, 1, nullptr)) {
    Print_Data_Check_Error(document, "");
    Store_U_zp_All(run, -1.0);
    Apply_Results(run);
    return 1;
  }
  const int status = Compute_Gk9_Plate_Tension_Compression_Shear(
      &r, run->level > 1 ? document : nullptr, run->level > 1);
  double V_Rd = r.V_Rd;
  Limit_By_Weld(run, run->beam, 0, &V_Rd);
  if (run->column) Limit_By_Weld(run, run->column, 1, &V_Rd);
  if (document && run->level > 0)
    Print_OLI_Text(document, "%sTragfähigkeit des Zwischenblechs:  V╬\\zp,Rd╬r = %.2lf kN\n",
                   Line_Prefix, V_Rd * 0.001);
  Finish_Plate_Check(run, "V╬\\zp", V_Ed, V_Rd);
  return status;
}

} // namespace

int Check_Intermediate_Plate(Joint_Model *model, Combination_Result *beam,
                             Combination_Result *column, FILE *document, int level) {
  if (!model || !beam) return 0;
  const Joint_Geometry_Block &g = model->Geometry;
  const int scope = g.Configuration == JOINT_BEAM_SPLICE ||
                    (g.Configuration == JOINT_FRAME_CORNER && g.Variant == VARIANT_DIAGONAL);
  if (!scope || g.Right_Side().Connection_Kind != CONNECTION_WELDED ||
      g.Intermediate_Plate.t <= PRESENT_LIMIT)
    return 0;
  Plate_Run run{};
  run.model = model;
  run.beam_result = beam;
  run.column_result = column;
  run.beam = &beam->Side[RESULT_SIDE_RIGHT];
  run.column = column ? &column->Side[RESULT_SIDE_RIGHT] : nullptr;
  run.document = document;
  run.level = level;
  run.indent = Get_OLI_Indent();
  if (document) {
    End_OLI_Text(document);
    Print_Heading(document, Heading_Level, "Nachweis des Zwischenblechs");
    Add_OLI_Space_Before(0.3);
  }
  int status = Check_Normal_Force(&run);
  if (document && level > 1) Set_OLI_Indent(run.indent);
  status |= Check_Shear_Force(&run);
  if (document && level > 1) Set_OLI_Indent(run.indent);
  if (run.beam->U_zp < -ZERO_LIMIT || (run.column && run.column->U_zp < -ZERO_LIMIT)) status = 1;
  return status;
}
