// Shear resistances of the parts the shear force passes through: end plate,
// beam web and (welded) column flange as τ_Rd · t · d_w, the first two
// limited by the beam's web weld; the column web panel (Gk 1) and the beam's
// plastic shear resistance (Gk 7) taken over into the joint's values.
#include "material/plate.h"
#include "material/stbmat.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/resistance/joint_resistance_steps.h"
#include "stahl_ec3/anschluss/resistance/web_weld_shear.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

const double ZERO_LIMIT = 0.001;
// Two resistances within 0.01 N count as equal when a weld limits a plate.
const double WELD_EQUAL = 0.01;
const double MIN_THROAT = 0.1;

int Computed(const Side_Result *r, int component) {
  return (r->Computed_Components >> (component - 1)) & 1;
}

// The web weld of the side over d_w: it joins the web to the end plate, on
// a welded side to the column flange (whose end-plate record carries no
// material). The strength lines go to the document at detail level >= 2,
// for a butt weld at level >= 1.
void Limit_By_Web_Weld(const Joint_Resistance_Run *run, const char *symbol, double d_w, double *V) {
  const Side_Result *r = run->result;
  const Profile_Record &section = r->Side_Copy.Connection_Section;
  Plate_Record web;
  Init_Plate_Record(&web);
  Copy_Steel_Material_Record(&section.material, &web.material);
  web.t = section.t_w;
  Plate_Record flange;
  Init_Plate_Record(&flange);
  Copy_Steel_Material_Record(&run->geometry->Column.Profile.material, &flange.material);
  flange.t = run->geometry->Column.Profile.t_fu;
  const Weld_Record &weld = run->side_data->Weld_Web;
  Web_Weld_Shear w{};
  w.model = run->model;
  w.weld = &weld;
  w.plate = run->side_data->Connection_Kind == CONNECTION_END_PLATE ? &run->side_data->End_Plate
                                                                    : &flange;
  w.web = &web;
  w.d_w = d_w;
  w.fu_FM = Joint_Filler_Metal_fu(run->geometry);
  w.document = run->document;
  w.detail = run->detail;
  const int butt = weld.type == WELD_BUTT && weld.full_penetration != 0;
  w.strength_document = run->detail >= (butt ? 1 : 2) ? run->document : nullptr;
  Limit_Shear_By_Web_Weld(&w, symbol, V);
}

// One plate value τ_Rd · t · d_w with its lines at detail level >= 1: the
// title, the value (with the formula at level >= 2).
struct Plate_Shear {
  const char *title;     // "Schubtragfähigkeit des Stirnblechs"
  const char *label;     // "Stirnblech:  " or ""
  const char *symbol;    // "V╬\ep,Rd╬r"
  const char *thickness; // "t╬\ep╬r"
  double f_y, t;
};

double Form_Plate_Shear(const Joint_Resistance_Run *run, const Plate_Shear &p, double d_w) {
  const double tau_Rd = Calc_Shear_Design_Strength(p.f_y, run->model->Safety_Factors.gamma_M0);
  const double V = tau_Rd * d_w * p.t;
  FILE *document = run->document;
  if (!document || run->detail < 1) return V;
  Print_OLI_Text(document, "%s", Line_Prefix);
  Print_OLI_Text(document, "╬H");
  Print_OLI_Text(document, "%s\n", p.title);
  Print_OLI_Text(document, "%s%s%s", Line_Prefix, p.label, p.symbol);
  if (run->detail >= 2) {
    Print_OLI_Text(document, " = Í╬\\Rd╬r%s%s%sl╬\\eff╬r", Mult_Dot, p.thickness, Mult_Dot);
    Print_OLI_Text(document, " = %.2lf kN", V * 0.001);
    Print_OLI_Text(document,
                   ",  Í╬\\Rd╬r = %.1lf N/mm²,  %s = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm",
                   tau_Rd, p.thickness, p.t, d_w);
  } else {
    Print_OLI_Text(document, " = %.2lf kN", V * 0.001);
  }
  Print_OLI_Text(document, "\n");
  return V;
}

// The result line of a plate at detail level 0, after the weld limitation.
void Print_Plate_Result(const Joint_Resistance_Run *run, const Plate_Shear &p, double V) {
  if (run->document && run->detail <= 0)
    Print_OLI_Text(run->document, "%s%s  %s = %.2lf kN\n", Line_Prefix, p.title, p.symbol,
                   V * 0.001);
}

