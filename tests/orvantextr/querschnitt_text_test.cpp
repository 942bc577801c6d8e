// Text form of the general section model: element reference lines, the
// exact bytes of a written section, read-write giving the same bytes with the
// references rebuilt, the reader's cases, write failures and the dumps.
#include "orvantextr/querschnitt_text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "orvantextr/spannungsdehnung.h"
#include "tests/common/test_util.h"
#include "tests/orvantextr/querschnitt_text_model.h"

namespace {

// Everything the section writer puts on the stream.
std::string Written(const Querschnitt *section, int *result = nullptr) {
  // The temporary file is open for both writing and reading, so Stream_Bytes can fetch from it
  // what the writer has just put there. The bytes are returned whether the write succeeded or not;
  // a caller that cares about success passes result and gets the writer's 1 or 0.
  FILE *stream = tmpfile();
  int ok = Write_Querschnitt(stream, section);
  if (result) *result = ok;
  std::string bytes = Stream_Bytes(stream);
  fclose(stream);
  return bytes;
}

// The dump shows reference counts, which the text form leaves out. Comparing two dumps therefore
// also finds a reference that was linked but not counted.
std::string Dumped(const Querschnitt *section) {
  FILE *stream = tmpfile();
  Dump_Querschnitt(stream, section);
  std::string bytes = Stream_Bytes(stream);
  fclose(stream);
  return bytes;
}

// The stream is closed before the section is returned. The caller owns the section and releases it
// with Free_Querschnitt; text the reader refuses gives nullptr.
Querschnitt *Read_Text(const std::string &text) {
  FILE *stream = Text_Stream(text);
  Querschnitt *section = Read_Querschnitt(stream);
  fclose(stream);
  return section;
}

// The model's text, worked out from the record layout.
const char Model_Text[] = "Q 3 0\n"
                          "4\n"
                          "N 7 1\n0 0\n"
                          "N 9 2\n0.3 0\n"
                          "N 11 3\n0.3 0.5\n"
                          "N 13 4\n0 0.5\n"
                          "4\n"
                          "E 21 5\n0 1 2 0\n"
                          "E 22 6\n1 2 3 0.05\n"
                          "E 23 7\n0 3 4 0\n"
                          "E 24 8\n0 4 1 0\n"
                          "3\n"
                          "M 31 9\n4227073 \xAE"
                          "C30/37\xAF\n"
                          "M 32 10\n4194306 \xAE"
                          "S235\xAF\n"
                          " 14 235000 235000 -1.11905 1.11905 25 0 1 0 0 0 0 0 0 0\n"
                          "M 33 11\n12582914 \xAE"
                          "S235 reduziert\xAF\n"
                          " 14 235000 235000 -1.11905 1.11905 25 0 1 0 0 0 0 0 0 0\n"
                          " 0.500000 10\n"
                          "4\n"
                          "G 41 12\n1 9\n4\n5\n6\n7\n8\n"
                          "G 42 13\n0 10\n2\n1 0.0004\n3 0.0004\n"
                          "G 43 14\n2 10\n2 0.012\n"
                          "G 44 15\n3 11\n2\n5 0.01\n7 0.01\n";

// ---------------------------------------------------------------- references

TEST(ElementRef, NodeLineReadsBackAsReferenceOfItsKind) {
  Querschnittsknoten *node = New_Querschnittsknoten(12, 0, 0);
  // No section has numbered this node, so the number is set by hand.
  Set_Element_Number(&node->header, 3);
  FILE *stream = tmpfile();
  EXPECT_EQ(Write_Element_Ref(stream, &node->header), 1);
  EXPECT_EQ(Stream_Bytes(stream), "N 12 3\n");
  // Reading has to start at the first byte again, and C asks for a positioning call when an update
  // stream goes from writing to reading.
  rewind(stream);
  // The start values differ from all the expected ones, so a field the reader forgot to set is
  // noticed, the reference count included.
  Querschnitt_Element reference{nullptr, -1, -1, -1};
  EXPECT_EQ(Read_Element_Ref(stream, Get_Element_Kind(&node->header), &reference), 1);
  fclose(stream);
  EXPECT_EQ(reference.kind, &Element_Kinds[Kind_Querschnittsknoten]);
  EXPECT_EQ(reference.id, 12);
  EXPECT_EQ(reference.number, 3);
  EXPECT_EQ(reference.references, 0);

  // Copying a read reference gives its id and number and no references.
  Add_Element_Ref(&node->header);
  // The node holds one reference by now and has id 12 and number 3. The 5, 8 and 0 checked below
  // can therefore come from nowhere but the copy.
  Querschnitt_Element read{&Element_Kinds[Kind_Querschnittsknoten], 5, 8, 0};
  EXPECT_EQ(Copy_Element_Ref(&node->header, &read), 1);
  EXPECT_EQ(Get_Element_Id(&node->header), 5);
  EXPECT_EQ(Get_Element_Number(&node->header), 8);
  EXPECT_EQ(Get_Element_Refcount(&node->header), 0);
  free(node);
}

TEST(ElementRef, ReadCases) {
  const Element_Kind *node = &Element_Kinds[Kind_Querschnittsknoten];
  const Element_Kind *edge = &Element_Kinds[Kind_Querschnittskante];
  struct Case {
    const char *text;
    const Element_Kind *kind;
    // In rows with ok 0 the id and number are fillers; the loop compares them just for rows that
    // are read.
    int ok, id, number;
  } cases[] = {
      {"N 12 3\n", node, 1, 12, 3},
      {"  \n N\n-12\n 3", node, 1, -12, 3}, // blanks and line ends between items
      {"n 12 3\n", node, 0, 0, 0},          // tags are case-sensitive
      {"N 12\n", node, 0, 0, 0},            // number missing
      {"N 12 3\n", edge, 0, 0, 0},          // another kind's tag
      {"NN 12 3\n", node, 0, 0, 0},
      {"NNNNNNNNNNNNNNNNNNNNNNNNN 12 3\n", node, 0, 0, 0}, // past the word limit
      {"", node, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.text);
    FILE *stream = Text_Stream(c.text);
    // The 99s and the null kind mark an untouched reference. A reader that stored the id before
    // finding the number missing, as in "N 12", would leave 12 here and fail the check.
    Querschnitt_Element reference{nullptr, 99, 99, 99};
    EXPECT_EQ(Read_Element_Ref(stream, c.kind, &reference), c.ok);
    fclose(stream);
    if (c.ok) {
      EXPECT_EQ(reference.kind, c.kind);
      EXPECT_EQ(reference.id, c.id);
      EXPECT_EQ(reference.number, c.number);
      EXPECT_EQ(reference.references, 0);
    } else {
      EXPECT_EQ(reference.kind, nullptr); // left unchanged
      EXPECT_EQ(reference.id, 99);
    }
  }
}

TEST(ElementRef, DumpAndMissingArguments) {
  Querschnittsknoten *node = New_Querschnittsknoten(12, 0, 0);
  Set_Element_Number(&node->header, 3);
  // Two counted references give the R2 in the expected dump line; 12 is the id and 3 the number.
  Add_Element_Ref(&node->header);
  Add_Element_Ref(&node->header);
  FILE *stream = tmpfile();
  Dump_Element_Ref(stream, &node->header);
  Dump_Element_Ref(stream, nullptr);
  Querschnitt_Element kindless{nullptr, 1, 1, 0};
  Dump_Element_Ref(stream, &kindless);
  EXPECT_EQ(Write_Element_Ref(stream, &kindless), 0);
  EXPECT_EQ(Write_Element_Ref(stream, nullptr), 0);
  // The stream is looked at after all the calls with a null or kindless element, so this one line
  // also proves that those calls wrote nothing.
  EXPECT_EQ(Stream_Bytes(stream), " Querschnittsknoten 12 (3, R2)\n");
  fclose(stream);
  EXPECT_EQ(Write_Element_Ref(nullptr, &node->header), 0);
  EXPECT_EQ(Read_Element_Ref(nullptr, &Element_Kinds[1], &kindless), 0);
  EXPECT_EQ(Copy_Element_Ref(nullptr, &kindless), 0);
  EXPECT_EQ(Get_Element_Kind(nullptr), nullptr);
  free(node);
}

// ---------------------------------------------------------------- text form

TEST(QuerschnittText, EmptySectionIsItsLineAndFourZeroCounts) {
  Querschnitt *section = New_Querschnitt(7, 0);
  int ok = 0;
  // After the section's id and number come the counts of nodes, edges, stress-strain lines and
  // groups, in that order. Edges name nodes, and groups name lines as well as nodes or edges, so
  // what is named comes before what names it.
  EXPECT_EQ(Written(section, &ok), "Q 7 0\n0\n0\n0\n0\n");
  EXPECT_EQ(ok, 1);
  Free_Querschnitt(section);
}

TEST(QuerschnittText, ModelWritesReadsAndWritesTheSameBytes) {
  Querschnitt_Text_Model model;
  int ok = 0;
  const std::string once = Written(model.section, &ok);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(Show_Bytes(once), Show_Bytes(Model_Text));

  Querschnitt *read = Read_Text(once);
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(Show_Bytes(Written(read)), Show_Bytes(once));
  EXPECT_EQ(read->highest_number, 15);
  // Ids, numbers and reference counts as in the model: every reference rebuilt.
  EXPECT_EQ(Dumped(read), Dumped(model.section));
  // Node 1 is an end of edges 5 and 8 and a point of group 13, which makes 3.
  EXPECT_EQ(Get_Element_Refcount(&Get_Querschnittsknoten(read, 0)->header), 3);
  // Node 4 is named by edges 7 and 8 and by no group.
  EXPECT_EQ(Get_Element_Refcount(&Get_Querschnittsknoten(read, 3)->header), 2);
  // The steel law is counted once for the reduced law that refers to it, once for the point group
  // and once for the circle.
  EXPECT_EQ(Get_Element_Refcount(&Get_Spannungsdehnungslinie(read, 1)->header), 3);

  // The built-in law takes its parameters from the table; the reference
  // points into the section read.
  const Spannungsdehnungslinie *concrete = Get_Spannungsdehnungslinie(read, 0);
  // The record holds 4227073, which is 0x400000 + 0x8001. The upper bit belongs to the text form
  // and is gone from the type once read.
  EXPECT_EQ(concrete->type, 0x8001);
  EXPECT_EQ(memcmp(concrete->params, Find_Builtin_Spannungsdehnungslinie("C30/37")->params,
                   sizeof concrete->params),
            0);
  const Spannungsdehnungslinie *reduced = Get_Spannungsdehnungslinie(read, 2);
  // 12582914 is 0xC00002: 0x400000 goes with a counted parameter list, 0x800000 with the factor
  // and number of a reference. Both are stripped, which leaves type 2.
  EXPECT_EQ(reduced->type, 2);
  EXPECT_EQ(reduced->linked, Get_Spannungsdehnungslinie(read, 1));
  // The number from the record is kept beside the pointer found with it.
  EXPECT_EQ(reduced->linked_number, 10);
  EXPECT_DOUBLE_EQ(reduced->linked_factor, 0.5);
  const Querschnittsgruppe *circle = Get_Querschnittsgruppe(read, 2);
  EXPECT_EQ(circle->centre, Get_Querschnittsknoten(read, 1));
  EXPECT_DOUBLE_EQ(circle->radius, 0.012);
  const Querschnittskante *arc = Get_Querschnittskante(read, 1);
  EXPECT_EQ(arc->type, 1);
  EXPECT_EQ(arc->anf, Get_Querschnittsknoten(read, 1));
  Free_Querschnitt(read);
}

TEST(QuerschnittText, WriteFailuresAreReported) {
  Querschnitt_Text_Model model;
  FILE *full = fopen("/dev/full", "w");
  ASSERT_NE(full, nullptr);
  // Without a buffer each write reaches the device and fails at once. With one, a short record
  // would fit into the buffer and the error would show up no earlier than the flush, after the
  // writer had returned 1. The call must come before any other use of the stream.
  setvbuf(full, nullptr, _IONBF, 0);
  EXPECT_EQ(Write_Querschnitt(full, model.section), 0);
  EXPECT_EQ(Write_Spannungsdehnungslinie(full, model.steel), 0);
  EXPECT_EQ(Write_Querschnittsgruppe(full, Get_Querschnittsgruppe(model.section, 0)), 0);
  fclose(full);
  EXPECT_EQ(Write_Querschnitt(nullptr, model.section), 0);

  // A group of an unknown kind ends after its kind line.
  Querschnittsgruppe *group = Get_Querschnittsgruppe(model.section, 2);
  // Index 2 is the circle, and 5 is none of the kinds 0 to 3 that the model's text uses.
  group->kind = 5;
  FILE *stream = tmpfile();
  EXPECT_EQ(Write_Querschnittsgruppe(stream, group), 0);
  EXPECT_EQ(Stream_Bytes(stream), "G 43 14\n5 10\n");
  fclose(stream);
  // The kind is put back so that the model's destructor frees the group as the circle it is.
  group->kind = Group_Circle;

  // A missing name is written as "???".
  char *name = model.steel->name;
  model.steel->name = nullptr;
  stream = tmpfile();
  EXPECT_EQ(Write_Spannungsdehnungslinie(stream, model.steel), 1);
  EXPECT_TRUE(Contains(Stream_Bytes(stream), "4194306 \xAE???\xAF\n"));
  fclose(stream);
  // The section owns the name, so the pointer must be back in place before the destructor runs, or
  // the string would be lost.
  model.steel->name = name;
}

// One stress-strain line record read without a section; the text after it
// must still hold the marker 99 when the reader stopped where it should.
TEST(QuerschnittText, LineReadCases) {
  struct Case {
    const char *what;
    // A hexadecimal escape swallows every hex digit after it, so \xAE followed directly by C30
    // would be read as one oversized escape. Ending the literal after the escape prevents that;
    // keep the split in new rows whose name starts with a digit or a letter from A to F.
    const char *text;
    int ok;
    int type;
    const char *name;
    // Parameters 0, 9, 10 and 13 are the first, the last of an older record's ten, the first
    // beyond those and the last one kept. With twenty values 1 to 20 they are 1, 10, 11 and 14;
    // the values 15 to 20 are read and dropped, since the marker must come next.
    double p0, p9, p10, p13;
  } cases[] = {
      {"built-in by name",
       "M 1 1\n32769 \xAE"
       "C30/37\xAF 99",
       1, 0x8001, "C30/37", 30000, 0, 0, 0},
      {"flags in hexadecimal",
       "M 1 1 0x8001 \xAE"
       "C30/37\xAF 99",
       1, 0x8001, "C30/37", 30000, 0, 0, 0},
      {"built-in name not in the table",
       "M 1 1\n32769 \xAE"
       "C31/37\xAF 99",
       0, 0, nullptr, 0, 0, 0, 0},
      {"older record: ten parameters", "M 1 1\n2 \xAE???\xAF\n 1 2 3 4 5 6 7 8 9 10 99", 1, 2,
       "???", 1, 10, 0, 0},
      {"twenty parameters keep fourteen",
       "M 1 1\n4194306 \xAE"
       "S 235 JR\xAF\n 20 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 99",
       1, 2, "S 235 JR", 1, 10, 11, 14},
      {"count 0 gives zeros",
       "M 1 1\n4194306 \xAE"
       "S\xAF 0 99",
       1, 2, "S", 0, 0, 0, 0},
      {"reference number 0: no reference",
       "M 1 1\n12582914 \xAE"
       "S\xAF 0 0.25 0 99",
       1, 2, "S", 0, 0, 0, 0},
      {"reference without a section",
       "M 1 1\n12582914 \xAE"
       "S\xAF 0 0.25 4 99",
       0, 0, nullptr, 0, 0, 0, 0},
      {"empty name", "M 1 1\n4194306 \xAE\xAF 0 99", 0, 0, nullptr, 0, 0, 0, 0},
      {"name not closed",
       "M 1 1\n4194306 \xAE"
       "S 0 99",
       0, 0, nullptr, 0, 0, 0, 0},
      {"too few parameters",
       "M 1 1\n4194306 \xAE"
       "S\xAF 3 1 2",
       0, 0, nullptr, 0, 0, 0, 0},
      {"another tag",
       "N 1 1\n4194306 \xAE"
       "S\xAF 0 99",
       0, 0, nullptr, 0, 0, 0, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    FILE *stream = Text_Stream(c.text);
    // Without a section there is nowhere to look up a reference. Number 0 asks for no lookup and
    // passes, while number 4 makes the read fail.
    Spannungsdehnungslinie *line = Read_Spannungsdehnungslinie(stream, nullptr);
    ASSERT_EQ(line != nullptr, c.ok == 1);
    if (line) {
      int marker = 0;
      EXPECT_EQ(fscanf(stream, " %d", &marker), 1);
      EXPECT_EQ(marker, 99);
      EXPECT_EQ(line->type, c.type);
      EXPECT_STREQ(line->name, c.name);
      EXPECT_EQ(line->params[0], c.p0);
      EXPECT_EQ(line->params[9], c.p9);
      EXPECT_EQ(line->params[10], c.p10);
      EXPECT_EQ(line->params[13], c.p13);
      EXPECT_EQ(line->linked, nullptr);
      EXPECT_EQ(Get_Element_Number(&line->header), 1);
      // No section has taken the line over, so the test frees it. The name is an allocation of its
      // own and has to go first, while the line still points to it.
      free(line->name);
      free(line);
    }
    fclose(stream);
  }

  // A name that is empty up to a zero byte would be written as "«»", which no
  // reader takes: it is refused.
  const char zero_bytes[] = "M 1 1 4194306 \xAE\0S\xAF 0";
  // The length is given because a string built from the bare pointer would end at the inner zero
  // byte. The 1 taken off is the literal's own terminator.
  const std::string zero_name(zero_bytes, sizeof zero_bytes - 1);
  FILE *zero = Text_Stream(zero_name);
  EXPECT_EQ(Read_Spannungsdehnungslinie(zero, nullptr), nullptr);
  fclose(zero);

  // A name of 99 characters is read, one of 100 is not.
  for (int length : {99, 100}) {
    std::string text = "M 1 1 4194306 \xAE" + std::string(length, 'x') + "\xAF 0";
    FILE *stream = Text_Stream(text);
    Spannungsdehnungslinie *line = Read_Spannungsdehnungslinie(stream, nullptr);
    fclose(stream);
    EXPECT_EQ(line != nullptr, length == 99) << length;
    if (line) {
      // The longest name accepted arrives whole, not cut short.
      EXPECT_EQ(strlen(line->name), 99u);
      free(line->name);
      free(line);
    }
  }
}

TEST(QuerschnittText, SectionReadCases) {
  // Two nodes with the numbers 1 and 2. A row that starts with this text goes on at the edge count
  // and has the numbers from 3 upwards free for its own elements.
  const std::string head = "Q 1 0\n2\nN 1 1\n0 0\nN 2 2\n1 0\n";
  struct Case {
    const char *what;
    std::string text;
    bool ok;
  } cases[] = {
      {"all on one line", "Q 7 0 0 0 0 0", true},
      {"negative counts read nothing", "Q 7 0 -1 -5 0 -2", true},
      {"edge from a node not in the list", head + "1\nE 1 3\n0 9 2 0\n0\n0\n", false},
      {"edge record short", head + "1\nE 1 3\n0 1 2\n0\n0\n", false},
      {"reference to a later line",
       head + "0\n2\nM 1 3\n12582914 \xAE"
              "A\xAF 0 0.5 4\nM 2 4\n4194306 \xAE"
              "B\xAF 0\n0\n",
       false},
      {"group on an unknown line",
       head + "0\n1\nM 1 3\n4194306 \xAE"
              "A\xAF 0\n1\nG 1 4\n0 9\n0\n",
       false},
      {"group of an unknown kind",
       head + "0\n1\nM 1 3\n4194306 \xAE"
              "A\xAF 0\n1\nG 1 4\n4 3\n0\n",
       false},
      {"point on an unknown node",
       head + "0\n1\nM 1 3\n4194306 \xAE"
              "A\xAF 0\n1\nG 1 4\n0 3\n2\n1 0.5\n5 0.5\n",
       false},
      {"circle on an unknown node",
       head + "0\n1\nM 1 3\n4194306 \xAE"
              "A\xAF 0\n1\nG 1 4\n2 3\n8 0.5\n",
       false},
      {"empty groups",
       head + "0\n1\nM 1 3\n4194306 \xAE"
              "A\xAF 0\n2\nG 1 4\n1 3\n0\nG 2 5\n3 3\n-1\n",
       true},
      {"text ends early", head + "1\n", false},
      {"wrong section tag", "q 7 0 0 0 0 0", false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    Querschnitt *section = Read_Text(c.text);
    EXPECT_EQ(section != nullptr, c.ok);
    // For the refused rows this passes a null section.
    Free_Querschnitt(section);
  }
}

TEST(QuerschnittText, ReadElementsAreNumberedAsAdded) {
  // A node line with number 0 gets the next free number; numbers read raise the highest.
  Querschnitt *section = Read_Text("Q 1 0\n3\nN 1 5\n0 0\nN 2 0\n1 0\nN 3 2\n1 1\n0\n0\n0\n");
  ASSERT_NE(section, nullptr);
  EXPECT_EQ(Get_Element_Number(&Get_Querschnittsknoten(section, 0)->header), 5);
  // The highest number was 5 when this node came, so it gets 6.
  EXPECT_EQ(Get_Element_Number(&Get_Querschnittsknoten(section, 1)->header), 6);
  // A number given in the text is kept even when it is below the highest, which then stays at 6.
  EXPECT_EQ(Get_Element_Number(&Get_Querschnittsknoten(section, 2)->header), 2);
  EXPECT_EQ(section->highest_number, 6);
  Free_Querschnitt(section);

  // With the highest number taken there is none left to give: the read fails.
  EXPECT_EQ(Read_Text("Q 1 0\n2\nN 1 2147483647\n0 0\nN 2 0\n1 0\n0\n0\n0\n"), nullptr);

  // Lookups by number take the first element with it; an edge read names its nodes.
  section = Read_Text("Q 1 0\n2\nN 1 4\n0 0\nN 2 4\n1 0\n1\nE 9 0\n0 4 4 0.5\n0\n0\n");
  ASSERT_NE(section, nullptr);
  Querschnittskante *edge = Get_Querschnittskante(section, 0);
  EXPECT_EQ(edge->anf, Get_Querschnittsknoten(section, 0));
  // The record starts with 0, yet the edge becomes type 1: the last value, 0.5, is not zero, and
  // that decides the type, not the first value.
  EXPECT_EQ(edge->type, 1);
  // Number 0 in the record asks for a free one, and the highest so far was 4.
  EXPECT_EQ(Get_Element_Number(&edge->header), 5);
  // Both ends name number 4 and both find the first node, so it is counted twice and the second
  // node not at all.
  EXPECT_EQ(Get_Element_Refcount(&edge->anf->header), 2);
  EXPECT_EQ(Get_Element_Refcount(&Get_Querschnittsknoten(section, 1)->header), 0);
  Free_Querschnitt(section);

  // Element readers need a section where the record names other elements.
  FILE *stream = Text_Stream("E 1 1\n0 1 2 0\n");
  // The record names nodes 1 and 2, which cannot be found without a section. The node record below
  // names no other element and is read without one.
  EXPECT_EQ(Read_Querschnittskante(stream, nullptr), nullptr);
  fclose(stream);
  stream = Text_Stream("N 1 1\n2.5 -1\n");
  Querschnittsknoten *node = Read_Querschnittsknoten(stream, nullptr);
  fclose(stream);
  ASSERT_NE(node, nullptr);
  // Exact comparison is fine here, as 2.5 and -1 have exact binary values.
  EXPECT_EQ(node->y_current, 2.5);
  EXPECT_EQ(node->z_current, -1.0);
  free(node);
}

// ---------------------------------------------------------------- dumps

TEST(QuerschnittDump, ModelAndEmptySection) {
  Querschnitt_Text_Model model;
  // The expected dump is kept in a file. Changing the shared model means updating that file,
  // Model_Text and the counts checked after reading it back.
  Expect_Golden(Dumped(model.section), "orvantextr/querschnitt_dump.txt");
  Querschnitt *empty = New_Querschnitt(7, 0);
  EXPECT_EQ(Dumped(empty), " Querschnitt 7 (0, R0)\n"
                           " Groesste interne Elementnummer: 0\n"
                           " *** 0 Querschnittsknoten ***\n"
                           " *** 0 Querschnittskanten ***\n"
                           " *** 0 Spannungsdehnungslinien ***\n"
                           " *** 0 Querschnittsgruppen ***\n");
  Free_Querschnitt(empty);
  FILE *stream = tmpfile();
  Dump_Querschnitt(stream, nullptr);
  Dump_Querschnittsgruppe(stream, nullptr);
  // A null section or group leaves the stream empty, without even a heading.
  EXPECT_EQ(Stream_Bytes(stream), "");
  fclose(stream);
}

} // namespace
