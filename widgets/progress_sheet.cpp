// Progress sheet and wait notice.
#include "widgets/progress_sheet.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "widgets/busyanim.h"
#include "widgets/labels.h"
#include "widgets/message_slots.h"
#include "widgets/view_draw.h"
#include "widgets/viewarea.h"
#include "widgets/widget_builder.h"
#include "widgets/world_draw.h"

namespace {

// Keeps one progress sheet and one wait notice in static state, each independent of the other.
// Opening a sheet copies the maxima out of the caller's description into Sheet.bars; labels and
// kinds are read from that description again at each drawing. The setters change Sheet.bars and
// then repaint the whole sheet, so the picture follows from the stored state alone. The notice
// opens on the first Show_Wait_Notice, and later calls rewrite its status line until
// Close_Wait_Notice.
struct Bar_State {
  int value;
  int maximum; // -1: switched off
  char text[PROGRESS_BAR_TEXT_SIZE];
};

// Two members tell whether a sheet exists. The description says that one is logically open, while
// view_area says that something was put on the screen and has to be removed. They differ while the
// display is switched off.
struct Sheet_State {
  Progress_Description *description; // the open sheet's, or null
  Bar_State bars[PROGRESS_SHEET_BARS];
  int bar_colour, background;
  int view_area; // -1: none
  int width;     // as limited at opening
  int x1, y1, x2, y2;
  int centre_x, centre_y;
  int centred; // the centre has been set once
  int display;
  int dx, dy; // the sheet's displacement, kept by the library
};

// The view area must start at -1: Open_Progress_Sheet calls Close_Progress_Sheet first, and a
// start value of 0 would make that remove an area that was never created. The display starts
// switched on.
Sheet_State Sheet = {nullptr, {}, 0, 0, -1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};

int Wait_Shown = 0;

const char Wait_Line[] = "................... Bitte etwas Geduld ...................";

bool Valid_Bar(int bar) {
  return bar >= 0 && bar < PROGRESS_SHEET_BARS;
}

void Copy_Text(char *target, int size, const char *text) {
  // Text longer than size - 1 characters is cut and still ends with a zero. Going through "%s"
  // keeps percent signs in the text from being read as formats.
  snprintf(target, size, "%s", text);
}

void Redraw_If_Open() {
  if (Is_Progress_Sheet_Open()) Draw_Progress_Sheet();
}

// Needs bar.maximum above 0, because the filled length divides by it; Draw_Progress_Sheet sends
// other bars to Draw_Inactive_Bar. The text is centred over the frame: with w = 200 the frame runs
// from 20 to 160 and the text sits at 90.
void Draw_Active_Bar(const Bar_State &bar, int kind, int y, int w) {
  if (bar.text[0]) {
    Set_Widget_Font(0x1002);
    Add_Aligned_Label(Round_Half_Away(20 + (w - 60) / 2.0), y, bar.text, 2, LABEL_ALIGN_CENTRE,
                      nullptr);
  }
  Set_Widget_Font(0);
  char count[64];
  // The kind only changes the wording: value 3 and maximum 10 read "3 von 10", or "3 von maximal
  // 10" for an upper bound.
  snprintf(count, sizeof count,
           kind == PROGRESS_KIND_UPPER_BOUND ? "%d von maximal %d" : "%d von %d", bar.value,
           bar.maximum);
  Add_Aligned_Label(w - 40, y, count, 2, LABEL_ALIGN_RIGHT, nullptr);
  Set_Widget_Fill_Color(Nearest_RGB_Color(255, 255, 225));
  Fill_View_Box(20, y + 7, w - 40, y + 22);
  Set_Widget_Text_Color(BLACK_CI);
  Draw_View_Rectangle(20, y + 7, w - 40, y + 22);
  // Seven boxes, each lighter and one pixel narrower at top and bottom,
  // so that the bar is lightest along its middle.
  const int n = Round_Half_Away(static_cast<double>(bar.value) / bar.maximum * (w - 64));
  // With w = 200, a value of 25 out of 100 gives n = 0.25 * 136 = 34, so the boxes run from 22 to
  // 56. A full bar ends at 158, which is w - 42, two pixels inside the frame.
  for (int j = 0; j < 7; ++j) {
    Set_Widget_Fill_Color(j ? Lighten_Colour(Sheet.bar_colour, 10.0 * j) : Sheet.bar_colour);
    Fill_View_Box(22, y + 9 + j, n + 22, y + 20 - j);
  }
}

// Shows neither count nor text, even if a text is stored for the bar.
void Draw_Inactive_Bar(int y, int w) {
  Set_Widget_Text_Color(Nearest_RGB_Color(80, 80, 80));
  Draw_View_Rectangle(20, y + 7, w - 40, y + 22);
  Set_Widget_Fill_Color(Nearest_RGB_Color(225, 225, 225));
  Fill_View_Box(22, y + 9, w - 42, y + 20);
}

// Formats into the status buffer; false without a format.
bool Format_Status(char *status, const char *format, va_list args) {
  if (!format) return false;
  // The size is fixed here because the pointer does not carry it: the caller's buffer must hold
  // WAIT_NOTICE_TEXT_SIZE characters. Longer results are cut to 255.
  vsnprintf(status, WAIT_NOTICE_TEXT_SIZE, format, args);
  return true;
}

} // namespace

