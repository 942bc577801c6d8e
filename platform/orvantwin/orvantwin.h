// platform/orvantwin/ (library orvantwin): our stand-in for the environment's
// GUI and run-time library, the bottom of every program; it knows nothing of
// joints or lists.
//   Without a display: orvantwin.h (identity CurOb_*, print table, message
//   boxes as text), zekenv (the bundled environment, Map_Zek_Path,
//   Zek_Fopen), zekprocess (ZekSpawnv: argument vector, never a shell),
//   zekterminal (texts into the locale's charset), zekstdio, zekmessage,
//   font_metrics* (the fixed text-metric tables of tools/gen_font_metrics).
//   Display (zekgui.h): zekframebuf, zekpx and zekpx_gtext (px drawing and
//   graphic text), zekpx_record.h (the recorder and layout record of the
//   tests), zekpx_layout_check, zekfont/zekglyphs, zekbmp, zekwindow,
//   zekevent, zeksheet (prop sheets, registers, buttons), zekarea, zekfield,
//   zekedit, zekmenu, zekstringlist, zeknumber, zekfiledialog, zeklineal,
//   zekmisc; the back ends behind zekframe.h: zekscript (headless, event
//   script ZEK_EVENT_SCRIPT) and zekx11.
//
// Every px call draws into one frame buffer; the back end shows the changed
// region and delivers input. Prop sheets own their elements, each kind with
// its draw and press operations (zeksheet_int.h); Edit_Prop_Sheet
// dispatches to them until one ends the edit with its code.
//
// Our stand-in for the environment's GUI and run-time library: the part
// that needs no display (environment, identity, print table, message boxes
// in text form, sleep and processes).
#ifndef ORVANTWIN_ORVANTWIN_H
#define ORVANTWIN_ORVANTWIN_H

#include <sys/types.h>

#include <cstdio>

// ---- Print table -------------------------------------------------------
// The program hands the library its own table of C-library file functions;
// every output-list record is written through its fprintf entry.
struct Zek_Stdio_Functions {
  int count; // 18
  FILE *(*fopen_fct)(const char *, const char *);
  int (*fclose_fct)(FILE *);
  size_t (*fread_fct)(void *, size_t, size_t, FILE *);
  size_t (*fwrite_fct)(const void *, size_t, size_t, FILE *);
  int (*ferror_fct)(FILE *);
  int (*fscanf_fct)(FILE *, const char *, ...);
  int (*fprintf_fct)(FILE *, const char *, ...);
  int (*fseek_fct)(FILE *, long, int);
  long (*ftell_fct)(FILE *);
  int (*fsetpos_fct)(FILE *, const fpos_t *);
  int (*fgetpos_fct)(FILE *, fpos_t *);
  char *(*fgets_fct)(char *, int, FILE *);
  int (*fgetc_fct)(FILE *);
  int (*fputs_fct)(const char *, FILE *);
  int (*fputc_fct)(int, FILE *);
  int (*ungetc_fct)(int, FILE *);
  int (*sscanf_fct)(const char *, const char *, ...);
  int (*sprintf_fct)(char *, const char *, ...);
};

// Installs the program's table; returns 1 for a complete table (count 18),
// else 0 and the previous table stays in force.
int ZekSetStdioFctPtr(const Zek_Stdio_Functions *table);
// The table in force: the program's after ZekSetStdioFctPtr, before that a
// plain C-library table of the library's own, never null.
extern const Zek_Stdio_Functions *Zek_STDIO_FCT;

// ---- Environment and user settings -------------------------------------
// Value of an environment variable, or null when it is not set.
const char *ZekGetEnv(const char *name);
// Sets a variable; overwrite 0 keeps an existing value. 1 on success, else 0.
int ZekSetEnv(const char *name, const char *value, int overwrite);

// ---- Program identity --------------------------------------------------
// Application number from the variable ZEK_APPLICATION_NUMBER; when it is
// not set (or no number of 1 to 9999), the number that ends the program's
// name ("scenex_181"); else 153.
int CurOb_Application_Number(void);
// Folder of the running executable, without a final separator.
const char *CurOb_Programpath(void);
// The user's private data folder: DRAM when set, else the program folder.
const char *CurOb_Privat_Datapath(void);
// The environment that comes with the programs (EXEC, DATA and DRAM
// folders): <program folder>/../share/trelix/env, in the build tree and in
// the installed tree alike; resolved when it exists.
const char *Zek_Bundled_Environment(void);

// ---- Paths -------------------------------------------------------------
// Maps a path written the environment's way ("%s\\%s\\VERSION") to this
// system: every backslash becomes '/'. Returns out, or null when the result
// does not fit into size characters (out then holds the empty text).
char *Map_Zek_Path(const char *path, char *out, size_t size);
// fopen of a mapped path.
FILE *Zek_Fopen(const char *path, const char *mode);
// The one opener of files that other processes may have put in place: opens
// path with the open flags (O_CLOEXEC added) and keeps the descriptor only
// when it is a regular file; a FIFO or a device is refused at once, never
// waited on. -1 otherwise, errno ENOENT when nothing stands at the path and
// EINVAL for a folder, a FIFO, a device or another special file.
int Zek_Open_Regular_File(const char *path, int flags, mode_t create_mode);

