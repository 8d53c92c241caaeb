#pragma once
// The list services of the maker's server (credits, links, recommended games): Init clears the
// list and asks the server for it; Call shows the rows there are in the service's form, and the
// service completes when that form is closed.

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "services/ListForms.h"
#include "services/ServForm.h"

namespace tess {

template <class Base, class Row>
class ListServHandler : public Base {
 public:
  void Call() override {
    form_ = ServForm::Open(FormName());
    if (form_.Get() == nullptr) {
      this->Back();
      return;
    }
    ListForms::Show(*form_.Get(), datas_, [this] { CloseForm(); });
  }
  // The close action of the form.
  void CloseForm() {
    ServForm::Close(form_);
    this->Back();
  }
  const std::vector<Row>& datas() const { return datas_; }
  std::vector<Row>& datas() { return datas_; }
  engine::GameObject* form() const { return form_.Get(); }

 protected:
  virtual const char* FormName() const = 0;
  // Takes "url" and starts the request of query(url); false (not completed) when it is missing.
  template <class Query>
  void Start(const Record& args, Query query) {
    datas_.clear();
    const auto url = this->RequireArg(args, "url");
    if (!url) return;
    this->url_ = *url;
    this->Get(query(this->url_));
  }

  std::vector<Row> datas_;
  engine::Ref<engine::GameObject> form_;
};

}  // namespace tess
