// The profile manager's transfer file TEMP/PROFIL, as both links read it:
// the older link of the shell starts PROFILE of the EXEC folder (here a
// script that leaves the input as the transfer file) and takes the file's
// first token; the profile module's link takes the first line without its
// line end and outer blanks. Its reader is compiled into the harness, as
// the manager's start waits for a window that does not come here. Any bytes
// are read without a crash, a leak or undefined behaviour, the file is gone
// afterwards, and the name taken is a piece of the file that fits its field.
#include "stahl_ec3/profile/profile_manager.cpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstring>
#include <string>

#include "shell/main/profile_transfer.h"
#include "shell/main/startup.h"
#include "tests/fuzz/fuzz_common.h"

namespace {

std::string Transfer_File;
std::string Input_Copy;
const char Previous_Name[] = "HEA 200";

bool Gone(const std::string &path) {
  struct stat info;
  return lstat(path.c_str(), &info) != 0;
}

bool Holds(const std::string &bytes, const char *piece) {
  return bytes.find(piece) != std::string::npos;
}

// The older link: PROFILE leaves the input as the transfer file; the name
// is the file's first word (at most 31 bytes), and a file without one
// leaves the name of the run before.
void Shell_Transfer(const std::string &bytes) {
  Fuzz_Write_File(Input_Copy, bytes);
  snprintf(Selected_Profile_Name, sizeof Selected_Profile_Name, "%s", Previous_Name);
  FUZZ_CHECK(Run_Profile_Manager_Transfer() == 1, "the transfer file was not read");
  FUZZ_CHECK(Gone(Transfer_File), "the transfer file is left");
  FUZZ_CHECK(Fuzz_Terminated(Selected_Profile_Name, sizeof Selected_Profile_Name));
  if (strcmp(Selected_Profile_Name, Previous_Name) == 0) return;
  for (const char *p = Selected_Profile_Name; *p; p++)
    FUZZ_CHECK(!isspace(static_cast<unsigned char>(*p)), "a blank in the name");
  FUZZ_CHECK(Holds(bytes, Selected_Profile_Name), "a name the file does not hold");
}

// The profile module's link: a name is a non-empty piece of the first line
// of at most 100 bytes, without line end or outer blanks.
void Module_Transfer(const std::string &bytes) {
  Fuzz_Write_File(Transfer_File, bytes);
  const char *name = Read_Transfer_File(Transfer_File.c_str());
  FUZZ_CHECK(Gone(Transfer_File), "the transfer file is left");
  if (!name) return;
  const size_t length = strlen(name);
  FUZZ_CHECK(length > 0 && length <= PROFILE_MANAGER_RESULT_CHARS, "name length");
  FUZZ_CHECK(name[0] != ' ' && name[length - 1] != ' ', "outer blanks kept");
  FUZZ_CHECK(strchr(name, '\n') == nullptr, "a line end in the name");
  const std::string first_line = bytes.substr(0, bytes.find('\n'));
  FUZZ_CHECK(Holds(first_line, name), "a name the first line does not hold");
}

} // namespace

void Fuzz_Setup(void) {
  Transfer_File = Fuzz_Path("TEMP/PROFIL");
  Input_Copy = Fuzz_Path("TEMP/transfer.in");
  // The manager in transfer mode: it writes its choice and ends.
  const std::string program = Fuzz_Path("EXEC/PROFILE");
  Fuzz_Write_File(program, "#!/bin/sh\nexec cp -- \"$TEMP/transfer.in\" \"$TEMP/PROFIL\"\n");
  FUZZ_CHECK(chmod(program.c_str(), 0700) == 0);
  snprintf(Exec_Path, sizeof Exec_Path, "%s", Fuzz_Path("EXEC").c_str());
  ZekSetQuietMode(1);
}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed("name", "IPE300\n");
  Fuzz_Seed("blanks", "  HE 300 B  \r\nIPE 200\n");
  Fuzz_Seed("tabs", "\t UPN200\t\n");
  Fuzz_Seed("long", std::string(120, 'X') + " Y\n");
  Fuzz_Seed("empty", "");
  Fuzz_Seed("no_line_end", "QRO 100X5");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  const std::string bytes(reinterpret_cast<const char *>(data), size);
  Module_Transfer(bytes);
  Shell_Transfer(bytes);
  ZekClearMessageLog();
  return 0;
}
