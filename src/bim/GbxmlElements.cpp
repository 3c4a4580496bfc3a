#include "bim/GbxmlElements.h"

#include "bim/GbxmlLayers.h"
#include "model/FieldTable.h"
#include "text/CodePage.h"
#include "text/ShortestNumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

namespace dvor {

namespace {

// The reason of a surface or an opening whose polygon cannot be read.
constexpr char kDegenerate[] = "vadna geometrie: mnohouhelnik o mene nez trech bodech";
// The reason of a shade passed over for a deeper one.
constexpr char kDeeperTaken[] = "vzato hlubsi stineni tehoz druhu";

// A shading coefficient is the solar heat gain coefficient over that of a clear 3 mm glass.
constexpr double kClearGlassShgc = 0.87;

// A value as it would be typed: the shortest decimal of its nearest Real6.
std::string Number(double value) {
    char buffer[kShortestRoom];
    return std::string(buffer, ShortestChars(buffer, Real6::Shortest(Real6(value))));
}

struct SurfaceGeometry {
    double azimuth = 0, slope = 0, width = 0, height = 0; // degrees, m
};

struct GeometryRead {
    std::optional<SurfaceGeometry> geometry;
    std::string fault;
};

std::string TooLarge(const SurfaceGeometry& g) {
    return "vetsi, nez pojmou pole steny (" + Number(g.width) + " x " + Number(g.height) + " m)";
}

double Turned(double azimuth, double by) {
    const double turned = std::fmod(azimuth + by, 360.0);
    return turned < 0 ? turned + 360.0 : turned;
}

// From the rectangle when it has its tilt and size, else all from the polygon: some exports
// give a rectangle with an azimuth alone that disagrees with the polygon.
GeometryRead GeometryOf(const GbxmlSurface& s, double cadAzimuth) {
    GeometryRead read;
    const GbxmlRectangle& r = s.rectangle;
    const std::optional<PolygonShape> shape = ShapeOf(s.polygon);
    SurfaceGeometry g;
    if (r.tilt && r.width && r.height) {
        g.slope = *r.tilt;
        g.width = *r.width;
        g.height = *r.height;
        g.azimuth = r.azimuth ? *r.azimuth : shape ? AzimuthOf(shape->normal) : 0.0;
    } else {
        if (!shape) {
            read.fault = kDegenerate;
            return read;
        }
        g.azimuth = AzimuthOf(shape->normal);
        g.slope = SlopeOf(shape->normal);
        const ElementSize size = SizeKeepingArea(*shape);
        g.width = size.width;
        g.height = size.height;
    }
    if (!(g.width > 0 && g.height > 0)) {
        read.fault = "nulova plocha";
        return read;
    }
    if (!InRange(FieldId::Slope, g.slope) || !std::isfinite(g.azimuth)) {
        read.fault = "sklon " + Number(g.slope) + " mimo 0 az 180";
        return read;
    }
    g.azimuth = Turned(g.azimuth, cadAzimuth);
    read.geometry = g;
    return read;
}

std::optional<ElementSize> OpeningSize(const GbxmlOpening& o) {
    if (o.rectangle.width && o.rectangle.height && *o.rectangle.width >= 0 &&
        *o.rectangle.height >= 0)
        return ElementSize{*o.rectangle.width, *o.rectangle.height};
    const std::optional<PolygonShape> shape = ShapeOf(o.polygon);
    if (!shape) return std::nullopt;
    return SizeKeepingArea(*shape);
}

// A value of the file when it is there and in the field's range, else the record default,
// told once for the construction or window type.
Real6 ValueOr(std::optional<double> value, FieldId id, Real6 fallback, const std::string& who,
              const std::string& missing, DefaultsTold& told) {
    const FieldDesc& d = Describe(id);
    if (!value) {
        told.Tell(who, missing + ": " + d.name + " " + Number(fallback));
        return fallback;
    }
    if (!InRange(id, *value)) {
        const double kept = std::clamp(*value, d.min, d.max);
        told.Tell(who, std::string(d.name) + " " + Number(*value) + " mimo " + Number(d.min) +
                           " az " + Number(d.max) + ": " + Number(kept));
        return Real6(kept);
    }
    return Real6(*value);
}

std::string ConstructionName(const GbxmlSurface& s, const GbxmlConstruction* c) {
    if (s.construction.empty()) return "plochy bez konstrukce";
    return "konstrukce " + Named(s.construction, c != nullptr ? c->name : "");
}

const GbxmlConstruction* ConstructionOf(const GbxmlSurface& s, const GbxmlBuilding& building) {
    const auto it = building.constructions.find(s.construction);
    return it == building.constructions.end() ? nullptr : &it->second;
}

// The heat flows up through a roof or a ceiling, down through a floor, across a wall: the
// surface resistances of a construction's U-value from its layers follow the surface's type.
HeatFlow FlowThrough(const GbxmlSurface& s) {
    if (s.type == "Roof" || s.type == "Ceiling") return HeatFlow::Upward;
    if (s.type == "RaisedFloor" || s.type == "ExposedFloor" || s.type == "InteriorFloor")
        return HeatFlow::Downward;
    return HeatFlow::Horizontal;
}

// The construction's U-value: the file's, else from its layers (said once for each value),
// else none.
std::optional<double> UOf(const GbxmlSurface& s, const GbxmlConstruction* c, bool inner,
                          const std::string& who, DefaultsTold& told) {
    if (c == nullptr) return std::nullopt;
    if (c->u) return c->u;
    const std::optional<double> u = LayersU(*c, FlowThrough(s), inner);
    if (u) {
        char buffer[48];
        std::snprintf(buffer, sizeof buffer, "U %.3f W/m2K z vrstev", *u);
        told.Tell(who, buffer);
    }
    return u;
}

TWallData OuterWallOf(const GbxmlSurface& s, const GbxmlBuilding& building,
                      const GbxmlOptions& options, DefaultsTold& told) {
    const GbxmlConstruction* c = ConstructionOf(s, building);
    const std::string who = ConstructionName(s, c);
    const TWallData defaults;
    TWallData wall;
    wall.WallU = ValueOr(UOf(s, c, false, who, told), FieldId::WallU, defaults.WallU, who,
                         "bez U-value", told);
    std::optional<double> thickness = c ? c->thickness : std::nullopt;
    if (thickness && *thickness <= 0) thickness.reset();
    wall.Thickness = ValueOr(thickness, FieldId::Thickness, Real6(options.thickness), who,
                             "bez tloustek vrstev", told);
    wall.Absorptivity =
        ValueOr(c ? c->absorptivity : std::nullopt, FieldId::Absorptivity, defaults.Absorptivity,
                who, "bez pohltivosti slunecniho zareni", told);
    return wall;
}

// The window's U-value and shading coefficient: the opening's or its window type's.
void GlazingOf(const GbxmlOpening& o, TWindowData& window, DefaultsTold& told) {
    const std::string who =
        o.windowType.empty() ? "otvor " + Named(o.id, o.name) : "typ okna \"" + o.windowType + "\"";
    const TWindowData defaults;
    window.WindowU =
        ValueOr(o.windowU, FieldId::WindowU, defaults.WindowU, who, "bez U-value", told);
    std::optional<double> shading = o.shadingCoef;
    if (!shading && o.solarHeatGain) shading = *o.solarHeatGain / kClearGlassShgc;
    window.ShadingCoef = ValueOr(shading, FieldId::ShadingCoef, defaults.ShadingCoef, who,
                                 "bez stiniciho soucinitele ani SHGC", told);
}

// The opening's area as the calculation takes it: the glass with its frames.
double OpeningArea(const TWindowData& w) {
    return (2.0 * w.FrameWidthV + w.GlassWidth) * (2.0 * w.FrameWidthH + w.GlassHeight) *
           static_cast<double>(w.WindowCount);
}

// m: fins on the two sides this much alike count as a pair of one depth and distance.
constexpr double kFinsAlike = 0.02;

std::string Metres(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f m", value);
    return buffer;
}

struct ShadeCandidate {
    const GbxmlSurface* shade = nullptr;
    ShadeFit fit;
};

using ShadesRefused = std::vector<std::pair<const GbxmlSurface*, std::string>>;

// The deepest candidate of a role is kept; the shallower are told as passed over.
void KeepDeepest(std::optional<ShadeCandidate>& kept, const ShadeCandidate& c,
                 ShadesRefused& refused) {
    if (kept && kept->fit.depth >= c.fit.depth) {
        refused.emplace_back(c.shade, kDeeperTaken);
        return;
    }
    if (kept) refused.emplace_back(kept->shade, kDeeperTaken);
    kept = c;
}

// The window's overhang and fins from the shades in front of it. The method casts a fin's
// shadow whichever side the sun stands on, so its fin is a pair, one on each side, alike.
void ShadeWindow(const GbxmlOpening& o, TWindowData& w, const ShadeIndex& shades,
                 SurfaceElements& out) {
    if (o.polygon.size() < 3) return;
    const std::optional<WindowFrame> frame = FrameOf(o.polygon);
    if (!frame) return; // no shade lies in front of a window of no area
    std::optional<ShadeCandidate> overhang, left, right;
    ShadesRefused refused;
    for (const GbxmlSurface* shade : shades.Near(*frame)) {
        const ShadeFit fit = FitShade(shade->polygon, *frame);
        if (!fit.inFront) continue;
        if (!fit.role) {
            refused.emplace_back(shade, fit.reason);
            continue;
        }
        std::optional<ShadeCandidate>& kept = *fit.role == ShadeRole::Overhang  ? overhang
                                              : *fit.role == ShadeRole::FinLeft ? left
                                                                                : right;
        KeepDeepest(kept, {shade, fit}, refused);
    }
    const std::string window = "okno " + Named(o.id, o.name);
    if (overhang) {
        w.ShadeDepthH = Real6(overhang->fit.depth);
        w.ShadeDistH = Real6(overhang->fit.distance);
        out.shadesUsed.push_back(overhang->shade);
        out.notes.push_back(window + ": vodorovne stineni " +
                            Named(overhang->shade->id, overhang->shade->name) + ", hloubka " +
                            Metres(overhang->fit.depth) + ", " + Metres(overhang->fit.distance) +
                            " nad ramem");
    }
    if (left && right && std::abs(left->fit.depth - right->fit.depth) <= kFinsAlike &&
        std::abs(left->fit.distance - right->fit.distance) <= kFinsAlike) {
        w.ShadeDepthV = Real6(std::min(left->fit.depth, right->fit.depth));
        w.ShadeDistV = Real6(std::max(left->fit.distance, right->fit.distance));
        out.shadesUsed.push_back(left->shade);
        out.shadesUsed.push_back(right->shade);
        out.notes.push_back(window + ": svisle stineni " +
                            Named(left->shade->id, left->shade->name) + " a " +
                            Named(right->shade->id, right->shade->name) + ", hloubka " +
                            Metres(w.ShadeDepthV) + ", " + Metres(w.ShadeDistV) + " od ramu");
    } else {
        const char* why = left && right ? "svisle stineni nestejne po obou stranach: metoda "
                                          "pocita s dvojici stejnych"
                                        : "svisle stineni jen po jedne strane: metoda je "
                                          "pocita po obou stranach";
        for (const auto& fin : {left, right})
            if (fin) refused.emplace_back(fin->shade, why);
    }
    // One line for each reason, naming a few of its shades.
    std::vector<std::pair<std::string, std::vector<std::string>>> byReason;
    for (const auto& entry : refused) {
        // Not a structured binding: a lambda cannot take one in every compiler the fuzz build
        // uses.
        const std::string& reason = entry.second;
        auto it = std::find_if(byReason.begin(), byReason.end(),
                               [&](const auto& r) { return r.first == reason; });
        if (it == byReason.end()) it = byReason.insert(byReason.end(), {reason, {}});
        it->second.push_back(Named(entry.first->id, entry.first->name));
    }
    for (const auto& [reason, names] : byReason)
        out.notes.push_back(window +
                            (names.size() > 1 ? ": stinici plochy " : ": stinici plocha ") +
                            FewNames(names) + (names.size() > 1 ? " vynechany: " : " vynechana: ") +
                            reason + "; zadejte zastineni rucne");
}

struct WindowKind {
    std::string type; // the openingType
    TWindowData window;
};

// The fields by which two windows are told apart, and the openingType; zero of
// either sign is one value, as == takes it.
using WindowKindKey = std::pair<std::string, std::array<double, 10>>;

WindowKindKey KindKey(const std::string& type, const TWindowData& w) {
    const auto value = [](double d) { return d == 0 ? 0.0 : d; };
    return {type,
            {value(w.ShadingCoef), value(w.WindowU), value(w.GlassWidth), value(w.GlassHeight),
             value(w.ShadeDistH), value(w.ShadeDistV), value(w.ShadeDepthH), value(w.ShadeDepthV),
             value(w.FrameWidthH), value(w.FrameWidthV)}};
}

bool Fits(FieldId id, double value) {
    return InRange(id, Real6(value));
}

} // namespace

std::string FewNames(const std::vector<std::string>& names) {
    constexpr std::size_t kShown = 5;
    std::string text;
    for (std::size_t i = 0; i < std::min(names.size(), kShown); ++i)
        text += (i == 0 ? "" : ", ") + names[i];
    if (names.size() > kShown) text += " a dalsich " + std::to_string(names.size() - kShown);
    return text;
}

std::string Named(const std::string& id, const std::string& name) {
    return name.empty() || name == id ? "\"" + id + "\"" : "\"" + id + "\" (" + name + ")";
}

std::string FieldText(const std::string& text, int maxChars) {
    std::string clean;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t ch = CodePage::DecodeUtf8(text, pos);
        CodePage::AppendUtf8(clean, ch < 0x20 || ch == 0x7F || !CodePage::Holds(ch) ? U'?' : ch);
    }
    return CutText(clean, maxChars);
}

