#pragma once
// The two top-level panels of scene "main" and how a life is entered.

#include <variant>
#include <vector>

namespace tess {

enum class GameView : int {
  Start = 0,   // the hub; argument: the score just earned (0 when none)
  Stage1 = 1,  // resume a life; argument: its save slot
  Stage2 = 2,  // a new life; argument: [save slot, story id, birth id]
};

// The argument of GameControl::ChangeView: an int or a list of ints, as the view needs.
using ViewArgs = std::variant<int, std::vector<int>>;

}  // namespace tess
