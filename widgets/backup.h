// Backups of an editing program that keeps its data in one file: a
// temporary backup while editing, a calculation backup, a comparison file
// to learn whether the state changed, and the offer to recover a temporary
// backup left by an abnormal end. The state is written and read only
// through the user's two callbacks.
#ifndef WIDGETS_BACKUP_H
#define WIDGETS_BACKUP_H

#include <cstdio>

// Longest name of a backup or data file, without the terminator.
enum { BACKUP_NAME_MAX = 259 };

// Loads the state from (or writes it into) the open file; 0 on success.
// The file stays open: the caller closes it.
typedef int (*Backup_Read_Callback)(FILE *file);
typedef int (*Backup_Write_Callback)(FILE *file);
// Readers handed to the read operations own the file and close it.
typedef int (*Backup_File_Reader)(FILE *file);
typedef int (*Backup_Path_Reader)(FILE *file, const char *path);

struct Backup_Set {
  int switch_on; // 1 backups on, 0 off for good
  Backup_Read_Callback read_callback;
  Backup_Write_Callback write_callback;
  char temp_backup[BACKUP_NAME_MAX + 1];  // directory, name, ".bak"
  char calc_backup[BACKUP_NAME_MAX + 1];  // ".clcbak"
  char compare_file[BACKUP_NAME_MAX + 1]; // ".cmp"
  char data_file[BACKUP_NAME_MAX + 1];    // the regular data file
  char second_file[BACKUP_NAME_MAX + 1];  // needed by the calculation test
  char *copy_target;                      // names of the last base-path copy
  char *copy_source;
};

Backup_Set *Get_Backup_Set(void);

// Stores the callbacks and builds the three backup names from the
// directory (ending with its separator) and the name; the data file and the
// second file are replaced only when given. 1 when a name would be longer
// than 259 characters: the backup names are then empty (every operation on
// them fails) and the other two stay as they were. 0 otherwise.
int Set_Backup_Names(Backup_Read_Callback reader, Backup_Write_Callback writer,
                     const char *directory, const char *name, const char *data_file,
                     const char *second_file);
// The same with the data file and the second file inside the directory.
int Set_Backup_Names_In_Dir(Backup_Read_Callback reader, Backup_Write_Callback writer,
                            const char *directory, const char *name, const char *data_file,
                            const char *second_file);
void Switch_Backups_Off(void);
void Stop_Backups(void);

// Writes the state through the write callback into a new file that
// replaces the path only when all of it was written: a failed write keeps
// the old file. 0 written; 1 switched off, no callback or a failed write.
int Save_State_To_File(const char *path);
int Save_Temp_Backup(void);
int Save_Calc_Backup(void);
// The temporary backup opened for reading (the caller closes it), or null
// when it does not exist or backups are off.
FILE *Open_Temp_Backup(void);
// reader(file, path) when the file can be opened, else 1.
int Read_State_From_File(Backup_Path_Reader reader, const char *path);
int Read_Temp_Backup(Backup_File_Reader reader);
int Read_Calc_Backup(Backup_File_Reader reader);
// 1 when the temporary backup exists, whatever the switch.
int Temp_Backup_Exists(void);
int Data_File_Exists(const char *path);

// 0 when both files hold the same bytes; 1 when they differ, one cannot
// be opened or backups are off.
int Compare_Data_Files(const char *path_a, const char *path_b);
int Compare_Data_Files_Again(const char *path_a, const char *path_b);
// Writes the state into the comparison file and compares it with the
// path: 0 equal, 1 different or not comparable.
int State_Differs_From_File(const char *path);
int State_Differs_From_Temp_Backup(void);
int State_Differs_From_Data_File(void);
// Also 1 when a second file is named but missing.
int State_Differs_From_Calc_Backup(void);

// Deletions while backups are on; always 0.
int Remove_Temp_Backup(void);
int Remove_Calc_Backup(void);
int Remove_Backup_Files(void);

// Copies the source to the target, replacing the target only when all of
// it was copied. 0 copied; 1 when the source cannot be read (the target is
// not touched) or the target cannot be written (the old one stays).
int Copy_Data_File(const char *target, const char *source);
// The same on base path plus the suffixes; the two names are remembered in
// the set. 1 when a name cannot be built.
int Copy_Base_Path_Data_File(const char *target_suffix, const char *source_suffix);

// Offers a temporary backup that differs from the state for loading. 1
// when the user chose it and it could not be loaded: the backup is then
// kept for another try. 0 otherwise, after which the backups are deleted.
int Offer_Temp_Backup_Recovery(void);

#endif
