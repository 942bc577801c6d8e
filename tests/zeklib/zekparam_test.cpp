// Parameter objects: header line, value lists and TXB long texts.
#include "zeklib/zekparam.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "text_file_test_util.h"

namespace {

// One row holds a header text, the expected return value and fields, and what must stay unread
// behind it. With ok 1 a null name stands for the long name cut to 199 characters; with ok 0 only
// the return value and a null name are checked.
struct Header_Case {
  const char *input;
  int ok;
  int type, id, extra;
  const char *name;
  const char *text_block; // null when none
  const char *rest;
};

TEST(ZekParamHeader, ReadsHeaderLines) {
  // Longer than the 199 characters that are kept. Extra still comes out as 3, so the reader has to
  // consume the 51 dropped characters up to the closing frame.
  const std::string long_name(250, 'x');
  const std::string long_line = "1 2 «" + long_name + "» 3\nNEXT";
  // Extra and the flag behind it may be missing: the first row gives extra 0. In "0x3 1 «S» 0 1"
  // the final 1 announces a TXB block closed by #EOC, and both must be consumed so that only NEXT
  // is left. A name without its frame or a missing id makes the read fail.
  const Header_Case cases[] = {
      {"0x10 7 «n»", 1, 16, 7, 0, "n", nullptr, ""},
      {"0x10 7 «n»\nNEXT", 1, 16, 7, 0, "n", nullptr, "NEXT"},
      {"12 -3 «Stab 1» 4 0\nNEXT", 1, 12, -3, 4, "Stab 1", nullptr, "NEXT"},
      {"0x3 1 «S» 0 1\nTXB3\n«abc»\n#EOC\nNEXT", 1, 3, 1, 0, "S", "abc", "NEXT"},
      {long_line.c_str(), 1, 1, 2, 3, nullptr, nullptr, "NEXT"},
      {"0x10 7 n", 0, 0, 0, 0, nullptr, nullptr, nullptr},
      {"0x10 «n»", 0, 0, 0, 0, nullptr, nullptr, nullptr},
      {"", 0, 0, 0, 0, nullptr, nullptr, nullptr},
  };
  for (const Header_Case &c : cases) {
    SCOPED_TRACE(c.input);
    Text_File in(c.input);
    ZekParam_Header header;
    Init_ZekParam_Header(&header);
    ASSERT_EQ(Read_ZekParam_Header(in.file, &header), c.ok);
    if (c.ok) {
      EXPECT_EQ(header.type, c.type);
      EXPECT_EQ(header.id, c.id);
      EXPECT_EQ(header.extra, c.extra);
      EXPECT_STREQ(header.name, c.name ? c.name : long_name.substr(0, 199).c_str());
      if (c.text_block)
        EXPECT_STREQ(header.text_block, c.text_block);
      else
        EXPECT_EQ(header.text_block, nullptr);
      EXPECT_EQ(in.Rest(), c.rest);
    } else {
      EXPECT_EQ(header.name, nullptr);
    }
    Free_ZekParam_Header(&header);
  }
}

TEST(ZekParamHeader, WritesSiblingFormatAndReadsBack) {
  ZekParam_Header header;
  Init_ZekParam_Header(&header);
  header.type = 16;
  header.id = 7;
  header.extra = 2;
  // Both strings are heap copies because the header owns them and Free_ZekParam_Header releases
  // them; a literal here would be an invalid free.
  header.name = strdup("Träger");
  header.text_block = strdup("a\nb");
  Text_File out("");
  ASSERT_EQ(Write_ZekParam_Header(out.file, &header), 1);
  // A stream that switches from writing to reading needs a reposition in between, and the read has
  // to start at the first byte.
  rewind(out.file);
  std::string bytes = out.Rest();
  // TXB3 counts the a, the line break and the b; the break is stored as \x01. The literal is split
  // because a hex escape swallows the hex digits behind it: "\xAEa" and "\x01b" would each be read
  // as a single escape.
  EXPECT_EQ(bytes, "0x10 7 \xAETr\x84ger\xAF 2 1\nTXB3\n\xAE"
                   "a\x01"
                   "b\xAF\n#EOC\n");
  Free_ZekParam_Header(&header);

  Text_File in(bytes + "REST");
  Init_ZekParam_Header(&header);
  ASSERT_EQ(Read_ZekParam_Header(in.file, &header), 1);
  EXPECT_EQ(header.type, 16);
  EXPECT_EQ(header.extra, 2);
  EXPECT_STREQ(header.name, "Tr\x84ger");
  EXPECT_STREQ(header.text_block, "a\nb");
  EXPECT_EQ(in.Rest(), "REST");
  Free_ZekParam_Header(&header);
  EXPECT_EQ(Init_ZekParam_Header(nullptr), 0);
  EXPECT_EQ(Read_ZekParam_Header(nullptr, &header), 0);
}

TEST(ZekParamValues, ReadsAnnouncedLists) {
  Text_File in("2 1 0\n 5 6\n 1.5e+00\nREST");
  ZekParam_Values values;
  Init_ZekParam_Values(&values);
  // The last argument 1 makes the reader take the counts of integers, reals and texts, in that
  // order, from the file; the zeros before it do not limit the lists. Reading ends directly behind
  // the last value, so the line break stays unread.
  ASSERT_EQ(Read_ZekParam_Values(in.file, 0, 0, 0, &values, 1), 1);
  ASSERT_EQ(values.int_count, 2);
  EXPECT_EQ(values.ints[0], 5);
  EXPECT_EQ(values.ints[1], 6);
  ASSERT_EQ(values.real_count, 1);
  EXPECT_DOUBLE_EQ(values.reals[0], 1.5);
  EXPECT_EQ(values.text_count, 0);
  EXPECT_EQ(values.texts, nullptr);
  EXPECT_EQ(in.Rest(), "\nREST");
  Free_ZekParam_Values(&values);
}

TEST(ZekParamValues, ReadsRealsInEveryExponentForm) {
  // An exponent may have three digits, a capital E or be absent. The frame lets a text hold a
  // blank, and «» gives an empty string, not null.
  Text_File in("0 4 2 1.500000e+000 -2.5E-003 1e5 7 «a b» «»");
  ZekParam_Values values;
  Init_ZekParam_Values(&values);
  ASSERT_EQ(Read_ZekParam_Values(in.file, 0, 0, 0, &values, 1), 1);
  EXPECT_DOUBLE_EQ(values.reals[0], 1.5);
  EXPECT_DOUBLE_EQ(values.reals[1], -0.0025);
  EXPECT_DOUBLE_EQ(values.reals[2], 1e5);
  EXPECT_DOUBLE_EQ(values.reals[3], 7.0);
  EXPECT_STREQ(values.texts[0], "a b");
  EXPECT_STREQ(values.texts[1], "");
  Free_ZekParam_Values(&values);
}

TEST(ZekParamValues, KeepsNinetyNineCharactersOfALongText) {
  const std::string long_text(150, 'q');
  // The second text guards the position: if reading stopped after 99 characters, the other 51
  // would be in the way and z would not be found.
  Text_File in("0 0 2 «" + long_text + "» «z»");
  ZekParam_Values values;
  Init_ZekParam_Values(&values);
  ASSERT_EQ(Read_ZekParam_Values(in.file, 0, 0, 0, &values, 1), 1);
  EXPECT_EQ(std::string(values.texts[0]), long_text.substr(0, 99));
  EXPECT_STREQ(values.texts[1], "z");
  Free_ZekParam_Values(&values);
}

TEST(ZekParamValues, MismatchedCountsFailWithoutLeftovers) {
  const char *cases[] = {
      "0 3 0 1.0 2.0",  // a real missing
      "2 0 0 5",        // an integer missing
      "1 0 0 x",        // an integer that does not parse
      "0 0 1 abc",      // a text without its frame
      "-1 0 0",         // a negative count
      "2000000 0 0 1",  // more than a list may hold
      "1 2",            // a count missing
      "2147483647 0 0", // a count beyond any list
      "0 2 0 1.0 nan",  // a real that is no number
      "0 1 0 -inf",     // an infinite real
      "0 1 0 1e999",    // a real beyond a double
  };
  for (const char *input : cases) {
    SCOPED_TRACE(input);
    Text_File in(input);
    ZekParam_Values values;
    Init_ZekParam_Values(&values);
    // No Free call follows, so a failed read has to release its partly filled lists itself. In "0
    // 3 0 1.0 2.0" two reals are already there when the third turns out to be missing.
    EXPECT_EQ(Read_ZekParam_Values(in.file, 0, 0, 0, &values, 1), 0);
    EXPECT_EQ(values.int_count + values.real_count + values.text_count, 0);
    EXPECT_EQ(values.ints, nullptr);
    EXPECT_EQ(values.reals, nullptr);
    EXPECT_EQ(values.texts, nullptr);
  }
}

TEST(ZekParamValues, CountArgumentsSizeTheListsWithoutFlag) {
  // Integer count read from the file but the list sized by the argument:
  // the extra integers are read and dropped; no other counts are read.
  Text_File in("3 7 8 9 REST");
  ZekParam_Values values;
  Init_ZekParam_Values(&values);
  // The 3 in the file says how many integers to consume, the argument 1 how many to keep. The -1
  // for reals and texts stops the reader from looking for their counts, which would run into REST.
  ASSERT_EQ(Read_ZekParam_Values(in.file, 1, -1, -1, &values, 0), 1);
  ASSERT_EQ(values.int_count, 1);
  EXPECT_EQ(values.ints[0], 7);
  EXPECT_EQ(values.real_count, 0);
  EXPECT_EQ(in.Rest(), " REST");
  Free_ZekParam_Values(&values);
}

TEST(ZekParamValues, ResizeKeepsZeroesAndFrees) {
  ZekParam_Values values;
  Init_ZekParam_Values(&values);
  ASSERT_EQ(Resize_ZekParam_Values(&values, 2, 3, 2), 1);
  EXPECT_EQ(values.ints[1], 0);
  EXPECT_EQ(values.reals[2], 0.0);
  EXPECT_EQ(values.texts[1], nullptr);
  values.ints[0] = 4;
  values.reals[0] = 2.5;
  values.texts[0] = strdup("a");
  values.texts[1] = strdup("b");
  // Growing from 2 to 5 integers keeps the 4 and zeroes the new entries. A negative count acts as
  // 0 and leaves a null list.
  ASSERT_EQ(Resize_ZekParam_Values(&values, 5, -4, 1), 1);
  EXPECT_EQ(values.int_count, 5);
  EXPECT_EQ(values.ints[0], 4);
  EXPECT_EQ(values.ints[4], 0);
  EXPECT_EQ(values.real_count, 0);
  EXPECT_EQ(values.reals, nullptr);
  EXPECT_EQ(values.text_count, 1);
  EXPECT_STREQ(values.texts[0], "a"); // "b" was freed (checked by the leak check)
  Free_ZekParam_Values(&values);
  EXPECT_EQ(values.ints, nullptr);
  EXPECT_EQ(values.texts, nullptr);
  EXPECT_EQ(Resize_ZekParam_Values(nullptr, 1, 1, 1), 0);
}

TEST(ZekParamValues, GetDoubleStaysInRange) {
  double reals[2] = {1.25, -3.0};
  // The fields are the three counts, then the three list pointers. The reals live on the stack, so
  // this object must not go to Free_ZekParam_Values.
  ZekParam_Values values = {0, 2, 0, nullptr, reals, nullptr};
  EXPECT_EQ(Get_ZekParam_Double(&values, 1), -3.0);
  EXPECT_EQ(Get_ZekParam_Double(&values, 2), 0.0);
  EXPECT_EQ(Get_ZekParam_Double(&values, -1), 0.0);
  EXPECT_EQ(Get_ZekParam_Double(nullptr, 0), 0.0);
  // The count is still 2, so index 0 passes the range check; the list pointer has to be checked as
  // well.
  values.reals = nullptr;
  EXPECT_EQ(Get_ZekParam_Double(&values, 0), 0.0);
}

TEST(ZekParamValues, WriteAndReadRoundTrip) {
  int ints[2] = {5, -6};
  double reals[2] = {1.5, -0.002};
  char text[] = "ab c";
  // A null text is written as an empty frame and comes back as "", so the round trip does not
  // preserve null.
  char *texts[2] = {text, nullptr};
  ZekParam_Values values = {2, 2, 2, ints, reals, texts};
  Text_File out("");
  ASSERT_EQ(Write_ZekParam_Values(out.file, &values), 1);
  rewind(out.file);
  std::string bytes = out.Rest();
  EXPECT_EQ(bytes, "2 2 2\n 5 -6\n 1.500000e+00 -2.000000e-03\n\xAE"
                   "ab c\xAF\n\xAE\xAF\n");

  Text_File in(bytes);
  ZekParam_Values back;
  Init_ZekParam_Values(&back);
  ASSERT_EQ(Read_ZekParam_Values(in.file, 0, 0, 0, &back, 1), 1);
  EXPECT_EQ(back.ints[1], -6);
  EXPECT_DOUBLE_EQ(back.reals[1], -0.002);
  EXPECT_STREQ(back.texts[0], "ab c");
  EXPECT_STREQ(back.texts[1], "");
  Free_ZekParam_Values(&back);

  // Counts without a list behind them are written as 0; a reader told "3 1 0" would look for
  // values that do not follow and fail.
  ZekParam_Values missing = {3, 1, 0, nullptr, nullptr, nullptr};
  Text_File empty("");
  ASSERT_EQ(Write_ZekParam_Values(empty.file, &missing), 1);
  rewind(empty.file);
  EXPECT_EQ(empty.Rest(), "0 0 0\n");
  EXPECT_EQ(Write_ZekParam_Values(nullptr, &missing), 0);
}

struct Txb_Case {
  const char *input;
  const char *text; // null for absent
  const char *rest;
};

TEST(ZekTxbText, AssemblesChunksUpToTheLength) {
  // In the first row ab, c and de fill the 5 characters, so «fg» stays unread. TXB3 cuts «abcdef»
  // to abc but consumes the whole frame; TXB9 settles for ab when no further frame follows. A
  // length that is zero, negative or too large gives null, with only the TXB word and its number
  // consumed.
  const Txb_Case cases[] = {
      {"TXB5\n«ab»\n«c»\n«de»\n«fg»\n", "abcde", "\n«fg»\n"},
      {"  \n TXB4 «a\x01» \t«b»", "a\nb", ""},
      {"TXB3\n«abcdef»\nX", "abc", "\nX"},
      {"TXB9\n«ab»\n#EOC\n", "ab", "#EOC\n"},
      {"TXB0\n", nullptr, "\n"},
      {"TXB-4\n«ab»", nullptr, "\n«ab»"},
      {"TXT5\n«ab»", nullptr, nullptr},
      {"«ab»", nullptr, "«ab»"},
      {"TXB2147483647\n«ab»", nullptr, "\n«ab»"},
      {"TXB25500001\n«ab»", nullptr, "\n«ab»"},
  };
  for (const Txb_Case &c : cases) {
    SCOPED_TRACE(c.input);
    Text_File in(c.input);
    char *text = Read_TXB_Text(in.file);
    if (c.text)
      EXPECT_STREQ(text, c.text);
    else
      EXPECT_EQ(text, nullptr);
    if (c.rest) {
      EXPECT_EQ(in.Rest(), c.rest);
    }
    // The caller owns the returned string; free also accepts the null of the rows without a text.
    free(text);
  }
  EXPECT_EQ(Read_TXB_Text(nullptr), nullptr);
}

TEST(ZekTxbText, WritesChunksOfAHundredAndReadsBack) {
  std::string text(250, 'k');
  text[120] = '\n';
  Text_File out("");
  ASSERT_EQ(Write_TXB_Text(out.file, text.c_str()), 1);
  rewind(out.file);
  std::string bytes = out.Rest();
  // The 250 characters split into 100, 100 and 50. Index 120 is position 20 of the second chunk,
  // so that one holds 20 k, the \x01 for the line break and 79 k.
  std::string chunk2 = std::string(20, 'k') + "\x01" + std::string(79, 'k');
  EXPECT_EQ(bytes, "TXB250\n\xAE" + std::string(100, 'k') + "\xAF\n\xAE" + chunk2 + "\xAF\n\xAE" +
                       std::string(50, 'k') + "\xAF\n");
  Text_File in(bytes);
  char *back = Read_TXB_Text(in.file);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::string(back), text);
  free(back);

