// Inside the position's files: the names of the files beside the joint data
// file and the pieces that reading, listing and the exchange share. Not for
// the rest of the shell.
#ifndef SHELL_MAIN_FILES_POSITION_FILES_INT_H
#define SHELL_MAIN_FILES_POSITION_FILES_INT_H

#include <cstddef>
#include <cstdio>

struct Joint_Model;

// Base path + "_NN" + extension; null when the name does not fit.
const char *Position_File_Name(char *buffer, size_t size, const char *extension);
// The file's name without its folder, for messages.
const char *File_Name_Part(const char *path);
int File_Exists(const char *path);

// The national annex that the tail of a joint data file names: the legacy
// block of old files, else the annex name.
void Read_Annex_Tail(FILE *file);

// One line on standard error: the file's name as the system has it, then
// the program's text in the terminal's charset.
void Report_File_Error(const char *path, const char *text);

// 1 when the joint data file holds exactly what saving the model would
// write now (the model and the active annex), else 0.
int Data_File_Holds_Model(const Joint_Model *model);

// The list on disk was written (full list or an extract) from a model that
// the data file does not hold (1), or from the data file's model (0).
void Note_Output_List_Written(int from_unsaved_edits);

// Around the writing of a list (full list or extract): the start keeps the
// plot file as it stands, for Abandon_List_Build.
void List_Build_Starts(void);
void List_Build_Ends(void);

#endif