// Sets the flag only. A sheet that stayed open while the display was off appears with its current
// values at the next setter or drawing call.
void Switch_Progress_Display_On(void) {
  Sheet.display = 1;
}

// Leaves a sheet that is already up on the screen. The setters go on storing values but no longer
// repaint, and Close_Progress_Sheet still removes the sheet.
void Switch_Progress_Display_Off(void) {
  Sheet.display = 0;
}

int Init_Progress_Description(Progress_Description *description, int bar_count) {
  if (!description) return 1;
  description->title[0] = 0;
  description->second_text[0] = 0;
  description->width = -1;
  int result = 0;
  if (bar_count < 1 || bar_count > PROGRESS_SHEET_BARS) {
    bar_count = bar_count < 1 ? 1 : PROGRESS_SHEET_BARS;
    result = 1;
  }
  description->bar_count = bar_count;
  // Empties all the entries, not just the first bar_count, since opening copies every maximum.
  for (Progress_Bar_Description &bar : description->bars) {
    bar.label[0] = 0;
    bar.maximum = 0;
    bar.kind = 0;
  }
  return result;
}

int Open_Progress_Sheet(Progress_Description *description) {
  if (!Sheet.display || !description) return 0;
  // The bars are fixed arrays of five: more would be read past their end.
  if (description->bar_count < 1 || description->bar_count > PROGRESS_SHEET_BARS) return 0;
  // Must come before the new description is stored, because closing sets Sheet.description to
  // null.
  Close_Progress_Sheet();
  Sheet.description = description;
  Sheet.bar_colour = Nearest_RGB_Color(0, 88, 176);
  Sheet.background = Nearest_RGB_Color(233, 240, 245);
  // Texts and values set before opening are lost here, and maxima are taken from the description.
  // Bar texts therefore have to be set after the sheet is opened.
  for (int i = 0; i < PROGRESS_SHEET_BARS; ++i) {
    Sheet.bars[i].text[0] = 0;
    Sheet.bars[i].value = 0;
    Sheet.bars[i].maximum = description->bars[i].maximum;
  }
  if (!Sheet.centred) {
    Sheet.centre_x = NPIXEL_X / 2;
    Sheet.centre_y = NPIXEL_Y / 2;
    Sheet.centred = 1;
  }
  Lock_Screen_Drawing();
  const int buffer = pxBuff(ZEK_BUFF_BEGIN);
  int w = description->width;
  // The screen limit is applied after the least width and so wins on a small screen. A width of -1
  // becomes 200.
  if (w < 200) w = 200;
  if (w > NPIXEL_X - 44) w = NPIXEL_X - 44;
  // Two bars give 2 * 48 + 31 = 127 pixels, and 169 with the 42 added for H.
  int h = description->bar_count * 48 + 31;
  if (h > NPIXEL_Y - 87) h = NPIXEL_Y - 87;
  Sheet.width = w;
  const int W = w + 14, H = h + 42;
  int left = Sheet.centre_x - W / 2, top = Sheet.centre_y - H / 2;
  int right = left + W - 1, bottom = top + H - 1;
  Check_Prop_Sheet_Frames(&left, &top, &right, &bottom);
  // The frame check may have moved the corner, so the centre is taken back from it for the next
  // sheet. Using the same W / 2 as above keeps an unmoved centre exactly where it was, without
  // drift from rounding.
  Sheet.centre_x = left + W / 2;
  Sheet.centre_y = top + H / 2;
  Sheet.x1 = left;
  Sheet.y1 = top;
  Sheet.x2 = right;
  Sheet.y2 = bottom;
  Define_Prop_Sheet(left, top, right, bottom, 1, 0, description->title, 40, ZEK_SHEET_MODAL);
  Sheet.view_area = Create_Scrollable_View_Area(left + 14, top + 42, right - 14, bottom - 14, 0, 0);
  Activate_Prop_Sheet();
  pxBuff(buffer);
  Sheet.dx = Sheet.dy = 0;
  Prop_Sheet_Displacement(&Sheet.dx, &Sheet.dy);
  Unlock_Screen_Drawing();
  return 1;
}

