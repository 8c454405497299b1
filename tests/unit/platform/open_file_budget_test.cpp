// The open-file limit is raised only while a batch holds its budget: a
// program started later must not inherit the raised limit.
#include <sys/resource.h>

#include <optional>

#include <gtest/gtest.h>

#include "devlib/platform/open_file_budget.h"

namespace devlib {
namespace {

class OpenFileBudgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved_), 0);
    if (saved_.rlim_max != RLIM_INFINITY && saved_.rlim_max < 4096) GTEST_SKIP() << "hard limit too low to raise";
    rlimit low = saved_;
    low.rlim_cur = 1024;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &low), 0);
  }
  void TearDown() override { ::setrlimit(RLIMIT_NOFILE, &saved_); }
  static rlim_t soft() {
    rlimit now{};
    ::getrlimit(RLIMIT_NOFILE, &now);
    return now.rlim_cur;
  }
  rlimit saved_{};
};

TEST_F(OpenFileBudgetTest, RaisedWhileHeldAndPutBackAfterTheLast) {
  {
    const OpenFileBudget first(2000);
    EXPECT_EQ(first.size(), 2000u);
    EXPECT_GE(soft(), 2000u + kOpenFileReserve);
    {
      // A second batch at the same time shares the raise.
      const OpenFileBudget second(3000);
      EXPECT_EQ(second.size(), 3000u);
      EXPECT_GE(soft(), 3000u + kOpenFileReserve);
    }
    EXPECT_GT(soft(), 1024u) << "still raised while the first batch runs";
  }
  EXPECT_EQ(soft(), 1024u);
}

TEST_F(OpenFileBudgetTest, OneAfterTheOtherEachPutsTheLimitBack) {
  for (const std::size_t wanted : {std::size_t{8}, std::size_t{5000}, std::size_t{100}}) {
    {
      const OpenFileBudget budget(wanted);
      EXPECT_EQ(budget.size(), wanted);
    }
    EXPECT_EQ(soft(), 1024u) << wanted;
  }
}

}  // namespace
}  // namespace devlib
