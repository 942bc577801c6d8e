// Reader of the output list: splits the bytes into lines and turns the
// records the program writes into blocks. Damaged input is reported with its
// line number and skipped up to the next record that starts a block; what
// could be read is kept.
#include "platform/oliview/olimodel.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <locale.h>
#include <set>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace {

const char FRAME_OPEN = '\xAE';  // «
const char FRAME_CLOSE = '\xAF'; // »

// Flag bits of the paragraph-properties record and of the end-of-text record.
enum {
  PARA_FIRST_HOOK = 0x1,
  PARA_SECOND_HOOK = 0x2,
  PARA_SPACE = 0x10,
  PARA_INDENTS = 0x20,
  PARA_TABS = 0x40,
  PARA_INTEGERS = 0x200,
  PARA_SCALE = 0x400,
  PARA_SECOND_SPACE = 0x800,
  END_CONTINUES = 0x4,
  END_SPACE = 0x1000,
  TAB_WIDTH_FORM = 0x2
};

enum Oli_Keyword {
  KW_NONE = 0,
  KW_SHOWPARA,
  KW_SHOWTABLE,
  KW_SHOWGRAFIC,
  KW_CONTENTS,
  KW_END_OF_TEXT,
  KW_NEWPAGE,
  KW_RESERVE,
  KW_YPOS,
  KW_STOREY,
  KW_RESTOREY,
  KW_MARGINS,
  KW_PUSHMARGINS,
  KW_POPMARGINS,
  KW_FLAGS,
  KW_BOOKMARK,
  KW_CONVERSION,
  KW_LAYOUT,
  KW_MARGINSCHAR,
  KW_RESETMAXMARGIN,
  KW_SETFLAGS,
  KW_SETYPOS,
  KW_SETMARGINS
};

struct Keyword_Entry {
  const char *name;
  int keyword;
};

const Keyword_Entry Keywords[] = {
    {"#SHOWPARA", KW_SHOWPARA},
    {"#SHOWTABLE", KW_SHOWTABLE},
    {"#SHOWGRAFIC", KW_SHOWGRAFIC},
    {"#CONTENTS", KW_CONTENTS},
    {"#END_OF_TEXT", KW_END_OF_TEXT},
    {"#NEWPAGE", KW_NEWPAGE},
    {"#RESERVE", KW_RESERVE},
    {"#YPOS", KW_YPOS},
    {"#STOREY", KW_STOREY},
    {"#RESTOREY", KW_RESTOREY},
    {"#MARGINS", KW_MARGINS},
    {"#PUSHMARGINS", KW_PUSHMARGINS},
    {"#POPMARGINS", KW_POPMARGINS},
    {"#FLAGS", KW_FLAGS},
    {"#BOOKMARK", KW_BOOKMARK},
    {"#CONVERSION", KW_CONVERSION},
    {"#LAYOUT", KW_LAYOUT},
    {"#MARGINSCHAR", KW_MARGINSCHAR},
    {"#RESETMAXMARGIN", KW_RESETMAXMARGIN},
    {"#SETFLAGS", KW_SETFLAGS},
    {"#SETYPOS", KW_SETYPOS},
    {"#SETMARGINS", KW_SETMARGINS},
};

// The lines of the list, read as the reader needs them: from bytes in memory
// or from a file in blocks of Read_Block bytes. Only the lines from the one
// before the reader's position on are held (the reader looks back at the
// line it has just taken and ahead by one).
const size_t Read_Block = 65536;

struct Line_Window {
  const char *data; // the bytes in memory, or the file's buffer
  size_t pos, end;
  FILE *file; // null for bytes in memory
  std::vector<char> buffer;
  std::deque<std::string> lines;
  size_t first; // line index of lines[0]
  bool ended;   // every line read
  bool failed;  // the file could not be read to its end
  size_t most;  // most lines held at once
};

void Init_Line_Window(Line_Window *w, const char *bytes, size_t size, FILE *file) {
  w->data = bytes;
  w->pos = 0;
  w->end = bytes ? size : 0;
  w->file = file;
  if (file) w->buffer.resize(Read_Block);
  w->lines.clear();
  w->first = 0;
  w->ended = false;
  w->failed = false;
  w->most = 0;
}

// The next line without its line end; false at the end of the bytes. A last
// line without a line end counts; the end after a line end starts none.
bool Next_Line(Line_Window *w, std::string *line) {
  line->clear();
  bool started = false;
  for (;;) {
    if (w->pos >= w->end) {
      if (!w->file) return started;
      size_t got = fread(w->buffer.data(), 1, w->buffer.size(), w->file);
      if (got == 0) {
        if (ferror(w->file)) w->failed = true;
        return started;
      }
      w->data = w->buffer.data();
      w->pos = 0;
      w->end = got;
    }
    const char *start = w->data + w->pos;
    const void *nl = memchr(start, '\n', w->end - w->pos);
    if (nl) {
      size_t length = static_cast<size_t>(static_cast<const char *>(nl) - start);
      line->append(start, length);
      w->pos += length + 1;
      return true;
    }
    line->append(start, w->end - w->pos);
    w->pos = w->end;
    started = true;
  }
}

struct Oli_Reader {
  Line_Window window;
  size_t next;                 // index of the next unread line
  std::deque<Oli_Block> ready; // blocks read and not yet handed out
  int problems;
  FILE *report;
  std::set<std::string> reported;
};

// Whether the line of the index is there, reading up to it; lines more than
// one before the reader's position are let go.
bool Have_Line(Oli_Reader *r, size_t index) {
  Line_Window &w = r->window;
  while (w.first + w.lines.size() <= index) {
    if (w.ended) return false;
    while (!w.lines.empty() && w.first + 1 < r->next) {
      w.lines.pop_front();
      w.first++;
    }
    std::string line;
    if (!Next_Line(&w, &line)) {
      w.ended = true;
      return false;
    }
    w.lines.push_back(std::move(line));
    w.most = std::max(w.most, w.lines.size());
  }
  return true;
}

