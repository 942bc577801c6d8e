// Texts for the terminal: the charset taken from the locale variables, the
// conversion of code page 850 with the list font's symbols to UTF-8, ASCII
// forms and another codeset, the bounded conversion, and the writers of the
// message boxes and the print table, which leave files as they are.
#include "platform/orvantwin/zekterminal.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/orvantwin.h"

namespace {

// Sets exactly the given locale variables (the others unset) for one
// scope; the charset is read again on entry and on exit.
class Locale_Variables {
public:
  using Variables = std::vector<std::pair<const char *, const char *>>;
  explicit Locale_Variables(const Variables &values) {
    for (const char *name : Names) {
      const char *value = getenv(name);
      saved_.push_back(value ? std::make_pair(true, std::string(value))
                             : std::make_pair(false, std::string()));
      unsetenv(name);
    }
    for (const auto &v : values) setenv(v.first, v.second, 1);
    Zek_Reset_Terminal_Charset();
  }
  ~Locale_Variables() {
    for (size_t i = 0; i < sizeof Names / sizeof Names[0]; ++i) {
      if (saved_[i].first)
        setenv(Names[i], saved_[i].second.c_str(), 1);
      else
        unsetenv(Names[i]);
    }
    Zek_Reset_Terminal_Charset();
  }

private:
  static constexpr const char *Names[] = {"LC_ALL", "LC_CTYPE", "LANG", "LC_NUMERIC",
                                          "LC_MESSAGES"};
  std::vector<std::pair<bool, std::string>> saved_;
};

std::string Convert(const std::string &cp850, int kind, const char *codeset = "") {
  const size_t n = Zek_Convert_CP850(cp850.data(), cp850.size(), kind, codeset, nullptr, 0);
  std::string out(n + 1, '\0');
  EXPECT_EQ(Zek_Convert_CP850(cp850.data(), cp850.size(), kind, codeset, &out[0], out.size()), n);
  out.resize(n);
  return out;
}

std::string Terminal(const std::string &cp850) {
  const size_t n = Zek_Terminal_Text(cp850.data(), cp850.size(), nullptr, 0);
  std::string out(n + 1, '\0');
  Zek_Terminal_Text(cp850.data(), cp850.size(), &out[0], out.size());
  out.resize(n);
  return out;
}

// A message with the umlauts, ß, the list font's sigma (0xCC), less-or-equal
// (0xF3) and per mille (0x89), a tab, a line end and an escape byte.
const std::string Message = "Größe: Über Maß\t\xCC \xF3 5\x89\n\x1B[2J";

} // namespace

// Only LC_ALL, LC_CTYPE and LANG (in that order) decide; a locale that is
// not installed counts by the codeset of its name. The terminal's text of
// "ö" shows the charset taken.
TEST(ZekTerminalTest, CharsetFromTheLocaleVariables) {
  const std::string utf8 = "\xC3\xB6", ascii = "oe", latin1 = "\xF6";
  const struct {
    Locale_Variables::Variables variables;
    int kind;
    const std::string &o_umlaut;
  } cases[] = {
      {{}, ZEK_TERMINAL_ASCII, ascii},
      {{{"LANG", "C"}}, ZEK_TERMINAL_ASCII, ascii},
      {{{"LANG", "POSIX"}}, ZEK_TERMINAL_ASCII, ascii},
      {{{"LANG", "C.UTF-8"}}, ZEK_TERMINAL_UTF8, utf8},
      {{{"LANG", "de_DE.UTF-8"}}, ZEK_TERMINAL_UTF8, utf8},
      {{{"LANG", "xx_YY.utf8@euro"}}, ZEK_TERMINAL_UTF8, utf8},
      {{{"LANG", "xx_YY.ISO-8859-1"}}, ZEK_TERMINAL_ICONV, latin1},
      {{{"LANG", "xx_YY"}}, ZEK_TERMINAL_ASCII, ascii},
      {{{"LANG", "xx_YY.NO-SUCH-CODESET"}}, ZEK_TERMINAL_ASCII, ascii},
      {{{"LC_ALL", "C"}, {"LANG", "C.UTF-8"}}, ZEK_TERMINAL_ASCII, ascii},
      {{{"LC_CTYPE", "C.UTF-8"}, {"LANG", "C"}}, ZEK_TERMINAL_UTF8, utf8},
      {{{"LC_ALL", "C.UTF-8"}, {"LC_CTYPE", "C"}}, ZEK_TERMINAL_UTF8, utf8},
      {{{"LC_NUMERIC", "C.UTF-8"}, {"LC_MESSAGES", "C.UTF-8"}}, ZEK_TERMINAL_ASCII, ascii},
  };
  for (const auto &c : cases) {
    std::string shown;
    for (const auto &v : c.variables) shown += std::string(v.first) + "=" + v.second + " ";
    SCOPED_TRACE(shown);
    Locale_Variables scope(c.variables);
    EXPECT_EQ(Zek_Terminal_Charset(), c.kind) << Zek_Terminal_Codeset();
    EXPECT_EQ(Terminal("\x94"), c.o_umlaut);
  }
  Locale_Variables scope(Locale_Variables::Variables{{"LANG", "xx_YY.ISO-8859-1"}});
  EXPECT_STREQ(Zek_Terminal_Codeset(), "ISO-8859-1");
}

