// The data file for scenex and the scenex process: written after every
// edit on the settings, column and connection pages, then scenex is started
// or raised. Each session has a data file of its own, base_NN.<process
// id>.tmp, which only the scenex it started reads.
#ifndef SHELL_MAIN_FILES_GRAPHICS_VIEWER_H
#define SHELL_MAIN_FILES_GRAPHICS_VIEWER_H

#include "zeklib/basepath.h"

// The scenex that was started last (-1 none), its title argument and the
// data file handed to it.
extern long Viewer_Process_Id;
extern char Viewer_Title[256];
extern char Viewer_Data_File_Name[BASE_PATH_MAX + 16];

// Writes the session's data file (the joint without annex tail while the switch
// "Bildschirmgrafik im separaten Fenster anzeigen" is on, else " 9999") and
// starts or raises scenex; nothing when the file cannot be written. With the
// switch on and no scenex that can be started, a box says so, once in an
// editing run (End_Graphics_Viewer ends the run).
void Update_Graphics_Viewer(void);
// Raises the scenex of Viewer_Process_Id while it runs, else starts
// scenex_<application> of the program folder with the data file and title.
void Start_Graphics_Viewer(const char *data_file, const char *title, int application);
// At the end of the editing: a scenex of Viewer_Process_Id that still runs
// is handed " 9999" and waited for, at most VIEWER_END_WAIT_MS; without
// one nothing is written. What is left of the session's data file is
// removed.
enum { VIEWER_END_WAIT_MS = 1000 };
void End_Graphics_Viewer(void);

// Reaps the scenex this session started once it has ended (the graphic
// switched off, its window closed), so that it does not stay a defunct
// process until the next hand-over; the main sheet calls it periodically.
void Reap_Graphics_Viewer(void);

#endif
