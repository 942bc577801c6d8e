// Imported sections: copies, comparison and merging, positions and marks,
// renaming, the line searches over the exchange text and the exchange names.
#include "orvantextr/qimport_list.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "orvantextr/qimport_exchange.h"
#include "zeklib/zekalloc.h"

// Start of the next unread line of the text last searched, or null.
static const char *QImport_Cursor = nullptr;
// End of that text (its terminating zero).
static const char *QImport_Cursor_End = nullptr;

// The four name buffers hold 100 bytes each because Set_Name writes with that fixed limit; a
// smaller buffer would overflow. The getters hand out these buffers themselves, so a pointer
// fetched earlier shows a name set later.
static char Sektan_EIN_Name[100] = "Sektan.EIN";
static char QImport_Exchange_Name[100] = "XPRT.TMP";
static char QImport_Store_Extension[100] = ".ZVD";
static char QImport_Caller_Name[100] = "Bolmar";

// The text is allocated before the section, so running out of memory there creates no section. Use
// count and mark are not carried over; the copy keeps what New_QImport_Section gives it.
QImport_Section *Copy_QImport_Section(const QImport_Section *section) {
  if (section == nullptr) return nullptr;
  char *text = nullptr;
  if (section->text != nullptr && section->length > 0) {
    text = static_cast<char *>(Zek_Malloc(__FILE__, __LINE__, "QImport_Text", section->length));
    if (text == nullptr) return nullptr;
    memcpy(text, section->text, section->length);
  }
  QImport_Section *copy = New_QImport_Section();
  if (copy == nullptr) {
    // No section owns the text yet, so it has to be released here.
    if (text != nullptr) Zek_Free(__FILE__, __LINE__, "QImport_Text", text);
    return nullptr;
  }
  copy->kind = section->kind;
  // Length follows the copied text, so a source with a length but a null text yields a copy of
  // length 0.
  copy->length = text != nullptr ? section->length : 0;
  memcpy(copy->name, section->name, sizeof copy->name);
  copy->text = text;
  return copy;
}

void Drop_Unused_QImport_Sections(void) {
  QImport_Section *section = QImport_First;
  while (section != nullptr) {
    // Read before the delete, since the section must not be touched afterwards.
    QImport_Section *next = section->next;
    if (section->use_count == 0) Delete_QImport_Section(section);
    section = next;
  }
}

// Use count and mark do not take part, so sections that differ only there are equal. Two nulls are
// equal too. Lengths are compared before memcmp, which therefore reads the same number of bytes
// from both texts.
int32_t Compare_QImport_Sections(const QImport_Section *a, const QImport_Section *b) {
  if (a == nullptr || b == nullptr) return a == b ? 0 : 1;
  if (a->kind != b->kind || a->length != b->length) return 1;
  if (strncmp(a->name, b->name, sizeof a->name) != 0) return 1;
  if (a->length <= 0) return 0;
  if (a->text == nullptr || b->text == nullptr) return a->text == b->text ? 0 : 1;
  return memcmp(a->text, b->text, a->length) == 0 ? 0 : 1;
}

// The first equal section in list order survives. After a merge the passed pointer is dead, so
// callers must go on with the returned one.
QImport_Section *Merge_Duplicate_QImport_Section(QImport_Section *section) {
  if (section == nullptr) return nullptr;
  for (QImport_Section *twin = QImport_First; twin != nullptr; twin = twin->next) {
    if (twin == section || Compare_QImport_Sections(twin, section) != 0) continue;
    // The twin serves the descriptors of both: counts add up, so the twin
    // survives a later release of the deleted section's references.
    twin->use_count += section->use_count;
    Delete_QImport_Section(section);
    return twin;
  }
  return section;
}

int32_t Get_QImport_Section_Kind(const QImport_Section *section) {
  return section != nullptr ? section->kind : 0;
}

const char *Get_QImport_Section_Name(const QImport_Section *section) {
  return section != nullptr ? section->name : nullptr;
}

