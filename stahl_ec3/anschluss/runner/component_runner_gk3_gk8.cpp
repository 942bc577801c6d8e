// The runner's set-up of the column web in transverse tension (3) and the
// beam web in tension (8): both take their effective widths from a T-stub
// component (4 at the column flange, 5 at the end plate) and are computed
// once per bolt row, per explicit group or for the one group of the side.
#include <cmath>
#include <cstdint>

#include "stahl_ec3/anschluss/components/gk3_column_web_tension.h"
#include "stahl_ec3/anschluss/components/gk8_beam_web_tension.h"
#include "stahl_ec3/anschluss/runner/basic_components_section.h"
#include "stahl_ec3/anschluss/runner/component_runner_steps.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

// What the row and group run of one web component reads and writes: the
// T-stub component's lengths, the partner of the group reduction, the
// result fields and the words of the listings.
struct Web_Tension_Run {
  Component_Run *run;
  int source;                 // the T-stub component, 4 or 5
  int source_computed;        // its bit is set
  int n;                      // rows of the side
  const double *l_eff_row;    // per row
  const double *partner_row;  // row values of the source
  const double *l_eff_group;  // per explicit group
  const int32_t *group_first; // rows from 0; -1 absent
  const int32_t *group_last;
  double l_eff_one_group; // the side's group
  double *F_row;
  double *F_group;
  double *F_value;
  const char *web;         // "eines Stützenstegs mit Querzug"
  const char *subscript;   // "wc"
  const char *no_row_text; // written when no row was computed; null: go on to the groups
  // COMPUTE of the component's record with the effective length l_eff.
  int (*compute)(void *record, double l_eff, FILE *document, int detail, double *F);
  void *record;
  double last_F; // the record's result after its last COMPUTE
};

int Compute_Gk3_With(void *record, double l_eff, FILE *document, int detail, double *F) {
  Gk3_Column_Web_Tension_Record *r = static_cast<Gk3_Column_Web_Tension_Record *>(record);
  r->l_eff_Gk4 = l_eff;
  const int status = Compute_Gk3_Column_Web_Tension(r, document, detail);
  *F = r->F_t_wc_Rd;
  return status;
}

int Compute_Gk8_With(void *record, double l_eff, FILE *document, int detail, double *F) {
  Gk8_Beam_Web_Tension_Record *r = static_cast<Gk8_Beam_Web_Tension_Record *>(record);
  r->b_eff_t_wb = l_eff;
  const int status = Compute_Gk8_Beam_Web_Tension(r, document, detail);
  *F = r->F_t_wb_Rd;
  return status;
}

// One COMPUTE of the row or group run: introduced by heading (null: none)
// and indented with the printing switch, silent at detail level 0.
int Compute_Indented(Web_Tension_Run &w, double l_eff, const char *heading, int number, double *F) {
  const Component_Run *run = w.run;
  FILE *document = run->detail != 0 ? run->document : nullptr;
  int status;
  if (!run->printing) {
    status = w.compute(w.record, l_eff, document, run->detail, F);
  } else {
    const double indent = Get_OLI_Indent();
    if (heading) {
      Print_OLI_Text(run->document, heading, Line_Prefix, number);
      Set_OLI_Indent(indent + 0.3);
    }
    status = w.compute(w.record, l_eff, document, run->detail, F);
    Set_OLI_Indent(indent);
  }
  w.last_F = *F;
  return status;
}

