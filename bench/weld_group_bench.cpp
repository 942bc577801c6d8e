// The weld group of an I-shaped member end as a line cross-section, silently
// (no document), as the flange-weld check calls it: I 300 x 200 x 10 x 20
// without roots, eight fillet welds a = 5 on their faces, S235 plate and
// member, γM2 1.25, under N 650 kN, M_y 100 kNm and V_z 260 kN together,
// by the simplified and by the directional method. Time per check.
// A set-up whose first call fails or computes no utilisation stops the
// benchmark with an error.
#include <benchmark/benchmark.h>

#include "connection_bench_util.h"
#include "material/stbmat.h"
#include "stahl_ec3/anschluss/checks/weld_group.h"
#include "stahl_ec3/profile/profile_values.h"

namespace {

void Make_Group(Weld_Group_Record *g, int method) {
  Init_Weld_Group_Record(g);
  Profile_Record *p = &g->profile;
  p->profile_class = PROFILE_CLASS_PARAMETRIC;
  p->type = PROFILE_TYPE_I;
  p->h = 300;
  p->b_fo = p->b_fu = 200;
  p->t_w = 10;
  p->t_fo = p->t_fu = 20;
  p->rolled = 1;
  Calc_Profile_Closed_Form_Values(p);
  p->y_s = -100.0; // centroid from the left edge
  p->material.grade = 0;
  Calc_Steel_Material_Design_Values(&p->material, 20, nullptr, 0, "");
  Make_Bench_Plate(&g->plate, 20, 0);
  g->gamma_M2 = 1.25;
  for (int i = 0; i < 8; i++) {
    g->a[i] = 5.0;
    g->number[i] = i + 1;
  }
  g->mode = 1;
  g->method = method;
  g->N_Ed = 650e3;
  g->M_y_Ed = 100e6;
  g->V_z_Ed = 260e3;
}

void BM_Weld_Group(benchmark::State &state) {
  Weld_Group_Record group;
  Make_Group(&group, (int)state.range(0));
  Weld_Group_Record work = group;
  if (Check_Weld_Group_Line_Section(&work, nullptr, 0, 0, 0, 0) != 0 || !(work.U_w > 0.001)) {
    state.SkipWithError("weld group check failed");
    return;
  }
  for (auto _ : state) {
    work = group;
    benchmark::DoNotOptimize(Check_Weld_Group_Line_Section(&work, nullptr, 0, 0, 0, 0));
    benchmark::DoNotOptimize(work.U_w);
  }
  state.SetLabel(state.range(0) ? "directional" : "simplified");
}

} // namespace

BENCHMARK(BM_Weld_Group)->Arg(0)->Arg(1);
