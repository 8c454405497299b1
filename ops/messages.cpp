/*
 * Finds a number's entry with find_message and hands out its English text.
 */
#include "ops/messages.h"

namespace ops {

const char* message_text(int number) {
  const msg::MessageEntry* entry = msg::find_message(number);
  return entry == nullptr ? "" : entry->english;
}

}  // namespace ops