SurfaceElements OuterElements(const GbxmlSurface& surface, const GbxmlBuilding& building,
                              const GbxmlOptions& options, DefaultsTold& told,
                              const ShadeIndex* shades) {
    SurfaceElements out;
    const GeometryRead read = GeometryOf(surface, building.cadAzimuth);
    if (!read.geometry) {
        out.leftOut = read.fault;
        return out;
    }
    const SurfaceGeometry& g = *read.geometry;
    RoomElement base;
    base.Kind = ElementKind::Facade;
    base.Facade.FacadeName = FieldText(surface.name.empty() ? surface.id : surface.name,
                                       Describe(FieldId::FacadeName).maxLen);
    base.Facade.Azimuth = Real6(g.azimuth);
    base.Facade.Slope = Real6(g.slope);
    base.Wall = OuterWallOf(surface, building, options, told);

    // The windows, one kind for each size, type and glazing; doors are part of the wall, an
    // air opening is neither window nor wall.
    std::vector<WindowKind> kinds;
    std::map<WindowKindKey, std::size_t> kindOf; // the newest kind of each key
    double airArea = 0;
    for (const GbxmlOpening& o : surface.openings) {
        const std::optional<ElementSize> size = OpeningSize(o);
        const std::string name = Named(o.id, o.name);
        if (!size) {
            out.openingsLeftOut.push_back({name, kDegenerate});
            continue;
        }
        if (o.kind == OpeningKind::Door) continue;
        const double area = size->width * size->height;
        if (o.kind == OpeningKind::Air) {
            airArea += area;
            out.openingsLeftOut.push_back({name, "vzduchovy otvor: ani okno, ani stena"});
            continue;
        }
        if (!(area > 0)) {
            out.openingsLeftOut.push_back({name, "nulova plocha"});
            continue;
        }
        TWindowData w;
        w.WindowCount = 1;
        // The frames at most a quarter of the smaller side, so that glass remains.
        const Real6 frame = std::min(options.frame, std::min(size->width, size->height) / 4.0);
        w.FrameWidthH = frame;
        w.FrameWidthV = frame;
        w.GlassWidth = Real6(size->width - 2.0 * frame);
        w.GlassHeight = Real6(size->height - 2.0 * frame);
        if (!InRange(FieldId::GlassWidth, w.GlassWidth) ||
            !InRange(FieldId::GlassHeight, w.GlassHeight)) {
            out.openingsLeftOut.push_back({name, "vetsi, nez pojmou pole okna"});
            continue;
        }
        GlazingOf(o, w, told);
        if (shades != nullptr) ShadeWindow(o, w, *shades, out);
        // Only the newest kind of a key can have room: an older one filled before it was made.
        const auto [alike, made] = kindOf.try_emplace(KindKey(o.type, w), kinds.size());
        if (!made && Fits(FieldId::WindowCount, kinds[alike->second].window.WindowCount + 1)) {
            ++kinds[alike->second].window.WindowCount;
        } else {
            alike->second = kinds.size();
            kinds.push_back({o.type, w});
        }
    }

    // The first element carries the wall less the other elements' openings, so that the net
    // wall area, gross less every opening, is kept.
    double wallArea = g.width * g.height - airArea;
    for (std::size_t k = 1; k < kinds.size(); ++k)
        wallArea -= OpeningArea(kinds[k].window);
    RoomElement first = base;
    if (kinds.empty())
        first.Window.WindowCount = 0;
    else
        first.Window = kinds.front().window;
    const double ownOpenings = kinds.empty() ? 0.0 : OpeningArea(first.Window);
    if (wallArea < ownOpenings) {
        out.notes.push_back("plocha " + Named(surface.id, surface.name) +
                            ": otvory jsou vetsi nez plocha, stena nezbyva");
        wallArea = ownOpenings;
    }
    first.Wall.WallHeight = Real6(g.height);
    first.Wall.WallWidth = Real6(wallArea / g.height);
    if (!InRange(FieldId::WallWidth, first.Wall.WallWidth) ||
        !InRange(FieldId::WallHeight, first.Wall.WallHeight)) {
        out.leftOut = TooLarge(g);
        return out;
    }
    out.elements.push_back(first);
    // Each further kind adds only its windows: no wall of its own, its size the openings'.
    for (std::size_t k = 1; k < kinds.size(); ++k) {
        RoomElement e = base;
        e.Window = kinds[k].window;
        e.Wall.Thickness = 0.0;
        e.Wall.WallHeight = e.Window.GlassHeight + 2.0 * e.Window.FrameWidthH;
        e.Wall.WallWidth = Real6(std::min<double>(
            (e.Window.GlassWidth + 2.0 * e.Window.FrameWidthV) * e.Window.WindowCount,
            Describe(FieldId::WallWidth).max));
        out.elements.push_back(e);
    }
    return out;
}

