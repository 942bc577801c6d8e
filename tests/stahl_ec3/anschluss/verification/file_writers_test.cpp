// Every writer of a whole file against what may stand at its target: a
// link (replaced, its target untouched), a folder (refused with the
// writer's message, nothing written), a write that fails at any step (the
// old file byte for byte, no temporary left) and the normal case (the bytes
// of the reference files).
#include <gtest/gtest.h>

#include <cairo.h>

#include <csignal>
#include <cstdio>
#include <dirent.h>
#include <functional>
#include <set>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "common/png_compare.h"
#include "common/test_util.h"
#include "nad/nad_file.h"
#include "nad/nad_sets.h"
#include "platform/oliview/olitextrun.h"
#include "platform/oliview/oliview.h"
#include "platform/oliview/spfview.h"
#include "platform/orvantwin/modal_test_util.h"
#include "platform/orvantwin/orvantwin.h"
#include "priv/wtools/woliplot.h"
#include "stahl_ec3/anschluss/loads/edit_lasten.h"
#include "stahl_ec3/anschluss/sketch/joint_sketch.h"
#include "stahl_ec3/olilist/olidoc.h"
#include "stahl_ec3/olilist/oliheading.h"
#include "stahl_ec3/olilist/olitext.h"
#include "tests/stahl_ec3/anschluss/common/joint_fixture.h"
#include "tests/stahl_ec3/common/sketch_page_util.h"
#include "zeklib/basepath.h"
#include "zeklib/zeksave.h"

namespace {

const std::string Golden_Dir = TRELIX_GOLDEN_DIR;
const std::string Olidoc_Exec = std::string(TRELIX_SOURCE_DIR) + "/tests/fixtures/olidoc/exec";
const std::string Standard_Set = std::string(TRELIX_ENV_DIR) + "/DATA/NAD/Standard.NAD";
// Golden_Dir stands above in the same file, so it is already constructed when these paths are
// built from it; moved below, the joins would read an unconstructed string.
const std::string Sketch_List_Golden = Golden_Dir + "/anschluss/joint_sketch_stiffened_153.oli";
const std::string Sketch_Plot_Golden = Golden_Dir + "/anschluss/joint_sketch_stiffened_153.spf";
const std::string Sketch_Page_Golden =
    Golden_Dir + "/anschluss/joint_sketch_stiffened_153_page_1.png";

// More than the 64 bytes the short-write case lets through.
const std::string Import_Log = "Schnittgrößenimport aus Pos. 7 (Kastry² 2D-Rahmen), Stab 12\n"
                               "Schnitt 1 bis 3, 12 Lastkombinationen, am 28.12.2026\n";
// About 100 bytes, so the short-write case cuts this text too. It goes out through fputs and is
// later compared byte for byte, line ends included.
const std::string Load_Text = "#S Schnittgrößen der Stütze\n"
                              "12.5 30 0 1 2 3 4 5 6 Lk Wind links\n"
                              "-4 18 0 0 0 0 0 0 0 Lk Eigengewicht\n";

// The values index Situation_Names and Fault_Of, so a new situation needs an entry at the same
// place in both. SITUATION_COUNT stays last because it sizes the arrays and bounds the loop in
// All_Cases. A situation without its own case in the test's switch is checked as a failed write.
enum Situation {
  TARGET_NORMAL,
  TARGET_LINK,
  TARGET_FOLDER,
  FAIL_FLUSH,
  FAIL_FSYNC,
  FAIL_CLOSE,
  FAIL_RENAME,
  FAIL_SHORT_WRITE,
  SITUATION_COUNT
};
// The second half of each test's name, so only letters, digits and underscores may stand here.
const char *const Situation_Names[SITUATION_COUNT] = {"Normal",       "Link",        "Folder",
                                                      "FailedFlush",  "FailedFsync", "FailedClose",
                                                      "FailedRename", "ShortWrite"};

// The size must exceed head and tail together: the two matches cannot overlap, and the subtraction
// for the tail cannot wrap below zero. With "%PDF-1." (7 bytes) and "%%EOF\n" (6 bytes) a file
// needs at least 14 bytes; an empty one is refused before any compare.
bool Starts_Ends(const std::string &bytes, const std::string &head, const std::string &tail) {
  return bytes.size() > head.size() + tail.size() && bytes.compare(0, head.size(), head) == 0 &&
         bytes.compare(bytes.size() - tail.size(), tail.size(), tail) == 0;
}

// Declared ahead because File_Writer holds pointers to member functions of this class, while the
// class body comes later.
class FileWriterTest;

// One writer: its target in the work folder, the run (0 when it reports the
// file written), the check of a written file and the messages it gives when
// it refuses the target and when a write fails (%s: the target's path).
struct File_Writer {
  const char *name;
  const char *file;
  // Runs before the target is set up and before the message log is cleared, so what it logs does
  // not count against the writer.
  void (FileWriterTest::*prepare)();
  int (FileWriterTest::*write)(const std::string &target);
  // Called just for the normal and the link situation, after the status and the log have been
  // checked.
  void (*expect_written)(const std::string &target);
  // An empty text here or in failed_message means that the writer must log nothing at all; the
  // non-zero status is then the sole sign of the failure.
  const char *refused_message;
  const char *failed_message;
};

// The parameter is a pair: the index into Writers, then the Situation. The writers use
// process-wide names and paths, which the fixture saves before and puts back after each case.
class FileWriterTest : public JointTest, public testing::WithParamInterface<std::pair<int, int>> {
protected:
  void SetUp() override {
    JointTest::SetUp();
    saved_plot_name_ = Plot_File_Name;
    saved_list_suffix_ = Output_List_Suffix;
  }
  // The fault point, the file names and the base path are globals and would otherwise reach the
  // next case. The base class is torn down last, after the state set on top of it is gone.
  void TearDown() override {
    Save_Fault_Point = SAVE_FAULT_NONE;
    snprintf(Plot_File_Name, sizeof Plot_File_Name, "%s", saved_plot_name_.c_str());
    snprintf(Output_List_Suffix, sizeof Output_List_Suffix, "%s", saved_list_suffix_.c_str());
    Set_Base_Path("");
    Reset_Plot_State();
    JointTest::TearDown();
  }

public:
  // The test calls prepare through its pointer without a null check, so a writer without input
  // needs an empty method.
  void Nothing() {}
  // Fills the model that Write_Plot draws.
  void Sketch_Joint() { Read_Fixture("sketch_stiffened_153_01.INP", 153); }

