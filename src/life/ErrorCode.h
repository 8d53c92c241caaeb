#pragma once
// Outcome of account operations that can be refused.

namespace tess::data {

enum class ErrorCode {
  Success = 0,
  ConfigError = 1,  // no such configuration row
  CoinError = 2,    // not enough coins
};

}  // namespace tess::data
