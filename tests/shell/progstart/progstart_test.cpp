#include "shell/progstart/progstart.h"

#include <gtest/gtest.h>

#include <string>
#include <sys/stat.h>

#include "common/test_util.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"

namespace {

TEST(ProgramOutput, InstallsTheLowerLayersHooks) {
  Message_Output = nullptr;
  Plot_Message_Box = nullptr;
  Version_Text_Reader = nullptr;
  Init_Program_Output();
  EXPECT_NE(Message_Output, nullptr);
  EXPECT_NE(Plot_Message_Box, nullptr);
  ASSERT_NE(Version_Text_Reader, nullptr);

  // The utility library now reads the program folder's VERSION text.
  Temp_Dir exec;
  Scoped_Env exec_env{"EXEC", exec.path().c_str()};
  ASSERT_EQ(mkdir(exec.file("Trelix").c_str(), 0700), 0);
  ASSERT_TRUE(Write_File_Bytes(exec.file("Trelix/VERSION"), "Trelix Version 5.13.a\n"));
  EXPECT_EQ(Get_Program_Version_Number("Trelix"), 13);
  Message_Output = nullptr;
  Plot_Message_Box = nullptr;
  Version_Text_Reader = nullptr;
}

} // namespace
