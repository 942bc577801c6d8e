// Texts for the terminal: code page 850 (with the list font's symbol bytes)
// to the character set of the user's LC_CTYPE locale, one table of 256
// forms built per charset, and the writers of the print table.
#include "platform/orvantwin/zekterminal.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/orvantwin/zekfont.h"
#include "platform/orvantwin/zekframe.h"

namespace {

// ---- ASCII forms ---------------------------------------------------------

struct Ascii_Form {
  // A Unicode code point, not a code page 850 byte; the lookup comes after Zek_Glyph_Unicode.
  unsigned short code;
  const char *form;
};

// Every character of code page 850 and of the list font's symbols.
const Ascii_Form Ascii_Forms[] = {
    // Letters of code page 850.
    {0x00C0, "A"},
    {0x00C1, "A"},
    {0x00C2, "A"},
    {0x00C3, "A"},
    {0x00C4, "Ae"},
    {0x00C5, "A"},
    {0x00C6, "AE"},
    {0x00C7, "C"},
    {0x00C8, "E"},
    {0x00C9, "E"},
    {0x00CA, "E"},
    {0x00CB, "E"},
    {0x00CC, "I"},
    {0x00CD, "I"},
    {0x00CE, "I"},
    {0x00CF, "I"},
    {0x00D0, "D"},
    {0x00D1, "N"},
    {0x00D2, "O"},
    {0x00D3, "O"},
    {0x00D4, "O"},
    {0x00D5, "O"},
    {0x00D6, "Oe"},
    {0x00D8, "O"},
    {0x00D9, "U"},
    {0x00DA, "U"},
    {0x00DB, "U"},
    {0x00DC, "Ue"},
    {0x00DD, "Y"},
    {0x00DE, "Th"},
    {0x00DF, "ss"},
    {0x00E0, "a"},
    {0x00E1, "a"},
    {0x00E2, "a"},
    {0x00E3, "a"},
    {0x00E4, "ae"},
    {0x00E5, "a"},
    {0x00E6, "ae"},
    {0x00E7, "c"},
    {0x00E8, "e"},
    {0x00E9, "e"},
    {0x00EA, "e"},
    {0x00EB, "e"},
    {0x00EC, "i"},
    {0x00ED, "i"},
    {0x00EE, "i"},
    {0x00EF, "i"},
    {0x00F0, "d"},
    {0x00F1, "n"},
    {0x00F2, "o"},
    {0x00F3, "o"},
    {0x00F4, "o"},
    {0x00F5, "o"},
    {0x00F6, "oe"},
    {0x00F8, "o"},
    {0x00F9, "u"},
    {0x00FA, "u"},
    {0x00FB, "u"},
    {0x00FC, "ue"},
    {0x00FD, "y"},
    {0x00FE, "th"},
    {0x00FF, "y"},
    {0x0131, "i"},
    {0x0192, "f"},
    // Signs of code page 850.
    {0x00A0, " "},
    {0x00A1, "!"},
    {0x00A2, "c"},
    {0x00A3, "GBP"},
    {0x00A4, "*"},
    {0x00A5, "JPY"},
    {0x00A6, "|"},
    {0x00A7, "S"},
    {0x00A8, "\""},
    {0x00A9, "(C)"},
    {0x00AA, "a"},
    {0x00AB, "<<"},
    {0x00AC, "-"},
    {0x00AD, "-"},
    {0x00AE, "(R)"},
    {0x00AF, "-"},
    {0x00B0, "Grad"},
    {0x00B1, "+/-"},
    {0x00B2, "2"},
    {0x00B3, "3"},
    {0x00B4, "'"},
    {0x00B5, "u"},
    {0x00B6, "P"},
    {0x00B7, "."},
    {0x00B8, ","},
    {0x00B9, "1"},
    {0x00BA, "o"},
    {0x00BB, ">>"},
    {0x00BC, "1/4"},
    {0x00BD, "1/2"},
    {0x00BE, "3/4"},
    {0x00BF, "?"},
    {0x00D7, "x"},
    {0x00F7, ":"},
    {0x2017, "_"},
    // Box drawing and blocks of code page 850.
    {0x2500, "-"},
    {0x2502, "|"},
    {0x250C, "+"},
    {0x2510, "+"},
    {0x2514, "+"},
    {0x2518, "+"},
    {0x251C, "+"},
    {0x2524, "+"},
    {0x252C, "+"},
    {0x2534, "+"},
    {0x253C, "+"},
    {0x2550, "="},
    {0x2551, "|"},
    {0x2554, "+"},
    {0x2557, "+"},
    {0x255A, "+"},
    {0x255D, "+"},
    {0x2560, "+"},
    {0x2563, "+"},
    {0x2566, "+"},
    {0x2569, "+"},
    {0x256C, "+"},
    {0x2580, "#"},
    {0x2584, "#"},
    {0x2588, "#"},
    {0x2591, "#"},
    {0x2592, "#"},
    {0x2593, "#"},
    {0x25A0, "#"},
    // The list font's Greek letters and signs.
    {0x0394, "Delta"},
    {0x03A3, "Sigma"},
    {0x03A6, "Phi"},
    {0x03B1, "alpha"},
    {0x03B2, "beta"},
    {0x03B3, "gamma"},
    {0x03B4, "delta"},
    {0x03B5, "epsilon"},
    {0x03B6, "zeta"},
    {0x03B7, "eta"},
    {0x03B8, "theta"},
    {0x03BB, "lambda"},
    {0x03BC, "mu"},
    {0x03BD, "nu"},
    {0x03BE, "xi"},
    {0x03C0, "pi"},
    {0x03C1, "rho"},
    {0x03C3, "sigma"},
    {0x03C4, "tau"},
    {0x03C6, "phi"},
    {0x03C7, "chi"},
    {0x03C8, "psi"},
    {0x03C9, "omega"},
    {0x03D1, "theta"},
    {0x2030, "o/oo"},
    {0x21D2, "=>"},
    {0x221E, "inf"},
    {0x2225, "||"},
    {0x2248, "~"},
    {0x2264, "<="},
    {0x2265, ">="},
    {0x22A5, "_|_"},
    {0x2300, "d"},
};

// The printable ASCII characters as texts of their own.
char Ascii_Chars[0x80][2];

// ---- Charset tables ------------------------------------------------------

// Code point as UTF-8 (the glyph table stays below U+10000).
std::string Utf8(unsigned int code) {
  // The lead byte carries the top bits, each following byte six more. 0xE4 becomes C3 A4 (0xE4 >>
  // 6 is 3, the low six bits are 0x24), and 0x2264 becomes E2 89 A4.
  std::string s;
  if (code < 0x80) {
    s += static_cast<char>(code);
  } else if (code < 0x800) {
    s += static_cast<char>(0xC0 | (code >> 6));
    s += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    s += static_cast<char>(0xE0 | (code >> 12));
    s += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    s += static_cast<char>(0x80 | (code & 0x3F));
  }
  return s;
}

// One character through iconv, from its state's start; false when the
// codeset lacks it.
bool Iconv_Char(iconv_t cd, const std::string &utf8, std::string *out) {
  // Drops any shift state left by the previous character, also after a failed one, since the same
  // descriptor serves all 256 bytes.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char buffer[32];
  char *in = const_cast<char *>(utf8.data());
  size_t in_left = utf8.size();
  char *to = buffer;
  size_t to_left = sizeof buffer;
  if (iconv(cd, &in, &in_left, &to, &to_left) == static_cast<size_t>(-1) || in_left != 0)
    return false;
  // A stateful codeset returns to its initial state.
  if (iconv(cd, nullptr, nullptr, &to, &to_left) == static_cast<size_t>(-1)) return false;
  // Includes the bytes that lead back to the initial state, so each form stands alone and forms
  // can be joined in any order.
  out->assign(buffer, sizeof buffer - to_left);
  return !out->empty();
}

// The forms of all 256 bytes for one charset, so that converting a text is one lookup per byte.
// kind and codeset record what the forms were built for, and Table_For compares them with the
// request.
struct Charset_Table {
  int ready = 0;
  int kind = ZEK_TERMINAL_ASCII;
  std::string codeset;
  std::string forms[256];
};
Charset_Table Table;

// The forms of every byte for the charset.
void Build_Table(int kind, const char *codeset) {
  Table.kind = kind;
  Table.codeset = codeset ? codeset : "";
  // The value iconv_open returns on failure also serves as "no converter" here. The ASCII kind and
  // a codeset that iconv refuses therefore take the same path to the ASCII forms below.
  iconv_t cd = reinterpret_cast<iconv_t>(-1);
  if (kind == ZEK_TERMINAL_ICONV) cd = iconv_open(Table.codeset.c_str(), "UTF-8");
  for (int b = 0; b < 256; ++b) {
    std::string &form = Table.forms[b];
    const unsigned int code = Zek_Glyph_Unicode(static_cast<unsigned char>(b));
    const char *ascii = Zek_Ascii_Form(code);
    // These tests come before the charset branches, so tab and line end stay single bytes and the
    // other control bytes become '?' for every kind.
    if (b == '\t' || b == '\n') {
      form = static_cast<char>(b);
    } else if (b < 0x20 || b == 0x7F) {
      form = "?";
    } else if (kind == ZEK_TERMINAL_UTF8) {
      form = Utf8(code);
    } else if (cd != reinterpret_cast<iconv_t>(-1) && Iconv_Char(cd, Utf8(code), &form)) {
      // the codeset's own character
    } else {
      // Reached for the ASCII kind, without a converter, or when Iconv_Char failed for this
      // character. A code point without an ASCII form ends as '?'.
      form = ascii ? ascii : "?";
    }
  }
  if (cd != reinterpret_cast<iconv_t>(-1)) iconv_close(cd);
  Table.ready = 1;
}

// Returns the one shared table, rebuilding it when the request differs from what it holds. A later
// call for another charset overwrites the forms behind the same reference, so finish using it
// first. The codeset name counts only for ZEK_TERMINAL_ICONV, because the forms of the other kinds
// do not depend on it.
const Charset_Table &Table_For(int kind, const char *codeset) {
  if (!Table.ready || Table.kind != kind ||
      (kind == ZEK_TERMINAL_ICONV && Table.codeset != (codeset ? codeset : "")))
    Build_Table(kind, codeset);
  return Table;
}

// ---- The terminal's charset ----------------------------------------------

struct Terminal_State {
  int ready = 0;
  int kind = ZEK_TERMINAL_ASCII;
  std::string codeset;
};
// Filled once by Terminal_Charset; later changes of the environment have no effect until
// Zek_Reset_Terminal_Charset clears ready.
Terminal_State Terminal;

// The codeset part of a locale name ("de_DE.UTF-8@euro": "UTF-8").
std::string Codeset_Of_Name(const char *name) {
  const char *dot = name ? strchr(name, '.') : nullptr;
  // A name without a codeset, such as "C" or "de_DE", gives an empty string, which Kind_Of_Codeset
  // treats as ASCII.
  if (!dot) return "";
  std::string codeset(dot + 1);
  const size_t at = codeset.find('@');
  if (at != std::string::npos) codeset.resize(at);
  return codeset;
}

// The locale name LC_CTYPE takes from the environment, as setlocale does.
const char *Ctype_Locale_Name(void) {
  // The order is the precedence: LC_ALL overrides LC_CTYPE, which overrides LANG. A variable that
  // is set but empty is passed over like one that is not set.
  for (const char *variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char *value = getenv(variable);
    if (value && *value) return value;
  }
  return "C";
}

int Kind_Of_Codeset(const std::string &codeset) {
  // The comparison key keeps letters in upper case and digits and drops the rest, so "utf-8" and
  // "UTF8" both give "UTF8", and "ANSI_X3.4-1968" gives "ANSIX341968".
  std::string key;
  for (char c : codeset) {
    if (c >= 'a' && c <= 'z')
      key += static_cast<char>(c - 'a' + 'A');
    else if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
      key += c;
  }
  if (key == "UTF8") return ZEK_TERMINAL_UTF8;
  if (key.empty() || key == "ANSIX341968" || key == "ASCII" || key == "USASCII" || key == "646")
    return ZEK_TERMINAL_ASCII;
  // Opened only to learn whether iconv can convert to this codeset. It gets the name as the locale
  // spells it, not the shortened key. Build_Table opens its own descriptor later.
  iconv_t cd = iconv_open(codeset.c_str(), "UTF-8");
  if (cd == reinterpret_cast<iconv_t>(-1)) return ZEK_TERMINAL_ASCII;
  iconv_close(cd);
  return ZEK_TERMINAL_ICONV;
}

const Terminal_State &Terminal_Charset(void) {
  if (Terminal.ready) return Terminal;
  // A locale object of its own: the process's locale stays as it is.
  locale_t locale = newlocale(LC_CTYPE_MASK, "", static_cast<locale_t>(0));
  if (locale) {
    // Copied into the string before freelocale, since the returned text may belong to the locale
    // object.
    Terminal.codeset = nl_langinfo_l(CODESET, locale);
    freelocale(locale);
  } else {
    Terminal.codeset = Codeset_Of_Name(Ctype_Locale_Name());
  }
  Terminal.kind = Kind_Of_Codeset(Terminal.codeset);
  Terminal.ready = 1;
  return Terminal;
}

// Appends to out without clearing it. The cast to unsigned char matters where char is signed: byte
// 0x84 would otherwise index the table at -124.
void Convert(const Charset_Table &table, const char *text, size_t length, std::string *out) {
  for (size_t i = 0; i < length; ++i) *out += table.forms[static_cast<unsigned char>(text[i])];
}

const Charset_Table &Terminal_Table(void) {
  const Terminal_State &t = Terminal_Charset();
  return Table_For(t.kind, t.codeset.c_str());
}

int Write_All(const std::string &bytes, FILE *stream) {
  // With an item size of 1 fwrite counts bytes, so a short write shows as a smaller number. An
  // empty text writes 0 of 0 bytes and counts as success.
  return fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size() ? 0 : -1;
}

// The next code point of UTF-8 text at *p (the glyph table and code page
// 1252 stay below U+10000), advancing *p.
unsigned int Next_Code_Point(const unsigned char **p) {
  const unsigned char *s = *p;
  unsigned int code = s[0];
  int more = 0;
  // The checks run left to right and a terminating zero fails the continuation test, so a sequence
  // cut short at the end of the text is not read past its zero. Such a lead byte is returned as
  // its own value and *p moves on by one. C3 A4 gives (3 << 6) | 0x24, which is 0xE4, and moves by
  // two.
  if (code >= 0xE0 && (s[1] & 0xC0) == 0x80 && (s[2] & 0xC0) == 0x80) {
    code = ((code & 0x0F) << 12) | ((s[1] & 0x3Fu) << 6) | (s[2] & 0x3Fu);
    more = 2;
  } else if (code >= 0xC0 && (s[1] & 0xC0) == 0x80) {
    code = ((code & 0x1F) << 6) | (s[1] & 0x3Fu);
    more = 1;
  }
  *p = s + 1 + more;
  return code;
}

// The code page 850 byte that shows a character, 0 when there is none.
unsigned char CP850_Byte(unsigned int code) {
  if (code < 0x80) return static_cast<unsigned char>(code);
  // Searches the glyph table backwards, from character to byte; the lowest matching byte from 0x80
  // up wins.
  for (int b = 0x80; b < 0x100; ++b)
    if (Zek_Glyph_Unicode(static_cast<unsigned char>(b)) == code)
      return static_cast<unsigned char>(b);
  return 0;
}

} // namespace

