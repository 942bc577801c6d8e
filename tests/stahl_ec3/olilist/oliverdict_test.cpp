// Verdicts, colour markup, relation signs, error lines, the data-version
// check and the text utilities for names.
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "common/test_util.h"
#include "nad/nad_standards.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/olilist/olitext.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "zeklib/zekmode.h"

namespace {

// Expected bytes are written as escapes so that the code page is checked too.
#define RED "\xCE{C 1 230 0 0}"
#define BLUE "\xCE{C 1 40 140 255}"
#define VIOLET "\xCE{C 1 165 75 165}"
#define GREY "\xCE{C 1 110 110 110}"
#define OFF "\xCE{C 768}"
// Escapes are converted before neighbouring literals are joined, so in EMPH "Der ..." the 'D',
// itself a hex digit, cannot lengthen the \x48 in front of it. Written inside one literal, the two
// would run together.
#define EMPH "\xCE\x48" // emphasis, 0xCE then 'H'

// Head of the first text block of a fresh document with default properties.
const char BLOCK_HEAD[] = "\n#SHOWPARA\n0x0\n4\n-1\n";

// The functions under test read and change process-wide variables, so the fixture brings these to
// a neutral state before and after each test. Refresh_Mode gets back the value it had before; the
// prefix, the pending flag, the message log and the writer are simply cleared.
class Oliverdict : public ::testing::Test {
protected:
  void SetUp() override {
    Line_Prefix[0] = '\0';
    EC3_Condition_Pending = 0;
    saved_refresh = Refresh_Mode;
    // A set Refresh_Mode suppresses the messages of Check_Data_Version, so the tests that expect a
    // message need 0 here.
    Refresh_Mode = 0;
    ZekClearMessageLog();
    Reset_OLI_Writer_State();
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh;
    Line_Prefix[0] = '\0';
    EC3_Condition_Pending = 0;
    ZekClearMessageLog();
    Reset_OLI_Writer_State();
  }
  // What the writer puts into a fresh document; the writer's result goes to
  // result.
  std::string Written(const std::function<int(FILE *)> &write, int *result = nullptr) {
    // The writer remembers across calls whether a text block has begun. Without this reset a
    // second call within one test would not start with BLOCK_HEAD, and the loops below that expect
    // the head in each case would fail.
    Reset_OLI_Writer_State();
    FILE *stream = tmpfile();
    EXPECT_NE(stream, nullptr);
    // An ASSERT macro returns without a value and does not compile in a function that returns a
    // string. The failure is therefore recorded with EXPECT and the function left by hand.
    if (!stream) return "";
    int r = write(stream);
    if (result) *result = r;
    // The temporary file disappears when it is closed, so its bytes are copied out first.
    std::string bytes = Stream_Bytes(stream);
    fclose(stream);
    return bytes;
  }
  int saved_refresh = 0;
};

// The verdicts differ in more than their colour: Verdict_Ok carries the emphasis escape, while
// Verdict_Ok_Violet, Verdict_Proof_Ok and Verdict_EC3_Condition have none. Each coloured text ends
// with OFF, so that the colour does not run on into what follows.
TEST_F(Oliverdict, MarkupAndVerdictBytes) {
  struct Case {
    const char *name;
    const char *(*text)(void);
    const char *expected;
  };
  const Case cases[] = {
      {"Markup_Grey_On", Markup_Grey_On, GREY},
      {"Markup_Violet_On", Markup_Violet_On, VIOLET},
      {"Markup_Blue_On", Markup_Blue_On, BLUE},
      {"Markup_Red_On", Markup_Red_On, RED},
      {"Markup_Color_Off", Markup_Color_Off, OFF},
      {"Verdict_Ok", Verdict_Ok, BLUE EMPH "ok" OFF},
      {"Verdict_Not_Ok", Verdict_Not_Ok, RED EMPH "nicht ok !!" OFF},
      {"Verdict_EC3_Condition", Verdict_EC3_Condition, VIOLET "EC 3-Bedingung !!" OFF},
      {"Verdict_Red_Mark", Verdict_Red_Mark, RED EMPH "!!" OFF},
      {"Verdict_Violet_Mark", Verdict_Violet_Mark, VIOLET EMPH "!!" OFF},
      {"Verdict_Ok_Violet", Verdict_Ok_Violet, VIOLET "ok" OFF},
      {"Verdict_Proof_Ok", Verdict_Proof_Ok, BLUE "Nachweis erbracht" OFF},
      {"Verdict_Capacity_Not_Assured", Verdict_Capacity_Not_Assured,
       RED "Tragf\x84higkeit nicht gew\x84hrleistet !!" OFF},
  };
  // A mismatch does not end the loop; the name in the message tells which entry of the table
  // failed.
  for (const Case &c : cases) EXPECT_EQ(Show_Bytes(c.text()), Show_Bytes(c.expected)) << c.name;
  EXPECT_EQ(Show_Bytes(Mult_Dot), Show_Bytes("\xCE/.\xCEr"));
}

// The red form adds the emphasis and a closing " !!" to the text, the violet and grey forms add
// nothing but their colour.
TEST_F(Oliverdict, MarkedTextsAndTheirLimit) {
  EXPECT_EQ(Show_Bytes(Mark_Text_Red("Zug")), Show_Bytes(RED EMPH "Zug !!" OFF));
  EXPECT_EQ(Show_Bytes(Mark_Text_Violet("Zug")), Show_Bytes(VIOLET "Zug" OFF));
  EXPECT_EQ(Show_Bytes(Mark_Text_Grey("Zug")), Show_Bytes(GREY "Zug" OFF));

  // 200 characters is the longest text that is still marked. The limit counts the text alone,
  // without the markup bytes around it.
  const std::string at_limit(200, 'a');
  const std::string over_limit(201, 'a');
  EXPECT_EQ(std::string(Mark_Text_Red(at_limit.c_str())), RED EMPH + at_limit + " !!" OFF);
  EXPECT_EQ(std::string(Mark_Text_Violet(at_limit.c_str())), VIOLET + at_limit + OFF);
  EXPECT_EQ(std::string(Mark_Text_Grey(at_limit.c_str())), GREY + at_limit + OFF);
  // From 201 characters on the text is neither cut nor passed through. All three functions return
  // the red "nicht ok !!" instead, so an overlong violet or grey text changes its colour as well.
  const std::string not_ok = RED EMPH "nicht ok !!" OFF;
  EXPECT_EQ(Mark_Text_Red(over_limit.c_str()), not_ok);
  EXPECT_EQ(Mark_Text_Violet(over_limit.c_str()), not_ok);
  EXPECT_EQ(Mark_Text_Grey(over_limit.c_str()), not_ok);
}

// Equality is tested before the direction. Beyond the tolerance the side that breaks the limit is
// shown in red with emphasis, and the permitted side is a plain sign: 2.502 is red against the
// upper limit 2.5 but a plain ">" against the lower one.
TEST_F(Oliverdict, RelationSignsWithTolerance) {
  const std::string exceeded = RED EMPH ">\xCEr" OFF;
  const std::string undershot = RED EMPH "<\xCEr" OFF;
  struct Case {
    double value;
    const char *upper;
    const char *lower;
  };
  // The tolerance is absolute. A relative thousandth of 2.5 would be 0.0025, and 2.502 and 2.498
  // would then count as equal. The c_str() pointers in the table stay valid because both strings
  // outlive it.
  const Case cases[] = {
      {2.5 + 0.0005, "=", "="}, // within a thousandth both ways
      {2.5 - 0.0005, "=", "="},
      {2.5 + 0.002, exceeded.c_str(), ">"},
      {2.5 - 0.002, "<", undershot.c_str()},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(Show_Bytes(Relation_Sign_Upper_Limit(c.value, 2.5)), Show_Bytes(c.upper)) << c.value;
    EXPECT_EQ(Show_Bytes(Relation_Sign_Lower_Limit(c.value, 2.5)), Show_Bytes(c.lower)) << c.value;
  }
}

// A null and an empty detail both give the short form of a line. A detail is joined differently by
// each writer: ", s. " before the reference of a failed proof, a blank before the detail of an
// error, and the name with ": " in front of a calculation that was not done.
TEST_F(Oliverdict, ErrorAndNoteLines) {
  struct Case {
    const char *name;
    std::function<int(FILE *)> write;
    std::string line;
  };
  const Case cases[] = {
      {"proof failed", [](FILE *f) { return Print_Proof_Failed(f, ""); },
       EMPH "Der Nachweis konnte nicht erbracht werden " RED EMPH "!!" OFF},
      {"proof failed with reference", [](FILE *f) { return Print_Proof_Failed(f, "Gl. (6.2)"); },
       EMPH "Der Nachweis konnte nicht erbracht werden, s. Gl. (6.2) " RED EMPH "!!" OFF},
      {"calculation error", [](FILE *f) { return Print_Calculation_Error(f, nullptr); },
       EMPH RED "Fehler bei der Berechnung" OFF " " RED EMPH "!!" OFF},
      {"calculation error with detail",
       [](FILE *f) { return Print_Calculation_Error(f, "Schraube 2"); },
       EMPH RED "Fehler bei der Berechnung Schraube 2" OFF " " RED EMPH "!!" OFF},
      {"data check error", [](FILE *f) { return Print_Data_Check_Error(f, ""); },
       EMPH RED "Fehler beim Datencheck" OFF " " RED EMPH "!!" OFF},
      {"data check error with detail", [](FILE *f) { return Print_Data_Check_Error(f, "Blech"); },
       EMPH RED "Fehler beim Datencheck Blech" OFF " " RED EMPH "!!" OFF},
      {"failure", [](FILE *f) { return Print_Failure_Message(f, "Abstand zu klein"); },
       RED "Abstand zu klein" OFF " " RED EMPH "!!" OFF},
      {"not done", [](FILE *f) { return Print_Calculation_Not_Done(f, nullptr); },
       "Berechnung nicht durchgef\x81hrt " VIOLET EMPH "!!" OFF},
      {"not done with name", [](FILE *f) { return Print_Calculation_Not_Done(f, "Stirnplatte"); },
       "Stirnplatte: Berechnung nicht durchgef\x81hrt " VIOLET EMPH "!!" OFF},
      {"note", [](FILE *f) { return Print_Note_Message(f, "Nur Zug"); }, VIOLET "Nur Zug !" OFF},
  };
  for (const Case &c : cases) {
    // A starting value other than 0 makes sure that the 0 checked below came from the writer.
    int result = -9;
    std::string bytes = Written(c.write, &result);
    // Each line is led by one blank, which is not part of the message. The parentheses make " " +
    // c.line a std::string first, to which the character array can then be added.
    EXPECT_EQ(Show_Bytes(bytes), Show_Bytes(BLOCK_HEAD + (" " + c.line) + "\n")) << c.name;
    EXPECT_EQ(result, 0) << c.name;
  }

  // The line prefix leads every line.
  strcpy(Line_Prefix, "> ");
  // The prefix follows the leading blank and comes before the name.
  EXPECT_EQ(Show_Bytes(Written([](FILE *f) { return Print_Calculation_Not_Done(f, "K"); })),
            Show_Bytes(std::string(BLOCK_HEAD) +
                       " > K: Berechnung nicht durchgef\x81hrt " VIOLET EMPH "!!" OFF "\n"));
  // Here it stands before the emphasis and colour escapes, so the prefix itself is not coloured.
  EXPECT_EQ(Show_Bytes(Written([](FILE *f) { return Print_Data_Check_Error(f, nullptr); })),
            Show_Bytes(std::string(BLOCK_HEAD) + " > " EMPH RED "Fehler beim Datencheck" OFF
                                                 " " RED EMPH "!!" OFF "\n"));
}

TEST_F(Oliverdict, LinesWithoutStreamWriteNothing) {
  // The flag is set so that the condition note has something to write and its null stream is
  // really put to the test.
  EC3_Condition_Pending = 1;
  EXPECT_EQ(Print_Proof_Failed(nullptr, "x"), 0);
  EXPECT_EQ(Print_Calculation_Error(nullptr, "x"), 0);
  EXPECT_EQ(Print_Data_Check_Error(nullptr, "x"), 0);
  EXPECT_EQ(Print_Failure_Message(nullptr, "x"), 0);
  EXPECT_EQ(Print_Calculation_Not_Done(nullptr, "x"), 0);
  EXPECT_EQ(Print_Note_Message(nullptr, "x"), 0);
  EXPECT_EQ(Print_EC3_Condition_Note(nullptr), 0);
  // Nothing was written, so the note is still due.
  EXPECT_EQ(EC3_Condition_Pending, 1);
  // Still 0 means that none of the calls began a text block, so the next real line would get its
  // head.
  EXPECT_EQ(OLI_Writer.para_state, 0);
}

TEST_F(Oliverdict, ConditionNoteIsWrittenOnce) {
  EC3_Condition_Pending = 1;
  // Both calls write to the same document, so the single line expected below shows that the second
  // one added nothing.
  std::string bytes = Written([](FILE *f) {
    int first = Print_EC3_Condition_Note(f);
    int second = Print_EC3_Condition_Note(f);
    return first == 0 && second == 0 ? 0 : -1;
  });
  EXPECT_EQ(Show_Bytes(bytes),
            Show_Bytes(std::string(BLOCK_HEAD) +
                       " " VIOLET "Bedingung nach EC 3-1-8 sollte eingehalten werden" OFF "\n"));
  EXPECT_EQ(EC3_Condition_Pending, 0);
  // With the flag clear nothing at all is written, not even a block head.
  EXPECT_EQ(Written([](FILE *f) { return Print_EC3_Condition_Note(f); }), "");
}

// A stored version above the program's is refused with 0 and a message, an equal or older one is
// accepted with 1 and no message. The import flag changes the wording but not the result. 9999 is
// accepted by any program version, whereas 9998 is compared like an ordinary number and refused.
TEST_F(Oliverdict, DataVersionCheck) {
  const std::string input_message = "!! ACHTUNG !!\nDie Eingabedatei ist aktueller als die "
                                    "Programmversion\nBitte aktualisieren Sie das Programm.";
  const std::string import_message =
      "!! ACHTUNG !!\nDie Importdatei ist aktueller als die Programmversion\nBitte fordern Sie "
      "eine neue Programmversion an.";
  struct Case {
    int stored, program, is_import, expected;
    std::string message;
  };
  const Case cases[] = {
      {9999, 5, 0, 1, ""},
      {6, 5, 0, 0, input_message},
      {6, 5, 1, 0, import_message},
      {5, 5, 0, 1, ""},
      {4, 5, 1, 1, ""},
      {9998, 5, 0, 0, input_message},
  };
  for (const Case &c : cases) {
    // Cleared for each case, so that a message left by the one before cannot be taken for this
    // one's.
    ZekClearMessageLog();
    EXPECT_EQ(Check_Data_Version(c.stored, c.program, c.is_import), c.expected) << c.stored;
    EXPECT_EQ(std::string(ZekGetMessageLog()), c.message) << c.stored;
  }

  // In refresh mode the results stay the same and only the messages are left out.
  Refresh_Mode = 1;
  ZekClearMessageLog();
  EXPECT_EQ(Check_Data_Version(6, 5, 0), 0);
  EXPECT_EQ(Check_Data_Version(6, 5, 1), 0);
  EXPECT_EQ(Check_Data_Version(9999, 5, 0), 1);
  EXPECT_STREQ(ZekGetMessageLog(), "");
}

TEST_F(Oliverdict, EditionVersionIsStoredHandedOnAndPublished) {
  Scoped_Env env("Zek_EC3_NAD_Version", nullptr);
  // The fixture does not look after these two variables, so the test saves them here and puts them
  // back at its end.
  int saved_version = EC3_NAD_Version;
  int saved_switch = Standards_EC3_NAD_Version;

  Set_EC3_NAD_Version(1);
  EXPECT_EQ(EC3_NAD_Version, 1);
  EXPECT_EQ(Standards_EC3_NAD_Version, 1);
  ASSERT_NE(getenv("Zek_EC3_NAD_Version"), nullptr);
  EXPECT_STREQ(getenv("Zek_EC3_NAD_Version"), "1");

  // Versions of 100 and more are kept but not published.
  Set_EC3_NAD_Version(100);
  EXPECT_EQ(EC3_NAD_Version, 100);
  EXPECT_EQ(Standards_EC3_NAD_Version, 100);
  // The variable keeps the "1" of the earlier call; it is neither removed nor overwritten.
  EXPECT_STREQ(getenv("Zek_EC3_NAD_Version"), "1");

  // Zero is a version like any other and is published as "0".
  Set_EC3_NAD_Version(0);
  EXPECT_EQ(EC3_NAD_Version, 0);
  EXPECT_EQ(Standards_EC3_NAD_Version, 0);
  EXPECT_STREQ(getenv("Zek_EC3_NAD_Version"), "0");

  EC3_NAD_Version = saved_version;
  Standards_EC3_NAD_Version = saved_switch;
}

// These functions work on the caller's buffer and need no fixture. The suite has its own name
// because gtest does not allow TEST and TEST_F in one suite.
TEST(OliverdictText, TildesAndBlanks) {
  char name[32];
  strcpy(name, "IPE 200 S 235 ");
  EXPECT_EQ(Blank_To_Tilde(name), 1);
  EXPECT_STREQ(name, "IPE~200~S~235~");
  EXPECT_EQ(Tilde_To_Blank(name), 1);
  EXPECT_STREQ(name, "IPE 200 S 235 ");

  strcpy(name, "~~~");
  // The result tells whether anything but blanks is left after the replacement. "~~~" is converted
  // and still gives 0, as does an empty name.
  EXPECT_EQ(Tilde_To_Blank(name), 0);
  EXPECT_STREQ(name, "   ");
  strcpy(name, "");
  EXPECT_EQ(Tilde_To_Blank(name), 0);
}

// The two results mean different things. Trim_Blanks gives 0 just for text that was empty to begin
// with, so "   " yields 1 although nothing remains; Remove_Blanks gives 0 whenever its result is
// empty.
TEST(OliverdictText, TrimAndRemoveBlanks) {
  struct Case {
    const char *text;
    int trim_result;
    const char *trimmed;
    int remove_result;
    const char *removed;
  };
  const Case cases[] = {
      {"  HEA 300  ", 1, "HEA 300", 1, "HEA300"},
      {"   ", 1, "", 0, ""},
      {"", 0, "", 0, ""},
      {"a", 1, "a", 1, "a"},
      {" a b  c ", 1, "a b  c", 1, "abc"},
      {"\ta ", 1, "\ta", 1, "\ta"}, // only the blank character counts
  };
  for (const Case &c : cases) {
    char text[32];
    strcpy(text, c.text);
    EXPECT_EQ(Trim_Blanks(text), c.trim_result) << '"' << c.text << '"';
    EXPECT_STREQ(text, c.trimmed);
    // The trim changed the buffer in place, so the original text is copied in again.
    strcpy(text, c.text);
    EXPECT_EQ(Remove_Blanks(text), c.remove_result) << '"' << c.text << '"';
    EXPECT_STREQ(text, c.removed);
  }
}

TEST(OliverdictText, PadAndUpper) {
  char text[8];
  // The filler makes a write beyond the given size visible.
  memset(text, 'z', sizeof text);
  strcpy(text, "ab");
  Pad_With_Blanks(text, 6);
  // The size includes the terminator: with 6, "ab" gets three blanks and a zero byte. The explicit
  // length brings that zero byte into the comparison.
  EXPECT_EQ(std::string(text, 6), std::string("ab   \0", 6));
  EXPECT_EQ(text[6], 'z'); // nothing beyond the size is touched

  strcpy(text, "abcdefg");
  // Longer text is cut to size - 1 characters: size 4 leaves "abc", and size 1 leaves just the
  // terminator.
  Pad_With_Blanks(text, 4);
  EXPECT_STREQ(text, "abc");
  Pad_With_Blanks(text, 1);
  EXPECT_STREQ(text, "");
  strcpy(text, "ab");
  Pad_With_Blanks(text, 0); // no room at all: left alone
  EXPECT_STREQ(text, "ab");
  Pad_With_Blanks(nullptr, 4);

  strcpy(text, "s235 \x84");
  String_To_Upper(text);
  EXPECT_EQ(Show_Bytes(text), Show_Bytes("S235 \x84")); // "C" locale: ASCII letters only
  String_To_Upper(nullptr);
}

} // namespace
