// Entry of the joint resistances of one side: the switches of the run, the
// note on the column web plate's length, the order of the steps, the block
// headings with the distances of the tension forces and the closing summary.
#include "stahl_ec3/anschluss/resistance/joint_resistance.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/anschluss/forces/design_forces.h"
#include "stahl_ec3/anschluss/model/combination_result.h"
#include "stahl_ec3/anschluss/model/joint_accessors.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/resistance/joint_resistance_steps.h"
#include "stahl_ec3/anschluss/stiffness/lever_arm.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// Component numbers start at 1 and the mask has one bit for each. The cast to unsigned keeps the
// test independent of the sign of the stored field.
bool Computed(const Side_Result *result, int component) {
  return (static_cast<uint32_t>(result->Computed_Components) & Component_Bit(component)) != 0;
}

// Keeps a row count usable as a loop bound over arrays of RESULT_ROWS entries such as h_r and
// lim_F_t_Rd: a negative count becomes 0, one that is too large becomes RESULT_ROWS.
int Clamp_Rows(int count) {
  return count < 0 ? 0 : (count > RESULT_ROWS ? RESULT_ROWS : count);
}

// The required length of the column web plate against its length l_s; a
// note only. 1 when the lines were written.
int Print_Web_Plate_Length(const Joint_Resistance_Run *run) {
  const Joint_Geometry_Block *g = run->geometry;
  const Column_Part &column = g->Column;
  FILE *document = run->document;
  const double l_s = column.Web_Plate.l;
  // The check applies only to a column with at least one web plate and no transverse stiffeners,
  // and a length up to 0.01 mm counts as not entered. The 0 returned here tells the caller that
  // nothing was written, so the interaction notes get no space before them.
  if (!document || run->detail < 1 || g->Configuration == JOINT_BEAM_SPLICE ||
      column.Transverse_Stiffeners != 0 || column.Web_Plate_Count < 1 || l_s <= 0.01)
    return 0;
  const Side_Result *r = run->result;
  const int kind = run->side_data->Connection_Kind;
  if (kind < CONNECTION_WELDED || kind > CONNECTION_COVER_PLATES) return 0;
  const int welded = kind == CONNECTION_WELDED;
  const Profile_Record &beam = r->Side_Copy.Connection_Section;
  const double b_eff_2 = r->Components.b_eff_c_wc;
  // Length over which the tension force spreads in component 4: the whole flange for a welded
  // side, the first bolt row for the bolted kinds.
  const double first = welded ? r->Components.b_eff_Gk4 : r->Components.l_eff_Row[0];
  // The plate must span the distance between tension and compression force plus half the effective
  // length at each end. Welded example: h = 300, both flanges 10 thick, first = 120 and b_eff_2 =
  // 180 give 300 - 10 + 0.5 * 300 = 440 mm.
  double required = welded ? beam.h - (beam.t_fo + beam.t_fu) / 2.0 + 0.5 * (first + b_eff_2)
                           : r->h_r[0] + 0.5 * (first + b_eff_2);
  // Lengths equal but for rounding must not fail the comparison below: with l_s = 440, a required
  // 440.005 becomes 440 and passes.
  if (required > l_s - 0.01 && required < l_s + 0.01) required = l_s;

  Print_OLI_Text(document, "%serforderliche Länge des Stützenstegblechs erf l╬\\s╬r", Line_Prefix);
  if (run->derivation) {
    if (welded)
      Print_OLI_Text(document, " = h╬\\b╬r-t╬\\fb╬r+0.5%s(b╬\\eff,Gk4╬r+b╬\\eff,Gk2╬r)", Mult_Dot);
    else
      Print_OLI_Text(document, " = h╬\\1╬r+0.5%s(l╬\\eff,1,Gk4╬r+b╬\\eff,Gk2╬r)", Mult_Dot);
  }
  Print_OLI_Text(document, " = %.1lf mm  %s  %.1lf mm", required,
                 Relation_Sign_LE(static_cast<float>(required), static_cast<float>(l_s)), l_s);
  if (required <= l_s) {
    Print_OLI_Text(document, "  %s\n", Verdict_Ok_Violet());
  } else {
    Print_OLI_Text(document, "  %s\n", Verdict_EC3_Condition());
    // A plate that is too short raises only this global flag; run->status and the resistances stay
    // as they are.
    EC3_Condition_Pending = 1;
  }
  if (run->detail >= 2) {
    if (welded)
      Print_OLI_Text(document, "%s  b╬\\eff,Gk4╬r = %.1lf mm,  b╬\\eff,Gk2╬r = %.1lf mm\n",
                     Line_Prefix, first, b_eff_2);
    else
      Print_OLI_Text(document, "%s  l╬\\eff,1,Gk4╬r = %.1lf mm,  b╬\\eff,Gk2╬r = %.1lf mm\n",
                     Line_Prefix, first, b_eff_2);
  }
  return 1;
}

