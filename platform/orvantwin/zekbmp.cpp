// Bitmaps: a reader of uncompressed Windows BMP files (1, 4, 8, 24 and 32
// bits, bottom-up and top-down) that checks every size and count against
// the file, a small cache of decoded pictures, and their placement on the
// screen with a transparent key colour; and the one-colour tree-view icons.
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "platform/orvantwin/orvantwin.h"
#include "platform/orvantwin/zekframe.h"
#include "platform/orvantwin/zekgui.h"
#include "platform/orvantwin/zekpx_int.h"
#include "platform/orvantwin/zekpx_record.h"

namespace {

// Larger pictures are refused: no bitmap of the program comes near them.
const long MAX_SIDE = 32768;
// Bounds the decoded buffer as well: two sides of 32768 alone would allow 2^30 pixels, this limit
// stops at 2^26, which is 256 MiB at four bytes a pixel.
const long MAX_PIXELS = 1L << 26;
// Tested in Load on the size from stat, before a buffer of that size is allocated.
const long MAX_FILE_BYTES = 1L << 28;
// Counts pictures, not bytes; Load searches them one after the other.
const size_t CACHE_SIZE = 16;

struct Picture {
  int width, height;
  std::vector<uint32_t> pixels; // 0xRRGGBB, top row first
};

// Little-endian, so the bytes 34 12 read as 0x1234. The casts to uint8_t keep a byte of 0x80 or
// more from being sign-extended into the upper bits. Nothing here checks the range: the caller
// must know that at + 1 (at + 3 for U32) lies inside b.
uint32_t U16(const std::string &b, size_t at) {
  return static_cast<uint8_t>(b[at]) |
         (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8);
}
uint32_t U32(const std::string &b, size_t at) {
  return U16(b, at) | (U16(b, at + 2) << 16);
}

// Value of the bits of mask in v, scaled to 0 .. 255.
uint32_t Mask_Channel(uint32_t v, uint32_t mask) {
  // A zero mask has no set bit, so the loop below would never find one to stop at; the channel
  // simply reads as 0.
  if (mask == 0) return 0;
  int shift = 0;
  while (((mask >> shift) & 1u) == 0) ++shift;
  const uint32_t m = mask >> shift;
  const uint64_t value = (v >> shift) & m;
  // Scales by the largest value the mask can hold, so that full intensity becomes 255 whatever its
  // width. With the mask 0xF800, m is 31 and a stored 16 gives 16 * 255 / 31 = 131. The 64-bit
  // product leaves room for wide masks.
  return static_cast<uint32_t>(value * 255 / m);
}

// Decodes the file's bytes; 0 when they are not a BMP file we can read.
int Decode_BMP(const std::string &b, Picture *out) {
  const size_t size = b.size();
  // 26 bytes are the 14-byte file header plus the smallest info header of 12. This makes the two
  // reads below valid, and the test of the header size against the file then covers the remaining
  // fixed fields.
  if (size < 26 || b[0] != 'B' || b[1] != 'M') return 0;
  const uint64_t data_offset = U32(b, 10);
  const uint32_t header = U32(b, 14);
  if (header != 12 && header < 40) return 0;
  if (14 + static_cast<uint64_t>(header) > size) return 0;
  long width, height;
  uint32_t planes, bits, compression = 0, colours_used = 0;
  if (header == 12) {
    width = U16(b, 18);
    height = U16(b, 20);
    planes = U16(b, 22);
    bits = U16(b, 24);
  } else {
    width = static_cast<int32_t>(U32(b, 18));
    height = static_cast<int32_t>(U32(b, 22));
    planes = U16(b, 26);
    bits = U16(b, 28);
    compression = U32(b, 30);
    colours_used = U32(b, 46);
  }
  if (planes != 1) return 0;
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32) return 0;
  // A negative height marks rows stored from the top down. The sign is remembered here and then
  // removed, as the limits and the size arithmetic below need a positive height.
  const bool top_down = height < 0;
  if (top_down) height = -height;
  if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE ||
      width * height > MAX_PIXELS)
    return 0;

  // Colour masks of 32-bit pictures: in the header from version 3 on, else
  // right after the 40-byte header.
  uint32_t masks[3] = {0xFF0000u, 0x00FF00u, 0x0000FFu};
  uint64_t after_header = 14 + static_cast<uint64_t>(header);
  if (compression == 3) {
    if (bits != 32) return 0;
    // 54 is 14 + 40: the masks stand at this offset in both layouts. Only with a 40-byte header do
    // they lie outside it, and then the 12 bytes push back the earliest place where pixel data may
    // start.
    uint64_t at = 54;
    if (header == 40) after_header += 12;
    if (at + 12 > size) return 0;
    for (int i = 0; i < 3; ++i) masks[i] = U32(b, static_cast<size_t>(at + 4 * i));
  } else if (compression != 0) {
    return 0;
  }

  std::vector<uint32_t> palette;
  if (bits <= 8) {
    const uint32_t most = 1u << bits;
    // A count of 0 in the header stands for the full palette, 2 to the power of bits: 16 entries
    // for 4-bit pictures.
    const uint32_t count = colours_used ? colours_used : most;
    if (count > most) return 0;
    // The 12-byte header goes with palette entries of three bytes, blue, green, red; the later
    // headers add a fourth byte, which is skipped.
    const uint32_t entry = header == 12 ? 3 : 4;
    const uint64_t end = after_header + static_cast<uint64_t>(count) * entry;
    // The palette has to end before the pixel data begins, not just before the end of the file.
    if (end > size || end > data_offset) return 0;
    palette.resize(count);
    for (uint32_t i = 0; i < count; ++i) {
      const size_t at = static_cast<size_t>(after_header + static_cast<uint64_t>(i) * entry);
      palette[i] = (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16) |
                   (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8) |
                   static_cast<uint8_t>(b[at]);
    }
  }
  if (data_offset < after_header) return 0;
  // Rows are padded to a multiple of four bytes. At 24 bits a width of 5 needs 120 bits: (120 +
  // 31) / 32 = 4 words, so 16 bytes for 15 bytes of colour.
  const uint64_t stride = ((static_cast<uint64_t>(width) * bits + 31) / 32) * 4;
  // With this test every row the loop reads is known to lie inside the file. The sides are already
  // limited, so the 64-bit sum cannot overflow.
  if (data_offset + stride * static_cast<uint64_t>(height) > size) return 0;

  // The output is first touched here, after the last test that can refuse the file.
  out->width = static_cast<int>(width);
  out->height = static_cast<int>(height);
  out->pixels.assign(static_cast<size_t>(width * height), 0);
  for (long r = 0; r < height; ++r) {
    const unsigned char *row =
        reinterpret_cast<const unsigned char *>(b.data()) + data_offset + stride * r;
    // Bottom-up files store the last row first, so file row 0 goes to row height - 1 and the
    // result has its top row first in either case.
    const long y = top_down ? r : height - 1 - r;
    uint32_t *dst = &out->pixels[static_cast<size_t>(y * width)];
    for (long x = 0; x < width; ++x) {
      uint32_t v = 0;
      switch (bits) {
      case 1:
      case 4:
      case 8: {
        const long bit = x * bits;
        // The leftmost pixel sits in the highest bits of a byte. At 4 bits, x = 3 gives bit = 12:
        // byte 1, shifted by 8 - 4 - 4 = 0, which is its low half; x = 2 takes the high half with
        // a shift of 4.
        const uint32_t index = (row[bit / 8] >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
        // A palette may hold fewer colours than the bits can number; an index past its end becomes
        // black instead of reading outside the vector.
        v = index < palette.size() ? palette[index] : 0;
        break;
      }
      case 24:
        v = (static_cast<uint32_t>(row[3 * x + 2]) << 16) |
            (static_cast<uint32_t>(row[3 * x + 1]) << 8) | row[3 * x];
        break;
      default: {
        const unsigned char *p = row + 4 * x;
        const uint32_t raw = p[0] | (static_cast<uint32_t>(p[1]) << 8) |
                             (static_cast<uint32_t>(p[2]) << 16) |
                             (static_cast<uint32_t>(p[3]) << 24);
        v = (Mask_Channel(raw, masks[0]) << 16) | (Mask_Channel(raw, masks[1]) << 8) |
            Mask_Channel(raw, masks[2]);
        break;
      }
      }
      dst[x] = v;
    }
  }
  return 1;
}

