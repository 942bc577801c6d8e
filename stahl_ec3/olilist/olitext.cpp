// The running text of the output list. One process-wide writer state holds
// the properties the next text shall have and those last written; a
// difference closes the running block and writes a new properties record
// before the next text. Every record goes through the print table's fprintf.
#include "stahl_ec3/olilist/olitext.h"

#include <cstdarg>
#include <cstring>

#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekterminal.h"

namespace {

// Keeps the running text of the list as a small state machine around OLI_Writer. Setters change
// only the current properties and tabs; Print_OLI_Text compares them with those last written, puts
// out the records a difference needs and then the text, and End_OLI_Text closes the block and
// returns to the defaults. para_state tells whether a block and a line are open, and it decides
// which line breaks and heads are due. The state is shared by the whole process and knows no
// stream, so one text has to be ended before another stream gets its own.
int Table_Fscanf(FILE *file, const char *format, ...) {
  va_list args;
  va_start(args, format);
  int n = vfscanf(file, format, args);
  va_end(args);
  return n;
}

// Records for standard output or standard error (a data check written to
// the terminal) are converted to the terminal's charset; files never.
int Table_Fprintf(FILE *file, const char *format, ...) {
  va_list args;
  va_start(args, format);
  int n = Zek_Stream_Vfprintf(file, format, args);
  va_end(args);
  return n;
}

int Table_Sscanf(const char *text, const char *format, ...) {
  // The table entry takes variable arguments, which can be handed on only as a va_list, hence the
  // v-form of the library function.
  va_list args;
  va_start(args, format);
  int n = vsscanf(text, format, args);
  va_end(args);
  return n;
}

int Table_Sprintf(char *buffer, const char *format, ...) {
  va_list args;
  va_start(args, format);
  int n = vsprintf(buffer, format, args);
  va_end(args);
  return n;
}

// Flag bits of the properties record that the writer computes itself.
enum {
  PARA_FIRST_HOOK = 0x1,
  PARA_SECOND_HOOK = 0x2,
  PARA_SPACE_BEFORE = 0x10,
  PARA_INDENT = 0x20,
  PARA_TABS = 0x40,
  PARA_INTEGERS = 0x200,
  PARA_SCALE = 0x400,
  PARA_SECOND_SPACE = 0x800,
  // These bits, 0xE73 together, are stripped from the caller's flags and set again from the
  // values. A new optional field needs its bit here as well, or a stale bit from the caller could
  // announce a field that is not written.
  PARA_COMPUTED = 0x1 | 0x2 | 0x10 | 0x20 | 0x40 | 0x200 | 0x400 | 0x800
};

// Flag bits of the end-of-text record.
enum { CONT_NEW_PROPS = 0x4, CONT_SPACE = 0x1000, CONT_FORCED_CHANGE = 0x2000 };

// Tab record kinds.
enum { TAB_EXPLICIT = 0x0, TAB_REGULAR = 0x2 };

// Zero distances, scale 1.0, zero integers and null hooks are just the values that
// Write_OLI_Para_Block leaves out, so these defaults give the shortest record: "0x0" and the font
// size "4".
const OLI_Para_Props Default_Para_Props = {0,
                                           nullptr,
                                           nullptr,
                                           4,
                                           0.0,
                                           0.0,
                                           OLI_UNIT_WORD_DEFAULT,
                                           OLI_UNIT_WORD_DEFAULT,
                                           0.0,
                                           0.0,
                                           OLI_UNIT_WORD_DEFAULT,
                                           OLI_UNIT_WORD_DEFAULT,
                                           1.0,
                                           0,
                                           0,
                                           nullptr,
                                           0};

// One buffer serves every call of Format_Short_Text; a result holds only until the next call.
char Short_Text[100];

// Bit 0x2 is tested first: the word 3 gives 2, and a word with neither bit gives 4.
int Unit_Code(unsigned int unit_word) {
  if (unit_word & 0x2) return 2;
  if (unit_word & 0x1) return 1;
  return 4;
}

// First use of the writer: defaults for both property sets, no tabs.
void Init_Writer(void) {
  OLI_Writer.current = Default_Para_Props;
  OLI_Writer.written = Default_Para_Props;
  OLI_Writer.tabs.count = 0;
  OLI_Writer.tab_changes = 0;
  OLI_Writer.tab_changes_written = 0;
  // State 1 means that no block is open, so the first text writes a full block even though current
  // and written are equal.
  OLI_Writer.para_state = 1;
}

void Ensure_Writer(void) {
  if (OLI_Writer.para_state == 0) Init_Writer();
}

bool Same_Props(const OLI_Para_Props &a, const OLI_Para_Props &b) {
  // Compared field by field, because padding bytes in the structure may differ between equal sets.
  // A new property must be added here, or changing it alone would never reach the list. The tab
  // positions are not part of the set; the change counters stand for them.
  return a.flags == b.flags && a.first_line_hook == b.first_line_hook &&
         a.second_line_hook == b.second_line_hook && a.font_size == b.font_size &&
         a.space_before == b.space_before && a.second_space == b.second_space &&
         a.space_before_unit == b.space_before_unit && a.second_space_unit == b.second_space_unit &&
         a.left_indent == b.left_indent && a.right_indent == b.right_indent &&
         a.left_indent_unit == b.left_indent_unit && a.right_indent_unit == b.right_indent_unit &&
         a.scale == b.scale && a.first_int == b.first_int && a.second_int == b.second_int &&
         a.tab_writer == b.tab_writer && a.hook_argument == b.hook_argument;
}

// Back to the default properties without tabs; counts as a tab change.
void Reset_Current_Props(void) {
  OLI_Writer.current = Default_Para_Props;
  OLI_Writer.tabs.count = 0;
  // Without the count, a reset in the middle of a block could go unnoticed when only the tab list
  // had differed from the defaults.
  OLI_Writer.tab_changes++;
}

// Removes every tab setting so that the next record states "no tabs".
void Remove_Tabs(void) {
  // With no tabs set there is nothing to take back, so no change is counted and no needless record
  // follows.
  if (OLI_Writer.tabs.count == 0) return;
  OLI_Writer.tabs.count = 0;
  OLI_Writer.tab_changes++;
  // The tab writer stays set on purpose: with a count of 0 it writes "0x0 0", an explicit empty
  // list. A null writer would leave the tab field out of the record altogether.
  OLI_Writer.current.tab_writer = Write_OLI_Tab_Stops;
}

int Write_Newline(FILE *stream) {
  return Zek_STDIO_FCT->fprintf_fct(stream, "\n") < 0 ? -1 : 0;
}

int Write_Line(FILE *stream, const char *line) {
  return Zek_STDIO_FCT->fprintf_fct(stream, "%s\n", line) < 0 ? -1 : 0;
}

// Writes the text lines: a blank opens each line, an unfinished line stays
// open for the next text.
int Write_Text_Lines(FILE *stream, const char *text) {
  // From a line start "ab\ncd" becomes " ab\n cd" and leaves the state at 3; a following "ef"
  // continues that line without a new blank.
  const Zek_Stdio_Functions *io = Zek_STDIO_FCT;
  const char *line = text;
  while (true) {
    const char *end = strchr(line, '\n');
    int length = end ? (int)(end - line) : (int)strlen(line);
    if (OLI_Writer.para_state != 3) {
      if (io->fprintf_fct(stream, " ") < 0) return -1;
      OLI_Writer.para_state = 3;
    }
    // The text is passed as an argument, never as the format, so percent signs in it stay as they
    // are. An empty line skips this step and comes out as a blank and a line break.
    if (length > 0 && io->fprintf_fct(stream, "%.*s", length, line) < 0) return -1;
    if (!end) return 0;
    if (Write_Newline(stream) != 0) return -1;
    OLI_Writer.para_state = 2;
    line = end + 1;
    // After a final line break no new line is opened. The state stays 2, so a record can follow
    // without another line break.
    if (*line == '\0') return 0;
  }
}

} // namespace

