// platform/orvantgrft/ (library orvantgrft): the layout library of the output
// list -- the OLI_* layout records below, the table window (headless:
// standard output) and MT_String_Length.
//
// Our stand-in for the environment's layout library of the output list.
// Each operation writes one layout record into the open output-list stream
// (through the installed print table); the list viewer reads them.
//
// Layout records (each line ends with '\n'; reals as "%.6g"):
//   #RESERVE          then "<height cm>"          new page when less is left
//   #YPOS             then "<mode> <distance cm>" move the vertical position
//   #STOREY           then "<slot>"               remember the position
//   #RESTOREY         then "<slot>"               go back to it
//   #MARGINS          then "<mode> <left cm> <right cm>"
//   #MARGINSCHAR      then "0x<mode> <left> <size> <right> <size>"
//                                                  margins in characters
//   #RESETMAXMARGIN                                forget the widest content
//   #PUSHMARGINS                                   save the margins
//   #POPMARGINS       then "0x<flags>"             restore them
//   #FLAGS            then "0x<flags>"             layout switches
//   #LAYOUT           then "0x<layout>"            page layout code
//   #BOOKMARK         then "<style> «text»"        16 opens a group, 0 adds an
//                                                  entry, 17 closes the group;
//                                                  no text gives «»
// A record is only written between text blocks, never inside a line.
//
// How the list viewer reads them:
// - #YPOS mode 1 moves from the current position; mode 4 continues below
//   everything placed on the page so far (after blocks set side by side).
//   A graphic block keeps 0.1 cm above it and takes 0.5 cm below it; the
//   writers step back with -0.5 where the next content follows closely.
// - #STOREY remembers the position where the next content starts: when that
//   content does not fit and opens a new page, the position moves with it.
//   #RESTOREY goes back there, so that what follows stands beside it; text
//   lines set beside a graphic that stands to their right end before it,
//   a table there stays beside the graphic when its rows fit at their size
//   and else starts below it, and a table followed by #RESTOREY and a left
//   margin further right is set (smaller if need be) to end clear of that
//   margin.
// - Pages written straight as markup use the decimal forms "#SETFLAGS"
//   (" <flags>", as #FLAGS), "#SETYPOS" ("<mode word> <distance cm>") and
//   "#SETMARGINS" ("<mode word> <left cm> <right cm>"); their mode bits are
//   in platform/oliview/olilayout.h.
#ifndef ORVANTGRFT_ORVANTGRFT_H
#define ORVANTGRFT_ORVANTGRFT_H

#include <cstdio>

// All return 0 on success, -1 for a missing stream or a failed write.
int OLI_reserveSpaceCM(FILE *stream, float height);
int OLI_setYPositionCM(FILE *stream, int mode, float distance);
int OLI_storeYPosition(FILE *stream, int slot);
int OLI_restoreYPosition(FILE *stream, int slot);
int OLI_setMarginsCM(FILE *stream, int mode, float left, float right);
// Margins in characters: a character is the width of the digit 0 in a font
// of «left_size» («right_size») points. Mode bit 0x80000 counts the left
// margin from the right edge of the widest content placed since the last
// OLI_resetMaxMargin (so a table can stand beside the one before it).
int OLI_setMarginsChar(FILE *stream, unsigned int mode, float left, float left_size, float right,
                       float right_size);
int OLI_resetMaxMargin(FILE *stream);
int OLI_pushMargins(FILE *stream);
int OLI_popMargins(FILE *stream, unsigned int flags);
int OLI_setFlags(FILE *stream, unsigned int flags);
// Conversion flags of the following texts (1: keep them as they stand).
int OLI_setConvertionFlags(FILE *stream, unsigned int flags);
// The closing byte » (0xAF) and line ends inside the text are written as
// blanks so that the record stays readable.
int OLI_setBookmark(FILE *stream, int style, const char *text);

int OLI_setLayout(FILE *stream, unsigned int layout);

// ---- Table window --------------------------------------------------------
// A table of the output list ("#SHOWTABLE", two head lines, one row a line,
// "#END_OF_TEXT") read back and shown in a window of its own; without a
// screen (headless) the title and the rows go to standard output.
struct OLI_Table {
  int rows;
  char **row; // the rows as written, without their line ends
};
enum { OLI_TABLE_WINDOW_FIELDS = 16, OLI_TABLE_COLOURS = 8 };
// The window record: kind, position, size and centre of the window.
struct OLI_Table_Window {
  int value[OLI_TABLE_WINDOW_FIELDS];
};
struct OLI_Table_Colours {
  int entry[OLI_TABLE_COLOURS];
};
// Reads the table that starts at the current position (lines before
// "#SHOWTABLE" are skipped) up to "#END_OF_TEXT" or the end of the file;
// null when there is none or without memory. Free with deleteOLITable.
OLI_Table *readOLITableFromFILE(FILE *file);
// 0 when shown, -1 for a null table.
int OLITablePropSheet(const char *title, int flags, const OLI_Table *table,
                      const OLI_Table_Window *window);
void deleteOLITable(OLI_Table *table);
// The colour record of the table window: 1 on success, 0 for a null record.
int getOLITableColours(OLI_Table_Colours *colours);
int setOLITableColours(const OLI_Table_Colours *colours);

// Width of a text of code page 850 in character units (the width of the
// digit 0 is one unit), from one fixed metric table; markup escapes (byte
// 0xCE with its letter, colour escapes "╬{...}") take no room.
float MT_String_Length(const char *text);

#endif