void Print_Interaction_Notes(const Joint_Resistance_Run *run, int after_lines) {
  FILE *document = run->document;
  if (!run->interaction || !document || run->detail < 2) return;
  // The gap is wanted only between the web plate lines and these notes, hence the flag from
  // Print_Web_Plate_Length.
  if (after_lines) Add_OLI_Space_Before(0.3);
  Print_OLI_Text(document,
                 "%sDie MNV-Interaktion berechnet die optimale Verteilung der Kräfte auf die "
                 "Traganteile der Verbindung.\n",
                 Line_Prefix);
  Print_OLI_Text(document,
                 "%sDie Werte F╬\\tr,Rd╬r, F╬\\c,Rd╬r, F╬\\vr,Rd╬r sind daher keine "
                 "Tragfähigkeiten sondern resultierende Kräfte aus der Verteilung.\n",
                 Line_Prefix);
  Print_OLI_Text(document,
                 "%sMaximal aufnehmbare Größen (M╬\\j,Rd╬r, V╬\\j,Rd╬r etc.) werden nicht "
                 "ermittelt.\n",
                 Line_Prefix);
}

// The lever arms of the tension rows of an end plate: up to three on the
// title line, more on the next lines, seven to a line.
void Print_Row_Distances(const Joint_Resistance_Run *run) {
  FILE *document = run->document;
  const int n = run->n;
  Print_OLI_Text(document, "%sAbstand der Zug-Schraubenreihe%s vom Druckpunkt:", Line_Prefix,
                 n >= 2 ? "n" : "");
  if (n < 1) {
    Print_OLI_Text(document, "\n");
    return;
  }
  // The deeper indent is set only for more than three rows, and the old value is put back under
  // the same condition at the end. A new exit between the two has to restore it as well.
  const double indent = Get_OLI_Indent();
  if (n <= 3) {
    Print_OLI_Text(document, " ");
  } else {
    Print_OLI_Text(document, "\n");
    Set_OLI_Indent(indent + 0.3);
    Print_OLI_Text(document, "%s", Line_Prefix);
  }
  for (int i = 0; i < n; i++) {
    if (i > 0) {
      // The separator is written before an entry, so no comma trails at the end. With n = 9, rows
      // 1 to 7 share a line and i = 7 starts the next one with rows 8 and 9.
      if (i % 7 == 0)
        Print_OLI_Text(document, "\n%s", Line_Prefix);
      else
        Print_OLI_Text(document, ",  ");
    }
    Print_OLI_Text(document, "h╬\\%d╬r = %.1lf mm", i + 1, run->result->h_r[i]);
  }
  Print_OLI_Text(document, "\n");
  if (n > 3) Set_OLI_Indent(indent);
}

// Reads run->z and h_r, so the lever arm has to be calculated first. Kinds without a distance line
// leave through the default branch and get no space after them either.
void Print_Distances(const Joint_Resistance_Run *run) {
  FILE *document = run->document;
  if (!document || run->detail < 1) return;
  switch (run->side_data->Connection_Kind) {
  case CONNECTION_END_PLATE:
    Print_Row_Distances(run);
    break;
  case CONNECTION_FLANGE_ANGLES:
    Print_OLI_Text(document, "%sAbstand der Schraubenreihe vom Druckpunkt:  z = %.1lf mm\n",
                   Line_Prefix, run->z);
    break;
  case CONNECTION_WELDED:
    Print_OLI_Text(document, "%sAbstand der Zugkraft vom Druckpunkt:  z = %.1lf mm\n", Line_Prefix,
                   run->z);
    break;
  default:
    return;
  }
  Add_OLI_Space_Before(0.3);
}

