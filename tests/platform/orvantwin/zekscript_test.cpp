// The headless back end's event script: every kind of line, bad lines,
// typed text, scripted answers and frame pictures.
#include <gtest/gtest.h>

#include <cairo.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "common/test_util.h"
#include "modal_test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"

namespace {

using ZekScriptTest = Headless_Script_Test;

// The raw events the back end plays, until the script ends.
std::vector<Zek_Raw_Event> Play_All(void) {
  std::vector<Zek_Raw_Event> events;
  const Zek_Backend *backend = Zek_Headless_Backend();
  Zek_Raw_Event event;
  while (backend->next_event(&event, -1) == 1 && event.kind != ZEK_RAW_CLOSE)
    events.push_back(event);
  return events;
}

struct Expected_Event {
  int kind, x, y, button, key, notches;
};

TEST_F(ZekScriptTest, EveryLineKindPlaysItsEvents) {
  ASSERT_EQ(Zek_Load_Event_Script_Text("# a comment\n"
                                       "\n"
                                       "move 10 20\n"
                                       "click 30 40\n"
                                       "click 31 41 right\n"
                                       "press 5 6\n"
                                       "release 7 8 right\n"
                                       "drag 1 2 100 200\n"
                                       "wheel 3\n"
                                       "wheel -2 50 60\n"
                                       "key Enter\n"
                                       "key 'a'\n"
                                       "key 328\n"
                                       "key F3\n"
                                       "key Ctrl+C\n"
                                       "key PgDn\n"
                                       "text \"Ab\"\n"
                                       "answer yes\n"
                                       "wait 250\n"
                                       "close\n"
                                       "key Esc\r\n"),
            1);
  const Expected_Event expected[] = {
      {ZEK_RAW_MOVE, 10, 20, 0, 0, 0},         {ZEK_RAW_PRESS, 30, 40, 1, 0, 0},
      {ZEK_RAW_RELEASE, 30, 40, 1, 0, 0},      {ZEK_RAW_PRESS, 31, 41, 2, 0, 0},
      {ZEK_RAW_RELEASE, 31, 41, 2, 0, 0},      {ZEK_RAW_PRESS, 5, 6, 1, 0, 0},
      {ZEK_RAW_RELEASE, 7, 8, 2, 0, 0},        {ZEK_RAW_PRESS, 1, 2, 1, 0, 0},
      {ZEK_RAW_MOVE, 100, 200, 0, 0, 0},       {ZEK_RAW_RELEASE, 100, 200, 1, 0, 0},
      {ZEK_RAW_WHEEL, 100, 200, 0, 0, 3}, // at the pointer
      {ZEK_RAW_WHEEL, 50, 60, 0, 0, -2},       {ZEK_RAW_KEY, 0, 0, 0, ZEK_KEY_ENTER, 0},
      {ZEK_RAW_KEY, 0, 0, 0, 'a', 0},          {ZEK_RAW_KEY, 0, 0, 0, ZEK_KEY_UP, 0},
      {ZEK_RAW_KEY, 0, 0, 0, ZEK_KEY_F3, 0},   {ZEK_RAW_KEY, 0, 0, 0, ZEK_KEY_CTRL_C, 0},
      {ZEK_RAW_KEY, 0, 0, 0, ZEK_KEY_PGDN, 0}, {ZEK_RAW_KEY, 0, 0, 0, 'A', 0},
      {ZEK_RAW_KEY, 0, 0, 0, 'b', 0},
  };
  const Zek_Backend *backend = Zek_Headless_Backend();
  Zek_Raw_Event event;
  for (size_t i = 0; i < sizeof expected / sizeof expected[0]; ++i) {
    const Expected_Event &e = expected[i];
    ASSERT_EQ(backend->next_event(&event, -1), 1) << "event " << i;
    EXPECT_EQ(event.kind, e.kind) << "event " << i;
    if (e.kind == ZEK_RAW_KEY) {
      EXPECT_EQ(event.key, e.key) << "event " << i;
      continue;
    }
    EXPECT_EQ(event.x, e.x) << "event " << i;
    EXPECT_EQ(event.y, e.y) << "event " << i;
    if (e.kind == ZEK_RAW_PRESS || e.kind == ZEK_RAW_RELEASE) {
      EXPECT_EQ(event.button, e.button) << "event " << i;
    }
    if (e.kind == ZEK_RAW_WHEEL) {
      EXPECT_EQ(event.notches, e.notches) << "event " << i;
    }
  }
  // The answer waits for a message box once the program takes the event
  // before it, as the library tells the script.
  Zek_Script_Event_Taken(event.origin);
  EXPECT_EQ(Zek_Script_Answer(), 1);
  testing::internal::CaptureStderr();
  EXPECT_EQ(Zek_Script_Answer(), -1);
  testing::internal::GetCapturedStderr();

  // A poll does not let the script's time pass; a wait does.
  EXPECT_EQ(backend->next_event(&event, 0), 0);
  long before = Zek_Clock_Ms();
  EXPECT_EQ(backend->next_event(&event, 100), 0);
  EXPECT_GE(Zek_Clock_Ms() - before, 100);
  ASSERT_EQ(backend->next_event(&event, -1), 1);
  EXPECT_GE(Zek_Clock_Ms() - before, 250);
  EXPECT_EQ(event.kind, ZEK_RAW_CLOSE);
  ASSERT_EQ(backend->next_event(&event, -1), 1);
  EXPECT_EQ(event.kind, ZEK_RAW_KEY);
  EXPECT_EQ(event.key, ZEK_KEY_ESC);

  // The end: a wait gets the close request every time, a poll nothing.
  EXPECT_EQ(Zek_Script_Ended(), 0);
  EXPECT_EQ(backend->next_event(&event, 0), 0);
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(backend->next_event(&event, 20), 1);
    EXPECT_EQ(event.kind, ZEK_RAW_CLOSE);
  }
  EXPECT_EQ(Zek_Script_Ended(), 1);
}

