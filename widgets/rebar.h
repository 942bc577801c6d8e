// Round reinforcing bars: standard diameters, areas, counts and spacings
// (lengths in metres, areas in square metres), and the small sheet in which
// the user adds up the areas of bars of nine diameters.
#ifndef WIDGETS_REBAR_H
#define WIDGETS_REBAR_H

enum { BAR_DIAMETER_COUNT = 10, BAR_AREA_SHEET_ROWS = 9, BAR_AREA_TEXT_SIZE = 32 };
// Raised counts stop here when no diameter fits.
enum { BAR_COUNT_SEARCH_LIMIT = 10000 };

extern const double Bar_Diameters[BAR_DIAMETER_COUNT];

// The largest standard diameter below d; -1 when d <= 0.006.
double Get_Next_Smaller_Bar_Diameter(double d);
double Calc_Bar_Centre_Distance(double cover, double stirrup, int layers, double d);
// Counts that cannot be computed (d 0, a sine above 1) are 0.
int Calc_Bar_Count(double area, double d);
int Calc_Bar_Count_For_Rest(double area, double d, int bars_per_group, double area_given);
double Calc_Bars_Area(double count, double d);
double Calc_Bundle_Area(double count, double bars_per_bundle, double d);
double Calc_Bar_Area_Per_Length(double spacing, double d);
double Calc_Bar_Area_Per_Length_Rounded(double spacing, double d);
// The first position whose bars give at least the area; -1 when none.
int Find_Bar_Diameter_Index(double area, double count, double multiplier);
// From the start count upwards, the first count and position (first..last)
// whose bars give the area. 1 when found; 0 (count 0, position -1) when no
// count up to start + BAR_COUNT_SEARCH_LIMIT fits or the range is empty.
int Find_Bar_Count_And_Diameter(double area, int start_count, int first, int last,
                                double multiplier, int *count, int *position);
int Calc_Bar_Count_For_Spacing(double length, double spacing);
int Calc_Bar_Gaps_In_Width(double width, double cover, double spacing, double d);
double Calc_Bar_Spacing(int count, double length);
double Calc_Bar_Spacing_On_Circle(int count, double radius);
int Calc_Bar_Count_On_Circle(double spacing, double radius);

// "Bew.fläche Stabstahl": counts of bars of 6 to 28 mm, their areas and the
// sum. The total area in m² on accept, -1 on cancel. Counts and the sheet's
// place are kept for the next call.
double Edit_Bar_Area_Sheet(void);
// The area text shown last in a row (0-8; 9 the sum), for checks.
const char *Get_Bar_Area_Sheet_Text(int row);

#endif
