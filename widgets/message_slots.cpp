// One message component for the whole process: a message is formatted once
// and routed by the output mode; slots collect the notes of a longer
// operation for showing them together later.
#include "widgets/message_slots.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "priv/wtools/tamo.h"
#include "priv/wtools/woliplot.h"
#include "widgets/labels.h"
#include "widgets/widget_builder.h"

namespace {
// Formats messages and routes them by the current output mode to standard output, the message box,
// the screen page or a slot that keeps them for later. The output functions build the finished
// text and hand it to Route_Message, which picks the target. On/off switch, mode, screen position
// and current slot are shared by all callers, so a mode set by one caller holds for the next. A
// slot has to be opened before it takes lines, title or symbol lookups work only while it is open,
// and closing it releases its lines.
struct Message_Slot {
  int free;
  int count;
  // Counts the lines there is room for, not bytes; count never exceeds it.
  int capacity;
  char *lines; // capacity lines of MESSAGE_LINE_SIZE bytes
  char title[MESSAGE_TITLE_SIZE];
  int symbol;
};

int Messages_On = 1;
int Output_Mode = MESSAGE_MODE_BOX;
long Text_Fallback = 0;
// Base line start of the next screen line; drawing moves Screen_Y on, and setting the screen mode
// puts both back.
int Screen_X = 15, Screen_Y = 20;
// Keeps its number when that slot is closed; collected text is then dropped until another slot is
// opened or selected.
int Current_Slot = 0;
// Every slot needs its own initialiser here: an entry left out would be zeroed, and free 0 means
// in use.
Message_Slot Slots[MESSAGE_SLOT_COUNT] = {{1, 0, 0, nullptr, "", -1}, {1, 0, 0, nullptr, "", -1},
                                          {1, 0, 0, nullptr, "", -1}, {1, 0, 0, nullptr, "", -1},
                                          {1, 0, 0, nullptr, "", -1}, {1, 0, 0, nullptr, "", -1},
                                          {1, 0, 0, nullptr, "", -1}, {1, 0, 0, nullptr, "", -1},
                                          {1, 0, 0, nullptr, "", -1}, {1, 0, 0, nullptr, "", -1}};

void Reset_Screen_Position(void) {
  Screen_X = 15;
  Screen_Y = 20;
}

// Leading pairs of a caret and a letter only steer screen lines.
const char *Skip_Control_Pairs(const char *text) {
  while (text[0] == '^' && text[1] != '\0') text += 2;
  return text;
}

void Collect_Into_Slot(const char *text) {
  Message_Slot &slot = Slots[Current_Slot];
  if (slot.free) return;
  size_t length = strlen(text);
  // Texts of up to two bytes may repeat, longer ones are kept once. The comparison runs over the
  // length of the new text because the stored line has a line end behind it.
  if (length > 2) {
    for (int i = 0; i < slot.count; ++i) {
      if (strncmp(slot.lines + i * MESSAGE_LINE_SIZE, text, length) == 0) return;
    }
  }
  // Room grows by 10 lines at a time, from 0 to 10 to 20. The block may move, so a pointer from
  // Get_Message_Slot_Line must not be kept across a later collect.
  if (slot.count >= slot.capacity) {
    size_t lines = static_cast<size_t>(slot.capacity) + 10;
    slot.lines = static_cast<char *>(Realloc_Or_Exit(slot.lines, lines * MESSAGE_LINE_SIZE, 0));
    slot.capacity = static_cast<int>(lines);
  }
  // 498 bytes of text, the line end and the terminator fill a line exactly, so even a text that is
  // cut keeps its line end.
  snprintf(slot.lines + slot.count * MESSAGE_LINE_SIZE, MESSAGE_LINE_SIZE, "%.498s\n", text);
  ++slot.count;
}

// A screen line: the leading pairs set bold, toggle the 0x1000 font bit or
// halve the line step; the rest is drawn with its markup stretches.
void Draw_Screen_Line(const char *message) {
  // Works on a copy, because the line end is cut off here and Draw_Markup_Text_Line writes into
  // its text.
  char text[MESSAGE_LINE_SIZE + 1];
  Copy_Text_Bounded(text, message, sizeof text);
  size_t length = strlen(text);
  if (length > 0 && text[length - 1] == '\n') text[length - 1] = '\0';
  int font = 0x1000, step = 16;
  const char *at = text;
  // "^b^2Total" sets bold and a step of 8, then draws "Total". A second ^p undoes the first, and
  // pairs with other letters are skipped without effect.
  while (at[0] == '^' && at[1] != '\0') {
    if (at[1] == 'b')
      font |= 0x10000;
    else if (at[1] == 'p')
      font ^= 0x1000;
    else if (at[1] == '2')
      step = 8;
    at += 2;
  }
  Set_Widget_Font(font);
  Draw_Markup_Text_Line(Screen_X, Screen_Y, const_cast<char *>(at));
  // The step is applied after drawing, so it sets the distance to the next line, not to the one
  // before.
  Screen_Y += step;
}

// Routes one formatted message by the output mode.
void Route_Message(const char *text) {
  // This changes the mode itself, so later messages go to standard output too, unless the mode is
  // set again, as Output_In_Mode does on its way out.
  if (Text_Fallback && (Output_Mode == MESSAGE_MODE_BOX || Output_Mode == MESSAGE_MODE_SCREEN))
    Output_Mode = MESSAGE_MODE_STDOUT;
  switch (Output_Mode) {
  case MESSAGE_MODE_DROP:
    return;
  case MESSAGE_MODE_STDOUT:
    printf("%s\n", Skip_Control_Pairs(text));
    return;
  case MESSAGE_MODE_SLOT:
    // The control pairs are stored with the text, so a slot shown on the screen later can still
    // obey them.
    Collect_Into_Slot(text);
    return;
  case MESSAGE_MODE_SCREEN:
    Draw_Screen_Line(text);
    return;
  default:
    PrintMessage(Skip_Control_Pairs(text));
    return;
  }
}

void Route_Formatted(const char *format, va_list args) {
  char text[MESSAGE_LINE_SIZE + 1];
  vsnprintf(text, sizeof text, format, args);
  Route_Message(text);
}

// Switches the mode for one text and then back. Both switches use Set_Message_Output_Mode, so
// going into or back to screen mode restarts at the top of the page; screen lines that follow one
// another need the mode set once and then Output_Message_By_Mode.
void Output_In_Mode(int mode, const char *text) {
  int previous = Output_Mode;
  Set_Message_Output_Mode(mode);
  Route_Message(text);
  Set_Message_Output_Mode(previous);
}

// Wraps the caller's text into the template of a typed message and outputs
// it in the mode (the current one when negative).
void Output_Typed(int mode, const char *before, const char *after, const char *format,
                  va_list args) {
  if (!Messages_On || !format || !*format) return;
  char text[MESSAGE_LINE_SIZE + 1];
  vsnprintf(text, sizeof text, format, args);
  // The wrapped text is cut to 499 characters.
  char wrapped[MESSAGE_LINE_SIZE];
  // used is the length so far and the place where the next part starts. "^bFEHLER: " takes 10
  // bytes and "Datei fehlt" 11, so the "!" lands at offset 21. A text that fills the buffer leaves
  // no room for the closing mark.
  size_t used = strlen(Copy_Text_Bounded(wrapped, before, sizeof wrapped));
  used = strlen(Copy_Text_Bounded(wrapped + used, text, sizeof wrapped - used)) + used;
  Copy_Text_Bounded(wrapped + used, after, sizeof wrapped - used);
  if (mode >= 0)
    Output_In_Mode(mode, wrapped);
  else
    Route_Message(wrapped);
}

// The leading ^b makes typed messages bold on the screen; standard output and the message box get
// them without it.
const char Error_Head[] = "^bFEHLER: ";
const char Warning_Head[] = "^bWARNUNG: ";
const char Hint_Head[] = "^bHINWEIS: ";

void Output_Layer_Message(const char *text) {
  // The text is passed as an argument and not as the format, so percent signs in it stay as they
  // are.
  Output_Message_By_Mode("%s", text);
}
} // namespace

