// Keyword text files: the block writer and the column reader on streams, the
// line reader, and the ring-section example file through the headless file
// dialog.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/loads/keyword_text_files.h"

namespace {

// Reads the whole stream as bytes, wherever its position stands, because it rewinds first. The
// rewind is also what lets a stream just written be read, since C demands a repositioning between
// the two. The character is kept as an int so that a byte of 0xFF is not taken for EOF.
std::string Stream_Text(FILE *file) {
  std::string text;
  rewind(file);
  for (int c; (c = fgetc(file)) != EOF;) text += static_cast<char>(c);
  return text;
}

// Leaves the stream at its start, ready for a reader. The caller owns it and has to close it,
// which also removes the temporary file.
FILE *Text_Stream(const std::string &text) {
  FILE *file = tmpfile();
  fwrite(text.data(), 1, text.size(), file);
  rewind(file);
  return file;
}

TEST(Keyword_Block, Writes_Rows_Or_Control_Line) {
  // Three columns are passed in every case; the column count decides how many of them are written.
  // With two columns, c must leave no trace in the text.
  const double a[] = {1.0, 3.5}, b[] = {2.0, -4.0}, c[] = {0.25, 7.0};
  const struct {
    const char *what;
    int columns, rows;
    const char *word;
    int result;
    const char *text;
  } cases[] = {
      {"two columns", 2, 2, "Punkte", 1, "#Punkte\n 1.000000 2.000000\n 3.500000 -4.000000\n\n"},
      {"three columns", 3, 1, "S", 1, "#S\n 1.000000 2.000000 0.250000\n\n"},
      {"no rows, two columns: control line and empty line", 2, 0, "Leer", 1, "#Leer\n\n"},
      {"no columns: nothing", 0, 5, "Leer", 0, ""},
      {"a fourth column does not exist", 4, 2, "S", 0, ""},
      {"the word is text, never a format", 1, 1, "%s%n%d", 1, "#%s%n%d\n 1.000000\n\n"},
      {"beyond the work buffer", 3, KEYWORD_WORK_VALUES, "S", 0, ""},
  };
  for (const auto &k : cases) {
    std::vector<double> big(KEYWORD_WORK_VALUES, 1.0);
    // The short arrays have two entries, so a case with more rows takes the vector of
    // KEYWORD_WORK_VALUES entries instead. The last case asks for three times that many numbers
    // and has to be refused with nothing written, not even the control line.
    const bool large = k.rows > 2;
    FILE *file = tmpfile();
    ASSERT_NE(nullptr, file);
    EXPECT_EQ(k.result, Write_Keyword_Block(file, large ? big.data() : a, large ? big.data() : b,
                                            large ? big.data() : c, k.columns, k.rows, k.word))
        << k.what;
    EXPECT_EQ(k.text, Stream_Text(file)) << k.what;
    fclose(file);
  }
  // Without a stream the result is 0 even for zero rows, a case that gives 1 when there is a
  // stream to take the control line.
  EXPECT_EQ(0, Write_Keyword_Block(nullptr, a, b, c, 2, 2, "S"));
  EXPECT_EQ(0, Write_Keyword_Block(nullptr, a, b, c, 2, 0, "S"));
}

TEST(Keyword_Block, Read_Back_Into_Columns) {
  const double a[] = {1.0, 3.5, -2.0}, b[] = {2.0, -4.0, 0.5}, c[] = {0.25, 7.0, 9.0};
  FILE *file = tmpfile();
  ASSERT_EQ(1, Write_Keyword_Block(file, a, b, c, 3, 3, "Q"));
  // The second block holds the same columns in reverse order, so reading block Q by mistake would
  // give a[0] = 1.0 where c[0] = 0.25 is expected.
  ASSERT_EQ(1, Write_Keyword_Block(file, c, b, a, 3, 3, "R"));
  rewind(file);
  double x[8] = {}, y[8] = {}, z[8] = {};
  int rows = -1;
  // Block Q stands first in the stream, so the reader has to pass over it to reach R. The room for
  // 8 rows is more than the 3 present, and rows reports the number found.
  EXPECT_EQ(1, Read_Keyword_Columns(file, x, y, z, 3, &rows, 8, 'R'));
  ASSERT_EQ(3, rows);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(c[i], x[i]);
    EXPECT_DOUBLE_EQ(b[i], y[i]);
    EXPECT_DOUBLE_EQ(a[i], z[i]);
  }
  // At most max_rows rows; with one column the others stay untouched.
  rewind(file);
  double w[8] = {}, untouched[8] = {-9, -9, -9};
  // Q starts with the line "1.000000 2.000000 0.250000". With one column each number counts as a
  // row, so the second row is 2.0 from that same line and not a[1] = 3.5. The limit of 2 ends the
  // reading there. A null pointer is accepted for a column that is not asked for.
  EXPECT_EQ(1, Read_Keyword_Columns(file, w, untouched, nullptr, 1, &rows, 2, 'Q'));
  EXPECT_EQ(2, rows);
  EXPECT_DOUBLE_EQ(1.0, w[0]);
  EXPECT_DOUBLE_EQ(2.0, w[1]);
  EXPECT_DOUBLE_EQ(-9.0, untouched[0]);
  fclose(file);
}

