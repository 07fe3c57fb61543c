#include "platform/taptap/TapTapShareBridge.h"

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/host/Application.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"

namespace sprout {
namespace {

struct ShareRunner {
  Ref<TapTapShareRunner> Runner;
};

int ResultConstant(std::string_view name, int fallback) {
  try {
    return TapTapService::Get().ShareResultConstant(name).value_or(fallback);
  } catch (const std::exception&) {
    return fallback;
  }
}

bool IsValid(const std::optional<TapTapShareRequest>& request) {
  if (!request) {
    Log::Warning("TapTap 分享失败：request 为空");
    return false;
  }
  if (!request->Title.empty()) return true;
  if (request->Contents.empty() && request->ImagePaths.empty()) {
    Log::Warning("TapTap 分享失败：标题、内容、图片至少要有一项");
    return false;
  }
  return true;
}

}  // namespace

int TapTapShareBridge::SUCCESS() {
  return ResultConstant("SUCCESS", 0);
}

int TapTapShareBridge::ERROR_NOT_INSTALL() {
  return ResultConstant("ERROR_NOT_INSTALL", -1);
}

int TapTapShareBridge::ERROR_NOT_SUPPORTED() {
  return ResultConstant("ERROR_NOT_SUPPORTED", -2);
}

bool TapTapShareBridge::IsAvailable() {
  try {
    TapTapService::Get().FindShareClasses();
    return true;
  } catch (const std::exception& error) {
    Log::Warning("TapTap 分享 Java 类未找到：{}", error.what());
    return false;
  }
}

bool TapTapShareBridge::CheckTapTapInstall() {
  if (!IsAvailable()) return false;
  try {
    return TapTapService::Get().IsClientInstalled();
  } catch (const std::exception& error) {
    Log::Warning("TapTap 安装状态检查失败：{}", error.what());
    return false;
  }
}

bool TapTapShareBridge::CheckTapTapSupportShare() {
  if (!IsAvailable()) return false;
  try {
    return TapTapService::Get().SupportsShare();
  } catch (const std::exception& error) {
    Log::Warning("TapTap 分享支持状态检查失败：{}", error.what());
    return false;
  }
}

std::string TapTapShareBridge::GetResultMessage(int resultCode) {
  if (resultCode == SUCCESS()) return "分享成功";
  if (resultCode == ERROR_NOT_INSTALL()) return "未安装 TapTap 客户端";
  if (resultCode == ERROR_NOT_SUPPORTED()) return "当前 TapTap 客户端版本不支持分享";
  return fmt::format("未知分享结果：{}", resultCode);
}

std::vector<std::string> TapTapShareBridge::CreateImageUriList(const std::vector<std::string>& imagePaths) {
  std::vector<std::string> uris;
  try {
    for (const std::string& path : imagePaths) {
      if (path.empty() || !Files::IsFile(path)) continue;
      uris.push_back(TapTapService::Get().ContentUriFor(path));
    }
  } catch (const std::exception& error) {
    Log::Error("TapTap 分享图片 Uri 构建失败：{}", error.what());
  }
  return uris;
}

bool TapTapShareBridge::Share(const std::optional<TapTapShareRequest>& request, const ShareResultCallback& callback) {
  const auto answer = [&](int code) {
    if (callback) callback(code);
  };
  if (!IsAvailable()) {
    Log::Warning("TapTap 分享不可用：当前 Android 分享运行环境未就绪");
    answer(ERROR_NOT_SUPPORTED());
    return false;
  }
  if (!IsValid(request)) {
    answer(ERROR_NOT_SUPPORTED());
    return false;
  }
  int code = 0;
  try {
    TapTapShareContent content{.Title = request->Title,
                               .Contents = request->Contents,
                               .HashtagIds = request->HashtagIds,
                               .GroupLabelId = request->GroupLabelId,
                               .FailUrl = request->FailUrl,
                               .FooterImages = CreateImageUriList(request->ImagePaths)};
    code = TapTapService::Get().Share(content);
    Log::Info("TapTap 分享完成，resultCode = {0} , message = {1}", code, GetResultMessage(code));
  } catch (const std::exception& error) {
    Log::Error("TapTap 分享执行失败：{0}", error.what());
    answer(ERROR_NOT_SUPPORTED());
    return false;
  }
  answer(code);
  return code == SUCCESS();
}

bool TapTapShareBridge::ShareCurrentScreen(std::optional<TapTapShareRequest> request, ShareResultCallback callback) {
  Ref<TapTapShareRunner>& runner = Singletons::Get<ShareRunner>().Runner;
  if (!runner) {
    const Ref<Node> node = Node::Create(std::string(TapTapShareRunner::NodeName));
    node->KeepAcrossScenes();
    runner = node->AddComponent<TapTapShareRunner>();
  }
  runner->CaptureAndShare(std::move(request), std::move(callback));
  return true;
}

Task<> TapTapShareRunner::CaptureAndShare(std::optional<TapTapShareRequest> request, ShareResultCallback callback) {
  std::optional<std::filesystem::path> file;
  try {
    const Picture screen = co_await Renderer::Get().CaptureAtEndOfFrame();
    file = TapTapShareBridge::CaptureCurrentScreenToFile(screen);
  } catch (const std::exception& error) {
    Log::Error("TapTap 截图生成失败：{0}", error.what());
  }
  if (!file) {
    if (callback) callback(TapTapShareBridge::ERROR_NOT_SUPPORTED());
    co_return;
  }
  TapTapShareRequest shared = request ? request->Clone() : TapTapShareRequest{};
  shared.ImagePaths.insert(shared.ImagePaths.begin(), file->string());
  TapTapShareBridge::Share(shared, callback);
}

std::optional<std::filesystem::path> TapTapShareBridge::CaptureCurrentScreenToFile(const Picture& screen) {
  try {
    const std::filesystem::path folder = Application::Get().CacheFolder() / ShareCacheFolderName;
    Files::MakeFolders(folder);
    const std::filesystem::path path =
        folder / fmt::format("tap_share_{}.png", Clock::Now().Format("yyyyMMdd_HHmmss_fff"));
    // The screen has no transparency: every pixel is written opaque.
    Picture opaque = screen;
    for (int y = 0; y < opaque.Height(); ++y) {
      for (int x = 0; x < opaque.Width(); ++x)
        opaque.At(x, y).a = 255;
    }
    Files::WriteAtomically(path, opaque.EncodePng());
    Log::Info("TapTap 截图分享已生成临时图片：{}", path.string());
    return path;
  } catch (const std::exception& error) {
    Log::Error("TapTap 截图生成失败：{0}", error.what());
    return std::nullopt;
  }
}

}  // namespace sprout