// Index of the last line of the list (0 for an empty one).
size_t Last_Line(Oli_Reader *r) {
  while (Have_Line(r, r->window.first + r->window.lines.size())) {
  }
  size_t count = r->window.first + r->window.lines.size();
  return count > 0 ? count - 1 : 0;
}

// One problem: counted always, shown once per kind.
void Report(Oli_Reader *r, size_t line_index, const std::string &kind, const std::string &message) {
  r->problems++;
  if (!r->reported.insert(kind).second || !r->report) return;
  fprintf(r->report, "oliview: line %zu: %s\n", line_index + 1, message.c_str());
}

// Text of a line for a message: at most 40 bytes.
std::string Shown(const std::string &text) {
  return Oli_Shown_Text(text, 40);
}

// The line of the index, which the caller has made sure is there.
std::string Line_Text(Oli_Reader *r, size_t index) {
  Have_Line(r, index);
  const std::string &line = r->window.lines[index - r->window.first];
  size_t length = line.size();
  // A line written with CR LF reads like one written with LF.
  if (length > 0 && line[length - 1] == '\r') --length;
  return line.substr(0, length);
}

bool At_End(Oli_Reader *r) {
  return !Have_Line(r, r->next);
}

int Keyword_Of(const std::string &text) {
  if (text.empty() || text[0] != '#') return KW_NONE;
  size_t end = text.size();
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  for (const Keyword_Entry &entry : Keywords) {
    size_t length = strlen(entry.name);
    if (length == end && text.compare(0, length, entry.name) == 0) return entry.keyword;
  }
  return KW_NONE;
}

// Every keyword but the end of text opens a block of its own.
bool Starts_Block(int keyword) {
  return keyword != KW_NONE && keyword != KW_END_OF_TEXT;
}

int Keyword_At(Oli_Reader *r, size_t index) {
  if (!Have_Line(r, index)) return KW_NONE;
  return Keyword_Of(Line_Text(r, index));
}

// A number token: decimal through strtod, or a flag word "0x...". Infinite
// and not-a-number values are no numbers here.
bool Token_Number(const std::string &token, double *value) {
  if (token.empty()) return false;
  const char *s = token.c_str();
  const char *end = s + token.size();
  size_t sign = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (token.size() > sign + 2 && s[sign] == '0' && (s[sign + 1] == 'x' || s[sign + 1] == 'X')) {
    const char *digits = s + sign + 2;
    for (const char *p = digits; p < end; ++p)
      if (!isxdigit(static_cast<unsigned char>(*p))) return false;
    errno = 0;
    unsigned long long word = strtoull(digits, nullptr, 16);
    if (errno != 0 || word > 0xFFFFFFFFull) return false;
    *value = s[0] == '-' ? -static_cast<double>(word) : static_cast<double>(word);
    return true;
  }
  char *stop = nullptr;
  double number = strtod(s, &stop);
  if (stop != end || !std::isfinite(number)) return false;
  *value = number;
  return true;
}

bool Is_Blank(char c) {
  return c == ' ' || c == '\t';
}

// Reads the blank-separated numbers from position `from` up to the first
// token that is no number; returns where reading stopped.
size_t Parse_Numbers(const std::string &text, size_t from, std::vector<double> *numbers) {
  numbers->clear();
  size_t pos = from;
  for (;;) {
    size_t start = pos;
    while (start < text.size() && Is_Blank(text[start])) ++start;
    if (start >= text.size()) return text.size();
    size_t end = start;
    while (end < text.size() && !Is_Blank(text[end])) ++end;
    double value = 0.0;
    if (!Token_Number(text.substr(start, end - start), &value)) return start;
    numbers->push_back(value);
    pos = end;
  }
}

int To_Int(double value) {
  if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(value);
}

bool Is_Whole(double value) {
  return value == std::floor(value) && value >= static_cast<double>(INT_MIN) &&
         value <= static_cast<double>(INT_MAX);
}

bool To_Flag_Word(double value, unsigned int *flags) {
  if (value < 0.0 || value > 4294967295.0 || value != std::floor(value)) return false;
  *flags = static_cast<unsigned int>(value);
  return true;
}

std::string Strip_Blank(const std::string &text) {
  if (!text.empty() && text[0] == ' ') return text.substr(1);
  return text;
}

// Takes the next line as data of a record; false, reported and left unread
// when the file ends there or a record starts there.
bool Take_Data_Line(Oli_Reader *r, const char *what, std::string *text) {
  if (At_End(r)) {
    Report(r, Last_Line(r), "truncated", std::string("the file ends inside ") + what);
    return false;
  }
  std::string line = Line_Text(r, r->next);
  if (Keyword_Of(line) != KW_NONE) {
    Report(r, r->next, "incomplete",
           std::string(what) + " is incomplete before \"" + Shown(line) + "\"");
    return false;
  }
  *text = line;
  r->next++;
  return true;
}

// Takes the next line as a line of numbers. A line that starts with no
// number is reported and left unread.
bool Take_Numbers(Oli_Reader *r, const char *what, std::vector<double> *numbers,
                  size_t *line_index) {
  numbers->clear();
  std::string line;
  if (At_End(r) || Keyword_At(r, r->next) != KW_NONE) {
    Take_Data_Line(r, what, &line); // reports the end or the record
    return false;
  }
  line = Line_Text(r, r->next);
  Parse_Numbers(line, 0, numbers);
  if (numbers->empty()) {
    Report(r, r->next, "numbers",
           std::string(what) + ": numbers expected, found \"" + Shown(line) + "\"");
    return false;
  }
  *line_index = r->next++;
  return true;
}

