/*
 * Turns JSON assets into ad configuration objects whose concrete class is chosen by the "class"
 * member. Reading one object looks that name up in a table of makers, and the chosen maker fills
 * the fields. Loading a folder reads each file this way, then runs a load step that shares one set
 * of identity hashes.
 */
#include "ads/model/AdDataReader.h"

#include <utility>

#include "ads/model/ChannelData.h"
#include "engine/assets/AssetError.h"

namespace pw {

namespace {

template <class T>
std::unique_ptr<AdData> make(const Json& j, ReadContext& ctx) {
    auto data = std::make_unique<T>();
    readRecord(*data, j, ctx, {"class"});
    return data;
}

using Maker = std::unique_ptr<AdData> (*)(const Json&, ReadContext&);

constexpr std::pair<const char*, Maker> kClasses[] = {
    {"AdData", make<AdData>},       {"OPPOData", make<OPPOData>},
    {"VIVOData", make<VIVOData>},   {"XMData", make<XMData>},
    {"HWData", make<HWData>},       {"TOPONData", make<TOPONData>},
    {"P_233Data", make<P_233Data>}, {"P_4399Data", make<P_4399Data>},
};

}  // namespace

std::unique_ptr<AdData> readAdData(const Json& j, ReadContext& ctx) {
    if (!j.is_object()) ctx.fail("expected an object");
    ctx.member = "class";
    auto it = j.find("class");
    // The checks rely on fail never returning, since the next line dereferences the iterator.
    if (it == j.end()) ctx.fail("missing (\"AdData\" or a channel data class)");
    if (!it->is_string()) ctx.fail("expected a string");
    const auto& name = it->get_ref<const std::string&>();
    for (auto& [className, maker] : kClasses) {
        if (name == className) return maker(j, ctx);
    }
    ctx.fail("unknown class " + quote(name));
}

std::vector<std::unique_ptr<AdData>> loadAdDataFolder(const Resources& resources,
                                                      const std::string& folder,
                                                      IdentityHashes& hashes) {
    std::vector<std::unique_ptr<AdData>> assets;
    for (const std::string& path : resources.listFolder(folder)) {
        auto file = resources.findResource(path);
        if (!file) throw AssetError(path, "", "cannot be read as a resource");
        ReadContext ctx;
        ctx.file = resources.displayName(*file);
        assets.push_back(readAdData(Resources::readJson(*file), ctx));
    }
    // Every param is reserved before the first onLoaded runs, so even the first asset's hook works
    // with hashes that know the last asset's param. Merging the two loops would make the result
    // depend on file order.
    for (const auto& asset : assets) hashes.reserve(asset->param);
    for (const auto& asset : assets) asset->onLoaded(hashes);
    return assets;
}

}  // namespace pw
