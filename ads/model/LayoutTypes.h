/*
 * Defines three small sets of layout choices and, through EnumNames specialisations, the text name
 * of each value. The enums don't refer to one another; each stands with its own name table, and a
 * new enumerator needs a pair in that table as well.
 */
#pragma once
#include <utility>

#include "engine/assets/FieldCodec.h"

namespace pw {

// Layout values the ad data carries for the host side; the SDK itself does not act on them.

enum class AlignAdType {
    // Top positions take 0 to 2 and bottom ones 3 to 5, each in the order left, right, centre.
    TOP_LEFT = 0,
    TOP_RIGHT = 1,
    TOP_CENTER = 2,
    BOTTOM_LEFT = 3,
    BOTTOM_RIGHT = 4,
    BOTTOM_CENTER = 5,
};

enum class BannerType { NORMAL = 0, NATIVE = 1 };

enum class EditorAdType { BANNER = 0, NATIVEBANNER = 1, NATIVEPATCH = 2 };

template <>
struct EnumNames<AlignAdType> {
    using E = AlignAdType;
    static constexpr std::pair<E, const char*> values[] = {
        {E::TOP_LEFT, "TOP_LEFT"},         {E::TOP_RIGHT, "TOP_RIGHT"},
        {E::TOP_CENTER, "TOP_CENTER"},     {E::BOTTOM_LEFT, "BOTTOM_LEFT"},
        {E::BOTTOM_RIGHT, "BOTTOM_RIGHT"}, {E::BOTTOM_CENTER, "BOTTOM_CENTER"},
    };
};

template <>
struct EnumNames<BannerType> {
    static constexpr std::pair<BannerType, const char*> values[] = {
        {BannerType::NORMAL, "NORMAL"},
        {BannerType::NATIVE, "NATIVE"},
    };
};

template <>
struct EnumNames<EditorAdType> {
    static constexpr std::pair<EditorAdType, const char*> values[] = {
        {EditorAdType::BANNER, "BANNER"},
        {EditorAdType::NATIVEBANNER, "NATIVEBANNER"},
        {EditorAdType::NATIVEPATCH, "NATIVEPATCH"},
    };
};

}  // namespace pw