// The process keeps the "C" locale: numbers and character classes do not
// follow the user's settings.
TEST(ZekTerminalTest, ProcessLocaleStaysC) {
  setlocale(LC_ALL, "C");
  Locale_Variables scope(Locale_Variables::Variables{{"LC_ALL", "C.UTF-8"}});
  ASSERT_EQ(Zek_Terminal_Charset(), ZEK_TERMINAL_UTF8);
  EXPECT_STREQ(setlocale(LC_CTYPE, nullptr), "C");
  char number[16];
  snprintf(number, sizeof number, "%.2f", 1.5);
  EXPECT_STREQ(number, "1.50");
}

TEST(ZekTerminalTest, CodePage850AndListFontSymbolsConverted) {
  const struct {
    int kind;
    const char *codeset;
    std::string expected;
  } cases[] = {
      {ZEK_TERMINAL_UTF8, "", u8"Größe: Über Maß\tσ ≤ 5‰\n?[2J"},
      {ZEK_TERMINAL_ASCII, "", "Groesse: Ueber Mass\tsigma <= 5o/oo\n?[2J"},
      // Latin-1 has the letters, not the symbols.
      {ZEK_TERMINAL_ICONV, "ISO-8859-1",
       "Gr\xF6\xDF"
       "e: \xDC"
       "ber Ma\xDF\tsigma <= 5o/oo\n?[2J"},
      // A codeset iconv does not know gives the ASCII forms.
      {ZEK_TERMINAL_ICONV, "NO-SUCH-CODESET", "Groesse: Ueber Mass\tsigma <= 5o/oo\n?[2J"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.codeset);
    EXPECT_EQ(Convert(Message, c.kind, c.codeset), c.expected);
  }
  // The other Greek letters of the list font, and the bytes whose list-font
  // symbol replaces the code page's character (0xA3 is Delta, not ú).
  const std::string greek = u8"αβτΔλ≥"; // outside the macro, whose text is code page 850
  EXPECT_EQ(Convert("\xBA\xBB\xD6\xA3\xC5\xF2", ZEK_TERMINAL_UTF8), greek);
  EXPECT_EQ(Convert("\xBA\xBB\xD6\xA3\xC5\xF2", ZEK_TERMINAL_ASCII), "alphabetatauDeltalambda>=");
}

// Every byte of text has a printable ASCII form; control bytes but tab and
// line end become '?'.
TEST(ZekTerminalTest, EveryByteHasAnAsciiForm) {
  for (int b = 1; b < 256; ++b) {
    SCOPED_TRACE(b);
    const std::string form = Convert(std::string(1, static_cast<char>(b)), ZEK_TERMINAL_ASCII);
    ASSERT_FALSE(form.empty());
    for (char c : form) {
      if (b != '\t' && b != '\n') {
        EXPECT_TRUE(c >= 0x20 && c < 0x7F) << form;
      }
    }
    if ((b < 0x20 && b != '\t' && b != '\n') || b == 0x7F) {
      EXPECT_EQ(form, "?");
    } else if (b < 0x80) {
      EXPECT_EQ(form, std::string(1, static_cast<char>(b)));
    } else if (b != 0xA8) {
      // Only the inverted question mark stands for a question mark.
      EXPECT_NE(form, "?");
    }
  }
  EXPECT_EQ(Zek_Ascii_Form(0x4E00), nullptr);
}

