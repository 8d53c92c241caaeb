/*
 * Puts a service's form on screen by instantiating its template under the canvas, and takes it
 * down again through the caller's reference.
 */
#include "services/ServForm.h"

#include <string>

#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "services/LogTool.h"

namespace tess {

engine::GameObject* ServForm::Open(std::string_view name) {
  engine::GameObject* canvas = engine::GameObject::Find("Canvas");
  if (canvas == nullptr) {
    LogTool::Error("没有找到Canvas");
    return nullptr;
  }
  const std::string path = "Prefab/" + std::string(name);
  if (!engine::Resources::Exists(path)) {
    LogTool::Error("没有找到表单: " + path);
    return nullptr;
  }
  engine::GameObject* form = engine::GameObject::Instantiate(path, canvas);
  if (form == nullptr) return nullptr;
  engine::RectTransform& rect = form->transform();
  // Clears whatever offset and scale the template was saved with, so the form lines up with the
  // canvas.
  rect.SetLocalPosition({0, 0});
  rect.SetSizeDelta({0, 0});
  rect.SetLocalScale({1, 1});
  return form;
}

// The reference is cleared even when the object is already gone, so a second Close changes
// nothing.
void ServForm::Close(engine::Ref<engine::GameObject>& form) {
  if (engine::GameObject* shown = form.Get()) {
    shown->SetActive(false);
    engine::GameObject::Destroy(shown);
  }
  form = nullptr;
}

}  // namespace tess
