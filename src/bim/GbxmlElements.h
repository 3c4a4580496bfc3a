#pragma once

#include "bim/GbxmlBuilding.h"
#include "bim/GbxmlImport.h"
#include "model/Project.h"

#include <set>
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
};

// An outer wall, roof or exposed floor: a facade per kind of opening.
SurfaceElements OuterElements(const GbxmlSurface& surface, const GbxmlBuilding& building,
                              const GbxmlOptions& options, DefaultsTold& told);

// A wall to an unconditioned space, or one with a single adjacent space.
SurfaceElements InnerElements(const GbxmlSurface& surface, const GbxmlBuilding& building,
                              const GbxmlOptions& options, DefaultsTold& told);

// The facade that heads a room without outer surfaces: no size, no window, the default
// thickness so that it is a wall to calculate.
RoomElement ZeroFacade(const GbxmlOptions& options);

// Merges the elements the calculation treats alike; answers how many were merged into
// others. The order of the first of each kind is kept.
int MergeAlike(std::vector<RoomElement>& elements);

// The id and name of a surface or opening as the summary names it.
std::string Named(const std::string& id, const std::string& name);

// The name cut to a field's length, with characters the code page lacks (and control
// characters) as '?'.
std::string FieldText(const std::string& text, int maxChars);

} // namespace dvor
