// Graphic heads, picture records, the picture-information record and single
// paragraph records of the output-list stream, and further paragraph
// properties of the writer.
#include "stahl_ec3/olilist/olistream.h"

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekgui.h"
#include "zeklib/ptrarr.h"
#include "zeklib/zeksave.h"
#include "zeklib/zektext.h"

namespace {

// Writes single records of the output-list stream from structures the caller fills, and reads one
// kind, the picture information, back. The list writers send their lines through Put, so the first
// failed write ends the record and shows in the return value. The picture information uses plain
// stdio instead, because Get_Picture_Info also reads it from a file that an outside tool fills.
// The property functions at the end write nothing: they change the shared OLI_Writer, and the next
// Print_OLI_Text turns the difference into a record.
const char FRAME_OPEN = '\xAE';
const char FRAME_CLOSE = '\xAF';
const char PICTURE_INFO_WORD[] = "OLI_GRAPHIC_Picture_Info";
const char ANSWER_FILE_PATTERN[] = "ZekXXXXXX";
// Space flag word: 0x1000 a space value follows, 0x4 properties follow.
enum { EMBED_BYTES_PER_LINE = 64, INFO_WORD_MAX = 100, SPACE_VALUE_FOLLOWS = 0x1000 };

// With these defaults the header consists of the title line, two "0 0 0" lines, "1" and "0 10 0
// 5". The 50.0 stays unwritten because only kind 3 has a value line.
const OLI_Grafic_Props Default_Grafic_Props = {
    0, nullptr, nullptr, 1, {0.0, 10.0, 0.0, 5.0}, 50.0, {0.0, 0.0, 0.0, 0.0}, nullptr};
const OLI_Picture_Options Default_Picture_Options = {0, 300, {1.0, 1.0}, {10.0, 10.0}};
// The text is not empty because the reader refuses an empty frame; a record written from these
// defaults can be read back.
const OLI_Picture_Info Default_Picture_Info = {"???", 0, 0, 300, 0.0, 0.0};

// Formatted write through the installed print table; false when it failed.
template <typename... Args> bool Put(FILE *stream, const char *format, Args... args) {
  return Zek_STDIO_FCT->fprintf_fct(stream, format, args...) >= 0;
}

// Bit 2 wins over bit 1, so 3 gives 2; a word with neither bit, such as 0, gives 4.
int Space_Unit_Code(int unit) {
  if (unit & 2) return 2;
  if (unit & 1) return 1;
  return 4;
}

// Without a writer a line of zeros takes its place, so the header keeps both of its lines.
bool Header_Line(FILE *stream, OLI_Grafic_Line_Writer writer, void *user_data) {
  if (writer) return writer(stream, user_data) != 0;
  return Put(stream, "0 0 0\n");
}

bool Put_Rectangle(FILE *stream, const double *r) {
  return Put(stream, "%.6g %.6g %.6g %.6g\n", r[0], r[1], r[2], r[3]);
}

// The extension of the path from its last "."; empty without one.
const char *Extension_Of(const char *path) {
  const char *dot = strrchr(path, '.');
  return dot ? dot : "";
}

// The picture file as hexadecimal bytes in braces, 64 bytes a line.
bool Embed_File(FILE *stream, const char *path) {
  FILE *picture = Open_Zek_Input_File(path, "rb");
  if (!picture) return false;
  bool ok = Put(stream, "{");
  int c, count = 0;
  // c is an int so that the byte 0xFF stays distinct from EOF.
  while (ok && (c = fgetc(picture)) != EOF) {
    ok = Put(stream, "%.2x", c);
    // The count runs over the whole file: 130 bytes give two lines of 64 and a last one of 2,
    // which the closing brace follows directly.
    if (ok && ++count % EMBED_BYTES_PER_LINE == 0) ok = Put(stream, "\n");
  }
  // fgetc gives EOF at the end of the file and on a read error alike; only ferror tells a picture
  // cut short from a complete one.
  if (ferror(picture)) ok = false;
  fclose(picture);
  return ok && Put(stream, "}") && Put(stream, "\n");
}

// The space record's flag word for a record followed by properties or not.
unsigned int Space_Flag_Word(const OLI_Space_Record *space, bool props_follow) {
  if (!space) return props_follow ? 4u : 0u;
  // The bits 0x1000 and 0x4 of the caller's flags are overruled by what is really written. Flags
  // 0x1004 with value 0.0 and no properties give 0x0; with value 6.0 they give 0x1000.
  unsigned int word = static_cast<unsigned int>(space->flags);
  if (space->value != 0.0)
    word |= SPACE_VALUE_FOLLOWS;
  else
    word &= ~static_cast<unsigned int>(SPACE_VALUE_FOLLOWS);
  return props_follow ? (word | 4u) : (word & ~4u);
}

bool Put_Space_Record(FILE *stream, const OLI_Space_Record *space, bool props_follow) {
  if (!Put(stream, "0x%x\n", Space_Flag_Word(space, props_follow))) return false;
  // This must stay the same test as in Space_Flag_Word, otherwise the flag word announces a value
  // line that is not there, or the reverse.
  if (space && space->value != 0.0)
    return Put(stream, "%d %.6g\n", Space_Unit_Code(space->space_unit), space->value);
  return true;
}

// An answer file of our own in TEMP, made with a name nobody can foresee;
// -1 when there is none.
int Make_Answer_File(char *path, size_t size) {
  const char *temp = ZekGetEnv("TEMP");
  char folder[PATH_MAX];
  if (!temp || !*temp || !Map_Zek_Path(temp, folder, sizeof folder)) return -1;
  const int n = snprintf(path, size, "%s/%s", folder, ANSWER_FILE_PATTERN);
  // snprintf returns the length the full name needs, so a result of size or more means a cut name,
  // which is refused.
  if (n < 0 || static_cast<size_t>(n) >= size) return -1;
  // mkstemp replaces the six X in path itself, so the caller gets the final name together with the
  // open descriptor and has to close the one and remove the other.
  return mkstemp(path);
}

} // namespace