  // The document head of a position with its first heading.
  int Write_List(const std::string &) {
    // The target argument is ignored because this writer forms its own path: base path "POS1" in
    // the work folder plus the suffix "_01.OLI" gives the table's POS1_01.OLI. A change of either
    // part needs the same change in Writers.
    Scoped_Env exec("EXEC", Olidoc_Exec.c_str());
    Set_Base_Path(work.file("POS1").c_str());
    snprintf(Output_List_Suffix, sizeof Output_List_Suffix, "_01.OLI");
    Reset_OLI_Writer_State();
    FILE *list = Open_OLI_Document("12", "Stütze", 1, 16.0, 0);
    if (!list) return 1;
    Print_Heading(list, 1, "Eingabe");
    // The close passes its status on, so a failure while finishing the file is seen as a failed
    // write even though the open succeeded.
    return Close_OLI_Document(list);
  }
  // The plot file of the joint sketch, beside its list.
  int Write_Plot(const std::string &target) {
    // The plot's path reaches the drawing code through this global, not through an argument.
    snprintf(Plot_File_Name, sizeof Plot_File_Name, "%s", target.c_str());
    Sketch_List("Anschlussskizze", [&](FILE *s) {
      End_OLI_Text(s);
      Draw_Joint_Sketch(model, 0, 10, 0, s, 2, 1);
    });
    // The sketch list gives no status for the plot, so the result is read from the flag after
    // drawing.
    return Joint_Sketch_Plot_File_Failed;
  }
  // The backup of the import log.
  void Log_Input() { ASSERT_TRUE(Write_File_Bytes(inputs.file("POS1_01.EXP"), Import_Log)); }
  int Write_Log_Copy(const std::string &target) {
    return Copy_File(inputs.file("POS1_01.EXP").c_str(), target.c_str());
  }
  // A set file as the migration of the legacy list writes it.
  int Write_Set_File(const std::string &target) {
    // Reads the standard set and saves it again. Since the table compares the result with that
    // same file, reading and saving must reproduce each byte of it.
    NAD_Set set{};
    FILE *in = fopen(Standard_Set.c_str(), "r");
    if (!in) return 1;
    const int read = Read_NAD_File(in, &set);
    fclose(in);
    // The two calls count in opposite ways: the read returns non-zero on success, the save returns
    // 0. A failed read is turned into 1 so that it does not pass as written.
    return read ? Save_NAD_File(target.c_str(), &set) : 1;
  }
  // The load import's file dialog in its write mode, the name typed.
  int Write_Load_Text(const std::string &target) {
    // With no display and no outside event script, the dialog is driven by the events given below
    // alone. Both variables get their old values back when the method returns.
    Scoped_Env no_display("DISPLAY", nullptr);
    Scoped_Env no_script("ZEK_EVENT_SCRIPT", nullptr);
    if (!Modal_Test_Start()) return 1;
    // Empties the name field before typing the full target path. The clicks are fixed positions,
    // so this script must follow the dialog's layout.
    Zek_Load_Event_Script_Text(("click 320 390\nkey Ctrl+A\nkey Delete\ntext \"" + target +
                                "\"\nkey Enter\nclick 705 427\n")
                                   .c_str());
    FILE *file = Open_File_Dialog(1);
    // Finished before the null check, so the modal test state is also closed when the dialog gives
    // no stream.
    Modal_Test_Finish();
    if (!file) return 1;
    fputs(Load_Text.c_str(), file);
    // The stream is not the finished target yet; the commit puts it in place, and its status is
    // what the test judges.
    return Commit_Save_Stream(file);
  }
  // The viewer's PDF and PNG of a list and of a plot file.
  int Render(const std::string &input, const char *pdf, const char *png) {
    // Callers set either pdf or png and leave the other null, so each case has a single output
    // file in the work folder.
    Oliview_Options options = Oliview_Options();
    options.pdf_path = pdf;
    options.png_path = png;
    options.png_page = 1;
    options.png_dpi = 150;
    // The viewer's report goes to an unnamed temporary file and cannot appear beside the target.
    // It is closed only if it could be created.
    FILE *report = tmpfile();
    options.report = report;
    // The match is case-sensitive: "skizze.SPF" is rendered as a plot, any other ending as a list.
    const bool plot = input.size() > 4 && input.compare(input.size() - 4, 4, ".SPF") == 0;
    const int status =
        plot ? Render_SPF_File(input.c_str(), &options) : Render_OLI_File(input.c_str(), &options);
    if (report) fclose(report);
    return status;
  }
  void List_Input() {
    ASSERT_TRUE(Write_File_Bytes(inputs.file("skizze.OLI"), Read_File_Bytes(Sketch_List_Golden)));
  }
  // The reference plot ends in lower-case .spf, which Render would take for a list; the copy
  // therefore gets the ending .SPF.
  void Plot_Input() {
    ASSERT_TRUE(Write_File_Bytes(inputs.file("skizze.SPF"), Read_File_Bytes(Sketch_Plot_Golden)));
  }
  int Write_List_Pdf(const std::string &target) {
    return Render(inputs.file("skizze.OLI"), target.c_str(), nullptr);
  }
  int Write_List_Png(const std::string &target) {
    return Render(inputs.file("skizze.OLI"), nullptr, target.c_str());
  }
  int Write_Plot_Pdf(const std::string &target) {
    return Render(inputs.file("skizze.SPF"), target.c_str(), nullptr);
  }
  int Write_Plot_Png(const std::string &target) {
    return Render(inputs.file("skizze.SPF"), nullptr, target.c_str());
  }

