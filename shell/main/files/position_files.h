// The position's files around the joint data file: reading it into the
// current model, the output list, the import-log backup and the clean-up of
// the temporary files.
#ifndef SHELL_MAIN_FILES_POSITION_FILES_H
#define SHELL_MAIN_FILES_POSITION_FILES_H

// Results of Read_Input_File.
enum {
  INPUT_FILE_READ = 0,      // read, a new joint, or no file
  INPUT_FILE_READ_ERROR = 1 // the file could not be read
};

// "_NN" of the file id, formatted into a static buffer on every call.
const char *File_Id_Suffix(void);

// Reads base_NN.INP into Current_Joint_Model, backs up the import log and
// activates the file's national annex. Without a file the model gets the
// defaults of a new joint of the product (the refresh: the initial model).
// Anything under the name that is no regular file (a folder, a FIFO, a
// device) is a file that cannot be read. In refresh mode a read error
// returns INPUT_FILE_READ_ERROR at once, after one line on standard error
// (the model is then not to be listed); interactively the model gets the
// defaults of a new joint after the message box, and an unreadable regular
// file is copied to base_NN.INP.bak first. When that copy fails the box
// says so, and Write_Input_File leaves the file as it is until the copy
// succeeds.
int Read_Input_File(void);

// Writes base_NN.OLI from Current_Joint_Model; 0 when the list was written,
// 1 when it could not be opened or written completely. The old list then
// stays as it was; in refresh mode one line on standard error says so.
int Build_Output_List(void);

// Deletes base_NN_TMP.EXP and base_NN.tmp.
void Delete_Temporary_Files(void);

// Puts the backup base_NN_TMP.EXP in the place of base_NN.EXP when there is
// one; without it the log is removed only when the run's first read found
// none (or the last good save), and else left as it is: another instance on
// the position may have put the backup back already.
void Restore_Export_Info_File(void);

// Writes base_NN.INP from Current_Joint_Model with its annex tail through
// the save routine; with show_message a box confirms it. 0 saved; 1 when it
// could not be saved (the old file stays, a box says so interactively),
// also while an unreadable data file waits for its copy base_NN.INP.bak,
// which is tried again first. A data file that is no longer what the run
// read or saved last (another process changed, replaced or removed it) is
// overwritten only when the user says so; else the state is saved beside
// it as base_NN.INP.1 (the first free of .1 to .99), a box names the file,
// and the result is INPUT_FILE_SAVED_BESIDE.
enum { INPUT_FILE_SAVED_BESIDE = 2 };
int Write_Input_File(int show_message);

// The close box of the main window: asks "Aktuelle Bearbeitung abbrechen?";
// yes ends as "beenden ohne zu speichern" does (End_Editing_Without_Saving) and
// returns ZEK_CLOSE_WINDOW (0x8000) when that end's exit code is 0; after a
// "sichern" (exit code 1) the process ends here with 1. No returns 0. An
// end that cannot be refused (the window is gone, the event script has
// ended) asks nothing; while an end of the editing is under way any other
// close returns 0 without a question.
enum { ZEK_CLOSE_WINDOW = 0x8000 };
int On_Main_Window_Close(void);

// An end of the editing that comes while a list is being built (a box of
// the calculation waits, the window goes): the build is given up, and the
// plot file it has put in place goes back to what stood before the build
// (removed when there was none). The list's own temporary is removed when
// the program ends. Nothing when no list is being built.
void Abandon_List_Build(void);

// The question before a list of more than 10 combinations, asked at most
// once per run while Many_Combinations_Warning_Pending is set; non-zero to go
// on. Its dialog content is drawn by Draw_Many_Combinations_Warning.
extern int Many_Combinations_Warning_Pending;
int Confirm_Many_Combinations(void);
void Draw_Many_Combinations_Warning(int area, int x, int *y, void *data);

// "maßgeb. Lk anzeigen": a short list of the governing combination, shown.
void Preview_Governing_Combination(void);

// After a list was built from edits that were never saved, and the editing
// ends without saving: builds base_NN.OLI again from the data file as it
// is on disk (nothing when no such list was built).
void Restore_Saved_Output_List(void);

#endif
