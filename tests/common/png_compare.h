// Comparison of a rendered PNG with a reference image under tests/golden/,
// with the tolerance that antialiasing and font hinting need.
#ifndef TESTS_COMMON_PNG_COMPARE_H
#define TESTS_COMMON_PNG_COMPARE_H

#include <gtest/gtest.h>

#include <cairo.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "common/test_util.h"

struct Surface_Deleter {
  void operator()(cairo_surface_t *surface) const { cairo_surface_destroy(surface); }
};
typedef std::unique_ptr<cairo_surface_t, Surface_Deleter> Surface_Ptr;

// Pixels of two images differ by more than `small` in some channel in at
// most 0.2 % of the pixels, and by anything at all in at most 3 %.
inline void Expect_Similar_Png(const std::string &actual, const std::string &golden) {
  Surface_Ptr a_ptr(cairo_image_surface_create_from_png(actual.c_str()));
  Surface_Ptr b_ptr(cairo_image_surface_create_from_png(golden.c_str()));
  cairo_surface_t *a = a_ptr.get(), *b = b_ptr.get();
  ASSERT_EQ(cairo_surface_status(a), CAIRO_STATUS_SUCCESS);
  ASSERT_EQ(cairo_surface_status(b), CAIRO_STATUS_SUCCESS) << "golden image " << golden;
  int w = cairo_image_surface_get_width(a), h = cairo_image_surface_get_height(a);
  ASSERT_EQ(w, cairo_image_surface_get_width(b));
  ASSERT_EQ(h, cairo_image_surface_get_height(b));
  const int small = 48;
  long differ = 0, far = 0;
  for (int y = 0; y < h; ++y) {
    const unsigned char *ra =
        cairo_image_surface_get_data(a) + y * cairo_image_surface_get_stride(a);
    const unsigned char *rb =
        cairo_image_surface_get_data(b) + y * cairo_image_surface_get_stride(b);
    for (int x = 0; x < w; ++x) {
      int d = 0;
      for (int k = 0; k < 3; ++k) d = std::max(d, std::abs(ra[4 * x + k] - rb[4 * x + k]));
      if (d > 0) ++differ;
      if (d > small) ++far;
    }
  }
  const long pixels = static_cast<long>(w) * h;
  EXPECT_LE(differ, pixels * 3 / 100) << differ << " of " << pixels << " pixels differ";
  EXPECT_LE(far, pixels * 2 / 1000) << far << " of " << pixels << " pixels differ much";
}

// Compares the PNG with tests/golden/<name>; with TRELIX_UPDATE_GOLDEN=1 set
// the reference image is written instead.
inline void Expect_Png_Golden(const std::string &png, const std::string &name) {
  const std::string golden = std::string(TRELIX_GOLDEN_DIR) + "/" + name;
  const char *update = getenv("TRELIX_UPDATE_GOLDEN");
  if (update && strcmp(update, "1") == 0) {
    std::filesystem::create_directories(std::filesystem::path(golden).parent_path());
    ASSERT_TRUE(Write_File_Bytes(golden, Read_File_Bytes(png)));
    return;
  }
  Expect_Similar_Png(png, golden);
}

#endif
