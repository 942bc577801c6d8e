// Texts for the terminal. The program's texts are code page 850 with the
// list font's symbol bytes, as a window shows them; what leaves for
// standard output or standard error is converted to the character set of
// the user's LC_CTYPE locale. Files (the output list, data files, plot
// files) keep their code pages and are never converted.
//
// The character set is the codeset of the locale that LC_ALL, LC_CTYPE or
// LANG names, read once without changing the process's own locale (which
// stays "C", so that numbers, character classes and file-name matching do
// not depend on the user's settings). A locale that is not installed counts
// by the codeset in its name ("de_DE.UTF-8"). Under UTF-8 every byte is the
// character the window draws for it; under the "C"/POSIX locale, or when no
// conversion to the codeset exists, the ASCII form is written ("ae" for ä,
// "ss" for ß, "sigma" for the list font's sigma, "<=" ...); under another
// codeset (ISO-8859-1 ...) through iconv, with the ASCII form of each
// character the codeset lacks. Control bytes other than tab and line end
// become '?' in every charset, so that no text can send the terminal an
// escape sequence. File names and the command's arguments are the system's
// bytes: callers write them beside the converted text, unconverted.
#ifndef ORVANTWIN_ZEKTERMINAL_H
#define ORVANTWIN_ZEKTERMINAL_H

#include <cstdarg>
#include <cstddef>
#include <cstdio>

enum {
  ZEK_TERMINAL_ASCII = 0, // ASCII forms
  ZEK_TERMINAL_UTF8 = 1,  // UTF-8
  ZEK_TERMINAL_ICONV = 2  // another codeset through iconv
};

// The charset of the terminal (ZEK_TERMINAL_*) and its codeset name as the
// C library gives it ("UTF-8", "ANSI_X3.4-1968", ...); read on the first use.
int Zek_Terminal_Charset(void);
const char *Zek_Terminal_Codeset(void);
// Forgets the charset: the next use reads the environment again.
void Zek_Reset_Terminal_Charset(void);

// Converts length bytes of code page 850 text for the terminal into out
// (size bytes with the terminator; null with size 0 only measures), cut
// after the last character that fits whole. Returns the length of the whole
// conversion, as snprintf does.
size_t Zek_Terminal_Text(const char *text, size_t length, char *out, size_t size);
// The same conversion to a given charset: kind ZEK_TERMINAL_*, codeset the
// iconv name for ZEK_TERMINAL_ICONV (a codeset iconv does not know gives
// the ASCII forms).
size_t Zek_Convert_CP850(const char *text, size_t length, int kind, const char *codeset, char *out,
                         size_t size);
// Converts a zero-terminated code page 1252 text into code page 850 bytes
// (with the list font's symbol bytes) in out (size bytes with the
// terminator), each character as the byte that shows it and '?' for one
// that code page 850 lacks. Returns the length of the whole conversion.
size_t Zek_Convert_CP1252_To_CP850(const char *text, char *out, size_t size);
// The ASCII form of a character of the glyph table (Unicode code point), or
// null when it has none.
const char *Zek_Ascii_Form(unsigned int code);

// Standard output and standard error: the streams whose texts are converted.
inline int Zek_Is_Terminal_Stream(FILE *stream) {
  return stream && (stream == stdout || stream == stderr);
}

// Writes code page 850 text converted to the stream. The results are those
// of the C library's functions for the unconverted text: fputs non-negative,
// fputc the byte, fprintf the count of bytes formatted; EOF or -1 on failure.
int Zek_Terminal_Fputs(const char *text, FILE *stream);
int Zek_Terminal_Fputc(int c, FILE *stream);
int Zek_Terminal_Vfprintf(FILE *stream, const char *format, va_list args);
int Zek_Terminal_Fprintf(FILE *stream, const char *format, ...)
    __attribute__((format(printf, 2, 3)));

// The print table's writers: converted for standard output and standard
// error, the plain C library's for every other stream.
int Zek_Stream_Fputs(const char *text, FILE *stream);
int Zek_Stream_Fputc(int c, FILE *stream);
int Zek_Stream_Vfprintf(FILE *stream, const char *format, va_list args);

#endif
