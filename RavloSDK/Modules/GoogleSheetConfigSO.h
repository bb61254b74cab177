#pragma once

namespace Ravlo {

/// Base of a settings asset that is filled from a spreadsheet whose rows are Ts.
template <class T>
class GoogleSheetConfigSO {};

} // namespace Ravlo