// The rows and groups of a bolted side (the side's tension rows, the
// skipped rows excluded); the status of the run, 1 when any COMPUTE failed.
int Run_Rows_And_Groups(Web_Tension_Run &w, const int *skip_row) {
  Component_Run *run = w.run;
  FILE *document = run->document;
  const int printing = run->printing;
  const Connection_Side &side = *run->side_data;
  const Side_Result &r = *run->result;
  int status = 0;

  // Every row considered individually.
  int rows_computed = 0;
  if (printing) Print_OLI_Text(document, "%s╬HFür jede einzelne Schraubenreihe:\n", Line_Prefix);
  for (int i = 0; i < w.n; ++i) {
    const double l_eff = w.source_computed ? w.l_eff_row[i] : 0.0;
    if (skip_row[i] || l_eff <= 0.001) continue;
    const char *heading = nullptr;
    if (w.n > 1) heading = run->detail != 1 ? "%s╬HReihe %d\n" : "%sReihe %d\n";
    double F = 0.0;
    if (Compute_Indented(w, l_eff, heading, i + 1, &F)) status = 1;
    w.F_row[i] = F;
    ++rows_computed;
  }
  if (document && rows_computed > 0) {
    Print_OLI_Text(document, "%s%sTragfähigkeit %s (je Schraubenreihe)╬r\n", Line_Prefix,
                   printing ? "╬H" : "", w.web);
    const double indent = Get_OLI_Indent();
    Set_OLI_Indent(indent + 0.3);
    for (int i = 0; i < w.n; ++i) {
      Print_OLI_Text(document, "%sF╬\\t,%s,Rd,%d╬r = %.2lf kN", Line_Prefix, w.subscript, i + 1,
                     w.F_row[i] * 0.001);
      if (w.source_computed && w.l_eff_row[i] > 0.01)
        Print_OLI_Text(document, ",  b╬\\eff,t,%s╬r = %.1lf mm  (s. Gk %d)", w.subscript,
                       w.l_eff_row[i], w.source);
      Print_OLI_Text(document, "\n");
    }
    Set_OLI_Indent(indent);
  }
  if (rows_computed == 0 && w.no_row_text) {
    if (document) Print_OLI_Text(document, "%s%s\n", Line_Prefix, w.no_row_text);
    return status;
  }

  // Groups only of two tension bolts in each row, or four-bolt rows that
  // all count the same pair of two.
  if (side.Bolts_Per_Row == 4) {
    int inner = -1;
    for (int i = 0; i < w.n; ++i) {
      if (r.Tension_Bolts_Row[i] == 0) continue;
      if (r.Tension_Bolts_Row[i] != 2) return status;
      if (inner < 0) inner = r.Row_Inner_Pair[i];
      if (r.Row_Inner_Pair[i] != inner) return status;
    }
  } else if (side.Bolts_Per_Row != 2) {
    return status;
  }

  const Joint_Geometry_Block &g = *run->geometry;
  if (g.Auto_Bolt_Groups && g.Group_Reference > 0) {
    int valid[RESULT_ROWS] = {};
    int any = 0;
    for (int j = 0; j < w.n - 1; ++j) {
      valid[j] = w.source_computed && w.l_eff_group[j] >= 0.001 && w.group_first[j] >= 0 &&
                 w.group_last[j] >= 0 && w.group_first[j] <= w.group_last[j] &&
                 w.group_last[j] < w.n;
      any |= valid[j];
    }
    if (!any) return status;
    for (int j = 0; j < w.n - 1; ++j) {
      if (!valid[j]) continue;
      if (printing) Add_OLI_Space_Before(0.3);
      double F = 0.0;
      if (Compute_Indented(w, w.l_eff_group[j], "%s╬HGruppe von Schraubenreihen, Gruppe %d:\n",
                           j + 1, &F))
        status = 1;
      *w.F_value = F;
      w.F_group[j] = F;
    }

    const int reduce = g.Group_Reference == 1;
    if (reduce) {
      // The running sum of the smaller row values of this component and
      // its source; an excess over a group's value is taken off the group's
      // rows from its last row upwards. The sum keeps what was taken off, so
      // that a later group only meets the excess of its own rows.
      double S = 0.0;
      int first_group = 1;
      for (int j = 0; j < w.n - 1; ++j) {
        if (!valid[j]) continue;
        const int first = w.group_first[j], last = w.group_last[j];
        for (int i = first_group ? first : last; i <= last; ++i)
          S += std::fmin(w.F_row[i], w.partner_row[i]);
        first_group = 0;
        double excess = S - w.F_group[j];
        for (int i = last; i >= first && excess > 0.0; --i) {
          const double v = std::fmax(std::fmin(w.F_row[i], w.partner_row[i]), 0.0);
          const double cut = std::fmin(excess, v);
          if (cut <= 0.0) continue;
          w.F_row[i] = v - cut;
          excess -= cut;
          S -= cut;
        }
      }
    }
    if (!document) return status;
    if (reduce) {
      Print_OLI_Text(document, "%s", Line_Prefix);
      if (printing) {
        Add_OLI_Space_Before(0.3);
        Print_OLI_Text(document, "╬H");
      }
      Print_OLI_Text(document,
                     "Tragfähigkeit %s (einschl. Schraubengruppen, mit Gk %d, je "
                     "Schraubenreihe):\n",
                     w.web, w.source);
      const double indent = Get_OLI_Indent();
      Set_OLI_Indent(indent + 0.3);
      Print_OLI_Text(document, "%s", Line_Prefix);
      for (int i = 0; i < w.n; ++i) {
        if (i > 0) Print_OLI_Text(document, i % 4 ? ",  " : "\n%s", Line_Prefix);
        Print_OLI_Text(document, "F╬\\t,%s,Rd,%d╬r = %.2lf kN", w.subscript, i + 1,
                       w.F_row[i] * 0.001);
      }
      Print_OLI_Text(document, "\n");
      Set_OLI_Indent(indent);
    } else {
      if (run->detail > 1) Add_OLI_Space_Before(0.3);
      Print_OLI_Text(document, "%s%sTragfähigkeiten %s (je Schraubengruppe):\n", Line_Prefix,
                     printing ? "╬H" : "", w.web);
      const double indent = Get_OLI_Indent();
      Set_OLI_Indent(indent + 0.3);
      for (int j = 0; j < w.n - 1; ++j) {
        if (!valid[j] || w.F_group[j] < 0.001) continue;
        Print_OLI_Text(document, "%sF╬\\t,%s,Rd,%d-%d╬r = %.2lf kN", Line_Prefix, w.subscript,
                       w.group_first[j] + 1, w.group_last[j] + 1, w.F_group[j] * 0.001);
        if (w.l_eff_group[j] > 0.01)
          Print_OLI_Text(document, ",  ▓b╬\\eff,t,%s╬r = %.1lf mm  (s. Gk %d)", w.subscript,
                         w.l_eff_group[j], w.source);
        Print_OLI_Text(document, "\n");
      }
      Set_OLI_Indent(indent);
    }
    return status;
  }

  // The one group of the side. Without a length nothing is computed and the
  // group takes the record's last value.
  const double l_eff = w.source_computed ? w.l_eff_one_group : 0.0;
  double F = w.last_F;
  if (l_eff > 0.001) {
    if (Compute_Indented(w, l_eff,
                         printing ? "%s╬HFür eine Gruppe von Schraubenreihen:\n" : nullptr, 0, &F))
      status = 1;
    if (document && run->detail == 0) {
      Print_OLI_Text(document, "%sTragfähigkeit %s (Schraubengruppe)╬r  \n", Line_Prefix, w.web);
      const double indent = Get_OLI_Indent();
      Set_OLI_Indent(indent + 0.3);
      Print_OLI_Text(document,
                     "%sF╬\\t,%s,Rd╬r = %.2lf kN,  b╬\\eff,t,%s╬r = %.1lf mm  (s. Gk %d)\n",
                     Line_Prefix, w.subscript, F * 0.001, w.subscript, l_eff, w.source);
      Set_OLI_Indent(indent);
    }
  }
  *w.F_value = F;
  w.F_group[0] = F;
  return status;
}

