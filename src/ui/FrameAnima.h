#pragma once
// A frame animation on an image: pictures in turn every FrameTime seconds, once or looping.
// With randomShow set it plays a random number of loops, hides for a random time, and again.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"

namespace tess {

class FrameAnima : public engine::Component {
 public:
  bool LoopFlag = false;
  float FrameTime = 0.1f;
  engine::Ref<engine::ui::Image> ShowImage;
  std::vector<std::string> ShowSprites;  // sprite paths
  std::vector<int> randomTime;           // [from, to) hidden seconds
  std::vector<int> randomShow;           // [from, to) loops to show; empty: a plain animation

  void Hide();
  void Show();
  void HandleImage(bool next);

  int ShowIndex() const { return show_index; }
  int Loops() const { return dicShowNumber; }

  static void Fields(engine::FieldList<FrameAnima>& f);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::GameObject* ImageObject() const;

  int show_index = 0;
  float now_time = 0;
  int dicShowNumber = 0;
  int showNumber = 0;
};

}  // namespace tess
