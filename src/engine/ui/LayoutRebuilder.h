#pragma once
// Runs the layout of groups and fitters: widths first (children before parents, then parents
// place children), then heights, so a wrapped text's height follows its width. Layouts are rebuilt
// in the frame's layout step when marked dirty, or at once on request.

#include "engine/GameObject.h"

namespace engine::ui {

class LayoutGroup;

class LayoutRebuilder {
 public:
  // Marks the outermost layout this object takes part in for this frame's layout step.
  static void MarkLayoutForRebuild(GameObject& object);
  // Lays out object's subtree now (object's own fitter and groups included).
  static void ForceRebuildLayoutImmediate(GameObject& object);
  static void ForceRebuildLayoutImmediate(const Ref<GameObject>& object) {
    if (object) ForceRebuildLayoutImmediate(*object);
  }

  // Groups watched for a change of their own size (a stretched parent that was resized).
  static void Register(LayoutGroup* group);
  static void Unregister(LayoutGroup* group);
  // The frame's layout step.
  static void RunPending();
};

}  // namespace engine::ui
