// Test stand-in for the force-set picker: records its arguments (one per
// line) in the file named by FAKE_KRAFTOR_ARGS, shows its window title the
// way our GUI library finds windows (TEMP/.zekwindows/<pid>), writes
// TEMP/Kraftor.res in the form named by FAKE_KRAFTOR_MODE and ends.
// Modes: single, info, info_mismatch, short, huge, nan, inf, none; for cuts (the cut
// count is the sixth argument) multicut, multicut_wrong_n, multicut_short.
// FAKE_KRAFTOR_RESULT, when set, names a file whose bytes are the result.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "zeklib/zekexport.h"

namespace {

// The picker's title in code page 1252.
const char TITLE[] = "Zek - Schnittgr\xF6\xDF"
                     "enauswahl";
// « and » as the result file frames its texts (code page 850).
const std::string OPEN = "\xAE";
const std::string CLOSE = "\xAF";

std::string Framed(const std::string &text) {
  return OPEN + text + CLOSE;
}

std::string Temp_Folder() {
  const char *temp = getenv("TEMP");
  std::string folder = temp ? temp : "";
  for (char &c : folder)
    if (c == '\\') c = '/';
  return folder;
}

bool Write_Text(const std::string &path, const std::string &bytes) {
  FILE *out = fopen(path.c_str(), "wb");
  if (!out) return false;
  bool ok = fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
  return fclose(out) == 0 && ok;
}

// Two sets of three values each.
std::string Member_Sets() {
  return "V:3\n2 3\n"
         "1.5 -2.25 3\n7 0.5 " +
         Framed("LF 1") + " " + Framed("") +
         "\n"
         "-4 5 6.125\n8 1.25 " +
         Framed("LF 2") + " " + Framed("Feld b") + "\n";
}

std::string Info_Texts(int count) {
  std::string out = std::to_string(count) + " Info\n";
  for (int set = 1; set <= 2; ++set) {
    for (int t = 1; t <= 5; ++t) out += Framed(t == 1 ? "Punkt " + std::to_string(set) : "") + " ";
    out += "\n";
  }
  return out;
}

std::string Result_For(const std::string &mode) {
  if (mode == "single") return Member_Sets();
  if (mode == "info") return Member_Sets() + Info_Texts(2);
  if (mode == "info_mismatch") return Member_Sets() + Info_Texts(3);
  if (mode == "short") return "V:3\n3 3\n1 2 3\n1 0 " + Framed("a") + Framed("b") + "\n";
  if (mode == "huge") return "V:3\n2000000000 2000000000\n1 2 3\n";
  if (mode == "nan") return "V:3\n1 3\n1 nan 3\n1 0 " + Framed("a") + Framed("b") + "\n";
  if (mode == "inf") return "V:3\n1 3\n1 2 3\n1 -inf " + Framed("a") + Framed("b") + "\n";
  return "";
}

// The export object of cut i (kind 0): type 0x200 + i, name "Schnitt i",
// one integer i and one real 0.5 i.
std::string Cut_Object(int i) {
  ZekExportObject object;
  memset(&object, 0, sizeof object);
  Init_ZekParam_Header(&object.header);
  Init_ZekParam_Values(&object.values);
  object.header.type = 0x200 + i;
  object.header.id = i;
  object.header.name = strdup(("Schnitt " + std::to_string(i)).c_str());
  std::string bytes;
  if (Resize_ZekParam_Values(&object.values, 1, 1, 0)) {
    object.values.ints[0] = i;
    object.values.reals[0] = 0.5 * i;
    char *buffer = nullptr;
    size_t size = 0;
    FILE *out = open_memstream(&buffer, &size);
    if (out) {
      Write_ZekExportObject(out, &object);
      fclose(out);
      bytes.assign(buffer, size);
      free(buffer);
    }
  }
  Free_ZekParam_Values(&object.values);
  Free_ZekParam_Header(&object.header);
  return bytes;
}

// n cuts with one set each; set s holds the values 100 s + k, k = 0 .. 6 n - 1.
std::string Cut_Result(int n, const std::string &mode) {
  std::string out =
      "V:3\nMULTICUT\n" + std::to_string(mode == "multicut_wrong_n" ? n + 1 : n) + "\n";
  for (int i = 1; i <= n; ++i) out += Cut_Object(i);
  out += "RESULTS";
  for (int i = 0; i < n; ++i) out += mode == "multicut_short" && i == 0 ? " 2" : " 1";
  out += "\n";
  for (int s = 0; s < n; ++s) {
    for (int k = 0; k < 6 * n; ++k) out += std::to_string(100 * s + k) + " ";
    out += std::to_string(s + 1) + " 0.25 " + Framed("Satz " + std::to_string(s + 1)) + " " +
           Framed("") + "\n";
  }
  return out;
}

} // namespace

int main(int argc, char **argv) {
  const char *args_file = getenv("FAKE_KRAFTOR_ARGS");
  if (args_file && *args_file) {
    std::string lines;
    for (int i = 1; i < argc; ++i) lines += std::string(argv[i]) + "\n";
    if (!Write_Text(args_file, lines)) return 2;
  }
  const std::string temp = Temp_Folder();
  if (temp.empty()) return 2;
  const std::string folder = temp + "/.zekwindows";
  mkdir(folder.c_str(), 0700);
  const std::string announcement = folder + "/" + std::to_string(long(getpid()));
  if (!Write_Text(announcement, TITLE)) return 2;

  usleep(200 * 1000);
  const char *mode_value = getenv("FAKE_KRAFTOR_MODE");
  const std::string mode = mode_value ? mode_value : "single";
  const int cuts = argc > 6 ? atoi(argv[6]) : 0;
  std::string result =
      mode.compare(0, 8, "multicut") == 0 ? Cut_Result(cuts, mode) : Result_For(mode);
  if (const char *chosen = getenv("FAKE_KRAFTOR_RESULT")) {
    result.clear();
    FILE *in = fopen(chosen, "rb");
    if (!in) return 2;
    char buffer[4096];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, in)) > 0) result.append(buffer, n);
    fclose(in);
  }
  int status = 0;
  if (!result.empty() && !Write_Text(temp + "/Kraftor.res", result)) status = 2;
  usleep(100 * 1000);
  unlink(announcement.c_str());
  return status;
}