  // A null text becomes TXB0, which Read_TXB_Text turns back into null.
  Text_File none("");
  ASSERT_EQ(Write_TXB_Text(none.file, nullptr), 1);
  rewind(none.file);
  EXPECT_EQ(none.Rest(), "TXB0\n");
}

// A value list with the given integers, reals and texts (null entries kept).
void Fill_Values(ZekParam_Values *v, std::initializer_list<int> ints,
                 std::initializer_list<double> reals, std::initializer_list<const char *> texts) {
  // Init comes first because v may be uninitialised and Resize relies on its counts and pointers.
  // A list that still owns memory must be freed before it is passed in. ASSERT_EQ needs a function
  // returning void, and its failure leaves only this helper, not the calling test.
  Init_ZekParam_Values(v);
  ASSERT_EQ(Resize_ZekParam_Values(v, static_cast<int>(ints.size()), static_cast<int>(reals.size()),
                                   static_cast<int>(texts.size())),
            1);
  int i = 0;
  for (int x : ints) v->ints[i++] = x;
  i = 0;
  for (double x : reals) v->reals[i++] = x;
  i = 0;
  for (const char *t : texts) v->texts[i++] = t ? strdup(t) : nullptr;
}

TEST(ZekParamHeaderSet, SetsNumbersAndNameAndWritesTheHeaderLine) {
  ZekParam_Header h;
  Init_ZekParam_Header(&h);
  EXPECT_EQ(Set_ZekParam_Header(2, 1, 0, "ZekExportObject_Header", &h), 1);
  Text_File out("");
  ASSERT_EQ(Write_ZekParam_Header(out.file, &h), 1);
  rewind(out.file);
  EXPECT_EQ(out.Rest(), "0x2 1 «ZekExportObject_Header» 0 0\n");

  // The text block is left alone by a new head, replaced by the text setter.
  ASSERT_EQ(Set_ZekParam_Header_Text(strdup("Zeile"), &h), 1);
  // A null name is allowed: it removes the old one and is written as an empty frame. The type goes
  // out in hex, 31 as 0x1f, while the id stays decimal.
  EXPECT_EQ(Set_ZekParam_Header(0x1f, -4, 9, nullptr, &h), 1);
  EXPECT_EQ(h.name, nullptr);
  EXPECT_STREQ(h.text_block, "Zeile");
  Text_File out2("");
  ASSERT_EQ(Write_ZekParam_Header(out2.file, &h), 1);
  rewind(out2.file);
  EXPECT_EQ(out2.Rest(), "0x1f -4 «» 9 1\nTXB5\n«Zeile»\n#EOC\n");
  // The setter takes over the string it is given, which is why nothing here frees "Zeile"; null
  // drops the stored text.
  EXPECT_EQ(Set_ZekParam_Header_Text(nullptr, &h), 1);
  EXPECT_EQ(h.text_block, nullptr);
  EXPECT_EQ(Set_ZekParam_Header(1, 1, 1, "x", nullptr), 0);
  EXPECT_EQ(Set_ZekParam_Header_Text(nullptr, nullptr), 0);
  Free_ZekParam_Header(&h);
}

