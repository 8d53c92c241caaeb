#pragma once
// DecimalText: conversion of a decimal number text ("-12.5e3") to a double or float, shared by
// the JSON reader and the typed parsers so both treat range alike.

#include <string_view>

namespace tess {

class DecimalText {
 public:
  // The whole text must convert; a magnitude too small for the type gives a signed zero, one too
  // large does not convert. Returns false, with out left 0, when the text does not convert.
  static bool Read(std::string_view text, double& out);
  static bool Read(std::string_view text, float& out);
};

}  // namespace tess