void Output_Message_By_Mode(const char *format, ...) {
  // An empty format is dropped, but "%s" with an empty text gets through and gives an empty line.
  if (!Messages_On || !format || !*format) return;
  va_list args;
  va_start(args, format);
  Route_Formatted(format, args);
  va_end(args);
}

void Output_Message_In_Mode(int mode, const char *format, ...) {
  if (!Messages_On || !format || !*format) return;
  char text[MESSAGE_LINE_SIZE + 1];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  Output_In_Mode(mode, text);
}

void Output_Error_Message_In_Mode(int mode, const char *format, ...) {
  va_list args;
  va_start(args, format);
  Output_Typed(mode, Error_Head, "!", format, args);
  va_end(args);
}

void Output_Warning_Message_In_Mode(int mode, const char *format, ...) {
  va_list args;
  va_start(args, format);
  Output_Typed(mode, Warning_Head, "!", format, args);
  va_end(args);
}

void Output_Hint_Message_In_Mode(int mode, const char *format, ...) {
  va_list args;
  va_start(args, format);
  Output_Typed(mode, Hint_Head, ".", format, args);
  va_end(args);
}

void Output_Error_Message(const char *format, ...) {
  va_list args;
  va_start(args, format);
  // A negative mode keeps the current one, so no switch and no reset of the screen position takes
  // place.
  Output_Typed(-1, Error_Head, "!", format, args);
  va_end(args);
}

