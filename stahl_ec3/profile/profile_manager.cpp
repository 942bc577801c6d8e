// The profile manager link: the command line of Kurlo or PROFILE, the
// refusal while a manager window is open, the waiting box with its
// animation, and the transfer file.
#include "stahl_ec3/profile/profile_manager.h"

#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/catalogue/profile_catalogue.h"
#include "zeklib/zeksave.h"
#include "zeklib/zektext.h"

namespace {

// Kurlo's window; the older program's title is the first 19 characters.
const char MANAGER_TITLE[] = "Zek - Profilmanager 2.0";
enum { TITLE_CHARS_KURLO = 23, TITLE_CHARS_PROFILE = 19 };

enum {
  LOOK_TRIES = 30, // looks for the new window, 100 ms apart
  LOOK_MS = 100,
  FRAME_MS = 60,
  FRAME_COUNT = 18, // frames of Anima1.bmp, 63 x 63 px side by side
  FRAME_SIZE = 63,
  DIB_STRETCH = 201,
  PATH_CHARS = 1024
};

char Default_Name[PROFILE_MANAGER_DEFAULT_CHARS + 1];
int Has_Default = 0;
char Filter[PROFILE_MANAGER_FILTER_CHARS + 1];
int Has_Filter = 0;
char Result_Text[PROFILE_MANAGER_RESULT_CHARS + 1];

int Title_Chars(void) {
  return Is_Profile_Manager_Installed() ? TITLE_CHARS_KURLO : TITLE_CHARS_PROFILE;
}

// "<EXEC>\<name>" on this system, within the limit of a program path; 0
// when it does not fit.
int Program_Path(const char *exec, const char *name, char *out, size_t size) {
  char joined[PROFILE_MANAGER_PATH_CHARS + 1];
  const int n = snprintf(joined, sizeof joined, "%s\\%s", exec, name);
  if (n < 0 || size_t(n) >= sizeof joined) return 0;
  return Map_Zek_Path(joined, out, size) != nullptr;
}

// The transfer file TEMP\PROFIL on this system; 0 without TEMP.
int Transfer_File_Path(char *out, size_t size) {
  const char *temp = ZekGetEnv("TEMP");
  if (!temp || !*temp) return 0;
  char joined[PATH_CHARS];
  const int n = snprintf(joined, sizeof joined, "%s\\PROFIL", temp);
  if (n < 0 || size_t(n) >= sizeof joined) return 0;
  return Map_Zek_Path(joined, out, size) != nullptr;
}

// The first line of the transfer file without its line end and outer
// blanks; the file (or whatever stands under its name) is deleted. Null
// when there is none or the line holds no name.
const char *Read_Transfer_File(const char *path) {
  // Only a regular file is read: a link is not followed, a FIFO not waited on.
  FILE *file = Open_Regular_File_For_Reading(path);
  char line[PROFILE_MANAGER_RESULT_CHARS + 1];
  const char *got = file ? fgets(line, sizeof line, file) : nullptr;
  if (file) fclose(file);
  unlink(path);
  if (!got) return nullptr;
  size_t length = strlen(line);
  if (length > 0 && line[length - 1] == '\n') {
    line[--length] = '\0';
    // A line end written in the Windows way.
    if (length > 0 && line[length - 1] == '\r') line[--length] = '\0';
  }
  snprintf(Result_Text, sizeof Result_Text, "%s", Trim_Blanks_Static(line));
  return Result_Text[0] ? Result_Text : nullptr;
}

void Show_Already_Active(void) {
  Init_Message();
  Fill_Message("Der Profilmanager ist bereits aktiv.");
  Fill_Message("Bitte schließen Sie das Fenster");
  Fill_Message("und versuchen es erneut.");
  Draw_Message();
}

void Draw_Waiting_Box(int cx, int cy) {
  Save_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
  Draw_Prop_Sheet_Box(cx - 120, cy - 45, cx + 120, cy + 45);
  pxFgc(Nearest_Color_Index(192, 192, 192));
  pxRect(cx - 118, cy - 43, cx + 118, cy + 43);
  pxFgc(BLACK_CI);
  Pop_RFont(ZEK_FONT_NORMAL);
  pxText(cx - 25, cy - 5, "Warte auf Antwort", -1);
  pxText(cx - 25, cy + 13, "des Profilmanagers", -1);
  Push_RFont();
  pxFlsh();
}

// Waits for the manager's window and animates the box while it is open.
void Wait_For_Manager(int cx, int cy) {
  int tries = 0;
  while (tries < LOOK_TRIES && !FindZekWindow(MANAGER_TITLE, Title_Chars())) {
    ZekSleep(LOOK_MS);
    ++tries;
  }
  if (tries >= LOOK_TRIES) return;
  int frame = tries < FRAME_COUNT ? tries : 0;
  while (FindZekWindow(MANAGER_TITLE, Title_Chars())) {
    const int sx = FRAME_SIZE * frame;
    pxDrawPartialTransparentDIB("Anima1.bmp", sx, 0, sx + FRAME_SIZE - 1, FRAME_SIZE - 1, cx - 100,
                                cy - 30, cx - 38, cy + 32, DIB_STRETCH, -1, -1, -1, -1);
    pxFlsh();
    ZekSleep(FRAME_MS);
    frame = (frame + 1) % FRAME_COUNT;
  }
}

} // namespace