// The title of a web value taken over from a component: from detail level 1
// on emphasised on its own line with the governing component below it,
// else in front of the value on the same line.
void Print_Web_Value_Title(const Joint_Resistance_Run *run, const char *title, int component) {
  FILE *document = run->document;
  Print_OLI_Text(document, "%s", Line_Prefix);
  if (run->detail < 1) {
    Print_OLI_Text(document, "%s", title);
    return;
  }
  Print_OLI_Text(document, "╬H");
  Print_OLI_Text(document, "%s", title);
  Print_OLI_Text(document, "\n");
  Print_Governing_Note(run, "maßgebende Grundkomponente: %d\n", component);
  Print_OLI_Text(document, "%s", Line_Prefix);
}

int Is_Full_Penetration_Butt_Weld(const Weld_Record &weld) {
  return weld.type == WELD_BUTT && weld.full_penetration != 0;
}

} // namespace

double Calc_Web_Weld_Shear_Resistance(const Web_Weld_Shear *w) {
  if (!w || !w->model || !w->weld || !w->plate || !w->web) return 0.0;
  const double gamma_M2 = w->model->Safety_Factors.gamma_M2;
  const double a = w->weld->a;
  FILE *document = w->strength_document;
  if (Is_Full_Penetration_Butt_Weld(*w->weld))
    return a * w->d_w *
           Calc_Butt_Weld_Strength(w->plate, w->web, w->fu_FM, gamma_M2, document, w->detail);
  if (w->model->Weld_Method == WELD_METHOD_SIMPLIFIED)
    return 2.0 * w->d_w *
           Calc_Fillet_Weld_Shear_Strength(w->plate, w->web, w->fu_FM, gamma_M2, document,
                                           w->detail) *
           a;
  return w->d_w * 1.1547005383792517 *
         Calc_Fillet_Weld_Strength_Cond1(w->plate, w->web, w->fu_FM, gamma_M2, document,
                                         w->detail) *
         a;
}

int Limit_Shear_By_Web_Weld(const Web_Weld_Shear *w, const char *symbol, double *V) {
  if (!w || !V || !w->weld || !w->model) return 0;
  const Weld_Record &weld = *w->weld;
  const double F_w = Calc_Web_Weld_Shear_Resistance(w);
  const double difference = F_w - *V;
  const int governs = (difference >= WELD_EQUAL || difference <= -WELD_EQUAL) && F_w < *V;
  const double plate_value = *V;
  if (governs) {
    *V = F_w;
    Weld_Governs = 1;
  }
  FILE *document = w->document;
  if (!document || w->detail < 1) return governs;
  Print_OLI_Text(document, "%sSchweißnähte:  F╬\\w,Rd╬r", Line_Prefix);
  if (w->detail >= 2) {
    // The formula follows the switch that chose the strength.
    if (Is_Full_Penetration_Butt_Weld(weld))
      Print_OLI_Text(document, " = f╬\\sw,d╬r%sa%sl╬\\eff╬r", Mult_Dot, Mult_Dot);
    else if (w->model->Weld_Method == WELD_METHOD_SIMPLIFIED)
      Print_OLI_Text(document, " = 2%sf╬\\vw,d╬r%sa%sl╬\\eff╬r", Mult_Dot, Mult_Dot, Mult_Dot);
    else
      Print_OLI_Text(document, " = 2%sf╬\\1w,d╬r%sa%sl╬\\eff╬r/3╬/1/2╬r", Mult_Dot, Mult_Dot,
                     Mult_Dot);
  }
  Print_OLI_Text(document, " = %.2lf kN", F_w * 0.001);
  if (governs) {
    if (w->detail >= 2)
      Print_OLI_Text(document, ",  a = %.1lf mm,  l╬\\eff╬r = d╬\\w╬r = %.1lf mm", weld.a, w->d_w);
    Print_OLI_Text(document, "\n%s", Line_Prefix);
    Print_OLI_Text(document, "Schubtragfähigkeit:  ");
    Print_OLI_Text(document, "%s = F╬\\w,Rd╬r = %.2lf kN", symbol, F_w * 0.001);
    Print_OLI_Text(document, " %s", Verdict_Violet_Mark());
    Print_OLI_Text(document, "\n");
  } else {
    Print_OLI_Text(document, "  (‗ %.2lf kN, nicht maßgebend)\n", plate_value * 0.001);
  }
  return governs;
}

