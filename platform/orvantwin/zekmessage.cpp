// Message boxes in text form: without a window a box goes to standard error
// (in the terminal's charset) and a question takes the next scripted answer,
// else its preset.
#include <cstring>
#include <string>
#include <vector>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zeksheet_int.h"
#include "platform/orvantwin/zekterminal.h"

Zek_Message_Box_Function Zek_Message_Box_Hook = nullptr;

namespace {

int Quiet_Mode = 0;
std::vector<std::string> Box_Lines;
std::string Box_Title;
std::string Message_Log;
std::vector<int> Queued_Answers;
int Symbol_Kind = 0, Symbol_Dx = 0, Symbol_Dy = 0;
int Code_Page = 850; // of the lines filled next

// Logs the box and shows it: drawn by the sheet code when a window shows
// the frame (then its answer, 1 or 0), else on standard error (-1). The
// title and the symbol belong to the box built with Init_Message and
// Fill_Message; a box of PrintMessage has neither.
int Show_Box(const std::vector<std::string> &lines, const std::string &title,
             int mode = ZEK_BOX_NOTE, int preset = 1, int with_symbol = 1) {
  std::string text;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) text += '\n';
    text += lines[i];
  }
  if (!Message_Log.empty()) Message_Log += "\n--\n";
  Message_Log += text;
  if (Quiet_Mode) return -1;
  if (Zek_Message_Box_Hook) {
    std::vector<const char *> texts;
    for (const std::string &line : lines) texts.push_back(line.c_str());
    const Zek_Message_Box box = {mode,          texts.data(), static_cast<int>(texts.size()),
                                 title.c_str(), preset,       with_symbol ? Symbol_Kind : 0,
                                 Symbol_Dx,     Symbol_Dy};
    const int answer = Zek_Message_Box_Hook(&box);
    if (answer >= 0) return answer;
  }
  if (!title.empty()) Zek_Terminal_Fprintf(stderr, "[%s]\n", title.c_str());
  Zek_Terminal_Fprintf(stderr, "%s\n", text.c_str());
  fflush(stderr);
  return -1;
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
  Show_Box(lines, std::string(), ZEK_BOX_NOTE, 1, 0);
}

void Init_Message(void) {
  Box_Lines.clear();
  Box_Title.clear();
  Symbol_Kind = 0;
  Code_Page = 850;
}

void Set_Message_Code_Page(int code_page) {
  Code_Page = code_page == 1252 ? 1252 : 850;
}

// The lines are kept in code page 850, as the window and the terminal take
// them.
void Fill_Message(const char *line) {
  const char *text = line ? line : "";
  if (Code_Page != 1252) {
    Box_Lines.push_back(text);
    return;
  }
  std::string converted(strlen(text) + 1, '\0');
  converted.resize(Zek_Convert_CP1252_To_CP850(text, &converted[0], converted.size()));
  Box_Lines.push_back(converted);
}

int Draw_Message(void) {
  Show_Box(Box_Lines, Box_Title);
  return 1;
}

void Show_Message(void) {
  Show_Box(Box_Lines, Box_Title, ZEK_BOX_SHOW);
}
void Quit_Message(void) {
  if (!Zek_Message_Box_Hook) return;
  const Zek_Message_Box box = {ZEK_BOX_QUIT, nullptr, 0, nullptr, 0, 0, 0, 0};
  Zek_Message_Box_Hook(&box);
}
void Set_Message_Title(const char *title) {
  Box_Title = title ? title : "";
}
void Set_Message_Symbol(int symbol, int shown, int dx, int dy) {
  Symbol_Kind = shown ? symbol : 0;
  Symbol_Dx = dx;
  Symbol_Dy = dy;
}

int Answer_is_Yes(int preset) {
  const int drawn = Show_Box(Box_Lines, Box_Title, ZEK_BOX_QUESTION, preset ? 1 : 0);
  if (drawn >= 0) return drawn;
  // The event script's answer comes before the queued ones.
  int scripted = Zek_Script_Answer();
  if (scripted >= 0) return scripted ? 1 : 0;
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
