// The interactive run of Trelix: the full-screen main sheet with its
// register bar, toolbar and page area, and the editing loop that rebuilds
// the page of the current register after every event.
#ifndef SHELL_MAIN_MAIN_WINDOW_H
#define SHELL_MAIN_MAIN_WINDOW_H

struct Joint_Model;

// Registers: 1 settings, 2 column, 3 right connection, 4 internal forces,
// 5 results, 6 left connection. Changed only by the register tabs.
enum {
  REGISTER_SETTINGS = 1,
  REGISTER_COLUMN = 2,
  REGISTER_CONNECTION_RIGHT = 3,
  REGISTER_INTERNAL_FORCES = 4,
  REGISTER_RESULTS = 5,
  REGISTER_CONNECTION_LEFT = 6
};
extern int Current_Register;

// Tab ids of the register bar: 10000 + register.
enum { REGISTER_TAB_BASE = 10000 };

// The commands of the toolbar (Main_Tile_Board, widgets/tileboard.h).
enum {
  TOOLBAR_PRINT_SETTINGS = 1,
  TOOLBAR_PREVIEW = 2,
  TOOLBAR_PRINT = 3,
  TOOLBAR_PLOT = 4,
  TOOLBAR_SAVE = 5,
  TOOLBAR_HELP = 6,
  TOOLBAR_END = 7,
  TOOLBAR_ANNEX = 8
};

// Opens graphics mode and the main sheet, reads the position and runs the
// editing loop until the end dialog or the close box ends it; returns the
// program's exit code. The start-up calls it after its own steps, outside
// refresh mode.
int Run_Interactive_Session(void);

// Every end of the editing without saving ("beenden ohne zu speichern",
// the close box, a window that is gone, an event script that has ended):
// after a "sichern" the saved file is read again and the list built to
// match it, and the result is 1; without one nothing is written and the
// result is 0. A list build that the end cut short is given up first.
// Then as Close_Without_Saving. Returns the program's exit code.
int End_Editing_Without_Saving(void);
// 1 once an end of the editing has begun (the end dialog's choice, the
// close box's yes, a forced end): a close box then asks nothing.
int Editing_Ends(void);

// The last steps of every end without saving: a list built from unsaved
// edits is built again from the data file, the import log rolls back, the
// page area, the sheet and the window go, and a running scenex is handed
// its end before the position's temporary files are removed.
void Close_Without_Saving(void);

// A load table of kind 4 (forces at the connection cut, analysis signs):
// the table being edited is taken over, and a beam splice's kind becomes 1.
void Normalise_Load_Table_Kind(Joint_Model *model);

#endif