// Reports a line of numbers that holds fewer than `need`.
bool Enough(Oli_Reader *r, size_t line_index, const std::vector<double> &numbers, size_t need,
            const char *what) {
  if (numbers.size() >= need) return true;
  char message[160];
  snprintf(message, sizeof message, "%s: %zu numbers expected, %zu found", what, need,
           numbers.size());
  Report(r, line_index, std::string("short ") + what, message);
  return false;
}

double Number_At(const std::vector<double> &numbers, size_t i, double fallback) {
  return i < numbers.size() ? numbers[i] : fallback;
}

// The terminator line "-1": taken when it is there, else reported and the
// line is left for what follows.
void Expect_Terminator(Oli_Reader *r, const char *what) {
  if (!At_End(r)) {
    std::string line = Line_Text(r, r->next);
    std::vector<double> numbers;
    size_t stop = Parse_Numbers(line, 0, &numbers);
    if (stop == line.size() && numbers.size() == 1 && numbers[0] == -1.0) {
      r->next++;
      return;
    }
  }
  size_t at = At_End(r) ? Last_Line(r) : r->next;
  Report(r, at, "terminator", std::string(what) + " without its closing -1");
}

// Skips damaged lines up to the next record that starts a block.
void Skip_To_Block(Oli_Reader *r) {
  while (!At_End(r) && !Starts_Block(Keyword_At(r, r->next))) r->next++;
}

void Init_Block(Oli_Block *block, int kind, size_t line_index) {
  block->kind = kind;
  block->line = static_cast<int>(line_index + 1);
  Init_Oli_Para_Style(&block->style);
  block->space_after.unit = OLI_UNIT_CHAR;
  block->space_after.value = 0.0;
  for (int &count : block->title_count) count = 0;
  for (int &flag : block->caption_flag) flag = 0;
  for (double &corner : block->window) corner = 0.0;
  block->grafic_size = -1.0;
  block->mode = 0;
  block->value = 0.0;
  block->value2 = 0.0;
  block->value3 = 0.0;
  block->value4 = 0.0;
  block->flags = 0;
}

void Set_Distance(Oli_Distance *distance, const std::vector<double> &numbers, size_t first) {
  distance->unit = To_Int(Number_At(numbers, first, OLI_UNIT_CHAR));
  distance->value = Number_At(numbers, first + 1, 0.0);
}

// Tab record of a properties record: "0x0 <count>" with one "<unit> <pos>"
// line per stop, or "0x2" with the "<unit> <width>" line.
void Read_Tab_Record(Oli_Reader *r, Oli_Tab_Setting *tabs) {
  std::vector<double> numbers;
  size_t at = 0;
  if (!Take_Numbers(r, "the tab record", &numbers, &at)) return;
  unsigned int word = 0;
  if (!To_Flag_Word(numbers[0], &word)) Report(r, at, "tab word", "unreadable tab record word");
  if (word & TAB_WIDTH_FORM) {
    tabs->mode = OLI_TABS_WIDTH;
    if (Take_Numbers(r, "the tab width", &numbers, &at) && Enough(r, at, numbers, 2, "tab width"))
      Set_Distance(&tabs->width, numbers, 0);
    return;
  }
  tabs->mode = OLI_TABS_STOPS;
  tabs->count = 0;
  double announced = Number_At(numbers, 1, 0.0);
  if (numbers.size() < 2 || !Is_Whole(announced) || announced < 0.0) {
    Report(r, at, "tab count", "tab record without a valid count of stops");
    return;
  }
  int count = To_Int(announced);
  int read = 0;
  while (read < count && !At_End(r)) {
    std::string line = Line_Text(r, r->next);
    if (Keyword_Of(line) != KW_NONE) break;
    size_t stop = Parse_Numbers(line, 0, &numbers);
    if (numbers.size() != 2 || stop != line.size()) break;
    if (read < OLI_MODEL_MAX_TABS) Set_Distance(&tabs->stop[read], numbers, 0);
    ++read;
    r->next++;
  }
  tabs->count = read < OLI_MODEL_MAX_TABS ? read : OLI_MODEL_MAX_TABS;
  char message[120];
  if (read < count) {
    snprintf(message, sizeof message, "tab record announces %d stops, %d found", count, read);
    Report(r, At_End(r) ? Last_Line(r) : r->next, "tab stops", message);
  } else if (count > OLI_MODEL_MAX_TABS) {
    snprintf(message, sizeof message, "tab record with %d stops, the first %d are kept", count,
             OLI_MODEL_MAX_TABS);
    Report(r, at, "tab room", message);
  }
}

enum { STYLE_READ = 0, STYLE_DAMAGED = -1, STYLE_HOOKS = 1 };