TEST(ZekParamValuesOps, ClearAndAreSet) {
  ZekParam_Values v;
  Fill_Values(&v, {0, 3}, {0.0, 2.5}, {"a", nullptr});
  EXPECT_EQ(ZekParam_Values_Are_Set(&v), 1);
  // Clearing resets the entries but keeps the list sizes, unlike freeing.
  Clear_ZekParam_Values(&v);
  EXPECT_EQ(v.int_count, 2);
  EXPECT_EQ(v.ints[1], 0);
  EXPECT_EQ(v.reals[1], 0.0);
  EXPECT_EQ(v.texts[0], nullptr);
  EXPECT_EQ(ZekParam_Values_Are_Set(&v), 0);
  // NaN compares unequal to 0.0, so a plain test for non-zero would wrongly count it as set.
  v.reals[0] = std::nan("");
  EXPECT_EQ(ZekParam_Values_Are_Set(&v), 0);
  // An empty text is a text.
  v.texts[1] = strdup("");
  EXPECT_EQ(ZekParam_Values_Are_Set(&v), 1);
  EXPECT_EQ(ZekParam_Values_Are_Set(nullptr), 0);
  Clear_ZekParam_Values(nullptr);
  Free_ZekParam_Values(&v);
}

TEST(ZekParamValuesOps, CopyMakesOwnTexts) {
  ZekParam_Values source, destination;
  Fill_Values(&source, {1, 2, 3}, {4.5}, {"eins", nullptr, "drei"});
  // The destination starts with other sizes and texts of its own, so the copy has to resize the
  // lists and release the old strings.
  Fill_Values(&destination, {9}, {}, {"alt", "alt2"});
  ASSERT_EQ(Copy_ZekParam_Values(&destination, &source), 1);
  EXPECT_EQ(destination.int_count, 3);
  EXPECT_EQ(destination.ints[2], 3);
  EXPECT_EQ(destination.real_count, 1);
  EXPECT_EQ(destination.reals[0], 4.5);
  ASSERT_EQ(destination.text_count, 3);
  EXPECT_STREQ(destination.texts[0], "eins");
  // Both lists are freed below; a shared pointer would be freed twice.
  EXPECT_NE(destination.texts[0], source.texts[0]);
  EXPECT_EQ(destination.texts[1], nullptr);
  EXPECT_STREQ(destination.texts[2], "drei");
  // A null source counts as an empty list and succeeds, while a null destination fails.
  ASSERT_EQ(Copy_ZekParam_Values(&destination, nullptr), 1);
  EXPECT_EQ(destination.int_count + destination.real_count + destination.text_count, 0);
  EXPECT_EQ(Copy_ZekParam_Values(nullptr, &source), 0);
  Free_ZekParam_Values(&source);
  Free_ZekParam_Values(&destination);
}