// On success st keeps the size and modification time, which Load uses to tell whether a cached
// picture is still current. Directories and devices do not count.
bool Is_File(const std::string &path, struct stat *st) {
  return stat(path.c_str(), st) == 0 && S_ISREG(st->st_mode);
}

// The file a bitmap name stands for: an absolute name as it is, a relative
// one in the program folder, then in DATA.
bool Resolve(const char *name, std::string *path, struct stat *st) {
  char mapped[PATH_MAX];
  if (!Map_Zek_Path(name, mapped, sizeof mapped) || !mapped[0]) return false;
  if (mapped[0] == '/') {
    *path = mapped;
    return Is_File(*path, st);
  }
  const char *folders[2] = {CurOb_Programpath(), ZekGetEnv("DATA")};
  // The first folder holding a regular file of that name wins; a folder that is unset, empty or
  // cannot be mapped is passed over.
  for (const char *folder : folders) {
    if (!folder || !*folder) continue;
    char data[PATH_MAX];
    if (!Map_Zek_Path(folder, data, sizeof data)) continue;
    *path = std::string(data) + "/" + mapped;
    if (Is_File(*path, st)) return true;
  }
  return false;
}

struct Cache_Entry {
  std::string path;
  long long mtime_ns;
  long long size;
  Picture picture;
};
// Load hands out pointers into this vector. Any later Load may rotate, erase or append entries, so
// a caller must finish with a picture before it asks for the next.
std::vector<Cache_Entry> Cache; // most recently used last
std::set<std::string> Reported;

