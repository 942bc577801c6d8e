/*
 * Checks the records that the two user-comment printers write, comparing the raw bytes of the
 * fixture's stream. The cases run from texts that must leave the stream empty, through a plain
 * comment, to one with a symbol beside it. The constants hold the records common to both printers,
 * so a changed switch or paragraph head shows up in both block tests.
 */
#include "stahl_ec3/olilist/comment_blocks.h"

#include <gtest/gtest.h>

#include <string>

#include "common/test_util.h"
#include "tests/stahl_ec3/common/oli_writer_test_util.h"

namespace {

using CommentBlocksTest = Oli_Writer_Test;

const char HEAD[] = "\n#SHOWPARA\n0x0\n4\n-1\n";

// The three switches before a comment block and the one after it.
const char FLAGS_BEFORE[] = "#FLAGS\n0x1000000\n#FLAGS\n0x8000000\n#FLAGS\n0x200\n";
const char FLAGS_AFTER[] = "#FLAGS\n0x2000000\n";

TEST_F(CommentBlocksTest, NothingForEmptyBlankOrLineFeedTexts) {
  for (const char *text : {static_cast<const char *>(nullptr), "", " ", "\n"}) {
    EXPECT_EQ(Print_User_Comment(stream, text), 0);
    EXPECT_EQ(Print_User_Comment_With_Logo(stream, text), 0);
  }
  EXPECT_EQ(Bytes(), "");
  EXPECT_EQ(Print_User_Comment(nullptr, "Text"), 0);
}

TEST_F(CommentBlocksTest, PlainCommentIsWrappedTextBetweenTheSwitches) {
  EXPECT_EQ(Print_User_Comment(stream, "Zwei  Zeilen\nText"), 0);
  const std::string bytes = Bytes();
  // The line feed in the comment starts a second output line, and both lines get a leading blank;
  // the double blank inside the text is kept.
  const std::string body = std::string(HEAD) + " Zwei  Zeilen\n Text\n";
  // rfind with position 0 can match only at the very start, so this is a prefix test. Being an
  // ASSERT, it also keeps the substr below from starting before the text, since FLAGS_AFTER is
  // shorter than this prefix.
  ASSERT_EQ(bytes.rfind(FLAGS_BEFORE, 0), 0u) << bytes;
  EXPECT_NE(bytes.find(body), std::string::npos) << bytes;
  EXPECT_EQ(bytes.substr(bytes.size() - std::string(FLAGS_AFTER).size()), FLAGS_AFTER);
  EXPECT_EQ(bytes.find("#SHOWGRAFIC"), std::string::npos);
  EXPECT_EQ(bytes.find("#MARGINS"), std::string::npos);
}

TEST_F(CommentBlocksTest, LogoCommentPlacesTheSymbolAndTheTextBesideIt) {
  EXPECT_EQ(Print_User_Comment_With_Logo(stream, "Bemerkung"), 0);
  const std::string bytes = Bytes();
  const std::string graphic = std::string(FLAGS_BEFORE) +
                              "#STOREY\n1\n"
                              "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0.0 1.2 1.2 0.0\n"
                              "27 0.0 0.0 %FONT%\\UserCommentLogo.ocm\n-1\n"
                              "#PUSHMARGINS\n#MARGINS\n1 1.4 0\n#RESTOREY\n1\n";
  ASSERT_EQ(bytes.rfind(graphic, 0), 0u) << bytes;
  const size_t text = bytes.find(std::string(HEAD) + " Bemerkung\n");
  ASSERT_NE(text, std::string::npos) << bytes;
  const std::string tail = "#POPMARGINS\n0x100000\n#YPOS\n4 0\n" + std::string(FLAGS_AFTER);
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail) << bytes;
}

} // namespace
