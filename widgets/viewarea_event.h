// Events of scrollable view areas: hover of click areas and picture buttons
// with their hints, clicks on the items, field editing through the library's
// short edits, the choice popups, and the four sheet short-key settings.
#pragma once

// The four user settings, each 0 (off) by default.
enum {
  SVA_SETTING_BREAK = 0, // "UseSheetBreakShortKey": Esc ends a hover wait
  SVA_SETTING_OK = 1,    // "UseSheetOkShortKey": Enter ends a hover wait
  SVA_SETTING_HELP = 2,  // "UseSheetHelpShortKey": F1 ends a hover wait
  SVA_SETTING_JUMP = 3,  // "UseSheetJumpShortKey": widens the message mask only
  SVA_SETTING_COUNT = 4
};

// Reads the four settings through ZekGetUserString, once per process; later
// calls do nothing. Called by the first Create_Scrollable_View_Area.
void Read_Scrollable_View_Area_Settings(void);
// The value of one setting (SVA_SETTING_*); 0 for an unknown index.
int Get_Scrollable_View_Area_Setting(int which);
// Forgets the settings so that the next read asks again (tests).
void Reset_Scrollable_View_Area_Settings(void);

struct Scrollable_View_Item;

// Edits a number field of the area with the library's short edit, the
// field's text at screen (x, y): the messages name the field, and a typed
// number the field does not take (beyond its bounds, not whole in a count
// field, longer than the field shows) is refused. The edit's result.
int Edit_Scrollable_View_Number_Field(int area, Scrollable_View_Item *item, int x, int y);

// Handles the event of the area's escape area: 1 when an item changed the
// caller's data, else 0 (also for a free or invalid slot).
int Handle_Scrollable_View_Area_Event(int area);
// Waits for the next event of the area, with hover, without handling it.
void Wait_Scrollable_View_Area_Event(int area);
// Scrolls so that the content rectangle is visible, in ten steps.
void Scroll_Scrollable_View_Area_to_Rect(int area, int x1, int y1, int x2, int y2);
// Shows (show non-zero) or hides the hint box.
void Show_Hint_Text(const char *text, int show);