TEST_F(ZekScriptTest, BadLinesAreReportedWithTheirNumberAndSkipped) {
  testing::internal::CaptureStderr();
  Zek_Load_Event_Script_Text("move 1 2\n"
                             "jump 3 4\n"
                             "click 5\n"
                             "key NoSuchKey\n"
                             "text \"open\n"
                             "wheel x\n"
                             "answer maybe\n"
                             "click 9 9 sideways\n"
                             "key 'a'\n");
  std::string errors = testing::internal::GetCapturedStderr();
  for (int line = 2; line <= 8; ++line)
    EXPECT_NE(errors.find("event script " + std::to_string(line) + ":"), std::string::npos)
        << "line " << line << " in: " << errors;
  EXPECT_EQ(errors.find("event script 1:"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("event script 9:"), std::string::npos) << errors;

  std::vector<Zek_Raw_Event> events = Play_All();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].kind, ZEK_RAW_MOVE);
  EXPECT_EQ(events[1].kind, ZEK_RAW_KEY);
  EXPECT_EQ(events[1].key, 'a');
}

TEST_F(ZekScriptTest, TextInUtf8ArrivesAsCodePage850Keys) {
  // "äÖß€" is not all in code page 850: the euro sign makes the line bad.
  testing::internal::CaptureStderr();
  Zek_Load_Event_Script_Text("text \"\xC3\xA4\xC3\x96\xC3\x9F \\\"x\\\"\"\n"
                             "key '\xC3\xBC'\n"
                             "text \"\xE2\x82\xAC\"\n");
  std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_NE(errors.find("event script 3:"), std::string::npos) << errors;

  const int expected[] = {0x84, 0x99, 0xE1, ' ', '"', 'x', '"', 0x81};
  for (int key : expected) {
    EXPECT_EQ(hitkey(), key);
    EXPECT_EQ(getkey(), key);
  }
  EXPECT_EQ(hitkey(), -1);
}