// Paragraph-properties record up to its closing "-1".
int Read_Para_Style(Oli_Reader *r, Oli_Para_Style *style) {
  Init_Oli_Para_Style(style);
  std::vector<double> numbers;
  size_t at = 0;
  if (!Take_Numbers(r, "the properties record", &numbers, &at)) return STYLE_DAMAGED;
  if (!To_Flag_Word(numbers[0], &style->flags)) {
    Report(r, at, "flag word", "unreadable flag word of a properties record");
    return STYLE_DAMAGED;
  }
  if (style->flags & (PARA_FIRST_HOOK | PARA_SECOND_HOOK)) {
    // Lines of the hooks have no syntax of their own: the block cannot be read.
    Report(r, at, "hooks", "properties record with line-hook output, block skipped");
    return STYLE_HOOKS;
  }
  if (!Take_Numbers(r, "the properties record", &numbers, &at)) return STYLE_DAMAGED;
  style->font_size = To_Int(numbers[0]);
  if (style->flags & PARA_SPACE) {
    if (!Take_Numbers(r, "the space before", &numbers, &at)) return STYLE_DAMAGED;
    if (Enough(r, at, numbers, 2, "space before")) Set_Distance(&style->space_before, numbers, 0);
  }
  if (style->flags & PARA_INDENTS) {
    if (!Take_Numbers(r, "the indents", &numbers, &at)) return STYLE_DAMAGED;
    if (Enough(r, at, numbers, 4, "indents")) {
      Set_Distance(&style->left_indent, numbers, 0);
      Set_Distance(&style->right_indent, numbers, 2);
    }
  }
  if (style->flags & PARA_TABS) Read_Tab_Record(r, &style->tabs);
  if (style->flags & PARA_SCALE) {
    if (!Take_Numbers(r, "the scale", &numbers, &at)) return STYLE_DAMAGED;
    style->scale = numbers[0];
  }
  if (style->flags & PARA_SECOND_SPACE) {
    if (!Take_Numbers(r, "the second space", &numbers, &at)) return STYLE_DAMAGED;
    if (Enough(r, at, numbers, 2, "second space")) Set_Distance(&style->second_space, numbers, 0);
  }
  if (style->flags & PARA_INTEGERS) {
    if (!Take_Numbers(r, "the integer pair", &numbers, &at)) return STYLE_DAMAGED;
    if (Enough(r, at, numbers, 2, "integer pair")) {
      style->first_int = To_Int(numbers[0]);
      style->second_int = To_Int(numbers[1]);
    }
  }
  Expect_Terminator(r, "properties record");
  return STYLE_READ;
}

void Push_Block(Oli_Reader *r, Oli_Block *block) {
  r->ready.push_back(std::move(*block));
}

// A paragraph whose only line is "#NEWPAGE" is a page break.
void Push_Para(Oli_Reader *r, Oli_Block *block) {
  if (block->lines.size() == 1 && block->lines[0] == "#NEWPAGE") {
    block->kind = OLI_BLOCK_NEWPAGE;
    block->lines.clear();
  }
  Push_Block(r, block);
}

// "#SHOWPARA": properties, text lines and the end-of-text record, which may
// continue with the properties of the next paragraph. A list that ends after
// a complete text line is a list still being written and is kept as it is
// (the same holds for table rows and graphic records).
void Read_Para_Block(Oli_Reader *r, size_t head) {
  Oli_Block block;
  Init_Block(&block, OLI_BLOCK_PARA, head);
  if (Read_Para_Style(r, &block.style) != STYLE_READ) {
    Skip_To_Block(r);
    return;
  }
  for (;;) {
    if (At_End(r)) {
      Push_Para(r, &block);
      return;
    }
    std::string line = Line_Text(r, r->next);
    int keyword = Keyword_Of(line);
    if (keyword == KW_END_OF_TEXT) {
      r->next++;
      std::vector<double> numbers;
      size_t at = 0;
      unsigned int flags = 0;
      if (!Take_Numbers(r, "the end-of-text record", &numbers, &at)) {
        Push_Para(r, &block);
        return;
      }
      if (!To_Flag_Word(numbers[0], &flags))
        Report(r, at, "end flag word", "unreadable flag word of an end-of-text record");
      if (flags & END_SPACE) {
        if (!Take_Numbers(r, "the space after", &numbers, &at)) {
          Push_Para(r, &block);
          return;
        }
        if (Enough(r, at, numbers, 2, "space after")) Set_Distance(&block.space_after, numbers, 0);
      }
      if (!(flags & END_CONTINUES)) {
        Expect_Terminator(r, "end-of-text record");
        Push_Para(r, &block);
        return;
      }
      Push_Para(r, &block);
      block = Oli_Block();
      Init_Block(&block, OLI_BLOCK_PARA, r->next);
      if (Read_Para_Style(r, &block.style) != STYLE_READ) {
        Skip_To_Block(r);
        return;
      }
      continue;
    }
    bool next_is_para = Keyword_At(r, r->next + 1) == KW_SHOWPARA;
    if (keyword != KW_NONE || (line.empty() && next_is_para)) {
      Report(r, r->next, "para end", "paragraph without #END_OF_TEXT");
      Push_Para(r, &block);
      return;
    }
    r->next++;
    if (!line.empty() && line[0] == ' ') {
      block.lines.push_back(line.substr(1));
    } else {
      Report(r, r->next - 1, "text blank", "text line without its leading blank");
      block.lines.push_back(line);
    }
  }
}

// "#SHOWTABLE": title counts and lines, the column line, the tab line when
// the column line announces stops, and the rows up to "#END_OF_TEXT". A
// column line of zeros only (" 0 0 0 0") closes a single-text block.
void Read_Table_Block(Oli_Reader *r, size_t head) {
  Oli_Block block;
  Init_Block(&block, OLI_BLOCK_TABLE, head);
  std::vector<double> numbers;
  size_t at = 0;
  if (!Take_Numbers(r, "the table head", &numbers, &at)) {
    Skip_To_Block(r);
    return;
  }
  Enough(r, at, numbers, 3, "table title counts");
  long long titles = 0;
  for (int i = 0; i < 3; ++i) {
    double count = Number_At(numbers, i, 0.0);
    if (!Is_Whole(count) || count < 0.0) {
      Report(r, at, "title count", "table with an invalid count of title lines");
      count = 0.0;
    }
    block.title_count[i] = To_Int(count);
    titles += block.title_count[i];
  }
  std::string line;
  for (long long i = 0; i < titles; ++i) {
    if (!Take_Data_Line(r, "the table titles", &line)) {
      Push_Block(r, &block);
      return;
    }
    block.titles.push_back(Strip_Blank(line));
  }
  if (!Take_Numbers(r, "the column line", &numbers, &at)) {
    Push_Block(r, &block);
    return;
  }
  Enough(r, at, numbers, 4, "table column line");
  bool all_zero = numbers.size() >= 4;
  for (double number : numbers) {
    block.column_line.push_back(To_Int(number));
    if (number != 0.0) all_zero = false;
  }
  if (all_zero) {
    Push_Block(r, &block);
    return;
  }
  if (block.column_line.size() >= 5 && block.column_line[4] > 0) {
    int announced = block.column_line[4];
    if (Take_Numbers(r, "the tab line", &numbers, &at)) {
      block.table_tabs = numbers;
      if (numbers.size() < static_cast<size_t>(announced)) {
        char message[120];
        snprintf(message, sizeof message, "table announces %d tab positions, %zu found", announced,
                 numbers.size());
        Report(r, at, "table tabs", message);
      }
    }
  }
  for (;;) {
    if (At_End(r)) break; // a list still being written
    line = Line_Text(r, r->next);
    int keyword = Keyword_Of(line);
    if (keyword == KW_END_OF_TEXT) {
      r->next++;
      break;
    }
    if (keyword != KW_NONE) {
      Report(r, r->next, "table end", "table without #END_OF_TEXT");
      break;
    }
    block.rows.push_back(Strip_Blank(line));
    r->next++;
  }
  Push_Block(r, &block);
}

