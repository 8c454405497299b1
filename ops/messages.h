#pragma once
// The user messages that the settings rules and the operation outcomes lead
// to. Their numbers, names and English texts are the one table of
// resources/message_table.h, which the window layer loads its texts by too.

#include "resources/message_table.h"

namespace ops {

namespace msg = res::msg;

// The English text of a message number; an empty text for numbers without one.
const char* message_text(int number);

}  // namespace ops
