#pragma once
#include <memory>
#include <string>
#include <vector>

#include "ads/model/AdData.h"
#include "ads/model/IdentityHashes.h"
#include "engine/assets/Resources.h"

namespace pw {

// Reads one ad data asset: its member "class" names the class ("AdData" or a channel data class),
// the other members are that class's fields. Bad data throws AssetError naming the member. The
// load step is not run.
std::unique_ptr<AdData> readAdData(const Json& j, ReadContext& ctx);

// Loads every ad data asset of a resource folder in byte order of their file names, then runs
// each asset's load step in that order. Authored slot numbers of the folder are reserved first,
// so a number issued here differs from every slot number the folder authors.
std::vector<std::unique_ptr<AdData>> loadAdDataFolder(const Resources& resources,
                                                      const std::string& folder,
                                                      IdentityHashes& hashes);

}  // namespace pw