// Least count of numbers after the code of a graphic record, and whether a
// framed text follows them; -1 for the unknown codes.
int Record_Numbers(int code, bool *framed) {
  *framed = false;
  switch (code) {
  case 30:
  case 31:
  case 52:
  case 53:
  case 59: // pattern block: 61 opens, 62 names the pattern, 59 and 60
  case 60: // bracket its fill record
  case 61:
    return 0;
  case 4:
  case 6:
  case 7:
  case 8:
  case 13:
  case 16:
  case 20:
  case 21:
  case 62:
    return 1;
  case 14:
  case 23:
  case 27:
  case 34: // the point, then the mask's name
    return 2;
  case 2:
  case 3:
    *framed = true;
    return 2;
  case 50:
  case 51:
    return 3;
  case 1:
  case 24:
    return 4;
  case 9:
  case 10:
    *framed = true;
    return 5;
  case 18: // the count, then its points
  case 38: // the count, the lengths and 0
    return 1;
  default:
    return -1;
  }
}

// Framed text «...» from position `from`: up to the last » of the line.
bool Framed_Text(const std::string &line, size_t from, std::string *text) {
  size_t open = line.find(FRAME_OPEN, from);
  if (open == std::string::npos) return false;
  size_t close = line.rfind(FRAME_CLOSE);
  if (close == std::string::npos || close <= open) {
    *text = line.substr(open + 1);
    return false;
  }
  *text = line.substr(open + 1, close - open - 1);
  return true;
}

// Symbol record "27 0 <height> %FONT%\<name>.ocm".
bool Symbol_Name(const std::string &line, size_t from, std::string *name) {
  static const char folder[] = "%FONT%\\";
  size_t pos = line.find(folder, from);
  bool found = pos != std::string::npos;
  size_t start = found ? pos + strlen(folder) : from;
  size_t end = line.size();
  while (end > start && Is_Blank(line[end - 1])) --end;
  while (start < end && Is_Blank(line[start])) ++start;
  std::string symbol = line.substr(start, end - start);
  if (symbol.size() > 4 && symbol.compare(symbol.size() - 4, 4, ".ocm") == 0)
    symbol.resize(symbol.size() - 4);
  *name = symbol;
  return found && !symbol.empty();
}

// Points of a polygon record that stand on the lines after its count: lines
// of numbers only whose first number has a decimal point (a record starts
// with its whole code), taken while they hold no more than the points
// missing.
void Take_Polygon_Points(Oli_Reader *r, std::vector<double> *v) {
  if (!Is_Whole((*v)[0]) || (*v)[0] < 0.0) return;
  const size_t wanted = 1 + 2 * static_cast<size_t>((*v)[0]);
  std::vector<double> numbers;
  while (v->size() < wanted && !At_End(r)) {
    std::string line = Line_Text(r, r->next);
    if (Keyword_Of(line) != KW_NONE) return;
    size_t stop = Parse_Numbers(line, 0, &numbers);
    size_t first = line.find_first_not_of(" \t");
    size_t first_end = line.find_first_of(" \t", first);
    if (stop != line.size() || numbers.empty() || numbers.size() % 2 != 0 ||
        numbers.size() > wanted - v->size() ||
        line.substr(first, first_end - first).find('.') == std::string::npos)
      return;
    v->insert(v->end(), numbers.begin(), numbers.end());
    r->next++;
  }
}