void Report_Missing(const char *name) {
  // insert reports whether the name is new; without this test a picture missing from a view would
  // print its line again at every redraw.
  if (!Reported.insert(name).second) return;
  fprintf(stderr, "Bild nicht gefunden: %s\n", name);
  fflush(stderr);
}

// The decoded picture of a bitmap name, or null (reported once per name).
const Picture *Load(const char *name) {
  if (!name || !*name) return nullptr;
  std::string path;
  struct stat st;
  if (!Resolve(name, &path, &st)) {
    Report_Missing(name);
    return nullptr;
  }
  const long long mtime =
      static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
  for (size_t i = 0; i < Cache.size(); ++i) {
    if (Cache[i].path != path) continue;
    // The path alone is not enough: a file rewritten while the program runs differs in time or
    // size, and its old entry is dropped and decoded anew.
    if (Cache[i].mtime_ns == mtime && Cache[i].size == static_cast<long long>(st.st_size)) {
      // Moves the hit to the end and closes the gap: a hit on A turns A B C into B C A. The front
      // thus stays the entry unused for longest, the one erased when the cache is full.
      std::rotate(Cache.begin() + static_cast<long>(i), Cache.begin() + static_cast<long>(i) + 1,
                  Cache.end());
      return &Cache.back().picture;
    }
    Cache.erase(Cache.begin() + static_cast<long>(i));
    break;
  }
  Cache_Entry entry;
  bool ok = false;
  if (st.st_size <= MAX_FILE_BYTES) {
    FILE *f = fopen(path.c_str(), "rb");
    if (f) {
      std::string bytes(static_cast<size_t>(st.st_size), '\0');
      const size_t got = bytes.empty() ? 0 : fread(&bytes[0], 1, bytes.size(), f);
      fclose(f);
      // A short read, as when the file shrank after stat, is refused too. An empty file passes the
      // comparison with 0 bytes and is then turned down by Decode_BMP.
      ok = got == bytes.size() && Decode_BMP(bytes, &entry.picture);
    }
  }
  if (!ok) {
    Report_Missing(name);
    return nullptr;
  }
  entry.path = path;
  entry.mtime_ns = mtime;
  entry.size = static_cast<long long>(st.st_size);
  if (Cache.size() >= CACHE_SIZE) Cache.erase(Cache.begin());
  Cache.push_back(std::move(entry));
  return &Cache.back().picture;
}

void Order(int *a, int *b) {
  if (*a > *b) std::swap(*a, *b);
}