void Output_Warning_Message(const char *format, ...) {
  va_list args;
  va_start(args, format);
  Output_Typed(-1, Warning_Head, "!", format, args);
  va_end(args);
}

void Output_Hint_Message(const char *format, ...) {
  va_list args;
  va_start(args, format);
  Output_Typed(-1, Hint_Head, ".", format, args);
  va_end(args);
}

void Collect_Message(const char *format, ...) {
  if (!Messages_On || !format || !*format) return;
  char text[MESSAGE_LINE_SIZE + 1];
  va_list args;
  va_start(args, format);
  vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // Collects into the current slot whatever the output mode is, and leaves that mode as it was.
  Output_In_Mode(MESSAGE_MODE_SLOT, text);
}

// Returns the mode just set, not the previous one. Setting screen mode again while it is active
// also moves back to the top.
int Set_Message_Output_Mode(int mode) {
  Output_Mode = mode;
  if (mode == MESSAGE_MODE_SCREEN) Reset_Screen_Position();
  return mode;
}

int Get_Message_Output_Mode(void) {
  return Output_Mode;
}

void Switch_Messages_On(void) {
  Messages_On = 1;
}

void Switch_Messages_Off(void) {
  Messages_On = 0;
}

int Are_Messages_On(void) {
  return Messages_On;
}

void Set_Message_Text_Fallback(long value) {
  Text_Fallback = value;
}

// Takes the lowest free slot and makes it current. When all are in use the answer is -1 and the
// current slot stays.
int Open_Message_Slot(void) {
  for (int i = 0; i < MESSAGE_SLOT_COUNT; ++i) {
    if (!Slots[i].free) continue;
    Slots[i].free = 0;
    Slots[i].count = 0;
    Slots[i].capacity = 0;
    Slots[i].lines = nullptr;
    Slots[i].symbol = -1;
    Current_Slot = i;
    return i;
  }
  return -1;
}

// Answers 2 for a number out of range and 1 for a free slot, and in both cases keeps the current
// slot.
int Select_Message_Slot(int slot) {
  if (slot < 0 || slot >= MESSAGE_SLOT_COUNT) return 2;
  if (Slots[slot].free) return 1;
  Current_Slot = slot;
  return 0;
}

int Set_Message_Slot_Title(int slot, const char *title) {
  if (slot < 0 || slot >= MESSAGE_SLOT_COUNT) return 2;
  if (Slots[slot].free) return 1;
  Copy_Text_Bounded(Slots[slot].title, title ? title : "", MESSAGE_TITLE_SIZE);
  return 0;
}

int Get_Message_Slot_Count(int slot) {
  if (slot < 0 || slot >= MESSAGE_SLOT_COUNT || Slots[slot].free) return 0;
  return Slots[slot].count;
}

