// Start-up of Trelix: command line, the names of the position's files, the
// environment check and the choice between refresh run and interactive run.
#include "shell/main/startup.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "nad/nad_sets.h"
#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekterminal.h"
#include "shell/main/files/position_files.h"
#include "shell/main/main_window.h"
#include "shell/progstart/progstart.h"
#include "stahl_ec3/anschluss/model/joint_init.h"
#include "stahl_ec3/anschluss/model/joint_model.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/olitext.h"
#include "zeklib/basepath.h"
#include "zeklib/zeksave.h"

char Component_Id[COMPONENT_ID_MAX + 1];
int Icon_Id = 0;
int File_Id = 0;
int Position_Id = 0;
char Exec_Path[EXEC_PATH_CHARS];

namespace {

// Product mode of this run, as the environment reports it.
int Application_Number = 153;

// Every run starts from the same state, also when called twice in one
// process.
void Reset_Start_State(void) {
  Refresh_Mode = 0;
  Component_Id[0] = '\0';
  Icon_Id = 0;
  File_Id = 0;
  Position_Id = 0;
  Input_File_Suffix[0] = '\0';
  Output_List_Suffix[0] = '\0';
  Position_Text_Suffix[0] = '\0';
  Plot_File_Name[0] = '\0';
  Exec_Path[0] = '\0';
}

// A number argument read the way "%d" reads it; a text without a number, or
// a number outside the range of int, counts as 0.
int Read_Int_Argument(const char *text) {
  errno = 0;
  char *end = nullptr;
  long value = strtol(text, &end, 10);
  if (end == text || errno == ERANGE || value < INT_MIN || value > INT_MAX) return 0;
  return static_cast<int>(value);
}

// 0 after the usage line, else 1.
int Read_Command_Line(int argc, char **argv) {
  if (argc < 5) {
    // The program's name as the system gave it, the words in the terminal's
    // charset.
    printf("usage: %s ", argc > 0 && argv[0] ? argv[0] : "trelix");
    Zek_Terminal_Fputs("Bauteilkennung Icon-Id File-Id Pos-Id\n", stdout);
    return 0;
  }
  snprintf(Component_Id, sizeof Component_Id, "%s", argv[1]);
  Icon_Id = Read_Int_Argument(argv[2]);
  File_Id = Read_Int_Argument(argv[3]);
  Position_Id = Read_Int_Argument(argv[4]);
  if (argc > 5) {
    // The switch is the argument's first word, as "%s" reads it.
    char word[16] = "";
    if (sscanf(argv[5], "%15s", word) == 1 && strcmp(word, "-refresh") == 0) {
      Refresh_Mode = 1;
      ZekSetQuietMode(1);
    }
  }
  return 1;
}

void Form_File_Names(void) {
  Set_Base_Path(Component_Id);
  snprintf(Input_File_Suffix, sizeof Input_File_Suffix, "_%02d.INP", File_Id);
  snprintf(Output_List_Suffix, sizeof Output_List_Suffix, "_%02d.OLI", File_Id);
  snprintf(Position_Text_Suffix, sizeof Position_Text_Suffix, "_%02d.TXT", File_Id);
  snprintf(Plot_File_Name, sizeof Plot_File_Name, "%s%04d.SPF", Component_Id, Position_Id);
  Read_Position_Text(Component_Id);
}

// 1 when EXEC and DATA are both set; else standard error says which is
// missing.
int Environment_Is_Set(void) {
  const int exec = getenv("EXEC") != nullptr, data = getenv("DATA") != nullptr;
  if (exec && data) return 1;
  fprintf(stderr, "trelix: %s\n",
          !exec && !data ? "the environment variables EXEC and DATA are not set"
          : !exec        ? "the environment variable EXEC is not set"
                         : "the environment variable DATA is not set");
  return 0;
}

// A cut folder would name another program: one too long stays unset.
void Keep_Exec_Path(void) {
  const int n = snprintf(Exec_Path, sizeof Exec_Path, "%s", getenv("EXEC"));
  if (n < 0 || size_t(n) >= sizeof Exec_Path) Exec_Path[0] = '\0';
}

// Batch run without a window: the joint data file in, the output list out.
// A file that cannot be read leaves the list as it was; the exit code is 1
// either way, as the environment expects.
int Run_Refresh(void) {
  if (Read_Input_File() == INPUT_FILE_READ) Build_Output_List();
  Delete_Temporary_Files();
  return 1;
}

} // namespace

int Trelix_Main(int argc, char **argv) {
  Init_Number_Environment();
  Reset_Start_State();
  Application_Number = CurOb_Application_Number();
  if (!Read_Command_Line(argc, argv)) return 0;
  Form_File_Names();
  if (!Environment_Is_Set()) return 0;
  Keep_Exec_Path();
  // Without TEMP the session (scenex with it) works in a folder of its own,
  // which goes with the session's end.
  Session_Temp_Folder();
  Init_Program_Output();
  Init_RFont();
  // The thermal separating layer of the approved products.
  Set_Thermal_Layer_Approvals(Application_Number);
  // A start before this one in the same process may have left the model's
  // tables: they are freed, not dropped (a new process has none).
  Free_Joint_Model(&Current_Joint_Model);
  Init_NAD_Module();
  if (Refresh_Mode) return Run_Refresh();
  return Run_Interactive_Session();
}

void Trelix_End(void) {
  Free_Joint_Model(&Current_Joint_Model);
}
