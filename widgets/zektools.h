// Links to the environment's tools.
#ifndef WIDGETS_ZEKTOOLS_H
#define WIDGETS_ZEKTOOLS_H

// Results of Unpack_Archive_Member.
enum {
  UNPACK_OK = 0,
  UNPACK_ARCHIVE_UNREADABLE = 1,
  UNPACK_DESTINATION_NOT_WRITABLE = 2,
  UNPACK_NO_EXEC = 3,
  UNPACK_NO_TEMP = 4,
  UNPACK_TOOL_FAILED = 5
};

// Extracts one member of an archive into the destination directory with
// the archive tool 7za; its standard output goes to TEMP/7zprot.txt.
int Unpack_Archive_Member(const char *archive, const char *member, const char *destination);

#endif