// Places the source rectangle of the picture in the target rectangle by
// mode; pixels of the key colour are left out when keyed.
int Draw_Picture(const char *file, int sx1, int sy1, int sx2, int sy2, int tx1, int ty1, int tx2,
                 int ty2, int mode, bool keyed, uint32_t key) {
  if (!Zek_Frame_Surface()) return 0;
  const Picture *p = Load(file);
  if (!p) return 0;
  Order(&sx1, &sx2);
  Order(&sy1, &sy2);
  Order(&tx1, &tx2);
  Order(&ty1, &ty2);
  // Cuts the source to the picture. Corners are inclusive, hence the - 1, and callers wanting the
  // whole picture pass INT_MAX for the far corner.
  sx1 = std::max(sx1, 0);
  sy1 = std::max(sy1, 0);
  sx2 = std::min(sx2, p->width - 1);
  sy2 = std::min(sy2, p->height - 1);
  // A source rectangle wholly outside the picture leaves nothing to draw and counts as success,
  // unlike a picture that cannot be loaded.
  if (sx1 > sx2 || sy1 > sy2) return 1;
  const long sw = static_cast<long>(sx2) - sx1 + 1, sh = static_cast<long>(sy2) - sy1 + 1;
  const long tw = static_cast<long>(tx2) - tx1 + 1, th = static_cast<long>(ty2) - ty1 + 1;
  // Destination rectangle (dx, dy, dw, dh) and its source scale.
  long dx = tx1, dy = ty1, dw = sw, dh = sh;
  bool scaled = false;
  if (mode == ZEK_DIB_STRETCH) {
    dw = tw;
    dh = th;
    scaled = true;
  } else if (mode == ZEK_DIB_CENTRE) {
    // The scale is capped at 1, so a small picture is centred at its own size and a large one
    // shrinks in proportion: 200 x 100 in a 100 x 100 target gets 0.5, becomes 100 x 50 and moves
    // down by 25.
    const double scale =
        std::min(1.0, std::min(static_cast<double>(tw) / sw, static_cast<double>(th) / sh));
    // A very flat or narrow picture could round to 0 here, and the loops below divide by these
    // sizes.
    dw = std::max(1L, std::lround(sw * scale));
    dh = std::max(1L, std::lround(sh * scale));
    dx = tx1 + (tw - dw) / 2;
    dy = ty1 + (th - dh) / 2;
    scaled = dw != sw || dh != sh;
  } else {
    // Any other mode draws unscaled from the top left corner and cuts off what exceeds the target.
    dw = std::min(sw, tw);
    dh = std::min(sh, th);
  }
  const Zek_Layout_Scope layout(ZEK_LAYOUT_PICTURE, 0, "pxDrawDIB");
  if (Zek_Layout_Item *item = layout.item()) {
    item->text = file;
    item->shape = ZEK_SHAPE_RECT;
    // Notes the full destination, before the canvas limits cut it.
    item->points = {static_cast<int>(dx), static_cast<int>(dy), static_cast<int>(dx + dw - 1),
                    static_cast<int>(dy + dh - 1)};
  }
  Zek_Canvas c;
  if (!Zek_Canvas_Open(&c)) return 0;
  // Limiting the loops to the canvas leaves the offsets y - dy and x - dx counted from the uncut
  // destination, so a partly hidden picture keeps its place and scale.
  const long ya = std::max<long>(dy, c.cy1), yb = std::min<long>(dy + dh - 1, c.cy2);
  const long xa = std::max<long>(dx, c.cx1), xb = std::min<long>(dx + dw - 1, c.cx2);
  for (long y = ya; y <= yb; ++y) {
    const long py = sy1 + (scaled ? (y - dy) * sh / dh : y - dy);
    const uint32_t *row = &p->pixels[static_cast<size_t>(py * p->width)];
    for (long x = xa; x <= xb; ++x) {
      // Takes the nearest source pixel, rounding down: 10 columns drawn into 4 use columns 0, 2, 5
      // and 7. The offset is at most dw - 1, so the result stays below sw.
      const long px = sx1 + (scaled ? (x - dx) * sw / dw : x - dx);
      const uint32_t v = row[px];
      // Only an exact match is left out. As scaling picks pixels and never mixes them, no blended
      // edge colours arise that would miss the key.
      if (keyed && v == key) continue;
      Zek_Canvas_Plot(&c, static_cast<int>(x), static_cast<int>(y), v);
    }
  }
  Zek_Canvas_Close(&c);
  return 1;
}

// The key colour of the transparent calls: (r, g, b), else the colour value
// key_index, else none.
bool Key_Colour(int key_index, int r, int g, int b, uint32_t *key) {
  // The sign of r alone selects the triple; g and b are clamped, so (300, -5, 16) gives 0xFF0010.
  if (r >= 0) {
    *key = (static_cast<uint32_t>(std::min(r, 255)) << 16) |
           (static_cast<uint32_t>(std::clamp(g, 0, 255)) << 8) |
           static_cast<uint32_t>(std::clamp(b, 0, 255));
    return true;
  }
  if (key_index == -1) return false;
  *key = Zek_Colour_RGB(key_index);
  return true;
}

} // namespace

int pxDrawDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int flags) {
  const Zek_Px_Call call;
  if (call.record)
    Zek_Px_Record("pxDrawDIB %s %d %d %d %d %d %d", Zek_Px_Quoted(file, -1).c_str(), x1, y1, x2, y2,
                  mode, flags);
  (void)flags;
  return Draw_Picture(file, 0, 0, INT_MAX, INT_MAX, x1, y1, x2, y2, mode, false, 0);
}