int Is_Progress_Sheet_Open(void) {
  return Sheet.description && Sheet.display ? 1 : 0;
}

void Close_Progress_Sheet(void) {
  // Removed whenever it was put up, even if the display has been switched
  // off since: else the sheet would stay on the screen for good.
  if (Sheet.view_area >= 0) {
    Lock_Screen_Drawing();
    Remove_Scrollable_View_Area(Sheet.view_area);
    Undefine_Prop_Sheet();
    Unlock_Screen_Drawing();
    Sheet.view_area = -1;
  }
  // Also cleared when no view area exists, so that a later setter cannot reach a description the
  // caller has given up.
  Sheet.description = nullptr;
}

void Draw_Progress_Sheet(void) {
  if (!Is_Progress_Sheet_Open() || Sheet.view_area < 0) return;
  // Label, kind and bar count come from the caller's description, value and maximum from
  // Sheet.bars. A maximum changed in the description after opening has no effect;
  // Set_Progress_Bar_Maximum is the way to change it.
  const Progress_Description *d = Sheet.description;
  const int area = Sheet.view_area, w = Sheet.width;
  Lock_Screen_Drawing();
  Clear_Scrollable_View_Area(area);
  Select_Widget_View_Area(area);
  Set_Scrollable_View_Area_Background(area, Sheet.background);
  for (int i = 0; i < d->bar_count; ++i) {
    const int y = 30 + 47 * i;
    const Bar_State &bar = Sheet.bars[i];
    // Colour and font are set anew for each bar, because drawing the previous one has changed
    // them.
    Set_Widget_Text_Color(bar.maximum > 0 ? BLACK_CI : Nearest_RGB_Color(120, 120, 120));
    Set_Widget_Font(0x1000);
    Add_Label(20, y, d->bars[i].label, nullptr);
    if (bar.maximum > 0)
      Draw_Active_Bar(bar, d->bars[i].kind, y, w);
    else
      Draw_Inactive_Bar(y, w);
  }
  Set_Scrollable_View_Area_Activity(area, 1);
  Finish_Scrollable_View_Area(area);
  Unlock_Screen_Drawing();
}

void Set_Progress_Bar_Text(int bar, const char *text) {
  if (!Valid_Bar(bar) || !text) return;
  Copy_Text(Sheet.bars[bar].text, PROGRESS_BAR_TEXT_SIZE, text);
  Redraw_If_Open();
}

void Set_Progress_Bar_Maximum(int bar, int maximum) {
  if (!Valid_Bar(bar)) return;
  // A maximum of 0 or less makes the bar inactive, and a positive one brings back a bar that was
  // switched off.
  Sheet.bars[bar].maximum = maximum;
  Sheet.bars[bar].value = 0;
  Redraw_If_Open();
}

void Step_Progress_Bar(int bar) {
  if (!Valid_Bar(bar) || Sheet.bars[bar].maximum <= 0) return;
  Sheet.bars[bar].value++;
  Redraw_If_Open();
}

