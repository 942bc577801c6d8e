// Test stand-in for the picture tool verlook: "verlook <picture> <answer
// file>" writes the picture-information record of the output list into the
// answer file, which must already exist (it is opened for update, never
// created). For a Windows bitmap the record holds "BMP", its width and
// height in pixels, 300 dots per inch and its size in cm at that density;
// any other file gives "???" and zeros. FAKE_VERLOOK_MODE "bad" writes a
// record with a wrong first word, "none" leaves the file as it is.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

namespace {

const int DOTS_PER_INCH = 300;

int32_t Read_Int32(const unsigned char *p) {
  return static_cast<int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24));
}

} // namespace

int main(int argc, char **argv) {
  if (argc != 3) return 2;
  const char *mode = std::getenv("FAKE_VERLOOK_MODE");
  if (mode && std::strcmp(mode, "none") == 0) return 0;

  const char *text = "???";
  int width = 0, height = 0;
  if (FILE *picture = std::fopen(argv[1], "rb")) {
    unsigned char head[26];
    if (std::fread(head, 1, sizeof head, picture) == sizeof head && head[0] == 'B' &&
        head[1] == 'M') {
      text = "BMP";
      width = Read_Int32(head + 18);
      height = Read_Int32(head + 22);
      if (height < 0) height = -height;
    }
    std::fclose(picture);
  }

  FILE *answer = std::fopen(argv[2], "r+");
  if (!answer) return 1;
  if (ftruncate(fileno(answer), 0) != 0) return 1;
  const char *word =
      mode && std::strcmp(mode, "bad") == 0 ? "OLI_GRAPHIC_Picture" : "OLI_GRAPHIC_Picture_Info";
  std::fprintf(answer, "%s\n\xAE%s\xAF\n%d %d\n%d\n%.4f %.4f\n", word, text, width, height,
               DOTS_PER_INCH, width * 2.54 / DOTS_PER_INCH, height * 2.54 / DOTS_PER_INCH);
  return std::fclose(answer) == 0 ? 0 : 1;
}
