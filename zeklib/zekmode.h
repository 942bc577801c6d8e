// Process-wide mode flags of the run, set by the programs' top: Trelix's
// start-up sets Refresh_Mode from its command line, its import sets
// Import_Mode for the read of another mode's joint and every read of the
// position's data file clears it; scenex clears both before it reads a
// hand-over; the fixture and example tools set Refresh_Mode. The layers
// below only read them.
#ifndef ZEKLIB_ZEKMODE_H
#define ZEKLIB_ZEKMODE_H

// Batch mode ("-refresh"): no window, no message box, no question.
extern int Refresh_Mode;
// Set while the exchange file of another product mode is imported.
extern int Import_Mode;

#endif
