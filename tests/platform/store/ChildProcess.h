#pragma once
// Runs part of a test in a forked child, so that what it changes for the whole process
// (privileges, file size limits) stays there. The child's failed expectations print as usual
// and fail the test through its exit status.

#include <functional>

namespace bp::test {

void ExpectPassesInChild(const std::function<void()>& body);

// Root ignores file permissions; read-only folders only bite an ordinary user. No-op unless
// running as root.
void DropRootPrivileges();

}  // namespace bp::test