TEST(Keyword_Block, Reader_Bounded_By_Work_Buffer) {
  // Five lines more than the work buffer takes, while max_rows allows all of them, so the buffer
  // is the limit that acts. Stopping there still counts as success.
  const int lines = KEYWORD_WORK_VALUES + 5;
  std::string text = "#S\n";
  for (int i = 0; i < lines; ++i) text += std::to_string(i) + "\n";
  FILE *file = Text_Stream(text);
  std::vector<double> column(lines, -1.0);
  int rows = 0;
  EXPECT_EQ(1, Read_Keyword_Columns(file, column.data(), nullptr, nullptr, 1, &rows, lines, 'S'));
  EXPECT_EQ(KEYWORD_WORK_VALUES, rows);
  // Line i holds the number i, so the last stored row must be KEYWORD_WORK_VALUES - 1. The entry
  // after it keeps its initial -1, which shows that nothing was written past the limit.
  EXPECT_DOUBLE_EQ(KEYWORD_WORK_VALUES - 1.0, column[KEYWORD_WORK_VALUES - 1]);
  EXPECT_DOUBLE_EQ(-1.0, column[KEYWORD_WORK_VALUES]);
  fclose(file);
}

TEST(Text_Line, Lines_Cut_At_Line_End_Length_And_File_End) {
  // The calls below share this one stream and each goes on where the one before stopped, so their
  // order is part of the test.
  FILE *file = Text_Stream("abc   \n\n" + std::string(300, 'x') + "\nabcdefg\nlast");
  EXPECT_STREQ("abc", Read_Text_Line(file, 100)) << "trailing blanks cut";
  EXPECT_STREQ("", Read_Text_Line(file, 100)) << "an empty line is no end";
  // A single call returns at most 255 characters, even when 1000 are allowed. Of the 300 x, 255
  // come now and the other 45 with the next call, which then ends at the line end.
  EXPECT_EQ(std::string(255, 'x'), Read_Text_Line(file, 1000));
  EXPECT_STREQ(std::string(45, 'x').c_str(), Read_Text_Line(file, 1000)) << "the rest follows";
  EXPECT_STREQ("abcd", Read_Text_Line(file, 4));
  EXPECT_STREQ("efg", Read_Text_Line(file, 100));
  // The file's end ends the last line and is not stored in it.
  EXPECT_STREQ("last", Read_Text_Line(file, 100));
  // Null means that no line is left. It has to stay distinct from the empty string, which stands
  // for an empty line in the middle of a file.
  EXPECT_EQ(nullptr, Read_Text_Line(file, 100));
  EXPECT_EQ(nullptr, Read_Text_Line(nullptr, 100));
  fclose(file);
}

// The file dialog of the load import, centred on the 1024 x 768 frame.
class Ring_Section_File : public Modal_Test {
protected:
  // Loads the input events before calling the writer, because the writer opens the dialog itself
  // and returns only once it is closed. The result is that of the writer.
  int Write(const std::string &name, double outer, double hole, double outer_cover,
            double inner_cover, int line_reinforcement, int segments) {
    // Ctrl+A and Delete empty the name field, so that the typed path is not appended to a name
    // already there. The clicks are fixed pixel positions and have to follow any change to the
    // dialog's layout.
    const std::string script = "click 320 390\nkey Ctrl+A\nkey Delete\ntext \"" + dir.file(name) +
                               "\"\nkey Enter\nclick 705 427\n";
    Zek_Load_Event_Script_Text(script.c_str());
    return Write_Circular_Section_File(outer, hole, outer_cover, inner_cover, line_reinforcement,
                                       segments);
  }
  // The sections of the file after its comment block: heading and points.
  struct Section {
    std::string heading;
    std::vector<std::pair<double, double>> points;
  };
  // Splits the written file for comparison. The text before the first "#Berandung" goes to
  // comment; from there on each line starting with '#' opens a section and every other line that
  // is not empty must give two numbers. Without that heading, both comment and result are empty.
  std::vector<Section> Sections(const std::string &name, std::string *comment) {
    const std::string text = Read_File_Bytes(dir.file(name));
    std::vector<Section> sections;
    size_t pos = text.find("#Berandung");
    *comment = text.substr(0, pos == std::string::npos ? 0 : pos);
    while (pos < text.size()) {
      const size_t end = text.find('\n', pos);
      const std::string line = text.substr(pos, end - pos);
      pos = end + 1;
      if (line.empty()) continue;
      if (line[0] == '#') {
        sections.push_back({line, {}});
        continue;
      }
      double y = 0, z = 0;
      EXPECT_EQ(2, sscanf(line.c_str(), "%lf %lf", &y, &z)) << line;
      if (!sections.empty()) sections.back().points.push_back({y, z});
    }
    return sections;
  }
  // Write and Sections both resolve their names against this directory, so the same name leads to
  // the same file.
  Temp_Dir dir;
};

