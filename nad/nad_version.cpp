// National-annex version variables of the environment and the program's
// VERSION text.
#include "nad/nad_version.h"

#include <cstdio>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "zeklib/zeksave.h"

enum { NAD_EUROCODE_MAX = 9, NAD_VERSION_MAX = 99, VERSION_TEXT_SIZE = 256 };

int Set_NAD_Version_Env(unsigned int eurocode, unsigned int version) {
  if (eurocode > NAD_EUROCODE_MAX || version > NAD_VERSION_MAX) return 0;
  char name[32];
  char value[8];
  snprintf(name, sizeof name, "Zek_EC%u_NAD_Version", eurocode);
  snprintf(value, sizeof value, "%u", version);
  return ZekSetEnv(name, value, 1) ? 1 : 0;
}

int Get_NAD_Version_Env(unsigned int eurocode) {
  if (eurocode > NAD_EUROCODE_MAX) return 0;
  char name[32];
  snprintf(name, sizeof name, "Zek_EC%u_NAD_Version", eurocode);
  const char *value = ZekGetEnv(name);
  if (!value || strlen(value) > 2) return 0;
  int version = 0;
  if (sscanf(value, "%d", &version) != 1) return 0;
  return version;
}

// Reads the first line into text (cut to the buffer) and drops its line end:
// '\n' and a '\r' before it. The rest of an over-long line is skipped.
static void Read_First_Line(FILE *file, char *text, int size) {
  if (!fgets(text, size, file)) {
    text[0] = '\0';
    return;
  }
  size_t length = strlen(text);
  int line_end = length > 0 && text[length - 1] == '\n';
  if (line_end) {
    text[--length] = '\0';
  } else {
    int c = fgetc(file);
    line_end = c == '\n';
    while (c != EOF && c != '\n') c = fgetc(file);
  }
  if (line_end && length > 0 && text[length - 1] == '\r') text[--length] = '\0';
}

const char *Read_Version_Text(const char *folder) {
  static char text[VERSION_TEXT_SIZE];
  const char *exec = ZekGetEnv("EXEC");
  if (!exec || !folder) return nullptr;
  char path[4096];
  int n = snprintf(path, sizeof path, "%s\\%s\\VERSION", exec, folder);
  if (n < 0 || n >= static_cast<int>(sizeof path)) return nullptr;
  FILE *file = Open_Zek_Input_File(path, "r");
  if (!file) return nullptr;

  Read_First_Line(file, text, sizeof text);

  // Later lines: "<xy" puts xy over the last two characters; the last wins.
  // The mark needs two characters behind it on its own line.
  size_t length = strlen(text);
  int before_2 = EOF, before_1 = EOF; // the two characters before c on this line
  for (int c = fgetc(file); c != EOF; c = fgetc(file)) {
    if (c == '\n' || c == '\r') {
      before_2 = before_1 = EOF;
      continue;
    }
    if (before_2 == '<' && length >= 2) {
      text[length - 2] = static_cast<char>(before_1);
      text[length - 1] = static_cast<char>(c);
    }
    before_2 = before_1;
    before_1 = c;
  }
  fclose(file);
  return text;
}

int Set_All_NAD_Version_Env(unsigned int version) {
  if (version > NAD_VERSION_MAX) return 0;
  int all = 1;
  for (unsigned int n = 0; n <= NAD_EUROCODE_MAX; n++) all &= Set_NAD_Version_Env(n, version);
  return all;
}
