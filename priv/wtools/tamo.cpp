// A text duplicator and a nulling free over the checked allocation, an
// fprintf that does nothing for a missing file, and an allocation layer
// with a zero-filled reserve and a count of the blocks it made; beside it
// small text routines, German number words, version texts, the trace and
// timing channel, the periodic-callback stack and a few file routines.
#include "priv/wtools/tamo.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "zeklib/zekalloc.h"
#include "zeklib/zekgeom.h"
#include "zeklib/zeksave.h"

namespace {
const char *const Source = "priv/wtools/tamo";
// Extra bytes added to each size that passes through Total_Size. Set_Alloc_Reserve keeps it at 0
// or more, so the cast to size_t below cannot turn a negative value into a huge one.
int Alloc_Reserve = 0;
// Raised when Calloc_Or_Exit or a reallocation from null makes a block, lowered by Mem_Free_Null.
// Resizing an existing block leaves it alone.
int Alloc_Count = 0;

// Reports first, then flushes the open output streams, so buffered text is written before exit
// runs its handlers. Callers rely on this not returning: they use the pointer or size afterwards
// without another check.
[[noreturn]] void Exit_Out_Of_Memory(void) {
  Output_Message_Text("Speicher nicht aussreichend!");
  fflush(nullptr);
  exit(0);
}

// size + reserve, or 0 when that does not fit a size_t.
size_t Total_Size(size_t size) {
  size_t reserve = static_cast<size_t>(Alloc_Reserve);
  // The test subtracts instead of adding, so it cannot wrap itself. A sum that would wrap ends the
  // process here, which leaves 0 as a result only for size 0 with no reserve.
  if (size > static_cast<size_t>(-1) - reserve) Exit_Out_Of_Memory();
  return size + reserve;
}
} // namespace

Message_Output_Hook Message_Output = nullptr;

void Output_Message_Text(const char *text) {
  if (!text) return;
  if (Message_Output) {
    Message_Output(text);
  } else {
    PrintMessage(text);
  }
}

char *Mem_Strdup(const char *text) {
  return Zek_Strdup(Source, __LINE__, "null", text);
}

// Takes the address of the pointer so that the caller's variable is cleared too. A second call on
// the same variable then returns early and does not lower the count twice.
void Mem_Free_Null(void **pointer) {
  if (!pointer || !*pointer) return;
  Zek_Free(Source, __LINE__, "null", *pointer);
  *pointer = nullptr;
  --Alloc_Count;
}

int Fprintf_Checked(FILE *file, const char *format, ...) {
  if (!file || !format) return 0;
  va_list args;
  va_start(args, format);
  int n = vfprintf(file, format, args);
  va_end(args);
  return n;
}

// Applies to later allocations only; blocks already handed out keep the size they were made with.
// Negative values count as 0.
void Set_Alloc_Reserve(int bytes) {
  Alloc_Reserve = bytes < 0 ? 0 : bytes;
}

// Blocks still held at this moment lower the count below 0 when they are freed later.
void Reset_Alloc_Count(void) {
  Alloc_Count = 0;
}

int Get_Alloc_Count(void) {
  return Alloc_Count;
}

void *Check_Alloc_Or_Exit(void *pointer) {
  if (!pointer) Exit_Out_Of_Memory();
  return pointer;
}

void *Calloc_Or_Exit(size_t size) {
  size_t total = Total_Size(size);
  // Null comes back only when size and reserve are both 0. With a reserve of 16, a size of 0 still
  // gives a block of 16 zero bytes.
  if (total == 0) return nullptr;
  void *block = Check_Alloc_Or_Exit(Zek_Realloc(Source, __LINE__, "null", nullptr, total));
  memset(block, 0, total);
  ++Alloc_Count;
  return block;
}

// The caller must go on with the returned pointer: the block may have moved, or have been released
// when the total is 0. For example, size 80, old_size 40 and a reserve of 16 give 96 bytes, of
// which bytes 40 to 95 are cleared.
void *Realloc_Grow_Or_Exit(void *block, size_t size, size_t old_size) {
  size_t total = Total_Size(size);
  if (total == 0) {
    // This clears only the local parameter, so the caller's own pointer still holds the old
    // address until it takes the null result.
    Mem_Free_Null(&block);
    return nullptr;
  }
  void *grown = Check_Alloc_Or_Exit(Zek_Realloc(Source, __LINE__, "null", block, total));
  // Only a call that started from null makes a new block; a resize keeps the count.
  if (!block) ++Alloc_Count;
  // When the block shrinks below old_size, from is capped at total, so the length total - from is
  // 0 and does not wrap.
  size_t from = old_size < total ? old_size : total;
  memset(static_cast<char *>(grown) + from, 0, total - from);
  return grown;
}