// The heading of the bending, tension or compression block and, after a
// bending heading or in its place in interaction mode, the distances.
void Print_Block_Heading(const Joint_Resistance_Run *run) {
  const int load_case = run->result->Flange_Load_Case;
  // Compression without any listed tension component has no tension force whose distance could be
  // given, so the heading stands alone.
  if (load_case == LOAD_CASE_COMPRESSION && Tension_Components_Listed == 0) {
    Print_Resistance_Heading(run, "Drucktragfähigkeit");
    return;
  }
  // A lever arm below 0.001 mm means that no bending part exists; the block is then pure tension
  // and the distances are left out.
  if (load_case == LOAD_CASE_TENSION && run->z < 0.001) {
    Print_Resistance_Heading(run, "Zugtragfähigkeit");
    return;
  }
  if (!run->interaction) {
    const char *text = load_case == LOAD_CASE_COMPRESSION ? "Biege-/Drucktragfähigkeit\n"
                       : load_case == LOAD_CASE_TENSION   ? "Biege-/Zugtragfähigkeit\n"
                                                          : "Biegetragfähigkeit\n";
    Print_Resistance_Heading(run, text);
  }
  Print_Distances(run);
}

// Bending, tension and compression resistance of the side (step 4); the
// result block is counted when it was formed.
void Calc_Bending_Block(Joint_Resistance_Run *run) {
  const int kind = run->side_data->Connection_Kind;
  if (kind == CONNECTION_COVER_PLATES || kind < CONNECTION_WELDED) return;
  // The lever arm comes before the heading because both the choice of the heading and the distance
  // lines depend on it.
  run->z =
      Calc_Inner_Lever_Arm(run->geometry, run->side, run->result, nullptr, nullptr, nullptr, 0);
  // An end plate without tension rows can still carry pure compression. In the other cases the
  // step ends here with no heading, and run->blocks stays 0.
  if (kind == CONNECTION_END_PLATE && run->n < 1 &&
      !(run->result->Flange_Load_Case == LOAD_CASE_COMPRESSION && Tension_Components_Listed == 0))
    return;
  Print_Block_Heading(run);
  if (kind == CONNECTION_END_PLATE)
    Calc_End_Plate_Bending_Resistance(run);
  else if (kind == CONNECTION_WELDED)
    Calc_Welded_Bending_Resistance(run);
  else
    Calc_Angle_Bending_Resistance(run);
  // Assigned, not added, which holds only while this is the first step that forms a block; the
  // later steps increment the count.
  run->blocks = 1;
}

// The closing line of every resistance above 0.001, six to a line.
void Print_Summary(const Joint_Resistance_Run *run) {
  FILE *document = run->document;
  const Side_Result *r = run->result;
  // With fewer than two blocks a summary would only repeat the one above. The flag is read after
  // the bending step, which clears it when the interaction failed, so the EC 3 assembly that
  // stands in does get its summary.
  if (!document || run->interaction || run->blocks < 2) return;
  struct Entry {
    const char *format;
    double value, scale;
  };
  // The factors turn N mm into kNm and N into kN: M_j_Rd = 250000000 prints as 250.0 kNm. Each
  // format must take exactly one double; the entry with a null format is written separately
  // because its text also takes a string.
  const Entry entries[] = {{"M╬\\j,Rd╬r = %.1lf kNm  ", r->M_j_Rd, 1e-6},
                           {"N╬\\j,t,Rd╬r = %.1lf kN  ", r->N_j_t_Rd, 1e-3},
                           {"N╬\\j,c,Rd╬r = %.1lf kN  ", r->N_j_c_Rd, 1e-3},
                           {"V╬\\j,Rd╬r = %.1lf kN  ", r->V_j_Rd, 1e-3},
                           {"V╬\\j,b,Rd╬r = %.1lf kN  ", r->V_j_b_Rd, 1e-3},
                           {nullptr, r->V_wp_Rd_Joint, 1e-3},
                           {"V╬\\pl,Rd╬r = %.1lf kN  ", r->V_pl_Rd_Joint, 1e-3},
                           {"V╬\\ep,Rd╬r = %.1lf kN  ", r->V_ep_Rd, 1e-3},
                           {"V╬\\bw,Rd╬r = %.1lf kN  ", r->V_bw_Rd, 1e-3},
                           {"V╬\\cf,Rd╬r = %.1lf kN  ", r->V_cf_Rd, 1e-3}};
  // A first pass looks for a printable value so that the heading never appears above an empty
  // line.
  int any = 0;
  for (const Entry &e : entries)
    if (e.value > 0.001) any = 1;
  if (!any) return;
  Print_Resistance_Heading(run, "Gesamt");
  Print_OLI_Text(document, "%s", Line_Prefix);
  int on_line = 0;
  for (const Entry &e : entries) {
    if (e.value <= 0.001) continue;
    // The break comes before the seventh value, not after the sixth, so exactly six values leave
    // no empty line behind.
    if (on_line == 6) {
      Print_OLI_Text(document, "\n%s", Line_Prefix);
      on_line = 0;
    }
    if (e.format)
      Print_OLI_Text(document, e.format, e.value * e.scale);
    else
      Print_OLI_Text(document, "V╬\\wp,Rd╬r%s = %.1lf kN  ", "", e.value * e.scale);
    on_line++;
  }
  Print_OLI_Text(document, "\n");
  Add_OLI_Space_Before(0.3);
}

} // namespace

