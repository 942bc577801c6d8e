// The slot dialog and the other ways of showing a message slot. Every line
// is handed on as text and trimmed on a copy, so the stored lines keep their
// line ends for printing the slot later.
#include "widgets/message_slot_show.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "priv/wtools/tamo.h"
#include "widgets/input_fields.h"
#include "widgets/message_slots.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"

namespace {
const char Suppress_Label[] = "Diesen Hinweis nicht nochmal anzeigen";
// The vertical slider of the page and a gap before it.
const int SLOT_DIALOG_SLIDER_ROOM = 17 + 5;
// The sheet's "Weiter" button starts 50 px left of its centre: a page at
// least this wide keeps it within the sheet's side margin of 8 px.
const int SLOT_DIALOG_LEAST_WIDTH = 2 * (50 + 8) - 16;

struct Slot_Dialog_State {
  int shown_slot;
  int background;
  int width;
  int check_value;
  int check_offered;
  const char *custom_label;
  int check_enabled;
  int text_state;
  int first_use;
  Dialog_Page page;
  Dialog_Descriptor descriptor;
};
Slot_Dialog_State D = {-1, -1, 0, 0, 0, nullptr, 1, 1, 1, {}, {}};

int With_Check_Box(void) {
  return D.check_offered || D.custom_label;
}

const char *Check_Box_Label(void) {
  return D.custom_label ? D.custom_label : Suppress_Label;
}

// A line for the message box: without its line end and its leading
// control pairs, in the caller's buffer.
const char *Box_Line(const char *line, char *buffer, size_t size) {
  while (line[0] == '^' && line[1] != '\0') line += 2;
  Copy_Text_Bounded(buffer, line, size);
  const size_t length = strlen(buffer);
  if (length > 0 && buffer[length - 1] == '\n') buffer[length - 1] = '\0';
  return buffer;
}

void Fill_Message_From_Slot(int slot) {
  char text[MESSAGE_LINE_SIZE + 1];
  Init_Message();
  const int count = Get_Message_Slot_Count(slot);
  for (int i = 0; i < count; ++i)
    Fill_Message(Box_Line(Get_Message_Slot_Line(slot, i), text, sizeof text));
}

void Build_Slot_Page(int view_area, int) {
  Draw_Message_Slot_Dialog(view_area);
}

int Run_Slot_Dialog(int slot) {
  Set_Message_Output_Mode(MESSAGE_MODE_SCREEN); // resets the screen-line position
  Dialog_Descriptor *d = Init_Dialog_Descriptor(&D.descriptor);
  if (D.first_use) {
    Init_Dialog_Pages(1, &D.page);
    D.first_use = 0;
  }
  D.shown_slot = slot;
  d->kind = 1;
  Copy_Text_Bounded(d->title, Get_Message_Slot_Title(slot), sizeof d->title);
  const int count = Get_Message_Slot_Count(slot);
  d->page_height = count * SLOT_DIALOG_LINE_STEP + (With_Check_Box() ? 70 : 50);
  int widest = 0;
  for (int i = 0; i < count; ++i) {
    const int width = Measure_Label_Width(Get_Message_Slot_Line(slot, i), WIDGET_FONT_NORMAL);
    if (width > widest) widest = width;
  }
  d->page_width = std::max(widest + 40, SLOT_DIALOG_LEAST_WIDTH);
  // The check box sits at (width - 245) / 2: the page is widened until the
  // box and its label end 5 pixels left of the vertical slider.
  if (With_Check_Box()) {
    const int box = Measure_Label_Width(Check_Box_Label(), WIDGET_FONT_NORMAL) + 20;
    const int least = 2 * (box + SLOT_DIALOG_SLIDER_ROOM) - SLOT_DIALOG_CHECK_BOX_WIDTH;
    if (d->page_width < least) d->page_width = least;
  }
  // The kept page may carry the slider of an earlier wide slot.
  D.page.hslider = d->page_width > SLOT_DIALOG_MAX_WIDTH;
  if (D.page.hslider) d->page_width = SLOT_DIALOG_MAX_WIDTH;
  D.page.vslider = 1;
  D.page.builder = Build_Slot_Page;
  D.width = d->page_width;
  while (M_LEFT) Get_Mouse_Event();
  return Run_Register_Dialog(d, 1, &D.page);
}
} // namespace

