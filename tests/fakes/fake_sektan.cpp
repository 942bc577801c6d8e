// Test stand-in for the cross-section program Sektan (installed as
// EXEC/Sektan/Vexa.EXE): records its arguments, argv[0] first, one a line,
// in the file named by FAKE_SEKTAN_ARGS; copies the exchange file it was
// given (argv[2]) to FAKE_SEKTAN_INPUT when that file exists; then, unless
// FAKE_SEKTAN_MODE is "none" (cancelled: the file removed), writes the bytes of
// FAKE_SEKTAN_TEXT as the exchange file and ends.
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool Write_File(const char *path, const std::string &bytes) {
  FILE *out = std::fopen(path, "wb");
  if (!out) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  return std::fclose(out) == 0 && written;
}

} // namespace

int main(int argc, char **argv) {
  if (const char *args = std::getenv("FAKE_SEKTAN_ARGS")) {
    std::string lines;
    for (int i = 0; i < argc; ++i) lines += std::string(argv[i]) + "\n";
    if (!Write_File(args, lines)) return 2;
  }
  if (argc < 3) return 2;
  if (const char *input = std::getenv("FAKE_SEKTAN_INPUT")) {
    if (FILE *in = std::fopen(argv[2], "rb")) {
      std::string bytes;
      char buffer[4096];
      size_t n;
      while ((n = std::fread(buffer, 1, sizeof buffer, in)) > 0) bytes.append(buffer, n);
      std::fclose(in);
      if (!Write_File(input, bytes)) return 2;
    }
  }
  const char *mode = std::getenv("FAKE_SEKTAN_MODE");
  if (mode && std::string(mode) == "none") {
    std::remove(argv[2]);
    return 0;
  }
  const char *text = std::getenv("FAKE_SEKTAN_TEXT");
  return Write_File(argv[2], text ? text : "") ? 0 : 2;
}
