/*
 * Shows a project's design variants and the ranked levers in list windows, and turns a filled form
 * or a chosen lever into a new variant. Commands come in through HandleCommand, which passes on
 * the list row, so the row order made by the content builders is what the handlers index by. The
 * helpers before the class methods turn results into fixed-width text and form text into a
 * Variant, and leave the project unchanged. Content keeps the last variants list in compared_,
 * while OpenAdvice leaves its levers in advice_ and adviceRoom_ for LeverToVariant to read later.
 * Both ways of adding a variant append it to the project, mark the project changed and open the
 * list again.
 */
#include "screen/VariantScreens.h"

#include "dialogs/VariantDialog.h"
#include "files/FaultMessages.h"
#include "help/HelpContexts.h"
#include "model/FieldCheck.h"
#include "model/VariantEdit.h"
#include "reports/ReportText.h"
#include "reports/VariantFormats.h"
#include "results/ListWindow.h"
#include "screen/Commands.h"
#include "screen/RoomScreens.h"
#include "study/Advisor.h"
#include "study/KeptProjectMonths.h"
#include "model/RoomRecords.h"
#include "study/MonthSweep.h"
#include "study/RoomMemory.h"
#include "study/VariantStudy.h"
#include "term/Keys.h"
#include "text/NumberFormat.h"
#include "tv/DeskTop.h"
#include "tv/Program.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace dvor {

