#pragma once

#include <string>

namespace Ravlo {

/// Makes JSON fit for the log by hiding the value of every "accessToken" and "purchaseToken". The text may be cut short
/// or malformed.
std::string MaskTokens(std::string json);

} // namespace Ravlo
