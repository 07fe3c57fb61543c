/*
 * Keeps each secret in a file of its own, sealed under a key derived from a stored key file and
 * the machine's id. Write seals and stores; Read loads, decrypts and checks the tag before it
 * hands out the secret. A Cipher has to be used in order: the constructor takes nonce and name,
 * Apply the text, and one of the two finishing calls the tag. A failed cipher call throws
 * std::runtime_error, which Read and Write turn into a log line and an empty or false answer.
 */
#include "engine/system/CredentialStore.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/system/Digest.h"
#include "engine/system/Files.h"

namespace sprout::CredentialStore {
namespace {

// A stored secret is a nonce, the AES-256-GCM cipher text and its tag. The tag covers the name too.
constexpr size_t KeySize = 32;
constexpr size_t NonceSize = 12;
constexpr size_t TagSize = 16;
constexpr std::string_view MachineIdFile = "/etc/machine-id";

std::filesystem::path Folder() {
  return Application::Get().DataFolder() / "credentials";
}

std::filesystem::path FileOf(std::string_view name) {
  // The hash makes a valid file name of any credential name, slashes included, and cannot clash
  // with the file "key".
  return Folder() / Digest::Sha256Hex(name);
}

// The OpenSSL calls checked here return 1 for success; a true condition converts to 1 as well.
void Require(int result) {
  if (result != 1) throw std::runtime_error("the cipher failed");
}

const unsigned char* In(std::string_view bytes) {
  return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes) {
  return reinterpret_cast<unsigned char*>(bytes.data());
}

std::string RandomBytes(size_t count) {
  std::string bytes(count, '\0');
  Require(RAND_bytes(Out(bytes), int(count)));
  return bytes;
}

std::string LoadOrMakeKey() {
  const std::filesystem::path path = Folder() / "key";
  std::optional<std::string> stored = Files::Read(path);
  if (!stored || stored->size() != KeySize) {
    // A key of the wrong length is replaced, and secrets sealed under the former key will then
    // fail their tag check.
    if (stored) Files::SetAside(path);
    stored = RandomBytes(KeySize);
    Files::WriteAtomically(path, *stored, Files::Access::OwnerOnly);
  }
  // Both parts must stay the same for old secrets to open. Without a readable machine id the
  // stored bytes are hashed alone.
  return Digest::Sha256(*stored + Files::Read(MachineIdFile).value_or(""));
}

// One pass of the cipher over one secret.
class Cipher {
 public:
  // The values are those that EVP_CipherInit_ex expects as its last argument.
  enum Direction { Decrypt = 0, Encrypt = 1 };

  Cipher(Direction direction, std::string_view nonce, std::string_view name) {
    const std::string key = LoadOrMakeKey();
    Require(_context != nullptr);
    // No nonce length is set, because 12 bytes is the default for GCM.
    Require(EVP_CipherInit_ex(_context.get(), EVP_aes_256_gcm(), nullptr, In(key), In(nonce), direction));
    int size = 0;
    // With a null output the name is only authenticated, not encrypted, so a sealed file moved to
    // another credential's name does not open.
    Require(EVP_CipherUpdate(_context.get(), nullptr, &size, In(name), int(name.size())));
  }

  std::string Apply(std::string_view input) {
    // GCM adds no padding: the output is as long as the input.
    std::string output(input.size(), '\0');
    int size = 0;
    Require(EVP_CipherUpdate(_context.get(), Out(output), &size, In(input), int(input.size())));
    return output;
  }

  std::string FinishWithTag() {
    std::string tag(TagSize, '\0');
    Require(Finish());
    // When encrypting, the tag can be fetched only after the final call.
    Require(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_GET_TAG, TagSize, tag.data()));
    return tag;
  }

  bool FinishAgainst(std::string tag) {
    // When decrypting, the expected tag has to be set before the final call, which compares it.
    Require(EVP_CIPHER_CTX_ctrl(_context.get(), EVP_CTRL_GCM_SET_TAG, TagSize, tag.data()));
    return Finish();
  }

 private:
  bool Finish() {
    // GCM has no bytes left to write at the end; the call just needs somewhere to point.
    unsigned char rest[EVP_MAX_BLOCK_LENGTH];
    int size = 0;
    return EVP_CipherFinal_ex(_context.get(), rest, &size) == 1;
  }

  std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> _context{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

std::string Seal(std::string_view name, std::string_view secret) {
  const std::string nonce = RandomBytes(NonceSize);
  Cipher cipher(Cipher::Encrypt, nonce, name);
  const std::string encrypted = cipher.Apply(secret);
  // A secret of 5 bytes becomes 12 + 5 + 16 = 33. Apply has its own statement above, so it surely
  // runs before the tag is made.
  return nonce + encrypted + cipher.FinishWithTag();
}

std::optional<std::string> Unseal(std::string_view name, const std::string& sealed) {
  // Anything under 28 bytes cannot hold nonce and tag, and the subtractions below would wrap
  // around.
  if (sealed.size() < NonceSize + TagSize) return std::nullopt;
  const size_t tagStart = sealed.size() - TagSize;
  Cipher cipher(Cipher::Decrypt, sealed.substr(0, NonceSize), name);
  std::string secret = cipher.Apply(sealed.substr(NonceSize, tagStart - NonceSize));
  // The text is already decrypted here but unproven, so it is dropped when the tag does not match.
  if (!cipher.FinishAgainst(sealed.substr(tagStart))) return std::nullopt;
  return secret;
}

}  // namespace

std::optional<std::string> Read(std::string_view name) {
  try {
    const std::optional<std::string> sealed = Files::Read(FileOf(name));
    if (!sealed) return std::nullopt;
    if (std::optional<std::string> secret = Unseal(name, *sealed)) return secret;
    Log::Warning("The credential {} is damaged or from another machine, and is set aside", name);
    Files::SetAside(FileOf(name));
  } catch (const std::runtime_error& error) {
    // A cipher call that throws ends here with the file left in place, unlike a tag that does not
    // match.
    Log::Warning("The credential {} cannot be read: {}", name, error.what());
  }
  return std::nullopt;
}

bool Write(std::string_view name, std::string_view secret) {
  try {
    Files::WriteAtomically(FileOf(name), Seal(name, secret), Files::Access::OwnerOnly);
    return true;
  } catch (const std::runtime_error& error) {
    Log::Error("The credential {} was not saved: {}", name, error.what());
    return false;
  }
}

bool Remove(std::string_view name) {
  try {
    Files::Remove(FileOf(name));
    return true;
  } catch (const FileError& error) {
    Log::Error("The credential {} was not removed: {}", name, error.what());
    return false;
  }
}

}  // namespace sprout::CredentialStore
