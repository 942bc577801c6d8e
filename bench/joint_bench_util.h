// Set-up shared by the joint benchmarks: the environment beside the
// sources, the user's annex sets in a private temporary folder, batch mode
// and product mode 153; the path of the benchmarked fixture joint.
#ifndef BENCH_JOINT_BENCH_UTIL_H
#define BENCH_JOINT_BENCH_UTIL_H

#include <cstdlib>
#include <string>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olitext.h"
#include "zeklib/zekmode.h"

inline std::string Bench_Source_Folder() {
  std::string source = __FILE__;
  return source.substr(0, source.rfind('/')) + "/..";
}

inline void Prepare_Joint_Bench_Environment() {
  static bool done = false;
  if (done) return;
  done = true;
  const std::string env = Bench_Source_Folder() + "/data/env";
  if (!getenv("DATA")) setenv("DATA", (env + "/DATA").c_str(), 1);
  if (!getenv("EXEC")) setenv("EXEC", (env + "/EXEC").c_str(), 1);
  if (!getenv("DRAM")) {
    static char dram[] = "/tmp/joint_bench_XXXXXX";
    if (mkdtemp(dram)) setenv("DRAM", dram, 1);
  }
  setenv("ZEK_APPLICATION_NUMBER", "153", 1);
  Install_Zek_Stdio_Table();
  ZekSetQuietMode(1);
  Refresh_Mode = 1;
}

// TRELIX_BENCH_JOINT, else the end-plate fixture endplate_153_01.INP.
inline std::string Bench_Joint_Path() {
  const char *given = getenv("TRELIX_BENCH_JOINT");
  return given ? given : Bench_Source_Folder() + "/tests/fixtures/joints/endplate_153_01.INP";
}

#endif