// Static storage starts zeroed, so para_state is 0 and the first use runs Init_Writer.
OLI_Writer_State OLI_Writer;

// The entries are assigned by position and must keep the order of the members of
// Zek_Stdio_Functions. The formatted, string and character output goes through the Zek_Stream
// functions, the rest through the C library or the thin wrappers above.
const Zek_Stdio_Functions Zek_Stdio_Table = {
    18,     fopen,        fclose,       fread,   fwrite, ferror, Table_Fscanf,     Table_Fprintf,
    fseek,  ftell,        fsetpos,      fgetpos, fgets,  fgetc,  Zek_Stream_Fputs, Zek_Stream_Fputc,
    ungetc, Table_Sscanf, Table_Sprintf};

void Install_Zek_Stdio_Table(void) {
  ZekSetStdioFctPtr(&Zek_Stdio_Table);
}

void Init_Stdio_And_Mouse_Wheel(void) {
  Install_Zek_Stdio_Table();
  Set_MouseWheel_Activity(1);
}

int Start_OLI_Writer(void) {
  if (OLI_Writer.para_state != 0) return 1;
  Init_Writer();
  return 0;
}

void Reset_OLI_Writer_State(void) {
  // State 0 with null hooks and zero values is not a usable property set; the next setter, getter
  // or print call replaces it by the defaults.
  memset(&OLI_Writer, 0, sizeof OLI_Writer);
}

