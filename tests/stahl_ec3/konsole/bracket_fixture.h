// Fixture of the bracket tests: the joint tests' environment in
// application 181 with the annex set "Deutschland", refresh mode, the
// bracket product's flag set, and a zeroed bracket record freed after the
// test; the bracket files of tests/fixtures/brackets.
#ifndef TESTS_STAHL_EC3_KONSOLE_BRACKET_FIXTURE_H
#define TESTS_STAHL_EC3_KONSOLE_BRACKET_FIXTURE_H

#include <string>

#include "stahl_ec3/konsole/konsole.h"
#include "stahl_ec3/konsole/konsole_file.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

inline std::string Bracket_Fixture_Path(const std::string &name) {
  return std::string(TRELIX_SOURCE_DIR "/tests/fixtures/brackets/") + name;
}

class BracketTest : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    Use_Application(181);
    Use_NAD("Deutschland");
    saved_flag_ = Bracket_Product_Flag;
    saved_refresh_ = Refresh_Mode;
    Bracket_Product_Flag = 1;
    Refresh_Mode = 1;
    bracket = new Bracket_Record{};
  }
  void TearDown() override {
    Free_Bracket_Record(bracket);
    delete bracket;
    Bracket_Product_Flag = saved_flag_;
    Refresh_Mode = saved_refresh_;
    JointTest::TearDown();
  }
  // Reads the bytes as a bracket data file into the record.
  int Read_Bytes(const std::string &bytes, Bracket_Record *record) {
    FILE *file = Text_Stream(bytes);
    const int result = Read_Bracket_Data(file, record);
    if (file) fclose(file);
    return result;
  }
  // What Write_Bracket_Data writes of the record.
  std::string Written(Bracket_Record *record) {
    FILE *file = tmpfile();
    EXPECT_EQ(Write_Bracket_Data(file, record), 0);
    const std::string bytes = Stream_Bytes(file);
    fclose(file);
    return bytes;
  }
  int Read_Fixture_Bracket(const char *name) {
    return Load_Bracket_Data_File(Bracket_Fixture_Path(name).c_str(), bracket);
  }

  Bracket_Record *bracket = nullptr;

private:
  int saved_flag_ = 0;
  int saved_refresh_ = 0;
};

#endif
