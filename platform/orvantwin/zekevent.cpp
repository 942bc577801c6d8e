// Mouse, keys, messages and the timer: the raw events of the back end become
// the library's messages, its mouse state and its pending keys.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>
#include <vector>

#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zeksheet_int.h"

int M_LEFT = 0;
int M_RIGHT = 0;
int M_XPOS = 0;
int M_YPOS = 0;
int M_SCROLL = 0;

namespace {

enum { IDLE_PERIOD_MS = 50, TIMER_TICK_MS = 50 };
// A second press this soon and this near after the first is a double click.
enum { DOUBLE_CLICK_MS = 500, DOUBLE_CLICK_PX = 4 };

struct Zek_Rect {
  int x1, y1, x2, y2;
};

// A key passed on as pending, with the place of its event in the input.
struct Pending_Key {
  int key;
  long sequence;
};

std::deque<Zek_Raw_Event> Input;                    // taken from the back end, not yet handled
std::deque<Pending_Key> Keys;                       // keys passed on as pending
int Buttons = 0;                                    // buttons held as the handled messages say
int Device_X = 0, Device_Y = 0, Device_Buttons = 0; // as the back end last said

int Timer_Ticks = 0;
long Last_Activity = 0; // clock of the last message or tick
int Stop_State = 0;
int Wheel_On = 1;
int Cursor_Shape = ZEK_CURSOR_ARROW;
int Cursor_Hidden = 0;
int StCu_Mode = 0;

int Restricted = 0;
Zek_Rect Restriction = {0, 0, 0, 0};
int Off_Frame_Held = 0; // buttons pressed beyond the frame, whose release reaches nothing
std::vector<Zek_Rect> Kept_Restrictions;
std::vector<int> Kept_Restricted;

Zek_Allways_Function Allways_Function = nullptr;
int Allways_On = 0;
int In_Allways = 0;
long Last_Allways = 0;

long Clock_Offset = 0;
int In_Close = 0;
int Forced_Close = 0; // the close callback runs for an end it cannot refuse

long Next_Sequence = 1;
Zek_Raw_Event Last_Press; // the press taken last (sequence 0: none yet)
long Last_Key_Sequence = 0;

// The back end's own clock (the X server's) on the library's: the smallest
// difference seen, since an event is taken at the earliest when it happened.
struct Server_Clock {
  int known;
  long long offset;
  long long epoch; // the 32-bit server time wraps after 49 days
  long long last;
};
Server_Clock Server = {0, 0, 0, 0};

long Library_Time(unsigned long server_time) {
  long long t = static_cast<long long>(server_time & 0xFFFFFFFFUL) + Server.epoch;
  if (Server.known && t + 0x80000000LL < Server.last) {
    Server.epoch += 0x100000000LL;
    t += 0x100000000LL;
  }
  Server.last = t;
  const long long offset = static_cast<long long>(Zek_Clock_Ms()) - t;
  if (!Server.known || offset < Server.offset) Server.offset = offset;
  Server.known = 1;
  return static_cast<long>(t + Server.offset);
}

// Input comes from the open frame's back end; without a frame the event
// script of the headless back end still plays.
const Zek_Backend *Input_Backend(void) {
  return Zek_Graphics_Mode() ? Zek_Active_Backend() : Zek_Headless_Backend();
}

// The time at which the program is ready for input again, on the clock of
// the input's times: the headless back end's script time, or the library's.
long Ready_Time(void) {
  return Input_Backend() == Zek_Headless_Backend() ? Zek_Script_Ready_Ms() : Zek_Clock_Ms();
}

// What is left of the click that ended a dialog, and when the program was
// ready for input again after it.
struct Closing_Click {
  int active;
  int has_press; // the click series that ended the dialog goes on: press is its last press
  Zek_Raw_Event press;
  int held;        // buttons whose release belongs to the dialog or to a dropped press
  long settled_ms; // -1 until the program waits for input after the close
};
Closing_Click Closing;

int Near(int a, int b) {
  return a - b <= DOUBLE_CLICK_PX && b - a <= DOUBLE_CLICK_PX;
}

// A press or release that belongs to a closed dialog only moves the pointer.
void Screen_Closing_Click(Zek_Raw_Event *event) {
  if (!Closing.active) return;
  if (event->kind == ZEK_RAW_RELEASE) {
    if (Closing.held & event->button) {
      Closing.held &= ~event->button;
      event->kind = ZEK_RAW_MOVE;
    }
    return;
  }
  if (event->kind != ZEK_RAW_PRESS) return;
  // Made while the dialog was closing: aimed at what the screen showed then.
  // A press taken before the program waited was made before it was ready;
  // a press of the script is judged by its time alone, since the library
  // may have read it ahead without any time passing for the script.
  long settled = Closing.settled_ms;
  if (settled < 0 && Input_Backend() == Zek_Headless_Backend()) settled = Ready_Time();
  int drop = event->timed && (settled < 0 || event->time_ms < settled);
  // A press soon and near after the series' last one goes on with the
  // series (a double, triple, ... click on the dialog's button); any other
  // press ends it.
  const Zek_Raw_Event &last = Closing.press;
  const int in_series = Closing.has_press && event->timed == last.timed &&
                        event->button == last.button &&
                        event->time_ms - last.time_ms <= DOUBLE_CLICK_MS &&
                        Near(event->x, last.x) && Near(event->y, last.y);
  if (in_series) {
    Closing.press = *event;
    drop = 1;
  } else {
    Closing.has_press = 0;
  }
  if (!drop) return;
  Closing.held |= event->button;
  event->kind = ZEK_RAW_MOVE;
}

// Where the library puts the pointer (msStCu) stays inside the program's
// mouse restriction.
void Clamp_To_Restriction(int *x, int *y) {
  if (!Restricted) return;
  int x1 = Restriction.x1 < Restriction.x2 ? Restriction.x1 : Restriction.x2;
  int x2 = Restriction.x1 < Restriction.x2 ? Restriction.x2 : Restriction.x1;
  int y1 = Restriction.y1 < Restriction.y2 ? Restriction.y1 : Restriction.y2;
  int y2 = Restriction.y1 < Restriction.y2 ? Restriction.y2 : Restriction.y1;
  if (*x < x1) *x = x1;
  if (*x > x2) *x = x2;
  if (*y < y1) *y = y1;
  if (*y > y2) *y = y2;
}

// The user's pointer is never held: input keeps the place where it was
// made, only a place beyond the frame (while a held button keeps the
// pointer for the window) counts at the frame's nearest edge. 1 when the
// place lay beyond the frame.
int Hold_To_Frame(int *x, int *y) {
  if (!Zek_Graphics_Mode() || NPIXEL_X <= 0 || NPIXEL_Y <= 0) return 0;
  const int beyond = *x < 0 || *y < 0 || *x >= NPIXEL_X || *y >= NPIXEL_Y;
  if (*x < 0) *x = 0;
  if (*x >= NPIXEL_X) *x = NPIXEL_X - 1;
  if (*y < 0) *y = 0;
  if (*y >= NPIXEL_Y) *y = NPIXEL_Y - 1;
  return beyond;
}

// Takes one event of the back end into the input queue; 1 when one came.
int Pull(int timeout_ms) {
  Zek_Raw_Event event;
  memset(&event, 0, sizeof event);
  const Zek_Backend *backend = Input_Backend();
  if (!backend || !backend->next_event || backend->next_event(&event, timeout_ms) != 1) return 0;
  event.sequence = Next_Sequence++;
  if (event.has_server_time) {
    event.time_ms = Library_Time(event.server_time);
    event.timed = 1;
  }
  switch (event.kind) {
  case ZEK_RAW_MOVE:
  case ZEK_RAW_PRESS:
  case ZEK_RAW_RELEASE:
  case ZEK_RAW_WHEEL:
    // A press beyond the frame is aimed at no place of the program: it
    // and its release only move the pointer.
    if (Hold_To_Frame(&event.x, &event.y) && event.kind == ZEK_RAW_PRESS) {
      Off_Frame_Held |= event.button;
      event.kind = ZEK_RAW_MOVE;
    } else if (event.kind == ZEK_RAW_RELEASE && (Off_Frame_Held & event.button)) {
      Off_Frame_Held &= ~event.button;
      event.kind = ZEK_RAW_MOVE;
    }
    Device_X = event.x;
    Device_Y = event.y;
    if (event.kind == ZEK_RAW_PRESS) Device_Buttons |= event.button;
    if (event.kind == ZEK_RAW_RELEASE) Device_Buttons &= ~event.button;
    break;
  default:
    break;
  }
  Input.push_back(event);
  return 1;
}

void Pull_Pending(void) {
  while (Pull(0)) {
  }
}

void Run_Allways(void) {
  if (!Allways_On || !Allways_Function || In_Allways) return;
  In_Allways = 1;
  Last_Allways = Zek_Clock_Ms();
  Allways_Function();
  In_Allways = 0;
}

// A close request of the user or the end of the event script. A close
// that a script without more input cannot follow by another one, once
// refused, becomes the forced end: the program's clean-up runs all the
// same.
int Handle_Close(void) {
  if (Forced_Close) Zek_Forced_Close();
  const int no_more_input = Input_Backend() == Zek_Headless_Backend() && Zek_Script_Ended();
  if (In_Close) {
    if (no_more_input) Zek_Forced_Close();
    return ZEK_MSG_FRAME;
  }
  Zek_Close_Function function = Zek_Frame_Close_Function();
  int result = ZEK_CLOSE_ALLOW;
  if (function) {
    In_Close = 1;
    result = function();
    In_Close = 0;
  }
  if (result == ZEK_CLOSE_ALLOW) {
    fflush(nullptr);
    exit(0);
  }
  if (Input_Backend() == Zek_Headless_Backend() && Zek_Script_Ended()) Zek_Forced_Close();
  return ZEK_MSG_FRAME;
}

// Applies a raw event to the mouse state and the pending keys and gives
// the kind of its message (0 for none).
int Apply(const Zek_Raw_Event &event, ZekMessage *message) {
  int kind = ZEK_MSG_NONE;
  int button = 0;
  if (event.origin) Zek_Script_Event_Taken(event.origin);
  switch (event.kind) {
  case ZEK_RAW_MOVE:
    M_XPOS = event.x;
    M_YPOS = event.y;
    kind = ZEK_MSG_MOUSE_MOVE;
    break;
  case ZEK_RAW_PRESS:
    M_XPOS = event.x;
    M_YPOS = event.y;
    button = event.button;
    Buttons |= button;
    Last_Press = event;
    if (button == 1) M_LEFT = 1, kind = ZEK_MSG_LEFT_DOWN;
    if (button == 2) M_RIGHT = 1, kind = ZEK_MSG_RIGHT_DOWN;
    break;
  case ZEK_RAW_RELEASE:
    M_XPOS = event.x;
    M_YPOS = event.y;
    button = event.button;
    Buttons &= ~button;
    if (button == 1) M_LEFT = 0;
    if (button == 2) M_RIGHT = 0;
    if (button == 1 || button == 2) kind = ZEK_MSG_BUTTON_UP;
    break;
  case ZEK_RAW_WHEEL:
    if (!Wheel_On || event.notches == 0) break;
    M_XPOS = event.x;
    M_YPOS = event.y;
    M_SCROLL += event.notches;
    kind = ZEK_MSG_WHEEL;
    break;
  case ZEK_RAW_KEY:
    if (event.key <= 0) break;
    Keys.push_back({event.key, event.sequence});
    Last_Key_Sequence = event.sequence;
    kind = ZEK_MSG_KEY;
    break;
  case ZEK_RAW_CLOSE:
    kind = Handle_Close();
    break;
  case ZEK_RAW_RESIZE:
    Zek_Frame_Size_Changed(event.width, event.height);
    kind = ZEK_MSG_FRAME;
    break;
  case ZEK_RAW_EXPOSE:
    if (Zek_Graphics_Mode()) {
      const Zek_Backend *backend = Input_Backend();
      if (event.width > 0 && event.height > 0)
        backend->present(event.x, event.y, event.x + event.width - 1, event.y + event.height - 1);
      else
        backend->present(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    }
    kind = ZEK_MSG_FRAME;
    break;
  default:
    break;
  }
  if (message && kind != ZEK_MSG_NONE) {
    message->type = kind;
    message->x = M_XPOS;
    message->y = M_YPOS;
    message->buttons = Buttons;
    message->button = button;
    message->key = kind == ZEK_MSG_KEY ? Keys.front().key : 0;
    message->wheel = kind == ZEK_MSG_WHEEL ? event.notches : 0;
    message->time_ms = Zek_Clock_Ms();
  }
  return kind;
}

void Fill_Simple(ZekMessage *message, int kind) {
  if (!message) return;
  InitZekMessage(message);
  message->type = kind;
  if (kind == ZEK_MSG_KEY && !Keys.empty()) message->key = Keys.front().key;
}

int Stop_Pending(void) {
  return Stop_State || Zek_Sheet_Return_Flag_Pending();
}

} // namespace

// ---- Clock and state for the rest of the library --------------------------

void Zek_Forced_Close(void) {
  if (!Forced_Close) {
    Forced_Close = 1;
    Zek_Close_Function function = Zek_Frame_Close_Function();
    if (function) function();
  }
  fflush(nullptr);
  exit(0);
}

int Zek_Close_Is_Forced(void) {
  return Forced_Close;
}

long Zek_Clock_Ms(void) {
  static timespec start;
  static int started = 0;
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  if (!started) {
    start = now;
    started = 1;
  }
  long ms = long(now.tv_sec - start.tv_sec) * 1000 + (now.tv_nsec - start.tv_nsec) / 1000000;
  return ms + Clock_Offset;
}

void Zek_Clock_Advance(long ms) {
  if (ms > 0) Clock_Offset += ms;
}

void Zek_Set_Stop_State(int on) {
  Stop_State = on ? 1 : 0;
}

void Zek_Reset_Input(void) {
  Input.clear();
  Keys.clear();
  Buttons = Device_Buttons = 0;
  M_LEFT = M_RIGHT = M_SCROLL = 0;
  Stop_State = 0;
  memset(&Last_Press, 0, sizeof Last_Press);
  Last_Key_Sequence = 0;
  memset(&Closing, 0, sizeof Closing);
  Off_Frame_Held = 0;
  Last_Activity = Zek_Clock_Ms();
}

// ---- Mouse -----------------------------------------------------------------

int Get_Mouse_Event(void) {
  Pull_Pending();
  int any = 0;
  std::deque<Zek_Raw_Event> kept;
  while (!Input.empty()) {
    Zek_Raw_Event event = Input.front();
    Input.pop_front();
    if (event.kind >= ZEK_RAW_MOVE && event.kind <= ZEK_RAW_WHEEL) {
      Screen_Closing_Click(&event);
      Apply(event, nullptr);
      Last_Activity = Zek_Clock_Ms();
      any = 1;
    } else {
      kept.push_back(event);
    }
  }
  Input.swap(kept);
  return any;
}

int msStat(int *x, int *y, int *buttons) {
  Pull_Pending();
  if (x) *x = Device_X;
  if (y) *y = Device_Y;
  if (buttons) *buttons = Device_Buttons;
  return Device_Buttons;
}

void msStCu(int x, int y) {
  if (StCu_Mode == 1) {
    // Relative to the active sheet's top left corner.
    int sx = 0, sy = 0;
    if (Zek_Current_Sheet_Origin(&sx, &sy)) {
      x += sx;
      y += sy;
    }
  }
  Clamp_To_Restriction(&x, &y);
  M_XPOS = Device_X = x;
  M_YPOS = Device_Y = y;
  const Zek_Backend *backend = Input_Backend();
  if (backend && backend->warp_pointer &&
      (Zek_Graphics_Mode() || backend == Zek_Headless_Backend()))
    backend->warp_pointer(x, y);
}

void Set_msStCu_Mode(int mode) {
  StCu_Mode = mode == 1 ? 1 : 0;
}

void msVisi(int mode) {
  Cursor_Hidden = mode < 0;
  if (!Zek_Graphics_Mode()) return;
  const Zek_Backend *backend = Zek_Active_Backend();
  if (backend->set_cursor) backend->set_cursor(Cursor_Hidden ? ZEK_CURSOR_HIDDEN : Cursor_Shape);
}

int setMouseCursor(int shape) {
  int previous = Cursor_Shape;
  Cursor_Shape = shape;
  if (Zek_Graphics_Mode() && !Cursor_Hidden) {
    const Zek_Backend *backend = Zek_Active_Backend();
    if (backend->set_cursor) backend->set_cursor(shape);
  }
  return previous;
}

void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
  Restricted = 1;
  Restriction = {x1, y1, x2, y2};
}