  Temp_Dir work;   // the targets' folder: it holds nothing else
  Temp_Dir inputs; // what the writers read, and the link's target

private:
  std::string saved_plot_name_;
  std::string saved_list_suffix_;
};

// An empty reference fails at once, so that two empty strings cannot pass as equal. Comparing
// inside EXPECT_TRUE keeps the contents of both files out of the failure message.
void Expect_Bytes_Of(const std::string &target, const std::string &reference) {
  const std::string bytes = Read_File_Bytes(target);
  ASSERT_FALSE(reference.empty());
  EXPECT_TRUE(bytes == reference) << "the written file differs from the reference";
}

// Checks just the frame of the file, its header and end mark, which shows that it was written to
// the end; the drawn content is not compared.
void Expect_Pdf(const std::string &target) {
  EXPECT_TRUE(Starts_Ends(Read_File_Bytes(target), "%PDF-1.", "%%EOF\n"));
}

// One row per writer, addressed by its index from the test parameters. A new row needs no other
// change: Writer_Count and All_Cases follow, and all situations run for it.
const File_Writer Writers[] = {
    {"OutputList", "POS1_01.OLI", &FileWriterTest::Nothing, &FileWriterTest::Write_List,
     [](const std::string &t) {
       Expect_Bytes_Of(t, Read_File_Bytes(Golden_Dir + "/stahl_ec3/olidoc_head.oli"));
     },
     "", ""},
    {"PlotFile", "POS10001.SPF", &FileWriterTest::Sketch_Joint, &FileWriterTest::Write_Plot,
     [](const std::string &t) { Expect_Bytes_Of(t, Read_File_Bytes(Sketch_Plot_Golden)); },
     "Die Plotdatei \"%s\" kann nicht angelegt werden!",
     "Die Plotdatei \"%s\" kann nicht angelegt werden!"},
    {"ImportLogBackup", "POS1_01_TMP.EXP", &FileWriterTest::Log_Input,
     &FileWriterTest::Write_Log_Copy, [](const std::string &t) { Expect_Bytes_Of(t, Import_Log); },
     "", ""},
    {"AnnexSetFile", "1.NAD", &FileWriterTest::Nothing, &FileWriterTest::Write_Set_File,
     [](const std::string &t) { Expect_Bytes_Of(t, Read_File_Bytes(Standard_Set)); }, "", ""},
    {"LoadImportText", "lasten.txt", &FileWriterTest::Nothing, &FileWriterTest::Write_Load_Text,
     [](const std::string &t) { Expect_Bytes_Of(t, Load_Text); },
     "Die Datei: %s kann nicht geöffnet werden.", ""},
    {"ViewerListPdf", "liste.pdf", &FileWriterTest::List_Input, &FileWriterTest::Write_List_Pdf,
     Expect_Pdf, "", ""},
    {"ViewerListPng", "seite.png", &FileWriterTest::List_Input, &FileWriterTest::Write_List_Png,
     [](const std::string &t) {
       // Without the fonts the picture is not compared; the test still checks the status, the log,
       // the file type and the folder.
       if (Oli_Fonts_Ready()) Expect_Similar_Png(t, Sketch_Page_Golden);
     },
     "", ""},
    {"ViewerPlotPdf", "plan.pdf", &FileWriterTest::Plot_Input, &FileWriterTest::Write_Plot_Pdf,
     Expect_Pdf, "", ""},
    {"ViewerPlotPng", "plan.png", &FileWriterTest::Plot_Input, &FileWriterTest::Write_Plot_Png,
     [](const std::string &t) {
       // One A4 page in landscape for the wide sketch: 297 x 210 mm at 150
       // dpi, rounded up to whole pixels.
       Surface_Ptr image(cairo_image_surface_create_from_png(t.c_str()));
       // Fatal, because the sizes of a surface that failed to load would say nothing.
       ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS);
       // 297 / 25.4 * 150 = 1753.9 gives 1754, and 210 / 25.4 * 150 = 1240.2 gives 1241.
       EXPECT_EQ(cairo_image_surface_get_width(image.get()), 1754);
       EXPECT_EQ(cairo_image_surface_get_height(image.get()), 1241);
     },
     "", ""},
};
const int Writer_Count = sizeof Writers / sizeof Writers[0];

