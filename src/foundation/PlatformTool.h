#pragma once
// Build-time platform flags. There is no editor build here, so the "no editor" forms equal the
// plain ones.

namespace tess {

class PlatformTool {
 public:
  static constexpr bool IsEditor = false;
#if defined(__ANDROID__)
  static constexpr bool IsAndroid = true;
#else
  static constexpr bool IsAndroid = false;
#endif
#if defined(__APPLE__) && defined(TARGET_OS_IOS) && TARGET_OS_IOS
  static constexpr bool IsIOS = true;
#else
  static constexpr bool IsIOS = false;
#endif
  static constexpr bool IsPC = !IsAndroid && !IsIOS;
  static constexpr bool IsAndroidNoE = IsAndroid && !IsEditor;
  static constexpr bool IsIOSNoE = IsIOS && !IsEditor;
  static constexpr bool IsPCNoE = IsPC && !IsEditor;
};

}  // namespace tess