void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
  Kept_Restrictions.push_back(Restriction);
  Kept_Restricted.push_back(Restricted);
  Init_Mouse_Move_Restriction(x1, y1, x2, y2);
}

void Push_Mouse_Move_Restriction(void) {
  if (Kept_Restrictions.empty()) return;
  Restriction = Kept_Restrictions.back();
  Restricted = Kept_Restricted.back();
  Kept_Restrictions.pop_back();
  Kept_Restricted.pop_back();
}

void Init_Mouse_Position(int x, int y) {
  int mode = StCu_Mode;
  StCu_Mode = 0;
  msStCu(x, y);
  StCu_Mode = mode;
}

void Set_MouseWheel_Activity(int on) {
  Wheel_On = on ? 1 : 0;
}

// ---- Messages ----------------------------------------------------------------

void InitZekMessage(ZekMessage *message) {
  if (!message) return;
  memset(message, 0, sizeof *message);
  message->x = M_XPOS;
  message->y = M_YPOS;
  message->buttons = Buttons;
  message->time_ms = Zek_Clock_Ms();
}

int GetZekMessage(int mask, ZekMessage *message) {
  for (;;) {
    if ((mask & ZEK_MSG_FRAME) && Stop_Pending()) {
      Fill_Simple(message, ZEK_MSG_FRAME);
      return ZEK_MSG_FRAME;
    }
    if ((mask & ZEK_MSG_KEY) && !Keys.empty()) {
      Fill_Simple(message, ZEK_MSG_KEY);
      return ZEK_MSG_KEY;
    }
    if (!Input.empty()) {
      Zek_Raw_Event event = Input.front();
      Input.pop_front();
      Screen_Closing_Click(&event);
      ZekMessage taken;
      InitZekMessage(&taken);
      int kind = Apply(event, &taken);
      if (kind != ZEK_MSG_NONE) Last_Activity = Zek_Clock_Ms();
      Run_Allways();
      if (kind & mask) {
        if (message) *message = taken;
        return kind;
      }
      continue;
    }
    long now = Zek_Clock_Ms();
    long due = -1;
    if (Timer_Ticks > 0)
      due = Last_Activity + long(Timer_Ticks) * TIMER_TICK_MS;
    else if (mask & ZEK_MSG_TICK)
      due = Last_Activity + IDLE_PERIOD_MS;
    if (due >= 0 && now >= due) {
      Last_Activity = now;
      Fill_Simple(message, ZEK_MSG_TICK);
      return ZEK_MSG_TICK;
    }
    // Long periods wake up now and then and look again.
    long timeout = due >= 0 ? due - now : -1;
    if (timeout > 3600000) timeout = 3600000;
    if (Allways_On && Allways_Function) {
      long next = Last_Allways + IDLE_PERIOD_MS - now;
      if (next <= 0) {
        Run_Allways();
        continue;
      }
      if (timeout < 0 || next < timeout) timeout = next;
    }
    // What was drawn shows before the program waits; from now on a closed
    // dialog is off the screen for the user.
    if (Zek_Graphics_Mode()) Zek_Frame_Present();
    if (Closing.active && Closing.settled_ms < 0) Closing.settled_ms = Ready_Time();
    Pull(int(timeout));
  }
}

