// The internal loads of the room: persons, lighting, technology and one other source, each
// with its period of the day.
#include "dialogs/InputDialogBuilder.h"
#include "dialogs/InputDialogs.h"
#include "help/HelpContexts.h"

#include <array>

namespace dvor {

bool EditInternalLoads(TProgram& program, Input& input) {
    return EditInternalLoadsAt(program, input, std::nullopt);
}

bool EditInternalLoadsAt(TProgram& program, Input& input, std::optional<LoadPeriod> focus) {
    InputDialogBuilder d(input, 74, 17, "Vnitrni zateze", hcInternalLoads);
    // The period of a load: "od" from, "do" to and the unit, on row y.
    // The first hour line of each period, for the focus after a reversed one.
    std::array<TView*, 4> firstHour{};
    auto period = [&d, &firstHour](LoadPeriod which, FieldId from, FieldId to, int y) {
        firstHour[static_cast<std::size_t>(which)] =
            d.Field(from, {53, y, 57, y + 1}, {49, y, 53, y + 1}, "od");
        d.Field(to, {61, y, 65, y + 1}, {57, y, 61, y + 1}, "do");
        d.Text({65, y, 69, y + 1}, "hod");
    };

    d.Text({1, 1, 23, 2}, " 1. Osoby (muzi):");
    d.Field(FieldId::Persons, {21, 2, 29, 3}, {4, 2, 11, 3}, "Pocet:");
    period(LoadPeriod::Persons, FieldId::PersonsFrom, FieldId::PersonsTo, 2);

    d.Text({1, 3, 23, 4}, " 2. Osvetleni:");
    d.Field(FieldId::LightPower, {19, 4, 29, 5}, {4, 4, 19, 5}, "Instal. prikon");
    d.Field(FieldId::LightSimult, {43, 4, 49, 5}, {29, 4, 43, 5}, "W, soucasnost");
    d.Field(FieldId::LightResidual, {64, 4, 70, 5}, {49, 4, 64, 5}, "zbytkovy souc.");
    period(LoadPeriod::Light, FieldId::LightFrom, FieldId::LightTo, 5);

    d.Text({1, 6, 50, 7}, " 3. Zatez od instalovaneho technol. zarizeni:");
    d.Field(FieldId::TechLoad, {19, 7, 29, 8}, {4, 7, 19, 8}, "Tepel. zatez");
    d.Text({29, 7, 32, 8}, " W");
    period(LoadPeriod::Tech, FieldId::TechFrom, FieldId::TechTo, 7);

    d.Text({1, 8, 25, 9}, " 4. Jina vnitrni zatez:");
    d.Field(FieldId::OtherText, {11, 9, 55, 10}, {4, 9, 11, 10}, "Popis");
    d.Field(FieldId::OtherLoad, {19, 10, 29, 11}, {4, 10, 19, 11}, "Tepel. zatez");
    d.Text({29, 10, 32, 11}, " W");
    period(LoadPeriod::Other, FieldId::OtherFrom, FieldId::OtherTo, 10);

    d.Buttons({20, 13, 30, 15}, {33, 13, 43, 15});
    d.Hint({2, 15, 50, 16});
    return d.Run(program, focus ? firstHour[static_cast<std::size_t>(*focus)] : nullptr);
}

} // namespace dvor
