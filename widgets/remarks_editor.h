// The editor of the free preliminary remark, the panel that switches the
// program's hints on again, and a callback that does nothing.
#ifndef WIDGETS_REMARKS_EDITOR_H
#define WIDGETS_REMARKS_EDITOR_H

enum { REMARKS_TEXT_CAPACITY = 5000, HINT_SWITCH_COUNT = 4 };

// One switch per program hint: 1 shown, 0 switched off by the user.
struct Hint_Switches {
  int shown[HINT_SWITCH_COUNT];
};

// Edits the text in a page dialog: on OK the caller's text (from malloc) is
// freed and replaced by the edited copy; on cancel it stays as it was.
// 1 confirmed, 0 cancelled or nothing to edit (null pointer, no memory).
int Edit_Remarks_Text(char **text);
// Page builder of the editor: the text box on the editor's buffer.
void Add_Remarks_Text_Box(int view_area);
// How many hints are off and a button that switches them on again (at the
// next build); the width of the last line added.
int Add_Hint_Reactivation_Panel(int view_area, Hint_Switches *switches, int panel_width);
// The cell the panel's button sets to 1.
int *Get_Hint_Reactivation_Cell(void);
void Do_Nothing_Callback(void);

#endif