void ZekPutBackPress(const ZekMessage *message) {
  if (!message || (message->type != ZEK_MSG_LEFT_DOWN && message->type != ZEK_MSG_RIGHT_DOWN))
    return;
  Zek_Raw_Event event;
  memset(&event, 0, sizeof event);
  event.kind = ZEK_RAW_PRESS;
  event.x = message->x;
  event.y = message->y;
  event.button = message->type == ZEK_MSG_LEFT_DOWN ? 1 : 2;
  // It is the press taken last, and keeps its time and its turn.
  if (Last_Press.sequence && Last_Press.button == event.button) {
    event.time_ms = Last_Press.time_ms;
    event.timed = Last_Press.timed;
    event.sequence = Last_Press.sequence;
  }
  Input.push_front(event);
  // The button counts as up until the press is taken again, so that loops
  // waiting for its release leave it in the queue.
  Buttons &= ~event.button;
  if (event.button == 1) M_LEFT = 0;
  if (event.button == 2) M_RIGHT = 0;
}

void Zek_Dialog_Closed(void) {
  Closing.active = 1;
  // A key typed after the last press ended the dialog, not the click.
  Closing.has_press = Last_Press.sequence > 0 && Last_Press.sequence > Last_Key_Sequence;
  Closing.press = Last_Press;
  Closing.held = Buttons;
  Closing.settled_ms = -1;
}