void *Realloc_Or_Exit(void *block, size_t size, int clear_all) {
  // Clearing from byte 0 or from the end of the data is a grow from 0 or size.
  return Realloc_Grow_Or_Exit(block, size, clear_all ? 0 : size);
}

// The pointers and the doubles share one block, so a single Mem_Free_Null on the matrix releases
// both. Resizing does not keep elements at their indexes: other rows move the start of the data,
// and other cols change the distance between rows.
double **Alloc_Double_Matrix(double **block, int rows, int cols) {
  if (rows <= 0 || cols <= 0) {
    void *p = block;
    Mem_Free_Null(&p);
    return nullptr;
  }
  size_t r = static_cast<size_t>(rows), c = static_cast<size_t>(cols);
  size_t limit = static_cast<size_t>(-1) / sizeof(double);
  // Checks r * c + r against the limit in units of one double, by division and subtraction so that
  // the test cannot overflow. This bounds the byte sum below as long as a pointer is no larger
  // than a double.
  if (c > limit / r || r * c > limit - r) Exit_Out_Of_Memory();
  size_t bytes = r * sizeof(double *) + r * c * sizeof(double);
  double **matrix = static_cast<double **>(Realloc_Or_Exit(block, bytes, 0));
  double *data = reinterpret_cast<double *>(matrix + r);
  // The row pointers are set on each call because a reallocation may have moved the block. With 3
  // rows and 4 cols, matrix[1] is data + 4 and matrix[2] is data + 8.
  for (size_t i = 0; i < r; ++i) matrix[i] = data + i * c;
  return matrix;
}

// source must not point into *block, since the reallocation may move or release that memory before
// the copy. A null source only resizes, and a count of 0 or less releases the block when no
// reserve is set.
void Copy_Double_Array_Alloc(int count, double **block, const double *source) {
  if (!block) return;
  size_t n = count > 0 ? static_cast<size_t>(count) : 0;
  if (n > (static_cast<size_t>(-1) >> 4)) Exit_Out_Of_Memory();
  double *copy = static_cast<double *>(Realloc_Or_Exit(*block, n * sizeof(double), 0));
  if (copy && source && n > 0) memcpy(copy, source, n * sizeof(double));
  *block = copy;
}

// The result is terminated even when src is cut, because at most size - 1 characters are copied
// and at least one zero byte follows. A null src leaves dst unchanged. The two ranges must not
// overlap.
char *Copy_Text_Bounded(char *dst, const char *src, size_t size) {
  if (!dst || !src || size == 0) return dst;
  size_t n = strnlen(src, size - 1);
  memcpy(dst, src, n);
  memset(dst + n, 0, size - n);
  return dst;
}

// A null src gives a field of blanks only, while a width of 0 or less leaves dst untouched,
// without even a terminator.
char *Copy_Text_Padded(char *dst, const char *src, int width) {
  if (!dst || width <= 0) return dst;
  size_t w = static_cast<size_t>(width);
  size_t n = src ? strnlen(src, w) : 0;
  if (n > 0) memcpy(dst, src, n);
  memset(dst + n, ' ', w - n);
  dst[w] = '\0';
  return dst;
}

// A blank in front of a line feed is cleared as well, and the text then ends there: "ab \n"
// becomes "ab". In "ab\n " only the last blank goes and the line feed stays.
void Cut_Trailing_Blanks(char *text) {
  if (!text) return;
  for (size_t i = strlen(text); i-- > 0;) {
    if (text[i] == ' ') {
      text[i] = '\0';
    } else if (text[i] != '\n' && text[i] != '\0') {
      break;
    }
  }
}

