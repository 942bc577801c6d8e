// The basic components one at a time, silently (no document), as the
// component runner calls them: each call fills a fresh copy of its record
// and runs PREPARE and COMPUTE.
// - T-stubs of the right end plate of tests/fixtures/joints/endplate_153_01.INP
//   (TRELIX_BENCH_JOINT names another file): its four bolt rows one by one
//   (the extension row, the row below the tension flange, the inner row, the
//   row above the compression flange) and the groups of rows 2-3 and 3-4;
//   their effective lengths and F_T,Rd.
// - Gk 9 plate 200 x 10 S235 (b_net 178) in tension and shear, Gk 10 two
//   M20 10.9 on 15 mm S235, Gk 11 two M20 8.8 with the thread in the shear
//   plane, Gk 12 2 x 3 M20 8.8 in 10 mm S235, Gk 19 fillet a 4, l 130.
// A set-up whose first call fails or computes no resistance stops the
// benchmark with an error, so that a broken component is never timed.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "connection_bench_util.h"
#include "joint_bench_util.h"
#include "material/bolt.h"
#include "material/plate.h"
#include "material/safety.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/gk10_bolts_tension.h"
#include "stahl_ec3/anschluss/gk11_bolts_shear.h"
#include "stahl_ec3/anschluss/gk12_plate_bearing.h"
#include "stahl_ec3/anschluss/gk19_weld.h"
#include "stahl_ec3/anschluss/gk9_plate.h"
#include "stahl_ec3/anschluss/joint_data_file.h"
#include "stahl_ec3/anschluss/joint_init.h"
#include "stahl_ec3/anschluss/joint_model.h"
#include "stahl_ec3/anschluss/t_stub.h"
#include "stahl_ec3/oliverdict.h"