size_t Zek_Convert_CP1252_To_CP850(const char *text, char *out, size_t size) {
  const size_t length = text ? strlen(text) : 0;
  // A code page 1252 character takes at most three bytes in UTF-8 (the euro sign is E2 82 AC); the
  // extra byte is for the terminator.
  std::string utf8(length * 3 + 1, '\0');
  Zek_Frame_Title_UTF8(text ? text : "", &utf8[0], utf8.size());
  size_t used = 0;
  for (const unsigned char *p = reinterpret_cast<const unsigned char *>(utf8.c_str()); *p;) {
    const unsigned char byte = CP850_Byte(Next_Code_Point(&p));
    // used goes on counting when out is full or null, which makes the result the whole length.
    // With size 4 and six characters, three are stored, the terminator goes to out[3] and 6 is
    // returned.
    if (out && used + 1 < size) out[used] = static_cast<char>(byte ? byte : '?');
    ++used;
  }
  if (out && size > 0) out[used < size ? used : size - 1] = '\0';
  return used;
}

const char *Zek_Ascii_Form(unsigned int code) {
  if (code >= 0x20 && code < 0x7F) {
    // Only the first byte is written; the second stays zero from static initialisation and ends
    // the text. Each character has its own slot, so earlier results stay valid after further
    // calls.
    Ascii_Chars[code][0] = static_cast<char>(code);
    return Ascii_Chars[code];
  }
  for (const Ascii_Form &f : Ascii_Forms)
    if (f.code == code) return f.form;
  return nullptr;
}

