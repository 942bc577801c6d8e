// Busy animations: a looped picture drawn by a thread of its own while the
// program works, an hourglass that the caller steps while it polls, and a
// rectangle that zooms from one place to another.
#pragma once

#include <atomic>

// Run flag and upper-left corner of the busy animation.
extern std::atomic<int> Busy_Animation_Running;
extern int Busy_Animation_X;
extern int Busy_Animation_Y;

// The lock that serialises screen drawing while the busy animation runs:
// the animation's thread draws each frame under it, and the main thread
// takes it for any drawing it does meanwhile.
void Lock_Screen_Drawing(void);
void Unlock_Screen_Drawing(void);

// Starts the animation with its corner at (x, y); a negative coordinate
// centres it on the screen. A running animation is stopped first. 1 when
// the thread runs, -1 when it could not be started.
int Start_Busy_Animation(int x, int y);
// Stops the animation and waits for its thread, which puts back the screen
// under it. 1 when one was running, else 0.
int Stop_Busy_Animation(void);

extern int Hourglass_Frame;
extern int Hourglass_X;
extern int Hourglass_Y;
extern int Hourglass_Colour;
extern double Hourglass_Next_Time; // seconds on the steady clock

// Starts the hourglass at (x, y) on that background colour.
void Start_Hourglass(int x, int y, int background_colour);
// Draws the next of the 12 frames once 50 ms have passed since the last.
void Step_Hourglass(void);

extern int Zoom_Steps;    // 10 at start
extern int Zoom_Delay_Ms; // 15 at start
// Stores the steps and the delay per step; negative steps restore 10, 15.
void Set_Zoom_Animation(int steps, int delay_ms);
// Moves an exclusive-or rectangle from the first rectangle towards the
// target in Zoom_Steps + 1 steps, erasing each one again.
void Animate_Zoom_Rectangle(int x1, int y1, int x2, int y2, int tx1, int ty1, int tx2, int ty2);