// One record line of a graphic block; false for a line that is dropped.
bool Read_Grafic_Record(Oli_Reader *r, size_t at, const std::string &line,
                        Oli_Grafic_Record *record) {
  std::vector<double> numbers;
  size_t stop = Parse_Numbers(line, 0, &numbers);
  if (numbers.empty() || !Is_Whole(numbers[0])) {
    Report(r, at, "grafic record", "unreadable graphic record \"" + Shown(line) + "\"");
    return false;
  }
  record->code = To_Int(numbers[0]);
  record->line = static_cast<int>(at + 1);
  record->numbers.assign(numbers.begin() + 1, numbers.end());
  bool framed = false;
  int need = Record_Numbers(record->code, &framed);
  char message[160];
  if (need < 0) {
    snprintf(message, sizeof message, "unknown record code %d", record->code);
    Report(r, at, "code " + std::to_string(record->code), message);
    return false;
  }
  if (record->numbers.size() < static_cast<size_t>(need)) {
    snprintf(message, sizeof message, "graphic record %d with %zu of its %d numbers", record->code,
             record->numbers.size(), need);
    Report(r, at, "short record " + std::to_string(record->code), message);
    return false;
  }
  if (framed && !Framed_Text(line, stop, &record->text)) {
    snprintf(message, sizeof message, "graphic record %d without its framed text", record->code);
    Report(r, at, "frame " + std::to_string(record->code), message);
  }
  if (record->code == 27 && !Symbol_Name(line, stop, &record->text))
    Report(r, at, "symbol", "symbol record without a symbol name");
  if (record->code == 34) record->text = Strip_Blank(line.substr(stop));
  std::vector<double> &v = record->numbers;
  if (record->code == 18) Take_Polygon_Points(r, &v);
  if (record->code == 18 || record->code == 38) {
    // A count that does not match keeps what was read, and the count is set
    // to it so that the record stays consistent for the drawing.
    bool polygon = record->code == 18;
    bool valid = Is_Whole(v[0]) && v[0] >= 0.0;
    size_t announced = valid ? static_cast<size_t>(v[0]) : 0;
    size_t wanted = polygon ? 1 + 2 * announced : 2 + announced;
    if (!valid || v.size() < wanted) {
      size_t kept = polygon ? (v.size() - 1) / 2 : v.size() - 1;
      if (!polygon && valid) kept = std::min(kept, announced);
      snprintf(message, sizeof message, "graphic record %d announces %s %s, %zu found",
               record->code, valid ? std::to_string(announced).c_str() : "no valid count of",
               polygon ? "points" : "lengths", kept);
      Report(r, at, "count " + std::to_string(record->code), message);
      v.resize(polygon ? 1 + 2 * kept : 1 + kept);
      if (!polygon) v.push_back(0.0);
      v[0] = static_cast<double>(kept);
    }
  }
  return true;
}

// "#SHOWGRAFIC": two caption groups, "-1" or the drawing's size, the window
// and the records up to " -1".
void Read_Grafic_Block(Oli_Reader *r, size_t head) {
  Oli_Block block;
  Init_Block(&block, OLI_BLOCK_GRAFIC, head);
  std::vector<double> numbers;
  size_t at = 0;
  std::string line;
  for (int group = 0; group < 2; ++group) {
    if (!Take_Numbers(r, "the caption flags", &numbers, &at)) {
      Skip_To_Block(r);
      return;
    }
    Enough(r, at, numbers, 3, "caption flags");
    for (int i = 0; i < 3; ++i) {
      int slot = group * 3 + i;
      block.caption_flag[slot] = Number_At(numbers, i, 0.0) != 0.0 ? 1 : 0;
      if (!block.caption_flag[slot]) continue;
      if (!Take_Data_Line(r, "the captions", &line)) {
        Skip_To_Block(r);
        return;
      }
      block.caption[slot] = Strip_Blank(line);
    }
  }
  // The head ends with -1, or with the drawing's size (its area on paper).
  block.grafic_size = -1.0;
  if (!Take_Numbers(r, "the graphic head", &numbers, &at)) {
    Skip_To_Block(r);
    return;
  }
  if (numbers.size() != 1 || !Is_Whole(numbers[0]) || (numbers[0] != -1.0 && numbers[0] <= 0.0))
    Report(r, at, "terminator", "graphic head without its closing -1 or drawing size");
  else
    block.grafic_size = numbers[0];
  if (!Take_Numbers(r, "the graphic window", &numbers, &at)) {
    Skip_To_Block(r);
    return;
  }
  Enough(r, at, numbers, 4, "graphic window");
  for (int i = 0; i < 4; ++i) block.window[i] = Number_At(numbers, i, 0.0);
  for (;;) {
    if (At_End(r)) break; // a list still being written
    line = Line_Text(r, r->next);
    if (Keyword_Of(line) != KW_NONE) {
      Report(r, r->next, "grafic end", "graphic block without its closing -1");
      break;
    }
    at = r->next++;
    size_t stop = Parse_Numbers(line, 0, &numbers);
    if (stop == line.size() && numbers.size() == 1 && numbers[0] == -1.0) break;
    Oli_Grafic_Record record;
    if (Read_Grafic_Record(r, at, line, &record)) block.records.push_back(std::move(record));
  }
  Push_Block(r, &block);
}

