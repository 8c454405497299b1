#pragma once
// `discover`: broadcast the port-33717 discover request of version 1.0, 1.1
// or both and list the printers that answer.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "cli/command.h"
#include "devlib/core/found_list.h"
#include "devlib/p33717/p33717_message.h"
#include "devlib/core/result_code.h"
#include "ops/search_run.h"

namespace qolmax::cli {

// One printer as discover shows it: its record and the version it answered.
struct DiscoveredPrinter {
  devlib::DeviceRecord record;
  devlib::P33717Version version;
};

class DiscoverCommand : public Command {
 public:
  // Runs one listener of the given version into the list head.
  using Listener = std::function<devlib::ResultCode(devlib::P33717Version, devlib::FoundDevice**, std::uint16_t)>;

  DiscoverCommand();  // the library's broadcast listeners
  explicit DiscoverCommand(Listener listener) : listener_(std::move(listener)) {}

  std::string_view name() const override { return "discover"; }
  std::string_view summary() const override;
  std::vector<OptionSpec> options() const override;
  bool configure(const ParsedOptions& options, std::string& error) override;
  int run(std::ostream& out, std::ostream& err) override;

 private:
  Listener listener_;
  bool want_v10_ = true;
  bool want_v11_ = true;
  std::uint16_t reply_wait_ = ops::kSearchReplyWait;
  bool json_ = false;
};

// Version 1.1 finds first, then version 1.0 finds of MAC addresses not seen
// yet: a printer that speaks both is shown with its fuller 1.1 record.
std::vector<DiscoveredPrinter> merge_by_mac(const devlib::FoundDevice* v11, const devlib::FoundDevice* v10);

std::string version_text(devlib::P33717Version version);

}  // namespace qolmax::cli