// ---- Message boxes (text form) -----------------------------------------
// Without a window a box is printed to standard error; in quiet mode (set by
// the start-up code for batch runs) nothing is shown. Questions take the next
// scripted answer, else their preset. A box built with Init_Message bears
// the title that Set_Message_Title gave it since, or none; a box of
// PrintMessage bears none.
void ZekSetQuietMode(int quiet);
int ZekGetQuietMode(void);
void PrintMessage(const char *text);
void Init_Message(void);
void Fill_Message(const char *line);
int Draw_Message(void);
void Show_Message(void);
void Quit_Message(void);
void Set_Message_Title(const char *title);
void Set_Message_Symbol(int symbol, int a, int b, int c);
// Code page of the lines that follow in the box being built: 850 (the
// program's texts, and the default after Init_Message) or 1252; a line of
// code page 1252 is kept as the code page 850 bytes that show it.
void Set_Message_Code_Page(int code_page);
int Answer_is_Yes(int preset);
// Queues an answer for the next question (1 yes, 0 no).
void ZekQueueMessageAnswer(int answer);
// Every box shown so far, lines joined by '\n', boxes by "\n--\n"; for tests.
const char *ZekGetMessageLog(void);
void ZekClearMessageLog(void);

// ---- Sleep and processes -----------------------------------------------
void ZekSleep(int ms);
// Starts program with the null-terminated argument vector, never through a
// shell. Mode 0 waits and returns the exit status (-1 when it could not be
// run); modes 1 and 2 return at once with the process id, or -1.
// A program path ending in ".exe" that does not exist is tried without it.
// The program gets this process's environment; when ZEK_CHILD_EVENT_SCRIPT
// is set, the event script it names becomes the program's ZEK_EVENT_SCRIPT
// (a headless test drives both programs so: Trelix and the scenex it starts).
long ZekSpawnv(int mode, const char *program, const char *const argv[]);
// Starts program like ZekSpawnv mode 0 and waits; its standard output and
// standard error go into output_file (created with mode 0600, truncated, a
// symbolic link not followed). The exit status, or -1 when the file cannot
// be opened or the program cannot be started.
long ZekSpawnv_Output(const char *program, const char *const argv[], const char *output_file);
// 1 when the process has ended (its exit status then goes to status, when
// given), 0 while it runs, -1 for an unknown process.
int CheckZekProcess(long process, int *status);
// Starts program without waiting, like ZekSpawnv mode 1, for a caller that
// watches its end with CheckZekProcess: in a process group of its own, with
// standard input from /dev/null and standard output and standard error into
// an anonymous file of this process (it has no name in any folder), whose
// descriptor (close-on-exec) goes to output, -1 when none could be made (the
// output is then dropped). The process id, or -1 when it cannot be started
// (output -1).
long ZekSpawnv_Watched(const char *program, const char *const argv[], int *output);
// The end of what a watched process wrote (at most size - 1 bytes, the last
// ones), zero-terminated in text; its length.
size_t Read_Zek_Process_Output(int output, char *text, size_t size);
// Ends a started process and what runs in its process group: SIGTERM, and
// SIGKILL to those left after wait_ms; the process is reaped. 1 when it has
// ended (also before), -1 for an unknown process.
int End_Zek_Process(long process, int wait_ms);

// ---- Number formatting ---------------------------------------------------
// The number as text in one of three forms chosen by «flags»:
//   FORMAT_NUMBER_FIXED (0): "%*.*f" with «width» and «decimals»;
//   FORMAT_NUMBER_INTEGER (16): rounded to a whole number, right-aligned in
//     «width» ("%*.0f");
//   FORMAT_NUMBER_COMPACT (882): «decimals» decimals at most, trailing zeros
//     and a trailing point dropped, no padding ("1.35", "1.5", "2").
// Any other flag value gives the fixed form. «reserved» (the callers pass 0,
// 2 or 5) does not change the text. The result lives in one of eight
// rotating buffers of FORMAT_NUMBER_SIZE bytes: valid for the next seven
// calls, longer texts are cut.
enum { FORMAT_NUMBER_FIXED = 0, FORMAT_NUMBER_INTEGER = 16, FORMAT_NUMBER_COMPACT = 882 };
enum { FORMAT_NUMBER_SIZE = 128 };
const char *formatNumber(double value, int flags, int width, int reserved, int decimals);

// ---- Identity of the writing program -----------------------------------
// The object id and six texts that name the running program in the header
// of an export block. The texts are null until set; setting null clears one.
// Set_CurOb_Object_Id and the setters copy (texts cut at 259 characters).
int CurOb_Object_Id(void);
void Set_CurOb_Object_Id(int id);
const char *CurOb_Filername(void);
const char *CurOb_Basicname(void);
const char *CurOb_Suffixname(void);
const char *CurOb_Programname(void);
const char *CurOb_Programstring(void);
const char *CurOb_Versionstring(void);
void Set_CurOb_Filername(const char *text);
void Set_CurOb_Basicname(const char *text);
void Set_CurOb_Suffixname(const char *text);
void Set_CurOb_Programname(const char *text);
void Set_CurOb_Programstring(const char *text);
void Set_CurOb_Versionstring(const char *text);

#endif
