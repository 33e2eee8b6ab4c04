#pragma once
// Programmer mistakes stop the program with a message; bad data never comes here (it is
// logged and falls back instead).

#include <cstdio>
#include <cstdlib>

#define BP_ASSERT(condition, message)                                                            \
  do {                                                                                           \
    if (!(condition)) {                                                                          \
      std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", __FILE__, __LINE__, #condition, \
                   message);                                                                     \
      std::abort();                                                                              \
    }                                                                                            \
  } while (false)
