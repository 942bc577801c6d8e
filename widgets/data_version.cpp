// Versioned text data files: version lines, items and the block-version stack.
#include "widgets/data_version.h"

#include <cmath>
#include <cstring>

#include "priv/wtools/tamo.h"
#include "widgets/message_slots.h"
#include "zeklib/zekgeom.h"

namespace {

Data_Version_Stack Stack = {nullptr, nullptr, {0.0}, 0};

const char Empty_Text_Marker[] = "!\xA7$%&/()=?";
const char Newer_Data_Message[] = "Alte Programmversion -> kann Daten nicht lesen!";

bool Is_Word_Space(int c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// Reads one blank-separated word of at most capacity - 1 bytes; the rest of
// a longer word is passed over. 1 when no word is left.
int Read_Word(FILE *file, char *target, size_t capacity) {
  if (!file) return 1;
  int c = fgetc(file);
  while (c != EOF && Is_Word_Space(c)) c = fgetc(file);
  if (c == EOF) return 1;
  size_t n = 0;
  while (c != EOF && !Is_Word_Space(c)) {
    if (capacity > 0 && n + 1 < capacity) target[n++] = (char)c;
    c = fgetc(file);
  }
  if (c != EOF) ungetc(c, file);
  if (capacity > 0) target[n] = '\0';
  return 0;
}

int Read_Text_Word(FILE *file, char *target, size_t capacity) {
  if (Read_Word(file, target, capacity)) return 1;
  Decode_Data_Blanks(target);
  if (strcmp(target, Empty_Text_Marker) == 0) target[0] = '\0';
  return 0;
}

double Round_Half_Away(double value) {
  return value < 0.0 ? -floor(-value + 0.5) : floor(value + 0.5);
}

} // namespace

Data_Version_Stack *Get_Data_Version_Stack(void) {
  return &Stack;
}

void Skip_Data_Comments(FILE *file) {
  if (!file) return;
  for (;;) {
    int c = fgetc(file);
    while (c != EOF && c >= 0 && c <= 32) c = fgetc(file);
    if (c == '#') {
      while (c != EOF && c != '\n') c = fgetc(file);
      continue;
    }
    if (c != EOF) ungetc(c, file);
    return;
  }
}

int Read_Data_Version(FILE *file, double program_version) {
  Stack.input = file;
  Stack.current_level = 0;
  if (!file) return 1;
  Skip_Data_Comments(file);
  if (fscanf(file, "%lf", &Stack.level_versions[0]) != 1) return 1;
  if (Stack.level_versions[0] == -1.0) return -1;
  if (Stack.level_versions[0] > program_version) {
    Output_Message_In_Mode(MESSAGE_MODE_BOX, "%s", Newer_Data_Message);
    return 2;
  }
  return 0;
}

int Read_Struct_Version(double program_version) {
  if (!Stack.input) return 1;
  // The stack holds 20 levels: a deeper block is refused, nothing read.
  if (Stack.current_level + 1 >= DATA_VERSION_LEVELS) return 1;
  Skip_Data_Comments(Stack.input);
  Stack.current_level++;
  double *level = &Stack.level_versions[Stack.current_level];
  if (fscanf(Stack.input, "%lf", level) != 1) return 1;
  if (*level > program_version) {
    Output_Message_In_Mode(MESSAGE_MODE_BOX, "%s", Newer_Data_Message);
    return 2;
  }
  return 0;
}

int Push_Struct_Version(double version) {
  if (Stack.current_level + 1 >= DATA_VERSION_LEVELS) return 1;
  Stack.current_level++;
  Stack.level_versions[Stack.current_level] = version;
  return 0;
}

void Pop_Struct_Version(void) {
  if (Stack.current_level > 0) Stack.current_level--;
}

double Get_Current_Data_Version(void) {
  return Stack.level_versions[Stack.current_level];
}

void Set_Current_Data_Version(double version) {
  Stack.level_versions[Stack.current_level] = version;
}

int Read_Versioned_Item(void *target, char type, double since, double default_value,
                        size_t capacity) {
  if (!target) return 1;
  if (type != 'c' && type != 'd' && type != 'i' && type != 's' && type != 't') return 1;
  if (since > Get_Current_Data_Version()) {
    switch (type) {
    case 'd':
      *(double *)target = default_value;
      break;
    case 'i':
      *(int *)target = (int)Round_Half_Away(default_value);
      break;
    default:
      if (capacity > 0) *(char *)target = '\0';
      break;
    }
    return 0;
  }
  FILE *file = Stack.input;
  if (!file) return 1;
  Skip_Data_Comments(file);
  switch (type) {
  case 'c': {
    int c = fgetc(file);
    if (c == EOF) return 1;
    *(char *)target = (char)c;
    return 0;
  }
  case 'd':
    return fscanf(file, "%lf", (double *)target) == 1 ? 0 : 1;
  case 'i':
    return fscanf(file, "%d", (int *)target) == 1 ? 0 : 1;
  case 's':
    return Read_Word(file, (char *)target, capacity);
  default:
    return Read_Text_Word(file, (char *)target, capacity);
  }
}

int Skip_Versioned_Item(char type, double since) {
  char scratch[DATA_SKIP_AREA_SIZE];
  return Read_Versioned_Item(scratch, type, since, 0.0, sizeof scratch);
}

int Skip_Current_Item(char type) {
  return Skip_Versioned_Item(type, Get_Current_Data_Version());
}

namespace {

// Texts count as present up to half a hundredth below their version.
bool Text_Is_Present(double since) {
  return Round_To_Decimals(Get_Current_Data_Version() - since, 2) >= 0.0;
}

} // namespace

int Read_Versioned_Text(char *target, double since, const char *default_text, size_t capacity) {
  if (!target || capacity == 0) return 1;
  if (!Text_Is_Present(since)) {
    snprintf(target, capacity, "%s", default_text ? default_text : "");
    return 0;
  }
  if (!Stack.input) return 1;
  Skip_Data_Comments(Stack.input);
  return Read_Text_Word(Stack.input, target, capacity);
}

int Read_Versioned_Long_Text(char **text, double since, const char *default_text) {
  if (!text) return 1;
  Mem_Free_Null((void **)text);
  if (!Text_Is_Present(since)) {
    if (!default_text) return 0;
    size_t length = strlen(default_text);
    if (length > DATA_LONG_TEXT_MAX) return 1;
    *text = (char *)Calloc_Or_Exit(length + 1);
    memcpy(*text, default_text, length + 1);
    return 0;
  }
  FILE *file = Stack.input;
  if (!file) return 1;
  int length = 0;
  Skip_Data_Comments(file);
  if (fscanf(file, "%d", &length) != 1) return 1;
  if (length == 0) return 0;
  if (length < 0 || length > DATA_LONG_TEXT_MAX) return 1;
  fgetc(file); // the blank behind the length
  char *block = (char *)Calloc_Or_Exit((size_t)length + 1);
  if (fread(block, 1, (size_t)length, file) != (size_t)length) {
    Mem_Free_Null((void **)&block);
    return 1;
  }
  block[length] = '\0';
  *text = block;
  return 0;
}

int Read_Data_Int(void) {
  int value = 0;
  if (!Stack.input) return 1;
  Skip_Data_Comments(Stack.input);
  return fscanf(Stack.input, "%d", &value) == 1 ? value : 1;
}

int Read_Versioned_Int(double since, double default_value) {
  if (since > Get_Current_Data_Version()) return (int)Round_Half_Away(default_value);
  return Read_Data_Int();
}

long Get_Data_Input_Position(void) {
  return Stack.input ? ftell(Stack.input) : -1L;
}

void Set_Data_Input_Position(long position) {
  if (Stack.input) fseek(Stack.input, position, SEEK_SET);
}

FILE *Get_Data_Input_File(void) {
  return Stack.input;
}
FILE *Get_Data_Output_File(void) {
  return Stack.output;
}

int Decode_Data_Blanks(char *text) {
  if (!text) return 0;
  for (char *p = text; *p; p++)
    if ((unsigned char)*p == 0x8C) *p = ' ';
  if (strcmp(text, " ") == 0) text[0] = '\0';
  return (int)strlen(text);
}

void Encode_Data_Blanks(char *text) {
  if (!text) return;
  if (!text[0]) strcpy(text, " ");
  for (char *p = text; *p; p++)
    if (*p == ' ') *p = (char)0x8C;
}

int Write_Data_Version(FILE *file, double version) {
  Stack.output = file;
  if (!file) return 1;
  return fprintf(file, " %lf  # Datenversionsnummer\n", version) < 0 ? 1 : 0;
}

int Write_Struct_Version(double version) {
  if (!Stack.output) return 1;
  return fprintf(Stack.output, " %lf # Strukturversionsnummer\n", version) < 0 ? 1 : 0;
}

int Write_Versioned_Item(const void *item, char type) {
  FILE *file = Stack.output;
  if (!file || !item) return 1;
  int written;
  switch (type) {
  case 'c':
    written = fprintf(file, " %c ", *(const char *)item);
    break;
  case 'd':
    written = fprintf(file, " %e ", *(const double *)item);
    break;
  case 'i':
    written = fprintf(file, " %d ", *(const int *)item);
    break;
  case 's':
    written = fprintf(file, " %s ", (const char *)item);
    break;
  case 't': {
    char text[DATA_TEXT_WRITE_MAX + 1];
    strncpy(text, (const char *)item, DATA_TEXT_WRITE_MAX);
    text[DATA_TEXT_WRITE_MAX] = '\0';
    if (!text[0]) {
      written = fprintf(file, " %s ", Empty_Text_Marker);
    } else {
      Encode_Data_Blanks(text);
      written = fprintf(file, " %s ", text);
    }
    break;
  }
  default:
    return 1;
  }
  return written < 0 ? 1 : 0;
}

int Write_Data_Line_End(void) {
  if (!Stack.output) return 1;
  return fputc('\n', Stack.output) == EOF ? 1 : 0;
}

int Write_Data_Comment(const char *text) {
  if (!Stack.output) return 1;
  return fprintf(Stack.output, "# %s\n", text ? text : "") < 0 ? 1 : 0;
}

int Write_Versioned_Placeholder(char type) {
  const char star = '*';
  const double minus_one = -1.0;
  const int zero = 0;
  switch (type) {
  case 'c':
    return Write_Versioned_Item(&star, 'c');
  case 'd':
    return Write_Versioned_Item(&minus_one, 'd');
  case 'i':
    return Write_Versioned_Item(&zero, 'i');
  case 's':
  case 't':
    return Write_Versioned_Item("***", 's');
  default:
    return 1;
  }
}

int Write_Versioned_Long_Text(char **text) {
  FILE *file = Stack.output;
  if (!file || !text) return 1;
  const char *bytes = *text;
  size_t length = bytes ? strlen(bytes) : 0;
  if (length > DATA_LONG_TEXT_MAX) return 1;
  int count = (int)length;
  if (Write_Versioned_Item(&count, 'i')) return 1;
  if (length > 0 && fwrite(bytes, 1, length, file) != length) return 1;
  return fputc('\n', file) == EOF ? 1 : 0;
}