namespace {

std::string Cell(const std::string& text, std::size_t width) {
    std::string out = FitText(text, static_cast<int>(width));
    return out;
}

// A room's or a variant's name in its column, cut at its end, where the number stays.
std::string NameCell(const std::string& text, std::size_t width) {
    return FitTextStart(text, static_cast<int>(width));
}

// A heading right-aligned over its numbers.
std::string Heading(const std::string& text, std::size_t width) {
    // The sizes are unsigned, so the width is compared before the subtraction; a heading longer
    // than its column comes back uncut and without blanks.
    return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}

std::string Number(double value, int width, int decimals) {
    return FixedField(value, width, decimals);
}

// The plus sign follows the unrounded difference, so a tiny increase can still read "+0.0 %". The
// text is padded to nine characters, the width of the % heading: "+5.0 %" has six and gets three
// blanks in front.
std::string SignedPercent(double difference, double base) {
    std::string text = FixedText(PercentOf(difference, base), 1);
    if (difference > 0.0) text = "+" + text;
    text += " %";
    return std::string(text.size() < 9 ? 9 - text.size() : 0, ' ') + text;
}

TListContent VariantsContent(const VariantComparison& c) {
    TListContent content;
    // The widths here must match those in the row lambda below: 1 + 32 + 11 + 1 + 3 + 5 + 12 + 9
    // make 74 columns.
    content.header = {" " + NameCell("varianta", 32) + Heading("budova [W]", 11) + " " +
                      Cell("mes", 3) + Heading("hod", 5) + Heading("rozdil [W]", 12) +
                      Heading("%", 9)};
    const BuildingLoad& base = c.base.building;
    const auto row = [&](const std::string& name, const BuildingLoad& b, bool variant) {
        std::string line = " " + NameCell(name, 32) + Number(b.peakLoad, 11, 0) + " " +
                           MonthAbbreviation(b.peakMonth) + Number(b.peakHour, 5, 0);
        // The base row ends after the hour, as it has no difference to itself.
        if (variant)
            line += Number(b.peakLoad - base.peakLoad, 12, 0) +
                    SignedPercent(b.peakLoad - base.peakLoad, base.peakLoad);
        return line;
    };
    // The base comes first, so the first variant stands on row 1; OpenComparison counts on this
    // when it takes one off the row.
    content.rows.push_back(row("zaklad", base, false));
    for (const VariantOutcome& v : c.variants)
        content.rows.push_back(row(v.name, v.outcome.building, true));
    content.footer = " Enter-mistnosti varianty  Ins-nova varianta  Esc-zavrit";
    return content;
}

// The rooms of a variant beside the base's, in 74 columns, so that the % stays within a
// window of 80 columns.
TListContent ComparisonContent(const VariantComparison& c, std::size_t v) {
    TListContent content;
    content.header = {" " + NameCell("mistnost", 22) + Heading("zaklad [W]", 10) + " " +
                      Cell("mes", 3) + Heading("varianta [W]", 13) + " " + Cell("mes", 3) +
                      Heading("rozdil [W]", 11) + Heading("%", 9)};
    const ProjectOutcome& o = c.variants[v].outcome;
    const auto row = [&](const std::string& name, double base, int baseMonth, double variant,
                         int variantMonth) {
        return " " + NameCell(name, 22) + Number(base, 10, 0) + " " + MonthAbbreviation(baseMonth) +
               Number(variant, 13, 0) + " " + MonthAbbreviation(variantMonth) +
               Number(variant - base, 11, 0) + SignedPercent(variant - base, base);
    };
    // One index serves the names, the base's rooms and the variant's rooms, so the three lists
    // must hold the same rooms in the same order.
    for (std::size_t r = 0; r < c.roomNames.size(); ++r) {
        // The governing month is sought separately for the base and the variant. The difference is
        // therefore between two design values that may fall in different months, which is why each
        // has its own month column.
        const RoomMonth& b = GoverningOf(c.base.rooms[r]);
        const RoomMonth& m = GoverningOf(o.rooms[r]);
        content.rows.push_back(row(c.roomNames[r], b.designValue, b.month, m.designValue, m.month));
    }
    const BuildingLoad& bb = c.base.building;
    const BuildingLoad& vb = o.building;
    // This row takes the building's own peaks; it is not the sum of the room rows above it.
    content.rows.push_back(
        row("budova (soucasne)", bb.peakLoad, bb.peakMonth, vb.peakLoad, vb.peakMonth));
    content.footer = " Esc-zavrit";
    return content;
}

TListContent AdviceContent(const std::vector<LeverEffect>& levers, int monthBefore,
                           const std::string& heading) {
    TListContent content;
    // 75 columns, within a window of 80; the month after the lever when it moved.
    content.header = {" " + heading, Heading("#", 3) + "  " + NameCell("paka", 30) + " " +
                                         NameCell("prvek", 15) + Heading("snizeni [W]", 12) +
                                         Heading("%", 7) + "  mes"};
    // The list is cut to its first kAdviceListed levers and never reordered, so a row number is
    // also the index of its lever in the full vector.
    const std::size_t shown = std::min(levers.size(), kAdviceListed);
    for (std::size_t i = 0; i < shown; ++i) {
        const LeverEffect& e = levers[i];
        // Elements are numbered from one; a lever whose element is zero or less leaves this column
        // blank.
        const std::string element =
            e.element > 0 ? std::to_string(e.element) + " " + e.elementName : std::string();
        // A blank last column means that the month is the same as before the lever.
        content.rows.push_back(
            Number(static_cast<double>(i + 1), 3, 0) + "  " + NameCell(LeverText(e.lever), 30) +
            " " + NameCell(element, 15) + Number(e.reduction, 12, 0) + Number(e.percent, 7, 1) +
            "  " + (e.month != monthBefore ? MonthAbbreviation(e.month) : std::string()));
    }
    content.footer = " Enter-paka jako varianta projektu  Esc-zavrit";
    return content;
}

// "0.35", "*0.6" or "+0.5" (also "-0.1"); nothing for another text.
std::optional<FieldChange> ValueOf(std::string text, FieldId field) {
    FieldChange f{ChangeOperation::Set, field, 0.0, {}};
    // A text field leaves before the comma and the signs are looked at, so "a,b" keeps its comma
    // and a leading "*" is part of the text. An empty text is accepted here too.
    if (Describe(field).kind == FieldKind::Text) {
        f.text = text;
        return f;
    }
    // from_chars reads only the decimal point, so "0,35" must become "0.35" first.
    std::replace(text.begin(), text.end(), ',', '.');
    // from_chars takes a minus sign but no plus sign, so "+" is erased while "-" stays in the
    // text: "+0.5" adds 0.5 and "-0.1" adds -0.1. A leading minus therefore means a decrease, not
    // a negative value to set.
    if (!text.empty() && text[0] == '*') {
        f.operation = ChangeOperation::Scale;
        text.erase(0, 1);
    } else if (!text.empty() && text[0] == '+') {
        f.operation = ChangeOperation::Add;
        text.erase(0, 1);
    } else if (text.size() > 1 && text[0] == '-') {
        f.operation = ChangeOperation::Add;
    }
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "0.35x" is refused, and so is "* 0.6", as from_chars
    // does not skip the blank left after the star.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Only a number set into a Real field goes through Real6; factors and increments keep the full
    // double, as do numbers for the other kinds of field.
    f.number = f.operation == ChangeOperation::Set && Describe(field).kind == FieldKind::Real
                   ? Real6(value).Value()
                   : value;
    return f;
}

// Strips blanks at both ends but no other white space, and keeps those inside; a text of blanks
// alone gives an empty one, which the callers take as not filled in.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// "135-225" (a decimal comma taken as the point), each end a value of the field; nothing for
// another text.
std::optional<DegreeRange> RangeOf(std::string text, FieldId field) {
    std::replace(text.begin(), text.end(), ',', '.');
    // The first dash parts the two ends, so a text that begins with a dash has an empty first part
    // and is refused below. A single number without a dash is no range either.
    const std::size_t dash = text.find('-');
    if (dash == std::string::npos) return std::nullopt;
    std::array<double, 2> ends{};
    const std::array<std::string, 2> parts = {Trimmed(text.substr(0, dash)),
                                              Trimmed(text.substr(dash + 1))};
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string& part = parts[i];
        const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), ends[i]);
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() ||
            NumberFault(field, ends[i]))
            return std::nullopt;
    }
    // The order of the ends is not tested here, as it depends on the field: "350-10" comes back as
    // 350 to 10, and the caller decides whether it may stand.
    return DegreeRange{ends[0], ends[1]};
}

