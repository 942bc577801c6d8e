// The base path of the position's files and the names derived from it.
#ifndef ZEKLIB_BASEPATH_H
#define ZEKLIB_BASEPATH_H

#include <cstddef>
#include <cstdio>

enum { BASE_PATH_MAX = 260, FILE_SUFFIX_MAX = 16 };

// Suffixes of the position's files after the base path: "_NN.INP",
// "_NN.OLI", "_NN.TXT" (set by the start-up from the file id).
extern char Input_File_Suffix[FILE_SUFFIX_MAX];
extern char Output_List_Suffix[FILE_SUFFIX_MAX];
extern char Position_Text_Suffix[FILE_SUFFIX_MAX];

// Length of the component id of the command line.
enum { COMPONENT_ID_MAX = 260 };
// The position's plot-view file: the component id followed by the position
// id in four digits and ".SPF" (set by the start-up; empty: no plot file).
extern char Plot_File_Name[COMPONENT_ID_MAX + 16];

// Stores the path (cut to 260 characters; null stores the empty text) and
// derives its directory: up to the last separator ('\\' or '/'); without one,
// up to and including the last ':'; without either, the working directory.
const char *Set_Base_Path(const char *path);
const char *Get_Base_Path(void);
const char *Get_Base_Path_Directory(void);
// Base path plus suffix into buffer; null when they need size characters or
// more (the buffer then holds the first size-1 characters).
char *Make_Base_Path_Name(char *buffer, const char *suffix, size_t size);
// Opens base path plus suffix; null without opening when the name would be
// 261 characters or longer. Mode "w" (or "w+") gives a save stream of
// zeksave.h, which Commit_Save_Stream puts in place of the old file
// (fclose would leave the old file and lose the new one); mode "a" (or
// "a+") appends to a regular file that is no link; any other mode is
// fopen's.
FILE *Fopen_Base_Path_Name(const char *suffix, const char *mode);

#endif
