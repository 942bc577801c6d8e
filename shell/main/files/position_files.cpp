// The position's files around the joint data file: reading it into the
// current model, the output list, the import-log backup and the clean-up of
// the temporary files.
#include "shell/main/files/position_files.h"

#include <climits>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

#include "nad/nad_legacy.h"
#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekterminal.h"
#include "shell/main/startup.h"
#include "stahl_ec3/anschluss/model/joint_data_file.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/anschluss/verification/nchw_anschluss.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "zeklib/basepath.h"
#include "zeklib/zekmode.h"

namespace {

const char Read_Error_Text[] = "Die Daten können nicht gelesen werden!";
const char Newer_File_Text[] = "Die Eingabedatei ist aktueller als die Programmversion";
const char List_Error_Text[] = "Die Ausgabeliste kann nicht geschrieben werden!";
const char List_Kept_Text[] =
    "Die Ausgabeliste kann nicht geschrieben werden! Die bisherige Liste bleibt unverändert.";

// One line on standard error: the file's name as the system has it, then
// the program's text in the terminal's charset.
void Report_File_Error(const char *path, const char *text) {
  fprintf(stderr, "%s: ", path);
  Zek_Terminal_Fprintf(stderr, "%s\n", text);
}

// Base path + "_NN" + extension; null when the name does not fit.
const char *Position_File_Name(char *buffer, size_t size, const char *extension) {
  char suffix[FILE_SUFFIX_MAX + 16];
  snprintf(suffix, sizeof suffix, "%s%s", File_Id_Suffix(), extension);
  return Make_Base_Path_Name(buffer, suffix, size);
}

int File_Exists(const char *path) {
  return path && access(path, F_OK) == 0;
}

// An earlier list (or a link in its place) that a failed run leaves alone.
int List_Present(const char *path) {
  char mapped[PATH_MAX];
  struct stat info {};
  return path[0] && Map_Zek_Path(path, mapped, sizeof mapped) && lstat(mapped, &info) == 0 &&
         (S_ISREG(info.st_mode) || S_ISLNK(info.st_mode));
}

void Remove_Position_File(const char *extension) {
  char path[BASE_PATH_MAX + 1];
  if (Position_File_Name(path, sizeof path, extension)) remove(path);
}

// The header version of a file that the reader refused: a version above the
// program's means a newer file.
int Is_Newer_File(FILE *file) {
  int header = 0;
  rewind(file);
  return fscanf(file, "%d", &header) == 1 && header > JOINT_DATA_HEADER_VERSION;
}

// The national annex that the tail of the joint data file names: the legacy
// block of old files, else the annex name.
void Read_Annex_Tail(FILE *file) {
  if (Read_ACTIV_NAD_EC2(file))
    Set_Active_NAD(Get_Legacy_NAD_Name());
  else
    Read_ACTIV_NADNAME(file);
}

} // namespace

const char *File_Id_Suffix(void) {
  static char suffix[16];
  snprintf(suffix, sizeof suffix, "_%02d", File_Id);
  return suffix;
}

int Read_Input_File(void) {
  Joint_Model *model = &Current_Joint_Model;
  FILE *file = Fopen_Base_Path_Name(Input_File_Suffix, "r");
  Import_Mode = 0;
  if (!file) {
    Init_Joint_Model(model);
    return INPUT_FILE_READ;
  }
  int r = Read_Joint_Data(file, model);
  if (r != JOINT_READ_NEW_JOINT) {
    // The state to which an editing run without saving rolls back.
    char log[BASE_PATH_MAX + 1], backup[BASE_PATH_MAX + 1];
    if (Position_File_Name(log, sizeof log, ".EXP") &&
        Position_File_Name(backup, sizeof backup, "_TMP.EXP") && File_Exists(log))
      Copy_File(log, backup);
  }
  if (r != JOINT_READ_OK && r != JOINT_READ_NEW_JOINT) {
    if (Refresh_Mode) {
      // The batch run ends without a list; the environment sees exit 1 and
      // the reason on standard error.
      const char *text = Is_Newer_File(file) ? Newer_File_Text : Read_Error_Text;
      char path[BASE_PATH_MAX + 1];
      if (!Make_Base_Path_Name(path, Input_File_Suffix, sizeof path)) path[0] = '\0';
      Report_File_Error(path, text);
      fclose(file);
      return INPUT_FILE_READ_ERROR;
    }
    Init_Message();
    Set_Message_Title("Lesefehler");
    Fill_Message(Read_Error_Text);
    Fill_Message("Der Datenzustand wird auf");
    Fill_Message("voreingestellte Werte gesetzt!");
    Draw_Message();
    Reset_Joint_Model(model);
  }
  Read_Annex_Tail(file);
  fclose(file);
  return INPUT_FILE_READ;
}

int Build_Output_List(void) {
  Joint_Model *model = &Current_Joint_Model;
  const double head_height = model->Output.graphics ? 16.0 : 6.0;
  FILE *document = Open_OLI_Document(Position_Text.number, Position_Text.title, 1, head_height,
                                     model->Output.no_section_numbers);
  if (document) Run_Joint_Verification(model, document);
  // A list that could not be written completely is never put in place.
  if (document && Close_OLI_Document(document) == 0) return 0;
  if (Refresh_Mode) {
    char path[BASE_PATH_MAX + 1];
    if (!Make_Base_Path_Name(path, Output_List_Suffix, sizeof path)) path[0] = '\0';
    Report_File_Error(path, List_Present(path) ? List_Kept_Text : List_Error_Text);
  }
  return 1;
}

void Delete_Temporary_Files(void) {
  Remove_Position_File("_TMP.EXP");
  Remove_Position_File(".tmp");
}

void Restore_Export_Info_File(void) {
  char log[BASE_PATH_MAX + 1], backup[BASE_PATH_MAX + 1];
  if (!Position_File_Name(log, sizeof log, ".EXP")) return;
  remove(log);
  if (Position_File_Name(backup, sizeof backup, "_TMP.EXP") && File_Exists(backup))
    rename(backup, log);
}
