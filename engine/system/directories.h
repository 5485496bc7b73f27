#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ResourceMemo;

/// A directory that the game reads files from or writes them to by relative name.
class Directory {
 public:
  /// With a memo, what is found in the directory is remembered: for resources that do not
  /// change while the program runs.
  explicit Directory(std::string root, std::shared_ptr<ResourceMemo> memo = nullptr)
      : m_root(std::move(root)), m_memo(std::move(memo)) {}

  const std::string& root() const { return m_root; }
  /// The memo of the directory's files, or null.
  ResourceMemo* memo() const { return m_memo.get(); }
  /// The full path of a relative name.
  std::string path(const std::string& name) const;
  bool exists(const std::string& name) const;
  /// The file's lines without their line ends; nothing when it cannot be read.
  std::optional<std::vector<std::string>> readLines(const std::string& name) const;

 private:
  std::string m_root;
  std::shared_ptr<ResourceMemo> m_memo;
};

/// True when `path` stays inside the directory it is relative to: not absolute, no ".." segment,
/// no backslash, no NUL. Names from files, configuration and callers pass through this.
bool isSafeRelativePath(std::string_view path);

/// Where the resources and the documents are, from (strongest first) a command-line flag,
/// an environment variable, then the default place.
struct DirectoryChoice {
  std::string resources;  ///< --resources DIR, ZUMBO_RESOURCES, else assets/ next to the program
                          ///< or share/zumbo/assets in its install prefix
  std::string documents;  ///< --documents DIR, ZUMBO_DOCUMENTS, else SDL's preference path
  bool documentsByDefault = false;  ///< the preference path: neither flag nor variable named one
  /// What named the resources ("--resources", "ZUMBO_RESOURCES"), "" for the default place.
  std::string resourcesNamedBy;
  /// The places looked in for the resources, for a message when they are not there.
  std::vector<std::string> resourcesLookedIn;
};

/// Reads the flags from argv; `organisation` and `application` name the preference path.
DirectoryChoice chooseDirectories(int argc, char** argv, const std::string& organisation,
                                  const std::string& application);
/// The resources alone, chosen the same way from a program's arguments (tools that save nothing).
std::string chooseResources(const std::vector<std::string>& args);

}  // namespace engine
