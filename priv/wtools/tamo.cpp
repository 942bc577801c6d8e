// A text duplicator and a nulling free over the checked allocation, an
// fprintf that does nothing for a missing file, and an allocation layer
// with a zero-filled reserve and a count of the blocks it made.
#include "priv/wtools/tamo.h"

#include <cstdarg>
#include <cstdlib>
#include <cstring>

#include "platform/orvantwin/orvantwin.h"
#include "zeklib/zekalloc.h"

namespace {
const char *const Source = "priv/wtools/tamo";
int Alloc_Reserve = 0;
int Alloc_Count = 0;

[[noreturn]] void Exit_Out_Of_Memory(void) {
  Output_Message_Text("Speicher nicht aussreichend!");
  fflush(nullptr);
  exit(0);
}

// size + reserve, or 0 when that does not fit a size_t.
size_t Total_Size(size_t size) {
  size_t reserve = static_cast<size_t>(Alloc_Reserve);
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

void Set_Alloc_Reserve(int bytes) {
  Alloc_Reserve = bytes < 0 ? 0 : bytes;
}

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
  if (total == 0) return nullptr;
  void *block = Check_Alloc_Or_Exit(Zek_Realloc(Source, __LINE__, "null", nullptr, total));
  memset(block, 0, total);
  ++Alloc_Count;
  return block;
}

void *Realloc_Or_Exit(void *block, size_t size, int clear_all) {
  size_t total = Total_Size(size);
  if (total == 0) {
    // Nothing to keep: a block given is released rather than lost.
    Mem_Free_Null(&block);
    return nullptr;
  }
  void *grown = Check_Alloc_Or_Exit(Zek_Realloc(Source, __LINE__, "null", block, total));
  if (!block) ++Alloc_Count;
  size_t from = clear_all ? 0 : size;
  memset(static_cast<char *>(grown) + from, 0, total - from);
  return grown;
}

void Copy_Double_Array_Alloc(int count, double **block, const double *source) {
  if (!block) return;
  size_t n = count > 0 ? static_cast<size_t>(count) : 0;
  if (n > (static_cast<size_t>(-1) >> 4)) Exit_Out_Of_Memory();
  double *copy = static_cast<double *>(Realloc_Or_Exit(*block, n * sizeof(double), 0));
  if (copy && source && n > 0) memcpy(copy, source, n * sizeof(double));
  *block = copy;
}

char *Copy_Text_Bounded(char *dst, const char *src, size_t size) {
  if (!dst || !src || size == 0) return dst;
  size_t n = strnlen(src, size - 1);
  memcpy(dst, src, n);
  memset(dst + n, 0, size - n);
  return dst;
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
  fflush(stdout);
  return count;
}