int Is_Computed(const Side_Result *result, int component) {
  return (static_cast<uint32_t>(result->Computed_Components) & Component_Bit(component)) != 0;
}

} // namespace

int Run_Gk3_Column_Web_Tension(Component_Run *run) {
  const Connection_Side &side = *run->side_data;
  const Column_Part &column = *run->column;
  const Profile_Record &c = column.Profile;
  Side_Result &R = *run->result;
  Side_Component_Results &k = R.Components;
  const int kind = side.Connection_Kind;

  int n = 0;
  if (kind == CONNECTION_END_PLATE) {
    n = Runner_Tension_Rows(run);
    if (n <= 0) {
      Print_Calculation_Not_Done(run->document,
                                 "keine Schrauben zur Zugkraftübertragung vorhanden");
      return 0;
    }
  } else if (kind == CONNECTION_FLANGE_ANGLES) {
    n = 1;
  }
  const int gk4 = Is_Computed(&R, 4);
  if (kind > 0 && !gk4) {
    Print_Component_Needed_For_Beff(run->document, 4);
    return 0;
  }

  Gk3_Column_Web_Tension_Record record;
  Init_Gk3_Column_Web_Tension(&record);
  record.genormt = 0;
  record.gamma_M0 = run->model->Safety_Factors.gamma_M0;
  record.d_c = c.d_w;
  record.t_wc = c.t_w;
  record.A_vc = Runner_Column_Shear_Area(run);
  record.Web_Material = c.material;
  record.beta = R.beta_j;
  record.Bolted = kind > 0;
  record.Profiles_Given = 0;
  record.l_eff_Gk4 = 0.0;
  for (int i = 0; gk4 && i < n; ++i)
    if (k.l_eff_Row[i] > 0.001) {
      record.l_eff_Gk4 = k.l_eff_Row[i];
      break;
    }
  record.t_fb =
      kind == CONNECTION_FLANGE_ANGLES ? side.Angle.t_fo : R.Side_Copy.Connection_Section.t_fo;
  record.a_b = Runner_Weld_Throat(&R.Flange_Weld_Top);
  record.t_fc = c.t_fu;
  double root_top = 0.0, root_bottom = 0.0, root_top_2 = 0.0, root_bottom_2 = 0.0;
  Get_Profile_Root_Sizes(&c, &root_top, &root_bottom, &root_top_2, &root_bottom_2);
  record.s_c = root_bottom;
  record.Column_End_Distance = R.Column_End_Distance;
  int32_t welds_counted = 0, weld_method = 0;
  Runner_Column_Web_Plates(run, &record.Web_Plate_Count, &record.Web_Plate, &record.a_s,
                           &welds_counted, &weld_method);
  record.Stiffeners_Present = 0;
  if (kind == CONNECTION_WELDED && R.Stiffener_At_Flange) {
    Find_Compression_Flange_Plate(run->geometry, run->side, R.Mirrored, &record.Stiffeners_Present,
                                  nullptr, nullptr, nullptr, &record.Stiffener_Plate);
    record.c_st = column.Stiffener_Cut_Out;
    record.a_st = column.Stiffener_Weld_Flange;
    if (run->geometry->Sides == SIDES_BOTH) {
      double spacings[4] = {};
      double t_st = column.Transverse_Stiffener.t;
      record.Stiffeners_Present =
          Get_Column_Stiffener_Spacings(&column, &R, run->side, R.Mirrored, spacings, &t_st) > 0;
    }
  }
  record.gamma_M2 = run->model->Safety_Factors.gamma_M2;
  record.Welds_Checked = run->geometry->Local_Weld_Resistance;
  record.Weld_Method = run->model->Weld_Method;
  Runner_Set_Filler_Metal(run, &record);

  int status = Prepare_Gk3_Column_Web_Tension(&record, run->document,
                                              run->model->Output.additional_information, nullptr);
  Draw_Runner_Sketch(run, &record, nullptr);
  if (status) return Runner_Data_Check_Failed(run, status, "");

  if (kind == CONNECTION_END_PLATE) {
    Web_Tension_Run w = {};
    w.run = run;
    w.source = 4;
    w.source_computed = gk4;
    w.n = n;
    w.l_eff_row = k.l_eff_Row;
    w.partner_row = k.F_t_fc_Rd_Row;
    w.l_eff_group = k.l_eff_Group;
    w.group_first = k.Column_Group_First;
    w.group_last = k.Column_Group_Last;
    w.l_eff_one_group = k.b_eff_Gk4;
    w.F_row = k.F_t_wc_Rd_Row;
    w.F_group = k.F_t_wc_Rd_Group;
    w.F_value = &k.F_t_wc_Rd;
    w.web = "eines Stützenstegs mit Querzug";
    w.subscript = "wc";
    w.compute = Compute_Gk3_With;
    w.record = &record;
    const int skip[RESULT_ROWS] = {};
    status = Run_Rows_And_Groups(w, skip);
  } else if (kind == CONNECTION_FLANGE_ANGLES) {
    record.l_eff_Gk4 = gk4 ? k.l_eff_Row[0] : 0.0;
    status = 0;
    if (record.l_eff_Gk4 > 0.001) {
      status = Compute_Gk3_Column_Web_Tension(&record, run->document, run->detail);
      k.F_t_wc_Rd = record.F_t_wc_Rd;
    }
  } else {
    status = Compute_Gk3_Column_Web_Tension(&record, run->document, run->detail);
    k.b_eff_t_wc = record.b_eff_t_wc;
    k.F_t_wc_Rd = record.F_t_wc_Rd;
  }
  R.Computed_Components |= Component_Bit(3);
  return status;
}

