// The transfer run of the profile manager. The transfer file is only ever
// looked for in the private TEMP folder, where the manager writes it, and
// only a regular file is read.
#include "shell/main/profile_transfer.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "shell/main/startup.h"
#include "zeklib/zeksave.h"

char Transfer_Path[PROFILE_TRANSFER_PATH_CHARS];
char Selected_Profile_Name[PROFILE_TRANSFER_NAME_CHARS];

namespace {

enum { PATH_CHARS = 1024 };

// "<folder>\<name>" on this system; 0 when it does not fit.
int Joined_Path(const char *folder, const char *name, char *out, size_t size) {
  char joined[PATH_CHARS];
  const int n = snprintf(joined, sizeof joined, "%s\\%s", folder, name);
  if (n < 0 || size_t(n) >= sizeof joined) return 0;
  return Map_Zek_Path(joined, out, size) != nullptr;
}

// The TEMP folder as the folder of the transfer file; 0 without one.
int Set_Transfer_Path(void) {
  Transfer_Path[0] = '\0';
  const char *temp = ZekGetEnv("TEMP");
  if (!temp || !*temp) return 0;
  const int n = snprintf(Transfer_Path, sizeof Transfer_Path, "%s", temp);
  if (n < 0 || size_t(n) >= sizeof Transfer_Path) {
    Transfer_Path[0] = '\0';
    return 0;
  }
  return 1;
}

} // namespace

int Run_Profile_Manager_Transfer(void) {
  // Without EXEC the program would be looked for at the drive root.
  if (!Exec_Path[0] || !Set_Transfer_Path()) return 0;
  char program[PATH_CHARS], transfer_file[PATH_CHARS];
  if (!Joined_Path(Exec_Path, "PROFILE", program, sizeof program) ||
      !Joined_Path(Transfer_Path, "PROFIL", transfer_file, sizeof transfer_file))
    return 0;
  const char *const argv[] = {program, "TRANSFER", nullptr};

  // A file left from an earlier run must not be taken for this choice.
  unlink(transfer_file);
  Init_Message();
  Fill_Message("    Warte auf");
  Fill_Message("    Profilmanager");
  Fill_Message(" ");
  Set_Message_Symbol(ZEK_MESSAGE_SYMBOL_WAIT, 1, 10, 10);
  Show_Message();
  pxFlsh();
  ZekSpawnv(ZEK_SPAWN_WAIT, program, argv);
  Quit_Message();
  pxFlsh();

  FILE *file = Open_Regular_File_For_Reading(transfer_file);
  if (!file) return 0;
  char name[PROFILE_TRANSFER_NAME_CHARS];
  if (fscanf(file, "%31s", name) == 1)
    snprintf(Selected_Profile_Name, sizeof Selected_Profile_Name, "%s", name);
  fclose(file);
  remove(transfer_file);
  return 1;
}
