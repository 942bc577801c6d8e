// Text of several lines written into the running text of the output list,
// each line broken to the width OLI_Wrap_Width of the normal screen font.
#include <cstring>

#include "platform/orvantwin/font_metrics.h"
#include "stahl_ec3/olilist/olitext.h"

double OLI_Wrap_Width = 600.0;

namespace {

// A chunk and its line end must fit into the writer's text buffer.
enum { CHUNK_BYTES_MAX = OLI_TEXT_BUFFER - 2 };

// Length of the token at text[0] within n bytes: a markup escape (the lead
// byte and its letter, or a colour escape up to its closing brace) or one
// byte. Escapes take no width.
int Token_Length(const char *text, int n, bool *is_markup) {
  *is_markup = false;
  if (text[0] != OLI_MARKUP || n < 2) return 1;
  *is_markup = true;
  if (text[1] != '{') return 2;
  const void *close = memchr(text + 2, '}', static_cast<size_t>(n - 2));
  return close ? static_cast<int>(static_cast<const char *>(close) - text) + 1 : n;
}

// Bytes of the first chunk of the line that fits the width limit: up to and
// including the last blank before the overflow, else up to the overflow.
int Fitting_Chunk(const char *line, int n) {
  double width = 0.0;
  int after_blank = 0;
  int i = 0;
  while (i < n) {
    bool is_markup;
    const int length = Token_Length(line + i, n - i, &is_markup);
    if (!is_markup)
      width += Font_Metric_Pixel_Width(FONT_METRIC_REGULAR, line + i, 1, SCREEN_FONT_EM_PIXELS);
    if (width > OLI_Wrap_Width || i + length > CHUNK_BYTES_MAX) {
      if (after_blank > 0) return after_blank;
      if (i > 0) return i;
      // A single token beyond the limits stands alone (cut to the buffer).
      return length < CHUNK_BYTES_MAX ? length : CHUNK_BYTES_MAX;
    }
    if (!is_markup && line[i] == ' ') after_blank = i + 1;
    i += length;
  }
  return n;
}

int Print_Chunk(FILE *stream, const char *chunk, int n) {
  char text[OLI_TEXT_BUFFER];
  memcpy(text, chunk, static_cast<size_t>(n));
  text[n] = '\0';
  return Print_OLI_Text(stream, "%s\n", text);
}

} // namespace

int Print_OLI_Wrapped_Text(FILE *stream, const char *text) {
  if (!stream) return -1;
  if (!text) return 0;
  int result = 0;
  const char *line = text;
  while (*line) {
    const char *end = strchr(line, '\n');
    int n = end ? static_cast<int>(end - line) : static_cast<int>(strlen(line));
    if (n == 0) {
      if (Print_OLI_Text(stream, "%s", " \n") < 0) result = -1;
    }
    const char *rest = line;
    while (n > 0) {
      const int chunk = Fitting_Chunk(rest, n);
      if (Print_Chunk(stream, rest, chunk) < 0) result = -1;
      rest += chunk;
      n -= chunk;
    }
    if (!end) break;
    line = end + 1;
  }
  return result;
}
