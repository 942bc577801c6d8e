// priv/wtools/ (library wtools): private tools over zeklib and orvantgrft.
//   tamo       small helpers over the checked allocation (this header)
//   sorting    index sorts with a tolerance
//   polygon*   the polygon geometry, one header polygon.h
//   woliplot*  the drawing layer of lists and plot files (woliplot.h): texts,
//              symbols, shapes, labels, dimensions, fasteners, diagrams,
//              arrows, loads, the plot file and the layer's state
//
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
// As Realloc_Or_Exit, but clears from byte old_size to the end (the grown
// part and the reserve).
void *Realloc_Grow_Or_Exit(void *block, size_t size, size_t old_size);
// One block holding rows row pointers followed by rows x cols doubles (plus
// the reserve); the row pointers are set, the doubles are not cleared.
// rows or cols 0 or less give null (a block given is released).
double **Alloc_Double_Matrix(double **block, int rows, int cols);
// Reallocates *block to count doubles (plus the reserve) and copies source.
void Copy_Double_Array_Alloc(int count, double **block, const double *source);

// At most size - 1 characters of src, the rest of dst zero; returns dst.
char *Copy_Text_Bounded(char *dst, const char *src, size_t size);
// Exactly width characters, src cut or padded with blanks, and the
// terminator; dst holds width + 1 bytes. Returns dst.
char *Copy_Text_Padded(char *dst, const char *src, int width);
// Blanks at the end become zero bytes; line feeds and zero bytes there are
// passed over, the first other character stops.
void Cut_Trailing_Blanks(char *text);
// The German enumeration of the list ("1 bis 3, 7 und 8"): the last value
// always stands alone. A buffer of this library, valid until the next call;
// the empty text for no values.
const char *Format_Int_List(int count, const int *values);
// Decimal digits of n; 1 for 0 to 9 and for negative values.
int Count_Decimal_Digits(long long n);

// ---- Number words (German) -------------------------------------------
// Each result lives in a buffer of its own routine until that runs again.
// "keiner", "einer", "zwei" .. "neun" for 0 to 9, else the digits.
const char *Number_Word_German(int n);
// 1 is "eins" with final set, else "ein"; outside 1 to 19 "-Fehler-".
const char *Number_Word_Below_20(int n, int final);
// The tens word of n / 10 from 2 to 9, else "-Fehler-".
const char *Tens_Word(int n);
const char *Number_Word_Below_100(int n, int final);
const char *Number_Word_Below_1000(int n, int final);
const char *Number_Word_Below_Million(long long n);
const char *Number_Word_Below_Milliarde(long long n);
const char *Number_Word_Full(long long n);
// One word with a capital first letter ("Einundzwanzig"); 0 is "Null", and
// from 4294967286 on "Zahl zu gross".
const char *Number_To_German_Words(unsigned long long n);

// ---- Version texts ("V 2.5.b") -----------------------------------------
// The two numbers and the first three characters of the suffix word (four
// zero-padded bytes) behind the last blank; defaults 0, 0, "???". Null
// outputs are skipped.
void Parse_Version_Text(const char *text, int *first, int *second, char *suffix);
// 1 when a is newer, -1 when b is newer (second numbers first, then first
// numbers), else the strcmp of the suffixes.
int Compare_Version_Texts(const char *a, const char *b);
// Reads the VERSION text of a program folder (the program installs the
// reader of the national-annex library; without one there is none).
typedef const char *(*Version_Text_Reader_Hook)(const char *folder);
extern Version_Text_Reader_Hook Version_Text_Reader;
extern int Program_Version_Number;
// The second number of the folder's VERSION text; the earlier value when
// there is no VERSION text.
int Get_Program_Version_Number(const char *folder);

// Messages of this layer go out through the program's message output
// (installed by the screen layer); without it they go to the message box.
typedef void (*Message_Output_Hook)(const char *text);
extern Message_Output_Hook Message_Output;
void Output_Message_Text(const char *text);

// ---- Trace channel on standard output ------------------------------------
// On at start.
extern int Trace_Enabled;
void Trace_On(void);
void Trace_Off(void);
// While the trace is on: the formatted text on standard output, flushed;
// the number of characters printed. Otherwise nothing and 0.
int Trace_Printf(const char *format, ...) __attribute__((format(printf, 1, 2)));

// ---- Computation-time measurement on the trace channel -----------------
void Set_Time_Measurement(int on);
// Slots 0 to 99; nothing while the measurement is off.
void Start_Time_Measurement(int slot);
void Stop_Time_Measurement(int slot, const char *label);

// ---- Periodic callbacks of the running prop sheet ----------------------
typedef int (*Sometimes_Function)(void);
void Push_Sometimes_Func(Sometimes_Function function);
void Pop_Sometimes_Func(void);
void Suspend_Sometimes_Func(void);
void Resume_Sometimes_Func(void);
void Clear_Sometimes_Funcs(void);
// What this library handed to the prop sheet last, and the stack depth.
Sometimes_Function Get_Installed_Sometimes_Func(void);
int Get_Sometimes_Count(void);

// ---- Files -------------------------------------------------------------
// Replaces every occurrence of pattern in each line of the file and saves
// it whole (a failed save keeps the old file). The number of replacements,
// or -1 for a missing argument, an empty pattern, a file that cannot be read
// or a failed save.
int Replace_Text_In_File(const char *path, const char *pattern, const char *replacement);
// 1 when the file's modification time is later than time, else 0.
int Is_File_Newer_Than(const char *path, long long time);
// 1 when EXEC\Sektan\Lorsa.exe exists; tested once, then remembered.
int Is_Sektan_Lorsa_Available(void);

#endif