// ---- Graphic block --------------------------------------------------------

int Write_OLI_Grafic_Header(FILE *stream, const OLI_Grafic_Props *props) {
  if (!stream) return -1;
  if (!props) props = &Default_Grafic_Props;
  if (!Put(stream, "\n\n#SHOWGRAFIC\n")) return -1;
  if (!Header_Line(stream, props->first_line_writer, props->user_data)) return -1;
  if (!Header_Line(stream, props->second_line_writer, props->user_data)) return -1;
  // No line break follows here: the kind ends the line. Flags 0x10000 with kind 1 give "-999 65536
  // 1", flags 0 give just "1".
  if (props->flags != 0 && !Put(stream, "-999 %d ", props->flags)) return -1;
  if (!Put(stream, "%d\n", props->kind)) return -1;
  // The second rectangle, when its flag is set, comes before the main one.
  if ((props->flags & OLI_GRAFIC_SECOND_RECT) && !Put_Rectangle(stream, props->second_rectangle))
    return -1;
  if (!Put_Rectangle(stream, props->rectangle)) return -1;
  if (props->kind == 3 && !Put(stream, "%.6g\n", props->value)) return -1;
  return 0;
}

int End_OLI_Grafic_Block(FILE *stream) {
  if (!stream) return -1;
  return Put(stream, "0\n\n") ? 0 : -1;
}

// ---- Picture record -------------------------------------------------------

int Write_OLI_Picture_Record(FILE *stream, double x, double y, const char *path,
                             const OLI_Picture_Options *options) {
  if (!stream || !path) return -1;
  if (!options) options = &Default_Picture_Options;
  const int flags = options->flags;
  const bool embed = (flags & OLI_PICTURE_EMBED) != 0;
  if (!Put(stream, "75 %d %.6g %.6g", flags, x, y)) return -1;
  // The flag word at the head of the line tells which optional numbers follow, so their order and
  // masks belong to the format. Flags 0x1 at 10, 20 with the pair 1, 1 give "75 1 10 20 1 1 " and
  // then the framed text.
  if ((flags & 0x30) && !Put(stream, " %d", options->extra)) return -1;
  if ((flags & 0x1) && !Put(stream, " %.6g %.6g", options->first_pair[0], options->first_pair[1]))
    return -1;
  if ((flags & 0xE) && !Put(stream, " %.6g %.6g", options->second_pair[0], options->second_pair[1]))
    return -1;
  if (!Put(stream, " ")) return -1;
  // An embedded picture needs only its extension in the frame, since its bytes follow on the next
  // lines; a linked one is named by its full path.
  if (Write_Framed_Text(stream, embed ? Extension_Of(path) : path, FRAME_OPEN, FRAME_CLOSE) != 0)
    return -1;
  if (!Put(stream, "\n")) return -1;
  if (embed && !Embed_File(stream, path)) return -1;
  return 0;
}

