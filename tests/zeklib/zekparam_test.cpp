// Parameter objects: header line, value lists and TXB long texts.
#include "zeklib/zekparam.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "text_file_test_util.h"

namespace {

struct Header_Case {
  const char *input;
  int ok;
  int type, id, extra;
  const char *name;
  const char *text_block; // null when none
  const char *rest;
};

TEST(ZekParamHeader, ReadsHeaderLines) {
  const std::string long_name(250, 'x');
  const std::string long_line = "1 2 «" + long_name + "» 3\nNEXT";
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
  header.name = strdup("Träger");
  header.text_block = strdup("a\nb");
  Text_File out("");
  ASSERT_EQ(Write_ZekParam_Header(out.file, &header), 1);
  rewind(out.file);
  std::string bytes = out.Rest();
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
  ZekParam_Values values = {0, 2, 0, nullptr, reals, nullptr};
  EXPECT_EQ(Get_ZekParam_Double(&values, 1), -3.0);
  EXPECT_EQ(Get_ZekParam_Double(&values, 2), 0.0);
  EXPECT_EQ(Get_ZekParam_Double(&values, -1), 0.0);
  EXPECT_EQ(Get_ZekParam_Double(nullptr, 0), 0.0);
  values.reals = nullptr;
  EXPECT_EQ(Get_ZekParam_Double(&values, 0), 0.0);
}

TEST(ZekParamValues, WriteAndReadRoundTrip) {
  int ints[2] = {5, -6};
  double reals[2] = {1.5, -0.002};
  char text[] = "ab c";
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
  std::string chunk2 = std::string(20, 'k') + "\x01" + std::string(79, 'k');
  EXPECT_EQ(bytes, "TXB250\n\xAE" + std::string(100, 'k') + "\xAF\n\xAE" + chunk2 + "\xAF\n\xAE" +
                       std::string(50, 'k') + "\xAF\n");
  Text_File in(bytes);
  char *back = Read_TXB_Text(in.file);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(std::string(back), text);
  free(back);

  Text_File none("");
  ASSERT_EQ(Write_TXB_Text(none.file, nullptr), 1);
  rewind(none.file);
  EXPECT_EQ(none.Rest(), "TXB0\n");
}

} // namespace
