// Backup files and their recovery; writes go through the save streams so
// that a failed write never destroys the file it was meant to replace.
#include "widgets/backup.h"

#include <sys/stat.h>

#include <cstdarg>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "priv/wtools/tamo.h"
#include "widgets/message_slots.h"
#include "zeklib/basepath.h"
#include "zeklib/zeksave.h"

namespace {

// Shared by every function below. It starts switched on but with no callbacks and empty names;
// saving, opening and the existence test refuse an empty path and Remove_File skips it, so calls
// made before the names are set touch no file.
Backup_Set Backups = {1, nullptr, nullptr, "", "", "", "", "", nullptr, nullptr};

const char *Text_Or_Empty(const char *text) {
  return text ? text : "";
}

// Formats a name into a field of the set; 0 when it fits, else 1 with the
// field left as it was.
int Format_Name(char *field, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Formats into a local buffer first, so a name that does not fit never damages the field.
// vsnprintf returns the length the full text needs: 259 characters still fit with the terminator,
// 260 are refused instead of being cut off.
int Format_Name(char *field, const char *format, ...) {
  char name[BACKUP_NAME_MAX + 1];
  va_list args;
  va_start(args, format);
  const int length = vsnprintf(name, sizeof name, format, args);
  va_end(args);
  if (length < 0 || length > BACKUP_NAME_MAX) return 1;
  memcpy(field, name, (size_t)length + 1);
  return 0;
}

// The three names are valid together or not at all. With directory and name 253 characters long,
// ".bak" gives 257 and fits, but ".clcbak" gives 260 and fails, so the finished first name is
// emptied too. The callbacks are stored even then.
int Build_Backup_Names(Backup_Read_Callback reader, Backup_Write_Callback writer,
                       const char *directory, const char *name) {
  Backups.read_callback = reader;
  Backups.write_callback = writer;
  directory = Text_Or_Empty(directory);
  name = Text_Or_Empty(name);
  if (Format_Name(Backups.temp_backup, "%s%s.bak", directory, name) ||
      Format_Name(Backups.calc_backup, "%s%s.clcbak", directory, name) ||
      Format_Name(Backups.compare_file, "%s%s.cmp", directory, name)) {
    Backups.temp_backup[0] = Backups.calc_backup[0] = Backups.compare_file[0] = '\0';
    return 1;
  }
  return 0;
}

// The context is the address of the stored function pointer, not the pointer itself, since C++
// does not guarantee that a function pointer fits in a void pointer. Any nonzero result of the
// callback becomes 1.
int Write_Through_Callback(FILE *file, void *context) {
  Backup_Write_Callback writer = *(Backup_Write_Callback *)context;
  return writer(file) ? 1 : 0;
}

int Copy_Stream(FILE *target, void *context) {
  FILE *source = (FILE *)context;
  // c is an int so that a byte of value 255 is not taken for EOF.
  for (int c; (c = fgetc(source)) != EOF;)
    if (fputc(c, target) == EOF) return 1;
  // fgetc gives EOF for a read error as well as for the end, so only ferror tells a complete copy
  // from one that broke off.
  return ferror(source) ? 1 : 0;
}

FILE *Open_For_Reading(const char *path) {
  if (!path || !path[0]) return nullptr;
  return Open_Input_File(path, "r");
}

// Files of different length differ at the end of the shorter one: for "ab" and "abc" the third
// read gives EOF against 'c'. When both give EOF together, a read error still counts as a
// difference.
int Compare_Open_Files(FILE *a, FILE *b) {
  for (;;) {
    const int ca = fgetc(a), cb = fgetc(b);
    if (ca != cb) return 1;
    if (ca == EOF) return ferror(a) || ferror(b) ? 1 : 0;
  }
}

int Remove_File(const char *path) {
  if (path[0]) remove(path);
  return 0;
}

} // namespace

Backup_Set *Get_Backup_Set(void) {
  return &Backups;
}

int Set_Backup_Names(Backup_Read_Callback reader, Backup_Write_Callback writer,
                     const char *directory, const char *name, const char *data_file,
                     const char *second_file) {
  int result = Build_Backup_Names(reader, writer, directory, name);
  // Null keeps the earlier name, while an empty string clears it. A name that is too long sets the
  // result to 1 but leaves the backup names just built usable.
  if (data_file && Format_Name(Backups.data_file, "%s", data_file)) result = 1;
  if (second_file && Format_Name(Backups.second_file, "%s", second_file)) result = 1;
  return result;
}

int Set_Backup_Names_In_Dir(Backup_Read_Callback reader, Backup_Write_Callback writer,
                            const char *directory, const char *name, const char *data_file,
                            const char *second_file) {
  int result = Build_Backup_Names(reader, writer, directory, name);
  directory = Text_Or_Empty(directory);
  // Here null does not keep the old name: it counts as empty, so directory "pos/" with a null name
  // stores "pos/".
  if (Format_Name(Backups.data_file, "%s%s", directory, Text_Or_Empty(data_file))) result = 1;
  if (Format_Name(Backups.second_file, "%s%s", directory, Text_Or_Empty(second_file))) result = 1;
  return result;
}

// Removals also stop with the switch off, so backup files already on disk stay there.
void Switch_Backups_Off(void) {
  Backups.switch_on = 0;
}

void Stop_Backups(void) {
  Backups.switch_on = 0;
}

int Save_State_To_File(const char *path) {
  if (!Backups.write_callback || !Backups.switch_on || !path || !path[0]) return 1;
  return Save_Data_File(path, Write_Through_Callback, &Backups.write_callback) ? 1 : 0;
}

int Save_Temp_Backup(void) {
  return Save_State_To_File(Backups.temp_backup);
}

int Save_Calc_Backup(void) {
  return Save_State_To_File(Backups.calc_backup);
}

FILE *Open_Temp_Backup(void) {
  if (!Backups.switch_on || !Temp_Backup_Exists()) return nullptr;
  return Open_For_Reading(Backups.temp_backup);
}

int Read_State_From_File(Backup_Path_Reader reader, const char *path) {
  if (!reader || !Data_File_Exists(path)) return 1;
  FILE *file = Open_For_Reading(path);
  if (!file) return 1;
  // The reader takes over the open file, so there is no fclose here. Its result is passed on
  // unchanged and may be something other than 0 or 1.
  return reader(file, path);
}

namespace {

int Read_Backup(Backup_File_Reader reader, const char *path) {
  if (!reader || !Data_File_Exists(path)) return 1;
  FILE *file = Open_For_Reading(path);
  if (!file) return 1;
  return reader(file);
}

} // namespace

int Read_Temp_Backup(Backup_File_Reader reader) {
  return Read_Backup(reader, Backups.temp_backup);
}

int Read_Calc_Backup(Backup_File_Reader reader) {
  return Read_Backup(reader, Backups.calc_backup);
}

int Temp_Backup_Exists(void) {
  return Data_File_Exists(Backups.temp_backup);
}

int Data_File_Exists(const char *path) {
  struct stat info;
  // stat also succeeds for a folder or an unreadable file, so 1 does not promise that opening will
  // work.
  return path && path[0] && stat(path, &info) == 0 ? 1 : 0;
}

int Compare_Data_Files(const char *path_a, const char *path_b) {
  if (!Backups.switch_on) return 1;
  FILE *a = Open_For_Reading(path_a);
  if (!a) return 1;
  FILE *b = Open_For_Reading(path_b);
  if (!b) {
    fclose(a);
    return 1;
  }
  const int result = Compare_Open_Files(a, b);
  fclose(a);
  fclose(b);
  return result;
}

int Compare_Data_Files_Again(const char *path_a, const char *path_b) {
  return Compare_Data_Files(path_a, path_b);
}

// The comparison is byte by byte, so equality needs a write callback that gives the same bytes for
// the same state. The comparison file stays on disk afterwards.
int State_Differs_From_File(const char *path) {
  if (!Backups.switch_on) return 1;
  if (Save_State_To_File(Backups.compare_file)) return 1;
  return Compare_Data_Files(Backups.compare_file, path);
}

int State_Differs_From_Temp_Backup(void) {
  return State_Differs_From_File(Backups.temp_backup);
}

int State_Differs_From_Data_File(void) {
  return State_Differs_From_File(Backups.data_file);
}

int State_Differs_From_Calc_Backup(void) {
  // An empty second_file skips this test.
  if (Backups.second_file[0] && !Data_File_Exists(Backups.second_file)) return 1;
  return State_Differs_From_File(Backups.calc_backup);
}

int Remove_Temp_Backup(void) {
  return Backups.switch_on ? Remove_File(Backups.temp_backup) : 0;
}

int Remove_Calc_Backup(void) {
  return Backups.switch_on ? Remove_File(Backups.calc_backup) : 0;
}

// The regular data file and the second file are not touched.
int Remove_Backup_Files(void) {
  if (!Backups.switch_on) return 0;
  Remove_File(Backups.temp_backup);
  Remove_File(Backups.calc_backup);
  return Remove_File(Backups.compare_file);
}

int Copy_Data_File(const char *target, const char *source) {
  if (!target || !target[0]) return 1;
  FILE *input = Open_For_Reading(source);
  if (!input) return 1;
  const int result = Save_Data_File(target, Copy_Stream, input) ? 1 : 0;
  fclose(input);
  return result;
}

int Copy_Base_Path_Data_File(const char *target_suffix, const char *source_suffix) {
  Mem_Free_Null((void **)&Backups.copy_target);
  Mem_Free_Null((void **)&Backups.copy_source);
  // The built name lives in a static buffer until the next build.
  const char *target = Build_Base_Path_Name(target_suffix);
  if (!target) return 1;
  Backups.copy_target = Mem_Strdup(target);
  const char *source = Build_Base_Path_Name(source_suffix);
  if (!source) return 1;
  Backups.copy_source = Mem_Strdup(source);
  return Copy_Data_File(Backups.copy_target, Backups.copy_source);
}

int Offer_Temp_Backup_Recovery(void) {
  if (!Temp_Backup_Exists()) return 0;
  // A backup equal to the state holds nothing new and is deleted without a question. A comparison
  // that fails counts as a difference, so the user is asked before anything is lost.
  if (!Backups.switch_on || State_Differs_From_Temp_Backup()) {
    // A sheet shown and taken away at once brings the frame up for the box.
    if (Define_Prop_Sheet(0, 0, 1, 1, 0, 0, nullptr, 20, ZEK_SHEET_WINDOW) > 0) {
      Activate_Prop_Sheet();
      Undefine_Prop_Sheet();
    }
    Init_Message();
    Fill_Message("Es existiert noch eine temporäre Sicherung, die während");
    Fill_Message("der letzten Bearbeitung der Position angelegt wurde.");
    Fill_Message("Dies läßt auf einen irregulären Abbruch schließen.");
    Fill_Message("");
    Fill_Message("Soll die temporäre Sicherung anstelle der");
    Fill_Message("älteren regulären Sicherung geladen werden?");
    Set_Message_Symbol(ZEK_MESSAGE_SYMBOL_QUESTION, 1, 0, 0);
    if (Answer_is_Yes(1)) {
      // Starts as failed, so a missing callback or a file that does not open is reported like an
      // unreadable record.
      int failed = 1;
      FILE *file = Backups.read_callback ? Open_Temp_Backup() : nullptr;
      if (file) {
        failed = Backups.read_callback(file) ? 1 : 0;
        // The read callback leaves the file open, unlike the readers given to Read_Temp_Backup, so
        // it is closed here.
        fclose(file);
      }
      if (failed) {
        // The error line ends with its own "!".
        Output_Error_Message("Datensatz der temporären Sicherung nicht lesbar");
        // The backup may be the only copy of the lost work: it stays.
        if (Backups.switch_on) Remove_File(Backups.compare_file);
        return 1;
      }
    }
  }
  // Reached when the backup equals the state, was declined or was loaded.
  Remove_Backup_Files();
  return 0;
}
