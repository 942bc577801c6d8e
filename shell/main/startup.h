// shell/main/ (library shell): Trelix on top of everything.
//   startup (this header)  Trelix_Main: command line, file names, environment,
//                          the refresh run or the interactive run
//   main_window            the main window and its editing loop
//   profile_transfer       the profile manager's transfer run
//   registers/             the register pages' builders, the settings page,
//                          its requests, the results pages
//   files/                 the position's files: position_files (read, save,
//                          import log, clean-up), output_list, graphics_viewer
//                          (hand-over to scenex), joint_exchange
//
// The position's files: a save that cannot put the file in place leaves the
// old one byte for byte; an unreadable data file is copied to .INP.bak
// first; the import log is backed up at the first read and put back by an
// end without saving; the list is built after a good save only, and the
// list of unsaved edits is rebuilt from the data file at such an end.
//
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

// The program's end: frees the joint's tables, which a run leaves in
// Current_Joint_Model for whoever reads it after Trelix_Main.
void Trelix_End(void);

#endif