// ---- Picture information --------------------------------------------------

int Write_OLI_Picture_Info(FILE *stream, const OLI_Picture_Info *info) {
  // Success is 1 and failure 0 here, the reverse sense of the graphic and picture writers above,
  // which return 0 and -1.
  if (!stream) return 0;
  if (!info) info = &Default_Picture_Info;
  char text[OLI_PICTURE_INFO_TEXT];
  snprintf(text, sizeof text, "%s", info->text);
  const bool ok = fprintf(stream, "%s\n", PICTURE_INFO_WORD) >= 0 &&
                  Write_Framed_Text(stream, text, FRAME_OPEN, FRAME_CLOSE) == 0 &&
                  fprintf(stream, "\n") >= 0 &&
                  fprintf(stream, "%d %d\n", info->first, info->second) >= 0 &&
                  fprintf(stream, "%d\n", info->third) >= 0 &&
                  fprintf(stream, "%.4f %.4f\n", info->first_real, info->second_real) >= 0;
  return ok && !ferror(stream) ? 1 : 0;
}

int Read_OLI_Picture_Info(FILE *stream, OLI_Picture_Info *out) {
  if (!out) return 0;
  *out = Default_Picture_Info;
  if (!stream) return 0;
  char word[INFO_WORD_MAX];
  // The width 99 leaves room for the terminating zero in the INFO_WORD_MAX bytes.
  if (fscanf(stream, " %99s", word) != 1 || strcmp(word, PICTURE_INFO_WORD) != 0) return 0;
  // The text goes into a buffer of its own first, so out->text keeps its default when the frame is
  // refused. The masks below turn the frame characters into 174 and 175 even where char is signed.
  char text[OLI_PICTURE_INFO_TEXT];
  // A text that a zero byte ends at once is empty too: it would be written
  // back as an empty frame, which is refused.
  if (Read_Framed_Text(stream, text, sizeof text, FRAME_OPEN & 0xFF, FRAME_CLOSE & 0xFF) <= 0 ||
      text[0] == '\0')
    return 0;
  memcpy(out->text, text, sizeof text);
  if (fscanf(stream, " %d%d", &out->first, &out->second) != 2) return 0;
  if (fscanf(stream, " %d", &out->third) != 1) return 0;
  if (fscanf(stream, " %lf%lf", &out->first_real, &out->second_real) != 2) return 0;
  return 1;
}

int Get_Picture_Info(const char *picture_path, OLI_Picture_Info *out) {
  if (!out) return 0;
  *out = Default_Picture_Info;
  if (!picture_path) return 0;
  char answer[PATH_MAX];
  const int fd = Make_Answer_File(answer, sizeof answer);
  if (fd < 0) return 0;
  // Each failure from here on leaves the result at 0 and still reaches the clean-up at the end, so
  // the answer file does not stay behind in TEMP.
  int result = 0;
  const char *exec = ZekGetEnv("EXEC");
  char program[PATH_MAX];
  // A missing or empty EXEC gives -1, which skips the run just as a path too long for the buffer
  // does.
  const int n = exec && *exec ? snprintf(program, sizeof program, "%s\\verlook.exe", exec) : -1;
  if (n >= 0 && static_cast<size_t>(n) < sizeof program) {
    const char *argv[] = {program, picture_path, answer, nullptr};
    // Mode 0 waits until the tool has written its answer and ended. The
    // answer is read through our own descriptor of the file we made.
    ZekSpawnv(0, program, argv);
    // The duplicate shares its file position with fd, hence the rewind before reading. fclose then
    // closes only the duplicate, and fd is left for the one close below. If the tool wrote
    // nothing, the file is empty and the reader returns 0.
    const int own = dup(fd);
    FILE *file = own >= 0 && lseek(own, 0, SEEK_SET) == 0 ? fdopen(own, "r") : nullptr;
    if (file) {
      result = Read_OLI_Picture_Info(file, out);
      fclose(file);
    } else if (own >= 0) {
      close(own);
    }
  }
  close(fd);
  ZekRemoveFile(answer, 0);
  return result;
}

