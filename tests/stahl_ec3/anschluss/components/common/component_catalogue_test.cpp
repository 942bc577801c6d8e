// The catalogue of the basic components: names with their fallback, the
// display order against the selection bits, the resistance check every
// component runs after a result, the finding lines and boxes of PREPARE and
// the two error lines of the equivalent T-stub.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/orvantwin/orvantwin.h"
#include "stahl_ec3/anschluss/components/common/component_catalogue.h"
#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "zeklib/zekmode.h"

namespace {

// Refresh_Mode and the message log are process-wide, so each test starts with boxes enabled and an
// empty log and leaves no trace for the next one.
class ComponentCatalogue : public JointTest {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_refresh_ = Refresh_Mode;
    // In refresh mode no box reaches the log, and the tests that expect box texts would fail.
    Refresh_Mode = 0;
    ZekClearMessageLog();
  }
  void TearDown() override {
    Refresh_Mode = saved_refresh_;
    ZekClearMessageLog();
    JointTest::TearDown();
  }
  // Returns a copy, so a text already fetched survives a later ZekClearMessageLog.
  static std::string Log() { return ZekGetMessageLog(); }

private:
  int saved_refresh_ = 0;
};

} // namespace

// The numbers cover the gaps in the catalogue (13, 14, 16 to 18) and values outside it on both
// sides. The fallback has no separate short form, so both flags must give the same text.
TEST(ComponentNames, NumbersWithoutAComponentGetTheFallback) {
  for (int n : {13, 14, 16, 17, 18, 0, 21, -1, 1000}) {
    EXPECT_EQ(std::string(Get_Component_Name(n, 1)), "Grundkomponente " + std::to_string(n));
    EXPECT_EQ(std::string(Get_Component_Name(n, 0)), "Grundkomponente " + std::to_string(n));
    EXPECT_EQ(Is_Basic_Component(n), 0) << n;
  }
}

TEST(ComponentNames, ShortAndLongForms) {
  const struct {
    int n;
    const char *short_name, *long_name;
  } cases[] = {
      {1, "Stützenstegfeld mit Schub", "Stützenstegfeld mit Schubbeanspruchung"},
      {4, "Stützenflansch mit Biegung", "Stützenflansch mit Biegung"},
      {5, "Stirnblech mit Biegung", "Stirnblech mit Biegung"},
      {6, "Flanschwinkel mit Biegung", "Flanschwinkel mit Biegung"},
      {7, "Trägerflansch und -steg mit Druck", "Trägerflansch und -steg mit Druckbeanspruchung"},
      {9, "Blech mit Zug, Druck oder Schub", "Blech mit Zug-, Druck- oder Schubbeanspruchung"},
      {12, "Blech mit Lochleibung", "Blech mit Lochleibungsbeanspruchung"},
      {15, "Stirnblech mit Trennschicht", "Stirnblech mit thermischer Trennschicht"},
      {19, "Schweißnaht", "Schweißnaht"},
      {20, "Gevouteter Träger mit Druck", "Gevouteter Träger mit Druckbeanspruchung"},
  };
  for (const auto &c : cases) {
    EXPECT_EQ(std::string(Get_Component_Name(c.n, 1)), c.short_name) << c.n;
    // The flag is not compared with 1: 7 selects the short name too, and only 0 gives the long
    // one.
    EXPECT_EQ(std::string(Get_Component_Name(c.n, 7)), c.short_name) << c.n;
    EXPECT_EQ(std::string(Get_Component_Name(c.n, 0)), c.long_name) << c.n;
  }
  // Code page 850 bytes: ü is 0x81, ß is 0xE1.
  EXPECT_EQ(std::string(Get_Component_Name(19, 1)), "Schwei\xE1naht");
  // Five bytes are compared, which works only while ü takes a single byte; a two-byte encoding
  // would shift the rest.
  EXPECT_EQ(std::string(Get_Component_Name(1, 1)).substr(0, 5), "St\x81tz");
}

