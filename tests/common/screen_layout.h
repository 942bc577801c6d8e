// The layout check of whole screens for the tests: a view area drawn with
// all its content showing (the frame grown to hold it) under the px
// recorder, the collisions the layout check finds on it, and the list of
// the collisions known today (tests/fixtures/screen_layout/allowed.txt)
// that a test of the screens holds them to.
//
// A screen is named "<position> <mode> <window size> <what>", e.g.
// "POS1 153 1024x768 register 3", "endplate 153 800x600 scenex mode 0" or
// "endplate 153 480x360 picture" (the joint picture of the input pages).
// With SCREEN_LAYOUT_PNG_DIR set every checked screen is written there as
// PNG; with SCREEN_LAYOUT_REPORT_DIR set every test writes its collisions
// there: "<prefix>.txt" with their places, "<prefix>.allowed" as lines of
// the list; SCREEN_LAYOUT_DUMP=<part of a screen's name> prints the items
// of those screens on standard error.
#ifndef TESTS_COMMON_SCREEN_LAYOUT_H
#define TESTS_COMMON_SCREEN_LAYOUT_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "common/test_util.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_layout_check.h"
#include "platform/orvantwin/zekpx_record.h"
#include "tests/platform/orvantwin/modal_test_util.h"
#include "widgets/viewarea.h"