int ZekSetTimer(int ticks) {
  int previous = Timer_Ticks;
  Timer_Ticks = ticks > 0 ? ticks : 0;
  Last_Activity = Zek_Clock_Ms();
  return previous;
}

// ---- Keys ------------------------------------------------------------------

int hitkey(void) {
  Pull_Pending();
  if (!Keys.empty()) return Keys.front().key;
  for (const Zek_Raw_Event &event : Input)
    if (event.kind == ZEK_RAW_KEY && event.key > 0) return event.key;
  return -1;
}

int getkey(void) {
  for (;;) {
    if (!Keys.empty()) {
      int key = Keys.front().key;
      Keys.pop_front();
      return key;
    }
    // A key behind mouse events is taken out of turn; the mouse events stay.
    for (auto it = Input.begin(); it != Input.end(); ++it) {
      if (it->kind == ZEK_RAW_KEY && it->key > 0) {
        int key = it->key;
        if (it->origin) Zek_Script_Event_Taken(it->origin);
        Input.erase(it);
        return key;
      }
    }
    GetZekMessage(ZEK_MSG_KEY, nullptr);
  }
}

void Drop_Keys_Before_Last_Press(void) {
  const long press = Last_Press.sequence;
  for (auto it = Keys.begin(); it != Keys.end();)
    it = it->sequence < press ? Keys.erase(it) : it + 1;
  // A press taken out of turn may have left older keys in the queue.
  for (auto it = Input.begin(); it != Input.end();)
    it = it->kind == ZEK_RAW_KEY && it->sequence < press ? Input.erase(it) : it + 1;
}

