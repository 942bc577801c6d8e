// The clamps of the input pages' number fields as the user meets them:
// values typed into the fields of the column and connection pages by an
// event script, through the editing loop's cycle into the model. Angles are
// held within -85 to 85 degrees, the contact share within 0 and 100 %
// (the model's fraction 0 to 1), rows at least 1, lengths not negative; a
// text that is no number, or none a double holds, keeps the old value.
#include <gtest/gtest.h>

#include <string>

#include "stahl_ec3/olilist/oliverdict.h"
#include "tests/shell/pages/column_page_fixture.h"

namespace {

class PageClampsTest : public ColumnPageTest {};

TEST_F(PageClampsTest, TypedValuesAreHeldOnThePageAndInTheModel) {
  const struct {
    const char *what;
    const char *fixture;
    int application;
    int connection_page;
    double *(*field)(Joint_Model *); // the field typed into
    double old_value;
    const char *typed;
    double page;                                // the field's value after the edit
    double (*model_value)(const Joint_Model *); // the model's value after the cycle
    double model;
  } cases[] = {
      {"haunch angle", "framecorner_154_01.INP", 154, 1,
       [](Joint_Model *) { return &Page_State.Haunch_Angle[SIDE_RIGHT]; }, 10, "90", 85,
       [](const Joint_Model *m) { return m->Geometry.Side[SIDE_RIGHT].Haunch_Angle; }, 85},
      // A welded joint: the whole share may go by contact (the data check
      // holds an end plate's to 75 %).
      {"contact", "welded_153_01.INP", 153, 1,
       [](Joint_Model *) { return &Page_State.Contact_Percent[SIDE_RIGHT]; }, 50, "150", 100,
       [](const Joint_Model *m) { return m->Geometry.Side[SIDE_RIGHT].Contact_Share; }, 1.0},
      // A count beyond its bounds is refused (with a message): the old one stays.
      {"rows", "endplate_153_01.INP", 153, 1,
       [](Joint_Model *) { return &Page_State.Bolt_Rows[SIDE_RIGHT]; }, 4, "0", 4,
       [](const Joint_Model *m) { return double(m->Geometry.Side[SIDE_RIGHT].Row_Count); }, 4},
      {"end plate", "endplate_153_01.INP", 153, 1,
       [](Joint_Model *m) { return &m->Geometry.Side[SIDE_RIGHT].End_Plate.t; }, 20, "-3", 0,
       [](const Joint_Model *m) { return m->Geometry.Side[SIDE_RIGHT].End_Plate.t; }, 0},
      {"stiffener", "framecorner_154_01.INP", 154, 0,
       [](Joint_Model *m) { return &m->Geometry.Column.Transverse_Stiffener.t; }, 15, "-3", 0,
       [](const Joint_Model *m) { return m->Geometry.Column.Transverse_Stiffener.t; }, 0},
      {"end plate", "endplate_153_01.INP", 153, 1,
       [](Joint_Model *m) { return &m->Geometry.Side[SIDE_RIGHT].End_Plate.t; }, 20, "abc", 20,
       [](const Joint_Model *m) { return m->Geometry.Side[SIDE_RIGHT].End_Plate.t; }, 20},
      {"end plate", "endplate_153_01.INP", 153, 1,
       [](Joint_Model *m) { return &m->Geometry.Side[SIDE_RIGHT].End_Plate.t; }, 20, "1e999", 20,
       [](const Joint_Model *m) { return m->Geometry.Side[SIDE_RIGHT].End_Plate.t; }, 20},
      {"contact", "welded_153_01.INP", 153, 1,
       [](Joint_Model *) { return &Page_State.Contact_Percent[SIDE_RIGHT]; }, 50, "abc", 50,
       [](const Joint_Model *m) { return m->Geometry.Side[SIDE_RIGHT].Contact_Share; }, 0.5},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.what) + " typed " + c.typed);
    ASSERT_NO_FATAL_FAILURE(Open(c.fixture, c.application));
    model->Further_Settings = 1;
    // The rules of 2005, which let a welded joint take its whole
    // compression by contact.
    model->Rule_Edition = RULE_EDITION_2005;
    EC3_NAD_Version = 0;
    connection_page_ = c.connection_page;
    double *field = c.field(model);
    *field = c.old_value;
    Build();
    ASSERT_TRUE(Has_Field(field));
    EXPECT_EQ(Type_Into(field, c.typed), 1);
    EXPECT_DOUBLE_EQ(*c.field(model), c.page);
    EXPECT_DOUBLE_EQ(c.model_value(model), c.model);
  }
}

} // namespace
