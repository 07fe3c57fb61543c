#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/render/Texture.h"

namespace sprout {

// Fetches the picture for one slot, such as an avatar, from the web or from the cache on disk. Only the latest request
// is delivered. A loader held by std::shared_ptr keeps itself alive until its download ends.
class WebImgLoader : public Object {
 public:
  // Receives null when there is no picture to be had.
  using TextureCallback = Callback<std::shared_ptr<Texture>>;

  static std::shared_ptr<WebImgLoader> LoadWebImg(const std::string& url, TextureCallback callback,
                                                  bool isCache = true);

  // A cached picture, or this loader's last result for the same address (even a failure), comes inside the call.
  // `isCache` says whether a download is written to the cache, which is read in any case.
  WebImgLoader& LoadTexture(const std::string& url, TextureCallback callback, bool isCache = true);
  void Cancel();

 private:
  void LoadNetWorkTexture(const std::string& url, bool isCache);
  void OnLoadTexture(std::shared_ptr<Texture> texture, std::string key);

  TextureCallback _callback;
  bool _isCancel = false;
  int _latestRequest = 0;
  // The key of what was delivered last, and that itself.
  std::string loadToken;
  std::shared_ptr<Texture> loadTexture;
};

}  // namespace sprout
