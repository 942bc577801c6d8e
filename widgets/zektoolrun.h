// The run of an environment tool that is watched by its window title: the
// force-set picker, the member picker and the plan tool share it.
#ifndef WIDGETS_ZEKTOOLRUN_H
#define WIDGETS_ZEKTOOLRUN_H

// Size of the wait box and where its text starts by default (left of the
// box centre).
enum {
  ZEK_TOOL_WAIT_BOX_WIDTH = 260,
  ZEK_TOOL_WAIT_BOX_HEIGHT = 60,
  ZEK_TOOL_WAIT_TEXT_DX = 110,
  ZEK_TOOL_LOOK_TRIES = 30, // looks for the new window, 100 ms apart
  ZEK_TOOL_LOOK_MS = 100,
  ZEK_TOOL_STEP_MS = 120 // the marker's step while the window exists
};

// Runs a tool:
// - when a window whose title (code page 1252) begins with the first
//   title_chars characters of window_title exists, a message box with the
//   three refusal lines is shown and nothing is started (result 0);
// - otherwise the C streams are flushed and program is started without
//   waiting with argv (null-terminated, argv[0] the program; never a
//   shell); a null program (its folder is not known) or one that cannot
//   be started gives 0;
// - the wait box shows wait_text at wait_text_dx px left of its centre;
//   the window is looked for up to 30 times 100 ms apart and waited for
//   while it exists; then the screen under the box and the cursor are
//   restored and the result is 1.
int Run_Zek_Tool(const char *window_title, int title_chars, const char *const refusal[3],
                 const char *program, const char *const argv[], const char *wait_text,
                 int wait_text_dx);

#endif
