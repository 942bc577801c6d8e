// The fake profile manager of the profile-manager and panel tests.
#include "profile_manager_fixture.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "stahl_ec3/profile/profile_manager.h"

// Builds fresh folders and links both program names to one fake executable, then clears shared
// state. Neither folder may exist beforehand, since mkdir would fail; a failed assertion returns
// only from here, skipping the resets, so callers must check HasFatalFailure().
void Install_Fake_Profile_Manager(const std::string &temp, const std::string &exec) {
  ASSERT_EQ(mkdir(temp.c_str(), 0700), 0);
  ASSERT_EQ(mkdir(exec.c_str(), 0700), 0);
  ASSERT_EQ(symlink(TRELIX_BIN_DIR "/fake_kurlo", (exec + "/Kurlo").c_str()), 0);
  ASSERT_EQ(symlink(TRELIX_BIN_DIR "/fake_kurlo", (exec + "/PROFILE").c_str()), 0);
  ZekSetQuietMode(1);
  ZekClearMessageLog();
  Reset_Profile_Catalogue_State();
  Set_Profile_Manager_Default(nullptr);
  Set_Profile_Manager_Filter(nullptr);
}
