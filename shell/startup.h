// Start-up of Trelix: command line, the names of the position's files and
// the process-wide mode flags of the shell.
#ifndef SHELL_STARTUP_H
#define SHELL_STARTUP_H

enum { COMPONENT_ID_MAX = 260, FILE_SUFFIX_MAX = 16 };

// Batch mode ("-refresh"): no window, no message box, no scenex.
extern int Refresh_Mode;
extern char Component_Id[COMPONENT_ID_MAX + 1];
extern int Icon_Id;
extern int File_Id;
extern int Position_Id;
// Suffixes appended to the base path: "_NN.INP", "_NN.OLI", "_NN.TXT".
extern char Input_File_Suffix[FILE_SUFFIX_MAX];
extern char Output_List_Suffix[FILE_SUFFIX_MAX];
extern char Position_Text_Suffix[FILE_SUFFIX_MAX];
// Base path followed by the position id in four digits and ".SPF".
extern char Plot_File_Name[COMPONENT_ID_MAX + 16];

// The program's entry; returns the exit code.
int Trelix_Main(int argc, char **argv);

#endif
