// The user settings file ZekUser.ini and the help file of the GUI library.
// The settings (first part of the input) are read without a crash, a leak
// or undefined behaviour for the names that the file holds; writing one
// setting gives that value back and leaves every other setting as it was.
// The help file (second part, after a line "%%") shows its contents and
// its topics.
#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "tests/fuzz/fuzz_common.h"

namespace {

const int VALUE_SIZE = 256;

bool Valid_Name(const std::string &name) {
  if (name.empty()) return false;
  for (unsigned char c : name)
    if (!(isalnum(c) || c == '_' || c == '.' || c == '-')) return false;
  return true;
}

std::string Trimmed(const std::string &text) {
  size_t a = 0, b = text.size();
  while (a < b && isspace(static_cast<unsigned char>(text[a]))) ++a;
  while (b > a && isspace(static_cast<unsigned char>(text[b - 1]))) --b;
  return text.substr(a, b - a);
}

// The names of the lines "name = value" (and two the library asks for).
std::vector<std::string> Names(const std::string &text) {
  std::vector<std::string> names = {"ZekFrameWidth", "UseSheetBreakShortKey"};
  size_t start = 0;
  while (start < text.size() && names.size() < 12) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    size_t equals = line.find('=');
    if (equals != std::string::npos) {
      std::string name = Trimmed(line.substr(0, equals));
      if (Valid_Name(name)) names.push_back(name);
    }
    start = end + 1;
  }
  return names;
}

struct Setting {
  int set;
  std::string value;
};

Setting Get(const std::string &name) {
  char buffer[VALUE_SIZE];
  Setting setting;
  setting.set = ZekGetUserString(name.c_str(), buffer, sizeof buffer);
  FUZZ_CHECK(Fuzz_Terminated(buffer, sizeof buffer));
  setting.value = setting.set ? buffer : "";
  return setting;
}

void Set_And_Check(const std::vector<std::string> &names, const std::string &name,
                   const std::string &value) {
  std::vector<Setting> before;
  for (const std::string &n : names) before.push_back(Get(n));
  FUZZ_CHECK(Zek_Set_User_String(name.c_str(), value.c_str()) == 1, "the setting is not written");
  Setting now = Get(name);
  FUZZ_CHECK(now.set && now.value == value, "the setting written reads otherwise");
  for (size_t i = 0; i < names.size(); i++) {
    if (strcasecmp(names[i].c_str(), name.c_str()) == 0) continue;
    Setting after = Get(names[i]);
    if (after.set != before[i].set || after.value != before[i].value) {
      fprintf(stderr, "setting %s: \"%s\" became \"%s\" after writing %s\n", names[i].c_str(),
              before[i].value.c_str(), after.value.c_str(), name.c_str());
      Fuzz_Fail(__FILE__, __LINE__, "other settings unchanged", names[i].c_str());
    }
  }
}

} // namespace

void Fuzz_Setup(void) {
  unsetenv("ZEK_USER_ZekFrameWidth");
  unsetenv("ZEK_USER_UseSheetBreakShortKey");
}

void Fuzz_Write_Seeds(void) {
  std::string parts[2];
  parts[0] = "ZekFrameWidth=1280\nZekFrameHeight = 800 \r\n# comment\nUseSheetBreakShortKey=1\n"
             "Last.File-Name=C:\\Daten\\Pos 1\\a.INP\n";
  parts[1] = "Vorspann\n[Eingabe]\nDie Eingabe der Werte.\n\n[Ausgabe]\nDie Liste.\n  \n";
  Fuzz_Seed("settings_and_help", Fuzz_Join(parts, 2));
  parts[0] = "=leer\nNurName\n ZekFrameWidth=1\nzekframewidth=2\n";
  parts[1] = "[ ]\n[]\n[Eingabe\nText\n";
  Fuzz_Seed("odd_lines", Fuzz_Join(parts, 2));
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  std::string parts[2];
  Fuzz_Split(data, size, parts, 2);
  std::string settings = Fuzz_Path("DRAM/ZekUser.ini");
  Fuzz_Write_File(settings, parts[0]);
  std::vector<std::string> names = Names(parts[0]);
  for (const std::string &name : names) Get(name);
  Set_And_Check(names, "FuzzSetting", "neu 1");
  Set_And_Check(names, names.back(), "ge\x84ndert");

  Fuzz_Write_File(Fuzz_Path("TEMP/help.txt"), parts[1]);
  FUZZ_CHECK(Init_Helpview(Fuzz_Path("TEMP").c_str(), "help.txt") == 1);
  Helpview("");
  size_t open = parts[1].find('[');
  size_t close = open == std::string::npos ? open : parts[1].find(']', open);
  if (close != std::string::npos && close - open < 100)
    Helpview(Trimmed(parts[1].substr(open + 1, close - open - 1)).c_str());
  Helpview("Eingabe");
  return 0;
}
