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
// - The whole set of components of one joint side as the runner calls them
//   (INIT, fill, PREPARE, COMPUTE), in refresh mode at detail 2 into a
//   memory stream: an extended end plate IPE 500 on an HE 340 A with four
//   rows of M20 10.9 (Gk 1, 2, 3 and 4 per row and group, 5, 7, 8, 10, 11,
//   12, 19), and a welded haunched side (Gk 1, 2, 3, 4, 9, 19, 20). Time
//   per side.
// A set-up whose first call fails or computes no resistance stops the
// benchmark with an error, so that a broken component is never timed.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "connection_bench_util.h"
#include "joint_bench_util.h"
#include "material/bolt.h"
#include "material/plate.h"
#include "material/safety.h"
#include "material/weld.h"
#include "stahl_ec3/anschluss/components/gk10_bolts_tension.h"
#include "stahl_ec3/anschluss/components/gk11_bolts_shear.h"
#include "stahl_ec3/anschluss/components/gk12_plate_bearing.h"
#include "stahl_ec3/anschluss/components/gk19_weld.h"
#include "stahl_ec3/anschluss/components/gk1_column_web_panel.h"
#include "stahl_ec3/anschluss/components/gk20_haunched_beam.h"
#include "stahl_ec3/anschluss/components/gk2_column_web_compression.h"
#include "stahl_ec3/anschluss/components/gk3_column_web_tension.h"
#include "stahl_ec3/anschluss/components/gk4_column_flange.h"
#include "stahl_ec3/anschluss/components/gk5_end_plate.h"
#include "stahl_ec3/anschluss/components/gk7_beam_flange_compression.h"
#include "stahl_ec3/anschluss/components/gk8_beam_web_tension.h"
#include "stahl_ec3/anschluss/components/gk9_plate.h"
#include "stahl_ec3/anschluss/components/t_stub/t_stub.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "stahl_ec3/profile/profile_check.h"

