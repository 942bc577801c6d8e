// The headless back end: an invisible frame whose input is played from an
// event script, one event a line (the syntax is given with
// Zek_Load_Event_Script).
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <iconv.h>
#include <string>
#include <strings.h>
#include <sys/stat.h>
#include <time.h>
#include <vector>

#include "platform/orvantwin/zekframe.h"

namespace {

enum Item_Kind {
  ITEM_EVENTS = 1, // raw input events (one line may give several)
  ITEM_ANSWER,
  ITEM_PNG,
  ITEM_WAIT,
  ITEM_FILE,      // the answer of the next file dialog: a name, or a cancel
  ITEM_WAIT_FILE, // real time passes until a path is there (or gone)
  ITEM_BUSY       // the program works a while on what the events before asked
};

struct Script_Item {
  int kind;
  int line;
  std::vector<Zek_Raw_Event> events; // ITEM_EVENTS
  int answer;                        // ITEM_ANSWER; ITEM_FILE: 1 a name, 0 cancel
  int used;                          // ITEM_ANSWER: taken or reported; ITEM_BUSY: begun
  long wait_ms;                      // ITEM_WAIT: what is left of it; ITEM_BUSY: how long
  std::string file; // ITEM_PNG; ITEM_FILE: the chosen name; ITEM_WAIT_FILE: the path
  int gone;         // ITEM_WAIT_FILE: wait for the path to vanish
  long deadline_ms; // ITEM_WAIT_FILE: monotonic end of the wait, -1 before it began
  std::string source; // the line as written, for the reports
};

std::vector<Script_Item> Items;
size_t Cursor = 0;
std::deque<Zek_Raw_Event> Ready; // events of the line being played
// The item of the event that the program took last (-1: none yet): the
// answers after it, up to the next event, are for the boxes it opens.
long Taken_Item = -1;
long Busy_Until = -1; // script time until which the program works (-1: ready)
int Exit_Report_Registered = 0;
struct File_Answer {
  int chosen;
  std::string name;
};
std::deque<File_Answer> File_Answers; // file-dialog answers passed on the way
int Env_Checked = 0;
int Ended = 0;
char Headless_Title[256];
int Pointer_X = 0, Pointer_Y = 0; // where the played events left the pointer
long Script_Clock = 0;            // what the waits played so far add up to: the events' time

Zek_Raw_Event Raw(int kind) {
  Zek_Raw_Event event;
  memset(&event, 0, sizeof event);
  event.kind = kind;
  return event;
}

Zek_Raw_Event Pointer_Event(int kind, int x, int y, int button) {
  Zek_Raw_Event event = Raw(kind);
  event.x = x;
  event.y = y;
  event.button = button;
  return event;
}

void Report(int line, const char *what, const std::string &text) {
  fprintf(stderr, "event script %d: %s: %s\n", line, what, text.c_str());
  fflush(stderr);
}

// Splits a line into words; a word in double quotes keeps its blanks and
// its escapes (\" \\ \n \t), which end in text with quoted set.
int Split_Words(const std::string &line, std::vector<std::string> &words,
                std::vector<int> &quoted) {
  size_t i = 0, n = line.size();
  while (i < n) {
    while (i < n && isspace(static_cast<unsigned char>(line[i]))) ++i;
    if (i >= n) break;
    std::string word;
    if (line[i] == '"') {
      ++i;
      int closed = 0;
      while (i < n) {
        char c = line[i++];
        if (c == '"') {
          closed = 1;
          break;
        }
        if (c == '\\' && i < n) {
          char e = line[i++];
          c = e == 'n' ? '\n' : e == 't' ? '\t' : e;
        }
        word += c;
      }
      if (!closed) return 0;
      quoted.push_back(1);
    } else {
      while (i < n && !isspace(static_cast<unsigned char>(line[i]))) word += line[i++];
      quoted.push_back(0);
    }
    words.push_back(word);
  }
  return 1;
}

// How often a wait for a path looks at it.
const long WAIT_FILE_STEP_MS = 10;

long Monotonic_Ms(void) {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return long(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

void Sleep_Ms(long ms) {
  timespec span{ms / 1000, (ms % 1000) * 1000000};
  while (nanosleep(&span, &span) != 0 && errno == EINTR) {
  }
}

// 1 when something (a link too) stands at the path.
int Path_Exists(const std::string &path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

// A window manager keeps a new size within the frame's limits (0: none).
void Hold_To_Size_Limits(Zek_Raw_Event *event) {
  int min_width, min_height, max_width, max_height;
  Zek_Frame_Size_Limits(&min_width, &min_height, &max_width, &max_height);
  if (max_width > 0 && event->width > max_width) event->width = max_width;
  if (max_height > 0 && event->height > max_height) event->height = max_height;
  if (event->width < min_width) event->width = min_width;
  if (event->height < min_height) event->height = min_height;
}

int Read_Int(const std::string &word, long low, long high, long *value) {
  if (word.empty()) return 0;
  errno = 0;
  char *end = nullptr;
  long v = strtol(word.c_str(), &end, 10);
  if (errno || *end || v < low || v > high) return 0;
  *value = v;
  return 1;
}

int Read_Point(const std::vector<std::string> &words, size_t at, int *x, int *y) {
  long a, b;
  if (words.size() < at + 2 || !Read_Int(words[at], -100000, 100000, &a) ||
      !Read_Int(words[at + 1], -100000, 100000, &b))
    return 0;
  *x = int(a);
  *y = int(b);
  return 1;
}

// UTF-8 text as code page 850 bytes; 0 when a character has no code.
int Utf8_To_CP850(const std::string &utf8, std::string &out) {
  out.clear();
  if (utf8.empty()) return 1;
  iconv_t cd = iconv_open("CP850", "UTF-8");
  if (cd == iconv_t(-1)) return 0;
  std::string in = utf8;
  std::vector<char> buffer(in.size() + 1);
  char *src = &in[0];
  size_t src_left = in.size();
  char *dst = buffer.data();
  size_t dst_left = buffer.size();
  size_t r = iconv(cd, &src, &src_left, &dst, &dst_left);
  iconv_close(cd);
  if (r == size_t(-1) || src_left) return 0;
  out.assign(buffer.data(), size_t(dst - buffer.data()));
  return 1;
}

struct Key_Name {
  const char *name;
  int code;
};
const Key_Name Key_Names[] = {{"Enter", ZEK_KEY_ENTER},
                              {"Esc", ZEK_KEY_ESC},
                              {"Tab", ZEK_KEY_TAB},
                              {"Backspace", ZEK_KEY_BACKSPACE},
                              {"Delete", ZEK_KEY_DELETE},
                              {"Insert", ZEK_KEY_INSERT},
                              {"Home", ZEK_KEY_HOME},
                              {"End", ZEK_KEY_END},
                              {"Up", ZEK_KEY_UP},
                              {"Down", ZEK_KEY_DOWN},
                              {"Left", ZEK_KEY_LEFT},
                              {"Right", ZEK_KEY_RIGHT},
                              {"PgUp", ZEK_KEY_PGUP},
                              {"PgDn", ZEK_KEY_PGDN},
                              {"Shift+Tab", ZEK_KEY_SHIFT_TAB},
                              {"Ctrl+Left", ZEK_KEY_CTRL_LEFT},
                              {"Ctrl+Right", ZEK_KEY_CTRL_RIGHT},
                              {"Ctrl+Home", ZEK_KEY_CTRL_HOME},
                              {"Ctrl+End", ZEK_KEY_CTRL_END},
                              {"Ctrl+PgUp", ZEK_KEY_CTRL_PGUP},
                              {"Ctrl+PgDn", ZEK_KEY_CTRL_PGDN}};

// The key code of a "key" word; 0 when it names none.
int Key_Code(const std::string &word) {
  long code;
  if (isdigit(static_cast<unsigned char>(word[0]))) {
    return Read_Int(word, 1, 511, &code) ? int(code) : 0;
  }
  if (word.size() >= 3 && word.front() == '\'' && word.back() == '\'') {
    std::string inner = word.substr(1, word.size() - 2), bytes;
    if (inner == "\\'") inner = "'";
    if (!Utf8_To_CP850(inner, bytes) || bytes.size() != 1) return 0;
    return static_cast<unsigned char>(bytes[0]);
  }
  for (const Key_Name &key : Key_Names)
    if (strcasecmp(word.c_str(), key.name) == 0) return key.code;
  if ((word[0] == 'F' || word[0] == 'f') && Read_Int(word.substr(1), 1, 10, &code))
    return ZEK_KEY_F1 + int(code) - 1;
  if (word.size() == 6 && strncasecmp(word.c_str(), "Ctrl+", 5) == 0 &&
      isalpha(static_cast<unsigned char>(word[5])))
    return toupper(static_cast<unsigned char>(word[5])) - 'A' + 1;
  return 0;
}

// The button word at words[at] (absent: left); 0 for an unknown word.
int Button_Word(const std::vector<std::string> &words, size_t at) {
  if (words.size() <= at) return 1;
  if (words.size() > at + 1) return 0;
  if (words[at] == "right") return 2;
  if (words[at] == "left") return 1;
  if (words[at] == "middle") return 4;
  return 0;
}

// One line into an item; 1 read, 0 a blank or comment line, -1 bad.
int Parse_Line(const std::string &line, int number, Script_Item *item) {
  std::vector<std::string> words;
  std::vector<int> quoted;
  if (!Split_Words(line, words, quoted)) {
    Report(number, "unclosed quote", line);
    return -1;
  }
  if (words.empty() || (!quoted[0] && words[0][0] == '#')) return 0;
  item->line = number;
  item->kind = ITEM_EVENTS;
  item->source = line;
  item->answer = 0;
  item->used = 0;
  item->wait_ms = 0;
  item->gone = 0;
  item->deadline_ms = -1;
  const std::string &verb = words[0];
  size_t count = words.size();
  int x = 0, y = 0, x2 = 0, y2 = 0;
  long value = 0, wait = 0;
  if (verb == "move" && count == 3 && Read_Point(words, 1, &x, &y)) {
    item->events.push_back(Pointer_Event(ZEK_RAW_MOVE, x, y, 0));
  } else if ((verb == "click" || verb == "press" || verb == "release") && count >= 3 &&
             Read_Point(words, 1, &x, &y) && Button_Word(words, 3)) {
    int button = Button_Word(words, 3);
    if (verb != "release") item->events.push_back(Pointer_Event(ZEK_RAW_PRESS, x, y, button));
    if (verb != "press") item->events.push_back(Pointer_Event(ZEK_RAW_RELEASE, x, y, button));
  } else if (verb == "drag" && count == 5 && Read_Point(words, 1, &x, &y) &&
             Read_Point(words, 3, &x2, &y2)) {
    item->events.push_back(Pointer_Event(ZEK_RAW_PRESS, x, y, 1));
    item->events.push_back(Pointer_Event(ZEK_RAW_MOVE, x2, y2, 0));
    item->events.push_back(Pointer_Event(ZEK_RAW_RELEASE, x2, y2, 1));
  } else if (verb == "wheel" && (count == 2 || count == 4) &&
             Read_Int(words[1], -1000, 1000, &value) &&
             (count == 2 || Read_Point(words, 2, &x, &y))) {
    // Without a position the wheel turns where the pointer is.
    Zek_Raw_Event event = Pointer_Event(ZEK_RAW_WHEEL, count == 4 ? x : INT_MIN, y, 0);
    event.notches = int(value);
    item->events.push_back(event);
  } else if (verb == "key" && count == 2 && !quoted[1] && Key_Code(words[1])) {
    Zek_Raw_Event event = Raw(ZEK_RAW_KEY);
    event.key = Key_Code(words[1]);
    item->events.push_back(event);
  } else if (verb == "text" && count == 2 && quoted[1]) {
    std::string bytes;
    if (!Utf8_To_CP850(words[1], bytes)) {
      Report(number, "character without a code page 850 code", line);
      return -1;
    }
    for (unsigned char c : bytes) {
      Zek_Raw_Event event = Raw(ZEK_RAW_KEY);
      event.key = c == '\n' ? int(ZEK_KEY_ENTER) : int(c);
      item->events.push_back(event);
    }
    if (item->events.empty()) return 0;
  } else if (verb == "answer" && count == 2 && (words[1] == "yes" || words[1] == "no")) {
    item->kind = ITEM_ANSWER;
    item->answer = words[1] == "yes";
  } else if (verb == "file" && count == 2 && (quoted[1] || words[1] == "cancel")) {
    // The name goes to the program as written, bytes of a path.
    item->kind = ITEM_FILE;
    item->answer = quoted[1];
    item->file = quoted[1] ? words[1] : std::string();
  } else if (verb == "png" && count == 2 && !words[1].empty()) {
    item->kind = ITEM_PNG;
    item->file = words[1];
  } else if (verb == "wait" && count == 2 && Read_Int(words[1], 0, 3600000, &value)) {
    item->kind = ITEM_WAIT;
    item->wait_ms = value;
  } else if (verb == "busy" && count == 2 && Read_Int(words[1], 0, 3600000, &value)) {
    item->kind = ITEM_BUSY;
    item->wait_ms = value;
  } else if (verb == "resize" && count == 3 && Read_Int(words[1], 1, 100000, &value) &&
             Read_Int(words[2], 1, 100000, &wait)) {
    // The limits of ZekSetMinMaxSize hold the size when the event is played.
    Zek_Raw_Event event = Raw(ZEK_RAW_RESIZE);
    event.width = int(value);
    event.height = int(wait);
    item->events.push_back(event);
  } else if (verb == "wait-file" &&
             (count == 3 || (count == 4 && words[2] == "gone" && !quoted[2])) &&
             !words[1].empty() && Read_Int(words[count - 1], 1, 3600, &wait)) {
    item->kind = ITEM_WAIT_FILE;
    item->file = words[1];
    item->gone = count == 4;
    item->wait_ms = wait * 1000;
  } else if (verb == "close" && count == 1) {
    item->events.push_back(Raw(ZEK_RAW_CLOSE));
  } else {
    Report(number, "cannot read", line);
    return -1;
  }
  return 1;
}

// The program works from now for the time the item gives.
void Begin_Busy(Script_Item &item) {
  if (item.used) return;
  item.used = 1;
  Busy_Until = Script_Clock + item.wait_ms;
}

// The answers after the event taken last and before the item stop that no
// box took although their event came: reported, and no box takes them any
// more.
void Report_Answers_Left(size_t stop) {
  for (size_t k = size_t(Taken_Item + 1); k < stop && k < Items.size(); ++k) {
    Script_Item &item = Items[k];
    if (item.kind != ITEM_ANSWER || item.used) continue;
    item.used = 1;
    Report(item.line, "no box took the answer", item.source);
  }
}

// The same for the answers after the event taken last, up to the next
// event (the script is replaced, or the process ends).
void Report_Answers_Due(void) {
  size_t stop = size_t(Taken_Item + 1);
  while (stop < Items.size() && Items[stop].kind != ITEM_EVENTS) ++stop;
  Report_Answers_Left(stop);
}

void Report_Answers_At_Exit(void) {
  Report_Answers_Due();
}

// Replaces the script; reset_input also forgets the input still pending
// (a script loaded by the program starts afresh).
void Parse_Script(const std::string &text, int reset_input) {
  Report_Answers_Due();
  if (!Exit_Report_Registered) {
    Exit_Report_Registered = 1;
    atexit(Report_Answers_At_Exit);
  }
  Items.clear();
  Cursor = 0;
  Ready.clear();
  Taken_Item = -1;
  Busy_Until = -1;
  File_Answers.clear();
  Ended = 0;
  Env_Checked = 1;
  size_t start = 0;
  int number = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    ++number;
    Script_Item item;
    if (Parse_Line(line, number, &item) == 1) Items.push_back(item);
    start = end + 1;
  }
  if (reset_input) Zek_Reset_Input();
}

int Load_File(const char *path, int reset_input) {
  char mapped[PATH_MAX];
  if (!path || !Map_Zek_Path(path, mapped, sizeof mapped)) return 0;
  FILE *file = fopen(mapped, "rb");
  if (!file) return 0;
  std::string text;
  char buffer[4096];
  size_t n;
  while ((n = fread(buffer, 1, sizeof buffer, file)) > 0) text.append(buffer, n);
  int ok = !ferror(file);
  fclose(file);
  if (!ok) return 0;
  Parse_Script(text, reset_input);
  return 1;
}

void Check_Environment(void) {
  if (Env_Checked) return;
  Env_Checked = 1;
  const char *path = getenv("ZEK_EVENT_SCRIPT");
  if (!path) return;
  if (*path && !Load_File(path, 0)) fprintf(stderr, "event script %s cannot be read\n", path);
  // The script is this process's own: a program it starts (scenex) must
  // not play it too.
  unsetenv("ZEK_EVENT_SCRIPT");
}

void Write_Png(const Script_Item &item) {
  if (!Zek_Frame_Write_PNG(item.file.c_str()))
    Report(item.line, "cannot write the frame to", item.file);
}

int Headless_Open(int, int) {
  Check_Environment();
  return 1;
}
void Headless_Close(void) {}
void Headless_Present(int, int, int, int) {}

int Headless_Next_Event(Zek_Raw_Event *event, int timeout_ms) {
  Check_Environment();
  long waited = 0;
  for (;;) {
    if (!Ready.empty()) {
      *event = Ready.front();
      Ready.pop_front();
      if (event->kind == ZEK_RAW_WHEEL && event->x == INT_MIN) {
        event->x = Pointer_X;
        event->y = Pointer_Y;
      }
      if (event->kind >= ZEK_RAW_MOVE && event->kind <= ZEK_RAW_WHEEL) {
        Pointer_X = event->x;
        Pointer_Y = event->y;
      }
      if (event->kind == ZEK_RAW_RESIZE) Hold_To_Size_Limits(event);
      event->time_ms = Script_Clock;
      event->timed = 1;
      return 1;
    }
    if (Cursor >= Items.size()) {
      // Only a wait meets the end; a poll finds nothing. The answers after
      // the last event are still for the boxes after it, the question of
      // this close too.
      if (timeout_ms == 0) return 0;
      Ended = 1;
      *event = Raw(ZEK_RAW_CLOSE);
      event->time_ms = Script_Clock;
      event->timed = 1;
      return 1;
    }
    Script_Item &item = Items[Cursor];
    if (item.kind == ITEM_ANSWER) {
      // Taken by a box after the event before it (Zek_Script_Answer).
      ++Cursor;
    } else if (item.kind == ITEM_BUSY) {
      Begin_Busy(item);
      ++Cursor;
    } else if (item.kind == ITEM_FILE) {
      File_Answers.push_back({item.answer, item.file});
      ++Cursor;
    } else if (item.kind == ITEM_EVENTS) {
      for (Zek_Raw_Event raw : item.events) {
        raw.origin = long(Cursor) + 1;
        Ready.push_back(raw);
      }
      ++Cursor;
    } else if (item.kind == ITEM_WAIT_FILE) {
      // Real time passes, in short steps, while the program waits.
      if (timeout_ms == 0) return 0;
      const long now = Monotonic_Ms();
      if (item.deadline_ms < 0) item.deadline_ms = now + item.wait_ms;
      if (Path_Exists(item.file) != item.gone) {
        ++Cursor;
        continue;
      }
      if (now >= item.deadline_ms) {
        Report(item.line, item.gone ? "still there after the wait" : "not there after the wait",
               item.file);
        ++Cursor;
        continue;
      }
      long step = item.deadline_ms - now;
      if (step > WAIT_FILE_STEP_MS) step = WAIT_FILE_STEP_MS;
      if (timeout_ms > 0 && step > timeout_ms - waited) step = timeout_ms - waited;
      if (step > 0) Sleep_Ms(step);
      if (step > 0) Script_Clock += step;
      waited += step;
      if (timeout_ms > 0 && waited >= timeout_ms) return 0;
    } else {
      // The frame is written, and time passes, only when the program waits.
      if (timeout_ms == 0) return 0;
      if (item.kind == ITEM_PNG) {
        Write_Png(item);
        ++Cursor;
        continue;
      }
      long left = timeout_ms < 0 ? item.wait_ms : timeout_ms - waited;
      long step = left < item.wait_ms ? left : item.wait_ms;
      Zek_Clock_Advance(step);
      Script_Clock += step;
      item.wait_ms -= step;
      waited += step;
      if (item.wait_ms <= 0) ++Cursor;
      if (timeout_ms > 0 && waited >= timeout_ms) return 0;
    }
  }
}

void Headless_Set_Title(const char *utf8) {
  snprintf(Headless_Title, sizeof Headless_Title, "%s", utf8 ? utf8 : "");
}
void Headless_Set_Cursor(int) {}
void Headless_Warp_Pointer(int x, int y) {
  Pointer_X = x;
  Pointer_Y = y;
}

const Zek_Backend Headless_Backend = {"headless",          Headless_Open,        Headless_Close,
                                      Headless_Present,    Headless_Next_Event,  Headless_Set_Title,
                                      Headless_Set_Cursor, Headless_Warp_Pointer};

} // namespace

const Zek_Backend *Zek_Headless_Backend(void) {
  return &Headless_Backend;
}

int Zek_Load_Event_Script(const char *path) {
  return Load_File(path, 1);
}

int Zek_Load_Event_Script_Text(const char *text) {
  Parse_Script(text ? text : "", 1);
  return 1;
}

int Zek_Script_Answer(void) {
  Check_Environment();
  if (Items.empty()) return -1;
  // The first answer left after the event taken last, up to the next event.
  size_t chosen = Items.size();
  for (size_t k = size_t(Taken_Item + 1); k < Items.size() && Items[k].kind != ITEM_EVENTS; ++k)
    if (Items[k].kind == ITEM_ANSWER && !Items[k].used) {
      chosen = k;
      break;
    }
  if (chosen == Items.size()) {
    // After the end of the script a box takes its preset unreported.
    if (Ended) return -1;
    if (Taken_Item >= 0) {
      const Script_Item &event = Items[size_t(Taken_Item)];
      Report(event.line, "no answer for the box after", event.source);
    } else {
      // Before the first event (or in a script of none).
      size_t first = 0;
      while (first + 1 < Items.size() && Items[first].kind != ITEM_EVENTS) ++first;
      const Script_Item &item = Items[first];
      Report(item.line,
             item.kind == ITEM_EVENTS ? "no answer for the box before"
                                      : "no answer for the box after",
             item.source);
    }
    return -1;
  }
  Items[chosen].used = 1;
  // A frame to be written on the way to the answer is written now.
  while (Ready.empty() && Cursor <= chosen) {
    Script_Item &item = Items[Cursor];
    if (item.kind == ITEM_PNG)
      Write_Png(item);
    else if (item.kind == ITEM_BUSY)
      Begin_Busy(item);
    else if (item.kind != ITEM_ANSWER)
      break;
    ++Cursor;
  }
  return Items[chosen].answer;
}

int Zek_Script_File_Answer(std::string *name) {
  Check_Environment();
  if (File_Answers.empty() && Ready.empty()) {
    // As for the message boxes: a file step written before the next event
    // counts, and a frame to be written on the way is written now.
    while (Cursor < Items.size()) {
      Script_Item &item = Items[Cursor];
      if (item.kind == ITEM_PNG) {
        Write_Png(item);
        ++Cursor;
      } else if (item.kind == ITEM_FILE) {
        File_Answers.push_back({item.answer, item.file});
        ++Cursor;
        break;
      } else if (item.kind == ITEM_BUSY) {
        Begin_Busy(item);
        ++Cursor;
      } else {
        break;
      }
    }
  }
  if (File_Answers.empty()) return -1;
  File_Answer answer = File_Answers.front();
  File_Answers.pop_front();
  if (name) *name = answer.chosen ? answer.name : std::string();
  return answer.chosen;
}

int Zek_Script_Ended(void) {
  return Ended;
}

void Zek_Script_Event_Taken(long origin) {
  const long item = origin - 1;
  if (item <= Taken_Item || item >= long(Items.size())) return;
  // Answers before the event now taken were for boxes that never came.
  Report_Answers_Left(size_t(item));
  Taken_Item = item;
}

long Zek_Script_Ready_Ms(void) {
  // A "busy" right after the events played so far counts from now.
  for (size_t k = Cursor; k < Items.size(); ++k) {
    Script_Item &item = Items[k];
    if (item.kind == ITEM_BUSY)
      Begin_Busy(item);
    else if (item.kind != ITEM_ANSWER && item.kind != ITEM_PNG && item.kind != ITEM_FILE)
      break;
  }
  return Busy_Until > Script_Clock ? Busy_Until : Script_Clock;
}