// The variant the form describes; nothing, with the fault for the user, when a text of it
// cannot stand.
std::optional<Variant> VariantOfForm(const VariantForm& form, const Project& p,
                                     std::string& fault) {
    // The checks run one after another and the first that fails sets the fault, so the user sees
    // one message at a time. A form that passes gives a variant with exactly one change.
    Variant v;
    v.name = Trimmed(form.name);
    if (v.name.empty()) {
        fault = "CHYBI NAZEV VARIANTY";
        return std::nullopt;
    }
    if (const auto bad = TextFault(v.name, kVariantNameLength)) {
        fault = "NAZEV VARIANTY: " + FaultWhat(*bad);
        return std::nullopt;
    }
    // OpenComparison asks for a variant by its name, so two of the same name could not be told
    // apart.
    if (std::any_of(p.Variants.begin(), p.Variants.end(),
                    [&](const Variant& x) { return x.name == v.name; })) {
        fault = "VARIANTA TOHO NAZVU UZ JE";
        return std::nullopt;
    }
    VariantChange c;
    const std::string rooms = Trimmed(form.rooms);
    // An empty rooms field means the same as "*": the change goes to every room.
    c.allRooms = rooms == "*" || rooms.empty();
    if (!c.allRooms)
        for (std::size_t start = 0; start <= rooms.size();) {
            const std::size_t comma = std::min(rooms.find(',', start), rooms.size());
            if (const std::string name = Trimmed(rooms.substr(start, comma - start)); !name.empty())
                c.rooms.push_back(name);
            start = comma + 1;
        }
    const std::string kind = Trimmed(form.kind);
    if (kind != "facade" && kind != "inner" && kind != "room") {
        fault = "NEZNAMY DRUH PRVKU " + kind;
        return std::nullopt;
    }
    // The test above lets three kinds through, so the last branch can only be "room". A new kind
    // has to be added in both places.
    c.target = kind == "facade"  ? ChangeTarget::Facade
               : kind == "inner" ? ChangeTarget::Inner
                                 : ChangeTarget::Room;
    const std::string azimuth = Trimmed(form.azimuth);
    const std::string slope = Trimmed(form.slope);
    if ((!azimuth.empty() || !slope.empty()) && c.target != ChangeTarget::Facade) {
        fault = "AZIMUT A SKLON JEN PRO facade";
        return std::nullopt;
    }
    // The range is assigned inside the condition, and only when something was typed; a blank
    // azimuth leaves c.azimuth empty.
    if (!azimuth.empty() && !(c.azimuth = RangeOf(azimuth, FieldId::Azimuth))) {
        fault = "SPATNY AZIMUT " + azimuth;
        return std::nullopt;
    }
    // A slope range runs upwards; only the azimuth runs on through north.
    if (!slope.empty() &&
        (!(c.slope = RangeOf(slope, FieldId::Slope)) || c.slope->to < c.slope->from)) {
        fault = "SPATNY SKLON " + slope;
        return std::nullopt;
    }
    for (std::size_t row = 0; row < kVariantFormFields; ++row) {
        const std::string name = Trimmed(form.fields[row]);
        const std::string value = Trimmed(form.values[row]);
        // Blank rows may stand between filled ones. A row with a field name but no value goes on,
        // and ValueOf then refuses it for a number field.
        if (name.empty() && value.empty()) continue;
        const std::optional<FieldId> field = FieldOfTarget(c.target, name);
        // A form row holds one value, so a field with a count above one is refused with the same
        // message as an unknown name.
        if (!field || Describe(*field).count > 1) {
            fault = "NEZNAME POLE " + name + " PRVKU " + kind;
            return std::nullopt;
        }
        const std::optional<FieldChange> change = ValueOf(value, *field);
        if (!change) {
            fault = "SPATNA HODNOTA " + value;
            return std::nullopt;
        }
        c.fields.push_back(*change);
    }
    if (c.fields.empty()) {
        fault = "CHYBI POLE A HODNOTA";
        return std::nullopt;
    }
    v.changes.push_back(std::move(c));
    return v;
}

} // namespace

