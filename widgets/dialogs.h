// Modal dialogs on prop sheets: one page or several pages shown as
// registers, each page a scrollable view area that its builder fills at
// every pass of the event loop. Dialogs nest up to five levels; the value
// bindings of the widget builder are committed level by level.
#ifndef WIDGETS_DIALOGS_H
#define WIDGETS_DIALOGS_H

enum {
  DIALOG_EVENT_CANCEL = 100,
  DIALOG_EVENT_CONFIRM = 200,
  DIALOG_EVENT_REGISTER = 1000,  // + page index
  DIALOG_EVENT_PAGE_AREA = 2000, // + page index
  DIALOG_MAX_LEVEL = 5,
  DIALOG_TITLE_HEIGHT = 33,
  DIALOG_BUTTON_ROW = 27,
  DIALOG_STATUS_TEXT_SIZE = 200
};

enum { DIALOG_PAGE_SHOWN = 1, DIALOG_PAGE_GREYED = 0, DIALOG_PAGE_HIDDEN = -2 };

typedef void (*Dialog_Status_Text_Function)(int, int, int, char *buffer);
typedef void (*Dialog_Decoration_Function)(int x1, int y1, int x2, int y2);
typedef int (*Dialog_Event_Function)(int event);
typedef int (*Dialog_Check_Function)(void);
typedef int (*Dialog_Page_Change_Function)(int old_page, int new_page);
typedef void (*Dialog_Pass_Function)(int page);
typedef void (*Dialog_End_Function)(void);
typedef void (*Dialog_Page_Init_Function)(int table);
typedef void (*Dialog_Page_Builder)(int view_area, int table);
typedef int (*Dialog_Leave_Check)(int table);
typedef void (*Dialog_Row_Draw_Function)(int mode, int area, int x, int y, void *row);

struct Dialog_Descriptor {
  int kind;
  int element_reserve;
  char title[100];
  int page_height, page_width;
  int top_margin, bottom_margin, left_margin, right_margin;
  int register_bar_height; // below 1: 30
  int register_tab_width;  // below 1: the page width shared equally
  char register_picture[100];
  char help_topic[52]; // empty: no help button
  Dialog_Status_Text_Function status_text;
  Dialog_Decoration_Function decoration;
  Dialog_Event_Function event_callback;          // non-zero: handled
  Dialog_Check_Function confirm_check;           // non-zero keeps the dialog open
  Dialog_Check_Function cancel_check;            // non-zero keeps the dialog open
  Dialog_Page_Change_Function page_change_check; // non-zero refuses
  Dialog_Pass_Function pass_callback;
  Dialog_End_Function end_callback;
  int result_page;  // in: start page; out: the page shown at the end
  int preset_event; // 0 or more: taken once instead of waiting
};

struct Dialog_Page {
  int kind;
  char upper_tab_line[51];
  char tab_label[53];
  int active_tab_colour, inactive_tab_colour;
  int area_x, area_y, area_width, area_height; // -1: the whole page region
  int hslider, vslider;
  int kept_scroll_x, kept_scroll_y; // pixels; -1: none kept
  int table_row_size;
  int table_width; // below 1: page area width less sliders less 10
  int table_x, table_y;
  Dialog_Row_Draw_Function row_draw;
  Dialog_Page_Init_Function init;
  Dialog_Page_Builder builder; // none: the page has no area
  Dialog_Leave_Check leave_check;
};

Dialog_Descriptor *Init_Dialog_Descriptor(Dialog_Descriptor *descriptor);
void Init_Dialog_Pages(int count, Dialog_Page *pages);

// 1 confirmed, 0 cancelled; 0 without showing anything when five dialogs
// are open already.
int Run_Page_Dialog(Dialog_Descriptor *descriptor, Dialog_Page *page);
// A count below 1 gives 0; one page runs as a page dialog.
int Run_Register_Dialog(Dialog_Descriptor *descriptor, int count, Dialog_Page pages[]);
// The compact register dialog without descriptor: fixed margins (7 for one
// page, else 10), cancel, help and OK always (events 1 and 2), the pointer
// on cancel, a centre of its own. Greyed pages have inactive tabs; when one
// is current the page before it is shown (the second for the first).
int Run_Simple_Register_Dialog(int page_height, int page_width, const char *title, int count,
                               Dialog_Page pages[], Dialog_Status_Text_Function status_text,
                               const char *help_topic);

// Pages of the innermost dialog.
void Set_Dialog_Page_Kind(int page, int kind);
int Get_Dialog_Page_Kind(int page);
void Select_Dialog_Page(int page);
int Get_Dialog_Page(void);
void Set_Dialog_Page_Table_Shown(int page, int flag);
// Top left corner of the innermost sheet.
void Get_Dialog_Origin(int *x, int *y);
// The innermost sheet's rectangle as defined (inclusive corners).
void Get_Dialog_Frame(int *x1, int *y1, int *x2, int *y2);
// Nesting levels open now.
int Get_Dialog_Level_Count(void);

void Request_Dialog_Cancel(void);
void Request_Dialog_Confirm(void);
void Request_Page_Rebuild(void);

void Set_Default_Button_Jump(int flag);
void Enable_Default_Button_Jump(void);
void Disable_Default_Button_Jump(void);

// Commits the innermost level: scaled values divided back, int shadows
// written back, the leave checks asked. 0 or the first refusal.
int Commit_Dialog_Level(int level);
// The same for every open level from the innermost outwards; int shadows
// are kept. Stops at the first refusal.
int Commit_Open_Dialogs(void);

// The page areas the hover effects watch.
int Push_Dialog_Context(int escape_area, int view_area, int x1, int y1, int x2, int y2, int *dx,
                        int *dy);
void Pop_Dialog_Context(void);
void Enable_Hover_Effects(int flag);

#endif
