// The joint data file of one joint: reading it (with the silent data check
// the reader ends with), the data check on its own (silent, and with the
// "Datencheck" section at detail 2), writing it, and saving it through the
// temporary file; and the load-table block at the editor's 10000 rows.
// The joint is the end-plate fixture tests/fixtures/joints/endplate_153_01.INP
// (TRELIX_BENCH_JOINT names another file); without one, a new joint of
// product mode 153. The counter "bytes" is the size of the written file.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "joint_bench_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/loads/last_anschluss.h"
#include "stahl_ec3/anschluss/model/joint_copy.h"
#include "stahl_ec3/anschluss/model/joint_data_check.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/olilist/olitext.h"
#include "zeklib/zekmode.h"

namespace {

std::string Written(const Joint_Model &model) {
  char *buffer = nullptr;
  size_t size = 0;
  FILE *out = open_memstream(&buffer, &size);
  if (!out) return std::string();
  Write_Joint_Data(out, &model);
  fclose(out);
  std::string bytes(buffer, size);
  free(buffer);
  return bytes;
}

// The bytes of the benchmarked joint; what it is goes to *label.
const std::string &Joint_File(std::string *label) {
  static std::string bytes, name;
  if (bytes.empty()) {
    Prepare_Joint_Bench_Environment();
    const std::string path = Bench_Joint_Path();
    bytes = File_Bytes(path);
    name = path.substr(path.rfind('/') + 1);
    if (bytes.empty()) {
      Joint_Model *model = new Joint_Model{};
      Reset_Joint_Model(model);
      bytes = Written(*model);
      Free_Joint_Model(model);
      delete model;
      name = "new joint 153";
    }
  }
  if (label) *label = name;
  return bytes;
}

// Reads the joint into the model; the reader's result.
int Read_From_Bytes(const std::string &bytes, Joint_Model *model) {
  FILE *in = fmemopen(const_cast<char *>(bytes.data()), bytes.size(), "r");
  if (!in) return -1;
  int result = Read_Joint_Data(in, model);
  fclose(in);
  return result;
}

Joint_Model *Read_Joint(benchmark::State &state) {
  std::string label;
  const std::string &bytes = Joint_File(&label);
  state.SetLabel(label);
  Joint_Model *model = new Joint_Model{};
  if (Read_From_Bytes(bytes, model) != JOINT_READ_OK) {
    state.SkipWithError("the joint cannot be read");
    Free_Joint_Model(model);
    delete model;
    return nullptr;
  }
  Derive_Joint_Model(model);
  return model;
}

void BM_Read_Joint_Data(benchmark::State &state) {
  std::string label;
  const std::string &bytes = Joint_File(&label);
  state.SetLabel(label);
  Joint_Model *model = new Joint_Model{};
  int result = 0;
  for (auto _ : state) {
    result = Read_From_Bytes(bytes, model);
    benchmark::DoNotOptimize(model->Geometry.Side[0].Row_Count);
  }
  if (result != JOINT_READ_OK) state.SkipWithError("the joint cannot be read");
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
  Free_Joint_Model(model);
  delete model;
}

// The check works on a fresh copy of the geometry each time, as the driver's
// working model is; state.range(0) is 0 silent, 1 with the document.
void BM_Check_Joint_Data(benchmark::State &state) {
  Joint_Model *model = Read_Joint(state);
  if (!model) return;
  const bool with_document = state.range(0) != 0;
  FILE *document = with_document ? fopen("/dev/null", "w") : nullptr;
  Joint_Geometry_Block *work = new Joint_Geometry_Block{};
  int findings = 0;
  for (auto _ : state) {
    Copy_Joint_Geometry(&model->Geometry, work);
    findings = Check_Joint_Data(work, 0, document, with_document ? 2 : 0, 0);
    benchmark::DoNotOptimize(findings);
  }
  state.counters["findings"] = findings;
  if (document) fclose(document);
  delete work;
  Free_Joint_Model(model);
  delete model;
}

void BM_Copy_Joint_Geometry(benchmark::State &state) {
  Joint_Model *model = Read_Joint(state);
  if (!model) return;
  Joint_Geometry_Block *work = new Joint_Geometry_Block{};
  for (auto _ : state) {
    Copy_Joint_Geometry(&model->Geometry, work);
    benchmark::DoNotOptimize(work->Side[0].Row_Count);
  }
  delete work;
  Free_Joint_Model(model);
  delete model;
}

void BM_Write_Joint_Data(benchmark::State &state) {
  Joint_Model *model = Read_Joint(state);
  if (!model) return;
  FILE *sink = fopen("/dev/null", "w");
  size_t size = Written(*model).size();
  for (auto _ : state) {
    benchmark::DoNotOptimize(Write_Joint_Data(sink, model));
  }
  fclose(sink);
  state.counters["bytes"] = static_cast<double>(size);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  Free_Joint_Model(model);
  delete model;
}

// Through a temporary file with flush, fsync and rename: the figure is
// mostly the fsync of the file system the temporary folder lies on.
void BM_Save_Joint_Data_File(benchmark::State &state) {
  Joint_Model *model = Read_Joint(state);
  if (!model) return;
  char folder[] = "/tmp/joint_data_save_XXXXXX";
  if (!mkdtemp(folder)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const std::string path = std::string(folder) + "/bench_01.INP";
  int failed = 0;
  for (auto _ : state) failed += Save_Joint_Data_File(path.c_str(), model, 1);
  state.counters["failed"] = failed;
  unlink(path.c_str());
  rmdir(folder);
  Free_Joint_Model(model);
  delete model;
}

// The load-table block at the editor's limit, every value given.
void Fill_Full_Table(Load_Table *table) {
  Alloc_Load_Table(table, LOAD_COUNT_MAX, LOAD_KIND_CUT_AXES);
  for (Load_Combination *array : {table->Cut_Axes, table->Node, table->Cut_Normal})
    for (int i = 0; i < LOAD_COUNT_MAX; i++) {
      snprintf(array[i].Name, LOAD_NAME_SIZE, "LK %d ständig + Wind", i + 1);
      for (int v = 0; v < LOAD_VALUE_COUNT; v++) array[i].Values[v] = 1234.5 * (v + 1) + i;
    }
}

void BM_Write_Load_Table_Full(benchmark::State &state) {
  Prepare_Joint_Bench_Environment();
  Load_Table table{};
  Fill_Full_Table(&table);
  FILE *sink = fopen("/dev/null", "w");
  for (auto _ : state) benchmark::DoNotOptimize(Write_Load_Table(sink, &table));
  fclose(sink);
  Free_Load_Table(&table);
}

void BM_Read_Load_Table_Full(benchmark::State &state) {
  Prepare_Joint_Bench_Environment();
  Load_Table table{};
  Fill_Full_Table(&table);
  char *buffer = nullptr;
  size_t size = 0;
  FILE *out = open_memstream(&buffer, &size);
  Write_Load_Table(out, &table);
  fclose(out);
  int result = 0;
  for (auto _ : state) {
    FILE *in = fmemopen(buffer, size, "r");
    result = Read_Load_Table(in, &table);
    fclose(in);
  }
  if (result != 0) state.SkipWithError("the block cannot be read");
  state.counters["bytes"] = static_cast<double>(size);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * size));
  free(buffer);
  Free_Load_Table(&table);
}

} // namespace

BENCHMARK(BM_Read_Joint_Data)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Check_Joint_Data)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Copy_Joint_Geometry)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Write_Joint_Data)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Save_Joint_Data_File)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Write_Load_Table_Full)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Read_Load_Table_Full)->Unit(benchmark::kMillisecond);
