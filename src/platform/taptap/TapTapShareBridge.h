#pragma once

#include <filesystem>
#include <functional>
#include <optional>

#include "engine/flow/Task.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "platform/taptap/TapTapService.h"

namespace sprout {

// The share's result code, as the service reports it.
using ShareResultCallback = std::function<void(int resultCode)>;

// The persistent object on which screenshot shares run, one frame after their request.
class TapTapShareRunner : public Component {
 public:
  static constexpr std::string_view NodeName = "[TapTapShareRunner]";

  Task<> CaptureAndShare(std::optional<TapTapShareRequest> request, ShareResultCallback callback);

  FIELDS_DERIVED(TapTapShareRunner, Component)
};

// Builds a share, hands its pictures over and takes the screenshot.
class TapTapShareBridge {
 public:
  static constexpr std::string_view FileProviderAuthoritySuffix = ".taptap.share.fileprovider";
  static constexpr std::string_view ShareCacheFolderName = "TapTapShare";

  // Read from the service each time.
  static int SUCCESS();
  static int ERROR_NOT_INSTALL();
  static int ERROR_NOT_SUPPORTED();

  // Whether the service's share classes are there. Asks anew each time.
  static bool IsAvailable();
  static bool CheckTapTapInstall();
  static bool CheckTapTapSupportShare();
  // True only when the share reported SUCCESS. A missing request is refused.
  static bool Share(const std::optional<TapTapShareRequest>& request, const ShareResultCallback& callback);
  // Captures the screen once this frame is drawn, puts the picture first and shares. Always true.
  static bool ShareCurrentScreen(std::optional<TapTapShareRequest> request, ShareResultCallback callback);
  static std::string GetResultMessage(int resultCode);
  static bool IsSupportedPlatform() { return true; }

  // The screen, as drawn at the end of a frame, as a PNG in the cache. Nothing on failure.
  static std::optional<std::filesystem::path> CaptureCurrentScreenToFile(const Picture& screen);
  static std::vector<std::string> CreateImageUriList(const std::vector<std::string>& imagePaths);
};

}  // namespace sprout
