#pragma once

#include <string>

namespace dvor {

// Small gbXML documents written by the tests: a document around its campus and library
// elements, and surfaces given by their rectangles.

inline std::string GbxmlDocumentText(const std::string& campus, const std::string& library = "",
                                     const std::string& units = "lengthUnit=\"Meters\"") {
    return "<?xml version=\"1.0\"?>\n<gbXML xmlns=\"http://www.gbxml.org/schema\" " + units +
           ">\n<Campus id=\"c\">\n" + campus + "</Campus>\n" + library + "</gbXML>\n";
}

inline std::string GbxmlSpaceText(const std::string& id, const std::string& name,
                                  const std::string& attributes = "") {
    return "<Space id=\"" + id + "\" " + attributes + ">" +
           (name.empty() ? "" : "<Name>" + name + "</Name>") + "</Space>\n";
}

// A building around its spaces.
inline std::string GbxmlBuildingText(const std::string& spaces) {
    return "<Building id=\"b\"><Name>Budova</Name>\n" + spaces + "</Building>\n";
}

inline std::string GbxmlRectangleText(double azimuth, double tilt, double width, double height) {
    return "<RectangularGeometry><Azimuth>" + std::to_string(azimuth) + "</Azimuth><Tilt>" +
           std::to_string(tilt) + "</Tilt><Width>" + std::to_string(width) + "</Width><Height>" +
           std::to_string(height) + "</Height></RectangularGeometry>";
}

// A surface of the type between the spaces, sized by its rectangle; openings inside.
inline std::string GbxmlSurfaceText(const std::string& id, const std::string& type,
                                    const std::string& spaces, const std::string& rectangle,
                                    const std::string& inside = "",
                                    const std::string& construction = "") {
    std::string text = "<Surface id=\"" + id + "\" surfaceType=\"" + type + "\"" +
                       (construction.empty() ? "" : " constructionIdRef=\"" + construction + "\"") +
                       ">";
    for (std::size_t from = 0; from < spaces.size();) {
        std::size_t comma = spaces.find(',', from);
        if (comma == std::string::npos) comma = spaces.size();
        text += "<AdjacentSpaceId spaceIdRef=\"" + spaces.substr(from, comma - from) + "\"/>";
        from = comma + 1;
    }
    return text + rectangle + inside + "</Surface>\n";
}

inline std::string GbxmlWindowText(const std::string& id, double width, double height,
                                   const std::string& type = "FixedWindow") {
    return "<Opening id=\"" + id + "\" openingType=\"" + type + "\"><RectangularGeometry><Width>" +
           std::to_string(width) + "</Width><Height>" + std::to_string(height) +
           "</Height></RectangularGeometry></Opening>";
}

// A large building: `spaces` rooms "Kancelar N", each with a south wall of 5 x 3 m and a
// window of 2 x 1.5 m, for the imports that take a while.
inline std::string GbxmlManyRoomsText(int spaces) {
    std::string rooms, walls;
    for (int i = 0; i < spaces; ++i) {
        const std::string n = std::to_string(i);
        rooms += GbxmlSpaceText("s" + n, "Kancelar " + n, "conditionType=\"HeatedAndCooled\"");
        walls +=
            GbxmlSurfaceText("w" + n, "ExteriorWall", "s" + n, GbxmlRectangleText(180, 90, 5, 3),
                             GbxmlWindowText("o" + n, 2, 1.5));
    }
    return GbxmlDocumentText(GbxmlBuildingText(rooms) + walls);
}

} // namespace dvor
