// User-comment blocks of the output list.
#include "stahl_ec3/olilist/comment_blocks.h"

#include <cstring>

#include "platform/orvantgrft/orvantgrft.h"
#include "platform/orvantwin/zekgui.h"
#include "stahl_ec3/olilist/olistream.h"
#include "stahl_ec3/olilist/olitext.h"

namespace {

enum { LOGO_WRAP_WIDTH = 600, PLAIN_WRAP_WIDTH = 675, COMMENT_FONT = 4096 };

int Has_Comment(const char *text) {
  return text && text[0] && std::strcmp(text, " ") != 0 && std::strcmp(text, "\n") != 0;
}

void Write_Comment_Text(FILE *stream, const char *text, int wrap_width) {
  OLI_Wrap_Width = wrap_width;
  Pop_RFont(COMMENT_FONT);
  Reset_OLI_Para_Props();
  Print_OLI_Wrapped_Text(stream, text);
  Force_OLI_Para_Change();
  End_OLI_Text(stream);
  Push_RFont();
}

void Set_Comment_Flags(FILE *stream) {
  OLI_setFlags(stream, 0x1000000);
  OLI_setFlags(stream, 0x8000000);
  OLI_setFlags(stream, 512);
}

} // namespace

int Print_User_Comment_With_Logo(FILE *stream, const char *text) {
  if (!stream || !Has_Comment(text)) return 0;
  Set_Comment_Flags(stream);
  OLI_storeYPosition(stream, 1);
  std::fprintf(stream, "#SHOWGRAFIC\n");
  std::fprintf(stream, "0 0 0\n");
  std::fprintf(stream, "0 0 0\n");
  std::fprintf(stream, "-1\n");
  std::fprintf(stream, "0.0 1.2 1.2 0.0\n");
  std::fprintf(stream, "27 0.0 0.0 %%FONT%%\\UserCommentLogo.ocm\n");
  std::fprintf(stream, "-1\n");
  OLI_pushMargins(stream);
  OLI_setMarginsCM(stream, 1, 1.4f, 0);
  OLI_restoreYPosition(stream, 1);
  Write_Comment_Text(stream, text, LOGO_WRAP_WIDTH);
  OLI_popMargins(stream, 0x100000);
  OLI_setYPositionCM(stream, 4, 0);
  OLI_setFlags(stream, 0x2000000);
  return 0;
}

int Print_User_Comment(FILE *stream, const char *text) {
  if (!stream || !Has_Comment(text)) return 0;
  Set_Comment_Flags(stream);
  Write_Comment_Text(stream, text, PLAIN_WRAP_WIDTH);
  OLI_setFlags(stream, 0x2000000);
  return 0;
}