// ---- Paragraph stream records ---------------------------------------------

int Write_OLI_Para_Header(FILE *stream, const OLI_Para_Props *props) {
  return Write_OLI_Para_Block(stream, props, 1);
}

int Write_OLI_Space_And_Para(FILE *stream, const OLI_Space_Record *space,
                             const OLI_Para_Props *props) {
  if (!stream) return -1;
  // The flag word carries 0x4 here, which promises the properties block written next; that block
  // goes without its "#SHOWPARA" head.
  if (!Put_Space_Record(stream, space, true)) return -1;
  return Write_OLI_Para_Block(stream, props, 0);
}

int Write_OLI_Space_Record(FILE *stream, const OLI_Space_Record *space) {
  if (!stream) return -1;
  if (!Put_Space_Record(stream, space, false)) return -1;
  // The "-1" stands where the properties would be and closes the record.
  return Put(stream, "%d\n", -1) ? 0 : -1;
}

int Write_OLI_Para_End_Mark(FILE *stream) {
  if (!stream) return -1;
  return Put(stream, "-1\n") ? 0 : -1;
}

int Write_OLI_End_Of_Text(FILE *stream) {
  if (!stream) return -1;
  return Put(stream, "#END_OF_TEXT\n") ? 0 : -1;
}

int Write_OLI_Tab_Width_Record(FILE *stream, int unit, double width) {
  if (!stream) return 0;
  // This is the same record that Write_OLI_Tab_Stops writes for one regular width: kind 0x2, then
  // unit code and width. It can serve as part of a tab hook, as 1 means success there too.
  return Put(stream, "0x%x\n", 2) && Put(stream, "%d %.6g\n", Space_Unit_Code(unit), width) ? 1 : 0;
}

// ---- Paragraph properties -------------------------------------------------

int Force_OLI_Para_Change(void) {
  const int started = Start_OLI_Writer();
  // The bit goes into the written set, not the current one, so that the comparison in
  // Print_OLI_Text finds a difference although no property changed. The continuation record
  // carries the bit on, and copying current over written then drops it, so the change is forced
  // once. With no block open it has no effect, since a new block is written anyway.
  OLI_Writer.written.flags |= 0x2000;
  return started;
}

int Set_OLI_Second_Space(double x) {
  const int started = Start_OLI_Writer();
  OLI_Writer.current.second_space = x;
  return started;
}

int Set_OLI_Second_Indent(double x) {
  const int started = Start_OLI_Writer();
  // The second indent is kept in right_indent; the record states both indents as soon as either is
  // not 0.
  OLI_Writer.current.right_indent = x;
  return started;
}

int Set_OLI_Scale(double x) {
  const int started = Start_OLI_Writer();
  OLI_Writer.current.scale = x;
  return started;
}

double Get_OLI_Second_Space(void) {
  Start_OLI_Writer();
  return OLI_Writer.current.second_space;
}

double Get_OLI_Second_Indent(void) {
  Start_OLI_Writer();
  return OLI_Writer.current.right_indent;
}

double Get_OLI_Scale(void) {
  // Starting the writer first matters for a getter as well: before that the state is all zero and
  // the scale would read 0.0 instead of its default 1.0.
  Start_OLI_Writer();
  return OLI_Writer.current.scale;
}

unsigned int Set_OLI_Para_Style_Bits(unsigned int bits) {
  Start_OLI_Writer();
  const unsigned int style = 0x8 | 0x80 | 0x100;
  // Only the three style bits are replaced: flags 0x1008 with bits 0x180 become 0x1180. None of
  // the three belongs to PARA_COMPUTED, so Write_OLI_Para_Block passes them through to the record.
  OLI_Writer.current.flags = (OLI_Writer.current.flags & ~style) | (bits & style);
  return OLI_Writer.current.flags;
}

void Init_Stdio_And_Mouse_Wheel_2(void) {
  Init_Stdio_And_Mouse_Wheel();
}