// An empty format yields an empty text and the path goes unused, which matches a writer that logs
// nothing.
std::string Message(const char *format, const std::string &target) {
  char text[1024];
  snprintf(text, sizeof text, format, target.c_str());
  return text;
}

// Puts the old state at the target, runs the writer under the chosen disturbance, then checks
// folder, status, log and file. The disturbance is lifted before the first check after the run.
TEST_P(FileWriterTest, TargetIsReplacedOnlyByACompleteFile) {
  const File_Writer &w = Writers[GetParam().first];
  const int situation = GetParam().second;
  const std::string target = work.file(w.file);
  const std::string old_bytes = std::string("die alte Datei ") + w.file + "\n";
  const std::string victim = inputs.file("notizen.txt");
  (this->*w.prepare)();
  // An ASSERT inside prepare leaves just that method, so the test has to stop here itself.
  if (HasFatalFailure()) return;

  if (situation == TARGET_LINK) {
    ASSERT_TRUE(Write_File_Bytes(victim, "meine Notizen\n"));
    // The link points out of the work folder, so writing through it would change the notes file
    // and leave the folder listing as it was.
    ASSERT_EQ(symlink(victim.c_str(), target.c_str()), 0);
  } else if (situation == TARGET_FOLDER) {
    ASSERT_EQ(mkdir(target.c_str(), 0700), 0);
  } else {
    ASSERT_TRUE(Write_File_Bytes(target, old_bytes));
    // Set by chmod because the mode at creation depends on the umask. The later check for 0640
    // shows that a replaced file takes over the old mode.
    ASSERT_EQ(chmod(target.c_str(), 0640), 0);
  }
  ZekClearMessageLog();

  // Indexed by Situation. The entry of the short write is not used, since that case limits the
  // file size instead.
  static const int Fault_Of[SITUATION_COUNT] = {
      SAVE_FAULT_NONE,  SAVE_FAULT_NONE,  SAVE_FAULT_NONE,   SAVE_FAULT_FLUSH,
      SAVE_FAULT_FSYNC, SAVE_FAULT_CLOSE, SAVE_FAULT_RENAME, SAVE_FAULT_NONE};
  int status;
  if (situation == FAIL_SHORT_WRITE) {
    // The system takes the first 64 bytes of a file and refuses the rest,
    // as a full disk would.
    struct rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Only the soft limit is lowered; the hard limit stays, so the process may raise it again
    // afterwards. The limit holds for each file written meanwhile, Render's report included.
    struct rlimit small = saved;
    small.rlim_cur = 64;
    // The default action of this signal ends the process. Ignored, it lets the write return an
    // error that the writer has to handle.
    void (*old_handler)(int) = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    status = (this->*w.write)(target);
    // Restored before any check, so that reading, reporting and later cases run without the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, old_handler);
  } else {
    Save_Fault_Point = Fault_Of[situation];
    status = (this->*w.write)(target);
    Save_Fault_Point = SAVE_FAULT_NONE;
  }

  // Nothing but the target is left in its folder.
  EXPECT_EQ(Folder_Entries(work.path()), std::set<std::string>{w.file});
  struct stat info {};
  // lstat does not follow links: a link still in place would show up as a link and fail the test
  // for a regular file.
  ASSERT_EQ(lstat(target.c_str(), &info), 0);
  switch (situation) {
  case TARGET_NORMAL:
  case TARGET_LINK:
    EXPECT_EQ(status, 0);
    EXPECT_STREQ(ZekGetMessageLog(), "");
    EXPECT_TRUE(S_ISREG(info.st_mode));
    w.expect_written(target);
    // The mode is checked for the normal case alone, because with a link no regular file with a
    // known mode stood at the target.
    if (situation == TARGET_LINK) {
      EXPECT_EQ(Read_File_Bytes(victim), "meine Notizen\n");
    } else {
      EXPECT_EQ(info.st_mode & 07777, 0640u);
    }
    break;
  // The target must still be an empty folder, so no temporary file was left inside it; the listing
  // above covers the folder around it.
  case TARGET_FOLDER:
    EXPECT_NE(status, 0);
    EXPECT_EQ(ZekGetMessageLog(), Message(w.refused_message, target));
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_TRUE(Folder_Entries(target).empty());
    break;
  // All FAIL_ situations end here: the old bytes and the old mode must both have survived.
  default:
    EXPECT_NE(status, 0);
    EXPECT_EQ(ZekGetMessageLog(), Message(w.failed_message, target));
    EXPECT_EQ(Read_File_Bytes(target), old_bytes);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    break;
  }
}

// The full product, 9 writers times 8 situations = 72 pairs.
std::vector<std::pair<int, int>> All_Cases() {
  std::vector<std::pair<int, int>> cases;
  for (int w = 0; w < Writer_Count; w++)
    for (int s = 0; s < SITUATION_COUNT; s++) cases.emplace_back(w, s);
  return cases;
}

// Names each case by writer and situation, for example PlotFile_Link, so a failure can be read and
// filtered without decoding indices.
INSTANTIATE_TEST_SUITE_P(Writers, FileWriterTest, testing::ValuesIn(All_Cases()),
                         [](const testing::TestParamInfo<std::pair<int, int>> &info) {
                           return std::string(Writers[info.param.first].name) + "_" +
                                  Situation_Names[info.param.second];
                         });

} // namespace