// Takes n - 1 steps from the first section: with two sections, n = 2 gives the second, while n = 3
// runs onto null and returns it.
QImport_Section *Get_QImport_Section_At(int32_t n) {
  if (n <= 0) return nullptr;
  QImport_Section *section = QImport_First;
  for (int32_t i = 1; section != nullptr && i < n; i++) section = section->next;
  return section;
}

int32_t Count_QImport_Sections(void) {
  int32_t count = 0;
  for (QImport_Section *section = QImport_First; section != nullptr; section = section->next)
    count++;
  return count;
}

void Unmark_QImport_Sections(void) {
  for (QImport_Section *section = QImport_First; section != nullptr; section = section->next)
    section->marked = 0;
}

QImport_Section *Mark_QImport_Section(QImport_Section *section) {
  if (section != nullptr) section->marked = 1;
  return section;
}

// End of the section's text: its zero byte within length bytes.
static const char *Text_End(const QImport_Section *section) {
  // The search is bounded by length because the text need not contain a zero byte.
  const void *zero = memchr(section->text, '\0', section->length);
  return zero != nullptr ? static_cast<const char *>(zero) : section->text + section->length;
}

// The tag must stand at the start of a line, so "LINES" does not match within "NEWLINES"; the
// text's very first line is not examined. On success the cursor moves to the line behind the tag
// line, while a failed search leaves it where it was. Without a readable number, value keeps the
// caller's preset.
int32_t Find_QImport_Section_Tag(QImport_Section *section, const char *tag, int32_t *value) {
  if (section == nullptr || section->text == nullptr || section->length <= 0 || tag == nullptr)
    return 0;
  size_t n = strlen(tag);
  const char *end = Text_End(section);
  const char *p = section->text;
  while (p < end) {
    const char *brk = static_cast<const char *>(memchr(p, '\n', end - p));
    if (brk == nullptr) break;
    const char *line = brk + 1;
    if ((size_t)(end - line) >= n && strncmp(line, tag, n) == 0) {
      if (value != nullptr) {
        int number = 0;
        if (sscanf(line + n, "%d", &number) == 1) *value = number;
      }
      const char *after = static_cast<const char *>(memchr(line, '\n', end - line));
      // A tag on the last line leaves no cursor, so the next read returns null.
      QImport_Cursor = after != nullptr && after + 1 < end ? after + 1 : nullptr;
      QImport_Cursor_End = end;
      return 1;
    }
    p = line;
  }
  return 0;
}

// The line points into the section's text and is not cut at its break. There is one cursor for all
// sections, so any other tag or value search between two calls redirects the reading.
const char *Next_QImport_Text_Line(void) {
  if (QImport_Cursor == nullptr || QImport_Cursor >= QImport_Cursor_End) return nullptr;
  const char *line = QImport_Cursor;
  const char *brk = static_cast<const char *>(memchr(line, '\n', QImport_Cursor_End - line));
  QImport_Cursor = brk != nullptr && brk + 1 < QImport_Cursor_End ? brk + 1 : nullptr;
  return line;
}

// Moves the shared cursor, so look values up before starting to read rows. On failure value is
// left alone, which lets callers preset a default.
int32_t Get_QImport_Section_Value(QImport_Section *section, const char *key, double *value) {
  if (key == nullptr || !Find_QImport_Section_Tag(section, "VALUES", nullptr)) return 0;
  size_t n = strnlen(key, 4);
  const char *line;
  while ((line = Next_QImport_Text_Line()) != nullptr) {
    // Skips lines shorter than the four key characters, so the comparison cannot run across a line
    // break.
    if ((size_t)(QImport_Cursor_End - line) < 4 || memchr(line, '\n', 4) != nullptr) continue;
    if (strncmp(line, key, n) != 0 || n < 4) continue;
    double number = 0.0;
    if (sscanf(line + 4, "%lf", &number) != 1) return 0;
    if (value != nullptr) *value = number;
    return 1;
  }
  return 0;
}

