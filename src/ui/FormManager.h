#pragma once
// Which panels are open and which of them are signed. The event queue asks CheckOpen before each
// event, so it waits while one of the stage's signed panels (popup, story, result) is open.
// "Open" means opened with Open and not yet closed with Close; Show and Hide leave the sets alone.

#include <tsl/ordered_set.h>

namespace tess {

class FormControl;

class FormManager {
 public:
  static FormManager& Instance();
  // Test seam: a fresh manager with two empty sets.
  static void ResetInstance();

  // Empties both sets (each entry into a life).
  void Init();
  void FormSign(FormControl* control);
  void FormOpen(FormControl* control);
  void FormClose(FormControl* control);
  // True while some signed panel is open.
  bool CheckOpen() const;

  bool IsOpen(const FormControl* control) const;
  bool IsSigned(const FormControl* control) const;
  // A panel being destroyed leaves both sets.
  void Forget(FormControl* control);

 private:
  tsl::ordered_set<const FormControl*> _show_set;
  tsl::ordered_set<const FormControl*> _sign_set;
};

}  // namespace tess