TEST(ZekParamValuesOps, GetFillsFromDefaultsOrZero) {
  ZekParam_Values v;
  Fill_Values(&v, {7, 8}, {1.5}, {"a", nullptr, "c"});
  int ints[4];
  const int int_defaults[4] = {-1, -2, -3, -4};
  double reals[3];
  const char *texts[6];
  // Two integers are stored and four requested, so positions 2 and 3 come from the defaults at the
  // same index, -3 and -4. Without defaults, missing reals become 0.0 and missing texts point to
  // ZekParam_Empty_Text.
  ASSERT_EQ(Get_ZekParam_Values(&v, ints, int_defaults, 4, reals, nullptr, 3, texts, nullptr, 6),
            1);
  EXPECT_EQ(ints[0], 7);
  EXPECT_EQ(ints[1], 8);
  EXPECT_EQ(ints[2], -3);
  EXPECT_EQ(ints[3], -4);
  EXPECT_EQ(reals[0], 1.5);
  EXPECT_EQ(reals[1], 0.0);
  EXPECT_EQ(reals[2], 0.0);
  // The texts handed out are the list's own pointers: they must not be freed and end with the
  // list. A null inside the range stays null; the empty text stands in only beyond the count.
  EXPECT_EQ(texts[0], v.texts[0]);
  EXPECT_EQ(texts[1], nullptr);
  EXPECT_EQ(texts[2], v.texts[2]);
  for (int i = 3; i < 6; ++i) EXPECT_EQ(texts[i], ZekParam_Empty_Text) << i;
  EXPECT_EQ(
      Get_ZekParam_Values(nullptr, ints, nullptr, 4, nullptr, nullptr, 0, nullptr, nullptr, 0), 0);

  EXPECT_EQ(Get_ZekParam_Int(&v, 1), 8);
  EXPECT_EQ(Get_ZekParam_Int(&v, 2), 0);
  EXPECT_EQ(Get_ZekParam_Int(&v, -1), 0);
  EXPECT_EQ(Get_ZekParam_Int(nullptr, 0), 0);
  EXPECT_STREQ(Get_ZekParam_Text(&v, 2), "c");
  EXPECT_EQ(Get_ZekParam_Text(&v, 1), nullptr);
  EXPECT_EQ(Get_ZekParam_Text(&v, 3), ZekParam_Empty_Text);
  EXPECT_EQ(Get_ZekParam_Text(nullptr, 0), ZekParam_Empty_Text);
  Free_ZekParam_Values(&v);
}

