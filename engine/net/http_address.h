#pragma once
// Which addresses a request may open: http and https always, file:// only beneath the limits' file root.
#include <string>
#include <string_view>

#include "engine/net/http_limits.h"

namespace rexo::net {

struct AddressCheck {
    std::string protocols;  // curl's protocol list for the first address; empty when refused
    std::string error;      // why it was refused
};

AddressCheck checkAddress(std::string_view url, const HttpLimits& limits);

}  // namespace rexo::net
