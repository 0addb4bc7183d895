// The names a save dialog gives back: the chosen filter's extension added to a name typed without one.
#include "platform/bestandsnamen.h"

namespace qz::platform {

namespace {

std::string_view file_name(std::string_view path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string filter_extension(std::string_view filter) {
    // A dialog's filter text holds its patterns between the last brackets.
    const auto open = filter.rfind('(');
    if (open != std::string_view::npos) {
        const auto close = filter.find(')', open);
        if (close != std::string_view::npos) filter = filter.substr(open + 1, close - open - 1);
    }
    const auto start = filter.find_first_not_of(" ;");
    if (start == std::string_view::npos) return {};
    filter = filter.substr(start);
    const std::string_view pattern = filter.substr(0, filter.find_first_of(" ;"));
    if (pattern.size() < 3 || pattern.substr(0, 2) != "*.") return {};
    const std::string_view ext = pattern.substr(2);
    if (ext.find_first_of("*?[]./\\") != std::string_view::npos) return {};
    return "." + std::string(ext);
}

bool has_extension(std::string_view path) {
    const std::string_view name = file_name(path);
    const auto dot = name.rfind('.');
    return dot != std::string_view::npos && dot > 0 && dot + 1 < name.size();
}

std::string with_extension(std::string_view path, std::string_view extension) {
    std::string result(path);
    const std::string_view name = file_name(path);
    if (extension.empty() || name.find_first_not_of('.') == std::string_view::npos || has_extension(path))
        return result;
    // A name typed with a dot at its end takes the extension in place of that dot.
    if (result.back() == '.') result.pop_back();
    return result + std::string(extension);
}

}  // namespace qz::platform