SurfaceElements InnerElements(const GbxmlSurface& surface, const GbxmlBuilding& building,
                              const GbxmlOptions&, DefaultsTold& told, double behind) {
    SurfaceElements out;
    const GeometryRead read = GeometryOf(surface, 0.0);
    if (!read.geometry) {
        out.leftOut = read.fault;
        return out;
    }
    const SurfaceGeometry& g = *read.geometry;
    // Doors and windows to an unconditioned space are taken as part of the wall.
    double airArea = 0;
    for (const GbxmlOpening& o : surface.openings)
        if (o.kind == OpeningKind::Air)
            if (const auto size = OpeningSize(o)) airArea += size->width * size->height;
    const GbxmlConstruction* c = ConstructionOf(surface, building);
    TInnerWallData inner;
    inner.FacadeName = FieldText(surface.name.empty() ? surface.id : surface.name,
                                 Describe(FieldId::InnerFacadeName).maxLen);
    const std::string who = ConstructionName(surface, c);
    inner.WallU = ValueOr(UOf(surface, c, true, who, told), FieldId::InnerWallU, inner.WallU, who,
                          "bez U-value", told);
    inner.TempBehind = behind;
    inner.WallHeight = Real6(g.height);
    inner.WallWidth = Real6(std::max(0.0, g.width * g.height - airArea) / g.height);
    if (!InRange(FieldId::InnerWallWidth, inner.WallWidth) ||
        !InRange(FieldId::InnerWallHeight, inner.WallHeight)) {
        out.leftOut = TooLarge(g);
        return out;
    }
    out.elements.push_back(InnerElement(inner));
    return out;
}

std::optional<double> SlopeOfSurface(const GbxmlSurface& surface) {
    const GeometryRead read = GeometryOf(surface, 0.0);
    if (!read.geometry) return std::nullopt;
    return read.geometry->slope;
}

std::optional<double> NetArea(const GbxmlSurface& surface) {
    const GeometryRead read = GeometryOf(surface, 0.0);
    if (!read.geometry) return std::nullopt;
    double area = read.geometry->width * read.geometry->height;
    for (const GbxmlOpening& o : surface.openings)
        if (const auto size = OpeningSize(o)) area -= size->width * size->height;
    return std::max(area, 0.0);
}

RoomElement ZeroFacade(const GbxmlOptions& options) {
    RoomElement e;
    e.Kind = ElementKind::Facade;
    e.Window.WindowCount = 0;
    e.Wall.WallWidth = 0.0;
    e.Wall.WallHeight = 0.0;
    e.Wall.Thickness = options.thickness;
    return e;
}

} // namespace dvor
