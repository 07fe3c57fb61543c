/*
 * Delivers a picture from the first source that has it: this loader's last result, the disk cache,
 * then the web. LoadTexture picks the source, and each route ends in OnLoadTexture, which
 * remembers the result and calls back. A request counter and a cancel flag keep unwanted results
 * from being delivered.
 */
#include "framework/http/WebImgLoader.h"

#include "engine/system/Files.h"
#include "framework/http/NougatHttpClient.h"
#include "framework/saves/SaveManager.h"

namespace sprout {
namespace {

constexpr std::string_view cacheName = "{0}.png";
constexpr int TimeOutSeconds = 3;

// Hashing turns an address with slashes or a query into plain digits that can serve as a file
// name.
std::string KeyOf(const std::string& url) {
  return std::to_string(TextHash(url));
}

std::string CacheEntryOf(const std::string& url) {
  return fmt::format(cacheName, KeyOf(url));
}

std::shared_ptr<Texture> Decode(std::string_view bytes, std::string* error = nullptr) {
  const std::optional<Picture> picture = Picture::Decode(bytes, error);
  return picture ? std::make_shared<Texture>(*picture) : nullptr;
}

// Null, too, for an entry that cannot be read or decoded.
std::shared_ptr<Texture> LoadLocalTexture(const std::string& url) {
  SaveControl<SaveData>& store = *SaveManager::Instance();
  const std::string entry = CacheEntryOf(url);
  if (!store.HasSave(SaveData::Cache, entry)) return nullptr;
  Log::Info("加载本地缓存图片: {}", url);
  // A FileError counts as a cache miss, so LoadTexture goes on to download the picture.
  try {
    const std::shared_ptr<std::string> bytes = store.QuickLoad<std::string>(SaveData::Cache, entry);
    return bytes ? Decode(*bytes) : nullptr;
  } catch (const FileError& error) {
    Log::Error("The picture cache cannot be read: {}", error.what());
    return nullptr;
  }
}

void SaveToCache(const std::string& url, const std::string& bytes) {
  try {
    SaveManager::Instance()->Save(SaveData::Cache, bytes, CacheEntryOf(url));
  } catch (const FileError& error) {
    Log::Error("The picture cache cannot be written: {}", error.what());
  }
}

std::shared_ptr<Texture> AcceptDownload(const std::string& url, const HttpResponse& response, bool isCache) {
  // The exchange can be read here only because this runs inside the completion callback.
  const FetchReply& reply = response.WebRequest->Reply;
  std::string error = reply.Error;
  std::shared_ptr<Texture> texture = reply.Succeeded() ? Decode(response.Content.Data, &error) : nullptr;
  if (!texture) Log::Info("Failed to load image: {}, {}", url, error);
  // Stores the downloaded bytes unchanged, and only once they have decoded, so an error page never
  // enters the cache.
  if (texture && isCache) SaveToCache(url, response.Content.Data);
  return texture;
}

}  // namespace

std::shared_ptr<WebImgLoader> WebImgLoader::LoadWebImg(const std::string& url, TextureCallback callback, bool isCache) {
  auto loader = std::make_shared<WebImgLoader>();
  loader->LoadTexture(url, std::move(callback), isCache);
  return loader;
}

WebImgLoader& WebImgLoader::LoadTexture(const std::string& url, TextureCallback callback, bool isCache) {
  const std::string key = KeyOf(url);
  _callback = std::move(callback);
  _isCancel = false;
  // Counted before a source is chosen, so an older download is outdated even when this call is
  // answered at once.
  ++_latestRequest;
  if (loadToken == key) {
    OnLoadTexture(loadTexture, key);
  } else if (std::shared_ptr<Texture> cached = LoadLocalTexture(url)) {
    OnLoadTexture(std::move(cached), key);
  } else {
    LoadNetWorkTexture(url, isCache);
  }
  return *this;
}

// Stops delivery, not the download, which may still fill the cache. The next LoadTexture lifts the
// cancellation.
void WebImgLoader::Cancel() {
  _callback = nullptr;
  _isCancel = true;
}

// The callback holds the loader twice: `pin` keeps a shared loader alive, and is null for one not
// held by std::shared_ptr; `loader` then tells whether that one still exists.
void WebImgLoader::LoadNetWorkTexture(const std::string& url, bool isCache) {
  Log::Info("加载网络图片: {}", url);
  // A download that is no longer wanted still fills the cache.
  const auto onComplete = [loader = Ref<WebImgLoader>(this), pin = weak_from_this().lock(), request = _latestRequest,
                           url, isCache](const HttpResponse& response) {
    std::shared_ptr<Texture> texture = AcceptDownload(url, response, isCache);
    // If request 2 starts while 1 is under way, the reply to 1 finds a count of 2 and is not
    // delivered.
    if (loader && loader->_latestRequest == request) loader->OnLoadTexture(std::move(texture), KeyOf(url));
  };
  // The request has no fields, so the picture's address gains no query.
  HttpClient::Instance()->QuickHttpSend(url, HttpRequestData(HttpRequestType::GET), onComplete,
                                        std::make_shared<MsgChannelBytes>(), TimeOutSeconds);
}

void WebImgLoader::OnLoadTexture(std::shared_ptr<Texture> texture, std::string key) {
  // Returning before anything is stored means a cancelled result is not remembered as the last
  // one.
  if (_isCancel) return;
  loadToken = std::move(key);
  loadTexture = std::move(texture);
  _callback(loadTexture);
}

}  // namespace sprout