// Counts how often the value can be multiplied by 0.1 until it falls below 1: 100 goes to 10, 1
// and 0.1, which gives 3. The factor 0.1 is not exact in binary, so the comparison with 1 is
// rounded to 8 places.
int Count_Decimal_Digits(long long n) {
  double x = static_cast<double>(n);
  int count = 0;
  do {
    x *= 0.1;
    ++count;
  } while (Round_To_Decimals(x - 1.0, 8) >= 0.0);
  return count;
}

namespace {
// The list text: library state reused by every call and never handed out
// for freeing, so it stays outside the live-block count.
char *Int_List_Buffer = nullptr;
// Capacity of Int_List_Buffer in bytes. It only grows, and the append routines use it as their
// bound, so it must change together with the buffer.
size_t Int_List_Size = 0;

// Needs an allocated, terminated buffer, which Format_Int_List sets up first. Text beyond the
// capacity is cut.
void Append_Text(const char *text) {
  size_t length = strlen(Int_List_Buffer);
  snprintf(Int_List_Buffer + length, Int_List_Size - length, "%s", text);
}

// Leaves ", " behind the number. Format_Int_List relies on exactly these two characters when it
// opens a run or ends the list.
void Append_Int(int value) {
  char number[16];
  snprintf(number, sizeof number, "%d, ", value);
  Append_Text(number);
}
} // namespace

// Writes each value followed by ", ", folds runs of consecutive values into "first bis last", then
// turns the last comma into " und". The list 1, 2, 3, 7, 8 becomes "1 bis 3, 7, 8" and finally "1
// bis 3, 7 und 8".
const char *Format_Int_List(int count, const int *values) {
  if (count <= 0 || !values) return "";
  long long largest = 0;
  for (int i = 0; i < count; ++i) {
    // Widened before the sign change, because the smallest int has no positive counterpart in int.
    long long magnitude = values[i] < 0 ? -static_cast<long long>(values[i]) : values[i];
    if (magnitude > largest) largest = magnitude;
  }
  // A value is written at most once, with its digits, a possible sign and ", ", and opening a run
  // adds three more characters net. Ten characters beyond the digits cover this.
  size_t size =
      static_cast<size_t>(Count_Decimal_Digits(largest) + 10) * static_cast<size_t>(count) + 25;
  if (size > Int_List_Size) {
    Int_List_Buffer = static_cast<char *>(
        Check_Alloc_Or_Exit(Zek_Realloc(Source, __LINE__, "null", Int_List_Buffer, size)));
    Int_List_Size = size;
  }
  Int_List_Buffer[0] = '\0';
  int in_run = 0;
  for (int i = 0; i < count; ++i) {
    if (strlen(Int_List_Buffer) + 20 >= Int_List_Size) {
      Append_Text("...");
      return Int_List_Buffer;
    }
    if (i == 0) {
      Append_Int(values[0]);
    } else if (i < count - 1 && static_cast<long long>(values[i]) == values[i - 1] + 1LL) {
      if (!in_run) {
        // Removes the ", " behind the first value of the run so that " bis " follows it directly.
        Int_List_Buffer[strlen(Int_List_Buffer) - 2] = '\0';
        Append_Text(" bis ");
        in_run = 1;
      }
    } else {
      // Values inside a run were skipped, so its last one is written now, before the value that
      // broke the run.
      if (in_run) Append_Int(values[i - 1]);
      in_run = 0;
      Append_Int(values[i]);
    }
  }
  size_t length = strlen(Int_List_Buffer);
  Int_List_Buffer[length - 2] = '\0';
  char *comma = strrchr(Int_List_Buffer, ',');
  if (comma) {
    // ", " becomes " und ": three more characters, well inside the buffer.
    memmove(comma + 4, comma + 1, strlen(comma + 1) + 1);
    memcpy(comma, " und", 4);
  }
  return Int_List_Buffer;
}

// ---- Number words --------------------------------------------------------

namespace {
const char *const Error_Word = "-Fehler-";

// Joins the parts into the routine's own buffer.
const char *Join_Words(char *buffer, size_t size, const char *a, const char *b, const char *c) {
  // None of the parts may lie in buffer itself, as snprintf must not read what it is writing. This
  // is why the number routines each have their own buffer.
  snprintf(buffer, size, "%s%s%s", a, b, c);
  return buffer;
}
} // namespace

