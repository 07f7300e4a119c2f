#pragma once
#include <string>
#include <utility>

#include "engine/assets/FieldTable.h"
#include "engine/ui/Image.h"

namespace pw {

enum class QVRWordColor { BLACK = 0, WHITE = 1 };

template <>
struct EnumNames<QVRWordColor> {
    static constexpr std::pair<QVRWordColor, const char*> values[] = {
        {QVRWordColor::BLACK, "BLACK"}, {QVRWordColor::WHITE, "WHITE"}};
};

// How a notice panel looks on one channel: its text, pictures, text colour and the margins (in
// canvas units) that inset its text area.
struct QVRPanelConfig {
    std::string content;
    Sprite close;
    Sprite panel;
    int top = 0;
    int bottom = 0;
    int right = 0;
    int left = 0;
    QVRWordColor color = QVRWordColor::BLACK;

    static void fields(FieldTable<QVRPanelConfig>& t) {
        t.field("content", &QVRPanelConfig::content)
            .field("close", &QVRPanelConfig::close)
            .field("panel", &QVRPanelConfig::panel)
            .field("top", &QVRPanelConfig::top)
            .field("bottom", &QVRPanelConfig::bottom)
            .field("right", &QVRPanelConfig::right)
            .field("left", &QVRPanelConfig::left)
            .field("color", &QVRPanelConfig::color);
    }
};

// A configuration asset as a panel template names it: its resource path, read together with the
// template.
struct PanelConfigAsset {
    std::string path;
    QVRPanelConfig config;
};

// Reads the configuration asset at a resource path. Throws AssetError naming the asset file and
// member for a bad one, or `at` (the template's file and member) for a missing one.
QVRPanelConfig loadPanelConfig(const std::string& path, const ReadContext& at);

template <>
struct FieldCodec<PanelConfigAsset> {
    static void read(const Json& j, PanelConfigAsset& v, ReadContext& ctx) {
        FieldCodec<std::string>::read(j, v.path, ctx);
        v.config = loadPanelConfig(v.path, ctx);
    }
    static Json write(const PanelConfigAsset& v, WriteContext&) { return v.path; }
};

}  // namespace pw
