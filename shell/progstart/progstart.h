// shell/progstart/ (library progstart): below the shell and scenex.
//
// The start-up both programs share (Trelix and scenex): the number
// environment of the processor and the C library, and the print table and
// mouse wheel of the GUI library.
#ifndef SHELL_PROGSTART_PROGSTART_H
#define SHELL_PROGSTART_PROGSTART_H

// Flush-to-zero and denormals-are-zero, and "C" number formats, so that
// every run calculates and prints alike.
void Init_Number_Environment(void);

// The program's print table goes to the GUI library, the mouse wheel
// scrolls the areas (Init_Stdio_And_Mouse_Wheel of the output list), the
// lower layers' messages take the program's message routing, and the
// utility library reads VERSION texts through the annex module.
void Init_Program_Output(void);

#endif
