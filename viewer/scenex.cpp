// scenex: start-up, window loop, the look for a new data file and the
// drawing of the window.
#include "viewer/scenex.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekterminal.h"
#include "shell/drawing/joint_screen.h"
#include "shell/progstart/progstart.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/konsole/konsole.h"
#include "stahl_ec3/konsole/konsole_file.h"
#include "stahl_ec3/konsole/konsole_joint_state.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "widgets/viewarea.h"
#include "zeklib/zekmode.h"
#include "zeklib/zeksave.h"
#include "zeklib/zekscan.h"

char Viewer_Data_File[PATH_MAX];
char Viewer_Title[256];
int Viewer_Relayout_Pending = 0;
int Viewer_View_Area = 0;

namespace {

// The application number of the bracket product, which hands over a
// bracket data file instead of a joint data file.
enum { BRACKET_APPLICATION = 181 };

// Thickness of the load ribs drawn under a bracket's load beam (mm).
const double LOAD_RIB_THICKNESS = 10.0;

// The environment's folders, copied at start; DATA holds the help file.
char Exec_Folder[PATH_MAX];
char Dram_Folder[PATH_MAX];
char Temp_Folder[PATH_MAX];
char Data_Folder[PATH_MAX];

// Makes the running Edit_Prop_Sheet return.
const int Return_Now = 1;

// The process that started scenex (Trelix): when it has gone, however it
// ended, there is no joint left to show.
pid_t Starter_Pid = 0;

// How many claimed names a read tries when something else stands at them.
enum { CLAIM_NAMES = 8 };

const char Hint_Text[] =
    "Die Deaktivierung dieser separaten Bildschirmgrafik erfolgt im Hauptfenster";

// Copies an environment variable; 0 when it is not set or does not fit.
int Copy_Environment(const char *name, char *out, size_t size) {
  const char *value = getenv(name);
  if (!value) return 0;
  const int n = snprintf(out, size, "%s", value);
  return n >= 0 && static_cast<size_t>(n) < size;
}

// The four folders of the environment; a variable that is not set, or too
// long for its folder, is said on standard error and scenex ends (with 0).
int Copy_Viewer_Folders(int application) {
  struct Folder {
    const char *name;
    char *out;
    size_t size;
  } const folders[] = {{"EXEC", Exec_Folder, sizeof Exec_Folder},
                       {"DRAM", Dram_Folder, sizeof Dram_Folder},
                       {"TEMP", Temp_Folder, sizeof Temp_Folder},
                       {"DATA", Data_Folder, sizeof Data_Folder}};
  for (const Folder &folder : folders) {
    if (Copy_Environment(folder.name, folder.out, folder.size)) continue;
    fprintf(stderr, "scenex_%d: the environment variable %s is %s\n", application, folder.name,
            getenv(folder.name) ? "too long" : "not set");
    return 0;
  }
  return 1;
}

// The claimed name number k: ".<name>.scenex-<pid>" beside the data file
// (k > 0: "-<k>" added), which neither Trelix's file names nor its save
// temporaries take.
int Claimed_Name(char *out, size_t size, int k) {
  const char *slash = strrchr(Viewer_Data_File, '/');
  const int folder = slash ? static_cast<int>(slash - Viewer_Data_File + 1) : 0;
  const long pid = static_cast<long>(getpid());
  const int n = k == 0 ? snprintf(out, size, "%.*s.%s.scenex-%ld", folder, Viewer_Data_File,
                                  Viewer_Data_File + folder, pid)
                       : snprintf(out, size, "%.*s.%s.scenex-%ld-%d", folder, Viewer_Data_File,
                                  Viewer_Data_File + folder, pid, k);
  return n >= 0 && static_cast<size_t>(n) < size;
}

// Renames from to to while nothing stands at to: 0, or the error (EEXIST
// when something does).
int Rename_To_Free_Name(const char *from, const char *to) {
  if (renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without the no-replace rename: the name must be free.
  struct stat info {};
  if (lstat(to, &info) == 0) return EEXIST;
  return rename(from, to) == 0 ? 0 : errno;
}

// Moves the data file to the first claimed name at which nothing stands:
// whatever is found at a claimed name (a folder, a stale file) is left as
// it is. 0 when claimed, else the error (ENOENT: no file any more).
int Claim_Data_File(char *claimed, size_t size) {
  for (int k = 0; k < CLAIM_NAMES; k++) {
    if (!Claimed_Name(claimed, size, k)) return ENAMETOOLONG;
    const int error = Rename_To_Free_Name(Viewer_Data_File, claimed);
    if (error != EEXIST) return error;
  }
  return EEXIST;
}

// The file that could not be removed, as it was read: it is not read
// again until something about it changes.
struct File_Identity {
  int set;
  dev_t device;
  ino_t inode;
  off_t size;
  struct timespec modified, changed;
};
File_Identity Unremovable = {};

File_Identity Identity_Of(const struct stat &info) {
  return {1, info.st_dev, info.st_ino, info.st_size, info.st_mtim, info.st_ctim};
}

bool Is_Unremovable(const struct stat &info) {
  const File_Identity now = Identity_Of(info);
  const File_Identity &u = Unremovable;
  return u.set && u.device == now.device && u.inode == now.inode && u.size == now.size &&
         u.modified.tv_sec == now.modified.tv_sec && u.modified.tv_nsec == now.modified.tv_nsec &&
         u.changed.tv_sec == now.changed.tv_sec && u.changed.tv_nsec == now.changed.tv_nsec;
}

// What the last read found wrong with the file, each empty when nothing:
// why it could not be read, and why it could not be removed.
char Read_Problem[200];
char Remove_Problem[200];

// Removes the file read (opened: what was read). A newer file that Trelix
// put in place meanwhile goes back to its name for the next look. A file
// that cannot be removed is noted, so that it is said once.
void Remove_Read_File(const struct stat &opened) {
  char claimed[PATH_MAX];
  const int error = Claim_Data_File(claimed, sizeof claimed);
  if (error == ENOENT) return;
  if (error != 0) {
    Unremovable = Identity_Of(opened);
    snprintf(Remove_Problem, sizeof Remove_Problem, "Die Datei kann nicht gelöscht werden: %s",
             strerror(error));
    return;
  }
  struct stat now {};
  if (lstat(claimed, &now) == 0 && (now.st_dev != opened.st_dev || now.st_ino != opened.st_ino) &&
      Rename_To_Free_Name(claimed, Viewer_Data_File) == 0)
    return;
  // The file read, or one that an even newer file has replaced.
  unlink(claimed);
}

// 1 for Trelix's end mark: the number 9999 and nothing after it.
bool Is_End_Mark(FILE *file) {
  int number = 0;
  char rest = 0;
  rewind(file);
  return fscanf(file, "%d", &number) == 1 && number == 9999 && fscanf(file, " %c", &rest) != 1;
}

// 1 when the file holds nothing but blanks and line ends.
bool Is_Empty(FILE *file) {
  char first = 0;
  rewind(file);
  return fscanf(file, " %c", &first) != 1;
}

// Why the reader refused the file, for the line on standard error; empty
// for the end mark, which is the regular end.
void Note_Read_Problem(FILE *file, int defaults) {
  char refused[120];
  if (Is_End_Mark(file))
    Read_Problem[0] = '\0';
  else if (Is_Empty(file))
    snprintf(Read_Problem, sizeof Read_Problem, "Die Datei ist leer.");
  else if (defaults)
    snprintf(Read_Problem, sizeof Read_Problem,
             "Die Datei enthält nur die Voreinstellungen einer neuen Konsole.");
  else if (Refused_Count_Text(refused, sizeof refused))
    snprintf(Read_Problem, sizeof Read_Problem, "Die Daten können nicht gelesen werden! (%s)",
             refused);
  else
    snprintf(Read_Problem, sizeof Read_Problem, "Die Daten können nicht gelesen werden!");
}

// One line on standard error for each problem the last read found: the
// program of the mode, the file's name as given, then the text.
void Tell_Read_Problems(void) {
  for (const char *text : {Read_Problem, Remove_Problem}) {
    if (!text[0]) continue;
    fprintf(stderr, "scenex_%d: %s: ", CurOb_Application_Number(), Viewer_Data_File);
    Zek_Terminal_Fprintf(stderr, "%s\n", text);
  }
  fflush(stderr);
}

// A file at the name that scenex may not open is said at start; the window
// opens all the same, and a file that opens later is read.
void Tell_Unreadable_At_Start(void) {
  struct stat info {};
  if (lstat(Viewer_Data_File, &info) != 0 || !S_ISREG(info.st_mode)) return;
  const int fd = open(Viewer_Data_File, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    close(fd);
    return;
  }
  const int error = errno;
  fprintf(stderr, "scenex_%d: %s: ", CurOb_Application_Number(), Viewer_Data_File);
  Zek_Terminal_Fprintf(stderr, "Die Datei kann nicht geöffnet werden: %s\n", strerror(error));
  fflush(stderr);
}

// 1 when a regular file the process may read stands at the data file's
// name; a link there counts as no file, and so does the file that could
// not be removed while it stays as it was.
int Data_File_Present(void) {
  struct stat info {};
  return lstat(Viewer_Data_File, &info) == 0 && S_ISREG(info.st_mode) &&
         access(Viewer_Data_File, R_OK) == 0 && !Is_Unremovable(info);
}

// 1 when something other than a regular file (a link, a folder, a FIFO, a
// device) stands at the data file's name.
int Other_Than_File_At_Name(void) {
  struct stat info {};
  return lstat(Viewer_Data_File, &info) == 0 && !S_ISREG(info.st_mode);
}

// The end after a file that cannot be read, or once the starter has gone:
// the window goes, exit code 0.
[[noreturn]] void End_Viewer(void) {
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  exit(0);
}

} // namespace

int Is_Viewer_Data_File_Name(const char *path) {
  if (!path) return 0;
  const char *slash = strrchr(path, '/');
  const char *name = slash ? slash + 1 : path;
  const size_t n = strlen(name);
  return n > 4 && strcmp(name + n - 4, ".tmp") == 0;
}

int Read_Viewer_Data_File(void) {
  Read_Problem[0] = Remove_Problem[0] = '\0';
  if (!Data_File_Present()) return VIEWER_READ_NONE;
  // The file is read where it stands, so that one in a folder scenex may
  // not write is drawn all the same; a link put in place meanwhile is
  // never followed.
  FILE *file = Open_Regular_File_For_Reading(Viewer_Data_File);
  struct stat opened {};
  if (!file) return VIEWER_READ_UNOPENED;
  if (fstat(fileno(file), &opened) != 0) {
    fclose(file);
    return VIEWER_READ_UNOPENED;
  }
  Refresh_Mode = 0;
  Import_Mode = 0;
  Forget_Refused_Count();
  // The bracket product's file holds a bracket; the defaults of a new
  // bracket (a negative first number) count as a failed read.
  bool read;
  int defaults = 0;
  if (Bracket_Product_Flag) {
    const int result = Read_Bracket_Data(file, &Current_Bracket_Record);
    read = result == BRACKET_READ_OK;
    defaults = result == BRACKET_READ_DEFAULTS;
  } else {
    const int result = Read_Joint_Data(file, &Current_Joint_Model);
    read = result == JOINT_READ_OK || result == JOINT_READ_NEW_JOINT;
  }
  if (!read) Note_Read_Problem(file, defaults);
  fclose(file);
  Remove_Read_File(opened);
  return read ? VIEWER_READ_OK : VIEWER_READ_FAILED;
}

int On_Viewer_Window_Close(void) {
  Exit_Prop_Sheets();
  Exit_Grafik_Mode();
  return ZEK_CLOSE_ALLOW;
}

int On_Viewer_Window_Size(int width, int height) {
  Viewer_Relayout_Pending = 1;
  NPIXEL_X = width;
  NPIXEL_Y = height;
  Set_Prop_Sheet_ReturnFlag(&Return_Now);
  return 0;
}

int Poll_Viewer_Data_File(void) {
  // A starter that has ended, killed or crashed, has left scenex to the
  // system: its parent is another process now.
  if (Starter_Pid > 0 && getppid() != Starter_Pid) End_Viewer();
  const int read = Read_Viewer_Data_File();
  if (read == VIEWER_READ_NONE) return 0;
  Tell_Read_Problems();
  if (read == VIEWER_READ_FAILED) End_Viewer();
  Draw_Viewer_Window(Viewer_View_Area);
  return 0;
}

void Draw_Viewer_Window(int area) {
  int width = 0, height = 0;
  Get_Scrollable_View_Area_Size(area, &width, &height);
  Clear_Scrollable_View_Area(area);
  if (Bracket_Product_Flag)
    Add_Draw_Function_to_Scrollable_View_Area(area, 10, 10, width - 10, height - 10,
                                              &Current_Bracket_Record.Geometry,
                                              Draw_Viewer_Bracket);
  else
    Add_Draw_Function_to_Scrollable_View_Area(area, 10, 10, width - 10, height - 10,
                                              &Current_Joint_Model.Geometry, Draw_Viewer_Joint);
  Add_Text_to_Scrollable_View_Area(area, 10, height - 10, Hint_Text, 0x1002,
                                   Nearest_RGB_Color(125, 172, 125), 0);
  Finish_Scrollable_View_Area(area);
}

void Draw_Viewer_Joint(int x1, int y1, int x2, int y2, void *geometry) {
  Joint_Geometry_Block *g = static_cast<Joint_Geometry_Block *>(geometry);
  Set_Joint_Drawing_Mode(0, g->Sides);
  Draw_Joint_Screen(x1, y1, x2, y2, 0.0, g);
}

void Draw_Viewer_Bracket(int x1, int y1, int x2, int y2, void *geometry) {
  const Bracket_Geometry *g = static_cast<const Bracket_Geometry *>(geometry);
  if (!g) return;
  // The joint is rebuilt from the bracket at every drawing.
  Reset_Joint_Model(&Current_Joint_Model);
  Bracket_To_Joint_State(g, &Current_Joint_Model.Geometry);
  // The drawing keeps pointers to the load ribs until it has drawn.
  static Plate_Record ribs[BRACKET_SIDE_COUNT];
  for (int k = 0; k < BRACKET_SIDE_COUNT; k++) {
    const Bracket_Side &s = g->Side[k];
    const Profile_Record *beam = s.Load_Beam ? &s.Load_Beam_Profile : nullptr;
    const Plate_Record *rib = nullptr;
    if (beam && s.Load_Ribs) {
      // A rib fills the load beam's web between its flanges, on each side
      // of the web over the load-introduction length.
      Init_Plate_Record(&ribs[k]);
      ribs[k].t = LOAD_RIB_THICKNESS;
      ribs[k].l = beam->h - beam->t_fo - beam->t_fu;
      ribs[k].b = (s.s_s - beam->t_w) / 2.0;
      rib = &ribs[k];
    }
    Set_Joint_Drawing_Side(k, s.Delta_a, s.Delta_h, beam, rib, s.s_s, g->Derived_Input_Kind);
  }
  Set_Joint_Drawing_Mode(0, g->Sides_Mode);
  Draw_Joint_Screen(x1, y1, x2, y2, 0.0, &Current_Joint_Model.Geometry);
}

const char *File_Id_Suffix(void) {
  return "";
}

int Scenex_Main(int argc, char **argv) {
  Init_Number_Environment();
  const int application = CurOb_Application_Number();
  if (argc < 2 || !argv[1]) return 0;
  // Only a data file of Trelix's form is read and deleted; any other name
  // is left as it is.
  if (!Is_Viewer_Data_File_Name(argv[1])) return 0;
  const int n = snprintf(Viewer_Data_File, sizeof Viewer_Data_File, "%s", argv[1]);
  if (n < 0 || static_cast<size_t>(n) >= sizeof Viewer_Data_File) return 0;
  Viewer_Title[0] = '\0';
  if (argc > 2 && argv[2]) {
    snprintf(Viewer_Title, sizeof Viewer_Title, "%s", argv[2]);
    Tilde_To_Blank(Viewer_Title);
  }
  if (!Copy_Viewer_Folders(application)) return 0;
  // A link, folder, FIFO or device at the data file's name is never
  // Trelix's file: nothing is opened and nothing touched.
  if (Other_Than_File_At_Name()) return 0;
  // A display that gives no window ends scenex before the data file is
  // touched, with a word on standard error.
  if (!Zek_Display_Usable()) {
    fprintf(stderr, "scenex: no window can be opened: %s\n", Zek_Graphics_Failure());
    return 0;
  }
  Starter_Pid = getppid();
  Bracket_Product_Flag = application == BRACKET_APPLICATION ? 1 : 0;
  const int first = Read_Viewer_Data_File();
  if (first == VIEWER_READ_NONE || first == VIEWER_READ_UNOPENED) Tell_Unreadable_At_Start();
  Tell_Read_Problems();
  if (first == VIEWER_READ_FAILED) End_Viewer();

  Set_msStCu_Mode(0);
  Init_Program_Output();
  if (!Init_Grafik_Mode()) {
    // Without a window the sheet would never run: scenex ends.
    fprintf(stderr, "scenex: no window can be opened: %s\n", Zek_Graphics_Failure());
    return 0;
  }
  Init_RFont();
  Init_Prop_Sheets();
  ZekSetCloseFct(On_Viewer_Window_Close);
  ZekSetSizeFct(On_Viewer_Window_Size);
  Init_Helpview(Data_Folder, "RirIva.HLP");
  if (Viewer_Title[0]) Zek_Set_Frame_Title_CP850(Viewer_Title);
  // The window's place is kept from the start, so that a window that was
  // only moved opens there again too.
  ZekSaveCreateWindowPos();
  for (;;) {
    Viewer_Relayout_Pending = 0;
    const int w = NPIXEL_X, h = NPIXEL_Y;
    Init_Mouse_Move_Restriction(0, 0, w - 1, h - 1);
    Set_Prop_Sheet_Screen_Base(2, 2, w - 10, h - 10);
    Set_NoFrameFlag_to_Next_PropSheet();
    Define_Prop_Sheet(0, 0, w - 1, h - 1, 0, 0, "", 20, -2);
    pxFgc(GetZekColor(-1));
    pxRect(0, 0, w - 1, h - 1);
    Add_Escape_Area_to_PS(4, 4, w - 5, h - 5, 1, 0);
    Viewer_View_Area = Create_Scrollable_View_Area(4, 4, w - 5, h - 5, 0, 0);
    Activate_Prop_Sheet();
    Draw_Viewer_Window(Viewer_View_Area);
    Set_CallSometimesFunc_to_PS(Poll_Viewer_Data_File);
    do {
      // The size is free only while the sheet runs.
      ZekSetMinMaxSize(380, 320, 3000, 2000);
      Edit_Prop_Sheet();
      ZekSetMinMaxSize(NPIXEL_X, NPIXEL_Y, NPIXEL_X, NPIXEL_Y);
    } while (!Viewer_Relayout_Pending);
    Remove_Scrollable_View_Area(Viewer_View_Area);
    Undefine_Prop_Sheet();
    ZekSaveCreateWindowPos();
  }
}
