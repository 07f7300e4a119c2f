#pragma once
#include <stdexcept>
#include <string>

namespace pw {

// A bad asset, scene or template file: names the file, the member and what is wrong.
class AssetError : public std::runtime_error {
  public:
    AssetError(const std::string& file, const std::string& member, const std::string& what)
        : std::runtime_error(file + (member.empty() ? "" : ": member '" + member + "'") + ": " +
                             what) {}
};

}  // namespace pw