TEST_F(ZekScriptTest, AnswersReachTheMessageBoxBeforeQueuedAnswers) {
  int quiet = ZekGetQuietMode();
  ZekSetQuietMode(1);
  ZekQueueMessageAnswer(1);
  Zek_Load_Event_Script_Text("answer no\n"
                             "answer yes\n"
                             "key 'k'\n"
                             "answer no\n");
  EXPECT_EQ(Answer_is_Yes(1), 0);
  EXPECT_EQ(Answer_is_Yes(0), 1);
  // The next input event comes before the third answer: the queue answers.
  EXPECT_EQ(Answer_is_Yes(0), 1);
  EXPECT_EQ(Answer_is_Yes(1), 1); // the preset
  EXPECT_EQ(getkey(), 'k');
  EXPECT_EQ(Answer_is_Yes(1), 0);
  ZekSetQuietMode(quiet);
}

// An answer goes to a box that the event before it opens: the boxes before
// the first event take the answers above it, each box the next one after
// its event. An answer whose event comes and goes without a box, and a box
// that finds no answer after its event, are reported; the box then takes
// the queued answer or its preset.
TEST_F(ZekScriptTest, AnAnswerGoesToTheBoxThatTheEventBeforeItOpens) {
  int quiet = ZekGetQuietMode();
  ZekSetQuietMode(1);
  Zek_Load_Event_Script_Text("answer yes\n" // 1: a box at the start
                             "key 'a'\n"    // 2
                             "answer no\n"  // 3
                             "answer yes\n" // 4
                             "key 'b'\n"    // 5: opens no box
                             "wait 100\n"   // 6
                             "answer no\n"  // 7: for the box after 'b'
                             "key 'c'\n"    // 8: opens a box without an answer
                             "key 'd'\n");  // 9
  testing::internal::CaptureStderr();
  EXPECT_EQ(Answer_is_Yes(0), 1);
  EXPECT_EQ(getkey(), 'a');
  EXPECT_EQ(Answer_is_Yes(1), 0);
  EXPECT_EQ(Answer_is_Yes(0), 1);
  EXPECT_EQ(Answer_is_Yes(0), 0) << "the third box after 'a' has no answer: its preset";
  EXPECT_EQ(getkey(), 'b');
  EXPECT_EQ(getkey(), 'c');
  ZekQueueMessageAnswer(1);
  EXPECT_EQ(Answer_is_Yes(0), 1) << "no answer after 'c': the queued one";
  EXPECT_EQ(getkey(), 'd');
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(errors, "event script 2: no answer for the box after: key 'a'\n"
                    "event script 7: no box took the answer: answer no\n"
                    "event script 8: no answer for the box after: key 'c'\n");
  ZekSetQuietMode(quiet);
}

// The program's close callback: it asks unless the end is forced.
int Ask_At_The_End(void) {
  if (!Zek_Close_Is_Forced()) fprintf(stderr, "the end asks: %d\n", Answer_is_Yes(1));
  return 0;
}

// The answers after the last event are for the boxes after it, the
// question of the close that the end of the script brings too; one that no
// box took is reported as the process ends.
TEST_F(ZekScriptTest, AnswersAfterTheLastEventServeTheEndOfTheScript) {
  Modal_Test_Running() = 0; // here the end is what the test expects
  EXPECT_EXIT(
      {
        ZekSetQuietMode(1);
        ZekSetCloseFct(Ask_At_The_End);
        Zek_Load_Event_Script_Text("key 'd'\nanswer no\nanswer yes\n");
        getkey();
        GetZekMessage(ZEK_MSG_KEY, nullptr);
        abort();
      },
      testing::ExitedWithCode(0),
      "the end asks: 0\nevent script 3: no box took the answer: answer yes\n");
}

