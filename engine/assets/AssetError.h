#pragma once
#include <stdexcept>
#include <string>

#include "engine/assets/JsonInput.h"

namespace pw {

// A bad asset, scene or template file: names the file, the member and what is wrong.
class AssetError : public std::runtime_error {
  public:
    AssetError(const std::string& file, const std::string& member, const std::string& what)
        : std::runtime_error(file + (member.empty() ? "" : ": member " + quote(member)) + ": " +
                             what) {}
};

}  // namespace pw