const char *Number_Word_German(int n) {
  static const char *const Words[10] = {"keiner", "einer", "zwei",   "drei", "vier",
                                        "fünf",   "sechs", "sieben", "acht", "neun"};
  static char buffer[16];
  if (n >= 0 && n <= 9) return Words[n];
  snprintf(buffer, sizeof buffer, "%d", n);
  return buffer;
}

// final marks a number that ends the whole word: 1 is "eins" at the end, but "ein" before "und",
// "hundert" or "tausend".
const char *Number_Word_Below_20(int n, int final) {
  static const char *const Words[20] = {
      "",         "ein",      "zwei",      "drei",     "vier",     "fünf",    "sechs",
      "sieben",   "acht",     "neun",      "zehn",     "elf",      "zwölf",   "dreizehn",
      "vierzehn", "fünfzehn", "sechszehn", "siebzehn", "achtzehn", "neunzehn"};
  if (n < 1 || n > 19) return Error_Word;
  if (n == 1 && final) return "eins";
  return Words[n];
}

const char *Tens_Word(int n) {
  static const char *const Words[10] = {"",        "",        "zwanzig", "dreissig", "vierzig",
                                        "fünfzig", "sechzig", "siebzig", "achtzig",  "neunzig"};
  int tens = n / 10;
  if (tens < 2 || tens > 9) return Error_Word;
  return Words[tens];
}

// Units come before tens: 34 is "vier" + "und" + "dreissig". The unit is never final here, so 21
// gives "einundzwanzig".
const char *Number_Word_Below_100(int n, int final) {
  static char buffer[64];
  if (n < 20) return Join_Words(buffer, sizeof buffer, Number_Word_Below_20(n, final), "", "");
  if (n % 10 == 0) return Join_Words(buffer, sizeof buffer, Tens_Word(n), "", "");
  return Join_Words(buffer, sizeof buffer, Number_Word_Below_20(n % 10, 0), "und", Tens_Word(n));
}

const char *Number_Word_Below_1000(int n, int final) {
  static char buffer[128];
  if (n < 100) return Join_Words(buffer, sizeof buffer, Number_Word_Below_100(n, final), "", "");
  // An exact hundred needs the empty rest, because 0 would come back from Number_Word_Below_20 as
  // the error word.
  const char *rest = n % 100 ? Number_Word_Below_100(n % 100, final) : "";
  return Join_Words(buffer, sizeof buffer, Number_Word_Below_20(n / 100, 0), "hundert", rest);
}

// 0 gives the empty text, which the callers need for round numbers such as 2000000, where nothing
// follows "zweimillionen".
const char *Number_Word_Below_Million(long long n) {
  static char buffer[256];
  // A copy of its own, because Number_Word_Below_1000 runs again for the rest and overwrites the
  // buffer that held the thousands.
  char thousands[128] = "";
  if (n >= 1000) {
    snprintf(thousands, sizeof thousands, "%stausend",
             Number_Word_Below_1000(static_cast<int>(n / 1000), 0));
  }
  const char *rest = n % 1000 ? Number_Word_Below_1000(static_cast<int>(n % 1000), 1) : "";
  return Join_Words(buffer, sizeof buffer, thousands, rest, "");
}

const char *Number_Word_Below_Milliarde(long long n) {
  static char buffer[384];
  // Copied for the same reason: Number_Word_Below_Million calls Number_Word_Below_1000 again
  // before the parts are joined.
  char millions[128] = "";
  if (n > 999999) {
    // One million needs the singular and the ending "eine", which the number routines do not
    // produce.
    if (n / 1000000 == 1) {
      snprintf(millions, sizeof millions, "einemillion");
    } else {
      snprintf(millions, sizeof millions, "%smillionen",
               Number_Word_Below_1000(static_cast<int>(n / 1000000), 0));
    }
  }
  return Join_Words(buffer, sizeof buffer, millions, Number_Word_Below_Million(n % 1000000), "");
}

const char *Number_Word_Full(long long n) {
  static char buffer[512];
  char milliards[128] = "";
  if (n > 999999999) {
    if (n / 1000000000 == 1) {
      snprintf(milliards, sizeof milliards, "einemilliarde");
    } else {
      snprintf(milliards, sizeof milliards, "%smilliarden",
               Number_Word_Below_100(static_cast<int>(n / 1000000000), 0));
    }
  }
  return Join_Words(buffer, sizeof buffer, milliards, Number_Word_Below_Milliarde(n % 1000000000),
                    "");
}

