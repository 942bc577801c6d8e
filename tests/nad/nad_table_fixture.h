// What the tests of the national-annex output tables share: no set files
// and no definitions unless a test installs one, a definition of the
// current program installed and scanned, and the bytes a writer puts into a
// fresh stream.
#ifndef TESTS_NAD_NAD_TABLE_FIXTURE_H
#define TESTS_NAD_NAD_TABLE_FIXTURE_H

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <sys/stat.h>

#include "common/test_util.h"
#include "nad/nad_app.h"
#include "nad/nad_sets.h"

// Writes the definition of program number into EXEC's program folder and
// scans it with that program current.
inline void Install_NAD_Definition(const Temp_Dir &exec, int number, const std::string &text) {
  const std::string folder = exec.file("prog");
  mkdir(folder.c_str(), 0755);
  char file[32];
  snprintf(file, sizeof file, "/APP%04d.DEF", number);
  ASSERT_TRUE(Write_File_Bytes(folder + file, text));
  Reset_Application_Definitions();
  Scoped_Env app("ZEK_APPLICATION_NUMBER", std::to_string(number).c_str());
  Scan_Application_Definitions();
}

// What the writer puts into a fresh stream.
template <typename Result> std::string NAD_Output(Result (*writer)(FILE *)) {
  FILE *stream = tmpfile();
  if (!stream) return std::string();
  writer(stream);
  std::string bytes = Stream_Bytes(stream);
  fclose(stream);
  return bytes;
}

class NAD_Table_Test : public ::testing::Test {
protected:
  void SetUp() override {
    Reset_NAD_Module();
    Reset_Application_Definitions();
  }
  void TearDown() override {
    Reset_NAD_Module();
    Reset_Application_Definitions();
  }
  // A definition of the current program, scanned before the next table.
  void Install_Definition(int number, const std::string &text) {
    Install_NAD_Definition(exec, number, text);
  }
  template <typename Result> static std::string Output(Result (*writer)(FILE *)) {
    return NAD_Output(writer);
  }
  static bool Has(const std::string &text, const std::string &part) {
    return text.find(part) != std::string::npos;
  }

  Temp_Dir exec;
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
  Scoped_Env data_env{"DATA", nullptr};
  Scoped_Env dram_env{"DRAM", nullptr};
  Scoped_Env version_env{"Zek_EC3_NAD_Version", nullptr};
};

#endif
