// The fake profile manager in place of Kurlo and PROFILE for the tests that
// start it: both programs in the test's program folder, the catalogue state
// and the manager's default and filter cleared, messages quiet.
#ifndef TESTS_STAHL_EC3_PROFILE_MANAGER_FIXTURE_H
#define TESTS_STAHL_EC3_PROFILE_MANAGER_FIXTURE_H

#include <string>

// temp and exec are created (mode 0700); exec receives the two links.
void Install_Fake_Profile_Manager(const std::string &temp, const std::string &exec);

#endif