const char *Number_To_German_Words(unsigned long long n) {
  static char buffer[512];
  // Handled here because the routines below give the empty text for 0.
  if (n == 0) return "Null";
  if (n >= 4294967286ULL) return "Zahl zu gross";
  // The words are copied before the first letter is changed, so the buffer of Number_Word_Full
  // stays as it was. The first letter is plain ASCII in all number words, so changing one byte is
  // enough.
  Join_Words(buffer, sizeof buffer, Number_Word_Full(static_cast<long long>(n)), "", "");
  buffer[0] = static_cast<char>(toupper(static_cast<unsigned char>(buffer[0])));
  return buffer;
}

// ---- Version texts -------------------------------------------------------

Version_Text_Reader_Hook Version_Text_Reader = nullptr;
int Program_Version_Number = 0;

namespace {
// Position of the last blank between 1 and length - 2, else 0.
size_t Version_Blank(const char *text) {
  size_t length = strlen(text);
  if (length < 3) return 0;
  // A blank at the very end is passed over because nothing follows it, and one at index 0 is not
  // found either. The length test above keeps length - 2 from wrapping.
  for (size_t i = length - 2; i >= 1; --i) {
    if (text[i] == ' ') return i;
  }
  return 0;
}
} // namespace

void Parse_Version_Text(const char *text, int *first, int *second, char *suffix) {
  int a = 0, b = 0;
  char word[5] = "???";
  if (text) {
    size_t blank = Version_Blank(text);
    if (blank > 0) {
      char sep1, sep2;
      sscanf(text + blank + 1, "%d%c%d%c%4s", &a, &sep1, &b, &sep2, word);
    }
  }
  if (first) *first = a;
  if (second) *second = b;
  if (suffix) {
    // Clearing four bytes and copying at most three keeps the suffix terminated, which the strcmp
    // in Compare_Version_Texts needs.
    memset(suffix, 0, 4);
    memcpy(suffix, word, strnlen(word, 3));
  }
}

// The second number outranks the first: "V 1.5.a" counts as newer than "V 9.4.a", since 5 is above
// 4.
int Compare_Version_Texts(const char *a, const char *b) {
  int first_a, second_a, first_b, second_b;
  char suffix_a[4], suffix_b[4];
  Parse_Version_Text(a, &first_a, &second_a, suffix_a);
  Parse_Version_Text(b, &first_b, &second_b, suffix_b);
  if (second_a != second_b) return second_a > second_b ? 1 : -1;
  if (first_a != first_b) return first_a > first_b ? 1 : -1;
  return strcmp(suffix_a, suffix_b);
}

int Get_Program_Version_Number(const char *folder) {
  if (!folder) return Program_Version_Number;
  size_t length = strlen(folder);
  // The block comes zero-filled, so the byte behind the copied folder name already ends the text.
  char *copy = static_cast<char *>(Calloc_Or_Exit(length + 1));
  memcpy(copy, folder, length);
  const char *text = Version_Text_Reader ? Version_Text_Reader(copy) : nullptr;
  if (text) {
    int second = 0;
    // A text without a usable blank sets the version number to 0; only a null text keeps the
    // earlier value. The parse comes before copy is released, so the order also holds for a reader
    // that returns a pointer into it.
    if (Version_Blank(text) > 0) Parse_Version_Text(text, nullptr, &second, nullptr);
    Program_Version_Number = second;
  }
  void *p = copy;
  Mem_Free_Null(&p);
  return Program_Version_Number;
}

int Trace_Enabled = 1;

void Trace_On(void) {
  Trace_Enabled = 1;
}

void Trace_Off(void) {
  Trace_Enabled = 0;
}

int Trace_Printf(const char *format, ...) {
  if (!Trace_Enabled || !format) return 0;
  va_list args;
  va_start(args, format);
  int count = vfprintf(stdout, format, args);
  va_end(args);
  // Flushed each time so that the text is already out if the process ends abnormally soon after.
  fflush(stdout);
  return count;
}

// ---- Computation-time measurement ---------------------------------------

