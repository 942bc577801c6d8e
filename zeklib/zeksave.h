// Saving a data file so that a failed write keeps the old one: the contents
// go to a new temporary file in the same folder, which is flushed, synced and
// renamed over the path only when everything was written. Reading a file that
// another process hands over refuses links and anything but a regular file.
#ifndef ZEKLIB_ZEKSAVE_H
#define ZEKLIB_ZEKSAVE_H

#include <cstdio>

// Writes the contents into the open file; 0 on success.
typedef int (*Save_Writer)(FILE *file, void *context);

// Saves the file at path through the writer. The temporary is created
// exclusively with the mode of the old file (0644 for a new one). 0 on
// success; 1 on any failure, after which the temporary is removed and the
// old file is untouched.
int Save_Data_File(const char *path, Save_Writer writer, void *context);

// Opens path for reading ("r") only when it is a regular file and not a
// link; null otherwise.
FILE *Open_Regular_File_For_Reading(const char *path);

// Test hook: makes the step named here fail once the writer has run, as
// a full disk or a lost folder would. SAVE_FAULT_NONE in normal runs.
enum {
  SAVE_FAULT_NONE = 0,
  SAVE_FAULT_FLUSH = 1,
  SAVE_FAULT_FSYNC = 2,
  SAVE_FAULT_CLOSE = 3,
  SAVE_FAULT_RENAME = 4
};
extern int Save_Fault_Point;

#endif
