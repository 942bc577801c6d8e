// A table header of factor columns: each column shows a symbol with index
// and a value text under it; the columns are laid out from left to right,
// and their questions can be listed as a legend.
#ifndef WIDGETS_FACTOR_COLUMNS_H
#define WIDGETS_FACTOR_COLUMNS_H

enum {
  FACTOR_QUESTION_SIZE = 101,
  FACTOR_SYMBOL_SIZE = 51,
  FACTOR_INDEX_SIZE = 11,
  FACTOR_VALUE_TEXT_SIZE = 21,
  FACTOR_DEFAULT_WIDTH = 63,
  FACTOR_DEFAULT_GAP = 5,
  FACTOR_DEFAULT_FORMAT = 6,
  FACTOR_SETTING_COUNT = 5
};

struct Factor_Column {
  char question[FACTOR_QUESTION_SIZE];
  char symbol[FACTOR_SYMBOL_SIZE];
  char index[FACTOR_INDEX_SIZE];
  char value_text[FACTOR_VALUE_TEXT_SIZE];
  int x; // left edge relative to the header's x
  int format;
  int width;
  int gap; // space after the column
};

struct Factor_Column_Set {
  int first;
  int offset_x;
  int settings[FACTOR_SETTING_COUNT]; // 0, 1, 1, 0, 0 after the set-up
  int count;                          // columns in use
  int capacity;
  Factor_Column *columns;
  int min_right; // least right end of the header rule; -1: none
};

// Clears the set and allocates capacity columns with their defaults.
void Init_Factor_Column_Set(Factor_Column_Set *set, int capacity);
// As above but keeps the first two ints; the array is also handed back
// through array (when not null).
void Init_Factor_Columns(Factor_Column_Set *set, int capacity, Factor_Column **array);
void Free_Factor_Column_Set(Factor_Column_Set *set);
// offset x + 8 + the widths and gaps of the columns in use.
int Get_Factor_Columns_Width(const Factor_Column_Set *set);
// The next column, placed behind those in use; null when the set is full.
Factor_Column *Add_Factor_Column(Factor_Column_Set *set, const char *question, const char *symbol,
                                 const char *index, const char *value_text, int format, int width,
                                 int gap);

// Headers into the builders' view area, y the base line under them; they
// return the length of the rule (0 without a view area or columns).
int Add_Factor_Columns_Header(int x, int y, int unused, int count, const Factor_Column columns[]);
int Add_Factor_Column_Set_Header(int x, int y, const Factor_Column_Set *set);
// One line per column with a question, 18 pixels apart; the number of lines.
int Add_Factor_Column_Legend(int x, int y, int count, const Factor_Column columns[]);

#endif
