// Small helpers over the checked allocation, and an fprintf that ignores a
// missing file (the graphic records are written with it).
#ifndef WTOOLS_TAMO_H
#define WTOOLS_TAMO_H

#include <cstddef>
#include <cstdio>

char *Mem_Strdup(const char *text);
void Mem_Free_Null(void **pointer);
int Fprintf_Checked(FILE *file, const char *format, ...) __attribute__((format(printf, 2, 3)));

// ---- Allocation with a zero-filled reserve and a live-block count ------
// Exhausted memory ends the process after the message
// "Speicher nicht aussreichend!".
void Set_Alloc_Reserve(int bytes);
void Reset_Alloc_Count(void);
int Get_Alloc_Count(void);
void *Check_Alloc_Or_Exit(void *pointer);
// size + reserve bytes, all zero; null for 0 bytes.
void *Calloc_Or_Exit(size_t size);
// clear_all 0 clears only the reserve tail behind size.
void *Realloc_Or_Exit(void *block, size_t size, int clear_all);
// Reallocates *block to count doubles (plus the reserve) and copies source.
void Copy_Double_Array_Alloc(int count, double **block, const double *source);

// At most size - 1 characters of src, the rest of dst zero; returns dst.
char *Copy_Text_Bounded(char *dst, const char *src, size_t size);

// Messages of this layer go out through the program's message output
// (installed by the screen layer); without it they go to the message box.
typedef void (*Message_Output_Hook)(const char *text);
extern Message_Output_Hook Message_Output;
void Output_Message_Text(const char *text);

#endif

// ---- Trace channel on standard output ------------------------------------
// On at start.
extern int Trace_Enabled;
void Trace_On(void);
void Trace_Off(void);
// While the trace is on: the formatted text on standard output, flushed;
// the number of characters printed. Otherwise nothing and 0.
int Trace_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));
