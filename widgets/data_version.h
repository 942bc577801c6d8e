// Versioned text data files: a data version line, record blocks led by a
// structure version, and items read only when their block is recent enough.
// One process-wide stack of block versions serves one reader and one writer.
#ifndef WIDGETS_DATA_VERSION_H
#define WIDGETS_DATA_VERSION_H

#include <cstddef>
#include <cstdio>

enum {
  DATA_VERSION_LEVELS = 20,
  DATA_TEXT_WRITE_MAX = 254,
  DATA_SKIP_AREA_SIZE = 316,
  DATA_LONG_TEXT_MAX = 1048576
};

struct Data_Version_Stack {
  FILE *input;
  FILE *output;
  double level_versions[DATA_VERSION_LEVELS];
  int current_level;
};

// The process-wide stack; record readers may raise a level themselves.
Data_Version_Stack *Get_Data_Version_Stack(void);

// 0 read, 1 no number, -1 the number -1, 2 newer than the program (message).
int Read_Data_Version(FILE *file, double program_version);
// Raises the level and reads its version: 0, 1 no number (level raised),
// 2 newer than the program; 1 without raising when the stack is full.
int Read_Struct_Version(double program_version);
// Raises the level with the given version (a block without version line);
// 1 when the stack is full.
int Push_Struct_Version(double version);
void Pop_Struct_Version(void);
double Get_Current_Data_Version(void);
void Set_Current_Data_Version(double version);

// Reads one item by its letter c, d, i, s or t into target; texts hold at
// most capacity - 1 bytes. An item introduced after the current block's
// version takes the default (texts the empty text). 0 read, 1 failed.
int Read_Versioned_Item(void *target, char type, double since, double default_value,
                        size_t capacity);
// Reads an item and drops it (the default 0); the scratch area bounds words.
int Skip_Versioned_Item(char type, double since);
// Skips an item that is always present in the current block.
int Skip_Current_Item(char type);
// A text present when the block version minus since, rounded to two
// decimals, is not negative; absent: the default (or empty). 0, or 1 when a
// present word cannot be read. target holds capacity bytes.
int Read_Versioned_Text(char *target, double since, const char *default_text, size_t capacity);
// A text of up to 1048576 bytes behind its length; the old block is
// released first and the new one belongs to the caller (null for length 0
// or absent without default). 1 with a null text on any failure.
int Read_Versioned_Long_Text(char **text, double since, const char *default_text);
// The next integer, 1 when none can be read.
int Read_Data_Int(void);
// The default rounded half away from zero when the item is newer than the
// block, else the next integer (1 when none can be read).
int Read_Versioned_Int(double since, double default_value);
long Get_Data_Input_Position(void);
void Set_Data_Input_Position(long position);
FILE *Get_Data_Input_File(void);
FILE *Get_Data_Output_File(void);
// Skips bytes 0-32 and comment lines from "#" to their line end.
void Skip_Data_Comments(FILE *file);
// 0x8C becomes a blank; a single blank becomes empty. Returns the length.
int Decode_Data_Blanks(char *text);
// Empty becomes one blank, blanks become 0x8C; text holds at least 2 bytes.
void Encode_Data_Blanks(char *text);

int Write_Data_Version(FILE *file, double version);
int Write_Struct_Version(double version);
// The item by its letter; texts are cut to 254 bytes. 0 written, 1 failed.
int Write_Versioned_Item(const void *item, char type);
int Write_Data_Line_End(void);
// "# text" on a line of its own.
int Write_Data_Comment(const char *text);
// '*', -1.0, 0 or "***" (s and t) in place of a missing item.
int Write_Versioned_Placeholder(char type);
// The length as an i item (0 for a null text), the raw bytes and a line end.
int Write_Versioned_Long_Text(char **text);

#endif
