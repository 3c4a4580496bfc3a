/*
 * Works on paths purely as text. The file system is not asked, so ".." drops the component before
 * it even where that is a symbolic link. ParentPath and LastPathComponent normalise through
 * ResolvePath first, so repeated or trailing slashes do not disturb them.
 */
#include "sys/PathText.h"

#include <vector>

namespace dvor {

std::string ResolvePath(std::string_view base, std::string_view path) {
    std::string whole;
    if (path.empty() || path.front() != '/') {
        whole = base;
        whole += '/';
    }
    whole += path;

    // The parts are views into whole, which must not change while they are in use.
    std::vector<std::string_view> parts;
    std::string_view rest = whole;
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            // At the root there is nothing to drop, so ".." stays there. With base /work, the path
            // ../a//b/. ends as /a/b.
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        parts.push_back(part);
    }
    if (parts.empty()) return "/";
    std::string result;
    for (const std::string_view part : parts) {
        result += '/';
        result += part;
    }
    return result;
}

std::string ParentPath(std::string_view path) {
    const std::string normal = ResolvePath("/", path);
    const std::size_t slash = normal.rfind('/');
    return slash == 0 ? std::string("/") : normal.substr(0, slash);
}

std::string LastPathComponent(std::string_view path) {
    const std::string normal = ResolvePath("/", path);
    return normal == "/" ? normal : normal.substr(normal.rfind('/') + 1);
}

std::string JoinPath(std::string_view dir, std::string_view name) {
    std::string result(dir);
    // Avoids a double slash when dir is the root.
    if (result.empty() || result.back() != '/') result += '/';
    result += name;
    return result;
}

} // namespace dvor