int Write_OLI_Para_Block(FILE *stream, const OLI_Para_Props *props, int with_head) {
  if (!stream) return -1;
  if (!props) props = &Default_Para_Props;
  const Zek_Stdio_Functions *io = Zek_STDIO_FCT;

  // A caller's flags 0x18 with no space before come out as 0x8; with a space of 6 they come out as
  // 0x18 and the line "2 6" follows the font size.
  unsigned int flags = props->flags & ~(unsigned int)PARA_COMPUTED;
  if (props->first_line_hook) flags |= PARA_FIRST_HOOK;
  if (props->second_line_hook) flags |= PARA_SECOND_HOOK;
  if (props->space_before != 0.0) flags |= PARA_SPACE_BEFORE;
  // One bit covers both indents, so both are written when either is set: left 12 and right 0 in
  // the default unit give "2 12 2 0".
  if (props->left_indent != 0.0 || props->right_indent != 0.0) flags |= PARA_INDENT;
  if (props->tab_writer) flags |= PARA_TABS;
  if (props->first_int != 0 || props->second_int != 0) flags |= PARA_INTEGERS;
  if (props->scale != 1.0) flags |= PARA_SCALE;
  if (props->second_space != 0.0) flags |= PARA_SECOND_SPACE;

  if (with_head && io->fprintf_fct(stream, "\n#SHOWPARA\n") < 0) return -1;
  if (io->fprintf_fct(stream, "0x%x\n", flags) < 0) return -1;
  // Hooks write their own part of the record and return non-zero on success, unlike this function,
  // which returns 0. A hook that returns 0 ends the block unfinished.
  if ((flags & PARA_FIRST_HOOK) && !props->first_line_hook(stream, props->hook_argument)) return -1;
  if ((flags & PARA_SECOND_HOOK) && !props->second_line_hook(stream, props->hook_argument))
    return -1;
  if (io->fprintf_fct(stream, "%d\n", props->font_size) < 0) return -1;
  if ((flags & PARA_SPACE_BEFORE) &&
      io->fprintf_fct(stream, "%d %.6g\n", Unit_Code(props->space_before_unit),
                      props->space_before) < 0)
    return -1;
  if ((flags & PARA_INDENT) &&
      io->fprintf_fct(stream, "%d %.6g %d %.6g\n", Unit_Code(props->left_indent_unit),
                      props->left_indent, Unit_Code(props->right_indent_unit),
                      props->right_indent) < 0)
    return -1;
  if ((flags & PARA_TABS) && !props->tab_writer(stream, props->hook_argument)) return -1;
  // From here the order of the fields is not that of their bits: scale 0x400 and second space
  // 0x800 come first, the integers 0x200 last. The closing "-1" is left to the caller.
  if ((flags & PARA_SCALE) && io->fprintf_fct(stream, "%.6g\n", props->scale) < 0) return -1;
  if ((flags & PARA_SECOND_SPACE) &&
      io->fprintf_fct(stream, "%d %.6g\n", Unit_Code(props->second_space_unit),
                      props->second_space) < 0)
    return -1;
  if ((flags & PARA_INTEGERS) &&
      io->fprintf_fct(stream, "%d %d\n", props->first_int, props->second_int) < 0)
    return -1;
  return 0;
}

