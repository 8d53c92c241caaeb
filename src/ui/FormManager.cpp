/*
 * Tracks panels by pointer in two independent sets, one for open panels and one for signed ones.
 * FormControl adds itself on Open, leaves on Close and calls Forget when destroyed, so neither set
 * keeps a pointer to a dead panel. Signing is done once per panel, and repeating it changes
 * nothing.
 */
#include "ui/FormManager.h"

#include <algorithm>
#include <memory>

namespace tess {

namespace {
std::unique_ptr<FormManager>& Slot() {
  static std::unique_ptr<FormManager> instance;
  return instance;
}
}  // namespace

FormManager& FormManager::Instance() {
  auto& slot = Slot();
  // Created on first use, and again after ResetInstance, which invalidates references obtained
  // earlier.
  if (!slot) slot = std::make_unique<FormManager>();
  return *slot;
}

void FormManager::ResetInstance() { Slot().reset(); }

void FormManager::Init() {
  _show_set.clear();
  _sign_set.clear();
}

void FormManager::FormSign(FormControl* control) {
  if (control != nullptr) _sign_set.insert(control);
}

void FormManager::FormOpen(FormControl* control) {
  if (control != nullptr) _show_set.insert(control);
}

void FormManager::FormClose(FormControl* control) { _show_set.erase(control); }

bool FormManager::CheckOpen() const {
  // A panel must be in both sets to count, so an open unsigned panel holds nothing up.
  return std::any_of(_show_set.begin(), _show_set.end(),
                     [this](const FormControl* c) { return _sign_set.contains(c); });
}

bool FormManager::IsOpen(const FormControl* control) const { return _show_set.contains(control); }

bool FormManager::IsSigned(const FormControl* control) const { return _sign_set.contains(control); }

void FormManager::Forget(FormControl* control) {
  _show_set.erase(control);
  _sign_set.erase(control);
}

}  // namespace tess
