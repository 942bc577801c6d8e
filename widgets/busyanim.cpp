// Busy animation, hourglass and zoom rectangle.
#include "widgets/busyanim.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"

std::atomic<int> Busy_Animation_Running{0};
int Busy_Animation_X = 0;
int Busy_Animation_Y = 0;

int Hourglass_Frame = 0;
int Hourglass_X = 0;
int Hourglass_Y = 0;
int Hourglass_Colour = 0;
double Hourglass_Next_Time = 0.0;

int Zoom_Steps = 10;
int Zoom_Delay_Ms = 15;

namespace {

std::mutex Screen_Lock;
std::mutex Wake_Lock;
std::condition_variable Wake;
std::thread Busy_Thread;

const char ANIMATION_FILE[] = "Anima2.bmp";
const char HOURGLASS_FILE[] = "animsandclock.bmp";

double Now_Seconds() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// Waits up to ms while the flag stays set; true when it is still set.
bool Sleep_While_Running(int ms) {
  std::unique_lock<std::mutex> lock(Wake_Lock);
  return !Wake.wait_for(lock, std::chrono::milliseconds(ms),
                        [] { return Busy_Animation_Running.load() == 0; });
}

void Run_Busy_Animation(int x, int y) {
  const int x2 = x + 83, y2 = y + 83;
  {
    std::lock_guard<std::mutex> guard(Screen_Lock);
    Save_Screen_Rectangle(x, y, x2, y2);
  }
  int frame = 0;
  while (Busy_Animation_Running.load()) {
    {
      std::lock_guard<std::mutex> guard(Screen_Lock);
      const int previous = pxBuff(ZEK_BUFF_BEGIN);
      Restore_Screen_Rectangle(x, y, x2, y2);
      Save_Screen_Rectangle(x, y, x2, y2);
      pxDrawPartialTransparentDIB(ANIMATION_FILE, 1 + 85 * frame, 1, 84 + 85 * frame, 84, x, y, x2,
                                  y2, ZEK_DIB_COPY, 0, 255, 255, 0);
      pxBuff(previous);
      pxFlsh();
    }
    frame = frame == 11 ? 0 : frame + 1;
    if (!Busy_Animation_Running.load() || !Sleep_While_Running(100)) break;
  }
  std::lock_guard<std::mutex> guard(Screen_Lock);
  Restore_Screen_Rectangle(x, y, x2, y2);
  pxFlsh();
}

// Draws the four edges of the rectangle.
void Draw_Edges(int x1, int y1, int x2, int y2) {
  pxLine(x1, y1, x2, y1);
  pxLine(x2, y1, x2, y2);
  pxLine(x2, y2, x1, y2);
  pxLine(x1, y2, x1, y1);
}

} // namespace

void Lock_Screen_Drawing(void) {
  Screen_Lock.lock();
}

void Unlock_Screen_Drawing(void) {
  Screen_Lock.unlock();
}

int Start_Busy_Animation(int x, int y) {
  Stop_Busy_Animation();
  if (x < 0 || y < 0) {
    x = NPIXEL_X / 2 - 41;
    y = NPIXEL_Y / 2 - 41;
  }
  Busy_Animation_X = x;
  Busy_Animation_Y = y;
  Busy_Animation_Running.store(1);
  // The thread takes its corner by value: the globals may change meanwhile.
  std::thread worker;
  try {
    worker = std::thread(Run_Busy_Animation, x, y);
  } catch (...) {
    Busy_Animation_Running.store(0);
    return -1;
  }
  Busy_Thread = std::move(worker);
  return 1;
}

int Stop_Busy_Animation(void) {
  const int was_running = Busy_Animation_Running.exchange(0);
  { std::lock_guard<std::mutex> lock(Wake_Lock); }
  Wake.notify_all();
  if (Busy_Thread.joinable()) Busy_Thread.join();
  return was_running ? 1 : 0;
}

void Start_Hourglass(int x, int y, int background_colour) {
  Hourglass_Frame = 0;
  Hourglass_X = x;
  Hourglass_Y = y;
  Hourglass_Colour = background_colour;
  Hourglass_Next_Time = Now_Seconds();
}

void Step_Hourglass(void) {
  const double now = Now_Seconds();
  if (now < Hourglass_Next_Time) return;
  const int x = Hourglass_X, y = Hourglass_Y;
  pxFgc(Hourglass_Colour);
  pxRect(x, y, x + 31, y + 61);
  pxDrawPartialTransparentDIB(HOURGLASS_FILE, Hourglass_Frame * 31, 0, -1, -1, x, y, x + 31, y + 61,
                              ZEK_DIB_STRETCH, -1, 192, 192, 192);
  pxFlsh();
  Hourglass_Frame = Hourglass_Frame >= 11 ? 0 : Hourglass_Frame + 1;
  Hourglass_Next_Time = now + 0.05;
}

void Set_Zoom_Animation(int steps, int delay_ms) {
  if (steps < 0) {
    Zoom_Steps = 10;
    Zoom_Delay_Ms = 15;
    return;
  }
  Zoom_Steps = steps;
  Zoom_Delay_Ms = delay_ms;
}

void Animate_Zoom_Rectangle(int x1, int y1, int x2, int y2, int tx1, int ty1, int tx2, int ty2) {
  const int saved_colour = pxQFgc(nullptr);
  pxFgc(100);
  pxSBop(ZEK_BOP_XOR);
  const float d1 = static_cast<float>(tx1 - x1), d2 = static_cast<float>(ty1 - y1);
  const float d3 = static_cast<float>(tx2 - x2), d4 = static_cast<float>(ty2 - y2);
  const int n = Zoom_Steps + 1;
  for (int i = 0; i <= Zoom_Steps; i++) {
    const int a = static_cast<int>(x1 + i * d1 / n), b = static_cast<int>(y1 + i * d2 / n);
    const int c = static_cast<int>(x2 + i * d3 / n), d = static_cast<int>(y2 + i * d4 / n);
    Draw_Edges(a, b, c, d);
    pxFlsh();
    ZekSleep(Zoom_Delay_Ms);
    Draw_Edges(a, b, c, d);
  }
  pxFgc(saved_colour);
  pxSBop(ZEK_BOP_COPY);
}