int getkeymask(void) {
  if (Stop_Pending()) return ZEK_KEYMASK_STOP;
  Pull_Pending();
  // A close stops the loop once the clicks made before it are taken: a
  // press or release ahead of it is still the user's input to handle.
  for (const Zek_Raw_Event &event : Input) {
    if (event.kind == ZEK_RAW_PRESS || event.kind == ZEK_RAW_RELEASE) return 0;
    if (event.kind == ZEK_RAW_CLOSE) return ZEK_KEYMASK_STOP;
  }
  return 0;
}

// ---- Periodic function and waiting -----------------------------------------

void Define_Call_Allways_Function(Zek_Allways_Function function) {
  Allways_Function = function;
}

int Activate_Call_Allways_Function(int on) {
  int previous = Allways_On;
  Allways_On = on ? 1 : 0;
  return previous;
}

void Wait_Seconds(double seconds) {
  if (!(seconds > 0)) return;
  if (seconds > 3600) seconds = 3600;
  long deadline = Zek_Clock_Ms() + long(seconds * 1000 + 0.5);
  for (;;) {
    Pull_Pending();
    if (Zek_Graphics_Mode()) Zek_Frame_Present();
    if (Allways_On && Allways_Function && Zek_Clock_Ms() - Last_Allways >= IDLE_PERIOD_MS)
      Run_Allways();
    long left = deadline - Zek_Clock_Ms();
    if (left <= 0) return;
    ZekSleep(int(left < 10 ? left : 10));
  }
}
