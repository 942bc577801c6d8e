// The position's files around the joint data file: reading it into the
// current model, saving it, the import-log backup with its roll-back, the
// clean-up of the temporary files and the close box of the main window.
#include "shell/main/files/position_files.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "nad/nad_legacy.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekterminal.h"
#include "shell/main/files/graphics_viewer.h"
#include "shell/main/files/position_files_int.h"
#include "shell/main/main_window.h"
#include "shell/main/startup.h"
#include "shell/transfer/page_transfer.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/olitext.h"
#include "zeklib/basepath.h"
#include "zeklib/zekmode.h"
#include "zeklib/zeksave.h"
#include "zeklib/zekscan.h"

namespace {

const char Read_Error_Text[] = "Die Daten können nicht gelesen werden!";
const char Newer_File_Text[] = "Die Eingabedatei ist aktueller als die Programmversion";

// Set by the first read of a run, cleared with the temporary files: the
// import-log backup holds the state an end without saving rolls back to,
// which only a good save moves on.
int Log_Backup_Taken = 0;

// What an end without saving does with the import log when it finds no
// backup: nothing known of the run's start (leave it), remove it (there
// was none at the roll-back point), or leave it (there was one, and its
// backup has gone: another instance on the position put it back already,
// or it could not be copied).
enum { ROLL_BACK_UNKNOWN = 0, ROLL_BACK_REMOVE = 1, ROLL_BACK_KEEP = 2 };
int Log_Roll_Back = ROLL_BACK_UNKNOWN;

// What the data file held when this run read or last saved it, so that a
// save sees a file that another process changed or replaced since.
enum { DISK_UNKNOWN = 0, DISK_ABSENT = 1, DISK_BYTES = 2, DISK_UNREADABLE = 3 };
struct Disk_State {
  int state;
  std::string bytes;
};
Disk_State Known_Data_File = {DISK_UNKNOWN, std::string()};

// While a list is being built: 1, and the plot file as it stood before.
int List_Building = 0;
Disk_State Plot_File_Before = {DISK_UNKNOWN, std::string()};

// The whole of an open file from its start; DISK_BYTES, or DISK_UNREADABLE.
int Take_File_Bytes(FILE *file, Disk_State *taken) {
  taken->bytes.clear();
  rewind(file);
  char block[8192];
  size_t n;
  while ((n = fread(block, 1, sizeof block, file)) > 0) taken->bytes.append(block, n);
  taken->state = ferror(file) ? DISK_UNREADABLE : DISK_BYTES;
  if (taken->state != DISK_BYTES) taken->bytes.clear();
  return taken->state;
}

// What stands at the data file's name now.
Disk_State Data_File_On_Disk(const char *path) {
  Disk_State now = {DISK_UNREADABLE, std::string()};
  errno = 0;
  FILE *file = Open_Input_File(path, "rb");
  if (!file) {
    if (errno == ENOENT) now.state = DISK_ABSENT;
    return now;
  }
  Take_File_Bytes(file, &now);
  fclose(file);
  return now;
}

// 1 when the data file is no longer what this run read or saved last. A
// file that could not be read then and cannot be read now counts as the
// same: nothing tells them apart.
int Data_File_Changed(const char *path) {
  if (Known_Data_File.state == DISK_UNKNOWN) return 0;
  const Disk_State now = Data_File_On_Disk(path);
  if (now.state != Known_Data_File.state) return 1;
  return now.state == DISK_BYTES && now.bytes != Known_Data_File.bytes;
}

// The header version of a file that the reader refused: a version above the
// program's means a newer file.
int Is_Newer_File(FILE *file) {
  int header = 0;
  rewind(file);
  return fscanf(file, "%d", &header) == 1 && header > JOINT_DATA_HEADER_VERSION;
}

// base_NN.EXP and base_NN_TMP.EXP; 0 when the names do not fit.
int Log_Names(char *log, char *backup, size_t size) {
  return Position_File_Name(log, size, ".EXP") && Position_File_Name(backup, size, "_TMP.EXP");
}

// The backup becomes the log as it is now (with_log 1): a copy, or no
// backup when there is no log; with_log 0 the state to roll back to is no
// log at all. A copy that fails keeps the roll-back point of the run so far;
// a backup left by an earlier run never survives the first read.
void Take_Log_Backup(int with_log) {
  char log[BASE_PATH_MAX + 1], backup[BASE_PATH_MAX + 1];
  const int first = !Log_Backup_Taken;
  Log_Backup_Taken = 1;
  if (!Log_Names(log, backup, sizeof log)) return;
  if (!with_log || !File_Exists(log)) {
    remove(backup);
    Log_Roll_Back = ROLL_BACK_REMOVE;
  } else if (Copy_File(log, backup) == 0) {
    Log_Roll_Back = ROLL_BACK_KEEP;
  } else if (first) {
    remove(backup);
    Log_Roll_Back = ROLL_BACK_KEEP;
  }
}

// What became of a data file that could not be read.
enum {
  DAMAGED_NO_FILE = 0, // no regular file stands under the name: nothing to keep
  DAMAGED_KEPT = 1,    // copied to base_NN.INP.bak
  DAMAGED_NOT_KEPT = 2 // a regular file that could not be copied
};

// The damaged data file that no copy keeps yet: saving leaves it as it is
// until the copy succeeds. Known by its identity, so that a file put under
// the name since is saved over as usual.
struct Unkept_File {
  int pending;
  dev_t device;
  ino_t inode;
  off_t size;
  struct timespec modified;
};
Unkept_File Unkept = {};

int Same_File(const struct stat &info, const Unkept_File &file) {
  return info.st_dev == file.device && info.st_ino == file.inode && info.st_size == file.size &&
         info.st_mtim.tv_sec == file.modified.tv_sec &&
         info.st_mtim.tv_nsec == file.modified.tv_nsec;
}

// base_NN.INP.bak into copy; null when it does not fit (copy then holds
// its first size-1 characters, for messages).
const char *Damaged_Copy_Name(char *copy, size_t size) {
  char suffix[FILE_SUFFIX_MAX + 8];
  snprintf(suffix, sizeof suffix, "%s.bak", Input_File_Suffix);
  return Make_Base_Path_Name(copy, suffix, size);
}

// A data file that cannot be read is copied to base_NN.INP.bak before the
// defaults can be saved over it; one that cannot be copied is remembered,
// so that saving keeps it. DAMAGED_*; copy gets the copy's name.
int Keep_Damaged_File(char *copy, size_t size) {
  char path[BASE_PATH_MAX + 1];
  struct stat info {};
  const int copy_fits = Damaged_Copy_Name(copy, size) != nullptr;
  if (!Make_Base_Path_Name(path, Input_File_Suffix, sizeof path) || stat(path, &info) != 0 ||
      !S_ISREG(info.st_mode))
    return DAMAGED_NO_FILE;
  if (copy_fits && Copy_File(path, copy) == 0) return DAMAGED_KEPT;
  Unkept = {1, info.st_dev, info.st_ino, info.st_size, info.st_mtim};
  return DAMAGED_NOT_KEPT;
}

// 0 when the data file at path may be saved over: no damaged file is
// waiting for its copy, the one under the name is another, or the copy is
// made now (a box says so).
int Unkept_File_Blocks_Save(const char *path) {
  struct stat info {};
  if (!Unkept.pending) return 0;
  if (stat(path, &info) != 0 || !Same_File(info, Unkept)) {
    Unkept.pending = 0;
    return 0;
  }
  char copy[BASE_PATH_MAX + 1];
  if (Keep_Damaged_File(copy, sizeof copy) != DAMAGED_KEPT) return 1;
  Unkept.pending = 0;
  char line[2 * BASE_PATH_MAX + 64];
  snprintf(line, sizeof line, "Die Datei %s ist als %s gesichert.", File_Name_Part(path),
           File_Name_Part(copy));
  Init_Message();
  Fill_Message(line);
  Draw_Message();
  return 0;
}

void Show_Read_Error(int kept, const char *copy) {
  char line[BASE_PATH_MAX + 64];
  Init_Message();
  Set_Message_Title("Lesefehler");
  Fill_Message(Read_Error_Text);
  // A count beyond what the reader takes: which, and how far.
  if (Refused_Count_Text(line, sizeof line)) Fill_Message(line);
  Fill_Message("Der Datenzustand wird auf");
  Fill_Message("voreingestellte Werte gesetzt!");
  if (kept == DAMAGED_KEPT) {
    snprintf(line, sizeof line, "Die Datei ist als %s gesichert.", File_Name_Part(copy));
    Fill_Message(line);
  } else if (kept == DAMAGED_NOT_KEPT) {
    snprintf(line, sizeof line, "Die Datei kann nicht als %s gesichert werden;",
             File_Name_Part(copy));
    Fill_Message(line);
    Fill_Message("sie wird erst überschrieben, wenn die Kopie gelingt.");
  }
  Draw_Message();
}

// Saving stopped before the damaged file that no copy keeps yet.
void Show_Unkept_Save_Error(const char *path) {
  char copy[BASE_PATH_MAX + 1], line[BASE_PATH_MAX + 64];
  Damaged_Copy_Name(copy, sizeof copy);
  Init_Message();
  Set_Message_Title("Schreibfehler");
  Fill_Message("Die Daten können nicht gespeichert werden!");
  snprintf(line, sizeof line, "Die Datei %s bleibt unverändert,", File_Name_Part(path));
  Fill_Message(line);
  snprintf(line, sizeof line, "bis sie als %s gesichert werden kann.", File_Name_Part(copy));
  Fill_Message(line);
  Draw_Message();
}

void Show_Save_Error(const char *path, int had_file) {
  char line[BASE_PATH_MAX + 64];
  Init_Message();
  Set_Message_Title("Schreibfehler");
  Fill_Message("Die Daten können nicht gespeichert werden!");
  snprintf(line, sizeof line,
           had_file ? "Die Datei %s bleibt unverändert." : "Die Datei %s wurde nicht angelegt.",
           File_Name_Part(path));
  Fill_Message(line);
  Draw_Message();
}

// The bytes saving the model writes: the joint data and the annex tail.
int Joint_File_Bytes(const Joint_Model *model, std::string *bytes) {
  char *written = nullptr;
  size_t size = 0;
  FILE *memory = open_memstream(&written, &size);
  if (!memory) return 0;
  const int write_failed = Write_Joint_Data(memory, model);
  Write_NAD_Block(memory);
  const int close_failed = fclose(memory);
  const int built = !write_failed && !close_failed && written;
  if (built) bytes->assign(written, size);
  free(written);
  return built;
}

int Write_Bytes(FILE *file, void *context) {
  const std::string *bytes = static_cast<const std::string *>(context);
  return fwrite(bytes->data(), 1, bytes->size(), file) == bytes->size() ? 0 : 1;
}

// The question before a data file that another process changed is saved
// over; 1 overwrite, 0 save beside it.
int Ask_Overwrite_Changed_File(const char *path) {
  char line[BASE_PATH_MAX + 64];
  Init_Message();
  Set_Message_Title("Datei geändert");
  snprintf(line, sizeof line, "Die Datei %s wurde seit dem letzten Lesen oder Sichern",
           File_Name_Part(path));
  Fill_Message(line);
  Fill_Message("von einem anderen Programm geändert, ersetzt oder entfernt.");
  Fill_Message("Soll sie mit dem aktuellen Datenzustand überschrieben werden?");
  Fill_Message("(Nein: der Datenzustand wird unter neuem Namen daneben gesichert.)");
  return Answer_is_Yes(0);
}

// base_NN.INP.1 to base_NN.INP.99, the first name at which nothing stands,
// gets the bytes; a box names it. 0, or 1 when none could be written.
enum { BESIDE_NAMES = 99 };
int Save_Beside(const char *path, std::string *bytes) {
  char beside[BASE_PATH_MAX + 8];
  for (int k = 1; k <= BESIDE_NAMES; k++) {
    const int n = snprintf(beside, sizeof beside, "%s.%d", path, k);
    if (n < 0 || size_t(n) >= sizeof beside) break;
    if (File_Exists(beside)) continue;
    if (Save_New_Data_File(beside, Write_Bytes, bytes) == 0) {
      char line[2 * BASE_PATH_MAX + 64];
      Init_Message();
      snprintf(line, sizeof line, "Der aktuelle Datenzustand wurde als %s gesichert.",
               File_Name_Part(beside));
      Fill_Message(line);
      // What the other program left under the name: a file, or none.
      struct stat left {};
      snprintf(line, sizeof line,
               lstat(path, &left) == 0
                   ? "Die Datei %s bleibt, wie das andere Programm sie hinterließ."
                   : "Die Datei %s, die das andere Programm entfernt hat, wird nicht neu angelegt.",
               File_Name_Part(path));
      Fill_Message(line);
      Draw_Message();
      return 0;
    }
    // Another file took the name first: the next one.
    if (errno != EEXIST) break;
  }
  Show_Save_Error(path, 1);
  return 1;
}

} // namespace