TEST(ComponentNames, OneBufferThatTheNextCallOverwrites) {
  const char *first = Get_Component_Name(10, 1);
  EXPECT_STREQ(first, "Schrauben mit Zug");
  const char *second = Get_Component_Name(11, 1);
  // Equal pointers prove the shared buffer: first now shows the name of component 11. Code that
  // needs two names at once must copy the first, as the other tests do with std::string.
  EXPECT_EQ(first, second);
  EXPECT_STREQ(first, "Schrauben mit Abscheren");
}

// The order 1-12, 19, 20, 15 covers exactly the catalogue, and the bits of
// its entries are those of the selection set (all but 9 and 15 by default).
TEST(ComponentNames, DisplayOrderCoversTheCatalogueOnce) {
  const int expected[COMPONENT_CATALOGUE_SIZE] = {1, 2,  3,  4,  5,  6,  7, 8,
                                                  9, 10, 11, 12, 19, 20, 15};
  // Collects the bits seen so far. A component listed twice would meet its own bit in the loop,
  // and one left out would be missing from the final comparison.
  uint32_t all = 0;
  for (int i = 0; i < COMPONENT_CATALOGUE_SIZE; ++i) {
    EXPECT_EQ(Component_Display_Order[i], expected[i]) << "place " << i;
    EXPECT_EQ(Is_Basic_Component(Component_Display_Order[i]), 1);
    EXPECT_EQ(all & Component_Bit(Component_Display_Order[i]), 0u) << "twice";
    all |= Component_Bit(Component_Display_Order[i]);
  }
  // Component n has bit n - 1, so 0x100 (bit 8) is component 9 and 0x4000 (bit 14) is component
  // 15, the two that the default selection leaves out.
  EXPECT_EQ(all, COMPONENT_SET_DEFAULT | 0x100u | 0x4000u);
}

TEST(ComponentNames, SelectionNeedsTheBitAndAComponent) {
  EXPECT_EQ(Is_Component_Selected(COMPONENT_SET_DEFAULT, 1), 1);
  EXPECT_EQ(Is_Component_Selected(COMPONENT_SET_DEFAULT, 20), 1);
  EXPECT_EQ(Is_Component_Selected(COMPONENT_SET_DEFAULT, 9), 0);
  EXPECT_EQ(Is_Component_Selected(COMPONENT_SET_DEFAULT, 15), 0);
  // Component 15 is selectable once its bit is given; it is merely absent from the default set.
  EXPECT_EQ(Is_Component_Selected(0x4000u, 15), 1);
  // Bit 12 set, but there is no component 13.
  EXPECT_EQ(Is_Component_Selected(0xFFFFFFFFu, 13), 0);
  // With every bit set, only the check of the number itself can give 0 here. Numbers below 1 have
  // no bit, so they must be turned away by the catalogue and not by the mask.
  EXPECT_EQ(Is_Component_Selected(0xFFFFFFFFu, 0), 0);
  EXPECT_EQ(Is_Component_Selected(0xFFFFFFFFu, -1), 0);
}

// The limits are not symmetric: -0.001 still counts as zero, while 0.001 already passes. NaN has
// to be reported as zero and fail, although every ordering comparison with it is false; a
// rewritten condition could easily let it through.
TEST_F(ComponentCatalogue, ResistanceCheckLines) {
  const std::string zero = std::string("╬HWiderstand = 0 ") + Verdict_Violet_Mark() + "\n";
  const std::string negative = std::string("╬HWiderstand < 0 ") + Verdict_Red_Mark() + "\n";
  const struct {
    double R;
    int status;
    std::string line;
  } cases[] = {
      {0.0, 1, zero},    {-0.0005, 1, zero},    {0.0005, 1, zero},
      {-0.001, 1, zero}, {-0.002, 1, negative}, {-5.0e5, 1, negative},
      {NAN, 1, zero},    {0.001, 0, ""},        {401990.0, 0, ""},
  };
  for (const auto &c : cases) {
    // Empties the document so that Text() holds the line of this case alone; passing cases must
    // write nothing.
    Restart();
    EXPECT_EQ(Check_Component_Resistance(stream, c.R), c.status) << c.R;
    EXPECT_EQ(Text(), c.line) << c.R;
    // Without a document the status is the same.
    EXPECT_EQ(Check_Component_Resistance(nullptr, c.R), c.status) << c.R;
  }
}

