#pragma once

#include "bim/GbxmlBuilding.h"
#include "bim/GbxmlImport.h"
#include "bim/ElementMerge.h"
#include "bim/ShadeIndex.h"
#include "model/Project.h"

#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace dvor {

// The elements of a room made from the surfaces of its space, and their merging when a
// space has more than a room holds (docs/gbxml.md gives the rules).

// The values taken from the record defaults, told once per construction or window type.
class DefaultsTold {
  public:
    void Tell(const std::string& what, const std::string& why) {
        if (told_.insert(what + "\n" + why).second) lines_.push_back(what + ": " + why);
    }
    const std::vector<std::string>& Lines() const { return lines_; }

  private:
    std::set<std::string> told_;
    std::vector<std::string> lines_;
};

// What one surface gives its room: elements, or the reason it is left out; and remarks.
struct SurfaceElements {
    std::vector<RoomElement> elements;
    std::string leftOut; // empty when the surface gives elements
    std::vector<GbxmlLeftOut> openingsLeftOut;
    std::vector<std::string> notes;
    std::vector<const GbxmlSurface*> shadesUsed; // the shades that became overhangs or fins
};

// An outer wall, roof or exposed floor: a facade per kind of opening. Its windows take their
// overhang and fin from the shades in front of them where the method's model holds them
// exactly; windows of different shading are different kinds. No shades: the windows bare.
SurfaceElements OuterElements(const GbxmlSurface& surface, const GbxmlBuilding& building,
                              const GbxmlOptions& options, DefaultsTold& told,
                              const ShadeIndex* shades);

// A wall to an unconditioned space, or one with a single adjacent space.
// `behind`: degrees Celsius in the space on its other side.
SurfaceElements InnerElements(const GbxmlSurface& surface, const GbxmlBuilding& building,
                              const GbxmlOptions& options, DefaultsTold& told, double behind);

// Degrees from straight up of the element the surface makes (its rectangle's tilt, else its
// polygon's normal); nothing when its geometry cannot be read.
std::optional<double> SlopeOfSurface(const GbxmlSurface& surface);

// m2, a surface's area less its openings; nothing when its geometry cannot be read.
std::optional<double> NetArea(const GbxmlSurface& surface);

// The facade that heads a room without outer surfaces: no size, no window, the default
// thickness so that it is a wall to calculate.
RoomElement ZeroFacade(const GbxmlOptions& options);

// Names for a note: at most five, then "a dalsich N" for the rest.
std::string FewNames(const std::vector<std::string>& names);

// The id and name of a surface or opening as the summary names it.
std::string Named(const std::string& id, const std::string& name);

// The name cut to a field's length, with characters the code page lacks (and control
// characters) as '?'.
std::string FieldText(const std::string& text, int maxChars);

} // namespace dvor
