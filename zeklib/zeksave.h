// Writing a whole file so that a failed write keeps the old one: the
// contents go to a new temporary file in the same folder, which is flushed,
// synced and renamed over the path only when everything was written. A link
// at the path is replaced, never followed; a folder, a device or another
// special file at the path is refused, and so is a file that may not be
// written. Files are read only when they are regular files (a handed-over
// file also no link).
#ifndef ZEKLIB_ZEKSAVE_H
#define ZEKLIB_ZEKSAVE_H

#include <cstdio>

// Writes the contents into the open file; 0 on success.
typedef int (*Save_Writer)(FILE *file, void *context);

// Saves the file at path through the writer: Open_Save_Stream, the writer,
// Commit_Save_Stream (Abandon_Save_Stream when the writer fails). 0 on
// success; 1 on any failure, after which the temporary is removed and the
// old file is untouched.
int Save_Data_File(const char *path, Save_Writer writer, void *context);
// The same for a new file: nothing that stands at path, or is put there
// while the contents are written, is replaced. 1 with errno EEXIST then.
int Save_New_Data_File(const char *path, Save_Writer writer, void *context);

// The streaming form, for writers that write a file from many places: a
// stream on a new temporary beside path, created exclusively, with the
// permissions of the regular file it will replace (else those the umask
// gives a new file). mode is "w" or "w+" (a 'b' is ignored). Null, with
// nothing created, when the target cannot be replaced this way or the
// folder takes no new file, or when 16 streams are pending already. The
// stream is ended by exactly one of the two calls below, never by fclose;
// when the program ends normally with streams still pending, their
// temporaries are removed (after a crash one stays as
// ".<name>.<pid>.<serial>.<hex>.tmp" beside the target, which is never
// touched, until the next save of the target removes it: a temporary of
// that name whose process no longer runs, a regular file of this user).
FILE *Open_Save_Stream(const char *path, const char *mode);
// Flushes, syncs, checks that every write succeeded and renames the
// temporary over the target; the stream is closed in every case. 0 when the
// new file is in place; 1 otherwise, the temporary removed and the old file
// as it was. A stream that is no save stream is just closed (1 when fclose
// fails); a null stream gives 1.
int Commit_Save_Stream(FILE *stream);
// Closes the stream and removes its temporary; the target stays as it was.
// A stream that is no save stream is just closed.
void Abandon_Save_Stream(FILE *stream);

// Files of outside input (the position's files, the environment's data,
// files the user names): opens path for reading (mode "r" or "rb") only
// when it is a regular file, a link followed to what it names. A folder, a
// FIFO or a device is refused at once, never waited on. Null otherwise,
// with errno ENOENT when nothing stands at the path (the reader's "no
// file") and another value when something there cannot be read.
FILE *Open_Input_File(const char *path, const char *mode);
// The same for a path in the environment's form, mapped as Zek_Fopen maps
// it.
FILE *Open_Zek_Input_File(const char *path, const char *mode);
// A file that another process hands over: opened for reading ("r") only
// when it is a regular file and not a link, never waiting on a FIFO; null
// otherwise.
FILE *Open_Regular_File_For_Reading(const char *path);
// Opens path for appending ("a", or "a+" to read it too), creating it with
// the umask's permissions when it does not exist; only a regular file that
// is no link is opened, null otherwise.
FILE *Open_Regular_File_For_Appending(const char *path, const char *mode);

// Removes the files in folder whose names begin with stem and whose
// owner, a process id that owner_of reads from the rest of the name (0 for
// a name of no owner), no longer runs: what a killed program left behind.
// Only regular files of this user, no link, are touched.
void Remove_Files_Of_Gone_Processes(const char *folder, const char *stem,
                                    long (*owner_of)(const char *rest));

// The session's folder for temporary files, TEMP. Without TEMP (or with it
// empty) a folder of the session's own is made at the first call, private
// to the user (mode 0700), in TMPDIR when that names a folder, else in
// /tmp; it becomes TEMP for the rest of the session and for the programs
// the session starts, and it is removed with all it holds when the program
// ends normally. Null when TEMP is missing and no folder can be made.
// Every file written into TEMP (or a folder below it) through the functions
// here is readable and writable by its owner alone (mode 0600), whatever
// the umask and the file it replaces; files elsewhere keep their modes.
const char *Session_Temp_Folder(void);

// Test hook: makes the step named here fail once the contents were
// written, as a full disk or a lost folder would. SAVE_FAULT_NONE in normal
// runs.
enum {
  SAVE_FAULT_NONE = 0,
  SAVE_FAULT_FLUSH = 1,
  SAVE_FAULT_FSYNC = 2,
  SAVE_FAULT_CLOSE = 3,
  SAVE_FAULT_RENAME = 4
};
extern int Save_Fault_Point;

#endif