// Layout records: one line of numbers after the keyword (none for
// #PUSHMARGINS); #BOOKMARK holds the style and a framed text.
void Read_Layout_Record(Oli_Reader *r, int keyword, size_t head, const std::string &name) {
  Oli_Block block;
  std::vector<double> numbers;
  size_t at = 0;
  int kind = 0;
  size_t need = 1;
  switch (keyword) {
  case KW_RESERVE:
    kind = OLI_BLOCK_RESERVE;
    break;
  case KW_YPOS:
    kind = OLI_BLOCK_YPOS;
    need = 2;
    break;
  case KW_STOREY:
    kind = OLI_BLOCK_STOREY;
    break;
  case KW_RESTOREY:
    kind = OLI_BLOCK_RESTOREY;
    break;
  case KW_MARGINS:
    kind = OLI_BLOCK_MARGINS;
    need = 3;
    break;
  case KW_PUSHMARGINS:
    kind = OLI_BLOCK_PUSH_MARGINS;
    need = 0;
    break;
  case KW_POPMARGINS:
    kind = OLI_BLOCK_POP_MARGINS;
    break;
  case KW_FLAGS:
    kind = OLI_BLOCK_FLAGS;
    break;
  case KW_BOOKMARK:
    kind = OLI_BLOCK_BOOKMARK;
    break;
  case KW_CONVERSION:
    kind = OLI_BLOCK_CONVERSION;
    break;
  case KW_LAYOUT:
    kind = OLI_BLOCK_LAYOUT;
    break;
  case KW_MARGINSCHAR:
    kind = OLI_BLOCK_MARGINS_CHAR;
    need = 5;
    break;
  case KW_RESETMAXMARGIN:
    kind = OLI_BLOCK_RESET_MAX_MARGIN;
    need = 0;
    break;
  case KW_SETFLAGS:
    kind = OLI_BLOCK_FLAGS;
    break;
  case KW_SETYPOS:
    kind = OLI_BLOCK_SET_YPOS;
    need = 2;
    break;
  case KW_SETMARGINS:
    kind = OLI_BLOCK_SET_MARGINS;
    need = 3;
    break;
  default:
    return;
  }
  Init_Block(&block, kind, head);
  if (need > 0) {
    std::string what = "the record " + name;
    if (!Take_Numbers(r, what.c_str(), &numbers, &at)) {
      Skip_To_Block(r);
      return;
    }
    if (!Enough(r, at, numbers, need, name.c_str())) return;
  }
  switch (keyword) {
  case KW_RESERVE:
    block.value = numbers[0];
    break;
  case KW_YPOS:
  case KW_SETYPOS:
    block.mode = To_Int(numbers[0]);
    block.value = numbers[1];
    break;
  case KW_SETFLAGS:
    if (!Is_Whole(numbers[0]) || numbers[0] < 0.0 || numbers[0] > 4294967295.0) {
      Report(r, at, "layout flags", "unreadable flag word of " + name);
      return;
    }
    block.flags = static_cast<unsigned int>(numbers[0]);
    break;
  case KW_STOREY:
  case KW_RESTOREY:
    block.mode = To_Int(numbers[0]);
    break;
  case KW_MARGINS:
  case KW_SETMARGINS:
    block.mode = To_Int(numbers[0]);
    block.value = numbers[1];
    block.value2 = numbers[2];
    break;
  case KW_MARGINSCHAR:
    if (!To_Flag_Word(numbers[0], &block.flags)) {
      Report(r, at, "layout flags", "unreadable mode word of " + name);
      return;
    }
    block.value = numbers[1];
    block.value2 = numbers[2];
    block.value3 = numbers[3];
    block.value4 = numbers[4];
    break;
  case KW_POPMARGINS:
  case KW_FLAGS:
  case KW_CONVERSION:
  case KW_LAYOUT:
    if (!To_Flag_Word(numbers[0], &block.flags)) {
      Report(r, at, "layout flags", "unreadable flag word of " + name);
      return;
    }
    break;
  case KW_BOOKMARK: {
    block.mode = To_Int(numbers[0]);
    std::string line = Line_Text(r, at);
    if (!Framed_Text(line, 0, &block.text))
      Report(r, at, "bookmark frame", "bookmark without its framed text");
    break;
  }
  default:
    break;
  }
  Push_Block(r, &block);
}

void Read_Contents(Oli_Reader *r, size_t head) {
  std::string line;
  if (!Take_Data_Line(r, "the contents record", &line)) return;
  Oli_Block block;
  Init_Block(&block, OLI_BLOCK_CONTENTS, head);
  block.text = line;
  Push_Block(r, &block);
}

// Reads from the position up to the end of the next record, skipping the
// empty lines before it; the blocks it gives go to the reader's queue.
void Read_Record(Oli_Reader *r) {
  while (!At_End(r)) {
    size_t head = r->next;
    std::string line = Line_Text(r, head);
    if (line.empty()) { // the empty line before "#SHOWPARA" and between blocks
      r->next++;
      continue;
    }
    int keyword = Keyword_Of(line);
    r->next++;
    switch (keyword) {
    case KW_SHOWPARA:
      Read_Para_Block(r, head);
      break;
    case KW_SHOWTABLE:
      Read_Table_Block(r, head);
      break;
    case KW_SHOWGRAFIC:
      Read_Grafic_Block(r, head);
      break;
    case KW_CONTENTS:
      Read_Contents(r, head);
      break;
    case KW_NEWPAGE: {
      Oli_Block block;
      Init_Block(&block, OLI_BLOCK_NEWPAGE, head);
      Push_Block(r, &block);
      break;
    }
    case KW_NONE:
    case KW_END_OF_TEXT: {
      // Reported once per keyword (or first token of a line without one).
      size_t end = 0;
      while (end < line.size() && !Is_Blank(line[end])) ++end;
      std::string token = line.substr(0, end);
      Report(r, head, "unknown " + token, "unknown record \"" + Shown(line) + "\"");
      Skip_To_Block(r);
      break;
    }
    default:
      Read_Layout_Record(r, keyword, head, line);
      break;
    }
    return;
  }
}

} // namespace

void Init_Oli_Para_Style(Oli_Para_Style *style) {
  if (!style) return;
  style->flags = 0;
  style->font_size = 4;
  Oli_Distance none = {OLI_UNIT_CHAR, 0.0};
  style->space_before = none;
  style->left_indent = none;
  style->right_indent = none;
  style->second_space = none;
  style->tabs.mode = OLI_TABS_NONE;
  style->tabs.count = 0;
  for (Oli_Distance &stop : style->tabs.stop) stop = none;
  style->tabs.width = none;
  style->scale = 1.0;
  style->first_int = 0;
  style->second_int = 0;
}

struct Oli_Block_Reader {
  Oli_Reader reader;
  FILE *file;             // the list's file, null for bytes in memory
  std::string path;       // its path
  std::vector<char> kept; // a file that cannot be read twice, read whole
  const char *bytes;      // the bytes read from, when not the file
  size_t size;
  locale_t c_locale;
};

