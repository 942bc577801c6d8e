// Framed text fields of the record files, the tag-line search, the line
// reader of integers, and trimming and copying of texts.
#include "zeklib/zektext.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

namespace {

enum { GUILLEMET_BUFFER = 100, TAG_MAX = 100, INT_LINE_MAX = 200 };

bool Is_White(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Next character that is not a blank, tab or line end (EOF at the end).
int Next_Non_Blank(FILE *file) {
  int c;
  do {
    c = fgetc(file);
  } while (c == ' ' || c == '\t' || c == '\n' || c == '\r');
  return c;
}

// Consumes the rest of the current line, including its line end.
void Skip_Rest_Of_Line(FILE *file) {
  int c;
  do {
    c = fgetc(file);
  } while (c != EOF && c != '\n');
}

// Reads one line into buffer (size-1 characters kept, line end removed) and
// consumes whatever of it does not fit; false at the end of the file.
bool Read_Whole_Line(FILE *file, char *buffer, int size) {
  if (!fgets(buffer, size, file)) return false;
  size_t n = strlen(buffer);
  if (n > 0 && buffer[n - 1] == '\n') {
    buffer[--n] = '\0';
  } else if (!feof(file)) {
    Skip_Rest_Of_Line(file);
  }
  return true;
}

} // namespace

int Read_Bounded_Line(FILE *file, char *line, int size) {
  if (!file || !line || size < 2 || !fgets(line, size, file)) return 0;
  size_t n = strlen(line);
  if (n > 0 && line[n - 1] != '\n') Skip_Rest_Of_Line(file);
  return 1;
}

int Read_Guillemet_Text(FILE *file, char *buffer) {
  if (!buffer) return 0;
  buffer[0] = '\0';
  if (!file) return 0;
  int c = Next_Non_Blank(file);
  if (c != static_cast<unsigned char>(GUILLEMET_OPEN)) {
    // Not a text field: leave the character for the next reader.
    if (c != EOF) ungetc(c, file);
    return 0;
  }
  const int closing = static_cast<unsigned char>(GUILLEMET_CLOSE);
  int n = 0;
  while ((c = fgetc(file)) != EOF && c != closing) {
    buffer[n++] = static_cast<char>(c);
    if (n == GUILLEMET_BUFFER - 1) {
      // Full: a closing byte right here still ends the field; otherwise the
      // rest of the overlong text stays in the file.
      c = fgetc(file);
      if (c != EOF && c != closing) ungetc(c, file);
      break;
    }
  }
  buffer[n] = '\0';
  return n;
}

int Write_Guillemet_Text(FILE *file, const char *text) {
  if (!file) return 1;
  if (!text) text = "";
  if (fputc(static_cast<unsigned char>(GUILLEMET_OPEN), file) == EOF) return 1;
  if (fputs(text, file) == EOF) return 1;
  if (fputc(static_cast<unsigned char>(GUILLEMET_CLOSE), file) == EOF) return 1;
  return ferror(file) ? 1 : 0;
}

int Read_Framed_Text(FILE *file, char *buffer, int size, int opening, int closing) {
  if (!file || !buffer || size <= 0) return -1;
  opening &= 0xFF;
  closing &= 0xFF;
  buffer[0] = '\0';
  int c = Next_Non_Blank(file);
  if (c != opening) return 0;
  int n = 0;
  while ((c = fgetc(file)) != EOF && c != closing) {
    if (n < size - 1) buffer[n++] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  return n;
}

int Find_Tag_Line(FILE *file, const char *tag, int from_start) {
  if (!file || !tag || !tag[0]) return 0;
  size_t n = strnlen(tag, TAG_MAX);
  if (from_start) rewind(file);
  char line[TAG_MAX + 2];
  while (fgets(line, sizeof line, file)) {
    size_t got = strlen(line);
    bool complete = got > 0 && line[got - 1] == '\n';
    if (!complete && !feof(file)) Skip_Rest_Of_Line(file);
    if (strncmp(line, tag, n) == 0) return 1;
  }
  return 0;
}

int Read_Int_Values_Line(FILE *file, int *values, int count) {
  if (values)
    for (int i = 0; i < count; ++i) values[i] = 0;
  char line[INT_LINE_MAX];
  if (!file || !Read_Whole_Line(file, line, sizeof line)) return 0;
  if (!values) return 1;
  // "%i" conversion: decimal, 0x hexadecimal, leading-zero octal; parsing
  // stops at the first unreadable field, the rest stay 0.
  const char *p = line;
  for (int i = 0; i < count; ++i) {
    char *end = nullptr;
    errno = 0;
    long v = strtol(p, &end, 0);
    if (end == p) break;
    if (v > INT_MAX) v = INT_MAX;
    if (v < INT_MIN) v = INT_MIN;
    values[i] = static_cast<int>(v);
    p = end;
  }
  return 1;
}

int Trim_White_Space(char *text, int flags) {
  if (!text) return 0;
  size_t n = strlen(text);
  if (flags & 2) {
    while (n > 0 && Is_White(static_cast<unsigned char>(text[n - 1]))) --n;
    text[n] = '\0';
  }
  if (flags & 1) {
    size_t lead = 0;
    while (lead < n && Is_White(static_cast<unsigned char>(text[lead]))) ++lead;
    if (lead > 0) {
      memmove(text, text + lead, n - lead + 1);
      n -= lead;
    }
  }
  return static_cast<int>(n);
}

int Copy_Text_Trim_Pad(const char *source, char *buffer, int size, int flags) {
  if (!buffer || size <= 0) return 0;
  if (!source) source = "";
  size_t n = strnlen(source, static_cast<size_t>(size - 1));
  memcpy(buffer, source, n);
  buffer[n] = '\0';
  int length = static_cast<int>(n);
  if (flags & 3) length = Trim_White_Space(buffer, flags & 3);
  if (flags & 4) {
    while (length < size - 1) buffer[length++] = ' ';
    buffer[length] = '\0';
  }
  return length;
}