void Step_Progress_Bar_With_Text(int bar, const char *text) {
  if (!Valid_Bar(bar)) return;
  // The text is stored before the maximum is tested, so an inactive bar keeps it until it becomes
  // active. For an active bar, text and step share one repaint.
  if (text) Copy_Text(Sheet.bars[bar].text, PROGRESS_BAR_TEXT_SIZE, text);
  if (Sheet.bars[bar].maximum <= 0) return;
  Sheet.bars[bar].value++;
  Redraw_If_Open();
}

void Set_Progress_Bar_Value(int bar, int value) {
  if (!Valid_Bar(bar) || Sheet.bars[bar].maximum <= 0) return;
  Sheet.bars[bar].value = value;
  Redraw_If_Open();
}

// Works without an open sheet too: the values of the last one stay until the next is opened.
int Get_Progress_Bar_Value(int bar) {
  return Valid_Bar(bar) ? Sheet.bars[bar].value : -1;
}

// The label stays, in grey. Stepping or setting a value does nothing afterwards; only a new
// maximum revives the bar.
void Switch_Progress_Bar_Off(int bar) {
  if (!Valid_Bar(bar)) return;
  Sheet.bars[bar].value = 0;
  Sheet.bars[bar].maximum = -1;
  Redraw_If_Open();
}

int Get_Progress_Sheet_Frame(int *x1, int *y1, int *x2, int *y2) {
  // Tests the view area and not the display flag, so a sheet still on the screen is reported while
  // the display is off. Each pointer may be null.
  if (Sheet.view_area < 0) return 0;
  if (x1) *x1 = Sheet.x1;
  if (y1) *y1 = Sheet.y1;
  if (x2) *x2 = Sheet.x2;
  if (y2) *y2 = Sheet.y2;
  return 1;
}

int Get_Progress_Sheet_View_Area(void) {
  return Sheet.view_area;
}

void Show_Wait_Notice(const char *status) {
  const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
  // Only the first call builds the message window and starts the animation; later ones go straight
  // to the status line.
  if (!Wait_Shown) {
    Init_Message();
    for (int i = 0; i < 6; ++i) Fill_Message(" ");
    Fill_Message(Wait_Line);
    Fill_Message(" ");
    Show_Message();
    Start_Busy_Animation(cx - 48, cy - 62);
  }
  char text[WAIT_NOTICE_TEXT_SIZE];
  Copy_Text(text, sizeof text, status ? status : "");
  // The animation draws from its own thread: the status line waits for it.
  Lock_Screen_Drawing();
  // Wipes the strip first, or the ends of a longer earlier status would remain beside the new one.
  // The text is centred on cy + 53, the middle of the strip.
  pxFgc(GetZekColor(-1));
  pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
  pxFgc(BLACK_CI);
  pxSFnt(0x1002);
  pxBTxt(cx, cy + 53, cx, cy + 53, text, -1, ZEK_ALIGN_CENTRED);
  pxFlsh();
  Unlock_Screen_Drawing();
  Wait_Shown = 1;
}

void Show_Wait_Notice_Formatted(const char *format, ...) {
  if (!Are_Messages_On()) return;
  char status[WAIT_NOTICE_TEXT_SIZE];
  va_list args;
  va_start(args, format);
  const bool formatted = Format_Status(status, format, args);
  va_end(args);
  if (formatted) Show_Wait_Notice(status);
}

void Update_Wait_Notice(const char *format, ...) {
  // Unlike Show_Wait_Notice_Formatted, this does not open a notice, so it can be called from code
  // that does not know whether one is wanted.
  if (!Are_Messages_On() || !Wait_Shown) return;
  char status[WAIT_NOTICE_TEXT_SIZE];
  va_list args;
  va_start(args, format);
  const bool formatted = Format_Status(status, format, args);
  va_end(args);
  if (formatted) Show_Wait_Notice(status);
}

int Is_Wait_Notice_Shown(void) {
  return Wait_Shown;
}

void Close_Wait_Notice(void) {
  // Closed also while messages are off: else the animation's thread would
  // run on and outlive the notice.
  if (!Wait_Shown) return;
  // The animation is stopped before its window goes, since its thread would otherwise draw onto
  // the screen beneath.
  Stop_Busy_Animation();
  Quit_Message();
  Wait_Shown = 0;
}
