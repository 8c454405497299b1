#pragma once
// The plan of a change to many printers (a table applied, a command undone):
// each request matched by MAC to a printer of one search, edited and checked
// with the settings dialog's rules, and what would change, field by field.
// A request that cannot be valid (a bad value, a MAC listed twice, two
// printers given one address, an address another listed printer holds)
// stops the whole plan; a printer that is missing, claimed twice, of another
// model or unreadable is reported and skipped.

#include <nlohmann/json.hpp>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "devlib/core/device_record.h"

namespace ops {

struct ChangeRequest {
  int line = 0;  // the row's line in its file, or the journal entry
  devlib::MacAddress mac{};
  std::string model;  // when given, the printer must be this model
  // Lays the request over `edited` (a copy of the printer's record): a
  // message number (0 when acceptable) and `detail` naming what is wrong.
  std::function<int(devlib::DeviceRecord& edited, std::string& detail)> edit;
};

enum class PlanStatus { kWrite, kUnchanged, kNotFound, kConflict, kModelDiffers, kUnreadable, kInvalid };
const char* plan_status_text(PlanStatus status);

struct PlanItem {
  int line = 0;
  devlib::MacAddress mac{};
  PlanStatus status = PlanStatus::kNotFound;
  devlib::DeviceRecord found{};   // valid unless kNotFound
  devlib::DeviceRecord edited{};  // valid for kWrite and kUnchanged
  nlohmann::ordered_json changes = nlohmann::ordered_json::object();  // {field: [now, new]}
  std::string detail;
};

struct ChangePlan {
  std::vector<PlanItem> items;      // in request order
  std::vector<std::string> errors;  // "line N: ...": any one stops the plan
  bool writable() const { return errors.empty(); }
  std::size_t count(PlanStatus status) const;
};

ChangePlan build_change_plan(const std::vector<ChangeRequest>& requests,
                             const std::vector<devlib::DeviceRecord>& found);

}  // namespace ops
