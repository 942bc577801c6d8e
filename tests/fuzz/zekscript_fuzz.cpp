// Event scripts of the headless GUI: any bytes, as the script named by
// ZEK_EVENT_SCRIPT, are read without a crash, a leak or undefined
// behaviour, and playing the script (with polls, waits and message-box
// answers in between, as the program asks) delivers events of the known
// kinds and ends with the close event. No frame exists, so "png" lines
// write nothing.
#include <cstring>
#include <string>

#include "platform/orvantwin/zekframe.h"
#include "tests/fuzz/fuzz_common.h"

void Fuzz_Setup(void) {}

void Fuzz_Write_Seeds(void) {
  Fuzz_Seed("clicks", "# a page\nmove 10 20\nclick 100 200\nclick 5 6 right\npress 1 1\n"
                      "release 1 1 middle\ndrag 10 10 50 60\nwheel -3\nwheel 2 40 50\nclose\n");
  Fuzz_Seed("keys",
            "key Enter\nkey Esc\nkey 'a'\nkey '\xC3\xA4'\nkey 300\nkey F10\nkey Ctrl+Z\n"
            "key Shift+Tab\ntext \"Hall\xC3\xB6 \\\"Welt\\\"\\n\"\nanswer yes\nanswer no\n");
  Fuzz_Seed("waits", "wait 100\npng frame.png\nanswer yes\nbusy 200\nwait 3600000\nkey Tab\n\n"
                     "bogus line\nclick 1\ntext \"unclosed\n");
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string path = Fuzz_Path("TEMP/events.txt");
  Fuzz_Write_File(path, data, size);
  FUZZ_CHECK(Zek_Load_Event_Script(path.c_str()) == 1, "the script is not read");
  const Zek_Backend *backend = Zek_Headless_Backend();
  // Every byte gives at most a few events; the close event comes after them.
  size_t limit = 8 * size + 16;
  size_t events = 0;
  for (;;) {
    Zek_Script_Answer();
    Zek_Raw_Event event;
    memset(&event, 0, sizeof event);
    if (backend->next_event(&event, 0) == 0) {
      FUZZ_CHECK(backend->next_event(&event, -1) == 1, "a wait without an event");
    }
    // Taken by the program, as the library tells the script.
    Zek_Script_Event_Taken(event.origin);
    FUZZ_CHECK(event.kind >= ZEK_RAW_MOVE && event.kind <= ZEK_RAW_EXPOSE, "an unknown event");
    // (A zero byte inside a quoted text is typed as key 0.)
    if (event.kind == ZEK_RAW_KEY) FUZZ_CHECK(event.key >= 0 && event.key < 512, "a key code");
    if (event.kind == ZEK_RAW_CLOSE && Zek_Script_Ended()) break;
    FUZZ_CHECK(++events <= limit, "the script does not end");
  }
  Zek_Load_Event_Script_Text("");
  return 0;
}
