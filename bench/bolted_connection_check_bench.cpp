// The full check of one bolted connection, 10,000 calls each without a
// document: a slip-resistant M20 10.9 in categories C and E under the newer
// rules, an M20 8.8 anchor bolt with anchor plate in C25/30 concrete, and a
// pin in a fork under the newer rules (four load situations). Every call
// starts from the same filled record, as a caller does. The counters report
// the result, the flags and U_max of the last call.
#include <benchmark/benchmark.h>

#include "connection_bench_util.h"
#include "material/bolt.h"
#include "material/bolted_connection.h"
#include "material/bolted_connection_check.h"
#include "nad/nad_sets.h"
#include "stahl_ec3/olilist/oliverdict.h"

namespace {

void Make_Bolt(Bolted_Connection_Record *r, Safety_Factor_Record *safety, int kind, int size,
               int bolt_class, double t1, double t2) {
  Init_Bolted_Connection_Record(r);
  Bolt_Record &bolt = r->fastener;
  bolt.Kind = kind;
  bolt.Size_Index = size;
  bolt.Class_Index = bolt_class;
  Calc_Bolt_Record_Values(&bolt, nullptr, 0);
  Make_Bench_Plate(&r->plate_1, t1, BENCH_S235);
  Make_Bench_Plate(&r->plate_2, t2, BENCH_S235);
  r->safety = safety;
  r->design_load_switch = 1;
  r->summary_switch = 1;
}

// M20 10.9 preloaded slip-resistant, categories C and E, net section.
void Make_Category_C(Bolted_Connection_Record *r, Safety_Factor_Record *safety) {
  Make_Bolt(r, safety, BOLT_KIND_BOLT, 6, 6, 10.0, 10.0);
  r->fastener.Large_Key_Width = 1;
  r->fastener.Friction_Grip = 1;
  Calc_Bolt_Record_Values(&r->fastener, nullptr, 0);
  r->shear_category = BOLT_CATEGORY_C;
  r->tension_category = BOLT_CATEGORY_E;
  r->slip_class = 1;
  r->e1_1 = r->e1_2 = 40.0;
  r->e2_1 = r->e2_2 = 35.0;
  r->p1 = 70.0;
  r->net_area = 1500.0;
  r->F_Ed = 30000.0;
  r->sum_F_v_Ed = 120000.0;
  r->F_t_Ed = 50000.0;
}

// M20 8.8 anchor bolt with a 60 × 10 mm anchor plate, ℓ_e 100 mm, through a
// 20 mm steel plate into 600 mm of C25/30.
void Make_Anchor(Bolted_Connection_Record *r, Safety_Factor_Record *safety) {
  Make_Bolt(r, safety, BOLT_KIND_ANCHOR, 6, 5, 20.0, 600.0);
  Bolt_Record &bolt = r->fastener;
  bolt.Anchor_Plate = 1;
  bolt.Engagement_Length = 100.0;
  bolt.d_h = 60.0;
  bolt.t_h = 10.0;
  Calc_Bolt_Record_Values(&bolt, nullptr, 0);
  r->plate_2.material.grade = 8; // C25/30
  r->plate_2.material.design_fy = 25.0;
  r->e1_1 = r->e2_1 = 50.0;
  r->F_Ed = 16000.0;
  r->F_t_Ed = 16000.0;
}

// Pin d 60 in 61 mm holes through a 20 mm eye bar between two 14 mm plates.
void Make_Pin(Bolted_Connection_Record *r, Safety_Factor_Record *safety) {
  Init_Bolted_Connection_Record(r);
  Bolt_Record &pin = r->fastener;
  pin.Kind = BOLT_KIND_PIN;
  pin.Pin_Diameter = 60.0;
  pin.d0 = 61.0;
  pin.Material.design_fy = 340.0;
  pin.Material.design_fu = 420.0;
  Make_Bench_Plate(&r->plate_1, 20.0, BENCH_S235);
  Make_Bench_Plate(&r->plate_2, 14.0, BENCH_S235);
  r->shear_planes = 2;
  r->e1_1 = 100.0;
  r->e2_1 = 80.0;
  r->F_Ed = 300000.0;
  r->F_Ed_ser = 200000.0;
  r->design_load_switch = 1;
  r->summary_switch = 1;
  r->safety = safety;
}

void Run(benchmark::State &state, void (*make)(Bolted_Connection_Record *, Safety_Factor_Record *),
         int edition) {
  Safety_Factor_Record safety = Bench_All_Safety_Factors();
  // The concrete factors of the active annex: γc 1.5.
  NAD_EC2_Record *ec2 = Get_NAD_EC2_Record();
  if (ec2) {
    ec2->gamma_c[NAD_EC2_PERSISTENT] = 1.5;
    ec2->alpha_ct = 1.0;
  }
  const int saved = EC3_NAD_Version;
  EC3_NAD_Version = edition;
  Bolted_Connection_Record prototype, record;
  make(&prototype, &safety);
  int result = 0;
  for (auto _ : state) {
    record = prototype;
    result = Check_Bolted_Connection(&record, nullptr, 2);
    benchmark::DoNotOptimize(record);
  }
  EC3_NAD_Version = saved;
  state.counters["result"] = result;
  state.counters["flags"] = record.result_flags;
  state.counters["U_max"] = record.U_max;
}

void BM_Check_Category_C_Bolt(benchmark::State &state) {
  Run(state, Make_Category_C, 1);
}
void BM_Check_Anchor_Bolt(benchmark::State &state) {
  Run(state, Make_Anchor, 0);
}
void BM_Check_Pin(benchmark::State &state) {
  Run(state, Make_Pin, 1);
}

} // namespace

BENCHMARK(BM_Check_Category_C_Bolt)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Check_Anchor_Bolt)->Iterations(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Check_Pin)->Iterations(10000)->Unit(benchmark::kMicrosecond);
