#include "model/FieldTable.h"

#include "text/CodePage.h"

#include <array>
#include <cstddef>

namespace dvor {

namespace {

using K = FieldKind;

constexpr std::array<FieldDesc, static_cast<std::size_t>(FieldId::Count)> kFields = {{
    {"JobName", K::Text, 60, 0, 0, 0, 0},
    {"JobNumber", K::Text, 20, 0, 0, 0, 0},
    {"RoomName", K::Text, 20, 0, 0, 0, 0},
    {"Month", K::Int, 2, 0, 0, 1, 12},
    {"IndoorTemp", K::Real, 4, 3, 1, 0, 60},
    {"IndoorRise", K::Real, 4, 3, 1, -20, 20},
    {"OperFrom", K::Int, 2, 0, 0, 1, 24},
    {"OperTo", K::Int, 2, 0, 0, 1, 24},
    {"Altitude", K::Real, 6, 7, 1, 0, 10000},
    {"CleanCorr", K::Real, 4, 3, 2, 0, 2},
    {"SurroundMass", K::Real, 8, 7, 1, 0, 9999999},
    {"Overshoot", K::Int, 2, 0, 0, 0, 10},
    {"CalcNumber", K::Int, 3, 0, 0, 0, 999},
    {"FacadeName", K::Text, 30, 0, 0, 0, 0},
    {"Azimuth", K::Real, 5, 3, 1, 0, 360},
    {"Slope", K::Real, 5, 3, 1, 0, 180},
    {"WindowCount", K::Int, 3, 0, 0, 0, 999},
    {"ShadingCoef", K::Real, 4, 3, 2, 0, 1},
    {"WindowU", K::Real, 4, 4, 2, 0, 99},
    {"GlassWidth", K::Real, 6, 3, 2, 0, 500},
    {"GlassHeight", K::Real, 6, 3, 2, 0, 500},
    {"ShadeDistH", K::Real, 5, 2, 2, 0, 90},
    {"ShadeDistV", K::Real, 5, 2, 2, 0, 90},
    {"ShadeDepthH", K::Real, 4, 1, 2, 0, 90},
    {"ShadeDepthV", K::Real, 4, 1, 2, 0, 90},
    {"FrameWidthH", K::Real, 4, 1, 2, 0, 1},
    {"FrameWidthV", K::Real, 4, 1, 2, 0, 1},
    {"Thickness", K::Real, 4, 1, 2, 0, 9},
    {"Absorptivity", K::Real, 4, 3, 2, 0, 1},
    {"WallU", K::Real, 4, 4, 2, 0, 99},
    {"WallWidth", K::Real, 6, 3, 2, 0, 999},
    {"WallHeight", K::Real, 6, 3, 2, 0, 999},
    {"CalcNumber", K::Int, 3, 0, 0, 0, 999},
    {"FacadeName", K::Text, 30, 0, 0, 0, 0},
    {"WallU", K::Real, 4, 4, 2, 0, 99},
    {"TempBehind", K::Real, 4, 3, 1, -30, 30},
    {"WallWidth", K::Real, 6, 3, 2, 0, 999},
    {"WallHeight", K::Real, 6, 3, 2, 0, 999},
    {"Persons", K::Real, 6, 4, 1, 0, 9999},
    {"PersonsFrom", K::Int, 2, 0, 0, 1, 24},
    {"PersonsTo", K::Int, 2, 0, 0, 1, 24},
    {"LightPower", K::Real, 8, 6, 1, 0, 999999},
    {"LightSimult", K::Real, 4, 3, 2, 0, 1},
    {"LightResidual", K::Real, 4, 3, 2, 0, 1},
    {"LightFrom", K::Int, 2, 0, 0, 1, 24},
    {"LightTo", K::Int, 2, 0, 0, 1, 24},
    {"TechLoad", K::Real, 8, 6, 1, 0, 999999},
    {"TechFrom", K::Int, 2, 0, 0, 1, 24},
    {"TechTo", K::Int, 2, 0, 0, 1, 24},
    {"OtherText", K::Text, 40, 0, 0, 0, 0},
    {"OtherLoad", K::Real, 8, 6, 1, 0, 999999},
    {"OtherFrom", K::Int, 2, 0, 0, 1, 24},
    {"OtherTo", K::Int, 2, 0, 0, 1, 24},
    {"Pollution", K::Real, 3, 1, 1, 1, 9},
    {"PageLength", K::Int, 3, 0, 0, 45, 100},
    {"Options", K::CheckBoxes, 0, 0, 0, 0, 3},
}};

} // namespace

const FieldDesc& Describe(FieldId id) {
    return kFields[static_cast<std::size_t>(id)];
}

FieldRef Field(Input& in, FieldId id, int index) {
    switch (id) {
    case FieldId::JobName:
        return &in.Job.JobName;
    case FieldId::JobNumber:
        return &in.Job.JobNumber;
    case FieldId::RoomName:
        return &in.Room.RoomName;
    case FieldId::Month:
        return &in.Room.Month;
    case FieldId::IndoorTemp:
        return &in.Room.IndoorTemp;
    case FieldId::IndoorRise:
        return &in.Room.IndoorRise;
    case FieldId::OperFrom:
        return &in.Room.OperFrom;
    case FieldId::OperTo:
        return &in.Room.OperTo;
    case FieldId::Altitude:
        return &in.Room.Altitude;
    case FieldId::CleanCorr:
        return &in.Room.CleanCorr;
    case FieldId::SurroundMass:
        return &in.Room.SurroundMass;
    case FieldId::Overshoot:
        return &in.Room.Overshoot;
    case FieldId::CalcNumber:
        return &in.Facade.CalcNumber;
    case FieldId::FacadeName:
        return &in.Facade.FacadeName;
    case FieldId::Azimuth:
        return &in.Facade.Azimuth;
    case FieldId::Slope:
        return &in.Facade.Slope;
    case FieldId::WindowCount:
        return &in.Window.WindowCount;
    case FieldId::ShadingCoef:
        return &in.Window.ShadingCoef;
    case FieldId::WindowU:
        return &in.Window.WindowU;
    case FieldId::GlassWidth:
        return &in.Window.GlassWidth;
    case FieldId::GlassHeight:
        return &in.Window.GlassHeight;
    case FieldId::ShadeDistH:
        return &in.Window.ShadeDistH;
    case FieldId::ShadeDistV:
        return &in.Window.ShadeDistV;
    case FieldId::ShadeDepthH:
        return &in.Window.ShadeDepthH;
    case FieldId::ShadeDepthV:
        return &in.Window.ShadeDepthV;
    case FieldId::FrameWidthH:
        return &in.Window.FrameWidthH;
    case FieldId::FrameWidthV:
        return &in.Window.FrameWidthV;
    case FieldId::Thickness:
        return &in.Wall.Thickness;
    case FieldId::Absorptivity:
        return &in.Wall.Absorptivity;
    case FieldId::WallU:
        return &in.Wall.WallU;
    case FieldId::WallWidth:
        return &in.Wall.WallWidth;
    case FieldId::WallHeight:
        return &in.Wall.WallHeight;
    case FieldId::InnerCalcNumber:
        return &in.InnerWall.CalcNumber;
    case FieldId::InnerFacadeName:
        return &in.InnerWall.FacadeName;
    case FieldId::InnerWallU:
        return &in.InnerWall.WallU;
    case FieldId::TempBehind:
        return &in.InnerWall.TempBehind;
    case FieldId::InnerWallWidth:
        return &in.InnerWall.WallWidth;
    case FieldId::InnerWallHeight:
        return &in.InnerWall.WallHeight;
    case FieldId::Persons:
        return &in.Loads.Persons;
    case FieldId::PersonsFrom:
        return &in.Loads.PersonsFrom;
    case FieldId::PersonsTo:
        return &in.Loads.PersonsTo;
    case FieldId::LightPower:
        return &in.Loads.LightPower;
    case FieldId::LightSimult:
        return &in.Loads.LightSimult;
    case FieldId::LightResidual:
        return &in.Loads.LightResidual;
    case FieldId::LightFrom:
        return &in.Loads.LightFrom;
    case FieldId::LightTo:
        return &in.Loads.LightTo;
    case FieldId::TechLoad:
        return &in.Loads.TechLoad;
    case FieldId::TechFrom:
        return &in.Loads.TechFrom;
    case FieldId::TechTo:
        return &in.Loads.TechTo;
    case FieldId::OtherText:
        return &in.Loads.OtherText;
    case FieldId::OtherLoad:
        return &in.Loads.OtherLoad;
    case FieldId::OtherFrom:
        return &in.Loads.OtherFrom;
    case FieldId::OtherTo:
        return &in.Loads.OtherTo;
    case FieldId::Pollution:
        return &in.Parameters.Pollution.at(static_cast<std::size_t>(index));
    case FieldId::PageLength:
        return &in.Parameters.PageLength;
    case FieldId::Options:
        return &in.Parameters.Options;
    case FieldId::Count:
        break;
    }
    return static_cast<std::string*>(nullptr);
}

double NumberOf(const Input& input, FieldId id, int index) {
    const FieldRef ref = Field(const_cast<Input&>(input), id, index);
    if (auto p = std::get_if<std::int32_t*>(&ref)) return **p;
    if (auto p = std::get_if<Real6*>(&ref)) return **p;
    if (auto p = std::get_if<std::uint16_t*>(&ref)) return **p;
    return 0.0;
}

bool InRange(FieldId id, double value) {
    const FieldDesc& d = Describe(id);
    return value >= d.min && value <= d.max;
}

bool FieldsInRange(const Input& input, std::span<const FieldId> fields) {
    for (FieldId id : fields) {
        if (Describe(id).kind == FieldKind::Text) continue;
        const int count = id == FieldId::Pollution ? 12 : 1;
        for (int i = 0; i < count; ++i)
            if (!InRange(id, NumberOf(input, id, i))) return false;
    }
    return true;
}

std::string CutText(const std::string& text, int maxChars) {
    std::string out;
    std::size_t pos = 0;
    for (int n = 0; n < maxChars && pos < text.size(); ++n) {
        const std::size_t start = pos;
        CodePage::DecodeUtf8(text, pos);
        out.append(text, start, pos - start);
    }
    return out;
}

} // namespace dvor
