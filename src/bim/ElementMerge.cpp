#include "bim/ElementMerge.h"

#include "model/FieldTable.h"

#include <algorithm>
#include <array>
#include <map>

namespace dvor {

namespace {

bool Fits(FieldId id, double value) {
    return InRange(id, Real6(value));
}

bool SameWindows(const TWindowData& a, const TWindowData& b) {
    return a.ShadingCoef == b.ShadingCoef && a.WindowU == b.WindowU &&
           a.GlassWidth == b.GlassWidth && a.GlassHeight == b.GlassHeight &&
           a.ShadeDistH == b.ShadeDistH && a.ShadeDistV == b.ShadeDistV &&
           a.ShadeDepthH == b.ShadeDepthH && a.ShadeDepthV == b.ShadeDepthV &&
           a.FrameWidthH == b.FrameWidthH && a.FrameWidthV == b.FrameWidthV;
}

bool Alike(const RoomElement& a, const RoomElement& b) {
    if (a.Kind != b.Kind) return false;
    if (!a.IsFacade())
        return a.Inner.WallU == b.Inner.WallU && a.Inner.TempBehind == b.Inner.TempBehind;
    const TWallData& x = a.Wall;
    const TWallData& y = b.Wall;
    if (a.Facade.Azimuth != b.Facade.Azimuth || a.Facade.Slope != b.Facade.Slope ||
        x.Thickness != y.Thickness || x.Absorptivity != y.Absorptivity || x.WallU != y.WallU)
        return false;
    const bool windows = a.Window.WindowCount != 0;
    if (windows != (b.Window.WindowCount != 0)) return false;
    return !windows || SameWindows(a.Window, b.Window);
}

// The fields Alike compares, the others zero: elements of one key are alike, and only they.
// Merging changes none of them.
using AlikeKey = std::array<double, 17>;

AlikeKey AlikeKeyOf(const RoomElement& e) {
    const auto value = [](double d) { return d == 0 ? 0.0 : d; };
    AlikeKey key{};
    key[0] = e.IsFacade() ? 1.0 : 2.0;
    if (!e.IsFacade()) {
        key[1] = value(e.Inner.WallU);
        key[2] = value(e.Inner.TempBehind);
        return key;
    }
    const TWallData& x = e.Wall;
    const TWindowData& w = e.Window;
    const bool windows = w.WindowCount != 0;
    key[1] = value(e.Facade.Azimuth);
    key[2] = value(e.Facade.Slope);
    key[3] = value(x.Thickness);
    key[4] = value(x.Absorptivity);
    key[5] = value(x.WallU);
    key[6] = windows ? 1.0 : 0.0;
    if (!windows) return key;
    const double fields[] = {w.ShadingCoef, w.WindowU,    w.GlassWidth,  w.GlassHeight,
                             w.ShadeDistH,  w.ShadeDistV, w.ShadeDepthH, w.ShadeDepthV,
                             w.FrameWidthH, w.FrameWidthV};
    for (std::size_t i = 0; i < std::size(fields); ++i)
        key[7 + i] = value(fields[i]);
    return key;
}

// The merged wall is as high as the higher, as wide as keeps the two areas; the windows add.
template <typename Wall>
bool MergeWalls(Wall& into, const Wall& from, FieldId width, FieldId height) {
    const double h = std::max<double>(into.WallHeight, from.WallHeight);
    const double area = into.WallWidth * into.WallHeight + from.WallWidth * from.WallHeight;
    const double w = h > 0 ? area / h : 0.0;
    if (!Fits(width, w) || !Fits(height, h)) return false;
    into.WallHeight = Real6(h);
    into.WallWidth = Real6(w);
    return true;
}

bool Merge(RoomElement& into, const RoomElement& from) {
    if (!into.IsFacade())
        return MergeWalls(into.Inner, from.Inner, FieldId::InnerWallWidth,
                          FieldId::InnerWallHeight);
    const int count = into.Window.WindowCount + from.Window.WindowCount;
    if (!Fits(FieldId::WindowCount, count)) return false;
    TWallData wall = into.Wall;
    if (!MergeWalls(wall, from.Wall, FieldId::WallWidth, FieldId::WallHeight)) return false;
    into.Wall = wall;
    into.Window.WindowCount = count;
    return true;
}

} // namespace

int MergeSmallAlike(std::vector<RoomElement>& elements) {
    // m2: an element smaller than this is a sliver of the model, not a wall of its own.
    constexpr double kSmall = 1.0;
    const auto area = [](const RoomElement& e) {
        return e.IsFacade() ? e.Wall.WallWidth * e.Wall.WallHeight
                            : e.Inner.WallWidth * e.Inner.WallHeight;
    };
    std::vector<RoomElement> kept;
    int count = 0;
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const RoomElement& e = elements[i];
        bool done = false;
        // The room's first element stays first; a small one merges into one kept before it,
        // else into the first alike one after it.
        if (i > 0 && area(e) < kSmall) {
            for (RoomElement& m : kept)
                if (Alike(m, e) && Merge(m, e)) {
                    done = true;
                    break;
                }
            for (std::size_t j = i + 1; !done && j < elements.size(); ++j)
                if (Alike(elements[j], e) && Merge(elements[j], e)) done = true;
        }
        if (done)
            ++count;
        else
            kept.push_back(e);
    }
    elements = std::move(kept);
    return count;
}

int MergeAlike(std::vector<RoomElement>& elements) {
    std::vector<RoomElement> merged;
    // Each element is tried against the alike ones alone, in the order they were kept.
    std::map<AlikeKey, std::vector<std::size_t>> alike;
    int count = 0;
    for (const RoomElement& e : elements) {
        std::vector<std::size_t>& group = alike[AlikeKeyOf(e)];
        bool done = false;
        for (const std::size_t m : group)
            if (Merge(merged[m], e)) {
                done = true;
                ++count;
                break;
            }
        if (!done) {
            group.push_back(merged.size());
            merged.push_back(e);
        }
    }
    elements = std::move(merged);
    return count;
}

} // namespace dvor