namespace {

// ---- T-stubs of the end-plate side ----------------------------------------

// Weld legs in end-plate geometry: 0.8·√2·a.
double Weld_Leg(double a) {
  return 0.8 * sqrt(2.0) * a;
}

struct End_Plate_Stubs {
  Safety_Factor_Record safety;
  std::vector<T_Stub_Tension_Record> stubs;
  std::vector<int> kinds;
  double d_p = 0.0;
};

// The T-stubs of the right end plate of the joint; empty when the joint
// cannot be read or is no end plate with four rows of two bolts.
bool Build_End_Plate_Stubs(End_Plate_Stubs *out, std::string *label) {
  Prepare_Joint_Bench_Environment();
  const std::string path = Bench_Joint_Path();
  *label = path.substr(path.rfind('/') + 1);
  Joint_Model *model = new Joint_Model{};
  FILE *file = fopen(path.c_str(), "r");
  const int read = file ? Read_Joint_Data(file, model) : -1;
  if (file) fclose(file);
  bool ok = read == JOINT_READ_OK;
  const Connection_Side &s = model->Geometry.Right_Side();
  ok = ok && s.Connection_Kind == CONNECTION_END_PLATE && s.Row_Count == 4 && s.Bolts_Per_Row == 2;
  if (ok) {
    out->safety = Bench_All_Safety_Factors();
    Bolt_Record bolt;
    Copy_Bolt_Record(model->Uniform_Bolts ? &model->Bolt : &s.Bolt, &bolt);
    Calc_Bolt_Record_Values(&bolt, nullptr, 0);
    out->d_p = bolt.d_p;
    Plate_Record plate;
    Copy_Plate_Record(&s.End_Plate, &plate);
    Calc_Steel_Material_Design_Values(&plate.material, plate.t, nullptr, 0, "");

    const Profile_Record &beam = s.Beam;
    const double leg_flange = Weld_Leg(s.Weld_Flange_Top.a);
    const double leg_web = Weld_Leg(s.Weld_Web.a);
    // Rows from the upper plate edge; the flanges of the beam below h_p,o.
    double y[4] = {s.Edge_Eo, 0, 0, 0};
    for (int i = 1; i < 4; i++) y[i] = y[i - 1] + s.Row_Spacing[i - 1];
    const double top_flange_lower = s.End_Plate_Overhang_Top + beam.t_fo;
    const double bottom_flange_upper = s.End_Plate_Overhang_Top + beam.h - beam.t_fu;
    const double m_2_top = y[1] - top_flange_lower - leg_flange;
    const double m_2_bottom = bottom_flange_upper - y[3] - leg_flange;

    T_Stub_Tension_Record base;
    Init_T_Stub_Tension(&base);
    base.n_sr = 2;
    base.n_b = 1;
    base.Single_Row = 1;
    base.e = s.Edge_E2;
    base.b_p = plate.b;
    base.w = plate.b - 2.0 * s.Edge_E2;
    base.t_w = beam.t_w;
    // Two bolts per row: the flange weld is the beam's, not checked here.
    base.No_Weld_Check = 1;
    Copy_Plate_Record(&plate, &base.Flange_Plate);
    Copy_Bolt_Record(&bolt, &base.Bolt);
    base.Safety_Factors = &out->safety;
    base.Check_Mode = T_STUB_CHECK_ERROR;

    auto add = [&](T_Stub_Tension_Record stub, int kind) {
      stub.Stub_Kind = kind;
      stub.m_used =
          Calc_T_Stub_m(kind, plate.b, beam.t_w, leg_web, stub.e, stub.m_1, 0.0, nullptr, 0);
      stub.m = stub.m_used;
      stub.e_min = Calc_T_Stub_e_min(kind, plate.b, plate.b, stub.e, stub.e_1, nullptr, 0);
      out->stubs.push_back(stub);
      out->kinds.push_back(kind);
    };
    // Row 1 in the extension: m_x to the flange weld, e_x to the upper edge.
    T_Stub_Tension_Record row = base;
    row.m_1 = s.End_Plate_Overhang_Top - y[0] - leg_flange;
    row.e_1 = y[0];
    row.Free_Edge_Row = 1;
    add(row, T_STUB_EXTENSION);
    // Row 2 below the tension flange.
    row = base;
    row.Next_To_Stiffener = 1;
    row.Inner_Row = 1;
    row.m_2 = m_2_top;
    add(row, T_STUB_END_PLATE);
    // Row 3 between the flanges.
    row = base;
    row.Inner_Row = 1;
    add(row, T_STUB_END_PLATE);
    // Row 4 above the compression flange.
    row = base;
    row.Next_To_Stiffener = 1;
    row.Inner_Row = 1;
    row.m_2 = m_2_bottom;
    add(row, T_STUB_END_PLATE);
    // Groups of rows 2-3 and 3-4, each next to a flange.
    T_Stub_Tension_Record group = base;
    group.Single_Row = 0;
    group.n_b = 2;
    group.Next_To_Stiffener = 1;
    group.p = s.Row_Spacing[1];
    group.m_2 = m_2_top;
    add(group, T_STUB_END_PLATE);
    group.p = s.Row_Spacing[2];
    group.m_2 = m_2_bottom;
    add(group, T_STUB_END_PLATE);
  }
  Free_Joint_Model(model);
  delete model;
  return ok;
}

// Effective lengths and F_T,Rd of one T-stub from a fresh copy; 0 on success.
int Run_T_Stub(const T_Stub_Tension_Record &given, int kind, double d_p, double *F_T_Rd) {
  T_Stub_Tension_Record stub = given;
  int status = Calc_T_Stub_Effective_Lengths(&stub, kind, d_p, nullptr, 0);
  if (!status) status = Compute_T_Stub_Tension(&stub, nullptr, 0, 1);
  *F_T_Rd = stub.F_T_Rd;
  return status;
}

void BM_T_Stubs_End_Plate_Side(benchmark::State &state) {
  End_Plate_Stubs side;
  std::string label;
  if (!Build_End_Plate_Stubs(&side, &label)) {
    state.SkipWithError("the joint is no end plate with four rows of two bolts");
    return;
  }
  state.SetLabel(label);
  EC3_NAD_Version = static_cast<int>(state.range(0));
  const int count = static_cast<int>(side.stubs.size());
  for (int i = 0; i < count; i++) {
    double F = 0.0;
    if (Run_T_Stub(side.stubs[i], side.kinds[i], side.d_p, &F) || !(F > 0.001)) {
      state.SkipWithError(("T-stub " + std::to_string(i + 1) + " computes no resistance").c_str());
      return;
    }
  }
  for (auto _ : state) {
    double sum = 0.0;
    for (int i = 0; i < count; i++) {
      double F = 0.0;
      Run_T_Stub(side.stubs[i], side.kinds[i], side.d_p, &F);
      sum += F;
    }
    benchmark::DoNotOptimize(sum);
  }
  Set_Call_Counters(state, count);
  double sum = 0.0;
  for (int i = 0; i < count; i++) {
    double F = 0.0;
    Run_T_Stub(side.stubs[i], side.kinds[i], side.d_p, &F);
    sum += F;
  }
  // The sum of the F_T,Rd, kN: the same figure from run to run.
  state.counters["sum_F_T_Rd_kN"] = sum * 0.001;
  EC3_NAD_Version = 0;
}
BENCHMARK(BM_T_Stubs_End_Plate_Side)->Arg(0)->Arg(1)->ArgName("newer_rules");

// ---- Gk 9, 10, 11, 12, 19 --------------------------------------------------

// Runs PREPARE and COMPUTE of a component on a fresh copy of its record.
template <typename Record, typename Result>
int Run_Component(const Record &given, int (*prepare)(Record *, FILE *, int, int *),
                  int (*compute)(Record *, FILE *, int), Result result, double *value) {
  Record record = given;
  int status = prepare(&record, nullptr, 0, nullptr);
  if (!status) status = compute(&record, nullptr, 0);
  *value = result(record);
  return status;
}

template <typename Record, typename Result>
void Time_Component(benchmark::State &state, const Record &given,
                    int (*prepare)(Record *, FILE *, int, int *),
                    int (*compute)(Record *, FILE *, int), Result result) {
  Prepare_Joint_Bench_Environment();
  EC3_NAD_Version = 0;
  double value = 0.0;
  if (Run_Component(given, prepare, compute, result, &value) || !(value > 0.001)) {
    state.SkipWithError("the component computes no resistance");
    return;
  }
  for (auto _ : state) {
    Run_Component(given, prepare, compute, result, &value);
    benchmark::DoNotOptimize(value);
  }
  Set_Call_Counters(state, 1);
}

void Bench_Bolt(Bolt_Record *bolt, int size_index, int class_index) {
  Set_Bolt_Record_Defaults(bolt);
  bolt->Size_Index = size_index;
  bolt->Class_Index = class_index;
  bolt->Large_Key_Width = 0;
}

// Bolt table indices: M20, strength classes 8.8 and 10.9.
enum { BENCH_M20 = 6, BENCH_8_8 = 5, BENCH_10_9 = 6 };

void BM_Gk9_Plate(benchmark::State &state) {
  Gk9_Plate_Tension_Compression_Shear_Record plate;
  Init_Gk9_Plate_Tension_Compression_Shear(&plate);
  plate.gamma_M0 = 1.0;
  plate.gamma_M2 = 1.25;
  plate.t = 10;
  plate.b = 200;
  plate.b_net = 178;
  plate.Hole_Deduction = 1;
  plate.Tension = 1;
  plate.Shear = 1;
  Time_Component(state, plate, Prepare_Gk9_Plate_Tension_Compression_Shear,
                 Compute_Gk9_Plate_Tension_Compression_Shear,
                 [](const Gk9_Plate_Tension_Compression_Shear_Record &r) { return r.N_t_Rd; });
}
BENCHMARK(BM_Gk9_Plate);

void BM_Gk10_Bolts_Tension(benchmark::State &state) {
  Gk10_Bolts_Tension_Record bolts;
  Init_Gk10_Bolts_Tension(&bolts);
  Bench_Bolt(&bolts.Bolt, BENCH_M20, BENCH_10_9);
  bolts.Plate.t = 15;
  bolts.Plate.b = 200;
  bolts.gamma_M2 = 1.25;
  bolts.gamma_M7 = 1.1;
  bolts.n = 2;
  Time_Component(state, bolts, Prepare_Gk10_Bolts_Tension, Compute_Gk10_Bolts_Tension,
                 [](const Gk10_Bolts_Tension_Record &r) { return r.F_t_Rd_Sum; });
}
BENCHMARK(BM_Gk10_Bolts_Tension);

void BM_Gk11_Bolts_Shear(benchmark::State &state) {
  Gk11_Bolts_Shear_Record bolts;
  Init_Gk11_Bolts_Shear(&bolts);
  Bench_Bolt(&bolts.Bolt, BENCH_M20, BENCH_8_8);
  bolts.gamma_M2 = 1.25;
  bolts.gamma_M3 = 1.25;
  bolts.Thread_In_Shear_Plane = 4;
  bolts.n = 2;
  Time_Component(state, bolts, Prepare_Gk11_Bolts_Shear, Compute_Gk11_Bolts_Shear,
                 [](const Gk11_Bolts_Shear_Record &r) { return r.F_v_Rd_Sum; });
}
BENCHMARK(BM_Gk11_Bolts_Shear);

void BM_Gk12_Plate_Bearing(benchmark::State &state) {
  Gk12_Plate_Bearing_Record bearing;
  Init_Gk12_Plate_Bearing(&bearing);
  bearing.gamma_M2 = 1.25;
  Bench_Bolt(&bearing.Bolt, BENCH_M20, BENCH_8_8);
  bearing.Plate.t = 10.0;
  bearing.n_s1 = 2;
  bearing.n_s2 = 3;
  bearing.e1 = 40.0;
  bearing.p1 = 70.0;
  bearing.e2 = 35.0;
  bearing.p2 = 70.0;
  Time_Component(state, bearing, Prepare_Gk12_Plate_Bearing, Compute_Gk12_Plate_Bearing,
                 [](const Gk12_Plate_Bearing_Record &r) { return r.F_b_Rd_Sum; });
}
BENCHMARK(BM_Gk12_Plate_Bearing);

void BM_Gk19_Weld(benchmark::State &state) {
  Gk19_Weld_Record weld;
  Init_Gk19_Weld(&weld);
  weld.gamma_M2 = 1.25;
  weld.Weld.type = WELD_FILLET;
  weld.Weld.a = 4.0;
  weld.Weld.l_w = 130.0;
  weld.Weld.full_length = 1;
  weld.Plate_1.t = 10.0;
  weld.Plate_2.t = 20.0;
  Time_Component(state, weld, Prepare_Gk19_Weld, Compute_Gk19_Weld,
                 [](const Gk19_Weld_Record &r) { return r.F_w_Rd_Sum; });
}
BENCHMARK(BM_Gk19_Weld);

} // namespace