TEST_F(ComponentCatalogue, ResistanceLineBeginsWithThePrefix) {
  // The prefix goes in front of the markup as well, so the highlighted text starts after the
  // indentation.
  snprintf(Line_Prefix, sizeof Line_Prefix, "%s", "  ");
  EXPECT_EQ(Check_Component_Resistance(stream, -1.0), 1);
  EXPECT_EQ(Text(), std::string("  ╬HWiderstand < 0 ") + Verdict_Red_Mark() + "\n");
}

TEST_F(ComponentCatalogue, FindingGoesToLineAndBox) {
  snprintf(Line_Prefix, sizeof Line_Prefix, "%s", "> ");
  // The switch is passed by pointer: a nonzero value asks for the box, while zero or a null
  // pointer leaves only the document line.
  int messages = 1;
  Report_Component_Finding_Format(stream, &messages, "!", "Querschnittsklasse %d nicht zulässig",
                                  4);
  EXPECT_EQ(Text(), "> Querschnittsklasse 4 nicht zulässig !\n");
  // The box text differs from the line: it has no prefix and no space before the mark.
  EXPECT_EQ(Log(), "Querschnittsklasse 4 nicht zulässig!");

  Restart();
  // Without this the box of the first call would still be in the log and the check for an empty
  // one would fail.
  ZekClearMessageLog();
  Report_Component_Finding(stream, nullptr, "?", "Spaltabstand sehr groß");
  EXPECT_EQ(Text(), "> Spaltabstand sehr groß ?\n");
  EXPECT_EQ(Log(), "");
}

TEST_F(ComponentCatalogue, FindingBoxOnlyWithTheSwitchAndNeverInRefreshMode) {
  int off = 0, on = 1;
  // Neither a document nor an active switch: the finding disappears without any output.
  Report_Component_Finding(nullptr, &off, "!", "Blechdicke fehlt");
  Report_Component_Finding(nullptr, nullptr, "!", "Blechdicke fehlt");
  EXPECT_EQ(Log(), "");
  EXPECT_EQ(Bytes(), "");

  // Refresh mode outranks the switch and suppresses the box, but not the document line.
  Refresh_Mode = 1;
  Report_Component_Finding(stream, &on, "!", "Blechdicke fehlt");
  EXPECT_EQ(Log(), "");
  // The document still gets its line.
  EXPECT_EQ(Text(), "Blechdicke fehlt !\n");

  Refresh_Mode = 0;
  // The same switch variable is used again, so this also shows that the suppressed call did not
  // turn it off.
  Report_Component_Finding(nullptr, &on, "!", "Blechdicke fehlt");
  EXPECT_EQ(Log(), "Blechdicke fehlt!");
}

TEST_F(ComponentCatalogue, TStubErrorLines) {
  Print_T_Stub_Leff_Undetermined(stream);
  Print_T_Stub_Resistance_Undetermined(stream);
  // Each line switches red on and off for itself, so text printed after either of them keeps its
  // normal colour. The byte 0x84 is ä in code page 850.
  EXPECT_EQ(Text(), std::string(Markup_Red_On()) +
                        "wirksame L\x84nge des \x84quivalenten T-Stummels nicht ermittelbar !" +
                        Markup_Color_Off() + "\n" + Markup_Red_On() +
                        "Tragf\x84higkeit des \x84quivalenten T-Stummels nicht ermittelbar !" +
                        Markup_Color_Off() + "\n");
  // The document is emptied first, so that any byte found afterwards could come only from the
  // calls without a document.
  Restart();
  Print_T_Stub_Leff_Undetermined(nullptr);
  Print_T_Stub_Resistance_Undetermined(nullptr);
  EXPECT_EQ(Bytes(), "");
}
