// Symbol files of the list font: the names a list may use, where the
// picture folder is, what reading a damaged, oversized or linked file does,
// that each name is told once per list, and the pictures of the picture
// folder against their reference images.
#include "platform/oliview/olisymbol.h"

#include <gtest/gtest.h>

#include <cairo.h>
#include <climits>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "platform/oliview/oligrafic.h"
#include "platform/oliview/olimodel.h"
#include "platform/oliview/oliview.h"
#include "platform/orvantwin/orvantwin.h"

namespace {

// A symbol file: a box of w x h cm and its records.
std::string Symbol_File(double w, double h, const std::string &records) {
  char head[128];
  snprintf(head, sizeof head, "#SHOWGRAFIC\n 0 0 0\n 0 0 0\n-1\n0 %g 0 %g\n", w, h);
  return head + records + " -1\n";
}

// A filled square of side 1 at the lower left of the box.
const char Filled_Square[] = "50 0 0 0\n 20  64\n 18 4 0 0 1 0 1 1 0 1 \n";

// A list block showing one symbol in a window of w x h cm.
Oli_Block Symbol_Block(const std::string &name, double w, double h) {
  Oli_Block block{};
  block.kind = OLI_BLOCK_GRAFIC;
  block.window[0] = 0;
  block.window[1] = w;
  block.window[2] = 0;
  block.window[3] = h;
  Oli_Grafic_Record rec;
  rec.code = 27;
  rec.line = 1;
  rec.numbers = {0, h};
  rec.text = name;
  block.records.push_back(rec);
  return block;
}

// The block drawn on white at px_per_cm; the report of the drawing.
struct Drawn {
  cairo_surface_t *surface = nullptr;
  double px_per_cm;
  std::string report;

  Drawn(const Oli_Block &block, double px_per_cm_ = 40.0) : px_per_cm(px_per_cm_) {
    const double k = px_per_cm / OLI_PT_PER_CM;
    const int w = static_cast<int>(std::ceil(Oli_Grafic_Width_Pt(&block) * k));
    const int h = static_cast<int>(std::ceil(Oli_Grafic_Height_Pt(&block) * k));
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t *cr = cairo_create(surface);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_scale(cr, k, k);
    FILE *stream = tmpfile();
    Oli_Draw_Grafic(cr, &block, 0, 0, stream);
    report = Stream_Bytes(stream);
    fclose(stream);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
  }
  ~Drawn() { cairo_surface_destroy(surface); }