int pxDrawTransparentDIB(const char *file, int x1, int y1, int x2, int y2, int mode, int key_index,
                         int r, int g, int b) {
  const Zek_Px_Call call;
  if (call.record)
    Zek_Px_Record("pxDrawTransparentDIB %s %d %d %d %d %d %d %d %d %d",
                  Zek_Px_Quoted(file, -1).c_str(), x1, y1, x2, y2, mode, key_index, r, g, b);
  uint32_t key = 0;
  const bool keyed = Key_Colour(key_index, r, g, b, &key);
  return Draw_Picture(file, 0, 0, INT_MAX, INT_MAX, x1, y1, x2, y2, mode, keyed, key);
}

int pxDrawPartialTransparentDIB(const char *file, int sx1, int sy1, int sx2, int sy2, int tx1,
                                int ty1, int tx2, int ty2, int mode, int key_index, int r, int g,
                                int b) {
  const Zek_Px_Call call;
  if (call.record)
    Zek_Px_Record("pxDrawPartialTransparentDIB %s %d %d %d %d %d %d %d %d %d %d %d %d %d",
                  Zek_Px_Quoted(file, -1).c_str(), sx1, sy1, sx2, sy2, tx1, ty1, tx2, ty2, mode,
                  key_index, r, g, b);
  // The distance without + 1 fits inclusive corners: a target from 100 to 149 gives tw = 49, and
  // with sx1 = 10 an open sx2 becomes 59, 50 columns on both sides. The absolute value allows for
  // swapped target corners.
  const long tw = std::labs(static_cast<long>(tx2) - tx1),
             th = std::labs(static_cast<long>(ty2) - ty1);
  if (sx2 == -1) sx2 = static_cast<int>(std::min<long>(INT_MAX, sx1 + tw));
  if (sy2 == -1) sy2 = static_cast<int>(std::min<long>(INT_MAX, sy1 + th));
  uint32_t key = 0;
  const bool keyed = Key_Colour(key_index, r, g, b, &key);
  return Draw_Picture(file, sx1, sy1, sx2, sy2, tx1, ty1, tx2, ty2, mode, keyed, key);
}

void Draw_TreeViewImage(const Tree_View_Image *image, int x1, int y1, int x2, int y2, int colour) {
  if (!image || !image->rows || image->width < 1 || image->height < 1 || image->width > MAX_SIDE ||
      image->height > MAX_SIDE)
    return;
  Order(&x1, &x2);
  Order(&y1, &y2);
  const Zek_Layout_Scope layout(ZEK_LAYOUT_PICTURE, Zek_Colour_RGB(colour), "Draw_TreeViewImage");
  Zek_Canvas c;
  if (!Zek_Canvas_Open(&c)) return;
  // Centres the image without scaling. One larger than the box gets a negative offset and extends
  // past the box on both sides; only the canvas limits cut it.
  const long left = x1 + ((static_cast<long>(x2) - x1 + 1) - image->width) / 2;
  const long top = y1 + ((static_cast<long>(y2) - y1 + 1) - image->height) / 2;
  // Each row starts on a new byte, so a width of 10 takes 2 bytes.
  const long bytes_per_row = (image->width + 7) / 8;
  const uint32_t rgb = Zek_Colour_RGB(colour);
  for (long j = 0; j < image->height; ++j) {
    const long y = top + j;
    if (y < c.cy1 || y > c.cy2) continue;
    for (long i = 0; i < image->width; ++i) {
      const long x = left + i;
      if (x < c.cx1 || x > c.cx2) continue;
      // The highest bit is the leftmost pixel: i = 9 is byte 1, shifted by 6. Clear bits leave the
      // background as it is.
      if ((image->rows[j * bytes_per_row + i / 8] >> (7 - i % 8)) & 1)
        Zek_Canvas_Plot(&c, static_cast<int>(x), static_cast<int>(y), rgb);
    }
  }
  Zek_Canvas_Close(&c);
}

int Draw_RPC_File(const char *file, int x, int y) {
  const Zek_Px_Call call;
  if (call.record) Zek_Px_Record("Draw_RPC_File %s %d %d", Zek_Px_Quoted(file, -1).c_str(), x, y);
  if (!file) return -1;
  char path[PATH_MAX];
  if (!Map_Zek_Path(file, path, sizeof path)) return -1;
  // Here 0 means that the path exists and -1 that it does not, the reverse of the drawing calls
  // above, which return 1 on success.
  return access(path, F_OK) == 0 ? 0 : -1;
}
