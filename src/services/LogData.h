#pragma once
// The login ids of the device; all "" until the "log" service is called.

#include <string>
#include <utility>

namespace tess {

class LogData {
 public:
  const std::string& Name() const { return name_; }
  const std::string& Head() const { return head_; }
  const std::string& Token() const { return token_; }
  const std::string& UserID() const { return user_id_; }
  const std::string& OpenID() const { return open_id_; }
  const std::string& UnionID() const { return union_id_; }

  void Set(std::string name, std::string head, std::string token, std::string user_id,
           std::string open_id, std::string union_id) {
    name_ = std::move(name);
    head_ = std::move(head);
    token_ = std::move(token);
    user_id_ = std::move(user_id);
    open_id_ = std::move(open_id);
    union_id_ = std::move(union_id);
  }

 private:
  std::string name_;
  std::string head_;
  std::string token_;
  std::string user_id_;
  std::string open_id_;
  std::string union_id_;
};

}  // namespace tess