// Writes the flag word and the optional space of an end-of-text record; the
// caller writes the "#END_OF_TEXT" line before it. Bit 0x1000 follows the
// space, bit 0x4 says whether properties follow (else "-1" closes).
int Write_OLI_Continuation_Record(FILE *stream, OLI_Continuation_Record *record, int closing) {
  if (!stream || !record) return -1;
  const Zek_Stdio_Functions *io = Zek_STDIO_FCT;
  // The caller's record is changed in place, so that its flags match what is written. A space of 6
  // in unit 2 gives "0x1000", "2 6" and "-1" when closing, but "0x1004" and "2 6" when properties
  // follow.
  if (record->space != 0.0)
    record->flags |= CONT_SPACE;
  else
    record->flags &= ~(unsigned int)CONT_SPACE;
  if (closing)
    record->flags &= ~(unsigned int)CONT_NEW_PROPS;
  else
    record->flags |= CONT_NEW_PROPS;

  if (io->fprintf_fct(stream, "0x%x\n", record->flags) < 0) return -1;
  if ((record->flags & CONT_SPACE) &&
      io->fprintf_fct(stream, "%d %.6g\n", Unit_Code(record->space_unit), record->space) < 0)
    return -1;
  if (closing && Write_Line(stream, "-1") != 0) return -1;
  return 0;
}

int Write_OLI_Tab_List(FILE *stream, unsigned int unit, const unsigned int *units,
                       const double *positions, int count) {
  if (!stream) return 0;
  // Null positions or a negative count turn into an empty list, which still writes its line "0x0
  // 0" and counts as success.
  if (!positions || count < 0) count = 0;
  const Zek_Stdio_Functions *io = Zek_STDIO_FCT;
  if (io->fprintf_fct(stream, "0x%x %d\n", (unsigned int)TAB_EXPLICIT, count) < 0) return 0;
  for (int i = 0; i < count; i++) {
    // With an array of units each stop has its own; otherwise the single unit holds for the whole
    // list.
    unsigned int word = units ? units[i] : unit;
    if (io->fprintf_fct(stream, "%d %.6g\n", Unit_Code(word), positions[i]) < 0) return 0;
  }
  return 1;
}

int Write_OLI_Tab_Stops(FILE *stream, int argument) {
  (void)argument;
  if (!stream) return 0;
  const OLI_Tab_List &tabs = OLI_Writer.tabs;
  // A count of -1 marks one regular width kept in element 0. It needs its own record kind and must
  // be handled before the range check below, which would refuse it.
  if (tabs.count == -1) {
    const Zek_Stdio_Functions *io = Zek_STDIO_FCT;
    if (io->fprintf_fct(stream, "0x%x\n", (unsigned int)TAB_REGULAR) < 0) return 0;
    if (io->fprintf_fct(stream, "%d %.6g\n", Unit_Code(tabs.unit[0]), tabs.position[0]) < 0)
      return 0;
    return 1;
  }
  if (tabs.count < 0 || tabs.count > OLI_MAX_TABS) return 0;
  return Write_OLI_Tab_List(stream, OLI_UNIT_WORD_DEFAULT, tabs.unit, tabs.position, tabs.count);
}