// Every event carries the script's time at its line (what the waits above
// it add up to); "busy" makes the program ready only once its time has
// passed after the events before it.
TEST_F(ZekScriptTest, EventsCarryTheTimeOfTheirLineAndBusyDelaysTheProgram) {
  Zek_Load_Event_Script_Text("click 1 1\nwait 60\nkey 'x'\nbusy 300\nwait 150\nclick 2 2\n"
                             "wait 400\nkey 'y'\n");
  const Zek_Backend *backend = Zek_Headless_Backend();
  // The script's clock goes on from the scripts before.
  const long start = Zek_Script_Ready_Ms();
  const long times[] = {0, 0, 60, 210, 210, 610};
  Zek_Raw_Event event;
  for (long time : times) {
    ASSERT_EQ(backend->next_event(&event, -1), 1);
    EXPECT_EQ(event.timed, 1);
    EXPECT_EQ(event.time_ms - start, time);
    if (time == 60) {
      EXPECT_EQ(Zek_Script_Ready_Ms() - start, 360) << "busy for 300 ms after the key";
    }
  }
  EXPECT_EQ(Zek_Script_Ready_Ms() - start, 610);
}

int Png_Pixel(const std::string &path, int x, int y) {
  cairo_surface_t *image = cairo_image_surface_create_from_png(path.c_str());
  if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(image);
    return -1;
  }
  const unsigned char *data = cairo_image_surface_get_data(image);
  int stride = cairo_image_surface_get_stride(image);
  const unsigned int *row = reinterpret_cast<const unsigned int *>(data + y * stride);
  int pixel = int(row[x] & 0xFFFFFF);
  cairo_surface_destroy(image);
  return pixel;
}

TEST_F(ZekScriptTest, PngLineWritesTheFrameWhenTheProgramWaits) {
  Temp_Dir dir;
  std::string first = dir.file("first.png"), second = dir.file("second.png");
  Zek_Load_Event_Script_Text(("png " + first + "\nkey 'a'\npng " + second + "\nkey 'b'\n").c_str());
  ASSERT_EQ(Init_Grafik_Mode(), 1);

  EXPECT_EQ(GetZekMessage(ZEK_MSG_KEY, nullptr), ZEK_MSG_KEY);
  EXPECT_EQ(Png_Pixel(first, 0, 0), 0xD4D0C8);
  EXPECT_EQ(getkey(), 'a');

  // Polls stop before the picture; what is drawn afterwards is in it.
  pxFgc(ZEK_COLOR_RGB(255, 0, 0));
  pxRect(0, 0, 9, 9);
  EXPECT_EQ(hitkey(), -1);
  struct stat info;
  EXPECT_NE(stat(second.c_str(), &info), 0);
  EXPECT_EQ(getkey(), 'b');
  EXPECT_EQ(Png_Pixel(second, 5, 5), 0xFF0000);
  EXPECT_EQ(Png_Pixel(second, 20, 20), 0xD4D0C8);
}

TEST_F(ZekScriptTest, ScriptFileIsReadByPath) {
  Temp_Dir dir;
  ASSERT_TRUE(Write_File_Bytes(dir.file("events.txt"), "key 'z'\n"));
  EXPECT_EQ(Zek_Load_Event_Script(dir.file("missing.txt").c_str()), 0);
  EXPECT_EQ(Zek_Load_Event_Script(dir.file("events.txt").c_str()), 1);
  EXPECT_EQ(getkey(), 'z');
}

} // namespace