void VariantScreens::Say(const std::string& text) {
    ui_.Show(FileMessage{FileMessage::Kind::Error, std::string(1, kCentre) + text});
}

TListContent VariantScreens::Content() {
    const Project& p = s_.project.project;
    KeptProjectMonths& kept = s_.projectMonths;
    // Follow has to run before the generation is read, because the kept list is judged by that
    // number and by the project's variants.
    kept.Follow(p, s_.input.Parameters);
    if (compared_ && compared_->generation == kept.Generation() &&
        compared_->variants == p.Variants)
        return compared_->content;
    // The variants over the twelve months, beside the base's rooms as the screen keeps them.
    auto compared = CompareVariants(p, s_.input.Parameters, {}, std::nullopt, 0, &kept.Rooms());
    TListContent content;
    if (auto* c = std::get_if<VariantComparison>(&compared)) {
        content = VariantsContent(*c);
    } else {
        // Without variants the base alone, as the building's overview has it; a variant that
        // cannot be applied (the rooms changed under it) names its fault in the footer.
        VariantComparison base;
        // VariantsContent reads just the building of the base and the list of variants, so the
        // rest of this comparison can stay empty.
        base.base.building = kept.Building();
        content = VariantsContent(base);
        if (!p.Variants.empty())
            content.footer = " " + FaultText(std::get<std::vector<Fault>>(compared).front());
    }
    // A list that ended in a fault is kept as well, so the failed comparison is not repeated until
    // the rooms' results or the variants change.
    compared_ = Compared{kept.Generation(), p.Variants, content};
    return content;
}

void VariantScreens::OpenVariants() {
    const Project& p = s_.project.project;
    if (p.Rooms.empty()) {
        ui_.Error(WorkflowMessage::NoProjectRooms);
        return;
    }
    TListWindow* open = FindListWindow(*program_.DeskTop(), TListWindow::Kind::Variants);
    const TListContent content = Content();
    auto window = std::make_unique<TListWindow>(
        TListWindow::Kind::Variants, CentredWindow(program_, 80, 16), "Varianty", content,
        std::vector<TListKey>{{Keys::kbEnter, cmVariantCompare}, {Keys::kbIns, cmVariantAdd}},
        hcVariants);
    // The focused row is read from the old window before ReplaceWindow is given it, and set in the
    // new one afterwards, so the user's place in the list survives.
    const int focused = open ? open->List()->Focused() : 0;
    if (auto* w = static_cast<TListWindow*>(ReplaceWindow(program_, open, std::move(window))))
        w->List()->FocusRow(focused);
}

