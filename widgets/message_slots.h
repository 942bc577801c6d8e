// Messages formatted once and routed by a process-wide output mode: the
// message box, standard output, a slot kept for later display, or nowhere.
#ifndef WIDGETS_MESSAGE_SLOTS_H
#define WIDGETS_MESSAGE_SLOTS_H

enum {
  MESSAGE_MODE_BOX = 0,
  MESSAGE_MODE_STDOUT = 1,
  MESSAGE_MODE_SLOT = 2,
  MESSAGE_MODE_DROP = 3,
  MESSAGE_MODE_SCREEN = 4
};
enum { MESSAGE_SLOT_COUNT = 10, MESSAGE_LINE_SIZE = 500, MESSAGE_TITLE_SIZE = 200 };

void Output_Message_By_Mode(const char *format, ...) __attribute__((format(printf, 1, 2)));
void Output_Message_In_Mode(int mode, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
void Collect_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));

// Typed messages: "^bFEHLER: %s!", "^bWARNUNG: %s!", "^bHINWEIS: %s." around
// the caller's text, in the given mode (a negative mode: the current one) or
// in the current mode.
void Output_Error_Message_In_Mode(int mode, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
void Output_Warning_Message_In_Mode(int mode, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
void Output_Hint_Message_In_Mode(int mode, const char *format, ...)
    __attribute__((format(printf, 2, 3)));
void Output_Error_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
void Output_Warning_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
void Output_Hint_Message(const char *format, ...) __attribute__((format(printf, 1, 2)));
int Set_Message_Output_Mode(int mode);
int Get_Message_Output_Mode(void);
void Switch_Messages_On(void);
void Switch_Messages_Off(void);
// 1 while messages are switched on.
int Are_Messages_On(void);
void Set_Message_Text_Fallback(long value);

int Open_Message_Slot(void);
int Select_Message_Slot(int slot);
int Set_Message_Slot_Title(int slot, const char *title);
int Get_Message_Slot_Count(int slot);
int Get_Current_Message_Slot_Count(void);
// Line i of a slot (with its line end), or null.
const char *Get_Message_Slot_Line(int slot, int line);
void Set_Message_Slot_Symbol(int slot, int symbol);
// The title and the message-box symbol of an open slot ("" and -1 else).
const char *Get_Message_Slot_Title(int slot);
int Get_Message_Slot_Symbol(int slot);
void Close_Message_Slot(int slot);

// Draws one screen line with markup stretches into the builders' view area
// (mode 4 of the routing); the text is split in place.
void Draw_Markup_Text_Line(int x, int y, char *text);

// The drawing layer's messages go out through the routing above.
void Install_Message_Output(void);

// The number of the current slot (it may be free).
int Get_Current_Message_Slot(void);

#endif