namespace {

// A "resize" is held to the limits of ZekSetMinMaxSize as they stand when
// it is played, as a window manager holds the user's drag.
TEST_F(ZekScriptTest, ResizeIsHeldToTheSizeLimitsWhenPlayed) {
  const struct {
    int limits[4];
    int width, height;
    int held_width, held_height;
  } cases[] = {
      {{380, 320, 3000, 2000}, 300, 200, 380, 320},
      {{380, 320, 3000, 2000}, 4000, 2500, 3000, 2000},
      {{380, 320, 3000, 2000}, 500, 4000, 500, 2000},
      {{640, 480, 640, 480}, 900, 300, 640, 480},
      {{0, 0, 0, 0}, 20, 5000, 20, 5000},
  };
  std::string script;
  for (const auto &c : cases)
    script += "resize " + std::to_string(c.width) + " " + std::to_string(c.height) + "\n";
  Zek_Load_Event_Script_Text(script.c_str());
  const Zek_Backend *backend = Zek_Headless_Backend();
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
    ZekSetMinMaxSize(c.limits[0], c.limits[1], c.limits[2], c.limits[3]);
    Zek_Raw_Event event;
    ASSERT_EQ(backend->next_event(&event, -1), 1);
    EXPECT_EQ(event.kind, ZEK_RAW_RESIZE);
    EXPECT_EQ(event.width, c.held_width);
    EXPECT_EQ(event.height, c.held_height);
  }
  ZekSetMinMaxSize(0, 0, 0, 0);
}

// "wait-file" lets real time pass while the program waits, until the path
// is there (or with "gone", until it is not); a poll passes it by. After
// its bound it is reported and the script goes on.
TEST_F(ZekScriptTest, WaitFileHoldsTheScriptUntilThePathAppearsOrVanishes) {
  Temp_Dir dir;
  const std::string path = dir.file("base_03.tmp"), never = dir.file("never");
  Zek_Load_Event_Script_Text(("wait-file " + path + " 30\nkey 'a'\nwait-file \"" + path +
                              "\" gone 30\nkey 'b'\nwait-file " + never + " 1\nkey 'c'\n")
                                 .c_str());
  const Zek_Backend *backend = Zek_Headless_Backend();
  Zek_Raw_Event event;
  EXPECT_EQ(backend->next_event(&event, 0), 0);
  EXPECT_EQ(backend->next_event(&event, 30), 0);
  ASSERT_TRUE(Write_File_Bytes(path, " 9999\n"));
  // Once the path is there the event comes at the next poll; the long
  // timeout only keeps a loaded machine from missing it.
  ASSERT_EQ(backend->next_event(&event, 5000), 1);
  EXPECT_EQ(event.key, 'a');
  EXPECT_EQ(backend->next_event(&event, 30), 0);
  ASSERT_EQ(unlink(path.c_str()), 0);
  ASSERT_EQ(backend->next_event(&event, 5000), 1);
  EXPECT_EQ(event.key, 'b');

  testing::internal::CaptureStderr();
  const long start = Zek_Clock_Ms();
  ASSERT_EQ(backend->next_event(&event, -1), 1);
  const long waited = Zek_Clock_Ms() - start;
  const std::string errors = testing::internal::GetCapturedStderr();
  EXPECT_EQ(event.key, 'c');
  // The wait began when the script reached its line, which may be a moment
  // before this call.
  EXPECT_GE(waited, 980);
  EXPECT_LT(waited, 5000);
  EXPECT_NE(errors.find("event script 5: not there after the wait: " + never), std::string::npos)
      << errors;
}

TEST_F(ZekScriptTest, BadResizeAndWaitFileLinesAreReported) {
  testing::internal::CaptureStderr();
  Zek_Load_Event_Script_Text("resize 10\n"
                             "resize a 20\n"
                             "resize 0 20\n"
                             "wait-file /tmp/x\n"
                             "wait-file /tmp/x gone\n"
                             "wait-file /tmp/x soon 3\n"
                             "wait-file /tmp/x 0\n"
                             "wait-file /tmp/x 3601\n"
                             "key 'a'\n");
  const std::string errors = testing::internal::GetCapturedStderr();
  for (int line = 1; line <= 8; ++line)
    EXPECT_NE(errors.find("event script " + std::to_string(line) + ":"), std::string::npos)
        << "line " << line << " in: " << errors;
  std::vector<Zek_Raw_Event> events = Play_All();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].key, 'a');
}

} // namespace
