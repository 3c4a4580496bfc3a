/*
 * Writes a laid-out chart scene as SVG text by appending to one string. SceneSvg writes the header
 * and the background, then passes the groups in scene order to WriteGroup, which formats them with
 * Num, Hex, AnchorName and Escaped. SVG paints later elements over earlier ones, so the order of
 * writing decides what covers what.
 */
#include "render/SvgScene.h"

#include <charconv>
#include <cstdio>

namespace dvor {

namespace {

// Two decimals, no locale; "-0.00" is written as "0".
std::string Num(double value) {
    // Trailing zeros go as well: 12.50 becomes "12.5", and 100.00 becomes "100", because the
    // stripping stops at the decimal point. -0.001 is rounded to "-0.00", is cut to "-0" and ends
    // as "0".
    char buffer[64];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    // A number too long for the buffer is written as "0".
    if (ec != std::errc()) return "0";
    std::string text(buffer, end);
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

std::string Hex(Colour c) {
    // Room for "#", six hex digits and the closing zero: {20, 20, 20} gives "#141414".
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", c.r, c.g, c.b);
    return buffer;
}

std::string Escaped(const std::string& text) {
    std::string out;
    // Works byte by byte; the unsigned cast below lets the bytes of multi-byte UTF-8 characters
    // through, where a signed char would be negative and be dropped. Line breaks are dropped too.
    for (char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // Control characters are not allowed in XML 1.0 text.
            if (static_cast<unsigned char>(ch) >= 0x20 || ch == '\t') out += ch;
        }
    }
    return out;
}

const char* AnchorName(TextAnchor anchor) {
    switch (anchor) {
    case TextAnchor::Middle:
        return "middle";
    case TextAnchor::End:
        return "end";
    case TextAnchor::Start:
        break;
    }
    return "start";
}

void WriteGroup(std::string& out, const SceneGroup& g) {
    out += "<g class=\"" + g.kind + "\"";
    // The default key of -1 means the group has none, while 0 is a real key and is written.
    if (g.key >= 0) out += " data-key=\"" + std::to_string(g.key) + "\"";
    out += ">\n";
    // Within a group the rectangles come first, then the lines, then the texts, so texts lie on
    // top.
    for (const SceneRect& r : g.rects)
        out += "<rect class=\"" + Escaped(r.name) + "\" x=\"" + Num(r.x) + "\" y=\"" + Num(r.y) +
               "\" width=\"" + Num(r.w) + "\" height=\"" + Num(r.h) + "\" fill=\"" + Hex(r.fill) +
               "\"/>\n";
    for (const SceneLine& line : g.lines) {
        out += "<polyline class=\"" + Escaped(line.name) + "\" fill=\"none\" stroke=\"" +
               Hex(line.stroke) + "\" stroke-width=\"" + Num(line.width) +
               "\" stroke-linejoin=\"round\" points=\"";
        for (std::size_t i = 0; i < line.points.size(); ++i)
            out += (i ? " " : "") + Num(line.points[i].first) + "," + Num(line.points[i].second);
        out += "\"/>\n";
    }
    for (const SceneText& t : g.texts)
        out += "<text x=\"" + Num(t.x) + "\" y=\"" + Num(t.y) + "\" font-size=\"" + Num(t.size) +
               "\" text-anchor=\"" + AnchorName(t.anchor) + "\" fill=\"" + Hex(t.colour) + "\">" +
               Escaped(t.text) + "</text>\n";
    out += "</g>\n";
}

} // namespace

std::string SceneSvg(const ChartScene& scene) {
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" + Num(scene.width) +
           "\" height=\"" + Num(scene.height) + "\" viewBox=\"0 0 " + Num(scene.width) + " " +
           Num(scene.height) + "\" font-family=\"DejaVu Sans Mono, monospace\">\n";
    // Comes before the groups because it covers the whole area and would hide whatever was written
    // earlier.
    out += "<rect class=\"background\" x=\"0\" y=\"0\" width=\"" + Num(scene.width) +
           "\" height=\"" + Num(scene.height) + "\" fill=\"" + Hex(kBackground) + "\"/>\n";
    for (const SceneGroup& g : scene.groups)
        WriteGroup(out, g);
    out += "</svg>\n";
    return out;
}

} // namespace dvor
