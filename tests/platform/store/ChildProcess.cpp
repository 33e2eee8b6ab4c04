/*
 * Forks, runs the body in the child and turns its exit status into an expectation in the parent.
 */
#include "ChildProcess.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

namespace bp::test {

void ExpectPassesInChild(const std::function<void()>& body) {
  // Output still buffered at the fork would be printed by both processes.
  std::fflush(nullptr);
  const pid_t child = fork();
  ASSERT_GE(child, 0) << "fork failed";
  if (child == 0) {
    body();
    std::fflush(nullptr);
    // Skips the exit handlers and static destructors inherited from the parent.
    _exit(::testing::Test::HasFailure() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "expectations failed in the child (see above)";
}

void DropRootPrivileges() {
  if (geteuid() != 0) return;
  constexpr uid_t nobody = 65534;
  // Groups go first: after setuid the process may no longer change them.
  ASSERT_EQ(setgroups(0, nullptr), 0);
  ASSERT_EQ(setgid(nobody), 0);
  ASSERT_EQ(setuid(nobody), 0);
}

}  // namespace bp::test
