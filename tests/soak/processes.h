// Child processes. Every seed runs in one of its own, so that a crash costs that seed alone and
// names it.
#pragma once

#include <sys/mman.h>
#include <sys/types.h>

#include <functional>
#include <new>

namespace hollowmere::soak {

// A new object that the processes started from now on share with this one. It is never freed.
template <typename Record>
Record& makeShared() {
  void* memory =
      mmap(nullptr, sizeof(Record), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  return *new (memory) Record();
}

// Runs `work` in a child, which prints a Fault after the seed and then fails. The child does not
// outlive this process.
pid_t startChild(int seed, const std::function<void()>& work);

// Runs `work` for `count` seeds from `first` on, `jobs` at a time, and returns how many failed.
int runSeeds(int first, int count, int jobs, const std::function<void(int seed)>& work);

}  // namespace hollowmere::soak