// The text goes through "%s", so a percent sign in it is printed as it stands; a null text gives
// an empty heading.
void Print_Resistance_Heading(const Joint_Resistance_Run *run, const char *text) {
  if (!run || !run->document) return;
  End_OLI_Text(run->document);
  Print_Heading(run->document, Heading_Level, "%s", text ? text : "");
  if (run->detail >= 1) Add_OLI_Space_Before(0.3);
}

// Text longer than OLI_TEXT_BUFFER is cut off, and a formatting error prints nothing. No line end
// is added, so the caller's format has to bring its own.
void Print_Governing_Note(const Joint_Resistance_Run *run, const char *format, ...) {
  if (!run || !run->document || !run->governing_lines || !format) return;
  char text[OLI_TEXT_BUFFER];
  va_list args;
  va_start(args, format);
  const int length = vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (length < 0) return;
  // The small size applies to this line only; the size found on entry is restored for the text
  // that follows.
  const int size = Get_OLI_Font_Size();
  Set_OLI_Font_Size(3);
  Print_OLI_Text(run->document, "%s%s", Line_Prefix, text);
  Set_OLI_Font_Size(size);
}

// Model and result must not be null and side must be a valid index, since nothing is checked here.
// The run only borrows these pointers, so they have to outlive it.
void Init_Joint_Resistance_Run(Joint_Resistance_Run *run, const Joint_Model *model, int side,
                               Side_Result *result, FILE *document, int detail) {
  *run = Joint_Resistance_Run{};
  run->model = model;
  run->geometry = &model->Geometry;
  run->side_data = &model->Geometry.Side[side];
  run->side = side;
  run->result = result;
  run->document = document;
  run->detail = detail;
  // Detail level 0 switches off the derivation and, through it, the governing lines, whatever the
  // output settings say.
  run->derivation = detail >= 1 && model->Output.intermediate_results != 0;
  run->governing_lines = run->derivation && model->Calculation_Scope == SCOPE_COMPLETE;
  run->interaction = run->side_data->Connection_Kind == CONNECTION_END_PLATE &&
                     model->Geometry.Interaction_Method == INTERACTION_MNV_CERFONTAINE;
  run->n = Clamp_Rows(model->Geometry.Rows_Individually ? result->n_r : result->n_t);
  run->bolt_limit = model->Geometry.Limit_Bolt_Resistance != 0 &&
                    Uses_High_Strength_Steel(&model->Geometry, side, 1) == 0;
}

int Calc_Bolt_Row_Resistances(const Joint_Model *model, int side, Side_Result *result,
                              FILE *document, int detail) {
  // Invalid arguments return 1 like a failed calculation, but result is left untouched.
  if (!model || !result || side < 0 || side >= SIDE_COUNT) return 1;
  Joint_Resistance_Run run;
  Init_Joint_Resistance_Run(&run, model, side, result, document, detail);
  const int kind = run.side_data->Connection_Kind;
  const int printed = Print_Web_Plate_Length(&run);
  Print_Interaction_Notes(&run, printed);

  // A welded beam splice skips bending and row shear and goes straight to the plate shear
  // resistances.
  const int welded_splice =
      kind == CONNECTION_WELDED && model->Geometry.Configuration == JOINT_BEAM_SPLICE;
  if (!welded_splice) {
    if (model->Component_Method != 0) Calc_Bending_Block(&run);
    // Row shear needs a bolted kind and at least one of the two bolt components computed. It
    // follows the bending step because it takes the rows' tension into account.
    if (model->Include_Shear != 0 && kind > CONNECTION_WELDED &&
        (Computed(result, COMPONENT_BOLTS_SHEAR) || Computed(result, COMPONENT_BOLTS_BEARING))) {
      Calc_Row_Shear_Resistances(&run);
      run.blocks++;
    }
  }
  Calc_Plate_Shear_Resistances(&run);
  // Has to come last, as it relies on the final block count and on the values stored by the steps
  // before it.
  Print_Summary(&run);
  return run.status;
}