TEST_F(Ring_Section_File, Solid_Section_Four_Points) {
  // Radius 10 less the outer cover of 2 puts the reinforcement on radius 8. Four segments give
  // points at 0, 90, 180 and 270 degrees. The inner cover has no effect, since there is no hole.
  ASSERT_EQ(1, Write("voll.txt", 10.0, 0.01, 2.0, 1.0, 0, 4));
  std::string comment;
  const std::vector<Section> sections = Sections("voll.txt", &comment);
  EXPECT_EQ("#Kommentar\n"
            " Die Daten sind steuerwortbezogen abzulegen. Die Steuerworte werden mit '#' am Anfang "
            "einer Zeile\n"
            " eingeleitet. Der Text im Anschluss an das Steuerwort wird ignoriert.\n"
            " In den folgenden Zeilen können bis zu 6 verschiedene Argumente folgen, die mittels "
            "eines Leerzeichens,\n"
            " Semikolons oder Zeilenumbruchs getrennt sind. Es wird bis zum nächsten Steuerwort "
            "gelesen.\n"
            "\n",
            comment);
  ASSERT_EQ(2u, sections.size()) << "a hole of 0.01 is none";
  EXPECT_EQ("#Berandung (je 2 Argumente: y-,z-Koordinate in cm)", sections[0].heading);
  EXPECT_EQ("#Einzelbewehrungsgruppe 1 (je 2 Argumente: y-,z-Koordinate in cm)",
            sections[1].heading);
  const double expected[2][4][2] = {{{10, 0}, {0, 10}, {-10, 0}, {0, -10}},
                                    {{8, 0}, {0, 8}, {-8, 0}, {0, -8}}};
  for (int s = 0; s < 2; ++s) {
    ASSERT_EQ(4u, sections[s].points.size());
    for (int k = 0; k < 4; ++k) {
      EXPECT_NEAR(expected[s][k][0], sections[s].points[k].first, 1e-6);
      EXPECT_NEAR(expected[s][k][1], sections[s].points[k].second, 1e-6);
    }
  }
  const std::string text = Read_File_Bytes(dir.file("voll.txt"));
  // Sections reads the numbers with sscanf, which accepts any spacing, so the exact form of a
  // point line is checked on the raw text.
  EXPECT_NE(std::string::npos, text.find("\n 10.000000 0.000000\n")) << "\" %f %f\" points";
}

TEST_F(Ring_Section_File, Ring_With_Line_Reinforcement_And_Default_Points) {
  // Zero segments select the default of 32 points, and line_reinforcement = 1 gives the
  // "Linienbewehrungszug" headings in place of the group of single bars.
  ASSERT_EQ(1, Write("ring.txt", 20.0, 5.0, 3.0, 1.5, 1, 0));
  std::string comment;
  const std::vector<Section> sections = Sections("ring.txt", &comment);
  ASSERT_EQ(4u, sections.size());
  const char *headings[] = {"#Berandung", "#Linienbewehrungszug 1", "#Aussparung",
                            "#Linienbewehrungszug 2"};
  // In file order: outer edge 20, its reinforcement at 20 - 3 = 17, hole 5, and the inner
  // reinforcement at 5 + 1.5 = 6.5. The outer cover is taken off the radius, the inner one is
  // added to it.
  const double radii[] = {20.0, 17.0, 5.0, 6.5};
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(std::string(headings[s]) + " (je 2 Argumente: y-,z-Koordinate in cm)",
              sections[s].heading);
    ASSERT_EQ(32u, sections[s].points.size());
    EXPECT_NEAR(radii[s], sections[s].points[0].first, 1e-6);
    EXPECT_NEAR(0.0, sections[s].points[0].second, 1e-6);
    // The fifth of 32 points lies at 45 degrees.
    EXPECT_NEAR(radii[s] * std::sqrt(0.5), sections[s].points[4].first, 1e-6);
    EXPECT_NEAR(radii[s] * std::sqrt(0.5), sections[s].points[4].second, 1e-6);
  }
}

TEST_F(Ring_Section_File, Cancelled_Dialog_Writes_Nothing) {
  // This script enters no name and confirms nothing; the click leaves the dialog, and the writer
  // reports 0.
  Zek_Load_Event_Script_Text("click 320 427\n");
  EXPECT_EQ(0, Write_Circular_Section_File(10.0, 0.0, 2.0, 1.0, 0, 4));
}

TEST_F(Ring_Section_File, Reading_Not_Possible_Notice) {
  // Emptied first, so that the text found below can only come from this call.
  ZekClearMessageLog();
  Show_Reading_Not_Possible();
  EXPECT_NE(nullptr, strstr(ZekGetMessageLog(), "Lesen z.Zt. nicht möglich"));
}

} // namespace