int Zek_Terminal_Charset(void) {
  return Terminal_Charset().kind;
}

const char *Zek_Terminal_Codeset(void) {
  // Points into the cached state; do not keep it beyond a reset, as the next reading of the locale
  // assigns the string anew.
  return Terminal_Charset().codeset.c_str();
}

void Zek_Reset_Terminal_Charset(void) {
  // Both flags go together: the charset is determined again and the forms are rebuilt on the next
  // use.
  Terminal.ready = 0;
  Table.ready = 0;
}

size_t Zek_Convert_CP850(const char *text, size_t length, int kind, const char *codeset, char *out,
                         size_t size) {
  const Charset_Table &table = Table_For(kind, codeset);
  size_t total = 0, used = 0;
  bool full = false;
  for (size_t i = 0; text && i < length; ++i) {
    const std::string &form = table.forms[static_cast<unsigned char>(text[i])];
    total += form.size();
    // Whole characters only: once one does not fit, nothing more is written.
    if (full || !out || used + form.size() + 1 > size) {
      full = true;
      continue;
    }
    memcpy(out + used, form.data(), form.size());
    used += form.size();
  }
  if (out && size > 0) out[used] = '\0';
  return total;
}

size_t Zek_Terminal_Text(const char *text, size_t length, char *out, size_t size) {
  const Terminal_State &t = Terminal_Charset();
  return Zek_Convert_CP850(text, length, t.kind, t.codeset.c_str(), out, size);
}