namespace {
// A steady clock is not moved by changes to the system time, so the differences are real elapsed
// time.
typedef std::chrono::steady_clock Clock;
const int TIME_SLOTS = 100;
int Time_Measurement_Active = 0;
int First_Start = 1;
Clock::time_point Time_Start[TIME_SLOTS];
Clock::time_point Time_End[TIME_SLOTS];
} // namespace

// The messages and results go through Trace_Printf, so nothing is shown while the trace is off,
// although the measurement itself still runs.
void Set_Time_Measurement(int on) {
  if (on) {
    Trace_Printf("\n>> Rechenzeitmessung aktiviert\n");
    Time_Measurement_Active = 1;
  } else {
    if (Time_Measurement_Active) Trace_Printf("\n>> Rechenzeitmessung deaktiviert\n");
    Time_Measurement_Active = 0;
  }
}

void Start_Time_Measurement(int slot) {
  if (!Time_Measurement_Active || slot < 0 || slot >= TIME_SLOTS) return;
  if (First_Start) {
    for (int i = 0; i < TIME_SLOTS; ++i) Time_Start[i] = Clock::time_point();
    First_Start = 0;
  }
  Time_Start[slot] = Clock::now();
}

// Needs an earlier Start_Time_Measurement for the same slot; without one the time counts from the
// epoch of the clock. The start is kept, so several stops in a row each show the time since that
// one start.
void Stop_Time_Measurement(int slot, const char *label) {
  if (!Time_Measurement_Active || slot < 0 || slot >= TIME_SLOTS) return;
  Time_End[slot] = Clock::now();
  double seconds = std::chrono::duration<double>(Time_End[slot] - Time_Start[slot]).count();
  if (label) {
    Trace_Printf(">> Rechenzeit %2d: %10.2f sec (%s)\n", slot, seconds, label);
  } else {
    Trace_Printf(">> Rechenzeit %2d: %10.2f sec\n", slot, seconds);
  }
}

// ---- Periodic callbacks --------------------------------------------------

namespace {
// The entries 0 to Sometimes_Count - 1 are in use, the last one on top. The block is null exactly
// while Sometimes_Capacity is 0.
Sometimes_Function *Sometimes_Stack = nullptr;
int Sometimes_Count = 0;
int Sometimes_Capacity = 0;
// May differ from the top of the stack: Suspend_Sometimes_Func sets it to null and leaves the
// stack alone.
Sometimes_Function Sometimes_Installed = nullptr;

// Each change goes through here, so that the remembered function and the one handed to the prop
// sheet stay the same.
void Install_Sometimes(Sometimes_Function function) {
  Sometimes_Installed = function;
  Set_CallSometimesFunc_to_PS(function);
}

// An empty stack gives its block back, so that balanced use leaves no block.
void Release_Empty_Stack(void) {
  if (Sometimes_Count > 0) return;
  void *p = Sometimes_Stack;
  Mem_Free_Null(&p);
  Sometimes_Stack = nullptr;
  Sometimes_Capacity = 0;
}
} // namespace

void Push_Sometimes_Func(Sometimes_Function function) {
  if (Sometimes_Count >= Sometimes_Capacity) {
    size_t old_size = static_cast<size_t>(Sometimes_Capacity) * sizeof(Sometimes_Function);
    // Grows in steps of ten. old_size has to be taken before this line, since it tells the
    // reallocation where the cleared part begins.
    Sometimes_Capacity += 10;
    Sometimes_Stack = static_cast<Sometimes_Function *>(Realloc_Grow_Or_Exit(
        Sometimes_Stack, static_cast<size_t>(Sometimes_Capacity) * sizeof(Sometimes_Function),
        old_size));
  }
  Sometimes_Stack[Sometimes_Count++] = function;
  Install_Sometimes(function);
}

void Pop_Sometimes_Func(void) {
  if (Sometimes_Count > 0) --Sometimes_Count;
  // Hands over the entry below before the stack can be released, because it is read from that
  // block. Popping an empty stack installs null, and a pop during a suspension ends the
  // suspension.
  Install_Sometimes(Sometimes_Count > 0 ? Sometimes_Stack[Sometimes_Count - 1] : nullptr);
  Release_Empty_Stack();
}