namespace {

// ---- T-stubs of the end-plate side ----------------------------------------

// Weld legs in end-plate geometry: 0.8·√2·a.
double Weld_Leg(double a) {
  // A throat of 8 gives 0.8 · 1.414 · 8 = 9.05. The result is deducted from the distances between
  // a bolt row and the face of a flange, and handed to Calc_T_Stub_m for the web.
  return 0.8 * sqrt(2.0) * a;
}

// The T-stubs ready to compute: stubs[i] belongs to kinds[i], so both vectors grow together. Each
// stub points to the safety member of this same struct, which is why the struct is filled in place
// through a pointer; a copy of it would hold stubs that still point into the source.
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
  const int read = Read_Bench_Joint(path, model);
  bool ok = read == JOINT_READ_OK;
  const Connection_Side &s = model->Geometry.Right_Side();
  // The && chain leaves the fields of the side unread after a failed read. The test for four rows
  // also protects the code below, which uses y[0] to y[3] and three row spacings.
  ok = ok && s.Connection_Kind == CONNECTION_END_PLATE && s.Row_Count == 4 && s.Bolts_Per_Row == 2;
  if (ok) {
    out->safety = Bench_All_Safety_Factors();
    Bolt_Record bolt;
    // One bolt for the whole joint takes precedence over the bolt of the side. The work is done on
    // copies, so the model stays as it was read.
    Copy_Bolt_Record(model->Uniform_Bolts ? &model->Bolt : &s.Bolt, &bolt);
    Calc_Bolt_Record_Values(&bolt, nullptr, 0);
    // Kept beside the stubs because Calc_T_Stub_Effective_Lengths takes d_p as an argument of its
    // own.
    out->d_p = bolt.d_p;
    Plate_Record plate;
    Copy_Plate_Record(&s.End_Plate, &plate);
    Calc_Steel_Material_Design_Values(&plate.material, plate.t, nullptr, 0, "");

    const Profile_Record &beam = s.Beam;
    const double leg_flange = Weld_Leg(s.Weld_Flange_Top.a);
    const double leg_web = Weld_Leg(s.Weld_Web.a);
    // Rows from the upper plate edge; the flanges of the beam below h_p,o.
    double y[4] = {s.Edge_Eo, 0, 0, 0};
    // Running sum of the spacings: an edge distance of 50 with spacings 120, 90 and 90 puts the
    // rows at 50, 170, 260 and 350.
    for (int i = 1; i < 4; i++) y[i] = y[i - 1] + s.Row_Spacing[i - 1];
    // Both flange faces are measured from the upper plate edge like y, so they can be subtracted
    // directly. An overhang of 100 and a beam 500 deep with 16 mm flanges give 116 and 584. With a
    // leg of 9.05, row 2 at 170 then has m_2 = 170 - 116 - 9.05 = 44.95.
    const double top_flange_lower = s.End_Plate_Overhang_Top + beam.t_fo;
    const double bottom_flange_upper = s.End_Plate_Overhang_Top + beam.h - beam.t_fu;
    const double m_2_top = y[1] - top_flange_lower - leg_flange;
    const double m_2_bottom = bottom_flange_upper - y[3] - leg_flange;

    // Holds what the rows and groups have in common. Each case below starts from a copy of it and
    // sets only what differs.
    T_Stub_Tension_Record base;
    Init_T_Stub_Tension(&base);
    base.n_sr = 2;
    base.n_b = 1;
    base.Single_Row = 1;
    base.e = s.Edge_E2;
    base.b_p = plate.b;
    // Distance between the two bolts of a row: a plate 240 wide with edge distances of 50 leaves
    // 140.
    base.w = plate.b - 2.0 * s.Edge_E2;
    base.t_w = beam.t_w;
    // Two bolts per row: the flange weld is the beam's, not checked here.
    base.No_Weld_Check = 1;
    Copy_Plate_Record(&plate, &base.Flange_Plate);
    Copy_Bolt_Record(&bolt, &base.Bolt);
    base.Safety_Factors = &out->safety;
    base.Check_Mode = T_STUB_CHECK_ERROR;

    // Takes the stub by value, so the m and e_min written here do not reach the caller's record;
    // the group record below can be changed and added a second time. The kind goes into the stub
    // and into the parallel vector, because the effective lengths need it again as an argument.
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
    // For an overhang of 100, a row at 50 and a leg of 9.05 this is 40.95. It needs m_1 and e_1
    // set before add, which passes both on.
    row.m_1 = s.End_Plate_Overhang_Top - y[0] - leg_flange;
    row.e_1 = y[0];
    row.Free_Edge_Row = 1;
    add(row, T_STUB_EXTENSION);
    // Row 2 below the tension flange.
    row = base;
    // The assignment from base has just dropped the m_1, e_1 and Free_Edge_Row of the extension
    // row. Without it they would leak into this row.
    row.Next_To_Stiffener = 1;
    row.Inner_Row = 1;
    row.m_2 = m_2_top;
    add(row, T_STUB_END_PLATE);
    // Row 3 between the flanges.
    row = base;
    // No Next_To_Stiffener and no m_2: this row is treated as having no flange beside it.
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
    // A group spans two rows, hence n_b 2 with Single_Row off, and p is the spacing between its
    // rows: Row_Spacing[1] lies between rows 2 and 3.
    group.Single_Row = 0;
    group.n_b = 2;
    group.Next_To_Stiffener = 1;
    group.p = s.Row_Spacing[1];
    group.m_2 = m_2_top;
    add(group, T_STUB_END_PLATE);
    // Only the spacing and the distance to the flange change; the other group values carry over
    // from the first group.
    group.p = s.Row_Spacing[2];
    group.m_2 = m_2_bottom;
    add(group, T_STUB_END_PLATE);
  }
  // Reached whether or not the joint was suitable. The reference s and the beam point into the
  // model, so nothing may use them from here on; the stubs hold their own copies of plate and
  // bolt.
  Free_Joint_Model(model);
  delete model;
  return ok;
}

// Effective lengths and F_T,Rd of one T-stub from a fresh copy; 0 on success.
int Run_T_Stub(const T_Stub_Tension_Record &given, int kind, double d_p, double *F_T_Rd) {
  // Both steps write into the record, so a copy keeps the prototype unchanged and gives each timed
  // pass the same work.
  T_Stub_Tension_Record stub = given;
  // The lengths go into the copy that Compute_T_Stub_Tension then reads, which fixes the order. A
  // non-zero status skips the second step, and the caller then gets whatever F_T_Rd the record
  // holds.
  int status = Calc_T_Stub_Effective_Lengths(&stub, kind, d_p, nullptr, 0);
  if (!status) status = Compute_T_Stub_Tension(&stub, nullptr, 0, 1);
  *F_T_Rd = stub.F_T_Rd;
  return status;
}