  // Share of dark pixels (or of pixels with any ink, below white) in the
  // rectangle, in cm from the top left corner.
  double Dark_Share(double x0, double y0, double x1, double y1, int limit = 3 * 100) const {
    const unsigned char *data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const int w = cairo_image_surface_get_width(surface);
    const int h = cairo_image_surface_get_height(surface);
    int dark = 0, all = 0;
    for (int py = static_cast<int>(y0 * px_per_cm); py < static_cast<int>(y1 * px_per_cm); ++py) {
      for (int px = static_cast<int>(x0 * px_per_cm); px < static_cast<int>(x1 * px_per_cm); ++px) {
        if (px < 0 || py < 0 || px >= w || py >= h) continue;
        uint32_t v;
        memcpy(&v, data + py * stride + 4 * px, 4);
        const int sum = ((v >> 16) & 0xFF) + ((v >> 8) & 0xFF) + (v & 0xFF);
        ++all;
        if (sum < limit) ++dark;
      }
    }
    return all ? static_cast<double>(dark) / all : 0.0;
  }
};

// The picture folder for one test, and a fresh list.
struct Symbol_Folder {
  Temp_Dir dir;
  Symbol_Folder() {
    Oli_Set_Symbol_Folder(dir.path().c_str());
    Oli_Reset_Symbols();
  }
  ~Symbol_Folder() {
    Oli_Set_Symbol_Folder(nullptr);
    Oli_Reset_Symbols();
  }
  void Put(const std::string &file, const std::string &bytes) const {
    ASSERT_TRUE(Write_File_Bytes(dir.file(file), bytes));
  }
};

int Count(const std::string &text, const std::string &part) {
  int n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// ---- Names and folder ---------------------------------------------------------

TEST(OliSymbolNames, NamesOfThePictureFolderOnly) {
  const struct {
    const char *name;
    int allowed;
  } cases[] = {{"kos_lasten1_0", 1},    {"DURCHM.OCM", 1},  {"Schweiss naht", 1}, {"", 0},
               {"../kos_lasten1_0", 0}, {"..", 0},          {"a..b", 0},          {"sub/kos", 0},
               {"sub\\kos", 0},         {"/etc/passwd", 0}, {"kos\nlasten", 0},   {"kos\x7F", 0}};
  for (const auto &c : cases) {
    EXPECT_EQ(Oli_Symbol_Name_Allowed(c.name), c.allowed) << Show_Bytes(c.name);
  }
  EXPECT_TRUE(Oli_Symbol_Name_Allowed(std::string(OLI_SYMBOL_MAX_NAME, 'k')));
  EXPECT_FALSE(Oli_Symbol_Name_Allowed(std::string(OLI_SYMBOL_MAX_NAME + 1, 'k')));
  // The suffix is added unless the name carries it, as written.
  EXPECT_EQ(Oli_Symbol_File_Name("kos_lasten1_0"), "kos_lasten1_0.ocm");
  EXPECT_EQ(Oli_Symbol_File_Name("DURCHM.OCM"), "DURCHM.OCM");
  EXPECT_EQ(Oli_Symbol_File_Name("Logo.Ocm"), "Logo.Ocm");
  EXPECT_EQ(Oli_Symbol_File_Name(".ocm"), ".ocm.ocm");
}

TEST(OliSymbolFolder, ExecFontElseTheBundledFolder) {
  Oli_Set_Symbol_Folder(nullptr);
  {
    Scoped_Env exec("EXEC", "/opt/env/EXEC");
    EXPECT_EQ(Oli_Symbol_Folder(), "/opt/env/EXEC/FONT");
  }
  {
    // The environment's own way of writing a path.
    Scoped_Env exec("EXEC", "C:\\env\\EXEC");
    EXPECT_EQ(Oli_Symbol_Folder(), "C:/env/EXEC/FONT");
  }
  {
    // Without EXEC: the folder of the bundled environment, found from the
    // program's folder (the tests' bin/), the one the build fills.
    Scoped_Env exec("EXEC", nullptr);
    char expected[PATH_MAX];
    ASSERT_NE(realpath(TRELIX_ENV_DIR "/EXEC/FONT", expected), nullptr);
    EXPECT_EQ(Oli_Symbol_Folder(), expected);
  }
  Oli_Set_Symbol_Folder("/somewhere");
  EXPECT_EQ(Oli_Symbol_Folder(), "/somewhere");
  Oli_Set_Symbol_Folder(nullptr);
}

// ---- Reading ----------------------------------------------------------------

TEST(OliSymbolRead, DamagedFileIsToldAndWhatCanBeReadIsKept) {
  Symbol_Folder folder;
  // An unknown record, a short line, a polygon that announces more points
  // than it has, a record 27 inside the picture, and one line after them.
  folder.Put("broken.ocm", Symbol_File(2, 1,
                                       " 1  0 0 2 1\n"
                                       " 77 1 2\n"
                                       " 24  1\n"
                                       " 18 5 0 0 1 0 1 1 \n"
                                       "27 0 1 %FONT%\\other.ocm\n"
                                       " 1  0 1 2 0\n"));
  FILE *stream = tmpfile();
  Oli_Block block;
  EXPECT_EQ(Oli_Read_Symbol_File(folder.dir.file("broken.ocm"), &block, stream), 0);
  const std::string report = Stream_Bytes(stream);
  fclose(stream);
  const std::string file = "oliview: " + folder.dir.file("broken.ocm") + ": ";
  EXPECT_NE(report.find(file + "line 7: unknown record code 77"), std::string::npos) << report;
  EXPECT_NE(report.find(file + "line 8: graphic record 24 with 1 of its 4 numbers"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find(file + "line 9: graphic record 18 announces 5 points, 3 found"),
            std::string::npos)
      << report;
  EXPECT_NE(report.find(file + "line 10: graphic record 27: symbol inside a symbol, skipped"),
            std::string::npos)
      << report;
  // Every line of the report names the file.
  EXPECT_EQ(Count(report, "\n"), 4) << report;
  EXPECT_EQ(Count(report, file), 4) << report;
  // The two lines, the polygon with the points it has, the record 27.
  ASSERT_EQ(block.records.size(), 4u);
  EXPECT_EQ(block.records[0].code, 1);
  EXPECT_EQ(block.records[1].code, 18);
  EXPECT_EQ(block.records[1].numbers.size(), 7u);
  EXPECT_EQ(block.records[3].code, 1);
  EXPECT_EQ(block.window[1], 2.0);
}

TEST(OliSymbolRead, FilesThatHoldNoPictureOrCannotBeRead) {
  Symbol_Folder folder;
  folder.Put("text.ocm", "#SHOWPARA\n0x0\n4\n-1\n Text\n#END_OF_TEXT\n0x0\n-1\n");
  folder.Put("flat.ocm", Symbol_File(2, 0, Filled_Square));
  folder.Put("huge.ocm", Symbol_File(2, 0, Filled_Square));
  ASSERT_EQ(truncate(folder.dir.file("huge.ocm").c_str(), OLI_SYMBOL_MAX_BYTES + 1), 0);
  folder.Put("good.ocm", Symbol_File(1, 1, Filled_Square));
  ASSERT_EQ(symlink(folder.dir.file("good.ocm").c_str(), folder.dir.file("link.ocm").c_str()), 0);
  ASSERT_EQ(mkdir(folder.dir.file("folder.ocm").c_str(), 0700), 0);
  const struct {
    const char *file;
    int result;
    const char *told;
  } cases[] = {{"text.ocm", 1, "no graphic block, nothing drawn"},
               {"flat.ocm", 1, "the picture's box is unusable, nothing drawn"},
               {"huge.ocm", 1, "larger than 262144 bytes, not read"},
               {"link.ocm", 1, "a link, not read"},
               {"folder.ocm", 1, "not a regular file"},
               {"missing.ocm", -1, ""},
               {"good.ocm", 0, ""}};
  for (const auto &c : cases) {
    FILE *stream = tmpfile();
    Oli_Block block;
    EXPECT_EQ(Oli_Read_Symbol_File(folder.dir.file(c.file), &block, stream), c.result) << c.file;
    const std::string report = Stream_Bytes(stream);
    fclose(stream);
    if (*c.told) {
      EXPECT_NE(report.find(c.told), std::string::npos) << c.file << ": " << report;
      EXPECT_TRUE(block.records.empty()) << c.file;
    } else {
      EXPECT_EQ(report, "") << c.file;
    }
  }
}

// ---- Finding and drawing ----------------------------------------------------

TEST(OliSymbolFind, MissingNameIsABoxToldOncePerList) {
  Symbol_Folder folder;
  const Oli_Block block = Symbol_Block("kos_lasten9_0", 3, 2);
  std::string told;
  for (int i = 0; i < 3; ++i) {
    Drawn drawn(block);
    told += drawn.report;
    // The named box: its frame at the edges, the name in the middle.
    const int ink = 3 * 250;
    EXPECT_GT(drawn.Dark_Share(0, 0.98, 0.05, 1.02, ink), 0.2);
    EXPECT_GT(drawn.Dark_Share(2.95, 0.98, 3, 1.02, ink), 0.2);
    EXPECT_GT(drawn.Dark_Share(1.0, 0.9, 2.0, 1.1, ink), 0.02);
    EXPECT_EQ(drawn.Dark_Share(0.2, 0.2, 2.8, 0.7, ink), 0.0);
  }
  EXPECT_EQ(told, "oliview: symbol \"kos_lasten9_0\": no file " +
                      folder.dir.file("kos_lasten9_0.ocm") + ", drawn as a named box\n");
  // The next list tells it again.
  Oli_Reset_Symbols();
  Drawn again(block);
  EXPECT_EQ(Count(again.report, "no file"), 1);
}

TEST(OliSymbolFind, OneListKnowsABoundedNumberOfNames) {
  Symbol_Folder folder;
  folder.Put("last.ocm", Symbol_File(1, 1, Filled_Square));
  FILE *stream = tmpfile();
  for (int i = 0; i < OLI_SYMBOL_MAX_KNOWN; ++i) {
    EXPECT_EQ(Oli_Find_Symbol("n" + std::to_string(i), stream), nullptr);
  }
  // Beyond the bound even a name with a picture is a named box, told once.
  EXPECT_EQ(Oli_Find_Symbol("last", stream), nullptr);
  EXPECT_EQ(Oli_Find_Symbol("other", stream), nullptr);
  const std::string told = Stream_Bytes(stream);
  fclose(stream);
  EXPECT_EQ(Count(told, ": no file "), OLI_SYMBOL_MAX_KNOWN);
  EXPECT_EQ(Count(told, "more than 512 symbols in one list, the others are named boxes"), 1);
  // A known name is still found.
  EXPECT_EQ(Oli_Find_Symbol("n7", nullptr), nullptr);
  Oli_Reset_Symbols();
  EXPECT_NE(Oli_Find_Symbol("last", nullptr), nullptr);
}

TEST(OliSymbolFind, NameWithAPathIsRefusedAndNothingOutsideIsRead) {
  Symbol_Folder folder;
  // A picture next to the folder that a name with a path would reach.
  Temp_Dir outside;
  ASSERT_TRUE(Write_File_Bytes(outside.file("secret.ocm"), Symbol_File(1, 1, Filled_Square)));
  const std::string up = "../" + outside.path().substr(outside.path().rfind('/') + 1) + "/secret";
  for (const std::string &name : {up, std::string("..\\secret"), outside.path() + "/secret"}) {
    EXPECT_EQ(Oli_Find_Symbol(name, nullptr), nullptr) << name;
    Oli_Reset_Symbols();
    Drawn drawn(Symbol_Block(name, 2, 2));
    EXPECT_NE(drawn.report.find("refused: no name of the picture folder"), std::string::npos)
        << drawn.report;
    // The box, not the square that fills the whole window.
    EXPECT_LT(drawn.Dark_Share(0.2, 0.2, 1.8, 1.8), 0.1) << name;
  }
}

TEST(OliSymbolFind, DamagedPictureIsToldOnceAndDrawnAsFarAsItGoes) {
  Symbol_Folder folder;
  // The square, then a record that cannot be drawn, then a line.
  folder.Put("half.ocm",
             Symbol_File(2, 2, std::string(Filled_Square) + " 38 3 0.1\n 1  0 2 2 2\n"));
  std::string told;
  for (int i = 0; i < 2; ++i) {
    Drawn drawn(Symbol_Block("half", 2, 2));
    told += drawn.report;
    EXPECT_GT(drawn.Dark_Share(0.1, 1.1, 0.9, 1.9), 0.95);
    EXPECT_LT(drawn.Dark_Share(1.1, 0.1, 1.9, 0.9), 0.02);
  }
  EXPECT_EQ(Count(told, "half.ocm: line 9: graphic record 38 announces 3 lengths, 1 found"), 1)
      << told;
  EXPECT_EQ(Count(told, "\n"), 1) << told;
}

TEST(OliSymbolRender, EveryListToldOnceInPdfAndPng) {
  Symbol_Folder folder;
  Temp_Dir dir;
  const std::string oli = dir.file("LIST.OLI");
  std::string list;
  for (int i = 0; i < 3; ++i) {
    list += "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.000000 0 2.500000\n"
            "27 0 2.500000 %FONT%\\kos_lasten9_1.ocm\n-1\n";
  }
  ASSERT_TRUE(Write_File_Bytes(oli, list));
  for (int run = 0; run < 2; ++run) {
    Oliview_Options options = Oliview_Options();
    const std::string pdf = dir.file("LIST.pdf"), png = dir.file("LIST.png");
    options.pdf_path = pdf.c_str();
    options.png_path = png.c_str();
    options.png_page = 1;
    FILE *report = tmpfile();
    options.report = report;
    EXPECT_EQ(Render_OLI_File(oli.c_str(), &options), 0);
    const std::string told = Stream_Bytes(report);
    fclose(report);
    EXPECT_EQ(Count(told, "symbol \"kos_lasten9_1\": no file"), 1) << told;
  }
}

// The command run from the shell without the environment's variables finds
// the bundled pictures: nothing is told, and the window is drawn in, not
// framed as a named box.
TEST(OliSymbolRender, CommandWithoutExecFindsTheBundledPictures) {
  Temp_Dir dir;
  const std::string oli = dir.file("LIST.OLI"), png = dir.file("LIST.png");
  ASSERT_TRUE(Write_File_Bytes(oli, "#SHOWGRAFIC\n0 0 0\n0 0 0\n-1\n0 3.000000 0 2.500000\n"
                                    "27 0 2.500000 %FONT%\\kos_lasten1_0.ocm\n-1\n"));
  Scoped_Env exec("EXEC", nullptr);
  const std::string program = std::string(TRELIX_BIN_DIR) + "/oliview";
  const char *argv[] = {program.c_str(), oli.c_str(), "--png", "1", "-O", png.c_str(), nullptr};
  const std::string out = dir.file("run.out");
  EXPECT_EQ(ZekSpawnv_Output(argv[0], argv, out.c_str()), 0);
  EXPECT_EQ(Read_File_Bytes(out), "");
  Surface_Ptr page(cairo_image_surface_create_from_png(png.c_str()));
  ASSERT_EQ(cairo_surface_status(page.get()), CAIRO_STATUS_SUCCESS);
  // Coloured ink (the forces' red, green and blue) stands on the page.
  cairo_surface_flush(page.get());
  const unsigned char *data = cairo_image_surface_get_data(page.get());
  const int stride = cairo_image_surface_get_stride(page.get());
  int coloured = 0;
  for (int y = 0; y < cairo_image_surface_get_height(page.get()); ++y) {
    for (int x = 0; x < cairo_image_surface_get_width(page.get()); ++x) {
      uint32_t v;
      memcpy(&v, data + y * stride + 4 * x, 4);
      const int r = (v >> 16) & 0xFF, g = (v >> 8) & 0xFF, b = v & 0xFF;
      if (std::max({r, g, b}) - std::min({r, g, b}) > 120) ++coloured;
    }
  }
  EXPECT_GT(coloured, 100);
}

// ---- The pictures of the picture folder ---------------------------------------

// Every picture the list names, in the window the list gives it.
const struct {
  const char *file;
  double w, h;
} List_Pictures[] = {
    {"kos_lasten1_0", 3.0, 2.5},       {"kos_lasten1_1", 3.0, 2.5},
    {"kos_lasten1a_0", 3.0, 2.5},      {"kos_lasten1a_1", 3.0, 2.5},
    {"kos_lasten1b_0", 4.0, 2.5},      {"kos_lasten1b_1", 4.0, 2.5},
    {"kos_lasten_0", 3.0, 2.5},        {"kos_lasten_1", 3.0, 2.5},
    {"kos_lasten2_0", 4.0, 2.5},       {"kos_lasten2_1", 4.0, 2.5},
    {"kos_lasten2a_0", 4.0, 2.5},      {"kos_lasten2a_1", 4.0, 2.5},
    {"kos_lasten3_0", 3.0, 2.5},       {"kos_lasten3_1", 3.0, 2.5},
    {"kos_lasten3a_0", 3.0, 2.5},      {"kos_lasten3a_1", 3.0, 2.5},
    {"kos_lasten1_e", 3.0, 2.5},       {"kos_lasten1a_e", 3.0, 2.5},
    {"kos_lasten1b_e", 4.0, 2.5},      {"kos_lasten2_e", 3.0, 2.5},
    {"kos_lasten2a_e", 3.0, 2.5},      {"kos_lasten2b_e", 4.0, 2.5},
    {"schnittgroessen_1d", 3.5, 3.5},  {"schnittgroessen_2d", 3.5, 3.5},
    {"schnittgroessen_3d", 3.5, 3.5},  {"schnittgroessen_4d", 3.5, 3.5},
    {"schnittgroessen_1k", 3.5, 3.5},  {"schnittgroessen_2k", 3.5, 3.5},
    {"schnittgroessen_3k", 3.5, 3.5},  {"schnittgroessen_1r", 3.5, 3.5},
    {"schnittgroessen_2r", 3.5, 3.5},  {"schnittgroessen_3r", 3.5, 3.5},
    {"schnittgroessen_4r", 3.5, 3.5},  {"schnittgroessen_1s", 3.5, 3.5},
    {"schnittgroessen_2s", 3.5, 3.5},  {"schnittgroessen_3s", 3.5, 3.5},
    {"schnittgroessen_4s", 3.5, 3.5},  {"schnittgroessen_1a1", 3.5, 3.5},
    {"schnittgroessen_2a1", 3.5, 3.5}, {"schnittgroessen_3a1", 4.5, 3.5},
    {"schnittgroessen_4a", 3.5, 3.5},  {"schnittgroessen_1a2", 3.5, 3.5},
    {"schnittgroessen_2a2", 3.5, 3.5}, {"schnittgroessen_3a2", 4.5, 3.5},
    {"schnittgroessen_12", 3.5, 3.5},  {"schnittgroessen_22", 3.5, 3.5},
    {"schnittgroessen_32", 4.5, 3.5},  {"schnittgroessen_42", 3.5, 3.5},
    {"schnittgroessen_5r", 3.5, 3.5},  {"schnittgroessen_52", 3.0, 3.5},
    {"UserCommentLogo", 1.2, 1.2},     {"DURCHM.OCM", 1.0, 1.0},
};

// Each picture the generator drew reads without a problem, fills its
// window and looks like its reference image.
TEST(OliSymbolPictures, EveryPictureOfTheListLooksLikeItsReference) {
  Oli_Set_Symbol_Folder(TRELIX_ENV_DIR "/EXEC/FONT");
  Oli_Reset_Symbols();
  Temp_Dir dir;
  for (const auto &p : List_Pictures) {
    SCOPED_TRACE(p.file);
    const std::string path = Oli_Symbol_Folder() + "/" + Oli_Symbol_File_Name(p.file);
    FILE *stream = tmpfile();
    Oli_Block picture;
    ASSERT_EQ(Oli_Read_Symbol_File(path, &picture, stream), 0);
    EXPECT_EQ(Stream_Bytes(stream), "");
    fclose(stream);
    EXPECT_NEAR(std::fabs(picture.window[1] - picture.window[0]), p.w, 1e-9);
    EXPECT_NEAR(std::fabs(picture.window[3] - picture.window[2]), p.h, 1e-9);
    Drawn drawn(Symbol_Block(p.file, p.w, p.h), 150.0 / 2.54);
    EXPECT_EQ(drawn.report, "");
    const std::string png = dir.file(std::string(p.file) + ".png");
    ASSERT_EQ(cairo_surface_write_to_png(drawn.surface, png.c_str()), CAIRO_STATUS_SUCCESS);
    Expect_Png_Golden(png, std::string("oliview/symbols/") + p.file + ".png");
  }
  Oli_Set_Symbol_Folder(nullptr);
  Oli_Reset_Symbols();
}

} // namespace
