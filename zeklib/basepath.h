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
// 261 characters or longer (errno ENAMETOOLONG). Mode "r" (or "rb") opens
// only a regular file (Open_Zek_Input_File: errno ENOENT when there is
// none); mode "w" (or "w+") gives a save stream of zeksave.h, which
// Commit_Save_Stream puts in place of the old file (fclose would leave the
// old file and lose the new one); mode "a" (or "a+") appends to a regular
// file that is no link; any other mode is fopen's.
FILE *Fopen_Base_Path_Name(const char *suffix, const char *mode);

// ---- Further operations on base path plus suffix -------------------------
// A null suffix adds nothing. Names longer than 260 characters are never
// used: each operation then fails as told below, without touching the disk.

// Base path plus suffix in a static buffer (valid until the next call of
// this, Base_Path_File_Exists or Remove_Base_Path_File); null when too long.
const char *Build_Base_Path_Name(const char *suffix);
// 1 when the file exists, else 0 (also for a name that is too long).
int Base_Path_File_Exists(const char *suffix);
// 0 when the file was removed, 1 when not or the name is too long.
int Remove_Base_Path_File(const char *suffix);
// ZekCopyFile of the source name to the target name, flag passed on: 1 when
// it answered non-zero, else 0 (0 without copying when a name is too long).
int Copy_Base_Path_File(const char *source_suffix, const char *target_suffix, int flag);
// Removes the regular files of the base directory whose names are the base
// name followed by a text matching the suffix pattern (fnmatch: * ? [...]).
// The base path is taken literally and links are never followed. Returns the
// number of files handed to removal, -1 when the pattern name is too long.
int Remove_Base_Path_Files(const char *pattern_suffix);
// 1 when the old name was renamed to the new one, else 0.
int Rename_Base_Path_File(const char *old_suffix, const char *new_suffix);

// ---- Temporary files in the private TEMP folder ---------------------------
enum { ZEK_TEMP_FILE_SLOTS = 5 };
// A new unique name "Zek......" in TEMP into buffer (at least 261
// characters). The file is created empty (mode 0600) and kept, so that the
// name stays taken; the caller removes it. Null without TEMP or on failure.
char *Make_Zek_Temp_File_Name(char *buffer);
// A new temporary file opened with the mode in one of five slots; null when
// all slots are in use or it cannot be made.
FILE *Open_Zek_Temp_File(const char *mode);
// Closes a handle of Open_Zek_Temp_File and removes its file: 1 when it was
// a slot's and fclose succeeded, else 0 (a foreign handle stays open).
int Close_Zek_Temp_File(FILE *file);

#endif
