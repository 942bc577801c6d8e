// The end dialog "BEARBEITUNG BEENDEN".
#ifndef SHELL_BUTTONS_END_DIALOG_H
#define SHELL_BUTTONS_END_DIALOG_H

enum {
  END_CANCEL = -1,      // back to editing
  END_WITHOUT_SAVE = 0, // "beenden ohne zu speichern" ("nicht speichern" in 166)
  END_SAVE = 1,         // "speichern und beenden" ("berechnen und speichern" in 166)
  END_SAVE_NO_CALC = 2  // "speichern ohne zu rechnen" (application 166 only)
};

// Asks how the editing ends; the dialog opens where it was left last time.
int Ask_End_Of_Editing(void);

#endif