// Goes through the stubs once with checks, then times them without checks. One iteration covers
// all stubs of the side, the four single rows and the two groups.
void BM_T_Stubs_End_Plate_Side(benchmark::State &state) {
  End_Plate_Stubs side;
  std::string label;
  if (!Build_End_Plate_Stubs(&side, &label)) {
    state.SkipWithError("the joint is no end plate with four rows of two bolts");
    return;
  }
  state.SetLabel(label);
  // Set before the trial run, so that the stubs are checked under the same rules as they are
  // timed.
  EC3_NAD_Version = static_cast<int>(state.range(0));
  const int count = static_cast<int>(side.stubs.size());
  for (int i = 0; i < count; i++) {
    double F = 0.0;
    // Written as !(F > 0.001) rather than F <= 0.001 so that a NaN is rejected too.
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
  // The sum of the timed loop is local to an iteration, so it is formed once more outside the
  // timing for the counter.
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
  // The copy is part of the timed work. PREPARE and COMPUTE change the record, and reusing it
  // would let a pass start from the results of the one before.
  Record record = given;
  int status = prepare(&record, nullptr, 0, nullptr);
  // COMPUTE relies on what PREPARE put into the record, so it is skipped when PREPARE reports an
  // error.
  if (!status) status = compute(&record, nullptr, 0);
  *value = result(record);
  return status;
}

// Shared frame of the single-component benchmarks. The caller supplies a filled record, the two
// steps and a small function that picks the resistance out of the record; that value alone decides
// whether the set-up counts as working. The trial run comes after the environment and the edition
// are set, so it sees the same conditions as the timed loop.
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

// Sets the table choice only, on top of the defaults, which must come first as they would
// overwrite it. Values derived from the table are not filled here: Time_Side calls
// Calc_Bolt_Record_Values afterwards for the bolt that its components share.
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
  // The gross width less 22: 200 - 22 = 178. It has to follow when b is changed, as nothing here
  // derives it.
  plate.b_net = 178;
  plate.Hole_Deduction = 1;
  // Tension and shear are both requested, but the function passed below returns N_t_Rd, so only
  // the tension resistance guards this set-up.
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
  // Two by three bolts, six in all; the resistance read below is F_b_Rd_Sum.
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

// ---- The components of one side ---------------------------------------------

// A rolled I section h x b x t_w x t_f, root r, S235, checked.
Profile_Record Bench_I_Profile(double h, double b, double t_w, double t_f, double r) {
  Profile_Record p;
  Init_Profile_Record(&p);
  p.profile_class = PROFILE_CLASS_PARAMETRIC;
  p.type = PROFILE_TYPE_I;
  p.h = h;
  p.b_fo = p.b_fu = b;
  p.t_w = t_w;
  p.t_fo = p.t_fu = t_f;
  p.rolled = 1;
  p.r_o = p.r_u = r;
  // Comes last because the check needs the complete dimensions. A dimension changed afterwards
  // would call for another check.
  Check_Profile_Record(&p, nullptr, 0, nullptr);
  return p;
}

// One component call: INIT, fill, PREPARE, COMPUTE into the document; the
// status and the resistance (N) that the runner hands on.
struct Side_Call {
  // Not owned, so it has to be a string literal or live as long as the call. Time_Side also uses
  // it as the key of a counter: two calls of the same name in one list would share one entry.
  const char *name;
  // Takes the document, or null for a silent run, writes the resistance through the second
  // argument and returns the status, 0 for success. What the component needs beyond that is
  // captured when the call is made.
  std::function<int(FILE *, double *)> run;
};

// Callers name Record explicitly, because a lambda passed for fill is not a std::function and the
// compiler could not deduce the type from it. INIT must precede fill, as it would wipe the values;
// PREPARE gets 0 where COMPUTE gets detail 2.
template <typename Record>
int Run_Side_Component(Record *r, void (*init)(Record *), const std::function<void(Record *)> &fill,
                       int (*prepare)(Record *, FILE *, int, int *),
                       int (*compute)(Record *, FILE *, int), FILE *document) {
  init(r);
  fill(r);
  int status = prepare(r, document, 0, nullptr);
  if (!status) status = compute(r, document, 2);
  return status;
}

// Inputs and hand-over values of one side. The calls hold a pointer to it, so it must outlive
// them, and a change made here shows in the next run of a call. The two lengths are 0 until the
// component that yields them has run, which makes the order of the call list matter.
struct Side_Data {
  Profile_Record column, beam;
  Bolt_Record bolt;
  double l_eff_Gk4 = 0.0; // handed from Gk 4 to Gk 3
  double l_eff_Gk5 = 0.0; // handed from Gk 5 to Gk 8
};

// The column side shared by both sides: HE 340 A S235.
void Fill_Gk1(Gk1_Column_Web_Panel_Shear_Record *r, const Side_Data &d, int bolted) {
  r->gamma_M0 = 1.0;
  r->gamma_M2 = 1.25;
  r->Profiles_Given = 1;
  r->Column_Profile = d.column;
  r->Beam_Profile = d.beam;
  r->Bolted = bolted;
  r->h_r = 400;
}

// Takes the thickness of the lower beam flange, t_fu, where Gk 3 takes the upper one, t_fo:
// compression acts at the bottom and tension at the top. The benchmark beam has equal flanges, so
// both are 16 here.
void Fill_Gk2(Gk2_Column_Web_Compression_Record *r, const Side_Data &d, int kind) {
  r->gamma_M0 = 1.0;
  r->gamma_M1 = 1.1;
  r->gamma_M2 = 1.25;
  r->beta = 1.0;
  r->Profile_Given = 1;
  r->Column_Profile = d.column;
  r->Connection_Kind = kind;
  r->t_fb = d.beam.t_fu;
  r->a_b = 8;
  r->s_p = 40;
}

void Fill_Gk3(Gk3_Column_Web_Tension_Record *r, const Side_Data &d, int bolted) {
  r->gamma_M0 = 1.0;
  r->gamma_M2 = 1.25;
  r->beta = 1.0;
  r->Profiles_Given = 1;
  r->Column_Profile = d.column;
  r->Bolted = bolted;
  r->t_fb = d.beam.t_fo;
  r->a_b = 8;
  // Filled by Gk 4 on the bolted side. On the welded side no call writes it, so it stays 0 there.
  r->l_eff_Gk4 = d.l_eff_Gk4;
}

void Fill_Gk4(Gk4_Column_Flange_Bending_Record *r, const Side_Data &d, int kind) {
  r->gamma_M0 = 1.0;
  r->gamma_M2 = 1.25;
  r->gamma_M7 = 1.1;
  r->Profiles_Given = 1;
  r->Column_Profile = d.column;
  r->Column_Flange.l = 1000;
  r->Connection_Kind = kind;
  // The welded case needs only the beam flange, as a plate 200 wide and 16 thick, and its weld.
  // The return leaves the bolt and row fields as INIT set them.
  if (kind == GK4_WELDED) {
    r->Beam_Flange.t = d.beam.t_fo;
    r->Beam_Flange.b = d.beam.b_fo;
    r->Beam_Flange.l = d.beam.b_fo;
    r->a_f = 10;
    return;
  }
  Copy_Bolt_Record(&d.bolt, &r->Bolt);
  r->Row_Count = r->Tension_Row_Count = 4;
  r->Bolts_Per_Row = 2;
  for (int i = 0; i < 4; i++) r->Row_Bolts[i] = 2;
  // Three spacings for four rows. Fill_Gk5 repeats them in p_rows, and the two must agree for
  // column flange and end plate to describe the same bolts.
  r->p[0] = 120;
  r->p[1] = r->p[2] = 90;
  // Follows from the bolt distance of 140: (300 - 140) / 2 = 80 on the column flange. The end
  // plate gives the same distance with 240 - 2 · 50, and Gk 12 uses it as p2. These figures are
  // literals and have to be changed together.
  r->e = 80;
  r->b_ep = 240;
  r->t_ep = 20;
  r->Bolt_Groups = 1;
  r->Group_Mode = 1;
}

void Fill_Gk5(Gk5_End_Plate_Bending_Record *r, const Side_Data &d) {
  r->gamma_M0 = 1.0;
  r->gamma_M2 = 1.25;
  r->gamma_M7 = 1.1;
  r->End_Plate.t = 20;
  r->End_Plate.b = 240;
  // Length 620 covers the overhang of 100, the beam depth of 500 and 20 below the beam.
  r->End_Plate.l = 620;
  r->Row_Count = r->Tension_Row_Count = 4;
  Copy_Bolt_Record(&d.bolt, &r->Bolt);
  // Row 1 lies 50 from the upper edge, inside the overhang of 100. Row 2 follows at 50 + 120 =
  // 170, below the flange that ends at 116.
  r->e_o = 50;
  r->p_rows[0] = 120;
  r->p_rows[1] = r->p_rows[2] = 90;
  r->e_2 = 50;
  r->Profiles_Given = 1;
  r->Beam_Profile = d.beam;
  r->a_f = 8;
  r->a_w = 5;
  r->h_po = 100;
  r->b_fc = d.column.b_fo;
  r->t_fc = d.column.t_fo;
  r->Bolts_Per_Row = 2;
  for (int i = 0; i < 4; i++) r->Row_Bolt_Count[i] = 2;
  r->Groups_Individually = 1;
  r->Group_Result_Mode = 1;
}

void Fill_Gk8(Gk8_Beam_Web_Tension_Record *r, const Side_Data &d) {
  r->gamma_M0 = 1.0;
  r->gamma_M2 = 1.25;
  r->Profiles_Given = 1;
  r->Beam_Profile = d.beam;
  // The length that Gk 5 found for row 2; 0 if Gk 5 has not run before.
  r->b_eff_t_wb = d.l_eff_Gk5;
  r->a_w = 5;
}

void Fill_Gk19(Gk19_Weld_Record *r, double a, double l_w, double t_1, double t_2) {
  r->gamma_M2 = 1.25;
  r->Weld.type = WELD_FILLET;
  r->Weld.a = a;
  r->Weld.l_w = l_w;
  r->Weld.full_length = 1;
  r->Plate_1.t = t_1;
  r->Plate_2.t = t_2;
}

// The calls both sides share.
Side_Call Gk1_Call(Side_Data *d, int bolted) {
  return {"Gk 1", [d, bolted](FILE *doc, double *R) {
            Gk1_Column_Web_Panel_Shear_Record r;
            const int status = Run_Side_Component<Gk1_Column_Web_Panel_Shear_Record>(
                &r, Init_Gk1_Column_Web_Panel_Shear,
                [d, bolted](Gk1_Column_Web_Panel_Shear_Record *x) { Fill_Gk1(x, *d, bolted); },
                Prepare_Gk1_Column_Web_Panel_Shear, Compute_Gk1_Column_Web_Panel_Shear, doc);
            *R = r.V_wp_Rd;
            return status;
          }};
}

Side_Call Gk2_Call(Side_Data *d, int kind) {
  return {"Gk 2", [d, kind](FILE *doc, double *R) {
            Gk2_Column_Web_Compression_Record r;
            const int status = Run_Side_Component<Gk2_Column_Web_Compression_Record>(
                &r, Init_Gk2_Column_Web_Compression,
                [d, kind](Gk2_Column_Web_Compression_Record *x) { Fill_Gk2(x, *d, kind); },
                Prepare_Gk2_Column_Web_Compression, Compute_Gk2_Column_Web_Compression, doc);
            *R = r.F_c_wc_Rd;
            return status;
          }};
}

Side_Call Gk3_Call(Side_Data *d, int bolted) {
  return {"Gk 3", [d, bolted](FILE *doc, double *R) {
            Gk3_Column_Web_Tension_Record r;
            const int status = Run_Side_Component<Gk3_Column_Web_Tension_Record>(
                &r, Init_Gk3_Column_Web_Tension,
                [d, bolted](Gk3_Column_Web_Tension_Record *x) { Fill_Gk3(x, *d, bolted); },
                Prepare_Gk3_Column_Web_Tension, Compute_Gk3_Column_Web_Tension, doc);
            *R = r.F_t_wc_Rd;
            return status;
          }};
}

// A fillet weld of throat a and length l between plates t_1 and t_2.
Side_Call Gk19_Call(double a, double l, double t_1, double t_2) {
  // The dimensions are captured by value because the returned call outlives this function. The
  // inner lambda may capture by reference, as it is used up before Run_Side_Component returns.
  return {"Gk 19", [a, l, t_1, t_2](FILE *doc, double *R) {
            Gk19_Weld_Record r;
            const int status = Run_Side_Component<Gk19_Weld_Record>(
                &r, Init_Gk19_Weld, [&](Gk19_Weld_Record *x) { Fill_Gk19(x, a, l, t_1, t_2); },
                Prepare_Gk19_Weld, Compute_Gk19_Weld, doc);
            *R = r.F_w_Rd_Sum;
            return status;
          }};
}

// The bolted side in the order the runner needs: Gk 4 before Gk 3 and Gk 5 before Gk 8, since the
// first of each pair writes an effective length into Side_Data that the second reads. Moving a
// consumer ahead would hand it 0 in the first pass.
std::vector<Side_Call> End_Plate_Side_Calls(Side_Data *d) {
  std::vector<Side_Call> calls;
  calls.push_back(Gk1_Call(d, 1));
  calls.push_back(Gk2_Call(d, GK2_END_PLATE));
  calls.push_back(
      {"Gk 4", [d](FILE *doc, double *R) {
         Gk4_Column_Flange_Bending_Record r;
         const int status = Run_Side_Component<Gk4_Column_Flange_Bending_Record>(
             &r, Init_Gk4_Column_Flange_Bending,
             [d](Gk4_Column_Flange_Bending_Record *x) { Fill_Gk4(x, *d, GK4_END_PLATE); },
             Prepare_Gk4_Column_Flange_Bending, Compute_Gk4_Column_Flange_Bending, doc);
         // Index 0 is the row in the extension; its length and its resistance stand for the
         // component.
         d->l_eff_Gk4 = r.l_eff_Row[0];
         *R = r.F_t_fc_Rd_Row[0];
         return status;
       }});
  calls.push_back(Gk3_Call(d, 1));
  calls.push_back({"Gk 5", [d](FILE *doc, double *R) {
                     Gk5_End_Plate_Bending_Record r;
                     const int status = Run_Side_Component<Gk5_End_Plate_Bending_Record>(
                         &r, Init_Gk5_End_Plate_Bending,
                         [d](Gk5_End_Plate_Bending_Record *x) { Fill_Gk5(x, *d); },
                         Prepare_Gk5_End_Plate_Bending, Compute_Gk5_End_Plate_Bending, doc);
                     // Index 1 is row 2, the first row below the tension flange and so the first
                     // one beside the beam web, which Gk 8 checks.
                     d->l_eff_Gk5 = r.l_eff_Row[1];
                     *R = r.F_ep_Rd_Row[1];
                     return status;
                   }});
  calls.push_back({"Gk 7", [d](FILE *doc, double *R) {
                     Gk7_Beam_Flange_Web_Compression_Record r;
                     const int status = Run_Side_Component<Gk7_Beam_Flange_Web_Compression_Record>(
                         &r, Init_Gk7_Beam_Flange_Web_Compression,
                         [d](Gk7_Beam_Flange_Web_Compression_Record *x) {
                           x->gamma_M0 = 1.0;
                           x->gamma_M2 = 1.25;
                           x->Section_Class = 1;
                           x->Profile_Given = 1;
                           x->Beam_Profile = d->beam;
                         },
                         Prepare_Gk7_Beam_Flange_Web_Compression,
                         Compute_Gk7_Beam_Flange_Web_Compression, doc);
                     *R = r.F_c_fb_Rd;
                     return status;
                   }});
  calls.push_back({"Gk 8", [d](FILE *doc, double *R) {
                     Gk8_Beam_Web_Tension_Record r;
                     const int status = Run_Side_Component<Gk8_Beam_Web_Tension_Record>(
                         &r, Init_Gk8_Beam_Web_Tension,
                         [d](Gk8_Beam_Web_Tension_Record *x) { Fill_Gk8(x, *d); },
                         Prepare_Gk8_Beam_Web_Tension, Compute_Gk8_Beam_Web_Tension, doc);
                     *R = r.F_t_wb_Rd;
                     return status;
                   }});
  calls.push_back({"Gk 10", [d](FILE *doc, double *R) {
                     Gk10_Bolts_Tension_Record r;
                     const int status = Run_Side_Component<Gk10_Bolts_Tension_Record>(
                         &r, Init_Gk10_Bolts_Tension,
                         [d](Gk10_Bolts_Tension_Record *x) {
                           Copy_Bolt_Record(&d->bolt, &x->Bolt);
                           x->Plate.t = 20;
                           x->Plate.b = 240;
                           x->gamma_M2 = 1.25;
                           x->gamma_M7 = 1.1;
                           // All bolts of the side: four rows of two. Gk 11 uses the same count
                           // and Gk 12 forms it as 4 by 2.
                           x->n = 8;
                         },
                         Prepare_Gk10_Bolts_Tension, Compute_Gk10_Bolts_Tension, doc);
                     *R = r.F_t_Rd_Sum;
                     return status;
                   }});
  calls.push_back({"Gk 11", [d](FILE *doc, double *R) {
                     Gk11_Bolts_Shear_Record r;
                     const int status = Run_Side_Component<Gk11_Bolts_Shear_Record>(
                         &r, Init_Gk11_Bolts_Shear,
                         [d](Gk11_Bolts_Shear_Record *x) {
                           Copy_Bolt_Record(&d->bolt, &x->Bolt);
                           x->gamma_M2 = 1.25;
                           x->gamma_M3 = 1.25;
                           x->Thread_In_Shear_Plane = 4;
                           x->n = 8;
                         },
                         Prepare_Gk11_Bolts_Shear, Compute_Gk11_Bolts_Shear, doc);
                     *R = r.F_v_Rd_Sum;
                     return status;
                   }});
  calls.push_back({"Gk 12", [d](FILE *doc, double *R) {
                     Gk12_Plate_Bearing_Record r;
                     const int status = Run_Side_Component<Gk12_Plate_Bearing_Record>(
                         &r, Init_Gk12_Plate_Bearing,
                         [d](Gk12_Plate_Bearing_Record *x) {
                           x->gamma_M2 = 1.25;
                           Copy_Bolt_Record(&d->bolt, &x->Bolt);
                           x->Plate.t = 20;
                           x->n_s1 = 4;
                           x->n_s2 = 2;
                           x->e1 = 50;
                           // One spacing stands for all rows, the smaller of 120 and 90.
                           x->p1 = 90;
                           x->e2 = 50;
                           x->p2 = 140;
                         },
                         Prepare_Gk12_Plate_Bearing, Compute_Gk12_Plate_Bearing, doc);
                     *R = r.F_b_Rd_Sum;
                     return status;
                   }});
  // The weld of a beam flange: 200 long like the flange is wide, between the 20 mm end plate and
  // the 16 mm flange.
  calls.push_back(Gk19_Call(8, 200, 20, 16));
  return calls;
}

std::vector<Side_Call> Welded_Side_Calls(Side_Data *d) {
  std::vector<Side_Call> calls;
  calls.push_back(Gk1_Call(d, 0));
  calls.push_back(Gk2_Call(d, GK2_WELDED_FLANGE));
  // Runs ahead of Gk 4, unlike on the bolted side: the welded Gk 4 hands no length on, so their
  // order carries no data.
  calls.push_back(Gk3_Call(d, 0));
  calls.push_back({"Gk 4", [d](FILE *doc, double *R) {
                     Gk4_Column_Flange_Bending_Record r;
                     const int status = Run_Side_Component<Gk4_Column_Flange_Bending_Record>(
                         &r, Init_Gk4_Column_Flange_Bending,
                         [d](Gk4_Column_Flange_Bending_Record *x) { Fill_Gk4(x, *d, GK4_WELDED); },
                         Prepare_Gk4_Column_Flange_Bending, Compute_Gk4_Column_Flange_Bending, doc);
                     *R = r.F_t_fc_Rd;
                     return status;
                   }});
  calls.push_back({"Gk 9", [](FILE *doc, double *R) {
                     Gk9_Plate_Tension_Compression_Shear_Record r;
                     const int status =
                         Run_Side_Component<Gk9_Plate_Tension_Compression_Shear_Record>(
                             &r, Init_Gk9_Plate_Tension_Compression_Shear,
                             [](Gk9_Plate_Tension_Compression_Shear_Record *x) {
                               // The haunch flange 200 x 16 in compression.
                               x->gamma_M0 = 1.0;
                               x->gamma_M2 = 1.25;
                               // The same haunch flange as t_fv and b_fv in Gk 20 below.
                               x->t = 16;
                               x->b = 200;
                               x->Compression = 1;
                               x->Section_Class = 1;
                             },
                             Prepare_Gk9_Plate_Tension_Compression_Shear,
                             Compute_Gk9_Plate_Tension_Compression_Shear, doc);
                     *R = r.N_c_Rd;
                     return status;
                   }});
  // Joins the 16.5 mm column flange to the 10.2 mm beam web over a length of 400.
  calls.push_back(Gk19_Call(6, 400, 16.5, 10.2));
  calls.push_back({"Gk 20", [d](FILE *doc, double *R) {
                     Gk20_Haunched_Beam_Compression_Record r;
                     const int status = Run_Side_Component<Gk20_Haunched_Beam_Compression_Record>(
                         &r, Init_Gk20_Haunched_Beam_Compression,
                         [d](Gk20_Haunched_Beam_Compression_Record *x) {
                           // A haunch 1000 long, 500 deep (cut from an IPE 500) under the beam.
                           x->gamma_M0 = 1.0;
                           x->gamma_M1 = 1.1;
                           x->gamma_M2 = 1.25;
                           x->Check_Beam_Web = 1;
                           x->Check_Haunch_Flange = 1;
                           x->Beam_Profile_Given = 1;
                           x->Beam_Profile = d->beam;
                           // Web 10.2 and flange 200 x 16 equal those of the beam, as the haunch
                           // is cut from the same section; s_v and s_b equal its root radius of
                           // 21.
                           x->t_wv = 10.2;
                           x->b_fv = 200;
                           x->t_fv = 16;
                           x->L_v = 1000;
                           x->s_v = 21;
                           x->s_b = 21;
                           // The slope of the haunch in degrees: atan(0.5) is 0.4636 rad, or
                           // 26.57.
                           x->alpha_v = atan(500.0 / 1000.0) * 180.0 / M_PI;
                           x->Haunch_Flange_Class = 1;
                           x->Welds_Present = 1;
                           x->a_f = 10;
                           x->Check_Conditions = 0;
                         },
                         Prepare_Gk20_Haunched_Beam_Compression,
                         Compute_Gk20_Haunched_Beam_Compression, doc);
                     *R = r.F_c_v_Rd;
                     return status;
                   }});
  return calls;
}

// All calls of the side into one memory stream, rewound for each pass.
int Run_Side(std::vector<Side_Call> &calls, FILE *document, int *failed) {
  // Each pass overwrites the list of the one before, so the stream does not grow with the number
  // of iterations.
  if (document) fseek(document, 0, SEEK_SET);
  for (size_t i = 0; i < calls.size(); i++) {
    double R = 0.0;
    // Stops at the first call that fails or yields no resistance, NaN included, and reports its
    // index. On success *failed keeps its value.
    if (calls[i].run(document, &R) || !(R > 0.001)) {
      *failed = (int)i;
      return 1;
    }
  }
  return 0;
}

// Builds the side, proves it with one pass into the stream, times whole passes and then measures
// each component alone. The calls returned by make point to the local d, so they are of use within
// this function only.
void Time_Side(benchmark::State &state, std::vector<Side_Call> (*make)(Side_Data *)) {
  Prepare_Joint_Bench_Environment();
  EC3_NAD_Version = 0;
  Side_Data d;
  d.column = Bench_I_Profile(330, 300, 9.5, 16.5, 27); // HE 340 A
  d.beam = Bench_I_Profile(500, 200, 10.2, 16, 21);    // IPE 500
  Bench_Bolt(&d.bolt, BENCH_M20, BENCH_10_9);
  // The components copy this bolt as it stands, so its derived values must be in place before the
  // first call runs.
  Calc_Bolt_Record_Values(&d.bolt, nullptr, 0);
  std::vector<Side_Call> calls = make(&d);
  char *buffer = nullptr;
  size_t size = 0;
  FILE *document = open_memstream(&buffer, &size);
  // Stays -1 when the stream could not be opened, which lets the error text below tell that case
  // from a failing component.
  int failed = -1;
  // This trial pass writes the list in both modes. In silent mode it is the only full pass into
  // the stream, and the byte count below comes from it.
  if (!document || Run_Side(calls, document, &failed)) {
    // The stream is closed before its buffer is freed, because closing still updates the buffer;
    // freeing a null pointer does nothing.
    if (document) fclose(document);
    free(buffer);
    const std::string name = failed >= 0 ? calls[failed].name : "the stream";
    state.SkipWithError((name + " computes no resistance").c_str());
    return;
  }
  // Argument 0: silent, as the results register runs it; 1: at detail 2
  // into the list.
  FILE *list_document = state.range(0) ? document : nullptr;
  for (auto _ : state) {
    Run_Side(calls, list_document, &failed);
    benchmark::DoNotOptimize(buffer);
  }
  // A memory stream brings buffer and size up to date only on a flush or close, so neither may be
  // read before this. Both are also used before the single calls further down, which rewind the
  // stream and overwrite its start.
  fflush(document);
  state.counters["list_bytes"] = (double)size;
  // TRELIX_BENCH_LIST names a file that receives the list of the side.
  if (const char *list = getenv("TRELIX_BENCH_LIST")) {
    if (FILE *out = fopen(list, "wb")) {
      fwrite(buffer, 1, size, out);
      fclose(out);
    }
  }
  // The share of each component: mean microseconds of 20 further calls.
  for (Side_Call &call : calls) {
    // Gk 3 and Gk 8 can run alone here because the earlier passes left their effective lengths in
    // d.
    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < 20; k++) {
      double R = 0.0;
      // Inside the measured span, so a share in list mode includes the rewind of each call.
      if (list_document) fseek(list_document, 0, SEEK_SET);
      call.run(list_document, &R);
    }
    const std::chrono::duration<double, std::micro> spent =
        std::chrono::steady_clock::now() - start;
    // Total over the number of calls: 1000 µs for the 20 calls give 50.
    state.counters[std::string("us_") + call.name] = spent.count() / 20.0;
  }
  // Components per iteration: 11 on the end-plate side, 7 on the welded one.
  Set_Call_Counters(state, (int)calls.size());
  fclose(document);
  free(buffer);
}

void BM_Side_Extended_End_Plate(benchmark::State &state) {
  Time_Side(state, End_Plate_Side_Calls);
}
BENCHMARK(BM_Side_Extended_End_Plate)->Arg(0)->Arg(1)->ArgName("detail_2");

void BM_Side_Welded(benchmark::State &state) {
  Time_Side(state, Welded_Side_Calls);
}
BENCHMARK(BM_Side_Welded)->Arg(0)->Arg(1)->ArgName("detail_2");

} // namespace
