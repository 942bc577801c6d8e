/*
 * Moves bytes between files, streams and strings, compares output with stored golden files, and
 * sets up folders and environment variables that are undone at scope end. Expect_Golden builds on
 * the file reader and writer and on Show_Bytes for its messages, and the check of refused reals
 * feeds With_Word's text to the caller's reader. Temp_Dir and Scoped_Env do their work in the
 * constructor and undo it in the destructor.
 */
#include "common/test_util.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string Read_File_Bytes(const std::string &path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::string();
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

bool Write_File_Bytes(const std::string &path, const std::string &bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  return static_cast<bool>(out);
}

std::string Stream_Bytes(FILE *stream) {
  std::string bytes;
  if (!stream) return bytes;
  // The length is taken from the current position, so the stream must stand at the end of what was
  // written; a stream without a position gives an empty string.
  fflush(stream);
  long end = ftell(stream);
  if (end < 0) return bytes;
  rewind(stream);
  bytes.resize(static_cast<size_t>(end));
  size_t got = fread(&bytes[0], 1, bytes.size(), stream);
  bytes.resize(got);
  // Going back to the end lets later writes append, and C requires a positioning call between
  // reading and writing on one stream.
  fseek(stream, 0, SEEK_END);
  return bytes;
}

FILE *Text_Stream(const std::string &text) {
  FILE *fp = tmpfile();
  if (!fp) return nullptr;
  fwrite(text.data(), 1, text.size(), fp);
  rewind(fp);
  return fp;
}

std::vector<std::string> Block_Words(const std::string &block) {
  std::istringstream in(block);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

std::string With_Word(const std::vector<std::string> &words, size_t at, const char *word) {
  std::string text;
  // Each word gets a blank before it, so {"2", "1.5"} with at 1 and "nan" gives " 2 nan\n".
  for (size_t k = 0; k < words.size(); k++) text += " " + (k == at ? std::string(word) : words[k]);
  return text + "\n";
}

int Expect_Non_Finite_Reals_Refused(const std::vector<std::string> &words,
                                    const std::function<int(const std::string &)> &read,
                                    int refused) {
  int reals = 0;
  for (size_t k = 0; k < words.size(); k++) {
    // Only a '.' marks a real: "1.5" is replaced, while "15" is passed over and not counted.
    if (words[k].find('.') == std::string::npos) continue;
    reals++;
    for (const char *bad : {"nan", "-inf", "1e999"})
      EXPECT_EQ(read(With_Word(words, k, bad)), refused) << "word " << k << ": " << bad;
  }
  return reals;
}

std::string Show_Bytes(const std::string &bytes) {
  std::string out;
  char hex[8];
  // Unsigned, so that byte 0xF6 prints as \xF6 and is not sign-extended to a negative value.
  for (unsigned char c : bytes) {
    if (c == '\n') {
      out += "\\n\n";
    } else if (c < 0x20 || c >= 0x7f) {
      snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out;
}

void Expect_Golden(const std::string &bytes, const std::string &name) {
  std::string path = std::string(TRELIX_GOLDEN_DIR) + "/" + name;
  const char *update = getenv("TRELIX_UPDATE_GOLDEN");
  if (update && strcmp(update, "1") == 0) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    ASSERT_TRUE(Write_File_Bytes(path, bytes)) << "cannot write " << path;
    return;
  }
  // Read_File_Bytes returns an empty string for a missing file too, so opening it here tells that
  // from an empty golden file.
  std::ifstream probe(path, std::ios::binary);
  ASSERT_TRUE(static_cast<bool>(probe)) << "golden file missing: " << path << "\nactual:\n"
                                        << Show_Bytes(bytes);
  std::string expected = Read_File_Bytes(path);
  if (expected == bytes) return;
  // Ends at the first differing byte, or at the shorter length when one text begins the other:
  // "abc" against "ab" gives 2.
  size_t i = 0;
  while (i < expected.size() && i < bytes.size() && expected[i] == bytes[i]) ++i;
  ADD_FAILURE() << "output differs from " << name << " at byte " << i << "\nexpected:\n"
                << Show_Bytes(expected) << "\nactual:\n"
                << Show_Bytes(bytes);
}

Temp_Dir::Temp_Dir() {
  std::string templ = (std::filesystem::temp_directory_path() / "trelix-test-XXXXXX").string();
  // mkdtemp overwrites the X's in place, hence a writable copy with its own terminating null.
  std::vector<char> buf(templ.begin(), templ.end());
  buf.push_back('\0');
  const char *made = mkdtemp(buf.data());
  path_ = made ? made : "";
}

Temp_Dir::~Temp_Dir() {
  // An empty path means the folder was not created, so there is nothing to remove.
  if (path_.empty()) return;
  std::error_code ec;
  // With the error code, a failed removal does not throw out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

Scoped_Env::Scoped_Env(const char *name, const char *value) : name_(name) {
  const char *old = getenv(name);
  had_ = old != nullptr;
  // Copied before the variable changes, since setenv may invalidate getenv's pointer; had_ keeps
  // unset apart from set but empty.
  if (had_) old_ = old;
  if (value)
    setenv(name, value, 1);
  else
    unsetenv(name);
}

Scoped_Env::~Scoped_Env() {
  if (had_)
    setenv(name_.c_str(), old_.c_str(), 1);
  else
    unsetenv(name_.c_str());
}

std::set<std::string> Folder_Entries(const std::string &folder) {
  std::set<std::string> names;
  DIR *dir = opendir(folder.c_str());
  if (!dir) return names;
  while (dirent *entry = readdir(dir)) {
    const std::string name = entry->d_name;
    // The set sorts the names, so callers get an order that does not depend on readdir's.
    if (name != "." && name != "..") names.insert(name);
  }
  closedir(dir);
  return names;
}