void VariantScreens::Refresh() {
    // The list follows the project, as the building's overview does; the comparison and the
    // advice are what they were when asked for.
    if (FindListWindow(*program_.DeskTop(), TListWindow::Kind::Variants) == nullptr) return;
    // Without rooms there is nothing to list, and OpenVariants would refuse to open the window, so
    // an open one is closed.
    if (s_.project.project.Rooms.empty()) {
        program_.DeskTop()->Delete(
            FindListWindow(*program_.DeskTop(), TListWindow::Kind::Variants));
        return;
    }
    TListWindow* w = FindListWindow(*program_.DeskTop(), TListWindow::Kind::Variants);
    w->List()->SetContent(Content());
}

void VariantScreens::CloseFollowing() {
    if (TListWindow* w = FindListWindow(*program_.DeskTop(), TListWindow::Kind::Variants))
        program_.DeskTop()->Delete(w);
}

void VariantScreens::OpenComparison(std::size_t row) {
    const Project& p = s_.project.project;
    // With two variants, rows 1 and 2 lead to Variants[0] and Variants[1]; row 3 is ignored like
    // row 0.
    if (row == 0 || row > p.Variants.size()) return; // the base row has nothing to compare
    auto compared =
        CompareVariants(p, s_.input.Parameters, {p.Variants[row - 1].name}, std::nullopt, 0);
    if (auto* faults = std::get_if<std::vector<Fault>>(&compared)) {
        Say(FaultText(faults->front()));
        return;
    }
    const VariantComparison& c = std::get<VariantComparison>(compared);
    TListWindow* open = FindListWindow(*program_.DeskTop(), TListWindow::Kind::VariantRooms);
    // One name was asked for, so the result's first variant is the chosen one, whatever its place
    // in the project.
    auto window = std::make_unique<TListWindow>(
        TListWindow::Kind::VariantRooms, WideWindow(program_), "Varianta: " + c.variants[0].name,
        ComparisonContent(c, 0), std::vector<TListKey>{}, hcVariantRooms);
    ReplaceWindow(program_, open, std::move(window));
}

void VariantScreens::AddVariant() {
    Project& p = s_.project.project;
    if (p.Rooms.empty()) {
        ui_.Error(WorkflowMessage::NoProjectRooms);
        return;
    }
    VariantForm form;
    form.name = "Varianta " + std::to_string(p.Variants.size() + 1);
    // The form lives outside the loop, so after a fault the dialog opens again with what was
    // typed. The loop ends when the dialog is cancelled or a variant is added.
    while (EditVariantForm(program_, form)) {
        std::string fault;
        std::optional<Variant> v = VariantOfForm(form, p, fault);
        if (v) {
            // A trial run on the project finds faults that the form's own checks do not look for.
            // Its result is dropped: the project stores the variant's changes, not the rooms they
            // lead to.
            const EditedProject edited = ApplyVariantChanges(p, *v);
            if (edited.faults.empty()) {
                p.Variants.push_back(std::move(*v));
                s_.project.changed = true;
                OpenVariants();
                return;
            }
            fault = FaultText(edited.faults.front());
        }
        Say(fault);
    }
}