int Run_Gk8_Beam_Web_Tension(Component_Run *run) {
  Side_Result &R = *run->result;
  Side_Component_Results &k = R.Components;
  const Profile_Record &beam = R.Side_Copy.Connection_Section;

  const int n = Runner_Tension_Rows(run);
  if (n <= 0) {
    Print_Calculation_Not_Done(run->document, "keine Schrauben zur Zugkraftübertragung vorhanden");
    return 0;
  }
  const int gk5 = Is_Computed(&R, 5);
  if (!gk5) {
    Print_Component_Needed_For_Beff(run->document, 5);
    return 0;
  }
  // Rows in the overhangs of the end plate are not in the beam web.
  const int row_above = R.h_po > R.e_o;
  const int row_below = R.h_pu > R.e_u;

  Gk8_Beam_Web_Tension_Record record;
  Init_Gk8_Beam_Web_Tension(&record);
  record.genormt = 0;
  record.gamma_M0 = run->model->Safety_Factors.gamma_M0;
  record.t_wb = beam.t_w;
  record.Web_Material = beam.material;
  record.b_eff_t_wb = n > 1 && row_above ? k.l_eff_Row_Gk5[1] : k.l_eff_Row_Gk5[0];
  record.Web_Welds_Counted = run->geometry->Local_Weld_Resistance;
  if (record.Web_Welds_Counted) {
    record.Weld_Method = run->model->Weld_Method;
    record.a_w = Runner_Weld_Throat(&R.Web_Weld);
    record.gamma_M2 = run->model->Safety_Factors.gamma_M2;
  }
  Runner_Set_Filler_Metal(run, &record);

  int status = Prepare_Gk8_Beam_Web_Tension(&record, run->document,
                                            run->model->Output.additional_information, nullptr);
  Runner_Sketch_Layout layout = Default_Runner_Sketch_Layout(run);
  layout.x_shift = 1.2;
  Draw_Runner_Sketch(run, &record, &layout);
  if (status) return Runner_Data_Check_Failed(run, status, "");

  int skip[RESULT_ROWS] = {};
  if (row_above) skip[0] = 1;
  if (row_below && R.n_r >= 1 && R.n_r <= RESULT_ROWS) skip[R.n_r - 1] = 1;
  Web_Tension_Run w = {};
  w.run = run;
  w.source = 5;
  w.source_computed = gk5;
  w.n = n;
  w.l_eff_row = k.l_eff_Row_Gk5;
  w.partner_row = k.F_t_ep_Rd_Row;
  w.l_eff_group = k.l_eff_Groups_Gk5;
  w.group_first = k.End_Plate_Group_First;
  w.group_last = k.End_Plate_Group_Last;
  w.l_eff_one_group = k.l_eff_Group_Gk5;
  w.F_row = k.F_t_wb_Rd_Row;
  w.F_group = k.F_t_wb_Rd_Group;
  w.F_value = &k.F_t_wb_Rd;
  w.web = "eines Trägerstegs mit Zug";
  w.subscript = "wb";
  w.no_row_text = "keine Schraubenreihe zwischen den Trägerflanschen vorhanden";
  w.compute = Compute_Gk8_With;
  w.record = &record;
  status = Run_Rows_And_Groups(w, skip);
  R.Computed_Components |= Component_Bit(8);
  return status;
}
