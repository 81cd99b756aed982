/*
 * Checks that models and objects are stored apart, and that a lookup in the wrong store or with
 * the wrong type throws a Fault naming the id.
 */
#include <gmock/gmock.h>

#include "app/views/MyApp.h"

namespace vorla::test {
namespace {

TEST(MyApp, TheStoresAreApartAndAWrongLookupNamesItsId) {
  MyApp application;
  application.setModel("player", std::make_shared<int>(7));
  EXPECT_EQ(*application.getModel<int>("player"), 7);

  const auto namesThePlayer = testing::ThrowsMessage<Fault>(testing::HasSubstr("player"));
  EXPECT_THAT([&] { application.getObject<int>("player"); }, namesThePlayer);
  EXPECT_THAT([&] { application.getModel<double>("player"); }, namesThePlayer);
}

}  // namespace
}  // namespace vorla::test