int Zek_Terminal_Fputs(const char *text, FILE *stream) {
  if (!text || !stream) return EOF;
  std::string bytes;
  Convert(Terminal_Table(), text, strlen(text), &bytes);
  return Write_All(bytes, stream) == 0 ? 0 : EOF;
}

int Zek_Terminal_Fputc(int c, FILE *stream) {
  if (!stream) return EOF;
  const unsigned char byte = static_cast<unsigned char>(c);
  // The form may be several bytes long, but the result is the single byte passed in, as with
  // fputc.
  return Write_All(Terminal_Table().forms[byte], stream) == 0 ? byte : EOF;
}

// Formats first and converts afterwards, so texts inserted by %s are converted too, and field
// widths and precisions count code page 850 bytes rather than the bytes written.
int Zek_Terminal_Vfprintf(FILE *stream, const char *format, va_list args) {
  if (!stream || !format) return -1;
  va_list copy;
  // The first vsnprintf uses up the copy; args must stay unread for the second pass over a long
  // text.
  va_copy(copy, args);
  char small[512];
  const int n = vsnprintf(small, sizeof small, format, copy);
  va_end(copy);
  if (n < 0) return -1;
  std::string text;
  // n leaves out the terminator: 511 characters still fit in small, 512 need the second pass.
  if (static_cast<size_t>(n) < sizeof small) {
    text.assign(small, n);
  } else {
    // One byte more for the terminator that vsnprintf writes; the resize after it takes that byte
    // off again so that it is not converted.
    text.resize(static_cast<size_t>(n) + 1);
    vsnprintf(&text[0], text.size(), format, args);
    text.resize(n);
  }
  std::string bytes;
  Convert(Terminal_Table(), text.data(), text.size(), &bytes);
  // Returns the formatted length, not the bytes written: a lone ä gives 1 although UTF-8 writes
  // two bytes.
  return Write_All(bytes, stream) == 0 ? n : -1;
}

int Zek_Terminal_Fprintf(FILE *stream, const char *format, ...) {
  va_list args;
  va_start(args, format);
  const int n = Zek_Terminal_Vfprintf(stream, format, args);
  va_end(args);
  return n;
}

int Zek_Stream_Fputs(const char *text, FILE *stream) {
  // The choice goes by the FILE pointer, not by whether the stream is a terminal: redirected
  // standard output is still converted.
  return Zek_Is_Terminal_Stream(stream) ? Zek_Terminal_Fputs(text, stream) : fputs(text, stream);
}

int Zek_Stream_Fputc(int c, FILE *stream) {
  return Zek_Is_Terminal_Stream(stream) ? Zek_Terminal_Fputc(c, stream) : fputc(c, stream);
}

int Zek_Stream_Vfprintf(FILE *stream, const char *format, va_list args) {
  // Just one branch runs, so args is handed on once and needs no copy here.
  return Zek_Is_Terminal_Stream(stream) ? Zek_Terminal_Vfprintf(stream, format, args)
                                        : vfprintf(stream, format, args);
}