int Print_OLI_Text(FILE *stream, const char *format, ...) {
  if (!stream) return -1;
  char text[OLI_TEXT_BUFFER];
  va_list args;
  va_start(args, format);
  // The text is formatted before anything is written, so one of 1000 characters or more is refused
  // with the stream and the writer state untouched.
  int length = vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (length < 0 || length >= OLI_TEXT_BUFFER) return -1;

  if (OLI_Writer.para_state == 0) Init_Writer();
  switch (OLI_Writer.para_state) {
  case 1:
    if (Write_OLI_Para_Block(stream, &OLI_Writer.current, 1) != 0) return -1;
    if (Write_Line(stream, "-1") != 0) return -1;
    // A space before counts once. In a new block it goes out within the properties; clearing it
    // before the copy keeps it from being repeated or from showing up as a difference at the next
    // text.
    OLI_Writer.current.space_before = 0.0;
    OLI_Writer.written = OLI_Writer.current;
    OLI_Writer.tab_changes = 0;
    OLI_Writer.tab_changes_written = 0;
    OLI_Writer.para_state = 2;
    break;
  case 2:
  case 3: {
    // Both tests are needed: the counters catch new tab positions, for which the property set
    // itself can stay the same.
    if (Same_Props(OLI_Writer.current, OLI_Writer.written) &&
        OLI_Writer.tab_changes == OLI_Writer.tab_changes_written)
      break;
    // "#END_OF_TEXT" has to start a line of its own, so an open text line is finished first.
    if (OLI_Writer.para_state == 3) {
      if (Write_Newline(stream) != 0) return -1;
      OLI_Writer.para_state = 2;
    }
    // A forced change (bit 0x2000 of the last-written flags) is carried on.
    OLI_Continuation_Record record = {OLI_Writer.written.flags & CONT_FORCED_CHANGE,
                                      OLI_Writer.current.space_before, OLI_UNIT_WORD_DEFAULT};
    // Here the space belongs to the continuation record, so it is cleared before the properties
    // are written, or it would appear twice. With defaults, an open line and a space of 6, the
    // output is a line break, "#END_OF_TEXT", "0x1004", "2 6", "0x0", "4" and "-1"; a forced
    // change makes the flag word 0x3004.
    OLI_Writer.current.space_before = 0.0;
    if (Write_Line(stream, "#END_OF_TEXT") != 0) return -1;
    if (Write_OLI_Continuation_Record(stream, &record, 0) != 0) return -1;
    if (Write_OLI_Para_Block(stream, &OLI_Writer.current, 0) != 0) return -1;
    if (Write_Line(stream, "-1") != 0) return -1;
    OLI_Writer.written = OLI_Writer.current;
    OLI_Writer.tab_changes_written = OLI_Writer.tab_changes;
    break;
  }
  default:
    return -1;
  }

  // An empty text still brings pending properties into the list but opens no line.
  if (text[0] == '\0') return 0;
  return Write_Text_Lines(stream, text);
}

int End_OLI_Text(FILE *stream) {
  int result = -1;
  if (OLI_Writer.para_state == 0) Init_Writer();
  // In state 1 there is no block to close: nothing is written and the result is -1.
  if (stream && (OLI_Writer.para_state == 2 || OLI_Writer.para_state == 3)) {
    // A space still pending at the end is not lost; it goes into the closing record.
    OLI_Continuation_Record record = {0, OLI_Writer.current.space_before, OLI_UNIT_WORD_DEFAULT};
    if ((OLI_Writer.para_state != 3 || Write_Newline(stream) == 0) &&
        Write_Line(stream, "#END_OF_TEXT") == 0 &&
        Write_OLI_Continuation_Record(stream, &record, 1) == 0)
      result = 0;
  }
  // The reset also runs after a failure or with a null stream, so the next text starts from the
  // defaults with a new "#SHOWPARA" block.
  Reset_Current_Props();
  OLI_Writer.para_state = 1;
  return result;
}

