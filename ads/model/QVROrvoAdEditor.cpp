/*
 * Builds the ad switches in two layers: the editor asset is read into a default record, then the
 * overrides are read into the same record.
 */
#include "ads/model/QVROrvoAdEditor.h"

#include "engine/assets/AssetError.h"

namespace pw {

QVROrvoAdEditor loadAdEditor(const Resources& resources, const Json& overrides,
                             const std::string& overridesSource) {
    auto file = resources.findResource(QVROrvoAdEditor::kResource);
    if (!file) {
        throw AssetError(std::string("resources/") + QVROrvoAdEditor::kResource + ".json", "",
                         "missing");
    }
    QVROrvoAdEditor editor;
    ReadContext ctx;
    ctx.file = resources.displayName(*file);
    readRecord(editor, Resources::readJson(*file), ctx);
    // A context of its own makes errors in the overrides name their source, not the asset file.
    ReadContext overrideCtx;
    overrideCtx.file = overridesSource;
    // Must come second, so that an override wins over the asset's value.
    readRecord(editor, overrides, overrideCtx);
    return editor;
}

}  // namespace pw