int Get_Current_Message_Slot_Count(void) {
  // Needs no test for a free slot, because closing sets count to 0.
  return Slots[Current_Slot].count;
}

int Get_Current_Message_Slot(void) {
  return Current_Slot;
}

// The line comes with its line end and belongs to the slot; it is valid until the slot grows or is
// closed.
const char *Get_Message_Slot_Line(int slot, int line) {
  if (slot < 0 || slot >= MESSAGE_SLOT_COUNT || Slots[slot].free) return nullptr;
  if (line < 0 || line >= Slots[slot].count) return nullptr;
  return Slots[slot].lines + line * MESSAGE_LINE_SIZE;
}

// Opening a slot sets the symbol back to -1, so it has to be set after that.
void Set_Message_Slot_Symbol(int slot, int symbol) {
  if (slot >= 0 && slot < MESSAGE_SLOT_COUNT) Slots[slot].symbol = symbol;
}

const char *Get_Message_Slot_Title(int slot) {
  if (slot < 0 || slot >= MESSAGE_SLOT_COUNT || Slots[slot].free) return "";
  return Slots[slot].title;
}

int Get_Message_Slot_Symbol(int slot) {
  if (slot < 0 || slot >= MESSAGE_SLOT_COUNT || Slots[slot].free) return -1;
  return Slots[slot].symbol;
}

// Closing a free slot does nothing. The title is cleared here because Open_Message_Slot does not
// reset it.
void Close_Message_Slot(int slot) {
  if (slot < 0 || slot >= MESSAGE_SLOT_COUNT || Slots[slot].free) return;
  Slots[slot].title[0] = '\0';
  // A slot that never took a line has no block to release.
  if (Slots[slot].capacity > 0) Mem_Free_Null(reinterpret_cast<void **>(&Slots[slot].lines));
  Slots[slot].lines = nullptr;
  Slots[slot].count = 0;
  Slots[slot].capacity = 0;
  Slots[slot].free = 1;
}

void Install_Message_Output(void) {
  // Both hooks get the same function, so text sent through them follows the output mode and the
  // on/off switch.
  Message_Output = Output_Layer_Message;
  Plot_Message_Box = Output_Layer_Message;
}

// Plain text up to an escape byte is a label; an escape and its letter open
// a stretch up to the next escape (whose letter is consumed): C draws the
// text behind a colour number in that colour, B as a heading, others not.
void Draw_Markup_Text_Line(int x, int y, char *text) {
  if (!text) return;
  const int drawn = 1;
  char *at = text;
  while (*at) {
    char *open = strchr(at, '\xCE');
    // Escapes are overwritten with terminators and not put back, so the text must be writable and
    // is used up by the call.
    if (open) *open = '\0';
    // Each piece starts where the one before ended, by the width the label returned.
    if (*at) x += Add_Label(x, y, at, &drawn);
    if (!open) return;
    char *stretch = open + 1;
    if (*stretch == '\0') return;
    const int code = toupper(static_cast<unsigned char>(*stretch));
    ++stretch;
    char *close = strchr(stretch, '\xCE');
    char *next = nullptr;
    if (close) {
      *close = '\0';
      // Steps over the closing escape and its letter, so plain text resumes right behind them; an
      // escape at the very end leads to the terminator and ends the loop.
      next = close[1] ? close + 2 : close + 1;
    }
    if (code == 'C') {
      const int saved = Get_Widget_Text_Color();
      char *end = nullptr;
      // For the stretch "4 Hallo" strtol reads colour 4 and the text behind the first blank,
      // "Hallo", is drawn in it. Without a number the colour stays, and the saved one is set again
      // for the text that follows.
      long colour = strtol(stretch, &end, 10);
      if (end != stretch) Set_Widget_Text_Color(static_cast<int>(colour));
      char *blank = strchr(stretch, ' ');
      if (blank && blank[1]) x += Add_Label(x, y, blank + 1, &drawn);
      Set_Widget_Text_Color(saved);
    } else if (code == 'B' && *stretch) {
      x += Add_Heading_Label(x, y, stretch, &drawn);
    }
    if (!next) return;
    at = next;
  }
}
