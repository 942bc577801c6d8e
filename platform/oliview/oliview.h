// platform/oliview/ (library oliview_lib): the list viewer; it knows no
// joint, only the list and plot-file formats.
//   olimodel    reads an output list, whole or a block at a time
//   olitextrun, olifontmap   fonts and marked-up text runs
//   oligrafic   graphic blocks; olisymbol the list font's pictures (record 27)
//   olilayout   page layout, whole or streamed page by page
//   olicheck    the layout check (graphics over text, headings at a page end)
//   spfview     the plot-file viewer
//   oliview     PDF/PNG with cairo through zeklib's save streams,
//               Quick_OLI_View and Quick_OLI_Print; cli/ is the command
//
// The list viewer and printer: renders an output list (.OLI) or a plot
// file (.SPF) to PDF and PNG with cairo, shows the PDF or prints it.
#ifndef OLIVIEW_OLIVIEW_H
#define OLIVIEW_OLIVIEW_H

#include <cstddef>
#include <cstdio>

// The most a render of a list has held at one time, and what it made: the
// list's pages, its bookmarks, the pages laid out but not yet written, the
// graphic blocks and tab settings of those pages, and the lines of the list.
struct Oliview_Counts {
  int pages;
  int bookmarks;
  int most_pages;
  int most_grafics;
  int most_tabs;
  size_t most_lines;
};

struct Oliview_Options {
  const char *pdf_path;   // null: no PDF
  const char *png_path;   // null: no PNG
  int png_page;           // 1-based page of the PNG
  double png_dpi;         // 0: 150
  FILE *report;           // problems of the input; null: standard error
  int check_layout;       // 1: the layout check of olicheck.h runs on the list
  int check_labels;       // 1: the label check of olilabels.h runs on its graphics
  FILE *check_output;     // the checks' report; null: standard output
  Oliview_Counts *counts; // null: not counted
};

// 0 written; 1 input unreadable; 2 output not writable (among them an
// output refused by Oli_Output_Refused, before anything is read); 3 page not
// there; 4 written, but the layout or label check found something.
int Render_OLI_File(const char *oli_path, const Oliview_Options *options);
int Render_SPF_File(const char *spf_path, const Oliview_Options *options);

// Whether an output path is refused, said on report (null: nothing said):
// the output goes to a new regular file or replaces one, so a name of the
// system's devices (in /dev, /proc or /sys, /dev/stdout among them, also
// when it leads to a regular file), a folder, a device, a FIFO or another
// special file at the path, or a link to one, is refused. 1 refused, 0 not.
int Oli_Output_Refused(const char *path, FILE *report);

// View and print render the list to a PDF in the session's TEMP
// (Session_Temp_Folder), named after the list with six characters of its
// own ("POS1_01-k3J9aZ.pdf", mode 0600), the same file for every view and
// print of the list in a session, and start xdg-open or lp on it (found
// along PATH, in folders given by absolute paths) without waiting. Whatever
// shows no viewer or prints nothing says so in a message box (in the
// window, else on standard error), with where the PDF lies: a list that
// cannot be read or rendered, no display, no program, a program that
// cannot be started, and one that ends with a failure, whose last lines of
// output the box shows. The end of a started program is read by
// Poll_OLI_Jobs; the programs' boxes come from there.

// Renders the list and opens the PDF with xdg-open when a display is set.
// 0 when the list was rendered, else the code of Render_OLI_File.
int Quick_OLI_View(const char *component_id, const char *oli_file);
// Renders the list and hands the PDF to lp. 0 when the list was rendered.
// Once a sheet watches the jobs (Watch_OLI_Jobs_In_Sheet) print returns
// while lp runs; before, it waits for lp's end.
int Quick_OLI_Print(const char *component_id, const char *oli_file);
// Reads the end of the viewers and printers started (reaping them) and
// tells a failure in a box; the number still running. When the program
// ends, a printer still running is stopped with its process group; a
// viewer keeps running.
int Poll_OLI_Jobs(void);
// The current sheet runs Poll_OLI_Jobs as its periodic function (about
// every 250 ms while it waits), and print no longer waits for lp.
void Watch_OLI_Jobs_In_Sheet(void);
// The programs that show and print the PDF; tests point them at stand-ins
// (one that cannot be run counts as missing); null: along PATH again.
void Set_OLI_View_Programs(const char *viewer, const char *printer);

#endif