const char *Position_File_Name(char *buffer, size_t size, const char *extension) {
  char suffix[FILE_SUFFIX_MAX + 16];
  snprintf(suffix, sizeof suffix, "%s%s", File_Id_Suffix(), extension);
  return Make_Base_Path_Name(buffer, suffix, size);
}

const char *File_Name_Part(const char *path) {
  const char *name = path;
  for (const char *p = path; *p; ++p)
    if (*p == '/' || *p == '\\') name = p + 1;
  return name;
}

int File_Exists(const char *path) {
  return path && access(path, F_OK) == 0;
}

void Read_Annex_Tail(FILE *file) {
  if (Read_ACTIV_NAD_EC2(file))
    Set_Active_NAD(Get_Legacy_NAD_Name());
  else
    Read_ACTIV_NADNAME(file);
}

void Report_File_Error(const char *path, const char *text) {
  fprintf(stderr, "%s: ", path);
  Zek_Terminal_Fprintf(stderr, "%s\n", text);
}

int Data_File_Holds_Model(const Joint_Model *model) {
  char path[BASE_PATH_MAX + 1];
  if (!model || !Make_Base_Path_Name(path, Input_File_Suffix, sizeof path)) return 0;
  const Disk_State on_disk = Data_File_On_Disk(path);
  std::string written;
  return on_disk.state == DISK_BYTES && Joint_File_Bytes(model, &written) &&
         written == on_disk.bytes;
}

