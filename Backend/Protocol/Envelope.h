#pragma once

#include "Backend/Clock.h"
#include "Backend/Message.h"
#include "Backend/Protocol/Json.h"

#include <string>
#include <string_view>

namespace Backend {

Response LoggedIn(const Json& data);
Response Found(const Json& data);
Response Updated(const Json& data);
Response Updated();

/// A sound request that is not granted. It is sent as 200, since the SDK does not read the body of an HTTP error.
Response Refused(std::string_view code, std::string_view message, const Json& data);
Response Refused(std::string_view code, std::string_view message);

/// An HTTP error.
Response Failed(int status, std::string_view message);

/// ISO 8601, in UTC.
std::string DateText(Time time);

} // namespace Backend
