// The window's search in one long-lived process, round after round, for
// bench/soak: ops::run_search with the window's values (the search the
// window's worker runs), a heard handler that keeps what it is told until
// the round is over, and per round one JSON line with the wall time, the
// MACs listed, and the process's RSS, descriptors and threads after the
// round, with what the allocator holds in use and in all: RSS that grows
// while the memory in use stays flat is memory freed but kept by the
// allocator, not a leak. What grows from round to round is what a window
// left open all day would keep.
//
//   soak_search ROUNDS INTERVAL_S      (runs from the stage folder, beside qolmax.ini)

#include <dirent.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "devlib/core/device_record.h"
#include "devlib/core/found_list.h"
#include "ops/search_run.h"

namespace {

using Clock = std::chrono::steady_clock;

long status_field(const char* name) {
  std::ifstream status("/proc/self/status");
  std::string key;
  long value = 0;
  while (status >> key) {
    if (key == name) {
      status >> value;
      return value;
    }
    status.ignore(4096, '\n');
  }
  return -1;
}

long open_descriptors() {
  DIR* dir = ::opendir("/proc/self/fd");
  if (dir == nullptr) return -1;
  long n = 0;
  while (::readdir(dir) != nullptr) ++n;
  ::closedir(dir);
  return n - 3;  // ".", ".." and the directory's own descriptor
}

std::string mac_text(const devlib::MacAddress& mac) {
  char text[18];
  std::snprintf(text, sizeof text, "%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: soak_search ROUNDS INTERVAL_S\n");
    return 2;
  }
  const int rounds = std::atoi(argv[1]);
  const int interval = std::atoi(argv[2]);
  if (rounds < 1 || interval < 1) return 2;
  // The user's search settings until they are changed: hops + 1 as the TTL.
  const devlib::SlpSearchOptions options{ops::kSearchHops + 1, ops::kSearchWaitSeconds};
  for (int round = 1; round <= rounds; ++round) {
    const auto start = Clock::now();
    std::mutex heard_mutex;
    std::vector<devlib::DeviceRecord> heard;  // as a window keeps them until it shows them
    const ops::SearchResult result =
        ops::run_search(ops::library_search(),
                        {ops::search_request_cap_reached, ops::search_find_cap_reached}, options, {},
                        [&](const devlib::DeviceRecord& r) {
                          std::lock_guard lock(heard_mutex);
                          heard.push_back(r);
                        });
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    std::set<std::string> macs;
    for (const devlib::FoundDevice* n = result.ipv4.head(); n != nullptr; n = n->next) {
      macs.insert(mac_text(n->record.mac_address));
    }
    const struct mallinfo2 heap = ::mallinfo2();
    std::printf("{\"round\":%d,\"wall\":%.3f,\"result\":%d,\"heard\":%zu,\"rss_kb\":%ld,\"hwm_kb\":%ld,"
                "\"heap_used_kb\":%zu,\"heap_kb\":%zu,\"fds\":%ld,\"threads\":%ld,\"macs\":[",
                round, wall, result.code, heard.size(), status_field("VmRSS:"), status_field("VmHWM:"),
                (heap.uordblks + heap.hblkhd) / 1024, (heap.arena + heap.hblkhd) / 1024, open_descriptors(),
                status_field("Threads:"));
    bool first = true;
    for (const std::string& m : macs) {
      std::printf("%s\"%s\"", first ? "" : ",", m.c_str());
      first = false;
    }
    std::printf("]}\n");
    std::fflush(stdout);
    if (round < rounds) std::this_thread::sleep_until(start + std::chrono::seconds(interval));
  }
  return 0;
}