namespace {

// Counts the lines of the list when its last line has no line end: the file
// ends inside a line, and that is told before anything else.
void Check_Last_Line(Oli_Block_Reader *b) {
  Oli_Reader *r = &b->reader;
  const Line_Window &w = r->window;
  size_t breaks = 0;
  if (!w.file) {
    if (w.end == 0 || w.data[w.end - 1] == '\n') return;
    for (const char *p = w.data, *end = w.data + w.end;
         (p = static_cast<const char *>(memchr(p, '\n', end - p))) != nullptr; ++p)
      ++breaks;
  } else {
    if (fseek(w.file, -1, SEEK_END) != 0) return; // an empty file
    if (fgetc(w.file) == '\n') {
      rewind(w.file);
      return;
    }
    rewind(w.file);
    std::vector<char> buffer(Read_Block);
    size_t got;
    while ((got = fread(buffer.data(), 1, buffer.size(), w.file)) > 0)
      breaks += static_cast<size_t>(std::count(buffer.begin(), buffer.begin() + got, '\n'));
    rewind(w.file);
  }
  Report(r, breaks, "line end", "the file ends inside a line");
}

Oli_Block_Reader *New_Block_Reader(FILE *report) {
  Oli_Block_Reader *b = new Oli_Block_Reader();
  b->reader.next = 0;
  b->reader.problems = 0;
  b->reader.report = report;
  b->file = nullptr;
  b->bytes = nullptr;
  b->size = 0;
  // Numbers are written in the "C" locale whatever the process uses.
  b->c_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
  return b;
}

} // namespace

Oli_Block_Reader *Open_OLI_Bytes_Reader(const char *bytes, size_t size, FILE *report) {
  Oli_Block_Reader *b = New_Block_Reader(report);
  b->bytes = bytes;
  b->size = bytes ? size : 0;
  Init_Line_Window(&b->reader.window, b->bytes, b->size, nullptr);
  Check_Last_Line(b);
  return b;
}

Oli_Block_Reader *Open_OLI_File_Reader(const char *path, FILE *report) {
  FILE *file = path ? fopen(path, "rb") : nullptr;
  if (!file) {
    if (report)
      fprintf(report, "oliview: cannot read %s: %s\n", path ? path : "(none)", strerror(errno));
    return nullptr;
  }
  Oli_Block_Reader *b = New_Block_Reader(report);
  struct stat info;
  if (fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode)) {
    b->file = file;
    b->path = path;
    Init_Line_Window(&b->reader.window, nullptr, 0, file);
  } else {
    // A pipe or a device is read whole, once.
    char buffer[65536];
    size_t got = 0;
    while ((got = fread(buffer, 1, sizeof buffer, file)) > 0)
      b->kept.insert(b->kept.end(), buffer, buffer + got);
    bool failed = ferror(file) != 0;
    fclose(file);
    if (failed) {
      if (report) fprintf(report, "oliview: cannot read %s\n", path);
      Close_OLI_Block_Reader(b);
      return nullptr;
    }
    b->bytes = b->kept.data();
    b->size = b->kept.size();
    Init_Line_Window(&b->reader.window, b->bytes, b->size, nullptr);
  }
  Check_Last_Line(b);
  return b;
}

Oli_Block_Reader *Reopen_OLI_Reader(const Oli_Block_Reader *first, FILE *report) {
  if (!first) return nullptr;
  if (first->file) return Open_OLI_File_Reader(first->path.c_str(), report);
  return Open_OLI_Bytes_Reader(first->bytes, first->size, report);
}

int Read_OLI_Block(Oli_Block_Reader *b, Oli_Block *block) {
  if (!b || !block) return -1;
  Oli_Reader *r = &b->reader;
  if (r->ready.empty()) {
    locale_t previous = b->c_locale ? uselocale(b->c_locale) : static_cast<locale_t>(0);
    while (r->ready.empty() && !At_End(r)) Read_Record(r);
    if (b->c_locale) uselocale(previous);
  }
  if (r->ready.empty()) return r->window.failed ? -1 : 0;
  *block = std::move(r->ready.front());
  r->ready.pop_front();
  return 1;
}

int OLI_Reader_Problems(const Oli_Block_Reader *b) {
  return b ? b->reader.problems : 0;
}

size_t OLI_Reader_Most_Lines(const Oli_Block_Reader *b) {
  return b ? b->reader.window.most : 0;
}

void Close_OLI_Block_Reader(Oli_Block_Reader *b) {
  if (!b) return;
  if (b->file) fclose(b->file);
  if (b->c_locale) freelocale(b->c_locale);
  delete b;
}

int Parse_OLI_Document(const char *bytes, size_t size, Oli_Document *doc, FILE *report) {
  if (!doc) return -1;
  doc->blocks.clear();
  doc->problems = 0;
  Oli_Block_Reader *reader = Open_OLI_Bytes_Reader(bytes, size, report);
  Oli_Block block;
  while (Read_OLI_Block(reader, &block) > 0) doc->blocks.push_back(std::move(block));
  doc->problems = OLI_Reader_Problems(reader);
  Close_OLI_Block_Reader(reader);
  return doc->problems;
}

int Read_OLI_Document(const char *path, Oli_Document *doc, FILE *report) {
  if (!doc) return -1;
  doc->blocks.clear();
  doc->problems = 0;
  Oli_Block_Reader *reader = Open_OLI_File_Reader(path, report);
  if (!reader) return -1;
  Oli_Block block;
  int got;
  while ((got = Read_OLI_Block(reader, &block)) > 0) doc->blocks.push_back(std::move(block));
  doc->problems = OLI_Reader_Problems(reader);
  Close_OLI_Block_Reader(reader);
  if (got < 0) {
    doc->blocks.clear();
    if (report) fprintf(report, "oliview: cannot read %s\n", path);
    return -1;
  }
  return doc->problems;
}

std::string Oli_Shown_Text(const std::string &text, size_t limit) {
  std::string out;
  char hex[8];
  for (size_t i = 0; i < text.size() && i < limit; ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\') {
      out += static_cast<char>(c);
    } else {
      snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  if (text.size() > limit) out += "...";
  return out;
}