namespace screen_layout {

struct Window_Size {
  int width, height;
  const char *name;
};
// The main window's sizes for the register pages and dialogs.
const Window_Size Window_Sizes[] = {
    {1024, 768, "1024x768"}, {800, 600, "800x600"}, {1600, 1200, "1600x1200"}};
// The sizes scenex's window and the pages' joint picture are swept over:
// from scenex's least size (380 x 320) to 1920 x 1200, the main window's
// three and the ones beside it on a screen of 1280 x 1024 and of 1920 x 1080
// (half its width) among them, with odd sizes in between, tall, wide and
// square ones, one pixel off a round size too.
const Window_Size Sweep_Sizes[] = {
    {380, 320, "380x320"},     {381, 321, "381x321"},     {397, 333, "397x333"},
    {413, 587, "413x587"},     {431, 352, "431x352"},     {452, 601, "452x601"},
    {480, 360, "480x360"},     {500, 400, "500x400"},     {523, 411, "523x411"},
    {547, 389, "547x389"},     {575, 460, "575x460"},     {599, 449, "599x449"},
    {611, 503, "611x503"},     {640, 480, "640x480"},     {640, 968, "640x968"},
    {640, 1024, "640x1024"},   {677, 521, "677x521"},     {701, 699, "701x699"},
    {733, 577, "733x577"},     {768, 1024, "768x1024"},   {800, 600, "800x600"},
    {829, 653, "829x653"},     {871, 911, "871x911"},     {903, 497, "903x497"},
    {960, 1080, "960x1080"},   {1001, 741, "1001x741"},   {1024, 768, "1024x768"},
    {1087, 843, "1087x843"},   {1103, 451, "1103x451"},   {1152, 864, "1152x864"},
    {1201, 619, "1201x619"},   {1280, 720, "1280x720"},   {1280, 1024, "1280x1024"},
    {1366, 768, "1366x768"},   {1440, 900, "1440x900"},   {1523, 1031, "1523x1031"},
    {1600, 1200, "1600x1200"}, {1680, 1050, "1680x1050"}, {1777, 999, "1777x999"},
    {1920, 1080, "1920x1080"}, {1920, 1200, "1920x1200"}, {1919, 1199, "1919x1199"}};

const std::string Examples = std::string(TRELIX_SOURCE_DIR) + "/examples/";
const std::string Joints = std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/joints/";
const std::string Brackets = std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/brackets/";

// A data file in a product mode and the name of its screens.
struct Position {
  std::string file, name;
  int application;
};

// The examples in their modes (POS1 to POS3 153, POS4 154, POS5 165), then
// every joint fixture in the mode of its name ("<name>_<mode>_01.INP");
// with_166 the 153 ones again in mode 166, with_brackets every bracket
// ("<name>_181.tmp").
inline std::vector<Position> Positions(bool with_166, bool with_brackets) {
  std::vector<Position> positions;
  const int example_modes[] = {153, 153, 153, 154, 165};
  for (int k = 0; k < 5; k++) {
    const std::string name = "POS" + std::to_string(k + 1);
    positions.push_back({Examples + name + "_01.INP", name, example_modes[k]});
  }
  for (const std::string &entry : Folder_Entries(Joints)) {
    const size_t tail = entry.rfind("_01.INP");
    if (tail == std::string::npos || tail + 7 != entry.size() || tail < 5) continue;
    const std::string mode = entry.substr(tail - 3, 3);
    if (entry[tail - 4] != '_' || mode.find_first_not_of("0123456789") != std::string::npos)
      continue;
    positions.push_back({Joints + entry, entry.substr(0, tail - 4), std::stoi(mode)});
  }
  const size_t count = positions.size();
  for (size_t i = 0; with_166 && i < count; i++)
    if (positions[i].application == 153)
      positions.push_back({positions[i].file, positions[i].name, 166});
  for (const std::string &entry :
       with_brackets ? Folder_Entries(Brackets) : std::set<std::string>()) {
    const size_t tail = entry.rfind("_181.tmp");
    if (tail == std::string::npos || tail + 8 != entry.size()) continue;
    positions.push_back({Brackets + entry, entry.substr(0, tail), 181});
  }
  return positions;
}

// gtest's name of a position's test: "<name>_<mode>" in letters, digits
// and '_'.
inline std::string Test_Name(const Position &p) {
  std::string name = p.name + "_" + std::to_string(p.application);
  for (char &c : name)
    if (!isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

inline void PrintTo(const Position &p, std::ostream *out) {
  *out << p.name << " " << p.application;
}

const std::string Allowed_File =
    std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/screen_layout/allowed.txt";
// The list of the pages and dialogs that no register opens, in the same form.
const std::string Allowed_More_File =
    std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/screen_layout/allowed_more.txt";

// One collision on a screen: its key (Zek_Layout_Collision_Key) and its
// words with the places.
struct Found {
  std::string screen, key, words;
};

// Graphics mode on the headless back end with a frame of the window's
// size; false when it fails.
inline bool Start_Window(const Window_Size &size) {
  return Modal_Test_Start(size.width, size.height);
}

// Where SCREEN_LAYOUT_PNG_DIR says the screen's PNG goes; empty without it.
inline std::string Png_Path(const std::string &screen) {
  const char *dir = std::getenv("SCREEN_LAYOUT_PNG_DIR");
  if (!dir || !*dir) return "";
  std::string name = screen;
  std::replace(name.begin(), name.end(), ' ', '_');
  return std::string(dir) + "/" + name + ".png";
}

// The items each checked screen showed, in words (Zek_Layout_Item_Words),
// for the list's lines to name only what a screen draws.
inline std::map<std::string, std::set<std::string>> &Screen_Items() {
  static std::map<std::string, std::set<std::string>> items;
  return items;
}

// The collisions of the layout record on the screen, added to found; the
// frame written as PNG where SCREEN_LAYOUT_PNG_DIR says, unless the caller
// wrote it (png false).
inline void Collect(const std::string &screen, std::vector<Found> *found, bool png = true) {
  const Zek_Layout_Record &record = Zek_Layout_Recorded();
  const std::vector<int> showing = Zek_Layout_Showing(record);
  std::set<std::string> &items = Screen_Items()[screen];
  for (size_t i = 0; i < record.items.size(); i++)
    if (showing[i + 1]) items.insert(Zek_Layout_Item_Words(record.items[i]));
  for (const Zek_Layout_Collision &c : Zek_Check_Layout(record, {}, showing))
    found->push_back(
        {screen, Zek_Layout_Collision_Key(record, c), Zek_Layout_Collision_Words(record, c)});
  const char *dump = std::getenv("SCREEN_LAYOUT_DUMP");
  if (dump && *dump && screen.find(dump) != std::string::npos)
    for (size_t i = 0; i < record.items.size(); i++) {
      const Zek_Layout_Item &item = record.items[i];
      std::string glyphs;
      for (const Zek_Layout_Box &g : item.glyphs) glyphs += " " + Zek_Layout_Box_Words(g);
      fprintf(stderr, "%s: %zu %s from (%d,%d) drawn %s%s\n", screen.c_str(), i,
              Zek_Layout_Item_Words(item).c_str(), item.x, item.y,
              Zek_Layout_Box_Words(item.drawn).c_str(), glyphs.c_str());
    }
  const std::string path = Png_Path(screen);
  if (png && !path.empty()) Zek_Frame_Write_PNG(path.c_str());
}

// The area drawn at scroll position 0 into its window grown to show all its
// content (at least to (x2, y2)) under the recorder: the frame grows for it
// as needed (margin pixels beyond) and goes back to its size afterwards.
inline void Record_Whole_Area(int area, int x2, int y2, int margin) {
  int x1 = 0, y1 = 0, content_w = 0, content_h = 0;
  Get_Scrollable_View_Area_Origin(area, &x1, &y1);
  Get_Scrollable_View_Area_Content_Size(area, &content_w, &content_h);
  x2 = std::max(x2, x1 + content_w);
  y2 = std::max(y2, y1 + content_h);
  const int w = NPIXEL_X, h = NPIXEL_Y;
  EXPECT_EQ(Zek_Frame_Resize(std::max(w, x2 + 1 + margin), std::max(h, y2 + 1 + margin)), 1);
  Zek_Px_Record_Start();
  Draw_Scrollable_View_Area(area, 0, 0, x1, y1, x2, y2);
  Zek_Px_Record_Stop();
}

// The area recorded whole (Record_Whole_Area) on the screen, its
// collisions added to found; the frame goes back to its size.
inline void Check_Whole_Area(int area, int x2, int y2, int margin, const std::string &screen,
                             std::vector<Found> *found) {
  const int w = NPIXEL_X, h = NPIXEL_Y;
  Record_Whole_Area(area, x2, y2, margin);
  Collect(screen, found);
  EXPECT_EQ(Zek_Frame_Resize(w, h), 1);
}

// The list: one "<screen> | <key>" a line, with " | <n>" after it for a
// collision that occurs n times; blank lines and lines from '#' are notes.
inline std::vector<std::pair<std::string, std::string>>
Allowed_Collisions(const std::string &file = Allowed_File) {
  std::vector<std::pair<std::string, std::string>> allowed;
  std::istringstream lines(Read_File_Bytes(file));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    const size_t bar = line.find(" | ");
    if (bar == std::string::npos) {
      ADD_FAILURE() << file << ": no \" | \" in: " << line;
      continue;
    }
    std::string key = line.substr(bar + 3);
    int times = 1;
    const size_t last = key.rfind(" | ");
    if (last != std::string::npos && last + 3 < key.size() &&
        key.find_first_not_of("0123456789", last + 3) == std::string::npos) {
      times = std::stoi(key.substr(last + 3));
      key.erase(last);
    }
    for (int i = 0; i < times; i++) allowed.push_back({line.substr(0, bar), key});
  }
  return allowed;
}

// The item of a collision's key (Zek_Layout_Collision_Key) that its screen
// did not show: the first or the other item named, in words; empty when it
// showed both.
inline std::string Item_Not_Shown(const std::string &screen, const std::string &key) {
  const auto it = Screen_Items().find(screen);
  if (it == Screen_Items().end()) return "";
  bool first = false, other = false;
  for (const std::string &item : it->second) {
    first = first || key.compare(0, item.size() + 3, item + " x ") == 0;
    for (const std::string &tail : {" x " + item, " x own " + item})
      other = other || (key.size() > tail.size() &&
                        key.compare(key.size() - tail.size(), tail.size(), tail) == 0);
  }
  if (!first) return key.substr(0, key.find(" x "));
  if (!other) {
    std::string rest = key.substr(key.find(" x ") + 3);
    if (rest.compare(0, 4, "own ") == 0) rest.erase(0, 4);
    return rest;
  }
  return "";
}

// The collisions of the screens whose names start with prefix (and a blank)
// and hold part against the list: each one found must be listed, and each
// listed one must be found, as often as listed. A listed one that names an
// item its screen did not show (a text that screen does not draw) says so.
inline void Expect_As_Listed(const std::string &prefix, const std::string &part,
                             const std::vector<Found> &found,
                             const std::string &file = Allowed_File) {
  std::map<std::pair<std::string, std::string>, int> listed;
  for (const auto &entry : Allowed_Collisions(file))
    if (entry.first.compare(0, prefix.size() + 1, prefix + " ") == 0 &&
        entry.first.find(part) != std::string::npos)
      listed[entry]++;
  for (const Found &f : found) {
    int &n = listed[{f.screen, f.key}];
    if (n > 0)
      n--;
    else
      ADD_FAILURE() << "new collision: page " << f.screen << ": " << f.words;
  }
  for (const auto &entry : listed) {
    const std::string missing =
        entry.second ? Item_Not_Shown(entry.first.first, entry.first.second) : std::string();
    for (int i = 0; i < entry.second; i++)
      if (!missing.empty())
        ADD_FAILURE() << "listed collision names what the screen does not draw (" << missing
                      << "): " << entry.first.first << " | " << entry.first.second;
      else
        ADD_FAILURE() << "listed collision no longer occurs: " << entry.first.first << " | "
                      << entry.first.second;
  }
  const char *dir = std::getenv("SCREEN_LAYOUT_REPORT_DIR");
  if (!dir || !*dir) return;
  std::string name = prefix + part;
  std::replace(name.begin(), name.end(), ' ', '_');
  std::ofstream report(std::string(dir) + "/" + name + ".txt");
  std::ofstream list(std::string(dir) + "/" + name + ".allowed");
  std::vector<std::pair<std::string, std::string>> order;
  std::map<std::pair<std::string, std::string>, int> times;
  for (const Found &f : found) {
    report << "page " << f.screen << ": " << f.words << "\n";
    if (times[{f.screen, f.key}]++ == 0) order.push_back({f.screen, f.key});
  }
  for (const auto &entry : order) {
    list << entry.first << " | " << entry.second;
    if (times[entry] > 1) list << " | " << times[entry];
    list << "\n";
  }
}

} // namespace screen_layout

#endif
