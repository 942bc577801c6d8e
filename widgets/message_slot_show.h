// Showing the lines collected in a message slot: in the message box, on
// standard output, as a yes/no question or as a modal dialog that lists the
// lines and may offer a check box ("do not show this note again"). The
// stored lines are never changed: printing the slot needs their line ends.
#ifndef WIDGETS_MESSAGE_SLOT_SHOW_H
#define WIDGETS_MESSAGE_SLOT_SHOW_H

#include "widgets/dialogs.h"

enum { SLOT_DIALOG_MAX_WIDTH = 800, SLOT_DIALOG_LINE_STEP = 16, SLOT_DIALOG_CHECK_BOX_WIDTH = 245 };

// -1 selects the default background (a light cream).
void Set_Message_Dialog_Background(int colour);
// Show an open slot (or the current slot when it is open) in the mode;
// 0 when the slot is free or messages are off.
int Show_Message_Slot(int slot, int mode);
int Show_Current_Message_Slot(int mode);
// Sets the output mode for good and shows the slot: mode 4 as a modal
// dialog, mode 1 on standard output (answer 0), any other mode in the
// message box. The dialog's or the message box's answer.
int Show_Message_Slot_In_Mode(int slot, int mode);
// The slot dialog with the check box "Diesen Hinweis nicht nochmal
// anzeigen": 1 when it was left unticked or nothing was shown, 0 ticked.
int Show_Slot_Dialog_Ask_Suppress(void);
// The slot dialog with a check box of the caller's label: 1 when ticked.
int Show_Slot_Dialog_With_Check_Box(const char *label);
// Yes/no question of the current slot's lines: non-zero for yes; 0 when
// the slot is free, the output mode is 1 or messages are off.
int Ask_Slot_Messages(int preset);
int Ask_Slot_Messages_Default_Yes(void);
int Ask_Slot_Messages_Default_No(void);
// The page builder of the slot dialog.
void Draw_Message_Slot_Dialog(int view_area);
// The descriptor and the kept page of the last slot dialog (tests).
const Dialog_Descriptor *Get_Message_Slot_Dialog_Descriptor(void);
const Dialog_Page *Get_Message_Slot_Dialog_Page(void);

#endif