const char *File_Id_Suffix(void) {
  static char suffix[16];
  snprintf(suffix, sizeof suffix, "_%02d", File_Id);
  return suffix;
}

int Read_Input_File(void) {
  Joint_Model *model = &Current_Joint_Model;
  // Only the first read of a run fixes the state to roll back to.
  const int take_backup = !Log_Backup_Taken;
  Unkept.pending = 0;
  errno = 0;
  FILE *file = Fopen_Base_Path_Name(Input_File_Suffix, "r");
  Import_Mode = 0;
  if (!file) Known_Data_File = {errno == ENOENT ? DISK_ABSENT : DISK_UNREADABLE, std::string()};
  if (!file && errno == ENOENT) {
    // No joint yet: an end without saving leaves no import log. The new
    // position's pages start from a new joint of the product; the refresh
    // lists the joint as no file gives it.
    if (take_backup) Take_Log_Backup(0);
    if (Refresh_Mode) {
      Init_Joint_Model(model);
      return INPUT_FILE_READ;
    }
    Reset_Joint_Model(model);
    Joint_Model_To_Pages(model);
    return INPUT_FILE_READ;
  }
  // A folder, a FIFO or a device under the name is a file that cannot be
  // read, as is one that may not be opened.
  Forget_Refused_Count();
  const int r = file ? Read_Joint_Data(file, model) : JOINT_READ_FAILED;
  if (take_backup) Take_Log_Backup(r != JOINT_READ_NEW_JOINT);
  if (r != JOINT_READ_OK && r != JOINT_READ_NEW_JOINT) {
    if (Refresh_Mode) {
      // The batch run ends without a list; the environment sees exit 1 and
      // the reason on standard error.
      const char *text = file && Is_Newer_File(file) ? Newer_File_Text : Read_Error_Text;
      char path[BASE_PATH_MAX + 1];
      if (!Make_Base_Path_Name(path, Input_File_Suffix, sizeof path)) path[0] = '\0';
      Report_File_Error(path, text);
      char refused[200];
      if (Refused_Count_Text(refused, sizeof refused)) Report_File_Error(path, refused);
      if (file) fclose(file);
      return INPUT_FILE_READ_ERROR;
    }
    // One OK at the end would save the defaults over the user's file: its
    // bytes are kept beside it first.
    char copy[BASE_PATH_MAX + 1];
    const int kept = Keep_Damaged_File(copy, sizeof copy);
    Show_Read_Error(kept, copy);
    Reset_Joint_Model(model);
  }
  if (file) {
    Read_Annex_Tail(file);
    // The file as read is what a save checks before it writes.
    Take_File_Bytes(file, &Known_Data_File);
    fclose(file);
  }
  if (!Refresh_Mode) Joint_Model_To_Pages(model);
  return INPUT_FILE_READ;
}

