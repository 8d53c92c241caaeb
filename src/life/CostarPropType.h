#pragma once

namespace tess::data {

// The property of a family member's limit string.
enum class CostarPropType { Age = 0, Sex = 1, Relat = 2 };

// The property of a named figure's limit string; Relat is the master's relation points.
enum class FigurePropType { Age = 0, Sex = 1, Relat = 2 };

}  // namespace tess::data
