#pragma once
// Background music of scene "main", in the order of the layout's tracks. The player's sound
// switches and the effects attach here as they are built.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"

namespace tess {

enum class PlayType : int { None = 0, Order = 1, Repeat = 2, Random = 3 };

class SoundControl : public engine::Component {
 public:
  static SoundControl* Instance() { return _instance; }

  std::vector<std::string> MusicAssets;  // track resources in play order, set in the layout

  // The next track in order (the first one the first time), wrapping after the last.
  void OrderMusic();
  // The effect clip "Sound/" + name; "" plays nothing.
  void PlayEffect(const std::string& name);
  int MusicIndex() const { return _music_index; }
  PlayType Type() const { return _play_type; }

  static void Fields(engine::FieldList<SoundControl>& f);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static SoundControl* _instance;
  int _music_index = -1;
  PlayType _play_type = PlayType::None;
};

}  // namespace tess