int Write_Input_File(int show_message) {
  Joint_Model *model = &Current_Joint_Model;
  char path[BASE_PATH_MAX + 1];
  if (!Make_Base_Path_Name(path, Input_File_Suffix, sizeof path)) {
    Show_Save_Error(path, 0);
    return 1;
  }
  if (Unkept_File_Blocks_Save(path)) {
    Show_Unkept_Save_Error(path);
    return 1;
  }
  const int had_file = File_Exists(path);
  Pages_To_Joint_Model(model);
  std::string bytes;
  const int built = Joint_File_Bytes(model, &bytes);
  Joint_Model_To_Pages(model);
  if (!built) {
    Show_Save_Error(path, had_file);
    return 1;
  }
  // Another process's file is overwritten only when the user says so;
  // else the state goes beside it, and nothing is lost either way.
  if (Data_File_Changed(path) && !Ask_Overwrite_Changed_File(path))
    return Save_Beside(path, &bytes) == 0 ? INPUT_FILE_SAVED_BESIDE : 1;
  // A temporary beside the file, renamed over it only when complete.
  if (Save_Data_File(path, Write_Bytes, &bytes) != 0) {
    Show_Save_Error(path, had_file);
    return 1;
  }
  Known_Data_File = {DISK_BYTES, bytes};
  // An end without saving now rolls back to this state of the import log.
  Take_Log_Backup(1);
  if (show_message) {
    Init_Message();
    Fill_Message("Der aktuelle Datenzustand wurde gesichert.");
    Draw_Message();
  }
  return 0;
}

