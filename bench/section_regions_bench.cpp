// Time to outline a line network as regions and to export it as a member
// mesh: a zigzag of n straight walls, joined two by two at n - 1 nodes.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "stahl_ec3/catalogue/section_line_network.h"
#include "stahl_ec3/catalogue/section_mesh_export.h"
#include "stahl_ec3/catalogue/section_outline_regions.h"
#include "stahl_ec3/catalogue/section_polygons.h"
#include "zeklib/zeksave.h"

namespace {

Section_Line_Network *Zigzag_Network(int lines) {
  Section_Line_Network *net = New_Section_Line_Network(lines + 1, lines);
  for (int i = 0; i <= lines; i++) Set_Section_Line_Network_Node(net, i, 100.0 * i, (i % 2) * 50.0);
  for (int j = 0; j < lines; j++)
    Set_Section_Line_Network_Line(net, j, j, j + 1, 0.0, 5.0, 5.0, 0, 0, 0, 0, 0, 0);
  return net;
}

void BM_Section_Outline_Regions(benchmark::State &state) {
  Section_Line_Network *net = Zigzag_Network((int)state.range(0));
  for (auto _ : state) {
    int regions = Build_Section_Outline_Regions(net, 0);
    if (regions != 1) state.SkipWithError("not one region");
    benchmark::DoNotOptimize(regions);
  }
  Reset_Polygon_Store();
  Free_Section_Line_Network(net);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Section_Outline_Regions)->RangeMultiplier(10)->Range(10, 1000)->Complexity();

// The join alone: the side lists are sampled outside the timing.
void BM_Section_Line_Join(benchmark::State &state) {
  Section_Line_Network *net = Zigzag_Network((int)state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    Reset_Polygon_Store();
    Build_Section_Line_Polygons(net, 0);
    state.ResumeTiming();
    int regions = Link_Section_Line_Polygons(net, 0);
    if (regions != 1) state.SkipWithError("not one region");
  }
  Reset_Polygon_Store();
  Free_Section_Line_Network(net);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Section_Line_Join)->RangeMultiplier(10)->Range(10, 1000)->Complexity();

void BM_Section_Mesh_Export(benchmark::State &state) {
  Section_Line_Network *net = Zigzag_Network((int)state.range(0));
  const double start[3] = {0, 0, 0}, end[3] = {5000, 0, 0};
  const double axes[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  std::string path = std::string(P_tmpdir) + "/section_regions_bench_mesh.txt";
  for (auto _ : state) {
    FILE *file = Open_Save_Stream(path.c_str(), "w");
    if (file == nullptr) {
      state.SkipWithError("no save stream");
      break;
    }
    Write_Section_Mesh_Export(net, file, 1, 0, start, end, axes);
    // The stream is dropped unsaved: the benchmark times the export, not
    // the disk.
    Abandon_Save_Stream(file);
  }
  Free_Section_Line_Network(net);
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_Section_Mesh_Export)->RangeMultiplier(10)->Range(10, 1000)->Complexity();

} // namespace
