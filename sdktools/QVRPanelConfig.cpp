/*
 * Loads one panel configuration from its JSON resource and checks that its pictures have size
 * resources.
 */
#include "sdktools/QVRPanelConfig.h"

#include "engine/core/Runtime.h"

namespace pw {

QVRPanelConfig loadPanelConfig(const std::string& path, const ReadContext& at) {
    Runtime* rt = Runtime::current();
    auto file = rt ? rt->resources().findResource(path) : std::nullopt;
    // Also covers having no current Runtime; fail throws, so rt and file are set below.
    if (!file) at.fail("no panel configuration asset " + quote(path));
    ReadContext ctx;
    ctx.file = rt->resources().displayName(*file);
    QVRPanelConfig config;
    readRecord(config, Resources::readJson(*file), ctx);
    for (auto [member, sprite] :
         {std::pair{"close", &config.close}, std::pair{"panel", &config.panel}}) {
        ctx.member = member;
        // A configuration may leave a picture empty; only a named one is looked up.
        if (!sprite->empty() && !rt->resources().findResource("Sprites/" + sprite->name)) {
            ctx.fail("no sprite size resource " + quote("Sprites/" + sprite->name));
        }
    }
    return config;
}

}  // namespace pw
