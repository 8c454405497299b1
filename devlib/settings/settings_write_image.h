#pragma once
// Merging an edited record into the settings image a printer sent over the
// port-33717 protocol, so that the image can be written back with every byte
// the record does not describe kept as the printer sent it.

#include "devlib/core/device_record.h"
#include "devlib/p33717/p33717_message.h"

namespace devlib {

// `long_image` selects the version 1.1 layout (456 bytes: also the IPv6
// settings, product name, device name, location and interface data); the
// short image (58 bytes) carries the common part only. Address texts that do
// not convert are written as zero bytes.
void settings_image_merge(P33717Message& image, const DeviceRecord& edited, bool long_image);

}  // namespace devlib
