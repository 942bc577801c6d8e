// oliview: renders an output list (.OLI) or a plot file (.SPF) to PDF and,
// optionally, one page to PNG; checks the layout of a list for graphics
// that overlap text or other graphics.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "platform/oliview/olilayout.h"
#include "platform/oliview/oliview.h"

namespace {

// Reads the command line, refuses combinations that make no sense, and hands one Oliview_Options
// to the renderer for plots or for lists, chosen by the file name's ending. The renderer's result
// then becomes the exit code: 0 for success, 1 when reading or writing failed, 2 for wrong
// arguments or a page that is not there, 3 when the checks found something. Findings go to
// standard output, messages to standard error.
const char Usage[] = "usage: oliview LIST.OLI [-o LIST.pdf] [--png PAGE -O FILE.png] [--dpi N]"
                     " [--check-layout] [--check-labels]\n"
                     "       oliview PLOT.SPF -o PLOT.pdf [--png 1 -O FILE.png] [--dpi N]\n"
                     "       oliview --help\n";

// Returns the exit code 2, so that main can return the call directly; a null detail prints the
// usage alone.
int Bad_Arguments(const char *detail) {
  if (detail) fprintf(stderr, "oliview: %s\n", detail);
  fputs(Usage, stderr);
  return 2;
}

// Whole text as a number in [low, high].
bool Parse_Number(const char *text, double low, double high, double *value) {
  if (!text || !*text) return false;
  char *end = nullptr;
  errno = 0;
  double v = strtod(text, &end);
  // A rest such as the "x" in "12x" leaves end before the terminator, and the negated range test
  // also refuses NaN, which fails every comparison. The caller's value is changed only on success.
  if (errno != 0 || *end != '\0' || !(v >= low && v <= high)) return false;
  *value = v;
  return true;
}

bool Is_Plot_File(const char *path) {
  size_t n = strlen(path);
  // The length test keeps path + n - 4 from pointing before the start of a short name.
  return n >= 4 && strcasecmp(path + n - 4, ".spf") == 0;
}

} // namespace

int main(int argc, char **argv) {
  const char *input = nullptr, *pdf = nullptr, *png = nullptr;
  double page = 0, dpi = 0;
  bool have_page = false, check_layout = false, check_labels = false;
  for (int i = 1; i < argc; ++i) {
    const char *arg = argv[i];
    bool takes_value = strcmp(arg, "-o") == 0 || strcmp(arg, "-O") == 0 ||
                       strcmp(arg, "--png") == 0 || strcmp(arg, "--dpi") == 0;
    // Checked once for all four options, so each ++i below stays inside argv.
    if (takes_value && i + 1 >= argc) return Bad_Arguments("missing value");
    if (strcmp(arg, "-o") == 0) {
      if (pdf) return Bad_Arguments("-o given twice");
      pdf = argv[++i];
    } else if (strcmp(arg, "-O") == 0) {
      if (png) return Bad_Arguments("-O given twice");
      png = argv[++i];
    } else if (strcmp(arg, "--png") == 0) {
      // The range test lets 2.5 through; the comparison with its whole part refuses it. A repeated
      // --png replaces the earlier page, whereas -o and -O may be given only once.
      if (!Parse_Number(argv[++i], 1, 100000, &page) || page != static_cast<int>(page))
        return Bad_Arguments("--png needs a page number");
      have_page = true;
    } else if (strcmp(arg, "--dpi") == 0) {
      if (!Parse_Number(argv[++i], 10, 1200, &dpi)) return Bad_Arguments("--dpi needs 10 to 1200");
    } else if (strcmp(arg, "--check-layout") == 0) {
      check_layout = true;
    } else if (strcmp(arg, "--check-labels") == 0) {
      check_labels = true;
    } else if (strcmp(arg, "--help") == 0 || strcmp(arg, "-h") == 0) {
      // Asked for, the usage is the answer: on standard output, and done.
      fputs(Usage, stdout);
      // Flushing here brings a failed write of the usage into the exit code; arguments after
      // --help are not looked at.
      return fflush(stdout) == 0 ? 0 : 1;
    } else if (arg[0] == '-' && arg[1] != '\0') {
      // A lone "-" is not taken as an option and falls through to the input name.
      return Bad_Arguments("unknown option");
    } else if (!input) {
      input = arg;
    } else {
      return Bad_Arguments("one input file only");
    }
  }
  if (!input) return Bad_Arguments(nullptr);
  if ((check_layout || check_labels) && Is_Plot_File(input))
    return Bad_Arguments("the checks are for lists");
  if (!pdf && !png && !check_layout && !check_labels) return Bad_Arguments("no output given");
  // Refuses a page without a PNG file as well as a PNG file without a page, so png_page is 0 only
  // when no PNG is wanted.
  if (have_page != (png != nullptr)) return Bad_Arguments("--png and -O go together");

  Oliview_Options options = Oliview_Options();
  options.pdf_path = pdf;
  options.png_path = png;
  options.png_page = static_cast<int>(page);
  // Stays 0 when --dpi was not given, a value the option itself cannot supply.
  options.png_dpi = dpi;
  options.report = stderr;
  options.check_layout = check_layout ? 1 : 0;
  options.check_labels = check_labels ? 1 : 0;
  options.check_output = stdout;
  // Cleared before rendering, so that a failure read in the default case below belongs to this
  // run.
  Oli_Clear_Write_Failure();
  int result =
      Is_Plot_File(input) ? Render_SPF_File(input, &options) : Render_OLI_File(input, &options);
  switch (result) {
  case 0:
    return 0;
  // The two numberings differ: the renderer's 4 leaves as exit code 3, while its own 3 is the
  // missing page and leaves as 2.
  case 4: // the checks have listed what they found
    return 3;
  case 1:
    fprintf(stderr, "oliview: cannot read %s\n", input);
    return 1;
  case 3:
    fprintf(stderr, "oliview: page %d is not there\n", options.png_page);
    fputs(Usage, stderr);
    return 2;
  default: {
    // An output refused before anything was read has been told already.
    const Oli_Write_Failure *failure = Oli_Last_Write_Failure();
    // A recorded path gives the precise message; without one, the general message appears only if
    // neither output name was refused, as a refusal has already been reported.
    if (!failure->path.empty())
      fprintf(stderr, "oliview: cannot write the output %s: %s\n", failure->path.c_str(),
              failure->cause.c_str());
    else if (!Oli_Output_Refused(pdf, nullptr) && !Oli_Output_Refused(png, nullptr))
      fprintf(stderr, "oliview: cannot write the output\n");
    return 1;
  }
  }
}
