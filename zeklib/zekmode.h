// Process-wide mode flags of the run. The shell sets them at start-up and
// while importing; every layer below reads them.
#ifndef ZEKLIB_ZEKMODE_H
#define ZEKLIB_ZEKMODE_H

// Batch mode ("-refresh"): no window, no message box, no question.
extern int Refresh_Mode;
// Set while the exchange file of another product mode is imported.
extern int Import_Mode;

#endif