void Suspend_Sometimes_Func(void) {
  Install_Sometimes(nullptr);
}

void Resume_Sometimes_Func(void) {
  Install_Sometimes(Sometimes_Count > 0 ? Sometimes_Stack[Sometimes_Count - 1] : nullptr);
}

// Drops all levels at once; the count must be 0 before Release_Empty_Stack, which otherwise
// returns without freeing.
void Clear_Sometimes_Funcs(void) {
  Sometimes_Count = 0;
  Install_Sometimes(nullptr);
  Release_Empty_Stack();
}

Sometimes_Function Get_Installed_Sometimes_Func(void) {
  return Sometimes_Installed;
}

int Get_Sometimes_Count(void) {
  return Sometimes_Count;
}

// ---- Files ---------------------------------------------------------------

namespace {
// Callback for Save_Data_File: 0 when all bytes were written, else 1. An empty text counts as
// success.
int Write_Text(FILE *file, void *context) {
  const std::string *text = static_cast<const std::string *>(context);
  return fwrite(text->data(), 1, text->size(), file) == text->size() ? 0 : 1;
}
} // namespace

// Builds the new content in memory and closes the file before saving. A pattern with a line feed
// can match only where that is its last character, since the search sees one line at a time. The
// file is saved even when nothing was replaced.
int Replace_Text_In_File(const char *path, const char *pattern, const char *replacement) {
  if (!path || !pattern || !replacement || !*pattern) return -1;
  char mapped[4096];
  if (!Map_Zek_Path(path, mapped, sizeof mapped)) return -1;
  FILE *in = Open_Regular_File_For_Reading(mapped);
  if (!in) return -1;
  // Whole lines, however long, so that no occurrence is split.
  std::string result, line;
  const size_t pattern_length = strlen(pattern);
  // c is an int so that a byte of value 255 is not taken for EOF.
  int count = 0, c = 0;
  while (c != EOF) {
    line.clear();
    while ((c = fgetc(in)) != EOF) {
      line += static_cast<char>(c);
      if (c == '\n') break;
    }
    size_t from = 0;
    for (size_t at; (at = line.find(pattern, from, pattern_length)) != std::string::npos;) {
      result.append(line, from, at - from);
      result += replacement;
      // The search goes on behind the match in the old line, so inserted text is not searched
      // again and a replacement containing the pattern cannot loop. "aaa" with the pattern "aa"
      // counts one match.
      from = at + pattern_length;
      ++count;
    }
    result.append(line, from, std::string::npos);
  }
  // A read error also ends the loop with EOF. Without this test a partly read text would be saved
  // over the whole file.
  int failed = ferror(in);
  fclose(in);
  if (failed) return -1;
  if (Save_Data_File(mapped, Write_Text, &result) != 0) return -1;
  return count;
}

// A file that is missing or cannot be examined gives 0, the same as an old one. Equal times give 0
// too, and times are compared in whole seconds.
int Is_File_Newer_Than(const char *path, long long time) {
  if (!path) return 0;
  char mapped[4096];
  struct stat info {};
  if (!Map_Zek_Path(path, mapped, sizeof mapped) || stat(mapped, &info) != 0) return 0;
  long long modified = static_cast<long long>(info.st_mtime);
  return modified >= 0 && time < modified ? 1 : 0;
}

namespace {
int Lorsa_Tested = 0;
int Lorsa_Present = 0;
} // namespace

int Is_Sektan_Lorsa_Available(void) {
  if (Lorsa_Tested) return Lorsa_Present;
  // Set before the checks, so a failure such as a missing EXEC is remembered as not available, and
  // setting EXEC later changes nothing.
  Lorsa_Tested = 1;
  const char *exec = ZekGetEnv("EXEC");
  if (!exec) return Lorsa_Present;
  char path[4096], mapped[4096];
  int n = snprintf(path, sizeof path, "%s\\Sektan\\Lorsa.exe", exec);
  // snprintf returns the length it needed, so a value of the array size or more means the path was
  // cut and must not be tested.
  if (n < 0 || n >= static_cast<int>(sizeof path)) return Lorsa_Present;
  if (Map_Zek_Path(path, mapped, sizeof mapped) && access(mapped, F_OK) == 0) Lorsa_Present = 1;
  return Lorsa_Present;
}
