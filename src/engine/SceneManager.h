#pragma once
// Scenes are built from the layout resource "Scene/<name>". One scene is loaded at a time;
// loading another destroys the current scene's objects (OnDestroy), keeps the objects marked
// with DontDestroyOnLoad and builds the new scene (Awake and OnEnable during the build, Start at
// the next frame).

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class SceneManager {
 public:
  struct AsyncLoad {
    std::string scene;
    bool isDone = false;
  };

  // Loads at once; false (with a log line) when the scene's layout is missing or broken, in
  // which case the current scene stays.
  static bool LoadScene(std::string_view name);
  // Loads at the start of the next frame.
  static std::shared_ptr<const AsyncLoad> LoadSceneAsync(std::string_view name);
  // The loaded scene's name, "" before the first load.
  static const std::string& ActiveSceneName();
  // Keeps the object's root alive across scene loads.
  static void DontDestroyOnLoad(GameObject* object);
  // The loaded scene's roots, then the kept roots.
  static std::vector<GameObject*> RootObjects();
};

}  // namespace engine
