/*
 * Numbers the family's properties; the values double as FamilyProps row ids.
 */
#pragma once

namespace tess::data {

enum class FamilyPropType { Level = 1, Force = 2, Study = 3 };

}  // namespace tess::data
