#pragma once

#include <cstdio>
#include <cstdlib>

namespace tablaris {

// A property every input must keep; a broken one ends the run with what broke, as a finding.
inline void FuzzCheck(const char* target, bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "%s: %s\n", target, what);
  std::abort();
}

}  // namespace tablaris
