#pragma once
// What the plan dialog and the history window show for a change, in the
// language module's words: the journal and the tables keep stable English
// keys ("subnet_mask", "done"), the user reads the module's names for them.

#include <nlohmann/json.hpp>

#include <QString>
#include <string_view>

namespace qolmax {

class WindowContext;

// The name of a writable setting, by its table key; the key itself for one
// this window does not know.
QString setting_label(const WindowContext& context, std::string_view key);
// A setting's value: switches (and AppleTalk) read Off/On, everything else
// as it is.
QString setting_value_label(const WindowContext& context, std::string_view key, const nlohmann::json& value);
// How a write ended, by the adapters' outcome code the journal keeps.
QString outcome_label(const WindowContext& context, int code);
// What kind of change an entry is; empty for a settings write (its settings
// say it).
QString change_kind_label(const WindowContext& context, std::string_view kind);

}  // namespace qolmax