int32_t Rename_QImport_Section(QImport_Section *section, const char *name) {
  if (section == nullptr || name == nullptr) return 0;
  // Cleaned like a name from a file, so that the text's field and the
  // store keep their guillemets.
  std::string clean(name);
  // Cleaning shortens the string in place by an earlier zero byte; clean.size() stays at the old
  // length, so the length is taken with strlen below.
  Clean_QImport_Name(&clean[0]);
  name = clean.c_str();
  // The section's name changes even when the text has no usable field and 0 is returned.
  snprintf(section->name, sizeof section->name, "%-24.24s", name);
  if (!Find_QImport_Section_Tag(section, "OBJECT", nullptr) || QImport_Cursor == nullptr) return 0;
  char *end = section->text + (Text_End(section) - section->text);
  // Turns the read-only cursor into a writable pointer to the same byte.
  char *open = section->text + (QImport_Cursor - section->text);
  open = static_cast<char *>(memchr(open, '\xAE', end - open));
  if (open == nullptr) return 0;
  char *field = open + 1;
  char *close = field;
  while (close < end && *close != '\xAF' && *close != '\n') close++;
  if (close >= end || *close != '\xAF' || close == field) return 0;
  size_t width = close - field;
  // The field keeps its width, so length and the rest of the text stay put: in a field of 10, "IPE
  // 300" gets three blanks, and a longer name is cut at 10.
  size_t take = strlen(name) < width ? strlen(name) : width;
  memcpy(field, name, take);
  memset(field + take, ' ', width - take);
  return 1;
}

// Copies at most 99 characters into the setting; null, an empty name or one
// with control characters changes nothing.
static const char *Set_Name(char *buffer, const char *text) {
  if (!Is_QImport_Setting_Name_Safe(text)) return nullptr;
  snprintf(buffer, 100, "%s", text);
  return buffer;
}

// Like the other setters, returns the stored name, or null when the name was refused and the old
// one stays.
const char *Set_Sektan_EIN_Name(const char *name) {
  return Set_Name(Sektan_EIN_Name, name);
}
const char *Set_QImport_Exchange_Name(const char *name) {
  return Set_Name(QImport_Exchange_Name, name);
}
const char *Set_QImport_Store_Extension(const char *text) {
  return Set_Name(QImport_Store_Extension, text);
}
const char *Set_QImport_Caller_Name(const char *name) {
  return Set_Name(QImport_Caller_Name, name);
}
const char *Get_Sektan_EIN_Name(void) {
  return Sektan_EIN_Name;
}
const char *Get_QImport_Exchange_Name(void) {
  return QImport_Exchange_Name;
}
const char *Get_QImport_Store_Extension(void) {
  return QImport_Store_Extension;
}
const char *Get_QImport_Caller_Name(void) {
  return QImport_Caller_Name;
}

// Bytes that would break a name in the list, the store or Sektan.EIN.
static int Is_Name_Breaking(unsigned char c) {
  // Needs the unsigned byte: as a signed char 0xE4 would be -28, fall below 0x20 and be dropped.
  return c < 0x20 || c == 0x7F || c == 0xCE || c == 0xAE || c == 0xAF || c == '\'';
}

// Works in place, as the write position never passes the read position.
void Clean_QImport_Name(char *name) {
  if (name == nullptr) return;
  char *out = name;
  for (const char *in = name; *in != '\0'; in++)
    if (!Is_Name_Breaking(static_cast<unsigned char>(*in))) *out++ = *in;
  *out = '\0';
}

// The name field from the bytes without the zero bytes (and, when cleaning,
// without the breaking ones), cut or padded with blanks to 24 characters.
static void Fill_Name(char *name, const char *bytes, size_t n, int clean) {
  // k counts only kept bytes, so dropped ones use up none of the 24 places: "AB", a zero byte and
  // "C" become "ABC" and 21 blanks. The target needs 25 bytes.
  int k = 0;
  for (size_t i = 0; i < n && k < 24; i++) {
    unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (c != 0 && !(clean && Is_Name_Breaking(c))) name[k++] = bytes[i];
  }
  while (k < 24) name[k++] = ' ';
  name[24] = '\0';
}

void Take_QImport_Name(char *name, const char *bytes, size_t n) {
  Fill_Name(name, bytes, n, 0);
}

void Take_Clean_QImport_Name(char *name, const char *bytes, size_t n) {
  Fill_Name(name, bytes, n, 1);
}