void VariantScreens::OpenAdvice(bool building) {
    std::string heading;
    std::vector<LeverEffect> levers;
    int monthBefore = 0;
    if (building) {
        if (s_.project.project.Rooms.empty()) {
            // With the advice emptied, Enter in an advice window that is still open finds no lever
            // and does nothing.
            advice_ = {};
            ui_.Error(WorkflowMessage::NoProjectRooms);
            return;
        }
        // Assigned whole: when the threads cannot start, the advice shown stays as it was.
        advice_ = AdviseProject(s_.project.project, s_.input.Parameters, std::nullopt, 0);
        // Cleared only after the advice has been assigned, so that adviceRoom_ and advice_ go on
        // describing the same thing if the assignment is not reached.
        adviceRoom_.clear();
        const BuildingAdvice& b = *advice_.building;
        levers = b.levers;
        monthBefore = b.peakMonth;
        heading = "budova: soucasna max. zatez " + FixedText(b.peakLoad, 0) + " W, " +
                  MonthName(b.peakMonth) + " " + std::to_string(b.peakHour) + " hod";
    } else {
        // Leaves advice_.building empty, by which LeverToVariant knows that the levers are those
        // of a room.
        advice_ = {};
        if (s_.memory.elements.empty()) {
            Say("MISTNOST NEMA ZADNY PRVEK");
            return;
        }
        // The room is built from the input and the elements remembered on the screen, not looked
        // up in the project, so advice can be had for a room the project does not hold.
        const ProjectRoom room = RoomOfInput(s_.input, s_.memory.elements);
        advice_.job = room.Job;
        advice_.rooms.push_back(AdviseRoom(room, s_.input.Parameters, std::nullopt));
        adviceRoom_ = room.Room.RoomName;
        const RoomAdvice& r = advice_.rooms.front();
        levers = r.levers;
        monthBefore = r.governingMonth;
        heading = "mistnost " + r.name + ": zatez pro dimenzovani " + FixedText(r.designValue, 0) +
                  " W, " + MonthName(r.governingMonth);
    }
    TListWindow* open = FindListWindow(*program_.DeskTop(), TListWindow::Kind::Advice);
    auto window = std::make_unique<TListWindow>(
        TListWindow::Kind::Advice, WideWindow(program_), kAdviceTitle,
        AdviceContent(levers, monthBefore, heading),
        std::vector<TListKey>{{Keys::kbEnter, cmAdviceToVariant}}, hcAdvice);
    ReplaceWindow(program_, open, std::move(window));
}

void VariantScreens::LeverToVariant(std::size_t row) {
    // One branch makes a new vector, so the whole expression is a temporary copy; binding it to a
    // const reference keeps it alive to the end of the method.
    const std::vector<LeverEffect>& levers =
        advice_.building
            ? advice_.building->levers
            : (advice_.rooms.empty() ? std::vector<LeverEffect>{} : advice_.rooms.front().levers);
    if (row >= levers.size()) return;
    const LeverEffect& e = levers[row];
    Project& p = s_.project.project;
    std::optional<Variant> v = LeverVariant(p, adviceRoom_, e.lever, e.element);
    if (!v) {
        // Two cases end here: the room of the advice is not among the project's rooms, or the
        // lever cannot be written as a variant. Advice for the building has no room to look for
        // and gets the second message.
        Say(adviceRoom_.empty() || std::any_of(p.Rooms.begin(), p.Rooms.end(),
                                               [&](const ProjectRoom& r) {
                                                   return r.Room.RoomName == adviceRoom_;
                                               })
                ? "PAKU NELZE ZAPSAT JAKO VARIANTU"
                : "MISTNOST NENI V PROJEKTU");
        return;
    }
    const std::string name = v->name;
    // Each try starts from the first name, so a taken "X" is followed by "X (2)" and then "X (3)",
    // not by "X (2) (3)".
    for (int n = 2; std::any_of(p.Variants.begin(), p.Variants.end(),
                                [&](const Variant& x) { return x.name == v->name; });
         ++n)
        v->name = CutText(name, kVariantNameLength - 4) + " (" + std::to_string(n) + ")";
    p.Variants.push_back(std::move(*v));
    s_.project.changed = true;
    OpenVariants();
}

bool VariantScreens::HandleCommand(const TEvent& event) {
    if (event.what != evCommand) return false;
    // A negative number would turn into a huge index in the cast, so it is raised to 0: the base
    // row in the variants list, the first lever in the advice.
    const auto row = static_cast<std::size_t>(std::max(0, event.message.infoInt));
    switch (event.message.command) {
    case cmProjectVariants:
        // True means that the command was taken, not that it succeeded; a step that ends in an
        // error message or a cancelled dialog returns true as well.
        OpenVariants();
        return true;
    case cmVariantCompare:
        OpenComparison(row);
        return true;
    case cmVariantAdd:
        AddVariant();
        return true;
    case cmRoomAdvice:
        OpenAdvice(false);
        return true;
    case cmBuildingAdvice:
        OpenAdvice(true);
        return true;
    case cmAdviceToVariant:
        LeverToVariant(row);
        return true;
    default:
        return false;
    }
}

} // namespace dvor
