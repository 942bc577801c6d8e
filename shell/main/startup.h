// Start-up of Trelix: command line, the names of the position's files and
// the process-wide mode flags of the shell.
#ifndef SHELL_MAIN_STARTUP_H
#define SHELL_MAIN_STARTUP_H

#include "zeklib/basepath.h"
#include "zeklib/zekmode.h"

// Refresh_Mode (zekmode.h) is set here from "-refresh"; the suffixes of the
// position's files (basepath.h) from the file id.
extern char Component_Id[COMPONENT_ID_MAX + 1];
extern int Icon_Id;
extern int File_Id;
extern int Position_Id;
// Plot_File_Name (basepath.h) is set here with the other names.

// The EXEC folder of the environment as the start-up found it; empty
// before the start-up and when EXEC does not fit.
enum { EXEC_PATH_CHARS = 288 };
extern char Exec_Path[EXEC_PATH_CHARS];

// The program's entry; returns the exit code.
int Trelix_Main(int argc, char **argv);

#endif