void Set_Profile_Manager_Default(const char *text) {
  Has_Default = text != nullptr;
  Default_Name[0] = '\0';
  if (!text) return;
  snprintf(Default_Name, sizeof Default_Name, "%s", text);
  for (char *p = Default_Name; *p; ++p)
    if (*p == ' ') *p = '~';
}

void Set_Profile_Manager_Filter(const char *text) {
  Has_Filter = text != nullptr;
  Filter[0] = '\0';
  if (text) snprintf(Filter, sizeof Filter, "%s", text);
}

const char *Call_Profile_Manager(int transfer) {
  const char *exec = ZekGetEnv("EXEC");
  if (!exec || !*exec) return nullptr;
  if (FindZekWindow(MANAGER_TITLE, Title_Chars())) {
    Show_Already_Active();
    return nullptr;
  }

  char program[PATH_CHARS];
  if (!transfer) {
    if (!Program_Path(exec, "PROFILE", program, sizeof program)) return nullptr;
    const char *const argv[] = {program, nullptr};
    ZekSpawnv(ZEK_SPAWN_NOWAIT, program, argv);
    return nullptr;
  }

  // Without TEMP neither the window nor the chosen name can be seen.
  char transfer_file[PATH_CHARS];
  if (!Transfer_File_Path(transfer_file, sizeof transfer_file)) return nullptr;
  const int kurlo = Is_Profile_Manager_Installed();
  if (!Program_Path(exec, kurlo ? "Kurlo" : "PROFILE", program, sizeof program)) return nullptr;
  char default_argument[sizeof Default_Name + 8];
  char filter_argument[sizeof Filter + 7];
  const char *argv[5];
  int argc = 0;
  argv[argc++] = program;
  argv[argc++] = "TRANSFER";
  if (kurlo && Has_Default) {
    snprintf(default_argument, sizeof default_argument, "DEFAULT=%s", Default_Name);
    argv[argc++] = default_argument;
  }
  if (kurlo && Has_Filter) {
    snprintf(filter_argument, sizeof filter_argument, "FILTER=%s", Filter);
    argv[argc++] = filter_argument;
  }
  argv[argc] = nullptr;

  // A name left from an earlier run must not be taken for this choice.
  unlink(transfer_file);
  const long process = ZekSpawnv(ZEK_SPAWN_NOWAIT, program, argv);
  // An absent program, or one that cannot be started, gives no name at
  // once: no waiting and no message.
  if (process < 0) return nullptr;

  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  Draw_Waiting_Box(cx, cy);
  Wait_For_Manager(cx, cy);
  Restore_Screen_Rectangle(cx - 120, cy - 45, cx + 130, cy + 55);
  pxFlsh();
  // A manager that has ended is reaped, so that no zombie stays behind.
  CheckZekProcess(process, nullptr);
  return Read_Transfer_File(transfer_file);
}
