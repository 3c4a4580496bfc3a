#pragma once

#include "reports/AdviceFormats.h"
#include "results/ListWindow.h"
#include "screen/CommandUi.h"
#include "screen/Session.h"
#include "tv/Event.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dvor {

class TProgram;

// The design variants and the advisor on the screen: "Varianty" lists the project's variants
// with the building's peak and its difference to the base, Enter shows a variant room by
// room, Ins adds one in the dialog "Nova varianta"; "Doporuceni" ranks the levers of the
// current room or of the building, and Enter on a lever makes it a variant of the project.
class VariantScreens {
  public:
    VariantScreens(TProgram& program, Session& session, CommandUi& ui)
        : program_(program), s_(session), ui_(ui) {}

    bool HandleCommand(const TEvent& event);
    // The open variants window follows the project.
    void Refresh();
    // Closes the variants window, when it cannot follow.
    void CloseFollowing();

  private:
    TListContent Content();
    void OpenVariants();
    void OpenComparison(std::size_t variant);
    void AddVariant();
    void OpenAdvice(bool building);
    void LeverToVariant(std::size_t row);
    void Say(const std::string& text);

    TProgram& program_;
    Session& s_;
    CommandUi& ui_;
    // The advice the window shows, and whose room it is (empty: the building).
    Advice advice_;
    std::string adviceRoom_;
    // The list as last made, with the rooms' results and the variants it was made from: the
    // variants are compared again when either changes, not at every refresh.
    struct Compared {
        std::uint64_t generation = 0;
        std::vector<Variant> variants;
        TListContent content;
    };
    std::optional<Compared> compared_;
};

} // namespace dvor
