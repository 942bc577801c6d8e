// Version variables of the environment and the VERSION text of the program
// folder.
#include <cerrno>
#include <string>
#include <vector>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_standards.h"
#include "nad/nad_version.h"

namespace {

TEST(NadVersionEnv, SetPublishesOnlyValidNumbers) {
  Scoped_Env ec3("Zek_EC3_NAD_Version", nullptr);
  Scoped_Env ec9("Zek_EC9_NAD_Version", nullptr);

  EXPECT_EQ(Set_NAD_Version_Env(3, 100), 0);
  EXPECT_EQ(getenv("Zek_EC3_NAD_Version"), nullptr);

  EXPECT_EQ(Set_NAD_Version_Env(3, 5), 1);
  ASSERT_NE(getenv("Zek_EC3_NAD_Version"), nullptr);
  EXPECT_STREQ(getenv("Zek_EC3_NAD_Version"), "5");

  // An existing value is overwritten.
  EXPECT_EQ(Set_NAD_Version_Env(3, 99), 1);
  EXPECT_STREQ(getenv("Zek_EC3_NAD_Version"), "99");

  EXPECT_EQ(Set_NAD_Version_Env(9, 0), 1);
  EXPECT_STREQ(getenv("Zek_EC9_NAD_Version"), "0");
  EXPECT_EQ(Set_NAD_Version_Env(10, 5), 0);
  EXPECT_EQ(getenv("Zek_EC10_NAD_Version"), nullptr);
}

TEST(NadVersionEnv, GetReadsTwoDigitsAtMost) {
  struct Case {
    const char *value; // null: variable not set
    int expected;
  };
  const Case cases[] = {{"7", 7}, {"42", 42}, {"123", 0}, {"", 0}, {"x", 0}, {nullptr, 0}};
  for (const Case &c : cases) {
    Scoped_Env ec2("Zek_EC2_NAD_Version", c.value);
    EXPECT_EQ(Get_NAD_Version_Env(2), c.expected) << (c.value ? c.value : "(unset)");
  }
  EXPECT_EQ(Get_NAD_Version_Env(10), 0);
  Scoped_Env ec3("Zek_EC3_NAD_Version", nullptr);
  ASSERT_EQ(Set_NAD_Version_Env(3, 12), 1);
  EXPECT_EQ(Get_NAD_Version_Env(3), 12);
}

TEST(NadVersionEnv, SetAllPublishesTheValueForEveryEurocodeOrNone) {
  std::vector<Scoped_Env> kept;
  kept.reserve(10);
  for (int n = 0; n < 10; n++)
    kept.emplace_back(("Zek_EC" + std::to_string(n) + "_NAD_Version").c_str(), "7");
  EXPECT_EQ(Set_All_NAD_Version_Env(100), 0);
  for (unsigned n = 0; n < 10; n++) EXPECT_EQ(Get_NAD_Version_Env(n), 7) << n;
  EXPECT_EQ(Set_All_NAD_Version_Env(static_cast<unsigned>(-1)), 0);
  EXPECT_EQ(Get_NAD_Version_Env(0), 7);
  EXPECT_EQ(Set_All_NAD_Version_Env(99), 1);
  for (int n = 0; n < 10; n++)
    EXPECT_STREQ(getenv(("Zek_EC" + std::to_string(n) + "_NAD_Version").c_str()), "99") << n;
  EXPECT_EQ(Set_All_NAD_Version_Env(0), 1);
  for (unsigned n = 0; n < 10; n++) EXPECT_EQ(Get_NAD_Version_Env(n), 0) << n;
  EXPECT_EQ(getenv("Zek_EC10_NAD_Version"), nullptr);
}

TEST(NadStandards, EditionSwitchIsStoredAndReturned) {
  int saved = Standards_EC3_NAD_Version;
  EXPECT_EQ(Set_EC3_Edition_Switch(1), 1);
  EXPECT_EQ(Get_EC3_Edition_Switch(), 1);
  EXPECT_EQ(Standards_EC3_NAD_Version, 1);
  EXPECT_EQ(Set_EC3_Edition_Switch(0), 0);
  EXPECT_EQ(Standards_EC3_NAD_Version, 0);
  Standards_EC3_NAD_Version = saved;
}

// A program folder under a private EXEC with the given VERSION contents.
class VersionText : public ::testing::Test {
protected:
  void Write_Version(const std::string &bytes) {
    int made = mkdir(dir.file("Trelix53").c_str(), 0700);
    ASSERT_TRUE(made == 0 || errno == EEXIST);
    ASSERT_TRUE(Write_File_Bytes(dir.file("Trelix53/VERSION"), bytes));
  }
  std::string Read() {
    const char *text = Read_Version_Text("Trelix53");
    return text ? std::string(text) : std::string("(null)");
  }
  Temp_Dir dir;
  Scoped_Env exec{"EXEC", dir.path().c_str()};
};

TEST_F(VersionText, LineEndsAndMarks) {
  struct Case {
    const char *file;
    const char *expected;
  };
  const Case cases[] = {
      {"4.25\n<31\n", "4.31"},
      {"4.25\r\n<31\r\n", "4.31"},
      {"4.25", "4.25"},            // no line end: nothing is lost
      {"4.25\n", "4.25"},          // no later lines
      {"", ""},                    // empty file
      {"\n<31\n", ""},             // nothing to overwrite
      {"7\n<31\n", "7"},           // one character only
      {"4.25\n<3\n1\n", "4.25"},   // the mark needs two characters on its line
      {"4.25\n<3", "4.25"},        // ... also at the end of the file
      {"4.25\n<31 <47\n", "4.47"}, // the last mark wins
      {"4.25\nx<31\ny<52", "4.52"},
      {"4.25\n<<31\n", "4.31"}, // every '<' counts, "<3" first, then "31"
  };
  for (const Case &c : cases) {
    Write_Version(c.file);
    EXPECT_EQ(Read(), c.expected) << Show_Bytes(c.file);
  }
}

TEST_F(VersionText, LongFirstLineIsCutAndItsRestIsNoMark) {
  // 300 characters with a '<' mark behind the cut: the text keeps its first
  // 255 characters and the rest of the line is no later line.
  std::string first(300, 'v');
  first.replace(280, 3, "<99");
  Write_Version(first + "\n");
  EXPECT_EQ(Read(), std::string(255, 'v'));

  // A '\r' that fills the buffer while its '\n' is still unread is a line end.
  Write_Version(std::string(254, 'w') + "\r\n<12\n");
  std::string expected(254, 'w');
  expected.replace(252, 2, "12");
  EXPECT_EQ(Read(), expected);
}

TEST_F(VersionText, MissingExecOrFileGivesNull) {
  EXPECT_EQ(Read_Version_Text("Trelix53"), nullptr); // no file yet
  Write_Version("4.25\n");
  EXPECT_EQ(Read(), "4.25");
  Scoped_Env no_exec("EXEC", nullptr);
  EXPECT_EQ(Read_Version_Text("Trelix53"), nullptr);
}

} // namespace