void Calc_Plate_Shear_Resistances(Joint_Resistance_Run *run) {
  if (!run || !run->result || !run->model || !run->geometry || !run->side_data) return;
  Side_Result *r = run->result;
  const Side_Component_Results &c = r->Components;
  const Joint_Model &model = *run->model;
  const Joint_Geometry_Block &g = *run->geometry;
  const int kind = run->side_data->Connection_Kind;
  FILE *document = run->document;
  const int detail = run->detail;

  const int web_panel = Computed(r, 1) && c.V_wp_Rd > ZERO_LIMIT;
  const int beam_shear = Computed(r, 7) && c.V_pl_Rd_Beam > ZERO_LIMIT;
  // The plates of a beam splice are not checked here (a splice has no
  // column flange and the entry leaves splices out).
  const int plates =
      g.Configuration != JOINT_BEAM_SPLICE && g.Shear_Check_Plate_Web &&
      (kind == CONNECTION_WELDED || (kind == CONNECTION_END_PLATE && model.Include_Shear));
  if (!web_panel && !beam_shear && !plates) return;
  Print_Resistance_Heading(run, "Schubtragfähigkeit");

  const Profile_Record &section = r->Side_Copy.Connection_Section;
  const double d_w = section.d_w;
  const int weld_limits = g.Local_Weld_Resistance && run->side_data->Weld_Web.a > MIN_THROAT;
  int plate_formed = 0;
  if (plates) {
    if (kind == CONNECTION_END_PLATE) {
      const Plate_Record &end_plate = run->side_data->End_Plate;
      const Plate_Shear p = {
          "Schubtragfähigkeit des Stirnblechs", "Stirnblech:  ", "V╬\\ep,Rd╬r", "t╬\\ep╬r",
          end_plate.material.design_fy,         end_plate.t};
      r->V_ep_Rd = Form_Plate_Shear(run, p, d_w);
      if (weld_limits) Limit_By_Web_Weld(run, p.symbol, d_w, &r->V_ep_Rd);
      Print_Plate_Result(run, p, r->V_ep_Rd);
    } else {
      // The column flange has no weld limitation.
      const Profile_Record &column = g.Column.Profile;
      const Plate_Shear p = {"Schubtragfähigkeit des Stützenflanschs",
                             "",
                             "V╬\\cf,Rd╬r",
                             "t╬\\fu╬r",
                             column.material.design_fy,
                             column.t_fu};
      r->V_cf_Rd = Form_Plate_Shear(run, p, d_w);
      Print_Plate_Result(run, p, r->V_cf_Rd);
    }
    ++run->blocks;
    if (document && detail >= 1) Add_OLI_Space_Before(0.3);
    const Plate_Shear p = {
        "Schubtragfähigkeit des Trägerstegs", "Trägersteg:  ", "V╬\\bw,Rd╬r", "t╬\\w╬r",
        r->Side_Copy.Beam.material.design_fy, section.t_w};
    r->V_bw_Rd = Form_Plate_Shear(run, p, d_w);
    if (weld_limits) Limit_By_Web_Weld(run, p.symbol, d_w, &r->V_bw_Rd);
    Print_Plate_Result(run, p, r->V_bw_Rd);
    ++run->blocks;
    plate_formed = 1;
  }

  if (web_panel) {
    r->V_wp_Rd_Joint = c.V_wp_Rd;
    ++run->blocks;
    if (document) {
      if (detail >= 1 && plate_formed) Add_OLI_Space_Before(0.3);
      Print_Web_Value_Title(run, "Schubtragfähigkeit des Stützenstegs ", 1);
      Print_OLI_Text(document, "V╬\\wp,Rd╬r%s = %.2lf kN\n", "", r->V_wp_Rd_Joint * 0.001);
    }
  }

  if (beam_shear) {
    r->V_pl_Rd_Joint = c.V_pl_Rd_Beam;
    ++run->blocks;
    if (document) {
      if (detail >= 2 && (plate_formed || web_panel)) Add_OLI_Space_Before(0.3);
      Print_Web_Value_Title(run, "plastische Schubtragfähigkeit  ", 7);
      Print_OLI_Text(document, "V╬\\pl,Rd╬r = ");
      Print_OLI_Text(document, "%.1lf kN", r->V_pl_Rd_Joint * 0.001);
      Print_OLI_Text(document, "\n");
    }
  }
  if (document) Add_OLI_Space_Before(0.3);
}