void Set_Message_Dialog_Background(int colour) {
  D.background = colour;
}

int Show_Message_Slot(int slot, int mode) {
  if (!Are_Messages_On()) return 0;
  const int current = Get_Current_Message_Slot();
  // Selecting answers 0 only for an open slot; the current slot is kept.
  const int open = Select_Message_Slot(slot) == 0;
  Select_Message_Slot(current);
  return open ? Show_Message_Slot_In_Mode(slot, mode) : 0;
}

int Show_Current_Message_Slot(int mode) {
  return Show_Message_Slot(Get_Current_Message_Slot(), mode);
}

int Show_Message_Slot_In_Mode(int slot, int mode) {
  if (!Are_Messages_On()) return 0;
  Set_Message_Output_Mode(mode);
  if (mode == MESSAGE_MODE_SCREEN) return Run_Slot_Dialog(slot);
  const int count = Get_Message_Slot_Count(slot);
  if (mode == MESSAGE_MODE_STDOUT) {
    // The stored line end and the output's own one give an empty line.
    for (int i = 0; i < count; ++i) Output_Message_By_Mode("%s", Get_Message_Slot_Line(slot, i));
    return 0;
  }
  Fill_Message_From_Slot(slot);
  const int symbol = Get_Message_Slot_Symbol(slot);
  if (symbol > 0) Set_Message_Symbol(symbol, 1, 0, 0);
  return Draw_Message();
}

int Show_Slot_Dialog_Ask_Suppress(void) {
  if (!Are_Messages_On()) return 1;
  D.check_value = 0;
  D.check_offered = 1;
  Show_Current_Message_Slot(MESSAGE_MODE_SCREEN);
  D.check_offered = 0;
  return D.check_value ? 0 : 1;
}

int Show_Slot_Dialog_With_Check_Box(const char *label) {
  if (!Are_Messages_On()) return 0;
  D.check_value = 0;
  D.custom_label = label;
  Show_Current_Message_Slot(MESSAGE_MODE_SCREEN);
  D.custom_label = nullptr;
  return D.check_value ? 1 : 0;
}

int Ask_Slot_Messages_Default_Yes(void) {
  return Ask_Slot_Messages(1);
}

int Ask_Slot_Messages_Default_No(void) {
  return Ask_Slot_Messages(0);
}

int Ask_Slot_Messages(int preset) {
  if (!Are_Messages_On()) return 0;
  const int slot = Get_Current_Message_Slot();
  if (Select_Message_Slot(slot) != 0 || Get_Message_Output_Mode() == MESSAGE_MODE_STDOUT) return 0;
  Fill_Message_From_Slot(slot);
  Set_Message_Symbol(0, 1, 0, 0);
  return Answer_is_Yes(preset);
}

void Draw_Message_Slot_Dialog(int view_area) {
  Select_Widget_View_Area(view_area);
  const int fill = D.background == -1 ? Nearest_RGB_Color(255, 245, 220) : D.background;
  Set_Widget_Fill_Color(fill);
  Set_Scrollable_View_Area_Background(view_area, fill);
  Set_Widget_Text_Color(BLACK_CI);
  Set_Message_Output_Mode(MESSAGE_MODE_SCREEN); // back to x 15, y 20
  const int count = Get_Message_Slot_Count(D.shown_slot);
  for (int i = 0; i < count; ++i)
    Output_Message_By_Mode("%s", Get_Message_Slot_Line(D.shown_slot, i));
  if (!With_Check_Box()) return;
  const int y = 20 + count * SLOT_DIALOG_LINE_STEP + 25;
  const int x = Round_Half_Away((D.width - SLOT_DIALOG_CHECK_BOX_WIDTH) / 2.0);
  Set_Widget_Font(WIDGET_FONT_NORMAL);
  if (!D.custom_label) Set_Widget_Text_Color(Nearest_RGB_Color(130, 130, 130));
  Add_Check_Box(x, y, Check_Box_Label(), &D.check_value, &D.check_enabled);
  Set_Widget_Text_Color(BLACK_CI);
}

const Dialog_Descriptor *Get_Message_Slot_Dialog_Descriptor(void) {
  return &D.descriptor;
}

const Dialog_Page *Get_Message_Slot_Dialog_Page(void) {
  return &D.page;
}
