// Text services used across the program: keyed line search, trimming and
// padding into static buffers, framed tokens and bounded copies.
#include <cstdio>
#include <cstring>

#include "zeklib/zekalloc.h"
#include "zeklib/zektext.h"

namespace {

const char Source[] = "zektools_text.cpp";

enum { KEY_LINE_MAX = 512, STATIC_TEXT_SIZE = 512, TOKEN_MAX = 255 };

} // namespace

int Find_Key_Line(const char *key, FILE *file, int *number) {
  if (!key || !file) return 0;
  rewind(file);
  const size_t key_length = strlen(key);
  char line[KEY_LINE_MAX];
  while (fgets(line, sizeof line, file)) {
    const size_t n = strlen(line);
    // The rest of an overlong line is no line of its own.
    if (n > 0 && line[n - 1] != '\n' && !feof(file)) {
      int c;
      do {
        c = fgetc(file);
      } while (c != EOF && c != '\n');
    }
    if (strncmp(line, key, key_length) != 0) continue;
    if (number) {
      int value;
      if (sscanf(line + key_length, "%d", &value) == 1) *number = value;
    }
    return 1;
  }
  return 0;
}

const char *Trim_Blanks_Static(const char *text) {
  static char buffer[STATIC_TEXT_SIZE];
  buffer[0] = '\0';
  if (!text) return buffer;
  snprintf(buffer, sizeof buffer, "%s", text);
  size_t n = strlen(buffer);
  while (n > 0 && buffer[n - 1] == ' ') buffer[--n] = '\0';
  const char *start = buffer;
  while (*start == ' ') ++start;
  return start;
}

const char *Pad_Blanks_Static(const char *text, int length) {
  static char buffer[STATIC_TEXT_SIZE];
  if (length < 0) length = 0;
  if (length > STATIC_TEXT_SIZE - 1) length = STATIC_TEXT_SIZE - 1;
  int n = 0;
  if (text) {
    while (n < length && text[n] != '\0') {
      buffer[n] = text[n];
      ++n;
    }
  }
  while (n < length) buffer[n++] = ' ';
  buffer[n] = '\0';
  return buffer;
}

int Read_Framed_Token(FILE *file, char *buffer) {
  if (!buffer) return -1;
  buffer[0] = '\0';
  if (!file) return -1;
  int c;
  do {
    c = fgetc(file);
  } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  if (c != static_cast<unsigned char>(GUILLEMET_OPEN)) {
    // Not a token: the character stays for the next reader.
    if (c != EOF) ungetc(c, file);
    return -1;
  }
  const int closing = static_cast<unsigned char>(GUILLEMET_CLOSE);
  int n = 0;
  while (n < TOKEN_MAX && (c = fgetc(file)) != EOF && c != closing)
    buffer[n++] = static_cast<char>(c);
  buffer[n] = '\0';
  return n;
}

char *Alloc_String_Copy_N(const char *text, int n) {
  if (n < 0) n = 0;
  // Room for the single line end of a missing text even when n is 0.
  size_t size = static_cast<size_t>(n) + 1;
  if (!text && size < 2) size = 2;
  char *copy = static_cast<char *>(Zek_Calloc(Source, __LINE__, "text copy", size, 1));
  if (!copy) return nullptr;
  if (text) {
    memcpy(copy, text, strnlen(text, static_cast<size_t>(n)));
  } else {
    copy[0] = '\n';
  }
  return copy;
}

void Free_If_Set(void *pointer) {
  if (pointer) Zek_Free(Source, __LINE__, "free if set", pointer);
}
