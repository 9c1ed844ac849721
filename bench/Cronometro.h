#pragma once
// The clocks the benchmarks read: wall time, and processor time of this thread
// (the machine may be busy with other work).
#include <chrono>
#include <ctime>

using Reloj = std::chrono::steady_clock;

inline double CpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}
