// Small text routines and the file-name check.
#include "widgets/textconv.h"

#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"

namespace {

// The seven German letters in code page 1252 and in code page 850.
const unsigned char ANSI_LETTERS[7] = {0xC4, 0xD6, 0xDC, 0xDF, 0xE4, 0xF6, 0xFC};
// The two tables are paired by index: entry k is the same letter in both, such as 0xC4 and 0x8E at
// index 0, so they must keep the same order.
const unsigned char OEM_LETTERS[7] = {0x8E, 0x99, 0x9A, 0xE1, 0x84, 0x94, 0x81};

// Swaps byte for byte, so the length stays the same unless the text is cut at 511 characters to
// leave room for the terminator.
const char *Map_Letters(const char *text, const unsigned char from[7], const unsigned char to[7],
                        char buffer[TEXT_CONVERSION_BYTES]) {
  if (!text) return nullptr;
  int n = 0;
  for (; text[n] && n < TEXT_CONVERSION_BYTES - 1; n++) {
    // Where char is signed, a letter above 0x7F would be negative and never equal a table entry.
    unsigned char c = static_cast<unsigned char>(text[n]);
    for (int k = 0; k < 7; k++)
      if (c == from[k]) {
        c = to[k];
        break;
      }
    buffer[n] = static_cast<char>(c);
  }
  buffer[n] = '\0';
  return buffer;
}

int Swap_Character(char *text, char from, char to) {
  if (!text) return 0;
  int n = 0;
  for (; text[n]; n++)
    if (text[n] == from) text[n] = to;
  return n;
}

void Show_One_Line(const char *line) {
  Init_Message();
  Fill_Message(line);
  Draw_Message();
}

} // namespace

// The null check returns before Pop_RFont, so the font calls around the measurement stay paired.
int Get_Text_Width_In_Font(const char *text, int font) {
  if (!text) return 0;
  Pop_RFont(font);
  int extent[2] = {0, 0};
  pxQTxX(text, static_cast<int>(std::strlen(text)), 0, 0, extent, 0);
  Push_RFont();
  return extent[1] - extent[0];
}

int Length_Without_Trailing_Blanks(const char *text) {
  if (!text) return 0;
  int n = static_cast<int>(std::strlen(text));
  while (n > 0 && text[n - 1] == ' ') n--;
  return n;
}

// An empty line gives an empty string, not null. A line longer than size - 1 characters arrives in
// pieces over several calls.
char *Read_Line(char *buffer, int size, FILE *stream) {
  if (!buffer || !stream || size < 1) return nullptr;
  if (!std::fgets(buffer, size, stream)) return nullptr;
  const size_t n = std::strlen(buffer);
  if (n > 0 && buffer[n - 1] == '\n') buffer[n - 1] = '\0';
  return buffer;
}

// The result stays an int so that EOF differs from the byte 0xFF. A carriage return is not
// skipped.
int Skip_White_Space(FILE *stream) {
  int c;
  do {
    c = std::fgetc(stream);
  } while (c == '\t' || c == '\n' || c == ' ');
  return c;
}

// Zero counts as positive and gives 1.
int Sign_Of(double x) {
  return x >= 0 ? 1 : -1;
}

int Blank_To_Question_Mark(char *text) {
  return Swap_Character(text, ' ', '?');
}

int Question_Mark_To_Blank(char *text) {
  return Swap_Character(text, '?', ' ');
}

const char *Ansi_To_Oem_Umlauts(const char *text) {
  static char buffer[TEXT_CONVERSION_BYTES];
  return Map_Letters(text, ANSI_LETTERS, OEM_LETTERS, buffer);
}

const char *Oem_To_Ansi_Umlauts(const char *text) {
  static char buffer[TEXT_CONVERSION_BYTES];
  return Map_Letters(text, OEM_LETTERS, ANSI_LETTERS, buffer);
}

// Expects code page 850 letters; 1252 letters and characters such as '&' or '<' pass unchanged.
const char *Umlauts_To_Html_Entities(const char *text) {
  static char buffer[TEXT_CONVERSION_BYTES];
  if (!text) return nullptr;
  struct Entity {
    unsigned char letter;
    const char *name;
  };
  static const Entity ENTITIES[7] = {{0x81, "&uuml;"}, {0x84, "&auml;"}, {0x8E, "&Auml;"},
                                     {0x94, "&ouml;"}, {0x99, "&Ouml;"}, {0x9A, "&Uuml;"},
                                     {0xE1, "&szlig;"}};
  // The longest entity is 7 bytes: stopping after 503 keeps the buffer.
  int n = 0;
  // An entity begun at n = 503 ends at n = 510, still inside the 512 bytes; plain text stops at
  // 504 characters.
  for (const char *p = text; *p && n <= 503; p++) {
    const char *entity = nullptr;
    for (const Entity &e : ENTITIES)
      if (static_cast<unsigned char>(*p) == e.letter) entity = e.name;
    if (entity) {
      const size_t k = std::strlen(entity);
      std::memcpy(buffer + n, entity, k);
      n += static_cast<int>(k);
    } else {
      buffer[n++] = *p;
    }
  }
  buffer[n] = '\0';
  return buffer;
}

const char *Quote_To_Acute(const char *text) {
  static char buffer[TEXT_CONVERSION_BYTES];
  if (!text) return nullptr;
  int n = 0;
  for (; text[n] && n < TEXT_CONVERSION_BYTES - 1; n++)
    buffer[n] = text[n] == '\'' ? static_cast<char>(0xB4) : text[n];
  buffer[n] = '\0';
  return buffer;
}

// Takes a bare name, not a path: "C:\a.txt" fails on its colon and backslash.
int Check_File_Name(const char *name, int show_message) {
  if (!name) return 1;
  // Only the whole name counts here, so ".txt" passes.
  if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0) {
    if (show_message) Show_One_Line("Eine Datei darf weder '.' noch '..' heißen!");
    return 0;
  }
  if (std::strpbrk(name, "\\/:*?\"<>|")) {
    if (show_message) Show_One_Line("Unzulässige Zeichen (\\/:*?\"<>|) im Dateinamen!");
    return 0;
  }
  // An empty name also gets here.
  return 1;
}
