// viewer/ (library viewer): scenex, over konsole and joint_drawing, never
// over shell; cli/ holds its entry, linked as scenex_<application>.
//
// scenex: the window that shows the joint the running Trelix edits. Trelix
// hands every new state over in a data file of its session (base_NN.<its
// process id>.tmp) and starts scenex with the file and the window title;
// scenex reads the file, deletes it, draws the joint to scale and looks
// for the next file at every tick of its sheet. A file it cannot read ends
// it, said on standard error unless it is Trelix's end mark " 9999"; so
// does the end of the process that started it, seen at the next tick. For
// the bracket product (application 181) the file holds a bracket, drawn
// through the joint drawing.
#ifndef VIEWER_SCENEX_H
#define VIEWER_SCENEX_H

#include <climits>

// The data file (first argument), the window title (second argument with
// its '~' turned back into blanks; empty without one), the pending new
// layout after a size change and the view area of the picture.
extern char Viewer_Data_File[PATH_MAX];
extern char Viewer_Title[256];
extern int Viewer_Relayout_Pending;
extern int Viewer_View_Area;

// The program: scenex DATAFILE [TITLE]. Always 0; at once, touching
// nothing, when a link, folder, FIFO or device stands at DATAFILE. Without
// ZEK_APPLICATION_NUMBER the program's name gives the mode (scenex_181).
int Scenex_Main(int argc, char **argv);

// The callbacks of the GUI library: close (lets the window close), size
// (a new layout at the new size) and the periodic look for a new file,
// which first ends scenex when its starter has gone.
int On_Viewer_Window_Close(void);
int On_Viewer_Window_Size(int width, int height);
int Poll_Viewer_Data_File(void);

// Refills the view area with the picture and the hint text and shows it.
void Draw_Viewer_Window(int area);
// The picture item's draw function: the joint geometry block in the item's
// screen rectangle, with the face views of drawing mode 0.
void Draw_Viewer_Joint(int x1, int y1, int x2, int y2, void *geometry);

// The picture item's draw function of the bracket product: the bracket
// geometry turned into the state of a beam-to-column joint in
// Current_Joint_Model, with each side's load beam, load ribs and load
// positions, drawn with the face views of drawing mode 0.
void Draw_Viewer_Bracket(int x1, int y1, int x2, int y2, void *geometry);

// What the reads of the data file give.
enum {
  VIEWER_READ_OK = 0,      // read, the file gone unless it cannot be removed
  VIEWER_READ_FAILED = 1,  // read failed, the file gone unless it cannot be removed
  VIEWER_READ_NONE = 2,    // no regular readable file there, or the one that could
                           // not be removed, as it was: nothing touched
  VIEWER_READ_UNOPENED = 3 // there but did not open (a link put in place): nothing touched
};
// Reads the data file where it stands into Current_Joint_Model (the
// bracket product: into Current_Bracket_Record), then removes it: renamed
// to a name of scenex's own in the same folder (the first of them at which
// nothing stands) and deleted there, so that a version Trelix puts in
// place meanwhile stays for the next look. A file that cannot be removed
// (a folder scenex may not write) is drawn all the same and not read again
// until it changes. Why a file could not be read or removed is kept for
// the line on standard error that the program's looks write.
int Read_Viewer_Data_File(void);

// 1 for a data-file name scenex accepts: a ".tmp" file, as Trelix passes.
int Is_Viewer_Data_File_Name(const char *path);

// scenex has no file id: the file-id part of file names is empty.
const char *File_Id_Suffix(void);

#endif