void Delete_Temporary_Files(void) {
  // scenex ends with the editing, before its file goes.
  End_Graphics_Viewer();
  char path[BASE_PATH_MAX + 1];
  if (Position_File_Name(path, sizeof path, "_TMP.EXP")) remove(path);
  if (Position_File_Name(path, sizeof path, ".tmp")) remove(path);
  Log_Backup_Taken = 0;
  Log_Roll_Back = ROLL_BACK_UNKNOWN;
  Known_Data_File = {DISK_UNKNOWN, std::string()};
}

void Restore_Export_Info_File(void) {
  char log[BASE_PATH_MAX + 1], backup[BASE_PATH_MAX + 1];
  if (!Log_Names(log, backup, sizeof log)) return;
  // The backup takes the log's place in one step; a log is removed only
  // when there was none at the roll-back point, never for want of the
  // backup that another instance on the position put back already.
  if (File_Exists(backup)) {
    rename(backup, log);
    return;
  }
  if (Log_Roll_Back == ROLL_BACK_REMOVE) remove(log);
}

int On_Main_Window_Close(void) {
  // A window that has gone, or a script without more input, cannot stay
  // open: the end comes without the question, also over an end under way,
  // which it takes over. Any other close leaves an end under way alone.
  if (!Zek_Close_Is_Forced()) {
    if (Editing_Ends()) return 0;
    Init_Message();
    Fill_Message("Aktuelle Bearbeitung abbrechen?");
    if (!Answer_is_Yes(1)) return 0;
  }
  // The same end as "beenden ohne zu speichern", with its exit code. The
  // library ends a close with 0, which tells the environment that the data
  // file did not change: after a "sichern" the process ends here with 1.
  const int exit_code = End_Editing_Without_Saving();
  if (exit_code != 0) {
    fflush(nullptr);
    exit(exit_code);
  }
  return ZEK_CLOSE_WINDOW;
}

void List_Build_Starts(void) {
  Plot_File_Before = Data_File_On_Disk(Plot_File_Name);
  List_Building = 1;
}

void List_Build_Ends(void) {
  List_Building = 0;
  Plot_File_Before = {DISK_UNKNOWN, std::string()};
}

void Abandon_List_Build(void) {
  if (!List_Building) return;
  List_Building = 0;
  // The next list starts as in a new process, not inside the paragraph
  // that the cut build left open.
  Reset_OLI_Writer_State();
  // The list's own temporary goes when the program ends; the plot file,
  // which the build puts in place before the list, goes back to what it
  // was.
  const Disk_State now = Data_File_On_Disk(Plot_File_Name);
  if (Plot_File_Before.state == DISK_ABSENT && now.state != DISK_ABSENT) {
    remove(Plot_File_Name);
  } else if (Plot_File_Before.state == DISK_BYTES &&
             (now.state != DISK_BYTES || now.bytes != Plot_File_Before.bytes)) {
    Save_Data_File(Plot_File_Name, Write_Bytes, &Plot_File_Before.bytes);
  }
  Plot_File_Before = {DISK_UNKNOWN, std::string()};
}
