/*
 * Switches the view's object on or off only when its state differs, while the OnShow and OnHide
 * hooks run regardless.
 */
#include "ui/ViewControl.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"

namespace tess {

ENGINE_COMPONENT(ViewControl);

void ViewControl::Show() {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  OnShow();
}

void ViewControl::Hide() {
  if (gameObject().activeSelf()) gameObject().SetActive(false);
  OnHide();
}

bool ViewControl::IsShow() const { return gameObject().activeSelf(); }

}  // namespace tess
