// The shared connection of the bolted-connection tests: an M16 10.9 between
// two 10 mm S235 plates with the usual factors.
#include "connection_fixture.h"

#include "material/bolt.h"

TEST_F(ConnectionTest, FixtureConnectionHasItsTableValues) {
  EXPECT_EQ(BOLT_KIND_BOLT, record.fastener.Kind);
  EXPECT_DOUBLE_EQ(16.0, record.fastener.d);
  EXPECT_NEAR(156.7, record.fastener.A_s, 1e-9);
  EXPECT_DOUBLE_EQ(1000.0, record.fastener.f_ub);
  EXPECT_DOUBLE_EQ(235.0, record.plate_1.material.design_fy);
  EXPECT_DOUBLE_EQ(360.0, record.plate_2.material.design_fu);
  EXPECT_EQ(1, record.shear_planes);
  EXPECT_EQ(BOLT_CATEGORY_A, record.shear_category);
  EXPECT_EQ(BOLT_CATEGORY_D, record.tension_category);
  EXPECT_DOUBLE_EQ(1.0, record.alpha_M);
  EXPECT_EQ(1, record.check_tension);
  EXPECT_DOUBLE_EQ(1.25, record.safety->gamma_M2);
}
