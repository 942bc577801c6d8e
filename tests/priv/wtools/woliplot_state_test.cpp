// State routines of the drawing layer: switches, extent, text angle, stream
// redirection, scale choice, conversions, packed colours, the pattern block
// and the lightened colour records.
#include "priv/wtools/woliplot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include "common/test_util.h"
#include "platform/orvantwin/zekgui.h"
#include "woliplot_test_util.h"

namespace {

const double PI = 3.14159265358979323846;

class WoliplotState : public Woliplot_Block_Test {};

// The message hook is set to a plain function with no object behind it, so the text it receives is
// copied here for the tests to read. Clear it before each call that is to be checked, or an
// earlier message would still be there.
std::string Last_Message;
void Record_Message(const char *message) {
  Last_Message = message;
}

// The extended switch decides whether the call does anything, the fill switch which records it
// writes. With both on, the pattern number 7 and the colour 3 stand inside the full block. With
// filling off only a fill record with colour 0 is left, yet the pattern number is still stored.
TEST_F(WoliplotState, PatternBlockAndItsRecords) {
  struct Case {
    int extended, filling;
    const char *bytes;
    int pattern_after;
  } cases[] = {
      {1, 1, "61\n62 7\n59\n 20  3\n60\n", 7},
      {1, 0, "20 0\n", 7},
      {0, 1, "", 0}, // nothing even with filling on, the pattern stays
  };
  for (const Case &c : cases) {
    // The records are compared as a whole, so each case needs the block opened afresh, and both
    // switches must be set before the pattern call.
    Open(0.0, 0.0, 10.0, 10.0);
    Plot_State.pattern_number = 0;
    Plot_Set_Extended_Records(c.extended);
    EXPECT_EQ(Plot_Set_Fill_Switch(c.filling), c.filling);
    Plot_Set_Pattern_Fill(7, 3);
    EXPECT_EQ(Records(), c.bytes) << c.extended << c.filling;
    EXPECT_EQ(Plot_State.pattern_number, c.pattern_after);
  }
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Set_Extended_Records(1);
  Plot_Write_Record_61();
  Plot_Write_Record_59();
  Plot_Write_Record_60();
  EXPECT_EQ(Plot_Get_Extended_Records(), 1);
  Plot_Set_Extended_Records(0);
  // With the switch off this call adds nothing, which is why 59 appears just once in the expected
  // bytes.
  Plot_Write_Record_59();
  EXPECT_EQ(Records(), "61\n59\n60\n");
}

// The block is not opened here, so the stream pointer stays null. The setters must still store
// their values and skip only the writing.
TEST_F(WoliplotState, NothingWrittenWithoutStream) {
  Plot_Set_Pattern_Fill(2, 5);
  Plot_Write_Record_59();
  Plot_Set_Packed_Color(0x00FF00);
  Plot_Set_Color_Lightening(20.0);
  Plot_Use_Second_Color(10.0);
  EXPECT_EQ(Oli_Graphic_File, nullptr);
  EXPECT_EQ(Plot_State.pattern_number, 2);
  EXPECT_EQ(Plot_State.color_lightening, 20.0);
  EXPECT_EQ(Stream_Bytes(oli_), "");
}

// The orientation's sign goes in first, then whole turns come off values above 2 PI: with
// orientation -1, -5 PI becomes 5 PI and then PI. Exactly 2 PI is kept, so 4 PI ends at 2 PI and
// not at 0. Negative results are not reduced, as -9 PI shows.
TEST_F(WoliplotState, TextAngleTakesOffWholeTurns) {
  struct Case {
    int orientation;
    double angle, stored;
  } cases[] = {
      {1, 7.0 * PI, PI},         {1, 2.0 * PI, 2.0 * PI}, {1, 4.0 * PI, 2.0 * PI}, {1, -1.0, -1.0},
      {1, -9.0 * PI, -9.0 * PI}, {-1, 1.0, -1.0},         {-1, -5.0 * PI, PI},
  };
  for (const Case &c : cases) {
    Plot_State.orientation = c.orientation;
    Plot_Set_Text_Angle(c.angle);
    EXPECT_NEAR(Plot_Get_Text_Angle(), c.stored, 1e-12) << c.angle << " " << c.orientation;
  }
  // Huge angles end at once, inside one turn.
  Plot_State.orientation = 1;
  // Taking off one turn at a time would not work here: near 1e300 neighbouring doubles lie much
  // further apart than 2 PI, so a subtraction would leave the value unchanged and a loop would
  // never end.
  for (double huge : {1e12, 1e300, std::numeric_limits<double>::max()}) {
    Plot_Set_Text_Angle(huge);
    EXPECT_GT(Plot_Get_Text_Angle(), 0.0) << huge;
    EXPECT_LE(Plot_Get_Text_Angle(), 2.0 * PI) << huge;
  }
}

TEST_F(WoliplotState, TextsAtAnAngleNotFiniteDrawNothing) {
  const double bad[] = {std::numeric_limits<double>::infinity(),
                        -std::numeric_limits<double>::infinity(),
                        std::numeric_limits<double>::quiet_NaN()};
  for (double angle : bad) {
    Open(0.0, 0.0, 10.0, 10.0);
    Plot_Set_Text_Angle(angle);
    Plot_Text_Rotated(1.0, 1.0, "a");
    Plot_Text_Centered_Rotated(1.0, 1.0, "b");
    // This writer takes a printf format with arguments, unlike the two above, which are given the
    // text itself.
    Plot_Text_Aligned_Rotated(1.0, 1.0, PLOT_V_TOP, PLOT_H_LEFT, "%s", "c");
    EXPECT_EQ(Records(), "") << angle;
  }
  // A finite angle draws again.
  Open(0.0, 0.0, 10.0, 10.0);
  // The angle is stored in radians and written to record 14 in degrees, so PI / 2 appears as 90.
  Plot_Set_Text_Angle(PI / 2.0);
  Plot_Text_Rotated(1.0, 1.0, "a");
  EXPECT_EQ(Records(), " 14 90.000000 0\n 3 1.000000 1.000000 \xAE"
                       "a\xAF\n");
}

// The result is an index into the denominators, not a denominator. The factor is the smaller of
// width / model width and height / model height: 15 / 300 = 0.05 and 20 / 200 = 0.1 give 0.05, and
// the first 1 / denominator strictly below that is 1 / 25 at index 2.
TEST_F(WoliplotState, FittingScale) {
  const double denominators[] = {10, 20, 25, 50};
  struct Case {
    double width, height, model_width, model_height;
    int count, result;
  } cases[] = {
      {15, 20, 300, 200, 4, 2},    // factor 0.05: 1/20 is not strictly below it
      {15, 20, 100, 100, 4, 0},    // 0.15 > 1/10
      {15, 20, 3000, 2000, 4, -1}, // 0.005: nothing fits
      {15, 20, 300, 200, 0, -1},   {15, 20, 300, 200, -3, -1},
  };
  Plot_Message_Box = Record_Message;
  for (const Case &c : cases) {
    Last_Message.clear();
    EXPECT_EQ(
        Find_Fitting_Scale(c.width, c.height, c.model_width, c.model_height, c.count, denominators),
        c.result)
        << c.model_width << " " << c.count;
    // An empty or negative count ends like a scale that is too small: -1 together with the
    // message.
    if (c.result < 0) {
      EXPECT_EQ(Last_Message, "Benötigter Maßstab für Darstellung in der Druckliste zu klein!\n"
                              "  -> Geometriedaten überprüfen und korrigieren.");
    } else {
      EXPECT_EQ(Last_Message, "");
    }
  }
  // The hook is global, so it is taken out again before the silent case and must not stay set for
  // later tests.
  Plot_Message_Box = nullptr;
  EXPECT_EQ(Find_Fitting_Scale(1, 1, 1000, 1000, 4, denominators), -1); // no hook: silent
}

TEST_F(WoliplotState, PackedColours) {
  // Components are clamped to 0 to 255 before packing, so -5 becomes 0 and 300 becomes 255. Red
  // sits in the lowest byte and blue in the highest, which is why 0x804020 unpacks to red 0x20.
  EXPECT_EQ(Pack_RGB_Color(-5, 300, 128), 0 + 255 * 256 + 128 * 65536);
  int r = -1, g = -1, b = -1;
  Unpack_RGB_Color(0x804020, &r, &g, &b);
  EXPECT_EQ(r, 0x20);
  EXPECT_EQ(g, 0x40);
  EXPECT_EQ(b, 0x80);
  g = -1;
  Unpack_RGB_Color(0x804020, nullptr, &g, nullptr);
  EXPECT_EQ(g, 0x40);
}

TEST_F(WoliplotState, ExtentFollowsTheGivenPointsAndConversionLeavesIt) {
  // The empty extent is inverted, with minima at 1e100 and maxima at -1e100, so that the first
  // point replaces all four values.
  Plot_Reset_Extent();
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  Plot_Get_Extent(&x0, &y0, &x1, &y1);
  EXPECT_EQ(x0, 1e100);
  EXPECT_EQ(y0, 1e100);
  EXPECT_EQ(x1, -1e100);
  EXPECT_EQ(y1, -1e100);

  // Rotated graphic: the extent holds the points as given, not turned.
  Open(0.0, 0.0, 10.0, 10.0, 2.0, 0.5, PI / 2.0);
  EXPECT_EQ(Plot_State.scale_min, 0.5);
  EXPECT_DOUBLE_EQ(Plot_State.text_factor, 0.15);
  Plot_Line(1.0, 2.0, 3.0, -4.0);
  double px[3] = {-5.0, 0.0, 0.0}, py[3] = {0.0, 7.0, 0.0};
  Plot_Polygon(3, px, py);
  double lx = 0, ly = 0;
  // The quarter turn takes (100, 0) to (0, -100), and the y scale 0.5 then makes it -50, so
  // scaling follows the turn. Had this point counted, the largest x below would be 100 instead of
  // 3.
  Plot_Model_To_List(100.0, 0.0, &lx, &ly); // widens nothing
  EXPECT_NEAR(lx, 0.0, 1e-12);
  EXPECT_NEAR(ly, -50.0, 1e-12);
  Plot_Model_To_List(1.0, 1.0, nullptr, nullptr);
  Plot_Get_Extent(&x0, &y0, &x1, &y1);
  EXPECT_EQ(x0, -5.0);
  EXPECT_EQ(y0, -4.0);
  EXPECT_EQ(x1, 3.0);
  EXPECT_EQ(y1, 7.0);
  double only = 0;
  Plot_Get_Extent(nullptr, nullptr, nullptr, &only);
  EXPECT_EQ(only, 7.0);

  double mx = 0, my = 0;
  // A list length is divided by each scale without any turning: 1 / 2 = 0.5 along x and 1 / 0.5 =
  // 2 along y.
  Plot_Length_To_Model(1.0, &mx, &my);
  EXPECT_EQ(mx, 0.5);
  EXPECT_EQ(my, 2.0);
}

TEST_F(WoliplotState, RedirectionKeepsOneSavedStream) {
  FILE *first = tmpfile(), *second = tmpfile();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  Open(0.0, 0.0, 1.0, 1.0);
  EXPECT_EQ(Plot_Redirect_Grafic_File(first), first);
  Plot_Write_Record_59();
  Plot_Restore_Grafic_File();
  EXPECT_EQ(Oli_Graphic_File, oli_);
  // A second redirection before the restore overwrites the saved stream.
  Plot_Redirect_Grafic_File(first);
  // The one saved slot now holds first in place of oli_, so the restore below leads back to first
  // and the block's own stream has to be put back by hand.
  Plot_Redirect_Grafic_File(second);
  Plot_Restore_Grafic_File();
  EXPECT_EQ(Oli_Graphic_File, first);
  Plot_Write_Record_60();
  EXPECT_EQ(Stream_Bytes(first), "59\n60\n");
  EXPECT_EQ(Stream_Bytes(second), "");
  EXPECT_EQ(Records(), "");
  // This must come before the files are closed, or the global pointer would be left on a closed
  // stream.
  Oli_Graphic_File = oli_;
  fclose(first);
  fclose(second);
}

TEST_F(WoliplotState, SwitchesOfAxisCrossDimensionTextsAndLayout) {
  EXPECT_EQ(Plot_State.layout_version, 338);
  EXPECT_EQ(Set_OLI_Layout_Version(340), 340);
  EXPECT_EQ(Plot_State.layout_version, 340);

  Open(0.0, 0.0, 10.0, 10.0);
  EXPECT_EQ(Plot_Set_Axis_Cross_Switch(0), 0);
  Plot_Axis_Cross(0.0, 0.0, "x", "y", 1.0, 0.0);
  EXPECT_EQ(Records(), "");
  Plot_Set_Axis_Cross_Switch(1);
  Plot_Axis_Cross(0.0, 0.0, "x", "y", 1.0, 0.0);
  EXPECT_NE(Records().find(" 52\n"), std::string::npos);

  // Without the stagger a text too wide stays on the line (offset 2h 0.8).
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Clear_Dimension_Text_Stagger();
  EXPECT_EQ(Plot_Dimension_Line(0.0, 0.0, 1.0, 0.0, 0.1, "A", "", 5.0, 0), 0.0);
  EXPECT_EQ(Plot_Dimension_Line(0.0, 0.0, 1.0, 0.0, 0.1, "B", "", 5.0, 0), 0.0);
  EXPECT_NE(Records().find(" 10 0.500000 0.160000 0.500000 0.160000 210 \xAE"
                           "B\xAF\n"),
            std::string::npos)
      << Show_Bytes(Records());
  Plot_Set_Dimension_Text_Stagger();
  // With the stagger on, the same line returns 2.0 and then 3.2, so the result depends on the
  // dimension lines drawn before it and the order of these calls matters.
  EXPECT_EQ(Plot_Dimension_Line(0.0, 0.0, 1.0, 0.0, 0.1, "C", "", 5.0, 0), 2.0);
  EXPECT_EQ(Plot_Dimension_Line(0.0, 0.0, 1.0, 0.0, 0.1, "D", "", 5.0, 0), 3.2);
}

// The factor acts on the lightness while hue and saturation are kept. Pure red has lightness 0.5;
// times 1.2 this is 0.6, which at full saturation puts the largest component at 1.0 and the others
// at 0.2, hence 255 and 51. Black stays black because its lightness is 0.
TEST_F(WoliplotState, LightenedColours) {
  struct Case {
    int r, g, b;
    double percent;
    int er, eg, eb;
  } cases[] = {
      {255, 0, 0, 20.0, 255, 51, 51},   // hue one counts as hue 0
      {200, 50, 50, 20.0, 213, 87, 87}, // hue one again
      {0, 0, 255, -50.0, 0, 0, 128},    // 127.5 rounded up
      {0, 255, 0, -50.0, 0, 128, 0},
      {10, 200, 90, -20.0, 8, 160, 72},
      {255, 255, 255, 20.0, 255, 255, 255}, // clamped, not 306
      {0, 0, 0, 50.0, 0, 0, 0},
      {128, 64, 32, -100.0, 0, 0, 0}, // no lightness left
  };
  for (const Case &c : cases) {
    int r = -1, g = -1, b = -1;
    Plot_Lighten_RGB(c.r, c.g, c.b, 1.0 + c.percent / 100.0, &r, &g, &b);
    EXPECT_EQ(r, c.er) << c.r << " " << c.g << " " << c.b << " " << c.percent;
    EXPECT_EQ(g, c.eg) << c.r << " " << c.g << " " << c.b << " " << c.percent;
    EXPECT_EQ(b, c.eb) << c.r << " " << c.g << " " << c.b << " " << c.percent;
  }
}

TEST_F(WoliplotState, ScreenColoursLightenedAndDarkened) {
  EXPECT_EQ(Lighten_Packed_Color(0x0000FF, 20.0), ZEK_COLOR_RGB(255, 51, 51));
  EXPECT_EQ(Darken_Packed_Color(0xFF0000, 50.0), ZEK_COLOR_RGB(0, 0, 128));
  EXPECT_EQ(Lighten_Packed_Color(0xFFFFFF, 20.0), ZEK_COLOR_RGB(255, 255, 255));
  // Darkening by a percentage is lightening by its negative, so a negative darkening brightens.
  EXPECT_EQ(Darken_Packed_Color(0x00FF00, -50.0), Lighten_Packed_Color(0x00FF00, 50.0));
}

TEST_F(WoliplotState, ColourRecordsKeepTheColourAsGiven) {
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Set_RGB_Color(300, -1, 5); // no lightening: written exactly as given
  // Changing the lightening writes the current colour again, so the colour is zeroed first to make
  // that record 50 0 0 0 instead of one built from 300, -1, 5.
  Plot_State.color_r = Plot_State.color_g = Plot_State.color_b = 0;
  Plot_Set_Color_Lightening(-50.0); // no colour yet
  Plot_Set_RGB_Color(0, 0, 255);    // stored as given, written darkened
  // Starting from the blue as given yields 51 51 255; starting from the darkened 0 0 128 would
  // give a much darker blue.
  Plot_Set_Color_Lightening(20.0);  // recomputed from the colour as given
  Plot_Set_Packed_Color(0x0000FF);  // red
  Plot_Set_Color_Lightening(0.0);
  Plot_Set_Second_RGB_Color(0, 0, 255);
  // The second colour goes out as record 50 unchanged, 0 0 255, and the -50 first shows in the
  // next record 51, where green 255 becomes 128.
  Plot_Use_Second_Color(-50.0); // its percentage acts on later record-51 colours only
  Plot_Set_Second_Packed_Color(0x00FF00);
  EXPECT_EQ(Records(), "50 300 -1 5\n"
                       "50 0 0 0\n"
                       "50 0 0 128\n"
                       "50 51 51 255\n"
                       "50 255 51 51\n"
                       "50 255 0 0\n"
                       "51 0 0 255\n"
                       "50 0 0 255\n"
                       "51 0 128 0\n");
  EXPECT_EQ(Plot_State.second_lightening, -50.0);

  // Switched off: stored, nothing written.
  Open(0.0, 0.0, 10.0, 10.0);
  Plot_Set_Extended_Records(0);
  Plot_Set_Second_RGB_Color(1, 2, 3);
  Plot_Set_RGB_Color(4, 5, 6);
  EXPECT_EQ(Records(), "");
  EXPECT_EQ(Plot_State.second_b, 3);
  EXPECT_EQ(Plot_State.color_b, 6);
}

} // namespace