TEST(ZekParamValuesOps, MappedSetGrowsToTheDestinationsOnly) {
  ZekParam_Values v;
  Fill_Values(&v, {1, 2}, {0.5, 0.25, 0.125}, {"x"});
  const int ints[2] = {40, 50};
  const int int_destinations[2] = {4, -1};
  const double reals[2] = {9.0, 8.0};
  const int real_map[2] = {1, 0};
  const char *const texts[2] = {"neu", nullptr};
  const int text_destinations[2] = {2, 0};
  // Destination 4 makes the integer list grow to 5 for the 40, with zeroes in the gap, and -1
  // skips the 50. The reals have a map but no destinations, so they land at 0 and 1 in swapped
  // order. "neu" goes to text 2, and the null aimed at 0 removes "x".
  ASSERT_EQ(Set_ZekParam_Values_Mapped(&v, ints, nullptr, 2, int_destinations, reals, real_map, 2,
                                       nullptr, texts, nullptr, 2, text_destinations),
            1);
  ASSERT_EQ(v.int_count, 5);
  const int expected_ints[5] = {1, 2, 0, 0, 40};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(v.ints[i], expected_ints[i]) << i;
  // Reals never shrink: three stay, the first two swapped in.
  ASSERT_EQ(v.real_count, 3);
  EXPECT_EQ(v.reals[0], 8.0);
  EXPECT_EQ(v.reals[1], 9.0);
  EXPECT_EQ(v.reals[2], 0.125);
  ASSERT_EQ(v.text_count, 3);
  EXPECT_EQ(v.texts[0], nullptr); // a null source text removes the old one
  EXPECT_EQ(v.texts[1], nullptr);
  EXPECT_STREQ(v.texts[2], "neu");
  EXPECT_NE(v.texts[2], texts[0]);
  EXPECT_EQ(Set_ZekParam_Values_Mapped(nullptr, ints, nullptr, 2, nullptr, nullptr, nullptr, 0,
                                       nullptr, nullptr, nullptr, 0, nullptr),
            0);
  Free_ZekParam_Values(&v);
}

} // namespace
