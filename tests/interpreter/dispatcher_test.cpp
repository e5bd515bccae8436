#include <gtest/gtest.h>

#include <string_view>

#include "database/condacts.h"
#include "interpreter/condact_groups.h"
#include "interpreter/dispatcher.h"

namespace fw {
namespace {

// The catalogue and the handlers must agree: a condact without a handler would silently do
// nothing in play, and a handler under a name the catalogue lacks would never run.
TEST(DispatcherTest, EveryCatalogueCondactHasAHandlerAndEveryHandlerACondact) {
  Dispatcher dispatcher;
  RegisterAllCondacts(dispatcher);
  EXPECT_TRUE(dispatcher.Refused().empty()) << dispatcher.Refused().front();
  for (const CondActInfo& condact : CondActCatalogue()) {
    EXPECT_NE(dispatcher.Has(condact.code), condact.does_nothing_in_play) << condact.name;
  }
}

TEST(DispatcherTest, RefusesNamesOutsideTheirList) {
  Dispatcher dispatcher;
  const auto check = [](PlayContext&, Id, Id) { return true; };
  EXPECT_FALSE(dispatcher.AddCondition("GET", "CheckGet", check));  // an action
  EXPECT_FALSE(dispatcher.AddAction("AT", check));                  // a condition
  EXPECT_FALSE(dispatcher.AddAction("get", check));                 // names are exact
  EXPECT_TRUE(dispatcher.AddAction("GET", check));
  EXPECT_TRUE(dispatcher.AddCondition("AT", "CheckAt", check));
  EXPECT_EQ(dispatcher.Refused(), (std::vector<std::string_view>{"GET", "AT", "get"}));
  EXPECT_TRUE(dispatcher.Has(CodeOf("GET")));
  EXPECT_TRUE(dispatcher.Has(CodeOf("AT")));
  EXPECT_FALSE(dispatcher.Has(CodeOf("DROP")));
}

}  // namespace
}  // namespace fw