const OLI_Para_Props *Reset_OLI_Para_Props(void) {
  if (OLI_Writer.para_state == 0) {
    Init_Writer();
    OLI_Writer.tab_changes = 1;
  } else {
    Reset_Current_Props();
  }
  // The result points to the constant defaults, not to the live set, so later setters do not show
  // through it.
  return &Default_Para_Props;
}

int Set_OLI_Font_Size(int size_class) {
  Ensure_Writer();
  OLI_Writer.current.font_size = size_class;
  return size_class;
}

int Get_OLI_Font_Size(void) {
  Ensure_Writer();
  return OLI_Writer.current.font_size;
}

void Add_OLI_Space_Before(double distance) {
  Ensure_Writer();
  // Distances add up until a record uses them: 3 and then 4 give one space of 7. The indent, in
  // contrast, is replaced.
  OLI_Writer.current.space_before += distance;
}

void Set_OLI_Indent(double indent) {
  Ensure_Writer();
  OLI_Writer.current.left_indent = indent;
}

double Get_OLI_Indent(void) {
  Ensure_Writer();
  return OLI_Writer.current.left_indent;
}

void Set_OLI_Tabs(unsigned int unit, const unsigned int *units, const double *positions,
                  int count) {
  Ensure_Writer();
  if (count <= 0 || !positions) {
    Remove_Tabs();
    return;
  }
  // Stops beyond OLI_MAX_TABS are dropped without notice to the caller.
  int kept = count < OLI_MAX_TABS ? count : OLI_MAX_TABS;
  for (int i = 0; i < kept; i++) {
    OLI_Writer.tabs.unit[i] = units ? units[i] : unit;
    OLI_Writer.tabs.position[i] = positions[i];
  }
  OLI_Writer.tabs.count = kept;
  // Counted even when the new stops equal the old ones, so setting tabs within a block makes the
  // next text write a new record.
  OLI_Writer.tab_changes++;
  OLI_Writer.current.tab_writer = Write_OLI_Tab_Stops;
}

void Set_OLI_Tab_Width(unsigned int unit, double width) {
  Ensure_Writer();
  // Written as a negation so that a NaN width removes the tabs too, just like zero or a negative
  // one.
  if (!(width > 0.0)) {
    Remove_Tabs();
    return;
  }
  OLI_Writer.tabs.count = -1;
  OLI_Writer.tabs.unit[0] = unit;
  OLI_Writer.tabs.position[0] = width;
  OLI_Writer.tab_changes++;
  OLI_Writer.current.tab_writer = Write_OLI_Tab_Stops;
}

void Clear_OLI_Tabs(void) {
  Ensure_Writer();
  Remove_Tabs();
}

// The sign shows how a and b really compare: 1 and 2 give "<", 2 and 1 give ">". The sign
// LF_LESS_EQUAL is left for equal values, the one case in which Relation_Sign_GE answers
// differently for ordinary numbers.
const char *Relation_Sign_LE(float a, float b) {
  if (a < b) return "<";
  if (a > b) return ">";
  return "\xF3";
}

const char *Relation_Sign_GE(float a, float b) {
  if (a < b) return "<";
  if (a > b) return ">";
  return "\xF2";
}

const char *Format_Short_Text(const char *format, ...) {
  // Formatted aside first, so that an argument may be the previous result.
  char text[sizeof Short_Text];
  va_list args;
  va_start(args, format);
  int length = vsnprintf(text, sizeof text, format, args);
  va_end(args);
  // A text of 100 characters or more is not cut but replaced by an empty one, so no shortened
  // number can appear in the list.
  if (length < 0 || length >= (int)sizeof text) text[0] = '\0';
  memcpy(Short_Text, text, sizeof Short_Text);
  return Short_Text;
}
