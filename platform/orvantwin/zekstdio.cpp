// The print table: the library keeps a plain C-library table of its own
// until the program installs its table. Texts for standard output and
// standard error are converted to the terminal's charset.
#include <cstdarg>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekterminal.h"

namespace {

int Lib_Fscanf(FILE *file, const char *format, ...) {
  va_list args;
  va_start(args, format);
  int n = vfscanf(file, format, args);
  va_end(args);
  return n;
}

int Lib_Fprintf(FILE *file, const char *format, ...) {
  va_list args;
  va_start(args, format);
  int n = Zek_Stream_Vfprintf(file, format, args);
  va_end(args);
  return n;
}

int Lib_Sscanf(const char *text, const char *format, ...) {
  va_list args;
  va_start(args, format);
  int n = vsscanf(text, format, args);
  va_end(args);
  return n;
}

int Lib_Sprintf(char *buffer, const char *format, ...) {
  va_list args;
  va_start(args, format);
  int n = vsprintf(buffer, format, args);
  va_end(args);
  return n;
}

const Zek_Stdio_Functions Library_Stdio_Table = {
    18,     fopen,      fclose,     fread,   fwrite, ferror, Lib_Fscanf,       Lib_Fprintf,
    fseek,  ftell,      fsetpos,    fgetpos, fgets,  fgetc,  Zek_Stream_Fputs, Zek_Stream_Fputc,
    ungetc, Lib_Sscanf, Lib_Sprintf};

} // namespace

const Zek_Stdio_Functions *Zek_STDIO_FCT = &Library_Stdio_Table;

int ZekSetStdioFctPtr(const Zek_Stdio_Functions *table) {
  if (!table || table->count != 18) return 0;
  Zek_STDIO_FCT = table;
  return 1;
}