// A buffer too small takes the whole characters that fit and is always
// terminated; nothing beyond its size is written.
TEST(ZekTerminalTest, BoundedConversionNeverOverruns) {
  for (int kind : {ZEK_TERMINAL_UTF8, ZEK_TERMINAL_ASCII}) {
    const std::string full = Convert(Message, kind);
    // The ends of the characters in the full conversion.
    std::vector<size_t> ends = {0};
    for (char c : Message) ends.push_back(ends.back() + Convert(std::string(1, c), kind).size());
    ASSERT_EQ(ends.back(), full.size());
    for (size_t size = 0; size <= full.size() + 2; ++size) {
      SCOPED_TRACE(std::to_string(kind) + " size " + std::to_string(size));
      std::string buffer(size + 16, '\x55');
      const size_t n =
          Zek_Convert_CP850(Message.data(), Message.size(), kind, "", &buffer[0], size);
      EXPECT_EQ(n, full.size());
      for (size_t i = size; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], '\x55') << i;
      if (size == 0) continue;
      const size_t used = strlen(buffer.c_str());
      ASSERT_LT(used, size);
      size_t fits = 0;
      for (size_t e : ends)
        if (e < size) fits = e;
      EXPECT_EQ(used, fits);
      EXPECT_EQ(buffer.substr(0, used), full.substr(0, used));
    }
  }
}

// Message boxes without a window and the print table's writers for the
// terminal streams convert; a file gets the code page's bytes.
TEST(ZekTerminalTest, MessageBoxesAndPrintTableConvertOnlyTheTerminal) {
  const int quiet = ZekGetQuietMode();
  ZekSetQuietMode(0);
  for (const char *locale : {"C.UTF-8", "C"}) {
    SCOPED_TRACE(locale);
    Locale_Variables scope(Locale_Variables::Variables{{"LANG", locale}});
    const bool utf8 = strcmp(locale, "C") != 0;
    testing::internal::CaptureStderr();
    Init_Message();
    Set_Message_Title("Lesefehler für Träger");
    Fill_Message("Die Daten können nicht gelesen werden!");
    Fill_Message("\xCC \xF3 \xF2");
    Draw_Message();
    Init_Message();
    Zek_STDIO_FCT->fprintf_fct(stderr, "%s %d\n", "Maß", 3);
    Zek_STDIO_FCT->fputs_fct("Öl\n", stderr);
    Zek_STDIO_FCT->fputc_fct('\x81', stderr);
    const std::string shown = testing::internal::GetCapturedStderr();
    const std::string expected =
        utf8 ? u8"[Lesefehler für Träger]\nDie Daten können nicht gelesen werden!\nσ ≤ ≥\nMaß "
               u8"3\nÖl\nü"
             : "[Lesefehler fuer Traeger]\nDie Daten koennen nicht gelesen werden!\n"
               "sigma <= >=\nMass 3\nOel\nue";
    EXPECT_EQ(shown, expected);
    // The log of the boxes keeps the program's bytes.
    EXPECT_NE(std::string(ZekGetMessageLog()).find("Die Daten können"), std::string::npos);

    FILE *file = tmpfile();
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Zek_STDIO_FCT->fprintf_fct(file, "%s %d\n", "Maß", 3), 6);
    Zek_STDIO_FCT->fputs_fct("Öl\n", file);
    Zek_STDIO_FCT->fputc_fct('\x81', file);
    EXPECT_EQ(Stream_Bytes(file), "Ma\xE1 3\n\x99l\n\x81");
    fclose(file);
  }
  ZekClearMessageLog();
  ZekSetQuietMode(quiet);
}
