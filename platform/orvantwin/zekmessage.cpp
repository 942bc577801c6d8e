// Message boxes in text form: without a window a box goes to standard error
// and a question takes the next scripted answer, else its preset.
#include <string>
#include <vector>

#include "platform/orvantwin/orvantwin.h"

namespace {

int Quiet_Mode = 0;
std::vector<std::string> Box_Lines;
std::string Box_Title;
std::string Message_Log;
std::vector<int> Queued_Answers;

void Show_Box(const std::vector<std::string> &lines) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) text += '\n';
    text += lines[i];
  }
  if (!Message_Log.empty()) Message_Log += "\n--\n";
  Message_Log += text;
  if (Quiet_Mode) return;
  if (!Box_Title.empty()) fprintf(stderr, "[%s]\n", Box_Title.c_str());
  fprintf(stderr, "%s\n", text.c_str());
  fflush(stderr);
}

} // namespace

void ZekSetQuietMode(int quiet) {
  Quiet_Mode = quiet ? 1 : 0;
}
int ZekGetQuietMode(void) {
  return Quiet_Mode;
}

void PrintMessage(const char *text) {
  std::vector<std::string> lines;
  std::string all = text ? text : "";
  size_t start = 0;
  for (;;) {
    size_t end = all.find('\n', start);
    lines.push_back(all.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  Show_Box(lines);
}

void Init_Message(void) {
  Box_Lines.clear();
  Box_Title.clear();
}

void Fill_Message(const char *line) {
  Box_Lines.push_back(line ? line : "");
}

int Draw_Message(void) {
  Show_Box(Box_Lines);
  return 1;
}

void Show_Message(void) {
  Show_Box(Box_Lines);
}
void Quit_Message(void) {}
void Set_Message_Title(const char *title) {
  Box_Title = title ? title : "";
}
void Set_Message_Symbol(int, int, int, int) {}

int Answer_is_Yes(int preset) {
  Show_Box(Box_Lines);
  if (!Queued_Answers.empty()) {
    int answer = Queued_Answers.front();
    Queued_Answers.erase(Queued_Answers.begin());
    return answer ? 1 : 0;
  }
  return preset ? 1 : 0;
}

void ZekQueueMessageAnswer(int answer) {
  Queued_Answers.push_back(answer);
}
const char *ZekGetMessageLog(void) {
  return Message_Log.c_str();
}
void ZekClearMessageLog(void) {
  Message_Log.clear();
}
