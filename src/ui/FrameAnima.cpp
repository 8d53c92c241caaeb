/*
 * Steps through ShowSprites on a timer that runs only while the image's object is active in the
 * hierarchy. Update adds up frame time and calls HandleImage, which moves the index, wraps it or
 * calls Hide. With randomShow filled, Awake starts in the hidden state, and each Hide books the
 * Show that begins again at picture 0.
 */
#include "ui/FrameAnima.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Actions.h"
#include "foundation/CommonTool.h"

namespace tess {

ENGINE_COMPONENT(FrameAnima);
ENGINE_ACTION(FrameAnima, Show);
ENGINE_ACTION(FrameAnima, Hide);

namespace {
// [from, to) of a two-entry range; a short list counts what it has.
int RollRange(const std::vector<int>& range) {
  if (range.empty()) return 0;
  if (range.size() == 1) return range[0];
  return CommonTool::Random(range[0], range[1]);
}
}  // namespace

void FrameAnima::Fields(engine::FieldList<FrameAnima>& f) {
  f.Add("LoopFlag", &FrameAnima::LoopFlag);
  f.Add("FrameTime", &FrameAnima::FrameTime);
  f.Add("ShowImage", &FrameAnima::ShowImage);
  f.Add("ShowSprites", &FrameAnima::ShowSprites);
  f.Add("randomTime", &FrameAnima::randomTime);
  f.Add("randomShow", &FrameAnima::randomShow);
}

engine::GameObject* FrameAnima::ImageObject() const {
  auto* image = ShowImage.Get();
  return image ? &image->gameObject() : nullptr;
}

void FrameAnima::Awake() {
  if (!randomShow.empty()) Hide();
}

void FrameAnima::Hide() {
  if (auto* object = ImageObject()) object->SetActive(false);
  if (randomShow.empty()) return;
  const int wait = RollRange(randomTime);
  showNumber = RollRange(randomShow);
  // A delayed call goes on while this object is hidden.
  Invoke("Show", static_cast<float>(wait), [this] { Show(); });
}

void FrameAnima::Show() {
  if (auto* object = ImageObject()) object->SetActive(true);
  show_index = 0;
  now_time = 0;
  HandleImage(false);
}

void FrameAnima::Update() {
  const auto* object = ImageObject();
  if (object == nullptr || !object->activeInHierarchy()) return;
  now_time += engine::Time::deltaTime();
  // At most one picture passes per update, and time left over is dropped: with FrameTime 0.1 and
  // frames of 0.04 s the sum goes 0.04, 0.08, 0.12, so the picture changes on every third frame.
  if (FrameTime < now_time) {
    now_time = 0;
    HandleImage(true);
  }
}

void FrameAnima::HandleImage(bool next) {
  if (next) show_index += 1;
  const int count = static_cast<int>(ShowSprites.size());
  if (show_index >= count && LoopFlag) {
    show_index = 0;
    dicShowNumber += 1;
    if (!randomShow.empty() && showNumber < dicShowNumber) Hide();
  }
  // The index is past the end here when LoopFlag is off or ShowSprites is empty. Three pictures
  // without looping give 0, 1, 2, and then 3 goes to Hide.
  if (show_index < count) {
    if (auto* image = ShowImage.Get()) image->SetSprite(ShowSprites[static_cast<std::size_t>(show_index)]);
  } else {
    Hide();
  }
}

}  // namespace tess
