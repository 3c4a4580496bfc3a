/*
 * Puts the changes of a variant into Czech sentences, one line per change. Each line is built from
 * left to right: the rooms, the elements selected in them, then each field with its operation and
 * the values before and after. The words come from the variant itself, while the values and the
 * number of elements come from EffectsOfVariant, which applies it to the base project.
 */
#include "reports/VariantDescription.h"

#include "model/VariantEdit.h"
#include "text/NumberFormat.h"

#include <map>

namespace dvor {

namespace {

// At most this many distinct values of a field are listed; the rest are counted.
constexpr std::size_t kValuesListed = 4;

// Both ends carry one decimal and share one degree sign, as in "90.0–180.0°".
std::string Range(const DegreeRange& r) {
    return FixedText(r.from, 1) + "–" + FixedText(r.to, 1) + "°";
}

// The flag for all rooms wins over the list, which is then not read. A list of exactly one room
// takes the singular; any other length takes the plural.
std::string Rooms(const VariantChange& change) {
    if (change.allRooms) return "všechny místnosti";
    std::string text = change.rooms.size() == 1 ? "místnost " : "místnosti ";
    for (std::size_t i = 0; i < change.rooms.size(); ++i)
        text += (i == 0 ? "" : ", ") + change.rooms[i];
    return text;
}

// A change to the room's own data has no elements to select, so it returns before the filters. The
// others start from the kind of element and add each filter that is set: numbers 1 and 3 with an
// azimuth from 90 to 180 read "fasády prvky č. 1, 3 s azimutem 90.0–180.0°". With no filter the
// kind stands alone.
std::string Elements(const VariantChange& change) {
    if (change.target == ChangeTarget::Room) return "zadání místnosti";
    std::string text = change.target == ChangeTarget::Inner ? "vnitřní stěny" : "fasády";
    if (!change.elements.empty()) {
        text += change.elements.size() == 1 ? " prvek č. " : " prvky č. ";
        for (std::size_t i = 0; i < change.elements.size(); ++i)
            text += (i == 0 ? "" : ", ") + std::to_string(change.elements[i]);
    }
    if (change.azimuth) text += " s azimutem " + Range(*change.azimuth);
    // The "a" joins the slope to an azimuth before it and is left out when the slope is the only
    // range.
    if (change.slope)
        text += std::string(change.azimuth ? " a" : "") + " se sklonem " + Range(*change.slope);
    return text;
}

std::string Operation(const FieldChange& f) {
    const FieldDesc& d = Describe(f.field);
    // Only real fields have decimals of their own; the other kinds are shown with none.
    const int decimals = d.kind == FieldKind::Real ? d.decimals : 0;
    switch (f.operation) {
    case ChangeOperation::Set:
        return "na " +
               (d.kind == FieldKind::Text ? "„" + f.text + "“" : FixedText(f.number, decimals));
    case ChangeOperation::Scale:
        // The factor is a plain ratio, not a value in the field's unit, so it has two decimals
        // whatever the field's own are: "× 1.10".
        return "× " + FixedText(f.number, 2);
    case ChangeOperation::Add:
        // The sign is written apart from the number, so the number goes in without it: -2 on a
        // field with one decimal gives "− 2.0". Zero counts as an addition.
        return (f.number < 0 ? "− " : "+ ") +
               FixedText(f.number < 0 ? -f.number : f.number, decimals);
    }
    return "";
}

// Czech has three forms here: 1 prvek, 2 to 4 prvky, and prvků from 5 up. Zero would take the last
// form too, but DescribeVariant handles that case before it calls this.
std::string Count(std::size_t n) {
    if (n == 1) return "1 prvek";
    if (n >= 2 && n <= 4) return std::to_string(n) + " prvky";
    return std::to_string(n) + " prvků";
}

} // namespace

std::string DocumentFieldName(FieldId field) {
    // Built once, on the first call, and kept for later ones.
    static const std::map<FieldId, std::string> kNames = {
        {FieldId::RoomName, "název místnosti"},
        {FieldId::IndoorTemp, "vnitřní teplota [°C]"},
        {FieldId::IndoorRise, "vzestup vnitřní teploty [K]"},
        {FieldId::OperFrom, "provoz od [h]"},
        {FieldId::OperTo, "provoz do [h]"},
        {FieldId::Altitude, "nadmořská výška [m]"},
        {FieldId::CleanCorr, "korekce na čistotu atmosféry [-]"},
        {FieldId::SurroundMass, "hmotnost obklopujících konstrukcí [kg]"},
        {FieldId::Overshoot, "dovolené překročení [K]"},
        {FieldId::FacadeName, "název fasády"},
        {FieldId::Azimuth, "azimut [°]"},
        {FieldId::Slope, "sklon [°]"},
        {FieldId::WindowCount, "počet oken"},
        {FieldId::ShadingCoef, "stínicí součinitel [-]"},
        {FieldId::WindowU, "U okna [W/m²K]"},
        {FieldId::GlassWidth, "šířka skla [m]"},
        {FieldId::GlassHeight, "výška skla [m]"},
        {FieldId::ShadeDistH, "vzdálenost markýzy [m]"},
        {FieldId::ShadeDistV, "vzdálenost žebra [m]"},
        {FieldId::ShadeDepthH, "hloubka markýzy [m]"},
        {FieldId::ShadeDepthV, "hloubka žebra [m]"},
        {FieldId::FrameWidthH, "vodorovný rám [m]"},
        {FieldId::FrameWidthV, "svislý rám [m]"},
        {FieldId::Thickness, "tloušťka stěny [m]"},
        {FieldId::Absorptivity, "pohltivost [-]"},
        {FieldId::WallU, "U stěny [W/m²K]"},
        {FieldId::WallWidth, "šířka stěny [m]"},
        {FieldId::WallHeight, "výška stěny [m]"},
        {FieldId::InnerFacadeName, "název vnitřní stěny"},
        {FieldId::InnerWallU, "U vnitřní stěny [W/m²K]"},
        {FieldId::TempBehind, "teplota za stěnou [°C]"},
        {FieldId::InnerWallWidth, "šířka vnitřní stěny [m]"},
        {FieldId::InnerWallHeight, "výška vnitřní stěny [m]"},
        {FieldId::Persons, "počet osob"},
        {FieldId::PersonsFrom, "osoby od [h]"},
        {FieldId::PersonsTo, "osoby do [h]"},
        {FieldId::LightPower, "příkon osvětlení [W]"},
        {FieldId::LightSimult, "současnost osvětlení [-]"},
        {FieldId::LightResidual, "zbytkový součinitel osvětlení [-]"},
        {FieldId::LightFrom, "osvětlení od [h]"},
        {FieldId::LightTo, "osvětlení do [h]"},
        {FieldId::TechLoad, "technologie [W]"},
        {FieldId::TechFrom, "technologie od [h]"},
        {FieldId::TechTo, "technologie do [h]"},
        {FieldId::OtherText, "popis jiné zátěže"},
        {FieldId::OtherLoad, "jiná zátěž [W]"},
        {FieldId::OtherFrom, "jiná zátěž od [h]"},
        {FieldId::OtherTo, "jiná zátěž do [h]"}};
    const auto it = kNames.find(field);
    // A field missing from the table falls back to the name in its description, so a new field
    // still gets a label, though perhaps not in the documents' wording.
    return it != kNames.end() ? it->second : Describe(field).name;
}

std::vector<std::string> DescribeVariant(const Project& base, const Variant& variant) {
    // Indexed as variant.changes and then its fields, so effects[c][f] belongs to field f of
    // change c. Both loops below depend on that match.
    const std::vector<std::vector<FieldEffect>> effects = EffectsOfVariant(base, variant);
    std::vector<std::string> lines;
    for (std::size_t c = 0; c < variant.changes.size(); ++c) {
        const VariantChange& change = variant.changes[c];
        std::string line = Rooms(change) + ", " + Elements(change) + ": ";
        for (std::size_t f = 0; f < change.fields.size(); ++f) {
            const FieldEffect& e = effects[c][f];
            line += (f == 0 ? "" : "; ") + DocumentFieldName(change.fields[f].field) + " " +
                    Operation(change.fields[f]);
            // The change is still described, so the reader sees that it was asked for but met no
            // element. The separator is set before each later field, so skipping the rest here
            // leaves the line well formed.
            if (e.elements == 0) {
                line += " (nic nevybráno)";
                continue;
            }
            line += ": ";
            for (std::size_t v = 0; v < e.values.size() && v < kValuesListed; ++v)
                line += (v == 0 ? "" : ", ") + e.values[v].before + " → " + e.values[v].after;
            // With 6 pairs of values, 4 are listed and the line goes on with "a další 2".
            if (e.values.size() > kValuesListed)
                line += " a další " + std::to_string(e.values.size() - kValuesListed);
            // The count is of elements, so it has no place in a change to the room's own data.
            if (change.target != ChangeTarget::Room) line += " (" + Count(e.elements) + ")";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

} // namespace dvor
