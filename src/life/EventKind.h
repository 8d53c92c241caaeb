#pragma once

namespace tess::data {

// The pools VeskData::RandEvent draws from.
enum class EventKind { Item = 1, Work = 2, Study = 3, Actvty = 4 };

}  // namespace tess::data
